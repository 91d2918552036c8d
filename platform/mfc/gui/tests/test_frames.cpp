#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QApplication>
#include <string>
#include <vector>

#include "gui_test_main.h"
#include "mfc/gui/afxgui.h"
#include "suite/gui_test.h"

// The child windows' places are shown as rectangles, not bytes.
static void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << "x" << r.height();
}

namespace {

std::vector<std::string> g_log;
CWnd* g_focusFrame = nullptr;
const UINT WM_TEST_USER = WM_USER + 5;
const UINT g_regMsg = RegisterWindowMessage("mfcgui-test-message");

enum { ID_A = 40100, ID_B, ID_C, ID_D, ID_E, ID_NONE, IDC_ITEMS = 32833, IDC_CONTENT = 32832 };

class CTestApp : public CWinApp {
  DECLARE_MESSAGE_MAP()
 public:
  CTestApp() : CWinApp("MfcGuiTest") {}
  void OnA() { g_log.push_back("app"); }
  void OnE() { g_log.push_back("app"); }
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
  ON_COMMAND(ID_A, OnA)
  ON_COMMAND(ID_E, OnE)
END_MESSAGE_MAP()

CTestApp theApp;

class CMainFrame : public CMDIFrameWnd {
  DECLARE_MESSAGE_MAP()
 public:
  CToolBar m_tools;
  CStatusBar m_status;
  int timerTicks = 0;
  LRESULT lastUser = 0;
  int regCalls = 0;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    CMDIFrameWnd::PreCreateWindow(cs);
    cs.lpszClass = "VR_MFCGUI_TEST_MAINWND";
    return TRUE;
  }
  int OnCreate(LPCREATESTRUCT cs) override {
    if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
    static const UINT buttons[] = {ID_E, ID_SEPARATOR, ID_NONE, ID_D};
    if (!m_tools.Create(this) || !m_tools.SetButtons(buttons, 4)) return -1;
    static const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!m_status.Create(this) || !m_status.SetIndicators(panes, 3)) return -1;
    m_status.SetPaneInfo(1, 0, SBPS_NORMAL, 80);
    return 0;
  }
  void OnA() { g_log.push_back("main"); }
  void OnD() { g_log.push_back("main"); }
  void OnUpdateD(CCmdUI* ui) { ui->Enable(FALSE); ui->SetText("不可用"); }
  LRESULT OnUser(WPARAM wp, LPARAM lp) { lastUser = static_cast<LRESULT>(wp) + lp; return lastUser; }
  LRESULT OnReg(WPARAM, LPARAM) { return ++regCalls; }
  void OnTimer(UINT_PTR id) override { if (id == 1) ++timerTicks; }
};
BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
  ON_COMMAND(ID_A, OnA)
  ON_COMMAND(ID_B, OnA)
  ON_COMMAND(ID_C, OnA)
  ON_COMMAND(ID_D, OnD)
  ON_UPDATE_COMMAND_UI(ID_D, OnUpdateD)
  ON_MESSAGE(WM_TEST_USER, OnUser)
  ON_REGISTERED_MESSAGE(g_regMsg, OnReg)
  ON_WM_TIMER()
END_MESSAGE_MAP()

class CTestDoc : public CDocument {
  DECLARE_MESSAGE_MAP()
 public:
  void OnA() { g_log.push_back("doc"); }
  void OnAdd() { g_log.push_back("doc-add"); }
  void OnItem() { g_log.push_back("doc-item"); }
  void OnUpdateCalc(CCmdUI* ui) { ui->Enable(FALSE); }
};
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
  ON_COMMAND(ID_A, OnA)
  ON_COMMAND(ID_B, OnA)
  ON_COMMAND(1002, OnAdd)
  ON_CBN_SELCHANGE(IDC_ITEMS, OnItem)
  ON_UPDATE_COMMAND_UI(1005, OnUpdateCalc)
END_MESSAGE_MAP()

class CDrawView : public CView {
  DECLARE_MESSAGE_MAP()
 public:
  void OnA() { g_log.push_back("drawing"); }
  void OnDraw(CDC* dc) override {
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(r, RGB(255, 255, 255));
    CPen pen(PS_SOLID, 2, RGB(0, 0, 255));
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(10, 10);
    dc->LineTo(300, 200);
    dc->Arc(50, 50, 250, 250, 250, 150, 50, 150);
    dc->SelectObject(old);
    CFont font;
    font.CreatePointFont(200, "宋体");
    CFont* oldFont = dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(200, 0, 0));
    dc->TextOut(20, 220, "软土地基 中文");
    dc->SelectObject(oldFont);
  }
};

BEGIN_MESSAGE_MAP(CDrawView, CView)
  ON_COMMAND(ID_A, OnA)
END_MESSAGE_MAP()

class CTextView : public CView {
  DECLARE_MESSAGE_MAP()
 public:
  void OnA() { g_log.push_back("view"); }
  void OnDraw(CDC* dc) override {
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(r, RGB(240, 240, 200));
    dc->TextOut(10, 10, "计算书");
  }
};
BEGIN_MESSAGE_MAP(CTextView, CView)
  ON_COMMAND(ID_A, OnA)
