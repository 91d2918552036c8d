// The locking-collar tool of the analysis dialog: its three tables as the hole
// shape and the lining shape them, and "计算" writing the book and drawings
// under the item's name and showing them in the result window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "capz/SkhbDlg.h"
#include "capz/exports.h"
#include "drawkit3d/globals.h"
#include "suite/dxf_audit.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/wmf_fixture.h"
#include "suite/window_test.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

struct TableCase {
  int shape, lining;
  int sizeRows;
  const char* row2;
  int dashes;  // "---" cells of the three tables together
};
const TableCase kTableCases[] = {
    {0, 1, 11, "内径D(m)", 0},
    {1, 1, 12, "内径尺寸L(m)", 0},
    {0, 0, 11, "内径D(m)", 2 + 2 + 6},
    {1, 0, 12, "内径尺寸L(m)", 2 + 2 + 6},
};
class CollarTables : public ::testing::TestWithParam<TableCase> {};

template <class Grid>
int Dashes(Grid& t) {
  int n = 0;
  for (int row = 1; row <= t.GetHangNum(); ++row)
    if (t.Text(row, 2) == "---") {
      ++n;
      EXPECT_EQ(t.CanEdit(row, 2), 0) << S(t.Text(row, 1));
    }
  return n;
}

TEST_P(CollarTables, TheShapeAndTheLiningChooseTheRows) {
  const TableCase c = GetParam();
  auto m = std::make_unique<CCapdesignData>();
  m->m_SuoKouHuBi.m_nXingZhuang = c.shape;
  m->m_SuoKouHuBi.m_nHuBi = c.lining;
  CSkhbChiCunTableWnd size;
  CSkhbHeZaiTableWnd loads;
  CSkhbPeiJinTableWnd bars;
  int dashes = 0;
  auto build = [&](auto& t) {
    t.m_pData = m.get();
    t.ReSetCellData();
    dashes += Dashes(t);
  };
  build(size);
  build(loads);
  build(bars);
  EXPECT_EQ(size.GetHangNum(), c.sizeRows);
  EXPECT_EQ(S(size.Text(2, 1)), c.row2);
  EXPECT_EQ(S(size.Text(c.sizeRows, 1)), "锁口顶端细部尺寸h2(m)");
  EXPECT_EQ(size.FindRow("护壁长度L2(m)"), c.shape == 0 ? 5 : 6);
  EXPECT_EQ(dashes, c.dashes);
  EXPECT_EQ(bars.GetHangNum(), 12);
  EXPECT_EQ(S(bars.Text(11, 1)), "锁口选筋用钢筋直径");
}
INSTANTIATE_TEST_SUITE_P(Cases, CollarTables, ::testing::ValuesIn(kTableCases));

TEST(CollarTables, LimitsRefuseASizeOutOfRange) {
  suite_test::BoxRecorder boxes;
  auto m = std::make_unique<CCapdesignData>();
  CSkhbChiCunTableWnd size;
  size.m_pData = m.get();
  size.ReSetCellData();
  const int row = size.FindRow("锁口长度L1(m)");
  size.DealChangeData(row, 2, "0");
  EXPECT_FLOAT_EQ(m->m_SuoKouHuBi.m_fL1, 2.0f);
  size.DealChangeData(row, 2, "2.5");
  EXPECT_FLOAT_EQ(m->m_SuoKouHuBi.m_fL1, 2.5f);
}

class Collar : public ::testing::Test {
 protected:
  void SetUp() override {
    model = std::make_unique<CCapdesignData>();
    model->SetFileName("ZM");
    model->m_strName = "例题";
    G_strWorkPath = work.Folder().c_str();
  }
  void TearDown() override { SetModalHook(nullptr); }
  bool Exists(const std::string& name) const { return access(work.File(name).c_str(), F_OK) == 0; }
  // Opens the tool from the analysis dialog; act plays the engineer in it.
  void Run(const std::function<void(CSkhbDlg&)>& act) {
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        if (saveAs.empty()) return static_cast<int>(IDCANCEL);
        f->SetPathName(saveAs.c_str());
        return static_cast<int>(IDOK);
      }
      if (auto* c = dynamic_cast<CSkhbDlg*>(&d)) {
        act(*c);
        if (!c->IsEnded()) c->ClickButton(IDCANCEL);
        return c->GetModalResult();
      }
      if (auto* z = dynamic_cast<CZmDlg*>(&d)) {
        z->FindMenuAction(CZmDlg::IDC_COLLAR)->trigger();
        z->ClickButton(CZmDlg::IDC_RETURN);
        return z->GetModalResult();
      }
      return static_cast<int>(IDCANCEL);
    });
    Dlg_ZM(model.get());
    SetModalHook(nullptr);
  }
  suite_test::TempDir work{"capz_collar"};
  std::unique_ptr<CCapdesignData> model;
  suite_test::BoxRecorder boxes;
  std::string saveAs;
};

