#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

namespace {

std::string fixture(const char* name) { return std::string(SUITE_TEST_DATA) + name; }

using suite_test::ReadFile;
using suite_test::WriteFile;

// A small item written the way the item classes write theirs: identifier line,
// own lines read back with fgets_skip_comment/vsscanf, then the base block.
class TestItem : public CJsBaseData {
 public:
  float m_fHeight = 1.0f;
  int m_nLayers = 1;
  char m_szLabel[100] = "粉土";
  int m_nLoads = 0;
  float m_fLoad = 0.0f;

  int LoadData(char* path) override {
    FILE* fp = std::fopen(path, "rb");
    if (!fp) return 0;
    TestItem read(*this);  // a file that fails half-way must not leave half an item
    int ok = read.ReadAll(fp);
    std::fclose(fp);
    if (!ok) return 0;
    *this = read;
    SetFileName_(path);
    return 1;
  }

  int SaveData(char* path) override {
    FILE* fp = open_file(path, "wt");
    if (!fp) return 0;
    SetBiaoShi(fp, "TestItem_V10");
    fprintf_stored(fp, "%f,%d,%s,\n", m_fHeight, m_nLayers, m_szLabel);
    std::fprintf(fp, "%d, %f\n", m_nLoads, m_fLoad);
    SetFileName_(path);
    CJsBaseData::SaveData(fp);
    --JS_OpenFileNum;
    return std::fclose(fp) == 0 ? 1 : 0;
  }

 private:
  int ReadAll(FILE* fp) {
    if (!CheckBiaoShi(fp, "TestItem_V10")) return 0;
    char line[290];
    if (!fgets_skip_comment(line, sizeof line, fp)) return 0;
    vsscanf(line, "%f,%d,%99s,", &m_fHeight, &m_nLayers, m_szLabel);
    if (!fgets_skip_comment(line, sizeof line, fp)) return 0;
    vsscanf(line, "%d, %f", &m_nLoads, &m_fLoad);
    return CJsBaseData::LoadData(fp);
  }
};

void expect_fixture_item(const TestItem& item) {
  EXPECT_FLOAT_EQ(item.m_fHeight, 5.5f);
  EXPECT_EQ(item.m_nLayers, 3);
  EXPECT_STREQ(item.m_szLabel, "淤泥质黏土");
  EXPECT_EQ(item.m_nLoads, 2);
  EXPECT_FLOAT_EQ(item.m_fLoad, 12.25f);
  EXPECT_EQ(item.m_strName, "软土路基 1");
  EXPECT_EQ(item.m_strTitle, "某高速公路 K12+300 断面");
  ASSERT_EQ(item.GetResultNum(), 2);
  EXPECT_EQ(item.GetResultTitle(1), "第1级荷载稳定图");
  EXPECT_EQ(item.GetDxfFileName(1), "&ZQ_0001_ZQ_WD_1.DXF");
  EXPECT_EQ(item.GetRtfFileName(0), "&ZQ_0001_ZQ.RTF");
  EXPECT_EQ(item.GetChgFileName(0), "");
}

class ItemFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/dk_item_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = std::string(tmpl) + "/";
    G_strWorkPath = dir_.c_str();
    JS_ERROR_CODE = 0;
    JS_OpenFileNum = 0;
    ClearMessageLog();
  }
  void TearDown() override {
    std::string cmd = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    G_strWorkPath = "";
  }
  std::string path(const char* name) const { return dir_ + name; }
  std::string dir_;
};

TEST_F(ItemFiles, GbkAndUtf8FixturesReadTheSameItem) {
  for (std::string file : {fixture("core_item_gbk.dat"), fixture("core_item_utf8.dat")}) {
    SCOPED_TRACE(file);
    TestItem item;
    ASSERT_EQ(item.LoadData(file.data()), 1);
    expect_fixture_item(item);
    EXPECT_EQ(item.GetFileName(), file.c_str());
  }
}

TEST_F(ItemFiles, WrittenItemReadsBackUnchangedAndIsStoredInGbk) {
  TestItem item;
  std::string in = fixture("core_item_gbk.dat");
  ASSERT_EQ(item.LoadData(in.data()), 1);
  std::string out = path("&ZQ_0001.DAT");
  ASSERT_EQ(item.SaveData(out.data()), 1);
  EXPECT_EQ(JS_OpenFileNum, 0);

  const std::string bytes = ReadFile(out);
  EXPECT_NE(bytes.find(enc::Utf8ToGbk("##Name 软土路基 1\n")), std::string::npos);
  EXPECT_NE(bytes.find(enc::Utf8ToGbk("5.500000,3,淤泥质黏土,\n")), std::string::npos);
  EXPECT_FALSE(enc::IsValidUtf8(bytes));

  TestItem back;
  ASSERT_EQ(back.LoadData(out.data()), 1);
  expect_fixture_item(back);
  EXPECT_TRUE(MessageLog().empty());
}

