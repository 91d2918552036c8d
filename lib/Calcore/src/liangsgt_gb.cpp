// The construction drawing made from three section results per span: one
// set of bars per span and support, optionally evened out between positions
// whose needs are close and given a common diameter, and brought back into
// the results after the engineer edited the drawing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "calcore/LiangSGT.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "liangsgt_util.h"

namespace {

// An axis name copied between the two models' fixed fields: cut to the
// destination and always terminated.
void CopyAxisName(char* to, size_t size, const char* from) {
  // With a size of 0, size - 1 would wrap to a huge number and there would be no room for the
  // terminator.
  if (size == 0) return;
  // At most size - 1 characters are taken: a 10-character name going into an array of 8 keeps its
  // first 7.
  const size_t n = strnlen(from, size - 1);
  std::memmove(to, from, n);
  to[n] = 0;
}

}  // namespace

using namespace liangsgt;

namespace {

// Must stay in ascending order and keep 15 entries: GetDFirst takes the first entry that is large
// enough, the window in GetDFinallyAndRestore steps to neighbours by index, and the counting
// tables have the same length.
constexpr int kDiameters[15] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};

// The area the bars provide, added up from the texts of the three rows. It is not the required
// area, which the results keep in m_fAsXiaZong and m_fAsShangZong.
float EdgeArea(const CZongJinOneEdge& e) {
  float a = 0;
  for (int r = 0; r < 3; ++r) a += TextArea(e.m_szPaiPJ[r]);
  return a;
}

// Reset changes the object it is called on, so it runs on a copy and the result passed in stays as
// it is.
float StirrupValue(const CGuJin& g) {
  CGuJin t = g;
  t.Reset();
  return t.m_fAsv_s;
}

// Falls back to the stored spacing when the text cannot be read; otherwise the spacing is the one
// the copy holds after Reset.
int Spacing(const CGuJin& g) {
  if (!StirrupReadable(g.m_szPJ)) return g.m_nJianJu;
  CGuJin t = g;
  t.Reset();
  return t.m_nJianJu;
}

// The distinct diameters of an edge's texts, in order of appearance.
std::vector<int> Diameters(const CZongJinOneEdge& e) {
  // Rows holding 20, then 20 with 16, give {20, 16}. A size of 1 thus means a uniform edge and a
  // size of 2 a mixed one, which is what GetDFinallyAndRestore chooses by. Empty or unreadable
  // rows add nothing.
  std::vector<int> ds;
  for (int r = 0; r < 3; ++r) {
    CGangJin g;
    if (e.m_szPaiPJ[r].IsEmpty() || g.FromString(e.m_szPaiPJ[r]) != 1) continue;
    for (int d : {g.m_nDiameter1, g.m_nCount2 > 0 ? g.m_nDiameter2 : 0})
      if (d > 0 && std::find(ds.begin(), ds.end(), d) == ds.end()) ds.push_back(d);
  }
  return ds;
}

// Kind 0 is the Xia edge, any other value the Shang edge. The reference lets the callers both read
// and assign the chosen edge.
CZongJinOneEdge& Edge(CLiangXuanJinRes& x, int kind) { return kind == 0 ? x.m_ZongJinXia : x.m_ZongJinShang; }

// The bars of one kind and their required value, from one section to a
// result (its schemes' edges too).
void TakeEdge(CLiangJMResult& to, const CLiangJMResult& from, int kind) {
  // The const_cast is there only because Edge takes a non-const reference; from is read and not
  // changed.
  Edge(to.m_XuanJin, kind) = Edge(const_cast<CLiangJMResult&>(from).m_XuanJin, kind);
  if (kind == 0)
    to.m_fAsXiaZong = from.m_fAsXiaZong, to.m_nXiaD = from.m_nXiaD;
  else
    to.m_fAsShangZong = from.m_fAsShangZong, to.m_nShangD = from.m_nShangD;
  // Schemes are copied pairwise up to the shorter list. Data2LiangSGT brings the lists to three
  // entries beforehand, so that none is left with old bars.
  for (int s = 0; s < to.m_arrFangAn.GetSize() && s < from.m_arrFangAn.GetSize(); ++s)
    Edge(to.m_arrFangAn[s], kind) = Edge(const_cast<CLiangJMResult&>(from).m_arrFangAn[s], kind);
}

// Unlike TakeEdge, this leaves the list of schemes alone and changes only the chosen bars and the
// required value; TakeSide does the same for the side bars.
void TakeStirrups(CLiangJMResult& to, const CLiangJMResult& from) {
  to.m_XuanJin.m_GuJin = from.m_XuanJin.m_GuJin;
  to.m_fAsvZong = from.m_fAsvZong;
}

void TakeSide(CLiangJMResult& to, const CLiangJMResult& from) {
  to.m_XuanJin.m_YaoJin = from.m_XuanJin.m_YaoJin;
  to.m_fAsn = from.m_fAsn;
}

// The section of the three with the largest value; a later one only when
// it is larger by more than 0.00001.
template <class Value>
int Largest(const CLiangJMResult* res, Value value) {
  int best = 0;
  for (int k = 1; k < 3; ++k)
    if (value(res[k]) > value(res[best]) + 0.00001f) best = k;
  return best;
}

// Names are cut to what the target holds.
void CopyText(char* to, size_t size, const char* from) {
  // size must be at least 1 here, because size - 1 would wrap at 0. One character is kept back for
  // the terminator.
  const size_t len = strnlen(from, size - 1);
  std::memcpy(to, from, len);
  to[len] = 0;
}

