// The simple planar item: sliding with a water-filled tension crack (Hoek &
// Bray plane failure), back-calculation, rock pressure on a retaining
// structure, anchor design and the input checks that guard them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include <tuple>
#include <set>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "book_capture.h"
#include "rock_fixtures.h"

using namespace rock_test;

namespace {

// What a calculation wrote into an unconverted book.
std::string Book(CRockPlaneItem& item, int (CRockPlaneItem::*calc)(FILE*), int* result = nullptr) {
  FILE* fp = std::tmpfile();
  const int r = (item.*calc)(fp);
  if (result) *result = r;
  std::string text;
  std::rewind(fp);
  char buf[512];
  while (std::fgets(buf, sizeof buf, fp)) text += buf;
  std::fclose(fp);
  return text;
}

template <class F>
std::string Book(CRockPlaneItem& item, F write) {
  FILE* fp = std::tmpfile();
  write(item, fp);
  std::string text;
  std::rewind(fp);
  char buf[512];
  while (std::fgets(buf, sizeof buf, fp)) text += buf;
  std::fclose(fp);
  return text;
}

// The number after a label of the book ("安全系数：" ...).
double After(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return NAN;
  return std::atof(text.c_str() + at + label.size());
}

bool Logged(const char* part) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(part) != std::string::npos) return true;
  return false;
}

// A 60-degree face 20 m high, a 30-degree plane and a crack 10 m deep at
// 17.3205 m: the plane is 20 m long and the block has 144.34 m2.
void CrackedBlock(CRockPlaneItem& item, float waterDepth) {
  PlaneBlock(item, 30.0f, 20.0f, 30.0f, 20.0f);
  item.m_bCrack = 1;
  item.m_bCrackWater = 1;
  item.m_fCrackDistance = float(10 / std::tan(30 * kDeg) - 20 / std::tan(60 * kDeg));
  item.m_fCrackWaterDepth = waterDepth;
}

TEST(PlanarSliding, CrackWaterGivesTheTriangularPressuresOnCrackAndPlane) {
  CRockPlaneItem item;
  CrackedBlock(item, 6.0f);
  float x1, y1, x2, y2;
  ASSERT_EQ(item.GetSlidingGeometry(x1, y1, x2, y2), 2);
  EXPECT_NEAR(y2 - y1, 10.0, 1e-3);
  float V, U;
  item.GetCrackWaterForces(V, U);
  EXPECT_NEAR(V, 80.0, 0.01);   // 10 x 4^2 / 2
  EXPECT_NEAR(U, 400.0, 0.05);  // 10 x 4 x 20 / 2
}

TEST(PlanarSliding, TheSafetyFactorIsThatOfThePlaneFailureFormula) {
  const struct {
    float depth;
  } cases[] = {{6.0f}, {10.0f}, {3.0f}};
  for (const auto& c : cases) {
    CRockPlaneItem item;
    CrackedBlock(item, c.depth);
    ASSERT_EQ(item.CheckInput(), 0);
    const double psi = 30 * kDeg, W = 25 * 144.3376, A = 20, hw = 10 - c.depth;
    const double V = 5 * hw * hw, U = 5 * hw * A;
    const double fs = (20 * A + (W * std::cos(psi) - U - V * std::sin(psi)) * std::tan(psi)) /
                      (W * std::sin(psi) + V * std::cos(psi));
    EXPECT_NEAR(item.GetSafetyFactor(nullptr), fs, 1e-4) << c.depth;
  }
}

// The factor's own book lines carry the same forces as the calculation's:
// a curve point written with a book must not tell another block than the
// result it stands for. Quake, crack water and two anchors at spacings of
// 2 m and 3 m all take part.
TEST(PlanarSliding, TheFactorsBookListsTheForcesOfTheCalculation) {
  CRockPlaneItem item;
  CrackedBlock(item, 6.0f);
  item.m_bSeismic = 1;
  item.m_fSeisAccel = 0.2f, item.m_fSeisFactor = 0.25f, item.m_fSeisImportance = 1.0f;
  item.m_nAnchorCount = 2;
  item.m_Anchors[0].fHSpacing = 2.0f, item.m_Anchors[1].fHSpacing = 3.0f;
  ASSERT_EQ(item.CheckInput(), 0);
  float K = 0;
  const std::string own = Book(item, [&](CRockPlaneItem& i, FILE* fp) { K = i.GetSafetyFactor(fp); });
  const std::string calc = Book(item, &CRockPlaneItem::CalcPlanarSliding);
  const struct {
    const char* own;
    const char* calc;
  } lines[] = {{"岩体重量：", "岩体重量："},           {"水平地震作用：", "水平地震作用："},
               {"侧面裂隙水压力：", "侧面裂隙水压力："}, {"底面裂隙水压力：", "底面裂隙水压力："},
               {"结构面上正压力：", "结构面上正压力："}, {"总下滑力：", "总下滑力："},
               {"总抗滑力：", "总抗滑力："},           {"安全系数：", "安全系数："}};
  for (const auto& l : lines) {
    EXPECT_FALSE(std::isnan(After(own, l.own))) << l.own << "\n" << own;
    EXPECT_DOUBLE_EQ(After(own, l.own), After(calc, l.calc)) << l.own;
  }
  EXPECT_NEAR(After(own, "水平地震作用："), 0.05 * 25 * 144.3376, 0.06);
  // Each anchor is listed with its own resistance; the calculation spreads it
  // over the anchor's spacing.
  for (int j = 0; j < 2; ++j) {
    const std::string n = std::to_string(j + 1);
    const double perMetre = After(calc, "第" + n + "道锚杆(索)的抗力：");
    EXPECT_GT(perMetre, 0.0) << n;
    EXPECT_NEAR(After(own, "锚杆(索)" + n + "抗力："), item.AnchorForce(j), 0.05) << n;
    EXPECT_NEAR(After(own, "锚杆(索)" + n + "抗力："), perMetre * item.m_Anchors[j].fHSpacing, 0.05 * 3 + 0.05) << n;
  }
  EXPECT_NEAR(After(own, "安全系数："), K, 5e-4);
  // Without a book the factor is the same and nothing else is asked of it.
  EXPECT_FLOAT_EQ(item.GetSafetyFactor(nullptr), K);
}

