// Block-transfer residual thrust, the factor at which it vanishes, and the
// back-analysis of strength.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <array>
#include <regex>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"

using namespace slipcal;
using slipcal_calc_test::Homogeneous;
using slipcal_calc_test::HomogeneousComplex;
using slipcal_calc_test::StreamText;

namespace {
constexpr double kRad = 3.14159265358979323846 / 180.0;

// The slice groups of a book: every number of each group in order.
std::vector<std::vector<double>> BookSlices(const std::string& text);
// How often the text holds the piece.
size_t Count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// One evaluation of the data's residual force at the factor K under the
// model, as every caller in the program makes one: its lines into the book and
// its strips onto the canvas when given. A stand-in slice engine (the test's)
// takes the evaluation's own place, with the slice width it was given.
struct Thrust {
  float E = 0, angle = 0;
};
Thrust Evaluate(CSlipcalData& d, float K, int model, FILE* fp = nullptr, CBase_SGT* canvas = nullptr,
                CTiaoFenFaBase* slices = nullptr) {
  d.m_fShengYuK = K, d.m_nAnQuanFangFa = model;
  CShengYuXiaHuaLi s(&d);
  s.m_fpOut = fp, s.m_pSGT = canvas;
  CTiaoFenFaBase* const own = s.m_pTiaoFenFa;
  if (slices) {
    slices->m_fTuTiaoKuan = own->m_fTuTiaoKuan;
    s.m_pTiaoFenFa = slices;
  }
  Thrust t;
  t.E = s.Cal(&t.angle);
  s.m_pTiaoFenFa = own;
  return t;
}

// A slide of three straight blocks under a ground whose vertices stand over the
// block ends: toe (0, 0), face to (12, 6), bench to (20, 8), crest to (40, 10).
// The slip surface runs (0, 0) -> (10, 1) -> (20, 4) -> (30, 10).
struct ThreeBlocks {
  CSlipcalData_DengHou d = Homogeneous(12, 6, 20, 10, 20);
  ThreeBlocks() {
    d.m_nPoXianShu = 4;
    d.m_PoXian[0].m_fDx = 10, d.m_PoXian[0].m_fDy = 5;
    d.m_PoXian[1].m_fDx = 10, d.m_PoXian[1].m_fDy = 3;
    d.m_PoXian[2].m_fDx = 10, d.m_PoXian[2].m_fDy = 2;
    d.m_PoXian[3].m_fDx = 100, d.m_PoXian[3].m_fDy = 0;
    for (int i = 0; i < 4; ++i) d.m_PoXian[i].m_nChaoZaiShu = 0;
    d.m_nHuaMianXianShu = 3;
    d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
    const float seg[3][4] = {{10, 1, 8, 25}, {10, 3, 12, 18}, {10, 6, 5, 30}};
    for (int i = 0; i < 3; ++i) {
      CWDHuaMianXianDuan& s = d.m_HuaMianXian[i];
      s.m_fDx = seg[i][0], s.m_fDy = seg[i][1], s.m_fShiGao = 0;
      s.m_bQiangDu = 1, s.m_fC = seg[i][2], s.m_fFai = seg[i][3];
    }
    d.m_bPrepared = 0;
    d.Prepare();
  }
};

// Thrust by hand: P_i = psi P_{i-1} + K T_i - R_i (KT) or T_i - R_i / K (R/K),
// psi = cos(a_{i-1} - a_i) - sin(a_{i-1} - a_i) tan(phi_i) [/K], negative P passed as 0.
// The base runs through the given points (one block per segment) under the
// ground (0, 0), (10, 5), (20, 8), (30, 10), each segment with its c and phi.
double HandThrustOn(const std::vector<std::array<double, 2>>& base, const std::vector<double>& cs,
                    const std::vector<double>& fs, double K, int model) {
  auto ground = [](double x) { return x <= 10 ? x / 2 : x <= 20 ? 5 + 0.3 * (x - 10) : 8 + 0.2 * (x - 20); };
  double P = 0, aPrev = 0;
  for (int i = static_cast<int>(base.size()) - 2; i >= 0; --i) {
    const double x1 = base[i][0], x2 = base[i + 1][0], dx = x2 - x1, dy = base[i + 1][1] - base[i][1];
    // Trapezoid between ground and base over [x_i, x_i+1].
    const double W = 20.0 * dx * (ground(x1) - base[i][1] + ground(x2) - base[i + 1][1]) / 2;
    const double a = std::atan2(dy, dx), L = std::hypot(dx, dy);
    const double t = std::tan(fs[i] * kRad);
    const double psi = std::cos(aPrev - a) - std::sin(aPrev - a) * (model == 1 ? t / K : t);
    const double Pin = std::max(P, 0.0);
    const double T = W * std::sin(a), R = cs[i] * L + W * std::cos(a) * t;
    P = model == 1 ? psi * Pin + T - R / K : psi * Pin + K * T - R;
    aPrev = a;
  }
  return P;
}
// The last line told at the level since the log was cleared ("" when none).
std::string LastTold(int level) {
  const std::vector<JsMessage> log = MessageLog();
  for (auto m = log.rbegin(); m != log.rend(); ++m)
    if (m->level == level) return m->text.GetString();
  return std::string();
}

double HandThrust(double K, int model) {
  return HandThrustOn({{0, 0}, {10, 1}, {20, 4}, {30, 10}}, {8, 12, 5}, {25, 18, 30}, K, model);
}
}  // namespace

TEST(ResidualThrust, ThreeBlockSlideAgreesWithTheHandTransfer) {
  ThreeBlocks f;
  for (int model : {0, 1})
    for (float K : {1.0f, 1.25f}) {
      FILE* fp = std::tmpfile();
      ASSERT_TRUE(fp);
      const Thrust r = Evaluate(f.d, K, model, fp);
      const std::string book = StreamText(fp);
      EXPECT_EQ(Count(book, "块滑体(直线滑动面)\n"), 3u) << book;
      const double hand = HandThrust(K, model);
      EXPECT_NEAR(r.E, hand, 0.002 * std::fabs(hand) + 0.05) << "model " << model << " K " << K;
      // The top block's strips weigh 20 x 10 x (4 + 0) / 2 between the crest
      // side and the base.
      const size_t second = book.find("*    第 2 块滑体");
      ASSERT_NE(second, std::string::npos);
      double W = 0;
      for (const std::vector<double>& strip : BookSlices(book.substr(0, second))) W += strip[6];
      EXPECT_NEAR(W, 400.0, 1.0) << model << " " << K;
    }
}

// A phreatic line below the ground: rising from the toe (0, 0) to (10, 3), then
// level. Under effective stress each strip's base takes the pore force of the
// heads at its ends, the sloping part drives with its seepage force beside
// its weight less that pore force (the block under the level line, with no
// seepage force, with its saturated weight), and the block whose base crosses
// the line is split there: the strips [16.667, 20] and [10, 16.667] have heads
// 0 and 2 at their ends.
TEST(ResidualThrust, WetStripsTakeTheirPoreForceAndSeepage) {
  ThreeBlocks f;
  f.d.m_bKaoLvShui = 1, f.d.m_bZongYingLi = 0, f.d.m_bBuKaoLvShenTouLi = 0;
  f.d.m_nShuiXianShu = 3;
  f.d.m_fShuiXianX0 = -100, f.d.m_fShuiXianY0 = 0;
  const float w[3][2] = {{100, 0}, {10, 3}, {300, 0}};
  for (int i = 0; i < 3; ++i) f.d.m_ShuiXian[i].m_fDx = w[i][0], f.d.m_ShuiXian[i].m_fDy = w[i][1];
  f.d.m_bPrepared = 0;
  f.d.Prepare();
  // seeps: the strip's block carries a seepage force, and drives every strip
  // of it with its weight less its base water.
  struct Strip {
    double x1, x2, c, fai, U, J;
    bool seeps;
  };
  const double xw = 10 + 10 * 2.0 / 3.0;  // the base (10, 1)-(20, 4) meets the level 3
  const Strip strips[] = {{20, 30, 5, 30, 0, 0, false},
                          {xw, 20, 12, 18, 0, 0, false},
                          {10, xw, 12, 18, 10 * (2 + 0) / 2.0 * (xw - 10), 0, false},
                          {0, 10, 8, 25, 10 * (0 + 2) / 2.0 * 10, 10 * (0 + 2) / 2.0 * 10 * 0.3, true}};
  auto ground = [](double x) { return x <= 10 ? x / 2 : x <= 20 ? 5 + 0.3 * (x - 10) : 8 + 0.2 * (x - 20); };
  auto base = [](double x) { return x <= 10 ? x / 10 : x <= 20 ? 1 + 0.3 * (x - 10) : 4 + 0.6 * (x - 20); };
  for (double K : {1.0, 1.3}) {
    double P = 0, th = 0;
    for (const Strip& q : strips) {
      const double a = std::atan2(base(q.x2) - base(q.x1), q.x2 - q.x1), L = std::hypot(q.x2 - q.x1, base(q.x2) - base(q.x1));
      const double W = 20 * (q.x2 - q.x1) * (ground(q.x1) - base(q.x1) + ground(q.x2) - base(q.x2)) / 2;
      const double Pin = std::max(P, 0.0);
      const double N = (W - q.U) * std::cos(a) - Pin * std::sin(a - th);
      const double T = K * q.J + K * (q.seeps ? W - q.U : W) * std::sin(a) + Pin * std::cos(a - th);
      P = T - q.c * L - std::max(N, 0.0) * std::tan(q.fai * kRad);
      th = a;
    }
    const Thrust r = Evaluate(f.d, static_cast<float>(K), 0);
    EXPECT_NEAR(r.E, P, 0.002 * std::fabs(P) + 0.05) << K;
    // Dry, the same slide leaves less: the water takes friction and adds a push.
    f.d.m_bKaoLvShui = 0;
    f.d.m_bPrepared = 0;
    f.d.Prepare();
    EXPECT_LT(Evaluate(f.d, static_cast<float>(K), 0).E, r.E - 10) << K;
    f.d.m_bKaoLvShui = 1;
    f.d.m_bPrepared = 0;
    f.d.Prepare();
  }
}

namespace {
// The factor a residual target 3 wrote into its book; kNoResult without one.
float FactorInBook(const std::string& book) {
  const std::string head = "剩余下滑力为0时的安全系数为：K = ";
  const size_t at = book.find(head);
  return at == std::string::npos ? kNoResult : std::strtof(book.c_str() + at + head.size(), nullptr);
}

// The factor the residual target 3 finds for the data under the model; the
// data keeps its own factor.
float FactorOf(CSlipcalData_DengHou& d, int model) {
  d.m_nShengYuMuBiao = 3, d.m_nAnQuanFangFa = model, d.m_fShengYuK = 1.7f;
  FILE* fp = std::tmpfile();
  EXPECT_EQ(JiSuan_XiaHuaLi_DengHou(&d, nullptr, fp), 1);
  EXPECT_EQ(d.m_fShengYuK, 1.7f);
  return FactorInBook(StreamText(fp));
}
}  // namespace

TEST(ResidualThrust, SafetyFactorMakesTheThrustVanish) {
  ThreeBlocks f;
  for (int model : {0, 1}) {
    const float K = FactorOf(f.d, model);
    ASSERT_LT(K, kNoResult);
    EXPECT_NEAR(HandThrust(K, model), 0.0, 0.5);
  }
  // One straight block is the planar wedge of the example slope at 18 degrees.
  CSlipcalData_DengHou w = Homogeneous(20, 10, 20, 10, 20);
  const float t = std::tan(18.0f * kRad);
  const float xc = 10.0f / t;  // the plane reaches the crest level 10 at x = 10 / tan 18
  w.m_nHuaMianXianShu = 1;
  w.m_fHuaMianX0 = 0, w.m_fHuaMianY0 = 0;
  w.m_HuaMianXian[0].m_fDx = xc, w.m_HuaMianXian[0].m_fDy = 10, w.m_HuaMianXian[0].m_fShiGao = 0;
  w.m_HuaMianXian[0].m_bQiangDu = 0;
  EXPECT_NEAR(FactorOf(w, 0), 2.0919f, 0.006f);
  EXPECT_NEAR(FactorOf(w, 1), 2.0919f, 0.006f);
}

// A segment is an arc from a sagitta of a millimetre on: a hair less is a
// straight block, cut into strips by the ground above it.
TEST(ResidualThrust, SagittaOfAMillimetreMakesTheBlockAnArc) {
  const struct {
    float sagitta;
    const char* head;
  } cases[] = {{0.001f, "*    第 3 块滑体(圆弧滑动面)\n"}, {0.0009f, "*    第 3 块滑体(直线滑动面)\n"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.sagitta);
    ThreeBlocks f;
    f.d.m_HuaMianXian[0].m_fShiGao = k.sagitta;
    f.d.m_bPrepared = 0;
    f.d.Prepare();
    FILE* fp = std::tmpfile();
    ASSERT_TRUE(fp);
    Evaluate(f.d, 1.0f, 0, fp);
    const std::string book = StreamText(fp);
    EXPECT_NE(book.find(k.head), std::string::npos) << book;
    EXPECT_EQ(Count(book, "块滑体(圆弧滑动面)"), k.sagitta >= 0.001f ? 1u : 0u);
  }
}

// A block that is all but level slides only when its weight's share along the
// base is enlarged more than ten thousand times: that factor is still the one
// the thrust vanishes at, found, written and evaluated, not a slope without one.
TEST(ResidualThrust, FactorOfANearlyLevelBlockIsFoundInTheTenThousands) {
  CSlipcalData_DengHou w = Homogeneous(20, 10, 20, 10, 20);
  w.m_nHuaMianXianShu = 1;
  w.m_fHuaMianX0 = 0, w.m_fHuaMianY0 = 0;
  CWDHuaMianXianDuan& s = w.m_HuaMianXian[0];
  s.m_fDx = 40, s.m_fDy = 0.0012f, s.m_fShiGao = 0, s.m_bQiangDu = 0;
  w.m_bPrepared = 0;
  w.Prepare();
  ClearMessageLog();
  const float K = FactorOf(w, 0);
  EXPECT_EQ(LastTold(102), "");
  ASSERT_GT(K, 10000.0f);
  ASSERT_LT(K, 20000.0f);
  EXPECT_LT(Evaluate(w, 0.99f * K, 0).E, 0.0f);
  EXPECT_GT(Evaluate(w, 1.01f * K, 0).E, 0.0f);
  EXPECT_NEAR(Evaluate(w, K, 0).E, 0.0f, 1.0f);
}

// Nearer level still, the factor lies in the tens and hundreds of thousands,
// where a thousandth is below the last digit a factor keeps: the settled
// result is still the factor, under either model, and both models meet there.
TEST(ResidualThrust, FactorOfABlockNearerLevelIsFoundInTheHundredsOfThousands) {
  for (float dy : {0.0005f, 0.00005f}) {
    float K[2];
    for (int model : {0, 1}) {
      CSlipcalData_DengHou w = Homogeneous(20, 10, 20, 10, 20);
      w.m_nHuaMianXianShu = 1;
      w.m_fHuaMianX0 = 0, w.m_fHuaMianY0 = 0;
      CWDHuaMianXianDuan& s = w.m_HuaMianXian[0];
      s.m_fDx = 40, s.m_fDy = dy, s.m_fShiGao = 0, s.m_bQiangDu = 0;
      w.m_bPrepared = 0;
      w.Prepare();
      ClearMessageLog();
      K[model] = FactorOf(w, model);
      EXPECT_EQ(LastTold(102), "") << dy << " model " << model;
      ASSERT_GT(K[model], 30000.0f) << dy << " model " << model;
      EXPECT_LT(Evaluate(w, 0.999f * K[model], model).E, 0.0f) << dy << " model " << model;
      EXPECT_GT(Evaluate(w, 1.001f * K[model], model).E, 0.0f) << dy << " model " << model;
    }
    EXPECT_NEAR(K[1] / K[0], 1.0f, 0.00001f) << dy << ": " << K[1] << " against " << K[0];
  }
}

// Any factor above 0 is calculated (under R/K a factor too small to divide by
// spends each strip's strength: the thrust stays a number); a surface without
// segments carries no block and leaves no thrust, and so does an evaluation
// without data. The item's factor of 0 or less is refused before the run.
TEST(ResidualThrust, NoSurfaceLeavesNoThrustAndAnyFactorAboveZeroIsCalculated) {
  ThreeBlocks f;
  for (int model : {0, 1}) {
    const Thrust tiny = Evaluate(f.d, 0.000005f, model);
    EXPECT_TRUE(std::isfinite(tiny.E)) << model;
    EXPECT_NE(tiny.angle, 0.0f) << model;
  }
  CShengYuXiaHuaLi none(nullptr);
  float angle = 1.0f;
  EXPECT_EQ(none.Cal(&angle), 0.0f);
  EXPECT_EQ(angle, 0.0f);
  f.d.m_nHuaMianXianShu = 0;
  FILE* fp = std::tmpfile();
  ASSERT_TRUE(fp);
  const Thrust empty = Evaluate(f.d, 1.0f, 0, fp);
  EXPECT_EQ(empty.E, 0.0f);
  EXPECT_EQ(empty.angle, 0.0f);
  const std::string book = StreamText(fp);
  EXPECT_EQ(book.find("块滑体"), std::string::npos) << book;

  ThreeBlocks item;
  item.d.m_nMuBiao = 1, item.d.m_nShengYuMuBiao = 0, item.d.m_nHuaMianXianShu = 0;
  CalcOutcome out;
  EXPECT_EQ(RunObserved(&item.d, nullptr, nullptr, nullptr, &out), 1) << out.message;
  EXPECT_EQ(out.thrust, 0.0f);
}

// Every target that runs at the item's factor refuses a factor of 0 or less
// before anything is calculated; the factor's own target does not read it.
TEST(ResidualThrust, TargetsAtTheItemsFactorRefuseAFactorOfZero) {
  const struct {
    int target;
    int code;
  } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}};
  for (const auto& k : cases) {
    ThreeBlocks item;
    item.d.m_nMuBiao = 1, item.d.m_nShengYuMuBiao = k.target, item.d.m_fShengYuK = 0.0f;
    item.d.m_nKeDongBian = 2, item.d.m_nKeDongDianShu = 1, item.d.m_fShengYuBuChang = 1.0f;
    item.d.m_HuaMianXian[1].m_bQiangDu = 1, item.d.m_fCMax = 100.0f;
    CalcOutcome out;
    EXPECT_EQ(RunObserved(&item.d, nullptr, nullptr, nullptr, &out), k.code) << k.target << " " << out.message;
    if (k.code == 0) {
      EXPECT_EQ(out.message, kResidualFactorText) << k.target;
    }
  }
}

namespace {
// Texts compared as they stand, with their decimals within a tolerance: the
// strips' weights come out of single-precision sums.
void ExpectSameText(const std::string& got, const std::string& want, double tol) {
  const std::regex number("-?[0-9]+\\.[0-9]+");
  auto numbers = [&](const std::string& t) {
    std::vector<double> v;
    for (auto it = std::sregex_iterator(t.begin(), t.end(), number); it != std::sregex_iterator(); ++it)
      v.push_back(std::stod(it->str()));
    return v;
  };
  EXPECT_EQ(std::regex_replace(got, number, "#"), std::regex_replace(want, number, "#")) << got;
  const std::vector<double> a = numbers(got), b = numbers(want);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << i;
}
}  // namespace

