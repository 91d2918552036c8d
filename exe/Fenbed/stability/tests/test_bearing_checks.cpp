// The composite-foundation bearing checks on small embankments whose values
// can be followed by hand: a 5 m fill of 20 kN/m3 (100 kPa under the crest)
// on two dry layers (5 m of fak 80, gamma 17 over 10 m of fak 150, gamma 18).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>

#include "items/tests/plain_item.h"
#include "settlement/AdditionalStress.h"
#include "stability/FoundationBearing.h"
#include "stability/tests/test_bearing_support.h"

namespace {

void MakeGround(CSoftSoilData& d) {
  d.m_fEmbHeight = 5.0f;
  MakePlain(d, 20.0f);
  d.m_nGroundLayerCount = 2;
  const float thick[2] = {5.0f, 10.0f}, gama[2] = {17.0f, 18.0f}, fak[2] = {80.0f, 150.0f};
  for (int i = 0; i < 2; ++i) {
    CFenbedTuCeng& l = d.m_aGroundLayers[i];
    for (float& t : l.m_fBoreThick) t = thick[i];
    l.m_Sample.m_fGama = gama[i];
    l.m_Sample.m_fGama1 = gama[i] + 2;
    l.m_Sample.m_fFa_CZL = fak[i];
  }
  d.m_nBearingOption = 0;
  d.m_fSoilRaise = 1.2f;
  d.m_fGammaR = 1.0f;
  d.m_fH0 = 3.0f;
  d.m_fBearingX = 0;  // on the centre line
}

void MakeRigid(CSoftSoilData& d, float Ra, float beta) {
  MakeGround(d);
  d.m_bRigidPiles = 1;
  d.m_bRigidCap = 0;
  RigidPileZoneRec& z = d.m_aRigidZones[0];
  z.m_fLength = 10.0f;
  z.m_fDiameter = 0.5f;
  z.m_fSpacing = 2.0f;
  z.m_nPattern = 0;
  z.m_nPileType = kPileBored;
  z.m_fRa = Ra;
  z.m_fBeta = beta;
}

void MakeGranular(CSoftSoilData& d, int formula) {
  MakeGround(d);
  d.m_bGranular = 1;
  d.m_nCompositeFormula = formula;
  GranularZoneRec& z = d.m_aGranularZones[0];
  z.m_fLength = 10.0f;
  z.m_fDiameter = 0.5f;
  z.m_fSpacing = 2.0f;
  z.m_nPattern = 1;
  z.m_fFpk = 500.0f;
  z.m_fStressRatio = 3.0f;
}

// The numbers of the first table row that starts with the abscissa x.
std::vector<float> RowAfter(const std::string& text, const std::string& start) {
  const size_t at = text.find(start);
  std::vector<float> v;
  if (at == std::string::npos) return v;
  const std::string line = text.substr(at, text.find('\n', at) - at);
  const char* p = line.c_str();
  char* end = nullptr;
  for (float f = std::strtof(p, &end); end != p; f = std::strtof(p, &end)) {
    v.push_back(f);
    p = end;
  }
  return v;
}

}  // namespace

// fspk of each pile kind and formula at the crest centre, by hand:
// rigid d 0.5 s 2.0 square: m = 0.0490874, m Ra/Ap = Ra/s^2 = 100, fsk = 1.2 x 80 = 96;
// granular triangle (cell 0.866 s^2): m = 0.0566829, fpk 500, n 3.
constexpr float kTriangleM = 3.1415927f * 0.25f / 4 / (0.866f * 4.0f);

struct CompositeCase {
  const char* name;
  int kind;  // 0 rigid Ra form, 1 rigid stress ratio, 2 granular Ra form, 3 granular stress ratio
  float m;
  float fspk;
};

