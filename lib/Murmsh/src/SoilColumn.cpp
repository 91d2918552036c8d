/*
 * Answers questions about a layered soil column by elevation: which layer lies there, the
 * overburden above it, and the active or passive pressure. The overburden at a point comes from
 * cutting a copy of the column there and summing its layers, and the pressure routines build on
 * that sum. form_profile samples them at layer boundaries and the water level to produce a table.
 * Failures go through tell_error and the shared JS_ERROR_CODE, so an error already set also makes
 * several of these routines give 0 or leave their outputs unset.
 */
#include "murmsh/SoilColumn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kWaterGama = 10.0f;
constexpr float kOnBoundary = 0.00001f;

float tan_deg(float deg) { return std::tan(deg * kPi / 180.0f); }
}  // namespace

soil_date_xy::~soil_date_xy() { free(); }

soil_date_xy::soil_date_xy(const soil_date_xy& o) { copy_from(o); }

soil_date_xy& soil_date_xy::operator=(const soil_date_xy& o) {
  // Without this test, free would delete the very records about to be copied.
  if (this != &o) {
    free();
    copy_from(o);
  }
  return *this;
}

// Overwrites the layers pointer without releasing it, so an object that already owns records must
// call free first. num is set last, leaving an empty column if the allocation throws.
void soil_date_xy::copy_from(const soil_date_xy& o) {
  top = o.top;
  water = o.water;
  water2 = o.water2;
  num = 0;
  layers = nullptr;
  if (o.layers && o.num > 0) {
    layers = new soil_layer_date[o.num];
    std::copy(o.layers, o.layers + o.num, layers);
    num = o.num;
  }
}

// Discards the current records and allocates at least one; top and the water levels are left for
// the caller to fill in.
int soil_date_xy::Prepare_Memery(int n) {
  free();
  n = std::max(n, 1);
  layers = new (std::nothrow) soil_layer_date[n];
  if (!layers) return 0;
  num = n;
  return 1;
}

void soil_date_xy::free() {
  delete[] layers;
  layers = nullptr;
  num = 0;
}

// An elevation on a shared boundary gives the upper layer; one outside the column gives -1.
int soil_date_xy::get_soil_layer_id(float z) const {
  float t = top;
  for (int i = 0; i < num; ++i) {
    const float b = t - layers[i].thick;
    if ((b < z && z < t) || std::fabs(z - t) < kOnBoundary || std::fabs(z - b) < kOnBoundary) return i;
    t = b;
  }
  return -1;
}

float soil_date_xy::Get_Total_Thick() const {
  float s = 0;
  for (int i = 0; i < num; ++i) s += layers[i].thick;
  return s;
}

int soil_date_xy::Get_Z1_Z2(int i, float& z1, float& z2) const {
  if (i < 0 || i >= num) return 0;
  float t = top;
  for (int k = 0; k < i; ++k) t -= layers[k].thick;
  z1 = t;
  z2 = t - layers[i].thick;
  return 1;
}

void soil_date_xy::get_soil_date_up_xy(soil_date_xy* out, float z) const {
  // An empty column has no layer to cut: going on would write before the
  // record array even where the message leaves the error code unset (a
  // capturing calculation thread).
  if (num == 0) {
    tell_error(301, "Error in get_soil_date_up");
    return;
  }
  // Defaults to the last layer, so a cut below the column stretches that layer down to z. With
  // layers of 3 m and 4 m from 0, z -5 leaves 2 m of the second layer and z -10 makes it 7 m.
  int k = num - 1;
  float t = top, ktop = top;
  for (int i = 0; i < num; ++i) {
    const float b = t - layers[i].thick;
    if ((b < z && z < t) || std::fabs(z - b) < kOnBoundary || std::fabs(z - t) < kOnBoundary) {
      k = i;
      ktop = t;
      break;
    }
    ktop = t;
    t = b;
  }
  // Building in a temporary lets out be this same column and leaves it untouched if the allocation
  // fails.
  soil_date_xy tmp;
  if (!tmp.Prepare_Memery(k + 1)) {
    tell_error(301, "Out of memery in get_soil_date_up");
    return;
  }
  std::copy(layers, layers + k + 1, tmp.layers);
  tmp.layers[k].thick = std::max(ktop - z, 0.0001f);
  tmp.top = top;
  tmp.water = water;
  tmp.water2 = water2;
  *out = tmp;
}

