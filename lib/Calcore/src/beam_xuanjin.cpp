// Bar arrangement schemes of a beam edge and the search over them.
#include "calcore/BeamXuanJin.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"

namespace {

constexpr float kPi = 3.1415927f;

float BarArea(int d) { return kPi * d * d / 4; }

}  // namespace

// Rows beyond m_nPaiShu are not counted, so lowering that number is enough to drop a row whose
// data is still filled.
float CFangAn::GetAsAll() const {
  float a = m_Pai1.m_fAs;
  if (m_nPaiShu > 1) a += m_Pai23[0].m_fAs;
  if (m_nPaiShu == 3) a += m_Pai23[1].m_fAs;
  return a;
}

// Adding 0.99999 instead of 1 keeps an exact multiple from gaining a bar. An area of 1000 with d =
// 20 is 3.18 bars: 4 rounded up, 3 rounded down.
int CFangAn::GenShu(float area, int d, int up) {
  if (d <= 0) return 0;
  float n = area / BarArea(d);
  if (up) n += 0.99999f;
  return static_cast<int>(n);
}

// Fills row 2 or 3 of a scheme. A row that is not the last copies the first row; the last row is
// sized for the area still missing, with a single diameter.
int CFangAn::Deal23Pai(float area, int rows, int index) {
  CZongJin& row = m_Pai23[index == 3 ? 1 : 0];
  if (index < rows) {
    row = m_Pai1;
    return 1;
  }
  const int n1 = m_Pai1.m_nNum1 + m_Pai1.m_nNum2;
  // In a symmetric scheme the row must be odd or even like the first one, so a mismatched count
  // gains a bar: 3 under a first row of 4 becomes 4.
  auto parity = [&](int& c) {
    if (!m_bDuiCheng) return;
    if ((n1 % 2 == 0) != (c % 2 == 0)) ++c;
  };
  row = CZongJin();
  if (m_Pai1.m_bTwoD) {
    int c = GenShu(area, m_Pai1.m_nD1, 1), e = GenShu(area, m_Pai1.m_nD2, 1);
    parity(c);
    parity(e);
    const float g = c * BarArea(m_Pai1.m_nD1), h = e * BarArea(m_Pai1.m_nD2);
    // Takes the diameter with less excess area, unless its count exceeds the first row's. For 600
    // mm2 after a 25/20 mix of four bars, two 25s give 982 and two 20s give 628, so the 20s win.
    if ((g > h && e <= n1) || (g < h && c > n1)) {
      row.m_nD1 = m_Pai1.m_nD2, row.m_nNum1 = e, row.m_fAs = h;
    } else {
      row.m_nD1 = m_Pai1.m_nD1, row.m_nNum1 = c, row.m_fAs = g;
    }
  } else {
    int c = GenShu(area, m_Pai1.m_nD1, 1);
    parity(c);
    row.m_nD1 = m_Pai1.m_nD1, row.m_nNum1 = c, row.m_fAs = c * BarArea(m_Pai1.m_nD1);
  }
  return 1;
}

// Least clear gap between bars. Top bars need more than bottom ones: d = 25 gives 25 at the bottom
// and 37 at the top, where 37.5 is cut to an integer.
int CBeamXuanJin::JinJu(int d, int bottom) {
  return bottom ? std::max(d, 25) : std::max(static_cast<int>(1.5f * d), 30);
}

float CBeamXuanJin::ZhiJin(float area, int n) { return std::sqrt(4 * area / (n * kPi)); }

// Width taken by one row: bars, two side covers and the gaps between. Four 20s at the bottom with
// 25 cover need 80 + 50 + 75 = 205.
float CBeamXuanJin::LiangKuan(float area, int d, float side, int bottom, int up) const {
  const int n = GenShu(area, d, up);
  return n * d + 2 * side + (n - 1) * JinJu(d, bottom);
}

int CBeamXuanJin::FindD(int d) const {
  for (int i = 0; i < m_arrD.GetSize(); ++i)
    if (m_arrD[i] == d) return i;
  return -1;
}

// Splits the area by its ratio to what one row holds. Up to 1.5 the first row takes two thirds, up
// to 2 one half, so it never exceeds the capacity; above 2 it is filled. From 2.5 on, or without
// any capacity, the result is -100.
int CBeamXuanJin::GetPai_As(float rowAreas[3], int& rows, float rowCapacity, float area) {
  rows = 1;
  rowAreas[0] = area, rowAreas[1] = rowAreas[2] = 0;
  const float r = rowCapacity > 0 ? area / rowCapacity : 1e9f;
  if (r > 1 && r <= 1.5f) {
    rows = 2;
    rowAreas[0] = area * 2 / 3;
  } else if (r > 1.5f && r <= 2) {
    rows = 2;
    rowAreas[0] = area / 2;
  } else if (r > 2) {
    rows = 3;
    rowAreas[0] = rowCapacity;
    if (r >= 2.5f) return -100;
  }
  return 1;
}