// Brings a result to three schemes from either side: a short list is filled up, a longer one loses
// its fourth and later entries. The stored count is set last, after the list has its final length.
void Exactly3(CLiangSGT_GB& gb, CLiangJMResult& r) {
  gb.FillEmptyFA(r);
  while (r.m_arrFangAn.GetSize() > 3) r.m_arrFangAn.RemoveAt(3);
  r.m_nFangAnNum = r.m_arrFangAn.GetSize();
}

}  // namespace

// Arrays ending in 1 hold what GetSteels picks for a position, those ending in 2 what goes to the
// drawing after merging. Both start from the same defaults. There are 31 support slots for 30
// spans, hence the second loop.
CLiangSGT_GB::CLiangSGT_GB() {
  for (int i = 0; i < 30; ++i) {
    m_fAsXia1[i] = m_fAsXia2[i] = 1000;
    m_nDXia1[i] = m_nDXia2[i] = 20;
    m_fAsv1[i] = m_fAsv2[i] = 0;
    m_nDGJ1[i] = m_nDGJ2[i] = 8;
    m_fYJ1[i] = m_fYJ2[i] = 0;
    m_nDYJ1[i] = m_nDYJ2[i] = 12;
  }
  for (int i = 0; i < 31; ++i) {
    m_fAsShang1[i] = m_fAsShang2[i] = 1000;
    m_nDShang1[i] = m_nDShang2[i] = 20;
  }
}

int CLiangSGT_GB::SetBaseValue(CLiangSGT::LIANG_SGT_TYPE nType, int nKangZhen, int nKua, float fBiaoGao,
                               int nHunNingTu, int nZongJinJiBie, int nGuJinJiBie, float fXuanTiaoHZuo,
                               float fXuanTiaoHYou, int bXuanTiaoZuo, int bXuanTiaoYou) {
  m_nKua = nKua;
  // For any type but KJ_ZHU_LIANG the value becomes 0, which switches off the densified spacing in
  // GetSJiaMi and RestoreSteels. m_Sgt still receives the value as passed.
  m_nKangZhen = nType == CLiangSGT::KJ_ZHU_LIANG ? nKangZhen : 0;
  m_fBiaoGao = fBiaoGao;
  m_fXuanTiaoHZuo = fXuanTiaoHZuo, m_fXuanTiaoHYou = fXuanTiaoHYou;
  m_bXuanTiaoZuo = bXuanTiaoZuo, m_bXuanTiaoYou = bXuanTiaoYou;
  return m_Sgt.SetBaseValue(nType, nKangZhen, nKua, fBiaoGao, nHunNingTu, nZongJinJiBie, nGuJinJiBie, fXuanTiaoHZuo,
                            fXuanTiaoHYou, bXuanTiaoZuo, bXuanTiaoYou, 0, 0, 1, 0, 0);
}

// The settings are kept twice, here and in m_Sgt. The drawing's copy may be edited, and
// RestoreResult then brings it back into this object.
int CLiangSGT_GB::SetSGTParameter(const char* szName, int nPouMianHao, int nGangJinHao, float fBiLiXiangTu,
                                  float fBiLiPouMian, float fBiLiTuZhi, int bInsertCad, int nOption,
                                  int nDaJieFangShi, float fBanHou, int bBanZuo, int bBanYou, float fXiShu) {
  // A null name is stored as an empty one.
  std::snprintf(m_szName, sizeof m_szName, "%s", szName ? szName : "");
  std::snprintf(m_Sgt.m_szName, sizeof m_Sgt.m_szName, "%s", m_szName);
  m_nPouMianHao = m_Sgt.m_nPouMianHao = nPouMianHao;
  m_nGangJinHao = m_Sgt.m_nGangJinHao = nGangJinHao;
  m_fBiLiXiangTu = m_Sgt.m_fBiLiXiangTu = fBiLiXiangTu;
  m_fBiLiPouMian = m_Sgt.m_fBiLiPouMian = fBiLiPouMian;
  m_fBiLiTuZhi = m_Sgt.m_fBiLiTuZhi = fBiLiTuZhi;
  m_bInsertCad = m_Sgt.m_bInsertCad = bInsertCad;
  m_nOption = m_Sgt.m_nOption = nOption;
  m_nDaJieFangShi = m_Sgt.m_nDaJieFangShi = nDaJieFangShi;
  m_fBanHou = m_Sgt.m_fBanHou = fBanHou;
  m_bBanZuo = m_Sgt.m_bBanZuo = bBanZuo;
  m_bBanYou = m_Sgt.m_bBanYou = bBanYou;
  // Only this object holds the factor; GetDFinallyAndRestore multiplies the required area by it
  // when it judges a uniform scheme.
  m_fXiShu = fXiShu;
  return 1;
}

// Keeps the loops inside the arrays of 30 spans and 31 supports whatever m_nKua holds: 40 gives
// 30, and -1 gives 0.
int CLiangSGT_GB::Spans() const { return std::clamp(m_nKua, 0, 30); }

// An empty list first receives the chosen bars, and the remaining places repeat the first scheme:
// schemes A and B become A, B, A. Longer lists are not cut here; Exactly3 does that.
int CLiangSGT_GB::FillEmptyFA(CLiangJMResult& res) {
  if (res.m_arrFangAn.GetSize() == 0) res.m_arrFangAn.Add(res.m_XuanJin);
  while (res.m_arrFangAn.GetSize() < 3) res.m_arrFangAn.Add(res.m_arrFangAn[0]);
  res.m_nFangAnNum = res.m_arrFangAn.GetSize();
  return 1;
}

