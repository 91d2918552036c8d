// Load-capacity check of a beam section by the 2010 code, and the set-up that
// the 2010 design classes share with it: stress block, xi_b, ratio limits,
// web height and the clearing of the results.
//
// Where a ratio limit caps the tension bars, the capped area serves the
// capacity only and is stated in the message: the bars of the record stay in
// m_fAs, so a second check of the same section gives the same answer.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calcore/Beam2010.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {

const char kNoBars[] = "无抗拉纵筋，按素砼抗弯计算\n";
const char kUnder[] = "抗弯受拉纵筋不足__少筋梁 配筋率 = %.2f%% < %.2f%%\n";
const char kOverRatio[] = "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n";
const char kOverXi[] = "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > ξb = %.2f\n";

// Check flags of the load-capacity check.
constexpr int kLcStirrups = 0;
constexpr int kLcUnder = 1;
constexpr int kLcOver = 2;

// Height factor of the plain-concrete moment.
float CrackGamma(float gammaM, float h) {
  const float hc = std::clamp(h, 400.0f, 1600.0f);
  return (0.7f + 120 / hc) * gammaM;
}

struct MinColumn {
  float endA, endB, midA, midB;
};

// Index: seismic grade 0 ... 5 (5 special grade one).
constexpr MinColumn kMinTable[6] = {
    {0.002f, 0.45f, 0.002f, 0.45f},   {0.004f, 0.80f, 0.003f, 0.65f},   {0.003f, 0.65f, 0.0025f, 0.55f},
    {0.0025f, 0.55f, 0.002f, 0.45f},  {0.0025f, 0.55f, 0.002f, 0.45f},  {0.004f, 0.80f, 0.003f, 0.65f},
};

}  // namespace

const char* BeamCodeName2010() { return GF_GetGuiFanName(2010, 1, 1); }

LCHZLJS_2010::LCHZLJS_2010() : alpha1(0), beta1(0), beta_c(0), eps_cu(0), fy_c(0) {}

int LCHZLJS_2010::SeismicRatioOk2010(float As1, float As) const {
  const int g = m_nSeismicGrade;
  return (As1 / As >= 0.5f || (g != 1 && g != 5)) && (As1 / As >= 0.3f || (g != 2 && g != 3));
}

