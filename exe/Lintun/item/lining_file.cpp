// The lining data file: identifier, control lines, records, the fourteen
// section blocks in their fixed order, and the base block.
#include <cstring>

#include "codebook/gangjin.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "item/LiningItem.h"
#include "sections/LiningSection.h"

namespace {

constexpr const char* kTag = "HYDRAULIC_TUNNEL_LINING_V10";
constexpr const char* kMarkSections = "TUNNEL_JMCS--截面参数";
constexpr const char* kMarkThreeCentre = "TUNNEL_JMCS--三心圆弧1";
constexpr const char* kMarkOldData = "TUNNEL_JMCS--老版本的数据";
constexpr int kVersion = 2;
constexpr int kLineSize = 290;
// Blocks after the three markers, in file order.
constexpr int kLateOrder[] = {0, 1, 2, 3, 4, 13, 12, 8, 9, 10, 11};

bool NextLine(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLineSize, fp) != nullptr; }

// A marker line: the text alone (blanks and line end aside).
bool IsMarker(const char* line, const char* mark) {
  const size_t n = std::strlen(mark);
  if (std::strncmp(line, mark, n) != 0) return false;
  for (const char* p = line + n; *p; ++p)
    if (*p != ' ' && *p != '\r' && *p != '\n' && *p != '\t') return false;
  return true;
}

// The larger bar diameter a designation names, or the fallback.
int DesignationDiameter(const char* text, int fallback) {
  CGangJin bars;
  if (bars.FromString(text) != 1) return fallback;
  const int d = std::max(bars.m_nDiameter1, bars.m_nDiameter2);
  return d > 0 ? d : fallback;
}

// A designation: the text of the line up to its first blank. A longer word
// than the field holds is cut to its first 99 bytes rather than run past it.
bool ReadDesignation(FILE* fp, char (&out)[100]) {
  char buf[kLineSize], text[100] = "";
  if (!NextLine(fp, buf) || vsscanf(buf, "%99s", text) != 1) return false;
  text[std::strcspn(text, " \t\r\n")] = '\0';
  if (!text[0]) return false;
  std::memcpy(out, text, sizeof out);
  return true;
}

}  // namespace

bool CLiningItem::ReadSection(int type, FILE* fp) {
  CLiningSection* sec = GetSection(type);
  sec->m_strReadRefusal.clear();
  return sec->ReadParams(fp) == 0;
}

// A section whose values were read but refused names the value after the block.
std::string CLiningItem::SectionFileError(int type, const std::string& block) {
  const std::string& why = GetSection(type)->m_strReadRefusal;
  return why.empty() ? block : block + ": " + why;
}

int CLiningItem::ReadBody(FILE* fp) {
  char buf[kLineSize];
  auto fail = [this](const char* why) {
    m_strFileError = why;
    return 0;
  };
  int type = -1, inter = 0, segments = 0, version = 0;
  if (!NextLine(fp, buf) || vsscanf(buf, "%d,%d", &type, &inter) != 2) return fail("截面类型行不完整");
  if (!NextLine(fp, buf) || vsscanf(buf, "%d,%d", &segments, &version) < 1) return fail("分段数行不完整");
  if (version < 0 || version > kVersion) return fail("文件版本不能识别");
  // Old files numbered the shapes before the three that were inserted at 5.
  if (version < 1 && type >= 5) type += 3;
  if (type < 0 || type >= kSectionTypes) return fail("截面类型超出范围(0~13)");
  if (segments < 1 || segments > kMaxSegments) return fail("分段数超出范围(1~1000)");
  m_nSectionType = type;
  m_bIntermediate = inter ? 1 : 0;
  m_nSegments = segments;
  if (version >= 2) {
    CLiningSeismic s = m_Seismic;
    if (!NextLine(fp, buf) ||
        vsscanf(buf, "%d,%f,%f,%f,%f,%f", &s.m_bSeismic, &s.m_fR0, &s.m_fAh, &s.m_fTg, &s.m_fVp, &s.m_fVs) != 6)
      return fail("地震参数行不完整");
    m_Seismic = s;
  }
  if (m_Loads.ReadLines(fp) != 0) return fail("荷载参数不完整");
  if (version >= 1) {
    CLiningDesignCode c = m_Code;
    if (!NextLine(fp, buf) || vsscanf(buf, "%d,%f,%d,%f,%f,%f,%f", &c.m_nCode, &c.m_fGama0, &c.m_nCombinations,
                                      &c.m_fPsiPersistent, &c.m_fPsiTransient, &c.m_fPsiAccidental,
                                      &c.m_fGama0S) != 7)
      return fail("设计规范行不完整");
    // A code other than the two is kept as read; the calculation takes it as
    // the hydraulic code.
    m_Code = c;
    CLiningReinforcement r = m_Reinforcement;
    if (!ReadDesignation(fp, r.m_szInnerBars) || !ReadDesignation(fp, r.m_szOuterBars)) return fail("钢筋行不完整");
    int marker = -1;
    if (!NextLine(fp, buf)) return fail("配筋参数行不完整");
    // Files of earlier writers have a blank, not ", ", before the first real:
    // both become one comma.
    std::string norm;
    for (const char* p = buf; *p; ++p) {
      if (*p != ' ') norm += *p;
      else if (norm.empty() || norm.back() != ',') norm += ',';
    }
    const int got = vsscanf(norm.c_str(), "%d,%d,%d,%d,%d,%d,%f,%f,%f,%f,%f,%f,%d,%d,%d,%d,%d", &r.m_bTieBars, &r.m_bCrack,
                            &r.m_bSymmetric, &r.m_nConcrete, &r.m_nBarGrade, &r.m_nTieGrade, &r.m_fTieSpacing,
                            &r.m_fAdjust, &r.m_fAs, &r.m_fCrackLimit, &r.m_fCover, &r.m_fSpare, &r.m_nCrackOption,
                            &r.m_nSeismicGrade, &r.m_nInnerDia, &r.m_nOuterDia, &marker);
    if (got < 16) return fail("配筋参数行不完整");
    if (marker == 0) {
      r.m_nInnerDia = DesignationDiameter(r.m_szInnerBars, r.m_nInnerDia);
      r.m_nOuterDia = DesignationDiameter(r.m_szOuterBars, r.m_nOuterDia);
    }
    if (!(r.m_fAdjust > 0) || !(r.m_fTieSpacing > 0)) return fail("配筋调整系数和拉结筋间距必须大于0");
    m_Reinforcement = r;
    if (m_Combination.ReadLines(fp) != 1) return fail("荷载组合参数不完整");
    if (!NextLine(fp, buf) || !IsMarker(buf, kMarkSections)) return fail("缺少截面参数标识");
    if (!ReadSection(5, fp)) return fail(SectionFileError(5, "截面类型5的参数不完整或不合理").c_str());
    // The two later markers only separate blocks: their line is passed over
    // whatever it says, as files of every writer have been read.
    if (!NextLine(fp, buf)) return fail("缺少三心圆弧截面标识");
    for (int t : {6, 7})
      if (!ReadSection(t, fp)) return fail(SectionFileError(t, "三心圆弧截面的参数不完整或不合理").c_str());
    if (!NextLine(fp, buf)) return fail("缺少截面参数标识");
  } else {
    tell_error(6, "读取老版本的数据");
    if (m_Loads.m_bSelfWeight == 0) m_Combination.m_Loads[kLoadSelfWeight].m_bInclude = 0;
  }
  for (int t : kLateOrder)
    if (!ReadSection(t, fp)) {
      m_strFileError = SectionFileError(t, "截面类型" + std::to_string(t) + "的参数不完整或不合理");
      return 0;
    }
  if (!CJsBaseData::LoadData(fp)) return fail("文件末尾的数据块已损坏");
  return 1;
}

