// The loads on a horizontal section: self weight, equipment, additional loads,
// water, uplift, silt, waves and ice.
#include <algorithm>
#include <cmath>

#include "dam_data.h"
#include "dam_trace.h"
#include "drawkit3d/geometry.h"

namespace {
constexpr double kPi = 3.141592653589793;

void Zero(float& x, float& y, float& Fx, float& Fy, float& M) { x = y = Fx = Fy = M = 0; }
}  // namespace

// ---- self weight, equipment, additional loads ---------------------------------------

int CDamData::GetSelfWeightForce(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  if (!CheckSectionHeight(fH)) return 0;
  CalcLayerGeometry();
  std::vector<float> ux, uy, dx, dy;
  int n = 0, m = 0;
  GetFacePolyline(0, n, ux, uy);
  GetFacePolyline(1, m, dx, dy);
  if (n == 0) return 1;
  const float ys = m_fCrestElev - fH;
  int k = 1;
  float off = 0;
  FindInterval(n, uy.data(), ys, k, off);
  float xu = 0, xd = 0;
  GetPolylineXAtY(n, uy.data(), ux.data(), ys, xu);
  GetPolylineXAtY(m, dy.data(), dx.data(), ys, xd);
  std::vector<float> px, py;
  for (int i = 0; i < k; ++i) {
    px.push_back(ux[i]);
    py.push_back(uy[i]);
  }
  px.push_back(xu);
  py.push_back(ys);
  px.push_back(xd);
  py.push_back(ys);
  for (int i = k - 1; i >= 0; --i) {
    px.push_back(dx[i]);
    py.push_back(dy[i]);
  }
  const int np = static_cast<int>(px.size());
  const float A = std::fabs(area_poli(np, px.data(), py.data()));
  Fy = -m_fConcreteGamma * A;
  centroid_poli(np, px.data(), py.data(), x, y);
  return 1;
}

int CDamData::GetEquipmentForce(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  if (!CheckSectionHeight(fH)) return 0;
  const float ys = m_fCrestElev - fH;
  y = ys;
  for (CDamEquipment& e : m_arrEquipment) {
    e.m_fXAbs = e.m_fX;
    e.m_fElev = e.m_fY + m_fCrestElev;
    if (e.m_fElev < ys) continue;
    TransferMoment(0, ys, e.m_fXAbs, e.m_fElev, 0, -e.m_fWeight, M);
    Fy -= e.m_fWeight;
  }
  return 1;
}

int CDamData::GetExtraLoadForce(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  if (!CheckSectionHeight(fH)) return 0;
  const float ys = m_fCrestElev - fH;
  y = ys;
  auto add = [&](float F, float angle, float px, float py) {
    const double a = -angle * kPi / 180.0;
    const float fx = static_cast<float>(F * std::cos(a)), fy = static_cast<float>(F * std::sin(a));
    TransferMoment(0, ys, px, py, fx, fy, M);
    Fx += fx;
    Fy += fy;
  };
  for (CDamExtraLoad& e : m_arrExtraLoads) {
    e.m_fX1Abs = e.m_fX1;
    e.m_fX2Abs = e.m_fX2;
    e.m_fElev1 = e.m_fY1 + m_fCrestElev;
    e.m_fElev2 = e.m_fY2 + m_fCrestElev;
    if (e.m_nKind == 0) {
      if (ys > e.m_fElev1) continue;
      add(e.m_fQ1, e.m_fAngle, e.m_fX1Abs, e.m_fElev1);
    } else if (e.m_nKind == 1) {
      const bool oneHigher = e.m_fElev1 > e.m_fElev2;
      float xa = oneHigher ? e.m_fX1Abs : e.m_fX2Abs, ya = oneHigher ? e.m_fElev1 : e.m_fElev2;
      float qa = oneHigher ? e.m_fQ1 : e.m_fQ2;
      float xb = oneHigher ? e.m_fX2Abs : e.m_fX1Abs, yb = oneHigher ? e.m_fElev2 : e.m_fElev1;
      float qb = oneHigher ? e.m_fQ2 : e.m_fQ1;
      if (ys > ya && ys > yb) continue;
      if (!FloatEqualRel(ya, yb, 4) && ys > yb) {
        const float t = (ys - ya) / (yb - ya);
        xb = (1 - t) * xa + t * xb;
        qb = (1 - t) * qa + t * qb;
        yb = ys;
      }
      const float L = std::hypot(xb - xa, yb - ya);
      add(qa * L, e.m_fAngle, 0.5f * (xa + xb), 0.5f * (ya + yb));
      add(0.5f * (qb - qa) * L, e.m_fAngle, xa / 3 + 2 * xb / 3, ya / 3 + 2 * yb / 3);
    }
  }
  return 1;
}

// ---- hydrostatic pressure -------------------------------------------------------------

