// Pile held by anchors with soil springs limited to the soil's resistance:
// anchors activated step by step, springs below the final pit depth, and
// springs scaled down where the pressure they carry exceeds the limit.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "murmsh/Hpz.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kNoLimit = 1e20f;
float rad(float deg) { return deg * kPi / 180.0f; }
}  // namespace

HPZ_ZM::HPZ_ZM() {
  extra_key_num = 0;
  press_num = 0;
  staged_anchor_loads = true;
}

HPZ_ZM::~HPZ_ZM() {
  delete[] factor_above;
  delete[] factor_below;
}

HPZ_ZM::HPZ_ZM(const HPZ_ZM& o) : HPZ(o) {
  staged_anchor_loads = true;
  copy_own(o);
}

HPZ_ZM& HPZ_ZM::operator=(const HPZ_ZM& o) {
  // copy_own frees this object's scale factors before it reads those of o, so assigning an object
  // to itself would lose them.
  if (this == &o) return *this;
  HPZ::operator=(o);
  copy_own(o);
  return *this;
}

void HPZ_ZM::copy_own(const HPZ_ZM& o) {
  limit_method = o.limit_method;
  iterate = o.iterate;
  // The scale factors live only inside a step; a copy made then owns its own.
  delete[] factor_above;
  delete[] factor_below;
  factor_above = factor_below = nullptr;
  if (o.factor_above) {
    factor_above = new float[std::max(o.node_num, 1)];
    std::copy(o.factor_above, o.factor_above + o.node_num, factor_above);
  }
  if (o.factor_below) {
    factor_below = new float[std::max(o.node_num, 1)];
    std::copy(o.factor_below, o.factor_below + o.node_num, factor_below);
  }
  resist_q = o.resist_q;
  round_max = o.round_max;
  slope_flag = o.slope_flag;
  slope_angle = o.slope_angle;
  front_num = o.front_num;
  std::copy(o.front_depth, o.front_depth + 100, front_depth);
  std::copy(o.front_above, o.front_above + 100, front_above);
  std::copy(o.front_below, o.front_below + 100, front_below);
  top_moment = o.top_moment;
}

// Lists the key points from the top down: pile top, every anchor, pit bottom, extra soil points,
// toe. Anchor p therefore has key number p + 1, which Smoth_result relies on. Stages from step_num
// on take the base class's key points and have no extra ones.
int HPZ_ZM::Form_beam_date(int i) {
  if (JS_ERROR_CODE) return 0;
  if (i >= step_num) {
    const int ok = HPZ::Form_beam_date(i);
    extra_key_num = 0;
    return ok;
  }
  std::vector<float> d, s;
  std::vector<int> k, a;
  auto add = [&](float depth, float stiffness, int kind, int anc) {
    d.push_back(depth);
    s.push_back(stiffness);
    k.push_back(kind);
    a.push_back(anc);
  };
  add(-top_elev, cap_beam == 1 ? cap_stiff : 0.0f, 2, -1);
  // Depth that decides which anchors act: stage 0 gives 0 and stage 2 gives step_depth[1]. With
  // one_step the full pit depth counts at once.
  const float g = one_step == 1 ? pit_depth : (i == 0 ? 0.0f : step_depth[i - 1]);
  for (int p = 0; p < anchor_num; ++p) {
    // An anchor that does not act yet keeps its key point with zero stiffness, so key numbers do
    // not shift between these stages.
    const bool acts = anchor[p].depth <= g;
    add(anchor[p].depth, acts ? anchor[p].stiff : 0.0f, acts ? 0 : 2, acts ? p : -1);
  }
  // The soil springs begin at the final pit bottom in each of these stages, not at the depth dug
  // so far.
  add(pit_depth, 0, 2, -1);
  // Layer boundaries between the pit bottom and the pile bottom fall on nodes.
  const float toe = pit_depth + embed_len;
  // Elevations are negative depths. With pit_depth 10 and embed_len 6 the lookups ask at -10.001
  // and -15.999, so a boundary on either end picks the layer inside the embedded part.
  const int first = soil_slope.get_soil_layer_id(-pit_depth - 0.001f);
  const int last = soil_slope.get_soil_layer_id(-toe + 0.001f);
  std::vector<float> extra;
  for (int l = first; l >= 0 && l < last; ++l) {
    float z1, z2;
    if (soil_slope.Get_Z1_Z2(l, z1, z2)) extra.push_back(-z2);
  }
  if (limit_method == 1) {
    const float third = pit_depth + embed_len / 3;
    if (soil_slope.get_soil_layer_id(-third + 0.001f) == soil_slope.get_soil_layer_id(-third - 0.001f))
      extra.push_back(third);
  }
  // The test below compares only with the last point added, so the extra points must come in
  // ascending order.
  std::sort(extra.begin(), extra.end());
  int added = 0;
  for (float z : extra) {
    // A boundary on the dig level, the toe or another point is already a node.
    if (z - d.back() < 0.001f || toe - z < 0.001f) continue;
    add(z, 0, 2, -1);
    ++added;
  }
  add(toe, 0, 2, -1);
  if (!set_key_points(d.data(), s.data(), k.data(), a.data(), static_cast<int>(d.size()))) return 0;
  extra_key_num = added;
  // Counting back over the toe and the extra points gives the pit bottom. With 3 anchors and 2
  // extra points there are 8 keys, and 8 - 2 - 2 = 4 follows the top (0) and the anchors (1 to 3).
  dig_depth = key_depth[key_num - extra_key_num - 2];
  return check_key_points();
}

