#include "sections/LiningSection.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <iterator>
#include <limits>

#include "calcore/ColumnFrontEnd.h"
#include "calcore/LieFen.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "item/LiningItem.h"

namespace lining {

namespace {
// Runge–Kutta stage nodes, weights and the factor of the previous stage.
constexpr double kNode[4] = {0.0, 0.5, 0.5, 1.0};
constexpr double kWeight[4] = {0.16666667f, 0.33333334f, 0.33333334f, 0.16666667f};
constexpr double kPrev[4] = {0.0, 0.5, 0.5, 1.0};
// Share of the chain's load that may stay unbalanced by integration alone.
constexpr double kBalanceTol = 1e-4;
constexpr double kWaterUnitWeight = 10.0;  // kN/m3
constexpr double kPosTol = 0.0001;

void Identity(double* T) {
  std::fill(T, T + 36, 0.0);
  for (int r = 0; r < 6; ++r) T[r * 6 + r] = 1.0;
}

// printf into a string, for the coloured texts of the book.
std::string TextV(const char* fmt, va_list ap) {
  char buf[512];
  vsnprintf(buf, sizeof buf, fmt, ap);
  return buf;
}
__attribute__((format(printf, 1, 2))) std::string TextS(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string s = TextV(fmt, ap);
  va_end(ap);
  return s;
}
#define Text(...) TextS(__VA_ARGS__).c_str()

void Copy6(double* dst, const double* src) { std::copy(src, src + 36, dst); }

// y = A·x for 6×6 A.
void Apply(const double* A, const double* x, double* y) {
  for (int r = 0; r < 6; ++r) {
    double s = 0;
    for (int c = 0; c < 6; ++c) s += A[r * 6 + c] * x[c];
    y[r] = s;
  }
}
}  // namespace

void MatMul(double* c, const double* a, const double* b, int m, int k, int n) {
  std::vector<double> out(size_t(m * n), 0.0);  // c may alias a or b
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0;
      for (int l = 0; l < k; ++l) s += a[i * k + l] * b[l * n + j];
      out[size_t(i * n + j)] = s;
    }
  std::copy(out.begin(), out.end(), c);
}

CLiningSection::CLiningSection() { std::copy(std::begin(kUsualDiagScale), std::end(kUsualDiagScale), m_fDiagScale); }

CLiningSection::MemberParams CLiningSection::GetMemberParams(int kind) const {
  switch (kind) {
    case 3:
    case 4:
      return {kind, m_fDiagScale[kind], m_nDiagSide[kind]};
    case 5:
      return {kind, m_fDiagScale[5] / 20.0, m_nDiagSide[5]};
    case 6:
      // The rock resistance is the normal displacement times K, on its side.
      return {4, m_fDiagScale[6] / 100.0, m_nDiagSide[4]};
    case 0:
    case 1:
    case 2:
      return {kind, m_fDiagScale[kind] / 100.0, m_nDiagSide[kind]};
    default:
      // No diagram has this kind: its first component at the plain scale,
      // never a setting read from past the kinds' own.
      return {0, 1.0, 0};
  }
}

int CLiningSection::Segments() const { return m_pItem ? m_pItem->m_nSegments : 10; }

const CLiningLoads& CLiningSection::GetLoads() const {
  static const CLiningLoads kNone{};
  return m_pItem ? m_pItem->m_Loads : kNone;
}

double CLiningSection::Factor(int loadKind) const {
  static const CLiningCombination kDefault;
  const CLiningCombination& c = m_pItem ? m_pItem->m_Combination : kDefault;
  return c.Factor(loadKind, m_nCalcKind);
}

int CLiningSection::IsLoadSymmetric() const { return !IsOpenSection() || GetLoads().m_bSymmetric == 1; }

float CLiningSection::GetHeight(int) const {
  CFRect r;
  GetExtent(r);
  return r.Height();
}

float CLiningSection::GetHalfWidth(int) const {
  CFRect r;
  GetExtent(r);
  return r.Width() / 2;
}

// ---------------------------------------------------------------- data file

std::string CLiningSection::CheckCommon() const {
  if (!(m_fE > 0)) return "衬砌弹性模量必须大于0!";
  if (m_nCheckLevel != 0 && m_nCheckLevel != 1) return "抗力验证要求只能为0或1!";
  return {};
}

int CLiningSection::ReadParams(FILE* fp) {
  if (!fp) return -1;
  float sc[7];
  float E, disp, load;
  int iter, level;
  if (!ReadSectionLine(fp, "%f,%f,%f,%f,%f,%f,%f,%d,%f,%d,%f,%f", &sc[0], &sc[1], &sc[2], &sc[3], &sc[4], &sc[5], &E,
                       &iter, &sc[6], &level, &disp, &load))
    return -1;
  const float oldE = m_fE;
  const int oldIter = m_nIterMax, oldLevel = m_nCheckLevel;
  m_fE = E;
  m_nIterMax = iter <= 0 ? 1 : iter;
  m_nCheckLevel = level;
  if (!CheckCommon().empty()) {
    m_fE = oldE;
    m_nIterMax = oldIter;
    m_nCheckLevel = oldLevel;
    return -1;
  }
  std::copy(sc, sc + 7, m_fDiagScale);
  m_fDispTol = disp;
  m_fLoadScale = load;
  return 0;
}

int CLiningSection::WriteParams(FILE* fp) const {
  if (!fp) return -1;
  fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%d,%f,%d,%f,%f\n", m_fDiagScale[0], m_fDiagScale[1], m_fDiagScale[2],
          m_fDiagScale[3], m_fDiagScale[4], m_fDiagScale[5], m_fE, m_nIterMax, m_fDiagScale[6], m_nCheckLevel,
          m_fDispTol, m_fLoadScale);
  return 0;
}

// ---------------------------------------------------------------- transfer

void CLiningSection::SystemMatrix(const LiningMember& m, double s, double t, int flag, double* A) const {
  (void)s;
  std::fill(A, A + 36, 0.0);
  const double rinv = m.IsCurved() ? 1.0 / m.radius : 0.0;
  A[0 * 6 + 1] = -rinv;
  A[1 * 6 + 0] = rinv;
  A[1 * 6 + 4] = flag ? double(m.k) / m_fE : 0.0;
  A[2 * 6 + 1] = -1.0;
  A[3 * 6 + 0] = 1.0 / t;
  A[3 * 6 + 4] = -rinv;
  A[4 * 6 + 3] = rinv;
  A[4 * 6 + 5] = 1.0;
  A[5 * 6 + 2] = 12.0 / (t * t * t);
}

namespace {
double StageThickness(int n, int i, int stage, double t0, double t1) {
  const double a = t0 + (t1 - t0) * i / n;
  const double b = t0 + (t1 - t0) * (i + 1) / n;
  return stage == 0 ? a : stage == 3 ? b : 0.5 * (a + b);
}

// One RK4 step of the homogeneous system from the identity.
void RungeKuttaMatrix(const double (&A)[4][36], double h, double* T) {
  double K[36], prev[36], tmp[36];
  Identity(T);
  std::fill(prev, prev + 36, 0.0);
  for (int j = 0; j < 4; ++j) {
    // K_j = h·A_j·(I + f_j·K_{j−1})
    Identity(tmp);
    for (int e = 0; e < 36; ++e) tmp[e] += kPrev[j] * prev[e];
    MatMul(K, A[j], tmp, 6, 6, 6);
    for (int e = 0; e < 36; ++e) K[e] *= h;
    for (int e = 0; e < 36; ++e) T[e] += kWeight[j] * K[e];
    Copy6(prev, K);
  }
}
}  // namespace

int CLiningSection::StraightSegmentMatrix(int n, int i, float L, float t0, float t1, int f0, int fm, int f1, float K,
                                          double* T) const {
  if (n <= 0 || i < 0 || i >= n || !T) return -1;
  LiningMember m;
  m.kind = MemberKind::Wall;
  m.length = L;
  m.k = K;
  const double h = double(L) / n;
  const int flags[4] = {f0, fm, fm, f1};
  double A[4][36];
  for (int j = 0; j < 4; ++j) SystemMatrix(m, (i + kNode[j]) * h, StageThickness(n, i, j, t0, t1), flags[j], A[j]);
  RungeKuttaMatrix(A, h, T);
  return 0;
}

int CLiningSection::CurvedSegmentMatrix(int n, int i, float R, float theta, float t0, float t1, int f0, int fm, int f1,
                                        float K, double* T) const {
  if (n <= 0 || i < 0 || i >= n || !T || !(R > 0)) return -1;
  LiningMember m;
  m.kind = MemberKind::Arch;
  m.radius = R;
  m.angle = theta;
  m.k = K;
  const double h = double(R) * theta / n;
  const int flags[4] = {f0, fm, fm, f1};
  double A[4][36];
  for (int j = 0; j < 4; ++j) SystemMatrix(m, (i + kNode[j]) * h, StageThickness(n, i, j, t0, t1), flags[j], A[j]);
  RungeKuttaMatrix(A, h, T);
  return 0;
}

