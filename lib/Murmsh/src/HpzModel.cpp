// Model set-up of the pile or wall: conversion of the exchange data, section,
// material, calculation width and checks; per stage the key points, the
// subdivision and the soil springs.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "murmsh/Hpz.h"

namespace {
constexpr float kPi = 3.1415927f;
// Key points closer than this are one point of the beam.
constexpr float kKeyMerge = 0.001f;
// Elastic modulus of the 2004 highway code by grade / 5 (N/mm2).
constexpr int kHighwayModulus[] = {22000, 25500, 28000, 30000, 31500, 32500, 33500,
                                   34500, 35500, 36000, 36500, 37000, 37500, 38000};
}  // namespace

// Nulls each pointer after the delete, so a second call does nothing harmful, and zeroes count to
// match.
void TUYALI_HPZ::Free() {
  for (float** p : {&depth, &above, &below, &second_above, &second_below}) {
    delete[] *p;
    *p = nullptr;
  }
  count = 0;
}

// Drops the old values before allocating. The new arrays are zeroed and hold at least one entry
// even for n = 0. If one allocation fails, those already made are released and count stays 0, so
// the table is either complete or empty.
bool TUYALI_HPZ::Allocate(int n) {
  Free();
  for (float** p : {&depth, &above, &below, &second_above, &second_below}) {
    *p = new (std::nothrow) float[std::max(n, 1)]();
    if (!*p) {
      Free();
      return false;
    }
  }
  count = n;
  return true;
}

TUYALI_HPZ& TUYALI_HPZ::operator=(const TUYALI_HPZ& o) {
  // Without this test Allocate would free the source arrays before they are copied.
  if (this == &o) return *this;
  // An assignment has no status to return, so a failed allocation leaves as an exception.
  if (!Allocate(o.count)) throw std::bad_alloc();
  if (o.count <= 0 || !o.depth) {
    Free();
    return *this;
  }
  std::copy(o.depth, o.depth + count, depth);
  std::copy(o.above, o.above + count, above);
  std::copy(o.below, o.below + count, below);
  std::copy(o.second_above, o.second_above + count, second_above);
  std::copy(o.second_below, o.second_below + count, second_below);
  return *this;
}

namespace {
// A copy of n values (room for at least one, as the stage arrays are
// allocated), or null for a null source.
template <class T>
T* copy_array(const T* p, int n) {
  if (!p) return nullptr;
  T* q = new T[std::max(n, 1)]();
  if (n > 0) std::copy(p, p + n, q);
  return q;
}
}  // namespace

HPZ::HPZ() {
  floor_depth[0] = pit_depth;
}

HPZ::~HPZ() { del_pointer(); }

// copy_from overwrites the pointers without freeing them. That suits a new object; operator= has
// to call del_pointer first.
HPZ::HPZ(const HPZ& o) { copy_from(o); }

HPZ& HPZ::operator=(const HPZ& o) {
  if (this != &o) {
    del_pointer();
    copy_from(o);
  }
  return *this;
}