void LCHZLJS_2010::Ini(LCZL_STRUCT* r) {
  if (!r) return;
  m_nLcSection = r->nJieMian;
  m_fB = static_cast<float>(r->b);
  m_fH = static_cast<float>(r->h);
  bfXia = static_cast<float>(r->bfXia);
  hfXia = static_cast<float>(r->hfXia);
  bfShang = static_cast<float>(r->bfShang);
  hfShang = static_cast<float>(r->hfShang);
  // Any position but the beam end is a mid-span section, as in the designs.
  m_bSpan = r->bSpan != 0 ? 1 : 0;

  if (m_nLcSection == 1) {
    hfShang = hfXia = 0;
    bfShang = bfXia = m_fB;
  } else if (m_nLcSection == 2) {
    hfXia = 0;
    bfXia = m_fB;
    if (bfShang < m_fB) {
      tell_error(201, "错误：bf'小于b!");
      bfShang = m_fB;
    }
  } else if (bfXia < m_fB || bfShang < m_fB) {
    tell_error(201, "错误：bf或bf'小于b!");
    bfXia = bfShang = m_fB;
  }

  m_fas = static_cast<float>(r->as);
  m_fas1 = static_cast<float>(r->as1);
  m_nBeamType = BEAM_FRAME;
  if (m_fas < 0 || m_fas1 < 0) {
    tell_error(301, "承载力计算时as,as'错误 !");
    m_fas = m_fas1 = 30;
  }
  // With the cover actually used: a rejected negative cover must not deepen
  // the section.
  m_fh0 = m_fH - m_fas;

  m_nSeismicGrade = r->nSeismicGrade;
  m_bKangZhen = r->bKangZhen;
  VrJGFunEx::CorrectIndex(m_nSeismicGrade, 0, 5, 1, "配筋计算时抗震等级错 !");
  if (m_nSeismicGrade == 0) m_bKangZhen = 0;
  m_fGamaREM = m_fGamaREV = m_fGamaRET = 1;
  if (m_bKangZhen) {
    m_fGamaREM = 0.75f;
    m_fGamaREV = 0.85f;
    m_fGamaRET = 1;
  }

  m_nConcrete = r->nConcrete;
  m_nBarGrade = r->nBarGrade;
  m_nStirrupGrade = r->nStirrupGrade;
  m_nGuJinJianJu = r->nGuJinJianJu;
  // Without a spacing the stirrups cannot be counted; the shear check then
  // takes the concrete alone.
  if (m_nGuJinJianJu <= 0 && r->AsvSet > 0) tell_error(210, "承载力计算时箍筋间距错误 !");

  ReadMaterials2010();

  m_fAs = r->As;
  m_fAs1 = r->As1;
  m_fAv = r->AsvSet;

  const int g = m_nSeismicGrade;
  if (m_bSpan == 0 && (g == 1 || g == 2 || g == 3 || g == 5)) {
    const float As0 = m_fAs;
    if (std::fabs(m_fAs) <= 0.0001f) {
      m_fAs1 = 0;
    } else {
      if (m_fAs1 / m_fAs < 0.5f && (g == 1 || g == 5)) m_fAs = m_fAs1 / 0.5f;
      if (m_fAs1 / m_fAs < 0.3f && (g == 2 || g == 3)) m_fAs = m_fAs1 / 0.3f;
    }
    if (m_fAs + 0.0001f < As0) tell_error1(0, "受压与受拉纵筋面积比超限，受拉纵筋有效面积 As=%.f mm2\n", m_fAs);
  }

  Re_Ini();
  ClearLcMsg();
}

void LCHZLJS_2010::ReadMaterials2010() {
  Con_Prop con;
  if (!get_rc_property(m_nConcrete, &con)) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    m_nConcrete = 30;
    get_rc_property(m_nConcrete, &con);
  }
  m_ffc = con.fc;
  m_fft = m_fft1 = con.ft;
  Rein_Prop bar;
  if (!get_rein_property(m_nBarGrade, &bar)) {
    tell_error(210, "配筋计算时纵筋钢筋强度等级错误!");
    m_nBarGrade = 2;
    get_rein_property(m_nBarGrade, &bar);
  }
  m_fEs = bar.Es;
  m_ffy = bar.fy;
  fy_c = bar.fyc;
  Rein_Prop stirrup;
  if (!get_rein_property(m_nStirrupGrade, &stirrup)) {
    tell_error(210, "配筋计算时箍筋钢筋强度等级错误!");
    m_nStirrupGrade = 2;
    get_rein_property(m_nStirrupGrade, &stirrup);
  }
  m_ffyv = stirrup.fy;
  if (m_ffyv >= 360) m_ffyv = 360;
}

void LCHZLJS_2010::Re_Ini() {
  const canshu c = GetCanShu(m_nConcrete, m_nBarGrade, m_ffc);
  alpha1 = c.alpha1;
  beta1 = c.beta1;
  beta_c = c.beta_c;
  eps_cu = c.eps_cu;
  m_fXib = beta1 / (1 + m_ffy / (m_fEs * eps_cu));
  if (m_bSpan == 0) {
    if (m_nSeismicGrade == 1 || m_nSeismicGrade == 5)
      m_fXib = 0.25f;
    else if (m_nSeismicGrade == 2 || m_nSeismicGrade == 3)
      m_fXib = 0.35f;
  }
  m_fAlphaSb = m_fXib * (1 - 0.5f * m_fXib);
  default_min_PJ();
  default_max_PJ();
}

