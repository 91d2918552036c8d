// The I section with equal bars on its two flanges under an axial force and
// a moment over h, by the 2002 code and (s.ed2010) the 2010 code: eccentric
// tension, large eccentric compression with the zone in either flange or the
// web, small eccentric compression by two closed-form trials and a search of
// the zone depth in the far flange.
#include <algorithm>
#include <cmath>

#include "calcore/Column2002I.h"
#include "col2002_i_book.h"
#include "drawkit3d/messages.h"

using namespace col2002i;

void PJ_COLUMN_I_2002::Dan_PianLaYa(float b_, float h_, float l0_, float M_, float N_, float* As) {
  ClearFailure();
  SymmetricDesign(*this, ISection(*this, b_, h_), l0_, M_, N_, As, [this](const char* why) { Fail(why); });
}

namespace col2002i {

void SymmetricDesign(PJ_COLUMN_2002& c, const ISection& s, float l0_, float M_, float N_, float* As,
                     const std::function<void(const char*)>& fail) {
  const int ed10 = s.ed2010;
  const float fc = s.fc, fyc = s.fy2;
  const float b = s.b, h = s.h, h0 = s.h0, as = s.as, bfc = s.bfc, hfc = s.hfc, bf = s.bf, hf = s.hf, A = s.A;
  const float a1 = s.a1, a1fc = s.a1fc, b1 = s.b1, xib = s.xib, L = h0 - as;
  const int seis = s.seis;
  int k = 1;
  const float M = std::fabs(M_);
  // A zero force is designed as a small tension (and told so).
  const float shift = ed10 ? 0.0001f : 1.0f;
  const float Nd = N_ >= 0 ? N_ + shift : N_ - shift;
  const float e0 = M / std::fabs(Nd);
  const int zeroN = ed10 ? std::fabs(Nd) <= 0.0001f : std::fabs(Nd) < 1.1f;

  if (ed10 ? IsShouLa(Nd) : Nd >= 0) {
    const float N = Nd, half = h / 2 - as;
    float fy = s.fy;
    if (half >= e0) {
      IBT("　  (%d)计算配筋", k++);
      IBF("h`0=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
      IBF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm<=h/2-a`s=%.0f/%.0f-%.0f=%.1f*mm", M * 1e-6f / s.gLa, N * 1e-3f / s.gLa,
          e0 / 1000, e0, h, 2.0, as, half);
      if (zeroN) IBT("　  （已对N进行非零处理!）");
      IBT("　  按照小偏心受拉构件计算。");
      c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "小偏拉");
      c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, half);
      // The 2010 code has no 300 N/mm2 cap in tension.
      if (!ed10 && fy > 300) {
        IBT("　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表4.2.3-1取f`y~=300N/mm^2~", fy);
        c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap,
                       "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>300N/mm^2~，按fy=300N/mm^2~计算。", e0, half, fy);
        fy = 300;
      }
    } else {
      XibLines(s, k++);
      IBT("　  (%d)计算配筋", k++);
      IBF("h`0=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
      IBF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm > h/2-a`s=%.1f*mm", M * 1e-6f / s.gLa, N * 1e-3f / s.gLa, e0 / 1000, e0,
          half);
      if (zeroN) IBT("　  （已对N进行非零处理!）");
      IBT("　  故按照大偏心受拉构件计算");
      c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "大偏拉");
      c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, half);
    }
    const float e1 = half + e0;
    const float A_s = N * e1 / (fy * L);
    IBF("e'=h/2-mark(a,s,')+e`0=%.0f/%.0f-%.0f+%.1f=%.1f*mm", h, 2.0, as, e0, e1);
    IBF(seis ? "A`s=(N*greek(g)`RE*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
             : "A`s=(N*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
        seis ? N / 1000 : N / s.gLa / 1000, e1, fy, h0, as, A_s);
    *As = std::max(A_s, 0.0f);
    return;
  }

  // Eccentric compression; the compression bars work at fy' (2010).
  const float N = std::fabs(Nd), fy = fyc;
  const float shownN = seis ? N / 1000 : N / s.gYa / 1000;
  XibLines(s, k++);
  if (ed10) {
    IBT("　  (%d)计算轴向压力作用点至钢筋合力点距离 e:", k++);
  } else {
    IBT("　  (%d)计算偏心距增大系数", k++);
    IBT("　  计算截面回转半径i: ");
    IBF("i=sqr(I`x/A)=sqr(%.3f**10^10/%.0f)=%.1f*mm", s.I / 1e10f, A, std::sqrt(s.I / A));
  }
  IBF("h`0=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
  IBF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M * 1e-6f / s.gYa, N * 1e-3f / s.gYa, e0 / 1000, e0);
  if (zeroN) IBT("　  （已对N进行非零处理!）");
  const float ea = h / 30 > 20 ? h / 30 : 20.0f;
  IBF("e`a=str(max{20, h/30})=%.0f*mm", ea);
  const float ei = e0 + ea;
  IBF("e`i=e`0+e`a=%.1f+%.1f=%.1f*mm", e0, ea, ei);
  // The 2010 moments already hold the second-order effect.
  float eta = 1;
  if (!ed10) {
    eta = Eta(s, l0_, ei, std::sqrt(s.I / A), c.N_in);
    if (c.m_bZhuang) eta = 1;
  }
  const float e = eta * ei + h / 2 - as;
  if (ed10)
    IBF("e=e`i+h/2-a`s=%.1f+%.0f/%.0f-%.0f=%.1f*mm", ei, h, 2.0, as, e);
  else
    IBF("e=greek(h)*e`i+h/2-a`s=%.4f**%.1f+%.0f/%.0f-%.0f=%.1f*mm", eta, ei, h, 2.0, as, e);
  IBT("　  (%d)计算配筋", k++);
  IBT("　  首先假设受压区高度在受压侧翼缘: ");

  float x = N / (a1fc * bfc);
  IBF(seis ? "x=N*greek(g)`RE/(greek(a)`1*f`c*mark(b,f,'))=%.2f**10^3/(%.2f**%.1f**%.0f)=%.1f*mm"
           : "x=N/(greek(a)`1*f`c*mark(b,f,'))=%.2f**10^3/(%.2f**%.1f**%.0f)=%.1f*mm",
      shownN, a1, fc, bfc, x);
  if (x <= hfc) {
    IBT("　  2a`s~=%.0f×%.0f=%.0fmm < x=%.1fmm ≤ h`f~'=%.0fmm, 故假设正确, 受压区位于受压侧翼缘内", 2.0, as, 2 * as, x,
        hfc);
    x -= 0.001f;
  } else {
    IBT("　  x=%.1fmm > h`f~'=%.0fmm, 故假设错误, 再次假设受压区高度在腹板: ", x, hfc);
    x = (N - a1fc * (bfc - b) * hfc) / (a1fc * b);
    auto webLine = [&] {
      IBF(seis ? "x=(N*greek(g)`RE-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,'))/(greek(a)`1*f`c*b)=(%.2f**10^3-%.2f**%.1f**(%.0f-%.0f)**%.0f)/(%.2f**%.1f**%.0f)=%.1f*mm"
               : "x=(N-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,'))/(greek(a)`1*f`c*b)=(%.2f**10^3-%.2f**%.1f**(%.0f-%.0f)**%.0f)/(%.2f**%.1f**%.0f)=%.1f*mm",
          shownN, a1, fc, bfc, b, hfc, a1, fc, b, x);
    };
    webLine();
    if (x <= h - hf) {
      IBT("　  h`f~'=%.0fmm < x=%.1fmm ≤ h-h`f~=%.0fmm, 故假设正确, 受压区进入腹板", hfc, x, h - hf);
      webLine();
    } else {
      IBT("　  x=%.1fmm > h-h`f~=%.0fmm, 故假设错误, 最后假设受压区高度在受拉侧翼缘: ", x, h - hf);
      x = h - hf + (N - a1fc * (bfc - b) * hfc - a1fc * b * (h - hf)) / (a1fc * bf);
      IBF(seis ? "x=(N*greek(g)`RE-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')-greek(a)`1*f`c*b*(h-h`f))/(greek(a)`1*f`c*b`f)+brace(,,h-h`f)"
               : "x=(N-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')-greek(a)`1*f`c*b*(h-h`f))/(greek(a)`1*f`c*b`f)+brace(,,h-h`f)");
      IBF("=(%.2f**10^3-%.2f**%.1f**(%.0f-%.0f)**%.0f-%.2f**%.1f**%.0f**(%.0f-%.0f))/(%.2f**%.1f**%.0f)+brace(,,%.0f-%.0f)=%.1f*mm",
          N / 1000, a1, fc, bfc, b, hfc, a1, fc, b, h, hf, a1, fc, bf, h, hf, x);
    }
  }
  float xi = x / h0;
  float A_s = 0;

  if (xi <= xib) {
    IBT(ed10 ? "　  ξ=x/h`0~=%.1f/%.0f=%.4f < ξ`b~=%.4f, 故按照大偏心受压计算, 根据《混凝土规范》6.2.18: "
             : "　  ξ=x/h`0~=%.1f/%.0f=%.4f < ξ`b~=%.4f, 故按照大偏心受压计算, 根据《混凝土规范》7.3.5: ",
        x, h0, xi, xib);
    if (x <= 2 * as) {
      const float fy = s.fy;
      const float e1 = eta * ei - h / 2 + as, e2 = h / 2 - as - (e0 - ea);
      const float ep = std::max(e1, e2);
      A_s = N * ep / (L * fy);
      IBT(ed10 ? "　  e'=max{(e`0~+e`a~)-h/2+a`s~', h/2-a`s~'-(e`0~-e`a~)}=max{%.1f, %.1f}=%.1fmm"
               : "　  e'=max{η(e`0~+e`a~)-h/2+a`s~', h/2-a`s~'-(e`0~-e`a~)}=max{%.1f, %.1f}=%.1fmm",
          e1, e2, ep);
      IBF(seis ? "A`s=mark(A,s,')=(N*greek(g)`RE*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
               : "A`s=mark(A,s,')=(N*e')/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
          shownN, ep, fy, h0, as, A_s);
    } else if (x <= hfc) {
      A_s = (N * e - a1fc * bfc * x * (h0 - x / 2)) / (L * fy);
      IBF(seis ? "A`s=mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*mark(b,f,')*x*(h`0-x/2))/(mark(f,y,')*(h`0-mark(a,s,')))=(%.2f**10^3**%.1f-%.2f**%.1f**%.0f**%.1f**(%.0f-%.1f/%.0f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
               : "A`s=mark(A,s,')=(N*e-greek(a)`1*f`c*mark(b,f,')*x*(h`0-x/2))/(mark(f,y,')*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f-%.2f**%.1f**%.0f**%.1f**(%.0f-%.0f/%.0f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
          shownN, e, a1, fc, bfc, x, h0, x, 2.0, fy, h0, as, A_s);
    } else if (x <= h - hf) {
      A_s = (N * e - a1fc * (b * x * (h0 - x / 2) + (bfc - b) * hfc * (h0 - hfc / 2))) / (L * fy);
      IBF(seis ? "A`s=mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*brace([,],b*x*(h`0-x/2)+(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)))/(mark(f,y,')*(h`0-mark(a,s,')))"
               : "A`s=mark(A,s,')=(N*e-greek(a)`1*f`c*brace([,],b*x*(h`0-x/2)+(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)))/(mark(f,y,')*(h`0-mark(a,s,')))");
      IBF("=(%.2f**10^3**%.1f-%.2f**%.1f**brace([,],%.0f**%.1f**(%.0f-%.1f/%.0f)+(%.0f-%.0f)**%.0f**(%.0f-%.0f/%.0f)))/(%.0f**(%.0f-%.0f))",
          shownN, e, a1, fc, b, x, h0, x, 2.0, bfc, b, hfc, h0, hfc, 2.0, fy, h0, as);
      IBF("=%.0f*mm^2", A_s);
    } else {
      const float H = h - hf, t = x - H;
      A_s = (N * e - a1fc * ((bfc - b) * hfc * (h0 - hfc / 2) + b * H * (h0 - H / 2) + bf * t * (hf - as - t / 2))) /
            (L * fy);
      IBF(seis ? "A`s=mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*brace([,],mark(h,f,')*(mark(b,f,')-b)*(h`0-mark(h,f,')/2)+b*(h-h`f)*(h`0-(h-h`f)/2)+b`f*(x-brace(,,h-h`f))*(h`f-a`s-(x-brace(,,h-h`f))/2)))/(mark(f,y,')*(h`0-mark(a,s,')))"
               : "A`s=mark(A,s,')=(N*e-greek(a)`1*f`c*brace([,],mark(h,f,')*(mark(b,f,')-b)*(h`0-mark(h,f,')/2)+b*(h-h`f)*(h`0-(h-h`f)/2)+b`f*(x-brace(,,h-h`f))*(h`f-a`s-(x-brace(,,h-h`f))/2)))/(mark(f,y,')*(h`0-mark(a,s,')))");
      IBF("=(%.2f**10^3**%.1f-%.2f**%.1f**brace([,],%.0f**(%.0f-%.0f)**(%.0f-%.0f/%.0f)+%.0f**(%.0f-%.0f)**(%.0f-(%.0f-%.0f)/%.0f)))/(%.0f**(%.0f-%.0f))",
          shownN, e, a1, fc, hfc, bfc, b, h0, hfc, 2.0, b, h, hf, h0, h, hf, 2.0, fy, h0, as);
      IBF("+(%.2f**%.1f**%.0f**(%.0f-brace(,,%.0f-%.0f))**(%.0f-%.0f-(%.0f-brace(,,%.0f-%.0f))/%.0f)/(%.0f**(%.0f-%.0f))", a1,
          fc, bf, x, h, hf, hf, as, x, h, hf, 2.0, fy, h0, as);
      IBF("=%.0f*mm^2", A_s);
    }
    c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "大偏心受压");
    c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x, x / h0, xib);
    *As = std::max(A_s, 0.0f);
    return;
  }

