/*
 * Computes stiffness, equivalent nodal loads, internal-force terms and displacements of straight
 * two-node beams: a grillage member, a plane frame member and a spatial member. Displacements
 * inside a member come in two parts: the shape functions carry the end values inward, and the load
 * functions give what a load adds while both ends are held fixed. The spatial load and
 * displacement functions run the frame formulas in x-z and the grillage formulas in x-y, then
 * merge the results. Grillage and frame rotations are minus the slope, but the spatial rotation
 * about z is plus the slope, hence the sign changes at the merge.
 */
#include "meshx/beam_formulation.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"

namespace {

// Positions may lie this far beyond the member ends without a warning (m).
constexpr double kPosSlack = 0.001;
// Loaded lengths below this carry nothing.
constexpr double kMinLoadLength = 1e-10;

// True also for a span that is reversed or has no length. The callers only warn on it; whether
// anything is computed depends on their own length test.
bool BadSpan(double L, double x1, double x2) {
  return x1 < -kPosSlack || x1 > L + kPosSlack || x2 < -kPosSlack || x2 > L + kPosSlack || x2 - x1 < kMinLoadLength;
}
bool BadPoint(double L, double a) { return a < -kPosSlack || a > L + kPosSlack; }

void WarnSpan() { tell_error1(0, "%s", "警告：梁上分布荷载的定位参数错误 !"); }
void WarnPoint() { tell_error1(0, "%s", "警告：梁上集中荷载的定位参数错误 !"); }
void WarnUnity() { tell_error1(0, "%s", "警告：梁上相对单位位移定位参数错误 !"); }

// Linear load q(x) = k·x + c through (x1, q1) and (x2, q2).
struct LinearLoad {
  double k, c;
  // Divides by x2 - x1, so callers must first turn away spans shorter than kMinLoadLength.
  // Example: 2 at x = 1 and 6 at x = 3 give k = 2, c = 0 and at(2) = 4.
  LinearLoad(double q1, double q2, double x1, double x2)
      : k((q2 - q1) / (x2 - x1)), c((q1 * x2 - q2 * x1) / (x2 - x1)) {}
  double at(double x) const { return k * x + c; }
};

// Copies the upper triangle of a row-major n x n matrix onto the lower one, so callers need to set
// only entries with row <= column, and must do so before this call.
void Symmetrise(double* k, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < i; ++j) k[i * n + j] = k[j * n + i];
}

}  // namespace

// Integrates a cubic shape function times a linear load from g to h. The load's slope comes before
// its constant (e, then f), which is the order q.k, q.c in the calls.
double CBeamPuTong::integeration_poli_cross(double a, double b, double c, double d, double e, double f, double g,
                                            double h) {
  // (a + b x + c x² + d x³)(f + e x) = p0 + p1 x + p2 x² + p3 x³ + p4 x⁴
  const double p[5] = {a * f, a * e + b * f, b * e + c * f, c * e + d * f, d * e};
  double s = 0;
  // Each power integrates to p[i] * (h^(i+1) - g^(i+1)) / (i + 1); a constant product of 5 from 0
  // to 2 gives 10.
  for (int i = 0; i < 5; ++i) s += p[i] * (std::pow(h, i + 1) - std::pow(g, i + 1)) / (i + 1);
  return s;
}

