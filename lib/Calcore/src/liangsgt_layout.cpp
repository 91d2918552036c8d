// Where the longitudinal bars of a beam construction drawing start and end:
// cut-off points of support bars, anchorage of bottom bars, laps, bends and
// the bar list's ids and references.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calcore/LiangSGT.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "liangsgt_util.h"

namespace liangsgt {

// Zeroes the three outputs before parsing, so a caller that ignores the result reads zeros for an
// empty or unparsed text. The count adds both parts of a mixed group while d takes the first
// diameter alone: 2 bars of 25 with 2 of 22 give count 4 and d 25.
int ReadGroup(const CString& text, int beamGrade, int& count, int& d, int& grade) {
  count = d = grade = 0;
  if (text.IsEmpty()) return 0;
  CGangJin g;
  if (g.FromString(text) != 1 || g.m_nKind != 0) return 0;
  count = g.m_nCount1 + g.m_nCount2;
  d = g.m_nDiameter1;
  // A grade of 1 written in the text wins; with anything else the group takes the beam's own
  // grade.
  grade = g.m_nGrade == 1 ? 1 : beamGrade;
  return count > 0 && d > 0 ? 1 : 0;
}

// Unlike ReadGroup this does not test m_nKind, so the area comes back for whatever form FromString
// accepts.
float TextArea(const CString& text) {
  if (text.IsEmpty()) return 0;
  CGangJin g;
  return g.FromString(text) == 1 ? g.Area() : 0;
}

int StirrupReadable(const CString& text) {
  CGangJin g;
  return !text.IsEmpty() && g.FromString(text) == 1 && g.IsSpacingForm() && g.m_nSpacing > 0 ? 1 : 0;
}

// Hands out the address of the id inside the row, so callers both read and replace references
// through it. Any group number other than 0 selects the second slot.
int* RefSlot(CZongJinPai& p, int group) { return group == 0 ? &p.m_nBianHao1 : &p.m_nBianHao2; }
CString& GroupText(CZongJinPai& p, int group) { return group == 0 ? p.m_szPJ1 : p.m_szPJ2; }

}  // namespace liangsgt

using namespace liangsgt;

// Rounds the magnitude up to a multiple of 50 and then restores the sign, so a negative offset
// grows away from the axis: 120 gives 150 and -120 gives -150. An exact multiple stays: for 100
// the quotient is 2.9999, cut to 2, which gives 100. An excess under about 0.004 is absorbed as
// float noise.
float CLiangSGT::GetNumEnd50(float x) {
  const double a = std::fabs(static_cast<double>(x));
  const int m = static_cast<int>((2 * a + 99.99) / 100 + 0.00001);
  const float r = 50.0f * static_cast<float>(m);
  return x < 0 ? -r : r;
}

// Fills fL0 with the general formula for all spans first, then overwrites the end spans that are
// cantilevers, so the two special cases must come after the loop.
int CLiangSGT::GetKuaL0() {
  const int n = Spans();
  for (int i = 0; i < n; ++i) m_Kua[i].fL0 = L(i) - R(i) - Z(i + 1);
  if (m_bXuanTiaoZuo) m_Kua[0].fL0 = L(0) + Z(0) - Z(1);
  if (m_bXuanTiaoYou && n > 0) m_Kua[n - 1].fL0 = L(n - 1) - R(n - 1) + R(n);
  return 1;
}

