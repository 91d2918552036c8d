#include "settlement/layer_defo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace settlement {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kStart = 1e-7f;   // the depth integrals start just below the surface
constexpr float kPiece = 20.0f;   // and run in pieces of this many widths

// The integrands read the side ratio from here (the integration takes a
// function of one float): one integration finishes before the next starts.
float g_m = 1.0f;

float UniformCoefficient(float n) {
  const float m = g_m;
  const float root = std::sqrt(m * m + n * n + 1.0f);
  return (std::atan(m / (n * root)) + m * n * (m * m + 2.0f * n * n + 1.0f) / ((m * m + n * n) * (n * n + 1.0f) * root)) /
         2.0f / kPi;
}

float TriangleCoefficient(float n) {
  const float m = g_m;
  return (m * n / std::sqrt(m * m + n * n) - m * n * n * n / ((n * n + 1.0f) * std::sqrt(m * m + n * n + 1.0f))) / 2.0f /
         kPi;
}

// The depth integrals of a loaded area repeat: a grid of points under one
// pattern of cells asks for the same corner rectangles and the same column at
// many points, and every layer boundary integrates its upper pieces again.
// The integration is a pure function of the integrand, the side ratio and the
// bounds, so a piece met before is taken from here, bit for bit, with the
// failure it reported then. Direct-mapped: a collision only costs the
// integration again.
struct RombergPiece {
  float (*f)(float) = nullptr;
  uint32_t m = 0, a = 0, b = 0;
  float value = 0.0f;
  bool failed = false;
};
constexpr size_t kRombergMemo = 4096;
RombergPiece g_memo[kRombergMemo];

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

float Romberg(float (*f)(float), float m, float a, float b) {
  const uint32_t km = Bits(m), ka = Bits(a), kb = Bits(b);
  uint64_t h = (uint64_t(km) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(ka) * 0xC2B2AE3D27D4EB4Full) ^
               (uint64_t(kb) * 0x165667B19E3779F9ull) ^ reinterpret_cast<uintptr_t>(f);
  RombergPiece& e = g_memo[(h ^ (h >> 29)) % kRombergMemo];
  if (e.f == f && e.m == km && e.a == ka && e.b == kb) {
    if (e.failed) JS_ERROR_CODE = 1;
    return e.value;
  }
  const int before = JS_ERROR_CODE;
  JS_ERROR_CODE = 0;
  g_m = m;
  const float value = integeration_romberg(f, a, b);
  const bool failed = JS_ERROR_CODE != 0;
  JS_ERROR_CODE = failed ? JS_ERROR_CODE : before;
  e = {f, km, ka, kb, value, failed};
  return value;
}

// Integral of the coefficient over the relative depth from kStart to n, in
// pieces; with stopOnError a failed piece makes it 0.
float DepthIntegral(float (*f)(float), float m, float n, bool stopOnError) {
  if (n < kStart) return 0.0f;
  float sum = 0.0f;
  float a = kStart;
  while (a + kPiece <= n) {
    sum += Romberg(f, m, a, a + kPiece);
    if (stopOnError && JS_ERROR_CODE) return 0.0f;
    a += kPiece;
  }
  sum += Romberg(f, m, a, n);
  if (stopOnError && JS_ERROR_CODE) return 0.0f;
  return sum;
}

// The modulus E' that pE2 acts with.
float SecondModulus(const soil_layer_xy& layer) { return layer.Es1 > 0.00001f ? layer.Es1 : layer.Es; }

// false after the modulus message when it set the error code.
bool ModulusOk(const soil_layer_xy& layer) {
  if (layer.Es > 0.00001f) return true;
  tell_error(301, "地基土的压缩模量错误 !");
  return !JS_ERROR_CODE;
}

}  // namespace

float CAL_LAYERDEFO::PointLoadStressIntegral(float xL, float yL, float xP, float yP, float z) {
  const float r = get_dist(xL, yL, xP, yP);
  if (std::fabs(z) < 1e-10f || r < 1e-10f) return 0.0f;
  return (2.0f / r - (2.0f * r * r + 3.0f * z * z) / std::pow(r * r + z * z, 1.5f)) / 2.0f / kPi;
}