// Copies member by member, with a fresh array for each owned pointer. A member added to the class
// needs a line here too, or copies lose it; an owned pointer needs copy_array, since sharing it
// would make both destructors delete the same block.
void HPZ::copy_from(const HPZ& o) {
  elem_len = o.elem_len;
  base_spring = o.base_spring;
  upper_spring = o.upper_spring;
  upper_factor = o.upper_factor;
  one_step = o.one_step;
  press_num = o.press_num;
  std::copy(o.press_depth, o.press_depth + 100, press_depth);
  std::copy(o.press_above, o.press_above + 100, press_above);
  std::copy(o.press_below, o.press_below + 100, press_below);
  reverse_len = o.reverse_len;
  reverse_k = o.reverse_k;
  normal_k = o.normal_k;

  // The exchange data is shared, not owned: both objects point at the same record, del_pointer
  // does not delete it, and it must outlive them.
  shuju = o.shuju;
  support_type = o.support_type;
  pit_depth = o.pit_depth;
  embed_len = o.embed_len;
  top_elev = o.top_elev;
  slope_toe_elev = o.slope_toe_elev;
  pile_space = o.pile_space;
  pile_size = o.pile_size;
  snt_type = o.snt_type;
  snt_s = o.snt_s;
  snt_t = o.snt_t;
  snt_t1 = o.snt_t1;
  snt_t2 = o.snt_t2;
  grade = o.grade;
  cap_beam = o.cap_beam;
  cap_stiff = o.cap_stiff;
  soil = o.soil;
  water_in = o.water_in;
  step_num = o.step_num;
  std::copy(o.step_depth, o.step_depth + 40, step_depth);
  anchor_num = o.anchor_num;
  std::copy(o.anchor, o.anchor + 20, anchor);
  floor_num = o.floor_num;
  std::copy(o.floor_depth, o.floor_depth + 20, floor_depth);
  gama0 = o.gama0;
  stiff_method = o.stiff_method;

  calc_width = o.calc_width;
  E = o.E;
  mu = o.mu;
  ix = o.ix;
  iy = o.iy;
  stage_num = o.stage_num;
  exc_num = o.exc_num;
  floor_stage_num = o.floor_stage_num;
  soil_slope = o.soil_slope;
  soil_top = o.soil_top;
  soil_dig = o.soil_dig;
  station_len = o.station_len;
  station_num = o.station_num;
  station = copy_array(o.station, o.station_num);
  for (int c = 0; c < 2; ++c) anchor_force_max[c] = copy_array(o.anchor_force_max[c], o.anchor_num);
  std::copy(o.anchor_disp, o.anchor_disp + 20, anchor_disp);

  cur_step = o.cur_step;
  dig_depth = o.dig_depth;
  key_num = o.key_num;
  key_depth = copy_array(o.key_depth, o.key_num);
  key_stiff = copy_array(o.key_stiff, o.key_num);
  key_kind = copy_array(o.key_kind, o.key_num);
  key_anchor = copy_array(o.key_anchor, o.key_num);
  extra_key_num = o.extra_key_num;
  node_num = o.node_num;
  elem_num = o.elem_num;
  node = copy_array(o.node, o.node_num);
  rotation = copy_array(o.rotation, o.node_num);
  eq_num = o.eq_num;
  id_lat = copy_array(o.id_lat, o.node_num);
  id_twist = copy_array(o.id_twist, o.node_num);
  id_rot = copy_array(o.id_rot, o.node_num);
  // Several solver arrays are copied with one entry more than eq_num or block_size. These lengths
  // must not exceed what was allocated for the source. After del_temp_pointer the pointers are
  // null while the counts remain, and copy_array then simply passes the null on.
  diag_addr = copy_array(o.diag_addr, o.eq_num + 1);
  first_row = copy_array(o.first_row, o.eq_num + 1);
  block_first = o.block_first;
  block_last = o.block_last;
  block_count = o.block_count;
  block_size = o.block_size;
  stiff = copy_array(o.stiff, o.block_size + 1);
  stiff_work = copy_array(o.stiff_work, o.block_size + 1);
  pivot = copy_array(o.pivot, o.eq_num + 1);
  load = copy_array(o.load, o.eq_num + 1);
  load_work = copy_array(o.load_work, o.eq_num + 1);
  gived_num = o.gived_num;
  for (int c = 0; c < 2; ++c) gived[c] = copy_array(o.gived[c], o.gived_num);

  std::copy(o.max_m_neg, o.max_m_neg + 2, max_m_neg);
  std::copy(o.max_m_pos, o.max_m_pos + 2, max_m_pos);
  std::copy(o.max_q, o.max_q + 2, max_q);
  line_num = o.line_num;
  line = copy_array(o.line, o.line_num);
  tuyali[0] = o.tuyali[0];
  tuyali[1] = o.tuyali[1];
  classic_embed = o.classic_embed;
  classic_zero = o.classic_zero;
}

// Nulls the pointers without freeing anything, so it may run only after the arrays have been
// deleted.
void HPZ::ini_pointer() {
  station = nullptr;
  anchor_force_max[0] = anchor_force_max[1] = nullptr;
  key_depth = key_stiff = nullptr;
  key_kind = key_anchor = nullptr;
  node = nullptr;
  rotation = nullptr;
  id_lat = id_twist = id_rot = diag_addr = first_row = nullptr;
  stiff = stiff_work = pivot = load = load_work = nullptr;
  gived[0] = gived[1] = nullptr;
  line = nullptr;
}

// Releases the soil table below the dig level and the equation system of one stage. Nodes, key
// points and anchor forces stay, so results can still be read afterwards.
void HPZ::del_temp_pointer() {
  soil_dig.free();
  for (int** p : {&id_lat, &id_twist, &id_rot, &diag_addr, &first_row}) {
    delete[] *p;
    *p = nullptr;
  }
  for (double** p : {&stiff, &stiff_work, &pivot, &load, &load_work}) {
    delete[] *p;
    *p = nullptr;
  }
}

