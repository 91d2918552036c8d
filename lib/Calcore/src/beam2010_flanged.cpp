// I and T beams by the 2010 code: bending with tension bars only and with
// compression bars (the compression zone may reach the lower flange), and
// shear with torsion shared among the rectangles of the section. Pure shear
// is the rectangular design with this section's web height. These designs
// write summary variables but no calculation book.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calcore/Beam2010.h"
#include "drawkit3d/messages.h"

namespace {

// These index the message flags m_bMsg and texts m_szMsg. Bending and shear with torsion share the
// slots: slot 2 is the tension-bar minimum in bending and the lower-flange stirrup minimum in
// torsion, and slot 4 serves the upper-flange stirrups.
constexpr int kMsgSection = 0;
constexpr int kMsgOver = 1;
constexpr int kMsgMinLa = 2;
constexpr int kMsgMinYa = 3;
constexpr int kMsgMinUpper = 4;
constexpr int kSearchLimit = 1000;

// Takes the smaller root of alphaS = ksai(1 - ksai/2): alphaS 0.32 gives 1 - sqrt(0.36) = 0.4. The
// clamp turns a negative moment into zero depth and keeps the root real, provided alphaMax is at
// most 0.5.
float KsaiOf(float alphaS, float alphaMax) {
  alphaS = std::clamp(alphaS, 0.0f, alphaMax);
  return 1 - std::sqrt(1 - 2 * alphaS);
}

}  // namespace

// Balances Mr about the tension bars with the web compressed to depth x and the lower-flange
// overhangs from h - hf to x. With h0 = h - as this reduces to (h0 - x)^2 = d, so x is the root
// above the bars. bf must not be zero.
float SolveXLowerFlange(const PJ_BEAM_I_2010& o, float Mr) {
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as = o.m_fas, bf = o.bfXia, hf = o.hfXia;
  float d = h0 * h0 - ((bf - b) * (h - hf) * (h + hf - 2 * as) + 2 * Mr / (o.alpha1 * o.m_ffc)) / bf;
  if (d < 0) {
    // A moment beyond what the concrete can balance leaves no root; after the error the design
    // goes on with x = h0.
    tell_error(0, "受压区进入下翼缘后,方程无解!");
    d = 0;
  }
  return h0 - std::sqrt(d);
}

PJ_BEAM_I_2010::PJ_BEAM_I_2010() {
  nJieMianShape = 0;
  // The zone code is 1 when the section works as a rectangle bf' wide, 2 when the zone ends in the
  // web and 3 when it reaches the lower flange.
  nYaQu = 1;
}

// These three overrides name the base class whose version counts: two come from PJ_BEAM_I_OLD, the
// web height from LCHZLJS_2010.
int PJ_BEAM_I_2010::if_GZPJ() { return PJ_BEAM_I_OLD::if_GZPJ(); }
void PJ_BEAM_I_2010::Out_GZPJ(FILE* f) { PJ_BEAM_I_OLD::Out_GZPJ(f); }
float PJ_BEAM_I_2010::GetHw() { return LCHZLJS_2010::GetHw(); }

void PJ_BEAM_I_2010::set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1,
                               int bSpan, float zeta, int bKangZhen) {
  PJ_BEAM_I_OLD::set_value(M, V, T, b, h, bf, hf, bf1, hf1, bSpan, zeta, bKangZhen);
  // JieMian_Shape takes no arguments, so it is asked after the base class has been given the new
  // dimensions.
  nJieMianShape = JieMian_Shape();
  nYaQu = 1;
  Re_Ini();
}

