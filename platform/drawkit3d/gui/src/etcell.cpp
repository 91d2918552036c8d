#include "drawkit3d/gui/etcell.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mfc/encoding.h"

namespace {

// A whole number text (blanks around it allowed); false for anything else.
bool ReadNumber(const char* text, double& out) {
  if (!text) return false;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  if (!*text) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text, &end);
  if (end == text || errno == ERANGE || !std::isfinite(v)) return false;
  while (std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (*end) return false;
  out = v;
  return true;
}

CString Trimmed(const char* text) {
  CString s(text ? text : "");
  s.Trim();
  return s;
}

}  // namespace

std::vector<CString> ETTexts::Take(int n) const {
  std::vector<CString> out;
  if (m_a) {
    int size = m_a->GetSize();
    int k = n < 0 ? size : std::min(n, size);
    for (int i = 0; i < k; ++i) out.push_back((*m_a)[i]);
  } else if (m_c && n > 0) {
    for (int i = 0; i < n; ++i) out.emplace_back(m_c[i] ? m_c[i] : "");
  } else if (m_s && n > 0) {
    for (int i = 0; i < n; ++i) out.push_back(m_s[i]);
  }
  return out;
}

bool EtIsFloatFormat(const char* fmt) {
  if (!fmt) return false;
  int conversions = 0;
  for (const char* p = fmt; *p; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    ++p;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    if (*p == '.') {
      ++p;
      while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    }
    if (*p == 'l') ++p;
    if (!*p || !std::strchr("fFeEgGaA", *p)) return false;
    ++conversions;
  }
  return conversions == 1;
}

int EtEvalStateExpression(const char* expression, double v) {
  // "V op number ? A : B"
  std::string e;
  for (const char* p = expression ? expression : ""; *p; ++p)
    if (!std::isspace(static_cast<unsigned char>(*p))) e += *p;
  size_t q = e.find('?'), c = e.find(':', q == std::string::npos ? 0 : q);
  if (e.empty() || (e[0] != 'V' && e[0] != 'v') || q == std::string::npos || c == std::string::npos) return -1;
  std::string cond = e.substr(1, q - 1), a = e.substr(q + 1, c - q - 1), b = e.substr(c + 1);
  static const char* const kOps[] = {"==", "!=", "<=", ">=", "<", ">"};
  int op = -1;
  size_t opLen = 0;
  for (int i = 0; i < 6; ++i)
    if (cond.rfind(kOps[i], 0) == 0) {
      op = i;
      opLen = std::strlen(kOps[i]);
      break;
    }
  double rhs = 0;
  if (op < 0 || !ReadNumber(cond.substr(opLen).c_str(), rhs)) return -1;
  bool hold = false;
  switch (op) {
    case 0: hold = v == rhs; break;
    case 1: hold = v != rhs; break;
    case 2: hold = v <= rhs; break;
    case 3: hold = v >= rhs; break;
    case 4: hold = v < rhs; break;
    default: hold = v > rhs; break;
  }
  const std::string& pick = hold ? a : b;
  if (pick.size() != 1) return -1;
  switch (pick[0]) {
    case 'N': case 'n': return ETCELL_STATE_DISABLE;
    case 'E': case 'e': return ETCELL_STATE_NORMAL;
    case 'R': case 'r': return ETCELL_STATE_READONLY;
    default: return std::isdigit(static_cast<unsigned char>(pick[0])) ? pick[0] - '0' : -1;
  }
}

CETCell::CETCell(int hang, int lie, int type) : m_nHang(hang), m_nLie(lie), m_nType(type) {
  if (type == ETCELL_TYPE_TEXT) m_nState = ETCELL_STATE_READONLY;
}

void CETCell::SetLimit(float low, float high) {
  m_bLimit = true;
  m_fLow = std::min(low, high);
  m_fHigh = std::max(low, high);
}

void CETCell::SetSelectList(const char* list) {
  m_select.clear();
  CString all(list ? list : "");
  int start = 0;
  while (start <= all.GetLength() && !all.IsEmpty()) {
    int comma = all.Find(',', start);
    CString item = Trimmed(all.Mid(start, comma < 0 ? all.GetLength() - start : comma - start));
    if (!item.IsEmpty()) m_select.push_back(item);
    if (comma < 0) break;
    start = comma + 1;
  }
}

