// The framework's windows: start-up, the item road through the main frame, the report and drawing views.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <tuple>

#include <QTest>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QToolBar>
#include <QTextFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextLayout>
#include <QWidget>
#include <QWheelEvent>
#include <QTimer>
#include <QContextMenuEvent>
#include <QWindow>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/msgwnd.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/messages.h"
#include "framework/companion.h"
#include "framex/splash.h"
#include "fw_test.h"
#include "suite/gui_test.h"
#include "suite/item_handlers.h"

// The item windows' places are shown as rectangles, not bytes.
static void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << "x" << r.height();
}

namespace {

using suite_test::PumpUntil;
using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

// The window menus' entry that runs a command (not a submenu) with this text,
// the last of them should two carry it; null where there is none.
QAction* MenuEntry(QMainWindow* main, const char* text) {
  QAction* entry = nullptr;
  for (QAction* a : main->menuBar()->findChildren<QAction*>())
    if (!a->menu() && a->text() == QString::fromUtf8(text)) entry = a;
  return entry;
}

// A program's own frame, as a module program derives it: it counts the type-dialog calls
// the frame base makes, and with `own` set runs its own dialog in place of the type's.
class CProgramFrame : public CBaseMFrame {
 public:
  ~CProgramFrame() override { ++freed; }
  // How the frame's creation fails: 0 not, 1 before its window exists, 2 in its creation.
  static inline int failing = 0;
  static inline int freed = 0;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override { return failing == 1 ? FALSE : CBaseMFrame::PreCreateWindow(cs); }
  int OnCreate(LPCREATESTRUCT cs) override { return failing == 2 ? -1 : CBaseMFrame::OnCreate(cs); }
  int RunTypeDialog(int type) override {
    calls.push_back(type);
    return own ? own(type) : CBaseMFrame::RunTypeDialog(type);
  }
  BOOL OnCmdMsg(UINT id, int code, void* extra) override {
    if (code == CN_COMMAND) commands.push_back(id);
    return CBaseMFrame::OnCmdMsg(id, code, extra);
  }
  int ApplyTemplate(int type) override {
    templateCalls.push_back(type);
    return CBaseMFrame::ApplyTemplate(type);
  }
  std::vector<int> templateCalls;
  // The second type's command has a handler of the program's own, which runs the dispatch.
  void OnSecondItem() {
    ++secondItemRuns;
    m_nLastDispatch = DispatchItem(1);
  }
  std::vector<int> calls;
  std::function<int(int)> own;
  std::vector<UINT> commands;  // every command the frame was handed, in order
  int secondItemRuns = 0;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProgramFrame, CBaseMFrame)
  ON_COMMAND(32816, OnSecondItem)
END_MESSAGE_MAP()

class CProgramApp : public CModuleApp {
 public:
  using CModuleApp::CModuleApp;
  CBaseMFrame* CreateMainFrame() override { return new CProgramFrame; }
};

CProgramApp theApp("Testmod");

std::string Data(const char* name) { return ReadFile(std::string(SUITE_TEST_DATA) + name); }

// Runs a dialog's OK after the given scripting.
std::function<int(CDialog&)> OkAfter(std::function<void(CDialog&)> script) {
  return [script](CDialog& d) {
    if (script) script(d);
    d.ClickButton(IDOK);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  };
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.Ok());
    theApp.SetProfilePath((cfg.Folder() + "Testmod.ini").c_str());
    CTemplateLibrary::SetFolders((prog.Folder() + "Template/").c_str(), (prog.Folder() + "user/").c_str());
    DialogAnswers().clear();
    DialogsSeen().clear();
    boxes.clear();
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT type) {
      boxes.push_back(t);
      return (type & MB_TYPEMASK) == MB_YESNO ? static_cast<int>(IDYES) : static_cast<int>(IDOK);
    });
    G_ProjectData.Reset();
    G_strWorkPath = "";
    for (int t = 0; t < 3; ++t) {
      PlainOps(t)->ResetToDefault();
      PlainOps(t)->designDialog = nullptr;
      PlainOps(t)->inputLimits = nullptr;
    }
  }
  void TearDown() override {
    SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
    for (CDocTemplate* t : theApp.GetDocTemplates()) t->CloseAllDocuments(FALSE);
    if (theApp.m_pMainWnd) theApp.m_pMainWnd->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    Pump();
    AfxReleaseInstance(TestSettings().mainWndClass);
    SetMessageBoxHandler(old);
    CTemplateLibrary::SetFolders(nullptr, nullptr);
    // Opening a project enters its folder, which goes with this test's work folder: the
    // next test starts where the program was started, as a fresh run does.
    std::error_code ec;
    std::filesystem::current_path(startFolder, ec);
  }
  CBaseMFrame* Start(const std::string& cmdLine) {
    theApp.m_lpCmdLine = cmdLine.c_str();
    if (!theApp.InitInstance()) return nullptr;
    return GetMainFrame();
  }
  // Opens the work folder with the given item types chosen.
  CBaseMFrame* StartWithTypes(std::vector<int> types) {
    DialogAnswers()[CCalcItemsDlg::IDD] = OkAfter([types](CDialog& d) {
      auto* list = static_cast<CListBox*>(d.GetDlgItem(CCalcItemsDlg::IDC_LIST));
      for (int t : types) list->SetSel(t, TRUE);
    });
    return Start(work.Path());
  }
  // Two item windows in a main window of 1000 x 700: the first open where the
  // test puts it, the second minimized and moved off the row icons keep.
  struct OpenAndIcon {
    CBaseMFrame* frame = nullptr;
    QMainWindow* main = nullptr;
    QMdiArea* area = nullptr;
    QMdiSubWindow* open = nullptr;
    QMdiSubWindow* icon = nullptr;
  };
  // Started with two item windows: the frame, its main window and its window
  // area, each checked as it is found.
  void StartWithTwoWindows(OpenAndIcon* w) {
    w->frame = StartWithTypes({0, 1});
    ASSERT_NE(w->frame, nullptr);
    ASSERT_EQ(Docs().size(), 2u);
    w->main = qobject_cast<QMainWindow*>(w->frame->m_hWnd);
    w->area = qobject_cast<QMdiArea*>(w->frame->GetMDIArea());
    ASSERT_TRUE(w->main && w->area);
  }
  OpenAndIcon StartWithOneWindowMinimized() {
    OpenAndIcon w;
    w.frame = StartWithTypes({0, 1});
    if (!w.frame || Docs().size() != 2u) return w;
    w.main = qobject_cast<QMainWindow*>(w.frame->m_hWnd);
    w.area = qobject_cast<QMdiArea*>(w.frame->GetMDIArea());
    if (!w.main || !w.area) return w;
    w.main->resize(1000, 700);
    Pump();
    const QList<QMdiSubWindow*> windows = w.area->subWindowList();
    if (windows.size() != 2) return w;
    w.open = windows[0];
    w.icon = windows[1];
    w.icon->showMinimized();
    Pump();
    w.icon->move(300, 100);
    Pump();
    return w;
  }
  std::vector<CBbDoc*> Docs() {
    std::vector<CBbDoc*> out;
    for (CDocTemplate* t : theApp.GetDocTemplates())
      for (CDocument* d : t->GetDocuments()) out.push_back(dynamic_cast<CBbDoc*>(d));
    return out;
  }
  std::vector<CString> Items(CBbDoc* doc) {
    std::vector<CString> out;
    CComboBox* c = doc->ItemCombo();
    for (int i = 0; c && i < c->GetCount(); ++i) out.push_back(c->GetLBText(i));
    return out;
  }
  static void ClickBar(CBbDoc* doc, UINT id) {
    CFrameWnd* f = doc->GetFrames().front();
    static_cast<CButton*>(static_cast<CSplitterFrame*>(f)->m_wndBar.GetDlgItem(id))->Click();
  }
  // A design dialog that edits the item and writes its results.
  void UseDesignDialog(int type) {
    PlainOps(type)->designDialog = [this](CJsBaseData& d, CWnd*) {
      static_cast<CPlainItem&>(d).m_nValue = 42;
      ++designRuns;
      WriteFile(work.Folder() + d.GetDxfFileName(0).GetString(), Data("sketch.dxf"));
      WriteFile(work.Folder() + d.GetRtfFileName(0).GetString(), "计算书\r\n");
      return static_cast<int>(IDOK);
    };
    DialogAnswers()[CTemplateChoiceDlg::DialogId()] = OkAfter(nullptr);  // the built-in example
  }

  const std::filesystem::path startFolder = std::filesystem::current_path();
  TempDir work{"fw_work"}, cfg{"fw_cfg"}, prog{"fw_prog"};
  std::vector<CString> boxes;
  MessageBoxHandler old;
  int designRuns = 0;
};

TEST_F(AppTest, StartWithWorkPathReadsTheProjectAndAsksForItemTypes) {
  CProjectData p;
  G_strWorkPath = work.Folder().c_str();
  p.SetSelected(1, 1);
  p.AddItem(1);
  ASSERT_EQ(p.Save(), 1);
  WriteFile(work.File("&ZQ_0001.DAT"), "PLAIN_V10\n3\n##JsBaseData,1,0\n##Name 填土路堤\n");
  int flagsSeen = -1;
  DialogAnswers()[CCalcItemsDlg::IDD] = OkAfter([&](CDialog& d) {
    auto* list = static_cast<CListBox*>(d.GetDlgItem(CCalcItemsDlg::IDC_LIST));
    EXPECT_EQ(list->GetCount(), 2) << "only the offered rows";
    flagsSeen = list->GetSel(1) > 0;
  });
  CBaseMFrame* f = Start(work.Path());  // no trailing '/'
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(DialogsSeen(), std::vector<UINT>{CCalcItemsDlg::IDD}) << "the item selection, not the work-path dialog";
  EXPECT_EQ(flagsSeen, 1);
  EXPECT_EQ(G_strWorkPath, CString(work.Folder().c_str()));
  EXPECT_EQ(G_strProductTitle, TestSettings().productTitle) << "the tools the program opens name it too";
  // The information the work-path dialog offers is the program's own, though
  // its record is made before the program's settings are installed.
  EXPECT_EQ(G_ProjectInfo.m_strName, TestSettings().defaultProjectName);
  EXPECT_EQ(f->GetWindowText().Find("测试模块("), -1) << "the frame keeps its own title";
  EXPECT_EQ(f->m_bProjectOpen, 1);
  std::vector<CBbDoc*> docs = Docs();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0]->m_nItemType, 1);
  EXPECT_EQ(docs[0]->GetTitle(), "第二类项目");
  EXPECT_EQ(Items(docs[0]), std::vector<CString>{"01  填土路堤(&ZQ_0001.DAT)"});

  // A second start while this one runs ends at once, making nothing.
  theApp.m_lpCmdLine = work.Path().c_str();
  DialogsSeen().clear();
  EXPECT_FALSE(theApp.InitInstance());
  EXPECT_EQ(theApp.m_pMainWnd, f);
  EXPECT_TRUE(DialogsSeen().empty());

  // Closing writes the profile.
  f->SendMessage(WM_CLOSE);
  theApp.m_pMainWnd = nullptr;
  Pump();
  EXPECT_EQ(GetPrivateProfileString("CurWorkSeting", "CurWorkPath", "", (cfg.Folder() + "Testmod.ini").c_str()),
            CString(work.Folder().c_str()));
}

// While the program runs, a second start ends without a window or a dialog
// and shows nothing: the running window stays as the engineer left it.
TEST_F(AppTest, ASecondStartEndsAndLeavesTheRunningWindowAsItIs) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  f->m_hWnd->showMinimized();
  Pump();
  ASSERT_TRUE(f->m_hWnd->isMinimized());
  theApp.m_lpCmdLine = work.Path().c_str();
  DialogsSeen().clear();
  EXPECT_FALSE(theApp.InitInstance());
  EXPECT_EQ(theApp.m_pMainWnd, f);
  EXPECT_TRUE(DialogsSeen().empty());
  Pump(300);
  EXPECT_TRUE(f->m_hWnd->isMinimized());
  EXPECT_EQ(Docs().size(), 1u) << "the running program's documents stay as they were";
  for (CDocTemplate* t : theApp.GetDocTemplates()) t->CloseAllDocuments(FALSE);
  f->DestroyWindow();
  theApp.m_pMainWnd = nullptr;
  Pump();
  AfxReleaseInstance(TestSettings().mainWndClass);
}

// A program with a statement shows it from the start, centred across the screen a
// sixth of the way down, and it goes by itself after its time; a program without
// one shows none.
TEST_F(AppTest, TheStartUpStatementStandsForItsTimeAndGoes) {
  struct Restore {
    ~Restore() { TestSettings().splash = {}; }
  } restore;
  CBaseMFrame* f = Start("");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(theApp.m_pSplash, nullptr);
  f->DestroyWindow();
  theApp.m_pMainWnd = nullptr;
  Pump();
  AfxReleaseInstance(TestSettings().mainWndClass);

  TestSettings().splash.text = "本模块由测试组开发";
  TestSettings().splash.displayMs = 400;
  f = Start("");
  ASSERT_NE(f, nullptr);
  CVrSplashWnd* splash = theApp.m_pSplash;
  ASSERT_NE(splash, nullptr);
  ASSERT_FALSE(splash->IsClosed());
  EXPECT_TRUE(splash->m_hWnd->isVisible());
  EXPECT_EQ(splash->GetText(), "本模块由测试组开发");
  EXPECT_EQ(splash->m_hWnd->geometry(),
            QRect(GetSystemMetrics(SM_CXSCREEN) / 2 - 225, GetSystemMetrics(SM_CYSCREEN) / 6, 450, 80));
  EXPECT_EQ(splash->GetDisplayTime(), 400u);
  EXPECT_TRUE(f->m_hWnd->isVisible()) << "the main frame opens beside it";
  QElapsedTimer t;
  t.start();
  while (!splash->IsClosed() && t.elapsed() < 5000) Pump(20);
  EXPECT_TRUE(splash->IsClosed()) << "gone after its time";
  EXPECT_EQ(theApp.m_pMainWnd, f) << "the program runs on";
}

TEST_F(AppTest, TheProgramsStepRunsAfterAConfirmedItemSelectionOnly) {
  std::vector<size_t> docsSeen;
  TestSettings().afterItemSelection = [&](CWnd* frame) {
    EXPECT_EQ(frame, GetMainFrame());
    docsSeen.push_back(Docs().size());
  };
  CBaseMFrame* f = StartWithTypes({0, 1});
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(docsSeen, std::vector<size_t>{0}) << "once, before the chosen types' documents are opened";
  EXPECT_EQ(Docs().size(), 2u);
  f->SendMessage(WM_COMMAND, TestSettings().cmdSelectItems);
  EXPECT_EQ(docsSeen, (std::vector<size_t>{0, 2})) << "again, with the previous choice's documents still open";
  DialogAnswers()[CCalcItemsDlg::IDD] = [](CDialog&) { return static_cast<int>(IDCANCEL); };
  f->SendMessage(WM_COMMAND, TestSettings().cmdSelectItems);
  EXPECT_EQ(docsSeen.size(), 2u) << "not after a cancelled selection";
  TestSettings().afterItemSelection = nullptr;
}

// The item-type choice sets the flag of every type it lists, to 0 with every
// line cleared, and leaves the flags of types beyond its list as they were.
TEST_F(AppTest, ItemTypeChoiceSetsTheListedTypesOnly) {
  CCalcItemsDlg dlg;
  dlg.m_flags[0] = dlg.m_flags[1] = 1;
  dlg.m_flags[40] = 1;
  int lines = 0;
  DialogAnswers()[CCalcItemsDlg::IDD] = OkAfter([&lines](CDialog& d) {
    auto* list = static_cast<CListBox*>(d.GetDlgItem(CCalcItemsDlg::IDC_LIST));
    lines = list->GetCount();
    for (int i = 0; i < lines; ++i) list->SetSel(i, FALSE);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_GE(lines, 2);
  ASSERT_LT(lines, 40);
  for (int i = 0; i < lines; ++i) EXPECT_EQ(dlg.m_flags[i], 0) << i;
  EXPECT_EQ(dlg.m_flags[40], 1) << "a type beyond the list keeps its flag";
}

// A module command a type asks for stands on that type's item bar only and runs as the menu's command does.
TEST_F(AppTest, AModuleCommandStandsOnItsOwnTypesItemBar) {
  constexpr UINT kCommand = 32900;
  int runs = 0;
  CWnd* ranWith = nullptr;
  struct Restore {
    ~Restore() {
      TestSettings().extraCommands.clear();
      TestSettings().types[1].barCommands.clear();
    }
  } restore;
  TestSettings().extraCommands.push_back({kCommand, "施工图", [&](CWnd* frame) { ++runs, ranWith = frame; }});
  TestSettings().types[1].barCommands = {kCommand, 32901};  // the second names no module command
  CBaseMFrame* f = StartWithTypes({0, 1});
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Docs().size(), 2u);
  CBbDoc* first = Docs()[0]->m_nItemType == 1 ? Docs()[1] : Docs()[0];
  CBbDoc* second = first == Docs()[0] ? Docs()[1] : Docs()[0];
  auto* other = static_cast<CSplitterFrame*>(first->GetFrames().front());
  auto* own = static_cast<CSplitterFrame*>(second->GetFrames().front());
  ASSERT_NE(own->TypeButton(kCommand), nullptr);
  EXPECT_EQ(own->TypeButton(32901), nullptr);
  EXPECT_FALSE(own->TypeButton(kCommand)->m_hWnd->isHidden());
  EXPECT_EQ(own->TypeButton(kCommand)->GetWindowText(), CString("施工图"));
  ASSERT_NE(other->TypeButton(kCommand), nullptr);
  EXPECT_TRUE(other->TypeButton(kCommand)->m_hWnd->isHidden());

  own->TypeButton(kCommand)->Click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranWith, f);
  other->SendMessage(WM_COMMAND, kCommand);
  EXPECT_EQ(runs, 1) << "another type's frame does not run it";
  CCmdUI ui;
  ui.m_nID = kCommand;
  EXPECT_TRUE(ui.DoUpdate(own, FALSE));
  EXPECT_TRUE(ui.m_enabled);
}

TEST_F(AppTest, StartWithoutWorkPathOpensTheWorkPathDialog) {
  CString shown;
  DialogAnswers()[CWorkPathDlg::IDD] = [&](CDialog& d) {
    d.GetDlgItemText(1088, shown);
    return static_cast<int>(IDCANCEL);
  };
  CBaseMFrame* f = Start("");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(DialogsSeen(), std::vector<UINT>{CWorkPathDlg::IDD});
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  EXPECT_EQ(shown, paths::AsFolder(cwd)) << "starts in the current folder";
  EXPECT_EQ(f->m_bProjectOpen, 0);
  EXPECT_TRUE(Docs().empty());
  CCmdUI ui;
  ui.m_nID = TestSettings().cmdSelectItems;
  ui.DoUpdate(f, TRUE);
  EXPECT_FALSE(ui.m_enabled);

  // Choosing a folder that does not exist creates it and writes its project information.
  std::string fresh = work.Folder() + "a/b";
  DialogAnswers()[CWorkPathDlg::IDD] = OkAfter([&](CDialog& d) {
    d.SetDlgItemText(1088, fresh.c_str());
    d.SetDlgItemText(1032, "新工程");
  });
  DialogAnswers()[CCalcItemsDlg::IDD] = OkAfter(nullptr);
  f->SendMessage(WM_COMMAND, TestSettings().cmdOpenProject);
  EXPECT_EQ(G_strWorkPath, CString((fresh + "/").c_str()));
  EXPECT_EQ(ReadFile(fresh + "/GCXX.BOX").substr(0, 7), std::string("\xD0\xC2\xB9\xA4\xB3\xCC\n", 7));
  EXPECT_EQ(f->m_bProjectOpen, 1);
}