namespace {

// The lower-flange step: the compression zone of the moment Mr (web and
// lower flange) reaches the lower flange. Returns the share of the lower
// flange in As, and the new ksai.
float LowerFlangeStep(PJ_BEAM_I_2010& o, float Mr, float& ksai, float* alphaRaw = nullptr, float* depth = nullptr) {
  const float C = o.alpha1 * o.m_ffc, b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, hf = o.hfXia;
  o.nYaQu = 3;
  const float x = SolveXLowerFlange(o, Mr);
  if (depth) *depth = x;
  // Depth of the zone inside the lower flange: h = 600, hf = 100 and x = 520 give t = 100 - 80 =
  // 20.
  const float t = hf - (h - x);
  const float FL = (o.bfXia - b) * t * C;
  // With the overhangs' moment about the tension bars removed, what is left is a plain rectangle b
  // wide. The arm hf - as - t/2 runs from the middle of the compressed strip to the bars.
  const float a = (Mr - FL * (hf - o.m_fas - t / 2)) / (C * b * h0 * h0);
  if (alphaRaw) *alphaRaw = a;
  // ksai is capped at the balanced value here, while alphaRaw and depth are handed out uncapped so
  // that the caller can still tell that the limit was passed.
  ksai = KsaiOf(a, o.m_fAlphaSb);
  return FL / o.m_ffy;
}

// Ratio area of the section's shape.
float RatioArea(const PJ_BEAM_I_2010& o) {
  // Shapes 2 and 3 add the lower-flange overhangs to b*h; the upper flange is left out for every
  // shape. With b = 200, h = 500, bf = 400 and hf = 100 the area is 100000 + 20000 = 120000.
  const int shape = o.JieMian_Shape();
  if (shape == 2 || shape == 3) return o.m_fB * o.m_fH + (o.bfXia - o.m_fB) * o.hfXia;
  return o.m_fB * o.m_fH;
}

void SetFlangedBendVars(PJ_BEAM_I_2010& o, int bChaoJM, int bGouZaoYa, float ksai, float rhoMin, float rhoMax,
                        float A, bool withCompressionBars) {
  CVarStore& vs = o.vsWan;
  // The over-reinforced and minimum flags are read from the message slots, so both designs call
  // this after their ratio checks.
  SetBendFlagVars2010(o, withCompressionBars, bChaoJM, o.m_bMsg[kMsgOver], o.m_bMsg[kMsgMinLa], bGouZaoYa);
  vs.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", ksai);
  vs.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", o.m_fXib);
  vs.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", o.m_fH - o.m_fas);
  vs.SetVar("Wan.x", "受压区高度(mm)", "%.0f", ksai * (o.m_fH - o.m_fas));
  vs.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", rhoMin);
  vs.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", o.m_fRouMinYa);
  vs.SetVar("Wan.rou_max", "最大配筋率", "%.4f", rhoMax);
  vs.SetVar("Wan.Area", "计算配筋率所用的面积", "%.0f", A);
}

// AsCalc is the area before the minimum was applied, while m_fAs must already hold the final one,
// because the minimum text prints both. rhoMin is a fraction but rhoMaxPct is a percentage.
void SetAsSummary(PJ_BEAM_I_2010& o, float AsCalc, float A, float rhoMin, float rhoMaxPct) {
  const float r = AsCalc / A * 100;
  // The first flag that is set picks the text, so the minimum goes before the section limit and
  // that before the maximum. The literals are split after \x01 because a hex escape would
  // otherwise swallow the digits 06.
  if (o.m_bMsg[kMsgMinLa])
    o.vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~", AsCalc,
                     r, rhoMin * 100, o.m_fAs);
  else if (o.m_bMsg[kMsgSection])
    o.vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "　\x01" "06超ξ`b~ 超筋~");
  else if (o.m_bMsg[kMsgOver])
    o.vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "　\x01" "06As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", AsCalc, r,
                     rhoMaxPct);
  else
    o.vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", AsCalc,
                     rhoMin * 100, r, rhoMaxPct);
}

}  // namespace

// ---------------------------------------------------------------- Bent_DJ

