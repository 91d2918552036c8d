// The EPS tables on a default item, the block-layer thickness estimate, and
// the slab interval that a file may hold at 0.
#include <cmath>
#include <memory>

#include "suite/gui_test.h"
#include "table_test_host.h"
#include "tables/EpsTables.h"

using namespace tables_test;

namespace {

struct ShownCase {
  const char* name;
  std::function<CInputEasyTable*()> make;
  int rows;
  int hang, lie;
  const char* text;
};

const ShownCase kShown[] = {
    {"layers", [] { return new CEpsLayerTable; }, 6, 5, 1, "EPS块体"},
    {"layer thickness", [] { return new CEpsLayerTable; }, 6, 1, 2, "0.700"},
    {"counts", [] { return new CEpsCountTable; }, 1, 1, 4, "4"},
    {"checks", [] { return new CEpsStrengthTable; }, 4, 1, 4, "20.000"},
    {"sliding only",
     [] {
       auto* t = new CEpsStrengthTable;
       t->m_nMode = 1;
       return t;
     },
     2, 2, 2, "0.500"},
    {"estimate", [] { return new CEpsEstimateTable; }, 3, 2, 2, "10"},
};

// The estimate by its definition, in doubles: the thickness at which the
// layers reach H, plus the one step the loop takes past it.
double Expected(double H, double fixed, int n) { return (H - fixed) / n + 0.001; }

}  // namespace

TEST_F(TableTest, EpsTablesShowADefaultItem) {
  for (const ShownCase& k : kShown) {
    CSoftSoilData item;
    std::unique_ptr<CInputEasyTable> t(k.make());
    t->m_pData = &item;
    Place(*t);
    EXPECT_EQ(t->GetHangNum(), k.rows) << k.name;
    EXPECT_EQ(Text(*t, k.hang, k.lie), k.text) << k.name;
    t->DestroyWindow();
    page.tables.clear();
  }
}

struct EstimateCase {
  const char* name;
  float H;
  int n, interval;
  double expected;  // < 0: exactly 0
};

class EpsEstimate : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(EpsEstimate, ReachesTheDesignHeight) {
  const EstimateCase& k = GetParam();
  CSoftSoilData item;  // pavement 0.7, bed 0.25, slab 0.15, cushion 0.3
  item.m_fEmbHeight = k.H;
  item.m_nSlabInterval = k.interval;
  const float t = EstimateEpsBlockThickness(&item, k.n);
  if (k.expected < 0) EXPECT_EQ(t, 0.0f) << k.name;
  else EXPECT_NEAR(t, k.expected, 0.0015) << k.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EpsEstimate,
    ::testing::Values(EstimateCase{"ten layers, four slabs", 5.0f, 10, 4, Expected(5, 1.85, 10)},
                      EstimateCase{"n a multiple of m: three slabs", 5.0f, 8, 4, Expected(5, 1.70, 8)},
                      EstimateCase{"fixed layers alone reach H", 1.0f, 10, 4, 0.001},
                      EstimateCase{"no height", 0.0f, 10, 4, -1},
                      EstimateCase{"no block layers", 5.0f, 0, 4, -1},
                      EstimateCase{"interval 0 from a file is taken as 1", 5.0f, 10, 0, Expected(5, 2.9, 10)}));

TEST(EpsEstimateLimits, AHeightBeyondThePrecisionEnds) {
  CSoftSoilData item;
  item.m_fEmbHeight = 1e7f;
  const float t = EstimateEpsBlockThickness(&item, 1);
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_GT(t, 1000.0f);
}

// Changing n re-estimates at once; the current count is fixed.
TEST_F(TableTest, EstimateFollowsTheLayerCount) {
  CSoftSoilData item;
  item.m_fEmbHeight = 5.0f;
  CEpsEstimateTable t;
  t.m_pData = &item;
  t.m_nCurLayers = 12;
  Place(t);
  EXPECT_FALSE(t.CanEdit(1, 2));
  EXPECT_EQ(Text(t, 1, 2), "12");
  EXPECT_NEAR(t.m_fEstThick, Expected(5, 1.85, 10), 0.0015);
  Type(t, 2, 2, "8");
  EXPECT_EQ(t.m_nEstLayers, 8);
  EXPECT_NEAR(t.m_fEstThick, Expected(5, 1.70, 8), 0.0015);
  CString shown;
  shown.Format("%.3f", t.m_fEstThick);
  EXPECT_EQ(Text(t, 3, 2), shown.GetString());
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 1), 1);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 0), 1);
}

// A layer thicker than the embankment is refused, naming the design height as
// its limit; the wrap soil, a horizontal distance, is bounded alike.
TEST_F(TableTest, LayerThicknessBeyondTheDesignHeightIsRefused) {
  CSoftSoilData item;
  item.m_fEmbHeight = 5.0f;
  CEpsLayerTable t;
  t.m_pData = &item;
  Place(t);
  const float pavement = item.m_aEpsLayers[kEpsPavement].m_fThick, wrap = item.m_aEpsLayers[kEpsWrapSoil].m_fThick;
  {
    suite_test::BoxRecorder boxes;
    Type(t, 1, 2, "9");
    EXPECT_FLOAT_EQ(item.m_aEpsLayers[kEpsPavement].m_fThick, pavement);
    Type(t, 3, 2, "-1");
    EXPECT_FLOAT_EQ(item.m_aEpsLayers[kEpsWrapSoil].m_fThick, wrap);
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_NE(boxes.texts[0].find("0 ~ 5，"), std::string::npos) << boxes.texts[0];
  }
  Type(t, 1, 2, "4");
  EXPECT_FLOAT_EQ(item.m_aEpsLayers[kEpsPavement].m_fThick, 4.0f);
  EXPECT_EQ(t.GetCell(3, 2)->GetTiShiBmp(), kBmpEpsSection);
  Type(t, 5, 5, "35");
  EXPECT_FLOAT_EQ(item.m_aEpsLayers[kEpsBlock].m_fFai, 35.0f);
}

// An interval of 0 read from a file is held at 1 when the count table is
// built, and cannot be typed either.
TEST_F(TableTest, SlabIntervalOfZeroIsHeld) {
  CSoftSoilData item;
  item.m_nSlabInterval = 0;
  item.m_nEpsBlockLayers = -3;
  CEpsCountTable t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(item.m_nSlabInterval, 1);
  EXPECT_EQ(item.m_nEpsBlockLayers, 1);
  EXPECT_EQ(Text(t, 1, 4), "1");
  Type(t, 1, 4, "3");
  EXPECT_EQ(item.m_nSlabInterval, 3);
  TypeRefused(t, 1, 4, "0");
  EXPECT_EQ(item.m_nSlabInterval, 3);
}

// The EPS strength is the one value that also serves as the cement-soil qu.
TEST_F(TableTest, StrengthCellEditsTheSharedValue) {
  CSoftSoilData item;
  CEpsStrengthTable t;
  t.m_pData = &item;
  Place(t);
  Type(t, 1, 2, "95.5");
  EXPECT_FLOAT_EQ(item.m_fEpsStrength, 95.5f);
  Type(t, 2, 4, "0.35");
  EXPECT_FLOAT_EQ(item.m_fFriction, 0.35f);
}