int CLiningSection::FormRotationMatrix(double* T, double angle) {
  if (!T) return -1;
  std::fill(T, T + 36, 0.0);
  const double c = std::cos(angle), s = std::sin(angle);
  for (int base : {0, 3}) {
    T[base * 6 + base] = c;
    T[base * 6 + base + 1] = -s;
    T[(base + 1) * 6 + base] = s;
    T[(base + 1) * 6 + base + 1] = c;
  }
  T[2 * 6 + 2] = 1.0;
  T[5 * 6 + 5] = 1.0;
  return 0;
}

int CLiningSection::FormElasticSupportMatrix(int kind, double* B, float K, float b, float b3, float E,
                                             int reverse) const {
  if (!B || kind < 0 || kind > 3) return -1;
  std::fill(B, B + 18, 0.0);
  static const int kRows[3][3] = {{kQ, kU, kW}, {kM, kU, kV}, {kU, kV, kW}};
  if (kind < 3) {
    for (int r = 0; r < 3; ++r) B[r * 6 + kRows[kind][r]] = 1.0;
    return 0;
  }
  if (E < 0.00001f) {
    tell_error(101, "警告：求弹性支座的边界矩阵中弹性模量E小于等于0!");
    E = 0.00001f;
  }
  const double sign = reverse ? -1.0 : 1.0;
  B[0 * 6 + kN] = 1.0;
  B[0 * 6 + kU] = sign * double(K) * b / E;
  B[1 * 6 + kM] = 1.0;
  B[1 * 6 + kW] = sign * double(K) * b3 / E;
  B[2 * 6 + kV] = 1.0;
  return 0;
}

int CLiningSection::SupportBoundary(int kind, double* B, float K, float width, float E, int reverse) const {
  if (kind < 0 || kind > 2) return -1;
  return FormElasticSupportMatrix(kind + 1, B, K, width, width * width * width / 12.0f, E, reverse);
}

// ---------------------------------------------------------------- loads

double CLiningSection::VerticalRockPressure(double x, int top) const {
  const CLiningLoads& L = GetLoads();
  const double a = GetHalfWidth(1), b = GetHalfWidth(0);
  const double p1 = top ? L.m_fTopSide : L.m_fBottomSide;
  const double p2 = top ? L.m_fTopMid : L.m_fBottomMid;
  const double p3 = top ? L.m_fTopRight : L.m_fBottomRight;
  if (x < -kPosTol || x > a + b + kPosTol) return 0.0;
  if (x < a + kPosTol) return a > 0 ? p1 + (p2 - p1) * x / a : p2;
  if (!(b > 0)) return p2;
  return IsLoadSymmetric() ? p2 + (x - a) * (p1 - p2) / b : p2 + (x - a) * (p3 - p2) / b;
}

double CLiningSection::LateralRockPressure(double y, int side) const {
  const CLiningLoads& L = GetLoads();
  y -= GetFootLevel(side);
  if (y < -kPosTol) return 0.0;
  const double H = GetHeight(side);
  double upper = L.m_fSideUpper, lower = L.m_fSideLower;
  if (IsOpenSection() && side == 0) {
    if (IsShapeSymmetric()) {
      if (!IsLoadSymmetric()) upper = L.m_fRightUpper, lower = L.m_fRightLower;
    } else if (IsLoadSymmetric()) {
      lower = upper + (lower - upper) * H / GetHeight(1);
    } else {
      upper = L.m_fRightUpper, lower = L.m_fRightLower;
    }
  }
  if (!(H > 0) || y > H + kPosTol) return 0.0;
  return upper + (H - y) * (lower - upper) / H;
}

namespace {
// Angle of a lower arc's normal from the downward vertical at local position pos.
double LowerArcAngle(const LiningMember& m, int n, double pos) {
  const double pe = m.phiEnd, th = m.angle;
  return m.direction ? pe - th + pos * th / n : pe - pos * th / n;
}
}  // namespace

void CLiningSection::MemberPoint(const LiningMember& m, int n, double pos, double& x, double& y, double& nx,
                                 double& ny) const {
  const double h = m.ArcLength() / n;
  switch (m.kind) {
    case MemberKind::Floor:
      x = m.x0 + m.length - pos * h, y = m.y0, nx = 0, ny = -1;
      return;
    case MemberKind::Roof:
      x = m.x0 + pos * h, y = m.y0, nx = 0, ny = 1;
      return;
    case MemberKind::Wall:
      y = m.direction ? m.y0 + pos * h : m.y0 + m.length - pos * h;
      x = m.x0, nx = m.direction ? -1 : 1, ny = 0;
      return;
    case MemberKind::Arch: {
      const double th = m.angle;
      const double phi = m.direction ? th - pos * th / n : pos * th / n;
      const double s = std::sin(phi), c = std::cos(phi);
      y = m.radius * (c - std::cos(th)) + m.y0;
      x = m.direction ? m.x0 + m.radius * (std::sin(th) - s) : m.x0 + m.radius * s;
      nx = m.direction ? -s : s, ny = c;
      return;
    }
    case MemberKind::Invert: {
      const double phi = pos * double(m.angle) / n;
      const double s = std::sin(phi), c = std::cos(phi);
      y = m.radius * (1 - c) + m.y0;
      x = GetHalfWidth(1) - m.radius * s;
      nx = -s, ny = -c;
      return;
    }
    case MemberKind::Fillet: {
      const double psi = pos * double(m.angle) / n;
      const double s = std::sin(psi), c = std::cos(psi);
      if (m.bottom) {
        y = m.radius * (1 - c) + m.y0;
        x = m.x0 + m.radius * (1 - s);
        nx = -s, ny = -c;
      } else {
        y = m.radius * s + m.y0;
        x = m.x0 + m.radius * (1 - c);
        nx = -c, ny = s;
      }
      return;
    }
    case MemberKind::LowerArc: {
      const double phi = LowerArcAngle(m, n, pos);
      const double s = std::sin(phi), c = std::cos(phi);
      y = m.radius * (std::cos(double(m.phiEnd) - m.angle) - c) + m.y0;
      x = m.x0 + m.radius * (std::sin(double(m.phiEnd)) - s);
      nx = -s, ny = -c;
      if (!m.direction) x = GetHalfWidth(0) + GetHalfWidth(1) - x, nx = -nx;
      return;
    }
    case MemberKind::UpperArc: {
      const double pe = m.phiEnd, th = m.angle;
      const double phi = m.direction ? pe - pos * th / n : (pe - th) + pos * th / n;
      const double s = std::sin(phi), c = std::cos(phi);
      y = m.radius * (c - std::cos(pe)) + m.y0;
      x = m.direction ? m.radius * (std::sin(pe) - s) : m.radius * (s - std::sin(pe - th)) + m.x0;
      nx = m.direction ? -s : s, ny = c;
      return;
    }
  }
}

double CLiningSection::GroutingAt(const LiningMember& m, int n, double pos, bool* crown) const {
  const CLiningLoads& L = GetLoads();
  const double crownRange = L.m_fGroutAngle * kPi / 180.0 + 0.01;
  bool isCrown = false;
  double G = L.m_fOtherGrout;
  switch (m.kind) {
    case MemberKind::Roof:
      isCrown = true;
      G = m.x0 + pos * m.ArcLength() / n > L.m_fRoofGroutStart - 0.001 ? L.m_fCrownGrout : 0.0;
      break;
    case MemberKind::Arch: {
      // The crown's range is measured from the crown, whichever way the arch runs.
      const double th = m.angle, phi = m.direction ? th - pos * th / n : pos * th / n;
      isCrown = true;
      G = phi < crownRange ? L.m_fCrownGrout : 0.0;
      break;
    }
    case MemberKind::UpperArc:
      if (m_nCrownGroutOnArcs) {
        const double pe = m.phiEnd, th = m.angle;
        const double phi = m.direction ? pe - pos * th / n : (pe - th) + pos * th / n;
        isCrown = true;
        G = phi < crownRange ? L.m_fCrownGrout : 0.0;
      }
      break;
    default:
      break;
  }
  if (crown) *crown = isCrown;
  return G;
}

