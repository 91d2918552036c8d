// Candidate longitudinal bar schemes of one column face.
#include <algorithm>
#include <cmath>

#include "calcore/ColumnXuanJin.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kClear = 50;  // clear spacing between column bars (mm)

float BarArea(int d) { return d * d * kPi / 4; }

}  // namespace

int CColumnXuanJin::GetPaiShu(float rows[3], int& n, float rowArea, float area, float depth) {
  if (GetPai_As(rows, n, rowArea, area) != 1) return -100;
  return ((depth >= 99.99f || n <= 1) && (depth >= 200.001f || n < 3)) ? 1 : -100;
}

int CColumnXuanJin::Get_ZJ_GenShu(float len, int legs, int s) {
  const float L = len - 70;
  int n = legs;
  // Legs further apart than the largest spacing need a bar between each two.
  if (n > 1 && s + 0.01f < L / (n - 1)) n = 2 * n - 1;
  const int m = s > 0 ? static_cast<int>(L / s + 2) : n;
  return std::max(n, m);
}

bool CColumnXuanJin::BiaxialCompression() const {
  const CZhuJMData& d = m_ZhuData;
  return std::fabs(d.m_fMx) > 0.001f && std::fabs(d.m_fMy) > 0.001f && d.m_fN > 0;
}

int CColumnXuanJin::AddZhuFangAn1(float area, int d, int dmin, int dmax, int nmin, float width) {
  if (d < dmin || d > dmax || d < 0 || d >= m_arrD.GetSize() || area <= 1) return 0;
  const int D = m_arrD[d];
  int n = GenShu(area, D, 1);
  // A face designed in two directions gives up a corner bar to its neighbour.
  if (IsRect() && !m_ZhuData.m_bDanXiang && !BiaxialCompression()) ++n;
  const int limit = IsRound() ? 100 : m_nMaxGenShu;
  n = std::max(n, nmin);
  for (int k = 0; k < 5; ++k) {
    if (OddLegs() && n % 2 == 0) ++n;
    // A narrow face of a non-seismic column keeps to four bars.
    if (m_ZhuData.m_nKangZhen == 0 && width < 400 && IsRect() && n >= 5) break;
    const float need = IsRound() ? n * (D + kClear) : 2 * m_fBaoHu + n * D + (n - 1) * kClear;
    if (need > width) break;
    CFangAn f;
    f.m_Pai1.m_nD1 = D, f.m_Pai1.m_nNum1 = n, f.m_Pai1.m_fAs = n * BarArea(D);
    AddOneFangAn(f, limit);
    ++n;
    if (n > m_nMaxGenShu) break;
  }
  return 1;
}

