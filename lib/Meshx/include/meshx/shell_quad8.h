// Eight-node thick shell as a degenerated solid: the mid-surface is the
// serendipity surface through the nodes, each node carries a unit normal
// (from that surface) and a thickness, and the normal fibres stay straight
// (transverse shear included, through-thickness stress neglected).
//
// Node order in (xi, eta): corners (-1,-1), (1,-1), (1,1), (-1,1), then the
// mid-sides of 1-2, 2-3, 3-4, 4-1. Freedoms per node, in global components:
// Ux, Uy, Uz (m) and the rotations thx, thy (rad) about global x and y, which
// turn a fibre as the plate rotations do (for a shell in the x-y plane,
// thx = dw/dy and thy = -dw/dx). A rotation about the normal does not move a
// fibre, so thx and thy reach every fibre motion as long as the normal is not
// horizontal; a shell whose normal lies in the x-y plane is refused.
// Units: m, kN, kPa.
#pragma once

class CShellQua8Thick {
 public:
  // Work values of the last point evaluated.
  double m_dN[8] = {}, m_dNdXi[8] = {}, m_dNdEta[8] = {};
  double m_dJ[3][3] = {};
  double m_dJInv[3][3] = {};
  double m_dDet = 0;

  // Gauss tables: indices 0..2 the three-point rule, 3..4 the two-point rule.
  static const double g[5];
  static const double w[5];

  void Get_N(const double* x, const double* y, const double* z, int i, int j, int k);
  // Unit normals of the mid-surface at the nodes (3 x 8, node by node);
  // false when a normal is missing or lies in the x-y plane.
  bool NodeNormals(const double* x, const double* y, const double* z, double V3[8][3]);
  // Jacobian at (g[i], g[j], zeta = g[l]) with the nodal normals.
  void Jacboi(const double* x, const double* y, const double* z, int i, int j, int l, const double* t,
              const double V3[8][3]);
  // 40 x 40 stiffness; false (K zero) for a shell the rotations cannot describe.
  bool Get_Stiff(double* K, const double* x, const double* y, const double* z, double E, double nu,
                 const double* t);
  // Pressure q (kN/m2) along the mid-surface normal (counter-clockwise nodes
  // seen from its tip), over the mid-surface area: 40 entries.
  void eload_mian(double* F, const double* x, const double* y, const double* z, const double* t, double q);
  // Force P (kN) in the x-y plane at direction angle (degrees from +x), at the
  // mid-surface point whose x-y projection is (px, py). False, F zero, when
  // the point lies outside the element.
  bool eload_dian(double* F, const double* x, const double* y, const double* z, double P, double px, double py,
                  double angle);

 private:
  void functions_at(double xi, double eta);
};