namespace {
float IcePressure(const CDamData& d, int side) {
  return side == 0 && d.m_nWaterCase == 3 && d.m_nIceKind == 1 && d.m_bIceOn ? d.m_fIceThickness * d.m_fIceGamma
                                                                            : 0.0f;
}
}  // namespace

int CDamData::GetJingShuiYL_Sect() {
  TraceScope trace(*this, "GetJingShuiYL_Sect\t静水压力分布图\n");
  for (int s = 0; s < 2; ++s) {
    m_HydroFigY[s][0] = m_HydroFigY[s][1] = m_fCrestElev;
    m_HydroFigP[s][0] = m_HydroFigP[s][1] = 0;
  }
  for (int s = 0; s < 2; ++s) {
    float g, top, bot;
    GetWaterDepths(s, g, top, bot);
    const float pi = IcePressure(*this, s);
    m_HydroFigY[s][0] = top;
    m_HydroFigP[s][0] = pi;
    m_HydroFigY[s][1] = bot;
    m_HydroFigP[s][1] = pi + g * (top - bot);
    const float water[3] = {g, top, bot};
    trace.Values(s == 0 ? "上游 水容重,水位,水底:" : "下游 水容重,水位,水底:", 3, water);
    trace.Values("分布图 标高:", 2, m_HydroFigY[s]);
    trace.Values("分布图 压强:", 2, m_HydroFigP[s]);
  }
  return 1;
}

int CDamData::GetJingShuiYL1(int side, float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  TraceScope trace(*this, "GetJingShuiYL1\t一侧坝面的静水压力\n");
  Zero(x, y, Fx, Fy, M);
  if (!CheckSectionHeight(fH)) return 0;
  CalcLayerGeometry();
  float g, top, bot;
  GetWaterDepths(side, g, top, bot);
  const float water[4] = {static_cast<float>(side), g, top, bot};
  trace.Values("坝面,水容重,水位,水底:", 4, water);
  const float ys = m_fCrestElev - fH;
  if (ys >= top) return 1;
  const float low = std::max(ys, bot);
  const float pTop = IcePressure(*this, side);
  const float pLow = pTop + g * (top - low);
  AddFaceResultant(side, 8, top, low, pTop, pLow, ys, Fx, Fy, M);
  x = 0;
  y = ys;
  const float result[5] = {x, y, Fx, Fy, M};
  trace.Values("x,y,Fx,Fy,M:", 5, result);
  return 1;
}

int CDamData::HydrostaticActionUp(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  return GetJingShuiYL1(0, fH, x, y, Fx, Fy, M);
}
int CDamData::HydrostaticActionDown(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  return GetJingShuiYL1(1, fH, x, y, Fx, Fy, M);
}

// ---- uplift ------------------------------------------------------------------------------

int CDamData::GetYangYaLi_TwoPart(float fH, float& x1, float& y1, float& Fx1, float& Fy1, float& M1, float& x2,
                                  float& y2, float& Fx2, float& Fy2, float& M2) {
  TraceScope trace(*this, "GetYangYaLi_TwoPart\t截面扬压力\n");
  Zero(x1, y1, Fx1, Fy1, M1);
  Zero(x2, y2, Fx2, Fy2, M2);
  if (!CheckSectionHeight(fH)) return 0;
  CalcLayerGeometry();
  float xu, yu, xd, yd, H1, H2, g0;
  GetUpliftSection(fH, xu, yu, xd, yd, H1, H2, g0);
  const float ends[4] = {xu, yu, xd, yd};
  trace.Values("截面端点 xu,yu,xd,yd:", 4, ends);
  for (int s = 0; s < 2; ++s) {
    float g, top, bot;
    GetWaterDepths(s, g, top, bot);
    const float water[3] = {g, top, bot};
    trace.Values(s == 0 ? "上游 水容重,水位,水底:" : "下游 水容重,水位,水底:", 3, water);
  }
  const float heads[2] = {H1, H2};
  trace.Values("水头 H1,H2:", 2, heads);
  float cx1, cy1, A1, cx2, cy2, A2;
  const int r = GetUpliftDiagrams(fH, H1, H2, xu, yu, xd, yd, cx1, cy1, A1, cx2, cy2, A2);
  x1 = cx1;
  y1 = cy1;
  Fy1 = g0 * A1;
  x2 = cx2;
  y2 = cy2;
  Fy2 = g0 * A2;
  const float part1[5] = {x1, y1, Fx1, Fy1, M1}, part2[5] = {x2, y2, Fx2, Fy2, M2};
  trace.Values("第一部分 x,y,Fx,Fy,M:", 5, part1);
  trace.Values("第二部分 x,y,Fx,Fy,M:", 5, part2);
  return r;
}

