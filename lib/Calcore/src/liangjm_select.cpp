// Longitudinal bars of the beam section, their pairing with stirrups, side
// and flange bars, and the loop that makes the assumed bar distances agree
// with the bars chosen.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calcore/BeamXuanJin.h"
#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kPi = 3.1415927f;

CString RowText(int grade, const CZongJin& row) {
  // A lone bar of one group goes after the pair of the other.
  int n1 = row.m_nNum1, d1 = row.m_nD1, n2 = row.m_nNum2, d2 = row.m_nD2;
  if (n1 < 2 && n2 >= 2) std::swap(n1, n2), std::swap(d1, d2);
  CGangJin g(0, n1, grade, d1);
  g.m_nCount2 = n2;
  g.m_nDiameter2 = n2 ? d2 : 0;
  return g.ToString(0);
}

// The accepted design becomes the result with its kept schemes, the first of
// them chosen; the design's bar distances go on to the later steps.
void CommitAccepted(CLiangJMResult& real, const CLiangJMResult& accepted, const std::vector<CLiangXuanJinRes>& kept,
                    CLiangJMData& work) {
  CLiangJMData* link = real.m_pData;
  real.AssignWhole(accepted);
  real.m_pData = link;
  real.m_arrFangAn.RemoveAll();
  for (const CLiangXuanJinRes& k : kept) real.m_arrFangAn.Add(k);
  real.m_nFangAnNum = real.m_arrFangAn.GetSize();
  real.m_XuanJin = kept.front();
  real.m_nXuanJinState = 1;
  work.m_fAsXia = accepted.m_fasXia;
  work.m_fAsShang = accepted.m_fasShang;
}

// The working result of a bar-distance pass: the real one's drawing settings,
// which the engineer gave and which go back with it (the slab beside the beam,
// its thickness), without the bars an earlier run chose, which a failure would
// otherwise hand back as this section's.
CLiangJMResult FreshWorking(const CLiangJMResult& real) {
  CLiangJMResult working = real;
  working.m_XuanJin = CLiangXuanJinRes();
  working.m_XuanJin.m_pData = real.m_pData;
  working.m_arrFangAn.RemoveAll();
  working.m_nFangAnNum = 0;
  working.m_pData = real.m_pData;
  return working;
}

}  // namespace

float CLiangJMJiSuan::SafetyFactorK(int cls, int diZhen, bool reinforced) {
  static const float kBars[3][2] = {{1.35f, 1.15f}, {1.20f, 1.00f}, {1.15f, 1.00f}};
  static const float kPlain[3][2] = {{2.2f, 1.9f}, {2.0f, 1.7f}, {1.9f, 1.6f}};
  const int row = cls == 1 ? 0 : (cls == 2 || cls == 3) ? 1 : (cls == 4 || cls == 5) ? 2 : -1;
  if (row < 0) return 0;
  return (reinforced ? kBars : kPlain)[row][diZhen ? 1 : 0];
}

float CLiangJMJiSuan::GetK2008() const {
  const CLiangJMData& d = *m_pData;
  const float tension = d.m_fM > -0.0001f ? m_pResult->m_fAsXiaZong : m_pResult->m_fAsShangZong;
  return SafetyFactorK(d.m_nJianZhuWuJiBie, d.m_bDiZhen, tension > 0.001f);
}

int CLiangJMJiSuan::IsWide() const {
  const CLiangJMData& d = *m_pData;
  return m_bWide || d.m_nZJMaxD == d.m_nZJMinD || d.m_fB > 599.999f || d.m_fBfXia > 599.999f ||
         d.m_fBfShang > 599.999f;
}

float CLiangJMJiSuan::CompressionArea(float required, float tensionBars, bool sagging) const {
  const CLiangJMData& d = *m_pData;
  float a = std::fabs(required);
  if (d.m_nGouJian == 2) a = std::max(a, tensionBars / 4);
  if (!sagging) {
    if (d.m_nKangZhen == 2 || d.m_nKangZhen == 3) a = std::max(a, tensionBars / 3);
    if (d.m_nKangZhen == 1) a = std::max(a, tensionBars / 2);
  }
  return a;
}

int CLiangJMJiSuan::TestLeague(CLiangXuanJinRes& xj, int correct) {
  if (!m_pData->m_bCheckPeiJin) return 1;
  const int n = xj.m_GuJin.m_nZhiShu;
  const int t = xj.m_ZongJinShang.m_Pai[0].m_nNum, u = xj.m_ZongJinXia.m_Pai[0].m_nNum;
  if (n < 1 || n > 4) return 1;
  if (n == 1) {
    if ((t > 1 || u > 1) && correct) SetGuJinZhi(xj);
    return 1;
  }
  if (t >= n && u >= n) return 1;
  if (correct) {
    SetGuJinZhi(xj);
    return 1;
  }
  return 0;
}

