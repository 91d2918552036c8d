// 1989 column designs (GBJ 10-89). Expected values were worked by hand (in
// double precision) from the code's formulas; materials C30 (fc 15, fcm
// 16.5) and grade II bars (fy 310, Es 2.0e5), cover 40 mm unless stated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calcore/Column.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kN = 1e3f;   // kN -> N
constexpr float kNm = 1e6f;  // kN*m -> N*mm

class Column89 : public ::testing::Test {
 protected:
  void SetUp() override {
    G_guifan = 89;
    ClearMessageLog();
  }
  // Design to three significant figures.
  static void ExpectSig3(float expected, float actual) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-3f); }
  static bool Logged(const char* text) {
    for (const JsMessage& m : MessageLog())
      if (std::strstr(static_cast<const char*>(m.text), text)) return true;
    return false;
  }
  template <class C>
  static void Setup(C& c, int seis = 0, int minPJ = 1) {
    c.Ini(30, 2, 1, seis, 40, 1, minPJ);
  }
};

TEST_F(Column89, SetUpDerivesBalancedDepthAndLimitsBySeismicGrade) {
  PJ_COLUMN_OLD c;
  Setup(c);
  EXPECT_NEAR(c.xib, 0.5443f, 1e-4f);  // 0.8 / (1 + 310 / 660)
  EXPECT_FLOAT_EQ(c.rho_max, 0.05f);
  EXPECT_FLOAT_EQ(c.n_max, 0.95f);
  EXPECT_FLOAT_EQ(c.rho_min, 0.004f);

  c.Ini(30, 2, 1, 1, 40, 1, 1);
  EXPECT_FLOAT_EQ(c.rho_min, 0.008f);
  EXPECT_FLOAT_EQ(c.rho_min_axial, 0.008f);
  EXPECT_FLOAT_EQ(c.rho_max, 0.04f);
  EXPECT_FLOAT_EQ(c.n_max, 0.7f);

  c.Ini(30, 2, 1, 5, 40, 1, 1);  // no such grade: reported, designed as grade 0
  EXPECT_TRUE(Logged("配筋计算时抗震等级错 !"));
  EXPECT_EQ(c.iSeisGrade, 0);
  EXPECT_FLOAT_EQ(c.n_max, 0.95f);

  c.Ini(30, 2, 1, 0, 40, 1, 0);
  EXPECT_EQ(c.rho_min + c.rho_min_axial + c.rho_min_side + c.rho_min_t + c.rho_v_min, 0.0f);
}

TEST_F(Column89, SeismicFactorsFollowTheCompressionRatio) {
  PJ_COLUMN_OLD c;
  Setup(c, 2);
  // n = 240 kN / (15 * 160000) = 0.1 < 0.15
  c.set_value(100 * kNm, 0, 0, 0, -240 * kN, 400, 400, 4000, COLUMN_RECT, 1);
  EXPECT_FLOAT_EQ(c.gamma_RE, 0.75f);
  EXPECT_FLOAT_EQ(c.Mx, 75 * kNm);
  // exactly 0.15 is not below 0.15
  c.set_value(100 * kNm, 0, 0, 0, -360 * kN, 400, 400, 4000, COLUMN_RECT, 1);
  EXPECT_FLOAT_EQ(c.gamma_RE, 0.8f);
  // tension uses the tension factor
  c.set_value(100 * kNm, 0, 0, 0, 100 * kN, 400, 400, 4000, COLUMN_RECT, 1);
  EXPECT_FLOAT_EQ(c.N, 85 * kN);
  // a seismic combination without a seismic grade is an ordinary one
  PJ_COLUMN_OLD d;
  Setup(d);
  d.set_value(100 * kNm, 0, 0, 0, -240 * kN, 400, 400, 4000, COLUMN_RECT, 1);
  EXPECT_EQ(d.bSeismic, 0);
  EXPECT_FLOAT_EQ(d.Mx, 100 * kNm);
}

