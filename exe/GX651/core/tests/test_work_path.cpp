// The work path: its display, its checks on OK, whether a module can work in it,
// and the command that starts a module on it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "ShellCore.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

using suite_test::TempDir;

namespace {
// Copies the text into a std::string, so EXPECT_EQ compares characters; on the bare pointers it
// would compare addresses.
std::string S(const CString& s) { return s.GetString(); }
}  // namespace

TEST(WorkPath, DisplayCutsAfterThirtyBytesWithoutSplittingACharacter) {
  const std::string p30(30, 'a');
  EXPECT_EQ(S(gx651::DisplayPath(p30.c_str())), p30);
  // The dots come on top of the 30 kept bytes: 31 bytes in give 33 out, while exactly 30 stay as
  // they are.
  EXPECT_EQ(S(gx651::DisplayPath((p30 + "b").c_str())), p30 + "...");
  // 28 ASCII bytes and a 3-byte character: cutting at 30 would split it.
  const std::string cjk = std::string(28, 'a') + "工程";
  // The first character fills bytes 29 to 31, so it is dropped whole and 28 bytes remain before
  // the dots.
  EXPECT_EQ(S(gx651::DisplayPath(cjk.c_str())), std::string(28, 'a') + "...");
}

TEST(WorkPath, OkRefusesWhatNamesNoFolderAndMakesTheRest) {
  TempDir dir("gx651_path");
  // A plain file where a parent folder is needed, so that making "plain/sub" fails.
  suite_test::WriteFile(dir.File("plain"), "x");
  struct Case {
    std::string typed;
    const char* message;
    std::string folder;  // the path taken on success
  } cases[] = {
      {"", "请选择路径 !", ""},
      {"   ", "请选择路径 !", ""},
      {"work/project", "所给路径不正确 !", ""},
      {"C:", "所给路径不正确 !", ""},
      {dir.File("plain") + "/sub", "工作目录创建不成功 !", ""},
      {dir.File("a/b/c"), "", dir.File("a/b/c/")},
      {dir.Path() + "\\x\\y", "", dir.File("x/y/")},
      {dir.Folder(), "", dir.Folder()},
  };
  for (const Case& c : cases) {
    // AcceptWorkPath rewrites its argument, so each case starts from a fresh copy.
    CString path = c.typed.c_str();
    EXPECT_EQ(S(gx651::AcceptWorkPath(path)), c.message) << c.typed;
    if (!*c.message) {
      // An accepted path comes back with backslashes turned into '/' and one '/' at its end.
      EXPECT_EQ(S(path), c.folder);
      EXPECT_TRUE(paths::FolderExists(path)) << "made with its parents: " << c.typed;
    }
  }
}

TEST(WorkPath, UsableFolderIsAskedOfTheSystemWithoutWritingIntoIt) {
  TempDir dir("gx651_path");
  EXPECT_TRUE(gx651::IsUsableWorkFolder(dir.Folder().c_str()));
  EXPECT_FALSE(gx651::IsUsableWorkFolder(""));
  EXPECT_FALSE(gx651::IsUsableWorkFolder(dir.File("none/").c_str()));
  EXPECT_FALSE(gx651::IsUsableWorkFolder("relative/"));
  suite_test::WriteFile(dir.File("test.tmp"), "the engineer's notes");
  EXPECT_TRUE(gx651::IsUsableWorkFolder(dir.Folder().c_str()));
  EXPECT_EQ(suite_test::ReadFile(dir.File("test.tmp")), "the engineer's notes");
}

TEST(ModuleCommand, TheWorkPathIsOneWholeArgument) {
  const gx651::ModuleEntry* fenbed = gx651::FindModule(1044);
  // Stops the test here on a null entry, which is dereferenced below.
  ASSERT_NE(fenbed, nullptr);
  // The space, the quotes and $HOME would be split or expanded by a command shell; as a list
  // element they must arrive unchanged.
  const char* work = "/home/eng/my \"new\" project $HOME/";
  const gx651::LaunchCommand c = gx651::CommandFor(*fenbed, "/opt/suite/bin", work);
  EXPECT_EQ(S(c.program), "/opt/suite/bin/Fenbed");
  ASSERT_EQ(c.arguments.size(), 1u);
  EXPECT_EQ(S(c.arguments[0]), work);
}

TEST(ModuleTable, SixteenModulesWithDistinctCommandsAndTheLastOneNotOffered) {
  const auto& m = gx651::Modules();
  ASSERT_EQ(m.size(), 16u);
  // Compares each pair once. FindModule gets only the command id, so it could not tell two entries
  // sharing one apart.
  for (size_t i = 0; i < m.size(); ++i)
    for (size_t j = i + 1; j < m.size(); ++j) {
      EXPECT_NE(m[i].cmdId, m[j].cmdId);
      EXPECT_NE(m[i].helpCmd, m[j].helpCmd);
    }
  EXPECT_FALSE(gx651::FindModule(1056)->offered);
  // 1057 is the launcher's own IDC_WORKPATH control and must not resolve to a module.
  EXPECT_EQ(gx651::FindModule(1057), nullptr);
  // The class a module program locks: the shell must ask for the same one.
  EXPECT_STREQ(gx651::FindModule(1050)->windowClass, "VR_QK40_Lintun_MAINWND");
  EXPECT_STREQ(gx651::FindModule(1055)->windowClass, "VR_Geoxa_JPDTQ_MAINWND");
}

TEST(HideAnimation, ShrinksTowardsTheLowerRightInEqualSteps) {
  const gx651::WindowRect start{100, 100, 606, 391};
  // Each step moves by a seventh of the way to the screen's corner, (1920 - 100) / 7 = 260 and
  // (1080 - 100) / 7 = 140, and shrinks by a truncated seventh of the size, 86 and 55.
  EXPECT_EQ(gx651::HideStep(start, 1920, 1080, 1), (gx651::WindowRect{360, 240, 520, 336}));
  // Counted from the start rectangle: 100 + 6 * 260 = 1660 and 606 - 6 * 86 = 90.
  EXPECT_EQ(gx651::HideStep(start, 1920, 1080, 6), (gx651::WindowRect{1660, 940, 90, 61}));
}
