// Flanged (I/T) beams by the 1989 and 2002 codes: shear, and shear with
// torsion shared among the lower flange, the web and the upper flange in
// proportion to their plastic torsion moduli.
#include <algorithm>
#include <cmath>

#include "calcore/BeamFlanged.h"
#include "drawkit3d/messages.h"

namespace {

// The literal is split because a hex escape takes in all hex digits that follow: joined up, 06
// would become part of the escape instead of two characters after the byte 1.
#define FAIL_MARK "\x01" "06"

// Flange sizes as the formulas use them (a flange narrower than the web has
// no overhang). The torsion design narrows a flange to its effective width
// (at most six thicknesses beyond the web) and keeps that width in the
// object: callers read the widths the torsion bars were designed for.
struct FlangeSizes {
  float bf, hf, bf1, hf1;
};

// Reads the widths currently in the object. After a torsion design these are the effective ones,
// so a later call sees the narrowed flanges until the section is set again.
FlangeSizes Flanges(const PJ_BEAM_I_OLD& o) {
  return {std::max(o.bfXia, o.m_fB), std::max(o.hfXia, 0.0f), std::max(o.bfShang, o.m_fB),
          std::max(o.hfShang, 0.0f)};
}

// The bending designs use the same arrays, so their flags have to be read before a shear or
// torsion design runs on the object.
void ClearFlags(PJ_BEAM_I_OLD& o) {
  for (int& flag : o.m_bMsg) flag = 0;
  for (int& flag : o.bGouZaoNiu) flag = 0;
}

// Web height for the section limit. Without a lower flange it is measured from h0, with one from
// h: a 600 deep section with two flanges of 100 has 400.
float WebHeight(const PJ_BEAM_I_OLD& o) {
  const FlangeSizes fl = Flanges(o);
  switch (o.JieMian_Shape()) {
    case 1: return o.m_fh0 - fl.hf1;
    case 2: return o.m_fH - fl.hf;
    case 3: return o.m_fH - fl.hf - fl.hf1;
    default: return o.m_fh0;
  }
}

// Falls in a straight line between the two bounds and meets both without a jump: r = 5 gives
// 0.225.
float SectionFactor(float r) {
  if (r <= 4) return 0.25f;
  if (r >= 6) return 0.20f;
  return 0.25f - (r - 4) * 0.025f;
}

// A ratio of a part that may be absent: an absent flange has no width or area
// and shows 0 rather than a quotient of zeros.
float Share(float a, float d) { return d > 0 ? a / d : 0.0f; }

// Plastic torsion modulus of a flange overhang of width w and thickness t.
float FlangeModulus(float w, float t) { return w <= t ? w * w * t / 2 : w * t * t / 2; }

struct SheerResult {
  float beta, Vlim, Asv0;
};

// Checks the section with the unreduced shear V0 against a limit divided by the seismic factor,
// then designs the stirrups from the already reduced V. Applying the factor to both sides of the
// check would count it twice. A section that is too small is flagged and still gets stirrups.
// betaC is read for 2002 only.
SheerResult SheerCore(PJ_BEAM_I_OLD& o, int is2002, float betaC) {
  ClearFlags(o);
  const float b = o.m_fB, h0 = o.m_fh0, fc = o.m_ffc, ft = o.m_fft, fyv = o.m_ffyv, V = o.m_fV;
  float beta = o.m_bKangZhen ? 0.20f : SectionFactor(WebHeight(o) / b);
  const float Vlim = is2002 ? (beta / o.m_fGamaREV) * betaC * fc * b * h0 : (beta / o.m_fGamaREV) * fc * b * h0;
  if (o.m_fV0 > Vlim)
    o.SetMsg(0, "抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", o.m_fV0 / 1000, Vlim / 1000);
  float Av;
  if (is2002) {
    // Stirrup area per mm of beam for the shear beyond the concrete's share. Static case with V =
    // 250 kN, ft = 1.43, b = 250, h0 = 560 and fyv = 210: (250000 - 140140) / 147000 = 0.75
    // mm2/mm.
    Av = o.m_bKangZhen ? (V - 0.42f * ft * b * h0) / (1.25f * fyv * h0) : (V - 0.7f * ft * b * h0) / (1.25f * fyv * h0);
    if (Av < 0) Av = 0;
  } else {
    Av = o.m_bKangZhen ? (V - 0.056f * fc * b * h0) / (1.2f * fyv * h0) : (V - 0.07f * fc * b * h0) / (1.5f * fyv * h0);
  }
  const float Asv0 = Av;
  if (Av < o.m_fRouSvMin * b) {
    o.SetMsg(2, "抗剪箍筋构造配筋:   配箍率Av/(b*s)=%.2f%%   <   Av_min/(b*s)=%.2f%%\n", 100 * Av / b,
             100 * o.m_fRouSvMin);
    Av = o.m_fRouSvMin * b;
  }
  o.m_fAv = Av;
  return {beta, Vlim, Asv0};
}

// Values of the shear-torsion design the 2002 report variables show.
struct TwistResult {
  // Plastic moduli of the whole section, the lower flange, the web and the upper flange. Further
  // down, the suffixes 1, 2 and 3 stand for the same parts in that order.
  float Wt = 0, Wtf = 0, Wtw = 0, Wtf1 = 0;
  // tau is compared with the section limit and uses 0.8 Wt in 2002; tau1 uses the full Wt and
  // decides whether stirrups have to be calculated.
  float tau = 0, beta = 0, tau1 = 0;
  // s1 and s3 are the shorter sides of the flange overhangs, A1 to A3 the areas the minimum bars
  // refer to.
  float s1 = 0, s3 = 0, A1 = 0, A2 = 0, A3 = 0;
  float Avt1 = 0, Avt2 = 0, Avt3 = 0, Ast1 = 0, Ast2 = 0, Ast3 = 0, Asv = 0;  // before the minimums
  int negligible = 0;
};

// Tells that a part of the section has no core for closed torsion stirrups;
// that part then gets only its minimum reinforcement.
void ReportNoCore(int part) {
  // Indexed like the part arrays of the torsion design: 0 lower flange, 1 web, 2 upper flange. The
  // index is not checked.
  static const char* const kText[3] = {"下翼缘截面过薄, 无法配置封闭抗扭箍筋, 该部分按构造配筋!",
                                       "腹板截面过小, 无法配置封闭抗扭箍筋, 该部分按构造配筋!",
                                       "上翼缘截面过薄, 无法配置封闭抗扭箍筋, 该部分按构造配筋!"};
  tell_error(-6666, "255");
  tell_error(0, kText[part]);
  tell_error(-6666, "0");
}

// Splits the torque among the three parts by modulus, designs closed stirrups and longitudinal
// bars for each, and lets the web alone carry the shear. Minimums are applied last, after the
// calculated amounts have been copied for the report. Results go to the object, the intermediate
// values to the caller.
TwistResult TwistCore(PJ_BEAM_I_OLD& o, int is2002, float betaC) {
  TwistResult r;
  ClearFlags(o);
  // m_fV holds the unreduced shear while this runs. Both returns put the old value back; a new
  // exit has to do the same.
  const float Vstored = o.m_fV;
  const float V = o.m_fV0;
  o.m_fV = V;
  o.Ast1 = o.Ast2 = o.Ast3 = o.Avt1 = o.Avt2 = o.Avt3 = o.Asv = 0;
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as = o.m_fas, fc = o.m_ffc, ft = o.m_fft, fy = o.m_ffy,
              fyv = o.m_ffyv, zeta = o.m_fZeta, T = o.m_fT;
  FlangeSizes fl = Flanges(o);
  // A flange of 1200 x 100 on a web of 250 is cut to 850. A flange of zero thickness falls back to
  // the web width and so has no overhang.
  if (fl.bf > b + 6 * fl.hf) o.bfXia = fl.bf = b + 6 * fl.hf;
  if (fl.bf1 > b + 6 * fl.hf1) o.bfShang = fl.bf1 = b + 6 * fl.hf1;

  r.Wtf = FlangeModulus(fl.bf - b, fl.hf);
  // The formula needs the shorter side squared, hence the swap for a web wider than it is high.
  // For 250 x 600 it gives (1800 - 250) * 62500 / 6 = 16.1e6 mm3.
  r.Wtw = h <= b ? (3 * b - h) * h * h / 6 : (3 * h - b) * b * b / 6;
  r.Wtf1 = FlangeModulus(fl.bf1 - b, fl.hf1);
  r.Wt = r.Wtf + r.Wtw + r.Wtf1;
  const float Wt = r.Wt;
  // The three shares add up to T, and each part ends up with the same T/W. Wt is above zero
  // because the set-up guarantees a web with positive sides.
  const float T1 = T * r.Wtf / Wt, T2 = T * r.Wtw / Wt, T3 = T * r.Wtf1 / Wt;
  r.tau = o.m_fT0 / ((is2002 ? 0.8f : 1.0f) * Wt) + V / (b * h0);
  const float hw = WebHeight(o);
  float c, limit;
  if (is2002) {
    r.beta = SectionFactor(hw / b);
    c = r.beta / o.m_fGamaRET;
    limit = c * betaC * fc;
  } else {
    if (hw / b > 6) tell_error(0, "hw/b > 6 抗扭截面超出规范要求!");
    c = 0.25f / o.m_fGamaRET;
    limit = c * fc;
  }
  if (r.tau > limit) {
    // A shear below 1 N counts as none and selects the text for torsion alone.
    if (is2002)
      o.SetMsg(0, V >= 1.0f ? "抗剪扭截面不够: V/(b*h0)+T/(0.8Wt)=%.3f(N/mm2)   >   %.3f*βc*fc=%.4f(N/mm2)\n"
                            : "抗扭截面不够: T/(0.8Wt)=%.3f(N/mm2)   >   %.4f*βc*fc=%.3f(N/mm2)\n",
               r.tau, c, limit);
    else
      o.SetMsg(0, V >= 1.0f ? "抗剪扭截面不够: V/(b*h0)+T/Wt=%.3f(N/mm2)   >   %.3f*fc=%.4f(N/mm2)\n"
                            : "抗扭截面不够: T/Wt=%.3f(N/mm2)   >   %.3f*fc=%.3f(N/mm2)\n",
               r.tau, c, limit);
  }
  if (is2002) {
    // The 2002 ratios are set ahead of the early return because the report reads them even when
    // torsion is negligible. The 1989 ones need betaT and follow later.
    o.m_fRouSvMinNiu = 0.28f * ft / fyv;
    // Without shear the quotient would divide by zero, so its cap of 2 is used directly. With q =
    // 2, ft = 1.43 and fy = 360 the bar minimum is about 0.34 %.
    float q = V != 0 ? T / (V * b) : 2;
    if (q > 2) q = 2;
    o.m_fRouTlMin = 0.6f * std::sqrt(q) * ft / fy;
    o.m_fRouStMin = o.m_fRouSvMinNiu / 2;
  }
  r.tau1 = T / Wt + V / (b * h0);

  r.s1 = fl.hf <= fl.bf - b ? fl.hf : fl.bf - b;
  r.s3 = fl.hf1 <= fl.bf1 - b ? fl.hf1 : fl.bf1 - b;
  r.A1 = (fl.bf - b) * fl.hf;
  r.A2 = b * h;
  r.A3 = (fl.bf1 - b) * fl.hf1;
  if (T < 0.175f * ft * Wt) {
    // Torsion is negligible: nothing is designed and no minimum is computed.
    // The 2002 edition still marks every torsion part as left to detailing.
    r.negligible = 1;
    if (is2002) {
      o.m_bMsg[2] = o.m_bMsg[4] = 1;
      for (int& flag : o.bGouZaoNiu) flag = 1;
    }
    // The part results were zeroed at the start and stay so. No shear stirrups are designed here
    // either; those come from the plain shear design.
    o.m_fAst = o.m_fAst1 = 0;
    o.m_fV = Vstored;
    return r;
  }

  // T is above zero here thanks to the return above, provided ft is positive. Since T2 / Wtw
  // equals T / Wt, both factors come to the same number apart from rounding. Equal shear and
  // torsion stresses give 1.5 / 1.5 = 1; a shear stress four times the torsion stress gives 0.5.
  float betaT = 1.5f / (1 + 0.5f * V * Wt / (T * b * h0));
  float betaTw = 1.5f / (1 + 0.5f * V * r.Wtw / (T2 * b * h0));
  betaT = std::clamp(betaT, 0.5f, 1.0f);
  betaTw = std::clamp(betaTw, 0.5f, 1.0f);
  const float c0 = as - 10;
  // Sides of the stirrup core, with c0 taken off at each face. With as = 35, c0 is 25: a web of
  // 250 x 600 has a core of 200 x 550, an overhang of 200 x 100 one of 150 x 50.
  const float bcor[3] = {fl.bf - b - 2 * c0, b - 2 * c0, fl.bf1 - b - 2 * c0};
  const float hcor[3] = {fl.hf - 2 * c0, h - 2 * c0, fl.hf1 - 2 * c0};
  const float Tpart[3] = {T1, T2, T3};
  const float Wpart[3] = {r.Wtf, r.Wtw, r.Wtf1};
  if (!is2002) {
    o.m_fRouStMin = (2 * betaT - 1) * 0.035f * fc / fyv / 2;
    o.m_fRouSvMinNiu = 0.02f * fc / fyv;
    o.m_fRouTlMin = (2 * betaT - 1) * 0.08f * fc / fyv;
  }
  // Entries the design skips stay zero and are lifted by the minimums further down.
  float Avt[3] = {0, 0, 0}, Ast[3] = {0, 0, 0}, Asv = 0;
  if (T / Wt + V / (b * h0) > 0.7f * ft) {
    const float Vc = is2002 ? 0.35f * ft * b * h0 : 0.035f * fc * b * h0;
    const bool withShear = V >= Vc;
    // Shear too small to matter is dropped, and then torsion must exceed the limit by itself. If
    // neither condition holds, the minimums decide everything.
    if (withShear || T / Wt > 0.7f * ft) {
      for (int i = 0; i < 3; ++i) {
        // Comes before the core test, which would otherwise report an absent flange as too thin.
        if (Wpart[i] <= 0) continue;  // an absent flange takes no torque
        // Each side is tested separately: two negative sides have a positive product and would
        // pass for a core.
        if (!(bcor[i] > 0) || !(hcor[i] > 0)) {
          ReportNoCore(i);
          continue;
        }
        // Shear weakens only the web's concrete share in torsion; the flanges are designed for
        // torsion alone.
        const float factor = (i == 1 && withShear) ? betaTw : 1.0f;
        Avt[i] = (Tpart[i] - factor * 0.35f * ft * Wpart[i]) / (1.2f * std::sqrt(zeta) * fyv * bcor[i] * hcor[i]);
        // zeta fixes the ratio of bar force to stirrup force around the core. With zeta = 1.2, a
        // core of 200 x 550, fyv = 210, fy = 360 and Avt = 0.3, the bars are 1800 * 210 * 0.3 /
        // 360 = 315 mm2.
        Ast[i] = 2 * zeta * (bcor[i] + hcor[i]) * fyv * Avt[i] / fy;
      }
      // Torsion in turn cuts the concrete's share in shear by 1.5 - betaT, which runs from 1 at
      // betaT = 0.5 down to a half at betaT = 1.
      if (withShear)
        Asv = is2002 ? (V - (1.5f - betaT) * 0.7f * ft * b * h0) / (1.25f * fyv * h0)
                     : (V - (1.5f - betaT) * 0.07f * fc * b * h0) / (1.5f * fyv * h0);
    }
  }
  // Copied before the minimums change the arrays, so the report can show the calculated amounts
  // next to the required ones.
  r.Avt1 = Avt[0];
  r.Avt2 = Avt[1];
  r.Avt3 = Avt[2];
  r.Ast1 = Ast[0];
  r.Ast2 = Ast[1];
  r.Ast3 = Ast[2];
  r.Asv = Asv;

  const float rhoVt = o.m_fRouStMin, rhoSvt = o.m_fRouSvMinNiu, rhoTl = o.m_fRouTlMin;
  // The bound of 1 mm keeps an absent flange from receiving minimum stirrups and from a division
  // by zero in the message.
  if (r.s1 > 1 && Avt[0] < r.s1 * rhoVt) {
    o.SetMsg(2, "下翼缘抗扭箍筋构造配筋(单肢):  配箍率Av/(b*s)=%.2f%%   <   Avt_min/(b*s)=%.2f%%\n",
             100 * Avt[0] / r.s1, 100 * rhoVt);
    Avt[0] = r.s1 * rhoVt;
  }
  // 1989 gives the web's torsion stirrups a minimum of their own. 2002 judges them together with
  // the shear stirrups below.
  if (!is2002 && b > 1 && Avt[1] < b * rhoVt) {
    o.SetMsg(3, "腹板抗扭箍筋构造配筋(单肢):  配箍率Av/(b*s)=%.2f%%   <   Avt_min/(b*s)=%.2f%%\n", 100 * Avt[1] / b,
             100 * rhoVt);
    Avt[1] = b * rhoVt;
  }
  if (r.s3 > 1 && Avt[2] < r.s3 * rhoVt) {
    o.SetMsg(4, "上翼缘抗扭箍筋构造配筋(单肢):  配箍率Av/(b*s)=%.2f%%   <   Avt_min/(b*s)=%.2f%%\n",
             100 * Avt[2] / r.s3, 100 * rhoVt);
    Avt[2] = r.s3 * rhoVt;
  }
  static const char* const kTl[3] = {"下翼缘抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n",
                                     "腹板抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n",
                                     "上翼缘抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n"};
  const float Apart[3] = {r.A1, r.A2, r.A3};
  for (int i = 0; i < 3; ++i) {
    if (Apart[i] > 1 && Ast[i] < Apart[i] * rhoTl) {
      o.bGouZaoNiu[i] = 1;
      snprintf(o.strGouZaoNiu[i], kBeamMsgLen, kTl[i], 100 * Ast[i] / Apart[i], 100 * rhoTl);
      Ast[i] = Apart[i] * rhoTl;
    }
  }
  if (is2002) {
    // Both legs of the torsion stirrup count with the shear stirrups. With b = 250 and a minimum
    // of 0.19 %, 0.48 mm2/mm is needed; 2 * 0.1 + 0.2 falls short, so Asv takes the whole 0.48 and
    // Avt becomes 0, or the web would get more than the minimum.
    if (2 * Avt[1] + Asv < b * rhoSvt) {
      o.bGouZaoNiu[3] = 1;
      snprintf(o.strGouZaoNiu[3], kBeamMsgLen,
               "腹板抗剪扭箍筋构造配筋: 配箍率Asv/(b*s)=%.2f%%   <   Asv_min/(b*s)=%.2f%%\n",
               100 * (2 * Avt[1] + Asv) / b, 100 * rhoSvt);
      Asv = b * rhoSvt;
      Avt[1] = 0;
    }
  } else if (Asv < b * rhoSvt) {
    o.bGouZaoNiu[3] = 1;
    snprintf(o.strGouZaoNiu[3], kBeamMsgLen, "抗扭剪箍筋构造配筋: 配箍率Asv/(b*s)=%.2f%%   <   Asv_min/(b*s)=%.2f%%\n",
             100 * Asv / b, 100 * rhoSvt);
    Asv = b * rhoSvt;
  }
  o.Avt1 = Avt[0];
  o.Avt2 = Avt[1];
  o.Avt3 = Avt[2];
  o.Ast1 = Ast[0];
  o.Ast2 = Ast[1];
  o.Ast3 = Ast[2];
  o.Asv = Asv;
  // m_fAst1 sums single stirrup legs per mm, m_fAst the longitudinal bars of all three parts.
  o.m_fAst1 = o.Avt1 + o.Avt2 + o.Avt3;
  o.m_fAst = o.Ast1 + o.Ast2 + o.Ast3;
  o.m_fV = Vstored;
  return r;
}

}  // namespace

