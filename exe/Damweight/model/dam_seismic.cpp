// Earth pressure of the fills, seismic inertia, hydrodynamic pressure and the
// seismic active earth pressure.
#include <algorithm>
#include <cmath>

#include "dam_data.h"

namespace {
constexpr double kPi = 3.141592653589793;
void Zero(float& x, float& y, float& Fx, float& Fy, float& M) { x = y = Fx = Fy = M = 0; }
float Pos(float v) { return v > 0.001f ? v : 0.0f; }
}  // namespace

// ---- earth pressure of the fills ---------------------------------------------------------

int CDamData::GetFillData(int side, float& gamma, float& K, float& delta, float& phi, float& zt, float& zb) const {
  gamma = m_fFillGamma[side];
  K = m_fEarthPressureCoef[side];
  delta = m_fFillDelta[side];
  phi = m_fFillPhi[side];
  zt = m_fFillTopElev[side];
  zb = m_fFillTopElev[side] - m_fFillThickness[side];
  return 1;
}

int CDamData::EarthProfile(int side, float yLow, float ys[3], float sigma[3]) const {
  float gamma, K, delta, phi, zt, zb;
  GetFillData(side, gamma, K, delta, phi, zt, zb);
  float gw, zw, bot;
  const int r = GetWaterDepths(side, gw, zw, bot);
  const bool impermeable = m_nFillPermeable[side] == 0;
  ys[0] = zt;
  ys[2] = yLow;
  ys[1] = std::max(std::min(zt, zw), ys[2]);
  float q = 0;
  if (side == 0 && impermeable && m_nIceKind == 1 && m_bIceOn) q += m_fIceThickness * m_fIceGamma;
  if (impermeable && m_bHydrostaticOn) q += gw * Pos(zw - zt);
  if (side == 0 && m_bSilt && m_bSiltOn) {
    q += m_fSiltGamma * Pos(m_fSiltTopElev - zw);
    q += m_fSiltGammaBuoyant * Pos(std::min(m_fSiltTopElev, zw) - zt);
  }
  sigma[0] = q;
  sigma[1] = sigma[0] + gamma * (ys[0] - ys[1]);
  const float under = impermeable ? m_fFillGammaBuoyant[side] + gw : m_fFillGammaBuoyant[side];
  sigma[2] = sigma[1] + under * (ys[1] - ys[2]);
  return r;
}

int CDamData::GetTuYaLi_Sect() {
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 3; ++i) m_EarthFigY[s][i] = m_EarthFigPx[s][i] = m_EarthFigPy[s][i] = 0;
  if (!m_bFill[0] && !m_bFill[1]) return 1;
  for (int s = 0; s < 2; ++s) {
    if (!m_bFill[s]) continue;
    float ys[3], sg[3];
    EarthProfile(s, m_fFillTopElev[s] - m_fFillThickness[s], ys, sg);
    const float kc = m_fEarthPressureCoef[s] * m_fEarthPressureCorr[s];
    for (int i = 0; i < 3; ++i) {
      m_EarthFigY[s][i] = ys[i];
      m_EarthFigPy[s][i] = sg[i];
      m_EarthFigPx[s][i] = kc * sg[i];
    }
  }
  return 1;
}

int CDamData::GetTuYaLi1(int side, float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  if (!CheckSectionHeight(fH)) return 0;
  if (!m_bFill[side]) return 1;
  CalcLayerGeometry();
  const float ysec = m_fCrestElev - fH;
  const float zt = m_fFillTopElev[side], zb = zt - m_fFillThickness[side];
  if (zt + 0.001f < ysec) return 1;
  float ys[3], sg[3];
  EarthProfile(side, std::max(ysec, zb), ys, sg);
  y = ysec;
  const float kc = m_fEarthPressureCoef[side] * m_fEarthPressureCorr[side];
  const float sign = side == 0 ? 1.0f : -1.0f;
  AddFaceResultant(side, 1, ys[0], ys[1], sign * kc * sg[0], sign * kc * sg[1], ysec, Fx, Fy, M);
  AddFaceResultant(side, 3, ys[0], ys[1], -sg[0], -sg[1], ysec, Fx, Fy, M);
  AddFaceResultant(side, 1, ys[1], ys[2], sign * kc * sg[1], sign * kc * sg[2], ysec, Fx, Fy, M);
  AddFaceResultant(side, 3, ys[1], ys[2], -sg[1], -sg[2], ysec, Fx, Fy, M);
  return 1;
}

