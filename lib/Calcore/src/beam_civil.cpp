// Civil air-defence beams by the 2002 code, and the bracket-type member.
#include <algorithm>
#include <cmath>

#include "calcore/BeamCivil.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"

namespace {

// Dynamic factor of a bar grade code.
float BarFactor(int code) {
  // An unknown code gets 1.0, which leaves the static strength unchanged.
  switch (code) {
    case 1: return 1.5f;
    case 2: return 1.35f;
    case 3:
    case 4: return 1.2f;
    default: return 1.0f;
  }
}

float ConcreteFactor(int grade) { return grade >= 60 ? 1.4f : 1.5f; }

// The set-up both civil-defence classes share. withSpan: the beam set-up
// (h0 and the span reduction of the shear strengths).
template <class RF>
void IniCivil(RF& o, int nConcrete, int nBarGrade, int nStirrupGrade, int as, int as1, BEAM_TYPE nBeamType,
              bool withSpan, float h, float l, int reduce) {
  // The order of the steps matters: table strengths, replacement of bad values, dynamic factors,
  // optional concrete reduction, ratio limits, and only then the span reduction. The strengths are
  // read afresh from the tables, so repeated set-ups do not compound the factors.
  o.m_fas = static_cast<float>(as);
  o.m_fas1 = static_cast<float>(as1);
  o.m_nBeamType = nBeamType;
  if (o.m_fas <= 0 || o.m_fas1 <= 0) {
    tell_error(201, "配筋计算时 as 和 as' 错 !");
    o.m_fas = o.m_fas1 = 35;
  }
  o.m_nSeismicGrade = 0;
  o.m_fGamaREM = o.m_fGamaREV = o.m_fGamaRET = 1;
  o.m_nConcrete = nConcrete;
  o.m_nBarGrade = nBarGrade;
  o.m_nStirrupGrade = nStirrupGrade;
  Con_Prop con;
  get_rc_property(nConcrete, &con);
  o.m_ffc = con.fc;
  o.m_ffcm = con.fcm;
  o.m_fft = con.ft;
  o.m_fFtkD = con.ftk;
  Rein_Prop bar;
  get_rein_property(nBarGrade, &bar);
  o.m_fEs = bar.Es > 0 ? bar.Es : 200000.0f;
  o.m_ffy = bar.fy;
  Rein_Prop stirrup;
  get_rein_property(nStirrupGrade, &stirrup);
  o.m_ffyv = stirrup.fy;
  // These parameters are looked up with the static fc, before the dynamic factor is applied.
  const canshu c = GetCanShu(nConcrete, nBarGrade, o.m_ffc);
  o.m_fAlpha1 = c.alpha1;
  o.m_fBeta1 = c.beta1;
  o.m_fBetaC = c.beta_c;
  o.m_fEpsCu = c.eps_cu;
  if (o.m_ffc <= 0 || o.m_ffcm <= 0) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    o.m_ffc = o.m_ffcm = 10;
  }
  if (o.m_ffy <= 0 || o.m_ffyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    o.m_ffy = o.m_ffyv = 310;
  }
  // For concrete 30 with fc = 14.3 the dynamic value is 21.45; grade 2 steel with fy = 300 becomes
  // 405.
  const float kc = ConcreteFactor(nConcrete);
  o.m_ffc *= kc;
  o.m_fft *= kc;
  o.m_fFtkD *= kc;
  o.m_ffcm *= kc;
  o.m_ffy *= BarFactor(nBarGrade);
  o.m_ffyv *= BarFactor(nStirrupGrade);
  if (withSpan) o.m_fh0 = h - o.m_fas;
  // The 0.9 acts on the concrete strengths only; both steel strengths keep their full dynamic
  // value.
  if (reduce) {
    o.m_ffc *= 0.9f;
    o.m_fft *= 0.9f;
    o.m_fFtkD *= 0.9f;
    o.m_ffcm *= 0.9f;
  }
  // The dynamic fy lowers the balanced depth: with beta1 = 0.8, fy = 405 and Es * eps_cu = 660 it
  // is 0.496, against 0.55 for the static 300.
  o.m_fXib = o.m_fBeta1 / (1 + o.m_ffy / (o.m_fEs * o.m_fEpsCu));
  o.m_fAlphaSb = o.m_fXib * (1 - 0.5f * o.m_fXib);
  // Keeps ft as it is before the span reduction. The limits are also set here, because the minimum
  // for grade 1 bars reads m_fft, which is lowered further down.
  o.m_fft1 = o.m_fft;
  o.default_min_PJ();
  o.default_max_PJ();
  if (withSpan) {
    // l is in metres and h0 in millimetres. For l = 6 and h0 = 565, lambda is 10.6 and psi1 is
    // 0.825; from lambda = 14 upwards the floor of 0.6 holds.
    const float lambda = 1000 * l / o.m_fh0;
    const float psi1 = lambda <= 8 ? 1.0f : std::max(0.6f, 1 - (lambda - 8) / 15);
    o.m_fft = o.m_fft * psi1 * o.m_fShearFactor;
    // The reduced fc goes to a separate member so that bending still works with the full m_ffc.
    o.m_fFcV = o.m_ffc * psi1 * o.m_fShearFactor;
  } else {
    // A strip has no span reduction; its shear designs use the dynamic fc.
    o.m_fFcV = o.m_ffc;
  }
}

