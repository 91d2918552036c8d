// The screen drawing of the cross-section: hatch-filled soil regions, the
// outline, water, loads and anchors by their status, the background dots, the
// rulers and the soil legend.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "drawkit3d/gui/dtview.h"
#include "model/JMData.h"
#include "model/JMHatch.h"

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
  // The component draws itself in the status this drawing gives it.
  void DrawGouJian(CDC* dc, CGouJian& g) const;
  // 0 when the rulers are switched off.
  int DrawRuler(CDC* dc, const CRect& client) const;
  void DrawTuCengLegend(CDC* dc) const;

 private:
  CPoint Dp(double x, double y) const { return c.FPtoDP(float(x), float(y)); }

  const CJMData& m;
  const CDtCoor& c;
  std::function<int(const CGouJian&)> m_status;
};
