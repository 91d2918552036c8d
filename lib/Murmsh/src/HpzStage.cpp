// The stage loop: solve, hold supports that move back, element forces, soil
// pressures, envelopes, pressure line and the maxima of the exchange data.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "murmsh/Hpz.h"

namespace {
// Penalty that pins a held support at its recorded displacement.
constexpr double kHoldFactor = 1e10;
// Upper bound on the solutions calculate_DTQ runs while it searches for the reverse zone.
constexpr int kMaxReverseRounds = 5;
constexpr float kReverseSettled = 0.1f;  // m
}  // namespace

int HPZ::solve_stage() {
  // Check_result pins at most one more support per round, so gived_num + 1 rounds are enough to
  // pin them all and solve once more.
  for (int round = 0; round <= gived_num; ++round) {
    // Factoring and solving overwrite their arrays, and the penalty changes them too. Each round
    // therefore starts from fresh copies, and stiff and load stay as assembled.
    std::copy(stiff, stiff + block_size + 1, stiff_work);
    std::copy(load, load + eq_num + 1, load_work);
    Change_stiff_loads_for_Gived_disp(0);
    skyline_factor(stiff_work, block_first, block_last, diag_addr, first_row, pivot);
    skyline_solve(stiff_work, eq_num + 1, block_first, block_last, diag_addr, first_row, pivot, 1, load_work);
    Form_output_result(0);
    const int settled = Check_result(0);
    // Check_result also answers 1 on an error, so the error code is tested before its answer is
    // believed.
    if (JS_ERROR_CODE) return 0;
    if (settled) return 1;
  }
  return 1;
}

int HPZ::calculate_step(int i) {
  if (i < 0 || i >= stage_num) {
    tell_error(201, "计算步骤越界 !");
    return 0;
  }
  // A stage that is already current is not solved again; rebuild sets cur_step to -1 to get past
  // this test.
  if (i == cur_step) return 1;
  if (JS_ERROR_CODE) return 0;
  // The depths in line belong to the previous mesh. They are dropped here and formed anew by
  // Form_react_force_line.
  delete[] line;
  line = nullptr;
  line_num = 0;
  // Set before assembly, because element_loads and Gived_disp_infor read the stage from cur_step.
  cur_step = i;
  if (!Form_beam_date(i) || !divide_beam(elem_len) || JS_ERROR_CODE) return 0;
  if (!Form_id() || !Form_m() || !Form_col() || !alloc_stage_arrays()) return 0;
  soil.get_soil_date_down_xy(&soil_dig, -dig_depth);
  // Depths are positive downward but the profile uses elevations, hence the minus. The water level
  // is capped at the soil surface: with top -8 and water_in 6, -6 is lowered to -8.
  soil_dig.water = std::min(-water_in, soil_dig.top);
  Form_surport_stiff();
  if (JS_ERROR_CODE) return 0;
  Form_stiff_matrix();
  if (JS_ERROR_CODE) return 0;
  Gived_disp_infor(0);
  Gived_disp_infor(1);
  if (JS_ERROR_CODE) return 0;
  Form_load_vecter(i, load);
  if (JS_ERROR_CODE) return 0;
  if (!solve_stage()) return 0;
  // Must come before Cal_react_force, which turns nodal forces into pressures and clears those
  // above the dig level, where the anchor forces would be lost.
  Update_recorder(0);
  Cal_react_force(0);
  if (i < exc_num) Cal_react_force(1);
  Smoth_result();
  Cal_outlook_force(0);
  Cal_outlook_force(1);
  // Scaled by 1000 only now: the recorder and the anchor forces above work with the unscaled
  // displacement, while the maxima and the exchange data take the scaled one.
  for (int n = 0; n < node_num; ++n) node[n].disp[0] *= 1000.0f;
  Form_react_force_line(0);
  Form_react_force_line(1);
  Get_Max_result();
  if (JS_ERROR_CODE) return 0;
  del_temp_pointer();
  return 1;
}

