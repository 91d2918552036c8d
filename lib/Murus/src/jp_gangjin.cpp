/*
 * Keeps a reinforcement item as count, diameter and grade, converts it to and from text or a file
 * line, and derives area, tension force and modulus. The type member splits the text, lookup and
 * area methods: 0 goes through CGangJin and the listed bar diameters, any other value through the
 * strand tables here. The global G_guifan picks the tables and the highest grade, so the same item
 * can give other results when it changes.
 */
#include "murus/jp_gangjin.h"

#include <cmath>
#include <cstdlib>

#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kStrands2010[] = {8.6f, 10.8f, 12.9f, 9.5f, 12.7f, 15.2f, 17.8f, 21.6f};
constexpr float kStrandsOther[] = {6.5f, 8.6f, 8.74f, 10.8f, 12.9f, 13.0f, 9.5f, 11.1f, 12.7f, 15.2f, 15.7f, 17.8f, 18.0f};
}  // namespace

CJP_GangJin_T::CJP_GangJin_T() { m_strText = GetString(0); }

CJP_GangJin_T::CJP_GangJin_T(int n, float d, int g) : m_nNumber(n), m_fDiameter(d), m_nDegree(g) {}

// Each value is taken only if it passes its own check; a rejected one leaves the old member, and
// the result is 1 either way.
int CJP_GangJin_T::Set(int n, int g, float d) {
  if (n > 0) m_nNumber = n;
  if (FindZhiJin(d)) m_fDiameter = d;
  const int top = G_guifan == 2010 ? 8 : 4;
  if (g >= 1 && g <= top) m_nDegree = g;
  return 1;
}

CString CJP_GangJin_T::GetString(int) const {
  CString s;
  if (m_nType != 0) {
    s.Format("%d%c%.1f", m_nNumber, 's', m_fDiameter);
    return s;
  }
  const CGangJin bars(0, m_nNumber, m_nDegree, static_cast<int>(m_fDiameter));
  bars.ToString(&s, 0);
  return s;
}

int CJP_GangJin_T::ResolveString(CString text) {
  if (m_nType != 0) {
    text.Trim();
    const int k = text.Find('s');
    float d = 0;
    // Without an 's' the text is a diameter alone: "15.2" keeps the count, while "4s15.2" also
    // sets it to 4.
    if (k < 0) {
      d = static_cast<float>(std::atof(text.GetString()));
    } else {
      m_nNumber = std::atoi(text.Left(k).GetString());
      d = static_cast<float>(std::atof(text.Mid(k + 1).GetString()));
    }
    // Text without a number reads as 0 and so ends at 8.6. The value is only clamped, not matched
    // to a strand size.
    if (d < 8.6f) d = 8.6f;
    if (d > 21.6f) d = 21.6f;
    m_fDiameter = d;
    return 1;
  }
  CGangJin bars(0, m_nNumber, m_nDegree, static_cast<int>(m_fDiameter));
  // The members are copied only after a successful parse, so a failure leaves the item unchanged.
  if (bars.FromString(text) == -1) return -1;
  m_nNumber = bars.m_nCount1;
  m_nDegree = bars.m_nGrade;
  m_fDiameter = static_cast<float>(bars.m_nDiameter1);
  return 1;
}

// Compares floats exactly: 12.7f is found among the strands, 12.71f is not.
int CJP_GangJin_T::FindZhiJin(float d) const {
  if (m_nType != 0) {
    if (G_guifan == 2010) {
      for (float s : kStrands2010)
        if (s == d) return 1;
    } else {
      for (float s : kStrandsOther)
        if (s == d) return 1;
    }
    return 0;
  }
  CArray<int, int> list;
  GF_GetGangJinDimList(G_guifan, m_nDegree, list, 0);
  for (int i = 0; i < list.GetSize(); ++i)
    if (static_cast<float>(list[i]) == d) return 1;
  return 0;
}

float CJP_GangJin_T::StrandArea(int strandType, float d) {
  if (G_guifan == 2010) {
    if (strandType == 1) return d <= 8.6f ? 37.7f : d <= 10.8f ? 58.9f : 84.8f;
    return d <= 9.5f ? 54.8f : d <= 12.7f ? 98.7f : d <= 15.2f ? 140.0f : d <= 17.8f ? 191.0f : 285.0f;
  }
  if (strandType == 1)
    return d <= 6.2f ? 19.8f : d <= 6.5f ? 21.2f : d <= 8.6f ? 37.7f : d <= 8.74f ? 38.6f : d <= 10.8f ? 58.9f : 84.8f;
  return d <= 9.5f ? 54.8f : d <= 11.1f ? 74.2f : d <= 12.7f ? 98.7f : d <= 15.2f ? 140.0f : d <= 15.7f ? 150.0f : 191.0f;
}

float CJP_GangJin_T::GetAs(int strandType) const {
  if (m_nType == 0) return m_nNumber * kPi * (m_fDiameter / 2) * (m_fDiameter / 2);
  return m_nNumber * StrandArea(strandType, m_fDiameter);
}

float CJP_GangJin_T::GetTy(int characteristic) const {
  Rein_Prop p;
  get_rein_property(m_nDegree, &p);
  return GetAs(0) * (characteristic ? p.fyk : p.fy) / 1000;
}

// Bar perimeter times x over 1000: 2 bars of 20 with x = 100 give about 12.57.
float CJP_GangJin_T::GetTy3(float x) const { return m_nNumber * kPi * m_fDiameter * x / 1000; }

float CJP_GangJin_T::GetE() const {
  Rein_Prop p;
  get_rein_property(m_nDegree, &p);
  return p.Es;
}

int CJP_GangJin_T::Save(FILE* fp) const {
  if (fp) fprintf_exact(fp, "%d,%f,%d\n", m_nNumber, m_fDiameter, m_nDegree);
  return 1;
}

int CJP_GangJin_T::Load(FILE* fp) {
  if (!fp) return 1;
  char buf[290];
  // A short line fills only its leading fields and the others keep their values, so the text is
  // rebuilt afterwards from whatever the members then hold.
  if (fgets_skip_comment(buf, sizeof buf, fp)) vsscanf(buf, "%d,%f,%d", &m_nNumber, &m_fDiameter, &m_nDegree);
  m_strText = GetString(0);
  return 1;
}
