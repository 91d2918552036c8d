// The bar list of a beam construction drawing and the top-bar modes of its
// spans: through bars, erection bars between cut-off support bars, and
// support bars lapped at mid-span.
#include <algorithm>
#include <cmath>

#include "calcore/LiangSGT.h"
#include "drawkit3d/messages.h"
#include "liangsgt_util.h"

using namespace liangsgt;

namespace {

// Tolerance for bar ends and steel areas, which are float results and may differ in the last
// digits when they should be equal.
constexpr float kEps = 0.0001f;

// Turns a row reference into a list index, or -1 for an unset or removed id. Look it up again
// after anything is removed from the list.
int EntryOf(CLiangSGT& b, CZongJinOneEdge& e, int r, int g) {
  const int id = *RefSlot(e.m_Pai[r], g);
  return id > 0 ? b.GetZongJinIndex(id) : -1;
}

// Ends of an entry measured from the axis of support `axis`.
float RightEnd(CLiangSGT& b, int k, int axis) {
  // A length of 4200 whose start lies 2100 before the axis ends 2100 past it.
  return b.m_aGangJin[k].fDx - b.GetLeftLen(b.m_aGangJin[k].nId, axis);
}

// Changes the length alone, so the start and its axis stay. This is the inverse of RightEnd.
void SetRightEnd(CLiangSGT& b, int k, int axis, float x) {
  b.m_aGangJin[k].fDx = b.GetLeftLen(b.m_aGangJin[k].nId, axis) + x;
}

// Moves the left end to x from axis `axis`, the right end staying.
void SetLeftEnd(CLiangSGT& b, int k, int axis, float x) {
  // Read before the start is changed, because RightEnd depends on nIndex, fX0 and fDx. Once nIndex
  // is the new axis, the length is simply right - x: 2100 - (-1900) = 4000.
  const float right = RightEnd(b, k, axis);
  LiangSGT_GangJin& g = b.m_aGangJin[k];
  g.nIndex = axis;
  g.fX0 = x;
  g.fDx = right - x;
}

// Uses the highest id, not the list size, since removals leave gaps until ResetZongJinHao runs:
// ids 1, 2 and 5 give 6, and an empty list gives 1.
int NextId(const CLiangSGT& b) {
  int id = 0;
  for (int k = 0; k < b.m_aGangJin.GetSize(); ++k) id = std::max(id, b.m_aGangJin[k].nId);
  return id + 1;
}

int GroupCount(const CString& text, int grade) {
  int count = 0, d = 0, gr = 0;
  ReadGroup(text, grade, count, d, gr);
  return count;
}

// Keeps only the entries some row, side-bar record or span still refers to,
// so that no bar is drawn or scheduled that the beam does not hold.
void DropOrphans(CLiangSGT& b) {
  std::vector<int> used;
  b.ForEachRef([&](int& ref, int, int, int, int) {
    if (ref > 0) used.push_back(ref);
  });
  // Walks backwards so that a removal does not shift entries still to be checked.
  for (int k = b.m_aGangJin.GetSize() - 1; k >= 0; --k)
    if (std::find(used.begin(), used.end(), b.m_aGangJin[k].nId) == used.end()) b.m_aGangJin.RemoveAt(k);
}

// The lap length of span i and the lap centre, from axis i.
float LapLength(CLiangSGT& b, int i) {
  // The thicker first group of the two supports sets the lap together with its own grade; on a tie
  // the left one does. DaJieValid then limits the result by Ln(i).
  int c1 = 0, d1 = 0, g1 = 0, c2 = 0, d2 = 0, g2 = 0;
  ReadGroup(b.m_ZhiZuo[i].ZJ.m_Pai[0].m_szPJ1, b.m_nZongJinJiBie, c1, d1, g1);
  ReadGroup(b.m_ZhiZuo[i + 1].ZJ.m_Pai[0].m_szPJ1, b.m_nZongJinJiBie, c2, d2, g2);
  const int d = d2 > d1 ? d2 : d1;
  const int grade = d2 > d1 ? g2 : g1;
  return b.DaJieValid(b.GetGJDaJieLength(0, d, grade, b.m_nHunNingTu, 1), i);
}

float LapCentre(CLiangSGT& b, int i) { return b.R(i) + b.Ln(i) / 2; }

// Builds the entry without adding it. The caller must add it before building the next one, since
// NextId looks at the list and would give the same number again. The two length calls can also
// switch the span to mode 0.
LiangSGT_GangJin ErectionEntry(CLiangSGT& b, int i, const CString& text) {
  LiangSGT_GangJin g;
  int grade = 0;
  ReadGroup(text, b.m_nZongJinJiBie, g.nNum, g.nD, grade);
  g.nJiBie = grade;
  g.nShangXia = 0;
  g.nWeiZhi = 1;
  g.nPai = 1;
  g.nIndex = i;
  g.fX0 = b.GetKuaShangGJLengthZuo(i);
  g.fDx = b.GetKuaShangGJLength(i);
  g.nId = NextId(b);
  g.CalLength();
  return g;
}

// The span's own erection entries (not bars of a support it copied).
void RemoveSpanEntries(CLiangSGT& b, int i) {
  for (int k = b.m_aGangJin.GetSize() - 1; k >= 0; --k) {
    const LiangSGT_GangJin& g = b.m_aGangJin[k];
    // Bottom and side bars share nWeiZhi 1, so nShangXia is tested too, or they would go as well.
    if (g.nShangXia == 0 && g.nWeiZhi == 1 && g.nIndex == i) b.m_aGangJin.RemoveAt(k);
  }
}

// The span shows the carried groups as the bars they are: its own erection
// bars of those groups go.
void CarryIntoSpan(CLiangSGT& b, int m, CZongJinOneEdge& from, int groups) {
  // Changes references only; the row texts are left to the caller, which compares them afterwards.
  CZongJinPai& row = b.m_Kua[m].ZJShang.m_Pai[0];
  for (int g = 0; g < groups; ++g) {
    int& ref = *RefSlot(row, g);
    const int carried = *RefSlot(from.m_Pai[0], g);
    if (ref == carried) continue;
    const int k = ref > 0 ? b.GetZongJinIndex(ref) : -1;
    // Removes the old entry only if it is this span's own. A reference to a support's bar is just
    // redirected, as that bar is still in use elsewhere.
    if (k >= 0 && b.m_aGangJin[k].nWeiZhi == 1 && b.m_aGangJin[k].nIndex == m) b.m_aGangJin.RemoveAt(k);
    ref = carried;
  }
}

}  // namespace

