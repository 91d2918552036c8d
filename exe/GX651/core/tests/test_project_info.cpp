// The project information file of a work folder as the shell reads and writes it.
#include <gtest/gtest.h>

#include <limits>

#include <string>

#include "ShellCore.h"
#include "mfc/encoding.h"
#include "suite/fake_clock.h"
#include "suite/test_support.h"

using gx651::ProjectInfo;
using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

namespace {
std::string S(const CString& s) { return s.GetString(); }
}  // namespace

TEST(ProjectInfoFile, WrittenAsFourGbkLinesAndReadBack) {
  TempDir dir("gx651_box");
  ProjectInfo info;
  info.name = "新建工程 A";
  info.number = "2026-17";
  info.time = "2026年3月4日 08:09:10";
  info.standard = 1;
  ASSERT_TRUE(gx651::WriteProjectInfo(dir.Folder().c_str(), info));
  EXPECT_EQ(ReadFile(dir.File("GCXX.BOX")), enc::Utf8ToGbk("新建工程 A\n2026-17\n2026年3月4日 08:09:10\n1\n"))
      << "the module programs read it as GBK lines";
  bool found = false;
  const ProjectInfo back = gx651::ReadProjectInfo(dir.Folder().c_str(), 0, &found);
  EXPECT_TRUE(found);
  EXPECT_EQ(S(back.name), "新建工程 A");
  EXPECT_EQ(S(back.number), "2026-17");
  EXPECT_EQ(S(back.time), "2026年3月4日 08:09:10");
  EXPECT_EQ(back.standard, 1);
}

TEST(ProjectInfoFile, DefaultsCarryTheLocalDateWithFourDigitYearAndClock) {
  suite_test::FakeClock clock("Asia/Shanghai", 2031, 1, 2, 3, 4);
  TempDir dir("gx651_box");
  bool found = true;
  const ProjectInfo info = gx651::ReadProjectInfo(dir.Folder().c_str(), 2, &found);
  EXPECT_FALSE(found);
  EXPECT_EQ(S(info.name), "****工程计算");
  EXPECT_EQ(S(info.number), "20020001");
  EXPECT_EQ(S(info.time).substr(0, std::string("2031年1月2日 03:04:").size()), "2031年1月2日 03:04:");
  EXPECT_EQ(info.standard, 2) << "a folder without the file keeps the standard shown";
}

// What a damaged or short file gives: missing fields take the defaults, never
// what was shown before; the standard is the number the file holds.
TEST(ProjectInfoFile, ShortAndOddFilesFallBackFieldByField) {
  struct Case {
    const char* bytes;
    const char* name;
    const char* number;
    int standard;
  } cases[] = {
      {"", "****工程计算", "20020001", 0},
      {"只有名称\n", "只有名称", "20020001", 0},
      {"甲\n乙\n丙\n5\n", "甲", "乙", 5},
      {"甲\n乙\n丙\n-1\n", "甲", "乙", -1},
      {"甲\n乙\n丙\nabc\n", "甲", "乙", 0},
      {"甲\r\n乙\r\n丙\r\n1\r\n", "甲", "乙", 1},
      // Beyond an int the value is still above or below the list, never folded into it.
      {"甲\n乙\n丙\n4294967297\n", "甲", "乙", std::numeric_limits<int>::max()},
      {"甲\n乙\n丙\n-4294967295\n", "甲", "乙", std::numeric_limits<int>::min()},
      {"甲\n乙\n丙\n99999999999999999999\n", "甲", "乙", std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    TempDir dir("gx651_box");
    WriteFile(dir.File("GCXX.BOX"), enc::Utf8ToGbk(c.bytes));
    const ProjectInfo info = gx651::ReadProjectInfo(dir.Folder().c_str(), 0);
    EXPECT_EQ(S(info.name), c.name) << c.bytes;
    EXPECT_EQ(S(info.number), c.number) << c.bytes;
    EXPECT_EQ(info.standard, c.standard) << c.bytes;
  }
}

// Bytes that are no text make the file a damaged one: nothing of it is taken.
// Text in either stored encoding, a NUL ending a field, and a long line kept
// to its first bytes inside a character are still read.
TEST(ProjectInfoFile, BytesThatAreNoTextMarkTheFileDamaged) {
  using namespace std::string_literals;
  const std::string longGbk = enc::Utf8ToGbk(std::string(300, 'a').substr(0, 288) + "工程") + "\n号\n时\n1\n";
  struct Case {
    const char* what;
    std::string bytes;
    bool damaged;
    const char* name;
  } cases[] = {
      {"control bytes", "\x01\x02名\n号\n时\n1\n", true, "****工程计算"},
      {"no encoding", "\xFF\xFE\xFD\n号\n时\n1\n", true, "****工程计算"},
      {"bad last line", "名\n号\n时\n\x80\x05\n", true, "****工程计算"},
      {"GBK text", enc::Utf8ToGbk("甲工程\nA-01\n时\n1\n"), false, "甲工程"},
      {"UTF-8 text", "甲工程\nA-01\n时\n1\n", false, "甲工程"},
      {"a NUL ends the field", "AB\0x\n号\n时\n1\n"s, false, "AB"},
      {"a long line cut inside a character", longGbk, false, nullptr},
  };
  for (const Case& c : cases) {
    TempDir dir("gx651_box");
    WriteFile(dir.File("GCXX.BOX"), c.bytes);
    bool found = false, damaged = !c.damaged;
    const ProjectInfo info = gx651::ReadProjectInfo(dir.Folder().c_str(), 0, &found, &damaged);
    EXPECT_TRUE(found) << c.what;
    EXPECT_EQ(damaged, c.damaged) << c.what;
    if (c.name) {
      EXPECT_EQ(S(info.name), c.name) << c.what;
    }
    EXPECT_EQ(ReadFile(dir.File("GCXX.BOX")), c.bytes) << c.what << ": reading writes nothing";
  }
}

TEST(ProjectInfoFile, LastLineWithoutLineEndKeepsAllItsCharacters) {
  TempDir dir("gx651_box");
  WriteFile(dir.File("GCXX.BOX"), enc::Utf8ToGbk("名\n号\n2020年1月1日 10:00:00"));
  EXPECT_EQ(S(gx651::ReadProjectInfo(dir.Folder().c_str(), 0).time), "2020年1月1日 10:00:00");
}

// A line end before a NUL byte goes on the first read, so the information
// shown is what a second read of the file written back shows.
TEST(ProjectInfoFile, CarriageReturnBeforeANulGoesOnTheFirstRead) {
  using namespace std::string_literals;
  TempDir dir("gx651_box");
  WriteFile(dir.File("GCXX.BOX"), "AB\r\0x\nN\r\0\nT\n1\n"s);
  const ProjectInfo first = gx651::ReadProjectInfo(dir.Folder().c_str(), 0);
  EXPECT_EQ(S(first.name), "AB");
  EXPECT_EQ(S(first.number), "N");
  ASSERT_TRUE(gx651::WriteProjectInfo(dir.Folder().c_str(), first));
  const ProjectInfo second = gx651::ReadProjectInfo(dir.Folder().c_str(), 0);
  EXPECT_EQ(S(second.name), S(first.name));
  EXPECT_EQ(S(second.number), S(first.number));
  EXPECT_EQ(S(second.time), S(first.time));
}

TEST(ProjectInfoFile, AFolderThatCannotTakeTheFileIsReported) {
  TempDir dir("gx651_box");
  EXPECT_FALSE(gx651::WriteProjectInfo(dir.File("missing/").c_str(), gx651::DefaultProjectInfo()));
}
