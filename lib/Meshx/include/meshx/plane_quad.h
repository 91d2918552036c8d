// In-plane quadrilaterals: the four-node quadrilateral with a drilling rotation
// at every corner, and the variable-node (4 to 9 nodes) isoparametric
// quadrilateral in plane stress or axisymmetry.
//
// Corners 1-4 counter-clockwise at (xi, eta) = (-1,-1), (1,-1), (1,1), (-1,1).
// Units: m, kN, kPa. Point-load angles are degrees counter-clockwise from +x.
// Edge loads: qa and qb are the intensities (kN/m) of the element's edge-load
// convention: on a rectangle qa acts along +y on sides 1-2 and 3-4 and along +x
// on sides 2-3 and 4-1; qb along -x on sides 1-2 and 3-4 and along +y on sides
// 2-3 and 4-1.
#pragma once

#include "meshx/base_element.h"

// Which side of a quadrilateral (0 for 1-2 .. 3 for 4-1) holds a point or a
// segment, and where along it. The side parameter c runs from -1 to 1 in the
// direction of the natural coordinate along that side.
struct QuadSideHit {
  int side = -1;  // -1: on no side
  double c0 = 0, c1 = 0;
};
QuadSideHit quad_side_of_point(const double* x, const double* y, double px, double py);
QuadSideHit quad_side_of_segment(const double* x, const double* y, const double* xs, const double* ys);
// Natural coordinates of (px, py) in the bilinear map of the four corners;
// false when the point lies outside the element or the map does not converge.
bool quad_inverse_map(const double* x, const double* y, double px, double py, double& xi, double& eta);

class CPlanQua4Rot {
 public:
  double m_dG11 = 0, m_dG12 = 0, m_dG21 = 0, m_dG22 = 0;
  double m_dNdXi[4] = {}, m_dNdEta[4] = {};
  double m_dNxdXi[4] = {}, m_dNxdEta[4] = {}, m_dNydXi[4] = {}, m_dNydEta[4] = {};
  double m_dDet = 0;
  double m_dDianN[4] = {};
  double m_dMianN[4] = {};
  double m_dJ11 = 0, m_dJ12 = 0, m_dJ21 = 0, m_dJ22 = 0;
  double m_dT1 = 0, m_dT2 = 0;

  void Get_N(const double* x, const double* y, int ixi, int ieta);
  void Jacboi(const double* x, const double* y, int ixi, int ieta);
  // Stiffness (12x12) per unit thickness, with the drilling stabilisation
  // that ties each corner rotation to the rotation of the continuum.
  void Get_Stiff(double* K, const double* x, const double* y, double E, double nu);
  // The same for thickness t (the element classes use this one).
  void Get_Stiff(double* K, const double* x, const double* y, double E, double nu, double t);
  // Stresses DB (3x12): the area mean over the element.
  void Get_DB(double* DB, const double* x, const double* y, double E, double nu);
  // Point on a side: shared linearly between its two corners. Inside: the
  // bilinear values at its natural coordinates. Outside: all 0, result false.
  bool Get_DianN(const double* x, const double* y, double px, double py);
  void eload_PlanQua4Rot_dian(double* F, const double* x, const double* y, double P, double px, double py,
                              double angle);
  // Edge load on the part of a side covered by the segment (px, py); false and
  // a zero vector when the segment lies on no side.
  bool eload_PlanQua4Rot_mian(double* F, const double* x, const double* y, double qa, double qb, const double* px,
                              const double* py, double t);

 private:
  void Get_N_at(const double* x, const double* y, double xi, double eta);
  void Jacboi_at(const double* x, const double* y, double xi, double eta);
  void node_block(int i, double* B) const;
};

class CPlanQua8DC : public CBaseElement {
 public:
  double m_dN[9] = {};
  double m_dNdXi[9] = {}, m_dNdEta[9] = {};
  double m_dG11 = 0, m_dG12 = 0, m_dG21 = 0, m_dG22 = 0;
  double m_dDet = 0;
  double m_dX0 = 0, m_dY0 = 0;
  double m_dT1 = 0, m_dT2 = 0;
  double m_dJ11 = 0, m_dJ12 = 0, m_dJ21 = 0, m_dJ22 = 0;

  // flags: presence of nodes 5, 6, 7, 8 (mid-sides of 1-2, 2-3, 3-4, 4-1) and
  // 9 (centre). kind 2 is axisymmetric (x the radius), others plane stress.
  void Get_N(const double* x, const double* y, int ixi, int ieta, const int* flags, double s);
  void Jacboi(const double* x, const double* y, int ixi, int ieta, const int* flags);
  void Get_D(double* D, double E, double nu, int kind) const;
  void Get_Stiff(double* K, const double* x, const double* y, double E, double nu, double t, int kind,
                 const int* flags);
  // Stresses DB (4x18: sx, sy, txy, s_theta): the mean of the four points.
  void Get_DB(double* DB, const double* x, const double* y, double E, double nu, int kind, const int* flags);
  bool Get_DianN(const double* x, const double* y, double px, double py, const int* flags);
  void eload_bianmem_dian(double* F, const double* x, const double* y, double P, double px, double py,
                          double angle, int kind, const int* flags);
  bool eload_bianmem_mian(double* F, const double* x, const double* y, double qa, double qb, const double* px,
                          const double* py, double t, int kind, const int* flags);

 private:
  void functions_at(const double* x, const double* y, double xi, double eta, const int* flags);
  void jacobian_at(const double* x, const double* y, double xi, double eta, const int* flags);
};