TEST(PlanarSliding, NoDrivingForceGivesTheCappedFactor) {
  CRockPlaneItem item;
  PlaneBlock(item, 30.0f, 20.0f, 30.0f);
  item.m_fPx = -2000.0f;  // pulls the block into the slope
  EXPECT_FLOAT_EQ(item.GetSafetyFactor(nullptr), 999.0f);
  PlaneBlock(item, 30.0f, 50000.0f, 30.0f);
  EXPECT_FLOAT_EQ(item.GetSafetyFactor(nullptr), 999.0f);
}

TEST(PlanarSliding, BackCalculationsReturnTheStrengthThatGivesTheFactor) {
  CRockPlaneItem item;
  PlaneBlock(item, 30.0f, 20.0f, 30.0f);
  const float fs = item.GetSafetyFactor(nullptr);
  item.m_fDesignK = fs;
  item.m_nLeTarget = 2;
  EXPECT_NEAR(After(Book(item, &CRockPlaneItem::CalcPlanarSliding), "计算φ值："), 30.0, 0.1);
  item.m_nLeTarget = 3;
  EXPECT_NEAR(After(Book(item, &CRockPlaneItem::CalcPlanarSliding), "计算c值："), 20.0, 0.1);
  item.m_fDesignK = 0.1f;
  item.m_nLeTarget = 2;
  const std::string text = Book(item, &CRockPlaneItem::CalcPlanarSliding);
  EXPECT_NE(text.find("不考虑内摩擦力也能满足给定安全系数！"), std::string::npos);
}

struct PressureCase {
  const char* name;
  float q, c, H;
  double Ka, Ea;
};

// Coulomb's wedge on a plane of dip 60 behind a vertical smooth wall (phi 30,
// gamma 25): Ka = (kq sin150 sin30 - eta cos30) / (sin120 sin60).
const PressureCase kPressures[] = {
    {"Dry", 0, 0, 10, 1.0 / 3.0, 416.667},
    {"Surcharge", 10, 0, 10, 1.08 / 3.0, 450.0},
    {"Cohesion", 0, 10, 10, 0.240961, 301.20},
};

class ActivePressure : public ::testing::TestWithParam<PressureCase> {};

