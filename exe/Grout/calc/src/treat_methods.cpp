/*
 * Fits the shared pile calculation to the single treatment methods: granular columns, bonded
 * piles, two pile kinds in one grid, and mixing, jet-grouting and micro piles. Granular columns
 * get their bearing from GranularBearing; bonded piles turn a single pile's capacity into a stress
 * over the pile's section and add the share of the soil. File blocks nest: a derived Read or Write
 * runs its base's first and then handles its own lines, so the order of these calls is the file
 * format. With two pile kinds, SyncPileKinds has to settle formula and length before results are
 * drawn.
 */
#include <algorithm>
#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "grout/treat_item.h"
#include "treat_io.h"
#include "drawkit3d/exactprint.h"

namespace {
constexpr float kPi = 3.1415927f;
// Section area of a round pile from its diameter in metres.
float Area(float D) { return kPi * (D / 2.0f) * (D / 2.0f); }

// ---- granular and compaction columns ---------------------------------------------------

// The composite bearing of a column without pile-capacity factors.
float GranularBearing(const CTreatMethod& m, float z, int upper) {
  // Weighs soil and column by their share of the area. With ratio 0.2, fsk 100 and a stress ratio
  // of 3 the result is 100 * (0.8 + 0.6) = 140. GetSoilBearing has already applied the raise
  // factor within the treated depth.
  const float ratio = m.GetReplacementRatio(), fsk = m.GetSoilBearing(z, upper);
  if (m.m_nFormula == 0) return (1.0f - ratio) * fsk + ratio * m.m_fFpk;
  return fsk * (1.0f - ratio + ratio * m.m_fStressRatio);
}

}  // namespace

// Parameter chapter shared by granular methods. The column's own bearing is printed only where the
// formula uses it, that is, when m_nFormula is not 1. Returns -1 without a file.
int CTreatMethod::WriteGranularParameters(FILE* fp, const char* title, int picture1, int picture0) {
  if (!fp) return -1;
  WriteFrameHead(fp, title, picture1, picture0);
  if (m_nFormula != 1) std::fprintf(fp, "    桩体承载力特征值(单位面积)：      \t%10.3f(kPa)\n", m_fFpk);
  WriteCushionLines(fp);
  WriteRowLines(fp);
  return WriteLayerTable(fp);
}

float CVibroMethod::GetCompositeBearing(float z, int upper) { return GranularBearing(*this, z, upper); }

// The column's modulus raise is the bearing ratio alone: the entered Es factor does not apply.
float CVibroMethod::GetModulusFactor(int layer) {
  // This sets the member itself, which is saved with the item, so asking for the factor changes
  // the object. DeriveCompositeModuli asks a copy for this reason.
  m_fEsFactor = 1.0f;
  return CTreatMethod::GetModulusFactor(layer);
}

float CSandPileMethod::GetCompositeBearing(float z, int upper) { return GranularBearing(*this, z, upper); }

float CSandPileMethod::GetModulusFactor(int layer) {
  m_fEsFactor = 1.0f;
  return CTreatMethod::GetModulusFactor(layer);
}

float CLimePileMethod::GetCompositeBearing(float z, int upper) { return GranularBearing(*this, z, upper); }

float CCompactionPileMethod::GetCompositeBearing(float z, int upper) { return GranularBearing(*this, z, upper); }

float CCompactionPileMethod::GetModulusFactor(int layer) {
  m_fEsFactor = 1.0f;
  return CTreatMethod::GetModulusFactor(layer);
}

float CColumnHammerMethod::GetCompositeBearing(float z, int upper) { return GranularBearing(*this, z, upper); }

float CColumnHammerMethod::GetModulusFactor(int layer) {
  m_fEsFactor = 1.0f;
  return CTreatMethod::GetModulusFactor(layer);
}

CVibroMethod::CVibroMethod() {
  m_nCushionThick = 300;
  // Formula 1 works from the stress ratio, so a new object needs no bearing value for the column
  // itself.
  m_nFormula = 1;
}

CSandPileMethod::CSandPileMethod() {
  m_nCushionThick = 400;
  m_nFormula = 1;
}

// The shared block comes first and the own line after it; if the first fails, the second is not
// attempted.
int CSandPileMethod::Read(FILE* fp) {
  return CTreatMethod::Read(fp) && grout_io::Whole(fp, "%d,%f,%f,%f,%f,%f,%f", &m_nGroundType, &m_fEmax, &m_fEmin,
                                                   &m_fE0, &m_fReserved2, &m_fDr1, &m_fXi)
             ? 1
             : 0;
}

int CSandPileMethod::Write(FILE* fp) const {
  CTreatMethod::Write(fp);
  fprintf_exact(fp, "%d,%f,%f,%f,%f,%f,%f\n", m_nGroundType, m_fEmax, m_fEmin, m_fE0, m_fReserved2, m_fDr1, m_fXi);
  return 1;
}