void PJ_BEAM_I_2010::Bent_DJ() {
  if (!IsNeedCalZongJin()) return;
  Ini_PreCal();
  const float M = m_fM, b = m_fB, h = m_fH, h0 = m_fh0, hf = hfXia, bf1 = bfShang, hf1 = hfShang, fy = m_ffy;
  const float C = alpha1 * m_ffc;
  // The upper-flange overhangs act at full depth hf' in the web case: Mf1 is their moment about
  // the tension bars and Asf the bars that balance their force.
  const float Mf1 = C * (bf1 - b) * hf1 * (h0 - hf1 / 2);
  const float Asf = C * (bf1 - b) * hf1 / fy;
  float ksai, As;
  // The right side is the moment carried with the zone exactly filling the upper flange. For C =
  // 14.3, bf' = 400, hf' = 100 and h0 = 560 it is about 291.7 kNm; up to that the web below plays
  // no part.
  if (M <= C * bf1 * hf1 * (h0 - hf1 / 2)) {
    nYaQu = 1;
    // No moment and no upper flange: nothing to carry (and no 0/0).
    float alphaS = C * bf1 > 0 ? M / (C * bf1 * h0 * h0) : 0.0f;
    if (alphaS >= m_fAlphaSb) {
      SetMsg(kMsgSection, "单筋不够: M/(a1*fc*bf'*h0*h0)=%.3f   >   ξb(1-0.5ξb)=%.3f\n", alphaS, m_fAlphaSb);
      // The design continues at the balanced depth after reporting, which also keeps the square
      // root below real.
      alphaS = m_fAlphaSb;
    }
    ksai = 1 - std::sqrt(1 - 2 * alphaS);
    As = ksai * C * bf1 * h0 / fy;
  } else {
    nYaQu = 2;
    // If the balanced depth does not get past the upper flange, a moment that needs the web is
    // already over the limit for tension bars alone.
    if (m_fXib * h0 <= hf1)
      SetMsg(kMsgSection, "单筋不够: xb=%.3f(mm)   <=   hf'=%.3f(mm)\n", m_fXib * h0, hf1);
    const float Mr = M - Mf1;
    float alphaS = Mr / (C * b * h0 * h0);
    if (alphaS >= m_fAlphaSb) {
      SetMsg(kMsgSection, "单筋不够: M/(a1*fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n", alphaS, m_fAlphaSb);
      alphaS = m_fAlphaSb;
    }
    ksai = 1 - std::sqrt(1 - 2 * alphaS);
    As = Asf + ksai * C * b * h0 / fy;
    // The web result holds only while the zone stays above the lower flange; past h - hf the
    // overhangs are compressed too and the depth must be solved again.
    if (bXiaYiYuan && hf > 0 && ksai * h0 > h - hf) {
      // Any limit message so far was judged without the lower flange, so both flag and text are
      // dropped and the check on x decides anew.
      m_bMsg[kMsgSection] = 0;
      m_szMsg[kMsgSection][0] = '\0';
      float raw, x;
      const float AsL = LowerFlangeStep(*this, Mr, ksai, &raw, &x);
      // The solved depth x is tested rather than ksai, since ksai has been capped and could not
      // show an excess. The margin is 0.1 mm.
      if (x > m_fXib * h0 - 0.1f)
        SetMsg(kMsgSection, "单筋不够: M/(a*fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n", raw, m_fAlphaSb);
      As = Asf + ksai * C * b * h0 / fy + AsL;
    }
  }
  m_fAs1 = 0;
  // Kept for the summary, which shows the calculated area beside the minimum that replaces it.
  const float AsCalc = As;
  const float A = RatioArea(*this);
  const float rhoMin = RouMinOfPosition();
  if (As < A * rhoMin) {
    SetMsg(kMsgMinLa, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", As / A * 100, rhoMin * 100);
    As = A * rhoMin;
  }
  // The helper's result is divided by A so that the maximum refers to the same area as the minimum
  // ratio.
  const float rhoMax = FlangedMaxAs(C, b, h0, bf1, hf1, m_fXib, fy, m_fRouMax, m_fXib * C / fy, A, bfXia, h - hf) / A;
  if (As > A * rhoMax)
    SetMsg(kMsgOver, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", As / A * 100, rhoMax * 100);
  m_fAs = As;

  SetFlangedBendVars(*this, m_bMsg[kMsgSection], 1, ksai, rhoMin, rhoMax, A, false);
  SetAsSummary(*this, AsCalc, A, rhoMin, rhoMax * 100);
  // A capped ksai sits at the balanced value, so the section flag, not a comparison of floats,
  // selects the text with the equals sign.
  const char* fmt = ksai > m_fXib ? "　\x01" "06ξ=x/h`0~=%.3f > ξ`b~=%.3f 超筋~"
                                  : (m_bMsg[kMsgSection] ? "ξ=x/h`0~=%.3f = ξ`b~=%.3f" : "ξ=x/h`0~=%.3f < ξ`b~=%.3f");
  vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", fmt, ksai, m_fXib);
}

// ---------------------------------------------------------------- Bent_SJ

void PJ_BEAM_I_2010::Bent_SJ() {
  if (!IsNeedCalZongJin()) return;
  Ini_PreCal();
  const float M = m_fM, b = m_fB, h = m_fH, h0 = m_fh0, hf = hfXia, bf = bfXia, bf1 = bfShang, hf1 = hfShang,
              as = m_fas, as1 = m_fas1, fy = m_ffy, fy1 = fy_c, xib = m_fXib, amax = m_fAlphaSb;
  const float C = alpha1 * m_ffc;
  const float Mf1 = C * (bf1 - b) * hf1 * (h0 - hf1 / 2);
  const float Asf = C * (bf1 - b) * hf1 / fy;
  // The compression minimum is taken on the web rectangle b*h, unlike the tension minimum, which
  // uses RatioArea.
  const float A1min = m_fRouMinYa * b * h;
  const bool lowerFlange = bXiaYiYuan && hf > 0;
  float As = 0, As1 = 0, ksai = 0;

  // All the tension bars for As' and the concrete's share, with the zone
  // depth ksai h0: where it falls short of 2a's the compression bars do not
  // reach fy' and the moment is taken about them, if the sum falls short.
  auto total = [&](float a1, float concrete) {
    // Compression bars need a1*fy'/fy of tension bars to balance them. ksai is captured by
    // reference, so it must be set for the current trial before total is called.
    const float sum = concrete + a1 * fy1 / fy;
    return TensionBarsWithCompressionBars(M, fy, h0, as1, a1, ksai * h0, sum);
  };
  // The tension bars for compression bars As1, in the case that applies.
  enum class Case { Flange, WebOver, WebUnder };
  // Reworks the whole section for a given As': the bars' moment Ms about the tension bars is taken
  // off and the concrete carries the rest. Besides returning As it updates ksai and nYaQu, so the
  // last call fixes what is reported.
  auto tensionFor = [&](float a1, Case c) {
    const float Ms = a1 * fy1 * (h0 - as1);
    float r;
    if (c == Case::Flange) {
      nYaQu = 1;
      ksai = KsaiOf((M - Ms) / (C * bf1 * h0 * h0), amax);
      return total(a1, ksai * C * bf1 * h0 / fy);
    }
    // Minimum compression bars may carry more than M by themselves; the concrete moment then stops
    // at zero instead of going negative.
    float Mr = c == Case::WebOver ? M - Mf1 - Ms : std::max(M - Ms, 0.0f);
    // Taking off Ms can bring the zone back into the upper flange: with a flange capacity of 291.7
    // kNm, M = 320 and Ms = 50 leave 270, so the rectangle bf' wide applies.
    if (c == Case::WebUnder && !(Mr > C * bf1 * hf1 * (h0 - hf1 / 2))) {
      nYaQu = 1;
      ksai = KsaiOf(Mr / (C * bf1 * h0 * h0), amax);
      return total(a1, ksai * C * bf1 * h0 / fy);
    }
    // Mf1 comes off after the flange test because that test needs the full concrete moment; the
    // other web case has already subtracted it.
    if (c == Case::WebUnder) Mr -= Mf1;
    nYaQu = 2;
    ksai = KsaiOf(Mr / (C * b * h0 * h0), amax);
    r = Asf + ksai * C * b * h0 / fy;
    if (lowerFlange && ksai * h0 > h - hf) {
      // Kept as its own statement because it changes ksai, which the next line reads; inside one
      // sum the order of evaluation would be unspecified.
      const float AsL = LowerFlangeStep(*this, Mr, ksai);
      r = Asf + ksai * C * b * h0 / fy + AsL;
    }
    // Compression bars above the need can lift the zone back into the upper
    // flange; the section then works as a rectangle bf' wide, and only the
    // depth of that rectangle balances M.
    if (c == Case::WebOver && ksai * h0 <= hf1) {
      nYaQu = 1;
      ksai = KsaiOf((M - Ms) / (C * bf1 * h0 * h0), amax);
      r = ksai * C * bf1 * h0 / fy;
    }
    return total(a1, r);
  };

  Case cs;
  // The balanced zone lies within the upper flange, so the section is a rectangle bf' wide
  // throughout this case.
  if (xib * h0 <= hf1) {
    cs = Case::Flange;
    nYaQu = 1;
    const float alphaS = M / (C * bf1 * h0 * h0);
    // The concrete is used up to its balanced depth and the excess moment goes to As' on the arm
    // h0 - as'. An excess of 93.6 kNm with an arm of 520 and fy' = 360 gives 500 mm2.
    if (alphaS >= amax) {
      As = xib * C * bf1 * h0 / fy;
      As1 = (M - C * bf1 * h0 * h0 * amax) / ((h0 - as1) * fy1);
      ksai = xib;
    } else {
      ksai = KsaiOf(alphaS, amax);
      As = ksai * C * bf1 * h0 / fy;
      As1 = 0;
    }
    // More compression steel than needed relieves the concrete, so the depth and the tension bars
    // are worked out again.
    if (A1min > As1) {
      As1 = A1min;
      SetMsg(kMsgMinYa, "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", m_fRouMinYa * 100);
      const float Ms = As1 * fy1 * (h0 - as1);
      ksai = KsaiOf((M - Ms) / (C * bf1 * h0 * h0), amax);
      As = ksai * C * bf1 * h0 / fy;
    }
    // Until here As holds the concrete's share alone; the share balancing As' is added once.
    As = total(As1, As);
  } else {
    float u = 0;
    // Depth of the balanced zone inside the lower flange. It stays zero when that flange is
    // absent, switched off or not reached, and ML vanishes with it.
    if (lowerFlange && xib * h0 > h - hf) u = hf - (h - xib * h0);
    const float ML = C * (bf - b) * u * (hf - as - u / 2);
    // The largest moment without compression bars: upper overhangs, web at the balanced depth and
    // lower overhangs. It separates calculated compression bars from minimum ones.
    const float Mmax = Mf1 + C * b * h0 * h0 * amax + ML;
    if (M > Mmax) {
      cs = Case::WebOver;
      As1 = (M - Mmax) / ((h0 - as1) * fy1);
      if (A1min > As1) {
        As1 = A1min;
        SetMsg(kMsgMinYa, "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", m_fRouMinYa * 100);
      }
    } else {
      cs = Case::WebUnder;
      As1 = A1min;
      SetMsg(kMsgMinYa, "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", m_fRouMinYa * 100);
    }
    As = tensionFor(As1, cs);
  }

  // Seismic beam end: the area ratio As'/As of the grade, searched in As'.
  // Every search is bounded; a section that cannot meet the ratio is reported.
  if (m_bSpan == 0 && !SeismicRatioOk2010(As1, As)) {
    const float tol = cs == Case::WebUnder ? 0.1f : 0.5f;
    bool found = false;
    for (int i = 0; i <= kSearchLimit; ++i) {
      // The step takes the verdict on the current pair and moves As1; As is then reworked so that
      // the next verdict judges a matching pair.
      if (GrowBisectStep(&As1, SeismicRatioOk2010(As1, As), tol, i)) {
        found = true;
        break;
      }
      As = tensionFor(As1, cs);
    }
    // The flange case keeps the tension bars of its last trial, as the
    // rectangle does: the As' it stops on is the passing bound, within the
    // tolerance of the one those bars were worked for. The web cases end on
    // the passing As' with its own bars, which meet the ratio.
    if (found && cs != Case::Flange) As = tensionFor(As1, cs);
    // The design goes on with the last trial after this report.
    if (!found) tell_error(201, "Can't Find value in Bent_SJ!");
  }

  const float AsCalc = As;
  const float A = RatioArea(*this);
  const float rhoMin = RouMinOfPosition();
  if (As < A * rhoMin) {
    SetMsg(kMsgMinLa, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", As / A * 100, rhoMin * 100);
    As = A * rhoMin;
  }
  // Warns from 1 mm2 below the warning area: with a limit of 3000, As = 2999.5 is already
  // reported. The seismic maximum below uses the same slot, so either one sets the over flag for
  // the summary.
  if (As > m_fRouWarn * A - 1) SetMsg(kMsgOver, "抗弯拉筋配筋率偏大:      配筋率Us=%.2f%%\n", As / A * 100);
  if (m_nSeismicGrade > 0 && As > m_fRouMaxEnd * A)
    SetMsg(kMsgOver, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", As / A * 100, m_fRouMaxEnd * 100);
  // Stored before the summaries because SetAsSummary prints m_fAs.
  m_fAs = As;
  m_fAs1 = As1;

  // The section flag is zero because compression bars take up any excess moment. The 0.025 here
  // and the 2.5 below are the same limit as a fraction and in percent.
  SetFlangedBendVars(*this, 0, m_bMsg[kMsgMinYa], ksai, rhoMin, 0.025f, A, true);
  SetAsSummary(*this, AsCalc, A, rhoMin, 2.5f);
  const float bh = b * h, r1 = As1 / bh;
  // The area is compared instead of the minimum flag, since the seismic search may have raised As1
  // after that flag was set.
  if (std::fabs(m_fRouMinYa * bh - As1) < 0.1f) {
    vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "As1=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As1=%.0fmm^2~", As1,
                   r1 * 100, m_fRouMinYa * 100, As1);
  } else if (r1 <= m_fRouMaxEnd + 0.00001f) {
    vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "As1=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", As1,
                   m_fRouMinYa * 100, r1 * 100, 2.5);
  } else {
    vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "　\x01" "06As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", As1,
                   r1 * 100, 2.5);
    this->vsWan.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 1);
  }
  // ksai comes from a float square root, so a small tolerance decides whether it equals the
  // balanced value.
  const char* fmt = ksai > xib + 0.00001f ? "　\x01" "06ξ=x/h`0~=%.3f > ξ`b~=%.3f 超筋~"
                    : std::fabs(ksai - xib) < 0.00001f ? "ξ=x/h`0~=%.3f = ξ`b~=%.3f"
                                                       : "ξ=x/h`0~=%.3f < ξ`b~=%.3f";
  vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", fmt, ksai, xib);
}

