/*
 * Keeps the tunnel item's data: its defaults, copying, result names, text-file form and a check of
 * the segment layout. SaveData writes the members line by line after a tag, then the segment
 * records, and LoadBody reads the same lines back in the same order, so a change to one needs the
 * matching change in the other. LoadBody checks the values that later serve as list indexes or
 * array sizes before it goes on. The lists of names at the top are indexed by the stored numbers,
 * so their order is part of the file format.
 */
#include "tunnel/HydroTunnel.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "drawkit3d/globals.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "services/ItemFile.h"

const char* const kTunnelFlowStates[3] = {"有压流", "无压流", "半有压流"};
// Indexed by m_nKind. The calculations test the numbers 3 (渐变段) and 4 (转弯段) directly, and
// CTunnelSegment::LoadData takes 0 to 6, so a new kind can go only at the end, with that limit
// raised.
const char* const kTunnelSegmentKinds[7] = {"进口", "洞身段", "局部结构", "渐变段", "转弯段", "出口", "出口闸门"};
// Indexed by m_nSectionType. Shape 0, the circle, has its diameter in the height, which is why
// GateWidth takes the height there.
const char* const kTunnelShapes[3] = {"圆形", "矩形", "拱形"};
const char* const kTunnelPressureGoals[2] = {"计算流量", "校核上游水位"};
const char* const kTunnelOutflows[2] = {"自由出流", "淹没出流"};
const char* const kTunnelFreeGoals[2] = {"计算流量", "设计断面尺寸"};
const char* const kTunnelLengthClasses[2] = {"短洞", "长洞"};
const char* const kTunnelSlopeClasses[2] = {"缓坡洞", "陡坡洞"};
const char* const kTunnelGivenOrComputed[2] = {"交互", "计算"};
// The composite roughness of a partly lined tunnel is edited and stored with
// the item, though no calculation derives the roughness from it.
const char* const kTunnelLiningTypes[2] = {"不衬砌或全部喷混凝土衬砌", "局部衬砌"};
const char* const kTunnelCompositeFormulas[3] = {"美国陆军工程兵团", "苏联巴甫洛夫斯基公式", "英国赖特博士公式"};

namespace {

// SaveData writes this text through SetBiaoShi and LoadData hands the same constant to
// LoadItemFile, so both directions must go on sharing it.
const char* const kTag = "AQUAVERN_RUANJIAN_SUIDONG_V10";
// Must stay above the 290 that Next gives as its reading limit.
constexpr int kLine = 300;

char* Next(FILE* fp, char* buf) { return fgets_skip_comment(buf, 290, fp); }

// The kind comes first here and the shape second, the reverse of their order in the file. Slope
// and arch angle start at 0, and the segment gets an incipient cavitation number of 0.2.
CTunnelSegment Segment(int kind, int shape, float a, float B, float L, float bend, float R, float xi) {
  CTunnelSegment s;
  s.m_nKind = kind;
  s.m_nSectionType = shape;
  s.m_fHeight = a;
  s.m_fWidth = B;
  s.m_fArchAngle = 0;
  s.m_fLength = L;
  s.m_fSlope = 0;
  s.m_fTurnAngle = bend;
  s.m_fTurnRadius = R;
  s.m_fLossCoef = xi;
  s.m_fCavitationNumber = 0.2f;
  return s;
}

}  // namespace

int CTunnelSegment::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d\n", m_nSectionType, m_nKind);
  fprintf_exact(fp, "%f,%f,%f\n", m_fHeight, m_fWidth, m_fArchAngle);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fLength, m_fSlope, m_fTurnAngle, m_fTurnRadius);
  fprintf_exact(fp, "%f,%f\n", m_fLossCoef, m_fCavitationNumber);
  return 1;
}

