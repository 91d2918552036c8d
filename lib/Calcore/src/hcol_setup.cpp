// Set-up of the hydraulic column editions: materials, limits, the factored
// forces and the axial-compression ratio.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string_view>

#include "calcore/ColumnHydro.h"
#include "codebook/material.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "hcol_internal.h"
#include "mfc/encoding.h"

namespace hcol {

// An index outside the message table is ignored. The text is cut to the slot length less one byte,
// which is kept for the terminator.
void SetMsg(PJ_COLUMN_OLD& c, int k, const char* fmt, ...) {
  if (k < 0 || k >= kColumnMsgCount) return;
  c.flags[k] = 1;
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  const std::string_view fit = enc::Utf8Prefix(buf, kColumnMsgLen - 1);
  memcpy(c.msg[k], fit.data(), fit.size());
  c.msg[k][fit.size()] = '\0';
}

// Loads cover, grades and material strengths, and replaces unusable input with a fallback after a
// message, so later formulas do not divide by a zero strength. The editions call their Re_Ini
// afterwards, because it derives limits from the fy, Es and grades stored here.
void Ini(PJ_COLUMN_OLD& c, int edition, int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as) {
  c.as = static_cast<float>(as);
  if (c.as <= 0) {
    tell_error(201, "配筋计算时 as 错 !");
    c.as = 35;
  }
  c.iSeisGrade = iSeisGrade;
  if (c.iSeisGrade < 0 || c.iSeisGrade > 4) {
    tell_error(210, "配筋计算时抗震等级错 !");
    c.iSeisGrade = 0;
  }
  c.iConGrade = iConGrade;
  c.iBarGrade = iBarGrade;
  c.iStirGrade = iStirGrade;
  Con_Prop con;
  get_rc_property(iConGrade, &con);
  c.fc = con.fc;
  c.ft = con.ft;
  Rein_Prop bar, stir;
  get_rein_property(iBarGrade, &bar);
  get_rein_property(iStirGrade, &stir);
  c.Es = bar.Es;
  c.fy = bar.fy;
  c.fyv = stir.fy;
  if (c.fc <= 0) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    c.fc = 10;
  }
  // One bad strength replaces both, so a valid fy is also overwritten when only the stirrup grade
  // fails.
  if (c.fy <= 0 || c.fyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    c.fy = c.fyv = edition == 2008 ? 300.0f : 310.0f;
  }
}

// Sets the steel ratio limit of 5 % and the axial ratio limit by seismic grade. Grades 0 and 4
// share the default of 0.95, though ZhouYaBi does not apply the limit for grade 0.
void DefaultMax(PJ_COLUMN_OLD& c) {
  c.rho_max = 0.05f;
  switch (c.iSeisGrade) {
    case 1: c.n_max = 0.7f; break;
    case 2: c.n_max = 0.8f; break;
    case 3: c.n_max = 0.9f; break;
    default: c.n_max = 0.95f; break;
  }
  c.vsWan.SetVar("Zhu.Wan.rou_max_all", "全截面最大配筋率", "%.2f", c.rho_max);
}

// Keeps the forces as given in the _in members and the factored ones in Mx to N, which the design
// reads. Returns 0 if the length is refused, and the caller must then stop.
int StoreValues(PJ_COLUMN_OLD& c, float factor, float Mx, float Vx, float My, float Vy, float N, float b, float h,
                float l0, COLUMN_TYPE type, float factor2) {
  c.type = type;
  c.Mx_in = Mx;
  c.Vx_in = Vx;
  c.My_in = My;
  c.Vy_in = Vy;
  c.N_in = N;
  c.b = b;
  c.h = h;
  c.l0 = l0;
  c.Mx = Mx * factor * factor2;
  c.Vx = Vx * factor * factor2;
  c.My = My * factor * factor2;
  c.Vy = Vy * factor * factor2;
  c.N = N * factor * factor2;
  // The section is made usable before the ratio divides by it.
  if (c.type == COLUMN_RECT) {
    // One bad dimension resets both to 500, so a valid width is not kept beside a replaced height.
    if (c.b < 0.00001f || c.h < 0.00001f) {
      tell_error(210, "柱配筋时截面尺寸错误 !");
      c.b = c.h = 500;
    }
    // Tested after the size repair, because the effective depth depends on the final b and h.
    if (c.b - c.as <= 0.00001f || c.h - c.as <= 0.00001f) {
      tell_error(210, "柱配筋时 as 错误 !");
      c.as = 0;
    }
  } else {
    // For the other types b is a radius: the depth is 2 * b here and the area in ZhouYaBi is kPi *
    // b * b.
    if (c.b < 0.00001f) {
      tell_error(210, "柱配筋时截面尺寸错误 !");
      c.b = 500;
    }
    if (2 * c.b - c.as <= 0.00001f) {
      tell_error(210, "柱配筋时 as 错误 !");
      c.as = 0;
    }
  }
  return RefuseWithoutLength(c);
}

