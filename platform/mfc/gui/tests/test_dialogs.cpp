#include <QAbstractItemView>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gui_test_main.h"
#include "mfc/gui/app.h"
#include "mfc/gui/dialog.h"

namespace {

enum { IDC_COUNT = 1001, IDC_RATIO, IDC_KIND, IDC_NAME, IDC_R1, IDC_R2, IDC_R3, IDC_CHECK };

class CLoadDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  int m_count = 5;
  float m_ratio = 0.5f;
  int m_kind = 1;
  CString m_name = "旧名";
  int m_radio = 2;
  int m_check = 1;
  std::vector<int> selChanges;
  int nameChanges = 0;

  void BuildLayout(CDialogLayout& l) override {
    l.caption = "荷载";
    l.Static("层数").Edit(IDC_COUNT).NextRow();
    l.Static("比例").Edit(IDC_RATIO).NextRow();
    l.Static("类型").ComboList(IDC_KIND, {"砂土", "黏土", "淤泥"}).NextRow();
    l.Static("名称").Edit(IDC_NAME).NextRow();
    l.Radio(IDC_R1, "一", true).Radio(IDC_R2, "二").Radio(IDC_R3, "三").Check(IDC_CHECK, "选").NextRow();
    l.OkCancel();
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_COUNT, m_count);
    DDV_MinMaxInt(dx, m_count, 1, 100);
    DDX_Text(dx, IDC_RATIO, m_ratio);
    DDV_MinMaxFloat(dx, m_ratio, 0.0f, 1.0f);
    DDX_CBIndex(dx, IDC_KIND, m_kind);
    DDX_Text(dx, IDC_NAME, m_name);
    DDX_Radio(dx, IDC_R1, m_radio);
    DDX_Check(dx, IDC_CHECK, m_check);
  }
  void OnKindChange() {
    auto* c = static_cast<CComboBox*>(GetDlgItem(IDC_KIND));
    selChanges.push_back(c->GetCurSel());
  }
  void OnNameChange() { ++nameChanges; }
};

BEGIN_MESSAGE_MAP(CLoadDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_KIND, OnKindChange)
  ON_EN_CHANGE(IDC_NAME, OnNameChange)
END_MESSAGE_MAP()

struct Scripted {
  std::vector<CString> texts;
  int answer = IDOK;
  MessageBoxHandler old;
  Scripted() {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      texts.push_back(t);
      return answer;
    });
  }
  ~Scripted() { SetMessageBoxHandler(old); }
};

struct HookScope {
  ModalHook old;
  explicit HookScope(ModalHook h) { old = SetModalHook(std::move(h)); }
  ~HookScope() { SetModalHook(old); }
};

TEST(Dialog, ModalHookSeesInitialisedControlsAndRefusedInputChangesNothing) {
  Scripted boxes;
  CLoadDlg dlg;
  bool ran = false;
  HookScope hook([&](CDialog& d) -> int {
    ran = true;
    EXPECT_EQ(d.GetWindowText(), "荷载");
    CString s;
    d.GetDlgItemText(IDC_COUNT, s);
    EXPECT_EQ(s, "5");
    d.GetDlgItemText(IDC_RATIO, s);
    EXPECT_EQ(s, "0.5");
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_R3), 1u);
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_R1), 0u);

    struct Case { const char* count; const char* ratio; const char* message; };
    const Case refused[] = {
        {"200", "0.3", "请输入一个在 1 和 100 之间的整数。"},
        {"abc", "0.3", "请输入一个整数。"},
        {"7", "1.5", "请输入一个在 0 和 1 之间的数。"},
        {"7", "", "请输入一个数。"},
        // A number no float holds is no number for a float member.
        {"7", "1e39", "请输入一个数。"},
    };
    d.SetDlgItemText(IDC_NAME, "新名");
    for (const Case& c : refused) {
      boxes.texts.clear();
      d.SetDlgItemText(IDC_COUNT, c.count);
      d.SetDlgItemText(IDC_RATIO, c.ratio);
      EXPECT_TRUE(d.ClickButton(IDOK));
      EXPECT_FALSE(d.IsEnded()) << c.count << " / " << c.ratio;
      EXPECT_EQ(boxes.texts.size(), 1u);
      if (!boxes.texts.empty()) {
        EXPECT_EQ(boxes.texts[0], c.message);
      }
      auto& me = static_cast<CLoadDlg&>(d);
      EXPECT_EQ(me.m_count, 5) << "value kept";
      EXPECT_FLOAT_EQ(me.m_ratio, 0.5f);
      EXPECT_EQ(me.m_name, "旧名") << "members set before the refusal are put back";
    }
    d.SetDlgItemText(IDC_COUNT, " 42 ");
    d.SetDlgItemText(IDC_RATIO, "0.25");
    static_cast<CButton*>(d.GetDlgItem(IDC_R1))->Click();
    d.CheckDlgButton(IDC_CHECK, 0);
    d.ClickButton(IDOK);
    EXPECT_TRUE(d.IsEnded());
    return IDCANCEL;  // the dialog already ended: its own result counts
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_count, 42);
  EXPECT_FLOAT_EQ(dlg.m_ratio, 0.25f);
  EXPECT_EQ(dlg.m_name, "新名");
  EXPECT_EQ(dlg.m_radio, 0);
  EXPECT_EQ(dlg.m_check, 0);
  EXPECT_EQ(dlg.m_hWnd, nullptr) << "the window is gone after DoModal";
  EXPECT_GE(dlg.nameChanges, 1);
}

// A mouse click on a radio (the widget's own click, not the class's Click)
// checks it and clears the rest of its group; clicking it again keeps it.
TEST(Dialog, UserClicksOnRadiosKeepOneOfTheGroupChecked) {
  CLoadDlg dlg;
  HookScope hook([](CDialog& d) -> int {
    auto widget = [&d](int id) { return static_cast<QAbstractButton*>(d.GetDlgItem(id)->m_hWnd); };
    widget(IDC_R2)->click();
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_R2), 1u);
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_R1) + d.IsDlgButtonChecked(IDC_R3), 0u);
    widget(IDC_R2)->click();
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_R2), 1u) << "a checked radio stays checked";
    widget(IDC_R1)->click();
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_R1), 1u);
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_R2) + d.IsDlgButtonChecked(IDC_R3), 0u);
    return IDCANCEL;
  });
  dlg.DoModal();
}

TEST(Dialog, HookResultEndsAnUnendedDialogAndCancelKeepsMembers) {
  CLoadDlg dlg;
  HookScope hook([](CDialog& d) -> int {
    d.SetDlgItemText(IDC_COUNT, "77");
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_count, 5);
}

TEST(Dialog, ComboNotifiesUserSelectionsOnly) {
  CLoadDlg dlg;
  HookScope hook([](CDialog& d) -> int {
    auto& me = static_cast<CLoadDlg&>(d);
    auto* c = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_KIND));
    EXPECT_NE(c, nullptr);
    EXPECT_EQ(c->GetCount(), 3);
    EXPECT_EQ(c->GetCurSel(), 1) << "DDX_CBIndex set it";
    EXPECT_TRUE(me.selChanges.empty()) << "programmatic selection is silent";
    c->UserSelect(2);
    EXPECT_EQ(me.selChanges, std::vector<int>{2});
    EXPECT_EQ(c->SetCurSel(5), CB_ERR);
    EXPECT_EQ(c->GetCurSel(), -1);
    EXPECT_EQ(c->InsertString(0, "岩石"), 0);
    c->SetItemData(0, 99);
    EXPECT_EQ(c->GetItemData(0), 99u);
    EXPECT_EQ(c->GetLBText(0), "岩石");
    EXPECT_EQ(c->DeleteString(3), 3);
    EXPECT_EQ(c->FindStringExact(-1, "黏土"), 2);
    c->UserSelect(0);
    EXPECT_EQ(me.selChanges.back(), 0);
    d.ClickButton(IDOK);
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_kind, 0);
}

TEST(MessageBoxes, ScriptedHandlerAnswersNo) {
  Scripted boxes;
  boxes.answer = IDNO;
  EXPECT_EQ(AfxMessageBox("是否真要删除 项目 1?", MB_YESNO), IDNO);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "是否真要删除 项目 1?");
}

