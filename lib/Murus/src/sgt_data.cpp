// Construction-drawing data: bar records, segment texts, the drawing files and
// the factory of the drawing objects.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "codebook/gangjin.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "murus/sgt.h"
#include "murus/walls.h"

namespace {

constexpr int kLine = 2 * kSgtText;
constexpr const char* kCountMismatch = "分段数和所给段长数不符合，请重新修改参数!";
constexpr const char* kTotalMismatch = "分段总长与支护结构长度不符，请重新修改参数!";

// The target must be an array of kSgtText bytes. Longer text is cut to fit and stays terminated; a
// null source gives an empty text.
void CopyText(char* to, const char* from) { std::snprintf(to, kSgtText, "%s", from ? from : ""); }

// A stored number in its field's "%.f": a whole value as the whole number, one with decimals the
// shortest text that reads back to it, so that a cover of 40.6 mm is not saved as 41.
std::string Num(float v) {
  char* text = nullptr;
  size_t size = 0;
  FILE* m = open_memstream(&text, &size);
  if (!m) return std::to_string(v);
  fprintf_exact(m, "%.f", v);
  // The memory stream settles text and size when it is closed, so the close has to come before the
  // copy. The buffer then belongs to this function and must be freed.
  std::fclose(m);
  std::string s(text, size);
  std::free(text);
  return s;
}

// The next line that is not a heading, without its line end.
bool Next(FILE* fp, std::string& line) {
  char buf[kLine];
  if (!fgets_skip_comment(buf, kLine, fp)) return false;
  line = buf;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return true;
}

// What follows the first `fields` commas of a line: a text read back whole, blanks and commas included.
std::string After(const std::string& line, int fields) {
  size_t at = 0;
  for (int i = 0; i < fields; ++i) {
    at = line.find(',', at);
    // Too few commas give an empty text. For example, one field skipped in "3,2;1.5" leaves
    // "2;1.5".
    if (at == std::string::npos) return std::string();
    ++at;
  }
  return line.substr(at);
}

// Closes a stream from open_file and keeps the count of open files in step. SaveFile does both by
// hand because it needs the result of fclose.
void Close(FILE* fp) {
  std::fclose(fp);
  --JS_OpenFileNum;
}

// Each bar text gets a line to itself, so commas inside it need no escaping. ReadPlate relies on
// this order: the four grades, then the texts.
int WritePlate(FILE* fp, const SGT_PeiJin& p) {
  std::fprintf(fp, "%d,%d,%d,%d\n", p.m_nJiBie[0], p.m_nJiBie[1], p.m_nJiBie[2], p.m_nJiBie[3]);
  for (const auto& t : p.m_szGangJin) std::fprintf(fp, "%s\n", t);
  return 1;
}

int ReadPlate(FILE* fp, SGT_PeiJin& p) {
  std::string line;
  if (!Next(fp, line)) return 0;
  vsscanf(line.c_str(), "%d,%d,%d,%d", &p.m_nJiBie[0], &p.m_nJiBie[1], &p.m_nJiBie[2], &p.m_nJiBie[3]);
  for (auto& t : p.m_szGangJin) {
    if (!Next(fp, line)) return 0;
    CopyText(t, line.c_str());
  }
  return 1;
}

}  // namespace

// ---------------------------------------------------------------- bar records

void GangJinTable::Totals() {
  // Section area in square millimetres times the steel density gives the weight per metre: a 20 mm
  // bar has 314.16 mm², hence 2.466 kg/m. Ten such bars of 3000 mm make 30 m and about 73.98 kg.
  // The total weight uses the two values computed before it, so the order matters.
  const float d = static_cast<float>(m_nZhiJing);
  m_fDanZhong = d * 0.7853982f * d / 1000 * 7.85f;
  m_fZongChang = m_fGenShu * m_fChangDu / 1000;
  m_fZongZhong = m_fZongChang * m_fDanZhong;
}

void SGT_PeiJin::SetText(int k, const char* text) { CopyText(m_szGangJin[std::clamp(k, 0, 3)], text); }

// The diameter is parsed from the text on each call; no separate copy exists that could disagree
// with SetText.
float SGT_PeiJin::GetZhiJing(int k) const {
  CGangJin g;
  g.FromString(m_szGangJin[std::clamp(k, 0, 3)]);
  return static_cast<float>(g.m_nDiameter1);
}

