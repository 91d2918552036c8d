// Equilibrium round trips of the column designs that the other round trips
// do not reach: unequal bars and I-sections under the hydraulic editions,
// the circle under 2010 across its compressed-angle ranges, the heavily
// loaded circle of every edition, the symmetric
// small-eccentricity depth of 2002 and 2010, and the biaxial designs of
// 2002 and 2010 checked against a capacity computed here from the
// section alone (not with the design object's own capacity routine), and
// that routine itself, of 1989, 2002 and 2010, against the same capacity.
//
// A chosen state (depth, bars) gives the forces it carries; the design,
// given those forces, must return the chosen bars (or, for biaxial bending,
// bars whose capacity carries the load without gross excess).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calcore/Column2002Asym.h"
#include "calcore/Column2010Asym.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/ColumnHydro.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kCover = 40;

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

struct Boxes {
  Boxes() {
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.push_back(text.str());
      return IDOK;
    });
  }
  ~Boxes() { SetMessageBoxHandler(previous); }
  MessageBoxHandler previous;
  std::vector<std::string> texts;
};

// Factor by which the hydraulic editions multiply the given forces (static
// case, structure grade 1 under 2008).
double ForceFactor(int edition) { return edition == 96 ? 1.2 : edition == 2008 ? 1.35 : 1.0; }

// ------------------------------------------------- hydraulic unequal bars and I-sections

// 400 x 600, C30, grade-2 bars, cover 40; the balanced depth, both bar
// groups well above their minimum.
TEST(HydraulicRoundTrip, UnequalBarsAtTheBalancedDepth) {
  for (int edition : {96, 2008}) {
    SCOPED_TRACE(edition);
    Edition ed(edition);
    Boxes boxes;
    PJ_COLUMN_FDC c;
    c.Ini(30, 2, 1, 0, kCover, 1, 1, 0, 0, 0);
    const double b = 400, h = 600, as = c.as, h0 = h - as, fc = c.fc, fy = c.fy, xib = c.xib;
    const double As = 2400, AsC = 900, k = ForceFactor(edition);
    const double N = fc * b * xib * h0 + fy * AsC - fy * As;
    const double Ne = fc * b * h0 * h0 * xib * (1 - 0.5 * xib) + fy * AsC * (h0 - as);
    const double ei = Ne / N - h / 2 + as;
    ASSERT_GT(N, 0);
    c.set_value(static_cast<float>(N * ei / k), 0, 0, 0, static_cast<float>(-N / k), 400, 600, 2000, COLUMN_RECT, 0,
                1);
    c.PianLaYa();
    EXPECT_NEAR(c.As_x, As, 0.01 * As);
    EXPECT_NEAR(c.AsC_x, AsC, 0.01 * AsC);
    EXPECT_TRUE(boxes.texts.empty());
  }
}

// Web 120 x 800, flanges 400 x 120; symmetric bars that yield on both faces
// (x ≤ ξb h0): the zone in the flange and in the web.
TEST(HydraulicRoundTrip, ISectionZoneInFlangeAndWeb) {
  for (int edition : {96, 2008}) {
    for (double x : {100.0, 250.0}) {
      SCOPED_TRACE(std::to_string(edition) + " x " + std::to_string(x));
      Edition ed(edition);
      Boxes boxes;
      PJ_COLUMN_I c;
      c.Ini(30, 2, 1, 0, kCover, 0, 0, 0);
      const double b = 120, h = 800, bf = 400, hf = 120, as = c.as, h0 = h - as, fc = c.fc, fy = c.fy;
      const double As = 1500, k = ForceFactor(edition);
      ASSERT_LE(x / h0, c.xib);
      double N, Mc;
      if (x <= hf) {
        N = fc * bf * x;
        Mc = N * (h0 - x / 2);
      } else {
        N = fc * ((bf - b) * hf + b * x);
        Mc = fc * ((bf - b) * hf * (h0 - hf / 2) + b * x * (h0 - x / 2));
      }
      const double ei = (Mc + fy * As * (h0 - as)) / N - h / 2 + as;
      c.set_value(static_cast<float>(N * ei / k), 0, 0, 0, static_cast<float>(-N / k), 120, 800, 400, 120, 400, 120,
                  2000, COLUMN_RECT, 0, 1);
      c.PianLaYa();
      EXPECT_NEAR(c.As_x, As, 0.01 * As);
      EXPECT_EQ(c.if_GZPJ(), 0);
      EXPECT_TRUE(boxes.texts.empty());
    }
  }
}

