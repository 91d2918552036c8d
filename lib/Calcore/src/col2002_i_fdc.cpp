// The I section with unequal bars: the 2002 edition of the shared driver
// (col_i_fdc_core.h), and the set-up of the eccentric design and its large
// eccentric compression under the 2002 and (s.ed2010) the 2010 code.
#include <algorithm>
#include <cmath>

#include "calcore/Column2002I.h"
#include "col2002_i_book.h"
#include "col_i_fdc_core.h"
#include "drawkit3d/messages.h"

using namespace col2002i;

PJ_COLUMN_I_FDC_2002::PJ_COLUMN_I_FDC_2002() : m_fAsX1(0) {}
PJ_COLUMN_I_FDC_2002::~PJ_COLUMN_I_FDC_2002() = default;

namespace col2002i {
float CompressionFloor(const PJ_COLUMN_2002& c, const ISection& s, float As) {
  const float r = c.rho_min_side, lim = r * s.A;
  if (lim > As) {
    IBT("　  受压边构造配筋为ρ`min~'A=%.4f×%.0f=%.0fmm^2~ > A`s~'=%0.fmm^2~, 取A`s~'=%.0fmm^2~", r, s.A, lim, As, lim);
    return lim;
  }
  return As;
}
}  // namespace col2002i

void PJ_COLUMN_I_FDC_2002::Dan_PianLaYa(float b_, float h_, float l0_, float M_, float N_, float* pAs, float* pAs1) {
  FdcDesign(*this, ISection(*this, b_, h_), l0_, M_, N_, pAs, pAs1);
}

namespace col2002i {

void FdcDesign(PJ_COLUMN_2002& c, const ISection& s, float l0_, float M_, float N_, float* pAs, float* pAs1) {
  const int ed10 = s.ed2010;
  const float h = s.h, h0 = s.h0, as = s.as, A = s.A;
  int k = 1;
  const float M = std::fabs(M_);
  // A zero force is designed as a small tension.
  const float shift = ed10 ? 0.0001f : 1.0f;
  const float Nd = N_ >= 0 ? N_ + shift : N_ - shift;
  const float e0 = M / std::fabs(Nd);
  float As = 0, As1 = 0;

  if (ed10 ? IsShouLa(Nd) : Nd >= 0) {
    FdcTension(c, s, k, Nd, e0, &As, &As1);
  } else {
    const float N = std::fabs(Nd);
    XibLines(s, k++);
    IBT(ed10 ? "　  (%d)计算轴向压力作用点至钢筋合力点距离 e:" : "　  (%d)计算偏心距增大系数", k++);
    IBF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M * 1e-6f / s.gYa, N * 1e-3f / s.gYa, e0 / 1000, e0);
    const float i = std::sqrt(s.I / A);
    if (!ed10) {
      IBT("　  计算截面回转半径i: ");
      IBF("i=sqr(I`x/A)=sqr(%.0f/%.0f)=%.1f*mm", s.I, A, i);
    }
    const float ea = h / 30 > 20 ? h / 30 : 20.0f;
    IBF("e`a=str(max{20, h/30})=%.1f*mm", ea);
    const float ei = e0 + ea;
    IBF("e`i=e`0+e`a=%.1f+%.1f=%.1f*mm", e0, ea, ei);
    // The 2010 moments already hold the second-order effect.
    float eta = 1;
    if (!ed10) {
      eta = Eta(s, l0_, ei, i, c.N_in);
      if (c.m_bZhuang) eta = 1;
    }
    const float e = eta * ei + h / 2 - as, e1 = eta * ei - h / 2 + as;
    if (ed10) {
      IBF("e=e`i+h/2-a`s=%.1f+%.0f/%.0f-%.0f=%.1f*mm", ei, h, 2.0, as, e);
      IBF("e'=e`i-h/2+a`s=%.1f-%.0f/%.0f+%.0f=%.1f*mm", ei, h, 2.0, as, e1);
    } else {
      IBF("e=greek(h)*e`i+h/2-a`s=%.4f**%.1f+%.0f/%.0f-%.0f=%.1f*mm", eta, ei, h, 2.0, as, e);
      IBF("e'=greek(h)*e`i-h/2+a`s=%.4f**%.1f-%.0f/%.0f+%.0f=%.1f*mm", eta, ei, h, 2.0, as, e1);
    }
    IBT("　  (%d)计算配筋", k++);
    if (eta * ei >= 0.3f * h0)
      FdcLargeCompression(c, s, N, e, e1, eta, ei, &As, &As1);
    else
      FdcSmallCompression(c, s, k, N, e, e0, ea, eta, ei, &As, &As1);
  }
  *pAs = std::max(As, 0.0f);
  *pAs1 = std::max(As1, 0.0f);
}