// Rebuilds the whole bar list from the row texts. A span count outside 1 to kMaxKua returns 0
// before anything is cleared. The integer argument is not used.
int CLiangSGT::IniZongJinArray(int) {
  const int n = m_nKua;
  if (n > kMaxKua || n < 1) return 0;
  m_strMsg.Empty();
  m_aGangJin.RemoveAll();
  GetKuaL0();
  // The row texts are what the engineer edits; the groups follow them.
  for (int i = 0; i <= n; ++i) {
    m_ZhiZuo[i].ZJ.Reset(0);
    if (i < n) m_Kua[i].ZJShang.Reset(0), m_Kua[i].ZJXia.Reset(0);
  }
  // With this set, spans start with the first group running through (mode 0, kind 1); kind 2, the
  // whole first row, is kept from before. Otherwise mode -1 asks for separate erection bars.
  const bool seismicFrame = m_nType == KJ_ZHU_LIANG && m_nKangZhen > 0;
  for (int i = 0; i <= n; ++i) {
    LiangSGT_ZhiZuo& z = m_ZhiZuo[i];
    if (seismicFrame) {
      z.nShangMode = 0;
      if (z.nLaTongKind != 2) z.nLaTongKind = 1;
    } else {
      z.nShangMode = z.nLaTongKind = -1;
    }
    // The mode says what is wanted and the state what the bars now are. -1 is the plain layout
    // just about to be built, from which ResetShangZJ works.
    z.nShangState = -1;
    if (i < n) m_Kua[i].nKuaShangState = -1;
    if ((i == 0 && m_bXuanTiaoZuo) || (i == n && m_bXuanTiaoYou))
      z.nZhuTou = 2;
    else if (m_nType != KJ_ZHU_LIANG)
      z.nZhuTou = 0;
  }
  // The add order fixes the first numbering: support bars, top span bars, bottom bars, then side
  // bars. The list must be empty at this point for AppendEdge's ids to be right.
  for (int i = 0; i <= n; ++i) AddZongJinZhiZuo(i);
  for (int i = 0; i < n; ++i) AddZongJinKuaShang(i);
  for (int i = 0; i < n; ++i) AddZongJinKuaXia(i);
  for (int i = 0; i < n; ++i) AddZongJinKuaYao(i);
  // Cantilever end spans get all rows through whatever the beam type, and before the other spans
  // are treated.
  if (m_bXuanTiaoZuo) {
    m_ZhiZuo[0].nShangMode = 0, m_ZhiZuo[0].nLaTongKind = 0;
    ResetShangZJ(0);
  }
  if (m_bXuanTiaoYou) {
    m_ZhiZuo[n - 1].nShangMode = 0, m_ZhiZuo[n - 1].nLaTongKind = 0;
    ResetShangZJ(n - 1);
  }
  for (int i = 0; i < n; ++i) {
    if ((i == 0 && m_bXuanTiaoZuo) || (i == n - 1 && m_bXuanTiaoYou)) continue;
    // The second offset is negative, so the bracket adds both cut-offs: 4300 - (2100 + 2100) =
    // 100, which is not above a limit of 200, and the span runs through.
    if (L(i) - (GetZhiZuoGJLengthYou(i) - GetZhiZuoGJLengthZuo(i + 1)) <= m_fLaTongJuLi) {
      m_ZhiZuo[i].nShangMode = 0, m_ZhiZuo[i].nLaTongKind = 0;
      ResetShangZJ(i);
    }
  }
  // Brings the remaining spans to their mode. Spans joined above have state 0 and are not joined
  // again.
  ResetShangZJ();
  return 1;
}

