// The pictures the soil-nail parameter grids show in their cells and hints: the two
// nail-lengthening modes and the section of a pit over confined water.
#pragma once

namespace nalc {

enum : int { kPicEqualLengths = 32508, kPicLongerBelow = 32509, kPicConfinedWater = 3006 };

// Lets the grids find the pictures (drawn once per process into image files); the
// lookup installed before keeps answering for every other picture. Idempotent.
void InstallNailerPictures();

}  // namespace nalc
