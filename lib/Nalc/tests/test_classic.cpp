#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/messages.h"
#include "nalc/classic.h"
#include "nalc/drivers.h"

using namespace nalc;

namespace {
// A 6 m cut in one clay layer, vertical spacing 1.5 m, no water, no surcharge.
CTDQData SmallWall() {
  CTDQData w;
  w.m_fDigDepth = 6;
  w.m_nLoadNum = 0;
  w.m_PoXian[0].m_fDx = 0.6f;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fGama = t.m_fGamaSat = 19;
  t.m_fC = 8;
  t.m_fFai = 22;
  t.m_fQsNail = 60;
  w.m_nNailerNum = 4;
  for (int i = 0; i < 4; ++i) {
    w.m_Nailer[i].m_fSpaceV = 1.4f;
    w.m_Nailer[i].m_fLength = 3;
  }
  w.m_nStepNum = 4;
  for (int i = 0; i < 4; ++i) w.m_fStep[i] = 1.5f;
  w.m_fLengthStep = 0.5f;
  w.m_fMaxNailerLength = 15;
  w.UpdateInvariants();
  return w;
}

// The wall's own local design of all its conditions, from the working values a design
// starts it with.
void LocalDesign(CTDQData& w) {
  for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fRes7 = w.m_Nailer[i].m_fRes3 = 0, w.m_Nailer[i].m_nRes4 = 1;
  ASSERT_EQ(w.JuBuKangLaSheJi(nullptr, nullptr, nullptr), 1);
}
}  // namespace

TEST(EarthPressure, RankineActivePressureOfAHomogeneousLayer) {
  CTDQData w = SmallWall();
  w.m_nMethod = 0;  // the Rankine route of the codes that take the soil column
  const double ka = std::pow(std::tan((45 - 11) * M_PI / 180), 2);
  // at 5 m depth below the top when dug to the bottom
  EXPECT_NEAR(w.Get_eajk(1.0f, 6, 1, 1), 19 * 5 * ka - 2 * 8 * std::sqrt(ka), 1e-3);
  // the tension crack: no suction near the top
  EXPECT_EQ(w.Get_eajk(5.9f, 6, 1, 1), 0);
  w.m_nLoadNum = 1;  // a uniform surcharge of 15 kPa adds 15 Ka everywhere
  EXPECT_NEAR(w.Get_eajk(1.0f, 6, 1, 1) - (19 * 5 * ka - 2 * 8 * std::sqrt(ka)), 15 * ka, 1e-3);
}

TEST(EarthPressure, AStripOnALayerBoundaryTakesThePressureOfTheSoilAbove) {
  // A stiff sand over the clay from 4.5 m up: with strips of 1 m from the top the second
  // strip's midpoint lies on the boundary and must count the soil above it.
  CTDQData w = SmallWall();
  w.m_nMethod = 0;
  CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 2;
  p.m_TuCeng[1] = p.m_TuCeng[0];
  p.m_TuCeng[0].m_fHd = 1.5f;
  p.m_TuCeng[0].m_fC = 0;
  p.m_TuCeng[0].m_fFai = 35;
  p.m_TuCeng[1].m_fHd = 20;
  w.UpdateInvariants();
  const int k = w.GetNumGongKuang(1);
  const float d = w.GetGongKuangDigDepth(k);
  const float upper = w.Get_eajk(4.5f, d, 1, 1), lower = w.Get_eajk(4.5f, d, 0, 1);
  ASSERT_GT(std::fabs(upper - lower), 1.0f) << "the two soils must press differently at the boundary";
  const double expected = w.Get_eajk(5.5f, d, 1, 1) + upper + w.Get_eajk(3.5f, d, 1, 1);
  EXPECT_NEAR(Get_TYRange(w, k, 1.0f, 1.0f, 6, 3), expected, 1e-4);
}

TEST(EarthPressure, TributaryTensionsAddUpToTheResultant) {
  const CTDQData w = SmallWall();
  const int k = w.GetNumGongKuang(1);
  ASSERT_EQ(w.GetGongKuangNailer(k), 4);
  // the nails of the last condition share the whole diagram from the top to the pit bottom
  double sum = 0;
  for (int n = 1; n <= 4; ++n) sum += Get_Tjk(w, n, k, 0.01f) * std::cos(15 * M_PI / 180);
  double resultant = 0;
  for (int i = 0; i < 6000; ++i) resultant += w.Get_eajk(6 - (i + 0.5f) * 0.001f, 6, 1, 1) * 0.001;
  EXPECT_NEAR(sum, resultant, 0.01 * resultant);
  float top, bottom;
  ASSERT_EQ(w.Get_NailerHeZaiRange(4, k, top, bottom), 1);
  EXPECT_NEAR(bottom, 0, 1e-5) << "the lowest nail carries down to the pit bottom at the end";
  EXPECT_EQ(w.Get_NailerHeZaiRange(5, k, top, bottom), -1);
}