// ---- stiffness ------------------------------------------------------------------
void CBeamPuTong::stiff_hbeam_2d(double* k, const double* xs, const double* ys, double It, double Iy, double E,
                                 double G, double Fai, double A) {
  const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
  // Ratio of bending to shear flexibility; 0 gives the beam without shear deformation. With E/G =
  // 2.4, Fai = 1.2, Iy/A = 0.03 and L = 6 it is 34.56 * 0.03 / 36 = 0.0288. A vanishing area would
  // divide by zero, so it counts as shear-rigid.
  const double phi = A > 1e-7 ? 12 * Fai * E * Iy / (G * A * L * L) : 0.0;
  const double c = E * Iy / L / (1 + phi), gt = G * It / L;
  std::fill(k, k + 36, 0.0);
  auto K = [k](int i, int j) -> double& { return k[i * 6 + j]; };
  // Freedoms run deflection, twist, rotation per node. The negative K(0, 2) follows from the
  // rotation being minus the slope.
  K(0, 0) = 12 * c / (L * L), K(0, 2) = -6 * c / L, K(0, 3) = -12 * c / (L * L), K(0, 5) = -6 * c / L;
  K(1, 1) = gt, K(1, 4) = -gt;
  K(2, 2) = (4 + phi) * c, K(2, 3) = 6 * c / L, K(2, 5) = (2 - phi) * c;
  K(3, 3) = 12 * c / (L * L), K(3, 5) = 6 * c / L;
  K(4, 4) = gt;
  K(5, 5) = (4 + phi) * c;
  Symmetrise(k, 6);
  // The twist block gt * [1, -1; -1, 1] is singular by itself. Raising one diagonal by a
  // hundred-thousandth makes its determinant positive whenever gt is not zero, at the price of a
  // slightly unsymmetric response between the ends.
  K(1, 1) += K(1, 1) / 100000;
}

// Freedoms run axial, transverse, rotation per node, the rotation again minus the slope. The area
// enters the axial terms alone; there is no shear deformation here.
void CBeamPuTong::stiff_vbeam_2d(double* k, const double* xs, const double* ys, double A, double I, double E) {
  const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
  const double ea = E * A / L, b = 12 * E * I / (L * L * L), s = 6 * E * I / (L * L), r = E * I / L;
  std::fill(k, k + 36, 0.0);
  auto K = [k](int i, int j) -> double& { return k[i * 6 + j]; };
  K(0, 0) = K(3, 3) = ea, K(0, 3) = -ea;
  K(1, 1) = K(4, 4) = b, K(1, 4) = -b;
  K(1, 2) = K(1, 5) = -s, K(2, 4) = K(4, 5) = s;
  K(2, 2) = K(5, 5) = 4 * r, K(2, 5) = 2 * r;
  Symmetrise(k, 6);
}

void CBeamPuTong::stiff_beam_3d(double* k, double L, double A, double It, double Iy, double Iz, double E, double G,
                                double Fai) {
  double phy = 0, phz = 0;
  // Without an area there is no shear stiffness to deform: the factor alone does not count.
  if (std::fabs(Fai) > 1e-7 && A > 1e-7) {
    // Each bending plane gets its own shear ratio from its own inertia, though both share the one
    // area and factor.
    phy = 12 * Fai * E * Iy / (G * A * L * L);
    phz = 12 * Fai * E * Iz / (G * A * L * L);
  }
  // Unlike c in stiff_hbeam_2d, these are not yet divided by L, so the terms below carry one more
  // power of it.
  const double cy = E * Iy / (1 + phy), cz = E * Iz / (1 + phz), L2 = L * L, L3 = L2 * L;
  std::fill(k, k + 144, 0.0);
  auto K = [k](int i, int j) -> double& { return k[i * 12 + j]; };
  K(0, 0) = K(6, 6) = E * A / L, K(0, 6) = -E * A / L;
  K(3, 3) = K(9, 9) = G * It / L, K(3, 9) = -G * It / L;
  K(1, 1) = K(7, 7) = 12 * cz / L3, K(1, 7) = -12 * cz / L3;
  // Bending in x-y has the opposite coupling signs to bending in x-z (K(2, 4) below), because the
  // rotation about z is plus the slope of v and the rotation about y is minus the slope of w.
  K(1, 5) = K(1, 11) = 6 * cz / L2, K(5, 7) = K(7, 11) = -6 * cz / L2;
  K(5, 5) = K(11, 11) = (4 + phz) * cz / L, K(5, 11) = (2 - phz) * cz / L;
  K(2, 2) = K(8, 8) = 12 * cy / L3, K(2, 8) = -12 * cy / L3;
  K(2, 4) = K(2, 10) = -6 * cy / L2, K(4, 8) = K(8, 10) = 6 * cy / L2;
  K(4, 4) = K(10, 10) = (4 + phy) * cy / L, K(4, 10) = (2 - phy) * cy / L;
  Symmetrise(k, 12);
  // Keeps the twist pair from being exactly singular, as in the grillage stiffness but with a far
  // smaller share, one ten-millionth.
  K(3, 3) += K(3, 3) / 10000000;
}

