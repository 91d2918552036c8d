// The bar selection of a column section: the faces laid out by the bar
// search in the order the section's shape and governing direction ask for,
// combined into candidate schemes, each with its stirrups.
#include <algorithm>
#include <climits>
#include <cmath>

#include "bar_lists.h"
#include "calcore/ZhuJMJiSuan.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

// Turns the steel areas held in m_WorkResult into schemes of bars and stirrups. XuanZongJin
// settles the stirrup legs, has CColumnXuanJin fill one list of layouts per face and brings the
// lists to matching indices; column type 4 takes its own path through GZXuanJin. DataTransfer then
// reads entry i of the four lists as one candidate, writes it into a record, picks its stirrups
// and keeps it if TestLeague returns 1. The steps share m_arGJD, m_arGJS, the leg counts and the
// document's current stirrup values, and change some of them on the way, so their order matters.
constexpr float kPi = 3.1415927f;

using FangAnList = CArray<CFangAn, const CFangAn&>;

int IndexOf(const CArray<int, int>& list, int v) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i] == v) return i;
  return -1;
}

int LargerFirstRowD(const CFangAn& f) { return std::max(f.m_Pai1.m_nD1, f.m_Pai1.m_nD2); }

// The shorter list takes copies of its own entries, from its first on, so
// that candidate i pairs entry i of both.
void Extend(FangAnList& a, FangAnList& b) {
  FangAnList& s = a.GetSize() < b.GetSize() ? a : b;
  const int target = std::max(a.GetSize(), b.GetSize());
  // Taken before the loop so that the modulo runs over the original entries: sizes 2 and 5 append
  // entries 0, 1, 0. An empty list stays empty, which also avoids a modulo by zero.
  const int own = s.GetSize();
  for (int i = 0; own > 0 && s.GetSize() < target; ++i) {
    // A local copy, because Add may move the array's storage while a reference into it is still in
    // use.
    const CFangAn copy = s[i % own];
    s.Add(copy);
  }
}

CString BarText(int grade, int n1, int d1, int n2, int d2) {
  if (n1 <= 0 && n2 <= 0) return CString();
  CGangJin g(0, n1, grade, d1);
  g.m_nCount2 = n2, g.m_nDiameter2 = n2 > 0 ? d2 : 0;
  // With no bars in the first group, the second moves into its place: n1 = 0, n2 = 2, d2 = 20 is
  // written as a single group of two 20 mm bars.
  if (n1 <= 0) {
    g.m_nCount1 = n2, g.m_nDiameter1 = d2, g.m_nCount2 = 0, g.m_nDiameter2 = 0;
  }
  return g.ToString(0);
}

CString StirrupText(int grade, int d, int s) {
  CGangJin g(2, 1, grade, d);
  g.m_nSpacing = s;
  return g.ToString(0);
}

// Smallest first-row diameter of a face record (0 when it has no bars).
int SmallestD(const CZongJinOneEdge& e) {
  int least = 0;
  // The diameters are read back from the row texts, so AddIntoRes must have written them first. A
  // text that FromString does not answer with 1 is passed over.
  for (int k = 0; k < 3; ++k) {
    CGangJin g;
    if (g.FromString(e.m_szPaiPJ[k]) != 1) continue;
    for (int d : {g.m_nCount1 > 0 ? g.m_nDiameter1 : 0, g.m_nCount2 > 0 ? g.m_nDiameter2 : 0})
      if (d > 0 && (least == 0 || d < least)) least = d;
  }
  return least;
}

