// A calculation's results as one set: the previous book and drawings stay
// until the new set is complete, an interrupted run leaves them and its
// staging folder is cleared at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/calculation.h"
#include "framework/resultstaging.h"
#include "mfc/durability.h"
#include "mfc/msgbox.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"

namespace {

using suite_test::TempDir;

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// A disk on which chosen renames fail (as on a full or failing disk): a rename
// out of a folder of this name into a file of this name; and chosen removals:
// of a file of this name in a folder of this name (in any folder when none is
// named). While it lives the result set's calls go through it.
class FailingDisk {
 public:
  struct Rename {
    std::string fromFolder, toName;
  };
  struct Removal {
    std::string folder, name;
  };
  FailingDisk(std::vector<Rename> failing, bool flushFails = false, std::vector<Removal> removals = {})
      : m_saved(ResultSetCalls()) {
    Failing() = std::move(failing);
    FlushFails() = flushFails;
    FailingRemovals() = std::move(removals);
    ResultSetCalls() = {&FailingRename, &FailingFlush, &FailingRemove};
  }
  ~FailingDisk() { ResultSetCalls() = m_saved; }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

 private:
  static std::vector<Rename>& Failing() {
    static std::vector<Rename> failing;
    return failing;
  }
  static bool& FlushFails() {
    static bool fails = false;
    return fails;
  }
  static std::vector<Removal>& FailingRemovals() {
    static std::vector<Removal> failing;
    return failing;
  }
  static void FailingRemove(const std::filesystem::path& path, std::error_code& ec) {
    for (const Removal& r : FailingRemovals())
      if ((r.folder.empty() || path.parent_path().filename() == r.folder) && path.filename() == r.name) {
        ec = std::make_error_code(std::errc::io_error);
        return;
      }
    std::filesystem::remove(path, ec);
  }
  static void FailingRename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec) {
    for (const Rename& r : Failing())
      if (from.parent_path().filename() == r.fromFolder && to.filename() == r.toName) {
        ec = std::make_error_code(std::errc::io_error);
        return;
      }
    std::filesystem::rename(from, to, ec);
  }
  static bool FailingFlush(const std::string& folder) { return !FlushFails() && durability::FlushFolder(folder); }
  CResultSetCalls m_saved;
};

// The names in a folder with their text ("/" for a folder).
std::vector<std::pair<std::string, std::string>> Listing(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(folder))
    files.emplace_back(e.path().filename().string(), e.is_directory() ? "/" : Read(e.path().string()));
  std::sort(files.begin(), files.end());
  return files;
}

class ResultSet : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    Write(work.File("&ZQ_0001.DAT"), "item");
    Write(work.File("&ZQ_0001_ZQ.RTF"), "old book");
    Write(work.File("&ZQ_0001_ZQ_JT.DXF"), "old sketch");
    Write(work.File("&ZQ_0001_CJ9_JT.DXF"), "old drawing the new run no longer makes");
    Write(work.File("&ZQ_0002_ZQ.RTF"), "another item's book");
    Write(work.File("GCXX.BOX"), "project box");
  }
  void TearDown() override { G_strWorkPath.Empty(); }
  TempDir work{"fw_results"};
};

TEST_F(ResultSet, NewSetReplacesTheOldOneOnlyWhenCommitted) {
  CResultStaging results("&ZQ_0001");
  ASSERT_TRUE(results.Active());
  const std::string staging = G_strWorkPath.GetString();
  EXPECT_NE(staging, work.Folder()) << "the run writes beside the old set, not over it";
  EXPECT_EQ(Read(staging + "GCXX.BOX"), "project box") << "the book headers find the project box";
  Write(staging + "&ZQ_0001_ZQ.RTF", "new book");
  Write(staging + "&zq_0001_zq_jt.dxf", "new sketch");
  EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "old book") << "nothing is replaced while the run goes on";

  EXPECT_TRUE(results.Commit());
  EXPECT_EQ(G_strWorkPath, CString(work.Folder().c_str()));
  EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "new book");
  EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ_JT.DXF")), "new sketch") << "one spelling on disk, whatever the letter case";
  EXPECT_FALSE(Exists(work.File("&zq_0001_zq_jt.dxf")));
  EXPECT_FALSE(Exists(work.File("&ZQ_0001_CJ9_JT.DXF"))) << "a result the new run did not make does not survive";
  EXPECT_EQ(Read(work.File("&ZQ_0001.DAT")), "item");
  EXPECT_EQ(Read(work.File("&ZQ_0002_ZQ.RTF")), "another item's book");
  EXPECT_FALSE(Exists(staging));
}

