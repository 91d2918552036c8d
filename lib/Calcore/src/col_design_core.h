// The longitudinal-bar designs that the 2002 and 2010 column objects share:
// a whole section under axial force alone (with the stability factor in
// compression) and the symmetric rectangle of one bending direction, in
// compression and in tension. The edition structs carry what the editions do
// differently: stress-block values, the bar strength in compression, the
// 2002 cap of fy in tension, the zero-force shift of the eccentric design
// and its tension test, clause numbers, headings and the 2002 eccentricity
// amplification with its book lines. Internal.
#pragma once

#include <algorithm>
#include <cmath>

#include "calcore/Column.h"
#include "calcore/MemberBase.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"

namespace coldesign {

// The clause of the cap of fy at 300 N/mm² for bars in tension is null
// where the edition uses the full fy.
struct AxialEdition {
  // The compression branches divide by this value, while tension and the x < 2a's case use c.fy,
  // so the two strengths may differ for the same bars.
  float fyc;  // bar strength in compression, N/mm²
  const char* fyCapClause;
  const char* tensionClause;    // the formula of a member in tension
  // One string serves both as the table number for φ and as the formula number of the area step.
  const char* stabilityClause;  // the stability table and its formula
  // 1: N/(0.9 φ); 0: N/φ/0.9 (the roundings differ in the last bit).
  int stabilityProduct;
};

// The struct is a template only because the amplification callback receives the column object
// itself. C has to offer the members read below, among them as, fc, fy, Es, xib, the γRE factors,
// bSeismic and vsWan.
template <class C>
struct EccentricEdition {
  // beta1 has to stay above the column's ξb, because their difference is a divisor in the ξ
  // formula of small eccentricity.
  float alpha1, beta1, epsCu;
  float fyc;
  const char* fyCapClause;
  // The shift of N away from zero, the tension test of the shifted force
  // and whether the shift is worth a note.
  float shift;
  // It receives the signed force after the shift, not the force the caller passed in, and its
  // answer alone selects the compression or the tension half of Eccentric.
  int (*inTension)(float Nd);
  int (*shiftNoted)(float absNd);
  const char* xibClause;      // the balanced depth
  // Used as a format string with the step number as its one argument, so it has to hold exactly
  // one integer placeholder.
  const char* secondHeading;  // "(%d)..." of the step after it
  // The small-eccentricity branch appends "-8" to this text to name the ξ formula, so it has to be
  // given without that suffix.
  const char* largeClause;    // the large-eccentricity clause ("-8": ξ)
  // Writes the lines of the eccentricity amplification and returns η; null:
  // no amplification (the moments already hold the second-order effect).
  float (*amplification)(const C& c, float b, float h, float l0, float h0, float ei);
};

inline const char* const kT = "InsertText";
inline const char* const kF = "InsertFormula";

// The three tables are read by the same index: entry i of a slenderness row belongs to entry i of
// kFai. The rows must keep 22 ascending entries, since StabilityFactor divides by the difference
// of neighbours and has the last index 21 written into its loop.
inline constexpr float kLamRect[22] = {8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28,
                                       30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};
inline constexpr float kLamRound[22] = {7,  8.5f, 10.5f, 12, 14, 15.5f, 17, 19,    21, 22.5f, 24,
                                        26, 28,   29.5f, 31, 33, 34.5f, 36.5f, 38, 40, 41.5f, 43};
inline constexpr float kFai[22] = {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.70f, 0.65f, 0.60f, 0.56f,
                                   0.52f, 0.48f, 0.44f, 0.40f, 0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f};

// Linear in each segment; beyond the last row the last segment is extended
// (the caller floors the result), so a very slender member gets a small
// factor instead of the table's last one.
inline float StabilityFactor(const float* xs, float x) {
  if (x <= xs[0]) return kFai[0];
  // i ends as the upper end of the segment holding x and stops at 21, which gives the extension
  // past the table. For a rectangle, x = 9 gives 1.0 - 0.02 * 1/2 = 0.99, and x = 52 gives 0.21 -
  // 0.02 * 4/2 = 0.17. The extended line reaches zero near x = 69 and turns negative after it,
  // hence the floor in Axial.
  int i = 1;
  while (i < 21 && x > xs[i]) ++i;
  return kFai[i - 1] + (kFai[i] - kFai[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
}

// fy of bars in tension: capped by the clause (none when null), with its
// book line; *capped tells whether the cap applied.
inline float TensionFy(float fy, const char* capClause, int* capped) {
  *capped = capClause && fy > 300;
  // A strength of exactly 300 passes uncapped and without a book line; 360 with a clause present
  // becomes 300.
  if (!*capped) return fy;
  G_vsNewJss.AddVar("LAYA", kT, "　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表%s取f`y~=300N/mm^2~", fy,
                    capClause);
  return 300;
}

template <class C>
void XibLines(const C& c, const EccentricEdition<C>& ed, const char* heading, int k) {
  // The heading is a format that has to take the step number first and the clause second.
  G_vsNewJss.AddVar("LAYA", kT, heading, k, ed.xibClause);
  // ξb is not calculated here: the line prints c.xib next to the inputs, so the column must
  // already hold the value that belongs to its fy, Es and the edition's beta1 and epsCu.
  G_vsNewJss.AddVar("LAYA", kF, "greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))=%.2f/(%.0f+%.1f/(%.0f**%.4f))=%.4f",
                    ed.beta1, 1.0, c.fy, c.Es, ed.epsCu, c.xib);
}

// A whole section under N alone (b is the radius of a round one).
template <class C>
void Axial(C& c, const AxialEdition& ed, float b_, float h_, float l0_, float N_, float* As) {
  constexpr float kPi = 3.1415927f;
  int k = 1;
  float A_s = 0;
  // The tension branch uses N_ with its sign, so tension has to arrive as a positive number; a
  // negative area would be set to 0 at the end. Concrete gets no share of the force, and the
  // stability factor is not calculated.
  if (IsShouLa(N_)) {
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k);
    int capped;
    const float fy = TensionFy(c.fy, ed.fyCapClause, &capped);
    G_vsNewJss.AddVar("LAYA", kT, "　  根据《混凝土规范》公式%s:", ed.tensionClause);
    A_s = N_ / fy;
    // The force arrives with γRE already multiplied in, so both lines print the same numbers and
    // differ only in the symbols.
    if (c.bSeismic)
      G_vsNewJss.AddVar("LAYA", kF, "A`s=N*greek(g)`RE/f`y=%.2f**10^3/%.1f=%.0f*mm^2", N_ / 1000, fy, A_s);
    else
      G_vsNewJss.AddVar("LAYA", kF, "A`s=N/f`y=%.2f**10^3/%.1f=%.0f*mm^2", N_ / 1000, fy, A_s);
    c.vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=N/fy=%.0fmm^2~", A_s);
  } else {
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算稳定系数φ", k);
    float A, lim, side;
    const char *fLess, *fPlain;
    const float* col;
    // Every type other than the rectangle is treated as round, with b_ as radius and h_ ignored. A
    // radius of 250 gives a side of 500 and an area of about 196350 mm².
    if (c.type != COLUMN_RECT) {
      A = kPi * b_ * b_;
      side = 2 * b_;
      lim = 7;
      col = kLamRound;
      fLess = "l`0/D=%.0f/%.0f=%.1f<%.1f";
      fPlain = "l`0/D=%.0f/%.0f=%.1f";
    } else {
      A = b_ * h_;
      // The shorter side gives the larger slenderness, so the weaker direction governs whichever
      // way b_ and h_ are passed.
      side = std::min(b_, h_);
      lim = 8;
      col = kLamRect;
      fLess = "l`0/b=%.0f/%.0f=%.1f<%.1f";
      fPlain = "l`0/b=%.0f/%.0f=%.1f";
    }
    const float lam = l0_ / side;
    float fai;
    // lim equals the first entry of the chosen slenderness row (8 or 7), where StabilityFactor
    // also returns 1, so there is no jump between the two branches. Changing one of them means
    // changing the other.
    if (lam <= lim) {
      fai = 1;
      G_vsNewJss.AddVar("LAYA", kF, fLess, l0_, side, lam, lim);
      G_vsNewJss.AddVar("LAYA", kT, "　  根据《混凝土规范》表%s: 取稳定系数φ=%.3f", ed.stabilityClause, 1.0);
    } else {
      fai = StabilityFactor(col, lam);
      G_vsNewJss.AddVar("LAYA", kF, fPlain, l0_, side, lam);
      G_vsNewJss.AddVar("LAYA", kT, "　  根据《混凝土规范》表%s: 插值计算构件的稳定系数φ=%.3f", ed.stabilityClause, fai);
    }
    // Past the last table row (50 for a rectangle, 43 for a round section) the user is warned and
    // the flag is set, but the design goes on with the extended factor. The floor of 0.0001 keeps
    // the division by fai below from meeting zero or a negative value.
    if (lam > col[21]) {
      tell_error(0, "长细比超出范围!");
      // The literal is split because a hex escape takes in every hex digit that follows it; joined
      // together, the 06 would become part of the escape.
      G_vsNewJss.AddVar("LAYA", kT, "　  \x01" "06长细比为%.1f, 超出范围!", lam);
      c.vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 1);
      if (fai < 0.0001f) fai = 0.0001f;
    } else {
      c.vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
    }
    k = 2;
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋, 根据《混凝土规范》公式%s: ", k, ed.stabilityClause);
    const float aN = std::fabs(N_);
    const float fyc = ed.fyc;
    const float reduced = ed.stabilityProduct ? aN / (0.9f * fai) : aN / fai / 0.9f;
    // The bars take what the concrete leaves over. With N = 4000 kN, φ = 1, a 400 x 400 section,
    // fc = 14.3 and fyc = 360: (4444444 - 2288000) / 360 = 5990 mm².
    A_s = (reduced - c.fc * A) / fyc;
    c.vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ/0.9-fc*A)/fy=%.0fmm^2~", A_s);
    if (c.bSeismic)
      G_vsNewJss.AddVar("LAYA", kF,
                        "mark(A,s,')=(N*greek(g)`RE/(0.9*greek(j))-f`c*A)/mark(f, y, ')=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/%.1f=%.0f*mm^2",
                        aN / 1000, 0.9, fai, c.fc, A, fyc, A_s);
    else
      G_vsNewJss.AddVar("LAYA", kF,
                        "mark(A,s,')=(N/(0.9*greek(j))-f`c*A)/mark(f, y, ')=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/%.1f=%.0f*mm^2",
                        aN / c.gamma_RE / 1000, 0.9, fai, c.fc, A, fyc, A_s);
    // Up to 3% the concrete displaced by the bars is neglected. Above it the concrete area becomes
    // A - A's, which moves fc into the divisor. The example of 5990 mm² is 3.7% of 160000, so it
    // becomes 2156444 / (360 - 14.3) = 6238 mm². One pass is enough, because the smaller divisor
    // can only raise the area. fyc has to be greater than fc.
    if (A_s / A > 0.03f) {
      G_vsNewJss.AddVar("LAYA", kF, "mark(A,s,')/A=%.0f/%.0f=%.1f%%>%.0f%%", A_s, A, A_s / A * 100, 3.0);
      G_vsNewJss.AddVar("LAYA", kT, "　  需要重新计算配筋: ");
      A_s = (reduced - c.fc * A) / (fyc - c.fc);
      c.vsWan.SetVar("Zhu.Wan.RTF.AsAll", "轴心受力全截面配筋面积", "As=(N/φ/0.9-fc*A)/(fy-fc)=%.0fmm^2~", A_s);
      if (c.bSeismic)
        G_vsNewJss.AddVar("LAYA", kF,
                          "mark(A,s,')=(N*greek(g)`RE/(0.9*greek(j))-f`c*A)/(mark(f, y, ')-f`c)=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/(%.1f-%.1f)=%.0f*mm^2",
                          aN / 1000, 0.9, fai, c.fc, A, fyc, c.fc, A_s);
      else
        G_vsNewJss.AddVar("LAYA", kF,
                          "mark(A,s,')=(N/(0.9*greek(j))-f`c*A)/(mark(f, y, ')-f`c)=(%.2f**10^3/(%.1f**%.3f)-%.1f**%.0f)/(%.1f-%.1f)=%.0f*mm^2",
                          aN / c.gamma_RE / 1000, 0.9, fai, c.fc, A, fyc, c.fc, A_s);
    }
    c.vsWan.SetVar("Zhu.Wan.Fai", "轴压稳定系数", "%.2f", fai);
  }
  // A negative result means the concrete alone carries the force: 1000 kN on the same section
  // gives 1111111 - 2288000 < 0, so no bars are needed by this calculation.
  if (A_s < 0) {
    A_s = 0;
    G_vsNewJss.AddVar("LAYA", kT, "　  取A`s~=0mm^2~");
  }
  *As = A_s;
}