TEST(MessageBoxes, GuiHandlerMapsTheClickedButton) {
  MessageBoxHandler old = SetMessageBoxHandler(nullptr);
  InstallGuiMessageBoxes();
  QString seenText;
  // Press "否" on the box once it runs; a second timer closes anything left so the test cannot hang.
  QTimer::singleShot(0, [&]() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seenText = box->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QString::fromUtf8("否")) b->click();
  });
  QTimer::singleShot(3000, []() {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  int r = AfxMessageBox("保存修改吗?", MB_YESNOCANCEL);
  SetMessageBoxHandler(old);
  EXPECT_EQ(r, IDNO);
  EXPECT_EQ(seenText, QString::fromUtf8("保存修改吗?"));
}

// A short refusal under a long program title: the box is wide enough that its
// frame shows the title whole, not a letter and "…".
TEST(MessageBoxes, AShortTextsBoxIsWideEnoughForItsTitle) {
  MessageBoxHandler old = SetMessageBoxHandler(nullptr);
  InstallGuiMessageBoxes();
  const QString title = QString::fromUtf8("Slipcal(边坡稳定分析) - 岩土工程计算");
  int width = 0, needed = 0;
  QTimer::singleShot(0, [&]() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    width = box->width();
    needed = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
    for (QAbstractButton* b : box->buttons()) b->click();
  });
  QTimer::singleShot(3000, []() {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  MessageBox("计算失败 !", title.toUtf8().constData(), MB_OK | MB_ICONWARNING);
  SetMessageBoxHandler(old);
  ASSERT_GT(needed, 0) << "the box was not shown";
  EXPECT_GE(width, needed);
}

TEST(CommonDialogs, FileAndFolderDialogsGoThroughTheHook) {
  EXPECT_EQ(CFileDialog::QtFilter("AutoCAD R12/LT2 DXF (*.dxf)|*.dxf||"), "AutoCAD R12/LT2 DXF (*.dxf) (*.dxf *.DXF)");
  EXPECT_EQ(CFileDialog::QtFilter("A|*.a;*.b|All|*.*||"), "A (*.a *.A *.b *.B);;All (*.*)");

  CString sawFilter, sawDir;
  HookScope hook([&](CDialog& d) -> int {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
      sawFilter = f->GetFilter();
      sawDir = f->m_ofn.lpstrInitialDir;
      f->SetPathName("D:\\work\\图\\a.DXF");
      return IDOK;
    }
    if (auto* b = dynamic_cast<CFolderDialog*>(&d)) {
      b->SetFolderPath("/tmp/项目");
      return IDOK;
    }
    return IDCANCEL;
  });
  CFileDialog fd(TRUE, "dxf", nullptr, OFN_HIDEREADONLY, "AutoCAD R12/LT2 DXF (*.dxf)|*.dxf||");
  fd.m_ofn.lpstrInitialDir = "/work/";
  ASSERT_EQ(fd.DoModal(), IDOK);
  EXPECT_EQ(sawFilter, "AutoCAD R12/LT2 DXF (*.dxf)|*.dxf||");
  EXPECT_EQ(sawDir, "/work/");
  EXPECT_EQ(fd.GetPathName(), "D:/work/图/a.DXF");
  EXPECT_EQ(fd.GetFileName(), "a.DXF");
  EXPECT_EQ(fd.GetFileTitle(), "a");
  EXPECT_EQ(fd.GetFileExt(), "DXF");
  EXPECT_EQ(fd.GetFolderPath(), "D:/work/图/");

  CFolderDialog folder("选择文件夹");
  ASSERT_EQ(folder.DoModal(), IDOK);
  EXPECT_EQ(folder.GetFolderPath(), "/tmp/项目/");
}

// A modeless child page with a tab control: selection changes by the user reach the parent.
class CPageHost : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  std::vector<int> changes;
  CEnTabCtrl m_tab;
  void BuildLayout(CDialogLayout& l) override { l.Add(CtlKind::Tab, 2001); }
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 2001, m_tab); }
  void OnTabChange(NMHDR* nm, LRESULT* result) {
    changes.push_back(m_tab.GetCurSel());
    *result = 0;
    EXPECT_EQ(nm->idFrom, 2001u);
  }
};

BEGIN_MESSAGE_MAP(CPageHost, CDialog)
  ON_NOTIFY(TCN_SELCHANGE, 2001, OnTabChange)
END_MESSAGE_MAP()

TEST(Dialog, TabControlBoundByDdxNotifiesSelectionChanges) {
  CPageHost dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  ASSERT_NE(dlg.m_tab.m_hWnd, nullptr) << "DDX_Control bound the member";
  EXPECT_EQ(dlg.GetDlgItem(2001), &dlg.m_tab);
  dlg.m_tab.InsertItem(0, "地基");
  dlg.m_tab.InsertItem(1, "路堤");
  dlg.m_tab.InsertItem(2, "处理");
  dlg.m_tab.SetMinTabWidth(30);
  EXPECT_EQ(dlg.m_tab.GetItemCount(), 3);
  EXPECT_EQ(dlg.m_tab.SetCurSel(1), 0);
  EXPECT_TRUE(dlg.changes.empty());
  dlg.m_tab.UserSelect(2);
  EXPECT_EQ(dlg.changes, std::vector<int>{2});
  EXPECT_EQ(dlg.m_tab.GetItemText(1), "路堤");
  dlg.DestroyWindow();
  EXPECT_EQ(dlg.m_tab.m_hWnd, nullptr);
}

// A child page made on a dialog and moved onto the dialog's tab control: the
// tab control becomes its parent, it stays where it was put and shown or
// hidden as it was, and the dialog no longer counts it among its children.
class CMovedPage : public CDialog {
 public:
  void BuildLayout(CDialogLayout& l) override {
    l.child = true;
    l.absolute = true;
    l.size = CSize(120, 80);
    l.Place(CtlKind::Button, 3001, "添加", CRect(4, 4, 80, 28));
  }
};

TEST(Dialog, APageMovedOntoATabControlKeepsItsPlaceAndItsShowing) {
  CPageHost dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  for (bool shown : {true, false}) {
    CMovedPage page;
    ASSERT_TRUE(page.Create(0u, &dlg));
    page.MoveWindow(2, 30, 120, 80, FALSE);
    page.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    EXPECT_EQ(page.SetParent(&dlg.m_tab), &dlg);
    EXPECT_EQ(page.GetParent(), &dlg.m_tab);
    EXPECT_EQ(page.m_hWnd->parentWidget(), dlg.m_tab.m_hWnd);
    EXPECT_EQ(page.m_hWnd->pos(), QPoint(2, 30)) << shown;
    EXPECT_EQ(page.m_hWnd->isHidden(), !shown);
    const auto& kids = dlg.GetChildren();
    EXPECT_EQ(std::count(kids.begin(), kids.end(), &page), 0);
    EXPECT_NE(page.GetDlgItem(3001), nullptr) << "the page keeps its controls";
  }
  CMovedPage none;
  EXPECT_EQ(none.SetParent(&dlg.m_tab), nullptr) << "no window, nothing moved";
  dlg.DestroyWindow();
}

// A tab control that also spans the area of the pages laid over it draws its
// row of tabs as a control of the row's own height does, base line under the
// tabs and along the pages' top edge included; below the pages it draws nothing.
class CTabsHost : public CDialog {
 public:
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(420, 260);
    l.Place(CtlKind::Tab, 2001, "", CRect(10, 10, 410, 40));
    l.Place(CtlKind::Tab, 2002, "", CRect(10, 50, 410, 250));
  }
};

TEST(Dialog, ATabControlUnderItsPagesDrawsItsBaseUnderTheTabs) {
  // Three tabs, and more than the bar's width holds (its scroll arrows shown).
  const std::vector<std::vector<const char*>> tabSets = {
      {"基本", "坡面", "土层"},
      {"基本", "坡面", "土层", "水面", "加筋", "滑面", "基本", "坡面", "土层", "水面", "加筋", "滑面"}};
  for (const std::vector<const char*>& names : tabSets) {
    SCOPED_TRACE(names.size());
    CTabsHost dlg;
    ASSERT_TRUE(dlg.Create(0u, nullptr));
    auto* row = static_cast<CTabCtrl*>(dlg.GetDlgItem(2001));
    auto* spanning = static_cast<CTabCtrl*>(dlg.GetDlgItem(2002));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(spanning, nullptr);
    for (CTabCtrl* t : {row, spanning}) {
      for (size_t i = 0; i < names.size(); ++i) t->InsertItem(static_cast<int>(i), names[i]);
      t->SetCurSel(1);
    }
    CMovedPage page;
    ASSERT_TRUE(page.Create(0u, &dlg));
    page.SetParent(spanning);
    page.MoveWindow(2, 30, 396, 160, FALSE);
    page.ShowWindow(SW_SHOW);
    dlg.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    const QImage alone = row->m_hWnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage over = spanning->m_hWnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(alone.size(), QSize(400, 30));
    // A bar of its own draws as the toolkit's own bar does, while its tabs fit
    // (the scroll arrows are the platform's own, kept to the row of tabs).
    if (names.size() == 3) {
      QTabBar native(dlg.m_hWnd);
      native.setExpanding(false);
      for (const char* name : names) native.addTab(QString::fromUtf8(name));
      native.setCurrentIndex(1);
      native.setGeometry(row->m_hWnd->geometry());
      native.show();
      QApplication::processEvents();
      const QImage own = native.grab().toImage().convertToFormat(QImage::Format_RGB32);
      EXPECT_TRUE(own == alone) << "a bar of its own as the toolkit's";
    }
    ASSERT_EQ(over.size(), QSize(400, 200));
    EXPECT_TRUE(over.copy(0, 0, 400, 30) == alone) << "the row of tabs and its base line as on a bar of its own";
    const QRgb background = over.pixel(0, 195);
    int marked = 0;
    for (int y = 190; y < 200; ++y)
      for (int x = 0; x < 400; ++x) marked += over.pixel(x, y) != background;
    EXPECT_EQ(marked, 0) << "nothing drawn under the pages";
    page.DestroyWindow();
    dlg.DestroyWindow();
  }
}