// A set that cannot all be moved in (here a folder stands where one of its
// files goes, before or after another was moved) is not stored at all: the
// last set stays as it was, every file of it.
TEST_F(ResultSet, ASetThatCannotAllBeMovedInLeavesTheLastOneWhole) {
  const char* blocked[] = {"&ZQ_0001_ZQ.RTF", "&ZQ_0001_ZQ_JT.DXF"};
  for (const char* name : blocked) {
    SCOPED_TRACE(name);
    SetUp();
    std::filesystem::remove(work.File(name));
    std::filesystem::create_directory(work.File(name));
    Write(work.File(name) + "/kept", "in the way");
    const std::string other = name == std::string(blocked[0]) ? blocked[1] : blocked[0];
    const std::string before = Read(work.File(other));
    {
      CResultStaging results("&ZQ_0001");
      const std::string staging = G_strWorkPath.GetString();
      Write(staging + "&ZQ_0001_ZQ.RTF", "new book");
      Write(staging + "&ZQ_0001_ZQ_JT.DXF", "new sketch");
      EXPECT_FALSE(results.Commit());
      EXPECT_FALSE(Exists(staging));
    }
    EXPECT_EQ(Read(work.File(other)), before);
    EXPECT_TRUE(std::filesystem::is_directory(work.File(name)));
    EXPECT_EQ(Read(work.File(name) + "/kept"), "in the way");
    EXPECT_EQ(Read(work.File("&ZQ_0001_CJ9_JT.DXF")), "old drawing the new run no longer makes");
    std::filesystem::remove_all(work.File(name));
  }
}

// A link standing in a result's name is replaced by the new file, as any old
// result is: what it points at is not touched. A set that is not stored puts
// the link itself back.
TEST_F(ResultSet, ALinkInAResultsNameMakesWayAndComesBackWhenTheSetIsNotStored) {
  namespace fs = std::filesystem;
  TempDir elsewhere{"fw_results_link"};
  Write(elsewhere.File("book.rtf"), "a book kept elsewhere");
  const std::string pointees[] = {elsewhere.File("book.rtf"), elsewhere.File("gone.rtf")};
  for (const std::string& pointee : pointees) {
    for (const bool blocked : {false, true}) {
      SCOPED_TRACE(pointee + (blocked ? " with a folder in the sketch's name" : ""));
      SetUp();
      fs::remove(work.File("&ZQ_0001_ZQ.RTF"));
      fs::create_symlink(pointee, work.File("&ZQ_0001_ZQ.RTF"));
      if (blocked) {
        fs::remove(work.File("&ZQ_0001_ZQ_JT.DXF"));
        fs::create_directory(work.File("&ZQ_0001_ZQ_JT.DXF"));
      }
      {
        CResultStaging results("&ZQ_0001");
        const std::string staging = G_strWorkPath.GetString();
        Write(staging + "&ZQ_0001_ZQ.RTF", "new book");
        Write(staging + "&ZQ_0001_ZQ_JT.DXF", "new sketch");
        EXPECT_EQ(results.Commit(), !blocked);
      }
      const fs::file_status st = fs::symlink_status(work.File("&ZQ_0001_ZQ.RTF"));
      if (blocked) {
        ASSERT_TRUE(fs::is_symlink(st));
        EXPECT_EQ(fs::read_symlink(work.File("&ZQ_0001_ZQ.RTF")).string(), pointee);
        EXPECT_TRUE(Exists(work.File("&ZQ_0001_CJ9_JT.DXF")));
      } else {
        ASSERT_TRUE(fs::is_regular_file(st));
        EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "new book");
        EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ_JT.DXF")), "new sketch");
      }
      EXPECT_EQ(Read(elsewhere.File("book.rtf")), "a book kept elsewhere");
      EXPECT_FALSE(Exists(elsewhere.File("gone.rtf")));
      fs::remove_all(work.File("&ZQ_0001_ZQ_JT.DXF"));
      fs::remove(work.File("&ZQ_0001_ZQ.RTF"));
    }
  }
}

