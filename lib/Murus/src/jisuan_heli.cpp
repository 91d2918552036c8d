// Resultants and moments of the case's pressure diagram between two depths,
// and the static water forces on wetted outlines of the wall.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"

namespace {
// Integrates the earth pressure diagram of the current case between two depths and works out water
// forces on wall outlines and sections. Active picks the diagram from the engine that governs and
// projects it on the wanted direction. The force, moment and distribution methods then stretch
// that copy to the depths asked for and scale back so that the total force is kept. The water
// methods are separate from this: they take 10 kN/m3 for water and turn outline points or heads
// into forces, points of action and moments.
constexpr float kPi = 3.1415927f;

// The diagram of the case as a copy (the engines' own records are never changed) with its direction.
struct Diagram {
  // At a depth z[i], pa is the pressure just above and pb just below, so the diagram can jump
  // there. The interval from i to i + 1 therefore runs from pb[i] to pa[i + 1].
  int n = 0;
  float z[TYL_FENBU::kMax] = {}, pa[TYL_FENBU::kMax] = {}, pb[TYL_FENBU::kMax] = {};
  float angle = 0;
};

void FromRecord(Diagram& d, const TYL_FENBU& f) {
  // The count is limited to the array size before the copies below rely on it.
  d.n = std::clamp(f.m_nNum, 0, TYL_FENBU::kMax);
  std::copy(f.m_fZ, f.m_fZ + d.n, d.z);
  std::copy(f.m_fP_Shang, f.m_fP_Shang + d.n, d.pa);
  std::copy(f.m_fP_Xia, f.m_fP_Xia + d.n, d.pb);
}
}  // namespace

// Type 1 gives the horizontal part, type 2 the vertical part, another type the full pressure. A
// null m is accepted and simply rules out the merged elastic diagrams.
static Diagram Active(const CDTQ_JiSuan& j, int type, CDTQ_Base* m, bool* elastic = nullptr) {
  Diagram d;
  if (j.m_nTuYaLiFangFa != 0) {
    const CMurusTuYaLi_LangKen& r = j.m_TuYaLi_LangKen;
    d.n = std::clamp(r.m_nKeyNum, 0, TYL_FENBU::kMax);
    std::copy(r.m_fKeyY, r.m_fKeyY + d.n, d.z);
    std::copy(r.m_fP_Shang, r.m_fP_Shang + d.n, d.pa);
    std::copy(r.m_fP_Xia, r.m_fP_Xia + d.n, d.pb);
    d.angle = r.m_fBeita;
  } else if (j.m_bDiErPoLieMian) {
    FromRecord(d, j.m_TuYaLi2.m_TYL_FenBu);
    d.angle = j.m_TuYaLi2.m_fLiJiao2[0];
  } else {
    FromRecord(d, j.m_TuYaLi.m_TYL_FenBu);
    d.angle = j.m_TuYaLi.m_fLiJiao1[0];
  }
  if (elastic) *elastic = false;
  if (m && m->IsChaoZaiTanXingFa() && (type == 1 || type == 2)) {
    const TYL_FENBU& e = j.m_TuYaLi.m_TYL_CZTXF[type == 1 ? 2 : 3];
    // An empty merged record falls through to the engine's diagram and its projection.
    if (e.m_nNum > 0) {
      FromRecord(d, e);
      // The merged diagram is already a component, so it is returned before the scaling below and
      // its angle is set to match its direction.
      d.angle = type == 1 ? 0 : kPi / 2;
      if (elastic) *elastic = true;
      return d;
    }
  }
  const float k = type == 1 ? std::fabs(std::cos(d.angle)) : type == 2 ? std::fabs(std::sin(d.angle)) : 1;
  for (int i = 0; i < d.n; ++i) d.pa[i] *= k, d.pb[i] *= k;
  return d;
}

// Moment about z0 of a trapezoid, split into a rectangle and a triangle with its centroid at 2/3
// of the height. For pressures 10 to 30 over depths 0 to 3 about 0 it is 45 + 60 = 105.
float CDTQ_JiSuan::TiXingWanJu(float p1, float z1, float p2, float z2, float z0) {
  const float h = z2 - z1, zm = (z1 + z2) / 2;
  return p1 * h * (zm - z0) + (p2 - p1) * h / 2 * ((z1 - z0) + 2 * h / 3);
}