// Support bars cut off in the tension zone must reach 1.2 la + h0 past the
// face where their strength is used (the shear is not known here, so the
// larger of the two requirements holds), whatever fraction of the clear
// span the cut-off factor gives: short spans beside long anchorages need it.
float CLiangSGT::ZhiZuoJieDuanMin(int i, int span) {
  // Out of range returns 0, which leaves the callers' std::max with the span fraction alone.
  if (i < 0 || i > Spans() || span < 0 || span >= Spans()) return 0;
  const CZongJinOneEdge& e = m_ZhiZuo[i].ZJ;
  float need = 0;
  for (int r = 0; r < 3; ++r)
    for (const CString* text : {&e.m_Pai[r].m_szPJ1, &e.m_Pai[r].m_szPJ2}) {
      CGangJin g;
      if (text->IsEmpty() || g.FromString(*text) != 1 || g.m_nKind != 0) continue;
      const int grade = g.m_nGrade == 1 ? 1 : m_nZongJinJiBie;
      // Both diameters of a mixed group are tried, because ReadGroup would report just the first;
      // the largest need over all rows and groups is kept.
      for (int d : {g.m_nDiameter1, g.m_nDiameter2}) {
        if (d <= 0) continue;
        const float la = GetGJMaoGuLength(d, grade, m_nHunNingTu, 1);
        if (la <= 0) continue;
        const float h0 = H(span) - m_fLiangBaoHu - static_cast<float>(d) / 2;
        // With la 700, H 500, m_fLiangBaoHu 25 and d 20, h0 is 465 and the need is 840 + 465 =
        // 1305.
        need = std::max(need, 1.2f * la + std::max(h0, 0.0f));
      }
    }
  return need;
}

// Returns a negative offset from axis i. At the first support it is -(Z(0) - c), unrounded, so the
// cover stays exact. Elsewhere, with Ln 5700, factor 0.333 and Z(i) 200, it is 1898.1 + 200 =
// 2098.1, rounded to -2100, unless ZhiZuoJieDuanMin asks for more.
float CLiangSGT::GetZhiZuoGJLengthZuo(int i) {
  const int n = Spans();
  const float c = m_fZhuBaoHu, k = m_fFuJinXiShu;
  if (i <= 0) return -(Z(0) - c);
  // The last support has no span to its right, so Ln(i) may be read for inner supports alone.
  float D = i >= n ? Ln(i - 1) : std::max(Ln(i - 1), Ln(i));
  // A cantilever end span counts at twice its Ln against the neighbour's single Ln.
  if (i + 1 == n && m_bXuanTiaoYou) D = std::max(2 * Ln(i), Ln(i - 1));
  return -GetNumEnd50(std::max(D * k, ZhiZuoJieDuanMin(i, i - 1)) + Z(i));
}

// The mirror of GetZhiZuoGJLengthZuo, with a positive offset from axis i. The last support ends at
// R(n) - c without rounding; the others round the cut-off up to 50.
float CLiangSGT::GetZhiZuoGJLengthYou(int i) {
  const int n = Spans();
  const float c = m_fZhuBaoHu, k = m_fFuJinXiShu;
  if (i >= n) return R(n) - c;
  if (i <= 0) return GetNumEnd50(R(0) + std::max(Ln(0) * k, ZhiZuoJieDuanMin(0, 0)));
  float D = std::max(Ln(i - 1), Ln(i));
  if (i == 1 && m_bXuanTiaoZuo) D = std::max(Ln(1), 2 * Ln(0));
  return GetNumEnd50(R(i) + std::max(D * k, ZhiZuoJieDuanMin(i, i)));
}

// Chooses the group whose diameter sets the lap of the span's erection bars. Groups already
// carried through do not count: state 1 passes over the first group and state 2 over the first
// row, falling back to the first group when nothing else is written. nD is 0 when the chosen text
// cannot be read.
int CLiangSGT::GetKuaShangFirstD(int i, int& nD, int& nJiBie) {
  nD = nJiBie = 0;
  if (i < 0 || i >= Spans()) return 0;
  CZongJinOneEdge& e = m_Kua[i].ZJShang;
  const CString* text = &e.m_Pai[0].m_szPJ1;
  switch (m_ZhiZuo[i].nShangState) {
    case 1:
      if (!e.m_Pai[0].m_szPJ2.IsEmpty())
        text = &e.m_Pai[0].m_szPJ2;
      else if (!e.m_Pai[1].m_szPJ1.IsEmpty())
        text = &e.m_Pai[1].m_szPJ1;
      break;
    case 2:
      if (!e.m_Pai[1].m_szPJ1.IsEmpty()) text = &e.m_Pai[1].m_szPJ1;
      break;
    default:
      break;
  }
  int count = 0;
  return ReadGroup(*text, m_nZongJinJiBie, count, nD, nJiBie);
}

