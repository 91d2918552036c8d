/*
 * Turns a water depth and a set of section sizes into area, wetted perimeter, top width, composite
 * roughness and the Chezy coefficient. A ChannelDims from MainDims or EndDims carries sizes and
 * depth together, and a kind from 0 to 5 picks the shape formula in each switch. Shapes with arcs
 * first derive a radius, then compare the depth with the height where the arc meets the straight
 * side. The resistance functions take the hydraulic radius with the roughness or Reynolds number,
 * using a direct formula for rough flow and bisection for smooth and transition flow.
 */
#include <algorithm>
#include <cmath>

#include "channel/OpenChannel.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float k2Pi = 6.2831855f;

// Slope length per metre of depth: a side of m = 0.75 gives 1.25.
float Sq1(float m) { return std::sqrt(1 + m * m); }

// Adds the left and right sides to the rectangle over the bed. e1 and e2 are the berm heights
// above the bed, and each side changes formula once the water reaches its own berm.
float CompoundArea(const ChannelDims& d) {
  const float y = d.y, e1 = d.H - d.h1, e2 = d.H - d.h2;
  float A = d.b * y;
  if (e1 > y) {
    A += d.m1 * y * y / 2;
  } else {
    const float t1 = y - e1;
    // The first term is the water above the lower slope, the second the water above the berm and
    // upper slope. With y = 3, e1 = 2, m1 = m3 = 1 and b1 = 1, t1 is 1 and the side adds 4 + 1.5 =
    // 5.5.
    A += (y + t1) * e1 * d.m1 / 2 + t1 * (2 * d.b1 + t1 * d.m3) / 2;
  }
  if (y < e2) {
    A += d.m2 * y * y / 2;
  } else {
    const float t2 = y - e2;
    A += (y + t2) * e2 * d.m2 / 2 + t2 * (2 * d.b2 + t2 * d.m4) / 2;
  }
  return A;
}

float CompoundPerimeter(const ChannelDims& d) {
  const float y = d.y, e1 = d.H - d.h1, e2 = d.H - d.h2;
  float P = d.b;
  // Water exactly level with a berm doesn't wet it, so b1 is left out at y = e1. CompoundTopWidth
  // does count the berm at that depth, so the two tests differ on purpose of the boundary.
  P += e1 >= y ? y * Sq1(d.m1) : e1 * Sq1(d.m1) + d.b1 + (y - e1) * Sq1(d.m3);
  P += y <= e2 ? y * Sq1(d.m2) : e2 * Sq1(d.m2) + d.b2 + (y - e2) * Sq1(d.m4);
  return P;
}

float CompoundTopWidth(const ChannelDims& d) {
  const float y = d.y, e1 = d.H - d.h1, e2 = d.H - d.h2;
  float B = d.b;
  B += e1 > y ? d.m1 * y : d.m1 * e1 + d.b1 + d.m3 * (y - e1);
  B += y < e2 ? d.m2 * y : d.m2 * e2 + d.b2 + d.m4 * (y - e2);
  return B;
}

float CircleArea(float D, float y) {
  const float r = D / 2, f = y - r;
  // Close to half full the half-circle value is used directly, without going through the angle.
  if (std::fabs(f) < 0.001f) return kPi * r * r / 2;
  // phi is the angle at the centre of the smaller segment, below or above the water. The min keeps
  // acos in its domain when rounding or a depth above D pushes the ratio past 1.
  const float phi = 2 * std::acos(std::min(1.0f, std::fabs(f) / r));
  // Above the centre the wetted angle is the rest of the circle. For D = 2 and y = 1.5, phi is
  // 2.094, the wetted angle 4.189 and the area 2.527.
  if (y >= r) return D * D / 8 * ((k2Pi - phi) - std::sin(k2Pi - phi));
  return r * r / 2 * (phi - std::sin(phi));
}

float CirclePerimeter(float D, float y) {
  const float r = D / 2, f = y - r;
  if (std::fabs(f) < 0.001f) return kPi * r;
  const float phi = 2 * std::acos(std::min(1.0f, std::fabs(f) / r));
  return y > r ? r * (k2Pi - phi) : r * phi;
}

