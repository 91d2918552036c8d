// The default item of each item type through the whole calculate command:
// its book with the sections of its target in order, every drawing of the
// book and of the result list readable, and the book expanded by the report
// view into rich text that LibreOffice reads.
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QTextDocument>

#include "drawkit3d/gui/report_book.h"
#include "test_settle_driver_support.h"

namespace {

using namespace driver_test;

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "settle_driver_book";
    static char* argv[] = {name, nullptr};
    m_app = new QApplication(argc, argv);
  }
  void TearDown() override {
    delete m_app;
    m_app = nullptr;
  }

 private:
  QApplication* m_app = nullptr;
};
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

const char kSoffice[] = "/usr/bin/soffice";

// LibreOffice's text of each RTF file (empty when it could not convert one).
std::vector<std::string> ConvertWithLibreOffice(const std::string& folder, const std::vector<std::string>& rtfs) {
  const std::string out = folder + "lo/";
  std::filesystem::create_directories(out);
  const std::string profile = "file:///tmp/settle-driver-lo-" + std::to_string(getpid());
  std::string cmd = std::string(kSoffice) + " --headless -env:UserInstallation=" + profile +
                    " --convert-to txt:Text --outdir '" + out + "'";
  for (const auto& r : rtfs) cmd += " '" + r + "'";
  cmd += " >/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  std::system(("rm -rf /tmp/settle-driver-lo-" + std::to_string(getpid())).c_str());
  std::vector<std::string> texts;
  for (const auto& r : rtfs) {
    const std::string stem = std::filesystem::path(r).stem().string();
    const std::string txt = out + stem + ".txt";
    texts.push_back(rc == 0 && std::filesystem::exists(txt) ? enc::StoredToUtf8(suite_test::ReadFile(txt)) : "");
  }
  return texts;
}

class SettleDriverBook : public WorkFolder {};

TEST_F(SettleDriverBook, DefaultItemsOfEveryTypeGiveTheirBooks) {
  CSoftSoilData simple;
  CComplexSubgradeData complex;
  CSimpleDamData dam;
  CComplexDamData complexDam;
  struct Case {
    CSoftSoilData* item;
    const char* base;
  };
  const Case cases[] = {{&simple, "&ZQ_0001"}, {&complex, "&ZQ_0002"}, {&dam, "&ZQ_0003"}, {&complexDam, "&ZQ_0004"}};
  const std::vector<std::string> titles = {"(一) 各级加荷的沉降计算",   "(二) 路面竣工时及以后的沉降计算",
                                           "(三) 填土--时间--沉降曲线", "(四) 填土--时间--固结度曲线",
                                           "(五) 稳定计算",             "地基承载力计算"};
  std::vector<std::string> rtfs, firstLines;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    int ok = 0;
    const std::string book = Calculate(c.item, c.base, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(SectionTitles(book), titles);
    // The stage stabilities are written in the book's encoding like every other section.
    EXPECT_NE(book.find("      滑动圆心           = ("), std::string::npos);
    EXPECT_NE(book.find("      滑动安全系数       = "), std::string::npos);

    // The drawings: those the book shows and every one written beside it.
    const std::vector<std::string> shown = DrawingBlocks(book);
    ASSERT_FALSE(shown.empty());
    for (const auto& name : shown) EXPECT_TRUE(InWork(name)) << name;
    std::vector<std::string> written;
    for (const auto& e : std::filesystem::directory_iterator(m_work.Path()))
      if (e.path().extension() == ".DXF" && e.path().filename().string().rfind(c.base, 0) == 0)
        written.push_back(e.path().string());
    // The sketch, four basins and the stage stabilities at least.
    EXPECT_GE(written.size(), 7u);
    EXPECT_EQ(UnreadableDrawings(written), std::vector<std::string>());

    // The report view's expansion: every block understood, every drawing a picture.
    QTextDocument doc;
    ASSERT_EQ(LoadReportFile(m_bookPath.c_str(), &doc), 1);
    ReportExpandStats stats;
    ExpandReportScripts(&doc, G_strWorkPath, &stats);
    EXPECT_EQ(stats.pictures, static_cast<int>(shown.size()));
    EXPECT_EQ(stats.skipped, 0);
    EXPECT_EQ(doc.toPlainText().indexOf("VarnothScript"), -1);
    const std::string rtf = m_work.File(std::string(c.base) + "_ZQ.RTF");
    ASSERT_EQ(SaveReportRtf(doc, rtf.c_str()), 1);
    rtfs.push_back(rtf);
    firstLines.push_back(Lines(book)[1]);
  }

  if (access(kSoffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const std::vector<std::string> texts = ConvertWithLibreOffice(m_work.Folder(), rtfs);
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(rtfs[i]);
    ASSERT_FALSE(texts[i].empty()) << "LibreOffice could not read the book";
    EXPECT_NE(texts[i].find("Varnoth软土地基路堤设计软件"), std::string::npos);
    EXPECT_NE(texts[i].find(firstLines[i]), std::string::npos);
    for (const auto& t : titles) EXPECT_NE(texts[i].find(t), std::string::npos) << t;
  }
}

}  // namespace