// Splits each stretch between key points into equal elements of about x, so that key points are
// nodes, and shortens x while fewer than 50 nodes result.
int HPZ_ZM::divide_beam(float x) {
  if (JS_ERROR_CODE) return 0;
  if (key_num < 2 || !(x > 0)) {
    tell_error(301, "单元长度错误 !");
    return 0;
  }
  // Adding 0.1 before truncating rounds up only from a remainder of about 0.9: with len 1, a
  // stretch of 3.95 gets 4 pieces and one of 3.85 gets 3.
  auto pieces = [](float diff, float len) { return std::max(1, static_cast<int>(diff / len + 0.1f)); };
  auto count = [&](float len) {
    int n = 1;
    for (int j = 0; j + 1 < key_num; ++j) n += pieces(key_depth[j + 1] - key_depth[j], len);
    return n;
  };
  int n = count(x);
  while (n < 50) {
    x = x * n / 50;
    n = count(x);
  }
  delete[] node;
  delete[] rotation;
  node = new (std::nothrow) HPZ_NODE[n];
  rotation = new (std::nothrow) double[n]();
  if (!node || !rotation) {
    tell_error(301, "内存不够");
    return 0;
  }
  node[0].depth = key_depth[0];
  node[0].spring = key_stiff[0];
  // A key node's number is its key index, and the nodes in between are numbered from key_num
  // upward, so a small number identifies an anchor node.
  int k = 1, next = key_num;
  for (int j = 0; j + 1 < key_num; ++j) {
    const float diff = key_depth[j + 1] - key_depth[j];
    const int c = pieces(diff, x);
    for (int m = 1; m <= c && k < n; ++m, ++k) {
      node[k].depth = key_depth[j] + m * (diff / c);
      if (m == c) {
        node[k].number = j + 1;
        node[k].spring = key_stiff[j + 1];
      } else {
        node[k].number = next++;
      }
    }
  }
  if (k != n || next != n) tell_error(201, "Error in divide beam 2");
  node_num = n;
  elem_num = n - 1;
  return 1;
}