// Width grows with the square root of depth and equals B at y = H: B = 4, H = 4 and y = 1 give 2.
float ParabolaTop(float B, float H, float y) { return 2 * std::sqrt(B * B * y / (4 * H)); }

// Exact arc length of the parabola, with e the slope of the curve at the waterline. y must be
// above zero, as both T and e are divisors.
float ParabolaPerimeter(float B, float H, float y) {
  const float T = ParabolaTop(B, H, y);
  const float e = 4 * y / T;
  const float s = std::sqrt(e * e + 1);
  return T / 2 * (s + std::log(e + s) / e);
}

}  // namespace

// The toe arcs are tangent to the bed and to the side slope, whose line meets
// the bed b/2 from the centre: the tangent length of an arc turning through the
// slope angle is R tan(theta/2).
float COpenChannelData::ArcToeRadius(float b, float b1, float m) {
  // For b = 4, b1 = 2 and m = 1, theta is 45 degrees and the radius is 1 / tan(22.5°) = 2.414.
  const float theta = std::atan(1 / m);
  return ((b - b1) / 2) / std::tan(theta / 2);
}

// Solves for the radius of a bottom arc tangent to both sides, given that the sides reach width B
// at height H. B / 2 must exceed m * H for a positive radius: B = 4, H = 1 and m = 1 give 1 /
// 0.414 = 2.414.
float COpenChannelData::ArcBottomRadius(float B, float H, float m) {
  return (B / 2 - m * H) / (std::sqrt(m * m + 1) - m);
}

float COpenChannelData::UniformDischarge(float A, float C, float R, float i) { return A * C * std::sqrt(R * i); }

// The braces fill ChannelDims by position with the depth second, so this list and the one in
// EndDims must follow its field order.
ChannelDims COpenChannelData::MainDims(float y) const {
  return {m_fB, y, m_fH, m_fB1, m_fB2, m_fH1, m_fH2, m_fM1, m_fM2, m_fM3, m_fM4};
}

ChannelDims COpenChannelData::EndDims(float y) const {
  return {m_fEndB, y, m_fEndH, m_fEndB1, m_fEndB2, m_fEndH1, m_fEndH2, m_fEndM1, m_fEndM2, m_fEndM3, m_fEndM4};
}

// The depth in d.y is taken as given and isn't limited to d.H. An unknown kind yields 0, which a
// caller must not divide by.
float COpenChannelData::SectionArea(int kind, const ChannelDims& d) const {
  const float y = d.y;
  switch (kind) {
    case 0: return CompoundArea(d);
    case 1: return CircleArea(d.b, y);
    case 2: return 2.0f / 3.0f * ParabolaTop(d.b, d.H, y) * y;
    case 3: {
      const float m = d.m1, R = ArcToeRadius(d.b, d.b1, m), th = std::atan(1 / m);
      // g is the height at which the toe arc ends and the straight side begins.
      const float g = R - R * std::cos(th);
      if (y > g) {
        const float o = y - g;
        // Each side is a triangle over the slope, a trapezoid over the arc's chord, and the
        // circular segment between chord and arc.
        return d.b1 * y + 2 * (m * o * o / 2 + std::sin(th) * R * (y + o) / 2 + (th - std::sin(th)) * R * R / 2);
      }
      const float phi = std::acos(1 - y / R);
      // Below the tangent point the same chord-and-segment split is used, with the angle phi that
      // the water has reached.
      return d.b1 * y + 2 * ((phi - std::sin(phi)) * R * R / 2 + y * std::sqrt(2 * R * y - y * y) / 2);
    }
    case 4: {
      const float m = d.m1, r = ArcBottomRadius(d.b, d.H, m);
      const float th = std::asin(1 / Sq1(m)), g = r * (1 - std::cos(th));
      // The slope formula divides by m, so nearly vertical sides are left to the half-circle and
      // rectangle case below.
      if (y > g && std::fabs(m) >= 0.001f) {
        const float T = 2 * Sq1(m) * r + 2 * m * (y - r);
        // Extends both sides down to their meeting point, takes that whole triangle, and subtracts
        // the corner beneath the arc. For m = 1, r = 1 and y = 1, T is 2.828 and the area is 2 -
        // 0.215 = 1.785.
        return T * T / (4 * m) - (r * r / m) * (1 - m * th);
      }
      if (y > g) return kPi * r * r / 2 + (y - r) * d.b;
      const float phi = 2 * std::acos(1 - y / r);
      return r * r * (phi - std::sin(phi)) / 2;
    }
    case 5: return d.b * y + y * y * (d.m1 + d.m2) / 2;
    default: return 0;
  }
}

