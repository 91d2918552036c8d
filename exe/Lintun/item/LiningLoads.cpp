/*
 * Answers questions about a section's loads, factors them for a run and moves both records to and
 * from text lines. Each WriteLines fixes the line and field order that its ReadLines expects, so
 * the two must change together. Both readers fill a local copy and assign it at the end, which
 * means a refused line changes nothing in the record, though the stream has already moved on.
 */
#include "item/LiningLoads.h"

#include <cmath>
#include <limits>

#include "drawkit3d/textfile.h"

namespace {
constexpr float kLoadTol = 0.00001f;
constexpr int kLineSize = 290;

bool Same(float a, float b) { return std::fabs(a - b) <= kLoadTol; }

// The next data line, or false at the end of the file.
bool NextLine(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLineSize, fp) != nullptr; }
}  // namespace

const char* LiningLoadKindName(int kind) {
  static const char* const kNames[] = {"衬砌自重", "顶岩压力", "底岩压力", "侧岩压力", "内水压力",
                                       "外水压力", "顶部灌浆压力", "其余灌浆压力", "地震作用力", ""};
  // Kind 9 is within range but has an empty name, the same answer as an index outside the table.
  return kind >= 0 && kind < kLoadKindCount ? kNames[kind] : "";
}

bool CLiningLoads::IsSymmetric(int archedCrown, float angle) const {
  if (!Same(m_fTopSide, m_fBottomSide) || !Same(m_fTopMid, m_fBottomMid) || !Same(m_fSideUpper, m_fSideLower))
    return false;
  // The outer head counts only after reduction by m_fBeta, so a head of 10 with a factor of 0 does
  // not break symmetry.
  if (m_fInnerHead > kLoadTol || m_fBeta * m_fOuterHead > kLoadTol) return false;
  if (m_bSelfWeight != 0 && m_fUnitWeight > kLoadTol) return false;
  if (!Same(m_fOtherGrout, m_fCrownGrout)) return false;
  // With an arched crown the grouted range must reach the given angle: 60 passes for 60 but fails
  // for 90.
  return archedCrown ? m_fGroutAngle >= angle - 0.001f : m_fRoofGroutStart <= 0.001f;
}

int CLiningLoads::WriteLines(FILE* fp) const {
  if (!fp) return -1;
  fprintf(fp, "%d\n", m_bSymmetric);
  fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%f\n", m_fBottomSide, m_fBottomRight, m_fSideUpper, m_fSideLower, m_fRightUpper,
          m_fRightLower, m_fTopSide, m_fTopRight);
  fprintf(fp, "%f,%f,%f\n", m_fInnerHead, m_fOuterHead, m_fBeta);
  fprintf(fp, "%d,%f,%f\n", m_bSelfWeight, m_fBottomMid, m_fTopMid);
  fprintf(fp, "%f,%f,%f,%f,%f\n", m_fOtherGrout, m_fUnitWeight, m_fCrownGrout, m_fGroutAngle, m_fRoofGroutStart);
  return 0;
}

int CLiningLoads::ReadLines(FILE* fp) {
  if (!fp) return -1;
  // Starting from the current record carries m_RockEstimate, which no line holds, through the
  // final assignment.
  CLiningLoads r = *this;
  char buf[kLineSize];
  if (!NextLine(fp, buf) || vsscanf(buf, "%d", &r.m_bSymmetric) != 1) return -1;
  if (!NextLine(fp, buf) || vsscanf(buf, "%f,%f,%f,%f,%f,%f,%f,%f", &r.m_fBottomSide, &r.m_fBottomRight,
                                    &r.m_fSideUpper, &r.m_fSideLower, &r.m_fRightUpper, &r.m_fRightLower,
                                    &r.m_fTopSide, &r.m_fTopRight) != 8)
    return -1;
  if (!NextLine(fp, buf) || vsscanf(buf, "%f,%f,%f", &r.m_fInnerHead, &r.m_fOuterHead, &r.m_fBeta) != 3) return -1;
  if (!NextLine(fp, buf) || vsscanf(buf, "%d,%f,%f", &r.m_bSelfWeight, &r.m_fBottomMid, &r.m_fTopMid) != 3) return -1;
  if (!NextLine(fp, buf) || vsscanf(buf, "%f,%f,%f,%f,%f", &r.m_fOtherGrout, &r.m_fUnitWeight, &r.m_fCrownGrout,
                                    &r.m_fGroutAngle, &r.m_fRoofGroutStart) != 5)
    return -1;
  *this = r;
  return 0;
}

CLiningCombination::CLiningCombination() {
  for (int k = 0; k < kLoadKindCount; ++k) {
    m_Loads[k].m_nKind = k;
    m_Loads[k].m_fGamma = k <= 3 ? 1.05f : 1.2f;
  }
}

// The caller must pass a loadKind of 0 to 9, as it is not checked. For an included row with
// m_fGamma 1.2 and m_fPsiC 0.5, calcKind 0 gives about 1.2, 1 gives 1.0 and 2 gives 0.5.
double CLiningCombination::Factor(int loadKind, int calcKind) const {
  if (calcKind < 0 || calcKind > 2) return std::numeric_limits<double>::quiet_NaN();
  const CLiningCombinationLoad& row = m_Loads[loadKind];
  if (row.m_bInclude != 1) return 0.0;
  double f = calcKind == 0 ? row.m_fGamma : 1.0;
  if (calcKind == 2) f *= row.m_fPsiC;
  return f;
}

int CLiningCombination::WriteLines(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "%s\n", m_strName.c_str());
  // The closing 1 is the marker that tells ReadLines nine load rows follow; row 9 is not stored.
  fprintf(fp, "%f,%d,%d,%d,%d,%d\n", m_fPsi, m_nNature, m_nInnerLevel, m_nOuterLevel, m_nSpare, 1);
  for (int k = 0; k <= 8; ++k)
    fprintf(fp, "%d,%d,%f,%f\n", m_Loads[k].m_nKind, m_Loads[k].m_bInclude, m_Loads[k].m_fGamma, m_Loads[k].m_fPsiC);
  return 1;
}

int CLiningCombination::ReadLines(FILE* fp) {
  if (!fp) return -1;
  CLiningCombination r = *this;
  char buf[kLineSize];
  char name[100] = "";
  if (!NextLine(fp, buf) || vsscanf(buf, "%99s", name) != 1) return -1;
  // The name ends at its first blank, as it always has in these files.
  std::string s(name);
  if (auto p = s.find_first_of(" \t\r\n"); p != std::string::npos) s.resize(p);
  r.m_strName = s;
  int marker = 0;
  // Five values are enough: without the sixth, marker stays 0, eight rows are read and row 8 keeps
  // the values it had.
  if (!NextLine(fp, buf) || vsscanf(buf, "%f,%d,%d,%d,%d,%d", &r.m_fPsi, &r.m_nNature, &r.m_nInnerLevel,
                                    &r.m_nOuterLevel, &r.m_nSpare, &marker) < 5)
    return -1;
  const int rows = marker == 1 ? 9 : 8;
  for (int k = 0; k < rows; ++k) {
    CLiningCombinationLoad& row = r.m_Loads[k];
    if (!NextLine(fp, buf) || vsscanf(buf, "%d,%d,%f,%f", &row.m_nKind, &row.m_bInclude, &row.m_fGamma,
                                      &row.m_fPsiC) != 4)
      return -1;
    // The stored kind is overridden by the position, because Factor finds a row by its index.
    row.m_nKind = k;
  }
  *this = r;
  // Success is 1 here but 0 in CLiningLoads::ReadLines; failure is -1 in both.
  return 1;
}
