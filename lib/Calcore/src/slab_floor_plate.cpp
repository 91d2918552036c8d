/*
 * Designs the bars of one rectangular slab panel from the moments and shears of a single
 * direction. Compute runs its steps in a fixed order: steel for the forces, minimum and
 * distribution steel, then a diameter and spacing for each of six positions. The steps hand over
 * through the area array, which holds first end, second end and span of one direction in 0 to 2
 * and of the other in 3 to 5. Sizes, grades, forces and limits must be set before Compute.
 */
#include "calcore/FloorPlate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "codebook/pen.h"

namespace {

constexpr float kPi = 3.1415925f;

}  // namespace

CFloorPlate::CFloorPlate() = default;

CFloorPlate::CFloorPlate(float lx, float ly, float h) : m_fLx(lx), m_fLy(ly), m_fThick(h) {}

void CFloorPlate::SetSize(float lx, float ly, float h) {
  m_fLx = lx;
  m_fLy = ly;
  m_fThick = h;
}

void CFloorPlate::SetMoment(float moment1, float moment2, float moment3) {
  m_fMoment[0] = moment1;
  m_fMoment[1] = moment2;
  m_fMoment[2] = moment3;
}

// The direction and the x side must be set before this call, because the factor is taken from them
// here and not updated later. In direction 1 a shear of 10 with a side of 3600 is stored as 36.
void CFloorPlate::SetShear(float shear1, float shear2, float shear3) {
  const float k = m_nForceDirection == 0 ? 1.0f : m_fLx / 1000.0f;
  m_fShear[0] = shear1 * k;
  m_fShear[1] = shear2 * k;
  m_fShear[2] = shear3 * k;
}

void CFloorPlate::SetForceDirection(int direction) { m_nForceDirection = direction; }

void CFloorPlate::SetMaterialGrade(int steelGrade1, int steelGrade2, int concreteGrade) {
  m_nSteelGrade1 = steelGrade1;
  m_nSteelGrade2 = steelGrade2;
  m_nConcreteGrade = concreteGrade;
}

void CFloorPlate::SetAs(float cover) { m_fCover = cover; }
void CFloorPlate::SetFangDa(float factor) { m_fFangDa = factor; }

void CFloorPlate::SetSteelDistance(int minSpacing, int maxSpacing) {
  m_nMinDistance = minSpacing;
  m_nMaxDistance = maxSpacing;
}

void CFloorPlate::SetSteelDiameter(int minDiameter, int startDiameter, int maxDiameter) {
  m_nMinDiameter = minDiameter;
  m_nStartDiameter = startDiameter;
  m_nMaxDiameter = maxDiameter;
}

void CFloorPlate::SetCenterLoadFlag(bool on) { m_bCenterLoad = on; }

void CFloorPlate::SetAboveSteelState(int s1, int s2, int s3, int s4) {
  m_nAboveSteelState[0] = s1;
  m_nAboveSteelState[1] = s2;
  m_nAboveSteelState[2] = s3;
  m_nAboveSteelState[3] = s4;
}

void CFloorPlate::SetMsg(const char* text) { std::snprintf(m_szErrMsg, sizeof m_szErrMsg, "%s", text); }

void CFloorPlate::GetLastErrorMsg(char* buf) const {
  if (buf) std::sprintf(buf, "%s", m_szErrMsg);
}

const char* CFloorPlate::GradeLetter(int grade) {
  switch (grade) {
    case 1: return "d";
    case 2: return "D";
    case 3: return "E";
    case 4: return "F";
    default: return "Φ";
  }
}

float CFloorPlate::DesignWidth() const { return m_nForceDirection == 1 ? m_fLx : 1000.0f; }

// Type 1 is one-way and 2 two-way, with the limit itself one-way: 3000 by 6000 gives 2.0 and type
// 1.
int CFloorPlate::TakeType() {
  const float s = std::min(m_fLx, m_fLy), l = std::max(m_fLx, m_fLy);
  // A zero short side makes the ratio infinite (one-way) and two zero sides
  // make it undefined (two-way); Compute refuses such a panel before any of
  // it is designed.
  m_nType = l / s >= 2.0f ? 1 : 2;
  return m_nType;
}