// ---- equivalent loads -----------------------------------------------------------------
namespace {

// Transverse loads of a linear load into (t1, r1, t2, r2) through the Hermite cubics.
void HermiteLoads(CBeamPuTong& f, double L, const LinearLoad& q, double x1, double x2, double* t) {
  // The rotation cubics are negated because the rotation is minus the slope. A uniform load of 12
  // over a whole member of L = 2 gives 12, -4, 12, 4: half the load at either end and moments of q
  // * L * L / 12.
  t[0] = f.integeration_poli_cross(1, 0, -3 / (L * L), 2 / (L * L * L), q.k, q.c, x1, x2);
  t[1] = f.integeration_poli_cross(0, -1, 2 / L, -1 / (L * L), q.k, q.c, x1, x2);
  t[2] = f.integeration_poli_cross(0, 0, 3 / (L * L), -2 / (L * L * L), q.k, q.c, x1, x2);
  t[3] = f.integeration_poli_cross(0, 0, 1 / L, -1 / (L * L), q.k, q.c, x1, x2);
}

// Transverse point force and moment into (t1, r1, t2, r2).
void HermitePoint(double L, double P, double M, double a, double* t) {
  // The force is weighted by the cubics at a, the moment by minus their slopes there. With L = 4,
  // a = 1, P = 8 and no moment: 6.75, -4.5, 1.25, 1.5; the two end forces add up to P.
  const double b = L - a, L2 = L * L, L3 = L2 * L;
  t[0] = 6 * a * b * M / L3 + (2 * a + L) * P * b * b / L3;
  t[1] = -((3 * a - L) * b * M / L2 + P * a * b * b / L2);
  t[2] = (2 * b + L) * P * a * a / L3 - 6 * a * b * M / L3;
  t[3] = P * a * a * b / L2 - (3 * b - L) * a * M / L2;
}

}  // namespace

// Spreads the transverse load over positions 0, 2, 3 and 5; the twist positions 1 and 4 stay 0
// because the load acts on the axis.
void CBeamPuTong::eload_hbeam_2d_fenbu(double* out, double L, double q1, double q2, double x1, double x2) {
  std::fill(out, out + 6, 0.0);
  if (BadSpan(L, x1, x2)) WarnSpan();
  // The vector is already cleared, so a span without length leaves zeros, and LinearLoad never
  // divides by its length.
  if (x2 - x1 < kMinLoadLength) return;
  double t[4];
  HermiteLoads(*this, L, LinearLoad(q1, q2, x1, x2), x1, x2, t);
  out[0] = t[0], out[2] = t[1], out[3] = t[2], out[5] = t[3];
}

void CBeamPuTong::eload_hbeam_2d_jizhong(double* out, double L, double P, double T, double M, double a) {
  std::fill(out, out + 6, 0.0);
  if (BadPoint(L, a)) WarnPoint();
  double t[4];
  HermitePoint(L, P, M, a, t);
  out[0] = t[0], out[2] = t[1], out[3] = t[2], out[5] = t[3];
  // The twist is linear along the member, so a torque goes to the ends in
  // the lever ratio; the bending cubics would give wrong nodal twists and
  // disagree with the foundation beam as its bed vanishes.
  out[1] = T * (1 - a / L);
  // With L = 4, a = 1 and T = 8 the near end takes 6 and this one 2.
  out[4] = T * a / L;
}

namespace {

// End forces of a unit relative rotation (0) or transverse displacement (1) at a.
void UnityBending(double EI, double L, double a, int kind, double* t) {
  // Each value is minus EI times a derivative of the matching shape cubic at a: the second for a
  // rotation, the third for a displacement. The third derivative of a cubic is constant, so the
  // displacement case does not depend on a.
  const double L2 = L * L, L3 = L2 * L;
  if (kind == 0) {
    t[0] = -6 * EI * (2 * a - L) / L3;
    t[1] = 2 * EI * (3 * a - 2 * L) / L2;
    t[2] = -t[0];
    t[3] = 2 * EI * (3 * a - L) / L2;
  } else {
    t[0] = -12 * EI / L3;
    t[1] = 6 * EI / L2;
    t[2] = -t[0];
    t[3] = t[1];
  }
}

}  // namespace