// One section without a first-row text on either edge, or without a stirrup text, clears m_bData
// for the whole beam. Side bars may be empty. The flag is kept, because RestoreResult refuses to
// work without it.
int CLiangSGT_GB::CheckSteels() {
  m_bData = 1;
  for (int i = 0; i < Spans(); ++i)
    for (int s = 0; s < 3; ++s) {
      const CLiangXuanJinRes& x = m_Kua[i].JMRes[s].m_XuanJin;
      if (x.m_ZongJinShang.m_szPaiPJ[0].IsEmpty() || x.m_ZongJinXia.m_szPaiPJ[0].IsEmpty() ||
          x.m_GuJin.m_szPJ.IsEmpty())
        m_bData = 0;
    }
  if (m_bData)
    for (int i = 0; i < Spans(); ++i)
      for (int s = 0; s < 3; ++s) FillEmptyFA(m_Kua[i].JMRes[s]);
  return m_bData;
}

int CLiangSGT_GB::Data2LiangSGT(int bMerge, float fTol) {
  // A span count outside 1 to 30 is refused outright; clamping it through Spans would draw a
  // different beam.
  if (m_nKua < 1 || m_nKua > 30) return 0;
  if (!CheckSteels()) return 0;
  const int n = Spans();
  for (int i = 0; i < n; ++i) {
    // Must come before GetSteels, because TakeEdge copies schemes only as far as both lists reach.
    for (int s = 0; s < 3; ++s) Exactly3(*this, m_Kua[i].JMRes[s]);
    Exactly3(*this, m_ResKua[i]), Exactly3(*this, m_ResKua2[i]);
  }
  for (int i = 0; i <= n; ++i) Exactly3(*this, m_ResZhiZuo[i]), Exactly3(*this, m_ResZhiZuo2[i]);
  // A single span has no other span to be evened out with.
  if (n == 1) bMerge = 0;
  GetSteels(bMerge);
  if (n == 1) {
    const CLiangJMResult* res = m_Kua[0].JMRes;
    // Without merging, GetSteels took the stirrups of the middle section. A single span takes
    // those of the section with the largest need instead, except in the seismic case, where the
    // middle section stays and the end spacing is carried by nJiaMiJianJu.
    const int k = m_nKangZhen > 0 ? 1 : Largest(res, [](const CLiangJMResult& r) { return r.m_fAsvZong; });
    TakeStirrups(m_ResKua[0], res[k]);
    m_GJ1[0] = res[k].m_XuanJin.m_GuJin;
    m_GJ2[0] = m_GJ1[0];
    m_fAsv1[0] = m_fAsv2[0] = res[k].m_fAsvZong;
  }
  // Has to run before Jihe2LiangSGT, which copies nJiaMiJianJu into the drawing. Merge in turn has
  // to precede Steels2LiangSGT, which reads the arrays ending in 2.
  GetSJiaMi();
  if (bMerge) Merge(fTol);
  Jihe2LiangSGT();
  Steels2LiangSGT();
  m_Sgt.IniZongJinArray();
  m_Sgt.GJBianHaoGuiBing();
  // Copies the support data once more, so that the drawing ends up with the values of m_ZhiZuo
  // whatever the two calls above did to them.
  for (int i = 0; i <= n; ++i) {
    LiangSGT_ZhiZuo& z = m_Sgt.m_ZhiZuo[i];
    const LiangSGT_GB_ZhiZuo& g = m_ZhiZuo[i];
    z.nZhuTou = g.nZhuTou;
    CopyAxisName(z.szZhouHao, sizeof z.szZhouHao, g.szZhouHao);
    z.fZuoKuan = g.fZuoKuan, z.fKuan = g.fKuan, z.nLaTongKind = g.nLaTongKind, z.nShangMode = g.nShangMode;
  }
  return 1;
}

