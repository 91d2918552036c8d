// Coulomb thrust on a balance-weight wall against trial wedges solved here by
// plain statics: the upper wedge behind the imaginary back (soil on soil), the
// second rupture plane of a wide shelf, and the lower wedge pushed by the upper
// one; then the sliding and overturning factors those thrusts give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "mfc/encoding.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/records.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {

constexpr double kPi = 3.14159265358979;
double Rad(double d) { return d * kPi / 180; }

// Vertical face and upper back, a shelf, a lower back leaning under it, level
// base; level dry ground from the back top; wall friction 15°.
struct Wall {
  double H = 6, H1 = 2.5, b = 0.6, shelf = 1.0, k2 = -0.1, gw = 23, gs = 18, phi = 30, delta = 15, mu = 0.5;
};

CDTQ_HengZhong Model(const Wall& d) {
  CDTQ_HengZhong w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 0, w.m_nXiaQiangFangFa = 0;
  w.m_fH = d.H, w.m_fH_Shang = d.H1, w.m_fB_Ding = d.b, w.m_fTaiKuan = d.shelf;
  w.m_fMianPo = 0, w.m_fBeiPo_Shang = 0, w.m_fBeiPo_Xia = d.k2, w.m_fJiDiPoLv = 0;
  w.m_bTaiJie = 0, w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = w.m_fB3 = w.m_fH3 = 0;
  w.m_fQiTi_Gama = d.gw, w.m_fTianTu_Gama = d.gs, w.m_fTianTu_Fai = d.phi, w.m_fQiangBei_Delta = d.delta;
  w.m_fJiDiMoCa = d.mu;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}

// Forces a, b of the directions u, v (angles from +x) that balance the load (fx, fy).
void Balance(double u, double v, double fx, double fy, double& a, double& b) {
  const double det = std::cos(u) * std::sin(v) - std::sin(u) * std::cos(v);
  a = (fx * std::sin(v) - fy * std::cos(v)) / det;
  b = (std::cos(u) * fy - std::sin(u) * fx) / det;
}

// Best of a trial over rupture angles (degrees, fine steps then a refinement).
template <class F>
double Worst(F trial, double lo, double hi, double& at) {
  double best = -1e30;
  for (int pass = 0; pass < 3; ++pass) {
    const double step = (hi - lo) / 400;
    for (double t = lo; t <= hi + 1e-12; t += step) {
      const double v = trial(Rad(t));
      if (v > best) best = v, at = t;
    }
    lo = at - step, hi = at + step;
  }
  return best;
}

// Trial wedges in the frame of the back top (x into the fill, y up, ground at y = 0).
struct Wedges {
  double Ea1, theta1, R1, Ea2, theta2;
  explicit Wedges(const Wall& d) {
    const double phi = Rad(d.phi), delta = Rad(d.delta), kx = d.shelf, H1 = d.H1, h2 = d.H - d.H1;
    const double aI = std::atan(kx / H1), a2 = std::atan(d.k2), mx = kx + d.k2 * h2;
    // Upper wedge: triangle back top, shelf edge, ground point; the imaginary back pushes at
    // aI + φ, the soil below the rupture plane at π − θ − φ, the weight down.
    auto upper = [&](double t, double& R) {
      const double W = d.gs * (kx + H1 * std::tan(t)) * H1 / 2;
      double E;
      Balance(aI + phi, kPi - t - phi, 0, W, E, R);
      return E;
    };
    double at1 = 0;
    Ea1 = Worst([&](double t) { double R; return upper(t, R); }, 0, 80, at1);
    theta1 = Rad(at1);
    upper(theta1, R1);
    // Lower wedge: shelf edge, heel, ground points of both rupture lines; the upper wedge
    // presses on it with the reverse of its reaction.
    auto lower = [&](double t) {
      const double xk = kx + H1 * std::tan(theta1), xm = mx + d.H * std::tan(t);
      if (xm < xk) return -1e30;
      const double px[4] = {kx, mx, xm, xk}, py[4] = {-H1, -d.H, 0, 0};
      double A = 0;
      for (int i = 0; i < 4; ++i) A += px[i] * py[(i + 1) % 4] - px[(i + 1) % 4] * py[i];
      const double W = d.gs * std::fabs(A) / 2, r1 = kPi - theta1 - phi;
      double E, R;
      Balance(a2 + delta, kPi - t - phi, R1 * std::cos(r1), W + R1 * std::sin(r1), E, R);
      return E;
    };
    double at2 = 0;
    Ea2 = Worst(lower, 0, 80, at2);
    theta2 = Rad(at2);
  }
};

}  // namespace

