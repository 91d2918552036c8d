// The civil-air-defence column with unequal bars: dynamic strengths, its own
// minimum ratios, and the additions of large-eccentricity compression.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calcore/Column2002Twist.h"
#include "col_rf_core.h"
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

namespace col_rf {

void DynamicStrengths(PJ_COLUMN_2002& c, int con, int bar, int stir, int as_, int reduce) {
  c.as = static_cast<float>(as_);
  if (!(c.as > 0)) {
    tell_error(201, "配筋计算时 as 错 !");
    c.as = 35;
  }
  c.iSeisGrade = 0;
  c.gamma_RE = c.gamma_RE_t = c.gamma_RE_v = 1.0f;
  c.iConGrade = con;
  c.iBarGrade = bar;
  c.iStirGrade = stir;
  Con_Prop cp;
  get_rc_property(con, &cp);
  c.fc = cp.fc;
  c.fcm = cp.fcm;
  c.ft = cp.ft;
  Rein_Prop bp;
  get_rein_property(bar, &bp);
  c.fy = bp.fy;
  // The book's line of xi_b prints the record's Es, so the record gets the
  // value the computation uses.
  c.Es = bp.Es;
  Rein_Prop sp;
  get_rein_property(stir, &sp);
  c.fyv = sp.fy;
  const canshu k = GetCanShu(con, bar, c.fc);
  c.m_fAlpha1 = k.alpha1;
  c.m_fBeta1 = k.beta1;
  c.m_fBetaC = k.beta_c;
  c.m_fEpsCu = k.eps_cu;
  if (!(c.fc > 0) || !(c.fcm > 0)) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    c.fc = c.fcm = 10;
  }
  if (!(c.fy > 0) || !(c.fyv > 0)) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    c.fy = c.fyv = 310;
  }
  if (!(c.Es > 0)) c.Es = 2.0e5f;
  const float gc = con >= 60 ? 1.4f : 1.5f;
  c.fc *= gc;
  c.ft *= gc;
  c.fcm *= gc;
  c.fy *= SteelFactor(bar);
  c.fyv *= SteelFactor(stir);
  if (reduce) {
    c.fc *= 0.9f;
    c.ft *= 0.9f;
    c.fcm *= 0.9f;
  }
  c.xib = c.m_fBeta1 / (1 + c.fy / (c.Es * c.m_fEpsCu));
  c.alpha_sb = c.xib * (1 - 0.5f * c.xib);
}

float TensionMax(int con, int bar, float otherwise) {
  if (con <= 25) return bar == 2 ? 0.022f : bar >= 3 ? 0.02f : otherwise;
  return bar == 2 ? 0.025f : bar >= 3 ? 0.024f : otherwise;
}

void MinimumRatios(PJ_COLUMN_2002& c, bool wholeX, float side) {
  c.rho_min = c.rho_min_axial = c.iConGrade > 59 ? 0.007f : 0.006f;
  if (c.iBarGrade == 3 || c.iBarGrade == 4) {
    c.rho_min -= 0.001f;
    c.rho_min_axial -= 0.001f;
  }
  if (wholeX) c.rho_min = c.rho_min_axial = 0.004f;
  if (c.iBarGrade == 1) {
    c.rho_min_t = 0.002f;
    c.m_fRouMinLaN = std::max(0.45f * c.ft / c.fy, 0.002f);
  } else {
    c.rho_min_t = c.m_fRouMinLaN = c.iConGrade <= 35 ? 0.0025f : (c.iConGrade <= 55 ? 0.003f : 0.0035f);
  }
  c.rho_min_side = side < 0 ? c.m_fRouMinLaN : side;
  c.m_fRouMinAll3 = c.rho_min_axial;
}

}  // namespace col_rf

void PJ_COLUMN_FDC_RF::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int, int as_, float kc, int bReduce) {
  col_rf::DynamicStrengths(*this, iConGrade_, iBarGrade_, iStirGrade_, as_, bReduce);
  default_min_PJ();
  default_max_PJ();
  rho_t_max = col_rf::TensionMax(iConGrade, iBarGrade, rho_t_max);
  fc *= kc;
  ft *= kc;
}

void PJ_COLUMN_FDC_RF::default_min_PJ() { col_rf::MinimumRatios(*this, m_bQuanBuX != 0, 0.002f); }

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
  return std::strcmp(scratch.vsWan.GetValue("Zhu.Wan.LaYaType").GetString(), "大偏心受压") == 0;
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
