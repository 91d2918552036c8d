// Well yield, filter length, automatic layout and the base heave check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawkit3d/geometry.h"
#include "wellpoint/DewaterCalc.h"

using namespace wellpoint;

namespace {
void Outline(CDewaterItem& item, std::initializer_list<PlanPointRec> points) {
  item.m_nPitPoints = 0;
  for (const PlanPointRec& p : points) item.m_PitPoints[item.m_nPitPoints++] = p;
}
// True when the point lies strictly inside the outline.
bool Inside(const CDewaterItem& item, float x, float y) {
  std::vector<float> xs, ys;
  for (int i = 0; i < item.m_nPitPoints; ++i) {
    xs.push_back(item.m_PitPoints[i].x);
    ys.push_back(item.m_PitPoints[i].y);
  }
  return in_domain(item.m_nPitPoints, xs.data(), ys.data(), x, y) != 0;
}
}  // namespace

TEST(WellYield, TubeAndRadialWells) {
  CDewaterItem tube;
  tube.m_fRw = 0.1f;
  tube.m_fL = 3.5f;
  tube.m_fK = 8;
  EXPECT_NEAR(tube.CalcWellYield(), 263.9f, 0.05f);

  CDewaterItem radial;
  radial.m_nWellKind = 1;
  radial.m_nWaterType = kConfined;
  radial.m_nRMode = 0;
  radial.m_fR = 100;
  const float r0 = std::sqrt(45.7f / kPi);
  EXPECT_NEAR(r0, 3.81f, 0.005f);
  EXPECT_NEAR(radial.CalcWellYield(), 2.73f * 17.3f * 4 * 5 / std::log10((100 + r0) / r0), 0.01f);
  radial.m_nWaterType = kPhreatic;
  EXPECT_NEAR(radial.CalcWellYield(), 1.36f * 17.3f * (144 - 49) / std::log10((100 + r0) / r0), 0.01f);
  radial.m_nShape = 1;  // linear pit: r0 = L·0.25^(1/n)
  const float rl = 97 * std::pow(0.25f, 0.2f);
  EXPECT_NEAR(radial.CalcWellYield(), 1.36f * 17.3f * 95 / std::log10((100 + rl) / rl), 0.01f);
  radial.m_nWaterType = kConfinedPhreatic;
  EXPECT_EQ(radial.CalcWellYield(), 0.0f);
  CDewaterItem other;
  other.m_nWellKind = 5;
  EXPECT_EQ(other.CalcWellYield(), other.m_fQWell);
}

TEST(FilterLength, ByCodeAndModel) {
  CDewaterItem item;  // code 3: q / (120π r_s k^(1/3)), whatever Q
  CDewaterCalc calc;
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  EXPECT_NEAR(calc.CheckFilterLength(1000, nullptr), 6.41f, 0.005f);
  EXPECT_FLOAT_EQ(calc.CheckFilterLength(1000, nullptr), calc.CheckFilterLength(5, nullptr));

  item.m_nGuiFan = 0;  // phreatic: √(H² − 0.732 (Q/k) X)
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  const float Q = 2294.8f, R = calc.m_fRadius, r0 = calc.m_fR0;
  const float n = static_cast<float>(calc.WellCount(Q));
  const float X = std::log10(R + r0) - (std::log10(0.008f) + (n - 1) * std::log10(r0) + std::log10(n)) / n;
  EXPECT_NEAR(calc.CheckFilterLength(Q, nullptr), std::sqrt(144 - 0.732f * Q / 17.3f * X), 0.001f);
  item.m_nWaterType = kConfined;
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  EXPECT_NEAR(calc.CheckFilterLength(Q, nullptr),
              12 - 0.366f * Q / (17.3f * 4) *
                       (std::log10(calc.m_fRadius + calc.m_fR0) -
                        (std::log10(0.008f) + (n - 1) * std::log10(calc.m_fR0) + std::log10(n)) / n),
              0.001f);
  item.m_nBoundary = 1;  // no formula
  calc.CopyFromItem(&item);
  EXPECT_EQ(calc.CheckFilterLength(Q, nullptr), 0.0f);
}

