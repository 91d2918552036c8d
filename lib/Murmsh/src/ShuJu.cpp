/*
 * Checks the excavation input and derives quantities from its soil layers, surcharges and stepped
 * slope. Create_soil_date_xy turns the layer table into a column that can be queried, and the
 * summing Get_q0 uses such a column to add up the surcharge reaching a given depth. The layer
 * routines measure elevation upward from 0, so soil lies at negative values, while the surcharge
 * routines take positive depths. The constructors set m_nType, which Check_Data and
 * Get_Section_Thick rely on when they cast to a derived class.
 */
#include "murmsh/ShuJu.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "mfc/msgbox.h"
#include "murmsh/SoilColumn.h"

namespace {
constexpr float kPi = 3.1415927f;

// Walks layer i from its top (0 for the first) down by its thickness.
template <class F>
void walk_layers(const CLiMian_BaseShuJu& d, F f) {
  // Layers of 3 m and 4 m span 0 to -3 and -3 to -7. The callback returns false to end the walk
  // early.
  float top = 0;
  const int n = std::clamp(d.m_nSoilNum, 0, CLiMian_BaseShuJu::kMaxSoil);
  for (int i = 0; i < n; ++i) {
    const float bottom = top - d.m_Soil[i].m_fThick;
    if (!f(i, top, bottom)) return;
    top = bottom;
  }
}

float slope_width(const CFangPo& fp) {
  float x = 0;
  for (int i = 0; i < std::clamp(fp.m_nNum, 0, 3); ++i) x += fp.m_fBerm[i] + fp.m_fRatio[i] * fp.m_fHeight[i];
  return x;
}
}  // namespace

// A boundary shared by two layers belongs to the upper one, because the walk stops at its first
// match. Outside the table the result is -1 after the message, so test it before using it as an
// index.
int CLiMian_BaseShuJu::Soil_GetID(float z) const {
  int id = -1;
  walk_layers(*this, [&](int i, float top, float bottom) {
    if ((bottom < z && z < top) || std::fabs(z - top) < 0.00001f || std::fabs(z - bottom) < 0.00001f) {
      id = i;
      return false;
    }
    return true;
  });
  if (id < 0) AfxMessageBox("取土层ID错误 !");
  return id;
}

float CLiMian_BaseShuJu::Soil_GetWeight(float zlo, float zhi, int flag, float zw) const {
  float w = 0;
  walk_layers(*this, [&](int i, float top, float bottom) {
    if (top < zlo) return false;
    if (bottom > zhi) return true;
    w += m_Soil[i].m_fGama * (std::min(top, zhi) - std::max(bottom, zlo));
    return true;
  });
  // With unit weight 18, zlo -6, zhi -2 and zw -4 the soil weighs 72 per unit area; flag 0 takes
  // off 10 for each of the 2 submerged metres, leaving 52.
  if (flag == 0 && zw > zlo) w -= 10.0f * (std::min(zw, zhi) - zlo);
  if (w < 0) AfxMessageBox("土条体重量错误");
  return w;
}

int CLiMian_BaseShuJu::Create_soil_date_xy(soil_date_xy* out) const {
  // An empty or overfull layer table has no column to offer; building one
  // from unset records would hand the analysis invented soil.
  if (m_nSoilNum < 1 || m_nSoilNum > kMaxSoil) return 0;
  if (!out->Prepare_Memery(m_nSoilNum)) return 0;
  out->top = 0;
  out->water = m_fWaterOut;
  out->water2 = m_fWaterIn;
  for (int i = 0; i < m_nSoilNum; ++i) {
    const CSoil_Layer& s = m_Soil[i];
    soil_layer_date& r = out->layers[i];
    r.type = s.m_nType;
    // The floor keeps layer boundaries strictly descending even for a layer entered with zero
    // thickness.
    r.thick = std::max(s.m_fThick, 0.001f);
    r.gama = s.m_fGama;
    r.gama_f = std::max(s.m_fGama - 10.0f, 0.0f);
    r.c = s.m_fC;
    r.fai = s.m_fFai;
    r.water_combined = s.m_bCombined;
    // Scales MN-based input to the kN-based column: an m of 8 becomes 8000.
    r.m = s.m_fM * 1000.0f;
    r.c_value = s.m_fCValue * 1000.0f;
    r.k = s.m_fK * 1000.0f;
    r.value4 = s.m_fValue4;
    r.carry1 = s.m_fCarry14;
    r.carry2 = s.m_fCarry15;
    r.method = s.m_nMethod;
    r.kh = s.m_fKH;
    r.eta = s.m_fEta;
    r.rc = s.m_fRc;
    // With the switch on, the layer factors are ignored and 1 is used instead.
    r.ka_factor = m_bFactorSwitch ? 1.0f : s.m_fKaFactor;
    r.kp_factor = m_bFactorSwitch ? 1.0f : s.m_fKpFactor;
    r.kw_factor = m_bFactorSwitch ? 1.0f : s.m_fKwFactor;
  }
  return 1;
}

