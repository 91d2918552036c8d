// The beam construction drawing's object: defaults, copies, comparison and
// the values a calling program sets.
#include <cstdio>
#include <cstring>

#include "calcore/LiangSGT.h"
#include "drawkit3d/jsdatabase.h"

namespace {

// Compares the written texts and the bar ids, not the derived row totals. Edges with the same bars
// but different numbering therefore count as different.
bool SameEdge(const CZongJinOneEdge& a, const CZongJinOneEdge& b) {
  for (int r = 0; r < 3; ++r) {
    const CZongJinPai& p = a.m_Pai[r];
    const CZongJinPai& q = b.m_Pai[r];
    if (p.m_szPJ1 != q.m_szPJ1 || p.m_szPJ2 != q.m_szPJ2 || p.m_nBianHao1 != q.m_nBianHao1 || p.m_nBianHao2 != q.m_nBianHao2) return false;
  }
  return true;
}

// Cuts a long name to the array and ends it with a zero; a null pointer becomes an empty name.
void CopyName(char* to, size_t size, const char* from) { std::snprintf(to, size, "%s", from ? from : ""); }

}  // namespace

// Gives the scalar settings usable defaults before any setter is called. The bar list starts empty
// and is filled by IniZongJinArray.
CLiangSGT::CLiangSGT()
    : m_nType(KJ_ZHU_LIANG),
      m_nKangZhen(0),
      m_nKua(5),
      m_fBiaoGao(0),
      m_nHunNingTu(25),
      m_nZongJinJiBie(3),
      m_nGuJinJiBie(1),
      m_fXuanTiaoHZuo(250),
      m_fXuanTiaoHYou(250),
      m_bXuanTiaoZuo(0),
      m_bXuanTiaoYou(0),
      m_fZhouX{},
      m_fZhuBaoHu(30),
      m_fLiangBaoHu(25),
      m_fFuJinXiShu(0.333f),
      m_fLaTongJuLi(200),
      m_fBanHou(100),
      m_bBanZuo(0),
      m_bBanYou(0),
      m_szName("L-1"),
      m_nPouMianHao(1),
      m_nGangJinHao(1),
      m_fBiLiXiangTu(40),
      m_fBiLiPouMian(20),
      m_fBiLiTuZhi(100),
      m_nOption(1),
      m_nLaJinHaoMax(0),
      m_nDaJieFangShi(0),
      m_bInsertCad(0),
      m_bDuLi(0),
      m_bCloseAfterInsert(0),
      m_bEdit{0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0},
      m_nZongJinHaoMax(0),
      m_nGuJinHaoMax(0) {}

// Runs the default constructor first, because the assignment leaves out some members, such as
// m_bEdit and m_bInsertCad; a copy gets their defaults instead of undefined values.
CLiangSGT::CLiangSGT(const CLiangSGT& src) : CLiangSGT() { *this = src; }

CLiangSGT::~CLiangSGT() = default;

// Copies the beam's data member by member, so a new field has to be added here by hand. The
// message text, m_bEdit and the insert and close flags stay as the target had them.
CLiangSGT& CLiangSGT::operator=(const CLiangSGT& src) {
  // Without this test, assigning an object to itself would empty the bar list before it is read.
  if (this == &src) return *this;
  m_nType = src.m_nType;
  m_nKangZhen = src.m_nKangZhen;
  m_nKua = src.m_nKua;
  m_fBiaoGao = src.m_fBiaoGao;
  m_nHunNingTu = src.m_nHunNingTu;
  m_nZongJinJiBie = src.m_nZongJinJiBie;
  m_nGuJinJiBie = src.m_nGuJinJiBie;
  m_fXuanTiaoHZuo = src.m_fXuanTiaoHZuo;
  m_fXuanTiaoHYou = src.m_fXuanTiaoHYou;
  m_bXuanTiaoZuo = src.m_bXuanTiaoZuo;
  m_bXuanTiaoYou = src.m_bXuanTiaoYou;
  m_fZhuBaoHu = src.m_fZhuBaoHu;
  m_fLiangBaoHu = src.m_fLiangBaoHu;
  m_fFuJinXiShu = src.m_fFuJinXiShu;
  m_fLaTongJuLi = src.m_fLaTongJuLi;
  m_fBanHou = src.m_fBanHou;
  m_bBanZuo = src.m_bBanZuo;
  m_bBanYou = src.m_bBanYou;
  std::memcpy(m_szName, src.m_szName, sizeof m_szName);
  m_nPouMianHao = src.m_nPouMianHao;
  m_nGangJinHao = src.m_nGangJinHao;
  m_fBiLiXiangTu = src.m_fBiLiXiangTu;
  m_fBiLiPouMian = src.m_fBiLiPouMian;
  m_fBiLiTuZhi = src.m_fBiLiTuZhi;
  m_nOption = src.m_nOption;
  m_nDaJieFangShi = src.m_nDaJieFangShi;
  // Emptied first because the loop below appends.
  m_aGangJin.RemoveAll();
  for (int k = 0; k < src.m_aGangJin.GetSize(); ++k) m_aGangJin.Add(src.m_aGangJin[k]);
  // A count outside the arrays (never produced by the object itself) copies
  // only what the arrays hold.
  const int n = src.m_nKua < 0 ? 0 : (src.m_nKua > kMaxKua ? kMaxKua : src.m_nKua);
  for (int i = 0; i < n; ++i) m_Kua[i] = src.m_Kua[i];
  // One more support than spans, so the last support is copied too; with a count of 0 support 0 is
  // still copied.
  for (int i = 0; i <= n; ++i) {
    m_ZhiZuo[i] = src.m_ZhiZuo[i];
    m_fZhouX[i] = src.m_fZhouX[i];
  }
  m_nZongJinHaoMax = src.m_nZongJinHaoMax;
  m_nGuJinHaoMax = src.m_nGuJinHaoMax;
  return *this;
}

