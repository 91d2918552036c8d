// The pile and retaining-wall blocks of the construction-drawing data.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "murus/dtq_base.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "pilex/sgt_blocks.h"
#include "sgt_io.h"

namespace pilex {

// Brings the grade into range, asks the current edition's table and falls back on the fixed
// values. The result is positive in either case, so SgtNewArea can divide by it.
float SgtGradeStrength(int grade) {
  static const float kFy[4] = {210.0f, 300.0f, 360.0f, 360.0f};
  // The required areas were designed with the strengths of the edition in
  // force, so a bar carries what that edition's table gives it: HPB300 is 270
  // under 2010, not 210 (a grade-1 requirement would come out 22 % short in
  // grade 2), and the 2010 grades above 4 are not all 360 (HRB500 carries
  // 435). The fixed values stand in only where the table has no strength.
  const int largest = std::max(4, GF_GetGradeCount(G_guifan, 1));
  const int g = std::clamp(grade, 1, largest);
  Rein_Prop r;
  if (get_rein_property(g, &r) && r.fy > 0) return r.fy;
  // A grade above 4 without a table strength takes the last fixed value, 360.
  return kFy[std::min(g, 4) - 1];
}

float SgtNewArea(int newGrade, int oldGrade, float area) {
  // Keeps the bar force, area times strength, unchanged: 1000 at strength 300 becomes 833 at 360.
  return area * SgtGradeStrength(oldGrade) / SgtGradeStrength(newGrade);
}

// buf must hold kSgtLine bytes. A null file reads as the end of the data.
bool SgtLine(FILE* fp, char* buf) { return fp && fgets_skip_comment(buf, kSgtLine, fp) != nullptr; }

// Copies the first word of the line, cut at kSgtTextMax; text needs one byte more for the
// terminator. A blank line gives an empty text.
void SgtWord(const char* line, char* text) {
  while (*line == ' ' || *line == '\t') ++line;
  size_t n = std::strcspn(line, " \t\r\n");
  n = std::min<size_t>(n, kSgtTextMax);
  std::memcpy(text, line, n);
  text[n] = '\0';
}

// The finite test also turns away infinity, which the comparison alone would let through.
bool SgtPositive(float v) { return std::isfinite(v) && v > 0; }

// Each push is matched by the pop in the destructor, so nested states must end in reverse order,
// as scoped objects do. The pen must not be null.
SgtPenState::SgtPenState(CPenSGT* pen) : m_pen(pen) { m_pen->Push_ENV(); }
SgtPenState::~SgtPenState() { m_pen->Pop_ENV(); }

const char* SgtGradeName(int grade) { return G_GangJin_JiBie_GB2010[std::clamp(grade, 1, 8) - 1]; }

void SgtRefuse(const char* what) { tell_error1(201, "施工图数据中%s必须大于0，该段数据未读入 !", what); }

}  // namespace pilex

using pilex::SgtLine;
using pilex::SgtPositive;
using pilex::SgtWord;

CZM_SGT_Zhuang::CZM_SGT_Zhuang() {
  // These starting values also serve as defaults on loading, because LoadData keeps whatever the
  // data does not supply.
  m_sdBei = {0, 1, 32, 150, 150, 500, 0};
  m_sdMian = {1, 1, 32, 150, 150, 500, 0};
  m_sdJiaLi = {2, 1, 10, 150, 0, 0, 2};
  m_sdGuJin = {1, 1, 10, 50, 0, 0, 2};
  m_arrSteel.resize(2);
  for (int i = 0; i < 2; ++i) m_arrSteel[i] = {i + 1, 2, 32, 1000, 0};
}

CZM_SGT_Zhuang::~CZM_SGT_Zhuang() = default;

int CZM_SGT_Zhuang::GetDia(int i) const {
  return i >= 0 && i < static_cast<int>(m_arrSteel.size()) ? m_arrSteel[i].m_nDia : 0;
}