TEST(PullOut, ResistanceIsBondAlongTheLengthBeyondTheRuptureLine) {
  CTDQData w = SmallWall();
  float x, y;
  w.GetNailerPoLieXianIntersection(2, 6, x, y);
  const CNailer& n = w.m_Nailer[1];
  const double freeLen = std::hypot(x - n.m_fX, y - n.m_fY);
  const double expected = M_PI * 0.08 * 60 * (3 - freeLen);  // method 1 takes no partial factor on resistance
  EXPECT_NEAR(w.GetNailerChengZaiLi(2, 6), expected, 1e-3);
  w.m_Nailer[1].m_fLength = static_cast<float>(freeLen * 0.9);
  EXPECT_EQ(w.GetNailerChengZaiLi(2, 6), 0) << "a nail inside the active wedge resists nothing";
  EXPECT_NEAR(w.GetNailerChengZaiLi(2, 50), w.GetNailerChengZaiLi(2, 6), 1e-6) << "depths beyond the wall";
}

TEST(PullOut, OnASlipCircleOnlyThePartBeyondTheSlipSurfaceResists) {
  struct Case {
    const char* what;
    int nail;
    float firstSpacing, angle, lengthShare, cx, cy;
    bool closedByTheVertical;
  };
  // Circles through a point just in front of the toe: one leaving the ground below its
  // centre, one leaving it above, where the surface runs up the vertical from the rightmost point.
  const Case cases[] = {
      {"a nail through the arc", 2, 1.4f, 15, 1, 2, 8, false},
      {"the same nail ending inside the circle", 2, 1.4f, 15, 0.9f, 2, 8, false},
      {"a level nail above the centre through the closing vertical", 1, 0.6f, 0, 1, 4, 5, true},
      {"the same nail ending before the vertical", 1, 0.6f, 0, 0.9f, 4, 5, true},
  };
  for (const Case& c : cases) {
    CTDQData w = SmallWall();
    w.m_bSheJi = 1;  // a design: the bond alone, no bar to cap it
    w.m_Nailer[0].m_fSpaceV = c.firstSpacing;
    w.m_Nailer[c.nail - 1].m_fAngle = c.angle;
    w.UpdateInvariants();
    const CNailer& n = w.m_Nailer[c.nail - 1];
    const double r = std::hypot(c.cx, c.cy) + 0.05, a = c.angle * M_PI / 180;
    // Where the nail leaves the slip surface, found along it by halving.
    double lo = 0, hi = 20;
    auto out = [&](double t) {
      const double x = n.m_fX + t * std::cos(a), y = n.m_fY - t * std::sin(a);
      return c.closedByTheVertical ? x > c.cx + r : std::hypot(x - c.cx, y - c.cy) > r;
    };
    for (int i = 0; i < 60; ++i) (out((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
    const float length = static_cast<float>(c.lengthShare < 1 ? lo * c.lengthShare : lo + 5);
    const double expected = c.lengthShare < 1 ? 0 : M_PI * 0.08 * 60 * 5;
    EXPECT_NEAR(w.CTDQData::GetNailerChengZaiLi(c.nail, w.GetNumGongKuang(1), length, c.cx, c.cy, static_cast<float>(r)), expected, 2e-3) << c.what;
  }
  CTDQData w = SmallWall();
  for (int nail : {0, 5}) EXPECT_EQ(w.CTDQData::GetNailerChengZaiLi(nail, 5, 10, 2, 8, 8.3f), 0) << "no nail " << nail;
  EXPECT_EQ(w.CTDQData::GetNailerChengZaiLi(2, 5, 10, 2, 30, 1), 0) << "a circle in the air";
}

namespace {
// The least pull-out factor the wall's own check gives nail n (0-based) over the
// conditions it is installed in.
float LeastCheckedFactor(const CTDQData& w, int n) {
  float least = 999;
  for (int k = 1; k <= w.GetNumGongKuang(1); ++k) {
    const std::vector<StageNail> rows = JuBuKangLaYanSuan(w, k);
    if (static_cast<int>(rows.size()) > n) least = std::min(least, rows[n].pullFactor);
  }
  return least;
}
}  // namespace

TEST(LocalPullOut, DesignGivesEveryNailTheLeastLengthThatReachesTheTargetAndTheCheckAgrees) {
  CTDQData w = SmallWall();
  bool someShort = false;
  for (int n = 0; n < 4; ++n) someShort = someShort || LeastCheckedFactor(w, n) < 1.0f;
  ASSERT_TRUE(someShort) << "the fixture must need longer nails";
  LocalDesign(w);
  // The design leaves the wall's lengths to the end of the whole design, which adopts them.
  for (int n = 0; n < 4; ++n) {
    EXPECT_FLOAT_EQ(w.m_Nailer[n].m_fLength, SmallWall().m_Nailer[n].m_fLength) << n;
    EXPECT_GT(w.m_Nailer[n].m_fRes7, 0.0f) << "the final design length, nail " << n;
    w.m_Nailer[n].m_fLength = w.m_Nailer[n].m_fRes7;
  }
  for (int n = 0; n < 4; ++n) {
    EXPECT_GE(LeastCheckedFactor(w, n), 1.0f - 1e-5f) << n;
    EXPECT_GT(w.m_Nailer[n].m_fLength, 3.0f - 0.5f - 1e-4f);
    // a little shorter would not do: the length is the least that carries the tension
    CTDQData shorter = w;
    shorter.m_Nailer[n].m_fLength *= 0.99f;
    EXPECT_LT(LeastCheckedFactor(shorter, n), 1.0f - 1e-5f) << n;
  }
}

TEST(LocalPullOut, TheNeededLengthIsWorkedOutFromTheBondSoilBySoil) {
  // Two soils: bond 60 kPa down to 2 m above the pit bottom, 30 kPa below. Nail 2 crosses the
  // rupture line in the upper soil; a force larger than the upper soil's room can carry goes
  // on into the lower one at its weaker bond (method 1: no partial factor on the resistance).
  CTDQData w = SmallWall();
  CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 2;
  p.m_TuCeng[1] = p.m_TuCeng[0];
  p.m_TuCeng[0].m_fHd = 4;
  p.m_TuCeng[1].m_fHd = 20;
  p.m_TuCeng[1].m_fQsNail = 30;
  w.UpdateInvariants();
  const CNailer& n = w.m_Nailer[1];
  float x, y;
  w.GetNailerPoLieXianIntersection(2, 6, x, y);
  const double freeLen = std::hypot(x - n.m_fX, y - n.m_fY);
  const double perim = M_PI * 0.08, room = (y - 2) / std::sin(n.m_fAngle * M_PI / 180);
  ASSERT_GT(room, 0.1) << "the nail must leave the rupture wedge in the upper soil";
  const double small = 0.5 * perim * 60 * room, large = perim * 60 * room + 10;
  EXPECT_NEAR(w.GetNailerMaoGuLength(2, 6, static_cast<float>(small)), freeLen + 0.5 * room, 1e-3);
  const double needed = freeLen + room + 10 / (perim * 30);
  EXPECT_NEAR(w.GetNailerMaoGuLength(2, 6, static_cast<float>(large)), needed, 1e-3);
  CTDQData at = w;
  at.m_Nailer[1].m_fLength = static_cast<float>(needed);
  EXPECT_NEAR(at.GetNailerChengZaiLi(2, 6), large, 1e-2) << "the needed length resists exactly the force";
  // The least bond length and the least nail length are floors.
  w.m_fMinMaoGuLength = 3;
  EXPECT_NEAR(w.GetNailerMaoGuLength(2, 6, static_cast<float>(small)), freeLen + 3, 1e-3);
  w.m_fMinNailerLength = 12;
  EXPECT_NEAR(w.GetNailerMaoGuLength(2, 6, static_cast<float>(small)), 12, 1e-5);
}

namespace {
// A wall of another code: its bond divided by 2.
class HalfBondWall : public CTDQData {
 public:
  float GetFXXS_KangBaCZL() const override { return 2.0f; }
};
}  // namespace

TEST(PullOut, AWallOfAnotherCodeAnswersForThePullOutFactorOfItsResistanceAndLength) {
  CTDQData plain = SmallWall();
  HalfBondWall other;
  static_cast<CTDQData&>(other) = plain;
  float x, y;
  plain.GetNailerPoLieXianIntersection(2, 6, x, y);
  const float freeLen = std::hypot(x - plain.m_Nailer[1].m_fX, y - plain.m_Nailer[1].m_fY);
  ASSERT_GT(plain.GetNailerChengZaiLi(2, 6), 1.0f);
  EXPECT_NEAR(other.GetNailerChengZaiLi(2, 6), plain.GetNailerChengZaiLi(2, 6) / 2, 1e-4);
  EXPECT_NEAR(other.GetNailerMaoGuLength(2, 6, 20) - freeLen, 2 * (plain.GetNailerMaoGuLength(2, 6, 20) - freeLen), 1e-3) << "twice the bond";
}

TEST(PullOut, CheckFactorsAreTheResistancesOverTheLoadFactoredOnlyByTheCodesThatFactorIt) {
  struct Case {
    int method;
    float load, pull, tens;
  };
  // R = 120 kN, bar 90 kN; γ0 1.1, load factor 1.25 under the two codes that factor the load.
  const Case cases[] = {{0, 40, 120 / 40.f / 1.1f / 1.25f, 90 / 40.f / 1.1f / 1.25f},
                        {3, 40, 120 / 40.f / 1.1f / 1.25f, 90 / 40.f / 1.1f / 1.25f},
                        {1, 40, 3.0f, 2.25f},
                        {5, 40, 3.0f, 2.25f},
                        {0, 37, 120 / 37.f / 1.1f / 1.25f, 90 / 37.f / 1.1f / 1.25f},
                        {0, 0.005f, 999, 999}};
  for (const Case& c : cases) {
    CTDQData w = SmallWall();
    w.m_nMethod = c.method, w.m_fGama0 = 1.1f, w.m_fLoadFactor = 1.25f;
    float kp = 0, kt = 0;
    EXPECT_EQ(w.CalAQXS_KangBaLa(120, 90, c.load, kp, kt), 1);
    // Exactly: dividing by the product instead rounds otherwise (load 37).
    EXPECT_EQ(kp, c.pull) << "method " << c.method << ", load " << c.load;
    EXPECT_EQ(kt, c.tens) << "method " << c.method << ", load " << c.load;
  }
}

TEST(LocalPullOut, TheRunsKeepTheLastConditionsRowsAndEachNailsLongestLength) {
  CTDQData w = SmallWall();
  const int N = w.GetNumGongKuang(1);
  ASSERT_GT(N, 2);
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fRes7 = w.m_Nailer[i].m_fRes3 = 0, w.m_Nailer[i].m_nRes4 = 1;
  ASSERT_EQ(w.JuBuKangLaSheJi(nullptr, nullptr, nullptr), 1);
  const std::vector<StageNail> first = JuBuKangLaSheJi(w, 2), design = JuBuKangLaSheJi(w, N);
  ASSERT_EQ(design.size(), 4u);
  ASSERT_FALSE(first.empty());
  ASSERT_NE(first[0].tension, design[0].tension) << "the fixture's conditions must load the top nail differently";
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(w.m_fJBKLSheJi[i][0], design[i].tension) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_fJBKLSheJi[i][1], design[i].design) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_fJBKLSheJi[i][2], design[i].length) << "nail " << i + 1;
    // The longest length any condition asked for, the first condition that asked for it.
    float longest = 0;
    int at = 1;
    for (int k = 1; k <= N; ++k) {
      const std::vector<StageNail> rows = JuBuKangLaSheJi(w, k);
      if (static_cast<int>(rows.size()) > i && rows[i].length > longest) longest = rows[i].length, at = k;
    }
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fRes7, longest) << "nail " << i + 1;
    EXPECT_EQ(w.m_Nailer[i].m_nRes4, at) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fCalLength, longest) << "the stability design starts from it, nail " << i + 1;
  }
  ASSERT_EQ(w.JuBuKangLaYanSuan(nullptr, nullptr, nullptr), 1);
  const std::vector<StageNail> check = JuBuKangLaYanSuan(w, N);
  ASSERT_EQ(check.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const float* row = w.m_fJBKLYanSuan[i];
    float kp = 0, kt = 0;
    w.CalAQXS_KangBaLa(check[i].pullRes, check[i].tensRes, check[i].tension, kp, kt);
    EXPECT_FLOAT_EQ(row[0], check[i].tension) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(row[1], check[i].pullRes) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(row[2], check[i].tensRes) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(row[3], kp) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(row[4], kt) << "nail " << i + 1;
  }
}