// Uses the same kinds, radii and changeover heights as SectionArea; both must switch at the same
// depth, or the hydraulic radius would mix two shapes.
float COpenChannelData::WettedPerimeter(int kind, const ChannelDims& d) const {
  const float y = d.y;
  switch (kind) {
    case 0: return CompoundPerimeter(d);
    case 1: return CirclePerimeter(d.b, y);
    case 2: return ParabolaPerimeter(d.b, d.H, y);
    case 3: {
      const float m = d.m1, R = ArcToeRadius(d.b, d.b1, m), th = std::atan(1 / m);
      const float g = R - R * std::cos(th);
      if (y > g) return d.b1 + 2 * (Sq1(m) * (y - g) + th * R);
      return d.b1 + 2 * R * std::acos(1 - y / R);
    }
    case 4: {
      const float m = d.m1, r = ArcBottomRadius(d.b, d.H, m);
      const float th = std::asin(1 / Sq1(m)), g = r * (1 - std::cos(th));
      if (y > g && std::fabs(m) >= 0.001f)
        return Sq1(m) * (2 * Sq1(m) * r + 2 * m * (y - r)) / m - (2 * r / m) * (1 - m * th);
      if (y > g) return kPi * r + 2 * (y - r);
      return 2 * r * std::acos(1 - y / r);
    }
    case 5: return d.b + y * Sq1(d.m1) + y * Sq1(d.m2);
    default: return 0;
  }
}

float COpenChannelData::TopWidth(int kind, const ChannelDims& d) const {
  const float y = d.y;
  switch (kind) {
    case 0: return CompoundTopWidth(d);
    // The max keeps the root real for a depth above the diameter, where the width becomes 0.
    case 1: return 2 * std::sqrt(std::max(0.0f, y * (d.b - y)));
    case 2: return ParabolaTop(d.b, d.H, y);
    case 3: {
      const float m = d.m1, R = ArcToeRadius(d.b, d.b1, m), th = std::atan(1 / m);
      const float g = R - R * std::cos(th);
      if (y > g) return d.b1 + 2 * (R * std::sin(th) + m * (y - g));
      return d.b1 + 2 * std::sqrt(2 * R * y - y * y);
    }
    case 4: {
      const float m = d.m1, r = ArcBottomRadius(d.b, d.H, m);
      // h is the tangent height r * (1 - cos th) in half-angle form. No case for vertical sides is
      // needed, as nothing here is divided by m.
      const float th = std::asin(1 / Sq1(m)), s = std::sin(th / 2), h = 2 * r * s * s;
      if (y > h) return 2 * (m * (y - h) + std::sqrt(2 * r * h - h * h));
      return 2 * std::sqrt(2 * r * y - y * y);
    }
    case 5: return d.b + (d.m1 + d.m2) * y;
    default: return 0;
  }
}

// Area and perimeter must come first, since the hydraulic radius is computed from them. The return
// value is a constant 1 and doesn't report bad dimensions.
int COpenChannelData::HydraulicElements(const ChannelDims& d, float& A, float& chi, float& R, float& B,
                                        float& n) const {
  A = SectionArea(d);
  chi = WettedPerimeter(d);
  R = HydraulicRadius(A, chi);
  B = TopWidth(d);
  n = GetEquivalentRoughness(d);
  return 1;
}