// Ratio of a scheme's longitudinal bars to the gross section: a round
// section's bars stand in its all-around record, an I-section's in its two
// flanges, which the flanges' area counts with the web.
float SchemeRatio(const CZhuJMData& d, const CZhuXuanJinRes& res) {
  float A = d.m_fB * d.m_fH, As = res.m_ZJShang.m_fAs + res.m_ZJXia.m_fAs + res.m_ZJZuo.m_fAs + res.m_ZJYou.m_fAs;
  if (d.m_nJMType == 2) {
    A = kPi * d.m_fB * d.m_fB / 4;
    As = res.m_ZJAll.m_fAs;
  } else if (d.m_nJMType == 1) {
    // The web is counted over the full depth, so a flange adds just its overhang: B 200, H 600 and
    // two 400 x 100 flanges give 120000 + 20000 + 20000 = 160000.
    A += (d.m_fBf - d.m_fB) * d.m_fHf + (d.m_fBf1 - d.m_fB) * d.m_fHf1;
    As = res.m_ZJShang.m_fAs + res.m_ZJXia.m_fAs;
  }
  return A > 0 ? As / A : 0;
}

}  // namespace

// Goes through the three lists without stopping at the first empty one, so that the user gets a
// message for each.
int CZhuJMJiSuan::CheckXuanJinData() const {
  int ok = 1;
  if (m_arZJD.GetSize() == 0) tell_error(0, "纵筋直径范围错误"), ok = 0;
  if (m_arGJD.GetSize() == 0) tell_error(0, "箍筋直径范围错误"), ok = 0;
  if (m_arGJS.GetSize() == 0) tell_error(0, "箍筋间距范围错误"), ok = 0;
  return ok;
}

