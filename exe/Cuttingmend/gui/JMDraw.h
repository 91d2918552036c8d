// The screen drawing of the cross-section: hatch-filled soil regions, the
// outline, water, loads and anchors by their status, the background dots, the
// rulers and the soil legend.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "drawkit3d/gui/dtview.h"
#include "model/JMData.h"

// Fills the polygon (device pixels) with an 8 x 8 pattern in the colour and
// ANDs it onto what is drawn: the pattern's pixels darken the drawing, the rest
// leaves it. Each pattern row is XORed with the mask first, so 0xFFFF paints
// the pattern's set bits and 0 (a selected region) the others. Numbers from 13
// on give the grey striped picture, whatever the colour. Only the part inside
// 0..width and 0..height of the device is touched.
int FillPolygonPattern(CDC* dc, const CPoint* pts, int count, int pattern, COLORREF colour, uint16_t mask);

// A ruler step (m) rounded up to a readable value; the decimals to print it with.
int RoundRulerStep(float& step);

// Draws the model as the editor's view shows it. `status` gives the status a
// component is drawn in (0 normal, 1 selected, 2 only its nodes and lines).
class CJMDrawing {
 public:
  CJMDrawing(const CJMData& model, const CDtCoor& coor, std::function<int(const CGouJian&)> status)
      : m(model), c(coor), m_status(std::move(status)) {}

  // The background dots and every visible component, in container order.
  void Draw(CDC* dc) const;
  void DrawBeiJing(CDC* dc) const;
  void DrawGouJian(CDC* dc, const CGouJian& g) const;
  // 0 when the rulers are switched off.
  int DrawRuler(CDC* dc, const CRect& client) const;
  void DrawTuCengLegend(CDC* dc) const;

 private:
  void DrawRegion(CDC* dc, const CJMQuYu& r, int status) const;
  void DrawOutline(CDC* dc, const CJMLunKuo& o, int status) const;
  void DrawPhreatic(CDC* dc, const CJMJinRunXian& w, int status) const;
  void DrawLoad(CDC* dc, const CJMFenBuHeZai& l, int status) const;
  void DrawAnchor(CDC* dc, const CJMMaoGan& a, int status) const;
  void DrawBase(CDC* dc, const CGouJian& g) const;
  std::vector<CPoint> Device(const CJMZheXian& z) const;
  CPoint Dp(double x, double y) const { return c.FPtoDP(float(x), float(y)); }

  const CJMData& m;
  const CDtCoor& c;
  std::function<int(const CGouJian&)> m_status;
};
