// Surface settlements beside a beam from a distributed edge load, for the
// elastic half-space and half-plane, and the calculation object the treatment
// and dewatering programs make for one settlement calculation (it carries the
// layered routines too).
//
// The integrals leave the model factor to the caller: (1 - v0^2)/(pi E0) for
// the half-space, 2/(pi E0) for the half-plane.
#pragma once

#include "settlement/layer_defo.h"

namespace settlement {

// A distributed load: intensity P1 at its first end rising linearly to P2 over
// its length X2, its first end X1 from the beam end (m).
struct EdgeLoad {
  float P1 = 0;
  float P2 = 0;
  float X1 = 0;
  float X2 = 0;
};

class CAL_TXDEFO : public CAL_LAYERDEFO {
 public:
  CAL_TXDEFO() = default;
  ~CAL_TXDEFO() override = default;

  // Integral of q(x)/r(x) along the load; 0 without a load or for one shorter than 0.000001.
  double HalfSpaceSettlement();
  // Integral of q(x) ln(R(x)/r(x)) along the load, R = max(100 r, D); 0 likewise.
  double HalfPlaneSettlement();

  // Romberg integration of f over [A, B] to 0.0001 relative (or |S| < 0.0001)
  // within 20 steps; otherwise "龙贝格积分函数中跌代次数大于20" (level 0) and the
  // last estimate.
  double Romberg(double (*f)(double), double A, double B);
  // The j-th trapezoid refinement; j > 1 builds on the previous call's sum.
  double Trapezoid(double (*f)(double), double A, double B, int j);
  // Neville interpolation through n points (xa, ya) at x: y and its error dy.
  // Two equal abscissae: "Error in polint" (301).
  void polint(const double* xa, const double* ya, int n, double x, double& y, double& dy);

  double offset = 0.000001;  // from the foundation point to the beam end nearest the load, m
  double reference = 0;      // reference distance of the half-plane model, m
  int farSide = 0;           // 1: a load beside the left end of the beam; 0: beside the right end
  const EdgeLoad* load = nullptr;

 private:
  double m_fTrapezoidSum = 0;
};

}  // namespace settlement