// Completes the further rows of each scheme from its actual first row, which may hold more than
// planned. If nothing remains for the last row, m_nPaiShu drops by one; it must therefore be set
// to rows beforehand.
int CBeamXuanJin::Get23Pai(int rows, float rowAreas[3], float area) {
  CArray<CFangAn, const CFangAn&>& list = List();
  for (int i = 0; i < list.GetSize(); ++i) {
    CFangAn& f = list[i];
    // The row areas end as the last scheme split them.
    if (rows == 2) {
      const float rest = area - f.m_Pai1.m_fAs;
      rowAreas[1] = rest;
      if (rest > 0)
        f.Deal23Pai(rest, 2, 2);
      else
        f.m_nPaiShu = 1;
    } else if (rows == 3) {
      f.Deal23Pai(f.m_Pai1.m_fAs, 3, 2);
      const float rest = area - f.m_Pai1.m_fAs - f.m_Pai23[0].m_fAs;
      rowAreas[1] = f.m_Pai1.m_fAs;
      rowAreas[2] = rest;
      if (rest > 0)
        f.Deal23Pai(rest, 3, 3);
      else
        f.m_nPaiShu = 2;
    }
  }
  return 1;
}

// Keeps the list ascending by first-row area, so trimming to m_nMaxInsert discards the largest. A
// scheme with too many bars is skipped, yet the return value is still 1.
int CBeamXuanJin::AddOneFangAn(const CFangAn& scheme, int maxBars) {
  if (scheme.m_Pai1.m_nNum1 + scheme.m_Pai1.m_nNum2 > maxBars) return 1;
  CArray<CFangAn, const CFangAn&>& list = List();
  int at = list.GetSize();
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i].m_Pai1.m_fAs > scheme.m_Pai1.m_fAs) {
      at = i;
      break;
    }
  list.InsertAt(at, scheme);
  if (list.GetSize() > m_nMaxInsert) list.SetSize(m_nMaxInsert);
  return 1;
}

// Tells when a minimum of three bars requires an odd count; both scheme builders then avoid even
// counts.
bool CBeamXuanJin::ThreeLegParity(int bottom) const {
  const int shape = m_Data.m_nJieMian;
  return m_nMinNum == 3 && (shape == 0 || shape == 1 || shape == 2 || (shape == 3 && !bottom) ||
                            (shape == 4 && bottom));
}

// Adds one scheme per bar count until the width or maxBars is reached. An index outside the range
// just returns 0, so callers can try neighbours without checking them.
int CBeamXuanJin::AddOneFangAn1(float area, int index, int lowest, int highest, int bottom, int minNum,
                                float width, int maxBars) {
  if (index < lowest || index > highest || index < 0 || index >= m_arrD.GetSize() || !(area > 1)) return 0;
  const int d = m_arrD[index];
  int n = std::max(GenShu(area, d, 1), minNum);
  while (n <= maxBars) {
    if (ThreeLegParity(bottom) && n % 2 == 0) ++n;
    if (2 * m_fBaoHu + n * d + (n - 1) * JinJu(d, bottom) > width) break;
    CFangAn f;
    f.m_Pai1.m_nD1 = d, f.m_Pai1.m_nNum1 = n, f.m_Pai1.m_fAs = n * BarArea(d);
    AddOneFangAn(f, maxBars);
    ++n;
  }
  return 1;
}