int HPZ::Gived_disp_infor(int c) {
  if (JS_ERROR_CODE) return 0;
  // The rows are created once and live through the later stages, since their recorded
  // displacements are needed there. Anchors come first, so row p is anchor p, and floors follow
  // from anchor_num.
  if (!gived[c]) {
    gived_num = anchor_num + floor_num;
    gived[c] = new (std::nothrow) HPZ_GIVED[std::max(gived_num, 1)];
    if (!gived[c]) {
      tell_error(301, "内存不够");
      return 0;
    }
    for (int p = 0; p < anchor_num; ++p) gived[c][p] = {0, anchor[p].depth, 0, 0, 0, 0, 0, 0};
    for (int f = 0; f < floor_num; ++f) gived[c][anchor_num + f] = {0, floor_depth[f], 1, 0, 0, 0, 0, 0};
  }
  HPZ_GIVED* g = gived[c];
  if (cur_step < exc_num) {
    for (int r = 0; r < gived_num; ++r) g[r].state = g[r].fixed = 0;
    if (cur_step > 0)
      for (int r = 0; r < std::min(cur_step, gived_num); ++r) g[r].state = 1;
  } else {
    const int k = cur_step - exc_num;
    for (int r = 0; r < gived_num; ++r) {
      g[r].fixed = 0;
      if (g[r].kind == 0) {
        g[r].state = 1;
      } else {
        // Floor f acts from stage exc_num + f onward. It is pinned from the first round, at the
        // displacement recorded at the end of the stage before, while anchors stay free until
        // Check_result pins them.
        const bool acting = r - anchor_num <= k;
        g[r].state = acting ? 2 : 0;
        g[r].fixed = acting ? 1 : 0;
      }
    }
  }
  // The mesh is divided anew for each stage, so the nearest node is searched again; on a tie the
  // lower index wins.
  for (int r = 0; r < gived_num; ++r) {
    int best = 0;
    for (int n = 1; n < node_num; ++n)
      if (std::fabs(g[r].depth - node[n].depth) < std::fabs(g[r].depth - node[best].depth)) best = n;
    g[r].node = best;
  }
  return 1;
}

int HPZ::Change_stiff_loads_for_Gived_disp(int c) {
  if (JS_ERROR_CODE) return 0;
  for (int r = 0; r < gived_num; ++r) {
    if (gived[c][r].fixed != 1) continue;
    const int e = id_lat[gived[c][r].node];
    if (e == -1) continue;
    double& d = stiff_work[diag_addr[e]];
    // The huge diagonal drowns the other terms of the row, so the solution returns the recorded
    // value. With a diagonal of 20000 and disp 0.005 it becomes 2e14, the load 1e12, and their
    // quotient is 0.005 again.
    d *= kHoldFactor;
    load_work[e] = gived[c][r].disp * d;
  }
  return 1;
}

int HPZ::Check_result(int c) {
  if (JS_ERROR_CODE) return 1;
  for (int r = 0; r < gived_num; ++r) {
    HPZ_GIVED& g = gived[c][r];
    // A larger displacement means the wall has moved back toward the soil at this support. Only
    // the first such support is pinned, because pinning it changes the movement at the others; the
    // 0 asks for another solution.
    if (g.state == 1 && g.fixed == 0 && node[g.node].disp[c] > g.disp) {
      g.fixed = 1;
      return 0;
    }
  }
  return 1;
}

int HPZ::Update_recorder(int c) {
  if (JS_ERROR_CODE) return 0;
  for (int r = 0; r < gived_num; ++r) {
    HPZ_GIVED& g = gived[c][r];
    // Recorded for each row, acting or not, so that a support that comes into play later finds the
    // position of the wall before it.
    g.disp = node[g.node].disp[c];
    // Every anchor that carries load in this stage reports its force, the
    // single-step model (all anchors in stage 0) included.
    if (g.kind == 0) g.force = (anchor_node(r) >= 0 || g.fixed) ? -node[g.node].react[c] : 0.0f;
  }
  // The position of the wall at the level of anchor cur_step is kept as the zero reading from
  // which that anchor's stretch is measured.
  if (cur_step < anchor_num) {
    const float d = anchor[cur_step].depth;
    int best = 0;
    for (int n = 1; n < node_num; ++n)
      if (std::fabs(d - node[n].depth) < std::fabs(d - node[best].depth)) best = n;
    anchor_disp[cur_step] = node[best].disp[c];
  }
  return 1;
}

// Pull of anchor p on the wall (positive toward the soil) at its node.
float HPZ::stage_anchor_force(int p, const HPZ_NODE& nd) const {
  // With stiff 20000, anchor_disp -0.002, disp -0.007 and pre_force 100 the pull is 20000 * 0.005
  // + 100 = 200. A wall moving toward the pit raises it. Form_load_vecter puts the constant part
  // into the loads, so the two must change together.
  return anchor[p].stiff * (anchor_disp[p] - nd.disp[0]) + anchor[p].pre_force;
}