int CLiangJMJiSuan::SetGuJinZhi(CLiangXuanJinRes& xj) const {
  const float b = m_pData->m_fB;
  const bool single = xj.m_ZongJinXia.m_Pai[0].m_nNum == 1 && xj.m_ZongJinShang.m_Pai[0].m_nNum == 1;
  xj.m_GuJin.m_nZhiShu = b < 100 && single ? 1 : b < 300 ? 2 : 4;
  xj.m_GuJin.Reset();
  return 1;
}

int CLiangJMJiSuan::XuanYiYuanJin(CLiangXuanJinRes& xj) {
  const CLiangJMData& d = *m_pData;
  const int shape = d.m_nJieMian;
  const bool top = shape == 1 || shape == 2 || shape == 4, bottom = shape == 1 || shape == 3;
  bool okTopZ = true, okBotZ = true, okTopG = true, okBotG = true;
  auto longitudinal = [&](float area, CYiYuanJin& r) {
    const float dreq = std::sqrt(4 * (area / 2) / kPi);
    for (int i = 0; i < m_arrZJD.GetSize(); ++i)
      if (m_arrZJD[i] > dreq) {
        const int dd = m_arrZJD[i];
        r.m_fAs = 2 * kPi * dd * dd / 4;
        r.m_szZJ = CGangJin(0, 2, d.m_nZJJiBie, dd).ToString(0);
        return true;
      }
    return false;
  };
  auto stirrups = [&](float perMetre, CYiYuanJin& r) {
    int s = 2 * xj.m_GuJin.m_nJianJu;
    if (s > d.m_nGJMaxS) s /= 2;
    for (int t = 0; t < 3 && s > 0; ++t, s /= 2) {
      const float dreq = std::sqrt(perMetre * 4 * s / kPi / 1000);
      for (int i = 0; i < m_arrGJD.GetSize(); ++i)
        if (m_arrGJD[i] > dreq) {
          r.m_nGJ_D = m_arrGJD[i];
          r.m_nGJ_JianJu = s;
          CGangJin g(2, 2, d.m_nGJJiBie, r.m_nGJ_D);
          g.m_nSpacing = s;
          r.m_szGJ = g.ToString(0);
          return true;
        }
    }
    return false;
  };
  const CLiangJMResult& w = m_Result;
  if (top) okTopZ = longitudinal(w.m_fAstShangYi, xj.m_YiYuanJinShang);
  if (bottom) okBotZ = longitudinal(w.m_fAstXiaYi, xj.m_YiYuanJinXia);
  if (bottom) okBotG = stirrups(w.m_fGJYiXia, xj.m_YiYuanJinXia);
  if (top) okTopG = stirrups(w.m_fGJYiShang, xj.m_YiYuanJinShang);
  if (!okBotG) tell_error(0, "下翼缘箍筋未选出!");
  if (!okTopG) tell_error(0, "上翼缘箍筋未选出!");
  if (!okTopZ || !okBotZ) tell_error(0, "翼缘内侧纵筋未选出!");
  if (!okTopZ || !okBotZ || !okTopG || !okBotG) return 0;
  CYiYuanJin& in = xj.m_YiYuanJinInput;
  const CYiYuanJin& s = xj.m_YiYuanJinShang;
  const CYiYuanJin& x = xj.m_YiYuanJinXia;
  // The chosen flange's texts, diameter, spacing and area; the count and the
  // stirrups per metre are the re-arrangement's to derive from the texts.
  auto density = [](const CYiYuanJin& r) { return r.m_nGJ_JianJu > 0 ? r.m_nGJ_D * r.m_nGJ_D / r.m_nGJ_JianJu : 0; };
  const CYiYuanJin& g = shape == 1 ? (density(s) > density(x) ? s : x) : shape == 3 ? x : s;
  const CYiYuanJin& z = shape == 1 ? (s.m_fAs > x.m_fAs ? s : x) : shape == 3 ? x : s;
  in.m_szGJ = g.m_szGJ, in.m_nGJ_D = g.m_nGJ_D, in.m_nGJ_JianJu = g.m_nGJ_JianJu;
  in.m_szZJ = z.m_szZJ, in.m_fAs = z.m_fAs;
  return 1;
}

int CLiangJMJiSuan::CheckXuanJinData() const {
  const bool slab = m_pData->m_nGouJian == 1;
  int r = 1;
  if (m_arrZJD.GetSize() == 0) {
    tell_error(0, "纵筋直径范围错误");
    r = 0;
  }
  if (!slab && m_arrGJD.GetSize() == 0) {
    tell_error(0, "箍筋直径范围错误");
    r = 0;
  }
  if (m_arrGJS.GetSize() == 0) {
    tell_error(0, slab ? "纵筋间距范围错误" : "箍筋间距范围错误");
    return 0;
  }
  return r;
}

