// The construction sheet of a soil-nail wall.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "nalc/drawings.h"

using namespace nalc;

TEST(ConstructionDrawing, LengthLabelsAddACentimetreToTheWholeCentimetres) {
  const struct {
    float m;
    int mm;
  } cases[] = {{3.0f, 3010}, {8.0f, 8010}, {5.001f, 5010}, {4.995f, 5000}, {6.5f, 6510}, {12.0f, 12010}};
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
  CBase_SGT grid;
  grid.New_MemDxf();
  Draw_SGT(grid, w);
  const std::string label = std::string(w.m_Nailer[0].m_GangJin.GetString().GetString()) + "L5010";
  EXPECT_NE(grid.FindText(label.c_str()), nullptr) << label;
  EXPECT_NE(grid.FindText("剖面图1-1"), nullptr);
  // Staggered rows: every second row starts half a spacing in and has one head fewer.
  w.m_nBuZhi = 1;
  CBase_SGT staggered;
  staggered.New_MemDxf();
  Draw_SGT(staggered, w);
  EXPECT_EQ(grid.GetEntityCount() - staggered.GetEntityCount(), 2);
  // A row without horizontal spacing draws no heads instead of looping.
  w.m_Nailer[1].m_fSpaceH = 0;
  CBase_SGT zero;
  zero.New_MemDxf();
  Draw_SGT(zero, w);
  EXPECT_EQ(staggered.GetEntityCount() - zero.GetEntityCount(), static_cast<int>(6 / 1.5f) + 1 - 1);
}

// A nail's label names the bar set the bar selection designed: the same count, grade and
// diameter read back from it, so a plain-bar nail is never drawn as a ribbed one.
TEST(ConstructionDrawing, NailLabelsNameTheDesignedBarSet) {
  const struct {
    int number, grade, diameter;
    const char* label;
  } cases[] = {{2, 1, 18, "2d18L5010"}, {1, 2, 20, "1D20L5010"}, {3, 3, 25, "3E25L5010"}, {1, 8, 32, "1R32L5010"}};
  CTDQData w;
  w.m_fDigDepth = 6;
  w.m_nNailerNum = 4;
  for (int i = 0; i < 4; ++i) {
    CNailer& n = w.m_Nailer[i];
    n.m_fSpaceV = 1.4f, n.m_fSpaceH = 1.5f, n.m_fLength = 5.0f;
    n.m_GangJin = CGangJin_T(cases[i].number, cases[i].diameter, cases[i].grade);
  }
  w.UpdateInvariants();
  CBase_SGT d;
  d.New_MemDxf();
  Draw_SGT(d, w);
  for (const auto& c : cases) {
    EXPECT_NE(d.FindText(c.label), nullptr) << c.label;
    CGangJin_T back;
    std::string bars(c.label);
    ASSERT_EQ(back.ResolveString(bars.substr(0, bars.find('L')).c_str()), 1) << c.label;
    EXPECT_EQ(back, CGangJin_T(c.number, c.diameter, c.grade)) << c.label;
  }
  // A code the tables do not know keeps its count and diameter under the neutral sign.
  EXPECT_EQ(std::string(CBase_SGT::FormString_GJ_nqd(4, 0, 12).GetString()), "4Φ12");
}

// The face detail labels each mesh direction with its own bars, exactly as the section's
// mesh text names them: a detail and a section of the same sheet never name two steels.
TEST(ConstructionDrawing, TheDetailsMeshLabelsReadAsTheSectionsMeshText) {
  const struct {
    int grade, diameter, spacing;
    const char* label;
  } cases[] = {{0, 8, 150, "Φ8@150"}, {1, 10, 200, "d10@200"}, {2, 6, 250, "D6@250"}, {8, 12, 100, "R12@100"}};
  for (size_t i = 0; i + 1 < std::size(cases); ++i) {
    const auto &h = cases[i], &v = cases[i + 1];
    CTDQData w;
    w.m_fDigDepth = 6;
    w.m_GuJinH = CGuJin_TD(h.diameter, h.grade, h.spacing), w.m_GuJinV = CGuJin_TD(v.diameter, v.grade, v.spacing);
    w.UpdateInvariants();
    CBase_SGT d;
    d.New_MemDxf();
    Draw_SGT_XiangTu(d, w, 0, 0);
    EXPECT_NE(d.FindText(h.label), nullptr) << "horizontal " << h.label;
    EXPECT_NE(d.FindText(v.label), nullptr) << "vertical " << v.label;
    EXPECT_EQ(std::string(w.m_GuJinH.GetString().GetString()), h.label);
    EXPECT_EQ(std::string(CBase_SGT::FormString_GJ_qdas(h.grade, h.diameter, h.spacing).GetString()), h.label);
  }
}