// Returns 1 when at least one scheme was kept. A search code other than 1 goes back to the caller
// unchanged; 0 stands for a failed stirrup count, an unhandled section type or no usable scheme.
int CZhuJMJiSuan::XuanZongJin(CZhuJMResult& r) {
  CZhuJMData& d = *m_pData;
  if (d.m_nZhuType == 4) return GZXuanJin(r);
  const CZhuJMResult& w = m_WorkResult;
  CColumnXuanJin s;
  s.m_nMaxFangAn = m_nMaxFangAn;
  // The 599.999 bound lets a side entered as 600 count as large despite float rounding. A diameter
  // range of a single value sets the flag whatever the size.
  s.m_bManyBars = d.m_nZJMaxD == d.m_nZJMinD || (d.m_nJMType == 0 && (d.m_fB > 599.999f || d.m_fH > 599.999f)) ||
                          (d.m_nJMType == 1 && (d.m_fBf > 599.999f || d.m_fBf1 > 599.999f))
                      ? 1
                      : 0;
  s.m_ZhuData = d;
  for (auto& l : s.m_FangAn) l.RemoveAll();
  s.m_arrD = m_arZJD;
  // Comes before the bar search because it sets m_nGJZhi1 and m_nGJZhi2, which the face searches
  // below take as arguments.
  if (!XuanGuJin()) {
    if (d.m_nJMType == 0)
      tell_error1(0, "计算箍筋面积Avx=%.0f, Avy=%.0f。\n箍筋最大直径%d,箍筋未选出!", w.m_fAsvX, w.m_fAsvY, d.m_nGJMaxD);
    else if (d.m_nJMType == 1)
      tell_error1(0, "计算箍筋面积Avy=%.0f。\n箍筋最大直径%d,箍筋未选出!", w.m_fAsvY, d.m_nGJMaxD);
    else
      tell_error1(0, "计算箍筋面积Av=%.0f。\n箍筋最大直径%d,箍筋未选出!", w.m_fAsvY, d.m_nGJMaxD);
    return 0;
  }
  // The search reads the legs and the direction the stirrup count settled.
  s.m_ZhuData = d;
  s.m_fBaoHu = d.m_fBaoHuCeng;
  FangAnList* L = s.m_FangAn;  // bottom, top, left, right
  // The search is given its target list through m_pFangAn, so the pointer has to be set before
  // each run.
  auto face = [&](int list, float area, float width, int legs, float depth) {
    s.m_pFangAn = &L[list];
    return s.XuanZhuOneEdge(area, width, legs, depth);
  };
  int code = 1;
  if (d.m_nJMType == 0) {
    m_nGJZhi1 = std::min(m_nGJZhi1, 5);
    m_nGJZhi2 = std::min(m_nGJZhi2, 5);
    CArray<int, int> K[2];
    const bool tb = d.m_nFangXiang == 1;
    const int first = tb ? 1 : 2, second = tb ? 0 : 3;  // top then bottom, or left then right
    const float a1 = tb ? w.m_fAsShang : w.m_fAsZuo, a2 = tb ? w.m_fAsXia : w.m_fAsYou;
    const float len = tb ? d.m_fB : d.m_fH, depth = (tb ? d.m_fH : d.m_fB) / 2;
    if ((code = face(first, a1, len, m_nGJZhi1, depth)) != 1) return code;
    // Symmetric bars, or areas less than 1 apart, need one search: 1256.2 and 1256.9 differ by
    // 0.7, so the second face copies the layouts found for the first.
    if (d.m_bDuiCheng == 1 || std::fabs(a1 - a2) < 1.0f) {
      L[second] = L[first];
      for (int i = 0; i < L[first].GetSize(); ++i) {
        K[0].Add(LargerFirstRowD(L[first][i]));
        K[1].Add(LargerFirstRowD(L[first][i]));
      }
    } else {
      if ((code = face(second, a2, len, m_nGJZhi1, depth)) != 1) return code;
      // Must come before K is filled, so that both corner lists get one diameter for each
      // candidate, the repeated entries included.
      Extend(L[first], L[second]);
      // The side search pairs cornerD[0] with its first main list: bottom
      // when the top and bottom are main, left otherwise.
      const int k0 = tb ? 0 : 2, k1 = tb ? 1 : 3;
      for (int i = 0; i < L[k0].GetSize(); ++i) K[0].Add(LargerFirstRowD(L[k0][i]));
      for (int i = 0; i < L[k1].GetSize(); ++i) K[1].Add(LargerFirstRowD(L[k1][i]));
    }
    // The larger of the two side areas is used, so one side search covers both faces.
    const float side = tb ? std::max(w.m_fAsZuo, w.m_fAsYou) : std::max(w.m_fAsShang, w.m_fAsXia);
    code = s.XuanZhuSideEdge(side, tb ? d.m_fH : d.m_fB, m_nGJZhi2, K, tb ? 1 : 0);
    if (code != 1) return code;
  } else if (d.m_nJMType == 1) {
    m_nGJZhi1 = std::min(m_nGJZhi1, 3);
    if ((code = face(1, w.m_fAsShang, d.m_fBf1, m_nGJZhi1, d.m_fHf1)) != 1) return code;
    if ((code = face(0, w.m_fAsXia, d.m_fBf, m_nGJZhi1, d.m_fHf)) != 1) return code;
    Extend(L[0], L[1]);
    // Depth of the web between the flanges. With H 1000 and two flanges of 120 it is 760, which
    // gives 760 / 300 = 2 bars on each side of the web.
    const float hw = d.m_fH - d.m_fHf - d.m_fHf1;
    CFangAn web;
    if (hw >= 600 && d.m_fB > 60.001f) {
      web.m_Pai1.m_nNum1 = static_cast<int>(hw / 300);
      // A lower limit under 13 gives 12 mm bars; a higher one is used as it stands.
      web.m_Pai1.m_nD1 = d.m_nZJMinD < 13 ? 12 : d.m_nZJMinD;
      web.m_Pai1.m_fAs = web.m_Pai1.m_nNum1 * kPi * static_cast<float>(web.m_Pai1.m_nD1 * web.m_Pai1.m_nD1) / 4;
    }
    L[2].RemoveAll(), L[3].RemoveAll();
    // One web entry per flange candidate, so that DataTransfer finds the web bars at every index.
    // If the web is too shallow or thin, the entry is a default CFangAn.
    for (int i = 0; i < L[0].GetSize(); ++i) L[2].Add(web), L[3].Add(web);
  } else if (d.m_nJMType == 2) {
    // A round section has one ring of bars. Its layouts go into list 0, the one AddIntoRes reads
    // for this shape.
    if ((code = face(0, w.m_fAsAll, 0, m_nGJZhi1, d.m_fB / 2)) != 1) return code;
    L[1] = L[0], L[2] = L[0], L[3] = L[0];
  } else {
    return 0;
  }
  return DataTransfer(L, r.m_arFangAn) ? 1 : 0;
}

