// Small helpers for element classes and model builders: orderings for sorted
// collections of nodes, points and elements, triangle node normalisation,
// the meshing-region record and the insertion of a station into a list.
#pragma once

#include <cstdint>
#include <vector>

#include "mfc/collections.h"

class CFemNode;
class CFemElement;

// Node and point orderings by x then y, tolerance 0.001 m: -1 a before b,
// 0 equal, 1 a after b. Inside the band where x differ by 0.0001 to 0.001
// they order by x, so a sorted collection stays consistent.
int FemCompareNode(const CFemNode* a, const CFemNode* b);
int FemComparePoint(double ax, double ay, double bx, double by);
// Elements: more nodes after; then node numbers place by place; then the number.
int FemCompareElement(const CFemElement* a, const CFemElement* b);

// Smallest of the three first, cyclic order kept.
void SortTriNodes(int& a, int& b, int& c);

// Inserts x into the ascending list unless a station lies within 1e-8; 1 when inserted.
int AddOneStation(CArray<float, float>& stations, float x);

// A region to mesh: boundary-segment numbers, a kind (1 meshed, 0 hole) and
// the largest triangle area (m²).
class CRegion {
 public:
  CRegion() = default;
  CRegion(const CRegion&) = default;
  CRegion& operator=(const CRegion&) = default;
  ~CRegion() { m_aBound.clear(); }
  std::vector<int32_t> m_aBound;
  int32_t m_nKind = 1;
  double m_dArea = 1.0;
};