// Releases all owned arrays, then nulls the pointers and zeroes their counts, so it can be called
// repeatedly. Plain inputs such as anchor_num and the shuju pointer keep their values.
void HPZ::del_pointer() {
  del_temp_pointer();
  delete[] station;
  delete[] anchor_force_max[0];
  delete[] anchor_force_max[1];
  delete[] key_depth;
  delete[] key_stiff;
  delete[] key_kind;
  delete[] key_anchor;
  delete[] node;
  delete[] rotation;
  delete[] gived[0];
  delete[] gived[1];
  delete[] line;
  ini_pointer();
  soil.free();
  soil_slope.free();
  soil_top.free();
  tuyali[0].Free();
  tuyali[1].Free();
  key_num = node_num = elem_num = eq_num = gived_num = line_num = station_num = 0;
}

bool HPZ::is_rect_pile() const {
  // The type test must come first: the cast is valid for support type 0 alone, and the short
  // circuit keeps other records from being read as piles.
  return support_type == 0 && static_cast<const CPile_ShuJu*>(shuju)->m_bRect != 0;
}
// The cast is unchecked here and in pile_rect_h, so call both only once is_rect_pile() holds.
float HPZ::pile_rect_b() const { return static_cast<const CPile_ShuJu*>(shuju)->m_fRectB; }
float HPZ::pile_rect_h() const { return static_cast<const CPile_ShuJu*>(shuju)->m_fRectH; }
int HPZ::pile_bottom_condition() const {
  return support_type == 0 ? static_cast<const CPile_ShuJu*>(shuju)->m_nBottom : 0;
}

// Clears the error code and the old model, then runs conversion, derived values and checks in that
// order, each needing the results of the one before. Any failure releases the arrays and returns
// 0. Null data also returns 0 and leaves shuju null, which makes Get_q0 answer 0.
int HPZ::SetData(CLiMian_ZQSNTShuJu* data) {
  JS_ERROR_CODE = 0;
  del_pointer();
  shuju = data;
  if (!data) return 0;
  support_type = data->m_nType;
  if (support_type < 0 || support_type > 2) {
    tell_error(301, "发现 HPZ 不能计算的支护类型 !");
    del_pointer();
    return 0;
  }
  int ok = Ini_Data();
  if (ok) ok = Ini_JiSuan();
  if (ok) ok = Check_date_error();
  // A step may return 1 although a message has raised the error code, so both are tested.
  if (!ok || JS_ERROR_CODE) {
    del_pointer();
    return 0;
  }
  return 1;
}

