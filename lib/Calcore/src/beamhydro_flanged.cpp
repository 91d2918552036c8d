// T, inverted-T and I beam design by the two hydraulic-structure codes:
// set-up, bending with tension bars only and with compression bars, shear and
// shear with torsion. Part 1 of a section is the lower (tension-side) flange,
// part 2 the web, part 3 the upper (compression) flange. Each routine is
// written once as a template on the edition.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "calcore/BeamHydro.h"
#include "drawkit3d/messages.h"

// The literal is split because a hex escape takes in as many hex digits as follow: written
// together, 0 and 6 would become part of the escape instead of two characters after the control
// byte.
#define WARN "\x01" "06"

namespace {

// Slots of m_bMsg, whose meaning depends on the operation that ran last. kGouZao1 marks the
// tension minimum in bending, the stirrup minimum in shear and the lower-flange stirrups in shear
// with torsion; kGouZao2 marks the compression minimum and kGouZao3 the upper-flange stirrups.
constexpr int kChaoJM = 0;
constexpr int kChaoJin = 1;
constexpr int kGouZao1 = 2;
constexpr int kGouZao2 = 3;
constexpr int kGouZao3 = 4;

// Solves alpha = xi (1 - xi/2) for the smaller root: 0.32 gives 1 - sqrt(0.36) = 0.4. An argument
// above 0.5 has no real root, so the callers limit alpha first.
float XiOf(float alphaS) { return 1 - std::sqrt(1 - 2 * alphaS); }

// A quotient with an empty denominator counts as 0: a part with no area
// needs no bars.
float Ratio(float num, float den) { return den != 0 ? num / den : 0.0f; }

// A moment over the capacity block of a flange: only no moment on no flange
// is 0. A moment on a flange of no width is beyond any alpha_s, so the design
// falls to the balanced depth, where compression bars carry it.
float MomentRatio(float M, float block) { return M == 0 ? 0.0f : M / block; }

// Every design operation starts from clear flags; a text stays in its slot
// until its flag writes it again.
void ClearFlags(PJ_BEAM_I_OLD& o) {
  for (int& f : o.m_bMsg) f = 0;
  for (int& f : o.bGouZaoNiu) f = 0;
}

// Slots 0 to 2 are the longitudinal torsion bars of lower flange, web and upper flange; slot 3 is
// the web stirrups.
void SetNiuMsg(PJ_BEAM_I_OLD& o, int k, const char* fmt, float a, float b) {
  o.bGouZaoNiu[k] = 1;
  snprintf(o.strGouZaoNiu[k], kBeamMsgLen, fmt, a, b);  // ASCII values in a short text: never cut
}

// Common end of both set_value functions. m_fM0, m_fV0 and m_fT0 keep the plain magnitudes for the
// section checks, while m_fM, m_fV and m_fT carry the factors f1 and f2 and drive the bar areas.
// The cover m_fas and the materials must already be in place, as h0 and the limits are derived
// from them.
void Forces(LCHZLJS_OLD& o, float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1,
            int bSpan, float zeta, float f1, float f2) {
  o.m_bSpan = bSpan != 0 ? 1 : 0;
  o.m_fZeta = zeta;
  if (o.m_fZeta > 1.7f) o.m_fZeta = 1.7f;
  // Written as a negation so that a value that is not a number also ends at 0.6; a plain less-than
  // would let it through. The tests on width, height and h0 below work the same way.
  if (!(o.m_fZeta >= 0.6f)) o.m_fZeta = 0.6f;
  o.m_fM0 = std::fabs(M);
  o.m_fV0 = std::fabs(V);
  o.m_fT0 = std::fabs(T);
  o.m_fM = o.m_fM0 * f1 * f2;
  o.m_fV = o.m_fV0 * f1 * f2;
  o.m_fT = o.m_fT0 * f1 * f2;
  o.m_fB = b;
  o.m_fH = h;
  o.bfXia = bf;
  o.hfXia = hf;
  o.bfShang = bf1;
  o.hfShang = hf1;
  if (!(o.m_fB > 0) || !(o.m_fH > 0)) {
    tell_error(210, "配筋计算时截面宽高错误 ！");
    o.m_fB = 200;
    o.m_fH = 500;
  }
  o.m_fh0 = o.m_fH - o.m_fas;
  if (!(o.m_fh0 > 0)) {
    tell_error(210, "配筋计算时 h0错误 ！");
    o.m_fh0 = 300;
  }
  // Results of an earlier design are wiped, since an operation need not write them all:
  // ShearTwist, for one, leaves the totals alone when torsion is negligible.
  o.m_fAs = o.m_fAs1 = o.m_fAv = o.m_fAst = o.m_fAst1 = o.m_fAsv = 0;
  o.Ast1 = o.Ast2 = o.Ast3 = o.Avt1 = o.Avt2 = o.Avt3 = o.Asv = 0;
  o.Ini_CJCX();
  for (int k = 0; k < 4; ++k) {
    o.bGouZaoNiu[k] = 0;
    o.strGouZaoNiu[k][0] = '\0';
  }
  o.nJieMianShape = o.JieMian_Shape();
  o.nYaQu = 1;
  // Comes last because the limits depend on the position m_bSpan stored above.
  o.Re_Ini();
}

// Depth x of a compression zone through the web into the lower flange with
// fc * [b x (h0 - x/2) + (bf - b) e (hf - as - e/2)] = Mr, e = x - (h - hf).
float LowerX(const PJ_BEAM_I_OLD& o, float Mr) {
  const float b = o.m_fB, h = o.m_fH, as = o.m_fas, h0 = o.m_fh0, bf = o.bfXia, hf = o.hfXia, fc = o.m_ffc;
  const float d = bf - b;
  const float s = hf + h - 2 * as;
  // p is -(bf - b)(h - hf) multiplied out. With it A, B and C are the coefficients of x squared, x
  // and 1 after the moment equation has been doubled and divided by fc. Mr must already be free of
  // the moment of the upper-flange overhang, because the equation starts with the web.
  const float p = bf * hf - bf * h - b * hf + b * h;
  const float B = d * s - p + 2 * b * h0;
  const float A = -(b + d);
  const float C = s * p - 2 * Mr / fc;
  float D = B * B - 4 * A * C;
  // No real root means that Mr is more than the section can balance at any depth. With D = 0 the
  // result is the depth of the largest moment.
  if (D < 0) {
    tell_error(0, "受压区进入下翼缘后,方程无解!");
    D = 0;
  }
  // A is negative, so this is the smaller of the two roots, the one on the rising side of the
  // moment curve.
  return (std::sqrt(D) - B) / (2 * A);
}

// Area of the ratio checks: the web, and for a lower flange its overhang
// below the tension bars' level as well.
float RatioArea(const PJ_BEAM_I_OLD& o) {
  const int shape = o.nJieMianShape;
  const float A = o.m_fB * o.m_fh0;
  // With b 200, h0 460, bf 400, hf 100 and as 40 the area is 92000 + 200*60 = 104000 mm2.
  return (shape == 2 || shape == 3) ? A + (o.bfXia - o.m_fB) * (o.hfXia - o.m_fas) : A;
}

// Designs tension bars alone. The zone is looked for in the upper flange, then the web, then the
// lower flange, and nYaQu records 1, 2 or 3 accordingly. A moment beyond the limit is reported and
// then cut to the limit, so the area returned in that case does not carry the full M.
template <bool k2008>
void BentDJ(LCHZLJS_OLD& o) {
  ClearFlags(o);
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as = o.m_fas, fc = o.m_ffc, fy = o.m_ffy, M = o.m_fM;
  const float bf = o.bfXia, hf = o.hfXia, bf1 = o.bfShang, hf1 = o.hfShang;
  const float alphaSb = o.m_fAlphaSb, xib = o.m_fXib;
  const char* overWeb = k2008 ? "单筋不够: KM/(fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n"
                              : "单筋不够: M/(fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n";
  // The moment with the whole upper flange in compression and nothing below it. With fc 10, bf'
  // 600, hf' 100 and h0 460 it is 10*600*100*410 = 246 kN.m; up to there the section acts as a
  // rectangle bf' wide.
  const float Mf1 = fc * bf1 * hf1 * (h0 - hf1 / 2);
  float xi;
  if (M <= Mf1) {
    o.nYaQu = 1;
    // No upper flange and no moment: nothing to carry, no bars before the minimum.
    float alphaS = Ratio(M, fc * bf1 * h0 * h0);
    if (alphaS >= alphaSb) {
      o.SetMsg(kChaoJM,
               k2008 ? "单筋不够: KM/(fc*bf'*h0*h0)=%.3f   >   ξb(1-0.5ξb)=%.3f\n"
                     : "单筋不够: M/(fc*bf'*h0*h0)=%.3f   >   ξb(1-0.5ξb)=%.3f\n",
               alphaS, alphaSb);
      alphaS = alphaSb;
    }
    xi = XiOf(alphaS);
    o.m_fAs = xi * fc * bf1 * h0 / fy;
    o.m_fAs1 = 0;
  } else {
    o.nYaQu = 2;
    const float xb = xib * h0;
    if (xb <= hf1) o.SetMsg(kChaoJM, "单筋不够: xb=%.3f(mm)   <=   hf'=%.3f(mm)\n", xb, hf1);
    // The overhangs are fully compressed now, so their moment and bars are fixed. Only the
    // remainder M - Mf goes through alpha_s, on a rectangle of web width.
    const float Mf = (bf1 - b) * hf1 * fc * (h0 - hf1 / 2);
    const float As1f = (bf1 - b) * hf1 * fc / fy;
    float alphaS = (M - Mf) / (fc * b * h0 * h0);
    if (alphaS >= alphaSb) {
      o.SetMsg(kChaoJM, overWeb, alphaS, alphaSb);
      alphaS = alphaSb;
    }
    xi = XiOf(alphaS);
    o.m_fAs1 = 0;
    o.m_fAs = As1f + xi * fc * b * h0 / fy;
    // The depth found with the web alone passes the top of the lower flange. That flange helps in
    // compression, so the web-only overload flag is withdrawn and judged again from the true depth
    // x.
    if (o.bXiaYiYuan && h - hf < xi * h0) {
      o.nYaQu = 3;
      o.m_bMsg[kChaoJM] = 0;
      const float x = LowerX(o, M - Mf);
      const float e = hf - (h - x);
      const float a = (bf - b) * e * fc / fy;
      // The share e of the lower flange is taken out of the moment, and what is left belongs to
      // the web. The bars then are the sum of overhang, web and lower-flange shares.
      alphaS = (M - Mf - (bf - b) * e * fc * (hf - as - e / 2)) / (fc * b * h0 * h0);
      if (x > xb - 0.1f) o.SetMsg(kChaoJM, overWeb, alphaS, alphaSb);
      alphaS = std::min(alphaS, alphaSb);
      xi = XiOf(alphaS);
      o.m_fAs = As1f + xi * fc * b * h0 / fy + a;
    }
  }

  const float A = RatioArea(o);
  const float rhoMin = o.m_bSpan == 1 ? o.m_fRouMinSpan : o.m_fRouMinEnd;
  // Kept for the report before the minimum raises the area: the texts show the calculated value
  // beside the one finally set. The maximum is tested afterwards, on the raised area.
  const float AsCalc = o.m_fAs;
  if (o.m_fAs < A * rhoMin) {
    o.SetMsg(kGouZao1, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * o.m_fAs / A, 100 * rhoMin);
    o.m_fAs = A * rhoMin;
  }
  const float rhoMax = FlangedMaxAs(fc, b, h0, bf1, hf1, xib, fy, o.m_fRouMax, xib * fc / fy, A, bf, h - hf) / A;
  if (o.m_fAs > A * rhoMax)
    o.SetMsg(kChaoJin, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", 100 * o.m_fAs / A, 100 * rhoMax);

  // The flags must be final by here, since the variables and the choice of texts are taken from
  // them.
  CVarStore& vs = o.vsWan;
  const float hs = h - as;
  vs.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 0);
  vs.SetVar("Wan.bGouZaoYa", "压筋是否构造配筋,1-是,0-不是", "%d", 1);
  vs.SetVar("Wan.bChaoJM", "是否超截面,1-超,0-不超", "%d", o.m_bMsg[kChaoJM]);
  vs.SetVar("Wan.bChaoJinLa", "受拉侧是否超配筋,1-超,0-不超", "%d", o.m_bMsg[kChaoJin]);
  vs.SetVar("Wan.bGouZaoLa", "拉筋是否构造配筋,1-是,0-不是", "%d", o.m_bMsg[kGouZao1]);
  vs.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", xi);
  vs.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", xib);
  vs.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", hs);
  vs.SetVar("Wan.x", "受压区高度(mm)", "%.0f", xi * hs);
  vs.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", rhoMin);
  vs.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", o.m_fRouMinYa);
  vs.SetVar("Wan.rou_max", "最大配筋率", "%.4f", rhoMax);
  vs.SetVar("Wan.Area", "计算配筋率所用的面积", "%.0f", A);
  // One text is chosen, in this order: minimum, section too small, ratio too high. The second
  // prints no area, because the calculated one belongs to a moment that was cut.
  const char* cap = "受拉侧配筋mm2";
  if (o.m_bMsg[kGouZao1])
    vs.SetVar("Wan.RTF.As", cap, "As=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~", AsCalc,
              100 * AsCalc / A, 100 * rhoMin, o.m_fAs);
  else if (o.m_bMsg[kChaoJM])
    vs.SetVar("Wan.RTF.As", cap, "　" WARN "超ξ`b~ 超筋~");
  else if (o.m_bMsg[kChaoJin])
    vs.SetVar("Wan.RTF.As", cap, "　" WARN "As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", AsCalc, 100 * AsCalc / A,
              100 * rhoMax);
  else
    vs.SetVar("Wan.RTF.As", cap, "As=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", AsCalc, 100 * rhoMin,
              100 * AsCalc / A, 100 * rhoMax);
  const char* capKsai = "相对受压区高度ξ与ξb的对比";
  if (xi > xib)
    vs.SetVar("Wan.RTF.Ksai", capKsai,
              k2008 ? "　" WARN "ξ=x/h`0~=%.3f > 0.85ξ`b~=%.3f 超筋~" : "　" WARN "ξ=x/h`0~=%.3f > ξ`b~=%.3f 超筋~", xi,
              xib);
  else if (o.m_bMsg[kChaoJM])
    vs.SetVar("Wan.RTF.Ksai", capKsai, k2008 ? "ξ=x/h`0~=%.3f = 0.85ξ`b~=%.3f" : "ξ=x/h`0~=%.3f = ξ`b~=%.3f", xi, xib);
  else
    vs.SetVar("Wan.RTF.Ksai", capKsai, k2008 ? "ξ=x/h`0~=%.3f < 0.85ξ`b~=%.3f" : "ξ=x/h`0~=%.3f < ξ`b~=%.3f", xi, xib);
}

// Designs tension and compression bars together. The limiting depth decides the case: F if it
// stays in the upper flange, W1 if it reaches the web and M exceeds what concrete can balance
// there, W2 if M does not. Each case leaves a recompute function that gives the tension bars for a
// chosen As'. The seismic search at beam ends then uses it.
template <bool k2008>
void BentSJ(LCHZLJS_OLD& o) {
  ClearFlags(o);
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as = o.m_fas, as1 = o.m_fas1, fc = o.m_ffc, fy = o.m_ffy;
  const float M = o.m_fM, bf = o.bfXia, hf = o.hfXia, bf1 = o.bfShang, hf1 = o.hfShang;
  const float xib = o.m_fXib, alphaSb = o.m_fAlphaSb, rhoMinC = o.m_fRouMinYa;
  const float webBlock = fc * b * h0 * h0;
  const float flangeBlock = fc * bf1 * h0 * h0;
  const char* kMinC = "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n";
  float xi = 0;

  float Mf = 0, Asf = 0;  // the upper flange overhang: its moment and its bars
  // When the zone reaches into the lower flange for the moment Mw left to
  // the web and that flange: the tension bars of overhang, web and flange.
  auto lowerFlange = [&](float Mw, float& tension) {
    // xi must hold the web-only solution when this is called, as it decides whether the lower
    // flange is reached at all. If not, tension stays as the caller worked it out.
    if (!(o.bXiaYiYuan && h - hf < xi * h0)) return;
    o.nYaQu = 3;
    const float x = LowerX(o, Mw);
    const float e = hf - (h - x);
    const float a = (bf - b) * e * fc / fy;
    const float alphaS = std::min((Mw - (hf - as - e / 2) * (bf - b) * e * fc) / webBlock, alphaSb);
    xi = XiOf(alphaS);
    tension = Asf + xi * b * h0 * fc / fy + a;
  };

  // All the tension bars for As' and the concrete's share, with the zone
  // depth xi h0: where it falls short of 2a's the compression bars do not
  // reach their strength and the moment is taken about them, if the sum
  // falls short.
  auto total = [&](float As1, float concrete) {
    return TensionBarsWithCompressionBars(M, fy, h0, as1, As1, xi * h0, concrete + As1);
  };

  // Recomputation of the tension bars for a compression area, per case.
  std::function<void(float)> recompute;
  // Case W1 searches on a copy of As' and keeps the values of its last
  // trial; cases F and W2 search on As' itself.
  bool searchOnCopy = false;
  if (xib * h0 <= hf1) {
    // Case F: the balanced zone stays in the upper flange.
    o.nYaQu = 1;
    const float alphaS0 = MomentRatio(M, flangeBlock);
    if (alphaS0 < alphaSb) {
      xi = XiOf(std::max(alphaS0, 0.0f));
      o.m_fAs = xi * fc * bf1 * h0 / fy;
      o.m_fAs1 = 0;
    } else {
      // The concrete works at its limiting depth, and the surplus moment goes to a pair of bars h0
      // - as' apart. The compression area from it is added to the tension side later, by total.
      xi = xib;
      o.m_fAs = fc * bf1 * h0 * xib / fy;
      o.m_fAs1 = (M - xib * (1 - 0.5f * xib) * flangeBlock) / ((h0 - as1) * fy);
    }
    // More compression steel leaves less moment to the concrete, so xi falls as As' grows. The
    // lower bound of 0 covers bars that carry more than M by themselves.
    recompute = [&](float As1) {
      const float Ms = As1 * fy * (h0 - as1);
      xi = XiOf(std::max(Ratio(M - Ms, flangeBlock), 0.0f));
      o.m_fAs = total(As1, xi * fc * bf1 * h0 / fy);
      o.m_fAs1 = As1;
    };
    // Raising As' to the minimum changes the concrete share, so the tension bars are worked out
    // afresh. Otherwise the concrete share already found stays valid and only As' is added to it.
    if (o.m_fAs1 < rhoMinC * b * h0) {
      o.SetMsg(kGouZao2, kMinC, 100 * rhoMinC);
      recompute(rhoMinC * b * h0);
    } else {
      o.m_fAs = total(o.m_fAs1, o.m_fAs);
    }
  } else {
    o.nYaQu = 2;
    Mf = (bf1 - b) * hf1 * fc * (h0 - hf1 / 2);
    Asf = (bf1 - b) * hf1 * fc / fy;
    float Mlb = 0;
    // If the limiting depth reaches into the lower flange, that part adds its own moment to the
    // capacity. Leaving it out would call for compression bars too early.
    if (o.bXiaYiYuan && h - hf < xib * h0) {
      const float e = hf - (h - xib * h0);
      Mlb = (bf - b) * e * fc * (hf - as - e / 2);
    }
    const float Mub = Mf + xib * (1 - 0.5f * xib) * webBlock + Mlb;
    if (M > Mub) {
      // Case W1: compression bars needed.
      float As1 = (M - Mub) / ((h0 - as1) * fy);
      if (As1 < rhoMinC * b * h0) {
        As1 = rhoMinC * b * h0;
        o.SetMsg(kGouZao2, kMinC, 100 * rhoMinC);
      }
      const float Ms = (h0 - as1) * As1 * fy;
      // The upper bound keeps XiOf within its range when part of the moment belongs to the lower
      // flange, which lowerFlange sorts out next. The lower bound serves an As' that carries more
      // than the web's share.
      xi = XiOf(std::clamp((M - Mf - Ms) / webBlock, 0.0f, alphaSb));
      float tension = Asf + xi * b * h0 * fc / fy;
      lowerFlange(M - Mf - Ms, tension);
      // Compression bars above the need can lift the zone back into the
      // upper flange: only a rectangle bf' wide then balances M.
      if (xi * h0 <= hf1) {
        o.nYaQu = 1;
        xi = XiOf(std::clamp(MomentRatio(M - Ms, flangeBlock), 0.0f, alphaSb));
        tension = xi * bf1 * h0 * fc / fy;
      }
      o.m_fAs = total(As1, tension);
      o.m_fAs1 = As1;
      searchOnCopy = true;
      recompute = [&](float As1t) {
        // Set anew in each trial, because the trial before may have left 1 or 3 behind.
        o.nYaQu = 2;
        const float Mst = (h0 - as1) * As1t * fy;
        xi = XiOf(std::max((M - Mf - Mst) / webBlock, 0.0f));
        float t = Asf + xi * b * h0 * fc / fy;
        lowerFlange(M - Mf - Mst, t);
        if (xi * h0 <= hf1) {
          o.nYaQu = 1;
          xi = XiOf(std::clamp(MomentRatio(M - Mst, flangeBlock), 0.0f, alphaSb));
          t = xi * bf1 * h0 * fc / fy;
        }
        o.m_fAs = total(As1t, t);
        o.m_fAs1 = As1t;
      };
    } else {
      // Case W2: the section carries M without compression bars; the
      // minimum compression bars still go in and carry their share.
      o.SetMsg(kGouZao2, kMinC, 100 * rhoMinC);
      recompute = [&](float As1t) {
        // The minimum bars take their moment first, and the concrete gets the rest, which may be
        // nothing. That rest decides again between flange and web, since it can fall back into the
        // upper flange although M itself does not.
        const float Mr = std::max(M - (h0 - as1) * As1t * fy, 0.0f);
        float tension;
        if (Mr > fc * bf1 * hf1 * (h0 - hf1 / 2)) {
          xi = XiOf(std::min((Mr - Mf) / webBlock, alphaSb));
          tension = Asf + xi * fc * b * h0 / fy;
          lowerFlange(Mr - Mf, tension);
        } else {
          o.nYaQu = 1;
          xi = XiOf(std::min(Ratio(Mr, flangeBlock), alphaSb));
          tension = xi * fc * bf1 * h0 / fy;
        }
        o.m_fAs = total(As1t, tension);
        o.m_fAs1 = As1t;
      };
      recompute(rhoMinC * b * h0);
    }
  }

  // Beam ends must keep a ratio between As' and As. Raising As' also changes As through recompute,
  // so there is no direct formula: a trial is judged, As' is moved by a step and As is worked out
  // again. After 1000 rounds a message is given and the last trial stands.
  if (o.m_bSpan == 0) {
    float As1 = o.m_fAs1;
    for (int k = 0;; ++k) {
      if (GrowBisectStep(&As1, o.SeismicRatioOk(As1, o.m_fAs), 0.5f, k)) break;
      if (k + 1 > 1000) {
        tell_error(201, "Can't Find value in Bent_SJ!");
        break;
      }
      recompute(As1);
    }
    // The last step may leave As' within the tolerance of the trial that As
    // was worked for.
    if (!searchOnCopy) o.m_fAs1 = As1;
  }

  const float A = RatioArea(o);
  const float rhoMin = o.m_bSpan == 1 ? o.m_fRouMinSpan : o.m_fRouMinEnd;
  // The area that the search ended with, kept for the texts before the minimum can replace it.
  const float AsCalc = o.m_fAs;
  if (o.m_fAs < A * rhoMin) {
    o.SetMsg(kGouZao1, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * o.m_fAs / A, 100 * rhoMin);
    o.m_fAs = A * rhoMin;
  }
  // Only a notice of a high ratio. The seismic limit is tested after it and uses the same slot, so
  // its text replaces this one where both apply.
  if (o.m_fAs > A * o.m_fRouWarn - 1)
    o.SetMsg(kChaoJin, "抗弯拉筋配筋率偏大:      配筋率Us=%.2f%%\n", 100 * o.m_fAs / A);
  if (o.m_nSeismicGrade > 0 && o.m_fAs > A * o.m_fRouMaxEnd)
    o.SetMsg(kChaoJin, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", 100 * o.m_fAs / A,
             100 * o.m_fRouMaxEnd);

  CVarStore& vs = o.vsWan;
  const float hs = h - as;
  vs.SetVar("Wan.bChaoJM", "是否超截面,1-超,0-不超", "%d", 0);
  vs.SetVar("Wan.bChaoJinLa", "受拉侧是否超配筋,1-超,0-不超", "%d", o.m_bMsg[kChaoJin]);
  vs.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 0);
  vs.SetVar("Wan.bGouZaoLa", "拉筋是否构造配筋,1-是,0-不是", "%d", o.m_bMsg[kGouZao1]);
  vs.SetVar("Wan.bGouZaoYa", "压筋是否构造配筋,1-是,0-不是", "%d", o.m_bMsg[kGouZao2]);
  vs.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", xi);
  vs.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", xib);
  vs.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", hs);
  vs.SetVar("Wan.x", "受压区高度(mm)", "%.0f", hs * xi);
  vs.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", rhoMin);
  vs.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", rhoMinC);
  vs.SetVar("Wan.rou_max", "最大配筋率", "%.4f", o.m_fRouWarn);
  vs.SetVar("Wan.Area", "计算配筋率所用的面积", "%.0f", A);
  const char* cap = "受拉侧配筋mm2";
  if (o.m_bMsg[kGouZao1])
    vs.SetVar("Wan.RTF.As", cap, "As=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~", AsCalc,
              100 * AsCalc / A, 100 * rhoMin, o.m_fAs);
  else if (o.m_bMsg[kChaoJin])
    vs.SetVar("Wan.RTF.As", cap, "　" WARN "As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", AsCalc, 100 * AsCalc / A,
              100 * o.m_fRouWarn);
  else
    vs.SetVar("Wan.RTF.As", cap, "As=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", AsCalc, 100 * rhoMin,
              100 * AsCalc / A, 100 * o.m_fRouWarn);
  // The compression bars count as set by the minimum when they are the
  // minimum the design set (on b*h0); their ratio is shown on b*h.
  const float As1 = o.m_fAs1;
  const char* cap1 = "受压侧配筋mm2";
  if (std::fabs(rhoMinC * b * h0 - As1) < 0.1f) {
    vs.SetVar("Wan.RTF.As1", cap1, "As1=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As1=%.0fmm^2~", As1,
              100 * As1 / (b * h), 100 * rhoMinC, As1);
  } else if (As1 / (b * h) > o.m_fRouMaxEnd + 0.00001f) {
    vs.SetVar("Wan.RTF.As1", cap1, "　" WARN "As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", As1, 100 * As1 / (b * h),
              100 * o.m_fRouWarn);
    vs.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 1);
  } else {
    vs.SetVar("Wan.RTF.As1", cap1, "As1=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", As1, 100 * rhoMinC,
              100 * As1 / (b * h), 100 * o.m_fRouWarn);
  }
  const char* capKsai = "相对受压区高度ξ与ξb的对比";
  // After a design at the limit xi and xib may differ in the last digits, so a small band counts
  // as equal; a plain comparison could report such a section as over-reinforced.
  if (xi > xib + 0.00001f)
    vs.SetVar("Wan.RTF.Ksai", capKsai,
              k2008 ? "　" WARN "ξ=x/h`0~=%.3f > 0.85ξ`b~=%.3f 超筋~" : "　" WARN "ξ=x/h`0~=%.3f > ξ`b~=%.3f 超筋~", xi,
              xib);
  else if (std::fabs(xi - xib) < 0.00001f)
    vs.SetVar("Wan.RTF.Ksai", capKsai, k2008 ? "ξ=x/h`0~=%.3f = 0.85ξ`b~=%.3f" : "ξ=x/h`0~=%.3f = ξ`b~=%.3f", xi, xib);
  else
    vs.SetVar("Wan.RTF.Ksai", capKsai, k2008 ? "ξ=x/h`0~=%.3f < 0.85ξ`b~=%.3f" : "ξ=x/h`0~=%.3f < ξ`b~=%.3f", xi, xib);
}

