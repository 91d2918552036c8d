// Bar scheme texts: the character check, spacing lists, bundle texts, their
// run-length writing, the statistic and the records.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "rebarc/Scheme.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kLineSize = 290;

void Tell(const char* text) { AfxMessageBox(text, MB_OK); }

// Digits as atoi reads them, at most nine of them.
int AtoiNine(const std::string& s) {
  // Digits after the ninth are cut off, not refused: "1234567890" reads as 123456789, which fits
  // an int. No digits give 0, which FromStringN1N2N3 takes as an error.
  std::string digits;
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  while (i < s.size() && digits.size() < 9 && s[i] >= '0' && s[i] <= '9') digits += s[i++];
  return digits.empty() ? 0 : std::atoi(digits.c_str());
}

// Splits "head,rest": the head before the first comma, the rest after it with
// every leading comma dropped.
void SplitFirst(const std::string& text, std::string& head, std::string& rest) {
  // "5*154,,260" splits into "5*154" and "260". A leading comma gives an empty head, which the
  // spacing parser skips and the row parser turns into a bundle without bars.
  const size_t p = text.find(',');
  head = p == std::string::npos ? text : text.substr(0, p);
  rest = p == std::string::npos ? std::string() : text.substr(p + 1);
  while (!rest.empty() && rest[0] == ',') rest.erase(0, 1);
}

// A spacing value or repeat count as atoi reads it; more than nine digits
// would leave the int range, and is refused rather than cut short.
bool DisNumber(const std::string& s, int& value) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  size_t digits = 0;
  while (i + digits < s.size() && s[i + digits] >= '0' && s[i + digits] <= '9') ++digits;
  if (digits > 9) {
    AfxMessageBox(CStringFormat("间距字符串中的数值 %s 超过9位数字，请重新填写!", s.substr(i, digits).c_str()), MB_OK);
    return false;
  }
  value = digits ? std::atoi(s.substr(i, digits).c_str()) : 0;
  return true;
}

// Must run before a count drives a loop: the nine digits DisNumber allows would let a short text
// such as "999999999*1" append that many entries.
bool TooMany(int count) {
  if (count <= kSchemeRepeatMax) return false;
  Tell(CStringFormat("重复次数 %d 超过上限 %d，请重新填写!", count, kSchemeRepeatMax));
  return true;
}

// A line of exactly `count` comma-separated whole numbers, as the record writes it.
bool ReadIntegers(FILE* fp, int* out, int count) {
  char buf[kLineSize];
  if (!fgets_skip_comment(buf, kLineSize, fp)) return false;
  const char* p = buf;
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would otherwise refuse
    // a good number.
    errno = 0;
    const long v = std::strtol(p, &end, 10);
    // long can be wider than int, so the explicit range test is needed besides ERANGE before the
    // cast.
    if (end == p || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out[i] = static_cast<int>(v);
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
    if (i + 1 < count) {
      if (*p != ',') return false;
      ++p;
    }
  }
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  // Only blanks may follow the last number: for a count of 3, "3,0,0" passes, while "3,0" and
  // "3,0,0,1" fail.
  return *p == '\0';
}

}  // namespace

bool ReadSchemeToken(FILE* fp, CString& out) {
  char buf[kLineSize];
  if (!fp || !fgets_skip_comment(buf, kLineSize, fp)) return false;
  const std::string line(buf);
  const char* blanks = " \t\r\n";
  const size_t from = line.find_first_not_of(blanks);
  // Takes the first word of the line. If no blank follows it, the length becomes a huge number
  // that substr cuts at the end of the line. A line of blanks gives an empty text and still counts
  // as read.
  out = from == std::string::npos ? "" : line.substr(from, line.find_first_of(blanks, from) - from).c_str();
  return true;
}

float COneSteel::Get_As() const { return kPi * m_nDia * m_nDia / 4; }

int CSteelData::LoadData(FILE* fp) {
  // Both lines are taken whole or not at all, so a damaged record leaves the bar data as it was.
  int first[3], second[4];
  if (!fp || !ReadIntegers(fp, first, 3) || !ReadIntegers(fp, second, 4)) return 0;
  m_nIndex = first[0], m_nGrade = first[1], m_nDia = first[2];
  m_nDis = second[0], m_nMinDis = second[1], m_nMaxDis = second[2], m_nLegs = second[3];
  return 1;
}

int CSteelData::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // LoadData expects this same order, three numbers on the first line and four on the second.
  std::fprintf(fp, "%d,%d,%d\n%d,%d,%d,%d\n", m_nIndex, m_nGrade, m_nDia, m_nDis, m_nMinDis, m_nMaxDis, m_nLegs);
  return 1;
}

