// The layered landslide of the pile-anchor analysis.
#include "pilex/zm_huapo.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"

namespace {
constexpr float kTol = 0.00001f;
}

CZM_HuaPo& CZM_HuaPo::operator=(const CZM_HuaPo& o) {
  if (this == &o) return *this;
  CHuaPo::operator=(o);
  m_TuCeng.SetSize(o.m_TuCeng.GetSize());
  for (int i = 0; i < o.m_TuCeng.GetSize(); ++i) m_TuCeng[i] = o.m_TuCeng[i];
  m_fKh = o.m_fKh;
  return *this;
}

int CZM_HuaPo::Form_XList(float x1, float x2, CArray<float, float>& xs) {
  CHuaPo::Form_XList(x1, x2, xs);
  const int n = std::clamp(m_nHuaMianNum, 0, pilex::kHuaPoMaxSegments);
  float x = 0, y = m_fHuaMianY0;
  for (int i = 0; i < n; ++i) {
    const float xe = x + m_HuaMian[i].m_fDx, ye = y + m_HuaMian[i].m_fDy;
    // Each layer top is cut over the segment's own reach, so that a slip
    // surface of any length breaks its strips at every layer boundary.
    const float lo = std::min(x, xe) - 1, hi = std::max(x, xe) + 1;
    for (int k = 0; k < m_TuCeng.GetSize(); ++k) {
      const float c = m_TuCeng[k].C;
      float px = 0, py = 0;
      if (JH_GetInterPoint_LineSection(x, y, xe, ye, lo, c, hi, c, px, py, kTol) == 1) Add_OneX(x1, x2, px, xs);
    }
    x = xe, y = ye;
  }
  return 1;
}

int CZM_HuaPo::Get_A_A1_W_W1_fL_fD_fS_Up(float x1, float x2, float& A, float& A1, float& W, float& W1, float& Gs,
                                         float& Hs, float& Vs, float& L, float& D, float& U, float& Afy, float& Asf) {
  // The strips are those of the thrust item; the column weights come from the layers.
  return CHuaPo::Get_A_A1_W_W1_fL_fD_fS_Up(x1, x2, A, A1, W, W1, Gs, Hs, Vs, L, D, U, Afy, Asf);
}

float CZM_HuaPo::Column(float h, float hw, float y0, bool submergedOnly) const {
  const float yt = y0 + h, yw = y0 + std::min(hw, h);
  float yp = y0, sum = 0;
  auto part = [](float a, float b) { return b - a < 0.000001f ? 0.0f : b - a; };
  for (int k = 0; k < m_TuCeng.GetSize(); ++k) {
    const CFShoot& l = m_TuCeng[k];
    if (l.C < y0) continue;
    const float top = std::min(l.C, yt);
    const float wet = part(yp, std::min(top, yw)), dry = part(std::max(yp, yw), top);
    sum += l.y * wet + (submergedOnly ? 0.0f : l.x * dry);
    yp = l.C;
    if (l.C >= yt) break;
  }
  return sum;
}

float CZM_HuaPo::Get_ZiZhong(float h, float, float hw, float y0) const { return Column(h, hw, y0, false); }
float CZM_HuaPo::Get_ZiZhong1(float h, float, float hw, float y0) const { return Column(h, hw, y0, true); }