void LCHZLJS_2010::default_min_PJ() {
  if (!bMinPJ) {
    m_fRouMinYa = m_fRouMinEnd = m_fRouMinSpan = m_fRouSvMin = 0;
    return;
  }
  m_fRouMinYa = 0.002f;
  vsWan.SetVar("Wan.RTF.AsMinBentYa", "受压纵筋最小配筋率", "ρ`smin~=%.4f", m_fRouMinYa);

  const float ft = m_fft, fy = m_ffy;
  const char* fmt = "ρ`smin~=max{%.4f,%.2ff`t~/f`y~=%.2f×%.2f/%.0f=%.4f}=%.4f";
  auto apply = [&](float A, float B, float& target, const char* name, const char* caption) {
    const float kf = B * ft / fy;
    target = std::max(A, kf);
    this->vsWan.SetVar(name, caption, fmt, A, B, B, ft, fy, kf, target);
  };
  auto mid = [&](const MinColumn& c) {
    apply(c.midA, c.midB, m_fRouMinSpan, "Wan.RTF.AsMinBentZ", "跨中受拉纵筋最小配筋率");
  };
  auto end = [&](const MinColumn& c) {
    apply(c.endA, c.endB, m_fRouMinEnd, "Wan.RTF.AsMinBentB", "梁端受拉纵筋最小配筋率");
  };
  int g = m_nSeismicGrade;
  if (m_nBeamType == BEAM_ORDINARY || m_nBeamType == BEAM_SLAB) {
    mid(kMinTable[0]);
    end(kMinTable[0]);
  } else if (m_nBeamType == BEAM_FRAME) {
    VrJGFunEx::CorrectIndex(g, 0, 5, 0, nullptr);
    end(kMinTable[g]);
    mid(kMinTable[g]);
  }

  float kSv = 0.24f;
  if (m_nBeamType == BEAM_FRAME) {
    switch (m_nSeismicGrade) {
      case 1:
      case 5: kSv = 0.30f; break;
      case 2: kSv = 0.28f; break;
      case 3:
      case 4: kSv = 0.26f; break;
      default: break;
    }
  }
  m_fRouSvMin = kSv * ft / m_ffyv;
}

void LCHZLJS_2010::default_max_PJ() {
  m_fRouMax = m_fXib * alpha1 * m_ffc / m_ffy;
  if (m_fRouMax > 0.025f) m_fRouMax = 0.025f;
  m_fRouMaxEnd = 0.025f;
}

float LCHZLJS_2010::GetHw() {
  switch (JieMian_Shape()) {
    case 1: return m_fh0 - hfShang;
    case 2: return m_fH - hfXia;
    case 3: return m_fH - hfXia - hfShang;
    default: return m_fh0;
  }
}

void LCHZLJS_2010::Ini_PreCal() {
  Ini_CJCX();
  ClearLcMsg();
  for (int k = 0; k < 4; ++k) {
    bGouZaoNiu[k] = 0;
    strGouZaoNiu[k][0] = '\0';
  }
}

float LCHZLJS_2010::BetaV() {
  const float hw = GetHw();
  float beta = 0.25f;
  VrJGFunEx::JH_GetLinePointY(4, 0.25f, 6, 0.20f, hw / m_fB, beta, 0);
  return beta;
}

// ---------------------------------------------------------------- bending