// The clear distance between the two cut-off ends, negative when they overlap. The right support's
// offset is negative, hence the fabs: 6000 - 2100 - 2100 = 1800.
float CLiangSGT::KuaShangGap(int i) {
  return L(i) - GetZhiZuoGJLengthYou(i) - std::fabs(GetZhiZuoGJLengthZuo(i + 1));
}

// More than a getter: when the gap is not above m_fLaTongJuLi it sets the span's mode and kind to
// 0, which ResetShangZJ reads as a request to run all rows through.
float CLiangSGT::GetKuaShangGJLengthZuo(int i) {
  if (i < 0 || i >= Spans()) return 0;
  int d = 0, grade = 0;
  GetKuaShangFirstD(i, d, grade);
  const float gap = KuaShangGap(i);
  // The erection bar starts one lap before the support bar ends: 2100 - 150 = 1950.
  if (gap > m_fLaTongJuLi) return GetNumEnd50(GetZhiZuoGJLengthYou(i) - GetGJDaJieLength(1, d, grade, m_nHunNingTu, 0));
  m_ZhiZuo[i].nShangMode = 0;
  m_ZhiZuo[i].nLaTongKind = 0;
  return 0;
}

// Adds a lap at both ends: a gap of 1800 with laps of 150 gives 2100, so a bar starting at 1950
// ends at 4050 and overlaps a right support bar that begins at 3900. A result of 0 means no
// erection bar fits, and the mode is changed as in GetKuaShangGJLengthZuo.
float CLiangSGT::GetKuaShangGJLength(int i) {
  if (i < 0 || i >= Spans()) return 0;
  int d = 0, grade = 0;
  GetKuaShangFirstD(i, d, grade);
  const float gap = KuaShangGap(i);
  if (gap > m_fLaTongJuLi) return GetNumEnd50(gap + 2 * GetGJDaJieLength(1, d, grade, m_nHunNingTu, 0));
  m_ZhiZuo[i].nShangMode = 0;
  m_ZhiZuo[i].nLaTongKind = 0;
  return 0;
}

// Takes the first group of the first row for the whole span. KJ_ZHU_LIANG gets the full length,
// other types the 0.7 length.
float CLiangSGT::BottomAnchorage(int i) {
  int count = 0, d = 0, grade = 0;
  ReadGroup(m_Kua[i].ZJXia.m_Pai[0].m_szPJ1, m_nZongJinJiBie, count, d, grade);
  return GetGJMaoGuLength(d, grade, m_nHunNingTu, m_nType == KJ_ZHU_LIANG ? 1 : 0);
}

// Start of the bottom bars measured from axis i, negative when it lies to the left.
// ResetZongJinLength adds the bend for bars that cannot anchor straight.
float CLiangSGT::GetKuaXiaGJLengthZuo(int i) {
  const int n = Spans();
  const float c = m_fZhuBaoHu;
  if (i <= 0) return c - Z(0);
  const float farFace = c - Z(i);
  float D;
  if (i + 1 == n && m_bXuanTiaoYou) {
    D = farFace;
  } else {
    const float la = BottomAnchorage(i);
    // The bar runs straight on by la when the span to the left is less than 1 shallower, or when
    // W(i) - c already holds la; otherwise it stops at farFace. Heights of 500 then 600 give -100,
    // so W(i) decides.
    D = (H(i - 1) - H(i) > -1 || W(i) - c >= la) ? R(i) - la : farFace;
  }
  // The smaller value lies further left, so a short la cannot leave the bar starting inside
  // farFace: with R(i) 200 and la 700 the start is -500 against a farFace of -170.
  return std::min(D, farFace);
}