// The book states every block and its strips: the top block's lines carry the
// hand values of its single strip, and the thrust it leaves (negative) reaches
// the block below as 0 at the top block's inclination.
TEST(ResidualThrust, BookLinesOfEachBlock) {
  ThreeBlocks f;
  FILE* fp = std::tmpfile();
  ASSERT_TRUE(fp);
  Evaluate(f.d, 1.0f, 0, fp);
  const std::string text = StreamText(fp);

  const double a = std::atan2(6.0, 10.0), L = std::hypot(10.0, 6.0), W = 400.0;
  const double N = W * std::cos(a), F = N * std::tan(30 * kRad), T = W * std::sin(a), E = T - 5 * L - F;
  const std::string stars = "*********************************************\n";
  char top[2048];
  std::snprintf(top, sizeof top,
                "*    第 1 块滑体(直线滑动面)\n%s"
                "        本块始点X = 20.000 末点X = 30.000\n"
                "        上块传递推力   = 0.000(kN)   推力角度   = 0.000(度)\n"
                "        本块滑面粘聚力 = 5.000(kPa)  滑面摩擦角 = 30.000(度)\n"
                "        本块总重(包括水)     = %.3f(kN)\n"
                "        本块总附加力   Px= 0.000(kN)   Py = 0.000(kN)\n"
                "        本块筋带在滑面切向力   Pt= 0.000(kN)\n"
                "        本块渗透水压力     = 0.000(kN)\n"
                "        本块水浮力         = 0.000(kN)\n"
                "        本块水平地震力     = 0.000(kN)\n"
                "        本块竖向地震力     = 0.000(kN)\n"
                "        有效的滑动面长度   = %.3f(m)\n"
                "        下滑力 = %.3f(kN)\n"
                "        滑床反力   R= %.3f(kN) 滑面抗滑力 = %.3f(kN) 粘聚力抗滑力 =%.3f(kN)\n"
                "        本块剩余下滑力 = %.3f(kN)\n"
                "        本块下滑力角度   = %.3f(度)\n"
                "_____________________________________________\n",
                stars.c_str(), W, L, T, N, F, 5 * L, E, a / kRad);
  ASSERT_LT(E, 0.0);
  ExpectSameText(text.substr(0, stars.size() + std::strlen(top)), stars + top, 0.01);
  char second[256];
  std::snprintf(second, sizeof second,
                "*    第 2 块滑体(直线滑动面)\n%s        本块始点X = 10.000 末点X = 20.000\n"
                "        上块传递推力   = 0.000(kN)   推力角度   = %.3f(度)\n",
                stars.c_str(), a / kRad);
  EXPECT_NE(text.find(second), std::string::npos) << text;
  EXPECT_NE(text.find("*    第 3 块滑体(直线滑动面)\n"), std::string::npos);

  // The driver writes the blocks into the book after its result head, and the
  // last block's residual, its own last line, is the thrust of the slope: the
  // book states it once.
  f.d.m_nMuBiao = 1, f.d.m_nShengYuMuBiao = 0, f.d.m_fShengYuK = 1.0f, f.d.m_nAnQuanFangFa = 0;
  CalcOutcome out;
  FILE* book = std::tmpfile();
  ASSERT_EQ(RunObserved(&f.d, book, nullptr, nullptr, &out), 1) << out.message;
  const std::string all = StreamText(book);
  const size_t head = all.find("计算结果:\n"), blocks = all.find("*    第 3 块滑体(直线滑动面)");
  ASSERT_NE(head, std::string::npos) << all;
  ASSERT_NE(blocks, std::string::npos) << all;
  EXPECT_LT(head, blocks);
  char last[128];
  std::snprintf(last, sizeof last, "        本块剩余下滑力 = %.3f(kN)\n", out.thrust);
  const std::string tail = std::string(last) + "        本块下滑力角度   = ";
  const size_t at = all.rfind(tail);
  ASSERT_NE(at, std::string::npos) << all;
  const size_t angleEnd = all.find('\n', at + tail.size());
  ASSERT_NE(angleEnd, std::string::npos);
  EXPECT_EQ(all.substr(angleEnd + 1), "_____________________________________________\n") << all.substr(at);
  EXPECT_EQ(all.find("    剩余下滑力 = "), std::string::npos) << all;
}

// The strength of one segment that leaves no thrust at the item's factor,
// checked by the hand transfer with the value found; values out of reach and
// unfit segments are refused.
TEST(ResidualBackAnalysis, StrengthOfOneSegmentThatLeavesNoThrust) {
  struct Row {
    int cohesion;
    float top;
  } rows[] = {{1, 100.0f}, {0, 50.0f}};
  for (const Row& row : rows) {
    ThreeBlocks f;
    f.d.m_fShengYuK = 2.0f, f.d.m_nAnQuanFangFa = 0;
    f.d.m_nKeDongBian = 2, f.d.m_bGaiBianC = row.cohesion;
    (row.cohesion ? f.d.m_fCMax : f.d.m_fFaiMax) = row.top;
    ASSERT_TRUE(FanSuanCFai_DengHou(&f.d));
    const CWDHuaMianXianDuan& q = f.d.m_HuaMianXian[1];
    const double E = HandThrustOn({{0, 0}, {10, 1}, {20, 4}, {30, 10}}, {8, q.m_fC, 5}, {25, q.m_fFai, 30}, 2.0, 0);
    EXPECT_NEAR(E, 0.0, 1.5) << row.cohesion;
    EXPECT_NE(row.cohesion ? q.m_fC : q.m_fFai, row.cohesion ? 12.0f : 18.0f);
  }
  // A largest c below 0 (only a stored file can hold one) searches no
  // cohesion below 0: at K 1.3 the slope is held without any, where a search
  // down to -50 kPa handed the segment -17.188 kPa as its strength.
  struct Refusal {
    int segment, ownStrength;
    float cmax, K;
    const char* text;
  } refusals[] = {
      {0, 1, 100, 2.0f, "可变C，Φ的滑动边号不正确 !"},
      {4, 1, 100, 2.0f, "可变C，Φ的滑动边号不正确 !"},
      {2, 0, 100, 2.0f, "可变C，Φ的滑动边，参数选择必须为\"取滑面\" !"},
      {2, 1, 0.5f, 2.0f, "即使选用最大的参数C， 剩余下滑力仍然大于0 !"},
      {2, 1, -50.0f, 1.3f, "即使不考虑此段C作用，剩余下滑力仍然小于0 !"},
  };
  for (const Refusal& r : refusals) {
    ThreeBlocks f;
    f.d.m_fShengYuK = r.K;
    f.d.m_nKeDongBian = r.segment, f.d.m_bGaiBianC = 1, f.d.m_fCMax = r.cmax;
    f.d.m_HuaMianXian[1].m_bQiangDu = r.ownStrength;
    ClearMessageLog();
    EXPECT_FALSE(FanSuanCFai_DengHou(&f.d)) << r.text;
    EXPECT_EQ(LastTold(201), r.text);
    EXPECT_FLOAT_EQ(f.d.m_HuaMianXian[1].m_fC, 12.0f);  // the data is left as it was
  }
}

// A thrust within 1 kN of nothing without the segment's cohesion, here about
// -0.5 kN at the factor found for it, is the answer: the segment takes c = 0
// at once and nothing is told, although the thrust stays below 0 up to the
// largest c, which alone would refuse the back-analysis.
TEST(ResidualBackAnalysis, ThrustJustBelowNothingWithoutTheStrengthTakesItAtOnce) {
  auto thrust = [](float K) {
    ThreeBlocks f;
    f.d.m_fShengYuK = K, f.d.m_nAnQuanFangFa = 0;
    f.d.m_HuaMianXian[1].m_fC = 0.0f;
    return Get_ShengYuXiaHuaLi_DengHou(&f.d);
  };
  // The factor at which the thrust without the cohesion is -0.5 kN.
  float lo = 0.5f, hi = 5.0f;
  ASSERT_LT(thrust(lo), 0.0f);
  ASSERT_GT(thrust(hi), 0.0f);
  for (int i = 0; i < 60 && std::fabs(thrust(0.5f * (lo + hi)) + 0.5f) > 0.1f; ++i)
    (thrust(0.5f * (lo + hi)) < -0.5f ? lo : hi) = 0.5f * (lo + hi);
  const float K = 0.5f * (lo + hi), E0 = thrust(K);
  ASSERT_NEAR(E0, -0.5f, 0.1f);
  ThreeBlocks f;
  f.d.m_fShengYuK = K, f.d.m_nAnQuanFangFa = 0;
  f.d.m_nKeDongBian = 2, f.d.m_bGaiBianC = 1, f.d.m_fCMax = 100.0f;
  ClearMessageLog();
  ASSERT_EQ(FanSuanCFai_DengHou(&f.d), 1);
  EXPECT_EQ(f.d.m_HuaMianXian[1].m_fC, 0.0f);
  EXPECT_FLOAT_EQ(f.d.m_HuaMianXian[1].m_fFai, 18.0f);
  EXPECT_TRUE(MessageLog().empty());
}

// The movable segment (10, 1)-(20, 4) with one point moving by 1 m: the point
// at x 15 takes the heights 1, 2 and 3 (never the segment's upper end), and the
// surface kept is the one whose hand transfer leaves the most.
TEST(ResidualBackAnalysis, MovableSegmentKeepsTheLargestThrust) {
  ThreeBlocks f;
  f.d.m_fShengYuK = 2.0f;
  f.d.m_nKeDongBian = 2, f.d.m_nKeDongDianShu = 1, f.d.m_fShengYuBuChang = 1.0f;
  double best = -1e9, bestY = 0;
  for (double y : {1.0, 2.0, 3.0}) {
    const double E = HandThrustOn({{0, 0}, {10, 1}, {15, y}, {20, 4}, {30, 10}}, {8, 12, 12, 5}, {25, 18, 18, 30},
                                  2.0, 0);
    if (E > best) best = E, bestY = y;
  }
  ASSERT_GT(best, 0.0);
  ASSERT_TRUE(SearchKeDongBian_DengHou(&f.d));
  ASSERT_EQ(f.d.m_nHuaMianXianShu, 4);
  EXPECT_FLOAT_EQ(f.d.m_HuaMianXian[1].m_fDx, 5.0f);
  EXPECT_NEAR(1.0 + f.d.m_HuaMianXian[1].m_fDy, bestY, 1e-4);
  EXPECT_NEAR(1.0 + f.d.m_HuaMianXian[1].m_fDy + f.d.m_HuaMianXian[2].m_fDy, 4.0, 1e-4);
  EXPECT_NEAR(Get_ShengYuXiaHuaLi_DengHou(&f.d), best, 0.002 * best + 0.05);

  // Through the driver: the book states the surface kept, the item keeps its own.
  ThreeBlocks item;
  item.d.m_nMuBiao = 1, item.d.m_nShengYuMuBiao = 1, item.d.m_fShengYuK = 2.0f;
  item.d.m_nKeDongBian = 2, item.d.m_nKeDongDianShu = 1, item.d.m_fShengYuBuChang = 1.0f;
  CalcOutcome out;
  FILE* book = std::tmpfile();
  ASSERT_EQ(RunObserved(&item.d, book, nullptr, nullptr, &out), 1) << out.message;
  const std::string all = StreamText(book);
  EXPECT_EQ(item.d.m_nHuaMianXianShu, 3);
  EXPECT_NE(all.find("  最不利的滑面数据：\n    滑动面线段数: 4, 起始点坐标: (0.000,0.000)\n"), std::string::npos) << all;
  EXPECT_NE(all.find("     2       5.000"), std::string::npos);
  EXPECT_NE(all.find("*    第 4 块滑体(直线滑动面)"), std::string::npos);
  EXPECT_NEAR(out.thrust, best, 0.002 * best + 0.05);
  // A circular movable segment is refused, and so is a step that would ask for
  // more combinations than can be evaluated (3 points over 30 m in 0.1 m steps:
  // 27 million).
  item.d.m_HuaMianXian[1].m_fShiGao = 0.5f;
  ClearMessageLog();
  EXPECT_FALSE(SearchKeDongBian_DengHou(&item.d));
  EXPECT_EQ(LastTold(201), "所选的可动边不能为圆弧边 !");
  item.d.m_HuaMianXian[1].m_fShiGao = 0;
  item.d.m_HuaMianXian[1].m_fDy = 30, item.d.m_nKeDongDianShu = 3, item.d.m_fShengYuBuChang = 0.1f;
  ClearMessageLog();
  EXPECT_FALSE(SearchKeDongBian_DengHou(&item.d));
  const std::string msg = LastTold(201);
  EXPECT_EQ(msg, kMovableSearchTooLargeText);
  EXPECT_NE(msg.find("自动搜索时采用步长(m)"), std::string::npos);
  EXPECT_NE(msg.find("自动搜索可动边上点数(<=3)"), std::string::npos);
}

// Every combination of the moving points is one evaluation, traced in the
// calculation information with its loop counters (the first point outermost)
// and the thrust of the surface with the points at those heights: the points
// start at the segment's start height and step up by dy / m, never reaching its
// upper end; a falling segment is tried once with the points at its start; no
// point leaves the surface as it was; more than three points are three; and a
// surface of 99 segments takes only the one point that keeps it within 100.
TEST(ResidualBackAnalysis, MovableSearchTriesEachCombinationOnce) {
  struct Row {
    int segments, points;
    float dy, step;
    size_t tries;
    const char *first, *last;
    int kept;  // segments of the surface the data receives
  } rows[] = {
      {3, 1, 2.0f, 0.5f, 4, "(1)E = ", "(4)E = ", 4},
      {3, 2, 3.0f, 1.0f, 9, "(1,1)E = ", "(3,3)E = ", 5},
      {3, 2, -1.0f, 0.5f, 1, "(1,1)E = ", "(1,1)E = ", 5},
      {3, 0, 3.0f, 1.0f, 0, "", "", 3},
      {3, 5, 3.0f, 1.0f, 27, "(1,1,1)E = ", "(3,3,3)E = ", 6},
      {99, 3, 1.0f, 0.25f, 4, "(1)E = ", "(4)E = ", 100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.segments << " segments, " << row.points << " points, dy " << row.dy);
    ThreeBlocks f;
    f.d.m_fShengYuK = 2.0f, f.d.m_nAnQuanFangFa = 0;
    if (row.segments == 99) {
      // The same slide's chord (0, 0) -> (30, 10) in 99 pieces.
      f.d.m_nHuaMianXianShu = 99;
      for (int i = 0; i < 99; ++i) f.d.m_HuaMianXian[i] = f.d.m_HuaMianXian[1];
      for (int i = 0; i < 99; ++i) f.d.m_HuaMianXian[i].m_fDx = 30.0f / 99, f.d.m_HuaMianXian[i].m_fDy = 9.0f / 98;
    }
    const int moved = row.segments == 99 ? 50 : 2;
    f.d.m_HuaMianXian[moved - 1].m_fDy = row.dy;
    f.d.m_nKeDongBian = moved, f.d.m_nKeDongDianShu = row.points, f.d.m_fShengYuBuChang = row.step;
    const CSlipcalData_DengHou given = f.d;
    ClearMessageLog();
    ASSERT_EQ(SearchKeDongBian_DengHou(&f.d), 1);
    std::vector<std::string> tries;
    for (const JsMessage& m : MessageLog())
      if (m.level == 0) tries.push_back(m.text.GetString());
    ASSERT_EQ(tries.size(), row.tries);
    EXPECT_EQ(f.d.m_nHuaMianXianShu, row.kept);
    if (tries.empty()) {
      for (int i = 0; i < 3; ++i) EXPECT_EQ(f.d.m_HuaMianXian[i].m_fDy, given.m_HuaMianXian[i].m_fDy) << i;
      continue;
    }
    EXPECT_EQ(tries.front().rfind(row.first, 0), 0u) << tries.front();
    EXPECT_EQ(tries.back().rfind(row.last, 0), 0u) << tries.back();
    if (row.segments != 3 || row.points > 2) continue;
    // Each traced thrust is the one of the surface with its points placed by
    // hand: from the start height 1 in steps of dy / m (m = dy / step, at least 1).
    const int m = std::max(static_cast<int>(row.dy / row.step), 1);
    const float rise = row.dy / m, dx = 10.0f / (row.points + 1);
    for (size_t k = 0; k < tries.size(); ++k) {
      const int i0 = row.points == 1 ? static_cast<int>(k) : static_cast<int>(k) / m;
      const int i1 = static_cast<int>(k) % m;
      std::vector<float> heights = {1.0f + rise * i0};
      if (row.points == 2) heights.push_back(1.0f + rise * i1);
      heights.push_back(1.0f + row.dy);
      CSlipcalData_DengHou hand = given;
      hand.m_nHuaMianXianShu = 3 + row.points;
      hand.m_HuaMianXian[2 + row.points] = given.m_HuaMianXian[2];
      float y = 1.0f;
      for (int j = 0; j <= row.points; ++j) {
        hand.m_HuaMianXian[1 + j] = given.m_HuaMianXian[1];
        hand.m_HuaMianXian[1 + j].m_fDx = dx, hand.m_HuaMianXian[1 + j].m_fDy = heights[j] - y;
        y = heights[j];
      }
      const float E = Get_ShengYuXiaHuaLi_DengHou(&hand);
      const double traced = std::stod(tries[k].substr(tries[k].find("= ") + 2));
      EXPECT_NEAR(traced, E, 0.0015) << tries[k];
    }
  }
}

// The residual calculation lifts its own small values instead of refusing
// them: a search step under 0.1 m searches in steps of 0.1 m, a slice width
// under 0.01 m cuts the arcs in slices of 0.01 m.
TEST(ResidualBackAnalysis, SmallStepAndSliceWidthAreLiftedToTheirLeast) {
  auto run = [](float step, float width, CalcOutcome* out) {
    ThreeBlocks item;
    item.d.m_nMuBiao = 1, item.d.m_nShengYuMuBiao = 1, item.d.m_fShengYuK = 2.0f;
    item.d.m_nKeDongBian = 2, item.d.m_nKeDongDianShu = 1, item.d.m_fShengYuBuChang = step;
    item.d.m_fHuTuTiaoKuan = width;
    return RunObserved(&item.d, nullptr, nullptr, nullptr, out);
  };
  CalcOutcome least;
  ASSERT_EQ(run(0.1f, 0.01f, &least), 1) << least.message;
  for (float v : {0.0f, -1.0f}) {
    CalcOutcome out;
    ASSERT_EQ(run(v, v, &out), 1) << v << " " << out.message;
    EXPECT_EQ(out.thrust, least.thrust) << v;
    EXPECT_EQ(out.polyline.ys, least.polyline.ys) << v;
  }
}

// A segment with a sagitta is a circular block: the example slope's circle
// (5, 25), R sqrt(650), from the toe to the crest, given by its chord and
// sagitta. Its slices pass the thrust down the arc; the hand transfer over
// 2000 slices of the same arc agrees.
TEST(ResidualThrust, CircularBlockPassesTheThrustDownItsArc) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 2, 10);  // weak enough to push out at the toe
  const double xc = 5, yc = 25, R = std::sqrt(650.0), xb = xc + std::sqrt(R * R - 15 * 15);
  const double chord = std::hypot(xb, 10.0), h = R - std::sqrt(R * R - chord * chord / 4);
  d.m_nHuaMianXianShu = 1;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
  CWDHuaMianXianDuan& seg = d.m_HuaMianXian[0];
  seg.m_fDx = static_cast<float>(xb), seg.m_fDy = 10, seg.m_fShiGao = static_cast<float>(h), seg.m_bQiangDu = 0;
  auto ground = [](double x) { return x <= 0 ? 0.0 : x >= 20 ? 10.0 : x / 2; };
  auto hand = [&](double K, int model) {
    const int n = 2000;
    const double w = xb / n, t = std::tan(10 * kRad);
    double P = 0, th = 0;
    for (int i = n - 1; i >= 0; --i) {
      const double x1 = i * w, x2 = x1 + w, xm = x1 + w / 2;
      const double yb = yc - std::sqrt(R * R - (xm - xc) * (xm - xc));
      const double a = std::asin((xm - xc) / R), L = R * (std::asin((x2 - xc) / R) - std::asin((x1 - xc) / R));
      const double W = 20 * w * (ground(xm) - yb);
      const double Pin = std::max(P, 0.0);
      const double N = W * std::cos(a) - Pin * std::sin(a - th);
      const double Ws = W * std::sin(a);
      const double T = (Ws > 0 && model == 0 ? K * Ws : Ws) + Pin * std::cos(a - th);
      const double Rs = 2 * L + std::max(N, 0.0) * t;
      P = T - (model == 1 ? Rs / K : Rs);
      th = a;
    }
    return P;
  };
  d.m_fHuTuTiaoKuan = 0.1f;
  for (int model : {0, 1})
    for (float K : {1.0f, 1.3f}) {
      const Thrust r = Evaluate(d, K, model);
      const double want = hand(K, model);
      ASSERT_GT(want, 50.0);
      EXPECT_NEAR(r.E, want, 0.01 * std::fabs(want) + 0.5) << model << " " << K;
    }
  // The book names the block by its kind.
  FILE* fp = std::tmpfile();
  Evaluate(d, 1.0f, 0, fp);
  EXPECT_NE(StreamText(fp).find("*    第 1 块滑体(圆弧滑动面)\n"), std::string::npos);
}