// ---------------------------------------------------------------- 1989

void PJ_BEAM_I_OLD::Sheer() { SheerCore(*this, 0, 1.0f); }

void PJ_BEAM_I_OLD::Sheer_Twist() { TwistCore(*this, 0, 1.0f); }

// ---------------------------------------------------------------- 2002

void PJ_BEAM_I_2002::Sheer() {
  if (!IsNeedCalGuJin()) return;
  const SheerResult r = SheerCore(*this, 1, m_fBetaC);
  const float b = m_fB, rho = m_fRouSvMin;
  vsJian.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", m_bMsg[0]);
  this->vsJian.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", m_bMsg[2]);
  this->vsJian.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", "J");
  this->vsJian.SetVar("JianNiu.rou_min", "抗剪箍筋最小配筋率", "%.6f", rho);
  this->vsJian.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", m_fh0);
  this->vsJian.SetVar("JianNiu.beta_c", "抗剪截面限制判断式中的βc", "%.3f", m_fBetaC);
  // The design works per mm of beam; the factor 1000 turns this into mm2 per metre.
  this->vsJian.SetVar("JianNiu.Av", "抗剪箍筋", "%.2f", 1000 * m_fAv);
  const float V = m_fV0 / 1000, Vlim = r.Vlim / 1000;
  const char* caption = "抗剪截面限制判断式";
  // Vlim already contains the seismic factor while beta does not, so the seismic text has to spell
  // out 1/γRE for the printed product to match.
  if (!m_bKangZhen) {
    if (m_bMsg[0])
      this->vsJian.SetVar("JianNiu.RTF.JieMian", caption, "V=%.2fkN > %.3fβ`c~f`c~bh`0~=%.2fkN " FAIL_MARK "截面不足~", V,
                         r.beta, Vlim);
    else
      this->vsJian.SetVar("JianNiu.RTF.JieMian", caption, "V=%.2fkN < %.3fβ`c~f`c~bh`0~=%.2fkN 截面满足", V, r.beta, Vlim);
  } else {
    if (m_bMsg[0])
      this->vsJian.SetVar("JianNiu.RTF.JieMian", caption,
                         "V=%.2fkN > 1/γ`RE~(%.3fβ`c~f`c~bh`0~)=%.2fkN " FAIL_MARK "截面不足~", V, r.beta, Vlim);
    else
      this->vsJian.SetVar("JianNiu.RTF.JieMian", caption, "V=%.2fkN < 1/γ`RE~(%.3fβ`c~f`c~bh`0~)=%.2fkN 截面满足", V, r.beta,
                         Vlim);
  }
  if (m_bMsg[2])
    this->vsJian.SetVar("JianNiu.RTF.Av", "抗剪箍筋",
                       "Asv/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%% 按构造配筋Av/s=%.0fmm^2~/m", 1000 * r.Asv0,
                       100 * r.Asv0 / b, 100 * rho, 1000 * rho * b);
  else
    this->vsJian.SetVar("JianNiu.RTF.Av", "抗剪箍筋", "Asv/s=%.2fmm^2~/m  ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%", 1000 * r.Asv0,
                       100 * rho, 100 * r.Asv0 / b);
}

