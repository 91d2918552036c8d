// Stirrup legs of a column section.
#include <algorithm>
#include <climits>
#include <cmath>

#include "calcore/ZhuJMJiSuan.h"
#include "drawkit3d/messages.h"

namespace {

// Finds how many stirrup legs a section needs. XuanGuJin takes the widest leg spacing from
// GetGuJinMaxZhiJu, derives a count for each direction and tests whether some listed diameter and
// spacing then cover the required area, adding legs where that is permitted. It leaves the counts
// in m_nGJZhi1 and m_nGJZhi2, while the diameter and spacing it finds serve the test alone and are
// not stored.
constexpr float kPi = 3.1415927f;

// Legs along a face of length L between bar distances a1 and a2.
int LegsAlong(float L, float a1, float a2, int g, bool seismic) {
  // One leg more than the number of gaps, rounded up. A span of 600 with g = 300 gives 3; the 0.01
  // keeps an exact multiple from adding a fourth leg.
  const int formula = static_cast<int>((L - a1 - a2 - 0.01f) / g + 2);
  if (seismic || L > 400) return formula;
  return L < 400 ? 2 : 3;
}

int LegsBySize(float L) {
  if (L <= 500.01f) return 2;
  if (L <= 800.01f) return 3;
  if (L <= 1200.01f) return 4;
  return 5;
}

}  // namespace

// Widest spacing at which the legs supply the area: 4 legs of 10 mm for 800 give 392. No required
// area means no limit, returned as INT_MAX.
int CZhuJMJiSuan::GuJinMaxS(int d, int legs, float area) {
  if (!(area > 0)) return INT_MAX;
  const float s = d * (d * kPi) * legs * 1000 / area / 4;
  return s >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(s);
}

// The limit depends on the column type. Type 2 goes by m_nLieDu and m_nChangDi together: 7 gives
// 300 with m_nChangDi 1 and 250 with 3. Without data it is 300.
int CZhuJMJiSuan::GetGuJinMaxZhiJu() const {
  if (!m_pData) return 300;
  const CZhuJMData& d = *m_pData;
  switch (d.m_nZhuType) {
    case 0:
      return 300;
    case 2: {
      const int I = d.m_nLieDu, S = d.m_nChangDi;
      const bool firm = S == 1 || S == 2, soft = S == 3 || S == 4;
      if ((I == 6 || I == 7) && firm) return 300;
      if ((I == 7 && soft) || (I == 8 && firm)) return 250;
      if ((I == 8 && soft) || I == 9) return 200;
      return 300;
    }
    case 3:
      return d.m_bJiaMi == 1 ? 250 : 300;
    default:
      if (d.m_nKangZhen == 1) return 200;
      if (d.m_nKangZhen == 2 || d.m_nKangZhen == 3) return 250;
      return 300;
  }
}

