// Figures of the pile-anchor calculations: the earth-pressure row of a Coulomb
// case (trial wedges, distribution, planes, force polygon) and the slide body
// with the thrust leaving each block, placed where the geometry puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/rtf.h"
#include "mfc/cstring.h"
#include "pilex/capdesign.h"
#include "pilex/zm_ffx.h"
#include "pilex/zm_jisuan_huapo.h"
#include "pilex/zm_tyl.h"
#include "pilex_fixtures.h"
#include "suite/dxf_audit.h"

namespace {

constexpr double kPi = 3.14159265358979;

std::unique_ptr<CBase_SGT> Canvas() {
  std::unique_ptr<CBase_SGT> c(NewMemDxf());
  c->New_MemDxf();
  c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c->Write_Tables();
  return c;
}

std::vector<const DxfText*> Texts(const CBase_SGT& c) {
  std::vector<const DxfText*> r;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) r.push_back(static_cast<const DxfText*>(e));
  return r;
}

const DxfText* TextStarting(const CBase_SGT& c, const std::string& head) {
  for (const DxfText* t : Texts(c))
    if (std::string(t->m_strText.GetString()).rfind(head, 0) == 0) return t;
  return nullptr;
}

bool HasLine(const CBase_SGT& c, float x1, float y1, float x2, float y2, float tol = 1.0f) {
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    auto at = [&](float ax, float ay, float bx, float by) {
      return std::fabs(ax - bx) < tol && std::fabs(ay - by) < tol;
    };
    if ((at(l->m_fX1, l->m_fY1, x1, y1) && at(l->m_fX2, l->m_fY2, x2, y2)) ||
        (at(l->m_fX1, l->m_fY1, x2, y2) && at(l->m_fX2, l->m_fY2, x1, y1)))
      return true;
  }
  return false;
}

void ExpectAuditClean(const CBase_SGT& c, const char* name) {
  pilex_test::WorkFolder work;
  const std::string path = std::string(G_strWorkPath.GetString()) + name;
  ASSERT_EQ(c.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
}

// Level fill behind a 10 m pile, φ 30°, δ 12.5°; the wall between the piles leans back by `batter`.
std::unique_ptr<CCapdesignData> CoulombItem(float batter) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nDiQu = 0;
  m->m_Zhuang.m_fL1 = 8, m->m_Zhuang.m_fL2 = 2;
  m->m_nTuCengNum = 1;
  m->m_TuCeng[0].m_fHou = 10, m->m_TuCeng[0].m_fGama = 18, m->m_TuCeng[0].m_fC = 0, m->m_TuCeng[0].m_fFai = 30;
  m->m_nPoXianNum = 1;
  m->m_PoXian[0] = CHuaMianXianDuan();
  m->m_PoXian[0].m_fDx = 30, m->m_PoXian[0].m_fDy = 0, m->m_PoXian[0].m_nFuJiaLiNum = 0;
  m->m_fDelta = 12.5f;
  m->m_nZhuangHouModel = 0;
  m->m_Qiang.m_fBeiPo = batter;
  return m;
}

TEST(EarthPressureFigure, PileRowShowsItsCaseAndLeavesPenAndEngineAlone) {
  auto m = CoulombItem(0);
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  {
    // Nothing calculated yet: no trial curve, no distribution, no force polygon.
    auto empty = Canvas();
    EXPECT_EQ(t.Draw_TYL_ZH(0, 0, empty.get()), 1);
    EXPECT_EQ(empty->FindText("第一破裂角(度)"), nullptr);
    EXPECT_EQ(empty->FindText("高度(m)"), nullptr);
    EXPECT_EQ(TextStarting(*empty, "G="), nullptr);
  }
  auto c = Canvas();
  ASSERT_EQ(t.Cal_TYL_ZH(nullptr, 0), 1);
  const TYL_FENBU before = t.m_TuYaLi1->m_TYL_FenBu;
  c->SetCurColor(3);
  ASSERT_EQ(t.Draw_TYL_ZH(-22000, -8000, c.get()), 1);
  ASSERT_EQ(t.Draw_TYL_ZH(-22000, -8000, c.get()), 1);
  EXPECT_EQ(c->m_nCurColor, 3);
  EXPECT_EQ(c->GetEnvDepth(), 0);
  // Each drawing turns the distribution's depths round: twice gives them back as they were.
  for (int i = 0; i < before.m_nNum; ++i) EXPECT_FLOAT_EQ(t.m_TuYaLi1->m_TYL_FenBu.m_fZ[i], before.m_fZ[i]);
  EXPECT_NE(c->FindText("第一破裂角(度)"), nullptr);
  EXPECT_EQ(c->FindText("第二破裂角(度)"), nullptr);
  EXPECT_NE(c->FindText("高度(m)"), nullptr);
  // Heights below the pile top run negative down the distribution's axis, the pile's 10 m at its foot.
  bool foot = false;
  for (const DxfText* t : Texts(*c)) {
    float v = 0;
    if (t->GetNumber(v) && std::fabs(v + 10) < 1e-3f) foot = true;
  }
  EXPECT_TRUE(foot);
  // The resultant beside its arrow and the rupture angle at the heel, as the calculation found them.
  EXPECT_NE(c->FindText(CStringFormat("%.3f", t.m_fEa1)), nullptr);
  EXPECT_NE(c->FindText(CStringFormat("%.2f", t.m_fPoLieJiao1 * 180 / kPi)), nullptr);
  // The force polygon closes on the wedge's forces: weight and Ea.
  const DxfText* G = TextStarting(*c, "G=");
  const DxfText* Ea = TextStarting(*c, "Ea=");
  ASSERT_NE(G, nullptr);
  ASSERT_NE(Ea, nullptr);
  EXPECT_NEAR(std::stof(std::string(Ea->m_strText.GetString()).substr(3)), t.m_fEa1, 0.01f);
  EXPECT_GT(G->m_fX, -22000 + 17000 - 4000);  // in the polygon's place of the row
  ExpectAuditClean(*c, "tyl_zh.dxf");
  EXPECT_EQ(t.Draw_TYL_ZQ(0, 0, c.get()), 1);
}

