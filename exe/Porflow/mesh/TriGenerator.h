// The quality mesher's wrapper: checks a planar description (points, one
// outline polygon, inner region and hole polygons, free inner segments),
// forms the segments, holes and regions the mesh generator expects and its
// switch string, runs it once and hands out the points and triangles.
#pragma once

#include <array>
#include <string>
#include <vector>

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

class CTriGenerator {
 public:
  CTriGenerator() { Init(); }
  void Init();
  // 1 success; 0 failure, its messages shown under category 200.
  int Generator();
  void getpoint(int i, float& x, float& y) const;
  CTriTri gettriangle(int i) const;
  int GetTriRegion(int i) const;
  int TriangleCount() const { return static_cast<int>(m_out.size()); }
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
  std::string m_strError;

 private:
  int ValidData();
  int GenData();
  int IsValidEdge();
  int IsValidRegion();
  int IsValidSegments() const;
  void RecoverData();

  std::vector<CTriSegment> m_segments;
  struct Seed {
    int a, b;
    double area;
  };
  std::vector<Seed> m_holes, m_regions;
  std::vector<CTriPoint> m_outPoints;
  std::vector<CTriTri> m_out;
  std::vector<int> m_outRegion;
};
