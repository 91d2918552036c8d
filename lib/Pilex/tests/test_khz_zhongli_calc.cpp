// The gravity anti-slide wall calculation: allowable masonry stresses, the
// forces and checks of the default wall under the slide's thrust against a
// hand calculation, water on a submerged site, the book and the drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "pilex/khz_zhongli_jisuan.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"
#include "pilex_fixtures.h"

namespace {

using pilex_test::Book;
using pilex_test::WorkFolder;

struct Calc : CKHZ_JiSuan_ZhongLi {
  // Case 0 of the wall without book, as the run sets it up.
  void Case0(CKHZ_ZhongLi& m) {
    m_pQiang = &m;
    Set_RongXuXiShu(&m, 0, 0, 0);
    Set_RongXuYingLi(&m);
    Cal_TuYaLi(0, -1, &m);
  }
};

TEST(GravityAntiSlide, AllowableMasonryStressesByStandard) {
  struct Row {
    int standard, kind, mortar, stone;
    float ya, jian, la, wanla;
  };
  const Row rows[] = {
      {BZ_TIELU, 5, 3, 0, 4100, 230, 230, 230},
      {BZ_GONGLU, 1, 0, 0, 3100, 110, 150, 160},
      {BZ_GONGLU, 0, 4, 3, 500, 40, 60, 60},
      {BZ_TONGYONG, 0, 0, 0, 2100, 110, 150, 280},  // the model's own values
  };
  for (const Row& r : rows) {
    CKHZ_ZhongLi m;
    m.m_nBiaoZhun = r.standard;
    m.m_nQiTi_TL = m.m_nQiTi_GL = r.kind;
    m.m_nShaJiang_TL = m.m_nShaJiang_GL = r.mortar;
    m.m_nShiLiao_GL = r.stone;
    Calc c;
    c.Set_RongXuYingLi(&m);
    EXPECT_FLOAT_EQ(c.m_fYa, r.ya) << r.standard;
    EXPECT_FLOAT_EQ(c.m_fJian, r.jian) << r.standard;
    EXPECT_FLOAT_EQ(c.m_fLa, r.la) << r.standard;
    EXPECT_FLOAT_EQ(c.m_fWanLa, r.wanla) << r.standard;
  }
}

// Default wall, thrust 100 kN/m horizontal at 4 m below the top, dry, mu = mu2 = 0.5:
// by hand Mo = 100 x 2.5, Mr = W (xW - xt), and on the 0.2:1 base Wn, En, R, T.
TEST(GravityAntiSlide, DefaultWallUnderTheThrustMatchesTheHandCalculation) {
  CKHZ_ZhongLi m;
  m.m_fJiDiMoCa = 0.5f, m.m_fMoCa_DiJi = 0.5f, m.m_fDiJi_Gama = 18;
  Calc c;
  c.Case0(m);
  CKHZ_ZhongLi a = m;
  ASSERT_EQ(c.QingFu_YanSuan(&a), 1);
  EXPECT_NEAR(c.m_fMo, 250.0f, 0.01f);
  EXPECT_NEAR(c.m_fMr, 1746.68f, 0.5f);
  EXPECT_NEAR(c.m_fK0_, 6.987f, 0.003f);
  CKHZ_ZhongLi b = m;
  EXPECT_EQ(c.HuaYi_YanSuan(&b), 1);
  EXPECT_NEAR(c.m_fWn, 553.19f, 0.2f);
  EXPECT_NEAR(c.m_fEn, 19.61f, 0.02f);
  EXPECT_NEAR(c.m_fR, 286.40f, 0.1f);
  EXPECT_NEAR(c.m_fT, -12.58f, 0.05f);  // the inclined base holds the wall: guarded to pass
  EXPECT_NEAR(c.m_fKc2, 3.103f, 0.003f);
  CKHZ_ZhongLi d = m;
  c.DiJi_YanSuan(&d);
  EXPECT_NEAR(c.m_fN, 572.80f, 0.2f);
  EXPECT_NEAR(c.m_fM, 1496.68f, 0.5f);
  EXPECT_NEAR(c.m_fBw, 5.7098f, 1e-3f);
  EXPECT_NEAR(c.m_fE0, 0.2420f, 1e-3f);
  EXPECT_NEAR(c.m_fSigmaToe, 125.83f, 0.1f);
  EXPECT_NEAR(c.m_fSigmaHeel, 74.81f, 0.1f);
}

// A sliding force of nothing or less holds the wall: the factor is the resistance
// over the guard of 0.00001 and the check passes (the default wall's inclined base
// gives -12.58 kN; no thrust on a level base gives 0).
TEST(GravityAntiSlide, AWallNothingPushesAlongItsBasePassesOnTheGuardedFactor) {
  WorkFolder wf;
  struct Row {
    const char* what;
    float thrust, slope;
    bool ground;  // the inclined base also checks the ground below
  };
  const Row rows[] = {{"inclined base holds it", 100, 0.2f, true}, {"no thrust, level base", 0, 0, false}};
  for (const Row& r : rows) {
    CKHZ_ZhongLi m;
    m.SetFileName("ZK");
    m.m_fTuiLi = r.thrust, m.m_fDiPo = r.slope;
    CKHZ_JiSuan_ZhongLi calc;
    ASSERT_EQ(calc.JiSuan(&m), 1) << r.what;
    const std::string book = Book(wf.dir.File("ZK_ZLKHZ.RTF"));
    const size_t sliding = book.find("滑移力= ");
    ASSERT_NE(sliding, std::string::npos) << r.what;
    float T = 1, R = 0, Kc = 0;
    ASSERT_EQ(std::sscanf(book.c_str() + sliding, "滑移力= %f(kN)  抗滑力= %f(kN)", &T, &R), 2) << r.what;
    EXPECT_LE(T, 0.0f) << r.what;
    const char* pass = "    滑移验算满足: Kc =  ";
    const size_t verdict = book.find(pass, sliding);
    ASSERT_NE(verdict, std::string::npos) << r.what << book.substr(sliding, 400);
    ASSERT_EQ(std::sscanf(book.c_str() + verdict + std::strlen(pass), "%f", &Kc), 1) << r.what;
    EXPECT_NEAR(Kc, R / 0.00001f, R / 0.00001f * 1e-4f) << r.what;
    EXPECT_EQ(book.find("滑移力为负值"), std::string::npos) << r.what;
    if (r.ground) {
      EXPECT_LT(verdict, book.find("地基土摩擦系数", sliding)) << r.what;
      EXPECT_NE(book.find("地基土层水平向: 滑移验算满足: Kc2 =  3.10"), std::string::npos) << r.what;
    }
  }
}

// Behind a back battered into a level fill the soil wedge between the back and
// the second plane, a triangle from the heel up to the ground, rests on the wall
// behind the back, not beyond the heel: with the plane the engine finds (4 m, 0.7,
// 30 degrees of friction in the fill and on the back), and with one set at 20 degrees.
TEST(GravityAntiSlide, TheWedgeOfTheSecondPlaneRestsOnTheBack) {
  struct Row {
    float H, top, n, fai, delta, gama, plane;  // plane 0: as the engine finds it
  };
  for (const Row& r : {Row{4, 2.5f, 0.7f, 30, 30, 18, 0}, Row{6.5f, 1.5f, 0.6f, 35, 17.5f, 19, 20}}) {
    CKHZ_ZhongLi m;
    m.m_fH = r.H, m.m_fDingKuan = r.top, m.m_fBeiPo = r.n, m.m_nTaiJie = 0, m.m_fDiPo = 0, m.m_nTuSun = 0;
    m.m_fTianTu_Fai = r.fai, m.m_fQiangBei_Delta = r.delta, m.m_fTianTu_Gama = r.gama;
    m.m_nPoXianNum = 1, m.m_PoXian[0].m_fDx = 50, m.m_PoXian[0].m_fDy = 0;
    Calc c;
    c.m_pQiang = &m;
    c.Set_RongXuXiShu(&m, 0, 0, 0);
    c.m_nGongKuang = 1;
    ASSERT_EQ(c.Cal_TuYaLi(1, -1, &m), 1);
    if (r.plane > 0) c.m_bDiErPoLieMian = 1, c.m_fSita2 = r.plane * 3.14159265f / 180;
    ASSERT_EQ(c.m_bDiErPoLieMian, 1) << r.H;
    ASSERT_LT(c.m_fSita2, std::atan(r.n)) << r.H;
    c.LiXi_JiSuan(&m, nullptr);
    // The triangle (0, 0), (d (n - tan t2), 0), (d n, -d) from the back-top corner.
    const float d = r.H, w = d * (r.n - std::tan(c.m_fSita2));
    EXPECT_NEAR(c.m_fTuXie, r.gama * 0.5f * d * w, 0.05f) << r.H;
    EXPECT_NEAR(c.m_fDingZai, c.m_fTuXie, 1e-3f) << r.H;  // no slope start, so no soil on the top itself
    EXPECT_NEAR(c.m_fDingZaiX, r.top + (w + d * r.n) / 3, 0.01f) << r.H;
    EXPECT_NEAR(c.m_fDingZaiY, -d / 3, 0.01f) << r.H;
    EXPECT_NEAR(c.m_fTuXieX, c.m_fDingZaiX, 1e-4f) << r.H;
    EXPECT_NEAR(c.m_fTuXieY, c.m_fDingZaiY, 1e-4f) << r.H;
    // Without the plane there is no wedge.
    c.m_bDiErPoLieMian = 0;
    c.LiXi_JiSuan(&m, nullptr);
    EXPECT_EQ(c.m_fTuXie, 0.0f) << r.H;
    EXPECT_EQ(c.m_fTuXieX, 0.0f) << r.H;
    EXPECT_EQ(c.m_fTuXieY, 0.0f) << r.H;
  }
}

// On a base slab the wall turns about the slab toe and presses through the slab.
TEST(GravityAntiSlide, BaseSlabMovesTheTurningPointAndAddsItsWeight) {
  CKHZ_ZhongLi m;
  m.m_nJiChuLeiXing = 1;  // slab 0.8 m overhang, root 0.6 m, end 0.45 m, 23 kN/m3
  m.Check_XieTiaoXing();  // a slab takes a level base
  Calc c;
  c.Case0(m);
  CKHZ_ZhongLi a = m;
  c.QingFu_YanSuan(&a);
  EXPECT_NEAR(c.m_fMo, 100 * (0.6f + 6.5f - 4.0f), 0.01f);
  EXPECT_NEAR(c.m_fWj, 23 * (0.6f * c.m_fB + 0.8f * (0.6f + 0.45f) / 2), 0.01f);
  EXPECT_NEAR(c.m_fMr, (c.m_fXw - c.m_fXt + 0.8f) * c.m_fW + (c.m_fXj + 0.8f) * c.m_fWj, 0.05f);
  CKHZ_ZhongLi d = m;
  c.DiJi_YanSuan(&d);
  EXPECT_NEAR(c.m_fN, c.m_fW + c.m_fWj, 0.01f);
  EXPECT_NEAR(c.m_fBw, 0.8f + c.m_fB, 1e-4f);
  CKHZ_ZhongLi j = m;
  EXPECT_EQ(c.JiChu_YanSuan(&j), 1);
  EXPECT_GT(c.m_fDiBanAs, 0.0f);

  WorkFolder wf;
  const suite_test::TempDir& dir = wf.dir;
  for (int design = 0; design < 2; ++design) {
    CKHZ_ZhongLi w;
    w.SetFileName("ZB");
    w.m_nJiChuLeiXing = 1, w.m_nJiSuanMuBiao = design;
    CKHZ_JiSuan_ZhongLi run;
    EXPECT_EQ(run.JiSuan(&w), 1) << design;
    const std::string book = Book(dir.File("ZB_ZLKHZ.RTF"));
    for (const char* t : {"基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性", "(四) 基础强度验算", "钢筋面积:"})
      EXPECT_NE(book.find(t), std::string::npos) << t;
  }
}

TEST(GravityAntiSlide, StepsOfTheFoundationFollowTheCrossSlope) {
  CKHZ_ZhongLi m;
  m.m_nJiChuLeiXing = 2;
  m.m_nTaiJie = 0, m.m_fMianPo = 0, m.m_fBeiPo = 0, m.m_fDingKuan = 3;  // a 3 m base
  m.m_fHengPoJiao = 20;
  CDTQJc_TaiJie& t = m.m_JcTaiJie;
  t.m_fD1 = 0.5f, t.m_fJinBian = 0.5f, t.m_fD2 = 0.3f, t.m_fJiXiongPoDu = 0.2f, t.m_nMaoGanNum = 0;
  m.Check_XieTiaoXing();
  Calc c;
  c.m_pQiang = &m;
  ASSERT_EQ(c.Cal_TaiJieChiCun(), 1);
  // tan 20 x 3.7 / (1 - 0.2 tan 20) = 1.452 m, to 1.5 m: one step; the foundation is 3 + 0.5 + 0.3 wide.
  ASSERT_EQ(t.m_nJieShu, 1);
  EXPECT_FLOAT_EQ(t.m_fH[0], 1.5f);
  EXPECT_NEAR(t.m_fB[0], 3.0f + 0.5f + t.m_fZhongBian + 0.2f * 1.5f, 1e-4f);
}

TEST(GravityAntiSlide, SteppedFoundationAndAnchorPilesCheckWhatTheyCan) {
  WorkFolder wf;
  const suite_test::TempDir& dir = wf.dir;
  struct Row {
    int type;
    std::vector<const char*> has, hasNot;
  };
  const Row rows[] = {
      {2, {"不验算滑移稳定性", "最下一阶台阶宽度验算", "各道锚杆的抗拔力计算", "只验算基础底的偏心距"}, {"地基承载力验算", "滑移验算满足"}},
      {4, {"锚杆增加的竖向压力", "单根锚杆的设计抗拔力", "锚桩式基础，只验算基础底的偏心距"}, {"地基承载力验算"}},
  };
  for (const Row& r : rows) {
    CKHZ_ZhongLi m;
    m.SetFileName("ZF");
    m.m_nJiChuLeiXing = r.type;
    CKHZ_JiSuan_ZhongLi calc;
    EXPECT_EQ(calc.JiSuan(&m), 1) << r.type;
    const std::string book = Book(dir.File("ZF_ZLKHZ.RTF"));
    for (const char* t : r.has) EXPECT_NE(book.find(t), std::string::npos) << r.type << " " << t;
    for (const char* t : r.hasNot) EXPECT_EQ(book.find(t), std::string::npos) << r.type << " " << t;
  }
  // The design re-sizes the steps with every top-width step and ends within its rounds.
  CKHZ_ZhongLi d;
  d.SetFileName("ZG");
  d.m_nJiChuLeiXing = 2, d.m_nJiSuanMuBiao = 1, d.m_fHengPoJiao = 20;
  CKHZ_JiSuan_ZhongLi design;
  EXPECT_EQ(design.JiSuan(&d), 1);
  EXPECT_GE(d.m_JcTaiJie.m_nJieShu, 1);
  EXPECT_NE(Book(dir.File("ZG_ZLKHZ.RTF")).find("最下一阶台阶宽度验算满足"), std::string::npos);
}

TEST(GravityAntiSlide, DefaultItemWritesItsBookAndCaseDrawings) {
  WorkFolder wf;
  const suite_test::TempDir& dir = wf.dir;
  CKHZ_ZhongLi m;
  m.SetFileName("ZL");
  m.m_nHuanJing = 3;  // seismic and submerged: three cases, water in each
  m.m_nLieDu = 2;
  m.m_fShuiWei_Nei = -3, m.m_fShuiWei_Wai = -5;
  CKHZ_JiSuan_ZhongLi calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  const std::string book = Book(dir.File("ZL_ZLKHZ.RTF"));
  for (const char* s : {"重力式抗滑挡土墙验算", "InsertDxf=ZL_ZLKHZ_JT.DXF", "墙身尺寸", "[墙身所受滑坡推力]",
                        "第 3 种情况:  库仑土压力(地震情况)", "(一) 滑动稳定性验算", "(二) 倾覆稳定性验算",
                        "(三) 地基应力及偏心距验算", "(五) 墙底截面强度验算", "(六) 台顶截面强度验算", "全墙地震力"})
    EXPECT_NE(book.find(s), std::string::npos) << s;
  // The water on the wall in all three cases, the thrust case among them.
  size_t n = 0;
  for (size_t p = book.find("墙背坡侧:"); p != std::string::npos; p = book.find("墙背坡侧:", p + 1)) ++n;
  EXPECT_GE(n, 3u);
  EXPECT_LT(book.find("墙背坡侧:"), book.find("第 2 种情况"));
  // The thrust case shows the thrust at its point; the pressure cases the whole wall and the part above the step.
  const std::string jg1 = Book(dir.File("ZL_ZLKHZ_JG1.DXF")), jg2 = Book(dir.File("ZL_ZLKHZ_JG2.DXF"));
  EXPECT_NE(jg1.find("100.000"), std::string::npos);
  EXPECT_NE(jg1.find("第 1 种情况: 滑坡推力作用情况"), std::string::npos);
  EXPECT_NE(jg2.find("全墙的土压力("), std::string::npos);
  EXPECT_NE(jg2.find("扩展台阶以上的土压力("), std::string::npos);
  // The book names the sketch; the program draws it after the run, the calculation does not.
  EXPECT_FALSE(std::filesystem::exists(dir.File("ZL_ZLKHZ_JT.DXF")));
  for (int i = 1; i <= 3; ++i) {
    const std::string f = "ZL_ZLKHZ_JG" + std::to_string(i) + ".DXF";
    const suite_test::DxfAudit a = suite_test::AuditDxf(dir.File(f));
    if (a.skipped) continue;
    EXPECT_TRUE(a.Clean()) << f << a.output;
  }
}

// Each earth-pressure figure shows the wedge that governs its level: the trial
// curve of the plane, the rupture planes behind the back and the force polygon.
TEST(GravityAntiSlide, EarthPressureFiguresDrawTheGoverningWedge) {
  WorkFolder wf;
  CKHZ_ZhongLi m;
  m.SetFileName("ZW");
  CKHZ_JiSuan_ZhongLi calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  const std::string earth = Book(wf.dir.File("ZW_ZLKHZ_JG2.DXF"));
  for (const char* s : {"Ea白Ex红Ey黄(kN)", "G=", "R=", "Ea=", "Ex=", "分布土压力(kPa)"})
    EXPECT_NE(earth.find(s), std::string::npos) << s;
  // Whole wall and the part above the step: two figures, two polygons.
  size_t polygons = 0;
  for (size_t p = earth.find("G="); p != std::string::npos; p = earth.find("G=", p + 1)) ++polygons;
  EXPECT_EQ(polygons, 2u);
  EXPECT_EQ(Book(wf.dir.File("ZW_ZLKHZ_JG1.DXF")).find("G="), std::string::npos);
}

// Outside a run there is no case drawing to draw into: both figures say so.
TEST(GravityAntiSlide, FiguresWithoutACanvasDrawNothing) {
  CKHZ_ZhongLi g;
  CKHZ_JiSuan_ZhongLi gc;
  EXPECT_EQ(gc.Draw_TuiLi(&g), 0);
  EXPECT_EQ(gc.Draw_TuYaLi_Tu(&g, 0, "全墙的土压力"), 0);
  CKHZ_YuYingLi y;
  CKHZ_JiSuan_YuYingLi yc;
  EXPECT_EQ(yc.Draw_TuiLi(&y), 0);
  EXPECT_EQ(yc.Draw_TuYaLi_Tu(&y, 1, "扩展台阶以上的土压力"), 0);
}

// A wall on a foundation takes its water and its earthquake with the foundation,
// and its book says so in the force lines.
TEST(GravityAntiSlide, ForceLinesNameTheFoundationWhenThereIsOne) {
  WorkFolder wf;
  struct Row {
    int type;
    const char *water, *quake;
  };
  const Row rows[] = {{0, "      墙 底 面:", "    全墙地震力="},
                      {1, "      整个基础:", "    全墙(包括基础)地震力="},
                      {2, "      整个基础:", "    全墙(包括基础)地震力="},
                      {3, "      墙 底 面:", "    全墙地震力="},
                      {4, "      整个基础:", "    全墙(包括基础)地震力="}};
  for (const Row& r : rows) {
    CKHZ_ZhongLi m;
    m.SetFileName("ZQ");
    m.m_nJiChuLeiXing = r.type;
    m.m_nHuanJing = 3, m.m_nLieDu = 2;
    m.m_fShuiWei_Nei = -3, m.m_fShuiWei_Wai = -5;
    CKHZ_JiSuan_ZhongLi calc;
    calc.JiSuan(&m);
    const std::string book = Book(wf.dir.File("ZQ_ZLKHZ.RTF"));
    EXPECT_NE(book.find(r.water), std::string::npos) << r.type;
    EXPECT_NE(book.find(r.quake), std::string::npos) << r.type;
    const bool founded = r.type == 1 || r.type == 2 || r.type == 4;
    EXPECT_EQ(book.find(founded ? "      墙 底 面:" : "      整个基础:"), std::string::npos) << r.type;
    EXPECT_EQ(book.find(founded ? "    全墙地震力=" : "    全墙(包括基础)地震力="), std::string::npos) << r.type;
  }
}

// The wall stops the water, so every case of a submerged site carries it: the
// landslide's residual force is the slide's own and holds neither the uplift
// under the base nor the water standing against the back, and the Coulomb
// pressure is the soil's alone (buoyant below the water). The earthquake's
// dynamic-water increase belongs to the seismic case only, in the checks and the
// sections as in the force lines. Level-based default wall, back water 3 m and
// face water 5 m below the top of its 6.5 m: back push 10*3.5^2/2 = 61.25 kN,
// face 10*1.5^2/2 = 11.25 kN, net 50 kN, 75 kN with both coefficients 1.5; the
// uplift 94.06 kN lowers the normal force in every case.
TEST(GravityAntiSlide, WaterActsInEveryCaseAndItsSeismicIncreaseOnlyInTheSeismicOne) {
  WorkFolder wf;
  CKHZ_ZhongLi m;
  m.SetFileName("ZW");
  m.m_fDiPo = 0;
  m.m_nHuanJing = 3, m.m_nLieDu = 2;
  m.m_fShuiWei_Nei = -3, m.m_fShuiWei_Wai = -5;
  m.m_fDongShui_Bei = m.m_fDongShui_Mian = 1.5f;
  CKHZ_JiSuan_ZhongLi calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  const std::string book = Book(wf.dir.File("ZW_ZLKHZ.RTF"));
  auto after = [&](size_t from, const char* key) {
    const size_t p = book.find(key, from);
    return p == std::string::npos ? NAN : std::strtof(book.c_str() + p + std::strlen(key), nullptr);
  };
  struct Row {
    const char* title;
    float net, back;  // net horizontal water push on the wall; the back's push on the base section
  };
  const Row rows[] = {{"第 1 种情况:  滑坡推力作用情况", 50.0f, -61.25f},
                      {"第 2 种情况:  库仑土压力(一般情况)", 50.0f, -61.25f},
                      {"第 3 种情况:  库仑土压力(地震情况)", 75.0f, -91.88f}};
  for (const Row& r : rows) {
    const size_t at = book.find(r.title);
    ASSERT_NE(at, std::string::npos) << r.title;
    const float Ex = after(at, " Ex="), Fe = r.net > 50 ? after(at, "全墙地震力=") : 0.0f;
    const float W = after(at, "重量 = "), T = after(at, "滑移力= "), R = after(at, "抗滑力= ");
    const float Ey = after(at, " Ey=");
    EXPECT_NEAR(T - Ex - Fe, r.net, 0.01f) << r.title;
    EXPECT_NEAR(R, 0.5f * (W + Ey - (-6.94f - 12.25f + 94.06f)), 0.02f) << r.title;
    EXPECT_NEAR(after(book.find("(五) 墙底截面强度验算", at), "墙背坡侧:"), r.back, 0.005f) << r.title;
  }
}

// The geometry and the water of a wall are handed to the caller: a plain 6.5 m wall without toe
// steps or base slope (top 1.5 m, face 1:0.35, back 1:0.2) and the water 2.5 m below its top
// behind it, 4 m of head on the back.
TEST(GravityAntiSlide, GeometryAndWaterAreTheCallersByHand) {
  CKHZ_ZhongLi m;
  m.m_fDiPo = 0, m.m_nTaiJie = 0;
  m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -2.5f, m.m_fShuiWei_Wai = -20;
  Calc c;
  c.m_pQiang = &m;
  float A, W, xW, yW, Aj = 1, Wj = 1, xj = 1, yj = 1, xh, yh, xt, yt;
  ASSERT_EQ(c.Get_JiSuanCanShu(&m, A, W, xW, yW, Aj, Wj, xj, yj, xh, yh, xt, yt), 1);
  EXPECT_NEAR(A, (1.5f + 5.075f) / 2 * 6.5f, 1e-4f);
  EXPECT_NEAR(W, A * 23, 1e-3f);
  EXPECT_NEAR(xh, 2.8f, 1e-5f);
  EXPECT_NEAR(yh, -6.5f, 1e-5f);
  EXPECT_NEAR(xt, -2.275f, 1e-5f);
  EXPECT_NEAR(yt, -6.5f, 1e-5f);
  EXPECT_EQ(Aj, 0.0f);
  EXPECT_EQ(Wj, 0.0f);
  float w[12];
  std::fill(w, w + 12, 99.0f);
  ASSERT_EQ(c.Get_Force_Shui(&m, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11]), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w[i], 0.0f) << "no water in front, " << i;
  EXPECT_NEAR(std::fabs(w[4]), 0.5f * 10 * 4 * 4, 0.01f);
  EXPECT_NEAR(std::fabs(w[5]), 10 * 0.5f * 4 * 0.8f, 0.01f);  // the water over the battered back
  EXPECT_NEAR(w[7], -6.5f + 4.0f / 3, 0.01f);
}

