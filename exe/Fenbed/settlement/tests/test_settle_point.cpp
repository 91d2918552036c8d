// Settlement of the ground at a point: the instant settlement factors, the
// secondary compression, the empirical coefficients and the sublayer table
// with its compression-depth stop.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../items/tests/plain_item.h"
#include "items/SoftSoilData.h"
#include "mfc/encoding.h"
#include "settlement/SettlementCalc.h"

namespace {

constexpr float kMonth = 2592000.0f;

// The text written to a temporary stream, as UTF-8.
class Book {
 public:
  Book() : fp(std::tmpfile()) {}
  ~Book() {
    if (fp) std::fclose(fp);
  }
  std::string Text() const {
    std::fflush(fp);
    std::rewind(fp);
    std::string gbk;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) gbk.append(buf, n);
    return enc::GbkToUtf8(gbk);
  }
  static size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
    return n;
  }
  FILE* fp;
};

// An embankment 5 m high (crest 4 m, slopes 1:1.2, so (base + crest)/2 = 10 m)
// whose fill adds 100 kPa, on dry ground of the given layers (γ 20, e-p curve
// 1.2 at 0 kPa to 0.7 at 1000 kPa).
void MakeItem(CSoftSoilData& d, std::initializer_list<float> layers) {
  d.m_fEmbHeight = 5;
  d.m_fTopWidth = 4;
  d.m_fSlope = 1.2f;
  MakePlain(d, 20);
  d.m_nWorkCount = 2;  // the fill's height/load table: 20 kPa a metre
  d.m_fFillLevels[0] = 0, d.m_fFillLevels[1] = 10;
  d.m_fFillWeights[0] = 0, d.m_fFillWeights[1] = 200;
  d.m_nGroundLayerCount = static_cast<int>(layers.size());
  int i = 0;
  for (float t : layers) {
    CFenbedTuCeng& L = d.m_aGroundLayers[i++];
    L.m_fThick = L.m_fBoreThick[0] = t;
    L.m_bDrainLayer = 0;
    L.m_fPrimaryEnd = 12;
    CFenbedTuCengSample& s = L.m_Sample;
    s.m_fGama = s.m_fGama1 = 20;
    s.m_nPressureNum = 2;
    s.m_fP[0] = 0, s.m_fP[1] = 1000;
    s.m_fe[0] = 1.2f, s.m_fe[1] = 0.7f;
    s.m_fCa = 0;
  }
  d.m_nSettleMethod = 0;
  d.m_fSliceThick = 0.5f;
  d.m_fStressRatio = 10;
  d.m_fSettleFactor = 1.2f;
  d.m_nSettleOption = 0;
  d.m_nRefPeriod = 180;
}

// The item's total settlement by the formula S = Sd + Sc + Ss, or by the
// empirical coefficient.
void UseFormula(CSoftSoilData& d, bool formula) {
  d.m_bSecondary = formula ? 1 : 0;
  d.m_bSecondary = formula ? 1 : 0;
  ASSERT_EQ(d.UsesFullLayerReport(), formula ? 0 : 1);
}

TEST(InstantSettlement, RailwayHandbookWithCd) {
  CSoftSoilData item;
  MakeItem(item, {4, 6});  // H/B = 1: Cd 0.83
  UseFormula(item, true);
  item.m_nImmediateMethod = 0;
  item.m_fImmediatePoisson = 0.4f;
  item.m_fImmediateE = 3;
  CSettlementCalc calc;
  calc.m_pItem = &item;
  EXPECT_NEAR(calc.InstantFactorCd(&item), 0.83f, 1e-5);

  Book book;
  float Sd = 0;
  const float now = calc.InstantSettlement(&item, Sd, book.fp, 0);
  EXPECT_NEAR(Sd, 0.2324f, 5e-5);  // (1 - 0.16)/3000 × 0.83 × 100 × 10
  EXPECT_NEAR(now, Sd, 1e-6);      // the copy carries the full load
  const std::string text = book.Text();
  EXPECT_NE(text.find("μ = 0.400  E = 3000.000(kPa)  B = 10.000(m) Cd = 0.830 q=100.000(kPa) Sd = 0.23240(m)"),
            std::string::npos)
      << text;

  // Under vacuum preloading the load now is the membrane pressure and the surcharge: 90 of 100 kPa.
  item.m_Vacuum.m_fPressure = 70;
  item.m_Vacuum.m_bSurcharge = 1;
  item.m_Vacuum.m_fSurchargeQ = 20;
  EXPECT_NEAR(calc.InstantSettlement(&item, Sd, nullptr, 1), 0.9f * 0.2324f, 5e-5);

  // The empirical method has no instant settlement and writes nothing.
  UseFormula(item, false);
  Book none;
  EXPECT_EQ(calc.InstantSettlement(&item, Sd, none.fp, 0), 0);
  EXPECT_EQ(Sd, 0);
  EXPECT_TRUE(none.Text().empty());
}

