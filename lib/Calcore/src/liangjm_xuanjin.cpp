// Derived values and report texts of one bar selection of the beam section.
#include <algorithm>
#include <cmath>

#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"

namespace {

constexpr float kPi = 3.1415927f;

// Design strength of a bar grade; 0 for a grade the tables do not know.
float Fy(int grade) {
  Rein_Prop p;
  if (!get_rein_property(grade, &p)) return 0;
  return p.fy;
}

// The rows of one edge: areas (converted to the section's grade), centroid
// distance and row pitches; the status is 1, or `converted` when a row of
// grade 1 bars counts in a section of another grade (or the other way
// round). A row text that cannot be read counts as no bars.
int EdgeAreas(CZongJinOneEdge& e, int grade, float cover, float k, int converted, float& raw) {
  int status = 1;
  float A[3] = {0, 0, 0}, Ak[3] = {0, 0, 0}, D[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    if (e.m_szPaiPJ[i].IsEmpty()) continue;
    CGangJin g(0, 0, grade, 0);
    if (g.FromString(e.m_szPaiPJ[i].GetString()) != 1) continue;
    A[i] = g.Area();
    D[i] = static_cast<float>(std::max(g.m_nDiameter1, g.m_nCount2 > 0 ? g.m_nDiameter2 : 0));
    // Plain bars among ribbed ones (or ribbed among plain) carry their own
    // strength: their area counts in the section's grade.
    if ((g.m_nGrade == 1) != (grade == 1)) {
      Ak[i] = k * A[i];
      status = converted;
    } else {
      Ak[i] = A[i];
    }
  }
  const float As = Ak[0] + Ak[1] + Ak[2];
  raw = A[0] + A[1] + A[2];
  e.m_fAs = As;
  if (As > 0.00001f) {
    // Rows stand a clear distance of one bar and at least 25 mm apart.
    const float p1 = D[0] / 2 + D[1] / 2 + std::max({D[0], D[1], 25.0f});
    const float p2 = D[1] / 2 + D[2] / 2 + std::max({D[1], D[2], 25.0f});
    e.m_Pai[0].m_fPaiJu = p1;
    e.m_Pai[1].m_fPaiJu = p2;
    const float y1 = D[0] / 2 + cover, y2 = y1 + p1, y3 = y2 + p2;
    e.m_fas = (y1 * Ak[0] + y2 * Ak[1] + y3 * Ak[2]) / As;
  } else {
    e.m_fas = cover;
  }
  if (e.m_fas < 0) e.m_fas = 0;
  return status;
}

// Rows an edge's texts fill, counted up to the first empty one.
int RowsFilled(const CZongJinOneEdge& e) {
  if (e.m_szPaiPJ[0].IsEmpty()) return 0;
  if (e.m_szPaiPJ[1].IsEmpty()) return 1;
  return e.m_szPaiPJ[2].IsEmpty() ? 2 : 3;
}

}  // namespace

