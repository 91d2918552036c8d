// Flanged (I/T) beams by the 1989 and 2002 codes: set-up, section shape and
// the two bending designs. Both editions follow the same steps; they differ in
// the stress-block strength f (fcm, or alpha1*fc), some texts, the searches of
// the design with compression bars, and the report variables of 2002.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calcore/BeamFlanged.h"
#include "drawkit3d/messages.h"

namespace {

// Colour mark of the report writer that starts a failing run.
#define FAIL_MARK "\x01" "06"

// Flange sizes as the bending and torsion formulas use them: a flange given
// narrower than the web, or with a negative thickness, has no overhang (the
// formulas would otherwise subtract concrete that is not there).
struct FlangeSizes {
  // bf and hf belong to the lower flange, bf1 and hf1 to the upper one. Both widths are at least
  // the web width, so the overhangs bf - b and bf1 - b used below are zero or positive.
  float bf, hf, bf1, hf1;
};

// Works on a copy and leaves the object's own sizes as entered. With a web of 200, a flange width
// of 150 or 0 comes back as 200, so an absent flange drops out of the formulas as a zero overhang.
FlangeSizes Flanges(const PJ_BEAM_I_OLD& o) {
  return {std::max(o.bfXia, o.m_fB), std::max(o.hfXia, 0.0f), std::max(o.bfShang, o.m_fB),
          std::max(o.hfShang, 0.0f)};
}

// Both bending designs call this first, so the flags read afterwards belong to the current run.
// The texts in strGouZaoNiu are left alone.
void ClearFlags(PJ_BEAM_I_OLD& o) {
  for (int& flag : o.m_bMsg) flag = 0;
  for (int& flag : o.bGouZaoNiu) flag = 0;
}

// Reference area of the tension ratios: the lower flange counts when present.
float RatioArea(const PJ_BEAM_I_OLD& o) {
  // Shapes 2 and 3 are the ones with a lower flange. A web of 250 x 600 with a lower flange of 450
  // x 100 gives 150000 + 200 * 100 = 170000 mm2; an upper flange adds nothing.
  const int shape = o.JieMian_Shape();
  const FlangeSizes fl = Flanges(o);
  if (shape == 2 || shape == 3) return o.m_fB * o.m_fH + (fl.bf - o.m_fB) * fl.hf;
  return o.m_fB * o.m_fH;
}

struct BentDJResult {
  float xi;     // the last relative depth computed
  float area;   // reference area of the ratios
  float rho;    // tension minimum of the position
  float As0;    // tension bars before the minimum
  float rhoMax; // tension maximum of the section's shape, on area
};

// Designs a section with tension bars alone. The moment decides whether the compression zone stays
// in the upper flange (nYaQu 1), enters the web (2) or reaches the lower flange (3), and the bars
// balance each part of that zone. An overloaded section is not refused: it is flagged and designed
// at the balanced depth. is2002 changes message texts here and nothing else.
BentDJResult BentDJCore(PJ_BEAM_I_OLD& o, float f, int is2002) {
  ClearFlags(o);
  const FlangeSizes fl = Flanges(o);
  const float M = o.m_fM, b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as = o.m_fas, fy = o.m_ffy;
  const float xib = o.m_fXib, asb = o.m_fAlphaSb;
  float xi = 0, As = 0;
  // The right side is the moment the upper flange carries when it is compressed over its full
  // thickness. With f = 14.3, bf' = 500, hf' = 100 and h0 = 560 it is 14.3 * 500 * 100 * 510 =
  // 364.65 kN.m. Without an upper flange it is 0, so a positive moment goes straight to the web
  // case with Mf = A1 = 0.
  if (M > f * fl.bf1 * fl.hf1 * (h0 - fl.hf1 / 2)) {
    o.nYaQu = 2;
    const float xb = xib * h0;
    if (xb <= fl.hf1) o.SetMsg(0, "单筋不够: xb=%.3f(mm)   <=   hf'=%.3f(mm)\n", xb, fl.hf1);
    const float Mf = f * (fl.bf1 - b) * fl.hf1 * (h0 - fl.hf1 / 2);
    const float A1 = f * (fl.bf1 - b) * fl.hf1 / fy;
    float alphaS = (M - Mf) / (f * b * h0 * h0);
    if (alphaS >= asb) {
      o.SetMsg(0, is2002 ? "单筋不够: M/(a1*fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n"
                         : "单筋不够: M/(fcm*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n",
               alphaS, asb);
      // asb is ξb(1-0.5ξb), so this cap makes the root below return ξb itself: ξb = 0.5 gives asb
      // = 0.375 and 1 - sqrt(0.25) = 0.5. It also keeps the radicand positive.
      alphaS = asb;
    }
    // Inverts alphaS = xi(1 - xi/2), taking the smaller root: alphaS = 0.18 gives 1 - sqrt(0.64) =
    // 0.2, and 0.2 * 0.9 is 0.18 again.
    xi = 1 - std::sqrt(1 - 2 * alphaS);
    float A3 = 0;
    // h - hf is the depth at which the lower flange begins. Beyond it the web formula misses the
    // compressed overhangs of that flange, so the depth is solved again with them included.
    if (o.bXiaYiYuan && h - fl.hf < xi * h0) {
      o.nYaQu = 3;
      o.m_bMsg[0] = 0;  // the zone in the lower flange is judged afresh below
      const float x = XiaYiYuan_X(o, M - Mf, f);
      const float d = fl.hf - (h - x);
      A3 = f * (fl.bf - b) * d / fy;
      // d is the depth of the lower flange inside the zone, and hf - as - d/2 the lever arm of
      // that strip about the tension bars. Its moment is taken off before the web is solved,
      // otherwise its concrete would count twice.
      alphaS = (M - Mf - f * (fl.bf - b) * d * (fl.hf - as - d / 2)) / (f * b * h0 * h0);
      if (x > xb - 0.1f)
        o.SetMsg(0, is2002 ? "单筋不够: M/(a*fc*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n"
                           : "单筋不够: M/(fcm*b*h0*h0)=%.4f   >   ξb(1-0.5ξb)=%.4f\n",
                 alphaS, asb);
      if (alphaS > asb) alphaS = asb;
      xi = 1 - std::sqrt(1 - 2 * alphaS);
    }
    As = A1 + xi * f * b * h0 / fy + A3;
  } else {
    o.nYaQu = 1;
    // The zone ends inside the flange, so the section acts as a rectangle of width bf' and the web
    // width plays no part.
    float alphaS = M / (f * fl.bf1 * h0 * h0);
    if (alphaS >= asb) {
      o.SetMsg(0, is2002 ? "单筋不够: M/(a1*fc*bf'*h0*h0)=%.3f   >   ξb(1-0.5ξb)=%.3f\n"
                         : "单筋不够: M/(fcm*bf'*h0*h0)=%.3f   >   ξb(1-0.5ξb)=%.3f\n",
               alphaS, asb);
      alphaS = asb;
    }
    xi = 1 - std::sqrt(1 - 2 * alphaS);
    As = xi * f * fl.bf1 * h0 / fy;
  }
  o.m_fAs1 = 0;
  const float A = RatioArea(o);
  const float rho = o.m_bSpan == 1 ? o.m_fRouMinSpan : o.m_fRouMinEnd;
  // Kept before the minimum is applied, because the report shows both the calculated and the
  // raised amount.
  const float As0 = As;
  if (As < A * rho) {
    o.SetMsg(2, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * As / A, 100 * rho);
    As = A * rho;
  }
  // A lower flange the zone may reach (as the design above lets it) counts in
  // the balanced area too.
  const float AsMax = FlangedMaxAs(f, b, h0, fl.bf1, fl.hf1, xib, fy, o.m_fRouMax, xib * f / fy, A,
                                   o.bXiaYiYuan ? fl.bf : 0.0f, h - fl.hf);
  // The excess is reported but As is not cut back. The comparison comes after the minimum has been
  // applied, so it judges the bars that are stored.
  if (As > AsMax)
    o.SetMsg(1, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", 100 * As / A, 100 * AsMax / A);
  o.m_fAs = As;
  return {xi, A, rho, As0, AsMax / A};
}

// The search of the seismic ratio As'/As at a beam end, as the 2002 flanged
// design runs it inline: grow by 20 % until the ratio holds, then bisect.
// pass() recomputes As for the current As'; returns 0 when the step limit was
// reached.
template <class Pass>
int InlineRatioSearch(PJ_BEAM_I_OLD& o, float& As1, const float& As, float tol, Pass pass) {
  // As is a reference to the caller's variable, which pass() rewrites; a copy would freeze the
  // ratio test. With lo equal to the start, a start that already satisfies the ratio returns at
  // once without a pass.
  float lo = As1, hi = As1;
  int bracketed = 0;
  for (int k = 0; k < 1001; ++k) {
    if (o.SeismicRatioOk(As1, As)) {
      bracketed = 1;
      // lo is the last failing value once one has failed. From 100 failing, the search tries 120;
      // if that holds it tries 110, and if 110 fails, 115. It stops on a holding value within tol
      // of lo, before As1 moves again, so As still belongs to As1.
      if (std::fabs(As1 - lo) <= tol) return 1;
      hi = As1;
      As1 = (lo + hi) / 2;
    } else {
      lo = As1;
      if (!bracketed) {
        // A failing start of zero would never grow.
        As1 = As1 > 0 ? 1.2f * As1 : tol;
        hi = As1;
      } else {
        As1 = (As1 + hi) / 2;
      }
    }
    pass();
  }
  return 0;
}

// The same search through GrowBisectStep; on convergence As' is the upper end
// of the last bracket, As that of the last pass.
template <class Pass>
int GrowRatioSearch(PJ_BEAM_I_OLD& o, float& As1, const float& As, float tol, Pass pass) {
  // k is also the step number GrowBisectStep works with. The limit allows 1000 passes, and the
  // result of the last one is still tested before the search gives up.
  for (int k = 0;; ++k) {
    if (GrowBisectStep(&As1, o.SeismicRatioOk(As1, As), tol, k)) return 1;
    if (k >= 1000) return 0;
    pass();
  }
}

struct BentSJResult {
  float xi, area, rho, As0;
};

// Designs with compression bars. A moment above the balanced capacity is met by compression bars
// for the excess; below it the minimum compression bars are placed first and the tension bars
// follow from the remaining moment. At a beam end As' is then raised until the seismic ratio
// As'/As holds. is2002 selects the kind and tolerance of the search and one cap on alphaS.
BentSJResult BentSJCore(PJ_BEAM_I_OLD& o, float f, int is2002) {
  ClearFlags(o);
  const FlangeSizes fl = Flanges(o);
  const float M = o.m_fM, b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as = o.m_fas, as1 = o.m_fas1, fy = o.m_ffy;
  const float xib = o.m_fXib, asb = o.m_fAlphaSb;
  const float As1min = o.m_fRouMinYa * b * h;
  const float z1 = h0 - as1;
  const bool end = o.m_bSpan == 0;
  // The lambdas below capture these by reference. webPart, lowerPart and flangePart leave their
  // depth in xi, and later steps read it, so the order of the calls matters.
  float xi = 0, As = 0, As1 = 0;

  auto compressionMin = [&](float& A) {
    if (A < As1min) {
      A = As1min;
      o.SetMsg(3, "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", 100 * o.m_fRouMinYa);
    }
  };
  // Web part for the moment Mw: the bars A2 of the web's own zone.
  auto webPart = [&](float Mw, bool cap, bool raise) {
    // cap holds the depth at ξb. raise turns a negative moment, which arises when the compression
    // bars alone carry more than M, into a zone of zero depth instead of negative bars.
    float alphaS = Mw / (f * b * h0 * h0);
    if (cap && alphaS > asb) alphaS = asb;
    if (raise && alphaS < 0) alphaS = 0;
    xi = 1 - std::sqrt(1 - 2 * alphaS);
    return xi * f * b * h0 / fy;
  };
  // Lower-flange part for the same Mw: returns A3 and may replace A2.
  auto lowerPart = [&](float Mw, float& A2) {
    // Must follow webPart, whose xi tells whether the zone gets this far. If it does not, A2 and
    // xi stay untouched; if it does, both are replaced by values solved with the lower flange
    // included.
    if (!o.bXiaYiYuan || !(h - fl.hf < xi * h0)) return 0.0f;
    o.nYaQu = 3;
    const float x = XiaYiYuan_X(o, Mw, f);
    const float d = fl.hf - (h - x);
    const float A3 = f * (fl.bf - b) * d / fy;
    float alphaS = (Mw - f * (fl.bf - b) * d * (fl.hf - as - d / 2)) / (f * b * h0 * h0);
    if (alphaS > asb) alphaS = asb;
    xi = 1 - std::sqrt(1 - 2 * alphaS);
    A2 = xi * f * b * h0 / fy;
    return A3;
  };
  auto flangePart = [&](float Mg, bool cap, bool raise) {
    float alphaS = Mg / (f * fl.bf1 * h0 * h0);
    if (cap && alphaS > asb) alphaS = asb;
    if (raise && alphaS < 0) alphaS = 0;
    xi = 1 - std::sqrt(1 - 2 * alphaS);
    return xi * f * fl.bf1 * h0 / fy;
  };
  // A failed search is reported and the design goes on with the values of the last pass.
  auto searchFailed = [&]() { tell_error(201, "Can't Find value in Bent_SJ!"); };
  // Where the zone depth xi h0 falls short of 2a's the compression bars a1 do
  // not reach fy' and the moment is taken about them, if the sum As falls
  // short of that.
  auto aboutAs1 = [&](float a1) {
    As = TensionBarsWithCompressionBars(M, fy, h0, as1, a1, xi * h0, As);
  };

  // Tests the balanced depth, not the actual one: if even that depth stays within the upper
  // flange, the web never enters the calculation and the simpler branch at the end applies.
  if (fl.hf1 < xib * h0) {
    o.nYaQu = 2;
    const float Mf = f * (fl.bf1 - b) * fl.hf1 * (h0 - fl.hf1 / 2);
    // The overhang bars; every pass of the search adds these, never the
    // tension bars of an earlier pass whose zone stayed in the flange.
    const float A1 = f * (fl.bf1 - b) * fl.hf1 / fy;
    float Mt = 0;
    if (o.bXiaYiYuan && h - fl.hf < xib * h0) {
      const float db = fl.hf - (h - xib * h0);
      Mt = f * (fl.bf - b) * db * (fl.hf - as - db / 2);
    }
    // Capacity at the balanced depth without compression bars: flange overhangs, web, and the
    // strip of the lower flange the zone reaches, if it is allowed to.
    const float Mub = Mf + xib * (1 - xib / 2) * f * b * h0 * h0 + Mt;
    if (M > Mub) {
      // The excess is carried by the couple of the two bar layers. For 50 kN.m over, z1 = 520 and
      // fy = 300, that is 50e6 / 156000 = 320 mm2.
      float work = (M - Mub) / (z1 * fy);
      compressionMin(work);
      As1 = work;
      {
        const float M2 = z1 * As1 * fy;
        const float Mw = M - Mf - M2;
        float A2 = webPart(Mw, true, true);
        const float A3 = lowerPart(Mw, A2);
        As = A1 + A2 + As1 + A3;
        if (xi * h0 <= fl.hf1) {
          o.nYaQu = 1;
          As = xi * f * fl.bf1 * h0 / fy + As1;
        }
        aboutAs1(As1);
      }
      if (end) {
        auto pass = [&]() {
          // An earlier pass may have left 1 or 3 here, so each pass starts again from the web
          // case.
          o.nYaQu = 2;
          const float M2 = z1 * work * fy;
          const float Mw = M - Mf - M2;
          float A2 = webPart(Mw, is2002 != 0, true);
          const float A3 = lowerPart(Mw, A2);
          As = A1 + A2 + work + A3;
          // The split into overhangs and web assumes a zone deeper than the flange. Once the
          // compression bars relieve the concrete so far that this fails, the pass is solved again
          // as a rectangle of width bf'.
          if (xi * h0 <= fl.hf1) {
            o.nYaQu = 1;
            As = flangePart(M - z1 * work * fy, true, true) + work;
          }
          aboutAs1(work);
          // The search moves work, and As1 follows only here. Whatever the search does to work
          // after the last pass is not copied, so the stored As and As1 come from the same pass.
          As1 = work;
        };
        const int ok = is2002 ? InlineRatioSearch(o, work, As, 0.5f, pass) : GrowRatioSearch(o, work, As, 0.5f, pass);
        if (!ok) searchFailed();
      }
    } else {
      As1 = As1min;
      o.SetMsg(3, "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", 100 * o.m_fRouMinYa);
      // Takes the couple of the compression bars off the moment and lets the remainder, not M
      // itself, decide between flange and web. raise floors that remainder at zero.
      auto minPass = [&](bool raise) {
        float Mr = M - z1 * As1 * fy;
        if (raise && Mr < 0) Mr = 0;
        float At;
        if (Mr > f * fl.bf1 * fl.hf1 * (h0 - fl.hf1 / 2)) {
          const float Mw = Mr - Mf;
          float A2 = webPart(Mw, true, false);
          const float A3 = lowerPart(Mw, A2);
          At = A1 + A2 + A3;
        } else {
          o.nYaQu = 1;
          At = flangePart(Mr, true, false);
        }
        As = At + As1;
        aboutAs1(As1);
      };
      minPass(true);
      if (end) {
        int ok;
        if (is2002)
          ok = InlineRatioSearch(o, As1, As, 0.1f, [&]() {
            // minPass writes only 1 or 3, so the web case needs its 2 put back before each pass.
            o.nYaQu = 2;
            minPass(true);
          });
        else
          ok = GrowRatioSearch(o, As1, As, 0.5f, [&]() { minPass(false); });
        if (!ok) searchFailed();
      }
    }
  } else {
    o.nYaQu = 1;
    const float alphaS0 = M / (f * fl.bf1 * h0 * h0);
    if (alphaS0 < asb) {
      As = flangePart(M, false, true);
      As1 = 0;
    } else {
      // At the limit the concrete works at ξb, and As1 takes the moment beyond that. As covers
      // only the concrete at this point.
      As = f * fl.bf1 * h0 * xib / fy;
      As1 = (M - xib * (1 - xib / 2) * f * fl.bf1 * h0 * h0) / (z1 * fy);
      xi = xib;
    }
    if (As1 < As1min) {
      As1 = As1min;
      o.SetMsg(3, "抗弯压筋按构造配筋:  配筋率Us=%.2f%%\n", 100 * o.m_fRouMinYa);
      // More compression bars than calculated leave less moment to the concrete, so its tension
      // bars and xi are worked out again.
      As = flangePart(M - z1 * As1 * fy, false, true);
    }
    // The tension side must also balance the force of the compression bars. This comes after the
    // minimum, so that the raised As1 is the one added.
    As += As1;
    aboutAs1(As1);
    if (end) {
      const int ok = GrowRatioSearch(o, As1, As, 0.5f, [&]() {
        As = flangePart(M - z1 * As1 * fy, false, true) + As1;
        aboutAs1(As1);
      });
      if (!ok) searchFailed();
    }
  }

  const float A = RatioArea(o);
  const float rho = o.m_bSpan == 1 ? o.m_fRouMinSpan : o.m_fRouMinEnd;
  const float As0 = As;
  if (As < A * rho) {
    o.SetMsg(2, "抗弯拉筋构造配筋:  配筋率Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * As / A, 100 * rho);
    As = A * rho;
  }
  // The flag already rises 1 mm2 below the limit: a ratio of 2 % on 150000 mm2 warns above 2999.
  // The seismic check that follows uses the same message slot.
  if (As > A * o.m_fRouWarn - 1) o.SetMsg(1, "抗弯拉筋配筋率偏大:      配筋率Us=%.2f%%\n", 100 * As / A);
  if (o.m_nSeismicGrade > 0 && As > A * o.m_fRouMaxEnd)
    o.SetMsg(1, "抗弯拉筋超筋:      配筋率Us=%.2f%%   >   Us_max=%.2f%%\n", 100 * As / A, 100 * o.m_fRouMaxEnd);
  o.m_fAs = As;
  o.m_fAs1 = As1;
  return {xi, A, rho, As0};
}

// The common part of the 1989 set-up of a flanged section.
void SetValueI(PJ_BEAM_I_OLD& o, float M, float V, float T, float b, float h, float bf, float hf, float bf1,
               float hf1, int bSpan, float zeta, int bKangZhen) {
  // Grade 0 switches the seismic case off whatever the caller passes. The grade, as, fy and Es are
  // read in this function and must be set beforehand.
  o.m_bKangZhen = o.m_nSeismicGrade == 0 ? 0 : bKangZhen;
  if (o.m_bKangZhen) {
    o.m_fGamaREM = 0.75f;
    o.m_fGamaREV = 0.85f;
    o.m_fGamaRET = 1.0f;
  } else {
    // A static case after a seismic one must not keep the seismic factors.
    o.m_fGamaREM = o.m_fGamaREV = o.m_fGamaRET = 1.0f;
  }
  o.m_bSpan = (bSpan == 0 || bSpan == 1) ? bSpan : 1;
  o.m_fZeta = zeta;
  if (o.m_fZeta > 1.7f) o.m_fZeta = 1.7f;
  // Written as a negation so that a zeta that is not a number also ends at 0.6.
  if (!(o.m_fZeta >= 0.6f)) o.m_fZeta = 0.6f;
  // Signs are dropped. The values ending in 0 stay unreduced for the section checks, the others
  // carry the seismic factor: -200 kN.m in a seismic case gives M0 = 200 and M = 150.
  o.m_fM0 = std::fabs(M);
  o.m_fV0 = std::fabs(V);
  o.m_fT0 = std::fabs(T);
  o.m_fM = o.m_fM0 * o.m_fGamaREM;
  o.m_fV = o.m_fV0 * o.m_fGamaREV;
  o.m_fT = o.m_fT0 * o.m_fGamaRET;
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
  if (hf1 + hf > o.m_fH) tell_error(210, "配筋计算时截面错误 ！");
  o.m_fAs = o.m_fAs1 = o.m_fAv = o.m_fAst = o.m_fAst1 = 0;
  o.Ast1 = o.Ast2 = o.Ast3 = o.Avt1 = o.Avt2 = o.Avt3 = o.Asv = 0;
  o.Ini_CJCX();
  for (int k = 0; k < 4; ++k) {
    o.bGouZaoNiu[k] = 0;
    o.strGouZaoNiu[k][0] = '\0';
  }
  o.nJieMianShape = o.JieMian_Shape();
  o.nYaQu = 1;
  // For fy = 310 and Es = 200000 this is 0.8 / (1 + 310 / 660) = 0.544. At the beam ends of grades
  // 1 to 3 the fixed limits below replace it.
  o.m_fXib = 0.8f / (1 + o.m_ffy / (0.0033f * o.m_fEs));
  if (o.m_bSpan == 0) {
    if (o.m_nSeismicGrade == 1)
      o.m_fXib = 0.25f;
    else if (o.m_nSeismicGrade == 2 || o.m_nSeismicGrade == 3)
      o.m_fXib = 0.35f;
  }
  o.m_fAlphaSb = o.m_fXib * (1 - 0.5f * o.m_fXib);
  o.default_min_PJ();
  o.default_max_PJ();
}

}  // namespace

// ---------------------------------------------------------------- shared

float XiaYiYuan_X(const PJ_BEAM_I_OLD& o, float Mr, float f) {
  // Depth x of a zone that reaches the lower flange, from the moment Mr about the tension bars,
  // with the upper overhangs already taken off. Strip and web together give Aq x² + Bq x + Cq = 0.
  // For b = 200, h = 600, as = 40, a lower flange of 400 x 100 and Mr/f = 31.7e6, Aq = -400, Bq =
  // 448000 and Cq = -125.4e6, hence x = 550.
  const FlangeSizes fl = Flanges(o);
  const float b = o.m_fB, h = o.m_fH, as = o.m_fas, h0 = o.m_fh0;
  const float D = fl.bf - b;
  const float E = fl.hf + h - 2 * as;
  const float P = D * (fl.hf - h);
  const float Bq = D * E - P + 2 * b * h0;
  const float Aq = -(b + D);
  const float Cq = E * P - 2 * Mr / f;
  float disc = Bq * Bq - 4 * Aq * Cq;
  if (disc < 0) {
    tell_error(0, "受压区进入下翼缘后,方程无解!");
    // With a zero discriminant the result is the vertex of the parabola, which lies at h0 when h0
    // = h - as.
    disc = 0;
  }
  // Aq is negative, so the positive root sign gives the smaller solution, the one that does not
  // lie beyond h0.
  return (std::sqrt(disc) - Bq) / (2 * Aq);
}

// ---------------------------------------------------------------- 1989

void PJ_BEAM_I_OLD::set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1,
                              float hf1, int bSpan, float zeta, int bKangZhen) {
  SetValueI(*this, M, V, T, b, h, bf, hf, bf1, hf1, bSpan, zeta, bKangZhen);
}

void PJ_BEAM_I_OLD::Bent_DJ() { BentDJCore(*this, m_ffcm, 0); }

void PJ_BEAM_I_OLD::Bent_SJ() { BentSJCore(*this, m_ffcm, 0); }

// ---------------------------------------------------------------- 2002

PJ_BEAM_I_2002::PJ_BEAM_I_2002() {
  nJieMianShape = 0;
  nYaQu = 1;
}

void PJ_BEAM_I_2002::set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1,
                               float hf1, int bSpan, float zeta, int bKangZhen) {
  SetValueI(*this, M, V, T, b, h, bf, hf, bf1, hf1, bSpan, zeta, bKangZhen);
  const canshu c = GetCanShu(m_nConcrete, m_nBarGrade, m_ffc);
  m_fAlpha1 = c.alpha1;
  m_fBeta1 = c.beta1;
  m_fBetaC = c.beta_c;
  m_fEpsCu = c.eps_cu;
  // Replaces the 1989 value the common set-up has just stored. For β1 = 0.8, fy = 360, Es = 200000
  // and a strain of 0.0033 it is 0.518. The seismic limits and m_fAlphaSb depend on it and must be
  // set again afterwards.
  m_fXib = m_fBeta1 / (1 + m_ffy / (m_fEs * m_fEpsCu));
  if (m_bSpan == 0) {
    if (m_nSeismicGrade == 1)
      m_fXib = 0.25f;
    else if (m_nSeismicGrade == 2 || m_nSeismicGrade == 3)
      m_fXib = 0.35f;
  }
  m_fAlphaSb = m_fXib * (1 - 0.5f * m_fXib);
  default_min_PJ();
  default_max_PJ();
}

