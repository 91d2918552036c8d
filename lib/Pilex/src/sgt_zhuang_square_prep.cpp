// The square pile's bar geometry shared by its views and the quantities the
// drawing dialog shows beside the required amounts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "pilex/capdesign.h"
#include "pilex/sgt_blocks.h"
#include "sgt_io.h"

namespace {

using pilex::SgtParseBar;
constexpr float kPi = 3.1415927f;

// A place holds a bar number from 1 up. Zero or less means the place is empty.
bool Holds(const CWiresSteel& w, int place) { return w.m_nSteel[place] > 0; }

// Side 1 is m_schemeBei and any other value m_schemeMian. The two-element arrays such as
// m_nBianJu_Zuo keep the same order, with index 0 for side 1.
const CRFSteelScheme& Layout(const CZM_SGT_Zhuang& z, int side) { return side == 1 ? z.m_schemeBei : z.m_schemeMian; }

// The clamp keeps a row count from outside within the three lists of m_listRow.
int Rows(const CRFSteelScheme& s) { return std::clamp(s.m_nRow, 0, 3); }

}  // namespace

// The record's sizes are a thousandth of the drawing's unit, hence the factor. Without a record
// the member's own size stands in.
float CZM_SGT_Zhuang::RecordB() const { return m_pData ? m_pData->m_Zhuang.m_fB * 1000 : m_fB; }
float CZM_SGT_Zhuang::RecordH() const { return m_pData ? m_pData->m_Zhuang.m_fH * 1000 : m_fH; }
// True only when m_pData is set, so callers read the flange sizes through m_pData without testing
// it again.
bool CZM_SGT_Zhuang::Flanged() const {
  return m_pData && m_pData->m_nZhiHuType == 1 && m_pData->m_Zhuang.m_nTXing == 1;
}

// Finds the smallest bottom offset and the smallest free length above the bars, each over all bars
// and possibly from different ones. With a pile of 20000, m_nExtra1 18000 and m_nExtra2 500, the
// gap is 1500. The first bar seeds both minima, and no bars leave both at 0.
int CZM_SGT_Zhuang::Get_ZhuJin_Len(float& topGap, float& toeOffset) const {
  topGap = toeOffset = 0;
  for (size_t i = 0; i < m_arrSteel.size(); ++i) {
    const COneSteel& s = m_arrSteel[i];
    const float gap = m_fL - s.m_nExtra2 - s.m_nExtra1;
    toeOffset = i == 0 ? s.m_nExtra2 : std::min<float>(toeOffset, s.m_nExtra2);
    topGap = i == 0 ? gap : std::min(topGap, gap);
  }
  return 1;
}

// Fits each side's spacing list to its first row, one entry fewer than bundles, then splits the
// remaining width into edge distances. Width 1000, cover 50 and five bundles with no spacing give
// (1000 - 100 - 30) / 4 = 217, a run of 868 and edges of 66. Get_Lc_GuJin reads these edges, so
// this runs first.
int CZM_SGT_Zhuang::Get_Lx_Zongjin() {
  CRFSteelScheme* sides[2] = {&m_schemeBei, &m_schemeMian};
  for (int i = 0; i < 2; ++i) {
    CRFSteelScheme& s = *sides[i];
    const int need = std::max(0, static_cast<int>(s.m_listRow[0].size()) - 1);
    CArray<int, int>& dis = s.m_arrDisWire;
    if (dis.GetSize() > need) dis.SetSize(need);
    if (dis.GetSize() < need) {
      // With no spacing to repeat the bundles share the width between the covers.
      const int fill = dis.GetSize() > 0
                           ? dis[dis.GetSize() - 1]
                           : std::max(0, static_cast<int>((m_fB - 2 * m_fBHC - 30) / need));
      while (dis.GetSize() < need) dis.Add(fill);
    }
    s.ToString_DisWire();
    int S = 0;
    for (int k = 0; k < dis.GetSize(); ++k) S += dis[k];
    m_nBianJu_Zuo[i] = static_cast<int>((m_fB - S) / 2);
    // The right edge takes what truncation left over: a remainder of 199 splits into 99 and 100.
    m_nBianJu_You[i] = static_cast<int>((m_fB - S) - m_nBianJu_Zuo[i]);
  }
  return 1;
}

