// Folders made on the way, and the profile's support path kept whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "objectarx/host.h"
#include "sheetlink/paths.h"
#include "suite/test_support.h"

namespace {

// The second argument allows missing parents to be made too. The result is the number of new
// folders, so 0 means an existing folder as well as an empty or null path; a caller cannot tell
// these apart from the result.
TEST(Paths, MakeDirCountsTheFoldersItMade) {
  suite_test::TempDir dir;
  const std::string deep = dir.File("a/b");
  ASSERT_EQ(VrShareMfcFun::MakeDir(dir.File("a").c_str(), 0), 1);
  // Takes the parent away again, so the next call has to make both "a" and "a/b" and returns 2.
  std::filesystem::remove(dir.File("a"));
  EXPECT_EQ(VrShareMfcFun::MakeDir(deep.c_str(), 1), 2);
  EXPECT_TRUE(std::filesystem::is_directory(deep));
  EXPECT_EQ(VrShareMfcFun::MakeDir(deep.c_str(), 1), 0);
  EXPECT_EQ(VrShareMfcFun::MakeDir(deep.c_str(), 0), 0);
  EXPECT_EQ(VrShareMfcFun::MakeDir("", 1), 0);
  EXPECT_EQ(VrShareMfcFun::MakeDir(nullptr, 0), 0);
}

TEST(Paths, SupportPathEntriesAreComparedWholeAndKeepTheirCase) {
  struct Case {
    const char* what;
    const char* before;
    const char* folder;
    int add;
    int status;
    const char* after;
  };
  // Entries match whole and without regard to letter case; an added entry goes to the end and
  // those kept retain their spelling. Removing the first entry also removes its separator, and
  // adding to an empty list puts none in front.
  const Case cases[] = {
      {"added", "C:/Cad/Support;D:/Fonts", "E:/Work", 1, 0, "C:/Cad/Support;D:/Fonts;E:/Work"},
      {"already there in other letters", "C:/Cad/Support;D:/Fonts", "d:/fonts", 1, 0, "C:/Cad/Support;D:/Fonts"},
      {"inside a longer name is not there", "C:/Cad/Support2", "C:/Cad/Support", 1, 0,
       "C:/Cad/Support2;C:/Cad/Support"},
      {"first entry removed", "C:/Cad/Support;D:/Fonts", "c:/cad/support", 0, 0, "D:/Fonts"},
      {"a longer name stays on removal", "D:/Fonts;D:/Fonts2", "D:/Fonts", 0, 0, "D:/Fonts2"},
      {"empty folder", "C:/A", "", 1, 3, "C:/A"},
      {"into an empty list", "", "C:/A", 1, 0, "C:/A"},
  };
  auto& host = arx::Host::Get();
  for (const auto& c : cases) {
    host.SetEnv("ACAD", c.before);
    EXPECT_EQ(VrShareArxFun::SetCurProfileSupportPath(c.folder, c.add), c.status) << c.what;
    std::string v;
    ASSERT_TRUE(host.GetEnv("ACAD", v));
    EXPECT_EQ(v, c.after) << c.what;
  }
  // The list never outgrows its room.
  const std::string full(VrShareArxFun::kSupportPathRoom - 3, 'x');
  // The list is 3 characters short of the room, while ";C:/Long" needs 8 more, so the call answers
  // 3 and the stored list stays as it was.
  host.SetEnv("ACAD", full);
  EXPECT_EQ(VrShareArxFun::SetCurProfileSupportPath("C:/Long", 1), 3);
  std::string v;
  host.GetEnv("ACAD", v);
  EXPECT_EQ(v, full);
}

}  // namespace
