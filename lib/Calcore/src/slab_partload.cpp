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
  for (int i = 1; i < m.GetRow() && i <= rows; ++i) {
    if (m.GetRowData(i, row.data(), 0, -1) != n) return false;
    values[i - 1] = liner_inter(axis.data(), row.data(), n, r);
  }
  return true;
}

void PartLoad3G(int load, float a, float b, int topCode, float q, float h, float o[7]) {
  for (int i = 0; i < 7; ++i) o[i] = 0.0f;
  const float r = a / b;
  float t = h >= 0 ? h / b : 1.0f;
  if (t > 1.0f) t = 1.0f;
  if (t <= 0.0001f) return;
  const float levels[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  int lower = -1, upper = -1;
  float x1 = 0, x2 = 0;
  for (int i = 0; i < 4; ++i) {
    if (t < levels[i] - 0.0001f || t > levels[i + 1] + 0.0001f) continue;
    if (std::fabs(t - levels[i + 1]) < 0.0001f) {
      lower = i;
    } else if (std::fabs(t - levels[i]) < 0.0001f) {
      lower = i - 1;
    } else {
      lower = i - 1;
      upper = i;
      x1 = levels[i];
      x2 = levels[i + 1];
    }
    break;
  }
  const int rows = topCode == 0 ? 6 : (topCode == 2 ? 5 : 4);
  std::vector<float> v1, v2;
  if (!BandValues(load, topCode, lower, r, rows, v1)) return;
  std::vector<float> v(v1);
  if (upper >= 0) {
    if (!BandValues(load, topCode, upper, r, rows, v2)) return;
    for (int i = 0; i < rows; ++i) VrJGFunEx::JH_GetLinePointY(x1, v1[i], x2, v2[i], t, v[i], 0);
  }
  const float s = q * a * a;
  o[0] = v[0] * s;
  o[1] = v[1] * s;
  o[4] = v[2] * s;
  o[3] = v[3] * s;
  if (topCode == 0) {
    o[2] = v[4] * s;
    o[5] = v[5] * s;
  } else if (topCode == 2) {
    o[6] = v[4] * s;
  }
}

}  // namespace slabpart