int HPZ::Form_output_result(int c) {
  if (JS_ERROR_CODE) return 0;
  // skyline_solve has replaced the loads by the displacements, so this reads the solution.
  const double* sol = load_work;
  // No element lies above the first node or below the last one, so the loop does not write these
  // sides.
  node[0].q_above[c] = node[0].m_above[c] = 0;
  node[node_num - 1].q_below[c] = node[node_num - 1].m_below[c] = 0;
  double k[36], f[6], fe[6];
  for (int e = 0; e < elem_num; ++e) {
    const int fr[6] = {id_lat[e], id_twist[e], id_rot[e], id_lat[e + 1], id_twist[e + 1], id_rot[e + 1]};
    double u[6];
    for (int m = 0; m < 6; ++m) u[m] = fr[m] == -1 ? 0.0 : sol[fr[m]];
    beam_element_stiff(node[e].depth, node[e + 1].depth, ix, iy, E, mu, k);
    mut_matrix(f, k, u, 6, 6, 1);
    element_loads(e, fe);
    // Stiffness times displacement includes the effect of the nodal loads that stand in for the
    // pressure; taking them off leaves the true end forces.
    for (int m = 0; m < 6; ++m) f[m] -= fe[m];
    node[e].disp[c] = static_cast<float>(u[0]);
    node[e].q_below[c] = static_cast<float>(f[0]);
    node[e].m_below[c] = static_cast<float>(-f[2]);
    node[e + 1].disp[c] = static_cast<float>(u[3]);
    // The two ends of an element have opposite sign conventions. Turning one of them makes shear
    // and moment continuous across a node without a support or load.
    node[e + 1].q_above[c] = static_cast<float>(-f[3]);
    node[e + 1].m_above[c] = static_cast<float>(f[5]);
    if (c == 0) {
      rotation[e] = u[2];
      rotation[e + 1] = u[5];
    }
  }
  for (int n = 0; n < node_num; ++n) node[n].react[c] = node[n].disp[c] * node[n].spring;
  // react is the force of the support on the wall, negated.
  for (int p = 0; p < anchor_num; ++p) {
    const int n = anchor_node(p);
    if (n < 0 || !anchor_loaded(p)) continue;
    HPZ_NODE& nd = node[n];
    // The node spring includes the anchor stiffness. It is taken out first, because the anchor
    // acts on the movement since its installation and not on the whole displacement.
    nd.react[c] = (nd.spring - anchor[p].stiff) * nd.disp[c] - stage_anchor_force(p, nd);
  }
  return 1;
}

int HPZ::Cal_react_force(int c) {
  if (JS_ERROR_CODE) return 0;
  const float w = calc_width / 1000.0f;
  for (int n = 0; n < node_num; ++n) {
    HPZ_NODE& nd = node[n];
    // Above the dig level there is no soil in front, so the reaction is cleared, that of the
    // anchors included.
    if (nd.depth < dig_depth - 0.01f) {
      nd.react[c] = 0;
      continue;
    }
    const float up = n > 0 ? nd.depth - node[n - 1].depth : nd.depth;
    const float down = n + 1 < node_num ? node[n + 1].depth - nd.depth : 0.0f;
    // Each node answers for half of the element on either side. With nodes 0.5 apart and
    // calc_width 1500, a force of 75 becomes 75 / 0.5 / 1.5 = 100.
    const float trib = (up + down) / 2;
    nd.react[c] = trib > 0 ? nd.react[c] / trib / w : 0.0f;
  }
  return 1;
}

int HPZ::Smoth_result() {
  if (JS_ERROR_CODE) return 0;
  // Below the dig level the soil springs make the shear jump at each node, and averaging spreads
  // those jumps. Above it the jumps come from the supports and are kept.
  const int g = dig_node();
  if (g < 0) {
    tell_error(201, "Error in smooth");
    return 1;
  }
  // A hinged or fixed foot carries a concentrated reaction like a support:
  // its shear jump stays, as the anchors' do, instead of being halved against
  // the zero below the beam.
  const bool held_foot = pile_bottom_condition() == 1 || pile_bottom_condition() == 2;
  for (int n = 0; n < node_num; ++n) {
    HPZ_NODE& nd = node[n];
    // An end node has one element: its moment is that element's end moment
    // (a fixed foot's or a base spring's moment), not half of it.
    if (n == 0) nd.m_above[0] = nd.m_below[0];
    else if (n == node_num - 1) nd.m_below[0] = nd.m_above[0];
    else nd.m_below[0] = nd.m_above[0] = (nd.m_above[0] + nd.m_below[0]) / 2;
    if (held_foot && n == node_num - 1) continue;
    if (n > g && nd.depth > dig_depth) nd.q_below[0] = nd.q_above[0] = (nd.q_above[0] + nd.q_below[0]) / 2;
  }
  return 1;
}