int CDamData::EarthActionUp(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  return m_bEarthOn ? GetTuYaLi1(0, fH, x, y, Fx, Fy, M) : 1;
}

int CDamData::EarthActionDown(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  if (m_bEarthOn || (m_bSeismicEarthOn && m_nDownSeismicEarth == 1)) return GetTuYaLi1(1, fH, x, y, Fx, Fy, M);
  return 1;
}

// ---- seismic inertia ----------------------------------------------------------------

int CDamData::SetDiZhenHZ_ai() {
  m_pSliceElev.clear();
  m_pSliceAlpha.clear();
  m_pSliceWeight.clear();
  m_pSliceForce.clear();
  m_nSeismicSlices = 0;
  const float H = m_fDamHeight, t = m_fSeismicLayerThickness;
  // Without a positive slice thickness, slice count and height there are no slices.
  if (!(H > 0) || !(t > 0) || m_nSeismicMaxLayers < 1) return 0;
  const float ratio = H / t;
  int n = m_nSeismicMaxLayers > ratio ? static_cast<int>(std::ceil(ratio)) : m_nSeismicMaxLayers;
  n = std::max(n, 1);
  m_nSeismicSlices = n;
  m_pSliceElev.assign(static_cast<size_t>(n), 0.0f);
  m_pSliceAlpha = m_pSliceWeight = m_pSliceForce = m_pSliceElev;
  const float zBase = m_fCrestElev - H;
  double GE = 0, S = 0;
  for (int i = 0; i < n; ++i) {
    const float du = static_cast<float>(i) * H / static_cast<float>(n);
    const float dl = static_cast<float>(i + 1) * H / static_cast<float>(n);
    float xu = 0, yu = 0, fxu = 0, Fu = 0, mu = 0, xl = 0, yl = 0, fxl = 0, Fl = 0, ml = 0;
    if (i > 0) GetSelfWeightForce(du, xu, yu, fxu, Fu, mu);
    GetSelfWeightForce(dl, xl, yl, fxl, Fl, ml);
    const float diff = Fl - Fu;
    float yi = 0;
    if (i == 0)
      yi = yl;
    else if (std::fabs(diff) <= 0.00001f)
      yi = Fl * yl - Fu * yu;
    else
      yi = (Fl * yl - Fu * yu) / diff;
    m_pSliceElev[static_cast<size_t>(i)] = yi;
    m_pSliceWeight[static_cast<size_t>(i)] = std::fabs(diff);
    GE += std::fabs(diff);
    S += std::fabs(diff) * std::pow((yi - zBase) / H, 4.0);
  }
  for (const CDamEquipment& e : m_arrEquipment) {
    const double h = e.m_fY + H;
    GE += e.m_fWeight;
    S += e.m_fWeight * std::pow(h / H, 4.0);
  }
  const double D = GE > 0 ? 1 + 4 * S / GE : 1.0;
  const double a = m_fSeismicAccel * m_fSeismicReduction;
  for (CDamEquipment& e : m_arrEquipment) {
    const double h = e.m_fY + H;
    double al = 1.4 * (1 + 4 * std::pow(h / H, 4.0));
    if (std::fabs(D) > 0.00001) al /= D;
    e.m_fAlpha = static_cast<float>(al);
    e.m_fSeismicForce = static_cast<float>(a * e.m_fWeight * al);
  }
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    double al = 1.4 * (1 + 4 * std::pow((m_pSliceElev[k] - zBase) / H, 4.0));
    if (std::fabs(D) > 0.00001) al /= D;
    m_pSliceAlpha[k] = static_cast<float>(al);
    m_pSliceForce[k] = static_cast<float>(a * m_pSliceWeight[k] * al);
  }
  return 1;
}