// A start whose work-path dialog is cancelled has no project: choosing items
// and saving stay disabled, and closing leaves the profile as it was, the
// table-tip switch turned meanwhile included.
TEST_F(AppTest, ClosingWithoutAProjectLeavesTheProfileAsItWas) {
  const std::string ini = cfg.Folder() + "Testmod.ini";
  ASSERT_TRUE(WritePrivateProfileString("CurWorkSeting", "CurWorkPath", work.Folder().c_str(), ini.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("CurWorkSeting", "DispTableTip", "1", ini.c_str()));
  const std::string before = ReadFile(ini);
  DialogAnswers()[CWorkPathDlg::IDD] = [](CDialog&) { return static_cast<int>(IDCANCEL); };
  CBaseMFrame* f = Start("");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->m_bProjectOpen, 0);
  for (UINT id : {TestSettings().cmdSelectItems, TestSettings().cmdSaveData}) {
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(f, TRUE);
    EXPECT_FALSE(ui.m_enabled) << id;
  }
  f->SendMessage(WM_COMMAND, TestSettings().cmdTableTips);
  ASSERT_EQ(G_Disp_TableTip, 0);
  f->SendMessage(WM_CLOSE);
  theApp.m_pMainWnd = nullptr;
  Pump();
  EXPECT_EQ(ReadFile(ini), before);
  G_Disp_TableTip = 1;
}

// Confirming the item choice with no type chosen closes every item window and opens none.
TEST_F(AppTest, ChoosingNoItemTypeClosesEveryItemWindow) {
  CBaseMFrame* f = StartWithTypes({0, 1});
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Docs().size(), 2u);
  DialogAnswers()[CCalcItemsDlg::IDD] = OkAfter([](CDialog& d) {
    auto* list = static_cast<CListBox*>(d.GetDlgItem(CCalcItemsDlg::IDC_LIST));
    for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, FALSE);
  });
  f->SendMessage(WM_COMMAND, TestSettings().cmdSelectItems);
  EXPECT_TRUE(Docs().empty());
  EXPECT_FALSE(G_ProjectData.IsSelected(0) || G_ProjectData.IsSelected(1));
  EXPECT_EQ(G_ProjectData.m_bModified, 1) << "the project's content changed";
}

// The open-project call that comes with the program's start has nothing to save; every later
// one saves the project it leaves first, in a frame built after the first one went as well.
// Only the tests' own reset makes the next call a first one again.
TEST_F(AppTest, OnlyTheProgramsFirstOpenProjectLeavesWithoutSaving) {
  const std::string project = work.Folder() + TestSettings().projectFile.GetString();
  const auto close = [this] {
    for (CDocTemplate* t : theApp.GetDocTemplates()) t->CloseAllDocuments(FALSE);
    if (theApp.m_pMainWnd) theApp.m_pMainWnd->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    Pump();
    AfxReleaseInstance(TestSettings().mainWndClass);
  };
  DialogAnswers()[CWorkPathDlg::IDD] = [](CDialog&) { return static_cast<int>(IDCANCEL); };
  ASSERT_NE(Start(""), nullptr) << "a start on no project: its open is the program's first";
  close();
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "after the reset" : "a later frame");
    if (reset) ResetFirstOpenForTesting();
    CBaseMFrame* f = StartWithTypes({0});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->m_bProjectOpen, 1);
    std::filesystem::remove(project);
    f->SendMessage(WM_COMMAND, TestSettings().cmdOpenProject);
    EXPECT_EQ(std::filesystem::exists(project), !reset);
    close();
  }
}

// A project information file whose bytes are no text is not shown: choosing
// its folder tells of it, the fields show the defaults, and 确认 takes the
// folder without writing over the file; typing a path only passes through.
TEST_F(AppTest, ADamagedProjectInformationFileIsToldAndLeftAsItIs) {
  DialogAnswers()[CWorkPathDlg::IDD] = [](CDialog&) { return static_cast<int>(IDCANCEL); };
  CBaseMFrame* f = Start("");
  ASSERT_NE(f, nullptr);
  const std::string folder = work.Folder() + "damaged/";
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const std::string damaged("\x01\xff\xfe\x02name\n\x7f\x80\x1b[0m\n\xff\xff\n3\n", 22);
  WriteFile(folder + "GCXX.BOX", damaged);
  CString name;
  DialogAnswers()[CWorkPathDlg::IDD] = OkAfter([&](CDialog& d) {
    d.SetDlgItemText(1088, folder.c_str());
    d.GetDlgItemText(1032, name);
  });
  DialogAnswers()[CCalcItemsDlg::IDD] = OkAfter(nullptr);
  boxes.clear();
  f->SendMessage(WM_COMMAND, TestSettings().cmdOpenProject);
  EXPECT_EQ(name, "****工程测试") << "the defaults, not the file's bytes";
  EXPECT_EQ(boxes, std::vector<CString>{CString("工程信息文件不完整或已损坏，未被改写 : ") + (folder + "GCXX.BOX").c_str()})
      << "typing told nothing; 确认 told the file was kept";
  EXPECT_EQ(ReadFile(folder + "GCXX.BOX"), damaged);
  EXPECT_EQ(G_strWorkPath, CString(folder.c_str()));
  // Opened again on that folder, the dialog tells at once.
  DialogAnswers()[CWorkPathDlg::IDD] = [](CDialog&) { return static_cast<int>(IDCANCEL); };
  boxes.clear();
  f->SendMessage(WM_COMMAND, TestSettings().cmdOpenProject);
  EXPECT_EQ(boxes, std::vector<CString>{CString("工程信息文件不完整或已损坏，未被读入 : ") + (folder + "GCXX.BOX").c_str()});
  EXPECT_EQ(ReadFile(folder + "GCXX.BOX"), damaged);
}

// The frame the start-up loads is the program's; the dispatch hands each item to that frame's
// type dialog between reading and writing the item file, and the base's own dialog road is
// the type's registered dialog.
TEST_F(AppTest, TheDispatchRunsTheProgramFramesTypeDialog) {
  UseDesignDialog(0);
  UseDesignDialog(1);
  auto* f = dynamic_cast<CProgramFrame*>(StartWithTypes({0, 1}));
  ASSERT_NE(f, nullptr) << "the frame is the program's own";
  ASSERT_EQ(Docs().size(), 2u);
  CBbDoc* first = Docs()[0]->m_nItemType == 0 ? Docs()[0] : Docs()[1];
  CBbDoc* second = first == Docs()[0] ? Docs()[1] : Docs()[0];

  ClickBar(first, ID_ITEM_ADD);
  EXPECT_EQ(f->calls, std::vector<int>{0});
  EXPECT_EQ(f->secondItemRuns, 0) << "a type without a handler of the frame's own is dispatched by the base";
  EXPECT_EQ(f->templateCalls, std::vector<int>{0}) << "a new item's template choice is the program frame's";
  EXPECT_EQ(designRuns, 1) << "the base runs the type's dialog";
  EXPECT_NE(ReadFile(work.File("&ZQ_0001.DAT")).find("\n42\n"), std::string::npos);

  // The program's frame runs a dialog of its own on the type's data object; the base saves it.
  int seenValue = -1;
  f->own = [&](int type) {
    auto& item = static_cast<CPlainItem&>(*PlainOps(type)->Data());
    seenValue = item.m_nValue;
    item.m_nValue = 1234;
    return 1;
  };
  ClickBar(second, ID_ITEM_ADD);
  EXPECT_EQ(f->secondItemRuns, 1) << "the second type's command reaches the frame's own handler";
  EXPECT_EQ(f->calls, (std::vector<int>{0, 1}));
  EXPECT_EQ(designRuns, 1) << "the type's registered dialog is not run in its place";
  EXPECT_EQ(seenValue, 7) << "a new item's data reach the frame's dialog";
  EXPECT_NE(ReadFile(work.File("&ZQ_0002.DAT")).find("\n1234\n"), std::string::npos);

  // An item read from its file reaches the frame's dialog as stored.
  second->ItemCombo()->UserSelect(0);
  ClickBar(second, ID_ITEM_CALC);
  EXPECT_EQ(f->secondItemRuns, 2);
  EXPECT_EQ(f->templateCalls, (std::vector<int>{0, 1})) << "an item read from its file has none";
  EXPECT_EQ(f->calls, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(seenValue, 1234);
}

// A frame that cannot be loaded ends the start; the frame object goes with it, once, whether
// its window was never made or was made and taken down by its failed creation.
TEST_F(AppTest, AFrameThatCannotBeLoadedEndsTheStartAndIsFreedOnce) {
  struct Restore {
    ~Restore() { CProgramFrame::failing = 0; }
  } restore;
  for (int failing : {1, 2}) {
    SCOPED_TRACE(failing);
    CProgramFrame::failing = failing;
    CProgramFrame::freed = 0;
    DialogsSeen().clear();
    EXPECT_EQ(Start(work.Path()), nullptr);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(CProgramFrame::freed, 1);
    EXPECT_EQ(GetMainFrame(), nullptr);
    EXPECT_TRUE(DialogsSeen().empty()) << "nothing is asked of a program that ends";
    AfxReleaseInstance(TestSettings().mainWndClass);
  }
}

// The start-up hands the frame the frame library's start commands only where the program starts
// that way; the others are sent the project commands themselves. The start mode says which start.
TEST_F(AppTest, TheStartUpSendsTheFrameTheCommandsOfItsKindOfStart) {
  struct Restore {
    ~Restore() { TestSettings().startByFrameCommands = false; }
  } restore;
  const auto cancel = [](CDialog&) { return static_cast<int>(IDCANCEL); };
  const CModuleSettings& m = TestSettings();
  struct Case {
    bool byFrame;
    bool onProject;
    UINT first;
    int mode;
  };
  for (const Case& c : {Case{true, true, ID_FRAME_START_ON_PROJECT, 1}, Case{true, false, ID_FRAME_START_OPEN_PROJECT, 0},
                        Case{false, true, m.cmdSelectItems, 1}, Case{false, false, m.cmdOpenProject, 0}}) {
    SCOPED_TRACE(testing::Message() << c.byFrame << c.onProject);
    TestSettings().startByFrameCommands = c.byFrame;
    DialogAnswers()[CCalcItemsDlg::IDD] = cancel;
    DialogAnswers()[CWorkPathDlg::IDD] = cancel;
    auto* f = dynamic_cast<CProgramFrame*>(Start(c.onProject ? work.Path() : std::string()));
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->commands.empty());
    EXPECT_EQ(f->commands.front(), c.first);
    EXPECT_EQ(f->m_nStartMode, c.mode);
    f->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    Pump();
    AfxReleaseInstance(m.mainWndClass);
  }
}

// The two start commands the application sends, handled by the frame: on the project the
// start named the item types are asked for at once; on none the project dialog opens.
TEST_F(AppTest, TheStartCommandsAskForTheItemTypesOrForAProject) {
  struct Restore {
    ~Restore() { TestSettings().startByFrameCommands = false; }
  } restore;
  TestSettings().startByFrameCommands = true;
  const auto cancel = [](CDialog&) { return static_cast<int>(IDCANCEL); };
  DialogAnswers()[CCalcItemsDlg::IDD] = cancel;
  DialogAnswers()[CWorkPathDlg::IDD] = cancel;
  CBaseMFrame* f = Start(work.Path());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->m_nStartMode, 1);
  EXPECT_EQ(f->m_bProjectOpen, 1);
  EXPECT_EQ(DialogsSeen(), std::vector<UINT>{CCalcItemsDlg::IDD});
  DialogsSeen().clear();
  f->SendMessage(WM_COMMAND, ID_FRAME_START_OPEN_PROJECT);
  EXPECT_EQ(DialogsSeen(), std::vector<UINT>{CWorkPathDlg::IDD});
  DialogsSeen().clear();
  f->SendMessage(WM_COMMAND, ID_FRAME_START_ON_PROJECT);
  EXPECT_EQ(DialogsSeen(), std::vector<UINT>{CCalcItemsDlg::IDD});
}

TEST_F(AppTest, ItemsAddedDeletedAndNumbered) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  for (int i = 0; i < 3; ++i) ClickBar(doc, ID_ITEM_ADD);
  EXPECT_EQ(designRuns, 3);
  EXPECT_EQ(Items(doc), (std::vector<CString>{"01  第一类项目 1(&ZQ_0001.DAT)", "02  第一类项目 2(&ZQ_0002.DAT)",
                                              "03  第一类项目 3(&ZQ_0003.DAT)"}));
  std::string file = ReadFile(work.File("&ZQ_0002.DAT"));
  EXPECT_NE(file.find("\n42\n"), std::string::npos) << "the dialog's edit is saved";
  EXPECT_NE(file.find("##ChaXun,\xBC\xC6\xCB\xE3\xCA\xE9,&ZQ_0002_T.DXF,&ZQ_0002_T.RTF"), std::string::npos);
  EXPECT_EQ(doc->m_query.count, 2);
  // Each added item's file is written before the project file that names it,
  // and the project is saved as soon as the item file is there.
  EXPECT_FALSE(G_ProjectData.m_bModified);
  {
    CProjectData saved;
    std::string bytes = ReadFile(work.File(TestSettings().projectFile.GetString()));
    ASSERT_EQ(saved.Parse(bytes), 1);
    EXPECT_EQ(saved.Count(0), 3);
    EXPECT_EQ(saved.Number(0, 2), 3);
  }

  // Delete the second: numbers stay, positions close up, its files stay on disk.
  doc->ItemCombo()->UserSelect(1);
  ClickBar(doc, ID_ITEM_DELETE);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "是否真要删除 02  第一类项目 2(&ZQ_0002.DAT)?");
  EXPECT_EQ(Items(doc), (std::vector<CString>{"01  第一类项目 1(&ZQ_0001.DAT)", "02  第一类项目 3(&ZQ_0003.DAT)"}));
  for (const char* kept : {"&ZQ_0002.DAT", "&ZQ_0002_T.RTF", "&ZQ_0002_T.DXF", "&ZQ_0003_T.RTF"})
    EXPECT_TRUE(paths::FileExists(work.File(kept).c_str())) << kept;

  // The freed number is taken by a new item of a dialog that writes no results:
  // the old item's go then, and none of them shows up as the new item's.
  PlainOps(0)->designDialog = [](CJsBaseData&, CWnd*) { return static_cast<int>(IDCANCEL); };
  ClickBar(doc, ID_ITEM_ADD);
  EXPECT_EQ(Items(doc).back(), "03  第一类项目 3(&ZQ_0002.DAT)");
  EXPECT_FALSE(paths::FileExists(work.File("&ZQ_0002_T.DXF").c_str()));
  EXPECT_FALSE(paths::FileExists(work.File("&ZQ_0002_T.RTF").c_str()));
  EXPECT_TRUE(paths::FileExists(work.File("&ZQ_0003_T.RTF").c_str()));
  EXPECT_EQ(ReadFile(work.File("&ZQ_0002.DAT")).find("\n42\n"), std::string::npos) << "the new item's own data";

  // Saving the project writes what the list shows.
  f->SendMessage(WM_COMMAND, TestSettings().cmdSaveData);
  CProjectData back;
  ASSERT_EQ(back.Load(), 1);
  EXPECT_EQ(back.Count(0), 3);
  EXPECT_EQ(back.Number(0, 2), 2);
}

TEST_F(AppTest, TheHundredAndFirstItemOfATypeIsRefusedWithABox) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  for (int i = 0; i < CProjectData::kItemsPerType; ++i) ASSERT_NE(G_ProjectData.AddItem(0), 0);
  doc->FillItemCombo(TRUE);
  const std::vector<CString> listed = Items(doc);
  ASSERT_EQ(listed.size(), 100u);
  boxes.clear();
  ClickBar(doc, ID_ITEM_ADD);
  EXPECT_EQ(designRuns, 0) << "no item is started";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.back(), "此类例题已有100个，不能再增加 !");
  EXPECT_EQ(Items(doc), listed);
  EXPECT_EQ(G_ProjectData.Count(0), 100);
}

// Every number of the folder is held by another program's claim (an empty
// item file no project lists): a type with room is still refused, and the
// box says it is the numbers that ran out, not the type.
TEST_F(AppTest, ANewItemWithNoNumberFreeIsRefusedWithABox) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  char name[32];
  for (int n = 1; n <= 5000; ++n) {
    std::snprintf(name, sizeof name, "&ZQ_%04d.DAT", n);
    WriteFile(work.File(name), "");
  }
  boxes.clear();
  ClickBar(doc, ID_ITEM_ADD);
  EXPECT_EQ(designRuns, 0) << "no item is started";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.back(), "例题编号已全部用完(最多5000个)，不能再增加 !");
  EXPECT_TRUE(Items(doc).empty());
  EXPECT_EQ(G_ProjectData.Count(0), 0);
}

TEST_F(AppTest, TemplatesStoredChosenAndDeleted) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  ClickBar(doc, ID_ITEM_ADD);  // the dialog leaves the value 42
  ASSERT_EQ(f->AddToTemplateLibrary(0), 1);
  EXPECT_EQ(boxes.back(), "保存模板成功，此例题对应的模板名字为：\n     第一类项目 1");
  ASSERT_TRUE(paths::FileExists((prog.Folder() + "user/Testmod_0001.DAT").c_str())) << "in the user's folder";
  EXPECT_FALSE(paths::FileExists((prog.Folder() + "Template/Testmod_0001.DAT").c_str())) << "not beside the program";
  ASSERT_EQ(f->AddToTemplateLibrary(0), 1);  // a second template, number 2

  // A new item starts from the first stored template, chosen after deleting the second one.
  int seen = 0;
  PlainOps(0)->designDialog = [&](CJsBaseData& d, CWnd*) {
    seen = static_cast<CPlainItem&>(d).m_nValue;
    return static_cast<int>(IDOK);
  };
  PlainOps(0)->Object().m_nValue = 5;
  std::vector<CString> listed;
  DialogAnswers()[CTemplateChoiceDlg::DialogId()] = OkAfter([&](CDialog& d) {
    auto* list = static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST));
    for (int i = 0; i < list->GetCount(); ++i) listed.push_back(list->GetText(i));
    EXPECT_FALSE(d.GetDlgItem(CTemplateChoiceDlg::IDC_DELETE)->IsWindowEnabled());
    // A choice that must be made keeps its cancel out of sight and out of use.
    CWnd* cancel = d.GetDlgItem(IDCANCEL);
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->m_hWnd->isVisibleTo(d.m_hWnd));
    EXPECT_FALSE(cancel->IsWindowEnabled());
    EXPECT_FALSE(d.ClickButton(IDCANCEL));
    list->UserSelect(3);
    EXPECT_TRUE(d.GetDlgItem(CTemplateChoiceDlg::IDC_DELETE)->IsWindowEnabled());
    d.ClickButton(CTemplateChoiceDlg::IDC_DELETE);
    EXPECT_EQ(list->GetCount(), 3);
    list->UserSelect(2);
  });
  ClickBar(doc, ID_ITEM_ADD);
  EXPECT_EQ(listed, (std::vector<CString>{"系统默认例题", "前一个例题", "第一类项目 1", "第一类项目 1"}));
  EXPECT_EQ(seen, 42) << "read from the template";
  CTemplateLibrary lib;
  ASSERT_EQ(lib.Load(), 1);
  EXPECT_EQ(lib.Count(0), 1) << "the deletion made in the dialog is stored";
  EXPECT_EQ(lib.Number(0, 0), 1);

  // The deletion left example 2 on disk; number 2 is free again and the next
  // template stored takes it over, file and all (once deleted, storing must not
  // fail for good). An index that cannot be read is not replaced by a new one.
  const std::string user = prog.Folder() + "user/", index = user + TestSettings().templateIndex.GetString();
  suite_test::WriteFile(user + "Testmod_0002.DAT", "left by the deletion");
  ASSERT_EQ(f->AddToTemplateLibrary(0), 1);
  EXPECT_EQ(boxes.back(), "保存模板成功，此例题对应的模板名字为：\n     第一类项目 2");
  EXPECT_NE(suite_test::ReadFile(user + "Testmod_0002.DAT"), "left by the deletion");
  ASSERT_EQ(lib.Load(), 1);
  EXPECT_EQ(lib.Count(0), 2);
  EXPECT_EQ(lib.Number(0, 1), 2);
  const std::string good = suite_test::ReadFile(index);
  suite_test::WriteFile(index, "not an index");
  ASSERT_EQ(f->AddToTemplateLibrary(0), 0);
  EXPECT_EQ(boxes.back(), "不能保存模板 !");
  EXPECT_EQ(suite_test::ReadFile(index), "not an index");
  EXPECT_FALSE(paths::FileExists((user + "Testmod_0003.DAT").c_str()));

  // A choice made over an index that is ours but cut is told and leaves it as it is.
  const std::string cut = good.substr(0, 350);
  suite_test::WriteFile(index, cut);
  DialogAnswers()[CTemplateChoiceDlg::DialogId()] = OkAfter(nullptr);
  boxes.clear();
  ClickBar(doc, ID_ITEM_ADD);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front(), CString("文件内容错误 !\n") + index.c_str());
  EXPECT_EQ(suite_test::ReadFile(index), cut);
}