// ------------------------------------------------- circle under 2010

// r = 300, as 40, C30, HRB500 (fy 435, fy' 410): α below 0.625 (tension
// bars counted with αt = 1.25 − 2α) and above it (αt = 0).
TEST(Circle2010RoundTrip, AcrossTheCompressedAngle) {
  Edition ed(2010);
  const double r = 300, rs = r - kCover, fc = 14.3, fyc = 410, fy = 435, A = kPi * r * r;
  struct Row {
    double alpha, As;
  };
  for (const Row& row : {Row{0.30, 1500}, Row{0.50, 3000}, Row{0.70, 4000}}) {
    SCOPED_TRACE(row.alpha);
    Boxes boxes;
    const double a = row.alpha, at = std::max(0.0, 1.25 - 2 * a);
    const double N = a * fc * A * (1 - std::sin(2 * kPi * a) / (2 * kPi * a)) + (a * fyc - at * fy) * row.As;
    const double s = std::sin(kPi * a);
    const double Mu = 2.0 / 3 * fc * A * r * s * s * s / kPi + row.As * rs * (fyc * s + fy * std::sin(kPi * at)) / kPi;
    const double ea = std::max(20.0, 2 * r / 30);
    ASSERT_GT(N, 0);
    PJ_COLUMN col;
    col.Ini(30, 5, 1, 0, kCover, 1, 1, 0, 0, 0);
    col.set_value(static_cast<float>(N * (Mu / N - ea)), 0, 0, 0, static_cast<float>(-N), 300, 0, 3000,
                  COLUMN_ROUND, 0, 0);
    col.PianLaYa();
    EXPECT_NEAR(col.As_all, row.As, 0.005 * row.As);
    EXPECT_EQ(col.flags[3], 0);
    EXPECT_TRUE(boxes.texts.empty());
  }
}

// ------------------------------------------------- heavily loaded circle

// The smallest bars on one circle that carry N at ηei, found here by a
// bisection of its own on the section equations in double precision: α from
// the axial equation over the physical range (0, 1], then the area at which
// the moment capacity reaches N·η·ei. Bars at fy in tension and compression.
double CircleBarsNeeded(double N, double eta_ei, double r, double as, double fc, double fy) {
  const double A = kPi * r * r, rs = r - as;
  auto carries = [&](double As) {
    auto axial = [&](double a) {
      const double at = std::max(0.0, 1.25 - 2 * a);
      return a * fc * A * (1 - std::sin(2 * kPi * a) / (2 * kPi * a)) + (a - at) * fy * As;
    };
    if (axial(1.0) < N) return false;  // not even the whole section carries N
    double lo = 1e-9, hi = 1.0;
    for (int i = 0; i < 80; ++i) (axial(0.5 * (lo + hi)) < N ? lo : hi) = 0.5 * (lo + hi);
    const double a = hi, at = std::max(0.0, 1.25 - 2 * a), s = std::sin(kPi * a);
    const double Mu = 2.0 / 3 * fc * A * r * s * s * s / kPi + As * rs * fy * (s + std::sin(kPi * at)) / kPi;
    return Mu >= N * eta_ei;
  };
  double lo = 0, hi = 0.5 * A;
  for (int i = 0; i < 80; ++i) (carries(0.5 * (lo + hi)) ? hi : lo) = 0.5 * (lo + hi);
  return hi;
}

