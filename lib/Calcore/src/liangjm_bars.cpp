// Constructional limits, candidate bar lists, stirrups and side bars of the
// beam section.
#include <algorithm>
#include <cmath>

#include "bar_lists.h"
#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kPi = 3.1415927f;

float DesignFt(int concrete) {
  Con_Prop c;
  return get_rc_property(concrete, &c) ? c.ft : 0;
}

CString BarText(int kind, int grade, int count, int d, int spacing) {
  CGangJin g(kind, count, grade, d);
  g.m_nSpacing = spacing;
  return g.ToString(0);
}

int IndexOf(const CArray<int, int>& list, int v) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i] == v) return i;
  return -1;
}

}  // namespace

namespace {

// The web between the flanges and their haunches; the tension bars' distance
// comes off the side that has no flange.
float WebHeight(const CLiangJMData& d, float asBot, float asTop) {
  const bool sagging = d.m_fM > -0.0001f;
  switch (d.m_nJieMian) {
    case 0: return d.m_fH - (sagging ? asBot : asTop);
    case 1: return d.m_fH - d.m_fHfXia - d.m_fDhXia - d.m_fHfShang - d.m_fDhShang;
    case 2:
    case 4: return d.m_fH - d.m_fHfShang - d.m_fDhShang - (sagging ? asBot : 0);
    case 3: return d.m_fH - d.m_fHfXia - d.m_fDhXia - (sagging ? 0 : asTop);
    default: return 0;
  }
}

}  // namespace

int CLiangJMJiSuan::Get_Board_ZJ_GouZaoMinD() const { return m_bBoardStrict ? 10 : 6; }

int CLiangJMJiSuan::Get_ZJ_GouZaoMinD() const {
  const CLiangJMData& d = *m_pData;
  if (d.m_nGouJian == 1) return Get_Board_ZJ_GouZaoMinD();
  if (d.m_nGouJian == 2) {
    if (d.m_nKangZhen == 1 || d.m_nKangZhen == 2) return 14;
    if (d.m_nKangZhen == 3 || d.m_nKangZhen == 4) return 12;
  }
  return d.m_fH >= 300 ? 10 : 8;
}

int CLiangJMJiSuan::Get_GJ_GouZaoMinD(int) const {
  const CLiangJMData& d = *m_pData;
  int dmin = d.m_fH > 800 ? 8 : 6;
  if (d.m_nGouJian == 2) {
    if (d.m_nKangZhen == 1) dmin = 10;
    if (d.m_nKangZhen == 2 || d.m_nKangZhen == 3) dmin = 8;
  }
  return dmin;
}

int CLiangJMJiSuan::Get_JiaLiJinMinD() const {
  const CLiangJMData& d = *m_pData;
  if (d.m_nGouJian == 2) {
    if (d.m_nKangZhen == 1 || d.m_nKangZhen == 2) return 14;
    if (d.m_nKangZhen == 3 || d.m_nKangZhen == 4) return 12;
  }
  if (d.m_fL < 4) return 8;
  return d.m_fL <= 6 ? 10 : 12;
}

int CLiangJMJiSuan::Get_Board_ZJ_GouZaoMaxS() const {
  const float h = m_pData->m_fH;
  int s = h <= 150 ? 200 : std::min(static_cast<int>(1.5f * h), 250);
  if (m_bBoardStrict) s = std::min(s, 200);
  return s;
}