// Proposes a spacing that compacts the sand to the wanted density. Data that cannot give one
// return a message in place of the result, and the stored spacing is then left alone even with
// store set.
CString CSandPileMethod::CalcSpacing(int store) {
  CString text;
  if (m_fEmax - m_fEmin < 0.0001f) return CString("emax <= emin，请检查交互的数据！");
  // The void ratio to be reached, between emax at density 0 and emin at density 1. With 1.0, 0.6
  // and a density of 0.75 it is 0.7.
  const float e1 = m_fEmax - m_fDr1 * (m_fEmax - m_fEmin);
  // The soil must start looser than the target; otherwise the root below would divide by zero or
  // take a negative number.
  if (m_fE0 - e1 <= 0.0001f) return CString("Error e0 < e1 !!!");
  // With e0 0.9, e1 0.7, factor 1 and D 0.5 this is 0.5 * sqrt(1.9 / 0.2) = 1.541. A square grid
  // then gets 1.372, a staggered one 1.464 with rows 1.268 apart.
  const float s0 = m_fXi * Diameter() * std::sqrt((1.0f + m_fE0) / (m_fE0 - e1));
  float h, v;
  if (m_nLayout == 1) {
    h = v = 0.89f * s0;
  } else {
    h = 0.95f * s0;
    v = 0.866f * h;
  }
  if (store) {
    m_fSpacing = h;
    m_fRowSpacing = v;
  }
  text.Format("要求的孔隙比：\t%6.3f \n水平间距：\t\t%6.3f(m)\n竖向间距：\t\t%6.3f(m)\n", e1, h, v);
  return text;
}

CLimePileMethod::CLimePileMethod() {
  m_fStressRatio = 3.5f;
  m_fEsFactor = 1.2f;
  m_nFormula = 0;
}

int CLimePileMethod::Read(FILE* fp) {
  const int ok = CTreatMethod::Read(fp);
  // Replaces whatever factor the file held, and does so even when the shared block could not be
  // read; ok still tells the caller about the failure.
  m_fEsFactor = 1.0f;
  return ok;
}

int CLimePileMethod::WriteParameters(FILE* fp) {
  if (!fp) return -1;
  WriteFrameHead(fp, "\n\n[ 石灰桩参数 ]\n\n", 293, 292);
  if (m_nFormula != 1) std::fprintf(fp, "    桩体承载力特征值(单位面积)：      \t%10.3f(kPa)\n", m_fFpk);
  WriteCushionLines(fp);
  std::fprintf(fp, "    复合地基Es提高系数：    \t%10.3f\n", m_fEsFactor);
  WriteRowLines(fp);
  return WriteLayerTable(fp);
}

CCompactionPileMethod::CCompactionPileMethod() {
  m_nCushionThick = 300;
  m_nFormula = 1;
}

// As with the sand piles, the shared block is read before the line of this method.
int CCompactionPileMethod::Read(FILE* fp) {
  return CTreatMethod::Read(fp) && grout_io::Whole(fp, "%f,%f,%f", &m_fRhoDmax, &m_fRhoD, &m_fEtaC) ? 1 : 0;
}

int CCompactionPileMethod::Write(FILE* fp) const {
  CTreatMethod::Write(fp);
  fprintf_exact(fp, "%f,%f,%f\n", m_fRhoDmax, m_fRhoD, m_fEtaC);
  return 1;
}

int CCompactionPileMethod::WriteParameters(FILE* fp) {
  if (!fp) return -1;
  WriteFrameHead(fp, "\n\n[ 土和灰土桩参数 ]\n\n", 293, 292);
  if (m_nFormula != 1) std::fprintf(fp, "    桩体承载力特征值(单位面积)：      \t%10.3f(kPa)\n", m_fFpk);
  std::fprintf(fp, "    垫层厚度：                \t%10d(mm)\n", m_nCushionThick);
  std::fprintf(fp, "    垫层超出桩外侧的距离：    \t%10d(mm)\n", m_nCushionExtend);
  WriteRowLines(fp);
  return WriteLayerTable(fp);
}

// Proposes the spacing that compacts the soil between the piles to m_fEtaC times its largest dry
// density. The layout members change only with store, and not at all when the input is refused.
CString CCompactionPileMethod::CalcSpacing(int store) {
  // The density still to be gained. If the soil already has it, no spacing follows from the
  // formula and a message is returned.
  const float a = m_fEtaC * m_fRhoDmax - m_fRhoD;
  if (a < 0.00001f) return CString("计算公式14.2.3中根号中分母<=0。");
  // With 1.7, 0.93 and a present density of 1.3, a is 1.581 - 1.3 = 0.281. A diameter of 0.4 gives
  // s0 0.949, hence 0.901 between piles and 0.781 between staggered rows.
  const float s0 = Diameter() * std::sqrt(m_fEtaC * m_fRhoDmax / a);
  float h, v;
  if (m_nLayout == 1) {
    h = v = 0.89f * s0;
  } else {
    h = 0.95f * s0;
    v = 0.866f * h;
  }
  if (store) {
    m_fSpacing = h;
    m_fRowSpacing = v;
  }
  CString text;
  text.Format("水平间距：\t\t%6.3f(m)\n竖向间距：\t\t%6.3f(m)\n", h, v);
  return text;
}

CColumnHammerMethod::CColumnHammerMethod() {
  m_nCushionThick = 300;
  m_nFormula = 1;
}

// ---- CFG family ---------------------------------------------------------------------------

CCfgPileMethod::CCfgPileMethod() {
  m_nFormula = 0;
  m_nDiameter = 500;
}