// Distance to the foot of face j: berms 0 to j plus the runs of the faces before j. Level 0 is the
// lowest and nearest the support.
float CLiMian_BaseShuJu::Get_PoJiao_x(int j) const {
  float x = 0;
  for (int i = 0; i < std::clamp(m_FangPo.m_nNum, 0, 3); ++i) {
    x += m_FangPo.m_fBerm[i];
    if (i == j) break;
    x += m_FangPo.m_fRatio[i] * m_FangPo.m_fHeight[i];
  }
  return x;
}

// The strip acts only between depths d + a and d + 3a + b, its load spread over b + 2a. With d 0,
// a 1, b 2 and qa = qb = 20, depths from 1 to 5 m receive 20 * 2 / 4 = 10.
float CLiMian_BaseShuJu::Get_q0(float z, float d, float a, float qa, float qb, float b) const {
  if (d > z + 0.00001f || b < 0.00001f) return 0;
  if (a < -0.00001f) {
    tell_error(0, "Get_q0 中发生异常 !");
    return 0;
  }
  // Spread at 45 degrees from the strip (local load after JGJ 120).
  const float z1 = d + a, z2 = d + 3 * a + b;
  if (z <= z1 || z > z2) return 0;
  const float xs[2] = {z1, z2};
  const float ys[2] = {qa * b / (b + 2 * a), qb * b / (b + 2 * a)};
  return liner_inter(xs, ys, 2, z);
}

// Rises linearly from 0 at depth d + x to q at d + x + b. A face with almost no run gives q at
// once, which also avoids dividing by zero.
float CLiMian_BaseShuJu::Get_q0_FangPo(float z, float d, float x, float q, float b) const {
  if (d - 0.0001f > z) return 0;
  if (x < -0.001f) {
    tell_error(0, "Get_q0_FangPo 中发生异常 !");
    return 0;
  }
  if (z < d + x) return 0;
  if (z > d + x + b || b < 1e-7f) return q;
  return q * (z - d - x) / b;
}

float CLiMian_BaseShuJu::Get_q0(float z, const soil_date_xy* soil, float x0) const {
  soil_date_xy own;
  if (!soil) {
    if (!Create_soil_date_xy(&own)) return 0;
    soil = &own;
  }
  const float X = slope_width(m_FangPo);
  float sum = 0;
  for (int i = 0; i < std::clamp(m_nSurNum, 0, kMaxSur); ++i) {
    const CSurPress& s = m_Sur[i];
    const float d = s.m_nType == 1 ? 0.0f : s.m_fDepth;
    if (!(d < z)) continue;
    switch (s.m_nType) {
      // The uniform load starts behind the whole slope, so at 45 degrees it reaches the support
      // only below a depth equal to the slope width.
      case 1: if (z > X) sum += s.m_fQ; break;
      case 2: sum += Get_q0(z, d, s.m_fDistance - x0, s.m_fQ, s.m_fQ, s.m_fWidth); break;
      case 3: sum += Get_q0(z, d, s.m_fDistance - x0, s.m_fQ, 0, s.m_fWidth); break;
      case 4: sum += Get_q0(z, d, s.m_fDistance - x0, 0, s.m_fQ, s.m_fWidth); break;
      default: break;
    }
  }
  float h = 0, gPrev = 0;
  // Levels are stored from the bottom up, so counting down accumulates h from the ground surface.
  // Each level contributes only its own weight: two 2 m levels at unit weight 18 give g of 36 and
  // 72, hence 36 each.
  for (int lv = std::clamp(m_FangPo.m_nNum, 0, 3) - 1; lv >= 0; --lv) {
    h += m_FangPo.m_fHeight[lv];
    if (h > z) break;
    const float g = soil->get_soil_grav(-h, 1);
    sum += Get_q0_FangPo(z, h, Get_PoJiao_x(lv) - x0, g - gPrev, m_FangPo.m_fRatio[lv] * m_FangPo.m_fHeight[lv]);
    gPrev = g;
  }
  return sum;
}

