// Drawdown and settlement at a point.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "wellpoint/DewaterCalc.h"
#include "settlement/edge_defo.h"

namespace wellpoint {

// Spreads the total inflow Q evenly over the wells through the mean logarithm of their distances.
// With R + r0 = 100 and wells at 1 and 10 m, L = 2 - 0.5 = 1.5. No wells means no drawdown, and
// returning early avoids dividing by n = 0.
float CDewaterCalc::DrawdownByCode(float Q, float x, float y) const {
  const int n = std::clamp(m_nWells, 0, CDewaterItem::kMaxWells);
  if (n == 0) return 0;
  const float R = m_fRadius, r0 = m_fR0;
  float sumLg = 0;
  for (int i = 0; i < n; ++i) {
    float r = get_dist(x, y, m_fWellX[i], m_fWellY[i]);
    // Inside a well the distance is held at the filter radius, as the logarithm has no finite
    // value at zero.
    if (r < m_fRw) r = m_fRw;
    if (m_nGuiFan == kJGJ120_2012 && r > R) r = R;
    sumLg += std::log10(r);
  }
  const float L = std::log10(R + r0) - (1.0f / static_cast<float>(n)) * sumLg;
  float s;
  if (m_nWaterType == kPhreatic) {
    const float H = m_fH;
    // With H = 10 and a flow term of 36 this gives 10 - √64 = 2. A term above H² is cut off, so
    // the drawdown never exceeds H.
    s = H - std::sqrt(std::max(0.0f, H * H - Q * L / (1.366f * m_fK)));
  } else {
    s = 0.366f * Q * L / (m_fM * m_fK);
  }
  return std::max(s, 0.0f);
}

float CDewaterCalc::DrawdownByWells(float x, float y) const {
  const int n = std::clamp(m_nWells, 0, CDewaterItem::kMaxWells);
  const bool bank = m_nBoundary == 1;
  const float R = m_fRadius, k = m_fK;
  // The image well of a river bank: the well's offset from the recharge
  // line's start turned into the line's axes, its cross-line part negated,
  // turned back.
  const float angle = get_line_angle(m_fLineX1, m_fLineY1, m_fLineX2, m_fLineY2);
  float S = 0;
  for (int j = 0; j < n; ++j) {
    const float wx = m_fWellX[j], wy = m_fWellY[j], q = m_fWellQ[j];
    float r = get_dist(x, y, wx, wy);
    if (r < m_fRw) r = m_fRw;
    if (bank) {
      float ox = wx - m_fLineX1, oy = wy - m_fLineY1;
      rotate_coordinate(ox, oy, angle);
      oy = -oy;
      rotate_coordinate(ox, oy, -angle);
      const float ix = ox + m_fLineX1, iy = oy + m_fLineY1;
      const float rho = get_dist(x, y, ix, iy);
      // On the recharge line both distances are equal and the well adds nothing, so the level
      // there stays. R plays no part in this case.
      S += q * (std::log(rho) - std::log(r));
    } else {
      // A well farther away than R adds zero; without the floor it would cancel part of the other
      // wells' drawdown.
      S += q * std::max(0.0f, std::log(R) - std::log(r));
    }
  }
  float s;
  if (m_nWaterType == kPhreatic) {
    const float H = m_fH;
    s = H - std::sqrt(std::max(0.0f, H * H - S / (kPi * k)));
  } else {
    s = S / (2 * kPi * k * m_fM);
  }
  return std::max(s, 0.0f);
}

// G is the square of the geometric mean distance: wells at 4 and 9 m give (2 · 3)² = 36. Taking
// each root before multiplying keeps the product within float range for many wells. While 2.25·a·t
// is below G, lambda is negative and the result is held at 0.
float CDewaterCalc::DrawdownUnsteady(float Q, float x, float y) const {
  const int n = std::clamp(m_nWells, 0, CDewaterItem::kMaxWells);
  if (n == 0) return 0;
  float G = 1;
  for (int i = 0; i < n; ++i) {
    const float r = std::max(get_dist(x, y, m_fWellX[i], m_fWellY[i]), m_fRw);
    const float root = std::pow(r, 1.0f / static_cast<float>(n));
    G *= root * root;
  }
  const float lambda = std::log(2.25f * m_fTrans * m_fTime / G);  // Cooper–Jacob
  float s;
  if (m_nWaterType == kPhreatic) {
    const float H = m_fH;
    s = H - std::sqrt(std::max(0.0f, H * H - Q * lambda / (2 * kPi * m_fK)));
  } else {
    s = Q * lambda / (4 * kPi * m_fK * m_fM);
  }
  return std::max(s, 0.0f);
}

float CDewaterCalc::CalcSettlement(float x, float y, float s, float z) {
  // Soil above the initial water level gets no added stress, so the lower limit is never taken
  // above that level.
  const float zl = std::max(z, m_fDw);
  float S;
  if (m_nSettleMethod != 0)
    S = SettleGB2011(x, y, s, zl);
  else if (m_nGuiFan == kJGJ120_2012)
    S = SettleJGJ2012(s, zl);
  else
    S = SettleByLevel(m_fDw + s, zl) - SettleByLevel(m_fDw, zl);
  tell_error1(0, "(%.3f,%.3f)沉降 = %.3f(cm)", x, y, S * 100);
  return S;
}

// Compression from the surface to depth b under one water level. Callers use only the difference
// of two levels: lowering from 2 to 5 m changes the stress at 10 m by 1950 - 1920 = 30 kPa, or 10
// per metre.
float CDewaterCalc::SettleByLevel(float a, float b) const {
  // Effective stress of a water level at depth a: 20 kN/m3 above it, 19 below
  // (γw = 10 between two such profiles).
  auto sigma = [a](float z) { return 200 * std::min(z, a) + 190 * std::max(0.0f, z - a); };
  const int n = std::clamp(m_nLayers, 0, CDewaterItem::kMaxLayers);
  float total = 0, top = 0;
  for (int i = 0; i < n; ++i) {
    float bottom = top + m_fThick[i];
    const bool last = bottom >= b - 0.001f;
    if (last) bottom = b;
    if (bottom > top) {
      const float es = 1000 * m_fEs[i];
      auto piece = [&](float z1, float z2) { return (z2 - z1) * (sigma(z1) + sigma(z2)) / (2 * es); };
      // The stress has a kink at the water level, so a layer crossing it is split there; the
      // trapezoid is exact on each straight piece.
      if (top + 0.001f < a && a < bottom)
        total += piece(top, a) + piece(a, bottom);
      else
        total += piece(top, bottom);
    }
    if (last) break;
    top = bottom;
  }
  return total;
}

float CDewaterCalc::SettleJGJ2012(float s, float z) const {
  const float dw = m_fDw, f = dw + s;
  const int n = std::clamp(m_nLayers, 0, CDewaterItem::kMaxLayers);
  float total = 0, e = 0;
  for (int i = 0; i < n; ++i) {
    float r = e + m_fThick[i];
    const bool last = r >= z - 0.001f;
    if (last) r = e <= z ? z : e;
    const float lambda = m_fCoef[i];
    float C;
    // Added stress grows by 10 kPa per metre from dw to f and stays at 10·s below, where alone
    // lambda applies. For dw = 2, s = 3 and one layer down to 10 m with Es = 5 and lambda = 1, C =
    // 45 + 150 = 195 and the settlement 0.039 m.
    if (r <= dw)
      C = 0;
    else if (r <= f)
      C = e > dw ? ((r + e) / 2 - dw) * 10 * (r - e) : 10 * (r - dw) * (r - dw) / 2;
    else if (e > f)
      C = lambda * 10 * s * (r - e);
    else if (e > dw)
      C = ((f - e) / 2 + e - dw) * 10 * (f - e) + lambda * 10 * s * (r - f);
    else
      C = 10 * (f - dw) * (f - dw) / 2 + lambda * 10 * s * (r - f);
    total += C / (1000 * m_fEs[i]);
    if (last) break;
    e = r;
  }
  return total;
}

float CDewaterCalc::SettleGB2011(float x, float y, float s, float z) {
  const float dw = m_fDw, Rs = m_fRs;
  settlement::soil_date_xy P;
  P.dmbg = 0;
  P.dxsbg = -1000;
  const int n = std::max(1, std::clamp(m_nLayers, 0, CDewaterItem::kMaxLayers));
  P.SetLayers(n);
  for (int i = 0; i < n; ++i) {
    settlement::soil_layer_xy& l = P.m_pLayer[static_cast<size_t>(i)];
    l.Thick = m_fThick[i];
    l.Gama = l.m_fGamaFu = 18.0f;
    l.Es = l.Es1 = m_fEs[i] * 1000;
  }
  settlement::soil_date_xy below;
  P.get_soil_date_down(below, -(dw + s), settlement::CutRule::Dewatering);
  settlement::CAL_TXDEFO depth;
  depth.m_bWideStepsOfOneMetre = true;
  depth.m_cutRule = settlement::CutRule::Dewatering;
  // The drawdown's load is the same at every corner and has no second pressure.
  const float load[4] = {10 * s, 10 * s, 10 * s, 10 * s};
  float zc = depth.CalcCompressionDepth(&below, 2 * Rs, 2 * Rs, load, 0, 0, 0, 0.025f);
  if (zc < 0) zc = P.Get_Total_Thick() - dw - s;
  // zc counts from the lowered water level, so dw and s are added to get a depth from the surface,
  // which z then limits.
  const float zb = std::min(zc + s + dw, z);
  settlement::soil_date_xy U;
  P.get_soil_date_up(U, -zb, settlement::CutRule::Dewatering);

  const float c = std::max(2 * Rs / 10, 0.1f);
  float total = 0;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      // Ten cells each way centre on the point: with Rs = 50 the cells are 10 m wide and their
      // centres lie from -45 to +45 m.
      const float xc = x + (i - 5) * c + c / 2, yc = y + (j - 5) * c + c / 2;
      const float sc = m_nDrawdownFormula ? DrawdownByWells(xc, yc) : DrawdownByCode(CalcInflow(nullptr), xc, yc);
      total += CellSettlement(U, xc, yc, sc, x, y, s);
    }
  const float zt = std::min(dw + s, z);
  // Adds the compression of the drained zone between the old and the new level, or down to z if
  // that is higher.
  if (dw < zt) total += SettleByLevel(zt, zt) - SettleByLevel(dw, zt);
  return total;
}

float CDewaterCalc::CellSettlement(const settlement::soil_date_xy& U, float xc, float yc, float sc, float x, float y,
                                   float s) const {
  settlement::soil_date_xy W;
  U.get_soil_date_down(W, -s, settlement::CutRule::Dewatering);
  settlement::CAL_TXDEFO tx;
  tx.m_bWideStepsOfOneMetre = m_nSettleMethod == 1;
  tx.m_cutRule = settlement::CutRule::Dewatering;
  // The load is the cell's share of the 2·Rs square even where the cells are
  // spread wider than that (their least size is 0.1 m).
  const float side = 2 * m_fRs / 10;
  // The load follows the drawdown at the cell's centre, 10 kPa per metre, so 2.5 m gives 25 at all
  // four corners.
  const float load[4] = {10 * sc, 10 * sc, 10 * sc, 10 * sc};
  return tx.CalcLayerSettlement(&W, side, side, load, 0, x - xc, y - yc);
}

}  // namespace wellpoint