// E is how far the bar passes axis i + 1, and the start from GetKuaXiaGJLengthZuo is usually
// negative, so subtracting it lengthens the bar: 6000 + 500 + 500 = 7000.
float CLiangSGT::GetKuaXiaGJLength(int i) {
  const int n = Spans();
  if (i < 0 || i >= n) return 0;
  const float c = m_fZhuBaoHu;
  float E;
  if (i + 1 == n) {
    E = R(n) - c;
  } else if (i == 0 && m_bXuanTiaoZuo) {
    E = W(1) - c - Z(1);
  } else {
    const float la = BottomAnchorage(i);
    const float F = (H(i) - H(i + 1) < 1 || W(i + 1) - c >= la) ? la : W(i + 1) - c;
    E = F - Z(i + 1);
  }
  // Counterpart of the min at the left end: the bar reaches at least R(i + 1) - c.
  E = std::max(E, R(i + 1) - c);
  return L(i) - GetKuaXiaGJLengthZuo(i) + E;
}

// The order of steps matters: the floor of 250 comes before the 0.7 reduction, so a reduced length
// can drop to 175, rounded to 200. With fy 300, ft 1.27 and d 20 the base is 661; m_nKangZhen 1 on
// a KJ_ZHU_LIANG makes it 761, rounded to 800.
float CLiangSGT::GetGJMaoGuLength(int nD, int nJiBie, int nHunNingTu, int bFull) {
  const float alpha = nJiBie == 1 ? 0.16f : 0.14f;
  Con_Prop con;
  Rein_Prop rein;
  // Strength is looked up for at most grade 40, so higher grades anchor with the length of 40.
  get_rc_property(std::min(nHunNingTu, 40), &con);
  get_rein_property(nJiBie, &rein);
  if (con.ft <= 0) {
    // An unknown concrete grade has no strength to anchor in: no length is
    // made up, and the drawing says why.
    CString msg;
    msg.Format("混凝土强度等级C%d无设计强度,无法计算锚固长度!\n", nHunNingTu);
    // This runs for many bars, so the text is added only if it is not there yet.
    if (m_strMsg.Find(msg) < 0) m_strMsg += msg;
    return 0;
  }
  float la = alpha * rein.fy * static_cast<float>(nD) / con.ft;
  if (nJiBie > 1 && nD > 25) la *= 1.1f;
  la = std::max(la, 250.0f);
  if (!bFull) la *= 0.7f;
  if (m_nType == KJ_ZHU_LIANG) {
    if (m_nKangZhen == 1 || m_nKangZhen == 2)
      la *= 1.15f;
    else if (m_nKangZhen == 3)
      la *= 1.05f;
  }
  return GetNumEnd50(la);
}

// Depends on diameter and grade alone, with no floor and no concrete strength: 12 x 20 = 240
// becomes 250.
float CLiangSGT::GetGJMaoGuLength_JianZhi(int nD, int nJiBie) {
  return GetNumEnd50(static_cast<float>((nJiBie == 1 ? 15 : 12) * nD));
}

// Kind 1 is the short fixed lap of erection bars and ignores grade, concrete and bLa. Kind 0 with
// m_nDaJieFangShi 1 takes 15d, at least 200. The rest take 1.6 la: for la 700 that is 1120,
// rounded to 1150 when bLa is 1, or 784, rounded to 800, otherwise.
float CLiangSGT::GetGJDaJieLength(int nKind, int nD, int nJiBie, int nHunNingTu, int bLa) {
  float len;
  if (m_nDaJieFangShi == 1 && nKind == 0) {
    len = std::max(15.0f * static_cast<float>(nD), 200.0f);
  } else if (nKind == 1) {
    len = nD < 10 ? 100.0f : 150.0f;
  } else {
    len = 1.6f * GetGJMaoGuLength(nD, nJiBie, nHunNingTu, 1);
    if (bLa == 1)
      len = std::max(len, 300.0f);
    else
      len = std::max(len * 0.7f, 200.0f);
  }
  return GetNumEnd50(len);
}