// Fills areas, coefficients and springs from the dig level down. A bad dig node still returns 1;
// calculate_step tests JS_ERROR_CODE after the call instead of the result.
int HPZ_ZM::Form_surport_stiff() {
  if (JS_ERROR_CODE) return 0;
  const int g = dig_node();
  if (g < 0 || g == node_num - 1) {
    tell_error(201, "Error in Form surport stiff");
    return 1;
  }
  for (int i = 0; i < node_num; ++i)
    node[i].area = node[i].k_above = node[i].k_below = node[i].limit_above = node[i].limit_below = 0;
  const float w = calc_width / 1000.0f;
  for (int e = g; e < elem_num; ++e) {
    const float half = (node[e + 1].depth - node[e].depth) / 2 * w;
    node[e].area += half;
    node[e + 1].area += half;
  }
  auto fa = [&](int i) { return factor_above ? factor_above[i] : 1.0f; };
  auto fb = [&](int i) { return factor_below ? factor_below[i] : 1.0f; };
  const float toe = pit_depth + embed_len;
  // Integrated spring halves of element e with z0 the depth of zero coefficient.
  auto element_springs = [&](int e, float z0, bool constant, float layer_at) {
    const float z1 = node[e].depth, z2 = node[e + 1].depth, L = z2 - z1, zm = (z1 + z2) / 2;
    // The element's upper end decides between the two constants for the whole element. With
    // reverse_len 0 every element starts above the toe and takes normal_k.
    const float f = constant ? 1000.0f * (z1 <= toe - reverse_len ? normal_k : reverse_k) : 0.0f;
    const int id = soil_slope.get_soil_layer_id(-layer_at);
    if (id < 0) return std::pair<float, float>(0.0f, 0.0f);
    const soil_layer_date& Ly = soil_slope.layers[id];
    float b = 0, c = 0;
    if (Ly.method == 0) {
      node[e].k_below = Ly.m * (z1 - z0) + f;
      node[e + 1].k_above = Ly.m * (z2 - z0) + f;
      auto prim = [&](float z) { return Ly.m * (z - z0) * (z - z0) / 2 + f * z; };
      // The linear coefficient gives the lower node more. With m 5000, f 0 and an element from 0
      // to 1 below z0, the halves are 625 and 1875, together 2500.
      b = prim(z1 + L / 2) - prim(z1);
      c = prim(z2) - prim(z2 - L / 2);
    } else if (Ly.method == 1) {
      // The coefficient grows with the root of the depth below z0, so its integral contains the
      // cube of r. The bound of 0 keeps the root real.
      auto r = [&](float z) { return std::sqrt(std::max(z - z0, 0.0f)); };
      node[e].k_below = Ly.c_value * r(z1) + f;
      node[e + 1].k_above = Ly.c_value * r(z2) + f;
      b = f * L / 2 + (2 * Ly.c_value / 3) * (std::pow(r(zm), 3.0f) - std::pow(r(z1), 3.0f));
      c = f * L / 2 + (2 * Ly.c_value / 3) * (std::pow(r(z2), 3.0f) - std::pow(r(zm), 3.0f));
    } else if (Ly.method == 2) {
      node[e].k_below = node[e + 1].k_above = Ly.k;
      b = c = Ly.k * L / 2;
    }
    return std::pair<float, float>(b, c);
  };
  // Nodes above the dig level keep the cap or anchor stiffness set by divide_beam; the others
  // start from zero because the loop below adds to them.
  for (int i = 0; i < node_num; ++i) node[i].spring = i >= g ? 0.0f : node[i].spring;
  for (int e = g; e < elem_num; ++e) {
    const auto [b, c] = element_springs(e, dig_depth, true, (node[e].depth + node[e + 1].depth) / 2);
    node[e].spring += b * fb(e);
    node[e + 1].spring += c * fa(e + 1);
  }
  for (int i = g; i < node_num; ++i) {
    // The halves already carry their factors, so only the width is applied here. k_above and
    // k_below take the factor but no width.
    node[i].spring *= w;
    node[i].k_above *= fa(i);
    node[i].k_below *= fb(i);
  }
  if (upper_spring) {
    for (int e = 0; e < g; ++e) {
      const float half = (node[e + 1].depth - node[e].depth) / 2 * w;
      node[e].area += half;
      node[e + 1].area += half;
    }
    // Collected apart because node[i].spring already holds the anchor stiffness and, at the dig
    // node, the lower soil spring, which upper_factor must not scale.
    std::vector<float> add(node_num, 0.0f);
    for (int e = 0; e < g; ++e) {
      const auto [b, c] = element_springs(e, 0.0f, true, node[e].depth + 0.0005f);
      add[e] += b * fb(e);
      add[e + 1] += c * fa(e + 1);
    }
    for (int i = 0; i <= g; ++i) node[i].spring += add[i] * w * upper_factor;
  }
  return 1;
}

void HPZ_ZM::Get_beam_load_all(double x1, double x2, double* q1, double* q2, float factor) const {
  // This pile reads a jump the other way round from the plain pile: the upper
  // end of an element takes the value just above it and the lower end the
  // value just below it.
  const float z1 = static_cast<float>(x1), z2 = static_cast<float>(x2);
  *q1 = factor * (table_load(press_num, press_depth, press_above, press_below, z1, false) -
                  table_load(front_num, front_depth, front_above, front_below, z1, false));
  *q2 = factor * (table_load(press_num, press_depth, press_above, press_below, z2, true) -
                  table_load(front_num, front_depth, front_above, front_below, z2, true));
}

