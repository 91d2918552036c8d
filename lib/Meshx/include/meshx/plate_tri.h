// Thin-plate bending triangle built by the generalized-conforming method
// (nine-parameter deflection in area coordinates tied to the nodal values by
// side conditions), with one condensed internal curvature mode.
//
// Per node: w (m, along +z), thx = dw/dy, thy = -dw/dx (rad). Vectors are 9
// long, node 1 first. Units m, kN, kPa; moments kN*m/m with
// Mx = -D0 (w,xx + nu w,yy), My = -D0 (w,yy + nu w,xx), Mxy = -D0 (1-nu) w,xy.
// Corners counter-clockwise.
#pragma once

#include "meshx/base_element.h"

class CPlateTri3 : public CBaseElement {
 public:
  CPlateTri3();

  double m_dL1 = 0, m_dL2 = 0, m_dL3 = 0;
  double m_db1 = 0, m_db2 = 0, m_db3 = 0;
  double m_dc1 = 0, m_dc2 = 0, m_dc3 = 0;
  double m_dp = 0, m_dq = 0, m_dr = 0;
  double m_dA = 0;
  double m_dCG[9][9] = {};

  void cal_bcfa(const double* x, const double* y);
  void form_D(double D[3][3], double E, double nu, double t) const;
  void form_C_TGC_9(double C[9][9]) const;
  void form_G_TGC_9(double G[9][9]) const;
  // The same conditions for the nodal parameters (w, dw/dx, dw/dy).
  void form_G_TGC_9_OLD(double G[9][9]) const;
  void form_CG_TGC_9();
  void form_F_TGC_9(double F[1][9]) const;
  void form_LF_TGC_9(double LF[3][9]) const;
  void form_N_TGC_9(double N[1][9]) const;
  void form_B_TGC_9(double B[3][9]) const;
  void form_Ba_TGC_9_1(double Ba[3][1]) const;
  void stiff_plate_local_TGC_9_1(double* K, const double* x, const double* y, double t, double E, double nu);
  void stiff_plate_local_TGC_9(double* K, const double* x, const double* y, double t, double E, double nu);
  void eload_plate_Q_TGC_9(double* F, const double* x, const double* y, double q);
  void eload_plate_P_TGC_9(double* F, const double* x, const double* y, double P, double x0, double y0);
  void eload_plate_L_TGC_9(double* F, const double* x, const double* y, const double* q, const double* xs,
                           const double* ys);
  // (Mx, My, Mxy) at corner 1, 2, 3.
  void stress_plate_TGC_9(double* M, const double* x, const double* y, const double* u, double t, double E,
                          double nu);
  void stress_plate_TGC_9_hammer(double* M, const double* x, const double* y, const double* u, double t, double E,
                                 double nu);
  void extern_force_plate_TGC_9(double* f, const double* x, const double* y, const double* u, double t, double E,
                                double nu);

 private:
  void set_point(double L1, double L2, double L3);
  void set_point_xy(const double* x, const double* y, double px, double py);
  void hessian_rows(const double H[3][3], double* out) const;
  void stiffness(double* K, const double* x, const double* y, double t, double E, double nu, bool internalMode);
  void moments_at(double* M, double L1, double L2, double L3, const double D[3][3], const double* u) const;
};