int CCfgPileMethod::Read(FILE* fp) {
  // m_nCushionThick is in the shared block as well; the value on this line is read later and is
  // the one that stays.
  return CTreatMethod::Read(fp) && grout_io::Whole(fp, "%f,%f,%d,%d,%d,%f,%f,%f,%f", &m_fRuk, &m_fGammaSp,
                                                   &m_nCapacityBasis, &m_nCushionThick, &m_nDepthCorrection, &m_fFcu,
                                                   &m_fFspa, &m_fRa, &m_fAlphaP)
             ? 1
             : 0;
}

int CCfgPileMethod::Write(FILE* fp) const {
  CTreatMethod::Write(fp);
  fprintf_exact(fp, "%f,%f,%d,%d,%d,%f,%f,%f,%f\n", m_fRuk, m_fGammaSp, m_nCapacityBasis, m_nCushionThick, m_nDepthCorrection,
                m_fFcu, m_fFspa, m_fRa, m_fAlphaP);
  return 1;
}

// Expresses the pile's capacity as a stress over its section, so the shared formula can use it.
// 500 kN on a pile of 0.5 m, with 0.196 m2, give an m_fFpk of about 2546 kPa. Both m_fFpk and
// m_fK1 are overwritten on each call, so values entered for them do not survive a calculation.
float CCfgPileMethod::GetCompositeBearing(float z, int upper) {
  float ap = Area(Diameter());
  if (std::fabs(ap) < 0.00001f) {
    tell_error(101, "警告：计算桩的面积小于0!");
    // Keeps the division defined when the diameter is zero; the warning is given but the
    // calculation goes on.
    ap = 0.00001f;
  }
  m_fFpk = BearingCapacity() / ap;
  m_fK1 = 1.0f;
  return CTreatMethod::GetCompositeBearing(z, upper);
}

// Repeats the base's conditions so that the message names this pile type, then leaves the
// calculation to the base.
float CCfgPileMethod::GetModulusFactor(int layer) {
  if (layer < 0) {
    tell_error(301, "错误：计算CFG桩的压缩系数时土层号0!");
    return 0.5f;
  }
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  const int i = std::min(layer, S.m_nCalcLayers - 1);
  if (S.m_CalcLayers[i].m_fFak < 1e-6f) {
    tell_error(301, "错误：计算CFG桩的压缩系数时土层的强度<=0!");
    return 0.5f;
  }
  return CTreatMethod::GetModulusFactor(layer);
}

// The pile-body strength bounds divide by the development factor and, with
// the depth correction, by fspa: both are refused at input when not positive.
int CCfgPileMethod::Check() {
  // A failed shared check ends the test at once, so the user sees the first error only.
  if (int r = CTreatMethod::Check()) return r;
  const bool bounded = m_pItem->m_nMethod == 3 || m_pItem->m_nMethod == 4 || m_pItem->m_nMethod == 6;
  if (bounded && m_fLambda1 <= 0.0f) {
    tell_error1(201, "错误：单桩承载力发挥系数应大于0！");
    return -1;
  }
  if (m_nDepthCorrection && m_fFspa <= 0.0f) {
    tell_error1(201, "错误：复合地基承载力特征值fspa应大于0！");
    return -1;
  }
  return 0;
}

float CCfgPileMethod::StrengthBound() const {
  // The largest capacity in kN that the pile body allows: strength times section over four times
  // m_fLambda1, with 1000 turning MPa into kPa. Strength 20, D 0.5 and m_fLambda1 0.9 give 3927 /
  // 3.6 = 1091 kN. A factor that is not positive gives 0, which Check refuses beforehand for the
  // methods that depend on it.
  return m_fLambda1 > 0.0f ? 1000.0f * m_fFcu * Area(Diameter()) / (4.0f * m_fLambda1) : 0.0f;
}

// Lowers the strength bound for the extra load that the depth correction lets the ground take.
// With a base at 2.5, a mean weight of 18 and m_fFspa 300 the divisor is 1 + 36 / 300 = 1.12, so
// 1091 kN becomes 974. For a base shallower than 0.5 m the divisor drops below 1, but
// BearingCapacity still holds to the plain bound.
float CCfgPileMethod::DepthCorrectedBound() const {
  const float d = m_pItem->m_Foundation.m_fD;
  const float gm = d > 0 ? m_pItem->m_SoilLayers.GetSelfWeightStress(0.0f, d, 0) / d : 0.0f;
  return m_fFspa > 0 ? StrengthBound() / (1.0f + gm * (d - 0.5f) / m_fFspa) : 0.0f;
}

// The book prints the pile-body check of these two methods and says "不满足"
// when Ra exceeds a bound; the composite bearing must not then count on the
// entered Ra, so it takes the largest capacity the pile body allows.
float CCfgPileMethod::BearingCapacity() const {
  const int method = m_pItem ? m_pItem->m_nMethod : -1;
  // Other methods, and an object that is not the item's current one, use the entered capacity
  // unchanged. The test of m_pItem above lets this run on an object without an owner.
  if ((method != 3 && method != 6) || m_pItem->GetMethod() != this) return m_fRa;
  float ra = std::min(m_fRa, StrengthBound());
  if (m_nDepthCorrection) ra = std::min(ra, DepthCorrectedBound());
  return ra;
}