void soil_date_xy::get_soil_date_down_xy(soil_date_xy* out, float z) const {
  int k = 0;
  float kbot = num > 0 ? top - layers[0].thick : top;
  float t = top;
  for (int i = 0; i < num; ++i) {
    const float b = t - layers[i].thick;
    if ((b < z && z < t) || std::fabs(z - t) < kOnBoundary || std::fabs(z - b) < kOnBoundary) {
      k = i;
      kbot = b;
      break;
    }
    t = b;
  }
  soil_date_xy tmp;
  if (!tmp.Prepare_Memery(std::max(num - k, 1))) {
    tell_error(301, "Out of memery in get_soil_date_down");
    return;
  }
  if (num > 0) {
    std::copy(layers + k, layers + num, tmp.layers);
    // The cut layer keeps only its part below z: with layers of 3 m and 4 m from 0, z -5 leaves 2
    // m of the second. The floor stops a cut on a layer's bottom from giving zero thickness.
    tmp.layers[0].thick = std::max(z - kbot, 0.0001f);
  }
  tmp.top = z;
  tmp.water = water;
  tmp.water2 = water2;
  *out = tmp;
}

float soil_date_xy::get_soil_grav(int flag) const {
  // A nonzero flag puts the cut far below any layer, so full weight applies throughout; otherwise
  // soil under the water level counts with gama_f. For 5 m of soil at 18 and 8 with water 2 m
  // down, the sum is 36 + 24 = 60.
  const float cut = flag ? -1e7f : water;
  float s = 0, t = top;
  for (int i = 0; i < num; ++i) {
    const soil_layer_date& L = layers[i];
    const float b = t - L.thick;
    if (b >= cut) s += L.gama * L.thick;
    else if (t <= cut) s += L.gama_f * L.thick;
    else s += L.gama * (t - cut) + L.gama_f * (cut - b);
    t = b;
  }
  return s;
}

float soil_date_xy::get_soil_grav(float z, int flag) const {
  if (z >= top) return 0;
  soil_date_xy up;
  get_soil_date_up_xy(&up, z);
  if (JS_ERROR_CODE) return 0;
  return up.get_soil_grav(flag);
}

// Puts c or fai in place of the unit weights so that the overburden sum integrates it over depth.
// The sum is not divided by the depth: c of 10 over 3 m and 20 over 2 m gives 70.
float soil_date_xy::get_even(float z, const CString& key) const {
  if (z >= top) return 0;
  soil_date_xy up;
  get_soil_date_up_xy(&up, z);
  if (JS_ERROR_CODE) return 0;
  for (int i = 0; i < up.num; ++i) {
    if (key == "c") up.layers[i].gama = up.layers[i].gama_f = up.layers[i].c;
    else if (key == "sita") up.layers[i].gama = up.layers[i].gama_f = up.layers[i].fai;
  }
  return up.get_soil_grav(1);
}

float soil_date_xy::get_soil_press_a(float q, float z, float) const {
  if (z > top) z = top - 0.00001f;
  const int i = get_soil_layer_id(z);
  if (i < 0) return 0;
  const soil_layer_date& L = layers[i];
  const float sigma = get_soil_grav(z, 1) + q;
  const float t = tan_deg(45.0f - L.fai / 2.0f);
  float p = sigma * t * t - 2.0f * L.c * t;
  // Tension is cut off before the water terms, so water still presses where cohesion cancels the
  // earth pressure.
  if (p < 0) p = 0;
  if (z < water && L.water_combined == 0) {
    const float hw = water - z;
    // Trades the water's share of the earth pressure for full water pressure. At 5 m depth with
    // gama 18, fai 30, no cohesion, water 2 m down and factors of 1: 30 - 10 + 30 = 50.
    p = p - kWaterGama * hw * t * t + kWaterGama * hw * L.kw_factor;
  }
  return p * L.ka_factor;
}

