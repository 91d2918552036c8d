// Lintun as a module program: a second start, the main frame on a work
// folder, a new item designed and calculated through the framework's commands,
// the item kept whole through save and reopen, a damaged item file refused and
// left as it is, and the shipped example project.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "../lintun_module.h"
#include "suite/item_handlers.h"
#include "dialogs/LiningInputDlg.h"
#include "drawkit3d/globals.h"
#include "framework/project.h"
#include "framework/querylist.h"
#include "framework/views.h"
#include "item/LiningItem.h"
#include "item/lining_drawings.h"
#include "sections/LiningSection.h"
#include "mfc/paths.h"
#include "sections/LiningShapes.h"
#include "drawkit3d/messages.h"
#include "sections/tests/line_values.h"
#include "suite/gui_test.h"
#include "suite/program_items.h"
#include "suite/second_start.h"
#include "suite/test_support.h"
#include "item/tests/run_with_sketch.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

// Whether the calculation-message window holds the text at that level.
bool LogHolds(int level, const std::string& text) {
  for (const JsMessage& m : MessageLog())
    if (m.level == level && S(m.text) == text) return true;
  return false;
}

std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Lintun/").lexically_normal().string();
}

using suite_test::Pump;

class Lintun : public ::testing::Test {
 protected:
  void SetUp() override {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(old);
  }
  CItemTypeOps& Ops() { return *LintunSettings().types[0].ops; }
  std::vector<std::string> boxes;
  MessageBoxHandler old;
};

// The shipped project as a person opens it: the item's dialog left with Esc keeps
// the item file, bytes and time.
TEST_F(Lintun, AnItemLeftWithEscKeepsItsFile) {
  TempDir work("lintun_esc"), cfg("lintun_esc_cfg");
  std::filesystem::copy(Examples(), work.Path(), std::filesystem::copy_options::recursive);
  const auto items = suite_test::AgedItemFiles(work.Path(), LintunSettings());
  ASSERT_FALSE(items.empty());
  std::vector<std::string> said;
  int left = 0;
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), suite_test::CalculateEveryItem, said, &left));
  EXPECT_EQ(left, int(items.size())) << "each item's dialog opened";
  for (const auto& [name, state] : items) EXPECT_TRUE(suite_test::StateOf(work.File(name)) == state) << name;
  {
    // A half-truncated item file: refused with a box, its dialog not opened, the file left as it is.
    const std::string cut = work.File("&LQTN_0001.DAT");
    suite_test::WriteFile(cut, ReadFile(cut).substr(0, ReadFile(cut).size() / 2));
    const auto before = suite_test::AgedItemFiles(work.Path(), LintunSettings());
    std::vector<std::string> seen;
    int opened = 0;
    suite_test::RunProgramOn(theApp, work.Path(), cfg.Folder(), suite_test::CalculateEveryItem, seen, &opened);
    EXPECT_TRUE(suite_test::StateOf(cut) == before.at("&LQTN_0001.DAT"));
    EXPECT_EQ(opened, 0) << "every dialog but the damaged item's";
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen[0].find("项目文件读不出 : " + cut), std::string::npos) << seen[0];
  }
  for (const std::string& b : said) ADD_FAILURE() << b;
}

// The toolbar holds exit and opening the project, each set apart, then the
// view commands; choosing the project's items is in the documents' control
// menu right after opening the project.
TEST_F(Lintun, TheToolbarAndTheControlMenuHoldTheProjectCommands) {
  TempDir work("lintun_toolbar"), cfg("lintun_toolbar_cfg");
  std::vector<UINT> ids;
  std::vector<std::string> control;
  auto each = [&](CBbDoc&) {
    CBaseMFrame* frame = GetMainFrame();
    if (!frame || !ids.empty()) return;
    for (int i = 0; i < frame->m_wndToolBar.GetCount(); ++i) ids.push_back(frame->m_wndToolBar.GetItemID(i));
    if (auto* mw = qobject_cast<QMainWindow*>(frame->m_hWnd); mw && !mw->menuBar()->actions().isEmpty())
      if (QMenu* menu = mw->menuBar()->actions().front()->menu())
        for (QAction* a : menu->actions()) control.push_back(a->text().toStdString());
  };
  ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Folder(), cfg.Folder(), each, boxes));
  const std::vector<UINT> expected = {57665, 0, 32818, 0, 57013, 57014, 57016, 57015, 57018, 57017, 57019};
  EXPECT_EQ(ids, expected);
  ASSERT_GE(control.size(), 3u);
  EXPECT_EQ(control[0], "打开工程");
  EXPECT_EQ(control[1], "选择计算项目");
  EXPECT_EQ(control[2], "保存数据");
}