void CLiningSection::LoadTerm(const LiningMember& m, int n, double pos, double t, double& qt, double& qn) const {
  const CLiningLoads& L = GetLoads();
  const double gamma = L.m_bSelfWeight ? L.m_fUnitWeight : 0.0;
  double V = 0, E = 0, G = 0, g = t * gamma, y = 0;
  int top = 1;
  bool crownGrout = false;
  double s = 0, c = 1;
  const double h = m.ArcLength() / n;
  switch (m.kind) {
    case MemberKind::Floor: {
      const double x = m.x0 + m.length - pos * h;
      y = m.y0;
      V = VerticalRockPressure(x, 0);
      G = GroutingAt(m, n, pos, &crownGrout);
      top = 0;
      break;
    }
    case MemberKind::Roof: {
      const double x = m.x0 + pos * h;
      y = m.y0;
      V = VerticalRockPressure(x, 1);
      G = GroutingAt(m, n, pos, &crownGrout);
      break;
    }
    case MemberKind::Wall:
      y = m.direction ? m.y0 + pos * h : m.y0 + m.length - pos * h;
      E = LateralRockPressure(y, m.direction);
      G = GroutingAt(m, n, pos, &crownGrout);
      break;
    case MemberKind::Arch: {
      const double th = m.angle;
      const double phi = m.direction ? th - pos * th / n : pos * th / n;
      s = std::sin(phi);
      c = std::cos(phi);
      y = m.radius * (c - std::cos(th)) + m.y0;
      const double x = m.direction ? m.x0 + m.radius * (std::sin(th) - s) : m.x0 + m.radius * s;
      V = VerticalRockPressure(x, 1);
      E = LateralRockPressure(y, m.direction);
      G = GroutingAt(m, n, pos, &crownGrout);
      break;
    }
    case MemberKind::Invert: {
      const double phi = pos * double(m.angle) / n;
      s = std::sin(phi);
      c = std::cos(phi);
      y = m.radius * (1 - c) + m.y0;
      const double x = GetHalfWidth(1) - m.radius * s;
      V = VerticalRockPressure(x, 0);
      E = LateralRockPressure(y, 1);
      G = GroutingAt(m, n, pos, &crownGrout);
      top = 0;
      break;
    }
    case MemberKind::Fillet: {
      // The fillet's own position: its points lie between the wall foot and
      // the floor end, not about the centre line, so the bottom pressure is
      // the one under the fillet.
      const double psi = pos * double(m.angle) / n;
      s = std::sin(psi);
      c = std::cos(psi);
      if (m.bottom) {
        y = m.radius * (1 - c) + m.y0;
        V = VerticalRockPressure(m.x0 + m.radius * (1 - s), 0);
        top = 0;  // bottom pressure and the grouting of the lower members take their own factors
      } else {
        y = m.radius * s + m.y0;
        V = VerticalRockPressure(m.x0 + m.radius * (1 - c), 1);
      }
      E = LateralRockPressure(y, 1);
      G = GroutingAt(m, n, pos, &crownGrout);
      break;
    }
    case MemberKind::LowerArc: {
      // Side arcs below the springing: upwards on the left, downwards on the right.
      const double phi = LowerArcAngle(m, n, pos);
      s = std::sin(phi);
      c = std::cos(phi);
      y = m.radius * (std::cos(double(m.phiEnd) - m.angle) - c) + m.y0;
      double x = m.x0 + m.radius * (std::sin(double(m.phiEnd)) - s);
      if (!m.direction) x = GetHalfWidth(0) + GetHalfWidth(1) - x;
      V = IsOpenSection() ? 0.0 : VerticalRockPressure(x, 0);
      E = LateralRockPressure(y, m.direction);
      G = GroutingAt(m, n, pos, &crownGrout);
      top = 0;
      break;
    }
    case MemberKind::UpperArc: {
      const double pe = m.phiEnd, th = m.angle;
      const double phi = m.direction ? pe - pos * th / n : (pe - th) + pos * th / n;
      s = std::sin(phi);
      c = std::cos(phi);
      y = m.radius * (c - std::cos(pe)) + m.y0;
      const double x = m.direction ? m.radius * (std::sin(pe) - s) : m.radius * (s - std::sin(pe - th)) + m.x0;
      V = VerticalRockPressure(x, 1);
      E = LateralRockPressure(y, m.direction);
      G = GroutingAt(m, n, pos, &crownGrout);
      break;
    }
  }
  double win = L.m_fInnerHead > y ? kWaterUnitWeight * (L.m_fInnerHead - y) : 0.0;
  double wout = y < L.m_fOuterHead ? kWaterUnitWeight * L.m_fBeta * (L.m_fOuterHead - y) : 0.0;
  V *= Factor(top ? kLoadTopRock : kLoadBottomRock);
  E *= Factor(kLoadSideRock);
  g *= Factor(kLoadSelfWeight);
  // Each grouting pressure takes its own row of the combination, whichever
  // member it acts on: excluding the other sections' grouting removes it
  // from the walls too, and the crown's from the roof alone.
  G *= Factor(crownGrout ? kLoadCrownGrout : kLoadOtherGrout);
  win *= Factor(kLoadInnerWater);
  wout *= Factor(kLoadOuterWater);
  switch (m.kind) {
    case MemberKind::Floor:
      qt = 0;
      qn = V - win + wout + G - g;
      break;
    case MemberKind::Roof:
      qt = 0;
      qn = V - win + wout + G + g;
      break;
    case MemberKind::Wall:
      qt = m.direction ? g : -g;
      qn = E - win + wout + G;
      break;
    case MemberKind::Arch:
      qt = (m.direction ? 1 : -1) * (-c * (E * s) + s * (V * c + g));
      qn = s * (E * s) + c * (V * c + g) + G - win + wout;
      break;
    case MemberKind::Fillet:
      if (!m.bottom) {
        // s, c of ψ, which runs from the wall top towards the roof.
        qt = -s * (E * c) + c * (V * s + g);
        qn = c * (E * c) + s * (V * s + g) + G - win + wout;
        break;
      }
      [[fallthrough]];
    case MemberKind::Invert:
      qt = (E * s) * c - (V * c - g) * s;
      qn = (E * s) * s + (V * c - g) * c + G - win + wout;
      break;
    case MemberKind::LowerArc:
      qt = (m.direction ? 1 : -1) * ((E * s) * c - (V * c - g) * s);
      qn = (E * s) * s + (V * c - g) * c + G - win + wout;
      break;
    case MemberKind::UpperArc:
      qt = (m.direction ? 1 : -1) * (-c * (E * s) + s * (V * c + g));
      qn = s * (E * s) + c * (V * c + g) + G - win + wout;
      break;
  }
}

namespace {
void TraceColumn(FILE* fp, const char* head, int stage, const double* v) {
  fprintf(fp, head, stage);
  fprintf(fp, "%10.6f; %10.6f; %10.6f; %10.6f; %10.6f; %10.6f];\n", v[0], v[1], v[2], v[3], v[4], v[5]);
}
void TraceRow(FILE* fp, const char* head, int stage, const double* v) {
  fprintf(fp, head, stage);
  fprintf(fp, "%10.6f %10.6f %10.6f %10.6f %10.6f %10.6f\n", v[0], v[1], v[2], v[3], v[4], v[5]);
}
}  // namespace

void CLiningSection::SegmentLoad(const LiningMember& m, int n, int i, int f0, int fm, int f1, double* P,
                                 FILE* trace) const {
  const double h = m.ArcLength() / n;
  const int flags[4] = {f0, fm, fm, f1};
  double prev[6] = {0}, k[6], A[36];
  std::fill(P, P + 6, 0.0);
  for (int j = 0; j < 4; ++j) {
    const double t = StageThickness(n, i, j, m.t0, m.t1);
    SystemMatrix(m, (i + kNode[j]) * h, t, flags[j], A);
    double x[6];
    for (int e = 0; e < 6; ++e) x[e] = kPrev[j] * prev[e];
    Apply(A, x, k);
    double qt = 0, qn = 0;
    LoadTerm(m, n, i + kNode[j], t, qt, qn);
    for (int e = 0; e < 6; ++e) k[e] *= h;
    k[kN] += qt;
    k[kQ] += qn;
    for (int e = 0; e < 6; ++e) P[e] += kWeight[j] * k[e];
    std::copy(k, k + 6, prev);
    if (!trace) continue;
    const double q[6] = {qt, qn, 0, 0, 0, 0};
    switch (m.kind) {
      case MemberKind::Floor:
      case MemberKind::Roof:
        TraceColumn(trace, "Hj%d=[\n", j + 1, k);
        break;
      case MemberKind::Arch:
        TraceRow(trace, "Hj%d  ", j + 1, k);
        break;
      case MemberKind::Fillet:
      case MemberKind::UpperArc:
        TraceRow(trace, "Hn%d  ", j + 1, k);
        TraceColumn(trace, "Pj%d=[", j + 1, q);
        break;
      case MemberKind::LowerArc:
        TraceRow(trace, "Hn%d  ", j + 1, k);
        break;
      case MemberKind::Wall:
      case MemberKind::Invert:
        break;
    }
  }
}

// ---------------------------------------------------------------- member drivers

