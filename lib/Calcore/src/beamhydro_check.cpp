// Load-capacity checks of beam sections by the two hydraulic-structure codes,
// and the ratio limits that every hydraulic beam design inherits from them.
//
// The editions are twins routine by routine; each routine is written once as
// a template on the edition and the two classes call it.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calcore/BeamHydro.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"

namespace {

const char kNoBars[] = "无抗拉纵筋，按素砼抗弯计算\n";
const char kUnder[] = "抗弯受拉纵筋不足__少筋梁 配筋率 = %.2f%% < %.2f%%\n";
const char kOverRatio[] = "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n";

// Slots of the check: [0] stirrups, [1] bending bars short, [2] over-reinforced.
constexpr int kStirrupsShort = 0;
constexpr int kBarsShort = 1;
constexpr int kOver = 2;

// Bending and shear checks share these flags and clear them on entry, so a caller that runs both
// has to read the result of the first before it starts the second. The texts themselves are left
// alone.
void ClearCheckFlags(LCHZLJS_OLD& o) {
  for (int& flag : o.m_bLcMsg) flag = 0;
}

// The tension minimum of the section's position and whether rho is below it.
bool UnderMinimum(const LCHZLJS_OLD& o, float rho, float& rhoMin) {
  rhoMin = o.m_bSpan == 1 ? o.m_fRouMinSpan : o.m_fRouMinEnd;
  return (o.m_bSpan == 1 && rho < o.m_fRouMinSpan) || (o.m_bSpan == 0 && rho < o.m_fRouMinEnd);
}

// Height factor of the plain-concrete moment: hc within 750 ... 3000 mm.
float PlainGamma(float gammaM0, float h) {
  // With h = 600 the height counts as 750 and the factor is 0.7 + 0.4 = 1.1, so gammaM0 1.55
  // becomes 1.705. From 3000 mm up the bracket stays at 0.8.
  const float hc = std::clamp(h, 750.0f, 3000.0f);
  return (0.7f + 300 / hc) * gammaM0;
}

// Loads a record into the object and replaces unusable values by defaults after a message, so that
// the later divisions have a denominator. It has to run before XibAndLimits, which reads the steel
// strength, modulus, seismic grade and position set here.
template <bool k2008>
void CheckIni(LCHZLJS_OLD& o, const LCZL_STRUCT* r) {
  o.m_nLcSection = r->nJieMian;
  o.m_fB = static_cast<float>(r->b);
  o.m_fH = static_cast<float>(r->h);
  o.bfXia = static_cast<float>(r->bfXia);
  o.hfXia = static_cast<float>(r->hfXia);
  o.bfShang = static_cast<float>(r->bfShang);
  o.hfShang = static_cast<float>(r->hfShang);
  // Any position but the beam end is a mid-span section, as in the designs:
  // an odd value would otherwise escape both the beam-end rules and the
  // mid-span minimum, and an under-reinforced section would pass unreported.
  o.m_bSpan = r->bSpan != 0 ? 1 : 0;

  // Flanges that the section kind lacks get the web width and no thickness, so the flanged
  // formulas lose their overhang terms without a separate case. If either flange of a two-flanged
  // section is narrower than the web, both fall back to the web width.
  if (o.m_nLcSection == 1) {
    o.hfShang = o.hfXia = 0;
    o.bfShang = o.bfXia = o.m_fB;
  } else if (o.m_nLcSection == 2) {
    o.hfXia = 0;
    o.bfXia = o.m_fB;
    if (o.bfShang < o.m_fB) {
      tell_error(201, "错误：bf'小于b!");
      o.bfShang = o.m_fB;
    }
  } else if (o.bfXia < o.m_fB || o.bfShang < o.m_fB) {
    tell_error(201, "错误：bf或bf'小于b!");
    o.bfXia = o.bfShang = o.m_fB;
  }

  o.m_fas = static_cast<float>(r->as);
  o.m_fas1 = static_cast<float>(r->as1);
  o.m_nBeamType = BEAM_FRAME;
  if (o.m_fas <= 0 || o.m_fas1 <= 0) {
    tell_error(301, "承载力计算时as,as'错误 !");
    o.m_fas = o.m_fas1 = 30;
  }
  // With the cover the check actually uses, so that h0 and the flange terms
  // (hf - as) agree.
  o.m_fh0 = o.m_fH - o.m_fas;

  o.m_nSeismicGrade = r->nSeismicGrade;
  o.m_bKangZhen = o.m_nSeismicGrade == 0 ? 0 : r->bKangZhen;
  if (o.m_nSeismicGrade < 0 || o.m_nSeismicGrade > 4) {
    tell_error(210, "承载力计算时抗震设计烈度错 !");
    // The switch stays: the forces still come from a seismic combination.
    o.m_nSeismicGrade = 0;
  }

  o.m_nConcrete = r->nConcrete;
  o.m_nBarGrade = r->nBarGrade;
  o.m_nStirrupGrade = r->nStirrupGrade;
  o.m_nGuJinJianJu = r->nGuJinJianJu;
  // The spacing is reported but kept as it is; ShearJx tests for it again and then counts no
  // stirrups instead of dividing by it.
  if (o.m_nGuJinJianJu <= 0 && r->AsvSet > 0) tell_error(210, "承载力计算时箍筋间距错误 !");
  Con_Prop con;
  get_rc_property(o.m_nConcrete, &con);
  o.m_ffc = con.fc;
  o.m_fft = o.m_fft1 = con.ft;
  Rein_Prop bar;
  get_rein_property(o.m_nBarGrade, &bar);
  o.m_ffy = bar.fy;
  o.m_fEs = bar.Es;
  Rein_Prop stirrup;
  get_rein_property(o.m_nStirrupGrade, &stirrup);
  o.m_ffyv = stirrup.fy;
  if (o.m_ffc <= 0) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    o.m_ffc = 10;
  }
  // One unusable steel strength resets both, so the bars and the stirrups then share the default
  // of the edition.
  if (o.m_ffy <= 0 || o.m_ffyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    o.m_ffy = o.m_ffyv = k2008 ? 300.0f : 310.0f;
  }
  if (o.m_fEs <= 0) o.m_fEs = 200000;  // an unknown bar has no modulus; keep xi_b finite

