// Wall design by the 2002 code.
#include <algorithm>
#include <cmath>

#include "calcore/Wall.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"
#include "wall_internal.h"

PJ_WALL_2002::PJ_WALL_2002() : alpha1(0), beta1(0), beta_c(0), eps_cu(0), lc(0), bGouZao(0), rho_v(0) {}

PJ_WALL_2002::~PJ_WALL_2002() = default;

void PJ_WALL_2002::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iDistGrade_, int iSeisGrade_) {
  iSeisGrade = iSeisGrade_;
  if (iSeisGrade < 0 || iSeisGrade > 5) {
    tell_error(210, "配筋计算时抗震等级错 !");
    iSeisGrade = 0;
  }
  gamma_RE = gamma_RE2 = gamma_RE_v = 1.0f;
  iConGrade = iConGrade_;
  iBarGrade = iBarGrade_;
  iStirGrade = iStirGrade_;
  iDistGrade = iDistGrade_;

  Con_Prop con;
  get_rc_property(iConGrade, &con);
  fc = con.fc;
  ft = con.ft;
  Rein_Prop bar, stir, dist;
  get_rein_property(iBarGrade, &bar);
  get_rein_property(iStirGrade, &stir);
  get_rein_property(iDistGrade, &dist);
  Es = bar.Es;
  fy = bar.fy;
  fyv = stir.fy;
  fyw = dist.fy;
  if (fc <= 0) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    fc = 11.9f;
  }
  if (fy <= 0 || fyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    fy = fyv = 300;
  }
  PJ_WALL_2002::Re_Ini();
}

void PJ_WALL_2002::Re_Ini() {
  const canshu c = GetCanShu(iConGrade, iBarGrade, fc);
  alpha1 = c.alpha1;
  beta1 = c.beta1;
  beta_c = c.beta_c;
  eps_cu = c.eps_cu;
  xib = beta1 / (1 + fy / (Es * eps_cu));
  alpha_sb = xib * (1 - 0.5f * xib);
}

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
  n = N_in > 0 ? 0 : std::fabs(N_in) / (bw * hw * fc);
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
  if (fc >= c65.fc && fc <= c70.fc)
    n_max -= 0.05f;
  else if (fc > c70.fc)
    n_max -= 0.1f;
  if (ShearSpan(M_in, V_in, hw0) <= 2) n_max -= 0.05f;
}

void PJ_WALL_2002::PianLaYa() {
  float Nw = wall::ShiftAway(N, 1);
  const float e0 = std::fabs(M / Nw);
  const float e = e0 + hw0 - hw / 2;
  const float Asw = rho_w * bw * std::max(0.0f, hw - 2 * hc);

  if (Nw >= 0) {
    As = wall::SearchArea(226, [&](float a) {
      const float N0u = 2 * a * fy + Asw * fyw;
      const float Mwu = a * fy * (hw0 - as) + Asw * fyw * (hw0 - as) / 2;
      const float Nu = 1 / (1 / N0u + e0 / Mwu);
      return Nu >= Nw;
    });
  } else {
    Nw = std::fabs(Nw);
    float x = (Nw + Asw * fyw) / (alpha1 * fc * bw + 1.5f * Asw * fyw / hw0);
    if (xib * hw0 > x) {
      x = std::max(x, 0.001f);
      const float Msw = (hw0 - 1.5f * x) * (hw0 - 1.5f * x) * bw * fyw * rho_w / 2;
      const float Mc = alpha1 * fc * bw * x * (hw0 - x / 2);
      As = (Nw * e + Msw - Mc) / (fy * (hw0 - as));
    } else {
      As = wall::SearchArea(std::min(226.0f, 0.004f * bw * hc), [&](float a) {
        const float T1 = a * fy;
        const float T2 = a * fy / (xib - beta1);
        const float xs = (Nw * hw0 - beta1 * hw0 * T2 - T1 * hw0) / (alpha1 * fc * bw * hw0 - T2);
        const float Nu = (a * fy * (hw0 - as) + alpha1 * fc * bw * xs * (hw0 - xs / 2)) / e;
        return Nu >= Nw;
      });
    }
  }

  const float Ac = (iWallType == WALL_BOTTOM && bGouZao == 0) ? bw * lc : bw * hc;
  if (rho_min * Ac + 1 > As) {
    SetMsg(3, "暗柱纵筋配筋率小于构造配筋率 Usx=%.3f%% < Usx_min=%.3f%%\n", 100 * As / Ac, 100 * rho_min);
    As = rho_min * Ac;
  }
  if (As_min + 1 > As) {
    SetMsg(4, "暗柱纵筋面积小于构造配筋面积 Usx=%.3f%% < Usx_min=%.3f%%\n", 100 * As / Ac, 100 * As_min / Ac);
    As = As_min;
  }
  if (As > rho_max * Ac - 1) SetMsg(2, "暗柱纵筋超筋 Us=%.3f%% > Us_max=%.3f%%\n", 100 * As / Ac, 100 * rho_max);
  Asv = Asv_min;
}

void PJ_WALL_2002::LaYaJian() {
  const float Vw = std::fabs(V) + 1;
  float lambda = ShearSpan(M_in, V_in, hw0);

  float c;
  if (bSeismic)
    c = (lambda > 2.5f ? 0.2f : 0.15f) / gamma_RE_v;
  else
    c = 0.25f / gamma_RE_v;
  const float limit = c * fc * bw * hw0 * beta_c;
  if (std::fabs(V_in) > limit)
    SetMsg(1, "抗剪截面不足 V=%.4f(kN) > %.4fβfcbh0=%.4f(kN)\n", std::fabs(V_in) / 1000, c, limit / 1000);

  if (lambda < 1.5f) lambda = 1.5f;
  if (lambda > 2.2f) lambda = 2.2f;

  if (bSeismic) {
    float Vc;
    if (N > 0) {
      Vc = std::max(0.0f, (0.4f * ft * bw * hw0 - 0.1f * N_in) / (lambda - 0.5f));
    } else {
      const float Nc = std::min(std::fabs(N_in), 0.2f * fc * bw * hw);
      Vc = (0.4f * ft * bw * hw0 + 0.1f * Nc) / (lambda - 0.5f);
    }
    Ash = (Vw - Vc) / (0.8f * fyv * hw0);
  } else {
    float Vc;
    if (N > 0) {
      Vc = std::max(0.0f, (0.5f * ft * bw * hw0 - 0.13f * N) / (lambda - 0.5f));
    } else {
      const float Nc = std::min(std::fabs(N), 0.2f * fc * bw * hw);
      Vc = (0.5f * ft * bw * hw0 + 0.13f * Nc) / (lambda - 0.5f);
    }
    Ash = (Vw - Vc) / (fyv * hw0);
  }
  if (rho_sh_min * bw > Ash) {
    SetMsg(3, "抗剪分布筋构造配筋 Uv=%.2f%% < Uv_min=%.2f%%\n", 100 * Ash / bw, 100 * rho_sh_min);
    Ash = rho_sh_min * bw;
  }
}