// Returns the force from the first depth down to zEnd and puts the depth of its line of action in
// zc. A zEnd past the last depth takes the whole diagram.
float CDTQ_JiSuan::HeLi_ZuoYongDian(int n, float* z, float* pA, float* pB, float zEnd, float& zc) {
  float F = 0, M = 0;
  for (int i = 0; i + 1 < n; ++i) {
    float z1 = z[i], z2 = z[i + 1], p1 = pB[i], p2 = pA[i + 1];
    if (std::fabs(zEnd - z1) < 0.00001f) break;
    bool last = std::fabs(zEnd - z2) < 0.00001f;
    if (z1 < zEnd && zEnd < z2) {
      // The pressure is interpolated before z2 is moved, as it needs the full interval. From 10 at
      // depth 0 to 30 at depth 4, a cut at 1 gives 15.
      p2 = p1 + (p2 - p1) * (zEnd - z1) / (z2 - z1);
      z2 = zEnd, last = true;
    }
    const float R = (z2 - z1) * p1, T = (p2 - p1) * (z2 - z1) / 2;
    F += R + T;
    M += R * (z1 + z2) / 2 + T * (z2 - (z2 - z1) / 3);
    if (last) break;
  }
  // A vanishing force has no line of action, so the depth is reported as 0.
  zc = std::fabs(F) >= 0.00001f ? M / F : 0;
  return F;
}

// Force between z1 and z2, as the difference of two sums from the top. Returns 0 for an empty
// range or fewer than two points.
float CDTQ_JiSuan::TuYaLi_HeLi(int type, float zTop, float zBottom, float z1, float z2, CDTQ_Base* m) {
  if (z1 >= z2 || zTop >= zBottom) return 0;
  Diagram d = Active(*this, type, m);
  if (d.n < 2) return 0;
  const float r = (zBottom - zTop) / std::max(d.z[d.n - 1] - d.z[0], 0.00001f);
  const float z0 = d.z[0];
  for (int i = 0; i < d.n; ++i) d.z[i] = zTop + (d.z[i] - z0) * r;
  float c1, c2;
  const float F1 = HeLi_ZuoYongDian(d.n, d.z, d.pa, d.pb, z1, c1), F2 = HeLi_ZuoYongDian(d.n, d.z, d.pa, d.pb, z2, c2);
  // Stretching the depths by r enlarges the areas by r as well. A 5 m diagram laid over 10 m has r
  // = 2, and the division restores the force.
  return (F2 - F1) / r;
}

float CDTQ_JiSuan::TuYaLi_WanJu(int type, float zTop, float zBottom, float z1, float z2, float z0, CDTQ_Base* m) {
  if (z1 >= z2 || zTop >= zBottom) return 0;
  Diagram d = Active(*this, type, m);
  if (d.n < 2) return 0;
  const float r = (zBottom - zTop) / std::max(d.z[d.n - 1] - d.z[0], 0.00001f);
  const float f0 = d.z[0];
  for (int i = 0; i < d.n; ++i) d.z[i] = zTop + (d.z[i] - f0) * r;
  float c1, c2;
  const float F1 = HeLi_ZuoYongDian(d.n, d.z, d.pa, d.pb, z1, c1), F2 = HeLi_ZuoYongDian(d.n, d.z, d.pa, d.pb, z2, c2);
  // Force times depth gives back each moment, so the difference is that of the slice. Forces 10 at
  // 1 and 40 at 2.5 leave 30 acting at (100 - 10) / 30 = 3.
  const float D = std::max(F2 - F1, 0.00001f), zc = (F2 * c2 - F1 * c1) / D;
  return (F2 - F1) * (zc - z0) / r;
}

// Writes the stretched diagram to the caller's arrays, which need room for TYL_FENBU::kMax values.
// Pressures are divided by the stretch so that the area is kept, and that factor is returned.
float CDTQ_JiSuan::FengBu_TuYaLi(int type, int& n, float* z, float* pA, float* pB, float zTop, float zBottom,
                                 CDTQ_Base* m) {
  Diagram d = Active(*this, type, m);
  n = d.n;
  if (n == 0) return 0.00001f;
  const float s = (zBottom - zTop) / std::max(d.z[n - 1] - d.z[0], 0.00001f), k = std::max(s, 0.00001f);
  for (int i = 0; i < n; ++i) z[i] = zTop + s * (d.z[i] - d.z[0]), pA[i] = d.pa[i] / k, pB[i] = d.pb[i] / k;
  return k;
}

