// The construction sheet of a soil-nail wall.
#include <gtest/gtest.h>

#include <string>

#include "drawkit3d/dxf.h"
#include "nalc/drawings.h"

using namespace nalc;

TEST(ConstructionDrawing, LengthLabelsRoundUpOnlyARemainder) {
  const struct {
    float m;
    int mm;
  } cases[] = {{5.0f, 5000}, {5.001f, 5010}, {4.995f, 5000}, {6.5f, 6500}, {12.0f, 12000}};
  for (const auto& c : cases) EXPECT_EQ(NailLabelLength(c.m), c.mm) << c.m;
}

TEST(ConstructionDrawing, NailGridAndLabels) {
  CTDQData w;
  w.m_fDigDepth = 6;
  w.m_PoXian[0].m_fDx = 0.6f;
  w.m_nNailerNum = 4;
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fSpaceV = 1.4f, w.m_Nailer[i].m_fSpaceH = 1.5f, w.m_Nailer[i].m_fLength = 5.0f;
  w.m_nBuZhi = 0;
  w.UpdateInvariants();
  DXF grid;
  grid.New_MemDxf();
  Draw_SGT(grid, w);
  const std::string label = std::string(w.m_Nailer[0].m_GangJin.GetString().GetString()) + "L5000";
  EXPECT_NE(grid.FindText(label.c_str()), nullptr) << label;
  EXPECT_NE(grid.FindText("剖面图1-1"), nullptr);
  // Staggered rows: every second row starts half a spacing in and has one head fewer.
  w.m_nBuZhi = 1;
  DXF staggered;
  staggered.New_MemDxf();
  Draw_SGT(staggered, w);
  EXPECT_EQ(grid.GetEntityCount() - staggered.GetEntityCount(), 2);
  // A row without horizontal spacing draws no heads instead of looping.
  w.m_Nailer[1].m_fSpaceH = 0;
  DXF zero;
  zero.New_MemDxf();
  Draw_SGT(zero, w);
  EXPECT_EQ(staggered.GetEntityCount() - zero.GetEntityCount(), static_cast<int>(6 / 1.5f) + 1 - 1);
}
