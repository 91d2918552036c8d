// The 2010 circular section with bars evenly along one circle: the bar area
// is searched (grow by 20 %, then bisect) until the section carries the
// force; compressed bars work at fy', no eccentricity amplification.
#include <algorithm>
#include <cmath>

#include "calcore/Column2010.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {
constexpr float kPi = 3.1415927f;
const char* const kT = "InsertText";
const char* const kF = "InsertFormula";
const char* const kMuFormula =
    "M`u=2/3*greek(a)`1*f`c*A*r*(sin(greek(pa))^3/greek(p))+A`s*r`s*((mark(f,y,')*sin(greek(pa))+f`y*sin(greek(pa)`t))/greek(p)))";

float SinPi(float a) { return static_cast<float>(std::sin(static_cast<double>(kPi) * a)); }
}  // namespace

void PJ_COLUMN_2010::Round_PianLaYa(float r, float, float M_, float N_, float* As) {
  const float M = std::fabs(M_);
  const float Nd = N_ < 0 ? N_ - 0.0001f : N_ + 0.0001f;
  const float D = 2 * r, h0 = D - as, rs = r - as, A = kPi * r * r;
  const float e0 = M / std::fabs(Nd);
  const float a1fc = m_fAlpha1_2010 * fc;
  const float fyc = m_fFy2;
  int k = 1;
  float A_s = 0;

  if (!IsShouLa(Nd)) {
    const float N = std::fabs(Nd);
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式6.2.7-1: ", k++);
    G_vsNewJss.AddVar("LAYA", kF, "greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))=%.2f/(%.0f+%.1f/(%.0f**%.4f))=%.4f",
                      m_fBeta1_2010, 1.0, fy, Es, m_fEpsCu_2010, xib);
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算轴向压力作用点至钢筋合力点距离 e:", k++);
    G_vsNewJss.AddVar("LAYA", kF, "h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", D, as, h0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M / (1e6f * gamma_RE), N / (1e3f * gamma_RE),
                      e0 / 1000, e0);
    if (N <= 0.0001f) G_vsNewJss.AddVar("LAYA", kT, "　  （已对N进行非零处理!）");
    const float ea = std::max(20.0f, D / 30);
    G_vsNewJss.AddVar("LAYA", kF, "e`a=str(max{20, d/30})=%.1f*mm", ea);
    const float ei = e0 + ea;
    G_vsNewJss.AddVar("LAYA", kF, "e`i=e`0+e`a=%.1f+%.1f=%.1f*mm", e0, ea, ei);

    A_s = A * rho_min_axial;
    float alpha = 0;
    for (int step = 0;; ++step) {
      Round_SetData(N, a1fc, fy, r, A_s, &m_fFy2);
      const int before = JS_ERROR_CODE;
      JS_ERROR_CODE = 0;
      alpha = two_divide_equ(Round_N_Residual, 0.0f, 2.0f);
      if (JS_ERROR_CODE != 0) break;
      JS_ERROR_CODE = before;
      const float Nm = Round_Fun(A_s, alpha, r, as, 1.0f, ei, a1fc, fy, &m_fFy2);
      if (GrowBisectStep(&A_s, N <= Nm, 0.5f, step)) break;
      if (step + 1 > 1000) {
        tell_error(201, "Can't Find value in Round_PianLaYa!");
        break;
      }
    }
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    G_vsNewJss.AddVar("LAYA", kT, "　  由混凝土规范6.2.6 α`1~ =%.2f", m_fAlpha1_2010);
    G_vsNewJss.AddVar("LAYA", kT, "　  由混凝土规范E.0.4-1, E.0.4-2, E.0.4-3并取等号: ");
    G_vsNewJss.AddVar("LAYA", kF,
                      bSeismic ? "N*greek(g)`str(RE)=greek(a)*greek(a)`1*f`c*A*(1-sin(2*greek(pa))/(2*greek(pa)))+(greek(a)*mark(f,y,')-greek(a)`t*f`y)*A`s"
                               : "N=greek(a)*greek(a)`1*f`c*A*(1-sin(2*greek(pa))/(2*greek(pa)))+(greek(a)*mark(f,y,')-greek(a)`t*f`y)*A`s");
    G_vsNewJss.AddVar("LAYA", kF,
                      bSeismic ? "N*greek(g)`str(RE)*e`i=2/3*greek(a)`1*f`c*A*r*(sin(greek(pa))^3/greek(p))+A`s*r`s*((mark(f,y,')*sin(greek(pa))+f`y*sin(greek(pa)`t))/greek(p)))"
                               : "N*e`i=2/3*greek(a)`1*f`c*A*r*(sin(greek(pa))^3/greek(p))+A`s*r`s*((mark(f,y,')*sin(greek(pa))+f`y*sin(greek(pa)`t))/greek(p)))");
    G_vsNewJss.AddVar("LAYA", kF, "greek(a)`t=1.25-2*greek(a)");
    if (1.25f - 2 * alpha < 0)
      G_vsNewJss.AddVar("LAYA", kT, "　  上述三式迭代求解可得: α=%.4f, α`t~取%.4f, A`s~=%.0fmm^2~", alpha, 0.0, A_s);
    else
      G_vsNewJss.AddVar("LAYA", kT, "　  上述三式迭代求解可得: α=%.4f, α`t~=%.4f, A`s~=%.0fmm^2~", alpha,
                        1.25f - 2 * alpha, A_s);
    *As = A_s;
  } else {
    const float N = Nd;
    A_s = A * rho_min - 1;
    float alpha = 1, at = 0, Mu = 0, Nu0 = 0, Nu = 0;
    for (int step = 0;; ++step) {
      Nu0 = A_s * fy;
      alpha = 1.0f;
      for (int it = 0;; ++it) {
        const float next =
            (a1fc * A * static_cast<float>(std::sin(6.2831855 * alpha)) / 6.2831855f + 1.25f * fy * A_s) /
            (a1fc * A + fyc * A_s + 2 * fy * A_s);
        const float d = std::fabs(next - alpha);
        alpha = next;
        if (d <= 0.0001f) break;
        if (it + 1 >= 2001) {
          tell_error(201, "Can't iteration in Round_PianLaYa!");
          break;
        }
      }
      at = std::max(1.25f - 2 * alpha, 0.0f);
      const float s = SinPi(alpha);
      Mu = 2.0f / 3.0f * a1fc * A * r * s * s * s / kPi + A_s * rs * (fyc * s + fy * SinPi(at)) / kPi;
      Nu = 1 / (1 / Nu0 + e0 / Mu);
      if (GrowBisectStep(&A_s, N <= Nu, 0.5f, step)) break;
      if (step + 1 > 1000) {
        tell_error(201, "Can't Find value in Round_PianLaYa!");
        break;
      }
    }
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    G_vsNewJss.AddVar("LAYA", kT, "　  由混凝土规范6.2.6 α`1~ =%.2f", m_fAlpha1_2010);
    G_vsNewJss.AddVar("LAYA", kT, "　  由混凝土规范E.0.4-2, E.0.4-3, 6.2.25-1可得: ");
    G_vsNewJss.AddVar("LAYA", kF, "%s", kMuFormula);
    G_vsNewJss.AddVar("LAYA", kF, "greek(a)`t=1.25-2*greek(a)");
    G_vsNewJss.AddVar("LAYA", kF, bSeismic ? "N<=(1/(1/N`uo+e`0/M`u))/greek(g)`RE" : "N<=1/(1/N`uo+e`0/M`u)");
    G_vsNewJss.AddVar("LAYA", kT, "　  上述三式迭代求解可得: α=%.4f, α`t~=%.4f, A`s~=%.0fmm^2~, 此时: ", alpha, at, A_s);
    G_vsNewJss.AddVar("LAYA", kF, "N`uo=f`y*mark(A,s,')=%.1f**%.0f=%.0f*N", fy, A_s, Nu0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M / (1e6f * gamma_RE_t), N / (1e3f * gamma_RE_t),
                      e0 / 1000, e0);
    const float s = SinPi(alpha), st = SinPi(at);
    G_vsNewJss.AddVar("LAYA", kF, "%s", kMuFormula);
    G_vsNewJss.AddVar("LAYA", kF,
                      "=%.0f/%.0f**%.2f**%.1f**%.0f**%.0f**(%.3f^3/%.3f)+%.0f**%.0f**(%.1f**%.3f+%.1f**%.3f)/%.3f=%.0f*str(N.mm)",
                      2.0, 3.0, m_fAlpha1_2010, fc, A, r, s, kPi, A_s, rs, fyc, s, fy, st, kPi, Mu);
    // The verdict follows the final check, not the mere end of the search.
    const int ok = N <= Nu * 1.0001f;
    G_vsNewJss.AddVar("LAYA", kF,
                      bSeismic ? "N*greek(g)`RE=%.3f*kN%s(1/(1/N`uo+e`o/M`u))=(1/(1/%.0f+%.1f/%.0f))=%.3f*kN"
                               : "N=%.3f*kN%s(1/(1/N`uo+e`o/M`u))=(1/(1/%.0f+%.1f/%.0f))=%.3f*kN",
                      N_ / 1000, ok ? "<" : ">", Nu0, e0, Mu, Nu / 1000);
    G_vsNewJss.AddVar("LAYA", kT, ok ? "　  结论: 满足!" : "　  结论: \x01" "06不满足!");
    if (!ok) SetMsg(2, "圆形截面偏拉配筋计算未收敛:  N=%.2f(kN)   >   Nu=%.2f(kN)\n", N / 1000, Nu / 1000);
    *As = A_s;
  }
  m_vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
}