int RefuseWithoutLength(PJ_COLUMN_OLD& c) {
  // Written as a test for a positive length, so a NaN is refused as well.
  if (c.l0 > 0) return 1;
  // Without a length the slenderness is unknown and an assumed one would be
  // a guess: the load case is refused (forces recorded, results 0) and the
  // design operations do nothing until a load case with a length.
  tell_error(210, "柱计算长度错误 !");
  c.Mx = c.Vx = c.My = c.Vy = c.N = 0;
  c.n = 0;
  c.As_all = c.As_x = c.As_y = c.Asv_x = c.Asv_y = 0;
  c.Ini_CJCX();
  return 0;
}

void FinishSetValue(PJ_COLUMN_OLD& c) {
  c.n = 0;
  c.As_all = c.As_x = c.As_y = c.Asv_x = c.Asv_y = 0;
  c.Ini_CJCX();
  c.vsWan.SetVar("Zhu.Wan.rou_min_all", "全截面最小配筋率", "%.5f", c.rho_min);
  c.vsWan.SetVar("Zhu.Wan.rou_min_ya", "受压边最小配筋率", "%.5f", c.rho_min_side);
  c.vsWan.SetVar("Zhu.Wan.rou_min_la", "受拉边最小配筋率", "%.5f", c.rho_min_t);
}