TEST_F(ItemFiles, FrameworkReadsNameAndQueryLinesOfTheBlock) {
  // The framework's own reader: the name from the 8th character of the first
  // "##Name" line less its line end, and "%*,%s,%s,%s" on each "##ChaXun" line.
  TestItem item;
  item.m_strName = "Kc";
  item.AddResult("计算简图", "a_JT.DXF", "a.RTF");
  item.AddResult("应力云图--组合1,2", "a_1.DXF", "a.RTF", "a_1.CST");
  std::string out = path("item.dat");
  ASSERT_EQ(item.SaveData(out.data()), 1);
  FILE* fp = std::fopen(out.c_str(), "rb");
  char raw[291];
  std::string name;
  std::vector<std::string> titles, drawings;
  while (std::fgets(raw, 290, fp)) {
    std::string line = enc::StoredToUtf8(raw);
    if (name.empty() && line.find("##Name") != std::string::npos) name = line.substr(7, line.size() - 8);
    if (line.find("##ChaXun") != std::string::npos) {
      char t[100] = "", d[60] = "", r[60] = "";
      EXPECT_EQ(vsscanf(line.c_str(), "%*,%99s,%59s,%59s", t, d, r), 3);
      titles.push_back(t);
      drawings.push_back(d);
    }
  }
  std::fclose(fp);
  EXPECT_EQ(name, "Kc");
  EXPECT_EQ(titles, (std::vector<std::string>{"计算简图", "应力云图--组合1，2"}));
  EXPECT_EQ(drawings, (std::vector<std::string>{"a_JT.DXF", "a_1.DXF"}));
}

TEST_F(ItemFiles, DamagedFilesAreToldAndLeaveThePreviousItem) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  const std::string good = ReadFile(fixture("core_item_gbk.dat"));
  const Case cases[] = {
      {"truncated", ReadFile(fixture("core_item_truncated.dat")), "数据文件不完整"},
      {"foreign", ReadFile(fixture("core_foreign.bin")), "文件标识错误"},
      {"other_kind", "TestItem_V100\r\n" + good.substr(good.find('\n') + 1), "文件标识错误"},
      {"empty", "", "文件标识错误"},
      {"no_block", good.substr(0, good.find("##JsBaseData")), "数据文件不完整"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMessageLog();
    std::string file = path("bad.dat");
    WriteFile(file, c.bytes);
    TestItem item;
    item.m_strName = "原有项目";
    item.AddResult("原有结果", "old.DXF", "old.RTF");
    EXPECT_EQ(item.LoadData(file.data()), 0);
    EXPECT_EQ(item.m_strName, "原有项目");
    EXPECT_FLOAT_EQ(item.m_fHeight, 1.0f);
    EXPECT_STREQ(item.m_szLabel, "粉土");
    ASSERT_EQ(item.GetResultNum(), 1);
    EXPECT_EQ(item.GetDxfFileName(0), "old.DXF");
    ASSERT_FALSE(MessageLog().empty());
    EXPECT_NE(MessageLog().back().text.Find(c.message), -1) << MessageLog().back().text.GetString();
    EXPECT_EQ(MessageLog().back().level, 201);
  }
}

TEST(BiaoShi, SuffixedTagPassesOtherTagsFail) {
  struct Case {
    const char* written;
    const char* checked;
    int pass;
  };
  const Case cases[] = {
      {"DTQ_ZL_V10,4.1", "DTQ_ZL_V10", 1}, {"Fenbed_V40", "Fenbed_V40", 1}, {"DTQ_HZ_V10", "DTQ_ZL_V10", 0},
      {"DTQ_ZL_V100", "DTQ_ZL_V10", 0},    {"XDTQ_ZL_V10", "DTQ_ZL_V10", 0},
  };
  for (const Case& c : cases) {
    FILE* fp = std::tmpfile();
    CJsBaseData data;
    data.SetBiaoShi(fp, c.written);
    std::rewind(fp);
    EXPECT_EQ(data.CheckBiaoShi(fp, c.checked), c.pass) << c.written << " / " << c.checked;
    std::fclose(fp);
  }
}