// A one-way panel above 1500 needs a 35th of its short side but at least 60, so 3500 asks for 100
// and 1800 for 60. Less than twice the cover fails as well.
bool CFloorPlate::CheckThick(char* msg) {
  TakeType();
  const float s = std::min(m_fLx, m_fLy), h = m_fThick;
  float need;
  if (m_nType == 1)
    need = s <= 700 ? 40.0f : s <= 1500 ? 50.0f : std::max(60.0f, s / 35.0f);
  else
    need = s <= 700 ? 40.0f : s <= 1500 ? 60.0f : 80.0f;
  bool ok = true;
  if (h < need) {
    // The callers word their own message; the buffer is only cleared.
    if (msg) std::sprintf(msg, "%s", "");
    ok = false;
  }
  if (2 * m_fCover > h) ok = false;
  return ok;
}

void CFloorPlate::ComputeForceSteel() {
  TakeType();
  CLiangJMData data;
  CLiangJMResult res;
  CLiangJMJiSuan calc;
  calc.m_pData = &data;
  calc.m_pResult = &res;
  res.m_pData = &data;
  const int base = m_nForceDirection == 1 ? 3 : 0;
  data.m_nGouJian = 1;
  data.m_nJieMian = 0;
  data.m_fB = DesignWidth();
  data.m_fH = m_fThick;
  data.m_fCXia = data.m_fCShang = m_fCover;
  data.m_fAsXia = data.m_fAsShang = m_fCover + 5;
  data.m_nHNT = m_nConcreteGrade;
  data.m_bLieFeng = 0;
  data.m_bNiu = 0;
  int d = 0;
  if (m_nSteelGrade1 == 1)
    d = G_QkEnv.m_nMaxPlainD;
  else if (m_nSteelGrade1 >= 2 && m_nSteelGrade1 <= 4)
    d = G_QkEnv.m_nMinRibbedD;
  if (d > 0) data.m_nZJMinD = data.m_nZJPreD = data.m_nZJMaxD = d;

  // The first end's bars are lettered with the second grade (as the second
  // end's are), so they are designed with that grade's strength too.
  struct Design {
    int k, grade, top, slot, span;
    float fallback;
  } designs[3] = {{0, m_nSteelGrade2, 1, base + 0, 0, 0.01f},
                  {1, m_nSteelGrade1, 0, base + 2, 1, 0.01f},
                  {2, m_nSteelGrade2, 1, base + 1, 0, 0.1f}};
  for (const Design& g : designs) {
    data.m_nZJJiBie = g.grade;
    data.m_bNoDuanBuXb = g.span;
    data.m_fM = m_fMoment[g.k];
    data.m_fV = m_fShear[g.k];
    // A fresh result keeps one section's areas from reaching the next; it has also lost its link
    // to the data, which must be set again before the calculation.
    res = CLiangJMResult();
    res.m_pData = &data;
    if (calc.JiSuan_MianJi() == 1) {
      m_nStatus[g.k] = 1;
      float a = g.top ? res.m_fAsShangZong : res.m_fAsXiaZong;
      // A section with hardly any moment takes the area of the construction bars instead of nearly
      // zero, which would leave SelectSteelSolution nothing to find a spacing for.
      if (std::fabs(a) < g.fallback) a = GetConstructSteel();
      m_fAs[g.slot] = a;
    } else {
      m_nStatus[g.k] = 0;
    }
  }
}

// Above 150 thick the spacing is also held to one and a half thicknesses: 160 gives 240 and 200
// gives 250, if the spacing limit allows it.
CString CFloorPlate::GetContrucString() const {
  int d, s;
  if (m_fThick > 150) {
    d = std::max(m_nMinDiameter, 10);
    s = static_cast<int>(std::min({static_cast<float>(m_nMaxDistance), 250.0f, 1.5f * m_fThick}));
  } else {
    d = std::max(m_nMinDiameter, 8);
    s = std::min(m_nMaxDistance, 200);
  }
  CString t;
  t.Format("%s%d@%d", GradeLetter(m_nSteelGrade1), d, s);
  return t;
}

// The half taken off makes the area lead back to the same bars. 8@200 is about 251.3 per metre;
// 250.8 gives a spacing of 200.4 in SelectSteelSolution, rounded down to 200, while the exact area
// could land just below 200 and be cut to 190.
float CFloorPlate::GetConstructSteel() const { return GetSteelAreaFromString(GetContrucString()) - 0.5f; }

float CFloorPlate::GetSteelAreaFromString(const CString& text) {
  CGangJin g;
  g.m_nKind = 1;
  g.m_nFlag = 0;
  if (g.FromString(text.GetString()) < 0) return 0;
  return g.Area();
}

