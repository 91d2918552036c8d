// The single-pile test library file.
#include "mender/pile_library.h"

#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"

namespace {
constexpr int kLine = 290;
// Text fields hold at most 99 bytes, cut at a character boundary of the UTF-8 text.
constexpr size_t kTextBytes = 99;

CString Text(const std::string& s) {
  if (s.size() <= kTextBytes) return CString(s.c_str());
  size_t n = kTextBytes;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return CString(s.substr(0, n).c_str());
}
}  // namespace

namespace mender {
std::string PileLibraryPath() {
  namespace fs = std::filesystem;
  const std::string folder = paths::UserDataFolder("Mender").GetString();
  const std::string path = folder + "MenderPile.Dat";
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  fs::create_directories(folder, ec);
  const std::string shipped = std::string(G_strExePath.GetString()) + "MenderPile.Dat";
  if (!fs::is_regular_file(shipped, ec)) return path;
  // Copied whole under a name of its own, then renamed: a copy cut short is never the library.
  const std::string part = path + ".part" + std::to_string(::getpid());
  if (fs::copy_file(shipped, part, fs::copy_options::overwrite_existing, ec)) fs::rename(part, path, ec);
  if (ec) fs::remove(part, ec);
  return path;
}
}  // namespace mender

CString CPileTestRecord::SizeText() const {
  char buf[64];
  if (m_szZhuangXing.Find("钢轨") >= 0) std::snprintf(buf, sizeof buf, "%.1fkg/m", m_fGuiGe);
  else std::snprintf(buf, sizeof buf, "%.2fm", m_fGuiGe);
  return buf;
}

namespace {
bool Blank(char c) { return c == ' ' || c == '\t'; }

// A number field as the layout has it: digits (and a point for a real) with
// blanks around; an empty field keeps the record's default.
bool Number(const std::string& f, bool whole, double& v) {
  size_t b = 0, e = f.size();
  while (b < e && Blank(f[b])) ++b;
  while (e > b && Blank(f[e - 1])) --e;
  if (b == e) return true;
  const std::string t = f.substr(b, e - b);
  char* end = nullptr;
  errno = 0;
  if (whole) {
    const long n = std::strtol(t.c_str(), &end, 10);
    if (errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
    v = static_cast<double>(n);
  } else {
    v = std::strtod(t.c_str(), &end);
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
  }
  return end == t.c_str() + t.size();
}
}  // namespace

int CPileTestLibrary::Load(const char* path, int* damagedLine) {
  if (damagedLine) *damagedLine = 0;
  FILE* fp = path ? open_file_no_comment(path, "rt") : nullptr;
  if (!fp) return 0;
  std::vector<CPileTestRecord> records;
  char buf[kLine];
  int lineNo = 0, damaged = 0;
  // Every line is read and counted, comment lines too, so that a refusal names
  // the line an editor shows.
  while (!damaged && fgets_skip_comment(buf, kLine, fp, nullptr)) {
    ++lineNo;
    std::string line(buf);
    if (line.rfind(kCommentMark, 0) == 0) continue;
    // The line end the reader keeps counts: "1,23" on a line of its own is a
    // record of two numbers, "1,2" is too short to be one.
    if (line.size() < 5) continue;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // The reader hands lines over as UTF-8; control bytes in one are no record anyone typed.
    if (!enc::IsTextLine(line)) {
      damaged = lineNo;
      break;
    }
    std::vector<std::string> f;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
      f.push_back(line.substr(start, comma - start));
    f.push_back(line.substr(start));
    CPileTestRecord r;
    auto num = [&](size_t i, float& v) {
      double d = v;
      if (i < f.size() && !Number(f[i], false, d)) damaged = lineNo;
      v = static_cast<float>(d);
    };
    auto whole = [&](size_t i, int& v) {
      double d = v;
      if (i < f.size() && !Number(f[i], true, d)) damaged = lineNo;
      v = static_cast<int>(d);
    };
    auto text = [&](size_t i, CString& v) {
      if (i < f.size()) v = Text(f[i]);
    };
    whole(0, r.m_nXuHao), whole(1, r.m_nBianHao), text(2, r.m_szZhuangHao), text(3, r.m_szZhuangXing);
    num(4, r.m_fGuiGe), num(5, r.m_fZhuangChang), num(6, r.m_fMaiShen), text(7, r.m_szTuZhi), text(8, r.m_szDiXing);
    num(9, r.m_fJiXianChengZai), num(10, r.m_fPingJunChengZai);
    records.push_back(r);
  }
  std::fclose(fp);
  --JS_OpenFileNum;
  if (damaged) {
    if (damagedLine) *damagedLine = damaged;
    return -1;
  }
  m_Records = std::move(records);
  return 1;
}

std::vector<RepairPileEntry> CPileTestLibrary::Ticked() const {
  std::vector<RepairPileEntry> out;
  for (const CPileTestRecord& r : m_Records) {
    if (!r.m_nXuanZhong) continue;
    RepairPileEntry e;
    e.material = r.m_szZhuangXing, e.size = r.m_fGuiGe, e.length = r.m_fZhuangChang, e.embed = r.m_fMaiShen;
    e.ultimate = r.m_fJiXianChengZai, e.mean = r.m_fPingJunChengZai;
    out.push_back(e);
  }
  return out;
}
