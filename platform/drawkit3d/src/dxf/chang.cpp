// Contour tracing and colour bands of a triangle-mesh field.
#include "drawkit3d/chang.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"

int CChang::GetMinMax(double& lo, double& hi) const {
  if (m_aNode.empty()) return 0;
  lo = hi = m_aNode[0].value;
  for (const CChangNode& n : m_aNode) lo = std::min(lo, n.value), hi = std::max(hi, n.value);
  return 1;
}

namespace {

bool ValidTri(const CChangTri& t, size_t count) {
  for (int k : t.n)
    if (k < 1 || static_cast<size_t>(k) > count) return false;
  return true;
}

}  // namespace

int CChang::Trace(double interval, CBase_SGT* dxf, float scale) {
  double lo, hi;
  if (!dxf || !GetMinMax(lo, hi) || !(interval > 0) || !std::isfinite(interval)) return 0;
  int pieces = 0;
  const int levels = static_cast<int>(std::floor((hi - lo) / interval + 1e-9));
  for (int k = 1; k <= levels && k < 1000; ++k) {
    const double c = lo + k * interval;
    for (const CChangTri& t : m_aTri) {
      if (!ValidTri(t, m_aNode.size())) continue;
      float px[2], py[2];
      int found = 0;
      for (int e = 0; e < 3 && found < 2; ++e) {
        const CChangNode& a = m_aNode[t.n[e] - 1];
        const CChangNode& b = m_aNode[t.n[(e + 1) % 3] - 1];
        // Half-open crossing test so a level through a node is counted once.
        if ((a.value < c) != (b.value < c)) {
          const double s = (c - a.value) / (b.value - a.value);
          px[found] = static_cast<float>(a.x + s * (b.x - a.x));
          py[found] = static_cast<float>(a.y + s * (b.y - a.y));
          ++found;
        }
      }
      if (found == 2) {
        dxf->Draw_Line(px[0] * scale, py[0] * scale, px[1] * scale, py[1] * scale, 0.0f);
        ++pieces;
      }
    }
  }
  return pieces;
}

int CChang::Fill(CBase_SGT* dxf, float scale) {
  double lo, hi;
  if (!dxf || !GetMinMax(lo, hi)) return 0;
  static const int kColours[10] = {5, 4, 140, 3, 70, 2, 40, 30, 1, 6};
  dxf->Push_ENV();
  int count = 0;
  for (const CChangTri& t : m_aTri) {
    if (!ValidTri(t, m_aNode.size())) continue;
    float xs[3], ys[3];
    double v = 0;
    for (int k = 0; k < 3; ++k) {
      const CChangNode& n = m_aNode[t.n[k] - 1];
      xs[k] = n.x * scale, ys[k] = n.y * scale, v += n.value / 3;
    }
    const int band = hi > lo ? std::min(9, static_cast<int>((v - lo) / (hi - lo) * 10)) : 0;
    dxf->SetCurColor(kColours[band]);
    count += dxf->Draw_Hatch(3, xs, ys, nullptr, "", "SOLID", 0, 1) ? 1 : 0;
  }
  dxf->Pop_ENV();
  return count;
}

int Show_DXF1(CBase_SGT* dxf, CChang* field, float, float) {
  if (field) field->Fill(dxf, 1000);
  return 1;
}

int Show_DXF(CBase_SGT*, float, float) { return 1; }
