// The steps of the column-with-torsion design that the 2002 and 2010 objects
// share. The two classes have the same torsion members on different base
// chains, so the steps are templates on the object; TwistCode carries what
// the editions do differently (their clause texts, the equivalent rectangle
// of a round section in tension, their beta_c), DriverEdition what their
// drivers add (heading numbers, the torque limit, which two-direction shear).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calcore/Column.h"
#include "calcore/MemberBase.h"
#include "calcore/VarStoreEx.h"
#include "col_setup_core.h"
#include "drawkit3d/messages.h"

namespace twist {

struct TwistCode {
  int ed2010;   // 1: the 2010 clauses and rules
  float betaC;  // the edition's beta_c
};

inline constexpr float kPi = 3.1415927f;
inline const char* const kT = "InsertText";
inline const char* const kF = "InsertFormula";
inline const char* const kNiu = "YAJIANNIU";
inline const char* const kJ = "JIAN";
// A torque at or below this (N*mm) is no torque: the torsion formulas have
// nothing to design and would leave the shear stirrups unset.
inline constexpr float kNoTorque = 1.0f;

inline void Heading(const char* type, const char* fmt, int a, int b) { G_vsNewJss.AddVar(type, kT, fmt, a, b); }

// Flag k with its message (the objects' own SetMsg is not reachable here).
inline void Flag(PJ_COLUMN_OLD& c, int k, const char* fmt, double a, double b, double d) {
  c.flags[k] = 1;
  std::snprintf(c.msg[k], kColumnMsgLen, fmt, a, b, d);
}

// The equivalent rectangle of a round section (radius in b): 1.76r by
// 1.6r + a_s; the 2002 edition takes the inscribed square in tension.
template <class C>
void RoundRect(const C& c, const TwistCode& e, float* bw, float* hw) {
  if (!e.ed2010 && c.N > 0) {
    *bw = *hw = std::sqrt(2.0f) * c.b;
  } else {
    *bw = 1.76f * c.b;
    *hw = 1.6f * c.b + c.as;
  }
}

// The minimums of members in torsion, after the edition's default_min_PJ
// and its silent axial-ratio check.
template <class C>
void NiuMinimums(C& c, const TwistCode& e) {
  // Without a torque to detail for, the minimums are inert (0), so the
  // driver's detailing step changes nothing.
  c.m_fRouSvMin = c.m_fRouTlMin = 0;
  c.m_strRouSvMin.Empty();
  c.m_strRouTlMin.Empty();
  if (c.m_bGouZaoYaoQiu == 0 || !(c.m_fT > kNoTorque)) return;

  c.m_fRouSvMin = 0.28f * c.ft / c.fyv;
  c.m_strRouSvMin.Format(e.ed2010 ? "　  根据《混凝土规范》9.2.10: ρ`vmin~=0.28×f`t~/f`yv~=%.2f×%.2f/%.1f=%.2f%%"
                                  : "　  根据《混凝土规范》10.2.12: ρ`vmin~=0.28×f`t~/f`yv~=%.2f×%.2f/%.1f=%.2f%%",
                         0.28, c.ft, c.fyv, c.m_fRouSvMin * 100);
  c.m_strRouVJiaMi.Empty();
  float t;
  if (c.type == COLUMN_RECT) {
    const float ax = std::fabs(c.Vx), ay = std::fabs(c.Vy);
    const float tx = ax > 0.00001f ? c.m_fT / ax / c.h : 0;
    const float ty = ay > 0.00001f ? c.m_fT / ay / c.b : 0;
    t = (ax < 0.00001f && ay < 0.00001f) ? 2.0f : (tx > ty ? tx : ty);
  } else {
    const float V = std::sqrt(c.Vx * c.Vx + c.Vy * c.Vy);
    t = V > 0.00001f ? c.m_fT / V / (1.76f * c.b) : 2.0f;
  }
  if (t > 2) t = 2;
  c.m_fRouTlMin = 0.6f * std::sqrt(t) * c.ft / c.fy;
  c.m_strRouTlMin.Format("greek(r)`min=0.6*sqr(T/(V*b))**(f`t/f`y)=%.1f**%.2f**(%.2f/%.1f)=%.2f*%%", 0.6, std::sqrt(t),
                         c.ft, c.fy, c.m_fRouTlMin * 100);
}

// Detailing minimums of members in torsion (only with m_bGouZaoYaoQiu).
template <class C>
void DetailingMinimums(C& c, const TwistCode& e, float A, int bRound) {
  c.flags[4] = 0;
  if (c.m_bGouZaoYaoQiu != 1) return;
  G_vsNewJss.AddVar(kNiu, kT, "%s", "");
  G_vsNewJss.AddVar(kNiu, kT, "　  根据已知条件, 需要同时满足梁柱构造要求: ");
  if (!c.m_strRouSvMin.IsEmpty()) G_vsNewJss.AddVar(kNiu, kT, "%s", c.m_strRouSvMin.GetString());
  if (!c.m_strRouTlMin.IsEmpty()) {
    G_vsNewJss.AddVar(kNiu, kT, e.ed2010 ? "　  根据《混凝土规范》9.2.5:" : "　  根据《混凝土规范》10.2.5:");
    G_vsNewJss.AddVar(kNiu, kF, "%s", c.m_strRouTlMin.GetString());
  }
  const float Amin = c.m_fRouTlMin * A;
  if (Amin > c.m_fAstl) {
    c.flags[4] = 1;
    G_vsNewJss.AddVar(kNiu, kT, "　  抗扭纵筋: A`stl~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`stl~=%.0fmm^2~",
                      c.m_fAstl, c.m_fRouTlMin, A, Amin, Amin);
    c.m_fAstl = Amin;
  } else {
    G_vsNewJss.AddVar(kNiu, kT, "　  抗扭纵筋: A`stl~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", c.m_fAstl,
                      c.m_fRouTlMin, A, Amin);
  }
  G_vsNewJss.AddVar(kNiu, kT, "　  将抗扭纵筋按边长分布。");
  G_vsNewJss.AddVar(kNiu, kT, "%s", "");

  // Each direction is checked on its own demand, shear legs plus the two
  // torsion legs. Where the minimum governs, the shear stirrups make up the
  // difference and the torsion leg stays: the other direction and the
  // longitudinal bars still need it.
  for (int dir = 0; dir < 2; ++dir) {
    float* Asv = dir == 0 ? &c.Asv_x : &c.Asv_y;
    const float w = bRound ? 1.76f * c.b : (dir == 0 ? c.h : c.b);
    const float demand = 2 * c.m_fAst1 + *Asv;
    const float minimum = c.m_fRouSvMin * w;
    const char* d = dir == 0 ? "x" : "y";
    const char* sv = dir == 0 ? "A`svx~" : "A`svy~";
    const char* wl = bRound ? "ρ`vmin~×1.76×b" : "ρ`vmin~×h";
    if (minimum > demand) {
      *Asv = minimum - 2 * c.m_fAst1;
      G_vsNewJss.AddVar(kNiu, kT,
                        "　  %s方向抗剪箍筋和抗扭箍筋: %s+A`vt~×2=%.4fmm^2~/mm ≤ %s=%.4f×%.0f=%.4fmm^2~/mm, 取%s=%.4fmm^2~/mm, "
                        "A`vt~=%.4fmm^2~/mm",
                        d, sv, demand, wl, c.m_fRouSvMin, w, minimum, sv, *Asv, c.m_fAst1);
    } else {
      G_vsNewJss.AddVar(kNiu, kT, "　  %s方向抗剪箍筋和抗扭箍筋: %s+A`vt~×2=%.4fmm^2~/mm > %s=%.4f×%.0f=%.4fmm^2~/mm", d,
                        sv, demand, wl, c.m_fRouSvMin, w, minimum);
    }
  }
}

// The summary variable of the torsion longitudinal bars.
template <class C>
void Ast0Variable(C& c, int bRound) {
  if (c.m_fAstl < 0.0001f)
    c.vsWan.SetVar("Zhu.Niu.RTF.Ast0", "全部受扭纵筋", "%s", "---");
  else if (!bRound)
    c.vsWan.SetVar("Zhu.Niu.RTF.Ast0", "全部受扭纵筋",
                     c.flags[4] ? "全部受扭纵筋按构造配筋Ast0=%.0fmm^2~，按边长比例分配到各边。"
                                : "全部受扭纵筋Ast0=%.0fmm^2~，按边长比例分配到各边。",
                     c.m_fAstl);
  else
    c.vsWan.SetVar("Zhu.Niu.RTF.Ast0", "全部受扭纵筋",
                     c.flags[4] ? "全部受扭纵筋按构造配筋Ast0=%.0fmm^2~。[b=1.76r=%.0f，h`0~=1.6r=%.0f]"
                                : "全部受扭纵筋Ast0=%.0fmm^2~。[b=1.76r=%.0f，h`0~=1.6r=%.0f]",
                     c.m_fAstl, 1.76f * c.b, 1.6f * c.b);
}

// Torsion stirrups and longitudinal bars, after the two shear designs.
template <class C>
void ShouNiu(C& c, const TwistCode& e) {
  float bb = c.b, hh = c.h;
  const float as = c.as, ft = c.ft, fc = c.fc, fy = c.fy, fyv = c.fyv;
  if (c.type != COLUMN_RECT) RoundRect(c, e, &bb, &hh);
  if (bb - as <= 0 || hh - as <= 0) {
    tell_error(100, "截面尺寸不合理!");
    return;
  }
  const float b0 = bb - as, h0 = hh - as;
  const float T = c.m_fT;
  const float Wt = c.m_fWt;
  const float Vx = c.Vx, Vy = c.Vy;
  const float V = std::sqrt(Vx * Vx + Vy * Vy);
  G_vsNewJss.AddVar(kNiu, kF, "V=sqr(mark(V,x,2)+mark(V,y,2))=sqr(%.0f^2+%.0f^2)=%.0f*N", Vx, Vy, V);
  const float tau = V / (b0 * h0) + T / (0.8f * Wt);

  const float ratio = std::max(bb, hh) / std::min(bb, hh);
  float fac;
  if (ratio <= 4) {
    fac = 0.25f;
    G_vsNewJss.AddVar(kNiu, kT, "　  h`w~/b=%.1f ≤ 4, 受剪截面系数取0.25", ratio);
  } else if (ratio >= 6) {
    fac = 0.2f;
    G_vsNewJss.AddVar(kNiu, kT, "　  h`w~/b=%.1f ≥ 6, 受剪截面系数取0.2", ratio);
  } else {
    fac = 0.25f - (ratio - 4) * 0.025f;
    G_vsNewJss.AddVar(kNiu, kT, "　  4 < h`w~/b=%.1f < 6, 受剪截面系数经过插值计算应取%.2f", ratio, fac);
  }
  const float betaC = e.betaC;
  const float limit = fac * fc * betaC;
  G_vsNewJss.AddVar(kNiu, kT,
                    e.ed2010 ? "　  (%d)抗扭截面验算，根据《混凝土规范》式6.4.1: "
                             : "　  (%d)抗扭截面验算，根据《混凝土规范》式7.6.1: ",
                    1);
  if (tau > limit) {
    if (std::fabs(V) >= 1)
      Flag(c, 1, "抗剪扭截面不够: V/(bb*h0)+T/(0.8Wt)=%.3f(N/mm2)   >   %.3f*βc*fc=%.4f(N/mm2)\n", tau, fac, limit);
    else
      Flag(c, 1, "抗扭截面不够: T/(0.8Wt)=%.3f(N/mm2)   >   %.4f*βc*fc=%.3f(N/mm2)\n", tau, fac, limit);
    G_vsNewJss.AddVar(kNiu, kF,
                      "V/(b`0*h`0)+T/(0.8*W`t)=%.0f/(%.0f**%.0f)+%.0f/(%.1f**%.0f)=%.3f*str(N/mm)^2>%.2f*greek(b)`c*f`c="
                      "%0.2f**%.2f**%.1f=%.3f*str(N/mm)^2",
                      V, b0, h0, T, 0.8, Wt, tau, fac, fac, betaC, fc, limit);
    G_vsNewJss.AddVar(kNiu, kT, "　  \x01" "06截面尺寸不满足抗扭要求!");
    // The shear designs wrote their own verdict; the section as a whole fails.
    c.vsJian.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", 1);
  } else {
    G_vsNewJss.AddVar(kNiu, kF,
                      "V/(b`0*h`0)+T/(0.8*W`t)=%.0f/(%.0f**%.0f)+%.0f/(%.1f**%.0f)=%.3f*str(N/mm)^2<%.2f*greek(b)`c*f`c="
                      "%0.2f**%.2f**%.1f=%.3f*str(N/mm)^2",
                      V, b0, h0, T, 0.8, Wt, tau, fac, fac, betaC, fc, limit);
    G_vsNewJss.AddVar(kNiu, kT, "　  截面尺寸满足抗扭要求!");
  }

  G_vsNewJss.AddVar(kNiu, kT, "　  (%d)抗扭配筋计算", 2);
  const float bcor = bb - 2 * (as - 10), hcor = hh - 2 * (as - 10);
  const float Acor = bcor * hcor, ucor = 2 * (bcor + hcor);

  // Shear span ratios with the depths of the shear designs: Vx acts across
  // b (depth b - a_s), Vy across h (depth h - a_s).
  float bt = 1.0f;
  const float lx = std::fabs(c.Vx_in) > 0.01f ? std::fabs(c.My_in / (c.Vx_in * b0)) : 0;
  const float ly = std::fabs(c.Vy_in) > 0.01f ? std::fabs(c.Mx_in / (c.Vy_in * h0)) : 0;
  if (std::fabs(c.Vx_in) > 0.01f || std::fabs(c.Vy_in) > 0.01f) {
    float lam = lx > ly ? lx : ly;
    G_vsNewJss.AddVar(kNiu, kF,
                      "greek(l)=str(max{)*greek(l)`x*str(,)*greek(l)`y*str(})=str(max{)*%.2f*str(,)*%.2f*str(})=%.2f", lx,
                      ly, lam);
    if (lam < 1) {
      G_vsNewJss.AddVar(kNiu, kT, "　  λ=%.2f < 1.0, 取λ=1.0", lam);
      lam = 1;
    } else if (lam > 3) {
      G_vsNewJss.AddVar(kNiu, kT, "　  λ=%.2f > 3.0, 取λ=3.0", lam);
      lam = 3;
    }
    bt = 1.5f / (1 + 0.2f * (lam + 1) * (V * Wt) / (T * b0 * h0));
    G_vsNewJss.AddVar(kNiu, kF,
                      "greek(b)`t=1.5/(1+0.2*(greek(l)+1)*((V*W`t)/(T*b`0*h`0)))=1.5/(1+0.2**(%.2f+1)**((%.0f**%.0f)/"
                      "(%.0f**%.0f**%.0f)))=%.3f",
                      lam, V, Wt, T, b0, h0, bt);
    bt = std::clamp(bt, 0.5f, 1.0f);
  } else {
    G_vsNewJss.AddVar(kNiu, kT, "　  V`x~=V`y~=0, 取β`t~=1.0。");
  }

  const float A = bb * hh;
  const float zeta = c.m_fZeta;
  const float sz = std::sqrt(zeta);
  auto coreLines = [&] {
    G_vsNewJss.AddVar(kNiu, kT, "　  计算截面核心部分的面积A`cor~: ");
    G_vsNewJss.AddVar(kNiu, kF,
                      "A`cor=b`cor*h`cor=(b-2*(a`s-10))*(h-2*(a`s-10))=(%.0f-2**(%.0f-10))*(%.0f-2**(%.0f-10))=%.0f*mm^2", bb,
                      as, hh, as, Acor);
  };
  const float N = c.N;
  float Ast1;
  if (!IsShouLa(N)) {
    float Nw = std::fabs(c.N_in);
    const float cap = 0.3f * fc * A;
    if (Nw > cap) {
      G_vsNewJss.AddVar(kNiu, kT, "　  N=%.2fkN > 0.3f`c~A=%.1f×%.1f×%.0f=%.2fkN, 取N=%.2fkN", Nw / 1e3f, 0.3, fc, A,
                        cap / 1e3f, cap / 1e3f);
      Nw = cap;
    }
    Ast1 = (T - bt * (0.35f * ft + 0.07f * Nw / A) * Wt) / (1.2f * sz * fyv * Acor);
    coreLines();
    G_vsNewJss.AddVar(kNiu, kT,
                      e.ed2010 ? "　  计算单肢受扭箍筋A`st1~, 根据《混凝土规范》6.4.14-2: "
                               : "　  计算单肢受扭箍筋A`st1~, 根据《混凝土规范》7.6.13-2: ");
    G_vsNewJss.AddVar(kNiu, kF, "A`st*`1/s=(T-greek(b)`t*(0.35*f`t+0.07*(N/A))*W`t)/(1.2*sqr(greek(z))*f`yv*A`cor)");
    G_vsNewJss.AddVar(kNiu, kF,
                      "=(%.0f-%.3f**(%.2f**%.2f+%.2f**(%.2f**10^3/%.0f))**%.0f)/(%.1f**sqr(%.1f)**%.1f**%.0f)=%.3f*mm^2*str(/mm)",
                      T, bt, 0.35, ft, 0.07, Nw / 1e3f, A, Wt, 1.2, zeta, fyv, Acor, Ast1);
  } else {
    coreLines();
    float k = 0.35f * ft - 0.2f * N / A;
    const int zeroed = k < 0;
    if (zeroed) {
      G_vsNewJss.AddVar(kNiu, kF, "0.35*f`t-0.2*(N/A)=0.35**%.1f-0.2**(%.0f/%.0f)=%.4f<0", ft, N, A, k);
      G_vsNewJss.AddVar(kNiu, kT, "　  取0.35f`t~-0.2N/A=0.0");
      k = 0;
    }
    Ast1 = (T - bt * k * Wt) / (1.2f * sz * fyv * Acor);
    if (zeroed) {
      G_vsNewJss.AddVar(kNiu, kT,
                        e.ed2010 ? "　  计算单肢受扭箍筋A`st1~, 《混凝土规范》6.4.17-2变为: "
                                 : "　  计算单肢受扭箍筋A`st1~, 《混凝土规范》7.6.13-2变为: ");
      G_vsNewJss.AddVar(kNiu, kF, "A`st*`1/s=T/(1.2*sqr(greek(z))*f`yv*A`cor)");
      G_vsNewJss.AddVar(kNiu, kF, "=%.0f/(%.1f**sqr(%.1f)**%.1f**%.0f)=%.3f*mm^2*str(/mm)", T, 1.2, zeta, fyv, Acor,
                        Ast1);
    } else {
      G_vsNewJss.AddVar(kNiu, kT,
                        e.ed2010 ? "　  计算单肢受扭箍筋A`st1~, 根据《混凝土规范》6.4.17-2: "
                                 : "　  计算单肢受扭箍筋A`st1~, 根据《混凝土规范》7.6.13-2: ");
      G_vsNewJss.AddVar(kNiu, kF, "A`st*`1/s=(T-greek(b)`t*(0.35*f`t-0.2*(N/A))*W`t)/(1.2*sqr(greek(z))*f`yv*A`cor)");
      G_vsNewJss.AddVar(kNiu, kF,
                        "=(%.0f-%.3f**(%.2f**%.2f-%.2f**(%.2f**10^3/%.0f))**%.0f)/(%.1f**sqr(%.1f)**%.1f**%.0f)=%.3f*mm^2*str("
                        "/mm)",
                        T, bt, 0.35, ft, 0.2, N / 1e3f, A, Wt, 1.2, zeta, fyv, Acor, Ast1);
    }
  }
  G_vsNewJss.AddVar(kNiu, kT, "　  计算截面核心部分的周长u`cor~: ");
  G_vsNewJss.AddVar(kNiu, kF,
                    "u`cor=2*(b`cor+h`cor)=2*((b-2*(a`s-10))+(h-2*(a`s-10)))=2**(%.0f-2**(%.0f-10))+(%.0f-2**(%.0f-10))=%.0f*mm^2",
                    bb, as, hh, as, ucor);
  const float Astl = zeta * fyv * ucor * Ast1 / fy;
  G_vsNewJss.AddVar(kNiu, kT,
                    e.ed2010 ? "　  计算受扭纵筋A`stl~, 根据《混凝土规范》式6.4.4-2: "
                             : "　  计算受扭纵筋A`stl~, 根据《混凝土规范》式7.6.4-2: ");
  G_vsNewJss.AddVar(kNiu, kF, "A`stl=greek(z)*f`yv*u`cor*A`st*`1/(f`y*s)=%.1f**%.1f**%.0f**%.3f/%.1f=%.0f*mm^2", zeta,
                    fyv, ucor, Ast1, fy, Astl);
  c.m_fAst1 = Ast1 > 0 ? Ast1 : 0;
  c.m_fAstl = Astl > 0 ? Astl : 0;
}

// The load case after the edition's own set_value: the torque and the
// detailing switches, then the minimums.
template <class C>
void StoreTorque(C& c, float T, float zeta, int bGouZaoYaoQiu) {
  c.m_fT = c.m_fT0 = std::fabs(T);
  c.m_bGouZaoYaoQiu = bGouZaoYaoQiu;
  c.m_fZeta = zeta;
  c.default_min_PJ_Niu();
}

template <class C>
void MinimumsNiu(C& c, const TwistCode& e) {
  c.default_min_PJ();
  colsetup::RatioQuietly(c);
  NiuMinimums(c, e);
}

// Shear with torsion of one direction (dir 0: x, across h; 1: y, across b).
template <class C>
void ShearTorsion(C& c, const TwistCode& e, int dir) {
  float* Asv = dir == 0 ? &c.Asv_x : &c.Asv_y;
  const float V = dir == 0 ? c.Vx : c.Vy;
  if (c.type == COLUMN_RECT) {
    c.Dan_LaYaJianNiu(dir == 0 ? c.h : c.b, dir == 0 ? c.b : c.h, c.l0, V, c.N, c.m_fT, Asv, dir == 0 ? "X向" : "Y向");
    return;
  }
  float bw, hw;
  RoundRect(c, e, &bw, &hw);
  c.Dan_LaYaJianNiu(bw, hw, c.l0, V, c.N, c.m_fT, Asv, dir == 0 ? "圆X向" : "圆Y向");
}

// The two lines after the limit, whatever the edition's limit and operator.
inline void TorsionVerdict(int need) {
  G_vsNewJss.AddVar(kNiu, kT,
                    need ? "　  需要考虑扭矩。" : "　  不需要考虑扭矩, 可仅按偏压和受剪进行计算, 详细计算内容如前所述。");
}

// The shear designs of the edition's plain object (Plain) when torsion is not
// designed for, headed from *pSub on. ownXy: the two-direction shear is the
// object's own (a derived class may replace it), else Plain's.
template <class Plain, class C>
void PlainShear(C& c, int major, int bRound, const char* xHead, const char* yHead, int* pSub, int ownXy) {
  if (std::fabs(c.Vx) > 0.0001f && std::fabs(c.Vy) > 0.0001f && c.N < 0.0001f && !bRound) {
    Heading(kJ, xHead, major, (*pSub)++);
    c.Plain::LaYaJian_x();
    Heading(kJ, yHead, major, (*pSub)++);
    c.Plain::LaYaJian_y();
    Heading(kJ, "%d.%d xy双向受剪计算", major, (*pSub)++);
    if (ownXy)
      c.LaYaJian_xy(c.Asv_x, c.Asv_y);
    else
      c.Plain::LaYaJian_xy(c.Asv_x, c.Asv_y);
    return;
  }
  Heading(kJ, xHead, major, (*pSub)++);
  c.Plain::LaYaJian_x();
  if (!bRound) {
    Heading(kJ, yHead, major, (*pSub)++);
    c.Plain::LaYaJian_y();
  } else {
    c.Asv_y = c.Asv_x;
  }
}

// The protected steps are reached through the edition's lambdas, which also
// fix the argument each driver gives them.
template <class C>
struct DriverEdition {
  TwistCode code;
  // The number the headings count on from (2010: the book's index), read
  // where the edition reads it.
  int (*bookIndex)();
  int (*torsionNeeded)(C& c, float Wt, float A);
  void (*plainShear)(C& c, int bRound, const char* xHead, const char* yHead, int* pSub);
};

// The driver of equal bars: Spy designs biaxial bending, Plain the rest.
template <class Spy, class Plain, class C>
void Drive(C& c, const DriverEdition<C>& d) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  c.As_all = c.As_x = c.As_y = c.Asv_x = c.Asv_y = c.m_fAst1 = c.m_fAstl = 0;
  const int n = d.bookIndex();
  Heading(kNiu, "%d.%d 确定计算方法", n + 4, 1);
  const int bRound = c.type != COLUMN_RECT;
  float A;
  if (!bRound) {
    const float bmin = std::min(c.b, c.h), bmax = std::max(c.b, c.h);
    c.m_fWt = bmin * bmin / 6 * (3 * bmax - bmin);
    A = c.b * c.h;
  } else {
    float bw, hw;
    RoundRect(c, d.code, &bw, &hw);
    c.m_fWt = bw * bw / 6 * (3 * hw - bw);
    A = kPi * c.b * c.b;
  }
  if (std::fabs(c.Mx) >= 0.01f && std::fabs(c.My) >= 0.01f && !bRound)
    c.Spy::PianLaYa();
  else
    c.Plain::PianLaYa();