TEST(BalanceWeightCoulomb, UpperAndLowerWedgesAgreeWithTrialWedgesByHand) {
  wall_test::WorkFolder work;
  for (const Wall& d : {Wall{}, Wall{8, 3.2, 0.8, 1.4, -0.2, 22, 19, 35, 20, 0.4}}) {
    const Wedges w(d);
    const double phi = Rad(d.phi), aI = std::atan(d.shelf / d.H1), a2 = std::atan(d.k2);
    // The textbook Coulomb coefficient of the imaginary back (δ = φ, level ground).
    const double Ka = std::pow(std::cos(phi - aI), 2) /
                      (std::pow(std::cos(aI), 2) * std::cos(aI + phi) *
                       std::pow(1 + std::sqrt(std::sin(2 * phi) * std::sin(phi) / (std::cos(aI + phi) * std::cos(aI))), 2));
    ASSERT_NEAR(w.Ea1, d.gs * d.H1 * d.H1 * Ka / 2, 1e-6 * w.Ea1);  // the trial wedge itself is right
    CDTQ_JiSuan_HengZhong j;
    ASSERT_EQ(wall_test::Calculate(j, Model(d)), 1) << j.m_strError.GetString();
    EXPECT_EQ(j.m_bDiErPoLieMian, 0);  // the imaginary back is steeper than 45° − φ/2
    EXPECT_NEAR(j.m_fEa, w.Ea1, 3e-3 * w.Ea1);
    EXPECT_NEAR(j.m_fEx, w.Ea1 * std::cos(aI + phi), 3e-3 * w.Ea1);
    EXPECT_NEAR(j.m_fEy, w.Ea1 * std::sin(aI + phi), 3e-3 * w.Ea1);
    EXPECT_NEAR(j.m_fSita1, w.theta1, Rad(0.5));
    EXPECT_NEAR(j.m_fZy, d.H1 / 3, 1e-2);
    EXPECT_NEAR(j.m_fEa_XiaQiang, w.Ea2, 5e-3 * w.Ea2);
    EXPECT_NEAR(j.m_fEx_XiaQiang, w.Ea2 * std::cos(a2 + Rad(d.delta)), 5e-3 * w.Ea2);
    EXPECT_NEAR(j.m_fSita_XiaQiang, w.theta2, Rad(0.5));
    // Level ground: the lower ordinates grow with the depth from H1 to H.
    const double h2 = d.H - d.H1;
    EXPECT_NEAR(j.m_fZy_XiaQiang, h2 * (2 * d.H1 + d.H) / (3 * (d.H1 + d.H)), 1e-2);
  }
}

TEST(BalanceWeightCoulomb, SlidingAndOverturningWithTheWedgeThrusts) {
  wall_test::WorkFolder work;
  const Wall d;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, Model(d)), 1) << j.m_strError.GetString();
  const double x3 = d.b + d.shelf, h2 = d.H - d.H1, x7 = x3 + d.k2 * h2;
  // Wall: upper rectangle, lower rectangle and triangle; the fill that moves with it is the
  // triangle behind the imaginary back only.
  const double aU = d.b * d.H1, aR = x7 * h2, aT = (x3 - x7) * h2 / 2;
  const double W = d.gw * (aU + aR + aT);
  const double xW = (aU * d.b / 2 + aR * x7 / 2 + aT * (x7 + x7 + x3) / 3) / (aU + aR + aT);
  const double Wtu = d.gs * d.shelf * d.H1 / 2, xTu = d.b + d.shelf / 3;
  EXPECT_NEAR(j.m_fW_Tu, Wtu, 1e-3 * Wtu);
  EXPECT_NEAR(j.m_fX_Tu, xTu, 1e-3);
  const double Ex1 = j.m_fEx, Ey1 = j.m_fEy, Ex2 = j.m_fEx_XiaQiang, Ey2 = j.m_fEy_XiaQiang;
  const double z1 = h2 + j.m_fZy, z2 = j.m_fZy_XiaQiang;
  const double xE1 = x3 - std::tan(std::atan(d.shelf / d.H1)) * j.m_fZy, xE2 = x7 - d.k2 * z2;
  const double N = W + Wtu + Ey1 + Ey2;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], d.mu * N / (Ex1 + Ex2), 2e-3);
  const double Mr = W * xW + Wtu * xTu + Ey1 * xE1 + Ey2 * xE2, Mo = Ex1 * z1 + Ex2 * z2;
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 2e-3 * Mr / Mo);
  EXPECT_NEAR(j.m_fZn[0], (Mr - Mo) / N, 5e-3);
}