// Bar selection for column type 4. It works from the total area m_fAsAll, shares it among the
// faces by their length and lets opposite main faces carry the same bars.
int CZhuJMJiSuan::GZXuanJin(CZhuJMResult& r) {
  CZhuJMData& d = *m_pData;
  CColumnXuanJin s;
  s.m_nMaxFangAn = m_nMaxFangAn;
  // Cleared before the document is copied into the search, so that the search sees the cleared
  // flag too.
  d.m_bDanXiang = 0;
  s.m_ZhuData = d;
  int dmin = 14;
  if (d.m_nGZType == 2) {
    dmin = 12;
    // For m_nGZType 2 the minimum rises from 12 to 14 with m_nLieDu and m_nCengShu: at m_nLieDu 7,
    // a count of 6 keeps 12 and a count of 7 takes 14.
    if ((d.m_nLieDu == 7 && d.m_nCengShu > 6) || (d.m_nLieDu == 8 && d.m_nCengShu > 5) || d.m_nLieDu == 9) dmin = 14;
  }
  if (d.m_nZJJiBie == 1 && dmin > G_QkEnv.m_nMaxPlainD) {
    tell_error1(0, "纵筋构造要求最小直径%d,(按总设置最大直径%d)", dmin, G_QkEnv.m_nMaxPlainD);
    return 0;
  }
  // The last entry is taken as the largest, so the list must ascend. Appending dmin when that
  // entry is smaller keeps the order and leaves the filter below at least one diameter.
  if (m_arZJD.GetSize() == 0 || m_arZJD[m_arZJD.GetSize() - 1] < dmin) {
    m_arZJD.Add(dmin);
    tell_error1(0, "纵筋取构造要求最小直径%d。", dmin);
  }
  s.m_arrD.RemoveAll();
  for (int i = 0; i < m_arZJD.GetSize(); ++i)
    if (m_arZJD[i] >= dmin) s.m_arrD.Add(m_arZJD[i]);
  s.m_fBaoHu = d.m_fBaoHuCeng;
  for (auto& l : s.m_FangAn) l.RemoveAll();
  // Needed before the searches: for this column type it writes the leg counts they read from
  // m_GuJin1 and m_GuJin2, and it needs no bars to do so.
  XuanGuJin(r.m_XuanJinRes);
  // Shares the total by perimeter. B 240 and H 360 give 0.2 of it to each b face and 0.3 to each h
  // face, and the four shares add up to the whole.
  const float per = 2 * (d.m_fB + d.m_fH);
  const float Ab = per > 0 ? d.m_fB / per * m_WorkResult.m_fAsAll : 0;
  const float Ah = per > 0 ? d.m_fH / per * m_WorkResult.m_fAsAll : 0;
  FangAnList* L = s.m_FangAn;
  const bool tb = d.m_nFangXiang == 1;
  const int first = tb ? 1 : 2, second = tb ? 0 : 3;
  s.m_pFangAn = &L[first];
  int code = s.XuanZhuOneEdge(tb ? Ab : Ah, tb ? d.m_fB : d.m_fH, r.m_XuanJinRes.m_GuJin1.m_nZhiShu,
                              (tb ? d.m_fH : d.m_fB) / 2);
  if (code != 1) return code;
  L[second] = L[first];
  CArray<int, int> K[2];
  // The first layout's diameter stands for the corner bars of every candidate.
  const int corner = L[first].GetSize() > 0 ? L[first][0].m_Pai1.m_nD1 : 0;
  for (int i = 0; i < L[first].GetSize(); ++i) K[0].Add(corner), K[1].Add(corner);
  code = s.XuanZhuSideEdge(tb ? Ah : Ab, tb ? d.m_fH : d.m_fB, r.m_XuanJinRes.m_GuJin2.m_nZhiShu, K, tb ? 1 : 0);
  if (code != 1) return code;
  return DataTransfer(L, r.m_arFangAn) ? 1 : 0;
}