// Two new files whose names differ only in letter case are one result: it is
// stored once, under the old spelling (or the first new one), with the later
// file's text, whether or not the last set had it.
TEST_F(ResultSet, TwoNewNamesThatDifferOnlyInCaseAreStoredAsOneFile) {
  namespace fs = std::filesystem;
  struct Case {
    const char* old;  // the last set's spelling, or none
    const char* kept;
  } cases[] = {{"&ZQ_0001_ZQ.RTF", "&ZQ_0001_ZQ.RTF"}, {"&Zq_0001_Zq.rtf", "&Zq_0001_Zq.rtf"}, {nullptr, "&ZQ_0001_ZQ.RTF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old ? c.old : "no old book");
    SetUp();
    fs::remove(work.File("&ZQ_0001_ZQ.RTF"));
    if (c.old) Write(work.File(c.old), "old book");
    {
      CResultStaging results("&ZQ_0001");
      const std::string staging = G_strWorkPath.GetString();
      Write(staging + "&ZQ_0001_ZQ.RTF", "first book");
      Write(staging + "&zq_0001_zq.rtf", "second book");
      EXPECT_TRUE(results.Commit());
    }
    std::vector<std::string> books;
    for (const fs::directory_entry& e : fs::directory_iterator(work.Path()))
      if (CString(e.path().filename().c_str()).CompareNoCase("&ZQ_0001_ZQ.RTF") == 0) books.push_back(e.path().filename());
    EXPECT_EQ(books, std::vector<std::string>{c.kept});
    EXPECT_EQ(Read(work.File(c.kept)), "second book");
    fs::remove(work.File(c.kept));
  }
}

TEST_F(ResultSet, AnAbandonedRunLeavesThePreviousResults) {
  {
    CResultStaging results("&ZQ_0001");
    Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "half a book");
  }
  EXPECT_EQ(G_strWorkPath, CString(work.Folder().c_str()));
  EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "old book");
  EXPECT_EQ(Read(work.File("&ZQ_0001_CJ9_JT.DXF")), "old drawing the new run no longer makes");
}

TEST_F(ResultSet, WhatAKilledRunLeftIsClearedAtTheNextStart) {
  // A killed program runs no destructor: the staging folder and a half-written temporary stay behind.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CResultStaging results("&ZQ_0001");
    Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "%%%[VarnothScript half a book");
    Write(work.File("Fenbed.PRJ.~tmpA1b2C3"), "half a project");
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the run got as far as its half-written files";
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string staging = work.Folder() + ".~calc_&ZQ_0001/";
  ASSERT_TRUE(Exists(staging + "&ZQ_0001_ZQ.RTF")) << "the killed run's half a book is in its staging folder";
  EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "old book");

  EXPECT_EQ(RemoveStaleCalculationFiles(work.Folder().c_str()), 2);
  EXPECT_FALSE(Exists(staging));
  EXPECT_FALSE(Exists(work.File("Fenbed.PRJ.~tmpA1b2C3")));
  EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "old book");
  EXPECT_TRUE(Exists(work.File("GCXX.BOX")));
}