void CBeamPuTong::eload_hbeam_2d_unityrelativedisp(double* out, double E, double G, double Iy, double It, double L,
                                                   double a, int kind) {
  if (BadPoint(L, a)) WarnUnity();
  // An unknown kind leaves out as the caller passed it, not zeroed, because this test comes before
  // the fill.
  if (kind < 0 || kind > 2) return;
  std::fill(out, out + 6, 0.0);
  if (kind == 2) {
    // A relative twist acts on linear shapes, whose slope is the same everywhere, so its position
    // does not matter.
    out[1] = G * It / L, out[4] = -out[1];
    return;
  }
  double t[4];
  UnityBending(E * Iy, L, a, kind, t);
  out[0] = t[0], out[2] = t[1], out[3] = t[2], out[5] = t[3];
}

void CBeamPuTong::eload_vbeam_2d_fenbu(double* out, double L, double qt1, double qt2, double qa1, double qa2,
                                       double x1, double x2) {
  std::fill(out, out + 6, 0.0);
  if (BadSpan(L, x1, x2)) WarnSpan();
  if (x2 - x1 < kMinLoadLength) return;
  double t[4];
  HermiteLoads(*this, L, LinearLoad(qt1, qt2, x1, x2), x1, x2, t);
  out[1] = t[0], out[2] = t[1], out[4] = t[2], out[5] = t[3];
  const LinearLoad qa(qa1, qa2, x1, x2);
  // Axial load goes to the ends through the linear shapes 1 - x / L and x / L: a uniform 3 over
  // the whole of L = 4 puts 6 on each end.
  out[0] = integeration_poli_cross(1, -1 / L, 0, 0, qa.k, qa.c, x1, x2);
  out[3] = integeration_poli_cross(0, 1 / L, 0, 0, qa.k, qa.c, x1, x2);
}

void CBeamPuTong::eload_vbeam_2d_jizhong(double* out, double L, double N, double P, double M, double a) {
  std::fill(out, out + 6, 0.0);
  if (BadPoint(L, a)) WarnPoint();
  double t[4];
  HermitePoint(L, P, M, a, t);
  out[1] = t[0], out[2] = t[1], out[4] = t[2], out[5] = t[3];
  // Lever ratio again: the nearer end takes the larger share, and the two shares sum to N.
  out[0] = (1 - a / L) * N;
  out[3] = a / L * N;
}

void CBeamPuTong::eload_vbeam_2d_unityrelativedisp(double* out, double E, double A, double I, double L, double a,
                                                   int kind) {
  if (BadPoint(L, a)) WarnUnity();
  // As for the grillage member, an unknown kind returns before out is touched; kind 2 is here a
  // relative axial displacement.
  if (kind < 0 || kind > 2) return;
  std::fill(out, out + 6, 0.0);
  if (kind == 2) {
    out[0] = E * A / L, out[3] = -out[0];
    return;
  }
  double t[4];
  UnityBending(E * I, L, a, kind, t);
  out[1] = t[0], out[2] = t[1], out[4] = t[2], out[5] = t[3];
}

namespace {

// (vb0, hb0, vb1, hb1, vb2, -hb2) per node: the frame acts in x-z, the grillage in x-y.
void Compose3D(const double* vb, const double* hb, double* out) {
  for (int n = 0; n < 2; ++n) {
    out[6 * n + 0] = vb[3 * n + 0];
    out[6 * n + 1] = hb[3 * n + 0];
    out[6 * n + 2] = vb[3 * n + 1];
    out[6 * n + 3] = hb[3 * n + 1];
    out[6 * n + 4] = vb[3 * n + 2];
    // The grillage rotation is minus the slope of v and the spatial one plus the slope, so it
    // changes sign on the way out.
    out[6 * n + 5] = -hb[3 * n + 2];
  }
}

}  // namespace