// A report list bound by DDX: a column put before others moves their texts with it,
// emptying the list keeps the columns, and the rows take no edit.
class CListHost : public CDialog {
 public:
  CListCtrl m_list;
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(400, 200);
    l.Place(CtlKind::ListView, 2002, "", CRect(10, 10, 390, 190), LVS_REPORT);
  }
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 2002, m_list); }
};

TEST(Dialog, AReportListKeepsEachTextUnderItsColumn) {
  CListHost dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  ASSERT_NE(dlg.m_list.m_hWnd, nullptr) << "DDX_Control bound the member";
  EXPECT_EQ(dlg.m_list.GetColumnCount(), 0);
  EXPECT_EQ(dlg.m_list.InsertItem(0, "none"), 0) << "a row before any column";
  dlg.m_list.DeleteAllItems();
  EXPECT_EQ(dlg.m_list.InsertColumn(0, "土的名称", LVCFMT_CENTER, 150), 0);
  EXPECT_EQ(dlg.m_list.InsertColumn(5, "qsik(kPa)", LVCFMT_RIGHT, 120), 1) << "past the last: appended";
  EXPECT_EQ(dlg.m_list.InsertItem(0, "粘性土"), 0);
  EXPECT_EQ(dlg.m_list.InsertItem(0, "填土"), 0) << "before the first row";
  EXPECT_TRUE(dlg.m_list.SetItemText(1, 1, "16 ~ 20"));
  EXPECT_FALSE(dlg.m_list.SetItemText(1, 2, "no such column"));
  EXPECT_EQ(dlg.m_list.InsertColumn(1, "土的状态", LVCFMT_LEFT, 100), 1);
  EXPECT_EQ(dlg.m_list.GetItemText(1, 0), "粘性土");
  EXPECT_EQ(dlg.m_list.GetItemText(1, 1), "") << "the new column starts empty";
  EXPECT_EQ(dlg.m_list.GetItemText(1, 2), "16 ~ 20") << "the range moved with its column";
  EXPECT_EQ(dlg.m_list.GetColumnHeading(2), "qsik(kPa)");
  EXPECT_EQ(dlg.m_list.GetColumnWidth(2), 120);
  EXPECT_EQ(dlg.m_list.GetColumnFormat(2), LVCFMT_RIGHT);
  EXPECT_EQ(dlg.m_list.GetColumnFormat(0), LVCFMT_CENTER);
  EXPECT_TRUE(dlg.m_list.DeleteColumn(1));
  EXPECT_EQ(dlg.m_list.GetItemText(1, 1), "16 ~ 20");
  EXPECT_EQ(dlg.m_list.GetColumnHeading(1), "qsik(kPa)");
  EXPECT_EQ(dlg.m_list.GetSelectionMark(), -1);
  auto* view = qobject_cast<QAbstractItemView*>(dlg.m_list.m_hWnd);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_TRUE(dlg.m_list.DeleteAllItems());
  EXPECT_EQ(dlg.m_list.GetItemCount(), 0);
  EXPECT_EQ(dlg.m_list.GetColumnCount(), 2) << "emptying the list keeps its columns";
  dlg.DestroyWindow();
}

// A button that notifies (owner-drawn or BS_NOTIFY) tells its parent of a
// double click after the click; a plain one only of clicks. A disabled one
// tells of neither: a picture button disabled to show the input takes no
// double click for a command.
class CMarkHost : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  std::vector<std::pair<int, int>> heard;  // (id, 1 click / 2 double click)
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(200, 100);
    l.Place(CtlKind::Button, 3001, "画", CRect(10, 10, 30, 30), BS_OWNERDRAW);
    l.Place(CtlKind::Button, 3002, "通", CRect(40, 10, 90, 30), BS_NOTIFY);
    l.Place(CtlKind::Button, 3003, "平", CRect(100, 10, 150, 30));
  }
  void OnClick1() { heard.push_back({3001, 1}); }
  void OnDouble1() { heard.push_back({3001, 2}); }
  void OnClick2() { heard.push_back({3002, 1}); }
  void OnDouble2() { heard.push_back({3002, 2}); }
  void OnClick3() { heard.push_back({3003, 1}); }
  void OnDouble3() { heard.push_back({3003, 2}); }
};

BEGIN_MESSAGE_MAP(CMarkHost, CDialog)
  ON_BN_CLICKED(3001, OnClick1)
  ON_BN_DOUBLECLICKED(3001, OnDouble1)
  ON_BN_CLICKED(3002, OnClick2)
  ON_BN_DOUBLECLICKED(3002, OnDouble2)
  ON_BN_CLICKED(3003, OnClick3)
  ON_BN_DOUBLECLICKED(3003, OnDouble3)
END_MESSAGE_MAP()

TEST(Dialog, NotifyingButtonsTellADoubleClickAndPlainOnesOnlyClicks) {
  const struct {
    UINT id;
    bool disabled;
    std::vector<int> single, twice;  // what one click and one double click send
  } cases[] = {{3001, false, {1}, {1, 2, 1}},
               {3002, false, {1}, {1, 2, 1}},
               {3003, false, {1}, {1, 1}},
               {3001, true, {}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    SCOPED_TRACE(c.disabled ? "disabled" : "enabled");
    CMarkHost dlg;
    ASSERT_TRUE(dlg.Create(0u, nullptr));
    dlg.m_hWnd->show();
    if (c.disabled) dlg.GetDlgItem(c.id)->EnableWindow(FALSE);
    QWidget* b = dlg.GetDlgItem(c.id)->m_hWnd;
    QWindow* win = dlg.m_hWnd->windowHandle();
    ASSERT_NE(win, nullptr);
    const QPoint at = b->mapTo(dlg.m_hWnd, b->rect().center());
    auto codes = [&] {
      std::vector<int> out;
      for (const auto& h : dlg.heard) {
        EXPECT_EQ(h.first, static_cast<int>(c.id));
        out.push_back(h.second);
      }
      dlg.heard.clear();
      return out;
    };
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(codes(), c.single);
    QTest::qWait(800);  // the next press starts a new click, not a double one
    QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(codes(), c.twice);
    dlg.DestroyWindow();
  }
}


// A list of one selection keeps its entry chosen whatever the engineer does
// with the mouse or the keys, as a list box of the system it stands for does;
// the program changes it at will, and a list of many lets go of any.
class CChoiceListHost : public CDialog {
 public:
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(300, 300);
    l.Place(CtlKind::ListBox, 3201, "", CRect(10, 10, 140, 280));
    l.Place(CtlKind::ListBox, 3202, "", CRect(150, 10, 290, 280), LBS_MULTIPLESEL);
  }
};

