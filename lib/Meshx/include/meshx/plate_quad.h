// Plate-bending quadrilaterals: a four-node thin-plate element whose
// deflection is a cubic-corrected bilinear field built from its side vectors,
// and an eight-node serendipity thick-plate element (independent rotations and
// transverse shear).
//
// Per node: w (m, +z), thx, thy (rad; thx = dw/dy and thy = -dw/dx in the
// thin limit). Corners counter-clockwise at (xi, eta) = (-1,-1), (1,-1), (1,1),
// (-1,1); the eight-node element adds the mid-sides of 1-2, 2-3, 3-4, 4-1.
// Units m, kN, kPa; moments kN*m/m.
#pragma once

#include "meshx/base_element.h"

class CPlateQua4 : public CBaseElement {
 public:
  double m_dNdXi[4] = {}, m_dNdEta[4] = {};
  double m_dR[5][3] = {};  // d2/dxi2, d2/deta2, d2/dxideta, d/dxi, d/deta of (Nw, Nthx, Nthy)
  double m_dT[3][5] = {};  // curvature transformation
  double m_dDet = 0;
  double m_dNw[4] = {}, m_dNthx[4] = {}, m_dNthy[4] = {};
  double m_dXian[6] = {};
  double m_dJ11 = 0, m_dJ12 = 0, m_dJ21 = 0, m_dJ22 = 0;

  // ig, jg select xi = g[ig], eta = g[jg] of the 2-point rule.
  void Get_N(const double* x, const double* y, int ig, int jg, int node);
  void Jacboi(const double* x, const double* y, int ig, int jg, int node);
  void Get_Stiff(double* K, const double* x, const double* y, double E, double nu, double t);
  void eload_mian(double* F, const double* x, const double* y, double q);
  void eload_dian(double* F, const double* x, const double* y, double P, double x0, double y0, double angle);
  // Corner weights of a point force into m_dNw. On a side: shared linearly by
  // its two corners. Inside: the element's own deflection functions (with
  // their rotation entries). Outside: false and nothing.
  bool Get_DianN(const double* x, const double* y, double x0, double y0);
  // Moments (Mx, My, Mxy) as the mean of the four Gauss points: DB (3x12).
  // The twisting moment has the opposite sign of the triangle's.
  void Get_DB(double* DB, const double* x, const double* y, double E, double nu, double t);
  // Line force along +w: qa (kN/m) at the segment's first end rising linearly
  // to qb at the second, times c; the segment must lie on a side (false and a
  // zero vector otherwise).
  bool eload_xian(double* F, const double* x, const double* y, double qa, double qb, const double* xs,
                  const double* ys, double c);

  // Field values at (xi, eta) of corner `node`, without the Jacobian work.
  void functions_at(const double* x, const double* y, double xi, double eta, int node);

 private:
  bool point_weights(const double* x, const double* y, double x0, double y0, double* F);
  void at_point(const double* x, const double* y, double xi, double eta, int node);
};

class CPlateQua8Thick : public CBaseElement {
 public:
  double m_dG11 = 0, m_dG12 = 0, m_dG21 = 0, m_dG22 = 0;
  double m_dNdXi[8] = {}, m_dNdEta[8] = {}, m_dN[8] = {};
  double m_dDet = 0;
  double m_dJ11 = 0, m_dJ12 = 0, m_dJ21 = 0, m_dJ22 = 0;
  double m_dXian[8] = {};
  double m_dD1 = 0, m_dD2 = 0;

  void Get_N(const double* x, const double* y, int ig, int jg, int node);
  void Jacboi(const double* x, const double* y, int ig, int jg, int node);
  void Get_MianN(const double* x, const double* y, int ig, int jg);
  // Stiffness (24x24) of a plate of thickness t: bending rigidity
  // E t^3 / (12 (1 - nu^2)), shear rigidity E t / (2 (1 + nu) k).
  void Get_Stiff(double* K, const double* x, const double* y, double E, double nu, double k, double t);
  void eload_mian(double* F, const double* x, const double* y, double q);
  void eload_dian(double* F, const double* x, const double* y, double P, double x0, double y0, double angle);
  bool Get_DianN(const double* x, const double* y, double x0, double y0);
  // Moments (Mx, My, Mxy) with the triangle's signs, the mean of the four
  // Gauss points: DB (3x24).
  void Get_DB(double* DB, const double* x, const double* y, double E, double nu, double t);
  bool eload_xian(double* F, const double* x, const double* y, double qa, double qb, const double* xs,
                  const double* ys, double c);

 private:
  void functions_at(double xi, double eta);
  void jacobian_at(const double* x, const double* y, double xi, double eta);
};