// Stirrup minimum from the dynamic ft of the concrete table (before the span
// reduction of the set-up).
template <class RF>
float StirrupMinCivil(const RF& o, int reduce) {
  // m_ffyv must already hold the dynamic value. For ft = 1.43, factor 1.5 and fyv = 315 the result
  // is 0.24 * 2.145 / 315 = 0.00163.
  Con_Prop con;
  get_rc_property(o.m_nConcrete, &con);
  float ftd = con.ft * ConcreteFactor(o.m_nConcrete);
  if (reduce) ftd *= 0.9f;
  return 0.24f * ftd / o.m_ffyv;
}

template <class RF>
void MinRatiosCivil(RF& o, int reduce) {
  float rho;
  if (o.m_nConcrete <= 35)
    rho = 0.0025f;
  else if (o.m_nConcrete <= 55)
    rho = 0.003f;
  else
    rho = 0.0035f;
  // Grade 1 bars ignore the concrete steps above and use the strength ratio: ft = 2.145 and fy =
  // 315 give 0.00306.
  if (o.m_nBarGrade == 1) rho = std::max(0.002f, 0.45f * o.m_fft / o.m_ffy);
  o.m_fRouMinSpan = o.m_fRouMinEnd = rho;
  o.m_fRouSvMin = StirrupMinCivil(o, reduce);
}

template <class RF>
void MaxRatioCivilDesign(RF& o) {
  // Balanced ratio, then a cap by concrete and bar grade. With xi_b = 0.496, alpha1 = 1, fc =
  // 21.45 and fy = 405 it is 0.0263, cut to 0.025 for concrete 30 with grade 2 bars. Grade 1 bars
  // have no cap.
  float rho = o.m_fXib * o.m_fAlpha1 * o.m_ffc / o.m_ffy;
  if (o.m_nConcrete < 26) {
    if (o.m_nBarGrade == 2) rho = std::min(rho, 0.022f);
    else if (o.m_nBarGrade > 2) rho = std::min(rho, 0.02f);
  } else {
    if (o.m_nBarGrade == 2) rho = std::min(rho, 0.025f);
    else if (o.m_nBarGrade > 2) rho = std::min(rho, 0.024f);
  }
  o.m_fRouMax = o.m_fRouMaxEnd = rho;
}

// Steps of set_value both classes share: no seismic combination, the
// position kept as given, results and messages cleared.
template <class RF>
void SetValueCivil(RF& o, float M, float V, float T, float b, float h, int bSpan, float zeta) {
  // Loads one section after a set-up, whose covers and gamma factors it relies on.
  o.m_bKangZhen = 0;
  o.m_bSpan = bSpan;
  o.m_bEndSection = bSpan == 0 ? 1 : 0;
  o.m_fZeta = zeta;
  if (o.m_fZeta > 1.7f) o.m_fZeta = 1.7f;
  // Written as a negated comparison so that a NaN, which passes the upper test untouched, also
  // ends up at 0.6.
  if (!(o.m_fZeta >= 0.6f)) o.m_fZeta = 0.6f;
  o.m_fM0 = std::fabs(M);
  o.m_fV0 = std::fabs(V);
  o.m_fT0 = std::fabs(T);
  o.m_fM = o.m_fM0 * o.m_fGamaREM;
  o.m_fV = o.m_fV0 * o.m_fGamaREV;
  o.m_fT = o.m_fT0 * o.m_fGamaRET;
  o.m_fB = b;
  o.m_fH = h;
  // The negated tests catch NaN as well as zero and negative sizes. One bad size replaces both.
  if (!(o.m_fB > 0) || !(o.m_fH > 0)) {
    tell_error(210, "配筋计算时截面宽高错误 ！");
    o.m_fB = 200;
    o.m_fH = 500;
  }
  // Replaces the h0 of the set-up with that of this section; the span reduction already applied to
  // the shear strengths is not recomputed.
  o.m_fh0 = o.m_fH - o.m_fas;
  if (!(o.m_fh0 > 0)) {
    tell_error(210, "配筋计算时 h0错误 ！");
    o.m_fh0 = 300;
  }
  o.m_fAs = o.m_fAs1 = o.m_fAv = o.m_fAst = o.m_fAst1 = 0;
  o.Asv = 0;
  o.Ini_CJCX();
}

}  // namespace

