// The calculation object of the stereographic data: the wedge check, coinciding
// planes, the net read-out and the projection drawing of each kind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "stereodatakit/jsty.h"

namespace {
struct WedgeCase {
  const char* name;
  float aDir, aDip, bDir, bDip, faceDir, faceDip;
  int hasTop;
  float topDir, topDip;
  int valid;
};

TEST(StereoWedgeCheck, CaseTable) {
  const WedgeCase cases[] = {
      {"default wedge", 115, 45, 245, 45, 180, 60, 1, 180, 10, 1},
      {"060/50 and 120/50 under an east face", 60, 50, 120, 50, 90, 70, 1, 90, 0, 1},
      {"line of intersection steeper than the face", 60, 50, 120, 50, 90, 40, 1, 90, 0, 0},
      {"line of intersection into the slope", 60, 50, 120, 50, 270, 70, 1, 270, 0, 0},
      {"line below the slope top", 115, 45, 245, 45, 180, 60, 1, 180, 30, 0},
      {"no slope top", 115, 45, 245, 45, 180, 60, 0, 180, 30, 1},
      {"parallel planes", 115, 45, 115, 45, 180, 60, 1, 180, 10, 0},
  };
  for (const WedgeCase& c : cases) {
    CWedge_TYEXT data;
    data.m_PlaneA.fDipDir = c.aDir, data.m_PlaneA.fDip = c.aDip;
    data.m_PlaneB.fDipDir = c.bDir, data.m_PlaneB.fDip = c.bDip;
    data.m_Face.fDipDir = c.faceDir, data.m_Face.fDip = c.faceDip;
    data.m_bHasTop = c.hasTop, data.m_Top.fDipDir = c.topDir, data.m_Top.fDip = c.topDip;
    std::unique_ptr<CWedge_JSTY_Base> calc(CJsTYFactory::GreatePtr_JSTY(0));
    calc->SetData(&data);
    EXPECT_EQ(calc->Check_Wedge(), c.valid) << c.name;
  }
}

TEST(StereoWedgeCheck, CoincidingPlanes) {
  CWedge_TYEXT data;
  std::unique_ptr<CWedge_JSTY_Base> calc(CJsTYFactory::GreatePtr_JSTY(1));
  // One call is enough: calc sees the later changes to data without another SetData.
  calc->SetData(&data);
  EXPECT_EQ(calc->IsMianChongHe(), 0);
  data.m_PlaneB.fDipDir = data.m_Face.fDipDir, data.m_PlaneB.fDip = data.m_Face.fDip;
  EXPECT_EQ(calc->IsMianChongHe(), 1);
  // Now A, B and the face share one attitude, which makes three coinciding pairs: A with B, A with
  // the face and B with the face.
  data.m_PlaneA = data.m_PlaneB;
  EXPECT_EQ(calc->IsMianChongHe(), 3);
  data.m_bHasTop = 0;
  data.m_Top = data.m_Face;
  EXPECT_EQ(calc->IsMianChongHe(), 3);  // an absent top does not count
}

TEST(StereoNet, ReadOutOfDrawingPoints) {
  CWedge_TYEXT data;
  CWedge_JSTY_Base calc;
  calc.SetData(&data);
  // Started at 9 so that the zeros expected at the centre cannot come from untouched variables.
  float lon = 9, lat = 9;
  ASSERT_EQ(calc.Cal_Point_JingWeiDu(0, 0, lon, lat), 1);
  EXPECT_NEAR(lon, 0, 1e-4f);
  EXPECT_NEAR(lat, 0, 1e-4f);
  // The east rim is longitude 90, the north rim latitude 90.
  ASSERT_EQ(calc.Cal_Point_JingWeiDu(calc.m_fRadius, 0, lon, lat), 1);
  EXPECT_NEAR(lon, 90, 0.01f);
  EXPECT_NEAR(lat, 0, 0.01f);
  ASSERT_EQ(calc.Cal_Point_JingWeiDu(0, calc.m_fRadius, lon, lat), 1);
  // Longitude is not checked here, since all meridians meet at the north point.
  EXPECT_NEAR(lat, 90, 0.01f);
  // Half-way out towards east on an equal-angle net: the line plunging 2 atan(1/2) short of vertical.
  ASSERT_EQ(calc.Cal_Point_JingWeiDu(calc.m_fRadius / 2, 0, lon, lat), 1);
  // On this net r = R tan(t/2), with t measured from the vertical, so r = R/2 gives t = 53.13
  // degrees.
  EXPECT_NEAR(lon, 2 * std::atan(0.5f) * 180 / 3.14159265f, 0.01f);
  EXPECT_EQ(calc.Cal_Point_JingWeiDu(calc.m_fRadius * 1.1f, 0, lon, lat), 0);
}

TEST(StereoNet, EachKindDrawsItsConstruction) {
  for (int kind = 0; kind <= 8; ++kind) {
    for (int net : {0, 1}) {
      CWedge_TYEXT data;
      data.m_nKind = kind;
      data.m_bShowNet = net;
      CWedge_JSTY_Base calc;
      calc.SetData(&data);
      CBase_SGT canvas;
      canvas.New_MemDxf();
      canvas.Write_Tables();
      ASSERT_EQ(calc.Draw(&canvas, 0), 1);
      EXPECT_GT(canvas.GetEntityCount(), 4) << kind;
      // Every environment opened while drawing must be closed again.
      EXPECT_EQ(canvas.GetEnvDepth(), 0);
    }
  }
  CWedge_JSTY_Base calc;
  CBase_SGT canvas;
  // SetData was never called on this object, so Draw has to refuse.
  EXPECT_EQ(calc.Draw(&canvas, 0), 0);
}
}  // namespace
