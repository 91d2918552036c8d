// Bar marks of a beam construction drawing: equal bars share a mark, marks
// run without gaps, stirrups and tie bars follow; counts, quantities and the
// check of the drawn bars.
#include <algorithm>
#include <cmath>

#include "calcore/LiangSGT.h"
#include "codebook/gangjin.h"
#include "liangsgt_util.h"

using namespace liangsgt;

namespace {

// The designation is what the engineer sees: a record whose numbers were
// never brought up to it still holds its starting diameter.
int StirrupD(const CGuJin& g) {
  // Unreadable text cannot be parsed, so the stored diameter is the only value left. Otherwise a
  // copy is reset, which leaves the beam's own record unchanged.
  if (!StirrupReadable(g.m_szPJ)) return g.m_nGuD;
  CGuJin t = g;
  t.Reset();
  return t.m_nGuD;
}

int StirrupS(const CGuJin& g) {
  if (!StirrupReadable(g.m_szPJ)) return g.m_nJianJu;
  CGuJin t = g;
  t.Reset();
  return t.m_nJianJu;
}

// Rounds up with a small tolerance: 8.5 gives 9 and 8.0 stays 8, but an excess below about 0.01 is
// dropped, so float noise does not add a stirrup.
int Ceil(float v) { return static_cast<int>(v + 0.99f); }

}  // namespace

// Puts every bar record back on its own nId, so that merging starts from unshared marks, and keeps
// the row marks found on entry in m_nExt1 and m_nExt2.
int CLiangSGT::IniGuiBingBianHao() {
  for (int k = 0; k < m_aGangJin.GetSize(); ++k) m_aGangJin[k].nHao = m_aGangJin[k].nId;
  auto backup = [](CZongJinOneEdge& e) {
    for (int r = 0; r < 3; ++r) e.m_Pai[r].m_nExt1 = e.m_Pai[r].m_nBianHao1, e.m_Pai[r].m_nExt2 = e.m_Pai[r].m_nBianHao2;
  };
  // There is one support more than there are spans, so the last pass has a support but no span to
  // back up.
  for (int i = 0; i <= Spans(); ++i) {
    backup(m_ZhiZuo[i].ZJ);
    if (i < Spans()) backup(m_Kua[i].ZJShang), backup(m_Kua[i].ZJXia);
  }
  return 1;
}

// Works in three steps: merge equal bars onto the earliest mark, close the gaps this leaves, then
// number stirrups and tie bars. The last step starts from the highest longitudinal mark, so it has
// to follow the other two.
int CLiangSGT::GJBianHaoGuiBing() {
  IniGuiBingBianHao();
  const int count = m_aGangJin.GetSize();
  for (int p = 0; p < count; ++p)
    for (int q = p + 1; q < count; ++q) {
      LiangSGT_GangJin& a = m_aGangJin[p];
      LiangSGT_GangJin& b = m_aGangJin[q];
      if (a.nHao != b.nHao && a.IsSame(b)) {
        // The section rows must be told while b.nHao still holds the old mark; after the
        // assignment below, the old value is gone.
        ResetZongJinHaoJM(b.nHao, a.nHao);
        b.nHao = a.nHao;
      }
    }
  // next is the highest mark confirmed so far. With marks 1, 1, 3, 4 the third record shows a gap
  // of 1, so 3 becomes 2 and 4 becomes 3; the fourth record then finds 3 directly after 2 and only
  // moves next on.
  int next = 1;
  for (int p = 0; p < count; ++p) {
    const int mark = m_aGangJin[p].nHao;
    if (next + 1 < mark) {
      const int gap = mark - next - 1;
      // Zeroed for each gap and shared by all calls that close it. Several records can carry one
      // mark, so the same old mark may be passed more than once within a gap.
      int done[kMaxZhiZuo][4][3][2] = {};
      for (int k = p; k < count; ++k) {
        LiangSGT_GangJin& g = m_aGangJin[k];
        // Marks up to next are already settled. A later record merged onto one of them must keep
        // it, so only higher marks move down.
        if (g.nHao > next) {
          ResetZongJinHaoJM(g.nHao, g.nHao - gap, done);
          g.nHao -= gap;
        }
      }
      next = next + 1;
    } else if (next < mark) {
      next = mark;
    }
  }
  return SetGuJinHao();
}