// Replaces the diagram down to z by a straight-line one with the same force and returns its
// pressure at z.
float CDTQ_JiSuan::Get_Sigma_TYL(int type, float z, CDTQ_Base* m) {
  bool elastic;
  Diagram d = Active(*this, 0, m, &elastic);
  // Only the merged diagrams come projected already; without them the engine's
  // diagram is projected below, once.
  if (m && m->IsChaoZaiTanXingFa() && (type == 1 || type == 2)) {
    Diagram merged = Active(*this, type, m, &elastic);
    if (elastic) d = merged;
  }
  if (d.n == 0) return 0;
  float F = 0;
  for (int i = 0; i + 1 < d.n; ++i) {
    F += (d.pb[i] + d.pa[i + 1]) / 2 * (d.z[i + 1] - d.z[i]);
    if (d.z[i] - 0.00001f <= z && z < d.z[i + 1]) {
      const float u = d.pb[i] + (d.pa[i + 1] - d.pb[i]) * (z - d.z[i]) / (d.z[i + 1] - d.z[i]);
      // The whole interval was added above, so the part below z is taken off again.
      F -= (u + d.pa[i + 1]) / 2 * (d.z[i + 1] - z);
      break;
    }
  }
  // Solves (p0 + s) / 2 * z = F for s. With F = 60, z = 4 and p0 = 10 the result is 20. At depth 0
  // the top pressure is used instead of dividing by z.
  float s = z > 0.00001f ? 2 * F / z - d.pb[0] : d.pb[0];
  if (!elastic) {
    if (type == 1) s *= std::fabs(std::cos(d.angle));
    if (type == 2) s *= std::fabs(std::sin(d.angle));
  }
  return s;
}

// Sums the water pressure on an outline below the given level, with y counted upwards. The force
// points to the right of the direction of travel, so the order of the points decides its sign: an
// edge running towards +x is pressed downwards.
int CDTQ_JiSuan::Get_PxPyXpYp(int n, float* X, float* Y, float level, float, float& Px, float& Py, float& Xp,
                              float& Yp) {
  Px = Py = 0;
  float mx = 0, my = 0;
  if (n < 2) {
    Xp = Yp = 0;
    return 1;
  }
  const float ymin = *std::min_element(Y, Y + n);
  if (level < ymin) level = ymin;
  const float cut = std::fabs(level) <= 0.00001f ? -0.00001f : level;
  for (int i = 0; i + 1 < n; ++i) {
    float x1 = X[i], y1 = Y[i], x2 = X[i + 1], y2 = Y[i + 1];
    float xi, yi;
    if (!JH_GetInterPoint_LineSection(x1, y1, x2, y2, -1000.0f, cut, 1000.0f, cut, xi, yi, 0.00001f)) {
      // Without a crossing the edge is either dry and skipped, or wet over its full length.
      if (level <= std::min(y1, y2)) continue;
    } else if (Y[i + 1] >= Y[i]) {
      x2 = xi, y2 = yi;
    } else {
      x1 = xi, y1 = yi;
    }
    // The direction comes from the uncut edge, since the wet part may shrink to a point.
    const float angle = std::atan2(Y[i + 1] - Y[i], X[i + 1] - X[i]);
    const float L = std::max(std::hypot(x2 - x1, y2 - y1), 0.00001f);
    const float p1 = (level - y1) * 10, p2 = (level - y2) * 10;
    const float F = (p1 + p2) * L / 2;
    const float Fx = std::cos(angle - kPi / 2) * F, Fy = std::sin(angle - kPi / 2) * F;
    // Distance of the force from the edge's start. Pressures 0 and 20 over 2 m give F = 20 and t =
    // 1.33, two thirds of the edge.
    const float t = (L * (p2 * L) / 2 + L * (L * (p1 - p2) / 2) / 3) / std::max(F, 0.0000001f);
    const float px = x1 + t / L * (x2 - x1), py = y1 + t / L * (y2 - y1);
    Px += Fx, Py += Fy, mx += Fy * px, my += Fx * py;
  }
  // The vertical sum gets its own x and the horizontal sum its own y, so the pair need not be a
  // point on the outline.
  Xp = mx / (Py != 0 ? Py : 0.00001f);
  Yp = my / (Px != 0 ? Px : 0.00001f);
  return 1;
}