int CZhuJMJiSuan::XuanGuJin() {
  if (!m_pData) return 0;
  CZhuJMData& d = *m_pData;
  const CZhuJMResult& w = m_WorkResult;
  d.m_nGJS = d.m_nGJMaxS;
  const int g = GetGuJinMaxZhiJu();
  // The first candidate spacing from the largest down that `legs` legs of
  // some diameter cover `area` with; the diameters ascend.
  // An I-section's web squares the diameter before it takes pi; the float
  // products keep that order, which can move a truncated spacing by 1 mm.
  auto webMaxS = [](int d, int legs, float area) {
    if (!(area > 0)) return INT_MAX;
    const float s = static_cast<float>(d * d) * kPi * legs * 1000 / area / 4;
    return s >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(s);
  };
  const bool web = d.m_nJMType == 1;
  auto covers = [&](int legs, float area, int* dOut, int* sOut) {
    // Returns at the thinnest diameter that works, with its widest spacing. Either output pointer
    // may be null.
    for (int i = 0; i < m_arGJD.GetSize(); ++i) {
      const int smax = web ? webMaxS(m_arGJD[i], legs, area) : GuJinMaxS(m_arGJD[i], legs, area);
      for (int k = m_arGJS.GetSize() - 1; k >= 0; --k)
        if (m_arGJS[k] <= smax) {
          if (dOut) *dOut = m_arGJD[i];
          if (sOut) *sOut = m_arGJS[k];
          return true;
        }
    }
    return false;
  };
  if (d.m_nJMType == 2) {
    const float D = d.m_fB;
    // For a round section n counts the bars around the ring. D 500 with cover 30 gives 420 x 3.14
    // / 300 + 1, cut to 5 and then raised to the minimum of 6.
    int n = static_cast<int>((D - 2 * d.m_fBaoHuCeng - 20) * kPi / g + 1);
    n = std::max(n, 6);
    if (n < 8 && D >= 599.9999f) n = 8;
    if (m_arZJD.GetSize() > 0) {
      const int dmax = m_arZJD[m_arZJD.GetSize() - 1];
      // Enough bars of the largest listed diameter to reach the area: 5000 with 25 mm needs 10.19,
      // so 11.
      n = std::max(n, static_cast<int>(w.m_fAsAll * 4 / kPi / (dmax * dmax) + 0.9999f));
    }
    m_nGJZhi1 = m_nGJZhi2 = n;
    return covers(2, w.m_fAsvY, nullptr, nullptr) ? 1 : 0;
  }
  if (d.m_nJMType == 1) {
    int i = 1, c = 1;
    if (d.m_fB > 60) {
      i = static_cast<int>((d.m_fB - d.m_fasZuo - d.m_fasYou - 0.01f) / g + 2);
      c = 2;
    }
    // A web up to 60 thick stays at a single leg; a thicker one may grow to three.
    const int most = d.m_fB > 60 ? 3 : 1;
    bool ok = covers(i, w.m_fAsvY, nullptr, nullptr);
    while (!ok && i < most) ok = covers(++i, w.m_fAsvY, nullptr, nullptr);
    m_nGJZhi1 = i, m_nGJZhi2 = c;
    return ok ? 1 : 0;
  }
  const bool seismic = d.m_nKangZhen != 0;
  int y = LegsAlong(d.m_fB, d.m_fasZuo, d.m_fasYou, g, seismic);
  int x = LegsAlong(d.m_fH, d.m_fasXia, d.m_fasShang, g, seismic);
  // With this flag the direction of the side faces takes its legs from the size alone.
  if (d.m_bDanXiang == 1) {
    if (d.m_nFangXiang == 1)
      x = LegsBySize(d.m_fH);
    else
      y = LegsBySize(d.m_fB);
  }
  if (y > 5) tell_error(0, "警告!截面b太大，Y向箍筋肢距可能不满足规范要求!");
  if (x > 5) tell_error(0, "警告!截面h太大，X向箍筋肢距可能不满足规范要求!");
  const bool yGoverns = w.m_fAsvY / d.m_fB / y > w.m_fAsvX / d.m_fH / x;
  const float A1 = yGoverns ? w.m_fAsvY : w.m_fAsvX, A2 = yGoverns ? w.m_fAsvX : w.m_fAsvY;
  // The warnings above see the full counts; from here on five is the limit.
  int j = std::min(yGoverns ? y : x, 5), k = std::min(yGoverns ? x : y, 5);
  int dStar = 0, sStar = 0;
  bool first = covers(j, A1, &dStar, &sStar);
  while (!first && d.m_bDuoZhiGu != 0 && j < 5) first = covers(++j, A1, &dStar, &sStar);
  bool second = false;
  if (first) {
    auto area = [&](int legs) { return legs * static_cast<float>(dStar * dStar) * kPi * 1000 / sStar / 4; };
    // The second direction is tested at the diameter and spacing found for the first, so here more
    // legs are its one way to gain area.
    second = area(k) - A2 > 0.0001f;
    while (!second && d.m_bDuoZhiGu == 1 && k < 5) second = area(++k) - A2 > 0.0001f;
  }
  const int yLegs = yGoverns ? j : k, xLegs = yGoverns ? k : j;
  // m_nGJZhi1 belongs to the main faces, m_nGJZhi2 to the sides. XuanZongJin and the later stirrup
  // choice rely on this assignment.
  m_nGJZhi1 = d.m_nFangXiang == 1 ? yLegs : xLegs;
  m_nGJZhi2 = d.m_nFangXiang == 1 ? xLegs : yLegs;
  return first && second ? 1 : 0;
}