int CLiangSGT_GB::GetSteels(int bMerge) {
  const int n = Spans();
  for (int i = 0; i < n; ++i) {
    const CLiangJMResult* res = m_Kua[i].JMRes;
    // Without merging, the middle section supplies all three kinds of bars. With merging, each
    // kind comes from the section that needs most of it, so one span may mix bars of different
    // sections.
    int kb = 1, kg = 1, ky = 1;
    if (bMerge) {
      kb = Largest(res, [](const CLiangJMResult& r) { return r.m_fAsXiaZong; });
      kg = m_nKangZhen > 0 ? 1 : Largest(res, [](const CLiangJMResult& r) { return r.m_fAsvZong; });
      ky = Largest(res, [](const CLiangJMResult& r) { return r.m_fAsn; });
    }
    for (CLiangJMResult* to : {&m_ResKua[i], &m_ResKua2[i]}) {
      // When merging, MergeAreas fills m_ResKua2 from m_ResKua, so only the first target is
      // written here.
      if (bMerge && to == &m_ResKua2[i]) continue;
      TakeEdge(*to, res[kb], 0);
      TakeStirrups(*to, res[kg]);
      TakeSide(*to, res[ky]);
    }
    m_ZJXia1[i] = res[kb].m_XuanJin.m_ZongJinXia;
    m_fAsXia1[i] = res[kb].m_fAsXiaZong;
    m_nDXia1[i] = res[kb].m_nXiaD;
    m_GJ1[i] = res[kg].m_XuanJin.m_GuJin;
    m_fAsv1[i] = res[kg].m_fAsvZong;
    m_YJ1[i] = res[ky].m_XuanJin.m_YaoJin;
    m_fYJ1[i] = res[ky].m_fAsn;
    // Without merging, the values for the drawing are simply the picked ones; otherwise
    // MergeAreaAndRestore writes them.
    if (!bMerge) {
      m_ZJXia2[i] = m_ZJXia1[i], m_fAsXia2[i] = m_fAsXia1[i], m_nDXia2[i] = m_nDXia1[i];
      m_GJ2[i] = m_GJ1[i], m_fAsv2[i] = m_fAsv1[i];
      m_YJ2[i] = m_YJ1[i], m_fYJ2[i] = m_fYJ1[i];
    }
  }
  for (int i = 0; i <= n; ++i) {
    // The first and last supports touch one section only. An inner support touches section 2 of
    // the span before it and section 0 of the span after it. Merging takes the larger need, such
    // as 1200 over 1000, and the span before wins a tie; without merging the span after it always
    // supplies the bars.
    const CLiangJMResult* from;
    if (i == n)
      from = &m_Kua[n - 1].JMRes[2];
    else if (i == 0 || !bMerge)
      from = &m_Kua[i].JMRes[0];
    else
      from = m_Kua[i].JMRes[0].m_fAsShangZong > m_Kua[i - 1].JMRes[2].m_fAsShangZong ? &m_Kua[i].JMRes[0]
                                                                                    : &m_Kua[i - 1].JMRes[2];
    TakeEdge(m_ResZhiZuo[i], *from, 1);
    m_ZJShang1[i] = from->m_XuanJin.m_ZongJinShang;
    m_fAsShang1[i] = from->m_fAsShangZong;
    m_nDShang1[i] = from->m_nShangD;
    if (!bMerge) {
      TakeEdge(m_ResZhiZuo2[i], *from, 1);
      m_ZJShang2[i] = m_ZJShang1[i], m_fAsShang2[i] = m_fAsShang1[i], m_nDShang2[i] = m_nDShang1[i];
    }
  }
  return 1;
}

int CLiangSGT_GB::GetSJiaMi() {
  if (m_nKangZhen <= 0) return 1;
  for (int i = 0; i < Spans(); ++i) {
    const int a = Spacing(m_Kua[i].JMRes[0].m_XuanJin.m_GuJin), b = Spacing(m_Kua[i].JMRes[2].m_XuanJin.m_GuJin);
    // The closer spacing serves both ends: 100 and 150 give 100. If either end has no positive
    // spacing, the span keeps the value it had.
    if (a > 0 && b > 0) m_Kua[i].nJiaMiJianJu = std::min(a, b);
  }
  return 1;
}

int CLiangSGT_GB::Merge(float fTol) {
  // Areas come first, because MergeSteels looks for a common diameter among the values and bars
  // that this step leaves in the arrays ending in 2.
  MergeAreas(fTol);
  return MergeSteels();
}

int CLiangSGT_GB::MergeAreas(float fTol) {
  const int n = Spans();
  // The targets begin as whole copies, since the passes below replace only the part that belongs
  // to their kind.
  for (int i = 0; i < n; ++i) m_ResKua2[i].AssignWhole(m_ResKua[i]);
  for (int i = 0; i <= n; ++i) m_ResZhiZuo2[i].AssignWhole(m_ResZhiZuo[i]);
  // One work list serves all four passes and is refilled before each. It has 31 places because the
  // supports outnumber the spans by one.
  std::vector<CLiangArea_GB> area(31);
  IniLiangArea(n, area.data(), m_ResKua, m_fAsXia1, m_nDXia1);
  BubbleSortArea(n, area.data(), 0);
  MergeAreaAndRestore(n, area.data(), fTol, 0);
  IniLiangArea(n + 1, area.data(), m_ResZhiZuo, m_fAsShang1, m_nDShang1);
  BubbleSortArea(n + 1, area.data(), 1);
  MergeAreaAndRestore(n + 1, area.data(), fTol, 1);
  // Stirrups and side bars pass no diameter array, so nD is 0 in their entries and is not used
  // when they are restored.
  IniLiangArea(n, area.data(), m_ResKua, m_fAsv1, nullptr);
  BubbleSortArea(n, area.data(), 2);
  MergeAreaAndRestore(n, area.data(), fTol, 2);
  IniLiangArea(n, area.data(), m_ResKua, m_fYJ1, nullptr);
  BubbleSortArea(n, area.data(), 3);
  MergeAreaAndRestore(n, area.data(), fTol, 3);
  return 1;
}

int CLiangSGT_GB::IniLiangArea(int n, CLiangArea_GB* aArea, CLiangJMResult* aRes, float* aValue, int* aD) {
  for (int i = 0; i < n; ++i) {
    // Remembers the position in the beam, since sorting moves the entries; MergeAreaAndRestore
    // uses it to put the bars back where they belong.
    aArea[i].nIndex = i;
    aArea[i].fValue = aValue[i];
    aArea[i].Res.AssignWhole(aRes[i]);
    aArea[i].nD = aD ? aD[i] : 0;
  }
  return 1;
}