// The book is laid out 995 pixels wide from 5 pixels in: a line of about 1200
// pixels takes two lines, and the line indicator counts both for the line
// after it.
TEST_F(Lintun, TheBookWrapsItsLinesAtAThousandPixels) {
  EXPECT_EQ(suite_test::LineAfterAWideBookLine(theApp, "lintun_wrap"), 4);
}

TEST_F(Lintun, SettingsNameTheProgramsFiles) {
  const CModuleSettings& m = LintunSettings();
  EXPECT_EQ(m.typeCount, 1);
  EXPECT_EQ(S(m.ItemFileName(1)), "&LQTN_0001.DAT");
  EXPECT_EQ(S(m.projectFile), "Lintun.PRJ");
  EXPECT_EQ(S(m.projectHeader), "Varnoth Lintun Project v1.0");
  EXPECT_EQ(S(m.templateIndex), "Lintun.MB");
  EXPECT_EQ(S(m.templateHeader), "Varnoth Lintun MoBan v1.0");
  EXPECT_EQ(S(m.templateFile), "Lintun_%04d.DAT");
  EXPECT_EQ(S(m.helpFile), "Lintun.chm");
  // A book's picture blocks: the bar faces are the one picture the program has.
  ASSERT_TRUE(m.bitmapResource);
  EXPECT_FALSE(m.bitmapResource(2019).isNull());
  EXPECT_TRUE(m.bitmapResource(2018).isNull());
  // The shell raises a running program by this class: both must spell it alike.
  EXPECT_EQ(S(m.mainWndClass), "VR_QK40_Lintun_MAINWND");
  EXPECT_EQ(S(m.frameTitle), "隧道衬砌(%s)");
  // The frame and the about box show the product name followed by this title.
  EXPECT_EQ(S(m.productTitle + m.programTitle), "Varnoth岩土工程系列软件--隧道衬砌计算软件");
  EXPECT_EQ(S(m.defaultProjectName), "****衬砌计算");
  EXPECT_EQ(S(m.defaultProjectNumber), "990001");
  EXPECT_EQ(m.frameResource, 3005u);
  EXPECT_EQ(m.docString, 3006u);
  EXPECT_EQ(S(m.types[0].name), "Varnoth隧道衬砌计算软件");
  EXPECT_EQ(m.types[0].command, 32845u);
  // The type's dispatch took 32845, so the grid-hint toggle must not answer it too.
  EXPECT_EQ(m.cmdTableTips, 32846u);
}

TEST_F(Lintun, AboutBoxNamesTheProgramAndItsVersion) {
  CString caption, title, version;
  UINT dialog = 0;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    dialog = d.GetTemplateId();
    d.GetWindowText(caption);
    d.GetDlgItemText(2018, title);
    d.GetDlgItemText(2019, version);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  theApp.OnAppAbout();
  EXPECT_EQ(dialog, 3001u);
  EXPECT_EQ(S(caption), "版本信息");
  EXPECT_EQ(S(title), "Varnoth岩土工程系列软件--隧道衬砌计算软件");
  EXPECT_EQ(S(version), "版本:6.0");
}

