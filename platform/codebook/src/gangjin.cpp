#include "codebook/gangjin.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "codebook/material.h"
#include "drawkit3d/globals.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr const char* kLetters = "dDEFGPQR";  // grade n is kLetters[n - 1]
const char* const kNeutralSigns[] = {"Φ", "φ"};

struct Group {
  int count = 0;
  int grade = 0;  // 0: neutral sign
  int diameter = 0;
  int spacing = 0;  // 0: a counted group
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a positive whole number of at most six digits at s[pos].
bool ReadNumber(std::string_view s, size_t& pos, int& value) {
  size_t start = pos;
  long v = 0;
  while (pos < s.size() && IsDigit(s[pos]) && pos - start < 6) v = v * 10 + (s[pos++] - '0');
  if (pos == start || (pos < s.size() && IsDigit(s[pos]))) return false;
  value = static_cast<int>(v);
  return true;
}

// A grade sign at s[pos]: sets grade (0 for a neutral sign) and moves past it.
bool ReadSign(std::string_view s, size_t& pos, int& grade) {
  if (pos >= s.size()) return false;
  if (const char* p = std::strchr(kLetters, s[pos]); p && *p) {
    grade = static_cast<int>(p - kLetters) + 1;
    ++pos;
    return true;
  }
  // Drawing codes %%130 .. %%137 carry the glyph 129 + grade.
  if (s.substr(pos, 4) == "%%13" && pos + 4 < s.size() && s[pos + 4] >= '0' && s[pos + 4] <= '7') {
    grade = s[pos + 4] - '0' + 1;
    pos += 5;
    return true;
  }
  for (const char* sign : kNeutralSigns) {
    size_t n = std::strlen(sign);
    if (s.substr(pos, n) == sign) {
      grade = 0;
      pos += n;
      return true;
    }
  }
  return false;
}

// One group: [count] sign diameter, or sign diameter @ spacing.
bool ReadGroup(std::string_view s, Group& g) {
  size_t pos = 0;
  bool counted = pos < s.size() && IsDigit(s[pos]);
  g = Group{};
  g.count = 1;
  if (counted && !ReadNumber(s, pos, g.count)) return false;
  if (!ReadSign(s, pos, g.grade)) return false;
  if (!ReadNumber(s, pos, g.diameter) || g.diameter <= 0) return false;
  if (pos < s.size() && s[pos] == '@') {
    ++pos;
    if (counted || !ReadNumber(s, pos, g.spacing) || g.spacing <= 0) return false;
  }
  return pos == s.size() && g.count > 0;
}

std::string_view Trim(std::string_view s) {
  const char* blanks = " \t\r\n";
  size_t b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

CString Sign(int grade) {
  if (grade >= 1 && grade <= 8) return CString(kLetters[grade - 1]);
  return CString(kNeutralSigns[0]);
}

}  // namespace

CGangJin::CGangJin(int kind, int count, int grade, int diameter) {
  m_nKind = kind;
  m_nCount1 = count;
  m_nGrade = grade;
  m_nDiameter1 = diameter;
}

int CGangJin::FindZhiJin(int diameter) const {
  CArray<int, int> list;
  GF_GetGangJinDimList(G_guifan, m_nGrade, list, 0);
  for (int d : list)
    if (d == diameter) return 1;
  return 0;
}

int CGangJin::FromString(const char* text) { return parse(text, true); }
int CGangJin::FromString_KnowReinID(const char* text) { return parse(text, false); }

int CGangJin::parse(const char* text, bool takeGrade) {
  std::string_view s = Trim(text ? std::string_view(text) : std::string_view());
  if (s.empty()) {
    m_nCount1 = m_nDiameter1 = m_nSpacing = 0;
    m_nCount2 = m_nDiameter2 = m_nSpacing2 = 0;
    return 0;
  }

  // Read groups from the left until the text ends or a fault is met.
  std::vector<Group> groups;
  bool fault = false;
  size_t start = 0;
  for (;;) {
    size_t plus = s.find('+', start);
    std::string_view part = Trim(s.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start));
    Group g;
    if (!ReadGroup(part, g)) {
      fault = true;
      break;
    }
    const bool spacingForm = g.spacing > 0;
    if (!groups.empty()) {
      const Group& first = groups.front();
      // One designation holds one form and one grade.
      if ((first.spacing > 0) != spacingForm || (g.grade && first.grade && g.grade != first.grade)) {
        fault = true;
        break;
      }
    }
    // Counted groups of one diameter add up; a designation holds at most two.
    bool merged = false;
    if (!spacingForm)
      for (Group& h : groups)
        if (h.diameter == g.diameter) {
          h.count += g.count;
          if (!h.grade) h.grade = g.grade;
          merged = true;
        }
    if (!merged) {
      if (groups.size() == 2) {
        fault = true;
        break;
      }
      groups.push_back(g);
    }
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  if (groups.empty()) return -1;

  const Group& a = groups[0];
  const Group* b = groups.size() > 1 ? &groups[1] : nullptr;
  int grade = a.grade ? a.grade : (b ? b->grade : 0);
  if (takeGrade && grade) m_nGrade = grade;
  if (a.spacing > 0) {
    if (!IsSpacingForm()) m_nKind = 2;
    m_nCount1 = 1;
    m_nDiameter1 = a.diameter;
    m_nSpacing = a.spacing;
    m_nCount2 = b ? 1 : 0;
    m_nDiameter2 = b ? b->diameter : 0;
    m_nSpacing2 = b ? b->spacing : 0;
  } else {
    m_nKind = 0;
    m_nCount1 = a.count;
    m_nDiameter1 = a.diameter;
    m_nSpacing = 0;
    m_nCount2 = b ? b->count : 0;
    m_nDiameter2 = b ? b->diameter : 0;
    m_nSpacing2 = 0;
  }
  return fault ? -1 : 1;
}

CString CGangJin::ToString(int form) const {
  CString sign = Sign(m_nGrade);
  CString text;
  if (IsSpacingForm()) {
    if (m_nDiameter1 > 0 && m_nSpacing > 0) text.Format("%s%d@%d", sign.GetString(), m_nDiameter1, m_nSpacing);
    int s2 = m_nSpacing2 > 0 ? m_nSpacing2 : m_nSpacing;
    if (m_nCount2 > 0 && m_nDiameter2 > 0 && s2 > 0) {
      if (!text.IsEmpty()) text += "+";
      text.AppendFormat("%s%d@%d", sign.GetString(), m_nDiameter2, s2);
    }
    return text;
  }
  if (m_nCount1 > 0 && m_nDiameter1 > 0) text.Format("%d%s%d", m_nCount1, sign.GetString(), m_nDiameter1);
  if (m_nCount2 > 0 && m_nDiameter2 > 0) {
    if (!text.IsEmpty()) text += "+";
    text.AppendFormat("%d%s%d", m_nCount2, sign.GetString(), m_nDiameter2);
  }
  return text;
}

int CGangJin::ToString(CString* out, int form) const {
  if (!out) return 0;
  *out = ToString(form);
  return 1;
}

float CGangJin::Area() const {
  auto bar = [](int d) { return kPi * static_cast<float>(d) * static_cast<float>(d) / 4.0f; };
  if (IsSpacingForm()) {
    float a = 0.0f;
    if (m_nDiameter1 > 0 && m_nSpacing > 0) a += 1000.0f / static_cast<float>(m_nSpacing) * bar(m_nDiameter1);
    int s2 = m_nSpacing2 > 0 ? m_nSpacing2 : m_nSpacing;
    if (m_nCount2 > 0 && m_nDiameter2 > 0 && s2 > 0) a += 1000.0f / static_cast<float>(s2) * bar(m_nDiameter2);
    return a;
  }
  float a = 0.0f;
  if (m_nCount1 > 0 && m_nDiameter1 > 0) a += static_cast<float>(m_nCount1) * bar(m_nDiameter1);
  if (m_nCount2 > 0 && m_nDiameter2 > 0) a += static_cast<float>(m_nCount2) * bar(m_nDiameter2);
  return a;
}

float CGangJin::ZhouChang() const {
  auto ring = [](int d) { return kPi * static_cast<float>(d); };
  if (IsSpacingForm()) {
    float u = 0.0f;
    if (m_nDiameter1 > 0 && m_nSpacing > 0) u += 1000.0f / static_cast<float>(m_nSpacing) * ring(m_nDiameter1);
    int s2 = m_nSpacing2 > 0 ? m_nSpacing2 : m_nSpacing;
    if (m_nCount2 > 0 && m_nDiameter2 > 0 && s2 > 0) u += 1000.0f / static_cast<float>(s2) * ring(m_nDiameter2);
    return u;
  }
  float u = 0.0f;
  if (m_nCount1 > 0 && m_nDiameter1 > 0) u += static_cast<float>(m_nCount1) * ring(m_nDiameter1);
  if (m_nCount2 > 0 && m_nDiameter2 > 0) u += static_cast<float>(m_nCount2) * ring(m_nDiameter2);
  return u;
}

int CGangJin::Value(int n) const {
  if (n == 9) return m_nSpacing2;
  if (n == 10) return m_nReserved;
  return CGangJinBase::Value(n);
}

void CGangJin::SetValue(int n, int value) {
  if (n == 9) m_nSpacing2 = value;
  else if (n == 10) m_nReserved = value;
  else CGangJinBase::SetValue(n, value);
}

int GetGradeFromString(const char* text, int barKind) {
  CGangJin g;
  g.m_nKind = barKind;
  g.m_nGrade = 0;
  return g.FromString(text) == 1 ? g.m_nGrade : 0;
}