// Copies only the depth, water levels and used layer records; surcharges, slope and other settings
// of the target stay as they were.
int CLiMian_BaseShuJu::SetStaticData(const CLiMian_BaseShuJu* src) {
  m_fDepth = src->m_fDepth;
  m_fWaterOut = src->m_fWaterOut;
  m_fWaterIn = src->m_fWaterIn;
  m_nSoilNum = std::clamp(src->m_nSoilNum, 0, kMaxSoil);
  std::copy(src->m_Soil, src->m_Soil + m_nSoilNum, m_Soil);
  return 1;
}

int Check_Data(const CLiMian_BaseShuJu* d) {
  auto fail = [](const char* text) {
    tell_error(201, text);
    return 0;
  };
  for (int i = 0; i < std::clamp(d->m_nSurNum, 0, CLiMian_BaseShuJu::kMaxSur); ++i) {
    const CSurPress& s = d->m_Sur[i];
    const bool whole = s.m_nType == 1;
    const float depth = whole ? 0.0f : s.m_fDepth;
    const float width = whole ? 1000.0f : s.m_fWidth;
    const float dist = whole ? 1e7f : s.m_fDistance;
    const float qa = s.m_nType == 4 ? 0.0f : s.m_fQ;
    const float qb = s.m_nType == 3 ? 0.0f : s.m_fQ;
    if (depth < 0) return fail("超载位置错误 !");
    if (width <= 0) return fail("超载长度错误 !");
    if (qa < 0 || qb < 0) return fail("超载值不能为负数 !");
    float h = 0;
    bool cut = false;
    for (int lv = std::clamp(d->m_FangPo.m_nNum, 0, 3) - 1; lv >= 0; --lv) {
      h += d->m_FangPo.m_fHeight[lv];
      if (h - 0.00001f > depth) {
        // Position of the slope face at the load's depth. For one level with berm 1, height 3 and
        // ratio 1, a load at depth 1 must start at least 1 + 2 * 1 = 3 m away.
        const float face = d->Get_PoJiao_x(lv) + (h - depth) * d->m_FangPo.m_fRatio[lv];
        if (dist < face - 0.0001f) return fail("超载位置超出了土的范围 !");
        cut = true;
        break;
      }
    }
    if (!cut && depth < d->m_fDepth - 0.0001f) {
      float t = 0;
      // Below the slope the limit is the support's back face, vertical except for type 3, where an
      // angle of 80 leans it by 10 degrees.
      if (d->m_nType == 3) t = (90.0f - static_cast<const CTDQ_ShuJu*>(d)->m_fAngle) * kPi / 180.0f;
      if (dist < std::tan(t) * (h - depth) - 0.0001f) return fail("超载位置超出了土的范围 !");
    }
  }
  return 1;
}

CLiMian_ZQSNTShuJu::CLiMian_ZQSNTShuJu() {
  m_Ring[0].AS1.GS = 2;
  m_Ring[0].AS2.GS = 2;
  m_Ring[0].AS3.JB = 1;
  m_Ring[0].AS3.ZJ = 8;
}

CPile_ShuJu::CPile_ShuJu() {
  m_nType = 0;
  m_fDepth = 10.0f;
  for (int i : {0, 1, 2, 5, 6, 7, 10, 11}) m_Bars[i].GS = 2;
  m_Bars[3] = m_Bars[8] = {1, 12, 150};
  m_Bars[4].GS = m_Bars[9].GS = 2000;
  m_Bars[12] = {1, 8, 200};
}

CWall_ShuJu::CWall_ShuJu() {
  m_nType = 1;
  m_fQRCD = 5.5f;
  for (int i : {0, 1, 4, 5}) m_Bars[i].GS = 200;
  m_Bars[8].GS = m_Bars[9].GS = 2;
  m_Bars[10] = {1, 8, 200};
}

CSNT_ShuJu::CSNT_ShuJu() {
  m_nType = 2;
  m_fQRCD = 5.5f;
  m_nMaoNum = 0;
  m_nRingNum = 0;
}

CTDQ_ShuJu::CTDQ_ShuJu() { m_nType = 3; }

CTRFangPo_ShuJu::CTRFangPo_ShuJu() { m_nType = 4; }

// Every type other than 2 is cast to CWall_ShuJu, so pass only a CSNT_ShuJu or a CWall_ShuJu.
float Get_Section_Thick(const CLiMian_ZQSNTShuJu* data) {
  if (data->m_nType == 2) return static_cast<const CSNT_ShuJu*>(data)->m_fThick;
  return static_cast<const CWall_ShuJu*>(data)->m_fThick;
}