TEST(EarthPressureFigure, WallLeaningBackShowsTheSecondPlane) {
  auto m = CoulombItem(1.0f);
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  ASSERT_EQ(t.Cal_TYL_QB(nullptr, nullptr, 0, 0), 1);
  ASSERT_EQ(t.m_bDiErPoLie, 1);  // 45° back behind φ 30° fill: the wedge forms on a second plane
  auto c = Canvas();
  ASSERT_EQ(t.Draw_TYL_QH(0, 0, c.get()), 1);
  EXPECT_NE(c->FindText("第二破裂角(度)"), nullptr);
  EXPECT_NE(c->FindText(CStringFormat("%.3f", t.m_fEa2)), nullptr);
  EXPECT_NE(c->FindText(CStringFormat("%.2f", t.m_fPoLieJiao21 * 180 / kPi)), nullptr);
  ExpectAuditClean(*c, "tyl_qh.dxf");
}

// The diagram over the height turns the depths of the list it is given into heights: the
// engine's own list comes out negated, and a second drawing of it runs the other way up.
TEST(EarthPressureFigure, DiagramTurnsTheDepthsOfTheListItDraws) {
  auto m = CoulombItem(0);
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  ASSERT_EQ(t.Cal_TYL_ZH(nullptr, 0), 1);
  const TYL_FENBU before = t.m_TuYaLi1->m_TYL_FenBu;
  ASSERT_GT(before.m_nNum, 1);
  auto footAt = [](const CBase_SGT& c, float v) {
    for (const DxfText* x : Texts(c)) {
      float w = 0;
      if (x->GetNumber(w) && std::fabs(w - v) < 1e-3f) return true;
    }
    return false;
  };
  auto first = Canvas();
  ASSERT_EQ(t.Draw_TYL_ZH(0, 0, first.get()), 1);
  for (int i = 0; i < before.m_nNum; ++i) EXPECT_FLOAT_EQ(t.m_TuYaLi1->m_TYL_FenBu.m_fZ[i], -before.m_fZ[i]) << i;
  EXPECT_TRUE(footAt(*first, -10));
  auto second = Canvas();
  ASSERT_EQ(t.Draw_TYL_ZH(0, 0, second.get()), 1);
  EXPECT_TRUE(footAt(*second, 10)) << "the second diagram's heights run upward";
  EXPECT_FALSE(footAt(*second, -10));
}