// Numbers stirrups from the highest longitudinal mark on, then tie bars from the highest stirrup
// mark on, and stores the last mark of each range. With longitudinal marks to 6, two stirrup
// shapes and one tie, the three maxima are 6, 8 and 9. GetGJAll relies on these ranges being
// contiguous.
int CLiangSGT::SetGuJinHao() {
  const int n = Spans();
  int top = 1;
  for (int k = 0; k < m_aGangJin.GetSize(); ++k) top = std::max(top, m_aGangJin[k].nHao);
  m_nZongJinHaoMax = top;
  int next = top + 1;
  // An end span with a cantilever whose second depth differs from H by more than 1 has stirrups of
  // varying height. It gets a mark of its own and lends it to no other span.
  auto tapered = [&](int s) {
    return (s == 0 && m_bXuanTiaoZuo && std::fabs(m_fXuanTiaoHZuo - H(0)) > 1) ||
           (s == n - 1 && m_bXuanTiaoYou && std::fabs(m_fXuanTiaoHYou - H(n - 1)) > 1);
  };
  for (int i = 0; i < n; ++i) {
    CGuJin& gi = m_Kua[i].GJ;
    int mark = 0;
    if (!(i == n - 1 && tapered(i)))
      for (int j = 0; j < i && !mark; ++j) {
        const CGuJin& gj = m_Kua[j].GJ;
        if (j == 0 && tapered(0)) continue;
        // Spacing is not compared, since it changes the number of stirrups and not the single bar.
        // Only earlier spans are searched, because their marks are already set in this pass.
        if (StirrupD(gj) == StirrupD(gi) && gj.m_nZhiShu == gi.m_nZhiShu && H(j) == H(i) &&
            m_Kua[j].fB == m_Kua[i].fB)
          mark = gj.m_nBianHao;
      }
    gi.m_nBianHao = mark ? mark : next++;
  }
  m_nGuJinHaoMax = next - 1;
  for (int i = 0; i < n; ++i) {
    CYaoJin& yi = m_Kua[i].YJ;
    // A span without tie bar text takes no mark. If no span has any, m_nLaJinHaoMax ends equal to
    // m_nGuJinHaoMax and the tie range is empty.
    if (yi.m_szPJ.IsEmpty()) continue;
    int mark = 0;
    // Ties take the diameter of their span's stirrup, so that and the width decide whether two
    // spans share a mark; depth plays no part.
    for (int j = 0; j < i && !mark; ++j)
      if (!m_Kua[j].YJ.m_szPJ.IsEmpty() && StirrupD(m_Kua[j].GJ) == StirrupD(m_Kua[i].GJ) &&
          m_Kua[j].fB == m_Kua[i].fB)
        mark = m_Kua[j].YJ.m_nLaJinBianHao;
    yi.m_nLaJinBianHao = mark ? mark : next++;
  }
  m_nLaJinHaoMax = next - 1;
  return m_nLaJinHaoMax;
}