int HPZ::Ini_Data() {
  if (JS_ERROR_CODE) return 0;
  stiff_method = shuju->m_nMethod;
  // A negative importance factor is not a factor at all: refuse it rather
  // than design with an invented 0.1.
  if (shuju->m_fZhongYao < 0) {
    tell_error(301, "基坑侧壁重要性系数不能为负数 !");
    return 0;
  }
  gama0 = shuju->m_fZhongYao;
  pit_depth = shuju->m_fDepth;
  embed_len = shuju->m_fQRCD;
  top_elev = shuju->m_fZDBG;
  switch (support_type) {
    case 0: {
      const CPile_ShuJu* p = static_cast<const CPile_ShuJu*>(shuju);
      // Section sizes are held in mm from here on (a spacing of 1.5 becomes 1500), while depths
      // stay in m.
      pile_space = p->JIANJU * 1000.0f;
      pile_size = (p->m_bRect ? p->m_fRectH : p->ZHIJING) * 1000.0f;
      grade = static_cast<float>(p->m_nGrade);
      cap_beam = p->m_bCapBeam;
      cap_stiff = p->m_fCapStiff * 1000.0f;
      break;
    }
    case 1: {
      const CWall_ShuJu* w = static_cast<const CWall_ShuJu*>(shuju);
      // Zero marks a continuous wall. Ini_JiSuan turns it into a strip 1000 mm wide.
      pile_space = 0;
      pile_size = w->m_fThick * 1000.0f;
      grade = static_cast<float>(w->m_nGrade);
      cap_beam = w->m_bCapBeam;
      cap_stiff = w->m_fCapStiff * 1000.0f;
      break;
    }
    default: {
      const CSNT_ShuJu* s = static_cast<const CSNT_ShuJu*>(shuju);
      pile_space = 0;
      pile_size = s->m_fThick * 1000.0f;
      snt_type = s->m_nSecType;
      snt_s = s->m_fS;
      snt_t = s->m_fT;
      snt_t1 = s->m_fT1;
      snt_t2 = s->m_fT2;
      // For this type grade carries the elastic modulus instead of a concrete grade: m_fE = 0.5
      // becomes 5000000. Ini_JiSuan recognises it by its being above 1000.
      grade = s->m_fE * 10000000.0f;
      cap_beam = 0;
      break;
    }
  }
  // Anchors and floors.
  const bool snt = support_type == 2;
  // The clamp keeps the index inside the fixed anchor arrays whatever count the record holds;
  // support type 2 gets no anchors.
  anchor_num = snt ? 0 : std::clamp(shuju->m_nMaoNum, 0, CLiMian_ZQSNTShuJu::kMaxMao);
  float depth = 0;
  for (int i = 0; i < anchor_num; ++i) {
    const CMaoGan& m = shuju->m_MaoGan[i];
    // The spacing is a divisor below, so zero or less is refused.
    if (m.m_fSpace <= 0) {
      tell_error(301, "锚杆水平间距错误 !");
      return 0;
    }
    // The part of one anchor that falls to one pile, or to one metre of wall. Piles at 1.5 m with
    // anchors at 3 m get 0.5; a wall with the same anchors gets 0.333. pile_space must be set by
    // now.
    const float share = support_type == 1 ? 1.0f / m.m_fSpace : (pile_space / 1000.0f) / m.m_fSpace;
    // Each m_fDist is measured from the anchor above: distances 2 and 3 give depths 2 and 5.
    depth += m.m_fDist;
    anchor[i].depth = depth;
    anchor[i].space = m.m_fSpace;
    anchor[i].stiff = share * m.m_fStiff * 1000.0f;
    anchor[i].pre_force = share * m.m_fPreForce;
    anchor[i].over_dig = m.m_fOverDig;
  }
  floor_num = snt ? 0 : std::clamp(shuju->m_nStoreyNum, 0, CLiMian_ZQSNTShuJu::kMaxStorey);
  floor_depth[0] = pit_depth;
  // Floors are numbered upwards from the pit bottom, so their depths fall: pit 12 with
  // m_fStorey[1] = 4 and m_fStorey[2] = 3 gives 12, 8, 5.
  for (int j = 1; j < floor_num; ++j) floor_depth[j] = floor_depth[j - 1] - shuju->m_fStorey[j];
  // Soil.
  if (!shuju->Create_soil_date_xy(&soil)) {
    tell_error(301, "转化岩土数据时错误 !");
    if (JS_ERROR_CODE) return 0;
  }
  // The record holds an elevation, negative downwards, and the model a depth. The level inside is
  // kept from rising above the pit bottom: pit 6 with elevation -4 gives 6, with -8 it gives 8.
  water_in = std::max(-shuju->m_fWaterIn, pit_depth);
  if (soil.get_soil_layer_id(-(pit_depth + embed_len)) < 0) {
    tell_error(301, "土层深度不足 !");
    if (JS_ERROR_CODE) return 0;
  }
  slope_toe_elev = 0;
  // Adds up at most three slope heights as a negative elevation: 2 and 1.5 give -3.5.
  for (int i = 0; i < std::clamp(shuju->m_FangPo.m_nNum, 0, 3); ++i) slope_toe_elev -= shuju->m_FangPo.m_fHeight[i];
  soil.get_soil_date_down_xy(&soil_slope, slope_toe_elev);
  soil.get_soil_date_down_xy(&soil_top, top_elev);
  // Steps.
  step_num = one_step ? 1 : anchor_num + 1;
  for (int i = 0; i < step_num - 1; ++i) step_depth[i] = anchor[i].depth + anchor[i].over_dig;
  step_depth[step_num - 1] = pit_depth;
  return JS_ERROR_CODE ? 0 : 1;
}