TEST(InstantSettlement, HighwayFactorF) {
  struct {
    float H, a, c, mu, F;
  } cases[] = {
      {2, 2, 0, 0.5f, 0.65f},        // c0 at r1 2.0
      {2, 2, 0, 0.45f, 0.88f},       // c5
      {2, 2, 0, 0.425f, 0.915f},     // between c6 and c5
      {0.6f, 0, 1, 0.5f, 0.178f},    // r1 0.6, r2 1 (beyond c4: its value) between 0.104 and 0.252
      {1.2f, 1, 0.5f, 0.5f, 0.451f}, // r1 1.2, r2 0.5: c3
  };
  for (const auto& c : cases) {
    float F = -1;
    EXPECT_EQ(CSettlementCalc::InstantFactorF(c.H, c.a, c.c, c.mu, F), 1);
    EXPECT_NEAR(F, c.F, 2e-3) << "H " << c.H << " a " << c.a << " c " << c.c << " mu " << c.mu;
  }
}

TEST(SecondarySettlement, LogarithmOfTimeFromTheEndOfPrimary) {
  CSoftSoilData item;
  MakeItem(item, {10});
  UseFormula(item, true);
  CFenbedTuCengSample& s = item.m_aGroundLayers[0].m_Sample;
  s.m_fe[0] = s.m_fe[1] = 1.1f;
  s.m_fCa = 0.01f;
  CSettlementCalc calc;
  calc.m_pItem = &item;
  float fin = -1;
  // 0.01/2.1 × lg(180/12) × 1 m; later times count up to the end of the reference period.
  EXPECT_NEAR(calc.SublayerSecondarySettlement(&item, 0, 50, 1, fin, 180 * kMonth), 0.00560f, 5e-6);
  EXPECT_NEAR(fin, 0.00560f, 5e-6);
  EXPECT_NEAR(calc.SublayerSecondarySettlement(&item, 0, 50, 1, fin, 400 * kMonth), 0.00560f, 5e-6);
  EXPECT_EQ(calc.SublayerSecondarySettlement(&item, 0, 50, 1, fin, 6 * kMonth), 0);  // before t1
  EXPECT_NEAR(fin, 0.00560f, 5e-6);

  UseFormula(item, false);
  fin = -1;
  EXPECT_EQ(calc.SublayerSecondarySettlement(&item, 0, 50, 1, fin, 180 * kMonth), 0);
  EXPECT_EQ(fin, -1);  // untouched
}

TEST(EmpiricalCoefficients, TableOfTheFoundationCode) {
  struct {
    float Es, psi1, psi2;
  } cases[] = {{5.5f, 1.15f, 0.85f}, {2.5f, 1.4f, 1.1f}, {15, 0.4f, 0.4f}, {17.5f, 0.3f, 0.3f},
               {1, 1.4f, 1.1f},      {40, 0.2f, 0.2f}};
  for (const auto& c : cases) {
    float p1 = 0, p2 = 0;
    CSettlementCalc::EmpiricalCoefficients(c.Es, p1, p2);
    EXPECT_NEAR(p1, c.psi1, 1e-5) << c.Es;
    EXPECT_NEAR(p2, c.psi2, 1e-5) << c.Es;
  }
}

class PointTable : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeItem(item, {1});
    calc.m_pItem = &item;
    x = item.BaseWidth() / 2;
  }
  // Makes the single 1 m layer one sublayer whose void ratio falls from 1.10 to 1.05.
  void OneSublayerFrom110To105() {
    item.m_fSliceThick = 1;
    const float p0 = 10;  // 20 kN/m3 × 0.5 m, dry
    const float dp = ComputeAdditionalStress(&item, 0.5f, x);
    CFenbedTuCengSample& s = item.m_aGroundLayers[0].m_Sample;
    s.m_fP[0] = p0, s.m_fP[1] = p0 + dp;
    s.m_fe[0] = 1.10f, s.m_fe[1] = 1.05f;
  }
  CSoftSoilData item;
  CSettlementCalc calc;
  float x = 0;
};

TEST_F(PointTable, EmpiricalFinalIsMsTimesThePrimarySum) {
  UseFormula(item, false);
  OneSublayerFrom110To105();
  Book book;
  float now = -1, fin = -1;
  EXPECT_EQ(calc.WriteSettlementTable(&item, x, now, fin, 6 * kMonth, book.fp), 1);
  EXPECT_NEAR(fin, 1.2f * 0.0238f, 1e-4);  // ms × (1.10 - 1.05)/2.1
  EXPECT_EQ(now, 0);                        // nothing consolidated yet
  ASSERT_EQ(calc.m_StressDiagram.m_aList.size(), 1u);
  const StressDiagramRec& r = *calc.m_StressDiagram.m_aList[0];
  EXPECT_FLOAT_EQ(r.fLevel, -0.5f);
  EXPECT_NEAR(r.fSelfWeight, 10, 1e-4);
  EXPECT_NEAR(r.fAdditional, ComputeAdditionalStress(&item, 0.5f, x), 1e-4);

  const std::string text = book.Text();
  EXPECT_EQ(Book::Count(text, "层底深"), 1u);
  EXPECT_NE(text.find("(孔隙比)"), std::string::npos);
  EXPECT_NE(text.find(" 1.000  1.000   10.0( 1.100)"), std::string::npos) << text;
  EXPECT_NE(text.find("压缩模量当量值 = "), std::string::npos);
  EXPECT_EQ(text.find("瞬时沉降"), std::string::npos);

  // A second point of the same table kind adds no second header.
  Book again;
  calc.WriteSettlementTable(&item, x, now, fin, 6 * kMonth, again.fp);
  EXPECT_EQ(Book::Count(again.Text(), "层底深"), 0u);
}