// Kind 0 is for spacing lists, 1 for bundle rows and 2 for stirrup texts. No set holds blanks or a
// minus sign, so the parsers called after it meet unsigned numbers only. A null text counts as
// empty and passes.
int CheckSteelString(const char* text, int kind) {
  static const char* const kAllowed[] = {"0123456789*,", "0123456789N*(),", "0123456789dDEFGPQR*@,"};
  static const char* const kMessage[] = {
      "输入字符串中有非法字符!\n只能输入0-9、*、逗号!\n",
      "输入字符串中有非法字符!\n只能输入0-9、N、*、()、逗号!\n",
      "输入字符串中有非法字符!\n只能输入0-9、d、D、E、F、G、P、Q、R、*、@、逗号!\n",
  };
  if (kind < 0 || kind > 2) return 0;
  for (const char* c = text ? text : ""; *c; ++c)
    if (!std::strchr(kAllowed[kind], *c)) {
      Tell(kMessage[kind]);
      return 0;
    }
  return 1;
}

int StringToDisItem(CString item, CArray<int, int>* values) {
  const std::string s = item.GetString();
  if (s.empty()) return 1;
  const size_t star = s.find('*');
  int count = 1, value = 0;
  if (star == std::string::npos) {
    if (!DisNumber(s, value)) return 0;
    values->Add(value);
    return 1;
  }
  // The count stands before the star: "5*154" adds 154 five times. A missing number reads as 0, so
  // "*154" adds nothing.
  if (!DisNumber(s.substr(0, star), count) || !DisNumber(s.substr(star + 1), value)) return 0;
  if (TooMany(count)) return 0;
  for (int i = 0; i < count; ++i) values->Add(value);
  return 1;
}

// Appends to values and, on failure, leaves the items parsed so far in it. Callers therefore pass
// a local array and copy it only on success.
int StringToDisList(CString text, CArray<int, int>* values) {
  std::string rest = text.GetString(), head;
  while (!rest.empty()) {
    SplitFirst(std::string(rest), head, rest);
    if (!StringToDisItem(head.c_str(), values)) return 0;
  }
  return 1;
}

CRFSteelScheme::CRFSteelScheme() : m_nRow(3), m_nDisRow{148, 140, 0} {
  // The default texts agree with each other: two gaps for three rows, and 5 + 1 + 5 = 11 spacings
  // for the 12 bundles that each row text unfolds to. A change to one of them must keep that
  // match, which is tested in FromString().
  m_strDisRow = "148,140";
  m_strDisWire = "5*154,260,5*154";
  m_strRow[0] = "4*(N1N1N2),N1N2N2,2*(N1N1N2),N2N1N2,4*(N1N1N2)";
  m_strRow[1] = "N2N2N3,2*(N2N3N3),N2N2N3,2*(N2N3N3),2*(N3N2N3),N2N2N3,2*(N3N2N3),N2N2N3";
  m_strRow[2] = "12*(N3)";
  FromString_DisRow();
  FromString_DisWire();
  FromString_Row();
}

void CRFSteelScheme::operator=(const CRFSteelScheme& o) {
  if (this == &o) return;
  m_nRow = o.m_nRow;
  m_bMinNum = o.m_bMinNum;
  m_bFail = o.m_bFail;
  m_strDisRow = o.m_strDisRow;
  m_strDisWire = o.m_strDisWire;
  for (int r = 0; r < 3; ++r) {
    m_strRow[r] = o.m_strRow[r];
    m_nDisRow[r] = o.m_nDisRow[r];
    m_listRow[r] = o.m_listRow[r];
  }
  m_arrDisWire = o.m_arrDisWire;
  m_arrTypeNum = o.m_arrTypeNum;
}

int CRFSteelScheme::FromString_Dis(CString text, CArray<int, int>* values) {
  if (text.GetLength() > kSchemeDisTextMax) {
    Tell(CStringFormat("间距字符串超过%d个字符，请重新填写!", kSchemeDisTextMax));
    return 0;
  }
  if (!CheckSteelString(text, 0)) return 0;
  values->RemoveAll();
  return StringToDisList(text, values);
}

int CRFSteelScheme::FromString_DisRow() {
  // Cleared before parsing, so after a refusal all gaps are 0 and no old value is left beside a
  // new text.
  m_nDisRow[0] = m_nDisRow[1] = m_nDisRow[2] = 0;
  CArray<int, int> v;
  if (!FromString_Dis(m_strDisRow, &v)) return 0;
  if (v.GetSize() > 2) {
    Tell("每个截面最多布置3排，请重新填写!");
    return 0;
  }
  // One gap fewer than rows: "148,140" needs m_nRow = 3, and an empty text fits a single row.
  // m_nRow must therefore be set before this call.
  if (m_nRow != v.GetSize() + 1) {
    Tell("排数和排间距不匹配，请检查交互数据!");
    return 0;
  }
  for (int i = 0; i < v.GetSize(); ++i) m_nDisRow[i] = v[i];
  return 1;
}