// The work-path dialog is 3012 with the project's name, number and design time
// in 3028 to 3030, the folder in 1088 and the industry in 3032; what is typed
// there is stored. The result-query list is window 3014 with list 3033, and a
// double click there takes the entry.
TEST_F(Lintun, WorkPathAndQueryListCarryTheProgramsNumbers) {
  TempDir work("lintun_numbers");
  const std::string fresh = work.Path() + "/project";
  UINT dialog = 0;
  std::vector<UINT> missing;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    dialog = d.GetTemplateId();
    for (UINT id : {3028u, 3029u, 3030u, 1088u, 3032u})
      if (!d.GetDlgItem(id)) missing.push_back(id);
    if (!missing.empty()) return static_cast<int>(IDCANCEL);
    d.SetDlgItemText(1088, fresh.c_str());
    d.SetDlgItemText(3028, "衬砌-3");
    d.SetDlgItemText(3029, "L-3");
    d.SetDlgItemText(3030, "2026年2月2日");
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  CProjectInfo info;
  EXPECT_NE(ChooseWorkPath(nullptr, info), 0);
  EXPECT_EQ(dialog, 3012u);
  EXPECT_TRUE(missing.empty()) << missing.front();
  EXPECT_EQ(S(info.m_strName), "衬砌-3");
  EXPECT_EQ(S(info.m_strNumber), "L-3");
  EXPECT_EQ(S(info.m_strTime), "2026年2月2日");

  CJsBaseData results;
  ASSERT_EQ(results.AddResult("内力图", "a.dxf", "a.rtf"), 1);
  ASSERT_EQ(results.AddResult("位移图", "b.dxf", "b.rtf"), 1);
  ASSERT_EQ(ShowItemDrawing(&results), 1);
  CQueryListDlg* window = QueryListWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetTemplateId(), 3014u);
  auto* list = dynamic_cast<CListBox*>(window->GetDlgItem(3033));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 2);
  list->UserDoubleClick(1);
  EXPECT_EQ(window->m_nChosen, 1);
  window->ShowWindow(SW_HIDE);
  G_strWorkPath = "";
}

// The template choice's delete takes the template's file along with its entry.
TEST_F(Lintun, TheTemplateChoicesDeleteTakesTheTemplatesFile) {
  EXPECT_TRUE(Module().templateDeleteRemovesFile);
  suite_test::TempDir templates("lintun_delete_tpl");
  suite_test::ExpectTemplateDeleteOnFile(true, templates.Folder());
}

// The template choice answers on the program's own list 3023 and delete button
// 3000: a stored template chosen in the list enables the button, which asks
// and takes the template out of the library; a double click makes the choice.
TEST_F(Lintun, TemplateChoiceAnswersOnItsOwnListAndDeleteButton) {
  TempDir templates("lintun_choice_tpl");
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  const CTemplateLibrary kept = G_TemplateLibrary;
  G_TemplateLibrary.Reset();
  G_TemplateLibrary.m_count[0] = 2;
  G_TemplateLibrary.m_number[0][0] = 7, G_TemplateLibrary.m_number[0][1] = 8;
  std::vector<std::string> asked;
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    asked.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  bool deletableFirst = true, deletableOnTemplate = false;
  int listedAfter = -1;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(3023));
    CWnd* del = d.GetDlgItem(3000);
    if (!list || !del) return static_cast<int>(IDCANCEL);
    deletableFirst = del->IsWindowEnabled();
    list->UserSelect(2);
    deletableOnTemplate = del->IsWindowEnabled();
    d.ClickButton(3000);
    listedAfter = list->GetCount();
    list->UserDoubleClick(1);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  CTemplateChoiceDlg dlg;
  dlg.m_nType = 0;
  EXPECT_EQ(dlg.GetTemplateId(), 3015u);
  EXPECT_EQ(dlg.DoModal(), IDOK) << "a double click on the list chooses";
  EXPECT_FALSE(deletableFirst) << "the built-in example is chosen first";
  EXPECT_TRUE(deletableOnTemplate);
  EXPECT_EQ(asked.size(), 1u) << "delete asks once";
  EXPECT_EQ(listedAfter, 3);
  EXPECT_EQ(G_TemplateLibrary.Count(0), 1);
  EXPECT_EQ(G_TemplateLibrary.Number(0, 0), 8);
  EXPECT_EQ(dlg.m_nChosen, 1);
  G_TemplateLibrary = kept;
  CTemplateLibrary::SetFolders("", "");
}

// The report view's go-to-line dialog and the drawing view's text-scale dialog
// are the program's 3010 and 3011, and each takes its value from the program's
// edit 3019.
TEST_F(Lintun, GoToLineAndTextScaleDialogsCarryTheProgramsNumbers) {
  const suite_test::LineAndScale r = suite_test::AnswerLineAndScale(3019);
  EXPECT_EQ(r.line, 120);
  EXPECT_FLOAT_EQ(r.ratio, 2.5f);
  EXPECT_EQ(r.answered, (std::vector<UINT>{3010, 3011}));
}