// Symmetric bars, bending over h: the area of each loaded face.
template <class C>
void Eccentric(C& c, const EccentricEdition<C>& ed, float b_, float h_, float l0_, float M_, float N_, float* As) {
  const float as = c.as, fc = c.fc, xib = c.xib;
  const int bSeismic = c.bSeismic;
  int k = 1;
  // The same a's is used at both faces, so the lever arm between the bar layers is h0 - as = h -
  // 2as. The section has to be deeper than 2as, or the divisors below become zero or negative.
  const float h0 = h_ - as;
  // The sign of the moment can be dropped because both faces get the same bars.
  const float M = std::fabs(M_);
  // The shift keeps the sign of the force and only makes it larger in size; a force of exactly 0
  // takes the positive side. A shift above zero therefore keeps the division for e0 finite. All
  // later steps use the shifted force.
  const float Nd = N_ < 0 ? N_ - ed.shift : N_ + ed.shift;
  const float e0 = M / std::fabs(Nd);
  const float a1 = ed.alpha1, b1 = ed.beta1;
  const float a1fc = a1 * fc;
  const float fyc = ed.fyc;
  const int shifted = ed.shiftNoted(std::fabs(Nd));
  float A_s = 0;

  if (!ed.inTension(Nd)) {
    const float N = std::fabs(Nd);
    XibLines(c, ed, "　  (%d)计算相对界限受压区高度ξ`b~《混凝土规范》式%s: ", k++);
    G_vsNewJss.AddVar("LAYA", kT, ed.secondHeading, k++);
    G_vsNewJss.AddVar("LAYA", kF, "h`0=h-a`s=%.0f-%.0f=%.0f*mm", h_, as, h0);
    // M and N arrive in N·mm and N with γRE included. It is divided out for display only; e0 is a
    // ratio and does not depend on it.
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M / (1e6f * c.gamma_RE),
                      N / (1e3f * c.gamma_RE), e0 / 1000, e0);
    if (shifted) G_vsNewJss.AddVar("LAYA", kT, "　  （已对N进行非零处理!）");
    // The additional eccentricity is 20 mm until h reaches 600, then h/30: a depth of 900 gives 30
    // mm.
    const float ea = std::max(20.0f, h_ / 30);
    G_vsNewJss.AddVar("LAYA", kF, "e`a=str(max{20, h/30})=%.1f*mm", ea);
    const float ei = e0 + ea;
    G_vsNewJss.AddVar("LAYA", kF, "e`i=e`0+e`a=%.1f+%.1f=%.1f*mm", e0, ea, ei);
    const int amplified = ed.amplification != nullptr;
    // Without a callback η is 1 and the book lines leave it out; etaEi then equals ei, so the
    // design below needs no second path for the numbers.
    const float eta = amplified ? ed.amplification(c, b_, h_, l0_, h0, ei) : 1;
    const float etaEi = amplified ? eta * ei : ei;
    // The distance from the force to the bars at the far, less compressed face, about which the
    // moments are taken below.
    const float e = etaEi + h_ / 2 - as;
    if (amplified)
      G_vsNewJss.AddVar("LAYA", kF, "e=greek(h)*e`i+h/2-a`s=%.4f**%.1f+%.0f/%.0f-%.0f=%.1f*mm", eta, ei, h_, 2.0, as,
                        e);
    else
      G_vsNewJss.AddVar("LAYA", kF, "e=e`i+h/2-a`s=%.1f+%.0f/%.0f-%.0f=%.1f*mm", ei, h_, 2.0, as, e);
    // The force at which the compressed depth is just ξb*h0, with the forces of the equal bars
    // cancelling. For a1 = 1, fc = 14.3, b = 400, h0 = 460 and ξb = 0.518 it is about 1363 kN.
    const float Nb = a1fc * b_ * h0 * xib;
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    int small = 0;
    // Large eccentricity needs both conditions: ηei not below 0.3h0 (138 mm for h0 = 460) and N
    // not above Nb. Failing either one sets small.
    if (etaEi < 0.3f * h0) {
      if (amplified)
        G_vsNewJss.AddVar("LAYA", kF, "greek(h)*e`i=%.4f**%.1f=%.1f*mm<=0.3*h`0=%.1f**%.0f=%.1f*mm", eta, ei, etaEi,
                          0.3, h0, 0.3f * h0);
      else
        G_vsNewJss.AddVar("LAYA", kF, "e`i=%.1f*mm<=0.3*h`0=%.1f**%.0f=%.1f*mm", ei, 0.3, h0, 0.3f * h0);
      G_vsNewJss.AddVar("LAYA", kT, "　  按照小偏心受压构件计算: ");
      small = 1;
    } else {
      if (amplified)
        G_vsNewJss.AddVar("LAYA", kF, "greek(h)*e`i=%.4f**%.1f=%.1f*mm>0.3*h`0=%.1f**%.0f=%.1f*mm", eta, ei, etaEi,
                          0.3, h0, 0.3f * h0);
      else
        G_vsNewJss.AddVar("LAYA", kF, "e`i=%.1f*mm>0.3*h`0=%.1f**%.0f=%.1f*mm", ei, 0.3, h0, 0.3f * h0);
      G_vsNewJss.AddVar("LAYA", kF, "N`b=greek(a)`1*f`c*b*h`0*greek(x)`b=%.2f**%.1f**%.0f**%.0f**%.4f=%.0f*N", a1, fc,
                        b_, h0, xib, Nb);
      if (N > Nb) {
        G_vsNewJss.AddVar("LAYA", kT,
                          bSeismic ? "　  且N×γ`RE~=%.2fkN > N`b~=%.2fkN, 按照小偏心受压构件计算: "
                                   : "　  且N=%.2fkN > N`b~=%.2fkN, 按照小偏心受压构件计算: ",
                          N / 1000, Nb / 1000);
        small = 1;
      } else {
        G_vsNewJss.AddVar("LAYA", kT,
                          bSeismic ? "　  且N×γ`RE~=%.2fkN ≤ N`b~=%.2fkN, 按照大偏心受压构件计算, 根据《混凝土规范》%s: "
                                   : "　  且N=%.2fkN ≤ N`b~=%.2fkN, 按照大偏心受压构件计算, 根据《混凝土规范》%s: ",
                          N / 1000, Nb / 1000, ed.largeClause);
      }
    }
    if (small) {
      G_vsNewJss.AddVar("LAYA", kT, "　  计算相对受压区高度ξ, 根据《混凝土规范》式%s-8:", ed.largeClause);
      G_vsNewJss.AddVar("LAYA", kF,
                        bSeismic ? "greek(x)=(N*greek(g)`RE-greek(x)`b*greek(a)`1*f`c*b*h`0)/((N*greek(g)`RE*e-0.43*greek(a)`1*f`c*b*mark(h, 0,2))/((greek(b)`1-greek(x)`b)*(h`0-mark(a,s,')))+greek(a)`1*f`c*b*h`0)+greek(x)`b"
                                 : "greek(x)=(N-greek(x)`b*greek(a)`1*f`c*b*h`0)/((N*e-0.43*greek(a)`1*f`c*b*mark(h, 0,2))/((greek(b)`1-greek(x)`b)*(h`0-mark(a,s,')))+greek(a)`1*f`c*b*h`0)+greek(x)`b");
      // Symmetric bars would lead to a cubic equation in ξ; taking ξ(1 - 0.5ξ) as 0.43 in one term
      // gives this direct formula. With the section above, h = 500, as = 40, b1 = 0.8, N = 2500 kN
      // and e = 280: 1137038 / (1515946 + 2631200) + 0.518 = 0.792.
      float xi = (N - xib * a1fc * b_ * h0) /
                     ((N * e - 0.43f * a1fc * b_ * h0 * h0) / ((b1 - xib) * (h0 - as)) + a1fc * b_ * h0) +
                 xib;
      G_vsNewJss.AddVar("LAYA", kF,
                        "=(%.2f**10^3-%.4f**%.2f**%.1f**%.0f**%.0f)/((%.2f**10^3**%.1f-%.2f**%.2f**%.1f**%.0f**%.0f^2)/((%.2f-%.4f)**(%.0f-%.0f))+%.2f**%.1f**%.0f**%.0f)+%.4f=%.4f",
                        N / 1000, xib, a1, fc, b_, h0, N / 1000, e, 0.43, a1, fc, b_, h0, b1, xib, h0, as, a1, fc, b_,
                        h0, xib, xi);
      // This can happen when the eccentricity test chose this branch while N is below Nb: the
      // numerator is then negative and pulls ξ under ξb.
      if (xi < xib) {
        G_vsNewJss.AddVar("LAYA", kT, "　  ξ=%.4f < ξ`b~, 取相对受压区高度ξ为ξ`b~=%.4f", xi, xib);
        xi = xib;
      }
      // At h/h0 the compressed depth ξ*h0 equals the full h, and the stress block cannot grow past
      // the section.
      if (xi > h_ / h0) {
        G_vsNewJss.AddVar("LAYA", kT, "　  ξ=%.4f > h/h`0~=%.2f/%.2f=%.4f, 取相对受压区高度ξ为ξ`b~=h/h`0~=%.4f", xi, h_, h0,
                          h_ / h0, h_ / h0);
        xi = h_ / h0;
      }
      // Moments about the far bars: the concrete block takes its part, and the compressed bars
      // carry the rest at fyc over the arm h0 - as. The example goes on with (7.0e8 - 5.79e8) /
      // (360 * 420), about 800 mm² for each face.
      A_s = (N * e - a1fc * b_ * h0 * h0 * xi * (1 - 0.5f * xi)) / (fyc * (h0 - as));
      G_vsNewJss.AddVar("LAYA", kF,
                        bSeismic ? "A`s=mark(A, s, ')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*mark(h, 0, 2)*greek(x)*(1-0.5*greek(x)))/(mark(f, y, ')*(h`0-mark(a, s, ')))"
                                 : "A`s=mark(A, s, ')=(N*e-greek(a)`1*f`c*b*mark(h, 0, 2)*greek(x)*(1-0.5*greek(x)))/(mark(f, y, ')*(h`0-mark(a, s, ')))");
      G_vsNewJss.AddVar("LAYA", kF,
                        "=(%.2f**10^3**%.0f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(%.0f-%.1f**%.4f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
                        N / 1000, e, a1, fc, b_, h0, xi, 1.0, 0.5, xi, fyc, h0, as, A_s);
      c.vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", "小偏心受压");
      c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。",
                       xi * h0, xi, xib);
      *As = A_s;
      c.vsWan.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积",
                       "As=(N*e-ξ*(1-0.5*ξ)*a1*fc*b*h`0~^2~)/(fy*(h`0~-as'))=%.0f", A_s);
    } else {
      // Equal bars yielding on both faces cancel, so the concrete block alone balances N: 1000 kN
      // / (14.3 * 400) = 174.8 mm. N ≤ Nb keeps x within ξb*h0 here.
      float x = N / (a1fc * b_);
      G_vsNewJss.AddVar("LAYA", kF,
                        bSeismic ? "x=N*greek(g)`RE/(greek(a)`1*f`c*b)=%.2f**10^3/(%.2f**%.1f**%.0f)=%.1f*mm"
                                 : "x=N/(greek(a)`1*f`c*b)=%.2f**10^3/(%.2f**%.1f**%.0f)=%.1f*mm",
                        N / 1000, a1, fc, b_, x);
      // Below 2a's the compressed bars do not reach their strength: the
      // moment about them is carried by the tension bars at fy.
      float fyL = fyc;
      // Setting x to 2as puts the centre of the block on the compressed bars, so the common
      // formula below becomes moments about them. For 300 kN, x = 52.4 is raised to 80; with ηei =
      // 400 the arm is 400 - 250 + 40 = 190 mm and the area 377 mm² at fy = 360.
      if (x < 2 * as) {
        G_vsNewJss.AddVar("LAYA", kT, "　  因x=%.1fmm < 2a`s~=%.0fmm, 取x=%.1fmm", x, 2 * as, 2 * as);
        x = 2 * as;
        fyL = c.fy;
      }
      // With ξb below 1 this can apply only after the raise to 2as, when as is more than a third
      // of h. It has to stay after that raise.
      if (x > h0) {
        G_vsNewJss.AddVar("LAYA", kT, "　  因x=%.1fmm > h`0~=%.0fmm, 取x=h`0~=%.1fmm", x, h0, h0);
        x = h0;
      }
      // This is N*e - a1*fc*b*x*(h0 - x/2) with N put in for a1*fc*b*x, which is why the book
      // shows both forms. For 1000 kN, ηei = 300 and x = 174.8: 1e6 * 137.4 / (360 * 420), about
      // 909 mm².
      A_s = N * (etaEi - 0.5f * h_ + 0.5f * x) / (fyL * (h0 - as));
      G_vsNewJss.AddVar("LAYA", kF,
                        bSeismic ? "A`s=mark(A, s, ')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*x*(h`0-x/2))/(mark(f, y, ')*(h`0-mark(a, s, ')))"
                                 : "A`s=mark(A, s, ')=(N*e-greek(a)`1*f`c*b*x*(h`0-x/2))/(mark(f, y, ')*(h`0-mark(a, s, ')))");
      if (amplified) {
        G_vsNewJss.AddVar("LAYA", kF,
                          bSeismic ? "=N*greek(g)`RE*(greek(h)*e`i-0.5*h+0.5*x)/(mark(f, y, ')*(h`0-mark(a, s, '))"
                                   : "=N*(greek(h)*e`i-0.5*h+0.5*x)/(mark(f, y, ')*(h`0-mark(a, s, '))");
        G_vsNewJss.AddVar("LAYA", kF, "=%.2f**10^3**(%.2f**%.1f-0.5**%.1f+0.5**%.1f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
                          N / 1000, eta, ei, h_, x, fyL, h0, as, A_s);
      } else {
        G_vsNewJss.AddVar("LAYA", kF,
                          bSeismic ? "=N*greek(g)`RE*(e`i-0.5*h+0.5*x)/(mark(f, y, ')*(h`0-mark(a, s, '))"
                                   : "=N*(e`i-0.5*h+0.5*x)/(mark(f, y, ')*(h`0-mark(a, s, '))");
        G_vsNewJss.AddVar("LAYA", kF, "=%.2f**10^3**(%.1f-0.5**%.1f+0.5**%.1f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
                          N / 1000, ei, h_, x, fyL, h0, as, A_s);
      }
      c.vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", "大偏心受压");
      c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。",
                       x, x / h0, xib);
      *As = A_s;
      c.vsWan.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积", "As=N*(η*ei-0.5*h+0.5*x)/(fy*(h`0~-as'))=%.0f", A_s);
    }
    // Compression ends here; everything below is the tension design, which shares only the values
    // prepared at the top.
    return;
  }

  const float N = Nd;
  // The distance from mid-depth to either bar layer. An e0 up to this value puts the pull between
  // the two layers, so both are in tension; beyond it one side of the section is compressed. For h
  // = 500 and as = 40 the border is 210 mm.
  const float half = h_ / 2 - as;
  float fy = c.fy;
  if (e0 <= half) {
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    G_vsNewJss.AddVar("LAYA", kF, "h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", h_, as, h0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm <= h/2-a`s=%.0f/%.0f-%.0f=%.1f*mm",
                      M / (1e6f * c.gamma_RE_t), N / (1e3f * c.gamma_RE_t), e0 / 1000, e0, h_, 2.0, as, half);
    if (shifted) G_vsNewJss.AddVar("LAYA", kT, "　  （已对N进行非零处理!）");
    G_vsNewJss.AddVar("LAYA", kT, "　  按照小偏心受拉构件计算。");
    c.vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", "小偏拉");
    c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, half);
    int capped;
    // The cap applies to small eccentricity only; the other branch leaves fy at the full c.fy.
    // When it applies, the summary text just written is set again with the cap mentioned.
    fy = TensionFy(c.fy, ed.fyCapClause, &capped);
    if (capped)
      c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心",
                       "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>300N/mm^2~，按fy=300N/mm^2~计算。", e0, half,
                       c.fy);
  } else {
    // ξb is shown in the book for this case, but the area below does not depend on it.
    XibLines(c, ed, "　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式%s: ", k++);
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    G_vsNewJss.AddVar("LAYA", kF, "h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", h_, as, h0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm > h/2-a`s=%.1f*mm", M / (1e6f * c.gamma_RE_t),
                      N / (1e3f * c.gamma_RE_t), e0 / 1000, e0, half);
    if (shifted) G_vsNewJss.AddVar("LAYA", kT, "　  （已对N进行非零处理!）");
    G_vsNewJss.AddVar("LAYA", kT, "　  故按照大偏心受拉构件计算");
    c.vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", "大偏拉");
    c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, half);
  }
  // The distance from the pull to the farther bar layer. Moments about that layer give the bars
  // nearest the force, which need the larger area, and symmetry gives the other face the same.
  const float e1 = h_ / 2 - as + e0;
  G_vsNewJss.AddVar("LAYA", kF, "e'=h/2-mark(a,s,')+e`0=%.0f/%.0f-%.0f+%.0f=%.1f*mm", h_, 2.0, as, e0, e1);
  // One formula serves both tension cases; only fy differs. For 200 kN and e0 = 100, e1 = 310 and
  // a capped fy of 300 gives 492 mm². For e0 = 400, e1 = 610 and fy = 360 gives 807 mm².
  A_s = N * e1 / (fy * (h0 - as));
  G_vsNewJss.AddVar("LAYA", kF,
                    bSeismic ? "A`s=(N*greek(g)`RE*e')/(f`y*(h`0-a`s))=(%.2f**10^3**%.1f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
                             : "A`s=(N*e')/(f`y*(h`0-a`s))=(%.2f**10^3**%.1f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
                    N / 1000, e1, fy, h0, as, A_s);
  *As = A_s;
  c.vsWan.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积", "As=N*e1/fy/(h`0~-as)=%.0fmm^2~", A_s);
}

}  // namespace coldesign
