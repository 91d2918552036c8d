// The framework's files: project file, project information, item-file lines and the template library.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>

#include "drawkit3d/messages.h"
#include "mfc/clock.h"
#include "mfc/encoding.h"
#include "fw_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

class WorkFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.Ok());
    G_strWorkPath = dir.Folder().c_str();
    boxes.clear();
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(t);
      return IDOK;
    });
  }
  void TearDown() override { SetMessageBoxHandler(old); }
  TempDir dir{"fw_files"};
  std::vector<CString> boxes;
  MessageBoxHandler old;
};

int32_t IntAt(const std::string& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

TEST_F(WorkFolder, ProjectFileLayoutAndBackup) {
  CProjectData p;
  p.SetSelected(1, 1);
  EXPECT_EQ(p.AddItem(1), 1);
  EXPECT_EQ(p.AddItem(0), 2);
  EXPECT_EQ(p.AddItem(1), 3);
  ASSERT_EQ(p.Save(), 1);
  std::string b = ReadFile(dir.File("Testmod.PRJ"));
  // 50 header, 3 x int32 arrays, the type count and 30 bytes for each of the two offered names.
  ASSERT_EQ(b.size(), 20454u + 2 * 30);
  EXPECT_EQ(b.substr(0, 28), std::string("Varnoth Testmod Project v1.0"));
  EXPECT_EQ(b.substr(28, 22), std::string(22, '\0'));
  EXPECT_EQ(IntAt(b, 50 + 4 * 1), 1);
  EXPECT_EQ(IntAt(b, 250 + 4 * 1), 2);
  EXPECT_EQ(IntAt(b, 250 + 4 * 0), 1);
  EXPECT_EQ(IntAt(b, 450 + 4 * (100 * 1 + 0)), 1);
  EXPECT_EQ(IntAt(b, 450 + 4 * (100 * 1 + 1)), 3);
  EXPECT_EQ(IntAt(b, 450 + 4 * 0), 2);
  EXPECT_EQ(IntAt(b, 20450), 2);
  EXPECT_EQ(b.substr(20454, 10), std::string("\xB5\xDA\xD2\xBB\xC0\xE0\xCF\xEE\xC4\xBF", 10)) << "GBK 第一类项目";
  EXPECT_FALSE(suite_test::ReadFile(dir.File("Testmod.BAK")).size());

  // A second save keeps the previous file as the backup; an unmodified record writes nothing.
  p.RemoveItem(1, 0);
  ASSERT_EQ(p.Save(), 1);
  EXPECT_EQ(ReadFile(dir.File("Testmod.BAK")), b);
  std::string second = ReadFile(dir.File("Testmod.PRJ"));
  unlink(dir.File("Testmod.BAK").c_str());
  CProjectData q;
  ASSERT_EQ(q.Load(), 1);
  EXPECT_EQ(q.Count(1), 1);
  EXPECT_EQ(q.Number(1, 0), 3);
  EXPECT_EQ(q.Save(), 1);
  EXPECT_FALSE(paths::FileExists(dir.File("Testmod.BAK").c_str())) << "nothing modified, nothing written";
  EXPECT_EQ(ReadFile(dir.File("Testmod.PRJ")), second);
}

TEST_F(WorkFolder, ItemNumbersSmallestFreeAcrossTypesAtMostHundredPerType) {
  CProjectData p;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(p.AddItem(0), i + 1);
  EXPECT_EQ(p.AddItem(0), 0) << "a type holds 100 items";
  EXPECT_EQ(p.Count(0), 100);
  EXPECT_EQ(p.AddItem(1), 101) << "other types still grow";
  ASSERT_EQ(p.RemoveItem(0, 0), 1);  // number 1
  EXPECT_EQ(p.Number(0, 0), 2) << "later entries move forward";
  EXPECT_EQ(p.AddItem(1), 1) << "the smallest free number comes back";
  EXPECT_EQ(p.RemoveItem(2, 0), 0);
  // All 5000 numbers taken.
  CProjectData full;
  for (int t = 0; t < 50; ++t)
    for (int j = 0; j < 100; ++j) ASSERT_GT(full.AddItem(t), 0);
  ASSERT_EQ(full.RemoveItem(7, 3), 1);
  EXPECT_EQ(full.AddItem(7), 704);
  EXPECT_EQ(full.AddItem(8), 0);
}

TEST_F(WorkFolder, ShortForeignOrDamagedProjectFilesAreRefused) {
  CProjectData good;
  good.SetSelected(0, 1);
  good.AddItem(0);
  std::string bytes = good.Serialize();
  auto patch = [&](size_t at, int32_t v) {
    std::string b = bytes;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  struct Case {
    const char* what;
    std::string bytes;
    bool reported;
  };
  std::string other = bytes;
  std::memcpy(other.data(), "Varnoth Fenbed Project v1.0\0", 28);
  const Case cases[] = {
      {"cut in the number table", bytes.substr(0, 20000), true},
      {"header only", bytes.substr(0, 50), true},
      {"shorter than a header", bytes.substr(0, 20), false},
      {"another module's project", other, false},
      {"count above 100", patch(250, 101), true},
      {"number above 5000", patch(450, 5001), true},
      {"number repeated", patch(250 + 4, 1) .replace(450 + 400, 4, std::string("\x01\0\0\0", 4)), true},
      {"a number past the type's count", patch(450 + 4, 2), true},
      {"a number in a type without items", patch(450 + 400, 2), true},
  };
  for (const Case& c : cases) {
    WriteFile(dir.File("Testmod.PRJ"), c.bytes);
    boxes.clear();
    CProjectData p;
    p.AddItem(3);
    EXPECT_EQ(p.Load(), 0) << c.what;
    EXPECT_EQ(p.Count(3), 1) << c.what << ": the record keeps what it held";
    EXPECT_EQ(p.Count(0), 0) << c.what;
    EXPECT_EQ(boxes.size(), c.reported ? 1u : 0u) << c.what;
  }
  WriteFile(dir.File("Testmod.PRJ"), bytes);
  CProjectData p;
  EXPECT_EQ(p.Load(), 1);
  EXPECT_EQ(p.Count(0), 1);
}

TEST_F(WorkFolder, AChosenTypesFlagIsKeptAsStored) {
  CProjectData good;
  good.SetSelected(0, 1);
  good.AddItem(0);
  std::string bytes = good.Serialize();
  const int32_t two = 2;
  std::memcpy(bytes.data() + 50 + 4 * 40, &two, 4);
  std::memcpy(bytes.data() + 50, &two, 4);
  WriteFile(dir.File("Testmod.PRJ"), bytes);
  unlink(dir.File("Testmod.BAK").c_str());
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  EXPECT_TRUE(p.IsSelected(0));
  EXPECT_EQ(p.Serialize(), bytes) << "an untouched record writes its flags back as read";
  p.SetSelected(0, 1);
  EXPECT_EQ(p.m_bModified, 1) << "2 confirmed as chosen becomes 1: a change";
  ASSERT_EQ(p.Save(), 1);
  const std::string saved = ReadFile(dir.File("Testmod.PRJ"));
  EXPECT_EQ(IntAt(saved, 50), 1);
  EXPECT_EQ(IntAt(saved, 50 + 4 * 40), 2) << "a type past the program's types keeps its flag";
}

TEST_F(WorkFolder, ProjectInformationFile) {
  struct Case { const char* line4; int standard; };
  for (Case c : {Case{"7", 2}, Case{"-3", 0}, Case{"", 0}, Case{"1", 1}}) {
    WriteFile(dir.File("gcxx.box"), std::string("\xB9\xA4\xB3\xCC\r\nNo.5\r\n2026\r\n") + c.line4 + "\r\n");
    CProjectInfo info;
    ASSERT_EQ(info.Read(dir.Folder().c_str()), 1);
    EXPECT_EQ(info.m_strName, "工程") << "GBK read, line break dropped";
    EXPECT_EQ(info.m_strNumber, "No.5");
    EXPECT_EQ(info.m_nStandard, c.standard) << c.line4;
  }
  // A program with four industries keeps the index within its own list.
  const std::vector<CString> kept = TestSettings().standards;
  TestSettings().standards = {"其它行业", "铁路行业", "公路行业", "水利行业"};
  for (Case c : {Case{"7", 3}, Case{"3", 3}, Case{"-1", 0}}) {
    WriteFile(dir.File("gcxx.box"), std::string("a\r\nb\r\nc\r\n") + c.line4 + "\r\n");
    CProjectInfo info;
    ASSERT_EQ(info.Read(dir.Folder().c_str()), 1);
    EXPECT_EQ(info.m_nStandard, c.standard) << c.line4;
  }
  TestSettings().standards = kept;
  // Bytes that are no text in any line: the defaults, the work path kept, and -1.
  for (const std::string& bytes : {std::string("\x01\x02\x03\n\xB9\xA4\n1\n2\n"), std::string("ok\n\xff\xfe\xff\n\n0\n"),
                                   std::string("a\nb\nc\n\x1b[31m\n")}) {
    WriteFile(dir.File("gcxx.box"), bytes);
    CProjectInfo info;
    info.m_strWorkPath = "/kept/";
    EXPECT_EQ(info.Read(dir.Folder().c_str()), -1);
    EXPECT_EQ(info.m_strName, "****工程测试");
    EXPECT_EQ(info.m_strWorkPath, "/kept/");
  }
  // A tab, a carriage return and a line cut at the reader's limit are text.
  WriteFile(dir.File("gcxx.box"), "a\tb\r\n" + std::string(289, 'x') + "\xB9\xA4\n1\n2\n");
  {
    CProjectInfo info;
    EXPECT_EQ(info.Read(dir.Folder().c_str()), 1);
    EXPECT_EQ(info.m_strName, "a\tb");
  }
  unlink(dir.File("gcxx.box").c_str());
  CProjectInfo info;
  info.m_strName = "旧";
  info.m_strWorkPath = "/x/";
  EXPECT_EQ(info.Read(dir.Folder().c_str()), 0);
  EXPECT_EQ(info.m_strName, "****工程测试");
  EXPECT_EQ(info.m_strNumber, "990001");
  EXPECT_EQ(info.m_strWorkPath, "/x/");

  info.m_strName = "新工程";
  info.m_nStandard = 2;
  ASSERT_EQ(info.Write(dir.Folder().c_str()), 1);
  EXPECT_EQ(ReadFile(dir.File("GCXX.BOX")).substr(0, 7), std::string("\xD0\xC2\xB9\xA4\xB3\xCC\n", 7));
  // A folder that is a file cannot hold it.
  WriteFile(dir.File("plain"), "x");
  EXPECT_EQ(info.Write(dir.File("plain").c_str()), 0);
}

// A project's design time starts as the moment its information was made, in
// the system's two-digit year: one below 90 is this century's, one of 90 or
// more is written as it stands. A folder without its information shows that
// moment beside the default name and number.
TEST_F(WorkFolder, TheDefaultDesignTimeIsNowInTheSystemsYear) {
  struct Case {
    int year, month, day, hour, minute, second;
    const char* shown;
  };
  const Case cases[] = {{1995, 7, 8, 9, 5, 3, "95年7月8日 09:05:03"},
                        {1990, 1, 1, 0, 0, 0, "90年1月1日 00:00:00"},
                        {2089, 12, 31, 23, 59, 59, "2089年12月31日 23:59:59"},
                        {2027, 1, 4, 4, 40, 6, "2027年1月4日 04:40:06"}};
  unlink(dir.File("GCXX.BOX").c_str());
  for (const Case& c : cases) {
    std::tm t{};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.month - 1;
    t.tm_mday = c.day;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    t.tm_sec = c.second;
    t.tm_isdst = -1;
    mfc::SetNowForTesting(std::mktime(&t));
    CProjectInfo made;
    EXPECT_EQ(made.m_strTime, c.shown) << c.year;
    CProjectInfo moved;
    moved.m_strName = "旧工程";
    moved.m_strTime = "1999年1月1日 00:00:00";
    EXPECT_EQ(moved.Read(dir.Folder().c_str()), 0);
    EXPECT_EQ(moved.m_strName, "****工程测试");
    EXPECT_EQ(moved.m_strNumber, "990001");
    EXPECT_EQ(moved.m_strTime, c.shown) << "a folder without its information: " << c.year;
  }
  mfc::SetNowForTesting(0);
}

TEST_F(WorkFolder, ItemNameAndQueryLines) {
  std::string text = "PLAIN_V10\n7\n##JsBaseData,1,2\n##Name Kc\r\n##Name second\n";
  std::string longTitle;
  for (int i = 0; i < 60; ++i) longTitle += "\xC8\xED";  // 软 x 60 = 120 GBK bytes, 180 UTF-8 bytes
  text += "##ChaXun," + longTitle + ",a.dxf,a.rtf\n";
  text += "##ChaXun,outside,../x.dxf,/etc/passwd,../f.cst\n";
  text += "##ChaXun,field,f.dxf,a.rtf,f.cst\n";
  for (int i = 0; i < 60; ++i) text += "##ChaXun,t" + std::to_string(i) + ",d" + std::to_string(i) + ".dxf,\n";
  WriteFile(dir.File("&ZQ_0001.DAT"), text);
  CString name;
  EXPECT_EQ(CBbDoc::ReadItemName("&zq_0001.dat", name), 1);
  EXPECT_EQ(name, "Kc");
  CBbDoc doc;
  const CQueryEntries& q = doc.m_query;
  ClearMessageLog();
  ASSERT_EQ(doc.ReadQueryEntries("&ZQ_0001.DAT"), 1);
  EXPECT_EQ(q.count, 50);
  // The title keeps 99 bytes as the item file stores them: 49 whole characters
  // of two stored bytes (of three in memory).
  EXPECT_EQ(enc::Utf8ToCodePoints(q.title[0].GetString()).size(), 49u);
  EXPECT_EQ(enc::Utf8ToGbk(q.title[0].GetString()), std::string(longTitle, 0, 98));
  EXPECT_EQ(q.dxf[0], "a.dxf");
  EXPECT_EQ(q.title[1], "outside");
  EXPECT_EQ(q.dxf[1], "") << "a name with a folder part is refused";
  EXPECT_EQ(q.rtf[1], "");
  EXPECT_EQ(q.chg[1], "") << "so is a field file with one";
  EXPECT_EQ(q.chg[0], "") << "an entry without a field file";
  EXPECT_EQ(q.chg[2], "f.cst") << "the field painted under the entry's drawing";
  EXPECT_EQ(MessageLog().size(), 3u);
  EXPECT_EQ(q.title[49], "t46");
  EXPECT_EQ(CBbDoc::ReadItemName("&ZQ_0099.DAT", name), 0);
  EXPECT_EQ(name, "");
  // A missing file lists nothing, not the entries of the item read before.
  EXPECT_EQ(doc.ReadQueryEntries("&ZQ_0099.DAT"), 0);
  EXPECT_EQ(q.count, 0);

  // The list shows what the name line holds, also when that is the item's
  // own base name and a title follows.
  const struct {
    const char* lines;
    const char* shown;
  } stems[] = {{"##Name &WD_0001\n##Title 均质土坡给定圆弧\n", "&WD_0001"},
               {"##Name &wd_0001\r\n##Title  \r\n", "&wd_0001"},
               {"##Name &WD_0001\n", "&WD_0001"},
               {"##Name 土坡\n##Title 均质\n", "土坡"},
               // The name is taken from the line's eighth character wherever
               // the marker stands.
               {"  ##Name 土坡\n", "e 土坡"},
               // A name line that ends the file has no line end to lose: its
               // last character is the name's.
               {"##Name 土坡", "土坡"}};
  for (const auto& c : stems) {
    SCOPED_TRACE(c.lines);
    WriteFile(dir.File("&WD_0001.DAT"), enc::Utf8ToGbk(std::string("Slipcal_DH_V562\n0\n##JsBaseData,1,2\n") + c.lines));
    EXPECT_EQ(CBbDoc::ReadItemName(dir.File("&WD_0001.DAT").c_str(), name), 1);
    EXPECT_EQ(name, c.shown);
  }
  // A name line is as long as 290 of the file's bytes, whatever it becomes in
  // memory: of 150 two-byte characters, 141 whole ones after "##Name ".
  std::string longName;
  for (int i = 0; i < 150; ++i) longName += "\xC8\xED";
  WriteFile(dir.File("&WD_0001.DAT"), "Slipcal_DH_V562\n0\n##JsBaseData,1,2\n##Name " + longName + "\n");
  EXPECT_EQ(CBbDoc::ReadItemName(dir.File("&WD_0001.DAT").c_str(), name), 1);
  EXPECT_EQ(enc::Utf8ToGbk(name.GetString()), longName.substr(0, 282));
}

// Sets a file's time back, as a file written well before the project was saved.
void MakeOlder(const std::string& path) {
  namespace fs = std::filesystem;
  fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
}

TEST_F(WorkFolder, AReusedNumberFindsNoResultsOfTheDeletedItem) {
  // Number 3 was deleted: its item file and results stayed. The project lists 1 and 2.
  const struct {
    const char* what;
    bool itemFileThere;
  } cases[] = {{"the deleted item's file is still there", true}, {"its file went too", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* f : {"&ZQ_0003_T.RTF", "&zq_0003_w.dxf", "&ZQ_0003_1.DAT", "&ZQ_00031_T.RTF", "&ZQ_0030_T.RTF",
                          "&ZQ_0001.DAT", "&ZQ_0002.DAT", "&ZQ_0001_T.RTF"})
      WriteFile(dir.File(f), "x");
    unlink(dir.File("&ZQ_0003.DAT").c_str());
    if (c.itemFileThere) {
      WriteFile(dir.File("&ZQ_0003.DAT"), "PLAIN_V10\n5\n##Name old\n");
      MakeOlder(dir.File("&ZQ_0003.DAT"));
    }
    {
      CProjectData saved;
      saved.AddItem(0);
      saved.AddItem(0);
      saved.m_bModified = 1;
      ASSERT_EQ(saved.Save(), 1);
    }
    CProjectData p;
    ASSERT_EQ(p.Load(), 1);
    ASSERT_EQ(p.ClaimNewItem(0), 3);
    EXPECT_EQ(ReadFile(dir.File("&ZQ_0003.DAT")), "") << "claimed for the new item";
    for (const char* f : {"&ZQ_0003_T.RTF", "&zq_0003_w.dxf", "&ZQ_0003_1.DAT"})
      EXPECT_FALSE(paths::FileExists(dir.File(f).c_str())) << f;
    for (const char* f : {"&ZQ_00031_T.RTF", "&ZQ_0030_T.RTF", "&ZQ_0001.DAT", "&ZQ_0002.DAT", "&ZQ_0001_T.RTF",
                          "Testmod.PRJ"})
      EXPECT_TRUE(paths::FileExists(dir.File(f).c_str())) << f;
    unlink(dir.File("&ZQ_0003.DAT").c_str());
  }
}

// A new item that is given up (its start data not chosen, or its file not
// written) leaves the folder as it was: a deleted item's file and results,
// which deleting keeps on disk, go only once the new item is made.
TEST_F(WorkFolder, AGivenUpNewItemLeavesTheDeletedItemsFilesWhereTheyWere) {
  const std::string item = "PLAIN_V10\n5\n##Name old\n";
  const char* results[] = {"&ZQ_0003_T.RTF", "&zq_0003_w.dxf"};
  const struct {
    const char* what;
    bool itemFileThere;
  } cases[] = {{"the deleted item's file is still there", true}, {"its file went, its results stayed", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    unlink(dir.File("&ZQ_0003.DAT").c_str());
    if (c.itemFileThere) {
      WriteFile(dir.File("&ZQ_0003.DAT"), item);
      MakeOlder(dir.File("&ZQ_0003.DAT"));
    }
    for (const char* f : results) WriteFile(dir.File(f), f);
    {
      CProjectData saved;
      saved.AddItem(0);
      saved.AddItem(0);
      ASSERT_EQ(saved.Save(), 1);
    }
    const auto folder = [&] {
      std::vector<std::string> names;
      for (const auto& e : std::filesystem::directory_iterator(dir.Folder())) names.push_back(e.path().filename().string());
      std::sort(names.begin(), names.end());
      return names;
    };
    const std::vector<std::string> before = folder();
    CProjectData p;
    ASSERT_EQ(p.Load(), 1);
    ASSERT_EQ(p.ClaimNewItem(0), 3);
    CProjectData::ReleaseClaim(3);
    EXPECT_EQ(folder(), before);
    EXPECT_EQ(paths::FileExists(dir.File("&ZQ_0003.DAT").c_str()), c.itemFileThere);
    if (c.itemFileThere) {
      EXPECT_EQ(ReadFile(dir.File("&ZQ_0003.DAT")), item);
    }
    for (const char* f : results) EXPECT_EQ(ReadFile(dir.File(f)), f);

    // Made this time: the deleted item's results are no longer in the folder.
    CProjectData again;
    ASSERT_EQ(again.Load(), 1);
    ASSERT_EQ(again.ClaimNewItem(0), 3);
    CProjectData::KeepClaim(3);
    std::vector<std::string> made = before;
    for (const char* f : results) made.erase(std::find(made.begin(), made.end(), f));
    if (!c.itemFileThere) made.insert(std::lower_bound(made.begin(), made.end(), "&ZQ_0003.DAT"), "&ZQ_0003.DAT");
    EXPECT_EQ(folder(), made);
    EXPECT_EQ(ReadFile(dir.File("&ZQ_0003.DAT")), "") << "claimed for the new item";
    unlink(dir.File("&ZQ_0003.DAT").c_str());
  }
}

// A program stopped between a new item's claim and its end left the deleted
// item's file and results put aside in a hidden folder: the next opening of
// the project gives them back, unless the new item was written by then; the
// claim of a program still running is left alone.
TEST_F(WorkFolder, WhatACutOffClaimPutAsideComesBackAtTheNextOpening) {
  const std::string item = "PLAIN_V10\n5\n##Name old\n";
  const std::string kept = dir.File(".&ZQ_0003.kept");
  const auto folder = [&] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Folder()))
      names.push_back(std::filesystem::relative(e.path(), dir.Folder()).string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const struct {
    const char* what;
    const char* newItem;  // what the claimed file holds
    bool stillRunning;
    std::vector<std::string> after;
    const char* itemAfter;
  } cases[] = {
      {"stopped before the new item was written", "", false, {"&ZQ_0003.DAT", "&ZQ_0003_T.RTF"}, "old"},
      {"stopped once it was written", "PLAIN_V10\n5\n##Name new\n", false, {"&ZQ_0003.DAT"}, "new"},
      {"the claim of a program still running",
       "",
       true,
       {"&ZQ_0003.DAT", ".&ZQ_0003.kept", ".&ZQ_0003.kept/&ZQ_0003.DAT", ".&ZQ_0003.kept/&ZQ_0003_T.RTF"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::create_directory(kept);
    WriteFile(kept + "/&ZQ_0003.DAT", item);
    WriteFile(kept + "/&ZQ_0003_T.RTF", "book");
    WriteFile(dir.File("&ZQ_0003.DAT"), c.newItem);
    const int other = open(kept.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    if (c.stillRunning) {
      ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    }
    CProjectData p;
    p.Load();
    close(other);
    EXPECT_EQ(folder(), c.after);
    const std::string now = ReadFile(dir.File("&ZQ_0003.DAT"));
    EXPECT_EQ(now.empty() ? "" : now.substr(now.size() - 4, 3), c.itemAfter);
    std::filesystem::remove_all(kept);
    std::filesystem::remove_all(dir.File("&ZQ_0003_T.RTF"));
  }

  // This program's own claim, not ended yet, is not taken for a cut-off one.
  WriteFile(dir.File("&ZQ_0003.DAT"), item);
  MakeOlder(dir.File("&ZQ_0003.DAT"));
  WriteFile(dir.File("&ZQ_0003_T.RTF"), "book");
  MakeOlder(dir.File("&ZQ_0003_T.RTF"));
  {
    CProjectData saved;
    saved.AddItem(0);
    saved.AddItem(0);
    ASSERT_EQ(saved.Save(), 1);
  }
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  ASSERT_EQ(p.ClaimNewItem(0), 3);
  CProjectData again;
  ASSERT_EQ(again.Load(), 1);
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0003.DAT")), "");
  CProjectData::ReleaseClaim(3);
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0003.DAT")), item);
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0003_T.RTF")), "book");
  EXPECT_FALSE(std::filesystem::exists(kept));
}

// The claim of another program that is still running, with a deleted item's
// file and book put aside, is not taken for a cut-off one by an opening of
// the project; once that program is gone, the next opening gives them back.
TEST_F(WorkFolder, AnotherProgramsClaimIsLeftAloneWhileItRuns) {
  const std::string item = "PLAIN_V10\n5\n##Name old\n";
  WriteFile(dir.File("&ZQ_0003.DAT"), item);
  WriteFile(dir.File("&ZQ_0003_T.RTF"), "book");
  MakeOlder(dir.File("&ZQ_0003.DAT"));
  {
    CProjectData saved;
    saved.AddItem(0);
    saved.AddItem(0);
    ASSERT_EQ(saved.Save(), 1);
  }
  int claimed[2];
  ASSERT_EQ(pipe(claimed), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    CProjectData p;
    const char n = p.Load() == 1 ? static_cast<char>(p.ClaimNewItem(0)) : 0;
    if (write(claimed[1], &n, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  close(claimed[1]);
  char n = 0;
  ASSERT_EQ(read(claimed[0], &n, 1), 1);
  close(claimed[0]);
  EXPECT_EQ(n, 3) << "the other program took the deleted item's number";
  {
    CProjectData p;
    EXPECT_EQ(p.Load(), 1);
  }
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0003.DAT")), "") << "still the other program's claim";
  EXPECT_EQ(ReadFile(dir.File(".&ZQ_0003.kept/&ZQ_0003.DAT")), item);
  EXPECT_EQ(ReadFile(dir.File(".&ZQ_0003.kept/&ZQ_0003_T.RTF")), "book");

  kill(other, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  {
    CProjectData p;
    EXPECT_EQ(p.Load(), 1);
  }
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0003.DAT")), item);
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0003_T.RTF")), "book");
  EXPECT_FALSE(std::filesystem::exists(dir.File(".&ZQ_0003.kept")));
}

// Another program, still running, has written its new item over a deleted
// one's number, and a third saved the project before that item was listed:
// the file looks like a deleted item's, but its claim is alive. A claim here
// passes the number by instead of taking the other program's item, and does
// not wait for that program either.
TEST_F(WorkFolder, AClaimPassesByANumberAnotherProgramsClaimStillHolds) {
  const std::string kept = dir.File(".&ZQ_0003.kept");
  std::filesystem::create_directory(kept);
  WriteFile(kept + "/&ZQ_0003.DAT", "PLAIN_V10\n5\n##Name deleted\n");
  const std::string theirs = "PLAIN_V10\n5\n##Name theirs\n";
  WriteFile(dir.File("&ZQ_0003.DAT"), theirs);
  MakeOlder(dir.File("&ZQ_0003.DAT"));
  {
    CProjectData saved;
    saved.AddItem(0);
    saved.AddItem(0);
    ASSERT_EQ(saved.Save(), 1);
  }
  const int held = open(kept.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  // Claimed in a child process, stopped after a while should it wait for the lock.
  int claimed[2];
  ASSERT_EQ(pipe(claimed), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    alarm(10);
    CProjectData p;
    const char n = p.Load() == 1 ? static_cast<char>(p.ClaimNewItem(0)) : 0;
    _exit(write(claimed[1], &n, 1) == 1 ? 0 : 1);
  }
  close(claimed[1]);
  char n = 0;
  const ssize_t got = read(claimed[0], &n, 1);
  close(claimed[0]);
  int status = 0;
  waitpid(other, &status, 0);
  close(held);
  EXPECT_EQ(got, 1) << "the claim did not wait for the other program";
  EXPECT_EQ(n, 4);
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0003.DAT")), theirs);
  EXPECT_EQ(ReadFile(kept + "/&ZQ_0003.DAT"), "PLAIN_V10\n5\n##Name deleted\n");
  unlink(dir.File("&ZQ_0004.DAT").c_str());
}

// A new item under a number nobody used before: while its program runs, its
// written file is not taken for a deleted item's even when the project was
// saved after it; once the program is stopped before writing, the number it
// claimed is free again at the next opening.
TEST_F(WorkFolder, AClaimOfAFreshNumberIsHeldWhileItsProgramRuns) {
  {
    CProjectData saved;
    saved.AddItem(0);
    saved.AddItem(0);
    ASSERT_EQ(saved.Save(), 1);
  }
  const std::string theirs = "PLAIN_V10\n5\n##Name theirs\n";
  const struct {
    const char* what;
    bool writes;
    int next;  // the number a claim here gets while the other program runs
    int afterItsEnd;
  } cases[] = {{"its item written", true, 4, 3}, {"stopped before writing", false, 4, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int claimed[2];
    ASSERT_EQ(pipe(claimed), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
      CProjectData p;
      char n = p.Load() == 1 ? static_cast<char>(p.ClaimNewItem(0)) : 0;
      if (c.writes) {
        WriteFile(dir.File("&ZQ_0003.DAT"), theirs);
        MakeOlder(dir.File("&ZQ_0003.DAT"));
      }
      if (write(claimed[1], &n, 1) != 1) _exit(1);
      pause();
      _exit(0);
    }
    close(claimed[1]);
    char n = 0;
    ASSERT_EQ(read(claimed[0], &n, 1), 1);
    close(claimed[0]);
    EXPECT_EQ(n, 3);
    {
      CProjectData p;
      ASSERT_EQ(p.Load(), 1);
      EXPECT_EQ(p.ClaimNewItem(0), c.next);
      CProjectData::ReleaseClaim(c.next);
    }
    EXPECT_EQ(ReadFile(dir.File("&ZQ_0003.DAT")), c.writes ? theirs : "");
    kill(other, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    {
      CProjectData p;
      ASSERT_EQ(p.Load(), 1);
      EXPECT_EQ(p.ClaimNewItem(0), c.afterItsEnd);
      CProjectData::ReleaseClaim(c.afterItsEnd);
    }
    unlink(dir.File("&ZQ_0003.DAT").c_str());
  }
}

// A deleted item's file that cannot go back when the new item is given up
// stays put aside, and comes back at the next opening with the item's file.
TEST_F(WorkFolder, ADeletedItemsFileThatCannotGoBackIsNotLost) {
  const std::string item = "PLAIN_V10\n5\n##Name old\n";
  WriteFile(dir.File("&ZQ_0003.DAT"), item);
  WriteFile(dir.File("&ZQ_0003_T.RTF"), "book");
  MakeOlder(dir.File("&ZQ_0003.DAT"));
  {
    CProjectData saved;
    saved.AddItem(0);
    saved.AddItem(0);
    ASSERT_EQ(saved.Save(), 1);
  }
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  ASSERT_EQ(p.ClaimNewItem(0), 3);
  // Something now stands where the book was: it cannot be moved back.
  std::filesystem::create_directories(dir.File("&ZQ_0003_T.RTF") + "/in");
  CProjectData::ReleaseClaim(3);
  EXPECT_EQ(ReadFile(dir.File(".&ZQ_0003.kept/&ZQ_0003_T.RTF")), "book");

  std::filesystem::remove_all(dir.File("&ZQ_0003_T.RTF"));
  CProjectData again;
  ASSERT_EQ(again.Load(), 1);
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0003.DAT")), item);
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0003_T.RTF")), "book");
  EXPECT_FALSE(std::filesystem::exists(dir.File(".&ZQ_0003.kept")));
}

// However a claim ends, it leaves no hidden folder in the work folder and no
// descriptor open; while it lives, a program this one starts (an editor that
// may outlive it) does not hold the claim, or the claim would look alive
// after this program ends.
TEST_F(WorkFolder, AClaimEndedEitherWayLeavesNoFolderNorDescriptorBehind) {
  auto openDescriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
  };
  {
    CProjectData saved;
    saved.AddItem(0);
    saved.AddItem(0);
    ASSERT_EQ(saved.Save(), 1);
  }
  const struct {
    const char* what;
    bool deletedItemThere;
    bool keep;
  } cases[] = {{"fresh number, item made", false, true},
               {"fresh number, given up", false, false},
               {"deleted item's number, item made", true, true},
               {"deleted item's number, given up", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.deletedItemThere) {
      WriteFile(dir.File("&ZQ_0003.DAT"), "PLAIN_V10\n5\n##Name old\n");
      WriteFile(dir.File("&ZQ_0003_T.RTF"), "book");
      MakeOlder(dir.File("&ZQ_0003.DAT"));
    }
    const auto before = openDescriptors();
    CProjectData p;
    ASSERT_EQ(p.Load(), 1);
    ASSERT_EQ(p.ClaimNewItem(0), 3);
    std::string inherited;
    if (FILE* child = popen("ls -l /proc/self/fd", "r")) {
      char line[512];
      while (fgets(line, sizeof line, child)) inherited += line;
      pclose(child);
    }
    EXPECT_EQ(inherited.find(".kept"), std::string::npos) << inherited;
    if (c.keep) {
      WriteFile(dir.File("&ZQ_0003.DAT"), "PLAIN_V10\n5\n##Name new\n");
      CProjectData::KeepClaim(3);
    } else {
      CProjectData::ReleaseClaim(3);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File(".&ZQ_0003.kept")));
    EXPECT_EQ(openDescriptors(), before);
    for (const char* f : {"&ZQ_0003.DAT", "&ZQ_0003_T.RTF"}) unlink(dir.File(f).c_str());
  }
}

TEST_F(WorkFolder, WhileTheProjectFileIsDamagedItsItemsAreNeitherTakenNorSavedOver) {
  const std::string item = enc::Utf8ToGbk("PLAIN_V10\n5\n##Name 简单 1\nsome data\n");
  WriteFile(dir.File("&ZQ_0001.DAT"), item);
  WriteFile(dir.File("&ZQ_0001_T.RTF"), "book");
  MakeOlder(dir.File("&ZQ_0001.DAT"));
  {
    CProjectData saved;
    saved.SetSelected(0, 1);
    saved.AddItem(0);
    ASSERT_EQ(saved.Save(), 1);
  }
  const std::string cut = ReadFile(dir.File("Testmod.PRJ")).substr(0, 300);
  WriteFile(dir.File("Testmod.PRJ"), cut);

  CProjectData p;
  EXPECT_EQ(p.Load(), 0);
  EXPECT_EQ(boxes.size(), 1u) << "refused";
  const int n = p.ClaimNewItem(0);
  EXPECT_EQ(n, 2) << "the item file no readable project names is still taken";
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0001.DAT")), item);
  EXPECT_EQ(ReadFile(dir.File("&ZQ_0001_T.RTF")), "book");
  EXPECT_EQ(p.Save(), 0) << "not saved over the damaged file";
  EXPECT_EQ(ReadFile(dir.File("Testmod.PRJ")), cut);
  EXPECT_FALSE(paths::FileExists(dir.File("Testmod.BAK").c_str()));

  // Mended by hand: the project is read and saved again.
  unlink(dir.File("Testmod.PRJ").c_str());
  CProjectData mended;
  EXPECT_EQ(mended.Load(), 0);
  mended.AddItem(0);
  EXPECT_EQ(mended.Save(), 1);
}

class Templates : public WorkFolder {
 protected:
  void SetUp() override {
    WorkFolder::SetUp();
    CTemplateLibrary::SetFolders(prog.Folder().c_str(), (user.Folder() + "Template/").c_str());
  }
  void TearDown() override {
    CTemplateLibrary::SetFolders(nullptr, nullptr);
    WorkFolder::TearDown();
  }
  TempDir prog{"fw_prog"}, user{"fw_user"};
};

TEST_F(Templates, NumbersIndexFileAndShortReads) {
  CTemplateLibrary lib;
  EXPECT_EQ(lib.Load(), 0) << "no index yet";
  EXPECT_EQ(lib.Add(0), 1);
  EXPECT_EQ(lib.Add(1), 2);
  ASSERT_EQ(lib.Remove(0, 0), 1);
  EXPECT_EQ(lib.Add(1), 1) << "a freed number is reused";
  ASSERT_EQ(lib.Save(), 1);
  EXPECT_FALSE(paths::FileExists(prog.File("Testmod.MB").c_str())) << "nothing is written beside the program";
  std::string b = ReadFile(user.File("Template/Testmod.MB"));
  ASSERT_EQ(b.size(), 20250u);
  EXPECT_EQ(b.substr(0, 26), std::string("Varnoth Testmod MoBan v1.0"));
  EXPECT_EQ(IntAt(b, 50 + 4), 2);
  EXPECT_EQ(IntAt(b, 250 + 400), 2);
  EXPECT_EQ(IntAt(b, 250 + 404), 1);
  for (int i = 0; i < 100; ++i) lib.Add(5);
  EXPECT_EQ(lib.Add(5), 0);

  WriteFile(user.File("Template/Testmod.MB"), b.substr(0, 1000));
  CTemplateLibrary cut;
  cut.Add(9);
  EXPECT_EQ(cut.Load(), 0);
  EXPECT_EQ(cut.Count(9), 1) << "kept what it had";
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(Templates, ShippedTemplatesAreReadAndTheUsersWrittenToTheUserFolder) {
  // The program ships an index with one template; its folder stays as shipped.
  {
    CTemplateLibrary shipped;
    shipped.Add(0);
    WriteFile(prog.File("Testmod.MB"), shipped.Serialize());
    WriteFile(prog.File("Testmod_0001.DAT"), "shipped template");
  }
  const std::string shippedIndex = ReadFile(prog.File("Testmod.MB"));
  EXPECT_EQ(CTemplateLibrary::ReadFolder(), CString(prog.Folder().c_str()));
  CTemplateLibrary lib;
  ASSERT_EQ(lib.Load(), 1);
  EXPECT_EQ(lib.Add(0), 2);
  ASSERT_EQ(lib.Save(), 1);
  EXPECT_EQ(ReadFile(prog.File("Testmod.MB")), shippedIndex);
  EXPECT_EQ(CTemplateLibrary::ReadFolder(), CString((user.Folder() + "Template/").c_str()));
  EXPECT_EQ(ReadFile(user.File("Template/Testmod_0001.DAT")), "shipped template") << "nothing shipped is lost";
  CTemplateLibrary again;
  EXPECT_EQ(again.Load(), 1);
  EXPECT_EQ(again.Count(0), 2);
}

}  // namespace