// What the soil can hold of one pile: friction along the side from the underside of the cushion to
// the tip, plus end bearing. With D 0.5, 4 m at 20 kPa and 2 m at 30 kPa give 1.571 * 140 = 220
// kN, and a tip at 1000 kPa with m_fAlphaP 1 adds 196 kN. between returns the thickness of the
// layers crossed completely; without a layer at top or tip the result is 0.
float CCfgPileMethod::SoilResistance(float sideFactor, float& between) const {
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  const float D = Diameter(), up = 2.0f * kPi * (D / 2.0f), ap = Area(D);
  const float top = m_pItem->m_Foundation.m_fD + CushionThick(), tip = top + m_fLength;
  const int v = S.Get_TuCeng_id(top, 0), e = S.Get_TuCeng_id(tip, 1);
  between = 0.0f;
  if (v < 0 || e < 0) return 0.0f;
  float vt = 0, vb = 0, et = 0, eb = 0;
  S.GetLayerDepths(v, vt, vb);
  S.GetLayerDepths(e, et, eb);
  // The last layer counts as deep enough for the tip, so piles longer than the entered soil still
  // get friction over their full length.
  if (v == S.m_nCalcLayers - 1) vb = std::max(vb, tip);
  // The smaller of layer bottom and tip also covers a pile that stays within one layer; the two
  // additions below then have nothing to do.
  float rs = up * sideFactor * S.m_CalcLayers[v].m_fQsi * (std::min(vb, tip) - top);
  for (int i = v + 1; i < e; ++i) {
    rs += up * sideFactor * S.m_CalcLayers[i].m_fQsi * S.m_CalcLayers[i].m_fThick;
    between += S.m_CalcLayers[i].m_fThick;
  }
  if (v < e) rs += up * sideFactor * S.m_CalcLayers[e].m_fQsi * (tip - et);
  return rs + ap * S.m_CalcLayers[e].m_fQp * m_fAlphaP;
}

// Capacity of one pile: with basis 1 it is m_fRuk over the factor, otherwise the smaller of soil
// resistance and body strength. A factor near zero is reported and replaced in the member itself,
// even where the basis does not use it.
float CCfgPileMethod::GetSinglePileCapacity() {
  float rp = StrengthBound();
  if (m_fGammaSp < 0.00001f) {
    tell_error(101, "计算单桩承载力时调整系数小于等于0！");
    m_fGammaSp = 0.00001f;
  }
  if (m_nCapacityBasis == 1) return m_fRuk / m_fGammaSp;
  float between = 0.0f;
  const float R = SoilResistance(1.0f, between);
  const float d = m_pItem->m_Foundation.m_fD;
  if (between > 0.001f && m_nDepthCorrection && d - 0.5f > 0.001f && m_fFspa > 0.0f) {
    const float gm = m_pItem->m_SoilLayers.GetSelfWeightStress(0.0f, d, 0) / d;
    rp = 1000.0f * m_fFcu * Area(Diameter()) / (4.0f * m_fLambda1 * (1.0f + (d - 0.5f) * gm / m_fFspa));
  }
  return R < rp ? R : rp;
}

int CCfgPileMethod::WriteBondedParameters(FILE* fp, const char* title) {
  if (!fp) return -1;
  WriteFrameHead(fp, title, 323, 307);
  if (m_nFormula != 1) std::fprintf(fp, "    单桩承载力特征值：          \t%10.3f(kN)\n", m_fRa);
  std::fprintf(fp, "    桩间土承载力折减系数：  \t%10.3f\n", m_fLambda2);
  WriteCushionLines(fp);
  WriteRowLines(fp);
  return WriteLayerTable(fp);
}

int CCfgPileMethod::WriteParameters(FILE* fp) { return WriteBondedParameters(fp, "\n\n[ CFG桩参数 ]\n\n"); }

// ---- multi-pile composite foundation ---------------------------------------------------

int CMultiPileMethod::Read(FILE* fp) {
  // m_fRa already came with the bonded-pile block; the value on this line is read later and
  // replaces it. Pile 2 uses the inherited members, pile 1 the ones ending in 1.
  return CCfgPileMethod::Read(fp) &&
                 grout_io::Whole(fp, "%d,%d,%f,%f,%f,%d,%d,%d,%f,%f", &m_nKind1, &m_nDiameter1, &m_fLength1, &m_fRa1,
                                 &m_fLambdaP1, &m_nKind2, &m_nMethod1, &m_nMethod2, &m_fLength2, &m_fRa) &&
                 grout_io::Whole(fp, "%f,%f,%f,%f", &m_fPileCost1, &m_fPileHours1, &m_fPileCostFactor1,
                                 &m_fPileHoursFactor1)
             ? 1
             : 0;
}

int CMultiPileMethod::Write(FILE* fp) const {
  CCfgPileMethod::Write(fp);
  fprintf_exact(fp, "%d,%d,%f,%f,%f,%d,%d,%d,%f,%f\n", m_nKind1, m_nDiameter1, m_fLength1, m_fRa1, m_fLambdaP1, m_nKind2, m_nMethod1,
                m_nMethod2, m_fLength2, m_fRa);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fPileCost1, m_fPileHours1, m_fPileCostFactor1, m_fPileHoursFactor1);
  return 1;
}

// Brings formula and lengths into line with the pile kinds. If one kind is granular, both lengths
// follow m_fLength; otherwise m_fLength becomes the longer one, so 12 and 8 give 12 and TipDepth
// means the tip of the long piles. Run it after a change of kinds or lengths and before
// calculating.
void CMultiPileMethod::SyncPileKinds() {
  if (m_nKind1 == 1 || m_nKind2 == 1) {
    m_nFormula = 1;
    m_fLength1 = m_fLength2 = m_fLength;
  } else {
    m_nFormula = 0;
    m_fLength = std::max(m_fLength1, m_fLength2);
  }
}

