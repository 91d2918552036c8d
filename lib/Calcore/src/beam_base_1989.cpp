// Rectangular beam design by the 1989 code: bending with tension bars only and
// with compression bars, shear, shear with torsion.
#include <algorithm>
#include <cmath>

#include "calcore/BeamBase.h"
#include "drawkit3d/messages.h"

namespace {

// Tension bars of the rectangular stress block for a moment coefficient.
float TensionBars(float alphaS, float fcm, float b, float h0, float fy) {
  // alphaS must not exceed 0.5 or the root has no real value. alphaS = 0.18 gives a relative depth
  // of 0.2; with fcm = 15, b = 200, h0 = 400 and fy = 300 that is 800 mm2.
  return (1 - std::sqrt(1 - 2 * alphaS)) * fcm * b * h0 / fy;
}

// Section factor of the shear limit from the ratio r of depth to width.
float ShearSectionFactor(float r) {
  // The slope joins both plateaus without a jump: r = 5 gives 0.225.
  if (r <= 4) return 0.25f;
  if (r >= 6) return 0.2f;
  return 0.25f - (r - 4) * 0.025f;
}

// Plastic torsion modulus of a rectangle.
float TorsionModulus(float b, float h) {
  const float s = std::min(b, h);
  const float l = std::max(b, h);
  return s * s * (3 * l - s) / 6;
}

}  // namespace