int CRFSteelScheme::FromString_DisWire() {
  CArray<int, int> v;
  if (!FromString_Dis(m_strDisWire, &v)) return 0;
  m_arrDisWire = v;
  return 1;
}

// Returns the number of bars, 0 to 3, or 99 for a text it refuses. "N1N12N3" gives 3 with 1, 12
// and 3. A text without an N, such as the "0" written by ToString_Row, is a bundle with no bars.
int CRFSteelScheme::FromStringN1N2N3(CString bundle, int numbers[3]) {
  const std::string s = bundle.GetString();
  if (static_cast<int>(s.size()) > kSchemeBundleTextMax) return 99;
  std::vector<size_t> starts;
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (s[i] == 'N') starts.push_back(i);
  if (starts.size() > 3) return 99;
  int found[3] = {0, 0, 0};
  for (size_t k = 0; k < starts.size(); ++k) {
    const size_t end = k + 1 < starts.size() ? starts[k + 1] : s.size();
    found[k] = AtoiNine(s.substr(starts[k] + 1, end - starts[k] - 1));
    if (found[k] == 0) return 99;
  }
  // Written only after the whole text has passed, so a return of 99 leaves the caller's numbers
  // alone.
  for (int k = 0; k < 3; ++k) numbers[k] = found[k];
  return static_cast<int>(starts.size());
}

// Adds count copies of one bundle: "4*(N1N1N2)" appends four bundles of three bars, while a group
// without a star is itself the bundle and is added once.
int CRFSteelScheme::FromOneSubStringRow(CString group, std::vector<CWiresSteel>& row) {
  const std::string g = group.GetString();
  const size_t star = g.find('*');
  int count = 1;
  std::string bundle = g;
  if (star != std::string::npos) {
    count = AtoiNine(g.substr(0, star));
    // The bundle lies between the group's first "(" and the next ")", wherever the "*" stands.
    const size_t open = g.find('('), close = open == std::string::npos ? open : g.find(')', open);
    bundle = open == std::string::npos || close == std::string::npos ? std::string() : g.substr(open + 1, close - open - 1);
    if (TooMany(count)) return 0;
  }
  int numbers[3] = {0, 0, 0};
  const int bars = FromStringN1N2N3(bundle.c_str(), numbers);
  if (bars == 99) return 0;
  CWiresSteel w;
  w.m_nNum = bars;
  for (int k = 0; k < 3; ++k) w.m_nSteel[k] = numbers[k];
  for (int i = 0; i < count; ++i) row.push_back(w);
  return 1;
}

int CRFSteelScheme::FromSubStringRow(CString text, std::vector<CWiresSteel>& row) {
  std::string rest = text.GetString(), head;
  // The loop body runs at least once, so an empty text still yields one bundle without bars,
  // unlike StringToDisList, which then adds nothing.
  do {
    SplitFirst(std::string(rest), head, rest);
    if (!FromOneSubStringRow(head.c_str(), row)) return 0;
  } while (!rest.empty());
  return 1;
}

int CRFSteelScheme::FromString_Row() {
  for (int r = 0; r < m_nRow && r < 3; ++r) {
    if (m_strRow[r].GetLength() > kSchemeRowTextMax) {
      Tell(CStringFormat("第%d排钢筋字符串超过%d个字符，请重新填写!", r + 1, kSchemeRowTextMax));
      return 0;
    }
    if (!CheckSteelString(m_strRow[r], 1)) return 0;
    // The parser appends, so the row is emptied first. Rows at or beyond m_nRow are neither
    // checked nor emptied, and readers must stop at m_nRow.
    m_listRow[r].clear();
    if (!FromSubStringRow(m_strRow[r], m_listRow[r])) {
      Tell("字符串拆解不成功，请检查交互的字符串是否正确!");
      return 0;
    }
  }
  return 1;
}

int CRFSteelScheme::FromString() {
  // Every part is parsed so that the engineer sees all messages at once.
  const int a = FromString_DisRow(), b = FromString_DisWire(), c = FromString_Row();
  if (!a || !b || !c) return 0;
  // n spacings separate n + 1 bundles, so every row in use must have the same number of bundles.
  // Positions without bars count too.
  for (int r = 0; r < m_nRow && r < 3; ++r)
    if (static_cast<int>(m_listRow[r].size()) != m_arrDisWire.GetSize() + 1) {
      Tell(CStringFormat("束间距和第%d束布置数目不匹配，请检查交互数据!", r + 1));
      return 0;
    }
  return 1;
}

