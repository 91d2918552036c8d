// The calculation sketches of the four anti-slide items.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(c[i].Write_MemDxf_To_File((G_strWorkPath + names[i].c_str()).GetString()));
  for (const std::string& n : names) {
    const suite_test::DxfAudit a = suite_test::AuditDxf(dir.File(n));
    if (a.skipped) continue;
    EXPECT_TRUE(a.Clean()) << n << a.output;
    EXPECT_GT(a.entities, 10) << n;
  }
  G_strWorkPath = saved;
}

// A batter of zero reads 0.00 whichever side of zero the engineer's value lies:
// the drawing writes texts as they are formatted, so the sketch drops the sign.
TEST(AntiSlideSketch, ZeroBattersAreLabelledWithoutASign) {
  auto texts = [](const CBase_SGT& c) {
    std::vector<std::string> out;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) out.push_back(static_cast<const DxfText*>(e)->m_strText.GetString());
    return out;
  };
  for (const float zero : {-0.0f, -0.001f, 0.004f}) {
    SCOPED_TRACE(zero);
    CKHZ_ZhongLi zl;  // no key: its base inclination is written
    zl.m_fMianPo = zero, zl.m_fBeiPo = zero, zl.m_fDiPo = zero;
    CKHZ_YuYingLi yy;
    yy.m_fMianPo = zero, yy.m_fBeiPo = zero, yy.m_fDiPo = zero;
    CBase_SGT c[2];
    Prepare(c[0]), Prepare(c[1]);
    ASSERT_EQ(Draw_HoldfastQiang(&zl, &c[0]), 1);
    ASSERT_EQ(Draw_HoldfastQiang(&yy, &c[1]), 1);
    for (CBase_SGT& k : c) {
      EXPECT_NE(k.FindText("1:0.00"), nullptr) << "face and back";
      EXPECT_NE(k.FindText("0.00:1"), nullptr) << "base";
      for (const std::string& t : texts(k)) EXPECT_EQ(t.find("-0.00"), std::string::npos) << t;
    }
  }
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

// Position of the first entity a predicate takes, -1 when none.
template <class F>
int IndexOf(const CBase_SGT& c, F take) {
  int i = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext, ++i)
    if (take(e)) return i;
  return -1;
}
int TextIndex(const CBase_SGT& c, const char* text) {
  return IndexOf(c, [&](const DxfEntity* e) {
    const auto* t = dynamic_cast<const DxfText*>(e);
    return t && t->m_strText == text;
  });
}
int ColourIndex(const CBase_SGT& c, int colour) {
  return IndexOf(c, [&](const DxfEntity* e) { return e->m_nColor == colour && dynamic_cast<const DxfLine*>(e); });
}

// What each sketch writes between its top width and its slope start offset,
// in the order the engineer's sheet has it.
TEST(AntiSlideSketch, AnnotationsStandInTheirOrder) {
  // The shear key's sizes come before the back batter.
  CKHZ_ZhongLi key;
  key.m_nTuSun = 1, key.m_fBT1 = 0.45f, key.m_fBT = 0.55f, key.m_fHT = 0.65f;
  CBase_SGT a;
  Prepare(a);
  Draw_HoldfastQiang(&key, &a);
  ASSERT_GE(TextIndex(a, "0.65"), 0);
  ASSERT_GE(TextIndex(a, "1:0.20"), 0);
  EXPECT_LT(TextIndex(a, "0.45"), TextIndex(a, "1:0.20"));
  EXPECT_LT(TextIndex(a, "0.65"), TextIndex(a, "1:0.20"));
  EXPECT_EQ(a.FindText("0.00:1"), nullptr);  // the key levels the base: no inclination
  // The anchor's positioning distance follows the steps and precedes the slope start offset.
  CKHZ_YuYingLi yy;
  yy.m_fMaoGanDingWei = 0.45f, yy.m_fPoQiShiJuLi = 1.75f;
  CBase_SGT b;
  Prepare(b);
  Draw_HoldfastQiang(&yy, &b);
  ASSERT_GE(TextIndex(b, "0.45"), 0);
  ASSERT_GE(TextIndex(b, "1.75"), 0);
  EXPECT_LT(TextIndex(b, "0.45"), TextIndex(b, "1.75"));
  // The plates of a pile-plate wall are drawn before its ground and layer lines.
  CKHZ_ZhuangBan zb;
  CBase_SGT d;
  Prepare(d);
  Draw_HoldfastQiang(&zb, &d);
  ASSERT_GE(ColourIndex(d, 2), 0);
  ASSERT_GE(ColourIndex(d, 3), 0);
  EXPECT_LT(ColourIndex(d, 2), ColourIndex(d, 3));
}