  // Small eccentric compression.
  IBT(ed10 ? "　  ξ=x/h`0~=%.1f/%.0f=%.4f > ξ`b~=%.4f, 故按照小偏心受压计算, 根据《混凝土规范》6.2.18: "
           : "　  ξ=x/h`0~=%.1f/%.0f=%.4f > ξ`b~=%.4f, 故按照小偏心受压计算, 根据《混凝土规范》7.3.5: ",
      x, h0, xi, xib);
  const float xb = xib * h0;
  if (xb <= 2 * as) {
    tell_error(301, "截面异常!");
    fail("截面异常!");
    return;
  }
  int done = 0;
  if (2 * as < xb && xb <= hfc) {
    xi = xib + (N - xib * a1fc * bfc * h0) /
                   ((N * e - 0.43f * a1fc * bfc * h0 * h0) / ((b1 - xib) * L) + a1fc * bfc * h0);
    const float xx = xi * h0;
    if (2 * as < xx && xx <= hfc) {
      A_s = (N * e - a1fc * bfc * h0 * h0 * xi * (1 - 0.5f * xi)) / (L * fy);
      IBT(ed10 ? "　  计算相对受压区高度ξ, 根据《混凝土规范》式6.2.17-8: " : "　  计算相对受压区高度ξ, 根据《混凝土规范》式7.3.4-8: ");
      IBF(seis ? "greek(x)=(N*greek(g)`RE-greek(x)`b*greek(a)`1*f`c*mark(b,f,')*h`0)/((N*e-0.43*greek(a)`1*f`c*mark(b,f,')*mark(h,0,2))/((greek(b)`1-greek(x)`b)*(h`0-mark(a,s,')))+greek(a)`1*f`c*mark(b,f,')*h`0)+greek(x)`b"
               : "greek(x)=(N-greek(x)`b*greek(a)`1*f`c*b*h`0)/((N*e-0.43*greek(a)`1*f`c*b*mark(h, 0,2))/((greek(b)`1-greek(x)`b)*(h`0-mark(a,s,')))+greek(a)`1*f`c*b*h`0)+greek(x)`b");
      IBF("=(%.2f**10^3-%.4f**%.2f**%.1f**%.0f**%.0f)/((%.0f**%.1f-%.2f**%.2f**%.1f**%.0f**%.0f^2)/((%.2f-%.4f)**(%.0f-%.0f))+%.2f**%.1f**%.0f**%.0f)+%.4f=%.4f",
          N / 1000, xib, a1, fc, bfc, h0, N, e, 0.43, a1, fc, bfc, h0, b1, xib, h0, as, a1, fc, bfc, h0, xib, xi);
      IBF(seis ? "A`s=mark(A, s, ')=(N*greek(g)`RE*e-greek(a)`1*f`c*mark(b,f,')*mark(h, 0, 2)*greek(x)*(1-0.5*greek(x)))/(mark(f, y, ')*(h`0-mark(a, s, ')))"
               : "A`s=mark(A, s, ')=(N*e-greek(a)`1*f`c*b*mark(h, 0, 2)*greek(x)*(1-0.5*greek(x)))/(mark(f, y, ')*(h`0-mark(a, s, ')))");
      IBF("=(%.2f**10^3**%.0f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(%.0f-%.1f**%.4f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000,
          e, a1, fc, bfc, h0, xi, 1.0, 0.5, xi, fy, h0, as, A_s);
      done = 1;
    }
  }
  if (!done) {
    xi = xib + (N - a1fc * (b * h0 * xib + (bfc - b) * hfc)) /
                   ((N * e - a1fc * (0.43f * b * h0 * h0 + (bfc - b) * hfc * (h0 - hfc / 2))) / ((b1 - xib) * L) +
                    a1fc * b * h0);
    const float xx = xi * h0;
    if (hfc < xx && xx <= h - hf) {
      A_s = (N * e - a1fc * (b * h0 * h0 * xi * (1 - 0.5f * xi) + (bfc - b) * hfc * (h0 - hfc / 2))) / (L * fy);
      IBT(ed10 ? "　  计算相对受压区高度ξ, 根据《混凝土规范》式6.2.17-8:" : "　  计算相对受压区高度ξ, 根据《混凝土规范》式7.3.4-8:");
      IBF("greek(x)=greek(x)`b+(N*greek(g)`RE-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')-greek(x)`b*greek(a)`1*f`c*b*h`0)/((N*greek(g)`RE*e-greek(a)`1*f`c*(mark(b,f,')-b)*h`f*(h`0-mark(h,f,')/2)-0.43*greek(a)`1*f`c*b*mark(h,0,2))/((greek(b)`1-greek(x)`b)*(h`0-mark(a,s,')))+greek(a)`1*f`c*b*h`0)");
      IBF("=%.4f+(%.2f**10^3-%.2f**%.1f**(%.0f-%.0f)**%.0f-%.4f**%.2f**%.1f**%.0f**%.0f)/((%.2f**10^3**%.0f-%.2f**%.1f**(%.0f-%.0f)**%.0f**(%.0f-%.0f/%.0f)-%.2f**%.2f**%.1f**%.0f**%.0f^2)/((%.1f-%.4f)**(%.0f-%.0f))+%.2f**%.1f**%.0f**%.0f)",
          xib, N / 1000, a1, fc, bfc, b, hfc, xib, a1, fc, b, h0, N / 1000, e, a1, fc, bfc, b, hfc, h0, hfc, 2.0, 0.43,
          a1, fc, b, h0, b1, xib, h0, as, a1, fc, b, h0);
      IBF("=%.4f", xi);
      IBF("A`s=mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2)-greek(a)`1*f`c*(mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
      IBF("=(%.2f**10^3**%.0f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(%.0f-%.4f/%.0f)-%.2f**%.1f**(%.0f-%.0f)**%.0f**(%.0f-%.0f/%.0f))/(%.1f**(%.0f-%.0f))",
          N / 1000, e, a1, fc, b, h0, xi, 1.0, xi, 2.0, a1, fc, bfc, b, hfc, h0, hfc, 2.0, fy, h0, as);
      IBF("=%.0f*mm^2", A_s);
      done = 1;
    }
  }
  if (!done) {
    // Search of the zone depth inside the far flange, 0.1 mm at a time.
    float xLast = xi * h0, xiStop = xi, Ax = 0;
    const int i0 = static_cast<int>(10 * (h - hf) + 1), i1 = static_cast<int>(10 * h);
    for (int j = i0; j < i1; ++j) {
      const float xx = j / 10.0f;
      const float xk = xx / h0, t = xk * h0 + hf - h;
      Ax = (N * e - a1fc * (b * h0 * h0 * xk * (1 - 0.5f * xk) + (bfc - b) * hfc * (h0 - hfc / 2) +
                            (bf - b) * t * (hf - as - t / 2))) /
           (L * fy);
      // Far bars: the code's linear stress, at most fy' in compression.
      const float sig = xx < h - 2 * as ? s.fy * (xk - b1) / (xib - b1) : -fyc;
      const float Nu = a1fc * (b * h0 * xk + (bfc - b) * hfc + (bf - b) * t) + fy * Ax - sig * Ax;
      xiStop = xk;
      if (Nu > N) break;
      xLast = xx;
    }
    if (h - hf < xLast && xLast <= h) {
      const float Ar = (N * (h / 2 - as - (e0 - ea)) -
                        fc * ((bfc - b) * hfc * (hfc / 2 - as) + b * h * (h / 2 - as) + (bf - b) * hf * (h - as - hf / 2))) /
                       (L * s.fy);
      A_s = std::max(Ax, Ar);
      done = 1;
    }
    // The result line shows the last depth that did not carry the load; the report sentence the
    // depth where the search stopped.
    xi = xiStop;
    IBF("greek(s)`s=(greek(x)-greek(b)`1)/(greek(x)`b-greek(b)`1)*f`y");
    if (done && seis) {
      IBF("N=(greek(a)`1*f`c*b*h`0*greek(x)+greek(a)`1*f`c*brace([,],(mark(b,f,')-b)*mark(h,f,')+(b`f-b)*(greek(x)*h`0+h`1-h))+mark(f,y,')*mark(A,s,')-greek(s)`s*A`s)/greek(g)`RE");
      IBF("N*e=(greek(a)`1*f`c*brace([,],b*mark(h,0,2)*greek(x)*(1-greek(x)/2)+((mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+(b`f-b)*(greek(x)*h`0+h`1-h)*(h`1-a`s-(greek(x)*h`0+h`1-h)/2)))+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/greek(g)`RE");
    } else {
      IBF("N=greek(a)`1*f`c*b*h`0*greek(x)+greek(a)`1*f`c*brace([,],(mark(b,f,')-b)*mark(h,f,')+(b`f-b)*(greek(x)*h`0+h`1-h))+mark(f,y,')*mark(A,s,')-greek(s)`s*A`s");
      IBF("N*e=greek(a)`1*f`c*brace([,],b*mark(h,0,2)*greek(x)*(1-greek(x)/2)+((mark(b,f,')-b)*mark(h,f,')*(h`0-mark(h,f,')/2)+(b`f-b)*(greek(x)*h`0+h`1-h)*(h`1-a`s-(greek(x)*h`0+h`1-h)/2)))+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
    }
    if (done) {
      IBT("　  上述方程经过迭代计算可得: ξ=%.4f, A`s~=A`s~'=%.0fmm^2~", xLast / h0, A_s);
    } else {
      tell_error(0, "工字形对称配筋小偏心受压异常(方程无解) !");
      IBT("　  \x01" "06工字形对称配筋小偏心受压异常（方程无解）!");
      fail("工字形对称配筋小偏心受压异常(方程无解) !");
    }
  }
  c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "小偏心受压");
  c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", xi * h0, xi, xib);
  if (done) *As = std::max(A_s, 0.0f);
}

}  // namespace col2002i
