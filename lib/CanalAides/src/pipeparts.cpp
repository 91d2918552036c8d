/*
 * Computes and stores the hydraulic parts of a pipeline: each part's end direction, length and
 * local loss coefficient, and its text record. A part's JiSuanXiLocal puts the coefficient in
 * m_fXi, or takes it as it stands, and publishes it in m_store; the base's JiSuanLocalHL then
 * turns m_fXi and a velocity into a head loss, so the coefficient has to be settled first. Most
 * records are the part's own line followed by the base line, and loading reads them in that order.
 */
#include "canalaides/pipeparts.h"

#include <cmath>
#include <cstdlib>

#include "drawkit3d/dataline.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"

namespace {

constexpr float kPi = 3.1415927f;

}  // namespace

CBaseStructureData::CBaseStructureData() {
  m_store.SetVar("LocalHeadLoss.Xi.JinShuiKou", "进水口", nullptr);
  m_store.SetVar("LocalHeadLoss.Xi.ZheGuan", "折管", nullptr);
  m_store.SetVar("LocalHeadLoss.Xi.WanGuan", "弯管", nullptr);
  m_store.SetVar("LocalHeadLoss.Xi.ZhaCao", "闸槽", nullptr);
  m_store.SetVar("LocalHeadLoss.Xi.LanWuShan", "拦污栅", nullptr);
}

// Finds the two wall corners at the start of a part, half a width to either side of the axis point
// and square to the direction. Corner 0 lies to the left of the direction, corner 1 to the right:
// direction 0 and width 2 give (x, y + 1) and (x, y - 1).
int CBaseStructureData::GetXYBegin(float x, float y, float direction, float width) {
  // Directions are degrees here as everywhere in the parts.
  const float a = direction * kPi / 180.0f;
  const float e = std::sin(a) * width / 2.0f;
  const float f = std::cos(a) * width / 2.0f;
  m_fCornerX[0] = x - e;
  m_fCornerY[0] = y + f;
  m_fCornerX[1] = x + e;
  m_fCornerY[1] = y - f;
  return 1;
}

// Uses the current m_fXi, so a changed shape needs JiSuanXiLocal first. The loss grows with the
// square of v: m_fXi 0.2 and v 2 give about 0.0408.
int CBaseStructureData::JiSuanLocalHL(float v) {
  m_fLocalHL = m_fXi * v * v * 0.0510204f;
  return 1;
}

// The field order here and in LoadBase must stay the same, since values are told apart only by
// position.
int CBaseStructureData::SaveBase(FILE* fp) {
  fprintf_exact(fp, "%d,%d,%f,%f,%f,%f\n", m_nOption, m_bDimension, m_fXi, m_fStartDirection, m_fEndDirection,
                m_fLength);
  return 1;
}

// Each record reads its lines whole: 0 when one is short, cut or unreadable.
int CBaseStructureData::LoadBase(FILE* fp) {
  return read_data_line(fp, "%d,%d,%f,%f,%f,%f", &m_nOption, &m_bDimension, &m_fXi, &m_fStartDirection,
                        &m_fEndDirection, &m_fLength)
             ? 1
             : 0;
}

int CBaseStructureData::SaveData(FILE* fp) { return SaveBase(fp); }
int CBaseStructureData::LoadData(FILE* fp) { return LoadBase(fp); }

// ---- inlet ---------------------------------------------------------------------

CJinShuiKou::CJinShuiKou() {
  m_fLength = 2.0f;
  m_fXi = 0.2f;
}

// Only kind 3 leaves at its insert angle; the other kinds end horizontally, whatever angle is
// stored.
int CJinShuiKou::GetEndDirection() {
  m_fEndDirection = m_nKind == 3 ? m_fInsertAngle : 0.0f;
  return 1;
}

// Nothing is calculated here: the coefficient is an input, 0.2 until set or loaded, and is only
// published.
int CJinShuiKou::JiSuanXiLocal() {
  m_store.SetVar("LocalHeadLoss.Xi.JinShuiKou", "进水口的局部阻力系数", "进水口的局部阻力系数：ξ`进水口~ = %.5f。", m_fXi);
  return 1;
}

