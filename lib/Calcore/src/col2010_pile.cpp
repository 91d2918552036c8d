// Shear of a pile section by the flexural-member rules of the 2010 code.
#include <cmath>
#include <cstdio>

#include "calcore/Column2010.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/numerics.h"

namespace {
const char* const kT = "InsertText";
const char* const kJ = "JIAN";
constexpr float kAlphaCv = 0.7f;
}  // namespace

PJ_PILE_2010::PJ_PILE_2010() {
  m_bZhuang = 1;
  m_bAnZhuJian = 0;
}

PJ_PILE_2010::~PJ_PILE_2010() = default;

void PJ_PILE_2010::Dan_LaYaJian(float b_, float h_, float l0_, float V_, float N_, float* Asv, const char* label) {
  if (m_bAnZhuJian == 1) {
    PJ_COLUMN_2010::Dan_LaYaJian(b_, h_, l0_, V_, N_, Asv, label);
    return;
  }
  float k;
  switch (iSeisGrade) {
    case 1:
    case 5: k = 0.30f; break;
    case 2: k = 0.28f; break;
    case 3:
    case 4: k = 0.26f; break;
    default: k = 0.24f; break;
  }
  Col2010_PileShear(*this, b_, h_, V_, Asv, k);
}

void Col2010_PileShear(PJ_COLUMN_2010& c, float b_, float h_, float V_, float* Asv, float k) {
  float dummy = 0;
  if (!Asv) Asv = &dummy;
  // The flags belong to the load case (set_value clears them): a section
  // found too small by an earlier direction stays reported.
  const float Vc0 = std::sqrt(c.Vx_in * c.Vx_in + c.Vy_in * c.Vy_in);
  const float h0 = h_ - c.as;
  const float V = std::fabs(V_);
  const float g = c.gamma_RE_v;
  const float rho = h0 / b_;
  float beta = 0.25f;
  VrJGFunEx::JH_GetLinePointY(4, 0.25f, 6, 0.2f, rho, beta, 1);
  // The extended line would leave the code's range outside 4..6.
  if (beta > 0.25f) beta = 0.25f;
  if (beta < 0.2f) beta = 0.2f;
  if (c.bSeismic) beta = 0.2f;
  const float betaC = c.m_fBetaC2010, fc = c.fc, ft = c.ft, fyv = c.fyv;
  const float limit = b_ * beta * betaC * fc * h0 / g;

  G_nJssSection = 1;
  char lim[256];
  if (c.bSeismic) {
    G_vsNewJss.AddVar(kJ, kT, "　(%d)截面验算，按混凝土规范公式(11.3.3)，承载力抗震调整系数按规范表11.1.6，γ`RE~=%.2f",
                      G_nJssSection, g);
    std::snprintf(lim, sizeof lim, "Vmax=1/γ`RE~(%.2fβ`c~f`c~bh`0~)=1/%.2f×(%.2f×%.3f×%.2f×%.0f×%.0f)=%.2fkN", beta, g,
                  beta, betaC, fc, b_, h0, limit / 1000);
  } else {
    G_vsNewJss.AddVar(kJ, kT, "　(%d)截面验算，按混凝土规范公式(6.3.1)", G_nJssSection);
    std::snprintf(lim, sizeof lim, "V=%.2fβ`c~f`c~bh`0~=%.2f×%.3f×%.2f×%.0f×%.0f=%.0fN=%.2fkN", beta, beta, betaC, fc, b_,
                  h0, limit, limit / 1000);
  }
  ++G_nJssSection;
  const bool fails = Vc0 > limit;
  if (fails) {
    c.flags[1] = 1;
    std::snprintf(c.msg[1], kColumnMsgLen, "抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", Vc0 / 1000,
                  limit / 1000);
    G_vsNewJss.AddVar(kJ, kT, "　　%s < V=%.0fkN", lim, Vc0 / 1000);
    G_vsNewJss.AddVar(kJ, kT, "　　\x01" "06截面尺寸不足!");
  } else {
    G_vsNewJss.AddVar(kJ, kT, "　　%s > V=%.0fkN", lim, Vc0 / 1000);
    G_vsNewJss.AddVar(kJ, kT, "　　截面尺寸满足要求。");
  }

  float A0;
  if (!c.bSeismic) {
    A0 = (V - kAlphaCv * ft * b_ * h0) / (fyv * h0);
    G_vsNewJss.AddVar(kJ, kT, "　(%d)配筋计算，按混凝土规范公式(6.3.4-2)", G_nJssSection);
    G_vsNewJss.AddVar(kJ, kT, "　　V < α`cv~f`t~bh`0~+f`yv~(A`sv~/s)h`0~");
    G_vsNewJss.AddVar(kJ, kT, "　　A`sv~/s = (V-α`cv~f`t~bh`0~)/(f`yv~h`0~)");
    G_vsNewJss.AddVar(kJ, kT, "　　　　  = (%.2f×10^3~-%.2f×%.2f×%.0f×%.0f)/(%.0f×%.0f)", V / 1000, kAlphaCv, ft, b_, h0,
                      fyv, h0);
  } else {
    A0 = (V - 0.6f * kAlphaCv * ft * b_ * h0) / (fyv * h0);
    G_vsNewJss.AddVar(kJ, kT, "　(%d)配筋计算，按混凝土规范公式(11.3.4-1)", G_nJssSection);
    G_vsNewJss.AddVar(kJ, kT, "　　V < 1/γ`RE~(0.6α`cv~f`t~bh`0~+f`yv~(A`sv~/s)h`0~)");
    G_vsNewJss.AddVar(kJ, kT, "　　A`sv~/s = (Vγ`RE~-0.6α`cv~f`t~bh`0~)/(f`yv~h`0~)");
    G_vsNewJss.AddVar(kJ, kT, "　　　　  = (%.2f×10^3~×%.2f-0.6×%.2f×%.2f×%.0f×%.0f)/(%.0f×%.0f)", V / g / 1000, g,
                      kAlphaCv, ft, b_, h0, fyv, h0);
  }
  G_vsNewJss.AddVar(kJ, kT, "　　　　  = %.5fmm^2~/mm=%.2fmm^2~/m", A0, 1000 * A0);
  ++G_nJssSection;
  *Asv = A0;

  const float rmin = k * ft / fyv;
  int governs = 0;
  if (b_ * rmin > *Asv) {
    governs = 1;
    c.flags[3] = 1;
    std::snprintf(c.msg[3], kColumnMsgLen, "抗剪箍筋构造配筋:  配箍率Av/(b*s)=%.2f%%   <   Av_min/(b*s)=%.2f%%\n",
                  100 * A0 / b_, 100 * rmin);
    *Asv = b_ * rmin;
    G_vsNewJss.AddVar(kJ, kT, "　　配箍率 ρ`sv~=A`sv~/s/b=%.5f/%.0f=%.2f%% < ρ`svmin~=%.2f%% 不满足最小配箍率", A0, b_,
                      100 * A0 / b_, 100 * rmin);
    G_vsNewJss.AddVar(kJ, kT, "　　抗剪箍筋按构造配筋: A`sv~/s = ρ`svmin~×b=%.2f%%×%.0f=%.5fmm^2~/mm=%.2fmm^2~/m",
                      100 * rmin, b_, *Asv, 1000 * *Asv);
  }

  CVarStore& vs = c.vsJian;
  vs.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", c.flags[1] ? 1 : 0);
  vs.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", governs);
  vs.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", "J");
  vs.SetVar("JianNiu.rou_min", "抗剪箍筋最小配筋率", "%.6f", rmin);
  vs.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  vs.SetVar("JianNiu.beta_c", "抗剪截面限制判断式中的βc", "%.3f", betaC);
  vs.SetVar("JianNiu.Av", "抗剪箍筋", "%.2f", 1000 * *Asv);
  const char* capJ = "抗剪截面限制判断式";
  if (c.bSeismic) {
    if (fails)
      vs.SetVar("JianNiu.RTF.JieMian", capJ, "V=%.2fkN > 1/γ`RE~(%.3fβ`c~f`c~bh`0~)=%.2fkN \x01" "06截面不足~", Vc0 / 1000,
                beta, limit / 1000);
    else
      vs.SetVar("JianNiu.RTF.JieMian", capJ, "V=%.2fkN < 1/γ`RE~(%.3fβ`c~f`c~bh`0~)=%.2fkN 截面满足", Vc0 / 1000, beta,
                limit / 1000);
  } else {
    if (fails)
      vs.SetVar("JianNiu.RTF.JieMian", capJ, "V=%.2fkN > %.3fβ`c~f`c~bh`0~=%.2fkN \x01" "06截面不足~", Vc0 / 1000, beta,
                limit / 1000);
    else
      vs.SetVar("JianNiu.RTF.JieMian", capJ, "V=%.2fkN < %.3fβ`c~f`c~bh`0~=%.2fkN 截面满足", Vc0 / 1000, beta,
                limit / 1000);
  }
  if (governs)
    vs.SetVar("JianNiu.RTF.Av", "抗剪箍筋", "Asv/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%% 按构造配筋Av/s=%.0fmm^2~/m",
              1000 * A0, 100 * A0 / b_, 100 * rmin, 1000 * b_ * rmin);
  else
    vs.SetVar("JianNiu.RTF.Av", "抗剪箍筋", "Asv/s=%.2fmm^2~/m  ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%", 1000 * A0, 100 * rmin,
              100 * A0 / b_);
}
