#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/dataline.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

namespace {

std::string fixture(const char* name) { return std::string(SUITE_TEST_DATA) + name; }

using suite_test::ReadFile;
using suite_test::WriteFile;

// Every line fgets_skip_comment hands out, in order.
std::vector<std::string> read_all(FILE* fp, int size, const char* mark = kCommentMark) {
  std::vector<std::string> lines;
  std::vector<char> buf(static_cast<size_t>(size));
  while (fgets_skip_comment(buf.data(), size, fp, mark)) lines.push_back(buf.data());
  return lines;
}

class WorkFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/dk_core_XXXXXX";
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
  std::string dir_;
};

TEST(FgetsSkipComment, GbkCrlfAndUtf8FilesReadTheSame) {
  FILE* gbk = std::fopen(fixture("core_item_gbk.dat").c_str(), "rb");
  FILE* utf8 = std::fopen(fixture("core_item_utf8.dat").c_str(), "rb");
  ASSERT_TRUE(gbk && utf8);
  auto a = read_all(gbk, 290);
  auto b = read_all(utf8, 290);
  std::fclose(gbk);
  std::fclose(utf8);
  const std::vector<std::string> want = {"TestItem_V10\n", "5.500000,3,淤泥质黏土,\n", "2, 12.250000\n"};
  EXPECT_EQ(a, want);
  EXPECT_EQ(b, want);
}

TEST(FgetsSkipComment, ExplicitMarkKeepsHashLines) {
  char path[] = "/tmp/dk_mark_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  WriteFile(path, "; 注释\n###TuCeng\n1,2,3\n;\n");
  FILE* fp = std::fopen(path, "r");
  auto lines = read_all(fp, 290, ";");
  std::fclose(fp);
  std::remove(path);
  EXPECT_EQ(lines, (std::vector<std::string>{"###TuCeng\n", "1,2,3\n"}));
}

TEST(FgetsSkipComment, LongLinesAreCutWholeAndTheRestConsumed) {
  char path[] = "/tmp/dk_long_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  std::string chinese;
  for (int k = 0; k < 500; ++k) chinese += "土";
  // GBK: 2 bytes a character on disk, 3 in UTF-8; the last line has no line end.
  WriteFile(path, enc::Utf8ToGbk(chinese) + "\r\n" + std::string(600, 'x') + "\nlast");
  FILE* fp = std::fopen(path, "rb");
  auto lines = read_all(fp, 290);
  std::fclose(fp);
  std::remove(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 289u);  // 96 whole characters and "\n" fill the 289 bytes
  EXPECT_TRUE(enc::IsValidUtf8(lines[0]));
  EXPECT_EQ(lines[0].back(), '\n');
  EXPECT_EQ(lines[1], std::string(288, 'x') + "\n");
  EXPECT_EQ(lines[2], "last");
}