TEST_P(ActivePressure, Formula631IsTheWedgeOfThePlane) {
  const PressureCase& p = GetParam();
  CRockPlaneItem item;
  PlaneBlock(item, 60.0f, p.c, 30.0f, p.H);
  item.m_nMethod = 2;
  item.m_fGamma = 25;
  item.m_fQ = p.q;
  item.m_fWallAlpha = 90;
  item.m_fWallDelta = 0;
  const std::string text = Book(item, &CRockPlaneItem::CalcActivePressure631);
  EXPECT_NEAR(After(text, "主动侧压力系数:"), p.Ka, 5e-4);
  EXPECT_NEAR(After(text, "岩石压力水平分力："), p.Ea, 0.06);
  EXPECT_NEAR(item.ActivePressure631(nullptr), p.Ea, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivePressure, ::testing::ValuesIn(kPressures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RockPressure, TwoStepSlopeUsesTheUpperStepInItsCoefficient) {
  CRockPlaneItem item;
  item.m_fSlopeHeight = 15;
  item.m_nSegCount = 3;
  item.m_Segs[0][0] = 0, item.m_Segs[0][1] = 10;
  item.m_Segs[1][0] = 4, item.m_Segs[1][1] = 0;
  item.m_Segs[2][0] = 0, item.m_Segs[2][1] = 5;
  item.m_nMethod = 4;
  item.m_fTheta = 60, item.m_fPhi = 30, item.m_fC = 0, item.m_fGamma = 25;
  item.m_fWallAlpha = 90, item.m_fWallDelta = 0;
  EXPECT_EQ(item.CheckTwoStepSlope(), 1);
  const double Ka = std::tan(30 * kDeg) * (1 / std::tan(60 * kDeg) - 2.0 * 25 / 225);
  EXPECT_NEAR(Ka, 0.2050, 1e-4);
  EXPECT_NEAR(item.TwoStepActivePressure(nullptr), 0.5 * 25 * 225 * Ka, 0.01);
  item.m_nSegCount = 4;
  item.m_Segs[3][0] = 5, item.m_Segs[3][1] = 0;
  ClearMessageLog();
  EXPECT_EQ(item.CheckTwoStepSlope(), 0);
  EXPECT_TRUE(Logged("二阶直坡"));
}

// Every text of the sketch, dimensions included, stands small beside the slope
// it labels, and the dip's angle mark stays near the toe.
TEST(PlanarSketch, TextsAndMarksStandInProportionToTheSlope) {
  CRockPlaneItem simple;
  CrackedBlock(simple, 4.0f);
  simple.m_nSegCount = 2;
  simple.m_Segs[0][0] = 4, simple.m_Segs[0][1] = 10;
  simple.m_Segs[1][0] = float(20 / std::tan(60 * kDeg)) - 4, simple.m_Segs[1][1] = 10;
  CRockComplexItem complex;
  for (CPlanarRockBase* item : {static_cast<CPlanarRockBase*>(&simple), static_cast<CPlanarRockBase*>(&complex)}) {
    CBase_SGT c;
    c.New_MemDxf();
    c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    c.Write_Tables();
    item->DrawSlope(&c, 0);
    const float drawnHeight = item->m_fSlopeHeight * item->m_fDrawScale;
    int texts = 0;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (const auto* t = dynamic_cast<const DxfText*>(e)) {
        ++texts;
        EXPECT_LT(t->m_fHeight, 0.03f * drawnHeight) << t->m_strText.GetString();
        EXPECT_GT(t->m_fHeight, 0.005f * drawnHeight) << t->m_strText.GetString();
      } else if (const auto* a = dynamic_cast<const DxfArc*>(e)) {
        EXPECT_LT(a->m_fR, 0.2f * drawnHeight);
      }
    }
    EXPECT_GE(texts, 3) << "the slope's dimensions";
    EXPECT_EQ(c.GetEnvDepth(), 0);
  }
}

// The complex sketch: bases in colour 4, inner planes in 2, the ground in 7;
// the height dimension only over more than one segment and a rise dimension
// only for a segment that rises; anchors only by the general method.
TEST(PlanarSketch, ComplexSketchDrawsItsPartsByTheirRules) {
  auto sketch = [](CRockComplexItem& item) {
    auto c = std::make_unique<CBase_SGT>();
    c->New_MemDxf();
    c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    c->Write_Tables();
    item.DrawSlope(c.get(), 0);
    return c;
  };
  auto colourCount = [](const CBase_SGT& c, int colour) {
    int n = 0;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) n += e->m_nColor == colour;
    return n;
  };
  auto dimTexts = [](const CBase_SGT& c) {
    std::multiset<std::string> t;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (const auto* x = dynamic_cast<const DxfText*>(e); x && e->m_nColor == 3) t.insert(x->m_strText.GetString());
    return t;
  };
  CRockComplexItem item;
  OneFaceSlope(item, 10.0f, 45.0f, 25.0f);
  item.m_nSegCount = 2;  // a level bench of 4 m, then a rise of 10 m over 6 m
  item.m_Segs[0][0] = 4, item.m_Segs[0][1] = 0;
  item.m_Segs[1][0] = 6, item.m_Segs[1][1] = 10;
  item.m_nUnitCount = 2;
  item.m_Units[0] = CRockUnit(), item.m_Units[1] = CRockUnit();
  item.m_Units[0].fDx = 8, item.m_Units[0].fDy = 1, item.m_Units[0].fDelta = 0;
  item.m_Units[1].fDx = 8, item.m_Units[1].fDy = 9;
  item.m_bWater = 0;
  item.m_nAnchorCount = 1;
  item.m_Anchors[0] = CRockAnchor();
  item.m_nMethod = 0;
  auto c = sketch(item);
  EXPECT_EQ(colourCount(*c, 4), 2) << "two bases";
  EXPECT_EQ(colourCount(*c, 2), 1) << "one inner plane";
  EXPECT_GT(colourCount(*c, 7), 0) << "the ground";
  EXPECT_EQ(colourCount(*c, 6), 2) << "the anchor's line and its bond zone";
  EXPECT_EQ(dimTexts(*c), (std::multiset<std::string>{"10.000", "4.000", "6.000", "10.000"}));
  item.m_nMethod = 1;  // Sarma: the anchors take no part
  EXPECT_EQ(colourCount(*sketch(item), 6), 0);
  item.m_nSegCount = 1;  // one face: its width and rise, no height dimension
  item.m_Segs[0][0] = 10, item.m_Segs[0][1] = 10;
  EXPECT_EQ(dimTexts(*sketch(item)), (std::multiset<std::string>{"10.000", "10.000"}));
}