// In a straight member the two bending planes do not interact, so each is solved by itself:
// entries 0, 2, 4 of F go to the frame and 1, 3, 5 to the grillage.
void CBeamPuTong::eload_beam_3d_jizhong(double* out, double L, const double* F, double a) {
  double vb[6], hb[6];
  eload_vbeam_2d_jizhong(vb, L, F[0], F[2], F[4], a);
  eload_hbeam_2d_jizhong(hb, L, F[1], F[3], F[5], a);
  Compose3D(vb, hb, out);
}

// The loads are held as x, y, z components. There is no spread torque, so the twist entries 3 and
// 9 come out 0.
void CBeamPuTong::eload_beam_3d_fenbu(double* out, double L, const double* q1, const double* q2, double x1,
                                      double x2) {
  double vb[6], hb[6];
  eload_vbeam_2d_fenbu(vb, L, q1[2], q2[2], q1[0], q2[0], x1, x2);
  eload_hbeam_2d_fenbu(hb, L, q1[1], q2[1], x1, x2);
  Compose3D(vb, hb, out);
}

// ---- internal-force terms -----------------------------------------------------------------
namespace {

// Moment and shear terms of a point force P and moment M at a.
void PointTerms(double L, double x, double P, double M, double a, double& mom, double& shear) {
  // The moment is that of a member simply supported at both ends, while the shear term is only the
  // load passed since node 1, without the support reaction. L = 4, P = 8, a = 1: at x = 1 moment
  // -6 and shear 0, at x = 2 moment -4 and shear 8. The section at a itself counts as before the
  // load.
  const double d1 = -(L - a) * P / L - M / L, d2 = M / L - a * P / L;
  mom = x <= a ? d1 * x : (L - x) * d2;
  shear = x <= a ? 0 : P;
}

// Moment term and accumulated load of a linear load on [x1, x2].
void SpanTerms(double L, double x, double q1, double q2, double x1, double x2, double& mom, double& acc) {
  mom = acc = 0;
  if (x2 - x1 < kMinLoadLength) return;
  const LinearLoad q(q1, q2, x1, x2);
  const double W = (x2 - x1) * (q1 + q2) / 2;
  // R2 is the load's moment about node 1 divided by L, hence the reaction at node 2; R1 is the
  // rest of the total W.
  const double R2 = (q.c * (x2 * x2 - x1 * x1) / 2 + q.k * (x2 * x2 * x2 - x1 * x1 * x1) / 3) / L, R1 = W - R2;
  if (x <= x1) {
    mom = -R1 * x;
  } else if (x < x2) {
    // Reaction moment less the moment of the load already passed, the integral of (x - s) * q(s)
    // from x1 to x. A uniform 3 over L = 4 gives -(6 * 2 - 6) = -6 at mid-length.
    mom = -(R1 * x - q.k * (x * (x * x - x1 * x1) / 2 - (x * x * x - x1 * x1 * x1) / 3) -
            q.c * (x * (x - x1) - (x * x - x1 * x1) / 2));
    acc = (x - x1) * (q1 + q.at(x)) / 2;
  } else {
    mom = -R2 * (L - x);
    acc = W;
  }
}

}  // namespace

void CBeamPuTong::mid_neili_hbeam_2d_fenbu(double L, double x, double q1, double q2, double x1, double x2,
                                           double* out) {
  double mom, acc;
  SpanTerms(L, x, q1, q2, x1, x2, mom, acc);
  // The grillage order is shear, torque, moment; the frame functions below use moment, shear,
  // axial force. The spatial functions depend on this difference when they pick entries.
  out[0] = acc, out[1] = 0, out[2] = mom;
}

void CBeamPuTong::mid_neili_hbeam_2d_jizhong(double L, double x, double P, double T, double M, double a,
                                             double* out) {
  double mom, shear;
  PointTerms(L, x, P, M, a, mom, shear);
  out[0] = shear, out[1] = x <= a ? 0 : -T, out[2] = mom;
}

void CBeamPuTong::mid_neili_vbeam_2d_fenbu(double L, double x, double qt1, double qt2, double qa1, double qa2,
                                           double x1, double x2, double* out) {
  double mom, acc, momA, accA;
  SpanTerms(L, x, qt1, qt2, x1, x2, mom, acc);
  SpanTerms(L, x, qa1, qa2, x1, x2, momA, accA);
  // Axial load directed towards node 2 that has been passed lowers the tension, hence the minus
  // sign.
  out[0] = mom, out[1] = acc, out[2] = -accA;
}

