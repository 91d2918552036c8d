// Round trips through the design front ends.
//
// Equilibrium: a section, a compressed-zone depth and the bars are chosen;
// the forces that this state carries follow from the section's own
// equilibrium (stress block, bar stresses); the front end, given those
// forces, must design the chosen bars back. The computation length is kept
// short so that no eccentricity amplification enters, and the additional
// eccentricity of the 1989 code is inverted where it applies.
//
// Load cases: one front end used first for a seismic case and then for a
// static one must design the static case exactly as a fresh front end does.
#include <gtest/gtest.h>

#include <cmath>
#include <cctype>
#include <string>
#include <vector>

#include "calcore/BeamFrontEnd.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/Wall.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

constexpr double kPi = 3.14159265358979;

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

// ------------------------------------------------------------ equilibrium

enum Section { kSymmetric, kAsymmetric, kRound, kISection };

struct RoundTrip {
  const char* name;
  int edition;
  Section section;
  float b, h;               // rectangle, web and depth of an I-section; b is the radius of a round one
  float bf, hf;             // flange width and thickness of an I-section (both flanges)
  double depth;             // ξ = x/h0 (rectangles), x in mm (I-section), α (round)
  double As, AsC;           // tension and compressed face; the total for a round section
  bool balanced = false;    // asymmetric bars: compressed zone at ξb (depth ignored)
};

constexpr int kCover = 40;
constexpr int kStructGrade = 1;  // 2008: K = 1.35 static

// Factor by which the hydraulic editions multiply the given forces.
double ForceFactor(int edition) {
  if (edition == 96) return 1.2;
  if (edition == 2008) return 1.35;
  return 1.0;
}

// Initial eccentricity that, with the additional eccentricity of the 1989
// code added, gives the eccentricity ei that equilibrium needs.
double E0From89(double ei, double h0) {
  if (ei >= 0.3 * h0) return ei;
  return (ei - 0.036 * h0) / 0.88;  // ei = e0 + 0.12 (0.3 h0 - e0)
}

struct Forces {
  double N, M;  // compression as a positive magnitude
};

// Stress block strength: the 1989 code bends with fcm, the hydraulic codes with fc.
double BlockStrength(int edition, const PJ_COLUMN& c) { return edition == 89 ? c.fcm : c.fc; }

Forces RectangleForces(const RoundTrip& t, const PJ_COLUMN& c, int edition) {
  const double fb = BlockStrength(edition, c), fy = c.fy, xib = c.xib, as = c.as;
  const double b = t.b, h = t.h, h0 = h - as;
  double xi = t.depth, As = t.As, AsC = t.section == kSymmetric ? t.As : t.AsC;
  if (t.balanced) xi = xib;
  // Far-face bar stress: yield below ξb, the linear rule of the codes above it.
  const double sigma = xi <= xib ? fy : fy * (xi - 0.8) / (xib - 0.8);
  const double N = fb * b * xi * h0 + fy * AsC - sigma * As;
  const double Ne = fb * b * h0 * h0 * xi * (1 - 0.5 * xi) + fy * AsC * (h0 - as);
  const double e = Ne / N;           // from the far bars
  const double ei = e - h / 2 + as;  // about the centre
  const double e0 = edition == 89 ? E0From89(ei, h0) : ei;
  return {N, N * e0};
}

Forces ISectionForces(const RoundTrip& t, const PJ_COLUMN& c) {
  const double fcm = c.fcm, fy = c.fy, as = c.as;
  const double b = t.b, h = t.h, h0 = h - as, bf = t.bf, hf = t.hf, x = t.depth;
  double N, Mc;  // symmetric bars yield on both faces (ξ ≤ ξb): N is the concrete force
  if (x <= hf) {
    N = fcm * bf * x;
    Mc = N * (h0 - x / 2);
  } else {
    N = fcm * ((bf - b) * hf + b * x);
    Mc = fcm * ((bf - b) * hf * (h0 - hf / 2) + b * x * (h0 - x / 2));
  }
  const double e = (Mc + fy * t.As * (h0 - as)) / N;
  return {N, N * E0From89(e - h / 2 + as, h0)};
}