// On anchor piles the overturning check gives the anchors' pull-out before the
// block they hold down, and the base check, which looks at the eccentricity
// only, leaves the block's weight to the checks that use it.
TEST(GravityAntiSlide, AnchorPileFoundationBookOrder) {
  WorkFolder wf;
  CKHZ_ZhongLi m;
  m.SetFileName("ZP");
  m.m_nJiChuLeiXing = 4;
  CKHZ_JiSuan_ZhongLi calc;
  calc.JiSuan(&m);
  const std::string book = Book(wf.dir.File("ZP_ZLKHZ.RTF"));
  const size_t over = book.find("(二) 倾覆稳定性验算"), base = book.find("(三) 地基应力及偏心距验算", over);
  const size_t strength = book.find("(四)", base);
  ASSERT_NE(strength, std::string::npos);
  const std::string overturning = book.substr(over, base - over), bearing = book.substr(base, strength - base);
  const size_t pull = overturning.find("单根锚杆的设计抗拔力"), moment = overturning.find("锚杆的抗倾覆力矩Mmao");
  const size_t block = overturning.find("基础截面积");
  ASSERT_NE(block, std::string::npos);
  EXPECT_LT(pull, moment);
  EXPECT_LT(moment, block);
  EXPECT_EQ(bearing.find("基础截面积"), std::string::npos);
  EXPECT_NE(bearing.find("基础为锚桩式基础，只验算基础底的偏心距"), std::string::npos);
}

