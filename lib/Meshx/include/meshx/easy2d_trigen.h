// The triangle generator of the easy 2D meshing: one planar region (outer
// contour, holes, attribute regions with their own area limits, inner
// segments) validated and turned into a quality triangle mesh.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct CTriPoint {
  double x = 0, y = 0;
};
struct CTriSegment {
  int a = 0, b = 0;
};
struct CTriTri {
  int a = 0, b = 0, c = 0;
};

class CTriGenerator {
 public:
  // Region 0 is the outer contour (flag 2); others are holes (0) or
  // attribute regions (1).
  struct CRegion {
    std::vector<int> m_cPointIndex;
    int m_nflag = 1;
    double m_fAreaConstraint = 1.0;
  };

  CTriGenerator();
  virtual ~CTriGenerator();
  CTriGenerator(const CTriGenerator&) = delete;
  CTriGenerator& operator=(const CTriGenerator&) = delete;

  int Init();
  int Generator();
  virtual CTriPoint getpoint(int i) const;
  virtual CTriTri gettriangle(int i) const;
  int GetTriRegion(int i) const;
  // The switch text of the last run (kept for reports and tests).
  const std::string& GetArgument() const { return m_strArgument; }

  int m_nNumberOfPoints = 0;
  std::vector<CTriPoint> m_cPoint;
  int m_nNumberOfInnerSegments = 0;
  std::vector<CTriSegment> m_cInnerSegment;
  int m_nRegions = 0;
  std::vector<CRegion> m_cRegion;
  int m_nArea = 1;
  double m_fAreaConstraint = 0.1;
  int m_nAngle = 1;
  double m_fAngleConstraint = 30.0;
  int m_nDiv = 0;
  double m_fDivLen = 0;
  int m_nDivSegment = 1;
  int m_nSteiner = 0;
  int m_nNumberOfSteiners = 0;
  int m_nNumberOfTriangles = 0;
  std::string m_strError;

 protected:
  int ValidData();
  int GenData();
  int IsValidEdge();
  int IsValidRegion();
  std::string ArgumentStr() const;
  void RecoverData();
  static double AreaPolygon(const std::vector<CTriPoint>& pts, const std::vector<int>& idx);

  struct Seed {
    int a, b;
    int attribute;  // 0 hole
    double area;
  };
  std::vector<CTriSegment> m_cSegment;
  std::vector<Seed> m_cSeed;
  std::string m_strArgument;
  std::vector<CTriPoint> m_cOutPoint;
  std::vector<CTriTri> m_cOutTri;
  std::vector<int> m_cOutAttr;
};

class CTriGeneratorRect : public CTriGenerator {
 public:
  CTriGeneratorRect() = default;
  int GeneratorEx(int bRect);
  CTriPoint getpoint(int i) const override;
  CTriTri gettriangle(int i) const override;
  int GenRectGrid();

  int m_bRectGrid = 0;
  std::vector<CTriTri> m_cRectTri;
};