  o.m_fAs = r->As;
  o.m_fAs1 = r->As1;
  o.m_fAv = r->AsvSet;

  // At a beam end of seismic grade 1 to 3 the tension bars count only as far as the compression
  // bars match them: at least 0.5 of As for grade 1, 0.3 for grades 2 and 3. As 2000 with As' 600
  // in grade 1 has ratio 0.3, so As becomes 600/0.5 = 1200. With no As' at all, As becomes 0 and
  // the bending check takes its branch without tension bars.
  if (o.m_bSpan == 0 && o.m_nSeismicGrade >= 1 && o.m_nSeismicGrade <= 3) {
    const float As0 = o.m_fAs;
    if (o.m_fAs != 0) {
      if (o.m_fAs1 / o.m_fAs < 0.5f && o.m_nSeismicGrade == 1) o.m_fAs = o.m_fAs1 / 0.5f;
      if (o.m_fAs1 / o.m_fAs < 0.3f && (o.m_nSeismicGrade == 2 || o.m_nSeismicGrade == 3))
        o.m_fAs = o.m_fAs1 / 0.3f;
    } else {
      o.m_fAs1 = 0;
    }
    if (o.m_fAs + 0.0001f < As0) {
      char text[300];
      snprintf(text, sizeof text, "受压与受拉纵筋面积比超限，受拉纵筋有效面积 As=%.f mm2\n", o.m_fAs);
      tell_error(0, text);
    }
  }
}