int CLiangJMJiSuan::Get_GJ_GouZaoMaxS(int bFromBars, CString* note) const {
  const CLiangJMData& d = *m_pData;
  if (d.m_nGouJian == 1) return d.m_fH <= 150 ? 200 : std::min(static_cast<int>(1.5f * d.m_fH), 250);
  const float Vc = 0.7f * DesignFt(d.m_nHNT) * d.m_fB * (d.m_fH - d.m_fAsXia);
  const bool shear = Vc < 1000 * std::fabs(d.m_fV);
  const float h = d.m_fH;
  int s;
  if (h <= 300)
    s = shear ? 150 : 200;
  else if (h <= 500)
    s = shear ? 200 : 300;
  else if (h <= 800)
    s = shear ? 250 : 350;
  else
    s = shear ? 300 : 400;
  if (d.m_nGouJian != 2 || d.m_bJiaMiQu != 1) return s;
  // Every bar of an edge counts, not only its first row: the code's smallest
  // longitudinal bar may lie in an inner row. An edge without bars binds
  // nothing (its diameter 0 would allow no spacing at all).
  int dz = 50;
  if (bFromBars == 1 && m_pResult) {
    for (const CZongJinOneEdge* e : {&m_pResult->m_XuanJin.m_ZongJinXia, &m_pResult->m_XuanJin.m_ZongJinShang}) {
      CGangJin g(0, 0, d.m_nZJJiBie, 0);
      if (g.FromString(e->m_szPJ.GetString()) < 0) tell_error(0, "纵筋格式错误");
      int edge = g.m_nDiameter1;
      if (g.m_nDiameter2 != 0) edge = std::min(edge, g.m_nDiameter2);
      if (edge > 0) dz = std::min(dz, edge);
    }
  }
  if (d.m_nKangZhen == 1 || d.m_nKangZhen == 2) {
    s = std::min(static_cast<int>(h / 4), 100);
    const int k = d.m_nKangZhen == 1 ? 6 : 8;
    if (k * dz < s) {
      s = k * dz;
      if (note)
        *note = d.m_nKangZhen == 1 ? "(框架梁一级抗震，加密区箍筋最大间距=6倍最小纵筋直径)"
                                   : "(框架梁二级抗震，加密区箍筋最大间距=8倍最小纵筋直径)";
    }
  } else if (d.m_nKangZhen == 3 || d.m_nKangZhen == 4) {
    s = std::min(static_cast<int>(h / 4), 150);
    if (8 * dz < s) {
      s = 8 * dz;
      if (note) *note = "(框架梁三四级抗震，加密区箍筋最大间距=8倍最小纵筋直径)";
    }
  }
  return s;
}

using calcore_lists::BuildDiameterList;
using calcore_lists::BuildSpacingList;

int CLiangJMJiSuan::SetZJList() {
  CLiangJMData& d = *m_pData;
  if (!BuildDiameterList(d.m_nZJJiBie, Get_ZJ_GouZaoMinD(), d.m_nZJMinD, d.m_nZJMaxD, d.m_bFrameData, false, m_arrZJD,
                         d))
    return 0;
  if (m_arrZJD.GetSize() == 0) {
    tell_error(0, "纵筋直径范围不合适!");
    return 0;
  }
  return 1;
}

int CLiangJMJiSuan::SetBoardZJList() {
  CLiangJMData& d = *m_pData;
  if (!BuildDiameterList(d.m_nZJJiBie, Get_Board_ZJ_GouZaoMinD(), d.m_nZJMinD, d.m_nZJMaxD, d.m_bFrameData, false,
                         m_arrZJD, d))
    return 0;
  if (m_arrZJD.GetSize() == 0) {
    tell_error(0, "纵筋直径范围不合适!");
    return 0;
  }
  BuildSpacingList(Get_Board_ZJ_GouZaoMaxS(), d.m_nGJMinS, d.m_nGJMaxS, d.m_bFrameData, false, m_arrGJS, d);
  if (m_arrGJS.GetSize() == 0) {
    tell_error(0, "纵筋间距范围不合适!");
    return 0;
  }
  return 1;
}

int CLiangJMJiSuan::SetGJList(bool withSpacings) {
  CLiangJMData& d = *m_pData;
  const bool slab = d.m_nGouJian == 1;
  m_arrGJD.RemoveAll();
  if (!slab) {
    if (!BuildDiameterList(d.m_nGJJiBie, Get_GJ_GouZaoMinD(), d.m_nGJMinD, d.m_nGJMaxD, d.m_bFrameData, true,
                           m_arrGJD, d))
      return 0;
  } else {
    // A slab strip takes the grade's diameters within its range as they are:
    // no stirrup detailing rule narrows a slab's range.
    CArray<int, int> avail;
    if (GF_GetGangJinDimList(G_guifan, d.m_nGJJiBie, avail, 1) <= 0 || avail.GetSize() == 0) return 0;
    calcore_lists::AddListedWithin(VrJGFunEx::Str_FormatList(avail.GetSize(), avail.GetData(), "%d", ','),
                                   d.m_nGJMinD, d.m_nGJMaxD, m_arrGJD);
  }
  if (withSpacings) {
    BuildSpacingList(slab ? 0 : Get_GJ_GouZaoMaxS(0, nullptr), d.m_nGJMinS, d.m_nGJMaxS, d.m_bFrameData, true,
                     m_arrGJS, d);
    if (m_arrGJD.GetSize() == 0 && !slab) {
      tell_error(0, "箍筋直径范围不合适!");
      return 0;
    }
  }
  if (m_arrGJS.GetSize() == 0) {
    if (d.m_bFrameData) {
      m_arrGJS.Add(d.m_nGJMaxS);
    } else {
      tell_error(0, "箍筋间距范围不合适!");
      return 0;
    }
  }
  return 1;
}