// Decides whether two drawings hold the same input. The covers, the cut-off factor, m_fLaTongJuLi
// and the bar list take no part, so equal objects can still differ in those. Floats are compared
// exactly, without a tolerance.
int CLiangSGT::operator==(const CLiangSGT& o) const {
  if (m_nType != o.m_nType) return 0;
  // The value matters for KJ_ZHU_LIANG alone; SetBaseValue stores 0 for the other types.
  if (m_nType == KJ_ZHU_LIANG && m_nKangZhen != o.m_nKangZhen) return 0;
  if (m_nKua != o.m_nKua || m_Kua[0].fB != o.m_Kua[0].fB) return 0;
  if (m_bBanZuo != o.m_bBanZuo || m_bBanYou != o.m_bBanYou || m_fBanHou != o.m_fBanHou) return 0;
  if (m_bXuanTiaoZuo != o.m_bXuanTiaoZuo || m_bXuanTiaoYou != o.m_bXuanTiaoYou ||
      m_fXuanTiaoHZuo != o.m_fXuanTiaoHZuo || m_fXuanTiaoHYou != o.m_fXuanTiaoHYou)
    return 0;
  if (std::strncmp(m_szName, o.m_szName, kNameSize) != 0) return 0;
  if (m_fBiLiXiangTu != o.m_fBiLiXiangTu || m_fBiLiPouMian != o.m_fBiLiPouMian || m_fBiLiTuZhi != o.m_fBiLiTuZhi)
    return 0;
  if (m_nGangJinHao != o.m_nGangJinHao || m_nPouMianHao != o.m_nPouMianHao || m_nOption != o.m_nOption ||
      m_nDaJieFangShi != o.m_nDaJieFangShi)
    return 0;
  if (m_nHunNingTu != o.m_nHunNingTu || m_nZongJinJiBie != o.m_nZongJinJiBie || m_nGuJinJiBie != o.m_nGuJinJiBie ||
      m_fBiaoGao != o.m_fBiaoGao)
    return 0;
  // The count is stored unchecked by SetBaseValue, so it is limited here before it indexes the
  // arrays.
  const int n = m_nKua < 0 ? 0 : (m_nKua > kMaxKua ? kMaxKua : m_nKua);
  for (int i = 0; i <= n; ++i) {
    const LiangSGT_ZhiZuo& a = m_ZhiZuo[i];
    const LiangSGT_ZhiZuo& b = o.m_ZhiZuo[i];
    if (!SameEdge(a.ZJ, b.ZJ)) return 0;
    if (std::strncmp(a.szZhouHao, b.szZhouHao, LiangSGT_ZhiZuo::kLabelSize) != 0 || a.fKuan != b.fKuan ||
        a.fZuoKuan != b.fZuoKuan || a.nZhuTou != b.nZhuTou)
      return 0;
  }
  for (int i = 0; i < n; ++i) {
    const LiangSGT_Kua& a = m_Kua[i];
    const LiangSGT_Kua& b = o.m_Kua[i];
    if (!SameEdge(a.ZJShang, b.ZJShang) || !SameEdge(a.ZJXia, b.ZJXia)) return 0;
    // nShangMode belongs to a span but is stored with the support at its left, hence the mixed
    // indices.
    if (a.GJ.m_szPJ != b.GJ.m_szPJ || a.nJiaMiJianJu != b.nJiaMiJianJu ||
        m_ZhiZuo[i].nShangMode != o.m_ZhiZuo[i].nShangMode)
      return 0;
    if (a.fL != b.fL || a.fH != b.fH || a.fDongKouX != b.fDongKouX ||
        a.fDongKouB != b.fDongKouB)
      return 0;
  }
  return 1;
}

