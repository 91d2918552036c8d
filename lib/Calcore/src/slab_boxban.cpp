/*
 * Keeps the panel model in a tagged text file and reads it back. Saving writes the tag, five lines
 * of comma-separated numbers and then the base class's part; loading expects exactly that order,
 * so a change to one side needs the same change on the other. Loading fills a copy, corrects bar
 * limits, rejects impossible values and replaces the object only at the end. Both directions keep
 * the shared count JS_OpenFileNum in step with the files they close.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calcore/BoxBanData.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "slab_file_lines.h"

namespace {
// Written first and checked first: a file with another tag is turned away without a message.
const char kTag[] = "BOX_BAN_V30";
constexpr int kLineLength = 290;
}  // namespace

CBoxBanData::CBoxBanData() {
  std::snprintf(m_szReportFile, sizeof m_szReportFile, "%s", "BAOBIAO.OUT");
  SetFileName("NONAME");
  m_strTitle = "板计算 B1";
}

int CBoxBanData::SetFileName(CString name) {
  m_strName = name;
  m_strBaseName = name;
  ClearResults();
  AddResult("查询内容", name + "_BAN" + ".DXF", name + "_BAN" + ".RTF");
  return 1;
}

int CBoxBanData::SaveData(char* path) {
  if (!path) return 0;
  // open_file writes the whole file under a temporary name and puts it in
  // place at fclose, so a failed save keeps the old file.
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%d,%d,%d\n", m_nEdgeSupport[0], m_nEdgeSupport[1], m_nEdgeSupport[2],
               m_nEdgeSupport[3], m_nCornerColumn[0], m_nCornerColumn[1], m_nCornerColumn[2], m_nCornerColumn[3]);
  fprintf_exact(fp, "%d,%f,%f,%f,%d,%f,%f,%f\n", m_nConcreteGrade, m_fUniformLoad, m_fLx, m_fLy, m_nThick, m_fPoisson,
               m_fBeta, m_fTriangleLoad);
  fprintf_exact(fp, "%d,%d,%d,%f,%f,%f,%f,%f,%f,%d,%f\n", m_nReserved4a, m_nAsBottom, m_nSupportSteelGrade,
               m_fReserved4[0], m_fReserved4[1], m_fReserved4[2], m_fReserved4[3], m_fReserved4[4], m_fReserved4[5],
               m_nReserved4b, m_fReserved4c);
  const float* r = m_fReserved5;
  // Element 2 goes last on this line, not third. LoadData reads in the same order, and the two
  // must stay alike or values change places.
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f\n", r[0], r[1], r[3], r[4], r[5], r[6], r[7], r[2]);
  const float* s = m_fReserved6;
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%d,%d,%d,%f\n", s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7],
               m_nReserved6[0], m_nReserved6[1], m_nBarDia[0], m_nBarDia[1], m_nBarDia[2], m_fBarFactor);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // fclose is where the new file is finished, so its result decides whether the save succeeded.
  const bool written = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return written ? 1 : 0;
}

int CBoxBanData::LoadData(char* path) {
  if (!path) return 0;
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Read into a copy: a foreign or damaged file leaves this object as it was.
  CBoxBanData read(*this);
  if (!read.CheckBiaoShi(fp, kTag)) {
    std::fclose(fp);
    --JS_OpenFileNum;
    return 0;
  }
  char line[kLineLength + 10];
  auto next = [&]() -> const char* {
    // A missing line is scanned as an empty one; otherwise the text of the line before would be
    // read a second time.
    if (!fgets_skip_comment(line, kLineLength, fp)) line[0] = '\0';
    return line;
  };
  bool damaged = false;
  // Once set, damaged stays set, so a good line later on cannot hide a bad one. The format handed
  // over here must match the one used in the scan.
  auto scan = [&](int stored, const char* fmt) { damaged = damaged || slab_files::DamagedLine(line, stored, fmt); };
  scan(vsscanf(next(), "%d,%d,%d,%d,%d,%d,%d,%d", &read.m_nEdgeSupport[0], &read.m_nEdgeSupport[1],
               &read.m_nEdgeSupport[2], &read.m_nEdgeSupport[3], &read.m_nCornerColumn[0], &read.m_nCornerColumn[1],
               &read.m_nCornerColumn[2], &read.m_nCornerColumn[3]),
       "%d,%d,%d,%d,%d,%d,%d,%d");
  scan(vsscanf(next(), "%d,%f,%f,%f,%d,%f,%f,%f", &read.m_nConcreteGrade, &read.m_fUniformLoad, &read.m_fLx,
               &read.m_fLy, &read.m_nThick, &read.m_fPoisson, &read.m_fBeta, &read.m_fTriangleLoad),
       "%d,%f,%f,%f,%d,%f,%f,%f");
  scan(vsscanf(next(), "%d,%d,%d,%f,%f,%f,%f,%f,%f,%d,%f", &read.m_nReserved4a, &read.m_nAsBottom,
               &read.m_nSupportSteelGrade, &read.m_fReserved4[0], &read.m_fReserved4[1], &read.m_fReserved4[2],
               &read.m_fReserved4[3], &read.m_fReserved4[4], &read.m_fReserved4[5], &read.m_nReserved4b,
               &read.m_fReserved4c),
       "%d,%d,%d,%f,%f,%f,%f,%f,%f,%d,%f");
  float* r = read.m_fReserved5;
  scan(vsscanf(next(), "%f,%f,%f,%f,%f,%f,%f,%f", &r[0], &r[1], &r[3], &r[4], &r[5], &r[6], &r[7], &r[2]),
       "%f,%f,%f,%f,%f,%f,%f,%f");
  float* s = read.m_fReserved6;
  scan(vsscanf(next(), "%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%d,%d,%d,%f", &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6],
               &s[7], &read.m_nReserved6[0], &read.m_nReserved6[1], &read.m_nBarDia[0], &read.m_nBarDia[1],
               &read.m_nBarDia[2], &read.m_fBarFactor),
       "%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%d,%d,%d,%f");
  // Diameters below the least one are raised, not refused: steel grade 1 allows 6, other grades
  // start at 12, so a stored 8 becomes 12 there.
  const int smallest = read.m_nSupportSteelGrade == 1 ? 6 : 12;
  for (int& d : read.m_nBarDia)
    if (d < smallest) d = smallest;
  if (read.m_fBarFactor < 1.0f) read.m_fBarFactor = 1.0f;
  // Numbers that are not finite cannot belong to a slab. An unknown support
  // code is kept: the outline draws such an edge hinged.
  for (float v : {read.m_fUniformLoad, read.m_fLx, read.m_fLy, read.m_fPoisson, read.m_fBeta, read.m_fTriangleLoad,
                  read.m_fBarFactor})
    damaged = damaged || !std::isfinite(v);
  // A corner column is there or not, and a panel has a size: anything else
  // is no panel anyone made, and guessing one would give another slab. The
  // field is named so that the file can be mended.
  std::string why;
  static const char* const kCorner[4] = {"左下角柱", "右下角柱", "右上角柱", "左上角柱"};
  // Stops at the first bad field, so the message names one value, and is skipped when the file is
  // already known to be damaged.
  for (int k = 0; k < 4 && why.empty() && !damaged; ++k)
    if (read.m_nCornerColumn[k] < 0 || read.m_nCornerColumn[k] > 1)
      why = std::string(kCorner[k]) + " = " + std::to_string(read.m_nCornerColumn[k]) + " 不在可选范围(0~1)内";
  auto size = [&](const char* field, double v) {
    if (!why.empty() || damaged || v > 0) return;
    char text[64];
    std::snprintf(text, sizeof text, "%g", v);
    why = std::string(field) + " = " + text + " 必须大于0";
  };
  size("计算板长", read.m_fLx);
  size("计算板宽", read.m_fLy);
  size("板厚", read.m_nThick);
  if (damaged || !why.empty()) {
    std::fclose(fp);
    --JS_OpenFileNum;
    tell_error(201, why.empty() ? "板数据文件已损坏，未读入!" : ("板数据文件已损坏，未读入!\n" + why).c_str());
    return 0;
  }
  // The base class reads on from where the five lines ended. If it fails, this object is still
  // unchanged.
  const int ok = read.CJsBaseData::LoadData(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) return 0;
  *this = read;
  // Comes after the assignment, because the copy still carries the names this object had before
  // loading.
  SetFileName_(path);
  return 1;
}