int CLiangJMJiSuan::BeamJMFangAn(CLiangJMResult& res) {
  if (m_pData->m_nGouJian == 1) return BoardJMFangAn(res);
  res.m_arrFangAn.RemoveAll();
  res.m_nFangAnNum = 0;
  if (!CheckXuanJinData()) return 0;
  const int r = XuanZongJin(res);
  res.m_nFangAnNum = res.m_arrFangAn.GetSize();
  if (r == 1) {
    res.m_XuanJin = res.m_arrFangAn[0];
    res.m_XuanJin.m_pData = m_pData;
    return 1;
  }
  return r == -100 ? -100 : 0;
}

int CLiangJMJiSuan::XuanZongJin(CLiangJMResult& res) {
  CLiangJMData& d = *m_pData;
  CBeamXuanJin search;
  search.m_nMaxFangAn = m_nMaxFangAn;
  const int shape = d.m_nJieMian;
  const bool topFlange = shape == 1 || shape == 2 || shape == 4, bottomFlange = shape == 1 || shape == 3;
  search.m_bManyBars = IsWide();
  search.m_Data = d;

  m_Result = res;
  // A detailing area stored by an earlier selection is no design demand.
  if (res.m_bAsnGouZao == 1) m_Result.m_fAsn = 0;
  const float k = d.m_fAsXiShu;
  for (float* a : {&m_Result.m_fAsXiaZong, &m_Result.m_fAsShangZong, &m_Result.m_fAsvZong, &m_Result.m_fAstShangYi,
                   &m_Result.m_fGJYiShang, &m_Result.m_fAstXiaYi, &m_Result.m_fGJYiXia, &m_Result.m_fAsn,
                   &m_Result.m_fAsWanXia, &m_Result.m_fAsWanShang, &m_Result.m_fAst, &m_Result.m_fAvS,
                   &m_Result.m_fAst1S, &m_Result.m_fAsYiXia, &m_Result.m_fAsYiShang})
    *a *= k;
  for (int i = 0; i < m_arrZJD.GetSize(); ++i) search.m_arrD.Add(m_arrZJD[i]);
  for (int i = 0; i < m_arrGJD.GetSize(); ++i) search.m_arrGJD.Add(m_arrGJD[i]);
  for (int i = 0; i < m_arrGJS.GetSize(); ++i) search.m_arrGJS.Add(m_arrGJS[i]);

  if (!XuanGuJin()) {
    tell_error1(0, "计算箍筋面积%.0fmm2/m。程序未选出合适的箍筋!\n*考虑调整箍筋间距、直径取值范围,或加大截面尺寸。",
                m_Result.m_fAsvZong);
    return 0;
  }
  search.m_nMinNum = m_nGuJinZhiShu;
  search.m_fBaoHu = std::min(d.m_fCXia, d.m_fCShang);

  const bool sagging = d.m_fM > -0.0001f;
  const float bottomWidth = bottomFlange ? d.m_fBfXia : d.m_fB;
  const float topWidth = topFlange ? d.m_fBfShang : d.m_fB;
  search.m_FangAn[0].RemoveAll();
  search.m_FangAn[1].RemoveAll();
  // Bars of a section taken over from a column stand at the stirrup legs
  // and in the flange zones; a beam's own spread over the edge's width.
  const bool fromColumn = d.m_bFromZhu == 1;
  // The compression bars stand at the legs over each tension scheme's row 1,
  // for the compression area as the seismic share raised it.
  auto legMatched = [&](int bottom, float area) {
    CArray<CFangAn, const CFangAn&> temp;
    const CArray<CFangAn, const CFangAn&>& tension = search.m_FangAn[bottom ? 1 : 0];
    CArray<CFangAn, const CFangAn&>& mine = search.m_FangAn[bottom ? 0 : 1];
    mine.RemoveAll();
    int r = 0;
    for (int i = 0; i < tension.GetSize(); ++i) {
      float zones[3];
      search.Get3B(zones, tension[i]);
      search.m_pFangAn = &temp;
      r = search.XuanJinDivEdge(area, zones, m_nGuJinZhiShu, bottom);
      if (r != 1) return r;
      mine.Add(temp[0]);
    }
    search.m_pFangAn = &mine;
    return r;
  };
  auto edge = [&](int bottom, bool tension, float area) {
    search.m_pFangAn = &search.m_FangAn[bottom ? 0 : 1];
    // A section that is neither a beam's nor a column's gets no bars on the
    // edge; the pairing then finds nothing to pair.
    if (d.m_bFromZhu != 0 && d.m_bFromZhu != 1) return 1;
    const bool flange = bottom ? bottomFlange : topFlange;
    int r;
    if (fromColumn && flange)
      r = search.XuanJinDivEdgeI(area, bottom ? d.m_fBfXia : d.m_fBfShang, m_nGuJinZhiShu, bottom);
    else if (fromColumn && !tension && shape == 0 && m_nGuJinZhiShu == 4)
      r = legMatched(bottom, area);
    else
      r = search.XuanJinOneEdge(area, fromColumn ? d.m_fB : bottom ? bottomWidth : topWidth, m_nGuJinZhiShu, bottom, 9);
    if (r == 1) return 1;
    static const char* const kMsg[2][2][2] = {
        {{"上部受压钢筋未选出！", "上部无受压钢筋！"}, {"上部受拉钢筋未选出！", "上部无受拉钢筋！"}},
        {{"下部受压钢筋未选出！", "下部无受压钢筋！"}, {"下部受拉钢筋未选出！", "下部无受拉钢筋！"}}};
    tell_error(0, kMsg[bottom][tension ? 1 : 0][area > 1.0f ? 0 : 1]);
    return r;
  };
  const int tensionEdge = sagging ? 1 : 0;
  const float tensionArea = std::fabs(sagging ? m_Result.m_fAsXiaZong : m_Result.m_fAsShangZong);
  int r = edge(tensionEdge, true, tensionArea);
  if (r != 1) return r;
  const CArray<CFangAn, const CFangAn&>& tList = search.m_FangAn[sagging ? 0 : 1];
  const float best = tList.GetSize() ? tList[0].GetAsAll() : 0;
  const float compArea = CompressionArea(sagging ? m_Result.m_fAsShangZong : m_Result.m_fAsXiaZong, best, sagging);
  r = edge(1 - tensionEdge, false, compArea);
  if (r != 1) return r;
  res.m_nShangD = search.m_nShangD;
  res.m_nXiaD = search.m_nXiaD;

  return DataTransfer(search.m_FangAn, res.m_arrFangAn);
}