// Call this before SetKuaValue and SetZhiZuoValue, which check their index against the count
// stored here. The count itself is taken as given; IniZongJinArray refuses one outside 1 to
// kMaxKua.
int CLiangSGT::SetBaseValue(LIANG_SGT_TYPE nType, int nKangZhen, int nKua, float fBiaoGao, int nHunNingTu,
                            int nZongJinJiBie, int nGuJinJiBie, float fXuanTiaoHZuo, float fXuanTiaoHYou,
                            int bXuanTiaoZuo, int bXuanTiaoYou, int nOption, int nDaJieFangShi, int nPouMianHao,
                            int bBanZuo, int bBanYou) {
  m_nType = nType;
  m_nKangZhen = nType == KJ_ZHU_LIANG ? nKangZhen : 0;
  m_nKua = nKua;
  m_fBiaoGao = fBiaoGao;
  m_nHunNingTu = nHunNingTu;
  m_nZongJinJiBie = nZongJinJiBie;
  m_nGuJinJiBie = nGuJinJiBie;
  m_fXuanTiaoHZuo = fXuanTiaoHZuo;
  m_fXuanTiaoHYou = fXuanTiaoHYou;
  m_bXuanTiaoZuo = bXuanTiaoZuo;
  m_bXuanTiaoYou = bXuanTiaoYou;
  m_nOption = nOption;
  m_nDaJieFangShi = nDaJieFangShi;
  m_nPouMianHao = nPouMianHao;
  m_bBanZuo = bBanZuo;
  m_bBanYou = bBanYou;
  return 1;
}

// A refused index returns 0 and changes nothing. fL0 is not updated here; it follows when GetKuaL0
// next runs.
int CLiangSGT::SetKuaValue(int i, float fL, float fB, float fH, float fCanShu) {
  if (i < 0 || i >= m_nKua || i >= kMaxKua) return 0;
  LiangSGT_Kua& k = m_Kua[i];
  k.fL = fL;
  k.fB = fB;
  k.fH = fH;
  k.fCanShu = fCanShu;
  return 1;
}

// Index m_nKua is valid, since a beam of 3 spans has supports 0 to 3. IniZongJinArray later
// replaces nZhuTou at cantilever ends and for types other than KJ_ZHU_LIANG.
int CLiangSGT::SetZhiZuoValue(int i, int nZhuTou, float fKuan, float fZuoKuan, const char* szZhouHao) {
  if (i < 0 || i > m_nKua || i >= kMaxZhiZuo) return 0;
  LiangSGT_ZhiZuo& z = m_ZhiZuo[i];
  z.nZhuTou = nZhuTou;
  z.fKuan = fKuan;
  z.fZuoKuan = fZuoKuan;
  CopyName(z.szZhouHao, sizeof z.szZhouHao, szZhouHao);
  return 1;
}

// Direction 1 loads the settings from the document; any other value stores them there. A null
// document returns 0 with nothing changed.
int CLiangSGT::SetFrameData(CJsDataBase* pDoc, int nDir) {
  if (!pDoc) return 0;
  if (nDir == 1) {
    m_bInsertCad = pDoc->m_bSgtInsertCad;
    // Goes through CopyName because the document's string may be longer than the fixed array.
    CopyName(m_szName, sizeof m_szName, pDoc->m_strSgtName.GetString());
    m_fBiLiXiangTu = pDoc->m_fSgtBiLiXiangTu;
    m_fBiLiPouMian = pDoc->m_fSgtBiLiPouMian;
    m_fBiLiTuZhi = pDoc->m_fSgtBiLiTuZhi;
    m_nGangJinHao = pDoc->m_nSgtGangJinHao;
    m_bCloseAfterInsert = pDoc->m_bSgtCloseAfterInsert;
  } else {
    pDoc->m_bSgtInsertCad = m_bInsertCad;
    pDoc->m_strSgtName = m_szName;
    pDoc->m_fSgtBiLiXiangTu = m_fBiLiXiangTu;
    pDoc->m_fSgtBiLiPouMian = m_fBiLiPouMian;
    pDoc->m_fSgtBiLiTuZhi = m_fBiLiTuZhi;
    pDoc->m_nSgtGangJinHao = m_nGangJinHao;
  }
  return 1;
}
