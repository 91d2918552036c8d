/*
 * Picks diameters, bar counts and spacings that supply a required steel area. The listing
 * functions enumerate combinations from fixed diameter tables, keep those whose area is within a
 * percentage tolerance of the need and store them sorted by deviation. The selecting functions
 * call them with a widening tolerance and take from the front of the list, so the smallest surplus
 * wins. Both work through the caller's object: selection overwrites its needed area and tolerance,
 * and a listing replaces its result array. For stirrups and distributed bars G_guifan decides
 * which tables apply, and it is read at the time of the listing.
 */
#include "rebarc/BarSelect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drawkit3d/globals.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kMaxCandidates = 1000;
constexpr int kMaxWidenings = 100;
constexpr float kTolStep = 5;

// The diameter tables must stay ascending: the pair loops start the second index at the first, so
// the second diameter is the larger one and no pair comes up twice.
const int kLongType1[] = {8, 10, 12, 14, 16, 18, 20};
const int kLongOther[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
const int kT1[] = {6, 8, 10, 12};
const int kT2[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
const int kT3[] = {8, 10, 12, 14, 16, 18, 20};
const int kT4[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
const int kT5[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
const int kS1[] = {200, 180, 150, 120, 100};
const int kS3[] = {200, 150, 100};

// Includes the end value when the steps hit it, and needs a positive step or the loop does not
// end.
std::vector<int> Steps(int from, int to, int step) {
  std::vector<int> v;
  for (int s = from; s >= to; s -= step) v.push_back(s);
  return v;
}
const std::vector<int> kS2 = [] {
  std::vector<int> v = Steps(330, 100, 10);
  for (int s : {95, 90, 85, 80, 75, 70}) v.push_back(s);
  return v;
}();
const std::vector<int> kS4 = Steps(330, 70, 10);

float Area(int d) { return kPi * d * d / 4; }

bool Older(int edition) { return edition == 89 || edition == 96; }

// Candidates within the tolerance, sorted by |e| (stable), appended when not
// smaller than required unless negatives are kept.
class Candidates {
 public:
  // A need of practically zero is raised to 0.00001 because the error is a percentage of it and
  // would otherwise divide by zero.
  Candidates(float need, float tol) : m_need(std::fabs(need) < 0.00001f ? 0.00001f : need), m_tol(tol) {}
  float Need() const { return m_need; }
  void Offer(CSelResult r) {
    r.m_fErr = (r.m_fArea - m_need) / m_need * 100;
    // Written as a negated comparison so that a NaN error is rejected too, as from a zero
    // reference length. For a need of 1000, two bars of 25 give 981.7 and an error of -1.8, which
    // passes a tolerance of 5.
    if (!(std::fabs(r.m_fErr) < m_tol)) return;
    // At the cap a further candidate overwrites the last slot, so the list stops growing while the
    // enumeration runs on.
    if (static_cast<int>(m_list.size()) < kMaxCandidates) m_list.push_back(r);
    else m_list.back() = r;
  }
  // Appends to out without clearing it; the listing functions empty the array first. With
  // keepNegative 0 the first entry is the smallest area that still covers the need.
  void Store(CArray<CSelResult, const CSelResult&>& out, int keepNegative) {
    std::stable_sort(m_list.begin(), m_list.end(),
                     [](const CSelResult& a, const CSelResult& b) { return std::fabs(a.m_fErr) < std::fabs(b.m_fErr); });
    for (const CSelResult& r : m_list)
      if (keepNegative || r.m_fErr >= 0) out.Add(r);
  }

 private:
  float m_need, m_tol;
  std::vector<CSelResult> m_list;
};

// range 1: between the bounds; 0: equal to one of them (a bound of 12.5 names
// no diameter); any other switch value selects none.
bool Qualifies(int d, float lo, float hi, int range) {
  // With bounds 16 and 25, range 1 admits 16, 18, 20, 22 and 25 from the long table, range 0 only
  // 16 and 25.
  if (range == 1) return d >= lo && d <= hi;
  if (range == 0) return static_cast<float>(d) == lo || static_cast<float>(d) == hi;
  return false;
}

void Bounds(const CSelZongJin* p, float& lo, float& hi) {
  lo = std::min(p->m_fDia1, p->m_fDia2);
  hi = std::max(p->m_fDia1, p->m_fDia2);
}

int ListStirrups(CSelGuJin* p, int keepNegative, const int* table, int n, const int* s, int ns) {
  p->m_arrResult.RemoveAll();
  // The need is turned into area per unit length, so m_fLen0 must not be zero. It compares with
  // bar area / spacing * legs: two legs of 10 at 100 give 78.54 / 100 * 2 = 1.571.
  Candidates c(p->m_fNeedAs / p->m_fLen0, p->m_fTol);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < ns; ++j) {
      CSelResult r;
      r.m_nDia1 = table[i];
      r.m_nDis1 = s[j];
      r.m_fArea = Area(table[i]) / s[j] * p->m_nLegs;
      c.Offer(r);
    }
  c.Store(p->m_arrResult, keepNegative);
  return 1;
}

int ListDistributed(CSelBanJin* p, int keepNegative, const int* table, int n, const int* s, int ns) {
  p->m_arrResult.RemoveAll();
  float lo, hi;
  Bounds(p, lo, hi);
  Candidates c(p->m_fNeedAs, p->m_fTol);
  for (int i = 0; i < n; ++i) {
    if (!Qualifies(table[i], lo, hi, p->m_bRange)) continue;
    for (int k = i; k < n; ++k) {
      if (!Qualifies(table[k], lo, hi, p->m_bRange)) continue;
      for (int j = 0; j < ns; ++j) {
        CSelResult r;
        r.m_nDia1 = table[i];
        r.m_nDis1 = s[j];
        // Area per 1000 of width: 12 at 200 gives 565.5. In a pair both diameters have the full
        // spacing s[j], so 12 and 14 at 200 add up to 565.5 + 769.7 = 1335.2.
        r.m_fArea = Area(table[i]) * 1000 / s[j];
        if (k != i) {
          r.m_nDia2 = table[k];
          r.m_nDis2 = s[j];
          r.m_fArea += Area(table[k]) * 1000 / s[j];
        }
        c.Offer(r);
      }
    }
  }
  c.Store(p->m_arrResult, keepNegative);
  return 1;
}

// The table by edition and bar type: the 1989 and 1996 editions know no
// type-4 table.
const int* PickTable(int type, const int* t1, const int* t2, const int* t4, int n1, int n2, int n4, int& n) {
  // The comma operator sets the table length in n and then returns the table, so the two cannot
  // get out of step.
  if (type == 1) return n = n1, t1;
  if (type == 4 && t4 && !Older(G_guifan)) return n = n4, t4;
  return n = n2, t2;
}

// Widens the tolerance from 5 % until a listing gives results.
template <class P, class List>
bool Widen(P* p, List list) {
  // The passes run with 5, 10 and so on up to 500 %. On success m_fTol keeps the value that gave
  // the results, and the array holds that last listing.
  p->m_fTol = kTolStep;
  for (int pass = 0; pass < kMaxWidenings; ++pass) {
    list();
    if (p->m_arrResult.GetSize() > 0) return true;
    p->m_fTol += kTolStep;
  }
  return false;
}

}  // namespace

int CSelResult::ToText_Num(int type, char* buffer, int symbol) const {
  static const char kPlain[] = {'d', 'D', 'T'};
  static const char kGlyph[] = {'\x82', '\x83', '\x8B'};
  // An unknown type or a null buffer also returns 1 and writes nothing, so the result does not
  // tell whether there is text.
  if (!buffer || type < 1 || type > 3) return 1;
  const char c = symbol ? kGlyph[type - 1] : kPlain[type - 1];
  if (m_nDia2 != 0) std::sprintf(buffer, "%d%c%d+%d%c%d", m_nNum1, c, m_nDia1, m_nNum2, c, m_nDia2);
  else std::sprintf(buffer, "%d%c%d", m_nNum1, c, m_nDia1);
  return 1;
}

int CSelResult::ToText_Dis(int type, char* buffer, int symbol) const {
  static const char kPlain[] = {'d', 'D', 'T'};
  static const char kGlyph[] = {'\x82', '\x83', '\x8B'};
  if (!buffer || type < 1 || type > 3) return 1;
  const char c = symbol ? kGlyph[type - 1] : kPlain[type - 1];
  if (m_nDia2 != 0) std::sprintf(buffer, "%c%d@%d+%c%d@%d", c, m_nDia1, m_nDis1, c, m_nDia2, m_nDis2);
  else std::sprintf(buffer, "%c%d@%d", c, m_nDia1, m_nDis1);
  return 1;
}

int ListZongJin(CSelZongJin* p, int keepNegative) {
  p->m_arrResult.RemoveAll();
  const int* table = p->m_nType == 1 ? kLongType1 : kLongOther;
  const int n = p->m_nType == 1 ? static_cast<int>(std::size(kLongType1)) : static_cast<int>(std::size(kLongOther));
  float lo, hi;
  Bounds(p, lo, hi);
  Candidates c(p->m_fNeedAs, p->m_fTol);
  const float As = c.Need();
  for (int i = 0; i < n; ++i) {
    if (!Qualifies(table[i], lo, hi, p->m_bRange)) continue;
    const float a1 = Area(table[i]);
    // For a need of 1000 and bars of 20 (314.16) this is int(3.18 + 2) = 5. The single-diameter
    // loop then tries 1 to 4 bars, and N1 - 1 = 4 is the first count whose area exceeds the need.
    const int N1 = static_cast<int>(As / a1 + 2);
    for (int k = i; k < n; ++k) {
      if (!Qualifies(table[k], lo, hi, p->m_bRange)) continue;
      const float a2 = Area(table[k]);
      if (k == i) {
        for (int m = N1 - 4; m <= N1 - 1; ++m) {
          if (m < 1) continue;
          CSelResult r;
          r.m_nDia1 = table[i];
          r.m_nNum1 = m;
          r.m_fArea = m * a1;
          c.Offer(r);
        }
        continue;
      }
      for (int c1 = 1; c1 < N1 && c1 <= 500; ++c1) {
        const float left = As - c1 * a1;
        // Tries the counts of the second bar just below and just above what is left. With two bars
        // of 20 out of 1000, 371.7 is left, so 0 and 1 bars of 25 are tried, and 2*20 + 1*25 gives
        // 1119.2. For the largest c1 the remainder is negative, hence the clamp of the start to 0.
        const int from = static_cast<int>(left / a2), to = static_cast<int>(left / a2 + 2);
        for (int c2 = std::max(from, 0); c2 < to; ++c2) {
          CSelResult r;
          r.m_nDia1 = table[i];
          r.m_nNum1 = c1;
          if (c2 > 0) {
            r.m_nDia2 = table[k];
            r.m_nNum2 = c2;
          }
          r.m_fArea = c1 * a1 + c2 * a2;
          c.Offer(r);
        }
      }
    }
  }
  c.Store(p->m_arrResult, keepNegative);
  return 1;
}

int ListGuJin_Old(CSelGuJin* p, int keepNegative, const int* t1, const int* t2, const int* s, int n1, int n2, int ns) {
  int n = 0;
  const int* t = PickTable(p->m_nType, t1, t2, nullptr, n1, n2, 0, n);
  return ListStirrups(p, keepNegative, t, n, s, ns);
}

int ListGuJin(CSelGuJin* p, int keepNegative, const int* t1, const int* t2, const int* t4, const int* s, int n1,
              int n2, int n4, int ns) {
  int n = 0;
  const int* t = PickTable(p->m_nType, t1, t2, t4, n1, n2, n4, n);
  return ListStirrups(p, keepNegative, t, n, s, ns);
}

int ListBanJin_Old(CSelBanJin* p, int keepNegative, const int* t1, const int* t2, const int* s, int n1, int n2,
                   int ns) {
  int n = 0;
  const int* t = PickTable(p->m_nType, t1, t2, nullptr, n1, n2, 0, n);
  return ListDistributed(p, keepNegative, t, n, s, ns);
}

int ListBanJin(CSelBanJin* p, int keepNegative, const int* t1, const int* t2, const int* t4, const int* s, int n1,
               int n2, int n4, int ns) {
  int n = 0;
  const int* t = PickTable(p->m_nType, t1, t2, t4, n1, n2, n4, n);
  return ListDistributed(p, keepNegative, t, n, s, ns);
}

int SelectZongJin(CSelZongJin* p, float As, int* n1, int* d1, int* n2, int* d2, int dFirst) {
  *n1 = *n2 = 0;
  *d1 = static_cast<int>(p->m_fDia1);
  *d2 = static_cast<int>(p->m_fDia2);
  // One bar is enough here, so the function returns without a listing and m_arrResult and m_fTol
  // keep their earlier contents. For a non-negative As, a dFirst of 0 never takes this branch.
  if (Area(dFirst) > As) {
    *n1 = 1;
    *d1 = dFirst;
    return 1;
  }
  const int d = static_cast<int>(std::min(p->m_fDia1, p->m_fDia2));
  if (As < Area(d)) {
    *n1 = 1;
    *d1 = d;
    return 1;
  }
  p->m_fNeedAs = As;
  // With only 20 and 25 allowed and a need of 1000, tolerances 5 and 10 yield only areas below the
  // need, which are dropped. At 15 the pair 2*20 + 1*25 (+11.9 %) is found and returned.
  if (!Widen(p, [&] { ListZongJin(p, 0); })) return 0;
  const CSelResult& r = p->m_arrResult[0];
  *n1 = r.m_nNum1;
  *d1 = r.m_nDia1;
  *n2 = r.m_nNum2;
  *d2 = r.m_nDia2;
  if (*n1 == 0 && *n2 != 0) {
    *n1 = *n2;
    *d1 = *d2;
    *n2 = 0;
  }
  return 1;
}

int SelectZongJin_Corner(CSelZongJin* p, float As, int* dCorner, int* n1, int* d1, int* n2, int* d2, int dFirst) {
  *n1 = *n2 = 0;
  *d1 = static_cast<int>(p->m_fDia1);
  *d2 = static_cast<int>(p->m_fDia2);
  // Two corner bars alone cover the need, so the counts of further bars stay 0.
  if (2 * Area(dFirst) > As) {
    *dCorner = dFirst;
    return 1;
  }
  const int d = static_cast<int>(std::min(p->m_fDia1, p->m_fDia2));
  if (As < 2 * Area(d)) {
    *dCorner = d;
    return 1;
  }
  p->m_fNeedAs = As;
  p->m_fTol = kTolStep;
  // Widen would stop at the first non-empty list, but here a candidate also needs two bars of one
  // diameter for the corners. A list holding only 1*20 + 1*25 therefore leads to another pass with
  // a larger tolerance.
  for (int pass = 0; pass < kMaxWidenings; ++pass) {
    ListZongJin(p, 0);
    for (int i = 0; i < p->m_arrResult.GetSize(); ++i) {
      const CSelResult& r = p->m_arrResult[i];
      if (r.m_nNum1 >= 2 || r.m_nNum2 >= 2) {
        const bool first = r.m_nNum1 >= 2;
        *dCorner = first ? r.m_nDia1 : r.m_nDia2;
        *n1 = first ? r.m_nNum1 - 2 : r.m_nNum1;
        *d1 = r.m_nDia1;
        *n2 = first ? r.m_nNum2 : r.m_nNum2 - 2;
        *d2 = r.m_nDia2;
        // Taking the corner bars out can empty the first group: 2*20 + 1*25 becomes corners of 20
        // and 0*20 + 1*25, which is returned as one bar of 25 in the first pair.
        if (*n1 == 0 && *n2 != 0) {
          *n1 = *n2;
          *d1 = *d2;
          *n2 = 0;
        }
        return 1;
      }
    }
    p->m_fTol += kTolStep;
  }
  return 0;
}

namespace {

template <class P, class ListFn>
int SelectBySpacings(P* p, float need, int* d, int* s, const std::vector<std::vector<int>>& lists, ListFn list,
                     int* which) {
  p->m_fNeedAs = need;
  // A later spacing list is reached only when the earlier one gave nothing up to 500 %, because
  // the need is too large for its closest spacing or tiny against its smallest area. Widen
  // restarts the tolerance at 5 for the new list. After a failure which holds the number of the
  // last list tried.
  for (size_t k = 0; k < lists.size(); ++k) {
    if (which) *which = static_cast<int>(k) + 1;
    const std::vector<int>& sp = lists[k];
    if (Widen(p, [&] { list(sp.data(), static_cast<int>(sp.size())); })) {
      *d = p->m_arrResult[0].m_nDia1;
      *s = p->m_arrResult[0].m_nDis1;
      return 1;
    }
  }
  return 0;
}

template <class P, class Old, class New>
auto EditionList(P* p, Old oldList, New newList) {
  // Captures by value, since the returned function outlives the parameters of EditionList.
  return [=](const int* sp, int ns) {
    if (Older(G_guifan))
      oldList(p, 0, kT1, kT2, sp, static_cast<int>(std::size(kT1)), static_cast<int>(std::size(kT2)), ns);
    else
      newList(p, 0, kT3, kT4, kT5, sp, static_cast<int>(std::size(kT3)), static_cast<int>(std::size(kT4)),
              static_cast<int>(std::size(kT5)), ns);
  };
}

const std::vector<int> kFine1(std::begin(kS1), std::end(kS1));
const std::vector<int> kCoarse1(std::begin(kS3), std::end(kS3));

}  // namespace

// Asv is the area needed over the length m_fLen0. If no list gives a result, the return is 0 with
// *d = 0 and *s = m_fLen0.
int SelectGuJin(CSelGuJin* p, float Asv, int* d, int* s) {
  *d = 0;
  *s = static_cast<int>(p->m_fLen0);
  return SelectBySpacings(p, Asv, d, s, {kFine1, kS2}, EditionList(p, ListGuJin_Old, ListGuJin), nullptr);
}

int SelectBanJin(CSelBanJin* p, float As, int* d, int* s) {
  *d = *s = 0;
  return SelectBySpacings(p, As, d, s, {kFine1, kS2}, EditionList(p, ListBanJin_Old, ListBanJin), nullptr);
}

int SelectBanJin_Coarse(CSelBanJin* p, float As, int* d, int* s, int* list) {
  *d = *s = 0;
  return SelectBySpacings(p, As, d, s, {kCoarse1, kS4}, EditionList(p, ListBanJin_Old, ListBanJin), list);
}

int CountZongJin(CSelZongJin* p, float area, int* count) {
  *count = 0;
  const int d = static_cast<int>(std::min(p->m_fDia1, p->m_fDia2));
  // The comparison is strict: an area of 0 gives 1 bar, and 1000 with bars of 20 gives 4, since
  // three make only 942.5. If 100 bars are not enough, the result is 0 and *count stays 0.
  for (int i = 1; i <= 100; ++i)
    if (i * Area(d) > area) {
      *count = i;
      return 1;
    }
  return 0;
}
