// The three method windows as an engineer uses them: what each opens on, the
// load and span buttons, the flexibility and section dialogs, the sketch
// clicks that choose a span or an edge, the grid rules that keep loads on
// their span, and "计算" writing the book and drawings and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <functional>

#include "../egk_module.h"
#include "dialogs/BeamMethodDlg.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
namespace fs = std::filesystem;

// The window run by `run` in a work folder; `visit` acts in it, then it is
// left with Esc unless the visit ended it. Nested dialogs go to `nested`
// (Esc without one); message boxes get `reply` and are kept in `boxes`.
template <class D>
int WithWindow(const std::string& folder, const std::function<int()>& run, const std::function<void(D&)>& visit,
               const std::function<int(CDialog&)>& nested = nullptr, std::vector<std::string>* boxes = nullptr,
               int reply = IDOK) {
  const CString oldWork = G_strWorkPath;
  G_strWorkPath = folder.c_str();
  suite_test::BoxRecorder recorder(reply);
  int depth = 0;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    if (depth > 0) return nested ? nested(d) : static_cast<int>(IDCANCEL);
    ++depth;
    suite_test::ShowForInput(d.m_hWnd);
    if (auto* w = dynamic_cast<D*>(&d)) visit(*w);
    --depth;
    if (!d.IsEnded()) QTest::keyClick(d.m_hWnd, Qt::Key_Escape);
    if (!d.IsEnded()) d.ClickButton(IDCANCEL);
    return d.GetModalResult();
  });
  const int result = run();
  suite_test::Pump();
  if (boxes) *boxes = recorder.texts;
  G_strWorkPath = oldWork;
  return result;
}

// A button of a page or window, pressed where a person would press it.
void Press(CWnd& parent, UINT id) {
  CWnd* b = parent.GetDlgItem(id);
  ASSERT_NE(b, nullptr) << id;
  ASSERT_TRUE(b->IsWindowEnabled()) << id;
  suite_test::ShowForInput(b->m_hWnd->window());
  suite_test::ClickThroughWindow(b->m_hWnd, b->m_hWnd->rect().center());
}

// The tab chosen through its tab bar.
void ChooseTab(CBeamMethodDlg& d, int index) {
  QTabBar* bar = d.m_hWnd->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  suite_test::ChooseTab(bar, index);
}

// A click in the sketch at drawing abscissa x (on the beam's axis).
void ClickSketch(CBeamMethodDlg& d, float x) {
  const CPoint p = d.m_preview.m_Coor.FPtoDP(x, 0);
  suite_test::ClickThroughWindow(d.m_preview.m_hWnd, QPoint(p.x, p.y));
}

std::unique_ptr<CBeamLoad> Load(int kind, float P1, float X1, float P2 = 0, float X2 = 0, int cls = 0) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->P1 = P1, l->X1 = X1, l->P2 = P2, l->X2 = X2, l->loadClass = cls;
  return l;
}

// ---- the table method -------------------------------------------------------------------

// The title the load page's picture shows (its texts ending in "示意图"), or "".
std::string PictureTitleShown(const CGuoMethodDlg& d) {
  if (!d.m_loadPage.m_pPicture) return "";
  for (const DxfEntity* e = d.m_loadPage.m_pPicture->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      const std::string text = static_cast<const DxfText*>(e)->m_strText.str();
      if (text.size() >= 9 && text.compare(text.size() - 9, 9, "示意图") == 0) return text;
    }
  return "";
}

TEST(GuoWindow, OpensOnTheDefaultBeamWithItsTwoTabsAndNoUserT) {
  TempDir work("egk_guo_open");
  CBeamGuoItem item;
  std::string l, h, tabs, tip;
  bool flex = true;
  WithWindow<CGuoMethodDlg>(work.Folder(), [&] { return RunGuoDialog(item, "&EGKIT_0001", nullptr); },
                            [&](CGuoMethodDlg& d) {
                              for (int i = 0; i < d.m_tab.GetItemCount(); ++i)
                                tabs += d.m_hWnd->findChild<QTabBar*>()->tabText(i).toStdString() + "|";
                              l = d.m_infoPage.m_basic.Text(1, 2).GetString();
                              h = d.m_infoPage.m_basic.Text(2, 2).GetString();
                              flex = d.m_pages[0]->GetDlgItem(CGuoCalcInfoPage::IDC_FLEX)->IsWindowEnabled();
                              tip = d.m_pages[0]->GetDlgItem(CGuoCalcInfoPage::IDC_FLEX)->m_hWnd->toolTip().toStdString();
                            });
  EXPECT_EQ(tabs, "计算信息|荷载信息|");
  EXPECT_EQ(tip, "计算柔度参数t");
  EXPECT_EQ(l, "5.000");
  EXPECT_EQ(h, "0.500");
  EXPECT_FALSE(flex) << "> waits for 交互柔度参数t = 是";
}

// The menu "辅助功能" holds the window's commands in their order; its "返回",
// chosen with the mouse, leaves as the button does, the item keeping its name.
TEST(GuoWindow, TheMenuHoldsTheCommandsAndItsReturnEndsTheWindow) {
  TempDir work("egk_guo_menu");
  CBeamGuoItem item;
  std::vector<std::string> texts;
  const int result = WithWindow<CGuoMethodDlg>(
      work.Folder(), [&] { return RunGuoDialog(item, "&EGKIT_0001", nullptr); },
      [&](CGuoMethodDlg& d) {
        QMenuBar* bar = d.GetMenuBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_FALSE(bar->actions().isEmpty());
        texts.push_back(bar->actions().first()->text().toStdString());
        for (QAction* a : bar->actions().first()->menu()->actions())
          texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
        for (UINT id : {CBeamMethodDlg::IDC_TAB, CBeamMethodDlg::IDC_JOB, CBeamMethodDlg::IDC_CALC})
          EXPECT_GE(d.GetDlgItem(id)->m_hWnd->geometry().top(), bar->geometry().bottom()) << id << " under the bar";
        d.SetDlgItemText(CBeamMethodDlg::IDC_JOB, "菜单返回");
        suite_test::ChooseMenuEntry(d, CBeamMethodDlg::ID_MENU_RETURN);
        EXPECT_TRUE(d.IsEnded());
      });
  EXPECT_EQ(texts, (std::vector<std::string>{"辅助功能", "读入数据文件", "数据存盘到文件", "查看计算图形结果",
                                             "查看计算报表结果", "计算", "-", "将此例题加入模板库", "-", "返回"}));
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "") << "a name typed and left renames nothing";
}

// The tab chosen shows its page and puts the keyboard there, so Tab and the
// arrows go on in the page chosen.
TEST(WinklerWindow, ChoosingATabFocusesItsPage) {
  TempDir work("egk_winkler_focus");
  CBeamWinklerItem item;
  bool shown = false, focused = false;
  WithWindow<CWinklerMethodDlg>(work.Folder(), [&] { return RunWinklerDialog(item, "&EGKIT_0002", nullptr); },
                                [&](CWinklerMethodDlg& d) {
                                  d.GetDlgItem(CBeamMethodDlg::IDC_JOB)->SetFocus();
                                  ChooseTab(d, 1);
                                  QWidget* page = d.m_pages[1]->m_hWnd;
                                  shown = page->isVisible();
                                  QWidget* f = QApplication::focusWidget();
                                  focused = f && (f == page || page->isAncestorOf(f));
                                });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(focused);
}

// "数据存盘到文件" writes a name typed without extension as typed, and the
// window stays open on the item whose results keep their names.
TEST(GuoWindow, SavingUnderANameWithoutExtensionWritesItAsTyped) {
  TempDir work("egk_guo_saveas");
  CBeamGuoItem item;
  bool open = false;
  WithWindow<CGuoMethodDlg>(
      work.Folder(), [&] { return RunGuoDialog(item, "&EGKIT_0001", nullptr); },
      [&](CGuoMethodDlg& d) {
        suite_test::ChooseMenuEntry(d, CBeamMethodDlg::IDC_SAVE);
        open = !d.IsEnded();
      },
      [&](CDialog& f) {
        auto* file = dynamic_cast<CFileDialog*>(&f);
        if (!file) return static_cast<int>(IDCANCEL);
        file->SetPathName(work.File("梁").c_str());
        return static_cast<int>(IDOK);
      });
  EXPECT_TRUE(open);
  EXPECT_TRUE(fs::exists(work.File("梁")));
  EXPECT_FALSE(fs::exists(work.File("梁.DJL2")));
  EXPECT_EQ(std::string(item.GetRtfFileName(0).GetString()), "&EGKIT_0001_JG.RTF");
}