TEST_F(Column89, CompressionRatioFlagOnlyFromZhouYaBi) {
  PJ_COLUMN_OLD c;
  Setup(c, 1);
  c.set_value(0, 0, 0, 0, -2000 * kN, 400, 400, 4000, COLUMN_RECT, 0);
  EXPECT_EQ(c.flags[0], 0);
  EXPECT_EQ(c.n, 0.0f);
  c.ZhouYaBi();
  EXPECT_NEAR(c.n, 0.833f, 1e-3f);  // 2000 kN / (15 * 400 * 400)
  EXPECT_EQ(c.flags[0], 1);
  EXPECT_EQ(c.if_CJCX(), 1);
  EXPECT_FLOAT_EQ(c.rho_v_min, 0.016f);  // grade 1, n > 0.6
}

// One row per design: the case, the clause of GBJ 10-89 it exercises, the
// expected bar areas.
struct DesignCase {
  const char* name;
  const char* clause;
  float Mx, My, N;  // kN*m, kN*m, kN (tension positive)
  float b, h, l0;
  float As_x, As_y;  // expected one-face areas, mm2
  int flag;          // a flag expected set, or -1
};

const DesignCase kDesigns[] = {
    // e0 300, eta 1.133, e 600, Nb 2012 kN > N: x = N/(fcm b) = 151.5 mm;
    // the y faces take the side minimum 0.2 % of 400*600.
    {"large eccentricity", "7.3.4, 7.3.10", 300, 0, -1000, 400, 600, 6000, 718, 480, 4},
    // e0 33.3, ea 16.2, eta 1.485, e 333.5, N > Nb: xi = 0.779 gives 101 mm2,
    // below the side minimum 480.
    {"small eccentricity", "7.3.4, 7.3.10", 100, 0, -3000, 400, 600, 6000, 480, 480, 3},
    // both moments below 1 N*mm: axial; lambda 15, phi 0.895,
    // As = (N/phi - fc A)/fy = 3071, split by b/(b+h) = 0.5
    {"axial with stability factor", "7.3.1", 0.0000005f, 0.0000005f, -3000, 400, 400, 6000, 767.7f, 767.7f, -1},
};

TEST_F(Column89, RectangularDesignTable) {
  for (const DesignCase& t : kDesigns) {
    SCOPED_TRACE(std::string(t.name) + " (GBJ 10-89 " + t.clause + ")");
    PJ_COLUMN_OLD c;
    Setup(c);
    c.set_value(t.Mx * kNm, 0, t.My * kNm, 0, t.N * kN, t.b, t.h, t.l0, COLUMN_RECT, 0);
    c.PianLaYa();
    ExpectSig3(t.As_x, c.As_x);
    ExpectSig3(t.As_y, c.As_y);
    if (t.flag >= 0) {
      EXPECT_EQ(c.flags[t.flag], 1);
    }
  }
}

TEST_F(Column89, OneDirectionSolversBeforeMinimums) {
  PJ_COLUMN_OLD c;
  Setup(c);
  c.set_value(100 * kNm, 0, 0, 0, -3000 * kN, 400, 600, 6000, COLUMN_RECT, 0);
  float As = 0;
  c.Dan_PianLaYa(400, 600, 6000, 100 * kNm, -3000 * kN, &As);
  ExpectSig3(101, As);  // small eccentricity, hand-worked

  // N = 0 is tension with N = 1: As = (h/2 - as + M)/(fy (h0 - as)), and
  // 310 stays 310.
  c.Dan_PianLaYa(400, 600, 6000, 100, 0, &As);
  EXPECT_NEAR(As, (300 - 40 + 100) / (310.0f * 520), 1e-6f);
}

TEST_F(Column89, AxialDesign) {
  PJ_COLUMN_OLD c;
  Setup(c);
  c.set_value(0, 0, 0, 0, -3000 * kN, 400, 400, 6000, COLUMN_RECT, 0);
  c.ZhouLaYa();
  ExpectSig3(3071, c.As_all);  // 1.92 % < 3 %: fy in the denominator
  EXPECT_EQ(c.if_CJCX() + c.if_GZPJ(), 0);
  EXPECT_NEAR(std::stof(std::string(static_cast<const char*>(c.vsWan["Zhu.Wan.Fai"]))), 0.895f, 0.006f);

  // tension: As = N / fy with fy not above 310
  c.set_value(0, 0, 0, 0, 620 * kN, 400, 400, 6000, COLUMN_RECT, 0);
  c.ZhouLaYa();
  ExpectSig3(2000, c.As_all);

  // beyond the table (l0/b = 60): reported, still designed
  c.set_value(0, 0, 0, 0, -300 * kN, 400, 400, 24000, COLUMN_RECT, 0);
  c.ZhouLaYa();
  EXPECT_TRUE(Logged("长细比超出范围!"));
  EXPECT_STREQ(c.vsWan["Zhu.Wan.bChaoChangXiBi"], "1");
  EXPECT_EQ(c.flags[3], 1);  // the minimum governs
}

