// Section elements of the six forms, the resistance relations and the
// discharge of sections given slope by slope.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "channel/OpenChannel.h"
#include "drawkit3d/rtf.h"
#include "suite/test_support.h"

namespace {

struct SectionCase {
  const char* what;
  int kind;
  ChannelDims d;
  float A, chi, B;
};

// Elements checked against an integration of the section's outline.
TEST(ChannelSection, ElementsOfEachForm) {
  const SectionCase cases[] = {
      // the toe arcs are tangent to the slope lines, which meet the bed b apart
      {"arc toes, above the arcs", 3, {10, 3, 0, 6, 0, 0, 0, 1.5f, 0, 0, 0}, 42.7343f, 20.5848f, 19.0f},
      {"arc toes, within the arcs", 3, {10, 0.5f, 0, 6, 0, 0, 0, 1.5f, 0, 0, 0}, 4.69383f, 11.1732f, 11.0420f},
      {"arc bottom, above the arc", 4, {10, 2, 3, 0, 0, 0, 0, 1.5f, 0, 0, 0}, 7.9521f, 8.1531f, 7.000f},
      {"arc bottom, within the arc", 4, {10, 0.2f, 3, 0, 0, 0, 0, 1.5f, 0, 0, 0}, 0.21275f, 1.6424f, 1.5755f},
      {"circle below the centre", 1, {2, 0.5f}, 0.61418f, 2.0944f, 1.7321f},
      {"circle above the centre", 1, {2, 1.5f}, 2.5274f, 4.1888f, 1.7321f},
      {"circle at the centre", 1, {2, 1.0f}, 1.5708f, 3.1416f, 2.0f},
      {"parabola", 2, {10, 2, 4}, 9.4281f, 8.3738f, 7.0711f},
      {"trapezoid", 5, {25, 5, 0, 0, 0, 0, 0, 2, 2}, 175, 47.3607f, 45},
      {"compound above the berms", 0, {25, 4, 5, 8, 8, 2, 2, 2, 2, 2, 2}, 148, 58.889f, 57},
      // level with the berms: the width counts them, the perimeter does not
      {"compound at berm level", 0, {25, 3, 5, 8, 8, 2, 2, 2, 2, 2, 2}, 93, 38.416f, 53},
      {"compound below the berms", 0, {25, 1, 5, 8, 8, 2, 2, 2, 2, 2, 2}, 27, 29.472f, 29},
      {"U channel (arc bottom at m 0)", 4, {4, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, 10.2832f, 8.2832f, 4},
  };
  COpenChannelData c;
  for (const SectionCase& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_NEAR(c.SectionArea(k.kind, k.d), k.A, 2e-4f * k.A);
    EXPECT_NEAR(c.WettedPerimeter(k.kind, k.d), k.chi, 2e-4f * k.chi);
    EXPECT_NEAR(c.TopWidth(k.kind, k.d), k.B, 2e-4f * k.B);
  }
}

// dA/dy is the surface width for every form: the area integrates the width.
TEST(ChannelSection, AreaIsTheIntegralOfTheSurfaceWidth) {
  const SectionCase cases[] = {
      {"arc toes", 3, {10, 3, 0, 6, 0, 0, 0, 1.5f}, 0, 0, 0},
      {"arc bottom", 4, {10, 2.5f, 3, 0, 0, 0, 0, 1.5f}, 0, 0, 0},
      {"circle", 1, {2, 1.8f}, 0, 0, 0},
      {"parabola", 2, {10, 3, 4}, 0, 0, 0},
      {"trapezoid", 5, {3, 2, 0, 0, 0, 0, 0, 1, 2.5f}, 0, 0, 0},
      {"compound", 0, {25, 4.5f, 5, 8, 6, 2, 1, 2, 1.5f, 3, 2}, 0, 0, 0},
  };
  COpenChannelData c;
  for (const SectionCase& k : cases) {
    SCOPED_TRACE(k.what);
    const int n = 4000;
    double sum = 0;
    for (int j = 0; j < n; ++j) {
      ChannelDims d = k.d;
      d.y = k.d.y * (j + 0.5f) / n;
      sum += c.TopWidth(k.kind, d);
    }
    const double A = sum * k.d.y / n;
    EXPECT_NEAR(c.SectionArea(k.kind, k.d), A, 1e-3 * A);
  }
}

TEST(ChannelResistance, ChezyByFormulaAndZone) {
  COpenChannelData c;
  float C = 0;
  c.GetChezyRough(1, 0.025f, C);
  EXPECT_NEAR(C, 40.000f, 1e-3f);
  c.m_nChezyFormula = 3;
  c.GetChezyRough(1, 0.025f, C);
  EXPECT_NEAR(C, 68.96f, 0.01f);
  c.m_nChezyFormula = 1;
  EXPECT_NEAR(c.GetChezyExponent(1, 0.025f), 0.2217f, 1e-4f);
  EXPECT_EQ(COpenChannelData::JudgeFlowRegion(10), 0);
  EXPECT_EQ(COpenChannelData::JudgeFlowRegion(500), 1);
  EXPECT_EQ(COpenChannelData::JudgeFlowRegion(500.1f), 2);
  ASSERT_EQ(c.SolveChezy(0, 1, 150, 1e6f, 1, C), 1);
  EXPECT_NEAR(C, 81.81f, 0.05f);
  ASSERT_EQ(c.SolveChezy(1, 1, 150, 1e6f, 1, C), 1);
  EXPECT_NEAR(C, 67.81f, 0.05f);
  // no flow, no root; a root above the interval is none either
  EXPECT_EQ(c.SolveChezy(0, 1, 150, 0, 1, C), -1);
  EXPECT_EQ(c.SolveChezy(0, 1, 150, 1e30f, 1, C), -1);
}

// An assumed smooth or transitional zone takes its own equation at the
// velocity of the flow, not the rough formula and not Re 0.
TEST(ChannelResistance, AssumedZoneGivesItsOwnCoefficient) {
  COpenChannelData c;
  ChannelElements e;
  c.HydraulicElements(c.MainDims(5), e.A, e.chi, e.R, e.B, e.n);
  float rough = 0, smooth = 0, trans = 0;
  ASSERT_EQ(c.GetChezyAssumed(916.37f, e.A, e.R, e.n, rough), 1);
  EXPECT_NEAR(rough, 49.735f, 0.01f);
  c.m_nFlowRegion = 0;
  ASSERT_EQ(c.GetChezyAssumed(916.37f, e.A, e.R, e.n, smooth), 1);
  c.m_nFlowRegion = 1;
  ASSERT_EQ(c.GetChezyAssumed(916.37f, e.A, e.R, e.n, trans), 1);
  const float Re = c.GetReynolds(916.37f / e.A, e.R);
  EXPECT_NEAR(COpenChannelData::ChezyResidualSmooth(smooth, Re), 0, 0.01f);
  EXPECT_NEAR(c.ChezyResidualTransition(trans, Re, e.R), 0, 0.01f);
  EXPECT_GT(smooth, trans);
  EXPECT_NE(smooth, rough);
}

// The default trapezoid: the discharge, its zone and the other rough formulas.
TEST(ChannelResistance, DefaultTrapezoidDischarge) {
  COpenChannelData c;
  ChannelElements e;
  ASSERT_EQ(c.HydraulicElements(c.MainDims(c.m_fH0), e.A, e.chi, e.R, e.B, e.n), 1);
  EXPECT_NEAR(e.A, 175, 1e-3f);
  EXPECT_NEAR(e.chi, 47.361f, 1e-3f);
  EXPECT_NEAR(e.R, 3.6950f, 1e-4f);
  EXPECT_FLOAT_EQ(e.n, 0.025f);
  struct Case {
    int formula;
    float Q;
  };
  const Case cases[] = {{0, 916.37f}, {1, 934.32f}, {2, 957.18f}, {3, 1458.84f}};
  for (const Case& k : cases) {
    c.m_nChezyFormula = k.formula;
    float C = 0;
    c.GetChezyRough(e.R, e.n, C);
    EXPECT_NEAR(COpenChannelData::UniformDischarge(e.A, C, e.R, c.m_fSlope), k.Q, 0.02f) << k.formula;
  }
  const float X = c.GetRegionNumber(c.GetReynolds(916.37f / e.A, e.R), e.R);
  EXPECT_NEAR(X, 9323, 1);
  EXPECT_EQ(COpenChannelData::JudgeFlowRegion(X), 2);
}

TEST(ChannelResistance, EquivalentRoughnessTakesThePowerMeanOnlyAboveRatioTwo) {
  COpenChannelData c;
  c.m_fN = 0.014f;
  c.m_fN1 = c.m_fN2 = 0.030f;
  const ChannelDims d = c.MainDims(5);
  const float chiS = 5 * std::sqrt(5.0f);
  const float power = std::pow((25 * std::pow(0.014f, 1.5f) + 2 * chiS * std::pow(0.03f, 1.5f)) / (25 + 2 * chiS),
                               2.0f / 3.0f);
  EXPECT_NEAR(c.GetEquivalentRoughness(d), power, 1e-6f);
  c.m_fN1 = c.m_fN2 = 0.028f;
  EXPECT_NEAR(c.GetEquivalentRoughness(d), (25 * 0.014f + 2 * chiS * 0.028f) / (25 + 2 * chiS), 1e-6f);
  // a compound section below its berms: only the wet pieces enter, but the
  // dry upper slope's 0.05 still makes the ratio 2.5
  c.m_nSectionKind = 0;
  c.m_fN = c.m_fN1 = c.m_fN2 = 0.02f;
  c.m_fN3 = 0.05f;
  const ChannelDims low = c.MainDims(1);
  EXPECT_NEAR(c.GetEquivalentRoughness(low), 0.02f, 1e-6f);
}

struct ZoneCase {
  const char* what;
  float depth;
  int method;
  float Q;
};

TEST(CompoundSection, DischargeOfTheDefaultZones) {
  CCompoundSection s;
  s.SetCalcParams(0, 2, 5, 0.001f, 1.8f, 1.011f);
  s.CalcGeometry();
  EXPECT_NEAR(s.m_fTotalArea, 150, 1e-3f);
  EXPECT_NEAR(s.m_fTotalPerimeter, 39.142f, 1e-3f);
  s.SetCalcParams(0, 2, 15, 0.001f, 1.8f, 1.011f);
  s.CalcGeometry();
  EXPECT_NEAR(s.m_fTotalArea, 925, 1e-2f);
  EXPECT_NEAR(s.m_fTotalPerimeter, 135.645f, 1e-3f);
  // banks half wet, berms fully under water
  EXPECT_NEAR(s.m_arZones[0].m_fArea, 25, 1e-4f);
  EXPECT_NEAR(s.m_arZones[0].m_fPerimeter, 11.180f, 1e-3f);
  EXPECT_NEAR(s.m_arZones[0].m_fWidth, 10, 1e-4f);
  EXPECT_NEAR(s.m_arZones[1].m_fArea, 150, 1e-3f);
  EXPECT_NEAR(s.m_arZones[1].m_fPerimeter, 30, 1e-4f);
  EXPECT_NEAR(s.m_arZones[6].m_fPerimeter, 11.180f, 1e-3f);

  const ZoneCase cases[] = {
      {"whole, h 5", 5, 0, 1437.10f},   {"zones, h 5", 5, 1, 1572.95f},   {"roughness, h 5", 5, 2, 1437.10f},
      {"whole, h 15", 15, 0, 8810.5f},  {"zones, h 15", 15, 1, 13915.1f}, {"roughness, h 15", 15, 2, 12997.1f},
  };
  for (const ZoneCase& k : cases) {
    SCOPED_TRACE(k.what);
    CCompoundSection z;
    z.SetCalcParams(k.method, 2, k.depth, 0.003f, 1.8f, 1.011f);
    z.CalcGeometry();
    ASSERT_EQ(z.CalcDischarge(), 1);
    EXPECT_NEAR(z.m_fTotalQ, k.Q, 2e-4f * k.Q);
    EXPECT_EQ(z.m_bOK, 1);
  }
}

// Water level with a berm leaves it dry; zones rebuilt from the compound
// fields give the compound form's elements.
TEST(CompoundSection, BermLevelAndRebuiltZones) {
  CCompoundSection s;
  s.SetCalcParams(1, 2, 10, 0.001f, 1.8f, 1.011f);
  s.CalcGeometry();
  EXPECT_EQ(s.m_arZones[1].m_fArea, 0);
  EXPECT_EQ(s.m_arZones[1].m_fPerimeter, 0);
  EXPECT_EQ(s.m_nPointCount, 8);
  EXPECT_EQ(s.m_nBottomCount, 2);

  COpenChannelData c;
  c.m_nSectionKind = 0;
  c.RebuildSectionZones();
  c.m_pSection->SetCalcParams(0, 2, 4, 0.003f, 1.8f, 1.011f);
  c.m_pSection->CalcGeometry();
  EXPECT_NEAR(c.m_pSection->m_fTotalArea, 148, 1e-3f);
  EXPECT_NEAR(c.m_pSection->m_fTotalPerimeter, 58.889f, 1e-3f);
  EXPECT_NEAR(c.m_pSection->m_fTotalArea, c.SectionArea(c.MainDims(4)), 1e-3f);
  EXPECT_NEAR(c.m_pSection->m_fTotalPerimeter, c.WettedPerimeter(c.MainDims(4)), 1e-3f);
}

// Groups of equal roughness: neighbours join, a different value starts a group.
TEST(CompoundSection, RoughnessGroupsAndTheirTable) {
  suite_test::TempDir dir;
  CCompoundSection s;
  s.m_arDepthStep = {2, -2};
  s.m_arSlope = {1, -1};
  s.m_arWidth = {10};
  s.m_arRoughness = {0.025f, 0.025f, 0.014f};
  s.SetCalcParams(2, 2, 1.5f, 0.001f, 1.8f, 1.011f);
  s.CalcGeometry();
  FILE* fp = std::fopen(dir.File("t.txt").c_str(), "w");
  s.m_pFile = fp;
  ASSERT_EQ(s.CalcDischarge(), 1);
  std::fclose(fp);
  const std::string text = suite_test::ReadFile(dir.File("t.txt"));
  EXPECT_NE(text.find("    0.0250"), std::string::npos);
  EXPECT_NE(text.find("    0.0140"), std::string::npos);
  // the total is a coloured line
  EXPECT_NE(text.find("%%%[VarnothScript%%%TextStyle="), std::string::npos);
  // the sum of the two groups' own discharges
  CUniformFlow a, b;
  const CSectionZone& z0 = s.m_arZones[0];
  const CSectionZone& z1 = s.m_arZones[1];
  const CSectionZone& z2 = s.m_arZones[2];
  a.SetValue(2, z0.m_fArea + z1.m_fArea, z0.m_fPerimeter + z1.m_fPerimeter, 0.025f, 1.8f, 0, 1.011f, 0.001f);
  a.JiSuanQ();
  b.SetValue(2, z2.m_fArea, z2.m_fPerimeter, 0.014f, 1.8f, 0, 1.011f, 0.001f);
  b.JiSuanQ();
  EXPECT_NEAR(s.m_fTotalQ, a.m_fQ + b.m_fQ, 1e-3f);
  char total[32];
  std::snprintf(total, sizeof total, "%.3f(m3/s)", s.m_fTotalQ);
  EXPECT_NE(text.find(total), std::string::npos);
}


// A book that keeps what is written into it, call by call.
class RecordedBook : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[2048];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    calls.emplace_back(buf);
    return 1;
  }
  std::string All() const {
    std::string t;
    for (const std::string& c : calls) t += c;
    return t;
  }
  std::vector<std::string> calls;
};