TEST(BalanceWeightCoulomb, WideShelfSlidesOnTheSecondPlane) {
  // A shelf as wide as the upper wall is high: the imaginary back at 45° leans further than
  // the conjugate planes of level ground, 45° − φ/2 either side of the vertical, and the
  // thrust on the second plane has the Rankine horizontal part γH1²tan²(45° − φ/2)/2.
  wall_test::WorkFolder work;
  Wall d;
  d.shelf = 2.5;
  CDTQ_JiSuan_HengZhong j;
  int result = 0;
  std::string text = wall_test::CalculateBook(work, j, Model(d), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_bDiErPoLieMian, 1);
  const double t = Rad(45 - d.phi / 2), phi = Rad(d.phi);
  EXPECT_NEAR(j.m_fAlfa2_PoLie, t, Rad(0.5));
  EXPECT_NEAR(j.m_fSita2, t, Rad(0.5));
  const double Ex = d.gs * d.H1 * d.H1 * std::pow(std::tan(t), 2) / 2;
  EXPECT_NEAR(j.m_fEx, Ex, 3e-3 * Ex);
  EXPECT_NEAR(j.m_fEy, Ex * std::tan(t + phi), 3e-3 * Ex * std::tan(t + phi));
  // The soil between the imaginary back and the second plane moves with the wall.
  const double x3 = d.b + d.shelf, xq = x3 - d.H1 * std::tan(t);
  const double Wtu = d.gs * ((x3 - d.b) * d.H1 - (x3 - xq) * d.H1 / 2);
  EXPECT_NEAR(j.m_fW_Tu, Wtu, 5e-3 * Wtu);
  EXPECT_NEAR(j.m_fXEy_Shang, x3 - std::tan(t) * j.m_fZy, 1e-3);
  EXPECT_NE(text.find("第二破裂面存在"), std::string::npos);
  EXPECT_NE(text.find("按力多边形法计算得到"), std::string::npos);
}

// Both upper wedges stay in the calculation once the second plane governs: the first plane's
// thrust is the one the book shows first, the second plane's the one the checks use.
TEST(BalanceWeightCoulomb, BothUpperWedgesAreKeptWhenTheSecondPlaneGoverns) {
  wall_test::WorkFolder work;
  Wall d;
  d.shelf = 2.5;
  CDTQ_JiSuan_HengZhong j;
  int result = 0;
  std::string text = wall_test::CalculateBook(work, j, Model(d), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_bDiErPoLieMian, 1);
  // The last combination's first Ea line is its first plane's.
  const size_t head = text.rfind("计算上墙土压力");
  ASSERT_NE(head, std::string::npos);
  const size_t at = text.find("Ea=", head);
  ASSERT_NE(at, std::string::npos);
  float Ea = 0, Ex = 0, Ey = 0, Zy = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + at, "Ea=%f(kN) Ex=%f(kN) Ey=%f(kN) 作用点高度 Zy=%f(m)", &Ea, &Ex, &Ey, &Zy), 4);
  EXPECT_NEAR(j.m_fEa1, Ea, 1e-3f);
  EXPECT_NEAR(j.m_fEx1, Ex, 1e-3f);
  EXPECT_NEAR(j.m_fEy1, Ey, 1e-3f);
  EXPECT_NEAR(j.m_fZy1, Zy, 1e-3f);
  EXPECT_FLOAT_EQ(j.m_fEa2, j.m_fEa);
  EXPECT_FLOAT_EQ(j.m_fEx2, j.m_fEx);
  EXPECT_FLOAT_EQ(j.m_fZy2, j.m_fZy);
  EXPECT_GT(std::fabs(j.m_fEa1 - j.m_fEa2), 1e-2f);
}

