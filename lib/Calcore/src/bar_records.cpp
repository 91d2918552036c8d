// The bar records' own operations: copies, the row texts and groups of an
// edge kept in step, the stirrup area, and each record's file line.
#include "bar_records.h"

#include "calcore/BeamXuanJin.h"
#include "codebook/gangjin.h"
#include "drawkit3d/exactprint.h"

using liangjm_io::Reader;

namespace {

constexpr float kPi = 3.1415927f;

const char* T(const CString& s) { return s.GetString(); }

// A longitudinal text read afresh: counts and diameters are cleared first,
// so a text that yields nothing adds no bars.
CGangJin Counted(const CString& text) {
  CGangJin g;
  g.m_nKind = 0;
  g.m_nCount1 = g.m_nCount2 = g.m_nDiameter1 = g.m_nDiameter2 = 0;
  if (!text.IsEmpty()) g.FromString(text);
  // Only counted bars make a row: a text at a spacing gives none.
  if (g.m_nKind != 0) g.m_nCount1 = g.m_nCount2 = g.m_nDiameter1 = g.m_nDiameter2 = 0;
  return g;
}

void CopyBars(CArray<CDianGanJin, const CDianGanJin&>& to, const CArray<CDianGanJin, const CDianGanJin&>& from) {
  to.RemoveAll();
  for (int i = 0; i < from.GetSize(); ++i) to.Add(from[i]);
}

}  // namespace

int CDianGanJin::SaveData(FILE* fp) const {
  fprintf_exact(fp, "%d,%f\n", m_nD, m_fX);
  return 1;
}

int CDianGanJin::LoadData(FILE* fp) {
  Reader rd{fp, {}, {}};
  CDianGanJin n;
  if (!rd.Next(2) || !rd.Int(0, n.m_nD) || !rd.Float(1, n.m_fX)) return 0;
  *this = n;
  return 1;
}

int CGuJin::operator=(const CGuJin& o) {
  m_nZhiShu = o.m_nZhiShu;
  m_szPJ = o.m_szPJ;
  m_fPeiGuLv = o.m_fPeiGuLv;
  m_fAsv_s = o.m_fAsv_s;
  m_nNeiZhi1 = o.m_nNeiZhi1;
  m_nNeiZhi2 = o.m_nNeiZhi2;
  m_nGuD = o.m_nGuD;
  m_nJianJu = o.m_nJianJu;
  for (int i = 0; i < 3; ++i) m_fDuanKuan[i] = o.m_fDuanKuan[i];
  m_nBianHao = o.m_nBianHao;
  return 1;
}

int CGuJin::Reset() {
  CGangJin g;
  g.m_nKind = 2;
  if (!m_szPJ.IsEmpty() && g.FromString(m_szPJ) == 1 && g.IsSpacingForm()) {
    m_nGuD = g.m_nDiameter1;
    m_nJianJu = g.m_nSpacing;
  }
  // Stirrups at no spacing carry nothing rather than an infinite area.
  m_fAsv_s = m_nJianJu > 0 ? m_nZhiShu * kPi * m_nGuD * m_nGuD / 4 * 1000 / m_nJianJu : 0;
  return 1;
}

int CGuJin::SaveData(FILE* fp) const {
  fprintf(fp, "%d,%s,%d\n", m_nZhiShu, T(m_szPJ), m_nBianHao);
  return 1;
}

int CGuJin::LoadData(FILE* fp) {
  Reader rd{fp, {}, {}};
  CGuJin n = *this;
  if (!rd.Next(3) || !rd.Int(0, n.m_nZhiShu) || !rd.Text(1, n.m_szPJ) || !rd.Int(2, n.m_nBianHao)) return 0;
  *this = n;
  return 1;
}

int CYaoJin::operator=(const CYaoJin& o) {
  m_szPJ = o.m_szPJ;
  m_nJiBie = o.m_nJiBie;
  m_nJianJu = o.m_nJianJu;
  m_nNum = o.m_nNum;
  m_nYaoD = o.m_nYaoD;
  m_fAs = o.m_fAs;
  m_fPeiJinLv = o.m_fPeiJinLv;
  m_nBianHao = o.m_nBianHao;
  m_nLaJinBianHao = o.m_nLaJinBianHao;
  return 1;
}

int CYaoJin::SaveData(FILE* fp) const {
  fprintf(fp, "%s,%d,%d,%d,%d,%d,%d\n", T(m_szPJ), m_nYaoD, m_nNum, m_nJianJu, m_nJiBie, m_nBianHao, m_nLaJinBianHao);
  return 1;
}