void CBeamPuTong::mid_neili_vbeam_2d_jizhong(double L, double x, double N, double P, double M, double a,
                                             double* out) {
  double mom, shear;
  PointTerms(L, x, P, M, a, mom, shear);
  out[0] = mom, out[1] = shear, out[2] = x <= a ? 0 : -N;
}

void CBeamPuTong::mid_neili_beam_3d_jizhong(double L, double x, const double* F, double a, double* out) {
  double vb[3], hb[3];
  mid_neili_vbeam_2d_jizhong(L, x, F[0], F[2], F[4], a, vb);
  mid_neili_hbeam_2d_jizhong(L, x, F[1], F[3], F[5], a, hb);
  // Reorders to axial force, two shears, torque and two moments; the last changes sign with the
  // rotation about z.
  out[0] = vb[2], out[1] = hb[0], out[2] = vb[1], out[3] = hb[1], out[4] = vb[0], out[5] = -hb[2];
}

void CBeamPuTong::mid_neili_beam_3d_fenbu(double L, double x, const double* q1, const double* q2, double x1,
                                          double x2, double* out) {
  double vb[3], hb[3];
  mid_neili_vbeam_2d_fenbu(L, x, q1[2], q2[2], q1[0], q2[0], x1, x2, vb);
  mid_neili_hbeam_2d_fenbu(L, x, q1[1], q2[1], x1, x2, hb);
  out[0] = vb[2], out[1] = hb[0], out[2] = vb[1], out[3] = hb[1], out[4] = vb[0], out[5] = -hb[2];
}

// ---- displacements -----------------------------------------------------------------------------
double CBeamPuTong::disp_hbeam_2d_shape(double L, double x, const double* d) {
  // Same cubics as in HermiteLoads, written in e = x / L, so loads and displacements stay
  // consistent. The twists d[1] and d[4] are not read.
  const double e = x / L;
  const double N1 = 1 - 3 * e * e + 2 * e * e * e, N3 = 3 * e * e - 2 * e * e * e;
  const double F2 = -x * (1 - e) * (1 - e), F5 = x * e * (1 - e);
  return N1 * d[0] + F2 * d[2] + N3 * d[3] + F5 * d[5];
}

void CBeamPuTong::disp_vbeam_2d_shape(double L, double x, const double* d, double& u, double& v) {
  const double e = x / L;
  u = (1 - e) * d[0] + e * d[3];
  // The transverse shape is the grillage one on the frame's positions (1, 2, 4, 5).
  const double h[6] = {d[1], 0, d[2], d[4], 0, d[5]};
  v = disp_hbeam_2d_shape(L, x, h);
}

void CBeamPuTong::disp_beam_3d_shape(double L, double x, const double* d, double& u, double& v, double& w) {
  const double vb[6] = {d[0], d[2], d[4], d[6], d[8], d[10]};
  // Turns the spatial rotations about z into minus the slope, which the grillage shape expects.
  const double hb[6] = {d[1], d[3], -d[5], d[7], d[9], -d[11]};
  disp_vbeam_2d_shape(L, x, vb, u, w);
  v = disp_hbeam_2d_shape(L, x, hb);
}

// Deflection with both ends fixed: value and slope vanish at 0 and L, so it can be added to the
// shape-function part without disturbing the end values. For L = 4, a = 2, P = 8 and EI = 1, x = 2
// gives 2.667, the known P * L^3 / 192.
double CBeamPuTong::GetDefo_JiZhongLi(double P, double M, double a, double L, double E, double I, double x) {
  const double b = L - a, EI = E * I;
  const double m1 = (2 - 3 * b / L) * b * M / L, r1 = -6 * M * a * b / (L * L * L);
  if (x <= a)
    return (r1 * x * x * x + 3 * m1 * x * x) / (6 * EI) +
           b * b * P * x * x * (3 * a / L - (2 * a / L + 1) * x / L) / (6 * EI * L);
  return -((6 * x * L - 3 * x * x - 3 * L * L) * (m1 + M) - (x * x * x + 2 * L * L * L - 3 * L * L * x) * r1) /
             (6 * EI) -
         (L - x) * (L - x) * P * a * a * (a / L - (2 * b / L + 1) * x / L) / (6 * EI * L);
}