Forces RoundForces(const RoundTrip& t, const PJ_COLUMN& c, int edition) {
  const double fb = BlockStrength(edition, c), fy = c.fy, as = c.as, r = t.b, alpha = t.depth;
  const double A = kPi * r * r;
  const double at = std::max(0.0, 1.25 - 2 * alpha);
  const double N = fb * A * (alpha - std::sin(2 * kPi * alpha) / (2 * kPi)) + t.As * fy * (alpha - at);
  const double s = std::sin(kPi * alpha);
  const double Mu = 2.0 / 3.0 * fb * r * r * r * s * s * s + (r - as) * fy * (s + std::sin(kPi * at)) / kPi * t.As;
  const double ei = Mu / N;
  return {N, N * (edition == 89 ? E0From89(ei, 2 * r - as) : ei)};
}

// 400 x 600 rectangles, r = 300 circles, I-section web 120, depth 800,
// flanges 400 x 120; C30, grade-2 bars, cover 40. The bars are well above
// every minimum, and each axial force stays below fc·A so that no axial
// share can govern the eccentric design.
const RoundTrip kRoundTrips[] = {
    {"89 symmetric large eccentricity", 89, kSymmetric, 400, 600, 0, 0, 0.35, 1200, 0},
    {"89 symmetric small eccentricity", 89, kSymmetric, 400, 600, 0, 0, 0.68, 1500, 0},
    {"96 symmetric large eccentricity", 96, kSymmetric, 400, 600, 0, 0, 0.30, 1500, 0},
    {"96 symmetric small eccentricity", 96, kSymmetric, 400, 600, 0, 0, 0.68, 1500, 0},
    {"2008 symmetric large eccentricity", 2008, kSymmetric, 400, 600, 0, 0, 0.40, 1000, 0},
    {"2008 symmetric small eccentricity", 2008, kSymmetric, 400, 600, 0, 0, 0.69, 1200, 0},
    {"89 asymmetric balanced zone", 89, kAsymmetric, 400, 600, 0, 0, 0, 2400, 900, true},
    {"89 asymmetric compressed face at its minimum", 89, kAsymmetric, 400, 600, 0, 0, 0.30, 1800, 480},
    {"89 round", 89, kRound, 300, 0, 0, 0, 0.35, 3000, 0},
    {"96 round", 96, kRound, 300, 0, 0, 0, 0.35, 3000, 0},
    {"2008 round", 2008, kRound, 300, 0, 0, 0, 0.40, 4000, 0},
    {"89 I-section zone in the flange", 89, kISection, 120, 800, 400, 120, 100, 1500, 0},
    {"89 I-section zone in the web", 89, kISection, 120, 800, 400, 120, 250, 1500, 0},
};

class ColumnRoundTrip : public ::testing::TestWithParam<RoundTrip> {
 protected:
  void SetUp() override { ClearMessageLog(); }
};