// Web height over web width by the section shape.
float WebRatio(const PJ_BEAM_I_OLD& o) {
  // Uses the same web heights as the check in ShearJx, so that design and check read the same
  // limit factor. An unlisted shape gets 2, which lies in the range of the full factor 0.25.
  const float b = o.m_fB;
  switch (o.nJieMianShape) {
    case 0: return o.m_fh0 / b;
    case 1: return (o.m_fh0 - o.hfShang) / b;
    case 2: return (o.m_fH - o.hfXia) / b;
    case 3: return (o.m_fH - o.hfXia - o.hfShang) / b;
    default: return 2.0f;
  }
}

// Designs stirrups for shear alone; m_fAv is the area per mm of beam length. The section limit
// compares unfactored shear: 1996 has its factors in the limit, 2008 multiplies the shear by K.
// The stirrups are designed from the factored m_fV.
template <bool k2008>
void Shear(LCHZLJS_OLD& o, float gammaD, float gammaRE, float K) {
  ClearFlags(o);
  const float b = o.m_fB, h0 = o.m_fh0, fc = o.m_ffc, ft = o.m_fft, V = o.m_fV;
  const float r = WebRatio(o);
  float c = r <= 4 ? 0.25f : (r >= 6 ? 0.2f : 0.25f - (r - 4) * 0.025f);
  if (o.m_bKangZhen) c = 0.2f;
  // In 1996 without seismic action c 0.25 becomes 0.25/1.2 = 0.208; with fc 10, b 250 and h0 460
  // the limit is 239.6 kN.
  const float Vlim = k2008 ? c * fc * b * h0 : c / (gammaRE * gammaD) * fc * b * h0;
  const float Vshown = k2008 ? K * o.m_fV0 : o.m_fV0;
  if (Vshown > Vlim)
    o.SetMsg(kChaoJM,
             k2008 ? "抗剪截面不足:   KV=%.2f(kN)   >   截面强度=%.2f(kN)\n"
                   : "抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n",
             Vshown / 1000, Vlim / 1000);
  if (!k2008) {
    const float fyv = std::min(o.m_ffyv, 310.0f);
    // The inverse of the capacity in ShearJx: dividing V by 0.8 undoes the reduction applied there
    // to concrete and stirrups together. For 2008 it is the concrete share that falls instead,
    // from 0.7 to 0.42.
    o.m_fAv = o.m_bKangZhen ? (V / 0.8f - 0.07f * fc * b * h0) / (1.25f * fyv * h0)
                            : (V - 0.07f * fc * b * h0) / (1.25f * fyv * h0);
  } else {
    o.m_fAv = o.m_bKangZhen ? (V - 0.42f * ft * b * h0) / (1.25f * o.m_ffyv * h0)
                            : (V - 0.7f * ft * b * h0) / (1.25f * o.m_ffyv * h0);
  }
  // Negative when the concrete alone carries V. The test below then lifts the area to the minimum,
  // or to 0 if the minimums are switched off, while the report keeps the calculated value.
  const float AsvCalc = o.m_fAv;
  if (o.m_fAv < o.m_fRouSvMin * b) {
    o.SetMsg(kGouZao1, "抗剪箍筋构造配筋:   配箍率Av/(b*s)=%.2f%%   <   Av_min/(b*s)=%.2f%%\n",
             100 * o.m_fAv / b, 100 * o.m_fRouSvMin);
    o.m_fAv = o.m_fRouSvMin * b;
  }

  CVarStore& vs = o.vsJian;
  vs.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", o.m_bMsg[kChaoJM]);
  vs.SetVar("JianNiu.bGouZao", "箍筋是否构造配筋, 1-是,0-不是", "%d", o.m_bMsg[kGouZao1]);
  vs.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", "J");
  vs.SetVar("JianNiu.rou_min", "抗剪箍筋最小配筋率", "%.6f", o.m_fRouSvMin);
  vs.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  // Areas per mm are reported per metre, hence the factor 1000 here and in the texts.
  vs.SetVar("JianNiu.Av", "抗剪箍筋", "%.2f", 1000 * o.m_fAv);
  const bool fails = o.m_bMsg[kChaoJM] != 0;
  const char* fmt;
  if (k2008)
    fmt = fails ? "KV=%.2fkN > %.3ff`c~bh`0~=%.2fkN " WARN "截面不足~" : "KV=%.2fkN < %.3ff`c~bh`0~=%.2fkN 截面满足";
  else if (!o.m_bKangZhen)
    fmt = fails ? "V=%.2fkN > %.3ff`c~bh`0~=%.2fkN " WARN "截面不足~" : "V=%.2fkN < %.3ff`c~bh`0~=%.2fkN 截面满足";
  else
    fmt = fails ? "V=%.2fkN > 1/γ`RE~(%.3ff`c~bh`0~)=%.2fkN " WARN "截面不足~"
                : "V=%.2fkN < 1/γ`RE~(%.3ff`c~bh`0~)=%.2fkN 截面满足";
  vs.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式", fmt, Vshown / 1000, c, Vlim / 1000);
  if (o.m_bMsg[kGouZao1])
    vs.SetVar("JianNiu.RTF.Av", "抗剪箍筋",
              "Asv/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%% 按构造配筋Av/s=%.0fmm^2~/m", 1000 * AsvCalc,
              100 * AsvCalc / b, 100 * o.m_fRouSvMin, 1000 * o.m_fRouSvMin * b);
  else
    vs.SetVar("JianNiu.RTF.Av", "抗剪箍筋", "Asv/s=%.2fmm^2~/m  ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%", 1000 * AsvCalc,
              100 * o.m_fRouSvMin, 100 * AsvCalc / b);
}

