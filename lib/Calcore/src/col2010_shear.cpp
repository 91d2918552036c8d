// One-direction shear of the 2010 column with its axial force and the
// constructional stirrups of the densified zone. A round section always
// arrives as the square of equal moment of inertia (b = 1.76 r).
//
// Flags: set_value clears them once per load case, so a section found too
// small in x is still flagged after the y design (bChaoJM holds for either
// direction); the stirrup-minimum variable of each direction records that
// direction's own outcome.
#include <cmath>
#include <cstring>
#include <string>

#include "calcore/Column2010.h"
#include "drawkit3d/numerics.h"
#include "calcore/VarStoreEx.h"

namespace {
const char* const kT = "InsertText";
const char* const kF = "InsertFormula";
const char* const kJ = "JIAN";

enum Kind { kX, kY, kO };

void Replace(std::string& s, const char* from, const char* to) {
  const size_t n = std::strlen(from);
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + std::strlen(to))) s.replace(p, n, to);
}

// The y and whole-section members of a line quoted in its x member.
std::string Member(const char* x, Kind k) {
  std::string s(x);
  if (k == kX) return s;
  if (k == kY) {
    Replace(s, "λ`x", "λ`y");
    Replace(s, "greek(l)`x", "greek(l)`y");
    Replace(s, "V`x", "V`y");
    Replace(s, "A`svx", "A`svy");
    Replace(s, "x方向", "y方向");
  } else {
    Replace(s, "λ`x~", "λ~");
    Replace(s, "λ`x", "λ");
    Replace(s, "greek(l)`x", "greek(l)");
    Replace(s, "V`x", "V`c");
    Replace(s, "A`svx", "A`sv");
  }
  return s;
}

const char* Suffix(Kind k) { return k == kX ? "_X" : (k == kY ? "_Y" : "_O"); }
}  // namespace