// The wall's row is drawn in colour 7, the caller's pen given back; the model's outline takes the
// row's colour, the resultant comes from the direction its search found (back angle plus
// wall friction), and its two heights are told with the canvas's dimension text height.
TEST(EarthPressureFigure, WallRowInItsColourWithTheResultantFromItsSearch) {
  auto m = CoulombItem(0.1f);
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  ASSERT_EQ(t.Cal_TYL_QB(nullptr, nullptr, 0, 0), 1);
  ASSERT_EQ(t.m_bDiErPoLie, 0);
  auto c = Canvas();
  c->SetCurColor(3);
  c->m_DimStyle[0] = 250;
  ASSERT_EQ(t.Draw_TYL_QH(0, 0, c.get()), 1);
  // The row is drawn in 7; the pen comes back as the caller had it.
  EXPECT_EQ(c->m_nCurColor, 3);
  const CMurusTuYaLi_ZM& e = *t.m_TuYaLi1;
  const float H = e.m_fCanShu[1], s = 2000 / (1000 * H), xh = H * 0.1f, Zy = e.m_TYL_FenBu.m_fZy;
  ASSERT_GT(H, 1.5f);
  const float ox = 11000, oy = 3000;
  // The level line left of the wall top, in the row's colour.
  bool top = false;
  for (DxfEntity* x = c->m_pHead; x; x = x->m_pNext) {
    if (x->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(x);
    if (std::fabs(l->m_fX1 - ox) < 1 && std::fabs(l->m_fY1 - oy) < 1 && std::fabs(l->m_fX2 - (ox - 1000 * s)) < 1 &&
        std::fabs(l->m_fY2 - oy) < 1) {
      top = true;
      EXPECT_EQ(l->m_nColor, 7);
    }
  }
  EXPECT_TRUE(top);
  const float psi = std::atan(0.1f) + t.m_fDeltaR;
  EXPECT_NEAR(e.m_fLiJiao1[0], psi, 1e-5);
  const float px = 1000 * (xh - 0.1f * Zy), py = 1000 * (-H + Zy);
  const DxfText* E = c->FindText(CStringFormat("%.3f", t.m_fEa1));
  ASSERT_NE(E, nullptr);
  EXPECT_NEAR(E->m_fX, ox + s * (px + 2000 * std::cos(psi) + 40), 1);
  EXPECT_NEAR(E->m_fY, oy + s * (py + 2000 * std::sin(psi) - 40), 1);
  const DxfText* z = c->FindText(CStringFormat("%.3f", Zy));
  ASSERT_NE(z, nullptr);
  EXPECT_FLOAT_EQ(z->m_fHeight, 250);
}

// The model with its planes, drawn alone: the scale fits the height into the size above
// 1.5 m and takes 1.5 m below; a plane that does not reach the ground line is left out with
// its angle, the rest stands.
struct PlaneFigureCase {
  float H;
  float scale;
};
class PlaneFigure : public ::testing::TestWithParam<PlaneFigureCase> {};

TEST_P(PlaneFigure, ScaledToItsHeightAndAPlaneMissingTheGroundLeftOut) {
  const PlaneFigureCase k = GetParam();
  // Ground rising at 60° from the wall top: a flat plane from the heel passes under it.
  CDTQ_Base w;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0] = CPoMianXianDuan();
  w.m_PoXian[0].m_fDx = 1, w.m_PoXian[0].m_fDy = 1.7320508f, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_bPoQiQiangBei = 0, w.m_fPoQiShiJuLi = 0;
  CZM_JiSuan_TYL t;
  auto c = Canvas();
  const float fb = 1.2f;
  ASSERT_EQ(t.Draw_PoLieMian(1000, 2000, 2000, &w, k.H, 0.5f, 0, 0, fb, 123.456f, 0.2f, 0.4f, c.get()), 1);
  EXPECT_TRUE(HasLine(*c, 1000, 2000, 1000 - 1000 * k.scale, 2000)) << "1000 to the left at the scale";
  // Line a, straight up from the heel to the ground, in colour 1 with its angle.
  const float hx = 1000 + 500 * k.scale, hy = 2000 - 1000 * k.H * k.scale;
  bool a = false, b = false;
  for (DxfEntity* x = c->m_pHead; x; x = x->m_pNext) {
    if (x->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(x);
    if (std::fabs(l->m_fX1 - hx) > 1 || std::fabs(l->m_fY1 - hy) > 1) continue;
    if (l->m_nColor == 1 && std::fabs(l->m_fX2 - hx) < 1 && l->m_fY2 > 2000) a = true;
    if (l->m_nColor == 2) b = true;
  }
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_NE(c->FindText("0.00"), nullptr);
  EXPECT_EQ(c->FindText(CStringFormat("%.2f", fb * 180 / 3.1415927f)), nullptr);
  EXPECT_NE(c->FindText("123.456"), nullptr);
  EXPECT_NE(c->FindText(CStringFormat("%.3f", k.H)), nullptr);
  EXPECT_EQ(c->GetEnvDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, PlaneFigure,
                         ::testing::Values(PlaneFigureCase{1.0f, 2000.0f / 1500}, PlaneFigureCase{1.5f, 2000.0f / 1500},
                                           PlaneFigureCase{1.6f, 2000.0f / 1600}, PlaneFigureCase{4.0f, 0.5f}));

// A force polygon needs its three forces: with fewer nothing is drawn.
TEST(EarthPressureFigure, ForcePolygonOfFewerThanThreeForcesDrawsNothing) {
  CZM_JiSuan_TYL t;
  auto c = Canvas();
  float f[2] = {100, 80}, a[2] = {0.3f, 1.0f};
  EXPECT_EQ(t.Draw_LiDuoBianXing(0, 0, 3000, 2, f, a, c.get(), 0), 0);
  EXPECT_EQ(c->m_pHead, nullptr);
}

// The optional forces of a wedge's polygon are told by their place in the list: F when the
// fourth runs along π, then Rc when asked for, and CL only as the one force beyond those.
struct PolygonCase {
  int n;
  float dir3;
  int withRc;
  const char* F;
  const char* Rc;
  const char* CL;
};
class ForcePolygon : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(ForcePolygon, LabelsTheOptionalForcesByTheirPlace) {
  const PolygonCase k = GetParam();
  float f[6] = {100, 80, 60, 40, 30, 20}, a[6] = {0.3f, 1.9f, 4.71f, k.dir3, 2.5f, 3.5f};
  CZM_JiSuan_TYL t;
  auto c = Canvas();
  ASSERT_EQ(t.Draw_LiDuoBianXing(0, 0, 3000, k.n, f, a, c.get(), k.withRc), 1);
  for (const char* always : {"G=60.000", "R=80.000", "Ea=100.0000"}) EXPECT_NE(c->FindText(always), nullptr) << always;
  EXPECT_NE(c->FindText(CStringFormat("Ex=%.4f", std::cos(0.3f) * 100)), nullptr);
  const struct {
    const char* prefix;
    const char* want;
  } optional[] = {{"F=", k.F}, {"Rc=", k.Rc}, {"CL=", k.CL}};
  for (const auto& o : optional) {
    const DxfText* found = TextStarting(*c, o.prefix);
    if (!o.want) {
      EXPECT_EQ(found, nullptr) << k.n << " " << o.prefix;
    } else {
      ASSERT_NE(found, nullptr) << k.n << " " << o.prefix;
      EXPECT_STREQ(found->m_strText.GetString(), o.want);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ForcePolygon,
    ::testing::Values(PolygonCase{3, 0, 0, nullptr, nullptr, nullptr},
                      PolygonCase{4, 3.1415927f, 0, "F=40.000", nullptr, nullptr},
                      PolygonCase{4, 1.0f, 0, nullptr, nullptr, "CL=40.000"},
                      PolygonCase{5, 1.0f, 1, nullptr, "Rc=40.000", "CL=30.000"},
                      PolygonCase{5, 3.1415927f, 1, "F=40.000", "Rc=30.000", nullptr},
                      PolygonCase{6, 3.1415927f, 1, "F=40.000", "Rc=30.000", "CL=20.000"},
                      PolygonCase{6, 3.1415927f, 0, "F=40.000", nullptr, nullptr}));

// The ground line of a model with one surcharge strip on a 10 m level segment: where the
// strip stands, how high, in which colour, or that it is left out.
struct StripCase {
  int standard, code, schematic;
  float s, w, h;     // m
  bool drawn;
  float x1, x2, top;  // mm
  int colour;
};
class GroundStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(GroundStrip, StandsWhereItsStartAndWidthPutIt) {
  const StripCase k = GetParam();
  CDTQ_Base w;
  w.m_nBiaoZhun = k.standard;
  w.m_bPoQiQiangBei = 0, w.m_fPoQiShiJuLi = 0;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0] = CPoMianXianDuan();
  w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& z = w.m_PoXian[0].m_TuZhu[0];
  z.m_fJuLi = k.s, z.m_fB0 = k.w, z.m_fH0 = k.h, z.m_nGongLu = k.code;
  CZM_JiSuan_TYL t;
  auto c = Canvas();
  c->SetCurColor(5);
  ASSERT_EQ(t.Draw_PoXian(&w, c.get(), 0, 0, k.schematic), 1);
  EXPECT_EQ(c->m_nCurColor, 5);
  int lines = 0;
  bool ground = false, joined = false;
  for (DxfEntity* x = c->m_pHead; x; x = x->m_pNext) {
    if (x->m_nType != DXF_LINE) continue;
    ++lines;
    const auto* l = static_cast<const DxfLine*>(x);
    if (l->m_nColor == 4 && HasLine(*c, 0, 0, 10000, 0)) ground = true;
    if (std::fabs(l->m_fY1 - k.top) < 0.5f && std::fabs(l->m_fY2 - k.top) < 0.5f &&
        std::fabs(std::min(l->m_fX1, l->m_fX2) - k.x1) < 0.5f && std::fabs(std::max(l->m_fX1, l->m_fX2) - k.x2) < 0.5f) {
      joined = true;
      EXPECT_EQ(l->m_nColor, k.colour);
    }
  }
  EXPECT_TRUE(ground);
  EXPECT_EQ(lines, k.drawn ? 4 : 1);
  EXPECT_EQ(joined, k.drawn);
  if (k.drawn) {
    EXPECT_TRUE(HasLine(*c, k.x1, 0, k.x1, k.top, 0.5f));
    EXPECT_TRUE(HasLine(*c, k.x2, 0, k.x2, k.top, 0.5f));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strips, GroundStrip,
    ::testing::Values(
        // Inside the segment.
        StripCase{BZ_TIELU, 14, 0, 2, 3, 1, true, 2000, 5000, 1000, 1},
        // Starting before the segment: from its start.
        StripCase{BZ_TIELU, 14, 0, -1, 2, 0.5f, true, 0, 2000, 500, 1},
        // Running past the segment's end: its start and width each held to the segment's length,
        // not cut at the end.
        StripCase{BZ_TIELU, 14, 0, 8, 5, 1, true, 8000, 13000, 1000, 1},
        StripCase{BZ_TIELU, 14, 0, 12, 14, 1, true, 10000, 20000, 1000, 1},
        // Lower than a millimetre, or of negative width: left out.
        StripCase{BZ_TIELU, 14, 0, 2, 3, 0.0005f, false, 0, 0, 0, 0},
        StripCase{BZ_TIELU, 14, 0, 2, -1, 1, false, 0, 0, 0, 0},
        // Highway load classes: 0 to 3 in colour 3, up to 11 in colour 2; the schematic strip
        // spans the segment at a height that tells the class.
        StripCase{BZ_GONGLU, 2, 1, 1, 3, 2, true, 1000, 11000, 600, 3},
        StripCase{BZ_GONGLU, 6, 1, 0, 3, 2, true, 0, 10000, 1000, 2},
        StripCase{BZ_GONGLU, 6, 0, 1, 3, 2, true, 1000, 4000, 2000, 2},
        StripCase{BZ_GONGLU, 12, 1, 1, 3, 2, true, 1000, 4000, 2000, 1}));

// Behind a wall leaning back far enough for a second rupture plane, the wedge
// between the back and that plane takes the water where the water line meets the
// plane, not where it meets the pile: the second search runs again with it there.
TEST(EarthPressureBehindTheWall, TheSecondPlaneTakesTheWaterWhereTheWaterLineCutsIt) {
  auto m = CoulombItem(1.0f);
  m->m_nDiQu = 1;
  m->m_fShuiXianY0 = 5;  // 3 m below the pile top, falling 1 in 5 away from the pile
  m->m_nShuiXianNum = 1;
  m->m_ShuiXian[0] = CHuaMianXianDuan();
  m->m_ShuiXian[0].m_fDx = 20, m->m_ShuiXian[0].m_fDy = -4;
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  float x[11], y[11];
  ASSERT_GT(t.GetQiangJiaoDian(x, y), 5);
  const float H = -y[5];
  // The wall back runs from (xb, 0) down at 1:1; the water line y = -3 - x/5 meets it, by hand.
  const float hp = m->m_Zhuang.m_nJieMian == 1 ? m->m_Zhuang.m_fH : m->m_Zhuang.m_fD;
  const double xb = m->m_Qiang.m_fZhuangQiangJu + m->m_Qiang.m_fDingKuan - hp;
  const double xw = (xb + 3) / 0.8, yw = xb - xw;
  // The second search with the water surface from the wall back on, the wall model at `level`.
  auto search = [&](float level, float& theta2, float& theta1) {
    CDTQ_Base wall;
    wall.m_nType = DTQ_ZHONGLI;
    t.GetDTQ_QiangHou(H, &wall, 0);
    wall.m_fShuiWei_Nei = level;
    CMurusTuYaLi_ZM e;
    e.m_pData = m.get();
    e.m_nShuiMian = 1;
    e.m_ShuiMian[0].m_fDx = static_cast<float>(20 - xw), e.m_ShuiMian[0].m_fDy = static_cast<float>(-4 - (yw + 3));
    e.m_fShuiMian = static_cast<float>(yw);
    float spare = 0;
    return e.Js_TuYaLi2(&wall, H, 0, std::atan(1.0f), theta2, theta1, spare);
  };
  float theta2 = 0, theta1 = 0;
  const float atBack = search(static_cast<float>(yw), theta2, theta1);
  ASSERT_LT(theta2, std::atan(1.0f)) << "the plane forms";
  // Where the falling water line meets the plane from the heel, by hand.
  const double hx = xb + H * 1.0, hy = -H;
  const double s = (-3 - 0.2 * hx - hy) / (std::cos(theta2) - 0.2 * std::sin(theta2));
  const double level = hy + s * std::cos(theta2);
  EXPECT_NEAR(t.Get_ShuiWei_BG(H, theta2), level, 1e-3);
  ASSERT_LT(level, yw - 0.1) << "the water is lower at the plane than at the wall";
  float moved2 = 0, moved1 = 0;
  const float moved = search(static_cast<float>(level), moved2, moved1);
  ASSERT_EQ(t.Cal_TYL_QB(nullptr, nullptr, 0, 0), 1);
  // The engines take the water line from the wall back on.
  EXPECT_NEAR(t.m_TuYaLi1->m_fShuiMian, yw, 1e-4);
  ASSERT_EQ(t.m_TuYaLi1->m_nShuiMian, 1);
  EXPECT_NEAR(t.m_TuYaLi1->m_ShuiMian[0].m_fDx, 20 - xw, 1e-4);
  EXPECT_NEAR(t.m_TuYaLi2->m_fShuiMian, yw, 1e-4);
  ASSERT_EQ(t.m_bDiErPoLie, 1);
  EXPECT_NEAR(t.m_DTQ_Hou->m_fShuiWei_Nei, level, 1e-3);
  EXPECT_NEAR(t.m_fEa2, moved, 1e-3 * moved);
  // The wedge's water is bounded by the water surface itself, not by a level: the level at the
  // plane leaves the thrust as it was.
  EXPECT_NEAR(moved, atBack, 1e-3 * moved);
}

// The echo of the wall model behind the wall: its layers, ground segments, the
// start of the ground line and the cross slope, as the book lists them.
TEST(EarthPressureBehindTheWall, TheWallModelIsEchoedLayerBySegment) {
  struct Recorded : CRTF {
    std::string text;
    int InsertTextV(const char* fmt, va_list args) override {
      char buf[1000];
      std::vsnprintf(buf, sizeof buf, fmt, args);
      text += buf;
      return 1;
    }
  } book;
  auto m = CoulombItem(0.25f);
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  CDTQ_Base wall;
  wall.m_nType = DTQ_ZHONGLI;
  ASSERT_EQ(t.GetDTQ_QiangHou(6, &wall, 0), 1);
  wall.m_fHengPoJiao = 12.5f;
  ASSERT_EQ(t.printDTQ(&book, wall), 1);
  // The one layer keeps its whole 10 m (the model's lowest layer runs on downward), and a
  // level piece brings the ground line from the wall's back corner to the pile's back face.
  EXPECT_EQ(book.text.rfind("挡土墙:\n土层数= 1\n土层号＝1,  重度＝18.000,  厚度＝10.000\n土层类型=0\n", 0), 0u)
      << book.text;
  EXPECT_NE(book.text.find("坡线数 = 2\n坡线号＝1,  DX＝0.500,  DY＝0.000\n坡线号＝2,  DX＝30.000,  DY＝0.000\n"),
            std::string::npos)
      << book.text;
  EXPECT_NE(book.text.find("横坡角＝12.500  \n"), std::string::npos) << book.text;
}

// A back leaning more than 2° into the soil is searched for a second plane; where none
// forms the wall keeps the single-plane result, and the two-plane search still gives its
// point of action.
TEST(EarthPressureBehindTheWall, WithoutASecondPlaneTheSinglePlaneHoldsAndTheSecondSearchIsComplete) {
  auto m = CoulombItem(0.1f);
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  t.m_ResQB.fPoLieJiao2 = 0.123f;
  ASSERT_EQ(t.Cal_TYL_QB(nullptr, nullptr, 0, 0), 1);
  ASSERT_EQ(t.m_bDiErPoLie, 0);
  EXPECT_FLOAT_EQ(t.m_ResQB.fEa, t.m_fEa1);
  EXPECT_FLOAT_EQ(t.m_ResQB.fZy, t.m_fZy1);
  EXPECT_FLOAT_EQ(t.m_ResQB.fPoLieJiao1, t.m_fPoLieJiao1);
  EXPECT_FLOAT_EQ(t.m_ResQB.fPoLieJiao2, 0.123f) << "kept without the plane";
  float x[11], y[11];
  ASSERT_GT(t.GetQiangJiaoDian(x, y), 5);
  EXPECT_GT(t.m_fZy2, 0);
  EXPECT_LT(t.m_fZy2, -y[5]);
}

// The wall behind the piles is outlined as the item's sketch settles it (a shear key levels
// the base), while the item keeps the values the engineer entered.
TEST(EarthPressureBehindTheWall, OutlineOfTheSettledWallLeavesTheItemsValues) {
  auto m = CoulombItem(0.25f);
  m->m_Qiang.m_nTuQi = 1, m->m_Qiang.m_fJiDiQingXie = 0.2f;
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  float x[11], y[11], mx[11], my[11];
  const int n = t.GetQiangJiaoDian(x, y);
  EXPECT_EQ(m->m_Qiang.m_fJiDiQingXie, 0.2f) << "the earth pressure leaves the wall's values";
  CZM_Qiang level = m->m_Qiang;
  level.m_fJiDiQingXie = 0;
  ASSERT_EQ(level.GetQiangJiaoDian(mx, my), n);
  for (int i = 0; i < n; ++i) {
    EXPECT_FLOAT_EQ(x[i], mx[i]) << i;
    EXPECT_FLOAT_EQ(y[i], my[i]) << i;
  }
}

// Without a water line there is nothing for the second plane to meet.
TEST(EarthPressureBehindTheWall, NoWaterLineMeetsNoPlane) {
  auto m = CoulombItem(1.0f);
  m->m_nDiQu = 1, m->m_fShuiXianY0 = 5, m->m_nShuiXianNum = 0;
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  EXPECT_EQ(t.Get_ShuiWei_BG(6, 0.3f), -1000);
}

// The pile's result takes no rupture angle of its own: the record keeps what it held.
TEST(CoulombBehindThePileRecord, KeepsTheMembersTheCalculationDoesNotWrite) {
  auto m = CoulombItem(0);
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  t.m_ResZH.fPoLieJiao1 = 0.321f, t.m_ResZH.fZx = 4;
  ASSERT_EQ(t.Cal_TYL_ZH(nullptr, 0), 1);
  EXPECT_FLOAT_EQ(t.m_ResZH.fPoLieJiao1, 0.321f);
  EXPECT_FLOAT_EQ(t.m_ResZH.fZx, 4);
  EXPECT_GT(t.m_fPoLieJiao1, 0);
}

// A railway wall model readied for each of its eight cases: two loads on the first ground
// segment and one on the second, on a seismic immersed site.
struct ResetCase {
  int gk;
  int loads[2];    // load counts of the two segments after
  float h0[3];     // soil-column heights of the three loads after, in order
  int env, lieDu;  // environment and seismic intensity after
};
class CaseReset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(CaseReset, LoadsAndSeismicPartOfTheCase) {
  const ResetCase k = GetParam();
  CDTQ_Base w;
  w.m_nBiaoZhun = 0;  // not railway: the train loads stay as entered
  w.m_nHuanJing = 3, w.m_nLieDu = 8;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_nTuZhuNum = 2, w.m_PoXian[1].m_nTuZhuNum = 1;
  w.m_PoXian[0].m_TuZhu[0].m_fH0 = 1, w.m_PoXian[0].m_TuZhu[1].m_fH0 = 2, w.m_PoXian[1].m_TuZhu[0].m_fH0 = 3;
  CZM_JiSuan_TYL t;
  ASSERT_EQ(t.Reset_h0_bDiZheng(k.gk, &w), 1);
  EXPECT_EQ(w.m_PoXian[0].m_nTuZhuNum, k.loads[0]);
  EXPECT_EQ(w.m_PoXian[1].m_nTuZhuNum, k.loads[1]);
  EXPECT_EQ(w.m_PoXian[0].m_TuZhu[0].m_fH0, k.h0[0]);
  EXPECT_EQ(w.m_PoXian[0].m_TuZhu[1].m_fH0, k.h0[1]);
  EXPECT_EQ(w.m_PoXian[1].m_TuZhu[0].m_fH0, k.h0[2]);
  EXPECT_EQ(w.m_nHuanJing, k.env);
  EXPECT_EQ(w.m_nLieDu, k.lieDu);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseReset,
                         ::testing::Values(ResetCase{0, {0, 0}, {1, 2, 3}, 1, 0}, ResetCase{1, {2, 1}, {1, 2, 3}, 1, 0},
                                           ResetCase{2, {2, 1}, {1, 0, 3}, 1, 0}, ResetCase{3, {2, 1}, {0, 2, 3}, 1, 0},
                                           ResetCase{4, {0, 0}, {1, 2, 3}, 3, 8}, ResetCase{5, {2, 1}, {1, 2, 3}, 3, 8},
                                           ResetCase{6, {2, 1}, {1, 0, 3}, 3, 8},
                                           ResetCase{7, {2, 1}, {0, 2, 3}, 3, 8}));

// A wall no taller than the pile's free length has no ground in front of it: the engine runs
// on a cover of 0 and finds no passive force worth the name, all at the cover surface.
TEST(PassiveCoverModel, WallNoTallerThanTheFreeLengthHasNoCover) {
  auto m = CoulombItem(0);
  m->m_Qiang.m_fH = m->m_Zhuang.m_fL1 - 0.5f;
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  ASSERT_EQ(t.Cal_TYL_QQ(nullptr, 0), 1);
  EXPECT_NEAR(t.m_ResQQ.fEa, 0, 1e-3);
  EXPECT_NEAR(t.m_ResQQ.fEx, 0, 1e-3);
  ASSERT_GE(t.m_ResQQ.n, 1);
  // The engine's own points at the surface follow the leading zero point.
  ASSERT_NE(t.m_LangKen, nullptr);
  EXPECT_GT(t.m_LangKen->m_nKeyNum, 0);
  EXPECT_EQ(t.m_ResQQ.n, t.m_LangKen->m_nKeyNum + 1);
  EXPECT_EQ(t.m_ResQQ.fQ1[0], 0);
  for (int i = 0; i < t.m_ResQQ.n; ++i) {
    EXPECT_EQ(t.m_ResQQ.fh[i], 0) << i;
    EXPECT_NEAR(t.m_ResQQ.fQ1[i], 0, 0.01) << i;
    EXPECT_NEAR(t.m_ResQQ.fQ2[i], 0, 0.01) << i;
  }
}

// The front result of the wall carries the passive force without a point of action of its
// own: the record keeps the height it held, the calculation's last result has the new one.
TEST(PassiveCoverModel, WallFrontRecordKeepsItsHeight) {
  auto m = CoulombItem(0);
  m->m_Qiang.m_fH = m->m_Zhuang.m_fL1 + 2;
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  t.m_ResQQ.fZy = 7.5f;
  ASSERT_EQ(t.Cal_TYL_QQ(nullptr, 0), 1);
  EXPECT_GT(t.m_ResQQ.fEa, 1);
  EXPECT_FLOAT_EQ(t.m_ResQQ.fZy, 7.5f);
  EXPECT_NEAR(t.m_fZy, 2.0f / 3, 0.05f);
}

// The front model for a cover, built without the seismic data of a seismic item.
TEST(PassiveCoverModel, BuiltForTheCoverDepthWithoutSeismicData) {
  auto m = CoulombItem(0);
  m->m_nDiQu = 2, m->m_nLieDu = 8;
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  ASSERT_EQ(t.Get_JiaQuan_TuCeng(1.5f, 0, 0, 0), 1);
  EXPECT_FLOAT_EQ(t.m_DTQ_Qian->m_fQiangDingBiaoGao, 1.5f);
  EXPECT_EQ(t.m_DTQ_Qian->m_nHuanJing, 0);
  EXPECT_EQ(t.m_DTQ_Qian->m_nLieDu, 0);
}

// Ground level at 8 m for 10 m; slip from 3 m in two segments (6, 2) and (6, 4);

// Ground rising from 8 to 10 m over 10 m; slip from 3 m in two segments (6, 2) and (6, 4);
// the far block leaves 100 kN, the near one 250 kN, each along its own base.
TEST(SlideBody, BlockBoundariesAndTheThrustLeavingEachBlock) {
  const float xg[2] = {0, 10}, yg[2] = {8, 10};
  const float xs[3] = {0, 6, 12}, ys[3] = {3, 5, 9};
  const float t0 = std::atan(2.0f / 6), t1 = std::atan(4.0f / 6);
  const float E[2] = {100, 250}, theta[2] = {t1, t0};
  auto c = Canvas();
  c->SetCurColor(5);
  ASSERT_EQ(pilex::DrawSlideBody(c.get(), 2, xg, yg, 3, xs, ys, E, theta, 1000, 2000, 500), 1);
  EXPECT_EQ(c->m_nCurColor, 5);
  // (x, y) at 500 units a metre from the ground's start.
  auto X = [](float v) { return 1000 + 500 * v; };
  auto Y = [](float v) { return 2000 + 500 * (v - 8); };
  EXPECT_TRUE(HasLine(*c, X(0), Y(8), X(12), Y(10.4f)));  // ground carried on to the slip's end at its slope
  EXPECT_TRUE(HasLine(*c, X(0), Y(8), X(0), Y(3)));
  EXPECT_TRUE(HasLine(*c, X(6), Y(5), X(6), Y(9.2f)));
  EXPECT_TRUE(HasLine(*c, X(12), Y(9), X(12), Y(10.4f)));  // found on the ground's extension
  struct Arrow {
    const char* force;
    const char* angle;
    float vx, vy, t;
  };
  for (const Arrow& a : {Arrow{"250.000 kN", "18.43度", 0, 3, t0}, Arrow{"100.000 kN", "33.69度", 6, 5, t1}}) {
    const DxfText* f = c->FindText(a.force);
    ASSERT_NE(f, nullptr) << a.force;
    // The arrow ends 500 above the block's pile-side vertex and comes 1000 from up the slope.
    EXPECT_NEAR(f->m_fX, X(a.vx) + 1000 * std::cos(a.t) + 40, 1);
    EXPECT_NEAR(f->m_fY, Y(a.vy) + 500 + 1000 * std::sin(a.t) - 40, 1);
    EXPECT_NE(c->FindText(a.angle), nullptr) << a.angle;
  }
  ExpectAuditClean(*c, "slide_body.dxf");
}

// A block's angle is dimensioned between the level and the thrust on the short side: a slip
// falling away from the pile (θ < 0) sweeps |θ| below 180°, not the long way round the circle.
TEST(SlideBody, TheThrustsAngleIsDimensionedOnItsShortSide) {
  const float xg[2] = {0, 10}, yg[2] = {8, 8};
  const float xs[2] = {0, 6}, ys[2] = {3, 3};
  const struct {
    float theta, a1, a2;
    const char* label;
  } cases[] = {{0.3f, 180, 197.189f, "17.19度"}, {-0.3f, 162.811f, 180, "-17.19度"}};
  for (const auto& k : cases) {
    const float E[1] = {100}, theta[1] = {k.theta};
    auto c = Canvas();
    ASSERT_EQ(pilex::DrawSlideBody(c.get(), 2, xg, yg, 2, xs, ys, E, theta, 0, 0, 500), 1);
    const DxfArc* arc = nullptr;
    for (DxfEntity* e = c->m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_ARC) arc = static_cast<const DxfArc*>(e);
    ASSERT_NE(arc, nullptr) << k.theta;
    EXPECT_NEAR(arc->m_fA1, k.a1, 1e-3) << k.theta;
    EXPECT_NEAR(arc->m_fA2, k.a2, 1e-3) << k.theta;
    EXPECT_NE(c->FindText(k.label), nullptr) << k.label;
  }
}

TEST(SlideBody, OutlineWithoutBlockArraysHasNoArrows) {
  CFFXData d;
  CFFXData::Surface& s = d.m_S1;
  s.m_fPoY0 = 5, s.m_nPoNum = 1;
  s.m_Po[0] = CHuaMianXianDuan();
  s.m_Po[0].m_fDx = 10, s.m_Po[0].m_fDy = 0, s.m_Po[0].m_nFuJiaLiNum = 0;
  s.m_fHuaY0 = 0, s.m_nHuaNum = 1;
  s.m_Hua[0] = CHuaMianXianDuan();
  s.m_Hua[0].m_fDx = 10, s.m_Hua[0].m_fDy = 5;
  auto c = Canvas();
  ASSERT_EQ(d.Draw_HuaPoTi(c.get(), 0, 0), 1);
  EXPECT_TRUE(Texts(*c).empty());
  EXPECT_TRUE(HasLine(*c, 0, 0, 0, -2500));
  EXPECT_TRUE(HasLine(*c, 0, -2500, 5000, 0));
  EXPECT_EQ(d.Draw_HuaPoTi(nullptr, 0, 0), 0);
}

// The landslide behind the pile: its one block of 500 kN on a (10, 5) slip, with the thrust the
// calculation passed to the pile, hung 200 below the drawing's origin whatever the drawing holds.
TEST(SlideBody, PileLandslideShowsTheThrustItPassesOn) {
  auto m = CoulombItem(0);
  m->m_TuCeng[0].m_fGama = 20;
  m->m_fPoXianY0 = 8, m->m_fHuaXianY0 = 3;
  m->m_nHuaXianNum = 1;
  m->m_HuaXian[0] = CHuaMianXianDuan();
  m->m_HuaXian[0].m_fDx = 10, m->m_HuaXian[0].m_fDy = 5, m->m_HuaXian[0].m_nFuJiaLiNum = 0;
  m->m_HuaXian[0].m_fNianJuLi = 0, m->m_HuaXian[0].m_fMoCaJiao = 20;
  m->m_HuaPoData.m_nMuBiao = 0, m->m_HuaPoData.m_fK = 1.25f, m->m_HuaPoData.m_nMoXing = 0;
  m->m_HuaPoData.m_nFenBu = 0;
  m->m_HuaPoData.m_nDongShui = 0, m->m_HuaPoData.m_nJingShui = 0, m->m_HuaPoData.m_nChengYaShui = 0;
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  auto c = Canvas();
  EXPECT_EQ(t.Draw_HuaPoTi(c.get(), 0, 0), 0);  // no landslide yet
  t.Cal_HuPoTuiLi(nullptr, 0);
  auto alone = Canvas();
  ASSERT_EQ(t.Draw_HuaPoTi(alone.get(), 0, 0), 1);
  const CFRect body = alone->GetFRect();
  const DxfText* at = alone->FindText(CStringFormat("%.3f kN", t.m_fKuaiTuiLi[0]));
  ASSERT_NE(at, nullptr);
  // Something far below and far to the right already there does not move the body.
  c->Draw_Line(30000, -50000, 31000, -49000);
  ASSERT_EQ(t.Draw_HuPoTuiLi(5000, 5000, c.get()), 1);
  const DxfText* f = c->FindText(CStringFormat("%.3f kN", t.m_fKuaiTuiLi[0]));
  ASSERT_NE(f, nullptr);
  EXPECT_NEAR(t.m_fKuaiTuiLi[0], 116.74f, 0.05f);
  EXPECT_NEAR(c->GetFRect().bottom, -200, 0.5f);  // the body's highest point
  EXPECT_NEAR(f->m_fX, at->m_fX, 0.5f);
  EXPECT_NEAR(f->m_fY, at->m_fY - body.bottom - 200, 0.5f);
  EXPECT_NE(c->FindText("26.57度"), nullptr);
  ExpectAuditClean(*c, "pile_landslide.dxf");
}

// The back analysis sketches its surface with the thrusts its block method found.
TEST(SlideBody, BackAnalysisSketchCarriesTheBlockThrusts) {
  auto m = std::make_unique<CCapdesignData>();
  CFFXData& f = m->m_FFXData;
  f.m_nMuBiao = 1, f.m_nMoXing = 0, f.m_fK = 1, f.m_nDongShui = 0, f.m_nJingShui = 0, f.m_nChengYaShui = 0;
  f.m_nBianHao = 1, f.m_fMaxC = 100, f.m_fMaxFai = 50;
  CFFXData::Surface& s = f.m_S1;
  s.m_fPoY0 = 5, s.m_nPoNum = 1;
  s.m_Po[0] = CHuaMianXianDuan();
  s.m_Po[0].m_fDx = 10, s.m_Po[0].m_fDy = 0, s.m_Po[0].m_nFuJiaLiNum = 0;
  s.m_fShuiY0 = -50, s.m_nShuiNum = 1;
  s.m_Shui[0] = CHuaMianXianDuan();
  s.m_Shui[0].m_fDx = 20, s.m_Shui[0].m_fDy = 0;
  s.m_fHuaY0 = 0, s.m_nHuaNum = 1;
  s.m_Hua[0] = CHuaMianXianDuan();
  s.m_Hua[0].m_fDx = 10, s.m_Hua[0].m_fDy = 5, s.m_Hua[0].m_nFuJiaLiNum = 0;
  s.m_Hua[0].m_fNianJuLi = 0, s.m_Hua[0].m_fMoCaJiao = 20;
  s.m_nTuCengNum = 1, s.m_fTuCengY0 = -100;
  s.m_TuCeng[0].m_fGama = 20, s.m_TuCeng[0].m_fGamaSat = 20, s.m_TuCeng[0].m_fHou = 200;
  CZM_JiSuan_FanFenXi a;
  a.m_pData = m.get();
  auto c = Canvas();
  ASSERT_EQ(a.Cal_FFX(nullptr, c.get()), 1);
  // In limit equilibrium the one block leaves (almost) nothing, along its 26.57° base.
  EXPECT_NE(c->FindText("26.57度"), nullptr);
  const DxfText* k = nullptr;
  for (const DxfText* t : Texts(*c))
    if (std::string(t->m_strText.GetString()).find(" kN") != std::string::npos) k = t;
  ASSERT_NE(k, nullptr);
  EXPECT_LT(std::fabs(std::stof(std::string(k->m_strText.GetString()))), 1.0f);
  ExpectAuditClean(*c, "ffx_sketch.dxf");
}

}  // namespace
