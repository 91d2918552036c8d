// The rules of use on a program of tools.h, through its own window: what the
// program opens, damaged, is refused and left as it was; letters in a number
// cell are refused. A rule that does not apply to the program is reported as
// skipped with the row's reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "suite/gui_test.h"
#include "suite/random_files.h"
#include "suite/test_support.h"
#include "tools.h"

namespace {

namespace fs = std::filesystem;
using in_use::ToolRow;
using suite_test::TempDir;

// Returns a reference, so the fallback is static and outlives the call. Its null program is what
// the ASSERT_NE at the top of each test catches when no row matches.
const ToolRow& Row() {
  for (const ToolRow& r : in_use::kTools)
    if (std::string(r.program) == IN_USE_PROGRAM) return r;
  static const ToolRow none{};
  return none;
}

// The files of a folder by name, each with its bytes.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
  std::map<std::string, std::string> out;
  // Only the top level of the folder is read: subfolders and what they hold are passed over, so a
  // change there does not show in a comparison.
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) out[e.path().filename().string()] = suite_test::ReadFile(e.path().string());
  return out;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string s;
  for (const std::string& t : texts) s += "[" + t + "] ";
  return s;
}

// Random bytes as many as the file had, the same on every run.
std::string RandomLike(const std::string& bytes) {
  std::string s;
  for (const std::string& r : suite_test::RandomInputs(93, 64, 256)) s += r;
  // The length follows the file but is at least 64 bytes, and is capped by the bytes generated, so
  // resize only cuts and never pads with zeros. A 10-byte file asks for 64 bytes, a 100-byte file
  // for 100.
  s.resize(std::min(s.size(), std::max<size_t>(bytes.size(), 64)));
  return s;
}

TEST(InUseRules, ADamagedFileIsRefusedWhenOpenedWithNothingWrittenOverIt) {
  const ToolRow& row = Row();
  ASSERT_NE(row.program, nullptr) << IN_USE_PROGRAM << " has no row";
  if (row.damaged) GTEST_SKIP() << "not applicable: " << row.damaged;
  struct Damage {
    const char* what;
    std::string (*make)(const std::string&);
    const char* notApplicable;
  } damages[] = {
      {"cut to half", [](const std::string& b) { return b.substr(0, b.size() / 2); }, row.cutShort},
      {"random bytes", RandomLike, nullptr},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Leaves out this one kind of damage and not the whole test: for GX651 the half cut is passed
    // over and the random bytes still run.
    if (damage.notApplicable) continue;
    // A new folder for each damage, so the second starts again from a sound file.
    TempDir work("in_use_work");
    const std::string name = in_use::WriteSoundFile(work.Folder());
    const std::string file = work.File(name);
    suite_test::WriteFile(file, damage.make(suite_test::ReadFile(file)));
    // Taken after the damage is written, since it is the damaged bytes that must still be there
    // once the window has closed.
    const auto before = FilesOf(work.Folder());

    const in_use::DamagedOpen opened = in_use::OpenThroughTheWindow(work.Folder(), name);
    // Damaged, or (random bytes without the file's mark) none of the program's.
    const std::regex refusal("已损坏|不是.+的数据文件");
    // One box with either wording is enough; further boxes do not fail the test.
    EXPECT_TRUE(std::any_of(opened.boxes.begin(), opened.boxes.end(),
                            [&](const std::string& b) { return std::regex_search(b, refusal); }))
        << "said: " << Joined(opened.boxes);
    for (const std::string& f : opened.faults) ADD_FAILURE() << f;
    const auto after = FilesOf(work.Folder());
    // Two passes are needed: this one finds files removed or changed, the next finds files that
    // are new.
    for (const auto& [n, state] : before) {
      auto it = after.find(n);
      if (it == after.end()) ADD_FAILURE() << n << " removed";
      else EXPECT_TRUE(it->second == state) << n << " was written over";
    }
    for (const auto& [n, state] : after)
      if (!before.count(n)) ADD_FAILURE() << n << " added";
  }
}

TEST(InUseRules, LettersInANumberCellAreRefusedWithABoxAndTheOldValueKept) {
  const ToolRow& row = Row();
  ASSERT_NE(row.program, nullptr) << IN_USE_PROGRAM << " has no row";
  if (row.letters) GTEST_SKIP() << "not applicable: " << row.letters;
  TempDir work("in_use_work");
  // The driver returns its finding as text, so a failure here prints what went wrong.
  EXPECT_EQ(in_use::TypeLettersIntoANumberCell(work.Folder()), "");
}

TEST(InUseRules, AContradictoryInputIsRefusedWithABoxAndNoResultChanges) {
  const ToolRow& row = Row();
  ASSERT_NE(row.program, nullptr) << IN_USE_PROGRAM << " has no row";
  if (row.contradictory) GTEST_SKIP() << "not applicable: " << row.contradictory;
  TempDir work("in_use_work");
  std::map<std::string, std::string> before;
  // The snapshot is taken by the callback midway, after the sound result is written and before the
  // bad input is given.
  const std::vector<std::string> boxes =
      in_use::RefuseAContradiction(work.Folder(), [&] { before = FilesOf(work.Folder()); });
  // With an empty snapshot the first loop below would have nothing to compare and would pass
  // without checking a result.
  ASSERT_FALSE(before.empty()) << "a sound input gave a result to keep";
  // A row that leaves contradictory null must give a non-null said, as find reads it as a C
  // string.
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const std::string& b) { return b.find(row.said) != std::string::npos; }))
      << "said: " << Joined(boxes);
  const auto after = FilesOf(work.Folder());
  for (const auto& [n, bytes] : before) {
    auto it = after.find(n);
    if (it == after.end()) ADD_FAILURE() << n << " removed";
    else EXPECT_TRUE(it->second == bytes) << n << " was written over";
  }
  for (const auto& [n, bytes] : after)
    if (!before.count(n)) ADD_FAILURE() << n << " added";
}

TEST(InUseRules, TheFirstPictureOfTheShippedBookIsDrawnInTheBookPaneWithTheLinesOfItsMetafile) {
  const ToolRow& row = Row();
  ASSERT_NE(row.program, nullptr) << IN_USE_PROGRAM << " has no row";
  if (row.picture) GTEST_SKIP() << "not applicable: " << row.picture;
  // Reached only by a row whose picture is null. Both present rows give a reason and are skipped
  // above, so a new row cannot claim the rule without a check being written.
  ADD_FAILURE() << "the row says the rule applies, and no check of it is written for a program of this table";
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("in-use")
