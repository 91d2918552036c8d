// Plastic (yield-line) moments of a slab on four supported edges under a
// uniform load, by tables or by the closed-form solution. beta is the ratio
// of the support moment to the span moment at fixed edges; the edge moments
// come back as positive magnitudes.
#pragma once

#include "calcore/PlateForce.h"

class SX_PLT {
 public:
  void Cal_Plate_Force_Use_Table(float a, float b, int* e, int* p, float q, float beta, Plate_force* result,
                                 float* out4, float* out1);
  void Cal_Plate_Force_Use_Formula(float a, float b, int* e, int* p, float q, float beta, Plate_force* result,
                                   float* out4, float* out1);

 private:
  // s the short span, l the long one; o1, o2 the span moments along s and l,
  // o3 at a long edge, o4 at a short edge.
  void J4(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4);
  void G1_J3_Chang(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4);
  void G1_J3_Duan(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4);
  void G2_J2_Lin(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4);
  void G2_J2_Dui_Duan(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4);
  void G2_J2_Dui_Chang(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4);
  void G3_J1_Chang(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4);
  void G3_J1_Duan(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4);
  void G4(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4);
};