float CAL_LAYERDEFO::PointLoadSettlement(float pEs, float pE2, soil_date_xy* layers, float xL, float yL, float xP,
                                         float yP) {
  if (JS_ERROR_CODE) return 0.0f;
  float z = 0.0f;
  float prev = PointLoadStressIntegral(xL, yL, xP, yP, z);
  float s = 0.0f;
  for (int i = 0; i < layers->Layer_num; ++i) {
    const soil_layer_xy& layer = layers->m_pLayer[static_cast<size_t>(i)];
    if (!ModulusOk(layer)) return 0.0f;
    z += layer.Thick;
    const float F = PointLoadStressIntegral(xL, yL, xP, yP, z);
    s += (F - prev) * (pE2 / SecondModulus(layer) + pEs / layer.Es);
    prev = F;
  }
  return s;
}

float CAL_LAYERDEFO::CornerSum(float pEs, float pE2, soil_date_xy* layers, float c, float d, bool triangle) {
  float B, m;
  if (triangle) {
    B = d;
    m = c / d;
  } else {
    B = std::min(c, d);
    m = std::max(c, d) / B;
  }
  float (*f)(float) = triangle ? TriangleCoefficient : UniformCoefficient;
  float prev = DepthIntegral(f, m, 0.0f, !triangle);
  if (JS_ERROR_CODE) return 0.0f;
  float z = 0.0f;
  float s = 0.0f;
  for (int i = 0; i < layers->Layer_num; ++i) {
    soil_layer_xy& layer = layers->m_pLayer[static_cast<size_t>(i)];
    if (!ModulusOk(layer)) return 0.0f;
    z += layer.Thick;
    const float next = DepthIntegral(f, m, z / B, !triangle);
    if (JS_ERROR_CODE) return 0.0f;
    const float delta = next - prev;
    const float share = delta * B * (pE2 / SecondModulus(layer) + pEs / layer.Es);
    s += share;
    if (m_fRecordSign != 0.0f) {
      layer.e += m_fRecordSign * share;
      layer.w += m_fRecordSign * delta * B * (pEs + pE2) / m_fRecordRef;
    }
    prev = next;
  }
  return s;
}

float CAL_LAYERDEFO::UniformCornerSettlement(float pEs, float pE2, soil_date_xy* layers, float c, float d) {
  return CornerSum(pEs, pE2, layers, c, d, false);
}

float CAL_LAYERDEFO::TriangleCornerSettlement(float pEs, float pE2, soil_date_xy* layers, float c, float d) {
  return CornerSum(pEs, pE2, layers, c, d, true);
}

float CAL_LAYERDEFO::UniformRectSettlement(float pEs, float pE2, soil_date_xy* layers, float xP, float yP, float a,
                                           float b, float xC, float yC) {
  const float dx1 = xP - (xC - a / 2.0f), dx2 = (xC + a / 2.0f) - xP;
  const float dy1 = yP - (yC - b / 2.0f), dy2 = (yC + b / 2.0f) - yP;
  const float pairs[4][2] = {{dy1, dx1}, {dy2, dx1}, {dy1, dx2}, {dy2, dx2}};
  float s = 0.0f;
  for (const auto& pair : pairs) {
    const float dy = pair[0], dx = pair[1];
    if (std::fabs(dy) < b / 20.0f || std::fabs(dx) < a / 20.0f) continue;
    const float sk = UniformCornerSettlement(pEs, pE2, layers, std::fabs(dy), std::fabs(dx));
    if (dy * dx > 0) s += sk;
    else if (dy * dx < 0) s -= sk;
  }
  return s;
}

float CAL_LAYERDEFO::LinearCornerSettlement(soil_date_xy* layers, float s1, float s2, const float G[4], float pE2) {
  const float a1 = std::fabs(s1), a2 = std::fabs(s2);
  float s = UniformCornerSettlement(G[0], pE2, layers, a1, a2);
  s += TriangleCornerSettlement(G[1] - G[0], 0.0f, layers, a2, a1);
  s += TriangleCornerSettlement(G[3] - G[0], 0.0f, layers, a1, a2);
  return s;
}