int CColumnXuanJin::AddZhuFangAn2(float area, int d1, int d2, int dmin, int dmax, int nmin, float width) {
  for (int i : {d1, d2})
    if (i < dmin || i > dmax || i < 0 || i >= m_arrD.GetSize()) return 0;
  const int Ds = m_arrD[std::min(d1, d2)], Dl = m_arrD[std::max(d1, d2)];
  const float as = BarArea(Ds), al = BarArea(Dl);
  int ns = GenShu(area, Ds, 1), nl = GenShu(area, Dl, 1);
  const bool twoDir = IsRect() && !m_ZhuData.m_bDanXiang;
  if (twoDir && !BiaxialCompression()) ++ns, ++nl;
  auto scheme = [&](int nLarge, int nSmall) {
    CFangAn f;
    f.m_Pai1.m_bTwoD = 1;
    f.m_Pai1.m_nD1 = Dl, f.m_Pai1.m_nNum1 = nLarge;
    f.m_Pai1.m_nD2 = Ds, f.m_Pai1.m_nNum2 = nSmall;
    f.m_Pai1.m_fAs = nLarge * al + nSmall * as;
    return f;
  };
  if (IsRound()) {
    int made = 0;
    for (int i = static_cast<int>(m_nMinNum / 2.0f + 0.999f); i <= ns && made < 3; ++i) {
      if (i < 1) continue;
      const float As = i * as, Al = i * al;
      if (As / Al < 0.33333f || As / Al > 3 || As + Al < area) continue;
      if (i * (Ds + kClear) + i * (Dl + kClear) > width) continue;
      AddOneFangAn(scheme(i, i), 100);
      ++made;
    }
    return 1;
  }
  // A face designed in two directions gives one large bar to its corner.
  const float reserve = twoDir ? al : 0;
  int added = 0;
  for (int i = 1; i <= ns; ++i) {
    if (m_nMaxGenShu < i + nl) {
      nl = m_nMaxGenShu - i;
      if (nl <= 1) continue;
    }
    const int j0 = std::max(nmin - i, 2);
    if (m_nMaxGenShu < i + j0) continue;
    for (int j = j0; j <= nl; ++j) {
      if (i % 2 == 1 && j % 2 == 1) continue;
      if (OddLegs() && (i + j) % 2 == 0) continue;
      if (m_ZhuData.m_nKangZhen == 0 && width < 400 && IsRect() && i + j >= 5) continue;
      const float ratio = (i * as) / (j * al);
      if (ratio < 0.33333f || ratio > 3) continue;
      if (area + reserve > i * as + j * al) continue;
      if (2 * m_fBaoHu + i * Ds + j * Dl + (i + j - 1) * kClear > width) continue;
      AddOneFangAn(scheme(j, i), m_nMaxGenShu);
      // Past five schemes each count of small bars gives one pair only, so
      // the later counts still get their turn before ten end the search.
      if (++added > 9) return 1;
      if (added > 5) break;
    }
  }
  return 1;
}

