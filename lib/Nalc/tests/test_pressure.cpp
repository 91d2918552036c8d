// Earth pressure of the classic wall by each code, against hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "nalc/classic.h"

using namespace nalc;

namespace {
// A vertical 10 m cut in one layer, no surcharge, dry unless told.
CTDQData Cut(int method, float gama, float c, float fai) {
  CTDQData w;
  w.m_nMethod = method;
  w.m_fDigDepth = 10;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nLoadNum = 0;
  w.m_nNailerNum = 0;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 30, t.m_fGama = t.m_fGamaSat = gama, t.m_fC = c, t.m_fFai = fai;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(EarthPressureByCode, HandCalculations) {
  struct Case {
    const char* name;
    int method;
    float c, y;
    double expected;
  } cases[] = {
      {"Rankine, 5 m down", 0, 0, 5, 30.0},
      {"Rankine with cohesion", 0, 10, 5, 30.0 - 2 * 10 / std::sqrt(3.0)},
      {"trapezoid plateau", 1, 0, 2, 0.55 / 3 * 18 * 10},
      {"trapezoid, c just within 5 %", 1, 9.0f, 2, 33.0},
      {"trapezoid floor 0.2 γH", 1, 9.1f, 2, 36.0},
      {"trapezoid top quarter", 1, 0, 8.75f, 33.0 / 2},
      {"Wang plateau", 5, 0, 3, 37.5},
      {"Wang upper half", 5, 0, 7.5f, 37.5 / 2},
      {"sliding wedge has no diagram", 6, 0, 5, 0.0},
  };
  for (const Case& c : cases) {
    const CTDQData w = Cut(c.method, 18, c.c, 30);
    EXPECT_NEAR(w.Get_eajk(c.y, 10, 0, 1), c.expected, 2e-3) << c.name;
  }
}

TEST(EarthPressureByCode, WaterTakenApartAddsItsPressureAfterTheCut) {
  CTDQData w = Cut(0, 18, 0, 30);
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fGamaSat = 20, t.m_bHeSuan = 0;
  w.m_fWaterDepthOut = 2;
  w.UpdateInvariants();
  // 5 m down, water from 2 m: σ′Ka + u = (36 + 10·3)/3 + 30 = 52.
  EXPECT_NEAR(w.Get_eajk(5, 10, 0, 1), 52.0, 1e-3);
  // A cohesive soil whose pressure the cut takes to 0 still carries the water.
  t.m_fC = 40;
  w.UpdateInvariants();
  const double ka = 1.0 / 3, soil = 96 * ka - 2 * 40 * std::sqrt(ka);
  ASSERT_LT(soil, 0);
  EXPECT_NEAR(w.Get_eajk(5, 10, 0, 1), 10 * 3 * (1 - ka), 1e-3);
  EXPECT_NEAR(w.Get_eajk(5, 10, 0, 0), soil + 10 * 3 * (1 - ka), 1e-3);
  // Combined water and soil: the saturated column, no separate term.
  t.m_fC = 0, t.m_bHeSuan = 1;
  w.UpdateInvariants();
  EXPECT_NEAR(w.Get_eajk(5, 10, 0, 1), 96.0 / 3, 1e-3);
  // The trapezoid adds the water pressure when water is taken apart for the nails.
  CTDQData c = Cut(1, 18, 0, 30);
  c.m_fWaterDepthOut = 4, c.m_bFenSuan = 1;
  c.UpdateInvariants();
  EXPECT_NEAR(c.Get_eajk(2, 10, 0, 1) - c.Get_p1(2), 40.0, 1e-3);
}

TEST(EarthPressureByCode, SurchargeBandsAndLayerBoundaries) {
  CTDQData w = Cut(0, 18, 0, 30);
  // A strip 2 m wide, 2 m from the edge: its band runs from 2 m to 8 m below, q/3 inside.
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 1, w.m_Load[0].m_fValue = 30, w.m_Load[0].m_fDistance = 2, w.m_Load[0].m_fWidth = 2, w.m_Load[0].m_nForm = 1;
  EXPECT_NEAR(w.Get_qajk_Ld(5, 0), 10, 1e-4);
  EXPECT_EQ(w.Get_qajk_Ld(8, 1), 0) << "the band's upper edge seen from above";
  EXPECT_NEAR(w.Get_qajk_Ld(8, 0), 10, 1e-4);
  EXPECT_EQ(w.Get_qajk_Ld(1.5f, 0), 0);
  // Two layers: at their boundary the side decides.
  CTDQData l = Cut(0, 18, 0, 30);
  CTuCengData& p = l.m_TuCengData;
  p.m_nNum = 2;
  p.m_TuCeng[0].m_fHd = 4;
  p.m_TuCeng[1] = p.m_TuCeng[0];
  p.m_TuCeng[1].m_fHd = 30, p.m_TuCeng[1].m_fFai = 20;
  l.UpdateInvariants();
  EXPECT_NEAR(l.Get_eajk(6, 10, 1, 1), 72.0 / 3, 1e-3);
  EXPECT_NEAR(l.Get_eajk(6, 10, 0, 1), 72.0 * std::pow(std::tan(35 * M_PI / 180), 2), 1e-3);
  // The diagram has both values at the boundary, depths from the top.
  std::vector<float> d, a, b;
  l.Get_TYL_Points_Result(d, a, b);
  ASSERT_GE(d.size(), 3u);
  EXPECT_EQ(d.front(), 0);
  bool found = false;
  for (size_t i = 0; i < d.size(); ++i)
    if (std::fabs(d[i] - 4) < 1e-4f) {
      found = true;
      EXPECT_GT(b[i], a[i]);
    }
  EXPECT_TRUE(found);
  EXPECT_LE(d.size(), 300u);
}

TEST(EarthPressureByCode, UpperSlopeSpreadsItsWeight) {
  // A 6 m face under a 4 m wide, 3 m high slope (54 kPa of soil): its weight reaches
  // the face from the slope's foot down and fully from 4 m below it (45° from its far end).
  CTDQData w = Cut(0, 18, 0, 30);
  w.m_fDigDepth = 9;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 6;
  w.m_PoXian[1].m_fDx = 4, w.m_PoXian[1].m_fDy = 3;
  w.UpdateInvariants();
  struct Case {
    float y;
    double q;
  } cases[] = {{5, 13.5}, {4, 27}, {2, 54}, {1, 54}};
  for (const Case& c : cases) EXPECT_NEAR(w.Get_qajk_Po(c.y, 0), c.q, 1e-3) << c.y;
  EXPECT_EQ(w.Get_qajk_Po(7, 0), 0) << "a point in the top segment";
  EXPECT_NEAR(w.Get_eajk(4, 9, 0, 1), (27 + 18 * 2) / 3.0, 1e-3) << "the column starts at the top of its own segment";
}

// The newer national code fades the same slope with the strength of the soil below the
// point: (y − v)·[dy·(w/2)·Ka − √Ka·dy·2c + dy·c·2c/w] / (Ka·(t − v)²) on top of the
// straight fade inside the band, nothing added outside it (hand calculation, c 10, φ 30).
TEST(EarthPressureByCode, TheNewerCodesSlopeAddsTheSoilsStrengthInsideTheBand) {
  CTDQData w = Cut(0, 18, 10, 30);
  w.m_fDigDepth = 9;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 6;
  w.m_PoXian[1].m_fDx = 4, w.m_PoXian[1].m_fDy = 3;
  w.UpdateInvariants();
  struct Case {
    float y;
    double q;
  } cases[] = {{4, 28.3013}, {3, 41.1506}, {1, 54}, {7, 0}};
  for (const Case& c : cases) EXPECT_NEAR(w.Get_qajk_Po_JGJ210_2012(c.y, 0), c.q, 2e-3) << c.y;
  w.m_nPoXianNum = 1;
  EXPECT_EQ(w.Get_qajk_Po_JGJ210_2012(4, 0), 0) << "a single segment has no slope above";
}

// The diagram's heights: the Guangzhou pressure is the national one, and an outside water
// level above the wall top is listed like any other (a water depth may be given negative).
TEST(EarthPressureByCode, DiagramHeightsAndTheGuangzhouPressure) {
  CTDQData w = Cut(3, 18, 0, 30);
  w.m_fWaterDepthOut = -1;
  w.UpdateInvariants();
  std::vector<float> ys;
  w.Get_TYL_Points(ys);
  EXPECT_TRUE(std::any_of(ys.begin(), ys.end(), [](float v) { return std::fabs(v - 11) < 1e-4f; }));
  std::vector<float> part;
  EXPECT_EQ(w.Get_TYL_Points_PoXian(part), 1);
  EXPECT_EQ(w.Get_TYL_Points_PoXian_ShenZhen(part), 1);
  EXPECT_EQ(w.Get_TYL_Points_Load(part), 1);
  for (float y : {2.0f, 5.0f, 9.0f}) EXPECT_EQ(w.Get_eajk_GuangZhouGuiFan(y, 10, 1, 1), w.Get_eajk(y, 10, 1, 1)) << y;
}

// The Shenzhen code spreads a local load until its stress is a fifth of the soil's
// own, and the slope above along φ and 45° + φ/2; hand calculations.
TEST(EarthPressureByCode, ShenzhenBandsFollowTheSoilsOwnStress) {
  CTDQData w = Cut(4, 18, 0, 30);
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  CLoad& q = w.m_Load[0];
  q.m_nType = 1, q.m_fValue = 300, q.m_fDistance = 2, q.m_fWidth = 2, q.m_nForm = 1;  // a strip
  struct Case {
    float y;
    int s;
    double expected;  // kPa
    const char* why;
  } strip[] = {
      {8, 1, 0, "the band's top seen from above"},
      {7, 0, 300 * 2 / 8.0, "inside the 45° band"},
      {5, 0, 600 / 12.0, "below the marker, 50 kPa still above a fifth of 90"},
      {2, 0, 600 / 18.0, "33.3 kPa against a fifth of 144"},
      {0.5f, 0, 0, "28.6 kPa below a fifth of 171"},
  };
  for (const Case& c : strip) EXPECT_NEAR(w.Get_qajk_Ld_ShenZhen(c.y, c.s), c.expected, 1e-3) << c.why;
  EXPECT_EQ(w.Get_qajk_Ld(0.5f, 0), 0) << "the national band ends 2 m above the toe";
  // The diagram changes where the strip's stress falls to a fifth of the soil's:
  // 3.6 z = 600 / (2 + 2z) at z = 8.642 m below the load.
  std::vector<float> ys;
  w.Get_TYL_Points(ys);
  bool fifth = false;
  for (float y : ys) fifth = fifth || std::fabs(y - (10 - 8.642)) < 2e-3;
  EXPECT_TRUE(fifth);
  // A rectangle 2 m by 4 m spreads at 60°: from 3.46 m below the load level.
  q.m_nForm = 0, q.m_fValue = 100, q.m_fLength = 4;
  EXPECT_EQ(w.Get_qajk_Ld_ShenZhen(7, 0), 0);
  const double B = (4 + 1.1546 * 5) * (2 + 1.1546 * 5);
  EXPECT_NEAR(w.Get_qajk_Ld_ShenZhen(5, 0), 100 * 2 * 4 / B, 1e-3);
  // The pressure is the Rankine pressure of these stresses.
  EXPECT_NEAR(w.Get_eajk(5, 10, 0, 1), (18 * 5 + 100 * 2 * 4 / B) / 3.0, 1e-3);
}

TEST(EarthPressureByCode, ShenzhenSlopeSpreadsAlongTheFrictionAngle) {
  CTDQData w = Cut(4, 18, 0, 30);
  w.m_fDigDepth = 9;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 6;
  w.m_PoXian[1].m_fDx = 4, w.m_PoXian[1].m_fDy = 3;
  w.UpdateInvariants();
  // t = 6 at the face (the φ line from the slope's foot), v = 6 − 4·tan 60°.
  const double span = 4 * std::tan(60 * M_PI / 180);
  struct Case {
    float y;
    double q;
  } cases[] = {{5, 54 * 1 / span}, {4, 54 * 2 / span}, {6.5f, 0}};
  for (const Case& c : cases) EXPECT_NEAR(w.Get_qajk_Po_ShenZhen(c.y, 0), c.q, 1e-3) << c.y;
  EXPECT_NEAR(w.Get_eajk(4, 9, 0, 1), (54 * 2 / span + 18 * 2) / 3.0, 1e-3);
}

TEST(EarthPressureByCode, ALoadAtThePitEdgeMarksItsLevelAndItsFarEdgesLine) {
  // A 1 m strip at the pit edge, 1 m below the top of a 10 m face leaning back 2 m: besides
  // the near edge's band (from 8.75 m, where its 45° line meets the face, down to 7.25 m),
  // the diagram changes at the load's level and at 7.5 m, where the 45° line from its far
  // edge meets the face.
  CTDQData w = Cut(0, 18, 0, 30);
  w.m_PoXian[0].m_fDx = 2;
  w.m_nLoadNum = 1;
  CLoad& q = w.m_Load[0];
  q.m_nType = 1, q.m_fValue = 20, q.m_fDepth = 1, q.m_fDistance = 0, q.m_fWidth = 1;
  w.UpdateInvariants();
  std::vector<float> ys;
  auto has = [&](float y) { return std::any_of(ys.begin(), ys.end(), [&](float v) { return std::fabs(v - y) < 1e-3f; }); };
  w.Get_TYL_Points(ys);
  for (float y : {8.75f, 7.25f, 9.0f, 7.5f}) EXPECT_TRUE(has(y)) << y;
  q.m_fDistance = 0.5f;  // set back from the edge: only the band's two ends
  ys.clear();
  w.Get_TYL_Points(ys);
  for (float y : {8.125f, 5.375f}) EXPECT_TRUE(has(y)) << y;
  EXPECT_FALSE(has(9.0f));
}
