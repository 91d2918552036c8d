/*
 * Calculates the discharge of an open-channel section described by four lists: depth steps, side
 * slopes, flat widths and roughness values. The lists are checked and read from or written to a
 * text file, then turned into an outline of points and into zones, one for a piece of the outline
 * with its own roughness. SetCalcParams must run before CalcGeometry, which copies the water depth
 * and the other parameters into the zones, and CalcGeometry before CalcDischarge. CalcDischarge
 * then treats the section as a whole, zone by zone or by groups of equal roughness, leaving the
 * equations to CUniformFlow. Discharges kept from one run are the starting values of the next, so
 * callers can repeat it until the total settles.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "channel/OpenChannel.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/msgbox.h"

namespace {

const char* const kTag = "AQUAVERN_RUANJIAN_CanalworkQD_V10";
// Indexed by the same k as the list arrays in IsValid and ReadBlock, so the order must stay depth,
// slope, width, roughness or the messages name the wrong list.
const char* const kListNames[4] = {"深度", "边坡系数", "宽度", "糙率"};

// A zone list of 100 values is longer than any fixed line; read the line whole.
bool ReadWholeLine(FILE* fp, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(fp)) != EOF) {
    if (c == '\n') return true;
    line.push_back(static_cast<char>(c));
  }
  // A last line without a newline still counts. An empty line in the middle of the file returns
  // true above, so it reaches the parser as an empty list.
  return !line.empty();
}

// The next line that is not a "##" heading.
bool ReadDataLine(FILE* fp, std::string& line) {
  while (ReadWholeLine(fp, line)) {
    // Drops the carriage return of a file with Windows line ends, which ParseList would otherwise
    // refuse as a stray character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("##", 0) != 0) return true;
  }
  return false;
}

// Values of "%f," runs; false for a field that is not a number.
bool ParseList(const std::string& line, std::vector<float>& out) {
  out.clear();
  const char* p = line.c_str();
  // Values must be parted by a comma, and one trailing comma is allowed: "1.5,2," gives 1.5 and 2,
  // while "1.5 2" and "1.5,,2" are refused.
  while (*p) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) break;
    char* end = nullptr;
    const float v = std::strtof(p, &end);
    // strtof leaves end at p when it finds no number; the finite test also refuses "nan", "inf"
    // and values too large for a float.
    if (end == p || !std::isfinite(v)) return false;
    out.push_back(v);
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == ',') ++p;
    else if (*p) return false;
  }
  // An empty line succeeds with an empty list; IsValid is what refuses a count below one.
  return true;
}

}  // namespace

CCompoundSection::CCompoundSection() = default;

// Copies the section's inputs and the two output pointers, not the method, formula, K, nu,
// outline, zones or results. The target therefore needs SetCalcParams and CalcGeometry before it
// can calculate, and it shares the open file with its source.
CCompoundSection& CCompoundSection::CopyFrom(const CCompoundSection& s) {
  if (this == &s) return *this;
  m_fDepth = s.m_fDepth;
  m_fSlope = s.m_fSlope;
  m_bDraw = s.m_bDraw;
  m_arDepthStep = s.m_arDepthStep;
  m_arSlope = s.m_arSlope;
  m_arWidth = s.m_arWidth;
  m_arRoughness = s.m_arRoughness;
  m_pFile = s.m_pFile;
  m_pRtf = s.m_pRtf;
  return *this;
}

// Writes one line per list in the order ReadBlock expects; nothing but that order tells the lists
// apart in the file.
int CCompoundSection::WriteBlock(FILE* fp) const {
  if (!fp) return 0;
  for (const std::vector<float>* list : {&m_arDepthStep, &m_arSlope, &m_arWidth, &m_arRoughness}) {
    for (float v : *list) fprintf_exact(fp, "%f,", v);
    std::fprintf(fp, "\n");
  }
  return 1;
}

// Reports the first fault found, since later tests run only while msg is empty. The text is
// written to why even on success, where it is empty, and why may be null.
int CCompoundSection::IsValid(CString* why) const {
  const std::vector<float>* lists[4] = {&m_arDepthStep, &m_arSlope, &m_arWidth, &m_arRoughness};
  CString msg;
  for (int k = 0; k < 4 && msg.IsEmpty(); ++k) {
    const size_t n = lists[k]->size();
    if (n < 1 || n > static_cast<size_t>(kMaxPieces))
      msg = CStringFormat("%s的个数为%d，只能为1～%d个。", kListNames[k], static_cast<int>(n), kMaxPieces);
  }
  const size_t steps = m_arDepthStep.size();
  if (msg.IsEmpty() && m_arSlope.size() != steps)
    msg = CStringFormat("边坡系数的个数(%d)应与深度的个数(%d)相同。", static_cast<int>(m_arSlope.size()),
                        static_cast<int>(steps));
  // One width fewer means that the section ends on a slope with no flat after it. The addition on
  // the left avoids subtracting from an unsigned count.
  if (msg.IsEmpty() && m_arWidth.size() != steps && m_arWidth.size() + 1 != steps)
    msg = CStringFormat("宽度的个数(%d)应与深度的个数(%d)相同或少一个。", static_cast<int>(m_arWidth.size()),
                        static_cast<int>(steps));
  // A step makes one sloping piece and a width one flat piece: 2 steps and 1 width give 3 pieces,
  // so at most 3 roughness values.
  const size_t pieces = steps + m_arWidth.size();
  if (msg.IsEmpty() && m_arRoughness.size() > pieces)
    msg = CStringFormat("糙率的个数(%d)多于断面的段数(%d)。", static_cast<int>(m_arRoughness.size()),
                        static_cast<int>(pieces));
  if (why) *why = msg;
  return msg.IsEmpty() ? 1 : 0;
}

int CCompoundSection::ReadBlock(FILE* fp) {
  if (!fp) return 0;
  // Everything is parsed and checked in a copy, so a bad file leaves this section's lists as they
  // were; only the file position has moved.
  CCompoundSection read(*this);
  std::vector<float>* lists[4] = {&read.m_arDepthStep, &read.m_arSlope, &read.m_arWidth, &read.m_arRoughness};
  std::string line;
  for (int k = 0; k < 4; ++k) {
    if (!ReadDataLine(fp, line) || !ParseList(line, *lists[k])) {
      AfxMessageBox(CStringFormat("文件内容错误!\n断面分段的%s数据不完整或不是数值。", kListNames[k]));
      return 0;
    }
  }
  CString why;
  if (!read.IsValid(&why)) {
    AfxMessageBox("文件内容错误!\n" + why);
    return 0;
  }
  m_arDepthStep = read.m_arDepthStep;
  m_arSlope = read.m_arSlope;
  m_arWidth = read.m_arWidth;
  m_arRoughness = read.m_arRoughness;
  return 1;
}

int CCompoundSection::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  // The tag, the zone block and the base block must keep this order, because LoadData reads them
  // in the same sequence.
  SetBiaoShi(fp, kTag);
  WriteBlock(fp);
  // The reader takes a base block after the zone block; write the one it reads.
  CJsBaseData::SaveData(fp);
  SetFileName_(path);
  // fclose writes out what is still buffered, so a full disk may show up only here; its result
  // decides what is returned.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CCompoundSection::LoadData(char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  CCompoundSection read(*this);
  // The chain stops at the first part that fails. The file is closed and the open count lowered
  // before the result is looked at, so a failed load leaks no handle and leaves this object
  // unchanged.
  const bool ok = read.CheckBiaoShi(fp, kTag) && read.ReadBlock(fp) && read.CJsBaseData::LoadData(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) return 0;
  read.SetFileName_(path);
  *this = read;
  return 1;
}

// Only stores the values. Depth, slope, K and nu reach the zones through BuildZones, so a change
// needs CalcGeometry again; the formula does not, as CalcDischarge hands it to the zones itself.
// Formulas 0 and 1 are the smooth and transition equations, and the rough ones start at 2.
int CCompoundSection::SetCalcParams(int method, int formula, float depth, float slope, float K, float nu) {
  m_nMethod = method;
  m_nFormula = formula;
  m_fDepth = depth;
  m_fSlope = slope;
  m_fK = K;
  m_fNu = nu;
  return 1;
}

// Walks from the origin at the left bank, with y falling as the depth grows; a negative step with
// a negative slope climbs the right bank. Steps {2, -2}, slopes {1, -1} and width {5} give the
// points (0,0), (2,-2), (7,-2) and (9,0), with the bottom at -2 and points 1 and 2 on it.
int CCompoundSection::BuildOutline() {
  m_arX.assign(1, 0.0f);
  m_arY.assign(1, 0.0f);
  // The shortest list sets the number of complete slope-and-flat pairs, which keeps the indexing
  // below in range.
  const size_t N = std::min({m_arDepthStep.size(), m_arSlope.size(), m_arWidth.size()});
  for (size_t k = 0; k < N; ++k) {
    const float x = m_arX.back() + m_arDepthStep[k] * m_arSlope[k];
    const float y = m_arY.back() - m_arDepthStep[k];
    m_arX.push_back(x);
    m_arY.push_back(y);
    m_arX.push_back(x + m_arWidth[k]);
    m_arY.push_back(y);
  }
  // The closing slope of a section with one width fewer; N is then the index of the step left
  // over.
  if (m_arWidth.size() < m_arDepthStep.size() && m_arWidth.size() < m_arSlope.size()) {
    m_arX.push_back(m_arX.back() + m_arDepthStep[N] * m_arSlope[N]);
    m_arY.push_back(m_arY.back() - m_arDepthStep[N]);
  }
  m_nPointCount = static_cast<int>(m_arX.size());
  m_fBottomY = *std::min_element(m_arY.begin(), m_arY.end());
  m_arBottomPoints.clear();
  for (int k = 0; k < m_nPointCount; ++k)
    if (std::fabs(m_arY[static_cast<size_t>(k)] - m_fBottomY) < 1e-6f) m_arBottomPoints.push_back(k);
  m_nBottomCount = static_cast<int>(m_arBottomPoints.size());
  return 1;
}

int CCompoundSection::BuildZones() {
  // Zones are rebuilt from nothing, so their last discharges are lost. CalcGeometry therefore
  // belongs before a series of repeated calculations, not between its rounds. Pieces past the last
  // roughness value get no zone and add nothing to the totals.
  m_arZones.clear();
  // A roughness value beyond the outline has no piece to lie on.
  const size_t count = std::min(m_arRoughness.size(), static_cast<size_t>(std::max(0, PieceCount())));
  for (size_t k = 0; k < count; ++k) {
    CSectionZone z;
    // Point numbers count from 1, while the coordinate arrays count from 0.
    z.m_nPoint1 = static_cast<int>(k) + 1;
    z.m_nPoint2 = static_cast<int>(k) + 2;
    z.m_fX1 = m_arX[k];
    z.m_fY1 = m_arY[k];
    z.m_fX2 = m_arX[k + 1];
    z.m_fY2 = m_arY[k + 1];
    // The depth is measured from the lowest point: with the bottom at -2 and a depth of 1.5 the
    // water level is -0.5.
    z.m_fLevel = m_fBottomY + m_fDepth;
    z.m_fN = m_arRoughness[k];
    z.m_fK = m_fK;
    z.m_fNu = m_fNu;
    z.m_fSlope = m_fSlope;
    z.m_nFormula = m_nFormula;
    m_arZones.push_back(z);
  }
  m_nZoneCount = static_cast<int>(m_arZones.size());
  return 1;
}

// Finds the wetted part of one piece, which is dry, wholly under water or cut by the surface. At
// level -0.5 the slope from (0,0) to (2,-2) is cut: width 1.5 / 2 * 2 = 1.5, area 1.5 * 1.5 / 2 =
// 1.125 and wetted length 2.121.
void CSectionZone::CalcElements() {
  const float z = m_fLevel;
  const float yLow = std::min(m_fY1, m_fY2);
  const float yHigh = std::max(m_fY1, m_fY2);
  const float dx = std::fabs(m_fX2 - m_fX1);
  // Past this test the level is above yLow, so in the last case yHigh - yLow cannot be zero. A
  // flat piece lying at the water surface counts as dry.
  if (yLow + 1e-6f > z) {
    m_fArea = m_fPerimeter = m_fWidth = 0;
  } else if (z >= yHigh) {
    // Mean depth at the two ends times the width; the flat from (2,-2) to (7,-2) at level -0.5
    // gives 7.5. A vertical piece has a wetted length but no area.
    m_fArea = (std::fabs(z - m_fY1) + std::fabs(z - m_fY2)) * dx / 2;
    m_fPerimeter = get_dist(m_fX1, m_fY1, m_fX2, m_fY2);
    m_fWidth = dx;
  } else {
    m_fWidth = std::fabs((z - yLow) / (yHigh - yLow) * dx);
    m_fArea = std::fabs((z - yLow) * m_fWidth / 2);
    // The wetted length starts from the lower end, so the case depends on which of the two points
    // that is.
    if (m_fY2 >= m_fY1)
      m_fPerimeter = get_dist(m_fX1, m_fY1, m_fX1 + m_fWidth, z);
    else
      m_fPerimeter = get_dist(m_fX2, m_fY2, m_fX2 - m_fWidth, z);
  }
  if (m_fPerimeter > 1e-6f) m_fR = m_fArea / m_fPerimeter;
}

int CSectionZone::CalcFlow() {
  CUniformFlow flow;
  // m_fQ goes in as the starting discharge, left by the previous run, and is replaced only when a
  // solution is found.
  if (!flow.SetValue(m_nFormula, m_fArea, m_fPerimeter, m_fN, m_fK, m_fQ, m_fNu, m_fSlope)) return 0;
  flow.JiSuanQ();
  // Taken over before the test for a solution, so that CalcDischarge can print the row of a zone
  // that failed.
  m_fRe = flow.m_fRe;
  m_fC = flow.m_fC;
  m_vsChezy = flow.m_storeChezy;
  m_vsDischarge = flow.m_storeQ;
  if (!flow.m_bSolved) return 0;
  m_fQ = flow.m_fQ;
  return 1;
}

// The outline must come first, because BuildZones needs its points and the bottom level. The
// example section with 1.5 of water totals an area of 1.125 + 7.5 + 1.125 = 9.75 and a perimeter
// of about 9.243.
int CCompoundSection::CalcGeometry() {
  BuildOutline();
  BuildZones();
  m_fTotalArea = m_fTotalPerimeter = 0;
  for (CSectionZone& z : m_arZones) {
    z.CalcElements();
    m_fTotalArea += z.m_fArea;
    m_fTotalPerimeter += z.m_fPerimeter;
  }
  if (m_fTotalPerimeter > 1e-6f) m_fTotalR = m_fTotalArea / m_fTotalPerimeter;
  return 1;
}

// Adds its result to *n, so the caller must pass in zero; without roughness values or a wetted
// perimeter *n stays as it is.
void CCompoundSection::CalcEquivalentRoughness(float* n) const {
  if (m_arRoughness.empty() || m_fTotalPerimeter <= 0) return;
  const float nmax = *std::max_element(m_arRoughness.begin(), m_arRoughness.end());
  const float nmin = *std::min_element(m_arRoughness.begin(), m_arRoughness.end());
  float sum = 0;
  // Widely differing values are weighted by the power 1.5, which favours the rougher parts: 0.01
  // and 0.03 on equal perimeters give about 0.0213 instead of the mean 0.02. A ratio up to 2 takes
  // the mean by perimeter, so 0.02 and 0.03 give 0.025.
  if (nmax / nmin > 2) {
    for (const CSectionZone& z : m_arZones) sum += z.m_fPerimeter * std::pow(z.m_fN, 1.5f);
    *n += std::pow(sum / m_fTotalPerimeter, 2.0f / 3.0f);
  } else {
    for (const CSectionZone& z : m_arZones) sum += z.m_fPerimeter * z.m_fN;
    *n += sum / m_fTotalPerimeter;
  }
}

// Q works both ways: it brings the starting discharge and takes back the result, or zero on
// failure. m_bOK follows the outcome, and the formula texts are kept for the RTF report.
int CCompoundSection::CalcUniformFlow(float A, float P, float n, float* Re, float* C, float* Q) {
  CUniformFlow flow;
  if (!flow.SetValue(m_nFormula, A, P, n, m_fK, *Q, m_fNu, m_fSlope)) {
    m_bOK = 0;
    *Q = 0;
    return 0;
  }
  flow.JiSuanQ();
  *Re = flow.m_fRe;
  *C = flow.m_fC;
  m_vsChezy = flow.m_storeChezy;
  m_vsDischarge = flow.m_storeQ;
  m_bOK = flow.m_bSolved;
  if (!m_bOK) {
    *Q = 0;
    return 0;
  }
  *Q = flow.m_fQ;
  return 1;
}

// A return of 1 does not prove success: the zone method returns 1 with m_bOK cleared when a
// coefficient has no solution. Callers must set m_bOK beforehand and test both afterwards, since
// that method never sets it itself.
int CCompoundSection::CalcDischarge() {
  // Lets a caller change m_nFormula between runs without rebuilding the geometry and losing the
  // zones' discharges.
  for (CSectionZone& z : m_arZones) z.m_nFormula = m_nFormula;
  FILE* fp = m_pFile;
  CRTF* rtf = m_pRtf;
  const bool withRe = m_nFormula == 0 || m_nFormula == 1;
  // The zone rows go into the book as well; the roughness-group rows stay in the text report.
  auto row = [&](float first, bool integer, float A, float P, float R, float Re, float C, float Q) {
    char line[160];
    if (withRe)
      std::snprintf(line, sizeof line, "%15.3f%12.3f%12.3f%12.1f%15.5f%12.3f\n", A, P, R, Re, C, Q);
    else
      std::snprintf(line, sizeof line, "%15.3f%12.3f%12.3f%15.5f%12.3f\n", A, P, R, C, Q);
    if (fp) {
      if (integer)
        std::fprintf(fp, "%6d", static_cast<int>(first));
      else
        std::fprintf(fp, "%10.4f", first);
      std::fputs(line, fp);
    }
    if (rtf && integer) rtf->InsertText("%6d%s", static_cast<int>(first), line);
  };
  if (m_nMethod == 0) {
    // A section with almost no water ends here, before any division by the perimeter; the total
    // and m_bOK keep their earlier values.
    if (m_fTotalArea < 0.001f || m_fTotalPerimeter < 0.001f) return 0;
    float n = 0, Re = 0;
    CalcEquivalentRoughness(&n);
    // The last total is the starting discharge, so an adjustment a caller makes to m_fTotalQ
    // between rounds takes effect in this method.
    if (!CalcUniformFlow(m_fTotalArea, m_fTotalPerimeter, n, &Re, &m_fTotalC, &m_fTotalQ)) return 0;
    if (fp) {
      std::fprintf(fp, "    渠道的过水断面面积：%.3f(m2)\n", m_fTotalArea);
      std::fprintf(fp, "    渠道断面的湿周：%.3f(m)\n", m_fTotalPerimeter);
      std::fprintf(fp, "    渠道断面的水力半径：%.3f(m)\n", m_fTotalArea / m_fTotalPerimeter);
      std::fprintf(fp, "    当量粗糙系数为： %.5f\n", n);
      if (withRe) std::fprintf(fp, "    计算谢才系数时的雷诺数为： %.1f\n", Re);
      std::fprintf(fp, "    谢才系数为：%.5f\n", m_fTotalC);
      char buf[128];
      std::snprintf(buf, sizeof buf, "    流量为：%.3f(m3/s)。", m_fTotalQ);
      // COLORREF holds blue in its high byte, so this value prints blue, not red.
      VarnothScript_Text(fp, buf, 0xFF0000, 1.0f);
    }
    if (rtf) {
      rtf->InsertText("    渠道的过水断面面积：%.3f(m2)\n", m_fTotalArea);
      rtf->InsertText("    渠道断面的湿周：%.3f(m)\n", m_fTotalPerimeter);
      rtf->InsertText("    渠道断面的水力半径：%.3f(m)\n", m_fTotalArea / m_fTotalPerimeter);
      rtf->InsertText("    当量粗糙系数为： %.5f\n", n);
      if (withRe) rtf->InsertText("    计算谢才系数时的雷诺数为： %.1f\n", Re);
      // The book shows how C and Q came about, not only their values.
      rtf->InsertText("    %s\n", static_cast<const char*>(m_vsChezy["Chezy.Value"]));
      rtf->InsertText("    %s\n", static_cast<const char*>(m_vsDischarge["DischargeQ.Value"]));
    }
    return 1;
  }
  if (m_nMethod == 1) {
    // Only the sum restarts from zero; the starting discharges live in the zones, so changing the
    // total between rounds does not alter this method's next result.
    m_fTotalQ = 0;
    if (fp) {
      if (withRe)
        std::fprintf(fp, "    区号      过水面积      湿周        水力半径    雷诺数        谢才系数      流量 \n"
                         "               (m2)         (m)          (m)                                 (m3/s)\n");
      else
        std::fprintf(fp, "    区号      过水面积      湿周        水力半径      谢才系数      流量 \n"
                         "               (m2)         (m)          (m)                     (m3/s)\n");
    }
    if (rtf) {
      if (withRe)
        rtf->InsertText("    区号      过水面积      湿周        水力半径    雷诺数        谢才系数      流量 \n"
                        "               (m2)         (m)          (m)                                 (m3/s)\n");
      else
        rtf->InsertText("    区号      过水面积      湿周        水力半径      谢才系数      流量 \n"
                        "               (m2)         (m)          (m)                     (m3/s)\n");
    }
    for (size_t k = 0; k < m_arZones.size(); ++k) {
      CSectionZone& z = m_arZones[k];
      if (z.m_fArea > 0.001f && z.m_fPerimeter > 0.001f) {
        const int ok = z.CalcFlow();
        // Printed before the failure test, so the zone without a solution is the last row of the
        // table.
        row(static_cast<float>(k + 1), true, z.m_fArea, z.m_fPerimeter, z.m_fR, z.m_fRe, z.m_fC, z.m_fQ);
        if (!ok) {
          m_bOK = 0;
          break;
        }
      }
      // The wetness test is repeated because a zone skipped above adds nothing, whatever its m_fQ
      // holds.
      m_fTotalQ += z.m_fArea > 0.001f && z.m_fPerimeter > 0.001f ? z.m_fQ : 0.0f;
    }
    if (fp) {
      std::fprintf(fp, "\n");
      char buf[128];
      std::snprintf(buf, sizeof buf, "    总流量为：Q = %.3f(m3/s)。", m_fTotalQ);
      VarnothScript_Text(fp, buf, 0xFF0000, 1.0f);
    }
    if (rtf) {
      rtf->InsertText("\n");
      rtf->InsertText("    总流量为：Q = %.3f(m^3~/s)。\n", m_fTotalQ);
    }
    return 1;
  }
  if (m_nMethod == 2) {
    m_fTotalQ = 0;
    if (fp) {
      if (withRe)
        std::fprintf(fp, "      糙率        过水面积      湿周        水力半径    雷诺数        谢才系数      流量 \n"
                         "                   (m2)         (m)          (m)                                 (m3/s)\n");
      else
        std::fprintf(fp, "      糙率        过水面积      湿周        水力半径      谢才系数      流量 \n"
                         "                   (m2)         (m)          (m)                     (m3/s)\n");
    }
    if (rtf) {
      if (withRe)
        rtf->InsertText("      糙率        过水面积      湿周        水力半径    雷诺数        谢才系数      流量 \n"
                        "                   (m2)         (m)          (m)                                 (m3/s)\n");
      else
        rtf->InsertText("    糙率        过水面积      湿周        水力半径      谢才系数      流量 \n"
                        "                 (m2)         (m)          (m)                     (m3/s)\n");
    }
    // Counts only groups of two or more zones. Their last discharges sit in m_fGroupQ under this
    // index, while a lone zone keeps its own in m_fQ; with unchanged geometry a repeated run finds
    // the same group in the same slot.
    int s = 0;
    float gn = 0, gA = 0, gP = 0;
    int members = 1;
    CSectionZone* start = nullptr;
    if (!m_arZones.empty() && m_arZones[0].m_fArea > 1e-6f && m_arZones[0].m_fPerimeter > 1e-6f) {
      start = &m_arZones[0];
      gn = start->m_fN;
      gA = start->m_fArea;
      gP = start->m_fPerimeter;
    }
    // 1 go on, 0 a group failed (end without a total), -1 a lone zone failed (stop walking).
    auto finish = [&]() -> int {
      if (members >= 2) {
        float Re = 0, C = 0;
        float Q = m_fGroupQ[s];
        const int ok = CalcUniformFlow(gA, gP, gn, &Re, &C, &Q);
        // The new discharge is stored as the group's start for the next round, and is zero if the
        // group failed.
        m_fGroupQ[s] = Q;
        ++s;
        m_fTotalQ += Q;
        if (!ok) return 0;
        row(gn, false, gA, gP, gA / gP, Re, C, Q);
        return 1;
      }
      // start is null while no wet zone has been met; nothing is added then and the walk goes on.
      if (start && start->m_fArea > 0.001f && start->m_fPerimeter > 0.001f) {
        if (!start->CalcFlow()) {
          m_bOK = 0;
          return -1;
        }
        row(start->m_fN, false, start->m_fArea, start->m_fPerimeter, start->m_fR, start->m_fRe, start->m_fC,
            start->m_fQ);
        m_fTotalQ += start->m_fQ;
      }
      return 1;
    };
    // Groups neighbours only: wet zones with roughness 0.02, 0.02, 0.03 and 0.02 make one pair and
    // two lone zones, as the last is cut off from the first two.
    for (size_t k = 1; k < m_arZones.size(); ++k) {
      CSectionZone& z = m_arZones[k];
      // Skipped zones do not end a group, so equal wet zones on both sides of a dry one are
      // joined.
      if (z.m_fArea < 0.001f || z.m_fPerimeter < 0.001f) continue;
      if (start && std::fabs(z.m_fN - gn) < 1e-6f) {
        gA += z.m_fArea;
        gP += z.m_fPerimeter;
        ++members;
        continue;
      }
      // Must run before the assignments below, because finish reads the old group through
      // references to these same variables.
      const int r = finish();
      if (r == 0) return 0;
      start = &z;
      gn = z.m_fN;
      gA = z.m_fArea;
      gP = z.m_fPerimeter;
      members = 1;
      if (r < 0) break;
    }
    // The last group has no following zone to close it, so it is closed here.
    const int r = finish();
    if (r == 0) return 0;
    if (fp) {
      std::fprintf(fp, "\n");
      char buf[128];
      std::snprintf(buf, sizeof buf, "    总流量为：%.3f(m3/s)", m_fTotalQ);
      VarnothScript_Text(fp, buf, 0xFF0000, 1.0f);
    }
    if (rtf) {
      rtf->InsertText("\n");
      rtf->InsertText("    总流量为：%.3f(m3/s)\n", m_fTotalQ);
    }
    return 1;
  }
  return 1;
}