int CZM_SGT_Zhuang::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // The order of the lines is the format: LoadData reads them back by position. Of the steel kinds
  // only the number is written here, not their contents.
  std::fprintf(fp, "%d,%d,%d\n", m_nJiBie_ZhuJin, m_nJiBie_GuJin, m_nJiBie_JiaLi);
  fprintf_stored(fp, "%s\n", m_szZhuJin);
  fprintf_stored(fp, "%s\n", m_szGuJin);
  fprintf_stored(fp, "%s\n", m_szJiaLi);
  std::fprintf(fp, "%f,%f,%f,%f,%d\n", m_fBiLi_LM, m_fBiLi_XT, m_fBiLi_ZJ, m_fBHC, static_cast<int>(m_arrSteel.size()));
  std::fprintf(fp, "%d\n", m_nJiBie_LaJie);
  fprintf_stored(fp, "%s\n", m_szLaJie);
  return 1;
}

int CZM_SGT_Zhuang::LoadData(FILE* fp) {
  if (!fp) return 0;
  // Read into a copy of the block's fields so that a refused block leaves the
  // drawing as it was.
  char buf[pilex::kSgtLine];
  int grades[3] = {m_nJiBie_ZhuJin, m_nJiBie_GuJin, m_nJiBie_JiaLi};
  char texts[4][300];
  std::strcpy(texts[0], m_szZhuJin);
  std::strcpy(texts[1], m_szGuJin);
  std::strcpy(texts[2], m_szJiaLi);
  std::strcpy(texts[3], m_szLaJie);
  float scales[4] = {m_fBiLi_LM, m_fBiLi_XT, m_fBiLi_ZJ, m_fBHC};
  int count = static_cast<int>(m_arrSteel.size());
  int laJie = m_nJiBie_LaJie;

  // A missing line, or one with fewer numbers, leaves the remaining values as they were: "2,1"
  // changes the first two grades only.
  if (SgtLine(fp, buf)) vsscanf(buf, "%d,%d,%d", &grades[0], &grades[1], &grades[2]);
  for (int t = 0; t < 3; ++t)
    if (SgtLine(fp, buf)) SgtWord(buf, texts[t]);
  if (SgtLine(fp, buf)) vsscanf(buf, "%f,%f,%f,%f,%d", &scales[0], &scales[1], &scales[2], &scales[3], &count);
  if (SgtLine(fp, buf)) vsscanf(buf, "%d", &laJie);
  if (SgtLine(fp, buf)) SgtWord(buf, texts[3]);

  for (float s : scales) {
    if (!SgtPositive(s)) {
      pilex::SgtRefuse("桩的绘图比例和保护层厚度");
      // The block's lines have been consumed by now, so reading can go on behind it. The result is
      // 1 as after a good load; 0 is kept for a null file.
      return 1;
    }
  }
  m_nJiBie_ZhuJin = grades[0], m_nJiBie_GuJin = grades[1], m_nJiBie_JiaLi = grades[2];
  std::strcpy(m_szZhuJin, texts[0]);
  std::strcpy(m_szGuJin, texts[1]);
  std::strcpy(m_szJiaLi, texts[2]);
  std::strcpy(m_szLaJie, texts[3]);
  m_fBiLi_LM = scales[0], m_fBiLi_XT = scales[1], m_fBiLi_ZJ = scales[2], m_fBHC = scales[3];
  // The count comes from the data, so it is bounded before it sizes the array: a negative one
  // gives an empty array. Kinds already there keep their values.
  m_arrSteel.resize(std::clamp(count, 0, pilex::kSgtMaxSteelKinds));
  m_nJiBie_LaJie = laJie;
  return 1;
}

