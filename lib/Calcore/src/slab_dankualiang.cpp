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

// One load on the span, measured from the left end after any mirroring: for
// a point load s is its position and c is 0.
struct Load {
  double L, q, s, c;
};

// Each beam's elastic line (times EI) in the three regions before, on and
// after the loaded length. Inside the load the line is the one before it plus
// the load's own fourth or fifth power term; a and b place the resultant, so
// outside the load the lines read as those of the point load with a
// correction for its spread.
double ResultantAt(int kind, const Load& l) {
  const double t = kind == 2 ? 0.5 : (kind == 3 ? 2.0 / 3.0 : 1.0 / 3.0);
  return l.s + t * l.c;
}

// The load's own term, for a position u past the load start.
double OnLoadTerm(int kind, double q, double c, double u) {
  if (kind == 2) return q * std::pow(u, 4) / 24;
  if (kind == 3) return q * std::pow(u, 5) / (120 * c);
  return q * std::pow(u, 4) / 24 - q * std::pow(u, 5) / (120 * c);
}

// Free at x = 0, fixed at x = L.
double Cantilever(int kind, double x, const Load& l) {
  const double L = l.L, q = l.q, c = l.c, s = l.s;
  if (kind == 1) {
    const double a = s, b = L - a, u = x - a;
    // A force off the span loads nothing of this beam.
    if (a < 0 || a > L) return 0.0;
    if (x < a) return q * b * b * (3 * L - b - 3 * x) / 6;
    return b > 0 ? q * b * b * b * (2 - 3 * u / b + u * u * u / (b * b * b)) / 6 : 0.0;
  }
  const double a = ResultantAt(kind, l), b = L - a;
  if (kind == 2) {
    const double before = a * c * c + 12 * b * b * L - 4 * b * b * b - (c * c + 12 * b * b) * x;
    if (x < s) return q * c * before / 24;
    if (x < s + c) return q * c * (std::pow(x - s, 4) / c + before) / 24;
    return q * c * (std::pow(x - a, 3) + 3 * b * b * L - b * b * b - 3 * b * b * x) / 6;
  }
  const double tip = kind == 3 ? -2 * c * c * c / 45 : 2 * c * c * c / 45;
  const double before = a * c * c + 18 * b * b * L - 6 * b * b * b + tip - (c * c + 18 * b * b) * x;
  if (x < s) return q * c * before / 72;
  if (x < s + c) {
    const double u = x - s;
    const double own = kind == 3 ? 3 * std::pow(u, 5) / (5 * c * c) : 3 * std::pow(u, 4) / c - 3 * std::pow(u, 5) / (5 * c * c);
    return q * c * (own + before) / 72;
  }
  return q * c * (std::pow(x - a, 3) + 3 * b * b * L - b * b * b - 3 * b * b * x) / 12;
}

// Hinged at both ends; kinds 1 to 3 (a falling triangle is the rising one turned).
double SimplySupported(int kind, double x, const Load& l) {
  const double L = l.L, q = l.q, c = l.c, s = l.s, y = L - x;
  if (kind == 1) {
    const double a = s, b = L - a;
    if (x < a) return q * b * x * (L * L - b * b - x * x) / (6 * L);
    return q * a * y * (L * L - a * a - y * y) / (6 * L);
  }
  const double a = ResultantAt(kind, l), b = L - a;
  if (kind == 2) {
    const double W = q * c;
    const double before = W * b * x * (L * L - b * b - x * x - c * c / 4) / (6 * L);
    if (x < s) return before;
    if (x < s + c) return before + OnLoadTerm(kind, q, c, x - s);
    return W * a * y * (L * L - a * a - y * y - c * c / 4) / (6 * L);
  }
  const double W = q * c / 2;
  const double before = W * x * (b * (L * L - b * b - x * x - c * c / 6) - c * c * c / 135) / (6 * L);
  if (x < s) return before;
  if (x < s + c) return before + OnLoadTerm(kind, q, c, x - s);
  return W * y * (a * (L * L - a * a - y * y - c * c / 6) + c * c * c / 135) / (6 * L);
}

// Hinged at x = 0, fixed at x = L; kinds 1 to 4.
double HingedFixed(int kind, double x, const Load& l) {
  const double L = l.L, q = l.q, c = l.c, s = l.s, y = L - x, L3 = L * L * L;
  if (kind == 1) {
    const double a = s, b = L - a;
    if (x < a) return q * b * b * x * (3 * a * L * L - (3 * a + 2 * b) * x * x) / (12 * L3);
    return q * a * y * y * ((3 * L * L - a * a) * x - 2 * a * a * L) / (12 * L3);
  }
  const double a = ResultantAt(kind, l), b = L - a;
  double before, after;
  if (kind == 2) {
    before = q * c * x * (L * L * (12 * a * b * b + (a - 2 * b) * c * c) - (12 * a * b * b + 8 * b * b * b + a * c * c) * x * x) /
             (48 * L3);
    after = q * c * a * y * y * (3 * L * (4 * L * L - 4 * a * a - c * c) - (12 * L * L - 4 * a * a - c * c) * y) / (48 * L3);
  } else {
    // The rising and the falling triangle differ only in the sign of the c³ terms.
    const double k = kind == 3 ? 1.0 : -1.0, c3 = c * c * c;
    before = q * c * x *
             (L * L * (18 * a * b * b + (a - 2 * b) * c * c - k * 2 * c3 / 15) -
              (18 * a * b * b + 12 * b * b * b + a * c * c - k * 2 * c3 / 45) * x * x) /
             (144 * L3);
    after = q * c * y * y *
            (L * (18 * L * L * a - 18 * a * a * a - 3 * a * c * c + k * 2 * c3 / 15) -
             (18 * L * L * a - 6 * a * a * a - a * c * c + k * 2 * c3 / 45) * y) /
            (144 * L3);
  }
  if (x < s) return before;
  if (x < s + c) return before + OnLoadTerm(kind, q, c, x - s);
  return after;
}