// The industry in "GCXX.BOX" is one of four; a folder shared with the other
// programs keeps the index they wrote.
TEST_F(Lintun, TheProjectsIndustryIsOneOfFour) {
  TempDir work("lintun_industry");
  const struct {
    const char* line;
    int industry;
  } cases[] = {{"7", 3}, {"3", 3}, {"", 0}, {"-2", 0}, {"1", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    suite_test::WriteFile(work.File("GCXX.BOX"), std::string("名称\n990001\n2026年1月1日 08:00:00\n") + c.line + "\n");
    CProjectInfo info;
    info.Read(work.Folder().c_str());
    EXPECT_EQ(info.m_nStandard, c.industry);
  }
  EXPECT_EQ(S(LintunSettings().standards.front()), "其它行业");
  EXPECT_EQ(S(LintunSettings().standards.back()), "水利行业");
}

TEST_F(Lintun, SecondStartWithTheLockHeldEndsAtOnce) {
  const suite_test::SecondStart r = suite_test::RunSecondStart("Lintun", "VR_QK40_Lintun_MAINWND", "Lintun.PRJ");
  ASSERT_TRUE(r.started) << "the program is built and its lock taken";
  EXPECT_TRUE(r.exited) << "it did not wait for a dialog (" << r.elapsedMs << " ms)";
  EXPECT_FALSE(r.wroteProject) << "nothing written";
}

// Every section type with a value of its own: save, reopen, save again gives
// the same bytes and the same values.
TEST_F(Lintun, TheItemKeepsAllFourteenBlocksThroughSaveAndReopen) {
  TempDir dir("lintun_blocks");
  Ops().ResetToDefault();
  CLiningItem& item = LintunItem();
  for (int type = 0; type < CLiningItem::kSectionTypes; ++type) {
    lining::CLiningSection* s = item.GetSection(type);
    s->m_fE = 20000.0f + float(type);
    s->m_nIterMax = 11 + type;
  }
  item.m_nSectionType = 9;
  const std::string a = dir.File("a.dat"), b = dir.File("b.dat");
  ASSERT_EQ(Ops().SaveFile(a.c_str()), 1);
  Ops().ResetToDefault();
  ASSERT_EQ(Ops().LoadFile(a.c_str()), 1);
  ASSERT_EQ(Ops().SaveFile(b.c_str()), 1);
  EXPECT_TRUE(ReadFile(a) == ReadFile(b));
  EXPECT_EQ(item.m_nSectionType, 9);
  for (int type = 0; type < CLiningItem::kSectionTypes; ++type) {
    EXPECT_FLOAT_EQ(item.GetSection(type)->m_fE, 20000.0f + float(type)) << type;
    EXPECT_EQ(item.GetSection(type)->m_nIterMax, 11 + type) << type;
  }
  EXPECT_TRUE(boxes.empty());
}

// The result names follow the item being handled, whatever its file says.
TEST_F(Lintun, ResultNamesFollowTheItemsOwnBase) {
  TempDir dir("lintun_names");
  Ops().ResetToDefault();
  LintunItem().AddResult("计算书", "&LQTN_0007_HTL_JT.DXF", "&LQTN_0007_HTL_JT.RTF");
  Ops().SetResultFiles("&LQTN_0002");
  EXPECT_EQ(S(LintunItem().GetDxfFileName(0)), "&LQTN_0002_HTL_JT.DXF");
  EXPECT_EQ(S(LintunItem().GetRtfFileName(0)), "&LQTN_0002_HTL_JT.RTF");
  EXPECT_EQ(LintunItemBase(), "&LQTN_0002");
}

// The whole program on an empty work folder: a new item from the built-in
// example, calculated in its dialog; the item then opens showing its book
// and first drawing, and a damaged item file is refused and left untouched.
// The item bar's 增, 删 and 算, as the program numbers them; so too the
// template choice dialog, its list and its delete button.
constexpr int kAddItem = 3016, kDeleteItem = 3017, kCalcItem = 3018;
constexpr UINT kTemplateChoice = 3015, kTemplateList = 3023, kTemplateDelete = 3000;

TEST_F(Lintun, NewItemIsDesignedCalculatedAndShown) {
  TempDir work("lintun_e2e"), cfg("lintun_e2e_cfg"), templates("lintun_e2e_tpl");
  CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
  theApp.SetProfilePath((cfg.Folder() + "Lintun.ini").c_str());
  std::vector<UINT> opened;
  std::function<void(CLiningInputDlg&)> edit;
  bool choiceSeen = false;
  SetModalHook([&](CDialog& d) {
    opened.push_back(d.GetTemplateId());
    if (d.GetTemplateId() == kTemplateChoice) {
      choiceSeen = true;
      auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(kTemplateList));
      EXPECT_NE(list, nullptr);
      EXPECT_NE(d.GetDlgItem(kTemplateDelete), nullptr);
      if (list) {
        CString first;
        list->GetText(0, first);
        EXPECT_EQ(S(first), "系统默认例题");
        list->SetCurSel(0);
      }
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (auto* dlg = dynamic_cast<CLiningInputDlg*>(&d); dlg && edit) edit(*dlg);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  theApp.m_lpCmdLine = work.Path().c_str();
  ASSERT_TRUE(theApp.InitInstance());
  CBaseMFrame* f = GetMainFrame();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(S(f->GetWindowText()).find("隧道衬砌("), std::string::npos) << "started on a folder: the frame's own title";
  EXPECT_TRUE(opened.empty()) << "one item type: no choice of types is asked";
  // Help goes to the desktop's opener; without a help file beside the program the engineer is told.
  ASSERT_FALSE(paths::FileExists(paths::FindNoCase(G_strExePath, "Lintun.chm")));
  f->SendMessage(WM_COMMAND, ID_HELP_BRIEF);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Lintun.chm"), std::string::npos) << boxes[0];
  boxes.clear();
  f->MoveWindow(0, 0, 1280, 800);
  std::vector<CBbDoc*> docs;
  for (CDocument* d : theApp.GetDocTemplates().front()->GetDocuments()) docs.push_back(dynamic_cast<CBbDoc*>(d));
  ASSERT_EQ(docs.size(), 1u);
  CBbDoc* doc = docs[0];
  auto* frame = static_cast<CSplitterFrame*>(doc->GetFrames().front());
  frame->SetFocus();
  Pump();
  // The item bar and the project menu carry the program's own numbers for 增, 删 and 算.
  EXPECT_EQ(frame->m_wndBar.GetDlgCtrlID(), 3008) << "the item bar";
  const struct {
    int id;
    const char *button, *menu;
  } own[] = {{kAddItem, "增", "增加项目"}, {kDeleteItem, "删", "删除当前项目"}, {kCalcItem, "算", "当前项目计算"}};
  for (const auto& o : own) {
    ASSERT_NE(frame->m_wndBar.GetDlgItem(o.id), nullptr) << o.button;
    EXPECT_EQ(S(frame->m_wndBar.GetDlgItem(o.id)->GetWindowText()), o.button);
    ASSERT_NE(f->FindMenuAction(o.id), nullptr) << o.menu;
    EXPECT_EQ(f->FindMenuAction(o.id)->text().toStdString(), o.menu);
  }
  for (int framework : {1002, 1003, 1005}) {
    EXPECT_EQ(frame->m_wndBar.GetDlgItem(framework), nullptr) << framework;
    EXPECT_EQ(f->FindMenuAction(framework), nullptr) << framework;
  }

  int result = -1;
  edit = [&](CLiningInputDlg& d) {
    EXPECT_EQ(S(d.m_BasicPage.m_SectionTable.Text(1, 2)), "圆拱直墙形");
    d.SetDlgItemText(CLiningInputDlg::IDC_NAME, "衬砌端到端");
    d.m_BasicPage.m_SectionTable.DealChangeData(2, 2, "3.2");  // 底板半宽
    d.ClickButton(CLiningInputDlg::IDC_CALC);
    result = d.IsEnded() ? d.GetModalResult() : -1;
  };
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(kAddItem))->Click();
  Pump();
  EXPECT_TRUE(choiceSeen) << "the template choice, as the program numbers it";
  EXPECT_EQ(result, IDOK) << "the calculation ran and closed its dialog";
  ASSERT_EQ(G_ProjectData.Count(0), 1);
  for (const std::string& box : boxes) ADD_FAILURE() << "the outcome belongs in the message window: " << box;
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_EQ(S(MessageLog().back().text), "完成计算书");
  EXPECT_TRUE(LogHolds(201, "设计荷载组合计算成功!\n标准荷载组合计算成功!"));

  const std::string itemFile = work.File("&LQTN_0001.DAT");
  CString name;
  ASSERT_EQ(CBbDoc::ReadItemName("&LQTN_0001.DAT", name), 1);
  EXPECT_EQ(S(name), "衬砌端到端");
  EXPECT_EQ(ReadFile(work.File("&LQTN_0001_HTL_JT.RTF")).substr(0, 5), "{\\rtf");
  EXPECT_FALSE(ReadFile(work.File("&LQTN_0001_HTL_JG.RTF")).empty());
  int drawings = 0;
  for (const auto& e : std::filesystem::directory_iterator(work.Path()))
    drawings += e.path().extension() == ".DXF" && e.path().filename().string().rfind("&LQTN_0001_HTL_", 0) == 0;
  EXPECT_EQ(drawings, 10) << "the sketch, the result drawing, the deformed shape and seven diagrams";
  // A new process reads the same values.
  {
    CLiningItem again;
    std::string path = itemFile;
    ASSERT_EQ(again.LoadData(path.data()), 1);
    EXPECT_FLOAT_EQ(float(lining_test::LineValues(again.GetSection(3)).Value(0)), 3.2f);
    EXPECT_EQ(again.GetResultNum(), LintunItem().GetResultNum());
  }

  // The item shows its book and its first drawing.
  doc->FillItemCombo(FALSE);
  doc->ShowQueryEntry();
  Pump();
  EXPECT_NE(doc->Report()->toPlainText().toStdString().find("计算结果"), std::string::npos);
  EXPECT_NE(doc->m_pDrawing, nullptr);
  CComboBox* content = doc->ContentCombo();
  ASSERT_NE(content, nullptr);
  ASSERT_GT(content->GetCount(), 1);
  EXPECT_EQ(content->GetCurSel(), 0);
  // Another result looked at, the item calculated again: the list is back on its first entry.
  content->SetCurSel(3);
  edit = [](CLiningInputDlg& d) { d.ClickButton(CLiningInputDlg::IDC_CALC); };
  boxes.clear();
  ClearMessageLog();
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(kCalcItem))->Click();
  Pump();
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(LogHolds(201, "设计荷载组合计算成功!\n标准荷载组合计算成功!"));
  EXPECT_EQ(content->GetCurSel(), 0);
  f->MDIGetActive()->MDIMaximize();
  Pump(150);
  QImage shot = f->m_hWnd->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + "lintun_main_frame.png").GetString())));

  // A template stored from the dialog seeds the next new item.
  int templateChoice = 0;
  auto oldBoxes = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  edit = [](CLiningInputDlg& d) {
    d.SetDlgItemText(CLiningInputDlg::IDC_NAME, "模板衬砌");
    d.m_BasicPage.m_SectionTable.DealChangeData(2, 2, "3.7");
    d.ClickButton(CLiningInputDlg::IDC_TEMPLATE);
    d.ClickButton(IDOK);
  };
  SetModalHook([&](CDialog& d) {
    if (d.GetTemplateId() == kTemplateChoice) {
      static_cast<CListBox*>(d.GetDlgItem(kTemplateList))->SetCurSel(templateChoice);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (auto* dlg = dynamic_cast<CLiningInputDlg*>(&d); dlg && edit) edit(*dlg);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  boxes.clear();
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(kAddItem))->Click();
  Pump();
  ASSERT_EQ(G_ProjectData.Count(0), 2);
  EXPECT_TRUE(std::filesystem::exists(templates.File("Lintun_0001.DAT")));
  std::string seeded;
  templateChoice = 2;  // the first stored template
  edit = [&](CLiningInputDlg& d) {
    seeded = S(d.m_BasicPage.m_SectionTable.Text(2, 2));
    d.ClickButton(IDCANCEL);
  };
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(kAddItem))->Click();
  Pump();
  EXPECT_EQ(seeded, "3.700");
  SetMessageBoxHandler(oldBoxes);
  // Back to the first item for the damaged-file check.
  doc->ItemCombo()->SetCurSel(0);

  // A damaged item file is told and never overwritten, and no dialog opens.
  std::string damaged = ReadFile(itemFile);
  damaged = damaged.substr(0, damaged.size() / 2) + "\nnot a number,x\n";
  suite_test::WriteFile(itemFile, damaged);
  opened.clear();
  boxes.clear();
  edit = [](CLiningInputDlg& d) { d.ClickButton(IDOK); };
  static_cast<CButton*>(frame->m_wndBar.GetDlgItem(kCalcItem))->Click();
  Pump();
  EXPECT_TRUE(opened.empty()) << "the dialog did not open";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("项目文件读不出"), std::string::npos) << boxes[0];
  EXPECT_TRUE(ReadFile(itemFile) == damaged) << "the damaged file is left as it is";

  // The drawing view follows no pointer: a move over it puts no coordinates on
  // the main window's message line.
  CCxView* draw = CurrentDrawView();
  ASSERT_NE(draw, nullptr);
  f->m_wndStatusBar.SetPaneText(0, "");
  QWidget* top = draw->m_hWnd->window();
  for (const QPoint at : {QPoint(40, 50), QPoint(90, 70)}) {
    QTest::mouseMove(top->windowHandle(), draw->m_hWnd->mapTo(top, at));
    Pump();
    EXPECT_EQ(S(f->m_wndStatusBar.GetPaneText(0)), "") << at.x() << "," << at.y();
  }

  edit = nullptr;
  SetModalHook(nullptr);
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  f->SendMessage(WM_CLOSE);
  Pump();
  theApp.m_pMainWnd = nullptr;
  AfxReleaseInstance("VR_QK40_Lintun_MAINWND");
}