// The record's four lines, each holding all its values, with a shape and a
// kind that name one of their lists; else the reason and the record as it was.
int CTunnelSegment::LoadData(FILE* fp) {
  if (!fp) return 0;
  // Reading goes into a copy, so that a record refused halfway leaves this segment unchanged.
  CTunnelSegment r(*this);
  // The && chain stops at the first line that fails, so the lines after it stay unread in the
  // stream.
  const bool whole = read_data_line(fp, "%d,%d", &r.m_nSectionType, &r.m_nKind) &&
                     read_data_line(fp, "%f,%f,%f", &r.m_fHeight, &r.m_fWidth, &r.m_fArchAngle) &&
                     read_data_line(fp, "%f,%f,%f,%f", &r.m_fLength, &r.m_fSlope, &r.m_fTurnAngle, &r.m_fTurnRadius) &&
                     read_data_line(fp, "%f,%f", &r.m_fLossCoef, &r.m_fCavitationNumber);
  if (!whole) return 0;
  if (r.m_nSectionType < 0 || r.m_nSectionType >= 3) return kShapeBeyondList;
  if (r.m_nKind < 0 || r.m_nKind >= 7) return kKindBeyondList;
  *this = r;
  return 1;
}

// Starts with a ten-segment sample tunnel that can be calculated at once: it begins with an inlet,
// ends with an outlet, and both transitions (the fourth and the ninth segment) have neighbours, as
// CheckTransitions demands.
CHydroTunnelData::CHydroTunnelData() {
  for (float& e : m_fOpenings) e = 1.0f;
  m_Segments = {Segment(0, 1, 6, 6, 0, 0, 0, 0.1f),        Segment(2, 1, 6, 6, 0, 0, 0, 0.2f),
                Segment(1, 1, 6, 6, 17, 0, 0, 0),          Segment(3, 1, 6, 6, 24, 0, 0, 0.05f),
                Segment(1, 0, 6, 6, 30, 0, 0, 0),          Segment(4, 0, 6, 6, 0, 45, 40, 0.0928f),
                Segment(4, 0, 6, 6, 0, -45, 40, 0.0928f),  Segment(1, 0, 6, 6, 250, -45, 40, 0),
                Segment(3, 0, 6, 6, 24, -45, 40, 0.1f),    Segment(5, 1, 5, 5, 0, -45, 40, 0)};
  m_nSegmentCount = static_cast<int>(m_Segments.size());
}

// Builds the list of result files anew from the base name. The old list is cleared first, so
// repeated calls do not pile up entries. The water-head drawing is listed for pressure flow alone
// (regime 0), so a change of regime needs another call. A name "A" under pressure flow gives A_JT
// and A_STX, each as DXF and RTF.
int CHydroTunnelData::SetFileName(CString name) {
  m_strBaseName = name;
  ClearResults();
  AddResult("计算简图", name + "_JT" + ".DXF", name + "_JT" + ".RTF");
  if (m_nFlowRegime == 0) AddResult("水头线", name + "_STX" + ".DXF", name + "_STX" + ".RTF");
  return 1;
}

// Takes over the calculation data of the other item but keeps this item's CJsBaseData part. With 3
// openings in use in the source, openings 0 to 2 come from it and those from 3 on stay as they
// were here.
CHydroTunnelData& CHydroTunnelData::CopyFrom(const CHydroTunnelData& o) {
  if (this == &o) return *this;
  // The assignment below overwrites the base part and all openings, so both are set aside first
  // and put back afterwards.
  CJsBaseData base(*this);
  float openings[kMaxOpenings];
  std::copy(std::begin(m_fOpenings), std::end(m_fOpenings), openings);
  *this = o;
  CJsBaseData::operator=(base);
  // The openings beyond those in use stay this item's own.
  for (int k = std::clamp(o.m_nOpeningCount, 0, kMaxOpenings); k < kMaxOpenings; ++k) m_fOpenings[k] = openings[k];
  return *this;
}

