#include "wellpoint/Settlement.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace wellpoint {

namespace {
constexpr float kSameLevel = 0.00001f;  // boundaries this close to a cut are the cut
constexpr float kThinnest = 0.0001f;    // a cut layer keeps at least this much
constexpr double kPi = 3.14159265358979;
}  // namespace

int soil_date_xy::Get_Z1_Z2(int n, float& z1, float& z2) const {
  float z = fTop;
  const int count = Count();
  for (int i = 0; i < count && i < n; ++i) z -= layers[i].fThick;
  if (n < 0 || n >= count) {
    z1 = z2 = z;
    return 0;
  }
  z1 = z;
  z2 = z - layers[n].fThick;
  return 1;
}

float soil_date_xy::Get_Total_Thick() const {
  float t = 0;
  for (const SettleLayer& l : layers) t += l.fThick;
  return t;
}

void get_soil_date_down(const soil_date_xy& src, soil_date_xy& out, float z) {
  soil_date_xy result;
  result.fTop = z;
  result.fWater = src.fWater;
  int first = -1;
  for (int n = 0; n < src.Count(); ++n) {
    float z1, z2;
    src.Get_Z1_Z2(n, z1, z2);
    if (z > z2 + kSameLevel) {  // z lies in this layer (its bottom, within the tolerance, is the next one's top)
      first = n;
      result.layers.assign(src.layers.begin() + n, src.layers.end());
      const float top = std::fabs(z - z1) <= kSameLevel ? z1 : std::min(z, z1);
      result.layers[0].fThick = std::max(top - z2, kThinnest);
      break;
    }
  }
  if (first < 0 && src.Count() > 0) {  // below the last layer: every layer, the first all but gone
    result.layers = src.layers;
    result.layers[0].fThick = kThinnest;
  }
  out = result;
}

void get_soil_date_up(const soil_date_xy& src, soil_date_xy& out, float z) {
  soil_date_xy result;
  result.fTop = src.fTop;
  result.fWater = src.fWater;
  for (int n = 0; n < src.Count(); ++n) {
    float z1, z2;
    src.Get_Z1_Z2(n, z1, z2);
    result.layers.push_back(src.layers[n]);
    if (z >= z2 - kSameLevel) {  // the layer holding z is the last one, cut at z
      result.layers.back().fThick = std::max(z1 - z, kThinnest);
      break;
    }
  }
  out = result;
}

// Depth integral of the corner stress coefficient of a uniform l × b load:
// ∫0^z α dζ = [ζ·atan(lb/(ζR)) + l·ln((R−b)/(R+b)) + b·ln((R−l)/(R+l))]0^z / 2π,
// R = √(l² + b² + ζ²); the average coefficient is this over z.
double CornerStressIntegral(double l, double b, double z) {
  if (z <= 0 || l <= 0 || b <= 0) return 0;
  const double r0 = std::sqrt(l * l + b * b);
  const double r = std::sqrt(l * l + b * b + z * z);
  const double logs = l * std::log((r - b) * (r0 + b) / ((r + b) * (r0 - b))) +
                      b * std::log((r - l) * (r0 + l) / ((r + l) * (r0 - l)));
  return (z * std::atan(l * b / (z * r)) + logs) / (2 * kPi);
}

double CornerAverageCoefficient(double l, double b, double z) {
  if (z <= 0) return 0.25;
  return CornerStressIntegral(l, b, z) / z;
}

float CAL_TXDEFO::CalcLayerSettlement(soil_date_xy& col, float B, float L, float p, float X0, float Y0) {
  if (B <= 0.00001f || L <= 0.00001f) {
    tell_error(201, "沉降计算时尺寸错误 !");
    return 0;
  }
  // Signed sides of the four sub-rectangles meeting under the point: across
  // the width (x) and along the length (y); a negative side is taken off.
  const double as[2] = {B / 2.0 - X0, B / 2.0 + X0};
  const double bs[2] = {L / 2.0 - Y0, L / 2.0 + Y0};
  auto integral = [&](double z) {
    double sum = 0;
    for (double a : as) {
      if (std::fabs(a) < B / 20.0) continue;
      for (double b : bs) {
        if (std::fabs(b) < L / 20.0) continue;
        const double sign = (a > 0) == (b > 0) ? 1.0 : -1.0;
        sum += sign * CornerStressIntegral(std::fabs(a), std::fabs(b), z);
      }
    }
    return sum;
  };
  float total = 0;
  for (int n = 0; n < col.Count(); ++n) {
    SettleLayer& layer = col.layers[n];
    if (layer.fEs <= 0.00001f) {
      tell_error(301, "地基土的压缩模量错误 !");
      if (JS_ERROR_CODE) return total;
      continue;
    }
    float e1, e2;
    col.Get_Z1_Z2(n, e1, e2);
    const double z1 = col.fTop - e1, z2 = col.fTop - e2;
    const double stressIntegral = integral(z2) - integral(z1);
    layer.fStressIntegral = static_cast<float>(stressIntegral);
    layer.fCompression = static_cast<float>(p * stressIntegral / layer.fEs);
    total += layer.fCompression;
  }
  return total;
}

float CAL_TXDEFO::CalcCompressionDepth(soil_date_xy& col, float B, float L, float p, float X0, float Y0,
                                       float ratio) {
  const float side = std::min(B, L);
  float step;
  if (side <= 2) step = 0.3f;
  else if (side <= 4) step = 0.6f;
  else if (side <= 8) step = 0.8f;
  else if (m_bIncrementFlag) step = 1.0f;
  else if (side <= 15) step = 1.0f;
  else if (side <= 30) step = 1.2f;
  else step = 1.5f;
  m_fStep = step;
  m_bStopped = 0;
  const float thick = col.Get_Total_Thick();
  const int steps = static_cast<int>(thick / step);
  float previous = 0;
  for (int k = 1; k <= steps; ++k) {
    soil_date_xy part;
    get_soil_date_up(col, part, col.fTop - (k * step - 0.001f));
    const float s = CalcLayerSettlement(part, B, L, p, X0, Y0);
    if (JS_ERROR_CODE) return -thick;
    const float increment = s - previous;
    m_fPrevS = previous;
    m_fLastS = s;
    m_fLastIncrement = increment;
    m_fShare = s > 0 ? increment / s : 0;
    if (k >= 2 && ratio * s > increment) {
      m_bStopped = 1;
      return k * step;
    }
    previous = s;
  }
  return -thick;
}

}  // namespace wellpoint