// xi_b (0.85 of the 1996 value in 2008) with the seismic beam-end limits,
// alpha_sb, then the edition's ratio limits.
template <bool k2008>
void XibAndLimits(PJ_BEAM_OLD& o) {
  // With fy 310 and Es 200000 the 1996 value is 0.8/(1 + 310/660) = 0.544; with fy 300 the 2008
  // value is 0.68/(1 + 300/660) = 0.468. The beam-end limits replace it before alpha_sb and the
  // maximum ratio are derived, since both follow from the final xi_b.
  o.m_fXib = (k2008 ? 0.68f : 0.8f) / (1 + o.m_ffy / (0.0033f * o.m_fEs));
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

template <bool k2008>
void MinRatios(PJ_BEAM_OLD& o) {
  // Zero minimums switch the checks off without a test at each use, because no ratio from zero up
  // lies below them.
  if (!o.bMinPJ) {
    o.m_fRouMinYa = o.m_fRouMinSpan = o.m_fRouMinEnd = o.m_fRouSvMin = 0;
    return;
  }
  o.m_fRouMinYa = 0.002f;
  const bool plainBar = o.m_nBarGrade == 1;
  const float general = k2008 ? (plainBar ? 0.0025f : 0.002f) : (plainBar ? 0.002f : 0.0015f);
  auto both = [&](float rho) { o.m_fRouMinEnd = o.m_fRouMinSpan = rho; };
  // Only frame beams distinguish beam end and mid-span, and only by seismic grade. The other two
  // named types store one ratio for both positions.
  switch (o.m_nBeamType) {
    case BEAM_SLAB: both(k2008 ? (plainBar ? 0.002f : 0.0015f) : 0.0015f); break;
    case BEAM_ORDINARY: both(general); break;
    case BEAM_FRAME:
      switch (o.m_nSeismicGrade) {
        case 1: o.m_fRouMinEnd = 0.004f; o.m_fRouMinSpan = 0.003f; break;
        case 2: o.m_fRouMinEnd = 0.003f; o.m_fRouMinSpan = 0.0025f; break;
        case 3:
        case 4: o.m_fRouMinEnd = 0.0025f; o.m_fRouMinSpan = 0.002f; break;
        default: both(general); break;
      }
      break;
    default: break;
  }
  // Rows: not a frame beam or no seismic grade, then seismic grades 1 to 4;
  // columns: 1996 plain stirrups, 1996 other, 2008 plain, 2008 other.
  static constexpr float kSv[5][4] = {{0.0012f, 0.0008f, 0.0015f, 0.001f},
                                      {0.002f, 0.0014f, 0.002f, 0.0015f},
                                      {0.0018f, 0.0012f, 0.0018f, 0.0013f},
                                      {0.0015f, 0.001f, 0.0017f, 0.0012f},
                                      {0.0015f, 0.001f, 0.0016f, 0.0011f}};
  // A grade outside 0 to 4 would index past the table, so it reads the row without seismic
  // demands. A 2008 frame beam of grade 2 with other than plain stirrups takes row 2, column 3:
  // 0.0013.
  int row = o.m_nBeamType == BEAM_FRAME ? o.m_nSeismicGrade : 0;
  if (row < 0 || row > 4) row = 0;
  o.m_fRouSvMin = kSv[row][(k2008 ? 2 : 0) + (o.m_nStirrupGrade == 1 ? 0 : 1)];
}

void MaxRatios(PJ_BEAM_OLD& o) {
  // The balanced ratio: xi_b 0.544, fc 10 and fy 310 give 0.0175. BentJx later compares m_fRouMax
  // with 0.025f for equality to choose its text, so the cap below and that comparison must keep
  // the same literal.
  o.m_fRouMax = o.m_fXib * o.m_ffc / o.m_ffy;
  if (o.m_fRouMax > 0.025f && o.m_nSeismicGrade > 0 && o.m_bSpan == 0) o.m_fRouMax = 0.025f;
  o.m_fRouMaxEnd = 0.025f;
}

// The 1996 capacities are divided by gamma_d and, in a seismic combination,
// by the seismic factor; the 2008 ones carry no factor.
template <bool k2008>
float Capacity(const LCHZLJS_OLD& o, float R, float gammaD, float gammaRE) {
  // For 1996 a resistance of 300 becomes 250 after gamma_d 1.2, and 294 in a seismic combination
  // with factor 0.85, since dividing by a factor below 1 raises it.
  if (k2008) return R;
  R = R / gammaD;
  if (o.m_bKangZhen) R = R / gammaRE;
  return R;
}

// Asb is the tension area that balances the limiting depth, including As' where there is one. The
// 2008 xib already contains 0.85, which is why that text names 0.85ξb beside the same variable.
// The seismic text prints the limit twice and so takes one argument more.
template <bool k2008>
void OverXiMessage(LCHZLJS_OLD& o, float x, float Asb) {
  const float h0 = o.m_fh0, xib = o.m_fXib;
  if (o.m_nSeismicGrade == 0)
    o.SetLcMsg(kOver,
               k2008 ? "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > 0.85ξb = %.2f\n(承载力按达到相对界限受压区高度ξb计算,有效受拉区纵筋%.2fmm2)\n"
                     : "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > ξb = %.2f\n(承载力按达到相对界限受压区高度ξb计算,有效受拉区纵筋%.2fmm2)\n",
               x / h0, xib, Asb);
  else
    o.SetLcMsg(kOver,
               "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > %.2f\n(承载力按达到相对受压区高度限值%.2f计算,有效受拉区纵筋%.2fmm2)\n",
               x / h0, xib, xib, Asb);
}

// Bending capacity of a rectangular section, with the depth x taken from the balance of bar and
// concrete forces. An over-reinforced section is calculated with less steel than it has, and that
// smaller area is written back to m_fAs, so a repeated check needs the record loaded again. The
// ratio rho is taken beforehand, so the messages show the real one.
template <bool k2008>
void BentJx(LCHZLJS_OLD& o, float gammaD, float gammaRE) {
  ClearCheckFlags(o);
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as1 = o.m_fas1, fc = o.m_ffc, ft = o.m_fft, fy = o.m_ffy;
  const float xib = o.m_fXib;
  const float As1 = o.m_fAs1;
  const float rho = o.m_fAs / (b * h0);
  float rhoMin;
  const bool under = UnderMinimum(o, rho, rhoMin);
  // The plain-concrete moment is divided by 2/gamma_d here and by gamma_d in Capacity, which makes
  // 2 in all for 1996. The 2008 moment keeps its full value.
  const float kc = k2008 ? 1.0f : 2.0f / gammaD;
  const float Mcr = PlainGamma(1.55f, h) * ft * b * h * h / 6 / kc;
  const float Mb = (1 - xib / 2) * fc * b * h0 * h0 * xib;

  float M;
  if (o.m_fAs <= 0.001f) {
    o.SetLcMsg(kBarsShort, kNoBars);
    M = Mcr;
  } else if (As1 <= 0.001f) {
    float x = o.m_fAs * fy / (b * fc);
    if (under) {
      o.SetLcMsg(kBarsShort, kUnder, 100 * rho, 100 * rhoMin);
      // A section below the minimum still has the strength of its uncracked concrete, so the
      // larger of the two moments counts.
      M = std::max(o.m_fAs * fy * (h0 - x / 2), Mcr);
    } else {
      if (rho > o.m_fRouMax) {
        o.m_fAs = o.m_fRouMax * b * h0;
        if (o.m_fRouMax == 0.025f && o.m_nSeismicGrade > 0)
          o.SetLcMsg(kOver,
                     "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n(承载力按受拉纵筋最大配筋率%.2f%%计算,有效受拉区纵筋%.2fmm2)\n",
                     100 * rho, 100 * o.m_fRouMax, 100 * o.m_fRouMax, o.m_fAs);
        else
          o.SetLcMsg(kOver,
                     "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n(承载力按达到相对界限受压区高度csi_b计算,有效受拉区纵筋%.2fmm2)\n",
                     100 * rho, 100 * o.m_fRouMax, o.m_fAs);
        x = o.m_fAs * fy / (b * fc);
      }
      // After As was cut to the balanced ratio, x equals xib*h0 but for rounding. The small
      // tolerance keeps that case out of this branch, where it would overwrite the message just
      // set.
      if (x >= xib * h0 + 0.00001f) {
        OverXiMessage<k2008>(o, x, xib * h0 * b * fc / fy);
        M = Mb;
      } else {
        M = o.m_fAs * fy * (h0 - x / 2);
      }
    }
  } else {
    float x = (o.m_fAs - As1) * fy / (fc * b);
    if (under) {
      o.SetLcMsg(kBarsShort, kUnder, 100 * rho, 100 * rhoMin);
      M = std::max(o.m_fAs * fy * (h0 - x / 2), Mcr);
    } else {
      if (o.m_nSeismicGrade > 0 && rho > o.m_fRouMaxEnd) {
        o.SetLcMsg(kOver, "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n(承载力按受拉纵筋最大配筋率%.2f%%计算)\n",
                   100 * rho, 100 * o.m_fRouMaxEnd, 100 * o.m_fRouMaxEnd);
        o.m_fAs = o.m_fRouMaxEnd * b * h0;
        x = (o.m_fAs - As1) * fy / (fc * b);
      }
      const float Ms = (h0 - as1) * As1 * fy;
      // With x below 2as' the compression bars do not reach their strength, so the moment is taken
      // about their level instead. As no larger than As' makes x zero or negative and ends up here
      // too.
      if (o.m_fAs <= As1 || x <= 2 * as1) {
        M = (h0 - as1) * o.m_fAs * fy;
      } else if (x > xib * h0) {
        OverXiMessage<k2008>(o, x, xib * h0 * b * fc / fy + As1);
        M = Ms + Mb;
      } else {
        M = Ms + (h0 - x / 2) * fc * b * x;
      }
    }
  }
  o.m_fM = Capacity<k2008>(o, M, gammaD, gammaRE);
}

// Shear capacity of web concrete and stirrups, limited by what the web can bear in compression. It
// uses the web width alone and so serves flanged sections as well.
template <bool k2008>
void ShearJx(LCHZLJS_OLD& o, float gammaD, float gammaRE) {
  ClearCheckFlags(o);
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, fc = o.m_ffc, ft = o.m_fft;
  float hw;
  switch (o.JieMian_Shape()) {
    case 1: hw = h0 - o.hfShang; break;
    case 2: hw = h - o.hfXia; break;
    case 3: hw = h - o.hfXia - o.hfShang; break;
    default: hw = h0; break;
  }
  const float r = hw / b;
  // Between the ratios 4 and 6 the factor falls in a straight line: 5 gives 0.225. A seismic
  // combination takes 0.2 whatever the ratio.
  float betaS = r <= 4 ? 0.25f : (r >= 6 ? 0.2f : 0.25f - (r - 4) * 0.025f);
  if (o.m_bKangZhen) betaS = 0.2f;

  // Without a spacing (reported by Ini) the stirrups carry nothing.
  const bool spaced = o.m_nGuJinJianJu > 0;
  const float s = static_cast<float>(o.m_nGuJinJianJu);
  const float Asv = o.m_fAv;
  const float rhoSv = spaced ? Asv / (b * s) : 0.0f;
  if (rhoSv < o.m_fRouSvMin)
    o.SetLcMsg(kStirrupsShort, "抗剪箍筋不足 配箍率Av/(b*s) = %.2f%% < Av_min = %.2f%%\n", 100 * rhoSv,
               100 * o.m_fRouSvMin);

  float Vu;
  // The 1996 branch counts at most 310 for the stirrup strength and reduces concrete and stirrups
  // together by 0.8 in a seismic combination. The 2008 branch has neither rule and bases the
  // concrete share on ft instead of fc.
  if (!k2008) {
    const float fyv = std::min(o.m_ffyv, 310.0f);
    const float c = o.m_bKangZhen ? 0.8f : 1.0f;
    Vu = ((spaced ? 1.25f * fyv * Asv * h0 / s : 0.0f) + 0.07f * fc * b * h0) * c;
  } else {
    Vu = (spaced ? 1.25f * o.m_ffyv * Asv * h0 / s : 0.0f) + 0.7f * ft * b * h0;
  }
  const float Vmax = betaS * fc * b * h0;
  // The web limit applies to the resistance before the factors, so the division by gammaRE and
  // gammaD further down scales limit and resistance alike.
  Vu = std::min(Vu, Vmax);
  if (!k2008) {
    if (o.m_bKangZhen) {
      Vu = Vu / gammaRE;
      Vu = std::min(Vu, Vmax / gammaRE);
    }
    Vu = Vu / gammaD;
  }
  o.m_fV = Vu;
}

// Bending capacity of a flanged section. The depth is first tried as if the zone were a rectangle
// as wide as the upper flange; if it comes out deeper than that flange it is worked again for the
// web, and again for the lower flange if it passes the web. As in BentJx, a limited tension area
// is written back to m_fAs.
template <bool k2008>
void BentGzx(LCHZLJS_OLD& o, float gammaD, float gammaRE) {
  ClearCheckFlags(o);
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as = o.m_fas, as1 = o.m_fas1;
  const float bf = o.bfXia, hf = o.hfXia, bf1 = o.bfShang, hf1 = o.hfShang;
  const float fc = o.m_ffc, ft = o.m_fft, fy = o.m_ffy, xib = o.m_fXib;
  const float As1 = o.m_fAs1;

  // Section values of the uncracked section (tension face as origin).
  const float A0 = (h - hf - hf1) * b + bf1 * hf1 + bf * hf;
  // Static moment of web and flange overhangs about the tension face, over the area. I0 adds each
  // part's own inertia to its distance term. With no overhangs y0 is h/2 and W0 reduces to
  // b*h*h/6.
  const float y0 = 0.5f * ((2 * h - hf1) * (bf1 - b) * hf1 + (bf - b) * hf * hf + b * h * h) / A0;
  const float I0 = (h / 2 - y0) * (h / 2 - y0) * b * h + b * h * h * h / 12 +
                   (h - y0 - hf1 / 2) * (h - y0 - hf1 / 2) * (bf1 - b) * hf1 + (bf1 - b) * hf1 * hf1 * hf1 / 12 +
                   (y0 - hf / 2) * (y0 - hf / 2) * (bf - b) * hf + (bf - b) * hf * hf * hf / 12;
  const float W0 = I0 / y0;
  const int shape = o.JieMian_Shape();
  const float A = (shape == 2 || shape == 3) ? (hf - as) * (bf - b) + h0 * b : h0 * b;
  const float rho = o.m_fAs / A;
  float gm0 = 1.55f;
  switch (shape) {
    case 1: gm0 = 1.50f; break;
    case 2: gm0 = bf / b <= 2 ? 1.50f : (hf / h >= 0.2f ? 1.55f : 1.40f); break;
    case 3: gm0 = bf / b <= 2 ? 1.45f : (hf / h >= 0.2f ? 1.40f : 1.35f); break;
    default: break;
  }
  const float kc = k2008 ? 1.0f : 2.0f / gammaD;
  const float Mcr = PlainGamma(gm0, h) * ft * W0 / kc;
  float rhoMin;
  const bool under = UnderMinimum(o, rho, rhoMin);
  const float Aeff = (hf - as) * (bf - b) + b * h0;

  // The moments below are taken about the tension bars: MF for the upper overhangs, MW for the web
  // down to the lower flange, MB for a depth d inside that flange and MS for the compression bars.
  // webB and flangeB belong to the limiting depth in a rectangle b or bf' wide.
  const float xb = xib * h0;
  const float MF = (h0 - hf1 / 2) * (bf1 - b) * fc * hf1;
  const float MW = (h0 - (h - hf) / 2) * (h - hf) * fc * b;
  auto MB = [&](float d) { return (hf - as - d / 2) * d * fc * bf; };
  const float MS = (h0 - as1) * As1 * fy;
  const float webB = (1 - xib / 2) * fc * b * h0 * h0 * xib;
  const float flangeB = (1 - xib / 2) * fc * bf1 * h0 * h0 * xib;
  // keepPlain: the one case whose 2008 text still names plain xi_b.
  auto overXi = [&](float x, bool keepPlain = false) {
    o.SetLcMsg(kOver,
               (k2008 && !keepPlain) ? "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > 0.85ξb = %.2f\n"
                                     : "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > ξb = %.2f\n",
               x / h0, xib);
  };

  float M;
  if (o.m_fAs <= 0.001f) {
    o.SetLcMsg(kBarsShort, kNoBars);
    M = Mcr;
  } else if (As1 <= 0.001f) {
    if (under) {
      o.SetLcMsg(kBarsShort, kUnder, 100 * rho, 100 * rhoMin);
      M = std::max((h0 - 0.5f * o.m_fAs * fy / (bf1 * fc)) * o.m_fAs * fy, Mcr);
    } else {
      float x = o.m_fAs * fy / (bf1 * fc);
      const float AsMax = FlangedMaxAs(fc, b, h0, bf1, hf1, xib, fy, o.m_fRouMax, xib * fc / fy, Aeff, bf, h - hf);
      if (o.m_fAs > AsMax) {
        o.SetLcMsg(kOver, kOverRatio, 100 * rho, 100 * AsMax / Aeff);
        o.m_fAs = AsMax;
        x = o.m_fAs * fy / (bf1 * fc);
        // The web and lower-flange depths below are worked out again from this slightly smaller
        // area, while x still belongs to the full limit.
        o.m_fAs = o.m_fAs - 0.01f;
      }
      const float As = o.m_fAs;
      if (x <= hf1) {
        if (x > xb) {
          overXi(x);
          M = flangeB;
        } else {
          M = (h0 - x / 2) * As * fy;
        }
      } else {
        // With bf' 600, b 200, hf' 100, fc 10 and a bar force of 900000 N the first trial gives x
        // = 150, below the flange. The overhangs take 400000 N, and the web needs (900000 -
        // 400000)/2000 = 250 mm.
        x = (As * fy - (bf1 - b) * fc * hf1) / (fc * b);
        if (x <= h - hf) {
          if (x > xb) {
            overXi(x);
            M = hf1 < xb ? webB + MF : flangeB;
          } else {
            M = (h0 - x / 2) * fc * b * x + MF;
          }
        } else {
          x = (As * fy - (bf1 - b) * fc * hf1 - (h - hf) * fc * b) / (bf * fc) + h - hf;
          if (x > xb) {
            overXi(x);
            // Beyond the limit the moment is that of the limiting depth, so the terms depend on
            // where xb lies, not x: in the lower flange, in the web or still in the upper flange.
            if (hf1 < xb && h - hf < xb)
              M = MB(xb - h + hf) + MW + MF;
            else if (hf1 < xb)
              M = webB + MF;
            else
              M = flangeB;
          } else {
            M = MB(x - h + hf) + MW + MF;
          }
        }
      }
    }
  } else {
    if (under) {
      o.SetLcMsg(kBarsShort, kUnder, 100 * rho, 100 * rhoMin);
      M = std::max((h0 - 0.5f * (o.m_fAs - As1) * fy / (fc * bf1)) * o.m_fAs * fy, Mcr);
    } else {
      float x = (o.m_fAs - As1) * fy / (fc * bf1);
      if (o.m_nSeismicGrade > 0 && rho > o.m_fRouMaxEnd) {
        o.SetLcMsg(kOver, kOverRatio, 100 * rho, 100 * o.m_fRouMaxEnd);
        o.m_fAs = Aeff * o.m_fRouMaxEnd;
        x = (o.m_fAs - As1) * fy / (fc * bf1);
      }
      const float As = o.m_fAs;
      // No net force is left for the concrete here, so x would be zero or negative. The moment
      // about the compression bars counts, but not less than the uncracked section carries.
      if (As <= As1) {
        M = std::max((h0 - as1) * As * fy, Mcr);
      } else if (x <= hf1) {
        if (x <= 2 * as1) {
          M = (h0 - as1) * As * fy;
        } else if (x > xb) {
          overXi(x);
          M = MS + flangeB;
        } else {
          M = MS + (h0 - x / 2) * fc * bf1 * x;
        }
      } else {
        x = (As * fy - As1 * fy - (bf1 - b) * hf1 * fc) / (fc * b);
        // Where the limiting depth ends above the lower flange, the zone never has to be followed
        // into that flange: x is either within the web or beyond the limit. In the other case the
        // web formula holds only down to h - hf, and xb - h + hf is a positive depth for MB.
        if (h - hf >= xb) {
          if (x <= 2 * as1) {
            M = (h0 - as1) * As * fy;
          } else if (x > xb) {
            overXi(x, true);
            M = hf1 < xb ? MS + webB + MF : MS + flangeB;
          } else {
            M = MS + (h0 - x / 2) * fc * b * x + MF;
          }
        } else if (x <= 2 * as1) {
          M = (h0 - as1) * As * fy;
        } else if (x <= h - hf) {
          M = MS + (h0 - x / 2) * fc * b * x + MF;
        } else {
          x = (As * fy - As1 * fy - (bf1 - b) * fc * hf1 - (h - hf) * fc * b) / (fc * bf) + h - hf;
          if (x <= 2 * as1) {
            M = (h0 - as1) * As * fy;
          } else if (x > xb) {
            overXi(x);
            M = MS + MB(xb - h + hf) + MW + MF;
          } else {
            M = MS + MB(x - h + hf) + MW + MF;
          }
        }
      }
    }
  }
  o.m_fM = Capacity<k2008>(o, M, gammaD, gammaRE);
}

}  // namespace

