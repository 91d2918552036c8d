// The landslide's sketch and remaining-force curve as DXF drawings.
#include <gtest/gtest.h>

#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "pilex/huapo.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

struct Counts {
  int lines = 0, plines = 0, texts = 0;
};

Counts Count(const CBase_SGT& c) {
  Counts n;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (dynamic_cast<const DxfLine*>(e)) ++n.lines;
    if (dynamic_cast<const DxfPolyline*>(e)) ++n.plines;
    if (dynamic_cast<const DxfText*>(e)) ++n.texts;
  }
  return n;
}

void Prepare(CBase_SGT& c) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
}

TEST(LandslideDrawings, SketchWithLoadsAndCurveAuditCleanAndLeaveThePenAsItWas) {
  suite_test::TempDir dir("pilex");
  CHuaPo m;
  m.m_PoMian[1].m_nFuJiaLiNum = 1;
  m.m_PoMian[1].m_FuJiaLi[0].m_fPx = 200;  // a load with both components: two arrows
  m.m_PoMian[4].m_nFuJiaLiNum = 1;
  m.m_PoMian[4].m_FuJiaLi[0].m_fDingWei = 100;  // beyond its segment: drawn at the end
  pilex::TuiLi_HuaMian(&m, nullptr);

  CBase_SGT sketch;
  Prepare(sketch);
  ASSERT_EQ(Draw_HuaPo(&m, &sketch), 1);
  EXPECT_EQ(sketch.GetEnvDepth(), 0);
  const Counts s = Count(sketch);
  EXPECT_GT(s.lines, 9 + 4 + 6);
  EXPECT_GE(s.plines, 3 * 3);  // each arrow: a shaft and two head strokes
  const std::string sk = dir.File("HP_JT.DXF");
  ASSERT_EQ(sketch.Write_MemDxf_To_File(sk.c_str()), 1);

  CBase_SGT curve;
  Prepare(curve);
  ASSERT_EQ(Draw_LeftE_QuXian(&m, &curve), 1);
  EXPECT_EQ(curve.GetEnvDepth(), 0);
  const Counts cv = Count(curve);
  EXPECT_EQ(cv.lines, 11 + 11 + m.m_nHuaMianNum);  // grid lines both ways and one piece per block
  EXPECT_EQ(cv.texts, 2 + 11 + 10 + m.m_nHuaMianNum + 1);
  EXPECT_NE(curve.FindText("剩余下滑力曲线"), nullptr);
  const std::string cu = dir.File("HP_SYXHL.DXF");
  ASSERT_EQ(curve.Write_MemDxf_To_File(cu.c_str()), 1);

  for (const std::string& path : {sk, cu}) {
    const suite_test::DxfAudit a = suite_test::AuditDxf(path);
    if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_TRUE(a.Clean()) << a.output;
    EXPECT_GT(a.entities, 0);
  }
}

TEST(LandslideDrawings, EdgeModels) {
  // No loads: no arrows. All forces zero: the axis labels are all 0.
  CHuaPo m;
  CBase_SGT sketch;
  Prepare(sketch);
  Draw_HuaPo(&m, &sketch);
  EXPECT_EQ(Count(sketch).plines, 0);

  CBase_SGT curve;
  Prepare(curve);
  Draw_LeftE_QuXian(&m, &curve);
  int zeros = 0;
  for (DxfText* t = curve.FindText("0"); t; t = curve.FindText("0", t)) ++zeros;
  EXPECT_GE(zeros, 11);

  // A surface without segments draws no curve and keeps the pen.
  m.m_nHuaMianNum = 0;
  CBase_SGT empty;
  Prepare(empty);
  EXPECT_EQ(Draw_LeftE_QuXian(&m, &empty), 1);
  EXPECT_EQ(empty.GetEntityCount(), 0);
  EXPECT_EQ(empty.GetEnvDepth(), 0);
}

}  // namespace
