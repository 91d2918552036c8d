// In-plane (membrane) triangles: the constant-strain triangle in plane strain
// and the six-node isoparametric triangle in plane stress.
//
// Units: lengths m, forces kN, E kPa, thickness m; a point load in kN, a line
// load in kN/m, a surface load in kN/m2 of the element's plane area. Vectors run
// node by node, u (along x) before v (along y); matrices are row-major.
// Load directions alpha are radians counter-clockwise from +x.
// Corners are counter-clockwise; nothing is checked (the callers mesh the
// regions and supply non-degenerate elements).
#pragma once

#include "meshx/base_element.h"

// D (3x3) of plane strain (planeStress == 0) or plane stress; returns 0.
int cal_D_plan(double* D, double E, double nu, int planeStress);
// B (3x6) of the three-node triangle; returns 1.
int cal_B_plan_tri(double* B, const double* x, const double* y);

class CPlanTri3 : public CBaseElement {
 public:
  // Area coordinates of (px, py); negative outside the triangle.
  void cal_N(double* N, const double* x, const double* y, double px, double py) const;
  void stiff_plan_tri(double* K, const double* x, const double* y, double t, double E, double nu) const;
  void eload_plan_tri_mian(double* F, const double* x, const double* y, double q, double alpha) const;
  void eload_plan_tri_dian(double* F, const double* x, const double* y, double P, double px, double py,
                           double alpha) const;
  // Load rising linearly from q1 at (xs[0], ys[0]) to q2 at (xs[1], ys[1]).
  void eload_plan_tri_xian(double* F, const double* x, const double* y, double q1, double q2, const double* xs,
                           const double* ys, double alpha) const;
};

// Nodes: corners 1-3 counter-clockwise, then the mid-side nodes of sides 1-2,
// 2-3 and 3-1.
class CPlanTri6DC : public CBaseElement {
 public:
  double m_dNdXi[6] = {};
  double m_dNdEta[6] = {};
  double m_dArea = 0;
  double m_dDet = 0;
  double m_dG11 = 0, m_dG12 = 0, m_dG21 = 0, m_dG22 = 0;

  // Quadratic functions at (px, py) (straight sides), and the derivative
  // tables at integration point `point` (0..2) of the three mid-side points.
  void cal_N(double* N, const double* x, const double* y, double px, double py, int point);
  void Jacboi(const double* x, const double* y, int point);
  void stiff_plan_tri(double* K, const double* x, const double* y, double t, double E, double nu);
  // Stress recovery DB (3x12): the mean of the three integration points, which
  // for the linear stress field of the element is its value at the centroid.
  void Get_DB(double* DB, const double* x, const double* y, double E, double nu);
  void eload_plan_tri_mian(double* F, const double* x, const double* y, double q, double alpha);
  void eload_plan_tri_dian(double* F, const double* x, const double* y, double P, double px, double py,
                           double alpha);
  void eload_plan_tri_xian(double* F, const double* x, const double* y, double q1, double q2, const double* xs,
                           const double* ys, double alpha);

 private:
  void node_derivatives_xy(int k, double& dx, double& dy) const;
};
