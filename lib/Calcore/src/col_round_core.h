// The circular section with bars evenly along one circle that the 2002 and
// 2010 objects share: the bar area is searched (grow by 20 %, then bisect)
// until the section carries the force. RoundEdition carries what the editions
// do differently: the stress block, the bars' strength in compression, the
// shift of N off zero and the tension test, the 2002 eccentricity
// amplification, the 2002 cap of fy in tension, the equilibrium of the
// tension search, clause numbers and formula texts. Internal.
#pragma once

#include <algorithm>
#include <cmath>

#include "calcore/Column.h"
#include "calcore/MemberBase.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "mfc/cstring.h"
#include "mfc/msgbox.h"

namespace colround {

inline constexpr float kCirclePi = 3.1415927f;

inline float SinPi(float a) { return static_cast<float>(std::sin(static_cast<double>(kCirclePi) * a)); }

template <class C>
struct RoundEdition {
  float alpha1, beta1, epsCu;
  // fy' of the bars in compression; null: fy.
  const float* fyc;
  float (*nonZero)(float N);
  int (*compressed)(float Nd);
  int (*shiftNoted)(float absNd);
  const char* xibClause;
  const char* secondHeading;  // "　  (%d)..." of the step after the balanced depth
  // Writes the lines of the eccentricity amplification and returns η; null:
  // no amplification (the moments already hold the second-order effect).
  float (*amplification)(const C& c, float l0, float D, float A, float h0, float ei);
  int alpha1Line;  // 1: the book states α1 before each search's equations
  const char* compressionClauses;
  const char* axialEquation[2];  // [bSeismic]
  const char* momentEquation[2];
  int alphaAboveOneNoted;  // 1: an empty box when the compressed angle ratio ends above 1
  // 1: bars in tension work at no more than 300 N/mm², in the axial
  // capacity always and in the search at small eccentricity.
  int capFy;
  // One step of the compressed-angle iteration and the bars' moment, fyw
  // being the strength of the bars in tension, fyc that in compression.
  float (*nextAlpha)(float alpha, float a1fc, float A, float fyw, float fyc, float As);
  float (*steelMoment)(float As, float rs, float s, float st, float fyw, float fyc);
  const char* tensionClauses;
  const char* muFormula;
  const char* nu0Name;
  // The numbers of the bars' moment in the book.
  void (*steelNumbers)(CString* out, float fy, float fyc, float As, float rs, float s, float st);
  const char* seismicN;  // the left side of the seismic verdict
  int showsGivenN;       // 1: the verdict shows N as given, else the shifted N less 1
};

// unsettled(N, Nu) is told when the tension search ends short of the force.
template <class C, class Unsettled>
void EvenBars(C& c, const RoundEdition<C>& e, float r, float l0, float M_, float N_, float* As, Unsettled unsettled) {
  constexpr float kPi = kCirclePi;
  const char* const kT = "InsertText";
  const char* const kF = "InsertFormula";
  const float M = std::fabs(M_);
  const float Nd = e.nonZero(N_);
  const float D = 2 * r, h0 = D - c.as, rs = r - c.as, A = kPi * r * r;
  const float e0 = M / std::fabs(Nd);
  const float a1fc = e.alpha1 * c.fc;
  const float fy = c.fy, as = c.as;
  int k = 1;
  float A_s = 0;

  if (e.compressed(Nd)) {
    const float N = std::fabs(Nd);
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式%s: ", k++, e.xibClause);
    G_vsNewJss.AddVar("LAYA", kF, "greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))=%.2f/(%.0f+%.1f/(%.0f**%.4f))=%.4f",
                      e.beta1, 1.0, fy, c.Es, e.epsCu, c.xib);
    G_vsNewJss.AddVar("LAYA", kT, e.secondHeading, k++);
    G_vsNewJss.AddVar("LAYA", kF, "h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", D, as, h0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M / (1e6f * c.gamma_RE), N / (1e3f * c.gamma_RE),
                      e0 / 1000, e0);
    if (e.shiftNoted(N)) G_vsNewJss.AddVar("LAYA", kT, "　  （已对N进行非零处理!）");
    const float ea = std::max(20.0f, D / 30);
    G_vsNewJss.AddVar("LAYA", kF, "e`a=str(max{20, d/30})=%.1f*mm", ea);
    const float ei = e0 + ea;
    G_vsNewJss.AddVar("LAYA", kF, "e`i=e`0+e`a=%.1f+%.1f=%.1f*mm", e0, ea, ei);
    const float eta = e.amplification ? e.amplification(c, l0, D, A, h0, ei) : 1.0f;

    A_s = A * c.rho_min_axial;
    float alpha = 0;
    for (int step = 0;; ++step) {
      Round_SetData(N, a1fc, fy, r, A_s, e.fyc);
      const int carried = Round_Alpha(Round_N_Residual, &alpha);
      const float Nm = carried ? Round_Fun(A_s, alpha, r, as, eta, ei, a1fc, fy, e.fyc) : 0.0f;
      if (GrowBisectStep(&A_s, carried && N <= Nm, 0.5f, step)) break;
      if (step + 1 > 1000) {
        tell_error(201, "Can't Find value in Round_PianLaYa!");
        break;
      }
    }
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    if (e.alpha1Line) G_vsNewJss.AddVar("LAYA", kT, "　  由混凝土规范6.2.6 α`1~ =%.2f", e.alpha1);
    G_vsNewJss.AddVar("LAYA", kT, "　  由混凝土规范%s并取等号: ", e.compressionClauses);
    G_vsNewJss.AddVar("LAYA", kF, "%s", e.axialEquation[c.bSeismic ? 1 : 0]);
    G_vsNewJss.AddVar("LAYA", kF, "%s", e.momentEquation[c.bSeismic ? 1 : 0]);
    G_vsNewJss.AddVar("LAYA", kF, "greek(a)`t=1.25-2*greek(a)");
    if (1.25f - 2 * alpha < 0)
      G_vsNewJss.AddVar("LAYA", kT, "　  上述三式迭代求解可得: α=%.4f, α`t~取%.4f, A`s~=%.0fmm^2~", alpha, 0.0, A_s);
    else
      G_vsNewJss.AddVar("LAYA", kT, "　  上述三式迭代求解可得: α=%.4f, α`t~=%.4f, A`s~=%.0fmm^2~", alpha,
                        1.25f - 2 * alpha, A_s);
    *As = A_s;
    if (e.alphaAboveOneNoted && alpha > 1.0f) AfxMessageBox("", MB_OK);
  } else {
    const float N = Nd;
    const float fyc = e.fyc ? *e.fyc : fy;
    const float fyAxial = e.capFy ? std::min(fy, 300.0f) : fy;
    A_s = A * c.rho_min - 1;
    float alpha = 1, at = 0, Mu = 0, Nu0 = 0, Nu = 0;
    auto capacity = [&] {
      Nu0 = A_s * fyAxial;
      const float fyw = e0 <= rs ? fyAxial : fy;
      alpha = 1.0f;
      for (int it = 0;; ++it) {
        const float next = e.nextAlpha(alpha, a1fc, A, fyw, fyc, A_s);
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
      Mu = 2.0f / 3.0f * a1fc * A * r * s * s * s / kPi + e.steelMoment(A_s, rs, s, SinPi(at), fyw, fyc);
      Nu = 1 / (1 / Nu0 + e0 / Mu);
    };
    for (int step = 0;; ++step) {
      capacity();
      const float tried = A_s;
      if (GrowBisectStep(&A_s, N <= Nu, 0.5f, step)) {
        // The search may end on its upper bound, an area that passed
        // earlier: the book and the verdict are those of the area kept,
        // not of the last one tried.
        if (A_s != tried) capacity();
        break;
      }
      if (step + 1 > 1000) {
        tell_error(201, "Can't Find value in Round_PianLaYa!");
        break;
      }
    }
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    if (e.alpha1Line) G_vsNewJss.AddVar("LAYA", kT, "　  由混凝土规范6.2.6 α`1~ =%.2f", e.alpha1);
    G_vsNewJss.AddVar("LAYA", kT, "　  由混凝土规范%s可得: ", e.tensionClauses);
    G_vsNewJss.AddVar("LAYA", kF, "%s", e.muFormula);
    G_vsNewJss.AddVar("LAYA", kF, "greek(a)`t=1.25-2*greek(a)");
    G_vsNewJss.AddVar("LAYA", kF, c.bSeismic ? "N<=(1/(1/N`uo+e`0/M`u))/greek(g)`RE" : "N<=1/(1/N`uo+e`0/M`u)");
    G_vsNewJss.AddVar("LAYA", kT, "　  上述三式迭代求解可得: α=%.4f, α`t~=%.4f, A`s~=%.0fmm^2~, 此时: ", alpha, at, A_s);
    if (e.capFy && fy > 300)
      G_vsNewJss.AddVar("LAYA", kT,
                        "　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表4.2.3-1: 对于轴心受拉构件取f`y~=300N/mm^2~", fy);
    G_vsNewJss.AddVar("LAYA", kF, "%s=f`y*mark(A,s,')=%.1f**%.0f=%.0f*N", e.nu0Name, fyAxial, A_s, Nu0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M / (1e6f * c.gamma_RE_t),
                      N / (1e3f * c.gamma_RE_t), e0 / 1000, e0);
    float fyShown = fy;
    if (e.capFy && e0 <= rs && fy > 300) {
      G_vsNewJss.AddVar("LAYA", kT,
                        "　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表4.2.3-1: 对于小偏心受拉构件取f`y~=300N/mm^2~", fy);
      fyShown = 300;
    }
    const float s = SinPi(alpha), st = SinPi(at);
    G_vsNewJss.AddVar("LAYA", kF, "%s", e.muFormula);
    CString concrete, steel;
    concrete.Format("=%.0f/%.0f**%.2f**%.1f**%.0f**%.0f**(%.3f^3/%.3f)", 2.0, 3.0, e.alpha1, c.fc, A, r, s, kPi);
    e.steelNumbers(&steel, fyShown, fyc, A_s, rs, s, st);
    G_vsNewJss.AddVar("LAYA", kF, "%s+%s=%.0f*str(N.mm)", concrete.GetString(), steel.GetString(), Mu);
    // The verdict follows the final check, not the mere end of the search.
    const int ok = N <= Nu * 1.0001f;
    G_vsNewJss.AddVar("LAYA", kF, "%s=%.3f*kN%s(1/(1/N`uo+e`o/M`u))=(1/(1/%.0f+%.1f/%.0f))=%.3f*kN",
                      c.bSeismic ? e.seismicN : "N", e.showsGivenN ? N_ / 1000 : (N - 1) / 1000, ok ? "<" : ">", Nu0,
                      e0, Mu, Nu / 1000);
    G_vsNewJss.AddVar("LAYA", kT, ok ? "　  结论: 满足!" : "　  结论: \x01" "06不满足!");
    if (!ok) unsettled(N, Nu);
    *As = A_s;
  }
  c.vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
}

}  // namespace colround