// Constructional minimum of the stirrups; `governs` tells whether this
// direction's result was raised to it.
static void ColumnShearMinimum2010(PJ_COLUMN_2010& c, float b, float h, Kind kind, const char* label, int zero,
                               float* Asv, int& governs) {
  const float rho = c.rho_v_min;
  auto texts = [&c]() {
    if (!c.m_strRouVMin.IsEmpty()) G_vsNewJss.AddVar(kJ, kT, "%s", c.m_strRouVMin.GetString());
    if (!c.m_strC35.IsEmpty()) G_vsNewJss.AddVar(kJ, kT, "%s", c.m_strC35.GetString());
    if (!c.m_strRouVJiaMi.IsEmpty()) G_vsNewJss.AddVar(kJ, kT, "%s", c.m_strRouVJiaMi.GetString());
  };
  const char* zeroText = "　  剪力为零, 采用构造配筋: ";
  const char* minHead = "　  计算箍筋构造配筋A`svmin~/s:";
  const char* minHead2010 = "　   计算箍筋构造配筋A`svmin~/s:";
  if (c.type == COLUMN_RECT) {
    const float b1 = b - 2 * (c.as - 10), h1 = h - 2 * (c.as - 10);
    const float Amin = rho * b * h / (b1 + h1);
    const char* aminF =
        "A`svmin/s=greek(r)`min*b*h/(b-2*(a`s-10)+h-2*(a`s-10))=%.4f**%.0f**%.0f/(%.0f-%.0f**(%.0f-%.0f)+%.0f-%.0f**(%.0f-"
        "%.0f))=%.3f*mm^2*str(/mm)";
    if (zero) {
      *Asv = Amin;
      governs = 1;
      std::snprintf(c.msg[3], kColumnMsgLen, "%s剪力为零, 采用构造配筋\n", label);
      G_vsNewJss.AddVar(kJ, kT, "%s", zeroText);
      texts();
      const std::string f = std::string(kind == kX ? "A`svx/s=" : "A`svy/s=") + aminF;
      G_vsNewJss.AddVar(kJ, kF, f.c_str(), rho, b, h, b, 2.0, c.as, 10.0, h, 2.0, c.as, 10.0, Amin);
      return;
    }
    texts();
    G_vsNewJss.AddVar(kJ, kT, "%s", minHead2010);
    G_vsNewJss.AddVar(kJ, kF, aminF, rho, b, h, b, 2.0, c.as, 10.0, h, 2.0, c.as, 10.0, Amin);
    const float A = *Asv;
    if (A >= Amin) {
      G_vsNewJss.AddVar(kJ, kF,
                        kind == kX ? "A`svx/(h*s)=%.3f/%.0f=%.3f%%>A`svmin/(h*s)=%.3f/%.0f=%.3f%%"
                                   : "A`svy/(b*s)=%.3f/%.0f=%.3f%%>A`svmin/(b*s)=%.3f/%.0f=%.3f%%",
                        A, b, 100 * A / b, Amin, b, 100 * Amin / b);
      G_vsNewJss.AddVar(kJ, kT, kind == kX ? "　   故箍筋配筋量: A`svx~/s=%.3fmm^2~/mm" : "　   故箍筋配筋量: A`svy~/s=%.3fmm^2~/mm", A);
    } else {
      governs = 1;
      std::snprintf(c.msg[3], kColumnMsgLen,
                    kind == kX ? "%s箍筋加密区构造配筋:   Av/(h*s)=%.3f%%   <   Av_min/(h*s)=%.3f%%\n"
                               : "%s箍筋加密区构造配筋:   Av/(b*s)=%.3f%%   <   Av_min/(b*s)=%.3f%%\n",
                    label, 100 * A / b, 100 * Amin / b);
      G_vsNewJss.AddVar(kJ, kF,
                        kind == kX ? "A`svx/(h*s)=%.3f/%.0f=%.3f%%<A`svmin/(h*s)=%.3f/%.0f=%.3f%%"
                                   : "A`svy/(b*s)=%.3f/%.0f=%.3f%%<A`svmin/(b*s)=%.3f/%.0f=%.3f%%",
                        A, b, 100 * A / b, Amin, b, 100 * Amin / b);
      G_vsNewJss.AddVar(kJ, kT, kind == kX ? "　   故箍筋配筋量: A`svx~/s=%.3fmm^2~/mm" : "　   故箍筋配筋量: A`svy~/s=%.3fmm^2~/mm",
                        Amin);
      *Asv = Amin;
    }
    return;
  }
  // Round: the drivers always pass the 1.76 r square.
  const float r = b / 1.76f;
  const float D = 2 * r;
  const float Amin = rho * r * r / (r - c.as);
  const char* aminF = "A`svmin/s=greek(r)`min*r^2/(r-a`s)=%.4f**%.0f**%.0f/(%.0f-%.0f)=%.3f*mm^2*str(/mm)";
  if (zero) {
    *Asv = Amin;
    governs = 1;
    std::snprintf(c.msg[3], kColumnMsgLen, "%s剪力为零, 采用构造配筋\n", label);
    G_vsNewJss.AddVar(kJ, kT, "%s", zeroText);
    texts();
    G_vsNewJss.AddVar(kJ, kT, "%s", minHead);
    G_vsNewJss.AddVar(kJ, kF, aminF, rho, r, r, r, c.as, Amin);
    G_vsNewJss.AddVar(kJ, kF, "A`sv/s=A`svmin/s=%.3f*mm^2*str(/mm)", Amin);
    return;
  }
  G_vsNewJss.AddVar(kJ, kT, "%s", minHead2010);
  G_vsNewJss.AddVar(kJ, kF, aminF, rho, r, r, r, c.as, Amin);
  const float A = *Asv;
  if (A >= Amin) {
    G_vsNewJss.AddVar(kJ, kF, "A`sv/(D*s)=%.3f/%.0f=%.3f%%>A`svmin/(D*s)=%.3f/%.0f=%.3f%%", A, D, 100 * A / D, Amin, D,
                      100 * Amin / D);
    G_vsNewJss.AddVar(kJ, kT, "　   故箍筋配筋量: A`sv~/s=%.3fmm^2~/mm", A);
  } else {
    governs = 1;
    std::snprintf(c.msg[3], kColumnMsgLen, "%s箍筋加密区构造配筋:   Av/(D*s)=%.3f%%   <   Av_min/(D*s)=%.3f%%\n", label,
                  100 * A / D, 100 * Amin / D);
    G_vsNewJss.AddVar(kJ, kF, "A`sv/(D*s)=%.3f/%.0f=%.3f%%<A`svmin/(D*s)=%.3f/%.0f=%.3f%%", A, D, 100 * A / D, Amin, D,
                      100 * Amin / D);
    G_vsNewJss.AddVar(kJ, kT, "　  故箍筋配筋量: A`sv~/s=%.3fmm^2~/mm", Amin);
    *Asv = Amin;
  }
}