namespace {
// A wall that tells in which mode each copy is asked for a nail's needed length.
struct LocalModeProbe : CTDQData {
  std::vector<int>* seen = nullptr;
  CTDQData* NewMe(const CTDQData* src) const override {
    auto* c = new LocalModeProbe;
    static_cast<CTDQData&>(*c) = *src;
    c->seen = seen;
    return c;
  }
  float GetNailerMaoGuLength(int nail, float depth, float T) override {
    if (seen) seen->push_back(m_bSheJi);
    return CTDQData::GetNailerMaoGuLength(nail, depth, T);
  }
};
}  // namespace

// The local pull-out design is reckoned in the mode the run set on the wall, whether over
// all conditions or one, and leaves that mode as it found it.
TEST(LocalPullOut, TheDesignReckonsInTheWallsOwnModeAndLeavesIt) {
  const CTDQData w = SmallWall();
  const int N = w.GetNumGongKuang(1);
  struct Op {
    const char* name;
    void (*run)(LocalModeProbe&, int);
  } const ops[] = {
      {"the wall's design of one condition", [](LocalModeProbe& p, int k) { p.JuBuKangLaSheJi(k, nullptr, nullptr, nullptr); }},
      {"one condition's rows", [](LocalModeProbe& p, int k) { (void)JuBuKangLaSheJi(p, k); }},
      {"the wall's design with its book", [](LocalModeProbe& p, int) { p.JuBuKangLaSheJi(nullptr, nullptr, nullptr); }},
  };
  for (const Op& op : ops)
    for (int mode : {1, 0}) {
      std::vector<int> seen;
      LocalModeProbe p;
      static_cast<CTDQData&>(p) = w;
      p.seen = &seen;
      p.m_bSheJi = mode;
      op.run(p, N);
      ASSERT_FALSE(seen.empty()) << op.name;
      EXPECT_EQ(std::count(seen.begin(), seen.end(), mode), static_cast<long>(seen.size())) << op.name << " on a wall in mode " << mode;
      EXPECT_EQ(p.m_bSheJi, mode) << op.name << ": the wall keeps its mode";
    }
}