int HPZ::Cal_outlook_force(int c) {
  if (JS_ERROR_CODE) return 0;
  // Copies of the node values as plain arrays, the form the interpolation functions take.
  std::vector<float> z(node_num), ma(node_num), mb(node_num), qa(node_num), qb(node_num);
  for (int n = 0; n < node_num; ++n) {
    z[n] = node[n].depth;
    ma[n] = node[n].m_above[c];
    mb[n] = node[n].m_below[c];
    qa[n] = node[n].q_above[c];
    qb[n] = node[n].q_below[c];
  }
  // Only these totals are reset. The station envelopes keep growing over the stages, so the maxima
  // rebuilt from them cover the stages solved so far.
  max_m_neg[c] = max_m_pos[c] = max_q[c] = 0;
  for (int s = 0; s < station_num; ++s) {
    HPZ_STATION& st = station[s];
    // Both sides of the depth are read, so a jump at a station enters the envelope with its two
    // values.
    for (float v : {liner_inter_2_left(node_num, z.data(), ma.data(), mb.data(), st.depth),
                    liner_inter_2_right(node_num, z.data(), ma.data(), mb.data(), st.depth)}) {
      st.m_min[c] = std::min(st.m_min[c], v);
      st.m_max[c] = std::max(st.m_max[c], v);
    }
    for (float v : {liner_inter_2_left(node_num, z.data(), qa.data(), qb.data(), st.depth),
                    liner_inter_2_right(node_num, z.data(), qa.data(), qb.data(), st.depth)}) {
      st.q_min[c] = std::min(st.q_min[c], v);
      st.q_max[c] = std::max(st.q_max[c], v);
    }
    max_m_neg[c] = std::max(max_m_neg[c], std::fabs(st.m_min[c]));
    max_m_pos[c] = std::max(max_m_pos[c], std::fabs(st.m_max[c]));
    max_q[c] = std::max({max_q[c], std::fabs(st.q_min[c]), std::fabs(st.q_max[c])});
  }
  for (int p = 0; p < anchor_num && gived[c]; ++p) {
    // Converts the force in the calculated width to one anchor: with per_pile() 1.5 and space 3, a
    // force of 100 becomes 100 / 0.5 = 200.
    const float each = gived[c][p].force / (per_pile() / anchor[p].space);
    anchor_force_max[c][p] = std::max(anchor_force_max[c][p], each);
  }
  return 1;
}

int HPZ::Form_react_force_line(int c) {
  if (JS_ERROR_CODE) return 0;
  // The work arrays free themselves on every path, an exhausted memory included.
  try {
    return FormReactForceLine(c);
  } catch (const std::bad_alloc&) {
    tell_error(301, "内存不够");
    return 0;
  }
}