CString SGT_PeiJin::GetString(int k, int form) const {
  k = std::clamp(k, 0, 3);
  CGangJin g;
  g.m_nKind = form;
  g.FromString(m_szGangJin[k]);
  // Set after the parse, so that the stored grade replaces the one taken from the text.
  g.m_nGrade = m_nJiBie[k];
  return g.ToString(1);
}

// The grade comes from the text itself here, not from m_nJiBie as in GetString. It is both
// returned and written to the argument.
int SGT_PeiJin::GetGangJin(int k, int form, int& grade, int& diameter, int& countOrSpacing) const {
  return grade = CDTQ_SGTBase::Form_ZhiJin_JianJu(diameter, countOrSpacing, m_szGangJin[std::clamp(k, 0, 3)], form);
}

void SGT_PeiJin::SetBianHao(int k, int mark) { m_nBianHao[std::clamp(k, 0, 3)] = mark; }
int SGT_PeiJin::GetBianHao(int k) const { return m_nBianHao[std::clamp(k, 0, 3)]; }

// Copies the bar's own values only. The weights and total length in the row remain as they were
// until GangJinTable::Totals is run on it.
GangJinTable& SGT_PeiJin::FillTable(int k, GangJinTable& row) const {
  k = std::clamp(k, 0, 3);
  CGangJin g;
  g.m_nGrade = m_nJiBie[k];
  g.FromString_KnowReinID(m_szGangJin[k]);
  row.m_nBianHao = m_nBianHao[k];
  row.m_nJiBie = m_nJiBie[k];
  row.m_nZhiJing = g.m_nDiameter1;
  row.m_fChangDu = m_fChangDu[k];
  row.m_fGenShu = m_fGenShu[k];
  return row;
}

// ---------------------------------------------------------------- selection input and results

int CDTQ_SGTXJData::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // The strings made by Num live until the end of this whole call, which is what keeps their c_str
  // pointers valid. The order of fields must match LoadData.
  std::fprintf(fp, "##选筋原始数据\n%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", Num(m_fBaoHuCeng).c_str(), m_nZhuJinJiBie,
               m_nFuJinJiBie, m_nBanZhiJing, m_nBanZhiJingMin, m_nBanZhiJingMax, m_nZongZhiJing, m_nZongZhiJingMin,
               m_nZongZhiJingMax, m_nJianJuMin, m_nJianJuMax);
  return 1;
}

int CDTQ_SGTXJData::LoadData(FILE* fp) {
  std::string line;
  if (!fp || !Next(fp, line)) return 0;
  vsscanf(line.c_str(), "%f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &m_fBaoHuCeng, &m_nZhuJinJiBie, &m_nFuJinJiBie,
          &m_nBanZhiJing, &m_nBanZhiJingMin, &m_nBanZhiJingMax, &m_nZongZhiJing, &m_nZongZhiJingMin,
          &m_nZongZhiJingMax, &m_nJianJuMin, &m_nJianJuMax);
  return 1;
}

int CDTQ_SGTXJRes::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "##选筋结果数据\n%d,%s,%s,%s,%s,%s,%s\n", m_nXJFlag, Num(m_fAsZhiShang).c_str(),
               Num(m_fAsZhiXia).c_str(), Num(m_fAsZhongShang).c_str(), Num(m_fAsZhongXia).c_str(),
               Num(m_fAsMian).c_str(), Num(m_fAsBei).c_str());
  return 1;
}

int CDTQ_SGTXJRes::LoadData(FILE* fp) {
  std::string line;
  if (!fp || !Next(fp, line)) return 0;
  vsscanf(line.c_str(), "%d,%f,%f,%f,%f,%f,%f", &m_nXJFlag, &m_fAsZhiShang, &m_fAsZhiXia, &m_fAsZhongShang,
          &m_fAsZhongXia, &m_fAsMian, &m_fAsBei);
  return 1;
}

int CDTQ_SGTXJRes_FuBi::SaveData(FILE* fp) const {
  // The common results come first and the rib results follow on a line of their own; LoadData
  // needs both and fails if either is missing.
  if (!CDTQ_SGTXJRes::SaveData(fp)) return 0;
  std::fprintf(fp, "##扶肋部分\n%s,%s,%s,%s,%s,%s\n", Num(m_fBaoLiuZhong).c_str(), Num(m_fAsMianHeng).c_str(),
               Num(m_fAsBeiHeng).c_str(), Num(m_fAsFLLa).c_str(), Num(m_fAsFLYa).c_str(), Num(m_fAvFL).c_str());
  return 1;
}

