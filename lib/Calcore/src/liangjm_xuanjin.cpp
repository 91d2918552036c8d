// Derived values and report texts of one bar selection of the beam section.
#include <cmath>

#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"
#include "drawkit3d/globals.h"

namespace {

constexpr float kPi = 3.1415927f;

// Area of a counted-bar text, or -1 when the text is not one.
float CountedArea(const CString& text, int grade) {
  if (text.IsEmpty()) return 0;
  CGangJin g(0, 0, grade, 0);
  if (g.FromString(text.GetString()) != 1) return -1;
  return g.m_nCount1 * kPi * g.m_nDiameter1 * g.m_nDiameter1 / 4 +
         g.m_nCount2 * kPi * g.m_nDiameter2 * g.m_nDiameter2 / 4;
}

// Web height of the section for the bars as chosen.
float WebHeight(const CLiangJMData& d, const CLiangXuanJinRes& x) {
  const bool sagging = d.m_fM > -0.0001f;
  switch (d.m_nJieMian) {
    case 0: return d.m_fH - (sagging ? x.m_ZongJinXia.m_fas : x.m_ZongJinShang.m_fas);
    case 1: return d.m_fH - d.m_fHfXia - d.m_fDhXia - d.m_fHfShang - d.m_fDhShang;
    case 2:
    case 4: return d.m_fH - d.m_fHfShang - d.m_fDhShang - (sagging ? x.m_ZongJinXia.m_fas : 0);
    case 3: return d.m_fH - d.m_fHfXia - d.m_fDhXia - (sagging ? 0 : x.m_ZongJinShang.m_fas);
    default: return 0;
  }
}

}  // namespace

int CLiangXuanJinRes::Get_A_as() {
  if (!m_pData) return 0;
  const CLiangJMData& d = *m_pData;
  const bool hydraulic = G_guifan == 96 || G_guifan == 2008;
  // The hydraulic codes take ratios on the effective depth, the others on the
  // whole depth.
  auto depth = [&](const CZongJinOneEdge& e) { return hydraulic ? d.m_fH - e.m_fas : d.m_fH; };
  if (d.m_nGouJian == 1) {
    // A slab strip's bars at a spacing keep the area per metre they were chosen for.
    for (CZongJinOneEdge* e : {&m_ZongJinXia, &m_ZongJinShang}) {
      const float h = depth(*e);
      e->m_fRou = h > 0 ? e->m_fAs / (1000 * h) : 0;
    }
    return 1;
  }
  const float covers[2] = {d.m_fCXia, d.m_fCShang};
  CZongJinOneEdge* edges[2] = {&m_ZongJinXia, &m_ZongJinShang};
  for (int i = 0; i < 2; ++i) {
    CZongJinOneEdge& e = *edges[i];
    float area = 0;
    bool parsed = true;
    for (const CString& row : e.m_szPaiPJ) {
      const float a = CountedArea(row, d.m_nZJJiBie);
      if (a < 0) parsed = false;
      else area += a;
    }
    // A bar text that cannot be read leaves the stored area.
    if (parsed) e.m_fAs = area;
    e.m_fas = covers[i] + (!e.m_szPaiPJ[2].IsEmpty() ? 60 : !e.m_szPaiPJ[1].IsEmpty() ? 35 : 10);
    const float h = depth(e);
    e.m_fRou = d.m_fB > 0 && h > 0 ? e.m_fAs / (d.m_fB * h) : 0;
  }
  m_YaoJin.m_fAs = m_YaoJin.m_nNum > 0 ? m_YaoJin.m_nNum * kPi * m_YaoJin.m_nYaoD * m_YaoJin.m_nYaoD / 4 : 0;
  const float hw = WebHeight(d, *this);
  m_YaoJin.m_fRou = d.m_fB > 0 && hw > 0 ? m_YaoJin.m_fAs / (d.m_fB * hw) : 0;
  m_GuJin.m_fRou = d.m_fB > 0 ? m_GuJin.Asv_s() / 1000 / d.m_fB : 0;
  return 1;
}

int CLiangXuanJinRes::GetOnly_as() {
  if (!m_pData) return 1;
  const CLiangJMData& d = *m_pData;
  if (d.m_nGouJian == 1) {
    m_ZongJinShang.m_fas = d.m_fCShang + 5;
    m_ZongJinXia.m_fas = d.m_fCXia + 5;
    return 1;
  }
  auto rule = [](const CZongJinOneEdge& e, float cover) {
    return cover + (!e.m_szPaiPJ[2].IsEmpty() ? 60 : !e.m_szPaiPJ[1].IsEmpty() ? 35 : 10);
  };
  m_ZongJinXia.m_fas = rule(m_ZongJinXia, d.m_fCXia);
  m_ZongJinShang.m_fas = rule(m_ZongJinShang, d.m_fCShang);
  return 1;
}

int CLiangXuanJinRes::Get_vs() {
  if (!m_pData) return 0;
  const CLiangJMData& d = *m_pData;
  const bool slab = d.m_nGouJian == 1;
  auto edge = [&](const char* name, const char* caption, const CZongJinOneEdge& e) {
    m_vsZongJin.SetVar(name, caption, "%s(%.0fmm^2~%s ρ=%.2f%%)", (slab ? e.m_szPaiPJ[0] : e.m_szPJ).GetString(),
                       e.m_fAs, slab ? "/m" : "", e.m_fRou * 100);
  };
  edge("XuanJin.RTF.ShangZJ", "上部纵筋选筋结果", m_ZongJinShang);
  edge("XuanJin.RTF.XiaZJ", "下部纵筋选筋结果", m_ZongJinXia);
  static const char* const kLegs[5] = {"无箍筋", "单肢", "双肢", "三肢", "四肢"};
  const int n = m_GuJin.m_nZhiShu;
  CString legs;
  if (n >= 0 && n <= 4)
    legs = kLegs[n];
  else
    legs.Format("%d肢", n);
  m_vsGuJin.SetVar("XuanJin.RTF.GuJin", "箍筋选筋结果", "%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%)", m_GuJin.m_szPJ.GetString(),
                   legs.GetString(), m_GuJin.Asv_s(), m_GuJin.m_fRou * 100);
  if (std::fabs(d.m_fT) > 0)
    m_vsGuJin.SetVar("XuanJin.RTF.YaoJin", "腰筋选筋结果", "%s(%.0fmm^2~ ρ`sn~=%.2f%%)", m_YaoJin.m_szPJ.GetString(),
                     2 * m_YaoJin.m_fAs, 2 * m_YaoJin.m_fRou * 100);
  else
    m_vsGuJin.SetVar("XuanJin.RTF.YaoJin", "腰筋选筋结果", "%s(%.0fmm^2~ ρ=%.2f%%)", m_YaoJin.m_szPJ.GetString(),
                     2 * m_YaoJin.m_fAs, 2 * m_YaoJin.m_fRou * 100);
  return 1;
}