TEST(LocalPullOut, OnPilesTheLastConditionDigsThePitAndTheNailsAreReckonedAtTheWallsFoot) {
  // The nailed wall ends on a pile row 4 m above the 10 m pit bottom.
  CTDQData w = SmallWall();
  w.m_nMethod = 0;
  w.m_fDigDepth = 10;
  w.m_bWithPile = 1, w.m_fPileTopDepth = 6, w.m_fPileBottomDepth = 14;
  w.m_TuCengData.m_TuCeng[0].m_fHd = 20;
  w.UpdateInvariants();
  ASSERT_FLOAT_EQ(w.GetNailerQiangDepth(), 6);
  const int N = w.GetNumGongKuang(1);
  ASSERT_FLOAT_EQ(w.GetGongKuangDigDepth(N), 10);
  // The rupture angle of the pit's depth: the mean friction angle down to the pit bottom.
  CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 2;
  p.m_TuCeng[1] = p.m_TuCeng[0];
  p.m_TuCeng[0].m_fHd = 6, p.m_TuCeng[1].m_fFai = 32;
  w.UpdateInvariants();
  const float beta = w.GetNailerQiangBeta(0.0f);
  EXPECT_NEAR(w.GetPoLieJiao(10), (beta + (6 * 22 + 4 * 32) / 10.0f) / 2, 1e-3);
  // The resistance and the needed length are read at the wall's foot.
  for (int n = 1; n <= w.GetGongKuangNailer(N); ++n) {
    EXPECT_FLOAT_EQ(w.GetNailerChengZaiLi(n, 10), w.GetNailerChengZaiLi(n, 6)) << "nail " << n;
    EXPECT_FLOAT_EQ(w.GetNailerMaoGuLength(n, 10, 30), w.GetNailerMaoGuLength(n, 6, 30)) << "nail " << n;
  }
  // The lowest nail of the last condition carries down to the wall's foot.
  float top, bottom;
  ASSERT_EQ(w.Get_NailerHeZaiRange(w.GetGongKuangNailer(N), N, top, bottom), 1);
  EXPECT_FLOAT_EQ(bottom, 0);
}