TEST(GravityAntiSlide, WhatItCannotCalculateStopsWithZero) {
  WorkFolder wf;
  const suite_test::TempDir& dir = wf.dir;
  for (int k = 0; k < 2; ++k) {
    CKHZ_ZhongLi m;
    m.SetFileName("ZX");
    m.m_nJiChuLeiXing = k == 0 ? 9 : 4;      // a foundation type of no kind, or anchor piles
    m.m_JcMaoZhuang.m_fZongXiangJianJu = 0;  // with no spacing between them
    CKHZ_JiSuan_ZhongLi calc;
    EXPECT_EQ(calc.JiSuan(&m), 0) << k;
    EXPECT_NE(Book(dir.File("ZX_ZLKHZ.RTF")).find("计算中止"), std::string::npos) << k;
  }
}

// A design that finds no section keeps the width it reached (past the 10 m it
// may try), says so once per case, and the book checks that wall, failures shown.
TEST(GravityAntiSlide, DesignSizesTheTopOrKeepsTheWidthItReachedWhenItCannot) {
  WorkFolder wf;
  const suite_test::TempDir& dir = wf.dir;
  struct Row {
    float thrust;
    bool found;
  };
  for (const Row r : {Row{300, true}, Row{30000, false}}) {
    CKHZ_ZhongLi m;
    m.SetFileName("ZD");
    m.m_nJiSuanMuBiao = 1;
    m.m_fTuiLi = r.thrust;
    m.m_fDingKuan = 1.234f;
    ClearMessageLog();
    CKHZ_JiSuan_ZhongLi calc;
    EXPECT_EQ(calc.JiSuan(&m), 1) << r.thrust;
    const std::string book = Book(dir.File("ZD_ZLKHZ.RTF"));
    EXPECT_NE(book.find(CStringFormat("墙顶宽: %.3f(m)", m.m_fDingKuan).GetString()), std::string::npos);
    int told201 = 0, told0 = 0;
    for (const JsMessage& t : MessageLog()) {
      if (std::string(t.text.GetString()) != "自动设计截面失败，请您手动设计 !") continue;
      told201 += t.level == 201, told0 += t.level == 0;
    }
    EXPECT_EQ(book.find("自动设计截面失败"), std::string::npos) << "a message, not a book line";
    if (r.found) {
      EXPECT_EQ(told201, 0);
      // The book checks the designed wall, and it passes every check of the last case.
      EXPECT_NE(m.m_fDingKuan, 1.234f);
      EXPECT_TRUE(calc.m_bHuaDong && calc.m_bQingFu && calc.m_bDiJi && calc.m_bJieMianOK);
      // One centimetre less fails somewhere: the design found the least top width of its steps.
      CKHZ_ZhongLi less = m;
      less.m_nJiSuanMuBiao = 0;
      less.m_fDingKuan -= 0.01f;
      less.SetFileName("ZL1");
      CKHZ_JiSuan_ZhongLi check;
      check.JiSuan(&less);
      const std::string b2 = Book(dir.File("ZL1_ZLKHZ.RTF"));
      EXPECT_NE(b2.find("不满足"), std::string::npos);
    } else {
      // Both cases of the dry site were designed, the second from where the first stopped.
      EXPECT_EQ(told201, 2);
      EXPECT_EQ(told0, 2);
      EXPECT_GT(m.m_fDingKuan, 10.01f);
      EXPECT_NE(book.find("第 2 种情况:  库仑土压力(一般情况)"), std::string::npos);
      EXPECT_NE(book.find("滑移验算不满足"), std::string::npos);
      EXPECT_TRUE(std::filesystem::exists(dir.File("ZD_ZLKHZ_JG2.DXF")));
    }
  }
}