// Fixed at both ends; kinds 1 to 3.
double BothFixed(int kind, double x, const Load& l) {
  const double L = l.L, q = l.q, c = l.c, s = l.s, y = L - x, L3 = L * L * L;
  if (kind == 1) {
    const double a = s, b = L - a;
    if (x < a) return q * b * b * x * x * (3 * a * L - (3 * a + b) * x) / (6 * L3);
    return q * a * a * y * y * (3 * b * L - (3 * b + a) * y) / (6 * L3);
  }
  const double a = ResultantAt(kind, l), b = L - a, c2 = c * c;
  double before, after;
  if (kind == 2) {
    before = q * c * x * x * (L * (12 * a * b * b + (a - 2 * b) * c2) - (12 * a * b * b + 4 * b * b * b + (a - b) * c2) * x) /
             (24 * L3);
    after = q * c * y * y * (L * (12 * b * a * a + (b - 2 * a) * c2) - (12 * b * a * a + 4 * a * a * a + (b - a) * c2) * y) /
            (24 * L3);
  } else {
    const double c3 = c2 * c;
    before = q * c * x * x *
             (L * (18 * a * b * b + (a - 2 * b) * c2 - 2 * c3 / 15) - (18 * a * b * b + 6 * b * b * b + (a - b) * c2 - 4 * c3 / 45) * x) /
             (72 * L3);
    after = q * c * y * y *
            (L * (18 * b * a * a + (b - 2 * a) * c2 + 2 * c3 / 15) - (18 * b * a * a + 6 * a * a * a + (b - a) * c2 + 4 * c3 / 45) * y) /
            (72 * L3);
  }
  if (x < s) return before;
  if (x < s + c) return before + OnLoadTerm(kind, q, c, x - s);
  return after;
}

Load CaseLoad(const CDanKuaLiang& beam, int kind) {
  return {beam.m_fL, beam.m_fLoadQ, beam.m_fLoadPos, kind == 1 ? 0.0 : beam.m_fLoadLen};
}

// A strip without stiffness has no elastic line.
float PerStiffness(double y, float EI) { return EI > 0 ? static_cast<float>(y / EI) : 0.0f; }

}  // namespace

float CDanKuaLiang::NaoDu_XuanBi(float x, int nCase) {
  const int kind = m_nCaseKind[nCase - 1];
  if (kind < 1 || kind > 4) {
    AfxMessageBox("荷载类型未知!");
    return 0.0f;
  }
  Load l = CaseLoad(*this, kind);
  double xx = x;
  if (m_bMirror) {
    xx = l.L - xx;
    l.s = l.L - l.s - l.c;
  }
  return PerStiffness(Cantilever(kind, xx, l), m_fEI);
}

float CDanKuaLiang::NaoDu_JianZhi(float x, int nCase) {
  const int kind = m_nCaseKind[nCase - 1];
  if (kind < 1 || kind > 4) {
    AfxMessageBox("未知荷载类型!");
    return 0.0f;
  }
  Load l = CaseLoad(*this, kind);
  // A force off the span loads nothing of this beam.
  if (kind == 1 && (l.s < 0 || l.s > l.L)) return 0.0f;
  if (kind == 4) {
    l.s = l.L - l.s - l.c;
    return PerStiffness(SimplySupported(3, l.L - x, l), m_fEI);
  }
  return PerStiffness(SimplySupported(kind, x, l), m_fEI);
}

float CDanKuaLiang::NaoDu_YiDuanGu(float x, int nCase) {
  const int kind = m_nCaseKind[nCase - 1];
  if (kind < 1 || kind > 4) {
    AfxMessageBox("荷载类型未知!");
    return 0.0f;
  }
  Load l = CaseLoad(*this, kind);
  double xx = x;
  if (m_bMirror) {
    xx = l.L - xx;
    l.s = l.L - l.s - l.c;
  }
  if (kind == 1 && (l.s < 0 || l.s > l.L)) return 0.0f;
  return PerStiffness(HingedFixed(kind, xx, l), m_fEI);
}

float CDanKuaLiang::NaoDu_LiangDuanGu(float x, int nCase) {
  const int kind = m_nCaseKind[nCase - 1];
  if (kind < 1 || kind > 4) return 0.0f;
  Load l = CaseLoad(*this, kind);
  if (kind == 1 && (l.s < 0 || l.s > l.L)) return 0.0f;
  if (kind == 4) {
    l.s = l.L - l.s - l.c;
    return PerStiffness(BothFixed(3, l.L - x, l), m_fEI);
  }
  return PerStiffness(BothFixed(kind, x, l), m_fEI);
}

float CDanKuaLiang::GetNaoDu(float x, int nCase) {
  if (nCase < 1 || nCase > kMaxCases) return 0.0f;
  switch (m_nBeamType) {
    case 1: return NaoDu_XuanBi(x, nCase);
    case 2: return NaoDu_JianZhi(x, nCase);
    case 3: return NaoDu_YiDuanGu(x, nCase);
    case 4: return NaoDu_LiangDuanGu(x, nCase);
    default: return 0.0f;
  }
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