float CAL_LAYERDEFO::CalcLayerSettlement(soil_date_xy* layers, float a, float b, const float P[4], float pE2, float dX,
                                         float dY) {
  if (a <= 0.00001f || b <= 0.00001f) {
    tell_error(201, "沉降计算时尺寸错误 !");
    return 0.0f;
  }
  for (int i = 0; i < layers->Layer_num; ++i) layers->m_pLayer[static_cast<size_t>(i)].e = layers->m_pLayer[static_cast<size_t>(i)].w = 0.0f;
  const float qx = (P[1] - P[0]) / a, qy = (P[3] - P[0]) / b;
  const float t = a / 2.0f + dX, u = b / 2.0f + dY;
  auto load = [&](float x, float y) { return P[0] + x * qx + y * qy; };
  const float p = load(t, u);
  // The layer records hold coefficient integrals: stress integrals over the
  // pressure at the point (over the largest corner pressure where that is nil).
  float ref = std::fabs(p) > 1e-6f ? p : std::max({std::fabs(P[0]), std::fabs(P[1]), std::fabs(P[3]), std::fabs(load(a, b))});
  if (ref < 1e-6f) ref = 1.0f;
  m_fRecordRef = ref;

  struct Piece {
    float xSize, ySize, s1, s2, across1, across2;
  };
  const Piece pieces[4] = {
      {t, u, t, u, load(0, u), load(t, 0)},
      {a - t, u, u, a - t, load(t, 0), load(a, u)},
      {a - t, b - u, a - t, b - u, load(a, u), load(t, b)},
      {t, b - u, b - u, t, load(t, b), load(0, u)},
  };
  float s = 0.0f;
  for (const Piece& piece : pieces) {
    if (std::fabs(piece.xSize) <= a / 20.0f || std::fabs(piece.ySize) <= b / 20.0f) continue;
    const float area = piece.xSize * piece.ySize;
    const float sign = area > 0 ? 1.0f : (area < 0 ? -1.0f : 0.0f);
    const float G[4] = {p, piece.across1, 0.0f, piece.across2};
    m_fRecordSign = sign;
    const float sk = LinearCornerSettlement(layers, piece.s1, piece.s2, G, pE2);
    m_fRecordSign = 0.0f;
    if (JS_ERROR_CODE) return 0.0f;
    s += sign * sk;
  }
  return s;
}

float CAL_LAYERDEFO::CompressionDepthStep(float B, bool wideStepsOfOneMetre) {
  if (B <= 2.0f) return 0.3f;
  if (B <= 4.0f) return 0.6f;
  if (B <= 8.0f) return 0.8f;
  if (wideStepsOfOneMetre) return 1.0f;
  if (B <= 15.0f) return 1.0f;
  if (B <= 30.0f) return 1.2f;
  return 1.5f;
}

float CAL_LAYERDEFO::CalcCompressionDepth(soil_date_xy* layers, float a, float b, const float P[4], float pE2, float dX,
                                          float dY, float ratio) {
  const float dz = CompressionDepthStep(std::min(a, b), m_bWideStepsOfOneMetre);
  const float T = layers->Get_Total_Thick();
  const float zTop = layers->dmbg;
  m_bFound = 0;
  m_fStep = dz;
  m_fLastIncrement = m_fLastSettlement = m_fIncrementShare = 0.0f;
  float sPrev = 0.001f;
  m_fPrevSettlement = sPrev;
  const int steps = static_cast<int>(T / dz);
  for (int i = 0; i < steps; ++i) {
    const float z = zTop - (i + 1) * dz;
    soil_date_xy part;
    layers->get_soil_date_up(part, z + 0.001f, m_cutRule);
    const float s = CalcLayerSettlement(&part, a, b, P, pE2, dX, dY);
    part.free();
    m_fPrevSettlement = sPrev;
    m_fLastSettlement = s;
    m_fLastIncrement = s - sPrev;
    m_fIncrementShare = std::fabs(s) > 1e-12f ? m_fLastIncrement / s : 0.0f;
    if (i > 0 && ratio * s > s - sPrev) {
      m_bFound = 1;
      return zTop - z;
    }
    sPrev = s;
  }
  return -T;
}

}  // namespace settlement