// The seismic force of a wall grows toward its top by the distribution of the railway and highway codes.
TEST(GravityAntiSlide, SeismicDistributionOfTheWallHeight) {
  // Railway and highway: 1 + h/(3H) up to 0.6 H (1.2), then 1.5 h/H + 0.3 (1.8 at the top).
  struct Row {
    float h, psi;
  };
  for (int standard : {BZ_TIELU, BZ_GONGLU}) {
    for (const Row r : {Row{6, 1.2f}, Row{10, 1.8f}, Row{3, 1.1f}}) {
      // A wall of height 10 whose centre of gravity stands at h: the force over G, Cz, Kh and importance.
      CKHZ_ZhongLi m;
      m.m_nHuanJing = 2, m.m_nLieDu = 2, m.m_nBiaoZhun = standard;
      m.m_DiZhen = CDiZhenPara(standard);
      m.m_fH = 10, m.m_nTaiJie = 0, m.m_fMianPo = m.m_fBeiPo = m.m_fDiPo = 0, m.m_fDingKuan = 1;
      Calc c;
      c.m_pQiang = &m;
      c.m_fDingZai = 1e6f, c.m_fDingZaiX = 0.5f, c.m_fDingZaiY = r.h - 10;  // a heavy load fixes the height
      float Fe = 0, Fy = 1, xe = 0, ye = 0;
      c.Get_Force_DiZhen(&m, -1, Fe, Fy, xe, ye);
      float A, xc, yc;
      m.GetQiangJiHeCanShu(A, xc, yc);
      const float G = A * m.m_fGama + 1e6f, hG = 10 + (A * m.m_fGama * yc + 1e6f * (r.h - 10)) / G;
      const float psi = hG <= 6 ? 1 + hG / 30 : 1.5f * hG / 10 + 0.3f;
      const CDiZhenPara& d = m.m_DiZhen;
      const float k = (standard == BZ_GONGLU ? d.ZhongYao_GL(m.m_nGongLuDengJi) : d.m_fZhongYao) *
                      (standard == BZ_TIELU ? d.Cz_TL(m.m_nDiJiTuLeiXing) : d.m_fCz) * d.GetKh() * m.m_fDiZhenTiaoZheng;
      EXPECT_NEAR(Fe / (k * G), psi, 2e-3f) << standard << " " << r.h;
      EXPECT_NEAR(psi, r.psi, 0.01f) << standard << " " << r.h;
    }
  }
}