int CDTQ_SGTXJRes_FuBi::LoadData(FILE* fp) {
  std::string line;
  if (!CDTQ_SGTXJRes::LoadData(fp) || !Next(fp, line)) return 0;
  vsscanf(line.c_str(), "%f,%f,%f,%f,%f,%f", &m_fBaoLiuZhong, &m_fAsMianHeng, &m_fAsBeiHeng, &m_fAsFLLa, &m_fAsFLYa,
          &m_fAvFL);
  return 1;
}

// ---------------------------------------------------------------- base operations

CDTQ_SGTBase::CDTQ_SGTBase() = default;

// Splits a text such as "2;1.5;9" into segment lengths. With a known total the last entry is not
// trusted but computed: for total 6, count 3 and format "%.3f" the lengths are 2, 1.5 and 2.5, and
// the text becomes "2;1.5;2.500". A negative total means the wall height is unknown, and the last
// entry is then taken as typed. A refusal returns 0 with the text unchanged, though earlier
// entries of lengths may already be overwritten.
int CDTQ_SGTBase::FromStrToDuanChang(float* lengths, CString& text, float total, int count, const char* format) {
  auto refuse = [](const char* why) {
    tell_error1(301, "%s", why);
    return 0;
  };
  std::string t = text.str();
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!t.empty() && blank(t.back())) t.pop_back();
  while (!t.empty() && blank(t.front())) t.erase(0, 1);
  // Checked before anything is stored, since count decides how far lengths is written.
  if (count < 1 || count > kSgtMaxDuan) return refuse(kCountMismatch);
  char num[48];
  const size_t lastSep = t.rfind(';');
  // Without a separator the whole text is one segment, which only fits a count of 1.
  if (lastSep == std::string::npos) {
    if (count != 1) return refuse(kCountMismatch);
    if (total < 0) {
      lengths[0] = static_cast<float>(std::atof(t.c_str()));
      text = t;
      return 1;
    }
    lengths[0] = total;
    std::snprintf(num, sizeof num, format, total);
    text = num;
    return 1;
  }
  float sum = 0;
  int parts = 0;
  size_t from = 0;
  while (from <= lastSep) {
    const size_t sep = t.find(';', from);
    // Only count - 1 entries may precede the last separator. Testing before the store keeps the
    // index inside the array and leaves the final slot for the remainder.
    if (parts + 1 > count - 1) return refuse(kCountMismatch);
    const float v = static_cast<float>(std::atof(t.substr(from, sep - from).c_str()));
    sum += v;
    // A sum equal to the total is accepted and gives a last segment of length 0.
    if (total >= 0 && sum > total) return refuse(kTotalMismatch);
    lengths[parts++] = v;
    from = sep + 1;
  }
  if (parts != count - 1) return refuse(kCountMismatch);
  if (total < 0) {
    lengths[parts] = static_cast<float>(std::atof(t.substr(lastSep + 1).c_str()));
    text = t;
    return 1;
  }
  lengths[parts] = total - sum;
  std::snprintf(num, sizeof num, format, total - sum);
  text = t.substr(0, lastSep + 1) + num;
  return 1;
}

// The text is taken by value and the member changes only on success, so a refused entry leaves the
// previous segment text in place.
int CDTQ_SGTBase::FromStrToDuanChang_LB(CString text) {
  const int ok = FromStrToDuanChang(m_fLBDuanChang, text, m_pDTQ ? Get_LiBiChang() : -1.0f, m_nLBDuanShu);
  if (ok) m_strLBDuanChang = text;
  return ok;
}

// The lengths keep full precision while the text is rounded to two decimals. A height of 5 in
// three segments gives "1.67;1.67;1.67"; parsing that again with total 5 makes the last one 1.66.
int CDTQ_SGTBase::Init_LBFenDuanChang() {
  const int n = std::clamp(m_nLBDuanShu, 1, kSgtMaxDuan);
  const float T = Get_LiBiChang();
  std::string text;
  char num[48];
  for (int i = 0; i < n; ++i) {
    m_fLBDuanChang[i] = T / n;
    std::snprintf(num, sizeof num, "%.2f", m_fLBDuanChang[i]);
    text += (i ? ";" : "") + std::string(num);
  }
  m_strLBDuanChang = text;
  return 1;
}

