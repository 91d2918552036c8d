// Freedom numbering, skyline storage, beam elements, loads and the banded
// solution of one stage.
#include <algorithm>
#include <cmath>
#include <new>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "murmsh/Hpz.h"

namespace {
// Turns the meshed pile into a symmetric system of equations and solves it. Form_id numbers the
// free movements from 1 and marks held ones with -1, Form_m and Form_col lay out the column
// storage, and alloc_stage_arrays sizes the arrays from it. Form_stiff_matrix and Form_load_vecter
// then fill them from the elements, springs and anchors, and skyline_factor must run before
// skyline_solve. Index 0 of the equation arrays stays unused, and a set JS_ERROR_CODE makes most
// steps return early.
constexpr double kSmallPivot = 1e-7;

// Integral over [a, b] of (s x + r) * (c0 + c1 x + c2 x^2 + c3 x^3).
double poly_load_integral(double s, double r, const double c[4], double a, double b) {
  // Product coefficients of x^0 .. x^4.
  const double p[5] = {r * c[0], r * c[1] + s * c[0], r * c[2] + s * c[1], r * c[3] + s * c[2], s * c[3]};
  double v = 0;
  for (int k = 0; k < 5; ++k) v += p[k] * (std::pow(b, k + 1) - std::pow(a, k + 1)) / (k + 1);
  return v;
}
}  // namespace

// Each node has three freedoms in the order lateral, twist, rotation. The rotation is the negative
// slope of the deflection, hence the signs of the b terms; cal_load_beam uses the same convention.
// With L 2 and EI 4, a is 6, b 6, c 8 and d 4.
void beam_element_stiff(double z1, double z2, double ixv, double iyv, double Ev, double muv, double* k) {
  const double L = get_dist(z1, 0.0, z2, 0.0);
  const double G = Ev / (2 * (1 + muv));
  const double EI = Ev * iyv, GJ = G * ixv;
  std::fill(k, k + 36, 0.0);
  if (JS_ERROR_CODE) return;
  auto set = [k](int i, int j, double v) { k[i * 6 + j] = k[j * 6 + i] = v; };
  const double a = 12 * EI / (L * L * L), b = 6 * EI / (L * L), c = 4 * EI / L, d = 2 * EI / L, t = GJ / L;
  set(0, 0, a); set(3, 3, a); set(0, 3, -a);
  set(0, 2, -b); set(0, 5, -b); set(2, 3, b); set(3, 5, b);
  set(2, 2, c); set(5, 5, c); set(2, 5, d);
  set(1, 1, t); set(4, 4, t); set(1, 4, -t);
}

void cal_load_beam(double L, double q1, double q2, double a, double b, double* out) {
  std::fill(out, out + 6, 0.0);
  if (JS_ERROR_CODE) return;
  if (b <= a) {
    tell_error(201, "Load error in cal_load_beam : bb <= aa");
    tell_error1(201, "Q1= %f, Q2 = %f, aa = %f, bb= %f", q1, q2, a, b);
    return;
  }
  // The load is the line s x + r, with q1 at a and q2 at b. For a 0, b 2, q1 10 and q2 20, s is 5
  // and r is 10.
  const double s = (q2 - q1) / (b - a), r = (b * q1 - a * q2) / (b - a);
  const double L2 = L * L, L3 = L2 * L;
  // Cubic shape functions of the two lateral and two rotational freedoms. A uniform load of 12
  // over a full length of 4 gives out = 24, 0, -16, 24, 0, 16.
  const double n1[4] = {1, 0, -3 / L2, 2 / L3};
  const double r1[4] = {0, -1, 2 / L, -1 / L2};
  const double n2[4] = {0, 0, 3 / L2, -2 / L3};
  const double r2[4] = {0, 0, 1 / L, -1 / L2};
  out[0] = poly_load_integral(s, r, n1, a, b);
  out[2] = poly_load_integral(s, r, r1, a, b);
  out[3] = poly_load_integral(s, r, n2, a, b);
  out[5] = poly_load_integral(s, r, r2, a, b);
}