TEST(LocalPullOut, EachNailKeepsTheLongestLengthItsConditionsNeedBeyondTheMaximumToo) {
  // The local design has no upper bound (the largest allowed length bounds the
  // stability design): a nail that needs more than it gets it, without a message.
  CTDQData w = SmallWall();
  w.m_fMaxNailerLength = 2;
  ClearMessageLog();
  LocalDesign(w);
  EXPECT_TRUE(MessageLog().empty());
  for (int n = 0; n < 4; ++n) {
    float longest = 0;
    int at = 0;
    for (int k = 1; k <= w.GetNumGongKuang(1); ++k) {
      const std::vector<StageNail> rows = JuBuKangLaSheJi(w, k);
      if (static_cast<int>(rows.size()) > n && rows[n].length > longest) longest = rows[n].length, at = k;
    }
    EXPECT_FLOAT_EQ(w.m_Nailer[n].m_fRes7, longest) << n;
    EXPECT_EQ(w.m_Nailer[n].m_nRes4, at) << n;
    EXPECT_FLOAT_EQ(w.m_Nailer[n].m_fCalLength, longest) << n;
  }
  CTDQData given = w;
  for (int n = 0; n < 4; ++n) given.m_Nailer[n].m_fLength = w.m_Nailer[n].m_fRes7;
  for (int n = 0; n < 4; ++n) EXPECT_GE(LeastCheckedFactor(given, n), 1.0f - 1e-5f) << n;
  EXPECT_GT(w.m_Nailer[3].m_fLength, 2.0f);
}