// Sets the stirrup's insets to the outer faces of the outermost first-row bars, the smaller of
// both sides. The mode chooses the bar diameter: 1 takes 50, 2 the bars' own, others 30. With an
// edge of 66 and d = 30 a pair gives 36 and a single bar 51. Each call overwrites the insets, so a
// drawing must follow the mode it needs.
int CZM_SGT_Zhuang::Get_Lc_GuJin(int mode) {
  int d = mode == 1 ? 50 : 30;
  const int n = static_cast<int>(m_arrSteel.size());
  auto known = [n](int no) { return no > 0 && no <= n; };
  auto offset = [&](const CWiresSteel& w) {
    const int a = w.m_nSteel[0], b = w.m_nSteel[1];
    if (a > 0 && b > 0) {
      // In mode 2 a number outside the bar list leaves d as the previous bundle set it.
      if (mode == 2 && known(a) && known(b)) d = (GetDia(a - 1) + GetDia(b - 1)) / 2;
      return d;
    }
    const int one = a > 0 ? a : b;
    if (one > 0) {
      if (mode == 2 && known(one)) d = GetDia(one - 1);
      return d / 2;
    }
    return 0;
  };
  int left = 0, right = 0;
  for (int side = 1; side >= 0; --side) {
    const std::vector<CWiresSteel>& row = Layout(*this, side).m_listRow[0];
    const int i = side == 1 ? 0 : 1;
    const int l = m_nBianJu_Zuo[i] - (row.empty() ? 0 : offset(row.front()));
    const int r = m_nBianJu_You[i] - (row.empty() ? 0 : offset(row.back()));
    left = side == 1 ? l : std::min(left, l);
    right = side == 1 ? r : std::min(right, r);
  }
  m_nLc_Zuo = left;
  m_nLc_You = right;
  return 1;
}

// Gives the distance from a row's line to the middle of its bars. With three bars in some bundle
// it is half the triangle's height: d = 30 gives (30 + 25.98) / 2 = 27, otherwise 15. An empty or
// unknown row counts as single bars.
int CZM_SGT_Zhuang::Get_Pai_Dis(int& out, int row, int mode, int side) const {
  const int d = mode == 1 ? 50 : 30;
  int m = 1;
  const CRFSteelScheme& s = Layout(*this, side);
  if (row >= 1 && row <= 3)
    for (const CWiresSteel& w : s.m_listRow[row - 1]) {
      int bars = 0;
      for (int j = 0; j < 3; ++j) bars += Holds(w, j);
      m = std::max(m, bars);
    }
  out = m > 2 ? static_cast<int>((d + 0.866f * d) / 2) : d / 2;
  return 1;
}

// Starts from the full pile length, so a row without known bars reports that length at both ends.
int CZM_SGT_Zhuang::Get_Pai_DuanL(int out[2], int row, int side) const {
  out[0] = out[1] = static_cast<int>(m_fL);
  if (row < 1 || row > 3) return 1;
  const int n = static_cast<int>(m_arrSteel.size());
  for (const CWiresSteel& w : Layout(*this, side).m_listRow[row - 1])
    for (int no : w.m_nSteel) {
      if (no <= 0 || no > n) continue;
      const COneSteel& s = m_arrSteel[no - 1];
      out[0] = std::min(out[0], s.m_nExtra2);
      out[1] = std::min(out[1], static_cast<int>(m_fL - s.m_nExtra2 - s.m_nExtra1));
    }
  return 1;
}

// Takes the series while it fits into the zone, then repeats its last spacing. Series 100, 100,
// 200 in a zone of 1000 uses 400 and adds three more 200s. An empty series repeats 100.
std::vector<int> CZM_SGT_Zhuang::StirrupSpacings(float zone) const {
  std::vector<int> out;
  const CArray<int, int>& series = m_sideGuJin.m_arrDis;
  float s = 0;
  int last = series.GetSize() > 0 ? series[series.GetSize() - 1] : 100;
  for (int i = 0; i < series.GetSize(); ++i) {
    if (s + series[i] - zone > 0.00001f) {
      last = series[i];
      break;
    }
    s += series[i];
    out.push_back(series[i]);
  }
  // A spacing that is not positive has no number of repeats.
  if (last > 0) out.insert(out.end(), static_cast<size_t>(std::max(0, static_cast<int>((zone - s) / last))), last);
  return out;
}

// The order matters: edge distances, then insets, then stirrup spacings. With the table, three
// entries follow the n main bars: stiffening bar at n, stirrup at n + 1, tie bar at n + 2. The
// drawing methods find them by these indexes, and m_arrGenShu runs parallel.
int CZM_SGT_Zhuang::PrePare_SGTData(int withTable) {
  Get_Lx_Zongjin();
  Get_Lc_GuJin(0);
  float topGap = 0, toe = 0;
  Get_ZhuJin_Len(topGap, toe);
  m_arrGuJinJianJu = StirrupSpacings(m_fL - toe);
  if (!withTable) return 1;

  const int n = static_cast<int>(m_arrSteel.size());
  m_arrSteelAll = m_arrSteel;
  m_arrGenShu.assign(n + 3, 0);
  for (const CRFSteelScheme* s : {&m_schemeBei, &m_schemeMian})
    for (int r = 0; r < Rows(*s); ++r)
      for (const CWiresSteel& w : s->m_listRow[r])
        for (int no : w.m_nSteel)
          for (int i = 0; i < n; ++i)
            if (no > 0 && m_arrSteel[i].m_nNo == no) ++m_arrGenShu[i];
  const COneSteel first = n > 0 ? m_arrSteel[0] : COneSteel{};
  m_arrSteelAll.push_back(COneSteel{n + 1, m_sdJiaLi.m_nGrade, m_sdJiaLi.m_nDia, first.m_nExtra1, first.m_nExtra2});
  // Each spacing carries one bar at the left and one at the right.
  m_arrGenShu[n] = 2 * m_sideJiaLi.m_arrDis.GetSize();

  // The length needs the real diameters. The later call with mode 0 puts back the insets for 30 mm
  // circles that the cross-section draws with.
  Get_Lc_GuJin(2);
  const int d = m_sdGuJin.m_nDia;
  const int length =
      static_cast<int>(2 * ((m_fB - m_nLc_Zuo - m_nLc_You + d) + (m_fH - 2 * m_fBHC + d)) + 12.0f * d);
  m_arrSteelAll.push_back(COneSteel{n + 2, m_sdGuJin.m_nGrade, d, length, 0});
  m_arrGenShu[n + 1] = static_cast<int>(m_arrGuJinJianJu.size());
  Get_Lc_GuJin(0);
  // The stirrup detail replaces it with the tie bar it draws.
  m_arrSteelAll.push_back(COneSteel{n + 3, 1, 16, 2000, 0});
  m_arrGenShu[n + 2] = 1;
  return 1;
}