void PJ_BEAM_I_2002::Sheer_Twist() {
  if (!IsNeedCalGuJin()) return;
  const TwistResult r = TwistCore(*this, 1, m_fBetaC);
  const float b = m_fB, h0 = m_fh0, ft = m_fft, V = m_fV0, T = m_fT;
  CVarStore& vs = vsJian;
  vs.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", m_bMsg[0]);
  vs.SetVar("JianNiu.bGouZao", "腹板剪扭箍筋是否构造配筋, 1-是,0-不是", "%d", bGouZaoNiu[3]);
  vs.SetVar("JianNiu.bGouZaoNiuZJ", "腹板抗扭纵筋是否构造配筋, 1-是,0-不是", "%d", bGouZaoNiu[1]);
  vs.SetVar("JianNiu.bGouZaoNiuGJLa", "拉翼缘抗扭箍筋是否构造配筋,  1-是,0-不是", "%d", m_bMsg[2]);
  vs.SetVar("JianNiu.bGouZaoNiuGJYa", "压翼缘抗扭箍筋是否构造配筋,  1-是,0-不是", "%d", m_bMsg[4]);
  vs.SetVar("JianNiu.bGouZaoNiuZJLa", "拉翼缘抗扭纵筋是否构造配筋,  1-是,0-不是", "%d", bGouZaoNiu[0]);
  vs.SetVar("JianNiu.bGouZaoNiuZJYa", "压翼缘抗扭纵筋是否构造配筋,  1-是,0-不是", "%d", bGouZaoNiu[2]);
  vs.SetVar("JianNiu.Wt", "截面受扭塑性抵抗矩(mm3)", "%.3f", r.Wt);
  vs.SetVar("JianNiu.Wt1", "拉翼缘截面受扭塑性抵抗矩(mm3)", "%.3f", r.Wtf);
  vs.SetVar("JianNiu.Wt2", "腹板截面受扭塑性抵抗矩(mm3)", "%.3f", r.Wtw);
  vs.SetVar("JianNiu.Wt3", "压翼缘截面受扭塑性抵抗矩(mm3)", "%.3f", r.Wtf1);
  const char* type;
  const char* pd = "剪扭计算方式判断";
  // These thresholds, and the order of the cases below, repeat the tests of the design so that the
  // printed reason matches the path taken. A change there has to be made here too.
  const float ft7 = 0.7f * ft, Vc = 0.35f * ft * b * h0;
  if (r.negligible) {
    type = "J";
    vs.SetVar("JianNiu.RTF.PanDuan", pd, "T=%.2fkN.m < 0.175f`t~W`t~=%.2fkN.m  按纯剪计算", T / 1e6f,
              0.175f * ft * r.Wt / 1e6f);
  } else if (r.tau1 <= ft7) {
    type = "0";
    vs.SetVar("JianNiu.RTF.PanDuan", pd, "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~)  剪扭按构造配筋", r.tau1,
              ft7);
  } else if (V >= Vc) {
    type = "JN";
    vs.SetVar("JianNiu.RTF.PanDuan", pd,
              "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN > 0.35f`t~bh`0~=%.2fkN", r.tau1, ft7,
              V / 1000, Vc / 1000);
  } else if (T / r.Wt <= ft7) {
    type = "0";
    vs.SetVar("JianNiu.RTF.PanDuan", pd,
              "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
              "T/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~) 剪扭按构造配筋",
              r.tau1, ft7, V / 1000, Vc / 1000, T / r.Wt, ft7);
  } else {
    type = "N";
    vs.SetVar("JianNiu.RTF.PanDuan", pd,
              "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
              "T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~)",
              r.tau1, ft7, V / 1000, Vc / 1000, T / r.Wt, ft7);
  }
  // The limit in the design is also divided by m_fGamaRET; the two agree because the set-up gives
  // that factor the value 1 in both cases.
  const float lim = r.beta * m_fBetaC * m_ffc;
  if (m_bMsg[0])
    vs.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式",
              "V/(bh`0~)+T/(0.8W`t~)=%.2f(N/mm^2~) > %.3fβ`c~f`c~=%.2f(N/mm^2~) " FAIL_MARK "截面不足~", r.tau, r.beta, lim);
  else
    vs.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式",
              "V/(bh`0~)+T/(0.8W`t~)=%.2f(N/mm^2~) < %.3fβ`c~f`c~=%.2f(N/mm^2~) 截面满足", r.tau, r.beta, lim);
  vs.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", type);
  const float rhoSvt = m_fRouSvMinNiu, rhoVt = m_fRouStMin, rhoTl = m_fRouTlMin;
  vs.SetVar("JianNiu.rou_min", "抗剪扭箍筋最小配筋率", "%.6f", rhoSvt);
  vs.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  vs.SetVar("JianNiu.beta_c", "抗剪截面限制判断式中的βc", "%.3f", m_fBetaC);
  // Ast1 to Asv without a prefix are the object's final amounts, minimums included. The texts
  // further down use the members of r, which hold the calculated ones.
  vs.SetVar("JianNiu.Ast1", "拉翼缘抗扭纵筋面积(mm2)", "%.0f", Ast1);
  vs.SetVar("JianNiu.Ast2", "腹板抗扭纵筋面积(mm2)", "%.0f", Ast2);
  vs.SetVar("JianNiu.Ast3", "压翼缘抗扭纵筋面积(mm2)", "%.0f", Ast3);
  vs.SetVar("JianNiu.Avt1", "拉翼缘抗扭箍筋单肢(mm2/m)", "%.0f", 1000 * Avt1);
  vs.SetVar("JianNiu.Avt2", "腹板抗扭箍筋单肢(mm2/m)", "%.0f", 1000 * Avt2);
  vs.SetVar("JianNiu.Avt3", "压翼缘抗扭箍筋单肢(mm2/m)", "%.0f", 1000 * Avt3);
  vs.SetVar("JianNiu.Asv", "考虑扭矩的抗剪箍筋(mm2/m)", "%.0f", 1000 * Asv);

  // Formats in two steps: snprintf puts the part name into the pattern, and SetVar fills in the
  // numbers. Hence %% for a placeholder of the second step and %%%% for a printed percent sign.
  auto stirrupText = [&](const char* name, const char* caption, const char* part, int flag, float A0, float s) {
    char fmt[256];
    if (flag) {
      snprintf(fmt, sizeof fmt, "%s=%%.2fmm^2~/m(单肢)  ρ`vt~=%%.2f%%%% < ρ`vtmin~=%%.2f%%%% 按构造配筋%s=%%.0fmm^2~/m(单肢)",
               part, part);
      vs.SetVar(name, caption, fmt, 1000 * A0, 100 * Share(A0, s), 100 * rhoVt, 1000 * s * rhoVt);
    } else {
      snprintf(fmt, sizeof fmt, "%s=%%.2fmm^2~/m(单肢)  ρ`vtmin~=%%.2f%%%% < ρ`vt~=%%.2f%%%%", part);
      vs.SetVar(name, caption, fmt, 1000 * A0, 100 * rhoVt, 100 * Share(A0, s));
    }
  };
  stirrupText("JianNiu.RTF.Avt1", "拉翼缘抗扭箍筋", "Avt1", m_bMsg[2], r.Avt1, r.s1);
  stirrupText("JianNiu.RTF.Avt3", "压翼缘抗扭箍筋", "Avt3", m_bMsg[4], r.Avt3, r.s3);
  auto barText = [&](const char* name, const char* caption, const char* part, int flag, float A0, float A) {
    char fmt[256];
    if (flag) {
      snprintf(fmt, sizeof fmt, "%s=%%.2fmm^2~  ρ`tl~=%%.2f%%%% < ρ`tlmin~=%%.2f%%%% 按构造配筋%s=%%.0fmm^2~", part, part);
      vs.SetVar(name, caption, fmt, A0, 100 * Share(A0, A), 100 * rhoTl, A * rhoTl);
    } else {
      snprintf(fmt, sizeof fmt, "%s=%%.2fmm^2~  ρ`tlmin~=%%.2f%%%% < ρ`tl~=%%.2f%%%%", part);
      vs.SetVar(name, caption, fmt, A0, 100 * rhoTl, 100 * Share(A0, A));
    }
  };
  barText("JianNiu.RTF.Ast1", "拉翼缘抗扭纵筋", "Ast1", bGouZaoNiu[0], r.Ast1, r.A1);
  barText("JianNiu.RTF.Ast2", "腹板抗扭纵筋", "Ast2", bGouZaoNiu[1], r.Ast2, r.A2);
  barText("JianNiu.RTF.Ast3", "压翼缘抗扭纵筋", "Ast3", bGouZaoNiu[2], r.Ast3, r.A3);
  // The same sum the design compared with the web minimum, taken from the amounts before that
  // minimum replaced them.
  const float S0 = 2 * r.Avt2 + r.Asv;
  if (bGouZaoNiu[3])
    vs.SetVar("JianNiu.RTF.Asv", "腹板抗剪扭箍筋",
              "(2*Avt2+Asv)/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%%  抗剪扭箍筋构造配筋Av/s=%.0fmm^2~/m", 1000 * S0,
              100 * S0 / b, 100 * rhoSvt, 1000 * rhoSvt * b);
  else
    vs.SetVar("JianNiu.RTF.Asv", "腹板抗剪扭箍筋",
              "Asv/s=%.2fmm^2~/m Avt2=%.2fmm^2~/m(单肢),  (2*Avt2+Asv)/s=%.2fmm^2~/m ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%",
              1000 * r.Asv, 1000 * r.Avt2, 1000 * r.Asv + 2000 * r.Avt2, 100 * rhoSvt, 100 * S0 / b);
}
