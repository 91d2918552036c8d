// A wall model whose stability queries give a chosen ground: the outline, the soils of the fill
// and of the foundation (one each, or in layers) and a level foundation line. The slip-circle
// engine is built on it as on any wall, so a test can put a circle against the geometry that
// shows the fault it is after: a cut face, a slope, a layer boundary crossed by the arc.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "murus/slipcal.h"
#include "murus/walls.h"

namespace slip_test {

// The number of corners the model gives its wall body (an engine values circles only on a body).
inline int CornerCount(CDTQ_Base& m) {
  float x[100], y[100];
  return m.GetQiangJiaoDian(x, y);
}

struct Soil {
  float gama = 18, c = 0, fai = 30;
  float gamaF = -1;  // buoyant unit weight; below 0 the soil weighs the same under water
  float Saturated() const { return gamaF >= 0 ? gamaF + 10 : gama; }
};

struct Layer {
  Soil s;
  float hou;
};

// W is the kind of wall whose model answers the rest (a gravity wall, or an anchored wall for lines
// that carry its anchors' force). The wall itself is a sliver high above the far right end of the
// outline, out of reach of the circles and of the water levels, with its toe and heel on the
// foundation line: it gives the engine a foundation line and a heel to bound its searches by, and
// no body for a circle to meet nor a face for a level to cross (the levels then meet at the heel).
template <class W>
class GroundOf : public W {
 public:
  GroundOf(std::vector<float> x, std::vector<float> y, Soil soil)
      : px(std::move(x)), py(std::move(y)), fill(soil), diji(soil) {
    auto& m = static_cast<W&>(*this);
    m.m_nPoXianNum = 0, m.m_nHuanJing = 0, m.m_nLieDu = 0, m.m_bMaiShen = 0, m.m_fHengPoJiao = 0;
    m.m_fZTWD_CanShu1 = 0.5f, m.m_fYuanXinBuChang = 1, m.m_fBanJingBuChang = 1, m.m_nZTWD_CanShu2 = 0;
  }
  GroundOf(const GroundOf&) = default;
  GroundOf& operator=(const GroundOf&) = default;
  std::vector<float> px, py;     // the ground outline
  Soil fill, diji;               // the soil above and below the foundation line
  std::vector<Layer> fillLayers;  // the fill by levels from y = 0 down; empty: one soil
  std::vector<Layer> dijiLayers;  // the foundation from its line down; empty: one soil
  float line = -100;             // the foundation line
  float heelX = 0;
  float toeX = -1000;  // far left: the fill's layer boundaries break the slices all along
  // A block wall (a rectangle, corners from the top face corner round by the back), instead of
  // the sliver; its body stands in the columns with the model's wall cohesion.
  std::vector<float> wallX, wallY;
  // Without a wall its stand-in corners lie far above the end of the ground; with this set the
  // second of them stands over the origin, where a slope line's loads then start.
  bool slopeAtOrigin = false;

  float GroundY(float x) const {
    for (size_t i = 0; i + 1 < px.size(); ++i) {
      const float x1 = px[i], y1 = py[i], x2 = px[i + 1], y2 = py[i + 1];
      if (std::fabs(x - x1) < 0.00001f) return y1;
      if (std::fabs(x - x2) < 0.00001f) return y2;
      if (x1 <= x && x <= x2 && x1 < x2) return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    }
    return 0;
  }

  int GetQiangJiaoDian(float* x, float* y) override {
    const float xe = px.back(), ye = py.back();
    std::vector<float> cx{xe, slopeAtOrigin ? 0 : xe, xe}, cy{ye + 1000, ye + 999, ye + 998};
    if (wallX.size() > 2) cx = wallX, cy = wallY;
    for (size_t i = 0; i < cx.size(); ++i)
      if (x && y) x[i] = cx[i], y[i] = cy[i];
    this->m_fZhiX = toeX, this->m_fZhongX = heelX, this->m_fZhiY = this->m_fZhongY = line;
    this->m_fTianTu_Gama = fill.gama;
    // The fill's layer boundaries break the slices as a layered fill's do.
    const int nl = std::min(static_cast<int>(fillLayers.size()), CDTQ_Base::kMaxTuCeng);
    this->m_bFenCengTianTu = nl > 1 ? 1 : 0, this->m_nTuCengNum = std::max(nl, 1);
    for (int i = 0; i < nl; ++i) this->m_TuCeng[i].m_fHou = fillLayers[i].hou;
    return static_cast<int>(cx.size());
  }

  int Get_PoXian_ZTWD(float* x, float* y) override {
    const int n = static_cast<int>(std::min(px.size(), py.size()));
    for (int i = 0; i < n; ++i) x[i] = px[i], y[i] = py[i];
    return n;
  }

  // The reinforcement lines, each (x1, y1, x2, y2), the start the near end of the bonded part.
  std::vector<std::vector<float>> lines;
  int Get_JinDai_ZTWD(float* x1, float* y1, float* x2, float* y2) override {
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i < n; ++i) x1[i] = lines[i][0], y1[i] = lines[i][1], x2[i] = lines[i][2], y2[i] = lines[i][3];
    return n;
  }

  int Form_TuZhu_ZTWD(float x, int& nd, CSlipcalTuCeng* dj, int& nt, CSlipcalTuCeng* tz) override {
    constexpr int kMax = 20;
    nd = nt = 0;
    const float g = GroundY(x);
    // The foundation layers keep their levels where the ground lies below the foundation line.
    float cut = std::max(line - g, 0.0f);
    if (dijiLayers.empty()) dj[nd++] = Record(diji, 1000);
    for (size_t i = 0; i < dijiLayers.size() && nd < kMax; ++i) {
      const bool last = i + 1 == dijiLayers.size();
      const float hou = dijiLayers[i].hou - cut;
      if (hou <= 0 && !last) {
        cut = -hou;
        continue;
      }
      dj[nd++] = Record(dijiLayers[i].s, std::max(hou, 0.0f)), cut = 0;
    }
    float top = g;
    if (wallX.size() > 2 && x > *std::min_element(wallX.begin(), wallX.end()) &&
        x < *std::max_element(wallX.begin(), wallX.end())) {
      const float bottom = std::max(*std::min_element(wallY.begin(), wallY.end()), line);
      if (g > bottom) {
        tz[nt] = Record({this->Get_QiangTi_Gama(0), this->m_fQiangTi_C, 0}, g - bottom), tz[nt++].m_nLeiXing = 1;
        top = bottom;
      }
    }
    if (fillLayers.empty()) {
      if (top > line) tz[nt++] = Record(fill, top - line);
    } else {
      float t = g, b = 0;
      for (size_t i = 0; i < fillLayers.size() && nt < kMax && t > line; ++i) {
        b = i + 1 == fillLayers.size() ? line : std::max(b - fillLayers[i].hou, line);
        if (b < t) tz[nt++] = Record(fillLayers[i].s, t - b), t = b;
      }
    }
    return 1;
  }

 private:
  static CSlipcalTuCeng Record(const Soil& s, float hou) {
    CSlipcalTuCeng r;
    r.m_fHou = hou, r.m_fGama = s.gama, r.m_fGama_Bao = s.Saturated(), r.m_fC = s.c, r.m_fFai = s.fai, r.m_nLeiXing = 0;
    return r;
  }
};

using Ground = GroundOf<CDTQ_ZhongLi>;
// An anchored wall's ground, for lines that carry the force of the wall's anchors.
using AnchoredGround = GroundOf<CDTQ_MaoGan>;

}  // namespace slip_test
