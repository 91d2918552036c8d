// Bar cut-off along the moment envelope: resisting moments, theoretical and
// actual cut-off points, the combination of the two cases and the length kinds.
#include <algorithm>
#include <cmath>

#include "codebook/material.h"
#include "pilex/sgt_cutsteel.h"

namespace {

// Cal_ShiJiDian and HeBing_DiZhen take a zero m_fLen to mean that the bar has no segment, so
// entries that are not filled must stay like this.
CCutsteel_JieDuan Unset() { return CCutsteel_JieDuan{0, 0, 0, 0, 1}; }

void SetLengths(std::vector<CCutsteel_JieDuan>& list) {
  for (CCutsteel_JieDuan& j : list) j.m_fLen = j.m_fEnd - j.m_fStart;
}

// Where the envelope between points a and b reaches the value m. A point on
// the value counts as reached, so that a crossing exactly on a point is seen.
bool Crosses(float ma, float mb, float m) { return (ma >= m) != (mb >= m); }

// Linear interpolation, to be called only after Crosses has returned true, which rules out ma ==
// mb. From (0, 100) to (1000, 300) the value 150 is met at 250. At a jump in the envelope (xa ==
// xb) the slope is infinite and the result is xa.
float CrossAt(float xa, float ma, float xb, float mb, float m) { return xa + (m - ma) / ((mb - ma) / (xb - xa)); }

// Starts from 0, so an empty or wholly negative list gives 0.
float Largest(const std::vector<float>& v, size_t n) {
  float r = 0;
  for (size_t i = 0; i < std::min(n, v.size()); ++i) r = std::max(r, v[i]);
  return r;
}

}  // namespace

// Needs m_nJiBie, so Set_GangJin has to run first.
float CCutsteel::BarFy() const {
  Rein_Prop r;
  get_rein_property(m_nJiBie, &r);
  return r.fy;
}

int CCutsteel::Cal_JieJin() {
  Ini_Data();
  Order_ZiPai();
  Cal_DiKangWanJu();
  Cal_LiLunDian(m_WanJu, m_LeiJi, m_LiLun);
  if (!HasDiZhen()) {
    Cal_ShiJiDian(m_fYanShen, m_MianJi, m_LiLun, m_ShiJi);
  } else {
    Cal_LiLunDian(m_WanJuDZ, m_LeiJiDZ, m_LiLunDZ);
    Cal_ShiJiDian(m_fYanShen, m_MianJi, m_LiLun, m_ShiJi);
    // Cal_ShiJiDian overwrites m_nTongChang on each call. The normal case's index is kept here so
    // that the larger of the two survives.
    const int first = m_nTongChang;
    // Seismic grade 0 has no seismic detailing: the normal extensions and areas hold.
    if (m_nKZDengJi != 0)
      Cal_ShiJiDian(m_fYanShenDZ, m_MianJiDZ, m_LiLunDZ, m_ShiJiDZ);
    else
      Cal_ShiJiDian(m_fYanShen, m_MianJi, m_LiLunDZ, m_ShiJiDZ);
    m_nTongChang = std::max(first, m_nTongChang);
  }
  HeBing_DiZhen();
  FenZu_ChangDu();
  HeBing_FenZu();
  FenPei_ZiPai();
  TiaoZheng_ZiPai();
  // Reads the counts per row that TiaoZheng_ZiPai has just shifted between kinds; run earlier, it
  // would give slots the unadjusted kinds.
  Set_ZhongLei();
  Output_JieGuo();
  return 1;
}

int CCutsteel::Ini_Data() {
  Set_GangJin();
  Cal_MaoGu();
  Cal_YanShen();
  Form_ZiPai();
  return 1;
}

int CCutsteel::Set_GangJin() {
  m_nJiBie = m_Steel.m_nGrade;
  m_nZhiJing = m_Steel.m_nDia;
  return 1;
}

