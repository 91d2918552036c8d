// Shear and shear with torsion of the rectangular beam by the 2010 code, with
// their calculation book ("JIAN", "JIANNIU").
#include <algorithm>
#include <cmath>

#include "calcore/Beam2010.h"
#include "calcore/JssItem.h"
#include "calcore/VarStoreEx.h"
#include "mfc/cstring.h"

// Sizes stirrups for shear, and stirrups plus longitudinal bars for shear combined with torsion,
// writing each step to the calculation book. Sheer and Sheer_Twist are separate entry points that
// restart the item numbering at 1, check the concrete section first, then compute steel and raise
// it to the minimum ratios. Results stay in the object's members per millimetre of beam length,
// while the report variables in vsJian give them per metre. ShearTorsionMethod2010 decides which
// actions count, and Sheer_Twist goes through the same comparisons itself to choose its formulas.
#define B10Text(key, ...) G_vsNewJss.AddVar(key, "InsertText", __VA_ARGS__)
#define B10Formula(key, ...) G_vsNewJss.AddVar(key, "InsertFormula", __VA_ARGS__)

namespace {

constexpr int kMsgSection = 0;
// These index the same m_bMsg array as the bending slots, where 2 stands for the tension-bar
// minimum. A flag can be read correctly only by knowing which design ran last.
constexpr int kMsgMinSv = 2;   // Sheer: stirrups by the minimum
constexpr int kMsgMinTl = 3;   // Sheer_Twist: torsion bars by the minimum
constexpr int kMsgMinSvt = 4;  // Sheer_Twist: stirrups by the minimum

}  // namespace

// Classifies the case and writes the reason as text. Forces are in N and N·mm, sizes in mm, and b,
// h0 and Wt must be non-zero. The order of tests matters: negligible torsion is sorted out first,
// then cases the concrete carries, then negligible shear. With b=250, h0=465, ft=1.43 and
// Wt=13.02e6, T=3 kN·m gives J; V=100 kN with T=10 kN·m gives JN.
const char* ShearTorsionMethod2010(CVarStore& vs, float T, float V, float b, float h0, float ft, float Wt) {
  const float sum = V / (b * h0) + T / Wt;
  const float V35 = 0.35f * ft * b * h0, ft7 = 0.7f * ft;
  const char* cap = "剪扭计算方式判断";
  if (0.175f * ft * Wt > T) {
    vs.SetVar("JianNiu.RTF.PanDuan", cap, "T=%.2fkN.m < 0.175f`t~W`t~=%.2fkN.m  按纯剪计算", T / 1e6, 0.175f * ft * Wt / 1e6);
    return "J";
  }
  if (ft7 >= sum) {
    vs.SetVar("JianNiu.RTF.PanDuan", cap, "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~)  剪扭按构造配筋", sum,
              ft7);
    return "0";
  }
  // Shear below V35 is ignored and torsion judged alone. For the section above, V35 is 58.2 kN:
  // V=50 kN with T=10 kN·m has a sum of 1.20 over the limit of 1.00, but T/Wt=0.77 is under it, so
  // the minimum is enough. T=20 kN·m gives 1.54 and falls through to N.
  if (V < V35 && ft7 >= T / Wt) {
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
              "T/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~) 剪扭按构造配筋",
              sum, ft7, V / 1000, V35 / 1000, T / Wt, ft7);
    return "0";
  }
  if (V < V35) {
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
              "T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~)",
              sum, ft7, V / 1000, V35 / 1000, T / Wt, ft7);
    return "N";
  }
  vs.SetVar("JianNiu.RTF.PanDuan", cap,
            "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN > 0.35f`t~bh`0~=%.2fkN", sum, ft7,
            V / 1000, V35 / 1000);
  return "JN";
}

// ---------------------------------------------------------------- Sheer