int CDamData::GetUpliftDiagrams(float fH, float H1, float H2, float xu, float yu, float xd, float yd, float& cx1,
                                float& cy1, float& A1, float& cx2, float& cy2, float& A2) const {
  if (IsBaseSection(fH) && m_bCurtainDrain && m_bPumpedDrain)
    return GetUpliftPumped(fH, H1, H2, xu, yu, xd, yd, cx1, cy1, A1, cx2, cy2, A2);
  return GetUpliftBuoyancySeepage(fH, H1, H2, xu, yu, xd, yd, cx1, cy1, A1, cx2, cy2, A2);
}

namespace {
// Area and centroid of an uplift diagram; the area keeps the sign of the head.
void Diagram(const std::vector<float>& x, const std::vector<float>& y, float& cx, float& cy, float& A) {
  const int n = static_cast<int>(x.size());
  // The diagrams run down from the section line, along the head and back up:
  // counter-clockwise, so a positive head has a positive area.
  A = area_poli(n, x.data(), y.data());
  centroid_poli(n, x.data(), y.data(), cx, cy);
}
}  // namespace

int CDamData::PumpedHeads(float fH, float H1, float H2, float xu, float xd, std::vector<float>& x1,
                          std::vector<float>& h1, std::vector<float>& x2, std::vector<float>& h2) const {
  x1.clear();
  h1.clear();
  x2.clear();
  h2.clear();
  if (!CheckSectionHeight(fH) || std::fabs(fH - m_fDamHeight) > 0.01f) return 0;
  // The secondary drains are taken in their order along the base: typed the
  // other way round, the residual diagram would fold back over itself and
  // count a strip of the base twice. (One upstream of the main drains is
  // refused by the input check.)
  float pos[3] = {xu + m_fMainDrainPos, xu + m_fAuxDrainPos1, xu + m_fAuxDrainPos2};
  std::sort(pos + 1, pos + 3);
  const float a1 = m_fMainUpliftCoef, a2 = m_fResidualUpliftCoef;
  x1 = {xu, pos[0]};
  h1 = {H1, a1 * H1};
  x2 = {pos[0], pos[1], pos[2], xd};
  h2 = {a1 * H1, a2 * H2, a2 * H2, H2};
  return 1;
}

int CDamData::SeepageHeads(float fH, float H1, float H2, float xu, float xd, std::vector<float>& x1,
                           std::vector<float>& h1, std::vector<float>& x2, std::vector<float>& h2) const {
  x1.clear();
  h1.clear();
  x2.clear();
  h2.clear();
  if (!CheckSectionHeight(fH)) return 0;
  float a = 1, d = 0;
  if (IsBaseSection(fH)) {
    if (m_bCurtainDrain) {
      a = m_fSeepageCoef;
      d = std::max(0.0f, m_arrLayers.empty() ? 0 : m_arrLayers.back().m_fXUpBottom + m_fMainDrainPos - xu);
    }
  } else if (m_bDrainPipe) {
    a = m_fPipeSeepageCoef;
    d = std::max(0.0f, (m_arrLayers.empty() ? 0 : m_arrLayers.front().m_fXUpTop) + m_fDrainPipePos - xu);
  }
  const float dH = H1 - H2;
  x1 = {xu, xd};
  h1 = {H2, H2};
  x2 = {xu, xu + d, xd};
  h2 = {dH, a * dH, 0};
  return 1;
}

namespace {
// The diagram of a head polyline hanging under the section line.
void HeadDiagram(const std::vector<float>& x, const std::vector<float>& h, float ys, float& cx, float& cy, float& A) {
  cx = cy = A = 0;
  if (x.size() < 2) return;
  std::vector<float> px = {x.front()}, py = {ys};
  for (size_t i = 0; i < x.size(); ++i) {
    px.push_back(x[i]);
    py.push_back(ys - h[i]);
  }
  px.push_back(x.back());
  py.push_back(ys);
  Diagram(px, py, cx, cy, A);
  if (std::fabs(A) < 1e-9f) {
    cx = 0.5f * (x.front() + x.back());
    cy = ys;
  }
}
}  // namespace

int CDamData::GetUpliftBuoyancySeepage(float fH, float H1, float H2, float xu, float yu, float xd, float /*yd*/,
                                       float& cx1, float& cy1, float& A1, float& cx2, float& cy2, float& A2) const {
  cx1 = cy1 = A1 = cx2 = cy2 = A2 = 0;
  std::vector<float> x1, h1, x2, h2;
  if (!SeepageHeads(fH, H1, H2, xu, xd, x1, h1, x2, h2)) return 0;
  HeadDiagram(x1, h1, yu, cx1, cy1, A1);
  cy1 = yu;
  HeadDiagram(x2, h2, yu, cx2, cy2, A2);
  return 1;
}