int HPZ::FormReactForceLine(int c) {
  const float toe = pit_depth + embed_len;
  // Call it with c = 0 first: that builds the depths, and the call with c = 1 then fills its own
  // columns on the same points.
  if (c == 0 || !line) {
    // A profile as depths (positive downward) with its two sides.
    struct Profile {
      std::vector<float> z, a, b;
    };
    auto take = [](const soil_date_xy& s, bool passive) {
      int n = 0;
      float *z = nullptr, *a = nullptr, *b = nullptr;
      if (passive) s.form_soil_press_p_func(&n, &z, &a, &b);
      else s.form_soil_press_a_func(&n, &z, &a, &b);
      // Takes ownership of the three arrays at once, so they are released even if a push_back
      // below throws.
      const std::unique_ptr<float[]> zs(z), as(a), bs(b);
      Profile p;
      for (int i = 0; i < n; ++i) {
        p.z.push_back(-z[i]);
        p.a.push_back(a[i]);
        p.b.push_back(b[i]);
      }
      return p;
    };
    auto join = [](const Profile& p, const Profile& q) {
      const int n1 = static_cast<int>(p.z.size()), n2 = static_cast<int>(q.z.size());
      Profile r;
      // Room for the points of both profiles; the merged count returned below cuts the arrays to
      // length.
      r.z.resize(n1 + n2);
      r.a.resize(n1 + n2);
      r.b.resize(n1 + n2);
      const int n = add_segment_function_2(n1, p.z.data(), p.a.data(), p.b.data(), n2, q.z.data(), q.a.data(),
                                           q.b.data(), r.z.data(), r.a.data(), r.b.data());
      r.z.resize(n);
      r.a.resize(n);
      r.b.resize(n);
      return r;
    };
    Profile nodes;
    nodes.z.resize(node_num);
    for (int n = 0; n < node_num; ++n) nodes.z[n] = node[n].depth;
    // The node profile adds zero pressure; it is joined only so that each node depth becomes a
    // point of the line.
    nodes.a.assign(node_num, 0.0f);
    nodes.b.assign(node_num, 0.0f);
    const Profile all = join(join(take(soil_top, false), take(soil_dig, true)), nodes);
    std::vector<float> pts;
    for (float v : all.z)
      if (v <= toe + 0.0001f) pts.push_back(v);
    delete[] line;
    line_num = static_cast<int>(pts.size());
    line = new (std::nothrow) HPZ_LINE[std::max(line_num, 1)];
    if (!line) {
      tell_error(301, "内存不够");
      return 0;
    }
    for (int i = 0; i < line_num; ++i) line[i].depth = pts[i];
  }
  // The filter admits points up to 0.0001 below the toe, so the last one is set exactly on it.
  if (line_num > 0) line[line_num - 1].depth = toe;
  auto left = [&](float z) { return liner_inter_2_left(press_num, press_depth, press_above, press_below, z); };
  auto right = [&](float z) { return liner_inter_2_right(press_num, press_depth, press_above, press_below, z); };
  std::vector<float> nz(node_num), nr(node_num);
  for (int n = 0; n < node_num; ++n) {
    nz[n] = node[n].depth;
    nr[n] = node[n].react[0];
  }
  for (int i = 0; i < line_num; ++i) {
    HPZ_LINE& L = line[i];
    const float z = L.depth;
    L.value_above[c] = -left(z - 0.0002f) * per_pile();
    L.value_below[c] = -left(z + 0.0002f) * per_pile();
    // Above the dig level a net pressure of the other sign is cut to zero. At the dig level itself
    // only the upper side is cut.
    if (z < dig_depth - 0.00001f) {
      L.value_above[c] = std::max(L.value_above[c], 0.0f);
      L.value_below[c] = std::max(L.value_below[c], 0.0f);
    } else if (std::fabs(z - dig_depth) <= 0.00001f) {
      L.value_above[c] = std::max(L.value_above[c], 0.0f);
    }
    // In front of the pile the soil reaction replaces the earth pressure. The point at the dig
    // level keeps the earth pressure on its upper side, so the jump between the two remains
    // visible.
    if (c == 0 && z >= dig_depth - 0.00001f) {
      L.value_below[c] = liner_inter(nz.data(), nr.data(), node_num, z);
      if (std::fabs(z - dig_depth) >= 0.001f) L.value_above[c] = L.value_below[c];
    }
  }
  for (int r = 0; r < anchor_num; ++r) gived[c][r].force_each = gived[c][r].force / (per_pile() / anchor[r].space);
  if (!tuyali[c].Allocate(line_num)) {
    tell_error(301, "内存不够");
    return 0;
  }
  // These curves hold the pressure itself, without the per_pile() factor and without the cut to
  // zero applied to line.
  for (int i = 0; i < line_num; ++i) {
    tuyali[c].depth[i] = line[i].depth;
    tuyali[c].above[i] = -left(line[i].depth - 0.0002f);
    tuyali[c].below[i] = -right(line[i].depth + 0.0002f);
  }
  return 1;
}