int CLiangSGT_GB::BubbleSortArea(int n, CLiangArea_GB* aArea, int nKind) {
  // The sort key is the area or value that the bars provide, not the required fValue that the
  // merging then compares.
  auto provided = [nKind](const CLiangArea_GB& a) {
    switch (nKind) {
      case 0: return EdgeArea(a.Res.m_XuanJin.m_ZongJinXia);
      case 1: return EdgeArea(a.Res.m_XuanJin.m_ZongJinShang);
      case 2: return StirrupValue(a.Res.m_XuanJin.m_GuJin);
      default: return TextArea(a.Res.m_XuanJin.m_YaoJin.m_szPJ);
    }
  };
  if (nKind < 0 || nKind > 3) return 0;
  int end = n - 1;
  while (end > 0) {
    // Entries behind the last swap are already in order, so the next pass ends there, and a pass
    // without a swap ends the sort. 800, 900, 600 becomes 900, 800, 600 with a swap at 0 only and
    // needs no second pass.
    int last = 0;
    for (int j = 0; j < end; ++j)
      if (provided(aArea[j]) < provided(aArea[j + 1])) {
        // The comparison is strict, so equal entries keep their order along the beam.
        std::swap(aArea[j], aArea[j + 1]);
        last = j;
      }
    end = last;
  }
  return 1;
}

// Walks down the sorted list and lets an entry take over its predecessor's bars when the needs
// differ by no more than fTol percent, then writes the entries back to their positions.
int CLiangSGT_GB::MergeAreaAndRestore(int n, CLiangArea_GB* aArea, float fTol, int nKind) {
  for (int i = 0; i + 1 < n; ++i) {
    const float v0 = aArea[i].fValue, v1 = aArea[i + 1].fValue;
    // A need close to zero counts as ratio 0 instead of being divided by, so with a tolerance of 0
    // or more that position takes its predecessor's bars.
    const float ratio = v1 < 0.0001f ? 0 : (v0 - v1) / v1 * 100;
    if (fTol + 0.00001f > ratio) {
      // The raised value is what the next entry is compared with, which stops a long chain of
      // small steps. With a tolerance of 10, needs of 1050, 1000 and 950 make the second 1050 (5
      // %), while the third stays, being 10.5 % below 1050.
      aArea[i + 1].fValue = v0;
      aArea[i + 1].Res.AssignWhole(aArea[i].Res);
      aArea[i + 1].nD = aArea[i].nD;
    }
  }
  for (int k = 0; k < n; ++k) {
    const CLiangArea_GB& a = aArea[k];
    const int p = a.nIndex;
    switch (nKind) {
      case 0:
        TakeEdge(m_ResKua2[p], a.Res, 0);
        m_ResKua2[p].m_fAsXiaZong = a.fValue;
        m_ZJXia2[p] = a.Res.m_XuanJin.m_ZongJinXia, m_fAsXia2[p] = a.fValue, m_nDXia2[p] = a.nD;
        break;
      case 1:
        TakeEdge(m_ResZhiZuo2[p], a.Res, 1);
        m_ResZhiZuo2[p].m_fAsShangZong = a.fValue;
        m_ZJShang2[p] = a.Res.m_XuanJin.m_ZongJinShang, m_fAsShang2[p] = a.fValue, m_nDShang2[p] = a.nD;
        break;
      case 2:
        TakeStirrups(m_ResKua2[p], a.Res);
        m_ResKua2[p].m_fAsvZong = a.fValue;
        m_GJ2[p] = a.Res.m_XuanJin.m_GuJin, m_fAsv2[p] = a.fValue;
        break;
      default:
        TakeSide(m_ResKua2[p], a.Res);
        m_ResKua2[p].m_fAsn = a.fValue;
        m_YJ2[p] = a.Res.m_XuanJin.m_YaoJin, m_fYJ2[p] = a.fValue;
        break;
    }
  }
  return 1;
}

int CLiangSGT_GB::MergeSteels() {
  const int n = Spans();
  for (int i = 0; i < n; ++i) {
    // Reset runs on a copy, so the stirrups in the result are not altered while their diameter is
    // read.
    CGuJin g = m_ResKua2[i].m_XuanJin.m_GuJin;
    g.Reset();
    m_nDGJ1[i] = m_nDGJ2[i] = g.m_nGuD;
    int c = 0, d = 0, gr = 0;
    ReadGroup(m_ResKua2[i].m_XuanJin.m_YaoJin.m_szPJ, 2, c, d, gr);
    // The diameter read from the text has priority; the stored one is used only when the text
    // yields 0.
    m_nDYJ1[i] = m_nDYJ2[i] = d ? d : m_ResKua2[i].m_XuanJin.m_YaoJin.m_nYaoD;
  }
  // For each kind a common diameter is found first and then applied. GetDFinallyAndRestore changes
  // bars for the two edges only; for stirrups and side bars it copies the merged ones into the
  // drawing arrays.
  GetDFirst(m_nDXia, n, m_nDXia2);
  GetDFinallyAndRestore(n, m_nDXia, m_ResKua2, 0);
  GetDFirst(m_nDShang, n + 1, m_nDShang2);
  GetDFinallyAndRestore(n + 1, m_nDShang, m_ResZhiZuo2, 1);
  GetDFirst(m_nDGJ, n, m_nDGJ2);
  GetDFinallyAndRestore(n, m_nDGJ, m_ResKua2, 2);
  GetDFirst(m_nDYJ, n, m_nDYJ2);
  GetDFinallyAndRestore(n, m_nDYJ, m_ResKua2, 3);
  return 1;
}

int CLiangSGT_GB::IniDCountD(CDCount_GB aCount[15]) {
  for (int k = 0; k < 15; ++k) aCount[k].nD = kDiameters[k], aCount[k].nCount = 0;
  return 1;
}

