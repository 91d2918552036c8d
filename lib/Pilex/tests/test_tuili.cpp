// The landslide thrust by the transfer method against hand calculations; the
// search, the back-analysis and the factor at zero thrust; the book.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "pilex/huapo.h"
#include "pilex/huapo_run.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

using pilex::TuiLi_HuaMian;
constexpr double kPi = 3.14159265358979323846;

struct Seg {
  float dx, dy, c, phi;
};

// A slide under level ground at `ground` m with the water far below and no loads.
CHuaPo Slide(const std::vector<Seg>& slip, float ground, float K, int method) {
  CHuaPo m;
  m.m_nHuaMianNum = static_cast<int>(slip.size());
  for (size_t i = 0; i < slip.size(); ++i) {
    m.m_HuaMian[i].m_fDx = slip[i].dx;
    m.m_HuaMian[i].m_fDy = slip[i].dy;
    m.m_HuaMian[i].m_fNianJuLi = slip[i].c;
    m.m_HuaMian[i].m_fMoCaJiao = slip[i].phi;
  }
  m.m_fHuaMianY0 = 0;
  m.m_nPoMianNum = 1;
  m.m_fPoMianY0 = ground;
  m.m_PoMian[0].m_fDx = 60;
  m.m_PoMian[0].m_fDy = 0;
  m.m_nShuiMianNum = 1;
  m.m_fShuiMianY0 = -20;
  m.m_ShuiMian[0].m_fDx = 60;
  m.m_ShuiMian[0].m_fDy = 0;
  m.m_fHuaTiGama = 19;
  m.m_fAnQuanXiShu = K;
  m.m_nJiSuanFangFa = method;
  return m;
}

TEST(TransferMethod, OneBlockUnderEachMethod) {
  // Slip (10, 5) from the toe under level ground at 5 m: W 475 kN, θ 26.565°, L 11.180 m.
  struct Case {
    float phi, K;
    int method;
    double E;
  } cases[] = {{20, 1.0f, 0, -54.01}, {20, 1.2f, 0, -11.53}, {20, 1.2f, 1, -9.61},
               {10, 1.0f, 0, 25.71},  {10, 1.2f, 0, 68.20},  {10, 1.2f, 1, 56.83},
               {10, 1.0f, 1, 25.71}};  // with K = 1 both methods agree
  for (const Case& c : cases) {
    CHuaPo m = Slide({{10, 5, 10, c.phi}}, 5, c.K, c.method);
    EXPECT_NEAR(TuiLi_HuaMian(&m, nullptr), c.E, 0.01) << c.phi << " " << c.K << " " << c.method;
    // The curve starts at 0 above the top block and ends with the toe's remaining force.
    EXPECT_FLOAT_EQ(m.m_fShengYuXiaHuaLi[0], 0);
    EXPECT_NEAR(m.m_fShengYuXiaHuaLi[1], c.E, 0.01);
  }
}

// The textbook transfer-coefficient march, top block first, in double precision:
// the factor on the driving weight (KT) or on the strength (R/K).
std::vector<double> HandMarch(const std::vector<Seg>& slip, double ground, double gamma, double K, bool kt) {
  std::vector<double> x(slip.size() + 1, 0), y(slip.size() + 1, 0);
  for (size_t i = 0; i < slip.size(); ++i) x[i + 1] = x[i] + slip[i].dx, y[i + 1] = y[i] + slip[i].dy;
  std::vector<double> out;
  double P = 0, beta = 0;
  for (int a = static_cast<int>(slip.size()) - 1; a >= 0; --a) {
    const double W = gamma * ((ground - y[a]) + (ground - y[a + 1])) / 2 * slip[a].dx;
    const double th = std::atan2(slip[a].dy, slip[a].dx), L = std::hypot(slip[a].dx, slip[a].dy);
    const double tf = std::tan(slip[a].phi * kPi / 180), c = slip[a].c;
    // Strength reduction divides the friction the incoming thrust mobilises as well.
    const double psi = std::cos(beta - th) - (kt ? tf : tf / K) * std::sin(beta - th);
    const double pin = std::max(P, 0.0);
    const double resist = c * L + tf * W * std::cos(th);
    const double E = kt ? K * W * std::sin(th) - resist + psi * pin : W * std::sin(th) - resist / K + psi * pin;
    out.push_back(E);
    P = E;
    beta = th;
  }
  return out;
}