int CYaoJin::LoadData(FILE* fp) {
  Reader rd{fp, {}, {}};
  CYaoJin n = *this;
  if (!rd.Next(7) || !rd.Text(0, n.m_szPJ) || !rd.Int(1, n.m_nYaoD) || !rd.Int(2, n.m_nNum) ||
      !rd.Int(3, n.m_nJianJu) || !rd.Int(4, n.m_nJiBie) || !rd.Int(5, n.m_nBianHao) || !rd.Int(6, n.m_nLaJinBianHao))
    return 0;
  *this = n;
  return 1;
}

int CZongJinPai::operator=(const CZongJinPai& o) {
  m_nNum = o.m_nNum;
  m_fPaiJu = o.m_fPaiJu;
  CopyBars(m_arrGangJin, o.m_arrGangJin);
  m_szPJ1 = o.m_szPJ1;
  m_szPJ2 = o.m_szPJ2;
  m_nBianHao1 = o.m_nBianHao1;
  m_nBianHao2 = o.m_nBianHao2;
  m_nExt1 = o.m_nExt1;
  m_nExt2 = o.m_nExt2;
  return 1;
}

int CZongJinPai::SaveData(FILE* fp) const {
  fprintf_exact(fp, "%d,%f,%d,%d,%s,%s,%d,%d\n", m_nNum, m_fPaiJu, m_nBianHao1, m_nBianHao2, T(m_szPJ1), T(m_szPJ2),
                m_nExt1, m_nExt2);
  return 1;
}

int CZongJinPai::LoadData(FILE* fp) {
  Reader rd{fp, {}, {}};
  CZongJinPai n = *this;
  if (!rd.Next(8) || !rd.Int(0, n.m_nNum) || !rd.Float(1, n.m_fPaiJu) || !rd.Int(2, n.m_nBianHao1) ||
      !rd.Int(3, n.m_nBianHao2) || !rd.Text(4, n.m_szPJ1) || !rd.Text(5, n.m_szPJ2) || !rd.Int(6, n.m_nExt1) ||
      !rd.Int(7, n.m_nExt2))
    return 0;
  *this = n;
  return 1;
}

int CZongJinOneEdge::operator=(const CZongJinOneEdge& o) {
  for (int r = 0; r < 3; ++r) m_szPaiPJ[r] = o.m_szPaiPJ[r];
  m_fas = o.m_fas;
  m_fPeiJinLv = o.m_fPeiJinLv;
  m_fAs = o.m_fAs;
  m_szPJ = o.m_szPJ;
  m_nPaiShu = o.m_nPaiShu;
  m_fBaoHuCeng = o.m_fBaoHuCeng;
  for (int r = 0; r < 3; ++r) m_Pai[r] = o.m_Pai[r];
  return 1;
}

int CZongJinOneEdge::operator!=(const CZongJinOneEdge& o) const {
  for (int r = 0; r < 3; ++r) {
    const CZongJinPai &a = m_Pai[r], &b = o.m_Pai[r];
    if (a.m_szPJ1 != b.m_szPJ1 || a.m_szPJ2 != b.m_szPJ2 || a.m_nBianHao1 != b.m_nBianHao1 ||
        a.m_nBianHao2 != b.m_nBianHao2)
      return 1;
  }
  return 0;
}

int CZongJinOneEdge::CombineszPJ() {
  for (int r = 0; r < 3; ++r) m_szPaiPJ[r].Empty();
  for (int r = 0; r < 3; ++r) {
    // One designation reads both groups: the row keeps the grade it read last.
    CGangJin g;
    g.m_nKind = 0;
    auto read = [&g](const CString& text, int& n, int& d) {
      g.m_nCount1 = g.m_nCount2 = g.m_nDiameter1 = g.m_nDiameter2 = 0;
      g.FromString(text);
      g.m_nKind = 0;
      n = g.m_nCount1, d = g.m_nDiameter1;
    };
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    read(m_Pai[r].m_szPJ1, n1, d1);
    read(m_Pai[r].m_szPJ2, n2, d2);
    g.m_nCount1 = n1, g.m_nDiameter1 = d1, g.m_nCount2 = n2, g.m_nDiameter2 = d2;
    m_szPaiPJ[r] = g.ToString(0);
  }
  return 1;
}

