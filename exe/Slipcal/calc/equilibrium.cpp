// General limit equilibrium of a set of slices: normal forces by marching the
// interslice forces across the mass, the factor from force or moment balance,
// and both at once (interslice shear X = lambda f(x) E).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/SlipcalCalc.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"

namespace slipcal {

int G_bShowSolveMessages = 1;

namespace {
constexpr float kPi = 3.1415927f;

// The base pore force: the water on the whole base as the surface formed it
// (the float the slice's record holds), not rebuilt from the per-width value,
// so that the solve and the book's slice lines read one U. A polyline's pore
// pressure at the base middle is the whole head of the water line, the outside
// water standing on the ground included: adding that water's weight again
// would have a drowned slope float off.
float BaseWater(const Slice& q) { return q.Ul; }

// The slice's loads as its record holds them: the soil's weight with the
// vertical seismic force (the slice carries that only when the item asks for
// it), the top surcharge without the outside water, and that water's weight.
// Each balance adds them in its own order, every sum in single precision.
float WeightSeismic(const Slice& q) { return q.Ws + q.Fv; }
float TopVertical(const Slice& q) { return q.Vy - q.Sy; }

// The interslice function at x: the surface's own where it has one, else the
// half sine over the slices' ends.
float Fx(const CHuaMian::SolveState& v, float x) {
  if (!v.halfSine) return 1.0f;
  if (v.st.fx) return v.st.fx(x);
  const float xa = v.s.front().x1, span = std::max(1e-6f, v.s.back().x2 - xa);
  return std::sin(kPi * (x - xa) / span);
}

// The pore water's head on the face between slices k - 1 and k, the mean of
// the two base middles' (below -1e29 where either base is dry).
float FaceHead(const std::vector<Slice>& s, size_t k) {
  constexpr float gw = 10.0f;
  auto head = [&](const Slice& q) { return q.u > 0 ? 0.5f * (q.y1 + q.y2) + q.u / gw : -1e30f; };
  return 0.5f * (head(s[k - 1]) + head(s[k]));
}

// The push on face k of pore water standing at head h: from the base up as
// far as it reaches, less what would press above the ground.
float FacePush(const std::vector<Slice>& s, size_t k, float h) {
  constexpr float gw = 10.0f;
  const float below = std::max(h - s[k].y1, 0.0f), above = std::max(h - s[k].yt1, 0.0f);
  return 0.5f * gw * (below * below - above * above);
}

// The pore water's push on the face between slices k - 1 and k: its head
// there the mean of the two base middles', pressing from the base up as far
// as it reaches, less what would press above the ground (the water standing
// over it, which the slices' loads hold as a push on their tops). Where
// `overGround` is given it tells whether that water stands over the ground.
// With `groundOnly` only the pressure of the water over the ground, carried
// down the face through the soil's pore water, as total stress takes it.
float FaceWater(const std::vector<Slice>& s, size_t k, bool* overGround = nullptr, bool groundOnly = false) {
  constexpr float gw = 10.0f;
  const float hd = FaceHead(s, k), yb = s[k].y1, yg = s[k].yt1;
  if (overGround) *overGround = hd > -1e29f && hd - yg >= 0.0001f;
  if (groundOnly) return hd > -1e29f ? gw * std::max(hd - yg, 0.0f) * std::max(yg - yb, 0.0f) : 0.0f;
  return hd > -1e29f ? FacePush(s, k, hd) : 0.0f;
}

// The push on face k of the pore water up to the still level outside: where
// the water in the soil stands higher, the part of it that the water outside
// holds there; where lower, all of it.
float FaceWaterTo(const std::vector<Slice>& s, size_t k, float level) {
  const float hd = FaceHead(s, k);
  return hd < -1e29f ? 0.0f : FacePush(s, k, std::min(hd, level));
}

// The still water's push on each face where that water stands over the
// ground there, the slices on both sides hold it on their tops and their
// bases take its pressure: that push is then part of the interslice force, as
// the bases' water is part of their normal forces. By total stress the bases
// take that water's pressure alone and the faces likewise. The still water
// standing level in the soil, at the outside level, pushes on the faces below
// it as it does under the water over the ground: the shear taken on that push
// too, the factor jumped as the level rose past the crest (2.566 above it)
// and below it no factor was found from three quarters of the height up.
// The water over the ground is still on a face where it is in both slices
// by the strips' own test (the water line at the outside level at their
// sides and where the ground begins): a line above that level flows over
// the ground, and its push on the face carries shear as the rest of the
// force. Where the water in the soil flows, its line above or below the
// outside level, the water up to that level is held still by the water
// outside all the same: only what stands above it takes the shear with the
// rest of the force. Taken as flowing, a line 1 cm above the outside level
// dropped the factor from 2.048 to 2.016 and at 9 m none was found. Every
// other face, and the surface's two ends, take none.
void StillWaterOnFaces(CHuaMian::SolveState& v) {
  const std::vector<Slice>& s = v.s;
  v.Ps.assign(s.size() + 1, 0.0f);
  auto holds = [](const Slice& q) { return (q.Pwx != 0.0f || q.Sy != 0.0f) && q.Ul > 0.0f; };
  auto still = [&](const Slice& q) { return v.st.stillWater && v.st.stillWater(q.x1, q.x2); };
  const float level = v.st.stillLevel;
  for (size_t k = 1; k < s.size(); ++k) {
    const bool bothStill = still(s[k - 1]) && still(s[k]);
    if (bothStill && holds(s[k - 1]) && holds(s[k])) {
      bool over = false;
      const float P = FaceWater(s, k, &over, s[k - 1].Ug > 0.0f && s[k].Ug > 0.0f);
      if (over) v.Ps[k] = P;
    }
    if (v.Ps[k] == 0.0f && level > -1e29f && s[k - 1].Ul > 0.0f && s[k].Ul > 0.0f)
      v.Ps[k] = bothStill || std::fabs(FaceHead(s, k) - level) <= 0.001f ? FaceWater(s, k) : FaceWaterTo(s, k, level);
  }
}

// The still water's push on face k (the face left of slice k), where that
// water stands over the ground at the face.
float StillPush(const CHuaMian::SolveState& v, size_t k) { return k < v.Ps.size() ? v.Ps[k] : 0.0f; }

// The interslice shear on face k at x from the interslice force E there. The
// still water's push on the face carries no shear: taken with the rest, the
// shear grew with the depth of the water over a drowned slope alone, and the
// factor fell with it (2.520 at 16 m, 2.486 at 40 m, where the buoyant twin
// stands at 2.564). Without shear (lambda 0) the product keeps the whole
// force's sign: the push taken off left -0 on faces that push, shown as
// "-0.00" in the slice table of a method that carries no shear.
float Shear(const CHuaMian::SolveState& v, size_t k, float x, float E, float lamda) {
  const float P = lamda != 0.0f ? StillPush(v, k) : 0.0f;
  return Fx(v, x) * (P != 0.0f ? E - P : E) * lamda;
}

// The part of the base water that the water outside holds still: all of it
// on a slice in still water by the strips' own test, else the share of the
// head at the base middle up to the still level outside (all of it where the
// head stands lower), as the faces' push up to that level is taken.
float StillBaseWater(const CHuaMian::SolveState& v, const Slice& q, float Ub) {
  constexpr float gw = 10.0f;
  if (Ub <= 0.0f) return 0.0f;
  if (v.st.stillWater && v.st.stillWater(q.x1, q.x2)) return Ub;
  const float level = v.st.stillLevel;
  if (level < -1e29f || q.u <= 0.0f) return 0.0f;
  const float ym = 0.5f * (q.y1 + q.y2), head = ym + q.u / gw;
  return head <= level ? Ub : Ub * std::max(level - ym, 0.0f) / (head - ym);
}

// The still water's push on face k as the moment march takes it: none where
// the water over the ground on both sides reaches the base through the soil's
// pore water (by total stress, and in the construction period), which the
// march takes out whole with its weight and its push on the slices' tops.
float MarchPush(const CHuaMian::SolveState& v, size_t k) {
  if (k > 0 && k < v.s.size() && v.s[k - 1].Ug > 0.0f && v.s[k].Ug > 0.0f) return 0.0f;
  return StillPush(v, k);
}

// The side forces a residual leaves on each slice, held from one evaluation
// to the next; a residual asked outside a solution starts them at 0.
void Sized(CHuaMian::SolveState& v) {
  const size_t n = v.s.size();
  if (v.Pw.size() != n + 1) v.Pw.assign(n + 1, 0.0f);
  if (v.Ps.size() != n + 1) v.Ps.assign(n + 1, 0.0f);
  if (v.N.size() != n || v.T.size() != n) v.N.assign(n, 0.0f), v.T.assign(n, 0.0f);
  if (v.El.size() == n && v.Er.size() == n && v.Xl.size() == n && v.Xr.size() == n) return;
  v.El.assign(n, 0.0f), v.Er.assign(n, 0.0f), v.Xl.assign(n, 0.0f), v.Xr.assign(n, 0.0f);
}
}  // namespace

namespace {
// The lever arms of the base's normal force and shear about the moment centre,
// the record's own (its straight base's), positive in the sense the mass turns
// as it slides (towards -x): the record holds the shear's arm as a distance,
// and it takes the sign of the side of the base the centre stands on, so that
// a base the centre stands beyond turns the mass back.
void BaseArms(const Slice& q, float mx, float my, float sa, float ca, float* rN, float* rT) {
  Slice b = q;
  b.r = 0.0f;
  const CHuaMianDuan d = ToHuaMianDuan(b, mx, my);
  const float xm = 0.5f * (q.x1 + q.x2), ym = 0.5f * (q.y1 + q.y2);
  *rN = d.m_fN_BiLi;
  *rT = (xm - mx) * sa - (ym - my) * ca < 0 ? -d.m_fT_BiLi : d.m_fT_BiLi;
}

// The base's geometry as generalised Janbu reads it: inclination, length,
// friction, pore force, width and the thrust line's heights at a third.
void Geometry(const Slice& q, float* a, float* l, float* t, float* Ub, float* w, float* hl, float* hr) {
  *a = q.RecordAlpha(), *l = q.RecordLength(), *t = std::tan(q.fai);
  *w = std::max(q.Width(), 1e-9f);
  *Ub = BaseWater(q);
  *hl = (q.yt1 - q.y1) / 3.0f, *hr = (q.yt2 - q.y2) / 3.0f;
}

// The base forces of a slice taken at a factor of 1 and no interslice force
// (m the divisor of its normal force there), which both starting factors read.
struct StartSlice {
  float a, l, t, Ub, ca, sa, N0;
};
StartSlice Start(const Slice& q, float m) {
  StartSlice o;
  o.a = q.RecordAlpha(), o.l = q.RecordLength(), o.t = std::tan(q.fai);
  o.ca = std::cos(o.a), o.sa = std::sin(o.a);
  o.Ub = BaseWater(q);
  // The pore force enters with the sign of the balances being started: taken
  // the other way, a drowned slope's estimate of its driving moment turned
  // negative and a slope standing at 2 was called infinitely safe before any
  // iteration.
  o.N0 = (WeightSeismic(q) + TopVertical(q) + q.Sy - (q.c * o.l + q.Jr - o.Ub * o.t) * o.sa) / m;
  return o;
}

// The factor's bounds: its reason and message where it is none.
void Accept(LEResult& r, float K, float lam) {
  r.lambda = lam;
  if (K >= 10000) {
    r.error = 5;
    r.message = "安全系数无穷大，计算终止!";
  } else if (K <= 0.00001) {
    r.error = 6;
    r.F = 0.0f;
    r.message = "安全系数为0，计算终止!";
  } else {
    r.F = K;
    r.converged = 1;
  }
}
}  // namespace

float CHuaMian::EstimateForceK() const {
  const SolveState& v = m_Solve;
  if (v.s.empty()) return 10000.0f;
  float R = 0, D = 0;
  for (const Slice& q : v.s) {
    const StartSlice o = Start(q, GetMAlpha(q.RecordAlpha(), q.fai, 1, 0));
    R += (std::max(o.N0 - o.Ub, 0.0f) * o.t + q.c * o.l + q.Jr) * o.ca;
    // The outside water pushes the mass back up the slope, against the seismic force.
    D += o.N0 * o.sa + q.Q - q.Hs - q.Pwx;
  }
  if (R < 0) R = 0;
  return D < 0.00001 ? 10000.0f : R / D;
}

float CHuaMian::EstimateMomentK() const {
  const SolveState& v = m_Solve;
  if (v.s.empty()) return 10000.0f;
  const float mx = v.mx, my = v.my;
  float R = 0, D = 0;
  for (const Slice& q : v.s) {
    const StartSlice o = Start(q, GetMAlpha(q.RecordAlpha(), q.fai, 1, 0));
    const float xm = 0.5f * (q.x1 + q.x2);
    float rN, rT;
    BaseArms(q, mx, my, o.sa, o.ca, &rN, &rT);
    const float rW = xm - mx, rQ = my - q.yQa, rPx = my - q.yHs, rSx = my - q.yPw;
    R += rT * (q.c * o.l + q.Jr + std::max(o.N0 - o.Ub, 0.0f) * o.t);
    // A surcharge on a vertical face acts down the face, not at the slice's
    // top: Ms, its moment about the face's top, carries it to its own line.
    D += WeightSeismic(q) * rW - o.N0 * rN + q.Q * rQ - q.Hs * rPx - q.Ms + TopVertical(q) * rW - q.Pwx * rSx +
         q.Sy * rW;
  }
  if (R < 0) R = 0;
  return D < 0.00001 ? 10000.0f : R / D;
}

float CHuaMian::GetMAlpha(float alpha, float fai, float F, float t) const {
  if (F < 0.00001) F = 0.00001f;
  float m = std::cos(alpha) + t * std::sin(alpha) + (std::tan(fai) / F) * (std::sin(alpha) - t * std::cos(alpha));
  if (std::fabs(m) < 0.00001) m = 0.00001f;
  return m < m_Solve.st.minMAlpha ? m_Solve.st.minMAlpha : m;
}

// The base normal force from the slice's vertical balance, with the interslice
// shear generalised Janbu stored or the one lambda gives on both faces.
float CHuaMian::GetSliceN(int i, float lamda, float F, float El) const {
  const SolveState& v = m_Solve;
  if (v.s.empty()) return 0;
  if (F < 0.00001) F = 0.00001f;
  i = std::clamp(i, 0, static_cast<int>(v.s.size()) - 1);
  const Slice& q = v.s[i];
  float a, l, t, Ub, w, hl, hr;
  Geometry(q, &a, &l, &t, &Ub, &w, &hl, &hr);
  const float fl = Fx(v, q.x1), fr = Fx(v, q.x2);
  const float tr = lamda * fr;
  const float Pl = StillPush(v, static_cast<size_t>(i)), Pr = StillPush(v, static_cast<size_t>(i) + 1);
  const float dX = v.method == 3 && v.janbuPass == 3 ? v.Xr[i] - v.Xl[i]
                   : Pl != 0.0f || Pr != 0.0f   ? lamda * (fr - fl) * El - lamda * (fr * Pr - fl * Pl)
                                                : lamda * (fr - fl) * El;
  const float N = (WeightSeismic(q) + dX - tr * q.Q + tr * (q.Pwx + q.Hs) + q.Sy + TopVertical(q) +
                   (q.c * l + q.Jr - Ub * t) * (tr * std::cos(a) - std::sin(a)) / F) /
                  GetMAlpha(a, q.fai, F, tr);
  // A base pressed less than its water pushes carries no friction, and no tension either.
  return N < Ub ? Ub : N;
}

// Both residuals are F times what drives less the soil's whole strength, so
// that the strength terms (which go with 1/F) make them nearly linear in F. A
// trial near 0 takes its forces at a floor, but the strength is never scaled
// down with F: scaled, both residuals vanished as F did and a standing slope
// could be solved at a factor of 0.
float CHuaMian::ForceResidual(float lamda, float F) const {
  SolveState& v = m_Solve;
  const std::vector<Slice>& s = v.s;
  const SolveSettings& st = v.st;
  Sized(v);
  // Generalised Janbu takes each slice's interslice shear from the thrust
  // line at a third of its height, by the rule the item names (pass 1 is its
  // simplified pass, without the shear); the other methods march theirs.
  const int method = v.method == 3 ? v.janbuPass : v.method;
  const size_t n = s.size();
  std::vector<float>&El = v.El, &Er = v.Er, &Xl = v.Xl, &Xr = v.Xr;
  const std::vector<float>& Pw = v.Pw;
  const float Fc = F < 0.00001 ? 0.001f : F;
  if (method == 3 && st.janbuRule == 0 && n > 0) {
    // Each slice's change of the normal force and thrust-line slope (with
    // its base's) over its width, and whether it is a tenth of the width the
    // surface is cut at or wider.
    struct Rates {
      float dE = 0, slope = 0;
      bool wide = true;
    };
    std::vector<Rates> rates(n);
    const float tenth = 0.1f * m_fTiaoKuan;
    float Ep = 0;
    for (size_t i = 0; i < n; ++i) {
      const Slice& q = s[i];
      float a, l, t, Ub, w, hl, hr;
      Geometry(q, &a, &l, &t, &Ub, &w, &hl, &hr);
      // The side force grows by what the slice's own two balances leave at
      // this trial factor, the outside water's push included and the divisor
      // bounded as everywhere else: a closed form without either had a drowned
      // slope at 1.13 (buoyant twin 1.95) and a back scarp at a factor of 0.
      const float ca = std::cos(a);
      v.janbuPass = 1;
      const float N0 = GetSliceN(static_cast<int>(i), lamda, Fc, Ep);
      v.janbuPass = method;
      const float S0 = q.c * l + std::max(N0 - Ub, 0.0f) * t;
      const float dE = S0 * ca / Fc - N0 * std::sin(a) + q.Pwx;
      const float El0 = Ep - Pw[i], dE0 = dE - (Pw[i + 1] - Pw[i]);
      const float X = i == 0 ? 0.0f : dE0 * hl / w + El0 * (hr - hl) / w + El0 * std::tan(a);
      Xl[i] = X, El[i] = Ep, Er[i] = Ep + dE, Xr[i] = 0;
      if (i > 0) Xr[i - 1] = X;
      Ep = Er[i];
      rates[i] = {dE0 / w, (hr - hl) / w + std::tan(a), w >= tenth};
    }
    Xr[n - 1] = 0, Er[n - 1] = 0;
    // A slice reads the shear on its left side from its own change of the
    // normal force and its own thrust line. A sliver a few millimetres wide,
    // cut where a break falls just off a slice boundary, reads them at a
    // point: where the base bends it took the whole turn of the shear on its
    // own 2 mm, and the factor moved 0.24 % as the break moved 2 mm. It takes
    // them from the slice after it instead, so that the factor goes over into
    // the one without it as it closes; a sliver ending the surface goes over,
    // as it narrows, to the forces closing with the slice before it.
    for (size_t i = 1; i < n; ++i) {
      if (rates[i].wide) continue;
      const Slice& q = s[i];
      const float hl = (q.yt1 - q.y1) / 3.0f, El0 = El[i] - Pw[i];
      size_t k = i + 1;
      while (k < n && !rates[k].wide) ++k;
      float X = Xl[i];
      if (k < n)
        X = rates[k].dE * hl + El0 * rates[k].slope;
      else if (i + 1 == n)
        X *= std::max(q.Width(), 0.0f) / tenth;
      Xl[i] = X, Xr[i - 1] = X;
    }
  }
  float Ep = 0, Xrun = 0, R = 0, D = 0;
  for (size_t i = 0; i < n; ++i) {
    const Slice& q = s[i];
    float a, l, t, Ub, w, hl, hr;
    Geometry(q, &a, &l, &t, &Ub, &w, &hl, &hr);
    const float ca = std::cos(a), sa = std::sin(a), ta = std::tan(a);
    if (v.method == 3 && st.janbuRule == 2) {
      float hQ = q.yQa - q.y2;
      if (hQ < 0.00001) hQ = 0;
      const float V = q.Ws + TopVertical(q) + q.Fv + q.Sy;
      const float kp = 1.0f / (Fc * ca * GetMAlpha(a, q.fai, 1, 0)), g = kp * t - ta;
      if (method == 1) {
        // The slices keep this rule's side forces negated (the shear of the
        // generalised pass below reads them so), but the march itself runs
        // on the forces as they push: the right face's thrust-line height
        // and the shear at the left face as the slice's moments give it.
        // Marching on the stored values instead made the side force change
        // sign slice by slice and the factor of Fredlund and Krahn's slope
        // (rigorous 2.08) came out anywhere from 0.96 to 2.50.
        //
        // The weight V holds the outside water standing on the slice, so its
        // push on the slice's top enters the side force too, and the still
        // water's push on each face (Pl, Pr) is part of the side force but
        // carries none of the thrust line's shear. The base water the water
        // outside holds still presses the base up by u b, not u l: with the
        // weight's water and the base's whole water taken and neither the push
        // nor the faces' water, a drowned slope's factor fell with the depth
        // of the water alone (2.61 under 10.1 m, 1.41 under 40 m, where its
        // buoyant twin stands at 2.69).
        //
        // Where the water over the ground reaches the base through the soil's
        // pore water (by total stress, and in the construction period), its
        // pressure is carried down the faces and the base unchanged: that does
        // not close with its push on the slice's top, and marched with it the
        // soil's side force took the difference, slice by slice, into the
        // shear (4.87 on 4 m slices and 5.61 on 2 m where Morgenstern-Price
        // stands at 4.35 and 4.34). The march takes that water out whole, its
        // weight with its pressure over the base's width, and its push on the
        // top and on the faces; the pass still counts all of it.
        El[i] = i ? -Ep : 0.0f;
        const float Pl = MarchPush(v, i), Pr = MarchPush(v, i + 1);
        const float Vb = V - q.Ug * ca, Ur = Ub - q.Ug, Px = q.Ug > 0.0f ? 0.0f : q.Pwx;
        const float Uf = Ur - StillBaseWater(v, q, Ur) * (1.0f - ca);
        const float Dd = 1.0f / (1.0f - g * hr / w);
        const float Z = Dd * (kp * ((Vb - Uf) * t + q.c * w) + Ep - q.Q - Vb * ta + Px -
                              g * ((hl / w - ta) * (Ep - Pl) + hr * Pr / w - q.Q * hQ / w + Xrun));
        Er[i] = -Z;
        Xrun = (ta - hl / w) * (Ep - Pl) + hr * (Z - Pr) / w + q.Q * hQ / w;
        Ep = Z;
        Xl[i] = Xr[i] = 0;
      } else {
        // The shear from the start's side forces less the still water's push,
        // as the march took it; without the start the side forces are none.
        const bool started = st.janbuSimplifiedStart;
        const float Pl = started ? MarchPush(v, i) : 0.0f, Pr = started ? MarchPush(v, i + 1) : 0.0f;
        Xl[i] = Xrun;
        // The side forces are held negated, the seismic force is not: its
        // moment about the base's right corner has the sense of the right
        // face's push, as in the march. Taken the other way, raising the
        // force from the base to the centroid lowered the factor where every
        // other method's rises (1.51790 -> 1.47546; Morgenstern-Price +5 %).
        Xr[i] = -((ta - hl / w) * (El[i] + Pl) - q.Q * hQ / w + hr * (Er[i] + Pr) / w);
        Xrun = Xr[i];
      }
      if (i + 1 == n) Er[i] = 0, Xr[i] = 0;
    }
    const float N = GetSliceN(static_cast<int>(i), lamda, Fc, Ep);
    const float S = q.c * l + (N - Ub < 0.00001 ? 0.0f : (N - Ub) * t);
    v.N[i] = N, v.T[i] = S / Fc;
    // Simplified Janbu as the item's own method keeps its side forces whatever
    // the interslice rule: they close each slice's balance, which the other
    // rules' stored forces did not (none at all, or 1e10 kN on a drowned slope).
    if (v.method != 3 || (method == 1 && st.janbuRule == 1)) {
      El[i] = Ep;
      Er[i] = Ep + (S + q.Jr) * ca / Fc - N * sa + q.Hs + q.Pwx - q.Q;
      Xl[i] = Shear(v, i, q.x1, Ep, lamda), Xr[i] = Shear(v, i + 1, q.x2, Er[i], lamda);
      Ep = Er[i];
    }
    R += (S + q.Jr) * ca;
    // Besides its base, the seismic force pushes a slice along the slope
    // (towards -x), the surcharge and the outside water back (towards +x). The
    // slices weigh saturated below the phreatic line and their bases take the
    // whole pore pressure of its head, so the water flowing through the mass
    // already acts through them: its seepage force, that same boundary water
    // less the buoyancy, is left out (added, a slope with the water falling to
    // its toe came out 15 % to 22 % lower by every method).
    D += N * sa + q.Q - q.Hs - q.Pwx;
  }
  return F * D - R;
}

float CHuaMian::MomentResidual(float lamda, float F) const {
  SolveState& v = m_Solve;
  const float mx = v.mx, my = v.my;
  // The side forces divide by the trial itself; at exactly 0 they take the
  // floor the normal forces take, where the division would leave nothing finite.
  const float Fe = F != 0 ? F : 0.00001f;
  Sized(v);
  float Ep = 0, R = 0, D = 0;
  for (size_t i = 0; i < v.s.size(); ++i) {
    const Slice& q = v.s[i];
    float a, l, t, Ub, w, hl, hr;
    Geometry(q, &a, &l, &t, &Ub, &w, &hl, &hr);
    const float ca = std::cos(a), sa = std::sin(a);
    const float N = GetSliceN(static_cast<int>(i), lamda, F, Ep);
    const float S = q.c * l + (N - Ub < 0.00001 ? 0.0f : (N - Ub) * t);
    v.N[i] = N, v.T[i] = S / Fe;
    v.El[i] = Ep;
    v.Er[i] = Ep + (S + q.Jr) * ca / Fe - N * sa + q.Pwx - q.Q + q.Hs;
    v.Xl[i] = Shear(v, i, q.x1, Ep, lamda), v.Xr[i] = Shear(v, i + 1, q.x2, v.Er[i], lamda);
    Ep = v.Er[i];
    // Lever arms about the moment centre, positive in the sense the mass turns
    // as it slides (towards -x): the base forces act at the base middle, the
    // shear's arm signed.
    const float xm = 0.5f * (q.x1 + q.x2);
    float rN, rT;
    BaseArms(q, mx, my, sa, ca, &rN, &rT);
    const float rW = xm - mx, rQ = my - q.yQa, rPx = my - q.yHs, rSx = my - q.yPw;
    R += (S + q.Jr) * rT;
    // A surcharge on a vertical face acts down the face, not at the slice's
    // top: Ms, its moment about the face's top, carries it from the top to its
    // own line, and turns the mass as that load does about the centre (taken
    // the other way, a face load pulling the mass towards the toe raised the
    // factor).
    D += WeightSeismic(q) * rW - N * rN + q.Q * rQ - q.Hs * rPx - q.Ms + TopVertical(q) * rW - q.Pwx * rSx +
         q.Sy * rW;
  }
  return F * D - R;
}

namespace {
// A balance that found no factor at lambda says so (with the switch on) and
// gives its reason to the solution.
int Unsettled(CHuaMian::SolveState& v, int isMoment, float lam, int maxIter) {
  if (G_bShowSolveMessages) {
#define SLIPCAL_UNSETTLED(balance) balance "：λ= %.3f时，迭代%d次未收敛，程序终止此次迭代!"
    char text[160];
    if (isMoment) {
      std::snprintf(text, sizeof text, SLIPCAL_UNSETTLED("力矩方程"), static_cast<double>(lam), maxIter);
      tell_error1(6, SLIPCAL_UNSETTLED("力矩方程"), static_cast<double>(lam), maxIter);
    } else {
      std::snprintf(text, sizeof text, SLIPCAL_UNSETTLED("力方程"), static_cast<double>(lam), maxIter);
      tell_error1(6, SLIPCAL_UNSETTLED("力方程"), static_cast<double>(lam), maxIter);
    }
#undef SLIPCAL_UNSETTLED
    v.r.message = text;
  }
  v.r.error = isMoment ? 2 : 1;
  return 0;
}

// Newton on one balance, with two restarts from beside the start when it wanders.
template <class Residual>
int Newton(Residual R, CHuaMian::SolveState& v, int isMoment, float lam, float F0, float* out) {
  const SolveSettings& st = v.st;
  const float tol = std::clamp(st.tol, 0.00001f, 0.1f);
  const int maxIter = std::clamp(st.maxIter, 1, 1000);
  // The derivative's step is a thousandth of the factor; the first step's is
  // not floored, so a start below 1 keeps its own scale.
  float F = F0, h = F0 / st.derivativeDivisor;
  const float guard = isMoment ? 0.00001f : 0.001f, restart = isMoment ? 0.1f : 0.5f;
  for (int i = 0;;) {
    float d = (R(lam, F + h) - R(lam, F - h)) / (2 * h);
    if (d >= 0 && d < 0.00001) d = guard;
    else if (d < 0 && d > -0.00001) d = -guard;
    const float Fn = F - R(lam, F) / d;
    if (std::fabs(Fn - F) <= tol) {
      *out = Fn < 0.00001 ? 0.0f : Fn;
      return 1;
    }
    F = Fn;
    h = std::max(F / st.derivativeDivisor, 0.001f);
    if (i > 20 && i > maxIter) break;
    if (i == 21) {
      F = F0 - restart;
      i = 22;
    } else if (i == 11) {
      F = F0 + restart;
      ++i;
    } else {
      ++i;
    }
  }
  return Unsettled(v, isMoment, lam, maxIter);
}
}  // namespace

int CHuaMian::SolveForceK(float lam, float F0, float* F) const {
  return Newton([this](float l, float f) { return ForceResidual(l, f); }, m_Solve, 0, lam, F0, F);
}

int CHuaMian::SolveMomentK(float lam, float F0, float* F) const {
  return Newton([this](float l, float f) { return MomentResidual(l, f); }, m_Solve, 1, lam, F0, F);
}

int CHuaMian::StoreSliceForces(float lamda, float K) const {
  SolveState& v = m_Solve;
  m_fK = K, m_fLamda = lamda;
  v.r.slices = v.s;
  float Ep = 0;
  for (size_t i = 0; i < v.s.size(); ++i) {
    const Slice& q = v.s[i];
    Slice& o = v.r.slices[i];
    float a, l, t, Ub, w, hl, hr;
    Geometry(q, &a, &l, &t, &Ub, &w, &hl, &hr);
    // Generalised Janbu's and simplified Janbu's side forces are those their last pass left.
    if (v.method == 3) Ep = v.El[i];
    const float N = GetSliceN(static_cast<int>(i), lamda, K, Ep);
    if (v.method != 1 && v.method != 3) {
      v.El[i] = Ep;
      v.Er[i] = Ep + ((N - Ub) * t + q.c * l + q.Jr) * std::cos(a) / K - N * std::sin(a) + q.Pwx - q.Q + q.Hs;
      v.Xl[i] = Shear(v, i, q.x1, Ep, lamda), v.Xr[i] = Shear(v, i + 1, q.x2, v.Er[i], lamda);
      Ep = v.Er[i];
    }
    // The base shear shown is the soil's alone; the bar shows the part of its pull the factor mobilises.
    o.N = N, o.T = ((N - Ub) * t + q.c * l) / K;
    o.Jr = q.Jr / K;
    o.El = v.El[i], o.Er = v.Er[i];
    o.Xl = v.Xl[i], o.Xr = v.Xr[i];
  }
  return 1;
}

int CHuaMian::Solve(float* K, float* lamda) const {
  SolveState& v = m_Solve;
  LEResult& r = v.r;
  const std::vector<Slice>& s = v.s;
  const SolveSettings& st = v.st;
  r = LEResult();
  m_nErrorCode = 0;
  *K = 0, *lamda = 0;
  auto done = [&](int ok) {
    m_nErrorCode = r.error;
    if (ok && r.converged) {
      *K = r.F, *lamda = r.lambda;
      StoreSliceForces(r.lambda, r.F);
      return 1;
    }
    return 0;
  };
  auto accept = [&](float F, float lam) { return Accept(r, F, lam), done(1); };
  if (s.empty()) {
    // Nothing drives a surface without slices: its starting factors are
    // infinite, which is reason 5.
    r.message = "滑动面上没有土条";
    r.error = 5;
    m_fK = r.F, m_fLamda = 0.0f;
    return done(0);
  }
  const size_t n = s.size();
  v.El.assign(n, 0.0f), v.Er.assign(n, 0.0f), v.Xl.assign(n, 0.0f), v.Xr.assign(n, 0.0f);
  v.N.assign(n, 0.0f), v.T.assign(n, 0.0f);
  StillWaterOnFaces(v);
  const float pairTol = std::clamp(st.pairTol, 0.00001f, 0.1f);
  const int maxIter = std::clamp(st.maxIter, 1, 1000);
  const float Ff0 = EstimateForceK(), Fm0 = EstimateMomentK();
  if (Ff0 >= 10000 || Fm0 >= 10000) return accept(10000, 0);
  if (Ff0 <= 0.00001 || Fm0 <= 0.00001) return accept(0, 0);
  float Ff, Fm;
  auto tried = [&](float lam) {
    r.lambdas.push_back(lam);
    r.forceF.push_back(Ff);
    r.momentF.push_back(Fm);
  };
  if (v.method == 1) return SolveForceK(0, Ff0, &Ff) ? accept(Ff, 0) : done(0);
  if (v.method == 2) return SolveMomentK(0, Fm0, &Fm) ? accept(Fm, 0) : done(0);
  if (v.method == 3) {
    // The water in the pores presses on each slice face from the base up as far
    // as its head reaches, and it carries no shear: the thrust line's shear is
    // the soil's, from the interslice force less that water. Taken from the whole
    // force, a drowned slope solved by a polyline item's own rule came out at
    // 70.7 where its buoyant twin stands at 2.09.
    v.Pw.assign(n + 1, 0.0f);
    v.janbuPass = 3;
    for (size_t k = 1; k < n; ++k) v.Pw[k] = FaceWater(s, k);
    if (st.janbuSimplifiedStart) {
      // Simplified Janbu first; its interslice normal forces give the shear
      // once. Where it finds no factor the thrust line's rule, which takes its
      // shear afresh at each trial, is still the slope's answer: ending here
      // left a slope that solves at 1.62 so without any factor. The failure
      // was told as it happened; the solution's reason is that rule's own.
      // The other rules would build on the side forces of whatever trial the
      // failed pass stopped at: the same slope came out at 0.21 or 0.85 by
      // the last pass's forces as the iteration limit was 25 or 50 (1.30 by
      // Bishop), so they end with the start's reason.
      float F1;
      v.janbuPass = 1;
      const int ok = SolveForceK(0, Ff0, &F1);
      v.janbuPass = 3;
      if (!ok && st.janbuRule != 0) return done(0);
      r.error = 0;
      r.message.clear();
      for (size_t i = 0; i < n; ++i) {
        float a, l, t, Ub, w, hl, hr;
        Geometry(s[i], &a, &l, &t, &Ub, &w, &hl, &hr);
        const float El0 = v.El[i] - v.Pw[i], Er0 = v.Er[i] - v.Pw[i + 1];
        v.Xl[i] = (El0 * (hr - hl) + (Er0 - El0) * hl) / w + El0 * std::tan(a);
        if (i > 0) v.Xr[i - 1] = v.Xl[i];
      }
      v.Xr[n - 1] = 0;
    }
    if (!SolveForceK(0, Ff0, &Ff)) return done(0);
    if (st.janbuRule == 2) {
      // The rule that marches each slice's moments amplifies the side force by
      // 1/(1 - g h/w) a slice, and that divisor passes through 0 wherever g h
      // comes to a slice's width: on narrow slices beside tall thrust lines, or
      // where the base dips into the slope (g 0.81 there on 1 m slices). Past
      // it the march carries forces no mass can: 1e30 kN where the mass weighs
      // 3756 kN, or 6536 kN pulling a 2751 kN mass apart along its length while
      // the force balance settled on 1.10 (the slope stands at 2.22 by the
      // other rules and by Morgenstern-Price, whose side forces push on every
      // face). Side forces beyond the mass's weight are no solution, and the
      // factor they gave is not the slope's. A pull at a face alone is not
      // enough to refuse: beside the crest of a cohesive slope the faces pull
      // by every rigorous method, and the factors there stand within a few per
      // cent of them. Under still water both are the soil's: its weight as
      // the water holds it up, and the side forces less the water's push on
      // the faces. Taken whole, the water's weight grew the bound with its
      // depth, and under 40 m the march past its pole gave 1.05 where the
      // buoyant twin has no factor.
      float weight = 0;
      for (const Slice& q : s)
        weight += std::fabs(q.W - (q.Ug + StillBaseWater(v, q, BaseWater(q) - q.Ug)) * std::cos(q.RecordAlpha()));
      const bool started = st.janbuSimplifiedStart;
      auto wild = [&](float x) { return !std::isfinite(x) || std::fabs(x) > weight; };
      auto push = [&](size_t k) { return started ? MarchPush(v, k) : 0.0f; };
      bool ranAway = !std::isfinite(Ff);
      for (size_t i = 0; i < n && !ranAway; ++i)
        ranAway = wild(v.El[i] + push(i)) || wild(v.Er[i] + push(i + 1)) || wild(v.Xl[i]) || wild(v.Xr[i]);
      if (ranAway) {
        char text[96];
        std::snprintf(text, sizeof text, "注意：迭代%d次仍未达到1/100的精度 !", maxIter);
        // Forces no mass can carry are the force balance's failure to settle,
        // and the given surface's run says so by that balance's reason.
        r.message = text;
        r.error = 1;
        if (G_bShowSolveMessages) tell_error(0, text);
        return done(0);
      }
    }
    return accept(Ff, 0);
  }
  // Both balances are always tried: when both fail, the moment balance's reason is the one kept.
  const int forceSettled = SolveForceK(0, Ff0, &Ff), momentSettled = SolveMomentK(0, Fm0, &Fm);
  if (!forceSettled || !momentSettled) return done(0);
  if (std::fabs(Ff - Fm) <= pairTol) return accept((Ff + Fm) / 2, 0);
  tried(0);
  {
    // Both balances far out first: when they still lie the same way round
    // there, stepping lambda would only end in the same failure much later.
    const int said = G_bShowSolveMessages;
    G_bShowSolveMessages = 0;
    // Both run whatever the other does, so that a solution failing after the
    // probe leaves the slices as its moment trial did.
    float F1 = 0, M1 = 0;
    const int forceFar = SolveForceK(st.probeLambda, Ff, &F1), momentFar = SolveMomentK(st.probeLambda, Fm, &M1);
    const bool both = forceFar && momentFar;
    G_bShowSolveMessages = said;
    r.error = 0;
    r.message.clear();
    if (both && F1 > 0.00001 && M1 > 0.00001 && (F1 >= M1) == (Ff >= Fm)) {
      if (G_bShowSolveMessages) r.error = 3;
      return done(0);
    }
  }
  float lam = 0, pF = Ff, pM = Fm;
  for (int i = 1; i < maxIter; ++i) {
    lam += st.lambdaStep;
    const int forceStep = SolveForceK(lam, pF, &Ff), momentStep = SolveMomentK(lam, pM, &Fm);
    if (!forceStep || !momentStep) return done(0);
    // A balance whose iteration ran down to 0 found no factor at this lambda:
    // crossed with it, the other balance's chord gave 15.27 on a slope that
    // the moment balance alone puts at 2.00.
    if (Ff == 0 || Fm == 0) {
      if (Ff == 0) Unsettled(v, 0, lam, maxIter);
      if (Fm == 0) Unsettled(v, 1, lam, maxIter);
      return done(0);
    }
    tried(lam);
    if (std::fabs(Ff - Fm) <= pairTol) return accept((Ff + Fm) / 2, lam);
    if ((1000 * Ff >= 1000 * Fm) != (1000 * pF >= 1000 * pM)) {
      // The crossing of the two balances' chords between the last two steps
      // kept, taken a thousand times larger so that the tolerance of a meeting
      // is fine against factors and lambdas of order 1.
      const size_t k = r.lambdas.size() - 1;
      float x = 0, y = 0;
      if (JH_GetInterPoint_LineSection_LineSection(
              1000 * r.lambdas[k - 1], 1000 * r.forceF[k - 1], 1000 * r.lambdas[k], 1000 * r.forceF[k],
              1000 * r.lambdas[k - 1], 1000 * r.momentF[k - 1], 1000 * r.lambdas[k], 1000 * r.momentF[k], x, y,
              0.00001f))
        return accept(y / 1000, x / 1000);
    }
    pF = Ff, pM = Fm;
  }
  r.error = 4;
  r.message = "方程组在容许迭代误差内无解，计算失败 !";
  return done(0);
}

}  // namespace slipcal
