// Column sections checked against hand calculations by the concrete codes:
// symmetric and unequal bars in eccentric compression and tension, the 2002
// amplification of the eccentricity, the whole-section minimum, the circle,
// the shear with axial force, biaxial bending and the second-order moment.
//
// Materials (2010 tables): C30 fc 14.3, ft 1.43; HRB335 (2) fy 300;
// HRB400 (3) fy = fy' 360, ξb 0.518; HRB500 (5) fy 435, fy' 410;
// HPB300 (1) fyv 270; Es 2.0e5. Section 400 × 600 with as = 40 (h0 560)
// unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcore/Column2002.h"
#include "calcore/Column2010.h"
#include "calcore/Column2010Asym.h"
#include "calcore/ColumnHydro.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

class ColumnHandChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2010;
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
  }
  void TearDown() override {
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
    G_guifan = saved;
  }
  int saved = 0;
};

template <class C>
void Setup2010(C& o, int bar, int seis, int frame) {
  o.m_nJieGouTiXi2010 = 0;
  o.m_nZhuWeiZhi2010 = 0;
  o.m_bKuangJiaZhu2010 = frame;
  o.Ini(30, bar, 1, seis, 40, 1, 1);
}

std::string LaYaType(const PJ_COLUMN_OLD& o) { return o.vsWan.GetValue("Zhu.Wan.LaYaType").str(); }