float soil_date_xy::get_soil_press_a_GF(float q, float z, float zc) const {
  if (z > top) z = top - 0.00001f;
  const int i = get_soil_layer_id(z);
  if (i < 0) return 0;
  const soil_layer_date& L = layers[i];
  // Below zc the overburden stays at its value there, so the water relief also stops at zc while
  // the water pressure keeps growing with depth.
  const float sigma = (z < zc ? get_soil_grav(zc, 1) : get_soil_grav(z, 1)) + q;
  const float t = tan_deg(45.0f - L.fai / 2.0f);
  float p = sigma * t * t - 2.0f * L.c * t;
  if (p < 0) p = 0;
  if (z < water && L.water_combined == 0) {
    if (water > zc) p -= kWaterGama * (water - std::max(z, zc)) * t * t;
    p += kWaterGama * (water - z) * L.kw_factor;
  }
  return p * L.ka_factor;
}

// Unlike the active case, a point above the top gives 0 instead of being moved into the soil.
float soil_date_xy::get_soil_press_p(float z) const {
  if (z > top) return 0;
  const int i = get_soil_layer_id(z);
  if (i < 0) return 0;
  const soil_layer_date& L = layers[i];
  const float sigma = get_soil_grav(z, 1);
  const float t = tan_deg(45.0f + L.fai / 2.0f);
  float p = sigma * t * t + 2.0f * L.c * t;
  if (p < 0) p = 0;
  if (z < water && L.water_combined == 0) {
    const float hw = water - z;
    p = p - kWaterGama * hw * t * t + kWaterGama * hw * L.kw_factor;
  }
  return p * L.kp_factor;
}

// On success the caller owns the three arrays and must release them with delete[]; on failure the
// outputs are not written. Layers of 3 m and 4 m with water at -5 give rows at 0, -3, -5 and -7.
void soil_date_xy::form_profile(bool passive, int* count, float** zs, float** above, float** below) const {
  const int cap = num + 3;
  float* z = new (std::nothrow) float[cap];
  float* a = new (std::nothrow) float[cap];
  float* b = new (std::nothrow) float[cap];
  if (!z || !a || !b) tell_error(301, "Out of memery in cal_soil_press");
  auto fail = [&] { delete[] z; delete[] a; delete[] b; };
  if (JS_ERROR_CODE || !z || !a || !b) { fail(); return; }
  auto press = [&](float e) { return passive ? get_soil_press_p(e) : get_soil_press_a(0, e); };
  const int w = get_soil_layer_id(water);
  int n = 0;
  z[n] = top; a[n] = 0; b[n] = press(top); ++n;
  float t = top;
  for (int i = 0; i < num; ++i) {
    const float bot = t - layers[i].thick;
    // Water lying on a layer boundary gets no row of its own, since that boundary already has one.
    if (i == w && std::fabs(water - t) > 1e-7f && std::fabs(water - bot) > 1e-7f) {
      z[n] = water; a[n] = press(water); b[n] = press(water - 0.001f); ++n;
    }
    z[n] = bot;
    a[n] = press(bot);
    // A boundary belongs to the upper layer, so the lower layer's pressure is read 1 mm further
    // down. Nothing lies under the last layer, so its value is repeated.
    b[n] = (i == num - 1) ? a[n] : press(bot - 0.001f);
    ++n;
    if (JS_ERROR_CODE) { fail(); return; }
    t = bot;
  }
  *count = n;
  *zs = z;
  *above = a;
  *below = b;
}

void soil_date_xy::form_soil_press_a_func(int* count, float** z, float** above, float** below) const {
  form_profile(false, count, z, above, below);
}

void soil_date_xy::form_soil_press_p_func(int* count, float** z, float** above, float** below) const {
  form_profile(true, count, z, above, below);
}
