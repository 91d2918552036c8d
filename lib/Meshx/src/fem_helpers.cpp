#include "meshx/fem_helpers.h"

#include <cmath>

#include "meshx/fem_object.h"

namespace {
constexpr double kNodeTol = 0.001;  // m
}

int FemComparePoint(double ax, double ay, double bx, double by) {
  if (std::fabs(ax - bx) < kNodeTol && std::fabs(ay - by) < kNodeTol) return 0;
  if (std::fabs(ax - bx) < kNodeTol / 10) return ay > by + kNodeTol ? 1 : -1;
  return ax > bx ? 1 : -1;
}

int FemCompareNode(const CFemNode* a, const CFemNode* b) { return FemComparePoint(a->m_dX, a->m_dY, b->m_dX, b->m_dY); }

int FemCompareElement(const CFemElement* a, const CFemElement* b) {
  const int na = a->GetNodeNumberCount(), nb = b->GetNodeNumberCount();
  if (na != nb) return na > nb ? 1 : -1;
  for (int i = 0; i < na; ++i)
    if (a->GetNodeNumber(i) != b->GetNodeNumber(i)) return a->GetNodeNumber(i) > b->GetNodeNumber(i) ? 1 : -1;
  if (a->m_nNumber != b->m_nNumber) return a->m_nNumber > b->m_nNumber ? 1 : -1;
  return 0;
}

void SortTriNodes(int& a, int& b, int& c) {
  auto rotate_ab = [&] {  // b first: b, c, a
    const int t = a;
    a = b, b = c, c = t;
  };
  auto rotate_ac = [&] {  // c first: c, a, b
    const int t = c;
    c = b, b = a, a = t;
  };
  if (a > b) rotate_ab();
  if (a > c) rotate_ac();
  if (a > b) rotate_ab();
}

int AddOneStation(CArray<float, float>& stations, float x) {
  const int n = stations.GetSize();
  int at = n;
  for (int i = 0; i < n; ++i) {
    if (std::fabs(stations[i] - x) < 1e-8) return 0;
    if (at == n && stations[i] > x) at = i;
  }
  stations.InsertAt(at, x);
  return 1;
}