namespace {
// One circular segment of the given slip surface from (0, 0) to (x2, y2) with
// its sagitta, its own strength, under the slope of Homogeneous(20, 10, ...).
struct ArcSlide {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  double xc = 0, yc = 0, r = 0;
  ArcSlide(double x2, double y2, double sagitta, float c, float fai) {
    d.m_nHuaMianXianShu = 1;
    d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
    CWDHuaMianXianDuan& s = d.m_HuaMianXian[0];
    s.m_fDx = static_cast<float>(x2), s.m_fDy = static_cast<float>(y2), s.m_fShiGao = static_cast<float>(sagitta);
    s.m_bQiangDu = 1, s.m_fC = c, s.m_fFai = fai;
    const double chord = std::hypot(x2, y2);
    r = (chord * chord / 4 + sagitta * sagitta) / (2 * sagitta);
    xc = x2 / 2 - y2 / chord * (r - sagitta);
    yc = y2 / 2 + x2 / chord * (r - sagitta);
  }
  double ArcY(double x) const { return yc - std::sqrt(r * r - (x - xc) * (x - xc)); }
};
double Ground(double x) { return x <= 0 ? 0.0 : x >= 20 ? 10.0 : x / 2; }

// The loads of one slice of an arc, as a hand reads them off the slope.
struct HandSlice {
  double x1, x2, W, Px = 0, Py = 0, U = 0, J = 0, thJ = 0;
  double Pwy = 0;  // the part of Py that is outside water standing on the ground
  double Pwx = 0;  // the part of Px that is its push
  bool still = false;  // its water line level with the water outside
};
// The dry weight of the slice between the ground and its chord on the arc.
HandSlice DrySlice(const ArcSlide& f, double x1, double x2) {
  return {x1, x2, 20 * (x2 - x1) * (Ground(x1) - f.ArcY(x1) + Ground(x2) - f.ArcY(x2)) / 2};
}
struct HandRules {
  double K = 1;
  int model = 0;
  int code5 = 0, totalPressure = 0;
};
// The transfer down an arc's slices (right to left): a negative thrust
// survives only into a slice of the same inclination within 0.001 (c and phi
// are the segment's); a horizontal load into the slope (Px > 0) holds back;
// under code 5 the seepage force acts at its own direction; where a slice
// carries one, every slice drives with its weight less its base water. Each slice's
// residual thrust goes into `each` when given.
double HandArc(const ArcSlide& f, double c, double fai, const std::vector<HandSlice>& slices, const HandRules& h,
               std::vector<double>* each = nullptr) {
  const double m = h.model == 1 ? 1 : h.K, t = std::tan(fai * kRad);
  auto drive = [&](double v) { return v > 0 ? m * v : v; };
  double P = 0, th = 0, last = 0;
  bool first = true;
  const bool seeps = std::any_of(slices.begin(), slices.end(), [](const HandSlice& s) { return s.J > 0; });
  for (const HandSlice& s : slices) {
    const double a1 = std::asin((s.x1 - f.xc) / f.r), a2 = std::asin((s.x2 - f.xc) / f.r);
    const double a = std::asin(((s.x1 + s.x2) / 2 - f.xc) / f.r), l = f.r * (a2 - a1);
    if ((first || std::fabs(a - last) >= 0.001) && P < 0) P = 0;
    first = false, last = a;
    // Without a seepage force, still water standing on a slice makes only its
    // buoyancy: its weight and push leave it, the soil drives by W - U; so
    // does the soil of a slice in still water with none on its ground.
    const bool under = !seeps && s.Pwy >= 0.005 * (s.x2 - s.x1);  // a millimetre of depth at its sides
    const double b = a - th, Px = -(under ? s.Px - s.Pwx : s.Px);
    const double B = h.totalPressure ? s.U / std::cos(a) : s.U;
    const double Sv = s.Py - s.Pwy;
    double N = h.totalPressure ? std::cos(a) * (s.W + Sv) - B : (s.W + Sv - B) * std::cos(a);
    N += -std::sin(a) * Px - std::sin(b) * P;
    if (h.code5) N += std::sin(s.thJ - a) * s.J;
    const double F = std::max(t * N, 0.0);
    const double S = (s.J > 0 ? m : 1) * (h.code5 ? s.J * std::cos(s.thJ - a) : s.J) + drive(std::cos(a) * Px) +
                     drive(std::sin(a) * (seeps || under || s.still ? s.W - s.U : s.W)) +
                     drive(std::sin(a) * (under ? s.Py - s.Pwy : s.Py)) + std::cos(b) * P;
    P = S - (h.model == 1 ? (c * l + F) / h.K : c * l + F);
    th = a;
    if (each) each->push_back(P);
  }
  return P;
}

// The slice groups of a book: every number of each group in order.
std::vector<std::vector<double>> BookSlices(const std::string& text) {
  std::vector<std::vector<double>> out;
  const std::regex number("-?[0-9]+\\.[0-9]+");
  size_t at = 0;
  while ((at = text.find("        本块始点X", at)) != std::string::npos) {
    const size_t end = text.find("_____", at);
    const std::string group = text.substr(at, end - at);
    std::vector<double> v;
    for (auto it = std::sregex_iterator(group.begin(), group.end(), number); it != std::sregex_iterator(); ++it)
      v.push_back(std::stod(it->str()));
    out.push_back(v);
    at = end;
  }
  return out;
}
std::string BookOf(CSlipcalData& d, float K, int model, Thrust* r = nullptr, CTiaoFenFaBase* slices = nullptr) {
  FILE* fp = std::tmpfile();
  const Thrust got = Evaluate(d, K, model, fp, nullptr, slices);
  if (r) *r = got;
  return StreamText(fp);
}
}  // namespace

// The arc fixtures' slice width: a hair over 3 m, so that the 6 m right of the
// ground point at x 20 stays two slices when the arc's end, worked from its
// direction on the circle, lands a few microns past x 26.
constexpr float kArcSliceWidth = 3.001f;

// An arc from the toe (0, 0) to the crest (26, 10), sagitta 2, slices of 3 m:
// the ground point at x 20 parts it in two pieces, each in slices of equal
// width (2 of 3 m right of it, 7 of 20/7 m left of it), not one division of
// the whole arc cut again at the point. A horizontal surcharge of 30 kPa over
// x 21..23 on the crest pushes into the slope and holds the mass back by as
// much as it would drive it pointing out.
TEST(ResidualArc, SmallArcAgreesWithTheHandTransferOfItsPieces) {
  std::vector<double> ends{26, 23, 20};
  for (int i = 6; i >= 0; --i) ends.push_back(20.0 * i / 7);
  struct Case {
    float q;
    int model;
    float K;
  } cases[] = {{0, 0, 1.0f}, {0, 0, 1.2f}, {0, 1, 1.2f}, {30, 0, 1.2f}, {30, 1, 1.2f}};
  for (const Case& k : cases) {
    ArcSlide f(26, 10, 2, 2, 10);
    if (k.q > 0) {
      CWDChaoZai& q = f.d.m_PoXian[1].m_ChaoZai[0];
      f.d.m_PoXian[1].m_nChaoZaiShu = 1;
      q.m_fJuLi = 1, q.m_fKuanDu = 2, q.m_fQ1 = q.m_fQ2 = k.q, q.m_fJiaoDu = 0;
      f.d.m_bPrepared = 0;
      f.d.Prepare();
    }
    f.d.m_fHuTuTiaoKuan = kArcSliceWidth;
    Thrust r;
    const std::vector<std::vector<double>> book = BookSlices(BookOf(f.d, k.K, k.model, &r));
    ASSERT_EQ(book.size(), ends.size() - 1) << k.q;
    std::vector<HandSlice> slices;
    for (size_t i = 0; i + 1 < ends.size(); ++i) {
      EXPECT_NEAR(book[i][0], ends[i + 1], 0.001) << i;
      EXPECT_NEAR(book[i][1], ends[i], 0.001) << i;
      slices.push_back(DrySlice(f, ends[i + 1], ends[i]));
    }
    slices[0].Px = 0, slices[1].Px = 2 * k.q;  // the slice 20..23 carries the surcharge
    const double want = HandArc(f, 2, 10, slices, {k.K, k.model});
    ASSERT_GT(want, 20.0);
    EXPECT_NEAR(r.E, want, 0.001 * std::fabs(want) + 0.05) << k.q << " " << k.model << " " << k.K;
    if (k.q > 0) {
      slices[1].Px = 0;
      EXPECT_LT(r.E, HandArc(f, 2, 10, slices, {k.K, k.model}) - 20.0) << k.q;
    }
  }
}

// An arc's slices take their loads from the slice engine, asked by the angles
// of their base ends turned from the vertical, as a circle's slices do: an
// engine whose kind answers a slice's weight otherwise moves the block with it.
TEST(ResidualArc, SlicesTakeTheLoadsTheirEngineAnswers) {
  struct Heavier : CTiaoFenFa_T<CSlipcalData_DengHou> {
    using CTiaoFenFa_T::CTiaoFenFa_T;
    std::vector<std::pair<float, float>> asked;  // the x of the two base ends
    int GetTuTiaoHeZai(float xc, float yc, float r, float a1, float a2, CWDTuTiaoLi* rec) override {
      asked.emplace_back(xc + r * std::cos(a1), xc + r * std::cos(a2));
      CTiaoFenFa_T::GetTuTiaoHeZai(xc, yc, r, a1, a2, rec);
      rec->v[0] *= 2.0f;
      return 1;
    }
  };
  ArcSlide f(26, 10, 2, 2, 10);
  f.d.m_fHuTuTiaoKuan = kArcSliceWidth;
  Heavier heavier(&f.d);
  Thrust ra, rb;
  const std::vector<std::vector<double>> a = BookSlices(BookOf(f.d, 1.2f, 0, &ra)),
                                         b = BookSlices(BookOf(f.d, 1.2f, 0, &rb, &heavier));
  ASSERT_EQ(a.size(), 9u);
  ASSERT_EQ(b.size(), a.size());
  ASSERT_EQ(heavier.asked.size(), b.size());
  for (size_t i = 0; i < b.size(); ++i) {
    EXPECT_NEAR(heavier.asked[i].first, b[i][0], 0.001) << i;
    EXPECT_NEAR(heavier.asked[i].second, b[i][1], 0.001) << i;
    ASSERT_GT(a[i][6], 1.0) << i;
    EXPECT_NEAR(b[i][6], 2.0 * a[i][6], 0.002) << i;  // the book's block weight
  }
  EXPECT_GT(rb.E, ra.E + 1.0f);  // the heavier mass leaves more thrust
}

// The base is pressed by the surcharges standing on the slice, as the data's
// surcharge service gives them at the base ends, not by whatever else a kind
// adds to the slice's vertical extra force: a kind that loads every slice with
// 100 kN more of it drives each block harder while the first block's base
// reaction (no thrust comes in yet) stays as it was.
TEST(ResidualArc, OnlyTheSurchargesPressTheBase) {
  struct Loaded : CTiaoFenFa_T<CSlipcalData_DengHou> {
    using CTiaoFenFa_T::CTiaoFenFa_T;
    int GetTuTiaoHeZai(float xc, float yc, float r, float a1, float a2, CWDTuTiaoLi* rec) override {
      CTiaoFenFa_T::GetTuTiaoHeZai(xc, yc, r, a1, a2, rec);
      rec->v[6] += 100.0f;
      return 1;
    }
  };
  for (float q : {0.0f, 30.0f}) {
    ArcSlide f(26, 10, 2, 2, 10);
    if (q > 0) {
      // A surcharge pressing straight down over x 24..26, on the first block.
      CWDChaoZai& s = f.d.m_PoXian[1].m_ChaoZai[0];
      f.d.m_PoXian[1].m_nChaoZaiShu = 1;
      s.m_fJuLi = 4, s.m_fKuanDu = 2, s.m_fQ1 = s.m_fQ2 = q, s.m_fJiaoDu = 270;
      f.d.m_bPrepared = 0;
      f.d.Prepare();
    }
    f.d.m_fHuTuTiaoKuan = kArcSliceWidth;
    Loaded loaded(&f.d);
    Thrust ra, rb;
    const std::vector<std::vector<double>> a = BookSlices(BookOf(f.d, 1.2f, 0, &ra)),
                                           b = BookSlices(BookOf(f.d, 1.2f, 0, &rb, &loaded));
      ASSERT_EQ(b.size(), a.size());
    ASSERT_GT(a.size(), 2u);
    EXPECT_NEAR(b[0][8], a[0][8] + 100.0, 0.01) << q;  // the book's Py
    EXPECT_NEAR(b[0][16], a[0][16], 0.001) << q;      // the base reaction R
    EXPECT_GT(b[0][15], a[0][15] + 10.0) << q;        // the sliding force
    if (q > 0) {
      f.d.m_PoXian[1].m_nChaoZaiShu = 0;
      f.d.m_bPrepared = 0;
      f.d.Prepare();
      const std::vector<std::vector<double>> c = BookSlices(BookOf(f.d, 1.2f, 0));
      ASSERT_EQ(c.size(), a.size());
      // 60 kN straight down on a base inclined at the book's angle.
      EXPECT_NEAR(a[0][16] - c[0][16], 2 * q * std::cos(a[0][20] * kRad), 0.05);
    }
  }
}

// Under an earthquake the horizontal seismic force of an arc's slice drives it
// (enlarged like every other driving term under KT) but is left out of the base
// reaction: each slice's book lines must close on their own numbers.
TEST(ResidualArc, SeismicForceDrivesTheSliceButLeavesItsBaseReaction) {
  for (int model : {0, 1}) {
    ArcSlide f(26, 10, 2, 2, 10);
    f.d.m_nLieDu = 2;
    f.d.m_bPrepared = 0;
    f.d.Prepare();
    f.d.m_fHuTuTiaoKuan = kArcSliceWidth;
    const float K = 1.2f;
    Thrust r;
    const std::vector<std::vector<double>> book = BookSlices(BookOf(f.d, K, model, &r));
    ASSERT_EQ(book.size(), 9u);
    const double m = model == 1 ? 1 : K;
    auto drive = [&](double v) { return v > 0 ? m * v : v; };
    double seismic = 0;
    for (const std::vector<double>& v : book) {
      ASSERT_EQ(v.size(), 21u);
      const double Pin = v[2], thIn = v[3] * kRad, W = v[6], Px = v[7], B = v[11], Q = v[12], a = v[20] * kRad;
      const double t = std::tan(v[5] * kRad), cl = v[18];
      seismic = std::max(seismic, Q);
      const double R = (W - B) * std::cos(a) - std::sin(a) * Px - std::sin(a - thIn) * Pin;
      EXPECT_NEAR(v[16], R, 0.02) << model << " slice at " << v[0];
      const double S = drive(Q) + drive(std::cos(a) * Px) + drive(std::sin(a) * W) + std::cos(a - thIn) * Pin;
      EXPECT_NEAR(v[15], S, 0.02) << model << " slice at " << v[0];
      const double F = std::max(t * R, 0.0);
      EXPECT_NEAR(v[19], S - (model == 1 ? (cl + F) / K : cl + F), 0.03) << model << " slice at " << v[0];
    }
    EXPECT_GT(seismic, 5.0);
  }
}

// A straight block takes the seismic force the way an arc's slice does: whole,
// as a sliding force along its base, so it neither loads nor unloads the base.
// Taking its normal part out of the base reaction as well would count a force
// larger than the one applied (100 kN along a 30 degree base with tan 0.5 made
// the resistance 25 kN smaller while the sliding force kept the full 100 kN).
TEST(ResidualThrust, SeismicForceOnAStraightBlockDrivesAlongItsBase) {
  for (int model : {0, 1}) {
    ThreeBlocks f;
    f.d.m_nLieDu = 2;
    f.d.m_bPrepared = 0;
    f.d.Prepare();
    const float K = 1.2f;
    Thrust r;
    const std::vector<std::vector<double>> book = BookSlices(BookOf(f.d, K, model, &r));
    ASSERT_EQ(book.size(), 3u);
    const double m = model == 1 ? 1 : K;
    auto drive = [&](double v) { return v > 0 ? m * v : v; };
    for (const std::vector<double>& v : book) {
      ASSERT_EQ(v.size(), 21u);
      const double Pin = v[2], thIn = v[3] * kRad, W = v[6], U = v[11], Eh = v[12], a = v[20] * kRad;
      ASSERT_GT(Eh, 5.0) << v[0];
      const double N = (W - U) * std::cos(a) - std::sin(a - thIn) * Pin;
      EXPECT_NEAR(v[16], N, 0.02) << model << " strip at " << v[0];
      const double S = drive(Eh) + drive(std::sin(a) * W) + std::cos(a - thIn) * Pin;
      EXPECT_NEAR(v[15], S, 0.02) << model << " strip at " << v[0];
    }
  }
}

// An arc segment is the arc through its ends with its sagitta: the chord from
// the toe to (26, 10) with sagitta 2 has the radius (776 / 4 + 4) / 4 = 49.5
// exactly, its centre 47.5 m above the chord's middle. The block's thrust and
// angle are the slice engine's walk down that very arc.
TEST(ResidualArc, BlockIsTheArcThroughItsEndsWithItsSagitta) {
  ArcSlide f(26, 10, 2, 2, 10);
  f.d.m_fHuTuTiaoKuan = kArcSliceWidth;
  const double chord = std::sqrt(776.0);
  const float xc = static_cast<float>(13 - 10 / chord * 47.5), yc = static_cast<float>(5 + 26 / chord * 47.5);
  const float a1 = get_line_angle(xc, yc, 0.0f, 0.0f);
  float a2 = get_line_angle(xc, yc, 26.0f, 10.0f);
  if (a2 < a1) a2 += 2.0f * 3.14159265f;
  for (int model : {0, 1}) {
    const Thrust got = Evaluate(f.d, 1.2f, model);
    CTiaoFenFa_DengHou e(&f.d);
    e.m_fTuTiaoKuan = kArcSliceWidth;
    e.m_bGuDingCFai = 1, e.m_fGuDingC = 2, e.m_fGuDingFai = 10;
    float angle = 0, P = 0;
    e.Cal_XiaHuaLi_YuanHu(xc, yc, 49.5f, a1, a2, 1.2f, 0.0f, 0.0f, &angle, &P);
    ASSERT_GT(P, 20.0f);
    EXPECT_EQ(got.E, P) << model;
    EXPECT_EQ(got.angle, angle) << model;
  }
}

// A piece of an arc a hair wider than a whole number of slices takes one slice
// more: the arc to (26.0025, 10) leaves 6.0025 m right of the ground point at
// x 20, three slices of 3.001 m or less, where 6 m takes two.
TEST(ResidualArc, PieceJustWiderThanItsSlicesTakesOneMore) {
  for (const auto& [x2, slices] : {std::pair{26.0, 2u}, std::pair{26.0025, 3u}}) {
    ArcSlide f(x2, 10, 2, 2, 10);
    f.d.m_fHuTuTiaoKuan = kArcSliceWidth;
    Thrust r;
    const std::vector<std::vector<double>> book = BookSlices(BookOf(f.d, 1.2f, 0, &r));
    ASSERT_EQ(book.size(), slices + 7) << x2;
    for (size_t i = 0; i < slices; ++i) EXPECT_LE(book[i][1] - book[i][0], kArcSliceWidth + 1e-4) << x2 << " " << i;
    EXPECT_NEAR(book[slices - 1][0], 20.0, 1e-3) << x2;
  }
}

// A cohesive sliver under the face (0, 0)-(20, 10) leaves a negative thrust at
// every slice. On a flat arc (sagitta 0.005, radius 12 500 m) neighbouring
// slices differ in inclination by less than 0.001 and the pull passes along
// the whole arc; on a rounder one (sagitta 0.5) each slice starts from 0.
TEST(ResidualArc, NegativeThrustPassesOnlyBetweenSlicesOfOneInclination) {
  struct Case {
    double sagitta;
    int carries;
  } cases[] = {{0.005, 1}, {0.5, 0}};
  for (const Case& k : cases) {
    ArcSlide f(20, 10, k.sagitta, 10, 20);
    f.d.m_fHuTuTiaoKuan = 1.0f;
    Thrust r;
    const std::vector<std::vector<double>> book = BookSlices(BookOf(f.d, 1.0f, 0, &r));
    ASSERT_EQ(book.size(), 20u);
    std::vector<HandSlice> slices;
    for (int i = 19; i >= 0; --i) slices.push_back(DrySlice(f, i, i + 1));
    const double want = HandArc(f, 10, 20, slices, {});
    EXPECT_NEAR(r.E, want, 0.001 * std::fabs(want) + 0.05) << k.sagitta;
    // The last slice's own share is about its cohesion over 1.118 m; carried,
    // the whole arc's cohesion stands behind the result.
    if (k.carries) {
      EXPECT_LT(r.E, -200.0);
      EXPECT_LT(book.back()[2], -190.0);  // the thrust the last slice takes in
    } else {
      EXPECT_GT(r.E, -15.0);
      EXPECT_EQ(book.back()[2], 0.0);
    }
  }
  // A negative thrust from a straight block above reaches the arc as 0, even
  // where the arc starts at the block's own inclination.
  ArcSlide f(20, 10, 0.005, 10, 20);
  f.d.m_nHuaMianXianShu = 2;
  f.d.m_PoXian[1].m_fDy = 5, f.d.m_PoXian[1].m_fDx = 8;  // the face goes on up to (28, 15)
  CWDHuaMianXianDuan& top = f.d.m_HuaMianXian[1];
  top = f.d.m_HuaMianXian[0];
  top.m_fDx = 8, top.m_fShiGao = 0;
  top.m_fDy = static_cast<float>(8 * std::tan(std::asin((19.5 - f.xc) / f.r)));
  f.d.m_bPrepared = 0;
  f.d.Prepare();
  f.d.m_fHuTuTiaoKuan = 1.0f;
  const std::string text = BookOf(f.d, 1.0f, 0);
  const size_t arc = text.find("*    第 2 块滑体(圆弧滑动面)");
  ASSERT_NE(arc, std::string::npos) << text;
  const std::vector<std::vector<double>> above = BookSlices(text.substr(0, arc)), below = BookSlices(text.substr(arc));
  ASSERT_FALSE(above.empty());
  ASSERT_FALSE(below.empty());
  EXPECT_LT(above.back()[19], 0.0) << text;  // the straight block's residual thrust
  EXPECT_EQ(below.front()[2], 0.0);
}