int CLiangSGT_GB::GetDFirst(int& d, int n, int* aD) {
  // Without positions d keeps its former value, and the division by n below is not reached.
  if (n <= 0 || !aD) return 0;
  CDCount_GB count[15];
  IniDCountD(count);
  long sum = 0;
  for (int i = 0; i < n; ++i) {
    sum += aD[i];
    // A diameter missing from the table still adds to the sum for the average but cannot win the
    // count.
    for (CDCount_GB& c : count)
      if (c.nD == aD[i]) ++c.nCount;
  }
  int best = 0;
  // The >= lets the larger diameter win a tie: 20, 20, 22, 22 gives 22.
  for (int k = 1; k < 15; ++k)
    if (count[k].nCount >= count[best].nCount) best = k;
  // A diameter must occur at least twice to be taken as the common one. Otherwise the average is
  // rounded up to the table: 16, 22, 25 have the integer average 21 and give 22.
  if (count[best].nCount >= 2) {
    d = count[best].nD;
    return 1;
  }
  const int avg = static_cast<int>(sum / n);
  for (int k = 0; k < 15; ++k)
    if (kDiameters[k] >= avg) {
      d = kDiameters[k];
      break;
    }
  return 1;
}

int CLiangSGT_GB::GetDFinallyAndRestore(int n, int d, CLiangJMResult* aRes, int nKind) {
  // d is not used for stirrups and side bars; their merged bars go into the drawing arrays
  // unchanged.
  if (nKind == 2 || nKind == 3) {
    for (int i = 0; i < n; ++i) {
      if (nKind == 2) m_GJ2[i] = aRes[i].m_XuanJin.m_GuJin;
      if (nKind == 3) m_YJ2[i] = aRes[i].m_XuanJin.m_YaoJin;
    }
    return 1;
  }
  if (nKind != 0 && nKind != 1) return 0;
  // The five diameters around d; at the ends of the list the end value
  // stands in for the missing ones.
  int p = 0;
  while (p < 14 && kDiameters[p] < d) ++p;
  int window[5];
  // For d = 20 the window is 16, 18, 20, 22, 25; for d = 6 it is 6, 6, 6, 8, 10.
  for (int k = 0; k < 5; ++k) window[k] = kDiameters[std::clamp(p - 2 + k, 0, 14)];
  // Window places beyond the limit for the bar grade are replaced by d itself: above m_nMaxPlainD
  // on the upper side for grade 1, below m_nMinRibbedD on the lower side otherwise.
  if (m_Sgt.m_nZongJinJiBie == 1) {
    for (int k = 3; k < 5; ++k)
      if (window[k] > G_QkEnv.m_nMaxPlainD) window[k] = d;
  } else {
    for (int k = 0; k < 2; ++k)
      if (window[k] < G_QkEnv.m_nMinRibbedD) window[k] = d;
  }
  auto inWindow = [&](int dd) { return std::find(window, window + 5, dd) != window + 5; };
  for (int i = 0; i < n; ++i) {
    CLiangJMResult& res = aRes[i];
    const int schemes = std::min(3, res.m_arrFangAn.GetSize());
    if (schemes == 0) continue;
    const float need = nKind == 0 ? m_fAsXia2[i] : m_fAsShang2[i];
    std::vector<std::vector<int>> ds(static_cast<size_t>(schemes));
    std::vector<float> area(static_cast<size_t>(schemes));
    for (int s = 0; s < schemes; ++s) {
      ds[static_cast<size_t>(s)] = Diameters(Edge(res.m_arrFangAn[s], nKind));
      area[static_cast<size_t>(s)] = EdgeArea(Edge(res.m_arrFangAn[s], nKind));
    }
    // Schemes of one single diameter inside the window, in the order of the list. They are
    // preferred over mixed ones, subject to the area tests below.
    std::vector<int> candidates;
    for (int s = 0; s < schemes; ++s)
      if (ds[static_cast<size_t>(s)].size() == 1 && inWindow(ds[static_cast<size_t>(s)][0])) candidates.push_back(s);
    int taken = -1;
    if (!candidates.empty()) {
      // Stays true when no two-diameter scheme provides less than the first candidate, also when
      // there is no such scheme. The uniform scheme then costs nothing extra and is taken at once.
      bool twoCover = true;
      for (int s = 0; s < schemes; ++s)
        if (ds[static_cast<size_t>(s)].size() == 2 &&
            area[static_cast<size_t>(s)] < area[static_cast<size_t>(candidates[0])] - 0.0001f)
          twoCover = false;
      if (twoCover) {
        taken = candidates[0];
      } else {
        // A mixed scheme would need less steel, so a uniform one is accepted only up to 1.2 times
        // the required area times m_fXiShu. For a need of 1000 and a factor of 1, 1256 is passed
        // over and 1140 is taken.
        for (int s : candidates)
          if (area[static_cast<size_t>(s)] <= 1.2f * need * m_fXiShu + 0.00001f) {
            taken = s;
            break;
          }
      }
    }
    // Next choice is a mixed scheme whose first diameter is d, and after that one whose second
    // diameter is d.
    if (taken < 0)
      for (int s = 0; s < schemes && taken < 0; ++s)
        if (ds[static_cast<size_t>(s)].size() == 2 && ds[static_cast<size_t>(s)][0] == d) taken = s;
    if (taken < 0)
      for (int s = 0; s < schemes && taken < 0; ++s)
        if (ds[static_cast<size_t>(s)].size() == 2 && ds[static_cast<size_t>(s)][1] == d) taken = s;
    if (taken < 0) {
      // Last resort is the scheme whose first diameter lies nearest to d: with d = 20, a 22 is
      // preferred to a 16. A uniform scheme at that distance goes first; failing that, the one
      // with the smallest area.
      int nearest = 1 << 30;
      for (int s = 0; s < schemes; ++s)
        if (!ds[static_cast<size_t>(s)].empty()) nearest = std::min(nearest, std::abs(ds[static_cast<size_t>(s)][0] - d));
      for (int s = 0; s < schemes && taken < 0; ++s)
        if (!ds[static_cast<size_t>(s)].empty() && std::abs(ds[static_cast<size_t>(s)][0] - d) == nearest &&
            ds[static_cast<size_t>(s)].size() == 1)
          taken = s;
      for (int s = 0; s < schemes && taken < 0; ++s) {
        if (ds[static_cast<size_t>(s)].empty() || std::abs(ds[static_cast<size_t>(s)][0] - d) != nearest) continue;
        int smallest = s;
        for (int t = s + 1; t < schemes; ++t)
          if (!ds[static_cast<size_t>(t)].empty() && std::abs(ds[static_cast<size_t>(t)][0] - d) == nearest &&
              area[static_cast<size_t>(t)] < area[static_cast<size_t>(smallest)])
            smallest = t;
        taken = smallest;
      }
    }
    // Reached when no scheme has a readable diameter; the position then keeps the bars it already
    // has.
    if (taken < 0) continue;
    const CZongJinOneEdge edge = Edge(res.m_arrFangAn[taken], nKind);
    // The chosen edge goes into the result and into the array the drawing is made from, so the two
    // agree. The required value is left as merged.
    Edge(res.m_XuanJin, nKind) = edge;
    if (nKind == 0)
      m_ZJXia2[i] = edge;
    else
      m_ZJShang2[i] = edge;
  }
  return 1;
}