// ---------------------------------------------------------------- 1996

LCHZLJS_SG::LCHZLJS_SG() : m_fGamaD(1.2f), m_fPsi(1.0f) {}
LCHZLJS_SG::~LCHZLJS_SG() = default;

// A null record leaves the object as it was. The seismic switch has to come from CheckIni before
// m_fPsi is chosen, and messages are cleared last so that a new record starts without old ones.
void LCHZLJS_SG::Ini(LCZL_STRUCT* record) {
  if (!record) return;
  CheckIni<false>(*this, record);
  m_fPsi = m_bKangZhen ? 0.85f : 1.0f;
  m_fGamaD = 1.2f;
  XibAndLimits<false>(*this);
  ClearLcMsg();
  Ini_CJCX();
}

// Derives xi_b and the ratio limits again from the current members, without reading the record;
// use it after changing a strength, grade or position.
void LCHZLJS_SG::Re_Ini() { XibAndLimits<false>(*this); }
void LCHZLJS_SG::default_min_PJ() { MinRatios<false>(*this); }
void LCHZLJS_SG::default_max_PJ() { MaxRatios(*this); }
void LCHZLJS_SG::Bent_Jx() { BentJx<false>(*this, m_fGamaD, m_fPsi); }
void LCHZLJS_SG::Shear_Jx() { ShearJx<false>(*this, m_fGamaD, m_fPsi); }
void LCHZLJS_SG::Bent_Gzx() { BentGzx<false>(*this, m_fGamaD, m_fPsi); }
// The web height of a flanged section is already part of the rectangular check.
void LCHZLJS_SG::Shear_Gzx() { Shear_Jx(); }