void CFloorPlate::ComputeConstructSteel() {
  Con_Prop c;
  Rein_Prop r;
  get_rc_property(m_nConcreteGrade, &c);
  get_rein_property(m_nSteelGrade1, &r);
  // The ratio is in percent: ft 1.43 with fy 360 gives 0.179, so the floor of 0.2 holds, and with
  // fy 210 it gives 0.306. A steel strength of zero takes 0.2 instead of dividing by it.
  float pct = r.fy > 0 ? 0.45f * c.ft / r.fy * 100.0f : 0.2f;
  if (pct < 0.2f) pct = 0.2f;
  const float rho = pct / 100.0f;
  const float h = m_fThick;
  if (m_nForceDirection != 0 && m_nForceDirection != 1) return;
  const float B = DesignWidth();
  const int s = m_nForceDirection == 0 ? 0 : 3;  // first end, second end, span of the direction
  const float A = (h - 25) * rho * B;
  m_fAs[s + 2] = std::max(m_fAs[s + 2], A);
  // An end gets at least a third of the span's steel: a span of 900 asks for 300 even where the
  // minimum is 190.
  const float A1 = std::max(A, m_fAs[s + 2] / 3);
  m_fAs[s + 0] = std::max(m_fAs[s + 0], A1);
  m_fAs[s + 1] = std::max(m_fAs[s + 1], A1);

  TakeType();
  const int o = 3 - s;  // the other direction's positions
  if (m_nType == 1) {
    const bool longSide = m_nForceDirection == 0 ? m_fLx > m_fLy : m_fLx < m_fLy;
    if (longSide) {
      SetMsg("单向板应该提供短边方向的内力");
      return;
    }
    // Distribution bars on the same width as the carrying bars they cross.
    m_fAs[o + 2] = std::max(0.15f * m_fAs[s + 2], 0.0015f * B * h);
    m_fAs[o + 0] = m_fAs[o + 1] = m_fAs[o + 2] / 3;
  } else {
    float A2 = (h - 25) * rho * B;
    m_fAs[s + 2] = std::max(m_fAs[s + 2], A2);
    if (m_fAs[s + 2] / 3 > A2) A2 = m_fAs[s + 2] / 2;
    m_fAs[s + 0] = std::max(m_fAs[s + 0], A2);
    m_fAs[s + 1] = std::max(m_fAs[s + 1], A2);
    for (int i = 0; i < 3; ++i) m_fAs[o + i] = m_fAs[s + i];
  }
}

// Limits are only tightened here and stay in the members, so a wider limit has to be set again
// through the setters before another design.
void CFloorPlate::GeneralLimits() {
  m_nMinDiameter = std::max(m_nMinDiameter, 8);
  if (m_fThick > 150) {
    m_nMinDiameter = std::max(m_nMinDiameter, 10);
    m_nMaxDistance = std::min(m_nMaxDistance, 250);
    m_nMaxDistance = std::min(m_nMaxDistance, static_cast<int>(1.5f * m_fThick));
    m_nMinDistance = std::max(m_nMinDistance, 70);
  } else {
    m_nMaxDistance = std::min(m_nMaxDistance, 200);
  }
}

void CFloorPlate::UpDateDiameterAndDistanceEx() { GeneralLimits(); }

void CFloorPlate::UpDateDiameterAndDistance(int position) {
  TakeType();
  if (m_nType == 2) {
    GeneralLimits();
    return;
  }
  if (m_fLx >= m_fLy) {
    SetMsg("单向板的长边不能选作计算边。");
    return;
  }
  if (position >= 1 && position <= 3) {
    GeneralLimits();
  } else if (position == 4 || position == 5) {
    m_nMinDiameter = std::max(m_nMinDiameter, 8);
    m_nMaxDistance = std::min(m_nMaxDistance, 200);
  } else if (position == 6) {
    m_nMinDiameter = std::max(m_nMinDiameter, 6);
    m_nMaxDistance = std::min(m_nMaxDistance, 250);
    if (m_bCenterLoad) m_nMaxDistance = std::min(m_nMaxDistance, 200);
  }
}

// Counts from 1 so that 0 can mean not in the list. SelectSteelSolution takes 1 off, so a climb
// from an unlisted start diameter begins at the first entry.
int CFloorPlate::FindDiaIndex(int dia) const {
  for (int i = 0; i < 14; ++i)
    if (m_nDiaList[i] == dia) return i + 1;
  return 0;
}

