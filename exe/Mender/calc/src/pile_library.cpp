// The single-pile test library file.
#include "mender/pile_library.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"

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

CString CPileTestRecord::SizeText() const {
  char buf[64];
  if (m_szZhuangXing.Find("钢轨") >= 0) std::snprintf(buf, sizeof buf, "%.1fkg/m", m_fGuiGe);
  else std::snprintf(buf, sizeof buf, "%.2fm", m_fGuiGe);
  return buf;
}

int CPileTestLibrary::Load(const char* path) {
  FILE* fp = path ? open_file_no_comment(path, "rt") : nullptr;
  if (!fp) return 0;
  Clear();
  char buf[kLine];
  while (fgets_skip_comment(buf, kLine, fp)) {
    std::string line(buf);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.size() < 5) continue;
    std::vector<std::string> f;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
      f.push_back(line.substr(start, comma - start));
    f.push_back(line.substr(start));
    CPileTestRecord r;
    auto num = [&](size_t i, float& v) {
      if (i < f.size() && !f[i].empty()) v = std::strtof(f[i].c_str(), nullptr);
    };
    auto whole = [&](size_t i, int& v) {
      if (i < f.size() && !f[i].empty()) v = static_cast<int>(std::strtol(f[i].c_str(), nullptr, 10));
    };
    auto text = [&](size_t i, CString& v) {
      if (i < f.size()) v = Text(f[i]);
    };
    whole(0, r.m_nXuHao), whole(1, r.m_nBianHao), text(2, r.m_szZhuangHao), text(3, r.m_szZhuangXing);
    num(4, r.m_fGuiGe), num(5, r.m_fZhuangChang), num(6, r.m_fMaiShen), text(7, r.m_szTuZhi), text(8, r.m_szDiXing);
    num(9, r.m_fJiXianChengZai), num(10, r.m_fPingJunChengZai);
    m_Records.push_back(r);
  }
  std::fclose(fp);
  --JS_OpenFileNum;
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