int CLiangXuanJinRes::Get_A_as() {
  if (!m_pData) return 0;
  const CLiangJMData& d = *m_pData;
  const bool hydraulic = d.m_nGuiFan == 96 || d.m_nGuiFan == 2008;
  const bool sagging = d.m_fM > -0.0001f;
  const float b = d.m_fB, h = d.m_fH;
  // The hydraulic codes take ratios on the effective depth of the tension bars.
  const float r = sagging ? d.m_fAsXia : d.m_fAsShang;
  auto ratio = [](float area, float den) { return den > 0 ? area / den : 0.0f; };
  if (d.m_nGouJian == 1) {
    // A slab strip: its tension layer of bars at a spacing, over the width b.
    CZongJinOneEdge& e = sagging ? m_ZongJinXia : m_ZongJinShang;
    const float cover = sagging ? d.m_fCXia : d.m_fCShang;
    CGangJin g(2, 0, d.m_nZJJiBie, 0);
    if (!e.m_szPaiPJ[0].IsEmpty() && g.FromString(e.m_szPaiPJ[0].GetString()) == 1) {
      const int d2 = g.m_nDiameter2 > 0 ? g.m_nDiameter2 : 0;
      const int s2 = g.m_nSpacing2 > 0 ? g.m_nSpacing2 : g.m_nSpacing;
      if (g.IsSpacingForm() && g.m_nSpacing > 0) {
        e.m_fAs = kPi * g.m_nDiameter1 * g.m_nDiameter1 / 4 * b / g.m_nSpacing +
                  (d2 > 0 && s2 > 0 ? kPi * d2 * d2 / 4 * b / s2 : 0.0f);
      } else {
        // Bars counted across the strip are the area they are.
        e.m_fAs = g.Area();
      }
      e.m_fas = static_cast<float>(std::max(g.m_nDiameter1, d2) / 2) + cover;
    }
    e.m_fPeiJinLv = ratio(e.m_fAs, hydraulic ? b * (h - r) : b * h);
    if (!d.m_bRealAs) {
      m_ZongJinShang.m_fas = d.m_fCShang + 5;
      m_ZongJinXia.m_fas = d.m_fCXia + 5;
    }
    return 1;
  }
  // The edges carry the covers their centroids were measured from, so that
  // whoever reads an edge later sees the face its rows stand on.
  m_ZongJinXia.m_fBaoHuCeng = d.m_fCXia;
  m_ZongJinShang.m_fBaoHuCeng = d.m_fCShang;
  const float fy = Fy(d.m_nZJJiBie);
  const float k = fy > 0 ? Fy(1) / fy : 1.0f;
  float rawXia = 0, rawShang = 0;
  const int xia = EdgeAreas(m_ZongJinXia, d.m_nZJJiBie, d.m_fCXia, k, -2, rawXia);
  const int shang = EdgeAreas(m_ZongJinShang, d.m_nZJJiBie, d.m_fCShang, k, -1, rawShang);
  if (!d.m_bRealAs) {
    static const float kOffset[4] = {0, 10, 35, 60};
    for (CZongJinOneEdge* e : {&m_ZongJinShang, &m_ZongJinXia}) {
      e->m_nPaiShu = RowsFilled(*e);
      e->m_fas = (e == &m_ZongJinShang ? d.m_fCShang : d.m_fCXia) + kOffset[e->m_nPaiShu];
    }
  }
  // The tension flange's bars count over the flange as well.
  const int shape = d.m_nJieMian;
  const bool topFlange = shape == 1 || shape == 2 || shape == 4, bottomFlange = shape == 1 || shape == 3;
  float denXia = b * h, denShang = b * h;
  if (hydraulic) {
    denXia = denShang = b * (h - r);
    if (sagging && bottomFlange) denXia += (d.m_fBfXia - b) * d.m_fHfXia;
    if (!sagging && topFlange) denShang += (d.m_fBfShang - b) * d.m_fHfShang;
  } else {
    if (sagging && bottomFlange) denXia += (d.m_fBfXia - b) * d.m_fHfXia;
    if (!sagging && topFlange) denShang += (d.m_fBfShang - b) * d.m_fHfShang;
  }
  m_ZongJinXia.m_fPeiJinLv = ratio(rawXia, denXia);
  m_ZongJinShang.m_fPeiJinLv = ratio(rawShang, denShang);
  m_GuJin.Reset();
  m_GuJin.m_fPeiGuLv = b > 0 ? m_GuJin.m_fAsv_s / 1000 / b : 0;
  m_YaoJin.m_fAs = m_YaoJin.m_nNum > 0 ? m_YaoJin.m_nNum * kPi * m_YaoJin.m_nYaoD * m_YaoJin.m_nYaoD / 4 : 0;
  m_YaoJin.m_fPeiJinLv = ratio(m_YaoJin.m_fAs, b * h);
  if (xia == 1) return shang;
  if (shang == 1) return xia;
  return xia + shang;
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

int CLiangXuanJinRes::operator=(const CLiangXuanJinRes& o) {
  if (this == &o) return 1;
  m_pData = o.m_pData;
  m_vsZongJin = o.m_vsZongJin;
  m_vsGuJin = o.m_vsGuJin;
  m_ZongJinShang = o.m_ZongJinShang;
  m_ZongJinXia = o.m_ZongJinXia;
  m_GuJin = o.m_GuJin;
  m_YaoJin = o.m_YaoJin;
  m_YiYuanJinShang = o.m_YiYuanJinShang;
  m_YiYuanJinXia = o.m_YiYuanJinXia;
  m_YiYuanJinInput = o.m_YiYuanJinInput;
  return 1;
}

int CLiangXuanJinRes::Get_vs() {
  if (!m_pData) return 0;
  const CLiangJMData& d = *m_pData;
  const bool slab = d.m_nGouJian == 1;
  auto edge = [&](const char* name, const char* caption, const CZongJinOneEdge& e) {
    m_vsZongJin.SetVar(name, caption, "%s(%.0fmm^2~%s ρ=%.2f%%)", (slab ? e.m_szPaiPJ[0] : e.m_szPJ).GetString(),
                       e.m_fAs, slab ? "/m" : "", e.m_fPeiJinLv * 100);
  };
  edge("XuanJin.RTF.ShangZJ", "上部纵筋选筋结果", m_ZongJinShang);
  edge("XuanJin.RTF.XiaZJ", "下部纵筋选筋结果", m_ZongJinXia);
  static const char* const kLegs[5] = {"无箍筋", "单肢", "双肢", "三肢", "四肢"};
  const int n = m_GuJin.m_nZhiShu;
  // Past four legs the book has no word for them.
  const CString legs = n >= 0 && n <= 4 ? kLegs[n] : "";
  m_vsGuJin.SetVar("XuanJin.RTF.GuJin", "箍筋选筋结果", "%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%)", m_GuJin.m_szPJ.GetString(),
                   legs.GetString(), m_GuJin.m_fAsv_s, m_GuJin.m_fPeiGuLv * 100);
  if (std::fabs(d.m_fT) > 0)
    m_vsGuJin.SetVar("XuanJin.RTF.YaoJin", "腰筋选筋结果", "%s(%.0fmm^2~ ρ`sn~=%.2f%%)", m_YaoJin.m_szPJ.GetString(),
                     2 * m_YaoJin.m_fAs, 2 * m_YaoJin.m_fPeiJinLv * 100);
  else
    m_vsGuJin.SetVar("XuanJin.RTF.YaoJin", "腰筋选筋结果", "%s(%.0fmm^2~ ρ=%.2f%%)", m_YaoJin.m_szPJ.GetString(),
                     2 * m_YaoJin.m_fAs, 2 * m_YaoJin.m_fPeiJinLv * 100);
  return 1;
}

int CLiangJMResult::SetZJFenPei() {
  if (!m_pData) return 1;
  const CLiangJMData& d = *m_pData;
  const float b = d.m_fB, h = d.m_fH, Astl = m_fAst;
  const bool flanged = d.m_nJieMian != 0;
  if (!flanged) m_fAstXiaYi = m_fAstShangYi = 0;
  const float yiXia = m_fAstXiaYi / 2, yiShang = m_fAstShangYi / 2;
  if (h > 350) {
    const float face = b + h > 0 ? Astl * b / (b + h) / 2 : 0;
    m_fAsXiaZong = m_fAsWanXia + face + yiXia;
    m_fAsShangZong = m_fAsWanShang + face + yiShang;
    if (Astl > 1) m_fAsn = Astl * h / (b + h);
  } else {
    m_fAsXiaZong = Astl / 2 + m_fAsWanXia + yiXia;
    m_fAsShangZong = Astl / 2 + m_fAsWanShang + yiShang;
    m_fAsn = 0;
  }
  m_fAsvZong = 2 * m_fAst1S + m_fAvS;
  m_fAsYiXia = yiXia;
  m_fAsYiShang = yiShang;
  m_fGJYiShang = m_fGJYiXia = 0;
  return 1;
}
