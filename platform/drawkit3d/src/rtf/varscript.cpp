#include "drawkit3d/varscript.h"

#include "drawkit3d/textfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "mfc/encoding.h"
#include "mfc/paths.h"

namespace {

const char kDxfKey[] = "InsertDxf=";
const char kStyleKey[] = "TextStyle=";

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// Only the end: a path loses trailing blanks on the system the books come
// from, never leading ones, so " q.dxf" names its own file, not "q.dxf".
std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Reads "colour,factor" from the field. The report view reads it with "%d,%f";
// a blank in place of the comma (written by older writers) is accepted too.
void ReadStyleField(std::string_view field, COLORREF& colour, float& factor) {
  std::string f(field);
  const char* p = f.c_str();
  char* end = nullptr;
  long long c = std::strtoll(p, &end, 10);
  colour = end != p ? static_cast<COLORREF>(c) : 0;
  p = end;
  while (*p == ' ') ++p;
  if (*p == ',') ++p;
  float k = std::strtof(p, &end);
  factor = end != p ? k : 1.0f;
}

ReportScriptRun Classify(std::string_view block, std::string_view inner) {
  ReportScriptRun run;
  if (StartsWith(inner, kDxfKey)) {
    std::string name(TrimEnd(inner.substr(sizeof kDxfKey - 1)));
    if (VarnothScript_IsWorkFolderDxfName(name.c_str())) {
      run.kind = ReportScriptRun::kDxf;
      run.text = name;
      return run;
    }
  } else if (StartsWith(inner, kStyleKey)) {
    std::string_view rest = inner.substr(sizeof kStyleKey - 1);
    size_t width = std::min<size_t>(rest.size(), kVarnothScriptStyleField);
    run.kind = ReportScriptRun::kStyledText;
    ReadStyleField(rest.substr(0, width), run.colour, run.factor);
    run.text = std::string(rest.substr(width));
    return run;
  }
  run.kind = ReportScriptRun::kUnknown;
  run.text = std::string(block);
  return run;
}

}  // namespace

int VarnothScript(FILE* fp, const char* text) {
  if (!fp) return 0;
  const char* t = text ? text : "";
  std::string body = IsConvertingStream(fp) ? std::string(t) : enc::Utf8ToGbk(t);
  std::fprintf(fp, "\n%s%s%s\n", kVarnothScriptBegin, body.c_str(), kVarnothScriptEnd);
  return 1;
}

CString VarnothScript_StyleInner(const char* text, COLORREF colour, float factor) {
  // "%11d,%9.3f" is 21 characters for every colour (at most 8 digits) and every
  // factor below 100000, so the text always begins 21 characters after the key,
  // and the field reads back with "%d,%f".
  CString inner;
  inner.Format("%s%11d,%9.3f%s", kStyleKey, static_cast<int>(colour & 0xFFFFFFu), static_cast<double>(factor),
               text ? text : "");
  return inner;
}

int VarnothScript_Text(FILE* fp, const char* text, COLORREF colour, float factor) {
  if (!fp) return 0;
  // A factor that would widen the field is pulled back into it.
  if (!(factor > -9999.0f && factor < 99999.0f)) factor = 1.0f;
  return VarnothScript(fp, VarnothScript_StyleInner(text, colour, factor));
}

bool VarnothScript_IsSafeDxfName(const char* name) {
  if (!name || !*name) return false;
  if (std::strchr(name, '\\') || std::strchr(name, ':')) return false;
  return paths::IsBareName(name);
}

bool VarnothScript_IsWorkFolderDxfName(const char* name) {
  // A leading separator or a drive letter is read under the work folder too
  // (work folder + name), so only a ".." part can leave it. A name that names
  // no file (empty, or ending in a separator) is no drawing that can be read,
  // and is pasted as such, not refused.
  if (!name) return false;
  std::string_view rest = name;
  while (true) {
    const size_t cut = rest.find_first_of("/\\");
    if (rest.substr(0, cut) == "..") return false;
    if (cut == std::string_view::npos) return true;
    rest.remove_prefix(cut + 1);
  }
}

int VarnothScript_Parse(const char* text, std::vector<ReportScriptRun>& runs) {
  runs.clear();
  std::string_view s = text ? text : "";
  const std::string_view begin = kVarnothScriptBegin;
  const std::string_view end = kVarnothScriptEnd;
  int understood = 0;
  std::string plain;
  auto flushPlain = [&] {
    if (plain.empty()) return;
    ReportScriptRun r;
    r.text = plain;
    runs.push_back(r);
    plain.clear();
  };
  size_t pos = 0;
  while (pos < s.size()) {
    size_t b = s.find(begin, pos);
    if (b == std::string_view::npos) break;
    size_t e = s.find(end, b + begin.size());
    if (e == std::string_view::npos) break;
    plain.append(s.substr(pos, b - pos));
    flushPlain();
    std::string_view inner = s.substr(b + begin.size(), e - b - begin.size());
    std::string_view block = s.substr(b, e + end.size() - b);
    ReportScriptRun run = Classify(block, inner);
    if (run.kind != ReportScriptRun::kUnknown) ++understood;
    runs.push_back(run);
    pos = e + end.size();
  }
  if (pos < s.size()) plain.append(s.substr(pos));
  flushPlain();
  return understood;
}