int CDamData::GetUpliftPumped(float fH, float H1, float H2, float xu, float yu, float xd, float /*yd*/, float& cx1,
                              float& cy1, float& A1, float& cx2, float& cy2, float& A2) const {
  cx1 = cy1 = A1 = cx2 = cy2 = A2 = 0;
  std::vector<float> x1, h1, x2, h2;
  if (!PumpedHeads(fH, H1, H2, xu, xd, x1, h1, x2, h2)) return 0;
  HeadDiagram(x1, h1, yu, cx1, cy1, A1);
  HeadDiagram(x2, h2, yu, cx2, cy2, A2);
  return 1;
}

int CDamData::UpliftActionPart1(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  float a, b, c, d, e;
  return GetYangYaLi_TwoPart(fH, x, y, Fx, Fy, M, a, b, c, d, e);
}
int CDamData::UpliftActionPart2(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  float a, b, c, d, e;
  return GetYangYaLi_TwoPart(fH, a, b, c, d, e, x, y, Fx, Fy, M);
}

// ---- silt --------------------------------------------------------------------------------

int CDamData::GetSiltData(int side, float& gb, float& gn, float& phi, float& zt, float& zb) const {
  gb = gn = phi = zt = zb = 0;
  if (side != 0) return 1;
  gb = m_fSiltGammaBuoyant;
  gn = m_fSiltGamma;
  phi = m_fSiltPhi;
  zt = m_fSiltTopElev;
  zb = m_fSiltTopElev - m_fSiltThickness;
  return 1;
}

namespace {
float ActiveKa(float phiDeg) {
  const double t = std::tan((45.0 - phiDeg / 2.0) * kPi / 180.0);
  return static_cast<float>(t * t);
}
}  // namespace

int CDamData::GetYuShaYL_Sect() {
  TraceScope trace(*this, "GetYuShaYL_Sect\t淤沙压力分布图\n");
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 3; ++i) {
      m_SiltFigY[s][i] = m_fCrestElev;
      m_SiltFigPx[s][i] = m_SiltFigPy[s][i] = 0;
    }
  if (!m_bSilt) return 1;
  float g, zw, bot;
  GetWaterDepths(0, g, zw, bot);
  float gb, gn, phi, zt, zb;
  GetSiltData(0, gb, gn, phi, zt, zb);
  const float silt[6] = {gb, gn, phi, zt, zb, zw};
  trace.Values("浮容重,天然容重,内摩擦角,顶高程,底高程,水位:", 6, silt);
  const float Ka = ActiveKa(phi);
  float y0 = zt, y1 = std::max(std::min(zw, zt), zb), y2 = zb;
  const float py0 = 0, py1 = py0 + (y0 - y1) * gn, py2 = py1 + (y1 - y2) * gb;
  const float px0 = 0, px1 = px0 + (y0 - y1) * gn * Ka, px2 = px1 + (y1 - y2) * gb * Ka;
  const float ys[3] = {y0, y1, y2}, py[3] = {py0, py1, py2}, px[3] = {px0, px1, px2};
  for (int i = 0; i < 3; ++i) {
    m_SiltFigY[0][i] = ys[i];
    m_SiltFigPy[0][i] = py[i];
    m_SiltFigPx[0][i] = px[i];
  }
  trace.Values("分布图 标高:", 3, m_SiltFigY[0]);
  trace.Values("分布图 水平压强:", 3, m_SiltFigPx[0]);
  trace.Values("分布图 竖向压强:", 3, m_SiltFigPy[0]);
  return 1;
}

int CDamData::GetYuShaYL1(int side, float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  TraceScope trace(*this, "GetYuShaYL1\t截面以上的淤沙压力\n");
  Zero(x, y, Fx, Fy, M);
  std::string refusal;
  if (!CheckSectionHeight(fH, &refusal)) {
    trace.Text(refusal);
    return 0;
  }
  if (!m_bSilt) return 1;
  CalcLayerGeometry();
  float g, zw, bot;
  GetWaterDepths(0, g, zw, bot);
  float gb, gn, phi, zt, zb;
  GetSiltData(side, gb, gn, phi, zt, zb);
  const float silt[6] = {gb, gn, phi, zt, zb, zw};
  trace.Values("浮容重,天然容重,内摩擦角,顶高程,底高程,水位:", 6, silt);
  const float ys = m_fCrestElev - fH;
  if (zt + 0.01f < ys) return 1;
  y = ys;
  const float Ka = ActiveKa(phi);
  const float low = std::max(ys, zb);
  const float yA = zt, yB = std::max(std::min(zt, zw), low), yC = yB, yD = low;
  const float pA = 0, pB = (yA - yB) * gn * Ka, pC = pB, pD = pC + (yC - yD) * gb * Ka;
  const float qA = 0, qB = -(yA - yB) * gn, qC = qB, qD = -((yA - yB) * gn + (yC - yD) * gb);
  AddFaceResultant(0, 1, yA, yB, pA, pB, ys, Fx, Fy, M);
  AddFaceResultant(0, 1, yC, yD, pC, pD, ys, Fx, Fy, M);
  AddFaceResultant(0, 3, yA, yB, qA, qB, ys, Fx, Fy, M);
  AddFaceResultant(0, 3, yC, yD, qC, qD, ys, Fx, Fy, M);
  const float result[5] = {x, y, Fx, Fy, M};
  trace.Values("x,y,Fx,Fy,M:", 5, result);
  return 1;
}

