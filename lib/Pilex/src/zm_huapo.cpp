// The layered landslide of the pile-anchor analysis.
#include "pilex/zm_huapo.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"

namespace {
constexpr float kTol = 0.00001f;
}

// The searches reset their trial through this operator for every value tried, so the layers must
// be copied along with the base part; otherwise the trial would lose its soil weights.
CZM_HuaPo& CZM_HuaPo::operator=(const CZM_HuaPo& o) {
  if (this == &o) return *this;
  CHuaPo::operator=(o);
  m_TuCeng.SetSize(o.m_TuCeng.GetSize());
  for (int i = 0; i < o.m_TuCeng.GetSize(); ++i) m_TuCeng[i] = o.m_TuCeng[i];
  m_fKh = o.m_fKh;
  return *this;
}

// Adds the places where the slip line crosses a layer top. Strips then end where the weight at the
// slip changes, which keeps averaging their two edges meaningful.
int CZM_HuaPo::Form_XList(float x1, float x2, CArray<float, float>& xs) {
  CHuaPo::Form_XList(x1, x2, xs);
  const int n = std::clamp(m_nHuaMianNum, 0, pilex::kHuaPoMaxSegments);
  float x = 0, y = m_fHuaMianY0;
  for (int i = 0; i < n; ++i) {
    const float xe = x + m_HuaMian[i].m_fDx, ye = y + m_HuaMian[i].m_fDy;
    for (int k = 0; k < m_TuCeng.GetSize(); ++k) {
      const float c = m_TuCeng[k].C;
      float px = 0, py = 0;
      if (JH_GetInterPoint_LineSection(x, y, xe, ye, -100.0f, c, 100.0f, c, px, py, kTol) == 1)
        Add_OneX(x1, x2, px, xs);
    }
    x = xe, y = ye;
  }
  return 1;
}

int CZM_HuaPo::Get_A_A1_W_W1_fL_fD_fS_Up(float x1, float x2, float& A, float& A1, float& W, float& W1, float& Gs,
                                         float& Hs, float& Vs, float& L, float& D, float& U, float& Afy, float& Asf) {
  A = A1 = W = W1 = Gs = Hs = Vs = L = D = U = Afy = Asf = 0;
  CArray<float, float> xs;
  Form_XList(x1, x2, xs);
  const float n = m_fKongXiDu;
  for (int k = 0; k + 1 < xs.GetSize(); ++k) {
    const float xa = xs[k], xb = xs[k + 1], b = xb - xa;
    // The left edge takes what holds right of a vertical step, the right edge what holds left of it.
    const float sL = Get_XsY(xa, 0, 1), gL = Get_XsY(xa, 1, 1), vL = Get_XsY(xa, 2, 1);
    const float sR = Get_XsY(xb, 0, 0), gR = Get_XsY(xb, 1, 0), vR = Get_XsY(xb, 2, 0);
    // No berm and no cut in this landslide: the soil top is the ground wherever it lies above the slip.
    const float hL = std::max(0.0f, gL - sL), hR = std::max(0.0f, gR - sR);
    const float wL = std::max(0.0f, vL - sL), wR = std::max(0.0f, vR - sR);
    const float a = (hL + hR) * b / 2;
    float a1 = (wL + wR) * b / 2;
    // Water standing above the ground is split off: depths of 2 soil and 3 water over a width of 1
    // give a = 2, aw = 1, and a1 is cut back to 2.
    const float aw = std::max(0.0f, a1 - a);
    a1 = std::min(a1, a);
    const float ws = (Get_ZiZhong(hL, 0, wL, sL) + Get_ZiZhong(hR, 0, wR, sR)) * b / 2;
    const float w1s = (Get_ZiZhong1(hL, 0, wL, sL) + Get_ZiZhong1(hR, 0, wR, sR)) * b / 2;
    float l = get_dist(xa, sL, xb, sR);
    // A strip with practically no soil adds nothing, not even its slip length.
    if (!(a > 0.001f)) continue;
    A += a, A1 += a1, W += ws, W1 += w1s;
    Gs += 10 * aw;
    if (10 * aw > 0.00001f) {
      Vs += 10 * aw;
      // Water presses at right angles to the ground, so its horizontal part is its weight times
      // the ground slope, positive where the ground falls to the right.
      Hs += -10 * aw * ((sR + hR) - (sL + hL)) / b;
    }
    L += l;
    // The floor keeps the division below from meeting a zero length.
    const float lw = std::max(get_dist(xa, vL, xb, vR), 0.00001f);
    D += 10 * a1 * n * (vR - vL) / lw;
    l = std::max(l, 0.00001f);
    U += 10 * a1 * (1 - n) * b / l;
  }
  return 1;
}

// Climbs the layers from the slip and splits each at the water level. With y0 = 0, h = 5, hw = 3
// and tops 2 and 1005, the first gives 2 wet, the second 1 wet and 2 dry; submergedOnly drops the
// dry part.
float CZM_HuaPo::Column(float h, float hw, float y0, bool submergedOnly) const {
  const float yt = y0 + h, yw = y0 + std::min(hw, h);
  float yp = y0, sum = 0;
  auto part = [](float a, float b) { return b - a < 0.000001f ? 0.0f : b - a; };
  for (int k = 0; k < m_TuCeng.GetSize(); ++k) {
    const CFShoot& l = m_TuCeng[k];
    // Layers ending below the slip lie outside the column.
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
