// Bar schemes of an edge divided into zones: the corner bars at the stirrup
// legs or the flange ends, the other bars shared out over the zones.
#include <algorithm>
#include <cmath>

#include "calcore/BeamXuanJin.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kPi = 3.1415927f;

float BarArea(int d) { return kPi * d * d / 4; }

}  // namespace

// Counts the d2 bars that go between two d1 bars whose axes are zone apart. Placing n bars takes
// n*d2 + (n+1)*s of the clear width zone - d1, so one s comes off before the division by d2 + s.
// With zone 200, d1 25, d2 20 and s 30, x is 145 and 145/50 gives 2.
int CBeamXuanJin::GetMaxNum(int d1, int d2, float zone, int bottom) {
  const int s = JinJu(std::max(d1, d2), bottom);
  const float x = zone - d1 - s;
  // -1 means the two d1 bars themselves stand too close; 0 means only that no further bar goes
  // between them. The callers treat the two differently.
  if (x < 0) return -1;
  return static_cast<int>(x / (d2 + s));
}

// The zones run between bar axes and together make avail - d. Width 600, m_fB 300, covers 30, d 20
// and shape 1 give 150, 220 and 150, which is 520. Shapes 3 and 4 have one overhang; their
// zones[0] = 0 is what the later routines read as the one-sided case with three corner bars.
int CBeamXuanJin::Get3B(float zones[3], int d, float width, int bottom) const {
  const float side = std::min(m_Data.m_fCShang, m_Data.m_fCXia), avail = width - 2 * side;
  const int shape = m_Data.m_nJieMian;
  auto fits = [&](float zone) { return JinJu(d, bottom) <= zone - d; };
  if (shape == 3 || shape == 4) {
    zones[0] = 0;
    zones[1] = avail - (width - m_Data.m_fB) - d;
    zones[2] = width - m_Data.m_fB;
    return fits(zones[1]) && fits(zones[2]) ? 1 : 0;
  }
  if (shape == 1 || shape == 2) {
    const float m = (width - m_Data.m_fB) / 2;
    zones[0] = m;
    zones[1] = avail - 2 * m - d;
    zones[2] = m;
    return fits(zones[0]) && fits(zones[1]) && fits(zones[2]) ? 1 : 0;
  }
  return 1;
}

int CBeamXuanJin::Get3B(float zones[3], const CFangAn& scheme) const {
  const float side = std::min(m_Data.m_fCShang, m_Data.m_fCXia);
  const int n = scheme.m_Pai1.m_nNum1 + scheme.m_Pai1.m_nNum2;
  const float h = n > 1 ? (m_Data.m_fB - 2 * side - scheme.m_Pai1.m_nD1) / (n - 1) : 0;
  // Pitches per zone for 4 to 9 bars. Each triple is symmetric and sums to n - 1, so the zones
  // fill the span. Six bars of 20 in m_fB 300 with covers of 30 have h = 44 and zones 88, 44 and
  // 88.
  static const float kPitches[6][3] = {{1, 1, 1}, {1, 2, 1}, {2, 1, 2}, {2, 2, 2}, {2, 3, 2}, {3, 2, 3}};
  if (n >= 4 && n <= 9) {
    for (int i = 0; i < 3; ++i) zones[i] = kPitches[n - 4][i] * h;
    return 1;
  }
  zones[0] = zones[1] = zones[2] = 0;
  if (m_bManyBars) return 1;
  tell_error(0, "钢筋根数不配");
  return 0;
}

// Needs m_nMinNum set beforehand. A diameter is tried as the only one in the row, with 4 or 3
// corner bars added to what the zones hold. A result of 0 tells the caller that no diameter in the
// list can form the row.
float CBeamXuanJin::GetMaxAsOnePai(const float zones[3], int bottom) const {
  const int legs = m_nMinNum;
  const bool flanged = m_Data.m_nJieMian != 0, twoSides = zones[0] != 0;
  float best = 0;
  for (int i = m_arrD.GetSize() - 1; i >= 0; --i) {
    const int d = m_arrD[i];
    const int k0 = twoSides ? GetMaxNum(d, d, zones[0], bottom) : 0, k1 = GetMaxNum(d, d, zones[1], bottom),
              k2 = GetMaxNum(d, d, zones[2], bottom);
    if (flanged && legs == 3 && k1 <= 0) continue;
    if (flanged && legs == 4 && k1 < 2) continue;
    if (k0 < 0 || k1 < 0 || k2 < 0) continue;
    const float a = (twoSides ? k0 + k1 + k2 + 4 : k1 + k2 + 3) * BarArea(d);
    best = std::max(best, a);
  }
  return best;
}