// Finds the axial compression ratio, derives the minimum stirrup ratio from it and reports whether
// the limit is exceeded. It needs the factored N, the repaired section and n_max, so it runs after
// StoreValues and the limit defaults.
void ZhouYaBi(PJ_COLUMN_OLD& c, int edition, float rho_v_factor) {
  const bool e08 = edition == 2008;
  c.Ini_CJCX();
  // The 2008 values are in percent until they are scaled further down, while the 1996 values are
  // plain fractions.
  c.rho_v_min = e08 ? 0.4f : 0.004f;
  // N_in > 0 is tension, which has no compression ratio.
  if (c.N_in > 0) {
    c.n = 0;
  } else {
    const float A = c.type == COLUMN_RECT ? c.b * c.h : kPi * c.b * c.b;
    c.n = std::fabs(c.N) / (c.fc * A);
  }
  const int g = c.iSeisGrade;
  const float n = c.n;
  if (g >= 1 && g <= 3) {
    if (!e08) {
      static constexpr float kRho[3][3] = {{0.008f, 0.012f, 0.016f}, {0.006f, 0.008f, 0.012f}, {0.004f, 0.006f, 0.008f}};
      // Despite its name, row selects the column; the line of the table comes from the seismic
      // grade. The margin above 0.6 keeps a ratio of 0.6 with rounding error in the middle band.
      // Grade 2 with n = 0.5 gives 0.008.
      const int row = n < 0.4f ? 0 : (n <= 0.60001f ? 1 : 2);
      c.rho_v_min = kRho[g - 1][row];
    } else {
      static constexpr float kN[8] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
      static constexpr float kTab[3][8] = {{0.8f, 0.9f, 1.05f, 1.2f, 1.35f, 1.6f, 1.6f, 1.6f},
                                           {0.65f, 0.7f, 0.9f, 1.05f, 1.2f, 1.35f, 1.5f, 1.5f},
                                           {0.5f, 0.55f, 0.7f, 0.9f, 1.05f, 1.2f, 1.35f, 1.6f}};
      // These end values repeat the first and last entries of each kTab line, so they must change
      // together with the table to avoid a jump at n = 0.3 or 1.0.
      static constexpr float kLow[3] = {0.8f, 0.65f, 0.5f};
      static constexpr float kHigh[3] = {1.6f, 1.5f, 1.6f};
      if (n < 0.3f)
        c.rho_v_min = kLow[g - 1];
      else if (n <= 1.0f)
        c.rho_v_min = liner_inter(kN, kTab[g - 1], 8, n);
      else
        c.rho_v_min = kHigh[g - 1];
    }
  }
  // The order matters: percent to fraction, then the reduction for stirrup grade 2, then the
  // floor. For 2008, seismic grade 3, n below 0.3 and a factor of 1, 0.5 becomes 0.005, then
  // 0.0035, and the floor lifts it to 0.004.
  if (e08) c.rho_v_min = c.rho_v_min * 0.01f * rho_v_factor;
  if (c.iStirGrade == 2) c.rho_v_min *= e08 ? 0.7f : 0.85f;
  c.rho_v_min = std::max(c.rho_v_min, 0.004f);

  if (c.n > c.n_max && c.iSeisGrade != 0)
    SetMsg(c, 0,
           e08 ? "轴压比超:           KN/(fc*A)   >   最大轴压比=%.4f\n"
               : "轴压比超:           γN/(A*fc)   >   最大轴压比=%.4f\n",
           c.n_max);

  const char* cap = "轴压比是否超限";
  if (c.iSeisGrade == 0) {
    c.vsWan.SetVar("Zhu.Wan.bChaoZYB", cap, "%d", 0);
    c.vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", cap, e08 ? "轴压比=KN/(fc*A)=%.2f" : "轴压比=γ`d~N/(A*fc)=%.2f", c.n);
  } else if (c.flags[0]) {
    c.vsWan.SetVar("Zhu.Wan.bChaoZYB", cap, "%d", 1);
    // The literal is split after \x01 because a hex escape takes in all the hex digits that
    // follow, and 06 would otherwise become part of it.
    c.vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", cap,
                     e08 ? "　\x01" "06" "轴压比=KN/(fc*A)=%.2f > 轴压比限值=%.2f 超限!"
                         : "　\x01" "06" "轴压比=γ`d~N/(A*fc)=%.2f > 轴压比限值=%.2f 超限!",
                     c.n, c.n_max);
  } else {
    c.vsWan.SetVar("Zhu.Wan.bChaoZYB", cap, "%d", 0);
    c.vsWan.SetVar("Zhu.Wan.RTF.ZhouYaBi", cap,
                     e08 ? "轴压比=KN/(fc*A)=%.2f < 轴压比限值=%.2f 满足。"
                         : "轴压比=γ`d~N/(A*fc)=%.2f < 轴压比限值=%.2f 满足。",
                     c.n, c.n_max);
  }
}

}  // namespace hcol

// Does nothing if either pointer is null.
void SwapValues_Zhu(float* a, float* b) {
  if (!a || !b) return;
  std::swap(*a, *b);
}

// ---------------------------------------------------------------- 1996

PJ_COLUMN_SG::PJ_COLUMN_SG() : gamma_d(1.2f), psi_seis(1.0f) {}
PJ_COLUMN_SG::~PJ_COLUMN_SG() = default;

void PJ_COLUMN_SG::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int bCalAlways,
                       int bMinPJ) {
  // bMinPJ must be stored before Re_Ini runs, since default_min_PJ reads it.
  this->bCalAlways = bCalAlways;
  this->bMinPJ = bMinPJ;
  hcol::Ini(*this, 96, iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_);
  // The qualified name runs this class's version even where a derived class has its own.
  PJ_COLUMN_SG::Re_Ini();
}

void PJ_COLUMN_SG::Re_Ini() {
  // Balanced relative depth, where concrete at strain 0.0033 and bars at fy are reached together.
  // With fy = 300 and Es = 200000 it is 0.8 / (1 + 300 / 660) = 0.55, and alpha_sb is 0.399.
  // Without a positive Es it is 0 instead of a division by zero.
  xib = Es > 0 ? 0.8f / (1 + fy / (0.0033f * Es)) : 0.0f;
  alpha_sb = xib * (1 - 0.5f * xib);
  default_min_PJ();
  default_max_PJ();
}

