// The "*.ZQDB" file of the complex dam: node lines, region blocks and the
// section order shared with the widening item.
#include <algorithm>

#include "drawkit3d/textfile.h"
#include "items/ComplexDamData.h"

namespace {

const char* const kComplexDamTags[] = {"DiBa_V10", "DiBa_V20", "DiBa_V30", "DiBa_V40"};
constexpr int kNodesPerLine = 10;
// Region line 4 ends with this mark when lines 5 ... 31 (node numbers 31 ... 300) follow.
constexpr int kFullRegionMark = 1;

bool NextLine(FILE* fp, char* line) { return fgets_skip_comment(line, derived_file::kLineSize, fp) != nullptr; }

void WriteTen(FILE* fp, const int* v, bool mark) {
  fprintf(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
  fprintf(fp, mark ? ",1\n" : "\n");
}

int ReadTen(const char* line, int* v, int* mark) {
  int dummy = 0;
  return vsscanf(line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                 &v[8], &v[9], mark ? mark : &dummy);
}

}  // namespace

int DamNodeRec::Read(FILE* fp) {
  char line[derived_file::kLineSize + 2];
  if (!fp || !NextLine(fp, line)) return 0;
  vsscanf(line, "%d,%f,%f", &m_nFlag, &m_fX, &m_fY);
  return 1;
}

int DamNodeRec::Write(FILE* fp) const {
  if (!fp) return 0;
  fprintf(fp, "%d,%f,%f\n", m_nFlag, m_fX, m_fY);
  return 1;
}

int DamRegionRec::Write(FILE* fp) const {
  if (!fp) return 0;
  fprintf(fp, "%d,%f,%f,%f,%f,%f,%f,%f\n", m_nNodes, m_fGama, m_fGama1, m_fC, m_fFai, m_fReserved, m_fC1, m_fFai1);
  for (int line = 0; line < kMaxRegionNodes / kNodesPerLine; ++line)
    WriteTen(fp, m_aNodes + kNodesPerLine * line, line == 2);
  return 1;
}

int DamRegionRec::Read(FILE* fp) {
  char line[derived_file::kLineSize + 2];
  if (!fp || !NextLine(fp, line)) return 0;
  int count = m_nNodes;
  vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f", &count, &m_fGama, &m_fGama1, &m_fC, &m_fFai, &m_fReserved, &m_fC1,
          &m_fFai1);
  if (count < 0 || count > kMaxRegionNodes) return 0;
  m_nNodes = count;
  int mark = 0;
  for (int i = 0; i < 3; ++i) {
    if (!NextLine(fp, line)) return 0;
    ReadTen(line, m_aNodes + kNodesPerLine * i, i == 2 ? &mark : nullptr);
  }
  if (mark == kFullRegionMark) {
    for (int i = 3; i < kMaxRegionNodes / kNodesPerLine; ++i) {
      if (!NextLine(fp, line)) return 0;
      ReadTen(line, m_aNodes + kNodesPerLine * i, nullptr);
    }
  } else if (m_nNodes > 3 * kNodesPerLine) {
    return 0;  // an older block holds only 30 node numbers
  }
  return 1;
}

int CComplexDamData::WriteSections(FILE* fp) {
  if (!fp) return 0;
  CSoftSoilData::WriteSections(fp);
  WriteDamSection(fp);
  m_nNodeCount = std::clamp(m_nNodeCount, 0, kMaxDamNodes);
  m_nRegionCount = std::clamp(m_nRegionCount, 0, kMaxDamRegions);
  fprintf(fp, "%d,%d,1,%d\n", m_nNodeCount, m_nRegionCount, m_bSnapToBoundary);
  for (int i = 0; i < m_nNodeCount; ++i) m_aNodes[i].Write(fp);
  for (int r = 0; r < m_nRegionCount; ++r) m_aRegions[r].Write(fp);
  WriteBoreholeSection(fp);
  return 1;
}

int CComplexDamData::ReadSections(FILE* fp) {
  if (!CSoftSoilData::ReadSections(fp) || !ReadDamSection(fp)) return 0;
  m_bBorrowPit = 0;
  char line[derived_file::kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  int boreholeBlock = 0;
  vsscanf(line, "%d,%d,%d,%d", &m_nNodeCount, &m_nRegionCount, &boreholeBlock, &m_bSnapToBoundary);
  m_nNodeCount = std::clamp(m_nNodeCount, 0, kMaxDamNodes);
  m_nRegionCount = std::clamp(m_nRegionCount, 0, kMaxDamRegions);
  for (int i = 0; i < m_nNodeCount; ++i)
    if (!m_aNodes[i].Read(fp)) return 0;
  for (int r = 0; r < m_nRegionCount; ++r)
    if (!m_aRegions[r].Read(fp)) return 0;
  if (boreholeBlock != 0 && !ReadBoreholeSection(fp)) return 0;
  return 1;
}

int CComplexDamData::SaveFile(const char* path) {
  FILE* fp = derived_file::OpenForWriting(path);
  if (!fp) return 0;
  SetBiaoShi(fp, kComplexDamTag);
  WriteSections(fp);
  SetFileName_(path);
  SaveData(fp);
  return derived_file::CloseWritten(fp);
}

int CComplexDamData::LoadFile(const char* path) {
  FILE* fp = derived_file::OpenForReading(path);
  if (!fp) return 0;
  if (!derived_file::CheckTag(fp, kComplexDamTags, 4)) return derived_file::Refuse(fp);
  CComplexDamData read(*this);
  if (!read.ReadSections(fp) || !read.LoadData(fp)) return derived_file::Refuse(fp);
  derived_file::CloseRead(fp);
  *this = read;
  SetFileName_(path);
  return 1;
}