// The delete forgets the template in the library; its file goes only for a
// program that asks so, and only when the choice is confirmed.
TEST_F(AppTest, TemplateChoiceDeleteKeepsTheFileUnlessTheProgramTakesIt) {
  for (const bool removes : {false, true})
    for (const bool confirmed : {true, false}) {
      SCOPED_TRACE(testing::Message() << "removes " << removes << ", confirmed " << confirmed);
      TempDir folder(removes ? "fw_tpl_removes" : "fw_tpl_keeps");
      TestSettings().templateDeleteRemovesFile = removes;
      suite_test::ExpectTemplateDeleteOnFile(removes, folder.Folder(), confirmed);
    }
  TestSettings().templateDeleteRemovesFile = false;
}

// A program whose delete takes the file keeps it while the index on disk, which
// could not be read and is left as it is, still names the template: the next
// choice would list it with nothing behind it.
TEST_F(AppTest, TemplateDeleteKeepsTheFileTheRefusedIndexStillNames) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  ClickBar(doc, ID_ITEM_ADD);
  ASSERT_EQ(f->AddToTemplateLibrary(0), 1);
  ASSERT_EQ(f->AddToTemplateLibrary(0), 1);
  const std::string user = prog.Folder() + "user/", index = user + TestSettings().templateIndex.GetString();
  const std::string cut = suite_test::ReadFile(index).substr(0, 350);
  suite_test::WriteFile(index, cut);
  TestSettings().templateDeleteRemovesFile = true;
  DialogAnswers()[CTemplateChoiceDlg::DialogId()] = OkAfter([](CDialog& d) {
    auto* list = static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST));
    list->UserSelect(3);
    d.ClickButton(CTemplateChoiceDlg::IDC_DELETE);
    EXPECT_EQ(list->GetCount(), 3);
    list->UserSelect(2);
  });
  ClickBar(doc, ID_ITEM_ADD);
  TestSettings().templateDeleteRemovesFile = false;
  EXPECT_EQ(suite_test::ReadFile(index), cut);
  EXPECT_TRUE(paths::FileExists((user + "Testmod_0002.DAT").c_str()));
  EXPECT_TRUE(paths::FileExists((user + "Testmod_0001.DAT").c_str()));
}

// The choice lists each template by the name its file gives, none for a file
// without a name line or a file gone; a deletion leaves the entry that took the
// deleted one's place chosen, or the new last one.
TEST_F(AppTest, TemplateChoiceNamesEntriesAndKeepsAChoiceAfterDeleting) {
  const std::string folder = prog.Folder() + "Template/";
  std::filesystem::create_directories(folder);
  suite_test::WriteFile(folder + "Testmod_0001.DAT", "##JsBaseData,1,0\n##Name 例一\n##Title t\n");
  suite_test::WriteFile(folder + "Testmod_0002.DAT", "##JsBaseData,1,0\n");
  G_TemplateLibrary.Reset();
  G_TemplateLibrary.m_count[1] = 3;
  G_TemplateLibrary.m_number[1][0] = 1, G_TemplateLibrary.m_number[1][1] = 2, G_TemplateLibrary.m_number[1][2] = 3;
  struct Step {
    int select;  // then "删    除"
    std::vector<CString> listed;
    int selected;
    bool deletable;
  };
  const Step steps[] = {
      {4, {"系统默认例题", "前一个例题", "例一", ""}, 3, true},  // the last: the new last
      {2, {"系统默认例题", "前一个例题", ""}, 2, true},        // the next takes its place
      {2, {"系统默认例题", "前一个例题"}, 1, false},           // the only one: "前一个例题"
  };
  std::vector<CString> first;
  bool deletableFirst = true;
  DialogAnswers()[CTemplateChoiceDlg::DialogId()] = [&](CDialog& d) {
    auto* list = static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST));
    for (int i = 0; i < list->GetCount(); ++i) first.push_back(list->GetText(i));
    deletableFirst = d.GetDlgItem(CTemplateChoiceDlg::IDC_DELETE)->IsWindowEnabled();
    for (const Step& s : steps) {
      SCOPED_TRACE(s.select);
      list->UserSelect(s.select);
      d.ClickButton(CTemplateChoiceDlg::IDC_DELETE);
      std::vector<CString> listed;
      for (int i = 0; i < list->GetCount(); ++i) listed.push_back(list->GetText(i));
      EXPECT_EQ(listed, s.listed);
      EXPECT_EQ(list->GetCurSel(), s.selected);
      EXPECT_EQ(d.GetDlgItem(CTemplateChoiceDlg::IDC_DELETE)->IsWindowEnabled() != 0, s.deletable);
    }
    // A click past the entries chooses none of them: "前一个例题" stays chosen.
    auto* view = qobject_cast<QListWidget*>(list->m_hWnd);
    d.m_hWnd->show();  // laid out: the list stands over the whole dialog
    const QPoint foot(10, view->viewport()->height() - 4);
    EXPECT_FALSE(view->itemAt(foot));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, foot);
    EXPECT_EQ(list->GetCurSel(), 1);
    list->UserDoubleClick(0);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  };
  CTemplateChoiceDlg dlg;
  dlg.m_nType = 1;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(first, (std::vector<CString>{"系统默认例题", "前一个例题", "例一", "", ""}));
  EXPECT_FALSE(deletableFirst) << "the first entry is chosen to begin with";
  EXPECT_EQ(dlg.m_nChosen, 0) << "a double click on the built-in default";
  EXPECT_EQ(G_TemplateLibrary.Count(1), 0);
}

// A template whose index cannot be written is not reported as stored: the
// library stays without it, the engineer is told.
TEST_F(AppTest, ATemplateWhoseIndexCannotBeWrittenIsToldNotStored) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  ClickBar(Docs().at(0), ID_ITEM_ADD);
  const std::string user = prog.Folder() + "user/";
  const std::string index = user + TestSettings().templateIndex.GetString();
  std::filesystem::remove(index);
  std::filesystem::create_directories(index);  // in the index's place
  boxes.clear();
  EXPECT_EQ(f->AddToTemplateLibrary(0), 0);
  EXPECT_EQ(boxes.back(), "不能保存模板 !");
  EXPECT_EQ(G_TemplateLibrary.Count(0), 0);
  CTemplateLibrary lib;
  EXPECT_EQ(lib.Load(), 0);
}

// An index removed while the program runs: the next template stored is added
// to the templates the program holds and takes a number of its own; the
// examples stored before keep their files and are listed again.
TEST_F(AppTest, ATemplateStoredAfterItsIndexWentKeepsTheOnesBefore) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  ClickBar(Docs().at(0), ID_ITEM_ADD);
  ASSERT_EQ(f->AddToTemplateLibrary(0), 1);
  ASSERT_EQ(f->AddToTemplateLibrary(0), 1);
  const std::string user = prog.Folder() + "user/";
  const std::string first = suite_test::ReadFile(user + "Testmod_0001.DAT");
  std::filesystem::remove(user + TestSettings().templateIndex.GetString());
  PlainOps(0)->Object().m_nValue = 7;
  ASSERT_EQ(f->AddToTemplateLibrary(0), 1);
  EXPECT_EQ(suite_test::ReadFile(user + "Testmod_0001.DAT"), first) << "the first example is not written over";
  EXPECT_TRUE(paths::FileExists((user + "Testmod_0003.DAT").c_str()));
  CTemplateLibrary lib;
  ASSERT_EQ(lib.Load(), 1);
  ASSERT_EQ(lib.Count(0), 3);
  EXPECT_EQ(lib.Number(0, 0), 1);
  EXPECT_EQ(lib.Number(0, 1), 2);
  EXPECT_EQ(lib.Number(0, 2), 3);
}

// A program's companion file of an item goes with its data: into the template
// stored from it, and from there or from the item edited before into a new item.
TEST_F(AppTest, TemplatesCarryTheItemsCompanionFile) {
  SetCompanionFiles([&](int, const char* base) -> CString {
    return G_strWorkPath + (base ? base : "previous") + "_C.DAT";
  });
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  suite_test::WriteFile(work.File("previous_C.DAT"), "field of the item");
  ASSERT_EQ(f->AddToTemplateLibrary(0), 1);
  const std::string user = prog.Folder() + "user/";
  EXPECT_EQ(suite_test::ReadFile(user + "Testmod_0001.DAT.SLC"), "field of the item");
  // An item without one leaves none.
  unlink(work.File("previous_C.DAT").c_str());
  ASSERT_EQ(f->AddToTemplateLibrary(0), 1);
  EXPECT_FALSE(paths::FileExists((user + "Testmod_0002.DAT.SLC").c_str()));

  auto addFrom = [&](int position) {
    DialogAnswers()[CTemplateChoiceDlg::DialogId()] = OkAfter([position](CDialog& d) {
      static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST))->UserSelect(position);
    });
    ClickBar(doc, ID_ITEM_ADD);
    return std::string(f->m_strItemBase.GetString());
  };
  std::string base = addFrom(2);  // the first template
  EXPECT_EQ(suite_test::ReadFile(work.File(base + "_C.DAT")), "field of the item");
  suite_test::WriteFile(work.File("previous_C.DAT"), "edited before");
  base = addFrom(1);  // the item edited before
  EXPECT_EQ(suite_test::ReadFile(work.File(base + "_C.DAT")), "edited before");
  base = addFrom(0);  // the program's default: nothing to carry
  EXPECT_FALSE(paths::FileExists(work.File(base + "_C.DAT").c_str()));
  SetCompanionFiles(nullptr);
}

// An item deleted and its number given to the next item: started from "the item
// edited before", which was the deleted one, the new item keeps its companion
// file, not an item without one.
TEST_F(AppTest, ANewItemFromTheDeletedItemEditedBeforeKeepsItsCompanion) {
  const char* before = "&ZQ_0001";
  SetCompanionFiles([&](int, const char* base) -> CString { return G_strWorkPath + (base ? base : before) + "_C.DAT"; });
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  auto addFrom = [&](int position) {
    DialogAnswers()[CTemplateChoiceDlg::DialogId()] = OkAfter([position](CDialog& d) {
      static_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST))->UserSelect(position);
    });
    ClickBar(doc, ID_ITEM_ADD);
    return std::string(f->m_strItemBase.GetString());
  };
  ASSERT_EQ(addFrom(0), before);
  suite_test::WriteFile(work.File("&ZQ_0001_C.DAT"), "field of item 1");
  // Older than the project saved by the deletion, as a file written well before it.
  for (const char* name : {"&ZQ_0001.DAT", "&ZQ_0001_C.DAT"})
    std::filesystem::last_write_time(work.File(name),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  doc->ItemCombo()->UserSelect(0);
  ClickBar(doc, ID_ITEM_DELETE);
  ASSERT_EQ(G_ProjectData.Count(0), 0);
  ASSERT_EQ(addFrom(1), before) << "the deleted item's number is given again";
  EXPECT_EQ(suite_test::ReadFile(work.File("&ZQ_0001_C.DAT")), "field of item 1");
  // From the default the deleted item's companion is not the new item's.
  doc->ItemCombo()->UserSelect(0);
  ClickBar(doc, ID_ITEM_DELETE);
  for (const char* name : {"&ZQ_0001.DAT", "&ZQ_0001_C.DAT"})
    std::filesystem::last_write_time(work.File(name),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_EQ(addFrom(0), before);
  EXPECT_FALSE(paths::FileExists(work.File("&ZQ_0001_C.DAT").c_str()));
  SetCompanionFiles(nullptr);
}

// The help items act: the message window shows the calculation messages, and a
// help file that is not installed is said to be missing.
TEST_F(AppTest, HelpItemsShowTheMessagesAndTellAMissingHelpFile) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CJsMessageWnd* messages = GetJsMessageWnd(false);
  ASSERT_NE(messages, nullptr) << "the program keeps a message window from the start";
  tell_error(1, "第一条计算信息");
  f->SendMessage(WM_COMMAND, TestSettings().cmdCalcInfo);
  EXPECT_TRUE(messages->m_hWnd && messages->m_hWnd->isVisible());
  ASSERT_GT(messages->GetLineCount(), 0);
  EXPECT_EQ(messages->GetLineText(messages->GetLineCount() - 1), CString("第一条计算信息"));

  boxes.clear();
  std::vector<CString> opened;
  auto oldOpen = SetShellOpenHandler([&](const CString& path) {
    opened.push_back(path);
    return static_cast<INT_PTR>(42);
  });
  f->SendMessage(WM_COMMAND, ID_HELP_BRIEF);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].Find(TestSettings().helpFile), -1) << boxes[0].GetString();
  EXPECT_NE(boxes[0].Find("没有安装"), -1) << boxes[0].GetString();
  EXPECT_TRUE(opened.empty());
  // Installed beside the program, the help goes to the desktop's opener.
  const CString oldExe = G_strExePath;
  G_strExePath = prog.Folder().c_str();
  WriteFile(prog.File(TestSettings().helpFile.GetString()), "ITSF");
  boxes.clear();
  f->SendMessage(WM_COMMAND, ID_HELP_BRIEF);
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], CString(prog.File(TestSettings().helpFile.GetString()).c_str()));
  G_strExePath = oldExe;
  SetShellOpenHandler(oldOpen);
  messages->OnClose();
}

// The views a design dialog writes into are those of the item window the
// engineer works in: pressing 算 in the second of two windows shows the
// drawing and the book there, the first window's panes stay as they were.
TEST_F(AppTest, TheItemWindowInFocusGetsTheDrawingAndTheBook) {
  CBaseMFrame* f = StartWithTypes({0, 1});
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Docs().size(), 2u);
  CBbDoc* first = Docs()[0]->m_nItemType == 0 ? Docs()[0] : Docs()[1];
  CBbDoc* second = first == Docs()[0] ? Docs()[1] : Docs()[0];
  for (CBbDoc* doc : {first, second}) {
    static_cast<CMDIChildWnd*>(doc->GetFrames().front())->MDIActivate();
    Pump();
    EXPECT_EQ(CurrentDrawView(), doc->DrawView());
    EXPECT_EQ(CurrentReportView(), doc->ReportView());
  }
  // A design dialog that shows its results in the current views, as the programs' dialogs do.
  PlainOps(1)->designDialog = [this](CJsBaseData& d, CWnd*) {
    WriteFile(work.Folder() + d.GetDxfFileName(0).GetString(), Data("sketch.dxf"));
    WriteFile(work.Folder() + d.GetRtfFileName(0).GetString(), "第二个窗口的计算书\r\n");
    CurrentDrawView()->ShowDxfFile((work.Folder() + d.GetDxfFileName(0).GetString()).c_str());
    CurrentReportView()->OpenReportFile((work.Folder() + d.GetRtfFileName(0).GetString()).c_str());
    return static_cast<int>(IDOK);
  };
  DialogAnswers()[CTemplateChoiceDlg::DialogId()] = OkAfter(nullptr);
  ClickBar(second, ID_ITEM_ADD);
  Pump();
  EXPECT_NE(second->m_pDrawing, nullptr);
  EXPECT_NE(second->ReportView()->Editor()->toPlainText().toStdString().find("第二个窗口的计算书"), std::string::npos);
  EXPECT_EQ(first->m_pDrawing, nullptr) << "the other window's drawing pane is untouched";
  EXPECT_TRUE(first->ReportView()->Editor()->toPlainText().isEmpty());
}

// F1 in an item window asks for the program's help: the help file opens; a
// help file that is not installed is said to be missing, as the menu's is.
TEST_F(AppTest, F1InAnItemWindowOpensTheHelp) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Docs().size(), 1u);
  auto* frame = static_cast<CSplitterFrame*>(Docs()[0]->GetFrames().front());
  QShortcut* help = nullptr;
  for (QShortcut* s : frame->m_hWnd->findChildren<QShortcut*>())
    if (s->key() == QKeySequence(Qt::Key_F1)) help = s;
  ASSERT_NE(help, nullptr) << "the item window answers F1";
  EXPECT_EQ(help->context(), Qt::WidgetWithChildrenShortcut);

  std::vector<CString> opened;
  auto oldOpen = SetShellOpenHandler([&](const CString& path) {
    opened.push_back(path);
    return static_cast<INT_PTR>(42);
  });
  boxes.clear();
  emit help->activated();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].Find("没有安装"), -1) << boxes[0].GetString();
  EXPECT_TRUE(opened.empty());

  const CString oldExe = G_strExePath;
  G_strExePath = prog.Folder().c_str();
  WriteFile(prog.File(TestSettings().helpFile.GetString()), "ITSF");
  boxes.clear();
  // With a context of its own and without one, the request is handled the same way.
  EXPECT_TRUE(frame->OnCommandHelp(HID_BASE_RESOURCE + 200));
  emit help->activated();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(opened, (std::vector<CString>(2, CString(prog.File(TestSettings().helpFile.GetString()).c_str()))));
  G_strExePath = oldExe;
  SetShellOpenHandler(oldOpen);
}

// 增 and 算 clear both panes before the design dialog; afterwards the panes
// hold what the dialog itself showed and nothing else: the lists are refilled
// and the content list keeps the engineer's pick without showing it again.
// The message window with news belongs to the main window, so it stays above it.
TEST_F(AppTest, AddAndCalculateLeaveThePanesToTheDesignDialog) {
  UseDesignDialog(0);
  PlainOps(0)->designDialog = [this](CJsBaseData& d, CWnd*) {
    ++designRuns;
    WriteFile(work.Folder() + d.GetDxfFileName(0).GetString(), Data("sketch.dxf"));
    WriteFile(work.Folder() + d.GetDxfFileName(1).GetString(), Data("sketch.dxf"));
    WriteFile(work.Folder() + d.GetRtfFileName(0).GetString(), "计算书第一版\r\n");
    return static_cast<int>(IDOK);
  };
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  auto shownReport = [&] { return doc->ReportView()->Editor()->toPlainText().toStdString(); };
  ClickBar(doc, ID_ITEM_ADD);
  ASSERT_EQ(designRuns, 1);
  ASSERT_EQ(doc->ContentCombo()->GetCount(), 2);
  EXPECT_EQ(doc->ContentCombo()->GetCurSel(), -1) << "the list had no selection and keeps none";
  EXPECT_EQ(doc->m_pDrawing, nullptr) << "the dialog showed nothing, and the new item's entry is not shown";
  EXPECT_EQ(shownReport(), "");
  EXPECT_EQ(doc->GetTitle(), "第一类项目");

  struct Road {
    const char* how;
    int answer;
    bool writes;
    bool shows;  // the dialog shows its results in the current views itself
  };
  for (const Road& r : {Road{"取消", IDCANCEL, false, false}, Road{"计算后返回", IDOK, true, false},
                        Road{"计算并显示", IDOK, true, true}}) {
    SCOPED_TRACE(r.how);
    doc->ContentCombo()->UserSelect(1);
    Pump();
    ASSERT_NE(doc->m_pDrawing, nullptr) << "the engineer's pick is shown";
    ASSERT_NE(shownReport().find("计算书"), std::string::npos);
    const std::string book = std::string("计算书") + r.how;
    PlainOps(0)->designDialog = [&](CJsBaseData& d, CWnd*) {
      EXPECT_EQ(doc->m_pDrawing, nullptr) << "cleared before the dialog";
      EXPECT_EQ(shownReport(), "");
      if (r.writes) {
        WriteFile(work.Folder() + d.GetRtfFileName(0).GetString(), book + "\r\n");
        tell_error(1, "计算完成");
      }
      if (r.shows) {
        CurrentDrawView()->ShowDxfFile((work.Folder() + d.GetDxfFileName(0).GetString()).c_str());
        CurrentReportView()->OpenReportFile((work.Folder() + d.GetRtfFileName(0).GetString()).c_str());
      }
      return r.answer;
    };
    ClickBar(doc, ID_ITEM_CALC);
    Pump();
    EXPECT_EQ(doc->ContentCombo()->GetCount(), 2);
    EXPECT_EQ(doc->ContentCombo()->GetCurSel(), 1) << "the pick is kept";
    EXPECT_EQ(doc->m_pDrawing != nullptr, r.shows) << "the drawing pane holds what the dialog showed";
    if (r.shows)
      EXPECT_NE(shownReport().find(book), std::string::npos) << shownReport();
    else
      EXPECT_EQ(shownReport(), "");
    EXPECT_EQ(doc->GetTitle(), "第一类项目") << "not the book's file";
  }

  f->SendMessage(WM_COMMAND, TestSettings().cmdCalcInfo);
  CJsMessageWnd* messages = GetJsMessageWnd(false);
  ASSERT_NE(messages, nullptr);
  ASSERT_NE(messages->m_hWnd->windowHandle(), nullptr);
  EXPECT_EQ(messages->m_hWnd->windowHandle()->transientParent(), f->m_hWnd->windowHandle())
      << "the message window is the main window's own";
  messages->OnClose();
}