int CLiangSGT::ResetShangZJ() {
  for (int i = 0; i < Spans(); ++i) ResetShangZJ(i);
  return 1;
}

// Compares the wanted mode and kind with the present state and makes the change. States 0 to 2 are
// through bars, -1 erection bars, and -2 or less laps at mid-span. The cleanup at the end runs
// even when the state already fits.
int CLiangSGT::ResetShangZJ(int i) {
  if (i < 0 || i >= Spans()) return 0;
  const int M = m_ZhiZuo[i].nShangMode, K = m_ZhiZuo[i].nLaTongKind;
  const int S = m_ZhiZuo[i].nShangState;
  if (M == 0 && K == 0) {
    if (S < 0) SetZJLaTongAll(i);
  } else if (M == 0 && (K == 1 || K == 2)) {
    if (S == -1) {
      K == 1 ? SetZJLaTongOne(i) : SetZJLaTongOnePai(i);
    } else if (S != K) {
      // LaTong refuses a span whose state is 0 or more, so the old join or lap is first taken back
      // to -1. State 0 is not taken back by SetZJGouZao, so such a span stays as it is.
      SetZJGouZao(i);
      K == 1 ? SetZJLaTongOne(i) : SetZJLaTongOnePai(i);
    }
  } else if (M == -1) {
    if (S != -1) SetZJGouZao(i);
  } else if (M == -2 && S >= -1) {
    // Spans already lapped have a state below -1 and do not come here, so their bars are not
    // lengthened twice.
    if (S >= 0) SetZJGouZao(i);
    SetZJDaJie(i);
  }
  // The order matters: orphans go first so that the new numbers have no gaps, and the bends come
  // last because they find diameters through the ids.
  DropOrphans(*this);
  ResetZongJinHao();
  ResetZongJinLength();
  return 1;
}

// Lengthens the bars of the support with more steel over span i and returns that support, or -1
// with nothing changed when either first group has no entry. The other support's bars are left in
// the list for LaTong to remove.
int CLiangSGT::JoinOver(int i, int kind) {
  // kind 0 all rows, 2 the first row, 1 the first group.
  CZongJinOneEdge& A = m_ZhiZuo[i].ZJ;
  CZongJinOneEdge& B = m_ZhiZuo[i + 1].ZJ;
  float areaA = A.m_fAs, areaB = B.m_fAs;
  if (kind == 2) areaA = TextArea(A.m_szPaiPJ[0]), areaB = TextArea(B.m_szPaiPJ[0]);
  if (kind == 1) areaA = TextArea(A.m_Pai[0].m_szPJ1), areaB = TextArea(B.m_Pai[0].m_szPJ1);
  // Near ties go to the left support: the right one must be larger by kEps, or simply larger for
  // the first group.
  const bool rightMaster = kind == 1 ? areaB > areaA : areaB >= areaA + kEps;
  const int master = rightMaster ? i + 1 : i;
  CZongJinOneEdge& Mst = rightMaster ? B : A;
  const int rows = kind == 0 ? 3 : 1;
  const int groups = kind == 1 ? 1 : 2;
  const int kA0 = EntryOf(*this, A, 0, 0), kB0 = EntryOf(*this, B, 0, 0);
  if (kA0 < 0 || kB0 < 0) return -1;
  // The joined run of the first group gives the start and index of every
  // joined bar of the master that has no partner at the other support.
  const float leftA0 = GetLeftLen(m_aGangJin[kA0].nId, i);
  // Adds the part left of axis i, the span and the part right of axis i + 1: 2100 + 6000 + 2100 =
  // 10200.
  const float run0 = leftA0 + L(i) + RightEnd(*this, kB0, i + 1);
  const float start0 = m_aGangJin[kA0].fX0;
  const int index0 = m_aGangJin[kA0].nIndex;
  for (int r = 0; r < rows; ++r)
    for (int g = 0; g < groups; ++g) {
      const int km = EntryOf(*this, Mst, r, g);
      if (km < 0) continue;
      const int ka = EntryOf(*this, A, r, g), kb = EntryOf(*this, B, r, g);
      float run = run0, start = start0;
      int index = index0;
      if (ka >= 0 && kb >= 0) {
        // With a partner on both sides the joined bar keeps the outer ends of both, so each row
        // holds its own cut-off points.
        run = GetLeftLen(m_aGangJin[ka].nId, i) + L(i) + RightEnd(*this, kb, i + 1);
        start = m_aGangJin[ka].fX0, index = m_aGangJin[ka].nIndex;
      } else if (kind == 2 && g == 1 && ka < 0) {
        // Only the right support has a second group: it runs from the left
        // end of the left support's first group.
        run = run0;
      } else if (kind == 2 && g == 1 && kb < 0) {
        // Only the left support has one: it runs on over the spans already
        // through and ends where their top bars end.
        int p = i + 1;
        while (p < Spans() && m_ZhiZuo[p].nShangState == 0) ++p;
        // Measured from the bar's own start to the right cut-off of support p.
        m_aGangJin[km].fDx = GetLeftLen(m_aGangJin[km].nId, p) + GetZhiZuoGJLengthYou(p);
        continue;
      }
      LiangSGT_GangJin& e = m_aGangJin[km];
      e.fDx = run;
      // A left master already starts at the correct place; a right master's bar must take over the
      // start and axis of the left one.
      if (rightMaster) e.fX0 = start, e.nIndex = index;
    }
  return master;
}