bool CMultiPileMethod::TwoLengths() const { return std::fabs(m_fLength1 - m_fLength2) > 0.001f; }

// Below this depth only the longer piles are left to carry the load.
float CMultiPileMethod::ShortPileTip() const {
  return m_pItem->m_Foundation.m_fD + CushionThick() + std::min(m_fLength1, m_fLength2);
}

float CMultiPileMethod::GetPileRatio(int pile1) const {
  // The cell is twice that of a single pile because it holds one pile of each kind. On a grid of
  // 1.5 by 1.5 it measures 4.5 m2, and a pile of 0.5 m has a ratio of 0.0436.
  const float A = m_nLayout == 2 ? 2.0f * m_fSpacing * 0.866f * m_fSpacing : 2.0f * m_fSpacing * m_fRowSpacing;
  if (A <= 0.00001f) return 0.0f;
  return Area((pile1 ? m_nDiameter1 : m_nDiameter) / 1000.0f) / A;
}

// Adds up what the two pile kinds and the soil carry at depth z. longZoneOnly asks for the value
// under the short piles whatever z is. Unlike the single bonded pile, it works with local stresses
// and leaves m_fFpk alone.
float CMultiPileMethod::BondedBearing(float z, int upper, bool longZoneOnly) {
  float ap1 = Area(m_nDiameter1 / 1000.0f), ap2 = Area(Diameter());
  if (ap1 < 0.00001f) {
    tell_error(101, "警告：计算桩1的面积小于0!");
    ap1 = 0.00001f;
  }
  if (ap2 < 0.00001f) {
    tell_error(101, "警告：计算桩2的面积小于0!");
    ap2 = 0.00001f;
  }
  const float m1 = GetPileRatio(1), m2 = GetPileRatio(0), fsk = GetSoilBearing(z, upper);
  const float b = m_fLambda2, n = m_fStressRatio;
  const float q1 = m1 * m_fLambdaP1 * m_fRa1 / ap1, q2 = m2 * m_fLambda1 * m_fRa / ap2;
  if (m_nFormula == 1) {
    // The soil has 1 - m1 - m2 of the area and the granular column m1 at n times the stress, which
    // together make 1 - m2 + m1 * (n - 1). The bonded pile is added by its own capacity.
    if (m_nKind1 == 1) return b * fsk * (1.0f - m2 + m1 * (n - 1.0f)) + q2;
    return b * fsk * (1.0f - m1 + m2 * (n - 1.0f)) + q1;
  }
  // The short tip itself already counts as the long zone. With both ratios 0.04, 500 kN per pile,
  // factors of 0.9, b 0.8 and fsk 100, the upper zone has 183.3 + 73.6 = 257 kPa, while the long
  // zone keeps 91.7 + 76.8 = 168 kPa.
  if (TwoLengths() && (longZoneOnly || z > ShortPileTip() - 0.001f)) {
    if (m_fLength1 > m_fLength2) return q1 + b * (1.0f - m1) * fsk;
    return q2 + b * (1.0f - m2) * fsk;
  }
  return b * (1.0f - m1 - m2) * fsk + q2 + q1;
}

float CMultiPileMethod::GetCompositeBearing(float z, int upper) { return BondedBearing(z, upper, false); }

// Returns 0 where no separate long zone exists; callers must test TwoLengths before dividing by or
// relying on it.
float CMultiPileMethod::GetLongPileBearing(float z, int upper) {
  if (m_nFormula == 1 || !TwoLengths()) return 0.0f;
  return BondedBearing(z, upper, true);
}

// Modulus factor of one layer, with the bearing always taken in baseLayer so that the layers
// differ only by zone. fspk returns the bearing that was used, and stays as it was when the layer
// number is negative.
float CMultiPileMethod::GetLayerModulusFactor(int layer, int baseLayer, float& fspk) {
  if (layer < 0) {
    tell_error(301, "错误：计算多桩型复合地基压缩系数时土层号0!");
    return 0.5f;
  }
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  layer = std::min(layer, S.m_nCalcLayers - 1);
  float top = 0, bottom = 0;
  S.GetLayerDepths(baseLayer, top, bottom);
  const float d = m_pItem->m_Foundation.m_fD;
  const float z = (bottom > d && top < d) ? d : top;
  fspk = GetCompositeBearing(z, 0);
  const float fl = GetLongPileBearing(z, 0);
  const float fak = S.m_CalcLayers[baseLayer].m_fFak;
  if (fak < 1e-6f) {
    tell_error(301, "错误：计算多桩型复合地基压缩系数时土层的强度<=0!");
    return 0.5f;
  }
  float lt = 0, lb = 0;
  S.GetLayerDepths(layer, lt, lb);
  // A layer ending above the short tips has both pile kinds. One reaching below them gets the
  // long-pile value over its full thickness, so layers should be split at the short tips.
  if (!TwoLengths() || !(lb > ShortPileTip() + 0.001f)) return fspk / fak;
  fspk = fl;
  return fl / fak;
}