// r = 250, as 40, C30 (fc 14.3), HRB400 (fy = fy' = 360), l0 5000, M 100 kN·m.
// Beyond about 6400 kN the minimum bars leave N above the axial capacity of
// every compressed angle; the design must still find the bars (about 7 %,
// so above the 5 % maximum and flagged). 2002 amplifies ei: l0/i = 40,
// l0/D = 10 (ζ2 = 1), ζ1 = 0.5 fc A / N.
TEST(HeavyCircle, BarsFollowTheLoadPastTheMinimumBarsCapacity) {
  const double r = 250, as = kCover, D = 2 * r, h0 = D - as, l0 = 5000, M = 100e6, fc = 14.3, fy = 360;
  const double A = kPi * r * r;
  struct Row {
    int edition;
    double N;  // kN, compression
  };
  const Row rows[] = {{2010, 6000}, {2010, 6300}, {2010, 6400}, {2010, 6500}, {2010, 7000},
                      {2002, 6000}, {2002, 6300}, {2002, 6400}, {2002, 6500}, {2002, 7000}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.edition) + " N " + std::to_string(row.N));
    Edition ed(row.edition);
    Boxes boxes;
    const double N = row.N * 1e3, ei = M / N + std::max(20.0, D / 30);
    double eta = 1;
    if (row.edition == 2002) eta = 1 + (l0 / D) * (l0 / D) * std::min(0.5 * fc * A / N, 1.0) / (1400 * ei / h0);
    const double need = CircleBarsNeeded(N, eta * ei, r, as, fc, fy);
    PJ_COLUMN col;
    col.Ini(30, 3, 1, 0, kCover, 1, 1, 0, 0, 0);
    col.set_value(static_cast<float>(M), 0, 0, 0, static_cast<float>(-N), 250, 0, 5000, COLUMN_ROUND, 0, 0);
    col.PianLaYa();
    EXPECT_NEAR(col.As_all, need, 1e-3 * need);
    EXPECT_GT(need, 0.05 * A);
    EXPECT_EQ(col.flags[2], 1);  // above the maximum ratio
    EXPECT_EQ(col.flags[3], 0);  // not the minimum
    EXPECT_TRUE(boxes.texts.empty());
  }
}

// The same fault in the other editions' searches: across the load at which
// the starting bars stop carrying N, the bars must keep growing with it.
TEST(HeavyCircle, OtherEditionsKeepGrowingTheBars) {
  for (int edition : {89, 96, 2008}) {
    SCOPED_TRACE(edition);
    Edition ed(edition);
    Boxes boxes;
    double previous = 0;
    for (double N : {6000.0, 6300.0, 6400.0, 6500.0, 7000.0}) {
      SCOPED_TRACE(N);
      PJ_COLUMN col;
      col.Ini(30, 3, 1, 0, kCover, 1, 1, 0, 0, 0);
      col.set_value(100e6f, 0, 0, 0, static_cast<float>(-N * 1e3), 250, 0, 5000, COLUMN_ROUND, 0, 1);
      col.PianLaYa();
      EXPECT_GT(col.As_all, previous + 100);
      EXPECT_EQ(col.flags[2], 1);
      previous = col.As_all;
    }
  }
}

// ------------------------------------------------- symmetric small eccentricity