float CLiangSGT::GetMinZheWanLen(int nD) {
  if (m_nType != KJ_ZHU_LIANG) return 100;
  return std::max(15.0f * static_cast<float>(nD), 100.0f);
}

// Distance from the bar's left end to axis iZhou, positive when the axis lies to the right. A
// start of -2100 at axis 1 with L(1) 6000 gives 8100 to axis 2. One of the two loops runs at most.
// An unknown id returns 0, which looks the same as a real zero distance.
float CLiangSGT::GetLeftLen(int nId, int iZhou) {
  const int k = GetZongJinIndex(nId);
  if (k < 0) return 0;
  const LiangSGT_GangJin& g = m_aGangJin[k];
  const int j = g.nIndex;
  float x = -g.fX0;
  for (int s = j; s < iZhou && s < kMaxKua; ++s) x += L(s);
  for (int s = std::max(iZhou, 0); s < j && s < kMaxKua; ++s) x -= L(s);
  return x;
}

// Finds diameters through the row ids rather than the texts, so the references must already point
// into the bar list; with no bars the result is 0.
int CLiangSGT::FindZongJinDMax(int i, int bZhiZuo) {
  if (i < 0 || i > Spans() || (!bZhiZuo && i >= Spans())) return 0;
  CZongJinOneEdge& e = bZhiZuo ? m_ZhiZuo[i].ZJ : m_Kua[i].ZJXia;
  int dMax = 0;
  for (int r = 0; r < 3; ++r)
    for (int id : {e.m_Pai[r].m_nBianHao1, e.m_Pai[r].m_nBianHao2}) {
      const int k = id > 0 ? GetZongJinIndex(id) : -1;
      if (k >= 0) dMax = std::max(dMax, m_aGangJin[k].nD);
    }
  return dMax;
}

// Returns the bend at an outer support as zero or a negative number. Rows count from 1, so lower
// rows of a cantilever get a shorter leg. With nZhuTou 1 there is no bend once W(support) - cb
// holds la.
float CLiangSGT::TopEndLeg(int support, int dTop, int grade, int row) {
  const int n = Spans();
  const bool cantilever = support == 0 ? m_bXuanTiaoZuo != 0 : m_bXuanTiaoYou != 0;
  const float hEnd = support == 0 ? m_fXuanTiaoHZuo : m_fXuanTiaoHYou;
  const float cb = m_fLiangBaoHu;
  const float la = GetGJMaoGuLength(dTop, grade, m_nHunNingTu, 1);
  const int head = m_ZhiZuo[support == 0 ? 0 : n].nZhuTou;
  float K = 0;
  if (cantilever)
    K = std::min(la, hEnd - static_cast<float>(row + 1) * cb);
  else if (head == 1)
    K = W(support) - cb >= la ? 0 : std::max(la - W(support) + cb, GetMinZheWanLen(dTop));
  else if (head == 0)
    K = m_nType == KJ_ZHU_LIANG ? 1.7f * la : 0;
  float leg = -GetNumEnd50(K);
  // Rounding up to 50 can pass the depth available: hEnd 270 with cb 25 gives 220, rounded to 250,
  // and is brought back to 220.
  if (cantilever && leg < -(hEnd - 2 * cb)) leg = -(hEnd - 2 * cb);
  return leg;
}

