// The 1989 column record: set-up, limits, axial-compression ratio and the
// message writers of the whole column family.
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "calcore/Column.h"
#include "codebook/material.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"

namespace {
constexpr float kPi = 3.1415927f;
}

PJ_COLUMN_OLD::PJ_COLUMN_OLD()
    : bSeismic(0), Mx(0), Vx(0), My(0), Vy(0), N(0), Mx_in(0), Vx_in(0), My_in(0), Vy_in(0), N_in(0), b(0), h(0),
      l0(0), as(35), iConGrade(0), iBarGrade(0), iStirGrade(0), iSeisGrade(0), type(COLUMN_RECT), Es(0), fc(0),
      fcm(0), ft(0), fy(0), fyv(0), xib(0), alpha_sb(0), n_max(0), rho_min(0), rho_max(0), rho_v_min(0),
      rho_min_axial(0), rho_min_side(0), rho_min_t(0), gamma_RE(1), gamma_RE_t(1), gamma_RE_v(1), As_all(0),
      As_x(0), As_y(0), Asv_x(0), Asv_y(0), n(0), flags{}, msg{} {}

PJ_COLUMN_OLD::~PJ_COLUMN_OLD() = default;

void PJ_COLUMN_OLD::SetMsg(int k, const char* fmt, ...) {
  if (k < 0 || k >= kColumnMsgCount) return;
  flags[k] = 1;
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(msg[k], kColumnMsgLen, fmt, ap);
  va_end(ap);
}

void PJ_COLUMN_OLD::Ini_CJCX() {
  for (int k = 0; k < kColumnMsgCount; ++k) {
    flags[k] = 0;
    msg[k][0] = '\0';
  }
}

// ---------------------------------------------------------------- messages

int PJ_COLUMN_OLD::if_CJCX() { return flags[0] || flags[1] || flags[2]; }

void PJ_COLUMN_OLD::Out_CJCX(FILE* f) {
  for (int k = 0; k <= 2; ++k) {
    if (!flags[k]) continue;
    char text[1000];
    snprintf(text, sizeof text, "%s", msg[k]);
    VarnothScript_Text(f, text, 255, 1.0f);
  }
}

int PJ_COLUMN_OLD::if_GZPJ() {
  for (int k = 3; k < kColumnMsgCount; ++k)
    if (flags[k]) return 1;
  return 0;
}

void PJ_COLUMN_OLD::Out_GZPJ(FILE* f) {
  if (!f) return;
  for (int k = 3; k < kColumnMsgCount; ++k)
    if (flags[k]) fprintf_stored(f, "%s", msg[k]);
}

// ---------------------------------------------------------------- set-up

void PJ_COLUMN_OLD::StoreIniArguments(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_,
                                      int bCalAlways, int bMinPJ) {
  this->bCalAlways = bCalAlways;
  this->bMinPJ = bMinPJ;
  as = static_cast<float>(as_);
  if (as <= 0) {
    tell_error(201, "配筋计算时 as 错 !");
    as = 35;
  }
  iSeisGrade = iSeisGrade_;
  if (iSeisGrade < 0 || iSeisGrade > 4) {
    tell_error(210, "配筋计算时抗震等级错 !");
    iSeisGrade = 0;
  }
  gamma_RE = gamma_RE_t = gamma_RE_v = 1.0f;
  iConGrade = iConGrade_;
  iBarGrade = iBarGrade_;
  iStirGrade = iStirGrade_;
}

void PJ_COLUMN_OLD::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int bCalAlways,
                        int bMinPJ) {
  StoreIniArguments(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, bCalAlways, bMinPJ);

  Con_Prop con;
  get_rc_property(iConGrade, &con);
  fc = con.fc;
  fcm = con.fcm;
  ft = con.ft;
  Rein_Prop bar;
  get_rein_property(iBarGrade, &bar);
  Es = bar.Es;
  fy = bar.fy;
  Rein_Prop stir;
  get_rein_property(iStirGrade, &stir);
  fyv = stir.fy;

  if (fc <= 0 || fcm <= 0) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    fc = fcm = 10;
  }
  if (fy <= 0 || fyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    fy = fyv = 310;
  }
  Re_Ini();
}

void PJ_COLUMN_OLD::Re_Ini() {
  // An unknown bar grade leaves Es 0; xib then falls to 0 instead of
  // dividing by zero, and every section designs as small eccentricity.
  xib = Es > 0 ? 0.8f / (1 + fy / (0.0033f * Es)) : 0.0f;
  alpha_sb = xib * (1 - 0.5f * xib);
  default_min_PJ();
  default_max_PJ();
}