// ---------------------------------------------------------------- Sheer_Twist

void PJ_BEAM_I_2010::Sheer_Twist() {
  if (!IsNeedCalGuJin()) return;
  Ini_PreCal();
  // m_fV is swapped for m_fV0 during the calculation, so anything called below that reads it sees
  // m_fV0. The last line puts it back; a return added in between would leave the wrong shear.
  const float Vdesign = m_fV;
  m_fV = m_fV0;
  const float V = m_fV, T = m_fT, b = m_fB, h = m_fH, h0 = m_fh0, as = m_fas, ft = m_fft, fy = m_ffy, fyv = m_ffyv,
              fc = m_ffc, zeta = m_fZeta;
  // The results must start at zero, because parts without a core and the branches that need no
  // calculated steel leave them untouched.
  Ast1 = Ast2 = Ast3 = Avt1 = Avt2 = Avt3 = Asv = 0;
  // Only six flange thicknesses count beside the web; the limited widths stay.
  if (bfXia > b + 6 * hfXia) bfXia = b + 6 * hfXia;
  if (bfShang > b + 6 * hfShang) bfShang = b + 6 * hfShang;
  const float bf = bfXia, hf = hfXia, bf1 = bfShang, hf1 = hfShang;

  // The torsion modulus of the web squares its shorter side: b = 200 and h = 500 give 40000 * 1300
  // / 6, about 8.67e6 mm3.
  const float Wtw = h > b ? b * b * (3 * h - b) / 6 : h * h * (3 * b - h) / 6;
  const float o1 = bf - b, o3 = bf1 - b;
  // The overhangs of both sides count as one rectangle with its shorter side squared: 200 by 100
  // gives 1e6 mm3. At o1 = hf the two forms agree, and a missing flange gives zero.
  const float Wt1 = o1 <= hf ? o1 * o1 * hf / 2 : hf * hf * o1 / 2;
  const float Wt3 = o3 <= hf1 ? o3 * o3 * hf1 / 2 : hf1 * hf1 * o3 / 2;
  const float Wt = Wt1 + Wtw + Wt3;
  // Torsion is shared in proportion to the moduli: with 1e6 for the lower flange, 8.67e6 for the
  // web and no upper flange, T = 29 kNm splits into 3 and 26.
  const float T1 = T * Wt1 / Wt, Tw = T * Wtw / Wt, T3 = T * Wt3 / Wt;

  const float tau = m_fT0 / (0.8f * Wt) + V / (b * h0);
  const float betaV = BetaV();
  const float betaV1 = betaV / m_fGamaRET;
  if (tau > betaV1 * fc * beta_c) {
    // A shear below 1 N is worded as pure torsion.
    if (std::fabs(V) >= 1)
      SetMsg(kMsgSection, "抗剪扭截面不够: V/(b*h0)+T/(0.8Wt)=%.3f(N/mm2)   >   %.3f*βc*fc=%.4f(N/mm2)\n", tau,
             betaV1, betaV1 * fc * beta_c);
    else
      SetMsg(kMsgSection, "抗扭截面不够: T/(0.8Wt)=%.3f(N/mm2)   >   %.4f*βc*fc=%.3f(N/mm2)\n", tau, betaV1,
             betaV1 * fc * beta_c);
  }

  const float rhoSv = 0.28f * ft / fyv;
  m_fRouSvMinNiu = rhoSv;
  float r = V != 0 ? T / (V * b) : 2.0f;
  // The ratio is capped at 2, and zero shear takes that cap instead of dividing by zero. T = 20
  // kNm, V = 100 kN and b = 200 give r = 1.
  if (V == 0 || r > 2) r = 2;
  const float rhoTl = 0.6f * std::sqrt(r) * ft / fy;
  m_fRouTlMin = rhoTl;
  // The flange stirrups are checked by single leg, so each leg owes half of the two-leg minimum.
  const float rhoVt = rhoSv / 2;
  const float tf = std::min(hf, bf - b), tf1 = std::min(hf1, bf1 - b);
  const float A1 = (bf - b) * hf, A2 = b * h, A3 = (bf1 - b) * hf1;
  float c1 = 0, c2 = 0, c3 = 0, v1 = 0, v2 = 0, v3 = 0, sv = 0;  // before the minimums

  // Below this threshold torsion gets no calculated steel, and the else branch just marks
  // everything as minimum.
  if (T >= 0.175f * ft * Wt) {
    // A shear stress twice the torsion stress T/Wt gives 1.5 / (1 + 0.5 * 2) = 0.75. Because
    // Tw/Wtw equals T/Wt, the web factor on the next line agrees with this one apart from
    // rounding.
    const float betaT = std::clamp(1.5f / (1 + 0.5f * V * Wt / (T * b * h0)), 0.5f, 1.0f);
    const float betaTw = Tw > 0 ? std::clamp(1.5f / (1 + 0.5f * V * Wtw / (Tw * b * h0)), 0.5f, 1.0f) : 1.0f;
    const float c = as - 10;
    // Core sizes inside the stirrups: as = 35 gives c = 25, so a 200 web has a core 150 wide. A
    // thin flange can come out at zero or less, which part handles.
    const float b1 = bf - 2 * c - b, h1 = hf - 2 * c, b2 = b - 2 * c, h2 = h - 2 * c, b3 = bf1 - 2 * c - b,
                h3 = hf1 - 2 * c;
    const float root = 1.2f * std::sqrt(zeta) * fyv;
    // A part without a stirrup core carries no torsion reinforcement of its
    // own (and must not divide by an empty core).
    auto part = [&](float Tk, float beta, float Wtk, float bk, float hk, float& Avt, float& Ast) {
      if (bk <= 0 || hk <= 0 || Wtk <= 0) return;
      Avt = (Tk - 0.35f * beta * ft * Wtk) / (root * bk * hk);
      // The longitudinal bars follow from the stirrup leg through zeta: zeta = 1.2, bk + hk = 600,
      // Avt = 0.5 and equal strengths give 720 mm2.
      Ast = 2 * zeta * (bk + hk) * fyv * Avt / fy;
    };
    // When the combined stress stays within 0.7ft the calculated amounts remain zero and the
    // minimums below govern.
    if (0.7f * ft < T / Wt + V / (b * h0)) {
      // Shear large enough to count is carried by the web alone, so only the web's torsion uses
      // the reduced factor. Smaller shear is ignored and the parts are worked for torsion by
      // itself.
      if (V >= 0.35f * ft * b * h0) {
        part(T1, 1.0f, Wt1, b1, h1, Avt1, Ast1);
        part(Tw, betaTw, Wtw, b2, h2, Avt2, Ast2);
        part(T3, 1.0f, Wt3, b3, h3, Avt3, Ast3);
        // The concrete's shear share shrinks with torsion: betaT = 0.75 leaves 0.75 of 0.7ft*b*h0.
        // If that covers V, no shear stirrups are calculated.
        Asv = std::max((V - (1.5f - betaT) * 0.7f * ft * b * h0) / (fyv * h0), 0.0f);
      } else if (0.7f * ft < T / Wt) {
        part(T1, 1.0f, Wt1, b1, h1, Avt1, Ast1);
        part(Tw, 1.0f, Wtw, b2, h2, Avt2, Ast2);
        part(T3, 1.0f, Wt3, b3, h3, Avt3, Ast3);
        Asv = 0;
      }
    }
    // Copied before the minimums overwrite them, because the summary texts show the calculated
    // amounts.
    c1 = Ast1, c2 = Ast2, c3 = Ast3, v1 = Avt1, v2 = Avt2, v3 = Avt3, sv = Asv;
    // A missing flange has no thickness here and is skipped, which also avoids dividing by zero in
    // the message.
    if (tf > 1 && Avt1 < tf * rhoVt) {
      SetMsg(kMsgMinLa, "下翼缘抗扭箍筋构造配筋(单肢):  配箍率Av/(b*s)=%.2f%%   <   Avt_min/(b*s)=%.2f%%\n",
             Avt1 / tf * 100, rhoVt * 100);
      Avt1 = tf * rhoVt;
    }
    if (tf1 > 1 && Avt3 < tf1 * rhoVt) {
      SetMsg(kMsgMinUpper, "上翼缘抗扭箍筋构造配筋(单肢):  配箍率Av/(b*s)=%.2f%%   <   Avt_min/(b*s)=%.2f%%\n",
             Avt3 / tf1 * 100, rhoVt * 100);
      Avt3 = tf1 * rhoVt;
    }
    // Slots 0, 1 and 2 of bGouZaoNiu are the longitudinal bars of lower flange, web and upper
    // flange; slot 3 is the web stirrups.
    auto minBars = [&](int k, float Ak, float& Astk, const char* fmt) {
      if (Ak > 1 && Astk < Ak * rhoTl) {
        bGouZaoNiu[k] = 1;
        snprintf(strGouZaoNiu[k], kBeamMsgLen, fmt, Astk / Ak * 100, rhoTl * 100);
        Astk = Ak * rhoTl;
      }
    };
    minBars(0, A1, Ast1, "下翼缘抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n");
    minBars(1, A2, Ast2, "腹板抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n");
    minBars(2, A3, Ast3, "上翼缘抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n");
    if (2 * Avt2 + Asv < b * rhoSv) {
      bGouZaoNiu[3] = 1;
      snprintf(strGouZaoNiu[3], kBeamMsgLen, "腹板抗剪扭箍筋构造配筋: 配箍率Asv/(b*s)=%.2f%%   <   Asv_min/(b*s)=%.2f%%\n",
               (2 * Avt2 + Asv) / b * 100, rhoSv * 100);
      // The whole web minimum is booked as shear stirrups and the torsion leg cleared, so 2*Avt2 +
      // Asv equals b*rhoSv exactly.
      Asv = b * rhoSv;
      Avt2 = 0;
    }
    m_fAst1 = Avt1 + Avt2 + Avt3;
    m_fAst = Ast1 + Ast2 + Ast3;
  } else {
    m_fAst = m_fAst1 = 0;
    m_bMsg[kMsgMinLa] = m_bMsg[kMsgMinUpper] = 1;
    for (int& flag : bGouZaoNiu) flag = 1;
  }

  CVarStore& vs = vsJian;
  vs.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", m_bMsg[kMsgSection]);
  vs.SetVar("JianNiu.bGouZao", "腹板剪扭箍筋是否构造配筋, 1-是,0-不是", "%d", bGouZaoNiu[3]);
  vs.SetVar("JianNiu.bGouZaoNiuZJ", "腹板抗扭纵筋是否构造配筋, 1-是,0-不是", "%d", bGouZaoNiu[1]);
  vs.SetVar("JianNiu.bGouZaoNiuGJLa", "拉翼缘抗扭箍筋是否构造配筋,  1-是,0-不是", "%d", m_bMsg[kMsgMinLa]);
  vs.SetVar("JianNiu.bGouZaoNiuGJYa", "压翼缘抗扭箍筋是否构造配筋,  1-是,0-不是", "%d", m_bMsg[kMsgMinUpper]);
  vs.SetVar("JianNiu.bGouZaoNiuZJLa", "拉翼缘抗扭纵筋是否构造配筋,  1-是,0-不是", "%d", bGouZaoNiu[0]);
  vs.SetVar("JianNiu.bGouZaoNiuZJYa", "压翼缘抗扭纵筋是否构造配筋,  1-是,0-不是", "%d", bGouZaoNiu[2]);
  vs.SetVar("JianNiu.Wt", "截面受扭塑性抵抗矩(mm3)", "%.3f", Wt);
  vs.SetVar("JianNiu.Wt1", "拉翼缘截面受扭塑性抵抗矩(mm3)", "%.3f", Wt1);
  vs.SetVar("JianNiu.Wt2", "腹板截面受扭塑性抵抗矩(mm3)", "%.3f", Wtw);
  vs.SetVar("JianNiu.Wt3", "压翼缘截面受扭塑性抵抗矩(mm3)", "%.3f", Wt3);
  const char* type = ShearTorsionMethod2010(vs, T, V, b, h0, ft, Wt);
  vs.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", type);
  vs.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式",
            m_bMsg[kMsgSection] ? "V/(bh`0~)+T/(0.8W`t~)=%.2f(N/mm^2~) > %.3fβ`c~f`c~=%.2f(N/mm^2~) \x01" "06截面不足~"
                                : "V/(bh`0~)+T/(0.8W`t~)=%.2f(N/mm^2~) < %.3fβ`c~f`c~=%.2f(N/mm^2~) 截面满足",
            tau, betaV, betaV * fc * beta_c);
  vs.SetVar("JianNiu.rou_min", "抗剪扭箍筋最小配筋率", "%.6f", rhoSv);
  vs.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  vs.SetVar("JianNiu.beta_c", "抗剪截面限制判断式中的βc", "%.3f", beta_c);
  vs.SetVar("JianNiu.Ast1", "拉翼缘抗扭纵筋面积(mm2)", "%.0f", Ast1);
  vs.SetVar("JianNiu.Ast2", "腹板抗扭纵筋面积(mm2)", "%.0f", Ast2);
  vs.SetVar("JianNiu.Ast3", "压翼缘抗扭纵筋面积(mm2)", "%.0f", Ast3);
  // Stirrup amounts are held in mm2 per mm of length; the factor 1000 turns them into mm2 per m.
  vs.SetVar("JianNiu.Avt1", "拉翼缘抗扭箍筋单肢(mm2/m)", "%.0f", Avt1 * 1000);
  vs.SetVar("JianNiu.Avt2", "腹板抗扭箍筋单肢(mm2/m)", "%.0f", Avt2 * 1000);
  vs.SetVar("JianNiu.Avt3", "压翼缘抗扭箍筋单肢(mm2/m)", "%.0f", Avt3 * 1000);
  vs.SetVar("JianNiu.Asv", "考虑扭矩的抗剪箍筋(mm2/m)", "%.0f", Asv * 1000);
  auto stirrupText = [&](const char* name, const char* caption, int flag, const char* minFmt, const char* cmpFmt,
                         float v, float t) {
    // Without a flange thickness no variable is written and nothing is divided by t, even if the
    // minimum flag is set.
    if (flag && t > 0)
      vs.SetVar(name, caption, minFmt, v * 1000, v / t * 100, rhoVt * 100, t * rhoVt * 1000);
    else if (t > 0)
      vs.SetVar(name, caption, cmpFmt, v * 1000, rhoVt * 100, v / t * 100);
  };
  stirrupText("JianNiu.RTF.Avt1", "拉翼缘抗扭箍筋", m_bMsg[kMsgMinLa],
              "Avt1=%.2fmm^2~/m(单肢)  ρ`vt~=%.2f%% < ρ`vtmin~=%.2f%% 按构造配筋Avt1=%.0fmm^2~/m(单肢)",
              "Avt1=%.2fmm^2~/m(单肢)  ρ`vtmin~=%.2f%% < ρ`vt~=%.2f%%", v1, tf);
  stirrupText("JianNiu.RTF.Avt3", "压翼缘抗扭箍筋", m_bMsg[kMsgMinUpper],
              "Avt3=%.2fmm^2~/m(单肢)  ρ`vt~=%.2f%% < ρ`vtmin~=%.2f%% 按构造配筋Avt3=%.0fmm^2~/m(单肢)",
              "Avt3=%.2fmm^2~/m(单肢)  ρ`vtmin~=%.2f%% < ρ`vt~=%.2f%%", v3, tf1);
  auto barText = [&](const char* name, const char* caption, int flag, const char* minFmt, const char* cmpFmt, float a,
                     float Ak) {
    if (Ak <= 0) return;
    if (flag)
      vs.SetVar(name, caption, minFmt, a, a / Ak * 100, rhoTl * 100, Ak * rhoTl);
    else
      vs.SetVar(name, caption, cmpFmt, a, rhoTl * 100, a / Ak * 100);
  };
  barText("JianNiu.RTF.Ast1", "拉翼缘抗扭纵筋", bGouZaoNiu[0],
          "Ast1=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋Ast1=%.0fmm^2~",
          "Ast1=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%", c1, A1);
  barText("JianNiu.RTF.Ast2", "腹板抗扭纵筋", bGouZaoNiu[1],
          "Ast2=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋Ast2=%.0fmm^2~",
          "Ast2=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%", c2, A2);
  barText("JianNiu.RTF.Ast3", "压翼缘抗扭纵筋", bGouZaoNiu[2],
          "Ast3=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋Ast3=%.0fmm^2~",
          "Ast3=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%", c3, A3);
  // Uses the amounts from before the minimum, since Asv and Avt2 may have been replaced above.
  const float qc = 2 * v2 + sv;
  if (bGouZaoNiu[3])
    vs.SetVar("JianNiu.RTF.Asv", "腹板抗剪扭箍筋",
              "(2*Avt2+Asv)/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%%  抗剪扭箍筋构造配筋Av/s=%.0fmm^2~/m", qc * 1000,
              qc / b * 100, rhoSv * 100, rhoSv * b * 1000);
  else
    vs.SetVar("JianNiu.RTF.Asv", "腹板抗剪扭箍筋",
              "Asv/s=%.2fmm^2~/m Avt2=%.2fmm^2~/m(单肢),  (2*Avt2+Asv)/s=%.2fmm^2~/m ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%",
              sv * 1000, v2 * 1000, qc * 1000, rhoSv * 100, qc / b * 100);
  m_fV = Vdesign;
}