void FdcLargeCompression(PJ_COLUMN_2002& c, const ISection& s, float N, float e, float e1, float eta, float ei,
                         float* pAs, float* pAs1) {
  const int ed10 = s.ed2010;
  const float h0 = s.h0, as = s.as, bfc = s.bfc, hfc = s.hfc, b = s.b;
  const float a1 = s.a1, a1fc = s.a1fc, xib = s.xib, L = h0 - as, fc = s.fc, fy = s.fy, fyc = s.fy2;
  const int seis = s.seis;
  const float shownN = seis ? N / 1000 : N / s.gYa / 1000;
  float As = 0, As1 = 0;
  if (ed10) {
    IBF("e`i=%.1f*mm > 0.3*h`0=%.1f**%.0f=%.1f*mm", ei, 0.3, h0, 0.3f * h0);
    IBT("　  按照大偏心受压构件计算, 取相对受压区高度ξ为ξ`b~=%.4f, 根据《混凝土规范》6.2.18: ", xib);
  } else {
    IBF("greek(h)*e`i=%.4f**%.1f=%.1f*mm > 0.3*h`0=%.1f**%.0f=%.1f*mm", eta, ei, eta * ei, 0.3, h0, 0.3f * h0);
    IBT("　  按照大偏心受压构件计算, 取相对受压区高度ξ为ξ`b~=%.4f, 根据《混凝土规范》7.3.5: ", xib);
  }
  const float xb = xib * h0;
  const float Ff = a1fc * (bfc - b) * hfc, Mf = Ff * (h0 - hfc / 2);
  float xi = 0, x = 0;
  auto xiFromAlpha = [&](float als, const char* failure) {
    float D = 1 - 2 * als;
    if (D < 0) {
      tell_error(0, failure);
      D = 0;
    }
    float r = 1 - std::sqrt(D);
    if (r < 0) r = 0;
    IBF("greek(x)=1-sqr(1-2*greek(a)`s)=%.0f-sqr(%.0f-%.0f**%.4f)=%.4f", 1.0, 1.0, 2.0, als, r);
    return r;
  };
  auto as1Lines = [&](float v) {
    IBT("　  对受压钢筋合力点取矩可计算出A`s1~: ");
    IBF(seis ? "A`str(s1)=(N*greek(g)`RE*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
             : "A`str(s1)=(N*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
        shownN, e1, fy, h0, as, v);
  };
  if (xb <= hfc) {
    IBT("　  x=ξ`b~×h`0~=%.4f×%.0f=%.1fmm ≤ h`f~'=%.0fmm, 受压区位于受压侧翼缘中, 按照宽度为b`f~'的矩形截面计算", xib, h0,
        xb, hfc);
    As1 = (N * e - a1fc * bfc * h0 * h0 * xib * (1 - 0.5f * xib)) / (L * fyc);
    IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*mark(b,f,')*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
             : "mark(A,s,')=(N*e-greek(a)`1*f`c*mark(b,f,')*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
    IBF("=(%.2f**10^3**%.0f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(%.0f-%.4f/%.0f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", shownN, e,
        a1, fc, bfc, h0, xib, 1.0, xib, 2.0, fyc, h0, as, As1);
    As1 = CompressionFloor(c, s, As1);
    const float als = (N * e - As1 * fyc * L) / (a1fc * bfc * h0 * h0);
    IBT("　  计算截面抵抗矩系数α`s~: ");
    IBF("greek(a)`s=(N*e-mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/(greek(a)`1*f`c*mark(b,f,')*mark(h,0,2))=(%.2f**10^3**%.0f-%.1f**%.0f**(%.0f-%.0f))/(%.2f**%.1f**%.0f**%.0f^2)=%.4f",
        shownN, e, fyc, As1, h0, as, a1, fc, bfc, h0, als);
    IBT("　  重新计算相对受压区高度ξ: ");
    xi = xiFromAlpha(als, "I形非对称配筋大偏心受压异常(方程无解) 1!");
    x = xi * h0;
    As = (a1fc * bfc * x + As1 * fyc - N) / fy;
    auto asLine = [&] {
      IBF(seis ? "A`s=(greek(a)`1*f`c*mark(b,f,')*x-N*greek(g)`RE)/f`y+mark(f,y,')/f`y*mark(A,s,')"
               : "A`s=(greek(a)`1*f`c*mark(b,f,')*x-N)/f`y+mark(f,y,')/f`y*mark(A,s,')");
      IBF("=(%.2f**%.1f**%.0f**%.1f-%.2f**10^3)/%.1f+%.1f/%.1f**%.0f=%.0f*mm^2", a1, fc, bfc, x, N / 1000, fy, fyc, fy,
          As1, As);
    };
    if (x <= 2 * as) {
      IBF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm ≤ 2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
      asLine();
      const float a2 = N * e1 / (fy * L);
      as1Lines(a2);
      IBT("　  A`s~=max{A`s~, A`s1~}=max{%.0f, %.0f}=%.0fmm^2~", As, a2, std::max(As, a2));
      As = std::max(As, a2);
    } else {
      IBF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm > 2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
      asLine();
    }
  } else {
    IBT("　  x=ξ`b~×h`0~=%.4f×%.0f=%.1fmm > h`f~'=%.0fmm, 临界受压区超出受压侧翼缘, 此时的受压钢筋: ", xib, h0, xb, hfc);
    As1 = (N * e - Mf - a1fc * b * h0 * h0 * xib * (1 - 0.5f * xib)) / (L * fyc);
    IBF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*brace([,],(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+b*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2)))/(mark(f,y,')*(h`0-mark(a,s,')))"
             : "mark(A,s,')=(N*e-greek(a)`1*f`c*brace([,],(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+b*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2)))/(mark(f,y,')*(h`0-mark(a,s,')))");
    IBF("=(%.2f**10^3**%.0f-%.2f**%.1f**brace([,],(%.0f-%.0f)**%.0f**(%.0f-%.0f/%.0f)+%.0f**%.0f^2**%.4f**(%.0f-%.4f/%.0f)))/(%.1f**(%.0f-%.0f))",
        shownN, e, a1, fc, bfc, b, hfc, h0, hfc, 2.0, b, h0, xib, 1.0, xib, 2.0, fyc, h0, as);
    IBF("=%.0f*mm^2", As1);
    As1 = CompressionFloor(c, s, As1);
    float als = (N * e - As1 * fyc * L) / (a1fc * bfc * h0 * h0);
    IBT("　  计算截面抵抗矩系数α`s~: ");
    IBF("greek(a)`s=(N*e-mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/(greek(a)`1*f`c*mark(b,f,')*mark(h,0,2))=(%.2f**10^3**%.0f-%.1f**%.0f**(%.0f-%.0f))/(%.2f**%.1f**%.0f**%.0f^2)=%.4f",
        shownN, e, fyc, As1, h0, as, a1, fc, bfc, h0, als);
    IBT("　  则相对受压区高度ξ: ");
    xi = xiFromAlpha(als, "I形非对称配筋大偏心受压异常(方程无解) 3!");
    x = xi * h0;
    if (x > hfc) {
      // A zone deeper than the flange works on the web width below the
      // flange: its depth follows from the web's moment equation (the
      // flange width would make it too shallow and the far bars too few).
      als = (N * e - Mf - As1 * fyc * L) / (a1fc * b * h0 * h0);
      IBT("　  x=ξh`0~=%.1fmm > h`f~'=%.0fmm, 按受压区进入腹板重新计算α`s~: ", x, hfc);
      IBF("greek(a)`s=(N*e-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)-mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/(greek(a)`1*f`c*b*mark(h,0,2))=%.4f",
          als);
      xi = xiFromAlpha(als, "I形非对称配筋大偏心受压异常(方程无解) 3!");
      x = xi * h0;
    }
    if (x <= hfc) {
      As = (As1 * fyc + a1fc * bfc * x - N) / fy;
      IBT("　  此时x=ξh`0~=%.4f*%.0f=%.1fmm ≤ h`f~'=%.0fmm", xi, h0, x, hfc);
      IBF(seis ? "A`s=(greek(a)`1*f`c*mark(b,f,')*x-N*greek(g)`RE)/f`y+mark(f,y,')/f`y*mark(A,s,')"
               : "A`s=(greek(a)`1*f`c*mark(b,f,')*x-N)/f`y+mark(f,y,')/f`y*mark(A,s,')");
      IBF("=(%.2f**%.1f**%.0f**%.1f-%.2f**10^3)/%.1f+%.1f/%.1f**%.0f=%.0f*mm^2", a1, fc, bfc, x, N / 1000, fy, fyc,
          fy, As1, As);
    } else {
      As = (As1 * fyc + a1fc * b * x + Ff - N) / fy;
      IBT("　  此时x=ξh`0~=%.4f*%.0f=%.1fmm > h`f~'=%.0fmm", xi, h0, x, hfc);
      IBF(seis ? "A`s=(greek(a)`1*f`c*b*x+greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')-N*greek(g)`RE)/f`y+mark(f,y,')/f`y*mark(A,s,')"
               : "A`s=(greek(a)`1*f`c*b*x+greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')-N)/f`y+mark(f,y,')/f`y*mark(A,s,')");
      IBF("=(%.2f**%.1f**%.0f**%.1f+%.2f**%.1f**(%.0f-%.0f)**%.0f-%.2f**10^3)/%.1f+%.1f/%.1f**%.0f=%.0f*mm^2", a1, fc,
          b, x, a1, fc, bfc, b, hfc, N / 1000, fy, fyc, fy, As1, As);
    }
    const float a2 = N * e1 / (fy * L);
    as1Lines(a2);
    IBT("　  A`s~=max{A`s~, A`s1~}=max{%.0f, %.0f}=%.0fmm^2~", As, a2, std::max(As, a2));
    As = std::max(As, a2);
  }
  c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "大偏心受压");
  c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x, xi, xib);
  *pAs = As;
  *pAs1 = As1;
}

}  // namespace col2002i

void PJ_COLUMN_I_FDC_2002::PianLaYa() {
  const colifdc::FdcDriverEdition<PJ_COLUMN_I_FDC_2002> ed{
      [] { return 2; }, [](float n) -> int { return n > 0; }, [](float n) -> int { return n >= 0; },
      &PJ_COLUMN_I_FDC_2002::m_fRouMinLaN, &PJ_COLUMN_I_FDC_2002::m_fRouMinAll3, 0};
  colifdc::FdcDriver(*this, ed, [this](int k, const char* fmt, auto... v) { SetMsg(k, fmt, v...); });
}
