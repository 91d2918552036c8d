// The main input dialog run modally through the layer's hook: every grid of
// every page clicked and typed into through the window, the method choice
// rebuilding the method page, a refused input keeping the dialog open, and the
// calculate command writing the book. Screenshots of each page go beside the test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "dialogs/TreatMainDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::TempDir;

bool LogHas(const std::string& text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

class MainDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    G_strWorkPath += "/";
    JS_ERROR_CODE = 0;
    ClearMessageLog();
    item.m_strName = "例题";
  }
  // Runs the dialog on the item; act does what the engineer does.
  int Run(const std::function<void(CTreatMainDlg&)>& act) {
    int result = -100;
    suite_test::WithDialog([&] { result = RunTreatMainDialog(item, "&GQTX_0001", nullptr); },
                           [&](CDialog& d) {
                             auto* dlg = dynamic_cast<CTreatMainDlg*>(&d);
                             ASSERT_NE(dlg, nullptr);
                             act(*dlg);
                             open = !dlg->IsEnded();
                           });
    return result;
  }
  TempDir work{"grout_dialog"};
  CTreatItem item;
  bool open = false;
};

TEST_F(MainDialog, EveryGridOfEveryPageTakesInputThroughTheWindow) {
  Run([&](CTreatMainDlg& d) {
    const std::vector<std::string> lines = suite_test::ClickEveryGrid(d);
    EXPECT_GE(lines.size(), 4u);
    for (const std::string& f : suite_test::Faults(lines)) ADD_FAILURE() << f;
    for (const std::string& c : suite_test::LookAtEveryTab(d, "grout_main_dialog")) ADD_FAILURE() << c;
  });
}

TEST_F(MainDialog, ChoosingAPileMethodRebuildsTheMethodPage) {
  Run([&](CTreatMainDlg& d) {
    EXPECT_EQ(d.m_tabMethod.GetHangNum(), 10);  // the method and the cushion's nine inputs
    EXPECT_EQ(std::string(d.m_tabMethod.Text(2, 1).GetString()), "垫层材料类型");
    EXPECT_EQ(std::string(d.m_tabMethod.Text(2, 2).GetString()), "A");
    item.m_nMethod = 3;
    d.SendMessage(treat_tables::kDataChanged, 0, 0);
    EXPECT_EQ(std::string(d.m_tabMethod.Text(2, 1).GetString()), "桩布置形式");
    EXPECT_NE(d.m_tabMethod.GetHangNum(), 10);
    d.ClickButton(CTreatMainDlg::IDC_RETURN);
  });
  EXPECT_EQ(item.m_nMethod, 3);
  EXPECT_FALSE(open);
}

TEST_F(MainDialog, RefusedInputKeepsTheDialogOpenAndWritesNothing) {
  item.m_Foundation.m_fD = 0.0f;
  Run([&](CTreatMainDlg& d) {
    d.ClickButton(CTreatMainDlg::IDC_CALC);
    EXPECT_FALSE(d.IsEnded());
  });
  EXPECT_TRUE(LogHas("警告：基础埋深小于0.0!"));
  EXPECT_FALSE(std::filesystem::exists(work.File("&GQTX_0001_GQTX_JT.RTF")));
}

TEST_F(MainDialog, CalculateWritesTheBookAndCloses) {
  const int r = Run([&](CTreatMainDlg& d) { d.ClickButton(CTreatMainDlg::IDC_CALC); });
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(open);
  const std::string book = suite_test::ReadFile(work.File("&GQTX_0001_GQTX_JT.RTF"));
  EXPECT_EQ(book.rfind("{\\rtf", 0), 0u);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "例题");
  for (const char* suffix : {"_GQTX_JT.DXF", "_GQTX_JG.DXF", "_GQTX_CJ.DXF", "_GQTX_SG.DXF"})
    EXPECT_TRUE(std::filesystem::exists(work.File(std::string("&GQTX_0001") + suffix))) << suffix;
  EXPECT_FALSE(std::filesystem::exists(work.File(".~calc_&GQTX_0001"))) << "the staging folder is gone";
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/grout-dialog-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