TEST(Dialog, AListOfOneChoiceKeepsItsChoiceAgainstTheEngineer) {
  CChoiceListHost dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  dlg.m_hWnd->show();
  auto* one = static_cast<CListBox*>(dlg.GetDlgItem(3201));
  auto* many = static_cast<CListBox*>(dlg.GetDlgItem(3202));
  for (CListBox* l : {one, many})
    for (const char* s : {"a", "b", "c"}) l->AddString(s);
  auto* view = qobject_cast<QListWidget*>(one->m_hWnd);
  ASSERT_NE(view, nullptr);
  const QPoint chosen = view->visualItemRect(view->item(1)).center(), past(60, view->viewport()->height() - 10);
  ASSERT_FALSE(view->itemAt(past)) << "the list's foot holds no entry";
  const struct {
    const char* what;
    std::function<void()> act;
  } acts[] = {
      {"Ctrl and a click on the entry", [&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, chosen); }},
      {"a click past the entries", [&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, past); }},
      {"Ctrl and Space", [&] { QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier); }},
  };
  for (const auto& a : acts) {
    SCOPED_TRACE(a.what);
    one->SetCurSel(1);
    a.act();
    QCoreApplication::processEvents();
    EXPECT_EQ(one->GetCurSel(), 1);
  }
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualItemRect(view->item(2)).center());
  EXPECT_EQ(one->GetCurSel(), 2) << "another entry is chosen as ever";
  EXPECT_EQ(one->SetCurSel(-1), LB_ERR);
  EXPECT_EQ(one->GetCurSel(), LB_ERR) << "the program may leave none chosen";
  auto* all = qobject_cast<QListWidget*>(many->m_hWnd);
  ASSERT_NE(all, nullptr);
  many->SetSel(1, TRUE);
  QTest::mouseClick(all->viewport(), Qt::LeftButton, Qt::NoModifier, all->visualItemRect(all->item(1)).center());
  EXPECT_EQ(many->GetSel(1), 0) << "a list of many lets its entries go";
  dlg.DestroyWindow();
}

// A multi-line button shows a caption wider than itself on more lines, whole;
// a plain one keeps one line. Its text reads back as it was set.
class CCaptionHost : public CDialog {
 public:
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(300, 100);
    l.Place(CtlKind::Button, 3101, "", CRect(10, 10, 118, 64), BS_MULTILINE);
    l.Place(CtlKind::Button, 3102, "", CRect(130, 10, 238, 64));
  }
};

TEST(Dialog, AMultiLineButtonBreaksItsCaptionIntoLines) {
  CCaptionHost dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  dlg.m_hWnd->show();
  const char* caption = "第1项水头随时间变化曲线";
  // The rows of the button's face that carry ink of the caption.
  auto inkRows = [&](UINT id) {
    CWnd* b = dlg.GetDlgItem(id);
    b->SetWindowText(caption);
    CString back;
    b->GetWindowText(back);
    EXPECT_STREQ(back.GetString(), caption);
    auto face = [&] { return b->m_hWnd->grab().toImage(); };
    const QImage with = face();
    b->SetWindowText("");
    const QImage without = face();
    b->SetWindowText(caption);
    int rows = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x)
        if (with.pixel(x, y) != without.pixel(x, y)) {
          ++rows;
          break;
        }
    return rows;
  };
  const int line = QFontMetrics(dlg.GetDlgItem(3102)->m_hWnd->font()).height();
  const int multi = inkRows(3101), plain = inkRows(3102);
  EXPECT_GT(plain, 0);
  EXPECT_LE(plain, line);
  EXPECT_GT(multi, line) << "the caption stands on two lines";
  dlg.DestroyWindow();
}

// A message the window's map does not take reaches its own default handling, and
// what that answers is the sender's result; a mapped one never gets there.
class CDefaultDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  std::vector<UINT> defaults;
  LRESULT OnMapped(WPARAM, LPARAM) { return 7; }
  LRESULT DefWindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    defaults.push_back(message);
    return 40 + static_cast<LRESULT>(wp);
  }
};

BEGIN_MESSAGE_MAP(CDefaultDlg, CDialog)
  ON_MESSAGE(0x1601, OnMapped)
END_MESSAGE_MAP()

TEST(Dialog, AMessageNothingTakesGoesToTheDefaultHandling) {
  CDefaultDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  EXPECT_EQ(dlg.SendMessage(0x1601, 1, 0), 7);
  EXPECT_TRUE(dlg.defaults.empty());
  EXPECT_EQ(dlg.SendMessage(0x1680, 2, 0), 42);
  EXPECT_EQ(dlg.defaults, (std::vector<UINT>{0x1680}));
  CWnd plain;
  EXPECT_EQ(plain.SendMessage(0x1680, 2, 0), 0) << "a window of its own answers nothing";
}

}  // namespace

namespace {

class CSizedDlg : public CDialog {
 public:
  CSize m_size;
  bool m_child;
  CSizedDlg(CSize size, bool child) : m_size(size), m_child(child) {}
  void BuildLayout(CDialogLayout& l) override {
    l.child = m_child;
    l.absolute = true;
    l.size = m_size;
    l.Place(CtlKind::Button, 3001, "确定", CRect(4, 4, 80, 28));
  }
};

// A dialog centred without a window named stands over its parent on the screen,
// wherever the parent is; a child stands in the middle of its parent's client.
TEST(Dialog, ACentredDialogStandsOverItsParentWhereverTheParentIs) {
  CSizedDlg host(CSize(500, 400), false);
  ASSERT_TRUE(host.Create(0u, nullptr));
  host.m_hWnd->show();
  host.m_hWnd->move(40, 50);
  const QPoint hostCentre = host.m_hWnd->mapToGlobal(host.m_hWnd->rect().center());

  CSizedDlg own(CSize(200, 100), false);
  ASSERT_TRUE(own.Create(0u, &host));
  ASSERT_TRUE(own.m_hWnd->isWindow());
  own.CenterWindow();
  const QPoint ownCentre = own.m_hWnd->frameGeometry().center();
  EXPECT_LE((ownCentre - hostCentre).manhattanLength(), 2) << ownCentre.x() << "," << ownCentre.y();

  CSizedDlg page(CSize(120, 80), true);
  ASSERT_TRUE(page.Create(0u, &host));
  ASSERT_FALSE(page.m_hWnd->isWindow());
  page.CenterWindow();
  EXPECT_LE((page.m_hWnd->geometry().center() - host.m_hWnd->rect().center()).manhattanLength(), 2);

  own.DestroyWindow();
  page.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace

namespace {

enum { IDC_PANEL = 3002 };

class CPanelHostDlg : public CDialog {
 public:
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(500, 400);
    // Well away from the host's middle, so that centring on the panel and
    // centring on the host cannot both pass.
    l.Place(CtlKind::Button, IDC_PANEL, "面板", CRect(300, 220, 460, 340));
  }
};

QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QPoint CentreOnScreen(const QWidget* w) {
  if (w->isWindow()) return w->frameGeometry().center();
  return w->parentWidget()->mapToGlobal(w->geometry().center());
}

// Every way a window is centred: on its parent by default, on a window
// named instead (a control inside the parent, another window), on the screen
// when the desktop is named or nothing owns it; a dialog of its own and one
// that lives inside its parent alike.
TEST(Dialog, ACentredWindowStandsOverWhatItIsCentredOnOnTheScreen) {
  enum class On { Default, ParentNamed, Panel, OtherWindow, Desktop };
  struct Case {
    const char* name;
    bool child;
    bool owned;
    On on;
  };
  const Case cases[] = {
      {"own dialog, default", false, true, On::Default},
      {"own dialog, parent named", false, true, On::ParentNamed},
      {"own dialog, a control of the parent named", false, true, On::Panel},
      {"own dialog, another window named", false, true, On::OtherWindow},
      {"own dialog, desktop named", false, true, On::Desktop},
      {"own dialog without a parent", false, false, On::Default},
      {"child, default", true, true, On::Default},
      {"child, parent named", true, true, On::ParentNamed},
      {"child, a control of the parent named", true, true, On::Panel},
      {"child, another window named", true, true, On::OtherWindow},
  };
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPanelHostDlg host;
    ASSERT_TRUE(host.Create(0u, nullptr));
    host.m_hWnd->show();
    host.m_hWnd->move(60, 70);
    CWnd* panel = host.GetDlgItem(IDC_PANEL);
    ASSERT_NE(panel, nullptr);
    CSizedDlg other(CSize(300, 200), false);
    ASSERT_TRUE(other.Create(0u, nullptr));
    other.m_hWnd->show();
    other.m_hWnd->move(420, 300);

    CSizedDlg dlg(CSize(120, 80), c.child);
    ASSERT_TRUE(dlg.Create(0u, c.owned ? &host : nullptr));
    ASSERT_EQ(dlg.m_hWnd->isWindow(), !c.child);
    if (!c.owned) {
      ASSERT_EQ(dlg.m_hWnd->parentWidget(), nullptr);
    }

    QRect target;
    switch (c.on) {
      case On::Default:
        target = c.owned ? OnScreen(host.m_hWnd) : screen;
        dlg.CenterWindow();
        break;
      case On::ParentNamed:
        target = OnScreen(host.m_hWnd);
        dlg.CenterWindow(&host);
        break;
      case On::Panel:
        target = OnScreen(panel->m_hWnd);
        dlg.CenterWindow(panel);
        break;
      case On::OtherWindow:
        target = OnScreen(other.m_hWnd);
        dlg.CenterWindow(&other);
        break;
      case On::Desktop:
        target = screen;
        dlg.CenterWindow(CWnd::GetDesktopWindow());
        break;
    }
    const QPoint got = CentreOnScreen(dlg.m_hWnd);
    EXPECT_LE((got - target.center()).manhattanLength(), 2)
        << got.x() << "," << got.y() << " for " << target.center().x() << "," << target.center().y();

    dlg.DestroyWindow();
    other.DestroyWindow();
    host.DestroyWindow();
  }
}

}  // namespace