int CJinShuiKou::SaveData(FILE* fp) {
  fprintf_exact(fp, "%d,%f,%f,%f,%f,%f\n", m_nKind, m_fH, m_fA, m_fB, m_fWaterLevel, m_fInsertAngle);
  return SaveBase(fp);
}

// If the base line fails after the first line was read, the result is 0 although the inlet's own
// fields already hold the new values.
int CJinShuiKou::LoadData(FILE* fp) {
  return read_data_line(fp, "%d,%f,%f,%f,%f,%f", &m_nKind, &m_fH, &m_fA, &m_fB, &m_fWaterLevel, &m_fInsertAngle)
             ? LoadBase(fp)
             : 0;
}

// ---- straight pipe ---------------------------------------------------------------

CZhiGuanDuan::CZhiGuanDuan() { m_fLength = 10.0f; }

int CZhiGuanDuan::GetEndDirection() {
  m_fEndDirection = m_fStartDirection;
  return 1;
}

int CZhiGuanDuan::SaveData(FILE* fp) {
  fprintf_exact(fp, "%f,%f\n", m_fD, m_fInclination);
  return SaveBase(fp);
}

int CZhiGuanDuan::LoadData(FILE* fp) {
  return read_data_line(fp, "%f,%f", &m_fD, &m_fInclination) ? LoadBase(fp) : 0;
}

// ---- mitre bend ------------------------------------------------------------------

CZheGuan::CZheGuan() { m_fLength = 4.0f; }

// m_fTheta is the angle between the legs, so 180 means no bend: a start of 30 with 150 ends at 0.
int CZheGuan::GetEndDirection() {
  m_fEndDirection = m_fTheta + m_fStartDirection - 180.0f;
  return 1;
}

int CZheGuan::JiSuanL() {
  m_fLength = m_fA + m_fB;
  return 1;
}

// Works on half the deflection from straight, and the absolute value makes bends to either side
// equal. For m_fTheta 120 the deflection is 60, the sine of 30 degrees is 0.5, and m_fXi becomes
// 0.2365 + 0.1281 = 0.3646.
int CZheGuan::JiSuanXiLocal() {
  const float s = std::sin(0.5f * std::fabs(m_fTheta - 180.0f) * kPi / 180.0f);
  m_fXi = 0.946f * s * s + 2.05f * s * s * s * s;
  m_store.SetVar("LocalHeadLoss.Xi.ZheGuan", "折管的局部阻力系数", "折管的局部阻力系数：ξ`折~ = %.5f。", m_fXi);
  return 1;
}

int CZheGuan::SaveData(FILE* fp) {
  fprintf_exact(fp, "%f,%f,%f\n", m_fA, m_fB, m_fTheta);
  return SaveBase(fp);
}

int CZheGuan::LoadData(FILE* fp) {
  return read_data_line(fp, "%f,%f,%f", &m_fA, &m_fB, &m_fTheta) ? LoadBase(fp) : 0;
}

// ---- curved bend -----------------------------------------------------------------

CWanGuan::CWanGuan() = default;

// Here m_fTheta is the angle turned through, not the angle between legs as in the mitre: from 0, a
// 60 degree bend ends at 60 to the left and -60 to the right.
int CWanGuan::GetEndDirection() {
  m_fEndDirection = m_bLeftTurn ? m_fStartDirection + m_fTheta : m_fStartDirection - m_fTheta;
  return 1;
}

// Arc length along the axis: 90 degrees at radius 2 gives about 3.1416.
int CWanGuan::JiSuanL() {
  m_fLength = m_fTheta * m_fR * kPi / 180.0f;
  return 1;
}

// Needs a positive m_fR and a non-negative m_fTheta to give a finite number. The square root
// scales by the angle relative to 90 degrees, where it is about 1; with m_fD / m_fR at 0.5 that
// leaves m_fXi near 0.1454.
int CWanGuan::JiSuanXiLocal() {
  m_fXi = (0.131f + 0.1632f * std::pow(m_fD / m_fR, 3.5f)) * std::sqrt(m_fTheta * 0.0111111f);
  m_store.SetVar("LocalHeadLoss.Xi.WanGuan", "弯管的局部阻力系数", "弯管的局部阻力系数：ξ`弯~ = %.5f。", m_fXi);
  return 1;
}