// Plastic torsion modulus of a flange overhang of width w and thickness t.
float FlangeWt(float w, float t) { return w <= t ? w * w * t / 2 : t * t * w / 2; }

// Designs stirrups and longitudinal bars for torsion with shear. The torque is split over lower
// flange, web and upper flange; the web alone also takes the shear. First comes the test of the
// section, then the calculated areas, then the minimums, and the report at the end needs the
// values from before and after the minimums.
template <bool k2008>
void ShearTwist(LCHZLJS_OLD& o, float gammaD, float gammaRE, float K) {
  ClearFlags(o);
  o.Ast1 = o.Ast2 = o.Ast3 = o.Avt1 = o.Avt2 = o.Avt3 = o.Asv = 0;
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, fc = o.m_ffc, ft = o.m_fft, fy = o.m_ffy, fyv = o.m_ffyv;
  const float V = o.m_fV, T = o.m_fT, zeta = o.m_fZeta;
  // A flange counts with an overhang of at most three times its thickness on each side: b 200 and
  // hf 100 allow 800 mm. The width is cut in the object itself and stays so until Forces sets it
  // again.
  if (o.bfXia > b + 6 * o.hfXia) o.bfXia = b + 6 * o.hfXia;
  if (o.bfShang > b + 6 * o.hfShang) o.bfShang = b + 6 * o.hfShang;
  const float bf = o.bfXia, hf = o.hfXia, bf1 = o.bfShang, hf1 = o.hfShang;

  const float Wt1 = FlangeWt(bf - b, hf);
  // The formula wants the shorter side squared, hence the two forms. For b 200 and h 500 it is
  // 40000*1300/6 = 8.67 million mm3.
  const float Wt2 = h <= b ? h * h * (3 * b - h) / 6 : b * b * (3 * h - b) / 6;
  const float Wt3 = FlangeWt(bf1 - b, hf1);
  const float Wt = Wt1 + Wt2 + Wt3;
  // Each part takes torque in proportion to its modulus, so the three shares add up to T and a
  // flange without overhang gets none.
  const float T1 = T * Wt1 / Wt, T2 = T * Wt2 / Wt, T3 = T * Wt3 / Wt;
  // Taken from the unfactored forces, because the limit below holds the 1996 factors and tauShown
  // adds K for 2008. The later tauD, which selects the type of design, uses the factored forces.
  const float tau = o.m_fV0 / (b * h0) + o.m_fT0 / Wt;
  if (WebRatio(o) >= 6) tell_error(0, "hw/b >= 6 抗扭截面超出规范要求!");

  const float cLim = k2008 ? 0.25f : 0.25f / (gammaRE * gammaD);
  const float L = cLim * fc;
  const float tauShown = k2008 ? K * tau : tau;
  if (tauShown > L) {
    if (std::fabs(V) < 1)
      o.SetMsg(kChaoJM,
               k2008 ? "抗扭截面不够: KT/Wt=%.3f(N/mm2)   >   %.3f*fc=%.3f(N/mm2)\n"
                     : "抗扭截面不够: T/Wt=%.3f(N/mm2)   >   %.3f*fc=%.3f(N/mm2)\n",
               tauShown, cLim, L);
    else
      o.SetMsg(kChaoJM,
               k2008 ? "抗剪扭截面不够: KV/(b*h0)+KT/Wt=%.3f(N/mm2)   >   %.3f*fc=%.4f(N/mm2)\n"
                     : "抗剪扭截面不够: V/(b*h0)+T/Wt=%.3f(N/mm2)   >   %.3f*fc=%.4f(N/mm2)\n",
               tauShown, cLim, L);
  }
  if (k2008)
    o.m_fRouStMin = o.m_nStirrupGrade == 1 ? 0.002f : 0.0015f;
  else
    o.m_fRouStMin = o.m_nStirrupGrade == 1 ? 0.0015f : 0.001f;
  o.m_fRouTlMin = o.m_nBarGrade == 1 ? 0.003f : 0.002f;
  const float rhoSvt = o.m_fRouStMin, rhoTl = o.m_fRouTlMin;

  const float tauD = V / (b * h0) + T / Wt;
  // A torque this small is left out altogether: no bars are designed, the part results stay at the
  // zeros set above, and the type reported is J. Where it is not negligible, T is above zero and
  // can stand in the denominators below.
  const bool negligible = T < 0.175f * ft * Wt;
  const float c = o.m_fas - 10;
  const float t1 = std::min(hf, bf - b), t3 = std::min(hf1, bf1 - b);
  float calc[7] = {};  // Ast1..3, Avt1..3, Asv as designed, before the minimums
  if (!negligible) {
    // The more shear acts beside the torque, the smaller this factor and the less torsion the
    // concrete is credited with. V 300000, T 20000000, Wt 10000000, b 200 and h0 460 give
    // 1.5/1.815 = 0.83. The concrete then keeps 1.5 - 0.83 = 0.67 of its shear share.
    const float betaT = std::clamp(1.5f / (1 + 0.5f * V * Wt / (T * b * h0)), 0.5f, 1.0f);
    const float betaTw = std::clamp(1.5f / (1 + 0.5f * V * Wt2 / (T2 * b * h0)), 0.5f, 1.0f);
    const float bcor[3] = {bf - 2 * c - b, b - 2 * c, bf1 - 2 * c - b};
    const float hcor[3] = {hf - 2 * c, h - 2 * c, hf1 - 2 * c};
    const float Ti[3] = {T1, T2, T3};
    const float Wti[3] = {Wt1, Wt2, Wt3};
    float Ast[3] = {}, Avt[3] = {}, Asv = 0;
    if (tauD > 0.7f * ft) {
      // Shear counts from half of what the concrete carries by itself: 0.35 against 0.7 with ft,
      // 0.035 against 0.07 with fc. Below that, torsion is designed alone if its stress exceeds
      // 0.7ft. If neither holds, the arrays stay at zero and the minimums decide.
      const bool withShear = V >= (k2008 ? 0.35f * ft * b * h0 : 0.035f * fc * b * h0);
      const bool torsionOnly = !withShear && T / Wt > 0.7f * ft;
      if (withShear || torsionOnly) {
        const float fyvT = (torsionOnly && !k2008) ? std::min(fyv, 310.0f) : fyv;
        for (int i = 0; i < 3; ++i) {
          // A part without a stirrup core takes no torsion reinforcement.
          if (!(bcor[i] > 0 && hcor[i] > 0)) continue;
          const float beta = (withShear && i == 1) ? betaTw : 1.0f;
          const float Acor = bcor[i] * hcor[i], ucor = 2 * (bcor[i] + hcor[i]);
          // One leg per mm of length, for the torque beyond the concrete's share. T2 20000000, ft
          // 1.1, Wt2 8670000, beta 1, zeta 1, fyvT 210 and a core of 150 by 450 give
          // 16660000/17010000 = 0.98. With fy 300 the longitudinal bars are then
          // 210*0.98*1200/300, about 823 mm2.
          Avt[i] = (Ti[i] - 0.35f * beta * ft * Wti[i]) / (1.2f * std::sqrt(zeta) * fyvT * Acor);
          Ast[i] = zeta * fyvT * Avt[i] * ucor / fy;
        }
        if (withShear) {
          const float Vc = k2008 ? 0.7f * ft * b * h0 : 0.07f * fc * b * h0;
          // Can be negative when the concrete covers V; the web minimum below compares the sum of
          // shear and torsion stirrups, so such a value is offset against the torsion legs.
          Asv = (V - (1.5f - betaT) * Vc) / (1.25f * fyv * h0);
        }
      }
    }
    // Copied before the minimums overwrite the arrays, as the texts set calculated values against
    // required ones.
    calc[0] = Ast[0];
    calc[1] = Ast[1];
    calc[2] = Ast[2];
    calc[3] = Avt[0];
    calc[4] = Avt[1];
    calc[5] = Avt[2];
    calc[6] = Asv;

    // Flange stirrups (one leg) of parts 1 and 3, where a core can hold them.
    auto flangeMin = [&](int i, float w, float t, float th, int slot, const char* fmt) {
      const float around = (w - 2 * c) + (t - 2 * c);
      const float minimum = k2008 ? w * rhoSvt : (around > 0 ? w * rhoSvt * t / around / 2 : 0.0f);
      // A flange without overhang or without a core gets no minimum either, so absent parts keep
      // zero stirrups and raise no message.
      if (th > 1 && bcor[i] > 0 && hcor[i] > 0 && Avt[i] < minimum) {
        o.SetMsg(slot, fmt, 100 * Avt[i] / t, 100 * minimum / t);
        Avt[i] = minimum;
      }
    };
    flangeMin(0, bf - b, hf, t1, kGouZao1,
              "下翼缘抗扭箍筋构造配筋(单肢):  配箍率Av/(h1*s)=%.2f%%   <   Avt_min/(h1*s)=%.2f%%\n");
    flangeMin(2, bf1 - b, hf1, t3, kGouZao3,
              "上翼缘抗扭箍筋构造配筋(单肢):  配箍率Av/(h2*s)=%.2f%%   <   Avt_min/(h2*s)=%.2f%%\n");
    const float Ai[3] = {(bf - b) * hf, b * h, (bf1 - b) * hf1};
    const char* barMsg[3] = {"下翼缘抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n",
                             "腹板抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n",
                             "上翼缘抗扭纵筋构造配筋:  配筋率 Us=%.2f%%   <   Us_min=%.2f%%\n"};
    for (int i = 0; i < 3; ++i) {
      if (Ai[i] > 1 && Ast[i] < Ai[i] * rhoTl) {
        SetNiuMsg(o, i, barMsg[i], 100 * Ast[i] / Ai[i], 100 * rhoTl);
        Ast[i] = Ai[i] * rhoTl;
      }
    }
    const float webMin = k2008 ? rhoSvt * b : rhoSvt * b * h / ((b - 2 * c) + (h - 2 * c));
    // Torsion stirrups count one leg, so two of them add to the shear stirrups. Below the minimum
    // the whole amount moves to Asv and the torsion leg becomes 0; a reader who adds 2*Avt2 and
    // Asv still gets the minimum once.
    if (2 * Avt[1] + Asv < webMin) {
      SetNiuMsg(o, 3, "抗扭剪箍筋构造配筋: 配箍率Asv/(b*s)=%.2f%%   <   Asv_min/(b*s)=%.2f%%\n",
                100 * (2 * Avt[1] + Asv) / b, 100 * webMin / b);
      Asv = webMin;
      Avt[1] = 0;
    }
    o.Ast1 = Ast[0];
    o.Ast2 = Ast[1];
    o.Ast3 = Ast[2];
    o.Avt1 = Avt[0];
    o.Avt2 = Avt[1];
    o.Avt3 = Avt[2];
    o.Asv = Asv;
    // Totals over the three parts after the minimums: single legs of torsion stirrups, and
    // longitudinal torsion bars.
    o.m_fAst1 = Avt[0] + Avt[1] + Avt[2];
    o.m_fAst = Ast[0] + Ast[1] + Ast[2];
  }

  CVarStore& vs = o.vsJian;
  vs.SetVar("JianNiu.bChaoJM", "剪扭截面是否不足, 1-不足,0-足", "%d", o.m_bMsg[kChaoJM]);
  vs.SetVar("JianNiu.bGouZao", "腹板剪扭箍筋是否构造配筋, 1-是,0-不是", "%d", o.bGouZaoNiu[3]);
  vs.SetVar("JianNiu.bGouZaoNiuZJ", "腹板抗扭纵筋是否构造配筋, 1-是,0-不是", "%d", o.bGouZaoNiu[1]);
  vs.SetVar("JianNiu.bGouZaoNiuGJLa", "拉翼缘抗扭箍筋是否构造配筋,  1-是,0-不是", "%d", o.m_bMsg[kGouZao1]);
  vs.SetVar("JianNiu.bGouZaoNiuGJYa", "压翼缘抗扭箍筋是否构造配筋,  1-是,0-不是", "%d", o.m_bMsg[kGouZao3]);
  vs.SetVar("JianNiu.bGouZaoNiuZJLa", "拉翼缘抗扭纵筋是否构造配筋,  1-是,0-不是", "%d", o.bGouZaoNiu[0]);
  vs.SetVar("JianNiu.bGouZaoNiuZJYa", "压翼缘抗扭纵筋是否构造配筋,  1-是,0-不是", "%d", o.bGouZaoNiu[2]);
  vs.SetVar("JianNiu.Wt", "截面受扭塑性抵抗矩(mm3)", "%.3f", Wt);
  vs.SetVar("JianNiu.Wt1", "拉翼缘截面受扭塑性抵抗矩(mm3)", "%.3f", Wt1);
  vs.SetVar("JianNiu.Wt2", "腹板截面受扭塑性抵抗矩(mm3)", "%.3f", Wt2);
  vs.SetVar("JianNiu.Wt3", "压翼缘截面受扭塑性抵抗矩(mm3)", "%.3f", Wt3);

  const float Vt = 0.35f * ft * b * h0;
  const char* type;
  const char* cap = "剪扭计算方式判断";
  // Names the way of design: J if torsion was negligible, JN for shear with torsion, N for torsion
  // alone and 0 where the minimums govern. Each text prints the numbers of the comparisons that
  // led there.
  if (negligible) {
    type = "J";
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              k2008 ? "KT=%.2fkN.m < 0.175f`t~W`t~=%.2fkN.m  按纯剪计算" : "T=%.2fkN.m < 0.175f`t~W`t~=%.2fkN.m  按纯剪计算",
              T / 1e6f, 0.175f * ft * Wt / 1e6f);
  } else if (tauD <= 0.7f * ft) {
    type = "0";
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              k2008 ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~)  剪扭按构造配筋"
                    : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~)  剪扭按构造配筋",
              tauD, 0.7f * ft);
  } else if (V >= Vt) {
    type = "JN";
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              k2008 ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 KV=%.2fkN > 0.35f`t~bh`0~=%.2fkN"
                    : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN > 0.35f`t~bh`0~=%.2fkN",
              tauD, 0.7f * ft, V / 1000, Vt / 1000);
  } else if (T / Wt > 0.7f * ft) {
    type = "N";
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              k2008 ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 KV=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
                      "KT/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~)"
                    : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
                      "T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~)",
              tauD, 0.7f * ft, V / 1000, Vt / 1000, T / Wt, 0.7f * ft);
  } else {
    type = "0";
    vs.SetVar("JianNiu.RTF.PanDuan", cap,
              k2008 ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 KV=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
                      "KT/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~) 剪扭按构造配筋"
                    : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > 0.7f`t~=%.2f(N/mm^2~) 且 V=%.2fkN < 0.35f`t~bh`0~=%.2fkN 且 "
                      "T/W`t~=%.2f(N/mm^2~) < 0.7f`t~=%.2f(N/mm^2~) 剪扭按构造配筋",
              tauD, 0.7f * ft, V / 1000, Vt / 1000, T / Wt, 0.7f * ft);
  }
  // The stress shown is the one tested, T/Wt without a factor on Wt.
  const bool fails = o.m_bMsg[kChaoJM] != 0;
  const char* fmt;
  if (k2008)
    fmt = fails ? "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) > %.3ff`c~=%.2f(N/mm^2~) " WARN "截面不足~"
                : "KV/(bh`0~)+KT/W`t~=%.2f(N/mm^2~) < %.3ff`c~=%.2f(N/mm^2~) 截面满足";
  else
    fmt = fails ? "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > %.3ff`c~=%.2f(N/mm^2~) " WARN "截面不足~"
                : "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) < %.3ff`c~=%.2f(N/mm^2~) 截面满足";
  vs.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式", fmt, tauShown, cLim, L);

  vs.SetVar("JianNiu.strType", "剪扭计算方式:J-纯剪 N-纯扭 JN-剪扭", "%s", type);
  vs.SetVar("JianNiu.rou_min", "抗剪扭箍筋最小配筋率", "%.6f", rhoSvt);
  vs.SetVar("JianNiu.h0", "截面有效高度(mm)", "%.0f", h0);
  vs.SetVar("JianNiu.Ast1", "拉翼缘抗扭纵筋面积(mm2)", "%.0f", o.Ast1);
  vs.SetVar("JianNiu.Ast2", "腹板抗扭纵筋面积(mm2)", "%.0f", o.Ast2);
  vs.SetVar("JianNiu.Ast3", "压翼缘抗扭纵筋面积(mm2)", "%.0f", o.Ast3);
  vs.SetVar("JianNiu.Avt1", "拉翼缘抗扭箍筋单肢(mm2/m)", "%.0f", 1000 * o.Avt1);
  vs.SetVar("JianNiu.Avt2", "腹板抗扭箍筋单肢(mm2/m)", "%.0f", 1000 * o.Avt2);
  vs.SetVar("JianNiu.Avt3", "压翼缘抗扭箍筋单肢(mm2/m)", "%.0f", 1000 * o.Avt3);
  vs.SetVar("JianNiu.Asv", "考虑扭矩的抗剪箍筋(mm2/m)", "%.0f", 1000 * o.Asv);

  if (o.m_bMsg[kGouZao1])
    vs.SetVar("JianNiu.RTF.Avt1", "拉翼缘抗扭箍筋",
              "Avt1=%.2fmm^2~/m(单肢)  ρ`vt~=%.2f%% < ρ`vtmin~=%.2f%% 按构造配筋Avt1=%.0fmm^2~/m(单肢)", 1000 * calc[3],
              100 * Ratio(calc[3], t1), 100 * rhoSvt, t1 * rhoSvt * 1000);
  else
    vs.SetVar("JianNiu.RTF.Avt1", "拉翼缘抗扭箍筋", "Avt1=%.2fmm^2~/m(单肢)  ρ`vtmin~=%.2f%% < ρ`vt~=%.2f%%",
              1000 * calc[3], 100 * rhoSvt, 100 * Ratio(calc[3], t1));
  if (o.m_bMsg[kGouZao3])
    vs.SetVar("JianNiu.RTF.Avt3", "压翼缘抗扭箍筋",
              "Avt3=%.2fmm^2~/m(单肢)  ρ`vt~=%.2f%% < ρ`vtmin~=%.2f%% 按构造配筋Avt3=%.0fmm^2~/m(单肢)", 1000 * calc[5],
              100 * Ratio(calc[5], t3), 100 * rhoSvt, t3 * rhoSvt * 1000);
  else
    vs.SetVar("JianNiu.RTF.Avt3", "压翼缘抗扭箍筋", "Avt3=%.2fmm^2~/m(单肢)  ρ`vtmin~=%.2f%% < ρ`vt~=%.2f%%",
              1000 * calc[5], 100 * rhoSvt, 100 * Ratio(calc[5], t3));
  const float Ai[3] = {(bf - b) * hf, b * h, (bf1 - b) * hf1};
  const char* names[3] = {"JianNiu.RTF.Ast1", "JianNiu.RTF.Ast2", "JianNiu.RTF.Ast3"};
  const char* caps[3] = {"拉翼缘抗扭纵筋", "腹板抗扭纵筋", "压翼缘抗扭纵筋"};
  const char* minFmt[3] = {"Ast1=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋Ast1=%.0fmm^2~",
                           "Ast2=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋Ast2=%.0fmm^2~",
                           "Ast3=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋Ast3=%.0fmm^2~"};
  const char* okFmt[3] = {"Ast1=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%", "Ast2=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%",
                          "Ast3=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%"};
  for (int i = 0; i < 3; ++i) {
    if (o.bGouZaoNiu[i])
      vs.SetVar(names[i], caps[i], minFmt[i], calc[i], 100 * Ratio(calc[i], Ai[i]), 100 * rhoTl, Ai[i] * rhoTl);
    else
      vs.SetVar(names[i], caps[i], okFmt[i], calc[i], 100 * rhoTl, 100 * Ratio(calc[i], Ai[i]));
  }
  // Calculated web stirrups, two torsion legs and the shear part, before the minimum moved them
  // into Asv; the same sum was tested above.
  const float sum = 2 * calc[4] + calc[6];
  if (o.bGouZaoNiu[3])
    vs.SetVar("JianNiu.RTF.Asv", "腹板抗剪扭箍筋",
              "(2*Avt2+Asv)/s=%.2fmm^2~/m  ρ`sv~=%.2f%% < ρ`svmin~=%.2f%%  抗剪扭箍筋构造配筋Av/s=%.0fmm^2~/m",
              1000 * sum, 100 * sum / b, 100 * rhoSvt, 1000 * rhoSvt * b);
  else
    vs.SetVar("JianNiu.RTF.Asv", "腹板抗剪扭箍筋",
              "Asv/s=%.2fmm^2~/m Avt2=%.2fmm^2~/m(单肢),  (2*Avt2+Asv)/s=%.2fmm^2~/m ρ`svmin~=%.2f%% < ρ`sv~=%.2f%%",
              1000 * calc[6], 1000 * calc[4], 1000 * sum, 100 * rhoSvt, 100 * sum / b);
}

}  // namespace