int CCutsteel::Cal_MaoGu() {
  Con_Prop c;
  get_rc_property(m_nHnt, &c);
  const float alpha = m_nJiBie == 1 ? 0.16f : 0.14f;  // plain bars / ribbed bars
  // With alpha 0.14, fy 360, ft 1.43 and a 25 mm bar this gives about 881 mm. A concrete without
  // ft gives 0 instead of a division by zero.
  m_fLa = c.ft > 0 ? alpha * BarFy() / c.ft * m_nZhiJing : 0.0f;
  switch (m_nKZDengJi) {
    case 1:
    case 2: m_fLaE = 1.15f * m_fLa; break;
    case 3: m_fLaE = 1.05f * m_fLa; break;
    case 4: m_fLaE = m_fLa; break;
    default: break;  // no seismic grade: laE is not used
  }
  return 1;
}

int CCutsteel::Cal_YanShen() {
  const float h0 = m_fH - m_nBhc;
  const float second = std::max(h0, 20.0f * m_nZhiJing);
  // Entry 0 is measured from the point where a bar is fully used, entry 1 from where it is no
  // longer needed. With la 881, h0 900 and a 25 mm bar they are 1957 and 900.
  m_fYanShen[0] = 1.2f * m_fLa + h0;
  m_fYanShen[1] = second;
  m_fYanShenDZ[0] = 1.2f * m_fLaE + h0;
  m_fYanShenDZ[1] = second;
  return 1;
}

int CCutsteel::Cal_DiKangWanJu() {
  CCutsteel_LeiJi list;
  for (int z = 0; z < static_cast<int>(m_ZiPai.size()); ++z) {
    const CCutsteel_ZiPai& row = m_ZiPai[z];
    // The highest order number comes first, so the bars to be cut last, the corners, head their
    // sub-row and get the smallest index k. Index k stands for bars 0 to k acting together.
    for (int order = row.m_nWeiShu; order >= 1; --order) {
      for (int s = 0; s < row.m_nWeiShu; ++s) {
        if (row.m_nXuHao[s] != order || !row.m_bYou[s]) continue;
        list.m_nZiPai.push_back(z);
        list.m_nWei.push_back(s);
      }
    }
  }
  const int m = static_cast<int>(list.m_nZiPai.size());
  list.m_nNum = m;
  m_nZongGenShu = m;
  const float A = m_Steel.Get_As();
  const size_t n = static_cast<size_t>(m_WanJu.m_nNum);
  const float Mmax = Largest(m_WanJu.m_fY, n);
  const float MmaxDZ = Largest(m_WanJuDZ.m_fY, n);
  const float Cmax = Largest(m_MianJi, m_MianJi.size());
  const float CmaxDZ = Largest(m_MianJiDZ, m_MianJiDZ.size());
  m_fAsMin = m_fPeiJinLv * m_fB * m_fH;
  const float full = BarFy() * m_fZ * A;  // fy·z·A, N·mm

  float each = 0, eachDZ = 0;
  if (!HasDiZhen()) {
    // When the required area governs, a bar carries its share of the peak: Mmax 1000, A 490 and
    // m_fAs 4900 give 100, so ten bars just reach the peak. The comparison also keeps m_fAs above
    // zero for the division.
    each = m_fAs > std::max(m_fAsMin, Cmax) ? Mmax * A / m_fAs : full;
    eachDZ = each;
  } else {
    const float gamma = m_nKZDengJi == 0 ? 1.0f : 0.75f;  // γRE of flexure
    const float G = std::max(m_fAsMin, std::max(Cmax, CmaxDZ));
    // The seismic peak is scaled by gamma before it is compared: 1200 counts as 900 and loses to a
    // normal peak of 1000. In each branch eachDZ equals each / gamma.
    if (m_fAs > G && gamma * MmaxDZ > Mmax) {
      each = gamma * MmaxDZ * A / m_fAs;
      eachDZ = MmaxDZ * A / m_fAs;
    } else if (m_fAs > G && gamma * MmaxDZ < Mmax) {
      each = Mmax * A / m_fAs;
      eachDZ = (Mmax / gamma) * A / m_fAs;
    } else {
      each = full;
      eachDZ = full / gamma;
    }
  }
  m_LeiJi = list;
  m_LeiJiDZ = list;
  m_LeiJi.m_fAs.resize(m), m_LeiJi.m_fM.resize(m);
  m_LeiJiDZ.m_fAs.resize(m), m_LeiJiDZ.m_fM.resize(m);
  for (int k = 0; k < m; ++k) {
    m_LeiJi.m_fAs[k] = m_LeiJiDZ.m_fAs[k] = (k + 1) * A;
    m_LeiJi.m_fM[k] = (k + 1) * each;
    m_LeiJiDZ.m_fM[k] = (k + 1) * eachDZ;
  }
  return 1;
}