// h = 0 selects a circle of diameter b, otherwise a rectangle b by h bending over h. If an error
// is already set the outputs are left unwritten, so callers must initialise them.
void HPZ::get_ix_iy_iz(float b, float h, double* ixo, double* iyo, double* izo) const {
  if (JS_ERROR_CODE) return;
  if (h != 0) {
    *iyo = b * std::pow(h, 3.0) / 12.0;
    *izo = h * std::pow(b, 3.0) / 12.0;
    // The torsion formula needs the short side as c. For a 1 by 1 square it gives 0.3333 - 0.21 +
    // 0.0175 = 0.1408.
    const double c = std::min(b, h), a = std::max(b, h);
    *ixo = std::pow(c, 4.0) * (a / (3 * c) - 0.21 + 0.0175 * std::pow(c / a, 4.0));
  } else {
    *iyo = *ixo = kPi * std::pow(b, 4.0) / 64.0;
    *izo = kPi * std::pow(b, 4.0) / 32.0;
  }
}

// Treats one cell of the wall as a solid c by d rectangle less a void snt_s by g, and returns the
// value for the whole cell; Ini_JiSuan divides it by the cell width to get one metre of wall.
void HPZ::get_ix_iy_iz_SNT(double* ixo, double* iyo, double* izo) const {
  const double d = pile_size / 1000.0, c = snt_s + snt_t, g = d - snt_t1 - snt_t2;
  const double F = c * d, V = snt_s * g;
  // The net area is the divisor of the centroid below, so a cell with almost no material is
  // reported first.
  if (F - V < 0.00001) {
    tell_error(301, "水泥土墙的尺寸错误 !");
    if (JS_ERROR_CODE) return;
  }
  // Centroid measured from the snt_t2 face, used to shift both the solid and the void part. With
  // snt_s = snt_t = 0.5, d = 1 and both flanges 0.2, o = 0.5 and iyo = 0.0833 - 0.009 = 0.0743.
  const double o = (F * d / 2 - V * (snt_t2 + g / 2)) / (F - V);
  *iyo = F * std::pow(d / 2 - o, 2) + c * d * d * d / 12 - snt_s * g * g * g / 12 - V * std::pow(snt_t2 + g / 2 - o, 2);
  *ixo = 0;
  *izo = 0;
}

int HPZ::Ini_JiSuan() {
  if (JS_ERROR_CODE) return 0;
  cur_step = -1;
  // Calculation width of the soil springs, mm.
  if (pile_space == 0) {
    pile_space = 1000;
    calc_width = 1000;
  } else {
    // The width of soil working with one pile may not exceed the spacing, or neighbouring piles
    // would share soil. A round 800 mm pile has 0.9 * 1800 = 1620 mm, cut to 1500 at 1.5 m spacing
    // and kept at 2.5 m.
    const float w = is_rect_pile() ? (pile_rect_b() + 1.0f) * 1000.0f : 0.9f * (pile_size + 1000.0f);
    calc_width = std::min(pile_space, w);
  }
  // Stage numbers run through the excavation steps first and the floor stages after them, an order
  // Form_beam_date relies on. Two anchors and three floors give 3 + 3 = 6 stages.
  stage_num = step_num + floor_num;
  exc_num = step_num;
  floor_stage_num = floor_num;
  // Material.
  mu = 0.2;
  if (grade > 1000) {
    E = grade;
  } else if (G_guifan == 2004) {
    // Grade 15 maps to entry 0 and grade 30 to entry 3, which is 30000 N/mm2 or 3.0e7 kN/m2.
    // Grades between steps round down; those below 15 give a negative index and take the fallback
    // modulus.
    const int idx = static_cast<int>(grade) / 5 - 3;
    if (idx >= 0 && idx < static_cast<int>(std::size(kHighwayModulus))) {
      E = 1000.0 * kHighwayModulus[idx];
    } else {
      tell_error(201, "混凝土标号错误");
      E = 2.55e7;
    }
  } else {
    Con_Prop cp;
    if (get_rc_property(static_cast<int>(grade), &cp)) {
      E = 1000.0 * cp.Ec;
      mu = cp.nu;
    } else {
      tell_error(201, "混凝土标号错误");
      E = 2.55e7;
    }
  }
  const CPile_ShuJu* pile = support_type == 0 ? static_cast<const CPile_ShuJu*>(shuju) : nullptr;
  // Has to follow the table lookup, because a modulus given by the user overrides it.
  if (pile && pile->m_bGivenE == 1) E = pile->m_fGivenE;
  // Section.
  double iz = 0;
  if (support_type == 1) {
    get_ix_iy_iz(1.0f, pile_size / 1000.0f, &ix, &iy, &iz);
  } else if (support_type == 2 && snt_type == 2) {
    // ix, iy and iz are for a whole cell at this point. The cell width is tested before it serves
    // as divisor.
    get_ix_iy_iz_SNT(&ix, &iy, &iz);
    if (snt_s + snt_t < 0.00001f) tell_error(301, "水泥土墙的尺寸错误 !");
    if (JS_ERROR_CODE) return 0;
    iy /= (snt_s + snt_t);
  } else if (support_type == 2) {
    get_ix_iy_iz(1.0f, pile_size / 1000.0f, &ix, &iy, &iz);
  } else if (is_rect_pile()) {
    get_ix_iy_iz(pile_rect_b(), pile_rect_h(), &ix, &iy, &iz);
  } else {
    get_ix_iy_iz(pile_size / 1000.0f, 0, &ix, &iy, &iz);
  }
  // Placed after the section formulas so that a given inertia replaces both computed values.
  if (pile && pile->m_bGivenI == 1) ix = iy = pile->m_fGivenI;
  // Envelope stations.
  station_len = 0.05f;
  // Stations lie on a fixed 0.05 m grid from the beam top, with one extra for the top itself. A
  // 12.02 m beam gets 241 stations, the last at 12.00 m, so the toe can fall just beyond the grid.
  station_num = static_cast<int>((pit_depth + top_elev + embed_len) / 0.05f) + 1;
  if (station_num < 1) {
    tell_error(301, "挖土深度错误");
    return 0;
  }
  station = new (std::nothrow) HPZ_STATION[station_num];
  if (!station) {
    tell_error(301, "内存不足");
    return 0;
  }
  for (int s = 0; s < station_num; ++s) station[s].depth = s * 0.05f - top_elev;
  std::fill(anchor_disp, anchor_disp + 20, 0.0f);
  // Without anchors both arrays stay null. If one allocation fails, SetData releases the other
  // through del_pointer.
  if (anchor_num > 0) {
    for (float*& a : anchor_force_max) a = new (std::nothrow) float[anchor_num]();
    if (!anchor_force_max[0] || !anchor_force_max[1]) {
      tell_error(301, "内存不足");
      return 0;
    }
  }
  return JS_ERROR_CODE ? 0 : 1;
}