// ---------------------------------------------------------------- PJ_BEAM_RF_2002

PJ_BEAM_RF_2002::PJ_BEAM_RF_2002()
    : m_bEndSection(0), m_fSpanL(0), m_fShearFactor(1), m_bReduceConcrete(0), m_fFtkD(0), m_fFcV(0) {}

void PJ_BEAM_RF_2002::Ini_Liang(int nConcrete, int nBarGrade, int nStirrupGrade, int, int as, int as1,
                                BEAM_TYPE nBeamType, float h, float l, float factor, int reduce) {
  // The members are stored first because IniCivil reads the shear factor and, through
  // default_min_PJ, the reduction flag. The unnamed fourth argument is ignored; the set-up fixes
  // the seismic grade at 0.
  m_fSpanL = l;
  m_fShearFactor = factor;
  m_bReduceConcrete = reduce;
  IniCivil(*this, nConcrete, nBarGrade, nStirrupGrade, as, as1, nBeamType, true, h, l, reduce);
}

void PJ_BEAM_RF_2002::Ini_QiangBan(int nConcrete, int nBarGrade, int nStirrupGrade, int, int as, int as1,
                                   BEAM_TYPE nBeamType, float factor, int reduce) {
  m_fShearFactor = factor;
  m_bReduceConcrete = reduce;
  // No depth is known at this point, so h0 is left for set_value.
  IniCivil(*this, nConcrete, nBarGrade, nStirrupGrade, as, as1, nBeamType, false, 0, 0, reduce);
}

void PJ_BEAM_RF_2002::default_min_PJ() { MinRatiosCivil(*this, m_bReduceConcrete); }

// The set-up installs this flat 1.5%. RF_SJ_max_PJ has to be called after it to get the higher
// design limit.
void PJ_BEAM_RF_2002::default_max_PJ() { m_fRouMax = m_fRouMaxEnd = 0.015f; }

void PJ_BEAM_RF_2002::RF_SJ_max_PJ() { MaxRatioCivilDesign(*this); }

void PJ_BEAM_RF_2002::set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int) {
  SetValueCivil(*this, M, V, T, b, h, bSpan, zeta);
  // The stirrup minimum starts from the set-up's value at every section, so
  // that a beam-end raise does not stay with the next section.
  m_fRouSvMin = StirrupMinCivil(*this, m_bReduceConcrete);
  if (m_bSpan == 0) {
    // Raise for beam ends, using the perimeter of the stirrup core. For as = 35, b = 300 and h =
    // 600, c is 50 and the value is 0.0015 * 600 / (250 + 550) = 0.00113, so the larger of the two
    // counts.
    const float c = 2 * (m_fas - 10);
    m_fRouSvMin = std::max(m_fRouSvMin, 0.0015f * m_fH / ((m_fB - c) + (m_fH - c)));
  }
}

