// Small eccentric compression of the I section with unequal bars (2002 and
// 2010 codes): the far bars from the moment about the compression bars, then
// the depth of the
// compression zone from force and moment equilibrium with the far-bar stress
// of the code, located in the compression flange, the web or the far flange.
#include <algorithm>
#include <cmath>

#include "calcore/Column2002I.h"
#include "col2002_i_book.h"
#include "drawkit3d/messages.h"

namespace col2002i {

namespace {
// Root for the quadratics in ξ below. A negative D means that the equations have no real solution:
// it is reported with the caller's text and then taken as 0, so the caller gets the double root
// and carries on with a finite number instead of a NaN. The number at the end of each text tells
// which solve failed.
float NonNegativeRoot(float D, const char* failure) {
  if (D < 0) {
    tell_error(0, failure);
    D = 0;
  }
  return std::sqrt(D);
}
}  // namespace

// Fixes As first, then looks for ξ in up to three steps: width b'f, then flange plus web if x
// passes hfc, then the far flange if x passes h - hf. Within the zone accepted, ξ against upper
// and full picks the far-bar stress, and As1 follows from equilibrium. CompressionFloor is applied
// to As alone; As1 is handed back as calculated and is negative when the concrete more than covers
// N*e.
void FdcSmallCompression(PJ_COLUMN_2002& c, const ISection& s, int& k, float N, float e, float e0, float ea,
                         float eta, float ei, float* pAs, float* pAs1) {
  (void)k;
  const float b = s.b, h = s.h, h0 = s.h0, as = s.as, bfc = s.bfc, hfc = s.hfc, bf = s.bf, hf = s.hf;
  const float fc = s.fc, fy = s.fy, fyc = s.fy2, a1 = s.a1, a1fc = s.a1fc, b1 = s.b1, xib = s.xib, L = h0 - as;
  const int seis = s.seis;
  // Used in the printed formulas, not in the design: the equations work with N as passed in, so
  // the non-seismic figure shown is that value divided by gYa.
  const float shownN = seis ? N / 1000 : N / s.gYa / 1000;
  // cf and cw are concrete forces per unit of ξ for the widths b'f and b, so a rectangular zone of
  // depth ξ*h0 carries cf*ξ or cw*ξ.
  const float al = as / h0, cf = a1fc * bfc * h0, cw = a1fc * b * h0;
  // Force of the flange overhangs beside the web and its moment about the far bars. Taking Ff from
  // N and Mf from N*e leaves a rectangle of width b, which lets the web case reuse the form of the
  // flange equations.
  const float Ff = a1fc * (bfc - b) * hfc, Mf = Ff * (h0 - hfc / 2);
  // upper is the ξ at which the linear far-bar stress (ξ-b1)/(xib-b1)*fy reaches -fy, that is,
  // yield in compression. With b1 = 0.8 and xib = 0.55 it is 1.05, and (1.05-0.8)/(0.55-0.8) = -1.
  // full is the ξ at which the zone covers the whole depth.
  const float upper = 2 * b1 - xib, full = h / h0;

  if (s.ed2010) {
    IBF("e`i=%.1f*mm<=0.3*h`0=%.1f**%.0f=%.1f*mm", ei, 0.3, h0, 0.3f * h0);
    IBT("　  按照小偏心受压构件计算, 根据《混凝土规范》式6.2.18-3和6.2.18-4: ");
  } else {
    IBF("greek(h)*e`i=%.4f**%.1f=%.1f*mm<=0.3*h`0=%.1f**%.0f=%.1f*mm", eta, ei, eta * ei, 0.3, h0, 0.3f * h0);
    IBT("　  按照小偏心受压构件计算, 根据《混凝土规范》式7.3.5-3和7.3.5-4: ");
  }

  // Far bars from the moment about the compression bars (the whole section
  // at fc, as the code's check of the far side does).
  float As = (N * (h / 2 - as - (e0 - ea)) -
              fc * ((bfc - b) * hfc * (hfc / 2 - as) + (bf - b) * hf * (h - as - hf / 2) + b * h * (h / 2 - as))) /
             (L * fy);
  // Arms in this sum run from the compression bars, so the near-flange term hfc/2 - as turns
  // negative for a flange thinner than 2a's. Here ea is taken off e0, which lengthens the arm of N
  // and raises the demand on the far bars. A negative sum means that the section at fc covers the
  // moment without them.
  IBF(seis ? "A`s=(N*greek(g)`RE*(h/2-mark(a,s,')-e`0+e`a)-f`c*((mark(h,f,')*(mark(b,f,')-b)*(mark(h,f,')/2-mark(a,s,')))+(h`f*(b`f-b)*(h-mark(a,s,')-h`f/2)+(b*h*(h/2-mark(a,s,'))))))/(f`y*(h`0-mark(a,s,')))"
           : "A`s=(N*(h/2-mark(a,s,')-e`0+e`a)-f`c*((mark(h,f,')*(mark(b,f,')-b)*(mark(h,f,')/2-mark(a,s,')))+(h`f*(b`f-b)*(h-mark(a,s,')-h`f/2)+(b*h*(h/2-mark(a,s,'))))))/(f`y*(h`0-mark(a,s,')))");
  IBF("=(%.2f**10^3**(%.0f/%.0f-%.0f-%.1f+%.1f)-%.1f**((%.0f**(%.0f-%.0f)**(%.0f/%.0f-%.0f))+(%.0f**(%.0f-%.0f)**(%.0f-%.0f-%.0f/%.0f)+(%.0f**%.0f**(%.0f/%.0f-%.0f)))))/(%.1f**(%.0f-%.0f))",
      shownN, h, 2.0, as, e0, ea, fc, hfc, bfc, b, hfc, 2.0, as, hf, bf, b, h, as, hf, 2.0, b, h, h, 2.0, as, fy, h0,
      as);
  IBF("=%.0f*mm^2", As);
  As = CompressionFloor(c, s, As);

  // Zone of width b'f, far-bar stress linear in ξ.
  const float kf = As * fy / ((b1 - xib) * cf);
  // Replacing As1 in the moment about the far bars by its value from the force balance leaves ξ² -
  // 2gξ - 2(N/cf + kf*b1)(1-al) + 2N*e/(cf*h0) = 0. The larger root is taken.
  const float g = al * (1 + kf) - kf;
  float xi = g + NonNegativeRoot(g * g + 2 * (N / cf + kf * b1) * (1 - al) - 2 * N * e / (cf * h0),
                                 "I形非对称配筋小偏心受压异常(方程无解) 11!");
  if (xi < 0) xi = 0;
  float x = xi * h0;
  IBT(s.ed2010 ? "　  由混凝土规范式6.2.17-1, 6.2.17-2和6.2.8-3: " : "　  由混凝土规范式7.3.4-1, 7.3.4-2和7.1.5-3: ");
  IBF(seis ? "N*greek(g)`RE=greek(a)`1*f`c*mark(b,f,')*x+mark(f,y,')*mark(A,s,')-greek(s)`s*A`s"
           : "N=greek(a)`1*f`c*mark(b,f,')*x+mark(f,y,')*mark(A,s,')-greek(s)`s*A`s");
  IBF(seis ? "N*greek(g)`RE*e=greek(a)`1*f`c*mark(b,f,')*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))"
           : "N*e=greek(a)`1*f`c*mark(b,f,')*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
  IBF("greek(s)`s=(greek(x)-greek(b)`1)/(greek(x)`b-greek(b)`1)*f`y");
  IBT("　  由上述三式可得: ξ=%.4f, x=%.1fmm", xi, x);

  float As1 = 0;
  auto linearText = [&] { IBT("　  ξ=%.4f ≤ 2β`1~-ξ`b~=%.0f×%.2f-%.4f=%.4f", xi, 2.0, b1, xib, upper); };
  auto yieldText = [&](const char* tail) {
    IBT("　  2β`1~-ξ`b~= %.0f×%.2f-%.4f=%.4f < ξ=%.4f < h/h`0~=%.0f/%.0f=%.4f%s", 2.0, b1, xib, upper, xi, h, h0, full,
        tail);
  };
  auto fullText = [&] { IBT("　  ξ=%.4f > h/h`0~=%.0f/%.0f=%.4f", xi, h, h0, full); };
  // The far bars work at the code's linear stress (with fy) or, yielding in
// compression, at fy'; the compression bars at fy'.
// With the far bars yielding in compression both equations give
  // ξ² - 2αξ + 2K = 0, so ξ = α + sqrt(α² - 2K).
  auto yieldXi = [&](float K, const char* failure) {
    // The larger root again. K is negative when N is high: with al = 0.1 and K = -0.4 the root is
    // sqrt(0.01 + 0.8) = 0.9 and ξ = 1.0.
    float r = al + NonNegativeRoot(al * al - 2 * K, failure);
    return r < 0 ? 0.0f : r;
  };

  // The first ξ assumed the width b'f over the whole zone, so it holds only while the zone ends
  // inside the flange. Beyond that it merely signals that the web has to be brought in.
  if (x <= hfc) {
    IBT("　  x=%.1fmm ≤ h`f~'=%.0fmm, 受压区在受压侧翼缘内, 按照照宽度为b`f~'的矩形截面计算", x, hfc);
    if (xi <= upper) {
      linearText();
      // Moments about the far bars, so As and its stress drop out and As1 follows from ξ directly.
      As1 = (N * e - a1fc * bfc * h0 * h0 * xi * (1 - xi / 2)) / (L * fyc);
      IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*mark(b,f,')*mark(h,0,2)*greek(x)*(1-greek(x)/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
               : "mark(A,s,')=(N*e-greek(a)`1*f`c*mark(b,f,')*mark(h,0,2)*greek(x)*(1-greek(x)/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
      IBF("=(%.2f**10^3**%.0f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(%.0f-%.4f/%.0f))/(%.1f**(%.0f-%.0f))", shownN, e, a1, fc,
          bfc, h0, xi, 1.0, xi, 2.0, fyc, h0, as);
      IBF("=%.0f*mm^2", As1);
    } else if (xi < full) {
      yieldText(", 需要重新计算受压区高度: ");
      // Past upper the far bars stay at fy' and the linear stress behind the present ξ no longer
      // applies, so ξ is solved again. K comes from N*e after As1*fyc has been replaced by N -
      // cf*ξ - As*fyc; the next As1 must therefore use that same force balance.
      const float K = (N * e - (N - As * fyc) * L) / (a1fc * bfc * h0 * h0);
      xi = yieldXi(K, "I形非对称配筋小偏心受压异常(方程无解) 21!");
      As1 = (N - cf * xi - As * fyc) / fyc;
      IBF("N=greek(a)`1*f`c*mark(b,f,')*greek(x)*h`0+mark(f,y,')*mark(A,s,')+mark(f,y,')*A`s");
      IBF("N*e=greek(a)`1*f`c*mark(b,f,')*mark(h,0,2)*greek(x)*(1-greek(x)/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
      IBT("　  由上述三式可得: ξ=%.4f, A`s~'=%.0fmm^2~", xi, As1);
    } else {
      fullText();
      // Once ξ reaches full the block cannot grow further, so the concrete is taken over the depth
      // h, with its resultant at h/2, whatever the value of ξ.
      As1 = (N * e - a1fc * bfc * h * (h0 - h / 2)) / (L * fyc);
      IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*mark(b,f,')*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
               : "mark(A,s,')=(N*e-greek(a)`1*f`c*mark(b,f,')*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
      IBF("=(%.2f**10^3**%.0f-%.2f**%.1f**%.0f**%.0f**(%.0f-%.0f/%.0f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", shownN, e, a1, fc,
          bfc, h, h0, h, 2.0, fyc, h0, as, As1);
    }
  } else {
    IBT("　  x=%.1fmm > h`f~'=%.0fmm, 受压区进入腹板, 需要重新计算受压区高度x", x, hfc);
    // The same elimination as for kf and g, now scaled by cw and with Ff and Mf taken out of the
    // loads. cf and cw must not be mixed within one solve, because kw already contains the width
    // b.
    const float kw = As * fy / ((b1 - xib) * cw);
    const float gw = al * (1 + kw) - kw;
    xi = gw + NonNegativeRoot(gw * gw + 2 * ((N - Ff) / cw + kw * b1) * (1 - al) - 2 * (N * e - Mf) / (cw * h0),
                              "I形非对称配筋小偏心受压异常(方程无解) 31!");
    if (xi < 0) xi = 0;
    x = xi * h0;
    IBF("N=greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')+greek(a)`1*f`c*b*x+mark(f,y,')*mark(A,s,')-greek(s)`s*A`s");
    IBF("N*e=greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+greek(a)`1*f`c*b*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
    IBF("greek(s)`s=(greek(x)-greek(b)`1)/(greek(x)`b-greek(b)`1)*f`y");
    IBT("　  由上述三式可得: ξ=%.4f, x=%.1fmm", xi, x);

    if (x <= h - hf) {
      IBT("　  h`f~'=%.0fmm < x=%.1fmm ≤ h-h`f~=%.0f-%.0f=%.0fmm, 受压区进入腹板", hfc, x, h, hf, h - hf);
      if (xi <= upper) {
        linearText();
        As1 = (N * e - Mf - a1fc * b * h0 * h0 * xi * (1 - xi / 2)) / (L * fyc);
        IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
                 : "mark(A,s,')=(N*e-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
        IBF("=(%.2f**10^3**%.0f-%.2f**%.1f**(%.0f-%.0f)**%.0f**(%.0f-%.0f/%.0f)-%.2f**%.1f**%.0f**%.0f^2**%.4f**(%.0f-%.4f/%.0f))/(%.1f**(%.0f-%.0f))",
            shownN, e, a1, fc, bfc, b, hfc, h0, hfc, 2.0, a1, fc, b, h0, xi, 1.0, xi, 2.0, fyc, h0, as);
        IBF("=%.0f*mm^2", As1);
      } else if (xi < full) {
        yieldText("");
        // Yielding far bars as in the flange case, but with the overhangs removed from both load
        // terms and b as the width. As1 below has to subtract Ff as well, or the overhang force
        // would be carried twice.
        const float K = (N * e - Mf - (N - Ff - As * fyc) * L) / (a1fc * b * h0 * h0);
        xi = yieldXi(K, "I形非对称配筋小偏心受压异常(方程无解) 41!");
        As1 = (N - Ff - cw * xi - As * fyc) / fyc;
        IBF("N=greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')+greek(a)`1*f`c*b*x+mark(f,y,')*mark(A,s,')+mark(f,y,')*A`s");
        IBF("N*e=greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+greek(a)`1*f`c*b*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
        IBT("　  由上述两式可得: ξ=%.4f, A`s~'=%.0fmm^2~", xi, As1);
      } else {
        fullText();
        As1 = (N * e - Mf - a1fc * b * h * (h / 2 - as)) / (L * fyc);
        IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)-greek(a)`1*f`c*b*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
                 : "mark(A,s,')=(N*e-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)-greek(a)`1*f`c*b*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
        IBF("=(%.2f**10^3**%.0f-%.2f**%.1f**(%.0f-%.0f)**%.0f**(%.0f-%.0f/%.0f)-%.2f**%.1f**%.0f**%.0f**(%.0f-%.0f/%.0f))/(%.0f**(%.0f-%.0f))",
            shownN, e, a1, fc, bfc, b, hfc, h0, hfc, 2.0, a1, fc, b, h, h0, h, 2.0, fyc, h0, as);
        IBF("=%.0f*mm^2", As1);
      }
    } else {
      if (x > h)
        IBT("　  x=%.1fmm > h=%.0fmm, 受压区超出截面范围, 需要重新计算受压区高度x", x, h);
      else
        IBT("　  h-h`f~=%.0f-%.0f=%.0fmm < x=%.1fmm ≤ h=%.0fmm, 受压区进入受拉侧翼缘, 需要重新计算受压区高度x", h, hf,
            h - hf, x, h);
      const float Hh = h - hf;
      // The far-flange overhangs are compressed over ξ*h0 + hf - h, so their force is Wf*ξ + Wt,
      // with Wt negative. For h = 600, hf = 120, h0 = 560 and ξ = 0.95 that depth is 532 - 480 =
      // 52 mm.
      const float Wc = a1fc * b * h0 * h0, Wf = a1fc * (bf - b) * h0, Wt = a1fc * (bf - b) * (hf - h);
      // The arm of that overhang force about the far bars is c1 - ξ*h0/2; since it also depends on
      // ξ, the force times the arm adds to the quadratic term qa.
      const float c1 = (hf - as) - (hf - h) / 2, R = Mf - N * e;
      const float qa = -(Wf * h0 + Wc) / 2;
      // P*ξ + Q is the sum of concrete and far-bar forces less N, so the compression bars carry
      // its negative. Putting this into the moment about the far bars gives qa*ξ² + B*ξ + C = 0
      // for either far-bar stress; the callers change just P and Q.
      auto root = [&](float P, float Q, const char* failure) {
        const float B = Wf * c1 + Wc - Wt * h0 / 2 - L * P;
        const float C = c1 * Wt + R - L * Q;
        // qa is negative, so the minus sign before the square root picks the larger ξ.
        float r = (-B - NonNegativeRoot(B * B - 4 * qa * C, failure)) / (2 * qa);
        return r < 0 ? 0.0f : r;
      };
      // The linear far-bar force is split into its slope, which goes into P, and its constant part
      // with b1, which goes into Q.
      xi = root(cw + Wf - As * fy / (xib - b1), Ff + Wt + b1 * fy * As / (xib - b1) - N,
                "I形非对称配筋小偏心受压异常(方程无解) 51!");
      IBF("N=greek(a)`1*f`c*b*h`0*greek(x)+greek(a)`1*f`c*brace([,],(mark(b,f,')-b)*mark(h,f,')+(b`f-b)*(greek(x)*h`0+h`f-h))+mark(f,y,')*mark(A,s,')-greek(s)`s*A`s");
      IBF("N*e=greek(a)`1*f`c*brace([,],b*mark(h,0,2)*greek(x)*(1-greek(x)/2)+(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+(b`f-b)*(greek(x)*h`0+h`f-h)*(h`f-a`s-(greek(x)*h`0+h`f-h)/2))+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
      IBF("greek(s)`s=(greek(x)-greek(b)`1)/(greek(x)`b-greek(b)`1)*f`y");
      IBT("　  由上述三式可得: ξ=%.4f, x=%.1fmm", xi, xi * h0);
      if (xi <= upper) {
        linearText();
        // The zone is cut differently here than in the solve: width b down to Hh, then the full bf
        // over u. Force and moment are the same, since b over u is merely moved from the web to
        // the flange.
        const float u = xi * h0 - Hh;
        As1 = (N * e - Mf - a1fc * b * Hh * (h0 - Hh / 2) - a1fc * bf * u * (hf - as - u / 2)) / (L * fyc);
        IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)-greek(a)`1*f`c*b*(h-h`f)*(h`0-(h-h`f)/2)-greek(a)`1*f`c*b`f*brace([,],greek(x)*h`0-brace(,,h-h`f))*brace([,],h`f-a`s-(greek(x)*h`0-brace(,,h-h`f))/2))/(mark(f,y,')*(mark(h,0,')-mark(a,s,')))"
                 : "mark(A,s,')=(N*e-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)-greek(a)`1*f`c*b*(h-h`f)*(h`0-(h-h`f)/2)-greek(a)`1*f`c*b`f*brace([,],greek(x)*h`0-brace(,,h-h`f))*brace([,],h`f-a`s-(greek(x)*h`0-brace(,,h-h`f))/2))/(mark(f,y,')*(mark(h,0,')-mark(a,s,')))");
        IBF("=(%.2f**10^3**%.0f-%.0f-%.2f**%.1f**%.0f**%.0f**(%.0f-%.0f/%.0f)-%.2f**%.1f**%.0f**%.1f**(%.0f-%.0f-%.1f/%.0f))/(%.1f**(%.0f-%.0f))",
            shownN, e, Mf, a1, fc, b, Hh, h0, Hh, 2.0, a1, fc, bf, u, hf, as, u, 2.0, fyc, h0, as);
        IBF("=%.0f*mm^2", As1);
      } else if (xi < full) {
        yieldText("");
        // With the far bars at fy' their force no longer depends on ξ, so P loses its slope term
        // and Q takes As*fyc.
        xi = root(cw + Wf, Ff + Wt + As * fyc - N, "I形非对称配筋小偏心受压异常(方程无解) 61!");
        As1 = (N - Ff - a1fc * b * Hh - a1fc * bf * (xi * h0 - Hh) - As * fyc) / fyc;
        IBF("N=greek(a)`1*f`c*b*h`0*greek(x)+greek(a)`1*f`c*brace([,],(mark(b,f,')-b)*mark(h,f,')+(b`f-b)*(greek(x)*h`0+h`f-h))+mark(f,y,')*mark(A,s,')+mark(f,y,')*A`s");
        IBF("N*e=greek(a)`1*f`c*brace([,],b*mark(h,0,2)*greek(x)*(1-greek(x)/2)+(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+(b`f-b)*(greek(x)*h`0+h`f-h)*(h`f-a`s-(greek(x)*h`0+h`f-h)/2))+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
        IBT("　  由上述三式可得: ξ=%.4f, A`s~'=%.0fmm^2~", xi, As1);
      } else {
        fullText();
        // Whole section compressed: the web block acts at mid-depth and the far overhangs over all
        // of hf. hf/2 - as is signed, so a far flange thinner than twice as lowers the concrete
        // moment and raises As1.
        As1 = (N * e - Mf - a1fc * b * h * (h / 2 - as) - a1fc * (bf - b) * hf * (hf / 2 - as)) / (L * fyc);
        IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)-greek(a)`1*f`c*b*h*(h/2-a`s)-greek(a)`1*f`c*(b`f-b)*h`f*(h`f/2-a`s))/(mark(f,y,')*(h`0-mark(a,s,')))"
                 : "mark(A,s,')=(N*e-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)-greek(a)`1*f`c*b*h*(h/2-a`s)-greek(a)`1*f`c*(b`f-b)*h`f*(h`f/2-a`s))/(mark(f,y,')*(h`0-mark(a,s,')))");
        IBF("=(%.2f**10^3**%.0f-%.0f-%.2f**%.1f**%.0f**%.0f**(%.0f/%.0f-%.0f)-%.2f**%.1f**(%.0f-%.0f)**%.0f**(%.0f/%.0f-%.0f))/(%.1f**(%.0f-%.0f))",
            shownN, e, Mf, a1, fc, b, h, h, 2.0, as, a1, fc, bf, b, hf, hf, 2.0, as, fyc, h0, as);
        IBF("=%.0f*mm^2", As1);
      }
    }
  }
  c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "小偏心受压");
  // The depth is formed from xi because x is not updated when ξ is solved again for yielding bars
  // or for the far flange.
  c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", xi * h0, xi, xib);
  *pAs = As;
  *pAs1 = As1;
}

}  // namespace col2002i