TEST_F(Collar, CalculatingWritesTheItemsCollarFilesAndShowsThem) {
  std::string shown;
  bool visible = false, stayed = false;
  Run([&](CSkhbDlg& d) {
    EXPECT_EQ(d.Tabs().GetItemCount(), 3);
    EXPECT_EQ(S(d.Tabs().GetItemText(2)), "配筋信息");
    d.ClickButton(IDOK);
    stayed = !d.IsEnded();
    visible = d.Result().IsWindowVisible();
    if (d.Result().Report()) shown = d.Result().Report()->toPlainText().toStdString();
    EXPECT_NE(d.Result().Drawing(), nullptr);
  });
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(visible);
  EXPECT_NE(shown.find("锁口护壁计算"), std::string::npos);
  EXPECT_NE(shown.find("计算项目： 例题"), std::string::npos);
  for (const char* f : {"&SKHB.rtf", "&SKHB.dxf", "&SKHB_2.dxf"}) {
    ASSERT_TRUE(Exists(f)) << f;
    if (std::string(f).find(".dxf") == std::string::npos) continue;
    const suite_test::DxfAudit a = suite_test::AuditDxf(work.File(f));
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << f << a.output;
    }
  }
  // The calculation stores the required areas in the model.
  EXPECT_GT(model->m_SuoKouHuBi.m_fAs[0], 1.0f);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Collar, TheDimensionFigureComesFromTheProgramFolder) {
  const CString exe = G_strExePath;
  G_strExePath = work.Folder().c_str();
  for (bool present : {false, true}) {
    if (present) {
      mkdir(work.File("WMF").c_str(), 0700);
      suite_test::WriteSmallWmf(work.File("WMF/zm_skhb.WMF"));  // found whatever the letters' case
    }
    Run([&](CSkhbDlg& d) {
      EXPECT_EQ(d.m_figure.IsEmpty(), !present);
      EXPECT_NE(d.m_figureWnd.m_hWnd, nullptr);
      EXPECT_EQ(d.m_figureWnd.m_pMetaFile, &d.m_figure);
    });
  }
  G_strExePath = exe;
}

// The collar's files are the folder's, not an item's: a second calculation, of another item too,
// replaces all three.
TEST_F(Collar, ASecondCalculationReplacesTheFoldersCollarFiles) {
  Run([](CSkhbDlg& d) { d.ClickButton(IDOK); });
  const char* const kFiles[] = {"&SKHB.rtf", "&SKHB.dxf", "&SKHB_2.dxf"};
  std::vector<std::string> first;
  for (const char* f : kFiles) first.push_back(suite_test::ReadFile(work.File(f)));
  model->SetFileName("ZM2");
  model->m_SuoKouHuBi.m_nXingZhuang = 1 - model->m_SuoKouHuBi.m_nXingZhuang;
  model->m_SuoKouHuBi.m_fP1 = 300;
  Run([](CSkhbDlg& d) { d.ClickButton(IDOK); });
  for (size_t i = 0; i < std::size(kFiles); ++i) EXPECT_NE(suite_test::ReadFile(work.File(kFiles[i])), first[i]) << kFiles[i];
  for (const char* item : {"ZM", "ZM2"})
    for (const char* f : kFiles) EXPECT_FALSE(Exists(std::string(item) + f)) << item << f;
}

TEST_F(Collar, TheBookSavedAsTheEngineerChoosesHoldsTheCalculation) {
  saveAs = work.File("saved.rtf");
  Run([](CSkhbDlg& d) {
    d.ClickButton(IDOK);
    d.Result().ClickButton(CSkhbResultDlg::IDC_SAVE_BOOK);
  });
  const std::string saved = suite_test::ReadFile(saveAs);
  EXPECT_EQ(saved.rfind("{\\rtf", 0), 0u);
  EXPECT_GT(saved.size(), 1000u);
}