void PJ_BEAM_RF_2002::Bent_SJ() {
  for (int& flag : m_bMsg) flag = 0;
  const float b = m_fB, h = m_fH, h0 = m_fh0, fy = m_ffy, a1fc = m_fAlpha1 * m_ffc;
  // With M = 2.0e8, a1fc = 21.45, b = 300 and h0 = 565, alphaS is 0.097, and fy = 405 then gives
  // As of about 921.
  const float alphaS = m_fM / (a1fc * b * h0 * h0);
  // Besides rejecting over-reinforced sections, this keeps the square root below real, since
  // alpha_sb cannot exceed 0.5. Both areas then hold the marker 888888.875, so callers must not
  // treat it as a steel area.
  if (alphaS >= m_fAlphaSb) {
    SetMsg(0, "抗弯纵筋超筋(配筋率>ξ bd*α1*fcd/fyd = %.2f%%),请重新设计截面 !\n", 100 * m_fXib * a1fc / fy);
    m_fAs = m_fAs1 = 888888.875f;
    return;
  }
  float As = (1 - std::sqrt(1 - 2 * alphaS)) * a1fc * b * h0 / fy;
  if (As < m_fRouMinSpan * b * h) {
    SetMsg(2, "抗弯拉筋构造配筋:  Us=%.2f%%   <   Us_min=%.2f%%\n", 100 * As / (b * h), 100 * m_fRouMinSpan);
    As = m_fRouMinSpan * b * h;
  }
  const float rho = As / (b * h);
  float rho1 = 0;
  // Above 1.5% tension steel the excess is balanced by compression steel. A ratio of 0.02 with
  // a1fc = 21.45 and fy = 405 needs 0.02 - 0.0066 = 0.0134.
  if (rho > 0.015f) {
    rho1 = rho - 0.125f * a1fc / fy;
    // Zero means no recommended limit is known for this combination. Exceeding the limit only
    // raises a message; As is not cut.
    float u = 0;
    if (m_nConcrete >= 25) {
      if (m_nBarGrade == 2) u = m_nConcrete == 25 ? 0.022f : 0.025f;
      else if (m_nBarGrade == 3 || m_nBarGrade == 4) u = m_nConcrete == 25 ? 0.02f : 0.024f;
    }
    if (u > 0 && rho > u)
      SetMsg(1, "抗弯拉筋配筋率: Us=%.2f%%   不宜大于规范规定值Us_max=%.2f%%\n", 100 * rho, 100 * u);
  }
  float As1 = rho1 * b * h;
  // A beam end needs compression steel of at least a third of the tension steel. The minimum ratio
  // is applied last, so it holds for every section.
  if (m_bSpan == 0) As1 = std::max(As1, As / 3);
  As1 = std::max(As1, m_fRouMinSpan * b * h);
  m_fAs = As;
  m_fAs1 = As1;
}

void PJ_BEAM_RF_2002::Sheer() {
  const float fc = m_ffc;
  // The base design reads m_ffc, so the shear value is swapped in for the call and the bending
  // value is put back afterwards; otherwise the next Bent_SJ would use the reduced strength.
  m_ffc = m_fFcV;
  PJ_BEAM_2002::Sheer();
  m_ffc = fc;
}

void PJ_BEAM_RF_2002::Sheer_Twist() {
  const float fc = m_ffc;
  m_ffc = m_fFcV;
  PJ_BEAM_2002::Sheer_Twist();
  m_ffc = fc;
}

// ---------------------------------------------------------------- PJ_BEAM_I_RF

PJ_BEAM_I_RF::PJ_BEAM_I_RF()
    : m_bEndSection(0), m_fSpanL(0), m_fShearFactor(1), m_bReduceConcrete(0), m_fFtkD(0), m_fFcV(0) {}

void PJ_BEAM_I_RF::Ini_Liang(int nConcrete, int nBarGrade, int nStirrupGrade, int, int as, int as1,
                             BEAM_TYPE nBeamType, float h, float l, float factor, int reduce) {
  m_fShearFactor = factor;
  IniCivil(*this, nConcrete, nBarGrade, nStirrupGrade, as, as1, nBeamType, true, h, l, reduce);
}

void PJ_BEAM_I_RF::default_min_PJ() { MinRatiosCivil(*this, 0); }

void PJ_BEAM_I_RF::default_max_PJ() { m_fRouMax = m_fRouMaxEnd = 0.015f; }

void PJ_BEAM_I_RF::RF_SJ_max_PJ() { MaxRatioCivilDesign(*this); }

void PJ_BEAM_I_RF::set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1,
                             int bSpan, float zeta, int) {
  SetValueCivil(*this, M, V, T, b, h, bSpan, zeta);
  // The flange sizes must be in place before the shape is determined, as JieMian_Shape takes no
  // arguments.
  bfXia = bf;
  hfXia = hf;
  bfShang = bf1;
  hfShang = hf1;
  nJieMianShape = JieMian_Shape();
}

// ---------------------------------------------------------------- PJ_BEAM_RF_MKQ

PJ_BEAM_RF_MKQ::PJ_BEAM_RF_MKQ() : m_nMkqMode(0), m_fMkqH(0), m_fMkqA(0), m_fMkqN(0), m_fMkqAl(0) {}