// The arc of the small slide under a phreatic line rising from the toe at
// 0.38 to (25, 9.5). Every slice is worked again by hand from the loads its
// book lines give: beside the seepage force every slice drives with its
// weight less its base water, the saturated weight over that water holding
// the flow already, and only design code 5, in both its editions, and the
// dump-site code, whose arc is worked as code 5, turn the seepage force to
// its own direction (along the base the dump-site arc passed 353.1 kN where
// code 5 of 2002 passes 352.2 kN); code 5 of 2013 takes the
// water on the base as the total pressure U / cos a, which the book states
// as the buoyancy.
TEST(ResidualArc, SeepageActsAtItsOwnDirectionUnderCodeFive) {
  struct Case {
    int code, edition2013, code5, total;
  } cases[] = {{0, 0, 0, 0}, {5, 0, 1, 0}, {5, 1, 1, 1}, {8, 0, 1, 0}};
  const double thJ = std::atan(0.38);
  for (const Case& k : cases) {
    ArcSlide f(26, 10, 2, 2, 10);
    CSlipcalData_DengHou& d = f.d;
    d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bBuKaoLvShenTouLi = 0;
    d.m_nShuiXianShu = 3;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 0;
    const float w[3][2] = {{100, 0}, {25, 9.5f}, {300, 0}};
    for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = w[i][0], d.m_ShuiXian[i].m_fDy = w[i][1];
    d.m_nGuiFan = k.code, d.m_nGuiFanBan[5] = k.edition2013;
    d.m_bPrepared = 0;
    d.Prepare();
    d.m_fHuTuTiaoKuan = 3.0f;
    Thrust r;
    const std::string text = BookOf(d, 1.2f, 0, &r);
    EXPECT_EQ(text.find("本块总水压力"), std::string::npos) << k.code;
    const std::vector<std::vector<double>> book = BookSlices(text);
    std::vector<HandSlice> slices;
    double seepage = 0;
    for (const std::vector<double>& b : book) {
      const double a = b[20] * kRad;
      slices.push_back({b[0], b[1], b[6], -b[7], b[8], k.total ? b[11] * std::cos(a) : b[11], b[10], thJ});
      seepage += b[10];
    }
    ASSERT_GT(seepage, 20.0) << k.code;
    std::vector<double> each;
    const double want = HandArc(f, 2, 10, slices, {1.2, 0, k.code5, k.total}, &each);
    for (size_t i = 0; i < book.size(); ++i) EXPECT_NEAR(book[i][19], each[i], 0.02) << k.code << " slice " << i;
    EXPECT_NEAR(r.E, want, 0.05) << k.code;
    // Counted once, the flow leaves the thrust near where the water leaves it
    // without the seepage force.
    d.m_bBuKaoLvShenTouLi = 1;
    const Thrust without = Evaluate(d, 1.2f, 0);
    // (Counted twice it stood 40 % above: 503.4 against 350.6 under code 0.)
    EXPECT_NEAR(r.E, without.E, 0.06f * without.E) << k.code;
  }
}

// A bar from the face 5 m up, 15 m long at 15 degrees down, crosses the arc
// of the small slide once: the slice over the crossing takes the bar's force
// along the circle there, as the circle's own reinforcement sum splits it
// (not along the slice's chord), and no other slice takes any.
TEST(ResidualArc, BarCrossingTheArcHoldsTheSliceOverItsCrossing) {
  ArcSlide f(26, 10, 2, 2, 10);
  f.d.m_nJinDaiShu = 1, f.d.m_nJinDaiLeiXing = 1;
  f.d.m_JinDai[0].m_fGaoDu = 5, f.d.m_JinDai[0].m_fZongChang = 15, f.d.m_JinDai[0].m_fQingJiao = 15;
  f.d.m_bPrepared = 0;
  f.d.Prepare();
  f.d.m_fHuTuTiaoKuan = 3.0f;
  CTiaoFenFa_DengHou e(&f.d);
  float p[2][4];
  f.d.CalcJinDaiDuanDian();
  ASSERT_EQ(e.JinDaiCrossings(0, f.xc, f.yc, f.r, p), 1);
  const double xp = p[0][0];
  const double along = e.Cal_JinDaiLi(f.xc, f.yc, f.r, 0, 0, 0, 0);
  ASSERT_GT(along, 10.0);
  int holding = 0;
  for (const std::vector<double>& b : BookSlices(BookOf(f.d, 1.0f, 0))) {
    if (b[0] <= xp && xp < b[1]) {
      ++holding;
      EXPECT_NEAR(b[9], along, 0.002) << xp;
    } else {
      EXPECT_EQ(b[9], 0.0) << b[0];
    }
  }
  EXPECT_EQ(holding, 1);
}

// An arc's walk starts afresh on an engine that has just evaluated a circle:
// the circle's reinforcement normal sum and the column weights of its vertical
// side are not the arc's, whether the arc has slices under the ground (the
// given arc) or none (an arc in the air above the crest).
TEST(ResidualArc, WalkStartsClearOfTheLastCirclesSums) {
  ArcSlide f(26, 10, 2, 2, 10);
  f.d.m_nJinDaiShu = 1, f.d.m_nJinDaiLeiXing = 1;
  CWDMaoGan& a = f.d.m_JinDai[0];
  a.m_fGaoDu = 5, a.m_fJianJu = 1, a.m_fZongChang = 15, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 50, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0.5f;
  f.d.m_bPrepared = 0;
  f.d.Prepare();
  for (int inAir : {0, 1}) {
    CTiaoFenFa_DengHou e(&f.d);
    e.m_fTuTiaoKuan = kArcSliceWidth;
    // The circle crosses the bar and leaves the crest through its right side,
    // 2 m below the ground.
    e.Get_K(15, 8, 8);
    ASSERT_GT(e.m_fJinDaiFaXiang, 0.1f);
    ASSERT_GT(e.m_fDuanLi2, 10.0f);
    e.m_bGuDingCFai = 1, e.m_fGuDingC = 2, e.m_fGuDingFai = 10;
    float angle = 0, P = 0;
    if (inAir) {
      // Centre (35, 60), radius 30: the lower arc bottoms out at 30, above the crest.
      e.Cal_XiaHuaLi_YuanHu(35, 60, 30, 4.2f, 5.2f, 1.0f, 0.0f, 0.0f, &angle, &P);
      EXPECT_EQ(P, 0.0f);
    } else {
      e.Cal_XiaHuaLi_YuanHu(static_cast<float>(f.xc), static_cast<float>(f.yc), static_cast<float>(f.r),
                            get_line_angle(f.xc, f.yc, 0.0, 0.0), get_line_angle(f.xc, f.yc, 26.0, 10.0), 1.0f,
                            0.0f, 0.0f, &angle, &P);
      EXPECT_GT(P, 20.0f);
    }
    EXPECT_EQ(e.m_fJinDaiFaXiang, 0.0f) << inAir;
    EXPECT_EQ(e.m_fDuanLi1, 0.0f) << inAir;
    EXPECT_EQ(e.m_fDuanLi2, 0.0f) << inAir;
  }
}

// Each slice asks the circle's reinforcement sum over its own stretch of arc,
// and that sum reports its strips as it always does: every slice's lines
// follow the strips' table of its stretch, with the bar's row, so the engineer
// can see which bar held which slice. An anchor design keeps its own table.
TEST(ResidualArc, EachSliceOfAnArcWithBarsShowsTheBarsTable) {
  for (int goal : {0, 2}) {
    ArcSlide f(26, 10, 2, 2, 10);
    f.d.m_nJinDaiShu = 1, f.d.m_nJinDaiLeiXing = 1;
    f.d.m_JinDai[0].m_fGaoDu = 5, f.d.m_JinDai[0].m_fZongChang = 15, f.d.m_JinDai[0].m_fQingJiao = 15;
    f.d.m_nMuBiao = goal;
    f.d.m_bPrepared = 0;
    f.d.Prepare();
    f.d.m_fHuTuTiaoKuan = kArcSliceWidth;
    const std::string book = BookOf(f.d, 1.0f, 0);
    const size_t slices = BookSlices(book).size();
    ASSERT_GT(slices, 2u);
    size_t tables = 0, rows = 0;
    for (size_t at = book.find(" 筋带号 "); at != std::string::npos; at = book.find(" 筋带号 ", at + 1)) ++tables;
    for (size_t at = book.find("\n   1   "); at != std::string::npos; at = book.find("\n   1   ", at + 1)) ++rows;
    EXPECT_EQ(tables, goal == 2 ? 0u : slices) << goal;
    EXPECT_EQ(rows, goal == 2 ? 0u : slices) << goal;
    // A table stands before the first block's lines, not after the last.
    if (goal != 2) {
      EXPECT_LT(book.find(" 筋带号 "), book.find("本块始点X")) << book;
    }
  }
}

// A soil of combined strength (c 10 kPa, phi 10 degrees, or c 0 and phi 30,
// whichever holds less at the base's normal stress) under design code 3: each
// slice's strength follows the stress its weight puts on its base, cos a W / l,
// so the shallow slices at the ends take the frictional law and the deep
// middle the cohesive one.
TEST(ResidualArc, StrengthFollowsTheStressOnEachSliceBase) {
  ArcSlide f(26, 10, 2, 0, 0);
  f.d.m_HuaMianXian[0].m_bQiangDu = 0;
  f.d.m_nGuiFan = 3;
  for (CWDTuCeng* l : {&f.d.m_ShangCeng[0], &f.d.m_XiaCeng[0]}) {
    l->m_fC = 10, l->m_fFai = 10, l->m_nZuHeQiangDu = 1, l->m_fC1 = 0, l->m_fFai1 = 30;
  }
  f.d.m_bPrepared = 0;
  f.d.Prepare();
  ASSERT_TRUE(f.d.UseZuHeQiangDu());
  f.d.m_fHuTuTiaoKuan = 3.0f;
  int cohesive = 0, frictional = 0;
  for (const std::vector<double>& b : BookSlices(BookOf(f.d, 1.0f, 0))) {
    const double sigma = std::cos(b[20] * kRad) * b[6] / b[14];
    const bool cohesiveLaw = 10 + sigma * std::tan(10 * kRad) < sigma * std::tan(30 * kRad);
    EXPECT_EQ(b[4], cohesiveLaw ? 10.0 : 0.0) << b[0] << " sigma " << sigma;
    EXPECT_EQ(b[5], cohesiveLaw ? 10.0 : 30.0) << b[0];
    (cohesiveLaw ? cohesive : frictional)++;
  }
  EXPECT_GT(cohesive, 0);
  EXPECT_GT(frictional, 0);
}

// The base stress a slice's strength is read at: its weight, vertical extra
// force and (only where the data considers it) vertical seismic force,
// turned onto a base of length l at its inclination; none on a degenerate
// base or where the load lifts off it.
TEST(ResidualArc, BaseStressOfASlice) {
  ThreeBlocks f;
  CTiaoFenFa_DengHou e(&f.d);
  CWDTuTiaoLi rec;
  rec.v[0] = 120, rec.v[6] = 30, rec.v[14] = 10;
  const float a = static_cast<float>(30 * kRad);
  const struct {
    int vertical;
    float l, alpha;
    double want;
  } cases[] = {
      {0, 2.0f, a, std::cos(30 * kRad) * 150 / 2}, {1, 2.0f, a, std::cos(30 * kRad) * 160 / 2},
      {1, 0.00001f, a, 0},                         {1, 2.0f, static_cast<float>(100 * kRad), 0},
  };
  for (const auto& k : cases) {
    f.d.m_bShuXiangDiZhen = k.vertical;
    EXPECT_NEAR(e.Get_TiaoDiYingLi(rec, 0, 1.0f, 1.0f, k.l, k.alpha), k.want, 1e-4) << k.vertical << " " << k.l;
  }
}

// Outside water standing on the face up to the level 3 makes only its
// buoyancy on the slices under it (its push and weight leave them, their soil
// drives by its weight less its base water), and it reaches the base as pore
// pressure, so only a surcharge would press the base. The water line lies
// level at 3 inside the ground too: the slices beyond the shoreline hold still
// water, and their soil drives by its weight less its base water as well.
TEST(ResidualArc, OutsideWaterReachesTheBaseAsPorePressureOnly) {
  ArcSlide f(26, 10, 2, 2, 10);
  CSlipcalData_DengHou& d = f.d;
  d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bBuKaoLvShenTouLi = 1, d.m_bWaiCeJingShuiYa = 1;
  d.m_nShuiXianShu = 3;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 3;
  const float w[3][2] = {{100, 0}, {25, 0}, {300, 0}};
  for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = w[i][0], d.m_ShuiXian[i].m_fDy = w[i][1];
  d.m_bPrepared = 0;
  d.Prepare();
  d.m_fHuTuTiaoKuan = 3.0f;
  Thrust r;
  const std::vector<std::vector<double>> book = BookSlices(BookOf(d, 1.2f, 0, &r));
  std::vector<HandSlice> slices;
  double standing = 0;
  for (const std::vector<double>& b : book) {
    const double d1 = std::max(3 - Ground(b[0]), 0.0), d2 = std::max(3 - Ground(b[1]), 0.0);
    const double Pwy = 10 * (b[1] - b[0]) * (d1 + d2) / 2, Pwx = 10 * (Ground(b[1]) - Ground(b[0])) * (d1 + d2) / 2;
    // No surcharge: the loads are all the water's, and the book states none
    // of them, as the slice drove with none.
    slices.push_back({b[0], b[1], b[6], Pwx - b[7], b[8] + Pwy, b[11], 0, 0, Pwy, Pwx, true});
    EXPECT_NEAR(b[8], 0.0, 0.002) << b[0];
    EXPECT_NEAR(b[7], 0.0, 0.002) << b[0];
    standing += Pwy;
  }
  ASSERT_GT(standing, 50.0);
  std::vector<double> each;
  const double want = HandArc(f, 2, 10, slices, {1.2, 0}, &each);
  for (size_t i = 0; i < book.size(); ++i) EXPECT_NEAR(book[i][19], each[i], 0.02) << " slice " << i;
  EXPECT_NEAR(r.E, want, 0.05);
}

namespace {
// The canvas's lines as {x1, y1, x2, y2} in metres.
std::vector<std::array<double, 4>> LinesOf(const CBase_SGT& c) {
  std::vector<std::array<double, 4>> v;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
    if (x->m_nType == DXF_LINE) {
      const DxfLine* l = static_cast<const DxfLine*>(x);
      v.push_back({l->m_fX1 / 1000.0, l->m_fY1 / 1000.0, l->m_fX2 / 1000.0, l->m_fY2 / 1000.0});
    }
  return v;
}
bool HasLine(const std::vector<std::array<double, 4>>& lines, const std::array<double, 4>& want) {
  for (const auto& l : lines) {
    bool same = true;
    for (int i = 0; i < 4; ++i) same = same && std::fabs(l[i] - want[i]) < 0.002;
    if (same) return true;
  }
  return false;
}
}  // namespace

// Drawn, each straight strip and each piece of an arc shows its left side from
// the surface up to the ground (an arc's slices are not drawn one by one), and
// the result drawing of a residual item shows them over its sketch.
TEST(ResidualThrust, StripsAndArcPiecesDrawTheirLeftSides) {
  ThreeBlocks straight;
  CBase_SGT blocks;
  Evaluate(straight.d, 1.0f, 0, nullptr, &blocks);
  const auto strips = LinesOf(blocks);
  EXPECT_EQ(strips.size(), 3u);
  for (const std::array<double, 4>& l : {std::array<double, 4>{20, 4, 20, 8}, {10, 1, 10, 5}, {0, 0, 0, 0}})
    EXPECT_TRUE(HasLine(strips, l)) << l[0];

  ArcSlide f(26, 10, 2, 2, 10);
  f.d.m_nMuBiao = 1, f.d.m_nShengYuMuBiao = 0, f.d.m_fShengYuK = 1.0f, f.d.m_nAnQuanFangFa = 0;
  f.d.m_fHuTuTiaoKuan = 3.0f;
  CBase_SGT arc;
  Evaluate(f.d, 1.0f, 0, nullptr, &arc);
  const std::array<double, 4> inner{20, f.ArcY(20), 20, 10};
  EXPECT_EQ(LinesOf(arc).size(), 2u);
  EXPECT_TRUE(HasLine(LinesOf(arc), inner));
  EXPECT_TRUE(HasLine(LinesOf(arc), {0, 0, 0, 0}));

  CalcOutcome out;
  CBase_SGT sketch, result;
  ASSERT_EQ(RunObserved(&f.d, nullptr, nullptr, nullptr, &out, 0, &result), 1) << out.message;
  Draw_JianTu(&f.d, &sketch, 0, 0);
  EXPECT_FALSE(HasLine(LinesOf(sketch), inner));
  EXPECT_TRUE(HasLine(LinesOf(result), inner));
  // Handed a canvas, the residual targets draw the sketch and the pieces'
  // sides over it themselves, at the factor they found for target 3.
  for (int target : {0, 3}) {
    f.d.m_nShengYuMuBiao = target;
    CBase_SGT direct;
    ASSERT_EQ(JiSuan_XiaHuaLi_DengHou(&f.d, &direct, nullptr), 1) << target;
    const auto drawn = LinesOf(direct);
    EXPECT_EQ(drawn.size(), LinesOf(sketch).size() + 2) << target;
    EXPECT_TRUE(HasLine(drawn, inner)) << target;
    for (const auto& l : LinesOf(sketch)) EXPECT_TRUE(HasLine(drawn, l)) << target;
  }
}

// The same outside water on a straight block from the toe to (26, 10), worked
// by hand strip by strip from the book's loads: the water standing on a strip
// makes only its buoyancy (its weight and its push leave the strip, the soil
// under it drives by its weight less its base water), and the base carries it
// as pore pressure only. Beyond the shoreline the level water line holds the
// water in the ground still: those strips' soil drives by its weight less its
// base water too.
// A surcharge standing in the water on the face presses the base and drives.
TEST(ResidualThrust, OutsideWaterOnAStraightBlockPressesItsBaseAsPorePressureOnly) {
  for (const float surcharge : {0.0f, 50.0f}) {
    SCOPED_TRACE(surcharge);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 2, 10);
    if (surcharge > 0.0f) {
      // 4 m along the face from 1 m up it, all of it under the water (x 0.89 to 4.47).
      d.m_PoXian[0].m_nChaoZaiShu = 1;
      CWDChaoZai& q = d.m_PoXian[0].m_ChaoZai[0];
      q.m_fJuLi = 1, q.m_fKuanDu = 4, q.m_fQ1 = q.m_fQ2 = surcharge, q.m_fJiaoDu = 270, q.m_bDiZhenLi = 0;
    }
    d.m_nHuaMianXianShu = 1;
    d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
    CWDHuaMianXianDuan& s = d.m_HuaMianXian[0];
    s.m_fDx = 26, s.m_fDy = 10, s.m_fShiGao = 0, s.m_bQiangDu = 1, s.m_fC = 2, s.m_fFai = 10;
    d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bBuKaoLvShenTouLi = 1, d.m_bWaiCeJingShuiYa = 1;
    d.m_nShuiXianShu = 3;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 3;
    const float w[3][2] = {{100, 0}, {25, 0}, {300, 0}};
    for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = w[i][0], d.m_ShuiXian[i].m_fDy = w[i][1];
    d.m_bPrepared = 0;
    d.Prepare();
    Thrust r;
    const std::vector<std::vector<double>> book = BookSlices(BookOf(d, 1.2f, 0, &r));
    ASSERT_GE(book.size(), 3u);
    const double a = std::atan2(10.0, 26.0), t = std::tan(10 * kRad), K = 1.2;
    double P = 0, th = 0, standing = 0, pressing = 0;
    for (const std::vector<double>& b : book) {
      const double d1 = std::max(3 - Ground(b[0]), 0.0), d2 = std::max(3 - Ground(b[1]), 0.0);
      const double Pwy = 10 * (b[1] - b[0]) * (d1 + d2) / 2, W = b[6], Py = b[8], U = b[11], L = b[14];
      EXPECT_EQ(b[7], 0.0) << b[0];  // the push into the slope
      standing += Pwy;
      pressing += Py;
      P = std::max(P, 0.0);
      // The water standing on a strip makes only its buoyancy: its weight and
      // push leave the strip, and its extra forces are the surcharge's alone;
      // the water in every strip is still, and the soil drives by its weight
      // less U.
      const double N = (W + Py - U) * std::cos(a) - P * std::sin(a - th);
      const double T = K * (W - U) * std::sin(a) + K * Py * std::sin(a) + P * std::cos(a - th);
      P = T - 2 * L - std::max(N * t, 0.0);
      th = a;
      EXPECT_NEAR(b[16], N, 0.02) << b[0];
      EXPECT_NEAR(b[19], P, 0.02) << b[0];
    }
    ASSERT_GT(standing, 50.0);
    EXPECT_NEAR(pressing, 4 * surcharge, 0.01);
    EXPECT_NEAR(r.E, P, 0.05);
  }
}