// With nDir 1 it saves the beam and moves all marks so that the first is m_nGangJinHao; with any
// other value it puts the saved marks back. The calls belong in pairs: a second shift without a
// restore would add the offset again and overwrite save with shifted marks. The three stored
// maxima are not moved, so they go on counting from 1.
int CLiangSGT::SetGangJinStartHao(CLiangSGT& save, int nDir) {
  const int n = Spans();
  if (nDir == 1) {
    // Corrected before the copy is taken, so save holds a valid start number too.
    if (m_nGangJinHao <= 0) m_nGangJinHao = 1;
    save = *this;
    const int off = m_nGangJinHao - 1;
    // Zero means no mark and must stay zero. With a start of 10 the offset is 9, and mark 3
    // becomes 12.
    auto shift = [off](int& v) {
      if (v > 0) v += off;
    };
    for (int k = 0; k < m_aGangJin.GetSize(); ++k) m_aGangJin[k].nHao += off;
    for (int i = 0; i <= n; ++i) {
      for (int r = 0; r < 3; ++r) shift(m_ZhiZuo[i].ZJ.m_Pai[r].m_nBianHao1), shift(m_ZhiZuo[i].ZJ.m_Pai[r].m_nBianHao2);
      if (i == n) break;
      LiangSGT_Kua& k = m_Kua[i];
      for (int r = 0; r < 3; ++r) {
        shift(k.ZJShang.m_Pai[r].m_nBianHao1), shift(k.ZJShang.m_Pai[r].m_nBianHao2);
        shift(k.ZJXia.m_Pai[r].m_nBianHao1), shift(k.ZJXia.m_Pai[r].m_nBianHao2);
      }
      shift(k.YJ.m_nBianHao), shift(k.GJ.m_nBianHao), shift(k.YJ.m_nLaJinBianHao);
    }
    return 1;
  }
  for (int k = 0; k < m_aGangJin.GetSize() && k < save.m_aGangJin.GetSize(); ++k)
    m_aGangJin[k].nHao = save.m_aGangJin[k].nHao;
  // Only marks still above zero are restored, so one cleared in the meantime stays cleared.
  auto back = [](int& v, int s) {
    if (v > 0) v = s;
  };
  for (int i = 0; i <= n; ++i) {
    for (int r = 0; r < 3; ++r) {
      back(m_ZhiZuo[i].ZJ.m_Pai[r].m_nBianHao1, save.m_ZhiZuo[i].ZJ.m_Pai[r].m_nBianHao1);
      back(m_ZhiZuo[i].ZJ.m_Pai[r].m_nBianHao2, save.m_ZhiZuo[i].ZJ.m_Pai[r].m_nBianHao2);
    }
    if (i == n) break;
    LiangSGT_Kua& k = m_Kua[i];
    const LiangSGT_Kua& s = save.m_Kua[i];
    for (int r = 0; r < 3; ++r) {
      back(k.ZJShang.m_Pai[r].m_nBianHao1, s.ZJShang.m_Pai[r].m_nBianHao1);
      back(k.ZJShang.m_Pai[r].m_nBianHao2, s.ZJShang.m_Pai[r].m_nBianHao2);
      back(k.ZJXia.m_Pai[r].m_nBianHao1, s.ZJXia.m_Pai[r].m_nBianHao1);
      back(k.ZJXia.m_Pai[r].m_nBianHao2, s.ZJXia.m_Pai[r].m_nBianHao2);
    }
    back(k.YJ.m_nBianHao, s.YJ.m_nBianHao);
    back(k.GJ.m_nBianHao, s.GJ.m_nBianHao);
    back(k.YJ.m_nLaJinBianHao, s.YJ.m_nLaJinBianHao);
  }
  return 1;
}

// After merging, several records can carry one mark, so their bar numbers are added up. An unknown
// mark gives 0.
int CLiangSGT::GetZongJinNum(int nHao) const {
  int sum = 0;
  for (int k = 0; k < m_aGangJin.GetSize(); ++k)
    if (m_aGangJin[k].nHao == nHao) sum += m_aGangJin[k].nNum;
  return sum;
}

float CLiangSGT::GetGuJinJiaMiQuLen(int i) {
  if (m_nKangZhen == 0 || i < 0 || i >= Spans()) return 0;
  // With H 600 and grade 2 this is 900; with H 300 it is 450, which the minimum below raises to
  // 500.
  const float q = H(i) * (m_nKangZhen == 1 ? 2.0f : 1.5f);
  return GetNumEnd50(std::max(q, 500.0f));
}

