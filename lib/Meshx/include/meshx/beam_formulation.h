// Closed-form mathematics of straight two-node beams in local axes: the
// grillage beam (w, twist, θ = -dw/dx per node), the plane frame beam
// (u, v, θ = -dv/dx per node) and the space beam composed of the two
// (u, v, w, θx, θy, θz, right-handed). Positions a, x1, x2, x are distances
// from node 1 (m); units are the caller's, used consistently (kN, kPa, m).
// Element vectors run node 1 then node 2; matrices are row-major.
#pragma once

#include "meshx/base_element.h"

class CBeamPuTong : public CBaseElement {
 public:
  // ∫ from g to h of (a + b·x + c·x² + d·x³)·(f + e·x) dx.
  double integeration_poli_cross(double a, double b, double c, double d, double e, double f, double g, double h);

  // ---- stiffness ----------------------------------------------------------
  void stiff_hbeam_2d(double* k, const double* xs, const double* ys, double It, double Iy, double E, double G,
                      double Fai, double A);
  void stiff_vbeam_2d(double* k, const double* xs, const double* ys, double A, double I, double E);
  void stiff_beam_3d(double* k, double L, double A, double It, double Iy, double Iz, double E, double G, double Fai);

  // ---- equivalent nodal loads -----------------------------------------------
  void eload_hbeam_2d_fenbu(double* out, double L, double q1, double q2, double x1, double x2);
  // Point force P (along w), torque T (about the axis, shared linearly by
  // the two ends as its twist field is linear) and moment M (sense of θ) at a.
  void eload_hbeam_2d_jizhong(double* out, double L, double P, double T, double M, double a);
  void eload_hbeam_2d_unityrelativedisp(double* out, double E, double G, double Iy, double It, double L, double a,
                                        int kind);
  void eload_vbeam_2d_fenbu(double* out, double L, double qt1, double qt2, double qa1, double qa2, double x1,
                            double x2);
  void eload_vbeam_2d_jizhong(double* out, double L, double N, double P, double M, double a);
  void eload_vbeam_2d_unityrelativedisp(double* out, double E, double A, double I, double L, double a, int kind);
  void eload_beam_3d_jizhong(double* out, double L, const double* F, double a);
  void eload_beam_3d_fenbu(double* out, double L, const double* q1, const double* q2, double x1, double x2);

  // ---- load terms of the internal forces at x ---------------------------------
  // Grillage (V, T, M); frame (M, V, N); space (N, Vy, Vz, T, My, Mz).
  void mid_neili_hbeam_2d_fenbu(double L, double x, double q1, double q2, double x1, double x2, double* out);
  void mid_neili_hbeam_2d_jizhong(double L, double x, double P, double T, double M, double a, double* out);
  void mid_neili_vbeam_2d_fenbu(double L, double x, double qt1, double qt2, double qa1, double qa2, double x1,
                                double x2, double* out);
  void mid_neili_vbeam_2d_jizhong(double L, double x, double N, double P, double M, double a, double* out);
  void mid_neili_beam_3d_jizhong(double L, double x, const double* F, double a, double* out);
  void mid_neili_beam_3d_fenbu(double L, double x, const double* q1, const double* q2, double x1, double x2,
                               double* out);

  // ---- displacements between the nodes ---------------------------------------------
  double disp_hbeam_2d_shape(double L, double x, const double* d);
  void disp_vbeam_2d_shape(double L, double x, const double* d, double& u, double& v);
  void disp_beam_3d_shape(double L, double x, const double* d, double& u, double& v, double& w);
  double disp_hbeam_2d_fenbu(double L, double x, double E, double I, double q1, double q2, double x1, double x2);
  double disp_hbeam_2d_jizhong(double L, double x, double E, double I, double P, double T, double M, double a);
  void disp_vbeam_2d_fenbu(double L, double x, double E, double I, double A, double qt1, double qt2, double qa1,
                           double qa2, double x1, double x2, double& u, double& v);
  void disp_vbeam_2d_jizhong(double L, double x, double E, double I, double A, double N, double P, double M,
                             double a, double& u, double& v);
  void disp_hbeam_2d_unityrelativedisp(double L, double x, const double* d, int kind, double a, double& o1,
                                       double& o2);
  void disp_vbeam_2d_unityrelativedisp(double L, double x, const double* d, int kind, double a, double& o1,
                                       double& o2);
  void disp_beam_3d_jizhong(double L, double x, double E, double It, double Iy, double Iz, double A, const double* F,
                            double a, double& u, double& v, double& w);
  void disp_beam_3d_fenbu(double L, double x, double E, double It, double Iy, double Iz, double A, const double* q1,
                          const double* q2, double x1, double x2, double& u, double& v, double& w);
  // Deflections of the beam clamped at both ends.
  double GetDefo_JiZhongLi(double P, double M, double a, double L, double E, double I, double x);
  double GetDefo_JvBuJunBu(double q, double x1, double c, double L, double E, double I, double x);
  double GetDefo_JvBuSanJiao(double q, double x1, double c, double L, double E, double I, double x);
};
