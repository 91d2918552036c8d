// The 2002 column with torsion: load case, detailing minimums of members in
// torsion, the driver that decides whether the torque must be designed for,
// and the torsion stirrups and longitudinal bars.
#include <algorithm>
#include <cmath>

#include "calcore/Column2002Twist.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"

namespace {
constexpr float kPi = 3.1415927f;
const char* const kT = "InsertText";
const char* const kF = "InsertFormula";
const char* const kNiu = "YAJIANNIU";
const char* const kJ = "JIAN";
// A torque at or below this (N*mm) is no torque: the torsion formulas have
// nothing to design and would leave the shear stirrups unset.
constexpr float kNoTorque = 1.0f;

void Heading(const char* type, const char* fmt, int a, int b) { G_vsNewJss.AddVar(type, kT, fmt, a, b); }
}  // namespace

PJ_COLUMN_TWIST_2002::PJ_COLUMN_TWIST_2002()
    : m_fAst1(0), m_fAstl(0), m_fT(0), m_fT0(0), m_bGouZaoYaoQiu(0), m_fZeta(1.2f), m_fRouSvMin(0), m_fRouTlMin(0),
      m_fWt(0) {}

PJ_COLUMN_TWIST_2002::~PJ_COLUMN_TWIST_2002() = default;

void PJ_COLUMN_TWIST_2002::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float T, float b_, float h_,
                                     float l0_, float zeta, int bGouZaoYaoQiu, COLUMN_TYPE type_, int bSeismic_) {
  m_fAst1 = m_fAstl = 0;
  if (!(l0_ > 0)) {
    // No length, no slenderness: the load case is refused rather than
    // designed for an assumed length; PianLaYaJianNiu then does nothing.
    tell_error(210, "柱计算长度错误 !");
    Mx_in = Mx_;
    Vx_in = Vx_;
    My_in = My_;
    Vy_in = Vy_;
    N_in = N_;
    l0 = l0_;
    Mx = Vx = My = Vy = N = 0;
    m_fT = m_fT0 = 0;
    As_all = As_x = As_y = Asv_x = Asv_y = m_fAsX1 = m_fAsY1 = 0;
    Ini_CJCX();
    return;
  }
  PJ_COLUMN_2002::set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  m_fT = m_fT0 = std::fabs(T);
  m_fAst1 = m_fAstl = 0;
  m_bGouZaoYaoQiu = bGouZaoYaoQiu;
  m_fZeta = zeta;
  default_min_PJ_Niu();
}

void PJ_COLUMN_TWIST_2002::default_min_PJ_Niu() {
  default_min_PJ();
  const int rec = G_vsNewJss.IsNewJSS();
  G_vsNewJss.Disable();
  ZhouYaBi();
  G_vsNewJss.NewJSS(rec);
  // Without a torque to detail for, the minimums are inert (0), so the
  // driver's detailing step changes nothing.
  m_fRouSvMin = m_fRouTlMin = 0;
  m_strRouSvMin.Empty();
  m_strRouTlMin.Empty();
  if (m_bGouZaoYaoQiu == 0 || !(m_fT > kNoTorque)) return;

  m_fRouSvMin = 0.28f * ft / fyv;
  m_strRouSvMin.Format("　  根据《混凝土规范》10.2.12: ρ`vmin~=0.28×f`t~/f`yv~=%.2f×%.2f/%.1f=%.2f%%", 0.28, ft, fyv,
                       m_fRouSvMin * 100);
  m_strRouVJiaMi.Empty();
  float t;
  if (type == COLUMN_RECT) {
    const float ax = std::fabs(Vx), ay = std::fabs(Vy);
    const float tx = ax > 0.00001f ? m_fT / ax / h : 0;
    const float ty = ay > 0.00001f ? m_fT / ay / b : 0;
    t = (ax < 0.00001f && ay < 0.00001f) ? 2.0f : (tx > ty ? tx : ty);
  } else {
    const float V = std::sqrt(Vx * Vx + Vy * Vy);
    t = V > 0.00001f ? m_fT / V / (1.76f * b) : 2.0f;
  }
  if (t > 2) t = 2;
  m_fRouTlMin = 0.6f * std::sqrt(t) * ft / fy;
  m_strRouTlMin.Format("greek(r)`min=0.6*sqr(T/(V*b))**(f`t/f`y)=%.1f**%.2f**(%.2f/%.1f)=%.2f*%%", 0.6,
                       std::sqrt(t), ft, fy, m_fRouTlMin * 100);
}

