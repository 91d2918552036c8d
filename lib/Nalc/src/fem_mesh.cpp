#include <cmath>
#include <list>

#include "nalc/fem.h"

namespace nalc {
namespace {
double Cross(const FePoint& a, const FePoint& b, const FePoint& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Inside(const FePoint& p, const FePoint& a, const FePoint& b, const FePoint& c) {
  return Cross(a, b, p) > 1e-12 && Cross(b, c, p) > 1e-12 && Cross(c, a, p) > 1e-12;
}
}  // namespace

int EarCut(const std::vector<FePoint>& poly, std::vector<int>& tris) {
  tris.clear();
  const int n = static_cast<int>(poly.size());
  if (n < 3) return 0;
  double area = 0;
  for (int i = 0; i < n; ++i) area += poly[i].x * poly[(i + 1) % n].y - poly[(i + 1) % n].x * poly[i].y;
  if (std::fabs(area) < 1e-12) return 0;
  // The work list holds the corners still uncut, counter-clockwise.
  std::list<int> work;
  for (int i = 0; i < n; ++i) work.push_back(area > 0 ? i : n - 1 - i);
  auto next = [&](std::list<int>::iterator it) { return ++it == work.end() ? work.begin() : it; };
  auto prev = [&](std::list<int>::iterator it) { return it == work.begin() ? std::prev(work.end()) : --it; };
  auto it = work.begin();
  int sinceCut = 0;
  while (work.size() > 3) {
    if (sinceCut > static_cast<int>(work.size())) {  // no ear left: self-crossing boundary
      tris.clear();
      return 0;
    }
    const auto ip = prev(it), in = next(it);
    const FePoint &a = poly[*ip], &b = poly[*it], &c = poly[*in];
    bool ear = Cross(a, b, c) > 1e-12;
    for (auto k = work.begin(); ear && k != work.end(); ++k)
      if (k != ip && k != it && k != in && Inside(poly[*k], a, b, c)) ear = false;
    if (ear) {
      tris.insert(tris.end(), {*ip, *it, *in});
      it = work.erase(it);
      if (it == work.end()) it = work.begin();
      sinceCut = 0;
    } else {
      it = in;
      ++sinceCut;
    }
  }
  auto a = work.begin();
  const int i0 = *a++, i1 = *a++, i2 = *a;
  if (Cross(poly[i0], poly[i1], poly[i2]) > 1e-12) tris.insert(tris.end(), {i0, i1, i2});
  return tris.empty() ? 0 : 1;
}

BandMatrix::BandMatrix(int n, int band) : n_(n), band_(band), a_(static_cast<size_t>(n) * (band + 1), 0.0) {}

double& BandMatrix::at(int i, int j) { return a_[static_cast<size_t>(i) * (band_ + 1) + (j - i)]; }

int BandMatrix::Factor() {
  // LDLᵀ in band storage: row i holds D_i and L_ji (j > i) as the upper entries.
  for (int i = 0; i < n_; ++i) {
    double* ri = &a_[static_cast<size_t>(i) * (band_ + 1)];
    const int k0 = std::max(0, i - band_);
    for (int k = k0; k < i; ++k) {
      const double* rk = &a_[static_cast<size_t>(k) * (band_ + 1)];
      const double lik = rk[i - k];  // still U_ki = D_k L_ik at this point
      if (lik == 0) continue;
      const double l = lik / rk[0];
      for (int j = i; j <= std::min(n_ - 1, k + band_); ++j) ri[j - i] -= l * rk[j - k];
    }
    if (!(ri[0] > 1e-12)) return 0;
  }
  // Turn U_ij = D_i L_ji into L_ji.
  for (int i = 0; i < n_; ++i) {
    double* ri = &a_[static_cast<size_t>(i) * (band_ + 1)];
    for (int d = 1; d <= band_ && i + d < n_; ++d) ri[d] /= ri[0];
  }
  return 1;
}

void BandMatrix::Solve(std::vector<double>& b) const {
  for (int i = 0; i < n_; ++i) {
    const double* ri = &a_[static_cast<size_t>(i) * (band_ + 1)];
    for (int d = 1; d <= band_ && i + d < n_; ++d) b[i + d] -= ri[d] * b[i];
  }
  for (int i = 0; i < n_; ++i) b[i] /= a_[static_cast<size_t>(i) * (band_ + 1)];
  for (int i = n_ - 1; i >= 0; --i) {
    const double* ri = &a_[static_cast<size_t>(i) * (band_ + 1)];
    for (int d = 1; d <= band_ && i + d < n_; ++d) b[i] -= ri[d] * b[i + d];
  }
}

}  // namespace nalc