// Splits the wetted perimeter into pieces of one roughness each and averages them by length. The
// choice of average rests on the whole list of values for the shape, including those of surfaces
// the water hasn't reached.
float COpenChannelData::GetEquivalentRoughness(int kind, const ChannelDims& d) const {
  struct Piece {
    float chi, n;
  };
  std::vector<Piece> pieces;
  std::vector<float> values;
  const float h = d.y;
  switch (kind) {
    case 0: {
      values = {m_fN, m_fN1, m_fN2, m_fN3, m_fN4, m_fN5, m_fN6};
      pieces.push_back({d.b, m_fN});
      const float e1 = d.H - d.h1, e2 = d.H - d.h2;
      if (e1 >= h) {
        pieces.push_back({h * Sq1(d.m1), m_fN1});
      } else {
        pieces.push_back({e1 * Sq1(d.m1), m_fN1});
        pieces.push_back({d.b1, m_fN5});
        pieces.push_back({(h - e1) * Sq1(d.m3), m_fN3});
      }
      if (e2 >= h) {
        pieces.push_back({h * Sq1(d.m2), m_fN2});
      } else {
        pieces.push_back({e2 * Sq1(d.m2), m_fN2});
        pieces.push_back({d.b2, m_fN6});
        pieces.push_back({(h - e2) * Sq1(d.m4), m_fN4});
      }
      break;
    }
    case 1:
    case 2: return m_fN;
    case 3: {
      values = {m_fN, m_fN1, m_fN2, m_fN3, m_fN4};
      const float m = d.m1, r = ArcToeRadius(d.b, d.b1, m), th = std::atan(1 / m), e = r - r * std::cos(th);
      pieces.push_back({d.b1, m_fN});
      if (h > e) {
        pieces.push_back({r * th, m_fN1});
        pieces.push_back({r * th, m_fN2});
        pieces.push_back({(h - e) * Sq1(m), m_fN3});
        pieces.push_back({(h - e) * Sq1(m), m_fN4});
      } else {
        const float arc = r * std::acos(1 - h / r);
        pieces.push_back({arc, m_fN1});
        pieces.push_back({arc, m_fN2});
      }
      break;
    }
    case 4: {
      values = {m_fN, m_fN1, m_fN2};
      const float m = d.m1, r = ArcBottomRadius(d.b, d.H, m), phi = std::asin(1 / Sq1(m)), e = r - r * std::cos(phi);
      // Only the arc is wet up to the tangent height, so its roughness applies alone.
      if (h <= e) return m_fN;
      if (std::fabs(m) >= 0.001f) {
        pieces.push_back({2 * r * phi, m_fN});
        pieces.push_back({(h - e) * Sq1(m), m_fN1});
        pieces.push_back({(h - e) * Sq1(m), m_fN2});
      } else {
        pieces.push_back({3.1415927f * r, m_fN});
        pieces.push_back({h - r, m_fN1});
        pieces.push_back({h - r, m_fN2});
      }
      break;
    }
    case 5:
      values = {m_fN, m_fN1, m_fN2};
      pieces = {{d.b, m_fN}, {h * Sq1(d.m1), m_fN1}, {h * Sq1(d.m2), m_fN2}};
      break;
    default: return m_fN;
  }
  // Starting values for the search: the maximum climbs from 0 and the minimum falls from 100, so a
  // roughness is expected to lie between them.
  float nmax = 0, nmin = 100;
  GetRoughnessRange(nmax, nmin, static_cast<int>(values.size()), values.data());
  float sum = 0, chi = 0;
  // A spread above 2 switches to the 3/2-power mean, which gives rough surfaces more weight. Equal
  // lengths of 0.02 and 0.03 give the plain mean 0.025, while 0.01 and 0.04 give (0.0045)^(2/3) =
  // 0.0273.
  const bool power = nmax / nmin > 2;
  for (const Piece& p : pieces) {
    sum += p.chi * (power ? std::pow(p.n, 1.5f) : p.n);
    chi += p.chi;
  }
  if (chi <= 0) return m_fN;
  return power ? std::pow(sum / chi, 2.0f / 3.0f) : sum / chi;
}

// max and min are inputs as well as results, so the caller must seed them; a count of 0 leaves
// them unchanged.
int COpenChannelData::GetRoughnessRange(float& max, float& min, int count, const float* values) {
  for (int k = 0; k < count; ++k) {
    max = std::max(max, values[k]);
    min = std::min(min, values[k]);
  }
  return 1;
}