END_MESSAGE_MAP()

class CChildFrame : public CMDIChildWnd {
  DECLARE_MESSAGE_MAP()
 public:
  CSplitterWnd m_split;
  CDialogBar m_bar;
  BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* ctx) override {
    if (!m_split.CreateStatic(this, 1, 2)) return FALSE;
    if (!m_split.CreateView(0, 0, ctx->m_pNewViewClass, CSize(380, 50), ctx)) return FALSE;
    if (!m_split.CreateView(0, 1, RUNTIME_CLASS(CTextView), CSize(0, 0), ctx)) return FALSE;
    SetActiveView(static_cast<CView*>(m_split.GetPane(0, 1)));
    return TRUE;
  }
  int OnCreate(LPCREATESTRUCT cs) override {
    if (CMDIChildWnd::OnCreate(cs) == -1) return -1;
    CDialogLayout l;
    CControlDesc& items = l.Add(CtlKind::ComboList, IDC_ITEMS);
    items.items = {"01  项目(&ZQ_0001.DAT)", "02  项目(&ZQ_0002.DAT)"};
    items.stretch = true;
    l.Button(1002, "增").Button(1003, "删").Button(1005, "算");
    l.Add(CtlKind::ComboList, IDC_CONTENT).stretch = true;
    return m_bar.Create(this, l, CBRS_TOP, 116) ? 0 : -1;
  }
  void OnC() { g_log.push_back("child"); }
  void OnSetFocus(CWnd* old) override {
    CMDIChildWnd::OnSetFocus(old);
    g_focusFrame = this;
  }
};
BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
  ON_COMMAND(ID_A, OnC)
  ON_COMMAND(ID_B, OnC)
  ON_COMMAND(ID_C, OnC)
END_MESSAGE_MAP()

using suite_test::Pump;
using suite_test::PumpUntil;

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmpl) {
      tmpl = new CMultiDocTemplate(114, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CDrawView));
      tmpl->SetDocString("\n项目\n");
      theApp.AddDocTemplate(tmpl);
    }
    frame = new CMainFrame;
    frame->SetMenuTable({{"文件(&F)", {{"打开工程", ID_A}, {}, {"退出(&X)", ID_APP_EXIT}}},
                         {"显示控制(&D)", {{"工具栏(&T)", ID_VIEW_TOOLBAR}, {"状态栏(&S)", ID_VIEW_STATUS_BAR}}}});
    ASSERT_TRUE(frame->LoadFrame(113));
    theApp.m_pMainWnd = frame;
    frame->SetWindowText("Varnoth软土地基(/tmp/)");
    frame->ShowWindow(SW_SHOW);
    frame->MoveWindow(0, 0, 1000, 700);
    g_log.clear();
  }
  void TearDown() override {
    auto old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDNO; });
    theApp.CloseAllDocuments(FALSE);
    if (theApp.m_pMainWnd) theApp.m_pMainWnd->DestroyWindow();
    SetMessageBoxHandler(old);
    Pump();
  }
  static CMultiDocTemplate* tmpl;
  CMainFrame* frame = nullptr;
};
CMultiDocTemplate* FrameTest::tmpl = nullptr;

TEST_F(FrameTest, CommandsRouteViewDocumentChildMainApplication) {
  CDocument* doc = tmpl->OpenDocumentFile(nullptr);
  ASSERT_NE(doc, nullptr);
  struct Case { UINT id; const char* handler; };
  const Case cases[] = {{ID_A, "view"}, {ID_B, "doc"}, {ID_C, "child"}, {ID_D, "main"}, {ID_E, "app"}};
  for (const Case& c : cases) {
    g_log.clear();
    EXPECT_TRUE(frame->SendMessage(WM_COMMAND, c.id, 0)) << c.id;
    EXPECT_EQ(g_log, std::vector<std::string>{c.handler}) << c.id;
  }
  g_log.clear();
  EXPECT_FALSE(frame->SendMessage(WM_COMMAND, ID_NONE, 0));
  EXPECT_TRUE(g_log.empty());

  // The dialog bar's controls travel the child frame's route to the document.
  auto* child = frame->MDIGetActive();
  ASSERT_NE(child, nullptr);
  auto* cf = static_cast<CChildFrame*>(child);
  static_cast<CButton*>(cf->m_bar.GetDlgItem(1002))->Click();
  static_cast<CComboBox*>(cf->m_bar.GetDlgItem(IDC_ITEMS))->UserSelect(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"doc-add", "doc-item"}));
}