int CLiningSection::FillMember(const LiningMember& m, int n, const int* flags, const int* midFlags, double* T,
                               double* P, FILE* trace) const {
  if (n <= 0 || !flags || !midFlags || !T || !P) return -1;
  for (int i = 0; i < n; ++i) {
    const int f0 = flags[i], fm = midFlags[i], f1 = flags[i + 1];
    double* Ti = T + size_t(i) * 36;
    const int rc = m.IsCurved() ? CurvedSegmentMatrix(n, i, m.radius, m.angle, m.t0, m.t1, f0, fm, f1, m.k, Ti)
                                : StraightSegmentMatrix(n, i, m.length, m.t0, m.t1, f0, fm, f1, m.k, Ti);
    if (rc != 0) return rc;
    SegmentLoad(m, n, i, f0, fm, f1, P + size_t(i) * 6, trace);
  }
  return 0;
}

namespace {
LiningMember CurvedOf(MemberKind kind, float R, float t0, float t1, float theta, float K) {
  LiningMember m;
  m.kind = kind;
  m.radius = R;
  m.angle = theta;
  m.t0 = t0;
  m.t1 = t1;
  m.k = K;
  return m;
}
// A curved member shorter than this along its axis cannot be cut into segments.
constexpr double kShortestArc = 0.0001;
bool TooShort(const LiningMember& m) { return !(double(m.radius) * m.angle >= kShortestArc); }
}  // namespace

int CLiningSection::TransferFloor(int n, float L, float t, float K, const int* flags, const int* midFlags, double* T,
                                  double* P, int floor, float y, float x0, FILE* trace) const {
  LiningMember m;
  m.kind = floor ? MemberKind::Floor : MemberKind::Roof;
  m.length = L;
  m.t0 = m.t1 = t;
  m.k = K;
  m.y0 = y;
  m.x0 = x0;
  return FillMember(m, n, flags, midFlags, T, P, trace);
}

int CLiningSection::TransferStraightMember(int n, float y0, float L, float t, float K, const int* flags,
                                           const int* midFlags, double* T, double* P, int direction,
                                           FILE* trace) const {
  if (L < 0.001f) return -1;
  LiningMember m;
  m.kind = MemberKind::Wall;
  m.length = L;
  m.t0 = m.t1 = t;
  m.k = K;
  m.y0 = y0;
  m.direction = direction;
  return FillMember(m, n, flags, midFlags, T, P, trace);
}

int CLiningSection::TransferCurvedMember(int n, float R, float t0, float t1, float theta, float y0, float x0, float K,
                                         const int* flags, const int* midFlags, double* T, double* P, int direction,
                                         FILE* trace) const {
  LiningMember m = CurvedOf(MemberKind::Arch, R, t0, t1, theta, K);
  if (TooShort(m)) return -1;
  m.y0 = y0;
  m.x0 = x0;
  m.direction = direction;
  return FillMember(m, n, flags, midFlags, T, P, trace);
}

int CLiningSection::TransferInvertArch(int n, float R, float t0, float t1, float theta, float K, const int* flags,
                                       const int* midFlags, double* T, double* P, FILE* trace) const {
  const LiningMember m = CurvedOf(MemberKind::Invert, R, t0, t1, theta, K);
  if (TooShort(m)) return -1;
  return FillMember(m, n, flags, midFlags, T, P, trace);
}

int CLiningSection::TransferQuarterArc(int n, float R, float t0, float t1, float K, const int* flags,
                                       const int* midFlags, double* T, double* P, int bottom, float y0,
                                       FILE* trace) const {
  LiningMember m = CurvedOf(MemberKind::Fillet, R, t0, t1, float(kHalfPi), K);
  if (TooShort(m)) return -1;
  m.bottom = bottom ? 1 : 0;
  m.y0 = y0;
  return FillMember(m, n, flags, midFlags, T, P, trace);
}

int CLiningSection::TransferCurvedMemberB(int n, float R, float t0, float t1, float theta, float y0, float K,
                                          const int* flags, const int* midFlags, double* T, double* P, int direction,
                                          float phiEnd, FILE* trace) const {
  LiningMember m = CurvedOf(MemberKind::LowerArc, R, t0, t1, theta, K);
  if (TooShort(m)) return -1;
  m.y0 = y0;
  m.direction = direction;
  m.phiEnd = phiEnd;
  return FillMember(m, n, flags, midFlags, T, P, trace);
}

int CLiningSection::TransferCurvedMemberC(int n, float R, float t0, float t1, float theta, float y0, float x0,
                                          float K, const int* flags, const int* midFlags, double* T, double* P,
                                          int direction, float phiEnd, FILE* trace) const {
  LiningMember m = CurvedOf(MemberKind::UpperArc, R, t0, t1, theta, K);
  if (TooShort(m)) return -1;
  m.y0 = y0;
  m.x0 = x0;
  m.direction = direction;
  m.phiEnd = phiEnd;
  return FillMember(m, n, flags, midFlags, T, P, trace);
}

int CLiningSection::TransferMember(const LiningMember& member, int n, const int* flags, const int* midFlags,
                                   double* T, double* P, FILE* trace) const {
  LiningMember m = member;
  if (m.transferT0 >= 0) m.t0 = m.transferT0;
  if (m.transferT1 >= 0) m.t1 = m.transferT1;
  switch (m.kind) {
    case MemberKind::Floor:
    case MemberKind::Roof:
      return TransferFloor(n, m.length, m.t0, m.k, flags, midFlags, T, P, m.kind == MemberKind::Floor, m.y0, m.x0,
                           trace);
    case MemberKind::Wall:
      return TransferStraightMember(n, m.y0, m.length, m.t0, m.k, flags, midFlags, T, P, m.direction, trace);
    case MemberKind::Arch:
      return TransferCurvedMember(n, m.radius, m.t0, m.t1, m.angle, m.y0, m.x0, m.k, flags, midFlags, T, P,
                                  m.direction, trace);
    case MemberKind::Invert:
      return TransferInvertArch(n, m.radius, m.t0, m.t1, m.angle, m.k, flags, midFlags, T, P, trace);
    case MemberKind::Fillet:
      return TransferQuarterArc(n, m.radius, m.t0, m.t1, m.k, flags, midFlags, T, P, m.bottom, m.y0, trace);
    case MemberKind::LowerArc:
      return TransferCurvedMemberB(n, m.radius, m.t0, m.t1, m.angle, m.y0, m.k, flags, midFlags, T, P, m.direction,
                                   m.phiEnd, trace);
    case MemberKind::UpperArc:
      return TransferCurvedMemberC(n, m.radius, m.t0, m.t1, m.angle, m.y0, m.x0, m.k, flags, midFlags, T, P,
                                   m.direction, m.phiEnd, trace);
  }
  return -1;
}

// ---------------------------------------------------------------- trials

int CLiningSection::CheckResistance(const LiningRunResult& r, std::vector<int>& flags, std::vector<int>& midFlags,
                                    FILE* trace) const {
  const int n = r.segments, m = r.members;
  auto clamp = [](double v) { return std::clamp(v, -10000.0, 10000.0); };
  if (trace) {
    fprintf_stored(trace, "\n[ 抗力假设验证 ]\n假定抗力分布: \n");
    for (int j = 0; j < m; ++j) {
      for (int k = 0; k <= n; ++k) {
        fprintf(trace, "%10d", flags[size_t(j * (n + 1) + k)]);
        if (k < n && m_nCheckLevel) fprintf(trace, "%10d", midFlags[size_t(j * n + k)]);
      }
      fprintf(trace, "\n");
    }
    fprintf_stored(trace, "\n法向位移(mm): \n");
  }
  int agreed = 1;
  const size_t last = size_t(m * (n + 1) - 1);
  for (int j = 0; j < m; ++j) {
    for (int k = 0; k <= n; ++k) {
      const size_t p = size_t(j * (n + 1) + k);
      const double d = r.states[p * 6 + kV];
      const double next = p < last ? r.states[(p + 1) * 6 + kV] : d;
      const int f = d > m_fResistTol ? 1 : 0;
      if (f != flags[p]) {
        agreed = 0;
        flags[p] = f;
        if (trace) VarnothScript_Text(trace, Text("%10.3f", clamp(d * 1000)), 0x0000FF, 1);
      } else if (trace) {
        fprintf(trace, "%10.3f", clamp(d * 1000));
      }
      if (k < n) {
        const double mid = 0.5 * (d + next);
        const int fm = mid > m_fResistTol ? 1 : 0;
        int& stored = midFlags[size_t(j * n + k)];
        if (fm != stored) {
          if (m_nCheckLevel) {
            agreed = 0;
            if (trace) VarnothScript_Text(trace, Text("%10.3f", clamp(mid * 1000)), 0x0000FF, 1);
          }
          stored = fm;
        } else if (m_nCheckLevel && trace) {
          fprintf(trace, "%10.3f", clamp(mid * 1000));
        }
      }
    }
    if (trace) fprintf(trace, "\n");
  }
  if (trace) fprintf(trace, "\n");
  return agreed;
}