float CMultiPileMethod::GetModulusFactor(int layer) {
  if (layer < 0) {
    tell_error(301, "错误：计算多桩型复合地基压缩系数时土层号0!");
    return 0.5f;
  }
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  if (S.m_CalcLayers[std::min(layer, S.m_nCalcLayers - 1)].m_fFak < 1e-6f) {
    tell_error(301, "错误：计算多桩型复合地基压缩系数时土层的强度<=0!");
    return 0.5f;
  }
  return CTreatMethod::GetModulusFactor(layer);
}

void CMultiPileMethod::GetCushionPlanSize(float& width, float& length) const {
  const float a = m_nCushionExtend / 1000.0f;
  const float cx = m_nLayout == 1 ? m_fSpacing : m_fSpacing / 2.0f;
  const float cy = m_nLayout == 2 ? 2.0f * cx * 0.866f : m_fRowSpacing;
  int cols = 0, rows = 0;
  GetPileCount(&cols, &rows, 1.0f);
  const float d1 = m_nDiameter1 / 1000.0f, d2 = Diameter(), mean = (d1 + d2) / 2.0f;
  const float first = m_nFirstRow == 0 ? d1 : d2;
  float dw, dl;
  if (m_nLayout == 1) {
    dw = dl = std::max(d1, d2);
  } else {
    // Pile kinds alternate along the grid. With an odd number of columns both edges have the same
    // kind, with an even number one of each: diameters of 0.5 and 0.4 then add radii of 0.25 and
    // 0.20, which is their mean of 0.45.
    dw = cols % 2 == 1 ? first : mean;
    dl = rows % 2 == 0 ? mean : first;
  }
  width = cx * (cols - 1) + 2.0f * a + dw;
  length = 2.0f * a + (rows - 1) * cy + dl;
}

int CMultiPileMethod::WriteParameters(FILE* fp) {
  if (!fp) return -1;
  std::fprintf(fp, "\n\n[ 多桩型复合地基参数 ]\n\n");
  const char* layout = (m_nLayout >= 0 && m_nLayout < 3) ? G_strPileLayout[m_nLayout] : "";
  std::fprintf(fp, "    桩布置形式：             \t%*s\n", StoredFieldWidth(10, layout), layout);
  if (m_nLayout == 2) {
    std::fprintf(fp, "    桩间距：                 \t%10.3f(m)\n", m_fSpacing);
  } else {
    std::fprintf(fp, "    桩竖向间距：             \t%10.3f(m)\n", m_fRowSpacing);
    std::fprintf(fp, "    桩水平间距：             \t%10.3f(m)\n", m_fSpacing);
  }
  auto methodName = [](int m) { return (m >= 0 && m < 12) ? G_strMethodName[m] : ""; };
  for (int pile = 1; pile <= 2; ++pile) {
    const bool first = pile == 1;
    const char* method = methodName(first ? m_nMethod1 : m_nMethod2);
    std::fprintf(fp, first ? "    桩型1：                 \t%*s\n" : "    桩型2：                 \t%*s\n",
                 StoredFieldWidth(10, method), method);
    // The kind decides which values are printed: stress ratio and soil factor for granular piles,
    // capacity and its factor for bonded ones. The soil factor is therefore printed after the loop
    // only when both piles are bonded.
    const int kind = first ? m_nKind1 : m_nKind2;
    const char* kindName = kind == 1 ? "散体材料桩" : "粘结强度桩";
    std::fprintf(fp, "      类型：                \t%*s\n", StoredFieldWidth(10, kindName), kindName);
    std::fprintf(fp, "      桩直径：              \t%10d(mm)\n", first ? m_nDiameter1 : m_nDiameter);
    std::fprintf(fp, "      桩长：                \t%10.3f(m)\n", first ? m_fLength1 : m_fLength2);
    if (kind == 1) {
      std::fprintf(fp, "     桩土应力比：             \t%10.3f\n", m_fStressRatio);
      std::fprintf(fp, "     桩间土承载力折减系数：   \t%10.3f\n", m_fLambda2);
    } else {
      std::fprintf(fp, "      单桩承载力特征值：      \t%10.3f(kN)\n", first ? m_fRa1 : m_fRa);
      std::fprintf(fp, "      单桩承载力发挥系数：    \t%10.3f\n", first ? m_fLambdaP1 : m_fLambda1);
    }
  }
  if (m_nKind1 == 0 && m_nKind2 == 0) std::fprintf(fp, "    桩间土承载力折减系数：    \t%10.3f\n", m_fLambda2);
  WriteCushionLines(fp);
  WriteRowLines(fp);
  return WriteLayerTable(fp);
}

// ---- mixing, jet-grouting and micro piles --------------------------------------------

CMixingPileMethod::CMixingPileMethod() {
  // Replaces the strength set for bonded piles in general; together with m_fAlphaP it enters the
  // single-pile capacity.
  m_fFcu = 10.0f;
  m_fAlphaP = 0.5f;
  m_nFormula = 0;
}

int CMixingPileMethod::Read(FILE* fp) {
  // The settlement option is stored with the block and read back as stored.
  return CCfgPileMethod::Read(fp) &&
                 grout_io::Whole(fp, "%f,%f,%f,%f,%d", &m_fFcu, &m_fEta, &m_fAlphaP, &m_fReserved3, &m_nBelowTip)
             ? 1
             : 0;
}