// Builds one record per index of list 0 and returns 1 if any was kept. With list 0 empty it
// returns before clearing the output.
int CZhuJMJiSuan::DataTransfer(CArray<CFangAn, const CFangAn&>* lists,
                               CArray<CZhuXuanJinRes, const CZhuXuanJinRes&>& out) {
  CZhuXuanJinRes R;
  R.m_pData = m_pData;
  const int n = lists[0].GetSize();
  if (n < 1) return 0;
  out.RemoveAll();
  const CZhuJMData& d = *m_pData;
  for (int i = 0; i < n; ++i) {
    // A list that is too short yields a default CFangAn instead of a read past its end.
    const auto at = [&](int l) { return i < lists[l].GetSize() ? lists[l][i] : CFangAn(); };
    // The texts are requested because XuanGuJin takes the smallest bar diameter from them. The
    // areas written here also feed SchemeRatio below.
    AddIntoRes(at(0), at(1), at(2), at(3), R, 1);
    // The stirrup minimum follows the largest longitudinal bar of this
    // candidate.
    int dmax = 0;
    for (int l = 0; l < 4; ++l) {
      const CFangAn f = at(l);
      dmax = std::max({dmax, f.m_Pai1.m_nD1, f.m_Pai1.m_nD2, f.m_Pai23[0].m_nD1, f.m_Pai23[0].m_nD2,
                       f.m_Pai23[1].m_nD1, f.m_Pai23[1].m_nD2});
    }
    if (!SetGJList(true, dmax)) return 0;
    // A heavily reinforced candidate holds its bars with closer stirrups; the
    // range it tightens stays tightened for the candidates after it in this
    // run (the entry operation gives the caller back its own range).
    CZhuJMData& doc = *m_pData;
    char note[100] = "";
    calcore_lists::BuildSpacingList(Get_GJ_GouZaoMaxS(0, note, 50, SchemeRatio(d, R)), doc.m_nGJMinS, doc.m_nGJMaxS,
                                    d.m_bFrameData != 0, true, m_arGJS, doc);
    // No spacing left ends the run when m_bFrameData is 0; otherwise the upper limit becomes the
    // sole candidate spacing.
    if (m_arGJS.GetSize() == 0) {
      if (d.m_bFrameData == 0) {
        tell_error(0, "箍筋间距范围不合适!");
        return 0;
      }
      m_arGJS.Add(doc.m_nGJMaxS);
    }
    const int chosen = XuanGuJin(R);
    // One candidate without stirrups discards the whole result, including the schemes already
    // accepted.
    if (!chosen) {
      tell_error1(0, "计算箍筋面积Avx=%.0f, Avy=%.0f。\n箍筋最大直径%d,箍筋未选出!", m_WorkResult.m_fAsvX,
                  m_WorkResult.m_fAsvY, d.m_nGJMaxD);
      out.RemoveAll();
      return 0;
    }
    // Has to follow the stirrup choice, whose diameter and spacing it copies.
    if (d.m_nJMType == 1) XuanYiYuanJin(R);
    if (TestLeague(R, 0) == 1) out.Add(R);
  }
  return out.GetSize() > 0 ? 1 : 0;
}