TEST(GravityAntiSlide, SeismicForceActsAtTheCentreOfGravity) {
  CKHZ_ZhongLi m;
  m.m_nHuanJing = 2, m.m_nLieDu = 2;
  Calc c;
  c.m_pQiang = &m;
  float Fe = 0, Fy = 1, xe = 0, ye = 0;
  c.Get_Force_DiZhen(&m, -1, Fe, Fy, xe, ye);
  float A, xc, yc;
  m.GetQiangJiHeCanShu(A, xc, yc);
  EXPECT_GT(Fe, 0.0f);
  EXPECT_EQ(Fy, 0.0f);
  EXPECT_NEAR(xe, xc, 1e-5f);
  EXPECT_NEAR(ye, yc, 1e-5f);
}

// ---------------------------------------------------------------- prestressed-anchor wall

TEST(PrestressedAntiSlide, PrestressPerMetreActsAtTheAnchorLineOnTheTop) {
  float Mr[2], top[2], at[2];
  for (int k = 0; k < 2; ++k) {
    CKHZ_YuYingLi m;
    m.m_fYuLaLi = k == 0 ? 0.0f : 100.0f, m.m_fMaoGanJianJu = 2.0f;
    CKHZ_JiSuan_YuYingLi c;
    c.m_pQiang = &m;
    c.Set_RongXuXiShu(&m, 0, 0, 0);
    c.Cal_TuYaLi(0, -1, &m);
    CKHZ_YuYingLi a = m;
    c.QingFu_YanSuan(&a);
    Mr[k] = c.m_fMr, top[k] = c.m_fDingZai, at[k] = c.m_fDingZaiX;
    if (k == 1) {
      EXPECT_NEAR(Mr[1] - Mr[0], 50 * (at[1] - c.m_fXt), 0.05f);
    }
    // The soil and prestress the sections take under a second plane; none on an unloaded top.
    EXPECT_FLOAT_EQ(c.m_fDingTuYuLa, k == 0 ? 0.0f : c.m_fDingZai) << k;
    EXPECT_FLOAT_EQ(c.m_fDingTuYuLaX, c.m_fDingZaiX) << k;
  }
  EXPECT_NEAR(top[1], 50.0f, 1e-4f);
  EXPECT_NEAR(at[1], 1.5f - 0.4f, 1e-4f);  // top width less the positioning distance
  EXPECT_LT(top[0], 0.001f);

  // A spacing below a hundredth of a millimetre spreads the prestress over that hundredth.
  CKHZ_YuYingLi close;
  close.m_fMaoGanJianJu = 0.000005f;
  CKHZ_JiSuan_YuYingLi cc;
  cc.m_pQiang = &close;
  cc.Set_RongXuXiShu(&close, 0, 0, 0);
  cc.Cal_TuYaLi(0, -1, &close);
  cc.LiXi_JiSuan(&close, nullptr);
  EXPECT_NEAR(cc.m_fDingTuYuLa, 100 / 0.00001f, 1.0f);
}