// A load arrow points the way its load acts and is labelled with its size; a
// load of nothing draws nothing.
TEST(PlanarSketch, LoadArrowsPointTheWayTheLoadActs) {
  CRockComplexItem item;
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  item.DrawLoadArrows(&c, 100, 100, 0, 0, 20);
  EXPECT_EQ(c.m_pHead, nullptr);
  item.DrawLoadArrows(&c, 100, 100, -50, 30, 20);
  bool right = false, down = false;
  std::vector<std::tuple<std::string, float, float, float>> texts;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    EXPECT_EQ(e->m_nColor, 3);
    if (const auto* l = dynamic_cast<const DxfLine*>(e)) {
      right |= l->m_fX1 == 100 && l->m_fY1 == 100 && l->m_fX2 == 160 && l->m_fY2 == 100;
      down |= l->m_fX1 == 100 && l->m_fY1 == 100 && l->m_fX2 == 100 && l->m_fY2 == 40;
    } else if (const auto* t = dynamic_cast<const DxfText*>(e)) {
      texts.emplace_back(t->m_strText.GetString(), t->m_fX, t->m_fY, t->m_fHeight);
    }
  }
  EXPECT_TRUE(right) << "a negative horizontal load points right";
  EXPECT_TRUE(down) << "a positive vertical load points down";
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], std::make_tuple(std::string("50.000"), 120.0f, 104.0f, 10.0f));
  EXPECT_EQ(texts[1], std::make_tuple(std::string("30.000"), 102.0f, 70.0f, 10.0f));
}

// The surcharge arrows stand in proportion to the sketch's symbols, not at the
// canvas's default head size, and leave the canvas's own size as it was.
TEST(PlanarSketch, SurchargeArrowHeadsFollowTheSymbolSize) {
  CRockPlaneItem item;
  item.m_nMethod = 2;
  item.m_fQ = 100;
  item.m_fDrawScale = 100;
  item.m_fSymbolSize = 50;
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  const float arrowLen = c.m_fArrowLen, arrowWidth = c.m_fArrowWidth;
  item.DrawLoads(&c, item.SumSegmentWidths() + 20);
  int heads = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    const auto* s = dynamic_cast<const DxfSolid*>(e);
    if (!s) continue;
    ++heads;
    const float bx = (s->m_fX[1] + s->m_fX[2]) / 2, by = (s->m_fY[1] + s->m_fY[2]) / 2;
    EXPECT_NEAR(std::hypot(s->m_fX[0] - bx, s->m_fY[0] - by), 0.6f * 50, 1e-3f);
    EXPECT_NEAR(std::hypot(s->m_fX[1] - s->m_fX[2], s->m_fY[1] - s->m_fY[2]), 0.3f * 50, 1e-3f);
  }
  EXPECT_GE(heads, 2);
  EXPECT_EQ(c.m_fArrowLen, arrowLen);
  EXPECT_EQ(c.m_fArrowWidth, arrowWidth);
}

// Smooth vertical wall, dip 60, friction 30, 10 m high: the wedge weighs
// W = 0.5 x 25 x 100 / tan 60 = 721.69 kN/m and pushes W (tan 30 + tan rho).
void StaticWedge(CRockPlaneItem& item, float rho) {
  PlaneBlock(item, 60.0f, 0.0f, 30.0f);
  item.m_nMethod = 1;
  item.m_nAnchorCount = 0;
  item.m_fGamma = 25;
  item.m_fQ = 0, item.m_fWallAlpha = 90, item.m_fWallDelta = 0;
  item.m_fPoisson = 0.25f;  // K0 = 1/3
  item.m_fStaticFactor = 1.2f;
  item.m_fPy = 30;
  item.m_fSeisAngle = rho;
}
double StaticWedgeE0(float rho) {
  return 0.5 * 25 * 100 / std::tan(60 * kDeg) * (std::tan(30 * kDeg) + std::tan(rho * kDeg));  // 416.67, 543.93
}

// The static pressure is the wedge of the plane with its seismic angle, raised
// by the adjustment factor; the at-rest coefficient carries the vertical load
// into the horizontal total.
TEST(RockPressure, StaticPressureIsTheWedgeWithItsSeismicAngleEvenWithoutQuake) {
  for (const float rho : {0.0f, 10.0f}) {
    CRockPlaneItem item;
    StaticWedge(item, rho);
    const std::string text = Book(item, &CRockPlaneItem::CalcStaticPressure);
    EXPECT_NEAR(After(text, "静止岩石压力："), 1.2 * StaticWedgeE0(rho), 0.06) << rho;
    EXPECT_NEAR(After(text, "剩余水平岩石压力："), 1.2 * StaticWedgeE0(rho) + 30.0 / 3, 0.06) << rho;
    EXPECT_EQ(text.find("静止压力系数"), std::string::npos) << rho;
    EXPECT_EQ(text.find("总水平岩石压力"), std::string::npos) << rho;
    EXPECT_EQ(text.find("水平地震作用"), std::string::npos) << rho;
  }
}

