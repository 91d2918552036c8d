// Moments of a plate fixed on its bottom and side edges under a pressure
// reaching the height h from the bottom, from the banded tables.
#pragma once

#include <vector>

namespace slabpart {
// The first `rows` coefficient rows of one band table (load 1 uniform, 0
// triangular) at r; a band of -1 stands for the unloaded plate (all zero).
// False when the table cannot be read or a row's length is not the axis's.
bool BandValues(int load, int topCode, int band, float r, int rows, std::vector<float>& values);

}  // namespace slabpart