// The end zones of a seismic frame beam may not space their stirrups wider
// than hb/4, 6 d (grade one) or 8 d of the thinnest longitudinal bar at the
// span's ends, and 100 (grades one and two) or 150: a wider spacing given is
// drawn and counted at that limit (down to 5 mm), and the drawing says so.
int CLiangSGT::GetJiaMiJianJu(int i) {
  if (i < 0 || i >= Spans()) return 0;
  const int sJ = m_Kua[i].nJiaMiJianJu;
  // Only seismic frame beams with a positive spacing are limited; all others get back the value as
  // given.
  if (m_nKangZhen <= 0 || m_nType != KJ_ZHU_LIANG || sJ <= 0) return sJ;
  int dMin = 0;
  auto take = [&](const CZongJinOneEdge& e) {
    for (int r = 0; r < 3; ++r)
      for (const CString* text : {&e.m_Pai[r].m_szPJ1, &e.m_Pai[r].m_szPJ2}) {
        CGangJin g;
        if (text->IsEmpty() || g.FromString(*text) != 1 || g.m_nKind != 0) continue;
        for (int d : {g.m_nDiameter1, g.m_nDiameter2})
          if (d > 0 && (dMin == 0 || d < dMin)) dMin = d;
      }
  };
  take(m_ZhiZuo[i].ZJ);
  take(m_ZhiZuo[i + 1].ZJ);
  take(m_Kua[i].ZJXia);
  float limit = std::min(H(i) / 4, m_nKangZhen <= 2 ? 100.0f : 150.0f);
  // dMin stays 0 when no bar text could be read, and the bar diameter then sets no limit.
  if (dMin > 0) limit = std::min(limit, static_cast<float>((m_nKangZhen == 1 ? 6 : 8) * dMin));
  // The small addition keeps a limit a hair under a whole number from losing 5 mm. A thinnest bar
  // of 12 at grade 2 gives 96, which is cut to 95.
  const int cap = static_cast<int>(limit + 0.001f) / 5 * 5;
  if (cap <= 0 || sJ <= cap) return sJ;
  CString msg;
  msg.Format("第%d跨梁端箍筋加密区间距%d超过抗震构造限值,按%d绘图!\n", i + 1, sJ, cap);
  // Counting and checking both call this method, so the message is added only if m_strMsg does not
  // hold it yet.
  if (m_strMsg.Find(msg) < 0) m_strMsg += msg;
  return cap;
}

// Gives the stirrup spacing within a lap. Without a lap it is 0, and with m_nDaJieFangShi 1 the
// span's normal spacing stays. Otherwise the thinnest bar read decides: 5 d up to 100 when bLa is
// 1, else 10 d up to 200.
int CLiangSGT::GetDaJieDistJiaMiQu(int i, int bLa) {
  if (i < 0 || i >= Spans()) return 0;
  const int state = m_ZhiZuo[i].nShangState;
  if (state >= -1) return 0;
  if (m_nDaJieFangShi == 1) return StirrupS(m_Kua[i].GJ);
  int d = 0;
  auto take = [&](const CString& text) {
    int c = 0, dd = 0, g = 0;
    if (ReadGroup(text, m_nZongJinJiBie, c, dd, g) && (d == 0 || dd < d)) d = dd;
  };
  const CZongJinPai& a = m_ZhiZuo[i].ZJ.m_Pai[0];
  const CZongJinPai& b = m_ZhiZuo[i + 1].ZJ.m_Pai[0];
  take(a.m_szPJ1);
  if (state == -4 || state == -6) take(a.m_szPJ2);
  take(b.m_szPJ1);
  if (state == -3 || state == -6) take(b.m_szPJ2);
  int s = (bLa == 1 ? 5 : 10) * d;
  if (bLa == 1 && s >= 101) s = 100;
  if (bLa != 1 && s >= 201) s = 200;
  // Rounded down to whole tens, so the limit is never exceeded: a bar of 25 gives 125, capped to
  // 100, and one of 19 gives 95, cut to 90.
  return s / 10 * 10;
}

