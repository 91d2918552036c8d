// A free beam of length 2l on an elastic half-plane (the theory behind the
// table method's coefficient tables): the contact pressure is expanded in
// Chebyshev polynomials weighted by the edge singularity 1/sqrt(1 - xi^2),
// whose half-plane settlement is a polynomial, and the beam's deflection
// (rigid motion plus bending under load and pressure) is matched to the
// settlement at collocation points, with the two equilibrium conditions.
//
// Dimensionless: xi = x / l from the beam's centre, loads per unit l (a
// force F, a couple C, a uniform load q per unit xi), t the flexibility index
// in (1 / 2t) d4S/dxi4 = q - p, S the half-plane settlement integral
// -integral p ln|xi - s| ds. Results: p (per unit xi), Q = integral of
// (p - q) from the left end (a downward force makes Q drop by F), M = the
// moment of the left part (sagging positive; a couple makes M rise by C).
#pragma once

#include <vector>

class GuoHalfPlaneBeam {
 public:
  // terms: Chebyshev terms of the pressure.
  GuoHalfPlaneBeam(double t, int terms);

  void AddForce(double at, double F) { m_aForce.push_back({at, F}); }
  void AddCouple(double at, double C) { m_aCouple.push_back({at, C}); }
  void AddUniform(double q) { m_dUniform += q; }
  // A force on the half-plane surface outside the beam (|at| > 1).
  void AddEdgeForce(double at, double F) { m_aEdge.push_back({at, F}); }

  // false when the system could not be solved.
  bool Solve();

  // Inside the beam (|xi| < 1). At xi = +-1 the pressure is infinite; Pressure
  // then answers the mean over the end strip of that width.
  double Pressure(double xi, double strip = 0.05) const;
  // Just left of a load at xi (the jump lies right of it).
  double Shear(double xi) const;
  double Moment(double xi) const;

 private:
  struct Point {
    double at, value;
  };
  double LoadShear(double xi) const;
  double LoadMoment(double xi) const;
  double PressureShear(double xi) const;

  double m_dT;
  int m_nTerms;
  double m_dUniform = 0;
  std::vector<Point> m_aForce, m_aCouple, m_aEdge;
  std::vector<double> m_aCoef;  // Chebyshev coefficients of p sqrt(1 - xi^2)
};