int CDamData::SiltAction(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  GetYuShaYL1(0, fH, x, y, Fx, Fy, M);
  return 1;
}

// ---- waves --------------------------------------------------------------------------------

int CDamData::GetWaveInputs(float& V, float& D, float& Hm, float& zw, float& gw) const {
  V = D = Hm = zw = gw = 0;
  if (m_nWaterCase < 0 || m_nWaterCase > 3) return 0;
  V = m_fWindSpeed;
  D = m_fFetch[m_nWaterCase];
  Hm = m_fFetchDepth[m_nWaterCase];
  zw = m_fWaterLevel[m_nWaterCase][0];
  gw = m_fWaterGamma[m_nWaterCase];
  return 1;
}

int CDamData::WaveHeightRatio(float P, float ratio, float& out) const {
  static const float rows[6] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  static const float cols[10] = {0.1f, 1, 2, 3, 4, 5, 10, 13, 20, 50};
  static const float table[60] = {
      2.97f, 2.42f, 2.23f, 2.11f, 2.02f, 1.95f, 1.71f, 1.61f, 1.43f, 0.94f, 2.70f, 2.26f, 2.09f, 2.00f, 1.92f,
      1.87f, 1.65f, 1.56f, 1.41f, 0.96f, 2.46f, 2.09f, 1.96f, 1.88f, 1.81f, 1.76f, 1.59f, 1.51f, 1.37f, 0.98f,
      2.23f, 1.93f, 1.82f, 1.76f, 1.70f, 1.66f, 1.52f, 1.45f, 1.34f, 1.00f, 2.01f, 1.78f, 1.68f, 1.64f, 1.60f,
      1.56f, 1.44f, 1.39f, 1.30f, 1.01f, 1.80f, 1.63f, 1.56f, 1.52f, 1.49f, 1.46f, 1.37f, 1.33f, 1.25f, 1.01f};
  return Interpolate2D(6, 10, rows, cols, table, ratio, P, out);
}

int CDamData::SolveMeanWaveHeight(float P, float Hm, float hp, float& hm) const {
  float r = 0;
  WaveHeightRatio(P, 0.5f, r);
  if (0.5f * Hm * r - hp < 0) {
    hm = 0.5f * Hm;
    return 1;
  }
  float lo = 0, hi = 0.5f;
  // Bisection halves the range each step; 60 steps reach the float's resolution.
  for (int step = 0; step < 60 && !FloatEqualRel(lo, hi, 4); ++step) {
    const float mid = 0.5f * (lo + hi);
    WaveHeightRatio(P, mid, r);
    const float g = mid * Hm * r - hp;
    if (g >= 0)
      hi = mid;
    else
      lo = mid;
  }
  hm = 0.5f * (lo + hi) * Hm;
  return 1;
}

double CDamData::WaveDispersionResidual(double T, double d, double L) const {
  const double g = m_fGravityAccel;
  const double th = L < 0.00001 ? 1.0 : std::tanh(2 * kPi * d / L);
  return L - g * T * T * th / (2 * kPi);
}

int CDamData::WaveLengthFromPeriod(float T, float d, float& L) const {
  L = 0;
  if (T < 0 || d < 0) return 0;
  double x0 = d, x1 = 1.2 * d;
  double F0 = WaveDispersionResidual(T, d, x0), F1 = WaveDispersionResidual(T, d, x1);
  for (int i = 0; i < 10000; ++i) {
    if (std::fabs(F0 - F1) <= 0.001) {
      L = static_cast<float>(0.5 * (x0 + x1));
      return 1;
    }
    const double x2 = x0 - F0 * (x1 - x0) / (F1 - F0);
    x0 = x1;
    F0 = F1;
    x1 = x2;
    F1 = WaveDispersionResidual(T, d, x2);
  }
  return 0;
}

