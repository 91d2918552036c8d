// The pictures the soil-nail parameter grids show in their cells and hints: the two
// nail-lengthening modes and the section of a pit over confined water.
#pragma once

class CBase_SGT;
class QImage;
class QSize;

namespace nalc {

enum : int { kPicEqualLengths = 32508, kPicLongerBelow = 32509, kPicConfinedWater = 3006 };

// Lets the grids find the pictures (drawn once per process into image files); the
// lookup installed before keeps answering for every other picture. Idempotent.
void InstallNailerPictures();

// The nailed block seen as a gravity wall, with the quantities of the external
// stability check: its base width L, the toe's distance Lq from the slope foot, the
// back's inclination α, the ground's slope β, the wall friction δ, the surcharge q
// and the earth pressure Ea. Drawn into a fresh drawing, and as a picture.
void DrawExternalStabilityPicture(CBase_SGT& d);
QImage ExternalStabilityPicture(const QSize& size);

}  // namespace nalc
