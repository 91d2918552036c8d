// The 2002 symmetric rectangle under axial force and one bending moment:
// large and small eccentricity in compression and in tension.
#include <algorithm>
#include <cmath>

#include "calcore/Column2002.h"
#include "calcore/VarStoreEx.h"

namespace {
const char* const kT = "InsertText";
const char* const kF = "InsertFormula";

void XibLines(const PJ_COLUMN_2002& c, const char* heading, int k) {
  G_vsNewJss.AddVar("LAYA", kT, heading, k);
  G_vsNewJss.AddVar("LAYA", kF, "greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))=%.2f/(%.0f+%.1f/(%.0f**%.4f))=%.4f",
                    c.m_fBeta1, 1.0, c.fy, c.Es, c.m_fEpsCu, c.xib);
}
}  // namespace

void PJ_COLUMN_2002::Dan_PianLaYa(float b_, float h_, float l0_, float M_, float N_, float* As) {
  int k = 1;
  const float h0 = h_ - as;
  const float M = std::fabs(M_);
  float Nd = N_ < 0 ? N_ - 1 : N_ + 1;
  const float e0 = M / std::fabs(Nd);
  const float a1fc = m_fAlpha1 * fc;
  float A_s = 0;

  if (Nd < 0) {
    const float N = std::fabs(Nd);
    XibLines(*this, "　  (%d)计算相对界限受压区高度ξ`b~《混凝土规范》式7.1.4-1: ", k++);
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算偏心距增大系数", k++);
    G_vsNewJss.AddVar("LAYA", kF, "h`0=h-a`s=%.0f-%.0f=%.0f*mm", h_, as, h0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm", M / (1e6f * gamma_RE), N / (1e3f * gamma_RE),
                      e0 / 1000, e0);
    if (N < 1.1f) G_vsNewJss.AddVar("LAYA", kT, "　  （已对N进行非零处理!）");
    const float ea = std::max(20.0f, h_ / 30);
    G_vsNewJss.AddVar("LAYA", kF, "e`a=str(max{20, h/30})=%.1f*mm", ea);
    const float ei = e0 + ea;
    G_vsNewJss.AddVar("LAYA", kF, "e`i=e`0+e`a=%.1f+%.1f=%.1f*mm", e0, ea, ei);
    const float i = std::sqrt(1.0f / 12) * h_;
    float eta = 1;
    if (l0_ / i <= 17.5f) {
      G_vsNewJss.AddVar("LAYA", kT, "　  计算截面回转半径i");
      G_vsNewJss.AddVar("LAYA", kF, "i=sqr(1/12)*h=sqr(1/12)**%.0f=%.1f*mm", h_, i);
      G_vsNewJss.AddVar("LAYA", kF, "l`0/i=%.0f/%.1f=%.2f < %.1f", l0_, i, l0_ / i, 17.5);
      G_vsNewJss.AddVar("LAYA", kT, "　  根据《混凝土规范》式7.3.10-1, 取η=1.0");
    } else {
      G_vsNewJss.AddVar("LAYA", kT, "　  偏心受压构件的截面曲率修正系数ζ`1~, 根据《混凝土规范》式7.3.10-2: ");
      float z1 = 0.5f * fc * b_ * h_ / std::fabs(N_in);
      G_vsNewJss.AddVar("LAYA", kF, "greek(z)`1=0.5*f`c*A/N=%.1f**%.1f**%.0f/(%.2f**10^3)=%.4f", 0.5, fc, b_ * h_,
                        std::fabs(N_in) / 1000, z1);
      if (z1 > 1) {
        G_vsNewJss.AddVar("LAYA", kT, "　  ζ`1~=%.4f > 1.0, 取ζ`1~=1.0", z1);
        z1 = 1;
      }
      G_vsNewJss.AddVar("LAYA", kT, "　  构件长细比对截面曲率的影响系数ζ`2~, 根据《混凝土规范》式7.3.10-3: ");
      float z2;
      if (l0_ / h_ < 15) {
        G_vsNewJss.AddVar("LAYA", kT, "　  l`0~/h=%.1f < %.1f, 取ζ`2~=%.1f", l0_ / h_, 15.0, 1.0);
        z2 = 1;
      } else {
        z2 = 1.15f - 0.01f * l0_ / h_;
        G_vsNewJss.AddVar("LAYA", kF, "greek(z)`2=%.2f-%.2f**%.0f/%.0f=%.4f", 1.15, 0.01, l0_, h_, z2);
      }
      G_vsNewJss.AddVar("LAYA", kT, "　  偏心距增大系数η, 根据《混凝土规范》式7.3.10-1: ");
      eta = 1 + (l0_ / h_) * (l0_ / h_) * z1 * z2 / (1400 * ei / h0);
      G_vsNewJss.AddVar("LAYA", kF,
                        "greek(h)=1+1/(1400*(e`i/h`0))*(l`0/h)^2*greek(z)`1*greek(z)`2=%.0f+%.0f/(%.0f**(%.1f/%.0f))**(%.0f/%.0f)^2**%.4f**%.4f=%.4f",
                        1.0, 1.0, 1400.0, ei, h0, l0_, h_, z1, z2, eta);
    }
    if (m_bZhuang) eta = 1;
    const float e = eta * ei + h_ / 2 - as;
    G_vsNewJss.AddVar("LAYA", kF, "e=greek(h)*e`i+h/2-a`s=%.4f**%.1f+%.0f/%.0f-%.0f=%.1f*mm", eta, ei, h_, 2.0, as, e);
    const float Nb = a1fc * b_ * h0 * xib;
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    int small = 0;
    if (eta * ei < 0.3f * h0) {
      G_vsNewJss.AddVar("LAYA", kF, "greek(h)*e`i=%.4f**%.1f=%.1f*mm<=0.3*h`0=%.1f**%.0f=%.1f*mm", eta, ei, eta * ei,
                        0.3, h0, 0.3f * h0);
      G_vsNewJss.AddVar("LAYA", kT, "　  按照小偏心受压构件计算: ");
      small = 1;
    } else {
      G_vsNewJss.AddVar("LAYA", kF, "greek(h)*e`i=%.4f**%.1f=%.1f*mm>0.3*h`0=%.1f**%.0f=%.1f*mm", eta, ei, eta * ei,
                        0.3, h0, 0.3f * h0);
      G_vsNewJss.AddVar("LAYA", kF, "N`b=greek(a)`1*f`c*b*h`0*greek(x)`b=%.2f**%.1f**%.0f**%.0f**%.4f=%.0f*N",
                        m_fAlpha1, fc, b_, h0, xib, Nb);
      if (N > Nb) {
        G_vsNewJss.AddVar("LAYA", kT,
                          bSeismic ? "　  且N×γ`RE~=%.2fkN > N`b~=%.2fkN, 按照小偏心受压构件计算: "
                                   : "　  且N=%.2fkN > N`b~=%.2fkN, 按照小偏心受压构件计算: ",
                          N / 1000, Nb / 1000);
        small = 1;
      } else {
        G_vsNewJss.AddVar("LAYA", kT,
                          bSeismic ? "　  且N×γ`RE~=%.2fkN ≤ N`b~=%.2fkN, 按照大偏心受压构件计算, 根据《混凝土规范》7.3.4: "
                                   : "　  且N=%.2fkN ≤ N`b~=%.2fkN, 按照大偏心受压构件计算, 根据《混凝土规范》7.3.4: ",
                          N / 1000, Nb / 1000);
      }
    }
    if (small) {
      G_vsNewJss.AddVar("LAYA", kT, "　  计算相对受压区高度ξ, 根据《混凝土规范》式7.3.4-8:");
      G_vsNewJss.AddVar("LAYA", kF,
                        bSeismic ? "greek(x)=(N*greek(g)`RE-greek(x)`b*greek(a)`1*f`c*b*h`0)/((N*greek(g)`RE*e-0.43*greek(a)`1*f`c*b*mark(h, 0,2))/((greek(b)`1-greek(x)`b)*(h`0-mark(a,s,')))+greek(a)`1*f`c*b*h`0)+greek(x)`b"
                                 : "greek(x)=(N-greek(x)`b*greek(a)`1*f`c*b*h`0)/((N*e-0.43*greek(a)`1*f`c*b*mark(h, 0,2))/((greek(b)`1-greek(x)`b)*(h`0-mark(a,s,')))+greek(a)`1*f`c*b*h`0)+greek(x)`b");
      float xi = (N - xib * a1fc * b_ * h0) /
                     ((N * e - 0.43f * a1fc * b_ * h0 * h0) / ((m_fBeta1 - xib) * (h0 - as)) + a1fc * b_ * h0) +
                 xib;
      G_vsNewJss.AddVar("LAYA", kF,
                        "=(%.2f**10^3-%.4f**%.2f**%.1f**%.0f**%.0f)/((%.2f**10^3**%.1f-%.2f**%.2f**%.1f**%.0f**%.0f^2)/((%.2f-%.4f)**(%.0f-%.0f))+%.2f**%.1f**%.0f**%.0f)+%.4f=%.4f",
                        N / 1000, xib, m_fAlpha1, fc, b_, h0, N / 1000, e, 0.43, m_fAlpha1, fc, b_, h0, m_fBeta1, xib,
                        h0, as, m_fAlpha1, fc, b_, h0, xib, xi);
      if (xi < xib) {
        G_vsNewJss.AddVar("LAYA", kT, "　  ξ=%.4f < ξ`b~, 取相对受压区高度ξ为ξ`b~=%.4f", xi, xib);
        xi = xib;
      }
      if (xi > h_ / h0) {
        G_vsNewJss.AddVar("LAYA", kT, "　  ξ=%.4f > h/h`0~=%.2f/%.2f=%.4f, 取相对受压区高度ξ为ξ`b~=h/h`0~=%.4f", xi, h_, h0,
                          h_ / h0, h_ / h0);
        xi = h_ / h0;
      }
      A_s = (N * e - a1fc * b_ * h0 * h0 * xi * (1 - 0.5f * xi)) / (fy * (h0 - as));
      G_vsNewJss.AddVar("LAYA", kF,
                        bSeismic ? "A`s=mark(A, s, ')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*mark(h, 0, 2)*greek(x)*(1-0.5*greek(x)))/(mark(f, y, ')*(h`0-mark(a, s, ')))"
                                 : "A`s=mark(A, s, ')=(N*e-greek(a)`1*f`c*b*mark(h, 0, 2)*greek(x)*(1-0.5*greek(x)))/(mark(f, y, ')*(h`0-mark(a, s, ')))");
      G_vsNewJss.AddVar("LAYA", kF,
                        "=(%.2f**10^3**%.0f-%.2f**%.1f**%.0f**%.0f^2**%.4f**(%.0f-%.1f**%.4f))/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
                        N / 1000, e, m_fAlpha1, fc, b_, h0, xi, 1.0, 0.5, xi, fy, h0, as, A_s);
      m_vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", "小偏心受压");
      m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。",
                     xi * h0, xi, xib);
      *As = A_s;
      m_vsWan.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积", "As=(N*e-ξ*(1-0.5*ξ)*a1*fc*b*h`0~^2~)/(fy*(h`0~-as'))=%.0f",
                     A_s);
    } else {
      float x = N / (a1fc * b_);
      G_vsNewJss.AddVar("LAYA", kF,
                        bSeismic ? "x=N*greek(g)`RE/(greek(a)`1*f`c*b)=%.2f**10^3/(%.2f**%.1f**%.0f)=%.1f*mm"
                                 : "x=N/(greek(a)`1*f`c*b)=%.2f**10^3/(%.2f**%.1f**%.0f)=%.1f*mm",
                        N / 1000, m_fAlpha1, fc, b_, x);
      if (x < 2 * as) {
        G_vsNewJss.AddVar("LAYA", kT, "　  因x=%.1fmm < 2a`s~=%.0fmm, 取x=%.1fmm", x, 2 * as, 2 * as);
        x = 2 * as;
      }
      if (x > h0) {
        G_vsNewJss.AddVar("LAYA", kT, "　  因x=%.1fmm > h`0~=%.0fmm, 取x=h`0~=%.1fmm", x, h0, h0);
        x = h0;
      }
      A_s = N * (eta * ei - 0.5f * h_ + 0.5f * x) / (fy * (h0 - as));
      G_vsNewJss.AddVar("LAYA", kF,
                        bSeismic ? "A`s=mark(A, s, ')=(N*greek(g)`RE*e-greek(a)`1*f`c*b*x*(h`0-x/2))/(mark(f, y, ')*(h`0-mark(a, s, ')))"
                                 : "A`s=mark(A, s, ')=(N*e-greek(a)`1*f`c*b*x*(h`0-x/2))/(mark(f, y, ')*(h`0-mark(a, s, ')))");
      G_vsNewJss.AddVar("LAYA", kF,
                        bSeismic ? "=N*greek(g)`RE*(greek(h)*e`i-0.5*h+0.5*x)/(mark(f, y, ')*(h`0-mark(a, s, '))"
                                 : "=N*(greek(h)*e`i-0.5*h+0.5*x)/(mark(f, y, ')*(h`0-mark(a, s, '))");
      G_vsNewJss.AddVar("LAYA", kF, "=%.2f**10^3**(%.2f**%.1f-0.5**%.1f+0.5**%.1f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
                        N / 1000, eta, ei, h_, x, fy, h0, as, A_s);
      m_vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", "大偏心受压");
      m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x,
                     x / h0, xib);
      *As = A_s;
      m_vsWan.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积", "As=N*(η*ei-0.5*h+0.5*x)/(fy*(h`0~-as'))=%.0f", A_s);
    }
    return;
  }

  // Tension.
  const float N = Nd;
  const float fy0 = fy;
  const float half = h_ / 2 - as;
  if (e0 <= half) {
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    G_vsNewJss.AddVar("LAYA", kF, "h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", h_, as, h0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm <= h/2-a`s=%.0f/%.0f-%.0f=%.1f*mm",
                      M / (1e6f * gamma_RE_t), N / (1e3f * gamma_RE_t), e0 / 1000, e0, h_, 2.0, as, half);
    if (N < 1.1f) G_vsNewJss.AddVar("LAYA", kT, "　  （已对N进行非零处理!）");
    G_vsNewJss.AddVar("LAYA", kT, "　  按照小偏心受拉构件计算。");
    m_vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", "小偏拉");
    m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, half);
    if (fy > 300) {
      G_vsNewJss.AddVar("LAYA", kT, "　  f`y~=%.0fN/mm^2~ > 300N/mm^2~, 根据《混凝土规范》表4.2.3-1取f`y~=300N/mm^2~", fy);
      m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心",
                     "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>300N/mm^2~，按fy=300N/mm^2~计算。", e0, half, fy);
      fy = 300;
    }
  } else {
    XibLines(*this, "　  (%d)计算相对界限受压区高度ξ`b~, 根据《混凝土规范》式7.1.4-1: ", k++);
    G_vsNewJss.AddVar("LAYA", kT, "　  (%d)计算配筋", k++);
    G_vsNewJss.AddVar("LAYA", kF, "h`0=mark(h,0,')=h-a`s=%.0f-%.0f=%.0f*mm", h_, as, h0);
    G_vsNewJss.AddVar("LAYA", kF, "e`0=M/N=%.2f/%.2f=%.4f*m=%.1f*mm > h/2-a`s=%.1f*mm", M / (1e6f * gamma_RE_t),
                      N / (1e3f * gamma_RE_t), e0 / 1000, e0, half);
    if (N < 1.1f) G_vsNewJss.AddVar("LAYA", kT, "　  （已对N进行非零处理!）");
    G_vsNewJss.AddVar("LAYA", kT, "　  故按照大偏心受拉构件计算");
    m_vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", "大偏拉");
    m_vsWan.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, half);
  }
  const float e1 = h_ / 2 - as + e0;
  G_vsNewJss.AddVar("LAYA", kF, "e'=h/2-mark(a,s,')+e`0=%.0f/%.0f-%.0f+%.0f=%.1f*mm", h_, 2.0, as, e0, e1);
  A_s = N * e1 / (fy * (h0 - as));
  G_vsNewJss.AddVar("LAYA", kF,
                    bSeismic ? "A`s=(N*greek(g)`RE*e')/(f`y*(h`0-a`s))=(%.2f**10^3**%.1f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2"
                             : "A`s=(N*e')/(f`y*(h`0-a`s))=(%.2f**10^3**%.1f)/(%.1f**(%.0f-%.0f))=%.0f*mm^2",
                    N / 1000, e1, fy, h0, as, A_s);
  fy = fy0;
  *As = A_s;
  m_vsWan.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积", "As=N*e1/fy/(h`0~-as)=%.0fmm^2~", A_s);
}