// Adds up the stirrups of all spans with this mark and notes each span's count in aCount, if
// given. Only entries that are 0 are written, so the caller must clear the array first.
// GetLaJinNum needs these counts afterwards.
int CLiangSGT::GetGuJinNum(int nHao, int aCount[]) {
  int total = 0;
  for (int i = 0; i < Spans(); ++i) {
    LiangSGT_Kua& k = m_Kua[i];
    if (k.GJ.m_nBianHao != nHao) continue;
    const float Ln = k.fL0;
    const int s = StirrupS(k.GJ);
    const int sJ = GetJiaMiJianJu(i);
    const float B = k.fDongKouB, X = k.fDongKouX;
    // Spacings of 0 give no count: no stirrups are made up.
    if (s <= 0 || sJ <= 0) continue;
    const float fs = static_cast<float>(s), fsJ = static_cast<float>(sJ);
    const bool lapped = m_ZhiZuo[i].nShangState < -1 && m_nDaJieFangShi != 1;
    float lap = 0;
    if (lapped) {
      int c1 = 0, d1 = 0, g1 = 0, c2 = 0, d2 = 0, g2 = 0;
      ReadGroup(m_ZhiZuo[i].ZJ.m_Pai[0].m_szPJ1, m_nZongJinJiBie, c1, d1, g1);
      ReadGroup(m_ZhiZuo[i + 1].ZJ.m_Pai[0].m_szPJ1, m_nZongJinJiBie, c2, d2, g2);
      // The thicker of the two first groups sets the lap length, together with its own grade.
      const int d = d2 > d1 ? d2 : d1;
      lap = DaJieValid(GetGJDaJieLength(0, d, d2 > d1 ? g2 : g1, m_nHunNingTu, 1), i);
    }
    int count = 0;
    if (m_nKangZhen > 0) {
      const float Q = GetGuJinJiaMiQuLen(i);
      // The first stirrup stands 50 from the support. With clear span 6000, end zones of 900 and
      // spacings 100 and 200, this gives 2 * 9 + 2 = 20, and the middle adds 4200 / 200 = 21, in
      // total 41.
      count = 2 * Ceil((Q - 50) / fsJ) + 2;
      if (!lapped) {
        count += static_cast<int>((Ln - 2 * Q) / fs);
      } else {
        // A tied lap at mid-span is densified too, as the elevation draws
        // it: its own stirrups, and those of the two stretches between it
        // and the end zones.
        const float a = (Ln - 2 * Q - lap) / 2;
        // With a lap of 800 in that span, a is 1700: the lap has 9 stirrups and each stretch 8,
        // since its ends are already counted, so the total is 45. If a is not positive, the dense
        // zones meet and the count for the whole span at the close spacing replaces the sum.
        if (a > 0)
          count += Ceil(lap / fsJ) + 1 + 2 * std::max(Ceil(a / fs) - 1, 0);
        else
          count = Ceil((Ln - 100) / fsJ) + 1;
      }
    } else if (!lapped) {
      // A zone no longer than one close spacing is ignored, and the whole span gets the normal
      // spacing.
      if (fsJ >= B) {
        count = Ceil((Ln - 100) / fs) + 1;
      } else {
        // Z is held within the span less 50 at each end, so the remaining length cannot turn
        // negative.
        const float Z = std::min(B, Ln - 100);
        count = Ceil((Ln - Z - 100) / fs) + static_cast<int>(Z / fsJ) + 1;
      }
    } else {
      if (fsJ >= B) {
        count = Ceil(lap / fsJ) + 1 + 2 * Ceil(((Ln - lap) / 2 - 50) / fs);
      } else {
        // The dense stretch runs from the earlier start to the later end of the zone at X and the
        // lap at mid-span. For Ln 6000, X 1000, B 800 and a lap of 1000 it goes from 1000 to 3500,
        // so D is 2500. An end margin no longer than one normal spacing is densified as well, up
        // to 50 from the support.
        const float a0 = std::min(X, Ln / 2 - lap / 2);
        const float a1 = std::max(X + B, Ln / 2 + lap / 2);
        const float D = (fs >= a0 ? Ln - 50 : Ln - a0) - (fs >= Ln - a1 ? 50 : Ln - a1);
        count = Ceil(D / fsJ) + 1 + Ceil((Ln - D - 100) / fs);
      }
    }
    total += count;
    if (aCount && aCount[i] == 0) aCount[i] = count;
  }
  return total;
}

int CLiangSGT::GetLaJinNum(int nHao, int aCount[]) const {
  int total = 0;
  for (int i = 0; i < Spans(); ++i) {
    const CYaoJin& y = m_Kua[i].YJ;
    if (y.m_nLaJinBianHao != nHao || y.m_szPJ.IsEmpty()) continue;
    // One tie goes to every second stirrup, rounded up, in each of m_nNum rows: 41 stirrups and 2
    // rows give 42. Without aCount the result is 0.
    total += (aCount ? (aCount[i] + 1) / 2 : 0) * y.m_nNum;
  }
  return total;
}