int CLiningItem::LoadData(char* path) {
  m_strFileError.clear();
  FILE* fp = path ? open_file_no_comment(path, "rt") : nullptr;
  if (!fp) {
    m_strFileError = "文件打不开";
    return 0;
  }
  char line[kLineSize];
  const bool tagged = fgets_skip_comment(line, kLineSize, fp, nullptr) && IsMarker(line, kTag);
  CLiningItem read;
  read.CopyFrom(*this);
  static_cast<CJsBaseData&>(read) = *this;
  const int ok = tagged ? read.ReadBody(fp) : 0;
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    m_strFileError = tagged ? read.m_strFileError : "不是隧洞衬砌数据文件";
    tell_error(201, ("文件内容错误: " + m_strFileError).c_str());
    return 0;
  }
  CopyFrom(read);
  // The name, title and result list are the file's block.
  CJsBaseData::operator=(read);
  SetFileName_(path);
  return 1;
}

void CLiningItem::WriteBody(FILE* fp) const {
  fprintf(fp, "%d,%d\n", m_nSectionType, m_bIntermediate);
  fprintf(fp, "%d,%d\n", m_nSegments, kVersion);
  const CLiningSeismic& s = m_Seismic;
  fprintf(fp, "%d,%f,%f,%f,%f,%f\n", s.m_bSeismic, s.m_fR0, s.m_fAh, s.m_fTg, s.m_fVp, s.m_fVs);
  m_Loads.WriteLines(fp);
  const CLiningDesignCode& c = m_Code;
  fprintf(fp, "%d,%f,%d,%f,%f,%f,%f\n", c.m_nCode, c.m_fGama0, c.m_nCombinations, c.m_fPsiPersistent,
          c.m_fPsiTransient, c.m_fPsiAccidental, c.m_fGama0S);
  const CLiningReinforcement& r = m_Reinforcement;
  fprintf_stored(fp, "%s\n", r.m_szInnerBars);
  fprintf_stored(fp, "%s\n", r.m_szOuterBars);
  fprintf(fp, "%d,%d,%d,%d,%d,%d, %f,%f,%f,%f,%f,%f,%d,%d,%d,%d,%d\n", r.m_bTieBars, r.m_bCrack, r.m_bSymmetric,
          r.m_nConcrete, r.m_nBarGrade, r.m_nTieGrade, r.m_fTieSpacing, r.m_fAdjust, r.m_fAs, r.m_fCrackLimit,
          r.m_fCover, r.m_fSpare, r.m_nCrackOption, r.m_nSeismicGrade, r.m_nInnerDia, r.m_nOuterDia, 1);
  m_Combination.WriteLines(fp);
  fprintf_stored(fp, "%s\n", kMarkSections);
  GetSection(5)->WriteParams(fp);
  fprintf_stored(fp, "%s\n", kMarkThreeCentre);
  GetSection(6)->WriteParams(fp);
  GetSection(7)->WriteParams(fp);
  fprintf_stored(fp, "%s\n", kMarkOldData);
  for (int t : kLateOrder) GetSection(t)->WriteParams(fp);
}

int CLiningItem::SaveData(char* path) {
  FILE* fp = path ? open_file(path, "wt") : nullptr;
  if (!fp) return 0;
  fprintf(fp, "%s\n", kTag);
  WriteBody(fp);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  const int rc = std::fclose(fp);
  --JS_OpenFileNum;
  return rc == 0 ? 1 : 0;
}
