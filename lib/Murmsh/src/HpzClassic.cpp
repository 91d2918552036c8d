// Classic equivalent-beam method: anchor forces from moment equilibrium about
// the zero point of the net pressure, embedment from the zero-moment point.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "murmsh/Hpz.h"

namespace {
constexpr float kSlice = 0.05f;  // m
}

// Takes the slices whose midpoint lies at or above x, then the anchors down to x. With h = 0.05, x
// = 0.12 takes F[0] and F[1] (midpoints 0.025 and 0.075). The anchor loop stops at the first
// deeper anchor, so the anchors must be sorted by depth.
float HPZ::get_Q(float x, int n, const float* F, float h) const {
  if (JS_ERROR_CODE) return 0;
  float q = 0;
  for (int s = 0; s < n && s * h + h / 2 <= x; ++s) q += F[s];
  for (int p = 0; p < anchor_num && gived[1] && anchor[p].depth <= x; ++p) q += gived[1][p].force;
  return q;
}

float HPZ::get_M(float x, int n, const float* F, float h) const {
  if (JS_ERROR_CODE) return 0;
  float m = 0;
  for (int s = 0; s < n && s * h + h / 2 <= x; ++s) m += (x - (s * h + h / 2)) * F[s];
  for (int p = 0; p < anchor_num && gived[1] && anchor[p].depth <= x; ++p) m += (x - anchor[p].depth) * gived[1][p].force;
  return m;
}

// Returns 0 to ask the caller for a longer beam and 1 when the search is over. It also returns 1
// while JS_ERROR_CODE is set, so the caller has to test the error code before the result.
int HPZ::Cal_hpz_equ_beam_method(float L, int mode) {
  if (JS_ERROR_CODE) return 1;
  const float h = kSlice;
  const int n = static_cast<int>(L / h);
  if (n == 0) {
    tell_error(301, "内存不够");
    return 0;
  }
  std::vector<float> F(n);
  auto slice_loads = [&](float factor) {
    for (int s = 0; s < n; ++s) {
      double q1, q2;
      Get_beam_load(cur_step, s * h, s * h + h, &q1, &q2, factor);
      F[s] = static_cast<float>((q1 + q2) * h / 2 * per_pile());
    }
  };
  slice_loads(1.0f);
  const int g = static_cast<int>((dig_depth + 1e-7f) / h);
  int p = g;
  float x0 = 0;
  int s = std::max(g - 1, 0);
  while (s < n && !(F[s] > 0)) ++s;
  if (s < n) {
    // With g = 100 and s = 104 this gives 0.15 m below the dig level. A hit in slice g or above
    // comes out negative and is moved to the dig level.
    x0 = (s - g - 1) * h;
    p = s;
    if (x0 < 0) {
      x0 = 0;
      p = g;
    }
  } else {
    tell_error(201, "经典法计算时，找不到零应力点");
  }
  classic_zero = (p <= g || p > n - 1) ? embed_len : (p - g) * h;
  if (cur_step > 0 && cur_step <= exc_num && anchor_num > 0) {
    const int k = std::min(cur_step, anchor_num);
    const float z0 = dig_depth + x0;
    float S = 0;
    for (int t = 0; t < p; ++t) S += F[t] * (z0 - (t * h + h / 2));
    for (int a = 0; a + 1 < k; ++a) S += gived[1][a].force * (z0 - anchor[a].depth);
    // Moments about z0 must cancel, which leaves the lowest active anchor as the one unknown: S =
    // -600 with a lever of 3 m gives 200. The anchors above it enter S with the forces already
    // stored.
    gived[1][k - 1].force = -S / (z0 - anchor[k - 1].depth);
  }
  if (mode == 1 && cur_step != exc_num - 1) return 1;
  float zero_shear = 0;
  if (mode == 0) {
    float prev = 0;
    for (int t = p; t < n; ++t) {
      const float Q = get_Q(t * h + h / 2, n, F.data(), h);
      if ((t > p && Q * prev <= 0) || std::fabs(Q) <= 1e-7f) {
        zero_shear = std::max((t + 1) * h - dig_depth, 0.0f);
        break;
      }
      prev = Q;
    }
  }
  // In mode 1 the embedment search runs on loads built with the raised factor (1.32 for gama0 =
  // 1.1), while the anchor forces stay as solved from factor 1.
  slice_loads(mode == 1 ? gama0 * 1.2f : 1.0f);
  bool found = false;
  float depth = 0, prev = 0;
  for (int t = p; t < n; ++t) {
    const float M = get_M(t * h + h / 2, n, F.data(), h);
    if (t > p && M * prev <= 0) {
      // The zero lies between two slice midpoints, and the one with the smaller moment decides.
      // For t = 150, M = -2 and prev = 5 give 7.55 m; M = -5 and prev = 2 give 7.50 m.
      depth = std::fabs(M) < std::fabs(prev) ? (t + 1) * h : t * h;
      found = true;
      break;
    }
    if (std::fabs(M) <= 1e-7f) {
      depth = (t + 1) * h;
      found = true;
      break;
    }
    prev = M;
  }
  classic_embed = found ? std::max(depth - dig_depth, 0.0f) : 0.0f;
  if (mode == 0) {
    slice_loads(1.0f);
    for (int i = 0; i < node_num; ++i) {
      HPZ_NODE& nd = node[i];
      const float z = nd.depth;
      nd.react[1] = nd.disp[1] = 0;
      const float m = z - h <= dig_depth + classic_embed ? -get_M(z, n, F.data(), h) : 0.0f;
      nd.m_above[1] = nd.m_below[1] = m;
      const bool shear = z - h <= dig_depth + zero_shear;
      // Sampling 1 mm to either side puts an anchor at this node into the lower value but not the
      // upper one, so its force shows as a jump in shear.
      nd.q_above[1] = shear ? get_Q(z - 0.001f, n, F.data(), h) : 0.0f;
      nd.q_below[1] = shear ? get_Q(z + 0.001f, n, F.data(), h) : 0.0f;
    }
  }
  return found ? 1 : 0;
}

