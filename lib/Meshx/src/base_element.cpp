/*
 * Tabulates sampling points and weights for numerical integration over triangles and along lines.
 * The constructor clears both tables, then writes four triangle rules of 1, 3, 4 and 7 points and
 * six Gauss rules of 1 to 6 points, so the places beyond a rule's last point stay zero.
 */
#include "meshx/base_element.h"

#include <cstring>

namespace {

// Gauss-Legendre abscissae and weights on [-1, 1], 15 significant digits.
struct GaussRule {
  int n;
  double x[6], w[6];
};
// Row r holds the rule of r + 1 points; its weights sum to 2, the length of [-1, 1].
constexpr GaussRule kGauss[6] = {
    {1, {0.0}, {2.0}},
    {2, {-0.577350269189626, 0.577350269189626}, {1.0, 1.0}},
    {3, {-0.774596669241483, 0.0, 0.774596669241483}, {0.555555555555556, 0.888888888888889, 0.555555555555556}},
    {4,
     {-0.861136311594053, -0.339981043584856, 0.339981043584856, 0.861136311594053},
     {0.347854845137454, 0.652145154862546, 0.652145154862546, 0.347854845137454}},
    {5,
     {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664},
     {0.236926885056189, 0.478628670499366, 0.568888888888889, 0.478628670499366, 0.236926885056189}},
    {6,
     {-0.932469514203152, -0.661209386466265, -0.238619186083197, 0.238619186083197, 0.661209386466265,
      0.932469514203152},
     {0.171324492379170, 0.360761573048139, 0.467913934572691, 0.467913934572691, 0.360761573048139,
      0.171324492379170}},
};

}  // namespace

CBaseElement::CBaseElement() {
  std::memset(m_dHammer, 0, sizeof m_dHammer);
  std::memset(m_dGauss, 0, sizeof m_dGauss);
  // The area coordinates of a point sum to 1, and so do the weights of a rule (up to rounding): a
  // weighted sum is the mean over the triangle and still needs its area as a factor.
  auto point = [this](int rule, int i, double l1, double l2, double l3, double w) {
    double* p = m_dHammer[rule][i];
    p[0] = l1, p[1] = l2, p[2] = l3, p[3] = w;
  };
  const double third = 1.0 / 3.0;
  point(0, 0, third, third, third, 1.0);
  point(1, 0, 0.5, 0.5, 0.0, third);
  point(1, 1, 0.0, 0.5, 0.5, third);
  point(1, 2, 0.5, 0.0, 0.5, third);
  // Rules 2 and 3 keep the single-precision roundings they were tabulated with.
  const double a = 0.6000000238418579, b = 0.20000000298023224, w2 = 25.0 / 48.0;
  // The centre counts negatively here: -0.5625 + 3 * 25/48 = 1.
  point(2, 0, third, third, third, -0.5625);
  point(2, 1, a, b, b, w2);
  point(2, 2, b, a, b, w2);
  point(2, 3, b, b, a, w2);
  const double c = 0.10128650069236755, d = 0.7974269986152649, wc = 0.12593917548656464;
  const double e = 0.47014206647872925, f = 0.0597158707678318, we = 0.13239414989948273;
  point(3, 0, third, third, third, 0.22499999403953552);
  point(3, 1, c, c, d, wc);
  point(3, 2, c, d, c, wc);
  point(3, 3, d, c, c, wc);
  point(3, 4, e, e, f, we);
  point(3, 5, e, f, e, we);
  point(3, 6, f, e, e, we);
  for (int r = 0; r < 6; ++r)
    for (int i = 0; i < kGauss[r].n; ++i) {
      m_dGauss[r][i][0] = kGauss[r].x[i];
      m_dGauss[r][i][1] = kGauss[r].w[i];
    }
}