// The code's depth for small eccentricity (ξ(1 − 0.5ξ) taken as 0.43 in one
// term) is exact where that holds, ξ = 1 − √0.14: there the design must find
// the chosen bars under 2002 and 2010. Short member (l0/i ≤ 17.5), so the
// 2002 design takes η = 1 as 2010 always does; ea = 20 mm is added by both.
TEST(SymmetricSmallEccentricity, ExactDepthRecoversTheBars) {
  const double xi = 1 - std::sqrt(0.14);
  for (int edition : {2002, 2010}) {
    for (int bar : {2, 3}) {
      SCOPED_TRACE(std::to_string(edition) + " bar " + std::to_string(bar));
      Edition ed(edition);
      Boxes boxes;
      PJ_COLUMN col;
      col.Ini(30, bar, 1, 0, kCover, 1, 1, 0, 0, 0);
      const double b = 400, h = 600, as = kCover, h0 = h - as, fc = col.fc, fy = col.fy, xib = col.xib, As = 1500;
      ASSERT_GT(xi, xib);
      const double sigma = fy * (xi - 0.8) / (xib - 0.8);
      const double N = fc * b * h0 * xi + fy * As - sigma * As;
      const double e = (fc * b * h0 * h0 * xi * (1 - 0.5 * xi) + fy * As * (h0 - as)) / N;
      const double M = N * (e - h / 2 + as - 20);
      ASSERT_GT(M, 0);
      col.set_value(static_cast<float>(M), 0, 0, 0, static_cast<float>(-N), 400, 600, 2000, COLUMN_RECT, 0, 0);
      col.PianLaYa();
      EXPECT_NEAR(col.As_x, As, 0.005 * As);
      EXPECT_EQ(col.m_vsWan.GetValue("Zhu.Wan.LaYaType").str(), "小偏心受压");
      EXPECT_TRUE(boxes.texts.empty());
    }
  }
}

// ------------------------------------------------- biaxial bending, independent capacity

// Rules of one edition for the uniaxial capacity of a symmetric rectangle.
struct Rules {
  double block;   // stress-block strength in bending
  double axial;   // concrete strength of the axial capacity Nu0
  double fy, fyc, xib, beta1;
  std::function<double(double e0, double h, double h0)> ei;  // initial eccentricity with the code's addition
};

// Axial capacity at the eccentricity e0 of a b x h section (bending over h)
// with As on the far face and As1 (As unless given) on the near face: the
// stress-block equilibrium with the far-bar stress linear in the depth and
// bounded by the yield stress on both sides, so the large and small
// eccentricities are one law and no case has to be chosen; solved by
// bisection on ξ for N·e = M about the far bars. Asw, the bars of the two
// side faces, act as bars spread over hw = h - 2as by the law of the 1989
// and 1996 codes: a force of fy ω Asw (ω = hw/h0) that grows linearly from
// full tension to full compression as ξ passes 0.8 ± 0.8ω, with its moment
// about the far bars.
double UniaxialNu(const Rules& r, double b, double h, double as, double As, double e0, double As1 = -1,
                  double Asw = 0) {
  if (As1 < 0) As1 = As;
  const double h0 = h - as, hw = h - 2 * as, w = hw / h0, e = r.ei(e0, h, h0) + h / 2 - as;
  const double Fw = r.fy * w * Asw;
  auto forces = [&](double xi, double* N, double* Mfar) {
    const double x = std::min(xi, h / h0) * h0;
    const double sigma = std::clamp(r.fy * (xi - r.beta1) / (r.xib - r.beta1), -r.fyc, r.fy);
    const double t = std::clamp((xi - 0.8) / (0.8 * w), -1.0, 0.0);
    const double Nsw = (2 * t + 1) * Fw, Msw = (0.5 - t * t) * Fw * hw;
    *N = r.block * b * x + r.fyc * As1 - sigma * As + (xi > 0.8 ? Fw : Nsw);
    *Mfar = r.block * b * x * (h0 - x / 2) + r.fyc * As1 * (h0 - as) + (xi > 0.8 ? 0.5 * Fw * hw : Msw);
  };
  double lo = 2 * as / h0, hi = 1.6;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    double N, Mf;
    forces(mid, &N, &Mf);
    if (Mf - N * e > 0) lo = mid; else hi = mid;
  }
  double N, Mf;
  forces(0.5 * (lo + hi), &N, &Mf);
  return N;
}