// ---------------------------------------------------------------- 1996

PJ_BEAM_I_SG::PJ_BEAM_I_SG() {
  nJieMianShape = 0;
  nYaQu = 1;
}
PJ_BEAM_I_SG::~PJ_BEAM_I_SG() = default;

int PJ_BEAM_I_SG::if_GZPJ() { return PJ_BEAM_I_OLD::if_GZPJ(); }
void PJ_BEAM_I_SG::Out_GZPJ(FILE* f) { PJ_BEAM_I_OLD::Out_GZPJ(f); }

// m_nSeismicGrade must be set before this call, because grade 0 turns the seismic switch off
// whatever the argument says. The design forces get both factors: in a seismic combination 100
// becomes 100*0.85*1.2 = 102.
void PJ_BEAM_I_SG::set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1,
                             int bSpan, float zeta, int bKangZhen) {
  m_bKangZhen = m_nSeismicGrade == 0 ? 0 : bKangZhen;
  m_fPsi = m_bKangZhen ? 0.85f : 1.0f;
  m_fGamaD = 1.2f;
  Forces(*this, M, V, T, b, h, bf, hf, bf1, hf1, bSpan, zeta, m_fPsi, m_fGamaD);
}

// Mr is the moment left after the upper-flange overhang has taken its part, not the full M.
float PJ_BEAM_I_SG::LowerFlangeX(float Mr) { return LowerX(*this, Mr); }
void PJ_BEAM_I_SG::Bent_DJ() { BentDJ<false>(*this); }
void PJ_BEAM_I_SG::Bent_SJ() { BentSJ<false>(*this); }
void PJ_BEAM_I_SG::Sheer() { Shear<false>(*this, m_fGamaD, m_fPsi, 1); }
void PJ_BEAM_I_SG::Sheer_Twist() { ShearTwist<false>(*this, m_fGamaD, m_fPsi, 1); }