// The steps run in a fixed order and their results are not looked at, so the returned 1 says only
// that all of them were called.
int CDTQ_SGTBase::Init_AllData() {
  Init_FenDuanChang();
  Init_PeiJinRes();
  XuanJin_RTF(nullptr);
  XuanJin_Apply();
  return 1;
}

// Form 1 means bars by spacing, other forms bars by number: "D12@250" gives 12 and 250, "4D20"
// gives 20 and 4. A null text returns 0 and leaves both outputs untouched, which is why Form_GJNum
// starts its own at zero.
int CDTQ_SGTBase::Form_ZhiJin_JianJu(int& diameter, int& countOrSpacing, const char* text, int form) {
  if (!text) return 0;
  CGangJin g;
  g.m_nKind = form;
  g.FromString(text);
  diameter = g.m_nDiameter1;
  countOrSpacing = form == 1 ? g.m_nSpacing : g.m_nCount1;
  return g.m_nGrade;
}

int CDTQ_SGTBase::Form_GJNum(const char* text, int form) {
  int d = 0, n = 0;
  if (!text) return 0;
  Form_ZhiJin_JianJu(d, n, text, form);
  return n;
}

CString CDTQ_SGTBase::Form_DrawString(const char* text, int grade, int form) {
  CGangJin g;
  g.m_nKind = form;
  g.FromString(text ? text : "");
  g.m_nGrade = grade;
  return g.ToString(1);
}

// Compares parsed values instead of characters, so two spellings of the same bar match. A text
// that does not parse matches nothing, not even itself.
int CDTQ_SGTBase::Equal_GangJinStr(const char* a, const char* b, int form) {
  if (!a || !b) return 0;
  CGangJin ga, gb;
  ga.m_nKind = gb.m_nKind = form;
  if (ga.FromString(a) != 1 || gb.FromString(b) != 1) return 0;
  return ga.m_nGrade == gb.m_nGrade && ga.m_nDiameter1 == gb.m_nDiameter1 && ga.m_nSpacing == gb.m_nSpacing;
}

int CDTQ_SGTBase::FormAs(int& count, float d, float area) const {
  count = 1;
  if (area < m_fEps || d < m_fEps) return 0;
  // Adding 0.5 before the cast rounds to the nearest whole bar: 1200 mm² with 20 mm bars is 3.82,
  // hence 4.
  count = static_cast<int>(area / (3.1415927f * d * d / 4) + 0.5f);
  return 1;
}

// Moves the line through (a[0], b[0]) and (a[1], b[1]) to a parallel one at distance o. The first
// end drops by o and the second goes to level e, each sliding along the line. For an upright line
// at 0 whose sine is 1, o = 5 puts it at 5, or at -5 for the kinds with g = -1. It returns 0 with
// both points unchanged when the line is too flat to divide by its sine or tangent.
int CDTQ_SGTBase::JiSuan_WeiZhi(float* a, float* b, float& angle, float o, float e, int kind) const {
  if (std::fabs(b[0] - b[1]) < m_fEps) return 0;
  const float phi = static_cast<float>(get_line_angle(a[1], b[1], a[0], b[0]));
  angle = phi;
  const float t = std::tan(phi), s = std::sin(phi);
  if (std::fabs(s) < m_fEps || std::fabs(t) < m_fEps) return 0;
  const float g = (kind == 0 || kind == 3 || kind == 5) ? 1.0f : -1.0f;
  if (kind != 5) {
    // The sideways shift is g * o / s. The other term follows the slope as the end moves in
    // height; g times g is 1, so that part has the same sign for either side.
    a[0] = a[0] + g * (o / s - g * o / t);
    b[0] = b[0] - o;
    // Needs the old b[1], so it must come before the level is replaced by e.
    a[1] = a[1] + g * (o / s - g * (b[1] - e) / t);
    b[1] = e;
  } else {
    a[1] = a[1] - ((b[1] - e) / t - o / s);
    b[1] = e;
    const float v = std::max(std::fabs(std::tan(phi / 2)), m_fEps);
    // o / s - o / t equals o * tan(phi / 2), so for angles between 0 and 180 degrees this is the g
    // = 1 shift in another form, with a lower bound of m_fEps on the factor.
    a[0] = a[0] + o * v;
    b[0] = b[0] - o;
  }
  return 1;
}