void PJ_COLUMN_TWIST_2002::RoundRect(float* bw, float* hw) const {
  if (N > 0) {
    *bw = *hw = std::sqrt(2.0f) * b;
  } else {
    *bw = 1.76f * b;
    *hw = 1.6f * b + as;
  }
}

void PJ_COLUMN_TWIST_2002::LaYaJian_x() {
  if (type == COLUMN_RECT) {
    Dan_LaYaJianNiu(h, b, l0, Vx, N, m_fT, &Asv_x, "X向");
    return;
  }
  float bw, hw;
  RoundRect(&bw, &hw);
  Dan_LaYaJianNiu(bw, hw, l0, Vx, N, m_fT, &Asv_x, "圆X向");
}

void PJ_COLUMN_TWIST_2002::LaYaJian_y() {
  if (type == COLUMN_RECT) {
    Dan_LaYaJianNiu(b, h, l0, Vy, N, m_fT, &Asv_y, "Y向");
    return;
  }
  float bw, hw;
  RoundRect(&bw, &hw);
  Dan_LaYaJianNiu(bw, hw, l0, Vy, N, m_fT, &Asv_y, "圆Y向");
}

int PJ_COLUMN_TWIST_2002::TorsionNeeded(float Wt, float A, int nDigitsN) {
  // The axial force as given (not reduced by gamma_RE); compression raises
  // the limit.
  const float Tlim = (0.175f * ft - 0.035f * N_in / A) * Wt;
  const int need = m_fT >= Tlim && m_fT > kNoTorque;
  const float T6 = m_fT / 1e6f, L6 = Tlim / 1e6f;
  if (need) {
    m_vsWan.SetVar("Zhu.Niu.RTF.NiuType", "柱受扭计算判断",
                   "T=%.2fkN.m > (0.175f`t~+0.035N/A)W`t~=%.2fkN.m, 需要考虑扭矩。", T6, L6);
    G_vsNewJss.AddVar(kNiu, kF,
                      "T=%.2f*str(kN.m)>(0.175*f`t+0.035*N/A)*W`t=(%.3f**%.2f+%.3f**%.0f**10^3/%.0f)**%.0f=%.2f*str(kN.m)",
                      T6, 0.175, ft, 0.035, -N_in / 1e3f, A, Wt, L6);
    G_vsNewJss.AddVar(kNiu, kT, "　  需要考虑扭矩。");
  } else {
    // "<" also stands for a torque too small to design for in heavy tension,
    // where the limit itself is negative.
    G_vsNewJss.AddVar(kNiu, kF,
                      nDigitsN == 2 ? "T=%.2f*str(kN.m)<(0.175*f`t+0.035*N/A)*W`t=(%.3f**%.2f+%.3f**%.2f**10^3/%.0f)**%.0f="
                                      "%.2f*str(kN.m)"
                                    : "T=%.2f*str(kN.m)<(0.175*f`t+0.035*N/A)*W`t=(%.3f**%.2f+%.3f**%.0f**10^3/%.0f)**%.0f="
                                      "%.2f*str(kN.m)",
                      T6, 0.175, ft, 0.035, -N_in / 1e3f, A, Wt, L6);
    G_vsNewJss.AddVar(kNiu, kT, "　  不需要考虑扭矩, 可仅按偏压和受剪进行计算, 详细计算内容如前所述。");
    m_vsWan.SetVar("Zhu.Niu.RTF.NiuType", "柱受扭计算判断",
                   "T=%.2fkN.m < (0.175f`t~+0.035N/A)W`t~=%.2fkN.m, 不需要考虑扭矩。", T6, L6);
  }
  return need;
}

void PJ_COLUMN_TWIST_2002::PlainShear(int bRound, const char* xHead, const char* yHead) {
  if (std::fabs(Vx) > 0.0001f && std::fabs(Vy) > 0.0001f && N < 0.0001f && !bRound) {
    Heading(kJ, xHead, 3, 1);
    PJ_COLUMN_2002::LaYaJian_x();
    Heading(kJ, yHead, 3, 2);
    PJ_COLUMN_2002::LaYaJian_y();
    Heading(kJ, "%d.%d xy双向受剪计算", 3, 3);
    LaYaJian_xy(Asv_x, Asv_y);
    return;
  }
  Heading(kJ, xHead, 3, 1);
  PJ_COLUMN_2002::LaYaJian_x();
  if (!bRound) {
    Heading(kJ, yHead, 3, 2);
    PJ_COLUMN_2002::LaYaJian_y();
  } else {
    Asv_y = Asv_x;
  }
}