TEST(TransferMethod, ThreeBlocksMatchTheHandMarch) {
  struct Case {
    std::vector<Seg> slip;
    float K;
    int method;
  } cases[] = {
      {{{8, 0.8f, 5, 15}, {10, 4, 5, 15}, {6, 6, 5, 15}}, 1.15f, 0},
      {{{8, 0.8f, 5, 15}, {10, 4, 5, 15}, {6, 6, 5, 15}}, 1.15f, 1},
      // A strong middle block holds: its negative force is shown but 0 goes on.
      {{{8, 0.8f, 0, 10}, {10, 4, 60, 30}, {6, 6, 5, 15}}, 1.0f, 0},
  };
  for (const Case& c : cases) {
    CHuaPo m = Slide(c.slip, 12, c.K, c.method);
    const float E = TuiLi_HuaMian(&m, nullptr);
    const std::vector<double> hand = HandMarch(c.slip, 12, 19, c.K, c.method == 0);
    for (size_t k = 0; k < hand.size(); ++k)
      EXPECT_NEAR(m.m_fShengYuXiaHuaLi[k + 1], hand[k], 1e-3 * std::max(1.0, std::fabs(hand[k]))) << k;
    EXPECT_NEAR(E, hand.back(), 1e-3 * std::fabs(hand.back()));
  }
  CHuaPo held = Slide(cases[2].slip, 12, 1, 0);
  TuiLi_HuaMian(&held, nullptr);
  EXPECT_LT(held.m_fShengYuXiaHuaLi[2], 0);
}

TEST(TransferMethod, LoadsAtBlockEndsSeismicAndStaticWater) {
  // Two blocks, the boundary at x = 10.
  const std::vector<Seg> slip = {{10, 2, 10, 20}, {10, 6, 10, 20}};
  auto thrust = [&](float dingWei, float py) {
    CHuaPo m = Slide(slip, 10, 1, 0);
    m.m_PoMian[0].m_nFuJiaLiNum = 1;
    m.m_PoMian[0].m_FuJiaLi[0].m_fDingWei = dingWei;
    m.m_PoMian[0].m_FuJiaLi[0].m_fPy = py;
    float P[2] = {0, 0}, Px = 0;
    m.Get_FuJiaLi_Up(0, 10, Px, P[0]);
    m.Get_FuJiaLi_Up(10, 20, Px, P[1]);
    return std::vector<float>{P[0], P[1], TuiLi_HuaMian(&m, nullptr)};
  };
  EXPECT_FLOAT_EQ(thrust(10, 600)[0], 600);  // at the right end of the lower block: that block's
  EXPECT_FLOAT_EQ(thrust(10, 600)[1], 0);
  EXPECT_FLOAT_EQ(thrust(15, 600)[1], 600);
  EXPECT_FLOAT_EQ(thrust(61, 600)[0] + thrust(61, 600)[1], 0);  // beyond the segment: ignored
  EXPECT_FLOAT_EQ(thrust(61, 600)[2], thrust(0, 0)[2]);

  // Seismic code 3: Q = 0.2 W Ci Cz on the driving side only.
  CHuaPo quiet = Slide({{10, 5, 10, 20}}, 5, 1, 0);
  CHuaPo quake = quiet;
  quake.m_nLieDu = 3;
  quake.m_fZongHeXiShu = 0.25f;
  quake.m_fZhongYaoXiShu = 1.5f;
  EXPECT_NEAR(TuiLi_HuaMian(&quake, nullptr) - TuiLi_HuaMian(&quiet, nullptr), 0.2 * 475 * 0.25 * 1.5, 0.01);

  // Water standing above the toe: ignored unless the static water is asked for.
  CHuaPo wet = Slide({{10, 5, 10, 20}}, 2, 1, 0);
  wet.m_PoMian[0].m_fDx = 4;
  wet.m_PoMian[0].m_fDy = 3;
  wet.m_nPoMianNum = 2;
  wet.m_PoMian[1].m_fDx = 40;
  wet.m_PoMian[1].m_fDy = 0;
  wet.m_fShuiMianY0 = 4;
  wet.m_nDongShui = 0;
  CHuaPo still = wet;
  still.m_nJingShui = 1;
  float A, A1, W, W1, Gs, Hs, Vs, L, D, U, f1, f2;
  still.Get_A_A1_W_W1_fL_fD_fS_Up(0, 10, A, A1, W, W1, Gs, Hs, Vs, L, D, U, f1, f2);
  EXPECT_GT(Gs, 0);
  EXPECT_FLOAT_EQ(Vs, Gs);
  EXPECT_NE(TuiLi_HuaMian(&still, nullptr), TuiLi_HuaMian(&wet, nullptr));
}

