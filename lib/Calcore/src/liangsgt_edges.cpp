// The row texts, groups, counts and areas of an edge of bars, and the
// stirrup values of a stirrup text, kept in step for the construction
// drawing.
#include "calcore/LiangSGT.h"
#include "codebook/gangjin.h"

namespace {

// Counted bars only: a text of bars at a spacing is no row of a beam.
int ReadCounted(const CString& text, CGangJin& g) {
  if (text.IsEmpty()) return 0;
  const int r = g.FromString(text);
  if (r != 1 || g.m_nKind != 0) return -1;
  return 1;
}

}  // namespace

int ZongJinEdgeReset(CZongJinOneEdge& edge, int bCombine) {
  if (!bCombine && edge.m_szPaiPJ[0].IsEmpty()) {
    // Rows lie outwards from the face: without a first row the edge has no
    // bars, whatever the inner row texts still say, and no marks to draw.
    for (int r = 0; r < 3; ++r) {
      CZongJinPai& p = edge.m_Pai[r];
      p.m_szPJ1.Empty(), p.m_szPJ2.Empty();
      p.m_nBianHao1 = p.m_nBianHao2 = 0;
      p.m_nNum = 0;
      p.m_fPaiJu = 0;
    }
    edge.m_nPaiShu = 0;
    edge.m_fAs = 0;
    edge.m_szPJ.Empty();
    return 1;
  }
  int ok = 1;
  int grade = 0;
  float total = 0;
  int rows = 0;
  for (int r = 0; r < 3; ++r) {
    CZongJinPai& p = edge.m_Pai[r];
    if (bCombine) {
      CString text = p.m_szPJ1;
      if (!p.m_szPJ2.IsEmpty()) text = text.IsEmpty() ? p.m_szPJ2 : text + "+" + p.m_szPJ2;
      edge.m_szPaiPJ[r] = text;
    }
    CGangJin g;
    const int read = ReadCounted(edge.m_szPaiPJ[r], g);
    if (read < 0) ok = 0;
    if (read <= 0) {
      if (!bCombine) p.m_szPJ1.Empty(), p.m_szPJ2.Empty();
      p.m_nNum = 0;
      p.m_fPaiJu = 0;
      continue;
    }
    if (!bCombine) {
      p.m_szPJ1 = CGangJin(0, g.m_nCount1, g.m_nGrade, g.m_nDiameter1).ToString(0);
      if (g.m_nCount2 > 0 && g.m_nDiameter2 > 0)
        p.m_szPJ2 = CGangJin(0, g.m_nCount2, g.m_nGrade, g.m_nDiameter2).ToString(0);
      else
        p.m_szPJ2.Empty();
    }
    if (!grade) grade = g.m_nGrade;
    p.m_nNum = g.m_nCount1 + g.m_nCount2;
    p.m_fPaiJu = g.Area();
    total += p.m_fPaiJu;
    rows = r + 1;
  }
  edge.m_nPaiShu = rows;
  edge.m_fAs = total;
  CLiangJMData data;
  data.m_nZJJiBie = grade ? grade : 2;
  CLiangXuanJinRes res;
  res.m_pData = &data;
  edge.m_szPJ = res.GetOneEdgeszPJ(edge.m_szPaiPJ[0], edge.m_szPaiPJ[1], edge.m_szPaiPJ[2]);
  return ok;
}

int GuJinReset(CGuJin& gj) {
  CGangJin g;
  if (gj.m_szPJ.IsEmpty() || g.FromString(gj.m_szPJ) != 1 || !g.IsSpacingForm() || g.m_nSpacing <= 0) return 0;
  return gj.Reset();
}