int CCutsteel::Cal_LiLunDian(const CCutsteel_QuXian& env, const CCutsteel_LeiJi& bars,
                             std::vector<CCutsteel_JieDuan>& out) const {
  const int m = bars.m_nNum;
  const int n = std::min<int>(env.m_nNum, std::min(env.m_fX.size(), env.m_fY.size()));
  out.assign(m, Unset());
  std::vector<int> found(m, 0), dir(m, 0);
  float Mmax = 0;
  for (int j = 0; j < n; ++j) Mmax = std::max(Mmax, env.m_fY[j]);
  const std::vector<float>& x = env.m_fX;
  const std::vector<float>& M = env.m_fY;
  for (int k = 0; k < m; ++k) {
    const float Mk = bars.m_fM[k];
    // A bar as strong as the peak is needed nowhere: the peak step below places it.
    if (!(Mk < Mmax)) continue;
    // The first crossing from the left gives the start and the backward scan below gives the last
    // one as the end, so a bar spans the dips between several peaks.
    for (int j = 0; j + 1 < n; ++j) {
      if (!Crosses(M[j], M[j + 1], Mk)) continue;
      out[k].m_fStart = CrossAt(x[j], M[j], x[j + 1], M[j + 1], Mk);
      found[k] = 1;
      dir[k] = M[j] >= M[j + 1] ? -1 : 1;
      break;
    }
    for (int c = n - 1; c >= 1; --c) {
      if (!Crosses(M[c - 1], M[c], Mk)) continue;
      out[k].m_fEnd = CrossAt(x[c - 1], M[c - 1], x[c], M[c], Mk);
      break;
    }
  }
  for (int k = 0; k < m; ++k) {
    // Both scans met the same crossing. If the moment climbs from 0 at 0 to 300 at 3000, a
    // capacity of 100 is crossed only at 1000, and the bar then runs from there to FullEnd().
    if (!found[k] || std::fabs(out[k].m_fEnd - out[k].m_fStart) >= 0.01f) continue;
    // One crossing only: the bar runs on to the end the moment grows towards.
    if (dir[k] > 0)
      out[k].m_fEnd = FullEnd();
    else
      out[k].m_fStart = FullStart();
  }
  if (n > 0 && m > 0) {
    int ip = 0;
    float best = 0;
    for (int j = 0; j < n; ++j)
      if (M[j] > best) best = M[j], ip = j;
    // The index found in env is looked up in m_WanJu.m_fX, so the two envelopes must list the same
    // points.
    const float p = m_WanJu.m_fX.size() > static_cast<size_t>(ip) ? m_WanJu.m_fX[ip] : x[ip];
    int h = 0;
    // Capacity grows with k, so h is the first bar that reaches the peak: at 100 per bar and a
    // peak of 450 it is bar 4. Its tiny segment gives it a nonzero length, which Cal_ShiJiDian
    // needs in order to extend it; later bars stay unset.
    for (int j = 0; j + 1 < m; ++j)
      if (found[j] && !found[j + 1]) h = j + 1;
    out[h].m_fStart = p - 0.01f;
    out[h].m_fEnd = p + 0.01f;
  }
  SetLengths(out);
  return 1;
}