// Derives the bends afresh from where each entry now starts and ends, so it must run after any
// step that moves bars or changes ids, as ResetShangZJ does.
int CLiangSGT::ResetZongJinLength() {
  const int n = Spans();
  if (n <= 0) return 0;
  const float c = m_fZhuBaoHu, cb = m_fLiangBaoHu;
  const int dTop0 = FindZongJinDMax(0, 1), dTopN = FindZongJinDMax(n, 1);
  const int fAll = m_nType == KJ_ZHU_LIANG ? 1 : 0;
  const bool frame = m_nType == KJ_ZHU_LIANG;
  for (int k = 0; k < m_aGangJin.GetSize(); ++k) {
    LiangSGT_GangJin& g = m_aGangJin[k];
    // Cleared first so that a bar moved away from an outer support loses its old bend.
    g.fL1 = g.fL2 = 0;
    const bool supportTop = g.nShangXia == 0 && g.nWeiZhi == 0;
    if (supportTop && g.nIndex == 0) g.fL1 = TopEndLeg(0, dTop0, g.nJiBie, g.nPai);
    // Tests the position of the right end, not nIndex, because a joined bar may begin at an
    // earlier support. An end at 170 past the last axis with R(n) 200 gives 30, which meets a
    // cover of 30.
    if (supportTop && c + 0.0001f > GetLeftLen(g.nId, n) - g.fDx + R(n))
      g.fL2 = TopEndLeg(n, dTopN, g.nJiBie, g.nPai);
    if (g.nShangXia == 1 && g.nIndex >= 0 && g.nIndex < n) {
      const int s = g.nIndex;
      const int dBot = FindZongJinDMax(s, 0);
      const bool leftCantilever = s == 0 && m_bXuanTiaoZuo;
      const bool rightCantilever = s == n - 1 && m_bXuanTiaoYou;
      const float la = (frame || s > 0) ? GetGJMaoGuLength(dBot, g.nJiBie, m_nHunNingTu, fAll)
                                        : GetGJMaoGuLength_JianZhi(dBot, g.nJiBie);
      float K = 0;
      // A leg is needed only when la does not fit in W(s), the span is no cantilever and the
      // neighbour is shallower. With la 800, W(s) 400 and cb 25 the leg is 425, rounded to 450.
      if (!(W(s) - cb >= la || leftCantilever || rightCantilever || (s > 0 && H(s - 1) - H(s) > -1)))
        K = std::max(la - W(s) + cb, GetMinZheWanLen(dBot));
      g.fL1 = GetNumEnd50(K);
      const float la2 = (frame || s + 1 != n) ? GetGJMaoGuLength(dBot, g.nJiBie, m_nHunNingTu, fAll)
                                              : GetGJMaoGuLength_JianZhi(dBot, g.nJiBie);
      K = 0;
      if (!(W(s + 1) - cb >= la2 || rightCantilever || leftCantilever || (s < n - 1 && H(s + 1) - H(s) > -1)))
        K = std::max(la2 - W(s + 1) + cb, GetMinZheWanLen(dBot));
      g.fL2 = GetNumEnd50(K);
      // The rise of a sloping cantilever is scaled from Ln(0) to the bar's length: a height
      // difference of 200 over 2000 gives 220 for a bar of 2200. The zero test guards the
      // division.
      if (leftCantilever && std::fabs(m_fXuanTiaoHZuo - H(0)) > 1 && Ln(0) != 0)
        g.fDy = std::trunc((H(0) - m_fXuanTiaoHZuo) / Ln(0) * g.fDx);
      if (rightCantilever && std::fabs(m_fXuanTiaoHYou - H(n - 1)) > 1 && Ln(n - 1) != 0)
        g.fDy = std::trunc((H(n - 1) - m_fXuanTiaoHYou) / Ln(n - 1) * g.fDx);
    }
    g.CalLength();
  }
  return 1;
}

// Limits the lap only for spans in mode -2: a lap of 1600 in an Ln of 1500 becomes 1499.9 and
// leaves one message. Other modes get the length back unchanged.
float CLiangSGT::DaJieValid(float fLen, int i) {
  if (i < 0 || i >= Spans()) return fLen;
  if (fLen >= Ln(i) && m_ZhiZuo[i].nShangMode == -2) {
    CString msg;
    msg.Format("第%d跨上纵筋计算搭接长度超出净跨错误!(按净跨绘图)\n", i + 1);
    if (m_strMsg.Find(msg) < 0) m_strMsg += msg;
    return Ln(i) - 0.1f;
  }
  return fLen;
}

// The index holds until the next removal shifts the list, which is why rows store ids and look
// them up on use.
int CLiangSGT::GetZongJinIndex(int nId) const {
  for (int k = 0; k < m_aGangJin.GetSize(); ++k)
    if (m_aGangJin[k].nId == nId) return k;
  return -1;
}