// A run stopped while its set went in, after the old sketch was put aside and
// before the new one took its name: the next start gives the old sketch back,
// so every name holds the last set's file or the new one, none is lost.
TEST_F(ResultSet, AnOldFileAsideWhenTheRunStoppedIsGivenBackAtTheNextStart) {
  const std::string staging = work.Folder() + ".~calc_&ZQ_0001/";
  std::filesystem::create_directories(staging + ".~calc_old");
  Write(staging + "&ZQ_0001_ZQ_JT.DXF", "new sketch");
  std::filesystem::rename(work.File("&ZQ_0001_ZQ.RTF"), staging + ".~calc_old/&ZQ_0001_ZQ.RTF");
  std::filesystem::rename(work.File("&ZQ_0001_ZQ_JT.DXF"), staging + ".~calc_old/&ZQ_0001_ZQ_JT.DXF");
  Write(work.File("&ZQ_0001_ZQ.RTF"), "new book");

  EXPECT_EQ(RemoveStaleCalculationFiles(work.Folder().c_str()), 1);
  EXPECT_FALSE(Exists(staging));
  EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "new book");
  EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ_JT.DXF")), "old sketch");
  EXPECT_EQ(Read(work.File("&ZQ_0001_CJ9_JT.DXF")), "old drawing the new run no longer makes");
}

// A commit that could not give an old file back keeps its staging folder: the
// item's next run gives the file back to its name before it clears the folder,
// unless a file now holds the name in any letter case.
TEST_F(ResultSet, TheItemsNextRunGivesBackWhatAnEarlierCommitLeftAside) {
  namespace fs = std::filesystem;
  for (const char* holder : {static_cast<const char*>(nullptr), "&zq_0001_zq_jt.dxf"}) {
    SCOPED_TRACE(holder ? holder : "name free");
    SetUp();
    const std::string staging = work.Folder() + ".~calc_&ZQ_0001/";
    fs::create_directories(staging + ".~calc_old");
    fs::rename(work.File("&ZQ_0001_ZQ_JT.DXF"), staging + ".~calc_old/&ZQ_0001_ZQ_JT.DXF");
    if (holder) Write(work.File(holder), "sketch of another spelling");
    {
      CResultStaging results("&ZQ_0001");
      ASSERT_TRUE(results.Active());
      EXPECT_FALSE(Exists(G_strWorkPath.GetString() + std::string(".~calc_old")));
    }
    EXPECT_FALSE(Exists(staging));
    EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "old book");
    if (holder) {
      EXPECT_FALSE(Exists(work.File("&ZQ_0001_ZQ_JT.DXF")));
      EXPECT_EQ(Read(work.File(holder)), "sketch of another spelling");
      fs::remove(work.File(holder));
    } else {
      EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ_JT.DXF")), "old sketch");
    }
  }
}

// A staging folder, or the folder of old files in it, that is a link is removed
// as a link, at the next start or by the item's next run: nothing is taken from
// where it points into the work folder.
TEST_F(ResultSet, ALinkedStagingFolderGivesBackNothingFromWhereItPoints) {
  namespace fs = std::filesystem;
  TempDir elsewhere{"fw_results_elsewhere"};
  fs::create_directories(elsewhere.File(".~calc_old"));
  Write(elsewhere.File(".~calc_old/&ZQ_0009_ZQ.RTF"), "a book kept elsewhere");
  struct Case {
    bool asideLinked, byTheNextRun;
  } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.asideLinked ? "old files' folder linked" : "staging folder linked") +
                 (c.byTheNextRun ? ", the item's next run" : ", the next start"));
    SetUp();
    const std::string staging = work.Folder() + ".~calc_&ZQ_0009";
    if (c.asideLinked) {
      fs::create_directory(staging);
      fs::create_directory_symlink(elsewhere.File(".~calc_old"), staging + "/.~calc_old");
    } else {
      fs::create_directory_symlink(elsewhere.Path(), staging);
    }
    if (c.byTheNextRun) {
      CResultStaging results("&ZQ_0009");
      EXPECT_TRUE(results.Active());
    } else {
      EXPECT_EQ(RemoveStaleCalculationFiles(work.Folder().c_str()), 1);
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(staging)));
    EXPECT_FALSE(Exists(work.File("&ZQ_0009_ZQ.RTF")));
    EXPECT_EQ(Read(elsewhere.File(".~calc_old/&ZQ_0009_ZQ.RTF")), "a book kept elsewhere");
  }
}

