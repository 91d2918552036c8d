// The calculation sketches of the four anti-slide items.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "pilex/khz_sketch.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

void Prepare(CBase_SGT& c) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
}

int CountColour(const CBase_SGT& c, int colour) {
  int n = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == colour && (dynamic_cast<const DxfLine*>(e) || dynamic_cast<const DxfPolyline*>(e))) ++n;
  return n;
}

TEST(AntiSlideSketch, EveryItemDrawsBalancedAndAuditsClean) {
  suite_test::TempDir dir("pilex_sketch");
  const CString saved = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  CKHZ_ZhongLi zl;
  zl.m_nTaiJie = 1, zl.m_fB2 = 0.3f, zl.m_fH2 = 0.4f;  // two steps
  CKHZ_YuYingLi yy;
  CKHZ_ZhuangBan zb;
  CKHZ_PinwallZhuang pw;
  pw.m_fMaoSuoK = 10;
  zl.m_PoXian[1].m_nTuZhuNum = 1;  // a surcharge with its labels
  const std::string names[4] = {"ZL_ZLKHZ_JT.DXF", "YY_YYLKHZ_JT.DXF", "ZB_ZBKHZ_JT.DXF", "PW_VAV_JT.DXF"};
  zl.SetFileName("ZL"), yy.SetFileName("YY"), zb.SetFileName("ZB"), pw.SetFileName("PW");
  CBase_SGT c[4];
  for (CBase_SGT& k : c) Prepare(k), k.SetCurColor(6);
  const float dim = c[0].m_DimStyle.fTextSize;
  ASSERT_EQ(Draw_HoldfastQiang(&zl, &c[0]), 1);
  ASSERT_EQ(Draw_HoldfastQiang(&yy, &c[1]), 1);
  ASSERT_EQ(Draw_HoldfastQiang(&zb, &c[2]), 1);
  ASSERT_EQ(Draw_HoldfastQiang(&pw, &c[3]), 1);
  for (CBase_SGT& k : c) {
    EXPECT_EQ(k.GetEnvDepth(), 0);
    EXPECT_EQ(k.m_nCurColor, 6);
    EXPECT_FLOAT_EQ(k.m_DimStyle.fTextSize, dim);
  }
  EXPECT_NE(c[0].FindText("1:0.35"), nullptr);   // face batter
  EXPECT_NE(c[1].FindText("0.20:1"), nullptr);   // base inclination, always on the anchored wall
  EXPECT_NE(c[3].FindText("16.00"), nullptr);    // pile length
  EXPECT_EQ(CountColour(c[3], 1), 3 * 3 + 3);    // three anchor arrows and the pile-top arrow
  EXPECT_EQ(pilex::Write_JianTu(&zl) + pilex::Write_JianTu(&yy) + pilex::Write_JianTu(&zb) + pilex::Write_JianTu(&pw),
            4);
  for (const std::string& n : names) {
    const suite_test::DxfAudit a = suite_test::AuditDxf(dir.File(n));
    if (a.skipped) continue;
    EXPECT_TRUE(a.Clean()) << n << a.output;
    EXPECT_GT(a.entities, 10) << n;
  }
  G_strWorkPath = saved;
}

TEST(AntiSlideSketch, PlatesAnchorsAndLayersThatDoNotShow) {
  // Plates: 8 + 10 of 0.6 m on a 10 m free part; the one starting at 9.6 m
  // is drawn whole, none starts below the ground line.
  CKHZ_ZhuangBan zb;
  zb.m_nBanShu[1] = 10;
  CBase_SGT c;
  Prepare(c);
  Draw_HoldfastQiang(&zb, &c);
  EXPECT_EQ(CountColour(c, 2), 3 * 17);
  // Layer lines: ground plus the layers down to 1.5 embedded lengths (9 m) below it.
  CKHZ_PinwallZhuang pw;
  pw.m_nTuCengNum = 4;
  for (int i = 0; i < 4; ++i) pw.m_fTuCengHou[i] = 4.0f;  // boundaries at 4, 8, 12, 16 m below
  pw.m_MaoGan[0].m_fJiaoDu = 89.99f;
  CBase_SGT p;
  Prepare(p);
  Draw_HoldfastQiang(&pw, &p);
  EXPECT_EQ(CountColour(p, 3), 1 + 2);
  // The steep anchor's arrow is drawn with a slope of 100 at most; no top arrow without stiffness.
  int arrows = 0;
  for (const DxfEntity* e = p.m_pHead; e; e = e->m_pNext) {
    const auto* pl = dynamic_cast<const DxfPolyline*>(e);
    if (!pl || pl->m_nColor != 1 || pl->m_aVertex.size() != 2) continue;
    ++arrows;
    const float dx = pl->m_aVertex[1].x - pl->m_aVertex[0].x, dy = pl->m_aVertex[1].y - pl->m_aVertex[0].y;
    EXPECT_LE(std::fabs(dy / dx), 100.01f);
  }
  EXPECT_EQ(arrows, 3);
}

// The walls and piles share the retaining walls' slope line (colour 4, one
// line per segment) and their ground and water: the cross slope with its ticks
// from the heel, three level marks (colour 2) on each side of a submerged site.
TEST(AntiSlideSketch, SlopeGroundAndWaterAreTheRetainingWalls) {
  CKHZ_ZhongLi zl;
  zl.m_nHuanJing = 1;
  zl.m_fQiangDingBiaoGao = 0, zl.m_fShuiWei_Nei = -3, zl.m_fShuiWei_Wai = -5;
  CKHZ_PinwallZhuang pw;
  pw.m_nMaoGanNum = 0, pw.m_fHuaTuHou = 0;
  pw.m_nHuanJing = 1;
  pw.m_fQiangDingBiaoGao = 0, pw.m_fShuiWei_Nei = -4, pw.m_fShuiWei_Wai = -12;
  CBase_SGT a, b;
  Prepare(a), Prepare(b);
  Draw_HoldfastQiang(&zl, &a);
  Draw_HoldfastQiang(&pw, &b);
  EXPECT_EQ(CountColour(a, 2), 6);
  EXPECT_EQ(CountColour(a, 4), zl.m_nPoXianNum);
  EXPECT_EQ(CountColour(a, 5), 0);
  // The pile's front water lies below the slip surface, 2 m deeper than its
  // 10 m cantilever: still within 1.5 times it, so drawn.
  EXPECT_EQ(CountColour(b, 2), 6);
  EXPECT_EQ(CountColour(b, 4), pw.m_nPoXianNum + 1);  // and the sliding soil in front
}

}  // namespace
