// The anti-slide pile and pile-plate wall calculations: load distribution,
// the pile on elastic supports against statics and the support library run
// by hand, bars, books and case drawings, and the failures that stop a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "pilex/khz_jisuan.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"
#include "pilex_fixtures.h"

namespace {

using pilex_test::Book;
using pilex_test::WorkFolder;

// A pile without anchors under a rectangular thrust: the free part is a
// cantilever, so at the slip surface V = gE E s and M = V h1 / 2.
CKHZ_PinwallZhuang FreePile() {
  CKHZ_PinwallZhuang m;
  m.m_nMaoGanNum = 0;
  m.m_bMaoGanSheJi = 0;
  m.m_nTuiLiFenBu = 0;
  m.m_fTuiLi = 500;
  m.m_fQianKangLi = 0;
  m.m_fHuaTuHou = 0;
  return m;
}

// Probes the calculation without a book or drawing.
struct Probe : CKHZ_JiSuan_PinwallZhuang {
  int Case(CKHZ_PinwallZhuang& m, int code) {
    m_pModel = &m;
    return JiSuan_OneZuhe(code, 0);
  }
};

TEST(PileLoads, ThrustShapesGiveTheirPointTables) {
  struct Row {
    int shape;
    float E, R, t, n;
    int points;
    float z[3], above[3], below[3];
  };
  const Row rows[] = {
      {0, 500, 0, 0, 0.5f, 2, {0, 10, 0}, {0, 50, 0}, {50, 0, 0}},
      {2, 500, 90, 3, 0.5f, 3, {0, 7, 10}, {0, 56.667f, 26.667f}, {33.333f, 36.667f, 0}},
      // Front resistance over the whole free length of a triangle.
      {1, 500, 100, 10, 0, 2, {0, 10, 0}, {0, 100 - 20, 0}, {0, 0, 0}},
      // A trapezoid of ratio 0 is the triangle.
      {2, 500, 0, 0, 0, 2, {0, 10, 0}, {0, 100, 0}, {0, 0, 0}},
      // A front thickness beyond the free length is cut to it.
      {0, 500, 100, 14, 0, 2, {0, 10, 0}, {0, 40, 0}, {40, 0, 0}},
  };
  for (const Row& r : rows) {
    CKHZ_PinwallZhuang m = FreePile();
    m.m_nTuiLiFenBu = r.shape, m.m_fTuiLi = r.E, m.m_fQianKangLi = r.R, m.m_fHuaTuHou = r.t, m.m_fQ1Q2 = r.n;
    Probe p;
    p.m_pModel = &m;
    ASSERT_EQ(p.Cal_TuYaLi(0, 0, &m), 1);
    const TYL_FENBU& f = p.FenBu();
    ASSERT_EQ(f.m_nNum, r.points) << r.shape;
    for (int i = 0; i < r.points; ++i) {
      EXPECT_NEAR(f.m_fZ[i], r.z[i], 1e-3) << r.shape << " point " << i;
      EXPECT_NEAR(f.m_fP_Shang[i], r.above[i], 2e-3) << r.shape << " point " << i;
      EXPECT_NEAR(f.m_fP_Xia[i], r.below[i], 2e-3) << r.shape << " point " << i;
    }
  }
}

TEST(PileLoads, PassiveCoverOfADryAndASubmergedCover) {
  struct Row {
    float c, levelFront;
    int env;
    float p0, p1, p2;
  };
  // Cover 8 m in front of a 10 m free part: the ground at 2 m, the slip surface at 10 m.
  const Row rows[] = {{0, -100, 0, 0, 0, 24.46f}, {10, -5, 1, 2.606f, 11.778f, 18.571f}};
  for (const Row& r : rows) {
    CKHZ_PinwallZhuang m = FreePile();
    m.m_nFuTuBeiDong = 1;
    m.m_fHuaTuHou = 8, m.m_fFuTuFai = 15, m.m_fFuTuGama = 18, m.m_fFuTuGamaF = 8, m.m_fFuTuC = r.c;
    m.m_fFuTuXiShu = 0.1f;
    m.m_nHuanJing = r.env;
    m.m_fShuiWei_Wai = r.levelFront, m.m_fShuiWei_Nei = -100;
    m.m_nPoXianNum = 1;
    m.m_PoXian[0].m_fDx = 50, m.m_PoXian[0].m_fDy = 0;
    Probe p;
    p.m_pModel = &m;
    ASSERT_EQ(p.Cal_TuYaLi(1, 0, &m), 1);
    const TYL_FENBU& f = p.FenBu();
    bool ground = false, water = false, slip = false;
    for (int i = 0; i < f.m_nNum; ++i) {
      if (std::fabs(f.m_fZ[i] - 2) < 1e-3) {
        ground = true;
        EXPECT_NEAR(p.m_fBeiDong_Xia[i], -r.p0, 2e-3);
      }
      if (r.env == 1 && std::fabs(f.m_fZ[i] - 5) < 1e-3) {
        water = true;
        EXPECT_NEAR(p.m_fBeiDong_Shang[i], -r.p1, 2e-3);
      }
      if (std::fabs(f.m_fZ[i] - 10) < 1e-3) {
        slip = true;
        EXPECT_NEAR(p.m_fBeiDong_Shang[i], -r.p2, 2e-2);
      }
    }
    EXPECT_TRUE(ground && slip);
    EXPECT_EQ(water, r.env == 1);
  }
}

TEST(PileLoads, CoulombOnAVerticalPileBackUnderLevelFill) {
  CKHZ_PinwallZhuang m = FreePile();
  m.m_fTianTu_Fai = 30, m.m_fQiangBei_Delta = 15, m.m_fTianTu_Gama = 18, m.m_fTianTu_C = 0;
  m.m_nPoXianNum = 1;
  m.m_PoXian[0].m_fDx = 50, m.m_PoXian[0].m_fDy = 0;
  Probe p;
  p.m_pModel = &m;
  ASSERT_EQ(p.Cal_TuYaLi(1, 0, &m), 1);
  EXPECT_NEAR(p.m_fEa, 271.27f, 0.5f);
  EXPECT_NEAR(p.m_fSita1 * 180 / 3.14159265f, 33.14f, 0.3f);
  EXPECT_NEAR(p.m_fZy, 10.0f / 3, 0.02f);
  // On a vertical back the resultant leans by the wall friction angle.
  const float d = 15 * 3.14159265f / 180;
  EXPECT_NEAR(p.m_fEx, p.m_fEa * std::cos(d), 0.01f);
  EXPECT_NEAR(p.m_fEy, p.m_fEa * std::sin(d), 0.01f);
  EXPECT_EQ(p.m_bDiErPoLieMian, 0);
}

TEST(PileForces, FreeCantileverMatchesStaticsAtTheSlipSurface) {
  CKHZ_PinwallZhuang m = FreePile();
  Probe p;
  ASSERT_EQ(p.Case(m, 0), 1);
  const int slip = p.NodeAt(10.0f);
  const auto s = p.GetPoint(slip);
  ASSERT_NEAR(s.z, 10.0f, 1e-4);
  EXPECT_NEAR(std::fabs(s.V), 2400.0f, 2.0f);
  // A thrust from behind puts the back of the pile in tension at the slip surface.
  EXPECT_NEAR(s.M, 12000.0f, 10.0f);
  // The top is pushed toward the face: a negative displacement, as the solution counts it.
  EXPECT_LT(p.GetPoint(0).disp, 0.0f);
  // Above the slip surface the soil gives no reaction.
  EXPECT_EQ(p.GetPoint(p.NodeAt(5.0f)).react, 0.0f);
}

// The same pile run on the support library by hand with the factored table.
TEST(PileForces, MomentsAndDisplacementsEqualTheSupportLibrarysOnTheSameLoads) {
  CKHZ_PinwallZhuang m = FreePile();
  m.m_nMaoGanNum = 1;
  m.m_ZhiCheng[0].m_fJianJu = 2.0f, m.m_ZhiCheng[0].m_fGangDu = 20.0f, m.m_ZhiCheng[0].m_fYuJiaLi = 100.0f;
  m.m_nTuiLiFenBu = 1;
  Probe p;
  ASSERT_EQ(p.Case(m, 0), 1);

  CPile_ShuJu d;
  d.m_nType = 0, d.m_fDepth = 10, d.m_fQRCD = 6, d.m_fZDBG = 0, d.m_nStoreyNum = 0, d.m_nSurNum = 0;
  d.m_fWaterOut = d.m_fWaterIn = -10000;
  d.m_nSoilNum = 1;
  d.m_Soil[0].m_nType = 0, d.m_Soil[0].m_fThick = 1000, d.m_Soil[0].m_fM = 10, d.m_Soil[0].m_nMethod = 0;
  d.m_nMethod = 0;
  d.m_nMaoNum = 1;
  d.m_MaoGan[0] = CMaoGan{};
  d.m_MaoGan[0].m_fSpace = 4, d.m_MaoGan[0].m_fDist = 2, d.m_MaoGan[0].m_fStiff = 20, d.m_MaoGan[0].m_fPreForce = 100;
  d.m_MaoGan[0].m_fOverDig = 0.5f, d.m_MaoGan[0].m_fValue5 = 0;
  d.JIANJU = 4, d.m_bRect = 1, d.m_fRectB = 1.0f, d.m_fRectH = 1.5f, d.m_nGrade = 30, d.m_nBottom = 1;
  HPZ h;
  ASSERT_EQ(h.SetData(&d), 1);
  h.press_num = 2;
  h.press_depth[0] = 0, h.press_above[0] = 0, h.press_below[0] = 0;
  h.press_depth[1] = 10, h.press_above[1] = -1.2f * 100, h.press_below[1] = 0;
  h.elem_len = 0.5f;
  ASSERT_EQ(h.calculate_DTQ(), 1);
  ASSERT_EQ(p.PointNum(), h.node_num);
  for (int i = 0; i < h.node_num; ++i) {
    const auto pt = p.GetPoint(i);
    EXPECT_NEAR(pt.z, h.node[i].depth, 1e-5);
    EXPECT_NEAR(pt.M, (h.node[i].m_above[0] + h.node[i].m_below[0]) / 2, 1e-3 + 1e-5 * std::fabs(pt.M)) << i;
    const float q = std::fabs(h.node[i].q_above[0]) >= std::fabs(h.node[i].q_below[0]) ? h.node[i].q_above[0]
                                                                                        : h.node[i].q_below[0];
    EXPECT_NEAR(pt.V, q, 1e-3 + 1e-5 * std::fabs(q)) << i;
    EXPECT_NEAR(pt.disp, h.node[i].disp[0], 1e-4 + 1e-5 * std::fabs(pt.disp)) << i;
  }
  // The book shows them so: the anchor 2 m down is stretched by the pile moving toward
  // the face, a negative displacement, and pulls with its prestress and that stretch.
  const int a = p.NodeAt(2.0f);
  ASSERT_LT(h.node[a].disp[0], 0.0f);
  WorkFolder wf;
  m.SetFileName("SG");
  m.m_MaoGan[0].m_fYuJiaLi = 100.0f, m.m_MaoGan[0].m_fShuJianJu = 2.0f;
  CKHZ_JiSuan_PinwallZhuang calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  const std::string book = Book(wf.dir.File("SG_VAV.RTF"));
  char line[160];
  std::snprintf(line, sizeof line, "第1道锚索水平拉力 = %.3f(kN)", 100.0f + 20.0f * -h.node[a].disp[0]);
  EXPECT_NE(book.find(line), std::string::npos) << line;
  const auto top = p.GetPoint(0);
  std::snprintf(line, sizeof line, "        1 %10.3f %10.3f %10.3f %10.2f", h.node[0].depth,
                std::fabs(top.M) < 0.001f ? 0 : top.M, std::fabs(top.V) < 0.001f ? 0 : top.V, h.node[0].disp[0]);
  EXPECT_NE(book.find(line), std::string::npos) << line;
  const int slip = p.NodeAt(10.0f);
  std::snprintf(line, sizeof line, "%10.3f %10.3f %10.3f %10.2f", h.node[slip].depth, p.GetPoint(slip).M,
                p.GetPoint(slip).V, h.node[slip].disp[0]);
  EXPECT_NE(book.find(line), std::string::npos) << line;
}

// An anchor's prestress pulls the pile back toward the slide: the pile moves less toward
// the face, and an anchor that the pile does not stretch carries its prestress alone.
TEST(PileForces, AnchorPrestressPullsThePileBackTowardTheSlide) {
  struct Row {
    float thrust, prestress;
  };
  const Row rows[] = {{500, 0}, {500, 400}, {0, 400}};
  float top[3], force[3];
  for (int k = 0; k < 3; ++k) {
    WorkFolder wf;
    CKHZ_PinwallZhuang m = FreePile();
    m.SetFileName("PF");
    m.m_fTuiLi = rows[k].thrust;
    m.m_nMaoGanNum = 1;
    m.m_ZhiCheng[0].m_fJianJu = m.m_MaoGan[0].m_fShuJianJu = 1.0f;
    m.m_ZhiCheng[0].m_fGangDu = m.m_MaoGan[0].m_fShuiPingGangDu = 20.0f;
    m.m_ZhiCheng[0].m_fYuJiaLi = m.m_MaoGan[0].m_fYuJiaLi = rows[k].prestress;
    CKHZ_JiSuan_PinwallZhuang calc;
    ASSERT_EQ(calc.JiSuan(&m), 1) << k;
    force[k] = m.m_MaoGan[0].m_fNeiLi[0];  // the thrust case
    Probe p;
    ASSERT_EQ(p.Case(m, 0), 1) << k;
    top[k] = p.GetPoint(0).disp;
  }
  EXPECT_LT(top[0], 0.0f);
  EXPECT_GT(top[1], top[0]);  // held back by the prestress
  EXPECT_GT(top[2], 0.0f);    // with no thrust the prestress alone draws the top toward the slide
  EXPECT_NEAR(force[2], 400.0f, 1e-3f);
  EXPECT_GT(force[1], 400.0f);
}

TEST(PileRun, DefaultItemWritesItsBookAnchorsAndCaseDrawings) {
  WorkFolder wf;
  CKHZ_PinwallZhuang m;
  m.SetFileName("KHZ");
  m.m_nHuanJing = 2;  // seismic: three cases
  const int env = m.m_nHuanJing, lieDu = m.m_nLieDu;
  CKHZ_JiSuan_PinwallZhuang calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  EXPECT_EQ(m.m_nHuanJing, env);
  EXPECT_EQ(m.m_nLieDu, lieDu);
  const std::string book = Book(wf.dir.File("KHZ_VAV.RTF"));
  for (const char* s : {"抗滑动桩验算", "原始条件:", "InsertDxf=KHZ_VAV_JT.DXF", "第 1 种情况:  滑坡推力作用情况",
                        "第 3 种情况:  库仑土压力(地震情况)", "(一) 桩身内力计算", "计算方法: m 法", "第1道锚索水平拉力",
                        "(二) 桩身配筋计算", "分项(安全)系数 = 1.200"})
    EXPECT_NE(book.find(s), std::string::npos) << s;
  // Each anchor has its force per case, and the anchors were designed on them.
  for (int i = 0; i < m.m_nMaoGanNum; ++i)
    for (int gk = 0; gk < 3; ++gk) EXPECT_GE(m.m_MaoGan[i].m_fNeiLi[gk], m.m_MaoGan[i].m_fYuJiaLi) << i << gk;
  EXPECT_GT(m.m_MaoGan[0].m_fSheJiLi, 0.0f);
  const char* captions[3] = {"桩身承受推力简图(kN/m2)", "全墙的土压力(只有第一破裂面)", "全墙的土压力(只有第一破裂面)"};
  for (int i = 1; i <= 3; ++i) {
    const std::string dxf = wf.dir.File("KHZ_VAV_JG" + std::to_string(i) + ".DXF");
    const std::string text = Book(dxf);
    for (const std::string& s : {std::string(captions[i - 1]), std::string("内力计算结果"), std::string("弯矩(kN-m)"),
                                std::string("土反力(kPa)"), "第 " + std::to_string(i) + " 种情况"})
      EXPECT_NE(text.find(s), std::string::npos) << i << " " << s;
    const suite_test::DxfAudit a = suite_test::AuditDxf(dxf);
    if (a.skipped) continue;
    EXPECT_TRUE(a.Clean()) << a.output;
    EXPECT_GT(a.entities, 20);
  }
}

// The pile's anchors are designed by the 2013 slope code, its safety-factor
// form: whatever form the settings were left in, the design force is the case
// force itself (no load factor) and the steel takes the tensile safety factor.
TEST(PileRun, AnchorDesignFollowsTheSlopeCodeEditionOfThePile) {
  WorkFolder wf;
  CKHZ_PinwallZhuang m;
  m.SetFileName("KA");
  m.m_MaoGanCS.m_nFlag[4] = 0;  // left in the partial-factor form
  m.m_MaoGanCS.m_fGamaQ = 1.35f;
  ASSERT_EQ(static_cast<CDTQ_Base&>(m).m_nGuiFanBan, 1);  // the wall base's switch
  ASSERT_GT(m.m_nMaoGanNum, 0);
  CKHZ_JiSuan_PinwallZhuang calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  EXPECT_EQ(m.m_MaoGanCS.m_nFlag[4], 1);
  const int gk = std::clamp(m.m_nMaoGanGK, 0, 2);
  const pilex::CJP_MaoGanItem& a = m.m_MaoGan[0];
  EXPECT_NEAR(a.m_fSheJiLi, a.m_fNeiLi[gk], 1e-3f * std::max(1.0f, a.m_fNeiLi[gk]));
  // As = Kb N / cos(alpha) / fy, bar kind 2: fy 300 MPa.
  const float N = std::max(a.m_fSheJiLi, 0.0f) / std::cos(a.m_fJiaoDu * 3.14159265f / 180);
  EXPECT_NEAR(a.m_fAsXu, m.m_MaoGanCS.m_fKb * N / 300 * 1000, 1e-3f * a.m_fAsXu + 1e-3f);
}

TEST(PileRun, InvalidDataOrAFailedSolutionStopsWithZeroAndSaysSoInRed) {
  WorkFolder wf;
  struct Row {
    const char* what;
    void (*spoil)(CKHZ_PinwallZhuang&);
  };
  const Row rows[] = {
      {"anchor below the slip surface", [](CKHZ_PinwallZhuang& m) { m.m_ZhiCheng[0].m_fJianJu = m.m_MaoGan[0].m_fShuJianJu = 30; }},
      {"no embedment", [](CKHZ_PinwallZhuang& m) { m.m_fQianRu = 0; }},
      {"zero spacing", [](CKHZ_PinwallZhuang& m) { m.m_fJianJu = 0; }},
      {"negative trapezoid ratio", [](CKHZ_PinwallZhuang& m) { m.m_nTuiLiFenBu = 2, m.m_fQ1Q2 = -1; }},
  };
  for (const Row& r : rows) {
    CKHZ_PinwallZhuang m;
    m.SetFileName("BAD");
    r.spoil(m);
    for (int i = 0; i < 3; ++i) m.m_MaoGan[i].m_fNeiLi[0] = -7;
    CKHZ_JiSuan_PinwallZhuang calc;
    EXPECT_EQ(calc.JiSuan(&m), 0) << r.what;
    EXPECT_EQ(m.m_MaoGan[0].m_fNeiLi[0], -7) << r.what;  // no anchor forces from a run that did not happen
    const std::string book = Book(wf.dir.File("BAD_VAV.RTF"));
    EXPECT_NE(book.find("计算中止"), std::string::npos) << r.what;
    EXPECT_NE(book.find("TextStyle=        255"), std::string::npos) << r.what;
  }
}

// The pile-top anchor is the solution's capping spring, acting at the very top
// from the first stage on; it is no anchor row, so fifteen rows still fit beside it.
TEST(PileCap, TheTopAnchorIsTheCappingSpringOfTheSupportLibrary) {
  struct Row {
    const char* what;
    int anchors;
    float capK;
  };
  const Row rows[] = {{"cap alone", 0, 50.0f}, {"cap and one anchor", 1, 20.0f}, {"cap and fifteen anchors", 15, 10.0f}};
  for (const Row& r : rows) {
    WorkFolder wf;
    CKHZ_PinwallZhuang m = FreePile();
    m.SetFileName("CAP");
    m.m_fMaoSuoK = r.capK;
    m.m_nMaoGanNum = r.anchors;
    for (int i = 0; i < r.anchors; ++i) {
      m.m_ZhiCheng[i].m_fJianJu = m.m_MaoGan[i].m_fShuJianJu = 0.5f;
      m.m_ZhiCheng[i].m_fGangDu = m.m_MaoGan[i].m_fShuiPingGangDu = 20.0f;
      m.m_ZhiCheng[i].m_fYuJiaLi = m.m_MaoGan[i].m_fYuJiaLi = 0;
    }
    CKHZ_JiSuan_PinwallZhuang calc;
    ASSERT_EQ(calc.JiSuan(&m), 1) << r.what;

    // The same pile on the support library by hand, the cap as its capping beam.
    Probe p;
    ASSERT_EQ(p.Case(m, 0), 1) << r.what;
    CPile_ShuJu d;
    d.m_nType = 0, d.m_fDepth = 10, d.m_fQRCD = 6, d.m_fZDBG = 0, d.m_nStoreyNum = 0, d.m_nSurNum = 0;
    d.m_fWaterOut = d.m_fWaterIn = -10000;
    d.m_nSoilNum = 1;
    d.m_Soil[0].m_nType = 0, d.m_Soil[0].m_fThick = 1000, d.m_Soil[0].m_fM = 10, d.m_Soil[0].m_nMethod = 0;
    d.m_nMethod = 0;
    d.m_bCapBeam = 1, d.m_fCapStiff = r.capK;
    d.m_nMaoNum = r.anchors;
    for (int i = 0; i < r.anchors; ++i) {
      d.m_MaoGan[i] = CMaoGan{};
      d.m_MaoGan[i].m_fSpace = 4, d.m_MaoGan[i].m_fDist = 0.5f, d.m_MaoGan[i].m_fStiff = 20;
      d.m_MaoGan[i].m_fOverDig = 0.5f;
    }
    d.JIANJU = 4, d.m_bRect = 1, d.m_fRectB = 1.0f, d.m_fRectH = 1.5f, d.m_nGrade = 30, d.m_nBottom = 1;
    HPZ h;
    ASSERT_EQ(h.SetData(&d), 1) << r.what;
    h.press_num = 2;
    h.press_depth[0] = 0, h.press_above[0] = 0, h.press_below[0] = -1.2f * 50;
    h.press_depth[1] = 10, h.press_above[1] = -1.2f * 50, h.press_below[1] = 0;
    h.elem_len = 0.5f;
    ASSERT_EQ(h.calculate_DTQ(), 1) << r.what;
    ASSERT_EQ(p.PointNum(), h.node_num) << r.what;
    for (int i = 0; i < h.node_num; ++i)
      ASSERT_NEAR(p.GetPoint(i).disp, h.node[i].disp[0], 1e-3f + 1e-4f * std::fabs(h.node[i].disp[0])) << r.what << i;

    // MN/m times mm: the cap's pull in kN.
    char line[96];
    std::snprintf(line, sizeof line, "桩顶锚索水平拉力 = %.3f(kN)", r.capK * -h.node[0].disp[0]);
    const std::string book = Book(wf.dir.File("CAP_VAV.RTF"));
    EXPECT_NE(book.find(line), std::string::npos) << r.what << " " << line;
    if (r.anchors == 15) {
      EXPECT_NE(book.find("第15道锚索水平拉力"), std::string::npos);
    }
  }
}

TEST(PileRun, WaterParagraphOnlyInTheEarthPressureCasesOfASubmergedSite) {
  WorkFolder wf;
  CKHZ_PinwallZhuang m;
  m.SetFileName("SW");
  m.m_nHuanJing = 1;
  m.m_fShuiWei_Nei = -4, m.m_fShuiWei_Wai = -6;
  CKHZ_JiSuan_PinwallZhuang calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  const std::string book = Book(wf.dir.File("SW_VAV.RTF"));
  const size_t first = book.find("[水压力计算]"), second = book.find("第 2 种情况");
  ASSERT_NE(first, std::string::npos);
  EXPECT_GT(first, second);
  EXPECT_EQ(book.find("[水压力计算]", first + 1), std::string::npos);
}

// The red reference lines of the soil-reaction diagram: the passive pressure
// of the ground in front, from the slip surface down, with or without the
// cover's weight on it; nothing above the slip surface.
TEST(CaseDrawings, PassiveReferenceStartsFromTheCoverOrFromZero) {
  for (const int cover : {0, 1}) {
    CKHZ_PinwallZhuang m = FreePile();
    m.m_fHuaTuHou = 3, m.m_fFuTuGama = 20, m.m_nCanKaoXianFuTu = cover;
    m.m_fFai[0] = 30, m.m_fBeiDongXiShu[0] = 0.8f, m.m_fTuCengGama[0] = 19;
    Probe p;
    ASSERT_EQ(p.Case(m, 0), 1);
    std::vector<float> up(1000), low(1000);
    p.PassiveReference(&m, up.data(), low.data());
    const float Kp = 3.0f;  // tan²(45° + 15°)
    const int slip = p.NodeAt(10.0f);
    // Just below the slip surface: the cover's weight, or nothing, times Kp and the layer's factor.
    const float expect = cover ? -(20 * 3 + 19 * 0.001f) * Kp * 0.8f : -19 * 0.001f * Kp * 0.8f;
    EXPECT_NEAR(low[slip], expect, 0.01f + 1e-3f * std::fabs(expect)) << cover;
    EXPECT_EQ(up[slip], 0.0f) << cover;
    EXPECT_EQ(low[p.NodeAt(5.0f)], 0.0f) << cover;
    // Five metres below it, five metres more of the layer.
    const int deep = p.NodeAt(15.0f);
    const float d = cover ? -(20 * 3 + 19 * (5 - 0.001f)) * Kp * 0.8f : -19 * (5 - 0.001f) * Kp * 0.8f;
    EXPECT_NEAR(low[deep], d, 0.01f + 1e-3f * std::fabs(d)) << cover;
  }
}

TEST(CaseDrawings, SoilReactionDiagramWithoutACanvasDrawsNothing) {
  const float z[2] = {0, -1}, r[2] = {1, 2};
  VAV_Draw_TuFanLi(nullptr, 15000, -8000, 2, z, r, r, r, r, "土反力(kPa)");  // must not touch a canvas
  Probe p;
  EXPECT_EQ(p.Draw_TuYaLi_QuXian2_New(nullptr, 0, 0, 1), 0);
}

TEST(PileBars, RoundPileOverLimitMessagesAreWrittenInRed) {
  WorkFolder wf;
  CKHZ_PinwallZhuang m = FreePile();
  m.SetFileName("RND");
  m.m_nJieMian = 0;
  m.m_fZhuangJing = 0.6f;  // far too thin for 12 000 kN·m
  m.m_fTuiLi = 5000;
  CKHZ_JiSuan_PinwallZhuang calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  const std::string book = Book(wf.dir.File("RND_VAV.RTF"));
  EXPECT_NE(book.find("全部纵筋"), std::string::npos);
  EXPECT_NE(book.find("TextStyle=        255"), std::string::npos);
}

// The stirrups of a rectangular pile carry the shear beyond the concrete's
// 0.7 ft b h0, one set every spacing s: Asv = (V - 0.7 ft b h0) s / (fyv h0),
// and no less than the least ratio 0.24 ft / fyv over b s.
TEST(PileBars, StirrupsCarryTheShearBeyondTheConcrete) {
  WorkFolder wf;
  CKHZ_PinwallZhuang m = FreePile();
  m.SetFileName("SHR");
  m.m_nJieMian = 1;
  m.m_fTuiLi = 250;
  CKHZ_JiSuan_PinwallZhuang calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  const std::string book = Book(wf.dir.File("SHR_VAV.RTF"));
  const size_t vAt = book.find("最 大  剪 力 = ");
  ASSERT_NE(vAt, std::string::npos);
  const double Vmax = std::atof(book.c_str() + vAt + std::string("最 大  剪 力 = ").size());
  // The largest value of the stirrup column of the bar table.
  const size_t table = book.find("箍筋\n", book.find("(二) 桩身配筋计算"));
  ASSERT_NE(table, std::string::npos);
  double largest = 0;
  std::istringstream rows(book.substr(book.find('\n', book.find('\n', table) + 1) + 1));
  for (std::string line; std::getline(rows, line);) {
    std::istringstream row(line);
    double point, z, face, back, asv;
    if (!(row >> point >> z >> face >> back >> asv)) break;
    largest = std::max(largest, asv);
  }
  PJ_BEAM beam;
  const int cover = static_cast<int>(m.m_fZhuangBaoHu);
  beam.Ini(m.m_nZhuangHNT, m.m_nZhuangZongJin, m.m_nZhuangGuJin, 0, cover, cover, BEAM_ORDINARY, 1, 1);
  const double b = m.m_fZhuangKuan * 1000, s = m.m_fGuJinJianJu;
  beam.set_value(1e6f, 1e3f, 0, static_cast<float>(b), m.m_fZhuangGao * 1000, 1, 1.2f, 0, 2, 1.0f);
  const double h0 = beam.m_fh0, ft = beam.m_fft, fyv = beam.m_ffyv, Vc = 0.7 * ft * b * h0 / 1000;
  ASSERT_GT(Vmax, 1.1 * Vc) << "the thrust needs stirrups by calculation";
  const double asv = std::max((Vmax - Vc) * 1000 / (fyv * h0), 0.24 * ft / fyv * b) * s;
  EXPECT_NEAR(largest, asv, 0.005 * asv + 1) << "Vmax " << Vmax << " kN, Vc " << Vc << " kN";
}

// The earth-pressure cases draw the wedge of their Coulomb solution: its trial
// curve, the rupture plane behind the back and the force polygon closing on the
// Ea found; the thrust case draws only its load.
TEST(CaseDrawings, EarthPressureCasesDrawTheirWedgeAndPolygon) {
  WorkFolder wf;
  CKHZ_PinwallZhuang pile;
  pile.SetFileName("KW");
  CKHZ_JiSuan_PinwallZhuang pileCalc;
  ASSERT_EQ(pileCalc.JiSuan(&pile), 1);
  CKHZ_ZhuangBan plate;
  plate.SetFileName("PW");
  CKHZ_JiSuan_ZhuangBan plateCalc;
  ASSERT_EQ(plateCalc.JiSuan(&plate), 1);
  struct Row {
    std::string file;
    float Ea;  // of the last case, the one drawn in JG2
  };
  const Row rows[] = {{"KW_VAV_JG", pileCalc.m_fEa}, {"PW_ZBKHZ_JG", plateCalc.m_fEa}};
  for (const Row& r : rows) {
    const std::string thrust = Book(wf.dir.File(r.file + "1.DXF")), earth = Book(wf.dir.File(r.file + "2.DXF"));
    ASSERT_GT(r.Ea, 1.0f) << r.file;
    char ea[40];
    std::snprintf(ea, sizeof ea, "Ea=%.4f", r.Ea);
    for (const char* s : {"第一破裂角(度)", "Ea白Ex红Ey黄(kN)", "G=", "R=", static_cast<const char*>(ea),
                          "全墙的土压力(只有第一破裂面)"})
      EXPECT_NE(earth.find(s), std::string::npos) << r.file << " " << s;
    for (const char* s : {"第一破裂角(度)", "G=", "Ea=", "破裂面)"})
      EXPECT_EQ(thrust.find(s), std::string::npos) << r.file << " " << s;
    EXPECT_NE(thrust.find("桩身承受推力简图(kN/m2)"), std::string::npos) << r.file;
  }
  // The plate wall's distribution is the retaining walls' diagram in both cases.
  for (int i = 1; i <= 2; ++i)
    EXPECT_NE(Book(wf.dir.File("PW_ZBKHZ_JG" + std::to_string(i) + ".DXF")).find("分布土压力(kPa)"),
              std::string::npos)
        << i;
}

// ---------------------------------------------------------------- pile-plate wall

TEST(PlateWall, PlatesStackFromTheTopAndStopAtTheSlipSurface) {
  struct Row {
    int n2;
    int done;
    float z1, z2;
  };
  const Row rows[] = {{8, 3, 4.8f, 9.6f}, {10, 2, 4.8f, 9.9996f}};
  for (const Row& r : rows) {
    WorkFolder wf;
    CKHZ_ZhuangBan m;
    m.SetFileName("ZB");
    m.m_nBanNum = 3;
    m.m_nBanShu[1] = r.n2;
    CKHZ_JiSuan_ZhuangBan calc;
    ASSERT_EQ(calc.JiSuan(&m), 1);
    ASSERT_EQ(calc.m_nBanDone, r.done);
    EXPECT_NEAR(calc.m_fBanZ[0], r.z1, 1e-4);
    EXPECT_NEAR(calc.m_fBanZ[1], r.z2, 1e-4);
    // Simply supported between two piles: M = p s^2 / 8 per metre, times the plate height.
    EXPECT_NEAR(calc.m_fBanM[1], calc.m_fBanP[1] * 16 / 8 * 0.6f, 1e-3);
    EXPECT_GT(calc.m_fBanAs[1], 0.0f);
    const std::string book = Book(wf.dir.File("ZB_ZBKHZ.RTF"));
    for (const char* s : {"桩板式抗滑挡土墙验算", "(三) 挡土板内力配筋计算", "第 2 种情况:  库仑土压力(一般情况)"})
      EXPECT_NE(book.find(s), std::string::npos) << s;
    for (int i = 1; i <= 2; ++i) {
      const suite_test::DxfAudit a = suite_test::AuditDxf(wf.dir.File("ZB_ZBKHZ_JG" + std::to_string(i) + ".DXF"));
      if (!a.skipped) {
        EXPECT_TRUE(a.Clean()) << a.output;
      }
    }
  }
}

// The plate wall's top-anchor line gives the force its spring took in the
// solution of the thrust case, pulling or (under a thrust from the face) pushing.
TEST(PlateWall, TopAnchorLineIsTheSpringForceWithItsSign) {
  struct ZProbe : CKHZ_JiSuan_ZhuangBan {
    int Case(CKHZ_ZhuangBan& m, int code) {
      m_pModel = &m;
      return JiSuan_OneZuhe(code, 0);
    }
  };
  for (const float E : {500.0f, -500.0f}) {
    WorkFolder wf;
    CKHZ_ZhuangBan m;
    m.SetFileName("ZK");
    m.m_fMaoSuoK = 30.0f;
    m.m_fTuiLi = E;
    CKHZ_JiSuan_ZhuangBan calc;
    ASSERT_EQ(calc.JiSuan(&m), 1) << E;
    ZProbe p;
    ASSERT_EQ(p.Case(m, 0), 1) << E;
    ASSERT_NEAR(p.GetPoint(0).z, 0.0f, 1e-6f);
    // A thrust from behind moves the top toward the face (negative) and stretches the spring.
    const float u = p.GetPoint(0).disp;
    EXPECT_EQ(u < 0, E > 0) << E;
    // The thrust case comes first in the book.
    const std::string book = Book(wf.dir.File("ZK_ZBKHZ.RTF"));
    const char* label = "    锚索水平拉力 = ";
    const size_t at = book.find(label);
    ASSERT_NE(at, std::string::npos) << E;
    EXPECT_NEAR(std::strtof(book.c_str() + at + std::strlen(label), nullptr), -30.0f * u, 1e-3f + 1e-4f * std::fabs(30.0f * u))
        << E;
  }
}

// The table counts a move toward the face negative, as the solution does; the maximum line
// gives the largest move as the anchors feel it, positive toward the face.
TEST(PileBooks, DisplacementMaximumIsTheMoveTowardTheFace) {
  struct ZProbe : CKHZ_JiSuan_ZhuangBan {
    int Case(CKHZ_ZhuangBan& m, int code) {
      m_pModel = &m;
      return JiSuan_OneZuhe(code, 0);
    }
  };
  struct Row {
    bool plate;
    float E;
  } rows[] = {{false, 500.0f}, {true, 500.0f}, {true, -500.0f}};
  for (const Row& r : rows) {
    WorkFolder wf;
    std::string book;
    std::vector<float> disp;
    if (r.plate) {
      CKHZ_ZhuangBan m;
      m.SetFileName("ZK");
      m.m_fTuiLi = r.E;
      CKHZ_JiSuan_ZhuangBan calc;
      ASSERT_EQ(calc.JiSuan(&m), 1) << r.E;
      book = Book(wf.dir.File("ZK_ZBKHZ.RTF"));
      ZProbe p;
      ASSERT_EQ(p.Case(m, 0), 1) << r.E;
      for (int i = 0; i < p.PointNum(); ++i) disp.push_back(p.GetPoint(i).disp);
    } else {
      CKHZ_PinwallZhuang m = FreePile();
      m.SetFileName("SG");
      m.m_fTuiLi = r.E;
      CKHZ_JiSuan_PinwallZhuang calc;
      ASSERT_EQ(calc.JiSuan(&m), 1) << r.E;
      book = Book(wf.dir.File("SG_VAV.RTF"));
      Probe p;
      ASSERT_EQ(p.Case(m, 0), 1) << r.E;
      for (int i = 0; i < p.PointNum(); ++i) disp.push_back(p.GetPoint(i).disp);
    }
    ASSERT_FALSE(disp.empty()) << r.plate << " " << r.E;
    // A thrust from behind pushes the pile toward the face: negative in the table.
    EXPECT_EQ(disp[0] < 0, r.E > 0) << r.plate << " " << r.E;
    float largest = 0;
    for (const float u : disp)
      if (std::fabs(u) > std::fabs(largest)) largest = u;
    ASSERT_GT(std::fabs(largest), 1.0f) << r.plate << " " << r.E;
    char line[120];
    std::snprintf(line, sizeof line, "%s = %.0f(mm)", r.plate ? "桩 顶  位 移" : "最 大  位 移", -largest);
    // The thrust case comes first in the book.
    const size_t at = book.find(r.plate ? "桩 顶  位 移" : "最 大  位 移");
    ASSERT_NE(at, std::string::npos) << r.plate << " " << r.E;
    EXPECT_EQ(book.compare(at, std::strlen(line), line), 0)
        << line << "\n" << book.substr(at, std::strlen(line)) << " " << r.plate << " " << r.E;
  }
}

TEST(PlateWall, LayerWeightsDoNotChangeTheForces) {
  WorkFolder wf;
  float top[2];
  for (int k = 0; k < 2; ++k) {
    CKHZ_ZhuangBan m;
    m.SetFileName("ZW");
    m.m_fTuCengGama[0] = k == 0 ? 18.0f : 25.0f;
    CKHZ_JiSuan_ZhuangBan calc;
    ASSERT_EQ(calc.JiSuan(&m), 1);
    top[k] = calc.GetPoint(0).disp;
  }
  EXPECT_FLOAT_EQ(top[0], top[1]);
}

}  // namespace