int CLiangSGT::GetGuJinD(int nHao) const {
  for (int i = 0; i < Spans(); ++i)
    if (m_Kua[i].GJ.m_nBianHao == nHao) return StirrupD(m_Kua[i].GJ);
  return 0;
}

int CLiangSGT::GetLaJinD(int nHao) const {
  for (int i = 0; i < Spans(); ++i) {
    const CYaoJin& y = m_Kua[i].YJ;
    if (y.m_nNum > 0 && y.m_nLaJinBianHao == nHao && !y.m_szPJ.IsEmpty()) return StirrupD(m_Kua[i].GJ);
  }
  return 0;
}

// Finds the support a bar reaches, counting on from its start index. An invalid k returns 0, which
// is also a valid support index, so the caller has to check k itself.
int CLiangSGT::GetZongJinEnd_id(int k) {
  const int n = Spans();
  if (k < 0 || k >= m_aGangJin.GetSize()) return 0;
  const LiangSGT_GangJin& g = m_aGangJin[k];
  const int j = g.nIndex;
  if (j >= n) return j;
  const float e = g.fDx - GetLeftLen(g.nId, j);
  float axis = 0;
  for (int m = j + 1; m <= n; ++m) {
    axis += L(m - 1);
    // With L 6000 for each span, Z 200 and e 7000, m = 1 gives 5800 and goes on, while m = 2 gives
    // 11800 and returns 1.
    if (axis - Z(m) > e) return m - 1;
  }
  return n;
}

// Sums the weights by grade and diameter, then derives the length from each sum. Marks are looked
// up from m_nGangJinHao on, so they must already be shifted to that start. aWeight is indexed from
// 1 whatever the start, and needs m_nLaJinHaoMax + 1 entries.
int CLiangSGT::GetGJAll(CArray<sGJ_All, const sGJ_All&>& aAll, float aWeight[]) {
  aAll.RemoveAll();
  if (m_aGangJin.GetSize() == 0 || !aWeight) return 0;
  const int b = m_nGangJinHao;
  auto add = [&](int grade, int d, float w) {
    // A mark for which no diameter was found adds no row, which also keeps the division below away
    // from zero.
    if (d <= 0) return;
    for (int k = 0; k < aAll.GetSize(); ++k)
      if (aAll[k].nJiBie == grade && aAll[k].nD == d) {
        aAll[k].fWeight += w;
        return;
      }
    aAll.Add(sGJ_All{grade, d, 0, w});
  };
  for (int mark = b; mark <= b + m_nZongJinHaoMax - 1; ++mark) {
    const int k = GetZongJinIndexGB(mark, -1);
    if (k >= 0) add(m_aGangJin[k].nJiBie, m_aGangJin[k].nD, aWeight[mark - b + 1]);
  }
  for (int mark = b + m_nZongJinHaoMax; mark <= b + m_nGuJinHaoMax - 1; ++mark)
    add(m_nGuJinJiBie, GetGuJinD(mark), aWeight[mark - b + 1]);
  for (int mark = b + m_nGuJinHaoMax; mark <= b + m_nLaJinHaoMax - 1; ++mark)
    add(m_nGuJinJiBie, GetLaJinD(mark), aWeight[mark - b + 1]);
  for (int k = 0; k < aAll.GetSize(); ++k) {
    const float d = static_cast<float>(aAll[k].nD);
    // Weight divided by weight per unit length: a diameter of 20 gives about 2.466, so a weight of
    // 246.6 gives a length of 100.
    aAll[k].fLen = aAll[k].fWeight / (3.1415927f * d * d / 4 * 0.00785f);
  }
  return 1;
}