// Checks in groups and leaves after a group that raised the error code, so later tests can build
// on earlier ones. The pit bottom is written back first as floor 0 and as the last step.
int HPZ::Check_date_error() {
  if (JS_ERROR_CODE) return 0;
  floor_depth[0] = pit_depth;
  step_depth[step_num - 1] = pit_depth;
  const float top = -top_elev;
  // The beam needs length above and below the dig level; without it the
  // subdivision has nothing to divide.
  if (pit_depth - top < kKeyMerge) tell_error(301, "挖土深度错误");
  if (embed_len < kKeyMerge) tell_error(301, "土层深度不足 !");
  if (JS_ERROR_CODE) return 0;
  for (int i = 0; i < anchor_num; ++i) {
    const float d = anchor[i].depth;
    // An anchor above its predecessor gives a negative difference and is refused as well, so
    // depths are sorted afterwards. get_Q, get_M and the key points depend on that order.
    const bool apart = i == 0 || d - anchor[i - 1].depth >= kKeyMerge;
    // An anchor on the dig level, on the top or on another anchor would make
    // an element of no length.
    if (d > pit_depth - kKeyMerge || d + top_elev < kKeyMerge || !apart) tell_error(301, "锚杆高度错误");
  }
  if (JS_ERROR_CODE) return 0;
  // Starts at 1 because floor 0 is the pit bottom itself.
  for (int j = 1; j < floor_num; ++j)
    if (floor_depth[j] > pit_depth || floor_depth[j] + top_elev < 0.00001f) tell_error(301, "楼层高度错误");
  if (JS_ERROR_CODE) return 0;
  // The first step is checked too: an over-dig below the pit bottom would put
  // the springs of the first stage below the toe of the final pit.
  for (int i = 0; i < step_num; ++i)
    if (step_depth[i] > pit_depth || step_depth[i] < 0) tell_error(301, "挖土深度错误");
  // Leaves out the last step, whose depth is the pit depth already compared with the top.
  for (int i = 0; i < step_num - 1; ++i)
    if (step_depth[i] - top < kKeyMerge) tell_error(301, "挖土深度错误");
  if (JS_ERROR_CODE) return 0;
  if (soil.Get_Total_Thick() < pit_depth + embed_len) {
    tell_error(301, "土层深度不足 !");
    if (JS_ERROR_CODE) return 0;
  }
  return 1;
}

