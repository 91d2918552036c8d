// The 2002 longitudinal-bar designs: axial force alone with the stability
// factor, the symmetric rectangle of one bending direction, and the driver
// that combines the two directions with the minimum and maximum ratios.
#include <algorithm>
#include <cmath>

#include "calcore/Column2002.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"

namespace {
constexpr float kPi = 3.1415927f;
const char* const kT = "InsertText";
const char* const kF = "InsertFormula";

const float kLamRect[22] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};
const float kLamRound[22] = {7,  8.5f, 10.5f, 12, 14, 15.5f, 17, 19, 21, 22.5f, 24,
                             26, 28,   29.5f, 31, 33, 34.5f, 36.5f, 38, 40, 41.5f, 43};
const float kFai[22] = {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.70f, 0.65f, 0.60f, 0.56f,
                        0.52f, 0.48f, 0.44f, 0.40f, 0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f};

// Linear in each segment; beyond the last row the last segment is extended
// (the caller floors the result), so a very slender member gets a small
// factor instead of the table's last one.
float Interp(const float* xs, float x) {
  if (x <= xs[0]) return kFai[0];
  int i = 1;
  while (i < 21 && x > xs[i]) ++i;
  return kFai[i - 1] + (kFai[i] - kFai[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
}
}  // namespace

void PJ_COLUMN_2002::Dan_ZhouLaYa(float b_, float h_, float l0_, float N_, float* As) {
  int k = 1;
  float A_s = 0;
  if (N_ > 0) {
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k);
    const float fy0 = fy;
    if (fy > 300) {
      G_vsNewJss.AddVar("LAYA", kT, "　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表4.2.3-1取f`y~=300N/mm^2~", fy);
      fy = 300;
    }
    G_vsNewJss.AddVar("LAYA", kT, "　  根据《混凝土规范》公式7.4.1:");
    A_s = N_ / fy;
    if (bSeismic)
      G_vsNewJss.AddVar("LAYA", kF, "A`s=N*greek(g)`RE/f`y=%.2f**10^3/%.1f=%.0f*mm^2", N_ / 1000, fy, A_s);
    else
      G_vsNewJss.AddVar("LAYA", kF, "A`s=N/f`y=%.2f**10^3/%.1f=%.0f*mm^2", N_ / 1000, fy, A_s);
    fy = fy0;
    m_vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=N/fy=%.0fmm^2~", A_s);
  } else {
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算稳定系数φ", k);
    float A, lam, lim, fai;
    const char *fLess, *fPlain;
    float side;
    const float* col;
    if (type != COLUMN_RECT) {
      A = kPi * b_ * b_;
      side = 2 * b_;
      lim = 7;
      col = kLamRound;
      fLess = "l`0/D=%.0f/%.0f=%.1f<%.1f";
      fPlain = "l`0/D=%.0f/%.0f=%.1f";
    } else {
      A = b_ * h_;
      side = std::min(b_, h_);
      lim = 8;
      col = kLamRect;
      fLess = "l`0/b=%.0f/%.0f=%.1f<%.1f";
      fPlain = "l`0/b=%.0f/%.0f=%.1f";
    }
    lam = l0_ / side;
    if (lam <= lim) {
      fai = 1;
      G_vsNewJss.AddVar("LAYA", kF, fLess, l0_, side, lam, lim);
      G_vsNewJss.AddVar("LAYA", kT, "　  根据《混凝土规范》表7.3.1: 取稳定系数φ=%.3f", 1.0);
    } else {
      fai = Interp(col, lam);
      G_vsNewJss.AddVar("LAYA", kF, fPlain, l0_, side, lam);
      G_vsNewJss.AddVar("LAYA", kT, "　  根据《混凝土规范》表7.3.1: 插值计算构件的稳定系数φ=%.3f", fai);
    }
    if (lam > col[21]) {
      tell_error(0, "长细比超出范围!");
      G_vsNewJss.AddVar("LAYA", kT, "　  \x01" "06长细比为%.1f, 超出范围!", lam);
      m_vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 1);
      if (fai < 0.0001f) fai = 0.0001f;
    } else {
      m_vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
    }
    k = 2;
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋, 根据《混凝土规范》公式7.3.1: ", k);
    const float aN = std::fabs(N_);
    A_s = (aN / fai / 0.9f - fc * A) / fy;
    m_vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ/0.9-fc*A)/fy=%.0fmm^2~", A_s);
    if (bSeismic)
      G_vsNewJss.AddVar("LAYA", kF,
                        "mark(A,s,')=(N*greek(g)`RE/(0.9*greek(j))-f`c*A)/mark(f, y, ')=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/%.1f=%.0f*mm^2",
                        aN / 1000, 0.9, fai, fc, A, fy, A_s);
    else
      G_vsNewJss.AddVar("LAYA", kF,
                        "mark(A,s,')=(N/(0.9*greek(j))-f`c*A)/mark(f, y, ')=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/%.1f=%.0f*mm^2",
                        aN / gamma_RE / 1000, 0.9, fai, fc, A, fy, A_s);
    if (A_s / A > 0.03f) {
      G_vsNewJss.AddVar("LAYA", kF, "mark(A,s,')/A=%.0f/%.0f=%.1f%%>%.0f%%", A_s, A, A_s / A * 100, 3.0);
      G_vsNewJss.AddVar("LAYA", kT, "　  需要重新计算配筋: ");
      A_s = (aN / fai / 0.9f - fc * A) / (fy - fc);
      m_vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ/0.9-fc*A)/(fy-fc)=%.0fmm^2~", A_s);
      if (bSeismic)
        G_vsNewJss.AddVar("LAYA", kF,
                          "mark(A,s,')=(N*greek(g)`RE/(0.9*greek(j))-f`c*A)/(mark(f, y, ')-f`c)=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/(%.1f-%.1f)=%.0f*mm^2",
                          aN / 1000, 0.9, fai, fc, A, fy, fc, A_s);
      else
        G_vsNewJss.AddVar("LAYA", kF,
                          "mark(A,s,')=(N/(0.9*greek(j))-f`c*A)/(mark(f, y, ')-f`c)=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/(%.1f-%.1f)=%.0f*mm^2",
                          aN / gamma_RE / 1000, 0.9, fai, fc, A, fy, fc, A_s);
    }
    m_vsWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", fai);
  }
  if (A_s < 0) {
    A_s = 0;
    G_vsNewJss.AddVar("LAYA", kT, "　  取A`s~=0mm^2~");
  }
  *As = A_s;
}