// The one route of a design dialog's run: only a run that ends with its result
// replaces the previous set; any other is said once, in a box, unless the
// person stopped it or the run said why in a box of its own.
TEST_F(ResultSet, TheCalculationRouteCommitsOnlyARunThatEndsWithItsResultAndSaysWhyOnce) {
  struct Case {
    const char* what;
    bool result;
    const char* logged;  // a reason the run gives the calculation log
    const char* ownBox;  // a box the run puts up itself
    bool stopped;
    std::vector<std::string> boxes;
  } const cases[] = {
      {"a result", true, nullptr, nullptr, false, {}},
      {"refused with a reason", false, "桩长不能小于0", nullptr, false, {"截面参数不能计算 !\n桩长不能小于0"}},
      {"failed silently", false, nullptr, nullptr, false, {"计算没有完成，上次的计算结果保留不变 !"}},
      {"said in its own box", false, "计算书文件不能建立", "计算书文件不能建立 : x", false, {"计算书文件不能建立 : x"}},
      {"stopped by the person", false, nullptr, nullptr, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(work.File("&ZQ_0001_ZQ.RTF"), "old book");
    suite_test::BoxRecorder boxes;
    CItemCalculation calc;
    calc.baseName = "&ZQ_0001";
    calc.reasonsLead = "截面参数不能计算 !";
    calc.stoppedByPerson = [&c] { return c.stopped; };
    const bool done = CalculateItemResults(calc, [&c] {
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "new book");
      if (c.logged) tell_error(201, c.logged);
      if (c.ownBox) AfxMessageBox(c.ownBox, MB_OK);
      return c.result;
    });
    EXPECT_EQ(done, c.result);
    EXPECT_EQ(G_strWorkPath, CString(work.Folder().c_str()));
    EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), c.result ? "new book" : "old book");
    EXPECT_EQ(boxes.texts, c.boxes);
  }
}

// A value the item's structure cannot have stops the route before the run: the
// box names the field, its value and its bound, and the previous set stays.
TEST_F(ResultSet, TheCalculationRouteRefusesAnImpossibleValueNamingItsFieldBeforeTheRun) {
  struct Case {
    const char* what;
    double drawdown;
    const char* said;  // nullptr: the run goes on
  } const cases[] = {
      {"within the aquifer", 5, nullptr},
      {"below the aquifer", 20, "井水位降深sw (m) = 20.000 不合理，应小于 水头高H 12.000"},
      {"not a number", std::nan(""), "井水位降深sw (m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(work.File("&ZQ_0001_ZQ.RTF"), "old book");
    suite_test::BoxRecorder boxes;
    CItemCalculation calc;
    calc.baseName = "&ZQ_0001";
    calc.limits = [&c] {
      return CInputLimits{Above("含水层厚度H (m)", 12, 0), Below("井水位降深sw (m)", c.drawdown, 12, "水头高H")};
    };
    int runs = 0;
    const bool done = CalculateItemResults(calc, [&] {
      ++runs;
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "new book");
      return true;
    });
    EXPECT_EQ(done, c.said == nullptr);
    EXPECT_EQ(runs, c.said ? 0 : 1);
    EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), c.said ? "old book" : "new book");
    if (c.said) {
      ASSERT_EQ(boxes.texts.size(), 1u);
      EXPECT_NE(boxes.texts[0].find(c.said), std::string::npos) << boxes.texts[0];
    } else {
      EXPECT_TRUE(boxes.texts.empty());
    }
  }
}