// Under the older building-slope rules a strip weighs its buoyant weight below
// still outside water, and that buoyancy is all the water does to it: one
// straight block at 18 degrees, the water raised from none to over the crest,
// must stand safer the higher the water (its cohesion holds less weight), and
// wholly under water it stands as the same soil dry at its buoyant weight,
// factor and thrust alike, by either factor model. With the water on the
// ground driving the strips as well, the drowned block stood at 0.477 with a
// thrust of 476 kN where its twin stands at 3.202 and needs none (-262 kN).
TEST(ResidualThrust, DrownedBlockUnderTheOlderBuildingSlopeRulesStandsAsItsBuoyantTwin) {
  auto block = [](CSlipcalData_DengHou& d, int code, float level) {
    d.m_nHuaMianXianShu = 1;
    d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
    CWDHuaMianXianDuan& s = d.m_HuaMianXian[0];
    s.m_fDx = 10.0f / std::tan(18.0f * static_cast<float>(kRad)), s.m_fDy = 10, s.m_fShiGao = 0, s.m_bQiangDu = 0;
    if (level > 0.0f) {
      d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = level;
      d.m_nShuiXianShu = 1;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = level;
      d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    } else {
      d.m_fPoWaiShuiWei = -100.0f;
    }
    d.m_nGuiFan = code, d.m_nGuiFanBan[5] = 0, d.m_nGongQi = 0;
    d.UpdateOptionFlags();
    d.CheckOptions();
    d.m_bPrepared = 0;
    d.Prepare();
  };
  for (const int code : {5, 8}) {
    for (const int model : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " model " << model);
      CSlipcalData_DengHou twin = Homogeneous(20, 10, 11, 10, 25);
      block(twin, code, 0.0f);
      const float Ft = FactorOf(twin, model), Et = Evaluate(twin, 1.0f, model).E;
      ASSERT_LT(Ft, 10.0f);
      float last = 0.0f;
      for (const float level : {0.0f, 3.0f, 6.0f, 16.0f}) {
        CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
        block(d, code, level);
        const float F = FactorOf(d, model);
        EXPECT_GT(F, last) << "level " << level;
        last = F;
        if (level > 10.0f) {
          EXPECT_NEAR(F, Ft, 0.001f * Ft);
          EXPECT_NEAR(Evaluate(d, 1.0f, model).E, Et, 0.5f);
        }
      }
    }
  }
}

// A straight block from the toe to (30, 11) rises out of the ground at
// x 24, where it meets the ground 8 + 0.2 (x - 20): its top strip ends
// there, the stretch out in the air gives no strip and no cohesion.
TEST(ResidualThrust, StripsEndWhereTheBlockLineLeavesTheGround) {
  ThreeBlocks f;
  f.d.m_nHuaMianXianShu = 1;
  CWDHuaMianXianDuan& s = f.d.m_HuaMianXian[0];
  s.m_fDx = 30, s.m_fDy = 11, s.m_fC = 8, s.m_fFai = 25;
  const std::vector<std::vector<double>> book = BookSlices(BookOf(f.d, 1.0f, 0));
  const double k = 11.0 / 30.0;
  const double ends[][2] = {{20, 24}, {10, 20}, {0, 10}};
  ASSERT_EQ(book.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(book[i][0], ends[i][0], 0.001) << i;
    EXPECT_NEAR(book[i][1], ends[i][1], 0.001) << i;
    EXPECT_NEAR(book[i][14], (ends[i][1] - ends[i][0]) * std::hypot(1.0, k), 0.002) << i;
  }
}

// A vertical step of the given surface is a block of its own in the book, with
// no strip or slice under it, and the thrust passes it unchanged: straight or
// as an arc, with a ground vertex over it or a hair to either side (the
// block's engine is asked and finds no base there). The arc is walked on the
// slice engine like any arc: it starts clear of an earlier circle's sums.
TEST(ResidualThrust, VerticalStepIsABlockWithoutStrips) {
  for (float sagitta : {0.0f, 0.5f})
    for (float vertex : {10.0f, 10.0005f, 9.9995f}) {
      SCOPED_TRACE(testing::Message() << "sagitta " << sagitta << " vertex " << vertex);
      ThreeBlocks f;
      f.d.m_PoXian[0].m_fDx = vertex, f.d.m_PoXian[1].m_fDx = 20 - vertex;
      const float seg[3][2] = {{10, 1}, {0, 2}, {20, 7}};
      for (int i = 0; i < 3; ++i) f.d.m_HuaMianXian[i].m_fDx = seg[i][0], f.d.m_HuaMianXian[i].m_fDy = seg[i][1];
      f.d.m_HuaMianXian[1].m_fShiGao = sagitta;
      f.d.m_bPrepared = 0;
      f.d.Prepare();
      CTiaoFenFa_DengHou slices(&f.d);
      slices.m_fJinDaiFaXiang = slices.m_fDuanLi1 = slices.m_fDuanLi2 = 7.0f;
      FILE* fp = std::tmpfile();
      ASSERT_TRUE(fp);
      // A factor that leaves the block above the step a thrust to pass.
      Evaluate(f.d, 3.0f, 0, fp, nullptr, &slices);
      const std::string text = StreamText(fp);
      const std::string stars = "*********************************************\n";
      const std::string two =
          stars + (sagitta > 0 ? "*    第 2 块滑体(圆弧滑动面)\n" : "*    第 2 块滑体(直线滑动面)\n") + stars;
      const size_t at = text.find(two);
      ASSERT_NE(at, std::string::npos) << text;
      const std::string three = stars + "*    第 3 块滑体(直线滑动面)\n";
      EXPECT_EQ(text.compare(at + two.size(), three.size(), three), 0) << text.substr(at);
      // The strip below the step takes the thrust and angle the strip above it left.
      const std::vector<std::vector<double>> above = BookSlices(text.substr(0, at)),
                                             below = BookSlices(text.substr(at));
      ASSERT_FALSE(above.empty());
      ASSERT_FALSE(below.empty());
      ASSERT_GT(above.back()[19], 1.0);
      EXPECT_EQ(below.front()[2], above.back()[19]);
      EXPECT_EQ(below.front()[3], above.back()[20]);
      const float left = sagitta > 0 ? 0.0f : 7.0f;
      EXPECT_EQ(slices.m_fJinDaiFaXiang, left);
      EXPECT_EQ(slices.m_fDuanLi1, left);
      EXPECT_EQ(slices.m_fDuanLi2, left);
    }
}

// The book's blocks are the evaluation that gave the result: on a circular
// block they take the arc slice width, not the circle calculation's, so the
// last block's residual is the thrust reported (target 0) or 0 at the factor
// found (target 3).
TEST(ResidualThrust, BookOfACircularBlockIsTheEvaluationOfTheResult) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 2, 10);
  const double xc = 5, R = std::sqrt(650.0), xb = xc + std::sqrt(R * R - 15 * 15);
  const double chord = std::hypot(xb, 10.0), h = R - std::sqrt(R * R - chord * chord / 4);
  d.m_nHuaMianXianShu = 1;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
  CWDHuaMianXianDuan& seg = d.m_HuaMianXian[0];
  seg.m_fDx = static_cast<float>(xb), seg.m_fDy = 10, seg.m_fShiGao = static_cast<float>(h), seg.m_bQiangDu = 0;
  d.m_fTuTiaoKuan = 3.0f, d.m_fHuTuTiaoKuan = 0.1f;
  d.m_nMuBiao = 1, d.m_fShengYuK = 1.2f, d.m_nAnQuanFangFa = 0;
  auto lastResidual = [](const std::string& book) {
    const std::string key = "        本块剩余下滑力 = ";
    const size_t at = book.rfind(key);
    return at == std::string::npos ? std::nan("") : std::atof(book.c_str() + at + key.size());
  };
  for (int target : {0, 3}) {
    d.m_nShengYuMuBiao = target;
    CalcOutcome out;
    FILE* book = std::tmpfile();
    ASSERT_EQ(RunObserved(&d, book, nullptr, nullptr, &out), 1) << out.message;
    const double last = lastResidual(StreamText(book));
    if (target == 0) EXPECT_NEAR(last, out.thrust, 0.0015) << target;
    else EXPECT_NEAR(last, 0.0, 0.5) << "at K = " << out.F;  // K itself is settled to 0.001
  }
}

// A wedge far below its factor of 1 (c 0, phi 10 on a 40 degree plane through
// the toe of a 10 m face: tan 10 / tan 40 = 0.21) under R/K: the first Newton
// step from 1 jumps to a negative factor, where the strength can no longer be
// divided by the factor and the thrust stops changing. The step is held back
// to a quarter of the factor, and the wedge's factor is reached, on complex and
// on layered ground alike (taken as it came, it told the layered slope it had
// no factor and was safe).
TEST(ResidualThrust, StepAcrossZeroIsHeldBack) {
  const float th = 40.0f * static_cast<float>(kRad), xt = 10.0f / std::tan(th);
  auto wedge = [&](CSlipcalData& d) {
    d.m_nHuaMianXianShu = 1;
    d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
    CWDHuaMianXianDuan& s = d.m_HuaMianXian[0];
    s.m_fDx = xt, s.m_fDy = 10, s.m_fShiGao = 0, s.m_bQiangDu = 0;
    d.m_bPrepared = 0;
    d.Prepare();
  };
  const double F = std::tan(10 * kRad) / std::tan(40 * kRad);
  CSlipcalData_FuZa complex = HomogeneousComplex(10, 10, 20, 0, 10);
  wedge(complex);
  CSlipcalData_DengHou layered = Homogeneous(10, 10, 20, 0, 10);
  wedge(layered);
  for (CSlipcalData* d : {static_cast<CSlipcalData*>(&complex), static_cast<CSlipcalData*>(&layered)}) {
    // The slope is as unsafe as the step needs: E(1) beyond half the sliding force.
    const float E1 = Evaluate(*d, 1.0f, 1).E;
    ASSERT_GT(E1, 0.5f * Evaluate(*d, 1e6f, 1).E);
    EXPECT_NEAR(Evaluate(layered, 1.0f, 1).E, E1, 0.01f * E1);
    d->m_nShengYuMuBiao = 3, d->m_nAnQuanFangFa = 1;
    FILE* fp = std::tmpfile();
    const int done = d == &complex ? JiSuan_XiaHuaLi_FuZa(&complex, nullptr, fp)
                                   : JiSuan_XiaHuaLi_DengHou(&layered, nullptr, fp);
    EXPECT_EQ(done, 1);
    const float found = FactorInBook(StreamText(fp));
    EXPECT_NEAR(found, F, 0.002);
    EXPECT_NEAR(Evaluate(*d, found, 1).E, 0.0f, 0.5f);
  }
}

// A residual target that is refused or finds nothing tells why in the
// calculation information; the book keeps its head alone, the window's status
// shows the refusal in the routine's words, and the item keeps its surface.
TEST(ResidualDriver, ARefusedTargetLeavesTheBookAtItsHead) {
  struct Case {
    int complex, target;
    void (*set)(CSlipcalData& d);
    int level;
    const char* text;
  } cases[] = {
      {0, 1, [](CSlipcalData& d) { d.m_HuaMianXian[1].m_fShiGao = 0.5f; }, 201, "所选的可动边不能为圆弧边 !"},
      {0, 2, [](CSlipcalData& d) { d.m_fCMax = 0.5f; }, 201, "即使选用最大的参数C， 剩余下滑力仍然大于0 !"},
      {1, 1, [](CSlipcalData& d) { d.m_nKeDongBian = 5; }, 201, "所选的可动边号不正确 !"},
      {1, 2, [](CSlipcalData& d) { d.m_HuaMianXian[1].m_bQiangDu = 0; }, 201,
       "可变C，Φ的滑动边，参数选择必须为\"取滑面\" !"},
      // The surface in the air above the crest: nothing slides, no factor.
      {0, 3, [](CSlipcalData& d) { d.m_fHuaMianY0 = 40; }, 102, "无法求出安全系数，一般情况下认为此坡安全!"},
  };
  for (const Case& k : cases) {
    ThreeBlocks layered;
    CSlipcalData_FuZa complex = HomogeneousComplex(12, 6, 20, 10, 20);
    CSlipcalData& d = k.complex ? static_cast<CSlipcalData&>(complex) : layered.d;
    if (k.complex) {
      d.m_nHuaMianXianShu = 3;
      for (int i = 0; i < 3; ++i) d.m_HuaMianXian[i] = layered.d.m_HuaMianXian[i];
    }
    d.m_nMuBiao = 1, d.m_nShengYuMuBiao = k.target, d.m_fShengYuK = 2.0f;
    d.m_nKeDongBian = 2, d.m_nKeDongDianShu = 1, d.m_fShengYuBuChang = 1.0f, d.m_bGaiBianC = 1, d.m_fCMax = 100;
    k.set(d);
    const float y0 = d.m_fHuaMianY0, dy2 = d.m_HuaMianXian[1].m_fDy, c2 = d.m_HuaMianXian[1].m_fC;
    const int segments = d.m_nHuaMianXianShu;
    ClearMessageLog();
    CalcOutcome out;
    FILE* book = std::tmpfile();
    EXPECT_EQ(RunObserved(&d, book, nullptr, nullptr, &out), 0) << k.text;
    const std::string all = StreamText(book);
    EXPECT_EQ(out.message, k.text);
    const std::vector<JsMessage> log = MessageLog();
    int told = 0;
    for (const JsMessage& m : log) told += m.level == k.level && m.text == CString(k.text);
    EXPECT_EQ(told, 1) << k.text;
    // The head ends with the result drawing's script line.
    const std::string end = "InsertDxf=" + std::string(k.complex ? "_WD_FZ" : "_WD_DH") + "_AQXS.DXF%%%VarnothScript]%%%\n";
    const size_t head = all.find("[计算结果图]\n"), script = all.find(end);
    ASSERT_NE(head, std::string::npos) << all;
    ASSERT_NE(script, std::string::npos) << all;
    EXPECT_LT(head, script);
    EXPECT_EQ(all.substr(script + end.size()), "") << k.text;
    EXPECT_EQ(d.m_nHuaMianXianShu, segments);
    EXPECT_EQ(d.m_fHuaMianY0, y0);
    EXPECT_EQ(d.m_HuaMianXian[1].m_fDy, dy2);
    EXPECT_EQ(d.m_HuaMianXian[1].m_fC, c2);
  }
}

// The result drawing a run hands its canvas to is what the residual target
// draws when it is handed a canvas itself: the sketch of the surface it kept
// (the movable segment's found pieces, not the item's given segment) and the
// strips' sides over it; without a canvas the run draws nothing.
TEST(ResidualDriver, TheResultDrawingIsTheTargetsOwn) {
  // A layered item's anchor-design target (only a file can hold one) runs
  // and is drawn as its residual force.
  for (int target : {0, 1, 2, 3, 10}) {
    ThreeBlocks f;
    f.d.m_nMuBiao = 1, f.d.m_nShengYuMuBiao = target % 10, f.d.m_fShengYuK = 2.0f;
    f.d.m_nKeDongBian = 2, f.d.m_nKeDongDianShu = 1, f.d.m_fShengYuBuChang = 1.0f;
    f.d.m_bGaiBianC = 1, f.d.m_fCMax = 100;
    CBase_SGT direct, result;
    CalcOutcome run;
    ASSERT_EQ(JiSuan_XiaHuaLi_DengHou(&f.d, &direct, nullptr), 1) << target;
    if (target == 10) f.d.m_nMuBiao = 2;
    ASSERT_EQ(RunObserved(&f.d, nullptr, nullptr, nullptr, &run, 0, &result), 1) << target << run.message;
    ASSERT_EQ(RunObserved(&f.d, nullptr, nullptr, nullptr, &run), 1) << target << run.message;
    const auto want = LinesOf(direct), got = LinesOf(result);
    EXPECT_EQ(got.size(), want.size()) << target;
    for (const auto& l : want) EXPECT_TRUE(HasLine(got, l)) << target << " " << l[0] << "," << l[1];
    for (const auto& l : got) EXPECT_TRUE(HasLine(want, l)) << target << " " << l[0] << "," << l[1];
  }
}

// The small slide drowned at 16 m, its water line rising 4 cm over 400 m so
// that every slice of the arc carries a seepage force, however small, or
// level, so that none does. Where the flow acts as a seepage force the slices
// weigh their buoyant weight, which is all the still water does to them: with
// the outside water on the ground considered or not, by either factor model,
// the arc passes the thrust of the same soil dry at its buoyant weight. With
// the water's weight on the ground driving and its push on the face resisting
// besides, it passed -61.5 kN where its twin passes 123.1 kN (K 1.2, KT); under
// the level line, weighed saturated, 187.9 kN. The older building-slope rules,
// whose seepage force along a level line is none, and the dump-site code under
// either edition (its arc worked as the building-slope code's, its rules still
// the older ones) stand the same way; they too passed 187.9 kN.
TEST(ResidualArc, DrownedArcWithASeepageForcePassesTheThrustOfItsBuoyantTwin) {
  const struct {
    int code, edition2013;
    float rise;
  } cases[] = {{0, 0, 0.04f}, {0, 0, 0.0f}, {5, 0, 0.0f}, {8, 0, 0.0f}, {8, 1, 0.0f}};
  for (const int model : {0, 1})
  for (const auto& k : cases) {
    const float rise = k.rise;
    ArcSlide twin(26, 10, 2, 2, 10);
    for (CWDTuCeng* l : {&twin.d.m_ShangCeng[0], &twin.d.m_XiaCeng[0]}) l->m_fZhongDu = l->m_fBaoHeZhongDu = 10.0f;
    twin.d.m_nGuiFan = k.code, twin.d.m_nGuiFanBan[5] = k.edition2013;
    twin.d.UpdateOptionFlags();
    twin.d.m_bPrepared = 0;
    twin.d.Prepare();
    twin.d.m_fHuTuTiaoKuan = 1.0f;
    const float Et = Evaluate(twin.d, 1.2f, model).E;
    ASSERT_GT(Et, 50.0f);
    for (const int outside : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << " edition " << k.edition2013 << " model " << model
                                      << " rise " << rise << " outside water " << outside);
      ArcSlide f(26, 10, 2, 2, 10);
      CSlipcalData_DengHou& d = f.d;
      d.m_nGuiFan = k.code, d.m_nGuiFanBan[5] = k.edition2013;
      d.UpdateOptionFlags();
      d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bBuKaoLvShenTouLi = 0, d.m_bShenTouKongXiShuiYa = 0;
      d.m_nShuiXianShu = 1;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 16;
      d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = rise;
      d.m_bWaiCeJingShuiYa = outside, d.m_fPoWaiShuiWei = 16;
      d.m_bPrepared = 0;
      d.Prepare();
      d.m_fHuTuTiaoKuan = 1.0f;
      EXPECT_NEAR(Evaluate(d, 1.2f, model).E, Et, 0.005f * Et);
    }
  }
}

