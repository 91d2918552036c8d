// The pictures the soil-nail grids show in their cells, lists and hints: the two
// nail-lengthening modes, the surcharge types and the section of a pit over confined water.
#pragma once

class CBase_SGT;
class QImage;
class QSize;

namespace nalc {

enum : int { kPicEqualLengths = 32508, kPicLongerBelow = 32509, kPicConfinedWater = 3006 };
// The four surcharge types, in the order of their names: uniform over the whole
// ground, uniform on a strip, falling away from the pit, rising away from it.
inline constexpr int kLoadTypePictures[4] = {292, 293, 294, 295};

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
