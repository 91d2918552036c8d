// Shear of a pile section by the flexural-member rules of the 2002 code.
#include <cmath>

#include "calcore/Column2002.h"
#include "calcore/VarStoreEx.h"

namespace {
const char* const kT = "InsertText";
const char* const kJ = "JIAN";
}  // namespace

PJ_PILE_2002::PJ_PILE_2002() {
  m_bZhuang = 1;
  m_bAnZhuJian = 0;
}

PJ_PILE_2002::~PJ_PILE_2002() = default;

void PJ_PILE_2002::Dan_LaYaJian(float b_, float h_, float l0_, float V_, float N_, float* Asv, const char* label) {
  if (m_bAnZhuJian == 1) {
    PJ_COLUMN_2002::Dan_LaYaJian(b_, h_, l0_, V_, N_, Asv, label);
    return;
  }
  float dummy = 0;
  if (!Asv) Asv = &dummy;
  // The flags belong to the load case (set_value clears them): a section
  // found too small by an earlier direction stays reported.
  const float Vc0 = std::sqrt(Vx_in * Vx_in + Vy_in * Vy_in);
  const float h0 = h_ - as;
  const float V = std::fabs(V_);
  const float g = gamma_RE_v;
  const float rho = h0 / b_;
  float beta = rho <= 4 ? 0.25f : (rho >= 6 ? 0.2f : 0.25f - (rho - 4) * 0.025f);
  if (bSeismic) beta = 0.2f;
  const float c = beta / g;
  const float limit = c * m_fBetaC * fc * b_ * h0;

  G_nJssSection = 1;
  char lim[256];
  if (bSeismic) {
    G_vsNewJss.AddVar(kJ, kT, "　(%d)截面验算，按规范公式(11.3.3)，承载力抗震调整系数按规范表11.1.6，γ`RE~=%.2f", G_nJssSection, g);
    std::snprintf(lim, sizeof lim, "Vmax=1/γ`RE~(0.2β`c~f`c~bh`0~)=1/%.2f×(0.2×%.3f×%.2f×%.0f×%.0f)=%.2fkN", g, m_fBetaC, fc,
                  b_, h0, limit / 1000);
  } else {
    G_vsNewJss.AddVar(kJ, kT, "　(%d)截面验算，按规范公式(7.5.1)", G_nJssSection);
    std::snprintf(lim, sizeof lim, "Vmax=αβ`c~f`c~bh`0~=%.2f×%.3f×%.2f×%.0f×%.0f=%.0fN=%.2fkN", c, m_fBetaC, fc, b_, h0, limit,
                  limit / 1000);
  }
  ++G_nJssSection;
  const bool fails = Vc0 > limit;
  if (fails) {
    SetMsg(1, "抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", Vc0 / 1000, limit / 1000);
    G_vsNewJss.AddVar(kJ, kT, "　　%s < V=%.0fkN", lim, Vc0 / 1000);
    G_vsNewJss.AddVar(kJ, kT, "　　\x01" "06截面尺寸不足!");
  } else {
    G_vsNewJss.AddVar(kJ, kT, "　　%s > V=%.0fkN", lim, Vc0 / 1000);
    G_vsNewJss.AddVar(kJ, kT, "　　截面尺寸满足要求。");
  }

  float A0;
  if (!bSeismic) {
    A0 = (V - 0.7f * ft * b_ * h0) / (1.25f * fyv * h0);
    G_vsNewJss.AddVar(kJ, kT, "　(%d)配筋计算，按规范公式(7.5.4-2)", G_nJssSection);
    G_vsNewJss.AddVar(kJ, kT, "　　V < 0.7f`t~bh`0~+1.25f`yv~(A`sv~/s)h`0~");
    G_vsNewJss.AddVar(kJ, kT, "　　A`sv~/s = (V-0.7f`t~bh`0~)/(1.25f`yv~h`0~)");
    G_vsNewJss.AddVar(kJ, kT, "　　　　  = (%.2f×10^3~-0.7×%.2f×%.0f×%.0f)/(1.25×%.0f×%.0f)", V / 1000, ft, b_, h0, fyv, h0);
  } else {
    A0 = (V - 0.42f * ft * b_ * h0) / (1.25f * fyv * h0);
    G_vsNewJss.AddVar(kJ, kT, "　(%d)配筋计算，按规范公式(11.3.4-1)", G_nJssSection);
    G_vsNewJss.AddVar(kJ, kT, "　　V < 1/γ`RE~(0.42f`t~bh`0~+1.25f`yv~(A`sv~/s)h`0~)");
    G_vsNewJss.AddVar(kJ, kT, "　　A`sv~/s = (Vγ`RE~-0.42f`t~bh`0~)/(1.25f`yv~h`0~)");
    G_vsNewJss.AddVar(kJ, kT, "　　　　  = (%.2f×10^3~×%.2f-0.42×%.2f×%.0f×%.0f)/(1.25×%.0f×%.0f)", V / g / 1000, g, ft, b_,
                      h0, fyv, h0);
  }
  G_vsNewJss.AddVar(kJ, kT, "　　　　  = %.5fmm^2~/mm=%.2fmm^2~/m", A0, 1000 * A0);
  ++G_nJssSection;
  *Asv = A0;

  const float rmin = 0.24f * ft / fyv;
  int governs = 0;
  if (b_ * rmin > *Asv) {
    governs = 1;
    SetMsg(3, "抗剪箍筋构造配筋:  配箍率Av/(b*s)=%.2f%%   <   Av_min/(b*s)=%.2f%%\n", 100 * A0 / b_, 100 * rmin);
    *Asv = b_ * rmin;
    G_vsNewJss.AddVar(kJ, kT, "　　配箍率 ρ`sv~=A`sv~/s/b=%.5f/%.0f=%.2f%% < ρ`svmin~=%.2f%% 不满足最小配箍率", A0, b_,
                      100 * A0 / b_, 100 * rmin);
    G_vsNewJss.AddVar(kJ, kT, "　　抗剪箍筋按构造配筋: A`sv~/s = ρ`svmin~×b=%.2f%%×%.0f=%.5fmm^2~/mm=%.2fmm^2~/m", 100 * rmin,
                      b_, *Asv, 1000 * *Asv);
  }

  vsJian.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", flags[1] ? 1 : 0);
  this->vsJian.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", governs);
  this->vsJian.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", "J");
  this->vsJian.SetVar("JianNiu.rou_min", "抗剪箍筋最小配筋率", "%.6f", rmin);
  this->vsJian.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  this->vsJian.SetVar("JianNiu.beta_c", "抗剪截面限制判断式中的βc", "%.3f", m_fBetaC);
  this->vsJian.SetVar("JianNiu.Av", "抗剪箍筋", "%.2f", 1000 * *Asv);
  const char* capJ = "抗剪截面限制判断式";
  if (bSeismic) {
    if (fails)
      this->vsJian.SetVar("JianNiu.RTF.JieMian", capJ, "V=%.2fkN > 1/γ`RE~(%.3fβ`c~f`c~bh`0~)=%.2fkN \x01" "06截面不足~",
                         Vc0 / 1000, beta, limit / 1000);
    else
      this->vsJian.SetVar("JianNiu.RTF.JieMian", capJ, "V=%.2fkN < 1/γ`RE~(%.3fβ`c~f`c~bh`0~)=%.2fkN 截面满足", Vc0 / 1000,
                         beta, limit / 1000);
  } else {
    if (fails)
      this->vsJian.SetVar("JianNiu.RTF.JieMian", capJ, "V=%.2fkN > %.3fβ`c~f`c~bh`0~=%.2fkN \x01" "06截面不足~", Vc0 / 1000,
                         beta, limit / 1000);
    else
      this->vsJian.SetVar("JianNiu.RTF.JieMian", capJ, "V=%.2fkN < %.3fβ`c~f`c~bh`0~=%.2fkN 截面满足", Vc0 / 1000, beta,
                         limit / 1000);
  }
  if (governs)
    this->vsJian.SetVar("JianNiu.RTF.Av", "抗剪箍筋",
                       "Asv/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%% 按构造配筋Av/s=%.0fmm^2~/m", 1000 * A0,
                       100 * A0 / b_, 100 * rmin, 1000 * b_ * rmin);
  else
    this->vsJian.SetVar("JianNiu.RTF.Av", "抗剪箍筋", "Asv/s=%.2fmm^2~/m  ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%", 1000 * A0,
                       100 * rmin, 100 * A0 / b_);
}