double Reciprocal(double Nux, double Nuy, double Nu0) { return 1 / (1 / Nux + 1 / Nuy - 1 / Nu0); }

struct BiaxialCase {
  double Mx, My, N;  // kN m, kN m, kN (compression)
};
// {250, 120, 1500}: N is below the balanced force of either direction, yet
// the capacity of the designed bars lies above it (ξ > ξb), where the far
// bars do not yield; a design that took the case of the capacity from the
// applied force counted them at fy and fell 4.6 % short. {80, 200, 2500} and
// {300, 300, 800} need about 5 % of bars: the maximum ratio is decided on
// the total with the corner bars counted once.
const BiaxialCase kBiaxial[] = {{80, 200, 2500}, {300, 300, 800}, {250, 120, 1500}};

// 400 x 600, C30, HRB335, cover 40, l0 2 m (no amplification). As_x is each
// face of width b, As_y each face of width h; given a corner bar (as the
// front end does), the four corner bars belong to both faces that meet there.
// factor: the edition's load factor (gamma_d, K) that its set-up puts into
// the forces, so the bars must carry factor times the load; sideBars: the
// faces of the other direction count as spread side bars (1989, 1996).
template <class T>
void CheckBiaxial(T& o, const Rules& rules, double factor = 1, bool sideBars = false) {
  // The older editions have no corner bar of their own.
  constexpr bool kCorners = requires { o.m_fJiaoJinA; };
  const std::vector<float> corners = kCorners ? std::vector<float>{0.0f, 314.0f} : std::vector<float>{0.0f};
  for (const BiaxialCase& c : kBiaxial) {
    for (float corner : corners) {
      SCOPED_TRACE(std::to_string(c.N) + " corner bar " + std::to_string(corner));
      Boxes boxes;
      o.Ini(30, 2, 1, 0, kCover, 1, 1);
      if constexpr (kCorners) o.m_fJiaoJinA = corner;
      o.set_value(static_cast<float>(c.Mx * 1e6), 0, static_cast<float>(c.My * 1e6), 0,
                  static_cast<float>(-c.N * 1e3), 400, 600, 2000, COLUMN_RECT, 0);
      o.PianLaYa();
      const double N = factor * c.N * 1e3, A = 240000;
      const double side = sideBars ? 2 : 0;
      const double Nux = UniaxialNu(rules, 400, 600, kCover, o.As_x, c.Mx * 1e6 / (c.N * 1e3), -1, side * o.As_y);
      const double Nuy = UniaxialNu(rules, 600, 400, kCover, o.As_y, c.My * 1e6 / (c.N * 1e3), -1, side * o.As_x);
      double counted = 0;
      if constexpr (kCorners) counted = o.m_fJiaoJinA;
      const double Ast = 2 * (o.As_x + o.As_y) - 4 * counted;
      EXPECT_NEAR(o.As_all, Ast, 1);
      // Above 3 % of bars the concrete area is taken net of the bars.
      const double Nu0 = rules.axial * (Ast > 0.03 * A ? A - Ast : A) + rules.fyc * Ast;
      const double Nu = Reciprocal(Nux, Nuy, Nu0);
      EXPECT_GE(Nu, 0.995 * N) << "As_x " << o.As_x << " As_y " << o.As_y << " Nux " << Nux << " Nuy " << Nuy;
      // A design that carries the load many times over has not searched.
      EXPECT_LE(Nu, 1.5 * N) << "As_x " << o.As_x << " As_y " << o.As_y;
      // Flag 2 (limit exceeded) exactly when the bars pass 5 % of the section.
      EXPECT_EQ(o.flags[2] != 0, Ast > 0.05 * A - 1) << "ratio " << Ast / A;
      EXPECT_TRUE(boxes.texts.empty());
    }
  }
}

