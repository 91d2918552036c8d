// One direction of the rectangle with unequal bars, shared by the 2002 and
// 2010 objects: far-face and near-face areas for large and small eccentricity
// in compression and in tension. The editions differ in how they move a zero
// force, in their stress block and compressive bar strength, in amplifying
// the eccentricity (2002 only), in capping fy for small eccentric tension
// (2002 only) and in the clauses the book cites; AsymEdition carries these,
// and the rest is written once. Internal.
#pragma once

#include <cmath>

#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"

#define ASYM_BT(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)
#define ASYM_BF(...) G_vsNewJss.AddVar("LAYA", "InsertFormula", __VA_ARGS__)

template <class Col>
struct AsymEdition {
  float alpha1, beta1, epsCu;  // stress block
  float fyc;                   // bar strength in compression
  const char* xibClause;       // of the relative balanced depth
  const char* eStep;           // the step that leads to e, with its number as %d
  const char* smallClauses;    // of the small eccentric compression equations
  const char* largeClause;     // of the large eccentric compression
  // Small eccentric tension takes fy at most 300 by this table; null: the
  // full fy.
  const char* tensionFyCapClause;
  // The amplification factor of e_i, writing its own book lines; null: none,
  // and the book shows e_i alone where it would show η·e_i.
  float (*amplify)(Col& c, float b, float h, float l0, float ei, float h0);
};

namespace asym {

inline const char* const kTypeCap = "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压";
inline const char* const kRtfCap = "拉压类型大小偏心";

template <class Col>
void XibLines(const Col& c, const AsymEdition<Col>& ed, int k) {
  ASYM_BT("　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式%s: ", k, ed.xibClause);
  ASYM_BF("greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))=%.2f/(%.0f+%.1f/(%.0f**%.4f))=%.4f", ed.beta1, 1.0, c.fy,
          c.Es, ed.epsCu, c.xib);
}

// A negative discriminant is reported and taken as 0.
inline float RootOrZero(float D, const char* failure) {
  if (D < 0) {
    tell_error(0, failure);
    D = 0;
  }
  return D;
}

}  // namespace asym