namespace {
// Transfer matrices, loads and chain of one trial.
struct ChainWork {
  std::vector<double> T, P;  // per segment
  double chain[36], load[6];
};
}  // namespace

LiningRunResult CLiningSection::RunChain(const std::vector<LiningMember>& members, const double* Bstart,
                                         const double* Bend, int initialFlag, bool closedShape,
                                         const ChainRoutines& routines, int heldMembers) const {
  LiningRunResult r;
  const int n = Segments();
  const int m = int(members.size());
  r.members = m;
  r.segments = n;
  if (n < 1 || m < 1) return r;
  if (std::isnan(Factor(0))) {
    r.outcome = kRunBadInput;
    return r;
  }
  for (const LiningMember& mb : members) {
    // A member too short to integrate is refused as its transfer service
    // refuses it; one with no thickness cannot be formed at all.
    const bool straight = !mb.IsCurved();
    if ((straight && mb.length < 0.001f) || (!straight && !(double(mb.radius) * mb.angle >= 0.0001))) {
      r.outcome = kRunMemberRefused;
      return r;
    }
    if (!(mb.t0 > 0) || !(mb.t1 > 0) || !(mb.k >= 0)) {
      r.outcome = kRunBadSegment;
      return r;
    }
  }
  std::vector<int> flags(size_t(m * (n + 1)), initialFlag), mid(size_t(m * n), initialFlag);
  std::vector<double> prev;
  const size_t chainNodes = size_t(m * (n + 1));
  r.states.assign(size_t(std::max(m, heldMembers) * (n + 1)) * 6, 0.0);
  ChainWork w;
  w.T.resize(size_t(m * n) * 36);
  w.P.resize(size_t(m * n) * 6);
  FILE* trace = m_pItem && m_pItem->m_bIntermediate ? m_pItem->m_pMidFile : nullptr;
  int agreed = 0;
  for (int trial = 0; trial < m_nIterMax; ++trial) {
    tell_error1(1, "第%d次迭代\n", trial + 1);
    if (trace) fprintf_stored(trace, "\n第%d次试算\n", trial + 1);
    // Segment matrices and loads, member after member, by each member's driver.
    for (int j = 0; j < m; ++j) {
      if (const int rc = TransferMember(members[size_t(j)], n, &flags[size_t(j * (n + 1))], &mid[size_t(j * n)],
                                        &w.T[size_t(j * n) * 36], &w.P[size_t(j * n) * 6]);
          rc != 0) {
        r.outcome = rc < 0 ? rc : kRunBadSegment;
        return r;
      }
    }
    // Chain product and chain load, by the shape's own routines.
    if (const int rc = routines.formMatrix(n, w.T.data(), w.chain); rc != 0) {
      r.outcome = rc < 0 ? rc : kRunBadSegment;
      return r;
    }
    if (const int rc = routines.formLoad(n, w.T.data(), w.P.data(), w.load); rc != 0) {
      r.outcome = rc < 0 ? rc : kRunBadSegment;
      return r;
    }
    // Closing rows: the start conditions, then the end conditions carried back.
    double A[36], b[6] = {0, 0, 0, 0, 0, 0};
    std::copy(Bstart, Bstart + 18, A);
    MatMul(A + 18, Bend, w.chain, 3, 6, 6);
    double BF[3];
    MatMul(BF, Bend, w.load, 3, 6, 1);
    for (int e = 0; e < 3; ++e) b[3 + e] = -BF[e];
    double A0[36], b0[6];
    std::copy(A, A + 36, A0);
    std::copy(b, b + 6, b0);
    int pinned = -1;
    if (New_gaussj(A, 6, b, 1) != 0) {
      if (!closedShape) {
        r.outcome = kRunSingular;
        return r;
      }
      // A closed lining on which the rock acts nowhere may move as a rigid
      // body along its axis of symmetry. Both chain ends lie on that axis with
      // their normals along it, so the translation is half the difference of
      // their V: hold it at zero in place of the first end row. That row must
      // then hold by itself, which it does exactly when the loads balance.
      pinned = 3;
      std::copy(A0, A0 + 36, A);
      std::copy(b0, b0 + 6, b);
      for (int c = 0; c < 6; ++c) A[18 + c] = w.chain[kV * 6 + c];
      A[18 + kV] -= 1.0;
      b[3] = -w.load[kV];
      if (New_gaussj(A, 6, b, 1) != 0) {
        r.outcome = kRunSingular;
        return r;
      }
    }
    if (pinned >= 0) {
      double s = -b0[pinned], mag = std::fabs(b0[pinned]);
      for (int c = 0; c < 6; ++c) {
        s += A0[pinned * 6 + c] * b[c];
        mag += std::fabs(A0[pinned * 6 + c] * b[c]);
      }
      // The integrated loads balance only to the integration's accuracy; an
      // imbalance is a share of the load carried along the chain.
      double loadSize = 0;
      for (int j = 0; j < m; ++j) {
        const double h = members[size_t(j)].ArcLength() / n;
        for (int i = 0; i < n; ++i)
          loadSize += h * (std::fabs(w.P[size_t(j * n + i) * 6 + kN]) + std::fabs(w.P[size_t(j * n + i) * 6 + kQ]));
      }
      (void)mag;
      if (std::fabs(s) > kBalanceTol * std::max(loadSize, 1.0)) {
        r.outcome = kRunNoEquilibrium;
        return r;
      }
    }
    // Node states along the chain, by the shape's own routine.
    std::copy(b, b + 6, r.states.begin());
    if (const int rc = routines.nodeStates(n, r.states.data(), w.T.data(), w.P.data(), flags.data(), mid.data());
        rc != 0) {
      r.outcome = rc < 0 ? rc : kRunBadSegment;
      return r;
    }
    agreed = CheckResistance(r, flags, mid, trace);
    if (trial == 0) {
      r.change = m_fDispTol + 1000;
    } else {
      double big = 0;
      if (trace) fprintf_stored(trace, "\n[ 法向位移验证 ]\n和上次结果的差别(mm): \t");
      for (size_t p = 0; p < chainNodes; ++p) {
        const double d = std::fabs(r.states[p * 6 + kV] - prev[p * 6 + kV]);
        if (trace) fprintf_stored(trace, "%10.3f", std::min(d * 1000, 10000.0));
        big = std::max(big, d);
      }
      r.change = big;
      if (trace) fprintf_stored(trace, "\n最大值(mm): \t\t%10.3f\n", std::min(big * 1000, 10000.0));
    }
    prev.assign(r.states.begin(), r.states.begin() + std::ptrdiff_t(chainNodes * 6));
    r.trials = trial + 1;
    if (agreed) break;
  }
  tell_error(-9999, "");
  r.flags = flags;
  r.consistent = agreed != 0;
  r.outcome = kRunAgreed;
  return r;
}

int CLiningSection::ChainMatrixAlong(const std::vector<LiningMember>& chain, int n, const double* S, double* T) const {
  Identity(T);
  double R[36];
  for (size_t j = 0; j < chain.size(); ++j) {
    if (j > 0) {
      FormRotationMatrix(R, chain[j].joint);
      MatMul(T, R, T, 6, 6, 6);
    }
    for (int i = 0; i < n; ++i) MatMul(T, &S[(j * size_t(n) + size_t(i)) * 36], T, 6, 6, 6);
  }
  return 0;
}

int CLiningSection::ChainLoadAlong(const std::vector<LiningMember>& chain, int n, const double* S, const double* P,
                                   double* F) const {
  std::fill(F, F + 6, 0.0);
  double R[36], tmp[6];
  for (size_t j = 0; j < chain.size(); ++j) {
    if (j > 0) {
      FormRotationMatrix(R, chain[j].joint);
      Apply(R, F, tmp);
      std::copy(tmp, tmp + 6, F);
    }
    const double h = chain[j].SegmentLength(n);
    for (int i = 0; i < n; ++i) {
      const size_t seg = j * size_t(n) + size_t(i);
      Apply(&S[seg * 36], F, tmp);
      for (int e = 0; e < 6; ++e) F[e] = tmp[e] + h * P[seg * 6 + size_t(e)];
    }
  }
  return 0;
}

int CLiningSection::NodeStatesAlong(const std::vector<LiningMember>& chain, int n, double* X, const double* S,
                                    const double* P) const {
  double R[36];
  for (size_t j = 0; j < chain.size(); ++j) {
    double* first = &X[j * size_t(n + 1) * 6];
    if (j > 0) {
      FormRotationMatrix(R, chain[j].joint);
      Apply(R, first - 6, first);
    }
    const double h = chain[j].SegmentLength(n);
    for (int i = 0; i < n; ++i) {
      const size_t seg = j * size_t(n) + size_t(i);
      Apply(&S[seg * 36], first + i * 6, first + (i + 1) * 6);
      for (int e = 0; e < 6; ++e) first[(i + 1) * 6 + e] += h * P[seg * 6 + size_t(e)];
    }
  }
  const size_t nodes = chain.size() * size_t(n + 1);
  for (size_t p = 0; p < nodes; ++p)
    for (int e = 3; e < 6; ++e) X[p * 6 + size_t(e)] /= 1000.0 * m_fE;
  return 0;
}

