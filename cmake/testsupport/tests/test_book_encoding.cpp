// A book reads as one encoding: the check every program's shipped books pass,
// the faults it must see (UTF-8 lines written into a GBK book, whether read from
// the text file or from the RTF made of it), and the one converting stream that
// keeps a book's text file in one encoding whichever way its lines are written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"
#include "suite/book_text.h"
#include "suite/test_support.h"

namespace {

using suite_test::BookTextEncodingFault;
using suite_test::ReadFile;
using suite_test::RtfBookEncodingFault;
using suite_test::TempDir;

const char kHead[] = "设计项目: 土钉墙例题\n滑坡剩余下滑力计算\n";

// Every book shipped with the programs. Their recalculation is compared with
// them by each program's own example test, so a book a program writes today
// reads as they do.
TEST(BookEncoding, EveryShippedBookReadsAsOneEncoding) {
  const std::filesystem::path examples = std::filesystem::path(SUITE_TEST_SUPPORT) / "../../examples";
  ASSERT_TRUE(std::filesystem::is_directory(examples)) << examples;
  int books = 0;
  for (const auto& program : std::filesystem::directory_iterator(examples)) {
    if (!program.is_directory()) continue;
    int own = 0;
    for (const auto& f : std::filesystem::directory_iterator(program.path())) {
      std::string ext = f.path().extension().string();
      for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (ext != ".RTF") continue;
      ++books, ++own;
      const std::string bytes = ReadFile(f.path().string());
      ASSERT_EQ(bytes.compare(0, 5, "{\\rtf"), 0) << f.path();
      EXPECT_EQ(RtfBookEncodingFault(bytes), "") << f.path();
    }
    EXPECT_GT(own, 0) << program.path() << " ships no book";
  }
  EXPECT_GE(books, 40);
}

// The two books once garbled, as a word processor shows them.
TEST(BookEncoding, OnceGarbledBooksReadRightInAWordProcessor) {
  const char kSoffice[] = "/usr/bin/soffice";
  if (!std::filesystem::exists(kSoffice)) GTEST_SKIP() << "LibreOffice is not installed here";
  struct Case {
    const char* book;
    const char* line;
  };
  const Case cases[] = {{"Nailer/&TDQ_0001_TD_JT.RTF", "设计项目: 土钉墙例题"},
                        {"Pinwall/&VAV_0001_HPTL.RTF", "滑坡剩余下滑力计算"}};
  TempDir dir("book_lo");
  const std::string profile = "file://" + dir.File("profile");
  for (const Case& c : cases) {
    const std::filesystem::path rtf = std::filesystem::path(SUITE_TEST_SUPPORT) / "../../examples" / c.book;
    const std::string copy = dir.File("book.rtf");
    std::filesystem::copy_file(rtf, copy, std::filesystem::copy_options::overwrite_existing);
    const std::string cmd = std::string(kSoffice) + " --headless -env:UserInstallation=" + profile +
                            " --convert-to txt:Text --outdir '" + dir.Path() + "' '" + copy + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << c.book;
    std::string text = enc::StoredToUtf8(ReadFile(dir.File("book.txt")));
    // The text export keeps runs of blanks by pairing each with a narrow space.
    for (size_t at; (at = text.find("\xE2\x80\x86")) != std::string::npos;) text.erase(at, 3);
    EXPECT_NE(text.find(c.line), std::string::npos) << c.book << "\n" << text.substr(0, 400);
  }
}

TEST(BookEncoding, MixedTextFilesAreSeen) {
  const std::string gbk = enc::Utf8ToGbk(kHead);
  struct Case {
    const char* what;
    std::string bytes;
    bool fault;
  };
  const Case cases[] = {
      {"GBK", gbk, false},
      {"UTF-8", kHead, false},
      {"ASCII", "K = 1.300\n", false},
      {"a UTF-8 line after GBK", gbk + "计算简图\n", true},
      {"a GBK verdict after UTF-8", std::string(kHead) + enc::Utf8ToGbk("不满足\n"), true},
      {"a broken GBK pair", gbk + "\xC8\n", true},
  };
  for (const Case& c : cases) EXPECT_EQ(BookTextEncodingFault(c.bytes).empty(), !c.fault) << c.what;
}

TEST(BookEncoding, GarbledRtfBooksAreSeen) {
  TempDir dir("book_encoding");
  auto rtfOf = [&](const std::string& text) {
    const std::string txt = dir.File("b.txt"), rtf = dir.File("b.rtf");
    suite_test::WriteFile(txt, text);
    CRTF book;
    EXPECT_TRUE(book.Open(rtf.c_str()) && book.TransInTextFile(txt.c_str()) && book.Close());
    return ReadFile(rtf);
  };
  const std::string clean = rtfOf(enc::Utf8ToGbk(kHead));
  EXPECT_EQ(RtfBookEncodingFault(clean), "");
  EXPECT_NE(suite_test::RtfBookText(clean).find("土钉墙例题"), std::string::npos) << suite_test::RtfBookText(clean);
  // The old soil-nail book: UTF-8 lines with a GBK verdict, the whole judged GBK.
  EXPECT_NE(RtfBookEncodingFault(rtfOf(std::string(kHead) + enc::Utf8ToGbk("不满足\n"))), "");
}

// Plain prints, stored prints, coloured verdicts and appended lines all reach
// the file in the stream's one encoding.
TEST(BookEncoding, EveryWayOfWritingABookGivesOneEncoding) {
  TempDir dir("book_stream");
  const std::string path = dir.File("B_JT.TXT");
  FILE* fp = open_file(path.c_str(), "wt");
  ASSERT_NE(fp, nullptr);
  std::fprintf(fp, "设计项目: %s\n", "土钉墙例题");
  fprintf_stored(fp, "土钉道数 %d\n", 5);
  VarnothScript_Text(fp, "   1     1.158 < 1.300 不满足\n", 255, 1);
  std::fputs(enc::Utf8ToGbk("基坑深度\n").c_str(), fp);  // already GBK: passes unchanged
  ASSERT_EQ(std::fclose(fp), 0);
  --JS_OpenFileNum;
  fp = open_file(path.c_str(), "at");
  ASSERT_NE(fp, nullptr);
  EXPECT_TRUE(IsConvertingStream(fp));
  std::fprintf(fp, "\n计算简图及剩余下滑力曲线:\n");
  ASSERT_EQ(std::fclose(fp), 0);
  --JS_OpenFileNum;

  const std::string bytes = ReadFile(path);
  EXPECT_EQ(BookTextEncodingFault(bytes), "");
  ASSERT_EQ(enc::DecideStoredEncoding(bytes), enc::StoredEncoding::Gbk);
  const std::string text = enc::StoredToUtf8(bytes, enc::StoredEncoding::Gbk);
  for (const char* s : {"设计项目: 土钉墙例题\n", "土钉道数 5\n", "1.158 < 1.300 不满足", "基坑深度\n", "计算简图及剩余下滑力曲线:\n"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // A binary append stays a plain stream.
  fp = open_file(path.c_str(), "ab");
  ASSERT_NE(fp, nullptr);
  EXPECT_FALSE(IsConvertingStream(fp));
  std::fclose(fp);
  --JS_OpenFileNum;
}

}  // namespace
