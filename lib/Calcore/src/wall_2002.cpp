// Wall design by the 2002 code.
#include <algorithm>
#include <cmath>

#include "calcore/Wall.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"
#include "wall_internal.h"

// Sizes the bars of a shear wall by the 2002 rules. Ini reads the material strengths and then the
// stress block; set_value stores the forces and dimensions and derives the limits from them.
// PianLaYa designs the end bars and LaYaJian the horizontal bars, both by handing this edition's
// coefficients to the shared routines in the wall namespace, with SetMsg passed in as a callback.
// Ini has to come before set_value, whose limits divide by fc and fyv, and set_value before either
// design.
PJ_WALL_2002::PJ_WALL_2002() : alpha1(0), beta1(0), beta_c(0), eps_cu(0), lc(0), bGouZao(0), rho_v(0) {}

PJ_WALL_2002::~PJ_WALL_2002() = default;

void PJ_WALL_2002::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iDistGrade_, int iSeisGrade_) {
  wall::ReadMaterials(*this, iConGrade_, iBarGrade_, iStirGrade_, iDistGrade_, iSeisGrade_,
                      {.maxSeisGrade = 5, .withFcm = false, .fcFallback = 11.9f, .fyFallback = 300});
  PJ_WALL_2002::Re_Ini();
}

void PJ_WALL_2002::Re_Ini() { wall::ReadStressBlock(*this); }

void PJ_WALL_2002::set_value(float M_in_, float V_in_, float N_in_, float bw_, float hw_, float rho_w_, float hc_,
                             int iWallType_, int bSeismic_) {
  StoreValues(M_in_, V_in_, N_in_, bw_, hw_, rho_w_, hc_, iWallType_, bSeismic_);
  default_min_PJ();
  default_max_PJ();
}

namespace {

struct Limits2002 {
  float rho_min[3];  // bottom constructional, bottom restraint, other parts
  float As_min[2];   // bottom, other
  float Asv_min[2];  // bottom constructional (also the floor of a restraint member), other parts
  float rho_sh_min[2];
};

// The row is the seismic grade, 0 to 5; row 5 repeats row 0 and row 2 repeats row 1.
constexpr Limits2002 kLimits2002[6] = {
    {{0.005f, 0.005f, 0.004f}, {452, 452}, {0.283f, 0.226f}, {0.003f, 0.002f}},
    {{0.01f, 0.012f, 0.008f}, {1206, 923}, {1.005f, 0.67f}, {0.003f, 0.0025f}},
    {{0.01f, 0.012f, 0.008f}, {1206, 923}, {1.005f, 0.67f}, {0.003f, 0.0025f}},
    {{0.008f, 0.01f, 0.006f}, {923, 678}, {0.67f, 0.503f}, {0.003f, 0.0025f}},
    {{0.005f, 0.005f, 0.004f}, {452, 452}, {0.377f, 0.283f}, {0.003f, 0.0025f}},
    {{0.005f, 0.005f, 0.004f}, {452, 452}, {0.283f, 0.226f}, {0.003f, 0.002f}},
};

// Shear span ratio of the input forces, magnitudes only and finite for a zero
// shear (a wall without shear counts as slender).
float ShearSpan(float M_in, float V_in, float hw0) { return std::fabs(M_in) / ((std::fabs(V_in) + 0.0001f) * hw0); }

}  // namespace

void PJ_WALL_2002::default_min_PJ() {
  n = wall::CompressionRatio(N_in, bw, hw, fc);
  // A member is constructional (1) unless n reaches the threshold of its grade: n = 0.25 gives 0
  // at grade 2 but 1 at grade 3. The flag is set for every wall but changes the limits only at the
  // bottom.
  bGouZao = ((iSeisGrade == 1 && n >= 0.1f) || (iSeisGrade == 2 && n >= 0.2f) || (iSeisGrade == 3 && n >= 0.3f))
                ? 0
                : 1;
  const Limits2002& r = kLimits2002[iSeisGrade < 0 || iSeisGrade > 5 ? 0 : iSeisGrade];
  const bool bottom = iWallType == WALL_BOTTOM;
  const bool restraint = bottom && bGouZao == 0;
  rho_min = bottom ? r.rho_min[restraint ? 1 : 0] : r.rho_min[2];
  As_min = bottom ? r.As_min[0] : r.As_min[1];
  Asv_min = bottom ? r.Asv_min[0] : r.Asv_min[1];
  rho_sh_min = bottom ? r.rho_sh_min[0] : r.rho_sh_min[1];
  lc = 0;
  rho_v = 0;
  if (restraint) {
    // The volumetric ratio is kept apart: Asv stays an area per spacing.
    rho_v = 0.2f * fc / fyv;
    const float share = iSeisGrade == 1 ? 0.25f : 0.2f;
    // For hw = 3000, bw = 200 and grade 1 this is max(750, 450, 300) = 750; for hw = 1500 at grade
    // 2 the 450 governs.
    lc = std::max({share * hw, 450.0f, 1.5f * bw});
  }
}

void PJ_WALL_2002::default_max_PJ() {
  rho_max = 0.05f;
  static constexpr float kBottom[4] = {0.7f, 0.7f, 0.8f, 0.9f};
  static constexpr float kOther[4] = {0.4f, 0.5f, 0.6f, 0.9f};
  if (iSeisGrade >= 1 && iSeisGrade <= 4)
    n_max = iWallType == WALL_BOTTOM ? kBottom[iSeisGrade - 1] : kOther[iSeisGrade - 1];
  else
    n_max = 0.95f;
  Con_Prop c65, c70;
  get_rc_property(65, &c65);
  get_rc_property(70, &c70);
  // The cuts add up: a grade 1 bottom wall with fc above that of grade 70 and a span ratio of 2 or
  // less ends at 0.7 - 0.1 - 0.05 = 0.55.
  if (fc >= c65.fc && fc <= c70.fc)
    n_max -= 0.05f;
  else if (fc > c70.fc)
    n_max -= 0.1f;
  if (ShearSpan(M_in, V_in, hw0) <= 2) n_max -= 0.05f;
}

void PJ_WALL_2002::PianLaYa() {
  // A restraint member's ratios refer to its own length.
  const float Ac = (iWallType == WALL_BOTTOM && bGouZao == 0) ? bw * lc : bw * hc;
  wall::EndBars(*this,
                {.Asw = rho_w * bw * std::max(0.0f, hw - 2 * hc),
                 .fcEff = alpha1 * fc,
                 .beta = beta1,
                 .smallStart = std::min(226.0f, 0.004f * bw * hc),
                 .Ac = Ac},
                [this](int k, const char* text) { SetMsg(k, "%s", text); });
}

void PJ_WALL_2002::LaYaJian() {
  wall::StoreShearForces(*this);
  const float lambda = ShearSpan(M_in, V_in, hw0);
  // The span ratio is still unbounded here. ShearBars limits it to 1.5 to 2.2 for the bars only;
  // limited earlier, it could never pass 2.5 and select 0.2.
  const float c = (bSeismic ? (lambda > 2.5f ? 0.2f : 0.15f) : 0.25f) / gamma_RE_v;
  wall::ShearBars(*this,
                  {.lambda = lambda,
                   .c = c,
                   .limit = c * fc * bw * hw0 * beta_c,
                   .sectionText = "抗剪截面不足 V=%.4f(kN) > %.4fβfcbh0=%.4f(kN)\n",
                   .strength = ft,
                   .kSeismic = 0.4f,
                   .kStatic = 0.5f},
                  [this](int k, const char* text) { SetMsg(k, "%s", text); });
}