TEST(LocalPullOut, ANonPositiveLengtheningStepIsRefused) {
  for (float step : {0.0f, -0.5f}) {
    CTDQData w = SmallWall();
    w.m_fLengthStep = step;
    ClearMessageLog();
    EXPECT_EQ(NailerSheJi(&w), 0) << step;
    EXPECT_FALSE(MessageLog().empty()) << step;
    EXPECT_EQ(w.m_Nailer[0].m_fLength, 3.0f) << "nothing changed";
    EXPECT_EQ(w.m_Nailer[0].m_fRes7, 0.0f) << "nothing designed";
  }
}

namespace {
// Simplified Bishop on its own: ground of the 6 m cut, one soil, slices of 1 cm.
double IndependentBishop(double cx, double cy, double r) {
  const double gamma = 19, c = 8, tf = std::tan(22 * M_PI / 180);
  auto ground = [](double x) { return x <= 0 ? 0.0 : (x >= 0.6 ? 6.0 : x / 0.6 * 6.0); };
  double F = 1;
  for (int it = 0; it < 100; ++it) {
    double res = 0, drive = 0;
    const double b = 0.01;
    for (double x = cx - r + b / 2; x < cx + r; x += b) {
      const double yb = cy - std::sqrt(r * r - (x - cx) * (x - cx));
      const double h = ground(x) - yb;
      if (h <= 0) continue;
      const double a = std::asin((x - cx) / r);
      const double W = gamma * h * b;
      drive += W * std::sin(a);
      res += (c * b + W * tf) / (std::cos(a) + std::sin(a) * tf / F);
    }
    F = res / drive;
  }
  return F;
}
}  // namespace

TEST(SlipCircle, BishopFactorOfAFixedCircleMatchesAnIndependentCalculation) {
  CTDQData w = SmallWall();
  w.m_fSliceWidth = 0.01f;
  struct Circle {
    float cx, cy, r;
  } circles[] = {{-1.0f, 8.0f, 8.1f}, {-2.0f, 9.0f, 9.5f}, {0.0f, 7.0f, 7.2f}};
  for (const Circle& k : circles) {
    const CircleResult b = BishopCircle(w, k.cx, k.cy, k.r, false);
    ASSERT_EQ(b.ok, 1);
    EXPECT_NEAR(b.factor, IndependentBishop(k.cx, k.cy, k.r), 0.005 * b.factor) << k.cx << "," << k.cy << "," << k.r;
  }
}

TEST(SlipCircle, NailsRaiseTheFactorAndLongerNailsMore) {
  CTDQData w = SmallWall();
  const float bare = BishopCircle(w, -1, 8, 8.1f, false).factor;
  const float nailed = BishopCircle(w, -1, 8, 8.1f, true).factor;
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fLength = 6;
  const float longer = BishopCircle(w, -1, 8, 8.1f, true).factor;
  EXPECT_GT(nailed, bare);
  EXPECT_GT(longer, nailed);
  EXPECT_EQ(BishopCircle(w, -50, 8, 1, true).ok, 0) << "a circle that cuts no soil";
}

TEST(InternalStability, DesignLengthensTheNailsUntilTheSearchReachesTheTarget) {
  CTDQData w = SmallWall();
  w.m_fSearchX1 = -4, w.m_fSearchX2 = 2, w.m_fSearchY1 = 4, w.m_fSearchY2 = 12;
  w.m_fFs = 1.3f;
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fLength = 1;
  ASSERT_LT(SearchToeCircles(w).factor, 1.3f) << "the fixture must need longer nails";
  const StabilityDesign d = DesignInternalStability(w);
  ASSERT_EQ(d.ok, 1);
  EXPECT_TRUE(d.reachedTarget);
  EXPECT_GE(d.factor, 1.3f);
  EXPECT_NEAR(SearchToeCircles(w).factor, d.factor, 1e-6);
  CTDQData shorter = w;
  for (int i = 0; i < 4; ++i) shorter.m_Nailer[i].m_fLength -= w.m_fLengthStep;
  EXPECT_LT(SearchToeCircles(shorter).factor, 1.3f) << "the least lengths on the step grid";
  w.m_fCenterStep = 0;
  EXPECT_EQ(SearchToeCircles(w).ok, 0);
}