class BearingComposite : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(BearingComposite, BaseRowFollowsTheFormula) {
  const CompositeCase& c = GetParam();
  CSoftSoilData d;
  std::unique_ptr<CFuHeDiJi> check;
  if (c.kind < 2) {
    MakeRigid(d, 400.0f, 0.8f);
    d.m_nCompositeFormula = c.kind;
    d.m_aRigidZones[0].m_fStressRatio = 10.0f;
    check = std::make_unique<CRigidPileBearing>();
  } else {
    MakeGranular(d, c.kind - 2);
    check = std::make_unique<CGranularPileBearing>();
  }
  check->m_pItem = &d;
  ASSERT_EQ(check->Setup(), 1);
  ReportCapture book;
  const float xc = d.CentreLineX();
  check->CheckPoints(book.fp(), xc, 0);
  EXPECT_NEAR(check->ReplacementRatio(), c.m, 1e-6);
  EXPECT_NEAR(check->CapacityAt(0, 0), c.fspk, 0.01);
  // The row: x, m, pk, fsk, fspk.
  const std::vector<float> row = RowAfter(book.Text(), "    19.75");
  ASSERT_EQ(row.size(), 5u) << book.Text();
  EXPECT_NEAR(row[1], c.m, 0.0001);
  EXPECT_NEAR(row[2], 100.0f, 0.1);
  EXPECT_NEAR(row[3], 96.0f, 0.1);
  EXPECT_NEAR(row[4], c.fspk, 0.1);
  EXPECT_NE(book.Text().find("fspk"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BearingComposite,
    ::testing::Values(CompositeCase{"RigidRa", 0, 0.0490874f, 100.0f + 0.8f * (1 - 0.0490874f) * 96.0f},
                      CompositeCase{"RigidStressRatio", 1, 0.0490874f,
                                    (0.0490874f * 10.0f + 0.8f * (1 - 0.0490874f)) * 96.0f},
                      CompositeCase{"GranularFpk", 2, kTriangleM, kTriangleM * 500.0f + (1 - kTriangleM) * 96.0f},
                      CompositeCase{"GranularStressRatio", 3, kTriangleM, (1 + kTriangleM * 2.0f) * 96.0f}),
    [](const ::testing::TestParamInfo<CompositeCase>& info) { return std::string(info.param.name); });

TEST(BearingRigid, CapacityOutsideTheZoneAndBelowTheTipIsTheSoils) {
  CSoftSoilData d;
  MakeRigid(d, 400.0f, 0.8f);
  CRigidPileBearing check;
  check.m_pItem = &d;
  check.Setup();
  const float xc = d.CentreLineX();
  check.m_fX = xc;
  d.BuildGroundColumnAt(xc, &check.m_Column);
  // Column split at the pile tip: 0-5, 5-10, 10-15.
  ASSERT_EQ(check.m_Column.m_nCount, 3);
  EXPECT_EQ(check.Get_TuCeng_id(5.0f, 0), 1);
  EXPECT_EQ(check.Get_TuCeng_id(5.0f, 1), 0);
  // At the tip (z = L) the soil alone, without the between-pile increase (below the treatment).
  EXPECT_NEAR(check.CapacityAt(10.0f, 0), 150.0f, 1e-3);
  // Within the treatment depth the increase factor applies.
  EXPECT_NEAR(check.SoilCapacityAt(7.0f, 0), 180.0f, 1e-3);
  // Beyond the zone: m = 0 and the soil's capacity with ftg = 1.
  check.m_fX = -1.0f;
  EXPECT_EQ(check.ReplacementRatio(), 0.0f);
  EXPECT_NEAR(check.CapacityAt(0, 0), 80.0f, 1e-3);
}

TEST(BearingRigid, LayerTablesUseTheDepthCorrection) {
  CSoftSoilData d;
  MakeRigid(d, 400.0f, 0.8f);
  CSoftSoilData copy(d);
  ASSERT_EQ(MakeItemAtHeight(&d, &copy, d.m_fEmbHeight, 0), 1);
  CRigidPileBearing check;
  check.m_pItem = &d;
  check.m_pCalcItem = &copy;
  check.Setup();
  const float xc = d.CentreLineX();
  ReportCapture book;
  d.BuildGroundColumnAt(xc, &check.m_Column);
  check.CheckTreatedLayers(book.fp(), xc, 0);
  check.CheckUnderlyingLayers(book.fp(), xc, 0);
  const std::string text = book.Text();

  // Treated: one boundary at 5 m: fspk with fsk 1.2 x 150, + (5 - 3) x 85 / 5.
  const float fspk5 = 100.0f + 0.8f * (1 - 0.0490874f) * 180.0f;
  std::vector<float> r = RowAfter(text, "    19.75   5.00");
  ASSERT_EQ(r.size(), 6u) << text;
  EXPECT_NEAR(r[2], ComputeAdditionalStress(&d, 5.0f, xc), 0.05);
  EXPECT_NEAR(r[3], 85.0f, 0.05);
  EXPECT_NEAR(r[5], fspk5 + 2.0f * 85.0f / 5.0f, 0.05);
  // Underlying: the tip at 10 m (soil only: 150 + 7 x 175 / 10) and the column bottom at 15 m.
  r = RowAfter(text, "    19.75  10.00");
  ASSERT_EQ(r.size(), 6u) << text;
  EXPECT_NEAR(r[2], ComputeAdditionalStress(&copy, 10.0f, xc), 0.05);
  EXPECT_NEAR(r[3], 175.0f, 0.05);
  EXPECT_NEAR(r[5], 150.0f + 7.0f * 175.0f / 10.0f, 0.05);
  r = RowAfter(text, "    19.75  15.00");
  ASSERT_EQ(r.size(), 6u) << text;
  EXPECT_NEAR(r[3], 265.0f, 0.05);
  EXPECT_NEAR(r[5], 150.0f + 12.0f * 265.0f / 15.0f, 0.05);
}

// The given point's verdicts: blue "满足！" when gammaR f covers the pressure, red "不满足！" when not.
TEST(BearingReport, VerdictsAreColouredByTheirOutcome) {
  struct Case {
    float Ra, beta, gammaR;
    bool baseOk;
  } cases[] = {{400.0f, 0.8f, 1.0f, true}, {40.0f, 0.5f, 0.5f, false}};
  for (const Case& c : cases) {
    CSoftSoilData d;
    MakeRigid(d, c.Ra, c.beta);
    d.m_fGammaR = c.gammaR;
    std::unique_ptr<CFuHeDiJi> check(CreateBearingCheck(&d, &d));
    ASSERT_NE(dynamic_cast<CRigidPileBearing*>(check.get()), nullptr);
    ReportCapture book;
    ASSERT_EQ(check->WriteBearingCapacity(book.fp()), 1);
    // The check made its own settlement calculation and deleted it.
    EXPECT_EQ(check->m_pSettlement, nullptr);
    const std::string text = book.Text();
    EXPECT_NE(text.find("地基承载力计算"), std::string::npos);
    EXPECT_NE(text.find("2. 地基处理深度范围内土层的承载力验算"), std::string::npos);
    EXPECT_NE(text.find("3. 下卧土层承载力验算"), std::string::npos);
    EXPECT_NE(text.find(c.baseOk ? "p ≤ γRfa；此点承载力" : "p > γRfa；此点承载力"), std::string::npos);
    // Every point is prepared through the settlement calculation it is given,
    // the given point included; the creator keeps that calculation.
    {
      CRecordingSettlementCalc calc;
      calc.m_pItem = &d;
      check->m_pSettlement = &calc;
      ReportCapture again;
      ASSERT_EQ(check->WriteBearingCapacity(again.fp()), 1);
      EXPECT_EQ(check->m_pSettlement, &calc);
      EXPECT_GT(calc.m_aPoints.size(), check->m_aPoints.size());
      EXPECT_EQ(again.Text(), book.Text());
      check->m_pSettlement = nullptr;
    }

    const std::vector<ReportScriptRun> styled = book.Styled();
    ASSERT_FALSE(styled.empty());
    const std::string first(static_cast<const char*>(styled[0].text));
    EXPECT_EQ(first.find(c.baseOk ? "  满足！" : "  不满足！"), 0u) << first;
    for (const ReportScriptRun& r : styled) {
      const std::string t(static_cast<const char*>(r.text));
      const bool ok = t.find("不满足！") == std::string::npos;
      EXPECT_EQ(r.colour, ok ? COLORREF(0xFF0000) : COLORREF(0x0000FF)) << t;
      EXPECT_FLOAT_EQ(r.factor, 1.0f);
    }
    // Each layer verdict of the given point agrees with its own row: gammaR faz against pz + pcz.
    const std::regex row(R"(\n\s+[-\d.]+\s+[\d.]+\s+[\d.]+\s+[\d.]+\s+([\d.]+)\s+([\d.]+)\n%%%\[VarnothScript%%%TextStyle=.{21}\s+(满足|不满足)！)");
    int verdicts = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it, ++verdicts) {
      const float p = std::stof((*it)[1]), f = std::stof((*it)[2]);
      EXPECT_EQ((*it)[3] == "满足", f >= p - 0.1f) << (*it)[0];
    }
    EXPECT_GE(verdicts, 3);
  }
}

// The given point is a distance from the centre line: its rows are those of
// the abscissa it names in the table of all points, labelled with it, and each
// verdict follows its own row.
TEST(BearingReport, GivenPointIsCheckedAtItsOwnAbscissa) {
  CSoftSoilData probe;
  MakeRigid(probe, 40.0f, 0.5f);
  std::unique_ptr<CFuHeDiJi> points(CreateBearingCheck(&probe, &probe));
  points->Setup();
  ASSERT_GE(points->m_aPoints.size(), 2u);
  const float centre = probe.CentreLineX();
  for (const float xg : {points->m_aPoints.front(), points->m_aPoints.back()}) {
    SCOPED_TRACE(xg);
    CSoftSoilData d;
    MakeRigid(d, 40.0f, 0.5f);
    d.m_fBearingX = xg - centre;
    std::unique_ptr<CFuHeDiJi> check(CreateBearingCheck(&d, &d));
    ReportCapture book;
    ASSERT_EQ(check->WriteBearingCapacity(book.fp()), 1);
    const std::string text = book.Text();
    char label[32];
    std::snprintf(label, sizeof label, "\n    %6.2f ", xg);
    // The numbers of the rows between two places that start with the label.
    auto rows = [&](size_t from, size_t to) {
      std::vector<std::vector<float>> out;
      for (size_t at = text.find(label, from); at != std::string::npos && at < to; at = text.find(label, at + 1))
        out.push_back(RowAfter(text.substr(at + 1), "    "));
      return out;
    };
    const size_t table = text.find("下卧土层承载力验算");
    const size_t given = text.find("验算给定点下卧土层承载力");
    ASSERT_NE(given, std::string::npos);
    const auto reference = rows(table, given);
    const auto checked = rows(given, text.size());
    ASSERT_FALSE(checked.empty()) << "the given point's rows carry its abscissa" << text.substr(given);
    // The same numbers, bar the last column, which the given point shows multiplied by gammaR.
    ASSERT_EQ(reference.size(), checked.size());
    for (size_t i = 0; i < checked.size(); ++i) {
      ASSERT_EQ(checked[i].size(), reference[i].size());
      for (size_t k = 0; k + 1 < checked[i].size(); ++k) EXPECT_FLOAT_EQ(checked[i][k], reference[i][k]) << i;
      EXPECT_NEAR(checked[i].back(), d.m_fGammaR * reference[i].back(), 0.051f);
    }
    std::snprintf(label, sizeof label, "计算点xi = %.3fm", xg);
    EXPECT_NE(text.find(label), std::string::npos) << "the base check is labelled with the given abscissa";
  }
}

TEST(BearingReport, GranularItemGetsTheGranularCheck) {
  CSoftSoilData d;
  MakeGranular(d, 0);
  std::unique_ptr<CFuHeDiJi> check(CreateBearingCheck(&d, &d));
  ASSERT_NE(dynamic_cast<CGranularPileBearing*>(check.get()), nullptr);
  ReportCapture book;
  ASSERT_EQ(check->WriteBearingCapacity(book.fp()), 1);
  const std::string text = book.Text();
  const float fspk = kTriangleM * 500.0f + (1 - kTriangleM) * 96.0f;
  char expect[64];
  std::snprintf(expect, sizeof expect, "%8.1f", fspk);
  EXPECT_NE(text.find(expect), std::string::npos) << text;
  EXPECT_NE(text.find("***fspk -- 复合地基的地基承载力值(kPa)"), std::string::npos);
  // fspk 118.9 >= 100 at the given point.
  EXPECT_NE(text.find("p ≤ γRfa；此点承载力"), std::string::npos);
}

TEST(BearingReport, NaturalGroundGoesStraightToTheUnderlyingLayers) {
  CSoftSoilData d;
  MakeGround(d);
  std::unique_ptr<CFuHeDiJi> check(CreateBearingCheck(&d, &d));
  ASSERT_NE(dynamic_cast<CNaturalGroundBearing*>(check.get()), nullptr);
  ReportCapture book;
  ASSERT_EQ(check->WriteBearingCapacity(book.fp()), 1);
  const std::string text = book.Text();
  EXPECT_EQ(text.find("基础底面处"), std::string::npos);
  EXPECT_NE(text.find("1. 下卧土层承载力验算"), std::string::npos);
  // Rows start at the surface: z = 0 with fak 80 (no depth correction above h0).
  const std::vector<float> r = RowAfter(text, "    19.75   0.00");
  ASSERT_EQ(r.size(), 6u) << text;
  EXPECT_NEAR(r[5], 80.0f, 0.05);
  EXPECT_EQ(check->WriteBearingCapacity(nullptr), -1);
}

TEST(BearingReport, AnEmptyColumnIsNeverIndexed) {
  CSoftSoilData d;
  MakeGround(d);
  CNaturalGroundBearing check;
  check.m_pItem = &d;
  check.Setup();
  check.m_Column.Free();
  ClearMessageLog();
  EXPECT_EQ(check.Get_TuCeng_id(1.0f, 0), -1);
  const std::vector<std::string> m = MessageTexts();
  EXPECT_NE(std::find(m.begin(), m.end(), "CFuHeDiJi::Error in Get_TuCeng_id"), m.end());
  EXPECT_EQ(check.SoilCapacityAt(1.0f, 0), 0.0f);
  ReportCapture book;
  EXPECT_EQ(check.CheckTreatedLayers(book.fp(), 1.0f, 0), 0);
  EXPECT_TRUE(book.Text().empty());
  // An item without ground layers still gets its report (its builder gives one empty layer).
  d.m_nGroundLayerCount = 0;
  EXPECT_EQ(check.WriteBearingCapacity(book.fp()), 1);
  JS_ERROR_CODE = 0;
}

TEST(BearingReport, TreatedLayerTableHasNoReplacementRatio) {
  CSoftSoilData d;
  MakeGround(d);
  d.m_bShallow = 1;
  d.m_ShallowLayer.m_fThick = 2.0f;
  for (float& t : d.m_ShallowLayer.m_fBoreThick) t = 2.0f;
  d.m_ShallowLayer.m_Sample.m_fFa_CZL = 120.0f;
  std::unique_ptr<CFuHeDiJi> check(CreateBearingCheck(&d, &d));
  ASSERT_NE(dynamic_cast<CTreatedLayerBearing*>(check.get()), nullptr);
  ReportCapture book;
  ASSERT_EQ(check->WriteBearingCapacity(book.fp()), 1);
  const std::string text = book.Text();
  EXPECT_NE(text.find("    计算点      pk        fsk      fa0\n"), std::string::npos);
  // x, pk, fsk, fa0: the replaced fill's 120 kPa at the base.
  const std::vector<float> r = RowAfter(text, "    19.75");
  ASSERT_EQ(r.size(), 4u) << text;
  EXPECT_NEAR(r[3], 120.0f, 0.05);
  EXPECT_NE(text.find("***fa0 -- 浅层处置换填土的地基承载力值(kPa)"), std::string::npos);
  // No treated-layer table for shallow treatment; the underlying one is section 2, from the treated layer's bottom.
  EXPECT_EQ(text.find("地基处理深度范围内"), std::string::npos);
  EXPECT_NE(text.find("2. 下卧土层承载力验算"), std::string::npos);
  EXPECT_FALSE(RowAfter(text, "    19.75   2.00").empty()) << text;
}

// The underlying layer is checked at the bottom of the treated layer, as thick
// as the engineer gives it; the layer's borehole thicknesses stay at their 2 m.
TEST(BearingReport, TreatedLayerBottomIsTheGivenThickness) {
  for (const float t : {1.2f, 2.0f, 3.0f}) {
    CSoftSoilData d;
    MakeGround(d);
    d.m_bShallow = 1;
    d.m_ShallowLayer.m_fThick = t;
    d.m_ShallowLayer.m_Sample.m_fFa_CZL = 120.0f;
    std::unique_ptr<CFuHeDiJi> check(CreateBearingCheck(&d, &d));
    ReportCapture book;
    ASSERT_EQ(check->WriteBearingCapacity(book.fp()), 1);
    const std::string text = book.Text();
    char row[32];
    std::snprintf(row, sizeof row, "    19.75 %6.2f", t);
    EXPECT_FALSE(RowAfter(text, row).empty()) << t << "\n" << text;
  }
}

// Below the water table the soil's own pressure and the depth correction take
// the buoyant weight: water 1 m down, 5 m of gamma 17 (saturated 19) over 10 m
// of gamma 18 (saturated 20), h0 = 3 m. At 5 m pcz = 17 + 9 x 4 = 53 kPa (the
// saturated weights give 93), at 15 m 53 + 10 x 10 = 153 kPa (293); faz at 5 m
// is 150 + 2 x 53 / 5, at 15 m 150 + 12 x 153 / 15. Both drainage settings of
// the ground's bottom give the same pressures.
TEST(BearingReport, UnderlyingLayersTakeTheEffectiveWeightBelowTheWater) {
  for (const int drains : {0, 1}) {
    CSoftSoilData d;
    MakeGround(d);
    d.m_fWaterDepth = 1.0f;
    d.m_bBaseDrains = drains;
    std::unique_ptr<CFuHeDiJi> check(CreateBearingCheck(&d, &d));
    ReportCapture book;
    ASSERT_EQ(check->WriteBearingCapacity(book.fp()), 1);
    const std::string text = book.Text();
    std::vector<float> r = RowAfter(text, "    19.75   5.00");
    ASSERT_EQ(r.size(), 6u) << text;
    EXPECT_NEAR(r[3], 53.0f, 0.05) << "drains " << drains;
    EXPECT_NEAR(r[5], 150.0f + 2.0f * 53.0f / 5.0f, 0.05);
    r = RowAfter(text, "    19.75  15.00");
    ASSERT_EQ(r.size(), 6u) << text;
    EXPECT_NEAR(r[3], 153.0f, 0.05) << "drains " << drains;
    EXPECT_NEAR(r[5], 150.0f + 12.0f * 153.0f / 15.0f, 0.05);
  }
}