void PJ_BEAM_2010::Sheer() {
  if (!IsNeedCalGuJin()) return;
  Ini_PreCal();
  const float b = m_fB, h0 = m_fh0, fc = m_ffc, ft = m_fft, fyv = m_ffyv, gRE = m_fGamaREV, V = m_fV, V0 = m_fV0;
  float betaV = BetaV();
  // The span is in metres and the depth in millimetres, hence the 1000. A 6 m span with h=500 has
  // ratio 12 and gets 0.20; 1.2 m gives 2.4 and the lower 0.15.
  if (m_bKangZhen) betaV = m_fL0 * 1000 / m_fH > 2.5f ? 0.20f : 0.15f;
  // The seismic factor is already on the resistance side here, so the limit is compared with V0
  // and not with V. For 0.20, fc=14.3, b=250, h0=465, beta_c=1 and a factor of 0.85 it comes to
  // 391 kN.
  const float Vlim = betaV * beta_c * fc * b * h0 / gRE;

  g_nJssItem = 1;
  CString S;
  if (m_bKangZhen) {
    B10Text("JIAN", "　(%d)截面验算，按混凝土规范公式(11.3.3)，承载力抗震调整系数按规范表11.1.6，γ`RE~=%.2f",
            g_nJssItem++, gRE);
    S.Format("Vmax=1/γ`RE~(%.2fβ`c~f`c~bh`0~)=1/%.2f×(%.2f×%.3f×%.2f×%.0f×%.0f)=%.2fkN", betaV, gRE, betaV, beta_c, fc,
             b, h0, Vlim * 0.001);
  } else {
    B10Text("JIAN", "　(%d)截面验算，按《混凝土规范》公式(6.3.1)", g_nJssItem++);
    S.Format("V=%.2fβ`c~f`c~bh`0~=%.2f×%.3f×%.2f×%.0f×%.0f=%.0fN=%.2fkN", betaV, betaV, beta_c, fc, b, h0, Vlim,
             Vlim * 0.001);
  }
  const bool short_ = V0 > Vlim;
  if (short_) {
    SetMsg(kMsgSection, "抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", V0 / 1000, Vlim / 1000);
    B10Text("JIAN", "　　%s < V=%.0fkN", S.GetString(), V0 / 1000);
    B10Text("JIAN", "　　\x01" "06截面尺寸不足!");
  } else {
    B10Text("JIAN", "　　%s > V=%.0fkN", S.GetString(), V0 / 1000);
    B10Text("JIAN", "　　截面尺寸满足要求。");
  }
  const char* fmtJieMian;
  if (m_bKangZhen)
    fmtJieMian = short_ ? "V=%.2fkN > 1/γ`RE~(%.3fβ`c~f`c~bh`0~)=%.2fkN \x01" "06截面不足~"
                        : "V=%.2fkN < 1/γ`RE~(%.3fβ`c~f`c~bh`0~)=%.2fkN 截面满足";
  else
    fmtJieMian = short_ ? "V=%.2fkN > %.3fβ`c~f`c~bh`0~=%.2fkN \x01" "06截面不足~" : "V=%.2fkN < %.3fβ`c~f`c~bh`0~=%.2fkN 截面满足";
  vsJian.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式", fmtJieMian, V0 / 1000, betaV, Vlim / 1000);

  if (m_nBeamType == BEAM_ORDINARY || m_nBeamType == BEAM_FRAME) {
    float Av;
    if (m_bKangZhen) {
      // 0.42 is 0.6×0.7, the reduced concrete share under earthquake load. V already contains the
      // seismic factor, so the formula does not apply it again, and the book line divides it out
      // to show the product.
      Av = (V - 0.42f * ft * b * h0) / (fyv * h0);
      B10Text("JIAN", "　(%d)配筋计算，按混凝土规范公式(11.3.4-1)", g_nJssItem++);
      B10Text("JIAN", "　　V < 1/γ`RE~(0.6α`cv~f`t~bh`0~+f`yv~(A`sv~/s)h`0~)");
      B10Text("JIAN", "　　A`sv~/s = (Vγ`RE~-0.6α`cv~f`t~bh`0~)/(f`yv~h`0~)");
      B10Text("JIAN", "　　　　  = (%.2f×10^3~×%.2f-0.6×%.2f×%.2f×%.0f×%.0f)/(%.0f×%.0f)", V / gRE / 1000, gRE, 0.7, ft, b,
              h0, fyv, h0);
    } else {
      // With V=150 kN, ft=1.43, b=250, h0=465 and fyv=270 the concrete carries 116.4 kN, which
      // leaves 33634/125550=0.268 mm²/mm for the stirrups.
      Av = (V - 0.7f * ft * b * h0) / (fyv * h0);
      B10Text("JIAN", "　(%d)配筋计算，按混凝土规范公式(6.3.4-2)", g_nJssItem++);
      B10Text("JIAN", "　　V < α`cv~f`t~bh`0~+f`yv~(A`sv~/s)h`0~");
      B10Text("JIAN", "　　A`sv~/s = (V-α`cv~f`t~bh`0~)/(f`yv~h`0~)");
      B10Text("JIAN", "　　　　  = (%.2f×10^3~-%.2f×%.2f×%.0f×%.0f)/(%.0f×%.0f)", V / 1000, 0.7, ft, b, h0, fyv, h0);
    }
    B10Text("JIAN", "　　　　  = %.5fmm^2~/mm=%.2fmm^2~/m", Av, Av * 1000);
    // A negative result means the concrete carries all the shear. The line above prints the value
    // before it is cut to zero.
    if (Av < 0) Av = 0;
    // Keeps the computed amount for the messages and the report, since Av may be replaced by the
    // minimum next. A minimum ratio of 0.13% with b=250 needs 0.325 mm²/mm, so a computed 0.268 is
    // raised to 0.325.
    const float q = Av;
    if (m_fRouSvMin * b > q) {
      SetMsg(kMsgMinSv, "抗剪箍筋构造配筋:  配箍率Av/(b*s)=%.2f%%   <   Av_min/(b*s)=%.2f%%\n", q / b * 100,
             m_fRouSvMin * 100);
      Av = m_fRouSvMin * b;
      B10Text("JIAN", "　　配箍率 ρ`sv~=A`sv~/s/b=%.5f/%.0f=%.2f%% < ρ`svmin~=%.2f%% 不满足最小配箍率", q, b, q / b * 100,
              m_fRouSvMin * 100);
      B10Text("JIAN", "　　抗剪箍筋按构造配筋: A`sv~/s = ρ`svmin~×b=%.2f%%×%.0f=%.5fmm^2~/mm=%.2fmm^2~/m",
              m_fRouSvMin * 100, b, Av, Av * 1000);
    }
    // Stored in mm² per mm; the JianNiu.Av variable below carries the same amount times 1000, per
    // metre.
    m_fAv = Av;
    CVarStore& vs = this->vsJian;
    vs.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", m_bMsg[kMsgSection]);
    vs.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", m_bMsg[kMsgMinSv]);
    vs.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", "J");
    vs.SetVar("JianNiu.rou_min", "抗剪箍筋最小配筋率", "%.6f", m_fRouSvMin);
    vs.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
    vs.SetVar("JianNiu.beta_c", "抗剪截面限制判断式中的βc", "%.3f", beta_c);
    vs.SetVar("JianNiu.Av", "抗剪箍筋", "%.2f", Av * 1000);
    if (m_bMsg[kMsgMinSv])
      vs.SetVar("JianNiu.RTF.Av", "抗剪箍筋", "Asv/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%% 按构造配筋Av/s=%.0fmm^2~/m",
                q * 1000, q / b * 100, m_fRouSvMin * 100, m_fRouSvMin * b * 1000);
    else
      vs.SetVar("JianNiu.RTF.Av", "抗剪箍筋", "Asv/s=%.2fmm^2~/m  ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%", q * 1000,
                m_fRouSvMin * 100, q / b * 100);
  } else if (m_nBeamType == BEAM_SLAB) {
    Vc_kN = 0;
    m_fAv = 0;
    m_bMsg[kMsgMinSv] = 0;
    // The depth factor starts to fall above 800 mm and stops falling at 2000 mm. h0=465 gives 1.0,
    // h0=1200 gives (800/1200)^0.25=0.904, and anything from 2000 upwards gives 0.795.
    const float hc = std::max(std::clamp(h0, 800.0f, 2000.0f), 0.00001f);
    const float betaH = std::pow(800 / hc, 0.25f);
    float Vc = 0.7f * betaH * ft * b * h0;
    // The seismic factor is applied to the resistance, so the test below uses the unfactored V0,
    // as in the section check.
    if (m_bKangZhen) Vc = Vc / gRE;
    const bool fails = V0 > Vc;
    const char* fmt;
    if (m_bKangZhen)
      fmt = fails ? "\x01" "06%.2f(kN) > 0.7β`h~f`t~bh`0~/γ`RE~=%.2f(kN) 不满足"
                  : "\x01" "02%.2f(kN) ≤ 0.7β`h~f`t~bh`0~/γ`RE~=%.2f(kN) 满足";
    else
      fmt = fails ? "\x01" "06%.2f(kN) > 0.7β`h~f`t~bh`0~=%.2f(kN) 不满足" : "\x01" "02%.2f(kN) ≤ 0.7β`h~f`t~bh`0~=%.2f(kN) 满足";
    this->vsJian.SetVar("JianNiu.RTF.Av", "抗剪箍筋", fmt, V0 / 1000, Vc / 1000);
    Vc_kN = Vc / 1000;
    // A member without stirrups whose concrete cannot carry the shear has
    // failed: say so through the limit flag, not only in the book.
    if (fails) AddMsg(kMsgSection, "不配箍筋构件抗剪承载力不足:   V=%.2f(kN)   >   Vc=%.2f(kN)\n", V0 / 1000, Vc / 1000);
  }
}