TEST(BiaxialCapacity, Designs1989CarryTheLoad) {
  Edition ed(89);
  PJ_COLUMN_SPY_OLD o;
  o.Ini(30, 2, 1, 0, kCover, 1, 1);
  Rules r{o.fcm, o.fc, o.fy, o.fy, o.xib, 0.8, [](double e0, double, double h0) {
            return e0 < 0.3 * h0 ? e0 + 0.12 * (0.3 * h0 - e0) : e0;
          }};
  CheckBiaxial(o, r, 1, true);
}

// The hydraulic editions add no eccentricity of their own and factor the
// forces: gamma_d 1.2 (1996), K 1.2 for a grade 2 structure (2008).
TEST(BiaxialCapacity, HydraulicDesignsCarryTheFactoredLoad) {
  auto plain = [](double e0, double, double) { return e0; };
  {
    Edition ed(96);
    PJ_COLUMN_SPY_SG o;
    o.Ini(30, 2, 1, 0, kCover, 1, 1);
    CheckBiaxial(o, Rules{o.fc, o.fc, o.fy, o.fy, o.xib, 0.8, plain}, 1.2, true);
  }
  {
    Edition ed(2008);
    PJ_COLUMN_SPY_SG2008 o;
    o.iStructGrade = 2;
    o.Ini(30, 2, 1, 0, kCover, 1, 1);
    CheckBiaxial(o, Rules{o.fc, o.fc, o.fy, o.fy, o.xib, 0.8, plain}, 1.2);
  }
}

TEST(BiaxialCapacity, Designs2002CarryTheLoad) {
  Edition ed(2002);
  PJ_COLUMN_SPY_2002 o;
  Rules r{14.3, 14.3, 300, 300, 0.55, 0.8, [](double e0, double h, double) { return e0 + std::max(20.0, h / 30); }};
  CheckBiaxial(o, r);
}

TEST(BiaxialCapacity, Designs2010CarryTheLoad) {
  Edition ed(2010);
  PJ_COLUMN_SPY_2010 o;
  Rules r{14.3, 14.3, 300, 300, 0.55, 0.8, [](double e0, double h, double) { return e0 + std::max(20.0, h / 30); }};
  CheckBiaxial(o, r);
}


// The capacity of one direction (no side bars) of each edition against the
// same independent law: a load below the balanced force with bars whose
// capacity lies above it (ξ > ξb, far bars not yielding), one case wholly
// large and one wholly small, and unequal faces in both cases (the bar
// forces then enter the balance).
struct CapacityRow {
  double N, e0, As, As1;  // N, mm, far face mm², near face mm²
};
const CapacityRow kCapacityRows[] = {{1.5e6, 166.7, 1000, 1000}, {0.8e6, 400, 1500, 1500},
                                     {3.0e6, 50, 1200, 1200},   {0.8e6, 400, 2500, 800},
                                     {1.5e6, 166.7, 800, 2000}, {3.0e6, 50, 600, 1800}};

// side: the bars of each side face (spread over the depth); the capacity
// function receives them as its last argument.
template <class F>
void CheckCapacities(const Rules& r, double as, F capacity, double side = 0) {
  for (const CapacityRow& row : kCapacityRows) {
    SCOPED_TRACE(std::to_string(row.N) + " As " + std::to_string(row.As) + " As1 " + std::to_string(row.As1) +
                 " side " + std::to_string(side));
    const double expected = UniaxialNu(r, 400, 600, as, row.As, row.e0, row.As1, 2 * side);
    const double Nu = capacity(static_cast<float>(row.N * row.e0), static_cast<float>(-row.N),
                               static_cast<float>(row.As), static_cast<float>(row.As1), static_cast<float>(side));
    EXPECT_NEAR(Nu, expected, 0.002 * expected);
  }
}

