#include <cmath>

#include "calcore/DanKuaLiang.h"
#include "mfc/msgbox.h"

CDanKuaLiang::CDanKuaLiang() {
  for (int& k : m_nCaseKind) k = 1;
  SetSection(m_fB, m_fH);
  SetSupport(m_nLeftEnd, m_nRightEnd);
}

void CDanKuaLiang::SetSection(float b, float h) {
  m_fB = b;
  m_fH = h;
  m_fI = b * h * h * h / 12;
  m_fEI = m_fE * m_fI;
}

void CDanKuaLiang::SetInertia(float I) {
  m_fI = I;
  m_fEI = m_fE * I;
}

void CDanKuaLiang::SetCaseCount(int n) {
  if (n > kMaxCases) {
    m_nCaseCount = 0;
    AfxMessageBox("工况数目不能大于: 100 !");
    return;
  }
  m_nCaseCount = n;
}

void CDanKuaLiang::SetSupport(int left, int right) {
  m_nLeftEnd = left;
  m_nRightEnd = right;
  bool mirror = false, mobile = false;
  int type = 0;
  if (left == 0 && right == 0) type = 2;
  else if (left == 0 && right == 1) type = 3;
  else if (left == 1 && right == 0) type = 3, mirror = true;
  else if (left == 1 && right == 1) type = 4;
  else if (left == 1 && right == 2) type = 1, mirror = true;
  else if (left == 2 && right == 1) type = 1;
  else mobile = true;
  if (!mobile) m_nBeamType = type;
  if (mirror) {
    if (m_nCaseKind[0] == 3) m_nCaseKind[0] = 4;
    else if (m_nCaseKind[0] == 4) m_nCaseKind[0] = 3;
  }
  m_bMirror = mirror;
  m_bMobile = mobile;
}

namespace {
// Deflection at x of a beam of unit stiffness under a unit force at a, for
// the four beam types; the fixed end of types 1 and 3 is at x = L.
double Green(int type, double L, double x, double a) {
  if (a < 0 || a > L) return 0.0;
  const double b = L - a;
  switch (type) {
    case 1:
      if (x < a) return b * b * (3 * L - b - 3 * x) / 6;
      return b > 0 ? b * b * b * (2 - 3 * (x - a) / b + std::pow((x - a) / b, 3)) / 6 : 0.0;
    case 2:
      if (x <= a) return b * x * (L * L - b * b - x * x) / (6 * L);
      return a * (L - x) * (2 * L * x - x * x - a * a) / (6 * L);
    case 3: {
      // Simply supported line plus that of the end moment which holds the right end level.
      const double M = -a * (L * L - a * a) / (2 * L * L);
      return Green(2, L, x, a) + M * x * (L * L - x * x) / (6 * L);
    }
    case 4:
      if (x <= a) return b * b * x * x * (3 * a * L - 3 * a * x - b * x) / (6 * L * L * L);
      return a * a * (L - x) * (L - x) * (3 * b * L - 3 * b * (L - x) - a * (L - x)) / (6 * L * L * L);
    default: return 0.0;
  }
}

// The elastic line is cubic between the force and each end and the load at
// most linear, so three Gauss points per piece integrate it exactly.
template <class F>
double Gauss3(F f, double lo, double hi) {
  if (hi <= lo) return 0.0;
  const double c = 0.5 * (lo + hi), h = 0.5 * (hi - lo), r = std::sqrt(0.6);
  return h * (5.0 / 9.0 * f(c - h * r) + 8.0 / 9.0 * f(c) + 5.0 / 9.0 * f(c + h * r));
}
}  // namespace

float CDanKuaLiang::GetNaoDu(float xf, int nCase) {
  if (nCase < 1 || nCase > kMaxCases) return 0.0f;
  const int kind = m_nCaseKind[nCase - 1];
  if (kind < 1 || kind > 4) {
    if (m_nBeamType == 1 || m_nBeamType == 3) AfxMessageBox("荷载类型未知!");
    else if (m_nBeamType == 2) AfxMessageBox("未知荷载类型!");
    return 0.0f;
  }
  if (m_nBeamType < 1 || m_nBeamType > 4 || !(m_fEI > 0)) return 0.0f;
  const double L = m_fL, q = m_fLoadQ, c = m_fLoadLen;
  double x = xf, start = m_fLoadPos;
  if (m_bMirror) {
    x = L - x;
    start = kind == 1 ? L - m_fLoadPos : L - m_fLoadPos - c;
  }
  double y;
  if (kind == 1) {
    y = q * Green(m_nBeamType, L, x, start);
  } else {
    auto intensity = [&](double s) {
      if (kind == 2) return q;
      const double t = c > 0 ? (s - start) / c : 0.0;
      return kind == 3 ? q * t : q * (1 - t);
    };
    auto f = [&](double s) { return Green(m_nBeamType, L, x, s) * intensity(s); };
    const double lo = start, hi = start + c;
    if (x > lo && x < hi) y = Gauss3(f, lo, x) + Gauss3(f, x, hi);
    else y = Gauss3(f, lo, hi);
  }
  return static_cast<float>(y / m_fEI);
}

void CDanKuaLiang::CalMaxNaoDu() {
  if (m_bMobile) {
    AfxMessageBox("Str is mobile");
    return;
  }
  m_fMaxNaoDu = 0.0f;
  for (int i = 0; i <= m_nDivision; ++i) {
    const float y = GetNaoDu(i * m_fL / m_nDivision, 1);
    if (y > m_fMaxNaoDu) m_fMaxNaoDu = y;
  }
}
