// Shared helpers of the wall-model tests: a private work folder and one
// default model of every wall type.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "murus/prefab.h"
#include "murus/walls.h"
#include "suite/test_support.h"

namespace wall_test {

struct WallKind {
  const char* name;
  int type;
  std::function<std::unique_ptr<CDTQ_Wall>()> make;
};

inline const std::vector<WallKind>& AllKinds() {
  static const std::vector<WallKind> kinds = {
      {"gravity", 1, [] { return std::make_unique<CDTQ_ZhongLi>(); }},
      {"balance_weight", 2, [] { return std::make_unique<CDTQ_HengZhong>(); }},
      {"reinforced_earth", 3, [] { return std::make_unique<CDTQ_JiaJinTu>(); }},
      {"semi_gravity", 4, [] { return std::make_unique<CDTQ_BanZhongLi>(); }},
      {"cantilever", 5, [] { return std::make_unique<CDTQ_XuanBi>(); }},
      {"counterfort", 6, [] { return std::make_unique<CDTQ_FuBi>(); }},
      {"pile_plate", 7, [] { return std::make_unique<CDTQ_ZhuangBan>(); }},
      {"anchored", 8, [] { return std::make_unique<CDTQ_MaoGan>(); }},
      {"anchor_plate", 9, [] { return std::make_unique<CDTQ_MaoDingBan>(); }},
      {"prestressed_anchor", 10, [] { return std::make_unique<CDTQ_YuYingLi>(); }},
      {"relief_shelf", 12, [] { return std::make_unique<CDTQ_XieHeBan>(); }},
      {"prefab_cantilever", 20, [] { return std::make_unique<CDTQ_XuanBi_ZP>(); }},
      {"prefab_counterfort", 21, [] { return std::make_unique<CDTQ_FuBi_ZP>(); }},
  };
  return kinds;
}

// Points the work folder at a private temporary folder for one test.
class WorkFolder {
 public:
  WorkFolder() : m_saved(G_strWorkPath) {
    G_strWorkPath = m_dir.Folder().c_str();
    ClearMessageLog();
  }
  ~WorkFolder() { G_strWorkPath = m_saved; }
  std::string File(const std::string& name) const { return m_dir.File(name); }
  std::string Folder() const { return m_dir.Folder(); }

 private:
  suite_test::TempDir m_dir{"murus_test"};
  CString m_saved;
};

inline bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

inline char* P(std::string& s) { return s.data(); }

// Calculates w with j, its book written into the work folder; the book as UTF-8 text and the
// calculation's return value in result.
template <class J, class W>
std::string CalculateBook(const WorkFolder& work, J& j, const W& w, int& result) {
  const std::string path = work.File("book.txt");
  FILE* f = std::fopen(path.c_str(), "wb");
  result = f ? j.JiSuan(w, f) : 0;
  if (f) std::fclose(f);
  std::string gbk;
  if (FILE* r = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, r)) > 0;) gbk.append(buf, n);
    std::fclose(r);
  }
  return enc::GbkToUtf8(gbk);
}

}  // namespace wall_test