namespace {

// Stirrups round a tied lap must be at least a quarter of the thickest
// lapped bar.
CString LapStirrupCheck(const CLiangSGT& b, int p) {
  CString out;
  const int state = b.m_ZhiZuo[p].nShangState;
  if (state >= -1 || b.m_nDaJieFangShi == 1) return out;
  int dMax = 0;
  auto take = [&](const CString& text) {
    CGangJin g;
    if (text.IsEmpty() || g.FromString(text) != 1 || g.m_nKind != 0) return;
    dMax = std::max({dMax, g.m_nDiameter1, g.m_nDiameter2});
  };
  const CZongJinPai& a = b.m_ZhiZuo[p].ZJ.m_Pai[0];
  const CZongJinPai& c = b.m_ZhiZuo[p + 1].ZJ.m_Pai[0];
  take(a.m_szPJ1);
  take(c.m_szPJ1);
  if (state == -2 || state == -4 || state == -6) take(a.m_szPJ2);
  if (state == -2 || state == -3 || state == -6) take(c.m_szPJ2);
  const int d = StirrupD(b.m_Kua[p].GJ);
  // Multiplying instead of dividing avoids integer truncation: 6 against 25 is reported because 24
  // < 25, while 25 / 4 would give 6 and let it pass.
  if (d > 0 && 4 * d < dMax) out.Format("搭接区箍筋直径%d小于搭接钢筋直径%d的1/4!\n", d, dMax);
  return out;
}

}  // namespace

CString CLiangSGT::CheckRes() {
  const int n = Spans();
  CString out;
  CLiangJMData data;
  data.m_nGouJian = m_nType == KJ_ZHU_LIANG ? 2 : 0;
  data.m_nZJJiBie = m_nZongJinJiBie;
  data.m_nGJJiBie = m_nGuJinJiBie;
  data.m_nHNT = m_nHunNingTu;
  data.m_fCXia = data.m_fCShang = m_fLiangBaoHu;
  // Checks one section with the given top bars and the span's size, bottom bars and stirrups. data
  // is shared by all calls, so width and depth are set anew each time.
  auto check = [&](const CZongJinOneEdge& top, int span) {
    CLiangXuanJinRes res;
    res.m_pData = &data;
    data.m_fB = m_Kua[span].fB;
    data.m_fH = m_Kua[span].fH;
    res.m_ZongJinShang = top;
    res.m_ZongJinXia = m_Kua[span].ZJXia;
    res.m_GuJin = m_Kua[span].GJ;
    // Brings the copied stirrup's numbers in line with its text before the check reads them.
    res.m_GuJin.Reset();
    return res.CheckDataOK();
  };
  for (int p = 0; p <= n && n > 0; ++p) {
    // The last support has no span to its right, so it is checked with the section of the last
    // one.
    const CString t = check(m_ZhiZuo[p].ZJ, p < n ? p : n - 1);
    if (!t.IsEmpty()) {
      CString head;
      head.Format("\n第%d支座 ", p + 1);
      out += head + t;
    }
  }
  for (int p = 0; p < n; ++p) {
    CString t = check(m_Kua[p].ZJShang, p);
    t += LapStirrupCheck(*this, p);
    t += KangZhenCheck(p);
    if (!t.IsEmpty()) {
      CString head;
      head.Format("\n第%d跨 ", p + 1);
      out += head + t;
    }
  }
  return out;
}

namespace {

// Bars of a set of bar texts: how many, how many of at least dBig, area.
struct BarSet {
  int count = 0, big = 0;
  float area = 0;
};

void AddBars(BarSet& set, const CString& text, int dBig) {
  CGangJin g;
  // Empty or unreadable text, or another kind, adds nothing, so missing bars count as too few in
  // the checks.
  if (text.IsEmpty() || g.FromString(text) != 1 || g.m_nKind != 0) return;
  set.area += g.Area();
  set.count += g.m_nCount1 + g.m_nCount2;
  if (g.m_nDiameter1 >= dBig) set.big += g.m_nCount1;
  if (g.m_nDiameter2 >= dBig) set.big += g.m_nCount2;
}

// groups 1: the first group, 2: the first row, 3: every row.
BarSet EdgeBars(const CZongJinOneEdge& e, int groups, int dBig) {
  BarSet set;
  for (int r = 0; r < (groups == 3 ? 3 : 1); ++r) {
    AddBars(set, e.m_Pai[r].m_szPJ1, dBig);
    if (groups >= 2) AddBars(set, e.m_Pai[r].m_szPJ2, dBig);
  }
  return set;
}

}  // namespace