// A design dialog that shows its book and then has the item window show its
// entry again (its return-and-show button) keeps that book in the pane when
// the entry's own book cannot be opened, as opening a report that cannot be
// read leaves the pane; only the engineer's choice of an item empties it.
TEST_F(AppTest, ADialogShowingTheEntryAgainKeepsTheBookItJustShowed) {
  CBbDoc* doc = nullptr;
  PlainOps(0)->designDialog = [&](CJsBaseData& d, CWnd*) {
    ++designRuns;
    WriteFile(work.Folder() + d.GetDxfFileName(0).GetString(), Data("sketch.dxf"));
    std::filesystem::remove(work.Folder() + d.GetRtfFileName(0).GetString());
    WriteFile(work.File("book_of_the_dialog.rtf"), "对话框的计算书\r\n");
    CurrentReportView()->OpenReportFile(work.File("book_of_the_dialog.rtf").c_str());
    doc->ShowQueryEntry();
    return static_cast<int>(IDOK);
  };
  DialogAnswers()[CTemplateChoiceDlg::DialogId()] = OkAfter(nullptr);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  doc = Docs().at(0);
  ClickBar(doc, ID_ITEM_ADD);
  ASSERT_EQ(designRuns, 1);
  ASSERT_GT(doc->ContentCombo()->GetCount(), 0) << "the entry is there, its book is not";
  const std::string shown = doc->ReportView()->Editor()->toPlainText().toStdString();
  EXPECT_NE(shown.find("对话框的计算书"), std::string::npos) << shown;
}

// After the item-type choice each window lists its items and the chosen item's
// results, and shows none of them until the engineer chooses one.
TEST_F(AppTest, ChoosingTheItemTypesOnlyFillsTheLists) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  ClickBar(Docs().at(0), ID_ITEM_ADD);
  ASSERT_EQ(designRuns, 1);
  DialogAnswers()[CCalcItemsDlg::IDD] = OkAfter([](CDialog& d) {
    auto* list = static_cast<CListBox*>(d.GetDlgItem(CCalcItemsDlg::IDC_LIST));
    list->SetSel(0, TRUE);
    list->SetSel(1, TRUE);
  });
  f->SendMessage(WM_COMMAND, TestSettings().cmdSelectItems);
  Pump();
  ASSERT_EQ(Docs().size(), 2u);
  for (CBbDoc* doc : Docs()) {
    SCOPED_TRACE(doc->m_nItemType);
    EXPECT_EQ(doc->m_pDrawing, nullptr);
    EXPECT_TRUE(doc->ReportView()->Editor()->toPlainText().isEmpty());
    EXPECT_EQ(doc->GetTitle(), doc->m_nItemType == 0 ? "第一类项目" : "第二类项目");
  }
  CBbDoc* doc = Docs()[0]->m_nItemType == 0 ? Docs()[0] : Docs()[1];
  EXPECT_EQ(Items(doc).size(), 1u);
  EXPECT_EQ(doc->ItemCombo()->GetCurSel(), 0);
  EXPECT_EQ(doc->ContentCombo()->GetCount(), 2);
  EXPECT_EQ(doc->ContentCombo()->GetCurSel(), -1) << "a list that had no selection keeps none";
  // Choosing the item shows its first result.
  doc->ItemCombo()->UserSelect(0);
  Pump();
  ASSERT_NE(doc->m_pDrawing, nullptr);
  EXPECT_NE(doc->m_pDrawing->m_pHead, nullptr);
  EXPECT_NE(doc->ReportView()->Editor()->toPlainText().toStdString().find("计算书"), std::string::npos);
}

// The content list offers every result the item names, also one whose drawing
// is not on disk (made on request, or removed since): choosing it shows an
// empty drawing and the entry's book; choosing another shows its drawing again.
TEST_F(AppTest, TheContentListOffersEveryResultOfTheItem) {
  UseDesignDialog(0);  // writes the first result's drawing only
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  ClickBar(doc, ID_ITEM_ADD);
  ASSERT_EQ(designRuns, 1);
  CComboBox* content = doc->ContentCombo();
  ASSERT_EQ(content->GetCount(), 2);
  EXPECT_EQ(content->GetLBText(0), "计算书");
  EXPECT_EQ(content->GetLBText(1), "稳定图");
  ASSERT_FALSE(paths::FileExists(work.File("&ZQ_0001_W.DXF").c_str()));
  struct Pick {
    int row;
    bool drawn;
  };
  for (const Pick& p : {Pick{1, false}, Pick{0, true}, Pick{1, false}}) {
    SCOPED_TRACE(p.row);
    content->UserSelect(p.row);
    Pump();
    EXPECT_EQ(content->GetCurSel(), p.row);
    ASSERT_NE(doc->m_pDrawing, nullptr);
    EXPECT_EQ(doc->m_pDrawing->m_pHead != nullptr, p.drawn);
    EXPECT_NE(doc->ReportView()->Editor()->toPlainText().toStdString().find("计算书"), std::string::npos);
    EXPECT_EQ(doc->GetTitle(), "第一类项目");
  }
}

// The two tiling entries of the item windows' "显示控制[&D]": command 57652
// "水平平铺窗口" sets the windows side by side, each the area's full height;
// command 57651 "竖向平铺窗口" one above the other, each its full width.
TEST_F(AppTest, TheTilingEntriesLayTheItemWindowsOutAsTheirNamesSay) {
  OpenAndIcon w;
  ASSERT_NO_FATAL_FAILURE(StartWithTwoWindows(&w));
  QMainWindow* main = w.main;
  QMdiArea* area = w.area;
  main->resize(1000, 700);
  Pump();
  struct Case {
    const char* text;
    UINT id;
    bool sideBySide;
  };
  for (const Case& c : {Case{"水平平铺窗口(&T)", 57652, true}, Case{"竖向平铺窗口(&T)", 57651, false}}) {
    SCOPED_TRACE(c.text);
    QAction* entry = MenuEntry(main, c.text);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->data().toUInt(), c.id);
    entry->trigger();
    Pump();
    const QList<QMdiSubWindow*> windows = area->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    const QRect a = windows[0]->geometry(), b = windows[1]->geometry();
    const QRect whole = area->viewport()->rect();
    if (c.sideBySide) {
      EXPECT_EQ(a.top(), b.top());
      EXPECT_NE(a.left(), b.left());
      EXPECT_EQ(a.height(), whole.height());
    } else {
      EXPECT_EQ(a.left(), b.left());
      EXPECT_NE(a.top(), b.top());
      EXPECT_EQ(a.width(), whole.width());
    }
  }
}

// "自动排列图标" lines the minimized item windows up along the bottom of the
// area, from the left, and leaves every open window where the engineer put it.
TEST_F(AppTest, ArrangingIconsMovesOnlyTheMinimizedItemWindows) {
  const OpenAndIcon w = StartWithOneWindowMinimized();
  ASSERT_TRUE(w.open && w.icon);
  QMdiSubWindow* open = w.open;
  QMdiSubWindow* icon = w.icon;
  open->setGeometry(120, 40, 400, 300);
  Pump();
  QAction* entry = MenuEntry(w.main, "自动排列图标(&A)");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->data().toUInt(), 57649u);
  entry->trigger();
  Pump();
  EXPECT_FALSE(open->isMinimized());
  EXPECT_EQ(open->geometry(), QRect(120, 40, 400, 300));
  EXPECT_TRUE(icon->isMinimized());
  EXPECT_EQ(icon->geometry().left(), 0);
  EXPECT_EQ(icon->geometry().bottom(), w.area->viewport()->rect().bottom());
}

// Tiling leaves the minimized item windows out and keeps their row at the
// bottom of the area in sight: the open windows share the space above it.
TEST_F(AppTest, TilingKeepsTheMinimizedItemWindowsInSight) {
  const OpenAndIcon w = StartWithOneWindowMinimized();
  ASSERT_TRUE(w.open && w.icon);
  CBaseMFrame* f = w.frame;
  QMdiSubWindow* open = w.open;
  QMdiSubWindow* icon = w.icon;
  const QRect whole = w.area->viewport()->rect();
  for (UINT id : {57652u, 57651u}) {
    SCOPED_TRACE(id);
    f->SendMessage(WM_COMMAND, id);
    Pump();
    EXPECT_TRUE(icon->isMinimized());
    EXPECT_EQ(icon->geometry().left(), 0);
    EXPECT_EQ(icon->geometry().bottom(), whole.bottom());
    EXPECT_EQ(open->geometry(), QRect(0, 0, whole.width(), whole.height() - icon->height()));
  }
}

// With every item window minimized, tiling still lines the icons up along the
// bottom of the area from the left.
TEST_F(AppTest, TilingWithOnlyIconsLinesThemUp) {
  const OpenAndIcon w = StartWithOneWindowMinimized();
  ASSERT_TRUE(w.open && w.icon);
  w.open->showMinimized();
  Pump();
  w.open->move(500, 50);
  Pump();
  const QRect whole = w.area->viewport()->rect();
  for (UINT id : {57652u, 57651u}) {
    SCOPED_TRACE(id);
    w.icon->move(300, 100);
    w.frame->SendMessage(WM_COMMAND, id);
    Pump();
    EXPECT_TRUE(w.open->isMinimized() && w.icon->isMinimized());
    EXPECT_EQ(w.open->geometry().topLeft(), QPoint(0, whole.bottom() + 1 - w.open->height()));
    EXPECT_EQ(w.icon->geometry().topLeft(), QPoint(w.open->width(), whole.bottom() + 1 - w.icon->height()));
  }
}

// "层叠窗口" stacks the open item windows from the top-left corner in their
// stacking order, the active one last and on top, each a caption bar down and
// to the right of the one below it, all as large as the stack leaves room for
// above the icons, which are lined up along the bottom. Opening a project
// cascades the item windows in the same way.
TEST_F(AppTest, CascadingStacksTheItemWindowsLargeFromTheTopLeft) {
  OpenAndIcon w;
  ASSERT_NO_FATAL_FAILURE(StartWithTwoWindows(&w));
  CBaseMFrame* f = w.frame;
  QMainWindow* main = w.main;
  QMdiArea* area = w.area;
  auto cascaded = [&](const QRect& room) {
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* s : stack)
      if (!s->isMinimized()) open.append(s);
    ASSERT_FALSE(open.isEmpty());
    EXPECT_EQ(open.last(), f->MDIGetActive()->m_hWnd) << "the active window on top";
    const int caption = open.front()->widget()->geometry().top();
    ASSERT_GT(caption, 0);
    const int n = static_cast<int>(open.size());
    const QSize size(room.width() - (n - 1) * caption, room.height() - (n - 1) * caption);
    for (int k = 0; k < n; ++k)
      EXPECT_EQ(open[k]->geometry(), QRect(QPoint(k * caption, k * caption), size)) << "window " << k << " of the stack";
  };
  {
    SCOPED_TRACE("at the project's opening");
    cascaded(area->viewport()->rect());
  }

  main->resize(1000, 700);
  Pump();
  const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::StackingOrder);
  ASSERT_EQ(windows.size(), 2);
  QMdiSubWindow* icon = windows.front();
  windows.back()->setGeometry(300, 200, 300, 150);
  icon->showMinimized();
  Pump();
  icon->move(400, 100);
  f->MDIActivate(CWnd::FromHandle(windows.back()));
  Pump();
  QAction* entry = MenuEntry(main, "层叠窗口(&C)");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->data().toUInt(), 57650u);
  entry->trigger();
  Pump();
  const QRect whole = area->viewport()->rect();
  EXPECT_TRUE(icon->isMinimized());
  EXPECT_EQ(icon->geometry().topLeft(), QPoint(0, whole.bottom() + 1 - icon->height())) << "the icon lined up";
  SCOPED_TRACE("by the menu, one window minimized");
  cascaded(QRect(0, 0, whole.width(), whole.height() - icon->height()));
}

// 工具栏 and 状态栏 of the view menus show and hide the main window's bars,
// checked while shown, from the main window and from a document's window alike.
TEST_F(AppTest, ViewMenuShowsAndHidesTheBars) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CFrameWnd* child = Docs().at(0)->GetFrames().front();
  for (UINT id : {static_cast<UINT>(ID_VIEW_TOOLBAR), static_cast<UINT>(ID_VIEW_STATUS_BAR)}) {
    CControlBar* bar = f->GetControlBar(id);
    ASSERT_NE(bar, nullptr) << id;
    for (CFrameWnd* from : {static_cast<CFrameWnd*>(f), child}) {
      for (bool shown : {false, true}) {
        from->SendMessage(WM_COMMAND, id);
        EXPECT_EQ(!bar->m_hWnd->isHidden(), shown) << id;
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(from, TRUE);
        EXPECT_TRUE(ui.m_enabled) << id << " greyed";
        EXPECT_EQ(ui.m_check != 0, shown) << id;
      }
    }
  }
}

// The main toolbar is docked at the top and may be dragged to any side.
TEST_F(AppTest, TheMainToolbarDocksOnEverySide) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  auto* main = qobject_cast<QMainWindow*>(f->m_hWnd);
  auto* bar = qobject_cast<QToolBar*>(f->GetControlBar(ID_VIEW_TOOLBAR)->m_hWnd);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(main->toolBarArea(bar), Qt::TopToolBarArea);
  EXPECT_TRUE(bar->isMovable());
  EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
  main->addToolBar(Qt::LeftToolBarArea, bar);
  EXPECT_EQ(main->toolBarArea(bar), Qt::LeftToolBarArea);
}

TEST_F(AppTest, DispatchRefusesWhatItCannotDo) {
  CBaseMFrame* f = StartWithTypes({0, 1});
  ASSERT_NE(f, nullptr);
  std::vector<CBbDoc*> docs = Docs();
  ASSERT_EQ(docs.size(), 2u);

  // Calculate with no item.
  boxes.clear();
  ClickBar(docs[0], ID_ITEM_CALC);
  EXPECT_EQ(boxes, std::vector<CString>{"请先点“增”按钮增加一个项目，再点计算。"});

  // A type without its design dialog says so and leaves no item behind.
  boxes.clear();
  DialogAnswers()[CTemplateChoiceDlg::DialogId()] = OkAfter(nullptr);
  ClickBar(docs[1], ID_ITEM_ADD);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].Find("第二类项目"), -1);
  EXPECT_TRUE(Items(docs[1]).empty());
  EXPECT_EQ(G_ProjectData.Count(1), 0);
  EXPECT_FALSE(paths::FileExists(work.File("&ZQ_0001.DAT").c_str()));

  // An item file its reader refuses is not overwritten.
  UseDesignDialog(0);
  ClickBar(docs[0], ID_ITEM_ADD);
  ASSERT_EQ(designRuns, 1);
  std::string foreign = "SOMETHING_ELSE_V99\n1\n##Name x\n";
  WriteFile(work.File("&ZQ_0001.DAT"), foreign);
  boxes.clear();
  docs[0]->FillItemCombo(FALSE);
  ClickBar(docs[0], ID_ITEM_CALC);
  EXPECT_EQ(designRuns, 1) << "no dialog on a refused file";
  EXPECT_EQ(ReadFile(work.File("&ZQ_0001.DAT")), foreign);
  EXPECT_FALSE(boxes.empty());

  // A missing item file opens on what the data object held before, under this
  // item's title, and is written on return.
  unlink(work.File("&ZQ_0001.DAT").c_str());
  PlainOps(0)->Object().m_nValue = 99;
  PlainOps(0)->Object().m_strName = "前一个";
  int seen = 0;
  CString seenName;
  PlainOps(0)->designDialog = [&](CJsBaseData& d, CWnd*) {
    seen = static_cast<CPlainItem&>(d).m_nValue;
    seenName = d.m_strName;
    return static_cast<int>(IDOK);
  };
  ClickBar(docs[0], ID_ITEM_CALC);
  EXPECT_EQ(seen, 99);
  EXPECT_EQ(seenName, "第一类项目 1");
  const std::string written = ReadFile(work.File("&ZQ_0001.DAT"));
  EXPECT_NE(written.find("\n99\n"), std::string::npos);
}

// The item file's time, to the nanosecond.
std::filesystem::file_time_type Stamp(const std::string& path) { return std::filesystem::last_write_time(path); }

// Leaving the design dialog without an edit leaves the item file as it was, its
// time included, whether the reader would write it back the same or tidied; an
// edit, and only an edit, writes it.
TEST_F(AppTest, AnItemLeftWithoutAnEditKeepsItsFile) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  ClickBar(doc, ID_ITEM_ADD);
  ASSERT_EQ(designRuns, 1);
  const std::string file = work.File("&ZQ_0001.DAT");
  const std::string saved = ReadFile(file);
  std::string tidied = saved;
  tidied.replace(tidied.find("\n42\n"), 4, "\n 42 \n");  // the reader takes it, the writer would not write it so
  const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(30);
  int runs = 0;
  PlainOps(0)->designDialog = [&](CJsBaseData& d, CWnd*) {
    ++runs;
    EXPECT_EQ(static_cast<CPlainItem&>(d).m_nValue, 42);
    return static_cast<int>(IDCANCEL);
  };
  for (const std::string& bytes : {saved, tidied}) {
    WriteFile(file, bytes);
    std::filesystem::last_write_time(file, past);
    // Compared with the time read back before the click, not with `past` itself: a
    // clock faked for the whole process (as the any-day runs do) may report file
    // times shifted, but it shifts both readings alike.
    const auto before = Stamp(file);
    ClickBar(doc, ID_ITEM_CALC);
    EXPECT_TRUE(ReadFile(file) == bytes);
    EXPECT_EQ(Stamp(file), before) << "not even rewritten with the same bytes";
  }
  EXPECT_EQ(runs, 2);
  PlainOps(0)->designDialog = [](CJsBaseData& d, CWnd*) {
    static_cast<CPlainItem&>(d).m_nValue = 43;
    return static_cast<int>(IDCANCEL);
  };
  ClickBar(doc, ID_ITEM_CALC);
  EXPECT_NE(ReadFile(file).find("\n43\n"), std::string::npos) << "an edit is saved";
  EXPECT_NE(Stamp(file), past);
  for (const auto& e : std::filesystem::directory_iterator(work.Path()))
    EXPECT_EQ(e.path().filename().string().find("~"), std::string::npos) << e.path() << " left in the work folder";
}

