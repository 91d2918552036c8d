// Civil air-defence beams by the 1989 code.
#include <algorithm>
#include <cmath>

#include "calcore/BeamCivil1989.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"

namespace {

// The 1989 dynamic factor of a bar grade code (grade III takes 1.27, unlike
// the later edition).
float BarFactor1989(int code) {
  switch (code) {
    case 1: return 1.5f;
    case 2: return 1.35f;
    case 3: return 1.27f;
    default: return 1.0f;
  }
}

constexpr float kConcreteFactor1989 = 1.5f;
// Applied to the concrete strengths only, and only when the caller asks for the reduction.
constexpr float kReduce1989 = 0.85f;

// Minimum ratio by concrete grade: the compression bars always, the tension
// bars of ordinary beams and slabs.
float GradeMinimum(int concrete) {
  // The bounds are inclusive: 20 still gives 0.002 and 55 still gives 0.0025.
  if (concrete <= 20) return 0.002f;
  if (concrete <= 55) return 0.0025f;
  return 0.003f;
}

// Span reduction of the concrete shear strength for slender beams (l in m,
// h0 in mm).
float SpanReduction(float l, float h0) {
  // For l = 5 and h0 = 500, lambda is 10 and the factor 1 - 2/15 = 0.867.
  const float lambda = 1000 * l / h0;
  return lambda <= 8 ? 1.0f : std::max(0.6f, 1 - (lambda - 8) / 15);
}

}  // namespace

PJ_BEAM_RF_OLD::PJ_BEAM_RF_OLD() : m_bEndSection(1), m_fShearFactor(1), m_fFtkD(0), m_fFcD(0) {}

void PJ_BEAM_RF_OLD::Ini_QiangBan(int nConcrete, int nBarGrade, int nStirrupGrade, int, int as, int as1,
                                  BEAM_TYPE nBeamType, float factor, int reduce) {
  // Set before default_min_PJ runs at the end, since that method reads the flag; the set-up
  // therefore yields the beam-end stirrup minimum.
  m_bEndSection = 1;
  m_fShearFactor = factor;
  m_fas = static_cast<float>(as);
  m_fas1 = static_cast<float>(as1);
  m_nBeamType = nBeamType;
  if (m_fas <= 0 || m_fas1 <= 0) {
    tell_error(201, "配筋计算时 as 和 as' 错 !");
    m_fas = m_fas1 = 35;
  }
  m_nSeismicGrade = 0;
  m_fGamaREM = m_fGamaREV = m_fGamaRET = 1;
  m_nConcrete = nConcrete;
  m_nBarGrade = nBarGrade;
  m_nStirrupGrade = nStirrupGrade;
  // Always from the tables, so that a second set-up does not apply the
  // factors twice.
  Con_Prop con;
  get_rc_property(nConcrete, &con);
  m_ffc = con.fc;
  m_ffcm = con.fcm;
  m_fft = con.ft;
  m_fFtkD = con.ftk;
  Rein_Prop bar;
  get_rein_property(nBarGrade, &bar);
  m_fEs = bar.Es > 0 ? bar.Es : 200000.0f;
  m_ffy = bar.fy;
  Rein_Prop stirrup;
  get_rein_property(nStirrupGrade, &stirrup);
  m_ffyv = stirrup.fy;
  if (m_ffc <= 0 || m_ffcm <= 0) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    m_ffc = m_ffcm = 10;
  }
  if (m_ffy <= 0 || m_ffyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    m_ffy = m_ffyv = 310;
  }
  // Taken after the fallback, so it is positive, and before the dynamic factor, because the
  // high-strength cap below divides by the static value.
  const float fcStatic = m_ffc;
  m_ffc *= kConcreteFactor1989;
  m_ffcm *= kConcreteFactor1989;
  m_fft *= kConcreteFactor1989;
  m_fFtkD *= kConcreteFactor1989;
  m_ffy *= BarFactor1989(nBarGrade);
  m_ffyv *= BarFactor1989(nStirrupGrade);
  // The dynamic fc before any reduction, kept for the stirrup minimum; the later changes to m_ffc
  // must not reach it.
  m_fFcD = m_ffc;
  if (reduce) {
    m_ffc *= kReduce1989;
    m_ffcm *= kReduce1989;
    m_fft *= kReduce1989;
    m_fFtkD *= kReduce1989;
  }
  // The shear strength of the 1989 designs is fc-based: the factor and the
  // high-strength cap act on fc alone; fcm keeps the bending strength.
  m_ffc *= factor;
  // The test looks at the factored fc, the root at the static one. A static 23.5 with factor 1 and
  // no reduction becomes 35.25 and is then scaled by 0.799 to about 28.2.
  if (m_ffc > 15) m_ffc *= std::sqrt(15 / fcStatic);
  m_fft1 = m_fft;
  // With fy = 418.5 and Es = 200000 this is 0.8 / (1 + 418.5/660) = 0.49.
  m_fXib = 0.8f / (1 + m_ffy / (0.0033f * m_fEs));
  m_fAlphaSb = m_fXib * (1 - 0.5f * m_fXib);
  default_min_PJ();
  default_max_PJ();
}

