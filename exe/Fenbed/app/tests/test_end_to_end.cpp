// The program from the main frame to the calculation book: on the shipped
// example project an item of each of the five item types is added, edited in
// its design dialog and calculated; the item's child frame then shows its book
// and its sketch, and the item file holds the edit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
#include <QWidget>
#include <filesystem>

#include "../fenbed_module.h"
#include "dialogs/DamDialogs.h"
#include "dialogs/SubgradeDialogs.h"
#include "drawkit3d/globals.h"
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"
#include "suite/gui_test.h"
#include "suite/fresh_frames.h"
#include "suite/test_support.h"

namespace {

using suite_test::TempDir;

std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Fenbed/").lexically_normal().string();
}

using suite_test::Pump;

void TypeInto(CTableWnd& t, int hang, int lie, const char* text) {
  t.MoveEdit(hang, lie);
  auto* edit = qobject_cast<QLineEdit*>(t.GetEditWidget());
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromUtf8(text));
  QTest::keyClick(edit, Qt::Key_Return);
}

TEST(EndToEnd, EveryItemTypeIsDesignedCalculatedAndShown) {
  TempDir work("fenbed_e2e"), cfg("fenbed_e2e_cfg"), templates("fenbed_e2e_tpl");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  theApp.SetProfilePath((cfg.Folder() + "Fenbed.ini").c_str());
  std::vector<CString> boxes, templateBoxes;
  MessageBoxHandler oldBoxes = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    // The template library is asked once (yes) and reports the stored template.
    if (t.Find("模板") >= 0) {
      templateBoxes.push_back(t);
      return static_cast<int>(IDYES);
    }
    boxes.push_back(t);
    return static_cast<int>(IDOK);
  });

  // The dialogs as the engineer answers them; `edit` is what the current design dialog does.
  int designRuns = 0;
  std::function<void(CDialog&)> edit;
  SetModalHook([&](CDialog& d) {
    if (d.GetTemplateId() == CCalcItemsDlg::IDD || d.GetTemplateId() == CTemplateChoiceDlg::DialogId()) {
      // The project's types as they are; a new item from the built-in example.
      if (auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST)); list &&
          d.GetTemplateId() == CTemplateChoiceDlg::DialogId())
        list->SetCurSel(0);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    ++designRuns;
    if (edit) edit(d);
    return d.GetModalResult();
  });

  theApp.m_lpCmdLine = work.Path().c_str();
  ASSERT_TRUE(theApp.InitInstance());
  CBaseMFrame* f = GetMainFrame();
  ASSERT_NE(f, nullptr);
  f->MoveWindow(0, 0, 1280, 800);
  std::vector<CBbDoc*> docs;
  for (CDocument* d : theApp.GetDocTemplates().front()->GetDocuments()) docs.push_back(dynamic_cast<CBbDoc*>(d));
  ASSERT_EQ(docs.size(), 5u);

  struct Case {
    int type;
    const char* description;
    const char* echo;  // a line of the book that shows the edit
  };
  const Case cases[] = {{0, "简单路基端到端", "路堤设计顶宽: 31.250(m)"},
                        {1, "复杂路基端到端", "路堤设计顶宽: 31.250(m)"},
                        {2, "简单堤坝端到端", "简单堤坝端到端"},
                        {3, "复杂堤坝端到端", "复杂堤坝端到端"},
                        {4, "路堤拓宽端到端", "路堤拓宽端到端"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    CBbDoc* doc = docs[static_cast<size_t>(c.type)];
    auto* frame = static_cast<CSplitterFrame*>(doc->GetFrames().front());
    frame->SetFocus();  // its panes become the current ones
    Pump();
    int result = -1;
    edit = [&](CDialog& d) {
      d.SetDlgItemText(1029, c.description);
      auto* sub = dynamic_cast<CSubgradeDesignDlg*>(&d);
      if (sub) TypeInto(sub->m_BasicPage.m_Table, 2, 2, "31.25");
      if (sub && c.type == 0) {
        // "将此例题加入模板库" stores the item with the description just typed.
        sub->MenuAction(CSubgradeDesignDlg::ID_ADD_TEMPLATE)->trigger();
        EXPECT_FALSE(d.IsEnded());
      }
      if (sub && c.type == 1) {
        sub->MenuAction(CSubgradeDesignDlg::IDC_CALC)->trigger();  // the menu's "计算"
      } else {
        d.ClickButton(1024);
      }
      result = d.IsEnded() ? d.GetModalResult() : -1;
    };
    const int before = G_ProjectData.Count(c.type);
    boxes.clear();
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(ID_ITEM_ADD))->Click();
    Pump();
    EXPECT_EQ(result, 0) << "the calculation ran and closed its dialog";
    ASSERT_EQ(G_ProjectData.Count(c.type), before + 1) << "the new item is kept";
    for (const CString& b : boxes) ADD_FAILURE() << b.GetString();

    // The report pane shows the expanded book; the drawing pane the sketch.
    CBbView* report = doc->ReportView();
    ASSERT_NE(report, nullptr);
    const std::string book = doc->Report()->toPlainText().toStdString();
    EXPECT_NE(book.find(c.echo), std::string::npos) << book.substr(0, 1500);
    EXPECT_EQ(book.find("%%%[VarnothScript"), std::string::npos);
    EXPECT_NE(doc->m_pDrawing, nullptr);
    // The item file was saved with the edit; its result files are on disk.
    const int number = G_ProjectData.Number(c.type, before);
    const CString base = FenbedSettings().ItemBaseName(number);
    CString name;
    ASSERT_EQ(CBbDoc::ReadItemName(base + ".DAT", name), 1);
    EXPECT_EQ(name, c.description);
    EXPECT_EQ(suite_test::ReadFile(work.File((base + "_ZQ.RTF").GetString())).substr(0, 5), "{\\rtf");
    EXPECT_TRUE(std::filesystem::exists(work.File((base + "_ZQ_JT.DXF").GetString())));
    f->MDIGetActive()->MDIMaximize();
    Pump(100);
    QImage shot = f->m_hWnd->grab().toImage();
    EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + "e2e_type" + CString(std::to_string(c.type).c_str()) +
                                             ".png").GetString())));
  }
  EXPECT_EQ(designRuns, 5);
  ASSERT_EQ(templateBoxes.size(), 2u);
  EXPECT_NE(templateBoxes[1].Find("简单路基端到端"), -1) << templateBoxes[1].GetString();
  EXPECT_TRUE(std::filesystem::exists(templates.File("Fenbed_0001.DAT")));
  EXPECT_FLOAT_EQ(FenbedSimpleSubgrade().m_fTopWidth, 31.25f);

  edit = nullptr;
  SetModalHook(nullptr);
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  f->SendMessage(WM_CLOSE);
  Pump();
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance("VR_QK40_FENBED_MAINWND");
  SetMessageBoxHandler(oldBoxes);
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/fenbed-e2e-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  g_bStopStability = 0;
  return RUN_ALL_TESTS();
}