int CZongJinOneEdge::SplitszPJ() {
  if (m_szPaiPJ[0].IsEmpty()) {
    for (CZongJinPai& p : m_Pai) {
      p.m_szPJ1.Empty(), p.m_szPJ2.Empty();
      p.m_nBianHao1 = p.m_nBianHao2 = 0;
    }
    return 0;
  }
  for (int r = 0; r < 3; ++r) {
    CZongJinPai& p = m_Pai[r];
    if (r > 0 && m_szPaiPJ[r].IsEmpty()) {
      p.m_szPJ1.Empty(), p.m_szPJ2.Empty();
      continue;
    }
    CGangJin g = Counted(m_szPaiPJ[r]);
    const int n2 = g.m_nCount2, d2 = g.m_nDiameter2;
    g.m_nCount2 = g.m_nDiameter2 = 0;
    p.m_szPJ1 = g.ToString(0);
    g.m_nCount1 = n2, g.m_nDiameter1 = d2;
    p.m_szPJ2 = g.ToString(0);
  }
  return 1;
}

int CZongJinOneEdge::Reset(int combine) {
  if (combine)
    CombineszPJ();
  else
    SplitszPJ();
  m_fAs = 0;
  m_nPaiShu = 0;
  for (CZongJinPai& p : m_Pai) {
    p.m_nNum = 0;
    if (!p.m_szPJ1.IsEmpty()) {
      const CGangJin g = Counted(p.m_szPJ1);
      m_fAs += g.Area();
      p.m_nNum += g.m_nCount1;
      ++m_nPaiShu;
    }
    if (!p.m_szPJ2.IsEmpty()) {
      const CGangJin g = Counted(p.m_szPJ2);
      m_fAs += g.Area();
      p.m_nNum += g.m_nCount1;
    }
  }
  const CLiangJMData defaults;
  CLiangXuanJinRes texts;
  texts.m_pData = const_cast<CLiangJMData*>(&defaults);
  m_szPJ = texts.GetOneEdgeszPJ(m_szPaiPJ[0], m_szPaiPJ[1], m_szPaiPJ[2]);
  return 1;
}

int CZongJinOneEdge::SaveData(FILE* fp) const {
  // The count says how many row lines follow; an edge holds three rows.
  const int rows = m_nPaiShu < 0 ? 0 : (m_nPaiShu > 3 ? 3 : m_nPaiShu);
  fprintf(fp, "%s,%s,%s,%d\n", T(m_szPaiPJ[0]), T(m_szPaiPJ[1]), T(m_szPaiPJ[2]), rows);
  for (int r = 0; r < rows; ++r) m_Pai[r].SaveData(fp);
  return 1;
}

int CZongJinOneEdge::LoadData(FILE* fp) {
  Reader rd{fp, {}, {}};
  CZongJinOneEdge n = *this;
  // More rows than an edge has is a damaged line, not rows to read.
  if (!rd.Next(4) || !rd.Text(0, n.m_szPaiPJ[0]) || !rd.Text(1, n.m_szPaiPJ[1]) || !rd.Text(2, n.m_szPaiPJ[2]) ||
      !rd.Int(3, n.m_nPaiShu) || n.m_nPaiShu < 0 || n.m_nPaiShu > 3)
    return 0;
  for (int r = 0; r < n.m_nPaiShu; ++r)
    if (!n.m_Pai[r].LoadData(fp)) return 0;
  *this = n;
  return 1;
}

int CYiYuanJin::operator=(const CYiYuanJin& o) {
  m_nLeiXing = o.m_nLeiXing;
  m_szZJ = o.m_szZJ;
  m_szGJ = o.m_szGJ;
  m_nGJ_D = o.m_nGJ_D;
  m_nGJ_JianJu = o.m_nGJ_JianJu;
  m_fAs = o.m_fAs;
  m_fGJAsv_s = o.m_fGJAsv_s;
  m_nNum = o.m_nNum;
  CopyBars(m_arrGangJin, o.m_arrGangJin);
  m_nBianHao1 = o.m_nBianHao1;
  m_nBianHao2 = o.m_nBianHao2;
  return 1;
}

int CYiYuanJin::SaveData(FILE* fp) const {
  fprintf(fp, "%d,%s,%s,%d,%d\n", m_nLeiXing, T(m_szGJ), T(m_szZJ), m_nBianHao1, m_nBianHao2);
  return 1;
}

int CYiYuanJin::LoadData(FILE* fp) {
  Reader rd{fp, {}, {}};
  CYiYuanJin n = *this;
  if (!rd.Next(5) || !rd.Int(0, n.m_nLeiXing) || !rd.Text(1, n.m_szGJ) || !rd.Text(2, n.m_szZJ) ||
      !rd.Int(3, n.m_nBianHao1) || !rd.Int(4, n.m_nBianHao2))
    return 0;
  *this = n;
  return 1;
}

CString CZongJin::GetString() const {
  CString s;
  if (m_bTwoD)
    s.Format("%dD%d+%dD%d", m_nNum1, m_nD1, m_nNum2, m_nD2);
  else
    s.Format("%dD%d", m_nNum1, m_nD1);
  return s;
}