// Joins the bars of two supports over span i, drops the weaker support's bars, then passes the
// result along neighbouring spans that are already through. Returns 0 if the span is already
// through or a first group is missing.
int CLiangSGT::LaTong(int i, int kind) {
  if (i < 0 || i >= Spans()) return 0;
  if (m_ZhiZuo[i].nShangState >= 0) return 0;
  CZongJinOneEdge& A = m_ZhiZuo[i].ZJ;
  CZongJinOneEdge& B = m_ZhiZuo[i + 1].ZJ;
  // Supports that already share the joined bars need no join.
  bool same = kind == 0 ? A.m_szPJ == B.m_szPJ
                        : (kind == 2 ? A.m_szPaiPJ[0] == B.m_szPaiPJ[0] : A.m_Pai[0].m_szPJ1 == B.m_Pai[0].m_szPJ1);
  for (int r = 0; r < (kind == 0 ? 3 : 1) && same; ++r)
    same = A.m_Pai[r].m_nBianHao1 == B.m_Pai[r].m_nBianHao1 && (kind == 1 || A.m_Pai[r].m_nBianHao2 == B.m_Pai[r].m_nBianHao2);
  // The id test is needed because two supports without bars would also compare equal.
  if (same && A.m_Pai[0].m_nBianHao1 > 0) return 1;
  const int master = JoinOver(i, kind);
  if (master < 0) return 0;
  const int follower = master == i ? i + 1 : i;
  CZongJinOneEdge& F = m_ZhiZuo[follower].ZJ;
  CZongJinOneEdge& Mst = m_ZhiZuo[master].ZJ;
  // Must come before the follower's ids are overwritten, or its old bars could no longer be found.
  RemoveZongJinJM(F, kind == 0 ? 0 : (kind == 2 ? 2 : 1));
  // Set before ModifyJMShangZJ is called, which branches on this state.
  m_ZhiZuo[i].nShangState = kind;
  if (kind == 0) {
    F = Mst;
    RemoveSpanEntries(*this, i);
  }
  // Recorded here because SetZJLaTongOne can also end in a whole-row join; IniZongJinArray keeps
  // this value on the next rebuild.
  if (kind == 2) m_ZhiZuo[i].nLaTongKind = 2;
  if (kind == 2) m_Kua[i].ZJShang.m_Pai[0].m_szPJ1 = Mst.m_Pai[0].m_szPJ1;
  ModifyJMShangZJ(master, follower);
  std::vector<int> reached{i};
  // The change moves away from the master and stops at the first span where ModifyJMShangZJ
  // returns 0, that is, one not in mode 0 or not joined.
  if (follower == i) {
    for (int k = i - 1; k >= 0 && ModifyJMShangZJ(k + 1, k); --k) reached.push_back(k);
  } else {
    for (int k = i + 2; k <= Spans() && ModifyJMShangZJ(k - 1, k); ++k) reached.push_back(k - 1);
  }
  // Once some groups run through, a different group may set the erection lap, so the reached spans
  // are measured again. With all rows through there are no erection bars left.
  if (kind != 0)
    for (int s : reached) ResetGouZaoDaJie(s);
  return 1;
}

int CLiangSGT::SetZJLaTongAll(int i) { return LaTong(i, 0); }

int CLiangSGT::SetZJLaTongOnePai(int i) { return LaTong(i, 2); }

int CLiangSGT::SetZJLaTongOne(int i) {
  if (i < 0 || i >= Spans() || m_ZhiZuo[i].nShangState >= 0) return 0;
  // Each stirrup leg needs a bar: a first group of 2 under 4 legs is not enough, so the whole
  // first row goes through instead.
  if (GroupCount(m_ZhiZuo[i].ZJ.m_Pai[0].m_szPJ1, m_nZongJinJiBie) < m_Kua[i].GJ.m_nZhiShu)
    return SetZJLaTongOnePai(i);
  if (!LaTong(i, 1)) return 0;
  AdjustLappedNeighbours(i);
  return 1;
}

