// Drawings as Windows metafiles for the calculation book (private to the
// report writer).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DXF;

struct WmfPicture {
  std::vector<std::uint8_t> data;  // the metafile: header and records, no placeable header
  float widthMm = 0;                // size on the page
  float heightMm = 0;
  int extX = 0;  // logical extent of the picture
  int extY = 0;
};

// The drawing's entities fitted into boxW × boxH mm, keeping the drawing's
// proportions. False (and no picture) when the drawing has nothing to show.
bool BuildDxfWmf(const DXF& dxf, float boxW, float boxH, WmfPicture& out);

// The drawing as its view copies it: the extent widened by a twentieth of its
// width and height on every side, a window whose longer side is 1000 logical
// units and a picture 8 hundredths of a millimetre a unit (longer side 80 mm).
// False when the drawing has nothing to show. With sequentialMargins the right
// and top margins are a twentieth of the width and height already widened on
// the left and at the bottom, and the window extent is cut to whole units.
// Texts are drawn at the views' display scale G_RatioText, as the view shows them.
bool BuildDxfCopyWmf(const DXF& dxf, WmfPicture& out, bool sequentialMargins = false);

// A framed empty picture of boxW × boxH mm with a one-line caption (UTF-8),
// standing for a drawing that could not be read.
WmfPicture BuildFrameWmf(float boxW, float boxH, const std::string& caption);

// Windows RGB value of an AutoCAD colour number, for a white page (7 is black).
std::uint32_t WmfAciColor(int aci);