// Replaces the four parallel arrays together. key_num is 0 until all of them are filled, so a
// failed allocation leaves no key points; what was allocated is released by the next call or by
// del_pointer.
int HPZ::set_key_points(const float* d, const float* s, const int* k, const int* a, int n) {
  delete[] key_depth;
  delete[] key_stiff;
  delete[] key_kind;
  delete[] key_anchor;
  key_depth = new (std::nothrow) float[n];
  key_stiff = new (std::nothrow) float[n];
  key_kind = new (std::nothrow) int[n];
  key_anchor = new (std::nothrow) int[n];
  key_num = 0;
  if (!key_depth || !key_stiff || !key_kind || !key_anchor) {
    tell_error(301, "内存不够");
    return 0;
  }
  std::copy(d, d + n, key_depth);
  std::copy(s, s + n, key_stiff);
  std::copy(k, k + n, key_kind);
  std::copy(a, a + n, key_anchor);
  key_num = n;
  return 1;
}

// Key points must rise strictly in depth: two points on one depth would make
// an element of no length (a singular element matrix and an endless
// subdivision).
int HPZ::check_key_points() {
  for (int i = 1; i < key_num; ++i) {
    if (key_depth[i] - key_depth[i - 1] < kKeyMerge) {
      tell_error(301, key_kind[i] == 1 || key_kind[i - 1] == 1 ? "楼层高度错误" : "锚杆高度错误");
      return 0;
    }
  }
  return 1;
}

// Collects the key points of stage i from top to toe. Kind 0 is an anchor with its index, kind 1 a
// floor, kind 2 the top, dig level or toe. They must be added in rising depth, since nothing sorts
// them later.
int HPZ::Form_beam_date(int i) {
  if (JS_ERROR_CODE) return 0;
  std::vector<float> d, s;
  std::vector<int> k, a;
  auto add = [&](float depth, float stiffness, int kind, int anc) {
    d.push_back(depth);
    s.push_back(stiffness);
    k.push_back(kind);
    a.push_back(anc);
  };
  add(-top_elev, cap_beam == 1 ? cap_stiff : 0.0f, 2, -1);
  if (i < step_num) {
    const float dig = step_depth[i];
    // In the staged mode an anchor exists once the step below it has been
    // dug; the single step carries every anchor from the start.
    for (int p = 0; p < anchor_num; ++p) {
      const bool installed = step_num == 1 || p < i;
      // An anchor at or below the current dig level is left out; adding it before the dig point
      // would break the rising order.
      if (installed && anchor[p].depth <= pit_depth && anchor[p].depth < dig) add(anchor[p].depth, anchor[p].stiff, 0, p);
    }
    add(dig, 0, 2, -1);
  } else {
    const int kf = i - step_num;
    // Anchors remain down to 1 m above the next floor up. With floors at 12, 8 and 5, stage kf = 0
    // keeps anchors to 7 m and kf = 1 to 4 m. At the topmost floor x = 0 removes those below
    // ground level.
    const float x = floor_num == kf + 1 ? 0.0f : floor_depth[kf + 1] - 1.0f;
    for (int p = 0; p < anchor_num; ++p)
      if (anchor[p].depth <= x) add(anchor[p].depth, anchor[p].stiff, 0, p);
    // Counting down from kf adds the highest floor first, which keeps the depths rising and ends
    // at the pit bottom.
    for (int f = kf; f >= 0; --f) add(floor_depth[f], 0, 1, -1);
  }
  add(pit_depth + embed_len, 0, 2, -1);
  if (!set_key_points(d.data(), s.data(), k.data(), a.data(), static_cast<int>(d.size()))) return 0;
  extra_key_num = 0;
  // The dig level is the last key point but one, with the toe after it. In floor stages that is
  // floor 0, the pit bottom.
  dig_depth = key_depth[key_num - 2];
  return check_key_points();
}