// An item file as another program writes it.
std::string PlainItemFile(const std::string& path, const char* name, int value, const char* base) {
  CPlainItem item;
  item.m_strName = name;
  item.m_nValue = value;
  item.SetResultFiles(base);
  EXPECT_TRUE(item.SaveFile(path.c_str()));
  return ReadFile(path);
}

std::vector<int> Listed(const std::string& projectFile, int type) {
  CProjectData p;
  EXPECT_EQ(p.Parse(ReadFile(projectFile)), 1);
  std::vector<int> out;
  for (int i = 0; i < p.Count(type); ++i) out.push_back(p.Number(type, i));
  return out;
}

// Another program on the same folder adds items while this one runs: neither
// takes the other's number, and the project keeps both programs' items and
// this program's deletions.
TEST_F(AppTest, AnotherProgramsItemsOnTheFolderAreNeitherTakenNorLost) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  ClickBar(doc, ID_ITEM_ADD);
  ASSERT_EQ(G_ProjectData.Number(0, 0), 1);
  const std::string project = work.File(TestSettings().projectFile.GetString());

  // The other program listed its item 2 and has claimed 3 for one it is still editing.
  CProjectData other;
  ASSERT_EQ(other.Parse(ReadFile(project)), 1);
  ASSERT_EQ(other.AddItem(0), 2);
  const std::string theirs = PlainItemFile(work.File("&ZQ_0002.DAT"), "另一程序的项目", 5, "&ZQ_0002");
  WriteFile(project, other.Serialize());
  WriteFile(work.File("&ZQ_0003.DAT"), "");

  ClickBar(doc, ID_ITEM_ADD);
  EXPECT_EQ(ReadFile(work.File("&ZQ_0002.DAT")), theirs) << "their item is not written over";
  EXPECT_EQ(ReadFile(work.File("&ZQ_0003.DAT")), "") << "nor their claim";
  EXPECT_EQ(Listed(project, 0), (std::vector<int>{1, 2, 4}));
  EXPECT_NE(ReadFile(work.File("&ZQ_0004.DAT")).find("\n42\n"), std::string::npos);
  EXPECT_EQ(Items(doc), (std::vector<CString>{"01  第一类项目 1(&ZQ_0001.DAT)", "02  另一程序的项目(&ZQ_0002.DAT)",
                                              "03  第一类项目 2(&ZQ_0004.DAT)"}));

  // This program deletes its item 1; the deletion is saved at once, so the other
  // program may give the number to its next item, which then stands.
  doc->ItemCombo()->UserSelect(0);
  ClickBar(doc, ID_ITEM_DELETE);
  EXPECT_EQ(Listed(project, 0), (std::vector<int>{2, 4}));
  ASSERT_EQ(other.Parse(ReadFile(project)), 1);
  ASSERT_EQ(other.AddItem(0), 1);
  const std::string theirNext = PlainItemFile(work.File("&ZQ_0001.DAT"), "另一程序的第二个项目", 6, "&ZQ_0001");
  WriteFile(project, other.Serialize());
  ClickBar(doc, ID_ITEM_ADD);
  EXPECT_EQ(ReadFile(work.File("&ZQ_0001.DAT")), theirNext);
  EXPECT_EQ(ReadFile(work.File("&ZQ_0003.DAT")), "") << "their claim is still theirs";
  EXPECT_EQ(Listed(project, 0), (std::vector<int>{2, 4, 1, 5}));
}

// An item file another program wrote while the design dialog was open is kept:
// the edit is refused in a box naming the file.
TEST_F(AppTest, AnItemFileWrittenByAnotherProgramMeanwhileIsNotWrittenOver) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  ClickBar(doc, ID_ITEM_ADD);
  const std::string file = work.File("&ZQ_0001.DAT");
  // Its time a day back, so the other program's write shows in it whatever the clock's grain.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
  std::string theirs;
  PlainOps(0)->designDialog = [&](CJsBaseData& d, CWnd*) {
    theirs = PlainItemFile(file, "另一程序改过", 42, "&ZQ_0001");
    static_cast<CPlainItem&>(d).m_nValue = 44;
    return static_cast<int>(IDOK);
  };
  boxes.clear();
  ClickBar(doc, ID_ITEM_CALC);
  EXPECT_EQ(ReadFile(file), theirs);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].Find("已被另一程序改写"), -1) << boxes[0].GetString();
  EXPECT_NE(boxes[0].Find(file.c_str()), -1) << boxes[0].GetString();

  // Unchanged since it was read, the edit is saved.
  PlainOps(0)->designDialog = [&](CJsBaseData& d, CWnd*) {
    static_cast<CPlainItem&>(d).m_nValue = 45;
    return static_cast<int>(IDOK);
  };
  boxes.clear();
  ClickBar(doc, ID_ITEM_CALC);
  EXPECT_TRUE(boxes.empty());
  EXPECT_NE(ReadFile(file).find("\n45\n"), std::string::npos);
}

// A reader that keeps the name the data object had (as one that reads many
// kinds of file does): the item still keeps the name its file gives it.
class CNameKeepingOps : public CItemTypeOpsOf<CPlainItem> {
 public:
  int LoadFile(const char* path) override {
    const CString name = Object().m_strName;
    const int ok = CItemTypeOpsOf<CPlainItem>::LoadFile(path);
    Object().m_strName = name;
    return ok;
  }
};

TEST_F(AppTest, OpeningAnItemKeepsTheNameItsFileGivesIt) {
  auto keeping = std::make_shared<CNameKeepingOps>();
  struct Swap {
    std::shared_ptr<CItemTypeOps> old;
    explicit Swap(std::shared_ptr<CItemTypeOps> ops) : old(TestSettings().types[1].ops) { TestSettings().types[1].ops = ops; }
    ~Swap() { TestSettings().types[1].ops = old; }
  } swap(keeping);
  CString seen;
  keeping->designDialog = [&](CJsBaseData& d, CWnd*) {
    seen = d.m_strName;
    return static_cast<int>(IDCANCEL);
  };
  CProjectData p;
  G_strWorkPath = work.Folder().c_str();
  p.SetSelected(1, 1);
  p.AddItem(1);
  ASSERT_EQ(p.Save(), 1);
  const std::string file = work.File("&ZQ_0001.DAT");
  const std::string bytes = PlainItemFile(file, "节理面赤平投影例题", 3, "&ZQ_0001");
  CBaseMFrame* f = StartWithTypes({1});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  for (int run = 0; run < 2; ++run) {
    ClickBar(doc, ID_ITEM_CALC);
    EXPECT_EQ(seen, CString("节理面赤平投影例题"));
    EXPECT_TRUE(ReadFile(file) == bytes) << "run " << run;
    EXPECT_EQ(Items(doc), std::vector<CString>{"01  节理面赤平投影例题(&ZQ_0001.DAT)"});
  }
}

// A value the item's structure cannot have, read from its file, is told once
// when the item opens, naming the field and the file; the item is shown as read.
TEST_F(AppTest, AValueBeyondTheStructureIsToldWhenTheItemOpens) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  ClickBar(doc, ID_ITEM_ADD);
  const std::string file = work.File("&ZQ_0001.DAT");
  const std::string bytes = ReadFile(file);
  int shown = 0;
  PlainOps(0)->designDialog = [&](CJsBaseData& d, CWnd*) {
    shown = static_cast<CPlainItem&>(d).m_nValue;
    return static_cast<int>(IDCANCEL);
  };
  struct Case {
    double low;
    bool told;
  };
  for (const Case c : {Case{50, true}, Case{42, false}}) {
    PlainOps(0)->inputLimits = [&](const CJsBaseData& d) {
      return CInputLimits{AtLeast("桩长(m)", 1, 0), AtLeast("数值", static_cast<const CPlainItem&>(d).m_nValue, c.low)};
    };
    boxes.clear();
    ClickBar(doc, ID_ITEM_CALC);
    EXPECT_EQ(shown, 42) << "kept as read";
    EXPECT_EQ(ReadFile(file), bytes);
    ASSERT_EQ(boxes.size(), c.told ? 1u : 0u) << c.low;
    if (c.told) {
      EXPECT_NE(boxes[0].Find("数值 = 42"), -1) << boxes[0].GetString();
      EXPECT_NE(boxes[0].Find("50"), -1) << boxes[0].GetString();
      EXPECT_NE(boxes[0].Find(file.c_str()), -1) << boxes[0].GetString();
    }
  }
}

// A damaged item is listed by its file name, marked damaged, and choosing it
// shows what its last good run left under its name.
TEST_F(AppTest, ADamagedItemIsListedByItsFileNameWithItsResultsShown) {
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbDoc* doc = Docs().at(0);
  ClickBar(doc, ID_ITEM_ADD);
  const std::string file = work.File("&ZQ_0001.DAT");
  const std::string whole = ReadFile(file);
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("\x01\x02 garbage\n", 11)}) {
    WriteFile(file, damaged);
    boxes.clear();
    ClickBar(doc, ID_ITEM_CALC);
    Pump();
    EXPECT_FALSE(boxes.empty()) << "refused";
    EXPECT_EQ(ReadFile(file), damaged);
    EXPECT_EQ(Items(doc), std::vector<CString>{"01  &ZQ_0001.DAT（已损坏）"});
    EXPECT_EQ(doc->ContentCombo()->GetCount(), 2) << "the results its type names";
    EXPECT_EQ(doc->m_pDrawing, nullptr) << "cleared by 算";
    doc->ItemCombo()->UserSelect(0);
    Pump();
    ASSERT_NE(doc->m_pDrawing, nullptr) << "choosing the item shows the drawing its run wrote";
    EXPECT_NE(doc->m_pDrawing->m_pHead, nullptr);
    EXPECT_NE(doc->ReportView()->Editor()->toPlainText().toStdString().find("计算书"), std::string::npos);
  }
}

// Counts the pictures of a document and finds the fragment holding a text.
int Pictures(const QTextDocument& doc) {
  int n = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) ++n;
  return n;
}
QTextCharFormat FormatOf(const QTextDocument& doc, const QString& text) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(text)) return it.fragment().charFormat();
  return QTextCharFormat();
}

TEST_F(AppTest, ReportViewExpandsPicturesAndStyledTextAndSaves) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbView* view = CurrentReportView();
  CCxView* draw = CurrentDrawView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(draw, nullptr);
  WriteFile(work.File("report.txt"), Data("report_three.txt"));
  for (const char* n : {"a.dxf", "b.dxf", "C.DXF"}) WriteFile(work.File(n), Data("sketch.dxf"));
  WriteFile(work.File("outside.dxf"), Data("flat.dxf"));
  ASSERT_EQ(view->OpenReportFile(work.File("report.txt").c_str()), 1);
  // Read as plain text, the report is rich text again for what comes next.
  EXPECT_EQ(view->GetDoc()->m_bRTF, 1);
  EXPECT_TRUE(view->GetDoc()->Report()->toPlainText().contains(QStringLiteral("第一图后")));
  const QTextDocument& doc = *view->GetDoc()->Report();
  QTextCharFormat plain = FormatOf(doc, QStringLiteral("第一图后"));
  ClearMessageLog();
  EXPECT_EQ(view->ExpandScriptBlocks(), 4);
  bool told = false;
  for (const JsMessage& m : MessageLog()) told = told || m.text.Find("outside.dxf") >= 0;
  EXPECT_TRUE(told) << "the refusal is told";
  EXPECT_EQ(Pictures(doc), 3);
  QTextCharFormat red = FormatOf(doc, QStringLiteral("不满足！"));
  EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
  EXPECT_NEAR(red.fontPointSize(), 2 * plain.font().pointSizeF(), 0.1);
  EXPECT_TRUE(doc.toPlainText().contains("Unknown=whatever")) << "an unknown block stays as text";
  EXPECT_TRUE(doc.toPlainText().contains("../outside.dxf")) << "a name outside the work folder is refused";
  EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("最后一行没有换行")));
  ASSERT_NE(draw->GetDoc()->m_pDrawing, nullptr) << "the drawing view shows the last picture's drawing";
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

  ASSERT_EQ(view->SaveReportFile(work.File("report.rtf").c_str()), 1);
  EXPECT_EQ(ReadFile(work.File("report.rtf")).substr(0, 5), "{\\rtf");
  view->ClearReport();
  ASSERT_EQ(view->OpenReportFile(work.File("report.rtf").c_str()), 1);
  EXPECT_EQ(view->GetDoc()->m_bRTF, 1);
  EXPECT_EQ(Pictures(doc), 3);
  ASSERT_EQ(view->SaveAsText(work.File("out.txt").c_str()), 1);
  std::string text = ReadFile(work.File("out.txt"));
  EXPECT_NE(text.find("\xD7\xEE\xBA\xF3\xD2\xBB\xD0\xD0\xC3\xBB\xD3\xD0\xBB\xBB\xD0\xD0"), std::string::npos)
      << "the last line is written too";
  EXPECT_EQ(view->OpenReportFile(work.File("missing.rtf").c_str()), 0);
  EXPECT_EQ(Pictures(doc), 3) << "an unreadable report leaves the view";

  const int caret = view->CaretLine();
  view->GotoLine(3);
  EXPECT_EQ(view->CaretLine(), caret) << "going to a line only scrolls";
  EXPECT_EQ(f->m_wndStatusBar.GetPaneText(1), CString("Line: ") + std::to_string(caret).c_str());
}

// The line indicator follows a click or a key, and going to a line makes it
// the first one shown without moving the caret. "保存RTF文件" on a fresh
// document saves under the type's name in the work folder.
TEST_F(AppTest, ReportViewLineIndicatorGoToLineAndSaveUnderTheTypeName) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbView* view = CurrentReportView();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetDoc()->GetPathName(), "第一类项目");
  QTextEdit* edit = view->Editor();
  QString text;
  for (int i = 1; i <= 300; ++i) text += QString("line %1\n").arg(i);
  edit->setPlainText(text);
  edit->moveCursor(QTextCursor::Start);
  auto pane = [&] { return std::string(f->m_wndStatusBar.GetPaneText(1).GetString()); };
  auto firstShown = [&] { return edit->cursorForPosition(QPoint(2, 2)).blockNumber() + 1; };

  // A key moves the caret and the indicator reads its line.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(edit, &down);
  EXPECT_EQ(view->CaretLine(), 2);
  EXPECT_EQ(pane(), "Line: 2");
  // The program moving the caret does not change what the indicator reads.
  QTextCursor c(edit->document()->findBlockByNumber(9));
  edit->setTextCursor(c);
  EXPECT_EQ(pane(), "Line: 2");
  // Nor does a right press: only the left button's tells the line.
  const QPoint onText(4, edit->cursorRect(edit->cursorForPosition(QPoint(4, 4))).center().y());
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent right(t, onText, edit->viewport()->mapToGlobal(onText), Qt::RightButton,
                      t == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &right);
  }
  EXPECT_EQ(pane(), "Line: 2");

  DialogAnswers()[CGotoLineDlg::IDD] = OkAfter([](CDialog& d) { d.SetDlgItemText(CGotoLineDlg::IDC_LINE, "120"); });
  view->SendMessage(WM_COMMAND, ID_GOTO_LINE);
  EXPECT_EQ(firstShown(), 120);
  EXPECT_EQ(view->CaretLine(), 10) << "the caret stays";
  EXPECT_EQ(pane(), "Line: 10");

  // A click on the first line shown puts the caret there.
  const QPoint at(4, edit->cursorRect(edit->cursorForPosition(QPoint(4, 4))).center().y());
  QMouseEvent press(QEvent::MouseButtonPress, at, edit->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(edit->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, edit->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(edit->viewport(), &release);
  EXPECT_EQ(view->CaretLine(), 120);
  EXPECT_EQ(pane(), "Line: 120");

  const size_t dialogs = DialogsSeen().size();
  view->SendMessage(WM_COMMAND, ID_SAVE_RTF);
  EXPECT_EQ(DialogsSeen().size(), dialogs) << "no save dialog";
  EXPECT_EQ(ReadFile(work.File("第一类项目")).substr(0, 5), "{\\rtf");
  EXPECT_EQ(view->GetDoc()->GetPathName(), CString(work.File("第一类项目").c_str()));
}

// The view's default text format: whatever a report held before, every
// character becomes 宋体 at 10 points in the GB2312 set, the paragraphs lose
// their tab stops, and the report starts afresh (caret at the start, nothing
// to undo, not modified). Both stored formats name the same face and size.
TEST_F(AppTest, ReportViewResetsEveryCharacterToItsDefaultFormat) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbView* view = CurrentReportView();
  ASSERT_NE(view, nullptr);
  QTextEdit* edit = view->Editor();
  for (int flag : {1, 0}) {
    edit->clear();
    QTextCursor c(edit->document());
    QTextCharFormat big;
    big.setFontFamilies({QStringLiteral("DejaVu Sans Mono")});
    big.setFontPointSize(24);
    big.setFontWeight(QFont::Bold);
    QTextBlockFormat tabs;
    tabs.setTabPositions({QTextOption::Tab(40, QTextOption::LeftTab)});
    c.insertText("first\tline", big);
    c.insertBlock(tabs, big);
    c.insertText("second line", big);
    edit->setTextCursor(c);
    ASSERT_TRUE(edit->document()->isUndoAvailable());
    ASSERT_TRUE(edit->document()->isModified());

    view->ResetTextFormat(flag);
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
      EXPECT_TRUE(b.blockFormat().tabPositions().isEmpty()) << "flag " << flag;
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat cf = it.fragment().charFormat();
        EXPECT_EQ(cf.fontFamilies().toStringList().value(0), QStringLiteral("宋体")) << "flag " << flag;
        EXPECT_DOUBLE_EQ(cf.fontPointSize(), 10.0) << "flag " << flag;
        EXPECT_NE(cf.fontWeight(), QFont::Bold) << "flag " << flag;
      }
    }
    EXPECT_EQ(edit->document()->defaultFont().families().value(0), QStringLiteral("宋体"));
    EXPECT_EQ(edit->textCursor().position(), 0);
    EXPECT_FALSE(edit->document()->isUndoAvailable());
    EXPECT_FALSE(edit->document()->isModified());
    // What is typed next is in the default format too.
    edit->textCursor().insertText("typed");
    EXPECT_DOUBLE_EQ(edit->document()->begin().begin().fragment().charFormat().fontPointSize(), 10.0);
  }
}

// A program whose books name the drawing on show pastes it as it is: the view
// keeps it, and no file of that name is looked for.
// A styled text holding a line break (a book's \line) keeps it inside its
// paragraph, and its line end stays the paragraph mark it was; the indicator
// and going to a line count that break as a line.
TEST_F(AppTest, ReportViewCountsTheLinesAStyledTextBreaks) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbView* view = CurrentReportView();
  ASSERT_NE(view, nullptr);
  QTextEdit* edit = view->Editor();
  QString text = QStringLiteral("line 1\n%%%[VarnothScript%%%TextStyle=255,1.0              line 2") +
                 QChar::LineSeparator + QStringLiteral("line 3\n%%%VarnothScript]%%%line 4\n");
  for (int i = 5; i <= 300; ++i) text += QString("line %1\n").arg(i);
  edit->setPlainText(text);
  ASSERT_EQ(view->ExpandScriptBlocks(), 1);
  const QTextDocument& doc = *edit->document();
  ASSERT_EQ(doc.findBlockByNumber(1).text(), QString("line 2") + QChar::LineSeparator + "line 3")
      << "the styled text's line break stays inside its paragraph";
  ASSERT_EQ(doc.findBlockByNumber(2).text(), QString("line 4")) << "the styled text's line end ends its paragraph";
  auto pane = [&] { return std::string(f->m_wndStatusBar.GetPaneText(1).GetString()); };
  auto lineOf = [&](int n) {
    QTextCursor c = doc.find(QString("line %1").arg(n));
    c.clearSelection();
    return c;
  };
  auto click = [&](QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, edit->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, edit->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &release);
  };

  for (int n : {2, 3, 4, 120}) {
    SCOPED_TRACE(n);
    edit->moveCursor(QTextCursor::Start);
    DialogAnswers()[CGotoLineDlg::IDD] =
        OkAfter([n](CDialog& d) { d.SetDlgItemText(CGotoLineDlg::IDC_LINE, std::to_string(n).c_str()); });
    view->SendMessage(WM_COMMAND, ID_GOTO_LINE);
    const QTextCursor shown = edit->cursorForPosition(QPoint(4, 4));
    QTextCursor first = shown;
    first.movePosition(QTextCursor::StartOfLine);
    first.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    EXPECT_EQ(first.selectedText(), QString("line %1").arg(n)) << "going to a line shows that line first";
    // A click on the first line shown puts the caret on it.
    click(QPoint(4, edit->cursorRect(shown).center().y()));
    EXPECT_EQ(view->CaretLine(), n);
    EXPECT_EQ(pane(), "Line: " + std::to_string(n));
    edit->setTextCursor(lineOf(n));
    EXPECT_EQ(view->CaretLine(), n);
  }
}