int CCutsteel::Cal_ShiJiDian(const float E[2], const std::vector<float>& areas,
                             const std::vector<CCutsteel_JieDuan>& T, std::vector<CCutsteel_JieDuan>& out) {
  const int m = static_cast<int>(T.size());
  out.assign(m, Unset());
  const float Amax = Largest(areas, areas.size());
  const float A = m_Steel.Get_As();
  m_fAsTong = std::max({Amax, m_Opt.m_nTongChangMin * A, m_fAsMin});
  const std::vector<float>& Q = m_LeiJi.m_fAs;
  int index = 0;
  if (m >= 2 && static_cast<int>(Q.size()) >= m) {
    // If the bars without the last one fall short, the whole set runs through. Otherwise the first
    // sufficient sum decides: with 490 per bar and 1200 needed, the sums 490, 980, 1470 give index
    // 2.
    if (Q[m - 2] < m_fAsTong) {
      index = m - 1;
    } else {
      while (index < m && Q[index] < m_fAsTong) ++index;
    }
  }
  m_nTongChang = index;
  const float Sf = FullStart(), Ef = FullEnd();
  for (int k = 0; k < m; ++k) {
    // Since index is at least 0, bar 0 runs full length and T[k - 1] below is always valid.
    if (k <= index) {
      out[k].m_fStart = Sf, out[k].m_fEnd = Ef;
    } else if (std::fabs(T[k].m_fLen) > 0.000001f) {
      // Bar k is fully used at its own point and not needed past bar k-1's.
      out[k].m_fStart = std::max(Sf, std::min(T[k].m_fStart - E[0], T[k - 1].m_fStart - E[1]));
      // Ends of 5000 and 6500 with extensions 1957 and 900 give 6957 and 7400; the farther one,
      // 7400, holds unless Ef is nearer.
      out[k].m_fEnd = std::min(Ef, std::max(T[k].m_fEnd + E[0], T[k - 1].m_fEnd + E[1]));
    }
  }
  SetLengths(out);
  return 1;
}

int CCutsteel::HeBing_DiZhen() {
  m_HeBing.assign(m_ShiJi.size(), Unset());
  const bool dz = HasDiZhen() && m_ShiJiDZ.size() == m_ShiJi.size();
  for (size_t k = 0; k < m_ShiJi.size(); ++k) {
    const CCutsteel_JieDuan& a = m_ShiJi[k];
    if (!dz) {
      m_HeBing[k].m_fStart = a.m_fStart, m_HeBing[k].m_fEnd = a.m_fEnd;
      continue;
    }
    const CCutsteel_JieDuan& b = m_ShiJiDZ[k];
    const bool ha = a.m_fLen != 0, hb = b.m_fLen != 0;
    if (ha && hb) {
      m_HeBing[k].m_fStart = std::min(a.m_fStart, b.m_fStart);
      m_HeBing[k].m_fEnd = std::max(a.m_fEnd, b.m_fEnd);
    } else if (ha || hb) {
      // A case without a segment has zero ends, which must not enter the min and max above, or the
      // start would be pulled to 0.
      const CCutsteel_JieDuan& o = ha ? a : b;
      m_HeBing[k].m_fStart = o.m_fStart, m_HeBing[k].m_fEnd = o.m_fEnd;
    }
  }
  SetLengths(m_HeBing);
  return 1;
}

int CCutsteel::FenZu_ChangDu() {
  const int G = std::max(1, m_Opt.m_nFenLeiShu);
  const int m = static_cast<int>(m_HeBing.size());
  m_FenZu.assign(G, CCutsteel_JieDuan{0, 0, 0, 0, 0});
  if (m == 0) return 1;
  float Lmax = m_HeBing[0].m_fLen, Lmin = Lmax;
  for (const CCutsteel_JieDuan& b : m_HeBing) {
    // Bars without a segment are left out, or Lmin would drop to 0.
    if (b.m_fLen <= 0) continue;
    Lmax = std::max(Lmax, b.m_fLen);
    Lmin = std::min(Lmin, b.m_fLen);
  }
  const float Lbot = std::max(Lmin, m_Opt.m_fChangDuMin);
  const float step = (Lmax - Lbot) / G;
  std::vector<float> U(G);
  // These are upper limits: Lmax 12000, Lbot 6000 and three groups give 12000, 10000 and 8000. A
  // bar of 9000 falls in group 1, one of 8000 or less in the last. If Lbot is not below Lmax, the
  // last group takes them all.
  for (int j = 0; j < G; ++j) U[j] = Lmax - j * step;
  std::vector<int> group(m, G - 1);
  for (int k = 0; k < m; ++k) {
    const float L = m_HeBing[k].m_fLen;
    for (int j = 0; j + 1 < G; ++j)
      if (U[j + 1] < L && L <= U[j]) {
        group[k] = j;
        break;
      }
  }
  for (int j = 0; j < G; ++j) {
    int first = -1;
    for (int k = 0; k < m; ++k) {
      if (group[k] != j) continue;
      if (first < 0) first = k;
      ++m_FenZu[j].m_nNum;
    }
    // An empty group takes the first bar of the later groups: merging it then changes no length.
    if (first < 0)
      for (int k = 0; k < m && first < 0; ++k)
        if (group[k] > j) first = k;
    if (first < 0) first = m - 1;
    m_FenZu[j].m_nNo = j + 1;
    m_FenZu[j].m_fStart = m_HeBing[first].m_fStart;
    m_FenZu[j].m_fEnd = m_HeBing[first].m_fEnd;
    m_FenZu[j].m_fLen = m_HeBing[first].m_fLen;
  }
  return 1;
}