double CBeamPuTong::GetDefo_JvBuJunBu(double q, double x1, double c, double L, double E, double I, double x) {
  const double t = x1 + c / 2, d = L - t, EI = E * I;
  // R and Mp are the force and moment at the fixed node 1, with t the centre of the loaded part.
  // Full uniform load (x1 = 0, c = L) reduces them to q * L / 2 and -q * L * L / 12.
  const double R = (c * c * L + 12 * d * d * L - 8 * d * d * d - 2 * d * c * c) * q * c / (4 * L * L * L);
  const double Mp = -(c * c * L + 12 * t * d * d - 3 * d * c * c) * q * c / (12 * L * L);
  const double B = -R * x * x * x - 3 * Mp * x * x;
  if (x <= x1) return B / (6 * EI);
  if (x <= x1 + c) return (std::pow(x - x1, 4) * q / 4 + B) / (6 * EI);
  // Beyond the load, the integral of (x - s)^3 over the loaded part is written about its centre: c
  // * (x - t)^3 plus the correction (x - t) * c^3 / 4.
  return ((x - t) * q * c * c * c / 4 + std::pow(x - t, 3) * q * c + B) / (6 * EI);
}

double CBeamPuTong::GetDefo_JvBuSanJiao(double q, double x1, double c, double L, double E, double I, double x) {
  // The middle branch divides by c, which the uniform case does not.
  if (c < kMinLoadLength) return 0;
  // The load rises from 0 at x1 to q at x1 + c, so its resultant q * c / 2 acts at two thirds of
  // c.
  const double t = x1 + 2 * c / 3, d = L - t, EI = E * I;
  const double R =
      (c * c * L + 18 * d * d * L - 12 * d * d * d - 2 * d * c * c - 4 * c * c * c / 45) * q * c / (12 * L * L * L);
  const double Mp = -(c * c * L + 18 * t * d * d - 3 * d * c * c - 2 * c * c * c / 15) * q * c / (36 * L * L);
  const double B = -R * x * x * x - 3 * Mp * x * x;
  if (x <= x1) return B / (6 * EI);
  if (x <= x1 + c) return (std::pow(x - x1, 5) * q / (20 * c) + B) / (6 * EI);
  return ((2 * c / 45 + (x - t)) * q * c * c * c / 12 + std::pow(x - t, 3) * q * c / 2 + B) / (6 * EI);
}

double CBeamPuTong::disp_hbeam_2d_fenbu(double L, double x, double E, double I, double q1, double q2, double x1,
                                        double x2) {
  // A trapezoid is a uniform q1 plus a triangle q2 - q1, negative for a falling load: 2 to 5
  // becomes a uniform 2 and a triangle up to 3.
  return GetDefo_JvBuJunBu(q1, x1, x2 - x1, L, E, I, x) + GetDefo_JvBuSanJiao(q2 - q1, x1, x2 - x1, L, E, I, x);
}

double CBeamPuTong::disp_hbeam_2d_jizhong(double L, double x, double E, double I, double P, double, double M,
                                          double a) {
  return GetDefo_JiZhongLi(P, M, a, L, E, I, x);
}

