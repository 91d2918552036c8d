// Wall design by the 1989 code; also the design of both hydraulic editions.
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string_view>

#include "calcore/Wall.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"
#include "wall_internal.h"

namespace wall {

// Each pass tests the current area with ok and lets GrowBisectStep adjust it until that reports
// the end. If 1000 passes are not enough, an error is shown and the last area tried is still
// returned, so the caller gets no failure value.
float SearchArea(float start, const std::function<bool(float)>& ok) {
  float As = start;
  for (int k = 0;; ++k) {
    if (k >= 1000) {
      tell_error(201, "Can't Find value in PianLaYa!");
      break;
    }
    if (GrowBisectStep(&As, ok(As) ? 1 : 0, 0.5f, k)) break;
  }
  return As;
}

}  // namespace wall

PJ_WALL_OLD::PJ_WALL_OLD()
    : bSeismic(0), M(0), V(0), N(0), M_in(0), V_in(0), N_in(0), bw(0), hw(0), as(0), hc(0), iConGrade(0),
      iBarGrade(0), iStirGrade(0), iDistGrade(0), iSeisGrade(0), rho_w(0), hw0(0), iWallType(0), Es(0), fc(0),
      fcm(0), ft(0), fy(0), fyv(0), fyw(0), xib(0), alpha_sb(0), n_max(0), rho_min(0), As_min(0), rho_max(0),
      Asv_min(0), rho_sh_min(0), gamma_RE(1), gamma_RE2(1), gamma_RE_v(1), As(0), Asv(0), Ash(0), n(0), flags{},
      msg{} {}

PJ_WALL_OLD::~PJ_WALL_OLD() = default;
PJ_WALL_SG::~PJ_WALL_SG() = default;

void PJ_WALL_OLD::SetMsg(int k, const char* fmt, ...) {
  if (k < 0 || k >= kWallMsgCount) return;
  flags[k] = 1;
  char buf[1024];
  va_list args;
  va_start(args, fmt);
  vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  // One byte is kept back for the terminator, which is written by hand because a string_view
  // carries none.
  const std::string_view fit = enc::Utf8Prefix(buf, kWallMsgLen - 1);
  memcpy(msg[k], fit.data(), fit.size());
  msg[k][fit.size()] = '\0';
}

void PJ_WALL_OLD::ClearResults() {
  As = Asv = Ash = n = 0;
  for (int k = 0; k < kWallMsgCount; ++k) {
    flags[k] = 0;
    msg[k][0] = '\0';
  }
}

int PJ_WALL_OLD::if_CJCX() { return flags[0] || flags[1] || flags[2]; }

void PJ_WALL_OLD::Out_CJCX(FILE* f) {
  for (int k = 0; k < 3; ++k) {
    if (!flags[k]) continue;
    char text[kWallMsgLen];
    snprintf(text, sizeof text, "%s", msg[k]);
    VarnothScript_Text(f, text, 255, 1.0f);
  }
}

int PJ_WALL_OLD::if_GZPJ() { return flags[3] || flags[4]; }

void PJ_WALL_OLD::Out_GZPJ(FILE* f) {
  if (!f) return;
  for (int k = 3; k < kWallMsgCount; ++k)
    if (flags[k]) fprintf_stored(f, "%s", msg[k]);
}

void PJ_WALL_OLD::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iDistGrade_, int iSeisGrade_) {
  wall::ReadMaterials(*this, iConGrade_, iBarGrade_, iStirGrade_, iDistGrade_, iSeisGrade_,
                      {.maxSeisGrade = 4, .withFcm = true, .fcFallback = 10, .fyFallback = 310});
  // Must come after the materials are read, since the limits are computed from fy and Es. The
  // qualified name selects this class's version even when the object is of a derived class.
  PJ_WALL_OLD::Re_Ini();
}

void PJ_WALL_OLD::Re_Ini() {
  // With fy = 310 and Es = 200000 this gives 0.8 / (1 + 310 / 660) = 0.544, and alpha_sb = 0.396.
  xib = 0.8f / (1 + fy / (0.0033f * Es));
  alpha_sb = xib * (1 - 0.5f * xib);
}