// Tries mixes of two diameters, at most 9 bars in all. The indices may come in either order; the
// larger diameter is stored as m_nD1.
int CBeamXuanJin::AddOneFangAn2(float area, int index1, int index2, int lowest, int highest, int bottom,
                                int minNum, float width) {
  if (m_bManyBars) return 0;
  for (int i : {index1, index2})
    if (i < lowest || i > highest || i < 0 || i >= m_arrD.GetSize()) return 0;
  const int dS = m_arrD[std::min(index1, index2)], dL = m_arrD[std::max(index1, index2)];
  const int nS = static_cast<int>(area / BarArea(dS)) + 1;
  int nL = static_cast<int>(area / BarArea(dL)) + 1;
  if (nS + nL > 9) nL = 9 - nS;
  for (int p = 1; p <= nS; ++p)
    for (int q = std::max(1, minNum - p); q <= nL; ++q) {
      // Two odd counts cannot be laid out symmetrically in one row, so at least one must be even.
      if (p % 2 == 1 && q % 2 == 1) continue;
      if (ThreeLegParity(bottom) && (p + q) % 2 == 0) continue;
      // Neither diameter may supply more than three times the area of the other: 2 × 20 with 2 ×
      // 25 gives 0.64 and passes, 1 × 16 with 4 × 25 gives 0.10 and is dropped.
      const float ratio = static_cast<float>(p * dS * dS) / static_cast<float>(q * dL * dL);
      if (ratio > 3 || ratio < 0.33333f) continue;
      const float total = p * BarArea(dS) + q * BarArea(dL);
      const float need = 2 * m_fBaoHu + p * dS + q * dL + (p + q - 1) * JinJu(std::max(dS, dL), bottom);
      if (total >= area && need <= width) {
        CFangAn f;
        f.m_Pai1.m_bTwoD = dS != dL;
        f.m_Pai1.m_nD1 = dL, f.m_Pai1.m_nNum1 = q;
        f.m_Pai1.m_nD2 = dS, f.m_Pai1.m_nNum2 = p;
        f.m_Pai1.m_fAs = total;
        AddOneFangAn(f, 9);
      }
    }
  return 1;
}

// Sorts by the area of all rows and trims the list. If a two-diameter scheme leads, the first
// single-diameter one within 1.2 times the required area moves to the front.
int CBeamXuanJin::SortArray(CArray<CFangAn, const CFangAn&>& list, float area) {
  const int n = list.GetSize();
  if (n < 2) return 0;
  for (int i = 0; i < n - 1; ++i)
    for (int j = 0; j < n - 1 - i; ++j)
      if (list[j].GetAsAll() > list[j + 1].GetAsAll()) std::swap(list[j], list[j + 1]);
  if (list.GetSize() > m_nMaxFangAn) list.SetSize(m_nMaxFangAn);
  auto single = [](const CFangAn& f) { return f.m_Pai1.m_nD2 == 0 || f.m_Pai1.m_nNum2 == 0; };
  if (single(list[0])) return 1;
  for (int i = 1; i < list.GetSize(); ++i)
    if (single(list[i]) && list[i].GetAsAll() <= 1.2f * area) {
      const CFangAn moved = list[i];
      list.RemoveAt(i);
      list.InsertAt(0, moved);
      break;
    }
  return 1;
}