void cal_eload_beam(double L, double P, double M, double T, double a, double* out) {
  std::fill(out, out + 6, 0.0);
  if (JS_ERROR_CODE) return;
  if (a > L) {
    tell_error(201, "Load error in cal_eload_beam");
    // A load beyond the element is reported and then placed at midspan, so the outputs are still
    // filled.
    a = L / 2;
  }
  const double d = L - a, L2 = L * L, L3 = L2 * L;
  // End forces of a beam fixed at both ends. P 10 in the middle of a length of 4 gives 5 at each
  // end, with -5 and 5 in the rotation slots.
  out[0] = d * d * P * (L + 2 * a) / L3 + 6 * a * d * M / L3;
  out[1] = (L + 2 * a) * d * d * T / L3;
  out[2] = -(d * d * a * P / L2 - M * d * (3 * a - L) / L2);
  out[3] = a * a * P * (L + 2 * d) / L3 - 6 * a * d * M / L3;
  out[4] = (L + 2 * d) * a * a * T / L3;
  out[5] = d * a * a * P / L2 - M * a * (3 * d - L) / L2;
}

// Reduces the upper triangle in place, row by row, for equations first + 1 to last. The column i
// diagonal is finished first in each row, so pivot[i] is known before a later row divides by it.
void skyline_factor(double* a, int first, int last, const int* diag, const int* fr, double* pivot) {
  if (JS_ERROR_CODE) return;
  auto at = [&](int i, int j) -> double& { return a[diag[j] - (j - i)]; };
  for (int i = first + 1; i <= last; ++i) {
    for (int j = i; j <= last; ++j) {
      // Row i lies above the stored part of column j: the entry is zero, stays zero and has no
      // address.
      if (i < fr[j]) continue;
      double sum = 0;
      for (int k = std::max(fr[i], fr[j]); k <= i - 1; ++k) sum += at(k, i) * at(k, j) / pivot[k];
      at(i, j) -= sum;
      if (j == i) {
        pivot[i] = at(i, i);
        if (std::fabs(pivot[i]) < kSmallPivot) {
          tell_error1(101, "Error in freedom %ld, U[%ld]=%e", static_cast<long>(i), static_cast<long>(i), pivot[i]);
          if (JS_ERROR_CODE) return;
        }
      }
    }
  }
}

// Each right-hand side is overwritten by its solution, and successive ones lie lead doubles apart.
// Since slot 0 is unused, lead has to be at least last + 1.
void skyline_solve(const double* a, int lead, int first, int last, const int* diag, const int* fr,
                   const double* pivot, int nrhs, double* rhs) {
  if (JS_ERROR_CODE) return;
  auto at = [&](int i, int j) { return a[diag[j] - (j - i)]; };
  for (int r = 0; r < nrhs; ++r) {
    double* b = rhs + static_cast<size_t>(r) * lead;
    for (int i = first + 1; i <= last; ++i)
      for (int k = fr[i]; k <= i - 1; ++k) b[i] -= at(k, i) / pivot[k] * b[k];
    // Runs from the last equation upward: once b[i] is known, its share is taken out of the rows
    // above.
    for (int i = last; i >= first + 1; --i) {
      b[i] /= pivot[i];
      for (int k = i - 1; k >= fr[i]; --k) b[k] -= at(k, i) * b[i];
    }
  }
}