// A view's prompt given through its child frame, which has no status bar of
// its own, shows in the main window's message pane, and the bar keeps its
// height for it.
TEST_F(FrameTest, AChildFramesMessageShowsInTheMainWindowsPane) {
  ASSERT_NE(tmpl->OpenDocumentFile(nullptr), nullptr);
  auto* child = frame->MDIGetActive();
  ASSERT_NE(child, nullptr);
  Pump();
  const int bar = frame->m_status.m_hWnd->height();
  const QSize view = frame->m_status.m_hWnd->window()->size() - QSize(0, bar);
  child->SetMessageText("请点击组成边坡断面的点,右键确认，按Esc键取消操作。");
  Pump();
  EXPECT_EQ(frame->m_status.GetPaneText(0), "请点击组成边坡断面的点,右键确认，按Esc键取消操作。");
  // The bar keeps its height, so the views above it keep their scale.
  EXPECT_EQ(frame->m_status.m_hWnd->height(), bar);
  EXPECT_EQ(frame->m_status.m_hWnd->window()->size() - QSize(0, bar), view);
}

// A message is cut at the pane's edge, whatever its length or script: the
// main window keeps the size the engineer gave it and the bar its height, and
// so the documents' views keep their scale under the pointer while prompts
// come and go.
TEST_F(FrameTest, AMessageLeavesTheMainWindowAndItsBarTheirSize) {
  ASSERT_NE(tmpl->OpenDocumentFile(nullptr), nullptr);
  CMDIChildWnd* child = frame->MDIGetActive();
  ASSERT_NE(child, nullptr);
  child->SetMessageText("");
  Pump();
  CRect window;
  frame->GetWindowRect(&window);
  const int bar = frame->m_status.m_hWnd->height();
  std::string longText;
  while (longText.size() < 3000) longText += "请点击组成边坡断面的点,右键确认，按Esc键取消操作。";
  for (const std::string& text : {std::string("X=12.500  Y=3.250"), std::string("请选择要删除的锚杆"), longText}) {
    child->SetMessageText(text.c_str());
    Pump();
    CRect now;
    frame->GetWindowRect(&now);
    EXPECT_EQ(now.Width(), window.Width()) << text.substr(0, 40);
    EXPECT_EQ(now.Height(), window.Height()) << text.substr(0, 40);
    EXPECT_EQ(frame->m_status.m_hWnd->height(), bar) << text.substr(0, 40);
    EXPECT_EQ(std::string(frame->m_status.GetPaneText(0).GetString()), text) << "the whole text is kept";
  }
}

// The template's menu is shown while one of its children is open, and the main
// window's own comes back when the last one closes.
TEST_F(FrameTest, MenuFollowsWhetherAChildIsOpen) {
  CMultiDocTemplate withMenu(115, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CDrawView));
  withMenu.SetMenuTable({{"编辑", {{"子窗口命令", ID_C}}}});
  EXPECT_NE(frame->FindMenuAction(ID_A), nullptr);
  for (int round = 0; round < 2; ++round) {
    ASSERT_NE(withMenu.OpenDocumentFile(nullptr), nullptr);
    ASSERT_NE(withMenu.OpenDocumentFile(nullptr), nullptr);
    Pump();
    EXPECT_NE(frame->FindMenuAction(ID_C), nullptr) << round;
    EXPECT_EQ(frame->FindMenuAction(ID_A), nullptr) << round;
    frame->MDIGetActive()->SendMessage(WM_CLOSE, 0, 0);
    Pump();
    EXPECT_NE(frame->FindMenuAction(ID_C), nullptr) << "one child is still open";
    frame->MDIGetActive()->SendMessage(WM_CLOSE, 0, 0);
    Pump();
    EXPECT_TRUE(frame->GetMDIChildren().empty());
    EXPECT_NE(frame->FindMenuAction(ID_A), nullptr) << round;
    EXPECT_EQ(frame->FindMenuAction(ID_C), nullptr) << round;
  }
}

TEST_F(FrameTest, UpdateCommandUiReachesToolbarMenuAndDialogBar) {
  CCmdUI ui;
  ui.m_nID = ID_D;
  EXPECT_TRUE(ui.DoUpdate(frame, TRUE));
  EXPECT_FALSE(ui.m_enabled);
  EXPECT_EQ(ui.m_text, "不可用");
  struct Case { UINT id; bool enabled; };
  for (Case c : {Case{ID_E, true}, Case{ID_NONE, false}}) {
    CCmdUI u;
    u.m_nID = c.id;
    EXPECT_FALSE(u.DoUpdate(frame, TRUE));
    EXPECT_EQ(u.m_enabled, c.enabled) << c.id;
  }
  frame->UpdateCommandUI();
  EXPECT_TRUE(frame->m_tools.GetButtonAction(ID_E)->isEnabled());
  EXPECT_FALSE(frame->m_tools.GetButtonAction(ID_NONE)->isEnabled()) << "no handler on the route";
  EXPECT_FALSE(frame->m_tools.GetButtonAction(ID_D)->isEnabled());

  CCmdUI bar;
  bar.m_nID = ID_VIEW_TOOLBAR;
  EXPECT_TRUE(bar.DoUpdate(frame, TRUE));
  EXPECT_EQ(bar.m_check, 1);
  frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
  EXPECT_TRUE(frame->m_tools.m_hWnd->isHidden());
  ASSERT_NE(frame->FindMenuAction(ID_A), nullptr);
  frame->FindMenuAction(ID_A)->trigger();
  EXPECT_EQ(g_log, std::vector<std::string>{"main"});

  tmpl->OpenDocumentFile(nullptr);
  auto* cf = static_cast<CChildFrame*>(frame->MDIGetActive());
  cf->UpdateCommandUI();
  EXPECT_FALSE(cf->m_bar.GetDlgItem(1005)->IsWindowEnabled());
  EXPECT_TRUE(cf->m_bar.GetDlgItem(1002)->IsWindowEnabled());
}