// The prestress is added to the soil on the top however little of it there is: a sliver of
// soil where the gravity wall would count none still gives the top load its height, and
// with a second plane the sections take the prestress alone, not a floor value.
TEST(PrestressedAntiSlide, TheTopLoadTakesEvenASliverOfSoil) {
  CKHZ_YuYingLi m;
  // A slope starting just over the top and a light fill: a few grams of soil.
  m.m_fPoQiShiJuLi = 0.00105f, m.m_fTianTu_Gama = 0.5f;
  m.m_nPoXianNum = 1, m.m_PoXian[0].m_fDx = 10, m.m_PoXian[0].m_fDy = 0.1f;
  CKHZ_JiSuan_YuYingLi c;
  c.m_pQiang = &m;
  c.Set_RongXuXiShu(&m, 0, 0, 0);
  ASSERT_EQ(c.Cal_TuYaLi(0, -1, &m), 1);
  c.LiXi_JiSuan(&m, nullptr);
  ASSERT_GT(c.m_fDingTu, 0.0f);
  ASSERT_LT(c.m_fDingTu, 0.00001f);
  EXPECT_GT(c.m_fDingTuY, 0.0f);  // above the top
  EXPECT_FLOAT_EQ(c.m_fDingTuYuLaY, c.m_fDingTuY);
  EXPECT_NEAR(c.m_fDingTuYuLa, 50.0f, 1e-4f);

  CKHZ_ZhongLi g;
  g.m_fPoQiShiJuLi = m.m_fPoQiShiJuLi, g.m_fTianTu_Gama = m.m_fTianTu_Gama;
  g.m_nPoXianNum = 1, g.m_PoXian[0] = m.m_PoXian[0];
  Calc gc;
  gc.Case0(g);
  gc.LiXi_JiSuan(&g, nullptr);
  EXPECT_EQ(gc.m_fDingTu, 0.0f) << "the gravity wall counts no sliver";
}

