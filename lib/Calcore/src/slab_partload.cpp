/*
 * Interpolates table rows at r: row 0 of the table is the axis, and row i gives values[i - 1].
 */
#include "slab_partload.h"

#include <cmath>
#include <vector>

#include "calcore/TanBanXiShu.h"
#include "drawkit3d/numerics.h"

namespace slabpart {

bool BandValues(int load, int topCode, int band, float r, int rows, std::vector<float>& values) {
  values.assign(rows, 0.0f);
  if (band < 0) return true;
  VrJGFunEx::CFMatrix m;
  CTanBanXiShu::GetTabRectBoardSide0G1G3G(m, topCode, load, band);
  if (m.GetSize() <= 0 || m.GetRow() < 2) return false;
  std::vector<float> axis(m.GetCol()), row(m.GetCol());
  const int n = m.GetRowData(0, axis.data(), 0, -1);
  if (n <= 0) return false;
  // Entries past the table stay 0: with rows = 4 and a table of 3 rows, values[2] and values[3]
  // keep the zeros set at the start.
  for (int i = 1; i < m.GetRow() && i <= rows; ++i) {
    if (m.GetRowData(i, row.data(), 0, -1) != n) return false;
    values[i - 1] = liner_inter(axis.data(), row.data(), n, r);
  }
  return true;
}

}  // namespace slabpart
