// The 2002 circular section with bars evenly along one circle under axial
// force and bending: the bar area is searched (grow by 20 %, then bisect)
// until the section carries the force.
#include <algorithm>
#include <cmath>

#include "calcore/Column2002.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {
constexpr float kPi = 3.1415927f;
const char* const kT = "InsertText";
const char* const kF = "InsertFormula";
const char* const kMuFormula =
    "M`u=2/3*greek(a)`1*f`c*A*r*(sin(greek(pa))^3/greek(p))+f`y*A`s*r`s*((sin(greek(pa))+sin(greek(pa)`t))/greek(p)))";

float SinPi(float a) { return static_cast<float>(std::sin(static_cast<double>(kPi) * a)); }
}  // namespace

void PJ_COLUMN_2002::Round_PianLaYa(float r, float l0_, float M_, float N_, float* As) {
  const float M = std::fabs(M_);
  const float Nd = N_ <= 0 ? N_ - 1 : N_ + 1;
  const float D = 2 * r, h0 = D - as, rs = r - as, A = kPi * r * r;
  const float e0 = M / std::fabs(Nd);
  const float a1fc = m_fAlpha1 * fc;
  int k = 1;
  float A_s = 0;

  if (Nd < 0) {
    const float N = std::fabs(Nd);
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式7.1.4-1: ", k++);
    G_vsNewJss.AddVar("LAYA", kF, "greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))=%.2f/(%.0f+%.1f/(%.0f**%.4f))=%.4f",
                      m_fBeta1, 1.0, fy, Es, m_fEpsCu, xib);
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算偏心距增大系数", k++);
    G_vsNewJss.AddVar("LAYA", kF, "h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", D, as, h0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M / (1e6f * gamma_RE), N / (1e3f * gamma_RE),
                      e0 / 1000, e0);
    if (N < 1.1f) G_vsNewJss.AddVar("LAYA", kT, "　  （已对N进行非零处理!）");
    const float ea = std::max(20.0f, D / 30);
    G_vsNewJss.AddVar("LAYA", kF, "e`a=str(max{20, d/30})=%.1f*mm", ea);
    const float ei = e0 + ea;
    G_vsNewJss.AddVar("LAYA", kF, "e`i=e`0+e`a=%.1f+%.1f=%.1f*mm", e0, ea, ei);
    const float i = D / 4;
    float eta = 1;
    if (l0_ / i <= 17.5f) {
      G_vsNewJss.AddVar("LAYA", kT, "　  计算截面回转半径i");
      G_vsNewJss.AddVar("LAYA", kF, "i=1/4*D=%.1f*mm", i);
      G_vsNewJss.AddVar("LAYA", kF, "l`0/i=%.0f/%.1f=%.2f < %.1f", l0_, i, l0_ / i, 17.5);
      G_vsNewJss.AddVar("LAYA", kT, "　  根据《混凝土规范》式7.3.10-1, 取η=1.0");
    } else {
      float z1 = 1;
      if (N_in != 0) {
        z1 = 0.5f * fc * A / std::fabs(N_in);
        G_vsNewJss.AddVar("LAYA", kF, "greek(z)`1=0.5*f`c*A/N=%.1f**%.1f**%.0f/%.0f=%.4f", 0.5, fc, A, std::fabs(N_in),
                          z1);
        if (z1 > 1) {
          G_vsNewJss.AddVar("LAYA", kT, "　  ζ`1~=%.4f > 1.0, 取ζ`1~=1.0", z1);
          z1 = 1;
        }
      }
      G_vsNewJss.AddVar("LAYA", kT, "　  构件长细比对截面曲率的影响系数ζ`2~, 根据《混凝土规范》式7.3.10-3: ");
      float z2;
      if (l0_ / D < 15) {
        G_vsNewJss.AddVar("LAYA", kT, "　  l`0~/h=%.1f < %.1f, 取ζ`2~=%.1f", l0_ / D, 15.0, 1.0);
        z2 = 1;
      } else {
        z2 = 1.15f - 0.01f * l0_ / D;
        G_vsNewJss.AddVar("LAYA", kF, "greek(z)`2=%.2f-%.2f**%.0f/%.0f=%.4f", 1.15, 0.01, l0_, D, z2);
      }
      G_vsNewJss.AddVar("LAYA", kT, "　  偏心距增大系数η, 根据《混凝土规范》式7.3.10-1: ");
      eta = 1 + (l0_ / D) * (l0_ / D) * z1 * z2 / (1400 * ei / h0);
      G_vsNewJss.AddVar("LAYA", kF,
                        "greek(h)=1+1/(1400*(e`i/h`0))*(l`0/h)^2*greek(z)`1*greek(z)`2=%.0f+%.0f/(%.0f**(%.1f/%.0f))**(%.0f/%.0f)^2**%.4f**%.4f=%.4f",
                        1.0, 1.0, 1400.0, ei, h0, l0_, D, z1, z2, eta);
    }
    if (m_bZhuang) eta = 1;

    A_s = A * rho_min_axial;
    float alpha = 0;
    for (int step = 0;; ++step) {
      Round_SetData(N, a1fc, fy, r, A_s, nullptr);
      const int before = JS_ERROR_CODE;
      JS_ERROR_CODE = 0;
      alpha = two_divide_equ(Round_N_Residual, 0.0f, 2.0f);
      if (JS_ERROR_CODE != 0) break;
      JS_ERROR_CODE = before;
      const float Nm = Round_Fun(A_s, alpha, r, as, eta, ei, a1fc, fy, nullptr);
      if (GrowBisectStep(&A_s, N <= Nm, 0.5f, step)) break;
      if (step + 1 > 1000) {
        tell_error(201, "Can't Find value in Round_PianLaYa!");
        break;
      }
    }
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    G_vsNewJss.AddVar("LAYA", kT, "　  由混凝土规范7.3.8-1, 7.3.8-2, 7.3.8-3并取等号: ");
    G_vsNewJss.AddVar("LAYA", kF,
                      bSeismic ? "N*greek(g)`RE=greek(a)*greek(a)`1*f`c*A*(1-sin(2*greek(pa))/(2*greek(pa)))+(greek(a)-greek(a)`t)*f`y*A`s"
                               : "N=greek(a)*greek(a)`1*f`c*A*(1-sin(2*greek(pa))/(2*greek(pa)))+(greek(a)-greek(a)`t)*f`y*A`s");
    G_vsNewJss.AddVar("LAYA", kF,
                      bSeismic ? "N*greek(g)`RE*greek(h)*e`i=2/3*greek(a)`1*f`c*A*r*(sin(greek(pa))^3/greek(p))+f`y*A`s*r`s*((sin(greek(pa))+sin(greek(pa)`t))/greek(p)))"
                               : "N*greek(h)*e`i=2/3*greek(a)`1*f`c*A*r*(sin(greek(pa))^3/greek(p))+f`y*A`s*r`s*((sin(greek(pa))+sin(greek(pa)`t))/greek(p)))");
    G_vsNewJss.AddVar("LAYA", kF, "greek(a)`t=1.25-2*greek(a)");
    if (1.25f - 2 * alpha < 0)
      G_vsNewJss.AddVar("LAYA", kT, "　  上述三式迭代求解可得: α=%.4f, α`t~取%.4f, A`s~=%.0fmm^2~", alpha, 0.0, A_s);
    else
      G_vsNewJss.AddVar("LAYA", kT, "　  上述三式迭代求解可得: α=%.4f, α`t~=%.4f, A`s~=%.0fmm^2~", alpha,
                        1.25f - 2 * alpha, A_s);
    *As = A_s;
    // A blocking empty box would stall unattended pile batches; the message
    // list says the same without waiting.
    if (alpha > 1.0f) tell_error(0, "圆形截面受压区α>1.0!");
  } else {
    const float N = Nd;
    const float fy0 = fy;
    const float fy300 = std::min(fy, 300.0f);
    A_s = A * rho_min - 1;
    float alpha = 1, at = 0, Mu = 0, Nu0 = 0, Nu = 0;
    for (int step = 0;; ++step) {
      Nu0 = A_s * fy300;
      const float fyw = e0 <= rs ? fy300 : fy;
      alpha = 1.0f;
      int it = 0;
      for (;; ++it) {
        const float next = (a1fc * A * static_cast<float>(std::sin(6.2831855 * alpha)) + 7.853982f * fyw * A_s) /
                           (6.2831855f * a1fc * A + 18.849556f * fyw * A_s);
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
      Mu = 2.0f / 3.0f * a1fc * A * r * s * s * s / kPi + fyw * A_s * rs * (s + SinPi(at)) / kPi;
      Nu = 1 / (1 / Nu0 + e0 / Mu);
      if (GrowBisectStep(&A_s, N <= Nu, 0.5f, step)) break;
      if (step + 1 > 1000) {
        tell_error(201, "Can't Find value in Round_PianLaYa!");
        break;
      }
    }
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    G_vsNewJss.AddVar("LAYA", kT, "　  由混凝土规范7.3.8-2, 7.3.8-3, 7.4.4-1可得: ");
    G_vsNewJss.AddVar("LAYA", kF, "%s", kMuFormula);
    G_vsNewJss.AddVar("LAYA", kF, "greek(a)`t=1.25-2*greek(a)");
    G_vsNewJss.AddVar("LAYA", kF, bSeismic ? "N<=(1/(1/N`uo+e`0/M`u))/greek(g)`RE" : "N<=1/(1/N`uo+e`0/M`u)");
    G_vsNewJss.AddVar("LAYA", kT, "　  上述三式迭代求解可得: α=%.4f, α`t~=%.4f, A`s~=%.0fmm^2~, 此时: ", alpha, at, A_s);
    if (fy > 300)
      G_vsNewJss.AddVar("LAYA", kT,
                        "　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表4.2.3-1: 对于轴心受拉构件取f`y~=300N/mm^2~", fy);
    G_vsNewJss.AddVar("LAYA", kF, "N`str(uo)=f`y*mark(A,s,')=%.1f**%.0f=%.0f*N", fy300, A_s, Nu0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M / (1e6f * gamma_RE_t), N / (1e3f * gamma_RE_t),
                      e0 / 1000, e0);
    if (e0 <= rs && fy > 300) {
      G_vsNewJss.AddVar("LAYA", kT,
                        "　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表4.2.3-1: 对于小偏心受拉构件取f`y~=300N/mm^2~", fy);
      fy = 300;
    }
    const float s = SinPi(alpha), st = SinPi(at);
    G_vsNewJss.AddVar("LAYA", kF, "%s", kMuFormula);
    G_vsNewJss.AddVar("LAYA", kF,
                      "=%.0f/%.0f**%.2f**%.1f**%.0f**%.0f**(%.3f^3/%.3f)+%.1f**%.0f**%.0f**(%.3f+%.3f)/%.3f=%.0f*str(N.mm)",
                      2.0, 3.0, m_fAlpha1, fc, A, r, s, kPi, fy, A_s, rs, s, st, kPi, Mu);
    // The verdict follows the final check, not the mere end of the search.
    const int ok = N <= Nu * 1.0001f;
    G_vsNewJss.AddVar("LAYA", kF,
                      bSeismic ? "N*greek(g)`str(RE)=%.3f*kN%s(1/(1/N`uo+e`o/M`u))=(1/(1/%.0f+%.1f/%.0f))=%.3f*kN"
                               : "N=%.3f*kN%s(1/(1/N`uo+e`o/M`u))=(1/(1/%.0f+%.1f/%.0f))=%.3f*kN",
                      (N - 1) / 1000, ok ? "<" : ">", Nu0, e0, Mu, Nu / 1000);
    G_vsNewJss.AddVar("LAYA", kT, ok ? "　  结论: 满足!" : "　  结论: \x01" "06不满足!");
    fy = fy0;
    *As = A_s;
  }
  m_vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
}