int CLiangJMJiSuan::DataTransfer(CArray<CFangAn, const CFangAn&>* lists,
                                 CArray<CLiangXuanJinRes, const CLiangXuanJinRes&>& out) {
  const CLiangJMData& d = *m_pData;
  // Pairing: the two best first, then the rest of the longer list with the
  // other's best; every pair of both lists when none of those passes.
  const CArray<CFangAn, const CFangAn&>& B = lists[0];
  const CArray<CFangAn, const CFangAn&>& T = lists[1];
  const int nB = B.GetSize(), nT = T.GetSize(), nMin = std::min(nB, nT);
  if (nMin < 1) return 0;
  out.RemoveAll();
  CLiangXuanJinRes work;
  auto tryPair = [&](int i, int j) {
    AddIntoRes(B[i], T[j], work, 1);
    {
      // The candidates outlive this working input: they keep no link to it.
      CLiangJMData* const link = work.m_pData;
      work.m_pData = m_pData;
      if (d.m_bRealAs == 1)
        work.Get_A_as();
      else
        work.GetOnly_as();
      work.m_pData = link;
    }
    if (!XuanGuJin(work)) return;
    if (!XuanYaoJin(work)) return;
    if (d.m_nJieMian != 0 && !XuanYiYuanJin(work)) return;
    if (TestLeague(work, 0) != 1) return;
    out.Add(work);
  };
  for (int i = 0; i < nMin; ++i) tryPair(i, i);
  if (nB < nT)
    for (int j = nMin; j < nT; ++j) tryPair(0, j);
  if (nT < nB)
    for (int i = nMin; i < nB; ++i) tryPair(i, 0);
  if (out.GetSize() == 0)
    for (int i = 0; i < nB; ++i)
      for (int j = 0; j < nT; ++j) tryPair(i, j);
  return out.GetSize() > 0 ? 1 : 0;
}

int CLiangJMJiSuan::AddIntoRes(CFangAn bottom, CFangAn top, CLiangXuanJinRes& res, int texts) {
  const int grade = m_pData ? m_pData->m_nZJJiBie : 2;
  CFangAn* schemes[2] = {&bottom, &top};
  CZongJinOneEdge* edges[2] = {&res.m_ZongJinXia, &res.m_ZongJinShang};
  for (int e = 0; e < 2; ++e) {
    CFangAn& f = *schemes[e];
    CZongJinOneEdge& edge = *edges[e];
    CZongJin* rows[3] = {&f.m_Pai1, &f.m_Pai23[0], &f.m_Pai23[1]};
    edge.m_nPaiShu = f.m_nPaiShu;
    edge.m_fAs = 0;
    for (int r = 0; r < 3; ++r) {
      CZongJinPai& pai = edge.m_Pai[r];
      pai.m_arrGangJin.RemoveAll();
      for (int j = 0; j < 200; ++j)
        if (f.m_GangJin[r][j].m_nD > 0) pai.m_arrGangJin.Add(f.m_GangJin[r][j]);
      pai.m_nNum = rows[r]->m_nNum1 + rows[r]->m_nNum2;
      edge.m_fAs += rows[r]->m_fAs;
    }
  }
  if (texts != 1) return 1;
  // The edge text joins the rows the way an edited selection's does, so that a
  // candidate reads as it will once chosen.
  CLiangXuanJinRes joiner;
  joiner.m_pData = m_pData;
  for (int e = 0; e < 2; ++e) {
    CZongJinOneEdge& edge = *edges[e];
    CZongJin* rows[3] = {&schemes[e]->m_Pai1, &schemes[e]->m_Pai23[0], &schemes[e]->m_Pai23[1]};
    for (int r = 0; r < 3; ++r) {
      CZongJin& z = *rows[r];
      // A lone bar of one group goes after the pair of the other.
      if (z.m_nNum1 < 2 && z.m_nNum2 >= 2) std::swap(z.m_nNum1, z.m_nNum2), std::swap(z.m_nD1, z.m_nD2);
      CZongJinPai& pai = edge.m_Pai[r];
      // A row without bars has no text: "0E0" names nothing.
      if (z.m_nNum1 + z.m_nNum2 <= 0) {
        edge.m_szPaiPJ[r].Empty(), pai.m_szPJ1.Empty(), pai.m_szPJ2.Empty();
        continue;
      }
      edge.m_szPaiPJ[r] = RowText(grade, z);
      pai.m_szPJ1 = z.m_nNum1 > 0 ? CGangJin(0, z.m_nNum1, grade, z.m_nD1).ToString(0) : CString();
      pai.m_szPJ2 = z.m_nNum2 > 0 ? CGangJin(0, z.m_nNum2, grade, z.m_nD2).ToString(0) : CString();
    }
    edge.m_szPJ = joiner.GetOneEdgeszPJ(edge.m_szPaiPJ[0], edge.m_szPaiPJ[1], edge.m_szPaiPJ[2]);
  }
  return 1;
}