void PJ_COLUMN_SG::default_min_PJ() {
  // With minimums switched off the ratios are 0, so the comparisons against them no longer raise a
  // designed area.
  if (!bMinPJ) {
    rho_min = rho_v_min = rho_min_axial = rho_min_side = rho_min_t = 0;
    return;
  }
  // Indexed by seismic grade, with entry 0 for a design without one.
  static constexpr float kMin[5] = {0.004f, 0.008f, 0.007f, 0.006f, 0.005f};
  rho_min = kMin[iSeisGrade >= 0 && iSeisGrade <= 4 ? iSeisGrade : 0];
  rho_min_axial = iSeisGrade == 0 ? 0.004f : rho_min;
  rho_min_side = rho_min_t = iBarGrade == 1 ? 0.0025f : 0.002f;
  rho_v_min = 0.004f;
}

void PJ_COLUMN_SG::default_max_PJ() { hcol::DefaultMax(*this); }

void PJ_COLUMN_SG::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,
                             COLUMN_TYPE type_, int bSeismic_) {
  // Seismic grade 0 overrides the caller's flag, so the reduced psi_seis cannot apply. An N of
  // 1000 becomes 1200 normally and 1020 in a seismic case.
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  psi_seis = bSeismic ? 0.85f : 1.0f;
  gamma_d = 1.2f;
  // After a refusal the forces and results are already zero, and the ratio check is skipped.
  if (!hcol::StoreValues(*this, psi_seis, Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, gamma_d)) return;
  ZhouYaBi();
  hcol::FinishSetValue(*this);
}

void PJ_COLUMN_SG::ZhouYaBi() { hcol::ZhouYaBi(*this, 96, 1.0f); }

// ---------------------------------------------------------------- 2008

PJ_COLUMN_SG2008::PJ_COLUMN_SG2008() : iStructGrade(0), K(1.0f), rho_v_factor(1.0f) {}
PJ_COLUMN_SG2008::~PJ_COLUMN_SG2008() = default;

void PJ_COLUMN_SG2008::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int, int) {
  hcol::Ini(*this, 2008, iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_);
  PJ_COLUMN_SG2008::Re_Ini();
}

void PJ_COLUMN_SG2008::Re_Ini() {
  xib = Es > 0 ? 0.8f / (1 + fy / (0.0033f * Es)) : 0.0f;
  alpha_sb = xib * (1 - 0.5f * xib);
  default_min_PJ();
  default_max_PJ();
}

void PJ_COLUMN_SG2008::default_min_PJ() {
  if (!bMinPJ) {
    rho_min = rho_v_min = rho_min_axial = rho_min_side = rho_min_t = 0;
    return;
  }
  // Bar grades the code does not list take the ratio of the 300-class bars.
  const float base = (iBarGrade == 3 || iBarGrade == 4) ? 0.0055f : 0.006f;
  rho_min = base;
  static constexpr float kSeis[5] = {0, 0.01f, 0.008f, 0.007f, 0.006f};
  if (iSeisGrade >= 1 && iSeisGrade <= 4) rho_min = kSeis[iSeisGrade];
  // Applied after the seismic value has replaced the base, so it lowers either one: bar grade 3
  // with seismic grade 2 gives 0.008 - 0.001 = 0.007.
  if (iBarGrade == 3) rho_min -= 0.001f;
  rho_min_axial = iSeisGrade != 0 ? rho_min : base;
  rho_min_side = rho_min_t = iBarGrade == 1 ? 0.0025f : 0.002f;
  rho_v_min = 0.004f;
}

void PJ_COLUMN_SG2008::default_max_PJ() { hcol::DefaultMax(*this); }

void PJ_COLUMN_SG2008::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_,
                                 float l0_, COLUMN_TYPE type_, int bSeismic_) {
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  // K depends on the structure grade and on bSeismic, so bSeismic has to be settled first. Grades
  // outside 1 to 5, including the initial 0, leave the forces unfactored.
  switch (static_cast<unsigned>(iStructGrade)) {
    case 1: K = bSeismic ? 1.15f : 1.35f; break;
    case 2:
    case 3: K = bSeismic ? 1.0f : 1.2f; break;
    case 4:
    case 5: K = bSeismic ? 1.0f : 1.15f; break;
    default: K = 1.0f; break;
  }
  if (!hcol::StoreValues(*this, K, Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_)) return;
  ZhouYaBi();
  hcol::FinishSetValue(*this);
}

// rho_v_factor scales the stirrup ratio before the 0.004 floor, so a small factor cannot bring it
// below that.
void PJ_COLUMN_SG2008::ZhouYaBi() { hcol::ZhouYaBi(*this, 2008, rho_v_factor); }