// A byte-limited read takes the file in parts of at most `stored` bytes, the
// line end counted, and never splits a character between two parts.
TEST_F(WorkFolder, StoredBytesAreReadInPartsOfWholeCharacters) {
  const struct {
    const char* what;
    std::string bytes;
    int stored;
    std::vector<std::string> parts;  // UTF-8
  } cases[] = {
      {"GBK, the limit after a character", "ab\xB3\xA4" "cd\n", 4, {"ab长", "cd\n"}},
      {"GBK, the limit inside a character", "ab\xB3\xA4" "cd\n", 3, {"ab", "长c", "d\n"}},
      {"UTF-8, the limit inside a character", "ab\xE9\x95\xBF" "cd\n", 3, {"ab", "长", "cd\n"}},
      {"a short CRLF line whole", "ab\r\ncd", 10, {"ab\n", "cd"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(dir_ + "parts.dat", c.bytes);
    FILE* fp = open_file_no_comment("parts.dat", "rt");
    ASSERT_NE(fp, nullptr);
    std::vector<std::string> got;
    char buf[64];
    while (fgets_stored_bytes(buf, sizeof buf, c.stored, fp)) got.push_back(buf);
    close_file(fp);
    EXPECT_EQ(got, c.parts);
  }
}

// A book's column of Chinese texts lines up in the stored file as its printf
// widths count there: two bytes a character.
TEST_F(WorkFolder, StoredFieldWidthPadsTextsAsTheStoredFileCountsThem) {
  struct {
    int width;
    const char* text;
    const char* stored;  // UTF-8 of what the file holds
  } cases[] = {{15, "远离水跃", "       远离水跃|"},
               {15, "淹没溢流\n", "      淹没溢流\n|"},
               {13, "自由溢流", "     自由溢流|"},
               {6, "(m)", "   (m)|"},
               {4, "消力池深度", "消力池深度|"}};
  for (const auto& c : cases) {
    FILE* fp = open_file("column.txt", "wt");
    ASSERT_NE(fp, nullptr);
    std::fprintf(fp, "%*s|", StoredFieldWidth(c.width, c.text), c.text);
    ASSERT_EQ(std::fclose(fp), 0);
    --JS_OpenFileNum;
    EXPECT_EQ(enc::GbkToUtf8(ReadFile(dir_ + "column.txt")), c.stored) << c.text;
  }
}

TEST_F(WorkFolder, OpenFileResolvesBareNamesAndCountsOpens) {
  WriteFile(dir_ + "&ZQ_0001.DAT", "1\n");
  FILE* fp = open_file_no_comment("&zq_0001.dat", "rt");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(JS_OpenFileNum, 1);
  std::fclose(fp);
  --JS_OpenFileNum;
  EXPECT_TRUE(if_file_exist("&ZQ_0001.dat"));

  EXPECT_EQ(open_file_no_comment("missing.dat", "rt"), nullptr);
  EXPECT_EQ(JS_ERROR_CODE, 0);
  EXPECT_TRUE(MessageLog().empty());

  EXPECT_EQ(open_file("missing.dat", "rt"), nullptr);
  EXPECT_EQ(JS_ERROR_CODE, JS_ERROR_OPEN_FILE);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_NE(MessageLog()[0].text.Find("文件打不开"), -1);
  EXPECT_NE(MessageLog()[0].text.Find("missing.dat"), -1);
  EXPECT_EQ(JS_OpenFileNum, 0);
}

// A data line read by its format tells a whole line from a short, unreadable
// or missing one; comment lines are passed over; the stream's count goes back
// when it is closed.
TEST_F(WorkFolder, DataLinesAreReadWholeOrReportedShort) {
  WriteFile(dir_ + "lines.dat", "##heading\n1,2.5,3\n1,2.5\n1,x,3\n1,2.5,3,4\n");
  FILE* fp = open_file_no_comment("lines.dat", "rt");
  ASSERT_NE(fp, nullptr);
  int a = 0, c = 0;
  float b = 0;
  EXPECT_TRUE(read_data_line(fp, "%d,%f,%d", &a, &b, &c));
  EXPECT_EQ(c, 3);
  c = 7;
  EXPECT_EQ(scan_data_line(fp, "%d,%f,%d", &a, &b, &c), 2);
  EXPECT_EQ(c, 7) << "a value the line lacks keeps what it held";
  EXPECT_FALSE(read_data_line(fp, "%d,%f,%d", &a, &b, &c));
  EXPECT_TRUE(read_data_line(fp, "%d,%f,%d", &a, &b, &c)) << "a line may hold more than the format names";
  EXPECT_EQ(scan_data_line(fp, "%d", &a), -1) << "the end of the file";
  EXPECT_FALSE(read_data_line(fp, "%d", &a));
  EXPECT_EQ(JS_OpenFileNum, 1);
  EXPECT_EQ(close_file(fp), 0);
  EXPECT_EQ(JS_OpenFileNum, 0);
}

TEST_F(WorkFolder, WritingThroughOpenFileReplacesTheFileAtClose) {
  WriteFile(dir_ + "grid.dat", "old\n");
  FILE* fp = open_file("grid.dat", "wt");
  ASSERT_NE(fp, nullptr);
  fprintf_stored(fp, "%s,%d\n", "孔隙水压力", 3);
  std::fflush(fp);
  EXPECT_EQ(ReadFile(dir_ + "grid.dat"), "old\n");  // nothing lost while the new one is written
  EXPECT_EQ(std::fclose(fp), 0);
  EXPECT_EQ(ReadFile(dir_ + "grid.dat"), enc::Utf8ToGbk("孔隙水压力,3\n"));

  // A folder that cannot take the file: the open fails and the error is told.
  EXPECT_EQ(open_file((dir_ + "no/such/folder/x.dat").c_str(), "wt"), nullptr);
  EXPECT_EQ(JS_ERROR_CODE, JS_ERROR_OPEN_FILE);
}

TEST_F(WorkFolder, CopyInWorkPath) {
  WriteFile(dir_ + "Fenbed.PRJ", "project");
  WriteFile(dir_ + "Fenbed.BAK", "backup");
  EXPECT_EQ(CopyFile_InWorkPath("Missing.PRJ", "Fenbed.BAK"), 0);
  EXPECT_EQ(ReadFile(dir_ + "Fenbed.BAK"), "backup");
  EXPECT_EQ(CopyFile_InWorkPath("Fenbed.PRJ", "Fenbed.BAK"), 1);
  EXPECT_EQ(ReadFile(dir_ + "Fenbed.BAK"), "project");
}

TEST_F(WorkFolder, MakeDirectoryCreatesParents) {
  std::string deep = dir_ + "a/b\\c/";
  EXPECT_NE(MakeDirectory(deep.c_str()), 0);
  EXPECT_TRUE(paths::FolderExists((dir_ + "a/b/c").c_str()));
  EXPECT_NE(MakeMutDir((dir_ + "a/b").c_str()), 0);  // already there
  WriteFile(dir_ + "file", "x");
  EXPECT_EQ(MakeDirectory((dir_ + "file/sub").c_str()), 0);
  EXPECT_EQ(MakeDirectory(""), 0);
}

TEST_F(WorkFolder, FindBiaoShiLeavesTheFileAtTheMarkerLine) {
  WriteFile(dir_ + "slope.dat", enc::Utf8ToGbk("##坡线数据\n1,2\n##土层数据\n3,4\n"));
  FILE* fp = std::fopen((dir_ + "slope.dat").c_str(), "rb");
  char buf[290];
  ASSERT_EQ(Find_BiaoShi(fp, "##土层数据", 0, 999999999), 1);
  ASSERT_TRUE(fgets_skip_comment(buf, sizeof buf, fp, nullptr));
  EXPECT_STREQ(buf, "##土层数据\n");
  const long at = std::ftell(fp);
  EXPECT_EQ(Find_BiaoShi(fp, "##坡线数据", 0, 999999999), 0);  // searches on from where the file stands
  EXPECT_EQ(std::ftell(fp), at);
  std::fclose(fp);
}

TEST(ConfirmFileExt, AddsOnlyAMissingExtension) {
  struct Case {
    const char* path;
    const char* ext;
    const char* want;
  };
  const Case cases[] = {
      {"/w/wall", "dxf", "/w/wall.dxf"},     {"/w/wall.DXF", "dxf", "/w/wall.DXF"},
      {"/w/wall.v2", ".lsg", "/w/wall.v2.lsg"}, {"/w/wall.lsg", "lsg", "/w/wall.lsg"},
  };
  for (const Case& c : cases) {
    CString p(c.path);
    ConfirmFileExt(p, c.ext);
    EXPECT_EQ(p, c.want) << c.path;
  }
}

}  // namespace

TEST(OpenFile, TextWritesAreStoredAsGbk) {
  char tmpl[] = "/tmp/dk_gbk_XXXXXX";
  std::string dir = mkdtemp(tmpl);
  std::string path = dir + "/out.txt";
  FILE* fp = open_file(path.c_str(), "wt");
  ASSERT_NE(fp, nullptr);
  // A character split between two writes, and a text already in GBK.
  std::fputs("软", fp);
  std::fflush(fp);
  std::fputc('\xE5', fp);
  std::fflush(fp);
  std::fputs("\x9C\x9F,", fp);
  fprintf_stored(fp, "%s\n", "地基");
  std::fclose(fp);
  --JS_OpenFileNum;
  EXPECT_EQ(ReadFile(path), "\xC8\xED\xCD\xC1,\xB5\xD8\xBB\xF9\n");
  FILE* bin = open_file(path.c_str(), "wb");
  std::fputs("软", bin);
  std::fclose(bin);
  --JS_OpenFileNum;
  EXPECT_EQ(ReadFile(path), "软");
  std::remove(path.c_str());
  rmdir(dir.c_str());
}

// Six decimals store a slope of 0.0000125 as 0.000012; the number lines of
// data files keep every float's digits, and what is written reads back. A
// value the format's own decimals hold keeps the format's text, so a file of
// ordinary values is the one the format writes.
TEST(ExactNumbers, EveryFloatReadsBackAndOtherConversionsPrintAsPrintf) {
  suite_test::TempDir dir("exact_numbers");
  const std::string path = dir.File("n.dat");
  const float values[] = {0.0000125f, 0.1f, 96.0f, -3.75f, 1e-30f, 3.4e38f, 0.0123456789f, 0.0f};
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  for (float v : values) EXPECT_GT(fprintf_exact(fp, "%d,%f,%s\n", 7, v, "x"), 0);
  // A value no float holds keeps a double's digits; widths hold for either
  // text; other conversions print as printf prints them.
  fprintf_exact(fp, "%f|%lf|%.3f|%.3f|%10f|%-9f|%5d|%-3s|%x|%%|%ld|%c|%*d\n", 0.1, 2.5, 1.25, 1.23456, 0.0000125,
                0.0000125, 42, "ab", 255, 123456789012L, 'q', 4, 9);
  std::fclose(fp);
  const std::string text = suite_test::ReadFile(path);
  EXPECT_EQ(text.substr(0, text.find('\n')), "7,1.25e-05,x");
  EXPECT_NE(text.find("\n7,0.100000,x\n7,96.000000,x\n7,-3.750000,x\n7,1e-30,x\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n7,0.012345679,x\n7,0.000000,x\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n0.100000|2.500000|1.250|1.23456|  1.25e-05|1.25e-05 |   42|ab |ff|%|123456789012|q|   9\n"),
            std::string::npos)
      << text;
  // What the suite's field reader makes of it: the float that was written.
  size_t at = 0;
  for (float v : values) {
    const size_t end = text.find('\n', at);
    int n = 0;
    float back = -1;
    char word[8] = {};
    ASSERT_EQ(vsscanf(text.substr(at, end - at).c_str(), "%d,%f,%7s", &n, &back, word), 3);
    EXPECT_EQ(back, v) << text.substr(at, end - at);
    at = end + 1;
  }
  EXPECT_EQ(fprintf_exact(nullptr, "%f", 1.0), EOF);
}
