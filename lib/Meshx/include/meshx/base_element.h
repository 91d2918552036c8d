// What every element formulation shares: the integration rules on triangles
// (Hammer) and on a line segment (Gauss-Legendre). Formulation objects are
// short-lived values made for one computation; they hold no model data.
#pragma once

class CBaseElement {
 public:
  CBaseElement();
  CBaseElement(const CBaseElement&) = default;
  CBaseElement& operator=(const CBaseElement&) = default;

  // [rule][point][L1, L2, L3, w]; weights of a rule sum to 1 (rule 3: to the
  // single-precision roundings it was tabulated with).
  double m_dHammer[4][7][4];
  // [points - 1][point][abscissa, weight] on [-1, 1], abscissae ascending.
  double m_dGauss[6][7][2];
  int m_nHammerNum = 3;   // points of the triangle rule in use
  int m_nHammerRule = 1;  // the three mid-side points
  int m_nGaussRule = 4;   // the five-point line rule
};