int CLiangJMJiSuan::GuJinMaxS(int d, int n) const {
  int s = m_Result.m_fAsvZong > 0.0001f ? static_cast<int>(n * kPi * d * d * 1000 / m_Result.m_fAsvZong / 4) : 10000;
  if (m_Result.m_fAst1S > 0.0001f) s = std::min(s, static_cast<int>(kPi * d * d / 4 * 1000 / m_Result.m_fAst1S));
  return s;
}

namespace {

// Legs of a frame beam's stirrups in the densification zone so that no leg
// stands further from the next than the seismic grade allows; n otherwise.
int LegsBySpacing(const CLiangJMData& d, int n, int gjD, bool candidate) {
  if (d.m_bFromZhu || d.m_bJiaMiQu != 1 || d.m_nGouJian != 2 || n < 2 || d.m_bAddZhiShu != 1) return n;
  const float c = std::min(d.m_fCXia, d.m_fCShang);
  const float w = d.m_fB - 2 * c + gjD;
  float s = w / (n - 1);
  if (d.m_nKangZhen == 1 || d.m_nKangZhen == 2) s = std::min(s, candidate ? 20.0f * gjD : 160.0f);
  s = std::min(s, d.m_nKangZhen == 1 ? 200.0f : d.m_nKangZhen == 2 ? 250.0f : 300.0f);
  return std::min(static_cast<int>(w / s + 0.999f) + 1, 4);
}

int NextLegs(int n) { return n == 2 ? 4 : n + 1; }

}  // namespace

int CLiangJMJiSuan::XuanGuJin() {
  CLiangJMData& d = *m_pData;
  d.m_nGJWorkS = d.m_nGJMaxS;
  int n = d.m_fB < 300 ? 2 : 4;
  if (m_pResult) m_pResult->m_nGuZhi = n;
  bool found = false;
  for (;;) {
    for (int i = 0; i < m_arrGJD.GetSize() && !found; ++i)
      for (int j = m_arrGJS.GetSize() - 1; j >= 0 && !found; --j) found = m_arrGJS[j] <= GuJinMaxS(m_arrGJD[i], n);
    if (found || d.m_bAddZhiShu == 0 || n >= 4) break;
    n = NextLegs(n);
  }
  // The first candidate starts from this count; a search that found none
  // stops at the four legs the drawings and the bar placement know.
  m_nGuJinZhiShu = LegsBySpacing(d, n, 8, false);
  return found ? 1 : 0;
}

int CLiangJMJiSuan::XuanGuJin(CGuJin& gj, int bFromBars) {
  CLiangJMData& d = *m_pData;
  if (m_arrGJD.GetSize() == 0 || m_arrGJS.GetSize() == 0) return 0;
  d.m_nGJWorkS = d.m_nGJMaxS;
  int legs = m_nGuJinZhiShu;
  gj.m_nZhiShu = legs;
  int d0 = static_cast<int>(std::sqrt(4 * m_Result.m_fAsvZong * d.m_nGJMaxS / (1000 * legs * kPi))) + 1;
  if (d0 >= d.m_nGJPreD)
    d0 = d.m_nGJPreD;
  else if (d0 >= d.m_nGJMaxD)
    d0 = d.m_nGJMaxD;
  else if (d0 <= d.m_nGJMinD)
    d0 = d.m_nGJMinD;
  else
    for (int i = 0; i < m_arrGJD.GetSize(); ++i)
      if (m_arrGJD[i] >= d0) {
        d0 = m_arrGJD[i];
        break;
      }
  if (d.m_nKangZhen > 0 && d.m_bJiaMiQu == 1) {
    const int s = Get_GJ_GouZaoMaxS(bFromBars, nullptr) / 10 * 10;
    if (s < d.m_nGJWorkS) d.m_nGJWorkS = s;
  }
  // A diameter off the list starts the search from the smallest one, which
  // the input then prefers. A largest spacing off the list starts from the
  // largest listed spacing below it: a wider one would exceed it.
  int q = IndexOf(m_arrGJD, d0);
  if (q < 0) {
    d.m_nGJPreD = m_arrGJD[0];
    q = 0;
  }
  int r = IndexOf(m_arrGJS, d.m_nGJWorkS);
  if (r < 0) {
    r = 0;
    for (int j = 0; j < m_arrGJS.GetSize(); ++j)
      if (m_arrGJS[j] <= d.m_nGJWorkS) r = j;
  }
  bool found = false;
  for (;;) {
    for (int i = q; i < m_arrGJD.GetSize() && !found; ++i)
      for (int j = r; j >= 0 && !found; --j)
        if (m_arrGJS[j] <= GuJinMaxS(m_arrGJD[i], legs)) {
          found = true;
          gj.m_nGuD = m_arrGJD[i];
          gj.m_nJianJu = m_arrGJS[j];
        }
    if (found || d.m_bAddZhiShu == 0 || legs >= 4) break;
    legs = NextLegs(legs);
  }
  // The count goes on to the next candidate, which starts from it: legs one
  // candidate needed are not tried without again. A search that found none
  // leaves four, never a fifth leg no drawing shows.
  gj.m_nZhiShu = legs;
  m_nGuJinZhiShu = legs;
  if (found) gj.m_szPJ = BarText(2, d.m_nGJJiBie, 1, gj.m_nGuD, gj.m_nJianJu);
  gj.m_nZhiShu = LegsBySpacing(d, gj.m_nZhiShu, gj.m_nGuD, true);
  m_nGuJinZhiShu = gj.m_nZhiShu;
  gj.Reset();
  return found ? 1 : 0;
}