void CLiningSection::ClearMemberPairs() { std::fill(std::begin(m_fMemberAs), std::end(m_fMemberAs), 0.0f); }

int CLiningSection::MemberResultsAlong(const std::vector<LiningMember>& chain, int n, const double* X,
                                       FILE* fp) const {
  for (size_t j = 0; j < chain.size(); ++j) WriteMemberTable(fp, chain[j], n, X, int(j));
  WriteSupportBlocks(fp, n, int(chain.size()), X);
  return 0;
}

CLiningSection::ChainRoutines CLiningSection::RoutinesAlong(const std::vector<LiningMember>& chain) const {
  return {[this, &chain](int n, const double* S, double* T) { return ChainMatrixAlong(chain, n, S, T); },
          [this, &chain](int n, const double* S, const double* P, double* F) {
            return ChainLoadAlong(chain, n, S, P, F);
          },
          [this, &chain](int n, double* X, const double* S, const double* P, const int*, const int*) {
            return NodeStatesAlong(chain, n, X, S, P);
          },
          [this, &chain](int n, const double* X, FILE* fp) { return MemberResultsAlong(chain, n, X, fp); }};
}

// ---------------------------------------------------------------- report

void CLiningSection::WriteConclusion(FILE* fp, const LiningRunResult& r) const {
  if (!fp) return;
  if (r.consistent) {
    VarnothScript_Text(fp, Text("计算结论:经过%d次计算,达到各点设定抗力条件和法向位移一致!\n\n", r.trials),
                       0xFF0000, 1);
    return;
  }
  VarnothScript_Text(
      fp, Text("计算结论:经过%d次迭代,未达到计算各点设定抗力条件和法向位移一致!计算失败的原因可能有:\n\n", r.trials),
      0x0000FF, 1);
  VarnothScript_Text(fp, "  (1)交互的计算迭代次数不够!\n\n", 0x6F3700, 1);
  VarnothScript_Text(fp, "  (2)截面刚度太弱(截面尺寸或弹性模量过小)!\n\n", 0x6F3700, 1);
  VarnothScript_Text(fp, "  (3)参数之间的数量级相差太大!\n\n", 0x6F3700, 1);
  VarnothScript_Text(fp, "请检查交互的参数,修改后重新计算!\n\n", 0x0000FF, 1);
}

void CLiningSection::WriteFailure(FILE* fp, int outcome) {
  if (!fp) return;
  const char* why = outcome == kRunBadSegment || outcome == kRunMemberRefused ? "构件长度或厚度不合理,无法形成传递矩阵"
                    : outcome == kRunSingular     ? "边界条件方程奇异,结构没有唯一解"
                    : outcome == kRunNoEquilibrium ? "结构无围岩约束且荷载不平衡"
                    : outcome == kRunBadInput     ? "截面参数不合理"
                    : outcome == kRunNotProvided  ? "两侧不同的截面尚不能计算"
                                                  : "计算没有完成";
  VarnothScript_Text(fp, Text("计算失败:%s,未输出计算结果!\n\n", why), 0x0000FF, 1);
}

void CLiningSection::WriteSupportBlocks(FILE* fp, const LiningRunResult& r) const {
  WriteSupportBlocks(fp, r.segments, r.members, r.states.data());
}

void CLiningSection::WriteSupportBlocks(FILE* fp, int n, int members, const double* X) const {
  if (!fp || !X || !IsOpenSection() || members < 1) return;
  auto block = [&](const char* forces, const char* moves, const double* y) {
    fprintf_stored(fp, "%s", forces);
    fprintf_stored(fp, "    轴力：%10.1f(kN)\n", y[kN]);
    fprintf_stored(fp, "    剪力：%10.1f(kN)\n", y[kQ]);
    fprintf_stored(fp, "    弯矩：%10.1f(kN.m)\n", y[kM]);
    fprintf_stored(fp, "%s", moves);
    fprintf_stored(fp, "    轴向：%10.3f(mm)\n", y[kU] * 1000);
    fprintf_stored(fp, "    切向：%10.3f(mm)\n", y[kV] * 1000);
    fprintf_stored(fp, "    转角：%10.3f(度)\n", y[kW] * 180 / kPi);
  };
  if (IsSymmetric()) {
    block("\n支座反力\n", "支座位移\n", X);
  } else {
    block("\n左支座反力\n", "左支座位移\n", X);
    block("\n右支座反力\n", "右支座位移\n", X + size_t(members * (n + 1) - 1) * 6);
  }
}

CLiningSection::BarDesign CLiningSection::DesignBars(float t, double N, double Q, double Mplus, double Mminus) const {
  BarDesign d;
  if (!m_pItem) return d;
  const CLiningReinforcement& r = m_pItem->m_Reinforcement;
  const CLiningDesignCode& code = m_pItem->m_Code;
  const int saved = G_guifan;
  G_guifan = code.m_nCode == 1 ? 2010 : 2008;
  const double f = m_nCalcKind == 0 ? code.m_fGama0 : 1.0;
  const int seismic = m_pItem->m_Seismic.m_bSeismic ? 1 : 0;
  const float h = t * 1000.0f;
  // One column design for a moment (N·mm): tension and compression face
  // areas, the bar-ratio ceiling, the tie area per unit spacing and whether
  // the section size holds.
  struct One {
    double tension = 0, compression = 0, rhoMax = 0, tiesPerMm = 0;
    bool sizeOk = true;
  };
  auto design = [&](double Md) {
    std::unique_ptr<PJ_COLUMN> col;
    if (r.m_bSymmetric)
      col = std::make_unique<PJ_COLUMN>();
    else
      col = std::make_unique<PJ_COLUMN_FDC>();
    const int grade = seismic ? r.m_nSeismicGrade : 0;
    col->Ini(r.m_nConcrete, r.m_nBarGrade, r.m_nTieGrade, grade, int(r.m_fAs), 1, 1, 0, 0, 0);
    // The moment goes with its sign; which face is in tension is settled after the design.
    col->set_value(float(Md), 0, 0, float(Q * f * 1000), float(N * f * 1000), 1000, h, h, COLUMN_RECT, grade, 0);
    col->PianLaYa();
    One o;
    o.tension = double(col->As_x) * r.m_fAdjust;
    o.compression = r.m_bSymmetric ? o.tension : double(static_cast<PJ_COLUMN_FDC&>(*col).AsC_x) * r.m_fAdjust;
    o.rhoMax = col->rho_max;
    col->LaYaJian_y();
    o.tiesPerMm = col->Asv_y;
    o.sizeOk = col->if_CJCX() == 0;
    return o;
  };
  double Md = Mplus * f * 1e6;
  // A symmetric section under seismic action is designed for a moment of at
  // least 10 N·mm; the reversed moment's design below covers the other face.
  if (seismic && r.m_bSymmetric && Md < 10) Md = 10;
  const One first = design(Md);
  d.asIn = first.tension;
  d.asOut = first.compression;
  // A negative moment puts the tension on the outer face.
  if (Md < -10) std::swap(d.asIn, d.asOut);
  d.ratioLimit = 0.5 * first.rhoMax;
  d.av = first.tiesPerMm * r.m_fTieSpacing * r.m_fAdjust;
  d.sizeOk = first.sizeOk;
  if (seismic) {
    // The seismic moment reverses: each face keeps the larger of the two designs.
    double Mm = Mminus * f * 1e6;
    if (Mm > -10) Mm = -10;
    const One second = design(Mm);
    d.asOut = std::max(d.asOut, second.tension);
    d.asIn = std::max(d.asIn, r.m_bSymmetric ? second.tension : second.compression);
    // The ties and the section size are those of the design last run; the
    // shear design reads only N, Q and the section, so both designs agree.
    d.av = second.tiesPerMm * r.m_fTieSpacing * r.m_fAdjust;
    d.sizeOk = second.sizeOk;
  }
  d.ok = std::isfinite(d.asIn) && std::isfinite(d.asOut) && d.asIn >= 0 && d.asOut >= 0;
  if (!std::isfinite(d.av) || d.av < 0) d.av = 0;
  G_guifan = saved;
  if (!d.ok) d.asIn = d.asOut = 0;
  return d;
}

bool CLiningSection::DesignSectionBars(float t, double N, double Q, double M, double& asIn, double& asOut) const {
  const BarDesign d = DesignBars(t, N, Q, M, M);
  asIn = d.asIn;
  asOut = d.asOut;
  return d.ok;
}