// A status pane given a width keeps it however long its text: a long place
// shown in a pane does not push the others about.
TEST_F(FrameTest, StatusPanesKeepTheWidthsTheyWereGiven) {
  frame->m_status.SetPaneInfo(2, 0, SBPS_NORMAL, 120);
  frame->m_status.SetPaneText(1, "一段比八十像素长得多的说明文字");
  frame->m_status.SetPaneText(2, " (123456.789, 98765.432) m 还有更多");
  Pump();
  std::map<QString, int> widths;
  for (QLabel* l : frame->m_status.m_hWnd->findChildren<QLabel*>()) widths[l->text()] = l->width();
  EXPECT_EQ(widths[QString::fromUtf8("一段比八十像素长得多的说明文字")], 80);
  EXPECT_EQ(widths[QString::fromUtf8(" (123456.789, 98765.432) m 还有更多")], 120);
}

TEST_F(FrameTest, SendIsSynchronousPostWaitsForTheLoopTimersTick) {
  EXPECT_EQ(frame->SendMessage(WM_TEST_USER, 7, 8), 15);
  frame->lastUser = 0;
  EXPECT_TRUE(frame->PostMessage(WM_TEST_USER, 1, 2));
  EXPECT_EQ(frame->lastUser, 0) << "posted, not yet run";
  Pump();
  EXPECT_EQ(frame->lastUser, 3);
  EXPECT_EQ(RegisterWindowMessage("mfcgui-test-message"), g_regMsg);
  EXPECT_GE(g_regMsg, 0xC000u);
  EXPECT_EQ(frame->SendMessage(g_regMsg), 1);

  EXPECT_EQ(frame->SetTimer(1, 5, nullptr), 1u);
  QElapsedTimer t;
  t.start();
  while (frame->timerTicks < 2 && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_GE(frame->timerTicks, 2);
  EXPECT_TRUE(frame->KillTimer(1));
  int ticks = frame->timerTicks;
  Pump(30);
  EXPECT_EQ(frame->timerTicks, ticks);
  EXPECT_FALSE(frame->KillTimer(1));
}

TEST_F(FrameTest, ChildFrameHoldsDialogBarOverAStaticSplitter) {
  CDocument* doc1 = tmpl->OpenDocumentFile(nullptr);
  ASSERT_NE(doc1, nullptr);
  auto* child1 = static_cast<CChildFrame*>(frame->MDIGetActive());
  ASSERT_NE(child1, nullptr);
  EXPECT_EQ(child1->GetActiveDocument(), doc1);
  EXPECT_NE(dynamic_cast<CDrawView*>(child1->m_split.GetPane(0, 0)), nullptr);
  EXPECT_NE(dynamic_cast<CTextView*>(child1->m_split.GetPane(0, 1)), nullptr);
  EXPECT_EQ(child1->GetActiveView(), child1->m_split.GetPane(0, 1));
  EXPECT_EQ(doc1->GetViews().size(), 2u);
  EXPECT_EQ(child1->m_split.GetPane(0, 0)->GetParentFrame(), child1);

  frame->m_hWnd->resize(1200, 800);
  child1->m_hWnd->resize(900, 500);
  Pump(50);
  int cur = 0, min = 0;
  child1->m_split.GetColumnInfo(0, cur, min);
  EXPECT_EQ(cur, 380);
  CRect bar, pane;
  child1->m_bar.GetWindowRect(&bar);
  child1->m_split.GetWindowRect(&pane);
  EXPECT_LE(bar.bottom, pane.top) << "the dialog bar sits on top";
  child1->m_hWnd->resize(700, 500);
  Pump(20);
  child1->m_split.GetColumnInfo(0, cur, min);
  EXPECT_EQ(cur, 380) << "the drawing pane keeps its width; the report pane takes the change";

  CDocument* doc2 = tmpl->OpenDocumentFile(nullptr);
  auto* child2 = static_cast<CChildFrame*>(frame->MDIGetActive());
  EXPECT_NE(child1, child2);
  EXPECT_EQ(child2->GetActiveDocument(), doc2);
  EXPECT_EQ(g_focusFrame, child2);
  frame->MDIActivate(child1);
  EXPECT_EQ(g_focusFrame, child1);
  EXPECT_EQ(frame->GetMDIChildren().size(), 2u);

  // Closing the last frame of a modified document asks first; "否" closes it unsaved.
  doc1->SetModifiedFlag();
  CString question = "是否保存对 " + doc1->GetTitle() + " 的修改?";
  EXPECT_EQ(doc1->GetTitle().Left(6), "项目");
  std::vector<CString> asked;
  auto old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    asked.push_back(t);
    return IDNO;
  });
  child1->SendMessage(WM_CLOSE);
  SetMessageBoxHandler(old);
  Pump();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], question);
  EXPECT_EQ(tmpl->GetDocuments().size(), 1u);
  EXPECT_EQ(frame->GetMDIChildren().size(), 1u);

  tmpl->CloseAllDocuments(FALSE);
  Pump();
  EXPECT_TRUE(tmpl->GetDocuments().empty());
  EXPECT_TRUE(frame->GetMDIChildren().empty());
}