  int sub = 1;
  if (d.torsionNeeded(c, c.m_fWt, A)) {
    if (!bRound) {
      Heading(kJ, "%d.%d 计算x向配筋", n + 3, sub++);
      c.LaYaJian_x();
      Heading(kJ, "%d.%d 计算y向配筋", n + 3, sub++);
      c.LaYaJian_y();
    } else {
      c.LaYaJian_x();
    }
    Heading(kNiu, "%d.%d 受扭计算", n + 4, 2);
    c.ShouNiu();
  } else {
    d.plainShear(c, bRound, "%d.%d 计算x向配筋", "%d.%d 计算y向配筋", &sub);
  }
  DetailingMinimums(c, d.code, A, bRound);
  Ast0Variable(c, bRound);
}

// The driver of unequal bars on a rectangle: SpyFdc designs biaxial bending.
template <class SpyFdc, class Plain, class C>
void DriveUnequal(C& c, const DriverEdition<C>& d) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  c.As_x = c.As_y = c.Asv_x = c.Asv_y = c.m_fAst1 = c.m_fAstl = c.m_fAsX1 = c.m_fAsY1 = 0;
  if (c.type != COLUMN_RECT) {
    // The radius stands in b and h may be 0: designing it as a rectangle
    // would divide by the empty section and report nonsense as results.
    tell_error(0, "圆柱必须按对称配筋计算。");
    return;
  }
  const float bmin = std::min(c.b, c.h), bmax = std::max(c.b, c.h);
  c.m_fWt = bmin * bmin / 6 * (3 * bmax - bmin);
  G_vsNewJss.AddVar(kNiu, kF, "W`t=b^2/6*(3*h-b)=%.0f^2/%.0f**(%.0f**%.0f-%.0f)=%.0f*mm^3", bmin, 6.0, 3.0, bmax, bmin,
                    c.m_fWt);
  if (std::fabs(c.Mx) < 0.01f || std::fabs(c.My) < 0.01f) {
    c.Plain::PianLaYa();
    c.m_fAsX1 = c.As_x;
    c.m_fAsY1 = c.As_y;
  } else {
    c.SpyFdc::PianLaYa();
  }

  const int major = d.bookIndex() + 3;
  const float A = c.b * c.h;
  if (d.torsionNeeded(c, c.m_fWt, A)) {
    Heading(kJ, "%d.%d 计算x向配筋", major, 1);
    c.LaYaJian_x();
    Heading(kJ, "%d.%d 计算y向配筋", major, 2);
    c.LaYaJian_y();
    Heading(kNiu, "%d.%d 受扭计算", 4, 1);
    c.ShouNiu();
  } else {
    int sub = 1;
    d.plainShear(c, 0, "%d.%d x方向受剪计算", "%d.%d y方向受剪计算", &sub);
  }
  DetailingMinimums(c, d.code, A, 0);
  Ast0Variable(c, 0);
}

void DanLaYaJianNiuImpl(PJ_COLUMN_2002& c, const TwistCode& e, float b, float h, float V, float T, float* Asv,
                        const char* label, float* pWt);

}  // namespace twist
