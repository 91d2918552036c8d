/*
 * Creates folders and edits the semicolon-separated folder list in the host's ACAD variable. The
 * list is split, filtered and joined again, and it is written back only when it changes and still
 * fits.
 */
#include "sheetlink/paths.h"

#include <strings.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "objectarx/host.h"

namespace VrShareMfcFun {

// With wholePath the result is the number of folders created: "a/b/c" with only "a" present gives
// 2. A result of 0 can therefore mean that the whole path already existed.
int MakeDir(const char* path, int wholePath) {
  namespace fs = std::filesystem;
  if (!path || !*path) return 0;
  std::error_code ec;
  if (!wholePath) return fs::create_directory(path, ec) && !ec ? 1 : 0;
  const std::string p = path;
  int made = 0;
  // Starting at 1 keeps a leading '/' from being cut off as an empty prefix.
  for (std::size_t i = 1; i <= p.size(); ++i) {
    if (i < p.size() && p[i] != '/') continue;
    const std::string prefix = p.substr(0, i);
    if (fs::is_directory(prefix, ec)) continue;
    if (!fs::create_directory(prefix, ec) || ec) return 0;
    ++made;
  }
  return made;
}

}  // namespace VrShareMfcFun

namespace VrShareArxFun {

namespace {
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> r;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = s.find(';', from);
    // For the last entry at is npos, and substr clamps the huge count to the end of the string.
    r.push_back(s.substr(from, at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return r;
}

bool SameFolder(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }
}  // namespace

int SetCurProfileSupportPath(const char* folder, int add) {
  if (!folder || !*folder) return 3;
  auto& host = arx::Host::Get();
  std::string value;
  if (!host.GetEnv("ACAD", value)) return 3;
  const std::vector<std::string> entries = Split(value);
  std::vector<std::string> kept;
  bool present = false;
  for (const auto& e : entries) {
    if (SameFolder(e, folder)) {
      present = true;
      if (!add) continue;
    }
    kept.push_back(e);
  }
  if (add) {
    if (present) return 0;
    // Split turns an empty value into one empty entry, which would otherwise be joined as
    // ";folder".
    if (value.empty())
      kept = {folder};
    else
      kept.push_back(folder);
  } else if (!present) {
    return 0;
  }
  std::string out;
  for (std::size_t i = 0; i < kept.size(); ++i) out += (i ? ";" : "") + kept[i];
  if (out.size() >= kSupportPathRoom) return 3;
  host.SetEnv("ACAD", out);
  return 0;
}

}  // namespace VrShareArxFun
