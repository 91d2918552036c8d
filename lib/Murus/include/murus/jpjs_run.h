// The calculation of a building-slope wall of one of the program's seven
// types without its window: the gravity-type walls in one run, the anchored
// walls in passes around their anchor design.
#pragma once

class CJPDTQ_Base;
class CRTF;

namespace murus {

// The gravity, shelf, cantilever and counterfort walls (type 0 to 3) into the
// book; 1 when the run came to its end, 0 on failure or another type. A run that
// designs a shear key ends after the design with 0; keyDesigned tells it apart.
int RunGravityTypeWall(CJPDTQ_Base& m, int type, CRTF* book, int* keyDesigned = nullptr);
// One pass of the pile-row, plate-rib or lattice wall (type 4 to 6). The
// anchor design pass (designPass 1) writes and draws nothing; cases is the
// number of load combinations the pass ran. 1 when it came to its end.
int RunAnchoredWallPass(CJPDTQ_Base& m, int type, int designPass, CRTF* book, int& cases);

}  // namespace murus