// The second search leaves its thrust, its point of action and its plane's angle whether or not
// that plane governs: on level dry ground the pressure grows linearly down the upper wall, so the
// point lies a third of the upper height above the shelf; where the plane governs, the upper
// thrust acts on it at that height.
TEST(BalanceWeightCoulomb, TheSecondSearchKeepsItsPointOfActionAndItsPlane) {
  for (const double shelf : {1.0, 2.5}) {
    wall_test::WorkFolder work;
    Wall d;
    d.shelf = shelf;
    CDTQ_JiSuan_HengZhong j;
    ASSERT_EQ(wall_test::Calculate(j, Model(d)), 1) << j.m_strError.GetString();
    ASSERT_EQ(j.m_bDiErPoLieMian, shelf > 2 ? 1 : 0) << shelf;
    ASSERT_GT(j.m_fEa2, 0) << shelf;
    EXPECT_NEAR(j.m_fZy2, d.H1 / 3, 1e-2) << shelf;
    if (j.m_bDiErPoLieMian) {
      EXPECT_GT(j.m_fAlfa2_PoLie, 0.01f);
      EXPECT_NEAR(j.m_fXEy_Shang, j.m_fX3 - std::tan(j.m_fAlfa2_PoLie) * j.m_fZy, 1e-4) << shelf;
    }
  }
}

// Asked for the wall cut 4 m below its top, the earth pressure makes its working copy that high
// on a level base and gives the thrusts of a wall built so; asked for the whole wall it leaves the
// copy as it is.
TEST(BalanceWeightCoulomb, TheThrustOfTheWallCutAtADepthIsThatOfAWallThatHigh) {
  wall_test::WorkFolder work;
  Wall d;
  CDTQ_HengZhong w = Model(d);
  w.m_fJiDiPoLv = 0.2f;
  d.H = 4;
  CDTQ_JiSuan_HengZhong low;
  ASSERT_EQ(wall_test::Calculate(low, Model(d)), 1) << low.m_strError.GetString();
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  CDTQ_HengZhong whole = w, cut = w;
  ASSERT_EQ(j.Cal_TuYaLi(0, -1, &whole, nullptr), 1);
  EXPECT_FLOAT_EQ(whole.m_fH, w.m_fH);
  EXPECT_FLOAT_EQ(whole.m_fJiDiPoLv, 0.2f);
  const std::string path = work.File("cut.txt");
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(j.Cal_TuYaLi(0, 4, &cut, f), 1) << j.m_strError.GetString();
  std::fclose(f);
  EXPECT_FLOAT_EQ(cut.m_fH, 4);
  EXPECT_FLOAT_EQ(cut.m_fJiDiPoLv, 0);
  EXPECT_NEAR(j.m_fEa, low.m_fEa, 1e-3 * low.m_fEa);
  EXPECT_NEAR(j.m_fEa_XiaQiang, low.m_fEa_XiaQiang, 1e-3 * low.m_fEa_XiaQiang);
  EXPECT_NEAR(j.m_fZy_XiaQiang, low.m_fZy_XiaQiang, 1e-3);
  std::string text;
  if (FILE* r = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, r)) > 0;) text.append(buf, n);
    std::fclose(r);
  }
  EXPECT_EQ(enc::GbkToUtf8(text).rfind("  [土压力计算] 计算高度为 4.000(m)处的库仑主动土压力\n", 0), 0u) << enc::GbkToUtf8(text);
}

TEST(BalanceWeightCoulomb, EquivalentSurchargeLowerWall) {
  // The soil above the shelf up to the upper rupture line becomes a column on level ground:
  // the lower wall is a wall of height H − H1 under a surcharge of that height.
  wall_test::WorkFolder work;
  const Wall d;
  CDTQ_HengZhong m = Model(d);
  m.m_nXiaQiangFangFa = 1;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, m), 1) << j.m_strError.GetString();
  const double phi = Rad(d.phi), dl = Rad(d.delta), a = std::atan(d.k2), h2 = d.H - d.H1;
  // Level ground: hs = H1, column height hs·cos θ / cos θ; Coulomb Ka of the lower back.
  const double Ka = std::pow(std::cos(phi - a), 2) /
                    (std::pow(std::cos(a), 2) * std::cos(a + dl) *
                     std::pow(1 + std::sqrt(std::sin(phi + dl) * std::sin(phi) / (std::cos(a + dl) * std::cos(a))), 2));
  const double E = d.gs * Ka * (h2 * h2 / 2 + d.H1 * h2);
  EXPECT_NEAR(j.m_fEa_XiaQiang, E, 5e-3 * E);
  EXPECT_NEAR(j.m_fEx_XiaQiang, E * std::cos(a + dl), 5e-3 * E);
  // The trapezoid from γKa·H1 to γKa·H.
  EXPECT_NEAR(j.m_fZy_XiaQiang, h2 * (2 * d.H1 + d.H) / (3 * (d.H1 + d.H)), 1e-2);
  // The caller's model keeps its own loads.
  EXPECT_EQ(m.m_PoXian[0].m_nTuZhuNum, 0);
}