// ---------------------------------------------------------------- Sheer_Twist

void PJ_BEAM_2010::Sheer_Twist() {
  if (!IsNeedCalGuJin()) return;
  Ini_PreCal();
  const float Vdesign = m_fV;
  // The whole method works with V0 in place of the design shear. m_fV is put back on the last
  // line, so any return added in between must restore it too.
  m_fV = m_fV0;
  const float V = m_fV, T = m_fT, T0 = m_fT0, b = m_fB, h = m_fH, h0 = m_fh0, as = m_fas, fc = m_ffc, ft = m_fft,
              fy = m_ffy, fyv = m_ffyv, zeta = m_fZeta;

  float Wt;
  CString S1;
  // The shorter side is the one squared. 250×500 gives 250²×(1500-250)/6=13.02e6 mm³. A square
  // section takes the second branch, where both formulas agree.
  if (h > b) {
    Wt = b * b * (3 * h - b) / 6;
    S1.Format("W`t~=b^2~/6(3h-b)=%.0f×%.0f/6×(3×%.0f-%.0f)=%.0fmm^3~", b, b, h, b, Wt);
  } else {
    Wt = h * h * (3 * b - h) / 6;
    S1.Format("W`t~=h^2~/6(3b-h)=%.0f×%.0f/6×(3×%.0f-%.0f)=%.0fmm^3~", h, h, b, h, Wt);
  }

  const float betaV = BetaV();
  const float betaV1 = betaV / m_fGamaRET;
  // Adds the shear and torsion stresses: V=100 kN and T0=10 kN·m on 250×500 with h0=465 give
  // 0.86+0.96=1.82 N/mm².
  const float tau = V / (b * h0) + T0 / (0.8f * Wt);
  const float limit = betaV1 * beta_c * fc;
  g_nJssItem = 1;
  B10Text("JIANNIU", "　(%d)截面验算，按混凝土规范公式(6.4.1)", g_nJssItem++);
  B10Text("JIANNIU", "　　%s", S1.GetString());
  CString S2, S3;
  S2.Format("V/(b*h0)+T/(0.8Wt)=%.0f/(%.0f×%.0f)+%.0f/(0.8×%.0f)=%.2fN/mm^2~", V, b, h0, T0, Wt, tau);
  S3.Format("%.2fβ`c~f`c~=%.2f×%.3f×%.2f=%.2fN/mm^2~", betaV1, betaV1, beta_c, fc, limit);
  if (tau > limit) {
    // Below 1 N the shear counts as absent, and the message speaks of torsion alone.
    if (std::fabs(V) >= 1)
      SetMsg(kMsgSection, "抗剪扭截面不够: V/(b*h0)+T/(0.8Wt)=%.3f(N/mm2)   >   %.3f*βc*fc=%.4f(N/mm2)\n", tau,
             betaV1, limit);
    else
      SetMsg(kMsgSection, "抗扭截面不够: T/(0.8Wt)=%.3f(N/mm2)   >   %.4f*βc*fc=%.3f(N/mm2)\n", tau, betaV1, limit);
    B10Text("JIANNIU", "　　%s", S2.GetString());
    B10Text("JIANNIU", "　　 > %s \x01" "06抗剪扭截面不足!", S3.GetString());
  } else {
    B10Text("JIANNIU", "　　%s", S2.GetString());
    B10Text("JIANNIU", "　　 < %s 抗剪扭截面满足要求!", S3.GetString());
  }

  // For ft=1.43 and fyv=270 the ratio is 0.148%, or 0.371 mm²/mm for b=250.
  const float rhoSv = 0.28f * ft / fyv;
  m_fRouSvMinNiu = rhoSv;
  B10Text("JIANNIU", "　(%d)抗剪扭箍筋最小配箍率计算,按规范9.2.10", g_nJssItem++);
  B10Text("JIANNIU", "　　ρ`svmin~=0.28f`t~/f`yv~=0.28×%.2f/%.0f=%.2f%%", ft, fyv, rhoSv * 100);
  // Without shear the quotient would divide by zero, so its upper bound of 2 is used directly.
  // T=10 kN·m, V=100 kN and b=250 give 0.4, and with ft=1.43 and fy=360 a longitudinal minimum of
  // 0.15%, about 188 mm² for 250×500.
  float r = V != 0 ? T / (V * b) : 2.0f;
  if (r > 2) r = 2;
  const float rhoTl = 0.6f * std::sqrt(r) * ft / fy;
  m_fRouTlMin = rhoTl;
  B10Text("JIANNIU", "　(%d)抗扭纵筋最小配筋率计算,按规范9.2.5", g_nJssItem++);
  B10Text("JIANNIU", "　　T/Vb=%.2f", r);
  B10Formula("JIANNIU", "greek(r)`tlmin=0.6*sqr(T/Vb)**(f`t/f`y)=0.6*sqr(%.2f)**(%.2f/%.0f)=%.2f%%", r, ft, fy,
             rhoTl * 100);
  B10Text("JIANNIU", "　(%d)抗剪扭配筋计算方法判断", g_nJssItem++);
  const float Tcr = 0.175f * ft * Wt;
  CString S4;
  S4.Format("0.175f`t~W`t~=0.175×%.2f×%.0f=%.0f", ft, Wt, Tcr);

  float Ast = 0, Avt = 0, Asv = 0;
  float AstC = 0, AvtC = 0, AsvC = 0;  // before the minimums
  const float sum = V / (b * h0) + T / Wt;
  const float V35 = 0.35f * ft * b * h0;
  const char* type;
  // The torsion is too small to count. All three steel amounts stay zero here; stirrups for plain
  // shear are what Sheer computes into m_fAv. The remaining comparisons must stay in step with
  // ShearTorsionMethod2010, which supplies the printed reason for the same case.
  if (Tcr > T) {
    type = "J";
    B10Text("JIANNIU", "　　T=%.0fN.mm < %sN.mm, 按纯剪计算.", T, S4.GetString());
    m_bMsg[kMsgMinTl] = 1;
    m_bMsg[kMsgMinSvt] = 1;
  } else {
    B10Text("JIANNIU", "　　T=%.0fN.mm > %sN.mm", T, S4.GetString());
    float betaT = 1.5f / (1 + 0.5f * V * Wt / (T * b * h0));
    // The unclipped value is kept for the book, which prints it first and then says which bound
    // replaced it. For V=100 kN, T=10 kN·m, b=250, h=500 and h0=465 it is 1.5/1.56=0.96 and needs
    // no clipping.
    const float betaTRaw = betaT;
    betaT = std::clamp(betaT, 0.5f, 1.0f);
    // Sides of the core enclosed by the torsion stirrups: 250×500 with as=35 gives 200×450, so
    // Acor is 90000 mm² and ucor 1300 mm.
    const float bcor = b - 2 * (as - 10), hcor = h - 2 * (as - 10);
    const float Acor = bcor * hcor, ucor = 2 * (bcor + hcor);
    CString S5, S6;
    S5.Format("V/(bh`0~)+T/W`t~=%.0f/(%.0f×%.0f)+%.0f/%.0f=%.2f", V, b, h0, T, Wt, sum);
    S6.Format("0.7f`t~=0.7×%.2f=%.2f", ft, 0.7f * ft);
    // Affects just the wording of the minimum checks: when set, the book states the minimum
    // without deriving a computed ratio first.
    bool minOnly = false;
    if (0.7f * ft >= sum) {
      type = "0";
      B10Text("JIANNIU", "　　%sN/mm^2~", S5.GetString());
      B10Text("JIANNIU", "　　 < %sN/mm^2~, 按构造配筋.", S6.GetString());
      minOnly = true;
    } else {
      B10Text("JIANNIU", "　　%sN/mm^2~", S5.GetString());
      B10Text("JIANNIU", "　　 > %sN/mm^2~", S6.GetString());
      CString S7;
      S7.Format("0.35f`t~bh`0~=0.35×%.2f×%.0f×%.0f=%.0f", ft, b, h0, V35);
      if (V < V35) {
        B10Text("JIANNIU", "　　V=%.0fN < %sN", V, S7.GetString());
        CString S8;
        S8.Format("T/W`t~=%.0f/%.0f=%.2f", T, Wt, T / Wt);
        if (0.7f * ft >= T / Wt) {
          type = "0";
          B10Text("JIANNIU", "　　%sN/mm^2~ < %sN/mm^2~, 按构造配筋.", S8.GetString(), S6.GetString());
          minOnly = true;
        } else {
          type = "N";
          B10Text("JIANNIU", "　　%sN/mm^2~ > %sN/mm^2~, 按纯扭计算.", S8.GetString(), S6.GetString());
          // Avt is the area of one stirrup leg per mm, and Ast follows from it through zeta, the
          // strength ratio between longitudinal bars and stirrups. With T=20 kN·m, zeta=1.2,
          // ft=1.43, fyv=270, fy=360 and the 200×450 core, Avt is 0.422 mm²/mm and Ast about 494
          // mm².
          Avt = (T - 0.35f * ft * Wt) / (1.2f * std::sqrt(zeta) * fyv * Acor);
          Ast = fyv * zeta * ucor * Avt / fy;
          Asv = 0;
          B10Text("JIANNIU", "　(%d)抗扭截面配筋计算, 按混凝土规范公式(6.4.4-1, 6.4.4-2)", g_nJssItem++);
          B10Formula("JIANNIU", "T=0.35*f`t*W`t+1.2*sqr(greek(z))*f`yv*((A`vt*A`cor)/s)");
          B10Formula("JIANNIU", "A`vt/s=(T-0.35*f`t*W`t)/(1.2*sqr(greek(z))*f`yv*A`cor)");
          B10Formula("JIANNIU", "=(%.0f-0.35**%.2f**%.0f)/(1.2**sqr(%.2f)**%.0f**%.0f**%.0f)=%.5f*mm^2*str(/mm)=%.2f*mm^2*str(/m)",
                     T, ft, Wt, zeta, fyv, bcor, hcor, Avt, Avt * 1000);
          B10Text("JIANNIU", "　　A`st~=ζu`cor~f`yv~A`vt~/s/f`y~=%.2f×2×(%.0f+%.0f)×%.0f×%.3f/%.0f=%.0fmm^2~", zeta, bcor,
                  hcor, fyv, Avt, fy, Ast);
          B10Text("JIANNIU", "　　A`sv~/s = 0");
        }
      } else {
        type = "JN";
        B10Text("JIANNIU", "　　V=%.0fN > %sN, 按剪扭计算.", V, S7.GetString());
        // βt divides the concrete between the actions: torsion keeps βt of its share and shear
        // 1.5-βt. With V=100 kN, T=10 kN·m, βt=0.96 and the section and strengths above, Avt is
        // 0.117 mm²/mm, Ast 137 mm² and Asv 0.297 mm²/mm.
        Avt = (T - 0.35f * betaT * ft * Wt) / (1.2f * std::sqrt(zeta) * fyv * Acor);
        Ast = fyv * zeta * ucor * Avt / fy;
        Asv = (V - (1.5f - betaT) * 0.7f * ft * b * h0) / (fyv * h0);
        B10Text("JIANNIU", "　(%d)抗剪扭截面配筋计算, 按混凝土规范公式(6.4.8-1, 6.4.8-2, 6.4.8-3, 6.4.4-2)", g_nJssItem++);
        B10Formula("JIANNIU", "greek(b)`t=1.5/(1+0.5*((V*W`t)/(T*b*h`0)))=1.5/(1+0.5*((%.0f**%.0f)/(%.0f**%.0f**%.0f)))=%.2f",
                   V, Wt, T, b, h0, betaTRaw);
        if (betaTRaw < 0.5f) B10Text("JIANNIU", "　　β`t~ < 0.5, 取β`t~ = 0.5");
        if (betaTRaw > 1.0f) B10Text("JIANNIU", "　　β`t~ > 1.0, 取β`t~ = 1.0");
        B10Formula("JIANNIU", "T=0.35*greek(b)`t*f`t*W`t+1.2*sqr(greek(z))*f`yv*((A`vt*A`cor)/s)");
        B10Formula("JIANNIU", "A`vt/s=(T-0.35*greek(b)`t*f`t*W`t)/(1.2*sqr(greek(z))*f`yv*A`cor)");
        B10Formula("JIANNIU",
                   "=(%.0f-0.35**%.2f**%.2f**%.0f)/(1.2**sqr(%.2f)**%.0f**%.0f**%.0f)=%.5f*mm^2*str(/mm)=%.2f*mm^2*str(/m)",
                   T, betaT, ft, Wt, zeta, fyv, bcor, hcor, Avt, Avt * 1000);
        B10Text("JIANNIU", "　　A`st~=ζu`cor~f`yv~A`vt~/s/f`y~=%.2f×2×(%.0f+%.0f)×%.0f×%.5f/%.0f=%.0fmm^2~", zeta, bcor,
                hcor, fyv, Avt, fy, Ast);
        B10Formula("JIANNIU", "V=(str(\\()*1.5-greek(b)`t*str(\\))*0.7*f`t*b*h`0+f`yv*(A`sv/s*h`0)");
        B10Text("JIANNIU", "　　A`sv~/s=(V-(1.5-β`t~)0.7f`t~bh`0~)/(f`yv~h`0~)");
        B10Text("JIANNIU", "　　 　　=(%.0f-(1.5-%.2f)×0.7×%.2f×%.0f×%.0f)/(%.0f×%.0f)", V, betaT, ft, b, h0, fyv, h0);
        // Negative means the concrete share covers the shear. Just Asv is cut to zero; the torsion
        // steel computed above stays.
        const bool negative = Asv < 0;
        if (negative) Asv = 0;
        B10Text("JIANNIU", "　　 　　=%.5fmm^2~/mm=%.2fmm^2~/m", Asv, Asv * 1000);
        if (negative) {
          B10Text("JIANNIU", "　　 　　A`sv~/s < 0 取A`sv~/s = 0");
          minOnly = true;
        }
      }
    }
    // Snapshot for the report texts, which quote the computed amounts even where a minimum
    // replaces them below.
    AstC = Ast;
    AvtC = Avt;
    AsvC = Asv;
    const float bh = b * h;
    // Continuing the example, 137 mm² is under the minimum of 188 mm², so Ast becomes 188 and the
    // flag is raised.
    if (rhoTl * bh > Ast) {
      SetMsg(kMsgMinTl, "抗扭纵筋构造配筋: 配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", Ast / bh * 100, rhoTl * 100);
      if (minOnly)
        B10Text("JIANNIU", "　　抗扭纵筋按构造配筋,最小配筋率 ρ`tlmin~=%.2f%%.", rhoTl * 100);
      else
        B10Text("JIANNIU", "　　抗扭纵筋配筋率ρ`tl~=A`st~/b/h=%.0f/%.0f/%.0f=%.2f%% < ρ`tlmin~=%.2f%%, 按构造配筋.", Ast, b,
                h, Ast / bh * 100, rhoTl * 100);
      Ast = rhoTl * bh;
      B10Text("JIANNIU", "　　A`st~=ρ`tlmin~×b×h=%.4f×%.0f×%.0f=%.0fmm^2~", rhoTl, b, h, Ast);
    }
    // A closed stirrup has two outer legs, so the torsion amount per leg counts twice against the
    // minimum. In the example 0.297+2×0.117=0.531 mm²/mm exceeds 0.371 and is kept.
    const float q = Asv + 2 * Avt;
    if (rhoSv * b > q) {
      SetMsg(kMsgMinSvt, "抗扭剪箍筋构造配筋: 配箍率Asv/(b*s)=%.2f%%   <   Asv_min/(b*s)=%.2f%%\n", q / b * 100,
             rhoSv * 100);
      if (minOnly) {
        B10Text("JIANNIU", "　　抗扭剪箍筋按构造配筋,最小配箍率ρ`svmin~=%.2f%%", rhoSv * 100);
      } else {
        B10Text("JIANNIU", "　　抗扭剪箍筋配箍率ρ`sv~=(A`sv~/s+2A`vt~/s)/b=(%.3f+2×%.3f)/%.0f=%.2f%%", Asv, Avt, b,
                q / b * 100);
        B10Text("JIANNIU", "　　 < ρ`svmin~=%.2f%%, 按构造配筋.", rhoSv * 100);
      }
      // The minimum is booked entirely as Asv. Avt must go to zero, or the total of Asv and twice
      // Avt would count the torsion legs on top of it. Ast was derived from Avt earlier and is not
      // affected.
      Avt = 0;
      Asv = rhoSv * b;
      B10Text("JIANNIU", "　　A`sv~/s=ρ`svmin~×b=%.4f×%.0f=%.5fmm^2~/mm=%.2fmm^2~/m", rhoSv, b, Asv, Asv * 1000);
    }
  }
  CVarStore& vs = vsJian;
  const float bh = b * h;
  vs.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", m_bMsg[kMsgSection]);
  vs.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", m_bMsg[kMsgMinSvt]);
  vs.SetVar("JianNiu.bGouZaoNiuZJ", "抗扭纵筋是否构造配筋, 1-是,0-不是", "%d", m_bMsg[kMsgMinTl]);
  vs.SetVar("JianNiu.Wt", "截面受扭塑性抵抗矩(mm3)", "%.3f", Wt);
  // Called for the reason text it writes to the store; the returned code is not used, since type
  // already holds the case.
  ShearTorsionMethod2010(vs, T, V, b, h0, ft, Wt);
  vs.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式",
            m_bMsg[kMsgSection]
                ? "V/(bh`0~)+T/(0.8W`t~)=%.0f/(%.0f×%.0f)+%.0f/(0.8×%.0f)=%.2f(N/mm^2~) > %.3fβ`c~f`c~=%.3f×%.2f×%.2f=%.2f(N/mm^2~) \x01" "06截面不足~"
                : "V/(bh`0~)+T/(0.8W`t~)=%.0f/(%.0f×%.0f)+%.0f/(0.8×%.0f)=%.2f(N/mm^2~) < %.3fβ`c~f`c~=%.3f×%.2f×%.2f=%.2f(N/mm^2~) 截面满足",
            V, b, h0, T, Wt, tau, betaV, betaV, beta_c, fc, limit);
  vs.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", type);
  vs.SetVar("JianNiu.rou_min", "抗剪扭箍筋最小配筋率", "%.6f", rhoSv);
  vs.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  vs.SetVar("JianNiu.beta_c", "抗剪截面限制判断式中的βc", "%.3f", beta_c);
  vs.SetVar("JianNiu.Ast", "抗扭纵筋面积(mm2)", "%.0f", Ast);
  vs.SetVar("JianNiu.Avt", "抗扭箍筋单肢(mm2/m)", "%.0f", Avt * 1000);
  vs.SetVar("JianNiu.Asv", "考虑扭矩的抗剪箍筋(mm2/m)", "%.0f", Asv * 1000);
  if (m_bMsg[kMsgMinTl])
    vs.SetVar("JianNiu.RTF.Ast", "抗扭纵筋", "Ast=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋Ast=%.0fmm^2~", AstC,
              AstC / bh * 100, rhoTl * 100, rhoTl * bh);
  else
    vs.SetVar("JianNiu.RTF.Ast", "抗扭纵筋", "Ast=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%", AstC, rhoTl * 100,
              AstC / bh * 100);
  // Uses the amounts before the minimums, so the text can set the computed ratio against the
  // required one.
  const float qc = AsvC + 2 * AvtC;
  if (m_bMsg[kMsgMinSvt])
    vs.SetVar("JianNiu.RTF.Asv", "抗剪扭箍筋",
              "(2*Avt+Asv)/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%%  抗剪扭箍筋构造配筋Av/s=%.0fmm^2~/m", qc * 1000,
              qc / b * 100, rhoSv * 100, rhoSv * b * 1000);
  else
    vs.SetVar("JianNiu.RTF.Asv", "抗剪扭箍筋",
              "Asv/s=%.2fmm^2~/m Avt/s=%.2fmm^2~/m(单肢), (2*Avt+Asv)/s=%.2fmm^2~/m ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%",
              AsvC * 1000, AvtC * 1000, qc * 1000, rhoSv * 100, qc / b * 100);

  m_fAst = Ast;
  m_fAst1 = Avt;
  // The local Asv hides the member of the same name, so this-> is needed for the result to reach
  // the object. Like m_fAst1, the torsion amount of one leg, it is per mm of length.
  this->Asv = Asv;
  m_fV = Vdesign;
}