// Splits each span between key points into equal elements. The count is rounded down but is at
// least one, so elements may exceed x: a span of 1.9 with x = 1 stays one element.
int HPZ::divide_beam(float x) {
  if (JS_ERROR_CODE) return 0;
  if (key_num < 2 || !(x > 0)) {
    tell_error(301, "单元长度错误 !");
    return 0;
  }
  auto count = [&](float len) {
    int n = 1;
    for (int j = 0; j + 1 < key_num; ++j) n += std::max(1, static_cast<int>((key_depth[j + 1] - key_depth[j]) / len));
    return n;
  };
  int n = count(x);
  while (n < 50) {
    // Shrinks the target length until there are at least 50 nodes: 20 nodes at 0.5 m lead to 0.2
    // m. This ends because key points rise strictly, so a shorter length eventually adds elements.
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
  node[0].number = 0;
  node[0].spring = key_stiff[0];
  // Key points keep their own index as node number and inner nodes are numbered from key_num on,
  // so a key point can be found by number whatever the subdivision.
  int k = 1, next = key_num;
  for (int j = 0; j + 1 < key_num; ++j) {
    const float diff = key_depth[j + 1] - key_depth[j];
    const int c = std::max(1, static_cast<int>(diff / x));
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
  // All inner nodes were numbered from key_num, so both counters must end at n.
  if (k != n || next != n) tell_error(201, "Error in divide beam 2");
  node_num = n;
  elem_num = n - 1;
  return 1;
}

int HPZ::dig_node() const {
  // The toe is the last original key point and the dig level the one before it; points added later
  // are discounted.
  const int want = key_num - extra_key_num - 2;
  for (int i = 0; i < node_num; ++i)
    if (node[i].number == want) return i;
  return -1;
}

int HPZ::Form_surport_stiff() {
  if (JS_ERROR_CODE) return 0;
  const int g = dig_node();
  if (g < 0 || g == node_num - 1) {
    tell_error(201, "Error in Form surport stiff");
    return 1;
  }
  // Clears what an earlier call added up, because the areas below are accumulated.
  for (int i = 0; i < node_num; ++i) node[i].area = node[i].k_above = node[i].limit_above = node[i].limit_below = 0;
  const float w = calc_width / 1000.0f;
  for (int e = g; e < elem_num; ++e) {
    // Each element gives half its length times the width to both end nodes. Elements of 0.2 m with
    // a width of 1.5 m give an inner node 0.3 m2 and the dig node 0.15 m2.
    const float half = (node[e + 1].depth - node[e].depth) / 2 * w;
    node[e].area += half;
    node[e + 1].area += half;
  }
  const float z0 = node[g].depth;
  const float toe = pit_depth + embed_len;
  for (int i = g; i < node_num; ++i) {
    const float z = node[i].depth;
    const float f = 1000.0f * (z <= toe - reverse_len ? normal_k : reverse_k);
    const int id = soil_slope.get_soil_layer_id(-z);
    float k = 0;
    if (id >= 0) {
      const soil_layer_date& L = soil_slope.layers[id];
      // Methods 0 and 1 grow from the dig level, linearly or with the square root of depth, and
      // add the base value f; method 2 takes the layer constant without f. With m = 5000, 2 m
      // below the dig level and f = 0, k is 10000.
      if (stiff_method == 0) k = L.m * (z - z0) + f;
      else if (stiff_method == 1) k = L.c_value * std::sqrt(std::max(z - z0, 0.0f)) + f;
      else if (stiff_method == 2) k = L.k;
    }
    node[i].k_above = k;
    // Assigned, not added: from the dig level down the soil spring replaces the stored stiffness.
    node[i].spring = k * node[i].area;
  }
  if (upper_spring) {
    // Runs after the springs below are formed, so the dig node gains area here while its spring
    // stays as it is.
    for (int e = 0; e < g; ++e) {
      const float half = (node[e + 1].depth - node[e].depth) / 2 * w;
      node[e].area += half;
      node[e + 1].area += half;
    }
    for (int i = 0; i < g; ++i) {
      const float z = node[i].depth;
      const int id = soil_slope.get_soil_layer_id(-z);
      if (id < 0) continue;
      const soil_layer_date& L = soil_slope.layers[id];
      float k = 0;
      if (stiff_method == 0) k = L.m * z;
      else if (stiff_method == 1) k = L.c_value * std::sqrt(std::max(z, 0.0f));
      else if (stiff_method == 2) k = L.k;
      node[i].k_above = k;
      // Added, because nodes above the dig level may already carry an anchor or the cap beam.
      // Depth counts from ground level here, not from the dig level.
      node[i].spring += k * node[i].area * upper_factor;
    }
  }
  return 1;
}

float HPZ::Get_q0(float depth) const { return shuju ? shuju->Get_q0(depth, &soil, 0) : 0.0f; }
