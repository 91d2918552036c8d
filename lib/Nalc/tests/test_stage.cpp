// The wall cut to a work condition, and the empirical wall-top movement.
#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <cstring>

#include "nalc/classic.h"

using namespace nalc;

namespace {
// An 8 m face of two segments (4 m at 0.2 : 1, then 4 m at 0.5 : 1), five nails, four stages.
CTDQData Staged() {
  CTDQData w;
  w.m_fDigDepth = 8;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 0.8f, w.m_PoXian[0].m_fDy = 4;
  w.m_PoXian[1].m_fDx = 2.0f, w.m_PoXian[1].m_fDy = 4;
  w.m_nNailerNum = 5;
  for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fSpaceV = 1.5f;
  w.m_nStepNum = 4;
  for (int i = 0; i < 4; ++i) w.m_fStep[i] = 2;
  w.m_bJiaGu = 1;
  w.m_fSearchX1 = -5, w.m_fSearchY1 = 4;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(WorkCondition, CopyIsTheWallCutToItsStage) {
  const CTDQData w = Staged();
  float ox, oy;
  // Stage 3 digs to 6 m: its face starts 2 m up the lower segment.
  const std::unique_ptr<CTDQData> c_(w.CreateGongKuangTDQData(3));
  const CTDQData& c = *c_;
  ox = c.m_fGKOffsetX, oy = c.m_fGKOffsetY;
  EXPECT_FLOAT_EQ(c.m_fDigDepth, 6);
  ASSERT_EQ(c.m_nPoXianNum, 2);
  EXPECT_NEAR(c.m_PoXian[0].m_fDy, 2, 1e-5);
  EXPECT_NEAR(c.m_PoXian[0].m_fDx, 0.4, 1e-5);
  EXPECT_EQ(c.m_nNailerNum, w.GetGongKuangNailer(3));
  EXPECT_EQ(c.m_bJiaGu, 0) << "the reinforced toe only at the end";
  // The copy's stages end at its own: its earlier conditions dig what the wall's do, and
  // its last is condition 3.
  ASSERT_EQ(c.m_nStepNum, 3);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(c.m_fStep[i], w.m_fStep[i]) << "step " << i + 1;
  EXPECT_EQ(c.GetNumGongKuang(0), 3);
  EXPECT_FLOAT_EQ(c.GetGongKuangDigDepth(2), 4);
  EXPECT_FLOAT_EQ(c.GetGongKuangDigDepth(3), 6);
  EXPECT_EQ(c.GetGongKuangNailer(3), w.GetGongKuangNailer(3));
  EXPECT_NEAR(oy, 2, 1e-5);
  EXPECT_NEAR(ox, 0.4, 1e-5);
  EXPECT_NEAR(c.m_fSearchX1, -5.4, 1e-5);
  EXPECT_NEAR(c.m_fSearchY1, 2, 1e-5);
  // Heads keep their depth below the top.
  for (int i = 0; i < c.m_nNailerNum; ++i) EXPECT_NEAR(c.m_Nailer[i].m_fY + oy, w.m_Nailer[i].m_fY, 1e-4) << i;
  // A stage bottom at the joint starts the copy with the upper segment.
  const std::unique_ptr<CTDQData> j_(w.CreateGongKuangTDQData(2));
  const CTDQData& j = *j_;
  ASSERT_NEAR(j.m_fDigDepth, 4, 1e-5);
  EXPECT_EQ(j.m_nPoXianNum, 1);
  EXPECT_NEAR(j.m_PoXian[0].m_fDx, 2, 1e-5);
  // The last stage is the wall as it stands.
  const std::unique_ptr<CTDQData> l_(w.CreateGongKuangTDQData(w.GetNumGongKuang(0)));
  const CTDQData& l = *l_;
  ox = l.m_fGKOffsetX, oy = l.m_fGKOffsetY;
  EXPECT_EQ(l.m_bJiaGu, 1);
  EXPECT_EQ(l.m_nNailerNum, 5);
  EXPECT_EQ(ox, 0);
}

TEST(WorkCondition, EveryCopysOwnLastConditionIsItsStage) {
  // Whatever a calculation asks of a copy as its last condition must be the stage it
  // stands for: its dig depth, its nails and anchors, and its count of conditions.
  struct Case {
    const char* name;
    void (*shape)(CTDQData&);
  };
  const Case cases[] = {
      {"block at the end", [](CTDQData&) {}},
      {"no block", [](CTDQData& w) { w.m_bJiaGu = 0; }},
      {"pit-floor pipes", [](CTDQData& w) { w.m_bJiaGu = 0, w.m_nHuaGuanInNum = 1; }},
      {"anchors", [](CTDQData& w) {
         w.m_nMaoGanNum = 2;
         w.m_MaoGan[0].m_fSpaceV = 2.5f, w.m_MaoGan[1].m_fSpaceV = 3;
       }},
      {"no nails", [](CTDQData& w) { w.m_nNailerNum = 0; }},
      {"on piles", [](CTDQData& w) { w.m_bWithPile = 1, w.m_fPileTopDepth = 7; }},
  };
  for (const Case& t : cases) {
    CTDQData w = Staged();
    t.shape(w);
    w.UpdateInvariants();
    const int N = w.GetNumGongKuang(0);
    ASSERT_GE(N, 4) << t.name;
    for (int n = 1; n <= N; ++n) {
      const std::unique_ptr<CTDQData> c(w.CreateGongKuangTDQData(n));
      ASSERT_TRUE(c) << t.name;
      EXPECT_EQ(c->GetNumGongKuang(0), n) << t.name << ", condition " << n;
      EXPECT_EQ(c->GetGongKuangNailer(n), w.GetGongKuangNailer(n)) << t.name << ", condition " << n;
      EXPECT_EQ(c->GetGongKuangMaoGan(n), w.GetGongKuangMaoGan(n)) << t.name << ", condition " << n;
      // An earlier stage's copy is dug no deeper than the wall's piles stand; the last is the
      // wall itself.
      auto dug = [&](int j) { return n == N ? w.GetGongKuangDigDepth(j) : std::min(w.GetGongKuangDigDepth(j), w.GetNailerQiangDepth()); };
      for (int j = 1; j <= n; ++j) EXPECT_NEAR(c->GetGongKuangDigDepth(j), dug(j), 1e-5) << t.name << ", condition " << n << " at " << j;
    }
  }
}

namespace {
// A wall of its own class, which must come back from every copy the calculations make.
class MarkedWall : public CTDQData {
 public:
  CTDQData* NewMe(const CTDQData* source) const override {
    auto* c = new MarkedWall;
    static_cast<CTDQData&>(*c) = *source;
    return c;
  }
  const char* GetClassNameA() const override { return "MarkedWall"; }
};
}  // namespace

TEST(WorkCondition, AWallOfAnotherClassIsCutIntoAnObjectOfItsOwnClass) {
  const auto marked = std::make_unique<MarkedWall>();
  static_cast<CTDQData&>(*marked) = Staged();
  const CTDQData& w = *marked;
  const int last = w.GetNumGongKuang(0);
  for (int k : {2, last}) {
    const std::unique_ptr<CTDQData> c(w.CreateGongKuangTDQData(k));
    ASSERT_TRUE(c);
    EXPECT_STREQ(c->GetClassNameA(), "MarkedWall") << "condition " << k;
    EXPECT_NEAR(c->m_fDigDepth, k == last ? 8 : 4, 1e-5) << "condition " << k;
    EXPECT_NEAR(c->m_fGKOffsetY, k == last ? 0 : 4, 1e-5) << "condition " << k;
  }
  EXPECT_EQ(Staged().NewMe(nullptr), nullptr);
}

TEST(WorkCondition, CopiesOfAWallWithResultsCarryEveryResult) {
  CTDQData w = Staged();
  ASSERT_EQ(w.JuBuKangLaSheJi(nullptr, nullptr, nullptr), 1);
  ASSERT_EQ(w.JuBuKangLaYanSuan(nullptr, nullptr, nullptr), 1);
  ASSERT_GT(w.m_fJBKLSheJi[0][2], 0) << "the fixture must leave results";
  w.m_SheJiJieGuo[2].v[0] = 1.31f, w.m_fSheJiLength[2][1] = 6.5f, w.m_fYanSuanForce[3][4] = 42;
  w.m_fMaoGanJBKL[0][5] = 7;
  const std::unique_ptr<CTDQData> copy(w.NewMe(&w)), last(w.CreateGongKuangTDQData(w.GetNumGongKuang(0)));
  for (const CTDQData* c : {copy.get(), last.get()}) {
    ASSERT_TRUE(c);
    EXPECT_EQ(std::memcmp(c->m_fJBKLSheJi, w.m_fJBKLSheJi, sizeof w.m_fJBKLSheJi), 0);
    EXPECT_EQ(std::memcmp(c->m_fJBKLYanSuan, w.m_fJBKLYanSuan, sizeof w.m_fJBKLYanSuan), 0);
    EXPECT_EQ(std::memcmp(c->m_fMaoGanJBKL, w.m_fMaoGanJBKL, sizeof w.m_fMaoGanJBKL), 0);
    EXPECT_EQ(std::memcmp(c->m_SheJiJieGuo, w.m_SheJiJieGuo, sizeof w.m_SheJiJieGuo), 0);
    EXPECT_EQ(std::memcmp(c->m_fSheJiLength, w.m_fSheJiLength, sizeof w.m_fSheJiLength), 0);
    EXPECT_EQ(std::memcmp(c->m_fYanSuanForce, w.m_fYanSuanForce, sizeof w.m_fYanSuanForce), 0);
    for (int i = 0; i < w.m_nNailerNum; ++i) {
      EXPECT_EQ(c->m_Nailer[i].m_fRes7, w.m_Nailer[i].m_fRes7) << "nail " << i + 1;
      EXPECT_EQ(c->m_Nailer[i].m_nRes4, w.m_Nailer[i].m_nRes4) << "nail " << i + 1;
      EXPECT_EQ(c->m_Nailer[i].m_fRes3, w.m_Nailer[i].m_fRes3) << "nail " << i + 1;
      EXPECT_EQ(c->m_Nailer[i].m_fCalLength, w.m_Nailer[i].m_fCalLength) << "nail " << i + 1;
    }
  }
}

TEST(WorkCondition, EmpiricalWallMovement) {
  CTDQData w;
  w.m_fDigDepth = 10;
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 20;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 30, t.m_fGama = 18, t.m_fMu = 0.3f, t.m_fE = 10;
  w.m_fWaterDepthOut = 4;
  w.UpdateInvariants();
  const double K0 = 0.3 / 0.7;
  // At the top only the uniform surcharge: q K0 H / E.
  EXPECT_NEAR(w.GetWeiYi(10), 20 * K0 * 10 / 10, 1e-4);
  // 2 m down, still above the water: σ = 18·2 + 20.
  EXPECT_NEAR(w.GetWeiYi(8), 56 * K0 * 10 / 10 + 56 * 0.3 * 2 / 10, 1e-3);
  // 6 m down the water adds its term.
  const double s = 18 * 6 + 20;
  EXPECT_NEAR(w.GetWeiYi(4), s * K0 + s * 0.3 * 6 / 10 + 0.3 * 0.5 * 10 * 2 / 10, 1e-3);
}