// The three-block slide under a phreatic line rising to (30, 7), below the
// ground all the way: from the toe (0, 0), or from still water 2 m deep on it
// (level to x 4, where it meets the face). The two lower blocks lie wet, the
// top one only at its foot. Where the flow acts as a seepage force every
// strip drives with its weight less its base water, as the older
// building-slope rules always do, and the water standing on the
// ground drives no more (it is in the buoyant weight); the saturated weight
// over that water holds the flow already, and taken whole beside the seepage
// force it counted the flow twice. Without the force, the water below the
// still level on the toe is still water in every strip, and its share of the
// base water leaves the drive (driving whole by the saturated weight, the
// strip from x 10 took 429.29 kN where 412.05 is its own). Each strip's
// seepage force is worked by hand, and its driving force again from the
// loads its book lines give.
TEST(ResidualThrust, StraightBlocksCountTheFlowOnce) {
  struct Case {
    int code, edition2013, older;
    float outside;  // depth of still water on the toe; 0 none
  } cases[] = {{0, 0, 0, 0}, {5, 1, 0, 0}, {5, 0, 1, 0}, {8, 0, 1, 0}, {0, 0, 0, 2}, {8, 0, 1, 2}};
  const double K = 1.2;
  auto ground = [](double x) { return x <= 10 ? x / 2 : x <= 20 ? 5 + 0.3 * (x - 10) : 8 + 0.2 * (x - 20); };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "code " << k.code << " edition " << k.edition2013 << " outside " << k.outside);
    const double x0 = 2 * k.outside;  // where the line leaves the still water
    auto water = [&](double x) { return x <= x0 ? k.outside : k.outside + (7 - k.outside) * (x - x0) / (30 - x0); };
    Thrust r[2];
    for (const int option : {1, 0}) {
      ThreeBlocks f;
      CSlipcalData_DengHou& d = f.d;
      // Weak enough to leave a thrust at the toe.
      const float fai[3] = {12, 10, 15};
      for (int i = 0; i < 3; ++i) d.m_HuaMianXian[i].m_fC = 0, d.m_HuaMianXian[i].m_fFai = fai[i];
      d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bBuKaoLvShenTouLi = option ? 0 : 1;
      d.m_bWaiCeJingShuiYa = k.outside > 0, d.m_fPoWaiShuiWei = k.outside > 0 ? k.outside : -100.0f;
      d.m_nShuiXianShu = 3;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = k.outside;
      const float w[3][2] = {{static_cast<float>(100 + x0), 0}, {static_cast<float>(30 - x0), 7 - k.outside}, {300, 0}};
      for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = w[i][0], d.m_ShuiXian[i].m_fDy = w[i][1];
      d.m_nGuiFan = k.code, d.m_nGuiFanBan[5] = k.edition2013;
      d.m_bPrepared = 0;
      d.Prepare();
      const std::vector<std::vector<double>> book = BookSlices(BookOf(d, static_cast<float>(K), 0, &r[option]));
      ASSERT_GE(book.size(), 4u);
      // Which blocks (by their lower end) carry a seepage force.
      auto blockOf = [](double xs) { return xs >= 19.999 ? 2 : xs >= 9.999 ? 1 : 0; };
      bool seeps[3] = {false, false, false};
      for (const std::vector<double>& b : book) seeps[blockOf(b[0])] = seeps[blockOf(b[0])] || b[10] != 0;
      EXPECT_EQ(seeps[0] && seeps[1] && seeps[2], option == 1);
      for (const std::vector<double>& b : book) {
        const double a = b[20] * kRad, U = k.edition2013 ? b[11] * std::cos(a) : b[11], J = b[10];
        // The still water standing on the strip, from the depths at its sides.
        const double onTop = 5 * (b[1] - b[0]) *
                             (std::max(water(b[0]) - ground(b[0]), 0.0) + std::max(water(b[1]) - ground(b[1]), 0.0));
        // Without the seepage force a strip under standing water makes its
        // buoyancy all the same.
        const bool effective = k.older || option == 1 || onTop >= 0.005 * (b[1] - b[0]);
        // So does the water in the ground below the still water's level on
        // the toe: that share of the base water, its heads cut at the level,
        // leaves the drive.
        auto base = [](double x) { return x <= 10 ? 0.1 * x : x <= 20 ? 1 + 0.3 * (x - 10) : 4 + 0.6 * (x - 20); };
        auto head = [&](double x, double top) {
          return std::max(std::min({water(x), ground(x), top}) - base(x), 0.0);
        };
        const double heads = head(b[0], 1e9) + head(b[1], 1e9);
        const double still =
            k.outside > 0 && heads > 0 ? U * (head(b[0], k.outside) + head(b[1], k.outside)) / heads : 0.0;
        const double Wd = effective ? b[6] - U : b[6] - still, Py = b[8];
        // The strips carry no load but the water standing on them: its weight
        // is an extra force only where the strip drives by its saturated
        // weight, and the book states what the drive took.
        EXPECT_NEAR(Py, effective ? 0.0 : onTop, 0.002 + 0.0002 * onTop) << "option " << option << " strip " << b[0];
        const double thJ = std::atan2(water(b[1]) - water(b[0]), b[1] - b[0]);
        // The seepage force is the flow's on the whole base water, the water
        // below the still level flowing with the rest: the line's slope over
        // the strip (the older rules: half its sum with the base's).
        const double flow = option != 1                  ? 0.0
                            : !k.older                   ? std::tan(thJ)
                            : std::fabs(thJ) < 0.00001   ? 0.0
                                                         : std::sin(0.5 * (thJ + a));
        EXPECT_NEAR(J, flow * U, 0.01 + 0.0005 * std::fabs(flow * U)) << "option " << option << " strip " << b[0];
        const double drive = K * (k.older ? std::cos(thJ - a) : 1.0) * J + K * Wd * std::sin(a) +
                             (Py > 0 ? K : 1) * Py * std::sin(a) + b[2] * std::cos(a - b[3] * kRad);
        EXPECT_NEAR(b[15], drive, 0.01 + 0.0002 * std::fabs(drive)) << "option " << option << " strip " << b[0];
      }
    }
    if (k.older) {
      // There the buoyant weight drives alone without the seepage force.
      EXPECT_GT(r[1].E, r[0].E + 20);
    } else if (k.outside == 0) {
      // Counted once, the flow leaves the thrust near where the saturated
      // weight over its base water leaves it without the seepage force
      // (counted twice it stood 18 % above: 308.4 against 261.9 under code 0).
      EXPECT_NEAR(r[1].E, r[0].E, 0.05 * r[0].E);
    }
  }
}

// The three-block slide without cohesion drowned at 12 m, its water line level
// (no strip carries a seepage force) or rising 4 cm over 400 m (every strip
// carries a small one), under its own ground or under a bench falling from 5
// to 4.5 over x 10..20, where the still water pushes the strips out of the
// slope. Where the flow acts as a seepage force every strip weighs its buoyant
// weight whatever its own seepage force, and that is all the still water does
// to it, its weight on the ground and its push on the face alike: by either
// factor model the slide passes the thrust of the same soil dry at its buoyant
// weight. Weighed saturated under the level line the slide needed 637 kN where
// its twin needs none; the push out of the falling bench, driving besides,
// left -21.5 kN where its twin leaves -61.9 kN (K 1.2, KT). The older
// building-slope rules, the dump-site code under either edition among them,
// weigh buoyant always and stand as their twins under the level line; the push
// out of the falling bench left them -21.6 kN. The book states the strips'
// extra forces as they drove with them: no push out of the bench.
TEST(ResidualThrust, DrownedBlocksWithASeepageForceStandAsTheirBuoyantTwin) {
  const struct {
    int code, edition2013;
    float rise;
  } cases[] = {{0, 0, 0.0f}, {0, 0, 0.04f}, {5, 0, 0.0f}, {8, 0, 0.0f}, {8, 1, 0.0f}};
  for (const bool dip : {false, true})
    for (const int model : {0, 1})
      for (const auto& k : cases) {
        auto slide = [&](ThreeBlocks& f, float gamma) {
          CSlipcalData_DengHou& d = f.d;
          if (dip) d.m_PoXian[1].m_fDy = -0.5f;
          for (int i = 0; i < 3; ++i) d.m_HuaMianXian[i].m_fC = 0;
          for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fZhongDu = l->m_fBaoHeZhongDu = gamma;
          d.m_nGuiFan = k.code, d.m_nGuiFanBan[5] = k.edition2013;
          d.UpdateOptionFlags();
        };
        ThreeBlocks twin;
        slide(twin, 10);
        twin.d.m_bPrepared = 0;
        twin.d.Prepare();
        const float Et = Evaluate(twin.d, 1.2f, model).E;
        const float rise = k.rise;
        SCOPED_TRACE(testing::Message() << "code " << k.code << " edition " << k.edition2013 << " dip " << dip
                                        << " model " << model << " rise " << rise);
        ThreeBlocks f;
        CSlipcalData_DengHou& d = f.d;
        slide(f, 20);
        d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bBuKaoLvShenTouLi = 0, d.m_bShenTouKongXiShuiYa = 0;
        d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = 12;
        d.m_nShuiXianShu = 1;
        d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 12;
        d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = rise;
        d.m_bPrepared = 0;
        d.Prepare();
        Thrust r;
        const std::vector<std::vector<double>> book = BookSlices(BookOf(d, 1.2f, model, &r));
        EXPECT_NEAR(r.E, Et, 0.3f);
        // On the bench the still water's push out of the slope is in the
        // strips' buoyant weight, and the book states no push beside it.
        double out = 0;
        for (const std::vector<double>& b : book)
          if (b[0] >= 9.999 && b[1] <= 20.001) out = std::max(out, b[7]);
        EXPECT_EQ(out, 0.0);
      }
}

// The book's figures of a straight block's strip as the engineer works them
// in single precision: the normal force takes off the outward push and then
// the thrust from above, and the seepage force is turned along the base
// before it is enlarged. On these strips a printed digit sits on its rounding
// edge: the seepage force enlarged first showed a sliding force of 297.975
// under the older rules. On the drowned bench, without a seepage force, the
// water standing there makes only its buoyancy (its push leaves the normal
// with its weight), and a surcharge of 35 kPa over 6 m of the bench pushes the
// middle strip out of the slope: it drives by K (W - U) sin a + K P cos a +
// P' cos(a - a') = 0.963 (225 sin 16.699 + 210 cos 16.699) + 0.001 cos(-14.265)
// = 255.963 kN, where the push and the thrust taken off together showed 255.964.
TEST(ResidualThrust, StripFiguresAreWorkedInTheHandSumsOrder) {
  const struct {
    bool drowned;
    float K;
    const char* line;
  } cases[] = {{false, 1.095f, "        下滑力 = 297.976(kN)\n"}, {true, 0.963f, "        下滑力 = 255.963(kN)\n"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.line);
    ThreeBlocks f;
    CSlipcalData_DengHou& d = f.d;
    d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bShenTouKongXiShuiYa = 0;
    if (k.drowned) {
      // Still water at 12 m over a bench falling towards the toe: it pushes
      // the strips there out of the slope. No seepage force.
      d.m_PoXian[1].m_fDy = -0.5f;
      for (int i = 0; i < 3; ++i) d.m_HuaMianXian[i].m_fC = 0;
      d.m_bBuKaoLvShenTouLi = 1;
      d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = 12;
      d.m_nShuiXianShu = 1;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 12;
      d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0.04f;
      d.m_PoXian[1].m_nChaoZaiShu = 1;
      CWDChaoZai& q = d.m_PoXian[1].m_ChaoZai[0];
      q.m_fJuLi = 2, q.m_fKuanDu = 6, q.m_fQ1 = q.m_fQ2 = 35, q.m_fJiaoDu = 180, q.m_bDiZhenLi = 0, q.m_fGaoDu = 0;
    } else {
      // The older building-slope rules with a water line rising through the
      // slide: every strip under it carries a seepage force at its own angle.
      const float fai[3] = {12, 10, 15};
      for (int i = 0; i < 3; ++i) d.m_HuaMianXian[i].m_fC = 0, d.m_HuaMianXian[i].m_fFai = fai[i];
      d.m_bBuKaoLvShenTouLi = 0;
      d.m_nShuiXianShu = 3;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 0;
      const float w[3][2] = {{100, 0}, {30, 7}, {300, 0}};
      for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = w[i][0], d.m_ShuiXian[i].m_fDy = w[i][1];
      d.m_nGuiFan = 5, d.m_nGuiFanBan[5] = 0;
    }
    d.m_bPrepared = 0;
    d.Prepare();
    const std::string book = BookOf(d, k.K, 0);
    EXPECT_NE(book.find(k.line), std::string::npos) << book;
  }
}

// Under total stresses the soil weighs with the water in it and the water
// standing outside, which hold what the flow does: the seepage force takes no
// part, and every slice and strip drives and passes on the same with the
// option on as off, on an arc and on straight blocks, with the outside water
// on the ground or not, by either factor model; its book states the force the
// drive took, none, so that each line of it is the same with the option on as
// off. Counted besides, it drove the arc on from 299 kN to 351 kN and the
// middle block's strip from 282 kN to 363 kN (K 1.2, KT); stated beside a
// drive that took none, the lines gave sliding forces above the printed ones
// by K times the force (the flow gives one: the effective stresses take it).
TEST(ResidualThrust, UnderTotalStressesTheSeepageForceLeavesTheThrust) {
  for (const bool arc : {true, false})
    for (const int outside : {0, 1})
      for (const int model : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "arc " << arc << " outside " << outside << " model " << model);
        auto bookOf = [&](int total, int option, Thrust* r) {
          ArcSlide a(26, 10, 2, 2, 10);
          ThreeBlocks b;
          CSlipcalData_DengHou& d = arc ? a.d : b.d;
          d.m_nGuiFan = 0;
          d.m_bKaoLvShui = 1, d.m_bZongYingLi = total, d.m_bBuKaoLvShenTouLi = option ? 0 : 1;
          d.m_bShenTouKongXiShuiYa = 0;
          // Still water 1 m deep on the toe, the line rising from it into the slope.
          d.m_bWaiCeJingShuiYa = outside, d.m_fPoWaiShuiWei = outside ? 1.0f : -100.0f;
          d.m_nShuiXianShu = 3;
          d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 1;
          const float w[3][2] = {{102, 0}, {26, 7}, {300, 0}};
          for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = w[i][0], d.m_ShuiXian[i].m_fDy = w[i][1];
          d.m_bPrepared = 0;
          d.Prepare();
          d.m_fHuTuTiaoKuan = 1.0f;
          return BookSlices(BookOf(d, 1.2f, model, r));
        };
        Thrust r[2];
        std::vector<std::vector<double>> book[2];
        for (const int option : {1, 0}) book[option] = bookOf(1, option, &r[option]);
        ASSERT_EQ(book[1].size(), book[0].size());
        for (size_t i = 0; i < book[1].size(); ++i) {
          ASSERT_EQ(book[1][i].size(), book[0][i].size()) << i;
          EXPECT_EQ(book[1][i][10], 0.0) << i;
          EXPECT_EQ(book[0][i][10], 0.0) << i;
          // Driving force, base reaction and residual of each slice or strip.
          for (const size_t k : {15u, 16u, 19u})
            EXPECT_NEAR(book[1][i][k], book[0][i][k], 0.002 + 1e-5 * std::fabs(book[0][i][k])) << i << " " << k;
        }
        double seepage = 0;
        for (const std::vector<double>& g : bookOf(0, 1, nullptr)) seepage += g[10];
        EXPECT_GT(seepage, 20.0);
        EXPECT_NEAR(r[1].E, r[0].E, 0.01f + 1e-5f * std::fabs(r[0].E));
      }
}

// A dump-site arc is worked as under the building-slope code, its data
// answering as for that code while the dump-site flag stays set: its slices
// take the earthquake force of the building-slope code's edition, W times the
// coefficient under the 2013 edition (they took the older edition's force
// whatever the edition), and the data keeps its code and its flag.
TEST(ResidualArc, DumpSiteArcTakesTheBuildingSlopeEarthquakeForce) {
  const struct {
    int code, edition2013;
    float perWeight;
  } cases[] = {{5, 1, 0.06f}, {8, 1, 0.06f}, {5, 0, 0.025f}, {8, 0, 0.025f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " edition " << c.edition2013);
    ArcSlide f(26, 10, 2, 2, 10);
    CSlipcalData_DengHou& d = f.d;
    d.m_nGuiFan = c.code, d.m_nGuiFanBan[5] = c.edition2013;
    d.m_nLieDu = 1, d.m_fDZAlphaW[0] = 0.06f;
    d.m_bPrepared = 0;
    d.Prepare();
    ASSERT_TRUE(d.ValidateJinDai());
    ASSERT_EQ(d.m_bPaiTuChang, c.code == 8 ? 1 : 0);
    d.m_fHuTuTiaoKuan = 1.0f;
    const std::vector<std::vector<double>> book = BookSlices(BookOf(d, 1.2f, 0));
    ASSERT_GE(book.size(), 20u);
    for (const std::vector<double>& b : book) EXPECT_NEAR(b[12], c.perWeight * b[6], 2e-3 + 1e-3 * b[6]);
    EXPECT_EQ(d.m_nGuiFan, c.code);
    EXPECT_EQ(d.m_bPaiTuChang, c.code == 8 ? 1 : 0);
  }
}

// An arc reaching far out in front of the toe is cut only where the engine's
// own ground line breaks, 1000 m out: from (-400, 0) to the crest at (26, 10),
// sagitta 100, the 400 m in front of the toe are one piece of 534 equal slices
// of 0.749 m (not a piece cut again at 300 m, whose last slices came out 0.746 m),
// and the thrust is the walk down the pieces right of 20, from the arc's
// crossing of the layer boundary at the toe's level to 20, from 0 to that
// crossing and from the start to 0.
TEST(ResidualArc, GroundInFrontOfTheToeIsOnePieceOutToTheEnginesEnd) {
  ArcSlide f(426, 10, 100, 0, 5);
  f.d.m_fHuaMianX0 = -400;
  f.d.m_fHuTuTiaoKuan = 0.75f;
  Thrust r;
  const std::vector<std::vector<double>> book = BookSlices(BookOf(f.d, 1.2f, 0, &r));
  std::vector<std::vector<double>> front;
  for (const std::vector<double>& b : book)
    if (b[1] <= 0.0005) front.push_back(b);
  ASSERT_EQ(front.size(), 534u);
  // The book's ends are rounded to the millimetre.
  const auto [narrow, wide] = std::minmax_element(front.begin(), front.end(), [](const auto& a, const auto& b) {
    return a[1] - a[0] < b[1] - b[0];
  });
  EXPECT_NEAR((*narrow)[1] - (*narrow)[0], 400.0 / 534, 1.5e-3) << (*narrow)[0];
  EXPECT_NEAR((*wide)[1] - (*wide)[0], 400.0 / 534, 1.5e-3) << (*wide)[0];
  EXPECT_NEAR(front.back()[0], -400.0, 1e-3);

  const CWDHuaMianXianDuan& s = f.d.m_HuaMianXian[0];
  float xc = 0, yc = 0;
  Get_YuanXin_From_ShiGao(-400.0f, 0.0f, 26.0f, 10.0f, s.m_fShiGao, xc, yc);
  const float rr = get_dist(xc, yc, -400.0f, 0.0f);
  float a2 = get_line_angle(xc, yc, 26.0f, 10.0f);
  const float a1 = get_line_angle(xc, yc, -400.0f, 0.0f);
  if (a2 < a1) a2 += 2.0f * 3.14159265f;
  CTiaoFenFa_DengHou e(&f.d);
  e.m_fTuTiaoKuan = 0.75f;
  e.m_bGuDingCFai = 1, e.m_fGuDingC = 0, e.m_fGuDingFai = 5;
  e.m_bDiYiKuai = 1;
  float angle = 0, P = 0;
  const float x1 = xc + rr * std::cos(a1), x2 = xc + rr * std::cos(a2);
  const float layer = xc + std::sqrt(rr * rr - yc * yc);
  for (const auto& [xa, xb] :
       {std::pair{20.0f, x2}, std::pair{layer, 20.0f}, std::pair{0.0f, layer}, std::pair{x1, 0.0f}})
    e.Cal_XiaHuaLi_Kuai(xc, yc, rr, xa, xb, 1.2f, angle, P, &angle, &P);
  EXPECT_NEAR(r.E, P, 1e-4);
  EXPECT_NEAR(r.E, -5.197, 0.002);
}

// Drawn, the same far arc shows one side per piece, from the arc up to the
// ground: at 20, where it crosses the layer boundary at the toe's level
// (17.694), at the toe and at its start (-400, 0), where the arc meets the
// ground; the level ground in front of the toe is one piece, with no side
// 300 m out.
TEST(ResidualArc, FarArcDrawsASideOnlyWhereItsPiecesBegin) {
  ArcSlide f(426, 10, 100, 0, 5);
  f.d.m_fHuaMianX0 = -400;
  f.d.m_fHuTuTiaoKuan = 0.75f;
  CBase_SGT canvas;
  Evaluate(f.d, 1.2f, 0, nullptr, &canvas);
  const auto drawn = LinesOf(canvas);
  EXPECT_EQ(drawn.size(), 4u);
  // The arc from its centre (-191.153, 181.921), radius 276.970.
  const auto arcY = [](double x) { return 181.92126 - std::sqrt(276.97 * 276.97 - (x + 191.15308) * (x + 191.15308)); };
  for (const double x : {20.0, 17.6938, 0.0, -400.0})
    EXPECT_TRUE(HasLine(drawn, {x, arcY(x), x, Ground(x)})) << x;
}