// The report is laid out in the program's rectangle: from its left and top
// edges, wrapped at its right edge, however wide or narrow the window; the
// line indicator and going to a line count the lines so laid out. A line of
// about 1200 pixels fits the framework's rectangle and not a narrower one.
TEST_F(AppTest, ReportViewLaysItsTextOutInTheProgramsRectangle) {
  struct KeepRect {
    CRect kept = TestSettings().reportFormatRect;
    ~KeepRect() { TestSettings().reportFormatRect = kept; }
  } keep;
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbView* view = CurrentReportView();
  ASSERT_NE(view, nullptr);
  QTextEdit* edit = view->Editor();
  QString wide;
  const QFontMetricsF metrics(edit->document()->defaultFont());
  for (int i = 1; metrics.horizontalAdvance(wide) < 1200; ++i) wide += QString("word%1 ").arg(i);
  QString text = "first\n" + wide.trimmed() + "\nafter\n";
  for (int i = 1; i <= 300; ++i) text += QString("line %1\n").arg(i);
  edit->setPlainText(text);
  const QTextDocument& doc = *edit->document();
  auto pane = [&] { return std::string(f->m_wndStatusBar.GetPaneText(1).GetString()); };
  auto goTo = [&](int n) {
    DialogAnswers()[CGotoLineDlg::IDD] =
        OkAfter([n](CDialog& d) { d.SetDlgItemText(CGotoLineDlg::IDC_LINE, std::to_string(n).c_str()); });
    view->SendMessage(WM_COMMAND, ID_GOTO_LINE);
    return edit->cursorForPosition(QPoint(20, 2));
  };
  // A point of the text's area in pixels of the control (inside its frame).
  auto inControl = [&](QPoint p) {
    return edit->viewport()->mapTo(edit, p) - QPoint(edit->frameWidth(), edit->frameWidth());
  };

  const struct {
    CRect rect;
    int wideLines;
  } cases[] = {{keep.kept, 1}, {CRect(5, 5, 1000, 1000), 2}, {CRect(5, 5, 500, 500), 3}};
  for (const auto& c : cases) {
    TestSettings().reportFormatRect = c.rect;
    for (int width : {300, 2600}) {
      SCOPED_TRACE(testing::Message() << "right edge " << c.rect.right << ", window " << width);
      // Every resize sets the rectangle again.
      edit->resize(width, width / 2 + 200);
      ASSERT_EQ(edit->width(), width) << "the window took its size";
      // The text is shown in the rectangle only, and in all of it the window has.
      const QRect shown(inControl(QPoint(0, 0)), edit->viewport()->size());
      EXPECT_EQ(shown.left(), c.rect.left);
      EXPECT_EQ(shown.top(), c.rect.top);
      const QSize window = edit->size();
      for (auto [side, edge, whole] : {std::tuple{shown.right() + 1, c.rect.right, window.width()},
                                       std::tuple{shown.bottom() + 1, c.rect.bottom, window.height()}}) {
        if (whole - 40 > edge) {
          EXPECT_EQ(side, edge);
        } else {
          EXPECT_GT(side, whole - 40) << "the text has the window";
        }
      }
      if (window.width() - 40 > c.rect.right) {
        EXPECT_EQ(edit->horizontalScrollBar()->maximum(), 0) << "the whole width is shown";
      }
      const QTextLayout* line2 = doc.findBlockByNumber(1).layout();
      EXPECT_EQ(line2->lineCount(), c.wideLines);
      for (int i = 0; i < line2->lineCount(); ++i)
        EXPECT_LE(line2->lineAt(i).naturalTextWidth(), c.rect.Width()) << "wraps at the right edge";
      if (c.wideLines == 1) {
        EXPECT_GT(line2->lineAt(0).naturalTextWidth(), 1000) << "the line is wide";
      }

      edit->moveCursor(QTextCursor::Start);
      edit->verticalScrollBar()->setValue(0);
      edit->horizontalScrollBar()->setValue(0);
      const QPoint caret = inControl(edit->cursorRect().topLeft());
      EXPECT_NEAR(caret.x(), c.rect.left, 1) << "the text starts at the left edge";
      EXPECT_NEAR(caret.y(), c.rect.top, 1) << "and at the top edge";

      // The line after the wide one, by a key and by going to it.
      const int after = 2 + c.wideLines;
      QTextCursor at = doc.find("after");
      at.clearSelection();
      edit->setTextCursor(at);
      QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
      QApplication::sendEvent(edit, &end);
      EXPECT_EQ(view->CaretLine(), after);
      EXPECT_EQ(pane(), "Line: " + std::to_string(after));
      EXPECT_EQ(goTo(after).block().text().toStdString(), "after") << "going to a line shows it first";
      EXPECT_NEAR(inControl(edit->cursorRect(at).topLeft()).y(), c.rect.top, 1) << "at the rectangle's top";
      // Scrolled half a line down and sideways, the bands before the
      // rectangle's left and top edges stay empty.
      edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->value() + edit->cursorRect(at).height() / 2);
      edit->horizontalScrollBar()->setValue(3);
      const QImage seen = edit->grab().toImage();
      const QRgb empty = edit->palette().color(QPalette::Base).rgb();
      int drawn = 0;
      const int fw = edit->frameWidth();
      // (the scroll bars lie beyond the text's area)
      const QRect area = edit->viewport()->geometry();
      for (int y = fw; y <= area.bottom(); ++y)
        for (int x = fw; x < std::min(area.right(), 200); ++x)
          if ((y < fw + c.rect.top || x < fw + c.rect.left) && seen.pixel(x, y) != empty) ++drawn;
      EXPECT_EQ(drawn, 0) << "pixels drawn outside the rectangle";
      edit->horizontalScrollBar()->setValue(0);
      for (int n = 2; n < after; ++n) {
        const QTextCursor shown = goTo(n);
        EXPECT_EQ(shown.blockNumber(), 1) << "line " << n;
        EXPECT_EQ(shown.block().layout()->lineForTextPosition(shown.positionInBlock()).lineNumber(), n - 2)
            << "line " << n << " is the wide line's " << n - 1 << "th part";
      }
      EXPECT_EQ(goTo(after + 5).block().text().toStdString(), "line 5");
      EXPECT_EQ(pane(), "Line: " + std::to_string(after)) << "the caret stays";
    }
  }
  // A book read in later is laid out in the same rectangle (the last one).
  WriteFile(work.File("wide.txt"), ("first\n" + wide.trimmed() + "\nafter\n").toStdString());
  ASSERT_EQ(view->OpenReportFile(work.File("wide.txt").c_str()), 1);
  QTextCursor at = view->Editor()->document()->find("after");
  at.clearSelection();
  view->Editor()->setTextCursor(at);
  EXPECT_EQ(view->CaretLine(), 5);
  view->Editor()->moveCursor(QTextCursor::Start);
  EXPECT_NEAR(inControl(view->Editor()->cursorRect().topLeft()).x(), 5, 1);
}

// The text keeps to its rectangle, but the whole window is the report's: a
// click beside the text (in the bands before the rectangle, or past it in a
// wider window) puts the caret on the nearest place of the line there and
// the indicator reads it, and the wheel scrolls the book wherever it turns.
TEST_F(AppTest, ReportViewTakesClicksAndTheWheelBesideItsRectangle) {
  struct KeepRect {
    CRect kept = TestSettings().reportFormatRect;
    ~KeepRect() { TestSettings().reportFormatRect = kept; }
  } keep;
  TestSettings().reportFormatRect = CRect(5, 5, 1000, 1000);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbView* view = CurrentReportView();
  ASSERT_NE(view, nullptr);
  QTextEdit* edit = view->Editor();
  QString text;
  for (int i = 1; i <= 300; ++i) text += QString("line %1\n").arg(i);
  edit->setPlainText(text);
  edit->resize(1600, 600);
  edit->moveCursor(QTextCursor::Start);
  auto pane = [&] { return std::string(f->m_wndStatusBar.GetPaneText(1).GetString()); };
  // The middle of line n (1-based) in the window's pixels.
  auto lineY = [&](int n) {
    const QTextCursor c(edit->document()->findBlockByNumber(n - 1));
    return edit->viewport()->mapTo(edit, edit->cursorRect(c).center()).y();
  };
  auto click = [&](QPoint at) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, edit->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &e);
    }
  };

  const struct {
    const char* where;
    int x, line, column;
  } cases[] = {{"before the left edge", 3, 3, 0}, {"past the right edge", 1300, 4, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    click(QPoint(c.x, lineY(c.line)));
    EXPECT_EQ(view->CaretLine(), c.line);
    EXPECT_EQ(edit->textCursor().positionInBlock(), c.column);
    EXPECT_EQ(pane(), "Line: " + std::to_string(c.line));
  }
  // Pressed beside the left edge and dragged onto the text: the control that
  // took the press keeps the pointer, and the selection follows it.
  const QPoint from(3, lineY(3)), to(60, lineY(5));
  for (auto [type, at, buttons] : {std::tuple{QEvent::MouseButtonPress, from, Qt::MouseButtons(Qt::LeftButton)},
                                   std::tuple{QEvent::MouseMove, to, Qt::MouseButtons(Qt::LeftButton)},
                                   std::tuple{QEvent::MouseButtonRelease, to, Qt::MouseButtons(Qt::NoButton)}}) {
    QMouseEvent e(type, at, edit->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(edit, &e);
  }
  EXPECT_EQ(edit->textCursor().selectionStart(), edit->document()->findBlockByNumber(2).position());
  EXPECT_EQ(edit->textCursor().blockNumber(), 4) << "the selection ends on line 5";
  // Above the top edge, with line 20 the first shown: the caret goes to it.
  DialogAnswers()[CGotoLineDlg::IDD] = OkAfter([](CDialog& d) { d.SetDlgItemText(CGotoLineDlg::IDC_LINE, "20"); });
  view->SendMessage(WM_COMMAND, ID_GOTO_LINE);
  click(QPoint(40, 2));
  EXPECT_EQ(view->CaretLine(), 20);
  EXPECT_EQ(pane(), "Line: 20");

  const int before = edit->verticalScrollBar()->value();
  const QPointF at(1300, 300);
  QWheelEvent wheel(at, edit->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(edit, &wheel);
  EXPECT_GT(edit->verticalScrollBar()->value(), before) << "the wheel past the right edge scrolls down";

  // The other buttons, on the text and beside it, as the window system hands
  // them to the widget under the point: the text and its caret stay.
  const QString kept = edit->toPlainText();
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    for (QPoint at : {QPoint(60, lineY(22)), QPoint(2, lineY(22)), QPoint(1300, lineY(22))}) {
      SCOPED_TRACE(testing::Message() << "button " << int(button) << " at " << at.x());
      QWidget* under = edit->childAt(at) ? edit->childAt(at) : edit;
      const QPoint local = under->mapFrom(edit, at);
      QTest::mousePress(under, button, Qt::NoModifier, local);
      QTest::mouseRelease(under, button, Qt::NoModifier, local);
      EXPECT_EQ(view->CaretLine(), 20);
    }
  }
  EXPECT_EQ(edit->toPlainText(), kept);
}

// Two quick clicks beside the text, as the window system hands them, are a
// double click there too: the word at the nearest place is selected.
TEST_F(AppTest, ReportViewDoubleClickBesideTheTextSelectsTheWord) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbView* view = CurrentReportView();
  ASSERT_NE(view, nullptr);
  QTextEdit* edit = view->Editor();
  edit->setPlainText("first line\nsecond line\n");
  QWidget* top = edit->window();
  top->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
  const QTextCursor second(edit->document()->findBlockByNumber(1));
  const QPoint beside(1, edit->viewport()->mapTo(edit, edit->cursorRect(second).center()).y());
  ASSERT_EQ(top->childAt(edit->mapTo(top, beside)), edit) << "the band before the text";
  // A while after the program started, as the engineer would click.
  for (int i = 0; i < 3; ++i)
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, edit->mapTo(top, QPoint(60, beside.y())));
  QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, edit->mapTo(top, beside));
  EXPECT_EQ(edit->textCursor().selectedText(), "second");
  EXPECT_EQ(view->CaretLine(), 2);
}

// The text-editing menu opens where the right button was pressed, on the
// text and beside it.
TEST_F(AppTest, ReportViewOpensItsMenuAtTheClickedPoint) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbView* view = CurrentReportView();
  ASSERT_NE(view, nullptr);
  QTextEdit* edit = view->Editor();
  edit->setPlainText("first\nsecond\n");
  for (QPoint at : {QPoint(60, 30), QPoint(2, 2)}) {
    SCOPED_TRACE(testing::Message() << "at " << at.x() << "," << at.y());
    QApplication::processEvents();
    const QPoint clicked = edit->mapToGlobal(at);
    QPoint shown(-1, -1);
    QTimer::singleShot(0, [&] {
      if (QWidget* menu = QApplication::activePopupWidget()) {
        shown = menu->pos();
        menu->close();
      }
    });
    // As the window system hands it: to the widget under the point.
    QWidget* under = edit->childAt(at) ? edit->childAt(at) : edit;
    QContextMenuEvent e(QContextMenuEvent::Mouse, under->mapFrom(edit, at), clicked);
    QApplication::sendEvent(under, &e);
    EXPECT_EQ(shown, clicked);
  }
}

TEST_F(AppTest, ReportBlockForTheShownDrawingPastesItWhereTheProgramAsks) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbView* view = CurrentReportView();
  CCxView* draw = CurrentDrawView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(draw, nullptr);
  WriteFile(work.File("a.dxf"), Data("sketch.dxf"));
  WriteFile(work.File("report.txt"), "before\n%%%[VarnothScript%%%InsertDxf=*Cur*%%%VarnothScript]%%%\nafter\n");
  const QTextDocument& doc = *view->GetDoc()->Report();
  for (bool keeps : {true, false}) {
    TestSettings().curBlockPastesShownDrawing = keeps;
    draw->ShowDxfFile(work.File("a.dxf").c_str());
    const CBase_SGT* shown = draw->GetDoc()->m_pDrawing;
    ASSERT_NE(shown, nullptr);
    QSizeF size;
    ASSERT_FALSE(ReportDxfPicture(*shown, &size).isNull());
    ASSERT_EQ(view->OpenReportFile(work.File("report.txt").c_str()), 1);
    EXPECT_EQ(view->ExpandScriptBlocks(), 1);
    ASSERT_EQ(Pictures(doc), 1);
    QTextImageFormat picture;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) picture = it.fragment().charFormat().toImageFormat();
    if (keeps) {
      EXPECT_EQ(draw->GetDoc()->m_pDrawing, shown) << "the shown drawing stays";
      EXPECT_NEAR(picture.width(), size.width(), 0.5);
      EXPECT_NEAR(picture.height(), size.height(), 0.5);
      EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    } else {
      // Elsewhere the name is a file of the work folder; there is none, so the
      // block becomes the 80 by 40 mm stand-in picture.
      EXPECT_NEAR(picture.height(), 40 * 96.0 / 25.4, 0.5);
      EXPECT_GT(std::abs(picture.height() - size.height()), 0.5);
    }
  }
  TestSettings().curBlockPastesShownDrawing = false;
}

TEST_F(AppTest, DrawingViewShowsAFileAndPreviewsQueryMarks) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CCxView* draw = CurrentDrawView();
  ASSERT_NE(draw, nullptr);
  G_ProjectData.AddItem(0);
  Docs()[0]->FillItemCombo(TRUE);
  float got[3] = {0, 0, 0};
  TestSettings().drawItemQuery = [&](CBase_SGT& canvas, int, const char*, float x, float y, float v) {
    got[0] = x, got[1] = y, got[2] = v;
    canvas.Write_Text(x * 1000, y * 1000, 0, 500, 0, "R");
    return 1;
  };
  f->MoveWindow(0, 0, 1200, 800);
  f->MDIGetActive()->MDIMaximize();
  Pump(50);
  draw->ShowDxfFile((std::string(SUITE_TEST_DATA) + "sketch.dxf").c_str());
  float x1, y1, x2, y2;
  ASSERT_EQ(draw->GetDrawExtent(x1, y1, x2, y2), 1);
  EXPECT_NEAR(x2 - x1, 80600, 1);
  CPoint mark = draw->m_Coor.FPtoDP(40000 + 300, 9000 + 300);
  draw->OnMouseMove(0, mark);
  ASSERT_NE(draw->m_pOverlay, nullptr);
  EXPECT_FLOAT_EQ(got[0], 40.0f);
  EXPECT_FLOAT_EQ(got[1], 9.0f);
  EXPECT_FLOAT_EQ(got[2], 35000.0f);
  draw->OnMouseMove(0, CPoint(2, 2));
  EXPECT_EQ(draw->m_pOverlay, nullptr) << "moving off the mark removes the preview";
  TestSettings().drawItemQuery = nullptr;

  // The whole drawing stays in view when the pane changes size (a splitter
  // moved); a view the user zoomed is kept as it is.
  {
    auto fits = [&] {
      CRect client;
      draw->GetClientRect(&client);
      const CPoint a = draw->m_Coor.FPtoDP(x1, y1), b = draw->m_Coor.FPtoDP(x2, y2);
      const int w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
      return w <= client.Width() && h <= client.Height() && (w > client.Width() * 0.8 || h > client.Height() * 0.8);
    };
    EXPECT_TRUE(fits());
    CRect r;
    draw->GetWindowRect(&r);
    draw->GetParent()->ScreenToClient(&r);
    draw->MoveWindow(r.left, r.top, r.Width() / 2, r.Height(), TRUE);
    Pump(20);
    EXPECT_TRUE(fits()) << "refitted to the narrower pane";
    draw->ZoomAt(3.0, CPoint(10, 10));
    const CDtCoor zoomed = draw->m_Coor;
    draw->MoveWindow(r.left, r.top, r.Width(), r.Height(), TRUE);
    Pump(20);
    EXPECT_TRUE(draw->m_Coor == zoomed) << "the user's zoom is kept";
  }

  // A flat drawing goes to the clipboard without trouble.
  draw->ShowDxfFile((std::string(SUITE_TEST_DATA) + "flat.dxf").c_str());
  EXPECT_EQ(draw->CopyDrawingToClipboard(), 1);
  draw->ClearDrawing();
  EXPECT_EQ(draw->CopyDrawingToClipboard(), 0);

  // A drawing that could not be read is there but empty: a paste gives its
  // blank picture, 80 mm square, never the drawing copied before it.
  draw->ShowDxfFile((std::string(SUITE_TEST_DATA) + "flat.dxf").c_str());
  ASSERT_EQ(draw->CopyDrawingToClipboard(), 1);
  const QImage before = QGuiApplication::clipboard()->image();
  draw->ShowDxfFile((std::string(SUITE_TEST_DATA) + "no_such_drawing.dxf").c_str());
  ASSERT_NE(draw->GetDoc()->m_pDrawing, nullptr);
  EXPECT_EQ(draw->CopyDrawingToClipboard(), 1);
  const QImage blank = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_NE(blank.size(), before.size());
  EXPECT_EQ(blank.size(), BlankDxfPicture().size());
  EXPECT_EQ(blank.width(), blank.height());
  bool white = !blank.isNull();
  for (int y = 0; y < blank.height() && white; ++y)
    for (int x = 0; x < blank.width() && white; ++x) white = blank.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_TRUE(white) << "nothing of the drawing copied before";
}