int CLiangJMJiSuan::XuanGuJin(CLiangXuanJinRes& xj) {
  // The densified zone's stirrup spacing is bound by the pair's own smallest
  // longitudinal bar, which the constructional rule reads from the section
  // result's selected bars: the pair stands there while its stirrups are chosen.
  const bool densified = m_pData->m_nKangZhen > 0 && m_pData->m_bJiaMiQu == 1;
  if (densified && m_pResult) m_pResult->m_XuanJin = xj;
  return XuanGuJin(xj.m_GuJin, densified && m_pResult ? 1 : 0);
}

int CLiangJMJiSuan::XuanYaoJin(CLiangXuanJinRes& xj) {
  // A candidate keeps no link to the working input; its web is measured on it.
  CLiangJMData* const link = xj.m_pData;
  xj.m_pData = m_pData;
  const float hw = xj.Get_hw();
  xj.m_pData = link;
  return XuanYaoJin(xj.m_YaoJin, hw);
}

int CLiangJMJiSuan::BoardJMFangAn(CLiangJMResult& res) {
  CLiangJMData& d = *m_pData;
  SetBoardZJList();
  d.m_nGJWorkS = d.m_nGJMaxS;
  if (!CheckXuanJinData() || d.m_nGJMaxS <= 0) return 0;
  const bool sagging = d.m_fM > -0.0001f;
  const float A = (sagging ? res.m_fAsXiaZong : res.m_fAsShangZong) * d.m_fAsXiShu;
  const int dStar = static_cast<int>(std::sqrt(A / (1000.0f / d.m_nGJMaxS) * 4 / kPi));
  int d0;
  if (dStar >= d.m_nZJPreD)
    d0 = d.m_nZJPreD;
  else if (dStar >= d.m_nZJMaxD)
    d0 = d.m_nZJMaxD;
  else if (dStar > d.m_nZJMinD) {
    d0 = d.m_nZJMaxD;
    for (int i = 0; i < m_arrZJD.GetSize(); ++i)
      if (m_arrZJD[i] >= dStar) {
        d0 = m_arrZJD[i];
        break;
      }
  } else {
    d0 = d.m_nZJMinD;
  }
  // A diameter that is not on the list stands for its nearest entry.
  auto nearest = [&](int v) {
    int best = 0;
    for (int i = 1; i < m_arrZJD.GetSize(); ++i)
      if (std::abs(m_arrZJD[i] - v) < std::abs(m_arrZJD[best] - v)) best = i;
    return best;
  };
  const int iMin = nearest(d.m_nZJMinD), iMax = nearest(d.m_nZJMaxD);
  int i0 = nearest(d0);
  CLiangXuanJinRes tmpl;
  CZongJinOneEdge& tension = sagging ? tmpl.m_ZongJinXia : tmpl.m_ZongJinShang;
  CZongJinOneEdge& other = sagging ? tmpl.m_ZongJinShang : tmpl.m_ZongJinXia;
  const float cover = sagging ? d.m_fCXia : d.m_fCShang;
  // The selected scheme has one row on the tension face until a candidate
  // takes its place; the candidates, one spacing each, count no rows.
  (sagging ? res.m_XuanJin.m_ZongJinXia : res.m_XuanJin.m_ZongJinShang).m_nPaiShu = 1;
  (sagging ? res.m_XuanJin.m_ZongJinShang : res.m_XuanJin.m_ZongJinXia).m_nPaiShu = 0;
  res.m_arrFangAn.RemoveAll();
  res.m_nFangAnNum = 0;
  int wrap = 0;
  bool full = false;
  auto tryIndex = [&](int i, int floor) {
    if (full || i < 0 || i >= m_arrZJD.GetSize()) return;
    const int dd = m_arrZJD[i];
    const float a1 = kPi * dd * dd / 4;
    const float sNeed = A > 0 ? d.m_fB / (A / a1) : 1e9f;
    int taken = 0;
    for (int sp = d.m_nGJWorkS / 10 * 10; sp >= d.m_nGJMinS; sp -= 10)
      if (sp <= sNeed) {
        if (sp >= floor) taken = sp;
        break;
      }
    if (!taken) return;
    CGangJin g(2, 1, d.m_nZJJiBie, dd);
    g.m_nSpacing = taken;
    const CString text = g.ToString(0);
    for (int k = 0; k < res.m_arrFangAn.GetSize(); ++k) {
      const CLiangXuanJinRes& c = res.m_arrFangAn[k];
      if ((sagging ? c.m_ZongJinXia : c.m_ZongJinShang).m_szPaiPJ[0] == text) return;
    }
    tension.m_fAs = a1 * d.m_fB / taken;
    tension.m_fPeiJinLv = d.m_fB > 0 && d.m_fH > 0 ? tension.m_fAs / d.m_fB / d.m_fH : 0;
    tension.m_fas = static_cast<float>(dd / 2) + cover;
    tension.m_szPaiPJ[0] = text;
    tension.m_szPJ = text;
    tension.m_Pai[0].m_nNum = static_cast<int>(d.m_fB / taken) + 1;
    other.m_szPaiPJ[0].Empty();
    other.m_szPJ.Empty();
    res.m_arrFangAn.Add(tmpl);
    res.m_nFangAnNum = res.m_arrFangAn.GetSize();
    full = res.m_arrFangAn.GetSize() >= 10;
  };
  while (res.m_arrFangAn.GetSize() == 0 && (iMax >= i0 || wrap == 0)) {
    const int lo = std::max(i0 - 2, iMin), hi = std::min(i0 + 2, iMax);
    for (int floor = 150; floor >= 50 && !full; floor -= 10) {
      if (lo < i0) {
        tryIndex(std::min(i0, iMax), floor);
        for (int i = lo; i <= hi; ++i)
          if (i != i0) tryIndex(i, floor);
      } else {
        for (int i = lo; i <= hi; ++i) tryIndex(i, floor);
      }
    }
    if (full) break;
    if (iMax < i0) {
      i0 = iMin + 1;
      ++wrap;
    }
    ++i0;
  }
  if (res.m_arrFangAn.GetSize() == 0) return 0;
  res.m_XuanJin = res.m_arrFangAn[0];
  res.m_XuanJin.m_pData = m_pData;
  return 1;
}