// Linear between the two points and extended beyond them: from (0, 0) to (1000, 200), position 250
// gives 50. Points no more than 1 apart in x return the first y, which avoids dividing by a tiny
// width.
float CDTQ_SGTBase::JiSuan_y_DB(const float* x, const float* y, float at) {
  if (std::fabs(x[0] - x[1]) <= 1.0f) return y[0];
  return y[0] + (y[1] - y[0]) * (at - x[0]) / (x[1] - x[0]);
}

// A failed selection adds its message and keeps the present bars. An empty result or the marker
// for "not calculated" also keeps them, but silently; other results replace the text.
void CDTQ_SGTBase::Apply(const CString& selected, char* text, const char* failure, CString& messages) {
  if (selected == CString("选筋失败"))
    messages += failure;
  else if (selected != CString("不计算配筋") && !selected.IsEmpty())
    CopyText(text, selected.GetString());
}

// ---------------------------------------------------------------- common block and files

int CDTQ_SGTBase::SaveData(FILE* fp) {
  if (!fp) return 0;
  const SGT_BuZhi& b = m_BuZhi;
  // The same limited count is written and used for the loop, so the number in the file agrees with
  // the plates after it.
  const int n = std::clamp(m_nLBDuanShu, 1, kSgtMaxDuan);
  std::fprintf(fp, "##挡土墙类型\n%d\n", m_nDTQType);
  std::fprintf(fp, "##挡土墙布置信息\n%s\n", b.m_szBuZhiGangJin);
  fprintf_exact(fp, "%d,%d,%.2f,%s,%s\n", b.m_nBaoLiu, b.m_nBuZhiFangShi, b.m_fBaoLiu1, Num(b.m_fShenChang6).c_str(),
               Num(b.m_fBaoLiu2).c_str());
  for (float v : b.m_fShenChang) std::fprintf(fp, "%s,", Num(v).c_str());
  // The leading line break ends the list of lengths above, whose trailing comma the reader passes
  // over.
  std::fprintf(fp, "\n%d,%s,%d,%d,%d,%d,%d,%s,%s,%s\n", b.m_nHNTDengJi, Num(b.m_fTuBaoHuCeng).c_str(), b.m_bChiCun,
               b.m_bBiaoZhu, b.m_bGangJinBiao, b.m_bTuKuang, b.m_nTuFu, Num(b.m_fPouMianBiLi).c_str(),
               Num(b.m_fXiangTuBiLi).c_str(), Num(b.m_fTuKuangBiLi).c_str());
  std::fprintf(fp, "##立壁(墙面板)参数\n%d,%s\n", n, m_strLBDuanChang.GetString());
  for (int i = 0; i < n; ++i) WritePlate(fp, m_LiBi[i]);
  std::fprintf(fp, "##底板参数\n");
  WritePlate(fp, m_DiBan[0]);
  WritePlate(fp, m_DiBan[1]);
  const SGT_TuSun& k = m_TuSun;
  // The bar text stands last on its line because it may hold commas; LoadData takes everything
  // after the third comma as that text.
  std::fprintf(fp, "##凸榫参数\n%d,%d,%s,%s\n%s\n", k.m_nJiBieZong, k.m_nJiBieGu, Num(k.m_fMaoGu).c_str(), k.m_szZongJin,
               k.m_szGuJin);
  m_XJData.SaveData(fp);
  // The stream's error mark stays set once a write has failed, so one test here covers the whole
  // block.
  return std::ferror(fp) ? 0 : 1;
}