int CDamData::GetDiZhenHZ_GXL(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  if (!m_bSeismicInertiaOn) return 0;
  CalcLayerGeometry();
  SetDiZhenHZ_ai();
  const float ys = m_fCrestElev - fH;
  y = ys;
  for (const CDamEquipment& e : m_arrEquipment) {
    const float elev = m_fCrestElev + e.m_fY;
    if (elev < ys) continue;
    TransferMoment(0, ys, e.m_fX, elev, e.m_fSeismicForce, 0, M);
    Fx += e.m_fSeismicForce;
  }
  for (int i = 0; i < m_nSeismicSlices; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (m_pSliceElev[k] < ys) continue;
    TransferMoment(0, ys, 0, m_pSliceElev[k], m_pSliceForce[k], 0, M);
    Fx += m_pSliceForce[k];
  }
  return 1;
}

// ---- hydrodynamic pressure ----------------------------------------------------------------

namespace {
const float kRelDepth[11] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
const float kPsi[11] = {0.00f, 0.43f, 0.58f, 0.68f, 0.74f, 0.76f, 0.76f, 0.75f, 0.71f, 0.68f, 0.67f};
}  // namespace

float CDamData::HydrodynamicInclinationFactor(float zw, float zb) const {
  if (m_arrLayers.empty()) return 1.0f;
  const float H0 = zw - zb;
  int layer = 1;
  float xu, yu, xd, yd;
  GetSectionEnds(m_fCrestElev - zw, layer, xu, yu, xd, yd);
  size_t li = static_cast<size_t>(std::clamp(layer - 1, 0, static_cast<int>(m_arrLayers.size()) - 1));
  float V = 0;
  if (FloatEqualRel(m_arrLayers[li].m_fSlopeUp, 0.0f, 3)) {
    V = zw - m_arrLayers[li].m_fYUpBottom;
    for (size_t j = li + 1; j < m_arrLayers.size() && FloatEqualRel(m_arrLayers[j].m_fSlopeUp, 0.0f, 3); ++j)
      V += m_arrLayers[j].m_fThick;
  }
  if (H0 / 2 <= V) return 1.0f;
  float x1, x2;
  GetSectionEnds(m_fCrestElev - zw, layer, x1, yu, xd, yd);
  GetSectionEnds(m_fCrestElev - zb, layer, x2, yu, xd, yd);
  double theta = 1.5707963267948966;
  if (!FloatEqualRel(x1, x2, 4)) theta = std::fabs(std::atan((zb - zw) / (x2 - x1)));
  return static_cast<float>(theta / 1.5707963267948966);
}

int CDamData::GetDiZhenHZ_DSYL_Sect() {
  CalcLayerGeometry();
  float gw, zw, zb;
  const int r = GetWaterDepths(0, gw, zw, zb);
  const float H0 = zw - zb;
  const float f = HydrodynamicInclinationFactor(zw, zb);
  for (int k = 0; k < 11; ++k) {
    m_HydroDynFigY[k] = zw - H0 * kRelDepth[k];
    m_HydroDynFigP[k] = m_fSeismicAccel * m_fSeismicReduction * gw * H0 * kPsi[k] * f;
  }
  return r;
}

