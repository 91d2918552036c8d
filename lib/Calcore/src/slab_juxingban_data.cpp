/*
 * Holds the defaults, the text file format and the value checks of a rectangular slab calculation.
 * Saving writes a tag and then fixed lines of numbers; loading reads the same lines in the same
 * order into a copy, checks the copy and only then replaces the document and rebuilds its load
 * sums. Files of an older layout are brought up to date while they are read. The order of the
 * lines is the format, so the writer and the reader must change together, with new lines at the
 * end.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calcore/JuXingBanData.h"
#include "codebook/material.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "slab_file_lines.h"

namespace {
// Both saving and loading use this tag, so changing it would shut out the files already written.
char kTag[] = "JuXingBan20";
constexpr int kLineLength = 490;
}  // namespace

CJuXingBanData::CJuXingBanData() {
  for (auto& c : m_fColumnSize)
    for (float& v : c) v = 200.0f;
  for (int i = 0; i < kMaxLoads; ++i) m_fLoadValue[i] = 5.0f, m_fLoadAx[i] = m_fLoadAy[i] = 1.0f;
  m_strJsTitle = "单块矩形板计算";
  for (const char* t : {"弯矩简图", "配筋面积", "配筋简图", "裂缝简图"}) AddJtTitle(t);
  m_fDrawScale = 100.0f;
  const int words[5] = {1, 0, 1, 1, 2};
  for (int i = 0; i < 5; ++i) m_nWord[i] = words[i];
}

// What a slab of this layout can hold: codes in their ranges, every stored
// number finite.
bool CJuXingBanData::Plausible() const {
  // Edge codes run from 0 to 2, column flags are 0 or 1.
  for (int k = 0; k < 4; ++k)
    if (m_nEdgeSupport[k] < 0 || m_nEdgeSupport[k] > 2 || m_nCornerColumn[k] < 0 || m_nCornerColumn[k] > 1 ||
        m_nCornerColumnDraw[k] < 0 || m_nCornerColumnDraw[k] > 1)
      return false;
  const float values[] = {m_fAxisLx,      m_fAxisLy,     m_fThick,         m_fOldUniformDesign, m_fOldTriangleDesign,
                          m_fPoisson,     m_fBeta,       m_fAsBottom,      m_fCoverBottom,      m_fAsTop,
                          m_fCoverTop,    m_fAreaFactor, m_fLocalLoadAx,   m_fLocalLoadAy,      m_fLocalLoad,
                          m_fPointLoad,   m_fUnitWeight, m_fGammaG,        m_fGammaQ,           m_fPsiQ,
                          m_fDeadLoad,    m_fLiveLoad,   m_fRoundModulus,  m_fInsertX,          m_fInsertY,
                          m_fInsertScale, m_fCrackLimit, m_fSupportWidthA, m_fSupportWidthB,    m_fClearSpan};
  for (float v : values)
    if (!std::isfinite(v)) return false;
  for (const auto& b : m_fBeamSize)
    if (!std::isfinite(b[0]) || !std::isfinite(b[1])) return false;
  for (const auto& c : m_fColumnSize)
    for (float v : c)
      if (!std::isfinite(v)) return false;
  // Only the rows in use are tested. The count must already lie within the table, which LoadData
  // sees to before it calls this.
  for (int i = 0; i < m_nLoadCount; ++i)
    if (!std::isfinite(m_fLoadValue[i]) || !std::isfinite(m_fLoadAx[i]) || !std::isfinite(m_fLoadAy[i])) return false;
  return true;
}

int CJuXingBanData::bHaveCanShu() { return m_nWord[0] == 0 && m_nWord[1] == 0 ? 1 : 0; }

float CJuXingBanData::GetSteelFy() {
  Rein_Prop p;
  get_rein_property(m_nSupportSteelGrade, &p);
  return p.fy;
}

float CJuXingBanData::GetSteel_BottomFy() {
  Rein_Prop p;
  get_rein_property(m_nBottomSteelGrade, &p);
  return p.fy;
}

float CJuXingBanData::GetConcreteFc() {
  Con_Prop p;
  get_rc_property(m_nConcreteGrade, &p);
  return p.fc;
}

int CJuXingBanData::SaveData(char* path) {
  if (!path) return 0;
  // open_file writes the whole file under a temporary name and puts it in
  // place at fclose, so a failed save keeps the old file.
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag, 1);
  SaveData(fp);
  // SaveData(fp) returns 1 in every case, so the close decides whether the file counts as saved.
  const bool written = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return written ? 1 : 0;
}

int CJuXingBanData::SaveData(FILE* fp) {
  fprintf_exact(fp, "%d\n", m_nCalMethod);
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%d,%d,%d\n", m_nEdgeSupport[0], m_nEdgeSupport[1], m_nEdgeSupport[2],
               m_nEdgeSupport[3], m_nCornerColumn[0], m_nCornerColumn[1], m_nCornerColumn[2], m_nCornerColumn[3]);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fAxisLx, m_fAxisLy, m_fThick, m_fOldUniformDesign,
               m_fOldTriangleDesign, m_fPoisson, m_fBeta, m_fAsBottom, m_fCoverBottom, m_fAsTop, m_fCoverTop);
  fprintf_exact(fp, "%d,%d\n", m_nConcreteGrade, m_nSupportSteelGrade);
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%f,%d\n", m_nSupportDiaMin, m_nSupportDiaPref, m_nSupportDiaMax, m_nSpacingMin,
               m_nSpacingMax, m_fAreaFactor, m_bCrackControlBars);
  // The two leading ones are the flags for a local and a point load; the reader uses them only
  // when it converts the old layout.
  fprintf_exact(fp, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f\n", 1, 1, m_fLocalLoadAx, m_fLocalLoadAy, m_fLocalLoad, m_fPointLoad,
               m_fUnitWeight, m_fGammaG, m_fGammaQ, m_fPsiQ);
  fprintf_exact(fp, "%f,%f\n", m_fDeadLoad, m_fLiveLoad);
  for (auto& beam : m_fBeamSize) fprintf_exact(fp, "%f,%f\n", beam[0], beam[1]);
  for (auto& c : m_fColumnSize) fprintf_exact(fp, "%f,%f,%f,%f\n", c[0], c[1], c[2], c[3]);
  fprintf_exact(fp, "%d,%d,%d,%d\n", m_nCornerColumnDraw[0], m_nCornerColumnDraw[1], m_nCornerColumnDraw[2],
               m_nCornerColumnDraw[3]);
  // The count written has to equal the rows that follow, because the reader takes that many lines
  // before it goes on to the modulus.
  const int count = m_nLoadCount < 0 ? 0 : (m_nLoadCount > kMaxLoads ? kMaxLoads : m_nLoadCount);
  fprintf_exact(fp, "%d\n", count);
  for (int i = 0; i < count; ++i)
    fprintf_exact(fp, "%d,%d,%f,%f,%f\n", m_nLoadKind[i], m_nLoadNature[i], m_fLoadValue[i], m_fLoadAx[i], m_fLoadAy[i]);
  fprintf_exact(fp, "%f\n", m_fRoundModulus);
  fprintf_exact(fp, "%f,%f\n", m_fInsertX, m_fInsertY);
  fprintf_exact(fp, "%f\n", m_fInsertScale);
  fprintf_exact(fp, "%d,%f\n", m_nDeflectionLimit, m_fCrackLimit);
  fprintf_exact(fp, "%d,%d\n", m_bAssistRead, m_bCheckService);
  fprintf_exact(fp, "%d,%d,%d,%d\n", m_nBottomSteelGrade, m_nBottomDiaMin, m_nBottomDiaPref, m_nBottomDiaMax);
  fprintf_exact(fp, "%d\n", m_nFormatMark);
  fprintf_exact(fp, "%d\n", m_bLiveLoadPattern);
  fprintf_exact(fp, "%d\n", m_bSelfWeight);
  fprintf_exact(fp, "%d,%d,%f,%f,%f,%d\n", m_nDeflectionOption, m_nSpanRule, m_fSupportWidthA, m_fSupportWidthB,
               m_fClearSpan, m_nHydroGrade);
  return 1;
}

int CJuXingBanData::LoadData(char* path) {
  if (!path) return 0;
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Read into a copy, so that a foreign file leaves the document as it was.
  CJuXingBanData read(*this);
  int ok = read.CheckBiaoShi(fp, kTag, 1);
  if (ok) ok = read.LoadData(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) return 0;
  *this = read;
  // The dead and live sums of the rows are not stored in the file, so they are built anew here.
  StaticLoad();
  return 1;
}

// Members are overwritten while the lines are read, and a return of 0 leaves them partly changed;
// call it on a copy, as the path version does.
int CJuXingBanData::LoadData(FILE* fp) {
  char line[kLineLength + 10];
  bool ended = false;
  // At the end of the file the line becomes empty: a scan of it stores nothing, DamagedLine does
  // not count it as damage, and the members keep their values.
  auto next = [&]() -> const char* {
    if (!fgets_skip_comment(line, kLineLength, fp)) {
      line[0] = '\0';
      ended = true;
    }
    return line;
  };
  // A file that simply ends early is an older layout whose later members
  // keep their values; a line that is there but cannot be read is damage.
  bool damaged = false;
  // The scan in the argument runs before this body, so line is the one just read. For eight
  // numbers the text 1,2 is merely short, with 2 stored of 2 present, while 1,x,3 stores 1 of 3
  // and is damage. Once set, the mark stays.
  auto scan = [&](int stored, const char* fmt) { damaged = damaged || slab_files::DamagedLine(line, stored, fmt); };
  scan(vsscanf(next(), "%d", &m_nCalMethod), "%d");
  scan(vsscanf(next(), "%d,%d,%d,%d,%d,%d,%d,%d", &m_nEdgeSupport[0], &m_nEdgeSupport[1], &m_nEdgeSupport[2],
               &m_nEdgeSupport[3], &m_nCornerColumn[0], &m_nCornerColumn[1], &m_nCornerColumn[2], &m_nCornerColumn[3]),
       "%d,%d,%d,%d,%d,%d,%d,%d");
  scan(vsscanf(next(), "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fAxisLx, &m_fAxisLy, &m_fThick, &m_fOldUniformDesign,
               &m_fOldTriangleDesign, &m_fPoisson, &m_fBeta, &m_fAsBottom, &m_fCoverBottom, &m_fAsTop, &m_fCoverTop),
       "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f");
  // Below 0.5 counts as not given, and the top takes over the bottom value.
  if (m_fAsTop < 0.5f) m_fAsTop = m_fAsBottom;
  if (m_fCoverTop < 0.5f) m_fCoverTop = m_fCoverBottom;
  scan(vsscanf(next(), "%d,%d", &m_nConcreteGrade, &m_nSupportSteelGrade), "%d,%d");
  scan(vsscanf(next(), "%d,%d,%d,%d,%d,%f,%d", &m_nSupportDiaMin, &m_nSupportDiaPref, &m_nSupportDiaMax, &m_nSpacingMin,
               &m_nSpacingMax, &m_fAreaFactor, &m_bCrackControlBars),
       "%d,%d,%d,%d,%d,%f,%d");
  int hadLocal = 1, hadPoint = 1;
  next();
  scan(vsscanf(line, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f", &hadLocal, &hadPoint, &m_fLocalLoadAx, &m_fLocalLoadAy,
               &m_fLocalLoad, &m_fPointLoad, &m_fUnitWeight, &m_fGammaG, &m_fGammaQ, &m_fPsiQ),
       "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f");
  int commas = 0;
  for (const char* c = line; *c; ++c) commas += *c == ',';
  // Seven commas make eight fields, so the line ends with m_fGammaG. If m_fGammaQ and m_fPsiQ are
  // then still near zero they get 1.4 and 0.8; a line with all ten fields keeps its own values,
  // zeros included.
  if (commas == 7 && m_fGammaQ < 0.0001f && m_fPsiQ < 0.0001f) {
    m_fGammaQ = 1.4f;
    m_fPsiQ = 0.8f;
  }
  line[0] = '\0';
  scan(vsscanf(next(), "%f,%f", &m_fDeadLoad, &m_fLiveLoad), "%f,%f");
  for (auto& beam : m_fBeamSize) scan(vsscanf(next(), "%f,%f", &beam[0], &beam[1]), "%f,%f");
  for (auto& c : m_fColumnSize) scan(vsscanf(next(), "%f,%f,%f,%f", &c[0], &c[1], &c[2], &c[3]), "%f,%f,%f,%f");
  scan(vsscanf(next(), "%d,%d,%d,%d", &m_nCornerColumnDraw[0], &m_nCornerColumnDraw[1], &m_nCornerColumnDraw[2],
               &m_nCornerColumnDraw[3]),
       "%d,%d,%d,%d");
  int count = m_nLoadCount;
  scan(vsscanf(next(), "%d", &count), "%d");
  // Must be noted before the loop, where ended can change. Without a count line the copy's own
  // count drives the loop, and running out of lines is then no damage.
  const bool countInFile = !ended;
  // The table holds 50 rows: a larger count from a file reads the first 50
  // and passes over the rest; a negative one reads none.
  int stored = count < 0 ? 0 : count;
  if (stored > kMaxLoads) {
    tell_error1(101, "荷载个数%d超过%d个，只读入前%d个!", count, kMaxLoads, kMaxLoads);
    stored = kMaxLoads;
  }
  // The loads are the file's own lines: a count beyond the lines that follow
  // is a cut file, found when the file ends, however large the count.
  for (int i = 0; i < (count > 0 ? count : 0) && !damaged; ++i) {
    next();
    if (ended) {
      damaged = damaged || countInFile;
      break;
    }
    // Rows past the table are still read but not stored, so that the next scan finds the modulus:
    // a count of 60 stores 50 rows and passes over ten lines.
    if (i < stored)
      scan(vsscanf(line, "%d,%d,%f,%f,%f", &m_nLoadKind[i], &m_nLoadNature[i], &m_fLoadValue[i], &m_fLoadAx[i],
                   &m_fLoadAy[i]),
           "%d,%d,%f,%f,%f");
  }
  m_nLoadCount = stored;
  scan(vsscanf(next(), "%f", &m_fRoundModulus), "%f");
  scan(vsscanf(next(), "%f,%f", &m_fInsertX, &m_fInsertY), "%f,%f");
  scan(vsscanf(next(), "%f", &m_fInsertScale), "%f");
  scan(vsscanf(next(), "%d,%f", &m_nDeflectionLimit, &m_fCrackLimit), "%d,%f");
  scan(vsscanf(next(), "%d,%d", &m_bAssistRead, &m_bCheckService), "%d,%d");
  scan(vsscanf(next(), "%d,%d,%d,%d", &m_nBottomSteelGrade, &m_nBottomDiaMin, &m_nBottomDiaPref, &m_nBottomDiaMax),
       "%d,%d,%d,%d");
  // No load rows together with bottom steel grade 0 is the sign of the old layout, so this test
  // has to come after both lines are read.
  if (m_nLoadCount == 0 && m_nBottomSteelGrade == 0) {
    // A file of the old layout: its design loads become standard values.
    // A zero dead-load factor would turn them into infinities; 1.2 is the
    // factor such files were written with.
    const float gammaG = m_fGammaG > 0.0001f ? m_fGammaG : 1.2f;
    m_nBottomSteelGrade = 1;
    m_fDeadLoad = m_fOldUniformDesign / gammaG;
    m_fRoundModulus = 10.0f;
    m_nDeflectionLimit = 200;
    m_fCrackLimit = 0.4f;
    // The count is 0 on entry to this branch and at most three rows follow, so the table cannot
    // overflow. Nature 0 books the value as dead load.
    auto append = [&](int kind, float value, float ax, float ay) {
      m_nLoadKind[m_nLoadCount] = kind;
      m_nLoadNature[m_nLoadCount] = 0;
      m_fLoadValue[m_nLoadCount] = value / gammaG;
      m_fLoadAx[m_nLoadCount] = ax;
      m_fLoadAy[m_nLoadCount] = ay;
      ++m_nLoadCount;
    };
    if (std::fabs(m_fOldTriangleDesign) > 0.001f) append(0, m_fOldTriangleDesign, 0, 0);
    if (hadLocal && std::fabs(m_fLocalLoad) > 0.001f) append(1, m_fLocalLoad, m_fLocalLoadAx, m_fLocalLoadAy);
    // A point load gets the same kind as a local one; StaticLoad tells them apart by the edge
    // codes.
    if (hadPoint && std::fabs(m_fPointLoad) > 0.001f) append(1, m_fPointLoad, 0, 0);
    for (int k = 0; k < 4; ++k) m_nCornerColumnDraw[k] = m_nCornerColumn[k];
    for (auto& c : m_fColumnSize)
      for (float& v : c) v = 120.0f;
    tell_error(0, "旧版本数据自动转换完成!");
  }
  scan(vsscanf(next(), "%d", &m_nFormatMark), "%d");
  scan(vsscanf(next(), "%d", &m_bLiveLoadPattern), "%d");
  scan(vsscanf(next(), "%d", &m_bSelfWeight), "%d");
  // With any mark but 74 a unit weight above 0.01 switches self-weight on, whatever the line
  // before said.
  if (m_nFormatMark != 74 && m_fUnitWeight > 0.01f) m_bSelfWeight = 1;
  scan(vsscanf(next(), "%d,%d,%f,%f,%f,%d", &m_nDeflectionOption, &m_nSpanRule, &m_fSupportWidthA, &m_fSupportWidthB,
               &m_fClearSpan, &m_nHydroGrade),
       "%d,%d,%f,%f,%f,%d");
  // A grade outside 1 to 5 is set to 2 and does not make the file fail.
  if (m_nHydroGrade > 5 || m_nHydroGrade < 1) m_nHydroGrade = 2;
  if (damaged || !Plausible()) {
    tell_error(201, "矩形板数据文件已损坏，未读入!");
    return 0;
  }
  return 1;
}
