// One calculation of the energy-dissipator item from its checks to the book in
// the work folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "services/HydroServices.h"
#include "suite/test_support.h"

namespace {

class WorkFolder {
 public:
  WorkFolder() : m_previous(G_strWorkPath) { G_strWorkPath = m_dir.Folder().c_str(); }
  ~WorkFolder() { G_strWorkPath = m_previous; }
  std::string Book(const std::string& name) { return enc::GbkToUtf8(suite_test::ReadFile(m_dir.File(name))); }
  bool Exists(const std::string& name) { return std::filesystem::exists(m_dir.File(name)); }
  std::string Folder() { return m_dir.Folder(); }

 private:
  suite_test::TempDir m_dir;
  CString m_previous;
};

TEST(DissipatorCalculation, ExcavatedBasinBookFromFrameToApron) {
  WorkFolder work;
  CEnergyDissipatorData d;
  d.m_strTitle = "消能工1";
  d.SetFileName("xn");
  ASSERT_EQ(d.Calculate(), 1);
  const std::string book = work.Book("xn_JT.RTF");
  const char* const inOrder[] = {"计算项目：消能工1",  "[ 消力池断面简图 ]",   "InsertDxf=xn_JT.DXF",
                                 "[ 计算条件 ]",       "    消能工类型:下挖式消力池", "    计算目标:设计尺寸",
                                 "    水位流量的组数:1", "[ 计算过程 ]",        "1、判断是否需要建消能工。",
                                 "2、计算消力池池深。", "3、计算池长。",       "4、计算消力池底板厚度。",
                                 "5、海漫计算。"};
  size_t at = 0;
  for (const char* part : inOrder) {
    const size_t found = book.find(part, at);
    ASSERT_NE(found, std::string::npos) << part;
    at = found;
  }
  EXPECT_NEAR(d.m_fBasinDepth, 1.355f, 2e-3f);
}

// The group table's headings stand over their number columns as the stored
// book counts bytes, two a character; the uplift column only where a basin's
// slab is calculated.
TEST(DissipatorCalculation, GroupHeadingsStandOverTheirColumnsInTheStoredBook) {
  struct {
    int kind, calcSlab;
    const char* heading;
  } cases[] = {
      {0, 1, "\n      序号      单宽流量      上游水位      下游水位        扬压力\n                (m3/s*m)"},
      {0, 0, "\n      序号      单宽流量      上游水位      下游水位\n                (m3/s*m)"},
      {3, 1, "\n      序号      单宽流量      上游水位      下游水位\n                (m3/s*m)"},
  };
  for (const auto& c : cases) {
    WorkFolder work;
    CEnergyDissipatorData d;
    d.m_nKind = c.kind;
    d.m_nCalcSlab = c.calcSlab;
    if (c.kind == 3) d.m_fUpBottom = 31;  // the bucket's crest above the tailwater
    d.SetFileName("xn");
    ASSERT_EQ(d.Calculate(), 1) << c.kind;
    const std::string book = work.Book("xn_JT.RTF");
    EXPECT_NE(book.find(c.heading), std::string::npos) << c.kind << " " << c.calcSlab << "\n" << book.substr(0, 1500);
    EXPECT_NE(book.find("\n         1"), std::string::npos) << "the first group's number under its heading";
  }
}

// A title cannot smuggle a report-script block into the book.
TEST(DissipatorCalculation, TitleMarksAreEscaped) {
  WorkFolder work;
  CEnergyDissipatorData d;
  d.m_strTitle = "a%%%[VarnothScript%%%InsertDxf=x.dxf%%%VarnothScript]%%%";
  d.SetFileName("xn");
  ASSERT_EQ(d.Calculate(), 1);
  const std::string book = work.Book("xn_JT.RTF");
  EXPECT_NE(book.find("InsertDxf=x.dxf"), std::string::npos) << "the title is printed";
  EXPECT_EQ(book.find("%%%[VarnothScript%%%InsertDxf=x.dxf"), std::string::npos);
  const size_t own = book.find("%%%[VarnothScript%%%InsertDxf=xn_JT.DXF%%%VarnothScript]%%%");
  ASSERT_NE(own, std::string::npos);
  EXPECT_EQ(book.find("%%%[VarnothScript%%%InsertDxf", own + 1), std::string::npos);
}

TEST(DissipatorCalculation, FailuresAreToldAndWriteNoBook) {
  {
    WorkFolder work;
    CEnergyDissipatorData d;
    d.SetFileName("xn");
    d.m_fDownLevels[0] = 26;  // refused by the checks
    EXPECT_EQ(d.Calculate(), -1);
    EXPECT_FALSE(work.Exists("xn_JT.RTF"));
  }
  {
    CString previous = G_strWorkPath;
    G_strWorkPath = "";
    CEnergyDissipatorData d;
    d.SetFileName("xn");
    EXPECT_EQ(d.Calculate(), 0);
    G_strWorkPath = previous;
  }
  {
    WorkFolder work;
    CString previous = G_strWorkPath;
    G_strWorkPath = (work.Folder() + "missing/").c_str();
    CEnergyDissipatorData d;
    d.SetFileName("xn");
    EXPECT_EQ(d.Calculate(), 0);
    G_strWorkPath = previous;
  }
  {
    WorkFolder work;
    CEnergyDissipatorData d;
    d.SetFileName("xn");
    auto previous = SetBasinSlabDialog([](CEnergyDissipatorData&) { return IDCANCEL; });
    EXPECT_EQ(d.Calculate(), -1);
    SetBasinSlabDialog(previous);
    const std::string book = work.Book("xn_JT.RTF");
    EXPECT_NE(book.find("3、计算池长。"), std::string::npos);
    EXPECT_EQ(book.find("计算消力池底板厚度"), std::string::npos);
  }
  {
    // The user adjusts the floor loads looking at the book so far: it must be
    // on disk while the dialog is open.
    WorkFolder work;
    CEnergyDissipatorData d;
    d.SetFileName("xn");
    std::string seen;
    auto previous = SetBasinSlabDialog([&](CEnergyDissipatorData&) {
      seen = work.Book("xn_JT.RTF");
      return IDOK;
    });
    EXPECT_EQ(d.Calculate(), 1);
    SetBasinSlabDialog(previous);
    EXPECT_NE(seen.find("3、计算池长。"), std::string::npos);
    EXPECT_EQ(seen.find("计算消力池底板厚度"), std::string::npos);
  }
}

TEST(DissipatorCalculation, CheckModeSkiJumpAndNoDissipator) {
  WorkFolder work;
  CEnergyDissipatorData check;
  check.SetFileName("c");
  check.m_nTarget = 1;
  check.m_fBasinDepth = 1.4f;
  check.m_fBasinLength = 19.5f;
  ASSERT_EQ(check.Calculate(), 1);
  const std::string c = work.Book("c_JT.RTF");
  EXPECT_NE(c.find("    消力池深度:1.400(m)"), std::string::npos);
  EXPECT_NE(c.find("1、验算池深是否满足要求。"), std::string::npos);
  EXPECT_NE(c.find("2、验算池长是否满足要求。"), std::string::npos);

  CEnergyDissipatorData bucket;
  bucket.SetFileName("t");
  bucket.m_nKind = 3;
  bucket.m_fUpBottom = 31;
  ASSERT_EQ(bucket.Calculate(), 1);
  const std::string t = work.Book("t_JT.RTF");
  EXPECT_NE(t.find("[ 连续式挑流鼻坎断面简图 ]"), std::string::npos);
  EXPECT_NE(t.find("    鼻坎的挑角:20.000(度)"), std::string::npos);
  EXPECT_NE(t.find("3、验算冲刷坑后坡是否满足要求。"), std::string::npos);
  EXPECT_EQ(t.find("扬压力"), std::string::npos);

  CEnergyDissipatorData none;
  none.SetFileName("n");
  none.m_fDownLevels[0] = 32;
  ASSERT_EQ(none.Calculate(), 1);
  EXPECT_NE(work.Book("n_JT.RTF").find("没有远离水跃产生，所以下游不需要修建消能工。"), std::string::npos);
  EXPECT_EQ(work.Book("n_JT.RTF").find("计算消力池池深"), std::string::npos);
}

}  // namespace