// The design of the anchored wall moves its top and toe steps only: its messages name the top
// width alone, never a foundation, and a slab its data name is neither sized nor checked.
TEST(PrestressedAntiSlide, DesignNamesTheTopWidthAloneAndSizesNoFoundation) {
  WorkFolder wf;
  CKHZ_YuYingLi m;
  m.SetFileName("YD");
  m.m_nJiSuanMuBiao = 1, m.m_nTaiJie = 1, m.m_fTuiLi = 300;
  m.m_nJiChuLeiXing = 1, m.m_JcHNTDiBan.m_fXuanTiaoChang = 0.77f;
  ClearMessageLog();
  CKHZ_JiSuan_YuYingLi calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  int failed = 0, passed = 0;
  for (const JsMessage& t : MessageLog()) {
    const std::string text = t.text.GetString();
    if (text.rfind("顶宽=", 0) != 0) continue;
    EXPECT_EQ(text.find("台阶"), std::string::npos) << text;
    EXPECT_EQ(text.find("基础"), std::string::npos) << text;
    failed += text.find("验算不满足 !") != std::string::npos;
    passed += text.find(",验算满足 !") != std::string::npos;
  }
  EXPECT_GT(failed, 0) << "the design started from a 0.5 m top that does not hold";
  EXPECT_EQ(passed, 6) << "three passes in each of the two cases";
  EXPECT_EQ(m.m_nJiChuLeiXing, 0);
  EXPECT_FLOAT_EQ(m.m_JcHNTDiBan.m_fXuanTiaoChang, 0.77f);
  EXPECT_TRUE(calc.m_bHuaDong && calc.m_bQingFu && calc.m_bDiJi && calc.m_bJieMianOK);
  EXPECT_EQ(Book(wf.dir.File("YD_YYLKHZ.RTF")).find("基础强度验算"), std::string::npos);
}

