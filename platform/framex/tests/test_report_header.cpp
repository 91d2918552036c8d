// The header and closing lines of calculation books, recorded as the book receives them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "framex/report_header.h"
#include "framex_test_env.h"
#include "mfc/encoding.h"

namespace {

// A book that keeps its lines instead of writing them.
class CRecordRTF : public CRTF {
 public:
  std::vector<std::string> lines;
  std::vector<int> sizes;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[1024];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    std::string s = buf;
    if (!s.empty() && s.back() == '\n') s.pop_back();
    lines.push_back(s);
    return 1;
  }
};

class ReportHeader : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() / ("framex-hdr-" + std::to_string(getpid()));
    std::filesystem::create_directories(m_dir);
    m_oldWork = G_strWorkPath;
    m_oldGuifan = G_guifan;
    G_strWorkPath = (m_dir.string() + "/").c_str();
    ClearFramexProjectInfo();
  }
  void TearDown() override {
    G_strWorkPath = m_oldWork;
    G_guifan = m_oldGuifan;
    ClearFramexProjectInfo();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  std::filesystem::path m_dir;
  CString m_oldWork;
  int m_oldGuifan = 0;
};

TEST_F(ReportHeader, WritesTheBookHeaderInCallOrder) {
  G_guifan = 2010;
  FramexProjectInfo info;
  info.name = "某路基工程";
  info.number = "2024-017";
  info.designTime = "2024年5月";
  info.standard = 2;
  SetFramexProjectInfo(info);
  SetFramexProgramInfo("Fenbed", "2.0");

  CRecordRTF rtf;
  EXPECT_EQ(WriteJssName(&rtf, "软土路基计算书"), 1);
  EXPECT_EQ(WriteGCXX(&rtf), 1);
  EXPECT_EQ(WriteGuiFan(&rtf, 17), 1);
  EXPECT_EQ(WriteDivLine(&rtf), 1);
  EXPECT_EQ(WriteQKVer(&rtf), 1);
  const std::vector<std::string> want = {
      "软土路基计算书",
      "工程名称：某路基工程",
      "工程编号：2024-017",
      "设计时间：2024年5月",
      "设计依据：",
      "    《混凝土结构设计规范》GB 50010-2010",
      "    《建筑抗震设计规范》GB 50011-2010",
      "────────────────────────────────────────",
      "计算程序：Fenbed  版本：2.0",
  };
  EXPECT_EQ(rtf.lines, want);
}

TEST_F(ReportHeader, DesignCodesFollowTheKindsAndTheEdition) {
  struct Case {
    int edition, kinds;
    std::vector<std::string> codes;
  } cases[] = {
      {2010, 1, {"    《混凝土结构设计规范》GB 50010-2010"}},
      {2002, 4096 | 1, {"    《混凝土结构设计规范》GB 50010-2002", "    《高层建筑混凝土结构技术规程》JGJ 3-2002"}},
      {2004, 17, {"    《公路钢筋混凝土及预应力混凝土桥涵设计规范》JTG D62-2004", "    《公路工程抗震设计规范》JTJ 004-89"}},
      {2010, 0, {}},
  };
  for (const Case& c : cases) {
    G_guifan = c.edition;
    CRecordRTF rtf;
    WriteGuiFan(&rtf, c.kinds);
    ASSERT_FALSE(rtf.lines.empty());
    EXPECT_EQ(rtf.lines[0], "设计依据：");
    EXPECT_EQ(std::vector<std::string>(rtf.lines.begin() + 1, rtf.lines.end()), c.codes) << c.edition << "/" << c.kinds;
  }
  G_guifan = 2010;
  EXPECT_STREQ(GetGuiFanName(1, 1), "《混凝土结构设计规范》");
  EXPECT_STREQ(GetGuiFanName(1, 0), "GB 50010-2010");
  EXPECT_STREQ(GetGuiFanName(77, 1), "") << "an unknown kind gives an empty text, never null";
}

