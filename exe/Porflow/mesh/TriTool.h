// The triangulation tool: one polygon of at most 100 corners with its
// division length, kept in a small ".TRI" point file, meshed either by the
// quality mesher or by the program's own method, which splits the polygon
// recursively along good diagonals before triangulating the pieces.
#pragma once

#include <string>
#include <vector>

#include "mesh/TriMesher.h"

class CBase_SGT;

constexpr int kTriToolMaxCorners = 100;

class CTriangleModel {
 public:
  CTriangleModel() { SetDefault(); }
  void SetDefault();
  // The count cut to 100 on reading and writing (the model too). 0 when the
  // file cannot be opened, or holds no count, and the model is kept then.
  int LoadData(const std::string& path);
  int SaveData(const std::string& path);
  void Draw(CBase_SGT& dxf) const;
  // The corner-to-corner edges divided at the division length into the
  // mesher's points and boundary list (and the corners' numbers into `corners`).
  void DivideBoundary(CTriMesher& mesher, std::vector<int>* corners = nullptr) const;

  int m_nCorner = 4;
  float m_fDivision = 0.5f;
  float m_fAreaWeight = 0.5f;
  int m_nAlgorithm = 1;
  int m_nMaxBoundary = 10;
  int m_nDepth = 3;
  float m_fx[kTriToolMaxCorners] = {};
  float m_fy[kTriToolMaxCorners] = {};
};

class CTriToolModel : public CTriMesher {
 public:
  void Clear();
  // Splits and triangulates the boundary list with the corner list; 1.
  int Run(int algorithm);

  int m_nTriangulationTime = 0;
  float m_fDivision = 1.0f;
  float m_fAreaWeight = 0.5f;
  int m_nMaxBoundary = 100;
  int m_nBestSize = 20;
  int m_nMaxDepth = 3;
  std::vector<int> m_corners;

  struct Candidate {
    float balance = 0, angles = 0;
    int i = 0, j = 0;
    int angleRank = 0, balanceRank = 0;  // strategy 3: positions in the two orders
  };
  // Strategy 2: while it fills, in the order found; once full, kept by balance.
  void AddBestListCandidate(float balance, float angles, int i, int j);
  std::vector<Candidate> m_best;
  // Strategy 3: the candidates and their two descending orders.
  void AddRankedCandidate(float balance, float angles, int i, int j);
  // The candidate whose two ranks add up to most (above 0); -1 when none.
  int BestRankedCandidate();
  std::vector<Candidate> m_candidates;
  std::vector<int> m_byAngles, m_byBalance;  // indices into m_candidates

  float PolygonArea(const std::vector<int>& p) const;
  float AngleRange(const std::vector<int>& p) const;

 private:
  void SplitPolygon(const std::vector<int>& P, const std::vector<int>& C, int depth, int algorithm);
  // Strategy 1's weighing of a cut: balance and the parts' angle ranges.
  float SplitMeasure(float balance, float A, float r1, float r2) const;
  // The best strategy-1 cut so far.
  struct SplitChoice {
    float measure = 1e7f;
    int i = -1, j = -1;
  };
  // One cut from P[i] to P[j], rejected or weighed by the algorithm.
  void TrySplit(const std::vector<int>& P, const std::vector<int>& C, int i, int j, float A, int algorithm,
                SplitChoice& best);
  // From P[from], the corners strictly between, to P[to]; and the points
  // from P[from] round to P[to] (cyclically).
  std::vector<int> CornersBetween(const std::vector<int>& P, const std::vector<int>& C, int from, int to) const;
  static std::vector<int> PartBetween(const std::vector<int>& P, int from, int to);
  bool CutCrossesBoundary(const std::vector<int>& P, const std::vector<int>& C, int i, int j) const;
  void TimedTriangulate(const std::vector<int>& P);
};