// Fills the fields as it goes, so a return of 0 can leave them half replaced. The overloads that
// take a path therefore read into a separate object and assign it only on success.
int CDTQ_SGTBase::LoadData(FILE* fp) {
  if (!fp) return 0;
  std::string line;
  SGT_BuZhi& b = m_BuZhi;
  if (!Next(fp, line)) return 0;
  vsscanf(line.c_str(), "%d", &m_nDTQType);
  if (!Next(fp, line)) return 0;
  CopyText(b.m_szBuZhiGangJin, line.c_str());
  if (!Next(fp, line)) return 0;
  vsscanf(line.c_str(), "%d,%d,%f,%f,%f", &b.m_nBaoLiu, &b.m_nBuZhiFangShi, &b.m_fBaoLiu1, &b.m_fShenChang6,
          &b.m_fBaoLiu2);
  if (!Next(fp, line)) return 0;
  float* e = b.m_fShenChang;
  vsscanf(line.c_str(), "%f,%f,%f,%f,%f,%f", &e[0], &e[1], &e[2], &e[3], &e[4], &e[5]);
  if (!Next(fp, line)) return 0;
  vsscanf(line.c_str(), "%d,%f,%d,%d,%d,%d,%d,%f,%f,%f", &b.m_nHNTDengJi, &b.m_fTuBaoHuCeng, &b.m_bChiCun,
          &b.m_bBiaoZhu, &b.m_bGangJinBiao, &b.m_bTuKuang, &b.m_nTuFu, &b.m_fPouMianBiLi, &b.m_fXiangTuBiLi,
          &b.m_fTuKuangBiLi);
  if (!Next(fp, line)) return 0;
  int n = 0;
  vsscanf(line.c_str(), "%d", &n);
  // The segments index fixed tables: a count beyond them is not read past them.
  if (n < 1 || n > kSgtMaxDuan) {
    tell_error1(201, "施工图数据文件中的立壁分段数%d超出范围(1～%d)！", n, kSgtMaxDuan);
    return 0;
  }
  m_nLBDuanShu = n;
  // A stored segment text that no longer fits the wall (its height changed since) is told and kept as far as
  // it was read: the engineer mends the segments instead of losing the drawing's bars with the file.
  m_strLBDuanChang = After(line, 1).c_str();
  FromStrToDuanChang_LB(m_strLBDuanChang);
  for (int i = 0; i < n; ++i)
    if (!ReadPlate(fp, m_LiBi[i])) return 0;
  if (!ReadPlate(fp, m_DiBan[0]) || !ReadPlate(fp, m_DiBan[1])) return 0;
  SGT_TuSun& k = m_TuSun;
  if (!Next(fp, line)) return 0;
  vsscanf(line.c_str(), "%d,%d,%f", &k.m_nJiBieZong, &k.m_nJiBieGu, &k.m_fMaoGu);
  CopyText(k.m_szZongJin, After(line, 3).c_str());
  if (!Next(fp, line)) return 0;
  CopyText(k.m_szGuJin, line.c_str());
  return m_XJData.LoadData(fp);
}

// Writes the tag, the common block, the derived class's own block if there is one, and the
// CJsBaseData block. LoadFile reads in the same order, and the chain stops at the first part that
// fails.
int CDTQ_SGTBase::SaveFile(char* path, const char* tag, OwnBlock own) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, tag);
  int ok = SaveData(fp) && (!own || (this->*own)(fp)) && CJsBaseData::SaveData(fp);
  ok = !std::ferror(fp) && ok;
  // Buffered data may reach the disk only now, so a full disk can show up first in the result of
  // fclose. The stream's error mark has to be read before this, as fp is invalid afterwards.
  const bool closed = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (!ok || !closed) {
    murus::ReportWriteFailure(path);
    return 0;
  }
  return 1;
}

int CDTQ_SGTBase::LoadFile(char* path, const char* tag, OwnBlock own) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // The tag is tested before any field is read, so a file of another kind changes nothing.
  if (!CheckBiaoShi(fp, tag)) {
    Close(fp);
    return 0;
  }
  const int ok = LoadData(fp) && (!own || (this->*own)(fp)) && CJsBaseData::LoadData(fp);
  Close(fp);
  return ok;
}

namespace {
// Tells the user and returns 0, so that a loader can refuse a file in one return statement.
int Refused(const char* path) {
  tell_error1(201, "施工图数据文件“%s”无法读入，保留原有数据。", path ? path : "");
  return 0;
}
}  // namespace

namespace {
// Gives the wall-dependent operations of the base trivial bodies, so that a bare object can be
// created to receive the common block.
class CDTQ_SGTPlain : public CDTQ_SGTBase {
 public:
  float Get_LiBiChang() override { return 0; }
  float Get_FuLeiChang() override { return 0; }
  int Init_PeiJinRes() override { return 0; }
  int XuanJin_RTF(CRTF*) override { return 1; }
  int XuanJin_Apply() override { return 1; }
  int Get_GangJinTable_Data(GangJinTable&, int) override { return 0; }
  using CDTQ_SGTBase::LoadFile;
};
}  // namespace

int CDTQ_SGTBase::SaveData(char* path) { return SaveFile(path, "GEOXA_RUANJIAN_HOLDFASTSGT_V1.0"); }