// With the quake the block above the oblique line is weighed and listed, but
// its inertia joins nothing: the seismic angle has carried the earthquake.
TEST(RockPressure, StaticSeismicListsTheBlockWeightAndAddsNoInertiaForce) {
  CRockPlaneItem item;
  StaticWedge(item, 10.0f);
  item.m_bSeismic = 1;
  item.m_fSeisAccel = 0.2f, item.m_fSeisFactor = 0.25f, item.m_fSeisImportance = 1.0f;
  item.m_fLineAngle = 30, item.m_nWeightMethod = 0;
  const std::string text = Book(item, &CRockPlaneItem::CalcStaticPressure);
  EXPECT_NEAR(After(text, "地震作用计算岩石重量："), 1443.38, 0.06);
  EXPECT_NE(text.find("水平地震作用：                 0.0(kN)"), std::string::npos) << text;
  EXPECT_NEAR(After(text, "剩余水平岩石压力："), 1.2 * StaticWedgeE0(10.0f) + 30.0 / 3, 0.06);
}

// The block on the plane held by a horizontal force: W tan(dip - friction),
// less what the cohesion holds, c L cos(friction) / cos(dip - friction).
TEST(RockPressure, SlidingBlockFormulaIsTheBlockHeldOnItsPlane) {
  const struct {
    float c;
    double Ep;
  } cases[] = {{0.0f, 1443.38 * std::tan(10 * kDeg)},  // 254.51
               {5.0f, 1443.38 * std::tan(10 * kDeg) - 5 * 20 * std::cos(20 * kDeg) / std::cos(10 * kDeg)}};  // L = 20
  for (const auto& c : cases) {
    CRockPlaneItem item;
    PlaneBlock(item, 30.0f, c.c, 20.0f);
    item.m_nMethod = 3;
    const std::string text = Book(item, &CRockPlaneItem::CalcActivePressure632);
    EXPECT_NEAR(After(text, "岩石压力："), c.Ep, 0.06) << c.c;
    EXPECT_NEAR(After(text, "总下滑力："), c.Ep, 0.06) << c.c;
    EXPECT_EQ(text.find("主动侧压力系数"), std::string::npos) << c.c;
  }
}

// With the quake the pressure is the wedge with its seismic angle (smooth
// vertical wall, 20 m, dip 30, friction 20: 0.5 x 25 x 400 / tan 30 x
// (tan 10 + tan 5)) and the block's inertia kh W is added besides; the water
// on the plane is listed but drives nothing.
TEST(RockPressure, SlidingBlockWithQuakeTakesTheSeismicWedgeAndTheInertiaBoth) {
  CRockPlaneItem item;
  CrackedBlock(item, 6.0f);
  item.m_nMethod = 3;
  item.m_fTheta = 30, item.m_fPhi = 20, item.m_fC = 0;
  item.m_fGamma = 25, item.m_fQ = 0, item.m_fWallAlpha = 90, item.m_fWallDelta = 0;
  item.m_bSeismic = 1;
  item.m_fSeisAngle = 5;
  item.m_fSeisAccel = 0.2f, item.m_fSeisFactor = 0.25f, item.m_fSeisImportance = 1.0f;
  const std::string text = Book(item, &CRockPlaneItem::CalcActivePressure632);
  const double W = 25 * 144.3376, V = 80, th = 30 * kDeg;
  const double Ep = 0.5 * 25 * 400 / std::tan(th) * (std::tan(10 * kDeg) + std::tan(5 * kDeg));  // 2284.71
  EXPECT_NEAR(After(text, "岩石压力："), Ep, 0.2);
  EXPECT_NEAR(After(text, "水平地震作用："), 0.05 * W, 0.06);
  EXPECT_NEAR(After(text, "底面裂隙水压力："), 400.0, 0.06);
  EXPECT_NEAR(After(text, "总下滑力："), Ep + (0.05 * W + V) * std::cos(th), 0.3);
}

TEST(AnchorDesign, TheForcePerMetreIsSharedByTheAnchorsOverTheirSpacings) {
  CRockPlaneItem item;  // the default slope with its two anchors
  item.m_Anchors[0].fHSpacing = 2.0f;
  item.m_Anchors[1].fHSpacing = 3.0f;
  item.m_fAnchorAngle = 15.0f;
  item.m_nLeTarget = 1;
  FILE* fp = std::tmpfile();
  EXPECT_EQ(item.DesignAnchors(120.0f, fp), 0);
  std::rewind(fp);
  std::string text;
  char buf[512];
  while (std::fgets(buf, sizeof buf, fp)) text += buf;
  std::fclose(fp);
  // The kind fills its six columns as the stored book counts bytes, two a character.
  EXPECT_NE(text.find("  1   锚杆      120.0"), std::string::npos) << text;
  EXPECT_NE(text.find("  2   锚杆      180.0"), std::string::npos) << text;
  EXPECT_FLOAT_EQ(item.m_Anchors[0].fAngle, 15.0f);
  EXPECT_FLOAT_EQ(item.m_Anchors[1].fAngle, 15.0f);
}