void CETCell::AddReact(int kind, int a, int b, int c) {
  ETReact r;
  r.kind = kind;
  r.a = a;
  r.b = b;
  r.c = c;
  m_reacts.push_back(r);
}

void CETCell::AddMessageReact(UINT message, WPARAM wParam, LPARAM lParam) {
  ETReact r;
  r.kind = ETCELL_REACT_MESSAGE;
  r.a = static_cast<int>(message);
  r.b = static_cast<int>(wParam);
  r.lParam = lParam;
  m_reacts.push_back(r);
}

void CETCell::AddReact(int kind, int hang, int lie, const char* expression) {
  ETReact r;
  r.kind = kind;
  r.a = hang;
  r.b = lie;
  r.expr = expression ? expression : "";
  m_reacts.push_back(r);
}

int CETCell::GetEntryIndex() const {
  if (!m_pValue) return 0;
  int v = *static_cast<const int*>(m_pValue);
  if (m_nType == ETCELL_TYPE_CHECK) return v ? 1 : 0;
  if (m_nCount <= 0) return 0;
  if (!m_valueTexts.empty()) {
    for (size_t i = 0; i < m_valueTexts.size(); ++i)
      if (std::atoi(m_valueTexts[i]) == v) return static_cast<int>(i);
    return 0;
  }
  if (v < 0) return 0;
  return v >= m_nCount ? m_nCount - 1 : v;
}

int CETCell::GetCheckValue() const {
  return m_nType == ETCELL_TYPE_CHECK && m_pValue && *static_cast<const int*>(m_pValue) ? 1 : 0;
}

void CETCell::SetPictureCaptions(ETTexts captions) {
  m_pictureCaptions = captions.Take(m_nCount);
  m_pictureCaptions.resize(static_cast<size_t>(std::max(m_nCount, 0)));
}

bool CETCell::ShowsPicture() const {
  return IsDropDown() && !m_pictures.empty() &&
         std::all_of(m_texts.begin(), m_texts.end(), [](const CString& s) { return s.IsEmpty(); });
}

CString CETCell::GetPrintedText() const {
  if (ShowsPicture() && m_pValue) {
    const int k = GetEntryIndex();
    return k >= 0 && k < static_cast<int>(m_pictureCaptions.size()) ? m_pictureCaptions[static_cast<size_t>(k)] : CString();
  }
  return GetText();
}

CString CETCell::GetText() const {
  CString s;
  switch (m_nType) {
    case ETCELL_TYPE_TEXT:
      return m_strText;
    case ETCELL_TYPE_INT:
      if (!m_pValue) return s;
      if (m_nCount > 0) {
        int k = GetEntryIndex();
        return k < static_cast<int>(m_texts.size()) ? m_texts[static_cast<size_t>(k)] : CString();
      }
      s.Format("%d", *static_cast<const int*>(m_pValue));
      return s;
    case ETCELL_TYPE_FLOAT:
      if (!m_pValue) return s;
      s.Format(m_strFormat.GetString(), static_cast<double>(*static_cast<const float*>(m_pValue)));
      return s;
    case ETCELL_TYPE_CHECK: {
      int k = GetCheckValue();
      if (m_texts.size() >= 2) return m_texts[static_cast<size_t>(k)];
      return k ? "是" : "否";
    }
    case ETCELL_TYPE_CHAR:
      return m_pValue ? CString(static_cast<const char*>(m_pValue)) : s;
    case ETCELL_TYPE_CSTRING:
      return m_pValue ? *static_cast<const CString*>(m_pValue) : s;
    case ETCELL_TYPE_STRING:
      return m_pValue ? CString(static_cast<const std::string*>(m_pValue)->c_str()) : s;
    default:
      return s;
  }
}

bool CETCell::InLimit(double v) const {
  if (!m_bLimit) return true;
  // Compared in single precision, as the limits are given.
  float f = static_cast<float>(v);
  return f >= m_fLow && f <= m_fHigh;
}

