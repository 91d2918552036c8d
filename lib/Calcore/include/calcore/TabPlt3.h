// Elastic moments of a rectangular plate under a load falling linearly from
// q at the bottom edge (edge 0) to nothing at the top edge (edge 2).
#pragma once

#include "calcore/PlateForce.h"

class TAB_PLT3 {
 public:
  TAB_PLT3& operator=(const TAB_PLT3&) { return *this; }

  // As the uniform-load calculator; q is the intensity at the bottom edge.
  void Cal_Plate_Force_Use_Table(float a, float b, int* e, int* p, float q, float nu, Plate_force* result,
                                 float* out4, float* out1, float h);
  int GetDanXiangBan(float a, float b, int* e, int* p);
  int GetBanType(float a, float b, int* e, int* p, float h);

 private:
  // Four supported edges, the plate in its own orientation (no swapping of
  // a and b): coefficient * q * l^2, l the shorter span, Poisson's ratio 0.
  void J4(float a, float b, float q, float& Mx, float& My);
  void J3_G1_S(float a, float b, float q, float& Mx, float& My, float& B2);
  void J3_G1_X(float a, float b, float q, float& Mx, float& My, float& B0);
  void J2_G2_D_SX(float a, float b, float q, float& Mx, float& My, float& B0, float& B2);
  void J2_G2_D_ZY(float a, float b, float q, float& Mx, float& My, float& B1);
  void J1_G3_S(float a, float b, float q, float& Mx, float& My, float& B1, float& B0);
  void J1_G3_X(float a, float b, float q, float& Mx, float& My, float& B1, float& B2);
  void G4(float a, float b, float q, float& Mx, float& My, float& B3, float& B0, float& B2);
  // A free top edge: coefficient * q * a^2, the tables holding Poisson's ratio.
  void Z1_J3_S(float a, float b, float q, float nu, float& Mx, float& My, float& E2);
  void Z1_J2_G1(float a, float b, float q, float nu, float& Mx, float& My, float& E2, float& B0);
  void Z1_G2_J1(float a, float b, float q, float nu, float& Mx, float& My, float& B1, float& E2, float& D2);
  void Z1_G3_S(float a, float b, float q, float nu, float& Mx, float& My, float& B1, float& B0, float& E2,
               float& D2);
  // Fixed bottom and sides under a load over part of the height.
  void PartLoad3G(float a, float b, int topCode, float q, float nu, float h, float& o1, float& o2, float& o3,
                  float& o4, float& o5, float& o6, float& o7);
};
