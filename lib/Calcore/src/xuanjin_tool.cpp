/*
 * Searches for bar arrangements whose steel area lies within a tolerance window around a required
 * area, and writes area texts for given combinations. Each search empties m_arrRes, rebuilds
 * m_arrD from the diameter limits and takes the window from the tolerances before it tries the
 * diameters. Hits go through Append, and ListLine turns a stored hit into a padded row. The slab
 * search borrows the stirrup search by setting m_nSearchLegs to one leg.
 */
#include "calcore/XuanJinTool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "codebook/gangjin.h"

namespace {

constexpr float kPi = 3.1415927f;
// Lets a width or area that exactly meets its limit pass despite float rounding.
constexpr float kSlack = 0.0001f;
float BarArea(int d) { return kPi * static_cast<float>(d) * static_cast<float>(d) / 4.0f; }

// Count form (kind 0) or spacing form (kind 2) of the plain grade, as the tool writes its texts.
CGangJin Spec(int kind) {
  CGangJin g;
  g.m_nKind = kind;
  g.m_nGrade = 1;
  return g;
}

int RoundHalfUp(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

}  // namespace

// Rounds up to the next size in kToolDiameters. The table has to be ascending, because the first
// entry not below d wins.
int ToStandardDiameter(int d) {
  if (d <= 5) return 6;
  if (d >= 51) return 50;
  for (int s : kToolDiameters)
    if (s >= d) return s;
  return 50;
}

void CXuanJinRes::SetText(const char* text) {
  std::snprintf(m_szText, sizeof m_szText, "%s", text ? text : "");
}

// Leaves out m_nSearchLegs, which the stirrup and slab searches set before they use it. A new
// member has to be added here by hand.
int CXuanJinToolData::operator=(const CXuanJinToolData& o) {
  m_nKind = o.m_nKind, m_nPage = o.m_nPage, m_fArea = o.m_fArea;
  m_nD1 = o.m_nD1, m_nD2 = o.m_nD2, m_nDMode = o.m_nDMode;
  m_nWidth = o.m_nWidth, m_nMinGap = o.m_nMinGap, m_nCover = o.m_nCover, m_bOddOdd = o.m_bOddOdd;
  m_fUpTol = o.m_fUpTol, m_fDownTol = o.m_fDownTol;
  m_arrRes.Copy(o.m_arrRes);
  m_resSel = o.m_resSel;
  m_arrD.Copy(o.m_arrD);
  m_nLegs = o.m_nLegs, m_nMaxSpacing = o.m_nMaxSpacing;
  m_nZuHeKinds = o.m_nZuHeKinds;
  std::copy(o.m_nZuHeCount, o.m_nZuHeCount + 5, m_nZuHeCount);
  std::copy(o.m_nZuHeD, o.m_nZuHeD + 5, m_nZuHeD);
  m_nBanKinds = o.m_nBanKinds, m_nBanSpacing = o.m_nBanSpacing;
  m_nBanD[0] = o.m_nBanD[0], m_nBanD[1] = o.m_nBanD[1];
  return 1;
}

// The tolerances are signed percentages: an area of 1000 with +5 and -5 gives 950 to 1050.
void CXuanJinToolData::Window(float& Amin, float& Amax) const {
  Amax = (1 + m_fUpTol / 100) * m_fArea;
  Amin = (1 + m_fDownTol / 100) * m_fArea;
}

// Takes the limits in either order. Mode 1 uses the table sizes between them, other modes just the
// limits. The pair searches rely on the smaller size coming first.
void CXuanJinToolData::BuildDiameters() {
  m_arrD.RemoveAll();
  const int lo = std::min(m_nD1, m_nD2), hi = std::max(m_nD1, m_nD2);
  if (m_nDMode == 1) {
    for (int d : kToolDiameters)
      if (d >= lo && d <= hi) m_arrD.Add(d);
  } else {
    m_arrD.Add(lo);
    if (hi != lo) m_arrD.Add(hi);
  }
}

// The error is a fraction of m_fArea, which must not be zero; the searches return early when it
// is.
void CXuanJinToolData::Append(const char* text, float area) {
  CXuanJinRes r;
  r.SetText(text);
  r.m_fArea = area;
  r.m_fError = (area - m_fArea) / m_fArea;
  m_arrRes.Add(r);
}

int CXuanJinToolData::XuanZongJin() {
  m_arrRes.RemoveAll();
  BuildDiameters();
  float Amin, Amax;
  Window(Amin, Amax);
  for (int i = 0; i < m_arrD.GetSize(); ++i) ZongJinOneD(m_arrD[i], Amin, Amax);
  for (int i = 0; i < m_arrD.GetSize(); ++i)
    for (int j = i + 1; j < m_arrD.GetSize(); ++j) ZongJinTwoD(m_arrD[i], m_arrD[j], Amin, Amax);
  return 1;
}

int CXuanJinToolData::ZongJinOneD(int d, float Amin, float Amax) {
  // A required area of 0 offers nothing to compare against.
  if (!(m_fArea > 0) || d <= 0) return 1;
  const float a = BarArea(d);
  const int D = m_nWidth, a1 = m_nMinGap, c = m_nCover;
  // n bars need n*d + (n-1)*a1 + 2*c, which solved for n gives nSpace: width 250, gap 25, cover 25
  // and d 20 allow 225 / 45 = 5 bars.
  const int nArea = static_cast<int>(Amax / a);
  const int nSpace = (D + a1 - 2 * c) / (d + a1);
  const int nMax = std::min(nArea, nSpace);
  // Truncation may start too low, and the area test drops the excess: for 950 to 1050 and d 18, 3
  // bars (763) fail and 4 (1018) pass.
  const int nStart = std::max(static_cast<int>(Amin / a), 1);
  for (int n = nStart; n <= nMax; ++n) {
    if (n == 1 && m_bOddOdd == 0) continue;
    const int w = (n - 1) * a1 + 2 * c + n * d;
    if (!(D + kSlack > w)) continue;
    CGangJin g = Spec(0);
    g.m_nCount1 = n, g.m_nDiameter1 = d;
    const float area = g.Area();
    if (Amin - kSlack <= area && area <= Amax + kSlack) Append(g.ToString(0).GetString(), area);
  }
  return 1;
}

int CXuanJinToolData::ZongJinTwoD(int dS, int dL, float Amin, float Amax) {
  if (!(m_fArea > 0) || dS <= 0 || dL <= 0) return 1;
  const int D = m_nWidth, a1 = m_nMinGap, c = m_nCover;
  // Both bounds are for the total count: small bars allow the most by area and width, large bars
  // need the fewest to reach Amin. Each pair between them is then tested by its real width and
  // area.
  const int nMax = std::min(static_cast<int>(Amax / BarArea(dS)), (D + a1 - 2 * c) / (dS + a1));
  const int nStart = std::max(static_cast<int>(Amin / BarArea(dL)), 1);
  for (int i = 1; i < nMax; ++i) {
    for (int j = std::max(1, nStart - i); j <= nMax - i; ++j) {
      if (m_bOddOdd == 0 && i % 2 == 1 && j % 2 == 1) continue;
      const int w = (i + j - 1) * a1 + 2 * c + i * dL + j * dS;
      if (!(D + kSlack > w)) continue;
      CGangJin g = Spec(0);
      g.m_nCount1 = i, g.m_nDiameter1 = dL, g.m_nCount2 = j, g.m_nDiameter2 = dS;
      const float area = g.Area();
      if (Amin - kSlack <= area && area <= Amax + kSlack) Append(g.ToString(0).GetString(), area);
    }
  }
  return 1;
}

int CXuanJinToolData::XuanGuJin() {
  m_arrRes.RemoveAll();
  BuildDiameters();
  float Amin, Amax;
  Window(Amin, Amax);
  m_nSearchLegs = m_nLegs;
  for (int i = 0; i < m_arrD.GetSize(); ++i) GuJinOneD(m_arrD[i], Amin, Amax);
  return 1;
}

// More spacing means less steel, so Amax sets the lower limit and Amin the upper. Two legs of d 8
// for 950 to 1050 allow 95.7 to 105.8, which leaves 100 in steps of 10.
int CXuanJinToolData::GuJinOneD(int d, float Amin, float Amax) {
  const int n = m_nSearchLegs > 0 ? m_nSearchLegs : m_nLegs;
  // The spacings come from dividing by the window's ends: a window that does
  // not lie above zero gives no spacing at all.
  if (!(Amin > 0) || !(Amax > 0) || n <= 0 || d <= 0) return 1;
  const float a = BarArea(d);
  const int sHiArea = static_cast<int>(n * a * 1000 / Amin);
  const int sLoArea = static_cast<int>(n * a * 1000 / Amax + 0.999f);
  // Keeps a clear gap of at least 25 and at least one diameter: d 8 gives 33, d 30 gives 60.
  const int sMinRule = std::max(d + 25, 2 * d);
  const int sHi = std::min(sHiArea, m_nMaxSpacing) / 10 * 10;
  const int sLo = (std::max(sLoArea, sMinRule) + 9) / 10 * 10;
  for (int s = sLo; s <= sHi; s += 10) {
    CGangJin g = Spec(2);
    g.m_nDiameter1 = d, g.m_nSpacing = s;
    const CString text = CStringFormat("%d%s", n, g.ToString(0).GetString());
    Append(text.GetString(), n * a * 1000 / s);
  }
  return 1;
}

int CXuanJinToolData::XuanBanJin() {
  m_arrRes.RemoveAll();
  BuildDiameters();
  float Amin, Amax;
  Window(Amin, Amax);
  m_nSearchLegs = 1;
  for (int i = 0; i < m_arrD.GetSize(); ++i) GuJinOneD(m_arrD[i], Amin, Amax);
  m_nSearchLegs = 0;
  for (int i = 0; i < m_arrRes.GetSize(); ++i) {
    CXuanJinRes& r = m_arrRes[i];
    // Moving strlen bytes takes the terminator along. This has to run before pairs are added,
    // because their texts carry no leg count.
    std::memmove(r.m_szText, r.m_szText + 1, std::strlen(r.m_szText));  // drops the leg count 1
  }
  if (m_nDMode == 1) {
    for (int i = 0; i < m_arrD.GetSize(); ++i)
      for (int j = i + 1; j < m_arrD.GetSize(); ++j) BanJinTwoD(m_arrD[i], m_arrD[j], Amin, Amax);
  } else if (m_arrRes.GetSize() == 0) {
    return 0;
  }
  return 1;
}

// The two sizes alternate, so their mean area counts: d 8 and d 10 average 64.4, which at spacing
// 150 gives 429 per metre.
int CXuanJinToolData::BanJinTwoD(int dS, int dL, float Amin, float Amax) {
  if (!(Amin > 0) || !(Amax > 0) || dS <= 0 || dL <= 0) return 1;
  const float aAvg = (BarArea(dS) + BarArea(dL)) / 2;
  const int sHiArea = static_cast<int>(aAvg * 1000 / Amin);
  const int sLoArea = static_cast<int>(aAvg * 1000 / Amax + 0.999f);
  const int sMinRule = std::max(dL + 25, 2 * dL);
  const int sHi = std::min(sHiArea, m_nMaxSpacing) / 10 * 10;
  const int sLo = (std::max(sLoArea, sMinRule) + 9) / 10 * 10;
  for (int s = sLo; s <= sHi; s += 10) {
    CGangJin g = Spec(2);
    g.m_nCount1 = 0, g.m_nDiameter1 = dS, g.m_nSpacing = s;
    g.m_nCount2 = 1000 / s, g.m_nDiameter2 = dL, g.m_nSpacing2 = s;
    const CString text = CStringFormat("d%d/%s", dS, g.ToString(0).GetString());
    Append(text.GetString(), aAvg * 1000 / s);
  }
  return 1;
}

// Each kind is rounded before summing, so the printed parts add up to the total: 3d20 and 2d16
// give 942 + 402 = 1344.
CString CXuanJinToolData::ZuHeText() const {
  const int kinds = std::clamp(m_nZuHeKinds, 1, 5);
  int Ak[5] = {};
  int A = 0;
  for (int k = 0; k < kinds; ++k) {
    Ak[k] = RoundHalfUp(BarArea(m_nZuHeD[k]) * static_cast<float>(m_nZuHeCount[k]));
    A += Ak[k];
  }
  CString s = CStringFormat(" A\t= %.0f(mm2)\r\n", static_cast<double>(A));
  for (int k = 0; k < kinds; ++k)
    s.AppendFormat(" %dd%d\t= %.0f(mm2)\r\n", m_nZuHeCount[k], m_nZuHeD[k], static_cast<double>(Ak[k]));
  if (Ak[0] > kSlack) {
    s += " A1";
    for (int k = 1; k < kinds; ++k) s.AppendFormat("/A%d", k + 1);
    s += kinds > 3 ? "\r\n = 1" : "\t= 1";
    for (int k = 1; k < kinds; ++k) s.AppendFormat("/%.1f", static_cast<double>(Ak[k]) / Ak[0]);
  }
  return s;
}

// With two kinds each takes half of the positions, hence the division by m: d10/d12 at 200 gives
// 196 + 283 = 479.
CString CXuanJinToolData::ZuHeBanText() const {
  const int m = std::clamp(m_nBanKinds, 1, 2);
  const int s = m_nBanSpacing;
  if (s <= 0) return CString();
  int Ak[2] = {};
  int A = 0;
  for (int k = 0; k < m; ++k) {
    Ak[k] = RoundHalfUp(BarArea(m_nBanD[k]) * 1000.0f / static_cast<float>(s) / static_cast<float>(m));
    A += Ak[k];
  }
  CString t;
  if (m == 1) {
    t.Format(" d%d@%d = %.0f(mm2/m)\r\n", m_nBanD[0], s, static_cast<double>(A));
  } else {
    t.Format(" d%d/d%d@%d = %.0fmm2/m\r\n", m_nBanD[0], m_nBanD[1], s, static_cast<double>(A));
    if (Ak[0] > kSlack && Ak[1] > kSlack)
      t.AppendFormat(" A1/A2\t= 1/%.1f", static_cast<double>(Ak[1]) / Ak[0]);
  }
  return t;
}

// Pads with two blanks per missing character, so a text of 4 characters gets 18. Longer texts are
// not cut.
CString CXuanJinToolData::ListLine(const CXuanJinRes& r) {
  const int len = static_cast<int>(std::strlen(r.m_szText));
  CString pad1;
  for (int i = len; i < 13; ++i) pad1 += "  ";
  if (std::strchr(r.m_szText, '/')) pad1 += " ";
  const CString area = CStringFormat("%.0f", static_cast<double>(r.m_fArea));
  CString pad2;
  for (int i = area.GetLength(); i < 10; ++i) pad2 += "  ";
  return CStringFormat("%s%s %s%s %.2f", r.m_szText, pad1.GetString(), area.GetString(), pad2.GetString(),
                       static_cast<double>(r.m_fError) * 100);
}