TEST_F(Column89, MinimumSwitchOffRaisesNoMinimumFlags) {
  PJ_COLUMN_OLD c;
  Setup(c, 0, 0);
  c.set_value(0.5f, 0, 0.5f, 0, -100 * kN, 400, 600, 3000, COLUMN_RECT, 0);
  c.PianLaYa();
  EXPECT_EQ(c.if_GZPJ(), 0);
  EXPECT_EQ(c.As_x, 0.0f);
}

TEST_F(Column89, CircularEccentricDesign) {
  PJ_COLUMN_OLD c;
  Setup(c);
  // r 300, l0/d 7 (eta 1), e0 200: the smallest bar area whose capacity at
  // this eccentricity reaches 2000 kN, worked by bisection from the circular
  // section equilibrium (GBJ 10-89 7.3.8): 2334 mm2.
  c.set_value(400 * kNm, 0, 0, 0, -2000 * kN, 300, 0, 4200, COLUMN_ROUND, 0);
  c.PianLaYa();
  ExpectSig3(2334, c.As_all);
  EXPECT_EQ(c.if_GZPJ(), 0);

  // a light load: the minimum area carries it and is reported as governing
  c.set_value(10 * kNm, 0, 0, 0, -200 * kN, 300, 0, 4200, COLUMN_ROUND, 0);
  c.PianLaYa();
  ExpectSig3(3.1415927f * 300 * 300 * 0.004f, c.As_all);
  EXPECT_EQ(c.flags[3], 1);
}

TEST_F(Column89, CircularSectionWithoutMinimumsStillFindsTheBars) {
  // A start of zero must grow to the real area instead of ending at 0 with
  // "minimum governs".
  PJ_COLUMN_OLD c;
  Setup(c, 0, 0);
  c.set_value(400 * kNm, 0, 0, 0, -2000 * kN, 300, 0, 4200, COLUMN_ROUND, 0);
  c.PianLaYa();
  ExpectSig3(2334, c.As_all);
  EXPECT_EQ(c.flags[3], 0);
}

TEST_F(Column89, CircularEquilibriumFunctions) {
  Round_SetData(1000, 16.5f, 310, 300, 2000, nullptr);
  EXPECT_NEAR(Round_N_Residual(0), 1000 + 1.25f * 310 * 2000, 1e-2f);
  // with k1*k2 = 1 the function is the moment capacity itself; pure bending
  // r 300, as 40, fc 14.3, fy 300, As 2000: alpha 0.2382, Mu 147.3 kN*m
  const float Mu = Round_Fun(2000, 0.2382f, 300, 40, 1, 1, 14.3f, 300, nullptr);
  EXPECT_NEAR(Mu / kNm, 147.3f, 0.3f);
}

TEST_F(Column89, ShearOfOneDirection) {
  PJ_COLUMN_OLD c;
  Setup(c);
  // 400x600, l0 3000, V 500 kN over the depth h: h0 560, lambda 2.68;
  // Vc = 0.2/4.18 * 15*400*560 + 0.07*500 kN = 195.8 kN;
  // Asv = (V - Vc)/(1.25 fyv h0) = 2.07 mm2/mm (fyv 210)
  c.set_value(0, 0, 0, 500 * kN, -500 * kN, 400, 600, 3000, COLUMN_RECT, 0);
  c.LaYaJian_y();
  ExpectSig3(2.069f, c.Asv_y);
  EXPECT_EQ(c.if_CJCX() + c.if_GZPJ(), 0);
  // a light shear: the confined-zone minimum 400*0.004*600/(340+540)
  c.set_value(0, 0, 0, 100 * kN, -500 * kN, 400, 600, 3000, COLUMN_RECT, 0);
  c.LaYaJian_y();
  ExpectSig3(1.091f, c.Asv_y);
  EXPECT_EQ(c.flags[3], 1);
  // far too small a section: flag 1 with its message, the design goes on
  c.set_value(0, 0, 0, 1500 * kN, -500 * kN, 400, 600, 3000, COLUMN_RECT, 0);
  c.LaYaJian_y();
  EXPECT_EQ(c.flags[1], 1);
  EXPECT_NE(std::strstr(c.msg[1], "Y向抗剪截面不足"), nullptr);
  // the x direction clears the flags of the y direction
  c.LaYaJian_x();
  EXPECT_EQ(c.flags[1], 0);
}