// ---------------------------------------------------------------- 2008

PJ_BEAM_I_SG2008::PJ_BEAM_I_SG2008() {
  nJieMianShape = 0;
  nYaQu = 1;
}
PJ_BEAM_I_SG2008::~PJ_BEAM_I_SG2008() = default;

int PJ_BEAM_I_SG2008::if_GZPJ() { return PJ_BEAM_I_OLD::if_GZPJ(); }
void PJ_BEAM_I_SG2008::Out_GZPJ(FILE* f) { PJ_BEAM_I_OLD::Out_GZPJ(f); }

// Here one factor K takes the place of the two from 1996. A grade above 5 is passed on as 0, and
// since the parameter is unsigned, a negative argument arrives as a large number and goes the same
// way.
void PJ_BEAM_I_SG2008::set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1,
                                 float hf1, int bSpan, float zeta, int bKangZhen, unsigned nGrade) {
  m_bKangZhen = m_nSeismicGrade == 0 ? 0 : bKangZhen;
  m_fK = HydroSafetyFactor2008(nGrade <= 5 ? static_cast<int>(nGrade) : 0, m_bKangZhen);
  Forces(*this, M, V, T, b, h, bf, hf, bf1, hf1, bSpan, zeta, m_fK, 1.0f);
}

float PJ_BEAM_I_SG2008::LowerFlangeX(float Mr) { return LowerX(*this, Mr); }
void PJ_BEAM_I_SG2008::Bent_DJ() { BentDJ<true>(*this); }
void PJ_BEAM_I_SG2008::Bent_SJ() { BentSJ<true>(*this); }
// K already sits in m_fV and m_fT, so the other two factors are 1. It is handed over once more for
// the section test, which starts from the unfactored forces.
void PJ_BEAM_I_SG2008::Sheer() { Shear<true>(*this, 1, 1, m_fK); }
void PJ_BEAM_I_SG2008::Sheer_Twist() { ShearTwist<true>(*this, 1, 1, m_fK); }