TEST(ZeroThrustFactor, OneBlockGivesThePlanarFactorAndTheItemKeepsItsOwn) {
  for (auto [phi, factor] : {std::pair{20.0f, 1.2543}, std::pair{10.0f, 0.8790}}) {
    CHuaPo m = Slide({{10, 5, 10, phi}}, 5, 1.35f, 0);
    bool converged = false;
    EXPECT_NEAR(pilex::ZeroThrustFactor(&m, converged), factor, 0.001);
    EXPECT_TRUE(converged);
  }
  // A slide with nothing to drive it never reaches zero thrust: the step limit says so.
  CHuaPo flat = Slide({{10, 0, 10, 20}}, 5, 1.35f, 0);
  bool converged = true;
  const float K = pilex::ZeroThrustFactor(&flat, converged);
  EXPECT_FALSE(converged);
  EXPECT_GT(K, 0);
  EXPECT_LE(K, 100);
}

TEST(BackAnalysis, CohesionAndFrictionToZeroThrust) {
  // One block: E = W sin θ − c L − tan φ W cos θ = 0 for c.
  CHuaPo m = Slide({{10, 5, 10, 20}}, 5, 1, 0);
  m.m_nFanSuanC = 1;
  m.m_nBianHao = 1;
  ASSERT_EQ(pilex::FanSuan_C_Fai(&m), 1);
  const double th = std::atan2(5.0, 10.0), L = std::hypot(10.0, 5.0);
  const double c = (475 * std::sin(th) - std::tan(20 * kPi / 180) * 475 * std::cos(th)) / L;
  EXPECT_NEAR(m.m_HuaMian[0].m_fNianJuLi, c, 1.0 / L);
  EXPECT_LT(std::fabs(TuiLi_HuaMian(&m, nullptr)), 1);

  // A lower bound that already balances ends at once with 0.
  CHuaPo zero = Slide({{10, 5, 0, 26.565f}}, 5, 1, 0);
  zero.m_nFanSuanC = 1;
  zero.m_nBianHao = 0;
  ASSERT_EQ(pilex::FanSuan_C_Fai(&zero), 1);
  EXPECT_FLOAT_EQ(zero.m_HuaMian[0].m_fNianJuLi, 0);

  struct Fail {
    float c, phi, maxFai;
    int bianHao;
    const char* text;
  } fails[] = {{50, 0, 50, 1, "即使不考虑此段Φ作用，剩余下滑力仍然小于0 !"},
               {0, 0, 5, 1, "即使选用最大的参数Φ，剩余下滑力仍然大于0 !"},
               {10, 20, 50, 4, "可变C，Φ的滑动边号不正确 !"}};
  for (const Fail& f : fails) {
    ClearMessageLog();
    CHuaPo b = Slide({{10, 5, f.c, f.phi}}, 5, 1, 0);
    b.m_nFanSuanC = 0;
    b.m_fMaxFai = f.maxFai;
    b.m_nBianHao = f.bianHao;
    EXPECT_EQ(pilex::FanSuan_C_Fai(&b), 0) << f.text;
    bool said = false;
    for (const JsMessage& msg : MessageLog()) said |= msg.level == 201 && msg.text == CString(f.text);
    EXPECT_TRUE(said) << f.text;
  }
}