TEST(PrestressedAntiSlide, DefaultItemRunsWithoutFoundationAndItsBookIsTheWallsAlone) {
  WorkFolder wf;
  const suite_test::TempDir& dir = wf.dir;
  CKHZ_YuYingLi m;
  m.SetFileName("YY");
  m.m_nJiChuLeiXing = 1;  // the data name a base slab: the anchored wall stands without one
  CKHZ_JiSuan_YuYingLi calc;
  ASSERT_EQ(calc.JiSuan(&m), 1);
  const std::string book = Book(dir.File("YY_YYLKHZ.RTF"));
  for (const char* s : {"垂直预应力锚杆式挡土墙验算", "单位宽度内锚杆有效预拉力 = 50.000(kN)", "(四) 墙底截面强度验算"})
    EXPECT_NE(book.find(s), std::string::npos) << s;
  // No foundation, and no anchor check the calculation does not make: the bonded length enters nothing.
  for (const char* s : {"基础强度验算", "抗拔"}) EXPECT_EQ(book.find(s), std::string::npos) << s;
  for (int i = 1; i <= 2; ++i) {
    const suite_test::DxfAudit a = suite_test::AuditDxf(dir.File("YY_YYLKHZ_JG" + std::to_string(i) + ".DXF"));
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << a.output;
    }
  }
  // No spacing: one anchor's prestress cannot be spread per metre, so the wall is not passed on it.
  CKHZ_YuYingLi z;
  z.SetFileName("YZ");
  z.m_fMaoGanJianJu = 0;
  CKHZ_JiSuan_YuYingLi zc;
  EXPECT_EQ(zc.JiSuan(&z), 0);
  EXPECT_NE(Book(dir.File("YZ_YYLKHZ.RTF")).find("锚杆间距必须大于0"), std::string::npos);
}

}  // namespace