// After a first-group join, lapped spans on both sides may now have enough bars in the first
// group. Their second group is then drawn back from mid-span to its normal cut-off. States 0 and 2
// are passed over, and the walk ends at the first span that does not qualify.
int CLiangSGT::AdjustLappedNeighbours(int i) {
  const int n = Spans();
  auto stops = [&](int p) {
    const LiangSGT_ZhiZuo& z = m_ZhiZuo[p];
    return z.nShangMode != -2 || z.ZJ.m_Pai[0].m_nNum <= m_Kua[p].GJ.m_nZhiShu;
  };
  for (int p = i + 1; p < n; ++p) {
    const int s = m_ZhiZuo[p].nShangState;
    if (s == 0 || s == 2) continue;
    if (stops(p)) break;
    CZongJinOneEdge& e = m_ZhiZuo[p].ZJ;
    const int k1 = EntryOf(*this, e, 0, 0), k2 = EntryOf(*this, e, 0, 1);
    if (k1 < 0 || k2 < 0 || s > -2) continue;
    // Equal right ends mean the second group still reaches the lap with the first, so a bar
    // already drawn back is not shortened again.
    if (std::fabs(RightEnd(*this, k1, p) - RightEnd(*this, k2, p)) < kEps) {
      const float lap = LapLength(*this, p);
      // With the lap centre at 3000, a lap of 1150 and a cut-off of 2100, the bar loses 3575 -
      // 2100 = 1475.
      m_aGangJin[k2].fDx -= (LapCentre(*this, p) + lap / 2) - GetZhiZuoGJLengthYou(p);
      int& st = m_ZhiZuo[p].nShangState;
      // The left support's second group has left the lap, so -6 becomes -3 and -4 becomes -5.
      st = (st == -6 || st == -3) ? -3 : (st == -4 ? -5 : st);
    }
  }
  for (int p = i - 1; p >= 0; --p) {
    const int s = m_ZhiZuo[p].nShangState;
    if (s == 0 || s == 2) continue;
    if (stops(p)) break;
    CZongJinOneEdge& e = m_ZhiZuo[p + 1].ZJ;
    const int k1 = EntryOf(*this, e, 0, 0), k2 = EntryOf(*this, e, 0, 1);
    if (k1 < 0 || k2 < 0 || s > -2) continue;
    if (std::fabs(m_aGangJin[k1].fX0 - m_aGangJin[k2].fX0) < kEps &&
        m_aGangJin[k1].nIndex == m_aGangJin[k2].nIndex) {
      const float lap = LapLength(*this, p);
      // The cut-off offset is negative, so this is the distance from the lap end to the cut-off:
      // -2100 + 200 + 2800 + 575 = 1475. Start and length change by the same amount and the right
      // end stays.
      const float shift = GetZhiZuoGJLengthZuo(p + 1) + Z(p + 1) + Ln(p) / 2 + lap / 2;
      m_aGangJin[k2].fX0 += shift;
      m_aGangJin[k2].fDx -= shift;
      int& st = m_ZhiZuo[p].nShangState;
      // Here the right support's second group leaves the lap: -6 becomes -4 and -3 becomes -5.
      st = (st == -6 || st == -4) ? -4 : (st == -3 ? -5 : st);
    }
  }
  return 1;
}