int CColumnXuanJin::XuanZhuOneEdge(float area, float width, int legs, float depth) {
  if (m_bManyBars) m_nMaxGenShu = 200;
  m_nMinNum = legs;
  if (area < 1.0f) area = 1.0f;
  const int last = m_arrD.GetSize() - 1;
  if (last < 0) {
    // Nothing to choose from: reported, and no diameter is read.
    tell_error(0, "直径范围错误");
    return 0;
  }
  const CZhuJMData& d = m_ZhuData;
  int low = 0, high = last;
  int cur = FindD(d.m_nZJD);
  const int Dmax = m_arrD[high];
  const float ring = (d.m_fB - 2 * d.m_fBaoHuCeng - Dmax) * kPi;
  int w;
  if (IsRound()) {
    w = static_cast<int>(std::floor(ring / (Dmax + kClear)));
  } else {
    w = static_cast<int>(std::floor((width - 2 * m_fBaoHu + kClear) / (Dmax + kClear)));
    if (OddLegs() && w % 2 == 0) --w;
    w = std::max(std::min(w, m_nMaxGenShu), 1);
  }
  // Both faces of a corner share its bar when a rectangle is designed in two
  // directions without compression.
  const bool shared = IsRect() && !d.m_bDanXiang && d.m_fN < 0.001f;
  const int corner = shared ? 1 : 0;
  float A0 = (w - corner) * BarArea(Dmax);
  auto fits = [&](int D, int count) {
    if (IsRound()) return (D + kClear) * count <= ring;
    return 2 * m_fBaoHu + (count - 1) * kClear + D * count <= width;
  };
  float rows[3];
  int n = 1, m = 2;
  bool selected = false;
  // Each pass either selects or moves to a smaller diameter, so the list's
  // length bounds the passes.
  for (int pass = 0; pass <= last + 1 && !selected; ++pass) {
    const int r = GetPaiShu(rows, n, A0, area, depth);
    if (IsRound() && n > 1) {
      tell_error(0, "纵筋受周长限制，按一排考虑不能排下!");
      return 0;
    }
    if (r == -100) break;
    m = 2;
    if (d.m_nJMType == 1) m = d.m_fB >= 60.0001f ? 4 : 3;
    m = std::max(m, Get_ZJ_GenShu(width, legs, Get_ZJ_MaxS()));
    m = std::max(m, GenShu(rows[0], Dmax, n == 1 ? 1 : 0) + corner);
    m = std::max(m, legs);
    if (OddLegs() && m % 2 == 0) ++m;
    if (w >= m) {
      selected = true;
      break;
    }
    int at = -1;
    for (int i = high; i >= 0; --i)
      if (fits(m_arrD[i], m)) {
        at = i;
        break;
      }
    if (at < 0) {
      tell_error1(0, "一排最少根数%d根,采用最小直径%d都排不下", m, m_arrD[0]);
      return -100;
    }
    w = m;
    A0 = (m - corner) * BarArea(m_arrD[at]);
    if (!IsRound()) {
      high = at;
      cur = std::min(cur, at);
    }
  }
  if (!selected) {
    const int count = std::min(static_cast<int>(area / 3 / 1963.4954631f + 0.999f), m_nMaxGenShu);
    CFangAn f;
    f.m_Pai1.m_nD1 = 50, f.m_Pai1.m_nNum1 = count, f.m_Pai1.m_fAs = count * BarArea(50);
    f.m_nPaiShu = 3;
    f.m_Pai23[0] = f.m_Pai23[1] = f.m_Pai1;
    AddOneFangAn(f, m_nMaxGenShu);
    tell_error1(0, "截面宽度%.0f,纵筋最大直径%d,三排都放不下!", width, d.m_nZJMaxD);
    return -100;
  }
  low = last;
  for (int i = 0; i <= last; ++i)
    if (fits(m_arrD[i], GenShu(rows[0], m_arrD[i], 0) + corner)) {
      low = i;
      break;
    }
  cur = std::max(cur, low);
  const float Dn = std::max(std::sqrt(4 * rows[0] / (m * kPi)), static_cast<float>(m_arrD[low])) + 3;
  int Ds = 50;
  for (int s : {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50})
    if (s >= Dn) {
      Ds = s;
      break;
    }
  if (low < last) {
    high = low + 1;
    for (int i = last; i > low; --i)
      if (m_arrD[i] <= Ds) {
        high = i;
        break;
      }
  }
  cur = std::min(cur, high);
  const float room = IsRound() ? ring : width;
  AddZhuFangAn1(rows[0], cur, low, high, m, room);
  AddZhuFangAn1(rows[0], cur - 1, low, high, m, room);
  AddZhuFangAn1(rows[0], cur + 1, low, high, m, room);
  if (!m_bManyBars) {
    AddZhuFangAn2(rows[0], cur - 1, cur, low, high, m, room);
    AddZhuFangAn2(rows[0], cur, cur + 1, low, high, m, room);
    AddZhuFangAn2(rows[0], cur - 2, cur, low, high, m, room);
    AddZhuFangAn2(rows[0], cur, cur + 2, low, high, m, room);
  }
  CArray<CFangAn, const CFangAn&>& list = m_pFangAn ? *m_pFangAn : m_FangAn[0];
  const bool none = list.GetSize() == 0;
  for (int i = cur + 1; none && i <= high; ++i) {
    AddZhuFangAn1(rows[0], i, low, high, m, room);
    if (list.GetSize() >= m_nMaxFangAn) break;
    AddZhuFangAn2(rows[0], i, i + 1, low, high, m, room);
    if (list.GetSize() >= m_nMaxFangAn) break;
    AddZhuFangAn2(rows[0], i, i + 2, low, high, m, room);
    if (list.GetSize() >= m_nMaxFangAn) break;
  }
  if (list.GetSize() == 0) {
    tell_error(0, "未选出合适的第一排钢筋");
    return 0;
  }
  // An accepted scheme is marked, so that its further rows take the parity
  // of the first row's count and the face stays symmetric.
  for (int i = 0; i < list.GetSize(); ++i) {
    list[i].m_nPaiShu = n;
    list[i].m_bDuiCheng = 1;
    if (shared) list[i].m_Pai1.m_fAs -= BarArea(list[i].m_Pai1.m_nD1);
  }
  Get23Pai(n, rows, area);
  SortArray(list, area);
  return 1;
}