struct BookCase {
  const char* what;
  int method;
  int formula;
  std::vector<std::string> inBook;  // in this order
  std::vector<std::string> notInBook;
};

// Each method writes its table into the calculation book too: the whole
// section with how C and Q were found, the zones row by row, the roughness
// groups with their own header and the total only.
TEST(CompoundSection, TablesGoIntoTheBook) {
  const BookCase cases[] = {
      {"whole, Manning", 0, 2,
       {"    渠道的过水断面面积：150.000(m2)\n", "    渠道断面的湿周：39.142(m)\n", "    渠道断面的水力半径：3.832(m)\n",
        "    当量粗糙系数为： ", "    谢才系数：C = 1/n*R^1/6~", "    流量：Q = ACsqrt(Ri) = "},
       {"雷诺数", "    谢才系数为：", "    流量为："}},
      {"whole, smooth", 0, 0, {"    当量粗糙系数为： ", "    计算谢才系数时的雷诺数为： ", "    谢才系数：二分法解方程"}, {}},
      {"zones, Manning", 1, 2,
       {"    区号      过水面积      湿周        水力半径      谢才系数      流量 \n"
        "               (m2)         (m)          (m)                     (m3/s)\n",
        "     3", "     4", "     5", "\n", "    总流量为：Q = "},
       {"雷诺数", "     1 ", "(m3/s)。"}},
      {"zones, transition", 1, 1,
       {"    区号      过水面积      湿周        水力半径    雷诺数        谢才系数      流量 \n"
        "               (m2)         (m)          (m)                                 (m3/s)\n"},
       {}},
      {"roughness, Manning", 2, 2,
       {"    糙率        过水面积      湿周        水力半径      谢才系数      流量 \n"
        "                 (m2)         (m)          (m)                     (m3/s)\n",
        "\n", "    总流量为："},
       {"0.0140", "Q = "}},
      {"roughness, smooth", 2, 0,
       {"      糙率        过水面积      湿周        水力半径    雷诺数        谢才系数      流量 \n"
        "                   (m2)         (m)          (m)                                 (m3/s)\n"},
       {}},
  };
  for (const BookCase& k : cases) {
    SCOPED_TRACE(k.what);
    CCompoundSection s;
    RecordedBook book;
    s.m_pRtf = &book;
    s.SetCalcParams(k.method, k.formula, 5, 0.003f, 1.8f, 1.011f);
    s.CalcGeometry();
    // the smooth and transition formulas need a discharge to start from
    s.m_fTotalQ = 1400;
    for (CSectionZone& z : s.m_arZones) z.m_fQ = 200;
    for (float& q : s.m_fGroupQ) q = 500;
    ASSERT_EQ(s.CalcDischarge(), 1);
    const std::string all = book.All();
    size_t at = 0;
    for (const std::string& line : k.inBook) {
      const size_t found = all.find(line, at);
      EXPECT_NE(found, std::string::npos) << line;
      if (found != std::string::npos) at = found + line.size();
    }
    for (const std::string& line : k.notInBook) EXPECT_EQ(all.find(line), std::string::npos) << line;
    // the total the book shows is the section's discharge
    char total[64];
    if (k.method == 1)
      std::snprintf(total, sizeof total, "    总流量为：Q = %.3f(m^3~/s)。\n", s.m_fTotalQ);
    else if (k.method == 2)
      std::snprintf(total, sizeof total, "    总流量为：%.3f(m3/s)\n", s.m_fTotalQ);
    else
      std::snprintf(total, sizeof total, " = %.5f(m^3~/s)\n", s.m_fTotalQ);
    EXPECT_NE(all.find(total), std::string::npos) << total;
  }
  // the book travels with the section's copy
  CCompoundSection from, to;
  RecordedBook book;
  from.m_pRtf = &book;
  to.CopyFrom(from);
  EXPECT_EQ(to.m_pRtf, &book);
}

}  // namespace