namespace {
// The slope of Homogeneous(20, 10, gamma, 10, 25) cut by block A, one straight
// block from the toe out to the crest at 18 degrees, by B, two straight blocks
// (0, 0) -> (15, 3) -> (40, 10), or by C, B with its upper block an arc of
// sagitta 1; still water at `level` inside and outside (none at 0) under the
// code and options; the residual target's factor wanted.
struct DrownedCase {
  int code, edition, period, total, noSeepage;
};
CSlipcalData_DengHou DrownedSlope(float gamma, const DrownedCase& k, float level, char surface) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, gamma, 10, 25);
  d.m_nMuBiao = 1;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
  if (surface == 'A') {
    d.m_nHuaMianXianShu = 1;
    CWDHuaMianXianDuan& s = d.m_HuaMianXian[0];
    s.m_fDx = 10.0f / std::tan(18.0f * static_cast<float>(kRad)), s.m_fDy = 10, s.m_fShiGao = 0, s.m_bQiangDu = 0;
  } else {
    d.m_nHuaMianXianShu = 2;
    const float seg[2][3] = {{15, 3, 0}, {25, 7, surface == 'C' ? 1.0f : 0.0f}};
    for (int i = 0; i < 2; ++i) {
      CWDHuaMianXianDuan& s = d.m_HuaMianXian[i];
      s.m_fDx = seg[i][0], s.m_fDy = seg[i][1], s.m_fShiGao = seg[i][2], s.m_bQiangDu = 0;
    }
  }
  d.m_nGuiFan = k.code, d.m_nGuiFanBan[k.code] = k.edition, d.m_nGongQi = k.period;
  d.m_bKaoLvShui = level > 0.0f, d.m_bWaiCeJingShuiYa = 1;
  d.m_bZongYingLi = k.total, d.m_bBuKaoLvShenTouLi = k.noSeepage, d.m_bShenTouKongXiShuiYa = 0;
  d.UpdateOptionFlags();
  d.CheckOptions();
  d.m_fHuTuTiaoKuan = 1.0f;
  slipcal_calc_test::StillWaterAt(d, level > 0.0f ? level : -100.0f);
  return d;
}
}  // namespace

// Wherever a strip drives by its saturated weight (no seepage force acting:
// code 0 with it off, the dike and dam codes, the 2013 building-slope rules,
// every total-stress case), still water standing on the ground makes only its
// buoyancy: its weight and its push leave the strip together. Block A of the
// slope (gamma 20, c 10, phi 25) drowned at 16 or 40 m then stands as its twin,
// the same soil dry at 10 kN/m3 (3.37860), under effective stress, and under
// total stress holds still with the depth at the factor of the saturated
// weight on the base and the buoyant weight driving (4.81375); under the 2013
// rules too, the still water's total pressure on each strip's base and sides
// closing on its buoyancy, U cos(a) normal to the base: the base's alone,
// U / cos(a), left 3.22709 at every depth (hands: per strip T = (W - U) sin a,
// N = (W - U) cos a, W cos a; thrust at K 1.2 by the same sums). Its weight
// driving while its push, into the slope, was left
// out, the drowned block fell from 3.3786 to 0.408 at 16 m and 0.154 at 40 m
// under effective stress (0.581 / 0.219 under total stress, 0.390 / 0.147
// under the 2013 rules). Blocks B and C (an arc) alike: the twin's factor
// under effective stress, the same at both depths under total stress.
TEST(ResidualThrust, DrownedSlopeWithoutASeepageForceStandsAsItsBuoyantTwin) {
  const struct {
    DrownedCase k;
    float F, E[2];  // by hand: the factor, the thrust at K 1.2 by KT and by R/K
  } rows[] = {
      {{0, 0, 0, 0, 1}, 3.37860f, {-235.737f, -196.447f}},  // code 0, the seepage force off
      {{1, 0, 0, 0, 1}, 3.37860f, {-235.737f, -196.447f}},  // a dike code, steady
      {{3, 0, 0, 0, 1}, 3.37860f, {-235.737f, -196.447f}},  // a dam code, steady
      {{5, 1, 0, 0, 1}, 3.37860f, {-235.737f, -196.447f}},  // the 2013 building-slope rules
      {{0, 0, 0, 1, 1}, 4.81375f, {-391.028f, -325.856f}},  // total stress
  };
  for (const auto& row : rows)
    for (const int model : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "code " << row.k.code << " edition " << row.k.edition << " total "
                                      << row.k.total << " model " << model);
      CSlipcalData_DengHou twin = DrownedSlope(10, row.k, 0, 'A');
      EXPECT_NEAR(FactorOf(twin, model), 3.37860f, 0.0002f);
      for (const float level : {16.0f, 40.0f}) {
        SCOPED_TRACE(level);
        CSlipcalData_DengHou d = DrownedSlope(20, row.k, level, 'A');
        EXPECT_NEAR(FactorOf(d, model), row.F, 0.0002f);
        EXPECT_NEAR(Evaluate(d, 1.2f, model).E, row.E[model], 0.1f);
        // The general and building-slope rules enter no outside level: what
        // the item holds there unseen (its own 3 m) is not the water's.
        if (row.k.code == 0 || row.k.code == 5) {
          d.m_fPoWaiShuiWei = 3.0f;
          EXPECT_NEAR(FactorOf(d, model), row.F, 0.0002f);
        }
      }
      for (const char surface : {'B', 'C'}) {
        SCOPED_TRACE(surface);
        CSlipcalData_DengHou t = DrownedSlope(10, row.k, 0, surface);
        CSlipcalData_DengHou d16 = DrownedSlope(20, row.k, 16, surface), d40 = DrownedSlope(20, row.k, 40, surface);
        const float Ft = FactorOf(t, model), F16 = FactorOf(d16, model), F40 = FactorOf(d40, model);
        ASSERT_LT(Ft, 10.0f);
        EXPECT_NEAR(F40, F16, 0.0005f * F16);
        if (row.k.total) {
          EXPECT_GT(F16, Ft * 1.2f);
        } else {
          EXPECT_NEAR(F16, Ft, 0.005f * Ft);
        }
      }
    }
}

// A water line inside the slope with none standing on the ground, from the toe
// (0, 0) to (20, 8) and level beyond, the outside level at the toe: block A's
// strips keep their saturated weight driving and their weight less the base
// water pressing the base (the base water nought under total stress), as
// their book lines give them.
TEST(ResidualThrust, WaterLineInsideTheSlopeKeepsTheSaturatedWeightDriving) {
  const DrownedCase cases[] = {{0, 0, 0, 0, 1}, {0, 0, 0, 1, 1}, {1, 0, 0, 0, 1}, {5, 1, 0, 0, 1}};
  for (const DrownedCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "code " << k.code << " total " << k.total);
    CSlipcalData_DengHou d = DrownedSlope(20, k, 16, 'A');
    d.m_nShuiXianShu = 3;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 0;
    const float w[3][2] = {{100, 0}, {20, 8}, {300, 0}};
    for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = w[i][0], d.m_ShuiXian[i].m_fDy = w[i][1];
    d.m_fPoWaiShuiWei = 0;
    d.m_bPrepared = 0;
    d.Prepare();
    ASSERT_EQ(d.m_bZongYingLi, k.total);
    const std::vector<std::vector<double>> book = BookSlices(BookOf(d, 1.2f, 0));
    ASSERT_GE(book.size(), 2u);
    double P = 0, water = 0;
    for (const std::vector<double>& b : book) {
      const double a = b[20] * kRad, W = b[6], U = k.edition ? b[11] * std::cos(a) : b[11];
      EXPECT_EQ(b[8], 0.0);  // no water on the ground
      water += U;
      const double N = k.edition ? W * std::cos(a) - U / std::cos(a) : (W - U) * std::cos(a);
      const double T = 1.2 * W * std::sin(a) + std::max(P, 0.0);
      EXPECT_NEAR(b[15], T, 0.01 + 0.00002 * T) << b[0];
      EXPECT_NEAR(b[16], N, 0.01 + 0.00002 * std::fabs(N)) << b[0];
      P = b[19];
    }
    if (k.total) {
      EXPECT_EQ(water, 0.0);
    } else {
      EXPECT_GT(water, 100.0);
    }
  }
}

// The same drowned slope with the outside water's pressure left out: its
// loads hold no water over the ground, yet the water stands there and makes
// only its buoyancy all the same, so blocks A and C stand where they stand
// with that pressure taken (A by hand: 3.37860 under effective stress and
// under the 2013 rules, 4.81375 under total stress). Driven by their
// saturated weight as if the still water flowed, they stood at 1.68930
// (block A under effective stress) at every depth, half the buoyant twin's.
TEST(ResidualThrust, DrownedSlopeWithTheOutsideWaterLeftOutMakesOnlyItsBuoyancy) {
  const struct {
    DrownedCase k;
    float F;  // block A by hand
  } rows[] = {{{0, 0, 0, 0, 1}, 3.37860f}, {{5, 1, 0, 0, 1}, 3.37860f}, {{0, 0, 0, 1, 1}, 4.81375f}};
  for (const auto& row : rows)
    for (const char surface : {'A', 'C'})
      for (const float level : {16.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << "code " << row.k.code << " edition " << row.k.edition << " total "
                                        << row.k.total << " block " << surface << " level " << level);
        CSlipcalData_DengHou taken = DrownedSlope(20, row.k, level, surface);
        CSlipcalData_DengHou left = DrownedSlope(20, row.k, level, surface);
        left.m_bWaiCeJingShuiYa = 0;
        left.UpdateOptionFlags();
        left.m_bPrepared = 0;
        left.Prepare();
        ASSERT_EQ(left.m_bWaiCeJingShuiYa, 0);
        const float F = FactorOf(left, 0);
        if (surface == 'A') {
          EXPECT_NEAR(F, row.F, 0.0002f);
        }
        EXPECT_NEAR(F, FactorOf(taken, 0), 0.0002f);
        EXPECT_NEAR(Evaluate(left, 1.2f, 0).E, Evaluate(taken, 1.2f, 0).E, 0.05f);
      }
}

namespace {
// The buoyant twin of the slope in still water up to `level` below its crest:
// no water, the soil below the level at 10 kN/m3 and above it at 20.
CSlipcalData_DengHou PartlyDrownedTwin(const DrownedCase& k, float level, char surface) {
  CSlipcalData_DengHou d = DrownedSlope(20, k, 0, surface);
  d.m_nShangCengShu = 2;
  d.m_ShangCeng[1] = d.m_ShangCeng[0];
  d.m_ShangCeng[0].m_fHouDu = level;
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fZhongDu = l->m_fBaoHeZhongDu = 10;
  d.m_bPrepared = 0;
  d.Prepare();
  return d;
}
// c188's benched slope (0, 0), (10, 5), (20, 5), (30, 10), crest; the slip
// surface (0, 0) -> (22, 3) -> (42, 10), its upper block an arc of sagitta 1
// on surface 'C'. Still water outside at 5 + e, the water line level with it
// up to the foot of the upper face (or the shoreline on it), rising from there
// to (40, 9) and level beyond.
CSlipcalData_DengHou BenchInStillWater(const DrownedCase& k, char surface, float e) {
  CSlipcalData_DengHou d = DrownedSlope(20, k, 5, surface);
  d.m_nPoXianShu = 4;
  const float g[4][2] = {{10, 5}, {10, 0}, {10, 5}, {100, 0}};
  for (int i = 0; i < 4; ++i) d.m_PoXian[i].m_fDx = g[i][0], d.m_PoXian[i].m_fDy = g[i][1];
  const float seg[2][3] = {{22, 3, 0}, {20, 7, surface == 'C' ? 1.0f : 0.0f}};
  d.m_nHuaMianXianShu = 2;
  for (int i = 0; i < 2; ++i) {
    CWDHuaMianXianDuan& s = d.m_HuaMianXian[i];
    s.m_fDx = seg[i][0], s.m_fDy = seg[i][1], s.m_fShiGao = seg[i][2], s.m_bQiangDu = 0;
  }
  const float L = 5 + e, shore = e > 0 ? 20 + 2 * e : 20;
  d.m_nShuiXianShu = 3;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = L;
  const float w[3][2] = {{100 + shore, 0}, {40 - shore, 9 - L}, {300, 0}};
  for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = w[i][0], d.m_ShuiXian[i].m_fDy = w[i][1];
  d.m_fPoWaiShuiWei = L;
  d.m_bPrepared = 0;
  d.Prepare();
  return d;
}
}  // namespace

// Where the strips drive by their saturated weight, the water in the ground of
// a strip whose water line stands level with the water outside is still:
// its soil below that water drives by its weight less its base water whether
// or not any stands on its ground. Blocks A and C (an arc) in still water to
// 2, 5 or 8 m then stand as their buoyant twin, the soil below the level at
// 10 kN/m3 and above it at 20, factor and thrust alike, by either model. Their
// strips beyond the shoreline driven by the saturated weight, as if the still
// water flowed, block A stood at 2.409 / 2.424 / 2.345 against the twin's
// 2.427 / 2.546 / 2.809, block C at 2.722 / 2.560 / 2.294 against 2.756 /
// 2.790 / 2.978. Under the 2013 building-slope rules the same, the still
// water's total pressure on each strip's base and sides closing on its
// buoyancy: with the base's own U / cos a block A stood at 2.524 at 5 m.
TEST(ResidualThrust, StillWaterInTheGroundMakesOnlyItsBuoyancy) {
  const DrownedCase cases[] = {{0, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {3, 0, 0, 0, 1}, {5, 1, 0, 0, 1}};
  for (const DrownedCase& k : cases)
    for (const char surface : {'A', 'C'})
      for (const float level : {2.0f, 5.0f, 8.0f})
        for (const int model : {0, 1}) {
          SCOPED_TRACE(testing::Message() << "code " << k.code << " block " << surface << " level " << level
                                          << " model " << model);
          CSlipcalData_DengHou twin = PartlyDrownedTwin(k, level, surface);
          CSlipcalData_DengHou d = DrownedSlope(20, k, level, surface);
          const float Ft = FactorOf(twin, model);
          ASSERT_GT(Ft, 2.0f);
          EXPECT_NEAR(FactorOf(d, model), Ft, 0.0002f);
          EXPECT_NEAR(Evaluate(d, 1.2f, model).E, Evaluate(twin, 1.2f, model).E, 0.05f);
          // A dike or dam code's outside level a millimetre or a centimetre
          // off the water line, below it or above it, still holds the water
          // below the lower of the two: the block moves from its still state
          // by less than a thousandth a millimetre. Taken as a flow whole, the
          // saturated weight driving, a level a millimetre off cost up to a
          // sixth of the factor (block A at 8 m 2.809 to 2.345).
          if (k.code == 1 || k.code == 3) {
            for (const float step : {-0.01f, -0.001f, 0.001f, 0.01f}) {
              SCOPED_TRACE(step);
              CSlipcalData_DengHou off = d;
              off.m_fPoWaiShuiWei = level + step;
              off.m_bPrepared = 0;
              off.Prepare();
              EXPECT_NEAR(FactorOf(off, model), Ft, std::fabs(step) * Ft + 0.0002f);
            }
          }
        }
}

// The water outside stands where the water line meets the slope: at its
// height at the toe. A line level at 5 m over the slope and inside it is the
// same still water however it runs far out in front: given by its start point
// alone, or rising 10 cm over the 95 m in front of the toe (from x -100 to -5)
// and level beyond. Blocks A and C in it stand where they stand in one level
// segment's water at 5 m (under code 0 as the buoyant twin), under code 0 with
// the seepage force off, the 2013 rules and total stress. The water outside
// taken at the line's height far out in front instead, every strip beyond the
// shoreline drove by its saturated weight as if the water flowed: block A at
// 2.424 under code 0 against 2.546, block C 2.560 against 2.790.
TEST(ResidualThrust, WaterOutsideStandsAtTheWaterLinesHeightAtTheToe) {
  const DrownedCase cases[] = {{0, 0, 0, 0, 1}, {5, 1, 0, 0, 1}, {0, 0, 0, 1, 1}};
  for (const DrownedCase& k : cases)
    for (const char surface : {'A', 'C'})
      for (const bool alone : {true, false}) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " total " << k.total << " block " << surface
                                        << (alone ? " start point alone" : " rising far in front"));
        CSlipcalData_DengHou segment = DrownedSlope(20, k, 5, surface), line = DrownedSlope(20, k, 5, surface);
        if (alone) {
          line.m_nShuiXianShu = 0;
        } else {
          line.m_nShuiXianShu = 2;
          line.m_fShuiXianX0 = -100, line.m_fShuiXianY0 = 4.9f;
          line.m_ShuiXian[0].m_fDx = 95, line.m_ShuiXian[0].m_fDy = 0.1f;
          line.m_ShuiXian[1].m_fDx = 400, line.m_ShuiXian[1].m_fDy = 0;
        }
        line.m_bPrepared = 0;
        line.Prepare();
        const float F = FactorOf(segment, 0);
        ASSERT_GT(F, 2.0f);
        if (!k.total && !k.edition) {
          CSlipcalData_DengHou twin = PartlyDrownedTwin(k, 5, surface);
          EXPECT_NEAR(F, FactorOf(twin, 0), 0.0002f);
        }
        EXPECT_NEAR(FactorOf(line, 0), F, 0.0002f);
        EXPECT_NEAR(Evaluate(line, 1.2f, 1).E, Evaluate(segment, 1.2f, 1).E, 0.05f);
      }
}

// Both sides of the still level crossing a ground point are still water: the
// factor moves with the level as little as the level moves. Level water a
// hair below and above the crest point of block A or C, and the benched slope
// with its outside water a centimetre below and above the bench, by every way
// the strips drive by their saturated weight (code 0 and a dike code under
// effective stress, the 2013 rules, total stress). The strip beyond the point
// driven by its saturated weight while its neighbour drove by its buoyant
// one, block A stood at 2.502 below the crest and 3.379 above it (C 2.111 /
// 3.420), the bench at 2.258 / 2.494, its bench strip's sliding force 95.81 /
// 47.90 kN at K 1.2. On the bench that strip drives by its weight less its
// base water at both levels, as its book lines give them.
TEST(ResidualThrust, FactorHoldsWhereTheStillLevelCrossesAGroundPoint) {
  const DrownedCase cases[] = {{0, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {5, 1, 0, 0, 1}, {0, 0, 0, 1, 1}};
  for (const DrownedCase& k : cases)
    for (const char surface : {'A', 'C'}) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << " edition " << k.edition << " total " << k.total
                                      << " block " << surface);
      CSlipcalData_DengHou below = DrownedSlope(20, k, 9.9994f, surface), above = DrownedSlope(20, k, 10.0006f, surface);
      const float Fa = FactorOf(above, 0);
      ASSERT_GT(Fa, 3.0f);
      EXPECT_NEAR(FactorOf(below, 0), Fa, 0.0005f * Fa);
      float F[2] = {0, 0};
      for (const int side : {0, 1}) {
        CSlipcalData_DengHou bench = BenchInStillWater(k, surface, side ? 0.01f : -0.01f);
        F[side] = FactorOf(bench, 0);
        if (surface != 'A') continue;
        bool seen = false;
        for (const std::vector<double>& b : BookSlices(BookOf(bench, 1.2f, 0))) {
          if (std::fabs(b[0] - 10) > 0.001 || std::fabs(b[1] - 20) > 0.001) continue;
          seen = true;
          // The 2013 rules state the still water's total pressure normal to
          // the base, U cos a.
          const double a = b[20] * kRad, U = k.edition ? b[11] / std::cos(a) : b[11];
          const double T = 1.2 * (b[6] - U) * std::sin(a) + std::max(b[2], 0.0) * std::cos(a - b[3] * kRad);
          EXPECT_NEAR(b[15], T, 0.01) << side;
          EXPECT_NEAR(1.2 * (b[6] - U) * std::sin(a), 47.9, 0.2) << side;
        }
        EXPECT_TRUE(seen);
      }
      ASSERT_GT(F[1], 2.0f);
      // Under total stresses the factor rises with the level a little, as
      // the soil of the strips beyond the shoreline below it drives by its
      // weight less its base water while its base keeps the soil's weight
      // (3.582 and 3.586 on block A).
      EXPECT_NEAR(F[0], F[1], (k.total ? 0.002f : 0.001f) * F[1]);
    }
}