void PJ_BEAM_RF_MKQ::Bent_DJ() {
  const float b = m_fB, h = m_fH, h00 = h - m_fas, fc = m_ffc, ft = m_fft, fy = m_ffy, M = m_fM, V = m_fV;
  const float lambda = (M / V) / h00;
  // Replaces the flat 1.5% maximum with the design limit, which stays in the object after this
  // call.
  RF_SJ_max_PJ();
  const float rhoMax = m_fRouMax;
  bool bracket, minTie = false;
  // Mode 0 treats the member as a bracket when M / (V * h0) is at most 1. Mode 1 always does, and
  // asks for minimum steel only when N / Al is under 1.6 fc. Other modes are designed as ordinary
  // beams.
  if (m_nMkqMode == 0) {
    bracket = lambda <= 1;
  } else if (m_nMkqMode == 1) {
    bracket = true;
    minTie = m_fMkqN / m_fMkqAl < 1.6f * fc;
  } else {
    PJ_BEAM_2002::Bent_DJ();
    return;
  }
  Ini_CJCX();
  if (!bracket) {
    PJ_BEAM_2002::Bent_DJ();
    // Falls linearly above concrete 50: grade 65 gives 0.9 and grade 80 gives 0.8.
    const float betaC = m_nConcrete <= 50 ? 1.0f : 1 - 0.2f * (m_nConcrete - 50) / 30.0f;
    if (0.25f * betaC * fc * 0.8f * b * h00 < V) SetMsg(0, "截面验算不满足！");
    return;
  }
  // Vertical and horizontal force per unit of width; the formulas below work on these.
  const float v = V / b, w = m_fMkqH / b;
  float a = m_fMkqA;
  if (a < 0) {
    tell_error(201, "牛腿竖向力作用点至下柱边缘的距离a不能小于0, 按a=0计算!");
    a = 0;
  }
  float hreq;
  if (a > 0) {
    const float k = v * v / ((0.8f * v + 0.4f * w) * a * ft * 0.8f);
    // Required depth from solving the shear condition for h. With v = 1000, w = 100, ft = 2.145
    // and a = 200, k is 3.47 and hreq about 634. At a = 0 the other branch gives about 397.
    hreq = (std::sqrt(16 / k + 1) + 1) * k * a / 4 + 50;
  } else {
    // A load at the face: the same height condition at its limit a -> 0,
    // where k grows without bound while k*a stays finite.
    const float ka = v * v / ((0.8f * v + 0.4f * w) * ft * 0.8f);
    hreq = 2 * ka / 4 + 50;
  }
  if (h < hreq) SetMsg(0, "截面验算不满足！");
  const float Asmin = m_fRouMinSpan * b * h;
  // For v = 1000, a = 200, w = 100, b = 300, fy = 405 and h00 = 565 this is about 275, below the
  // minimum of 450 that a ratio of 0.0025 gives for h = 600.
  const float Ascalc = (v * a / (0.85f * fy * h00) - 0.45f * w / fy) * b;
  const float As = minTie ? Asmin : std::max(Ascalc, Asmin);
  if (minTie || Ascalc < Asmin) SetMsg(2, "纵筋按构造配筋！");
  // Too much steel is only reported; the computed area is still stored.
  if (As / (b * h) > rhoMax)
    SetMsg(1, "纵筋配筋率为%.2f%%>%.2f%%(最大配筋率)！", 100 * As / (b * h), 100 * rhoMax);
  m_fAs = As;
}

void PJ_BEAM_RF_MKQ::Sheer() {
  const float ft = m_fft;
  // The whole shear design, including the base one, runs with 80% of ft. Both exits must restore
  // the member, or the next call would reduce it again.
  m_fft = 0.8f * ft;
  const float b = m_fB, h00 = m_fH - m_fas, V = m_fV;
  bool bracket;
  if (m_nMkqMode == 0) {
    bracket = (m_fM / V) / h00 <= 1;
  } else if (m_nMkqMode == 1) {
    bracket = true;
  } else {
    PJ_BEAM_2002::Sheer();
    m_fft = ft;
    return;
  }
  Ini_CJCX();
  // Stirrup area per unit length. With V = 300000, a lowered ft of 1.716, b = 300, h00 = 565 and
  // fyv = 315 it is about 0.57. A bracket takes the minimum whatever V is.
  const float Ascalc = (V - 0.7f * m_fft * b * h00) / (0.95f * m_ffyv * h00);
  const float Asmin = m_fRouSvMin * b;
  const float Av = bracket ? Asmin : std::max(Ascalc, Asmin);
  if (bracket || Ascalc < Asmin) SetMsg(2, "抗剪箍筋构造配筋！");
  m_fAv = Av;
  m_fft = ft;
}