void PJ_BEAM_I_2002::Bent_DJ() {
  // When no longitudinal bars are wanted, the stored results and report variables keep their
  // earlier values.
  if (!IsNeedCalZongJin()) return;
  const BentDJResult r = BentDJCore(*this, m_fAlpha1 * m_ffc, 1);
  const float As = m_fAs, A = r.area, rhoMax = r.rhoMax;
  vsWan.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 0);
  this->vsWan.SetVar("Wan.bGouZaoYa", "压筋是否构造配筋,1-是,0-不是", "%d", 1);
  this->vsWan.SetVar("Wan.bChaoJM", "是否超截面,1-超,0-不超", "%d", m_bMsg[0]);
  this->vsWan.SetVar("Wan.bChaoJinLa", "受拉侧是否超配筋,1-超,0-不超", "%d", m_bMsg[1]);
  this->vsWan.SetVar("Wan.bGouZaoLa", "拉筋是否构造配筋,1-是,0-不是", "%d", m_bMsg[2]);
  this->vsWan.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", r.xi);
  this->vsWan.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", m_fXib);
  this->vsWan.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", m_fH - m_fas);
  this->vsWan.SetVar("Wan.x", "受压区高度(mm)", "%.0f", r.xi * (m_fH - m_fas));
  this->vsWan.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", r.rho);
  this->vsWan.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", m_fRouMinYa);
  this->vsWan.SetVar("Wan.rou_max", "最大配筋率", "%.4f", rhoMax);
  this->vsWan.SetVar("Wan.Area", "计算配筋率所用的面积", "%.0f", A);
  // The first case that applies wins: minimum bars, then depth beyond ξb, then too high a ratio.
  if (m_bMsg[2])
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~", r.As0,
                   100 * r.As0 / A, 100 * r.rho, As);
  else if (m_bMsg[0])
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "　" FAIL_MARK "超ξ`b~ 超筋~");
  else if (m_bMsg[1])
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "　" FAIL_MARK "As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", As,
                   100 * As / A, 100 * rhoMax);
  else
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", As,
                   100 * r.rho, 100 * As / A, 100 * rhoMax);
  // The design caps alphaS, so an overloaded section comes back with xi at ξb rather than clearly
  // above it; flag 0 then selects the text with the equals sign.
  if (r.xi > m_fXib)
    this->vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", "　" FAIL_MARK "ξ=x/h`0~=%.3f > ξ`b~=%.3f 超筋~", r.xi,
                   m_fXib);
  else if (m_bMsg[0])
    this->vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", "ξ=x/h`0~=%.3f = ξ`b~=%.3f", r.xi, m_fXib);
  else
    this->vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", "ξ=x/h`0~=%.3f < ξ`b~=%.3f", r.xi, m_fXib);
}

