// Painting an in-memory drawing with QPainter: the drawing views paint on
// black, report pictures on white.
//
// Choices:
// - World y grows upwards; the device y downwards. The mapping keeps one scale
//   for both axes and centres the drawing in what is left of the target after
//   the margin, so "show all" never distorts a drawing.
// - Colours are AutoCAD colour numbers (ACI). Colour 7 (and BYLAYER/BYBLOCK
//   resolving to 7) is the contrast colour of the background: white on a dark
//   background, black on a light one. A layer with a negative colour is off
//   and its entities are not painted.
// - Arcs and circles are painted as polylines in world space, so inserts with
//   unequal scales or rotations come out right (ellipses).
// - Polyline widths: a segment whose width maps to less than one device pixel
//   is stroked with a one-pixel line; wider segments are filled outlines with
//   the width interpolated from the start to the end width (arrows).
// - One-pixel lines are never antialiased (crisp, in their full colour);
//   the antialias option applies to fills and texts.
// - Texts use a sans font with CJK fallback; the DXF height is the height of a
//   capital letter, scaled by the text ratio (the views' G_RatioText). Texts
//   smaller than a pixel are not painted.
// - Line types (by entity, by layer, by block) give dash patterns scaled like
//   the drawing; a pattern shorter than 4 pixels is painted continuous, so a
//   zoomed-out view does not turn dashed lines grey.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "drawkit3d/dxf.h"
#include "drawkit3d/frect.h"

// RGB of an ACI colour number. 7 is white, or black when onLight.
// Numbers outside 1..255 give the contrast colour too.
QColor DxfAciColor(int aci, bool onLight = false);

// World to device: device = (offset.x + (x - world.left) * scale,
//                            offset.y + (world.bottom - y) * scale).
struct DxfViewMapping {
  double scale = 1.0;
  double worldLeft = 0.0;    // world x shown at device offsetX
  double worldTop = 0.0;     // world y (the greatest) shown at device offsetY
  double offsetX = 0.0;
  double offsetY = 0.0;

  QPointF ToDevice(double x, double y) const {
    return QPointF(offsetX + (x - worldLeft) * scale, offsetY + (worldTop - y) * scale);
  }
  // Device point back to world (x, y).
  void ToWorld(const QPointF& p, double& x, double& y) const {
    x = worldLeft + (p.x() - offsetX) / scale;
    y = worldTop - (p.y() - offsetY) / scale;
  }
  // Lengths: world length -> pixels and back.
  double ToDeviceLength(double len) const { return len * scale; }
  double ToWorldLength(double px) const { return px / scale; }

  // The whole of `world` inside `target` less `margin` pixels on every side,
  // one scale for both axes, centred. A world rectangle of zero width or height
  // takes its scale from the other side; a point (or an empty rectangle) gets
  // scale 1 centred on it.
  static DxfViewMapping Fit(const CFRect& world, const QRectF& target, double margin = 10.0);
};

struct DxfRenderOptions {
  QColor background = Qt::black;
  bool fillBackground = true;  // fill the target with the background first
  float textRatio = 1.0f;      // text heights are multiplied by this
  bool antialias = true;
  double margin = 10.0;        // pixels, used by RenderDxf to fit `world` into `target`
  bool printColours = false;   // every entity in black, as on paper
};

// Paints the drawing so that `world` fits into `target` (DxfViewMapping::Fit
// with options.margin). The painter's state is restored afterwards.
void RenderDxf(const DXF& dxf, QPainter& painter, const CFRect& world, const QRectF& target,
               const DxfRenderOptions& options = DxfRenderOptions());

// Paints with a mapping already made (the views' zoom and pan).
void RenderDxf(const DXF& dxf, QPainter& painter, const DxfViewMapping& mapping,
               const DxfRenderOptions& options = DxfRenderOptions());

// The extents to show for "show all": DXF::GetFRect; 0 for a drawing with
// nothing to show (r is then all zero).
int DxfShowAllRect(const DXF& dxf, CFRect& r);

// The whole drawing as an image of the given size on the background (black for
// views, white for report pictures), fitted with a margin of 2% of the shorter
// side. An empty drawing gives a plain background; a size with no pixels gives
// a null image.
QImage DxfToImage(const DXF& dxf, QSize size, const QColor& background = Qt::white, float textRatio = 1.0f,
                  bool printColours = false);