void PJ_COLUMN_TWIST_2002::DetailingMinimums(float A, int bRound) {
  flags[4] = 0;
  if (m_bGouZaoYaoQiu != 1) return;
  G_vsNewJss.AddVar(kNiu, kT, "%s", "");
  G_vsNewJss.AddVar(kNiu, kT, "　  根据已知条件, 需要同时满足梁柱构造要求: ");
  if (!m_strRouSvMin.IsEmpty()) G_vsNewJss.AddVar(kNiu, kT, "%s", m_strRouSvMin.GetString());
  if (!m_strRouTlMin.IsEmpty()) {
    G_vsNewJss.AddVar(kNiu, kT, "　  根据《混凝土规范》10.2.5:");
    G_vsNewJss.AddVar(kNiu, kF, "%s", m_strRouTlMin.GetString());
  }
  const float Amin = m_fRouTlMin * A;
  if (Amin > m_fAstl) {
    flags[4] = 1;
    G_vsNewJss.AddVar(kNiu, kT, "　  抗扭纵筋: A`stl~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`stl~=%.0fmm^2~", m_fAstl,
                      m_fRouTlMin, A, Amin, Amin);
    m_fAstl = Amin;
  } else {
    G_vsNewJss.AddVar(kNiu, kT, "　  抗扭纵筋: A`stl~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", m_fAstl, m_fRouTlMin, A,
                      Amin);
  }
  G_vsNewJss.AddVar(kNiu, kT, "　  将抗扭纵筋按边长分布。");
  G_vsNewJss.AddVar(kNiu, kT, "%s", "");

  // Each direction is checked on its own demand, shear legs plus the two
  // torsion legs. Where the minimum governs, the shear stirrups make up the
  // difference and the torsion leg stays: the other direction and the
  // longitudinal bars still need it.
  for (int dir = 0; dir < 2; ++dir) {
    float* Asv = dir == 0 ? &Asv_x : &Asv_y;
    const float w = bRound ? 1.76f * b : (dir == 0 ? h : b);
    const float demand = 2 * m_fAst1 + *Asv;
    const float minimum = m_fRouSvMin * w;
    const char* d = dir == 0 ? "x" : "y";
    const char* sv = dir == 0 ? "A`svx~" : "A`svy~";
    const char* wl = bRound ? "ρ`vmin~×1.76×b" : "ρ`vmin~×h";
    if (minimum > demand) {
      *Asv = minimum - 2 * m_fAst1;
      G_vsNewJss.AddVar(kNiu, kT,
                        "　  %s方向抗剪箍筋和抗扭箍筋: %s+A`vt~×2=%.4fmm^2~/mm ≤ %s=%.4f×%.0f=%.4fmm^2~/mm, 取%s=%.4fmm^2~/mm, "
                        "A`vt~=%.4fmm^2~/mm",
                        d, sv, demand, wl, m_fRouSvMin, w, minimum, sv, *Asv, m_fAst1);
    } else {
      G_vsNewJss.AddVar(kNiu, kT, "　  %s方向抗剪箍筋和抗扭箍筋: %s+A`vt~×2=%.4fmm^2~/mm > %s=%.4f×%.0f=%.4fmm^2~/mm", d,
                        sv, demand, wl, m_fRouSvMin, w, minimum);
    }
  }
}

void PJ_COLUMN_TWIST_2002::PianLaYaJianNiu() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  As_all = As_x = As_y = Asv_x = Asv_y = m_fAst1 = m_fAstl = 0;
  Heading(kNiu, "%d.%d 确定计算方法", 4, 1);
  const int bRound = type != COLUMN_RECT;
  float A;
  if (!bRound) {
    const float bmin = std::min(b, h), bmax = std::max(b, h);
    m_fWt = bmin * bmin / 6 * (3 * bmax - bmin);
    A = b * h;
  } else {
    float bw, hw;
    RoundRect(&bw, &hw);
    m_fWt = bw * bw / 6 * (3 * hw - bw);
    A = kPi * b * b;
  }
  if (std::fabs(Mx) >= 0.01f && std::fabs(My) >= 0.01f && !bRound)
    PJ_COLUMN_SPY_2002::PianLaYa();
  else
    PJ_COLUMN_2002::PianLaYa();

  if (TorsionNeeded(m_fWt, A, 2)) {
    if (!bRound) {
      Heading(kJ, "%d.%d 计算x向配筋", 3, 1);
      LaYaJian_x();
      Heading(kJ, "%d.%d 计算y向配筋", 3, 2);
      LaYaJian_y();
    } else {
      LaYaJian_x();
    }
    Heading(kNiu, "%d.%d 受扭计算", 4, 2);
    ShouNiu();
  } else {
    PlainShear(bRound, "%d.%d 计算x向配筋", "%d.%d 计算y向配筋");
  }
  DetailingMinimums(A, bRound);

  if (m_fAstl < 0.0001f)
    m_vsWan.SetVar("Zhu.Niu.RTF.Ast0", "全部受扭纵筋", "%s", "---");
  else if (!bRound)
    m_vsWan.SetVar("Zhu.Niu.RTF.Ast0", "全部受扭纵筋",
                   flags[4] ? "全部受扭纵筋按构造配筋Ast0=%.0fmm^2~，按边长比例分配到各边。"
                            : "全部受扭纵筋Ast0=%.0fmm^2~，按边长比例分配到各边。",
                   m_fAstl);
  else
    m_vsWan.SetVar("Zhu.Niu.RTF.Ast0", "全部受扭纵筋",
                   flags[4] ? "全部受扭纵筋按构造配筋Ast0=%.0fmm^2~。[b=1.76r=%.0f，h`0~=1.6r=%.0f]"
                            : "全部受扭纵筋Ast0=%.0fmm^2~。[b=1.76r=%.0f，h`0~=1.6r=%.0f]",
                   m_fAstl, 1.76f * b, 1.6f * b);
}