int CZM_SGT_Qiang::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // LoadData has no read of its own for this heading; it relies on SgtLine passing over comment
  // lines.
  fprintf_stored(fp, "##混凝土底板施工图用户交互参数\n");
  std::fprintf(fp, "%d,%d,%d,%d\n", m_nHntDiBan, m_nBhcZuo, m_nBhcYou, m_nBhcDi);
  std::fprintf(fp, "%d,%d,%d,%d\n", m_nZongJinZhiJing, m_nZongJinJianJu, m_nHengJinZhiJing, m_nHengJinJianJu);
  std::fprintf(fp, "%d,%d,%f,%f\n", m_nZongJinJiBie, m_nHengJinJiBie, m_fBiLiDiBan, m_fBiLi);
  return 1;
}

int CZM_SGT_Qiang::CheckData() const {
  // A zero spacing would lay bars without end, a zero scale draw nothing.
  const int sizes[4] = {m_nZongJinZhiJing, m_nZongJinJianJu, m_nHengJinZhiJing, m_nHengJinJianJu};
  // The smallest of the four being positive means that all are.
  if (*std::min_element(sizes, sizes + 4) > 0 && SgtPositive(m_fBiLiDiBan) && SgtPositive(m_fBiLi)) return 1;
  tell_error(201, "底板钢筋直径、间距和绘图比例必须大于0 !");
  return 0;
}

int CZM_SGT_Qiang::LoadData(FILE* fp) {
  if (!fp) return 0;
  char buf[pilex::kSgtLine];
  int a[4] = {m_nHntDiBan, m_nBhcZuo, m_nBhcYou, m_nBhcDi};
  int b[4] = {m_nZongJinZhiJing, m_nZongJinJianJu, m_nHengJinZhiJing, m_nHengJinJianJu};
  int grades[2] = {m_nZongJinJiBie, m_nHengJinJiBie};
  float scales[2] = {m_fBiLiDiBan, m_fBiLi};
  if (SgtLine(fp, buf)) vsscanf(buf, "%d,%d,%d,%d", &a[0], &a[1], &a[2], &a[3]);
  if (SgtLine(fp, buf)) vsscanf(buf, "%d,%d,%d,%d", &b[0], &b[1], &b[2], &b[3]);
  if (SgtLine(fp, buf)) vsscanf(buf, "%d,%d,%f,%f", &grades[0], &grades[1], &scales[0], &scales[1]);
  // The values are tried in a copy so that CheckData can judge them before this object changes. It
  // looks at the diameters, spacings and scales only, so the other values need not be copied in.
  CZM_SGT_Qiang t = *this;
  t.m_nZongJinZhiJing = b[0], t.m_nZongJinJianJu = b[1], t.m_nHengJinZhiJing = b[2], t.m_nHengJinJianJu = b[3];
  t.m_fBiLiDiBan = scales[0], t.m_fBiLi = scales[1];
  // CheckData has already told the user; the object keeps its old values.
  if (!t.CheckData()) return 1;
  m_nHntDiBan = a[0], m_nBhcZuo = a[1], m_nBhcYou = a[2], m_nBhcDi = a[3];
  m_nZongJinZhiJing = b[0], m_nZongJinJianJu = b[1], m_nHengJinZhiJing = b[2], m_nHengJinJianJu = b[3];
  m_nZongJinJiBie = grades[0], m_nHengJinJiBie = grades[1];
  m_fBiLiDiBan = scales[0], m_fBiLi = scales[1];
  return 1;
}

namespace pilex {

// Reads a whole line of any length, where SgtLine is bound to its buffer. An empty line is a valid
// result with empty text; only the end of the file returns false.
bool SgtTextLine(FILE* fp, CString& text) {
  if (!fp) return false;
  for (;;) {
    std::string raw;
    int ch = 0;
    while ((ch = std::fgetc(fp)) != EOF && ch != '\n') raw.push_back(static_cast<char>(ch));
    // A last line without a line break still counts, because the end is reported only when nothing
    // was collected.
    if (ch == EOF && raw.empty()) return false;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // The mark counts only at the very start of the line and is compared with the stored bytes,
    // before the conversion to UTF-8.
    if (raw.rfind(kCommentMark, 0) == 0) continue;
    text = enc::StoredToUtf8(raw).c_str();
    return true;
  }
}

}  // namespace pilex