TEST(BaseBlock, ThirtyResultsRoundTripAndTheThirtyFirstIsRefused) {
  CJsBaseData data;
  data.m_strName = "挡土墙 2";
  for (int i = 0; i < 30; ++i) {
    CString n;
    n.Format("W2_%d", i);
    ASSERT_EQ(data.AddResult("第" + CString(std::to_string(i + 1)) + "组合", n + ".DXF", "W2.RTF",
                             i % 2 ? CString(n + ".CST") : CString()),
              1);
  }
  EXPECT_EQ(data.AddResult("多余", "x.DXF", "x.RTF"), 0);
  EXPECT_EQ(data.GetResultNum(), 30);

  FILE* fp = std::tmpfile();
  ASSERT_EQ(data.SaveData(fp), 1);
  std::fputs("after the block\n", fp);
  std::rewind(fp);
  CJsBaseData back;
  ASSERT_EQ(back.LoadData(fp), 1);
  char rest[64];
  ASSERT_TRUE(std::fgets(rest, sizeof rest, fp));  // the reader took exactly the block
  EXPECT_STREQ(rest, "after the block\n");
  std::fclose(fp);

  EXPECT_EQ(back.m_strName, data.m_strName);
  ASSERT_EQ(back.GetResultNum(), 30);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(back.GetResultTitle(i), data.GetResultTitle(i));
    EXPECT_EQ(back.GetDxfFileName(i), data.GetDxfFileName(i));
    EXPECT_EQ(back.GetRtfFileName(i), data.GetRtfFileName(i));
    EXPECT_EQ(back.GetChgFileName(i), data.GetChgFileName(i));
  }
}

// An item that lists more than 30 results widens its own list; the block it writes reads back
// whole into a list as wide, and a list left at 30 takes its first 30 and passes the rest.
TEST(BaseBlock, AWidenedListRoundTripsItsEntriesAndRefusesOneMore) {
  CJsBaseData data;
  EXPECT_EQ(data.WidenResults(100), CJsBaseData::kMaxResultsWide);
  EXPECT_EQ(data.WidenResults(3), CJsBaseData::kMaxResults);
  ASSERT_EQ(data.WidenResults(41), 41);
  for (int i = 0; i < 41; ++i)
    ASSERT_EQ(data.AddResult(CString(("t" + std::to_string(i)).c_str()), CString(("d" + std::to_string(i) + ".DXF").c_str()),
                             "r.RTF"),
              1);
  EXPECT_EQ(data.AddResult("多余", "x.DXF", "x.RTF"), 0);
  EXPECT_EQ(data.SetResult(41, "多余", "x.DXF", "x.RTF"), 0);
  EXPECT_EQ(data.GetDxfFileName(40), "d40.DXF");
  EXPECT_EQ(data.GetDxfFileName(41), "");
  CJsBaseData copy;
  copy = data;
  EXPECT_EQ(copy.GetResultNum(), 41);

  FILE* fp = std::tmpfile();
  ASSERT_EQ(data.SaveData(fp), 1);
  std::fputs("after the block\n", fp);
  std::rewind(fp);
  CJsBaseData wide;
  wide.WidenResults(41);
  ASSERT_EQ(wide.LoadData(fp), 1);
  EXPECT_EQ(wide.GetResultNum(), 41);
  EXPECT_EQ(wide.GetResultTitle(40), "t40");
  std::rewind(fp);
  CJsBaseData plain;
  ASSERT_EQ(plain.LoadData(fp), 1);
  EXPECT_EQ(plain.GetResultNum(), 30);
  EXPECT_EQ(plain.GetDxfFileName(29), "d29.DXF");
  EXPECT_EQ(plain.GetDxfFileName(30), "");
  char rest[32];
  ASSERT_TRUE(std::fgets(rest, sizeof rest, fp));
  EXPECT_STREQ(rest, "after the block\n");
  std::fclose(fp);
  // Saved again, the list at 30 writes the 30 it holds.
  FILE* again = std::tmpfile();
  ASSERT_EQ(plain.SaveData(again), 1);
  std::rewind(again);
  char head[64];
  ASSERT_TRUE(std::fgets(head, sizeof head, again));
  EXPECT_STREQ(head, "##JsBaseData,1,30\n");
  std::fclose(again);
}