void PJ_COLUMN_TWIST_2002::ShouNiu() {
  float bb = b, hh = h;
  if (type != COLUMN_RECT) RoundRect(&bb, &hh);
  if (bb - as <= 0 || hh - as <= 0) {
    tell_error(100, "截面尺寸不合理!");
    return;
  }
  const float b0 = bb - as, h0 = hh - as;
  const float T = m_fT;
  const float Wt = m_fWt;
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
  const float limit = fac * fc * m_fBetaC;
  G_vsNewJss.AddVar(kNiu, kT, "　  (%d)抗扭截面验算，根据《混凝土规范》式7.6.1: ", 1);
  if (tau > limit) {
    if (std::fabs(V) >= 1)
      SetMsg(1, "抗剪扭截面不够: V/(bb*h0)+T/(0.8Wt)=%.3f(N/mm2)   >   %.3f*βc*fc=%.4f(N/mm2)\n", tau, fac, limit);
    else
      SetMsg(1, "抗扭截面不够: T/(0.8Wt)=%.3f(N/mm2)   >   %.4f*βc*fc=%.3f(N/mm2)\n", tau, fac, limit);
    G_vsNewJss.AddVar(kNiu, kF,
                      "V/(b`0*h`0)+T/(0.8*W`t)=%.0f/(%.0f**%.0f)+%.0f/(%.1f**%.0f)=%.3f*str(N/mm)^2>%.2f*greek(b)`c*f`c="
                      "%0.2f**%.2f**%.1f=%.3f*str(N/mm)^2",
                      V, b0, h0, T, 0.8, Wt, tau, fac, fac, m_fBetaC, fc, limit);
    G_vsNewJss.AddVar(kNiu, kT, "　  \x01" "06截面尺寸不满足抗扭要求!");
    // The shear designs wrote their own verdict; the section as a whole fails.
    m_vsJianNiu.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", 1);
  } else {
    G_vsNewJss.AddVar(kNiu, kF,
                      "V/(b`0*h`0)+T/(0.8*W`t)=%.0f/(%.0f**%.0f)+%.0f/(%.1f**%.0f)=%.3f*str(N/mm)^2<%.2f*greek(b)`c*f`c="
                      "%0.2f**%.2f**%.1f=%.3f*str(N/mm)^2",
                      V, b0, h0, T, 0.8, Wt, tau, fac, fac, m_fBetaC, fc, limit);
    G_vsNewJss.AddVar(kNiu, kT, "　  截面尺寸满足抗扭要求!");
  }

  G_vsNewJss.AddVar(kNiu, kT, "　  (%d)抗扭配筋计算", 2);
  const float bcor = bb - 2 * (as - 10), hcor = hh - 2 * (as - 10);
  const float Acor = bcor * hcor, ucor = 2 * (bcor + hcor);

  // Shear span ratios with the depths of the shear designs: Vx acts across
  // b (depth b - a_s), Vy across h (depth h - a_s).
  float bt = 1.0f;
  const float lx = std::fabs(Vx_in) > 0.01f ? std::fabs(My_in / (Vx_in * b0)) : 0;
  const float ly = std::fabs(Vy_in) > 0.01f ? std::fabs(Mx_in / (Vy_in * h0)) : 0;
  if (std::fabs(Vx_in) > 0.01f || std::fabs(Vy_in) > 0.01f) {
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
  const float sz = std::sqrt(m_fZeta);
  auto coreLines = [&] {
    G_vsNewJss.AddVar(kNiu, kT, "　  计算截面核心部分的面积A`cor~: ");
    G_vsNewJss.AddVar(kNiu, kF,
                      "A`cor=b`cor*h`cor=(b-2*(a`s-10))*(h-2*(a`s-10))=(%.0f-2**(%.0f-10))*(%.0f-2**(%.0f-10))=%.0f*mm^2", bb,
                      as, hh, as, Acor);
  };
  float Ast1;
  if (N <= 0) {
    float Nw = std::fabs(N_in);
    const float cap = 0.3f * fc * A;
    if (Nw > cap) {
      G_vsNewJss.AddVar(kNiu, kT, "　  N=%.2fkN > 0.3f`c~A=%.1f×%.1f×%.0f=%.2fkN, 取N=%.2fkN", Nw / 1e3f, 0.3, fc, A,
                        cap / 1e3f, cap / 1e3f);
      Nw = cap;
    }
    Ast1 = (T - bt * (0.35f * ft + 0.07f * Nw / A) * Wt) / (1.2f * sz * fyv * Acor);
    coreLines();
    G_vsNewJss.AddVar(kNiu, kT, "　  计算单肢受扭箍筋A`st1~, 根据《混凝土规范》7.6.13-2: ");
    G_vsNewJss.AddVar(kNiu, kF, "A`st*`1/s=(T-greek(b)`t*(0.35*f`t+0.07*(N/A))*W`t)/(1.2*sqr(greek(z))*f`yv*A`cor)");
    G_vsNewJss.AddVar(kNiu, kF,
                      "=(%.0f-%.3f**(%.2f**%.2f+%.2f**(%.2f**10^3/%.0f))**%.0f)/(%.1f**sqr(%.1f)**%.1f**%.0f)=%.3f*mm^2*str(/mm)",
                      T, bt, 0.35, ft, 0.07, Nw / 1e3f, A, Wt, 1.2, m_fZeta, fyv, Acor, Ast1);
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
      G_vsNewJss.AddVar(kNiu, kT, "　  计算单肢受扭箍筋A`st1~, 《混凝土规范》7.6.13-2变为: ");
      G_vsNewJss.AddVar(kNiu, kF, "A`st*`1/s=T/(1.2*sqr(greek(z))*f`yv*A`cor)");
      G_vsNewJss.AddVar(kNiu, kF, "=%.0f/(%.1f**sqr(%.1f)**%.1f**%.0f)=%.3f*mm^2*str(/mm)", T, 1.2, m_fZeta, fyv, Acor,
                        Ast1);
    } else {
      G_vsNewJss.AddVar(kNiu, kT, "　  计算单肢受扭箍筋A`st1~, 根据《混凝土规范》7.6.13-2: ");
      G_vsNewJss.AddVar(kNiu, kF, "A`st*`1/s=(T-greek(b)`t*(0.35*f`t-0.2*(N/A))*W`t)/(1.2*sqr(greek(z))*f`yv*A`cor)");
      G_vsNewJss.AddVar(kNiu, kF,
                        "=(%.0f-%.3f**(%.2f**%.2f-%.2f**(%.2f**10^3/%.0f))**%.0f)/(%.1f**sqr(%.1f)**%.1f**%.0f)=%.3f*mm^2*str("
                        "/mm)",
                        T, bt, 0.35, ft, 0.2, N / 1e3f, A, Wt, 1.2, m_fZeta, fyv, Acor, Ast1);
    }
  }
  G_vsNewJss.AddVar(kNiu, kT, "　  计算截面核心部分的周长u`cor~: ");
  G_vsNewJss.AddVar(kNiu, kF,
                    "u`cor=2*(b`cor+h`cor)=2*((b-2*(a`s-10))+(h-2*(a`s-10)))=2**(%.0f-2**(%.0f-10))+(%.0f-2**(%.0f-10))=%.0f*mm^2",
                    bb, as, hh, as, ucor);
  const float Astl = m_fZeta * fyv * ucor * Ast1 / fy;
  G_vsNewJss.AddVar(kNiu, kT, "　  计算受扭纵筋A`stl~, 根据《混凝土规范》式7.6.4-2: ");
  G_vsNewJss.AddVar(kNiu, kF, "A`stl=greek(z)*f`yv*u`cor*A`st*`1/(f`y*s)=%.1f**%.1f**%.0f**%.3f/%.1f=%.0f*mm^2", m_fZeta,
                    fyv, ucor, Ast1, fy, Astl);
  m_fAst1 = Ast1 > 0 ? Ast1 : 0;
  m_fAstl = Astl > 0 ? Astl : 0;
}