int CDamData::GetLYL_BLYS(float V, float D, float Hm, float zw, float& h1, float& Lm, float& hz, float& Hcr,
                          std::string* message) const {
  TraceScope trace(*this, "GetLYL_BLYS\t波浪要素\n");
  h1 = Lm = hz = Hcr = 0;
  if (message) message->clear();
  auto refuse = [&](const char* text) {
    if (message) *message = text;
    trace.Text(text);
    return 0;
  };
  // the heights each method produces, 0 where it produces none
  float h2 = 0, h5 = 0, h10 = 0, hm = 0;
  auto heights = [&]() {
    const float h[5] = {hm, h1, h2, h5, h10};
    trace.Values("平均波高,h1%,h2%,h5%,h10%:", 5, h);
  };
  // Without wind or water in the fetch the formulas divide by zero; a fetch of
  // no length is a calm reservoir and gives a wave of no length below.
  if (!(V > 0) || !(D >= 0) || !(Hm > 0))
    return refuse("浪压力: 计算风速和风区平均水深必须大于0, 风区长度不能小于0, 不计浪压力!");
  const double g = 9.81;
  const double X = g * D / (static_cast<double>(V) * V), q = static_cast<double>(V) * V / g;
  if (m_nDamSite == 0) {
    const double A = 0.0018 * std::pow(X, 0.45);
    const double B = 0.13 * std::tanh(0.7 * std::pow(g * Hm / (static_cast<double>(V) * V), 0.7));
    hm = static_cast<float>(q * B * std::tanh(A / B));
    const float Tm = static_cast<float>(13.9 * std::pow(g * hm / (static_cast<double>(V) * V), 0.5) * V / g);
    float r = 0;
    if (!WaveHeightRatio(1, hm / Hm, r)) return 0;
    h1 = r * hm;
    heights();
    if (!WaveLengthFromPeriod(Tm, Hm, Lm)) return refuse("浪压力: 波长计算不收敛, 不计浪压力!");
  } else if (m_nDamSite == 1) {
    // The reservoir formula for hill and plain sites raises the wind speed to
    // the power 1/6; a smaller power understates the wave on the unsafe side.
    h2 = static_cast<float>(q * 0.00625 * std::pow(static_cast<double>(V), 1.0 / 6.0) * std::cbrt(X));
    Lm = static_cast<float>(q * 0.0386 * std::sqrt(X));
    SolveMeanWaveHeight(2, Hm, h2, hm);
    float r = 0;
    if (!WaveHeightRatio(1, hm / Hm, r)) return 0;
    h1 = r * hm;
  } else if (m_nDamSite == 2) {
    const float h = static_cast<float>(q * 0.0076 * std::pow(static_cast<double>(V), -1.0 / 12.0) * std::cbrt(X));
    Lm = static_cast<float>(q * 0.331 * std::pow(static_cast<double>(V), -1.0 / 2.15) * std::pow(X, 1.0 / 3.75));
    (X <= 250 ? h5 : h10) = h;
    SolveMeanWaveHeight(X <= 250 ? 5.0f : 10.0f, Hm, h, hm);
    float r = 0;
    if (!WaveHeightRatio(1, hm / Hm, r)) return 0;
    h1 = r * hm;
  }
  if (m_nDamSite != 0) heights();  // the coastal plain reported its heights before its wave length
  // Another site type computes no wave. A wave of no length has no set-up and
  // no depth of its own to break at: it counts as breaking, as a length equal
  // to 2π times its height does.
  if (!(Lm > 0)) {
    Lm = 0;
    hz = 0;
    Hcr = 1.0e10f;
    return 1;
  }
  const double H = zw - (m_fCrestElev - m_fDamHeight);
  if (!(H > 0)) {
    h1 = Lm = 0;
    return refuse("浪压力: 坝前水深必须大于0, 不计浪压力!");
  }
  const double k = 2 * kPi * H / Lm;
  hz = static_cast<float>((kPi * h1 * h1 / Lm) / std::tanh(k));
  const double twoPiH = 2 * kPi * h1;
  if (FloatEqualRel(Lm, static_cast<float>(twoPiH), 6)) {
    Hcr = 1.0e10f;
  } else {
    // The critical depth exists only for a wave lower than its length over 2π;
    // a steeper one would break in open water and has no pressure here.
    if (Lm < twoPiH) {
      h1 = Lm = hz = 0;
      return refuse("浪压力: 波浪过陡(平均波长小于2π倍累积频率1%波高), 不计浪压力!");
    }
    Hcr = static_cast<float>(Lm / (4 * kPi) * std::log(std::fabs(Lm + twoPiH) / (Lm - twoPiH)));
  }
  return 1;
}

int CDamData::BreakingWaveCoefficient(float& K) const {
  static const float slope[8] = {0.1f, 0.05f, 0.0333333f, 0.025f, 0.02f, 0.0166667f, 0.0125f, 0.01f};
  static const float k[8] = {1.89f, 1.61f, 1.48f, 1.41f, 1.36f, 1.33f, 1.29f, 1.25f};
  return GetPolylineXAtY(8, slope, k, m_fBottomSlope, K);
}