int HPZ::Get_Max_result() {
  if (JS_ERROR_CODE) return 0;
  CLiMian_ZQSNTShuJu* d = shuju;
  d->m_nStageNum = cur_step + 1;
  // Cleared at the first stage, since a failure further down returns before the new envelope is
  // copied and would leave the old values standing.
  if (cur_step == 0) std::fill(d->m_fEnvelope, d->m_fEnvelope + 6, 0.0f);
  using S = CLiMian_ZQSNTShuJu;
  // The exchange data has room for 30 stages; later stages keep only the envelopes.
  const bool column = cur_step < S::kStageColumns;
  for (int c = 0; c < 2 && column; ++c) {
    auto put = [&](int what, float v) { d->m_fStage[what][c][cur_step] = v; };
    int neg = 0, pos = 0, q = 0, dm = 0;
    for (int n = 1; n < node_num; ++n) {
      // The small margin keeps the upper node when two moments are practically equal, so rounding
      // does not shift the reported depth.
      if (node[n].m_above[c] < node[neg].m_above[c] - 0.00001f) neg = n;
      if (node[n].m_below[c] > node[pos].m_below[c] + 0.00001f) pos = n;
      const float qn = std::max(std::fabs(node[n].q_above[c]), std::fabs(node[n].q_below[c]));
      if (qn > std::max(std::fabs(node[q].q_above[c]), std::fabs(node[q].q_below[c]))) q = n;
      if (std::fabs(node[n].disp[c]) > std::fabs(node[dm].disp[c])) dm = n;
    }
    put(S::kMNeg, std::fabs(node[neg].m_above[c]));
    put(S::kMNegDepth, node[neg].depth);
    put(S::kMPos, node[pos].m_below[c]);
    put(S::kMPosDepth, node[pos].depth);
    put(S::kQ, std::max(std::fabs(node[q].q_above[c]), std::fabs(node[q].q_below[c])));
    put(S::kQDepth, node[q].depth);
    put(S::kDispTop, node[0].disp[c]);
    // The dig level has to be a mesh node within 0.0001; otherwise the stage fails here with
    // m_bResults not yet set.
    int dig = -1;
    for (int n = 0; n < node_num; ++n)
      if (std::fabs(node[n].depth - dig_depth) < 0.0001f) dig = n;
    if (dig < 0) {
      tell_error(301, "Can not find point of dig Biaogao");
      return 0;
    }
    put(S::kDispDig, node[dig].disp[c]);
    put(S::kDispMax, node[dm].disp[c]);
    put(S::kDispMaxDepth, node[dm].depth);
  }
  d->m_bResults = 1;
  const float env[6] = {max_m_neg[0], max_m_pos[0], max_q[0], max_m_neg[1], max_m_pos[1], max_q[1]};
  std::copy(env, env + 6, d->m_fEnvelope);
  if (support_type != 2)
    for (int p = 0; p < anchor_num; ++p)
      for (int c = 0; c < 2; ++c) d->m_MaoGan[p].m_fMaxForce[c] = anchor_force_max[c][p];
  return 1;
}

// The soil in front resists a wall moving toward the pit with a negative
// pressure; a toe that kicks back into the retained soil gives a positive one.
// The bottom zone of at least 1 kPa the other way is where the back-side
// coefficient (reverse_k) acts.
float HPZ::bottom_reverse_zone() const {
  const float toe = pit_depth + embed_len;
  float a = 0;
  // Walks up from the toe and stops at the first node below 1. With the toe at 12 and reactions 40
  // at 12, 10 at 11.5 and -5 at 11, the zone is 1.0. It needs the pressures left by
  // Cal_react_force, not the nodal forces.
  for (int n = node_num - 1; n >= 0; --n) {
    a = toe - node[n].depth;
    if (!(node[n].react[0] >= 1.0f)) break;
  }
  return a;
}

int HPZ::rebuild() {
  // Held in a local across the reset, because SetData needs it after the pointers have been set up
  // again.
  CLiMian_ZQSNTShuJu* data = shuju;
  del_pointer();
  ini_pointer();
  cur_step = -1;
  return SetData(data);
}

int HPZ::calculate_DTQ() {
  const int bottom = pile_bottom_condition();
  // No search for a reverse zone is made in these cases; one solution is the result.
  if (stiff_method == 2 || bottom == 1 || bottom == 2 || support_type != 0) return calculate_step(0);
  reverse_len = 0;
  for (int round = 1; round <= kMaxReverseRounds; ++round) {
    if (!calculate_step(0)) return 0;
    const float a = bottom_reverse_zone();
    // Tested before the rebuild, so the results of the last solution survive. With zones of 0.8
    // and then 0.85, the first round rebuilds with 0.8 and the second stops, as 0.05 is below the
    // limit.
    if (std::fabs(reverse_len - a) < kReverseSettled || round == kMaxReverseRounds) break;
    reverse_len = a;
    if (!rebuild()) return 0;
  }
  return 1;
}