// The echo of the input: an empty line after the size table, the load table
// running straight on into the reinforcement heading, one empty line after
// the reinforcement table before the calculation (whose first line opens with
// a break of its own).
TEST_F(Collar, TheBookEchoesTheInputWithItsOwnSpacing) {
  G_strWorkPath = work.Folder().c_str();
  const std::string book = work.File("echo.rtf");
  ASSERT_EQ(CSkhbDlg::WriteBook(*model, book.c_str()), 1);
  const std::string rtf = suite_test::ReadFile(book);
  const std::string tableEnd = "\\row\n\\pard\\plain\n";
  std::vector<size_t> ends;
  for (size_t at = rtf.find(tableEnd); at != std::string::npos; at = rtf.find(tableEnd, at + 1))
    ends.push_back(at + tableEnd.size());
  ASSERT_GE(ends.size(), 3u);
  // Paragraph ends between a table and the next thing written (control words skipped).
  auto breaksAfter = [&](size_t at) {
    int n = 0;
    while (at < rtf.size()) {
      if (rtf[at] == '\n' || rtf[at] == ' ') {
        ++at;
        continue;
      }
      if (rtf[at] != '\\') break;
      size_t end = at + 1;
      while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
      if (end == at + 1) break;
      n += rtf.compare(at, end - at, "\\par") == 0;
      while (end < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[end])) || rtf[end] == '-')) ++end;
      at = end;
    }
    return n;
  };
  EXPECT_EQ(breaksAfter(ends[0]), 1) << rtf.substr(ends[0], 200);
  EXPECT_EQ(breaksAfter(ends[1]), 0) << rtf.substr(ends[1], 200);
  EXPECT_EQ(breaksAfter(ends[2]), 1 + 1) << rtf.substr(ends[2], 200);
}

TEST_F(Collar, AnEditOnAPageRebuildsTheOtherPagesAndTheSketch) {
  Run([](CSkhbDlg& d) {
    const int row = d.m_tabSize.FindRow("是否存在护壁");
    d.m_tabSize.SetCheck(row, 2, 0);
    EXPECT_EQ(d.m_pData->m_SuoKouHuBi.m_nHuBi, 0);
    EXPECT_EQ(S(d.m_tabLoads.Text(2, 2)), "---");
    EXPECT_EQ(S(d.m_tabBars.Text(4, 2)), "---");
  });
}

// The size page has the other pages follow its changes; the load and
// reinforcement pages keep theirs.
TEST_F(Collar, OnlyTheSizePagesChangesReachTheOtherPages) {
  Run([](CSkhbDlg& d) {
    int refreshed[CSkhbDlg::kPages] = {};
    for (int p = 0; p < CSkhbDlg::kPages; ++p) d.GetPage(p).AfterRefresh([&refreshed, p] { ++refreshed[p]; });
    for (int from : {CSkhbDlg::kLoads, CSkhbDlg::kBars, CSkhbDlg::kSize}) {
      std::fill(std::begin(refreshed), std::end(refreshed), 0);
      d.GetPage(from).SendMessage(capz::kTableUpdate, 0, 0);
      for (int p = 0; p < CSkhbDlg::kPages; ++p)
        EXPECT_EQ(refreshed[p] > 0, p == from || from == CSkhbDlg::kSize) << from << " " << p;
    }
  });
}

// A page chosen by its tab takes the focus; of the drawing windows' mouse events the dialog lets
// only the focus event through.
TEST_F(Collar, TheChosenPageTakesTheFocusAndTheSketchKeepsOnlyItsFocusEvent) {
  Run([](CSkhbDlg& d) {
    suite_test::ShowForInput(d.m_hWnd);
    d.Tabs().UserSelect(2);
    // The focus lies on the page that holds the reinforcement grid, or within it.
    QWidget* focus = QApplication::focusWidget();
    QWidget* page = focus;
    while (page && !page->isAncestorOf(d.m_tabBars.m_hWnd)) page = page->parentWidget();
    ASSERT_NE(page, nullptr) << suite_test::Describe(focus);
    EXPECT_NE(page, d.m_hWnd) << "on the page, not just the dialog: " << suite_test::Describe(focus);
    EXPECT_EQ(d.SendMessage(WM_DXFWND_MOUSE, 1, 0), 0);
    for (WPARAM event : {0, 2, 4}) EXPECT_EQ(d.SendMessage(WM_DXFWND_MOUSE, event, 0), 1) << event;
  });
}