// A file that cannot be moved in, first or after others went in, leaves the
// set not stored and said so, with the last set whole, byte for byte, and no
// new file beside it. A set that is all in is stored even when the work
// folder cannot be flushed after: the folder holds the new set, which the
// engineer reads from then on.
TEST_F(ResultSet, TheCalculationRouteSaysNotStoredOnlyWhenTheSetIsNotIn) {
  struct Case {
    const char* what;
    std::vector<FailingDisk::Rename> failing;
    bool flushFails, stored;
  } const cases[] = {
      {"the book cannot go in", {{".~calc_&ZQ_0001", "&ZQ_0001_ZQ.RTF"}}, false, false},
      {"the sketch cannot go in after the book and a new drawing", {{".~calc_&ZQ_0001", "&ZQ_0001_ZQ_JT.DXF"}}, false, false},
      {"a drawing the last set lacked cannot go in after the book", {{".~calc_&ZQ_0001", "&ZQ_0001_ZQ_AA.DXF"}}, false, false},
      {"the work folder cannot be flushed", {}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const auto before = Listing(work.Folder());
    suite_test::BoxRecorder boxes;
    bool done = false;
    {
      FailingDisk disk(c.failing, c.flushFails);
      CItemCalculation calc;
      calc.baseName = "&ZQ_0001";
      done = CalculateItemResults(calc, [] {
        const std::string staging = G_strWorkPath.GetString();
        Write(staging + "&ZQ_0001_ZQ.RTF", "new book");
        Write(staging + "&ZQ_0001_ZQ_JT.DXF", "new sketch");
        Write(staging + "&ZQ_0001_ZQ_AA.DXF", "new drawing");
        return true;
      });
    }
    EXPECT_EQ(done, c.stored);
    EXPECT_EQ(G_strWorkPath, CString(work.Folder().c_str()));
    EXPECT_FALSE(Exists(work.File(".~calc_&ZQ_0001")));
    if (c.stored) {
      EXPECT_TRUE(boxes.texts.empty());
      EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "new book");
      EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ_JT.DXF")), "new sketch");
      EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ_AA.DXF")), "new drawing");
      EXPECT_FALSE(Exists(work.File("&ZQ_0001_CJ9_JT.DXF")));
    } else {
      EXPECT_EQ(boxes.texts, std::vector<std::string>{"计算结果文件不能写入 : " + work.Folder()});
      EXPECT_EQ(Listing(work.Folder()), before);
    }
    std::filesystem::remove(work.File("&ZQ_0001_ZQ_AA.DXF"));
  }
}

// An old file that cannot go back after a set was not stored stays aside
// while the disk still refuses it, through the item's next runs and the next
// start, and is never thrown away: it goes back once it can, or a stored set
// of the item takes its place.
TEST_F(ResultSet, AnOldFileThatCannotGoBackIsKeptUntilItCanOrAStoredSetTakesItsPlace) {
  const std::string staging = work.Folder() + ".~calc_&ZQ_0001/";
  const std::string aside = staging + ".~calc_old/&ZQ_0001_ZQ_JT.DXF";
  const FailingDisk::Rename moveIn{".~calc_&ZQ_0001", "&ZQ_0001_ZQ_JT.DXF"};
  const FailingDisk::Rename giveBack{".~calc_old", "&ZQ_0001_ZQ_JT.DXF"};
  enum class Then { NextStart, NextRun, StoredSet };
  for (const Then then : {Then::NextStart, Then::NextRun, Then::StoredSet}) {
    SCOPED_TRACE(static_cast<int>(then));
    SetUp();
    {
      FailingDisk disk({moveIn, giveBack});
      CResultStaging results("&ZQ_0001");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "new book");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ_JT.DXF"), "new sketch");
      EXPECT_FALSE(results.Commit());
    }
    EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "old book");
    EXPECT_FALSE(Exists(work.File("&ZQ_0001_ZQ_JT.DXF")));
    EXPECT_EQ(Read(aside), "old sketch");
    {
      // The disk still refuses it: a run of the item that is abandoned, one
      // that is not stored, and the next start all keep it aside.
      FailingDisk disk({moveIn, giveBack});
      {
        CResultStaging results("&ZQ_0001");
        EXPECT_TRUE(results.Active());
        Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "half a book");
      }
      EXPECT_EQ(Read(aside), "old sketch");
      {
        CResultStaging results("&ZQ_0001");
        Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "new book");
        Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ_JT.DXF"), "new sketch");
        EXPECT_FALSE(results.Commit());
      }
      EXPECT_EQ(Read(aside), "old sketch");
      EXPECT_EQ(RemoveStaleCalculationFiles(work.Folder().c_str()), 0);
      EXPECT_EQ(Read(aside), "old sketch");
      EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ.RTF")), "old book");
      EXPECT_EQ(Read(work.File("&ZQ_0001_CJ9_JT.DXF")), "old drawing the new run no longer makes");
    }
    if (then == Then::NextStart) {
      EXPECT_EQ(RemoveStaleCalculationFiles(work.Folder().c_str()), 1);
      EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ_JT.DXF")), "old sketch");
    } else if (then == Then::NextRun) {
      CResultStaging results("&ZQ_0001");
      EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ_JT.DXF")), "old sketch");
    } else {
      FailingDisk disk({giveBack});
      CResultStaging results("&ZQ_0001");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "new book");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ_JT.DXF"), "new sketch");
      EXPECT_TRUE(results.Commit());
      EXPECT_EQ(Read(work.File("&ZQ_0001_ZQ_JT.DXF")), "new sketch");
    }
    EXPECT_FALSE(Exists(staging));
  }
}

