// The small mesher container: points, a boundary list of point numbers and
// the triangles, filled either by the quality mesher or by the program's own
// recursive triangulation of a polygon.
#pragma once

#include <array>
#include <vector>

class CTriMesher {
 public:
  void Clear();
  // Meshes the boundary list with a largest triangle area of x²; 1 success,
  // 0 with points and triangles as they were.
  int MeshWithTriangle(float x);
  // Appends the triangles (and in its new-point way, points) of a
  // counter-clockwise polygon of point numbers; 1 success.
  int TriangulatePolygon(const std::vector<int>& polygon);
  int TriangulateBoundary();
  int FindPoint(float x, float y) const;
  int AddPointUnique(float x, float y);
  int AddPointIfNew(float x, float y);
  int AddTriangleIfProper(int a, int b, int c);
  void AddDividedPolygon(int n, const float* x, const float* y, float spacing);
  int AllTrianglesValid() const;
  // Each point from the fixed count on moves to the mean of its neighbours
  // in the triangles around it (at most 100 entries are collected).
  void Smooth();
  // The same from the last point down, to the centroid of the neighbours' polygon.
  void SmoothByCentroid();
  // Quality mesh, smoothing, then each triangle meshed again at a fifth of
  // the element size; 0 when a mesh fails.
  int Refine();

  int m_nElapsed = 0;
  // The triangles Refine gathers before they replace the list.
  std::vector<std::array<int, 3>> m_scratch;
  std::vector<std::array<int, 3>> m_triangles;
  int m_nFixed = 0;
  float m_fElementSize = 1.0f;
  std::vector<std::array<float, 2>> m_points;
  std::vector<int> m_boundary;
  // The new-point way keeps the polygon's size, so only the angles end it:
  // the points one triangulation may add are bounded.
  int m_nMaxNewPoints = 10000;

 private:
  int Triangulate(const std::vector<int>& polygon, int& budget);
  bool IsSegmentFree(const std::vector<int>& poly, float px, float py, float qx, float qy, int i, int j) const;
  // The polygon position of the smallest interior angle (the first on ties).
  int MinAngleVertex(const std::vector<int>& P) const;
  // The scores of cutting the corner at cur off (ear), of a fan to another
  // vertex (its position in fanK) and of a new point inside the corner; 1e7
  // when the way is impossible, smaller is better.
  float EarQuality(const std::vector<int>& P, int prev, int cur, int next) const;
  float FanQuality(const std::vector<int>& P, int prev, int cur, int next, int& fanK) const;
  float NewPointQuality(const std::vector<int>& P, int prev, int cur, int next, std::array<float, 2>& point) const;
  // A point's distance to the polygon's edges other than prev-cur and cur-next.
  float MinEdgeDistance(const std::vector<int>& P, int prev, int cur, float px, float py) const;
  bool IsTriangleProper(float ax, float ay, float bx, float by, float cx, float cy) const;
  // The neighbour entries of point p in the triangles' cyclic order; false
  // when the limit of 100 stopped the collection.
  bool Neighbours(int p, bool limitBefore, std::vector<int>& out) const;
};