void PJ_COLUMN_2010::Dan_LaYaJian(float b_, float h_, float, float V_, float, float* Asv, const char* label) {
  if (!label) label = "";
  float dummy = 0;
  if (!Asv) Asv = &dummy;
  const Kind kind = std::strcmp(label, "X向") == 0 ? kX : (std::strcmp(label, "Y向") == 0 ? kY : kO);
  const float Vc0 = std::sqrt(Vx_in * Vx_in + Vy_in * Vy_in);
  int item = 1;
  const float h0 = h_ - as;
  const float V = std::fabs(V_);
  float Nf = N_in;
  const float g = gamma_RE_v;

  const int rec = G_vsNewJss.IsNewJSS();
  int zero = 0, governs = 0;
  if (V <= 0.01f) {
    zero = 1;
    governs = 1;
    flags[3] = 1;
    G_vsNewJss.Disable();
  }
  if (kind != kO) G_vsNewJss.AddVar(kJ, kF, "h`0=h-a`s=%.0f-%.0f=%.0f*mm", h_, as, h0);

  float lam;
  if (kind == kX) {
    if (std::fabs(Vx_in) > 0.01f) {
      lam = std::fabs(My_in / Vx_in / h0);
      G_vsNewJss.AddVar(kJ, kF, "greek(l)`x=M/(Vh`0)=%.0f/(%.0f**%.0f)=%.2f", std::fabs(My_in), std::fabs(Vx_in), h0, lam);
    } else {
      lam = 3;
      G_vsNewJss.AddVar(kJ, kT, "　  x方向剪力为零, 取λ`x~=3.0");
    }
  } else if (kind == kY) {
    if (std::fabs(Vy_in) > 0.01f) {
      lam = std::fabs(Mx_in / Vy_in / h0);
      G_vsNewJss.AddVar(kJ, kF, "greek(l)`y=M/(Vh`0)=%.0f/(%.0f**%.0f)=%.2f", std::fabs(Mx_in), std::fabs(Vy_in), h0, lam);
    } else {
      lam = 3;
      G_vsNewJss.AddVar(kJ, kT, "　  y方向剪力为零, 取λ`y~=3.0");
    }
  } else {
    if (std::fabs(Vc0) > 0.01f) {
      lam = std::fabs(std::sqrt(Mx_in * Mx_in + My_in * My_in) / Vc0 / h0);
      G_vsNewJss.AddVar(kJ, kF,
                        "greek(l)=sqr(mark(M,x,2)+mark(M,y,2))/(sqr(mark(V,x,2)+mark(V,y,2))*h`0)=sqr(%.0f^2+%.0f^2)/(sqr(%.0f^2+%.0f^2)**%.0f)=%.2f",
                        std::fabs(Mx_in), std::fabs(My_in), std::fabs(Vx_in), std::fabs(Vy_in), h0, lam);
    } else {
      lam = 3;
      G_vsNewJss.AddVar(kJ, kT, "　  剪力为零, 取λ=3.0");
    }
  }
  if (lam < 1) {
    G_vsNewJss.AddVar(kJ, kT, Member("　  λ`x~=%.1f < 1.0, 取λ`x~=1.0", kind).c_str(), lam);
    lam = 1;
  }
  if (lam > 3) {
    G_vsNewJss.AddVar(kJ, kT, Member("　  λ`x~=%.1f > 3.0, 取λ`x~=3.0", kind).c_str(), lam);
    lam = 3;
  }
  const char* comb = (Vx > 0.0001f && Vy > 0.0001f) ? "=(V`x~^2~+V`y~^2~)^1/2~" : "";

  // Section check.
  float beta, limit;
  if (!bSeismic) {
    G_vsNewJss.AddVar(kJ, kT, "　  (%d)截面验算, 根据《混凝土规范》式6.3.1: ", item++);
    const float rho = h0 / b_;
    VrJGFunEx::JH_GetLinePointY(4, 0.25f, 6, 0.2f, rho, beta, 0);
    if (rho <= 4) {
      G_vsNewJss.AddVar(kJ, kT, "　  h`w~/b=%.1f ≤ 4, 受剪截面系数取0.25", rho);
    } else if (rho >= 6) {
      G_vsNewJss.AddVar(kJ, kT, "　  h`w~/b=%.1f ≥ 6, 受剪截面系数取0.2", rho);
    } else {
      G_vsNewJss.AddVar(kJ, kT, "　  4 < h`w~/b=%.1f < 6, 受剪截面系数经过插值计算应取%.2f", rho, beta);
    }
    const float c = beta / g;
    limit = c * m_fBetaC2010 * fc * b_ * h0 + 1.0f;
  } else {
    G_vsNewJss.AddVar(kJ, kT, "　  (%d)截面验算, 根据《混凝土规范》式11.3.3: ", item++);
    if (lam > 2) {
      beta = 0.2f;
      G_vsNewJss.AddVar(kJ, kT, "　  剪跨比λ=%.1f > 2, 受剪截面系数取0.2", lam);
    } else {
      beta = 0.15f;
      G_vsNewJss.AddVar(kJ, kT, "　  剪跨比λ=%.1f ≤ 2, 受剪截面系数取0.15", lam);
    }
    limit = beta / g * m_fBetaC2010 * fc * b_ * h0;
  }
  const float c = beta / g;
  const float V1 = V / g;
  const bool pass = V1 <= limit;
  if (!pass) SetMsg(1, "%s抗剪截面尺寸不满足要求:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", label, V1 / 1000, limit / 1000);
  {
    const std::string name = std::string("Zhu.Jian.RTF.JieMian") + Suffix(kind);
    const char* cap = "柱截面尺寸是否不足";
    const std::string mark = pass ? "" : "　\x01" "06";
    const char* rel = pass ? "<" : ">";
    const char* tail = pass ? "截面满足" : "截面尺寸不满足要求!";
    if (!bSeismic) {
      if (kind == kO) {
        const std::string f = mark + "V`c~%s=%.2fkN " + rel + " %.2fβ`c~f`c~bh`0~=%.2fkN " + tail;
        m_vsJianNiu.SetVar(name.c_str(), cap, f.c_str(), comb, V1 / 1000, c * g, limit / 1000);
      } else {
        const std::string f = mark + Member("V`x~", kind) + "=%.2fkN " + rel + " %.2fβ`c~f`c~bh`0~=%.2fkN " + tail;
        m_vsJianNiu.SetVar(name.c_str(), cap, f.c_str(), V1 / 1000, c * g, limit / 1000);
      }
      const std::string F = Member("V`x", kind) + "=%.2f*kN " + rel +
                            " %.2f*greek(b)`c*f`c*b*h`0=%.2f**%.2f**%.1f**%.0f**%.0f=%.2f*kN";
      G_vsNewJss.AddVar(kJ, kF, F.c_str(), V / 1000, c, c, m_fBetaC2010, fc, b_, h0, limit / 1000);
    } else {
      if (kind == kO) {
        const std::string f = mark + "λ=%.2f, V`c~%s=%.2fkN " + rel + " %.2fβ`c~f`c~bh`0~/γ`RE~=%.2fkN " + tail;
        m_vsJianNiu.SetVar(name.c_str(), cap, f.c_str(), lam, comb, V1 / 1000, beta, limit / 1000);
      } else {
        const std::string f =
            mark + "λ=%.2f, " + Member("V`x~", kind) + "=%.2fkN " + rel + " %.2fβ`c~f`c~bh`0~/γ`RE~=%.2fkN " + tail;
        m_vsJianNiu.SetVar(name.c_str(), cap, f.c_str(), lam, V1 / 1000, beta, limit / 1000);
      }
      const std::string F = Member("V`x", kind) + "=%.2f*kN " + rel +
                            " (%.2f*greek(b)`c*f`c*b*h`0)/greek(g)`RE=(%.2f**%.2f**%.1f**%.0f**%.0f)/%.2f=%.2f*kN";
      G_vsNewJss.AddVar(kJ, kF, F.c_str(), V1 / 1000, beta, beta, m_fBetaC2010, fc, b_, h0, g, limit / 1000);
    }
    G_vsNewJss.AddVar(kJ, kT, "%s", pass ? "　  截面尺寸满足要求。" : "　  \x01" "06截面尺寸不满足要求!");
  }

  G_vsNewJss.AddVar(kJ, kT, "　  (%d)配筋计算", item++);
  const char* avName = kind == kX ? "Zhu.Jian.RTF.Avx" : (kind == kY ? "Zhu.Jian.RTF.Avy" : "Zhu.Jian.RTF.Av");
  const char* avCap = kind == kX ? "X向箍筋面积计算" : (kind == kY ? "Y向箍筋面积计算" : "圆箍筋面积计算");
  const float fyvh0 = fyv * h0;
  if (!IsShouLa(Nf)) {
    // Compression: the axial term counts up to 0.3 fc A.
    Nf = std::fabs(Nf);
    const float cap = 0.3f * fc * b_ * h_;
    char note[50] = "";
    if (Nf > cap) {
      G_vsNewJss.AddVar(kJ, kT, "　  N=%.2fkN > 0.3f`c~A=0.3×%.1f×%.0f×%.0f=%.2fkN, 取N=%.2fkN", Nf / 1000, fc, b_, h_,
                        cap / 1000, cap / 1000);
      Nf = cap;
      std::snprintf(note, sizeof note, "，N>0.3*fc*A，取N=0.3*fc*A=%.2fkN", Nf / 1000);
    }
    float Vc;
    if (!bSeismic) {
      Vc = 1.75f / (lam + 1) * ft * b_ * h0 + 0.07f * Nf;
      G_vsNewJss.AddVar(kJ, kT, "　  根据《混凝土规范》式6.3.12: ");
    } else {
      Vc = 1.05f / (lam + 1) * ft * b_ * h0 + 0.056f * Nf;
      G_vsNewJss.AddVar(kJ, kT, "　  根据《混凝土规范》式11.4.7: ");
    }
    *Asv = (V - Vc) / fyvh0;
    const float A = *Asv;
    if (!bSeismic) {
      if (kind == kX)
        m_vsJianNiu.SetVar(avName, avCap, "Asvx/s=(V-(1.75/(λ+1)*ft*h*b`0~+0.07*N))/(fyv*b`0~)=%.0fmm^2~/m%s", A * 1000, note);
      else if (kind == kY)
        m_vsJianNiu.SetVar(avName, avCap, "Asvy/s=(V-(1.75/(λ+1)*ft*b*h`0~+0.07*N))/(fyv*h`0~)=%.0fmm^2~/m%s", A * 1000, note);
      else
        m_vsJianNiu.SetVar(avName, avCap,
                           "Asv/s=(V-(1.75/(λ+1)*ft*b*h`0~+0.07*N))/(fyv*h`0~)=%.0fmm^2~/m，[b=1.76r=%.0f，h`0~=1.6r=%.0f%s]",
                           A * 1000, b_, h0, note);
      G_vsNewJss.AddVar(kJ, kF, "%s", Member("A`svx/s=(V-1.75/(greek(l)+1)*f`t*b*h`0-0.07*N)/(f`yv*h`0)", kind).c_str());
      G_vsNewJss.AddVar(kJ, kF, "=(%.0f-%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f-%.2f**%.2f**10^3)/(%.1f**%.0f)=%.3f*mm^2*str(/mm)",
                        V, 1.75, lam, 1.0, ft, b_, h0, 0.07, Nf / 1000, fyv, h0, A);
    } else {
      if (kind == kX)
        m_vsJianNiu.SetVar(avName, avCap,
                           "Asvx/s=(V*γ`RE~-(1.05/(λ+1)*ft*h*b`0~+0.056*N))/(fyv*b`0~)=%.0fmm^2~/m%s", A * 1000, note);
      else if (kind == kY)
        m_vsJianNiu.SetVar(avName, avCap,
                           "Asvy/s=(V*γ`RE~-(1.05/(λ+1)*ft*b*h`0~+0.056*N))/(fyv*h`0~)=%.0fmm^2~/m%s", A * 1000, note);
      else
        m_vsJianNiu.SetVar(
            avName, avCap,
            "Asv/s=(V*γ`RE~-(1.05/(λ+1)*ft*b*h`0~+0.056*N))/(fyv*h`0~)=%.0fmm^2~/m，[b=1.76r=%.0f，h`0~=1.6r=%.0f%s]",
            A * 1000, b_, h0, note);
      G_vsNewJss.AddVar(kJ, kF, "%s",
                        Member("A`svx/s=(V*greek(g)`RE-1.05/(greek(l)+1)*f`t*b*h`0-0.056*N)/(f`yv*h`0)", kind).c_str());
      G_vsNewJss.AddVar(kJ, kF,
                        "=(%.0f**%.2f-%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f-%.3f**%.2f**10^3)/(%.1f**%.0f)=%.3f*mm^2*str(/mm)",
                        V / g, g, 1.05, lam, 1.0, ft, b_, h0, 0.056, Nf / 1000, fyv, h0, A);
    }
  } else {
    // Tension: the concrete term may not go below zero, nor the stirrups
    // below 0.36 ft b / fyv.
    Nf = std::fabs(Nf);
    int neg = 0;
    G_vsNewJss.AddVar(kJ, kT, "%s", bSeismic == 1 ? "　  根据《混凝土规范》式11.4.8: " : "　  根据《混凝土规范》式6.3.14: ");
    const float alpha = bSeismic ? 1.05f : 1.75f;
    float Vc = alpha / (lam + 1) * ft * b_ * h0 - 0.2f * Nf;
    const float VcBook = Vc;
    if (Vc < 0) {
      Vc = 0;
      neg = 1;
    }
    *Asv = (V - Vc) / fyvh0;
    const float Amin_t = 0.36f * ft * b_ / fyv;
    const bool minGov = Amin_t > *Asv;
    const char* first = "%.2f/(greek(l)`x+1)*f`t*b*h`0-0.2*N=%.2f/(%.2f+%.0f)**%.1f**%.0f**%.0f-%.1f**%.3f**10^3=%.0f";
    const std::string head = std::string(bSeismic ? "1.05" : "1.75") + Member(first + 4, kind);
    if (neg) {
      G_vsNewJss.AddVar(kJ, kF, (head + "<0.0").c_str(), alpha, lam, 1.0, ft, b_, h0, 0.2, Nf / 1000, VcBook);
      G_vsNewJss.AddVar(kJ, kT, "%s",
                        Member("　  故式6.3.14右边的计算值应该取为f`yv~A`svx~h`0~/s, 此时公式变为: ", kind).c_str());
      if (!bSeismic)
        G_vsNewJss.AddVar(kJ, kF, Member("A`svx/s=V/(f`yv*h`0)=%.0f/(%.1f**%.0f)=%.3f*mm^2*str(/mm)", kind).c_str(), V / g,
                          fyv, h0, *Asv);
      else
        G_vsNewJss.AddVar(kJ, kF,
                          Member("A`svx/s=V*greek(g)`RE/(f`yv*h`0)=%.0f/(%.1f**%.0f)=%.3f*mm^2*str(/mm)", kind).c_str(),
                          V, fyv, h0, *Asv);
    } else {
      G_vsNewJss.AddVar(kJ, kF, (head + ">0.0").c_str(), alpha, lam, 1.0, ft, b_, h0, 0.2, Nf / 1000, Vc);
      const bool shortEnd = kind == kX || (!bSeismic && minGov);
      const std::string t = Member("　  故式6.3.14右边的计算值大于f`yv~A`svx~h`0~/s, 此时", kind) +
                            (shortEnd ? ": " : "公式变为: ");
      G_vsNewJss.AddVar(kJ, kT, "%s", t.c_str());
      G_vsNewJss.AddVar(kJ, kF, "%s",
                        Member(bSeismic ? "A`svx/s=(V*greek(g)`RE-1.05/(greek(l)`x+1)*f`t*b*h`0+0.2*N)/(f`yv*h`0)"
                                        : "A`svx/s=(V-1.75/(greek(l)`x+1)*f`t*b*h`0+0.2*N)/(f`yv*h`0)",
                               kind)
                            .c_str());
      G_vsNewJss.AddVar(kJ, kF, "=(%.0f-%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f+%.2f**%.2f**10^3)/(%.1f**%.0f)=%.3f*mm^2*str(/mm)",
                        bSeismic ? V : V / g, alpha, lam, 1.0, ft, b_, h0, 0.2, Nf / 1000, fyv, h0, *Asv);
    }
    const float A = *Asv;
    const char* chk = "f`yv*(A`svx/s)*h`0=%.1f**%.3f**%.0f=%.0f%s0.36*f`t*b*h`0=%.2f**%.2f**%.0f**%.0f=%.0f";
    G_vsNewJss.AddVar(kJ, kF, Member(chk, kind).c_str(), fyv, A, h0, fyv * A * h0, minGov ? "<=" : ">", 0.36, ft, b_, h0,
                      0.36f * ft * b_ * h0);
    if (minGov) {
      G_vsNewJss.AddVar(kJ, kT, "　  因此取: ");
      G_vsNewJss.AddVar(kJ, kF, Member("A`svx/s=0.36*f`t*b/f`yv=%.2f**%.2f**%.0f/%.1f=%.3f*mm^2*str(/mm)", kind).c_str(),
                        0.36, ft, b_, fyv, Amin_t);
      *Asv = Amin_t;
    }
    const float As = *Asv;
    const char* mark = bSeismic ? "*γ`RE~" : "";
    const char* coef = bSeismic ? "1.05" : "1.75";
    if (Amin_t + 0.0001f > As) {
      if (kind == kX)
        m_vsJianNiu.SetVar(avName, avCap, "Asvx/s=0.36*ft*h/fyv=%.0fmm^2~/m", As * 1000);
      else if (kind == kY)
        m_vsJianNiu.SetVar(avName, avCap, "Asvy/s=0.36*ft*b/fyv=%.0fmm^2~/m", As * 1000);
      else
        m_vsJianNiu.SetVar(avName, avCap, "Asv/s=0.36*ft*b/fyv=%.0fmm^2~/m，[b=1.76r=%.0f]", As * 1000, b_);
    } else if (!neg) {
      if (kind == kX)
        m_vsJianNiu.SetVar(avName, avCap, "Asvx/s=(V%s-(%s/(λ+1)*ft*h*b`0~-0.2*N))/(fyv*b`0~)=%.0fmm^2~/m", mark, coef,
                           As * 1000);
      else if (kind == kY)
        m_vsJianNiu.SetVar(avName, avCap, "Asvy=(V%s-(%s/(λ+1)*ft*b*h`0~-0.2*N))/(fyv*h`0~)=%.0fmm^2~/m", mark, coef,
                           As * 1000);
      else
        m_vsJianNiu.SetVar(avName, avCap,
                           "Asv/s=(V%s-(%s/(λ+1)*ft*b*h`0~-0.2*N))/(fyv*h`0~)=%.0fmm^2~/m，[b=1.76r=%.0f，h`0~=%.0f]", mark,
                           coef, As * 1000, b_, h0);
    } else {
      if (kind == kX)
        m_vsJianNiu.SetVar(avName, avCap, "%s/(λ+1)*ft*h*b`0~-0.2*N < 0, Asvx/s=V%s/(fyv*b`0~)=%.0fmm^2~/m", coef, mark,
                           As * 1000);
      else if (kind == kY)
        m_vsJianNiu.SetVar(avName, avCap, "%s/(λ+1)*ft*b*h`0~-0.2*N < 0, Asvy=V%s/(fyv*h`0~)=%.0fmm^2~/m", coef, mark,
                           As * 1000);
      else
        m_vsJianNiu.SetVar(avName, avCap,
                           "%s/(λ+1)*ft*b*h`0~-0.2*N < 0, Asv/s=V%s/(fyv*h`0~)=%.0fmm^2~/m，[b=1.76r=%.0f，h`0~=%.0f]",
                           coef, mark, As * 1000, b_, h0);
    }
  }

  G_vsNewJss.NewJSS(rec);
  ColumnShearMinimum2010(*this, b_, h_, kind, label, zero, Asv, governs);
  if (governs) flags[3] = 1;
  m_vsJianNiu.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", flags[1] ? 1 : 0);
  m_vsJianNiu.SetVar((std::string("Zhu.Jian.bGouZao") + Suffix(kind)).c_str(), "抗剪箍筋构造配筋", "%d", governs);
}