int CDamData::GetDiZhenHZ_DSYL(int /*side*/, float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  if (!m_bHydrodynamicOn) return 0;
  CalcLayerGeometry();
  float gw, zw, zb;
  const int r = GetWaterDepths(0, gw, zw, zb);
  const float ys = m_fCrestElev - fH;
  if (ys > zw) return 1;
  const float low = std::max(zb, ys);
  const float H0 = zw - zb;
  y = ys;
  float py[11], pv[11];
  for (int k = 0; k < 11; ++k) {
    py[k] = zw - H0 * kRelDepth[k];
    pv[k] = kPsi[k];
  }
  std::vector<float> cy, cv;
  int n = 0;
  ClipPolylineAtY(11, py, pv, 0, low, n, cy, cv);
  for (int i = 0; i + 1 < n; ++i) AddFaceResultant(0, 1, cy[i], cy[i + 1], cv[i], cv[i + 1], ys, Fx, Fy, M);
  const float scale = m_fSeismicAccel * m_fSeismicReduction * H0 * gw;
  const float f = HydrodynamicInclinationFactor(zw, zb);
  Fx = Fx * scale * f;
  Fy = Fy * scale * f;
  M = M * scale * f;
  return r;
}

int CDamData::HydrodynamicActionUp(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  return GetDiZhenHZ_DSYL(0, fH, x, y, Fx, Fy, M);
}

// The downstream hydrodynamic pressure is not part of any combination; the
// table keeps its place.
int CDamData::HydrodynamicActionDown(float /*fH*/, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  return 1;
}

// ---- seismic active earth pressure ---------------------------------------------------------

int CDamData::SeismicEarthCoefficient(float& Ce, float& psi1Out, float& thetaOut) const {
  Ce = 0;
  const double ah = m_fSeismicAccel, zeta = m_fSeismicEarthCoef;
  const double av = 2.0 / 3.0 * ah;
  const double thetaE = std::atan(zeta * ah / (1 - zeta * av));
  const double psi2 = 0;
  const float zt = m_fFillTopElev[0], zb = zt - m_fFillThickness[0];
  int layer;
  float xt, yt, xb, yb, xd, yd;
  GetSectionEnds(m_fCrestElev - zt, layer, xt, yt, xd, yd);
  GetSectionEnds(m_fCrestElev - zb, layer, xb, yb, xd, yd);
  double psi1 = FloatEqualRel(yt, yb, 4) ? kPi / 2 : std::fabs(std::atan((xb - xt) / (yb - yt)));
  const double d = m_fFillDelta[0] * kPi / 180.0, phi = m_fFillPhi[0] * kPi / 180.0;
  psi1Out = static_cast<float>(psi1);
  thetaOut = static_cast<float>(thetaE);
  const double Z = std::sin(d + phi) * std::sin(phi - thetaE - psi2) / (std::cos(d + psi1 + thetaE) * std::cos(psi2 - psi1));
  if (!(Z >= 0)) return 0;
  const double c = std::cos(phi - thetaE - psi1);
  const double base = std::cos(thetaE) * std::cos(psi1) * std::cos(psi1) * std::cos(d + psi1 + thetaE);
  const double minus = (1 - std::sqrt(Z)) * (1 - std::sqrt(Z)), plus = (1 + std::sqrt(Z)) * (1 + std::sqrt(Z));
  // Z = 1 leaves the first form without a value, as a negative Z leaves both.
  if (!(base * minus != 0)) return 0;
  Ce = static_cast<float>(std::max(c * c / (base * minus), c * c / (base * plus)));
  return 1;
}

int CDamData::GetDiZhenHZ_DTYL_Sect() {
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 3; ++i) m_SeismicEarthFigY[s][i] = m_SeismicEarthFigPx[s][i] = m_SeismicEarthFigPy[s][i] = 0;
  if (!m_bFill[0] && !m_bFill[1]) return 0;
  CalcLayerGeometry();
  float ys[3], sg[3];
  const int r = EarthProfile(0, m_fFillTopElev[0] - m_fFillThickness[0], ys, sg);
  float Ce = 0, psi1 = 0, th = 0;
  SeismicEarthCoefficient(Ce, psi1, th);
  const float red = static_cast<float>(1 - m_fSeismicEarthCoef * (2.0 / 3.0) * m_fSeismicAccel);
  for (int i = 0; i < 3; ++i) {
    m_SeismicEarthFigY[0][i] = ys[i];
    m_SeismicEarthFigPx[0][i] = sg[i] * red * Ce;
    m_SeismicEarthFigPy[0][i] = sg[i];
  }
  if (m_nDownSeismicEarth == 1)
    for (int i = 0; i < 3; ++i) {
      m_SeismicEarthFigY[1][i] = m_EarthFigY[1][i];
      m_SeismicEarthFigPx[1][i] = m_EarthFigPx[1][i];
      m_SeismicEarthFigPy[1][i] = m_EarthFigPy[1][i];
    }
  if (!m_bFill[0])
    for (int i = 0; i < 3; ++i) {
      m_SeismicEarthFigY[0][i] = m_fCrestElev;
      m_SeismicEarthFigPx[0][i] = m_SeismicEarthFigPy[0][i] = 0;
    }
  return r;
}