int CWanGuan::SaveData(FILE* fp) {
  fprintf_exact(fp, "%d,%f,%f,%f\n", m_bLeftTurn, m_fD, m_fR, m_fTheta);
  return SaveBase(fp);
}

int CWanGuan::LoadData(FILE* fp) {
  return read_data_line(fp, "%d,%f,%f,%f", &m_bLeftTurn, &m_fD, &m_fR, &m_fTheta) ? LoadBase(fp) : 0;
}

// ---- outlet ----------------------------------------------------------------------

CChuShuiKou::CChuShuiKou() { m_fLength = 0; }

int CChuShuiKou::JiSuanXiLocal() {
  m_store.SetVar("LocalHeadLoss.Xi.ChuShuiKou", "出水口的局部阻力系数", "出水口的局部阻力系数：ξ`出水口~ = %.5f。", m_fXi);
  return 1;
}

int CChuShuiKou::SaveData(FILE* fp) {
  fprintf_exact(fp, "%f,%f\n", m_fD, m_fWaterLevel);
  return SaveBase(fp);
}

int CChuShuiKou::LoadData(FILE* fp) {
  return read_data_line(fp, "%f,%f", &m_fD, &m_fWaterLevel) ? LoadBase(fp) : 0;
}

// ---- trash rack ------------------------------------------------------------------

CLanWuShan::CLanWuShan() {
  m_fLength = 0;
  // The rack starts with a coefficient worked out from its members' initial values; the base
  // constructor has already prepared m_store by then.
  JiSuanXiLocal();
}

int CLanWuShan::GetBeta() {
  static const float betas[7] = {2.42f, 1.83f, 1.67f, 1.035f, 0.92f, 0.76f, 1.79f};
  // A shape outside 0 to 6 keeps the previous m_fBeta rather than reading past the table.
  if (m_nShape >= 0 && m_nShape < 7) m_fBeta = betas[m_nShape];
  return 1;
}

int CLanWuShan::JiSuanXiLocal() {
  // The shape factor is refreshed first, because m_nShape may have changed since the last call.
  GetBeta();
  // The exponent is divided in floating point; whole numbers would give 1. With m_fS / m_fB at
  // 0.125 the power is 0.0625, so shape 0 at 90 degrees gives 2.42 * 0.0625 = 0.15125.
  m_fXi = m_fBeta * std::pow(m_fS / m_fB, 4.0f / 3.0f) * std::sin(m_fAlpha * kPi / 180.0f);
  m_store.SetVar("LocalHeadLoss.Xi.LanWuShan", "拦污栅的局部阻力系数", "拦污栅的局部阻力系数：ξ`拦污栅~ = %.5f。", m_fXi);
  return 1;
}

int CLanWuShan::SaveData(FILE* fp) {
  fprintf_exact(fp, "%d,%f,%f,%f\n", m_nShape, m_fS, m_fB, m_fAlpha);
  return SaveBase(fp);
}

int CLanWuShan::LoadData(FILE* fp) {
  return read_data_line(fp, "%d,%f,%f,%f", &m_nShape, &m_fS, &m_fB, &m_fAlpha) ? LoadBase(fp) : 0;
}

// ---- gate slot and transition ----------------------------------------------------

CZhaCao::CZhaCao() {
  m_fLength = 0;
  m_fXi = 0.1f;
}

int CZhaCao::JiSuanXiLocal() {
  m_store.SetVar("LocalHeadLoss.Xi.ZhaCao", "闸槽的局部阻力系数", "闸槽的局部阻力系数：ξ`闸槽~ = %.5f。", m_fXi);
  return 1;
}

// This record is a single line without the base line, so the base fields are not kept; LoadData
// must likewise read just one line.
int CJianBianDuan::SaveData(FILE* fp) {
  std::fprintf(fp, "%d\n", m_nValue);
  return 1;
}

int CJianBianDuan::LoadData(FILE* fp) {
  return read_data_line(fp, "%d", &m_nValue) ? 1 : 0;
}