int CMixingPileMethod::Write(FILE* fp) const {
  CCfgPileMethod::Write(fp);
  fprintf_exact(fp, "%f,%f,%f,%f,%d\n", m_fFcu, m_fEta, m_fAlphaP, m_fReserved3, m_nBelowTip);
  return 1;
}

// Chooses the strength rule: 0 multiplies by m_fEta, 1 divides by four times m_fLambda1, and -1
// means none applies. In a two-pile foundation the answer follows the method of the pile being
// worked on, which m_nCurrentPile selects.
int CMixingPileMethod::GetStrengthKind() const {
  const int method = m_pItem->m_nMethod;
  if (method == 5) return 0;
  if (method == 6) return 1;
  if (method == 11) {
    const auto* multi = static_cast<const CMultiPileMethod*>(m_pItem->MethodObject(11));
    const int pileMethod = multi->m_nCurrentPile == 0 ? multi->m_nMethod1 : multi->m_nMethod2;
    if (pileMethod == 6) return 1;
    if (pileMethod == 5) return 0;
  }
  return -1;
}

float CMixingPileMethod::GetSinglePileCapacity() {
  const int kind = GetStrengthKind();
  // Without a strength rule there is no capacity to give; 0 is returned before the soil is looked
  // at.
  if (kind < 0) return 0.0f;
  const float ap = Area(Diameter());
  // For kind 0, a strength of 2, m_fEta 0.25 and D 0.5 give 1000 * 2 * 0.25 * 0.196 = 98 kN.
  float rp = kind == 0 ? 1000.0f * m_fFcu * m_fEta * ap : (m_fLambda1 > 0.001f ? 1000.0f * m_fFcu * ap / (4.0f * m_fLambda1) : 0.0f);
  float between = 0.0f;
  const float R = SoilResistance(1.0f, between);
  const float d = m_pItem->m_Foundation.m_fD;
  if (between > 0.001f && m_nDepthCorrection && d - 0.5f > 0.001f && m_fFspa > 0.0f && m_fLambda1 > 0.001f) {
    const float gm = m_pItem->m_SoilLayers.GetSelfWeightStress(0.0f, d, 0) / d;
    rp = 1000.0f * m_fFcu * ap / (4.0f * m_fLambda1 * (1.0f + (d - 0.5f) * gm / m_fFspa));
  }
  return R < rp ? R : rp;
}

// Follows the shared version, except that for method 5 the column starts at the pile tips and the
// treated block above them is left out. It applies only to treated soil cut at the compression
// depth, with m_nBelowTip set; other requests go to the base class.
void CMixingPileMethod::GetSettlementSoil(settlement::soil_date_xy& out, int treated, int whole) {
  if (!(m_nBelowTip && !whole && treated)) {
    CTreatMethod::GetSettlementSoil(out, treated, whole);
    return;
  }
  CTreatItem& item = *m_pItem;
  CTreatSoilLayers Lc;
  BuildCompositeLayers(Lc, treated);
  settlement::soil_date_xy Q, R;
  item.ToSettlementLayers(Lc, Q);
  const float zs = item.m_nMethod == 5 ? TipDepth() : item.m_Foundation.m_fD;
  Q.get_soil_date_down(R, -zs);
  float& f = item.m_fCalcCompressDepth;
  const float e = item.GetTreatmentDepth();
  if (f - e < 0.001f) {
    tell_error1(101, "警告：压缩层底深度太浅！由%.3f改为%.3f。", f, e);
    // f refers to the item, so the corrected depth remains stored there after the call.
    f = e;
  }
  // The depth is counted from where the column starts: with f 15 and tips at 9.3 the cut lies 5.7
  // below R.dmbg.
  float zc = R.dmbg - (f - zs);
  float z1 = 0, z2 = 0;
  R.Get_Z1_Z2(R.Layer_num - 1, z1, z2);
  if (zc < z2) {
    tell_error(101, "输入的土层未达到规范要求的压缩层深度 !");
    zc = z2 + 0.0001f;
  }
  R.get_soil_date_up(out, zc);
}

int CMixingPileMethod::WriteParameters(FILE* fp) {
  if (!fp) return -1;
  WriteFrameHead(fp, "\n\n[ 水泥土搅拌桩参数 ]\n\n", 323, 307);
  if (m_nFormula != 1) std::fprintf(fp, "    单桩承载力特征值：          \t%10.3f(kN)\n", m_fRa);
  std::fprintf(fp, "    单桩承载力折减系数：   \t%10.3f\n", m_fLambda1);
  std::fprintf(fp, "    桩间土承载力折减系数：  \t%10.3f\n", m_fLambda2);
  WriteCushionLines(fp);
  WriteRowLines(fp);
  return WriteLayerTable(fp);
}

CJetGroutMethod::CJetGroutMethod() {
  m_nCushionThick = 300;
  m_fAlphaP = 1.0f;
  m_nFormula = 0;
}

int CJetGroutMethod::WriteParameters(FILE* fp) {
  if (!fp) return -1;
  WriteFrameHead(fp, "\n\n[ 旋喷桩法参数 ]\n\n", 323, 307);
  if (m_nFormula != 1) std::fprintf(fp, "    单桩承载力特征值：          \t%10.3f(kN)\n", m_fRa);
  std::fprintf(fp, "    桩间土承载力折减系数：  \t%10.3f\n", m_fLambda2);
  WriteCushionLines(fp);
  WriteRowLines(fp);
  return WriteLayerTable(fp);
}