void LCHZLJS_2010::Bent_Jx() {
  Ini_PreCal();
  const float b = m_fB, h = m_fH, h0 = m_fh0, as1 = m_fas1, fy = m_ffy, fy1 = fy_c, xib = m_fXib;
  const float C = alpha1 * m_ffc;
  float As = m_fAs;
  const float As1 = m_fAs1;
  const float rho = As / (b * h);
  const float rho0 = As / (b * h0);
  const float rhoMin = RouMinOfPosition();
  const bool under = rho < rhoMin;
  const float Mcr = CrackGamma(1.55f, h) * 0.55f * m_fft * (b * h * h / 6);
  const float Mb = (1 - 0.5f * xib) * C * b * h0 * h0 * xib;
  auto overXi = [&](float x, float extra) {
    const float Asb = xib * h0 * b * m_ffc * alpha1 / fy + extra;
    if (m_nSeismicGrade == 0)
      SetLcMsg(kLcOver,
               "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > ξb = %.2f\n(承载力按达到相对界限受压区高度ξb计算,有效受拉区纵筋%.2fmm2)\n",
               x / h0, xib, Asb);
    else
      SetLcMsg(kLcOver,
               "抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > %.2f\n(承载力按达到相对受压区高度限值%.2f计算,有效受拉区纵筋%.2fmm2)\n",
               x / h0, xib, xib, Asb);
  };

  float Mu;
  if (As <= 0.001f) {
    SetLcMsg(kLcUnder, kNoBars);
    Mu = Mcr;
  } else if (As1 <= 0.001f) {
    float x = As * fy / (C * b);
    if (under) {
      SetLcMsg(kLcUnder, kUnder, rho * 100, rhoMin * 100);
      Mu = std::max((h0 - x / 2) * As * fy, Mcr);
    } else {
      if (rho0 > m_fRouMax) {
        As = m_fRouMax * b * h0;
        if (m_fRouMax == 0.025f && m_nSeismicGrade > 0)
          SetLcMsg(kLcOver,
                   "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n(承载力按受拉纵筋最大配筋率%.2f%%计算,有效受拉区纵筋%.2fmm2)\n",
                   rho * 100, m_fRouMax * 100, m_fRouMax * 100, As);
        else
          SetLcMsg(kLcOver,
                   "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n(承载力按达到相对界限受压区高度csi_b计算,有效受拉区纵筋%.2fmm2)\n",
                   rho * 100, m_fRouMax * 100, As);
        x = As * fy / (C * b);
      }
      if (x >= xib * h0 + 0.00001f) {
        overXi(x, 0);
        Mu = Mb;
      } else {
        Mu = (h0 - x / 2) * As * fy;
      }
    }
  } else {
    float x = (fy * As - fy1 * As1) / (C * b);
    if (under) {
      if (x < 2 * as1) x = 2 * as1;
      SetLcMsg(kLcUnder, kUnder, rho * 100, rhoMin * 100);
      Mu = std::max((h0 - x / 2) * As * fy, Mcr);
    } else {
      if (m_nSeismicGrade > 0 && rho0 > m_fRouMaxEnd) {
        SetLcMsg(kLcOver, "抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n(承载力按受拉纵筋最大配筋率%.2f%%计算)\n",
                 rho * 100, m_fRouMaxEnd * 100, m_fRouMaxEnd * 100);
        As = m_fRouMaxEnd * b * h0;
        x = (fy * As - fy1 * As1) / (C * b);
      }
      const float Ms = (h0 - as1) * As1 * fy1;
      if (As <= As1) {
        Mu = (h0 - as1) * As * fy;
      } else if (x > 2 * as1 && x > xib * h0) {
        overXi(x, As1);
        Mu = Ms + Mb;
      } else if (x > 2 * as1) {
        Mu = Ms + (h0 - x / 2) * C * b * x;
      } else {
        Mu = (h0 - as1) * As * fy;
      }
    }
  }
  if (m_bKangZhen) Mu = Mu / m_fGamaREM;
  m_fM = Mu;
}