TEST(BiaxialCapacity, CapacityOfOneDirection1989) {
  Edition ed(89);
  PJ_COLUMN_SPY_OLD o;
  o.Ini(30, 2, 1, 0, kCover, 1, 1);
  o.set_value(0, 0, 0, 0, -1.5e6f, 400, 600, 2000, COLUMN_RECT, 0);
  const double h0 = 600 - o.as;
  ASSERT_LT(1.5e6, o.fcm * 400 * h0 * o.xib);  // the first row's load is below the balanced force
  Rules r{o.fcm, o.fc, o.fy, o.fy, o.xib, 0.8, [](double e0, double, double h0_) {
            return e0 < 0.3 * h0_ ? e0 + 0.12 * (0.3 * h0_ - e0) : e0;
          }};
  for (double side : {0.0, 600.0})
    CheckCapacities(
        r, o.as,
        [&](float M, float N, float As, float As1, float Ao) {
          float Nu = 0;
          o.Dan_PianYa_Nu_FDC(400, 600, 2000, M, N, &Nu, As, As1, Ao, Ao);
          return Nu;
        },
        side);
}

TEST(BiaxialCapacity, CapacityOfOneDirection2002And2010) {
  Rules r{14.3, 14.3, 300, 300, 0.55, 0.8, [](double e0, double h, double) { return e0 + std::max(20.0, h / 30); }};
  {
    Edition ed(2002);
    PJ_COLUMN_SPY_FDC_2002 o;
    o.Ini(30, 2, 1, 0, kCover, 1, 1);
    o.set_value(0, 0, 0, 0, -1.5e6f, 400, 600, 2000, COLUMN_RECT, 0);
    CheckCapacities(r, o.as, [&](float M, float N, float As, float As1, float) {
      float Nu = 0;
      o.GetNu_FDC(400, 600, 2000, M, N, &Nu, As, As1, 0, 0);
      return Nu;
    });
  }
  {
    Edition ed(2010);
    PJ_COLUMN_SPY_FDC_2010 o;
    o.Ini(30, 2, 1, 0, kCover, 1, 1);
    o.set_value(0, 0, 0, 0, -1.5e6f, 400, 600, 2000, COLUMN_RECT, 0);
    CheckCapacities(r, o.as, [&](float M, float N, float As, float As1, float) {
      float Nu = 0;
      o.GetNu_FDC(400, 600, 2000, M, N, &Nu, As, As1, 0, 0);
      return Nu;
    });
  }
}

// The hydraulic editions by the same law, with their own strengths and no
// additional eccentricity; the 1996 edition also with spread side bars.
TEST(BiaxialCapacity, CapacityOfOneDirectionHydraulic) {
  auto plain = [](double e0, double, double) { return e0; };
  {
    Edition ed(96);
    PJ_COLUMN_SPY_FDC_SG o;
    o.Ini(30, 2, 1, 0, kCover, 1, 1);
    o.set_value(0, 0, 0, 0, -1.5e6f, 400, 600, 2000, COLUMN_RECT, 0);
    const Rules r{o.fc, o.fc, o.fy, o.fy, o.xib, 0.8, plain};
    for (double side : {0.0, 600.0})
      CheckCapacities(
          r, o.as,
          [&](float M, float N, float As, float As1, float Ao) {
            float Nu = 0;
            o.Dan_PianYa_Nu_FDC(400, 600, 2000, M, N, &Nu, As, As1, Ao, Ao);
            return Nu;
          },
          side);
  }
  {
    Edition ed(2008);
    PJ_COLUMN_SPY_FDC_SG2008 o;
    o.Ini(30, 2, 1, 0, kCover, 1, 1);
    o.set_value(0, 0, 0, 0, -1.5e6f, 400, 600, 2000, COLUMN_RECT, 0);
    CheckCapacities(Rules{o.fc, o.fc, o.fy, o.fy, o.xib, 0.8, plain}, o.as,
                    [&](float M, float N, float As, float As1, float) {
                      float Nu = 0;
                      o.Dan_PianYa_Nu_FDC(400, 600, 2000, M, N, &Nu, As, As1, 0, 0);
                      return Nu;
                    });
  }
}

}  // namespace