float CLiangJMJiSuan::Get_hw() const {
  const CLiangJMData& d = *m_pData;
  return WebHeight(d, d.m_fAsXia, d.m_fAsShang);
}

float CLiangXuanJinRes::Get_hw() const {
  if (!m_pData) return 0;
  return WebHeight(*m_pData, m_ZongJinXia.m_fas, m_ZongJinShang.m_fas);
}

int CLiangJMJiSuan::XuanYaoJin(CYaoJin& yj, float webHeight) {
  if (!m_bXuanYaoJin) return 1;
  const CLiangJMData& d = *m_pData;
  CLiangJMResult& res = *m_pResult;
  // The design's own side-bar area, from the working copy: the section
  // result holds the detailing area once the first candidate stored it, and
  // every later candidate would take that for a calculated one.
  float A = m_Result.m_fAsn / 2;
  const float hw = webHeight >= 0 ? webHeight : Get_hw();
  if (A >= 0.001f) {
    res.m_bAsnGouZao = 0;
  } else {
    yj.m_nJiBie = 1;
    if (hw < 450) return 1;
    A = 0.001f * d.m_fB * hw;
    res.m_fAsn = 2 * A;
    res.m_bAsnGouZao = 1;
  }
  float H = d.m_fH - d.m_fCShang - d.m_fCXia;
  switch (d.m_nJieMian) {
    case 1: H = hw; break;
    case 2:
    case 4: H = d.m_fH - d.m_fHfShang - d.m_fCXia; break;
    case 3: H = d.m_fH - d.m_fHfXia - d.m_fCShang; break;
    default: break;
  }
  const int dmax1 = G_QkEnv.m_nMaxPlainD;
  // Detailing side bars stay below the thinner edge's preferred bars.
  const int m = std::min(res.m_nXiaD, res.m_nShangD);
  // The code spaces side bars 200 mm apart at most, so the widest pitch
  // tried is 200 mm: a wider one would give bars the constructional check
  // refuses.
  static const int kPitch[3] = {200, 165, 125};
  static const float kDiv[3] = {200.001f, 165.001f, 125.001f};
  float dreq = 0;
  bool reachedCap = false;
  for (int t = 0; t < 3; ++t) {
    if (t > 0 && H <= 400) break;
    const int k = H > 400 ? static_cast<int>(H / kDiv[t]) : 1;
    if (k < 1) continue;
    dreq = std::sqrt(4 * A / kPi / k);
    int dia = 0, grade = d.m_nZJJiBie;
    if (res.m_bAsnGouZao) {
      int cap = dmax1 + 2;
      if (t == 0 && cap > m - 2) cap = m - 2;
      if (t == 1 && cap > m) cap = m;
      reachedCap = true;
      for (int dd = 8; dd < cap; dd += 2)
        if (dd > dreq) {
          dia = dd;
          grade = 1;
          reachedCap = false;
          break;
        }
      if (!dia && t == 2 && reachedCap)
        for (int i = 0; i < m_arrZJD.GetSize(); ++i)
          if (m_arrZJD[i] > dreq) {
            dia = m_arrZJD[i];
            grade = d.m_nZJJiBie;
            break;
          }
    } else {
      for (int i = 0; i < m_arrZJD.GetSize(); ++i)
        if (m_arrZJD[i] > dreq) {
          dia = m_arrZJD[i];
          break;
        }
    }
    if (dia) {
      yj.m_nYaoD = dia;
      yj.m_nJiBie = grade;
      yj.m_nNum = k;
      yj.m_nJianJu = kPitch[t];
      yj.m_szPJ = BarText(0, grade, 2 * k, dia, 0);
      return 1;
    }
  }
  if (dmax1 < dreq && d.m_nZJJiBie == 1)
    tell_error1(0, "腰筋直径超过总设置最大值%d,腰筋未选出!", dmax1);
  else
    tell_error(0, "腰筋未选出!");
  return 0;
}