float HPZ_ZM::table_load(int n, const float* depth, const float* above, const float* below, float z,
                         bool lowerEnd) {
  // A load table covers only its own depths: a thrust that stops at the slip
  // surface puts nothing on the pile below it, whatever its last row holds. An
  // element starting at the last row, or ending at the first, lies outside.
  constexpr float tol = 0.00001f;
  if (n <= 0) return 0.0f;
  if (lowerEnd ? (z <= depth[0] + tol || z > depth[n - 1] + tol) : (z < depth[0] - tol || z >= depth[n - 1] - tol))
    return 0.0f;
  return lowerEnd ? liner_inter_2_right(n, depth, above, below, z) : liner_inter_2_left(n, depth, above, below, z);
}

void HPZ_ZM::element_pressure(int, double x1, double x2, double* q1, double* q2) const {
  Get_beam_load_all(x1, x2, q1, q2, 1.0f);
}

int HPZ_ZM::Form_load_vecter(int stage, double* loads) {
  if (!HPZ::Form_load_vecter(stage, loads)) return 0;
  if (elem_num > 0) {
    double f[6];
    cal_eload_beam(node[1].depth - node[0].depth, 0, top_moment, 0, 0, f);
    const int fr[3] = {id_lat[0], id_twist[0], id_rot[0]};
    for (int m = 0; m < 3; ++m)
      if (fr[m] != -1) loads[fr[m]] += f[m];
  }
  return 1;
}

// Limit pressure of the soil at depth u, never negative. Side 1 is the face above a node and 0 the
// one below it. Limit method 2 reads soil_dig, which Form_point_reactmax must have prepared.
float HPZ_ZM::limit_at(float u, int side) const {
  const int id = soil_slope.get_soil_layer_id(-u);
  if (id < 0) return 0;
  const soil_layer_date& L = soil_slope.layers[id];
  float g = 0;
  if (L.type == 1) {
    g = L.kh * L.eta * L.rc;
  } else if (L.fai >= 90.0f - 0.00001f) {
    // The formulas below divide by the cosine of this angle, which goes to zero at 90 degrees, so
    // a huge finite limit is used instead.
    g = kNoLimit;
  } else {
    const float phi = rad(L.fai), beta = rad(slope_angle), c = L.c, q = resist_q;
    float sigma = 0;
    for (int i = 0; i < soil_slope.num; ++i) {
      float z1, z2;
      soil_slope.Get_Z1_Z2(i, z1, z2);
      // Weight counts only between the dig level and u. With dig_depth 10 and u 13, layers 8 to 12
      // at 18 and 12 to 20 at 20 give 18 * 2 + 20 * 1 = 56.
      const float top = std::min(-z1 < dig_depth ? dig_depth : -z1, u);
      const float bot = std::min(-z2, u);
      if (bot > top) sigma += soil_slope.layers[i].gama * (bot - top);
    }
    const float cb = std::cos(beta), cp = std::cos(phi);
    const int method = (limit_method >= 0 && limit_method <= 2) ? limit_method : 0;
    if (method == 0 && !slope_flag) {
      g = 4 * (c + (q + sigma) * std::tan(phi)) / cp;
    } else if (method == 0) {
      // The root is real only while the friction angle exceeds the slope angle; otherwise the
      // limit is 0.
      g = L.fai > slope_angle + 0.00001f ? 4 * (q + sigma) * cb * std::sqrt(cb * cb - cp * cp) / (cp * cp) : 0.0f;
    } else if (method == 1 && slope_flag && slope_angle >= 8.0f - 0.00001f) {
      const float R = std::sqrt(std::max(cb * cb - cp * cp, 0.0f));
      g = 4 * sigma * cb * cb * R / (cp * cp) - q * cb * (cb - R) / (cb + R);
    } else if (method == 1) {
      g = 4 * sigma * std::tan(phi) / cp - q * (1 - std::sin(phi)) / (1 + std::sin(phi));
    } else {
      g = u > pit_depth + 0.00001f ? soil_dig.get_soil_press_p(-u) : 0.0f;
    }
  }
  // The caller shifts u by 0.0005 from the node, so a tolerance of 0.001 still recognises the dig
  // level and the toe.
  if (side == 1 && std::fabs(u - dig_depth) < 0.001f) g = 0;
  if (side == 0 && std::fabs(u - (pit_depth + embed_len)) < 0.001f) g = 0;
  return g < 0.00001f ? 0.0f : g;
}