QImage Glyph(const char* text) {
  QImage img(48, 48, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    CDC dc(&img);
    CFont f;
    f.CreateFont(-32, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    dc.SelectObject(&f);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(4, 4, text);
  }
  return img;
}

// An area of 600 x 420 holding `count` child windows; the first `open` shown,
// stacked in their order with `active` brought to the top as the active one.
struct ChildWindows {
  QMdiArea* area = nullptr;
  QList<QMdiSubWindow*> all;
};
// The frame sized so that its area is 600 x 420; a busy machine may lay the
// frame out again late (the area a few pixels shorter), so a check sizes it
// again before each arrangement.
void HoldArea(CMainFrame* frame, QMdiArea* area) {
  for (int tries = 0; tries < 3 && area->viewport()->size() != QSize(600, 420); ++tries) {
    frame->m_hWnd->resize(frame->m_hWnd->size() - area->viewport()->size() + QSize(600, 420));
    PumpUntil([&] { return area->viewport()->size() == QSize(600, 420); });
  }
}
ChildWindows OpenChildWindows(CMainFrame* frame, CMultiDocTemplate* tmpl, int count) {
  ChildWindows w;
  w.area = qobject_cast<QMdiArea*>(frame->GetMDIArea());
  if (!w.area) return w;
  for (int i = 0; i < count; ++i)
    if (!tmpl->OpenDocumentFile(nullptr)) return w;
  Pump(20);
  HoldArea(frame, w.area);
  w.all = w.area->subWindowList();
  return w;
}
void StackChildWindows(const ChildWindows& w, int open, int active) {
  for (int i = 0; i < w.all.size(); ++i) w.all[i]->setVisible(i < open);
  for (int i = 0; i < open; ++i) w.area->setActiveSubWindow(w.all[i]);
  w.area->setActiveSubWindow(w.all[active]);
  Pump(5);
}

// Tiling: up to three child windows make strips; more make a grid, side by side
// of columns filled from the top down, one above the other of rows filled from
// the left, the last column or row taking what is left over. The active window
// takes the first cell and the others follow from the top of the stack down.
TEST_F(FrameTest, TilingManyChildWindowsMakesAGrid) {
  const ChildWindows w = OpenChildWindows(frame, tmpl, 8);
  ASSERT_NE(w.area, nullptr);
  ASSERT_EQ(w.area->viewport()->size(), QSize(600, 420));
  ASSERT_EQ(w.all.size(), 8);
  struct Case {
    int open;
    UINT id;
    int active;
    std::vector<QRect> rects;  // window by window, in the order they were opened
  };
  const Case cases[] = {
      {3, ID_WINDOW_TILE_VERT, 0, {{0, 0, 200, 420}, {400, 0, 200, 420}, {200, 0, 200, 420}}},
      {3, ID_WINDOW_TILE_HORZ, 1, {{0, 280, 600, 140}, {0, 0, 600, 140}, {0, 140, 600, 140}}},
      {4, ID_WINDOW_TILE_VERT, 3, {{300, 210, 300, 210}, {300, 0, 300, 210}, {0, 210, 300, 210}, {0, 0, 300, 210}}},
      {4, ID_WINDOW_TILE_HORZ, 3, {{300, 210, 300, 210}, {0, 210, 300, 210}, {300, 0, 300, 210}, {0, 0, 300, 210}}},
      {5, ID_WINDOW_TILE_VERT, 1,
       {{300, 280, 300, 140}, {0, 0, 300, 210}, {300, 140, 300, 140}, {300, 0, 300, 140}, {0, 210, 300, 210}}},
      {5, ID_WINDOW_TILE_HORZ, 1,
       {{400, 210, 200, 210}, {0, 0, 300, 210}, {200, 210, 200, 210}, {0, 210, 200, 210}, {300, 0, 300, 210}}},
      {6, ID_WINDOW_TILE_VERT, 5,
       {{400, 210, 200, 210}, {400, 0, 200, 210}, {200, 210, 200, 210}, {200, 0, 200, 210}, {0, 210, 200, 210},
        {0, 0, 200, 210}}},
      {6, ID_WINDOW_TILE_HORZ, 5,
       {{300, 280, 300, 140}, {0, 280, 300, 140}, {300, 140, 300, 140}, {0, 140, 300, 140}, {300, 0, 300, 140},
        {0, 0, 300, 140}}},
      {8, ID_WINDOW_TILE_VERT, 0,
       {{0, 0, 150, 210}, {450, 210, 150, 210}, {450, 0, 150, 210}, {300, 210, 150, 210}, {300, 0, 150, 210},
        {150, 210, 150, 210}, {150, 0, 150, 210}, {0, 210, 150, 210}}},
      {8, ID_WINDOW_TILE_HORZ, 0,
       {{0, 0, 300, 105}, {300, 315, 300, 105}, {0, 315, 300, 105}, {300, 210, 300, 105}, {0, 210, 300, 105},
        {300, 105, 300, 105}, {0, 105, 300, 105}, {300, 0, 300, 105}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.open << " windows, command " << c.id << ", window " << c.active << " active");
    StackChildWindows(w, c.open, c.active);
    ASSERT_EQ(w.area->activeSubWindow(), w.all[c.active]);
    HoldArea(frame, w.area);
    ASSERT_EQ(w.area->viewport()->size(), QSize(600, 420));
    frame->SendMessage(WM_COMMAND, c.id, 0);
    Pump(5);
    for (int i = 0; i < c.open; ++i) EXPECT_EQ(w.all[i]->geometry(), c.rects[i]) << "window " << i;
    EXPECT_EQ(w.area->activeSubWindow(), w.all[c.active]) << "tiling keeps the active window";
  }
}

// Cascading: the icons are lined up along the bottom first; the open windows,
// restored when maximized, are stacked from the top-left corner in their
// stacking order, the active one last and on top, each a caption bar down and
// to the right of the one below, all as large as the stack leaves room for.
TEST_F(FrameTest, CascadingStacksTheOpenChildWindowsLargeAboveTheIcons) {
  const ChildWindows w = OpenChildWindows(frame, tmpl, 4);
  ASSERT_NE(w.area, nullptr);
  ASSERT_EQ(w.all.size(), 4);
  StackChildWindows(w, 4, 1);
  w.all[0]->showMinimized();
  w.all[0]->move(200, 100);
  w.area->setActiveSubWindow(w.all[1]);
  w.all[1]->showMaximized();
  Pump(5);
  ASSERT_EQ(w.area->activeSubWindow(), w.all[1]);
  ASSERT_TRUE(w.all[1]->isMaximized());
  frame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
  Pump(5);

  const QRect icon = w.all[0]->geometry();
  EXPECT_TRUE(w.all[0]->isMinimized());
  EXPECT_EQ(icon.topLeft(), QPoint(0, 420 - icon.height())) << "the icon lined up at the bottom left";
  EXPECT_FALSE(w.all[1]->isMaximized()) << "the maximized window restored";
  const int caption = w.all[2]->widget()->geometry().top();  // the caption bar with the frame above it
  ASSERT_GT(caption, 0);
  const QSize size(600 - 2 * caption, icon.top() - 2 * caption);
  const QList<QMdiSubWindow*> bottomFirst = {w.all[2], w.all[3], w.all[1]};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(bottomFirst[k]->geometry(), QRect(QPoint(k * caption, k * caption), size));
  }
  EXPECT_EQ(w.area->subWindowList(QMdiArea::StackingOrder).last(), w.all[1]) << "the active window on top";
  EXPECT_EQ(w.area->activeSubWindow(), w.all[1]);
}

// Each cascaded window steps down by the caption bar its style draws, frame
// included, so that no caption is partly covered by the window above it, also
// where the caption is taller than the style's bare title-bar height.
TEST_F(FrameTest, CascadingLeavesEveryCaptionWholeInEachStyle) {
  const ChildWindows w = OpenChildWindows(frame, tmpl, 3);
  ASSERT_NE(w.area, nullptr);
  ASSERT_EQ(w.all.size(), 3);
  for (const char* name : {"Fusion", "Windows"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<QStyle> style(QStyleFactory::create(name));
    ASSERT_NE(style, nullptr);
    for (QMdiSubWindow* s : w.all) s->setStyle(style.get());
    StackChildWindows(w, 3, 2);
    frame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
    Pump(5);
    const int caption = w.all[0]->widget()->geometry().top();
    ASSERT_GT(caption, 0);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(w.all[k]->geometry(), QRect(k * caption, k * caption, 600 - 2 * caption, 420 - 2 * caption))
          << "window " << k;
    for (QMdiSubWindow* s : w.all) s->setStyle(nullptr);
  }
}

// F6 and Shift+F6 hand the activation and the keys to the other pane; a press
// in a pane makes it the active one; the commands go to whichever is active.
TEST_F(FrameTest, PaneKeysAndClicksMoveTheActiveViewAndTheCommandsWithIt) {
  CDocument* first = tmpl->OpenDocumentFile(nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(tmpl->OpenDocumentFile(nullptr), nullptr);
  auto* child = static_cast<CChildFrame*>(frame->MDIGetActive());
  ASSERT_NE(child, nullptr);
  CWnd* draw = child->m_split.GetPane(0, 0);
  CWnd* report = child->m_split.GetPane(0, 1);
  auto holdsFocus = [](CWnd* w) {
    QWidget* f = QApplication::focusWidget();
    return f && (f == w->m_hWnd || w->m_hWnd->isAncestorOf(f));
  };
  frame->m_hWnd->activateWindow();
  PumpUntil([&] { return holdsFocus(report); });
  auto routed = [&] {
    g_log.clear();
    frame->SendMessage(WM_COMMAND, ID_A);
    return g_log.empty() ? std::string() : g_log.front();
  };
  ASSERT_EQ(child->GetActiveView(), report);
  EXPECT_TRUE(holdsFocus(report)) << "the active child's active view has the keys";
  EXPECT_EQ(routed(), "view");

  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    CWnd* active;
    const char* handler;
  } steps[] = {{Qt::Key_F6, Qt::NoModifier, draw, "drawing"},
               {Qt::Key_F6, Qt::NoModifier, report, "view"},
               {Qt::Key_F6, Qt::ShiftModifier, draw, "drawing"},
               {Qt::Key_F6, Qt::ShiftModifier, report, "view"}};
  frame->SetAccelerators({{"F6", ID_NEXT_PANE}, {"Shift+F6", ID_PREV_PANE}});
  for (size_t i = 0; i < std::size(steps); ++i) {
    QTest::keyClick(QApplication::focusWidget(), steps[i].key, steps[i].mods);
    PumpUntil([&] { return child->GetActiveView() == steps[i].active && holdsFocus(steps[i].active); });
    EXPECT_EQ(child->GetActiveView(), steps[i].active) << "step " << i;
    EXPECT_TRUE(holdsFocus(steps[i].active)) << "step " << i;
    EXPECT_EQ(routed(), steps[i].handler) << "step " << i;
  }

  QTest::mouseClick(draw->m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  PumpUntil([&] { return child->GetActiveView() == draw; });
  EXPECT_EQ(child->GetActiveView(), draw) << "a click activates the pane";
  EXPECT_EQ(routed(), "drawing");
  QTest::mouseClick(report->m_hWnd, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
  PumpUntil([&] { return child->GetActiveView() == report; });
  EXPECT_EQ(child->GetActiveView(), report) << "any button";
  // A disabled pane takes no pointer: a press on it leaves the active view.
  draw->EnableWindow(FALSE);
  QTest::mouseClick(draw->m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  Pump(20);
  EXPECT_EQ(child->GetActiveView(), report) << "a disabled pane";
  draw->EnableWindow(TRUE);

  // The other item window's panes stay as they were.
  auto* firstFrame = static_cast<CChildFrame*>(first->GetFrames().front());
  ASSERT_NE(firstFrame, child);
  EXPECT_EQ(firstFrame->GetActiveView(), firstFrame->m_split.GetPane(0, 1));

  CCmdUI ui;
  ui.m_nID = ID_NEXT_PANE;
  ui.DoUpdate(child, TRUE);
  EXPECT_TRUE(ui.m_enabled);
}

TEST_F(FrameTest, ChineseTextIsDrawnAndTheWindowPictureSaved) {
  QImage zhong = Glyph("中"), wen = Glyph("文");
  EXPECT_NE(zhong, wen) << "a CJK font draws different glyphs";
  EXPECT_NE(zhong, Glyph("")) << "the glyph is not empty";

  tmpl->OpenDocumentFile(nullptr);
  auto* child = static_cast<CChildFrame*>(frame->MDIGetActive());
  child->MDIMaximize();
  Pump(50);
  QImage shot = frame->m_hWnd->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  // The picture goes to a folder of its own: a run from the source folder
  // leaves nothing behind there.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_TRUE(shot.save(dir.filePath(QStringLiteral("mfcgui_frame.png"))));
}

TEST(Drawing, NotXorPenDrawnTwiceRestoresTheImage) {
  QImage img(40, 40, QImage::Format_RGB32);
  img.fill(QColor(10, 200, 30));
  QImage before = img.copy();
  {
    CDC dc(&img);
    CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
    dc.SelectObject(&pen);
    dc.SelectObject(CBrush::Null());
    dc.SetROP2(R2_NOTXORPEN);
    dc.Rectangle(5, 5, 30, 30);
  }
  EXPECT_NE(img, before);
  {
    CDC dc(&img);
    CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
    dc.SelectObject(&pen);
    dc.SelectObject(CBrush::Null());
    dc.SetROP2(R2_NOTXORPEN);
    dc.Rectangle(5, 5, 30, 30);
  }
  EXPECT_EQ(img, before);
}

// Counts the z-order changes a widget is told of: a top-level window's place among
// the desktop's windows is the window system's, so the change is what can be seen.
struct ZOrderSpy : QObject {
  int changes = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ZOrderChange) ++changes;
    return false;
  }
};

TEST(Windows, SetWindowPosLowersAndRaisesAmongSiblingsWithoutMovingOrSizing) {
  CWnd parent, first, second;
  ASSERT_TRUE(parent.Create(nullptr, "parent", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
  ASSERT_TRUE(first.Create(nullptr, "first", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &parent, 1));
  ASSERT_TRUE(second.Create(nullptr, "second", WS_CHILD | WS_VISIBLE, CRect(20, 20, 90, 70), &parent, 2));
  QWidget* a = first.GetSafeHwnd();
  QWidget* b = second.GetSafeHwnd();
  ASSERT_EQ(a->parentWidget(), b->parentWidget());
  const QObjectList& order = a->parentWidget()->children();  // bottom first
  const QRect placed = b->geometry();
  ASSERT_LT(order.indexOf(a), order.indexOf(b));

  // SWP_NOZORDER keeps the order whatever window is named.
  EXPECT_TRUE(second.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER));
  EXPECT_LT(order.indexOf(a), order.indexOf(b));

  EXPECT_TRUE(second.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_GT(order.indexOf(a), order.indexOf(b));
  EXPECT_EQ(b->geometry(), placed);

  EXPECT_TRUE(second.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_LT(order.indexOf(a), order.indexOf(b));
  EXPECT_EQ(b->geometry(), placed);

  ZOrderSpy spy;
  parent.GetSafeHwnd()->installEventFilter(&spy);
  parent.ShowWindow(SW_SHOW);
  const QRect window = parent.GetSafeHwnd()->geometry();
  EXPECT_TRUE(parent.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
  EXPECT_EQ(spy.changes, 1);
  EXPECT_EQ(parent.GetSafeHwnd()->geometry(), window);
  parent.GetSafeHwnd()->removeEventFilter(&spy);
  parent.DestroyWindow();
}

// Tells what reached a window: what the engineer does with the pointer and
// keys, and what the window system does to it.
class CInputLog : public CWnd {
 public:
  std::vector<std::string> got;
  void OnLButtonDown(UINT, CPoint) override { got.push_back("lbutton down"); }
  void OnLButtonUp(UINT, CPoint) override { got.push_back("lbutton up"); }
  void OnLButtonDblClk(UINT, CPoint) override { got.push_back("double click"); }
  void OnRButtonDown(UINT, CPoint) override { got.push_back("rbutton down"); }
  void OnRButtonUp(UINT, CPoint) override { got.push_back("rbutton up"); }
  void OnMouseMove(UINT, CPoint) override { got.push_back("move"); }
  BOOL OnMouseWheel(UINT, short, CPoint) override {
    got.push_back("wheel");
    return TRUE;
  }
  void OnKeyDown(UINT, UINT, UINT) override { got.push_back("key"); }
  void OnChar(UINT, UINT, UINT) override { got.push_back("char"); }
  void OnContextMenu(CWnd*, CPoint) override { got.push_back("context menu"); }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN) got.push_back("translate key");
    return FALSE;
  }
  void OnPaint() override { got.push_back("paint"); }
  void OnSize(UINT, int, int) override { got.push_back("size"); }
  void OnClose() override { got.push_back("close"); }
};

// A disabled window takes no pointer and no keys, nor does a window inside a
// disabled one (a grid on a disabled page): they do nothing there. It is still
// painted, sized and asked to close.
TEST(Windows, ADisabledWindowTakesNoPointerAndNoKeys) {
  const std::vector<std::string> input = {"lbutton down", "lbutton up",   "double click", "rbutton down",
                                          "rbutton up",   "context menu", "move",         "wheel",
                                          "translate key", "key",         "char"};
  struct Case {
    const char* name;
    bool disableWindow, disableParent;
  };
  for (const Case& c : {Case{"enabled", false, false}, Case{"disabled", true, false},
                        Case{"inside a disabled parent", false, true}}) {
    SCOPED_TRACE(c.name);
    CInputLog parent, child;
    ASSERT_TRUE(parent.Create(nullptr, "parent", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &parent, 1));
    parent.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    if (c.disableWindow) child.EnableWindow(FALSE);
    if (c.disableParent) parent.EnableWindow(FALSE);
    EXPECT_EQ(child.IsWindowEnabled() != FALSE, !c.disableWindow && !c.disableParent);
    parent.got.clear();
    child.got.clear();

    QWidget* w = child.GetSafeHwnd();
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(20, 20));
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(w, &twice);
    QTest::mousePress(w, Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(20, 20));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, 20), w->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(w, &menu);
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), w->mapToGlobal(QPointF(30, 30)), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(w, &move);
    QWheelEvent wheel(QPointF(30, 30), w->mapToGlobal(QPointF(30, 30)), QPoint(), QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    QTest::keyClick(w, Qt::Key_7);
    const std::vector<std::string> took = child.got;
    const std::vector<std::string> passedOn = parent.got;
    child.got.clear();

    w->repaint();
    w->resize(120, 70);
    QApplication::sendPostedEvents();
    QCloseEvent close;
    QApplication::sendEvent(w, &close);

    if (c.disableWindow || c.disableParent) {
      EXPECT_EQ(took, std::vector<std::string>{});
      // Nor do its keys turn up in the windows around it.
      for (const std::string& g : passedOn) EXPECT_TRUE(g != "translate key" && g != "key" && g != "char") << g;
      if (c.disableParent) {
        EXPECT_EQ(passedOn, std::vector<std::string>{});
      }
    } else {
      EXPECT_EQ(took, input);
    }
    for (const char* happens : {"paint", "size", "close"})
      EXPECT_NE(std::find(child.got.begin(), child.got.end(), happens), child.got.end()) << happens;
    child.DestroyWindow();
    parent.DestroyWindow();
  }
}

}  // namespace