void CBeamPuTong::disp_vbeam_2d_fenbu(double L, double x, double E, double I, double A, double qt1, double qt2,
                                      double qa1, double qa2, double x1, double x2, double& u, double& v) {
  v = disp_hbeam_2d_fenbu(L, x, E, I, qt1, qt2, x1, x2);
  u = 0;
  if (x2 - x1 < kMinLoadLength) return;
  const LinearLoad q(qa1, qa2, x1, x2);
  const double EA = E * A, W = (x2 - x1) * (qa1 + qa2) / 2;
  // The axial load is shared between two fixed ends by the same lever rule as simple-beam
  // reactions.
  const double R2 = (q.c * (x2 * x2 - x1 * x1) / 2 + q.k * (x2 * x2 * x2 - x1 * x1 * x1) / 3) / L, R1 = W - R2;
  auto inner = [&](double s) {
    return R1 * s - q.k * (s * (s * s - x1 * x1) / 2 - (s * s * s - x1 * x1 * x1) / 3) -
           q.c * (s * (s - x1) - (s * s - x1 * x1) / 2);
  };
  // The displacement is the integral of the axial force over EA. Past the load the force is the
  // constant -R2, which brings u back to 0 at x = L.
  if (x <= x1) u = x * R1 / EA;
  else if (x < x2) u = inner(x) / EA;
  else u = inner(x2) / EA - R2 * (x - x2) / EA;
}

void CBeamPuTong::disp_vbeam_2d_jizhong(double L, double x, double E, double I, double A, double N, double P,
                                        double M, double a, double& u, double& v) {
  v = GetDefo_JiZhongLi(P, M, a, L, E, I, x);
  const double EA = E * A;
  // Rises linearly to a and falls linearly to 0 at L. With L = 4, a = 1 and N = 8, EA * u is 6 at
  // x = 1 and 2 at x = 3.
  u = x <= a ? x * N * (L - a) / (L * EA) : (a * N * (L - a) / L - (x - a) * N * a / L) / EA;
}

void CBeamPuTong::disp_hbeam_2d_unityrelativedisp(double L, double x, const double*, int kind, double a, double& o1,
                                                  double& o2) {
  o1 = o2 = 0;
  if (BadPoint(L, a)) WarnUnity();
  const double e = x / L, ea = a / L;
  // The section at a belongs to the left side, so a jump shows only just beyond it. Positions off
  // the member keep the zeros set above.
  const bool left = x >= 0 && x <= a, right = x > a && x <= L;
  if (!left && !right) return;
  // Ends stay fixed in all three kinds. Kind 0 is continuous at a with a slope jump of -1, that is
  // +1 in rotation; kind 1 steps up by 1, from -0.5 to 0.5 at mid-length; kind 2 steps down by 1,
  // from 0.25 to -0.75 for a = L / 4.
  if (kind == 0)
    o2 = left ? L * e * e * ((2 - 3 * ea) - (1 - 2 * ea) * e) : L * (1 - e) * (1 - e) * (ea - (1 - 2 * ea) * e);
  else if (kind == 1)
    o2 = left ? -(3 - 2 * e) * e * e : 1 - (3 - 2 * e) * e * e;
  else if (kind == 2)
    o1 = left ? e : -(1 - e);
}

void CBeamPuTong::disp_vbeam_2d_unityrelativedisp(double L, double x, const double* d, int kind, double a,
                                                  double& o1, double& o2) {
  // The same curves serve the frame, with o1 read as axial and o2 as transverse displacement.
  disp_hbeam_2d_unityrelativedisp(L, x, d, kind, a, o1, o2);
}

void CBeamPuTong::disp_beam_3d_jizhong(double L, double x, double E, double, double Iy, double Iz, double A,
                                       const double* F, double a, double& u, double& v, double& w) {
  // Iy bends the member in x-z and gives w, Iz bends it in x-y and gives v. The torque F[3] has no
  // part in any of the three results.
  disp_vbeam_2d_jizhong(L, x, E, Iy, A, F[0], F[2], F[4], a, u, w);
  v = disp_hbeam_2d_jizhong(L, x, E, Iz, F[1], F[3], F[5], a);
}

void CBeamPuTong::disp_beam_3d_fenbu(double L, double x, double E, double, double Iy, double Iz, double A,
                                     const double* q1, const double* q2, double x1, double x2, double& u, double& v,
                                     double& w) {
  // The components are picked as in eload_beam_3d_fenbu, z for the frame's transverse load and x
  // for its axial load, so deflections and nodal loads describe the same loading.
  disp_vbeam_2d_fenbu(L, x, E, Iy, A, q1[2], q2[2], q1[0], q2[0], x1, x2, u, w);
  v = disp_hbeam_2d_fenbu(L, x, E, Iz, q1[1], q2[1], x1, x2);
}