TEST(SlipSearch, FindsTheWorstInsertedPointOnTheGrid) {
  const std::vector<Seg> slip = {{8, 1, 5, 18}, {10, 6, 5, 18}, {6, 8, 5, 18}};
  CHuaPo m = Slide(slip, 16, 1.2f, 0);
  m.m_nMuBiao = 1;
  m.m_nBianHao = 2;
  m.m_nDianShu = 1;
  m.m_fBuChang = 0.5f;
  CHuaPo searched = m;
  ClearMessageLog();
  ASSERT_EQ(pilex::SouSuo_HuaMian(&searched, nullptr), 1);
  ASSERT_EQ(searched.m_nHuaMianNum, 4);

  // Every candidate by hand: the middle segment broken at its midpoint abscissa, the point at 1 + i·0.5.
  double best = 0;
  int bestI = -1;
  for (int i = 0; i < 12; ++i) {
    const float yMid = 1 + i * 0.5f;
    CHuaPo t = Slide({{8, 1, 5, 18}, {5, yMid - 1, 5, 18}, {5, 7 - yMid, 5, 18}, {6, 8, 5, 18}}, 16, 1.2f, 0);
    const float E = TuiLi_HuaMian(&t, nullptr);
    if (E > best) best = E, bestI = i;
  }
  ASSERT_GE(bestI, 0);
  EXPECT_NEAR(TuiLi_HuaMian(&searched, nullptr), best, 1e-3 * best);
  EXPECT_NEAR(searched.m_HuaMian[1].m_fDy, bestI * 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(searched.m_HuaMian[1].m_fDx + searched.m_HuaMian[2].m_fDx, 10);
  EXPECT_EQ(MessageLog().size(), 12u);  // one line per trial

  // No points to insert: the given surface; five act as three.
  CHuaPo none = m;
  none.m_nDianShu = 0;
  ASSERT_EQ(pilex::SouSuo_HuaMian(&none, nullptr), 1);
  EXPECT_EQ(none.m_nHuaMianNum, 3);
  CHuaPo five = m;
  five.m_nDianShu = 5;
  five.m_fBuChang = 2;
  ASSERT_EQ(pilex::SouSuo_HuaMian(&five, nullptr), 1);
  EXPECT_EQ(five.m_nHuaMianNum, 6);

  // A movable segment that does not exist is refused.
  CHuaPo wrong = m;
  wrong.m_nBianHao = 7;
  EXPECT_EQ(pilex::SouSuo_HuaMian(&wrong, nullptr), 0);
}

TEST(SlipSearch, ALongSegmentStaysWithinTheTrialCapAndCanBeStopped) {
  CHuaPo m = Slide({{20, 2, 5, 18}, {40, 60, 5, 18}}, 70, 1, 0);
  m.m_nBianHao = 2;
  m.m_nDianShu = 3;
  m.m_fBuChang = 0.1f;  // 600 steps each: 2·10^8 trials uncapped
  std::atomic<bool> stop{true};
  CHuaPo stopped = m;
  ClearMessageLog();
  EXPECT_EQ(pilex::SouSuo_HuaMian(&stopped, &stop), 101);
  EXPECT_EQ(stopped.m_nHuaMianNum, 5);  // the equally divided surface it started from
  // The engineer is told before the first trial that the step was widened: 100 steps of 0.6 m.
  const std::vector<JsMessage> told = MessageLog();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told.front().text.Find("搜索步长已放大为0.600(m)"), -1);

  stop = false;
  CHuaPo capped = m;
  ASSERT_EQ(pilex::SouSuo_HuaMian(&capped, &stop), 1);
  ASSERT_EQ(capped.m_nHuaMianNum, 5);
  // Every inserted point stands on the widened grid above the segment's start.
  for (int k = 1; k <= 3; ++k) {
    const double rise = capped.m_HuaMian[k].m_fDy;
    EXPECT_NEAR(rise / 0.6, std::round(rise / 0.6), 1e-3) << k;
  }
}