CLiningSection::CrackResult CLiningSection::CheckSectionCrack(float t, double N, double M, double area,
                                                              int diameter) const {
  CrackResult res;
  res.area = area;
  if (!m_pItem) return res;
  const CLiningReinforcement& r = m_pItem->m_Reinforcement;
  const int code = m_pItem->m_Code.m_nCode == 1 ? 1 : 0;
  const int saved = G_guifan;
  G_guifan = code == 1 ? 2010 : 2008;
  Con_Prop con;
  Rein_Prop bar;
  get_rc_property(r.m_nConcrete, &con);
  get_rein_property(r.m_nBarGrade, &bar);
  cross_lf s;
  s.type = 1;
  s.h = t * 1000.0f;
  s.b = 1000;
  s.ftk = con.ftk;
  s.c = r.m_fCover;
  s.d = float(diameter);
  s.Es = bar.Es;
  s.fyk = bar.fyk;
  s.nu = r.m_nBarGrade == 1 ? (code == 0 ? 1.4f : 1.0f) : (code == 0 ? 1.0f : 0.7f);
  s.l0 = s.h;
  s.a_s = s.a_s_c = r.m_fAs;
  // Tension positive: a section in tension is eccentric tension (2), one in
  // compression eccentric compression (4); a section that is not in tension
  // and carries next to no axial force is in flexure (3), which the
  // compression formula would pass over unchecked.
  const float Nn = float(N * 1000), Mn = float(std::fabs(M) * 1e6);
  const int kind = N > 0.00001 ? 2 : std::fabs(Nn) < 1 ? 3 : 4;
  CJsLieFen crack;
  crack.set_value(r.m_nCrackOption == 1 ? 0 : 1);
  // The area is raised by tenths; an area of nothing cannot grow, and a width
  // the formula cannot give is no width.
  double a = area > 1.0 ? area : 0.0;
  for (int step = 0;; ++step) {
    s.As = float(a);
    const double w = a > 0 ? crack.CalLieFeng(Nn, Mn, kind, &s) : std::numeric_limits<double>::infinity();
    if (!std::isfinite(w)) {
      res.failed = true;
      break;
    }
    res.w = w < 0.00001 ? 0 : w;
    res.stress = crack.m_fStress < 0.00001f ? 0 : crack.m_fStress;
    res.overStress = crack.if_CJCX() != 0;
    // A compressed member the code exempts from the check is told by the
    // crack object itself.
    const int exempt = std::atoi(crack.m_vs["LieFeng.bPianYa"].str().c_str());
    if (exempt != 0) {
      res.notChecked = exempt == 1;
      break;
    }
    if (w - r.m_fCrackLimit <= 0.00001) break;
    if (step == kMaxCrackRaises) {
      res.failed = true;
      break;
    }
    a *= 1.1;
    res.raised = true;
  }
  res.area = a;
  G_guifan = saved;
  return res;
}

int CLiningSection::WriteResultTableHead(FILE* fp) const {
  if (!fp) return 1;
  const CLiningReinforcement* bars = m_pItem ? &m_pItem->m_Reinforcement : nullptr;
  const bool two = bars && !bars->m_bSymmetric, ties = bars && bars->m_bTieBars;
  const bool seismic = m_pItem && m_pItem->m_Seismic.m_bSeismic;
  if (m_nCalcKind != 0) {
    if (two) {
      fprintf_stored(fp, "      轴向力      弯矩    纵筋面积(配筋率)  纵筋面积(配筋率)  纵筋直径  纵筋直径  裂缝宽度   拉筋应力\n");
      fprintf_stored(fp, "        Nk         Mk        (内侧)           (外侧)        (内侧)    (外侧)    Wmax      stress\n");
      fprintf_stored(fp, "       (kN)      (kN.m)    (mm2)           (mm2)          (mm)      (mm)     (mm)      (MPa)\n");
    } else {
      fprintf_stored(fp, "      轴向力      弯矩     纵筋面积(配筋率)   纵筋直径  裂缝宽度   拉筋应力\n");
      fprintf_stored(fp, "        Nk         Mk         (单侧)         (单侧)    Wmax      stress\n");
      fprintf_stored(fp, "       (kN)      (kN.m)     (mm2)           (mm)      (mm)      (MPa) \n");
    }
    return 1;
  }
  const int form = two ? (ties ? 0 : 1) : (ties ? 2 : 3);
  static const char* const kLine1[] = {" 内侧纵筋(配筋率) 外侧纵筋(配筋率) 拉结筋面积 截面验算\n",
                                       " 内侧纵筋(配筋率) 外侧纵筋(配筋率) 截面验算\n",
                                       " 单侧纵筋(配筋率) 拉结筋面积 截面验算\n", " 单侧纵筋(配筋率) 截面验算\n"};
  static const char* const kLine2[] = {"     As（ρ）         As1（ρ）      Av\n", "     As（ρ）         As1（ρ）\n",
                                       "     As（ρ）       Av\n", "     As（ρ）\n"};
  static const char* const kLine3[] = {"  (mm2)          (mm2)         (mm2)\n", "  (mm2)          (mm2)\n",
                                       "  (mm2)         (mm2)\n", "  (mm2)\n"};
  fprintf_stored(fp, "%s%s",
                 seismic ? "      轴向力      剪力            弯矩         切向位移   法向位移    转角    围岩抗力"
                         : "      轴向力      剪力      弯矩     切向位移   法向位移   转角   围岩抗力",
                 kLine1[form]);
  fprintf_stored(fp, "%s%s",
                 seismic ? "        N          Q              M              U         V         W             "
                         : "        N          Q        M          U         V        W             ",
                 kLine2[form]);
  fprintf_stored(fp, "%s%s",
                 seismic ? "      (kN)       (kN)           (kN.m)          (mm)      (mm)      (度)     (kPa)  "
                         : "      (kN)       (kN)     (kN.m)      (mm)      (mm)     (度)    (kPa)  ",
                 kLine3[form]);
  return 1;
}

int CLiningSection::WriteResultRow(int i, const double* v, double resistance, FILE* fp) const {
  if (!fp || !v) return 0;
  double x[7];
  for (int k = 0; k < 7; ++k) x[k] = k < 6 && std::fabs(v[k]) < 1e-6 ? 0.0 : v[k];
  const bool seismic = m_pItem && m_pItem->m_Seismic.m_bSeismic;
  if (m_nCalcKind != 0)
    std::fprintf(fp, "%2d %9.3f %9.3f ", i, x[kN], x[kM]);
  else if (seismic)
    std::fprintf(fp, "%2d %9.3f %9.3f %9.3f(%9.3f) %9.3f %9.3f %9.3f %7.1f", i, x[kN], x[kQ], x[kM], x[6],
                 x[kU] * 1000, x[kV] * 1000, x[kW] * 180 / kPi, resistance);
  else
    std::fprintf(fp, "%2d %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %7.1f", i, x[kN], x[kQ], x[kM], x[kU] * 1000,
                 x[kV] * 1000, x[kW] * 180 / kPi, resistance);
  return 1;
}

int CLiningSection::WriteResultNotes(FILE* fp) const {
  if (!fp) return 0;
  if (m_nCalcKind == 0) return 1;
  if (m_nNoCrackShown || m_nAreaRaised) fprintf_stored(fp, "注:\n");
  if (m_nNoCrackShown)
    fprintf_stored(fp, "   裂缝结果中，“---”表示不计算裂缝宽度。按规范要求，e0/h0<=0.55的偏心受压构件可不验算裂缝宽度。\n");
  if (m_nAreaRaised) {
    if (m_nAreaRaisedHigh) {
      fprintf_stored(fp, "   纵筋面积(配筋率)结果中，如果有蓝色数字，表示纵筋面积为满足裂缝要求而增大。\n");
      fprintf_stored(fp, "   紫色数字表示纵筋面积为满足裂缝要求而增大，且配筋率大于2.5%%。\n");
    } else {
      fprintf_stored(fp, "   纵筋面积(配筋率)结果中，蓝色数字表示纵筋面积为满足裂缝要求而增大。\n");
    }
  }
  return 1;
}

namespace {

constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kMagenta = 0xFF00FF;

// Text in a colour (black is the plain text).
void Coloured(FILE* fp, const char* text, COLORREF colour) {
  if (colour)
    VarnothScript_Text(fp, text, colour, 1.0f);
  else
    fprintf_stored(fp, "%s", text);
}

void AreaCell(FILE* fp, const char* fmt, double area, double ratio, COLORREF colour) {
  char cell[64];
  std::snprintf(cell, sizeof cell, fmt, area, ratio * 100);
  Coloured(fp, cell, colour);
}

}  // namespace

