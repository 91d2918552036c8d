// A scalar field over a triangle mesh: nodes with values, triangles by
// 1-based node numbers; it draws itself as colour bands or traces its
// contour lines onto a canvas.
#pragma once

#include <vector>

class CBase_SGT;

struct CChangNode {
  float x = 0, y = 0;
  double value = 0;
};

struct CChangTri {
  int n[3] = {0, 0, 0};  // 1-based node numbers
};

class CChang {
 public:
  std::vector<CChangNode> m_aNode;
  std::vector<CChangTri> m_aTri;

  int GetMinMax(double& lo, double& hi) const;
  // Contour lines every `interval` (levels lo + k·interval), drawn at
  // drawing coordinates = field coordinates × scale; returns the number of
  // line pieces drawn.
  int Trace(double interval, CBase_SGT* dxf, float scale);
  // Each triangle filled in the colour of its mean value's band (ten bands).
  int Fill(CBase_SGT* dxf, float scale);
};

// Draws the field's colour bands onto the canvas (the display of a
// calculation library is its drawing); 1.
int Show_DXF1(CBase_SGT* dxf, CChang* field, float x0, float y0);
// Nothing to add for a drawing that holds its contours already; 1.
int Show_DXF(CBase_SGT* dxf, float x0, float y0);