int CLiangJMJiSuan::BeamJMPeiJin() {
  CLiangJMData& work = *m_pData;
  const int r = work.m_bRealAs ? BeamJMPeiJinReal_as(work) : BeamJMPeiJinVirtual_as(work);
  // An exceeded section is told whatever the selection made of its areas.
  if (m_pResult->m_vsWan.GetValue("Wan.bChaoJM") == "1") {
    m_pResult->m_nMianJiState = -10;
    m_pResult->m_nXuanJinState = 0;
  }
  if (m_pResult->m_nXuanJinState == 1) return r;
  // Bars of an earlier run are not this section's.
  for (CZongJinOneEdge* e : {&m_pResult->m_XuanJin.m_ZongJinXia, &m_pResult->m_XuanJin.m_ZongJinShang}) {
    for (CString& row : e->m_szPaiPJ) row.Empty();
    e->m_szPJ.Empty();
  }
  m_pResult->m_arrFangAn.RemoveAll();
  m_pResult->m_nFangAnNum = 0;
  return 0;
}

int CLiangJMJiSuan::JiSuan_MianJi_XuanJin() {
  if (!m_pData || !m_pResult) return 0;
  m_pResult->m_bFromFile = 0;
  CLiangJMData* caller = m_pData;
  m_DataBak = *caller;
  CLiangJMData work(*caller);
  m_pData = &work;
  m_pResult->m_fAsn = 0;
  int r = 0;
  // A list the ranges leave empty does not stop the areas: the selection
  // tells it and fails. A slab strip's own scheme search builds its lists again.
  SetZJList();
  SetGJList();
  if (CheckDataBase() && CheckDataForXuanJin()) {
    r = BeamJMPeiJin();
    // The areas are told by face whatever became of the bars: an exceeded
    // section or a failed selection still has its design to show.
    ResetPeiJinMsg();
  }
  CLiangXuanJinRes& chosen = m_pResult->m_XuanJin;
  if (r == 1) {
    // The chosen bars as their texts say; a finding is shown, the design stands.
    chosen.m_pData = &work;
    const CString msg = chosen.ResetGangJinPos(0);
    if (!msg.IsEmpty()) tell_error(0, msg.GetString());
    if (m_pResult->m_nXuanJinState == 1) chosen.Get_vs();
  }
  // The caller's input comes back whole, its bar distances too: only a
  // selection for given areas hands them back.
  m_pData = caller;
  chosen.m_pData = caller;
  if (r == 1) chosen.GetGangJinBianHao();
  return r;
}

