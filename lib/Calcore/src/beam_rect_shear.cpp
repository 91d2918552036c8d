// Rectangular beam by the 2002 code: shear and shear-with-torsion design with
// their calculation book.
#include <algorithm>
#include <cmath>

#include "beam_rect_book.h"
#include "calcore/JssItem.h"

namespace {

// Coefficient of the section limit by the ratio r of h0 to b. The slope 0.025 makes the line meet
// both flat ends without a jump: r = 5 gives 0.25 - 1 × 0.025 = 0.225, and r = 6 gives 0.2 by
// either rule.
float ShearSectionFactor(float r) {
  if (r <= 4) return 0.25f;
  if (r >= 6) return 0.2f;
  return 0.25f - (r - 4) * 0.025f;
}

}  // namespace

// Checks the section against V0 first, then goes by beam type: a slab gets a concrete-only check
// and no stirrups, ordinary and frame beams get a stirrup area, and other types stop after the
// section check. Forces are in N and lengths in mm; the texts divide by 1000 to show kN.
void PJ_BEAM_2002::Sheer() {
  if (!IsNeedCalGuJin()) return;
  // Has to run before the members are copied into the locals below, because the formulas read only
  // those copies.
  Ini_CJCX();
  const float b = m_fB, h0 = m_fh0, fc = m_ffc, ft = m_fft, fyv = m_ffyv, betaC = m_fBetaC, gV = m_fGamaREV;
  const float V0 = m_fV0, V = m_fV;
  // Seismic design takes a flat 0.2 whatever h0/b is. Dividing by gV straight away puts the factor
  // into Vmax, so V0 is compared as it stands.
  float alpha = m_bKangZhen ? 0.2f : ShearSectionFactor(h0 / b);
  alpha /= gV;
  const float Vmax = alpha * betaC * fc * b * h0;

  // The item number is a global shared by both designs. It restarts at 1 for each book, and each
  // numbered heading raises it after printing.
  g_nJssItem = 1;
  CString X;
  if (m_bKangZhen) {
    BookText("JIAN", "　(%d)截面验算，按混凝土规范公式(11.3.3)，承载力抗震调整系数按规范表11.1.6，γ`RE~=%.2f",
             g_nJssItem++, gV);
    // The text spells out 0.2 and 1/gV separately; alpha already contains the division, so
    // printing it here would show the factor twice.
    X.Format("Vmax=1/γ`RE~(0.2β`c~f`c~bh`0~)=1/%.2f×(0.2×%.3f×%.2f×%.0f×%.0f)=%.2fkN", gV, betaC, fc, b, h0,
             Vmax / 1000);
  } else {
    BookText("JIAN", "　(%d)截面验算，按混凝土规范公式(7.5.1)", g_nJssItem++);
    X.Format("Vmax=αβ`c~f`c~bh`0~=%.2f×%.3f×%.2f×%.0f×%.0f=%.0fN=%.2fkN", alpha, betaC, fc, b, h0, Vmax,
             Vmax / 1000);
  }
  // V0 equal to Vmax still counts as sufficient. A failure does not end the design: the steps
  // below run all the same, so the book also holds the stirrup calculation of a section that is
  // too small.
  if (V0 > Vmax) {
    SetMsg(0, "抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", V0 / 1000, Vmax / 1000);
    BookText("JIAN", "　　%s < V=%.0fkN", X.GetString(), V0 / 1000);
    BookText("JIAN", "　　" kMarkFail "截面尺寸不足!");
  } else {
    BookText("JIAN", "　　%s > V=%.0fkN", X.GetString(), V0 / 1000);
    BookText("JIAN", "　　截面尺寸满足要求。");
  }

  if (m_nBeamType == BEAM_SLAB) {
    // Clears what an earlier design as a beam may have left: a slab has no stirrup area and no
    // minimum-stirrup message, so the flag and its text go together.
    m_fVcSlab = 0;
    m_fAv = 0;
    m_bMsg[2] = 0;
    m_szMsg[2][0] = '\0';
    // The depth factor only acts between 800 and 2000 mm. With h0 = 500 the clamp gives 800 and a
    // factor of 1; from 2000 on it stays at 0.4^0.25, about 0.795.
    const float h0c = std::clamp(h0, 800.0f, 2000.0f);
    const float betaH = std::pow(800 / h0c, 0.25f);
    float Vc = 0.7f * betaH * ft * b * h0;
    if (m_bKangZhen) Vc /= gV;
    const char* fmt;
    if (!m_bKangZhen)
      fmt = V0 <= Vc ? kMarkPass "%.2f(kN) ≤ 0.7β`h~f`t~bh`0~=%.2f(kN) 满足"
                     : kMarkFail "%.2f(kN) > 0.7β`h~f`t~bh`0~=%.2f(kN) 不满足";
    else
      fmt = V0 <= Vc ? kMarkPass "%.2f(kN) ≤ 0.7β`h~f`t~bh`0~/γ`RE~=%.2f(kN) 满足"
                     : kMarkFail "%.2f(kN) > 0.7β`h~f`t~bh`0~/γ`RE~=%.2f(kN) 不满足";
    // A beam writes its stirrup result under this same key further down, so the slab branch must
    // return before reaching it.
    vsJian.SetVar("JianNiu.RTF.Av", "抗剪箍筋", fmt, V0 / 1000, Vc / 1000);
    // A member without stirrups that the concrete alone cannot carry is over
    // its limit, not merely reported in the book.
    if (V0 > Vc) {
      // The section check may already have used message 0; in that case the second text goes
      // through AddMsg, so that it joins the first instead of taking its place.
      if (m_bMsg[0])
        AddMsg(0, "抗剪承载力不足:   V=%.2f(kN)   >   0.7βhftbh0=%.2f(kN)\n", V0 / 1000, Vc / 1000);
      else
        SetMsg(0, "抗剪承载力不足:   V=%.2f(kN)   >   0.7βhftbh0=%.2f(kN)\n", V0 / 1000, Vc / 1000);
    }
    // Stored in kN, while Vc is in N up to here.
    m_fVcSlab = Vc / 1000;
    return;
  }
  if (m_nBeamType != BEAM_ORDINARY && m_nBeamType != BEAM_FRAME) return;

  float Av;
  if (m_bKangZhen) {
    // V goes in without gV because m_fV already carries it in the seismic case: the book line
    // below divides it out and then multiplies it back to show both factors.
    Av = (V - 0.42f * ft * b * h0) / (1.25f * fyv * h0);
    BookText("JIAN", "　(%d)配筋计算，按混凝土规范公式(11.3.4-1)", g_nJssItem++);
    BookText("JIAN", "　　V < 1/γ`RE~(0.42f`t~bh`0~+1.25f`yv~(A`sv~/s)h`0~)");
    BookText("JIAN", "　　A`sv~/s = (Vγ`RE~-0.42f`t~bh`0~)/(1.25f`yv~h`0~)");
    BookText("JIAN", "　　　　  = (%.2f×10^3~×%.2f-0.42×%.2f×%.0f×%.0f)/(1.25×%.0f×%.0f)", V / gV / 1000, gV, ft, b,
             h0, fyv, h0);
  } else {
    // Stirrup area per mm of beam length left after the concrete share. With V = 200000, ft =
    // 1.43, b = 250, h0 = 465 and fyv = 210 it is (200000 - 116366) / 122062.5 = 0.685 mm2/mm, or
    // 685 mm2/m.
    Av = (V - 0.7f * ft * b * h0) / (1.25f * fyv * h0);
    BookText("JIAN", "　(%d)配筋计算，按混凝土规范公式(7.5.4-2)", g_nJssItem++);
    BookText("JIAN", "　　V < 0.7f`t~bh`0~+1.25f`yv~(A`sv~/s)h`0~");
    BookText("JIAN", "　　A`sv~/s = (V-0.7f`t~bh`0~)/(1.25f`yv~h`0~)");
    BookText("JIAN", "　　　　  = (%.2f×10^3~-0.7×%.2f×%.0f×%.0f)/(1.25×%.0f×%.0f)", V / 1000, ft, b, h0, fyv, h0);
  }
  BookText("JIAN", "　　　　  = %.5fmm^2~/mm=%.2fmm^2~/m", Av, 1000 * Av);
  // A negative area means the concrete carries V alone. It is cut to zero only after the book has
  // printed the raw value, and A0 then keeps the computed area for the ratio texts once Av is
  // raised.
  if (Av < 0) Av = 0;
  const float A0 = Av;
  const float rho = m_fRouSvMin;
  // The minimum is compared per mm of length: a ratio of 0.0015 with b = 250 asks for 0.375
  // mm2/mm, so a computed 0.2 is raised to 0.375. Equal values count as satisfied.
  if (rho * b > A0) {
    SetMsg(2, "抗剪箍筋构造配筋:  配箍率Av/(b*s)=%.2f%%   <   Av_min/(b*s)=%.2f%%\n", 100 * A0 / b, 100 * rho);
    Av = rho * b;
    BookText("JIAN", "　　配箍率 ρ`sv~=A`sv~/s/b=%.5f/%.0f=%.2f%% < ρ`svmin~=%.2f%% 不满足最小配箍率", A0, b,
             100 * A0 / b, 100 * rho);
    BookText("JIAN", "　　抗剪箍筋按构造配筋: A`sv~/s = ρ`svmin~×b=%.2f%%×%.0f=%.5fmm^2~/mm=%.2fmm^2~/m", 100 * rho, b,
             Av, 1000 * Av);
  }
  // The member holds mm2 per mm of length; the summary variable below is the same value times
  // 1000, in mm2/m.
  m_fAv = Av;

  vsJian.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", m_bMsg[0]);
  this->vsJian.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", m_bMsg[2]);
  this->vsJian.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", "J");
  this->vsJian.SetVar("JianNiu.rou_min", "抗剪箍筋最小配筋率", "%.6f", rho);
  this->vsJian.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  this->vsJian.SetVar("JianNiu.beta_c", "抗剪截面限制判断式中的βc", "%.3f", betaC);
  this->vsJian.SetVar("JianNiu.Av", "抗剪箍筋", "%.2f", 1000 * Av);
  // The flag of message 2 selects the wording. Both variants print A0, the area before the minimum
  // was applied.
  if (m_bMsg[2])
    this->vsJian.SetVar("JianNiu.RTF.Av", "抗剪箍筋",
                       "Asv/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%% 按构造配筋Av/s=%.0fmm^2~/m", 1000 * A0,
                       100 * A0 / b, 100 * rho, 1000 * rho * b);
  else
    this->vsJian.SetVar("JianNiu.RTF.Av", "抗剪箍筋", "Asv/s=%.2fmm^2~/m  ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%", 1000 * A0,
                       100 * rho, 100 * A0 / b);
}