int CLiangSGT::GetZongJinIndexGB(int nHao, int nIndex) const {
  for (int k = 0; k < m_aGangJin.GetSize(); ++k)
    if (m_aGangJin[k].nHao == nHao && (nIndex < 0 || m_aGangJin[k].nIndex == nIndex)) return k;
  return -1;
}

// Row references to the id are left as they are and look up as -1 until the caller replaces them.
int CLiangSGT::RemoveZongJinHao(int nId) {
  const int k = GetZongJinIndex(nId);
  if (k < 0) return 0;
  m_aGangJin.RemoveAt(k);
  return 1;
}

// Numbers entries 1, 2, 3 in list order. The done table protects slots already rewritten: with ids
// 3 and 1, the first pass turns 3 into 1, and without the table the second pass would turn those
// same slots into 2.
int CLiangSGT::ResetZongJinHao(int) {
  int done[kMaxZhiZuo][4][3][2] = {};
  for (int k = 0; k < m_aGangJin.GetSize(); ++k) {
    const int old = m_aGangJin[k].nId;
    m_aGangJin[k].nId = k + 1;
    if (old != k + 1) ResetZongJinHaoJM(old, k + 1, done);
  }
  return 1;
}

int CLiangSGT::ResetZongJinHaoJM(int nOld, int nNew) {
  ForEachRef([&](int& ref, int, int, int, int) {
    if (ref == nOld) ref = nNew;
  });
  return 1;
}

int CLiangSGT::ResetZongJinHaoJM(int nOld, int nNew, int aDone[kMaxZhiZuo][4][3][2]) {
  ForEachRef([&](int& ref, int i, int e, int r, int g) {
    if (ref == nOld && !aDone[i][e][r][g]) {
      ref = nNew;
      aDone[i][e][r][g] = 1;
    }
  });
  return 1;
}

// Mode 1 removes the first group, mode 2 the first row, other values all rows. The edge is a copy,
// so the caller must overwrite its own ids afterwards.
int CLiangSGT::RemoveZongJinJM(CZongJinOneEdge edge, int nMode) {
  int removed = 0;
  for (int r = 0; r < 3; ++r)
    for (int g = 0; g < 2; ++g) {
      if (nMode == 1 && (r > 0 || g > 0)) continue;
      if (nMode == 2 && r > 0) continue;
      const int id = *RefSlot(edge.m_Pai[r], g);
      if (id > 0) removed += RemoveZongJinHao(id);
    }
  return removed;
}

// References are cleared first, so a group that cannot be read stays at 0. The new id is the list
// size, which is unique only while the list is numbered 1 to n without gaps, as during the build
// in IniZongJinArray; later additions take their id from the highest one in use.
int CLiangSGT::AppendEdge(CZongJinOneEdge& edge, int index, int shangXia, int qu, float start, float length) {
  int added = 0;
  for (int r = 0; r < 3; ++r) edge.m_Pai[r].m_nBianHao1 = edge.m_Pai[r].m_nBianHao2 = 0;
  for (int r = 0; r < 3; ++r)
    for (int grp = 0; grp < 2; ++grp) {
      LiangSGT_GangJin g;
      int grade = 0;
      if (!ReadGroup(GroupText(edge.m_Pai[r], grp), m_nZongJinJiBie, g.nNum, g.nD, grade)) continue;
      g.nJiBie = grade;
      g.nShangXia = shangXia;
      g.nWeiZhi = qu;
      g.nPai = r + 1;
      g.nIndex = index;
      g.fX0 = start;
      g.fDx = length;
      g.CalLength();
      m_aGangJin.Add(g);
      const int id = m_aGangJin.GetSize();
      m_aGangJin[id - 1].nId = id;
      *RefSlot(edge.m_Pai[r], grp) = id;
      ++added;
    }
  return added;
}