int CLiangJMJiSuan::BeamJMPeiJinVirtual_as(CLiangJMData& work) {
  work.m_bCheckPeiJin = 1;
  int rowsXia = 1, rowsShang = 1;
  // One layer of slab bars at a spacing has its centroid half a bar inside the cover.
  const float first = work.m_nGouJian == 1 ? 5.0f : 10.0f;
  work.m_fAsXia = work.m_fCXia + first;
  work.m_fAsShang = work.m_fCShang + first;
  CLiangJMResult* real = m_pResult;
  CLiangJMResult working = FreshWorking(*real), accepted;
  m_pResult = &working;
  auto fail = [&](int r) {
    work.m_bCheckPeiJin = 0;
    m_pResult = real;
    CLiangJMData* link = real->m_pData;
    real->AssignWhole(working);
    real->m_pData = link;
    real->m_XuanJin.m_ZongJinXia.m_fas = work.m_fAsXia;
    real->m_XuanJin.m_ZongJinShang.m_fas = work.m_fAsShang;
    tell_error(0, "选筋失败");
    return r;
  };
  auto run = [&]() {
    const int design = BeamJMJiSuan(working);
    working.m_nMianJiState = design;
    if (design == 0) return 0;
    working.m_nXuanJinState = BeamJMFangAn(working);
    return working.m_nXuanJinState;
  };
  int sel = run();
  if (working.m_nMianJiState == 0) {
    m_pResult = real;
    CLiangJMData* link = real->m_pData;
    real->AssignWhole(working);
    real->m_pData = link;
    return 0;
  }
  if (sel != 1) return fail(sel);
  if (working.m_arrFangAn.GetSize() == 0) {
    m_pResult = real;
    return 0;
  }
  // A scheme is kept only while its rows are those the areas were designed
  // for; the first that needs more rows sends the design round again, and
  // the schemes already kept stand, being designed for fewer.
  std::vector<CLiangXuanJinRes> kept;
  auto offset = [](int rows) { return rows >= 3 ? 60.0f : 35.0f; };
  for (int pass = 0;; ++pass) {
    const CArray<CLiangXuanJinRes, const CLiangXuanJinRes&> current = working.m_arrFangAn;
    for (int i = 0; i < current.GetSize(); ++i) {
      const CLiangXuanJinRes& c = current[i];
      const int nx = c.m_ZongJinXia.m_nPaiShu, ns = c.m_ZongJinShang.m_nPaiShu;
      if (nx > rowsXia || ns > rowsShang) {
        if (nx > rowsXia) work.m_fAsXia = work.m_fCXia + offset(nx), rowsXia = nx;
        if (ns > rowsShang) work.m_fAsShang = work.m_fCShang + offset(ns), rowsShang = ns;
        break;
      }
      if (static_cast<int>(kept.size()) >= m_nMaxFangAn) break;
      if (kept.empty()) {
        // The areas go with the first scheme kept: they were designed for it.
        if (working.m_fAsn < real->m_fAsn) {
          working.m_fAsn = real->m_fAsn;
          working.m_bAsnGouZao = real->m_bAsnGouZao;
        }
        accepted.AssignWhole(working);
      }
      kept.push_back(c);
    }
    if (current.GetSize() <= static_cast<int>(kept.size())) break;
    sel = run();
    if (working.m_nMianJiState == 0 || sel != 1) return fail(working.m_nMianJiState == 0 ? 0 : sel);
    if (pass >= 11) break;
  }
  m_pResult = real;
  if (kept.empty()) return 0;
  // Cheaper schemes come first, the first kept staying first unless both of
  // its first rows mix two diameters.
  auto twoGroups = [&](const CZongJinOneEdge& e) {
    CGangJin g(0, 0, work.m_nZJJiBie, 0);
    g.FromString(e.m_szPaiPJ[0].GetString());
    return g.m_nCount2 != 0;
  };
  const int s = twoGroups(kept[0].m_ZongJinShang) && twoGroups(kept[0].m_ZongJinXia) ? 0 : 1;
  const int n = static_cast<int>(kept.size());
  auto total = [](const CLiangXuanJinRes& k) { return k.m_ZongJinXia.m_fAs + k.m_ZongJinShang.m_fAs; };
  for (int i = s; i <= n - 2; ++i)
    for (int j = s; j <= n - i - 2; ++j)
      if (total(kept[j]) > total(kept[j + 1])) std::swap(kept[j], kept[j + 1]);
  CommitAccepted(*real, accepted, kept, work);
  return 1;
}