void LCHZLJS_2010::Bent_Gzx() {
  Ini_PreCal();
  const float b = m_fB, h = m_fH, h0 = m_fh0, as = m_fas, as1 = m_fas1, fy = m_ffy, fy1 = fy_c, xib = m_fXib;
  const float bf = bfXia, hf = hfXia, bf1 = bfShang, hf1 = hfShang;
  const float C = alpha1 * m_ffc;
  float As = m_fAs;
  const float As1 = m_fAs1;

  // Gross section and its modulus on the tension face.
  const float A = (h - hf - hf1) * b + bf1 * hf1 + bf * hf;
  const float y0 = (b * h * h + (bf1 - b) * hf1 * (2 * h - hf1) + (bf - b) * hf * hf) / (2 * A);
  const float I0 = b * h * (h / 2 - y0) * (h / 2 - y0) + b * h * h * h / 12 +
                   (bf1 - b) * hf1 * (h - y0 - hf1 / 2) * (h - y0 - hf1 / 2) + (bf1 - b) * hf1 * hf1 * hf1 / 12 +
                   (bf - b) * hf * (y0 - hf / 2) * (y0 - hf / 2) + (bf - b) * hf * hf * hf / 12;
  const float W = I0 / y0;
  const int shape = JieMian_Shape();
  const float rb = bf / b, rt = hf / h;
  float gammaM = 1.55f;
  switch (shape) {
    case 1: gammaM = 1.50f; break;
    case 2: gammaM = rb <= 2 ? 1.50f : (rt >= 0.2f ? 1.45f : 1.40f); break;
    case 3: gammaM = rb <= 2 ? 1.45f : (rt >= 0.2f ? 1.40f : 1.35f); break;
    default: break;
  }
  const float Mcr = CrackGamma(gammaM, h) * 0.55f * m_fft * W;

  const float rho = As / (A - (bf1 - b) * hf1);
  const float rhoMin = RouMinOfPosition();
  const bool under = rho < rhoMin;
  const float Mf1 = (h0 - hf1 / 2) * (bf1 - b) * C * hf1;
  const float web = (h0 - (h - hf) / 2) * (h - hf) * C * b;
  auto lower = [&](float z) {
    const float t = z - h + hf;
    return t * ((hf - as) - t / 2) * C * bf;
  };
  const float zb = xib * h0;
  auto over = [&](float depth) { SetLcMsg(kLcOver, kOverXi, depth / h0, xib); };

  float Mu;
  if (As <= 0.001f) {
    SetLcMsg(kLcUnder, kNoBars);
    Mu = Mcr;
  } else if (As1 <= 0.001f) {
    float x0 = As * fy / (C * bf1);
    if (under) {
      SetLcMsg(kLcUnder, kUnder, rho * 100, rhoMin * 100);
      Mu = std::max((h0 - x0 / 2) * As * fy, Mcr);
    } else {
      const float Aref = (bf - b) * hf + b * h;
      const float AsMax = FlangedMaxAs(C, b, h0, bf1, hf1, xib, fy, m_fRouMax, xib * C / fy, Aref, bf, h - hf);
      if (As > AsMax) {
        SetLcMsg(kLcOver, kOverRatio, rho * 100, AsMax / Aref * 100);
        As = AsMax;
        x0 = As * fy / (C * bf1);
        As -= 0.01f;
      }
      if (x0 > hf1) {
        const float x = (As * fy - (bf1 - b) * C * hf1) / (C * b);
        if (x > h - hf) {
          const float z = (As * fy - (bf1 - b) * C * hf1 - (h - hf) * C * b) / (bf * C) + h - hf;
          if (z > zb) {
            over(z);
            if (hf1 < zb && h - hf < zb)
              Mu = lower(zb) + web + Mf1;
            else if (hf1 < zb)
              Mu = (1 - 0.5f * xib) * C * b * h0 * h0 * xib + Mf1;
            else
              Mu = (1 - 0.5f * xib) * C * bf1 * h0 * h0 * xib;
          } else {
            Mu = lower(z) + web + Mf1;
          }
        } else if (x > zb) {
          over(x);
          Mu = hf1 < zb ? (1 - 0.5f * xib) * C * b * h0 * h0 * xib + Mf1 : (1 - 0.5f * xib) * C * bf1 * h0 * h0 * xib;
        } else {
          Mu = (h0 - x / 2) * C * b * x + Mf1;
        }
      } else if (x0 > zb) {
        over(x0);
        Mu = (1 - 0.5f * xib) * C * bf1 * h0 * h0 * xib;
      } else {
        Mu = (h0 - x0 / 2) * As * fy;
      }
    }
  } else {
    float x0 = (fy * As - fy1 * As1) / (C * bf1);
    const float Ms = (h0 - as1) * As1 * fy1;
    if (under) {
      SetLcMsg(kLcUnder, kUnder, rho * 100, rhoMin * 100);
      Mu = std::max((h0 - x0 / 2) * As * fy, Mcr);
    } else {
      if (m_nSeismicGrade > 0 && rho > m_fRouMaxEnd) {
        SetLcMsg(kLcOver, kOverRatio, rho * 100, m_fRouMaxEnd * 100);
        As = ((bf - b) * hf + b * h) * m_fRouMaxEnd;
        x0 = (fy * As - fy1 * As1) / (C * bf1);
      }
      if (As <= As1) {
        Mu = std::max((h0 - as1) * As * fy, Mcr);
      } else if (x0 > hf1) {
        const float x = (As * fy - As1 * fy1 - (bf1 - b) * hf1 * C) / (C * b);
        if (h - hf < zb) {
          if (x <= 2 * as1) {
            Mu = (h0 - as1) * As * fy;
          } else if (x <= h - hf) {
            Mu = Ms + (h0 - x / 2) * C * b * x + Mf1;
          } else {
            const float z = (As * fy - As1 * fy1 - (bf1 - b) * C * hf1 - (h - hf) * C * b) / (C * bf) + h - hf;
            if (z <= 2 * as1) {
              Mu = (h0 - as1) * As * fy;
            } else if (z > zb) {
              over(z);
              Mu = Ms + lower(zb) + web + Mf1;
            } else {
              Mu = Ms + lower(z) + web + Mf1;
            }
          }
        } else if (x <= 2 * as1) {
          Mu = (h0 - as1) * As * fy;
        } else if (x > zb) {
          over(x);
          Mu = hf1 < zb ? Ms + (1 - 0.5f * xib) * C * b * h0 * h0 * xib + Mf1
                        : Ms + (1 - 0.5f * xib) * C * bf1 * h0 * h0 * xib;
        } else {
          Mu = Ms + (h0 - x / 2) * C * b * x + Mf1;
        }
      } else if (x0 <= 2 * as1) {
        Mu = (h0 - as1) * As * fy;
      } else if (x0 > zb) {
        over(x0);
        Mu = Ms + (1 - 0.5f * xib) * C * bf1 * h0 * h0 * xib;
      } else {
        Mu = Ms + (h0 - x0 / 2) * C * bf1 * x0;
      }
    }
  }
  if (m_bKangZhen) Mu = Mu / m_fGamaREM;
  m_fM = Mu;
}