TEST(SlipSearch, AStepTheCapAllowsIsSearchedAsGiven) {
  // 5 m at 0.1 m with three points: 125 000 trials, within the cap, so no widening.
  CHuaPo m = Slide({{20, 2, 5, 18}, {40, 5, 5, 18}}, 70, 1, 0);
  m.m_nBianHao = 2;
  m.m_nDianShu = 3;
  m.m_fBuChang = 0.1f;
  ClearMessageLog();
  ASSERT_EQ(pilex::SouSuo_HuaMian(&m, nullptr), 1);
  for (const JsMessage& msg : MessageLog()) EXPECT_EQ(msg.text.Find("搜索步长已放大"), -1);
}

TEST(LandslideCalculation, TheBookOfEachTarget) {
  suite_test::TempDir dir("pilex");
  const CString keep = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  CHuaPo m;
  m.m_strTitle = "例题";
  m.SetFileName("HP");
  for (int target = 0; target <= 3; ++target) {
    m.m_nMuBiao = target;
    m.m_fBuChang = 2;
    m.m_nBianHao = target == 2 ? 0 : 6;
    m.m_nFanSuanC = 1;
    const float K0 = m.m_fAnQuanXiShu;
    const int done = TuiLiJiSuan(&m);
    const std::string book = suite_test::ReadFile(dir.File("HP_HPTL.RTF"));
    EXPECT_EQ(m.m_fAnQuanXiShu, K0);
    EXPECT_EQ(book.rfind("\xBB\xAC\xC6\xC2", 0), 0u) << "GBK head";  // 滑坡
    EXPECT_EQ(done, 1) << target;
    EXPECT_NE(book.find("\xB1\xBE\xBF\xE9\xCA\xA3\xD3\xE0\xCF\xC2\xBB\xAC\xC1\xA6"), std::string::npos);  // 本块剩余下滑力
  }
  // The search's sketch was written and audits clean.
  const suite_test::DxfAudit a = suite_test::AuditDxf(dir.File("HP_HPTL_JT.DXF"));
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }

  m.m_nHuaMianNum = 0;
  m.m_nMuBiao = 0;
  ClearMessageLog();
  EXPECT_EQ(TuiLiJiSuan(&m), 0);
  G_strWorkPath = keep;
}

// The calculate command's run without its window: a search leaves the item's
// own surface and draws the curve of the surface it found into the result
// drawing, while the book stays the calculation's own (it ends with the found
// surface's last block and names no result drawing); a back-analysis without
// an answer says why and draws nothing.
TEST(LandslideCalculation, TheCommandsRunDrawsTheSurfaceItWorkedOn) {
  suite_test::TempDir dir("pilex");
  const CString keep = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  CHuaPo m;
  m.SetFileName("HP");
  m.m_nMuBiao = 1;
  m.m_nBianHao = 3;
  m.m_nDianShu = 1;
  const float dy = m.m_HuaMian[2].m_fDy;
  ClearMessageLog();
  EXPECT_EQ(std::string(pilex::RunLandslideCalculation(m).GetString()), "");
  EXPECT_EQ(m.m_HuaMian[2].m_fDy, dy);
  const std::string book = enc::GbkToUtf8(suite_test::ReadFile(dir.File("HP_HPTL.RTF")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("HP_HPTL_SYXHL.DXF")));
  EXPECT_EQ(book.find("HP_HPTL_SYXHL.DXF"), std::string::npos) << "the book names no result drawing";
  EXPECT_EQ(book.find("剩余下滑力曲线"), std::string::npos);
  const size_t last = book.rfind("本块下滑力角度");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(book.find_first_not_of(" \r\n", book.find('\n', last)), std::string::npos) << "the last block ends the book";
  CHuaPo failing;
  failing.SetFileName("HQ");
  failing.m_nMuBiao = 2;
  failing.m_nFanSuanC = 1;
  failing.m_fMaxC = 0.0f;
  const std::string why = pilex::RunLandslideCalculation(failing).GetString();
  EXPECT_NE(why.find("剩余下滑力"), std::string::npos) << why;
  EXPECT_FALSE(std::filesystem::exists(dir.File("HQ_HPTL_SYXHL.DXF")));
  G_strWorkPath = keep;
}

}  // namespace