// The toolbar's zoom buttons act on the drawing whichever pane has the focus:
// the report view hands each of the seven commands to the drawing view, which
// runs the base view's operation of that number; any other number is none.
TEST_F(AppTest, DrawingViewRunsTheZoomCommandsTheReportViewHandsIt) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CCxView* draw = CurrentDrawView();
  CBbView* report = CurrentReportView();
  ASSERT_NE(draw, nullptr);
  ASSERT_NE(report, nullptr);
  G_ProjectData.AddItem(0);
  Docs()[0]->FillItemCombo(TRUE);
  f->MoveWindow(0, 0, 1200, 800);
  f->MDIGetActive()->MDIMaximize();
  Pump(50);
  draw->ShowDxfFile((std::string(SUITE_TEST_DATA) + "sketch.dxf").c_str());
  const float fitted = draw->m_Coor.m_fScale;
  ASSERT_GT(fitted, 0.0f);
  struct Case {
    const char* what;
    UINT id;
    float scale;  // times the fitted scale, after the command
    int state;
  };
  // Each case starts from the last one's view.
  const Case cases[] = {
      {"zoom in", ID_SHOW_ZOOMIN, 2.0f, CDtView::ShowIdle},
      {"zoom out", ID_SHOW_ZOOMOUT, 1.0f, CDtView::ShowIdle},
      {"zoom out again", ID_SHOW_ZOOMOUT, 0.5f, CDtView::ShowIdle},
      {"previous view", ID_SHOW_PRE, 1.0f, CDtView::ShowIdle},
      {"show all", ID_SHOW_ALL, 1.0f, CDtView::ShowIdle},
      {"redraw", ID_SHOW_AGAIN, 1.0f, CDtView::ShowIdle},
      {"no zoom command", ID_SHOW_PRE + 1, 1.0f, CDtView::ShowIdle},
      {"pan", ID_SHOW_MOVE, 1.0f, CDtView::ShowMove},
      {"window zoom", ID_SHOW_RECT, 1.0f, CDtView::ShowRect},
  };
  for (bool fromReport : {false, true}) {
    draw->OnShowAll();
    for (const Case& c : cases) {
      if (fromReport)
        report->OnForwardZoom(c.id);
      else
        draw->OnViewCommand(c.id);
      EXPECT_NEAR(draw->m_Coor.m_fScale / fitted, c.scale, 1e-4f) << c.what << (fromReport ? " from the report" : "");
      EXPECT_EQ(draw->GetShowState(), c.state) << c.what << (fromReport ? " from the report" : "");
    }
    draw->OnRButtonDown(0, CPoint(5, 5));  // the right button ends a mode
    EXPECT_EQ(draw->GetShowState(), CDtView::ShowIdle);
  }
}

// The preview window's pages as the engineer sees them, the window 700 x 900
// and the page fitted in; null when the window shows no pages.
QPrintPreviewWidget* FittedPreviewPages(QPrintPreviewDialog* window) {
  window->resize(700, 900);
  auto* pages = window->findChild<QPrintPreviewWidget*>();
  if (!pages) return nullptr;
  pages->fitInView();
  Pump(20);
  return pages;
}

// The box of a picture's pixels that `pick` takes.
QRect PixelsWhere(const QImage& picture, const std::function<bool(const QColor&)>& pick) {
  QRect box;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (pick(picture.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// The white page of a preview's picture.
QRect WhitePage(const QImage& picture) {
  return PixelsWhere(picture, [](const QColor& c) { return c == Qt::white; });
}

// 打印预览 with the drawing active shows the page as it will print: the window
// is up with the drawing on the page, scaled from the screen to the page, and
// afterwards the screen view is as it was and the toolbar is back.
TEST_F(AppTest, PrintPreviewOfTheDrawingShowsThePageAndPutsTheScreenBack) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CCxView* draw = Docs()[0]->DrawView();
  ASSERT_NE(draw, nullptr);
  f->MoveWindow(0, 0, 1200, 800);
  f->MDIGetActive()->MDIMaximize();
  f->m_hWnd->activateWindow();
  Pump(50);
  draw->ShowDxfFile((std::string(SUITE_TEST_DATA) + "sketch.dxf").c_str());
  QTest::mouseClick(draw->m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  CFrameWnd* frame = Docs()[0]->GetFrames().front();
  ASSERT_TRUE(PumpUntil([&] { return frame->GetActiveView() == draw; }));
  draw->OnShowAll();
  const CDtCoor screen = draw->m_Coor;
  auto* main = qobject_cast<QMainWindow*>(f->m_hWnd);
  auto* bar = qobject_cast<QToolBar*>(f->GetControlBar(ID_VIEW_TOOLBAR)->m_hWnd);
  ASSERT_NE(bar, nullptr);
  f->ShowControlBar(f->GetControlBar(ID_VIEW_TOOLBAR), FALSE, FALSE);
  ASSERT_FALSE(bar->isVisibleTo(main));

  // What the preview window shows: its page (white) and the drawing's
  // coloured lines on it, as boxes in the window's picture.
  bool shown = false;
  QRect page, lines;
  QRectF paper, printable;
  CDtCoor during;
  DialogAnswers()[ID_FILE_PRINT_PREVIEW] = [&](CDialog& d) {
    auto* dlg = dynamic_cast<CPrintPreviewDlg*>(&d);
    QPrintPreviewDialog* window = dlg ? dlg->GetPreviewWindow() : nullptr;
    if (!window) return static_cast<int>(IDCANCEL);
    shown = window->isVisible();
    during = draw->m_Coor;
    paper = window->printer()->paperRect(QPrinter::DevicePixel);
    printable = window->printer()->pageRect(QPrinter::DevicePixel);
    QPrintPreviewWidget* pages = FittedPreviewPages(window);
    if (!pages) return static_cast<int>(IDCANCEL);
    const QImage picture = pages->grab().toImage().convertToFormat(QImage::Format_RGB32);
    page = WhitePage(picture);
    lines = PixelsWhere(picture, [](const QColor& c) { return c.saturation() > 128; });
    return static_cast<int>(IDCANCEL);
  };
  QAction* entry = f->FindMenuAction(ID_FILE_PRINT_PREVIEW);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->text().toStdString(), "打印预览(&V)");
  entry->trigger();
  Pump();
  DialogAnswers().erase(ID_FILE_PRINT_PREVIEW);

  EXPECT_TRUE(shown) << "the preview window is up";
  ASSERT_FALSE(page.isEmpty()) << "a page is shown";
  ASSERT_FALSE(lines.isEmpty()) << "the drawing is on the page";
  EXPECT_TRUE(page.contains(lines));
  // The pane's picture grows by the smaller of the printable area's width and
  // height ratios to the pane, from the printable area's corner (unscaled, the
  // drawing would take a few per cent of the page).
  CRect client;
  draw->GetClientRect(&client);
  const double k = std::min(printable.width() / client.Width(), printable.height() / client.Height());
  const CPoint left = screen.FPtoDP(0.0f, 0.0f), right = screen.FPtoDP(80600.0f, 0.0f);
  const double onPaper = page.width() / paper.width();
  EXPECT_NEAR(lines.width(), (right.x - left.x) * k * onPaper, 3);
  EXPECT_NEAR(lines.left() - page.left(), (printable.left() + left.x * k) * onPaper, 3);
  EXPECT_NEAR(lines.bottom() - page.top(), (printable.top() + left.y * k) * onPaper, 3);
  EXPECT_TRUE(during == screen) << "the page is laid out and the mapping put back before the window waits";
  EXPECT_TRUE(draw->m_Coor == screen) << "the screen view is as it was";
  EXPECT_TRUE(G_ConCoor_bak == screen);
  EXPECT_TRUE(bar->isVisibleTo(main)) << "the toolbar is back";
}

// 打印预览 with the book active shows the book's pages in the preview window
// on the printer the book is printed on: its text is on the page, from the
// margins' corner, and afterwards the toolbar is back.
TEST_F(AppTest, PrintPreviewOfTheBookShowsItsTextOnThePage) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CBbView* book = Docs()[0]->ReportView();
  ASSERT_NE(book, nullptr);
  f->MoveWindow(0, 0, 1200, 800);
  f->MDIGetActive()->MDIMaximize();
  f->m_hWnd->activateWindow();
  Pump(50);
  // Red, to tell the text from the black margin guides.
  book->GetDoc()->Report()->setHtml(
      "<p style='color:#ff0000; font-size:28pt; font-weight:bold'>MMMMMMMM MMMMMMMM</p>");
  QTest::mouseClick(book->Editor()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  CFrameWnd* frame = Docs()[0]->GetFrames().front();
  ASSERT_TRUE(PumpUntil([&] { return frame->GetActiveView() == book; }));
  auto* main = qobject_cast<QMainWindow*>(f->m_hWnd);
  auto* bar = qobject_cast<QToolBar*>(f->GetControlBar(ID_VIEW_TOOLBAR)->m_hWnd);
  ASSERT_NE(bar, nullptr);
  f->ShowControlBar(f->GetControlBar(ID_VIEW_TOOLBAR), FALSE, FALSE);
  ASSERT_FALSE(bar->isVisibleTo(main));

  bool answered = false, shown = false;
  int resolution = 0, guides = 0;
  QRect page, text;
  QRectF paper;
  DialogAnswers()[ID_FILE_PRINT_PREVIEW] = [&](CDialog& d) {
    answered = true;
    auto* dlg = dynamic_cast<CPrintPreviewDlg*>(&d);
    QPrintPreviewDialog* window = dlg ? dlg->GetPreviewWindow() : nullptr;
    if (!window) return static_cast<int>(IDCANCEL);
    shown = window->isVisible();
    resolution = window->printer()->resolution();
    paper = window->printer()->paperRect(QPrinter::DevicePixel);
    QPrintPreviewWidget* pages = FittedPreviewPages(window);
    if (!pages) return static_cast<int>(IDCANCEL);
    const QImage picture = pages->grab().toImage().convertToFormat(QImage::Format_RGB32);
    page = WhitePage(picture);
    text = PixelsWhere(picture, [](const QColor& c) { return c.red() > 200 && c.green() < 100 && c.blue() < 100; });
    // The left margin's dotted line, an inch from the paper's edge.
    const int guideX = page.left() + qRound(resolution * page.width() / paper.width());
    for (int y = page.top(); y <= page.bottom(); ++y)
      for (int x = guideX - 1; x <= guideX + 1; ++x)
        if (!text.contains(x, y) && picture.pixelColor(x, y).lightness() < 200) ++guides;
    // What the window's print button does once the printer is chosen.
    window->printer()->setOutputFormat(QPrinter::PdfFormat);
    window->printer()->setOutputFileName(QString::fromStdString(work.File("printed.pdf")));
    pages->print();
    return static_cast<int>(IDCANCEL);
  };
  // A window nobody can answer would wait for ever: close it, so that the
  // test fails instead.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
  });
  guard.start(5000);
  QAction* entry = f->FindMenuAction(ID_FILE_PRINT_PREVIEW);
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  Pump();
  guard.stop();
  DialogAnswers().erase(ID_FILE_PRINT_PREVIEW);

  ASSERT_TRUE(answered) << "the preview window is answered as every window is";
  EXPECT_TRUE(shown) << "the preview window is up";
  // The book is previewed on the printer 57607 prints it on.
  EXPECT_EQ(resolution, QPrinter().resolution());
  ASSERT_FALSE(page.isEmpty()) << "a page is shown";
  ASSERT_FALSE(text.isEmpty()) << "the book's text is on the page";
  EXPECT_TRUE(page.contains(text));
  // The text begins at the margins (an inch) from the paper's top left corner.
  const double inch = resolution * page.width() / paper.width();
  EXPECT_NEAR(text.left() - page.left(), inch, 0.1 * inch);
  EXPECT_NEAR(text.top() - page.top(), inch, 0.3 * inch);
  EXPECT_LT(text.right() - page.left(), page.width() - inch) << "inside the right margin";
  EXPECT_GT(guides, 0) << "the preview shows the margins";
  EXPECT_TRUE(bar->isVisibleTo(main)) << "the toolbar is back";

  // The paper gets the book's text and not the margins the preview shows
  // (their dotted lines run 10000 device units from the corners).
  QFile pdf(QString::fromStdString(work.File("printed.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the print button printed";
  const QByteArray file = pdf.readAll();
  QByteArray drawn;
  for (qsizetype at = file.indexOf("stream\n"); at >= 0; at = file.indexOf("stream\n", at)) {
    at += 7;
    const qsizetype end = file.indexOf("endstream", at);
    if (end < 0) break;
    // The zlib streams; qUncompress wants the size first, and 1 MB is more
    // than a page's commands.
    const QByteArray stream = file.mid(at, end - at);
    if (stream.startsWith('\x78')) drawn += qUncompress(QByteArray("\x00\x10\x00\x00", 4) + stream);
    at = end + 9;
  }
  EXPECT_TRUE(drawn.contains(" Tf")) << "the book's text is on the paper";
  EXPECT_FALSE(drawn.contains("10000 l")) << "the margins stay off the paper";
}

// The keys of an item window: F6 (or Shift+F6) hands the commands and the
// keys to the other pane, so Ctrl+C copies the drawing while the drawing is
// the active pane and the book's selection while the book is; a click in the
// drawing makes it the active pane as well. The book is the active pane first.
TEST_F(AppTest, F6AndAClickChooseThePaneCtrlCCopiesFrom) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Docs().size(), 1u);
  CCxView* draw = Docs()[0]->DrawView();
  CBbView* report = Docs()[0]->ReportView();
  ASSERT_NE(draw, nullptr);
  ASSERT_NE(report, nullptr);
  f->MoveWindow(0, 0, 1200, 800);
  f->MDIGetActive()->MDIMaximize();
  f->m_hWnd->activateWindow();
  PumpUntil([&] { return QApplication::focusWidget() == report->Editor(); });
  CFrameWnd* frame = Docs()[0]->GetFrames().front();
  ASSERT_EQ(frame->GetActiveView(), report);
  draw->ShowDxfFile((std::string(SUITE_TEST_DATA) + "sketch.dxf").c_str());
  report->Editor()->setPlainText(QString::fromUtf8("第一行\n选中的文字在这里"));
  QTextCursor c(report->Editor()->document()->findBlockByNumber(1));
  c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 5);
  report->Editor()->setTextCursor(c);
  const QString selection = QString::fromUtf8("选中的文字");

  QClipboard* board = QGuiApplication::clipboard();
  auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "a pane has the keys";
    QTest::keyClick(to, key, mods);
    Pump();
  };
  auto copied = [&](const char* what) {
    board->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    const bool picture = !board->image().isNull();
    if (picture) return std::string("drawing");
    return board->text() == selection ? std::string("selection") : std::string(what) + ": " + board->text().toStdString();
  };
  EXPECT_EQ(copied("at the start"), "selection");
  // 图形查询's entry is the copy command itself: it copies from the active pane too.
  QAction* entry = f->FindMenuAction(ID_EDIT_COPY);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->text().toStdString(), "显示图形拷贝到剪贴板上");
  auto copiedByMenu = [&](const char* what) {
    board->clear();
    entry->trigger();
    Pump();
    if (!board->image().isNull()) return std::string("drawing");
    return board->text() == selection ? std::string("selection") : std::string(what) + ": " + board->text().toStdString();
  };
  EXPECT_EQ(copiedByMenu("the menu at the start"), "selection");
  press(Qt::Key_F6);
  EXPECT_EQ(frame->GetActiveView(), draw);
  EXPECT_EQ(copied("after F6"), "drawing");
  EXPECT_EQ(copiedByMenu("the menu after F6"), "drawing");
  press(Qt::Key_F6);
  EXPECT_EQ(frame->GetActiveView(), report);
  EXPECT_EQ(QApplication::focusWidget(), report->Editor()) << "the keys go into the book's text";
  EXPECT_EQ(copied("after F6 again"), "selection");
  press(Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(copied("after Shift+F6"), "drawing");
  press(Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(copied("after Shift+F6 again"), "selection");

  QTest::mouseClick(draw->m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  PumpUntil([&] { return frame->GetActiveView() == draw; });
  EXPECT_EQ(frame->GetActiveView(), draw) << "the click activates the drawing";
  EXPECT_EQ(copied("after the click in the drawing"), "drawing");
  QTest::mouseClick(report->Editor()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  PumpUntil([&] { return frame->GetActiveView() == report; });
  EXPECT_EQ(frame->GetActiveView(), report) << "a click in the book gives it back";

  // The keys coming into the book without a click (Shift+Tab from the item
  // list) bring the commands with them.
  QTest::mouseClick(draw->m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  PumpUntil([&] { return frame->GetActiveView() == draw; });
  QWidget* items = Docs()[0]->ItemCombo()->m_hWnd;
  QTest::mouseClick(items, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  Pump();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  Pump();
  report->Editor()->setTextCursor(c);  // the click in the book put the caret there
  ASSERT_EQ(QApplication::focusWidget(), items);
  EXPECT_EQ(frame->GetActiveView(), draw) << "the item list keeps the drawing the active pane";
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), report->Editor());
  EXPECT_EQ(frame->GetActiveView(), report);
  EXPECT_EQ(copied("after Shift+Tab into the book"), "selection");
}

// Between two item windows a click chooses the window and the place of the
// keys together: in the other window's drawing, that window and its drawing;
// in the other window's item list, that window with the keys left in its list.
TEST_F(AppTest, AClickInTheOtherItemWindowKeepsTheKeysWhereItLands) {
  CBaseMFrame* f = StartWithTypes({0, 1});
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Docs().size(), 2u);
  f->MoveWindow(0, 0, 1200, 800);
  f->SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT);
  auto frameOf = [](CBbDoc* d) { return d->GetFrames().front(); };
  auto inWidget = [](CWnd* w) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == w->m_hWnd || w->m_hWnd->isAncestorOf(focus));
  };
  CBbDoc* first = frameOf(Docs()[0]) == f->MDIGetActive() ? Docs()[0] : Docs()[1];
  CBbDoc* second = first == Docs()[0] ? Docs()[1] : Docs()[0];
  f->m_hWnd->activateWindow();
  PumpUntil([&] { return inWidget(first->ReportView()); });
  ASSERT_TRUE(inWidget(first->ReportView()));

  QTest::mouseClick(second->DrawView()->m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  PumpUntil([&] {
    return f->MDIGetActive() == frameOf(second) && frameOf(second)->GetActiveView() == second->DrawView() &&
           inWidget(second->DrawView());
  });
  EXPECT_EQ(f->MDIGetActive(), frameOf(second));
  EXPECT_EQ(frameOf(second)->GetActiveView(), second->DrawView());
  EXPECT_TRUE(inWidget(second->DrawView()));
  EXPECT_EQ(frameOf(first)->GetActiveView(), first->ReportView()) << "the window left keeps its pane";

  CComboBox* items = first->ItemCombo();
  QTest::mouseClick(items->m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  PumpUntil([&] { return f->MDIGetActive() == frameOf(first) && inWidget(items); });
  EXPECT_EQ(f->MDIGetActive(), frameOf(first));
  EXPECT_TRUE(inWidget(items)) << "the list clicked keeps the keys";
  EXPECT_EQ(frameOf(first)->GetActiveView(), first->ReportView());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  Pump();

  // Back to a window by the window list: the keys go to its active pane.
  f->MDIActivate(frameOf(second));
  PumpUntil([&] { return inWidget(second->DrawView()); });
  EXPECT_TRUE(inWidget(second->DrawView()));
}

// Only a factor label answers the hover: a text whose layer holds "XS",
// reached within 4 pixels of its box; the first such text in the drawing's
// order gives the circle, its insertion read as thousandths of a metre with
// the radius in z. Any other text under the pointer previews nothing.
TEST_F(AppTest, DrawingViewHoverAnswersOnlyFactorLabels) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CCxView* draw = CurrentDrawView();
  ASSERT_NE(draw, nullptr);
  G_ProjectData.AddItem(0);
  Docs()[0]->FillItemCombo(TRUE);
  float got[3] = {0, 0, 0};
  int asked = 0;
  TestSettings().drawItemQuery = [&](CBase_SGT& canvas, int, const char*, float x, float y, float v) {
    ++asked;
    got[0] = x, got[1] = y, got[2] = v;
    canvas.Write_Text(x * 1000, y * 1000, 0, 500, 0, "R");
    return 1;
  };
  f->MoveWindow(0, 0, 1200, 800);
  f->MDIGetActive()->MDIMaximize();
  Pump(50);

  struct Label {
    const char* layer;
    float radius;
  };
  const struct {
    const char* name;
    std::vector<Label> labels;  // all at one place, in drawing order
    int leftPixels;             // pointer this far left of the labels' left edge
    float radius;               // 0: no preview
  } cases[] = {
      {"label", {{"XS", 12.5f}}, 0, 12.5f},
      {"a layer holding XS", {{"TXSB", 7.0f}}, 0, 7.0f},
      {"within 4 pixels", {{"XS", 12.5f}}, 3, 12.5f},
      {"beyond 4 pixels", {{"XS", 12.5f}}, 6, 0},
      {"a text of another layer", {{"BZ", 12.5f}}, 0, 0},
      {"the label under another text", {{"BZ", 3.0f}, {"XS", 9.0f}}, 0, 9.0f},
      {"the first of two labels", {{"XS", 4.0f}, {"XS", 9.0f}}, 0, 4.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* drawing = new CBase_SGT;
    drawing->Draw_Line(0, 0, 100000, 50000);
    for (const Label& l : c.labels) drawing->Write_Text(40250, 20500, l.radius, 1000, 0, "1.234", "STANDARD", l.layer);
    draw->ShowDrawing(drawing);
    draw->OnMouseMove(0, CPoint(2, 2));
    asked = 0;
    const CPoint edge = draw->m_Coor.FPtoDP(40250, 21000);
    draw->OnMouseMove(0, CPoint(edge.x - c.leftPixels, edge.y));
    if (c.radius == 0) {
      EXPECT_EQ(asked, 0);
      EXPECT_EQ(draw->m_pOverlay, nullptr);
      continue;
    }
    EXPECT_EQ(asked, 1);
    EXPECT_NE(draw->m_pOverlay, nullptr);
    EXPECT_FLOAT_EQ(got[0], 40.25f);
    EXPECT_FLOAT_EQ(got[1], 20.5f);
    EXPECT_FLOAT_EQ(got[2], c.radius);
  }
  TestSettings().drawItemQuery = nullptr;
}

// The shown drawing is saved under the name chosen, as chosen (no extension
// is put to it); without a drawing nothing is written.
TEST_F(AppTest, DrawingViewSavesTheShownDrawingAsADxfFile) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CCxView* draw = CurrentDrawView();
  ASSERT_NE(draw, nullptr);
  draw->ShowDxfFile((std::string(SUITE_TEST_DATA) + "sketch.dxf").c_str());
  auto saveAs = [&](const std::string& path) {
    DialogAnswers()[0] = [path](CDialog& d) {
      static_cast<CFileDialog&>(d).SetPathName(path.c_str());
      return static_cast<int>(IDOK);
    };
    draw->SendMessage(WM_COMMAND, ID_DXF_SAVE);
    DialogAnswers().erase(0);
  };
  const std::string dir = work.Folder();
  saveAs(dir + "bare");
  EXPECT_FALSE(std::filesystem::exists(dir + "bare.dxf"));
  ASSERT_TRUE(std::filesystem::exists(dir + "bare"));
  EXPECT_NE(ReadFile(dir + "bare").find("EOF"), std::string::npos);
  saveAs(dir + "named.DXF");
  EXPECT_TRUE(std::filesystem::exists(dir + "named.DXF"));
  EXPECT_FALSE(std::filesystem::exists(dir + "named.DXF.dxf"));
  draw->ClearDrawing();
  saveAs(dir + "empty");
  EXPECT_FALSE(std::filesystem::exists(dir + "empty.dxf"));
  EXPECT_FALSE(std::filesystem::exists(dir + "empty"));
}

