// The quality mesher's wrapper: checks a planar description (points, one
// outline polygon, inner region and hole polygons, free inner segments),
// forms the segments, holes and regions the mesh generator expects and its
// switch string, runs it once and hands out the points and triangles.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "triangle.h"

struct CTriPoint {
  float x = 0.0f, y = 0.0f;
};
struct CTriSegment {
  int a = 0, b = 0;
};
struct CTriTri {
  int n[3] = {0, 0, 0};
};
struct CTriPolygon {
  std::vector<int> points;  // zero-based point numbers
  int m_nflag = 1;          // 2 outline, 1 region, 0 hole
  double m_fAreaConstraint = 1.0;
};

// A hole marked by its seed edge: the first two point numbers of its polygon.
struct CTriHole {
  int a = 0, b = 0;
};
// A region marked by its seed edge, with its largest triangle area.
struct CTriRegion {
  int a = 0, b = 0;
  double area = 1.0;
};

// The mesh generator's working object: its input, output and Voronoi
// descriptions, a second copy of the output (the one read afterwards), the
// switch string and the seed edges of holes and regions, at most 500 of each.
class CTriangleEngine {
 public:
  static constexpr int kMaxSeeds = 500;
  CTriangleEngine() = default;
  ~CTriangleEngine();
  CTriangleEngine(const CTriangleEngine&) = delete;
  CTriangleEngine& operator=(const CTriangleEngine&) = delete;
  // Places the hole and region seeds, runs the generator with the switch
  // string and keeps its output; 1 success, 0 with the message shown under
  // category 200.
  int Run();
  // Frees the output the last run left.
  void FreeOutput();

  triangulateio m_in{}, m_out{}, m_kept{}, m_vorout{};
  std::string m_strSwitch = "pz";
  int m_HoleSeed[kMaxSeeds][2] = {};
  int m_RegionSeed[kMaxSeeds][2] = {};
  // The arrays the input description points into.
  std::vector<double> m_inPoints, m_inHoles, m_inRegions;
  std::vector<int> m_inSegments;
};

class CTriGenerator {
 public:
  CTriGenerator() { Init(); }
  void Init();
  // 1 success; 0 failure, its messages shown under category 200.
  int Generator();
  void getpoint(int i, float& x, float& y) const;
  CTriTri gettriangle(int i) const;
  int GetTriRegion(int i) const;
  int TriangleCount() const { return m_nNumberOfTriangles; }
  // The switch string of the settings as they stand (a run puts them back to
  // their defaults afterwards).
  std::string ArgumentStr() const;

  int m_nNumberOfPoints = 0;
  std::vector<CTriPoint> m_points;
  int m_nNumberOfInnerSegments = 0;
  std::vector<CTriSegment> m_inner;
  int m_nRegions = 0;
  std::vector<CTriPolygon> m_polygons;
  double m_fAreaConstraint = 0.1;
  double m_fAngleConstraint = 30.0;
  int m_nArea = 1;
  int m_nAngle = 1;
  int m_nDiv = 0;
  float m_fDivLen = 0.0f;
  int m_nDivSegment = 1;
  int m_nSteiner = 0;
  int m_nNumberOfSteiners = 0;
  int m_nNumberOfTriangles = 0;
  std::string m_strError;

 private:
  int ValidData();
  int GenData();
  int IsValidEdge();
  int IsValidRegion();
  // The signed area of a polygon of point indices (shoelace, halved).
  double AreaPolygon(const std::vector<int>& poly) const;
  // Turns a clockwise polygon's point list round in place.
  static void ChangClockwise(std::vector<int>& poly);
  // The outline's edges, or those of all inner polygons, once each in
  // either direction.
  std::vector<CTriSegment> FormEdgeBoundary() const;
  std::vector<CTriSegment> FormRegionBoundary() const;
  int IsValidSegments() const;
  void InitTri();
  void RecoverData();

  int m_nNumberOfSegments = 0;
  std::vector<CTriSegment> m_segments;
  int m_nNumberOfHoles = 0, m_nNumberOfRegionSeeds = 0;
  std::vector<CTriHole> m_holes;
  std::vector<CTriRegion> m_regions;
  CTriangleEngine m_engine;
};