int CZhuJMJiSuan::AddIntoRes(const CFangAn& bottom, const CFangAn& top, const CFangAn& left, const CFangAn& right,
                             CZhuXuanJinRes& res, int withTexts) const {
  const CZhuJMData& d = *m_pData;
  const int grade = d.m_nZJJiBie;
  // Row 0 is m_Pai1; rows 1 and 2 are the two entries of m_Pai23.
  auto row = [](const CFangAn& f, int k) -> const CZongJin& { return k == 0 ? f.m_Pai1 : f.m_Pai23[k - 1]; };
  auto fill = [&](const CFangAn& f, CZongJinOneEdge& e) {
    e.m_nPaiShu = f.m_nPaiShu;
    e.m_fAs = 0;
    for (int k = 0; k < 3; ++k) {
      const CZongJin& z = row(f, k);
      // The first row counts even with m_nPaiShu at 0, so the web entry XuanZongJin builds without
      // setting a row number still brings in its bars. Rows beyond the number get zero bars, which
      // clears what the previous candidate left in the reused record.
      const bool used = k < std::max(f.m_nPaiShu, 1);
      const int n2 = used && z.m_nD2 > 0 ? z.m_nNum2 : 0;
      const int n1 = used ? z.m_nNum1 : 0;
      e.m_Pai[k].m_nNum = n1 + n2;
      if (used) e.m_fAs += z.m_fAs;
      if (withTexts) {
        e.m_szPaiPJ[k] = BarText(grade, n1, z.m_nD1, n2, z.m_nD2);
        e.m_Pai[k].m_szPJ1 = BarText(grade, n1, z.m_nD1, 0, 0);
        e.m_Pai[k].m_szPJ2 = BarText(grade, n2, z.m_nD2, 0, 0);
      }
    }
    if (withTexts) e.m_szPJ = CZhuXuanJinRes::GetOneEdgeszPJ(e.m_szPaiPJ[0], e.m_szPaiPJ[1], e.m_szPaiPJ[2]);
  };
  if (d.m_nJMType == 2) {
    CZongJinOneEdge& e = res.m_ZJAll;
    const CZongJin& z = bottom.m_Pai1;
    const int n2 = z.m_nD2 > 0 ? z.m_nNum2 : 0;
    e.m_fAs = z.m_fAs;
    e.m_nPaiShu = bottom.m_nPaiShu;
    e.m_Pai[0].m_nNum = z.m_nNum1 + n2;
    if (withTexts) {
      e.m_szPaiPJ[0] = e.m_szPJ = BarText(grade, z.m_nNum1, z.m_nD1, n2, z.m_nD2);
      e.m_Pai[0].m_szPJ1 = BarText(grade, z.m_nNum1, z.m_nD1, 0, 0);
      e.m_Pai[0].m_szPJ2 = BarText(grade, n2, z.m_nD2, 0, 0);
    }
  } else if (d.m_nJMType == 0 || d.m_nJMType == 1) {
    fill(bottom, res.m_ZJXia);
    fill(top, res.m_ZJShang);
    fill(left, res.m_ZJZuo);
    fill(right, res.m_ZJYou);
  }
  return 1;
}

// Copies the spacing and diameter of m_GuJin1, so XuanGuJin must have filled it. The lower flange
// gets the same bars as the upper.
int CZhuJMJiSuan::XuanYiYuanJin(CZhuXuanJinRes& res) const {
  const CZhuJMData& d = *m_pData;
  CYiYuanJin& y = res.m_YYJShang;
  y.m_nGJ_D = res.m_GuJin1.m_nGuD;
  y.m_nGJ_JianJu = res.m_GuJin1.m_nJianJu;
  y.m_szGJ = StirrupText(d.m_nGJJiBie, y.m_nGJ_D, y.m_nGJ_JianJu);
  y.m_szZJ = BarText(d.m_nZJJiBie, 2, Get_JiaLiJinMinD(), 0, 0);
  res.m_YYJXia = y;
  return 1;
}

