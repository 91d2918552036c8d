// Stirrups of one direction of a column under shear and torsion (2002 and
// 2010 editions): the section check, the shear span, the torsion reduction
// factor of the concrete and the shear-torsion formula, then the
// constructional minimum.
//
// The flags belong to the load case (set_value clears them), so a section
// found too small in x stays reported after the y design; each direction's
// minimum variable records that direction's own outcome.
#include <cmath>
#include <cstring>
#include <string>

#include "calcore/Column2002Twist.h"
#include "calcore/VarStoreEx.h"
#include "col_twist_core.h"
#include "drawkit3d/messages.h"

namespace {
enum Kind { kX, kY, kO };
}  // namespace

void PJ_COLUMN_TWIST_2002::Dan_LaYaJianNiu(float b_, float h_, float, float V_, float, float T, float* Asv,
                                           const char* label) {
  twist::DanLaYaJianNiuImpl(*this, {0, m_fBetaC}, b_, h_, V_, T, Asv, label, &m_fWt);
}

namespace twist {

void DanLaYaJianNiuImpl(PJ_COLUMN_2002& c, const TwistCode& e, float b_, float h_, float V_, float T, float* Asv,
                        const char* label, float* pWt) {
  const float as = c.as, ft = c.ft, fc = c.fc, fyv = c.fyv;
  const float Vx_in = c.Vx_in, Vy_in = c.Vy_in, Mx_in = c.Mx_in, My_in = c.My_in;
  const float Vx = c.Vx, Vy = c.Vy;
  const int bSeismic = c.bSeismic;
  const COLUMN_TYPE type = c.type;
  int* flags = c.flags;
  auto& msg = c.msg;

  if (!label) label = "";
  float dummy = 0;
  if (!Asv) Asv = &dummy;
  const Kind kind = std::strcmp(label, "X向") == 0 ? kX : (std::strcmp(label, "Y向") == 0 ? kY : kO);
  const float Vr = std::sqrt(Vx_in * Vx_in + Vy_in * Vy_in);
  const float h0 = h_ - as;
  const float V = std::fabs(V_);
  const float Nf = c.N_in;
  int item = 1;

  const int rec = G_vsNewJss.IsNewJSS();
  int zero = 0, governs = 0;
  if (V <= 0.01f) {
    zero = 1;
    governs = 1;
    flags[3] = 1;
    G_vsNewJss.Disable();
  }

  if (std::strcmp(label, "圆X向") == 0) {
    if (e.ed2010) {
      // 2010 keeps the equivalent rectangle whatever the axial force.
      G_vsNewJss.AddVar(kJ, kT,
                        "　  根据《混凝土规范》6.3.15, 圆形截面按b=1.76r=%.2f×%.0f=%.0fmm, h`0~=1.6r=%.2f×%.0f=%.0fmm的矩形截面计算。",
                        1.76, b_ / 1.76f, b_, 1.6, h0 / 1.6f, h0);
    } else if (IsShouLa(Nf)) {
      G_vsNewJss.AddVar(kJ, kT, "　  根据《混凝土规范》7.5.15, 圆形截面按b=1.414r, h=1.414r的内接矩形截面计算。");
      G_vsNewJss.AddVar(kJ, kF, "h`0=h-a`s=%.0f-%.0f=%.0f*mm", h_, as, h0);
    } else {
      G_vsNewJss.AddVar(kJ, kT,
                        "　  根据《混凝土规范》7.5.15, 圆形截面按b=1.76r=%.2f×%.0f=%.0fmm, h`0~=1.6r=%.2f×%.0f=%.0fmm的矩形截面计算。",
                        1.76, b_ / 1.76f, b_, 1.6, h0 / 1.6f, h0);
    }
  } else {
    G_vsNewJss.AddVar(kJ, kF, "h`0=h-a`s=%.0f-%.0f=%.0f*mm", h_, as, h0);
  }

  float lam = 3;
  if (kind == kX) {
    if (std::fabs(Vx_in) > 0.01f) {
      lam = std::fabs(My_in / (Vx_in * h0));
      G_vsNewJss.AddVar(kJ, kF, "greek(l)=M/(Vh`0)=%.0f/(%.0f**%.0f)=%.2f", std::fabs(My_in), std::fabs(Vx_in), h0, lam);
    } else {
      G_vsNewJss.AddVar(kJ, kT, "　  x方向剪力为零, 取λ=3.0");
    }
  } else if (kind == kY) {
    if (std::fabs(Vy_in) > 0.01f) {
      lam = std::fabs(Mx_in / (Vy_in * h0));
      G_vsNewJss.AddVar(kJ, kF, "greek(l)=M/(Vh`0)=%.0f/(%.0f**%.0f)=%.2f", std::fabs(Mx_in), std::fabs(Vy_in), h0, lam);
    } else {
      G_vsNewJss.AddVar(kJ, kT, "　  y方向剪力为零, 取λ=3.0");
    }
  } else {
    if (Vr > 0.01f) {
      lam = std::sqrt(Mx_in * Mx_in + My_in * My_in) / (Vr * h0);
      if (e.ed2010)
        G_vsNewJss.AddVar(kJ, kF,
                          "greek(l)=sqr(mark(M,x,2)+mark(M,y,2))/(sqr(mark(V,x,2)+mark(V,y,2))*h`0)=sqr(%.0f^2+%.0f^2)/"
                          "(sqr(%.0f^2+%.0f^2)**%.0f)=%.2f",
                          std::fabs(Mx_in), std::fabs(My_in), std::fabs(Vx_in), std::fabs(Vy_in), h0, lam);
      else
        G_vsNewJss.AddVar(kJ, kF, "greek(l)=sqr(mark(M,x,2)+mark(M,y,2))/(Vh`0)=sqr(%.0f^2+%.0f^2)/(%.0f**%.0f)=%.2f",
                          std::fabs(Mx_in), std::fabs(My_in), Vr, h0, lam);
    } else {
      G_vsNewJss.AddVar(kJ, kT, "　  剪力为零, 取λ=3.0");
    }
  }
  if (lam < 1) {
    G_vsNewJss.AddVar(kJ, kT, "　  λ=%.1f < 1.0, 取λ=1.0", lam);
    lam = 1;
  } else if (lam > 3) {
    G_vsNewJss.AddVar(kJ, kT, "　  λ=%.1f > 3.0, 取λ=3.0", lam);
    lam = 3;
  }
  const char* s = std::fabs(Vx) > 0.0001f && std::fabs(Vy) > 0.0001f ? "=(V`x~^2~+V`y~^2~)^1/2~" : "";

  // Section check.
  const float g = c.gamma_RE_v;
  const float Vc = V / g;
  float beta, L;
  if (!bSeismic) {
    G_vsNewJss.AddVar(kJ, kT,
                      e.ed2010 ? "　  (%d)截面验算, 根据《混凝土规范》式6.3.1" : "　  (%d)截面验算, 根据《混凝土规范》式7.5.1",
                      item++);
    const float r = h0 / b_;
    if (r <= 4) {
      beta = 0.25f;
      G_vsNewJss.AddVar(kJ, kT, "　  h`w~/b=%.1f ≤ 4, 受剪截面系数取0.25", r);
    } else if (r >= 6) {
      beta = 0.2f;
      G_vsNewJss.AddVar(kJ, kT, "　  h`w~/b=%.1f ≥ 6, 受剪截面系数取0.2", r);
    } else {
      beta = 0.25f - (r - 4) * 0.025f;
      G_vsNewJss.AddVar(kJ, kT, "　  4 < h`w~/b=%.1f < 6, 受剪截面系数经过插值计算应取%.2f", r, beta);
    }
    L = beta / g * e.betaC * fc * b_ * h0 + 1.0f;
  } else {
    G_vsNewJss.AddVar(kJ, kT, "　  (%d)截面验算, 根据《混凝土规范》式11.4.8", item++);
    if (lam > 2) {
      beta = 0.2f;
      G_vsNewJss.AddVar(kJ, kT, "　  剪跨比λ=%.1f > 2, 受剪截面系数取0.2", lam);
    } else {
      beta = 0.15f;
      G_vsNewJss.AddVar(kJ, kT, "　  剪跨比λ=%.1f ≤ 2, 受剪截面系数取0.15", lam);
    }
    L = beta / g * e.betaC * fc * b_ * h0;
  }
  const int fails = Vc > L;
  if (fails)
  {
    flags[1] = 1;
    std::snprintf(msg[1], kColumnMsgLen, "%s抗剪截面尺寸不满足要求:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", label,
                  Vc / 1e3f, L / 1e3f);
  }
  {
    const char* sym = kind == kX ? "V`x" : (kind == kY ? "V`y" : "V`c");
    const std::string head = std::string(sym) + "~" + (kind == kO ? s : "");
    const char* cmp = fails ? ">" : "<";
    const char* mark = fails ? "　\x01" "06" : "";
    const char* verdict = fails ? "抗剪截面尺寸不满足要求!" : "抗剪截面满足";
    const char* name = kind == kX ? "Zhu.Jian.RTF.JieMian_X"
                                  : (kind == kY ? "Zhu.Jian.RTF.JieMian_Y" : "Zhu.Jian.RTF.JieMian_O");
    if (!bSeismic) {
      c.vsJian.SetVar(name, "柱截面尺寸是否不足", "%s%s=%.2fkN %s %.2fβ`c~f`c~bh`0~=%.2fkN %s", mark, head.c_str(),
                         Vc / 1e3f, cmp, beta, L / 1e3f, verdict);
      G_vsNewJss.AddVar(kJ, kF, "%s=%.2f*kN %s %.2f*greek(b)`c*f`c*b*h`0=%.2f**%.2f**%.1f**%.0f**%.0f=%.2f*kN", sym,
                        V / 1e3f, cmp, beta, beta, e.betaC, fc, b_, h0, L / 1e3f);
    } else {
      c.vsJian.SetVar(name, "柱截面尺寸是否不足", "%sλ=%.2f, %s=%.2fkN %s %.2fβ`c~f`c~bh`0~/γ`RE~=%.2fkN %s", mark,
                         lam, head.c_str(), Vc / 1e3f, cmp, beta, L / 1e3f, verdict);
      G_vsNewJss.AddVar(kJ, kF,
                        "%s=%.2f*kN %s (%.2f*greek(b)`c*f`c*b*h`0)/greek(g)`RE=(%.2f**%.2f**%.1f**%.0f**%.0f)/%.2f=%.2f*kN",
                        sym, Vc / 1e3f, cmp, beta, beta, e.betaC, fc, b_, h0, g, L / 1e3f);
    }
    if (fails)
      G_vsNewJss.AddVar(kJ, kT, "　  \x01" "06截面尺寸不满足要求!");
    else
      G_vsNewJss.AddVar(kJ, kT, "　  截面尺寸满足要求。");
  }

  // Torsional plastic modulus of the rectangle passed.
  G_vsNewJss.AddVar(kJ, kT, "　  (%d)配筋计算", item++);
  G_vsNewJss.AddVar(kJ, kT, "　  计算截面受扭塑性抵抗矩W`t~: ");
  const float bmin = b_ < h_ ? b_ : h_, bmax = b_ < h_ ? h_ : b_;
  const float Wt = bmin * bmin / 6 * (3 * bmax - bmin);
  if (type == COLUMN_RECT) {
    if (b_ > h_)
      G_vsNewJss.AddVar(kJ, kF, "W`t=h^2/6*(3*b-h)=%.0f^2/%.0f**(%.0f**%.0f-(%.0f+%.0f))=%.0f*mm^3", bmin, 6.0, 3.0, bmax,
                        bmin - as, as, Wt);
    else
      G_vsNewJss.AddVar(kJ, kF, "W`t=b^2/6*(3*h-b)=%.0f^2/%.0f**(%.0f**(%.0f+%.0f)-%.0f)=%.0f*mm^3", bmin, 6.0, 3.0,
                        bmax - as, as, bmin, Wt);
  } else {
    G_vsNewJss.AddVar(kJ, kF, "W`t=b^2/6*(3*h-b)=%.0f^2/%.0f**(%.0f**(%.0f+%.0f)-%.0f)=%.0f*mm^3", b_, 6.0, 3.0, h0, as,
                      b_, b_ * b_ / 6 * (3 * h_ - b_));
  }
  *pWt = Wt;

  if (std::fabs(T) < 0.00001f) {
    tell_error(100, "扭矩为零，不适用本计算");
    G_vsNewJss.NewJSS(rec);
    return;
  }

  float bt = 1.5f / (1 + 0.2f * (lam + 1) * V * Wt / (T * b_ * h0));
  G_vsNewJss.AddVar(kJ, kT,
                    e.ed2010 ? "　  计算剪扭构件混凝土受扭承载力降低系数β`t~, 根据《混凝土规范》式6.4.8-5: "
                             : "　  计算剪扭构件混凝土受扭承载力降低系数β`t~, 根据《混凝土规范》式7.6.8-5: ");
  G_vsNewJss.AddVar(kJ, kF,
                    "greek(b)`t=1.5/(1+0.2*(greek(l)+1)*(VW`t/Tbh`0))=1.5/(1+0.2**(%.2f+1)**(%.0f**%.0f/(%.0f**%.0f**%.0f)))=%.3f",
                    lam, V, Wt, T, b_, h0, bt);
  if (bt < 0.5f) {
    G_vsNewJss.AddVar(kJ, kT, "　  β`t~=%.2f < 0.5, 取β`t~=0.5", bt);
    bt = 0.5f;
  } else if (bt > 1.0f) {
    G_vsNewJss.AddVar(kJ, kT, "　  β`t~=%.2f > 1.0, 取β`t~=1.0", bt);
    bt = 1.0f;
  }

  // Stirrups for the shear.
  std::string u;
  const int tension = IsShouLa(Nf);
  float Nw = std::fabs(Nf);
  float A;
  if (tension) {
    float Vt = 1.75f / (lam + 1) * ft * b_ * h0 - 0.2f * Nw;
    if (Vt < 0) {
      Vt = 0;
      u = "，1.75/(λ+1)*f`t~*b*h~0~-0.2*N<0，取1.75/(λ+1)*f`t~*b*h`0~-0.2*N=0";
    }
    A = (V - (1.5f - bt) * Vt) / (h0 * fyv);
  } else {
    const float cap = 0.3f * fc * b_ * h_;
    if (Nw > cap) {
      G_vsNewJss.AddVar(kJ, kT, "　  N=%.2fkN > 0.3f`c~A=%.1f×%.1f×%.0f=%.2fkN, 取N=%.2fkN", Nw / 1e3f, 0.3, fc, b_ * h_,
                        cap / 1e3f, cap / 1e3f);
      Nw = cap;
      char buf[96];
      std::snprintf(buf, sizeof buf, "，N>0.3*fc*A，取N=0.3*fc*A=%.2fkN", cap / 1e3f);
      u = buf;
    }
    A = (V - (1.5f - bt) * (1.75f / (lam + 1) * ft * b_ * h0 + 0.07f * Nw)) / (h0 * fyv);
  }
  *Asv = A;
  G_vsNewJss.AddVar(kJ, kT,
                    !e.ed2010 ? "　  根据《混凝土规范》式7.6.13: "
                              : (tension ? "　  根据《混凝土规范》式6.4.17: " : "　  根据《混凝土规范》式6.4.14: "));
  const char* pm = tension ? "-0.2*N" : "+0.07*N";
  if (kind == kX) {
    c.vsJian.SetVar("Zhu.Jian.RTF.Avx", "X向箍筋面积计算",
                       "Asvx/s=(V-(1.5-βt)(1.75/(λ+1)*f`t~*h*b`0~%s))/(fyv*b`0~)=%.0fmm^2~/m%s", pm, A * 1e3f, u.c_str());
    G_vsNewJss.AddVar(kJ, kF, "A`svx/s=(V-(1.5-greek(b)`t)*(1.75/(greek(l)+1)*f`t*h*b`0%s))/(f`yv*b`0)", pm);
  } else if (kind == kY) {
    c.vsJian.SetVar("Zhu.Jian.RTF.Avy", "Y向箍筋面积计算",
                       "Asvy/s=(V-(1.5-βt)(1.75/(λ+1)*f`t~*b*h`0~%s))/(fyv*h`0~)=%.0fmm^2~/m%s", pm, A * 1e3f, u.c_str());
    G_vsNewJss.AddVar(kJ, kF, "A`svy/s=(V-(1.5-greek(b)`t)*(1.75/(greek(l)+1)*f`t*b*h`0%s))/(f`yv*h`0)", pm);
  } else {
    c.vsJian.SetVar("Zhu.Jian.RTF.Av", "圆箍筋面积计算",
                       "Asv/s=(V-(1.5-βt)(1.75/(λ+1)*f`t~*b*h`0~%s))/(fyv*h`0~)=%.0fmm^2~/m，[b=1.76r=%.0f，h`0~=1.6r=%.0f%s]",
                       pm, A * 1e3f, b_, h0, u.c_str());
    G_vsNewJss.AddVar(kJ, kF, "A`sv/s=(V-(1.5-greek(b)`t)*(1.75/(greek(l)+1)*f`t*b*h`0%s))/(f`yv*h`0)", pm);
  }
  G_vsNewJss.AddVar(kJ, kF,
                    "=(%.0f-(%.1f-%.3f)**(%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f%s%.2f**%.2f**10^3))/(%.1f**%.0f)=%.3f*mm^2*str(/mm)",
                    V, 1.5, bt, 1.75, lam, 1.0, ft, b_, h0, tension ? "-" : "+", tension ? 0.2 : 0.07, Nw / 1e3f, fyv, h0,
                    A);
  G_vsNewJss.NewJSS(rec);

  // Constructional minimum.
  auto texts = [&c]() {
    if (!c.m_strRouVMin.IsEmpty()) G_vsNewJss.AddVar(kJ, kT, "%s", c.m_strRouVMin.GetString());
    if (!c.m_strC35.IsEmpty()) G_vsNewJss.AddVar(kJ, kT, "%s", c.m_strC35.GetString());
  };
  const char* zeroText = "　  剪力为零, 采用构造配筋: ";
  const char* zeroMinHead = "　  计算箍筋构造配筋A`svmin~/s:";
  const char* minHead = e.ed2010 ? "　   计算箍筋构造配筋A`svmin~/s:" : zeroMinHead;
  const float rho = c.rho_v_min;
  if (type == COLUMN_RECT) {
    const float Amin = rho * b_ * h_ / ((b_ - 2 * (as - 10)) + (h_ - 2 * (as - 10)));
    auto aminLine = [&] {
      G_vsNewJss.AddVar(kJ, kF,
                        "A`svmin/s=greek(r)`min*b*h/(b-2*(a`s-10)+h-2*(a`s-10))=%.4f**%.0f**%.0f/(%.0f-%.0f**(%.0f-%.0f)+%.0f-"
                        "%.0f**(%.0f-%.0f))=%.3f*mm^2*str(/mm)",
                        rho, b_, h_, b_, 2.0, as, 10.0, h_, 2.0, as, 10.0, Amin);
    };
    const char* sv = kind == kX ? "A`svx" : "A`svy";
    if (!zero) {
      texts();
      G_vsNewJss.AddVar(kJ, kT, "%s", minHead);
      aminLine();
      const float a = *Asv;
      if (a < Amin) {
        flags[3] = 1;
        governs = 1;
        std::snprintf(msg[3], kColumnMsgLen, "%s箍筋加密区构造配筋:   Av/(b*s)=%.3f%%   <   Av_min/(b*s)=%.3f%%\n", label,
                      100 * a / b_, 100 * Amin / b_);
        G_vsNewJss.AddVar(kJ, kF, "%s/(b*s)=%.3f/%.0f=%.3f%%<A`svmin/(b*s)=%.3f/%.0f=%.3f%%", sv, a, b_, 100 * a / b_, Amin,
                          b_, 100 * Amin / b_);
        G_vsNewJss.AddVar(kJ, kT, "　  故箍筋配筋量: %s~/s=%.3fmm^2~/mm", sv, Amin);
        *Asv = Amin;
      } else {
        G_vsNewJss.AddVar(kJ, kF, "%s/(b*s)=%.3f/%.0f=%.3f%%>A`svmin/(b*s)=%.3f/%.0f=%.3f%%", sv, a, b_, 100 * a / b_, Amin,
                          b_, 100 * Amin / b_);
        G_vsNewJss.AddVar(kJ, kT, "　  故箍筋配筋量: %s~/s=%.3fmm^2~/mm", sv, a);
      }
    } else {
      std::snprintf(msg[3], kColumnMsgLen, "%s剪力为零, 采用构造配筋\n", label);
      G_vsNewJss.AddVar(kJ, kT, "%s", zeroText);
      texts();
      *Asv = Amin;
      G_vsNewJss.AddVar(kJ, kT, "%s", zeroMinHead);
      aminLine();
      G_vsNewJss.AddVar(kJ, kF, "%s/(b*s)=A`svmin/(b*s)=%.3f%%", sv, 100 * Amin / b_);
    }
  } else {
    const float r = c.b, D = 2 * r;
    const float Amin = rho * r * r / (r - as);
    const char* aminF = "A`svmin/s=greek(r)`min*r^2/(r-a`s)=%.4f**%.0f**%.0f/(%.0f-%.0f)=%.3f*mm^2*str(/mm)";
    if (!zero) {
      texts();
      G_vsNewJss.AddVar(kJ, kT, "%s", minHead);
      G_vsNewJss.AddVar(kJ, kF, aminF, rho, r, r, r, as, Amin);
      const float a = *Asv;
      if (a < Amin) {
        flags[3] = 1;
        governs = 1;
        std::snprintf(msg[3], kColumnMsgLen, "%s箍筋加密区构造配筋:   Av/(D*s)=%.3f%%   <   Av_min/(D*s)=%.3f%%\n", label,
                      100 * a / D, 100 * Amin / D);
        G_vsNewJss.AddVar(kJ, kF, "A`sv/(D*s)=%.3f%%<A`svmin/(D*s)=%.3f%%", 100 * a / D, 100 * Amin / D);
        G_vsNewJss.AddVar(kJ, kT, "　  故箍筋配筋量: A`sv~/s=%.3fmm^2~/mm", Amin);
        *Asv = Amin;
      } else {
        G_vsNewJss.AddVar(kJ, kF, "A`sv/(D*s)=%.3f%%>A`svmin/(D*s)=%.3f%%", 100 * a / D, 100 * Amin / D);
        G_vsNewJss.AddVar(kJ, kT, "　  故箍筋配筋量: A`sv~/s=%.3fmm^2~/mm", a);
      }
    } else {
      *Asv = Amin;
      std::snprintf(msg[3], kColumnMsgLen, "%s剪力为零, 采用构造配筋\n", label);
      G_vsNewJss.AddVar(kJ, kT, "%s", zeroText);
      texts();
      if (IsShouLa(c.N_in)) {
        G_vsNewJss.AddVar(kJ, kF,
                          "A`sv/(D*s)=A`svmin/s=greek(r)`min*r^2/(r-a`s)=%.4f**%.0f**%.0f/(%.0f-%.0f)=%.3f*mm^2*str(/mm)", rho,
                          r, r, r, as, Amin);
      } else {
        G_vsNewJss.AddVar(kJ, kT, "%s", zeroMinHead);
        G_vsNewJss.AddVar(kJ, kF, aminF, rho, r, r, r, as, Amin);
        G_vsNewJss.AddVar(kJ, kF, "A`sv/s=A`svmin/s=%.3f*mm^2*str(/mm)", Amin);
      }
    }
  }

  c.vsJian.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", flags[1] ? 1 : 0);
  c.vsJian.SetVar(kind == kX ? "Zhu.Jian.bGouZao_X" : (kind == kY ? "Zhu.Jian.bGouZao_Y" : "Zhu.Jian.bGouZao_O"),
                     "抗剪扭箍筋构造配筋", "%d", governs);
}

}  // namespace twist