TEST(AnchorDesign, ASlopeThatStandsWithoutAnchorsGetsTheLeastBondLengths) {
  CRockPlaneItem item;
  item.m_fMinBondLength = 4.0f;
  item.m_fAnchorAngle = 25.0f;
  item.m_Anchors[0].fBondLength = 7.5f;
  item.m_Anchors[1].fBondLength = 2.0f;
  const float angle = item.m_Anchors[0].fAngle, free = item.m_Anchors[0].fFreeLength;
  const CString bar = item.m_Anchors[0].bar.ToString();
  int r = 0;
  const std::string text = rock_test::BookOf([&](FILE* fp) { return item.DesignAnchors(-10.0f, fp); }, &r);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(text, "即使不用锚杆(索)，边坡的安全系数已经满足设计要求！");
  // The anchors the book then shows are the shortest the design allows; the
  // rest of each anchor is as entered.
  EXPECT_FLOAT_EQ(item.m_Anchors[0].fBondLength, 4.0f);
  EXPECT_FLOAT_EQ(item.m_Anchors[1].fBondLength, 4.0f);
  EXPECT_FLOAT_EQ(item.m_Anchors[0].fAngle, angle);
  EXPECT_FLOAT_EQ(item.m_Anchors[0].fFreeLength, free);
  EXPECT_EQ(item.m_Anchors[0].bar.ToString(), bar);
}

TEST(AnchorDesign, TheInnerLengthReachesTheFarthestFaceOfTheBlockTheAnchorCrosses) {
  // The cracked block: plane from the toe to (17.3205, 10), crack up to the top at 20 m.
  const struct {
    const char* name;
    bool crack;
    int method;
    float topAngle, drop, angle, free, expected;
  } cases[] = {
      // a level anchor 5 m above the toe meets the plane at 8.660 m, 5.774 m from its head
      {"AcrossThePlane", true, 0, 0, 15, 0, 3, 5.7735f},
      {"FreeLengthBeyondThePlane", true, 0, 0, 15, 0, 8, 8.0f},
      // 15 m up it passes above the crack foot and meets the crack 8.660 m in
      {"AcrossTheCrack", true, 0, 0, 5, 0, 3, 8.6603f},
      // rising at 45 degrees it clears the crack's top: the whole anchor is inside
      {"OverTheCrack", true, 0, 0, 5, -45, 3, 9.0f},
      {"WithoutCrackOverThePlane", false, 0, 0, 5, -45, 3, 9.0f},
      {"StaticPressure", true, 1, 0, 5, 0, 3, 3.0f},
      // a ground steeper than the plane: the plane has no end
      {"PlaneWithoutEnd", false, 0, 40, 15, 0, 3, 3.0f},
  };
  for (const auto& c : cases) {
    CRockPlaneItem item;
    CrackedBlock(item, 0.0f);
    item.m_bCrack = c.crack;
    item.m_bCrackWater = 0;
    item.m_nMethod = c.method;
    item.m_fTopAngle = c.topAngle;
    item.m_nAnchorCount = 1;
    item.m_Anchors[0].fVSpacing = c.drop;
    item.m_Anchors[0].fAngle = c.angle;
    item.m_Anchors[0].fFreeLength = c.free;
    item.m_Anchors[0].fBondLength = 6;
    EXPECT_NEAR(item.GetAnchorInnerLength(0), c.expected, 2e-3) << c.name;
    EXPECT_FLOAT_EQ(item.GetAnchorInnerLength(1), 0.0f) << c.name;
  }
}

// The bond walk runs as far as the rock bonds: a long zone in rock is its
// answer, and only an anchor that can bond no more is refused.
TEST(AnchorDesign, TheBondZoneIsWalkedAsFarAsTheRockBondsAndNoFurther) {
  const struct {
    const char* name;
    float angle, frb, N;
    bool refused;
  } cases[] = {
      // 3000 kN at pi 0.1 m x 80 kPa / K 2 = 12.566 kN a metre needs 238.74 m of rock
      {"LongZoneDownInTheRock", 10, 80, 3000, false},
      {"LevelZoneInTheRock", 0, 80, 3000, false},
      {"ShortZone", 10, 80, 100, false},
      {"RisingOutOverTheCrest", -45, 80, 3000, true},
      {"BackOutOfTheFace", 150, 80, 3000, true},
      {"RockThatDoesNotBond", 10, 0, 10, true},
  };
  for (const auto& c : cases) {
    CRockPlaneItem item;
    PlaneBlock(item, 30.0f, 20.0f, 30.0f);
    item.m_Layers[0].fFrb = c.frb;
    item.m_fK = 2.0f;
    item.m_fMinBondLength = 3.0f;
    item.m_nAnchorCount = 1;
    item.m_Anchors[0].fVSpacing = 5;
    item.m_Anchors[0].fAngle = c.angle;
    item.m_Anchors[0].fFreeLength = 3;
    item.m_Anchors[0].fBondLength = 6;
    item.m_Anchors[0].nDiameter = 100;
    const float Li = item.GetAnchorInnerLength(0);
    ClearMessageLog();
    const float L = item.RequiredBondLength(0, c.N);
    if (c.refused) {
      EXPECT_FLOAT_EQ(L, -1.0f) << c.name;
      EXPECT_TRUE(Logged("第1道锚杆(索)的锚固段再长也达不到所需锚固力")) << c.name;
      continue;
    }
    const double perMetre = 3.1415927 * 0.1 * c.frb / 2.0;
    const double expected = std::max(std::ceil((c.N + 0.0001) / perMetre * 100) / 100, 3.0);
    EXPECT_NEAR(L, expected, 0.011) << c.name;
    EXPECT_FLOAT_EQ(item.m_Anchors[0].fBondLength, L) << c.name;
    EXPECT_FLOAT_EQ(item.m_Anchors[0].fFreeLength, Li) << c.name;
  }
}