// The template choice shows no cancel button, yet Esc and the close box leave
// it: the new item starts from the data the lining item held and is designed
// all the same, and a template deleted in the choice so left stays in the
// library.
TEST_F(Lintun, ATemplateChoiceLeftWithoutConfirmingKeepsTheDataAndTheLibrary) {
  const struct {
    const char* way;
    std::function<void(CDialog&)> leave;
  } ways[] = {{"Esc", [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Escape); }},
              {"the close box", [](CDialog& d) {
                 suite_test::ShowForInput(d.m_hWnd);
                 d.m_hWnd->close();
               }}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    TempDir work("lintun_left"), cfg("lintun_left_cfg"), templates("lintun_left_tpl");
    CTemplateLibrary::SetFolders(templates.Folder().c_str(), templates.Folder().c_str());
    G_TemplateLibrary.Load();
    const int stored = G_TemplateLibrary.Add(0);
    ASSERT_GT(stored, 0);
    ASSERT_EQ(Ops().SaveFile(CTemplateLibrary::TemplatePath(stored)), 1);
    ASSERT_EQ(G_TemplateLibrary.Save(), 1);
    const std::string index = ReadFile(templates.File("Lintun.MB"));
    bool once = false, left = false;
    int listed = 0, afterDelete = 0, items = 0;
    std::string opened, itemFile = "?";
    auto each = [&](CBbDoc& doc) {
      if (once) return;
      once = true;
      // The data of the item edited before: a floor half width of 4.4 m.
      lining_test::LineValues(LintunItem().GetSection(3)).SetValue(0, 4.4);
      suite_test::BoxRecorder yes(IDYES);
      suite_test::ModalScope hook([&](CDialog& d) -> int {
        if (d.GetTemplateId() == kTemplateChoice) {
          auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(kTemplateList));
          if (!list) return static_cast<int>(IDCANCEL);
          listed = list->GetCount();
          list->UserSelect(2);
          d.ClickButton(kTemplateDelete);
          afterDelete = list->GetCount();
          w.leave(d);
          left = d.IsEnded();
          // A choice that will not go leaves the engineer only its 确认.
          if (!left) d.ClickButton(IDOK);
          return d.GetModalResult();
        }
        if (auto* dlg = dynamic_cast<CLiningInputDlg*>(&d)) opened = S(dlg->m_BasicPage.m_SectionTable.Text(2, 2));
        return static_cast<int>(IDCANCEL);
      });
      auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
      const int before = G_ProjectData.Count(0);
      static_cast<CButton*>(frame->m_wndBar.GetDlgItem(kAddItem))->Click();
      Pump();
      items = G_ProjectData.Count(0) - before;
      if (items > 0) itemFile = S(LintunSettings().ItemFileName(G_ProjectData.Number(0, G_ProjectData.Count(0) - 1)));
    };
    ASSERT_TRUE(suite_test::RunProgramOn(theApp, work.Folder(), cfg.Folder(), each, boxes));
    CTemplateLibrary::SetFolders("", "");
    EXPECT_EQ(listed, 3) << "the two built-in entries and the stored template";
    EXPECT_EQ(afterDelete, 2) << "the template deleted in the choice";
    EXPECT_TRUE(left) << "the choice is left";
    EXPECT_EQ(opened, "4.400") << "the new item is designed from the data held";
    EXPECT_EQ(items, 1) << "and made";
    EXPECT_TRUE(std::filesystem::exists(work.File(itemFile))) << itemFile;
    EXPECT_TRUE(ReadFile(templates.File("Lintun.MB")) == index) << "the deletion is not written";
    for (const std::string& b : boxes) ADD_FAILURE() << b;
    boxes.clear();
  }
}