namespace {

// Enter and Esc as the dialog manager gives them: the button with the focus
// takes Enter as its click; else the default button, else IDOK as a command;
// controls that take Enter themselves keep it; what a page's controls leave is
// the page's (its default button, its OnOK, its OnCancel) before the window's.
enum { IDC_SAVE_AS = 3101, IDC_FIELD, IDC_NOTES, IDC_RICH, IDC_PAGE_FIELD, IDC_PAGE_BUTTON };

struct KeyLog {
  std::vector<CString> got;
};

class CEnterPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  KeyLog* log = nullptr;
  bool ownKeys = true;  // else the dialog's own OnOK and OnCancel, which would end the page
  void BuildLayout(CDialogLayout& l) override {
    l.child = true;
    l.absolute = true;
    l.size = CSize(200, 60);
    l.Place(CtlKind::Edit, IDC_PAGE_FIELD, "", CRect(4, 4, 100, 28));
    l.Place(CtlKind::Button, IDC_PAGE_BUTTON, "添加", CRect(110, 4, 190, 28));
  }
  void OnOK() override {
    if (ownKeys) log->got.push_back("page OnOK");
    else CDialog::OnOK();
  }
  void OnCancel() override {
    if (ownKeys) log->got.push_back("page OnCancel");
    else CDialog::OnCancel();
  }
  void OnAdd() { log->got.push_back("page 添加"); }
};

BEGIN_MESSAGE_MAP(CEnterPage, CDialog)
  ON_BN_CLICKED(IDC_PAGE_BUTTON, OnAdd)
END_MESSAGE_MAP()

class CEnterDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  KeyLog log;
  bool withOk = true;
  CEnterPage page;
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(420, 300);
    l.Place(CtlKind::Edit, IDC_FIELD, "", CRect(10, 10, 200, 34));
    l.Place(CtlKind::Edit, IDC_NOTES, "", CRect(10, 40, 200, 100), ES_MULTILINE);
    l.Place(CtlKind::RichEdit, IDC_RICH, "", CRect(210, 40, 400, 100));
    if (withOk) l.Place(CtlKind::Button, IDOK, "确定", CRect(10, 260, 90, 284));
    l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(100, 260, 180, 284));
    l.Place(CtlKind::Button, IDC_SAVE_AS, "另存", CRect(190, 260, 270, 284));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    page.log = &log;
    page.Create(0u, this);
    page.MoveWindow(10, 120, 200, 60, FALSE);
    page.ShowWindow(SW_SHOW);
    return TRUE;
  }
  void OnOK() override { log.got.push_back("OnOK"); }
  void OnCancel() override { log.got.push_back("OnCancel"); }
  void OnSaveAs() { log.got.push_back("另存"); }
};

BEGIN_MESSAGE_MAP(CEnterDlg, CDialog)
  ON_BN_CLICKED(IDC_SAVE_AS, OnSaveAs)
END_MESSAGE_MAP()

}  // namespace

TEST(Dialog, EnterGoesToTheFocusedButtonElseTheDefaultAndControlsThatTakeItKeepIt) {
  struct Case {
    const char* name;
    bool withOk;
    UINT defId;      // 0: as built (IDOK is the default button where there is one)
    bool disableDef;
    bool onPage;     // the key is pressed in the page's control (defId is then the page's)
    UINT focus;
    int key;
    std::vector<CString> want;
  };
  const Case cases[] = {
      {"a focused button that is not the default", true, 0, false, false, IDCANCEL, Qt::Key_Return, {"OnCancel"}},
      {"a focused button with its own command", true, 0, false, false, IDC_SAVE_AS, Qt::Key_Enter, {"另存"}},
      {"the default button itself", true, 0, false, false, IDOK, Qt::Key_Return, {"OnOK"}},
      {"a one-line edit: the default button", true, 0, false, false, IDC_FIELD, Qt::Key_Return, {"OnOK"}},
      {"a default set by SetDefID", true, IDC_SAVE_AS, false, false, IDC_FIELD, Qt::Key_Return, {"另存"}},
      {"a disabled default button takes nothing", true, 0, true, false, IDC_FIELD, Qt::Key_Return, {}},
      {"no IDOK control: IDOK still reaches OnOK", false, 0, false, false, IDC_FIELD, Qt::Key_Return, {"OnOK"}},
      {"no IDOK control, a button focused", false, 0, false, false, IDC_SAVE_AS, Qt::Key_Return, {"另存"}},
      {"a multi-line edit keeps Enter", true, 0, false, false, IDC_NOTES, Qt::Key_Return, {}},
      {"a rich edit keeps Enter", true, 0, false, false, IDC_RICH, Qt::Key_Return, {}},
      {"Esc in an edit is the dialog's cancel", true, 0, false, false, IDC_FIELD, Qt::Key_Escape, {"OnCancel"}},
      {"a page's field: the page's own OnOK, not the window's default", true, 0, false, true, IDC_PAGE_FIELD,
       Qt::Key_Return, {"page OnOK"}},
      {"a page's field, no IDOK control in the window: the page's OnOK", false, 0, false, true, IDC_PAGE_FIELD,
       Qt::Key_Return, {"page OnOK"}},
      {"a page's field, the page's default button", true, IDC_PAGE_BUTTON, false, true, IDC_PAGE_FIELD,
       Qt::Key_Return, {"page 添加"}},
      {"a page's focused button clicks it", true, 0, false, true, IDC_PAGE_BUTTON, Qt::Key_Return, {"page 添加"}},
      {"Esc in a page's field: the page's own OnCancel, not the window's", true, 0, false, true, IDC_PAGE_FIELD,
       Qt::Key_Escape, {"page OnCancel"}},
  };
  for (const Case& c : cases) {
    CEnterDlg dlg;
    dlg.withOk = c.withOk;
    ASSERT_TRUE(dlg.Create(0u, nullptr)) << c.name;
    dlg.m_hWnd->show();
    if (c.defId) (c.onPage ? static_cast<CDialog&>(dlg.page) : dlg).SetDefID(c.defId);
    if (c.disableDef) dlg.GetDlgItem(IDOK)->EnableWindow(FALSE);
    CWnd* target = c.onPage ? dlg.page.GetDlgItem(static_cast<int>(c.focus)) : dlg.GetDlgItem(static_cast<int>(c.focus));
    ASSERT_NE(target, nullptr) << c.name;
    target->SetFocus();
    QTest::keyClick(target->m_hWnd, static_cast<Qt::Key>(c.key));
    EXPECT_EQ(dlg.log.got, c.want) << c.name;
    dlg.page.DestroyWindow();
    dlg.DestroyWindow();
  }
}

// A page that keeps the dialog's own OnOK / OnCancel would end itself, i.e.
// vanish from its window: the key ends at the page, and neither the page nor
// the window that holds it moves.
TEST(Dialog, EnterAndEscOnAPageThatKeepsTheDefaultsLeaveThePageAndItsWindow) {
  for (const bool withOk : {true, false})
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
      const std::string name = std::string(withOk ? "window with OK, " : "window without OK, ") +
                               (key == Qt::Key_Escape ? "Esc" : "Enter");
      CEnterDlg dlg;
      dlg.withOk = withOk;
      dlg.page.ownKeys = false;
      ASSERT_TRUE(dlg.Create(0u, nullptr)) << name;
      dlg.m_hWnd->show();
      CWnd* field = dlg.page.GetDlgItem(IDC_PAGE_FIELD);
      field->SetFocus();
      QTest::keyClick(field->m_hWnd, static_cast<Qt::Key>(key));
      EXPECT_EQ(dlg.log.got, std::vector<CString>{}) << name;
      EXPECT_TRUE(dlg.page.IsWindowVisible()) << name;
      EXPECT_TRUE(dlg.IsWindowVisible()) << name;
      // Called by its own code, the dialog's OnCancel still ends the page.
      dlg.page.OnCancel();
      EXPECT_FALSE(dlg.page.IsWindowVisible()) << name;
      dlg.page.DestroyWindow();
      dlg.DestroyWindow();
    }
}

