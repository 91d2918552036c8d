/*
 * Models a soil column as a top elevation dmbg, a water level dxsbg and a vector of layers, and
 * derives cuts, vertical stress and wall pressures from it. Layer elevations come from walking
 * down from dmbg. The stress at a level is that at the base of the column cut there; the pressures
 * build on it, and the distributions sample both at layer boundaries and the water level. Sets
 * come from a fixed binary layout, from comma-separated text, or by index from a file that starts
 * with an offset table. Layer_num must match the vector's size, since loops index by it.
 */
#include "settlement/soil_set.h"

#include <cmath>
#include <cstring>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"

namespace soilset {

namespace {

constexpr float kTol = 1e-7f;
constexpr float kPi = 3.1415927f;
constexpr int kLine = 290;

// Two 32-bit integers and sixteen floats are 18 words of 4 bytes. The binary reader and writer
// place the fields at offsets that rest on this size.
static_assert(sizeof(soil_layer_xy) == kSoilLayerBytes, "a layer record is 72 bytes");

// Stores the lowest byte first whatever the host's byte order, so 0x01020304 becomes 04 03 02 01.
// Get32 is the exact reverse.
void Put32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t Get32(const unsigned char* p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
  return v;
}
uint32_t Bits(float f) {
  uint32_t v;
  // memcpy carries the bit pattern over unchanged; a pointer cast would break the aliasing rules.
  std::memcpy(&v, &f, 4);
  return v;
}
float Real(uint32_t v) {
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

// The layer's fields in their stored order.
void Fields(soil_layer_xy& l, int32_t** ints, float** reals) {
  // This order is the file format. The binary reader and writer both go through these pointers, so
  // a field moved here changes the meaning of files already written.
  ints[0] = &l.Type, ints[1] = &l.m_nReserve;
  float* r[16] = {&l.Thick, &l.Gama,  &l.m_fGamaFu, &l.Es,      &l.Es1,     &l.fk,      &l.zts,     &l.e,
                  &l.w,     &l.c,     &l.sita,      &l.m_fCoefA, &l.m_fCoefB, &l.m_fCoefC, &l.m_fCoefD, &l.f};
  for (int i = 0; i < 16; ++i) reals[i] = r[i];
}

bool ReadLine(FILE* fp, char* line, bool skipComments) {
  if (!fp) return false;
  if (skipComments) return fgets_skip_comment(line, kLine, fp) != nullptr;
  return std::fgets(line, kLine, fp) != nullptr;
}

// The header count of a text form; a count not above 0 or a missing line
// is reported.
int Start(soil_date_xy& set, int n) {
  if (n <= 0) {
    tell_error(301, "Layer num error in soil_date_xy_read_txt");
    return 0;
  }
  set.SetLayers(n);
  return 1;
}

int MissingLine() {
  tell_error(301, "Read soil_date error in soil_date_xy_txt");
  return 0;
}

}  // namespace

int soil_date_xy::SetLayers(int n) {
  // Old layers are replaced by default records, not resized, so nothing of them survives. The
  // header fields stay as they are, and a negative n counts as 0.
  m_pLayer.assign(static_cast<size_t>(n > 0 ? n : 0), soil_layer_xy());
  Layer_num = n > 0 ? n : 0;
  return 1;
}

int soil_date_xy::get_soil_layer_id(float z) const {
  float top = dmbg;
  for (int i = 0; i < Layer_num; ++i) {
    const float bottom = top - m_pLayer[static_cast<size_t>(i)].Thick;
    // The walk meets the upper layer first, so a level on a shared boundary belongs to the layer
    // above. With dmbg 0 and thicknesses 2 and 3, z = -2 gives 0, z = -2.5 gives 1 and z = -6
    // gives -1. Distribution relies on this when it samples a little below a boundary.
    if ((bottom < z && z < top) || std::fabs(z - top) < kTol || std::fabs(z - bottom) < kTol) return i;
    top = bottom;
  }
  return -1;
}

float soil_date_xy::Get_Total_Thick() const {
  float sum = 0;
  for (int i = 0; i < Layer_num; ++i) sum += m_pLayer[static_cast<size_t>(i)].Thick;
  return sum;
}

int soil_date_xy::Get_Z1_Z2(int n, float& top, float& bottom) const {
  float z = dmbg;
  for (int i = 0; i < Layer_num; ++i) {
    const float b = z - m_pLayer[static_cast<size_t>(i)].Thick;
    if (i == n) {
      top = z, bottom = b;
      return 1;
    }
    z = b;
  }
  // With no layer n, both values are the base of the column, and the 0 returned tells this from a
  // real layer.
  top = bottom = z;
  return 0;
}

namespace {

constexpr float kDewaterTol = 0.00001f;
constexpr float kDewaterLeast = 0.0001f;

// Whether layer [bottom, top] holds z for a cut: strictly inside, or within
// the tolerance of the boundary the cut's direction names; the dewatering
// rule takes either boundary in both directions.
bool Holds(float z, float top, float bottom, bool upperBoundary, CutRule rule) {
  if (bottom < z && z < top) return true;
  if (rule == CutRule::Dewatering) return std::fabs(z - top) < kDewaterTol || std::fabs(z - bottom) < kDewaterTol;
  return std::fabs(z - (upperBoundary ? top : bottom)) < kTol;
}

float CutThick(float thick, CutRule rule) {
  return rule == CutRule::Dewatering && thick < kDewaterLeast ? kDewaterLeast : thick;
}

}  // namespace

void soil_date_xy::get_soil_date_down(soil_date_xy& out, float z, CutRule rule) const {
  float top = dmbg;
  for (int i = 0; i < Layer_num; ++i) {
    const float bottom = top - m_pLayer[static_cast<size_t>(i)].Thick;
    // The standard rule names the upper boundary here. With dmbg 0 and thicknesses 2 and 3, z = -2
    // skips the first layer and keeps the second whole. The dewatering rule stops at the first
    // layer instead, whose remaining 0 is raised to 0.0001, and both layers stay.
    if (Holds(z, top, bottom, true, rule)) {
      soil_date_xy cut = *this;
      cut.dmbg = z;
      cut.m_pLayer.assign(m_pLayer.begin() + i, m_pLayer.begin() + Layer_num);
      cut.Layer_num = Layer_num - i;
      cut.m_pLayer[0].Thick = CutThick(z - bottom, rule);
      // The result is assembled in cut and assigned last, so out may be this same set.
      out = cut;
      return;
    }
    top = bottom;
  }
  if (rule == CutRule::Dewatering) {
    // Outside the column the dewatering program still cuts: above the top
    // the first layer reaches up to z, below the bottom every layer stays
    // and the first is all but gone.
    soil_date_xy cut = *this;
    cut.dmbg = z;
    if (Layer_num > 0) {
      const float firstBottom = dmbg - m_pLayer[0].Thick;
      cut.m_pLayer[0].Thick = CutThick(z > dmbg ? z - firstBottom : kDewaterLeast, rule);
    }
    out = cut;
    return;
  }
  // A standard cut outside the column, or at its very base, ends here with out unchanged.
  tell_error(301, "Error in get_soil_date_down");
}

void soil_date_xy::get_soil_date_up(soil_date_xy& out, float z, CutRule rule) const {
  float top = dmbg;
  for (int i = 0; i < Layer_num; ++i) {
    const float bottom = top - m_pLayer[static_cast<size_t>(i)].Thick;
    // The standard rule names the lower boundary here, so z = -2 under a first layer of 2 returns
    // that layer whole. A level at dmbg itself lies in no layer for this rule and ends in the
    // report below.
    if (Holds(z, top, bottom, false, rule)) {
      soil_date_xy cut = *this;
      cut.m_pLayer.assign(m_pLayer.begin(), m_pLayer.begin() + i + 1);
      cut.Layer_num = i + 1;
      cut.m_pLayer[static_cast<size_t>(i)].Thick = CutThick(top - z, rule);
      out = cut;
      return;
    }
    top = bottom;
  }
  if (rule == CutRule::Dewatering) {
    // Above the top the column keeps a sliver of its first layer; below the
    // bottom it stays whole.
    soil_date_xy cut = *this;
    if (Layer_num > 0 && z > dmbg) {
      cut.m_pLayer.assign(m_pLayer.begin(), m_pLayer.begin() + 1);
      cut.Layer_num = 1;
      cut.m_pLayer[0].Thick = kDewaterLeast;
    }
    out = cut;
    return;
  }
  tell_error(301, "Error in get_soil_date_up");
}

float soil_date_xy::get_soil_stress_bottom() const {
  const int water = get_soil_layer_id(dxsbg);
  float sigma = 0, top = dmbg;
  for (int i = 0; i < Layer_num; ++i) {
    const soil_layer_xy& l = m_pLayer[static_cast<size_t>(i)];
    const float bottom = top - l.Thick;
    if (i == water) {
      // The layer holding the water level is split there: Gama counts above it and m_fGamaFu
      // below. With dmbg 0, thicknesses 2 and 3, Gama 18, m_fGamaFu 8 and dxsbg -3, the first
      // layer gives 36 and the second 18 * 1 + 8 * 2 = 34, in total 70. A water level outside the
      // column gives id -1, and the branch below then uses one weight per layer.
      sigma += l.Gama * (top - dxsbg) + l.m_fGamaFu * (dxsbg - bottom);
    } else {
      if (bottom >= dxsbg) sigma += l.Gama * l.Thick;
      if (top <= dxsbg) sigma += l.m_fGamaFu * l.Thick;
    }
    top = bottom;
  }
  return sigma;
}

float soil_date_xy::get_soil_stress_z(float z) const {
  // Needed before the cut, since a standard upward cut at or above the top would report an error.
  if (z >= dmbg) return 0;
  soil_date_xy cut;
  get_soil_date_up(cut, z);
  // A level below the base is reported by the cut and leaves this fresh set empty, so the stress
  // comes back as 0.
  if (cut.Layer_num < 1) return 0;
  return cut.get_soil_stress_bottom();
}

float soil_date_xy::set_fk_coef(int i) {
  if (i < 0 || i >= Layer_num) return 0;
  soil_layer_xy& l = m_pLayer[static_cast<size_t>(i)];
  // The limit is inclusive: fk 50 gives 1.1, and 49.9 gives 1.0. The factor is stored in the layer
  // as well as returned.
  l.m_fCoefA = l.fk >= 50 ? 1.1f : 1.0f;
  return l.m_fCoefA;
}

float soil_date_xy::cal_gama_fu(int i) {
  if (i < 0 || i >= Layer_num) return 0;
  soil_layer_xy& l = m_pLayer[static_cast<size_t>(i)];
  // w is a percentage and e a ratio. With Gama 20, w 25 and e 1 this is 20 / 1.25 - 10 / 2 = 11. A
  // negative result is reported and stored as 0, so the layer cannot lower the stress sum.
  float g = l.Gama / (1 + 0.01f * l.w) - 10 / (1 + l.e);
  if (g < 0) {
    tell_error(205, "计算中发现浮容重为负 !");
    g = 0;
  }
  l.m_fGamaFu = g;
  return g;
}

float soil_date_xy::get_press_a_z(float q, float z) const {
  const int id = get_soil_layer_id(z);
  if (id < 0) return 0;
  const soil_layer_xy& l = m_pLayer[static_cast<size_t>(id)];
  const float a = (45 - l.sita / 2) * kPi / 180, t = std::tan(a);
  // Rankine's active pressure, with sita in degrees: t * t is the earth pressure coefficient and
  // cohesion lowers the result. For sita 30, t * t is 1/3, so stress plus q of 60 and c 5 give 20
  // - 5.77 = 14.23. The value may be negative near the top; Distribution deals with that. Below
  // the water level, 10 per unit of depth is added.
  float p = (get_soil_stress_z(z) + q) * t * t - 2 * l.c * t;
  if (z < dxsbg) p += 10 * (dxsbg - z);
  return p;
}

float soil_date_xy::get_press_p_z(float z) const {
  const int id = get_soil_layer_id(z);
  if (id < 0) return 0;
  const soil_layer_xy& l = m_pLayer[static_cast<size_t>(id)];
  const float a = (45 + l.sita / 2) * kPi / 180, t = std::tan(a);
  // The passive counterpart takes the steeper angle, adds cohesion and has no surcharge. With sita
  // 30, t * t is 3, so a stress of 60 and c 5 give 180 + 17.3 = 197.3.
  float p = get_soil_stress_z(z) * t * t + 2 * l.c * t;
  if (z < dxsbg) p += 10 * (dxsbg - z);
  return p;
}

namespace {

// The points of a distribution: kind 0 vertical stress, 1 active, 2 passive.
int Distribution(const soil_date_xy& s, int kind, float q, std::vector<float>& z, std::vector<float>& above,
                 std::vector<float>& below) {
  // The three lists run in parallel: above[k] is the value just over level z[k] and below[k] the
  // value just under it. They differ where the soil properties jump.
  z.clear(), above.clear(), below.clear();
  if (s.Layer_num < 1) return 0;
  auto f = [&](float at) {
    return kind == 0 ? q + s.get_soil_stress_z(at) : kind == 1 ? s.get_press_a_z(q, at) : s.get_press_p_z(at);
  };
  const int errorBefore = JS_ERROR_CODE;
  // Cleared so that an error raised while sampling can be told from an older one. On success the
  // earlier code is put back; on failure the new code stays set and the lists are emptied.
  JS_ERROR_CODE = 0;
  z.push_back(s.dmbg);
  above.push_back(kind == 0 ? q : 0);
  below.push_back(kind == 0 ? q : f(s.dmbg));
  const int water = s.get_soil_layer_id(s.dxsbg);
  for (int i = 0; i < s.Layer_num; ++i) {
    float top = 0, bottom = 0;
    s.Get_Z1_Z2(i, top, bottom);
    // The slope changes at the water level, so it gets a point of its own unless a layer boundary
    // already supplies one. Two layers with the water strictly inside one of them give four
    // points.
    if (i == water && std::fabs(s.dxsbg - top) > kTol && std::fabs(s.dxsbg - bottom) > kTol) {
      z.push_back(s.dxsbg), above.push_back(f(s.dxsbg)), below.push_back(f(s.dxsbg - 0.001f));
    }
    z.push_back(bottom);
    above.push_back(f(bottom));
    // A boundary level resolves to the upper layer, so the lower layer's value is taken 0.001
    // further down. Under the last layer that would leave the column, so the value above is
    // repeated.
    below.push_back(i + 1 == s.Layer_num ? above.back() : f(bottom - 0.001f));
  }
  if (JS_ERROR_CODE) {
    z.clear(), above.clear(), below.clear();
    return 0;
  }
  JS_ERROR_CODE = errorBefore;
  if (kind == 1) {
    // The soil cannot pull on a wall: the active pressure is 0 down to where
    // it turns positive, and that point joins the list.
    int n = static_cast<int>(z.size());
    for (int k = 0; k < n - 1;) {
      if (k > 0) {
        if (!(above[k] < 0)) break;
        above[k] = 0;
        if (!(below[k] < 0)) break;
      }
      if (!(below[k] < 0)) break;
      if (above[k + 1] > 0) {
        // Linear interpolation for the zero crossing: -10 at level 0 and 30 at level -4 give 0 +
        // (-10 * -4) / (-10 - 30) = -1.
        const float zc = z[k] + below[k] * (z[k + 1] - z[k]) / (below[k] - above[k + 1]);
        // A crossing that falls on an existing point adds nothing; that point already marks where
        // the pressure starts.
        if (std::fabs(zc - z[k]) > kTol && std::fabs(zc - z[k + 1]) > kTol) {
          below[k] = 0;
          z.insert(z.begin() + k + 1, zc);
          above.insert(above.begin() + k + 1, 0.0f);
          below.insert(below.begin() + k + 1, 0.0f);
          // Inserting makes n out of date, so the loop has to end here.
          break;
        }
      }
      below[k] = 0;
      ++k;
    }
  }
  return static_cast<int>(z.size());
}

}  // namespace

int soil_date_xy::cal_soil_press(float q, std::vector<float>& z, std::vector<float>& above,
                                 std::vector<float>& below) const {
  return Distribution(*this, 0, q, z, above, below);
}

int soil_date_xy::cal_soil_press_a(float q, std::vector<float>& z, std::vector<float>& above,
                                   std::vector<float>& below) const {
  return Distribution(*this, 1, q, z, above, below);
}

int soil_date_xy::cal_soil_press_p(std::vector<float>& z, std::vector<float>& above, std::vector<float>& below) const {
  // Kind 2 ignores the surcharge, hence the 0.
  return Distribution(*this, 2, 0, z, above, below);
}

int soil_date_xy_read(FILE* fp, soil_date_xy& set) {
  unsigned char head[28];
  if (!fp || std::fread(head, 1, sizeof head, fp) != sizeof head) {
    tell_error(301, "Read soil_date error in soil_date_xy");
    return 0;
  }
  // Everything is read into a local set, and the caller's set is assigned only after the last
  // record has arrived. A truncated file therefore leaves it unchanged.
  soil_date_xy read;
  read.Layer_num = static_cast<int32_t>(Get32(head));
  float* h[6] = {&read.dmbg, &read.dxsbg, &read.jdbg, &read.d_bg, &read.f1, &read.zts};
  for (int i = 0; i < 6; ++i) *h[i] = Real(Get32(head + 4 * (i + 1)));
  // A count beyond what any set holds is a damaged header, not a size to allocate.
  if (read.Layer_num <= 0 || read.Layer_num > 100000) {
    tell_error(301, "Layer num error in soil_date_xy_read");
    return 0;
  }
  // Layer_num came from the header alone; this call gives the vector the matching number of
  // records.
  read.SetLayers(read.Layer_num);
  for (auto& l : read.m_pLayer) {
    unsigned char rec[kSoilLayerBytes];
    if (std::fread(rec, 1, sizeof rec, fp) != sizeof rec) {
      tell_error(301, "Read soil_date error in soil_date_xy");
      return 0;
    }
    int32_t* ints[2];
    float* reals[16];
    Fields(l, ints, reals);
    for (int i = 0; i < 2; ++i) *ints[i] = static_cast<int32_t>(Get32(rec + 4 * i));
    // The integers take bytes 0 to 7, so the floats start at 8 and the last one at 68.
    for (int i = 0; i < 16; ++i) *reals[i] = Real(Get32(rec + 8 + 4 * i));
  }
  set = read;
  return 1;
}

int soil_date_xy_write(FILE* fp, const soil_date_xy& set) {
  if (!fp) return 0;
  unsigned char head[28];
  Put32(head, static_cast<uint32_t>(set.Layer_num));
  const float h[6] = {set.dmbg, set.dxsbg, set.jdbg, set.d_bg, set.f1, set.zts};
  for (int i = 0; i < 6; ++i) Put32(head + 4 * (i + 1), Bits(h[i]));
  if (std::fwrite(head, 1, sizeof head, fp) != sizeof head) return 0;
  if (set.Layer_num <= 0) {
    tell_error(301, "Layer num error in soil_date_xy_write");
    return 0;
  }
  for (int k = 0; k < set.Layer_num && k < static_cast<int>(set.m_pLayer.size()); ++k) {
    // A copy, because Fields hands out writable pointers and set is const.
    soil_layer_xy l = set.m_pLayer[static_cast<size_t>(k)];
    unsigned char rec[kSoilLayerBytes];
    int32_t* ints[2];
    float* reals[16];
    Fields(l, ints, reals);
    for (int i = 0; i < 2; ++i) Put32(rec + 4 * i, static_cast<uint32_t>(*ints[i]));
    for (int i = 0; i < 16; ++i) Put32(rec + 8 + 4 * i, Bits(*reals[i]));
    if (std::fwrite(rec, 1, sizeof rec, fp) != sizeof rec) return 0;
  }
  return 1;
}

namespace {

// The common frame of the text readers: kind 0 mod, 1 type, 2 full, 3 strength.
int ReadText(FILE* fp, soil_date_xy& set, int kind) {
  char line[kLine];
  soil_date_xy read;
  // Stays 0 when the header line does not begin with a number, which Start then reports. Other
  // fields missing from a line keep the defaults of a fresh record, as sscanf leaves them
  // untouched.
  int n = 0;
  const bool skip = kind == 3;
  if (!ReadLine(fp, line, skip)) return MissingLine();
  if (kind == 2) {
    std::sscanf(line, "%d,%f,%f,%f,%f,%f,%f", &n, &read.dmbg, &read.dxsbg, &read.jdbg, &read.d_bg, &read.f1,
                &read.zts);
  } else if (kind == 3) {
    std::sscanf(line, "%d,%f", &n, &read.dxsbg);
    // This form carries no top elevation, so the column hangs from level 0.
    read.dmbg = 0;
  } else {
    std::sscanf(line, "%d,%f,%f", &n, &read.dmbg, &read.dxsbg);
  }
  if (!Start(read, n)) return 0;
  for (auto& l : read.m_pLayer) {
    if (!ReadLine(fp, line, skip)) return MissingLine();
    switch (kind) {
      case 0:
        // The leading integer is read past without being stored, so Type keeps its default.
        std::sscanf(line, "%*d,%f,%f,%f,%f", &l.Thick, &l.Gama, &l.Es, &l.Es1);
        break;
      case 1:
        std::sscanf(line, "%d,%f,%f,%f,%f", &l.Type, &l.Thick, &l.Gama, &l.Es, &l.Es1);
        break;
      case 2:
        std::sscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &l.Type, &l.Thick, &l.Gama, &l.Es, &l.Es1, &l.fk,
                    &l.zts, &l.e, &l.w, &l.c, &l.sita, &l.f);
        break;
      default:
        // The order differs from the full form: strength values c and sita come before the moduli
        // here.
        std::sscanf(line, "%f,%f,%f,%f,%f,%f,%f", &l.Thick, &l.Gama, &l.c, &l.sita, &l.Es, &l.Es1, &l.fk);
        break;
    }
    // Starts the weight below water equal to Gama, so the water level makes no difference to the
    // stress until m_fGamaFu is set otherwise, for instance by cal_gama_fu.
    if (kind != 3) l.m_fGamaFu = l.Gama;
  }
  set = read;
  return 1;
}

}  // namespace

int soil_date_xy_read_txt_mod(FILE* fp, soil_date_xy& set) { return ReadText(fp, set, 0); }
int soil_date_xy_read_txt_type(FILE* fp, soil_date_xy& set) { return ReadText(fp, set, 1); }
int soil_date_xy_read_txt_full(FILE* fp, soil_date_xy& set) { return ReadText(fp, set, 2); }
int soil_date_xy_read_txt_strength(FILE* fp, soil_date_xy& set) { return ReadText(fp, set, 3); }

void print_soil_date(FILE* fp, const soil_date_xy& s) {
  if (!fp) return;
  std::fprintf(fp, "Layer_num= %d  dmbg=%.2f  dxsbg =%.2f\n", s.Layer_num, s.dmbg, s.dxsbg);
  std::fprintf(fp, "Layer Thick   Gama    Es        Es1\n");
  for (size_t i = 0; i < s.m_pLayer.size(); ++i) {
    const soil_layer_xy& l = s.m_pLayer[i];
    std::fprintf(fp, "%3d %6.2f %6.2f %8.1e %8.1e\n", static_cast<int>(i + 1), l.Thick, l.Gama, l.Es, l.Es1);
  }
}

void print_soil_date_full(FILE* fp, const soil_date_xy& s) {
  if (!fp) return;
  std::fprintf(fp, "Layer_num= %d  dmbg=%.2f  dxsbg =%.2f jdbg=%.2f d_bg=%.2f f1=%.2f zts=%.2f\n", s.Layer_num, s.dmbg,
               s.dxsbg, s.jdbg, s.d_bg, s.f1, s.zts);
  std::fprintf(fp, "Type Thick   Gama    Es        Es1       fk  zts   e    w     c  sita     f\n");
  for (const soil_layer_xy& l : s.m_pLayer)
    std::fprintf(fp, "%3d %6.2f %6.2f %8.1e %8.1e %7.1f %4.2f %4.2f %5.1f %4.1f %4.1f %7.1f\n", l.Type, l.Thick, l.Gama,
                 l.Es, l.Es1, l.fk, l.zts, l.e, l.w, l.c, l.sita, l.f);
}

soil_date_file::soil_date_file(const char* path) {
  m_fp = open_file(path, "rb");
  if (m_fp && std::fseek(m_fp, 0, SEEK_END) == 0) {
    // The size is taken once here, and read_set checks its offsets against it.
    m_nSize = std::ftell(m_fp);
    std::rewind(m_fp);
  }
}

soil_date_file::~soil_date_file() {
  if (m_fp) {
    std::fclose(m_fp);
    // The file is closed with plain fclose, so the shared count of open files is lowered by hand.
    --JS_OpenFileNum;
  }
}

int soil_date_file::read_set(int k, soil_date_xy& out) {
  // Once a set has been loaded, out is emptied before the checks, so a failed read leaves it
  // without layers. Before the first load, a failure leaves out as it was.
  if (m_nLoaded >= 0) out.SetLayers(0);
  unsigned char word[4];
  // An offset table entry or an offset outside the file is a damaged file.
  if (!m_fp || k < 0 || 4L * k + 4 > m_nSize || std::fseek(m_fp, 4L * k, SEEK_SET) != 0 ||
      std::fread(word, 1, 4, m_fp) != 4) {
    tell_error1(301, "土层数据文件中没有第 %d 组土层 !", k + 1);
    return 0;
  }
  // The offset is read as signed, so one with its top bit set turns negative and is refused below.
  const long at = static_cast<long>(static_cast<int32_t>(Get32(word)));
  // The file opens with 4-byte offsets, entry k at byte 4 * k. An offset of 100 needs a file of at
  // least 128 bytes to hold the 28-byte set header; missing layer records are caught by
  // soil_date_xy_read.
  if (at < 0 || at + 28 > m_nSize || std::fseek(m_fp, at, SEEK_SET) != 0) {
    tell_error1(301, "土层数据文件中第 %d 组土层的位置错误 !", k + 1);
    return 0;
  }
  if (!soil_date_xy_read(m_fp, out)) return 0;
  m_nLoaded = k;
  return 1;
}

int soil_date_file::read_set_up(int k, soil_date_xy& out, float z) {
  // Only a set this file handed out before is given up; a cut that finds no
  // layer then leaves a destination of the caller's own as it was.
  const bool handedOut = m_nLoaded >= 0;
  soil_date_xy work;
  // This sets m_nLoaded, which is why handedOut is taken beforehand.
  if (!read_set(k, work)) return 0;
  if (handedOut) out.SetLayers(0);
  // The return value speaks for the read alone; a level outside the column shows through the error
  // report of the cut.
  work.get_soil_date_up(out, z);
  return 1;
}

int soil_date_file::read_set_down(int k, soil_date_xy& out, float z) {
  // Only a set this file handed out before is given up; a cut that finds no
  // layer then leaves a destination of the caller's own as it was.
  const bool handedOut = m_nLoaded >= 0;
  soil_date_xy work;
  if (!read_set(k, work)) return 0;
  if (handedOut) out.SetLayers(0);
  work.get_soil_date_down(out, z);
  return 1;
}

int soil_date_file::release(soil_date_xy& out) {
  // Going back to -1 makes the next read treat its destination as the caller's own again. Without
  // a loaded set, out is not touched.
  if (m_nLoaded >= 0) out.SetLayers(0), m_nLoaded = -1;
  return 1;
}

}  // namespace soilset