int CDTQ_SGTBase::LoadData(char* path) {
  // The common block alone, read into a plain object of the same data first.
  CDTQ_SGTPlain copy;
  // Starts from the present values, so whatever the file does not supply survives the assignment
  // back.
  static_cast<CDTQ_SGTBase&>(copy) = *this;
  if (!copy.LoadFile(path, "GEOXA_RUANJIAN_HOLDFASTSGT_V1.0")) return Refused(path);
  *this = static_cast<CDTQ_SGTBase&>(copy);
  return 1;
}

// ---------------------------------------------------------------- cantilever

CDTQ_SGTXuanBi::CDTQ_SGTXuanBi() {
  for (SGT_PeiJin& s : m_DiBan) {
    s.SetText(0, "D14@250");
    for (int k = 1; k < 4; ++k) s.SetText(k, "D12@250");
  }
}

float CDTQ_SGTXuanBi::Get_LiBiChang() {
  const auto* w = dynamic_cast<const CDTQ_XuanBi*>(m_pDTQ);
  if (!w) return 0;
  return std::max(0.0f, w->m_fH - std::min(w->m_fDH, w->m_fDH1));
}

int CDTQ_SGTXuanBi::SaveOwn(FILE* fp) {
  m_Res.SaveData(fp);
  std::fprintf(fp, "##加腋配筋信息\n%d,%d,%s,%s\n%s\n", m_nJYJiBie, m_nJYFenBuJiBie, Num(m_fJYShenChang).c_str(),
               m_szJYGangJin, m_szJYFenBuJin);
  // The results stand in the file twice, before and after this block. LoadOwn expects both, so
  // dropping one would shift the lines that follow; the second set read is the one that remains.
  m_Res.SaveData(fp);
  return std::ferror(fp) ? 0 : 1;
}

int CDTQ_SGTXuanBi::LoadOwn(FILE* fp) {
  std::string line;
  if (!m_Res.LoadData(fp) || !Next(fp, line)) return 0;
  vsscanf(line.c_str(), "%d,%d,%f", &m_nJYJiBie, &m_nJYFenBuJiBie, &m_fJYShenChang);
  CopyText(m_szJYGangJin, After(line, 3).c_str());
  if (!Next(fp, line)) return 0;
  CopyText(m_szJYFenBuJin, line.c_str());
  return m_Res.LoadData(fp);
}

int CDTQ_SGTXuanBi::SaveData(char* path) {
  // The cast turns a pointer to this class's method into one of the base type. Calling it is valid
  // because SaveFile applies it to this same object, which really is of the derived class.
  return SaveFile(path, "GEOXA_RUANJIAN_XuanBiSGT_V1.0", static_cast<OwnBlock>(&CDTQ_SGTXuanBi::SaveOwn));
}
int CDTQ_SGTXuanBi::LoadData(char* path) {
  // Read into a copy so that a refused or damaged file leaves the drawing as it was.
  CDTQ_SGTXuanBi copy(*this);
  if (!copy.LoadFile(path, "GEOXA_RUANJIAN_XuanBiSGT_V1.0", static_cast<OwnBlock>(&CDTQ_SGTXuanBi::LoadOwn)))
    return Refused(path);
  *this = copy;
  return 1;
}

// ---------------------------------------------------------------- counterfort

CDTQ_SGTFuBi::CDTQ_SGTFuBi() {
  m_nDTQType = 6;
  for (SGT_PeiJin& s : m_DiBan) {
    s.SetText(0, "D14@250"), s.SetText(1, "D12@250"), s.SetText(2, "D14@250"), s.SetText(3, "D12@250");
  }
  m_BuZhi.m_nTuFu = 2;
  for (SGT_PeiJin& r : m_FuLei) {
    const char* texts[4] = {"4D20", "3D16", "d10@250", "D12@250"};
    const int grades[4] = {2, 2, 1, 2};
    // The grades are set beside the texts because SetText does not touch m_nJiBie.
    for (int k = 0; k < 4; ++k) r.SetText(k, texts[k]), r.m_nJiBie[k] = grades[k];
  }
}

float CDTQ_SGTFuBi::Get_LiBiChang() {
  const auto* w = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
  return w ? w->m_fH - w->m_fDH : 0.0f;
}