TEST(BaseBlock, OversizedCountKeepsThirtyAndConsumesItsLines) {
  std::string block = "##JsBaseData,1,32\n##Name n\n##Title t\n";
  for (int i = 0; i < 32; ++i) block += "##ChaXun,t" + std::to_string(i) + ",d" + std::to_string(i) + ".DXF,r.RTF\n";
  block += "next\n";
  FILE* fp = std::tmpfile();
  std::fputs(block.c_str(), fp);
  std::rewind(fp);
  CJsBaseData data;
  ASSERT_EQ(data.LoadData(fp), 1);
  EXPECT_EQ(data.GetResultNum(), 30);
  EXPECT_EQ(data.GetDxfFileName(29), "d29.DXF");
  char rest[16];
  ASSERT_TRUE(std::fgets(rest, sizeof rest, fp));
  EXPECT_STREQ(rest, "next\n");
  std::fclose(fp);
}

TEST(BaseBlock, PathNamesAreRefusedWhenSetAndWhenRead) {
  CJsBaseData data;
  for (const char* bad : {"../x.DXF", "/etc/passwd", "sub/x.DXF", "..\\x.DXF", ".."})
    EXPECT_EQ(data.AddResult("t", bad, "r.RTF"), 0) << bad;
  EXPECT_EQ(data.SetResult(0, "t", "d.DXF", "/tmp/r.RTF"), 0);
  EXPECT_EQ(data.GetResultNum(), 0);

  ClearMessageLog();
  FILE* fp = std::tmpfile();
  std::fputs("##JsBaseData,1,2\n##Name n\n##Title t\n##ChaXun,a,../../x.DXF,/etc/passwd\n##ChaXun,b,ok.DXF,ok.RTF\n",
             fp);
  std::rewind(fp);
  ASSERT_EQ(data.LoadData(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(data.GetResultNum(), 2);
  EXPECT_EQ(data.GetResultTitle(0), "a");
  EXPECT_EQ(data.GetDxfFileName(0), "");
  EXPECT_EQ(data.GetRtfFileName(0), "");
  EXPECT_EQ(data.GetDxfFileName(1), "ok.DXF");
  EXPECT_EQ(MessageLog().size(), 2u);
}

TEST_F(ItemFiles, RemoveResultFilesDeletesOnlyTheListedFilesInTheWorkFolder) {
  const std::string outsideName = "dk_outside_" + std::to_string(getpid()) + ".DXF";
  const std::string outside = dir_ + "../" + outsideName;
  WriteFile(outside, "keep");
  WriteFile(path("a_JT.DXF"), "x");
  WriteFile(path("a.RTF"), "x");
  WriteFile(path("a_1.cst"), "x");      // found without regard to letter case
  WriteFile(path("uncounted.DXF"), "x");
  CJsBaseData data;
  data.AddResult("计算简图", "a_JT.DXF", "a.RTF", "a_1.CST");
  data.AddResult("缺少的", "missing.DXF", "a.RTF");
  data.SetResult(2, "不计数", "uncounted.DXF", "");
  data.m_strResultDxf[1] = ("../" + outsideName).c_str();  // as a crafted item file could set it
  EXPECT_EQ(data.Remove_Result_Files(), 1);
  EXPECT_FALSE(paths::FileExists(path("a_JT.DXF").c_str()));
  EXPECT_FALSE(paths::FileExists(path("a.RTF").c_str()));
  EXPECT_FALSE(paths::FileExists(path("a_1.cst").c_str()));
  EXPECT_TRUE(paths::FileExists(path("uncounted.DXF").c_str()));
  EXPECT_TRUE(paths::FileExists(outside.c_str()));
  std::remove(outside.c_str());
}

TEST(BaseData, VirtualSlotsAndCopy) {
  CJsBaseData a;
  EXPECT_EQ(a.SetFileName("&ZQ_0003"), 1);
  EXPECT_EQ(a.m_strBaseName, "&ZQ_0003");
  EXPECT_EQ(a.Is_HNT_GangJin(), 0);
  a.AddResult("计算简图", "&ZQ_0003_ZQ_JT.DXF", "&ZQ_0003_ZQ.RTF");
  a.AddExcerpt("(一) 各级加荷的沉降计算", "最终地基总沉降");
  CJsBaseData b;
  b = a;
  EXPECT_EQ(b.GetDxfFileName(0), "&ZQ_0003_ZQ_JT.DXF");
  EXPECT_EQ(b.m_nExcerptNum, 1);
  EXPECT_EQ(b.GetDxfFileName(30), "");
  EXPECT_EQ(b.GetDxfFileName(-1), "");
}

}  // namespace