namespace {
// The diagram of the wave kind, from the top down.
void WaveDiagram(const CDamData& d, float gw, float zw, float h1, float Lm, float hz, float Hcr, std::vector<float>& y,
                 std::vector<float>& p) {
  const float H = zw - (d.m_fCrestElev - d.m_fDamHeight);
  y.clear();
  p.clear();
  if (H >= Hcr) {
    if (H >= Lm / 2) {
      const float P = gw * Lm * (h1 + hz) / 4;
      const float ps = 2 * P / (Lm / 2 + hz + h1);
      y = {zw + hz + h1, zw, zw - Lm / 2};
      p = {0, ps, 0};
    } else {
      const float pb = static_cast<float>(gw * h1 / std::cosh(2 * kPi * H / Lm));
      const float P = ((h1 + hz) * (gw * H + pb) + H * pb) / 2;
      const float ps = (2 * P - H * pb) / (H + hz + h1);
      y = {zw + hz + h1, zw, zw - H};
      p = {0, ps, pb};
    }
  } else {
    float K = 1.25f;
    d.BreakingWaveCoefficient(K);
    const float p0 = K * gw * h1;
    const float lam = H <= 1.7f * h1 ? 0.6f : 0.5f;
    y = {zw + h1, zw, zw - h1 / 2, zw - H};
    p = {0, p0, 0.7f * p0, lam * p0};
  }
}
}  // namespace

int CDamData::GetWavePressureFigure(float fH, float gw, float zw, float h1, float Lm, float hz, float Hcr, int& n,
                                    std::vector<float>& y, std::vector<float>& p) const {
  n = 0;
  y.clear();
  p.clear();
  const float ys = m_fCrestElev - fH;
  if (fH < 0 || fH > m_fDamHeight || zw > m_fCrestElev || zw + hz + h1 < ys) return 0;
  std::vector<float> dy, dp;
  WaveDiagram(*this, gw, zw, h1, Lm, hz, Hcr, dy, dp);
  // The breaking diagram tops out at the wave crest, below the set-up top the
  // entry test admits; clipping above it would carry the first segment on
  // into a suction.
  if (ys > dy.front()) return 0;
  const int m = static_cast<int>(dy.size()) - 1;
  const float f = std::max(ys, dy[static_cast<size_t>(m)]);
  int k = -1;
  for (int i = 1; i <= m; ++i)
    if (dy[i] + 0.01f <= f) {
      k = i;
      break;
    }
  if (k > 0) {
    for (int i = 0; i < k; ++i) {
      y.push_back(dy[i]);
      p.push_back(dp[i]);
    }
    float pk = dp[k - 1];
    GetPolylineXAtY(2, &dy[k - 1], &dp[k - 1], f, pk);
    y.push_back(f);
    p.push_back(pk);
    n = k;
  } else {
    y = dy;
    p = dp;
    y.push_back(dy[m]);
    p.push_back(dp[m]);
    n = m + 1;
  }
  return 1;
}

namespace {
void TraceWaveInputs(const TraceScope& trace, float V, float D, float Hm, float zw, float gw) {
  const float inputs[5] = {V, D, Hm, zw, gw};
  trace.Values("风速,风区长度,风区平均水深,水位,水容重:", 5, inputs);
}
void TraceWaveParameters(const TraceScope& trace, float h1, float Lm, float hz, float Hcr) {
  const float wave[4] = {h1, Lm, hz, Hcr};
  trace.Values("h1%,平均波长,波浪中心线超高,临界水深:", 4, wave);
}
}  // namespace

int CDamData::GetLangYL_Sect() {
  TraceScope trace(*this, "GetLangYL_Sect\t浪压力分布图\n");
  for (int i = 0; i < 4; ++i) {
    m_WaveFigY[i] = m_fCrestElev;
    m_WaveFigP[i] = 0;
  }
  if (!m_bWave) return 1;
  float V, D, Hm, zw, gw, h1, Lm, hz, Hcr;
  GetWaveInputs(V, D, Hm, zw, gw);
  TraceWaveInputs(trace, V, D, Hm, zw, gw);
  if (!GetLYL_BLYS(V, D, Hm, zw, h1, Lm, hz, Hcr)) return 0;
  TraceWaveParameters(trace, h1, Lm, hz, Hcr);
  std::vector<float> y, p;
  WaveDiagram(*this, gw, zw, h1, Lm, hz, Hcr, y, p);
  if (y.size() == 3) {
    const float H = zw - (m_fCrestElev - m_fDamHeight);
    if (H >= Lm / 2) {
      y.push_back(y[2]);
      p.push_back(p[2]);
    } else {
      y.push_back(zw - H);
      p.push_back(0);
    }
  } else if (y[3] > y[2]) {
    y[3] = y[2];
  }
  for (int i = 0; i < 4; ++i) {
    m_WaveFigY[i] = y[static_cast<size_t>(i)];
    m_WaveFigP[i] = p[static_cast<size_t>(i)];
  }
  trace.Values("分布图 标高:", 4, m_WaveFigY);
  trace.Values("分布图 压强:", 4, m_WaveFigP);
  return 1;
}