int HPZ::Cal_classical_result(int mode) {
  if (JS_ERROR_CODE) return 0;
  const float T = soil.Get_Total_Thick();
  // Pit 6, embedment 4 and 30 m of soil try L = 12, 24 and then 30; a failure at full soil
  // thickness ends the search.
  float L = std::min(std::max(2 * pit_depth, pit_depth + embed_len), T);
  while (true) {
    const int ok = Cal_hpz_equ_beam_method(L, mode);
    if (JS_ERROR_CODE) return 0;
    if (ok) return 1;
    if (L >= T) {
      tell_error(201, "经典法计算时，土层深度不足或找不到弯矩零点 !");
      return 0;
    }
    L = std::min(T, 2 * L);
  }
}

int HPZ::calculate_deep(float& out) {
  JS_ERROR_CODE = 0;
  classic_embed = 0;
  cur_step = -1;
  for (int i = 0; i < exc_num; ++i) {
    // Form_beam_date sets dig_depth, which the soil cut and the equivalent beam read, so it has to
    // run first in each stage.
    cur_step = i;
    if (!Form_beam_date(i) || !divide_beam(elem_len)) return 0;
    soil.get_soil_date_down_xy(&soil_dig, -dig_depth);
    soil_dig.water = std::min(-water_in, soil_dig.top);
    if (!Gived_disp_infor(0) || !Gived_disp_infor(1)) return 0;
    const int ok = Cal_classical_result(1);
    del_temp_pointer();
    if (!ok && i == exc_num - 1) return 0;
  }
  // The stage model built here is not a solved stage.
  cur_step = -1;
  out = classic_embed;
  return 1;
}