// Tries the start diameter and moves through the list: down when the spacing comes out too wide,
// up when too tight. For 800 on a width of 1000 with spacings 70 to 200, diameter 8 gives 62.8,
// rounded down to 60 and too tight; a following 10 gives 98.2, so 10@90.
bool CFloorPlate::SelectSteelSolution(float as, float width, int& dia, int& spacing) {
  const float A = as * m_fFangDa;
  // No area (or no width) leaves no spacing to find.
  if (!(A > 0) || !std::isfinite(A) || !(width > 0) || !std::isfinite(width)) {
    SetMsg("钢筋选择失败");
    return false;
  }
  int d = m_nStartDiameter;
  int i = FindDiaIndex(d) - 1;
  bool cap = false;
  for (int guard = 0; guard < 64; ++guard) {
    // A start diameter of 0 needs infinitely many bars: spacing 0, so the
    // selection climbs to the list's first diameter. A negative one is no bar.
    if (d < 0) break;
    const float n = A / (kPi * d * d / 4.0f);
    float s = std::floor(width / n / 10.0f) * 10.0f;
    // After a climb a spacing that is too wide is cut to the limit instead of going back down, or
    // the search would swing between two diameters until the guard ends it.
    if (cap && s > m_nMaxDistance) s = static_cast<float>(m_nMaxDistance);
    // Bars at no spacing are no arrangement, whatever the smallest spacing.
    if (s > 0 && s >= m_nMinDistance && s <= m_nMaxDistance) {
      dia = d;
      spacing = static_cast<int>(s);
      return true;
    }
    if (s > m_nMaxDistance) {
      --i;
      if (i < 0 || m_nDiaList[i] < m_nMinDiameter) {
        SetMsg("构造配筋");
        dia = m_nMinDiameter;
        spacing = m_nMaxDistance;
        return true;
      }
      d = m_nDiaList[i];
    } else {
      ++i;
      if (i >= 14 || m_nDiaList[i] > m_nMaxDiameter) break;
      d = m_nDiaList[i];
      cap = true;
    }
  }
  SetMsg("钢筋选择失败");
  return false;
}

int CFloorPlate::SelectSteelSolution() {
  int result = 1;
  if (m_nLimitMode != 1) UpDateDiameterAndDistanceEx();
  const float width = DesignWidth();
  for (int i = 0; i < 6; ++i) {
    if (m_nLimitMode == 1) UpDateDiameterAndDistance(i + 1);
    int dia = 0, spacing = 0;
    if (SelectSteelSolution(m_fAs[i], width, dia, spacing)) {
      m_strSteel[i].Format("%s%d@%d", GradeLetter(i < 2 ? m_nSteelGrade2 : m_nSteelGrade1), dia, spacing);
      m_nStatus[i] = 1;
    } else {
      m_strSteel[i] = "---";
      m_nStatus[i] = -10;
      result = -10;
    }
  }
  for (int i = 0; i < 6; ++i) {
    m_fAsReal[i] = GetSteelAreaFromString(m_strSteel[i]);
    m_fRatio[i] = m_fThick > 0 ? m_fAsReal[i] / (m_fThick * 1000.0f) : 0.0f;
  }
  return result;
}

int CFloorPlate::Compute() {
  // No panel has a side of zero or less; such a panel is told and left as it was.
  if (!(m_fLx > 0) || !(m_fLy > 0) || !std::isfinite(m_fLx) || !std::isfinite(m_fLy)) {
    SetMsg(!(m_fLx > 0) || !std::isfinite(m_fLx) ? "板的x向边长必须大于0" : "板的y向边长必须大于0");
    return 0;
  }
  ComputeForceSteel();
  // The statuses must be tested before the selection, which writes its own results into the same
  // array. A position without bars does not change the return value; it shows only in its status.
  if (m_nStatus[0] != 1 || m_nStatus[1] != 1 || m_nStatus[2] != 1) return 0;
  ComputeConstructSteel();
  SelectSteelSolution();
  return 1;
}

// True when all three moments are negative, or when less than 800 is left of three quarters of the
// x side after the length: 4000 and 2300 leave 700.
bool CFloorPlate::GetUpSteelStatus(float length) const {
  const float m = std::max({m_fMoment[0], m_fMoment[1], m_fMoment[2]});
  return m < 0 || 0.75f * m_fLx - length < 800;
}

void CFloorPlate::OutPutSteelArea(FILE* file) const {
  if (!file) return;
  for (int i = 0; i < 6; ++i)
    std::fprintf(file, "As%d= %8.3f %5s  %8.3f\n", i + 1, m_fAs[i], m_strSteel[i].GetString(), m_fAsReal[i]);
}