int HPZ_ZM::Form_point_reactmax(int, int side) {
  if (JS_ERROR_CODE) return -1;
  const int g = dig_node();
  if (g < 0 || g == node_num - 1) {
    tell_error(201, "Error in Form point reactmax");
    return 1;
  }
  for (int i = 0; i < g; ++i) node[i].limit_above = node[i].limit_below = 0;
  // The passive limit is read from the soil below the dig key point with the
  // pit's own water level, not from whatever column a stage left behind.
  const bool rebuilt = limit_method == 2;
  if (rebuilt) {
    soil.get_soil_date_down_xy(&soil_dig, -key_depth[key_num - extra_key_num - 2]);
    soil_dig.water = -water_in;
  }
  for (int i = g; i < node_num; ++i) {
    // The shift lets a node on a layer boundary read the layer above for one side and the layer
    // below for the other.
    const float u = node[i].depth + (side == 1 ? -0.0005f : 0.0005f);
    (side == 1 ? node[i].limit_above : node[i].limit_below) = limit_at(u, side);
  }
  if (rebuilt) soil_dig.free();
  return 1;
}

// Turns displacements into soil pressures, so it must run before calculate_step multiplies disp[0]
// by 1000. Component 0 gets a value on each side of a node, component 1 a mean over the node's
// area.
int HPZ_ZM::Cal_react_force(int c) {
  if (JS_ERROR_CODE) return 0;
  for (int n = 0; n < node_num; ++n)
    if (node[n].depth < dig_depth - 0.01f) node[n].react[c] = node[n].react_below[c] = 0;
  const int g = dig_node();
  if (g < 0) return 1;
  for (int n = g; n < node_num; ++n) {
    HPZ_NODE& nd = node[n];
    if (c == 1) {
      nd.react[1] = nd.area > 0 ? nd.spring * nd.disp[1] / nd.area : 0.0f;
    } else {
      nd.react[0] = nd.k_above * nd.disp[0];
      nd.react_below[0] = nd.k_below * nd.disp[0];
    }
  }
  return 1;
}

int HPZ_ZM::Smoth_result() {
  if (JS_ERROR_CODE) return 0;
  // Stage i is taken to have its first i anchors acting. In stage 2 with 3 anchors, nodes 1 and 2
  // keep their shear jump and number 3 is averaged.
  const int a = one_step == 1 ? anchor_num : cur_step;
  // Key points 1..a are the acting anchors, whose shear jumps stay. A capping
  // beam's concentrated reaction at the pile top stays whole too, instead of
  // being halved against the zero above; so does a hinged or fixed foot's. A
  // soil spring at the top or at a free foot is smoothed like the others.
  const int bottom = pile_bottom_condition();
  const bool held_foot = bottom == 1 || bottom == 2;
  const bool held_top = cap_beam == 1;
  for (int n = 0; n < node_num; ++n) {
    HPZ_NODE& nd = node[n];
    const bool first = n == 0, last = n == node_num - 1;
    if (!first && !last) nd.m_below[0] = nd.m_above[0] = (nd.m_above[0] + nd.m_below[0]) / 2;
    const bool held = (first && held_top) || (last && held_foot);
    if ((first || nd.number > a) && !held) nd.q_below[0] = nd.q_above[0] = (nd.q_above[0] + nd.q_below[0]) / 2;
  }
  return 1;
}