// Copies the geometry into the drawing. RestoreJihe is its mirror image, so a field added to one
// has to be added to the other, or edits to it get lost.
int CLiangSGT_GB::Jihe2LiangSGT() {
  const int n = Spans();
  m_Sgt.m_nKua = m_nKua;
  for (int i = 0; i < n; ++i) {
    LiangSGT_Kua& k = m_Sgt.m_Kua[i];
    const LiangSGT_GB_Kua& g = m_Kua[i];
    k.fL = g.fL, k.fH = g.fH, k.fB = g.fB, k.fCanShu = g.fCanShu;
    k.nJiaMiJianJu = g.nJiaMiJianJu, k.fDongKouX = g.fDongKouX, k.fDongKouB = g.fDongKouB;
  }
  for (int i = 0; i <= n; ++i) {
    LiangSGT_ZhiZuo& z = m_Sgt.m_ZhiZuo[i];
    const LiangSGT_GB_ZhiZuo& g = m_ZhiZuo[i];
    z.nZhuTou = g.nZhuTou;
    CopyAxisName(z.szZhouHao, sizeof z.szZhouHao, g.szZhouHao);
    z.fZuoKuan = g.fZuoKuan, z.fKuan = g.fKuan, z.nLaTongKind = g.nLaTongKind, z.nShangMode = g.nShangMode;
  }
  return 1;
}

int CLiangSGT_GB::Steels2LiangSGT() {
  const int n = Spans();
  for (int i = 0; i < n; ++i) {
    LiangSGT_Kua& k = m_Sgt.m_Kua[i];
    // The Shang edge within a span comes straight from the middle section and is not merged; the
    // merged Shang edges belong to the supports and are set in the second loop.
    const CLiangJMResult& mid = m_Kua[i].JMRes[1];
    k.fAsXia = m_fAsXia2[i];
    k.fAsShang = mid.m_fAsShangZong;
    k.fAsv = m_fAsv2[i];
    k.ZJShang = mid.m_XuanJin.m_ZongJinShang;
    // The members ending in 0 begin as equal copies of the working ones, here and for the other
    // bars below.
    k.ZJShang0 = k.ZJShang;
    k.ZJXia = m_ZJXia2[i];
    k.ZJXia0 = k.ZJXia;
    k.GJ = m_GJ2[i];
    k.GJ0 = k.GJ;
    k.YJ = m_YJ2[i];
    k.YJ0 = k.YJ;
    k.nJiaMiJianJu = m_Kua[i].nJiaMiJianJu;
  }
  for (int i = 0; i <= n; ++i) {
    LiangSGT_ZhiZuo& z = m_Sgt.m_ZhiZuo[i];
    z.fAs = m_fAsShang2[i];
    z.ZJ = m_ZJShang2[i];
    z.ZJ0 = z.ZJ;
  }
  return 1;
}