namespace {

enum { IDC_BEFORE = 3201, IDC_A1, IDC_A2, IDC_A3, IDC_B1, IDC_B2, IDC_B3, IDC_AFTER };

// Two groups of radios between two edits; the second group auto or plain.
class CGroupsDlg : public CDialog {
 public:
  bool plainB = false;
  std::vector<UINT> clicks;  // the radios whose BN_CLICKED reached the dialog, in turn
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(300, 260);
    const DWORD b = plainB ? static_cast<DWORD>(BS_RADIOBUTTON) : DWORD{0};
    l.Place(CtlKind::Edit, IDC_BEFORE, "", CRect(10, 10, 200, 34));
    l.Place(CtlKind::Radio, IDC_A1, "甲一", CRect(10, 40, 200, 60), WS_GROUP);
    l.Place(CtlKind::Radio, IDC_A2, "甲二", CRect(10, 64, 200, 84));
    l.Place(CtlKind::Radio, IDC_A3, "甲三", CRect(10, 88, 200, 108));
    l.Place(CtlKind::Radio, IDC_B1, "乙一", CRect(10, 120, 200, 140), WS_GROUP | b);
    l.Place(CtlKind::Radio, IDC_B2, "乙二", CRect(10, 144, 200, 164), b);
    l.Place(CtlKind::Radio, IDC_B3, "乙三", CRect(10, 168, 200, 188), b);
    l.Place(CtlKind::Edit, IDC_AFTER, "", CRect(10, 200, 200, 224));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CheckRadioButton(IDC_A1, IDC_A3, IDC_A1);
    CheckRadioButton(IDC_B1, IDC_B3, IDC_B1);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wp, LPARAM lp) override {
    if (HIWORD(wp) == BN_CLICKED) clicks.push_back(LOWORD(wp));
    return CDialog::OnCommand(wp, lp);
  }
};

UINT FocusedId() {
  const CWnd* w = QApplication::focusWidget() ? CWnd::FromHandle(QApplication::focusWidget()) : nullptr;
  return w ? w->GetDlgCtrlID() : 0u;
}

}  // namespace

// The keys of the dialog manager in groups of radios, pressed in a shown dialog:
// an arrow key moves round its group only, checking an auto radio it reaches and
// telling the dialog as a click does; Tab and Shift+Tab enter a group at its
// checked radio and leave it from there; Space checks the focused radio.
TEST(Dialog, KeysMoveRoundAGroupOfRadiosAndCheckTheAutoOnes) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
  };
  const Key down{Qt::Key_Down}, up{Qt::Key_Up}, left{Qt::Key_Left}, right{Qt::Key_Right}, tab{Qt::Key_Tab},
      backtab{Qt::Key_Tab, Qt::ShiftModifier}, space{Qt::Key_Space};
  struct Case {
    const char* name;
    bool plainB;
    std::function<void(CGroupsDlg&)> setup;
    UINT start;
    std::vector<Key> keys;
    std::vector<UINT> path;     // the focus after each key
    std::vector<UINT> checked;  // the radios checked at the end
    std::vector<UINT> clicks;
  };
  const auto none = [](CGroupsDlg&) {};
  const Case cases[] = {
      {"Down checks the next radio", false, none, IDC_A1, {down}, {IDC_A2}, {IDC_A2, IDC_B1}, {IDC_A2}},
      {"Right goes forward round its own group", false, none, IDC_A1, {right, right, right},
       {IDC_A2, IDC_A3, IDC_A1}, {IDC_A1, IDC_B1}, {IDC_A2, IDC_A3, IDC_A1}},
      {"Up and Left go back round the group", false, none, IDC_B1, {up, left}, {IDC_B3, IDC_B2},
       {IDC_A1, IDC_B2}, {IDC_B3, IDC_B2}},
      {"a disabled radio is passed", false, [](CGroupsDlg& d) { d.GetDlgItem(IDC_A2)->EnableWindow(FALSE); },
       IDC_A1, {down}, {IDC_A3}, {IDC_A3, IDC_B1}, {IDC_A3}},
      {"a hidden radio is passed; a checked one reached only takes the focus", false,
       [](CGroupsDlg& d) { d.GetDlgItem(IDC_A3)->ShowWindow(SW_HIDE); }, IDC_A2, {down}, {IDC_A1},
       {IDC_A1, IDC_B1}, {}},
      {"a plain radio reached is left to its dialog to check, which is told", true, none, IDC_B1, {down, down},
       {IDC_B2, IDC_B3}, {IDC_A1, IDC_B1}, {IDC_B2, IDC_B3}},
      {"Tab enters each group at its checked radio", false,
       [](CGroupsDlg& d) {
         d.CheckRadioButton(IDC_A1, IDC_A3, IDC_A2);
         d.CheckRadioButton(IDC_B1, IDC_B3, IDC_B3);
       },
       IDC_BEFORE, {tab, tab, tab}, {IDC_A2, IDC_B3, IDC_AFTER}, {IDC_A2, IDC_B3}, {}},
      {"Shift+Tab enters each group at its checked radio", false,
       [](CGroupsDlg& d) {
         d.CheckRadioButton(IDC_A1, IDC_A3, IDC_A2);
         d.CheckRadioButton(IDC_B1, IDC_B3, IDC_B3);
       },
       IDC_AFTER, {backtab, backtab, backtab}, {IDC_B3, IDC_A2, IDC_BEFORE}, {IDC_A2, IDC_B3}, {}},
      {"Tab enters a group none of whose radios is checked at its first, and checks it", false,
       [](CGroupsDlg& d) { d.CheckDlgButton(IDC_B1, 0); }, IDC_BEFORE, {tab, tab, tab}, {IDC_A1, IDC_B1, IDC_AFTER},
       {IDC_A1, IDC_B1}, {IDC_B1}},
      {"Shift+Tab into a group of plain radios none of which is checked tells the dialog of its first", true,
       [](CGroupsDlg& d) { d.CheckDlgButton(IDC_B1, 0); }, IDC_AFTER, {backtab, backtab}, {IDC_B1, IDC_A1},
       {IDC_A1}, {IDC_B1}},
      {"Tab leaves from the radio an arrow key checked and comes back to it", false, none, IDC_A1,
       {down, tab, backtab}, {IDC_A2, IDC_B1, IDC_A2}, {IDC_A2, IDC_B1}, {IDC_A2}},
      {"Space checks the focused radio; again it stays checked", false, none, IDC_A3, {space, space},
       {IDC_A3, IDC_A3}, {IDC_A3, IDC_B1}, {IDC_A3, IDC_A3}},
  };
  for (const Case& c : cases) {
    CGroupsDlg dlg;
    dlg.plainB = c.plainB;
    ASSERT_TRUE(dlg.Create(0u, nullptr)) << c.name;
    dlg.m_hWnd->show();
    dlg.m_hWnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.m_hWnd)) << c.name;
    c.setup(dlg);
    dlg.GetDlgItem(static_cast<int>(c.start))->SetFocus();
    ASSERT_EQ(FocusedId(), c.start) << c.name;
    std::vector<UINT> path;
    for (const Key& k : c.keys) {
      QTest::keyClick(QApplication::focusWidget(), k.key, k.mods);
      path.push_back(FocusedId());
    }
    std::vector<UINT> checked;
    for (UINT id = IDC_A1; id <= IDC_B3; ++id)
      if (dlg.IsDlgButtonChecked(static_cast<int>(id))) checked.push_back(id);
    EXPECT_EQ(path, c.path) << c.name;
    EXPECT_EQ(checked, c.checked) << c.name;
    EXPECT_EQ(dlg.clicks, c.clicks) << c.name;
    dlg.DestroyWindow();
  }
}