// One toe step given as the upper one: its own height, width and batter, no lower step's.
TEST(AntiSlideSketch, AnUpperStepAloneIsLabelledAsTheOneStep) {
  CKHZ_ZhongLi zl;
  zl.m_nTaiJie = 1, zl.m_fB1 = 0.3f, zl.m_fH1 = 0, zl.m_fB2 = 0.6f, zl.m_fH2 = 0.7f;
  zl.m_nTaiJieTongPo = 0, zl.m_fTaiJiePo = 0.15f;
  ASSERT_EQ(zl.Get_TaiJieNum(), 1);
  float x[20], y[20];
  ASSERT_EQ(zl.GetQiangJiaoDian(x, y), 8);
  CBase_SGT c;
  Prepare(c);
  Draw_HoldfastQiang(&zl, &c);
  EXPECT_EQ(c.FindText("0.30"), nullptr);  // the lower step's width
  ASSERT_NE(c.FindText("0.60"), nullptr);
  ASSERT_NE(c.FindText("1:0.15"), nullptr);
  // The height h2 stands 1 m before the upper step's foot, not before the toe 0.3 m further out.
  const DxfText* h2 = c.FindText("0.70");
  ASSERT_NE(h2, nullptr);
  const CFRect box = h2->GetBox();
  const float foot = x[5] * 1000 - 1000, toe = x[3] * 1000 - 1000;
  EXPECT_LT(std::fabs((box.left + box.right) / 2 - foot), std::fabs((box.left + box.right) / 2 - toe));
  EXPECT_LT(std::fabs((box.left + box.right) / 2 - foot), 400.0f);
}

// Surcharge labels on the flat second segment of the slope line (from y = 2 m;
// the canvas keeps its origin and scale 1, so drawing and model mm agree).
TEST(AntiSlideSketch, SurchargeLabels) {
  auto sketch = [](int standard, int kind, float juli, CBase_SGT& c) {
    CKHZ_ZhongLi zl;
    zl.m_nBiaoZhun = standard;
    CHuanSuanTuZhu& t = zl.m_PoXian[1].m_TuZhu[0];
    zl.m_PoXian[1].m_nTuZhuNum = 1;
    t.m_fJuLi = juli, t.m_fB0 = 1.3f, t.m_fH0 = 1.7f, t.m_nGongLu = kind;
    Prepare(c);
    Draw_HoldfastQiang(&zl, &c);
  };
  // The height is placed as its width is on the width's edge.
  {
    CBase_SGT c;
    sketch(0, 14, 1.1f, c);
    const DxfText* h = c.FindText("1.70");
    ASSERT_NE(h, nullptr);
    ASSERT_NE(c.FindText("1.30"), nullptr);
    const int p = static_cast<int>(50 - 50 * c.GetTextWidth("1.30", 200, 0.75f) / 1300);
    // Written upwards along the vertical at the load's end, the text starts p hundredths up it.
    EXPECT_NEAR(h->m_fY, 2000 + 1700.0f * p / 100, 1.0f);
  }
  // A load at the segment's start still has its distance written.
  {
    CBase_SGT c;
    sketch(0, 14, 0.0f, c);
    EXPECT_NE(c.FindText("0.00"), nullptr);
  }
  // Highway loads by their highway kind: 8 and 9 are drawn with their sizes, the vehicles with the distance only.
  struct Case {
    int kind;
    bool sizes;
  };
  for (const Case k : {Case{8, true}, Case{9, true}, Case{3, false}, Case{14, false}}) {
    CBase_SGT c;
    sketch(2, k.kind, 1.1f, c);
    EXPECT_NE(c.FindText("1.10"), nullptr) << k.kind;
    EXPECT_EQ(c.FindText("1.30") != nullptr, k.sizes) << k.kind;
    EXPECT_EQ(c.FindText("1.70") != nullptr, k.sizes) << k.kind;
  }
}

}  // namespace