TEST(AnchorDesign, AnInclinationThatCannotHoldTheBlockIsRefused) {
  CRockPlaneItem item;
  PlaneBlock(item, 30.0f, 20.0f, 0.0f);
  item.m_nAnchorCount = 1;
  item.m_nLeTarget = 1;
  item.m_fAnchorAngle = 60.0f;  // along the normal of the plane: K cos b + tan(phi) sin b = 0
  ClearMessageLog();
  int r = 0;
  Book(item, &CRockPlaneItem::CalcPlanarSliding, &r);
  EXPECT_EQ(r, -1);
  EXPECT_TRUE(Logged("入射角"));
}

TEST(PlaneChecks, AZeroAnchorSpacingIsRefusedBeforeAnyForceIsSpread) {
  CRockPlaneItem item;
  item.m_Anchors[1].fHSpacing = 0.0f;
  ClearMessageLog();
  EXPECT_EQ(item.CheckInput(), -1);
  EXPECT_TRUE(Logged("第2道锚杆(索)的水平间距为0"));
}

TEST(PlaneChecks, TheDipIsAdjustedForTheFormulaButTheItemKeepsItsInput) {
  CRockPlaneItem item;
  PlaneBlock(item, 35.0f, 0.0f, 20.0f);
  item.m_nMethod = 2;
  item.m_fGamma = 25;
  ClearMessageLog();
  ASSERT_EQ(item.CheckInput(), 0);
  EXPECT_TRUE(Logged("结构面倾角大于40度"));
  EXPECT_FLOAT_EQ(item.m_fTheta, 35.0f);
  // The pressure is that of the dip 40.0001.
  CRockPlaneItem at40;
  PlaneBlock(at40, 40.0001f, 0.0f, 20.0f);
  at40.m_nMethod = 2;
  at40.m_fGamma = 25;
  EXPECT_NEAR(item.ActivePressure631(nullptr), at40.ActivePressure631(nullptr), 1e-3);
  // Method 3 with a dip of exactly 40 warns and keeps 40.
  item.m_nMethod = 3;
  item.m_fTheta = 40.0f;
  ClearMessageLog();
  ASSERT_EQ(item.CheckInput(), 0);
  EXPECT_TRUE(Logged("小于40度"));
  EXPECT_FLOAT_EQ(item.m_fTheta, 40.0f);
}

// The book and the sketch show the dip the pressure was calculated with, not
// the one typed, so that the engineer reads what the numbers came from.
TEST(PlaneChecks, TheAdjustedDipIsTheOneTheBookAndTheSketchShow) {
  CRockPlaneItem item;
  PlaneBlock(item, 35.0f, 0.0f, 20.0f);
  item.m_nMethod = 2;
  item.m_fGamma = 25;
  ASSERT_EQ(item.CheckInput(), 0);
  const std::string head = Book(item, [](CRockPlaneItem& i, FILE* fp) { return i.WriteConditions(fp); });
  EXPECT_NE(head.find("结构面倾角：                   40.0(°)"), std::string::npos) << head;
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  item.m_fDrawScale = 10;
  item.DrawUnits(&c);
  bool angle = false;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (const auto* t = dynamic_cast<const DxfText*>(e)) {
      EXPECT_EQ(std::string(t->m_strText.GetString()).find("35.00"), std::string::npos);
      angle = angle || std::string(t->m_strText.GetString()).find("40.00") != std::string::npos;
    }
  EXPECT_TRUE(angle);
  EXPECT_FLOAT_EQ(item.m_fTheta, 35.0f);
}

// A crack opening from the face 2 m in front of the crest's edge cuts the
// block origin, (3.7735, 2.1786) on the plane, (3.7735, 6.5359) on the face:
// 8.2212 m2, 205.53 kN/m on a plane 4.3573 m long.
TEST(PlanarSliding, ACrackInTheFaceBoundsTheBlockBelowIt) {
  CRockPlaneItem item;
  PlaneBlock(item, 30.0f, 20.0f, 30.0f);
  item.m_bCrack = 1;
  item.m_fCrackDistance = -2;
  ASSERT_EQ(item.CheckInput(), 0);
  float x1, y1, x2, y2;
  ASSERT_EQ(item.GetSlidingGeometry(x1, y1, x2, y2), 2);
  EXPECT_NEAR(x1, 3.7735, 1e-3);
  EXPECT_NEAR(y1, 2.1786, 1e-3);
  EXPECT_NEAR(y2, 6.5359, 1e-3);
  const double W = 25 * 0.5 * 3.7735 * (6.5359 - 2.1786), L = 3.7735 / std::cos(30 * kDeg);
  const double K = (W * std::cos(30 * kDeg) * std::tan(30 * kDeg) + 20 * L) / (W * std::sin(30 * kDeg));
  EXPECT_NEAR(item.GetSafetyFactor(nullptr), K, 1e-3);  // 1.848
}

