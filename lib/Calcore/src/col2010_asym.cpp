// The 2010 rectangle with unequal bars under axial force and one bending
// moment: far-face and near-face areas for large and small eccentricity in
// compression and in tension, without eccentricity amplification and with
// the compressed bars at fy'.
#include <cmath>

#include "calcore/Column2010Asym.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"

#define BT(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)
#define BF(...) G_vsNewJss.AddVar("LAYA", "InsertFormula", __VA_ARGS__)

namespace {
const char* const kTypeCap = "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压";
const char* const kRtfCap = "拉压类型大小偏心";

void XibLines(const PJ_COLUMN_2010& c, int k) {
  BT("　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式6.2.7-1: ", k);
  BF("greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))=%.2f/(%.0f+%.1f/(%.0f**%.4f))=%.4f", c.m_fBeta1_2010, 1.0, c.fy,
     c.Es, c.m_fEpsCu_2010, c.xib);
}

// A negative discriminant is reported and taken as 0.
float RootOrZero(float D, const char* failure) {
  if (D < 0) {
    tell_error(0, failure);
    D = 0;
  }
  return D;
}
}  // namespace

void Col2010_PianLaYa_FDC(PJ_COLUMN_2010& c, float b, float h, float, float M_, float N_, float* pAs,
                          float* pAs1) {
  const float as = c.as, fc = c.fc, xib = c.xib, a1 = c.m_fAlpha1_2010, b1 = c.m_fBeta1_2010;
  const float a1fc = a1 * fc;
  const float fy = c.fy, fyc = c.m_fFy2;
  const int seis = c.bSeismic;
  int k = 1;
  const float h0 = h - as;
  const float M = std::fabs(M_);
  float N = N_ >= 0 ? N_ + 0.0001f : N_ - 0.0001f;
  // The shift vanishes in single precision for any real force; the note is
  // written only where it decided the force.
  const int shifted = std::fabs(N) <= 0.0001f;
  const float e0 = M / std::fabs(N);
  float As = 0, As1 = 0;
  const float bh = b * h;

  if (!IsShouLa(N)) {
    N = std::fabs(N);
    const float g = c.gamma_RE;
    XibLines(c, k++);
    BT("　  (%d)计算轴向压力作用点至钢筋合力点距离 e:", k++);
    BF("h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
    BF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M * 1e-6f / g, N * 1e-3f / g, e0 / 1000, e0);
    if (shifted) BT("　  （已对N进行非零处理!）");
    const float ea = h / 30 > 20 ? h / 30 : 20.0f;
    BF("e`a=str(max{20, h/30})=%.1f*mm", ea);
    const float ei = e0 + ea;
    BF("e`i=e`0+e`a=%.1f+%.1f=%.1f*mm", e0, ea, ei);
    const float e = ei + h / 2 - as;
    BF("e=e`i+h/2-a`s=%.1f+%.0f/%.0f-%.0f=%.1f*mm", ei, h, 2.0, as, e);
    BT("　  (%d)计算配筋", k++);

    int large = !(ei < 0.3f * h0);
    if (!large) {
      // Small eccentric compression.
      BF("e`i=%.1f*mm<=0.3*h`0=%.1f**%.0f=%.1f*mm", ei, 0.3, h0, 0.3f * h0);
      BT("　  按照小偏心受压构件计算: ");
      const float ec = e0 - ea;
      As = ((h / 2 - as - ec) * N - fc * b * h * (h0 - h / 2)) / ((h0 - as) * fyc);
      BF(seis ? "A`s=(N*greek(g)`RE*(h/2-mark(a,s,')-brace(,,e`0-e`a))-f`c*b*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
              : "A`s=(N*(h/2-mark(a,s,')-brace(,,e`0-e`a))-f`c*b*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
      BF("(=%.2f**10^3**(%.0f/%.0f-%.0f-brace(,,%.1f-%.1f))-%.1f**%.0f**%.0f**(%.0f-%.0f/%.0f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
         N / 1000, h, 2.0, as, e0, ea, fc, b, h, h0, h, 2.0, fyc, h0, as, As);
      const float rLa = c.rho_min_t;
      if (rLa * bh > As) {
        BT("　  A`s~=%.0fmm^2~ < ρ`min~bh=%.4f×%.0f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", As, rLa, b, h, rLa * bh,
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
      BT("　  由混凝土规范式6.2.17-1, 6.2.17-2和6.2.8-3: ");
      if (!seis) {
        BF("N=greek(a)`1*f`c*mark(b,f,')*x+mark(f,y,')*mark(A,s,')-greek(s)`s*A`s");
        BF("N*e=greek(a)`1*f`c*mark(b,f,')*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
      } else {
        BF("N*greek(g)`RE=greek(a)`1*f`c*mark(b,f,')*x+mark(f,y,')*mark(A,s,')-greek(s)`s*A`s");
        BF("N*greek(g)`RE*e=greek(a)`1*f`c*mark(b,f,')*x*(h`0-x/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
      }
      BF("greek(s)`s=(greek(x)-greek(b)`1)/(greek(x)`b-greek(b)`1)*f`y");
      BT("　  由上述三式可得: ξ=%.4f, x=%.1fmm", xi, xi * h0);
      const float upper = 2 * b1 - xib;
      if (xi < xib) {
        // The far bars would be stressed beyond yield in tension: the
        // section is in large eccentric compression after all (6.2.17).
        BT("　  ξ=%.4f < ξ`b~=%.4f, 按照大偏心受压构件计算", xi, xib);
        large = 1;
      } else if (xi <= upper) {
        BT("　  ξ=%.4f ≤ 2β`1~-ξ`b~=%.0f×%.2f-%.4f=%.4f", xi, 2.0, b1, xib, upper);
        As1 = (N * e - a1fc * b * h0 * h0 * xi * (1 - 0.5f * xi)) / ((h0 - as) * fyc);
        BF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
                : "mark(A,s,')=(N*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
        BF("=(%.2f**10^3**%.1f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(1-%.4f/2))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000, e,
           a1, fc, b, h0, xi, xi, fyc, h0, as, As1);
      } else if (xi < h / h0) {
        BT("　  2β`1~-ξ`b~=%.0f×%.2f-%.4f=%.4f < ξ=%.4f ≤ h/h`0~=%.4f, 需要重新计算受压区高度", 2.0, b1, xib, upper, xi,
           h / h0);
        // The far bars yield in compression. Both equilibrium equations give
        // ξ² - 2aξ + 2K = 0, so the discriminant is a² - 2K.
        const float K = (N * e - (N - As * fy) * (h0 - as)) / (a1fc * b * h0 * h0);
        float D3 = a * a - 2 * K;
        D3 = RootOrZero(D3, "矩形非对称配筋小偏心受压异常(方程无解) 3!");
        xi = a + std::sqrt(D3);
        if (xi < 0) xi = 0;
        As1 = (N - a1fc * b * xi * h0 - As * fy) / fyc;
        BF(seis ? "N*greek(g)`RE=greek(a)`1*f`c*b*greek(x)*h`0+mark(f,y,')*mark(A,s,')+mark(f,y,')*A`s"
                : "N=greek(a)`1*f`c*b*greek(x)*h`0+mark(f,y,')*mark(A,s,')+mark(f,y,')*A`s");
        BF(seis ? "N*greek(g)`RE*e=greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))"
                : "N*e=greek(a)`1*f`c*b*mark(h,0,2)*greek(x)*(1-greek(x)/2)+mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,'))");
        BT("　  由上述三式可得: ξ=%.4f, A`s~'=%.0fmm^2~", xi, As1);
      } else {
        BT("　  ξ=%.4f > h/h`0~=%.0f/%.0f=%.4f", xi, h, h0, h / h0);
        As1 = (N * e - a1fc * b * h * (h0 - h / 2)) / ((h0 - as) * fyc);
        BF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
                : "mark(A,s,')=(N*e-greek(a)`1*f`c*b*h*(h`0-h/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
        BF("=(%.2f**10^3**%.1f-%.2f**%.1f**%.0f**%.0f**(%.0f-%.0f/2))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000, e, a1,
           fc, b, h, h0, h, fyc, h0, as, As1);
      }
      if (!large) {
        c.m_vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "小偏心受压");
        c.m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", xi * h0,
                         xi, xib);
      }
    }
    if (large) {
      // Large eccentric compression.
      As = 0;
      BF("e`i=%.1f*mm > 0.3*h`0=%.1f**%.0f=%.1f*mm", ei, 0.3, h0, 0.3f * h0);
      BT("　  按照大偏心受压构件计算, 取相对受压区高度ξ为ξ`b~=%.4f, 根据《混凝土规范》6.2.17: ", xib);
      As1 = (N * e - a1fc * b * h0 * h0 * xib * (1 - 0.5f * xib)) / ((h0 - as) * fyc);
      BF(seis ? "mark(A,s,')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2))/(mark(f,y,')*(h`0-mark(a,s,')))"
              : "mark(A,s,')=(N*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
      BF("=(%.2f**10^3**%.1f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(1-%.4f/2))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000, e, a1,
         fc, b, h0, xib, xib, fyc, h0, as, As1);
      const float rYa = c.rho_min_side;
      if (rYa * bh > As1) {
        BT("　  ρ`min~bh=%.4f×%.0f×%.0f=%.0fmm^2~ > A`s~'=%.0fmm^2~, 取A`s~'=%.0fmm^2~", rYa, b, h, rYa * bh, As1,
           rYa * bh);
        As1 = rYa * bh;
      }
      const float als = (N * e - fyc * As1 * (h0 - as)) / (a1fc * b * h0 * h0);
      BT("　  计算截面抵抗矩系数α`s~: ");
      BF(seis ? "greek(a)`s=(N*greek(g)`RE*e-mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/(greek(a)`1*f`c*b*mark(h,0,2))"
              : "greek(a)`s=(N*e-mark(f,y,')*mark(A,s,')*(h`0-mark(a,s,')))/(greek(a)`1*f`c*b*mark(h,0,2))");
      BF("=(%.2f**10^3**%.0f-%.1f**%.0f**(%.0f-%.0f))/(%.2f**%.1f**%.0f**%.0f^2)=%.4f", N / 1000, e, fyc, As1, h0, as,
         a1, fc, b, h0, als);
      const float D = RootOrZero(1 - 2 * als, "矩形非对称配筋大偏心受压异常(方程无解) 1!");
      float xi = 1 - std::sqrt(D);
      BT("　  重新计算相对受压区高度ξ: ");
      BF("greek(x)=1-sqr(1-2*greek(a)`s)=%.0f-sqr(%.0f-%.0f**%.4f)=%.4f", 1.0, 1.0, 2.0, als, xi);
      if (xi > h / h0) {
        BT("　  ξ=%.4f > h/h`0~=%.2f/%.2f=%.4f, 取相对受压区高度ξ为ξ`b~=h/h`0~=%.4f", xi, h, h0, h / h0, h / h0);
        xi = h / h0;
      }
      if (xi < 2 * as / h0) {
        BF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm<2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, xi * h0, 2.0, as, 2 * as);
        BT("　  对受压钢筋A`s~'合力点取矩可计算出A`s~: ");
        xi = 0;
        As = N * (ei - h / 2 + as) / (fy * (h0 - as));
        BF(seis ? "A`s=(N*greek(g)`RE*(e`i-h/2+mark(a,s,')))/(f`y*(h`0-mark(a,s,')))"
                : "A`s=(N*(e`i-h/2+mark(a,s,')))/(f`y*(h`0-mark(a,s,')))");
        BF("=(%.2f**10^3**(%.1f-%.0f/%.0f+%.0f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000, ei, h, 2.0, as, fy, h0, as,
           As);
      } else {
        const float x = xi * h0;
        BF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm > 2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
        As = (a1fc * b * x + fyc * As1 - N) / fy;
        BF(seis ? "A`s=(greek(a)`1*f`c*b*x-N*greek(g)`RE)/f`y+mark(f,y,')/f`y*mark(A,s,')"
                : "A`s=(greek(a)`1*f`c*b*x-N)/f`y+mark(f,y,')/f`y*mark(A,s,')");
        BF("=(%.2f**%.1f**%.0f**%.1f-%.2f**10^3)/%.1f+%.1f/%.1f**%.0f=%.0f*mm^2", a1, fc, b, x, N / 1000, fy, fyc, fy,
           As1, As);
      }
      c.m_vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "大偏心受压");
      c.m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", xi * h0, xi,
                       xib);
    }
    *pAs = As;
    *pAs1 = As1;
    return;
  }

  // Tension (N = 0 included, as 1e-4 N): the full fy, no cap.
  const float g = c.gamma_RE_t;
  const float half = h / 2 - as;
  if (e0 <= half) {
    BT("　  (%d)计算配筋", k++);
    BF("h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
    BF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm<=h/2-a`s=%.0f/%.0f-%.0f=%.1f*mm", M * 1e-6f / g, N * 1e-3f / g, e0 / 1000,
       e0, h, 2.0, as, half);
    if (shifted) BT("　  （已对N进行非零处理!）");
    BT("　  按照小偏心受拉计算");
    const float e1 = h / 2 - as + e0;
    c.m_vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "小偏拉");
    c.m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, half);
    const float e = h / 2 - e0 - as;
    BF("e=h/2-e`0-a`s=%.0f/%.0f-%.1f-%.0f=%.1f*mm", h, 2.0, e0, as, e);
    BF("e'=h/2-mark(a,s,')+e`0=%.0f/%.0f-%.0f+%.1f=%.1f*mm", h, 2.0, as, e0, e1);
    As = N * e1 / (fy * (h0 - as));
    BF(seis ? "A`s=(N*greek(g)`RE*e')/(f`y*(mark(h,0,')-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
            : "A`s=(N*e')/(f`y*(mark(h,0,')-mark(a,s,')))=(%.0f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
       N / 1000, e1, fy, h0, as, As);
    As1 = N * e / (fy * (h0 - as));
    BF(seis ? "mark(A,s,')=(N*greek(g)`RE*e)/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
            : "mark(A,s,')=(N*e)/(f`y*(h`0-mark(a,s,')))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
       N / 1000, e, fy, h0, as, As1);
  } else {
    const float e = e0 - h / 2 + as;
    const float e1 = e0 + h / 2 - as;
    XibLines(c, k++);
    BT("　  (%d)计算配筋", k++);
    BF("e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm>h/2-a`s=%.0f/%.0f-%.0f=%.1f*mm", M * 1e-6f / g, N * 1e-3f / g, e0 / 1000, e0,
       h, 2.0, as, half);
    if (shifted) BT("　  （已对N进行非零处理!）");
    BT("　  按照大偏心受拉计算, 取相对受压区高度ξ为ξ`b~=%.4f", xib);
    BF("e=e`0-h/2+a`s=%.0f-%.0f/%.0f+%.0f=%.1f*mm", e0, h, 2.0, as, e);
    BF("e'=e`0+h/2-mark(a,s,')=%.0f+%.0f/%.0f-%.0f=%.1f*mm", e0, h, 2.0, as, e1);
    As1 = (N * e - a1fc * b * h0 * h0 * xib * (1 - 0.5f * xib)) / ((h0 - as) * fyc);
    BF("mark(A,s,')=(N*e-greek(a)`1*f`c*b*mark(h,0,2)*greek(x)`b*(1-greek(x)`b/2))/(mark(f,y,')*(h`0-mark(a,s,')))");
    BF("=(%.2f**10^3**%.1f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(1-%.4f/2))/(%.1f**(%.0f-%.0f))=%.0f*mm^2", N / 1000, e, a1,
       fc, b, h0, xib, xib, fyc, h0, as, As1);
    const float rLa = c.rho_min_t;
    if (rLa * bh > As1) {
      BT("　  ρ`min~bh=%.4f×%.0f×%.0f=%.0fmm^2~ > A`s~'=%.0fmm^2~, 取A`s~'=%.0fmm^2~", rLa, b, h, rLa * bh, As1,
         rLa * bh);
      As1 = rLa * bh;
    }
    const float als = (N * e - fy * As1 * (h0 - as)) / (a1fc * b * h0 * h0);
    const float D = RootOrZero(1 - 2 * als, "矩形非对称配筋大偏心受拉异常(方程无解) 1!");
    float xi = 1 - std::sqrt(D);
    if (xi < 2 * as / h0) {
      BF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm < 2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, xi * h0, 2.0, as, 2 * as);
      BT("　  对受压钢筋A`s~'合力点取矩可计算出A`s~: ");
      xi = 0;
      As = N * e1 / (fy * (h0 - as));
      BF(seis ? "A`s=(N*greek(g)`RE*e')/(f`y*(h`0-a`s))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
              : "A`s=(N*e')/(f`y*(h`0-a`s))=(%.2f**10^3**%.0f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
         N / 1000, e1, fy, h0, as, As);
    } else {
      if (xi > h / h0) {
        BT("　  ξ=%.4f > h/h`0~=%.2f/%.2f=%.4f, 取相对受压区高度ξ为ξ`b~=h/h`0~=%.4f", xi, h, h0, h / h0, h / h0);
        xi = h / h0;
      }
      const float x = xi * h0;
      BF("x=greek(x)*h`0=%.4f**%.0f=%.1f*mm > 2*mark(a,s,')=%.0f**%.0f=%.0f*mm", xi, h0, x, 2.0, as, 2 * as);
      As = (a1fc * b * x + fyc * As1 + N) / fy;
      BF(seis ? "A`s=(greek(a)`1*f`c*b*x+N*greek(g)`RE)/f`y+mark(f,y,')/f`y*mark(A,s,')"
              : "A`s=(greek(a)`1*f`c*b*x+N)/f`y+mark(f,y,')/f`y*mark(A,s,')");
      BF("=(%.2f**%.1f**%.0f**%.1f+%.2f**10^3)/%.1f+%.1f/%.1f**%.0f=%.0f*mm^2", a1, fc, b, x, N / 1000, fy, fyc, fy,
         As1, As);
    }
    c.m_vsWan.SetVar("Zhu.Wan.LaYaType", kTypeCap, "%s", "大偏拉");
    c.m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", kRtfCap, "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, half);
  }
  *pAs = As;
  *pAs1 = As1;
}

PJ_COLUMN_FDC_2010::PJ_COLUMN_FDC_2010()
    : m_bQuanBuX(0), m_fAsX1(0), m_fAsY1(0), m_fLaJinJiaoBi(0.25f), m_fYaLaJinBi(0.2f), m_fBaoLiu(0) {}

PJ_COLUMN_FDC_2010::~PJ_COLUMN_FDC_2010() = default;

void PJ_COLUMN_FDC_2010::Ini_fdc(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_,
                                 float fArc, float fRatio) {
  Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, 1, 1);
  m_fLaJinJiaoBi = fArc;
  m_fYaLaJinBi = fRatio;
}

void PJ_COLUMN_FDC_2010::Dan_PianLaYa(float b_, float h_, float l0_, float M, float N_, float* pAs, float* pAs1) {
  Col2010_PianLaYa_FDC(*this, b_, h_, l0_, M, N_, pAs, pAs1);
}