void PJ_COLUMN_OLD::default_min_PJ() {
  if (!bMinPJ) {
    rho_min = rho_min_axial = rho_min_side = rho_min_t = rho_v_min = 0;
    return;
  }
  static const float kMin[5] = {0.004f, 0.008f, 0.007f, 0.006f, 0.005f};
  rho_min = (iSeisGrade >= 0 && iSeisGrade <= 4) ? kMin[iSeisGrade] : 0.004f;
  rho_min_axial = iSeisGrade == 0 ? 0.004f : rho_min;
  rho_min_side = 0.002f;
  rho_min_t = iConGrade <= 35 ? 0.0015f : 0.002f;
  rho_v_min = 0.004f;
}

void PJ_COLUMN_OLD::default_max_PJ() {
  rho_max = iSeisGrade != 0 ? 0.04f : 0.05f;
  switch (iSeisGrade) {
    case 1: n_max = 0.7f; break;
    case 2: n_max = 0.8f; break;
    case 3: n_max = 0.9f; break;
    default: n_max = 0.95f; break;
  }
}

void PJ_COLUMN_OLD::StoreLoadCase(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_,
                                  float l0_, COLUMN_TYPE type_) {
  type = type_;
  Mx_in = Mx_;
  Vx_in = Vx_;
  My_in = My_;
  Vy_in = Vy_;
  N_in = N_;
  b = b_;
  h = h_;
  l0 = l0_;
  if (type == COLUMN_RECT) {
    if (b < 0.00001f || h < 0.00001f) {
      tell_error(210, "柱配筋时截面尺寸错误 !");
      b = h = 500;
    }
    if (b - as <= 0.00001f || h - as <= 0.00001f) {
      tell_error(210, "柱配筋时 as 错误 !");
      as = 0;
    }
  } else {
    if (b < 0.00001f) {
      tell_error(210, "柱配筋时截面尺寸错误 !");
      b = 500;
    }
    if (2 * b - as <= 0.00001f) {
      tell_error(210, "柱配筋时 as 错误 !");
      as = 0;
    }
  }
}

int PJ_COLUMN_OLD::RefuseWithoutLength() {
  if (l0 > 0) return 0;
  tell_error(210, "柱计算长度错误 !");
  Mx = Vx = My = Vy = N = 0;
  n = 0;
  As_all = As_x = As_y = Asv_x = Asv_y = 0;
  Ini_CJCX();
  return 1;
}

void PJ_COLUMN_OLD::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,
                              COLUMN_TYPE type_, int bSeismic_) {
  bSeismic = bSeismic_;
  if (iSeisGrade == 0) bSeismic = 0;
  // A static case after a seismic one on the same object must not keep the
  // seismic reductions.
  if (bSeismic) {
    gamma_RE = 0.8f;
    gamma_RE_t = 0.85f;
    gamma_RE_v = 0.85f;
  } else {
    gamma_RE = gamma_RE_t = gamma_RE_v = 1.0f;
  }
  StoreLoadCase(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_);
  if (RefuseWithoutLength()) return;
  ZhouYaBi();
  if (bSeismic) gamma_RE = n < 0.15f ? 0.75f : 0.8f;
  Vx = Vx_in * gamma_RE_v;
  Vy = Vy_in * gamma_RE_v;
  const float g = N_in > 0 ? gamma_RE_t : gamma_RE;
  Mx = Mx_in * g;
  My = My_in * g;
  N = N_in * g;

  n = 0;
  As_all = As_x = As_y = Asv_x = Asv_y = 0;
  Ini_CJCX();
}

void PJ_COLUMN_OLD::ZhouYaBi() {
  Ini_CJCX();
  rho_v_min = 0.004f;
  if (N_in > 0) {
    n = 0;
  } else {
    const float A = type == COLUMN_RECT ? b * h : kPi * b * b;
    n = std::fabs(N_in) / (fc * A);
  }
  if (iSeisGrade >= 1 && iSeisGrade <= 3) {
    static const float kRho[3][3] = {{0.008f, 0.012f, 0.016f}, {0.008f, 0.012f, 0.016f}, {0.006f, 0.008f, 0.012f}};
    const int row = n < 0.4f ? 0 : (n <= 0.6f ? 1 : 2);
    rho_v_min = kRho[iSeisGrade - 1][row];
  }
  if (n > n_max && iSeisGrade != 0) SetMsg(0, "轴压比超:           N/(A*fc)   >   最大轴压比=%.4f\n", n_max);
}