int HPZ::Form_id() {
  if (JS_ERROR_CODE) return 0;
  for (int** p : {&id_lat, &id_twist, &id_rot}) {
    delete[] *p;
    *p = new (std::nothrow) int[node_num];
    if (!*p) {
      tell_error(301, "内存不够");
      return 0;
    }
  }
  for (int i = 0; i < node_num; ++i) {
    id_lat[i] = id_rot[i] = 0;
    // Twist is held at each node, so it gets no equation.
    id_twist[i] = -1;
  }
  const int bottom = pile_bottom_condition();
  if (bottom == 1 || bottom == 2) id_lat[node_num - 1] = -1;
  if (bottom == 2) id_rot[node_num - 1] = -1;
  int n = 0;
  // Numbering node by node keeps coupled equations close together. A free pile with 3 nodes gets
  // 1, 2 at the top, then 3, 4 and 5, 6.
  for (int i = 0; i < node_num; ++i)
    for (int* id : {&id_lat[i], &id_twist[i], &id_rot[i]})
      if (*id != -1) *id = ++n;
  eq_num = n;
  return 1;
}

int HPZ::find_half_band(int count, const int* fr, int index) const {
  if (JS_ERROR_CODE) return 0;
  int h = 1;
  for (int k = 0; k < count; ++k)
    if (fr[k] != -1) h = std::max(h, fr[index] - fr[k] + 1);
  return h;
}

int HPZ::Form_m() {
  if (JS_ERROR_CODE) return 0;
  delete[] diag_addr;
  delete[] first_row;
  diag_addr = new (std::nothrow) int[eq_num + 1]();
  first_row = new (std::nothrow) int[eq_num + 1]();
  if (!diag_addr || !first_row) {
    tell_error(301, "内存不够");
    return 0;
  }
  // The same array first holds column heights and then, after the running sum, diagonal addresses.
  // first_row must be derived in between, while the heights are still there. For 3 free nodes the
  // heights 1, 2, 3, 4, 3, 4 become the addresses 1, 3, 6, 10, 13, 17.
  int* h = diag_addr;
  for (int e = 0; e < elem_num; ++e) {
    const int fr[6] = {id_lat[e], id_twist[e], id_rot[e], id_lat[e + 1], id_twist[e + 1], id_rot[e + 1]};
    for (int k = 0; k < 6; ++k)
      if (fr[k] != -1) h[fr[k]] = std::max(h[fr[k]], find_half_band(6, fr, k));
  }
  for (int i = 1; i <= eq_num; ++i) {
    h[i] = std::max(h[i], 1);
    first_row[i] = i - h[i] + 1;
  }
  for (int i = 1; i <= eq_num; ++i) diag_addr[i] += diag_addr[i - 1];
  return 1;
}

int HPZ::Form_col() {
  block_first = 0;
  block_last = eq_num;
  block_count = 1;
  block_size = eq_num > 0 ? diag_addr[eq_num] : 0;
  return 1;
}

int HPZ::alloc_stage_arrays() {
  const int size = block_size + 1;
  for (double** p : {&stiff, &stiff_work}) {
    delete[] *p;
    *p = new (std::nothrow) double[size]();
  }
  for (double** p : {&pivot, &load, &load_work}) {
    delete[] *p;
    *p = new (std::nothrow) double[eq_num + 1]();
  }
  if (!stiff || !stiff_work || !pivot || !load || !load_work) {
    tell_error(301, "内存不够");
    return 0;
  }
  return 1;
}

int HPZ::Form_stiff_matrix() {
  if (JS_ERROR_CODE) return 0;
  std::fill(stiff, stiff + block_size + 1, 0.0);
  auto add = [&](int i, int j, double v) {
    // Only the upper triangle is stored, so of each mirrored pair one entry is kept; held freedoms
    // are dropped.
    if (i == -1 || j == -1 || j < i || j > block_last || i < first_row[j]) return;
    stiff[diag_addr[j] - (j - i)] += v;
  };
  double k[36];
  for (int e = 0; e < elem_num; ++e) {
    beam_element_stiff(node[e].depth, node[e + 1].depth, ix, iy, E, mu, k);
    const int fr[6] = {id_lat[e], id_twist[e], id_rot[e], id_lat[e + 1], id_twist[e + 1], id_rot[e + 1]};
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) add(fr[r], fr[c], k[r * 6 + c]);
  }
  for (int i = 0; i < node_num; ++i) add(id_lat[i], id_lat[i], node[i].spring);
  if (base_spring || support_type == 2) {
    const float toe = pit_depth + embed_len;
    const int id = soil_slope.get_soil_layer_id(-toe);
    double c = 0;
    if (id >= 0) {
      const soil_layer_date& L = soil_slope.layers[id];
      if (stiff_method == 0) c = L.m * embed_len;
      else if (stiff_method == 1) c = L.c_value * std::sqrt(embed_len);
      else c = L.k;
    }
    const int b = id_rot[node_num - 1];
    // The factor is the integral of x squared over the pile size in metres: 1500 gives 3.375 / 3 =
    // 1.125 times c. With a fixed foot b is -1 and nothing is added.
    add(b, b, c * std::pow(pile_size / 1000.0, 3) / 3);
  }
  return 1;
}