// ---- resistance ----------------------------------------------------------------

int COpenChannelData::JudgeFlowRegion(float X) {
  if (X <= 10) return 0;
  if (X <= 500) return 1;
  return 2;
}

// Exponent of R in C = R^y / n. Formula 0 is Manning's 1/6; formula 1 depends on both arguments,
// so n = 0.0225 and R = 1 give 0.375 - 0.13 - 0.0375 = 0.2075.
float COpenChannelData::GetChezyExponent(float R, float n) const {
  switch (m_nChezyFormula) {
    case 0: return 1.0f / 6.0f;
    case 1: {
      const float sn = std::sqrt(n);
      return 2.5f * sn - 0.13f - 0.75f * std::sqrt(R) * (sn - 0.10f);
    }
    case 2: return 0.2f;
    default: return 0;
  }
}

// Formula 3 works from the roughness height and ignores n: K = 1 mm and R = 1 m give 18 *
// log10(12200) = 73.6. The other formulas ignore K.
int COpenChannelData::GetChezyRough(float R, float n, float& C) const {
  if (m_nChezyFormula == 3)
    C = 18.0f * std::log10(12.2f * R / (m_fK / 1000.0f));
  else
    C = std::pow(R, GetChezyExponent(R, n)) / n;
  return 1;
}

float COpenChannelData::ChezyResidualSmooth(float C, float Re) { return C - 18.0f * std::log10(2.87f * Re / C); }

// Adds the smooth and rough terms inside one logarithm. With K = 0 it becomes the smooth residual,
// and as Re grows its root approaches formula 3 in GetChezyRough.
float COpenChannelData::ChezyResidualTransition(float C, float Re, float R) const {
  return C + 18.0f * std::log10(C / (2.87f * Re) + (m_fK / 1000.0f) / (12.2f * R));
}

// Bisects for the root of the residual and returns 1 once it is below 0.01, otherwise -1. C holds
// the last midpoint even after a failed search and is untouched when Re isn't positive, so the
// result must be checked before C is used.
int COpenChannelData::SolveChezy(int region, float low, float high, float Re, float R, float& C) const {
  auto f = [&](float c) { return region != 0 ? ChezyResidualTransition(c, Re, R) : ChezyResidualSmooth(c, Re); };
  // Without flow the equations have no finite root.
  if (!(Re > 0)) return -1;
  // Each halving shrinks the interval, and the float interval stops shrinking
  // once mid meets an end: the count is a guard, not a tolerance.
  for (int k = 0; k < 200; ++k) {
    const float mid = (low + high) / 2;
    C = mid;
    if (std::fabs(high - low) < 0.001f || mid == low || mid == high) return -1;
    const float fm = f(mid);
    if (!std::isfinite(fm)) return -1;
    if (std::fabs(fm) < 0.01f) return 1;
    // Keeps the half where the sign changes. If the root lies outside the bracket, the interval
    // closes on one end and the width test returns -1.
    if (f(low) * fm < 0)
      high = mid;
    else
      low = mid;
  }
  return -1;
}

// The region is passed in, so a trial region can be evaluated without changing m_nFlowRegion.
// Smooth and transition flow search C between 1 and 150, starting at 75.5, and don't use n.
int COpenChannelData::GetChezyByRegion(int region, float R, float n, float Re, float& C) const {
  if (region == 0 || region == 1) return SolveChezy(region, 1, 150, Re, R, C);
  return GetChezyRough(R, n, C);
}

// Takes the region from m_nFlowRegion instead. Rough flow returns before Q / A is formed, as its
// formula needs no velocity; the other regions need a nonzero A and a positive Reynolds number.
int COpenChannelData::GetChezyAssumed(float Q, float A, float R, float n, float& C) const {
  if (m_nFlowRegion == 2) return GetChezyRough(R, n, C);
  const float Re = GetReynolds(Q / A, R);
  return SolveChezy(m_nFlowRegion, 1, 150, Re, R, C);
}