TEST_F(Collar, ABookThatCannotBeWrittenIsToldAndNothingIsShown) {
  G_strWorkPath = (work.Folder() + "missing/").c_str();
  bool visible = true;
  Run([&](CSkhbDlg& d) {
    d.ClickButton(IDOK);
    visible = d.Result().IsWindowVisible();
  });
  EXPECT_FALSE(visible);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("计算书文件无法创建"), std::string::npos);
}

// A book is shown as RTF: one already in RTF as it is, a plain-text one after
// it has been rewritten as RTF from a copy left in the work folder.
TEST_F(Collar, APlainTextBookIsRewrittenAsRtfBeforeItIsShown) {
  CSkhbResultDlg r;
  r.Create(CSkhbResultDlg::IDD, nullptr);
  const std::string copy = work.File("~vrtmp.rtf");
  const std::string rtf = work.File("given.rtf");
  CSkhbDlg::WriteBook(*model, rtf.c_str());
  const std::string written = suite_test::ReadFile(rtf);
  EXPECT_EQ(r.LoadReport(rtf.c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(rtf), written);
  EXPECT_FALSE(Exists("~vrtmp.rtf"));

  const std::string text = work.File("plain.rtf");
  suite_test::WriteFile(text, "first line of the book\nsecond line\n");
  EXPECT_EQ(r.LoadReport(text.c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(text).rfind("{\\rtf", 0), 0u);
  EXPECT_EQ(suite_test::ReadFile(copy), "first line of the book\nsecond line\n");
  ASSERT_NE(r.Report(), nullptr);
  const std::string shown = r.Report()->toPlainText().toStdString();
  EXPECT_NE(shown.find("second line"), std::string::npos);
  EXPECT_EQ(shown.find("\\par"), std::string::npos);

  EXPECT_EQ(r.LoadReport(work.File("missing.rtf").c_str()), 0);
  r.DestroyWindow();
}

TEST_F(Collar, TheResultWindowSplitsAtItsShareAndADragMovesIt) {
  Run([&](CSkhbDlg& d) {
    CSkhbResultDlg& r = d.Result();
    r.MoveWindow(0, 0, 400, 300);
    CRect client;
    r.GetClientRect(&client);
    ASSERT_GT(client.Width(), 0);
    EXPECT_FLOAT_EQ(r.SplitRatio(), 0.45f);
    const int x = r.SplitX();
    EXPECT_EQ(x, static_cast<int>(client.Width() * 0.45f));
    r.OnMouseMove(0, CPoint(x + 2, 50));
    EXPECT_FALSE(r.DragArmed());
    r.OnMouseMove(0, CPoint(x + 1, 50));
    EXPECT_TRUE(r.DragArmed());
    r.OnLButtonDown(MK_LBUTTON, CPoint(x + 1, 50));
    r.OnLButtonUp(0, CPoint(client.Width() / 4, 50));
    EXPECT_NEAR(r.SplitRatio(), 0.25f, 0.01f);
    // A release without a drag leaves the split.
    r.OnLButtonUp(0, CPoint(client.Width() / 2, 50));
    EXPECT_NEAR(r.SplitRatio(), 0.25f, 0.01f);
  });
}

// A drag of the split that ends over the drawing is finished where the view saw the pointer.
TEST_F(Collar, ADragEndedOverTheDrawingIsFinishedByTheView) {
  Run([&](CSkhbDlg& d) {
    CSkhbResultDlg& r = d.Result();
    r.MoveWindow(0, 0, 400, 300);
    const int x = r.SplitX();
    r.OnMouseMove(0, CPoint(x, 50));
    r.OnLButtonDown(MK_LBUTTON, CPoint(x, 50));
    r.View().m_ptMouse = CPoint(98, 40);
    EXPECT_EQ(r.SendMessage(WM_DXFWND_MOUSE, 4, 0), 0);
    EXPECT_NEAR(r.SplitRatio(), 0.25f, 0.01f);
  });
}

// The engineer drags the split with the pointer: the drawing and the book
// leave the gap at the split free, a move there readies the drag, and the drag
// ends where the pointer is let go, over the drawing or over the book.
TEST_F(Collar, TheSplitIsDraggedByThePointerFromTheGapBetweenDrawingAndBook) {
  Run([&](CSkhbDlg& d) {
    CSkhbResultDlg& r = d.Result();
    r.ShowWindow(SW_SHOW);
    r.MoveWindow(0, 0, 400, 300);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r.m_hWnd));
    QWindow* win = r.m_hWnd->windowHandle();
    ASSERT_NE(win, nullptr);
    CRect client;
    r.GetClientRect(&client);
    ASSERT_EQ(client.Width(), 400);
    int x = r.SplitX();
    // The drawing from (2, 24), x - 3 wide, down to the bottom; the book from x + 1.
    QWidget* view = r.View().m_hWnd;
    EXPECT_EQ(QRect(view->mapTo(r.m_hWnd, QPoint(0, 0)), view->size()), QRect(2, 24, x - 3, client.Height() - 24));
    QTest::mouseMove(win, QPoint(x - 2, 50));  // the drawing's last column
    EXPECT_FALSE(r.DragArmed());
    QTest::mouseMove(win, QPoint(x - 1, 50));
    EXPECT_TRUE(r.DragArmed());
    QTest::mouseMove(win, QPoint(x + 1, 50));  // the book's first column: the window hears nothing there
    EXPECT_TRUE(r.DragArmed());
    QTest::mouseMove(win, QPoint(x, 50));
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, QPoint(x, 50));
    QTest::mouseMove(win, QPoint(60, 50));
    QTest::mouseMove(win, QPoint(100, 50));
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));  // over the drawing
    QCoreApplication::processEvents();
    EXPECT_NEAR(r.SplitRatio(), 0.25f, 0.005f);
    x = r.SplitX();
    EXPECT_EQ(QRect(view->mapTo(r.m_hWnd, QPoint(0, 0)), view->size()), QRect(2, 24, x - 3, client.Height() - 24));
    QTest::qWait(600);  // the next press starts a new click
    QTest::mouseMove(win, QPoint(x, 60));
    EXPECT_TRUE(r.DragArmed());
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, QPoint(x, 60));
    QTest::mouseMove(win, QPoint(250, 60));
    QTest::mouseMove(win, QPoint(300, 60));
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));  // over the book
    QCoreApplication::processEvents();
    EXPECT_NEAR(r.SplitRatio(), 0.75f, 0.01f);
    EXPECT_FALSE(r.DragArmed());
  });
}