// ---------------------------------------------------------------- 2008

LCHZLJS_SG2008::LCHZLJS_SG2008() : m_fSG2008A(0), m_fK(1.0f) {}
LCHZLJS_SG2008::~LCHZLJS_SG2008() = default;

void LCHZLJS_SG2008::Ini(LCZL_STRUCT* record) {
  if (!record) return;
  CheckIni<true>(*this, record);
  XibAndLimits<true>(*this);
  ClearLcMsg();
  Ini_CJCX();
}

void LCHZLJS_SG2008::Re_Ini() { XibAndLimits<true>(*this); }
void LCHZLJS_SG2008::default_min_PJ() { MinRatios<true>(*this); }
void LCHZLJS_SG2008::default_max_PJ() { MaxRatios(*this); }
// Both factors are passed as 1, so the 2008 capacities come out unfactored and m_fK plays no part
// in these checks.
void LCHZLJS_SG2008::Bent_Jx() { BentJx<true>(*this, 1, 1); }
void LCHZLJS_SG2008::Shear_Jx() { ShearJx<true>(*this, 1, 1); }
void LCHZLJS_SG2008::Bent_Gzx() { BentGzx<true>(*this, 1, 1); }
void LCHZLJS_SG2008::Shear_Gzx() { Shear_Jx(); }