// Returns 1 on success, 0 without diameters or a fitting first row, and -100 when the bars cannot
// be placed. m_arrD must be ascending, since its last entry is read as the largest. Nothing here
// empties List(), so schemes already in it are processed too.
int CBeamXuanJin::XuanJinOneEdge(float area, float width, int legs, int bottom, int maxBars) {
  if (m_bManyBars) maxBars = 200;
  m_nMinNum = legs;
  if (area < 1.0f) area = 1.0f;
  if (m_arrD.GetSize() == 0) {
    tell_error(0, "直径范围错误");
    return 0;
  }
  int lowest = 0, highest = m_arrD.GetSize() - 1;
  // A preferred diameter off the list (-1) is raised to the lowest usable
  // index below, before anything reads it.
  int pref = FindD(m_Data.m_nZJPreD);
  int dMax = m_arrD[highest];
  const int s = JinJu(dMax, bottom);
  // Solves the row width for the bar count. Width 250, cover 25 and d = 25 at the bottom give 225
  // / 50 = 4.5, so 4 bars.
  const int nRowRaw = static_cast<int>((width - 2 * m_fBaoHu + s) / (dMax + s));
  int nRow = std::clamp(nRowRaw, 1, maxBars);
  float capacity = nRow * BarArea(dMax);
  float rowAreas[3];
  int rows = 1;
  int nMin = 1;
  // Capacity and minimum count depend on each other through the diameter. When nMin exceeds the
  // row, a smaller diameter is chosen and the split is repeated; nRow grows each time, so the loop
  // ends.
  for (;;) {
    if (GetPai_As(rowAreas, rows, capacity, area) == -100) {
      if (nRow == 9 && nRowRaw > 9 && maxBars < 200) return XuanJinOneEdgeExt(area, width, legs, bottom, 200);
      tell_error(0, bottom ? "下部钢筋三排都放不下" : "上部钢筋三排都放不下");
      // Even on failure the list receives a scheme, three equal rows of 50s, beside the -100
      // result.
      CFangAn f;
      const int n = std::min(static_cast<int>(area / 3 / BarArea(50) + 0.999f), maxBars);
      f.m_nPaiShu = 3;
      f.m_Pai1.m_nD1 = 50, f.m_Pai1.m_nNum1 = n, f.m_Pai1.m_fAs = n * BarArea(50);
      f.m_Pai23[0] = f.m_Pai23[1] = f.m_Pai1;
      AddOneFangAn(f, maxBars);
      return -100;
    }
    const float b = m_Data.m_fB;
    nMin = b >= 350 ? 4 : b >= 300 ? 3 : b >= 100 ? 2 : 1;
    nMin = std::max(nMin, m_nMinNum);
    const int shape = m_Data.m_nJieMian;
    if ((shape == 3 && bottom) || (shape == 4 && !bottom)) nMin += 1;
    if (shape == 1 || (shape == 2 && !bottom)) nMin += 2;
    // Only a single row must round up; with more rows, the later ones make up a shortfall in the
    // first.
    nMin = std::max({nMin, GenShu(rowAreas[0], dMax, rows == 1), m_nMinNum});
    if (m_bManyBars)
      nMin = std::max(nMin, static_cast<int>((b - (m_Data.m_fCShang + m_Data.m_fCXia) - 20) / 300 - 0.001f) + 2);
    if (nMin <= nRow) break;
    int found = -1;
    for (int i = highest; i >= 0; --i) {
      const int d = m_arrD[i];
      if (2 * m_fBaoHu + (nMin - 1) * JinJu(d, bottom) + nMin * d <= width) {
        found = i;
        break;
      }
    }
    if (found < 0) {
      tell_error1(0, "一排最少根数%d根,采用最小直径%d都排不下", nMin, m_arrD[0]);
      return -100;
    }
    nRow = nMin;
    highest = found;
    dMax = m_arrD[found];
    capacity = nMin * BarArea(dMax);
    pref = std::min(pref, found);
  }

  // The smallest diameter whose bars fit the width in one row.
  lowest = m_arrD.GetSize() - 1;
  for (int i = 0; i < m_arrD.GetSize(); ++i)
    if (LiangKuan(rowAreas[0], m_arrD[i], m_fBaoHu, bottom, 0) <= width) {
      lowest = i;
      break;
    }
  pref = std::max(pref, lowest);
  // No diameter much larger than the one nMin bars need.
  const float dNeed = std::max(ZhiJin(rowAreas[0], nMin), static_cast<float>(m_arrD[lowest])) + 3;
  static const int kCaps[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  int dCap = 50;
  for (int c : kCaps)
    if (c >= dNeed) {
      dCap = c;
      break;
    }
  // Taken over the whole list: a mix with one bar above the row-count limit
  // may still fit where nMin of them did not.
  const int last = m_arrD.GetSize() - 1;
  if (last > lowest) {
    int h = lowest + 1;
    for (int i = last; i > lowest; --i)
      if (m_arrD[i] <= dCap) {
        h = i;
        break;
      }
    highest = h;
  }
  pref = std::min(pref, highest);

  const float a1 = rowAreas[0];
  int p = pref;
  AddOneFangAn1(a1, p, lowest, highest, bottom, nMin, width, maxBars);
  AddOneFangAn1(a1, p - 1, lowest, highest, bottom, nMin, width, maxBars);
  AddOneFangAn1(a1, p + 1, lowest, highest, bottom, nMin, width, maxBars);
  AddOneFangAn2(a1, p - 1, p, lowest, highest, bottom, nMin, width);
  AddOneFangAn2(a1, p, p + 1, lowest, highest, bottom, nMin, width);
  AddOneFangAn2(a1, p - 2, p, lowest, highest, bottom, nMin, width);
  AddOneFangAn2(a1, p, p + 2, lowest, highest, bottom, nMin, width);
  CArray<CFangAn, const CFangAn&>& list = List();
  if (list.GetSize() == 0) {
    // If the preferred size and its neighbours give nothing, larger diameters are tried, stopping
    // at the first that yields a scheme.
    for (int i = p + 1; i <= highest; ++i) {
      AddOneFangAn1(a1, i, lowest, highest, bottom, nMin, width, maxBars);
      AddOneFangAn2(a1, i, i + 1, lowest, highest, bottom, nMin, width);
      AddOneFangAn2(a1, i, i + 2, lowest, highest, bottom, nMin, width);
      if (list.GetSize() > 0) {
        p = i;
        break;
      }
    }
    if (list.GetSize() == 0) {
      tell_error(0, "未选出合适的第一排钢筋");
      return 0;
    }
  }
  for (int i = 0; i < list.GetSize(); ++i) list[i].m_nPaiShu = rows;
  Get23Pai(rows, rowAreas, area);
  // Sorting needs the complete row areas, so it comes after Get23Pai. The diameter recorded next
  // belongs to index p and need not be that of the leading scheme.
  SortArray(list, area);
  (bottom ? m_nXiaD : m_nShangD) = m_arrD[p];
  return 1;
}
