#include "drawkit3d/colours.h"

#include <algorithm>

#include "rtf_wmf.h"

COLORREF Get_RGB(int step) {
  step = std::clamp(step, 0, 1280);
  const int seg = std::min(step / 256, 4), t = step - seg * 256;
  const int up = std::min(t, 255), down = 255 - up;
  switch (seg) {
    case 0: return RGB(0, up, 255);     // blue -> cyan
    case 1: return RGB(0, 255, down);   // cyan -> green
    case 2: return RGB(up, 255, 0);     // green -> yellow
    case 3: return RGB(255, down, 0);   // yellow -> red
    default: return RGB(255, 0, up);    // red -> magenta
  }
}

// The picture colours of the report drawings, so a field and a drawing of
// the same number look alike.
void Get_AcadRGB(int aci, int& r, int& g, int& b) {
  const COLORREF c = WmfAciColor(aci);
  r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
}