TEST_F(PointTable, FormulaAddsInstantAndSecondary) {
  UseFormula(item, true);
  OneSublayerFrom110To105();
  item.m_fImmediateE = 3;
  item.m_fImmediatePoisson = 0.4f;
  item.m_aGroundLayers[0].m_Sample.m_fCa = 0.01f;
  float Sd = 0;
  calc.InstantSettlement(&item, Sd, nullptr, 0);
  float Ssf = 0;
  const float Ss = calc.SublayerSecondarySettlement(&item, 0, 10, 1, Ssf, 60 * kMonth);
  ASSERT_GT(Ss, 0);

  Book book;
  float now = -1, fin = -1;
  calc.WriteSettlementTable(&item, x, now, fin, 60 * kMonth, book.fp);
  EXPECT_NEAR(fin, Sd + 0.0238f + Ssf, 1e-4);
  EXPECT_NEAR(now, Sd + Ss, 1e-5);  // U = 0: no primary settlement yet
  EXPECT_NEAR(calc.m_fSumInstant, Sd, 1e-6);
  EXPECT_NEAR(calc.m_fSumPrimary, 0.0238f, 1e-4);
  const std::string text = book.Text();
  EXPECT_NE(text.find("    瞬时沉降:\n"), std::string::npos);
  EXPECT_NE(text.find("    主固结与次固结沉降：\n"), std::string::npos);
  EXPECT_NE(text.find("层当前次"), std::string::npos);
  EXPECT_EQ(text.find("压缩模量当量值"), std::string::npos);
}

// The compression depth: the first sublayer whose additional stress falls
// below the ratio of its self-weight stress ends the table with a blue line;
// a table that never gets there ends at the bottom with a red one.
TEST_F(PointTable, StopRuleAndClosingLineColour) {
  UseFormula(item, false);
  MakeItem(item, {3, 3});
  struct {
    float ratio;
    size_t rows;
    const char* mark;
    int colour;
  } cases[] = {{1e6f, 1, "<=  1000000.000%", 0xFF0000}, {0.0001f, 12, ">  0.000%", 255}};
  for (const auto& c : cases) {
    item.m_fStressRatio = c.ratio;
    Book book;
    float now = 0, fin = 0;
    calc.WriteSettlementTable(&item, x, now, fin, 0, book.fp);
    EXPECT_EQ(calc.m_StressDiagram.m_aList.size(), c.rows) << c.ratio;
    const std::string text = book.Text();
    EXPECT_EQ(Book::Count(text, "最下面分层附加应力与自重应力之比"), 1u);
    char style[40];
    std::snprintf(style, sizeof style, "TextStyle=%11d,", c.colour);
    const size_t at = text.find(style);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find(c.mark, at), std::string::npos) << text;
  }
}

TEST_F(PointTable, SublayersFollowTheStepAndTheLayerBottoms) {
  UseFormula(item, false);
  MakeItem(item, {1.25f, 0.004f});
  item.m_fStressRatio = 0.0001f;
  struct {
    float step;
    std::vector<float> levels;
  } cases[] = {
      {0.5f, {-0.25f, -0.75f, -1.125f, -1.252f}},  // the last part of a layer is shorter; a thin layer is one sublayer
      {0, {-0.005f, -0.015f}},                     // a step of 0 is 0.01 m (first two only)
  };
  for (const auto& c : cases) {
    item.m_fSliceThick = c.step;
    float now = 0, fin = 0;
    calc.WriteSettlementTable(&item, x, now, fin, 0, nullptr);
    const auto& list = calc.m_StressDiagram.m_aList;
    ASSERT_GE(list.size(), c.levels.size());
    for (size_t i = 0; i < c.levels.size(); i++) EXPECT_NEAR(list[i]->fLevel, c.levels[i], 1e-5) << i;
    if (c.step > 0) EXPECT_EQ(list.size(), c.levels.size());
    else EXPECT_EQ(list.size(), 126u);  // 125 + 1
  }
}

TEST_F(PointTable, VacuumTableNeedsVacuumPreloading) {
  item.m_bVacuum = 0;
  float now = -1, fin = -1;
  EXPECT_EQ(calc.WriteSettlementTable2(&item, x, now, fin, 0, nullptr), 0);
  EXPECT_EQ(now, 0);
  EXPECT_EQ(fin, 0);
}

}  // namespace
