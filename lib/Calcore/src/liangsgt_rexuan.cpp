// Choosing again the top bars that stand beside bars carried over a through
// span, so that together they still cover the required area and fit the
// beam's width.
#include <algorithm>
#include <cmath>

#include "calcore/BeamXuanJin.h"
#include "calcore/LiangSGT.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "liangsgt_util.h"

using namespace liangsgt;

namespace {

constexpr float kPi = 3.1415927f;

// Area in mm2 for a diameter in mm: d = 20 gives 3.1415927 * 400 / 4, about 314.
float BarArea(int d) { return kPi * static_cast<float>(d * d) / 4; }

CString Text(int count, int grade, int d) { return CGangJin(0, count, grade, d).ToString(0); }

}  // namespace

// Finds the first listed size not below d, moves nStep places along the grade's list and stops at
// its ends. With ribbed bars, d = 22 and one step up give 25, and d = 24 with no step also gives
// 25. An unknown grade gives 0, which XuanJin1Pai skips.
int CLiangSGT::GetDiam(int d, int nStep, int nGrade) {
  static const int plain[] = {8, 10, 12, 14, 16, 18, 20};
  static const int ribbed[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  static const int grade4[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
  const int* list = nullptr;
  int len = 0;
  if (nGrade == 1) list = plain, len = 7;
  if (nGrade == 2 || nGrade == 3) list = ribbed, len = 15;
  if (nGrade == 4) list = grade4, len = 13;
  if (!list) return 0;
  int p = 0;
  while (p < len && list[p] < d) ++p;
  p = std::clamp(p + nStep, 0, len - 1);
  int v = list[p];
  // Plain bars are walked back to the largest listed size within m_nMaxPlainD, and d itself is
  // returned if none is that small. Other grades are raised to m_nMinRibbedD, whether or not that
  // size is in the list.
  if (nGrade == 1) {
    if (v > G_QkEnv.m_nMaxPlainD) {
      int q = p;
      while (q >= 0 && list[q] > G_QkEnv.m_nMaxPlainD) --q;
      v = q >= 0 ? list[q] : d;
    }
  } else if (v < G_QkEnv.m_nMinRibbedD) {
    v = G_QkEnv.m_nMinRibbedD;
  }
  return v;
}

// Takes the largest fAs among the supports reached from iStart when walking away from iFrom. The
// state of a span is kept at its left support, so the walk to the right tests k before taking k +
// 1, while the walk to the left tests and takes k - 1. A negative state ends the walk.
float CLiangSGT::GetZhiZuoLaTongMaxAs(int iFrom, int iStart) {
  const int n = Spans();
  if (iStart < 0 || iStart > n) return 0;
  float best = m_ZhiZuo[iStart].fAs;
  if (iFrom < iStart) {
    for (int k = iStart; k + 1 <= n && m_ZhiZuo[k].nShangState >= 0; ++k)
      best = std::max(best, m_ZhiZuo[k + 1].fAs);
  } else {
    for (int k = iStart; k - 1 >= 0 && m_ZhiZuo[k - 1].nShangState >= 0; --k)
      best = std::max(best, m_ZhiZuo[k - 1].fAs);
  }
  return best;
}

// Keeps a list of distinct diameters in which 0 marks a free place. The result is 1 when d was
// newly stored, and 0 when it was already there, when d is 0 or when all ten places are taken.
int CLiangSGT::AddInto_aD(int aD[10], int d) {
  for (int k = 0; k < 10; ++k) {
    if (aD[k] == d) return 0;
    if (aD[k] == 0) {
      aD[k] = d;
      return 1;
    }
  }
  return 0;
}

int CLiangSGT::AfterModifyZJ(int i, int nKind, int bKua, int nFlag, float fAs) {
  if (nKind != 1 && nKind != 2) return 0;
  if (bKua) {
    if (i < 0 || i >= Spans()) return 0;
    return AdjustZJ(m_Kua[i].ZJShang, i, nKind, 1, nFlag, fAs);
  }
  // There is one more support than spans, so i may equal Spans() here but not in the span case
  // above.
  if (i < 0 || i > Spans()) return 0;
  return AdjustZJ(m_ZhiZuo[i].ZJ, i, nKind, 0, nFlag, fAs);
}

// A support is chosen again under the caller's flag. A span is chosen again when the state at its
// left support is above 0, and then with flag 1 whatever nFlag says. In other cases the edge stays
// as it is and the result is still 1.
int CLiangSGT::AdjustZJ(CZongJinOneEdge& edge, int i, int nKind, int bKua, int nFlag, float fAs) {
  if (!bKua && nFlag > 0) return ReXuanJin(edge, i, nKind, 0, nFlag, fAs);
  if (bKua && i >= 0 && i < Spans() && m_ZhiZuo[i].nShangState > 0) return ReXuanJin(edge, i, nKind, 1, 1, fAs);
  return 1;
}

// Flag 2 settles row 1 first and lets rows 2 and 3 make up what it lacks. Flag 1 keeps the lower
// rows, takes their area off the need and chooses the second group of row 1 without a width check.
// For a span the area comes from fAsShang and fAs is ignored.
int CLiangSGT::ReXuanJin(CZongJinOneEdge& edge, int i, int nKind, int bKua, int nFlag, float fAs) {
  const float A = bKua ? m_Kua[i].fAsShang : fAs;
  if (nFlag == 2) {
    if (nKind == 1) XuanJin1Pai(edge, i, A - TextArea(edge.m_Pai[0].m_szPJ1), bKua, 0);
    // This reads the text of the whole first row, so it has to follow XuanJin1Pai, which may have
    // changed the second group.
    XuanJin23Pai(edge, i, A - TextArea(edge.m_szPaiPJ[0]), bKua);
  } else if (nFlag == 1 && nKind == 1) {
    float rest = A - TextArea(edge.m_Pai[0].m_szPJ1);
    for (int r = 1; r < 3; ++r) rest -= TextArea(edge.m_Pai[r].m_szPJ1) + TextArea(edge.m_Pai[r].m_szPJ2);
    XuanJin1Pai(edge, i, rest, bKua, 1);
  }
  return 1;
}

int CLiangSGT::AddTopEntry(CZongJinOneEdge& edge, int i, int row, int group, int d, int count, int bKua, int grade) {
  LiangSGT_GangJin g;
  g.nD = d;
  g.nNum = count;
  g.nShangXia = 0;
  g.nWeiZhi = bKua ? 1 : 0;
  g.nPai = row + 1;
  g.nIndex = i;
  g.nJiBie = grade;
  int id = 0;
  // One above the largest number in use stays unique even after records have been removed from the
  // middle.
  for (int k = 0; k < m_aGangJin.GetSize(); ++k) id = std::max(id, m_aGangJin[k].nId);
  g.nId = id + 1;
  if (bKua) {
    g.fX0 = GetKuaShangGJLengthZuo(i);
    g.fDx = GetKuaShangGJLength(i);
  } else {
    g.fX0 = GetZhiZuoGJLengthZuo(i);
    g.fDx = GetZhiZuoGJLengthYou(i) - g.fX0;
  }
  g.CalLength();
  m_aGangJin.Add(g);
  *RefSlot(edge.m_Pai[row], group) = g.nId;
  return g.nId;
}

// Chooses the second group of row 1 beside the carried c1 bars. Take width 250, two bars of 20, a
// gap S of 30 and a need of 500 mm2: size 16 needs 3 bars, the room left is 250 - 100 = 150, and
// (150 + 30) / 46 allows 3, so 3 bars of 16 are taken.
int CLiangSGT::XuanJin1Pai(CZongJinOneEdge& edge, int i, float fAsNeed, int bKua, int bNoWidth) {
  CZongJinPai& row = edge.m_Pai[0];
  auto dropSecond = [&] {
    if (row.m_nBianHao2 > 0) RemoveZongJinHao(row.m_nBianHao2);
    row.m_szPJ2.Empty();
    row.m_nBianHao2 = 0;
    edge.Reset(1);
  };
  if (fAsNeed <= 0.0001f) {
    if (!row.m_szPJ2.IsEmpty() || row.m_nBianHao2 > 0) dropSecond();
    return 1;
  }
  int c1 = 0, d1 = 0, g1 = 0;
  if (!ReadGroup(row.m_szPJ1, m_nZongJinJiBie, c1, d1, g1)) return 0;
  const float width = m_Kua[0].fB - 2 * m_fLiangBaoHu;
  auto trial = [&](int step, int& d, int& m, int& h) {
    d = GetDiam(d1, step, m_nZongJinJiBie);
    const int S = CBeamXuanJin::JinJu(std::max(d, d1), 0);
    const float W = bNoWidth ? 100000.0f : width - static_cast<float>(c1 * (d1 + S));
    // The count takes pi as 3.14159; the areas compared below take it in full.
    m = static_cast<int>(fAsNeed / (3.14159f * static_cast<float>(d * d) / 4) + 0.999f);
    // n bars need n * d + (n - 1) * S, hence the extra S before dividing. The row is also held to
    // nine bars in all, which is the one limit left when bNoWidth is set. h can fall below 0, so
    // the callers clamp it.
    h = std::min(static_cast<int>((W + static_cast<float>(S)) / static_cast<float>(d + S)), 9 - c1);
  };
  auto oddOdd = [&](int m) {
    if (c1 % 2 == 1 && m % 2 == 1) m = c1 + m + 1 > 9 ? m - 1 : m + 1;
    return m;
  };
  int chosen = -2;
  float best = 0;
  for (int s = -2; s <= 2; ++s) {
    int d = 0, m = 0, h = 0;
    trial(s, d, m, h);
    if (d <= 0) continue;
    // Steps run from thin to thick, so the first size that fits is the thinnest one. If none fits,
    // the size giving the most area is kept.
    if (h >= m) {
      chosen = s;
      break;
    }
    m = oddOdd(std::max(h, 0));
    if (BarArea(d) * static_cast<float>(m) > best) best = BarArea(d) * static_cast<float>(m), chosen = s;
  }
  int d = 0, m = 0, h = 0;
  trial(chosen, d, m, h);
  m = oddOdd(std::max(std::min(m, h), 0));
  if (m <= 0 || d <= 0) {
    // Nothing fits beside the carried bars.
    if (!row.m_szPJ2.IsEmpty() || row.m_nBianHao2 > 0) dropSecond();
    return 1;
  }
  row.m_szPJ2 = Text(m, m_nZongJinJiBie, d);
  // An existing record keeps its number and position; its diameter, count and length are renewed.
  const int k = row.m_nBianHao2 > 0 ? GetZongJinIndex(row.m_nBianHao2) : -1;
  if (k >= 0) {
    m_aGangJin[k].nD = d;
    m_aGangJin[k].nNum = m;
    m_aGangJin[k].CalLength();
  } else {
    AddTopEntry(edge, i, 0, 1, d, m, bKua, m_nZongJinJiBie);
    if (!bKua) {
      // A support's bars run on over the spans already through.
      const int kk = GetZongJinIndex(row.m_nBianHao2);
      // With state 0 at supports 2 and 3 but not at 4, a start at 2 ends at p = 4, and the bar
      // covers L(2) + L(3) plus the reach beyond support 4.
      int p = i;
      while (p < Spans() && m_ZhiZuo[p].nShangState == 0) ++p;
      float axis = 0;
      for (int s = i; s < p; ++s) axis += L(s);
      m_aGangJin[kk].fDx = axis + GetZhiZuoGJLengthYou(p) - m_aGangJin[kk].fX0;
      m_aGangJin[kk].CalLength();
    }
  }
  edge.Reset(1);
  return 1;
}

// Uses the thicker diameter of row 1 for the rows below. With four bars of 25 above and a need of
// 2500 mm2, six bars are wanted; if the width takes four, row 2 gets 4 and row 3 gets 2.
int CLiangSGT::XuanJin23Pai(CZongJinOneEdge& edge, int i, float fAsNeed, int bKua) {
  int c1 = 0, d1 = 0, g1 = 0, c2 = 0, d2 = 0, g2 = 0;
  ReadGroup(edge.m_Pai[0].m_szPJ1, m_nZongJinJiBie, c1, d1, g1);
  ReadGroup(edge.m_Pai[0].m_szPJ2, m_nZongJinJiBie, c2, d2, g2);
  const int d = std::max(d1, d2);
  if (d <= 0) return 0;
  const int N = c1 + c2;
  const int grade = (d2 > d1 ? g2 : g1) > 1 ? m_nZongJinJiBie : 1;
  const int m = std::max(0, static_cast<int>(fAsNeed / BarArea(d) + 0.999f));
  const int S = CBeamXuanJin::JinJu(d, 0);
  // A lower row holds no more bars than row 1, however wide the beam is.
  int f = std::min(N, static_cast<int>((m_Kua[0].fB - 2 * m_fLiangBaoHu + static_cast<float>(S)) /
                                       static_cast<float>(S + d)));
  f = std::max(f, 1);
  CZongJinPai& r2 = edge.m_Pai[1];
  CZongJinPai& r3 = edge.m_Pai[2];
  // The reference is zeroed with the removal, so the slot does not go on naming a record that is
  // gone.
  auto drop = [&](int& ref) {
    if (ref > 0) RemoveZongJinHao(ref);
    ref = 0;
  };
  // Reports false when the slot has no record, which tells the caller to add one.
  auto keep = [&](int ref, int count) {
    const int k = ref > 0 ? GetZongJinIndex(ref) : -1;
    if (k < 0) return false;
    m_aGangJin[k].nD = d;
    m_aGangJin[k].nNum = count;
    m_aGangJin[k].CalLength();
    return true;
  };
  if (f < m) {
    edge.m_szPaiPJ[1] = Text(f, grade, d);
    edge.m_szPaiPJ[2] = Text(m - f, grade, d);
    edge.Reset(0);
    drop(r2.m_nBianHao2);
    drop(r3.m_nBianHao2);
    if (!keep(r2.m_nBianHao1, f)) AddTopEntry(edge, i, 1, 0, d, f, bKua, grade);
    if (!keep(r3.m_nBianHao1, m - f)) AddTopEntry(edge, i, 2, 0, d, m - f, bKua, grade);
  } else {
    edge.m_szPaiPJ[1] = m >= 1 ? Text(m, grade, d) : CString();
    edge.m_szPaiPJ[2].Empty();
    edge.Reset(0);
    drop(r2.m_nBianHao2);
    drop(r3.m_nBianHao1);
    drop(r3.m_nBianHao2);
    if (m >= 1) {
      if (!keep(r2.m_nBianHao1, m)) AddTopEntry(edge, i, 1, 0, d, m, bKua, grade);
    } else {
      drop(r2.m_nBianHao1);
    }
  }
  return 1;
}