// Designs with tension bars alone from the factored moment. If the moment exceeds the balanced
// one, the stored area is based on the balanced section and does not carry the full moment;
// message 0 is the caller's sign of that.
void PJ_BEAM_OLD::Bent_DJ() {
  Ini_CJCX();
  const float M = m_fM, b = m_fB, h = m_fH, h0 = m_fh0;
  float alphaS = M / (m_ffcm * b * h0 * h0);
  if (alphaS >= m_fAlphaSb) {
    SetMsg(0, "单筋不够: M/(fcm*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n", alphaS, m_fAlphaSb);
    alphaS = m_fAlphaSb;
  }
  float As = TensionBars(alphaS, m_ffcm, b, h0, m_ffy);
  m_fAs1 = 0;
  const float rhoMin = RouMinLa();
  // An area less than 1 mm2 above the minimum also counts as minimum; the message shows the ratio
  // before it is replaced.
  if (As < rhoMin * b * h + 1) {
    SetMsg(2, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * As / (b * h), 100 * rhoMin);
    As = rhoMin * b * h;
  }
  // The maximum is measured on b*h0, the minimum above on b*h. A NaN area also fails this test and
  // is reported.
  if (!(m_fRouMax * b * h0 - 1 >= As))
    SetMsg(1, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", 100 * As / (b * h0), 100 * m_fRouMax);
  m_fAs = As;
}

void PJ_BEAM_OLD::Bent_SJ() {
  Ini_CJCX();
  const float M = m_fM, b = m_fB, h = m_fH, h0 = m_fh0, as1 = m_fas1, fcm = m_ffcm, fy = m_ffy;
  const float block = fcm * b * h0 * h0;
  float xi = 0;
  // Gives the concrete's share after As1 has taken its part of the moment. It also updates xi,
  // which total reads, so it must run for the same As1 before total does.
  auto concreteBars = [&](float As1) {
    const float alphaS = std::max((M - As1 * fy * (h0 - as1)) / block, 0.0f);
    xi = 1 - std::sqrt(1 - 2 * alphaS);
    return TensionBars(alphaS, fcm, b, h0, fy);
  };
  // All the tension bars for As' and the concrete's share: where the zone
  // depth falls short of 2a's the compression bars do not reach fy' and the
  // moment is taken about them, if the sum falls short of it.
  auto total = [&](float As1, float concrete) {
    return TensionBarsWithCompressionBars(M, fy, h0, as1, As1, xi * h0, concrete + As1);
  };
  float As, As1;
  float alphaS = M / block;
  // Beyond the balanced moment the concrete is held at its limit and compression bars take the
  // excess. As is only the concrete's share here; total adds As1 later.
  if (alphaS >= m_fAlphaSb) {
    As = m_fXib * fcm * b * h0 / fy;
    As1 = (M - m_fAlphaSb * block) / ((h0 - as1) * fy);
    xi = m_fXib;
  } else {
    alphaS = std::max(alphaS, 0.0f);
    As = TensionBars(alphaS, fcm, b, h0, fy);
    xi = 1 - std::sqrt(1 - 2 * alphaS);
    As1 = 0;
  }
  // Bars added for the minimum also carry moment, so the concrete's share is worked out again.
  if (m_fRouMinYa * b * h > As1) {
    As1 = m_fRouMinYa * b * h;
    SetMsg(3, "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", 100 * m_fRouMinYa);
    As = concreteBars(As1);
  }
  As = total(As1, As);

  // At a beam end As1 is raised until SeismicRatioOk accepts it. Grade 1 with As = 1000 needs at
  // least 500, and As is recomputed as As1 changes.
  if (m_bSpan == 0) {
    int done = 0;
    for (int k = 0; k < 1001 && !done; ++k) {
      done = GrowBisectStep(&As1, SeismicRatioOk(As1, As), 0.5f, k);
      // The last step's As' is kept with the As of the step before it.
      if (!done && k < 1000) As = total(As1, concreteBars(As1));
    }
    if (!done) tell_error(201, "Can't Find value!");
  }

  const float rhoMin = RouMinLa();
  if (As < rhoMin * b * h + 1) {
    SetMsg(2, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * As / (b * h), 100 * rhoMin);
    As = rhoMin * b * h;
  }
  if (As > m_fRouWarn * b * h0 - 1) SetMsg(1, "抗弯拉筋配筋率偏大:      配筋率Us=%.2f%%\n", 100 * As / (b * h0));
  // Must follow the warning above: both use slot 1, and the limit message has to replace the
  // milder one.
  if (As > m_fRouMaxEnd * b * h0 - 1)
    SetMsg(1, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", 100 * As / (b * h0), 100 * m_fRouMaxEnd);
  m_fAs = As;
  m_fAs1 = As1;
}

void PJ_BEAM_OLD::Sheer() {
  Ini_CJCX();
  const float b = m_fB, h = m_fH, h0 = m_fh0, fc = m_ffc, fyv = m_ffyv;
  float alpha = m_bKangZhen ? 0.2f : ShearSectionFactor(h / b);
  // Divided by the seismic factor because it is compared with the unfactored m_fV0; the stirrup
  // formula below uses the factored m_fV.
  const float Vmax = (alpha / m_fGamaREV) * fc * b * h0;
  if (m_fV0 > Vmax)
    SetMsg(0, "抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", m_fV0 / 1000, Vmax / 1000);
  // Area per unit length. Static V = 120000 with fc = 15, b = 200, h0 = 400 and fyv = 210 leaves
  // 36000 N for stirrups, so 0.286 mm2/mm. A negative result means the concrete suffices, and the
  // minimum below replaces it.
  float Av = m_bKangZhen ? (m_fV - 0.056f * fc * b * h0) / (1.2f * fyv * h0)
                         : (m_fV - 0.07f * fc * b * h0) / (1.5f * fyv * h0);
  if (m_fRouSvMin * b > Av) {
    SetMsg(2, "抗剪箍筋构造配筋:  配箍率Av/(b*s)=%.2f%%   <   Av_min/(b*s)=%.2f%%\n", 100 * Av / b,
           100 * m_fRouSvMin);
    Av = m_fRouSvMin * b;
  }
  m_fAv = Av;
}

// Stores one stirrup leg for torsion in m_fAst1, the longitudinal bars in m_fAst and the shear
// stirrups in m_fAsv; m_fAv is left as it was.
void PJ_BEAM_OLD::Sheer_Twist() {
  const float vStored = m_fV;
  const float V = m_fV0;  // the unfactored shear throughout
  Ini_CJCX();
  const float b = m_fB, h = m_fH, h0 = m_fh0, as = m_fas, fc = m_ffc, ft = m_fft, fy = m_ffy, T = m_fT;
  const float Wt = TorsionModulus(b, h);
  const float tau = V / (b * h0) + m_fT0 / Wt;
  if ((h - as) / b > 6) tell_error(0, "hw/b > 6 抗扭截面超出规范要求!");
  const float k = 0.25f / m_fGamaRET;
  if (tau > k * fc) {
    if (std::fabs(V) >= 1)
      SetMsg(0, "抗剪扭截面不够: V/(b*h0)+T/Wt=%.3f(N/mm2)   >   %.3f*fc=%.4f(N/mm2)\n", tau, k, k * fc);
    else
      SetMsg(0, "抗扭截面不够: T/Wt=%.3f(N/mm2)   >   %.4f*fc=%.3f(N/mm2)\n", tau, k, k * fc);
  }
  // Torsion this small is neglected and no minimum is applied. With a positive ft the return also
  // keeps T = 0 out of the division below.
  if (0.175f * ft * Wt > T) {
    m_fAst = m_fAst1 = m_fAsv = 0;
    m_fV = vStored;
    return;
  }
  float betaT = 1.5f / (1 + 0.5f * V * Wt / (T * b * h0));
  // At the lower bound of 0.5 the factor 2 * betaT - 1 is zero, so both torsion minimums vanish.
  betaT = std::clamp(betaT, 0.5f, 1.0f);
  m_fRouStMin = (2 * betaT - 1) * 0.035f * fc / m_ffyv / 2;
  m_fRouSvMinNiu = 0.02f * fc / m_ffyv;
  m_fRouTlMin = (2 * betaT - 1) * 0.08f * fc / m_ffyv;

  m_fAst = m_fAst1 = m_fAsv = 0;
  const float bcor = b - 2 * (as - 10), hcor = h - 2 * (as - 10);
  const float Acor = bcor * hcor;
  float Ast1 = 0, Astl = 0, Asv = 0;
  if (V / (b * h0) + T / Wt > 0.7f * ft) {
    // With little shear the section is sized for torsion alone, and Asv gets only its minimum
    // further down.
    if (V < 0.035f * fc * b * h0) {
      if (T / Wt > 0.7f * ft) {
        const float fyv = std::min(m_ffyv, 310.0f);
        Ast1 = (T - 0.35f * ft * Wt) / (1.2f * std::sqrt(m_fZeta) * fyv * Acor);
        Astl = 2 * m_fZeta * (bcor + hcor) * fyv * Ast1 / fy;
      }
    } else {
      const float fyv = m_ffyv;
      // betaT shares the concrete between the actions: it scales the torsion part here, and 1.5 -
      // betaT the shear part below.
      Ast1 = (T - 0.35f * betaT * ft * Wt) / (1.2f * std::sqrt(m_fZeta) * fyv * Acor);
      Astl = 2 * m_fZeta * (bcor + hcor) * fyv * Ast1 / fy;
      Asv = (V - (1.5f - betaT) * 0.07f * fc * b * h0) / (1.5f * fyv * h0);
      if (Asv < 0) Asv = 0;
    }
  }
  if (m_fRouStMin * b > Ast1) {
    SetMsg(2, "抗扭箍筋构造配筋(单肢):  配箍率Avt/(b*s)=%.2f%%   <   Avt_min/(b*s)=%.2f%%\n", 100 * Ast1 / b,
           100 * m_fRouStMin);
    Ast1 = m_fRouStMin * b;
  }
  if (m_fRouTlMin * b * h > Astl) {
    SetMsg(3, "抗扭纵筋构造配筋: 配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * Astl / (b * h), 100 * m_fRouTlMin);
    Astl = m_fRouTlMin * b * h;
  }
  if (m_fRouSvMinNiu * b > Asv) {
    SetMsg(4, "抗扭剪箍筋构造配筋: 配箍率Asv/(b*s)=%.2f%%   <   Asv_min/(b*s)=%.2f%%\n", 100 * Asv / b,
           100 * m_fRouSvMinNiu);
    Asv = m_fRouSvMinNiu * b;
  }
  m_fAst1 = Ast1;
  m_fAst = Astl;
  m_fAsv = Asv;
  m_fV = vStored;
}