CMicroPileMethod::CMicroPileMethod() {
  m_nDiameter = 200;
  m_nCushionThick = 150;
  m_nFormula = 0;
}

int CMicroPileMethod::Read(FILE* fp) {
  // Third link of the chain: the bonded-pile and mixing-pile lines must have been read before this
  // one.
  return CMixingPileMethod::Read(fp) && grout_io::Whole(fp, "%d,%d,%f,%f,%f,%f", &m_nRigidCap, &m_nPileType,
                                                        &m_fSideFactor, &m_fGroupLength, &m_fGroupWidth, &m_fCompressCoef)
             ? 1
             : 0;
}

int CMicroPileMethod::Write(FILE* fp) const {
  CMixingPileMethod::Write(fp);
  fprintf_exact(fp, "%d,%d,%f,%f,%f,%f\n", m_nRigidCap, m_nPileType, m_fSideFactor, m_fGroupLength, m_fGroupWidth, m_fCompressCoef);
  return 1;
}

// Takes the soil resistance alone, with m_fSideFactor applied to the side friction but not to the
// tip.
float CMicroPileMethod::GetSinglePileCapacity() {
  float between = 0.0f;
  return SoilResistance(m_fSideFactor, between);
}

float CMicroPileMethod::GetCompositeBearing(float z, int upper) {
  if (m_nRigidCap == 0) {
    float ap = Area(Diameter());
    if (ap < 0.00001f) {
      tell_error(101, "警告：计算桩的面积小于0!");
      ap = 0.00001f;
    }
    // Without a rigid cap the entered capacity becomes a stress over the section, and the shared
    // formula does the rest. m_fFpk is overwritten here as well.
    m_fFpk = m_fRa / ap;
    return CTreatMethod::GetCompositeBearing(z, upper);
  }
  // A rigid cap hands the net base load to the piles; what their sides do not
  // carry spreads through the tip layer. The base pressure's own rule for a
  // strip holds here too: per metre of it.
  CTreatItem& item = *m_pItem;
  const CTreatSoilLayers& S = item.m_SoilLayers;
  const CTreatFoundation& f = item.m_Foundation;
  float pk = 0, pkmax = 0, pkmin = 0;
  item.GetBasePressure(pk, &pkmax, &pkmin);
  const float p0 = pk - S.GetSelfWeightStress(0.0f, f.m_fD, 0);
  const float b = f.m_fB, l = f.IsStrip() ? 1.0f : f.m_fL;
  // Total net load in kN: 200 kPa on 2 by 3 m makes 1200. A strip counts with a length of 1, so
  // its load is for one metre.
  const float F = p0 * b * l;
  const float top = f.m_fD + CushionThick(), tip = top + m_fLength;
  const int v = S.Get_TuCeng_id(top, 0), e = S.Get_TuCeng_id(tip, 1);
  if (v < 0 || e < 0) return 0.0f;
  float vt = 0, vb = 0, et = 0, eb = 0;
  S.GetLayerDepths(v, vt, vb);
  S.GetLayerDepths(e, et, eb);
  const float up = 2.0f * kPi * (Diameter() / 2.0f);
  // Friction per metre of perimeter, gathered in the same three parts as in SoilResistance: first
  // layer, layers crossed completely, and the piece of the tip layer. The perimeter is multiplied
  // in once at the end.
  float q = S.m_CalcLayers[v].m_fQsi * (std::min(vb, tip) - top);
  for (int i = v + 1; i < e; ++i) q += S.m_CalcLayers[i].m_fQsi * S.m_CalcLayers[i].m_fThick;
  if (v < e) q += S.m_CalcLayers[e].m_fQsi * (tip - et);
  q *= up;
  // Growth of the loaded area across the tip layer, both sides together. A thickness of 2 m at 20
  // degrees gives 1.46, so 2 by 3 m becomes 3.46 by 4.46; with a load of 1200 and q 300 the result
  // is 750 / 15.4 = 48.7 kPa.
  const float a = 2.0f * S.m_CalcLayers[e].m_fThick * std::tan(m_fTheta[e] * kPi / 180.0f);
  // q is already a force (the perimeter is in it): set against F as it is,
  // not once more along the foundation's sides.
  return (F - 1.5f * q) / ((b + a) * (l + a));
}

int CMicroPileMethod::WriteParameters(FILE* fp) {
  if (!fp) return -1;
  static const char* const kType[3] = {"树根桩", "预制桩", "注浆钢管桩"};
  std::fprintf(fp, "\n\n[ 微型桩参数 ]\n\n");
  const char* type = (m_nPileType >= 0 && m_nPileType < 3) ? kType[m_nPileType] : "";
  std::fprintf(fp, "    桩类型：             \t%*s\n", StoredFieldWidth(10, type), type);
  // The heading and the pile type are already printed, so the shared part gets an empty title.
  WriteFrameHead(fp, "", 323, 307);
  if (m_nFormula != 1) std::fprintf(fp, "    单桩承载力特征值：          \t%10.3f(kN)\n", m_fRa);
  std::fprintf(fp, "    桩间土承载力折减系数：  \t%10.3f\n", m_fLambda2);
  WriteCushionLines(fp);
  WriteRowLines(fp);
  return WriteLayerTable(fp);
}