// Symmetric bars, one bending direction, by the 2010 code (no η) and by the
// 2002 code (η of 7.3.10): the area of each loaded face.
TEST_F(ColumnHandChecks, SymmetricRectangle) {
  struct Case {
    int edition, bar;
    float l0, M, N;  // mm, kN·m, kN (tension positive)
    float As;
    const char* type;
    const char* hand;
  };
  const Case cases[] = {
      {2010, 3, 4000, 400, -1000, 1108, "大偏心受压",
       "ei = 400 + 20, e = 680; x = 1e6/(14.3·400) = 174.8 ≥ 2as; As = (Ne - fc b x (h0 - x/2))/(360·520)"},
      {2010, 3, 4000, 300, -200, 1346, "大偏心受压",
       "x = 35 < 2as: As = N (ei - h/2 + as)/(fy (h0 - as)) = 200e3·(1520 - 260)/(360·520)"},
      {2010, 5, 4000, 300, -200, 1114, "大偏心受压",
       "the same with HRB500: the tension bars carry the moment about A's at fy = 435, not fy' = 410 (1182)"},
      {2010, 3, 4000, 100, -3500, 1066, "小偏心受压",
       "ei = 48.6 < 0.3 h0; ξ by 6.2.17-8 = 0.8648; As = (Ne - ξ(1 - ξ/2) fc b h0²)/(360·520)"},
      {2010, 3, 4000, 20, 800, 1218, "小偏拉", "e0 = 25 ≤ h/2 - as: As = N e'/(fy (h0 - as)), e' = 285"},
      {2010, 3, 4000, 200, 300, 1485, "大偏拉", "e0 = 666.7 > 260: symmetric bars take N e'/(fy (h0 - as)), e' = 926.7"},
      {2002, 2, 4000, 400, -1000, 1443.5, "大偏心受压",
       "l0/h 6.7: ζ1 = 1, ζ2 = 1, η = 1 + 6.67²/(1400·420/560) = 1.0423; x = 174.8; fy 300"},
      {2002, 2, 7200, 400, -1000, 1698.8, "大偏心受压", "l0/h 12: η = 1 + 144/1050 = 1.1371"},
      {2002, 2, 9600, 100, -3500, 2515.8, "小偏心受压",
       "l0/h 16: ζ1 = 0.4903, ζ2 = 0.99, η = 2.0233; ηei = 98.3 < 0.3 h0; ξ = 0.8013 (ξb 0.550)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    float As = 0;
    std::string type;
    if (c.edition == 2010) {
      PJ_COLUMN_2010 o;
      Setup2010(o, c.bar, 0, 0);
      o.set_value(c.M * kNm, 0, 0, 0, c.N * kN, 400, 600, c.l0, COLUMN_RECT, 0);
      o.Dan_PianLaYa(400, 600, c.l0, o.Mx, o.N, &As);
      type = LaYaType(o);
    } else {
      G_guifan = 2002;
      PJ_COLUMN_2002 o;
      o.Ini(30, c.bar, 1, 0, 40, 1, 1);
      o.set_value(c.M * kNm, 0, 0, 0, c.N * kN, 400, 600, c.l0, COLUMN_RECT, 0);
      o.Dan_PianLaYa(400, 600, c.l0, o.Mx, o.N, &As);
      type = LaYaType(o);
      G_guifan = 2010;
    }
    EXPECT_NEAR(As, c.As, 1.0f);
    EXPECT_EQ(type, c.type);
  }
}

// Unequal bars: far-face (tension side) and near-face areas.
TEST_F(ColumnHandChecks, UnequalBarsRectangle) {
  struct Case {
    float M, N;
    float far, near;
    const char* type;
    const char* hand;
  };
  const Case cases[] = {
      {400, -1000, 1396.4, 480, "大偏心受压",
       "A's at ξb is negative: 0.002 bh = 480; αs = (Ne - fy' A's (h0 - as))/(fc b h0²) = 0.3472, x = 232.5; "
       "As = (fc b x + fy' A's - N)/fy"},
      {500, -600, 2406.7, 480, "大偏心受压", "e = 1113.3; x = 226.2 ≥ 2as"},
      {100, -3500, 480, 989.0, "小偏心受压",
       "reverse failure gives As < 0: 480; N = fc b ξ h0 + fy' A's - σs As, σs = fy (ξ - β1)/(ξb - β1): "
       "ξ = 0.9524, A's = 989"},
      {50, -4500, 1697.0, 2207.6, "小偏心受压",
       "N > fc b h: As = (N (h/2 - as - (e0 - ea)) - fc b h (h0 - h/2))/(fy' (h0 - as)) = 1697; ξ = 1.0129"},
      {20, 800, 1217.9, 1004.3, "小偏拉", "As = N e'/(fy (h0 - as)), e' = 285; A's = N e/(fy (h0 - as)), e = 235"},
      {200, 300, 1485.0, 480, "大偏拉", "A's at ξb < 0: 480; x = 10 < 2as: As = N e'/(fy (h0 - as)), e' = 926.7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    PJ_COLUMN_FDC_2010 o;
    Setup2010(o, 3, 0, 0);
    o.set_value(c.M * kNm, 0, 0, 0, c.N * kN, 400, 600, 4000, COLUMN_RECT, 0);
    float far = 0, near = 0;
    o.Dan_PianLaYa(400, 600, 4000, o.Mx, o.N, &far, &near);
    EXPECT_NEAR(std::max(far, 480.0f), c.far, 1.0f);
    EXPECT_NEAR(std::max(near, 480.0f), c.near, 1.0f);
    EXPECT_EQ(LaYaType(o), c.type);
  }
}

// A whole-section minimum above the faces' total is shared by side length,
// but a face keeps the area its bending needs: grade 1 frame column,
// HRB400, ρmin 1.05 % = 2520 mm².
TEST_F(ColumnHandChecks, WholeSectionMinimumKeepsTheDesign) {
  {
    // One-face design 704.8 > its share 2520·400/2000 = 504: the x faces keep
    // 704.8, the y faces take (2520 - 2·704.8)/2 = 555.2.
    PJ_COLUMN_2010 o;
    Setup2010(o, 3, 1, 1);
    o.set_value(300 * kNm, 0, 0, 0, -800 * kN, 400, 600, 4000, COLUMN_RECT, 0);
    o.PianLaYa();
    EXPECT_NEAR(o.As_x, 704.8f, 0.5f);
    EXPECT_NEAR(o.As_y, 555.2f, 0.5f);
    EXPECT_NEAR(2 * o.As_x + 2 * o.As_y, 2520, 0.5f);
    EXPECT_EQ(o.flags[5], 1);
  }
  {
    // Designs below their shares: the plain share by length, 504 and 756.
    PJ_COLUMN_2010 o;
    Setup2010(o, 3, 1, 1);
    o.set_value(260 * kNm, 0, 0, 0, -800 * kN, 400, 600, 4000, COLUMN_RECT, 0);
    o.PianLaYa();
    EXPECT_NEAR(o.As_x, 504, 0.5f);
    EXPECT_NEAR(o.As_y, 756, 0.5f);
  }
  {
    // Unequal bars: far face 627.7 kept, near face at its one-side minimum
    // 480 (its share 473 is less), y faces (2520 - 627.7 - 480)/2 = 706.2.
    PJ_COLUMN_FDC_2010 o;
    Setup2010(o, 3, 1, 1);
    o.set_value(280 * kNm, 0, 0, 0, -800 * kN, 400, 600, 4000, COLUMN_RECT, 0);
    o.PianLaYa();
    EXPECT_NEAR(o.As_x, 627.7f, 0.5f);
    EXPECT_NEAR(o.m_fAsX1, 480, 0.5f);
    EXPECT_NEAR(o.As_y, 706.2f, 0.5f);
    EXPECT_NEAR(o.m_fAsY1, 706.2f, 0.5f);
  }
  {
    // Biaxial with equal bars: the corner bars count once in the total, so
    // 2 Asx + 2 Asy - 4 Asj must reach 2520 after the share.
    PJ_COLUMN_SPY_2010 o;
    Setup2010(o, 3, 1, 1);
    o.m_nJiaoJinD = 25;
    o.m_fJiaoJinA = 490.87f;
    o.set_value(20 * kNm, 0, 20 * kNm, 0, -800 * kN, 400, 600, 4000, COLUMN_RECT, 0);
    o.PianLaYa();
    EXPECT_GE(2 * o.As_x + 2 * o.As_y - 4 * o.m_fJiaoJinA, 2520 - 0.5f);
    EXPECT_NEAR(o.As_y / o.As_x, 1.5f, 1e-3f);  // by side length
  }
}

// The same rule in the hydraulic edition with unequal bars: grade 1 raises
// the whole-section minimum to 0.9 % of b h0 = 2016 mm²; the far face keeps
// the area it has without the seismic minimum, the others share the rest.
TEST_F(ColumnHandChecks, HydraulicUnequalBarsKeepTheFarFace) {
  G_guifan = 2008;
  auto run = [](int seis) {
    PJ_COLUMN_FDC_SG2008 f;
    f.Ini(30, 3, 1, seis, 40, 1, 1);
    f.set_value(250 * kNm, 0, 0, 0, -800 * kN, 400, 600, 6000, COLUMN_RECT, 0);
    f.PianLaYa();
    return f;
  };
  const PJ_COLUMN_FDC_SG2008 plain = run(0), seismic = run(1);
  EXPECT_NEAR(plain.As_x, 541.7f, 0.5f);
  EXPECT_NEAR(seismic.As_x, plain.As_x, 0.5f);
  EXPECT_NEAR(seismic.AsC_x, 448, 0.5f);  // its one-side minimum, 0.2 % of b h0
  EXPECT_NEAR(seismic.As_x + seismic.AsC_x + seismic.As_y + seismic.AsC_y, 0.009f * 400 * 560, 0.5f);
  EXPECT_EQ(seismic.flags[7], 1);
}

// Circle by E.0.4 (bars in compression at fy'), and in tension by
// N ≤ 1/(1/Nu0 + e0/Mu) with Mu of the section in pure bending; r 300,
// as 40, HRB400. Hand values by bisection on the section equations.
TEST_F(ColumnHandChecks, RoundSection) {
  struct Case {
    float M, N, As;
    const char* hand;
  };
  const Case cases[] = {
      {300, -2500, 2051.8, "ei = 120 + 20; α from E.0.4-1, As from E.0.4-2 with equality"},
      {200, 300, 3250.9, "e0 = 666.7: Nu0 = fy As, Mu at N = 0"},
      {100, 800, 3438.4, "e0 = 125"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    PJ_COLUMN_2010 o;
    Setup2010(o, 3, 0, 0);
    o.set_value(c.M * kNm, 0, 0, 0, c.N * kN, 300, 0, 4000, COLUMN_ROUND, 0);
    float As = 0;
    o.Round_PianLaYa(300, 4000, o.Mx, o.N, &As);
    EXPECT_NEAR(As, c.As, 1.0f);
  }
}

// Shear of one direction with axial force (6.3.12, 6.3.14, 11.4.7), the
// constructional stirrup ratio set to 0 so that the formula shows: h0 560,
// fyv 270.
TEST_F(ColumnHandChecks, ShearWithAxialForce) {
  struct Case {
    float M, V, N;
    int seis;
    float Asv;
    int tooSmall;
    const char* hand;
  };
  const Case cases[] = {
      {300, 300, -800, 0, 0.2829f, 0, "λ = 1.786: Vc = 1.75/2.786 ft b h0 + 0.07 N = 257.2 kN"},
      {84, 400, -800, 0, 0.4214f, 0, "λ = 0.5 taken as 1: Vc = 0.875 ft b h0 + 56 kN"},
      {840, 300, -3000, 0, 0.5806f, 0, "λ = 5 taken as 3, N above 0.3 fc A = 1029.6 kN taken at it"},
      {336, 300, 300, 0, 1.1452f, 0, "tension, λ = 2: Vc = 1.75/3 ft b h0 - 0.2 N = 126.9 kN"},
      {504, 200, 800, 0, 1.3228f, 0, "tension, Vc < 0 taken as 0: V/(fyv h0)"},
      {504, 100, 100, 0, 0.7627f, 0, "tension, little shear: at least 0.36 ft b/fyv"},
      {300, 300, -800, 2, 0.5917f, 0, "seismic: γRE V = 255 kN, Vc = 1.05/2.786 ft b h0 + 0.056 N"},
      {1000, 900, -800, 0, 2.0000f, 1, "V > 0.25 βc fc b h0 = 800.8 kN: section too small"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    PJ_COLUMN_2010 o;
    Setup2010(o, 3, c.seis, 1);
    o.set_value(c.M * kNm, 0, 0, c.V * kN, c.N * kN, 400, 600, 4000, COLUMN_RECT, c.seis ? 1 : 0);
    o.rho_v_min = 0;
    o.LaYaJian_y();
    EXPECT_EQ(o.flags[1], c.tooSmall);
    if (!c.tooSmall) {
      EXPECT_NEAR(o.Asv_y, c.Asv, 0.001f);
    }
  }
}

// Biaxial compression by the reciprocal load (6.2.21): 500 × 500, HRB400,
// N 1500 kN, Mx 200, My 150 kN·m, corner bars 20 mm (314.16 mm²). With
// 749.9 mm² a face, hand Nux = 2066.6 kN (x = 289 mm, σs from 6.2.8),
// Nuy = 2406.1 kN, Nu0 = fc A + fy' As = 4202.5 kN, so Nu = 1511.7 kN ≥ N;
// with 5 % less bars Nu = 1497.5 kN < N.
TEST_F(ColumnHandChecks, BiaxialReciprocalLoad) {
  PJ_COLUMN_SPY_2010 o;
  Setup2010(o, 3, 0, 0);
  o.m_nJiaoJinD = 20;
  o.m_fJiaoJinA = 314.16f;
  o.set_value(200 * kNm, 0, 150 * kNm, 0, -1500 * kN, 500, 500, 4000, COLUMN_RECT, 0);
  o.PianLaYa();
  EXPECT_NEAR(o.As_x, 749.9f, 7.5f);
  EXPECT_NEAR(o.As_y, o.As_x, 0.5f);
  float Nux = 0, Nuy = 0;
  o.GetNu(500, 500, 4000, o.Mx, o.N, &Nux, 749.9f, 0);
  o.GetNu(500, 500, 4000, o.My, o.N, &Nuy, 749.9f, 0);
  EXPECT_NEAR(Nux, 2066.6e3f, 2e3f);
  EXPECT_NEAR(Nuy, 2406.1e3f, 2e3f);
  EXPECT_EQ(o.flags[2], 0);
}

// Second-order moment of a column end, M = Cm ηns M2 by 6.2.4 with the factor
// not below 1, also for a member stocky enough to leave it out (the code
// allows, never requires, that). C30, N 1500 kN, M2 150 kN·m.
TEST_F(ColumnHandChecks, SecondOrderMomentByEndMoments) {
  struct Case {
    float M1, h, lc, A;
    float M;  // kN·m
    const char* hand;
  };
  constexpr float kCircle = 3.1415927f * 300 * 300;
  const Case cases[] = {
      {135, 600, 4000, 240000, 168.71f,
       "M1/M2 0.9, n 0.44, lc/i 23.1 ≤ 23.2 still magnified: Cm 0.97, ηns = 1 + (4000/600)²/(1300·120/560) = 1.1595"},
      {135, 600, 4100, 240000, 169.89f,
       "lc/i 23.7 > 23.2: Cm 0.97, ηns = 1 + (4100/600)²/(1300·120/560) = 1.1676"},
      {150, 600, 3000, 240000, 163.46f, "M1/M2 1.0 > 0.9: Cm 1.0, ηns = 1 + 25/278.6 = 1.0897"},
      {75, 600, 4000, kCircle, 150,
       "circle D 600, lc 4000: Cm 0.85, ηns 1.1595, factor 0.986 taken as 1"},
      {75, 600, 4500, kCircle, 153.25f,
       "circle, lc 4500: Cm 0.85, ηns 1.2019, factor 1.0216"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    float ea = 0;
    const float M = GetZhuErJieWanJu(150 * kNm, -1500 * kN, c.M1 * kNm, 150 * kNm, 560, c.h, c.lc, c.A, ea, 30, nullptr);
    EXPECT_NEAR(M / kNm, c.M, 0.1f);
  }
}

}  // namespace