void PJ_BEAM_RF_OLD::Ini_Liang(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as,
                               int as1, BEAM_TYPE nBeamType, float h, float l, float factor, int reduce) {
  Ini_QiangBan(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, factor, reduce);
  m_fh0 = h - m_fas;
  // Only fc is lowered for the span. Bending works with fcm, and the ratio limits were already
  // fixed by the call above.
  m_ffc *= SpanReduction(l, m_fh0);
}

void PJ_BEAM_RF_OLD::default_min_PJ() {
  m_fRouMinYa = GradeMinimum(m_nConcrete);
  // Frame beams have their own tension minimums, with mid-span dropping to 0.0015 below concrete
  // 36; the compression minimum above follows the concrete grade for all types.
  if (m_nBeamType == BEAM_FRAME) {
    m_fRouMinEnd = 0.002f;
    m_fRouMinSpan = m_nConcrete < 36 ? 0.0015f : 0.002f;
  } else {
    m_fRouMinEnd = m_fRouMinSpan = GradeMinimum(m_nConcrete);
  }
  // With a dynamic fc of 22.5 and fyv = 315 this gives 0.00143, which a beam end raises to 0.0015.
  m_fRouSvMin = 0.02f * m_fFcD / m_ffyv;
  if (m_bEndSection) m_fRouSvMin = std::max(m_fRouSvMin, 0.0015f);
}

void PJ_BEAM_RF_OLD::default_max_PJ() { m_fRouMax = m_fRouMaxEnd = 0.015f; }

void PJ_BEAM_RF_OLD::set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int) {
  m_bKangZhen = 0;
  m_bSpan = bSpan;
  m_bEndSection = bSpan == 0 ? 1 : 0;
  // The NaN test is needed because std::clamp would hand a NaN straight through.
  m_fZeta = std::clamp(std::isnan(zeta) ? 0.6f : zeta, 0.6f, 1.7f);
  m_fM0 = std::fabs(M);
  m_fV0 = std::fabs(V);
  m_fT0 = std::fabs(T);
  m_fM = m_fM0 * m_fGamaREM;
  m_fV = m_fV0 * m_fGamaREV;
  m_fT = m_fT0 * m_fGamaRET;
  m_fB = b;
  m_fH = h;
  if (!(m_fB > 0) || !(m_fH > 0)) {
    tell_error(210, "配筋计算时截面宽高错误 ！");
    m_fB = 200;
    m_fH = 500;
  }
  // Overrides the h0 left by Ini_Liang, using the cover from the set-up and the depth of this
  // section.
  m_fh0 = m_fH - m_fas;
  if (!(m_fh0 > 0)) {
    tell_error(210, "配筋计算时 h0错误 ！");
    m_fh0 = 300;
  }
  m_fAs = m_fAs1 = m_fAv = m_fAst = m_fAst1 = m_fAsv = 0;
  Ini_CJCX();
}

// Needs the strengths from a set-up and the section from set_value. Bending uses fcm here, while
// the shear reductions sit in m_ffc and do not affect the result.
void PJ_BEAM_RF_OLD::Bent_SJ() {
  for (int& flag : m_bMsg) flag = 0;
  const float b = m_fB, h = m_fH, h0 = m_fh0, fy = m_ffy, fcm = m_ffcm;
  const float alphaS = m_fM / (fcm * b * h0 * h0);
  // Returning here keeps the root below real, and the marker area replaces both results before any
  // minimum is applied.
  if (alphaS >= m_fAlphaSb) {
    SetMsg(1, "抗弯纵筋超筋(配筋率>csi_bd*fcmd/fyd = %.2f%%),请重新设计截面 !\n", 100 * m_fXib * fcm / fy);
    m_fAs = m_fAs1 = 888888.875f;
    return;
  }
  float As = (1 - std::sqrt(1 - 2 * alphaS)) * fcm * b * h0 / fy;
  if (As < m_fRouMinSpan * b * h) {
    SetMsg(2, "抗弯拉筋构造配筋:  Us=%8.4f   <   Us_min=%8.4f\n", As / (b * h), m_fRouMinSpan);
    As = m_fRouMinSpan * b * h;
  }
  const float rho = As / (b * h0);
  // Compression steel is computed only above 1.5% tension steel, measured on b * h0. For a ratio
  // of 0.018, fcm = 24.75 and fy = 418.5 it is 0.018 - 0.0099 = 0.0081.
  const float rho1 = rho > 0.015f ? rho - fcm / (6 * fy) : 0.0f;
  float As1 = rho1 * b * h0;
  if (m_bSpan == 0) As1 = std::max(As1, As / 3);
  // The floor follows the concrete grade even in frame beams, whose tension minimum may be lower.
  As1 = std::max(As1, GradeMinimum(m_nConcrete) * b * h);
  m_fAs = As;
  m_fAs1 = As1;
}
