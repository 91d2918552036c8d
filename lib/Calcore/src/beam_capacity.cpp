// Load-capacity checks of beam sections whose bars are chosen: bending
// capacity of rectangles and of T and I sections, shear capacity, by the 1989
// and the 2002 code.
//
// Where a ratio limit caps the tension bars, the capped area is used for the
// capacity only: the bars of the record stay in m_fAs, so a second check of
// the same section gives the same answer.
#include <algorithm>
#include <cmath>

#include "calcore/BeamCheck.h"

namespace {

const char kNoBars[] = "无抗拉纵筋，按素砼抗弯计算\n";
const char kUnder[] = "抗弯受拉纵筋不足__少筋梁 配筋率 = %.2f%% < %.2f%%\n";
// The ratio texts take percentages, so callers multiply by 100; the depth text takes plain ratios.
const char kOverRatio[] = "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n";
const char kOverXi[] = "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > ξb = %.2f\n";

void ClearCheckFlags(LCHZLJS_OLD& o) {
  for (int& flag : o.m_bLcMsg) flag = 0;
}

// Minimum tension ratio of the section's position, and whether the ratio is
// below it (a position other than 0 and 1 matches neither test).
bool UnderReinforced(const LCHZLJS_OLD& o, float rho, float& rhoMin) {
  rhoMin = o.m_bSpan == 1 ? o.m_fRouMinSpan : o.m_fRouMinEnd;
  return (rho < o.m_fRouMinSpan && o.m_bSpan == 1) || (rho < o.m_fRouMinEnd && o.m_bSpan == 0);
}

// Height factor of the cracking moment.
float CrackGamma(float gammaM, float h, int is2002) {
  // The depth factor is 1 at h = 400 and falls to 0.775 at 1600, where it stays. The other branch
  // joins the same end values; h = 800 gives 0.85.
  if (is2002) {
    const float hc = std::clamp(h, 400.0f, 1600.0f);
    return gammaM * (0.7f + 120 / hc);
  }
  float g = h <= 30 ? 2.2f : gammaM;
  if (h > 400 && h <= 1600) g = g * (0.7f + 120 / h);
  if (h > 1600) g = 0.775f * g;
  return g;
}

// Finds the bending capacity of a rectangle and stores it in m_fM, overwriting any moment held
// there. fcm is the stress of the concrete block for either code; alpha1fc serves only the bar
// area quoted in the 2002 messages. As is a local copy, so capping it does not touch the record.
void BentJxCore(LCHZLJS_OLD& o, float fcm, int is2002, float alpha1fc) {
  ClearCheckFlags(o);
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as1 = o.m_fas1, fy = o.m_ffy, ft = o.m_fft, xib = o.m_fXib;
  float As = o.m_fAs;
  const float As1 = o.m_fAs1;
  // Two ratios are kept: rho1 on the full depth for the minimum check and the messages, rho on h0
  // for the maximum check.
  const float rho1 = As / (b * h);
  const float rho = As / (b * h0);
  const float gamma = CrackGamma(is2002 ? 1.55f : 1.75f, h, is2002);
  const float Mcr = (is2002 ? 0.55f : 0.6f) * gamma * ft * b * h * h / 6;
  const float Mb = fcm * b * h0 * h0 * xib * (1 - 0.5f * xib);
  float rhoMin;
  const bool under = UnderReinforced(o, rho1, rhoMin);
  // The capacity at the balanced depth; is2002 texts state the bars it counts.
  auto overXi = [&](float x, float extra) {
    if (!is2002) {
      o.SetLcMsg(2, kOverXi, x / h0, xib);
      return;
    }
    // The area quoted balances the concrete at its depth limit, plus the compression bars passed
    // in as extra.
    const float Asb = xib * h0 * b * alpha1fc / fy + extra;
    if (o.m_nSeismicGrade == 0)
      o.SetLcMsg(2, "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > ξb = %.2f\n(承载力按达到相对界限受压区高度ξb计算,有效受拉区纵筋%.2fmm2)\n",
                 x / h0, xib, Asb);
    else
      o.SetLcMsg(2, "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > %.2f\n(承载力按达到相对受压区高度限值%.2f计算,有效受拉区纵筋%.2fmm2)\n",
                 x / h0, xib, xib, Asb);
  };
  float Mu;
  // Areas up to 0.001 mm2 count as no bars, and the plain section's cracking moment is the
  // capacity.
  if (As <= 0.001f) {
    o.SetLcMsg(1, kNoBars);
    Mu = Mcr;
  } else if (As1 <= 0.001f) {
    float x = As * fy / (b * fcm);
    if (under) {
      o.SetLcMsg(1, kUnder, 100 * rho1, 100 * rhoMin);
      // A lightly reinforced section is credited with at least its cracking moment, since the
      // uncracked concrete carries that much without the bars.
      Mu = std::max(As * fy * (h0 - x / 2), Mcr);
    } else {
      if (rho > o.m_fRouMax) {
        if (!is2002) {
          o.SetLcMsg(2, kOverRatio, 100 * rho1, 100 * o.m_fRouMax);
          As = o.m_fRouMax * b * h;
        } else {
          As = o.m_fRouMax * b * h0;
          // Tells the fixed seismic cap from the balanced limit by exact comparison. It works only
          // while the limit is assigned the same literal, as default_max_PJ does; a computed value
          // could miss it and choose the other text.
          if (o.m_fRouMax == 0.025f && o.m_nSeismicGrade > 0)
            o.SetLcMsg(2, "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n(承载力按受拉纵筋最大配筋率%.2f%%计算,有效受拉区纵筋%.2fmm2)\n",
                       100 * rho1, 100 * o.m_fRouMax, 100 * o.m_fRouMax, As);
          else
            o.SetLcMsg(2, "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n(承载力按达到相对界限受压区高度csi_b计算,有效受拉区纵筋%.2fmm2)\n",
                       100 * rho1, 100 * o.m_fRouMax, As);
        }
        // The depth must follow the capped area, or the test below would still see the uncapped
        // one.
        x = As * fy / (b * fcm);
      }
      // The small tolerance keeps a section lying at the balanced limit from being reported as
      // beyond it through rounding.
      if (x < xib * h0 + 0.00001f) {
        Mu = As * fy * (h0 - x / 2);
      } else {
        overXi(x, 0);
        Mu = Mb;
      }
    }
  } else {
    // Compression bars balance an equal area of tension bars, so only the difference loads the
    // concrete. It is negative when As1 is the larger.
    float x = (As - As1) * fy / (fcm * b);
    if (under) {
      // Raising x to 2 * as1 makes the lever arm at most h0 - as1, the distance between the two
      // bar layers.
      x = std::max(x, 2 * as1);
      o.SetLcMsg(1, kUnder, 100 * rho1, 100 * rhoMin);
      Mu = std::max(As * fy * (h0 - x / 2), Mcr);
    } else {
      if (o.m_nSeismicGrade > 0 && rho > o.m_fRouMaxEnd) {
        if (!is2002) {
          o.SetLcMsg(2, kOverRatio, 100 * rho1, 100 * o.m_fRouMaxEnd);
          As = o.m_fRouMaxEnd * b * h;
        } else {
          o.SetLcMsg(2, "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n(承载力按受拉纵筋最大配筋率%.2f%%计算)\n",
                     100 * rho1, 100 * o.m_fRouMaxEnd, 100 * o.m_fRouMaxEnd);
          As = o.m_fRouMaxEnd * b * h0;
        }
        x = (As - As1) * fy / (fcm * b);
      }
      const float Ms = As1 * fy * (h0 - as1);
      // In a shallow zone the compression bars do not yield, so moments are taken about them and
      // As alone sets the capacity.
      if (As <= As1 || x <= 2 * as1) {
        Mu = As * fy * (h0 - as1);
      } else if (x > xib * h0) {
        overXi(x, As1);
        Mu = Mb + Ms;
      } else {
        Mu = fcm * b * x * (h0 - x / 2) + Ms;
      }
    }
  }
  // Dividing by the seismic factor makes the result comparable with an unfactored moment: 150
  // becomes 200 at 0.75.
  if (o.m_bKangZhen) Mu = Mu / o.m_fGamaREM;
  o.m_fM = Mu;
}

// Finds the shear capacity and stores it in m_fV, overwriting any shear held there. Flanges affect
// only the web depth ratio r; the strength terms use b and h0 for all shapes.
void ShearJxCore(LCHZLJS_OLD& o, int is2002, float betaC) {
  ClearCheckFlags(o);
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, fc = o.m_ffc, ft = o.m_fft, fyv = o.m_ffyv;
  float r;
  switch (o.JieMian_Shape()) {
    case 1: r = (h0 - o.hfShang) / b; break;
    case 2: r = (h - o.hfXia) / b; break;
    case 3: r = (h - o.hfXia - o.hfShang) / b; break;
    default: r = h0 / b; break;
  }
  float beta = r <= 4 ? 0.25f : (r >= 6 ? 0.2f : 0.25f - 0.025f * (r - 4));
  if (o.m_bKangZhen) beta = 0.2f;
  // Without a spacing the stirrups given count for nothing (the set-up has
  // reported the spacing); the concrete still carries its share.
  const float Asv = o.m_fAv;
  // Stirrup area per unit length: 100 mm2 at a spacing of 200 gives 0.5. The validity test also
  // guards the division.
  const float perLength = o.IsGuJinValid() ? Asv / static_cast<float>(o.m_nGuJinJianJu) : 0.0f;
  const float rhoSv = perLength / b;
  if (rhoSv < o.m_fRouSvMin)
    o.SetLcMsg(0, "抗剪箍筋不足 配箍率Av/(b*s) = %.2f%% < Av_min = %.2f%%\n", 100 * rhoSv, 100 * o.m_fRouSvMin);
  float Vu, Vmax;
  if (!is2002) {
    if (!o.m_bKangZhen) {
      Vu = 1.5f * fyv * perLength * h0 + 0.07f * fc * b * h0;
      Vmax = beta * fc * b * h0;
    } else {
      Vu = (1.2f * fyv * perLength * h0 + 0.056f * fc * b * h0) / o.m_fGamaREV;
      Vmax = beta * fc * b * h0 / o.m_fGamaREV;
    }
  } else {
    if (!o.m_bKangZhen) {
      Vu = 1.25f * fyv * perLength * h0 + 0.7f * ft * b * h0;
      Vmax = beta * betaC * fc * b * h0;
    } else {
      Vu = (1.25f * fyv * perLength * h0 + 0.42f * ft * b * h0) / o.m_fGamaREV;
      Vmax = beta * betaC * fc * b * h0 / o.m_fGamaREV;
    }
  }
  // The section limit caps what stirrups can add. With fc = 15, b = 200, h0 = 400, fyv = 210 and
  // 0.5 mm2/mm, the static 1989 case gives 63000 + 84000 = 147000 N, below the limit of 300000 N,
  // so 147000 is stored.
  o.m_fV = std::min(Vu, Vmax);
}

// Plasticity factor of the cracking moment by section shape.
float GammaM(int shape, float r, float r1, float t, int is2002) {
  // r and r1 are the bottom and top flange widths over the web width, and t is the bottom flange
  // depth over h. Shapes other than 0, 1 and 2 are treated as having both flanges.
  if (is2002) {
    switch (shape) {
      case 0: return 1.55f;
      case 1: return 1.50f;
      case 2: return r <= 2 ? 1.50f : (t >= 0.2f ? 1.45f : 1.40f);
      default: return r <= 2 ? 1.45f : (t >= 0.2f ? 1.40f : 1.35f);
    }
  }
  switch (shape) {
    case 0:
    case 1: return 1.75f;
    case 2: return (r > 2 && t < 0.2f) ? 1.5f : 1.75f;
    default:
      if (r1 <= 3) return r <= 2 ? 1.75f : 1.5f;
      if (r1 < 8) return r <= 4 ? 1.5f : (t >= 0.2f ? 1.5f : 1.25f);
      return t > 0.3f ? 1.5f : 1.25f;
  }
}

// Bending capacity of a flanged section, stored in m_fM. The stress block is tried in the top
// flange first, then in the web, then in the bottom flange, and the first depth that fits its zone
// sets the formula. Tension is taken at the bottom.
void BentGzxCore(LCHZLJS_OLD& o, float fcm, int is2002) {
  ClearCheckFlags(o);
  const float b = o.m_fB, h = o.m_fH, h0 = o.m_fh0, as = o.m_fas, as1 = o.m_fas1, fy = o.m_ffy, ft = o.m_fft,
              xib = o.m_fXib;
  const float bf = o.bfXia, hf = o.hfXia, bf1 = o.bfShang, hf1 = o.hfShang;
  float As = o.m_fAs;
  const float As1 = o.m_fAs1;

  const float A = (h - hf - hf1) * b + bf1 * hf1 + bf * hf;
  // Centroid height above the bottom face; without flanges it reduces to h / 2. W0 below is
  // therefore the modulus of the bottom, tension fibre.
  const float y = 0.5f * ((2 * h - hf1) * (bf1 - b) * hf1 + (bf - b) * hf * hf + b * h * h) / A;
  const float I = b * h * (h / 2 - y) * (h / 2 - y) + b * h * h * h / 12 +
                  (bf1 - b) * hf1 * (h - y - hf1 / 2) * (h - y - hf1 / 2) + (bf1 - b) * hf1 * hf1 * hf1 / 12 +
                  (bf - b) * hf * (y - hf / 2) * (y - hf / 2) + (bf - b) * hf * hf * hf / 12;
  const float W0 = I / y;
  // The reference area leaves out the top flange overhang. It equals Aref below, so ratios and
  // capped areas share one basis.
  const float rho = As / (A - (bf1 - b) * hf1);

  const float gammaM = GammaM(o.JieMian_Shape(), bf / b, bf1 / b, hf / h, is2002);
  const float gamma = CrackGamma(gammaM, h, is2002);
  const float Mcr = (is2002 ? 0.55f : 0.6f) * gamma * ft * W0;

  float rhoMin;
  const bool under = UnderReinforced(o, rho, rhoMin);
  if (under) o.SetLcMsg(1, kUnder, 100 * rho, 100 * rhoMin);

  const float xb = xib * h0;
  // Moments about the tension bars, kept in parts so the branches can add them: Mf for the top
  // overhang, Mw for the web down to the bottom flange, and Ml for the block inside the bottom
  // flange.
  const float Mf = fcm * (bf1 - b) * hf1 * (h0 - hf1 / 2);
  const float Mw = fcm * b * (h - hf) * (h0 - (h - hf) / 2);
  // z is the full block depth from the top and d the part of it inside the bottom flange. The
  // lever arm relies on h0 = h - as.
  auto Ml = [&](float z) {
    const float d = z - h + hf;
    return fcm * bf * d * (hf - as - d / 2);
  };
  auto Mb = [&](float w) { return fcm * w * h0 * h0 * xib * (1 - 0.5f * xib); };
  const float Ms = As1 * fy * (h0 - as1);
  const float Aref = b * h + (bf - b) * hf;

  float Mu;
  if (As <= 0.001f) {
    o.SetLcMsg(1, kNoBars);
    Mu = Mcr;
  } else if (As1 <= 0.001f) {
    float x = As * fy / (bf1 * fcm);
    if (under) {
      Mu = std::max(As * fy * (h0 - x / 2), Mcr);
    } else {
      // The limit has to count the flanges, since a plain b * h0 ratio would miss the concrete
      // force in the overhangs.
      const float AsMax = FlangedMaxAs(fcm, b, h0, bf1, hf1, xib, fy, o.m_fRouMax, xib * fcm / fy, Aref, bf, h - hf);
      if (As > AsMax) {
        o.SetLcMsg(2, kOverRatio, 100 * rho, 100 * AsMax / Aref);
        As = AsMax;
        x = As * fy / (bf1 * fcm);
        // Taking off 0.01 mm2 puts x1 and x2 just under the balanced depth, so a section already
        // reported by ratio is not reported again through rounding.
        As = As - 0.01f;
      }
      if (x > hf1) {
        // The overhang's force is removed and the web carries the rest. With fcm = 10, b = 200,
        // bf1 = 600, hf1 = 100 and As * fy = 900000, x is 150, beyond the flange, and x1 = (900000
        // - 400000) / 2000 = 250.
        const float x1 = (As * fy - (bf1 - b) * fcm * hf1) / (fcm * b);
        if (x1 > h - hf) {
          const float x2 = (As * fy - (bf1 - b) * fcm * hf1 - (h - hf) * fcm * b) / (bf * fcm) + h - hf;
          if (x2 > xb) {
            o.SetLcMsg(2, kOverXi, x2 / h0, xib);
            // At the balanced depth only the parts the block really reaches may be counted, so the
            // sum depends on where xb lies against both flanges.
            if (hf1 < xb && h - hf < xb)
              Mu = Ml(xb) + Mw + Mf;
            else if (hf1 < xb)
              Mu = Mb(b) + Mf;
            else
              Mu = Mb(bf1);
          } else {
            Mu = Ml(x2) + Mw + Mf;
          }
        } else if (x1 > xb) {
          o.SetLcMsg(2, kOverXi, x1 / h0, xib);
          Mu = hf1 < xb ? Mb(b) + Mf : Mb(bf1);
        } else {
          Mu = fcm * b * x1 * (h0 - x1 / 2) + Mf;
        }
      } else if (x > xb) {
        o.SetLcMsg(2, kOverXi, x / h0, xib);
        Mu = Mb(bf1);
      } else {
        Mu = As * fy * (h0 - x / 2);
      }
    }
  } else {
    // As in the rectangle, only As - As1 loads the concrete; the pair of bar forces enters
    // separately through Ms.
    float x = (As - As1) * fy / (fcm * bf1);
    if (under) {
      Mu = std::max(As * fy * (h0 - x / 2), Mcr);
    } else {
      if (o.m_nSeismicGrade > 0 && rho > o.m_fRouMaxEnd) {
        o.SetLcMsg(2, kOverRatio, 100 * rho, 100 * o.m_fRouMaxEnd);
        As = Aref * o.m_fRouMaxEnd;
        x = (As - As1) * fy / (fcm * bf1);
      }
      if (As <= As1) {
        // With no net force left for the concrete, moments are taken about the compression bars,
        // with the cracking moment as a floor.
        Mu = std::max(As * fy * (h0 - as1), Mcr);
      } else if (x > hf1) {
        const float x1 = (As * fy - As1 * fy - (bf1 - b) * hf1 * fcm) / (fcm * b);
        // The bottom flange matters only if its top lies above the balanced depth. Otherwise a
        // block that reaches it is already past the limit, and the branches after this one need no
        // third zone.
        if (h - hf < xb) {
          if (x1 <= 2 * as1) {
            Mu = As * fy * (h0 - as1);
          } else if (x1 <= h - hf) {
            Mu = Ms + fcm * b * x1 * (h0 - x1 / 2) + Mf;
          } else {
            const float x2 =
                (As * fy - As1 * fy - (bf1 - b) * fcm * hf1 - (h - hf) * fcm * b) / (fcm * bf) + h - hf;
            if (x2 <= 2 * as1) {
              Mu = As * fy * (h0 - as1);
            } else if (x2 > xb) {
              o.SetLcMsg(2, kOverXi, x2 / h0, xib);
              // The concrete is held at the balanced depth, while the compression bars add their
              // full couple.
              Mu = Ms + Ml(xb) + Mw + Mf;
            } else {
              Mu = Ms + Ml(x2) + Mw + Mf;
            }
          }
        } else if (x1 <= 2 * as1) {
          Mu = As * fy * (h0 - as1);
        } else if (x1 > xb) {
          o.SetLcMsg(2, kOverXi, x1 / h0, xib);
          Mu = hf1 < xb ? Ms + Mb(b) + Mf : Ms + Mb(bf1);
        } else {
          Mu = Ms + fcm * b * x1 * (h0 - x1 / 2) + Mf;
        }
      } else if (x <= 2 * as1) {
        Mu = As * fy * (h0 - as1);
      } else if (x > xb) {
        o.SetLcMsg(2, kOverXi, x / h0, xib);
        Mu = Ms + Mb(bf1);
      } else {
        Mu = Ms + fcm * bf1 * x * (h0 - x / 2);
      }
    }
  }
  // Applied once to the finished sum, so the branches above all work with unfactored resistances.
  if (o.m_bKangZhen) Mu = Mu / o.m_fGamaREM;
  o.m_fM = Mu;
}

}  // namespace

// ---------------------------------------------------------------- 1989

void LCHZLJS_OLD::Bent_Jx() { BentJxCore(*this, m_ffcm, 0, 0); }
// The 1.0f is a placeholder, as the 1989 branch does not read betaC.
void LCHZLJS_OLD::Shear_Jx() { ShearJxCore(*this, 0, 1.0f); }
void LCHZLJS_OLD::Bent_Gzx() { BentGzxCore(*this, m_ffcm, 0); }
// The flanges need no separate routine, because the shear core asks JieMian_Shape for the section
// itself.
void LCHZLJS_OLD::Shear_Gzx() { Shear_Jx(); }

// ---------------------------------------------------------------- 2002

void LCHZLJS_2002::Bent_Jx() { BentJxCore(*this, m_fAlpha1 * m_ffc, 1, m_fAlpha1 * m_ffc); }
void LCHZLJS_2002::Shear_Jx() { ShearJxCore(*this, 1, m_fBetaC); }
// alpha1 * fc takes the place of fcm, so both codes share the same block formulas.
void LCHZLJS_2002::Bent_Gzx() { BentGzxCore(*this, m_fAlpha1 * m_ffc, 1); }
void LCHZLJS_2002::Shear_Gzx() { Shear_Jx(); }