// LINTUN_WRITE_EXAMPLES=1 writes the example project into the source tree first.
TEST_F(Lintun, ShippedExampleProjectReads) {
  std::string folder = Examples();
  if (getenv("LINTUN_WRITE_EXAMPLES")) {
    std::filesystem::create_directories(folder);
    G_strWorkPath = folder.c_str();
    CProjectInfo info;
    info.m_strName = "示例工程隧洞衬砌计算";
    info.m_strNumber = "990001";
    info.m_strTime = "2026年1月1日 08:00:00";
    info.m_nStandard = 2;
    ASSERT_EQ(info.Write(folder.c_str()), 1);
    CProjectData p;
    p.SetSelected(0, 1);
    const int n = p.AddItem(0);
    Ops().ResetToDefault();
    LintunItem().m_strName = "圆拱直墙形衬砌";
    const CString base = LintunSettings().ItemBaseName(n);
    Ops().SetResultFiles(base);
    // The titled sketch first, as the calculate command writes it.
    ASSERT_EQ(CalculateWithSketch(LintunItem(), folder, base.GetString()), 0);
    ASSERT_EQ(Ops().SaveFile((folder + LintunSettings().ItemFileName(n).GetString()).c_str()), 1);
    unlink((folder + "Lintun.PRJ").c_str());
    ASSERT_EQ(p.Save(), 1);
    unlink((folder + "Lintun.BAK").c_str());
  }
  ASSERT_TRUE(paths::FolderExists(folder.c_str())) << folder;
  G_strWorkPath = paths::AsFolder(std::filesystem::canonical(folder).string().c_str());
  CProjectData p;
  ASSERT_EQ(p.Load(), 1);
  ASSERT_EQ(p.Count(0), 1);
  const CString file = LintunSettings().ItemFileName(p.Number(0, 0));
  EXPECT_EQ(Ops().LoadFile(G_strWorkPath + file), 1);
  CString name;
  EXPECT_EQ(CBbDoc::ReadItemName(file, name), 1);
  EXPECT_EQ(S(name), "圆拱直墙形衬砌");
  EXPECT_EQ(ReadFile(std::string(G_strWorkPath + "&LQTN_0001_HTL_JT.RTF")).substr(0, 5), "{\\rtf");
  for (const std::string& b : boxes) ADD_FAILURE() << b;
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/lintun-app-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// Each item type's command reaches the frame's own handler of that type, which runs the type's
// dispatch.
TEST(LintunMainFrame, EachItemTypesCommandReachesItsOwnHandler) {
  suite_test::ExpectItemHandlers<CMainFrame>(Module(), {
      {"OnLiningItem", &CMainFrame::OnLiningItem, 0}});
}