TEST_P(ColumnRoundTrip, DesignedBarsRecoverTheChosenOnes) {
  const RoundTrip& t = GetParam();
  Edition ed(t.edition);
  Boxes boxes;
  const double k = ForceFactor(t.edition);
  const float l0 = 2000;  // l0/h and l0/D at most 8, l0/i below 28: no amplification

  if (t.section == kISection) {
    PJ_COLUMN_I c;
    c.Ini(30, 2, 1, 0, kCover, 0, 0, 0);
    const Forces f = ISectionForces(t, c);
    // The design takes the zone as in the flange only while ξ ≤ ξb.
    ASSERT_LE(t.depth / (t.h - c.as), c.xib);
    c.set_value(static_cast<float>(f.M), 0, 0, 0, static_cast<float>(-f.N), t.b, t.h, t.bf, t.hf, t.bf, t.hf, l0,
                COLUMN_RECT, 0, kStructGrade);
    c.PianLaYa();
    EXPECT_NEAR(c.As_x, t.As, 0.01 * t.As);
    EXPECT_EQ(c.if_GZPJ(), 0);
  } else if (t.section == kAsymmetric) {
    PJ_COLUMN_FDC c;
    c.Ini(30, 2, 1, 0, kCover, 1, 1, 0, 0, 0);
    const Forces f = RectangleForces(t, c, t.edition);
    ASSERT_LT(f.N, c.fc * t.b * t.h);
    c.set_value(static_cast<float>(f.M), 0, 0, 0, static_cast<float>(-f.N), t.b, t.h, l0, COLUMN_RECT, 0,
                kStructGrade);
    c.PianLaYa();
    EXPECT_NEAR(c.As_x, t.As, 0.01 * t.As);
    EXPECT_NEAR(c.AsC_x, t.AsC, 0.01 * t.AsC);
  } else {
    PJ_COLUMN c;
    c.Ini(30, 2, 1, 0, kCover, 1, 1, 0, 0, 0);
    const bool round = t.section == kRound;
    const Forces f = round ? RoundForces(t, c, t.edition) : RectangleForces(t, c, t.edition);
    // The forces are given so that, factored, they are the equilibrium forces.
    c.set_value(static_cast<float>(f.M / k), 0, 0, 0, static_cast<float>(-f.N / k), t.b, t.h, l0,
                round ? COLUMN_ROUND : COLUMN_RECT, 0, kStructGrade);
    EXPECT_NEAR(c.N, -f.N, 1e-5 * f.N);
    c.PianLaYa();
    if (round) {
      EXPECT_NEAR(c.As_all, t.As, 0.01 * t.As);
      EXPECT_EQ(c.flags[3], 0);
    } else {
      ASSERT_LT(f.N, c.fc * t.b * t.h);
      // The designs solve small eccentricity in closed form with ξ(1 − 0.5ξ)
      // taken as 0.45 in the zone equation; that is exact at ξ = 1 − √0.1 =
      // 0.684, so the small-eccentricity rows stay near that depth.
      EXPECT_NEAR(c.As_x, t.As, 0.01 * t.As);
      EXPECT_EQ(c.flags[3], 0);
    }
  }
  EXPECT_TRUE(boxes.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Sections, ColumnRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) {
                           std::string s = info.param.name;
                           for (char& ch : s)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return s;
                         });

// ------------------------------------------------------- two load cases

// The results of one design, for comparison.
template <class T>
struct Snapshot {
  std::vector<float> values;
  std::vector<int> flags;
  std::vector<std::string> texts;
  bool operator==(const Snapshot&) const = default;
};

template <class T>
std::ostream& operator<<(std::ostream& os, const Snapshot<T>& s) {
  for (float v : s.values) os << v << ' ';
  for (int f : s.flags) os << f;
  return os;
}

Snapshot<PJ_COLUMN> Take(const PJ_COLUMN& c) {
  Snapshot<PJ_COLUMN> s;
  s.values = {c.Mx, c.Vx, c.My, c.Vy, c.N, c.gamma_RE, c.gamma_RE_t, c.gamma_RE_v, c.rho_v_min, c.n,
              c.As_all, c.As_x, c.As_y, c.Asv_x, c.Asv_y};
  for (int i = 0; i < kColumnMsgCount; ++i) {
    s.flags.push_back(c.flags[i]);
    s.texts.emplace_back(c.msg[i]);
  }
  return s;
}

Snapshot<PJ_WALL> Take(const PJ_WALL& w) {
  Snapshot<PJ_WALL> s;
  s.values = {w.M, w.V, w.N, w.gamma_RE, w.gamma_RE2, w.gamma_RE_v, w.As, w.Asv, w.Ash, w.n, w.rho_v};
  for (int i = 0; i < kWallMsgCount; ++i) {
    s.flags.push_back(w.flags[i]);
    s.texts.emplace_back(w.msg[i]);
  }
  return s;
}

Snapshot<PJ_BEAM> Take(const PJ_BEAM& f) {
  Snapshot<PJ_BEAM> s;
  s.values = {f.m_fM, f.m_fV, f.m_fT, f.m_fGamaREM, f.m_fGamaREV, f.m_fGamaRET, f.m_fAs, f.m_fAs1, f.m_fAv,
              f.m_fAst, f.m_fAst1, f.m_fAsv};
  for (int i = 0; i < kBeamMsgCount; ++i) {
    s.flags.push_back(f.m_bMsg[i]);
    s.texts.emplace_back(f.m_szMsg[i]);
  }
  return s;
}

// Seismic grade 2 everywhere: the seismic case gets γRE below 1 (or the
// seismic factor of the hydraulic codes).
void ColumnStatic(PJ_COLUMN& c, std::vector<Snapshot<PJ_COLUMN>>& out) {
  c.set_value(250e6f, 300e3f, 0, 200e3f, -900e3f, 400, 600, 4000, COLUMN_RECT, 0, 2);
  out.push_back(Take(c));
  c.PianLaYa();
  out.push_back(Take(c));
  c.LaYaJian_x();
  out.push_back(Take(c));
  c.LaYaJian_y();
  out.push_back(Take(c));
}