TEST_F(Column89, BadInputIsReportedAndReplaced) {
  PJ_COLUMN_OLD c;
  c.Ini(99, 9, 9, 0, 0, 1, 1);
  EXPECT_TRUE(Logged("配筋计算时 as 错 !"));
  EXPECT_TRUE(Logged("配筋计算时混凝土强度等级错误!"));
  EXPECT_TRUE(Logged("配筋计算时钢筋强度等级错误!"));
  EXPECT_FLOAT_EQ(c.as, 35);
  EXPECT_FLOAT_EQ(c.fc, 10);
  EXPECT_FLOAT_EQ(c.fy, 310);
  // the zero section is replaced before the ratio is formed from it
  Setup(c);
  c.set_value(0, 0, 0, 0, -100 * kN, 0, 0, 0, COLUMN_RECT, 0);
  EXPECT_TRUE(Logged("柱配筋时截面尺寸错误 !"));
  EXPECT_TRUE(Logged("柱计算长度错误 !"));
  EXPECT_FLOAT_EQ(c.b, 500);
  // no length: the load case is refused and nothing is designed for it
  c.PianLaYa();
  c.LaYaJian_y();
  EXPECT_FLOAT_EQ(c.l0, 0);
  EXPECT_EQ(c.As_x + c.As_y + c.As_all + c.Asv_y, 0);
  EXPECT_EQ(c.if_GZPJ(), 0);
}

TEST_F(Column89, MessageWritersOrderAndGroups) {
  PJ_COLUMN_OLD c;
  Setup(c, 1);
  c.set_value(0, 0, 0, 0, -2000 * kN, 400, 400, 4000, COLUMN_RECT, 0);
  c.ZhouYaBi();
  std::strcpy(c.msg[3], "minimum three\n");
  c.flags[3] = 1;
  std::strcpy(c.msg[8], "minimum eight\n");
  c.flags[8] = 1;
  std::strcpy(c.msg[4], "not set\n");
  char buffer[4096] = {};
  FILE* f = fmemopen(buffer, sizeof buffer, "w");
  c.Out_Message(f);
  std::fclose(f);
  const std::string out(buffer);
  // the over-limit text goes out as a red text block (in GBK)
  const size_t ratio = out.find("TextStyle=");
  const size_t three = out.find("minimum three");
  ASSERT_NE(ratio, std::string::npos);
  ASSERT_NE(three, std::string::npos);
  EXPECT_LT(ratio, three);
  EXPECT_LT(three, out.find("minimum eight"));
  EXPECT_EQ(out.find("not set"), std::string::npos);
}

// A whole-section minimum larger than the faces' designs (here a caller's
// 1.2 %, 2880 mm2 on 400x600) is shared by side length, but the face the
// moment puts in tension keeps what its bending needs: a plain share would
// give it 2880*0.4/2 = 576 mm2, below its design.
TEST_F(Column89, WholeSectionMinimumKeepsTheTensionFaceDesign) {
  struct Row {
    const char* name;
    bool unequal;
    float design;  // tension face before the minimum (hand-worked above)
  };
  const Row rows[] = {{"equal bars", false, 718}, {"unequal bars", true, 789}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PJ_COLUMN_FDC_OLD fdc;
    PJ_COLUMN_OLD sym;
    PJ_COLUMN_OLD& c = r.unequal ? static_cast<PJ_COLUMN_OLD&>(fdc) : sym;
    Setup(c);
    c.set_value(300 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 6000, COLUMN_RECT, 0);
    c.rho_min = 0.012f;
    c.PianLaYa();
    const float total = r.unequal ? c.As_x + fdc.AsC_x + c.As_y + fdc.AsC_y : 2 * (c.As_x + c.As_y);
    EXPECT_NEAR(total, 2880, 1);
    ExpectSig3(r.design, c.As_x);
    EXPECT_GE(c.As_y, 480);
    EXPECT_EQ(c.flags[r.unequal ? 7 : 5], 1);
  }
}