void PJ_WALL_OLD::StoreValues(float M_in_, float V_in_, float N_in_, float bw_, float hw_, float rho_w_,
                              float hc_, int iWallType_, int bSeismic_) {
  // Grade 0 switches the seismic case off whatever the caller passes, so Ini has to set the grade
  // before this runs.
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  // Reset for a static case, so that a seismic case designed before on the
  // same object leaves no reduction behind.
  gamma_RE = gamma_RE2 = gamma_RE_v = bSeismic ? 0.85f : 1.0f;
  iWallType = iWallType_;
  M_in = M_in_;
  V_in = V_in_;
  N_in = N_in_;
  // The factored forces are kept beside the raw ones: a seismic N_in of 1000 gives N = 850, while
  // ZhouYaBi still works from N_in.
  M = M_in * gamma_RE;
  V = V_in * gamma_RE_v;
  N = N_in * gamma_RE;
  hc = hc_;
  bw = bw_;
  hw = hw_;
  rho_w = rho_w_;
  if (bw <= 0 || hw <= 0) {
    tell_error(210, "配筋计算时截面宽高错误 ！");
    bw = hw = 400;
  }
  as = hc / 2;
  // The effective depth reaches to the middle of the end zone: hw = 2000 and hc = 400 give as =
  // 200 and hw0 = 1800. It follows the size check so that the replacement size of 400 is used.
  hw0 = hw - as;
  ClearResults();
}

void PJ_WALL_OLD::set_value(float M_in_, float V_in_, float N_in_, float bw_, float hw_, float rho_w_, float hc_,
                            int iWallType_, int bSeismic_) {
  // Has to come first, because the minimum values depend on the wall type stored here.
  StoreValues(M_in_, V_in_, N_in_, bw_, hw_, rho_w_, hc_, iWallType_, bSeismic_);
  default_min_PJ();
  default_max_PJ();
}

namespace {

struct Limits89 {
  float rho_min[2];  // bottom region, other parts
  float As_min;
  float Asv_min[2];
  float rho_sh_min[2];
  float n_max;
  float rho_max;
};

constexpr Limits89 kLimits89[5] = {
    {{0, 0}, 226, {0.377f, 0.283f}, {0.002f, 0.0015f}, 0.95f, 0.04f},
    {{0.015f, 0.012f}, 0, {1.005f, 0.67f}, {0.0025f, 0.0025f}, 0.7f, 0.05f},
    {{0.012f, 0.01f}, 452, {0.67f, 0.503f}, {0.0025f, 0.002f}, 0.8f, 0.05f},
    {{0.005f, 0.005f}, 308, {0.377f, 0.283f}, {0.002f, 0.0015f}, 0.9f, 0.05f},
    {{0, 0}, 226, {0.377f, 0.283f}, {0.002f, 0.0015f}, 0.95f, 0.05f},
};

// A grade outside 0 to 4 falls back to row 0, the non-seismic one.
const Limits89& Row89(int grade) { return kLimits89[grade < 0 || grade > 4 ? 0 : grade]; }

}  // namespace

void PJ_WALL_OLD::default_min_PJ() {
  const Limits89& r = Row89(iSeisGrade);
  const int i = iWallType == WALL_BOTTOM ? 0 : 1;
  rho_min = r.rho_min[i];
  As_min = r.As_min;
  Asv_min = r.Asv_min[i];
  rho_sh_min = r.rho_sh_min[i];
}

void PJ_WALL_OLD::default_max_PJ() {
  const Limits89& r = Row89(iSeisGrade);
  rho_max = r.rho_max;
  n_max = r.n_max;
}

void PJ_WALL_OLD::ZhouYaBi() {
  n = wall::CompressionRatio(N_in, bw, hw, fc);
  // A positive N_in is tension, so the limit does not apply, but n has already been stored. Grade
  // 0 never raises the message; a ratio of 0.75 is reported for grade 1 (limit 0.7) and accepted
  // for grade 2 (limit 0.8).
  if (N_in > 0) return;
  if (n > n_max && iSeisGrade != 0) SetMsg(0, "轴压比超限 : N/(Afc)=%.3f > %.3f\n", n, n_max);
}

void PJ_WALL_OLD::PianLaYa() {
  // The distributed bars enter as an area, so rho_w = 0.0025, bw = 200 and hw0 = 1800 give 900.
  // The callback passes its text through "%s", so a percent sign in it is not read as a format.
  wall::EndBars(*this, {.Asw = rho_w * bw * hw0, .fcEff = fcm, .beta = 0.8f, .smallStart = 226, .Ac = bw * hc},
                [this](int k, const char* text) { SetMsg(k, "%s", text); });
}

void PJ_WALL_OLD::LaYaJian() {
  wall::StoreShearForces(*this);
  // The factor is 0.2 / 0.85 = 0.235 in a seismic case and 0.25 in a static one. It is handed on
  // both by itself and within the section limit, as the message names both.
  const float c = (bSeismic ? 0.2f : 0.25f) / gamma_RE_v;
  const float lambda = M / (V * hw0);
  wall::ShearBars(*this,
                  {.lambda = lambda,
                   .c = c,
                   .limit = c * fc * bw * hw0,
                   .sectionText = "抗剪截面不足 V=%.4f(kN) > %.4ffcbh0=%.4f(kN)\n",
                   .strength = fc,
                   .kSeismic = 0.04f,
                   .kStatic = 0.05f},
                  [this](int k, const char* text) { SetMsg(k, "%s", text); });
}