int CDTQ_JiSuan::Get_PxPyXpYp_JiChu(int n, float* X, float* Y, int k, float level2, float level1, float factor,
                                    float& Px, float& Py, float& Xp, float& Yp) {
  // The first m points stand in water at level1 and the last k + 1 at level2. With n = 6 and k = 2
  // these are points 0 to 2 and 3 to 5, and the edge from 2 to 3 joins them. At least one point
  // must remain in the first group.
  const int m = n - k - 1;
  float Px1, Py1, Xp1, Yp1, Px2, Py2, Xp2, Yp2;
  Get_PxPyXpYp(m, X, Y, level1, 1, Px1, Py1, Xp1, Yp1);
  Get_PxPyXpYp(k + 1, X + m, Y + m, level2, 1, Px2, Py2, Xp2, Yp2);
  const float x1 = X[m - 1], y1 = Y[m - 1], x2 = X[m], y2 = Y[m];
  const float h1 = std::max(level1, y1), h2 = std::max(level2, y2);
  const float p1 = std::max((h1 - y1) * 10, 0.0f), p2 = std::max((h2 - y2) * 10, 0.0f);
  // Along the joining edge the pressure changes linearly from one water level to the other; f is
  // the triangular part and is negative when the pressure falls.
  const float L = std::hypot(x2 - x1, y2 - y1), f = L * (p2 - p1) / 2, F = std::max(p1 * L + f, 0.00001f);
  const float t = (p1 * L * L / 2 + f * (2 * L / 3)) / F, angle = std::atan2(y2 - y1, x2 - x1);
  const float px = x1 + std::cos(angle) * t, py = y1 + std::sin(angle) * t;
  const float Fx = std::cos(angle - kPi / 2) * F, Fy = std::sin(angle - kPi / 2) * F;
  Px = Px1 + Px2 + Fx, Py = Py1 + Py2 + Fy;
  Yp = std::fabs(Px) >= 0.0000001f ? (Px1 * Yp1 + Px2 * Yp2 + Fx * py) / Px : (y1 + y2) / 2;
  Xp = std::fabs(Py) >= 0.0000001f ? (Py1 * Xp1 + Py2 * Xp2 + Fy * px) / Py : (x1 + x2) / 2;
  // Scaling comes after the points of action, which the factor must not shift.
  Px *= factor, Py *= factor;
  return 1;
}

// Sorts the moments of the four water forces by sign into resisting Mr and overturning Mo, both
// kept as non-negative sums. A horizontal moment of +40 goes to Mo, a vertical one of +40 to Mr.
int CDTQ_JiSuan::Cal_WanJu_ShuiYaLi(float a, float b, float& Mr, float& Mo) const {
  Mr = Mo = 0;
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi, &m_ShuiDing}) {
    const float Mh = (b + (*w)[kYp]) * (*w)[kPx];
    if (Mh > 0) Mo += Mh;
    else Mr -= Mh;
    const float Mv = (a + (*w)[kXp]) * (*w)[kPy];
    if (Mv > 0) Mr += Mv;
    else Mo -= Mv;
  }
  return 1;
}

void CDTQ_JiSuan::Get_WanJu_JianLi_Shui(CDTQ_Base* m, float depth, float& M, float& V) {
  M = V = 0;
  if (!m->IsJinShui()) return;
  // Heads above the section from the one water datum, the wall top.
  const float hb = murus::ShuiWei_Nei(*m) + depth, hf = murus::ShuiWei_Wai(*m) + depth;
  float Vb = 0, Mb = 0, Vf = 0, Mf = 0;
  // A head of 3 m gives a shear of 45 and a moment of 3 x 45 / 3 = 45. A level below the section
  // has a negative head and adds nothing.
  if (hb >= 0) Vb = 10 * hb * hb / 2, Mb = hb * Vb / 3;
  if (hf >= 0) Vf = 10 * hf * hf / 2, Mf = hf * Vf / 3;
  M = Mb - Mf, V = Vb - Vf;
}
