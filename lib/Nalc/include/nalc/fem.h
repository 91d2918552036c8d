// Pieces of the soil-nail wall's finite-element model that stand alone: the points of
// a mesh, the mesher of one soil polygon and the cutting of a line load into point
// loads for the mesh.
// Units: m, kN, kPa; x into the soil, y upward.
#pragma once

#include <vector>

namespace nalc {

struct FePoint {
  double x = 0, y = 0;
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