int CColumnXuanJin::XuanZhuSideEdge(float area, float length, int legs, CArray<int, int> cornerD[2], int which) {
  const CZhuJMData& d = m_ZhuData;
  const int s = d.m_bDanXiang ? 300 : (d.m_nZhuType >= 1 && d.m_nZhuType <= 3 ? 200 : 300);
  const int b = Get_ZJ_GenShu(length, legs, s);
  CArray<CFangAn, const CFangAn&>* fill = which == 0 ? &m_FangAn[0] : &m_FangAn[2];
  CArray<CFangAn, const CFangAn&>* from = which == 0 ? &m_FangAn[2] : &m_FangAn[0];
  fill[0].RemoveAll();
  fill[1].RemoveAll();
  const int maxSide = m_nMaxGenShu - 2;
  const bool oddLegs = legs == 3 || legs == 5;
  const int last = m_arrD.GetSize() - 1;
  bool twoRows = false;
  auto add = [&](int n, int D, int rows) {
    CFangAn f;
    f.m_Pai1.m_nD1 = n > 0 ? D : 0, f.m_Pai1.m_nNum1 = n, f.m_Pai1.m_fAs = n * BarArea(D);
    f.m_nPaiShu = rows;
    if (rows == 2) f.m_Pai23[0] = f.m_Pai1;
    fill[0].Add(f);
    fill[1].Add(f);
  };
  // Room a corner face's rows take at the end of the side.
  auto endRoom = [&](int rows, int dc) {
    const float c = d.m_fBaoHuCeng;
    if (rows >= 3) return 3.0f * dc + c + 100;
    if (rows == 2) return 2.0f * dc + c + 50;
    return dc + c;
  };
  int count = std::min({from[0].GetSize(), from[1].GetSize(), cornerD[0].GetSize(), cornerD[1].GetSize()});
  for (int k = 0; k < count; ++k) {
    const int d1 = cornerD[0][k], d2 = cornerD[1][k];
    float Ac = (BarArea(d1) + BarArea(d2)) / 2;
    if (BiaxialCompression()) Ac *= 2;
    float R = area - Ac;
    bool found = false;
    if (R <= 0) {
      if (b - 2 <= maxSide) {
        add(std::max(b - 2, 0), d.m_nZhuType == 4 ? d1 : std::max(d.m_nZJMinD, 12), 1);
        found = true;
      }
    } else if (last >= 0) {
      const int Dc = std::max(d1, d2);
      int ic = FindD(Dc);
      if (ic < 0) ic = last;
      const float room = length - endRoom(from[0][k].m_nPaiShu, d1) - endRoom(from[1][k].m_nPaiShu, d2) - 100;
      int rows = 1;
      twoRows = false;
      int n = std::max(b - 2, 1);
      while (n <= maxSide && !found) {
        if (oddLegs && n % 2 == 0) ++n;
        for (int i = 0; i <= ic && !found; ++i) {
          const int D = m_arrD[i];
          const bool enough = n * BarArea(D) >= R;
          if (n <= maxSide && enough && n * D + (n - 1) * kClear <= room) {
            add(n, D, rows);
            found = true;
            break;
          }
          if (rows == 1 && i == ic && ((enough && n <= maxSide) || n > maxSide)) {
            // Not in one row with the largest corner diameter: two rows.
            const bool keep = n > maxSide;
            R /= 2, rows = 2, twoRows = true;
            if (!keep) {
              n = (n + 1) / 2;
              if (oddLegs && n % 2 == 0) ++n;
            }
            i = -1;
          }
        }
        ++n;
      }
    }
    if (!found) {
      from[0].RemoveAt(k);
      from[1].RemoveAt(k);
      cornerD[0].RemoveAt(k);
      cornerD[1].RemoveAt(k);
      --k, --count;
    }
  }
  if (count > 0) return 1;
  if (twoRows)
    tell_error1(0,
                which == 0 ? "截面宽度%.0f,纵筋最大直径%d,上下侧纵筋二排都放不下!"
                           : "截面宽度%.0f,纵筋最大直径%d,左右侧纵筋二排都放不下!",
                length, d.m_nZJMaxD);
  return 0;
}