int CDamData::GetLangYL(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  TraceScope trace(*this, "GetLangYL\t截面以上的浪压力\n");
  Zero(x, y, Fx, Fy, M);
  if (!CheckSectionHeight(fH)) return 0;
  if (!m_bWave || !m_bWaveOn) return 1;
  CalcLayerGeometry();
  float V, D, Hm, zw, gw, h1, Lm, hz, Hcr;
  GetWaveInputs(V, D, Hm, zw, gw);
  TraceWaveInputs(trace, V, D, Hm, zw, gw);
  std::string message;
  if (!GetLYL_BLYS(V, D, Hm, zw, h1, Lm, hz, Hcr, &message)) {
    AddNote(message);
    return 0;
  }
  TraceWaveParameters(trace, h1, Lm, hz, Hcr);
  int n = 0;
  std::vector<float> py, pp;
  const float ys = m_fCrestElev - fH;
  y = ys;
  if (!GetWavePressureFigure(fH, gw, zw, h1, Lm, hz, Hcr, n, py, pp)) return 0;
  trace.Values("分布图 标高:", n + 1, py.data());
  trace.Values("分布图 压强:", n + 1, pp.data());
  for (int i = 0; i < n; ++i) AddFaceResultant(0, 8, py[i], py[i + 1], pp[i], pp[i + 1], ys, Fx, Fy, M);
  const float result[5] = {x, y, Fx, Fy, M};
  trace.Values("x,y,Fx,Fy,M:", 5, result);
  return 1;
}

// ---- ice ----------------------------------------------------------------------------------

int CDamData::GetBingYL_J(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  TraceScope trace(*this, "GetBingYL_J\t静冰压力\n");
  Zero(x, y, Fx, Fy, M);
  if (m_nIceKind != 1 || !m_bIceOn) return 1;
  float g, top, bot;
  GetWaterDepths(0, g, top, bot);
  const float t = m_fIceThickness;
  const float yF = top + t - t / 3;
  const float ys = m_fCrestElev - fH;
  Fx = ys >= yF ? 0.0f : m_fStaticIcePressure;
  x = 0;
  y = top;
  M = -(yF - top) * Fx;
  const float result[5] = {x, y, Fx, Fy, M};
  trace.Values("x,y,Fx,Fy,M:", 5, result);
  return 1;
}

int CDamData::GetBingYL_D(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  TraceScope trace(*this, "GetBingYL_D\t动冰压力\n");
  Zero(x, y, Fx, Fy, M);
  if (m_nIceKind != 2 || !m_bIceOn) return 1;
  float g, top, bot;
  GetWaterDepths(0, g, top, bot);
  const float ys = m_fCrestElev - fH;
  // The floe formula gives MN with the strength in MPa; the loads are in kN.
  const double F = 0.07 * m_fIceFloeSpeed * m_fIceFloeThickness *
                   std::sqrt(static_cast<double>(m_fIceFloeArea) * m_fIceStrength) / m_fIceActionLength * 1000.0;
  Fx = ys >= top || !(m_fIceActionLength > 0) ? 0.0f : static_cast<float>(F);
  x = 0;
  y = top;
  const float result[5] = {x, y, Fx, Fy, M};
  trace.Values("x,y,Fx,Fy,M:", 5, result);
  return 1;
}

// ---- input routines -------------------------------------------------------------------

void CDamData::LookupStaticIcePressure() {
  static const float t[6] = {0, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f};
  static const float p[6] = {0, 85, 180, 215, 245, 280};
  GetPolylineXAtY(6, t, p, std::clamp(m_fIceThickness, 0.0f, 1.2f), m_fStaticIcePressure);
}

void CDamData::SetSafetyClassByGrade() {
  if (m_nDamGrade == 1 || m_nDamGrade == 2) {
    m_nSafetyClass = 1;
    m_fImportance = 1.0f;
  } else if (m_nDamGrade == 3 || m_nDamGrade == 4) {
    m_nSafetyClass = 2;
    m_fImportance = 0.9f;
  } else {
    m_nSafetyClass = 0;
    m_fImportance = 1.1f;
  }
}

void CDamData::SetImportanceFactorByClass() {
  m_fImportance = m_nSafetyClass == 1 ? 1.0f : m_nSafetyClass == 2 ? 0.9f : 1.1f;
}

void CDamData::SetSeismicAccelByIntensity() {
  m_fSeismicAccel = m_nIntensity == 1 ? 0.2f : m_nIntensity == 2 ? 0.4f : 0.1f;
}

void CDamData::CalcAtRestEarthPressureCoef() {
  for (int s = 0; s < 2; ++s) {
    if (m_nAtRestMethod[s] == 0) {
      const float nu = m_fPoisson[s];
      m_fAtRestCoef[s] = FloatEqualRel(nu, 1.0f, 4) ? 1e10f : nu / (1 - nu);
    } else if (m_nAtRestMethod[s] == 1) {
      m_fAtRestCoef[s] = static_cast<float>(1.0 - std::sin(m_fEffectivePhi[s] * kPi / 180.0));
    }
  }
}