// The lower wall's diagram of each row is drawn one step below the row, from the table the row's
// own pressure calculation left: the force polygon's depths stand from the wall's top as found; the
// equivalent surcharge's, found from the shelf, are moved down by the upper wall's height in the
// table itself, once per row, so either diagram reaches from the wall's top (0) to its foot (−H).
TEST(BalanceWeightCoulomb, LowerWallDiagramOfEachRowStandsOnItsOwnDepths) {
  const Wall d;
  struct Case {
    int method;
    double first, last, shift;  // the table's depths as found, and its move by the drawing
  } const cases[] = {{0, d.H1, d.H, 0}, {1, 0, d.H - d.H1, d.H1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    wall_test::WorkFolder work;
    CDTQ_HengZhong m = Model(d);
    m.m_nXiaQiangFangFa = c.method;
    CDTQ_JiSuan_HengZhong j;
    ASSERT_EQ(wall_test::Calculate(j, m), 1) << j.m_strError.GetString();
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    canvas.Write_Tables();
    j.m_pSGT = &canvas;
    const TYL_FENBU& f = j.m_TuYaLi_XiaQiang.m_TYL_FenBu;
    for (const int row : {0, 1}) {
      SCOPED_TRACE(row);
      ASSERT_EQ(j.Cal_TuYaLi_KuLun(&m, static_cast<float>(d.H), nullptr), 1);
      ASSERT_GT(f.m_nNum, 1);
      const std::vector<float> found(f.m_fZ, f.m_fZ + f.m_nNum);
      EXPECT_NEAR(found.front(), c.first, 1e-3);
      EXPECT_NEAR(found.back(), c.last, 1e-3);
      ASSERT_EQ(j.Draw_TuYaLi_Tu(&m, row, "土压力"), 1);
      for (size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(f.m_fZ[i], found[i] + c.shift, 1e-4) << i;
      // The height axis of the row's lower distribution (beside its trial curve), labelled up its
      // left side from its foot.
      const float ly = -16000.0f * row - 7000;
      std::vector<double> heights;
      for (const DxfText* t = canvas.FindText(); t; t = canvas.FindText(nullptr, const_cast<DxfText*>(t)))
        if (t->m_fX > 5000 && t->m_fX < 6000 && t->m_fY > ly - 100 && t->m_fY < ly + 3000) {
          const char* s = t->m_strText.GetString();
          char* end = nullptr;
          const double v = std::strtod(s, &end);
          if (end != s && *end == 0) heights.push_back(v);  // the axis title is no number
        }
      ASSERT_EQ(heights.size(), 11u);
      EXPECT_NEAR(heights.front(), -d.H, 1e-3);
      EXPECT_NEAR(heights.back(), 0, 1e-3);
    }
    j.m_pSGT = nullptr;
  }
}

TEST(BalanceWeightCoulomb, HighwayVehiclesBearOnBothWedges) {
  // Road vehicles on the ground behind the wall become soil columns found from the load-free
  // rupture planes of the upper and of the lower wedge: both thrusts grow.
  wall_test::WorkFolder work;
  CDTQ_HengZhong bare = Model(Wall{});
  bare.m_nBiaoZhun = BZ_GONGLU, bare.m_nZuHeNum = 1;
  for (int i = 0; i < 9; ++i) bare.m_ZuHe[0].m_fFenXiang[i] = 1, bare.m_ZuHe[0].m_bCanYu[i] = 1;
  bare.m_ZuHe[0].m_fZuHeXiShu = 1;
  CDTQ_HengZhong road = bare;
  CHuanSuanTuZhu& v = road.m_PoXian[0].m_TuZhu[0];
  road.m_PoXian[0].m_nTuZhuNum = 1;
  v = CHuanSuanTuZhu();
  v.m_nLeiXing = 0, v.m_nGongLu = 0, v.m_fJuLi = 0.5f, v.m_fB0 = 10;
  CDTQ_JiSuan_HengZhong a, b;
  ASSERT_EQ(wall_test::Calculate(a, bare), 1) << a.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(b, road), 1) << b.m_strError.GetString();
  EXPECT_GT(b.m_fEx, a.m_fEx + 1);
  EXPECT_GT(b.m_fEx_XiaQiang, a.m_fEx_XiaQiang + 1);
  EXPECT_LT(b.m_fHuaYi_ZuHe[2][0], a.m_fHuaYi_ZuHe[2][0]);
}