void HPZ::Get_Soil_Press_DTQ(int, double depth, double* value, double* second, int side) const {
  const float z = static_cast<float>(depth);
  *value = side == 1 ? liner_inter_2_left(press_num, press_depth, press_above, press_below, z)
                     : liner_inter_2_right(press_num, press_depth, press_above, press_below, z);
  *second = 0;
}

void HPZ::Get_Soil_Press(int stage, double depth, double* value, double* second, int side) const {
  Get_Soil_Press_DTQ(stage, depth, value, second, side);
}

void HPZ::Get_beam_load(int stage, double x1, double x2, double* q1, double* q2, float factor) const {
  double v, s;
  // The upper end is read with side 0 and the lower end with side 1, so at a pressure jump each
  // element takes the value of its own side.
  Get_Soil_Press(stage, x1, &v, &s, 0);
  *q1 = factor * v + s;
  Get_Soil_Press(stage, x2, &v, &s, 1);
  *q2 = factor * v + s;
}

void HPZ::element_pressure(int stage, double x1, double x2, double* q1, double* q2) const {
  Get_beam_load(stage, x1, x2, q1, q2, 1.0f);
}

// Equivalent nodal loads of the earth pressure on element e, per pile.
void HPZ::element_loads(int e, double* f) const {
  double q1, q2;
  // Only the end values are read; the pressure between two nodes is taken as linear.
  element_pressure(cur_step, node[e].depth, node[e + 1].depth, &q1, &q2);
  const double L = node[e + 1].depth - node[e].depth;
  cal_load_beam(L, q1 * per_pile(), q2 * per_pile(), 0, L, f);
}

// Goes from anchor to key point to mesh node, and gives -1 when either link is absent. Callers
// have to test for that before indexing.
int HPZ::anchor_node(int p) const {
  int kp = -1;
  for (int k = 0; k < key_num; ++k)
    if (key_kind[k] == 0 && key_anchor[k] == p) kp = k;
  if (kp < 0) return -1;
  for (int i = 0; i < node_num; ++i)
    if (node[i].number == kp) return i;
  return -1;
}

int HPZ::Form_load_vecter(int stage, double* loads) {
  if (JS_ERROR_CODE) return 0;
  std::fill(loads, loads + eq_num + 1, 0.0);
  double f[6];
  for (int e = 0; e < elem_num; ++e) {
    element_loads(e, f);
    const int fr[6] = {id_lat[e], id_twist[e], id_rot[e], id_lat[e + 1], id_twist[e + 1], id_rot[e + 1]};
    for (int k = 0; k < 6; ++k)
      if (fr[k] != -1) loads[fr[k]] += f[k];
  }
  // The anchor spring acts on the displacement since installation (signed:
  // a wall that stood toward the soil when the anchor was set is pulled back
  // as far as it moves, not by the size of its earlier movement), plus the prestress.
  for (int p = 0; p < anchor_num; ++p) {
    const int n = anchor_node(p);
    if (n < 0 || id_lat[n] == -1 || !anchor_loaded(p)) continue;
    loads[id_lat[n]] += anchor[p].stiff * anchor_disp[p] + anchor[p].pre_force;
  }
  return 1;
}