void PJ_BEAM_I_2002::Bent_SJ() {
  if (!IsNeedCalZongJin()) return;
  const BentSJResult r = BentSJCore(*this, m_fAlpha1 * m_ffc, 1);
  const float As = m_fAs, As1 = m_fAs1, A = r.area, L = m_fRouWarn;
  const float b = m_fB, h = m_fH;
  // Fixed at 0, since the design with compression bars does not write message slot 0: it meets an
  // excess moment with more bars.
  vsWan.SetVar("Wan.bChaoJM", "是否超截面,1-超,0-不超", "%d", 0);
  this->vsWan.SetVar("Wan.bChaoJinLa", "受拉侧是否超配筋,1-超,0-不超", "%d", m_bMsg[1]);
  this->vsWan.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 0);
  this->vsWan.SetVar("Wan.bGouZaoLa", "拉筋是否构造配筋,1-是,0-不是", "%d", m_bMsg[2]);
  this->vsWan.SetVar("Wan.bGouZaoYa", "压筋是否构造配筋,1-是,0-不是", "%d", m_bMsg[3]);
  this->vsWan.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", r.xi);
  this->vsWan.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", m_fXib);
  this->vsWan.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", h - m_fas);
  this->vsWan.SetVar("Wan.x", "受压区高度(mm)", "%.0f", (h - m_fas) * r.xi);
  this->vsWan.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", r.rho);
  this->vsWan.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", m_fRouMinYa);
  this->vsWan.SetVar("Wan.rou_max", "最大配筋率", "%.4f", L);
  this->vsWan.SetVar("Wan.Area", "计算配筋率所用的面积", "%.0f", A);
  if (m_bMsg[2])
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~", r.As0,
                   100 * r.As0 / A, 100 * r.rho, As);
  else if (m_bMsg[1])
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "　" FAIL_MARK "As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", r.As0,
                   100 * r.As0 / A, 100 * L);
  else
    this->vsWan.SetVar("Wan.RTF.As", "受拉侧配筋mm2", "As=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", r.As0,
                   100 * r.rho, 100 * r.As0 / A, 100 * L);
  const float As1min = m_fRouMinYa * b * h;
  const float rho1 = As1 / (b * h);
  // Goes by the area and not by flag 3, because the ratio search at a beam end may have raised As1
  // past the minimum after the flag was set.
  if (std::fabs(As1min - As1) < 0.1f) {
    this->vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "As1=%.0fmm^2~  ρ=%.2f%% < ρ`min~=%.2f%% 按构造配筋As1=%.0fmm^2~", As1,
                   100 * rho1, 100 * m_fRouMinYa, As1);
  } else if (rho1 <= m_fRouMaxEnd + 0.00001f) {
    this->vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "As1=%.0fmm^2~  ρ`min~=%.2f%% < ρ=%.2f%% < ρ`max~=%.2f%%", As1,
                   100 * m_fRouMinYa, 100 * rho1, 100 * L);
  } else {
    this->vsWan.SetVar("Wan.RTF.As1", "受压侧配筋mm2", "　" FAIL_MARK "As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%% 超筋~", As1,
                   100 * rho1, 100 * L);
    // Overrides the 0 stored above.
    this->vsWan.SetVar("Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超", "%d", 1);
  }
  if (r.xi > m_fXib + 0.00001f)
    this->vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", "　" FAIL_MARK "ξ=x/h`0~=%.3f > ξ`b~=%.3f 超筋~", r.xi,
                   m_fXib);
  else if (std::fabs(r.xi - m_fXib) < 0.00001f)
    this->vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", "ξ=x/h`0~=%.3f = ξ`b~=%.3f", r.xi, m_fXib);
  else
    this->vsWan.SetVar("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比", "ξ=x/h`0~=%.3f < ξ`b~=%.3f", r.xi, m_fXib);
}