// Carries the through bars of support iSuc to its neighbour iDes and into the span between, by the
// span's state. A return of 1 lets LaTong go on to the next support; 0 ends the walk.
int CLiangSGT::ModifyJMShangZJ(int iSuc, int iDes) {
  if (std::abs(iSuc - iDes) != 1 || iSuc < 0 || iDes < 0 || iSuc > Spans() || iDes > Spans()) {
    tell_error(0, "CLiangSGT::ModifyJMShangZJ(int iSuc, int iDes)参数错误!");
    return 0;
  }
  // Mode and state of a span are stored at its left support, whichever direction the copy goes.
  const int m = std::min(iSuc, iDes);
  if (m_ZhiZuo[m].nShangMode != 0) return 0;
  CZongJinOneEdge& S = m_ZhiZuo[iSuc].ZJ;
  CZongJinOneEdge& D = m_ZhiZuo[iDes].ZJ;
  LiangSGT_Kua& span = m_Kua[m];
  const float A = GetZhiZuoLaTongMaxAs(iSuc, iDes);
  const int state = m_ZhiZuo[m].nShangState;
  if (state == 0) {
    const bool sucSecond = S.m_Pai[0].m_nBianHao2 > 0, desSecond = D.m_Pai[0].m_nBianHao2 > 0;
    // The source's second group has no partner at iDes, so its bar is given the normal cut-off
    // there before the edge is copied.
    if (sucSecond && !desSecond) {
      const int k = EntryOf(*this, S, 0, 1);
      if (k >= 0) {
        if (iDes > iSuc)
          SetRightEnd(*this, k, iDes, GetZhiZuoGJLengthYou(iDes));
        else
          SetLeftEnd(*this, k, iDes, GetZhiZuoGJLengthZuo(iDes));
      }
    } else if (!sucSecond && desSecond) {
      // Removed while D still holds the id; the copy below would lose it.
      RemoveZongJinHao(D.m_Pai[0].m_nBianHao2);
    }
    // Copies ids as well as texts, so both supports refer to the same list entries.
    D = S;
    bool differ = false;
    for (int r = 0; r < 3; ++r)
      differ = differ || span.ZJShang.m_szPaiPJ[r] != S.m_szPaiPJ[r] ||
               span.ZJShang.m_Pai[r].m_nBianHao1 != S.m_Pai[r].m_nBianHao1 ||
               span.ZJShang.m_Pai[r].m_nBianHao2 != S.m_Pai[r].m_nBianHao2;
    if (differ) {
      RemoveSpanEntries(*this, m);
      span.ZJShang = S;
      if (span.nKuaShangState == -1) span.nKuaShangState = 0;
    }
    return 1;
  }
  if (state == 1) {
    const bool equal = D.m_Pai[0].m_szPJ1 == S.m_Pai[0].m_szPJ1;
    // The destination's old bar goes only if it is a different one; when both already share the
    // id, removing it would delete the through bar itself.
    if (D.m_Pai[0].m_nBianHao1 != S.m_Pai[0].m_nBianHao1 && D.m_Pai[0].m_nBianHao1 > 0) RemoveZongJinHao(D.m_Pai[0].m_nBianHao1);
    D.m_Pai[0].m_szPJ1 = S.m_Pai[0].m_szPJ1;
    D.m_Pai[0].m_nBianHao1 = S.m_Pai[0].m_nBianHao1;
    D.Reset(1);
    // 0 when the group's text did not change, 2 when the carried group alone reaches the area A, 1
    // when it falls short.
    const int flag = equal ? 0 : (TextArea(S.m_Pai[0].m_szPJ1) + kEps >= A ? 2 : 1);
    AfterModifyZJ(iDes, 1, 0, flag, A);
    CarryIntoSpan(*this, m, S, 1);
    if (span.ZJShang.m_Pai[0].m_szPJ1 != S.m_Pai[0].m_szPJ1) {
      span.ZJShang.m_Pai[0].m_szPJ1 = S.m_Pai[0].m_szPJ1;
      span.ZJShang.Reset(1);
      if (span.nKuaShangState == -1) span.nKuaShangState = 1;
      AfterModifyZJ(m, 1, 1, 1, A);
    }
    return 1;
  }
  if (state == 2) {
    for (int g = 0; g < 2; ++g) {
      int& dRef = *RefSlot(D.m_Pai[0], g);
      const int sRef = *RefSlot(S.m_Pai[0], g);
      if (dRef > 0 && dRef != sRef) RemoveZongJinHao(dRef);
      dRef = sRef;
      GroupText(D.m_Pai[0], g) = GroupText(S.m_Pai[0], g);
    }
    D.Reset(1);
    int c1 = 0, d1 = 0, g1 = 0, c2 = 0, d2 = 0, g2 = 0;
    ReadGroup(S.m_Pai[0].m_szPJ1, m_nZongJinJiBie, c1, d1, g1);
    ReadGroup(S.m_Pai[0].m_szPJ2, m_nZongJinJiBie, c2, d2, g2);
    // 2 when the carried row reaches A, otherwise 1 if both groups have an odd count, such as 3
    // and 1, and 0 in the remaining cases.
    const int flag = TextArea(S.m_szPaiPJ[0]) + kEps >= A ? 2 : ((c1 % 2 == 1 && c2 % 2 == 1) ? 1 : 0);
    AfterModifyZJ(iDes, 2, 0, flag, A);
    CarryIntoSpan(*this, m, S, 2);
    if (span.ZJShang.m_szPaiPJ[0] != S.m_szPaiPJ[0]) {
      span.ZJShang.m_Pai[0].m_szPJ1 = S.m_Pai[0].m_szPJ1;
      span.ZJShang.m_Pai[0].m_szPJ2 = S.m_Pai[0].m_szPJ2;
      span.ZJShang.Reset(1);
      if (span.nKuaShangState == -1) span.nKuaShangState = 2;
      AfterModifyZJ(m, 2, 1, 1, A);
    }
    return 1;
  }
  return 0;
}