// Picks diameter and spacing for one candidate with the leg counts set by the overload without
// arguments. On success it stores them in m_nGJD and m_nGJS of the document; on failure it resets
// both stirrup records and returns 0.
int CZhuJMJiSuan::XuanGuJin(CZhuXuanJinRes& res) {
  CZhuJMData& d = *m_pData;
  const CZhuJMResult& w = m_WorkResult;
  d.m_nGJS = d.m_nGJMaxS;
  CGuJin& g1 = res.m_GuJin1;
  CGuJin& g2 = res.m_GuJin2;
  if (d.m_nZhuType == 4) {
    g1.m_nZhiShu = 2, g1.m_nGuD = d.m_nGJMinD;
    if (d.m_bJiaMi == 1)
      g1.m_nJianJu = 100;
    else if ((d.m_nLieDu == 7 && d.m_nCengShu > 6) || (d.m_nLieDu == 8 && d.m_nCengShu > 5) || d.m_nLieDu == 9)
      g1.m_nJianJu = 200;
    else
      g1.m_nJianJu = 250;
    g1.m_szPJ = StirrupText(d.m_nGJJiBie, g1.m_nGuD, g1.m_nJianJu);
    g1.Reset();
    g2 = g1;
    return 1;
  }
  if (m_arGJD.GetSize() == 0 || m_arGJS.GetSize() == 0) return 0;
  g1.m_nZhiShu = m_nGJZhi1;
  g2.m_nZhiShu = m_nGJZhi2;
  if (d.m_nKangZhen > 0 && d.m_bJiaMi == 1) {
    // The densified zone's spacing follows the smallest longitudinal bar of
    // the column, on whichever face it stands: the faces without the main
    // bars usually hold the smaller ones.
    int dmin = 0;
    for (const CZongJinOneEdge* e : {&res.m_ZJXia, &res.m_ZJShang, &res.m_ZJZuo, &res.m_ZJYou}) {
      const int v = SmallestD(*e);
      if (v > 0 && (dmin == 0 || v < dmin)) dmin = v;
    }
    const float rho = SchemeRatio(d, res);
    char note[100] = "";
    // Rounded down to a multiple of 10 by integer division: 128 becomes 120. The limit can lower
    // the spacing but not raise it.
    const int smax = Get_GJ_GouZaoMaxS(1, note, dmin > 0 ? dmin : 50, rho) / 10 * 10;
    if (smax > 0 && smax < d.m_nGJS) d.m_nGJS = smax;
  }
  // Starts from the document's current diameter, which a successful call overwrites at its end. A
  // later candidate that finds it still listed therefore starts there and tries no thinner bar.
  int i = IndexOf(m_arGJD, d.m_nGJD);
  if (i < 0) d.m_nGJD = m_arGJD[0], i = 0;
  // The largest candidate spacing that the rules leave.
  int j = -1;
  // With spacings 100, 150, 200 and a limit of 180, this stops at 150.
  for (int k = m_arGJS.GetSize() - 1; k >= 0 && j < 0; --k)
    if (m_arGJS[k] <= d.m_nGJS) j = k;
  if (j < 0) j = 0;
  // The diameter is squared before pi takes it, in the shear limit, the
  // torsion limit and the other direction's area alike.
  auto sMax = [&](int dia, int legs, float A, bool torsion) {
    const float sq = static_cast<float>(dia * dia);
    int s = INT_MAX;
    if (A > 0) {
      // Widest spacing at which the legs supply area A per 1000 of length: two legs of 8 mm for A
      // = 500 give 201. The cap comes before the cast, since converting a float too large for int
      // is undefined.
      const float v = kPi * sq * legs * 1000 / A / 4;
      s = v >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(v);
    }
    // Torsion counts one leg: 8 mm for m_fAvt = 300 gives 167, which would replace the 201 above.
    if (torsion && w.m_fAvt > 0.0001f) s = std::min(s, static_cast<int>(kPi * sq / 4 * 1000 / w.m_fAvt));
    return s;
  };
  // Tries the diameters upwards and, for each, the spacings downwards, so the first hit is the
  // thinnest bar at its widest fitting spacing. The outputs stay untouched on failure.
  auto pick = [&](int from, int sFrom, int legs, float A, bool torsion, int* dOut, int* sOut) {
    for (int a = from; a < m_arGJD.GetSize(); ++a)
      for (int b = sFrom; b >= 0; --b)
        if (m_arGJS[b] <= sMax(m_arGJD[a], legs, A, torsion)) {
          *dOut = m_arGJD[a], *sOut = m_arGJS[b];
          return true;
        }
    return false;
  };
  int dS = 0, sS = 0;
  bool ok = false;
  if (d.m_nJMType == 2) {
    // Shear is carried by two legs here, while m_nGJZhi1 holds the number of bars around the ring.
    g1.m_nZhiShu = g2.m_nZhiShu = 2;
    ok = pick(i, m_arGJS.GetSize() - 1, 2, w.m_fAsvY, true, &dS, &sS);
    if (ok) g1.m_nGuD = dS, g1.m_nJianJu = sS;
  } else if (d.m_nJMType == 1) {
    ok = pick(i, j, g1.m_nZhiShu, w.m_fAsvY, false, &dS, &sS);
    if (ok) g1.m_nGuD = dS, g1.m_nJianJu = sS;
  } else {
    const bool tb = d.m_nFangXiang == 1;
    const int yLegs = tb ? g1.m_nZhiShu : g2.m_nZhiShu, xLegs = tb ? g2.m_nZhiShu : g1.m_nZhiShu;
    // The direction with more demand per width and per leg governs. The test on the leg counts
    // keeps zero out of the divisor.
    const bool yGov = yLegs > 0 && xLegs > 0 && w.m_fAsvY / d.m_fB / yLegs > w.m_fAsvX / d.m_fH / xLegs;
    // m_GuJin1 holds the Y legs when top and bottom are the main faces and the X legs otherwise,
    // so it governs when both flags agree.
    CGuJin& gov = (yGov == tb) ? g1 : g2;
    CGuJin& other = (yGov == tb) ? g2 : g1;
    const float Agov = yGov ? w.m_fAsvY : w.m_fAsvX, Aother = yGov ? w.m_fAsvX : w.m_fAsvY;
    if (pick(i, j, gov.m_nZhiShu, Agov, true, &dS, &sS)) {
      gov.m_nGuD = dS, gov.m_nJianJu = sS;
      // The other direction keeps the spacing and takes the next listed
      // diameter that covers it: a stirrup off the list cannot be bought.
      for (int a = IndexOf(m_arGJD, dS); a >= 0 && a < m_arGJD.GetSize(); ++a) {
        const int dia = m_arGJD[a];
        if (other.m_nZhiShu * kPi * static_cast<float>(dia * dia) * 1000 / sS / 4 - Aother > 0.0001f) {
          // Both directions take the same diameter. Two 8 mm legs at 150 supply 670; if 700 is
          // needed, 10 mm supplies 1047 and replaces 8 in both. The thicker bar still covers the
          // governing direction.
          gov.m_nGuD = other.m_nGuD = dia;
          other.m_nJianJu = sS;
          ok = true;
          break;
        }
      }
    }
    if (ok) g2.m_szPJ = StirrupText(d.m_nGJJiBie, g2.m_nGuD, g2.m_nJianJu);
  }
  if (!ok) {
    g1.Reset();
    g2.Reset();
    return 0;
  }
  g1.m_szPJ = StirrupText(d.m_nGJJiBie, g1.m_nGuD, g1.m_nJianJu);
  d.m_nGJD = g1.m_nGuD, d.m_nGJS = g1.m_nJianJu;
  g1.Reset();
  g2.Reset();
  return 1;
}
