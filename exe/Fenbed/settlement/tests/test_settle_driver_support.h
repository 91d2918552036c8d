// What the driver tests share: a private work folder, the calculate command's
// steps around a driver (result list, sketch, book) and readers of the book.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "items/ComplexDamData.h"
#include "mfc/encoding.h"
#include "settlement/SettlementCalc.h"
#include "settlement/StressDiagram.h"
#include "suite/test_support.h"

namespace driver_test {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The section titles of a book in order: the lines after a rule that open
// with a number "(一)" to "(六)", the unnumbered stability and bearing titles
// and the lightweight-embankment titles.
inline std::vector<std::string> SectionTitles(const std::string& book) {
  static const char* const kNumbers[] = {"(一)", "(二)", "(三)", "(四)", "(五)", "(六)"};
  std::vector<std::string> titles;
  const auto lines = Lines(book);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    bool numbered = false;
    for (const char* n : kNumbers) numbered = numbered || l.rfind(n, 0) == 0;
    // A title follows the line of 76 "=".
    const bool afterRule = i > 0 && lines[i - 1] == std::string(76, '=');
    if (afterRule && (numbered || l == "稳定计算" || l == "地基承载力计算" || l.find("验算") != std::string::npos)) titles.push_back(l);
  }
  return titles;
}

// The drawing names of the book's script blocks, in order.
inline std::vector<std::string> DrawingBlocks(const std::string& book) {
  std::vector<ReportScriptRun> runs;
  VarnothScript_Parse(book.c_str(), runs);
  std::vector<std::string> names;
  for (const auto& r : runs)
    if (r.kind == ReportScriptRun::kDxf) names.emplace_back(r.text.GetString());
  return names;
}

// Opens every file with ezdxf; the paths it could not read, with its reason.
inline std::vector<std::string> UnreadableDrawings(const std::vector<std::string>& paths) {
  std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "driver_dxf_open.py";
  for (const auto& p : paths) cmd += " '" + p + "'";
  cmd += " 2>&1";
  std::vector<std::string> bad;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return {"python did not start"};
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  size_t ok = 0;
  for (const auto& line : Lines(out)) {
    if (line.rfind("OK ", 0) == 0)
      ++ok;
    else if (!line.empty())
      bad.push_back(line);
  }
  if (ok + bad.size() != paths.size()) bad.push_back("ezdxf answered for " + std::to_string(ok) + " files: " + out);
  return bad;
}

inline bool Logged(const std::string& text) {
  for (const auto& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

// A private work folder as the calculate command sees it.
class WorkFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_work.Ok());
    m_oldWork = G_strWorkPath;
    G_strWorkPath = m_work.Folder().c_str();
    ClearMessageLog();
    JS_ERROR_CODE = 0;
  }
  void TearDown() override { G_strWorkPath = m_oldWork; }

  bool InWork(const std::string& name) const { return std::filesystem::exists(m_work.File(name)); }

  // The calculate command's steps: the result list of the base name, old
  // results removed, the calculation sketch as the first result drawing, then
  // the book through the driver of the item's type. The book as UTF-8 text
  // ("" when it was not written).
  std::string Calculate(CSoftSoilData* item, const char* base, int* result = nullptr) {
    item->SetResultFiles(base);
    item->Remove_Result_Files();
    {
      std::unique_ptr<CBase_SGT> sketch(CreateSketchDxf());
      item->DrawSketch(sketch.get());
      sketch->Write_MemDxf_To_File(G_strWorkPath + item->GetDxfFileName(0));
    }
    std::unique_ptr<CSettlementCalc> calc(NewCalc(item));
    const std::string bookName = std::string(base) + "_ZQ.txt";
    const int ok = WriteCalculationBook(calc.get(), item, bookName.c_str());
    if (result) *result = ok;
    if (!ok || !InWork(bookName)) return "";
    m_bookPath = m_work.File(bookName);
    return enc::GbkToUtf8(suite_test::ReadFile(m_bookPath));
  }

  // The calculation object of the item's type, as the design dialogs make it.
  static CSettlementCalc* NewCalc(const CSoftSoilData* item) {
    switch (item->m_nItemType) {
      case kItemComplexSubgrade:
        return new CComplexSubgradeSettlementCalc;
      case kItemSimpleDam:
        return new CDamSettlementCalc;
      case kItemComplexDam:
        return new CComplexDamSettlementCalc;
      default:
        return new CSettlementCalc;
    }
  }

  suite_test::TempDir m_work{"settle_driver"};
  CString m_oldWork;
  std::string m_bookPath;
};

}  // namespace driver_test
