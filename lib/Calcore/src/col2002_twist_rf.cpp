// The civil-air-defence column with unequal bars: dynamic strengths, its own
// minimum ratios, and the additions of large-eccentricity compression.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calcore/Column2002Twist.h"
#include "calcore/VarStoreEx.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"

namespace {
float SteelFactor(int code) {
  switch (code) {
    case 1: return 1.5f;
    case 2: return 1.35f;
    case 3:
    case 4: return 1.2f;
    default: return 1.0f;
  }
}
}  // namespace

// rho_t_max is set for every bar grade: a grade without a tabled value takes
// the stricter value of its concrete, rather than whatever memory held.
PJ_COLUMN_FDC_RF::PJ_COLUMN_FDC_RF() : m_fReserved{0, 0, 0}, rho_t_max(0.02f) {}

PJ_COLUMN_FDC_RF::~PJ_COLUMN_FDC_RF() = default;

void PJ_COLUMN_FDC_RF::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int, int as_, float kc, int bReduce) {
  as = static_cast<float>(as_);
  if (!(as > 0)) {
    tell_error(201, "配筋计算时 as 错 !");
    as = 35;
  }
  iSeisGrade = 0;
  gamma_RE = gamma_RE_t = gamma_RE_v = 1.0f;
  iConGrade = iConGrade_;
  iBarGrade = iBarGrade_;
  iStirGrade = iStirGrade_;
  Con_Prop con;
  get_rc_property(iConGrade, &con);
  fc = con.fc;
  fcm = con.fcm;
  ft = con.ft;
  Rein_Prop bar;
  get_rein_property(iBarGrade, &bar);
  fy = bar.fy;
  // The small-eccentricity stresses of the asymmetric design read Es, so the
  // record gets it too.
  Es = bar.Es;
  Rein_Prop stir;
  get_rein_property(iStirGrade, &stir);
  fyv = stir.fy;
  const canshu c = GetCanShu(iConGrade, iBarGrade, fc);
  m_fAlpha1 = c.alpha1;
  m_fBeta1 = c.beta1;
  m_fBetaC = c.beta_c;
  m_fEpsCu = c.eps_cu;
  if (!(fc > 0) || !(fcm > 0)) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    fc = fcm = 10;
  }
  if (!(fy > 0) || !(fyv > 0)) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    fy = fyv = 310;
  }
  if (!(Es > 0)) Es = 2.0e5f;
  const float gc = iConGrade >= 60 ? 1.4f : 1.5f;
  fc *= gc;
  ft *= gc;
  fcm *= gc;
  fy *= SteelFactor(iBarGrade);
  fyv *= SteelFactor(iStirGrade);
  if (bReduce) {
    fc *= 0.9f;
    ft *= 0.9f;
    fcm *= 0.9f;
  }
  xib = m_fBeta1 / (1 + fy / (Es * m_fEpsCu));
  alpha_sb = xib * (1 - 0.5f * xib);
  default_min_PJ();
  default_max_PJ();
  if (iConGrade <= 25) {
    if (iBarGrade == 2) rho_t_max = 0.022f;
    else if (iBarGrade >= 3) rho_t_max = 0.02f;
  } else {
    if (iBarGrade == 2) rho_t_max = 0.025f;
    else if (iBarGrade >= 3) rho_t_max = 0.024f;
  }
  fc *= kc;
  ft *= kc;
}

void PJ_COLUMN_FDC_RF::default_min_PJ() {
  rho_min = rho_min_axial = iConGrade > 59 ? 0.007f : 0.006f;
  if (iBarGrade == 3 || iBarGrade == 4) {
    rho_min -= 0.001f;
    rho_min_axial -= 0.001f;
  }
  if (m_bQuanBuX) rho_min = rho_min_axial = 0.004f;
  rho_min_side = 0.002f;
  if (iBarGrade == 1) {
    rho_min_t = 0.002f;
    m_fRouMinLaN = std::max(0.45f * ft / fy, 0.002f);
  } else {
    rho_min_t = m_fRouMinLaN = iConGrade <= 35 ? 0.0025f : (iConGrade <= 55 ? 0.003f : 0.0035f);
  }
  m_fRouMinAll3 = rho_min_axial;
}

int PJ_COLUMN_FDC_RF::LargeCompression(int bX) const {
  const float M = bX ? Mx : My;
  if (!(std::fabs(M) > 1)) return 0;  // an axial direction has no eccentricity case
  PJ_COLUMN_FDC_2002 scratch(*this);
  const int rec = G_vsNewJss.IsNewJSS();
  G_vsNewJss.Disable();
  float a = 0, a1 = 0;
  if (bX)
    Col2002_PianLaYa_FDC(scratch, b, h, l0, Mx, N, &a, &a1);
  else
    Col2002_PianLaYa_FDC(scratch, h, b, l0, My, N, &a, &a1);
  G_vsNewJss.NewJSS(rec);
  return std::strcmp(scratch.m_vsWan.GetValue("Zhu.Wan.LaYaType").GetString(), "大偏心受压") == 0;
}

void PJ_COLUMN_FDC_RF::PianLaYa() {
  PJ_COLUMN_FDC_2002::PianLaYa();
  const float A = b * h;
  for (int dir = 0; dir < 2; ++dir) {
    if (!LargeCompression(dir == 0)) continue;
    const float As = dir == 0 ? As_x : As_y;
    float& As1 = dir == 0 ? m_fAsX1 : m_fAsY1;
    const float rho = As / A;
    if (rho > 0.015f) {
      const float rho1 = rho - 0.125f * m_fAlpha1 * fc / fy;
      As1 = std::max(As1, rho1 * A);
    }
    if (rho > rho_t_max) flags[2] = 1;
  }
}

void PJ_COLUMN_FDC_RF::Out_MessageX_RF(FILE* f) {
  if (!LargeCompression(1) || !(As_x > rho_t_max * b * h)) return;
  char text[300];
  std::snprintf(text, sizeof text, "注意: X向一侧纵筋配筋率%.2f%%, 超过受拉钢筋限值%.2f%%\n", As_x / (b * h) * 100,
                rho_t_max * 100);
  VarnothScript_Text(f, text, 255, 1.0f);
}

void PJ_COLUMN_FDC_RF::Out_MessageY_RF(FILE* f) {
  if (!LargeCompression(0) || !(As_y > rho_t_max * b * h)) return;
  char text[300];
  std::snprintf(text, sizeof text, "注意: Y向一侧纵筋配筋率%.2f%%, 超过受拉钢筋限值%.2f%%\n", As_y / (b * h) * 100,
                rho_t_max * 100);
  VarnothScript_Text(f, text, 255, 1.0f);
}