// A new file moved in before the set failed that cannot be removed goes back
// to the staging folder: its name is free for the old file, which, when it
// cannot go back at once either, the next start or the item's next run gives
// back. The last set is whole again, with no file of the set not stored.
TEST_F(ResultSet, ANewFileThatCannotBeRemovedAfterTheSetFailedLeavesItsNameToTheOldFile) {
  const std::string staging = work.Folder() + ".~calc_&ZQ_0001/";
  for (const bool byTheNextRun : {false, true}) {
    SCOPED_TRACE(byTheNextRun ? "the item's next run" : "the next start");
    SetUp();
    const auto before = Listing(work.Folder());
    {
      FailingDisk disk({{".~calc_&ZQ_0001", "&ZQ_0001_ZQ_JT.DXF"}, {".~calc_old", "&ZQ_0001_ZQ.RTF"}}, false,
                       {{std::filesystem::path(work.Path()).filename().string(), "&ZQ_0001_ZQ.RTF"}});
      CResultStaging results("&ZQ_0001");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "new book");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ_JT.DXF"), "new sketch");
      EXPECT_FALSE(results.Commit());
    }
    EXPECT_FALSE(Exists(work.File("&ZQ_0001_ZQ.RTF"))) << "the set not stored keeps no name";
    EXPECT_EQ(Read(staging + ".~calc_old/&ZQ_0001_ZQ.RTF"), "old book");
    if (byTheNextRun) {
      CResultStaging results("&ZQ_0001");
      EXPECT_TRUE(results.Active());
    } else {
      EXPECT_EQ(RemoveStaleCalculationFiles(work.Folder().c_str()), 1);
    }
    EXPECT_EQ(Listing(work.Folder()), before);
  }
}

