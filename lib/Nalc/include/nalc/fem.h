// Displacement of a soil-nail wall by plane-strain finite elements: constant-
// strain soil triangles, nails as bars embedded in them, the facing as beams,
// solved before and after the excavation.
// Units: m, kN, kPa; displacements in m, x into the soil (a movement toward the
// pit is negative), y upward.
#pragma once

#include <string>
#include <vector>

#include "nalc/wall.h"

class DXF;

namespace nalc {

struct FePoint {
  double x = 0, y = 0;
};

// Triangulates a simple polygon (either orientation) by cutting ears, one at a
// time from a work list; 0 for fewer than 3 points or a polygon that has no ear.
int EarCut(const std::vector<FePoint>& polygon, std::vector<int>& triangles);

// Symmetric matrix in skyline storage, factorised in place as LDLᵀ without
// pivoting. Equations count from 1; column c holds the rows from FirstRow(c) down to
// its diagonal, so only the profile an element reaches is stored.
class SkylineMatrix {
 public:
  // `heights[c − 1]`: the entries column c holds, its diagonal included (at least 1).
  explicit SkylineMatrix(const std::vector<int>& heights);
  int size() const { return n_; }
  long storage() const { return static_cast<long>(m_[n_]); }
  int FirstRow(int c) const { return first_[c]; }
  double& at(int r, int c) { return a_[m_[c] - (c - r)]; }  // FirstRow(c) ≤ r ≤ c
  // 0 when a pivot is not above 1e-12 (a floating or unstable model), told with
  // the freedom and its pivot: nothing is solved.
  int Factor();
  // b[k] for equation k + 1, replaced by the solution.
  void Solve(std::vector<double>& b) const;

 private:
  int n_;
  std::vector<int> m_, first_;  // one-based place of each diagonal; first stored row
  std::vector<double> a_, d_;   // one-based: the profile, then the pivots
};

struct FeElement {
  int n[3] = {0, 0, 0};
  double E = 0, nu = 0, gamma = 0;  // MPa, -, kN/m3
  int pit = 0;                      // 1 for the soil the excavation removes
};

struct FeResult {
  int ok = 0;  // 1 solved; 0 refused or failed (message given)
  std::vector<FePoint> nodes;
  std::vector<char> fixX, fixY;      // supports of the nodes
  std::vector<FeElement> elements;   // every triangle of the model, the pit soil included
  std::vector<int> triangles;     // three node indices per soil triangle left after the excavation
  std::vector<double> ux, uy;     // excavation displacements of the nodes (m)
  std::vector<FePoint> faceNodes; // face nodes from the toe to the top
  std::vector<double> faceUx;     // their horizontal displacement (m)
  double topUx = 0;               // at the wall top (m)
  std::vector<FePoint> pileNodes; // a wall over a pile row: the pile's nodes from its top down
  std::vector<double> pileUx;     // their horizontal displacement (m)
  // The same without any reinforcement (nails, anchors, pipes, facing), for the comparison.
  std::vector<double> ux0, uy0, faceUx0;
  double topUx0 = 0;
};

// The two construction stages: before the excavation the whole ground under its
// weight and the surcharges placed before it (the pit soil included, nothing
// reinforced); then the ground left after the excavation, loaded by the forces the
// pit soil held it with and by the surcharges placed after it, solved without and
// with the reinforcement (nails, anchors, pipes and the facing as beams).
struct FeStages {
  int ok = 0;      // 1 both stages solved
  FeResult before; // displacements under the weight, pit soil in place
  FeResult after;  // displacements caused by the excavation and the later surcharges
};
// One point load of a line load cut up for the mesh: where it acts and its two
// components (kN per metre of wall).
struct FePointLoad {
  double x, y, px, py;
};
// A line load of `type` (0 and 1 uniform, 2 falling to zero at the second point, 3
// falling to zero at the first) of intensity q from (x1, y1) to (x2, y2), cut into ten
// parts per mesh size h, acting in the direction alpha (radians); no loads for another type.
std::vector<FePointLoad> CondenseLineLoad(int type, double x1, double y1, double x2, double y2, double q, double h, double alpha);
// Mesh size and model extent from the displacement parameters; `withNails` 0 leaves
// out the reinforcement (the comparison is then the result itself); `optimize` 0
// keeps every mesh as the division made it, without smoothing its interior points.
// The nodes are numbered along the model's longer extent from its far end.
FeStages WallDisplacementStages(const CTDQData& w, int withNails = 1, int optimize = 1);
// The excavation stage alone.
FeResult WallDisplacement(const CTDQData& w, int withNails = 1);
// The mesh (unless `mesh` is 0), the deformed mesh and face and the displacement
// figures; with `compare` also the face without the reinforcement (colour 5 beside the
// reinforced one's 3); 1 written. The movements are drawn `dispScale` times their size
// (1 as they are); 0 draws the largest as a tenth of the wall.
int DrawDisplacement(const FeResult& r, const char* path, int compare = 0, int mesh = 1, double dispScale = 0);

// The regions the model is meshed in: outlines running counterclockwise, each vertex
// marked when it lies on the model's held boundary (its left or right side or its
// bottom), `pit` for the soil the excavation removes. None when the model cannot be
// built (a pile that does not reach below the pit floor).
struct FeRegion {
  std::vector<FePoint> outline;
  std::vector<char> onBoundary;
  bool pit = false;
};
std::vector<FeRegion> WallModelRegions(const CTDQData& w);
// The regions in drawing units (mm): the ground that stays in colour 2 with its edges
// along the held boundary in colour 5, and before the excavation the pit soil in colour 8.
void DrawModelRegions(DXF& d, const CTDQData& w, bool beforeDig);
// The model as text (a header line, the counts, one line per node and per element)
// or as little-endian binary without header; 0 when the file cannot be written.
int SaveFemModel(const FeResult& r, const char* path);
int SaveFemModelBin(const FeResult& r, const char* path);
// Reads a text model back into nodes, supports and elements; 0 for a file that is
// not one or is damaged (nothing is kept then).
int LoadFemModel(const char* path, FeResult& r);

}  // namespace nalc

namespace nalc {

// Meshes one simple counter-clockwise polygon by division at its sharpest corner:
// an ear cut, a join to another corner, or a new interior point, whichever shapes
// the triangles better. The polygons still to divide wait on a work list.
class CNewTri {
 public:
  struct Tri {
    int a, b, c;
  };
  void Reset();
  int Add_BoundPoint(double x, double y);  // 1 appended; 0 when it repeats the last point
  int Form_Mesh();                          // 1 meshed; 0 failed
  int Check_Tris() const;                   // 1 when every triangle has an area of at least 1e-7
  void Smooth_Mesh();                       // moves each interior point to the mean of its neighbours

  std::vector<Tri> m_Tris;
  int m_nBound = 0;
  double m_fSize = 1.0;
  std::vector<FePoint> m_Points;
  std::vector<int> m_Bound;

 private:
  int Form_Divide();
  int Divide_Poly(const std::vector<int>& polygon);
};

// Places the boundary points of a polygon at the mesh size along its edges.
void PlaceBoundary(CNewTri& m, const std::vector<FePoint>& polygon, double size);

}  // namespace nalc