// Uses three decimals, like the format FromStrToDuanChang_FL passes on, so generated and
// recomputed entries look alike: 10 in three parts gives "3.333;3.333;3.333".
int CDTQ_SGTFuBi::Init_FuLeiFenDuanChang() {
  const int n = std::clamp(m_nFLDuanShu, 1, kSgtMaxDuan);
  const float L = Get_FuLeiChang();
  std::string text;
  char num[48];
  for (int i = 0; i < n; ++i) {
    m_fFLDuanChang[i] = L / n;
    std::snprintf(num, sizeof num, "%.3f", m_fFLDuanChang[i]);
    text += (i ? ";" : "") + std::string(num);
  }
  m_strFLDuanChang = text;
  return 1;
}

// On success the caller's text may come back with its last length recomputed. m_strFLDuanChang
// changes only if it is the text passed in, as LoadOwn does.
int CDTQ_SGTFuBi::FromStrToDuanChang_FL(CString* text) {
  if (!text) return 0;
  return FromStrToDuanChang(m_fFLDuanChang, *text, m_pDTQ ? Get_LiBiChang() : -1.0f, m_nFLDuanShu, "%.3f");
}

// The codes lie above 0x7F, so where char is signed the result is negative; convert it to unsigned
// char before comparing it with a number.
char CDTQ_SGTFuBi::Get_GangJinString(int grade) {
  switch (grade) {
    case 1: return static_cast<char>(0x82);
    case 2: return static_cast<char>(0x83);
    default: return static_cast<char>(0x84);
  }
}

int CDTQ_SGTFuBi::SaveOwn(FILE* fp) {
  const int n = std::clamp(m_nFLDuanShu, 1, kSgtMaxDuan);
  std::fprintf(fp, "##扶肋参数\n%d,%s\n", n, m_strFLDuanChang.GetString());
  for (int i = 0; i < n; ++i) WritePlate(fp, m_FuLei[i]);
  m_Res.SaveData(fp);
  return std::ferror(fp) ? 0 : 1;
}

int CDTQ_SGTFuBi::LoadOwn(FILE* fp) {
  std::string line;
  if (!Next(fp, line)) return 0;
  int n = 0;
  vsscanf(line.c_str(), "%d", &n);
  // The count is checked before it is stored, because it bounds the loop over m_FuLei below.
  if (n < 1 || n > kSgtMaxDuan) {
    tell_error1(201, "施工图数据文件中的扶肋分段数%d超出范围(1～%d)！", n, kSgtMaxDuan);
    return 0;
  }
  m_nFLDuanShu = n;
  // As the stem's: a refused text is told and read on.
  m_strFLDuanChang = After(line, 1).c_str();
  FromStrToDuanChang_FL(&m_strFLDuanChang);
  for (int i = 0; i < n; ++i)
    if (!ReadPlate(fp, m_FuLei[i])) return 0;
  return m_Res.LoadData(fp);
}

int CDTQ_SGTFuBi::SaveData(char* path) {
  return SaveFile(path, "GEOXA_RUANJIAN_FuBiSGT_V1.0", static_cast<OwnBlock>(&CDTQ_SGTFuBi::SaveOwn));
}
int CDTQ_SGTFuBi::LoadData(char* path) {
  CDTQ_SGTFuBi copy(*this);
  if (!copy.LoadFile(path, "GEOXA_RUANJIAN_FuBiSGT_V1.0", static_cast<OwnBlock>(&CDTQ_SGTFuBi::LoadOwn)))
    return Refused(path);
  *this = copy;
  return 1;
}

// ---------------------------------------------------------------- factory

int CDTQ_SGTFactory::Clear() {
  delete m_pXuanBi;
  delete m_pFuBi;
  m_pXuanBi = nullptr;
  m_pFuBi = nullptr;
  return 1;
}

// Replaces only the object of the current wall type; one made earlier for the other type stays.
// Types other than 4 and 5 return 0 and change nothing.
int CDTQ_SGTFactory::NewSGTData() {
  CDTQ_SGTBase* made = nullptr;
  if (m_nWallType == 4) {
    delete m_pXuanBi;
    made = m_pXuanBi = new CDTQ_SGTXuanBi;
  } else if (m_nWallType == 5) {
    delete m_pFuBi;
    made = m_pFuBi = new CDTQ_SGTFuBi;
  } else {
    return 0;
  }
  // The stored type is one above the factory's: 4 becomes 5, and 5 becomes 6, the value the
  // counterfort constructor also sets.
  made->m_nDTQType = m_nWallType + 1;
  return 1;
}