// Extends the first-row bars of both supports past mid-span so that they overlap by one lap. A
// span already lapped returns 0; one that is through keeps its bars and gets just the spacing
// step.
int CLiangSGT::SetZJDaJie(int i) {
  if (i < 0 || i >= Spans()) return 0;
  int& S = m_ZhiZuo[i].nShangState;
  if (S < -1) return 0;
  CZongJinOneEdge& A = m_ZhiZuo[i].ZJ;
  CZongJinOneEdge& B = m_ZhiZuo[i + 1].ZJ;
  if (S == -1) {
    const int a1 = EntryOf(*this, A, 0, 0), b1 = EntryOf(*this, B, 0, 0);
    // A support without bars in its first row has nothing to lap with.
    if (a1 < 0 || b1 < 0) return 0;
    const int legs = m_Kua[i].GJ.m_nZhiShu;
    const float lap = LapLength(*this, i);
    const float centre = LapCentre(*this, i);
    // The second group joins the lap only when the first has fewer bars than the stirrup has legs.
    const bool leftTwo = m_aGangJin[a1].nNum < legs && EntryOf(*this, A, 0, 1) >= 0;
    const bool rightTwo = m_aGangJin[b1].nNum < legs && EntryOf(*this, B, 0, 1) >= 0;
    for (int g = 0; g < (leftTwo ? 2 : 1); ++g) SetRightEnd(*this, EntryOf(*this, A, 0, g), i, centre + lap / 2);
    // Measured from axis i + 1. With Z(i + 1) 200, Ln 5600 and lap 1150 this is -3575, or 2425
    // from axis i when L is 6000; the left bars end at 3575, so the overlap is 1150.
    const float start = -(Z(i + 1) + Ln(i) / 2 + lap / 2);
    for (int g = 0; g < (rightTwo ? 2 : 1); ++g) SetLeftEnd(*this, EntryOf(*this, B, 0, g), i + 1, start);
    CZongJinOneEdge& sp = m_Kua[i].ZJShang;
    const int groups = (leftTwo || rightTwo) ? 2 : 1;
    for (int g = 0; g < groups; ++g) {
      int& ref = *RefSlot(sp.m_Pai[0], g);
      // The span's own erection bar is dropped before its slot is redirected to the left support's
      // bar.
      if (ref > 0) RemoveZongJinHao(ref);
      ref = *RefSlot(A.m_Pai[0], g);
      GroupText(sp.m_Pai[0], g) = GroupText(A.m_Pai[0], g);
    }
    sp.Reset(1);
    ResetGouZaoDaJie(i);
    // The state records which second groups were lapped: -6 both, -4 left only, -3 right only, -5
    // neither. SetZJGouZao needs this to know what to draw back.
    S = leftTwo ? (rightTwo ? -6 : -4) : (rightTwo ? -3 : -5);
    m_Kua[i].nKuaShangState = (!leftTwo && !rightTwo) ? 1 : 2;
  }
  SetLapSpacing(i);
  return 1;
}

int CLiangSGT::SetLapSpacing(int i) {
  const int s = GetDaJieDistJiaMiQu(i, 1);
  LiangSGT_Kua& k = m_Kua[i];
  // A span that is not lapped has no lap spacing: its own stays.
  if (s <= 0) return 0;
  // A span whose fDongKouB is larger than the lap spacing and whose own spacing is already tighter
  // keeps it: 50 stays when s is 100 and fDongKouB 500.
  if (k.fDongKouB > static_cast<float>(s) && k.nJiaMiJianJu < s) return 1;
  k.nJiaMiJianJu = s;
  return 1;
}

// Like SetZJDaJie but for all rows and groups, recorded as state -2. Each side is handled alone,
// so a group written at one support only is still extended.
int CLiangSGT::SetZJDaJieAll(int i) {
  if (i < 0 || i >= Spans()) return 0;
  int& S = m_ZhiZuo[i].nShangState;
  if (S < -1) return 0;
  if (S == -1) {
    CZongJinOneEdge& A = m_ZhiZuo[i].ZJ;
    CZongJinOneEdge& B = m_ZhiZuo[i + 1].ZJ;
    if (EntryOf(*this, A, 0, 0) < 0 || EntryOf(*this, B, 0, 0) < 0) return 0;
    const float lap = LapLength(*this, i);
    const float centre = LapCentre(*this, i);
    for (int r = 0; r < 3; ++r)
      for (int g = 0; g < 2; ++g) {
        const int ka = EntryOf(*this, A, r, g), kb = EntryOf(*this, B, r, g);
        if (ka >= 0) SetRightEnd(*this, ka, i, centre + lap / 2);
        if (kb >= 0) SetLeftEnd(*this, kb, i + 1, -(Z(i + 1) + Ln(i) / 2 + lap / 2));
      }
    // The span's erection bars go first; afterwards its rows refer to the left support's entries.
    RemoveSpanEntries(*this, i);
    m_Kua[i].ZJShang = A;
    S = -2;
    m_Kua[i].nKuaShangState = 0;
  }
  SetLapSpacing(i);
  return 1;
}