int CLiangJMJiSuan::BeamJMPeiJinReal_as(CLiangJMData& work) {
  work.m_bCheckPeiJin = 1;
  const bool slab = work.m_nGouJian == 1;
  if (!slab) {
    work.m_fAsXia = work.m_fCXia + 10;
    work.m_fAsShang = work.m_fCShang + 10;
  } else if (work.m_fM > -0.0001f) {
    work.m_fAsShang = work.m_fCShang + 25;
    work.m_fAsXia = work.m_fCXia + 3;
  } else {
    work.m_fAsXia = work.m_fCXia + 25;
    work.m_fAsShang = work.m_fCShang + 3;
  }
  float runXia = work.m_fAsXia, runShang = work.m_fAsShang;
  CLiangJMResult* real = m_pResult;
  CLiangJMResult working = FreshWorking(*real), accepted;
  m_pResult = &working;
  std::vector<CLiangXuanJinRes> kept;
  bool haveAccepted = false;
  int r = 0;
  // One design and selection with the present distances; 0 when the design
  // gave nothing, -1 after a failed selection (told, the real result holding it).
  int failed = 0;
  auto run = [&]() {
    r = BeamJMJiSuan(working);
    working.m_nMianJiState = r;
    if (r == 0) return 0;
    const int sel = BeamJMFangAn(working);
    working.m_nXuanJinState = sel;
    if (sel != 1) {
      work.m_bCheckPeiJin = 0;
      m_pResult = real;
      CLiangJMData* link = real->m_pData;
      real->AssignWhole(working);
      real->m_pData = link;
      tell_error(0, "选筋失败");
      failed = sel;
      return -1;
    }
    // Every candidate carries the distances of its own bars, as the book
    // and the drawings will find them.
    for (int i = 0; i < working.m_arrFangAn.GetSize(); ++i) {
      CLiangXuanJinRes& c = working.m_arrFangAn[i];
      CLiangJMData* const link = c.m_pData;
      c.m_pData = &work;
      c.Get_A_as();
      c.m_pData = link;
    }
    return 1;
  };
  int ran = run();
  if (ran < 0) return failed;
  // Each pass looks over the candidates of the design before it; the design
  // after the twelfth pass is still run, and its failure is the calculation's.
  for (int pass = 0; ran > 0; ++pass) {
    float minXia = 1000, minShang = 1000;
    for (int i = 0; i < working.m_arrFangAn.GetSize(); ++i) {
      const CLiangXuanJinRes& c = working.m_arrFangAn[i];
      const float fx = c.m_ZongJinXia.m_fas, fs = c.m_ZongJinShang.m_fas;
      if (work.m_fAsXia + 0.00001f <= fx || work.m_fAsShang + 0.00001f <= fs) {
        if (fx > work.m_fAsXia) runXia = minXia = std::min(minXia, fx);
        if (fs > work.m_fAsShang) runShang = minShang = std::min(minShang, fs);
        continue;
      }
      if (static_cast<int>(kept.size()) >= m_nMaxFangAn) break;
      const float total = c.m_ZongJinXia.m_fAs + c.m_ZongJinShang.m_fAs;
      auto same = [&](const CLiangXuanJinRes& k) {
        for (int row = 0; row < 3; ++row)
          if (k.m_ZongJinXia.m_szPaiPJ[row] != c.m_ZongJinXia.m_szPaiPJ[row] ||
              k.m_ZongJinShang.m_szPaiPJ[row] != c.m_ZongJinShang.m_szPaiPJ[row])
            return false;
        return true;
      };
      bool duplicate = false;
      size_t at = kept.size();
      for (size_t j = 0; j < kept.size(); ++j) {
        if (same(kept[j])) {
          duplicate = true;
          break;
        }
        if (total + 0.0001f < kept[j].m_ZongJinXia.m_fAs + kept[j].m_ZongJinShang.m_fAs) {
          at = j;
          break;
        }
      }
      if (duplicate) continue;
      // The areas go with the cheapest bars: they were designed for them.
      // The working copy's side-bar kind goes with its areas.
      if (at == 0) accepted.AssignWhole(working), haveAccepted = true;
      kept.insert(kept.begin() + static_cast<long>(at), c);
    }
    work.m_fAsXia = runXia;
    work.m_fAsShang = runShang;
    if (working.m_arrFangAn.GetSize() <= static_cast<int>(kept.size())) break;
    ran = run();
    if (ran < 0) return failed;
    if (pass >= 11) break;
  }
  m_pResult = real;
  if (r == 0) {
    CLiangJMData* link = real->m_pData;
    real->AssignWhole(working);
    real->m_pData = link;
    return 0;
  }
  if (!haveAccepted) {
    real->m_arrFangAn.RemoveAll();
    real->m_nFangAnNum = 0;
    real->m_nXuanJinState = 0;
    return 0;
  }
  CommitAccepted(*real, accepted, kept, work);
  return 1;
}