TEST_F(ReportHeader, WithoutARecordTheProjectFileOfTheWorkFolderIsRead) {
  {
    std::string gbk = enc::Utf8ToGbk("堤防工程\r\nDF-3\r\n2023年\r\n1\r\n");
    FILE* f = std::fopen((m_dir / "GCXX.BOX").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(gbk.data(), 1, gbk.size(), f);
    std::fclose(f);
  }
  CRecordRTF rtf;
  EXPECT_EQ(WriteGCXX(&rtf), 1);
  const std::vector<std::string> want = {"工程名称：堤防工程", "工程编号：DF-3", "设计时间：2023年"};
  EXPECT_EQ(rtf.lines, want);
  EXPECT_EQ(GetFramexProjectInfo().standard, 1);

  // A set record wins over the file.
  FramexProjectInfo info;
  info.name = "另一工程";
  SetFramexProjectInfo(info);
  EXPECT_EQ(GetFramexProjectInfo().name, "另一工程");
}

TEST_F(ReportHeader, MissingOrShortProjectFiles) {
  FramexProjectInfo info;
  info.name = "保留";
  EXPECT_EQ(ReadGCXXFile((m_dir / "none.box").c_str(), info), 0);
  EXPECT_EQ(info.name, "保留") << "an unreadable file changes nothing";

  CRecordRTF rtf;
  EXPECT_EQ(WriteGCXX(&rtf), 1) << "no GCXX.BOX: empty fields";
  EXPECT_EQ(rtf.lines.front(), "工程名称：");

  FILE* f = std::fopen((m_dir / "short.box").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("\xEF\xBB\xBF只有名称\n", f);
  std::fclose(f);
  ASSERT_EQ(ReadGCXXFile((m_dir / "short.box").c_str(), info), 1);
  EXPECT_EQ(info.name, "只有名称") << "UTF-8 with its byte-order mark is read too";
  EXPECT_EQ(info.number, "");
  EXPECT_EQ(info.standard, 0);

  // Bytes that are no text change nothing either: no book is headed by them.
  f = std::fopen((m_dir / "damaged.box").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("\x01\x02\xFF\xFE\n\x1B[0m\n", f);
  std::fclose(f);
  info.name = "保留";
  EXPECT_EQ(ReadGCXXFile((m_dir / "damaged.box").c_str(), info), 0);
  EXPECT_EQ(info.name, "保留");
}

// A box written by a UTF-8 editor: "沉降" in UTF-8 is byte for byte GBK
// "娌夐檷", and the file, UTF-8 throughout, reads as UTF-8.
TEST_F(ReportHeader, Utf8NamesThatAreAlsoGbkReadAsUtf8) {
  FILE* f = std::fopen((m_dir / "gbk.box").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("\xE6\xB2\x89\xE9\x99\x8D\n001\n2026\n3\n", f);
  std::fclose(f);
  FramexProjectInfo info;
  ASSERT_EQ(ReadGCXXFile((m_dir / "gbk.box").c_str(), info), 1);
  EXPECT_EQ(info.name, "沉降");
  EXPECT_EQ(info.number, "001");
  EXPECT_EQ(info.standard, 3);
}

TEST_F(ReportHeader, NullBookWritesNothing) {
  EXPECT_EQ(WriteJssName(nullptr, "x"), 0);
  EXPECT_EQ(WriteGCXX(nullptr), 0);
  EXPECT_EQ(WriteGuiFan(nullptr, 17), 0);
  EXPECT_EQ(WriteDivLine(nullptr), 0);
  EXPECT_EQ(WriteQKVer(nullptr), 0);
}

TEST_F(ReportHeader, AnOpenBookCarriesTheLines) {
  FramexProjectInfo info;
  info.name = "书中工程";
  SetFramexProjectInfo(info);
  CRTF rtf;
  const std::string path = (m_dir / "book.rtf").string();
  ASSERT_EQ(rtf.Open(path.c_str()), 1);
  WriteJssName(&rtf, "标题");
  WriteGCXX(&rtf);
  const std::string text = rtf.GetRtfText();
  ASSERT_EQ(rtf.Close(), 1);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_NE(text.find("\\fs30"), std::string::npos) << "the title is set large";
}

}  // namespace