namespace {

enum { IDC_P_LABEL = 3301, IDC_P_BUTTON, IDC_P_CHECK, IDC_P_GROUP, IDC_P_EDIT, IDC_P_CHILD, IDC_P_INNER };

// Writes down the pointer's buttons that reach it.
struct ClickLog {
  std::vector<std::string> got;
  void Take(const char* what) { got.push_back(what); }
};

class CClickCounter : public CWnd {
 public:
  ClickLog log;
  void OnLButtonDown(UINT, CPoint) override { log.Take("lbutton down"); }
  void OnLButtonUp(UINT, CPoint) override { log.Take("lbutton up"); }
  void OnLButtonDblClk(UINT, CPoint) override { log.Take("double click"); }
  void OnRButtonDown(UINT, CPoint) override { log.Take("rbutton down"); }
  void OnRButtonUp(UINT, CPoint) override { log.Take("rbutton up"); }
  void OnContextMenu(CWnd*, CPoint) override { ++menus; }
  void OnMouseMove(UINT, CPoint) override { ++moves; }
  int menus = 0;
  int moves = 0;
};

class CClickCountingDlg : public CDialog {
 public:
  ClickLog log;
  CClickCounter child, inner;
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(300, 120);
    l.Place(CtlKind::Static, IDC_P_LABEL, "标", CRect(10, 10, 60, 30));
    l.Place(CtlKind::Button, IDC_P_BUTTON, "钮", CRect(70, 10, 120, 30));
    l.Place(CtlKind::Check, IDC_P_CHECK, "选", CRect(130, 10, 290, 30));
    l.Place(CtlKind::GroupBox, IDC_P_GROUP, "组", CRect(10, 40, 120, 110));
    l.Place(CtlKind::Edit, IDC_P_EDIT, "", CRect(130, 40, 190, 60));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(200, 40, 290, 110), this, IDC_P_CHILD);
    inner.Create(nullptr, "inner", WS_CHILD | WS_VISIBLE, CRect(50, 10, 80, 60), &child, IDC_P_INNER);
    return TRUE;
  }
  void OnLButtonDown(UINT, CPoint) override { log.Take("lbutton down"); }
  void OnLButtonUp(UINT, CPoint) override { log.Take("lbutton up"); }
  void OnLButtonDblClk(UINT, CPoint) override { log.Take("double click"); }
  void OnRButtonDown(UINT, CPoint) override { log.Take("rbutton down"); }
  void OnRButtonUp(UINT, CPoint) override { log.Take("rbutton up"); }
  void OnMouseMove(UINT, CPoint) override { ++moves; }
  int moves = 0;
};

}  // namespace

// The pointer's buttons reach the one window under the pointer, never the
// windows it lies in: a click on a child window, a control or a window inside a
// child is theirs alone. A label and a group box take no click, nor does a
// disabled window; there the window below them has it.
TEST(Dialog, AClickIsTheWindowsUnderThePointerAndNotItsParents) {
  struct Case {
    const char* name;
    UINT id;       // 0: the dialog's own ground
    QPoint at;     // in the dialog
    bool disable;
    enum { kNothing, kAll } parentHears;
  };
  const Case cases[] = {
      {"the dialog's own ground", 0, QPoint(150, 90), false, Case::kAll},
      {"a label", IDC_P_LABEL, QPoint(30, 20), false, Case::kAll},
      {"a group box", IDC_P_GROUP, QPoint(60, 80), false, Case::kAll},
      {"a button", IDC_P_BUTTON, QPoint(95, 20), false, Case::kNothing},
      {"a disabled button", IDC_P_BUTTON, QPoint(95, 20), true, Case::kAll},
      {"a check box beside its text", IDC_P_CHECK, QPoint(280, 20), false, Case::kNothing},
      {"an edit", IDC_P_EDIT, QPoint(160, 50), false, Case::kNothing},
      {"a child window", IDC_P_CHILD, QPoint(220, 90), false, Case::kNothing},
      {"a window inside a child window", IDC_P_INNER, QPoint(265, 80), false, Case::kNothing},
      {"a disabled child window", IDC_P_CHILD, QPoint(220, 90), true, Case::kAll},
  };
  auto clicks = [](QWindow* win, QPoint at) {
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(800);  // the next press starts a new click, not a double one
    QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseClick(win, Qt::RightButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
  };
  std::vector<std::string> oneClick;  // what the dialog hears of a click on its ground
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CClickCountingDlg dlg;
    ASSERT_TRUE(dlg.Create(0u, nullptr));
    dlg.m_hWnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.m_hWnd));
    QWindow* win = dlg.m_hWnd->windowHandle();
    ASSERT_NE(win, nullptr);
    CWnd* target = c.id == IDC_P_CHILD   ? &dlg.child
                   : c.id == IDC_P_INNER ? &dlg.inner
                   : c.id                ? dlg.GetDlgItem(static_cast<int>(c.id))
                                         : &dlg;
    ASSERT_NE(target, nullptr);
    if (c.disable) target->EnableWindow(FALSE);
    // The point lies on the window the case names; a label and a group box let
    // the pointer through to the dialog.
    EXPECT_TRUE(target->m_hWnd->rect().contains(target->m_hWnd->mapFrom(dlg.m_hWnd, c.at)));
    const bool seeThrough = c.id == IDC_P_LABEL || c.id == IDC_P_GROUP;
    QWidget* under = dlg.m_hWnd->childAt(c.at);
    EXPECT_EQ(under ? CWnd::FromHandle(under) : &dlg, seeThrough ? &dlg : target);
    clicks(win, c.at);
    if (c.id == 0) {
      oneClick = dlg.log.got;
      for (const char* kind : {"lbutton down", "lbutton up", "double click", "rbutton down", "rbutton up"})
        EXPECT_NE(std::find(oneClick.begin(), oneClick.end(), kind), oneClick.end()) << kind;
    } else {
      EXPECT_EQ(dlg.log.got, c.parentHears == Case::kAll ? oneClick : std::vector<std::string>{});
    }
    if (c.id == IDC_P_CHILD && !c.disable) {
      EXPECT_EQ(dlg.child.log.got, oneClick);
      EXPECT_EQ(dlg.child.menus, 1);  // the right button still asks for its menu
    }
    if (c.id == IDC_P_INNER) {
      EXPECT_EQ(dlg.inner.log.got, oneClick);
      EXPECT_EQ(dlg.inner.menus, 1);
      EXPECT_EQ(dlg.child.log.got, std::vector<std::string>{});
    }
    dlg.DestroyWindow();
  }
}

// A move belongs to the window under the pointer, or to the one holding the
// mouse, and to no window it lies in: a drag across a control or a child
// window, or the pointer passing over a window inside a child, is heard by that
// window alone. Where a label lies, or a disabled window, the window below it
// hears the move.
TEST(Dialog, AMoveIsTheWindowsUnderThePointerOrHoldingTheMouseAlone) {
  enum Who { kDialog = 1, kChild = 2, kInner = 4 };
  struct Case {
    const char* name;
    QPoint at;       // in the dialog; the pointer moves from here by (3,3) and (6,6)
    bool drag;       // with the left button held from a press at the start
    int holder;      // the window that has taken the mouse, 0 for none
    bool disableChild;
    int hear;        // the windows whose move handler runs
  };
  const Case cases[] = {
      {"a drag on the dialog's own ground", QPoint(150, 90), true, 0, false, kDialog},
      {"the pointer over the dialog's own ground", QPoint(150, 90), false, 0, false, kDialog},
      {"a drag on a label", QPoint(30, 20), true, 0, false, kDialog},
      {"a drag on a button", QPoint(95, 20), true, 0, false, 0},
      {"a drag on a check box beside its text", QPoint(280, 20), true, 0, false, 0},
      {"a drag on an edit", QPoint(160, 50), true, 0, false, 0},
      {"the pointer over a child window", QPoint(220, 90), false, 0, false, kChild},
      {"a drag on a child window", QPoint(220, 90), true, 0, false, kChild},
      {"the pointer over a window inside a child", QPoint(265, 80), false, 0, false, kInner},
      {"a drag on a window inside a child", QPoint(265, 80), true, 0, false, kInner},
      {"a drag on a disabled child window", QPoint(220, 90), true, 0, true, kDialog},
      {"the child holds the mouse, the pointer over the dialog", QPoint(150, 90), false, kChild, false, kChild},
      {"the inner window holds it, the pointer over the child", QPoint(220, 90), false, kInner, false, kInner},
      {"the dialog holds it, a drag on the child", QPoint(220, 90), true, kDialog, false, kDialog},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CClickCountingDlg dlg;
    ASSERT_TRUE(dlg.Create(0u, nullptr));
    dlg.m_hWnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.m_hWnd));
    QWindow* win = dlg.m_hWnd->windowHandle();
    ASSERT_NE(win, nullptr);
    if (c.disableChild) dlg.child.EnableWindow(FALSE);
    CWnd* holder = c.holder == kDialog ? static_cast<CWnd*>(&dlg)
                   : c.holder == kChild ? static_cast<CWnd*>(&dlg.child)
                   : c.holder == kInner ? static_cast<CWnd*>(&dlg.inner)
                                        : nullptr;
    if (holder) holder->SetCapture();
    const QPoint mid = c.at + QPoint(3, 3), end = c.at + QPoint(6, 6);
    if (c.drag) {
      QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, c.at);
      QTest::mouseMove(win, mid);
      QTest::mouseMove(win, end);
      QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, end);
    } else {
      QTest::mouseMove(win, c.at);
      QTest::mouseMove(win, mid);
      QTest::mouseMove(win, end);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.moves > 0, (c.hear & kDialog) != 0) << dlg.moves;
    EXPECT_EQ(dlg.child.moves > 0, (c.hear & kChild) != 0) << dlg.child.moves;
    EXPECT_EQ(dlg.inner.moves > 0, (c.hear & kInner) != 0) << dlg.inner.moves;
    if (holder) CWnd::ReleaseCapture();
    dlg.DestroyWindow();
    QTest::qWait(600);  // the next case's press starts a new click
  }
}