// "设置字符高度": the dialog shows the text scale in force and its one button
// "确认" stores what was typed; a scale outside 0.0001..100000 is refused and
// the scale stays.
TEST_F(AppTest, DrawingViewSetsTheTextScaleWithinItsRange) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CCxView* draw = CurrentDrawView();
  ASSERT_NE(draw, nullptr);
  const float saved = G_RatioText;
  G_RatioText = 1.5f;
  struct Case {
    const char* typed;
    float after;
  };
  for (const Case& c : {Case{"2.5", 2.5f}, Case{"0", 2.5f}, Case{"200000", 2.5f}, Case{"0.0001", 0.0001f}}) {
    std::string button, shown;
    int cancel = 0;
    DialogAnswers()[CTextScaleDlg::IDD] = [&](CDialog& d) {
      CString t;
      if (CWnd* ok = d.GetDlgItem(IDOK)) ok->GetWindowText(t);
      button = t.GetString();
      cancel = d.GetDlgItem(IDCANCEL) != nullptr;
      d.GetDlgItemText(CTextScaleDlg::IDC_RATIO, t);
      shown = t.GetString();
      d.SetDlgItemText(CTextScaleDlg::IDC_RATIO, c.typed);
      d.ClickButton(IDOK);
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    };
    const float before = G_RatioText;
    draw->SendMessage(WM_COMMAND, ID_CHAR_HEIGHT);
    DialogAnswers().erase(CTextScaleDlg::IDD);
    EXPECT_EQ(button, "确认") << c.typed;
    EXPECT_EQ(cancel, 0) << c.typed;
    EXPECT_FLOAT_EQ(std::stof(shown), before) << c.typed;
    EXPECT_FLOAT_EQ(G_RatioText, c.after) << c.typed;
  }
  G_RatioText = saved;
}

// The drawing copied to the clipboard is the drawing as the view shows it: its
// texts at the text scale set by "设置字符高度", 2.5 times as tall at 2.5.
TEST_F(AppTest, DrawingViewCopiesTextsAtTheTextScale) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CCxView* draw = CurrentDrawView();
  ASSERT_NE(draw, nullptr);
  DXF drawing;
  drawing.New_MemDxf();
  auto* frame = new DxfLine;
  frame->m_fY2 = 500;
  drawing.AppendEntity(frame);
  auto* other = new DxfLine;
  other->m_fX1 = other->m_fX2 = 1000;
  other->m_fY2 = 500;
  drawing.AppendEntity(other);
  ASSERT_EQ(drawing.Write_Text(300, 230, 0, 40, 0, "K=1.25"), 1);
  const std::string file = work.File("label.dxf");
  ASSERT_EQ(drawing.Write_MemDxf_To_File(file.c_str()), 1);
  draw->ShowDxfFile(file.c_str());
  const float kept = G_RatioText;
  // The height of the text's ink in the copy, between the two frame lines.
  auto inkHeight = [&](float ratio) {
    G_RatioText = ratio;
    EXPECT_EQ(draw->CopyDrawingToClipboard(), 1);
    const QImage copy = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    int top = copy.height(), bottom = -1;
    for (int y = 0; y < copy.height(); ++y)
      for (int x = copy.width() / 6; x < copy.width() * 5 / 6; ++x)
        if (qGray(copy.pixel(x, y)) < 128) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top + 1;
  };
  const int plain = inkHeight(1.0f), scaled = inkHeight(2.5f);
  G_RatioText = kept;
  ASSERT_GT(plain, 5);
  EXPECT_NEAR(static_cast<double>(scaled) / plain, 2.5, 0.3);
}

// The result list lives for the run; one that went with the main window it belonged to
// is made again for the next main window, not left unshown (or used after it went).
TEST_F(AppTest, ResultQueryWindowComesBackForANewMainWindow) {
  WriteFile(work.File("one.dxf"), Data("sketch.dxf"));
  WriteFile(work.File("flat.dxf"), Data("flat.dxf"));
  CJsBaseData data;
  data.AddResult("图一", "one.dxf", "");
  data.AddResult("图二", "flat.dxf", "");
  for (const char* frame : {"the first main window", "a later main window"}) {
    SCOPED_TRACE(frame);
    ASSERT_NE(StartWithTypes({0}), nullptr);
    ASSERT_EQ(ShowItemDrawing(&data), 1);
    ASSERT_NE(QueryListWindow(), nullptr);
    EXPECT_TRUE(QueryListWindow()->IsWindowVisible());
    auto* list = static_cast<CListBox*>(QueryListWindow()->GetDlgItem(CQueryListDlg::IDC_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 2);
    for (CDocTemplate* t : theApp.GetDocTemplates()) t->CloseAllDocuments(FALSE);
    theApp.m_pMainWnd->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    Pump();
    AfxReleaseInstance(TestSettings().mainWndClass);
  }
}

TEST_F(AppTest, ResultQueryWindowListsSeveralShowsOne) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  G_strWorkPath = work.Folder().c_str();
  WriteFile(work.File("one.dxf"), Data("sketch.dxf"));
  CJsBaseData data;
  data.AddResult("图一", "one.dxf", "");
  EXPECT_EQ(ShowItemDrawing(&data), 1);
  EXPECT_EQ(QueryListWindow(), nullptr) << "a single drawing needs no list";
  EXPECT_NE(CurrentDrawView()->GetDoc()->m_pDrawing, nullptr);
  data.AddResult("图二", "flat.dxf", "");
  WriteFile(work.File("flat.dxf"), Data("flat.dxf"));
  EXPECT_EQ(ShowItemDrawing(&data), 1);
  ASSERT_NE(QueryListWindow(), nullptr);
  EXPECT_TRUE(QueryListWindow()->IsWindowVisible());
  {
    CPoint origin(0, 0);
    f->ClientToScreen(&origin);
    CRect r;
    QueryListWindow()->GetWindowRect(&r);
    const CRect place = CDialogLayout::Dlu(300, 30, 86, 157);
    EXPECT_EQ(r.left, origin.x + place.left) << "first shown at its place";
    EXPECT_EQ(r.top, origin.y + place.top);
    QueryListWindow()->MoveWindow(r.left + 40, r.top + 25, r.Width(), r.Height(), FALSE);
    EXPECT_EQ(ShowItemDrawing(&data), 1);
    QueryListWindow()->GetWindowRect(&r);
    EXPECT_EQ(r.left, origin.x + place.left + 40) << "the user's place is kept";
    EXPECT_EQ(r.top, origin.y + place.top + 25);
  }
  static_cast<CListBox*>(QueryListWindow()->GetDlgItem(CQueryListDlg::IDC_LIST))->UserDoubleClick(1);
  EXPECT_TRUE(QueryListWindow()->IsWindowVisible());
  // An entry with a field file shows the field's colour bands under its drawing;
  // a blank field name shows the drawing alone.
  WriteFile(work.File("field.cst"), "3,1\n0,0,10\n1,0,20\n0,1,30\n1,2,3\n");
  data.AddResult("云图", "flat.dxf", "", "field.cst");
  data.AddResult("空场", "flat.dxf", "", "  ");
  EXPECT_EQ(ShowItemDrawing(&data), 1);
  auto* list = static_cast<CListBox*>(QueryListWindow()->GetDlgItem(CQueryListDlg::IDC_LIST));
  list->UserDoubleClick(2);
  ASSERT_NE(CurrentDrawView()->m_pField, nullptr);
  EXPECT_NE(CurrentDrawView()->GetDoc()->m_pDrawing, nullptr);
  list->UserDoubleClick(3);
  EXPECT_EQ(CurrentDrawView()->m_pField, nullptr);
  list->UserDoubleClick(2);
  CurrentDrawView()->ClearDrawing();
  EXPECT_EQ(CurrentDrawView()->m_pField, nullptr);
  CJsBaseData empty;
  EXPECT_EQ(ShowItemDrawing(&empty), 0);
  EXPECT_FALSE(QueryListWindow()->IsWindowVisible());
  EXPECT_EQ(ShowItemDrawing(nullptr), 0);
}

TEST_F(AppTest, ScreenshotOfTheMainFrameWithAChildFrame) {
  G_strWorkPath = work.Folder().c_str();
  UseDesignDialog(0);
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  ClickBar(Docs()[0], ID_ITEM_ADD);
  CBbDoc* doc = Docs()[0];
  doc->ItemCombo()->UserSelect(0);
  f->MoveWindow(0, 0, 1200, 800);
  f->MDIGetActive()->MDIMaximize();
  Pump(100);
  QImage shot = f->m_hWnd->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  // Into the build tree, beside the test program.
  EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + "framework_main_frame.png").GetString())));
}

// A program that runs its dialog on the item as it stands when no project is open: the
// type's command then reads and writes no item file in the folder the work path last named,
// and the item's result is shown unless the dialog was cancelled. Without the setting the
// command goes the item road as before. (The panes are a project's; the frame is told it
// has none after they are opened, so that what is shown can be seen.)
TEST_F(AppTest, ATypeCommandWithoutAProjectRunsTheDialogOnTheObjectAsItStands) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  ASSERT_NE(CurrentDrawView(), nullptr);
  f->m_bProjectOpen = 0;
  TempDir last("fw_last_path");
  G_strWorkPath = last.Folder().c_str();
  WriteFile(last.File("one.dxf"), Data("sketch.dxf"));
  auto& item = static_cast<CPlainItem&>(*PlainOps(0)->Data());
  item.ClearResults();
  item.AddResult("图一", "one.dxf", "");
  item.m_nValue = 55;
  int answer = IDOK, seen = -1;
  PlainOps(0)->designDialog = [&](CJsBaseData& d, CWnd*) {
    seen = static_cast<CPlainItem&>(d).m_nValue;
    static_cast<CPlainItem&>(d).m_nValue = 66;
    return answer;
  };
  struct Setting {
    bool& on;
    ~Setting() { on = false; }
  } setting{TestSettings().dispatchWithoutProjectOnObject = true};
  const UINT command = TestSettings().types[0].command;
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(last.Folder())) names.push_back(e.path().filename().string());
    return names;
  };
  struct Case {
    int answer;
    bool shown;
  };
  for (const Case c : {Case{IDCANCEL, false}, Case{IDOK, true}, Case{0, true}}) {
    SCOPED_TRACE(c.answer);
    CurrentDrawView()->ClearDrawing();
    answer = c.answer;
    seen = -1;
    boxes.clear();
    f->SendMessage(WM_COMMAND, command);
    EXPECT_EQ(seen, 55) << "the dialog ran on the object as it stood";
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().GetString());
    EXPECT_EQ(files(), std::vector<std::string>{"one.dxf"}) << "no item file read or written";
    EXPECT_EQ(item.m_nValue, 66) << "the dialog's edit stays on the object";
    EXPECT_EQ(item.GetDxfFileName(0), CString("one.dxf")) << "the result keeps its name";
    EXPECT_EQ(CurrentDrawView()->GetDoc()->m_pDrawing != nullptr, c.shown);
    item.m_nValue = 55;
  }
  // Without the setting: the item road with the empty item name.
  TestSettings().dispatchWithoutProjectOnObject = false;
  f->SendMessage(WM_COMMAND, command);
  EXPECT_EQ(files().size(), 2u);
}

}  // namespace

// The drawing view reads out the world point under the pointer on the main
// window's message line as the pointer moves, unless the program's view
// follows no pointer; a pan's prompt shows there either way.
TEST_F(AppTest, TheDrawingViewReadsOutThePointerOnTheMainWindowsMessageLine) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  CCxView* draw = CurrentDrawView();
  ASSERT_NE(draw, nullptr);
  QWidget* top = draw->m_hWnd->window();
  auto line = [&] { return std::string(f->m_wndStatusBar.GetPaneText(0).GetString()); };
  int step = 0;
  for (const bool shows : {true, false}) {
    SCOPED_TRACE(shows ? "the view shows the pointer" : "the view follows no pointer");
    TestSettings().drawViewShowsPointer = shows;
    f->m_wndStatusBar.SetPaneText(0, "");
    const QPoint at(30 + 10 * ++step, 40);
    QTest::mouseMove(top->windowHandle(), draw->m_hWnd->mapTo(top, at));
    Pump();
    float x = 0, y = 0;
    draw->m_Coor.DPtoFP(CPoint(at.x(), at.y()), x, y);
    CString readOut;
    readOut.Format("X=%.3f  Y=%.3f", x, y);
    EXPECT_EQ(line(), shows ? std::string(readOut.GetString()) : std::string());
    f->SendMessage(WM_COMMAND, 57016, 0);
    Pump();
    EXPECT_EQ(line(), "按住鼠标左键拖动图形，右键结束");
    draw->OnKeyDown(VK_ESCAPE, 1, 0);
    Pump();
  }
  TestSettings().drawViewShowsPointer = true;
}

// The item windows go when the item choice is confirmed: a book the engineer
// typed into is offered for saving first, and a yes writes it where it came
// from; a book the program showed or cleared is not offered.
TEST_F(AppTest, OnlyABookTypedIntoIsOfferedForSaving) {
  CBaseMFrame* f = StartWithTypes({0});
  ASSERT_NE(f, nullptr);
  const std::string book = work.Folder() + "&ZQ_0001_B.RTF";
  int answer = IDNO;
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT type) {
    boxes.push_back(t);
    return (type & MB_TYPEMASK) == MB_YESNOCANCEL ? answer : static_cast<int>(IDOK);
  });
  const std::string plain = "计算书\r\n";
  const std::string styled = plain + "%%%[VarnothScript%%%TextStyle=255,1.0              结论\r\n%%%VarnothScript]%%%\r\n";
  const struct {
    const char* what;
    bool expanded, typed, cleared;
    int answer;
    bool offered;
  } cases[] = {{"shown", false, false, false, IDYES, false},
               {"shown with its script blocks made", true, false, false, IDYES, false},
               {"typed into, kept", false, true, false, IDNO, true},
               {"typed into, then cleared", false, true, true, IDYES, false},
               {"typed into, saved", false, true, false, IDYES, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string& text = c.expanded ? styled : plain;
    WriteFile(book, text);
    CBbView* report = CurrentReportView();
    ASSERT_TRUE(report && report->Editor());
    ASSERT_EQ(report->OpenReportFile(book.c_str()), 1);
    if (c.expanded) {
      ASSERT_EQ(report->ExpandScriptBlocks(), 1);
    }
    if (c.typed) QTest::keyClicks(report->Editor(), "x");
    if (c.cleared) report->ClearReport();
    answer = c.answer;
    boxes.clear();
    DialogAnswers()[CCalcItemsDlg::IDD] = OkAfter(nullptr);
    f->SendMessage(WM_COMMAND, TestSettings().cmdSelectItems);
    ASSERT_EQ(Docs().size(), 1u) << "the item window is made again";
    const bool asked = std::count_if(boxes.begin(), boxes.end(), [](const CString& b) {
                         return b == "是否保存对 &ZQ_0001_B.RTF 的修改?";
                       }) == 1;
    EXPECT_EQ(asked, c.offered);
    EXPECT_EQ(boxes.size(), c.offered ? 1u : 0u);
    const std::string stored = ReadFile(book);
    if (c.offered && c.answer == IDYES) {
      EXPECT_EQ(stored.rfind("{\\rtf", 0), 0u) << "written as rich text";
      EXPECT_NE(stored.find('x'), std::string::npos) << "with what was typed";
    } else {
      EXPECT_EQ(stored, text) << "the book's file as it was";
    }
  }
}