// Joins equal neighbours into "count*value", the form StringToDisItem reads: 154, 154, 260 becomes
// "2*154,260". An empty list gives an empty text and a return of 0.
int CRFSteelScheme::ToStringCombine(const CArray<int, int>* values, CString& text) {
  text = "";
  const int n = values->GetSize();
  if (n == 0) return 0;
  std::string out;
  for (int i = 0; i < n;) {
    int j = i;
    while (j < n && (*values)[j] == (*values)[i]) ++j;
    if (!out.empty()) out += ',';
    out += j - i == 1 ? std::to_string((*values)[i]) : std::to_string(j - i) + "*" + std::to_string((*values)[i]);
    i = j;
  }
  text = out.c_str();
  return 1;
}

int CRFSteelScheme::ToString_DisRow() {
  CArray<int, int> v;
  for (int i = 0; i < m_nRow - 1 && i < 3; ++i) v.Add(m_nDisRow[i]);
  // The result is ignored on purpose of the empty case: a single row has no gaps, and its text is
  // simply empty.
  ToStringCombine(&v, m_strDisRow);
  return 1;
}

int CRFSteelScheme::ToString_DisWire() {
  ToStringCombine(&m_arrDisWire, m_strDisWire);
  return 1;
}

int CRFSteelScheme::ToString_Row() {
  // All three texts are cleared, so rows beyond m_nRow do not keep the text of an earlier layout.
  for (CString& s : m_strRow) s = "";
  for (int r = 0; r < m_nRow && r < 3; ++r) {
    std::vector<std::string> groups;
    for (const CWiresSteel& w : m_listRow[r]) {
      std::string g;
      for (int j = 0; j < w.m_nNum && j < 3; ++j) g += "N" + std::to_string(w.m_nSteel[j]);
      // An empty bundle needs a visible mark, or its position would be lost in the text. "0" reads
      // back as no bars.
      groups.push_back(g.empty() ? "0" : g);
    }
    std::string out;
    for (size_t i = 0; i < groups.size();) {
      size_t j = i;
      while (j < groups.size() && groups[j] == groups[i]) ++j;
      if (!out.empty()) out += ',';
      // The brackets are required with a count, since FromOneSubStringRow looks for the bundle
      // between them: twelve bundles of N3 become "12*(N3)".
      out += j - i == 1 ? groups[i] : std::to_string(j - i) + "*(" + groups[i] + ")";
      i = j;
    }
    m_strRow[r] = out.c_str();
  }
  return 1;
}

int CRFSteelScheme::ToString() {
  ToString_DisRow();
  ToString_DisWire();
  ToString_Row();
  return 1;
}

// Counts bars per number over the rows in use, in order of first appearance: the bundles N1N1N2
// and N1 give (1, 3) and (2, 1). It reads the bundle lists, so they must be up to date.
int CRFSteelScheme::SteelTypeStatistic() {
  m_arrTypeNum.clear();
  for (int r = 0; r < m_nRow && r < 3; ++r)
    for (const CWiresSteel& w : m_listRow[r])
      for (int j = 0; j < w.m_nNum && j < 3; ++j) {
        auto it = std::find_if(m_arrTypeNum.begin(), m_arrTypeNum.end(),
                               [&](const std::pair<int, int>& p) { return p.first == w.m_nSteel[j]; });
        if (it == m_arrTypeNum.end()) m_arrTypeNum.emplace_back(w.m_nSteel[j], 1);
        else ++it->second;
      }
  return 1;
}

int CRFSteelScheme::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d,%d\n", m_nRow, m_bMinNum, m_bFail);
  std::fprintf(fp, "%s\n%s\n", m_strDisRow.GetString(), m_strDisWire.GetString());
  // All three row lines are written even for fewer rows, because LoadData always reads five texts
  // after the first line.
  for (const CString& s : m_strRow) std::fprintf(fp, "%s\n", s.GetString());
  return 1;
}

int CRFSteelScheme::LoadData(FILE* fp) {
  // A first line that is not three whole numbers is a damaged record: the
  // scheme keeps what it held.
  int head[3];
  if (!fp || !ReadIntegers(fp, head, 3)) return 0;
  const int rows = head[0], minNum = head[1], fail = head[2];
  // Read into locals first, so a record that ends early or has a bad row count changes no member.
  CString texts[5];
  for (CString& t : texts)
    if (!ReadSchemeToken(fp, t)) return 0;
  // A row count outside the three rows would address rows that do not exist.
  if (rows < 1 || rows > 3) {
    Tell(CStringFormat("配筋方案的排数 %d 不在1到3之间，请检查数据!", rows));
    return 0;
  }
  // From here the old scheme is replaced. FromString() compares the gaps with m_nRow, so the row
  // count has to be stored before it runs, and a return of 0 from it leaves the new texts in
  // place.
  m_nRow = rows;
  m_bMinNum = minNum;
  m_bFail = fail;
  m_strDisRow = texts[0];
  m_strDisWire = texts[1];
  for (int r = 0; r < 3; ++r) m_strRow[r] = texts[2 + r];
  return FromString();
}