TEST(LoadCases, ColumnStaticCaseAfterSeismicCaseAsFresh) {
  for (int edition : {89, 96, 2008}) {
    Edition ed(edition);
    Boxes boxes;
    PJ_COLUMN used, fresh;
    used.Ini(30, 2, 1, 2, kCover, 1, 1, 0, 0, 0);
    fresh.Ini(30, 2, 1, 2, kCover, 1, 1, 0, 0, 0);
    used.set_value(250e6f, 300e3f, 0, 200e3f, -300e3f, 400, 600, 4000, COLUMN_RECT, 1, 2);
    const float seismicFactor = used.Mx / used.Mx_in;
    used.PianLaYa();
    used.LaYaJian_x();
    std::vector<Snapshot<PJ_COLUMN>> a, b;
    ColumnStatic(used, a);
    ColumnStatic(fresh, b);
    EXPECT_NE(seismicFactor, fresh.Mx / fresh.Mx_in) << edition << ": the first case must be seismic";
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << edition << " step " << i;
    EXPECT_TRUE(boxes.texts.empty()) << edition;
  }
}

void WallStatic(PJ_WALL& w, std::vector<Snapshot<PJ_WALL>>& out) {
  w.set_value(4e9f, 8e5f, -1.5e6f, 200, 3000, 0.0025f, 400, WALL_BOTTOM, 0, WALL_YUESHU);
  out.push_back(Take(w));
  w.PianLaYa();
  out.push_back(Take(w));
  w.LaYaJian();
  out.push_back(Take(w));
}

TEST(LoadCases, WallStaticCaseAfterSeismicCaseAsFresh) {
  for (int edition : {89, 2002, 2010}) {
    Edition ed(edition);
    Boxes boxes;
    PJ_WALL used, fresh;
    used.Ini(30, 2, 1, 1, 2);
    fresh.Ini(30, 2, 1, 1, 2);
    used.set_value(4e9f, 8e5f, -6e5f, 200, 3000, 0.0025f, 400, WALL_BOTTOM, 1, WALL_YUESHU);
    const float seismicFactor = used.M / used.M_in;
    used.PianLaYa();
    used.LaYaJian();
    std::vector<Snapshot<PJ_WALL>> a, b;
    WallStatic(used, a);
    WallStatic(fresh, b);
    EXPECT_NE(seismicFactor, fresh.M / fresh.M_in) << edition << ": the first case must be seismic";
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << edition << " step " << i;
    EXPECT_TRUE(boxes.texts.empty()) << edition;
  }
}

void BeamStatic(PJ_BEAM& f, std::vector<Snapshot<PJ_BEAM>>& out) {
  f.set_value(180e6f, 150e3f, 0, 250, 600, 0, 1.0f, 0, 2, 6.0f);
  out.push_back(Take(f));
  f.Bent_SJ();
  out.push_back(Take(f));
  f.Sheer();
  out.push_back(Take(f));
}

TEST(LoadCases, BeamStaticCaseAfterSeismicCaseAsFresh) {
  for (int edition : {89, 2002, 2010, 96, 2008}) {
    Edition ed(edition);
    Boxes boxes;
    PJ_BEAM used, fresh;
    used.Ini(30, 2, 1, 2, 40, 35, BEAM_FRAME, 1, 1);
    fresh.Ini(30, 2, 1, 2, 40, 35, BEAM_FRAME, 1, 1);
    used.set_value(240e6f, 200e3f, 0, 250, 600, 0, 1.0f, 1, 2, 6.0f);
    const float seismicFactor = used.m_fM / used.m_fM0;
    used.Bent_SJ();
    used.Sheer();
    std::vector<Snapshot<PJ_BEAM>> a, b;
    BeamStatic(used, a);
    BeamStatic(fresh, b);
    EXPECT_NE(seismicFactor, fresh.m_fM / fresh.m_fM0) << edition << ": the first case must be seismic";
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << edition << " step " << i;
    EXPECT_TRUE(boxes.texts.empty()) << edition;
  }
}

}  // namespace