// The offset outline must lie outside the pit whichever way its points run.
TEST(WellLayout, WellsGoOutsideTheOutlineInEitherOrientation) {
  struct Case {
    const char* name;
    bool clockwise;
  } cases[] = {{"counter-clockwise", false}, {"clockwise", true}};
  for (const Case& c : cases) {
    CDewaterItem item;
    if (c.clockwise)
      Outline(item, {{0, 0}, {0, 20}, {40, 20}, {40, 0}});
    else
      Outline(item, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    item.ArrangeWells(5, 4);
    EXPECT_EQ(item.m_nWells, 28) << c.name;
    for (int i = 0; i < item.m_nWells; ++i) {
      const PlanPointRec& w = item.m_Wells[i];
      EXPECT_FALSE(Inside(item, w.x, w.y)) << c.name << " well " << i + 1 << " at " << w.x << "," << w.y;
      EXPECT_FLOAT_EQ(w.q, 40.0f) << "a well keeps its pumping rate";
      // Each lies on the offset rectangle 4 m outside.
      const bool onX = std::fabs(w.x + 4) < 1e-3 || std::fabs(w.x - 44) < 1e-3;
      const bool onY = std::fabs(w.y + 4) < 1e-3 || std::fabs(w.y - 24) < 1e-3;
      EXPECT_TRUE(onX || onY) << c.name << " well " << i + 1;
    }
  }
}

TEST(WellLayout, LongSpacingAndTheThousandWellLimit) {
  CDewaterItem item;
  Outline(item, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  item.ArrangeWells(1000, 4);  // one well at each side's first corner
  EXPECT_EQ(item.m_nWells, 4);
  item.ArrangeWells(0.1f, 0);
  EXPECT_EQ(item.m_nWells, 1000);
}

TEST(BaseHeave, BothCodesWithTheirTexts) {
  struct Case {
    int code;
    float D;
    int safe;
    const char* text;
  } cases[] = {
      {3, 4.9f, 1, "    Kb = 1.100 < Dγ/hwγw = 1.121"},
      {3, 4.8f, 0, "    Kb = 1.100 > Dγ/hwγw = 1.098"},
      {2, 4.9f, 1, "    hp = 4.900(m) > kHγw /γ= 4.809(m)"},
      {2, 4.8f, 0, "    hp = 4.800(m) < kHγw /γ= 4.809(m)"},
      {2, 4.8092f, 0, "    hp = 4.809(m) = kHγw /γ= 4.809(m)"},
  };
  for (const Case& c : cases) {
    CDewaterItem item;
    item.m_nGuiFan = c.code;
    CString text;
    EXPECT_EQ(item.CheckBaseHeave(18.3f, 10, 8, 1.1f, c.D, text), c.safe) << c.code << " " << c.D;
    EXPECT_EQ(std::string(text.GetString()), c.text);
  }
  CDewaterItem item;
  item.m_nGuiFan = 2;
  CString text;
  EXPECT_EQ(item.CheckBaseHeave(0, 10, 8, 1.1f, 4.9f, text), 0) << "γ 0 asks for a huge thickness";
  item.m_nGuiFan = 0;
  text = "unchanged";
  EXPECT_EQ(item.CheckBaseHeave(18.3f, 10, 8, 1.1f, 0.1f, text), 1);
  EXPECT_EQ(std::string(text.GetString()), "unchanged");
}

TEST(BaseHeave, OnlyTheBeijingCodeOffersTheDialogForConfinedWater) {
  for (int code = 0; code <= 3; ++code)
    for (int water = 0; water <= 2; ++water) {
      CDewaterItem item;
      item.m_nGuiFan = code;
      item.m_nWaterType = water;
      EXPECT_EQ(item.CanCheckBaseHeave(), code == 2 && water != kPhreatic) << code << water;
    }
}