int CDamData::GetDiZhenHZ_DTYL(int /*side*/, float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  if (!m_bSeismicEarthOn || !m_bFill[0]) return 0;
  CalcLayerGeometry();
  const float ysec = m_fCrestElev - fH;
  const float zt = m_fFillTopElev[0], zb = zt - m_fFillThickness[0];
  if (zt + 0.001f < ysec) return 1;
  y = ysec;
  float ys[3], sg[3];
  const int r = EarthProfile(0, std::max(ysec, zb), ys, sg);
  float Ce = 0, psi1 = 0, th = 0;
  if (!SeismicEarthCoefficient(Ce, psi1, th)) {
    // The friction angle below the seismic angle is the usual cause; a steep
    // face with a large wall friction, or Z = 1, leaves the formula without a
    // value too, and the note must not blame the friction angle for it.
    if (m_fFillPhi[0] * kPi / 180.0 - th < 0)
      AddNote("地震动土压力: 填土内摩擦角小于地震角, 动土压力系数无实数解, 不计地震动土压力!");
    else
      AddNote("地震动土压力: 动土压力系数公式无有限实数解, 不计地震动土压力!");
    return 0;
  }
  const float red = static_cast<float>(1 - m_fSeismicEarthCoef * (2.0 / 3.0) * m_fSeismicAccel);
  const float pe1 = sg[0] * red * Ce, pe2 = sg[1] * red * Ce, pe3 = sg[2] * red * Ce;
  const float rA = FloatEqualRel(pe1 + pe2, 0, 4) ? 0.5f : (2 * pe2 + pe1) / (3 * (pe1 + pe2));
  const float rB = FloatEqualRel(pe2 + pe3, 0, 4) ? 0.5f : (2 * pe3 + pe2) / (3 * (pe2 + pe3));
  const float A = (pe1 + pe2) / 2 * (ys[0] - ys[1]), yA = ys[0] - (ys[0] - ys[1]) * rA;
  const float B = (pe2 + pe3) / 2 * (ys[1] - ys[2]), yB = ys[1] - (ys[1] - ys[2]) * rB;
  const float E = A + B;
  const float yE = FloatEqualRel(E, 0, 4) ? ysec : (A * yA + B * yB) / E;
  const double ang = psi1 + m_fFillDelta[0] * kPi / 180.0;
  Fx = static_cast<float>(E * std::cos(ang));
  Fy = static_cast<float>(-E * std::sin(ang));
  int layer;
  float xt, yt, xb, yb, xd, yd;
  GetSectionEnds(m_fCrestElev - zt, layer, xt, yt, xd, yd);
  GetSectionEnds(m_fCrestElev - zb, layer, xb, yb, xd, yd);
  const float xE = FloatEqualRel(yt, yb, 4) ? 0.5f * (xt + xb) : xt + (xb - xt) * (yE - yt) / (yb - yt);
  M = 0;
  TransferMoment(0, ysec, xE, yE, Fx, Fy, M);
  return r;
}

int CDamData::SeismicEarthActionUp(float fH, float& x, float& y, float& Fx, float& Fy, float& M) {
  Zero(x, y, Fx, Fy, M);
  return GetDiZhenHZ_DTYL(0, fH, x, y, Fx, Fy, M);
}