// The left offset is negative, so the difference is the full length: 2100 - (-2100) = 4200.
int CLiangSGT::AddZongJinZhiZuo(int i) {
  if (i < 0 || i > Spans()) return 0;
  const float left = GetZhiZuoGJLengthZuo(i);
  const float right = GetZhiZuoGJLengthYou(i);
  AppendEdge(m_ZhiZuo[i].ZJ, i, 0, 0, left, right - left);
  return 1;
}

// Asking for the lengths may switch the span to mode 0. A zero length then clears the references
// and adds no bar, while the row texts stay.
int CLiangSGT::AddZongJinKuaShang(int i) {
  if (i < 0 || i >= Spans()) return 0;
  const float start = GetKuaShangGJLengthZuo(i);
  const float length = GetKuaShangGJLength(i);
  CZongJinOneEdge& e = m_Kua[i].ZJShang;
  if (length == 0) {
    for (int r = 0; r < 3; ++r) e.m_Pai[r].m_nBianHao1 = e.m_Pai[r].m_nBianHao2 = 0;
    return 1;
  }
  AppendEdge(e, i, 0, 1, start, length);
  return 1;
}

int CLiangSGT::AddZongJinKuaXia(int i) {
  if (i < 0 || i >= Spans()) return 0;
  AppendEdge(m_Kua[i].ZJXia, i, 1, 1, GetKuaXiaGJLengthZuo(i), GetKuaXiaGJLength(i));
  return 1;
}

// The reference is cleared before reading, so an empty text leaves no stale id and still returns
// 1.
int CLiangSGT::AddZongJinKuaYao(int i) {
  if (i < 0 || i >= Spans()) return 0;
  CYaoJin& y = m_Kua[i].YJ;
  y.m_nBianHao = 0;
  LiangSGT_GangJin g;
  int grade = 0;
  if (!ReadGroup(y.m_szPJ, m_nZongJinJiBie, g.nNum, g.nD, grade)) return 1;
  const float c = m_fZhuBaoHu;
  g.nJiBie = (y.m_nJiBie == 0 || grade == 1) ? 1 : m_nZongJinJiBie;
  g.nShangXia = 2;
  g.nWeiZhi = 1;
  g.nPai = 1;
  g.nIndex = i;
  g.fX0 = c - Z(i);
  // Runs from c past one end to c short of the other: with L 6000, c 30, and Z(i) and R(i + 1)
  // 200, the start is -170 and the length 6340.
  g.fDx = L(i) - (c - Z(i)) + R(i + 1) - c;
  g.CalLength();
  m_aGangJin.Add(g);
  const int id = m_aGangJin.GetSize();
  m_aGangJin[id - 1].nId = id;
  y.m_nBianHao = id;
  return 1;
}

// Adds both parts of the group, merging equal diameters so that each appears once in the list.
// Parts with no count or diameter are passed over.
int CLiangSGT::AddDNum(CArray<nD_nNum, const nD_nNum&>& list, const char* text) {
  CGangJin g;
  if (!text || g.FromString(text) != 1) return 0;
  auto add = [&](int d, int num) {
    if (d <= 0 || num <= 0) return;
    for (int k = 0; k < list.GetSize(); ++k)
      if (list[k].nD == d) {
        list[k].nNum += num;
        return;
      }
    list.Add(nD_nNum{d, num});
  };
  add(g.m_nDiameter1, g.m_nCount1);
  add(g.m_nDiameter2, g.m_nCount2);
  return 1;
}

int CLiangSGT::FindMaxGuJinid(CLiangJMResult* results[3]) {
  int best = 0;
  for (int k = 1; k < 3; ++k)
    if (results[k] && results[k - 1] && results[k]->m_fAsvZong > results[k - 1]->m_fAsvZong) best = k;
  return best;
}

int CLiangSGT::FindMaxYaoJinid(CLiangJMResult* results[3]) {
  int best = 0;
  for (int k = 1; k < 3; ++k)
    if (results[k] && results[k - 1] && results[k]->m_fAsn > results[k - 1]->m_fAsn) best = k;
  return best;
}