int CHydroTunnelData::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  // LoadBody reads as many records as this count says, so it is taken from the vector just before
  // writing.
  m_nSegmentCount = static_cast<int>(m_Segments.size());
  SetBiaoShi(fp, kTag);
  std::fprintf(fp, "%d\n", m_nFlowRegime);
  std::fprintf(fp, "%d,%d,%d,%d\n", m_nPressureTarget, m_nOutflowState, m_nFreeTarget, m_nLengthClass);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fUpLevel, m_fDownLevel, m_fInletFloor, m_fOutletFloor);
  fprintf_exact(fp, "%f,%f\n", m_fDesignQ, m_fEnergyCorrection);
  std::fprintf(fp, "%d,%d,%d,%d,%d,%d\n", m_nConsiderGate, m_nRoughMode, m_nLevelCurve, m_nOpeningCurve, m_nCheckMargin,
               m_nCheckCavitation);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f\n", m_fLiningRoughness, m_fDelta, m_fN1, m_fN2, m_fChi1, m_fChi2);
  std::fprintf(fp, "%d,%d\n", m_nLining, m_nCompositeFormula);
  fprintf_exact(fp, "%f,%f,%f\n", m_fMaxLevel, m_fMinLevel, m_fLevelStep);
  fprintf_exact(fp, "%f,%f,%d\n", m_fGateOpening, m_fGateContraction, m_nOpeningCount);
  for (int k = 0; k < m_nOpeningCount && k < kMaxOpenings; ++k) fprintf_exact(fp, "%f\n", m_fOpenings[k]);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fAtmosphericHead, m_fVapourHead, m_fInletLossCoef, m_fVelocityCoef);
  std::fprintf(fp, "%d,%d,%d\n", m_nReserved25, m_nCheckLongShort, m_nCheckFlowState);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fDischargeCoef, m_fSemiCorrection, m_fReserved60, m_fReserved61);
  fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fFreeToSemiLimit, m_fMildSemiLimit, m_fFlatK, m_fMildLongCoef, m_fSteepLongCoef);
  std::fprintf(fp, "%d,%d\n", m_nSlopeClass, m_nCalcMildLimit);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fMinMargin, m_fTol, m_fInletReachCoef, m_fOutletReachCoef);
  fprintf_exact(fp, "%f\n", m_fReserved13);
  std::fprintf(fp, "%d,%d\n", m_nMaxSegments, m_nSegmentCount);
  for (const CTunnelSegment& s : m_Segments) s.SaveData(fp);
  fprintf_exact(fp, "%d,%d,%f,%f,%f\n", m_nCalcSubmergence, m_nSectionType, m_fHeight, m_fWidth, m_fArchAngle);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fLength, m_fSlope, m_fAspectRatio, m_fSubmergence);
  fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fLossSum, m_fOutletFroude2, m_fSteepSemiLimit, m_fDrawWidth, m_fReserved71);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // Buffered text may reach the disk only at closing, so a full disk can show up here first. The
  // result of fclose therefore decides the return value.
  const bool ok = std::fclose(fp) == 0;
  // A plain fclose does not know of the global count of open files, so it is lowered by hand.
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CHydroTunnelData::LoadData(char* path) { return canalwork::LoadItemFile(*this, path, kTag); }