namespace {
// SmallWall with a wide third spacing, dug 5.2 m, then 0.4 m and 0.4 m: at the second
// condition the third nail is the lowest, 1 m above the final pit bottom with a 3 m
// spacing above it.
CTDQData WideThirdSpacing() {
  CTDQData w = SmallWall();
  const float sv[4] = {1, 1, 3, 0.5f};
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fSpaceV = sv[i];
  w.m_nStepNum = 3;
  w.m_fStep[0] = 5.2f, w.m_fStep[1] = 0.4f, w.m_fStep[2] = 0.4f;
  w.UpdateInvariants();
  return w;
}

// Nails 1.2 m apart, so the lowest stands 1.2 m above the pit bottom.
CTDQData EvenSpacing() {
  CTDQData w = SmallWall();
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fSpaceV = 1.2f;
  w.UpdateInvariants();
  return w;
}

// A 6 m wall stepped back by a bench of `bench` m at 3 m; nails 1.2, 1.2 and 1.6 m apart,
// so the second nail stands on the upper face and its lower half-spacing point on the lower.
CTDQData BenchedWall(float bench) {
  CTDQData w = SmallWall();
  w.m_nPoXianNum = 3;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 3;
  w.m_PoXian[1].m_fDx = bench, w.m_PoXian[1].m_fDy = 0;
  w.m_PoXian[2].m_fDx = 0;
  const float sv[4] = {1.2f, 1.2f, 1.6f, 1.2f};
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fSpaceV = sv[i];
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(NailTension, TributaryRangesOfTheInstalledNails) {
  struct Case {
    const char* what;
    CTDQData (*wall)();
    int nail, condition, rc;
    float top, bottom;
  };
  const Case cases[] = {
      {"a single installed nail: the whole dug height", SmallWall, 1, 2, 1, 6, 3},
      {"lowest nail of an intermediate stage: half its spacing down", SmallWall, 2, 3, 1, 3.9f, 2.5f},
      {"first nail: the top down to half the next spacing", WideThirdSpacing, 1, 2, 1, 6, 4.5f},
      {"middle nail: half spacings either side", WideThirdSpacing, 2, 2, 1, 4.5f, 2.5f},
      {"lowest nail whose half spacing passes the pit bottom: down to it", WideThirdSpacing, 3, 2, 1, 2.5f, 0},
      {"lowest nail of the last stage, its half spacing above the pit bottom: down to it", EvenSpacing, 4, 5, 1, 1.8f, 0},
      {"a nail not installed yet", WideThirdSpacing, 4, 2, -1, 0, 0},
      {"nothing installed", SmallWall, 1, 1, -1, 0, 0},
      {"no nail 0", SmallWall, 0, 3, -1, 0, 0},
  };
  for (const Case& c : cases) {
    const CTDQData w = c.wall();
    float top = -1, bottom = -1;
    ASSERT_EQ(w.Get_NailerHeZaiRange(c.nail, c.condition, top, bottom), c.rc) << c.what;
    if (c.rc < 0) {
      EXPECT_EQ(Get_Tjk(w, c.nail, c.condition), 0) << c.what;
      continue;
    }
    EXPECT_NEAR(top, c.top, 1e-4) << c.what;
    EXPECT_NEAR(bottom, c.bottom, 1e-4) << c.what;
  }
}

TEST(NailTension, APressureRangeIsIntegratedWhereItLiesAndAShortOneAtItsMidpoint) {
  // Below the excavation bottom of a stage the soil presses by its own depth there,
  // not by the bottom's.
  CTDQData w = SmallWall();
  w.m_nMethod = 0;
  const int k = 3;
  const float d = w.GetGongKuangDigDepth(k);
  ASSERT_NEAR(d, 4.5f, 1e-5);
  const float mid = w.Get_eajk(0.75f, d, 1, 1);
  ASSERT_GT(std::fabs(mid - w.Get_eajk(1.5f, d, 1, 1)), 0.5f);
  EXPECT_NEAR(Get_TYRange(w, k, 1.0f, 1.5f, 1.0f, 0.5f), 0.5 * 1.5 * mid, 1e-4) << "shorter than a step";
  // Strips of the step from the top and the remainder at its own midpoint.
  const double strips = 0.4 * 2 * (w.Get_eajk(1.3f, d, 1, 1) + w.Get_eajk(0.9f, d, 1, 1)) + 0.2 * 2 * w.Get_eajk(0.6f, d, 1, 1);
  EXPECT_NEAR(Get_TYRange(w, k, 0.4f, 2.0f, 1.5f, 0.5f), strips, 1e-4);
}

TEST(NailTension, AxisAndReductionByMethod) {
  CTDQData w = SmallWall();
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fAngle = 20;
  const int k = w.GetNumGongKuang(1);
  const double axis = 1 / std::cos(20 * M_PI / 180);
  for (int method = 0; method <= 5; ++method) {
    w.m_nMethod = method;
    float top, bottom;
    ASSERT_EQ(w.Get_NailerHeZaiRange(2, k, top, bottom), 1);
    const double band = Get_TYRange(w, k, 0.1f, w.m_Nailer[1].m_fSpaceH, top, bottom);
    ASSERT_GT(band, 1) << method;
    double factor = method == 5 ? 1 : axis;
    if (method == 0 || method == 3) {
      const float eta = CNailer::GetYita(method, w.GetNailerQiangBeta(1), w.m_TuCengData.Get_Even_Fai(6, 0));
      ASSERT_LT(eta, 0.99f) << "the battered face must reduce";
      factor *= eta;
    }
    EXPECT_NEAR(Get_Tjk(w, 2, k), band * factor, 1e-4 * band) << method;
  }
}

TEST(NailTension, ABermCutsTheRangeOnlyWhenTheRuptureLinePassesInFrontOfIt) {
  const int k = SmallWall().GetNumGongKuang(1);
  for (float bench : {0.5f, 4.0f}) {
    const CTDQData w = BenchedWall(bench);
    ASSERT_EQ(w.GetPoXianID(w.m_Nailer[1].m_fY, 1), 2);
    ASSERT_EQ(w.GetPoXianID(2.8f, 1), 0);
    float x1, y1, x2, y2;
    w.GetPoLieXian(w.GetGongKuangDigDepth(k), 2.8f, x1, y1, x2, y2);
    const float xAtBench = x1 + (3 - y1) * (x2 - x1) / (y2 - y1);
    const bool inFront = xAtBench <= bench;
    ASSERT_EQ(inFront, bench > 2) << "the fixture must put the line on either side of the corner";
    EXPECT_EQ(GetNailerS0_S1(w, k, 2), inFront ? 1 : -1) << bench;
    float top, bottom;
    ASSERT_EQ(w.Get_NailerHeZaiRange(2, k, top, bottom), 1);
    EXPECT_NEAR(bottom, inFront ? 3.0f : 2.8f, 1e-4) << bench;
    ASSERT_EQ(w.Get_NailerHeZaiRange(3, k, top, bottom), 1);
    EXPECT_NEAR(top, inFront ? 3.0f : 2.8f, 1e-4) << "the nail below starts where the one above stops";
  }
  EXPECT_EQ(GetNailerS0_S1(SmallWall(), k, 2), 0) << "one face segment";
}

TEST(LocalPullOut, TheDesignTensionAndTheLengthItNeedsTakeTheFactorsInTheCodesOrder) {
  // T = γF·γ·Tjk and the length for c·T, c the stage factor: in float another order of the
  // same product can land one step away, which the table must meet at least once.
  struct Factors {
    float gama0, load, stage;
  };
  const Factors table[] = {{1.1f, 1.25f, 1.3f}, {1.2f, 1.35f, 1.1f}, {0.9f, 1.3f, 1.7f}, {1.05f, 1.27f, 1.15f}, {1.3f, 1.45f, 1.9f}};
  int differ = 0;
  for (const Factors& f : table) {
    CTDQData w = SmallWall();
    w.m_nMethod = 0, w.m_fGama0 = f.gama0, w.m_fLoadFactor = f.load, w.m_fKLZheJian = f.stage;
    CTDQData at = w;
    at.UpdateInvariants();
    const int N = w.GetNumGongKuang(1);
    for (int k = 1; k <= N; ++k) {
      const float c = k < N ? f.stage : 1.0f, d = w.GetGongKuangDigDepth(k);
      const std::vector<StageNail> rows = JuBuKangLaSheJi(w, k);
      ASSERT_EQ(static_cast<int>(rows.size()), w.GetGongKuangNailer(k));
      for (size_t i = 0; i < rows.size(); ++i) {
        const float tjk = rows[i].tension, T = f.load * f.gama0 * tjk;
        EXPECT_EQ(rows[i].design, T) << "condition " << k << " nail " << i + 1;
        EXPECT_EQ(rows[i].length, at.GetNailerMaoGuLength(static_cast<int>(i) + 1, d, c * T)) << "condition " << k << " nail " << i + 1;
        if (tjk * f.load * f.gama0 != T || tjk * (f.load * f.gama0 * c) != c * T) ++differ;
      }
    }
  }
  EXPECT_GT(differ, 0) << "no case where the orders differ: the table shows nothing";
}
