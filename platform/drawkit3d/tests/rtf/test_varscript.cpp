// Report-script blocks: the exact bytes written and the expander that reads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"
#include "suite/test_support.h"

namespace {

std::string Written(void (*write)(std::FILE*)) {
  std::FILE* fp = std::tmpfile();
  if (!fp) return "<no file>";
  write(fp);
  std::rewind(fp);
  std::string s;
  int c;
  while ((c = std::fgetc(fp)) != EOF) s += static_cast<char>(c);
  std::fclose(fp);
  return s;
}

TEST(VarnothScript, WritesBlocksExactly) {
  EXPECT_EQ(Written([](std::FILE* fp) { VarnothScript(fp, "InsertDxf=a.dxf"); }),
            "\n%%%[VarnothScript%%%InsertDxf=a.dxf%%%VarnothScript]%%%\n");
  EXPECT_EQ(Written([](std::FILE* fp) { VarnothScript_Text(fp, "abc", 255, 1.0f); }),
            "\n%%%[VarnothScript%%%TextStyle=        255,    1.000abc%%%VarnothScript]%%%\n");
  // Texts go to the stream in GBK.
  EXPECT_EQ(Written([](std::FILE* fp) { VarnothScript_Text(fp, "满足", 16711680, 1.5f); }),
            "\n%%%[VarnothScript%%%TextStyle=   16711680,    1.500" + enc::Utf8ToGbk("满足") +
                "%%%VarnothScript]%%%\n");
  EXPECT_EQ(VarnothScript(nullptr, "x"), 0);
  EXPECT_EQ(VarnothScript_Text(nullptr, "x", 0, 1.0f), 0);
}

TEST(VarnothScript, ABookFileThatConvertsByItselfGetsEachTextOnce) {
  // "失" is the GBK pair CA A7, which is also well-formed UTF-8; a second conversion garbled it.
  suite_test::TempDir dir("varscript");
  const std::string path = dir.File("book.txt");
  std::FILE* fp = open_file(path.c_str(), "wt");
  ASSERT_NE(fp, nullptr);
  ASSERT_TRUE(IsConvertingStream(fp));
  std::fprintf(fp, "计算结果\n");
  VarnothScript_Text(fp, "      计算失败: Kc = 1.120 < 1.300", 255, 1.0f);
  std::fclose(fp);
  --JS_OpenFileNum;
  const std::string bytes = suite_test::ReadFile(path);
  EXPECT_EQ(bytes, enc::Utf8ToGbk("计算结果\n\n%%%[VarnothScript%%%TextStyle=        255,    1.000"
                                  "      计算失败: Kc = 1.120 < 1.300%%%VarnothScript]%%%\n"));
  EXPECT_FALSE(IsConvertingStream(nullptr));
}

TEST(VarnothScript, StyleFieldIsTwentyOneCharactersReadWithCommaFormat) {
  const struct {
    COLORREF colour;
    float factor;
  } cases[] = {{0, 1.0f}, {255, 2.0f}, {16711680, 0.5f}, {0xFFFFFF, 99999.0f}, {12345, -3.25f}};
  for (const auto& c : cases) {
    CString inner = VarnothScript_StyleInner("text", c.colour, c.factor);
    ASSERT_TRUE(inner.Left(10) == "TextStyle=");
    CString field = inner.Mid(10, kVarnothScriptStyleField);
    EXPECT_EQ(inner.Mid(10 + kVarnothScriptStyleField), "text") << inner.GetString();
    int colour = -1;
    float factor = 0;
    ASSERT_EQ(std::sscanf(field, "%d,%f", &colour, &factor), 2) << field.GetString();
    EXPECT_EQ(colour, static_cast<int>(c.colour));
    EXPECT_FLOAT_EQ(factor, c.factor);
  }
}

TEST(VarnothScript, ParsesRunsAndSkipsWhatItDoesNotKnow) {
  std::string text =
      "第一行\n"
      "%%%[VarnothScript%%%InsertDxf= sketch.dxf %%%VarnothScript]%%%\n"
      "%%%[VarnothScript%%%TextStyle=        255,    2.000不满足%%%VarnothScript]%%%"
      "%%%[VarnothScript%%%TextStyle=   16711680     1.000blank field%%%VarnothScript]%%%"
      "%%%[VarnothScript%%%Unknown=1%%%VarnothScript]%%%"
      "%%%[VarnothScript%%%InsertDxf=../secret.dxf%%%VarnothScript]%%%"
      "%%%[VarnothScript%%%InsertDxf=/etc/x.dxf%%%VarnothScript]%%%"
      "%%%[VarnothScript%%%InsertDxf=C:\\x.dxf%%%VarnothScript]%%%"
      "%%%[VarnothScript%%%InsertDxf=sub/x.dxf%%%VarnothScript]%%%"
      "tail %%%[VarnothScript%%%TextStyle=1,1 never closed";
  std::vector<ReportScriptRun> runs;
  EXPECT_EQ(VarnothScript_Parse(text.c_str(), runs), 6);
  ASSERT_EQ(runs.size(), 11u);
  EXPECT_EQ(runs[0].kind, ReportScriptRun::kText);
  EXPECT_EQ(runs[0].text, "第一行\n");
  EXPECT_EQ(runs[1].kind, ReportScriptRun::kDxf);
  EXPECT_EQ(runs[1].text, " sketch.dxf");  // a leading blank is part of the name
  EXPECT_EQ(runs[2].text, "\n");
  EXPECT_EQ(runs[3].kind, ReportScriptRun::kStyledText);
  EXPECT_EQ(runs[3].colour, 255u);
  EXPECT_FLOAT_EQ(runs[3].factor, 2.0f);
  EXPECT_EQ(runs[3].text, "不满足");
  EXPECT_EQ(runs[4].kind, ReportScriptRun::kStyledText);  // the blank-separated field of older writers
  EXPECT_EQ(runs[4].colour, 16711680u);
  EXPECT_EQ(runs[4].text, "blank field");
  for (int i = 5; i <= 6; ++i) {
    EXPECT_EQ(runs[static_cast<size_t>(i)].kind, ReportScriptRun::kUnknown) << i;
    EXPECT_EQ(runs[static_cast<size_t>(i)].text.Left(20), kVarnothScriptBegin);
  }
  // A leading separator or a drive is read under the work folder.
  EXPECT_EQ(runs[7].kind, ReportScriptRun::kDxf);
  EXPECT_EQ(runs[7].text, "/etc/x.dxf");
  EXPECT_EQ(runs[8].kind, ReportScriptRun::kDxf);
  EXPECT_EQ(runs[8].text, "C:\\x.dxf");
  EXPECT_EQ(runs[9].kind, ReportScriptRun::kDxf) << "a subfolder of the work folder";
  EXPECT_EQ(runs[9].text, "sub/x.dxf");
  EXPECT_EQ(runs[10].kind, ReportScriptRun::kText);
  EXPECT_EQ(runs[10].text, "tail %%%[VarnothScript%%%TextStyle=1,1 never closed");
}

// A name that names no file (empty, a folder) is a drawing that cannot be read,
// pasted as such; only a ".." part is refused.
TEST(VarnothScript, ReportDrawingsAreFilesOfTheWorkFolderOrItsSubfolders) {
  const struct {
    const char* name;
    bool taken;
  } cases[] = {{"x.dxf", true},          {"sub/x.dxf", true},      {"sub\\deep\\x.dxf", true}, {"a/./b.dxf", true},
               {"sub/../../x.dxf", false}, {"..\\x.dxf", false},    {"..", false},              {"/etc/x.dxf", true},
               {"\\srv\\x.dxf", true},   {"C:x.dxf", true},        {"/../x.dxf", false},       {"C:/a/../../x.dxf", false},       {"sub/", true},             {"", true}};
  for (const auto& c : cases) EXPECT_EQ(VarnothScript_IsWorkFolderDxfName(c.name), c.taken) << c.name;
}

TEST(VarnothScript, WrittenBlocksParseBack) {
  std::string stored = Written([](std::FILE* fp) {
    std::fputs(enc::Utf8ToGbk("计算结果：\n").c_str(), fp);
    VarnothScript(fp, "InsertDxf=挡墙.dxf");
    VarnothScript_Text(fp, "抗滑稳定满足", 16711680, 1.0f);
    VarnothScript_Text(fp, "", 255, 1.25f);
  });
  std::string text = enc::StoredToUtf8(stored);
  std::vector<ReportScriptRun> runs;
  ASSERT_EQ(VarnothScript_Parse(text.c_str(), runs), 3);
  std::vector<ReportScriptRun> blocks;
  for (const auto& r : runs)
    if (r.kind != ReportScriptRun::kText) blocks.push_back(r);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].text, "挡墙.dxf");
  EXPECT_EQ(blocks[1].text, "抗滑稳定满足");
  EXPECT_EQ(blocks[1].colour, 16711680u);
  EXPECT_EQ(blocks[2].text, "");
  EXPECT_FLOAT_EQ(blocks[2].factor, 1.25f);
  EXPECT_EQ(runs[0].text, "计算结果：\n\n");
}

}  // namespace