// A water line standing a hair above the still water outside makes the water
// in the slope flow, yet the water below that level is as still as before:
// only the head above it flows. So the factor moves with that head as little
// as the head moves, whether the line stands level with the water outside or
// a millimetre, a centimetre or a tenth of a metre above it inside the slope;
// blocks A and C (an arc) at 5 and 9.9 m and the benched slope (straight
// blocks, or its upper block an arc) at 4 and 5.01 m, wherever the strips
// drive by their saturated weight (code 0 and a dike code by effective
// stress, the 2013 building-slope rules, total stress), by either model.
// The whole water of a strip taken as flowing, driving by the saturated
// weight, the factor stepped at the first millimetre and hardly moved after:
// block A 2.546 -> 2.424 at 5 m and 3.323 -> 2.486 at 9.9 m (C 3.392 ->
// 2.118), the bench 2.820 -> 2.558 at 4 m; under the 2013 rules 3.323 ->
// 2.377, by total stress 4.703 -> 3.519. A bench whose water line rises
// from the shoreline on the upper face, beyond a bench strip standing in
// still water, moves as little: the strips beyond the shoreline take the
// still part of their water as their neighbour on the bench does (2.808 ->
// 2.645 with the line a centimetre higher at its far end, before).
TEST(ResidualThrust, FactorMovesWithTheWaterLinesHeadAboveTheStillLevelAlone) {
  const DrownedCase cases[] = {{0, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {5, 1, 0, 0, 1}, {0, 0, 0, 1, 1}};
  const struct {
    char surface;
    bool bench;
    float level;
  } slopes[] = {{'A', false, 5.0f}, {'A', false, 9.9f}, {'C', false, 5.0f}, {'C', false, 9.9f},
                {'A', true, 4.0f},  {'A', true, 5.01f}, {'C', true, 4.0f},  {'C', true, 5.01f}};
  for (const DrownedCase& k : cases)
    for (const auto& s : slopes)
      for (const int model : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " edition " << k.edition << " total " << k.total
                                        << " block " << s.surface << (s.bench ? " benched" : "") << " level "
                                        << s.level << " model " << model);
        auto factor = [&](float rise) {
          CSlipcalData_DengHou d = s.bench ? BenchInStillWater(k, s.surface, 0.01f) : DrownedSlope(20, k, s.level, s.surface);
          slipcal_calc_test::WaterLineRisenAtTheToe(d, s.level, rise);
          return FactorOf(d, model);
        };
        const float F = factor(0.0f);
        ASSERT_GT(F, 2.0f);
        ASSERT_LT(F, 10.0f);
        EXPECT_NEAR(factor(0.001f), F, 0.0005f * F);
        EXPECT_NEAR(factor(0.01f), F, 0.005f * F);
        EXPECT_NEAR(factor(0.1f), F, 0.05f * F);
      }
  for (const DrownedCase& k : cases)
    for (const char surface : {'A', 'C'}) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << " edition " << k.edition << " total " << k.total
                                      << " benched block " << surface << ", line rising beyond the shoreline");
      auto factor = [&](float top) {
        CSlipcalData_DengHou d = BenchInStillWater(k, surface, 0.01f);
        d.m_ShuiXian[1].m_fDy = top;
        d.m_bPrepared = 0;
        d.Prepare();
        return FactorOf(d, 0);
      };
      const float F = factor(0.0f);
      ASSERT_GT(F, 2.0f);
      EXPECT_NEAR(factor(0.001f), F, 0.0005f * F);
      EXPECT_NEAR(factor(0.01f), F, 0.005f * F);
    }
}

// Under total stresses the base of a strip or slice in still water keeps the
// soil's weight while the drive takes off its base water: the book states that
// water, so that each group's lines give its sliding force, on straight blocks
// and on an arc, under the general rules and a dike code's construction
// period, wholly or partly drowned. The book stated the water as nought
// there, and the sliding force of a drowned strip came out of no line of its
// own.
TEST(ResidualThrust, BookUnderTotalStressesStatesTheWaterItsDriveTakesOff) {
  const DrownedCase cases[] = {{0, 0, 0, 1, 1}, {1, 0, 1, 1, 1}};
  for (const DrownedCase& k : cases)
    for (const char surface : {'A', 'C'})
      for (const float level : {5.0f, 16.0f}) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " block " << surface << " level " << level);
        CSlipcalData_DengHou d = DrownedSlope(20, k, level, surface);
        ASSERT_EQ(d.m_bZongYingLi, 1);
        const std::vector<std::vector<double>> book = BookSlices(BookOf(d, 1.2f, 0));
        ASSERT_GE(book.size(), 2u);
        double water = 0;
        for (const std::vector<double>& b : book) {
          const double a = b[20] * kRad, U = b[11];
          const double drive = (b[6] - U) * std::sin(a);
          const double T = (drive > 0 ? 1.2 : 1.0) * drive + b[2] * std::cos(a - b[3] * kRad);
          EXPECT_NEAR(b[15], T, 0.01 + 0.00002 * std::fabs(T)) << b[0];
          EXPECT_NEAR(b[16], b[6] * std::cos(a) - b[2] * std::sin(a - b[3] * kRad), 0.01 + 0.00002 * b[6]) << b[0];
          water += U;
        }
        EXPECT_GT(water, 100.0);
      }
}

// Under the 2013 building-slope rules the book's total water pressure is the
// share the base reaction took: for a strip or slice in still water U cos a,
// its base and sides closing on the soil's buoyancy, so that each group's
// weight, water and thrust give its base reaction and its sliding force, on
// straight blocks and on an arc, wholly or partly drowned. Stating the base's
// own U / cos a beside a reaction that took U cos a, the lines gave a
// reaction short of the printed one by U (1 / cos a - cos a).
TEST(ResidualThrust, BookUnderTheBuildingSlopeRulesStatesTheWaterPressureItsBaseTakes) {
  const DrownedCase k = {5, 1, 0, 0, 1};
  for (const char surface : {'A', 'C'})
    for (const float level : {5.0f, 16.0f}) {
      SCOPED_TRACE(testing::Message() << "block " << surface << " level " << level);
      CSlipcalData_DengHou d = DrownedSlope(20, k, level, surface);
      ASSERT_TRUE(d.IsJianZhuBianPo2013());
      const std::vector<std::vector<double>> book = BookSlices(BookOf(d, 1.2f, 0));
      ASSERT_GE(book.size(), 2u);
      double water = 0;
      for (const std::vector<double>& b : book) {
        const double a = b[20] * kRad, U = b[11] / std::cos(a);
        const double N = b[6] * std::cos(a) - b[11] - b[2] * std::sin(a - b[3] * kRad);
        EXPECT_NEAR(b[16], std::max(N, 0.0), 0.01 + 0.00002 * b[6]) << b[0];
        const double drive = (b[6] - U) * std::sin(a);
        const double T = (drive > 0 ? 1.2 : 1.0) * drive + b[2] * std::cos(a - b[3] * kRad);
        EXPECT_NEAR(b[15], T, 0.01 + 0.00002 * std::fabs(T)) << b[0];
        water += b[11];
      }
      EXPECT_GT(water, 100.0);
    }
}

namespace {
// The (20, 10) slope of unit weight 18, saturated 20, on a straight surface
// from the toe to (26, 10) ('A'), the same with a 2 m height of its own ('C'),
// or bent at (12, 2) ('B').
CSlipcalData_DengHou SlopeOnSurface(char surface) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 18, 10, 25);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 20.0f;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
  const float seg[2][3] = {{12, 2, 0}, {14, 8, 0}};
  d.m_nHuaMianXianShu = surface == 'B' ? 2 : 1;
  for (int i = 0; i < d.m_nHuaMianXianShu; ++i) {
    CWDHuaMianXianDuan& s = d.m_HuaMianXian[i];
    s.m_fDx = seg[i][0], s.m_fDy = seg[i][1], s.m_fShiGao = seg[i][2], s.m_bQiangDu = 0;
  }
  if (surface != 'B') d.m_HuaMianXian[0].m_fDx = 26, d.m_HuaMianXian[0].m_fDy = 10;
  if (surface == 'C') d.m_HuaMianXian[0].m_fShiGao = 2;
  return d;
}
}  // namespace

// The book's extra forces are the ones the strip or slice drove with: where
// still water stands on the ground its weight and push leave the drive (only
// its buoyancy acts), and the rows state the loads without them, so that each
// group's weight, water, extra forces and thrust give its sliding force and
// its base reaction. The (20, 10) slope (18 / 20 kN/m3) in still water at
// 4 m, cut by the straight block (0, 0) -> (26, 10) (A), by the two blocks
// (0, 0) -> (12, 2) -> (26, 10) (B) or by A's arc of sagitta 2 (C), at K 1.3,
// with or without a 40 kPa load over x 2..6 of the face pointing out of the
// slope, into it or down: stating the water standing on B's toe strip as its
// Py (160 kN) where the drive took none of it, the rows gave 56.99 kN against
// the printed 22.797; with the load pointing out on A, Px 80 (the load's 160
// less the water's push) and Py 160 where the drive took 160 and 0, 188.97
// against 211.367.
TEST(ResidualThrust, BookStatesTheExtraForcesItsDriveTakesUnderStandingWater) {
  const struct {
    int code, edition, total, noSeepage;
  } rules[] = {{0, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}, {5, 0, 0, 1}};
  const float K = 1.3f;
  for (const auto& k : rules)
    for (const char surface : {'A', 'B', 'C'})
      for (const float angle : {-1.0f, 180.0f, 0.0f, 270.0f}) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " total " << k.total << " seepage "
                                        << !k.noSeepage << " surface " << surface << " load " << angle);
        CSlipcalData_DengHou d = SlopeOnSurface(surface);
        if (angle >= 0.0f) {
          d.m_PoXian[0].m_nChaoZaiShu = 1;
          CWDChaoZai& q = d.m_PoXian[0].m_ChaoZai[0];
          q.m_fJuLi = 2, q.m_fKuanDu = 4, q.m_fQ1 = q.m_fQ2 = 40, q.m_fJiaoDu = angle, q.m_bDiZhenLi = 0;
          q.m_fGaoDu = 0;
        }
        d.m_nGuiFan = k.code, d.m_nGuiFanBan[k.code] = k.edition, d.m_nGongQi = 0;
        d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1;
        d.m_bZongYingLi = k.total, d.m_bBuKaoLvShenTouLi = k.noSeepage, d.m_bShenTouKongXiShuiYa = 0;
        d.UpdateOptionFlags();
        d.CheckOptions();
        d.m_fHuTuTiaoKuan = kArcSliceWidth;
        slipcal_calc_test::StillWaterAt(d, 4.0f);
        const std::vector<std::vector<double>> book = BookSlices(BookOf(d, K, 0));
        ASSERT_GE(book.size(), 3u);
        auto drive = [&](double v) { return v > 0 ? K * v : v; };
        double water = 0;
        for (const std::vector<double>& b : book) {
          ASSERT_EQ(b.size(), 21u);
          const double a = b[20] * kRad, P = b[2], th = b[3] * kRad, W = b[6], Px = b[7], Py = b[8], U = b[11];
          ASSERT_EQ(b[9], 0.0) << b[0];   // no bars
          ASSERT_EQ(b[10], 0.0) << b[0];  // no flow in still water
          const double T = drive(Px * std::cos(a)) + drive((W - U) * std::sin(a)) + drive(Py * std::sin(a)) +
                           P * std::cos(a - th);
          EXPECT_NEAR(b[15], T, 0.01 + 0.00002 * std::fabs(T)) << b[0];
          const double N = (W + Py - (k.total ? 0.0 : U)) * std::cos(a) - Px * std::sin(a) - P * std::sin(a - th);
          EXPECT_NEAR(b[16], N, 0.01 + 0.00002 * std::fabs(N)) << b[0];
          water += U;
        }
        EXPECT_GT(water, 30.0);  // the toe's strips stand in the water
      }
}

// Each group of the book gives its own sliding force and base reaction from
// its lines, the seepage force among them, where the flow seeps with the
// seepage force option on: a line a metre under the (20, 10) face, one along
// the ground, and one rising from still water 3 m deep over the toe, on the
// straight block (A), the two blocks (B) and the arc (C), by either factor
// model, under the general rules (the only ones whose page leaves the option
// to both stress forms). Under total stresses the drive takes no seepage
// force, and its line states none; by effective stresses it drives whole.
// Stated under total stresses as the flow gives it (the line under the face,
// block B: 108.6 kN on the face strip), the lines gave a sliding force above
// the printed one by K times the force (141.1 kN).
TEST(ResidualThrust, BookWithTheSeepageForceOptionRebuildsEachSlidingForce) {
  const float K = 1.3f;
  for (const int total : {0, 1})
    for (const int water : {0, 1, 2})
      for (const char surface : {'A', 'B', 'C'})
        for (const int model : {0, 1}) {
          SCOPED_TRACE(testing::Message() << "total " << total << " water " << water << " surface " << surface
                                          << " model " << model);
          CSlipcalData_DengHou d = SlopeOnSurface(surface);
          d.m_nMuBiao = 1;
          d.m_nGuiFan = 0;
          d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1;
          d.m_bZongYingLi = total, d.m_bBuKaoLvShenTouLi = 0, d.m_bShenTouKongXiShuiYa = 0;
          d.UpdateOptionFlags();
          d.CheckOptions();
          d.m_fHuTuTiaoKuan = kArcSliceWidth;
          if (water == 1) {
            slipcal_calc_test::WaterLineAlongTheGround(d);
          } else {
            // A metre under the face, or from still water 3 m deep in front up
            // to the face at (12, 6) and along it, level behind.
            const float under[3][2] = {{100, 0}, {20, 10}, {100, 0}}, toe[3][2] = {{108, 0}, {12, 5}, {100, 0}};
            d.m_nShuiXianShu = 3;
            d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = water == 0 ? -1.0f : 3.0f;
            for (int i = 0; i < 3; ++i) {
              d.m_ShuiXian[i].m_fDx = water == 0 ? under[i][0] : toe[i][0];
              d.m_ShuiXian[i].m_fDy = water == 0 ? under[i][1] : toe[i][1];
            }
            d.m_fPoWaiShuiWei = water == 0 ? -100.0f : 3.0f;
          }
          d.m_bPrepared = 0;
          d.Prepare();
          ASSERT_EQ(d.m_bZongYingLi, total);
          ASSERT_EQ(d.m_bBuKaoLvShenTouLi, 0);
          const std::vector<std::vector<double>> book = BookSlices(BookOf(d, K, model));
          ASSERT_GE(book.size(), 2u);
          const double m = model == 1 ? 1.0 : K;
          auto drive = [&](double v) { return v > 0 ? m * v : v; };
          double seepage = 0;
          for (const std::vector<double>& b : book) {
            ASSERT_EQ(b.size(), 21u);
            const double a = b[20] * kRad, P = b[2], th = b[3] * kRad, W = b[6], Px = b[7], Py = b[8];
            const double J = b[10], U = b[11];
            ASSERT_EQ(b[9], 0.0) << b[0];  // no bars
            if (total) {
              EXPECT_EQ(J, 0.0) << b[0];
            }
            const double T = drive(J) + drive(Px * std::cos(a)) + drive((W - U) * std::sin(a)) +
                             drive(Py * std::sin(a)) + P * std::cos(a - th);
            EXPECT_NEAR(b[15], T, 0.01 + 0.00002 * std::fabs(T)) << b[0];
            const double N = (W + Py - (total ? 0.0 : U)) * std::cos(a) - Px * std::sin(a) - P * std::sin(a - th);
            EXPECT_NEAR(b[16], N, 0.01 + 0.00002 * std::fabs(N)) << b[0];
            seepage += J;
          }
          if (!total) {
            EXPECT_GT(seepage, 5.0);
          }
        }
}

namespace {
// A block from the toe (0, 0) to (26, 10) in a weak slope, its line starting
// `front` in front of and below the toe; with `level`, a code 3 building slope
// whose soil is wet below 3 m and whose outside water stands `level` over the
// toe, so that the block line's crossing with it is a strip that wide.
CSlipcalData_DengHou BlockFromTheToe(float front, float level = -1.0f) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 18, 5, 15);
  if (level >= 0.0f) {
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 20.0f;
    d.m_nGuiFan = 3, d.m_nGuiFanBan[3] = 0, d.m_nGongQi = 1;
    d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1;
    d.UpdateOptionFlags();
    d.m_bZongYingLi = 0, d.m_bBuKaoLvShenTouLi = 1, d.m_bShenTouKongXiShuiYa = 0;
    d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 3.0f;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    d.m_fPoWaiShuiWei = level;
  } else {
    d.m_bKaoLvShui = 0;
  }
  d.m_nMuBiao = 1;
  d.m_nHuaMianXianShu = 1;
  d.m_fHuaMianX0 = -front, d.m_fHuaMianY0 = -front;
  CWDHuaMianXianDuan& q = d.m_HuaMianXian[0];
  q.m_fDx = 26 + front, q.m_fDy = 10 + front, q.m_fShiGao = 0, q.m_bQiangDu = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  return d;
}
}  // namespace

// A strip a millimetre wide at the toe end of a block starts from nothing
// whatever the block above it pushes, so below the true factor the block's
// thrust stays at that strip's own few grams. The factor is where the thrust
// changes sign, as without the strip: it stopped at 1.0003 on that flat
// stretch, and under the reduced strength a line starting half a metre in
// front of the toe had no factor at all.
TEST(ResidualThrust, HairThinStripAtABlocksEndLeavesTheFactorAsWithoutIt) {
  struct Row {
    const char* scene;
    CSlipcalData_DengHou with, without;
    float tolerance;
  } rows[] = {
      {"outside water 1 mm over the toe", BlockFromTheToe(0, 0.001f), BlockFromTheToe(0, 0.0f), 0.0005f},
      {"dry, line from 1 mm in front", BlockFromTheToe(0.001f), BlockFromTheToe(0), 0.0005f},
  };
  for (Row& r : rows)
    for (int model : {0, 1}) {
      const float K = FactorOf(r.with, model), K0 = FactorOf(r.without, model);
      ASSERT_GT(K0, 1.4f) << r.scene;
      EXPECT_NEAR(K / K0, 1.0f, r.tolerance) << r.scene << " model " << model << ": " << K << " against " << K0;
    }
  // The reduced strength and the enlarged drive meet at one factor where the
  // thrust vanishes, wherever the line starts.
  for (float front : {0.005f, 0.5f}) {
    CSlipcalData_DengHou d = BlockFromTheToe(front);
    const float KT = FactorOf(d, 0), RK = FactorOf(d, 1);
    ASSERT_GT(KT, 1.0f) << front;
    EXPECT_NEAR(RK / KT, 1.0f, 0.0005f) << front << ": " << RK << " against " << KT;
  }
}

// The same flat stretch in the strength back-analysis: every value on the
// strong side leaves the block within 1 kN of nothing, and the search took
// the upper bound itself (45 degrees, 50 kPa). The value found leaves the
// surface without the strip within the search's own 1 kN too. The few grams
// grow with the cohesion itself: under a wide bound (200 kPa) a small value
// just past the true one seemed to reach nothing close by and was taken,
// leaving the surface 3 to 18 kN from nothing.
TEST(ResidualBackAnalysis, HairThinStripAtTheToeLeavesTheStrengthAsWithoutIt) {
  struct Bound {
    float K, cMax;
  } bounds[] = {{1.2f, 50}, {0.8f, 200}, {1.35f, 200}};
  for (const Bound& b : bounds)
    for (int cohesion : {0, 1})
      for (int model : {0, 1}) {
        CSlipcalData_DengHou d = BlockFromTheToe(0.001f);
        d.m_HuaMianXian[0].m_bQiangDu = 1, d.m_HuaMianXian[0].m_fC = 5, d.m_HuaMianXian[0].m_fFai = 15;
        d.m_fShengYuK = b.K, d.m_nAnQuanFangFa = model;
        d.m_nKeDongBian = 1, d.m_bGaiBianC = cohesion;
        d.m_fCMax = b.cMax, d.m_fFaiMax = 45;
        ClearMessageLog();
        ASSERT_EQ(FanSuanCFai_DengHou(&d), 1) << cohesion;
        const CWDHuaMianXianDuan& q = d.m_HuaMianXian[0];
        EXPECT_LT(cohesion ? q.m_fC : q.m_fFai, cohesion ? 10.0f : 20.0f)
            << "K " << b.K << " c max " << b.cMax << " cohesion " << cohesion << " model " << model;
        CSlipcalData_DengHou without = BlockFromTheToe(0);
        without.m_HuaMianXian[0] = q;
        without.m_HuaMianXian[0].m_fDx = 26, without.m_HuaMianXian[0].m_fDy = 10;
        without.m_fShengYuK = b.K, without.m_nAnQuanFangFa = model;
        EXPECT_NEAR(Get_ShengYuXiaHuaLi_DengHou(&without), 0.0f, 1.0f)
            << "K " << b.K << " c max " << b.cMax << " cohesion " << cohesion << " model " << model;
      }
}
