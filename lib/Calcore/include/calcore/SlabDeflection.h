// Two-way slab deflection by the coefficients of rectangular plates: support
// patterns of edges and corner columns, looked up in any of the four quarter
// turns of the slab, each with its coefficient columns.
#pragma once

#include <list>

class CJuXingBanData;
class CJuXingBanResult;

struct Plate_bound {
  // Counter-clockwise: bottom-left corner, bottom edge, bottom-right corner,
  // right edge, top-right corner, top edge, top-left corner, left edge.
  int m_nCode[8] = {};
  int m_nLoadType = 0;  // 0 uniform, 1 triangular, 2 local
  int m_nRotate = -1;   // 1, 3, 5, 7 on a match
  bool Match(const Plate_bound& row);
};

class NAODU_PLT {
 public:
  NAODU_PLT();
  virtual ~NAODU_PLT();

  // Row 1..26 of the slab's pattern, -1 when none; t the quarter turns 1..4 (0 none).
  int FindPattern(const int* edge, const int* corner, int loadKind, int& t);
  // A column stays only where both edges that meet at it are free.
  static void ClearCornerColumns(const int* edge, int* corner);
  // Deflection (mm) of one load part. edge: left, right, top, bottom; corner:
  // bottom-left, bottom-right, top-right, top-left. 1 when computed, 0 when
  // the part could not be computed (deflection 0 then).
  int CalNaoDu(const int* edge, const int* corner, float lx, float ly, float q, int loadKind, float E, float nu,
               float h, float& deflection, int& spare);
  // Long-term stiffness of the 1000 mm strip, N*mm2; 0 when the section gives none.
  float CalLongTermB();

  int m_nTableRow = -1;
  float m_fCoef = 0.0f;
  std::list<Plate_bound> m_lstPattern;
  CJuXingBanData* m_pData = nullptr;
  CJuXingBanResult* m_pResult = nullptr;
};

// Linear interpolation that also takes a descending abscissa.
float InterTable(const float* x, const float* y, int n, float x0);

// The one-way strip of a slab: 1 spanning y between the bottom and top edges
// of a four-edge slab, 2 spanning x between its left and right edges, 3 along
// x between free bottom and top edges, 4 along y between free left and right
// edges; 0 when no pair of opposite edges carries a strip.
int SlabStripDirection(const CJuXingBanData& d);
