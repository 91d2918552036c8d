// The "*.ZQXP" file of the widening item: the two complex-dam blocks, the
// control line, the ground line and the region schedule.
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/WideningData.h"

namespace {

const char* const kWideningTags[] = {"SlopeDam_V10", "SlopeDam_V20", "SlopeDam_V30"};

// A control line announcing more ground segments than this is damaged, not
// merely long: it would make the reader swallow the rest of the file.
constexpr int kMaxGroundSegmentsInFile = 1000;

bool NextLine(FILE* fp, char* line) { return fgets_skip_comment(line, derived_file::kLineSize, fp) != nullptr; }

}  // namespace

int CWideningData::WriteBlock(FILE* fp) {
  if (!fp) return 0;
  CComplexDamData::WriteSections(fp);
  m_NewEmbankment.WriteSections(fp);
  m_nGroundSegs = std::clamp(m_nGroundSegs, 0, kMaxGroundSegments);
  fprintf(fp, "%d,%d,%d,%f,%f,%d,%d,%f,%f\n", m_nEmbankmentType, m_bHalfStress, m_nBuildForm, m_fLeftOffset,
          m_fNewStartX, m_nGroundSegs, m_nReserved, m_fLeftPreloadStart, m_fLeftPreloadWidth);
  for (int i = 0; i < m_nGroundSegs; ++i) m_GroundLine[i].Write(fp);
  // One line per region of both embankments together; line i carries entry i
  // of the four schedules. Each embankment has at most 100 regions, so lines
  // past the 100th carry nothing that is used.
  const int lines = m_nRegionCount + m_NewEmbankment.m_nRegionCount;
  for (int i = 0; i < lines; ++i) {
    if (i < kMaxRegionSchedule)
      fprintf(fp, "%f,%f,%f,%f\n", m_fOldRegionStart[i], m_fOldRegionEnd[i], m_fNewRegionStart[i],
              m_fNewRegionEnd[i]);
    else
      fprintf(fp, "%f,%f,%f,%f\n", 0.0, 0.0, 0.0, 0.0);
  }
  return 1;
}

int CWideningData::ReadBlock(FILE* fp) {
  if (!fp) return 0;
  if (!CComplexDamData::ReadSections(fp) || !m_NewEmbankment.ReadSections(fp)) return 0;
  m_nItemType = kItemWidening;
  m_NewEmbankment.m_nItemType = kItemWidening;

  if (std::fabs(m_fEmbHeight - m_NewEmbankment.m_fEmbHeight) > 0.00001f) {
    m_NewEmbankment.m_fEmbHeight = m_fEmbHeight;
    tell_error1(0, "数据调整：新路堤高度被调整为与老路堤一致！");
  }

  char line[derived_file::kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  int segs = m_nGroundSegs;
  vsscanf(line, "%d,%d,%d,%f,%f,%d,%d,%f,%f", &m_nEmbankmentType, &m_bHalfStress, &m_nBuildForm, &m_fLeftOffset,
          &m_fNewStartX, &segs, &m_nReserved, &m_fLeftPreloadStart, &m_fLeftPreloadWidth);
  if (segs < 0 || segs > kMaxGroundSegmentsInFile) return 0;
  // The ground line holds 25 segments; the records past them are read (the
  // file goes on after them) and dropped.
  for (int i = 0; i < segs; ++i) {
    DamSlopeSegment extra;
    DamSlopeSegment& seg = i < kMaxGroundSegments ? m_GroundLine[i] : extra;
    if (!seg.Read(fp)) return 0;
    seg.angle = SegmentAngleDegrees(seg.dx, -seg.dy);
  }
  m_nGroundSegs = std::min(segs, kMaxGroundSegments);
  if (segs > kMaxGroundSegments)
    tell_error1(0, "数据调整：地面线段数 %d 超过 %d，只保留前 %d 段！", segs, kMaxGroundSegments, kMaxGroundSegments);

  const int lines = m_nRegionCount + m_NewEmbankment.m_nRegionCount;
  for (int i = 0; i < lines; ++i) {
    if (!NextLine(fp, line)) return 0;
    if (i < kMaxRegionSchedule)
      vsscanf(line, "%f,%f,%f,%f", &m_fOldRegionStart[i], &m_fOldRegionEnd[i], &m_fNewRegionStart[i],
              &m_fNewRegionEnd[i]);
  }

  if (m_NewEmbankment.m_bFoamSoil) ApplyFoamSoilToLayers(&m_NewEmbankment);
  return 1;
}

int CWideningData::LoadFile(const char* path) {
  FILE* fp = derived_file::OpenForReading(path);
  if (!fp) return 0;
  if (!derived_file::CheckTag(fp, kWideningTags, 3)) return derived_file::Refuse(fp);
  // Read into a copy so that a damaged file leaves the item as it was.
  auto read = std::make_unique<CWideningData>(*this);
  if (!read->ReadBlock(fp) || !read->LoadData(fp)) return derived_file::Refuse(fp);
  derived_file::CloseRead(fp);
  *this = *read;
  SetFileName_(path);
  return 1;
}

int CWideningData::SaveFile(const char* path) {
  FILE* fp = derived_file::OpenForWriting(path);
  if (!fp) return 0;
  SetBiaoShi(fp, kWideningTag);
  WriteBlock(fp);
  SetFileName_(path);
  SaveData(fp);
  return derived_file::CloseWritten(fp);
}
