// The "*.ZQDF" file of the simple dam, its dam section and the result list of
// the dam calculations.
#include <algorithm>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/SimpleDamData.h"

namespace {

const char* const kSimpleDamTags[] = {"DiFang_V10", "DiFang_V20", "DiFang_V30", "DiFang_V40"};

bool NextLine(FILE* fp, char* line) { return fgets_skip_comment(line, derived_file::kLineSize, fp) != nullptr; }

}  // namespace

int DamSlopeSegment::Read(FILE* fp) {
  char line[derived_file::kLineSize + 2];
  if (!fp || !NextLine(fp, line)) return 0;
  vsscanf(line, "%f,%f,%f,%f,%f,%f", &dx, &dy, &further[0], &further[1], &further[2], &further[3]);
  return 1;
}

int DamSlopeSegment::Write(FILE* fp) const {
  if (!fp) return 0;
  fprintf(fp, "%f,%f,%f,%f,%f,%f\n", dx, dy, further[0], further[1], further[2], further[3]);
  return 1;
}

int PhreaticSegment::Read(FILE* fp) {
  char line[derived_file::kLineSize + 2];
  if (!fp || !NextLine(fp, line)) return 0;
  vsscanf(line, "%f,%f", &dx, &dy);
  return 1;
}

int PhreaticSegment::Write(FILE* fp) const {
  if (!fp) return 0;
  fprintf(fp, "%f,%f\n", dx, dy);
  return 1;
}

int CSimpleDamData::WriteDamSection(FILE* fp) {
  if (!fp) return 0;
  fprintf(fp, "%d,%d,%f,%f,%f,1\n", m_nLeftSlopeCount, m_nRightSlopeCount, m_fLeftWaterLevel, m_fRightWaterLevel,
          m_fFillMonths);
  const int np = std::clamp(m_nPhreaticCount, 0, kMaxPhreaticSegments);
  fprintf(fp, "%d,%f,%f,%d,%d\n", np, m_fPhreaticX0, m_fPhreaticY0, m_bPhreaticAutoSign, m_bHydrostatic);
  for (int i = 0; i < np; ++i) m_aPhreatic[i].Write(fp);
  m_nLeftSlopeCount = std::clamp(m_nLeftSlopeCount, 0, kMaxSlopeSegments);
  m_nRightSlopeCount = std::clamp(m_nRightSlopeCount, 0, kMaxSlopeSegments);
  for (int i = 0; i < m_nLeftSlopeCount; ++i) m_aLeftSlope[i].Write(fp);
  for (int i = 0; i < m_nRightSlopeCount; ++i) m_aRightSlope[i].Write(fp);
  return 1;
}

int CSimpleDamData::ReadDamSection(FILE* fp) {
  char line[derived_file::kLineSize + 2];
  if (!fp || !NextLine(fp, line)) return 0;
  int phreaticBlock = 0;
  vsscanf(line, "%d,%d,%f,%f,%f,%d", &m_nLeftSlopeCount, &m_nRightSlopeCount, &m_fLeftWaterLevel,
          &m_fRightWaterLevel, &m_fFillMonths, &phreaticBlock);
  if (phreaticBlock == 1) {
    if (!NextLine(fp, line)) return 0;
    int count = m_nPhreaticCount;
    vsscanf(line, "%d,%f,%f,%d,%d", &count, &m_fPhreaticX0, &m_fPhreaticY0, &m_bPhreaticAutoSign, &m_bHydrostatic);
    // More segments than the line holds would shift every following line.
    if (count < 0 || count > kMaxPhreaticSegments) return 0;
    m_nPhreaticCount = count;
    for (int i = 0; i < count; ++i)
      if (!m_aPhreatic[i].Read(fp)) return 0;
  }
  m_nLeftSlopeCount = std::clamp(m_nLeftSlopeCount, 0, kMaxSlopeSegments);
  m_nRightSlopeCount = std::clamp(m_nRightSlopeCount, 0, kMaxSlopeSegments);
  for (int i = 0; i < m_nLeftSlopeCount; ++i)
    if (!m_aLeftSlope[i].Read(fp)) return 0;
  for (int i = 0; i < m_nRightSlopeCount; ++i)
    if (!m_aRightSlope[i].Read(fp)) return 0;
  // A dam has neither a fly-ash body nor a counter-pressure berm.
  m_bFlyAsh = 0;
  m_bBerm = 0;
  if (IsWidening() && TruncateSegmentLists()) tell_error1(0, "数据调整：路堤坡线被调整为1条！");
  return 1;
}

int CSimpleDamData::SaveFile(const char* path) {
  FILE* fp = derived_file::OpenForWriting(path);
  if (!fp) return 0;
  SetBiaoShi(fp, kSimpleDamTag);
  WriteSections(fp);
  WriteBoreholeSection(fp);
  WriteDamSection(fp);
  SetFileName_(path);
  SaveData(fp);
  return derived_file::CloseWritten(fp);
}

int CSimpleDamData::LoadFile(const char* path) {
  FILE* fp = derived_file::OpenForReading(path);
  if (!fp) return 0;
  if (!derived_file::CheckTag(fp, kSimpleDamTags, 4)) return derived_file::Refuse(fp);
  CSimpleDamData read(*this);
  if (!read.ReadSections(fp) || !read.ReadBoreholeSection(fp) || !read.ReadDamSection(fp) || !read.LoadData(fp))
    return derived_file::Refuse(fp);
  derived_file::CloseRead(fp);
  *this = read;
  SetFileName_(path);
  return 1;
}

int CSimpleDamData::SetResultFiles(const char* baseName) {
  const CString base = baseName ? baseName : "";
  const CString rtf = base + "_ZQ.RTF";
  const int n = std::clamp(m_nStageCount, 0, kMaxStages);
  const int k = CountActiveSurcharges(this) > 0 && m_bStabAtSurcharge ? 2 : 1;
  ClearResults();
  auto add = [&](const char* title, const CString& dxf) { AddResult(title, base + dxf + ".DXF", rtf); };
  add("计算简图", "_ZQ_JT");
  add("給定时间地基各点固结度", "_CJ1_JT");
  add("路面竣工时盆形沉降简图", "_CJ2_JT");
  add("工后基准期结束时盆形沉降简图", "_CJ5_JT");
  add("工后基准期残余沉降量盆形曲线", "_CJ6_JT");
  add("最终沉降量盆形曲线", "_CJ7_JT");
  for (int i = 0; i < n + k; ++i) {
    CString title, dxf;
    title.Format("第%d级荷载稳定图", i + 1);
    dxf.Format("_ZQ_WD_%d", i + 1);
    add(title, dxf);
  }
  add("填土--时间--沉降曲线", "_CJ3_JT");
  add("填土--时间--固结度曲线", "_CJ4_JT");

  // The last one or two stability entries in the order the dam calculation
  // writes the filling and the surcharge stability.
  const char* water = "堤坝工作水位稳定图";
  const char* surcharge = "施加超载时的稳定图";
  auto retitle = [&](int i, const char* title) { m_strResultTitle[i] = title; };
  if (k == 1) {
    retitle(6 + n, water);
  } else {
    const float end = n > 0 ? m_fStageTime[n - 1][1] : 0.0f;
    const bool fillingFirst = end + m_fFillMonths <= end + m_fSurchargeInterval;
    retitle(6 + n, fillingFirst ? water : surcharge);
    retitle(7 + n, fillingFirst ? surcharge : water);
  }
  SetFileName(base);
  return 1;
}