// Builds schemes for corner diameter m_arrD[j], with filler bars taken from near it in the list.
// It reads m_nMinNum, so the caller sets the legs first. Flanged sections with 3 or 4 legs must
// keep 1 or 2 bars in the middle zone for the inner legs.
int CBeamXuanJin::XuanJinDiv(int j, int, int preferred, int highest, const float zones[3], const float rowAreas[3],
                             int bottom) {
  const int legs = m_nMinNum;
  const int maxBars = m_bManyBars ? 200 : 9;
  const bool twoSides = zones[0] != 0, flanged = m_Data.m_nJieMian != 0;
  const int corners = twoSides ? 4 : 3;
  const int dC = m_arrD[j];
  const int extra = flanged && legs > 2 ? legs - 2 : 0;
  if (extra && GetMaxNum(dC, dC, zones[1], bottom) < extra) return 0;
  const float row1 = rowAreas[0];
  CFangAn f;
  if (row1 - (corners + extra) * BarArea(dC) < 1) {
    f.m_Pai1.m_nD1 = dC;
    f.m_Pai1.m_nNum1 = corners + extra;
    f.m_Pai1.m_fAs = (corners + extra) * BarArea(dC);
    AddOneFangAn(f, maxBars);
    return 1;
  }
  const float rest = row1 - corners * BarArea(dC);
  int lo = std::max(0, j - 2);
  const int hi = std::min(highest, j + 2);
  // The last corner diameter without a scheme yet looks further down.
  if (j == highest && List().GetSize() == 0) lo = std::max(0, std::min(lo, preferred - 3));
  for (int k = lo; k <= hi; ++k) {
    const int dI = m_arrD[k];
    // Adding 0.9999 rounds up but leaves an exact quotient alone: a rest of 700 mm2 in 20 mm bars
    // is 2.23, so 3 bars.
    int need = static_cast<int>(rest / BarArea(dI) + 0.9999f);
    const int k0 = twoSides ? GetMaxNum(dC, dI, zones[0], bottom) : 0;
    const int k1 = GetMaxNum(dC, dI, zones[1], bottom), k2 = GetMaxNum(dC, dI, zones[2], bottom);
    if (flanged && ((legs == 3 && k1 <= 0) || (legs == 4 && k1 < 2))) continue;
    if (k0 < 0 || k1 < 0 || k2 < 0) break;
    const int room = k0 + k1 + k2;
    if (room < need || room <= 0) continue;
    // The outer zones take a share by their capacity and the middle zone takes the remainder.
    // Capacities 2, 3, 2 and need 4 give 1 (from 1.47), 1 and 2.
    int s0 = twoSides ? static_cast<int>(static_cast<float>(k0) / room * need + 0.33f) : 0;
    int s2 = static_cast<int>(static_cast<float>(k2) / room * need + (twoSides ? 0.33f : 0.5f));
    int s1 = need - s0 - s2;
    if (s1 < 0) continue;
    if (flanged && legs == 3 && s1 == 0) {
      s1 = 1;
      if (!twoSides && s2 > 0)
        --s2;
      else
        ++need;
    } else if (flanged && legs == 4 && s1 < 2) {
      // Bars move in from the outer zones where that keeps two sides symmetric. Otherwise need
      // grows by the same number, so s0 + s1 + s2 still equals need and the area below stays
      // right.
      const int more = 2 - s1;
      if (!twoSides && s2 >= more) {
        s2 -= more;
      } else if (twoSides && s1 == 0 && s0 > 0 && s2 > 0) {
        --s0, --s2;
      } else {
        need += more;
      }
      s1 = 2;
    }
    if (s0 <= k0 && s1 <= k1 + 1 && s2 <= k2) {
      CFangAn g;
      if (dI == dC) {
        g.m_Pai1.m_nD1 = dC, g.m_Pai1.m_nNum1 = corners + need;
      } else {
        g.m_Pai1.m_nD1 = dC, g.m_Pai1.m_nNum1 = corners;
        g.m_Pai1.m_nD2 = dI, g.m_Pai1.m_nNum2 = need, g.m_Pai1.m_bTwoD = 1;
      }
      g.m_Pai1.m_fAs = corners * BarArea(dC) + need * BarArea(dI);
      AddOneFangAn(g, maxBars);
    }
    if (List().GetSize() >= m_nMaxFangAn) break;
  }
  return 1;
}