namespace {
// Lowers a kind's start to the 100 mm below it, raises its end to the 100 mm above.
float RoundStart(float s) {
  const int t = static_cast<int>(s);
  return t % 100 != 0 ? static_cast<float>(t - t % 100) : s;
}
// The test uses whole millimetres: 5310 becomes 5400, while 5300.7 becomes 5300.
float RoundEnd(float e) {
  const int t = static_cast<int>(e);
  return t % 100 != 0 ? static_cast<float>(t - t % 100 + 100) : static_cast<float>(t);
}
}  // namespace

int CCutsteel::HeBing_FenZu() {
  std::vector<CCutsteel_JieDuan> g = m_FenZu;
  const int G = static_cast<int>(g.size());
  // Small groups pass their bars to the next longer one. Going from the shortest up lets passed
  // bars count there: 5, 1, 1 with a minimum of 2 becomes 5, 2, 0. Group 0 keeps its bars however
  // few.
  for (int j = G - 1; j >= 1; --j) {
    if (g[j].m_nNum >= m_Opt.m_nGenShuMin) continue;
    g[j - 1].m_nNum += g[j].m_nNum;
    g[j].m_nNum = 0;
  }
  // The walk by length runs over every group, the emptied ones too, and only then are the
  // empty ones dropped: a group that handed its bars on still takes in the shorter groups just
  // after it, at its own (longer) length.
  std::vector<CCutsteel_JieDuan> kinds;
  for (size_t i = 0; i < g.size();) {
    CCutsteel_JieDuan cur = g[i];
    size_t j = i + 1;
    // Lengths are compared with the kind's first group, not the neighbour: with a limit of 1000,
    // 12000 takes in 11500, but 10800 opens a new kind.
    for (; j < g.size() && cur.m_fLen - g[j].m_fLen < m_Opt.m_fChaZhiMin; ++j) cur.m_nNum += g[j].m_nNum;
    if (cur.m_nNum > 0) kinds.push_back(cur);
    i = j;
  }
  const float near = m_Opt.m_fChaZhiMin / 4;
  for (size_t k = 0; k + 1 < kinds.size(); ++k) {
    // Each kind is compared with the already adjusted one before it, so an aligned end can carry
    // on down the list. With a limit of 1000, starts of 1000 and 1200 both become 1000.
    if (kinds[k + 1].m_fStart - kinds[k].m_fStart < near) kinds[k + 1].m_fStart = kinds[k].m_fStart;
    if (kinds[k].m_fEnd - kinds[k + 1].m_fEnd < near) kinds[k + 1].m_fEnd = kinds[k].m_fEnd;
  }
  for (size_t k = 0; k < kinds.size(); ++k) {
    // Numbers start at 1 because 0 in a slot's m_nLei means no bar. Rounding follows the alignment
    // so that shared ends stay equal, and the lengths are then formed from the rounded ends.
    kinds[k].m_nNo = static_cast<int>(k) + 1;
    kinds[k].m_fStart = RoundStart(kinds[k].m_fStart);
    kinds[k].m_fEnd = RoundEnd(kinds[k].m_fEnd);
  }
  SetLengths(kinds);
  m_ZhongLei = kinds;
  m_nZhongLeiShu = static_cast<int>(kinds.size());
  return 1;
}