// What the section check cannot see of a seismic frame beam's span as a
// whole: the end zones' least stirrup diameter (2 mm more above 2 % of top
// steel at an end), the bars that run the whole length of the top and the
// bottom, and the spacing between the end zones against the one in them.
CString CLiangSGT::KangZhenCheck(int p) {
  CString out;
  const int n = Spans();
  // The grade must lie within 1 to 4, since it indexes kLeast below.
  if (m_nKangZhen < 1 || m_nKangZhen > 4 || m_nType != KJ_ZHU_LIANG || p < 0 || p >= n) return out;
  if ((p == 0 && m_bXuanTiaoZuo) || (p == n - 1 && m_bXuanTiaoYou)) return out;
  const LiangSGT_Kua& k = m_Kua[p];
  const CZongJinOneEdge& left = m_ZhiZuo[p].ZJ;
  const CZongJinOneEdge& right = m_ZhiZuo[p + 1].ZJ;
  const int dBig = m_nKangZhen <= 2 ? 14 : 12;
  const BarSet endL = EdgeBars(left, 3, dBig), endR = EdgeBars(right, 3, dBig);
  const float endArea = std::max(endL.area, endR.area);
  CString t;

  int dTop = 0, c = 0, g = 0, d = 0;
  if (ReadGroup(left.m_Pai[0].m_szPJ1, m_nZongJinJiBie, c, d, g)) dTop = d;
  if (ReadGroup(right.m_Pai[0].m_szPJ1, m_nZongJinJiBie, c, d, g) && d > dTop) dTop = d;
  const float h0 = k.fH - m_fLiangBaoHu - static_cast<float>(dTop) / 2;
  static const int kLeast[4] = {10, 8, 8, 6};
  int least = kLeast[m_nKangZhen - 1];
  // For example, depth 600, cover 35 and a top bar of 20 give h0 555; with width 250 the 2 % limit
  // is 2775 mm2, and above it grade 2 needs 10 instead of 8.
  if (h0 > 0 && k.fB > 0 && endArea / (k.fB * h0) > 0.02f) least += 2;
  const int dStirrup = StirrupD(k.GJ);
  if (dStirrup > 0 && dStirrup < least) {
    t.Format("梁端加密区箍筋直径%d小于抗震构造要求%d!\n", dStirrup, least);
    out += t;
  }

  // The top bars that run on over the span: joined, or lapped (a lap of
  // the seismic length keeps them continuous); erection bars do not count.
  BarSet run;
  bool any = true;
  switch (m_ZhiZuo[p].nShangState) {
    case 0: run = EdgeBars(left, 3, dBig); break;
    case 1: run = EdgeBars(left, 1, dBig); break;
    case 2: run = EdgeBars(left, 2, dBig); break;
    case -2: case -3: case -4: case -5: case -6: {
      const int state = m_ZhiZuo[p].nShangState;
      const int gl = state == -2 ? 3 : (state == -4 || state == -6 ? 2 : 1);
      const int gr = state == -2 ? 3 : (state == -3 || state == -6 ? 2 : 1);
      const BarSet a = EdgeBars(left, gl, dBig), b = EdgeBars(right, gr, dBig);
      run = a.area <= b.area ? a : b;
      // The side with less area need not be the one with fewer thick bars, so the two minima are
      // taken separately.
      run.big = std::min(a.big, b.big);
      break;
    }
    // In any other state no top bars count as continuous, and the message below is given whatever
    // the area.
    default: any = false; break;
  }
  if (!any || run.big < 2 || run.area + 0.01f < endArea / 4) {
    t.Format("上部通长钢筋不足:抗震应不少于2根直径%d且不少于两端上部钢筋较大面积的1/4(%.0fmm2)!\n", dBig,
             endArea / 4);
    out += t;
  }
  if (EdgeBars(k.ZJXia, 3, dBig).big < 2) {
    t.Format("下部钢筋不足:抗震应不少于2根直径%d!\n", dBig);
    out += t;
  }
  // sJ is the limited spacing, not the one entered: 150 entered but limited to 100 makes a normal
  // spacing of 250 too wide.
  const int s = StirrupS(k.GJ), sJ = GetJiaMiJianJu(p);
  if (s > 0 && sJ > 0 && s > 2 * sJ) {
    t.Format("非加密区箍筋间距%d大于加密区间距%d的2倍!\n", s, sJ);
    out += t;
  }
  return out;
}