bool CETCell::HoldsValueBeyondLimit() const {
  // A range of one value is a limit still waiting for the values it follows.
  if (!m_bLimit || !m_pValue || IsDropDown() || !(m_fLow < m_fHigh)) return false;
  double v = 0;
  if (m_nType == ETCELL_TYPE_INT) v = *static_cast<const int*>(m_pValue);
  else if (m_nType == ETCELL_TYPE_FLOAT) v = *static_cast<const float*>(m_pValue);
  else return false;
  if (!std::isfinite(v)) return true;
  // A value the program worked out may miss a limit by its last digit: the
  // slack is that of the limit it is held against, so a wide range does not
  // let 0 pass a low limit of 0.001.
  const auto slack = [](float limit) { return 1e-6 * std::max(1e-3, std::fabs(double(limit))); };
  return v < m_fLow - slack(m_fLow) || v > m_fHigh + slack(m_fHigh);
}

int CETCell::StoreInt(double v) {
  if (v < -2147483648.0 || v > 2147483647.0 || !InLimit(v)) return 0;
  *static_cast<int*>(m_pValue) = static_cast<int>(v);
  return 1;
}

int CETCell::SetText(const char* text) {
  if (!m_pValue || m_nType == ETCELL_TYPE_TEXT) return 0;
  CString t = Trimmed(text);
  double v = 0;
  switch (m_nType) {
    case ETCELL_TYPE_INT: {
      if (m_nCount > 0) {
        int k = -1;
        for (size_t i = 0; i < m_texts.size(); ++i)
          if (m_texts[i] == t && !t.IsEmpty()) {
            k = static_cast<int>(i);
            break;
          }
        if (k < 0 && ReadNumber(t, v) && v == std::floor(v) && v >= 0 && v < m_nCount &&
            (m_texts.empty() || std::all_of(m_texts.begin(), m_texts.end(), [](const CString& s) { return s.IsEmpty(); })))
          k = static_cast<int>(v);
        if (k < 0) return 0;
        double stored = k;
        if (!m_valueTexts.empty()) {
          if (k >= static_cast<int>(m_valueTexts.size()) || !ReadNumber(m_valueTexts[static_cast<size_t>(k)], stored))
            return 0;
        }
        return StoreInt(stored);
      }
      if (!ReadNumber(t, v) || v != std::floor(v)) return 0;
      return StoreInt(v);
    }
    case ETCELL_TYPE_FLOAT: {
      if (!ReadNumber(t, v)) return 0;
      float f = static_cast<float>(v);
      if (!std::isfinite(f) || !InLimit(f)) return 0;
      *static_cast<float*>(m_pValue) = f;
      return 1;
    }
    case ETCELL_TYPE_CHECK: {
      int k = -1;
      if (m_texts.size() >= 2) {
        if (t == m_texts[0]) k = 0;
        else if (t == m_texts[1]) k = 1;
      }
      if (k < 0) {
        if (t == "0" || t == "否") k = 0;
        else if (t == "1" || t == "是") k = 1;
      }
      if (k < 0) return 0;
      *static_cast<int*>(m_pValue) = k;
      return 1;
    }
    case ETCELL_TYPE_CHAR: {
      size_t room = static_cast<size_t>(m_nCapacity > 0 ? m_nCapacity : kEtDefaultCharCapacity) - 1;
      std::string_view keep = enc::Utf8Prefix(std::string_view(text ? text : ""), room);
      char* buf = static_cast<char*>(m_pValue);
      std::memcpy(buf, keep.data(), keep.size());
      buf[keep.size()] = '\0';
      return 1;
    }
    case ETCELL_TYPE_CSTRING:
      *static_cast<CString*>(m_pValue) = text ? text : "";
      return 1;
    case ETCELL_TYPE_STRING: {
      const std::string typed = text ? text : "";
      if (enc::Utf8ToGbk(typed).size() + 1 > static_cast<size_t>(std::max(m_nCapacity, 1))) return 0;
      *static_cast<std::string*>(m_pValue) = typed;
      return 1;
    }
    default:
      return 0;
  }
}