// Brings the edited drawing back: settings first, then geometry, then bars. The span count is not
// taken over, so the loops still run over this object's own spans.
int CLiangSGT_GB::RestoreResult() {
  if (!m_bData) return 0;
  m_fBiaoGao = m_Sgt.m_fBiaoGao;
  m_fXuanTiaoHZuo = m_Sgt.m_fXuanTiaoHZuo, m_fXuanTiaoHYou = m_Sgt.m_fXuanTiaoHYou;
  m_bXuanTiaoZuo = m_Sgt.m_bXuanTiaoZuo, m_bXuanTiaoYou = m_Sgt.m_bXuanTiaoYou;
  CopyText(m_szName, sizeof m_szName, m_Sgt.m_szName);
  m_nPouMianHao = m_Sgt.m_nPouMianHao, m_nGangJinHao = m_Sgt.m_nGangJinHao;
  m_fBiLiXiangTu = m_Sgt.m_fBiLiXiangTu, m_fBiLiPouMian = m_Sgt.m_fBiLiPouMian, m_fBiLiTuZhi = m_Sgt.m_fBiLiTuZhi;
  m_bInsertCad = m_Sgt.m_bInsertCad, m_nOption = m_Sgt.m_nOption, m_nDaJieFangShi = m_Sgt.m_nDaJieFangShi;
  m_fBanHou = m_Sgt.m_fBanHou, m_bBanZuo = m_Sgt.m_bBanZuo, m_bBanYou = m_Sgt.m_bBanYou;
  RestoreJihe();
  return RestoreSteels();
}

int CLiangSGT_GB::RestoreJihe() {
  const int n = Spans();
  for (int i = 0; i < n; ++i) {
    const LiangSGT_Kua& k = m_Sgt.m_Kua[i];
    LiangSGT_GB_Kua& g = m_Kua[i];
    g.fL = k.fL, g.fH = k.fH, g.fB = k.fB, g.fCanShu = k.fCanShu;
    g.nJiaMiJianJu = k.nJiaMiJianJu, g.fDongKouX = k.fDongKouX, g.fDongKouB = k.fDongKouB;
  }
  for (int i = 0; i <= n; ++i) {
    const LiangSGT_ZhiZuo& z = m_Sgt.m_ZhiZuo[i];
    LiangSGT_GB_ZhiZuo& g = m_ZhiZuo[i];
    g.nZhuTou = z.nZhuTou;
    CopyAxisName(g.szZhouHao, sizeof g.szZhouHao, z.szZhouHao);
    g.fZuoKuan = z.fZuoKuan, g.fKuan = z.fKuan, g.nLaTongKind = z.nLaTongKind, g.nShangMode = z.nShangMode;
  }
  return 1;
}

int CLiangSGT_GB::RestoreSteels() {
  const int n = Spans();
  // Writes the edge into the chosen bars and into every scheme, so that a later choice among the
  // schemes cannot bring back bars from before the edit.
  auto setEdge = [](CLiangJMResult& r, const CZongJinOneEdge& e, int kind) {
    Edge(r.m_XuanJin, kind) = e;
    for (int s = 0; s < r.m_arrFangAn.GetSize(); ++s) Edge(r.m_arrFangAn[s], kind) = e;
  };
  for (int i = 0; i < n; ++i) {
    const LiangSGT_Kua& k = m_Sgt.m_Kua[i];
    setEdge(m_Kua[i].JMRes[1], k.ZJShang, 1);
    m_ZJXia2[i] = k.ZJXia;
    m_GJ2[i] = k.GJ;
    m_YJ2[i] = k.YJ;
    m_Kua[i].nJiaMiJianJu = k.nJiaMiJianJu;
    // The drawing has one Xia edge, one stirrup and one set of side bars per span, so the three
    // sections receive the same bars, apart from the end stirrups of the seismic case. The
    // required value stored is the merged one.
    for (int s = 0; s < 3; ++s) {
      CLiangJMResult& r = m_Kua[i].JMRes[s];
      setEdge(r, m_ZJXia2[i], 0);
      r.m_fAsXiaZong = m_fAsXia2[i];
      r.m_nXiaD = m_nDXia2[i];
      CGuJin g = m_GJ2[i];
      if (m_nKangZhen > 0 && s != 1) {
        // The end sections of a seismic beam carry the densified spacing.
        g.Reset();
        // Needs both a diameter and a densified spacing; otherwise the end sections keep the
        // stirrups of the middle.
        if (g.m_nGuD > 0 && k.nJiaMiJianJu > 0) {
          g.m_nJianJu = k.nJiaMiJianJu;
          // This text, built from grade and diameter, stands only when the edited text cannot be
          // read. Otherwise the edited text is used with its spacing exchanged: for 200 in the
          // span and nJiaMiJianJu 100, sections 0 and 2 get 100 and section 1 keeps 200.
          g.m_szPJ = CGangJin(1, 0, m_Sgt.m_nGuJinJiBie, g.m_nGuD).ToString(0);
          CGangJin t;
          if (t.FromString(m_GJ2[i].m_szPJ) == 1) {
            t.m_nSpacing = k.nJiaMiJianJu;
            g.m_szPJ = t.ToString(0);
          }
        }
      }
      g.Reset();
      r.m_XuanJin.m_GuJin = g;
      r.m_XuanJin.m_YaoJin = m_YJ2[i];
    }
  }
  for (int i = 0; i <= n; ++i) {
    m_ZJShang2[i] = m_Sgt.m_ZhiZuo[i].ZJ;
    // An inner support is shared by section 2 of the span before and section 0 of the span after,
    // and both get the same edge and required value. At the two ends of the beam one of the
    // pointers is null and is skipped.
    for (CLiangJMResult* r : {i > 0 ? &m_Kua[i - 1].JMRes[2] : nullptr, i < n ? &m_Kua[i].JMRes[0] : nullptr}) {
      if (!r) continue;
      setEdge(*r, m_ZJShang2[i], 1);
      r->m_fAsShangZong = m_fAsShang2[i];
      r->m_nShangD = m_nDShang2[i];
    }
  }
  return 1;
}