int HPZ_ZM::calculate_step(int i) {
  if (i < 0 || i >= stage_num) {
    tell_error(201, "计算步骤越界 !");
    return 0;
  }
  // A step already current is not solved again, so calculate_ZM calls BeiFen_control before it
  // repeats one.
  if (i == cur_step) return 1;
  if (JS_ERROR_CODE) return 0;
  delete[] line;
  line = nullptr;
  line_num = 0;
  cur_step = i;
  if (!Form_beam_date(i) || !divide_beam(elem_len) || JS_ERROR_CODE) return 0;
  if (!Form_id() || !Form_m() || !Form_col() || !alloc_stage_arrays()) return 0;
  soil.get_soil_date_down_xy(&soil_dig, -dig_depth);
  // Keeps the water level from standing above the soil column: with water_in 8 and a column top at
  // -10 the level becomes -10.
  soil_dig.water = std::min(-water_in, soil_dig.top);
  Form_surport_stiff();
  if (JS_ERROR_CODE || !Form_stiff_matrix() || !Gived_disp_infor(0)) return 0;
  if (!Form_load_vecter(i, load)) return 0;
  if (!solve_stage()) return 0;
  Update_recorder(0);
  Cal_react_force(0);
  if (i < exc_num) Cal_react_force(1);
  if (!Smoth_result() || !Cal_outlook_force(0)) return 0;
  for (int n = 0; n < node_num; ++n) node[n].disp[0] *= 1000.0f;
  Form_react_force_line(0);
  Get_Max_result();
  if (JS_ERROR_CODE) return 0;
  del_temp_pointer();
  return 1;
}

// Rebuilds the model for another pass, carrying the given displacements and anchor displacements
// across. At step 0 neither is put back.
int HPZ_ZM::BeiFen_control() {
  std::vector<HPZ_GIVED> keep;
  const bool had = cur_step > 0 && gived[0];
  if (had) keep.assign(gived[0], gived[0] + gived_num);
  float disp[20];
  std::copy(anchor_disp, anchor_disp + 20, disp);
  if (!rebuild()) return 0;
  if (had) {
    gived_num = static_cast<int>(keep.size());
    gived[0] = new (std::nothrow) HPZ_GIVED[std::max(gived_num, 1)];
    if (!gived[0]) {
      tell_error(301, "内存不够");
      return 0;
    }
    std::copy(keep.begin(), keep.end(), gived[0]);
    std::copy(disp, disp + 20, anchor_disp);
  }
  return 1;
}

// Solves one step by repeated passes. The inner loop adjusts reverse_len to the zone from
// bottom_reverse_zone; the outer one scales down overloaded springs until none exceeds its limit
// or round_max is reached. The factors are dropped on return.
int HPZ_ZM::calculate_ZM(int step) {
  delete[] factor_above;
  delete[] factor_below;
  factor_above = factor_below = nullptr;
  int ok = 1;
  for (int r = 0; r < round_max && ok; ++r) {
    reverse_len = 0;
    for (int inner = 1; inner <= 5; ++inner) {
      if (!calculate_step(step)) { ok = 0; break; }
      Form_point_reactmax(0, 1);
      Form_point_reactmax(0, 0);
      // node_num is known only after the first solution, and the arrays keep that size, so later
      // passes must give the same number of nodes.
      if (!factor_above) {
        factor_above = new float[node_num];
        factor_below = new float[node_num];
        std::fill(factor_above, factor_above + node_num, 1.0f);
        std::fill(factor_below, factor_below + node_num, 1.0f);
      }
      const float a = bottom_reverse_zone();
      if (std::fabs(reverse_len - a) < 0.1f || inner == 5 || iterate == 0) break;
      reverse_len = a;
      if (!BeiFen_control()) { ok = 0; break; }
    }
    if (!ok || !factor_above) break;
    bool converged = true;
    for (int n = node_num - 1; n >= 0; --n) {
      HPZ_NODE& nd = node[n];
      if (nd.depth < pit_depth + 0.001f) continue;
      const float ra = std::fabs(nd.react[0]), rb = std::fabs(nd.react_below[0]);
      if (ra > nd.limit_above + 0.00001f) {
        // The reaction was found with the old factor in place, so the ratio multiplies it: limit
        // 150, reaction 200 and an old factor of 0.8 give 0.6. A factor can only fall from pass to
        // pass.
        factor_above[n] = ra <= 0.00001f ? 0.0f : nd.limit_above / ra * factor_above[n];
        converged = false;
      }
      if (rb > nd.limit_below + 0.00001f) {
        factor_below[n] = rb <= 0.00001f ? 0.0f : nd.limit_below / rb * factor_below[n];
        converged = false;
      }
    }
    // Leaves before BeiFen_control so that the last solution stays in place for the caller.
    if (converged || iterate == 0 || r + 1 >= round_max) break;
    if (!BeiFen_control()) ok = 0;
  }
  delete[] factor_above;
  delete[] factor_below;
  factor_above = factor_below = nullptr;
  return ok;
}