// A stored set whose staging folder cannot be removed whole, or whose old
// result the new run does not make cannot be removed, is the whole of the
// item's results from then on: nothing older is left beside it, at once or at
// the next start.
TEST_F(ResultSet, AStoredSetIsNotJoinedByAnOlderFileTheDiskCannotRemove) {
  const FailingDisk::Rename giveBack{".~calc_old", "&ZQ_0001_ZQ_JT.DXF"};
  struct Case {
    const char* what;
    bool sketchAside;  // an earlier commit could not give the old sketch back
    std::vector<FailingDisk::Rename> renames;
    const char* stuck;  // a file of this name cannot be removed
  } const cases[] = {
      {"an old file an earlier commit left aside cannot be removed", true, {giveBack}, "&ZQ_0001_ZQ_JT.DXF"},
      {"the staging folder cannot be removed whole", true, {giveBack}, "GCXX.BOX"},
      {"an old result the new run does not make cannot be removed", false, {}, "&ZQ_0001_CJ9_JT.DXF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.sketchAside) {
      const std::string aside = work.Folder() + ".~calc_&ZQ_0001/.~calc_old/";
      std::filesystem::create_directories(aside);
      std::filesystem::rename(work.File("&ZQ_0001_ZQ_JT.DXF"), aside + "&ZQ_0001_ZQ_JT.DXF");
    } else {
      std::filesystem::remove(work.File("&ZQ_0001_ZQ_JT.DXF"));
    }
    {
      FailingDisk disk(c.renames, false, {{"", c.stuck}});
      CResultStaging results("&ZQ_0001");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "new book");
      EXPECT_TRUE(results.Commit());
    }
    const std::vector<std::pair<std::string, std::string>> stored = {{"&ZQ_0001.DAT", "item"},
                                                                      {"&ZQ_0001_ZQ.RTF", "new book"},
                                                                      {"&ZQ_0002_ZQ.RTF", "another item's book"},
                                                                      {"GCXX.BOX", "project box"}};
    auto results = Listing(work.Folder());
    std::erase_if(results, [](const auto& f) { return f.first == ".~calc_&ZQ_0001"; });
    EXPECT_EQ(results, stored);
    RemoveStaleCalculationFiles(work.Folder().c_str());
    EXPECT_EQ(Listing(work.Folder()), stored);
  }
}


// A new file of a set that was not stored, which the disk will not remove, is
// no part of the item's next set, whether it had been moved in or not: the
// next run that does not make it stores its own files and nothing else, at
// once and after the next start.
TEST_F(ResultSet, ANewFileOfASetNotStoredThatCannotBeRemovedJoinsNoLaterSet) {
  const std::vector<std::pair<std::string, std::string>> stored = {{"&ZQ_0001.DAT", "item"},
                                                                    {"&ZQ_0001_ZQ.RTF", "new book"},
                                                                    {"&ZQ_0001_ZQ_JT.DXF", "new sketch"},
                                                                    {"&ZQ_0002_ZQ.RTF", "another item's book"},
                                                                    {"GCXX.BOX", "project box"}};
  const FailingDisk::Removal stuck{"", "&ZQ_0001_CJ8_JT.DXF"};
  struct Case {
    const char* what;
    FailingDisk::Rename fails;
  } const cases[] = {
      {"the drawing was moved in before the sketch could not go in", {".~calc_&ZQ_0001", "&ZQ_0001_ZQ_JT.DXF"}},
      {"the old book could not be put aside", {std::filesystem::path(work.Path()).filename().string(), "&ZQ_0001_ZQ.RTF"}},
  };
  auto visible = [&] {
    auto files = Listing(work.Folder());
    std::erase_if(files, [](const auto& f) { return f.first == ".~calc_&ZQ_0001"; });
    return files;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::filesystem::remove(work.File("&ZQ_0001_CJ9_JT.DXF"));
    const auto before = Listing(work.Folder());
    {
      FailingDisk disk({c.fails}, false, {stuck});
      CResultStaging results("&ZQ_0001");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_CJ8_JT.DXF"), "drawing of the set not stored");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "book not stored");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ_JT.DXF"), "sketch not stored");
      ASSERT_FALSE(results.Commit());
    }
    EXPECT_EQ(visible(), before) << "the last set is whole";
    {
      FailingDisk disk({}, false, {stuck});
      CResultStaging results("&ZQ_0001");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ.RTF"), "new book");
      Write(G_strWorkPath.GetString() + std::string("&ZQ_0001_ZQ_JT.DXF"), "new sketch");
      EXPECT_TRUE(results.Commit());
      EXPECT_EQ(visible(), stored);
    }
    RemoveStaleCalculationFiles(work.Folder().c_str());
    EXPECT_EQ(Listing(work.Folder()), stored);
  }
}

}  // namespace
