// Pieces shared by the beam construction drawing's elevation and its
// sections and schedule: bar texts, bar polylines with their legs, checks of
// the bar-list values that index the drawing's fixed tables.
#pragma once

#include <cmath>

#include "calcore/LiangSGT.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "mfc/cstring.h"

namespace liangsgt_draw {

constexpr float kPi = 3.1415927f;

// Grade sign and diameter, as the drawing font writes them.
inline CString Spec(int grade, int d) {
  CString s;
  s.Format("%c%d", static_cast<char>(129 + grade), d);
  return s;
}

// Weight in kg of one metre of a bar of diameter d.
inline float KgPerMetre(int d) { return kPi * d * d / 4 * 0.00785f; }

// A bar designation in its drawn form with the beam's grade for ribbed
// bars; the text as it stands when it cannot be read.
inline CString BarText(const CString& text, int beamGrade) {
  CGangJin g;
  if (g.FromString(text) != 1) return text;
  if (g.m_nGrade > 1) g.m_nGrade = beamGrade;
  return g.ToString(1);
}

// Diameter and grade of the first group of a row text; 0 when none.
inline int FirstGroup(const CString& text, int beamGrade, int* grade = nullptr) {
  CGangJin g;
  if (text.IsEmpty() || g.FromString(text) != 1) return 0;
  if (grade) *grade = g.m_nGrade > 1 ? beamGrade : g.m_nGrade;
  return g.m_nDiameter1;
}

// The stirrups' designation in drawn form, and that with the densified spacing.
inline CString StirrupText(const CGuJin& gj, int spacing = 0) {
  CGangJin g;
  if (g.FromString(gj.m_szPJ) != 1) return gj.m_szPJ;
  if (spacing > 0) {
    g.m_nSpacing = spacing;
    if (g.m_nCount2 > 0 || g.m_nDiameter2 > 0) g.m_nSpacing2 = spacing;
  }
  return g.ToString(spacing > 0 ? 0 : 1);
}

// A bar along x from (x, y) with its end legs: a leg's sign turns it up
// (positive) or down; legs of 0.0001 mm or less are not drawn. Plain round
// bars get their hooks.
inline void Bar(CPenSGT* pen, int grade, int d, float x, float y, float len, float leg1, float leg2, int hooked) {
  float xs[4], ys[4];
  int n = 0;
  if (std::fabs(leg1) > 0.0001f) xs[n] = x, ys[n] = y + leg1, ++n;
  xs[n] = x, ys[n] = y, ++n;
  xs[n] = x + len, ys[n] = y, ++n;
  if (std::fabs(leg2) > 0.0001f) xs[n] = x + len, ys[n] = y + leg2, ++n;
  const int e = hooked || grade == 1 ? 1 : 0;
  pen->Draw_PLineSteel(static_cast<float>(d), n, xs, ys, nullptr, e, e, 0, 0);
}

// Whether an entry's support or span index and its row can address the
// drawing's tables: a file may hold any numbers there.
inline bool EntryFits(const LiangSGT_GangJin& g, int nKua) {
  if (g.nPai < 1 || g.nPai > 3) return false;
  if (g.nIndex < 0) return false;
  // Support bars belong to a support (0..n), span bars to a span (0..n-1).
  return g.nWeiZhi == 0 ? g.nIndex <= nKua : g.nIndex < nKua;
}

// Lap length of span i's top bars: for the larger first-group diameter of
// its two supports, kept inside the clear span.
float LapLength(CLiangSGT& s, int i);

}  // namespace liangsgt_draw