// The wheel zooms the drawing while the window holds the focus, wherever over
// the window it turns; the book keeps its wheel when it has the focus, and the
// drawing zooms once under the pointer.
TEST_F(Collar, TheWheelOverTheWindowZoomsTheDrawingWhileTheWindowHasTheFocus) {
  Run([&](CSkhbDlg& d) {
    CSkhbResultDlg& r = d.Result();
    r.ShowWindow(SW_SHOW);
    r.MoveWindow(0, 0, 400, 300);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r.m_hWnd));
    r.m_hWnd->activateWindow();
    QWidget* view = r.View().m_hWnd;
    QWidget* book = r.m_hWnd->findChild<QTextEdit*>();
    ASSERT_NE(book, nullptr);
    // A notch turned at a point of the window, sent to the widget under it.
    auto turn = [&](QPoint at) {
      QWidget* under = r.m_hWnd->childAt(at);
      if (!under) under = r.m_hWnd;
      const QPointF local = under->mapFrom(r.m_hWnd, at);
      QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(under, &wheel);
      return r.View().m_Coor.m_fScale;
    };
    struct Case {
      const char* what;
      QWidget* focus;
      QPoint at;
      bool zooms;
    };
    const Case cases[] = {
        {"the window's ground above the book", r.m_hWnd, QPoint(300, 10), true},
        {"the window's ground right of the buttons", r.m_hWnd, QPoint(250, 12), true},
        {"the drawing, focused", view, QPoint(100, 150), true},
        {"the drawing, the window focused", r.m_hWnd, QPoint(100, 150), true},
        {"the ground, the book focused", book, QPoint(300, 10), false},
    };
    for (const Case& c : cases) {
      c.focus->setFocus(Qt::OtherFocusReason);
      QCoreApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), c.focus) << c.what;
      const float before = r.View().m_Coor.m_fScale;
      const float after = turn(c.at);
      if (c.zooms)
        EXPECT_NEAR(after / before, 1.25f, 1e-4f) << c.what;  // one notch, once
      else
        EXPECT_FLOAT_EQ(after, before) << c.what;
    }
  });
}

}  // namespace

SUITE_GUI_TEST_MAIN()
