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
  // The plate in its own orientation; each output is coefficient * q * l^2.
  void FourEdges(float a, float b, float q, const float* const* columns, int count, float* out);
};