void CLiningSection::WriteMemberTable(FILE* fp, const LiningMember& m, const LiningRunResult& r, int member) const {
  WriteMemberTable(fp, m, r.segments, r.states.data(), member);
}

void CLiningSection::WriteMemberTable(FILE* fp, const LiningMember& m, int n, const double* X, int member) const {
  if (!fp || !X) return;
  auto* self = const_cast<CLiningSection*>(this);  // the member maxima and kept areas are the table's by-product
  self->m_fMaxAsIn = self->m_fMaxAsOut = 0;
  const bool crackPass = m_nCalcKind != 0;
  CLiningReinforcement* bars = m_pItem ? &m_pItem->m_Reinforcement : nullptr;
  // The areas of each output section, in output order, bind the design pass
  // to the crack pass; the item holds them between the two.
  std::vector<int>* keptIn = m_pItem ? &m_pItem->m_arrInner : nullptr;
  std::vector<int>* keptOut = m_pItem ? &m_pItem->m_arrOuter : nullptr;
  auto keptAt = [&](const std::vector<int>* list, int at) -> double {
    return list && at >= 0 && size_t(at) < list->size() ? (*list)[size_t(at)] : 0.0;
  };
  const float as = bars ? bars->m_fAs : 65.0f;
  // Seismic increments of the forces, from the stresses of the seismic wave
  // in this lining, when the combination takes the seismic action.
  double sigma[3] = {0, 0, 0};
  if (m_pItem && m_pItem->m_Seismic.m_bSeismic && m_pItem->m_Combination.m_Loads[kLoadSeismic].m_bInclude == 1) {
    Con_Prop concrete;
    get_rc_property(bars ? bars->m_nConcrete : 25, &concrete);
    const float G = m_fE / (2 * (1 + concrete.nu));
    float out[3];
    m_pItem->m_Seismic.GetSeismicStresses(out, m_fE, G);
    const double factor = Factor(kLoadSeismic);
    for (int k = 0; k < 3; ++k) sigma[k] = out[k] * (std::isfinite(factor) ? factor : 0.0);
    for (int k = 0; k < 3; ++k) self->m_fSeismicStress[k] = float(sigma[k]);
  }
  // One column head over all the members' tables, each member under its heading.
  if (member == 0) WriteResultTableHead(fp);
  fprintf_stored(fp, m.heading.c_str(), n);
  for (int i = 0; i <= n; ++i) {
    const double* y = X + size_t(member * (n + 1) + i) * 6;
    const float t = float(m.t0 + (double(m.t1) - m.t0) * i / n);
    const double resist = y[kV] >= 0 ? 1000.0 * m.k * y[kV] : 0.0;
    double v[7] = {y[kN], y[kQ], y[kM], y[kU], y[kV], y[kW], y[kM]};
    // Zero counts as tension here, as the increments have no sign of their own.
    v[kN] += (v[kN] > -0.00001 ? 1 : -1) * t * sigma[0];
    v[kQ] += (v[kQ] > -0.00001 ? 1 : -1) * t * sigma[1];
    v[kM] += double(t) * t * sigma[2] / 4;
    v[6] -= double(t) * t * sigma[2] / 4;
    WriteResultRow(i, v, resist, fp);
    const double h0 = (t * 1000.0 - as) * 1000.0;
    if (!crackPass) {
      const BarDesign d = DesignBars(t, v[kN], v[kQ], v[kM], v[6]);
      self->m_fMaxAsIn = std::max(m_fMaxAsIn, float(d.asIn));
      self->m_fMaxAsOut = std::max(m_fMaxAsOut, float(d.asOut));
      const bool symmetricBars = !bars || bars->m_bSymmetric;
      if (keptIn) keptIn->push_back(int(symmetricBars ? std::max(d.asIn, d.asOut) : d.asIn));
      if (keptOut && !symmetricBars) keptOut->push_back(int(d.asOut));
      if (!d.ok) {
        fprintf(fp, " %10s\n", "---");
        continue;
      }
      if (bars) {
        bars->m_fAsMax = std::max(bars->m_fAsMax, float(d.asIn));
        bars->m_fAs1Max = std::max(bars->m_fAs1Max, float(d.asOut));
        bars->m_fAvMax = std::max(bars->m_fAvMax, float(d.av));
        if (!d.sizeOk) bars->m_bShearOk = 0;
      }
      const double rIn = d.asIn / h0, rOut = d.asOut / h0;
      if (!bars || bars->m_bSymmetric) {
        AreaCell(fp, " %8.1f(%5.2f%%)", std::max(d.asIn, d.asOut), rIn, rIn > d.ratioLimit ? kRed : 0);
      } else {
        AreaCell(fp, " %8.1f(%5.2f%%)", d.asIn, rIn, rIn > d.ratioLimit ? kRed : 0);
        AreaCell(fp, " %8.1f(%5.2f%%)", d.asOut, rOut, rOut > d.ratioLimit ? kRed : 0);
      }
      if (bars && bars->m_bTieBars) std::fprintf(fp, " %6.1f", d.av);
      if (d.sizeOk)
        fprintf_stored(fp, "  %*s\n", StoredFieldWidth(7, "满足"), "满足");
      else
        VarnothScript_Text(fp, "   不满足\n", kRed, 1.0f);
      continue;
    }
    // The face in tension: the inner one under a positive moment.
    const bool inner = v[kM] >= -0.00001;
    const bool symmetric = !bars || bars->m_bSymmetric;
    const int at = m_pItem ? m_pItem->m_nOutputIndex : 0;
    const double area = keptAt(inner || symmetric ? keptIn : keptOut, at);
    const int dia = bars ? (inner || symmetric ? bars->m_nInnerDia : bars->m_nOuterDia) : 20;
    const CrackResult c = CheckSectionCrack(t, v[kN], v[kM], area, dia);
    const double limit = bars ? bars->m_fCrackLimit : 0;
    const double ratio = c.area / h0;
    if (c.raised) {
      self->m_nAreaRaised = 1;
      if (ratio > 0.025) self->m_nAreaRaisedHigh = 1;
    }
    const COLORREF raisedColour = c.raised ? (ratio > 0.025 ? kMagenta : kBlue) : (ratio > 0.025 ? kRed : 0);
    if (symmetric) {
      AreaCell(fp, "  %8.1f(%5.2f%%)", c.area, ratio, raisedColour);
      if (keptIn && size_t(at) < keptIn->size()) (*keptIn)[size_t(at)] = int(c.area);
      std::fprintf(fp, "      %d ", bars ? bars->m_nInnerDia : 20);
    } else {
      const double other = keptAt(inner ? keptOut : keptIn, at);
      const double otherRatio = other / h0;
      const COLORREF otherColour = otherRatio > 0.025 ? kRed : 0;
      const double aIn = inner ? c.area : other, aOut = inner ? other : c.area;
      AreaCell(fp, "  %8.1f(%5.2f%%)", aIn, aIn / h0, inner ? raisedColour : otherColour);
      AreaCell(fp, "  %8.1f(%5.2f%%)", aOut, aOut / h0, inner ? otherColour : raisedColour);
      std::vector<int>* face = inner ? keptIn : keptOut;
      if (face && size_t(at) < face->size()) (*face)[size_t(at)] = int(c.area);
      std::fprintf(fp, "      %d       %d ", bars->m_nInnerDia, bars->m_nOuterDia);
    }
    if (m_pItem) ++m_pItem->m_nOutputIndex;
    if (c.notChecked) {
      self->m_nNoCrackShown = 1;
      fprintf(fp, "   %6s     %6s", "---", "---\n");
    } else if (c.failed) {
      VarnothScript_Text(fp, "     失败\n", kRed, 1.0f);
    } else {
      char w[32];
      std::snprintf(w, sizeof w, "   %6.2f", c.w);
      Coloured(fp, w, c.w - limit > 0.00001 ? kRed : 0);
      char stress[32];
      std::snprintf(stress, sizeof stress, "   %8.1f\n", c.stress);
      Coloured(fp, stress, c.overStress ? kRed : 0);
    }
    self->m_fMaxAsIn = std::max(m_fMaxAsIn, float(c.area));
    // The item keeps the largest area of each face that meets the crack limit.
    if (bars && !c.notChecked && !c.failed) {
      float& f = inner || bars->m_bSymmetric ? bars->m_fAsMax : bars->m_fAs1Max;
      f = std::max(f, float(c.area));
    }
  }
  // The design pass leaves each member its largest areas, for the outline figure.
  if (!crackPass) {
    if (member == 0) self->ClearMemberPairs();
    const size_t pair = ResultPairOf(size_t(member));
    if (pair < size_t(kMemberAsMembers)) {
      self->m_fMemberAs[2 * pair] = m_fMaxAsIn;
      self->m_fMemberAs[2 * pair + 1] = m_fMaxAsOut;
    }
  }
}

}  // namespace lining
