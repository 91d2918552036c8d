// The explanatory pictures of the landslide, pile and wall dialogs and of the
// bond-strength reference: schematic figures the program draws, so no picture file has to be
// shipped or found. Each names what the grids beside it ask for.
#pragma once

#include <memory>

#include <QImage>
#include <QSize>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"

namespace khz_pictures {

// The landslide and its ground line, pile body and layers, pile thrust, gravity-wall body and slope, prestressed-wall
// body and thrust, pile-plate body and thrust, and the two bond-strength tables.
enum Picture {
  kLandslide = 196, kLandslideGround = 197, kPileBody = 191, kPileThrust = 190, kGravityBody = 135, kGravitySlope = 136, kAnchoredBody = 171,
  kAnchoredThrust = 170, kPlateBody = 169, kPlateThrust = 168, kRockBond = 1104, kSoilBond = 1105,
  // The two figures of the seismic action over the wall height: uniform and inverted trapezoid.
  kSeismicUniform = 151, kSeismicTrapezoid = 198
};

// Draws the picture into the canvas (texts in its current style); 0 when the
// number names none, the canvas then left as it was.
int Draw(int picture, CBase_SGT& canvas);

// The picture as an image of that size on a white ground; a null image when the number names none.
QImage Image(int picture, QSize size);

// What the picture shows, in words (its hint).
const char* Caption(int picture);

// Draws a picture into the pane (its words as the pane's hint); the drawing is
// kept in `held`. 0 when the number names no picture (the pane is then empty).
int Show(CDxfWnd& pane, std::unique_ptr<CBase_SGT>& held, int picture);

}  // namespace khz_pictures