// Enter and Esc in a page's grid or on its buttons end nothing: only the
// window's own controls take them to its end.
TEST(GuoWindow, EnterOrEscInsideAPageEndsNothing) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    TempDir work("egk_guo_keys");
    CBeamGuoItem item;
    bool ended = true;
    WithWindow<CGuoMethodDlg>(work.Folder(), [&] { return RunGuoDialog(item, "&EGKIT_0001", nullptr); },
                              [&](CGuoMethodDlg& d) {
                                QTest::keyClick(d.m_infoPage.m_basic.m_hWnd, key);
                                QTest::keyClick(d.m_pages[0]->m_hWnd, key);
                                ended = d.IsEnded();
                              });
    EXPECT_FALSE(ended);
  }
}

// A job name typed in the window reaches the item only through "计算",
// "数据存盘到文件" and "将此例题加入模板库": every other way out keeps the name
// the item had, so the item is stored under it.
TEST(GuoWindow, AJobNameReachesTheItemOnlyThroughTheCommandsThatStoreIt) {
  const struct {
    const char* way;
    std::function<void(CGuoMethodDlg&)> leave;
    const char* stored;
  } cases[] = {
      {"返回", [](CGuoMethodDlg& d) { Press(d, CBeamMethodDlg::IDC_RETURN); }, "旧梁"},
      {"menu 返回", [](CGuoMethodDlg& d) { suite_test::ChooseMenuEntry(d, CBeamMethodDlg::ID_MENU_RETURN); }, "旧梁"},
      {"Enter", [](CGuoMethodDlg& d) { QTest::keyClick(d.GetDlgItem(CBeamMethodDlg::IDC_JOB)->m_hWnd, Qt::Key_Return); },
       "旧梁"},
      {"Esc", [](CGuoMethodDlg& d) { QTest::keyClick(d.GetDlgItem(CBeamMethodDlg::IDC_JOB)->m_hWnd, Qt::Key_Escape); },
       "旧梁"},
      {"查看计算报表结果", [](CGuoMethodDlg& d) { suite_test::ChooseMenuEntry(d, CBeamMethodDlg::IDC_VIEW_REPORT); },
       "旧梁"},
      {"查看计算图形结果", [](CGuoMethodDlg& d) { suite_test::ChooseMenuEntry(d, CBeamMethodDlg::IDC_VIEW_DRAWING); },
       "旧梁"},
      {"数据存盘到文件, then 返回",
       [](CGuoMethodDlg& d) {
         suite_test::ChooseMenuEntry(d, CBeamMethodDlg::IDC_SAVE);
         Press(d, CBeamMethodDlg::IDC_RETURN);
       },
       "新梁"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    TempDir work("egk_guo_job");
    CBeamGuoItem item;
    item.m_strName = "旧梁";
    bool ended = false;
    WithWindow<CGuoMethodDlg>(
        work.Folder(), [&] { return RunGuoDialog(item, "&EGKIT_0001", nullptr); },
        [&](CGuoMethodDlg& d) {
          d.SetDlgItemText(CBeamMethodDlg::IDC_JOB, "新梁");
          c.leave(d);
          ended = d.IsEnded();
        },
        [&](CDialog& f) {
          auto* file = dynamic_cast<CFileDialog*>(&f);
          if (!file) return static_cast<int>(IDCANCEL);
          file->SetPathName(work.File("存盘.DJL2").c_str());
          return static_cast<int>(IDOK);
        });
    EXPECT_TRUE(ended);
    EXPECT_EQ(std::string(item.m_strName.GetString()), c.stored);
  }
}

TEST(GuoWindow, PlusAddsATwentyKilonewtonForceWithItsPictureAndMinusTakesItAway) {
  TempDir work("egk_guo_loads");
  CBeamGuoItem item;
  item.span.loads.clear();
  std::string title;
  bool minusBefore = true, minusAfter = false;
  size_t afterMinus = 9;
  WithWindow<CGuoMethodDlg>(work.Folder(), [&] { return RunGuoDialog(item, "&EGKIT_0001", nullptr); },
                            [&](CGuoMethodDlg& d) {
                              ChooseTab(d, 1);
                              CBeamPage& page = *d.m_pages[1];
                              minusBefore = page.GetDlgItem(CGuoLoadPage::IDC_DELETE)->IsWindowEnabled();
                              Press(page, CGuoLoadPage::IDC_ADD);
                              title = PictureTitleShown(d);
                              minusAfter = page.GetDlgItem(CGuoLoadPage::IDC_DELETE)->IsWindowEnabled();
                              ASSERT_EQ(item.span.loads.size(), 1u);
                              EXPECT_EQ(item.span.loads[0]->kind, 0);
                              EXPECT_FLOAT_EQ(item.span.loads[0]->P1, 20.0f);
                              d.m_loadPage.m_loads.SetCurrentRow(1);
                              Press(page, CGuoLoadPage::IDC_DELETE);
                              afterMinus = item.span.loads.size();
                            });
  EXPECT_FALSE(minusBefore);
  EXPECT_TRUE(minusAfter);
  EXPECT_EQ(title, "集中力荷载示意图");
  EXPECT_EQ(afterMinus, 0u);
}

// A row clicked in the load grid leaves the picture as it is; the page's next
// refresh draws the current row's kind.
TEST(GuoWindow, TheLoadPictureFollowsTheRowOnlyAtTheNextRefresh) {
  TempDir work("egk_guo_row_picture");
  CBeamGuoItem item;
  item.span.loads.clear();
  item.span.loads.push_back(Load(0, 20, 1));
  item.span.loads.push_back(Load(1, 20, 2));
  std::string first, afterClick, afterRefresh;
  WithWindow<CGuoMethodDlg>(work.Folder(), [&] { return RunGuoDialog(item, "&EGKIT_0001", nullptr); },
                            [&](CGuoMethodDlg& d) {
                              ChooseTab(d, 1);
                              d.m_loadPage.m_loads.SetCurrentRow(1);
                              d.m_loadPage.Refresh();
                              first = PictureTitleShown(d);
                              const CRect rc = d.m_loadPage.m_loads.GetHangLieRect(2, 1);
                              suite_test::ClickThroughWindow(d.m_loadPage.m_loads.m_hWnd,
                                                             QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
                              ASSERT_EQ(d.m_loadPage.m_loads.GetCurHang(), 2);
                              afterClick = PictureTitleShown(d);
                              ChooseTab(d, 0);
                              ChooseTab(d, 1);
                              afterRefresh = PictureTitleShown(d);
                            });
  EXPECT_EQ(first, "集中力荷载示意图");
  EXPECT_EQ(afterClick, "集中力荷载示意图");
  EXPECT_EQ(afterRefresh, "力偶荷载示意图");
}

// ">" is offered with 交互柔度参数t = 是; "计算" gives t of the beam, "应用"
// stores what the grid holds, "返回" leaves the item's t alone.
TEST(GuoWindow, FlexibilityDialogComputesTAndOnlyApplyStoresIt) {
  struct Case {
    UINT button;
    float stored;
  } cases[] = {{IDOK, 10.0f}, {IDCANCEL, 3.5f}};
  for (const Case& c : cases) {
    TempDir work("egk_guo_flex");
    CBeamGuoItem item;
    item.adoptedT = 3.5f;
    std::string shown;
    bool enabled = false, formulaShown = false;
    WithWindow<CGuoMethodDlg>(
        work.Folder(), [&] { return RunGuoDialog(item, "&EGKIT_0001", nullptr); },
        [&](CGuoMethodDlg& d) {
          // 交互柔度参数t switched to 是 in its grid cell: the page's own
          // refresh, which the cell asks for, enables ">".
          d.m_infoPage.m_basic.DealChangeData(6, 4, "是");
          enabled = d.m_pages[0]->GetDlgItem(CGuoCalcInfoPage::IDC_FLEX)->IsWindowEnabled();
          if (enabled) Press(*d.m_pages[0], CGuoCalcInfoPage::IDC_FLEX);
        },
        [&](CDialog& f) {
          auto* flex = dynamic_cast<CFlexibilityDlg*>(&f);
          if (!flex) return static_cast<int>(IDCANCEL);
          auto* formula = qobject_cast<QLabel*>(f.GetDlgItem(CFlexibilityDlg::IDC_FORMULA)->m_hWnd);
          formulaShown = formula && !formula->pixmap().isNull();
          Press(f, CFlexibilityDlg::IDC_COMPUTE);
          shown = flex->m_table.Text(5, 2).GetString();
          Press(f, c.button);
          return f.GetModalResult();
        });
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(formulaShown);
    EXPECT_EQ(item.span.userT, 1);
    EXPECT_EQ(shown, "10.000");
    EXPECT_FLOAT_EQ(item.adoptedT, c.stored) << c.button;
  }
}

TEST(GuoWindow, CalculateWritesTheBookWithItsPicturesAndFourDrawingsAndCloses) {
  TempDir work("egk_guo_calc");
  CBeamGuoItem item;
  item.span.loads.clear();
  item.span.loads.push_back(Load(0, 200, 0));
  int result = -1;
  WithWindow<CGuoMethodDlg>(work.Folder(), [&] { return result = RunGuoDialog(item, "&EGKIT_0001", nullptr); },
                            [&](CGuoMethodDlg& d) {
                              d.SetDlgItemText(CBeamMethodDlg::IDC_JOB, "基础梁一");
                              Press(d, CBeamMethodDlg::IDC_CALC);
                              EXPECT_TRUE(d.IsEnded());
                            });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(std::string(item.m_strName.GetString()), "基础梁一");
  const std::string book = ReadFile(work.File("&EGKIT_0001_JG.RTF"));
  EXPECT_EQ(book.substr(0, 5), "{\\rtf");
  EXPECT_EQ(book.find("InsertDxf"), std::string::npos) << "the pictures are expanded in the stored book";
  for (const char* f : {"&EGKIT_0001_JG.DXF", "&EGKIT_0001_SJ.DXF", "&EGKIT_0001_BZ.DXF", "&EGKIT_0001_ZJJG.DXF"})
    EXPECT_TRUE(fs::exists(work.File(f))) << f;
  EXPECT_FALSE(fs::exists(work.File(".~calc_&EGKIT_0001"))) << "the staging folder is gone";
}

// A table-method window that notes the pointer its calculation ran under; told
// a failure, it fails without calculating.
class CScriptedGuoDlg : public CGuoMethodDlg {
 public:
  CScriptedGuoDlg(CBeamGuoItem& item, const char* failure) : CGuoMethodDlg(item, "&EGKIT_0001"), m_failure(failure) {}
  CString RunCalculation() override {
    const QCursor* c = QApplication::overrideCursor();
    m_bWaitCursor = c && c->shape() == Qt::WaitCursor;
    return m_failure.IsEmpty() ? CGuoMethodDlg::RunCalculation() : m_failure;
  }
  CString m_failure;
  bool m_bWaitCursor = false;
};

// The hourglass stands while the calculation runs, and only then, whether it
// ends in results or in a failure.
TEST(GuoWindow, TheCalculationRunsUnderTheWaitCursor) {
  for (const char* failure : {"", "计算失败 !"}) {
    SCOPED_TRACE(failure);
    TempDir work("egk_guo_cursor");
    CBeamGuoItem item;
    CScriptedGuoDlg dlg(item, failure);
    bool ended = false;
    WithWindow<CGuoMethodDlg>(work.Folder(), [&] { return static_cast<int>(dlg.DoModal()); },
                              [&](CGuoMethodDlg& d) {
                                Press(d, CBeamMethodDlg::IDC_CALC);
                                ended = d.IsEnded();
                              });
    EXPECT_TRUE(dlg.m_bWaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ended, *failure == 0);
  }
}

// A calculation the item refuses keeps the window open and the previous results.
TEST(GuoWindow, ARefusedCalculationStaysOpenAndKeepsThePreviousBook) {
  TempDir work("egk_guo_refused");
  suite_test::WriteFile(work.File("&EGKIT_0001_JG.RTF"), "{\\rtf1 old}");
  CBeamGuoItem item;
  item.span.segmentCount = 0;  // refused by the item's check
  bool stayed = false;
  std::vector<std::string> boxes;
  WithWindow<CGuoMethodDlg>(
      work.Folder(), [&] { return RunGuoDialog(item, "&EGKIT_0001", nullptr); },
      [&](CGuoMethodDlg& d) {
        Press(d, CBeamMethodDlg::IDC_CALC);
        stayed = !d.IsEnded();
      },
      nullptr, &boxes);
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(boxes.empty());
  EXPECT_EQ(ReadFile(work.File("&EGKIT_0001_JG.RTF")), "{\\rtf1 old}");
}

// ---- Winkler ------------------------------------------------------------------------------

CBeamWinklerItem TwoSpans() {
  CBeamWinklerItem item;
  item.spans.resize(1);
  item.spans[0].length = 6;
  item.spans[0].loads.clear();
  item.spans.push_back(item.spans[0]);
  item.spans[1].length = 4;
  item.spans[0].loads.push_back(Load(0, 100, 3));
  item.spans[1].loads.push_back(Load(0, 50, 3.5f));
  item.supports = {0, 0, 0};
  item.currentSpan = 0;
  return item;
}

// The Winkler window's sketch stands in its own control 202 and is taller
// than the other two windows' sketch, its tab lower by a little more.
TEST(WinklerWindow, ItsSketchIsTallerAndItsTabLowerThanTheOtherWindows) {
  TempDir work("egk_winkler_frame");
  struct Frame {
    bool found = false, other = true;
    int sketchHeight = 0, tabTop = 0, pageBottom = 0;
  };
  auto measure = [](CBeamMethodDlg& d, UINT sketch, UINT otherSketch, Frame& f) {
    CWnd* s = d.GetDlgItem(sketch);
    f.found = s != nullptr;
    f.other = d.GetDlgItem(otherSketch) != nullptr;
    if (s) f.sketchHeight = s->m_hWnd->height();
    f.tabTop = d.GetDlgItem(CBeamMethodDlg::IDC_TAB)->m_hWnd->geometry().top();
    f.pageBottom = d.m_pages[0]->m_hWnd->geometry().bottom();
  };
  Frame guo, winkler;
  CBeamGuoItem g;
  CBeamWinklerItem w;
  WithWindow<CGuoMethodDlg>(work.Folder(), [&] { return RunGuoDialog(g, "&EGKIT_0001", nullptr); },
                            [&](CGuoMethodDlg& d) { measure(d, CBeamMethodDlg::IDC_PREVIEW, 202, guo); });
  WithWindow<CWinklerMethodDlg>(work.Folder(), [&] { return RunWinklerDialog(w, "&EGKIT_0002", nullptr); },
                                [&](CWinklerMethodDlg& d) { measure(d, 202, CBeamMethodDlg::IDC_PREVIEW, winkler); });
  EXPECT_TRUE(guo.found);
  EXPECT_FALSE(guo.other);
  EXPECT_TRUE(winkler.found);
  EXPECT_FALSE(winkler.other);
  // 5 dialog units taller, the tab 7 lower: the gap between them grows too.
  EXPECT_EQ(winkler.sketchHeight - guo.sketchHeight, 10);
  EXPECT_EQ(winkler.tabTop - guo.tabTop, 14);
  EXPECT_EQ(winkler.pageBottom, guo.pageBottom) << "the pages end where the other windows' do";
}

TEST(WinklerWindow, TwoSpansShowThreeRowsTheLastWithDashes) {
  TempDir work("egk_winkler_rows");
  CBeamWinklerItem item = TwoSpans();
  int rows = 0;
  std::string dash, support;
  WithWindow<CWinklerMethodDlg>(work.Folder(), [&] { return RunWinklerDialog(item, "&EGKIT_0001", nullptr); },
                                [&](CWinklerMethodDlg& d) {
                                  rows = d.m_spanPage.m_spans.GetHangNum();
                                  dash = d.m_spanPage.m_spans.Text(3, 2).GetString();
                                  support = d.m_spanPage.m_spans.Text(3, 11).GetString();
                                });
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(dash, "---");
  EXPECT_EQ(support, "自由");
}

// "+" appends a copy of the last span with its loads and repeats the end
// support at the new end; with one span "-" is off.
TEST(WinklerWindow, PlusCopiesTheLastSpanWithItsLoadsAndKeepsTheEndSupportAtTheEnd) {
  struct Case {
    std::vector<int> supports, grown;
  } cases[] = {{{2, 0}, {2, 0, 0}}, {{0, 2}, {0, 2, 2}}};
  for (const Case& c : cases) {
    TempDir work("egk_winkler_add_span");
    CBeamWinklerItem item;
    item.spans.resize(1);
    item.spans[0].length = 6;
    item.spans[0].loads.clear();
    item.spans[0].loads.push_back(Load(1, 20, 1, 30, 4));
    item.supports = c.supports;
    item.currentSpan = 0;
    bool deleteEnabled = true;
    WithWindow<CWinklerMethodDlg>(work.Folder(), [&] { return RunWinklerDialog(item, "&EGKIT_0001", nullptr); },
                                  [&](CWinklerMethodDlg& d) {
                                    deleteEnabled = d.m_pages[0]->GetDlgItem(CWinklerSpanPage::IDC_DELETE_SPAN)
                                                        ->IsWindowEnabled();
                                    Press(*d.m_pages[0], CWinklerSpanPage::IDC_ADD_SPAN);
                                  });
    EXPECT_FALSE(deleteEnabled) << "one span";
    ASSERT_EQ(item.spans.size(), 2u);
    EXPECT_EQ(item.supports, c.grown);
    EXPECT_FLOAT_EQ(item.spans[1].length, 6);
    ASSERT_EQ(item.spans[1].loads.size(), 1u);
    EXPECT_FLOAT_EQ(item.spans[1].loads[0]->P2, 30);
    EXPECT_FLOAT_EQ(item.spans[1].loads[0]->X2, 4);
    EXPECT_EQ(item.spans[0].loads.size(), 1u);
  }
}

// "-" takes away the last span with its loads at once; the current span
// moves back onto the beam. Either button leaves the last calculation's
// elements behind, so the sketch no longer sizes its diagrams by them.
TEST(WinklerWindow, MinusDeletesTheLastSpanAndBothButtonsDiscardTheLastElements) {
  struct Case {
    UINT button;
    int current;
    size_t spans;
    int currentAfter;
  } cases[] = {{CWinklerSpanPage::IDC_DELETE_SPAN, 2, 2, 1},
               {CWinklerSpanPage::IDC_DELETE_SPAN, 0, 2, 0},
               {CWinklerSpanPage::IDC_ADD_SPAN, 2, 4, 2}};
  for (const Case& c : cases) {
    TempDir work("egk_winkler_delete_span");
    CBeamWinklerItem item = TwoSpans();
    item.spans.push_back(item.spans[1]);
    item.supports = {2, 0, 0, 1};
    item.currentSpan = c.current;
    item.members.resize(3);
    item.members[1].Mi = 500;
    std::vector<std::string> boxes;
    WithWindow<CWinklerMethodDlg>(
        work.Folder(), [&] { return RunWinklerDialog(item, "&EGKIT_0001", nullptr); },
        [&](CWinklerMethodDlg& d) { Press(*d.m_pages[0], c.button); }, nullptr, &boxes, IDNO);
    SCOPED_TRACE(c.button * 10 + c.current);
    ASSERT_EQ(item.spans.size(), c.spans);
    EXPECT_EQ(item.supports.size(), c.spans + 1);
    EXPECT_EQ(item.currentSpan, c.currentAfter);
    EXPECT_TRUE(item.members.empty());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
  }
}

// A click on the second row of the span grid makes span 2 current and the
// sketch, which marks the current span, is drawn again.
// (The same for the interaction method's span grid.)
CBeamGrid& SpanGridOf(CWinklerMethodDlg& d) { return d.m_spanPage.m_spans; }
CBeamGrid& SpanGridOf(CInteractMethodDlg& d) { return d.m_basicPage.m_spans; }
template <class D>
bool SecondRowRedraws(D& d) {
  const CBase_SGT* before = d.m_pPreview.get();
  CBeamGrid& spans = SpanGridOf(d);
  suite_test::ShowForInput(spans.m_hWnd->window());
  const CPoint mid = spans.GetHangLieRect(2, 1).CenterPoint();
  suite_test::ClickThroughWindow(spans.m_hWnd, QPoint(mid.x, mid.y));
  return d.m_pPreview.get() != before;
}

TEST(WinklerWindow, ChoosingASpanInItsGridRedrawsTheSketch) {
  TempDir work("egk_winkler_grid_row");
  CBeamWinklerItem item = TwoSpans();
  bool redrawn = false;
  WithWindow<CWinklerMethodDlg>(work.Folder(), [&] { return RunWinklerDialog(item, "&EGKIT_0001", nullptr); },
                                [&](CWinklerMethodDlg& d) { redrawn = SecondRowRedraws(d); });
  EXPECT_EQ(item.currentSpan, 1);
  EXPECT_TRUE(redrawn);

  TempDir work2("egk_interact_grid_row");
  CBeamInteractItem interact;
  interact.spans.resize(2);
  interact.currentSpan = 0;
  redrawn = false;
  WithWindow<CInteractMethodDlg>(work2.Folder(), [&] { return RunInteractDialog(interact, "&EGKIT_0003", nullptr); },
                                 [&](CInteractMethodDlg& d) { redrawn = SecondRowRedraws(d); });
  EXPECT_EQ(interact.currentSpan, 1);
  EXPECT_TRUE(redrawn) << "interaction";
}

// The other page follows the span chosen in the span grid only when its tab
// is chosen: the grid's row changes the sketch alone.
TEST(WinklerWindow, ASpanChosenInItsGridReachesTheOtherPageOnTheTabChange) {
  TempDir work("egk_winkler_row_other_page");
  CBeamWinklerItem item = TwoSpans();
  std::string before, afterRow, afterTab;
  WithWindow<CWinklerMethodDlg>(work.Folder(), [&] { return RunWinklerDialog(item, "&EGKIT_0001", nullptr); },
                                [&](CWinklerMethodDlg& d) {
                                  const auto row1 = [&] {
                                    std::string t;
                                    for (int lie = 1; lie <= 6; ++lie) t += std::string(d.m_otherPage.m_loads.Text(1, lie).GetString()) + "|";
                                    return t;
                                  };
                                  before = row1();
                                  ASSERT_TRUE(SecondRowRedraws(d));
                                  afterRow = row1();
                                  ChooseTab(d, 1);
                                  afterTab = row1();
                                });
  EXPECT_EQ(item.currentSpan, 1);
  EXPECT_EQ(afterRow, before);
  EXPECT_NE(afterTab, before);
  EXPECT_NE(afterTab.find("50"), std::string::npos) << afterTab;
}

// Inside span 2 it becomes current; left of the beam, right of it or on the
// boundary between the spans nothing changes.
TEST(WinklerWindow, AClickInsideASpanMakesItCurrentAndNowhereElse) {
  TempDir work("egk_winkler_click");
  CBeamWinklerItem item = TwoSpans();
  int inside = -1, boundary = -1, outside = -1;
  std::string loadShown;
  WithWindow<CWinklerMethodDlg>(work.Folder(), [&] { return RunWinklerDialog(item, "&EGKIT_0001", nullptr); },
                                [&](CWinklerMethodDlg& d) {
                                  const float s = item.base.drawScale;
                                  ClickSketch(d, s * 8);
                                  inside = item.currentSpan;
                                  loadShown = d.m_otherPage.m_loads.Text(1, 4).GetString();
                                  d.PreviewClick(s * 6);
                                  boundary = item.currentSpan;
                                  item.currentSpan = 0;
                                  d.PreviewClick(-s);
                                  d.PreviewClick(s * 11);
                                  outside = item.currentSpan;
                                });
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(loadShown, "50.00") << "the load page shows the new current span";
  EXPECT_EQ(boundary, 1);
  EXPECT_EQ(outside, 0);
}

// A span length typed in the span grid takes away every load of the current
// span (the one the load grid shows), also when the row typed in is another
// span's; the other spans keep their loads. Nothing is asked.
TEST(WinklerWindow, ALengthEditDeletesTheLoadsOfTheCurrentSpan) {
  struct Case {
    int editedRow, current;
    size_t span1Loads, span2Loads;
  } cases[] = {{2, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 0}};
  for (const Case& c : cases) {
    TempDir work("egk_winkler_length");
    CBeamWinklerItem item = TwoSpans();
    item.currentSpan = c.current;
    std::vector<std::string> boxes;
    WithWindow<CWinklerMethodDlg>(
        work.Folder(), [&] { return RunWinklerDialog(item, "&EGKIT_0001", nullptr); },
        [&](CWinklerMethodDlg& d) { d.m_spanPage.m_spans.DealChangeData(c.editedRow, 2, "2.5"); }, nullptr, &boxes, IDNO);
    SCOPED_TRACE(c.editedRow * 10 + c.current);
    EXPECT_FLOAT_EQ(item.spans[static_cast<size_t>(c.editedRow - 1)].length, 2.5f);
    EXPECT_EQ(item.spans[0].loads.size(), c.span1Loads);
    ASSERT_EQ(item.spans[1].loads.size(), c.span2Loads);
    if (c.span2Loads) {
      EXPECT_FLOAT_EQ(item.spans[1].loads[0]->X1, 3.5f) << "a load of another span is left as it was";
    }
    EXPECT_TRUE(boxes.empty());
  }
}

// The load grid's rules on a span 8 m long.
TEST(WinklerWindow, LoadGridKeepsLoadsOnTheirSpan) {
  struct Case {
    int kind;
    float X1, X2;
    int lie;
    const char* typed;
    float wantX1, wantX2;
  } cases[] = {
      {1, 0, 8, 6, "9", 0, 8},      // a distributed load starting beyond the span is refused
      {0, 4, 0, 6, "9", 8, 0},      // a force beyond it goes to the end
      {1, 0, 5, 6, "6", 6, 2},      // the length follows a start moved right
      {1, 2, 1, 7, "10", 2, 6},     // a length past the end is cut at it
      {0, 4, 0, 6, "-1", 0, 0},     // before the start it goes to the start
      {1, 0, 0, 6, "8", 8, 0},      // a load of no length may start at the end
      {1, 0, 3, 6, "8", 0, 3},      // one with a length may not, and keeps it
  };
  for (const Case& c : cases) {
    TempDir work("egk_winkler_loads");
    CBeamWinklerItem item;
    item.spans.resize(1);
    item.spans[0].length = 8;
    item.spans[0].loads.clear();
    item.spans[0].loads.push_back(Load(c.kind, 20, c.X1, 20, c.X2));
    item.supports = {0, 0};
    item.currentSpan = 0;
    WithWindow<CWinklerMethodDlg>(work.Folder(), [&] { return RunWinklerDialog(item, "&EGKIT_0001", nullptr); },
                                  [&](CWinklerMethodDlg& d) { d.m_otherPage.m_loads.DealChangeData(1, c.lie, c.typed); });
    EXPECT_FLOAT_EQ(item.spans[0].loads[0]->X1, c.wantX1) << c.typed;
    EXPECT_FLOAT_EQ(item.spans[0].loads[0]->X2, c.wantX2) << c.typed;
  }
  // The form switched: the defaults of the new form on this span.
  CBeamWinklerItem item;
  item.spans.resize(1);
  item.spans[0].length = 8;
  item.spans[0].loads.clear();
  item.spans[0].loads.push_back(Load(0, 50, 1));
  item.supports = {0, 0};
  item.currentSpan = 0;
  TempDir work("egk_winkler_form");
  WithWindow<CWinklerMethodDlg>(work.Folder(), [&] { return RunWinklerDialog(item, "&EGKIT_0001", nullptr); },
                                [&](CWinklerMethodDlg& d) {
                                  d.m_otherPage.m_loads.DealChangeData(1, 3, "分布荷载");
                                  const CBeamLoad& l = *item.spans[0].loads[0];
                                  EXPECT_EQ(l.kind, 1);
                                  EXPECT_FLOAT_EQ(l.P2, 20);
                                  EXPECT_FLOAT_EQ(l.X2, 8);
                                  d.m_otherPage.m_loads.DealChangeData(1, 3, "集中荷载");
                                  EXPECT_FLOAT_EQ(l.X1, 4);
                                  EXPECT_FLOAT_EQ(l.P2, 0);
                                });
}

TEST(WinklerWindow, PlusPutsATwentyKilonewtonForceAtMidSpanAndCalculateWritesTheBook) {
  TempDir work("egk_winkler_calc");
  CBeamWinklerItem item;
  item.currentSpan = 0;
  item.spans[0].loads.clear();
  int result = -1;
  bool minusBefore = true;
  WithWindow<CWinklerMethodDlg>(work.Folder(), [&] { return result = RunWinklerDialog(item, "&EGKIT_0002", nullptr); },
                                [&](CWinklerMethodDlg& d) {
                                  ChooseTab(d, 1);
                                  minusBefore = d.m_pages[1]->GetDlgItem(CWinklerOtherPage::IDC_DELETE)->IsWindowEnabled();
                                  Press(*d.m_pages[1], CWinklerOtherPage::IDC_ADD);
                                  Press(d, CBeamMethodDlg::IDC_CALC);
                                });
  EXPECT_FALSE(minusBefore);
  ASSERT_EQ(item.spans[0].loads.size(), 1u);
  EXPECT_FLOAT_EQ(item.spans[0].loads[0]->X1, item.spans[0].length / 2);
  EXPECT_FLOAT_EQ(item.spans[0].loads[0]->P1, 20.0f);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(ReadFile(work.File("&EGKIT_0002_JG.RTF")).substr(0, 5), "{\\rtf");
  EXPECT_TRUE(fs::exists(work.File("&EGKIT_0002_JG.DXF")));
}

// ---- interaction -----------------------------------------------------------------------------

TEST(InteractWindow, OnTheLoadTabClicksBesideTheBeamChooseTheEdgeLoadsAndInsideASpan) {
  TempDir work("egk_interact_click");
  CBeamInteractItem item;
  item.spans.resize(2);
  item.spans[1].length = 5;
  item.currentLoadGroup = 2;
  int left = -1, right = -1, span = -1, onBasic = -1, currentSpan = -1;
  WithWindow<CInteractMethodDlg>(work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
                                 [&](CInteractMethodDlg& d) {
                                   const float s = item.base.drawScale;
                                   d.PreviewClick(-s);  // on the basic tab nothing
                                   onBasic = item.currentLoadGroup;
                                   ChooseTab(d, 1);
                                   EXPECT_EQ(item.sketchSelector, 1) << "the load tab draws the load sketch";
                                   QWidget* pane = d.m_preview.m_hWnd;
                                   suite_test::ClickThroughWindow(pane, QPoint(2, pane->height() / 2));
                                   left = item.currentLoadGroup;
                                   suite_test::ClickThroughWindow(pane, QPoint(pane->width() - 2, pane->height() / 2));
                                   right = item.currentLoadGroup;
                                   ClickSketch(d, s * 12);
                                   span = item.currentLoadGroup;
                                   currentSpan = item.currentSpan;
                                 });
  EXPECT_EQ(onBasic, 2);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(span, 3) << "span 2's loads";
  EXPECT_EQ(currentSpan, 0) << "the load tab leaves the current span";
}

// The beam's right end is where its spans end, however short: a beam of no
// length read from a file has both edges at 0, and a click just right of it
// chooses the right edge load.
TEST(InteractWindow, ABeamOfNoLengthHasItsRightEdgeRightOfZero) {
  TempDir work("egk_interact_no_length");
  CBeamInteractItem item;
  item.spans.resize(1);
  item.spans[0].length = 0;
  item.currentLoadGroup = 2;
  int afterClick = -1;
  WithWindow<CInteractMethodDlg>(work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
                                 [&](CInteractMethodDlg& d) {
                                   ChooseTab(d, 1);
                                   d.PreviewClick(0.0005f * item.base.drawScale);
                                   afterClick = item.currentLoadGroup;
                                 });
  EXPECT_EQ(afterClick, 1);
}

// The item knows the tab shown, and the window always opens on the first;
// a click inside a span chooses whose loads are edited on the load tab and
// the current span on the other two, where a click beside the beam does nothing.
TEST(InteractWindow, TheItemKnowsItsTabAndAClickChoosesByIt) {
  const struct {
    int tab, loadGroupAfterSpan, spanAfterSpan, loadGroupAfterLeft;
  } cases[] = {{0, 2, 1, 2}, {1, 3, 0, 0}, {2, 2, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    TempDir work("egk_interact_tab");
    CBeamInteractItem item;
    item.spans.resize(2);
    item.spans[1].length = 5;
    item.currentLoadGroup = 2;
    item.sketchSelector = 1;  // the load tab was shown when the item was last edited
    int opened = -1, tab = -1, groupAfterSpan = -1, spanAfterSpan = -1, groupAfterLeft = -1;
    WithWindow<CInteractMethodDlg>(work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
                                   [&](CInteractMethodDlg& d) {
                                     opened = item.sketchSelector;
                                     const float s = item.base.drawScale;
                                     if (c.tab != 0) ChooseTab(d, c.tab);
                                     tab = item.sketchSelector;
                                     ClickSketch(d, s * 12);
                                     groupAfterSpan = item.currentLoadGroup;
                                     spanAfterSpan = item.currentSpan;
                                     d.PreviewClick(-s);
                                     groupAfterLeft = item.currentLoadGroup;
                                   });
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(tab, c.tab);
    EXPECT_EQ(groupAfterSpan, c.loadGroupAfterSpan);
    EXPECT_EQ(spanAfterSpan, c.spanAfterSpan);
    EXPECT_EQ(groupAfterLeft, c.loadGroupAfterLeft);
  }
}

// The picture the load page shows, as the engineer sees it: a disabled
// picture holding an image, and the id of that image (0 when it holds none).
int ShownLoadPicture(const CInteractMethodDlg& d) {
  CWnd* w = d.m_loadPage.GetDlgItem(CInteractLoadPage::IDC_PICTURE);
  auto* label = w ? qobject_cast<QLabel*>(w->m_hWnd) : nullptr;
  if (!label || label->isEnabled() || label->pixmap().isNull()) return 0;
  return d.m_loadPage.ShownPicture();
}

// "+" on the load tab adds a 20 kN force halfway along the chosen list's
// reference length (the end span beside an edge load), and the picture shows
// the load of the row clicked in the load grid.
TEST(InteractWindow, PlusAddsAForceOfTheChosenListAndThePictureShowsTheRowClicked) {
  TempDir work("egk_interact_plus");
  CBeamInteractItem item;
  item.spans.resize(2);
  item.spans[0].length = 8;
  item.spans[1].length = 5;
  item.spans[1].loads.clear();
  item.leftEdgeLoads.clear();
  std::string leftForce, leftBand, spanForce;
  WithWindow<CInteractMethodDlg>(
      work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
      [&](CInteractMethodDlg& d) {
        ChooseTab(d, 1);
        QWidget* pane = d.m_preview.m_hWnd;
        suite_test::ClickThroughWindow(pane, QPoint(2, pane->height() / 2));
        ASSERT_EQ(item.currentLoadGroup, 0);
        CBeamPage& page = *d.m_pages[1];
        Press(page, CInteractLoadPage::IDC_ADD);
        ASSERT_EQ(item.leftEdgeLoads.size(), 1u);
        const CBeamLoad& l = *item.leftEdgeLoads[0];
        EXPECT_EQ(l.kind, 0);
        EXPECT_FLOAT_EQ(l.P1, 20);
        EXPECT_FLOAT_EQ(l.P2, 20);
        EXPECT_FLOAT_EQ(l.X1, 4) << "half the first span";
        EXPECT_FLOAT_EQ(l.X2, 1.6f);
        const auto clickRow = [&](int row) {
          const CRect rc = d.m_loadPage.m_loads.GetHangLieRect(row, 1);
          suite_test::ClickThroughWindow(d.m_loadPage.m_loads.m_hWnd, QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
        };
        Press(page, CInteractLoadPage::IDC_ADD);
        ASSERT_EQ(item.leftEdgeLoads.size(), 2u);
        item.leftEdgeLoads[1]->kind = 1;  // as its kind cell would set it
        clickRow(2);
        leftBand = ShownLoadPicture(d) == 3011 ? "shown" : "missing";
        clickRow(1);
        leftForce = ShownLoadPicture(d) == 3022 ? "shown" : "missing";
        ClickSketch(d, item.base.drawScale * 10);
        ASSERT_EQ(item.currentLoadGroup, 3);
        Press(page, CInteractLoadPage::IDC_ADD);
        ASSERT_EQ(item.spans[1].loads.size(), 1u);
        EXPECT_FLOAT_EQ(item.spans[1].loads[0]->X1, 2.5f);
        EXPECT_FLOAT_EQ(item.spans[1].loads[0]->X2, 1.0f);
        clickRow(1);
        spanForce = ShownLoadPicture(d) == 2013 ? "shown" : "missing";
      });
  EXPECT_EQ(leftForce, "shown");
  EXPECT_EQ(leftBand, "shown");
  EXPECT_EQ(spanForce, "shown");
}

// A click beside the beam on the load tab turns the load page to that edge's
// loads: its picture follows the edge chosen, the sketch is not redrawn.
TEST(InteractWindow, AnEdgeChosenInTheSketchShowsItsLoadPictureWithoutRedrawingTheSketch) {
  TempDir work("egk_interact_edge_picture");
  CBeamInteractItem item;
  item.spans[0].loads.clear();
  item.spans[0].loads.push_back(Load(2, 10, 0));
  item.leftEdgeLoads.clear();
  item.leftEdgeLoads.push_back(Load(0, 30, 2));
  item.rightEdgeLoads.clear();
  item.rightEdgeLoads.push_back(Load(0, 30, 2));
  item.currentLoadGroup = 2;
  std::string spanPicture, leftPicture, rightPicture;
  bool sketchKept = false;
  WithWindow<CInteractMethodDlg>(work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
                                 [&](CInteractMethodDlg& d) {
                                   ChooseTab(d, 1);
                                   const CRect rc = d.m_loadPage.m_loads.GetHangLieRect(1, 1);
                                   suite_test::ClickThroughWindow(d.m_loadPage.m_loads.m_hWnd,
                                                                  QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
                                   spanPicture = ShownLoadPicture(d) == 3019 ? "shown" : "missing";
                                   const CBase_SGT* sketch = d.m_pPreview.get();
                                   QWidget* pane = d.m_preview.m_hWnd;
                                   suite_test::ClickThroughWindow(pane, QPoint(2, pane->height() / 2));
                                   EXPECT_EQ(item.currentLoadGroup, 0);
                                   leftPicture = ShownLoadPicture(d) == 3022 ? "shown" : "missing";
                                   suite_test::ClickThroughWindow(pane, QPoint(pane->width() - 2, pane->height() / 2));
                                   EXPECT_EQ(item.currentLoadGroup, 1);
                                   rightPicture = ShownLoadPicture(d) == 3023 ? "shown" : "missing";
                                   sketchKept = d.m_pPreview.get() == sketch;
                                 });
  EXPECT_EQ(spanPicture, "shown");
  EXPECT_EQ(leftPicture, "shown");
  EXPECT_EQ(rightPicture, "shown");
  EXPECT_TRUE(sketchKept);
}

// A load's kind chosen in its cell lists the kinds' pictures and the page's
// picture follows the new kind without another click.
TEST(InteractWindow, AKindChosenInTheLoadGridRedrawsThePicture) {
  struct Case {
    int choice;
    const char* kind;
    int before, after;
    std::vector<int> pictures;
  } cases[] = {{0, "分布荷载", 3022, 3011, {3007, 132}}, {2, "集中力偶", 2013, 3018, {3007, 125, 127, 130, 131, 132}}};
  for (const Case& c : cases) {
    TempDir work("egk_interact_kind_picture");
    CBeamInteractItem item;
    item.spans[0].length = 6;
    item.spans[0].loads.clear();
    item.spans[0].loads.push_back(Load(0, 10, 1));
    item.leftEdgeLoads.push_back(Load(0, 10, 1));
    item.currentLoadGroup = c.choice;
    int before = 0, after = 0, drawnEntries = -1;
    std::vector<int> pictures;
    WithWindow<CInteractMethodDlg>(work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
                                   [&](CInteractMethodDlg& d) {
                                     ChooseTab(d, 1);
                                     const CRect rc = d.m_loadPage.m_loads.GetHangLieRect(1, 1);
                                     suite_test::ClickThroughWindow(d.m_loadPage.m_loads.m_hWnd,
                                                                    QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
                                     before = ShownLoadPicture(d);
                                     pictures = d.m_loadPage.m_loads.GetCell(1, 3)->GetEntryPictures();
                                     // The drop-down lists the kinds as pictures.
                                     if (CComboBox* combo = d.m_loadPage.m_loads.GetComboPtr(1, 3))
                                       if (auto* box = qobject_cast<QComboBox*>(combo->m_hWnd)) {
                                         drawnEntries = 0;
                                         for (int i = 0; i < box->count(); ++i) drawnEntries += !box->itemIcon(i).isNull();
                                       }
                                     d.m_loadPage.m_loads.DealChangeData(1, 3, c.kind);
                                     after = ShownLoadPicture(d);
                                   });
    SCOPED_TRACE(c.choice);
    EXPECT_EQ(before, c.before);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(pictures, c.pictures);
    EXPECT_EQ(drawnEntries, static_cast<int>(c.pictures.size()));
  }
}

// The load page's picture is chosen by the list and the current row's kind:
// each edge has its force and band, a span its six kinds.
TEST(InteractWindow, TheLoadPictureIsTheOneOfTheChosenListAndTheRowsKind) {
  struct Case {
    int choice, kind, picture;
  } cases[] = {{1, 1, 3024}, {1, 0, 3023}, {0, 1, 3011}, {2, 4, 3021}, {2, 2, 3019}, {2, 3, 3020}, {2, 5, 3017}};
  for (const Case& c : cases) {
    TempDir work("egk_interact_load_bitmap");
    CBeamInteractItem item;
    item.spans[0].length = 6;
    item.spans[0].loads.clear();
    item.spans[0].loads.push_back(Load(c.choice == 2 ? c.kind : 0, 10, 1));
    item.leftEdgeLoads.clear();
    item.leftEdgeLoads.push_back(Load(c.choice == 0 ? c.kind : 0, 10, 1));
    item.rightEdgeLoads.clear();
    item.rightEdgeLoads.push_back(Load(c.choice == 1 ? c.kind : 0, 10, 1));
    item.currentLoadGroup = c.choice;
    int shown = -1;
    WithWindow<CInteractMethodDlg>(work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
                                   [&](CInteractMethodDlg& d) {
                                     ChooseTab(d, 1);
                                     const CRect rc = d.m_loadPage.m_loads.GetHangLieRect(1, 1);
                                     suite_test::ClickThroughWindow(d.m_loadPage.m_loads.m_hWnd,
                                                                    QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
                                     shown = ShownLoadPicture(d);
                                   });
    EXPECT_EQ(shown, c.picture) << c.choice << " " << c.kind;
  }
}

// The section button of span 1: OK copies the edited section in, Cancel leaves it.
// "+" on the basic page appends a copy of the last span: length, section,
// right support and loads.
TEST(InteractWindow, PlusCopiesTheLastSpanWithItsSectionSupportAndLoads) {
  TempDir work("egk_interact_add_span");
  CBeamInteractItem item;
  item.spans.resize(1);
  CBeamSpanEx& last = item.spans[0];
  last.length = 7, last.rightSupport = 1, last.section.m_nType = 2;
  last.ClearLoads();
  last.loads.push_back(Load(5, 15, 1, 25, 3));
  WithWindow<CInteractMethodDlg>(work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
                                 [&](CInteractMethodDlg& d) { Press(*d.m_pages[0], CInteractBasicPage::IDC_ADD_SPAN); });
  ASSERT_EQ(item.spans.size(), 2u);
  const CBeamSpanEx& added = item.spans[1];
  EXPECT_FLOAT_EQ(added.length, 7);
  EXPECT_EQ(added.rightSupport, 1);
  EXPECT_EQ(added.section.m_nType, 2);
  ASSERT_EQ(added.loads.size(), 1u);
  EXPECT_EQ(added.loads[0]->kind, 5);
  EXPECT_FLOAT_EQ(added.loads[0]->X2, 3);
  EXPECT_EQ(item.spans[0].loads.size(), 1u);
}

TEST(InteractWindow, SectionDialogOkCopiesTheSectionAndCancelLeavesIt) {
  struct Case {
    UINT button;
    int type;
  } cases[] = {{IDOK, 5}, {IDCANCEL, 1}};
  for (const Case& c : cases) {
    TempDir work("egk_interact_section");
    CBeamInteractItem item;
    item.spans[0].section.m_nType = 1;
    std::string shown;
    bool opened = false, sketchKept = false;
    WithWindow<CInteractMethodDlg>(
        work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
        [&](CInteractMethodDlg& d) {
          const CBase_SGT* sketch = d.m_pPreview.get();
          QWidget* g = d.m_basicPage.m_spans.m_hWnd;
          const CRect rc = d.m_basicPage.m_spans.GetHangLieRect(1, 3);
          suite_test::ClickThroughWindow(g, QPoint(rc.right - 8, (rc.top + rc.bottom) / 2));
          shown = d.m_basicPage.m_spans.Text(1, 3).GetString();
          // The page's grids follow the section; the sketch waits for the next change.
          sketchKept = d.m_pPreview.get() == sketch;
        },
        [&](CDialog& s) {
          auto* sec = dynamic_cast<CSpanSectionDlg*>(&s);
          if (!sec) return static_cast<int>(IDCANCEL);
          opened = true;
          // The picture beside the sizes follows the section's kind.
          EXPECT_EQ(sec->ShownPicture(), 284);
          sec->m_table.DealChangeData(1, 2, "圆形");
          EXPECT_EQ(sec->m_section.m_nType, 5);
          EXPECT_EQ(sec->ShownPicture(), 3015);
          auto* picture = qobject_cast<QLabel*>(s.GetDlgItem(CSpanSectionDlg::IDC_PICTURE)->m_hWnd);
          EXPECT_TRUE(picture && !picture->pixmap().isNull());
          Press(s, c.button);
          return s.GetModalResult();
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(item.spans[0].section.m_nType, c.type);
    EXPECT_EQ(shown, c.type == 5 ? "圆形" : "矩形");
    EXPECT_TRUE(sketchKept);
  }
}

// Clicks a cell of a grid through its window and types the text with Enter.
void TypeIntoCell(CTableWnd& g, int hang, int lie, const std::string& text) {
  const CRect rc = g.GetHangLieRect(hang, lie);
  suite_test::ClickThroughWindow(g.m_hWnd, QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
  ASSERT_TRUE(g.IsEditing()) << hang << "," << lie;
  QTest::keyClick(g.GetEditWidget(), Qt::Key_A, Qt::ControlModifier);
  suite_test::TypeThroughWindow(g.m_hWnd->window()->windowHandle(), text);
}

// The I section's haunch heights dh and dh' have their cells: at 0 a section
// typed 400 high keeps its 400 (the 100 mm defaults raised it to 500 unseen);
// a haunch that does not fit raises the height and the message line says so;
// a negative height is refused at the cell's limit.
TEST(InteractWindow, SectionHaunchCellsAndTheRaisedHeightAreShown) {
  TempDir work("egk_interact_haunch");
  CBeamInteractItem item;
  item.spans[0].section.m_nType = 1;
  std::vector<std::string> boxes;
  std::string labels, noteAfterFit, noteAfterRaise;
  float area = 0, raisedH = 0;
  std::string shot;
  WithWindow<CInteractMethodDlg>(
      work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
      [&](CInteractMethodDlg& d) {
        const CRect rc = d.m_basicPage.m_spans.GetHangLieRect(1, 3);
        suite_test::ClickThroughWindow(d.m_basicPage.m_spans.m_hWnd, QPoint(rc.right - 8, (rc.top + rc.bottom) / 2));
      },
      [&](CDialog& s) {
        auto* sec = dynamic_cast<CSpanSectionDlg*>(&s);
        if (!sec) return static_cast<int>(IDCANCEL);
        suite_test::ShowForInput(s.m_hWnd);
        CSectionSizeTable& g = sec->m_table;
        g.DealChangeData(1, 2, "工字形");
        labels = std::string(g.Text(5, 1).GetString()) + "|" + g.Text(5, 3).GetString();
        CWnd* note = s.GetDlgItem(CSpanSectionDlg::IDC_NOTE);
        // hf, hf' 150 and no haunches: 150 + 150 fit in 400.
        TypeIntoCell(g, 4, 2, "150");
        TypeIntoCell(g, 4, 4, "150");
        TypeIntoCell(g, 5, 2, "0");
        TypeIntoCell(g, 5, 4, "0");
        TypeIntoCell(g, 2, 2, "400");
        area = sec->m_section.m_fArea;
        noteAfterFit = note->GetWindowText().GetString();
        TypeIntoCell(g, 5, 2, "-5");
        // 150 + 200 + 150 + 0 = 500 > 400.
        TypeIntoCell(g, 5, 2, "200");
        raisedH = sec->m_section.m_fSize[4];
        noteAfterRaise = note->GetWindowText().GetString();
        shot = suite_test::SaveShot(s.m_hWnd, "egk_section_haunches");
        Press(s, IDOK);
        return s.GetModalResult();
      },
      &boxes);
  EXPECT_EQ(labels, "dh(mm)|dh'(mm)");
  // 1200 x 150 twice and the 1000 wide web 100 high.
  EXPECT_FLOAT_EQ(area, 1200 * 150 * 2 + 1000 * 100);
  EXPECT_EQ(noteAfterFit, "");
  ASSERT_EQ(boxes.size(), 1u) << "the negative haunch";
  EXPECT_NE(boxes[0].find("dh(mm)"), std::string::npos) << boxes[0];
  EXPECT_FLOAT_EQ(raisedH, 500);
  EXPECT_EQ(noteAfterRaise, "注意：h由400mm增大为500mm，以容下翼缘与加腋高度之和hf+dh+hf'+dh'。");
  EXPECT_EQ(item.spans[0].section.m_nType, 2);
  EXPECT_FLOAT_EQ(item.spans[0].section.m_fSize[6], 200);
  EXPECT_FALSE(shot.empty());
}

// The compression depth comes from the button of its cell, which only the
// layer-wise summation enables; the page's own button 1012 is out of sight.
TEST(InteractWindow, DepthCellButtonOnlyForTheLayerWiseSummation) {
  for (int model = 0; model < 3; ++model) {
    TempDir work("egk_interact_depth");
    CBeamInteractItem item;
    item.model = model;
    item.base.compressionDepth = 0.5f;
    bool pageButtonShown = true, pageButtonEnabled = true;
    WithWindow<CInteractMethodDlg>(work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
                                   [&](CInteractMethodDlg& d) {
                                     CWnd* b = d.m_pages[0]->GetDlgItem(CInteractBasicPage::IDC_DEPTH);
                                     pageButtonShown = b->IsWindowVisible();
                                     pageButtonEnabled = b->IsWindowEnabled();
                                     const CRect rc = d.m_basicPage.m_layerCount.GetHangLieRect(1, 4);
                                     suite_test::ClickThroughWindow(d.m_basicPage.m_layerCount.m_hWnd,
                                                                    QPoint(rc.right - 8, (rc.top + rc.bottom) / 2));
                                   });
    EXPECT_FALSE(pageButtonShown);
    EXPECT_FALSE(pageButtonEnabled);
    if (model == 2) {
      EXPECT_GT(item.base.compressionDepth, 0.5f) << "the depth searched in the layers";
    } else {
      EXPECT_FLOAT_EQ(item.base.compressionDepth, 0.5f) << kInteractModelNames[model];
    }
  }
}

// "-" takes away the span of the span grid's current row at once; the load
// page's choice and the current span stay on spans that remain.
TEST(InteractWindow, MinusDeletesTheCurrentRowsSpanAndKeepsTheChoicesOnTheBeam) {
  struct Case {
    int currentSpan;
    float firstLength;  // of the spans left
    int loadChoice, currentAfter;
  } cases[] = {{2, 6, 3, 1}, {0, 5, 3, 0}};
  for (const Case& c : cases) {
    TempDir work("egk_interact_delete_span");
    CBeamInteractItem item;
    item.spans.resize(3);
    for (int i = 0; i < 3; ++i) {
      item.spans[static_cast<size_t>(i)].length = 6.0f - static_cast<float>(i);
      item.spans[static_cast<size_t>(i)].loads.clear();
      item.spans[static_cast<size_t>(i)].loads.push_back(Load(0, 10, 1));
    }
    item.currentSpan = c.currentSpan;
    item.currentLoadGroup = 4;  // span 3
    std::vector<std::string> boxes;
    WithWindow<CInteractMethodDlg>(
        work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
        [&](CInteractMethodDlg& d) { Press(*d.m_pages[0], CInteractBasicPage::IDC_DELETE_SPAN); }, nullptr, &boxes,
        IDNO);
    SCOPED_TRACE(c.currentSpan);
    ASSERT_EQ(item.spans.size(), 2u);
    EXPECT_FLOAT_EQ(item.spans[0].length, c.firstLength);
    EXPECT_EQ(item.currentLoadGroup, c.loadChoice);
    EXPECT_EQ(item.currentSpan, c.currentAfter);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
  }
}

TEST(InteractWindow, CalculateWritesBothBooksAndDrawingsAndCloses) {
  TempDir work("egk_interact_calc");
  CBeamInteractItem item;
  item.spans[0].loads.clear();
  item.spans[0].loads.push_back(Load(0, 300, 5));
  int result = -1;
  WithWindow<CInteractMethodDlg>(work.Folder(), [&] { return result = RunInteractDialog(item, "&EGKIT_0003", nullptr); },
                                 [&](CInteractMethodDlg& d) { Press(d, CBeamMethodDlg::IDC_CALC); });
  EXPECT_EQ(result, IDOK);
  for (const char* f : {"&EGKIT_0003_JT.DXF", "&EGKIT_0003_JG.DXF", "&EGKIT_0003_JG.RTF", "&EGKIT_0003_XXJG.RTF"})
    EXPECT_TRUE(fs::exists(work.File(f))) << f;
  EXPECT_EQ(ReadFile(work.File("&EGKIT_0003_JG.RTF")).find("InsertDxf"), std::string::npos);
}

// Only the book shown after the run is opened and saved back with its
// pictures; the detailed book is stored as the calculation wrote it (its own
// font table, which a save through the report view would not keep).
TEST(InteractWindow, CalculateStoresTheDetailedBookAsWritten) {
  TempDir work("egk_interact_books");
  CBeamInteractItem item;
  WithWindow<CInteractMethodDlg>(work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
                                 [&](CInteractMethodDlg& d) { Press(d, CBeamMethodDlg::IDC_CALC); });
  const std::string detailed = ReadFile(work.File("&EGKIT_0003_XXJG.RTF"));
  const std::string shown = ReadFile(work.File("&EGKIT_0003_JG.RTF"));
  ASSERT_FALSE(detailed.empty());
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(detailed.find("\\falt SimHei"), std::string::npos);
  EXPECT_EQ(shown.find("\\falt SimHei"), std::string::npos);
}

// The hidden switch of the calculation's intermediate output: Ctrl and a
// double click at the basic page's top right corner, nowhere else; a
// calculation from the window then lists the foundation's matrices.
TEST(InteractWindow, CtrlDoubleClickAtTheCornerTogglesTheIntermediateOutput) {
  TempDir work("egk_interact_mode");
  CBeamInteractItem item;
  ASSERT_EQ(item.quiet, 1);
  std::vector<std::string> boxes;
  int afterPlain = -1, afterCorner = -1;
  ClearMessageLog();
  WithWindow<CInteractMethodDlg>(
      work.Folder(), [&] { return RunInteractDialog(item, "&EGKIT_0003", nullptr); },
      [&](CInteractMethodDlg& d) {
        QWidget* page = d.m_pages[0]->m_hWnd;
        QTest::mouseDClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(765, 5));
        QTest::mouseDClick(page, Qt::LeftButton, Qt::ControlModifier, QPoint(700, 5));
        afterPlain = item.quiet;
        QTest::mouseDClick(page, Qt::LeftButton, Qt::ControlModifier, QPoint(765, 5));
        afterCorner = item.quiet;
        Press(d, CBeamMethodDlg::IDC_CALC);
      },
      nullptr, &boxes);
  EXPECT_EQ(afterPlain, 1);
  EXPECT_EQ(afterCorner, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "ModeType = 0 ");
  int matrices = 0;
  for (const JsMessage& m : MessageLog())
    if (m.text.str().find("地基柔度矩阵") != std::string::npos) ++matrices;
  EXPECT_EQ(matrices, 1);
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("egk-dialogs")