// Reads the body in SaveData's order. Where Next finds no further line, the members of that line
// keep their values. The counts and shapes are checked as soon as they are read, because the reads
// that follow depend on them; a refusal shows a message and returns 0.
int CHydroTunnelData::LoadBody(FILE* fp) {
  char buf[kLine];
  if (Next(fp, buf)) vsscanf(buf, "%d", &m_nFlowRegime);
  // The books print the flow state and the section shape by their names.
  if (m_nFlowRegime < 0 || m_nFlowRegime > 2) {
    AfxMessageBox(CStringFormat("文件内容错误!\n水工隧洞中的水流流态为%d，不在可选范围内。", m_nFlowRegime));
    return 0;
  }
  if (Next(fp, buf)) vsscanf(buf, "%d,%d,%d,%d", &m_nPressureTarget, &m_nOutflowState, &m_nFreeTarget, &m_nLengthClass);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fUpLevel, &m_fDownLevel, &m_fInletFloor, &m_fOutletFloor);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f", &m_fDesignQ, &m_fEnergyCorrection);
  if (Next(fp, buf))
    vsscanf(buf, "%d,%d,%d,%d,%d,%d", &m_nConsiderGate, &m_nRoughMode, &m_nLevelCurve, &m_nOpeningCurve, &m_nCheckMargin,
            &m_nCheckCavitation);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f,%f,%f", &m_fLiningRoughness, &m_fDelta, &m_fN1, &m_fN2, &m_fChi1, &m_fChi2);
  if (Next(fp, buf)) vsscanf(buf, "%d,%d", &m_nLining, &m_nCompositeFormula);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f", &m_fMaxLevel, &m_fMinLevel, &m_fLevelStep);
  // The count goes into a local that starts from the present value: a missing line keeps the old
  // count, and a number out of range never reaches the member that bounds the loops.
  int openings = m_nOpeningCount;
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%d", &m_fGateOpening, &m_fGateContraction, &openings);
  // The openings list holds 100; more would be stored past it.
  if (openings < 1 || openings > kMaxOpenings) {
    AfxMessageBox(CStringFormat("文件内容错误!\n闸门开度的个数为%d，只能为1～100个。", openings));
    return 0;
  }
  m_nOpeningCount = openings;
  for (int k = 0; k < m_nOpeningCount; ++k)
    if (Next(fp, buf)) vsscanf(buf, "%f", &m_fOpenings[k]);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fAtmosphericHead, &m_fVapourHead, &m_fInletLossCoef, &m_fVelocityCoef);
  if (Next(fp, buf)) vsscanf(buf, "%d,%d,%d", &m_nReserved25, &m_nCheckLongShort, &m_nCheckFlowState);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fDischargeCoef, &m_fSemiCorrection, &m_fReserved60, &m_fReserved61);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f,%f", &m_fFreeToSemiLimit, &m_fMildSemiLimit, &m_fFlatK, &m_fMildLongCoef, &m_fSteepLongCoef);
  if (Next(fp, buf)) vsscanf(buf, "%d,%d", &m_nSlopeClass, &m_nCalcMildLimit);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fMinMargin, &m_fTol, &m_fInletReachCoef, &m_fOutletReachCoef);
  if (Next(fp, buf)) vsscanf(buf, "%f", &m_fReserved13);
  // Held in a local for the same reason as the number of openings; it sizes the vector below.
  int count = m_nSegmentCount;
  if (Next(fp, buf)) vsscanf(buf, "%d,%d", &m_nMaxSegments, &count);
  // An inlet and an outlet at least; the pressure calculation holds 100.
  if (count < 2 || count > kMaxSegments) {
    AfxMessageBox(CStringFormat("文件内容错误!\n隧洞的段数为%d，只能为2～100段。", count));
    return 0;
  }
  m_nSegmentCount = count;
  // Old segments are dropped and replaced by default records, so nothing of the former tunnel
  // mixes with the loaded one.
  m_Segments.assign(static_cast<size_t>(count), CTunnelSegment());
  for (size_t k = 0; k < m_Segments.size(); ++k) {
    const int read = m_Segments[k].LoadData(fp);
    if (read == 1) continue;
    // The segment's columns in the grid, so that the engineer finds the value.
    const char* reason = read == CTunnelSegment::kShapeBeyondList ? "的断面类型不在可选范围内。"
                         : read == CTunnelSegment::kKindBeyondList ? "的隧洞段名称不在可选范围内。"
                                                                    : "的数据不完整或不是数值。";
    // The index counts from 0 but the message from 1: a failure at k = 2 is told as segment 3.
    AfxMessageBox(CStringFormat("文件内容错误!\n隧洞第%d段%s", static_cast<int>(k) + 1, reason));
    return 0;
  }
  if (Next(fp, buf)) vsscanf(buf, "%d,%d,%f,%f,%f", &m_nCalcSubmergence, &m_nSectionType, &m_fHeight, &m_fWidth, &m_fArchAngle);
  if (m_nSectionType < 0 || m_nSectionType > 2) {
    AfxMessageBox(CStringFormat("文件内容错误!\n隧洞断面类型为%d，不在可选范围内。", m_nSectionType));
    return 0;
  }
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fLength, &m_fSlope, &m_fAspectRatio, &m_fSubmergence);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f,%f", &m_fLossSum, &m_fOutletFroude2, &m_fSteepSemiLimit, &m_fDrawWidth, &m_fReserved71);
  return 1;
}

// Returns -1 with a message at the first transition that stands at either end, else 1.
// LossCoefficients averages the neighbours of a transition, so one must exist on both sides.
int CHydroTunnelData::CheckTransitions() const {
  const int n = static_cast<int>(m_Segments.size());
  for (int j = 0; j < n; ++j) {
    if (m_Segments[static_cast<size_t>(j)].m_nKind == 3 && (j == 0 || j == n - 1)) {
      AfxMessageBox(CStringFormat("第%d段为渐变段，渐变段前后都必须有隧洞段！请重新交互数据。", j + 1));
      return -1;
    }
  }
  return 1;
}