// Places the tie bars of row + 1, so row 1 serves the second row, and needs m_arrGuJinJianJu
// filled beforehand. The first entry is a depth from the top, later ones are distances from the
// tie before.
int CZM_SGT_Zhuang::Get_LaJieJin_JianJu(int row, int side) {
  if (row < 1) return 0;
  if (row > 2) return 1;
  std::vector<int>& list = m_arrLaJie[side == 1 ? 0 : 1][row - 1];
  list.clear();
  int ends[2];
  Get_Pai_DuanL(ends, row + 1, side);
  const float t = static_cast<float>(ends[0]), g = static_cast<float>(ends[1]);
  const std::vector<int>& s = m_arrGuJinJianJu;
  const size_t n = s.size();
  size_t i = 0;
  float p = 0;
  // The first tie bar stands on the stirrup after the first one at or below
  // the upper end of the row's bars.
  for (; i < n; ++i) {
    p += s[i];
    if (p - g > -0.00001f) break;
  }
  if (i >= n) return 1;
  if (i + 1 < n) p += s[++i];
  list.push_back(static_cast<int>(p));
  const float S = static_cast<float>(SgtParseBar(m_szLaJie, m_nJiBie_LaJie, 1).m_nSpacing);
  const float end = m_fL - t;
  float q = 0;
  for (++i; i < n && p < end + 0.00001f; ++i) {
    q += s[i];
    p += s[i];
    if (p - end > 0.00001f) break;
    // Ties stand only on stirrups, so the distance is S rounded up to whole stirrup spacings:
    // stirrups at 200 and S = 500 give 600.
    if (q - S > -0.00001f) {
      list.push_back(static_cast<int>(q));
      q = 0;
    }
  }
  return 1;
}

// Refreshes the layout's counts first, which is why it takes a changeable reference. A number with
// no matching bar adds nothing.
float CZM_SGT_Zhuang::Get_As(CRFSteelScheme& layout) const {
  layout.SteelTypeStatistic();
  float As = 0;
  for (const auto& [no, count] : layout.m_arrTypeNum) {
    auto it = std::find_if(m_arrSteel.begin(), m_arrSteel.end(), [no = no](const COneSteel& s) { return s.m_nNo == no; });
    if (no > 0 && it != m_arrSteel.end()) As += count * it->Get_As();
  }
  return As;
}

int CZM_SGT_Zhuang::Get_FangGuJinL(float& out, int total) {
  // The scheme holds the diameter it read from its text. The text is a series of
  // spacings ("D10@39*400"), which the plain bar reader does not take: read that
  // way it gave a diameter of 0 and so no stirrups at all.
  const int d = m_sideGuJin.m_nDia > 0 ? m_sideGuJin.m_nDia
                                       : SgtParseBar(m_sideGuJin.m_strSteel.GetString(), m_sdGuJin.m_nGrade, 2).m_nDiameter1;
  if (!total) return 1;
  PrePare_SGTData(0);
  const std::vector<int>& s = m_arrGuJinJianJu;
  float sum = 0;
  for (int v : s) sum += v;
  out = m_sdGuJin.m_nLegs * kPi * d * d * 0.25f;
  const float a = s.empty() ? 0.0f : sum / s.size();
  // Turns the area into area per metre by the mean spacing: 4 legs of 10 at 200 give 314.16 / 0.2
  // = 1571. Without stirrups the division is skipped.
  if (a > 0.00001f) out = out / (a / 1000);
  return 1;
}

int CZM_SGT_Zhuang::Get_FangJLL(float& out) const {
  const float d = static_cast<float>(m_sdJiaLi.m_nDia);
  out = 2.0f * m_sideJiaLi.m_arrDis.GetSize() * kPi * d * d * 0.25f;
  return 1;
}
