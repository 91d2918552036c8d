// The "*.ZQE" file of the complex-subgrade item.
#include <cstring>

#include "items/ComplexSubgradeData.h"
#include "mfc/msgbox.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"

namespace derived_file {

FILE* OpenForReading(const char* path) { return path ? open_file_no_comment(path, "rt") : nullptr; }

FILE* OpenForWriting(const char* path) { return path ? open_file(path, "wt") : nullptr; }

int CheckTag(FILE* fp, const char* const* tags, int n) {
  char line[kLineSize + 2] = "";
  if (!fgets(line, kLineSize, fp)) return 0;
  for (int i = 0; i < n; ++i)
    if (strstr(line, tags[i])) return 1;
  return 0;
}

void CloseRead(FILE* fp) {
  fclose(fp);
  --JS_OpenFileNum;
}

int Refuse(FILE* fp) {
  CloseRead(fp);
  AfxMessageBox("文件内容错误 !", MB_OK);
  return 0;
}

int CloseWritten(FILE* fp) {
  const bool ok = !ferror(fp);
  const bool closed = fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok && closed ? 1 : 0;
}

}  // namespace derived_file

namespace {

const char* const kComplexSubgradeTags[] = {"RuanTie_V10", "RuanTie_V20", "RuanTie_V30", "RuanTie_V40"};

}  // namespace

int CComplexSubgradeData::WriteBoreholeSection(FILE* fp) {
  if (!fp) return 0;
  fprintf(fp, "%d,%d,%f,%f,%f,%f\n", m_nBoreholeCount, m_bBorrowPit, m_fPitEdgeX, m_fPitDepth, m_fPitWidth,
          m_fPitSlope);
  // The ground layers stand in the soft-soil sections.
  fprintf(fp, "1\n");
  for (int i = 0; i < 5; ++i) fprintf(fp, "%f,", m_fBoreholeX[i]);
  fprintf(fp, "\n");
  return 1;
}

int CComplexSubgradeData::ReadBoreholeSection(FILE* fp) {
  if (!fp) return 0;
  char line[derived_file::kLineSize + 2];
  if (!fgets_skip_comment(line, derived_file::kLineSize, fp)) return 0;
  vsscanf(line, "%d,%d,%f,%f,%f,%f", &m_nBoreholeCount, &m_bBorrowPit, &m_fPitEdgeX, &m_fPitDepth, &m_fPitWidth,
          &m_fPitSlope);
  m_nBoreholeCount = derived_file::Clamp(m_nBoreholeCount, 1, 5);
  if (!fgets_skip_comment(line, derived_file::kLineSize, fp)) return 0;
  int marker = 0;
  vsscanf(line, "%d", &marker);
  if (!fgets_skip_comment(line, derived_file::kLineSize, fp)) return 0;
  sscanf_next_begin();
  for (int i = 0; i < 5; ++i) {
    float v = m_fBoreholeX[i];
    if (!sscanf_next(line, "%f", &v)) break;
    m_fBoreholeX[i] = v;
  }
  if (marker == 0) {
    // Files written before the ground layers moved into the soft-soil sections.
    for (int i = 0; i < m_nGroundLayerCount; ++i)
      if (!m_aGroundLayers[i].Read(fp)) return 0;
    if (!m_ShallowLayer.Read(fp)) return 0;
  }
  return 1;
}

int CComplexSubgradeData::SaveFile(const char* path) {
  FILE* fp = derived_file::OpenForWriting(path);
  if (!fp) return 0;
  SetBiaoShi(fp, kComplexSubgradeTag);
  WriteSections(fp);
  WriteBoreholeSection(fp);
  SetFileName_(path);
  SaveData(fp);
  return derived_file::CloseWritten(fp);
}

int CComplexSubgradeData::LoadFile(const char* path) {
  FILE* fp = derived_file::OpenForReading(path);
  if (!fp) return 0;
  if (!derived_file::CheckTag(fp, kComplexSubgradeTags, 4)) return derived_file::Refuse(fp);
  // Read into a copy so that a damaged file leaves this item as it was.
  CComplexSubgradeData read(*this);
  if (!read.ReadSections(fp) || !read.ReadBoreholeSection(fp) || !read.LoadData(fp)) return derived_file::Refuse(fp);
  derived_file::CloseRead(fp);
  *this = read;
  SetFileName_(path);
  return 1;
}
