// The classic distorted patch of plane elements: a 0.24 x 0.12 rectangle with
// four inner nodes, meshed into triangles or quadrilaterals, with mid-side nodes
// for the quadratic elements, and the linear field it must reproduce.
#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// The classic distorted patch: a 0.24 x 0.12 rectangle with four inner nodes.
const double kPX[8] = {0, 0.24, 0.24, 0, 0.04, 0.18, 0.16, 0.08};
const double kPY[8] = {0, 0, 0.12, 0.12, 0.02, 0.03, 0.08, 0.08};
const int kPatchQuads[5][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};

struct Linear {
  double u(double x, double y) const { return 1e-3 * (1 + 2 * x + 0.5 * y); }
  double v(double x, double y) const { return 1e-3 * (-0.5 + 1.5 * x + 3 * y); }
  double ex() const { return 2e-3; }
  double ey() const { return 3e-3; }
  double gxy() const { return 2e-3; }
  double omega() const { return (1.5e-3 - 0.5e-3) / 2; }
};

struct PatchMesh {
  std::vector<double> x, y;
  std::vector<std::vector<int>> elements;
  std::vector<int> boundary;
};

// Adds a mid-side node per edge (shared between neighbours).
int midside(PatchMesh& m, std::map<std::pair<int, int>, int>& edges, int a, int b) {
  auto key = std::minmax(a, b);
  auto it = edges.find(key);
  if (it != edges.end()) return it->second;
  m.x.push_back((m.x[a] + m.x[b]) / 2);
  m.y.push_back((m.y[a] + m.y[b]) / 2);
  const int id = int(m.x.size()) - 1;
  edges[key] = id;
  if (a < 4 && b < 4) m.boundary.push_back(id);
  return id;
}

enum class Kind { Tri3, Tri6, Quad4Rot, Quad8 };

// The patch on the given eight nodes (four outer corners counter-clockwise,
// then the four inner nodes), by default the classic one.
PatchMesh make_patch(Kind kind, const double* px = kPX, const double* py = kPY) {
  PatchMesh m;
  m.x.assign(px, px + 8);
  m.y.assign(py, py + 8);
  m.boundary = {0, 1, 2, 3};
  std::map<std::pair<int, int>, int> edges;
  for (const auto& q : kPatchQuads) {
    if (kind == Kind::Tri3 || kind == Kind::Tri6) {
      for (const auto& t : {std::vector<int>{q[0], q[1], q[2]}, std::vector<int>{q[0], q[2], q[3]}}) {
        std::vector<int> e = t;
        if (kind == Kind::Tri6)
          for (int s = 0; s < 3; ++s) e.push_back(midside(m, edges, t[s], t[(s + 1) % 3]));
        m.elements.push_back(e);
      }
    } else {
      std::vector<int> e(q, q + 4);
      if (kind == Kind::Quad8) {
        for (int s = 0; s < 4; ++s) e.push_back(midside(m, edges, q[s], q[(s + 1) % 4]));
        e.push_back(e[0]);  // the absent centre slot still needs a coordinate
      }
      m.elements.push_back(e);
    }
  }
  return m;
}


}  // namespace