// ---------------------------------------------------------------- variants

TEST_F(Column89, AsymmetricBarsLargeEccentricity) {
  // GBJ 10-89 7.3.4 with unequal bars: the compressed face at the side
  // minimum (480), x = 166 mm > 2as, tension face 789 mm2.
  PJ_COLUMN_FDC_OLD c;
  Setup(c);
  c.set_value(300 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 6000, COLUMN_RECT, 0);
  c.PianLaYa();
  ExpectSig3(789, c.As_x);
  ExpectSig3(480, c.AsC_x);
  EXPECT_EQ(c.flags[4], 1);  // compressed face at the minimum
  // the symmetric design of the same column needs more steel in total
  PJ_COLUMN_OLD s;
  Setup(s);
  s.set_value(300 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  EXPECT_GT(2 * s.As_x, c.As_x + c.AsC_x);
}

TEST_F(Column89, BiaxialTensionSplitsTheTotalByMoment) {
  // small biaxial tension: At = N (1 + sqrt(4ey^2/(h-2as)^2 + 4ex^2/(b-2as)^2))
  // / fy = 2064 mm2, shared 2:1 by the moments.
  PJ_COLUMN_SPY_OLD c;
  Setup(c);
  c.set_value(20 * kNm, 0, 10 * kNm, 0, 500 * kN, 400, 400, 4000, COLUMN_RECT, 0);
  c.PianLaYa();
  ExpectSig3(2064, c.As_all);
  ExpectSig3(688, c.As_x);
  ExpectSig3(344, c.As_y);
}

TEST_F(Column89, BiaxialCompressionMeetsTheReciprocalLoad) {
  PJ_COLUMN_SPY_OLD c;
  Setup(c);
  const float Nd = -2500 * kN;
  c.set_value(150 * kNm, 0, 100 * kNm, 0, Nd, 400, 500, 4000, COLUMN_RECT, 0);
  c.PianLaYa();
  auto capacity = [&](float Asx, float Asy) {
    float Nux = 0, Nuy = 0;
    c.Dan_PianYa_Nu(400, 500, 4000, 150 * kNm, Nd, &Nux, Asx, Asy);
    c.Dan_PianYa_Nu(500, 400, 4000, 100 * kNm, Nd, &Nuy, Asy, Asx);
    const float A = 400.0f * 500, S = 2 * (Asx + Asy);
    // The concrete is taken net of the bars only above 3 % of them.
    const float Nu0 = (S > 0.03f * A ? A - S : A) * 15 + S * 310;
    return 1 / (1 / Nux + 1 / Nuy - 1 / Nu0);
  };
  EXPECT_GE(capacity(c.As_x, c.As_y), std::fabs(Nd) - 1);
  // one 1 % step less would not carry the load
  EXPECT_LT(capacity(c.As_x / 1.01f, c.As_y / 1.01f), std::fabs(Nd) - 1);
}

TEST_F(Column89, AsymmetricBiaxialTensionIsRefusedVisibly) {
  PJ_COLUMN_SPY_FDC_OLD c;
  Setup(c);
  c.set_value(20 * kNm, 0, 10 * kNm, 0, 500 * kN, 400, 400, 4000, COLUMN_RECT, 0);
  c.PianLaYa();
  EXPECT_TRUE(Logged("矩形截面非对称配筋双偏拉计算 错 !"));
  EXPECT_EQ(c.As_x + c.As_y + c.AsC_x + c.AsC_y, 0.0f);
  // no minimum bars pass for a design; the refusal is a limit finding
  EXPECT_EQ(c.if_GZPJ(), 0);
  EXPECT_EQ(c.flags[2], 1);
}

TEST_F(Column89, AsymmetricBiaxialTotalsCountTheCompressedFaces) {
  // Seismic grade 1: total minimum 0.8 % of 400x400 = 1280, side 320. Heavy
  // compression leaves the tension faces at the side minimum while the
  // compressed faces carry the load: the total is met by all four faces.
  PJ_COLUMN_SPY_FDC_OLD c;
  Setup(c, 1);
  c.set_value(60 * kNm, 0, 40 * kNm, 0, -2600 * kN, 400, 400, 3000, COLUMN_RECT, 0);
  c.PianLaYa();
  const float four = c.As_x + c.AsC_x + c.As_y + c.AsC_y;
  ASSERT_GT(four, 0.008f * 160000);
  EXPECT_EQ(c.flags[5], 0);
  EXPECT_GE(c.AsC_x, c.As_x);
}

TEST_F(Column89, ISectionWithFlangesOfWebWidthIsTheRectangle) {
  PJ_COLUMN_I_OLD c;
  Setup(c);
  c.set_value(300 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 400, 100, 400, 100, 6000, COLUMN_RECT, 0);
  c.PianLaYa();
  ExpectSig3(718, c.As_x);
  // a moment of exactly 0 is the axial case
  c.set_value(0, 0, 0, 0, -3000 * kN, 400, 400, 400, 100, 400, 100, 6000, COLUMN_RECT, 0);
  c.PianLaYa();
  EXPECT_EQ(c.flags[4] + c.flags[3], 0);
}

// A T-section (no tensioned flange) loaded beyond every small-eccentricity
// zone has no solution: that is a bending limit finding, not a design that
// needs only the axial or minimum bars.
TEST_F(Column89, ISectionUnsolvedSmallEccentricityRaisesTheLimitFlag) {
  PJ_COLUMN_I_OLD c;
  Setup(c);
  c.set_value(10 * kNm, 0, 0, 0, -3000 * kN, 200, 600, 200, 0, 500, 120, 3000, COLUMN_RECT, 0);
  c.PianLaYa();
  EXPECT_TRUE(Logged("工字形对称配筋小偏心受压异常(方程无解) !"));
  EXPECT_EQ(c.flags[2], 1);
  EXPECT_TRUE(c.if_CJCX());
  EXPECT_NE(std::strstr(c.msg[2], "方程无解"), nullptr);
}

TEST_F(Column89, AsymmetricISectionAxialSurplusGoesHalfToEachFace) {
  PJ_COLUMN_I_FDC_OLD c;
  Setup(c);
  c.set_value(0, 0, 0, 0, -3000 * kN, 200, 600, 500, 120, 500, 120, 4000, COLUMN_RECT, 0);
  c.PianLaYa();
  EXPECT_FLOAT_EQ(c.As_x, c.AsC_x);
  // a flanged large-eccentricity case gives a larger tension face
  c.set_value(400 * kNm, 0, 0, 0, -800 * kN, 200, 800, 500, 120, 500, 120, 4000, COLUMN_RECT, 0);
  c.PianLaYa();
  EXPECT_GT(c.As_x, c.AsC_x);
  EXPECT_GT(c.As_x, 0.0f);
}

// Raising the faces to the whole-section minimum never takes bars from the
// tensioned face below what its moment needs: half the minimum each, a face
// whose design exceeds the half keeping its design (as the other editions'
// I-sections do).
TEST_F(Column89, AsymmetricISectionMinimumKeepsTheTensionFaceDesign) {
  PJ_COLUMN_I_FDC_OLD c;
  Setup(c, 1);  // seismic grade 1: whole-section minimum 0.8 %
  c.set_value(250 * kNm, 0, 0, 0, -100 * kN, 200, 800, 500, 120, 500, 120, 4000, COLUMN_RECT, 0);
  float F = 0, FC = 0;
  c.Dan_PianLaYa_I_FDC(c.b, c.h, c.l0, c.Mx, c.N, &F, &FC);
  const float A = c.SectionArea();
  const float half = c.rho_min * A / 2;
  ASSERT_GT(F, half);                 // the design alone exceeds half the minimum
  ASSERT_LT(F + FC, c.rho_min * A);  // but the pair falls short of the minimum
  c.PianLaYa();
  EXPECT_FLOAT_EQ(c.As_x, F);
  EXPECT_FLOAT_EQ(c.AsC_x, half);
  EXPECT_GE(c.As_x + c.AsC_x, c.rho_min * A);
  EXPECT_EQ(c.flags[3], 1);
  EXPECT_NE(std::strstr(c.msg[3], "全部纵筋小于构造配筋"), nullptr);
}

}  // namespace