// Checks the section under V0 and T0 together, works out both minimum ratios, then picks one of
// five cases. The case gives up to three amounts: longitudinal torsion bars Astl (a total area),
// one torsion stirrup leg Ast1 and shear stirrups Asv0 (both per mm of length). These are raised
// to the minimums, stored in the members and reported.
void PJ_BEAM_2002::Sheer_Twist() {
  if (!IsNeedCalGuJin()) return;
  Ini_CJCX();
  const float b = m_fB, h = m_fH, h0 = m_fh0, as = m_fas, fc = m_ffc, ft = m_fft, ft1 = m_fft1, fy = m_ffy;
  const float fyv = m_ffyv, betaC = m_fBetaC, gT = m_fGamaRET, zeta = m_fZeta;
  const float V0 = m_fV0, T0 = m_fT0, T = m_fT;

  float Wt;
  CString W;
  // The shorter side is the one squared. For b = 250 and h = 500, Wt = 62500 × 1250 / 6, about
  // 13.02 million mm3. A square section gives the same value by either formula.
  if (h > b) {
    Wt = b * b * (3 * h - b) / 6;
    W.Format("W`t~=b^2~/6(3h-b)=%.0f×%.0f/6×(3×%.0f-%.0f)=%.0fmm^3~", b, b, h, b, Wt);
  } else {
    Wt = h * h * (3 * b - h) / 6;
    W.Format("W`t~=h^2~/6(3b-h)=%.0f×%.0f/6×(3×%.0f-%.0f)=%.0fmm^3~", h, h, b, h, Wt);
  }

  const float tau = V0 / (b * h0) + T0 / (0.8f * Wt);
  // Unlike Sheer(), there is no flat seismic value here: the coefficient follows h0/b in both
  // cases and is divided by gT.
  const float alpha = ShearSectionFactor(h0 / b) / gT;
  const float limit = alpha * betaC * fc;
  g_nJssItem = 1;
  BookText("JIANNIU", "　(%d)截面验算，按混凝土规范公式(7.6.1)", g_nJssItem++);
  BookText("JIANNIU", "　　%s", W.GetString());
  CString Y, Z;
  Y.Format("V/(b*h0)+T/(0.8Wt)=%.0f/(%.0f×%.0f)+%.0f/(0.8×%.0f)=%.2fN/mm^2~", V0, b, h0, T0, Wt, tau);
  Z.Format("%.2fβ`c~f`c~=%.2f×%.3f×%.2f=%.2fN/mm^2~", alpha, alpha, betaC, fc, limit);
  BookText("JIANNIU", "　　%s", Y.GetString());
  if (tau > limit) {
    // Below 1 N the shear is treated as absent, and the message names torsion alone.
    if (V0 >= 1)
      SetMsg(0, "抗剪扭截面不够: V/(b*h0)+T/(0.8Wt)=%.3f(N/mm2)   >   %.3f*βc*fc=%.4f(N/mm2)\n", tau, alpha, limit);
    else
      SetMsg(0, "抗扭截面不够: T/(0.8Wt)=%.3f(N/mm2)   >   %.4f*βc*fc=%.3f(N/mm2)\n", tau, alpha, limit);
    BookText("JIANNIU", "　　 > %s " kMarkFail "抗剪扭截面不足!", Z.GetString());
  } else {
    BookText("JIANNIU", "　　 < %s 抗剪扭截面满足要求!", Z.GetString());
  }

  // The minimum ratios use ft1, whereas the strength formulas below use ft. With ft1 = 1.43 and
  // fyv = 210 this gives 0.0019, shown as 0.19%.
  const float rhoSv = 0.28f * ft1 / fyv;
  m_fRouSvMinNiu = rhoSv;
  BookText("JIANNIU", "　(%d)抗剪扭箍筋最小配箍率计算,按规范10.2.12", g_nJssItem++);
  BookText("JIANNIU", "　　ρ`svmin~=0.28f`t~/f`yv~=0.28×%.2f/%.0f=%.2f%%", ft1, fyv, 100 * rhoSv);
  // Without shear the quotient has no divisor, so the cap of 2 is taken directly. With T = 20
  // million N·mm, V0 = 100000 and b = 250, q is 0.8; any result above 2 is cut to 2.
  float q = V0 == 0 ? 2.0f : T / (V0 * b);
  if (q > 2) q = 2;
  const float rhoTl = 0.6f * std::sqrt(q) * ft1 / fy;
  m_fRouTlMin = rhoTl;
  BookText("JIANNIU", "　(%d)抗扭纵筋最小配筋率计算,按规范10.2.5", g_nJssItem++);
  BookText("JIANNIU", "　　T/Vb=%.2f", q);
  BookFormula("JIANNIU", "greek(r)`tlmin=0.6*sqr(T/Vb)**(f`t/f`y)=0.6*sqr(%.2f)**(%.2f/%.0f)=%.2f%%", q, ft1, fy,
              100 * rhoTl);

  BookText("JIANNIU", "　(%d)抗剪扭配筋计算方法判断", g_nJssItem++);
  CString U;
  U.Format("0.175f`t~W`t~=0.175×%.2f×%.0f=%.0f", ft, Wt, 0.175f * ft * Wt);

  // This stress decides whether bars must be calculated at all. It uses T and the full Wt, so it
  // is not interchangeable with tau above, which uses T0 and 0.8Wt.
  const float tau1 = V0 / (b * h0) + T / Wt;
  const float shearSmall = 0.35f * ft * b * h0;
  float Astl = 0, Ast1 = 0, Asv0 = 0;
  const char* type = "J";
  bool constructional = false;
  bool pureShear = false;
  enum { kShear, kLowStress, kLowTorsion, kTorsion, kShearTorsion } kase = kShear;
  // The stored results start at zero, and the local areas do too, so a case that computes nothing
  // reports zero until the minimums are applied.
  m_fAst = m_fAst1 = 0;
  Asv = 0;

  if (0.175f * ft * Wt > T) {
    // Negligible torsion: the stirrups come from the shear design; the torsion
    // bars and stirrups are left to detailing, which both minimum flags tell
    // (without texts: no minimum was computed).
    pureShear = true;
    m_bMsg[3] = m_bMsg[4] = 1;
    BookText("JIANNIU", "　　T=%.0fN.mm < %sN.mm, 按纯剪计算.", T, U.GetString());
  } else {
    BookText("JIANNIU", "　　T=%.0fN.mm > %sN.mm", T, U.GetString());
    // T is at least 0.175·ft·Wt in this branch, so it can serve as a divisor. With V0 = 200000, T
    // = 20 million, b = 250, h0 = 465 and Wt = 13.02 million the factor is 1.5 / 1.56 = 0.96;
    // outside 0.5 to 1 it is clamped.
    const float betaRaw = 1.5f / (1 + 0.5f * V0 * Wt / (T * b * h0));
    const float betaT = std::clamp(betaRaw, 0.5f, 1.0f);
    // Core width and height used for the core area and perimeter. With as = 35, 25 mm comes off
    // each side: a 250 × 500 section has a 200 × 450 core.
    const float bcor = b - 2 * (as - 10), hcor = h - 2 * (as - 10);
    CString P, Q;
    P.Format("V/(bh`0~)+T/W`t~=%.0f/(%.0f×%.0f)+%.0f/%.0f=%.2f", V0, b, h0, T, Wt, tau1);
    Q.Format("0.7f`t~=0.7×%.2f=%.2f", ft, 0.7f * ft);
    BookText("JIANNIU", "　　%sN/mm^2~", P.GetString());
    // Low combined stress needs no calculated bars. The areas stay zero, so the minimum checks
    // further down supply them; the constructional flag only changes the wording there.
    if (tau1 <= 0.7f * ft) {
      BookText("JIANNIU", "　　 < %sN/mm^2~, 按构造配筋.", Q.GetString());
      type = "0";
      constructional = true;
      kase = kLowStress;
    } else {
      BookText("JIANNIU", "　　 > %sN/mm^2~", Q.GetString());
      Q.Format("0.35f`t~bh`0~=0.35×%.2f×%.0f×%.0f=%.0f", ft, b, h0, shearSmall);
      // Shear this small is left out and torsion is judged alone: either T/Wt is low enough for
      // detailing only, or the bars are designed for pure torsion with no shear stirrups.
      if (V0 < shearSmall) {
        BookText("JIANNIU", "　　V=%.0fN < %sN", V0, Q.GetString());
        P.Format("T/W`t~=%.0f/%.0f=%.2f", T, Wt, T / Wt);
        Q.Format("0.7f`t~=0.7×%.2f=%.2f", ft, 0.7f * ft);
        if (T / Wt <= 0.7f * ft) {
          BookText("JIANNIU", "　　%sN/mm^2~ < %sN/mm^2~, 按构造配筋.", P.GetString(), Q.GetString());
          type = "0";
          constructional = true;
          kase = kLowTorsion;
        } else {
          BookText("JIANNIU", "　　%sN/mm^2~ > %sN/mm^2~, 按纯扭计算.", P.GetString(), Q.GetString());
          type = "N";
          kase = kTorsion;
          // One stirrup leg per mm of length. With T = 20 million, ft = 1.43, Wt = 13.02 million,
          // zeta = 1.2, fyv = 210 and the 200 × 450 core it is about 0.543 mm2/mm.
          Ast1 = (T - 0.35f * ft * Wt) / (1.2f * std::sqrt(zeta) * fyv * bcor * hcor);
          // Total longitudinal area, tied to the stirrup leg through zeta and the core perimeter
          // 2(bcor + hcor). The leg of 0.543 with fy = 300 and a 650 mm half perimeter gives about
          // 593 mm2.
          Astl = fyv * 2 * zeta * (bcor + hcor) * Ast1 / fy;
          Asv0 = 0;
          BookText("JIANNIU", "　(%d)抗扭截面配筋计算, 按混凝土规范公式(7.6.4-1, 7.6.4-2)", g_nJssItem++);
          BookFormula("JIANNIU", "T=0.35*f`t*W`t+1.2*sqr(greek(z))*f`yv*((A`vt*A`cor)/s)");
          BookFormula("JIANNIU", "A`vt/s=(T-0.35*f`t*W`t)/(1.2*sqr(greek(z))*f`yv*A`cor)");
          BookFormula("JIANNIU",
                      "=(%.0f-0.35**%.2f**%.0f)/(1.2**sqr(%.2f)**%.0f**%.0f**%.0f)=%.5f*mm^2*str(/mm)=%.2f*mm^2*str(/m)",
                      T, ft, Wt, zeta, fyv, bcor, hcor, Ast1, 1000 * Ast1);
          BookText("JIANNIU", "　　A`st~`=ζu`cor~f`yv~A`vt~/s/f`y~=%.2f×2×(%.0f+%.0f)×%.0f×%.3f/%.0f=%.0fmm^2~", zeta,
                   bcor, hcor, fyv, Ast1, fy, Astl);
          BookText("JIANNIU", "　　A`sv~/s = 0");
        }
      } else {
        BookText("JIANNIU", "　　V=%.0fN > %sN, 按剪扭计算.", V0, Q.GetString());
        type = "JN";
        kase = kShearTorsion;
        // The concrete share of torsion is reduced by betaT, and the shear share below by 1.5 -
        // betaT, because the same concrete serves both. At betaT = 1 shear keeps the factor 0.5;
        // at 0.5 it keeps the full 1.0.
        Ast1 = (T - 0.35f * betaT * ft * Wt) / (1.2f * std::sqrt(zeta) * fyv * bcor * hcor);
        Astl = fyv * 2 * zeta * (bcor + hcor) * Ast1 / fy;
        const float asvRaw = (V0 - (1.5f - betaT) * 0.7f * ft * b * h0) / (1.25f * fyv * h0);
        // A negative result means the reduced concrete share already covers V0, so no shear
        // stirrups are added. The raw value is kept because the book prints it before noting the
        // cut to zero.
        Asv0 = asvRaw < 0 ? 0 : asvRaw;
        if (asvRaw < 0) constructional = true;
        BookText("JIANNIU", "　(%d)抗剪扭截面配筋计算, 按混凝土规范公式(7.6.8-1, 7.6.8-2, 7.6.8-3, 7.6.4-2)",
                 g_nJssItem++);
        // Shows the unclamped factor; the two lines after it explain the clamp when it applied.
        BookFormula("JIANNIU",
                    "greek(b)`t=1.5/(1+0.5*((V*W`t)/(T*b*h`0)))=1.5/(1+0.5*((%.0f**%.0f)/(%.0f**%.0f**%.0f)))=%.2f", V0,
                    Wt, T, b, h0, betaRaw);
        if (betaRaw < 0.5f) BookText("JIANNIU", "　　β`t~ < 0.5, 取β`t~ = 0.5");
        if (betaRaw > 1.0f) BookText("JIANNIU", "　　β`t~ > 1.0, 取β`t~ = 1.0");
        BookFormula("JIANNIU", "T=0.35*greek(b)`t*f`t*W`t+1.2*sqr(greek(z))*f`yv*((A`vt*A`cor)/s)");
        BookFormula("JIANNIU", "A`vt/s=(T-0.35*greek(b)`t*f`t*W`t)/(1.2*sqr(greek(z))*f`yv*A`cor)");
        BookFormula("JIANNIU",
                    "=(%.0f-0.35**%.2f**%.2f**%.0f)/(1.2**sqr(%.2f)**%.0f**%.0f**%.0f)=%.5f*mm^2*str(/mm)=%.2f*mm^2*str(/m)",
                    T, betaT, ft, Wt, zeta, fyv, bcor, hcor, Ast1, 1000 * Ast1);
        BookText("JIANNIU", "　　A`st~`=ζu`cor~f`yv~A`vt~/s/f`y~=%.2f×2×(%.0f+%.0f)×%.0f×%.5f/%.0f=%.0fmm^2~", zeta,
                 bcor, hcor, fyv, Ast1, fy, Astl);
        BookFormula("JIANNIU", "V=str(\\()1.5-greek(b)`t str(\\))*0.7*f`t*b*h`0+1.25*f`yv*str(\\()A`sv/s str(\\))*h`0");
        BookText("JIANNIU", "　　A`sv~/s=(V-(1.5-β`t~)0.7f`t~bh`0~)/(1.25f`yv~h`0~)");
        BookText("JIANNIU", "　　 　　=(%.0f-(1.5-%.2f)×0.7×%.2f×%.0f×%.0f)/(1.25×%.0f×%.0f)", V0, betaT, ft, b, h0, fyv,
                 h0);
        BookText("JIANNIU", "　　 　　=%.5fmm^2~/mm=%.2fmm^2~/m", asvRaw, 1000 * asvRaw);
        if (asvRaw < 0) BookText("JIANNIU", "　　 　　A`sv~/s < 0 取A`sv~/s = 0");
      }
    }
  }

  // The minimum checks overwrite the areas, while the summary must still show the calculated ones
  // next to the limits, so they are saved first.
  const float AstlBefore = Astl, Asv0Before = Asv0, Avt0Before = Ast1;
  float AsvRes = Asv0;
  if (!pureShear) {
    // The longitudinal minimum refers to the gross section b × h. A ratio of 0.00256 on 250 × 500
    // asks for 320 mm2, so a calculated 593 mm2 stays as it is.
    if (rhoTl * b * h > Astl) {
      SetMsg(3, "抗扭纵筋构造配筋: 配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * Astl / (b * h), 100 * rhoTl);
      if (constructional)
        BookText("JIANNIU", "　　抗扭纵筋按构造配筋,最小配筋率 ρ`tlmin~=%.2f%%.", 100 * rhoTl);
      else
        BookText("JIANNIU", "　　抗扭纵筋配筋率ρ`tl~=A`st~/b/h=%.0f/%.0f/%.0f=%.2f%% < ρ`tlmin~=%.2f%%, 按构造配筋.",
                 Astl, b, h, 100 * Astl / (b * h), 100 * rhoTl);
      Astl = rhoTl * b * h;
      BookText("JIANNIU", "　　A`st~=ρ`tlmin~×b×h=%.4f×%.0f×%.0f=%.0fmm^2~", rhoTl, b, h, Astl);
    }
    // A closed stirrup has two legs working in torsion, so Ast1 counts twice beside the shear
    // stirrups when compared with the minimum.
    const float S = 2 * Ast1 + AsvRes;
    if (rhoSv * b > S) {
      SetMsg(4, "抗扭剪箍筋构造配筋: 配箍率Asv/(b*s)=%.2f%%   <   Asv_min/(b*s)=%.2f%%\n", 100 * S / b, 100 * rhoSv);
      if (constructional) {
        BookText("JIANNIU", "　　抗扭剪箍筋按构造配筋,最小配箍率ρ`svmin~=%.2f%%", 100 * rhoSv);
      } else {
        BookText("JIANNIU", "　　抗扭剪箍筋配箍率ρ`sv~=(A`sv~/s+2A`vt~/s)/b=(%.3f+2×%.3f)/%.0f=%.2f%%", AsvRes, Ast1, b,
                 100 * S / b);
        BookText("JIANNIU", "　　 < ρ`svmin~=%.2f%%, 按构造配筋.", 100 * rhoSv);
      }
      // The whole minimum is booked as shear stirrups. The torsion leg has to go to zero with it,
      // or the sum 2 × Ast1 + AsvRes would exceed rhoSv × b. For a ratio of 0.0019 and b = 250 the
      // sum becomes 0.475 mm2/mm.
      Ast1 = 0;
      AsvRes = rhoSv * b;
      BookText("JIANNIU", "　　A`sv~/s=ρ`svmin~×b=%.4f×%.0f=%.5fmm^2~/mm=%.2fmm^2~/m", rhoSv, b, AsvRes, 1000 * AsvRes);
    }
  }

  m_fAst = Astl;
  m_fAst1 = Ast1;
  Asv = AsvRes;

  vsJian.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", m_bMsg[0]);
  this->vsJian.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", m_bMsg[4]);
  this->vsJian.SetVar("JianNiu.bGouZaoNiuZJ", "抗扭纵筋是否构造配筋, 1-是,0-不是", "%d", m_bMsg[3]);
  this->vsJian.SetVar("JianNiu.Wt", "截面受扭塑性抵抗矩(mm3)", "%.3f", Wt);
  const char* panduan = "JianNiu.RTF.PanDuan";
  const char* panCap = "剪扭计算方式判断";
  // Restates the comparison that selected the case, so a new case value needs its own branch here
  // or the summary lacks this variable.
  switch (kase) {
    case kShear:
      this->vsJian.SetVar(panduan, panCap, "T=%.2fkN.m < 0.175f`t~W`t~=%.2fkN.m  按纯剪计算", T / 1e6,
                         0.175f * ft * Wt / 1e6);
      break;
    case kLowStress:
      this->vsJian.SetVar(panduan, panCap, "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~)  剪扭按构造配筋", tau1,
                         0.7f * ft);
      break;
    case kLowTorsion:
      this->vsJian.SetVar(panduan, panCap,
                         "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
                         "T/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~) 剪扭按构造配筋",
                         tau1, 0.7f * ft, V0 / 1000, shearSmall / 1000, T / Wt, 0.7f * ft);
      break;
    case kTorsion:
      this->vsJian.SetVar(panduan, panCap,
                         "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
                         "T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~)",
                         tau1, 0.7f * ft, V0 / 1000, shearSmall / 1000, T / Wt, 0.7f * ft);
      break;
    case kShearTorsion:
      this->vsJian.SetVar(panduan, panCap,
                         "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN > 0.35f`t~bh`0~=%.2fkN", tau1,
                         0.7f * ft, V0 / 1000, shearSmall / 1000);
      break;
  }
  // Takes the division by gT out again, so the summary shows the plain coefficient between 0.2 and
  // 0.25; the limit printed with it is scaled in the same way.
  const float aShown = alpha * gT;
  if (m_bMsg[0])
    this->vsJian.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式",
                       "V/(bh`0~)+T/(0.8W`t~)=%.0f/(%.0f×%.0f)+%.0f/(0.8×%.0f)=%.2f(N/mm^2~) > "
                       "%.3fβ`c~f`c~=%.3f×%.2f×%.2f=%.2f(N/mm^2~) " kMarkFail "截面不足~",
                       V0, b, h0, T0, Wt, tau, aShown, aShown, betaC, fc, gT * limit);
  else
    this->vsJian.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式",
                       "V/(bh`0~)+T/(0.8W`t~)=%.0f/(%.0f×%.0f)+%.0f/(0.8×%.0f)=%.2f(N/mm^2~) < "
                       "%.3fβ`c~f`c~=%.3f×%.2f×%.2f=%.2f(N/mm^2~) 截面满足",
                       V0, b, h0, T0, Wt, tau, aShown, aShown, betaC, fc, gT * limit);
  this->vsJian.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", type);
  this->vsJian.SetVar("JianNiu.rou_min", "抗剪扭箍筋最小配筋率", "%.6f", m_fRouSvMinNiu);
  this->vsJian.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  this->vsJian.SetVar("JianNiu.beta_c", "抗剪截面限制判断式中的βc", "%.3f", betaC);
  // Ast is a total area in mm2, whereas the two stirrup variables after it are multiplied by 1000
  // to give mm2 per metre.
  this->vsJian.SetVar("JianNiu.Ast", "抗扭纵筋面积(mm2)", "%.0f", Astl);
  this->vsJian.SetVar("JianNiu.Avt", "抗扭箍筋单肢(mm2/m)", "%.0f", 1000 * Ast1);
  this->vsJian.SetVar("JianNiu.Asv", "考虑扭矩的抗剪箍筋(mm2/m)", "%.0f", 1000 * AsvRes);
  // Flags 3 and 4 select the minimum wording here and below. Pure shear sets both, so it also
  // reports the minimums, with calculated areas of zero.
  if (m_bMsg[3])
    this->vsJian.SetVar("JianNiu.RTF.Ast", "抗扭纵筋", "Ast=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋Ast=%.0fmm^2~",
                       AstlBefore, 100 * AstlBefore / (b * h), 100 * rhoTl, rhoTl * b * h);
  else
    this->vsJian.SetVar("JianNiu.RTF.Ast", "抗扭纵筋", "Ast=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%", AstlBefore,
                       100 * rhoTl, 100 * AstlBefore / (b * h));
  // Calculated stirrup total before the minimum, with both torsion legs included, matching the sum
  // that was tested above.
  const float L = Asv0Before + 2 * Avt0Before;
  if (m_bMsg[4])
    this->vsJian.SetVar("JianNiu.RTF.Asv", "抗剪扭箍筋",
                       "(2*Avt+Asv)/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%%  抗剪扭箍筋构造配筋Av/s=%.0fmm^2~/m",
                       1000 * L, 100 * L / b, 100 * rhoSv, 1000 * rhoSv * b);
  else
    this->vsJian.SetVar("JianNiu.RTF.Asv", "抗剪扭箍筋",
                       "Asv/s=%.2fmm^2~/m Avt/s=%.2fmm^2~/m(单肢), (2*Avt+Asv)/s=%.2fmm^2~/m ρ`svmin~=%.2f%% < "
                       "ρ`sv~=%.2f%%",
                       1000 * Asv0Before, 1000 * Avt0Before, 1000 * L, 100 * rhoSv, 100 * L / b);
}