// ---------------------------------------------------------------- shear

void LCHZLJS_2010::Shear_Jx() {
  Ini_PreCal();
  const float b = m_fB, h0 = m_fh0;
  float betaV = BetaV();
  if (m_bKangZhen) betaV = m_fL0 * 1000 / m_fH > 2.5f ? 0.20f : 0.15f;
  const int s = m_nGuJinJianJu;
  const float Asv = m_fAv;
  // Stirrups without a spacing count for nothing (Ini has reported it).
  const float perLength = s > 0 ? Asv / static_cast<float>(s) : 0.0f;
  const float rhoSv = perLength / b;
  if (rhoSv < m_fRouSvMin)
    SetLcMsg(kLcStirrups, "抗剪箍筋不足 配箍率Av/(b*s) = %.2f%% < Av_min = %.2f%%\n", rhoSv * 100, m_fRouSvMin * 100);
  float Vu, Vmax;
  if (!m_bKangZhen) {
    Vu = 0.7f * m_fft * b * h0 + m_ffyv * perLength * h0;
    Vmax = betaV * beta_c * m_ffc * b * h0;
  } else {
    Vu = (0.42f * m_fft * b * h0 + m_ffyv * perLength * h0) / m_fGamaREV;
    Vmax = betaV * beta_c * m_ffc * b * h0 / m_fGamaREV;
  }
  if (Vmax < Vu) Vu = Vmax;
  m_fV = Vu;
}

void LCHZLJS_2010::Shear_Gzx() { Shear_Jx(); }
