// A scalar result field over a triangle mesh drawn as a smoothly shaded
// picture: every visible triangle with a colour per corner, the corners'
// colours taken from the node values on a ramp, and the smallest and largest
// value written as the legend.
//
// The planning (which triangles show, the corner colours) needs no window;
// Draw_CaiSeTu paints the plan on a device context. Both are built by
// StencilsGui, which so holds the class's table of virtual operations and its
// type: a program that makes a CChang98 links StencilsGui.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "calcore/FCoor.h"
#include "drawkit3d/chang.h"
#include "mfc/types.h"

class CDC;

// One corner as a gradient fill takes it: device position and 16-bit channels
// (the 8-bit colour shifted left by 8), alpha 0.
struct FieldVertex {
  std::int32_t x = 0, y = 0;
  std::uint16_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct FieldGradient {
  std::vector<FieldVertex> vertices;              // one per node
  std::vector<std::array<std::uint32_t, 3>> tris;  // indices into vertices
  double vmin = 0, vmax = 0;
};

class CChang98 : public CChang {
 public:
  CChang98() = default;
  CChang98(const CChang98&) = default;
  CChang98(CChang98&&) = default;
  CChang98& operator=(const CChang98&) = default;
  CChang98& operator=(CChang98&&) = default;

  // Steps 1 to 6 of the drawing for an output area of width x height device
  // pixels: 1 with the plan, 0 when no triangle shows. Triangles naming a
  // node the field lacks are left out.
  int PlanCaiSeTu(const CFCoor& coor, int width, int height, FieldGradient& out) const;
  // Colour of value v on the ramp from vmin over range (a range of 0 gives
  // the lowest step), mapped into the custom pair.
  COLORREF ValueColour(double v, double vmin, double range) const;

  // Paints the field into rc: 1 drawn, 0 nothing visible, -1 when the
  // gradient painter cannot be had. The last two arguments are not used.
  int Draw_CaiSeTu(CDC* dc, const CRect& rc, const CFCoor& coor, int unused1 = 0, float unused2 = 0) override;
  ~CChang98() override;

  int m_bDieJia = 0;            // overlay: white parts leave the target unchanged
  COLORREF m_clrLow = 0;        // custom ramp, low end (0x00BBGGRR)
  COLORREF m_clrHigh = 0xffffff;  // custom ramp, high end; (black, white) = none

 private:
  float NodeValue(const CChangNode& n) const;
};