// Undoes a lap or a partial join: support bars end at their cut-offs again and the span gets its
// own erection bars. State 0 is kept, with just the erection lengths refreshed.
int CLiangSGT::SetZJGouZao(int i) {
  if (i < 0 || i >= Spans()) return 0;
  int& S = m_ZhiZuo[i].nShangState;
  if (S == -1) return 0;
  CZongJinOneEdge& A = m_ZhiZuo[i].ZJ;
  CZongJinOneEdge& B = m_ZhiZuo[i + 1].ZJ;
  CZongJinOneEdge& sp = m_Kua[i].ZJShang;
  if (S >= 0 && S <= 2 && EntryOf(*this, A, 0, 0) < 0) return 0;
  if (S <= -2) {
    const int rows = S == -2 ? 3 : 1;
    const bool leftSecond = S == -2 || S == -4 || S == -6;
    const bool rightSecond = S == -2 || S == -3 || S == -6;
    for (int r = 0; r < rows; ++r)
      for (int g = 0; g < 2; ++g) {
        const int ka = (g == 0 || leftSecond) ? EntryOf(*this, A, r, g) : -1;
        // Shortens only bars that reach past the cut-off, so one that already ends earlier is not
        // lengthened.
        if (ka >= 0 && RightEnd(*this, ka, i) > GetZhiZuoGJLengthYou(i)) SetRightEnd(*this, ka, i, GetZhiZuoGJLengthYou(i));
        const int kb = (g == 0 || rightSecond) ? EntryOf(*this, B, r, g) : -1;
        if (kb >= 0) SetLeftEnd(*this, kb, i + 1, GetZhiZuoGJLengthZuo(i + 1));
      }
    if (S == -2)
      for (int r = 1; r < 3; ++r) sp.m_Pai[r].m_nBianHao1 = sp.m_Pai[r].m_nBianHao2 = 0;
    // These ids belong to the support's bars, so they are cleared without removing the entries.
    sp.m_Pai[0].m_nBianHao1 = sp.m_Pai[0].m_nBianHao2 = 0;
    if (!sp.m_Pai[0].m_szPJ1.IsEmpty()) {
      LiangSGT_GangJin g = ErectionEntry(*this, i, sp.m_Pai[0].m_szPJ1);
      m_aGangJin.Add(g);
      sp.m_Pai[0].m_nBianHao1 = g.nId;
    }
    // In states -3 and -5 the left second group was not in the lap, so the span needs an erection
    // bar for it.
    if (!sp.m_Pai[0].m_szPJ2.IsEmpty() && (S == -3 || S == -5)) {
      LiangSGT_GangJin g = ErectionEntry(*this, i, sp.m_Pai[0].m_szPJ2);
      m_aGangJin.Add(g);
      sp.m_Pai[0].m_nBianHao2 = g.nId;
    }
  } else if (S == 1 || S == 2) {
    for (int g = 0; g < (S == 2 ? 2 : 1); ++g) {
      const int k = EntryOf(*this, A, 0, g);
      if (k < 0) continue;
      const int oldId = m_aGangJin[k].nId;
      // Taken before the bar is shortened below, as is the copy that becomes the right part. A bar
      // of 10200 starting 2100 before axis i, with L 6000, ends 2100 past axis i + 1.
      const float oldRight = RightEnd(*this, k, i + 1);
      LiangSGT_GangJin right = m_aGangJin[k];
      SetRightEnd(*this, k, i, GetZhiZuoGJLengthYou(i));
      // The span's erection part.
      LiangSGT_GangJin mid = ErectionEntry(*this, i, GroupText(A.m_Pai[0], g));
      mid.nD = right.nD, mid.nNum = right.nNum, mid.nJiBie = right.nJiBie;
      // Added before the right part gets its id, so that NextId does not give both the same
      // number.
      m_aGangJin.Add(mid);
      *RefSlot(sp.m_Pai[0], g) = mid.nId;
      // Support i+1's part, on to the bar's old right end.
      right.nId = NextId(*this);
      right.nIndex = i + 1;
      right.fX0 = GetZhiZuoGJLengthZuo(i + 1);
      right.fDx = oldRight - right.fX0;
      right.nWeiZhi = 0;
      m_aGangJin.Add(right);
      // Supports to the right that still share the old bar must now refer to the right part, while
      // those to the left keep the old id. The walk stops at the first span whose bars are not
      // through.
      for (int p = i + 1; p <= Spans(); ++p) {
        int& ref = *RefSlot(m_ZhiZuo[p].ZJ.m_Pai[0], g);
        if (ref == oldId) ref = right.nId;
        if (p == Spans()) break;
        const int st = m_ZhiZuo[p].nShangState;
        if (st < 0) break;
        for (int r = 0; r < 3; ++r)
          for (int gg = 0; gg < 2; ++gg) {
            int& sref = *RefSlot(m_Kua[p].ZJShang.m_Pai[r], gg);
            if (sref == oldId) sref = right.nId;
          }
      }
    }
  }
  if (S != 0) {
    S = -1;
    m_Kua[i].nKuaShangState = -1;
  }
  // Runs after the state is back at -1, because the choice of erection diameter depends on it.
  ResetGouZaoDaJie(i);
  return 1;
}

// Gives all erection entries of the span the same start and length. Bends are not updated here, so
// ResetZongJinLength has to follow.
int CLiangSGT::ResetGouZaoDaJie(int i) {
  if (i < 0 || i >= Spans()) return 0;
  const float start = GetKuaShangGJLengthZuo(i);
  const float length = GetKuaShangGJLength(i);
  for (int k = 0; k < m_aGangJin.GetSize(); ++k) {
    LiangSGT_GangJin& g = m_aGangJin[k];
    if (g.nWeiZhi == 1 && g.nShangXia == 0 && g.nIndex == i) {
      g.fX0 = start;
      g.fDx = length;
    }
  }
  return 1;
}
