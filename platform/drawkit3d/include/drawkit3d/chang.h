// A scalar field over a triangle mesh: nodes with values, triangles by
// 1-based node numbers; it draws itself as colour bands or traces its
// contour lines onto a canvas.
#pragma once

#include <cstdio>
#include <vector>

#include "mfc/types.h"

class CBase_SGT;
class CDC;
class CFCoor;

// `value` is what the drawings show; `v` holds the quantities a stored
// field carries (a seepage field: pore pressure, then its x and y gradients),
// of which `Get_Value` interpolates the one the field's selector names.
struct CChangNode {
  int id = 0;
  float x = 0, y = 0;
  double value = 0;
  float v[10] = {};
};

struct CChangTri {
  int n[3] = {0, 0, 0};  // 1-based node numbers
};

struct CChangPoint {
  float x = 0, y = 0;
};
using CChangLine = std::vector<CChangPoint>;

class CChang {
 public:
  std::vector<CChangNode> m_aNode;
  std::vector<CChangTri> m_aTri;
  int m_nValueIndex = 0;  // the slot of `v` that Get_Value answers (0..9)
  int m_bAcadColor = 0;   // colours in AutoCAD colour-number steps 10 .. 200
  std::vector<CChangLine> m_aLine;  // the lines the last TraceOne found

  CChang() = default;
  CChang(const CChang&) = default;
  CChang(CChang&&) = default;
  CChang& operator=(const CChang&) = default;
  CChang& operator=(CChang&&) = default;

  // The pictures of the field on a device context, in the order a derived
  // field overrides them. The plain field draws on a drawing canvas (Fill,
  // Trace) and paints nothing on a device: each gives 0, nothing drawn; a
  // derived field paints its own picture in their place.
  virtual int DrawNet(CDC* dc, const CRect& rc, const CFCoor& coor);
  virtual int DrawNet3D(CDC* dc, const CRect& rc, const CFCoor& coor);
  // The colour-filled picture; the trailing int and float are not used.
  virtual int Draw_CaiSeTu(CDC* dc, const CRect& rc, const CFCoor& coor, int unused1 = 0, float unused2 = 0);
  virtual int Draw_TuLi(CDC* dc, const CRect& rc, const CFCoor& coor);
  virtual ~CChang();

  void Clear();
  // Text form: "nodes,triangles", one line per node (x, y and up to ten
  // values, comma-separated), one line per triangle (three node numbers).
  // A cut or foreign text reads nothing and leaves the field as it was (0).
  int LoadData(FILE* fp);
  int LoadData(const char* path);
  // Writes the text form LoadData reads (all ten values); 1, 0 on a write failure.
  int SaveData(FILE* fp) const;
  // The selected value at (x, y): a node's own within 0.001, else the plane
  // through the corners of the first triangle holding the point (edges
  // within 0.001), else 0.
  float Get_Value(float x, float y) const;
  // The same for the value slot `index`, the field's selector left as it is:
  // for readers on several threads at once, which cannot each set it.
  float Get_Value(float x, float y, int index) const;
  // 1 when a triangle of the field holds (x, y) (edges within 0.001), else 0.
  int PointInChang(float x, float y) const;

  // The contour lines of one value, left in m_aLine: first the lines that
  // start on the mesh boundary, then the closed ones, whose last point
  // repeats their first. A node value within 0.001 of the level is moved
  // by the factor 1.00001 and stays moved, so that no line runs through a
  // node. Returns the number of lines; a triangle crossed three times or
  // naming a node the field lacks makes a damaged field: told, no lines.
  int TraceOne(double value);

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