// The zones depend on the corner diameter here, so zones, capacity and the split into rows are
// worked out again for each j. Failures return -100 after a message.
int CBeamXuanJin::XuanJinDivEdgeI(float area, float width, int legs, int bottom) {
  m_nMinNum = legs;
  area = std::max(area, 1.0f);
  if (m_arrD.GetSize() == 0) {
    tell_error(0, "直径范围错误");
    return -100;
  }
  const int highest = m_arrD.GetSize() - 1;
  const int p = std::max(0, FindD(m_Data.m_nZJPreD));
  const char* full = bottom ? "下部钢筋三排都放不下" : "上部钢筋三排都放不下";
  float rowAreas[3] = {area, 0, 0};
  int rows = 1;
  bool done = false;
  // The first pass starts at the preferred diameter, the second at the smallest index; the second
  // runs only while fewer than m_nMaxFangAn schemes exist.
  for (int start : {p, 0}) {
    for (int j = start; j <= highest && !done; ++j) {
      float zones[3];
      if (!Get3B(zones, m_arrD[j], width, bottom)) continue;
      const float capacity = GetMaxAsOnePai(zones, bottom);
      if (capacity <= 0) {
        tell_error(0, "未选出合适的第一排钢筋");
        return -100;
      }
      if (GetPai_As(rowAreas, rows, capacity, area) == -100) {
        tell_error(0, full);
        return -100;
      }
      XuanJinDiv(j, 0, p, highest, zones, rowAreas, bottom);
      done = List().GetSize() >= m_nMaxFangAn;
    }
    if (done) break;
  }
  CArray<CFangAn, const CFangAn&>& list = List();
  if (list.GetSize() == 0) {
    tell_error(0, "未选出合适的第一排钢筋");
    return -100;
  }
  for (int i = 0; i < list.GetSize(); ++i) list[i].m_nPaiShu = rows;
  Get23Pai(rows, rowAreas, area);
  SortArray(list, area);
  (bottom ? m_nXiaD : m_nShangD) = m_arrD[p];
  return 1;
}

// The zones are given, so one capacity and one split into rows serve all corner diameters, unlike
// in XuanJinDivEdgeI.
int CBeamXuanJin::XuanJinDivEdge(float area, const float zones[3], int legs, int bottom) {
  m_nMinNum = legs;
  area = std::max(area, 1.0f);
  if (m_arrD.GetSize() == 0) {
    tell_error(0, "直径范围错误");
    return -100;
  }
  const int highest = m_arrD.GetSize() - 1;
  const int p = std::max(0, FindD(m_Data.m_nZJPreD));
  const float capacity = GetMaxAsOnePai(zones, bottom);
  if (capacity <= 0) {
    tell_error(0, "未选出合适的第一排钢筋");
    return -100;
  }
  float rowAreas[3] = {area, 0, 0};
  int rows = 1;
  if (GetPai_As(rowAreas, rows, capacity, area) == -100) {
    tell_error(0, bottom ? "下部钢筋三排都放不下" : "上部钢筋三排都放不下");
    return -100;
  }
  for (int j = 0; j <= highest && List().GetSize() < m_nMaxFangAn; ++j)
    XuanJinDiv(j, 0, p, highest, zones, rowAreas, bottom);
  CArray<CFangAn, const CFangAn&>& list = List();
  if (list.GetSize() == 0) {
    tell_error(0, "未选出合适的第一排钢筋");
    return -100;
  }
  for (int i = 0; i < list.GetSize(); ++i) list[i].m_nPaiShu = rows;
  Get23Pai(rows, rowAreas, area);
  SortArray(list, area);
  (bottom ? m_nXiaD : m_nShangD) = m_arrD[p];
  return 1;
}