// Without capture a drag's moves and its release belong to the window under the
// pointer, not to the one the press was on: dragged out of a child window and
// let go over the dialog, the dialog has the release. A window that has taken
// the mouse keeps them all, and so does a control pressed (the system's
// controls take the mouse on a press); a control not pressed makes nothing of
// a release or of a drag passing over it.
TEST(Dialog, WithoutCaptureADragsReleaseIsTheWindowsUnderThePointer) {
  enum Who { kNobody = 0, kDialog = 1, kChild = 2, kInner = 4 };
  const QPoint ground(150, 90), child(220, 90), inner(265, 80), label(30, 20), button(95, 20);
  const struct Case {
    const char* name;
    QPoint from, to;
    Who holder;  // the window that has taken the mouse before the press
    Who down, up;
    int moves;  // the windows hearing the drag's moves
  } cases[] = {
      {"within the dialog's ground", ground, ground + QPoint(8, 0), kNobody, kDialog, kDialog, kDialog},
      {"from a child window onto the dialog's ground", child, ground, kNobody, kChild, kDialog, kDialog},
      {"from the dialog's ground onto a child window", ground, child, kNobody, kDialog, kChild, kChild},
      {"from a window inside a child onto the child", inner, child, kNobody, kInner, kChild, kChild},
      {"from a child window onto a label", child, label, kNobody, kChild, kDialog, kDialog},
      {"from a child window onto a button", child, button, kNobody, kChild, kNobody, kNobody},
      {"from a button onto the dialog's ground", button, ground, kNobody, kNobody, kNobody, kNobody},
      {"from the child holding the mouse onto the dialog's ground", child, ground, kChild, kChild, kChild, kChild},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CClickCountingDlg dlg;
    ASSERT_TRUE(dlg.Create(0u, nullptr));
    dlg.m_hWnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.m_hWnd));
    QWindow* win = dlg.m_hWnd->windowHandle();
    ASSERT_NE(win, nullptr);
    if (c.holder == kChild) dlg.child.SetCapture();
    QTest::mouseMove(win, c.from);
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, c.from);
    dlg.moves = dlg.child.moves = dlg.inner.moves = 0;
    QTest::mouseMove(win, c.to - QPoint(2, 0));
    QTest::mouseMove(win, c.to);
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, c.to);
    QCoreApplication::processEvents();
    auto heard = [&](Who who) {
      std::vector<std::string> want;
      if (c.down == who) want.push_back("lbutton down");
      if (c.up == who) want.push_back("lbutton up");
      return want;
    };
    EXPECT_EQ(dlg.log.got, heard(kDialog));
    EXPECT_EQ(dlg.child.log.got, heard(kChild));
    EXPECT_EQ(dlg.inner.log.got, heard(kInner));
    EXPECT_EQ(dlg.moves > 0, (c.moves & kDialog) != 0) << dlg.moves;
    EXPECT_EQ(dlg.child.moves > 0, (c.moves & kChild) != 0) << dlg.child.moves;
    EXPECT_EQ(dlg.inner.moves > 0, (c.moves & kInner) != 0) << dlg.inner.moves;
    CWnd::ReleaseCapture();
    dlg.DestroyWindow();
    QTest::qWait(600);  // the next case's press starts a new click
  }
}

namespace {

enum { IDC_S_LABEL = 3401, IDC_S_NOTIFY, IDC_S_BUTTON, IDC_S_OVER, IDC_S_EDIT, IDC_S_GROUP, IDC_S_FRAME };

// A static takes no pointer unless it notifies: the window below it has the
// pointer, the dialog or a control the static lies over.
class CStaticHost : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  ClickLog log;
  std::vector<std::string> told;  // the controls' notices
  CClickCounter framed;
  int moves = 0;
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(300, 120);
    l.Place(CtlKind::Static, IDC_S_LABEL, "标", CRect(10, 10, 60, 30));
    l.Place(CtlKind::Static, IDC_S_NOTIFY, "告", CRect(70, 10, 120, 30), SS_NOTIFY);
    l.Place(CtlKind::Button, IDC_S_BUTTON, "钮", CRect(130, 10, 180, 30));
    l.Place(CtlKind::Static, IDC_S_OVER, "盖住按钮的标签", CRect(125, 5, 290, 35));
    l.Place(CtlKind::Edit, IDC_S_EDIT, "", CRect(20, 60, 100, 80));
    l.Place(CtlKind::GroupBox, IDC_S_GROUP, "组", CRect(10, 40, 120, 110));
    l.Place(CtlKind::Frame, IDC_S_FRAME, "", CRect(130, 40, 290, 110));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    framed.Create(nullptr, "framed", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 70), GetDlgItem(IDC_S_FRAME), 3499);
    return TRUE;
  }
  void OnLButtonDown(UINT, CPoint) override { log.Take("lbutton down"); }
  void OnLButtonUp(UINT, CPoint) override { log.Take("lbutton up"); }
  void OnLButtonDblClk(UINT, CPoint) override { log.Take("double click"); }
  void OnMouseMove(UINT, CPoint) override { ++moves; }
  void OnStaticClicked() { told.push_back("static clicked"); }
  void OnStaticDouble() { told.push_back("static double click"); }
  void OnButton() { told.push_back("button clicked"); }
};

BEGIN_MESSAGE_MAP(CStaticHost, CDialog)
  ON_STN_CLICKED(IDC_S_NOTIFY, OnStaticClicked)
  ON_STN_DBLCLK(IDC_S_NOTIFY, OnStaticDouble)
  ON_BN_CLICKED(IDC_S_BUTTON, OnButton)
END_MESSAGE_MAP()

}  // namespace

TEST(Dialog, AStaticLetsThePointerThroughUnlessItNotifies) {
  const std::vector<std::string> click = {"lbutton down", "lbutton up"},
                                 twice = {"lbutton down", "lbutton up", "double click", "lbutton up"};
  const struct Case {
    const char* name;
    QPoint at;
    bool dblclk;
    std::vector<std::string> dialog;  // what the dialog's own handlers hear
    bool hover;                       // the dialog hears the pointer pass
    std::vector<std::string> told;
    UINT focus;  // the control with the focus after, 0 for no matter
    std::vector<std::string> framed;
  } cases[] = {
      {"a label", QPoint(30, 20), false, click, true, {}, 0, {}},
      {"a label, a double click", QPoint(30, 20), true, twice, true, {}, 0, {}},
      {"a static that notifies", QPoint(95, 20), false, {}, false, {"static clicked"}, 0, {}},
      {"a static that notifies, a double click", QPoint(95, 20), true, {}, false,
       {"static clicked", "static double click"}, 0, {}},
      {"a label lying over a button", QPoint(150, 20), false, {}, false, {"button clicked"}, 0, {}},
      {"a group box lying over an edit", QPoint(60, 70), false, {}, false, {}, IDC_S_EDIT, {}},
      {"a group box's own ground", QPoint(60, 100), false, click, true, {}, 0, {}},
      {"a window inside a frame", QPoint(170, 80), false, {}, false, {}, 0, click},
      {"a frame's own ground beside the window in it", QPoint(260, 80), false, click, true, {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CStaticHost dlg;
    ASSERT_TRUE(dlg.Create(0u, nullptr));
    dlg.m_hWnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.m_hWnd));
    QWindow* win = dlg.m_hWnd->windowHandle();
    ASSERT_NE(win, nullptr);
    QTest::mouseMove(win, c.at - QPoint(3, 0));
    QTest::mouseMove(win, c.at);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.moves > 0, c.hover) << dlg.moves;
    if (c.dblclk) QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, c.at);
    else QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, c.at);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.log.got, c.dialog);
    EXPECT_EQ(dlg.told, c.told);
    EXPECT_EQ(dlg.framed.log.got, c.framed);
    if (c.focus) {
      CWnd* f = CWnd::GetFocus();
      EXPECT_EQ(f ? f->GetDlgCtrlID() : 0, static_cast<int>(c.focus));
    }
    dlg.DestroyWindow();
    QTest::qWait(600);  // the next case's press starts a new click
  }
}
