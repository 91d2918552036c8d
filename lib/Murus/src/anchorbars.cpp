/*
 * Turns the steel set of an anchor, a count and a diameter of bars or strands, into short text and
 * back, and gives its steel area for the anchor pull in CDTQ_MaoGan::GetPd. The text is only
 * accepted when its diameter stands in the table of the current type and grade, so these two are
 * set before parsing. A wall's sets are filled either from their texts or from a data file, and
 * the file path rebuilds the texts from the numbers. A lookup of the soil layer at a depth closes
 * the code.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "drawkit3d/globals.h"
#include "murus/anchorbars.h"
#include "murus/wallio.h"

using murus::io::Clamp;

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTol = 0.00001f;

// Writing and parsing both take the letter from here, so a text from GetString is found again
// under the same type and grade.
char GradeLetter(int type, int grade) {
  if (type != MG_GANGJIN) return 's';
  switch (grade) {
    case 0: return 'B';
    case 1: return 'D';
    case 2: return 'E';
    default: return 'L';
  }
}
}  // namespace

CGangJin_GLHY::CGangJin_GLHY() { m_strText = GetString(); }

CString CGangJin_GLHY::GetString() const {
  // Strand diameters such as 15.2 need the decimal; bars are whole millimetres, so 3 bars of 25 at
  // grade 1 read "3D25".
  if (m_nType != MG_GANGJIN) return CStringFormat("%d%c%.1f", m_nNum, 's', m_fD);
  return CStringFormat("%d%c%.0f", m_nNum, GradeLetter(m_nType, m_nDengJi), m_fD);
}

// The list needs room for 15 values. An unknown grade returns 0 and leaves it untouched, so no
// text can then match.
int CGangJin_GLHY::GetD(int type, int grade, float* list) {
  static const float kBar0[] = {8, 10, 12, 14, 16, 18, 20};
  static const float kBar12[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  static const float kBar3[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
  static const float kS0[] = {8, 10, 12};
  static const float kS1[] = {8.6f, 10.8f, 12.9f};
  static const float kS2[] = {9.5f, 11.1f, 12.7f, 15.2f};
  const float* src = nullptr;
  int n = 0;
  if (type == MG_GANGJIN) {
    if (grade == 0) src = kBar0, n = 7;
    else if (grade == 1 || grade == 2) src = kBar12, n = 15;
    else if (grade == 3) src = kBar3, n = 13;
  } else {
    if (grade == 0) src = kS0, n = 3;
    else if (grade == 1) src = kS1, n = 3;
    else if (grade == 2) src = kS2, n = 4;
  }
  for (int i = 0; i < n; ++i) list[i] = src[i];
  return n;
}

int CGangJin_GLHY::TransToData(const char* text, char letter, const float* diameters, int count) {
  std::string t = text ? text : "";
  const size_t b = t.find_first_not_of(" \t"), e = t.find_last_not_of(" \t");
  if (b == std::string::npos) return -1;
  t = t.substr(b, e - b + 1);
  const size_t p = t.find(letter);
  if (p == std::string::npos) return -1;
  const int num = std::atoi(t.substr(0, p).c_str());
  const float d = static_cast<float>(std::atof(t.substr(p + 1).c_str()));
  for (int i = 0; i < count; ++i)
    if (std::fabs(diameters[i] - d) < kTol) {
      // Members change only on a match, and the diameter is taken from the table rather than from
      // the parsed number.
      m_nNum = num;
      m_fD = diameters[i];
      m_strText = t.c_str();
      return 1;
    }
  return -1;
}

int CGangJin_GLHY::ResolveString(const char* text) {
  float list[20];
  const int n = GetD(m_nType, m_nDengJi, list);
  return TransToData(text, GradeLetter(m_nType, m_nDengJi), list, n);
}

void CGangJin_GLHY::SetData(int type, int grade, const char* text) {
  // The parser reads the new type and grade from the members, so they are set first; a refused
  // text brings back the whole old set.
  const CGangJin_GLHY before = *this;
  m_nType = type;
  m_nDengJi = grade;
  if (ResolveString(text) != 1) *this = before;
}

float CGangJin_GLHY::GetAs() const {
  if (m_nType == MG_GANGJIN) return m_nNum * kPi * m_fD * m_fD / 4;
  static const float kD0[] = {8, 10, 12}, kA0[] = {25.1f, 39.3f, 56.5f};
  static const float kD1[] = {8.6f, 10.8f, 12.9f}, kA1[] = {37.7f, 58.9f, 84.8f};
  static const float kD2[] = {9.5f, 11.1f, 12.7f, 15.2f}, kA2[] = {54.8f, 74.2f, 98.7f, 140.0f};
  const float *d = kD2, *a = kA2;
  int n = 4;
  if (m_nDengJi == 0) d = kD0, a = kA0, n = 3;
  else if (m_nDengJi == 1) d = kD1, a = kA1, n = 3;
  for (int i = 0; i < n; ++i)
    if (std::fabs(d[i] - m_fD) < kTol) return m_nNum * a[i];
  return 0;
}

int CGangJin_GLHY::Load(murus::io::Reader& r) {
  int ignored = 0;
  r.Scan("%d,%d,%f,%d,%d", &ignored, &m_nNum, &m_fD, &m_nType, &m_nDengJi);
  m_strText = GetString();
  return 1;
}

int CGangJin_GLHY::Save(murus::io::Writer& w) const {
  w.Line("%d,%d,%f,%d,%d\n", 0, m_nNum, m_fD, m_nType, m_nDengJi);
  return 1;
}

CMaoGan_GLHY::CMaoGan_GLHY() {
  for (int i = 0; i < kMax; ++i) m_strGangJin[0][i] = m_strGangJin[1][i] = "";
}

void CMaoGan_GLHY::SetMaoGanSteelData() {
  // Bars and strands keep their texts in separate rows, so changing the material does not
  // overwrite the other's entries.
  const int row = m_nMaoGanCaiLiao == 0 ? 0 : 1;
  const int type = m_nMaoGanCaiLiao == 0 ? MG_GANGJIN : MG_GANGJIAOXIAN;
  for (int i = 0; i < Clamp(m_nGangJinNum, 0, kMax); ++i)
    m_aGangJin[i].SetData(type, m_nMaoGanDengJi, m_strGangJin[row][i]);
}

int CMaoGan_GLHY::Load(murus::io::Reader& r) {
  int ignored = 0, n = m_nGangJinNum;
  r.Scan("%d,%f,%f,%d,%d,%d", &ignored, &m_fSheJiZhi, &m_fBiaoZhunZhi, &m_nMaoGanCaiLiao, &m_nMaoGanDengJi, &n);
  if (n < 0) n = 0;
  m_nGangJinNum = n > kMax ? kMax : n;
  const int row = m_nMaoGanCaiLiao == 0 ? 0 : 1;
  for (int i = 0; i < m_nGangJinNum; ++i) {
    m_aGangJin[i].Load(r);
    m_strGangJin[row][i] = m_aGangJin[i].GetString();
  }
  // Bar sets beyond the 25 anchors of a wall are passed over.
  if (n > kMax) r.Skip(n - kMax);
  return 1;
}

int CMaoGan_GLHY::Save(murus::io::Writer& w) const {
  // The count written is the clamped one, since Load reads as many set lines as it states.
  const int n = Clamp(m_nGangJinNum, 0, kMax);
  w.Line("%d,%f,%f,%d,%d,%d\n", 0, m_fSheJiZhi, m_fBiaoZhunZhi, m_nMaoGanCaiLiao, m_nMaoGanDengJi, n);
  for (int i = 0; i < n; ++i) m_aGangJin[i].Save(w);
  return 1;
}

// Until the wall fills them, two layers of 5 m.
CJP_MaoGanTuCeng::CJP_MaoGanTuCeng() {
  for (int i = 0; i < kMax; ++i) m_fHou[i] = 5.0f, m_fFrbk[i] = 120.0f, m_fFai[i] = 15.0f;
}

int CJP_MaoGanTuCeng::Get_TuCeng_ID(float depth) const {
  const int n = Clamp(m_nNum, 0, kMax);
  float run = 0;
  for (int i = 0; i < n; ++i) {
    run += (i == n - 1) ? 1000.0f : m_fHou[i];
    if (run - depth > -0.00001f) return i;
  }
  return -1;
}