// N is the force as the edition has moved it away from 0; compressed and
// shiftNote are the edition's verdicts on it (compression rules; the book
// notes the move). Writes *pAs (far face), *pAs1 (near face), the book lines
// and the two LaYaType variables of c; c.fy is put back after any cap.
template <class Col>
void AsymPianLaYa(Col& c, const AsymEdition<Col>& ed, float b, float h, float l0, float M_, float N, int compressed,
                  int shiftNote, float* pAs, float* pAs1) {
  using asym::kRtfCap;
  using asym::kTypeCap;
  using asym::RootOrZero;
  const float as = c.as, fc = c.fc, xib = c.xib, a1 = ed.alpha1, b1 = ed.beta1;
  const float a1fc = a1 * fc;
  const float fyc = ed.fyc;
  const int seis = c.bSeismic;
  int k = 1;
  const float h0 = h - as;
  const float M = std::fabs(M_);
  const float e0 = M / std::fabs(N);
  float As = 0, As1 = 0;
  const float bh = b * h;

  if (compressed) {
    N = std::fabs(N);
    const float fy = c.fy;
    const float g = c.gamma_RE;
    asym::XibLines(c, ed, k++);
    ASYM_BT(ed.eStep, k++);
    ASYM_BF("h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
    ASYM_BF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M * 1e-6f / g, N * 1e-3f / g, e0 / 1000, e0);
    if (shiftNote) ASYM_BT("　  （已对N进行非零处理!）");
    const float ea = h / 30 > 20 ? h / 30 : 20.0f;
    ASYM_BF("e`a=str(max{20, h/30})=%.1f*mm", ea);
    const float ei = e0 + ea;
    ASYM_BF("e`i=e`0+e`a=%.1f+%.1f=%.1f*mm", e0, ea, ei);
    const int amp = ed.amplify != nullptr;
    const float eta = amp ? ed.amplify(c, b, h, l0, ei, h0) : 1.0f;
    const float etaEi = amp ? eta * ei : ei;
    const float e = etaEi + h / 2 - as;
    if (amp)
      ASYM_BF("e=greek(h)*e`i+h/2-a`s=%.4f**%.1f+%.0f/%.0f-%.0f=%.1f*mm", eta, ei, h, 2.0, as, e);
    else
      ASYM_BF("e=e`i+h/2-a`s=%.1f+%.0f/%.0f-%.0f=%.1f*mm", ei, h, 2.0, as, e);
    ASYM_BT("　  (%d)计算配筋", k++);

    int large = !(etaEi < 0.3f * h0);
    if (!large) {
      // Small eccentric compression.
      if (amp)
        ASYM_BF("greek(h)*e`i=%.4f**%.1f=%.1f*mm<=0.3*h`0=%.1f**%.0f=%.1f*mm", eta, ei, etaEi, 0.3, h0, 0.3f * h0);
      else
        ASYM_BF("e`i=%.1f*mm<=0.3*h`0=%.1f**%.0f=%.1f*mm", ei, 0.3, h0, 0.3f * h0);
      ASYM_BT("　  按照小偏心受压构件计算: ");
      const float ec = e0 - ea;
      As = ((h / 2 - as - ec) * N - fc * b * h * (h0 - h / 2)) / ((h0 - as) * fyc);
      ASYM_BF(seis ? "A`s=(N*greek(g)`RE*(h/2-mark(a,s,')-brace(,,e`0-e`a))-f`c*b*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
                   : "A`s=(N*(h/2-mark(a,s,')-brace(,,e`0-e`a))-f`c*b*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
      ASYM_BF("(=%.2f**10^3**(%.0f/%.0f-%.0f-brace(,,%.1f-%.1f))-%.1f**%.0f**%.0f**(%.0f-%.0f/%.0f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
              N / 1000, h, 2.0, as, e0, ea, fc, b, h, h0, h, 2.0, fyc, h0, as, As);
      const float rLa = c.rho_min_t;
      if (rLa * bh > As) {
        ASYM_BT("　  A`s~=%.0fmm^2~ < ρ`min~bh=%.4f×%.0f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", As, rLa, b, h, rLa * bh,
                rLa * bh);
        As = rLa * bh;
      }
      const float a = as / h0;
      const float A1 = As * fy / ((b1 - xib) * a1fc * b * h0);
      const float B1 = a * (1 + A1) - A1;
      float D = B1 * B1 + 2 * (1 - a) * (N / (a1fc * b * h0) + A1 * b1) - 2 * N * e / (a1fc * b * h0 * h0);
      D = RootOrZero(D, "矩形非对称配筋小偏心受压异常(方程无解) 1!");
      float xi = B1 + std::sqrt(D);
      if (xi < 0) xi = 0;
      ASYM_BT("　  由混凝土规范式%s: ", ed.smallClauses);
      if (!seis) {
        ASYM_BF("N=greek(a)`1*f`c*mark(b,f,')*x+mark(f,y,')*mark(A,s,')-greek(s)`s*A`s");
        ASYM_BF("N*e=greek(a)`1*f`c*mark(b,f,')*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
      } else {
        ASYM_BF("N*greek(g)`RE=greek(a)`1*f`c*mark(b,f,')*x+mark(f,y,')*mark(A,s,')-greek(s)`s*A`s");
        ASYM_BF("N*greek(g)`RE*e=greek(a)`1*f`c*mark(b,f,')*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
      }
      ASYM_BF("greek(s)`s=(greek(x)-greek(b)`1)/(greek(x)`b-greek(b)`1)*f`y");
      ASYM_BT("　  由上述三式可得: ξ=%.4f, x=%.1fmm", xi, xi * h0);
      const float upper = 2 * b1 - xib;
      if (xi < xib) {
        // The far bars would be stressed beyond yield in tension: the
        // section is in large eccentric compression after all.
        ASYM_BT("　  ξ=%.4f < ξ`b~=%.4f, 按照大偏心受压构件计算", xi, xib);
        large = 1;
      } else if (xi <= upper) {
        ASYM_BT("　  ξ=%.4f ≤ 2β`1~-ξ`b~=%.0f×%.2f-%.4f=%.4f", xi, 2.0, b1, xib, upper);
        As1 = (N * e - a1fc * b * h0 * h0 * xi * (1 - 0.5f * xi)) / ((h0 - as) * fyc);
        ASYM_BF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
                     : "mark(A,s,')=(N*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
        ASYM_BF("=(%.2f**10^3**%.1f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(1-%.4f/2))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000,
                e, a1, fc, b, h0, xi, xi, fyc, h0, as, As1);
      } else if (xi < h / h0) {
        ASYM_BT("　  2β`1~-ξ`b~=%.0f×%.2f-%.4f=%.4f < ξ=%.4f ≤ h/h`0~=%.4f, 需要重新计算受压区高度", 2.0, b1, xib, upper,
                xi, h / h0);
        // The far bars yield in compression, so they work at fy' as the
        // equations of the book say (at fy they would be credited with more
        // force than compressed bars can take, and A's would fall short).
        // Both equilibrium equations give ξ² - 2aξ + 2K = 0, so the
        // discriminant is a² - 2K.
        const float K = (N * e - (N - As * fyc) * (h0 - as)) / (a1fc * b * h0 * h0);
        float D3 = a * a - 2 * K;
        D3 = RootOrZero(D3, "矩形非对称配筋小偏心受压异常(方程无解) 3!");
        xi = a + std::sqrt(D3);
        if (xi < 0) xi = 0;
        As1 = (N - a1fc * b * xi * h0 - As * fyc) / fyc;
        ASYM_BF(seis ? "N*greek(g)`RE=greek(a)`1*f`c*b*greek(x)*h`0+mark(f,y,')*mark(A,s,')+mark(f,y,')*A`s"
                     : "N=greek(a)`1*f`c*b*greek(x)*h`0+mark(f,y,')*mark(A,s,')+mark(f,y,')*A`s");
        ASYM_BF(seis ? "N*greek(g)`RE*e=greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))"
                     : "N*e=greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
        ASYM_BT("　  由上述三式可得: ξ=%.4f, A`s~'=%.0fmm^2~", xi, As1);
      } else {
        ASYM_BT("　  ξ=%.4f > h/h`0~=%.0f/%.0f=%.4f", xi, h, h0, h / h0);
        As1 = (N * e - a1fc * b * h * (h0 - h / 2)) / ((h0 - as) * fyc);
        ASYM_BF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
                     : "mark(A,s,')=(N*e-greek(a)`1*f`c*b*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
        ASYM_BF("=(%.2f**10^3**%.1f-%.2f**%.1f**%.0f**%.0f**(%.0f-%.0f/2))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000, e,
                a1, fc, b, h, h0, h, fyc, h0, as, As1);
      }
      if (!large) {
        c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "小偏心受压");
        c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", xi * h0,
                         xi, xib);
      }
    }
    if (large) {
      // Large eccentric compression.
      As = 0;
      if (amp)
        ASYM_BF("greek(h)*e`i=%.4f**%.1f=%.1f*mm > 0.3*h`0=%.1f**%.0f=%.1f*mm", eta, ei, etaEi, 0.3, h0, 0.3f * h0);
      else
        ASYM_BF("e`i=%.1f*mm > 0.3*h`0=%.1f**%.0f=%.1f*mm", ei, 0.3, h0, 0.3f * h0);
      ASYM_BT("　  按照大偏心受压构件计算, 取相对受压区高度ξ为ξ`b~=%.4f, 根据《混凝土规范》%s: ", xib, ed.largeClause);
      As1 = (N * e - a1fc * b * h0 * h0 * xib * (1 - 0.5f * xib)) / ((h0 - as) * fyc);
      ASYM_BF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
                   : "mark(A,s,')=(N*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
      ASYM_BF("=(%.2f**10^3**%.1f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(1-%.4f/2))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000, e,
              a1, fc, b, h0, xib, xib, fyc, h0, as, As1);
      const float rYa = c.rho_min_side;
      if (rYa * bh > As1) {
        ASYM_BT("　  ρ`min~bh=%.4f×%.0f×%.0f=%.0fmm^2~ > A`s~'=%.0fmm^2~, 取A`s~'=%.0fmm^2~", rYa, b, h, rYa * bh, As1,
                rYa * bh);
        As1 = rYa * bh;
      }
      const float als = (N * e - fyc * As1 * (h0 - as)) / (a1fc * b * h0 * h0);
      ASYM_BT("　  计算截面抵抗矩系数α`s~: ");
      ASYM_BF(seis ? "greek(a)`s=(N*greek(g)`RE*e-mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/(greek(a)`1*f`c*b*mark(h,0,2))"
                   : "greek(a)`s=(N*e-mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/(greek(a)`1*f`c*b*mark(h,0,2))");
      ASYM_BF("=(%.2f**10^3**%.0f-%.1f**%.0f**(%.0f-%.0f))/(%.2f**%.1f**%.0f**%.0f^2)=%.4f", N / 1000, e, fyc, As1, h0,
              as, a1, fc, b, h0, als);
      const float D = RootOrZero(1 - 2 * als, "矩形非对称配筋大偏心受压异常(方程无解) 1!");
      float xi = 1 - std::sqrt(D);
      ASYM_BT("　  重新计算相对受压区高度ξ: ");
      ASYM_BF("greek(x)=1-sqr(1-2*greek(a)`s)=%.0f-sqr(%.0f-%.0f**%.4f)=%.4f", 1.0, 1.0, 2.0, als, xi);
      if (xi > h / h0) {
        ASYM_BT("　  ξ=%.4f > h/h`0~=%.2f/%.2f=%.4f, 取相对受压区高度ξ为ξ`b~=h/h`0~=%.4f", xi, h, h0, h / h0, h / h0);
        xi = h / h0;
      }
      if (xi < 2 * as / h0) {
        ASYM_BF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm<2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, xi * h0, 2.0, as, 2 * as);
        ASYM_BT("　  对受压钢筋A`s~'合力点取矩可计算出A`s~: ");
        xi = 0;
        As = N * (etaEi - h / 2 + as) / (fy * (h0 - as));
        if (amp) {
          ASYM_BF(seis ? "A`s=(N*greek(g)`RE*(greek(h)*e`i-h/2+mark(a,s,')))/(f`y*(h`0-mark(a,s,')))"
                       : "A`s=(N*(greek(h)*e`i-h/2+mark(a,s,')))/(f`y*(h`0-mark(a,s,')))");
          ASYM_BF("=(%.2f**10^3**(%.4f**%.1f-%.0f/%.0f+%.0f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000, eta, ei, h, 2.0,
                  as, fy, h0, as, As);
        } else {
          ASYM_BF(seis ? "A`s=(N*greek(g)`RE*(e`i-h/2+mark(a,s,')))/(f`y*(h`0-mark(a,s,')))"
                       : "A`s=(N*(e`i-h/2+mark(a,s,')))/(f`y*(h`0-mark(a,s,')))");
          ASYM_BF("=(%.2f**10^3**(%.1f-%.0f/%.0f+%.0f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000, ei, h, 2.0, as, fy, h0,
                  as, As);
        }
      } else {
        const float x = xi * h0;
        ASYM_BF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm > 2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
        As = (a1fc * b * x + fyc * As1 - N) / fy;
        ASYM_BF(seis ? "A`s=(greek(a)`1*f`c*b*x-N*greek(g)`RE)/f`y+mark(f,y,')/f`y*mark(A,s,')"
                     : "A`s=(greek(a)`1*f`c*b*x-N)/f`y+mark(f,y,')/f`y*mark(A,s,')");
        ASYM_BF("=(%.2f**%.1f**%.0f**%.1f-%.2f**10^3)/%.1f+%.1f/%.1f**%.0f=%.0f*mm^2", a1, fc, b, x, N / 1000, fy, fyc,
                fy, As1, As);
      }
      c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "大偏心受压");
      c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", xi * h0, xi,
                       xib);
    }
    *pAs = As;
    *pAs1 = As1;
    return;
  }

  // Tension.
  const float g = c.gamma_RE_t;
  const float half = h / 2 - as;
  if (e0 <= half) {
    ASYM_BT("　  (%d)计算配筋", k++);
    ASYM_BF("h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
    ASYM_BF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm<=h/2-a`s=%.0f/%.0f-%.0f=%.1f*mm", M * 1e-6f / g, N * 1e-3f / g,
            e0 / 1000, e0, h, 2.0, as, half);
    if (shiftNote) ASYM_BT("　  （已对N进行非零处理!）");
    ASYM_BT("　  按照小偏心受拉计算");
    const float e1 = h / 2 - as + e0;
    c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "小偏拉");
    c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, half);
    const float fyStored = c.fy;
    if (ed.tensionFyCapClause && c.fy > 300) {
      ASYM_BT("　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》%s取f`y~=300N/mm^2~", c.fy, ed.tensionFyCapClause);
      c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap,
                       "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>300N/mm^2~，按fy=300N/mm^2~计算。", e0, half, c.fy);
      c.fy = 300;
    }
    const float fy = c.fy;
    const float e = h / 2 - e0 - as;
    ASYM_BF("e=h/2-e`0-a`s=%.0f/%.0f-%.1f-%.0f=%.1f*mm", h, 2.0, e0, as, e);
    ASYM_BF("e'=h/2-mark(a,s,')+e`0=%.0f/%.0f-%.0f+%.1f=%.1f*mm", h, 2.0, as, e0, e1);
    As = N * e1 / (fy * (h0 - as));
    ASYM_BF(seis ? "A`s=(N*greek(g)`RE*e')/(f`y*(mark(h,0,')-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
                 : "A`s=(N*e')/(f`y*(mark(h,0,')-mark(a,s,')))=(%.0f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
            N / 1000, e1, fy, h0, as, As);
    As1 = N * e / (fy * (h0 - as));
    ASYM_BF(seis ? "mark(A,s,')=(N*greek(g)`RE*e)/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
                 : "mark(A,s,')=(N*e)/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
            N / 1000, e, fy, h0, as, As1);
    c.fy = fyStored;
  } else {
    const float fy = c.fy;
    const float e = e0 - h / 2 + as;
    const float e1 = e0 + h / 2 - as;
    asym::XibLines(c, ed, k++);
    ASYM_BT("　  (%d)计算配筋", k++);
    ASYM_BF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm>h/2-a`s=%.0f/%.0f-%.0f=%.1f*mm", M * 1e-6f / g, N * 1e-3f / g, e0 / 1000,
            e0, h, 2.0, as, half);
    if (shiftNote) ASYM_BT("　  （已对N进行非零处理!）");
    ASYM_BT("　  按照大偏心受拉计算, 取相对受压区高度ξ为ξ`b~=%.4f", xib);
    ASYM_BF("e=e`0-h/2+a`s=%.0f-%.0f/%.0f+%.0f=%.1f*mm", e0, h, 2.0, as, e);
    ASYM_BF("e'=e`0+h/2-mark(a,s,')=%.0f+%.0f/%.0f-%.0f=%.1f*mm", e0, h, 2.0, as, e1);
    As1 = (N * e - a1fc * b * h0 * h0 * xib * (1 - 0.5f * xib)) / ((h0 - as) * fyc);
    ASYM_BF("mark(A,s,')=(N*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
    ASYM_BF("=(%.2f**10^3**%.1f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(1-%.4f/2))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000, e,
            a1, fc, b, h0, xib, xib, fyc, h0, as, As1);
    const float rLa = c.rho_min_t;
    if (rLa * bh > As1) {
      ASYM_BT("　  ρ`min~bh=%.4f×%.0f×%.0f=%.0fmm^2~ > A`s~'=%.0fmm^2~, 取A`s~'=%.0fmm^2~", rLa, b, h, rLa * bh, As1,
              rLa * bh);
      As1 = rLa * bh;
    }
    const float als = (N * e - fy * As1 * (h0 - as)) / (a1fc * b * h0 * h0);
    const float D = RootOrZero(1 - 2 * als, "矩形非对称配筋大偏心受拉异常(方程无解) 1!");
    float xi = 1 - std::sqrt(D);
    if (xi < 2 * as / h0) {
      ASYM_BF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm < 2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, xi * h0, 2.0, as, 2 * as);
      ASYM_BT("　  对受压钢筋A`s~'合力点取矩可计算出A`s~: ");
      xi = 0;
      As = N * e1 / (fy * (h0 - as));
      ASYM_BF(seis ? "A`s=(N*greek(g)`RE*e')/(f`y*(h`0-a`s))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
                   : "A`s=(N*e')/(f`y*(h`0-a`s))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
              N / 1000, e1, fy, h0, as, As);
    } else {
      if (xi > h / h0) {
        ASYM_BT("　  ξ=%.4f > h/h`0~=%.2f/%.2f=%.4f, 取相对受压区高度ξ为ξ`b~=h/h`0~=%.4f", xi, h, h0, h / h0, h / h0);
        xi = h / h0;
      }
      const float x = xi * h0;
      ASYM_BF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm > 2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
      As = (a1fc * b * x + fyc * As1 + N) / fy;
      ASYM_BF(seis ? "A`s=(greek(a)`1*f`c*b*x+N*greek(g)`RE)/f`y+mark(f,y,')/f`y*mark(A,s,')"
                   : "A`s=(greek(a)`1*f`c*b*x+N)/f`y+mark(f,y,')/f`y*mark(A,s,')");
      ASYM_BF("=(%.2f**%.1f**%.0f**%.1f+%.2f**10^3)/%.1f+%.1f/%.1f**%.0f=%.0f*mm^2", a1, fc, b, x, N / 1000, fy, fyc, fy,
              As1, As);
    }
    c.vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "大偏拉");
    c.vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, half);
  }
  *pAs = As;
  *pAs1 = As1;
}

#undef ASYM_BT
#undef ASYM_BF