TEST(PlaneChecks, RefusalsNameTheirFault) {
  const struct {
    const char* name;
    void (*edit)(CRockPlaneItem&);
    const char* message;
  } cases[] = {
      {"PlaneOutsideTheFace", [](CRockPlaneItem& i) { i.m_fTheta = 65; }, "结构面应在边坡之内"},
      {"CrackBeyondThePlane", [](CRockPlaneItem& i) { i.m_bCrack = 1, i.m_fCrackDistance = 50; }, "结构面超出边坡界线"},
      {"CurveWithoutCrack", [](CRockPlaneItem& i) { i.m_nLeTarget = 4; }, "必须有张裂隙"},
      {"HeightCurveBelowTheSlope", [](CRockPlaneItem& i) { i.m_nLeTarget = 6, i.m_fMaxCurveHeight = 5; }, "最大坡高小于坡高"},
      {"PoissonOutOfRange", [](CRockPlaneItem& i) { i.m_nMethod = 1, i.m_fPoisson = 1.0f; }, "泊松比"},
      // tan φ has no value a plane can take at 90° and beyond (90° gave -3.96e7)
      {"FrictionAngle90", [](CRockPlaneItem& i) { i.m_fPhi = 90; }, "结构面内摩擦角的数值应大于等于0度并小于90度"},
      {"FrictionAngle210", [](CRockPlaneItem& i) { i.m_fPhi = 210; }, "结构面内摩擦角"},
      {"FrictionAngleNegative", [](CRockPlaneItem& i) { i.m_nMethod = 2, i.m_fPhi = -1; }, "结构面内摩擦角"},
  };
  for (const auto& c : cases) {
    CRockPlaneItem item;
    PlaneBlock(item, 30.0f, 20.0f, 30.0f);
    c.edit(item);
    ClearMessageLog();
    EXPECT_EQ(item.CheckInput(), -1) << c.name;
    EXPECT_TRUE(Logged(c.message)) << c.name;
  }
  // A crack at the crest's edge or behind it, and φ just below 90° or back-calculated, pass.
  const struct {
    const char* name;
    void (*edit)(CRockPlaneItem&);
  } passing[] = {{"CrackAtTheEdge", [](CRockPlaneItem& i) { i.m_bCrack = 1, i.m_fCrackDistance = 0; }},
                 {"CrackBehindTheEdge", [](CRockPlaneItem& i) { i.m_bCrack = 1, i.m_fCrackDistance = 3; }},
                 {"CrackInTheFace", [](CRockPlaneItem& i) { i.m_bCrack = 1, i.m_fCrackDistance = -2; }},
                 {"FrictionAngle89", [](CRockPlaneItem& i) { i.m_fPhi = 89; }},
                 {"FrictionAngleSolvedFor", [](CRockPlaneItem& i) { i.m_nLeTarget = 2, i.m_fPhi = 210; }}};
  for (const auto& c : passing) {
    CRockPlaneItem item;
    PlaneBlock(item, 30.0f, 20.0f, 30.0f);
    c.edit(item);
    EXPECT_EQ(item.CheckInput(), 0) << c.name;
  }
}

}  // namespace

namespace {

TEST(SafetyFactorCurves, CrackWaterCurveStepsFromAFullToADryCrack) {
  CRockPlaneItem item;
  CrackedBlock(item, 2.0f);
  item.m_fCrackDistance = float(14 / std::tan(30 * kDeg) - 20 / std::tan(60 * kDeg));  // a crack 6 m deep
  item.m_nLeTarget = 4;
  int r = -1;
  const std::string text = Book(item, &CRockPlaneItem::CalcCrackWaterCurve, &r);
  ASSERT_EQ(r, 0);
  for (int q = 0; q <= 10; ++q) {
    char line[32];
    std::snprintf(line, sizeof line, "%10.3f\t", q * 0.6);
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // The item keeps its own target and depth; a dry crack is the last point.
  EXPECT_EQ(item.m_nLeTarget, 4);
  EXPECT_FLOAT_EQ(item.m_fCrackWaterDepth, 2.0f);
  CRockPlaneItem dry;
  CrackedBlock(dry, 6.0f);
  dry.m_fCrackDistance = item.m_fCrackDistance;
  char last[64];
  std::snprintf(last, sizeof last, "%10.3f\t%10.3f", 6.0, std::min(dry.GetSafetyFactor(nullptr), 10.0f));
  EXPECT_NE(text.find(last), std::string::npos) << last;
}

}  // namespace