namespace {
size_t Texts(CBase_SGT& d, const char* text) {
  size_t n = 0;
  for (DxfText* t = d.FindText(text); t; t = d.FindText(text, t)) ++n;
  return n;
}
}  // namespace

// The three views carry their sizes, marks and scales: the rows' spacings and the last
// row's height above the toe, the spans of the last row, the section mark, the pit depth,
// the titles with their scales and the face detail's thickness and reinforcing bar.
TEST(ConstructionDrawing, ViewsCarryTheirSizesMarksAndScales) {
  CTDQData w;
  w.m_fDigDepth = 6;
  w.m_PoXian[0].m_fDx = 0.6f;
  w.m_nNailerNum = 4;
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fSpaceV = 1.4f, w.m_Nailer[i].m_fSpaceH = 1.5f, w.m_Nailer[i].m_fLength = 5.0f;
  w.m_nMianCengHd = 120, w.m_nJiaQiangLength = 400, w.m_nScale = 100, w.m_nDetailScale = 10;
  w.UpdateInvariants();
  CBase_SGT d;
  d.New_MemDxf();
  Draw_SGT(d, w);
  EXPECT_EQ(Texts(d, "1400"), 4u) << "each row's spacing";
  EXPECT_EQ(Texts(d, "400"), 2u) << "the last row above the toe (6 - 4 x 1.4 m) and the reinforcing bar";
  EXPECT_EQ(Texts(d, "1500"), 4u) << "the spans of the last row, 6 / 1.5";
  EXPECT_EQ(Texts(d, "6000"), 1u) << "the pit depth";
  EXPECT_EQ(Texts(d, "600"), 1u) << "the face step's width";
  EXPECT_EQ(Texts(d, "120"), 1u) << "the face layer's thickness";
  EXPECT_EQ(Texts(d, "1:100"), 2u) << "elevation and section";
  EXPECT_EQ(Texts(d, "正立面图"), 1u);
  EXPECT_EQ(Texts(d, "1"), 2u) << "the section mark at both ends of its cut";
  EXPECT_EQ(Texts(d, "2"), 2u) << "the detail's callout on the section and its own label";
}

// The elevation and the section stand with their toes at 0.7 of the sheet's height, so
// that their titles half a wall below stay clear of the face detail under the elevation;
// an anchor is labelled with its own length in millimetres.
TEST(ConstructionDrawing, ViewsStandOnTheSheetByTheirToes) {
  CTDQData w;
  w.m_fDigDepth = 6;
  w.m_nNailerNum = 4;
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fSpaceV = 1.4f, w.m_Nailer[i].m_fSpaceH = 1.5f, w.m_Nailer[i].m_fLength = 5.0f;
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0].m_fSpaceV = 3.0f, w.m_MaoGan[0].m_fLength = 12.345f, w.m_MaoGan[0].m_fMaoGuLength = 5.0f;
  w.m_nTuFu = 2, w.m_nScale = 100, w.m_nDetailScale = 10;  // A2, 594 x 420
  w.UpdateInvariants();
  CBase_SGT d;
  d.New_MemDxf();
  Draw_SGT(d, w);
  const DxfText* elevation = d.FindText("正立面图");
  const DxfText* section = d.FindText("剖面图1-1");
  ASSERT_NE(elevation, nullptr);
  ASSERT_NE(section, nullptr);
  EXPECT_NEAR(elevation->m_fY, 0.7f * 420 - 30, 0.01f) << "half the 6 m wall below the toe at 1:100";
  EXPECT_NEAR(section->m_fY, 0.7f * 420 - 30, 0.01f);
  EXPECT_NEAR(section->m_fX, 0.5f * 594 + 12 * 3.5f, 0.01f);
  EXPECT_NE(d.FindText("锚杆 L = 12345"), nullptr);
  // Each title's scale stands 0.5 h after its underline, which runs to 5.5 h right of the title.
  std::vector<const DxfText*> scales;
  for (DxfText* t = d.FindText("1:100"); t; t = d.FindText("1:100", t)) scales.push_back(t);
  ASSERT_EQ(scales.size(), 2u);
  for (const DxfText* title : {elevation, section}) {
    bool found = false;
    for (const DxfText* s : scales) found = found || (std::fabs(s->m_fX - (title->m_fX + 6 * 3.5f)) < 0.01f && std::fabs(s->m_fY - (title->m_fY - 0.5f * 3.5f)) < 0.01f);
    EXPECT_TRUE(found) << title->m_strText.GetString();
  }
}
