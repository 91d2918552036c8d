// Eccentric tension of the I section with unequal bars (2002 and 2010 codes): the force
// between the bar layers (moments about each layer), or beyond them with a
// compression zone on the b'f side found under successive assumptions.
#include <algorithm>
#include <cmath>

#include "calcore/Column2002I.h"
#include "col2002_i_book.h"
#include "drawkit3d/messages.h"

namespace col2002i {

namespace {
// Widens the upper limits of the zone tests, so that rounding at a flange edge does not send a
// valid trial on to the next assumption.
constexpr float kTol = 0.01f;  // mm, zone-location tests
constexpr const char* kHead = "I形非对称配筋大偏心受拉异常";
}  // namespace

// A force between the bar layers is settled by two moment equations and an early return. Beyond
// them, As1 is sized for a zone at the limit ξb, passed through CompressionFloor, and ξ is then
// solved again for that As1 before As follows. k numbers the report headings and advances by one
// in the first case and by two in the second.
void FdcTension(PJ_COLUMN_2002& c, const ISection& s, int& k, float N, float e0, float* pAs, float* pAs1) {
  const float b = s.b, h = s.h, h0 = s.h0, as = s.as, bfc = s.bfc, hfc = s.hfc, bf = s.bf, hf = s.hf;
  const float a1 = s.a1, a1fc = s.a1fc, fc = s.fc, xib = s.xib, L = h0 - as;
  const int seis = s.seis, ed10 = s.ed2010;
  const float half = h / 2 - as;
  const float shownN = seis ? N / 1000 : N / s.gLa / 1000;
  float As = 0, As1 = 0;
  // Prints a remark and leaves N as it is. The threshold depends on the code edition.
  auto zeroRemark = [&] {
    if (ed10 ? N <= 0.0001f : N < 1.1f) IBT("　  （已对N进行非零处理!）");
  };

  if (e0 <= half) {
    // The arms of N to the two layers; they add up to 2*half. With h = 600, as = 40 and e0 = 100,
    // half is 260, e is 160 and e1 is 360, so with L = 520 the far bars take 360/520 of N and the
    // others 160/520. At e0 = half, e is 0 and so is As1.
    const float e = half - e0, e1 = half + e0;
    IBT("　  (%d)计算配筋", k++);
    IBF("h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
    IBF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm<=h/2-a`s=%.0f/%.0f-%.0f=%.1f*mm", e0 * N * 1e-6f / s.gLa, N * 1e-3f / s.gLa,
        e0 / 1000, e0, h, 2.0, as, half);
    zeroRemark();
    IBT("　  按照小偏心受拉计算");
    IBF("e=h/2-a`s-e`0=%.0f/%.0f-%.0f-%.1f=%.1f*mm", h, 2.0, as, e0, e);
    IBF("e'=h/2-mark(a,s,')+e`0=%.0f/%.0f-%.0f+%.1f=%.1f*mm", h, 2.0, as, e0, e1);
    c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "小偏拉");
    c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, half);
    float fy = c.fy;
    // The 2010 code has no 300 N/mm2 cap in tension.
    if (!ed10 && fy > 300) {
      c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap,
                       "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>300N/mm^2~，按fy=300N/mm^2~计算。", e0, half, fy);
      IBT("　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表4.2.3-1取f`y~=300N/mm^2~", fy);
      // Lowers the local copy alone. Both areas below use it, while c.fy keeps its value and the
      // large-eccentricity part further down reads that again.
      fy = 300;
    }
    As = N * e1 / (fy * L);
    IBF(seis ? "A`s=(N*greek(g)`RE*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
             : "A`s=(N*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
        shownN, e1, fy, h0, as, As);
    As1 = N * e / (fy * L);
    IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e)/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
             : "mark(A,s,')=(N*e)/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
        shownN, e, fy, h0, as, As1);
    *pAs = As;
    *pAs1 = As1;
    // Leaving here keeps the large-eccentricity labels at the end from being written for this
    // case. Neither area has gone through CompressionFloor.
    return;
  }

  const float fy = c.fy, fyc = s.fy2;  // fy' works in the terms of A's
  // N now lies outside the far bars, so e is measured from them outwards and has the opposite sign
  // to the e of the first case; e1 still runs from the compression bars.
  const float e = e0 - half, e1 = e0 + half;
  XibLines(s, k++, 1);
  IBT("　  (%d)计算配筋", k++);
  IBF("h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
  IBF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm>h/2-a`s=%.0f/%.0f-%.0f=%.1f*mm", e0 * N * 1e-6f / s.gLa, N * 1e-3f / s.gLa,
      e0 / 1000, e0, h, 2.0, as, half);
  zeroRemark();
  IBT("　  按照大偏心受拉计算, 临界相对受压区高度ξ`b~=%.4f", xib);
  IBF("e=e`0-h/2+a`s=%.0f-%.0f/%.0f+%.1f=%.1f*mm", e0, h, 2.0, as, e);
  IBF("e'=e`0+h/2-a`s=%.0f+%.0f/%.0f-%.1f=%.1f*mm", e0, h, 2.0, as, e1);

  // xb is the deepest zone allowed with the far bars yielding. Where it ends decides which section
  // shape As1 is sized for.
  const float xb = xib * h0, Hh = h - hf;
  const float Ff = a1fc * (bfc - b) * hfc, Mf = Ff * (h0 - hfc / 2);
  // Far bars needed if the concrete resultant is taken at the compression bars. It does not depend
  // on ξ, so it can be worked out once and compared with any trial.
  const float As1x = N * e1 / (L * fy);  // from the moment about A's
  auto report = [&](const char* tail) { tell_error1(0, "%s%s", kHead, tail); };
  // Solves als = ξ(1-ξ/2). For als = 0.32 the root is sqrt(0.36) = 0.6 and ξ = 0.4, and 0.4*0.8
  // gives 0.32 back. Above 0.5 there is no solution: the failure is reported and ξ becomes 1. A
  // negative als, where the compression bars alone exceed N*e, would give a negative ξ and is
  // returned as 0.
  auto xiOf = [&](float als, const char* tail) {
    float D = 1 - 2 * als;
    if (D < 0) {
      report(tail);
      D = 0;
    }
    const float r = 1 - std::sqrt(D);
    return r < 0 ? 0.0f : r;
  };
  auto as1Line = [&] {
    IBT("　  对受压钢筋合力点取矩可计算出A`s1~: ");
    IBF(seis ? "A`str(s1)=(N*greek(g)`RE*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
             : "A`str(s1)=(N*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
        shownN, e1, fy, h0, as, As1x);
  };
  // A zone that ends where it was assumed: As from equilibrium, or from the
  // moment about A's when the zone is shallower than 2a's.
  auto settle = [&](float xi, float x, float As0) {
    // With as = 40 the limit is 80 mm: a zone of 60 mm with As0 = 900 and As1x = 1100 returns
    // 1100, while a zone of 100 mm returns As0 without the comparison.
    if (x <= 2 * as) {
      IBF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm<2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
      as1Line();
      IBT("　  A`s~=max{A`s0~, A`s1~}=max{%.0f, %.0f}=%.0fmm^2~", As0, As1x, std::max(As0, As1x));
      return std::max(As0, As1x);
    }
    IBF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm>2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
    IBT("　  因此A`s~取A`s0~: A`s~=%.0fmm^2~", As0);
    return As0;
  };

  if (xb <= hfc) {
    IBT("　  x=ξ`b~×h`0~=%.4f×%.0f=%.1fmm ≤ h`f~'=%.0fmm, 临界受压区位于受压侧翼缘中, 按照宽度为b`f~'的矩形截面计算", xib, h0,
        xb, hfc);
    // Setting ξ to ξb lets the concrete carry as much moment as it may, so what is left for the
    // compression bars is the least they need.
    As1 = (N * e - a1fc * bfc * h0 * h0 * xib * (1 - xib / 2)) / (L * fyc);
    IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*mark(b,f,')*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
             : "mark(A,s,')=(N*e-greek(a)`1*f`c*mark(b,f,')*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
    IBF("=(%.2f**10^3**%.0f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(%.0f-%.4f/%.0f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", shownN, e,
        a1, fc, bfc, h0, xib, 1.0, xib, 2.0, fyc, h0, as, As1);
    As1 = CompressionFloor(c, s, As1);
    // If the floor left As1 unchanged, als equals xib*(1-xib/2) and ξ comes back as ξb. A larger
    // As1 takes over part of the moment and gives a smaller ξ, which is why ξ has to be solved
    // again instead of reusing xib.
    const float als = (N * e - As1 * fyc * L) / (a1fc * bfc * h0 * h0);
    IBT("　  计算截面抵抗矩系数α`s~: ");
    if (ed10)
      IBF("greek(a)`s=(N*e-mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/(greek(a)`1*f`c*mark(b,f,')*mark(h,0,2))=%.4f", als);
    else
      IBF("greek(a)`s=(N*e-mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/(greek(a)`1*f`c*mark(b,f,')*mark(h,0,2))=(%.2f**10^3**%.0f-%.1f**%.0f**(%.0f-%.0f))/(%.2f**%.1f**%.0f**%.0f^2)=%.4f",
          shownN, e, fyc, As1, h0, as, a1, fc, bfc, h0, als);
    const float xi = xiOf(als, "(方程无解) 11!");
    IBT("　  重新计算相对受压区高度ξ: ");
    if (ed10)
      IBF("greek(x)=1-sqr(1-2*greek(a)`s)=%.4f", xi);
    else
      IBF("greek(x)=1-sqr(1-2*greek(a)`s)=%.0f-sqr(%.0f-%.0f**%.4f)=%.4f", 1.0, 1.0, 2.0, als, xi);
    const float x = xi * h0;
    // Far bars balance the tension N plus the compression in the concrete and in A's, so a larger
    // As1 adds to this sum directly while it reduces x.
    As = (As1 * fyc + N + a1fc * bfc * x) / fy;
    auto asLines = [&] {
      IBF(seis ? "A`s=(greek(a)`1*f`c*mark(b,f,')*x+N*greek(g)`RE)/f`y+mark(f,y,')/f`y*mark(A,s,')"
               : "A`s=(greek(a)`1*f`c*mark(b,f,')*x+N)/f`y+mark(f,y,')/f`y*mark(A,s,')");
      IBF("=(%.2f**%.1f**%.0f**%.1f+%.2f**10^3)/%.1f+%.1f/%.1f**%.0f=%.0f*mm^2", a1, fc, bfc, x, N / 1000, fy, fyc, fy,
          As1, As);
    };
    // Both editions arrive at the same As: equilibrium, or the larger of that and As1x for a zone
    // within 2a's. Just the order and wording of the printed steps differ, so a change to the rule
    // must be made in settle and in the branch below.
    if (ed10) {
      asLines();
      As = settle(xi, x, As);
    } else if (x <= 2 * as) {
      // A zone within 2a's: the moment about A's may ask for more far bars
      // than equilibrium; the book shows whichever governs first.
      IBF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm ≤ 2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
      IBT("　  对受压钢筋A`s~'合力点取矩可计算出A`s~: ");
      if (As < As1x)
        IBF(seis ? "A`s=(N*greek(g)`RE*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
                 : "A`s=(N*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
            shownN, e1, fy, h0, as, As1x);
      else
        asLines();
      as1Line();
      IBT("　  A`s~=max{A`s~, A`s1~}=max{%.0f, %.0f}=%.0fmm^2~", As, As1x, std::max(As, As1x));
      As = std::max(As, As1x);
    } else {
      IBF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm > 2*a`s=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
      asLines();
    }
  } else {
    if (xb <= Hh) {
      IBT("　  h`f~'=%.0fmm < x=ξ`b~×h`0~=%.4f×%.0f=%.1fmm ≤ h-h`f~=%.0f-%.0f=%.0fmm, 临界受压区进入腹板, 此时的受压钢筋: ", hfc,
          xib, h0, xb, h, hf, Hh);
      As1 = (N * e - Mf - a1fc * b * h0 * h0 * xib * (1 - xib / 2)) / (L * fyc);
      IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*brace([,],(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+b*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2)))/(mark(f,y,')*(h`0-mark(a,s,')))"
               : "mark(A,s,')=(N*e-greek(a)`1*f`c*brace([,],(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+b*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2)))/(mark(f,y,')*(h`0-mark(a,s,')))");
      if (!ed10)
        IBF("=(%.2f**10^3**%.0f-%.2f**%.1f**brace([,],(%.0f-%.0f)**%.0f**(%.0f-%.0f/%.0f)+%.0f**%.0f^2**%.4f**(%.0f-%.4f/%.0f)))/(%.1f**(%.0f-%.0f))",
            shownN, e, a1, fc, bfc, b, hfc, h0, hfc, 2.0, b, h0, xib, 1.0, xib, 2.0, fyc, h0, as);
      IBF("=%.0f*mm^2", As1);
    } else {
      IBT("　  x=ξ`b~×h`0~=%.4f×%.0f=%.1fmm > h-h`f~=%.0f-%.0f=%.0fmm, 临界受压区进入受拉侧翼缘, 此时的受压钢筋: ", xib, h0,
          xb, h, hf, Hh);
      const float u = xb - Hh;
      // Three blocks about the far bars: flange overhangs, web down to Hh, and the strip of width
      // bf and depth u in the far flange. For hf = 120, as = 40 and u = 20 the arm of the strip is
      // 120 - 40 - 10 = 70 mm.
      As1 = (N * e - a1fc * ((bfc - b) * hfc * (h0 - hfc / 2) + b * Hh * (h0 - Hh / 2) + bf * u * (hf - as - u / 2))) /
            (L * fyc);
      IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*brace([,],mark(h,f,')*(mark(b,f,')-b)*(h`0-mark(h,f,')/2)+b*(h-h`f)*(h`0-(h-h`f)/2)+b`f*(x-brace(,,h-h`f))*(h`f-a`s-(x-brace(,,h-h`f))/2)))/(mark(f,y,')*(h`0-mark(a,s,')))"
               : "mark(A,s,')=(N*e-greek(a)`1*f`c*brace([,],mark(h,f,')*(mark(b,f,')-b)*(h`0-mark(h,f,')/2)+b*(h-h`f)*(h`0-(h-h`f)/2)+b`f*(x-brace(,,h-h`f))*(h`f-a`s-(x-brace(,,h-h`f))/2)))/(mark(f,y,')*(h`0-mark(a,s,')))");
      if (!ed10) {
        IBF("=(%.2f**10^3**%.1f-%.2f**%.1f**brace([,],%.0f**(%.0f-%.0f)**(%.0f-%.0f/%.0f)+%.0f**(%.0f-%.0f)**(%.0f-(%.0f-%.0f)/%.0f)))/(%.0f**(%.0f-%.0f))",
            shownN, e, a1, fc, hfc, bfc, b, h0, hfc, 2.0, b, h, hf, h0, h, hf, 2.0, fyc, h0, as);
        IBF("+(%.2f**%.1f**%.0f**(%.1f-brace(,,%.0f-%.0f))**(%.0f-%.0f-(%.1f-brace(,,%.0f-%.0f))/%.0f))/(%.0f**(%.0f-%.0f))",
            a1, fc, bf, xb, h, hf, hf, as, xb, h, hf, 2.0, fyc, h0, as);
      }
      IBF("=%.0f*mm^2", As1);
    }
    As1 = CompressionFloor(c, s, As1);
    // Remembers that As1 was sized with a zone reaching the far flange. Only then may the real
    // zone end there too; otherwise a web trial deeper than Hh is reported as an error.
    const int farFlange = xb > Hh;
    // Zone in the compression flange?
    float als = (N * e - As1 * fyc * L) / (a1fc * bfc * h0 * h0);
    // The limit zone lies below the flange, but the real one may be shallower once As1 has been
    // raised, so its place is unknown. The trials go from the compression flange to the web to the
    // far flange, and the first that ends where it was assumed is used.
    float xi = xiOf(als, farFlange ? "(方程无解) 41!" : "(方程无解) 21!");
    float x = xi * h0;
    float As0 = (As1 * fyc + N + a1fc * bfc * x) / fy;
    IBT("　  假设受压区在受压侧翼缘内: ");
    IBF(seis ? "N*greek(g)`RE=A`str(s0)*f`y-mark(A,s,')*mark(f,y,')-greek(a)`1*f`c*mark(b,f,')*x"
             : "N=A`str(s0)*f`y-mark(A,s,')*mark(f,y,')-greek(a)`1*f`c*mark(b,f,')*x");
    IBF(seis ? "N*greek(g)`RE*e=greek(a)`1*f`c*mark(b,f,')*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))"
             : "N*e=greek(a)`1*f`c*mark(b,f,')*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
    IBT("　  由上述两式解出: ξ=%.4f, A`s0~=%.0fmm^2~", xi, As0);
    if (x < hfc + kTol) {
      if (x <= 2 * as) {
        IBF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm<=2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
        IBT("　  上述假设成立。");
        as1Line();
        IBT("　  A`s~=max{A`s0~, A`s1~}=max{%.0f, %.0f}=%.0fmm^2~", As0, As1x, std::max(As0, As1x));
        As = std::max(As0, As1x);
      } else {
        // Guards the printed lines alone. A depth between hfc and hfc + kTol is still accepted as
        // lying in the flange and takes As0.
        if (x < hfc) {
          IBF("2*mark(a,s,')=%.0f**%.0f=%.0f*mm<x=greek(x)*h`0=%.4f**%.0f=%.1f*mm<mark(h,f,')=%.0f*mm", 2.0, as, 2 * as,
              xi, h0, x, hfc);
          IBT("　  上述假设成立。因此A`s~取A`s0~: A`s~=%.0fmm^2~", As0);
        }
        As = As0;
      }
    } else {
      IBF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm>mark(h,f,')=%.0f*mm", xi, h0, x, hfc);
      IBT("　  上述假设错误, 再次假设受压区在腹板内: ");
      IBF(seis ? "N*greek(g)`RE=A`s*f`y-mark(A,s,')*mark(f,y,')-greek(a)`1*f`c*((mark(b,f,')-b)*mark(h,f,')+b*x)"
               : "N=A`s*f`y-mark(A,s,')*mark(f,y,')-greek(a)`1*f`c*((mark(b,f,')-b)*mark(h,f,')+b*x)");
      IBF(seis ? "N*greek(g)`RE*e=greek(a)`1*f`c*((mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+b*x(h`0-x/2))+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))"
               : "N*e=greek(a)`1*f`c*((mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+b*x(h`0-x/2))+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
      // The overhangs and the bars are taken out of N*e first, so xiOf can treat the rest as a
      // rectangle of width b.
      als = (N * e - Mf - As1 * fyc * L) / (a1fc * b * h0 * h0);
      xi = xiOf(als, "(方程无解) 31!");
      x = xi * h0;
      As0 = (As1 * fyc + N + Ff + a1fc * b * x) / fy;
      IBT("　  由上述两式解出: ξ=%.4f, A`s0~=%.0fmm^2~", xi, As0);
      // Set before the location tests, so that the branches which just report an error still
      // return the web-trial area.
      As = As0;
      // The flange trial has already put the zone below hfc, so a web trial that ends above it
      // contradicts the first one.
      if (x < hfc + kTol) {
        report("(受压区高度出错) !");
      } else if (x < Hh + kTol) {
        IBF("mark(h,f,')=%.0f*mm<x=greek(x)*h`0=%.4f**%.0f=%.1f*mm<h-h`f=%.0f-%.0f=%.0f*mm", hfc, xi, h0, x, h, hf, Hh);
        IBT("　  上述假设成立。");
        As = settle(xi, x, As0);
      } else if (!farFlange) {
        report("(受压区高度超限) !");
      } else {
        IBF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm>h-h`f=%.0f-%.0f=%.0f*mm", xi, h0, x, h, hf, Hh);
        IBT("　  上述假设错误, 最后假设受压区在受拉侧翼缘内: ");
        // With a strip x - Hh deep in the far flange, its arm about the far bars is cc - x/2, and
        // the moment equation becomes x² - 2mx + 2(Hh*cc - C/(a1fc*bf)) = 0. For h = 600, hf = 120
        // and as = 40, Hh is 480, cc is 320 and m is 560, which is h - as.
        const float cc = (hf - as) + Hh / 2, m = Hh / 2 + cc;
        // The moments that do not depend on x: overhangs, web down to Hh and compression bars,
        // less N*e.
        const float C = a1fc * (bfc - b) * hfc * (h0 - hfc / 2) + a1fc * b * Hh * (h0 - Hh / 2) + As1 * fyc * L - N * e;
        float D = m * m - 2 * (Hh * cc - C / (a1fc * bf));
        if (D < 0) {
          report("(方程无解) 51!");
          D = 0;
        }
        // The smaller root keeps the zone from reaching past m, the level of the far bars. If D
        // was set to 0, x equals m.
        x = m - std::sqrt(D);
        if (x < 0) {
          report("(方程无解) 52!");
          x = 0;
        }
        xi = x / h0;
        // Full width bf counts only below Hh; the web above it and the overhangs Ff enter
        // separately, matching the blocks used for C.
        As0 = (As1 * fyc + N + Ff + a1fc * b * Hh + a1fc * bf * (x - Hh)) / fy;
        IBF(seis ? "N*greek(g)`RE=A`s*f`y-mark(A,s,')*mark(f,y,')-greek(a)`1*f`c*((mark(b,f,')-b)*mark(h,f,')+b*(h-h`f)+b`f*(x-(h-h`f)))"
                 : "N=A`s*f`y-mark(A,s,')*mark(f,y,')-greek(a)`1*f`c*((mark(b,f,')-b)*mark(h,f,')+b*(h-h`f)+b`f*(x-(h-h`f)))");
        IBF(seis ? "N*greek(g)`RE*e=greek(a)`1*f`c*((mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+b*(h-h`f)*(h`0-(h-h`f)/2)+b`f*(x-(h-h`f))*(h`f-a`s-(x-(h-h`f))/2))+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))"
                 : "N*e=greek(a)`1*f`c*((mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+b*(h-h`f)*(h`0-(h-h`f)/2)+b`f*(x-(h-h`f))*(h`f-a`s-(x-(h-h`f))/2))+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
        IBT("　  由上述两式解出: ξ=%.4f, A`s0~=%.0fmm^2~", xi, As0);
        As = As0;
        // A depth at or above the flange edge contradicts the assumption of this last trial; it is
        // reported and As keeps the equilibrium value set just before.
        if (x < Hh + kTol)
          report("(受压区高度出错) !");
        else
          As = settle(xi, x, As0);
      }
    }
  }
  // Reached by each large-eccentricity path, including those that reported an error.
  c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "大偏拉");
  c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, half);
  *pAs = As;
  *pAs1 = As1;
}

}  // namespace col2002i
