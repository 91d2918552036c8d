// The input grids driven as an engineer drives them: clicks on cells, keys in
// the edit box, choices in the drop-down, cell buttons; and their printed copies.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mfc/msgbox.h"
#include "drawkit3d/gui/easytable.h"
#include "drawkit3d/gui/rtf_document.h"
#include "drawkit3d/rtf.h"
#include "gui_test_env.h"
#include "mfc/encoding.h"
#include "suite/window_test.h"

namespace {

struct Message {
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

// A page: records the grid messages and refreshes its grids on 0x1601, as the pages do.
class PageWnd : public CWnd {
 public:
  std::vector<Message> got;
  std::vector<CTableWnd*> grids;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    if (message >= 0x1600 && message < 0x1700) {
      got.push_back({message, wp, lp});
      if (message == WM_TABLE_REFRESH)
        for (CTableWnd* g : grids) g->UpdateTable();
      return 0;
    }
    return CWnd::WindowProc(message, wp, lp);
  }
  int Count(UINT message) const {
    int n = 0;
    for (const Message& m : got) n += m.msg == message;
    return n;
  }
};

struct Item {
  int layers = 3;
  float depth = 1.5f;
  int method = 0;
  float surcharge = 10.0f;
  int stability = 0;  // a code from the value texts
  int drained = 0;
  float pile = 0.5f;
};

const char* const kMethods[] = {"e-p曲线法", "e-lgp曲线法", "压缩模量法"};
const char* const kStability[] = {"Φ=0法", "改进总强度法", "总应力法", "有效固结应力法", "简化Bishop法", "Janbu法"};
const char* const kStabilityCodes[] = {"0", "1", "2", "3", "5", "6"};
const char* const kYesNo[] = {"否", "是"};

enum Row { kLayers = 1, kDepth, kMethod, kStab, kDrained, kNotUsed, kPile, kSurcharge };

// Rows as a soft-soil table builds them: the surcharge row only for method 1.
class ItemTable : public CEasyTableWnd {
 public:
  Item* item = nullptr;
  int builds = 0;
  int ReSetCellData() override {
    ++builds;
    ClearEasyTable();
    int pos[] = {0, 110, 230, -1};
    const char* titles[] = {"参数", "数值"};
    IniEasyTable(8, 0, pos, titles);
    AddReact(5, WM_TABLE_CHANGED, 0, 0);
    AddText(kLayers, 1, "土层数");
    CETCell* c = AddInt(kLayers, 2, &item->layers);
    c->SetLimit(1, 5);
    c->AddReact(5, WM_TABLE_REFRESH, 1, 0);
    AddText(kDepth, 1, "深度(m)");
    AddFloat(kDepth, 2, &item->depth, "%.3f")->SetLimit(0, 20);
    AddText(kMethod, 1, "计算方法");
    AddInt(kMethod, 2, &item->method, 3, kMethods)->AddReact(4);
    AddText(kStab, 1, "稳定方法");
    AddInt(kStab, 2, &item->stability, 6, kStability, nullptr, kStabilityCodes)
        ->AddReact(8, kSurcharge, 2, "V == 5 ? E : N");
    AddText(kDrained, 1, "底面排水");
    c = AddCheck(kDrained, 2, &item->drained, kYesNo);
    c->AddReact(8, kPile, 2, "V != 1 ? N : E");
    AddText(kNotUsed, 1, "不用的值");
    AddText(kNotUsed, 2, "---");
    AddText(kPile, 1, "桩径(m)");
    c = AddFloat(kPile, 2, &item->pile, "%.2f");
    c->SetButton(1, 20141029);
    c->SetState(item->drained ? 1 : 0);
    int rows = kPile;
    if (item->method == 1) {
      AddText(kSurcharge, 1, "超载(kPa)");
      AddFloat(kSurcharge, 2, &item->surcharge, "%.1f")->SetTiShi("超载\n按实际取值");
      rows = kSurcharge;
    }
    SetHangNum(rows);
    return 1;
  }
};

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    page.m_hWnd->show();
    table.item = &item;
    ASSERT_TRUE(table.Create(CRect(10, 10, 250, 250), &page, 1004));
    page.grids.push_back(&table);
  }
  void TearDown() override { page.DestroyWindow(); }

  QPoint CellCentre(int hang, int lie) {
    CRect rc = table.GetHangLieRect(hang, lie);
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  }
  // Successive clicks land apart, so that two on one cell are not taken as a double click.
  void Click(int hang, int lie) {
    QPoint p = CellCentre(hang, lie) + QPoint((++clicks % 2) ? -25 : 25, 0);
    QTest::mouseClick(table.m_hWnd, Qt::LeftButton, {}, p);
  }
  int clicks = 0;
  // Clicks the cell, types text over what the edit box shows and presses Enter.
  void Type(int hang, int lie, const char* text) {
    Click(hang, lie);
    auto* edit = qobject_cast<QLineEdit*>(table.GetEditWidget());
    ASSERT_NE(edit, nullptr) << "no edit box on " << hang << "," << lie;
    QTest::keyClicks(edit, QString::fromUtf8(text));
    QTest::keyClick(edit, Qt::Key_Return);
  }
  CComboBox* OpenCombo(int hang) {
    Click(hang, 2);
    return dynamic_cast<CComboBox*>(CWnd::FromHandle(table.GetEditWidget()));
  }

  Item item;
  PageWnd page;
  ItemTable table;
};

struct TypedCase {
  int hang;
  const char* text;
  bool stored;
  const char* told;  // what a refusal states (the limits, the kind of number), or null when nothing is said
};

class TypedValues : public GridTest, public ::testing::WithParamInterface<TypedCase> {};

// Typed text is parsed and checked by the cell; a refused text leaves the
// value inside its limits and sends nothing, and is refused aloud, naming the
// field and why (the limits, or the number wanted): never silently kept as the old value.
TEST_P(TypedValues, StoredOnlyWhenInsideTheLimits) {
  const TypedCase& k = GetParam();
  Item before = item;
  std::vector<std::string> boxes;
  MessageBoxHandler old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    boxes.push_back(text.GetString());
    return static_cast<int>(IDOK);
  });
  Type(k.hang, 2, k.text);
  SetMessageBoxHandler(old);
  EXPECT_FALSE(table.IsEditing());
  if (k.hang == kLayers) {
    EXPECT_EQ(item.layers, k.stored ? std::atoi(k.text) : before.layers);
    EXPECT_GE(item.layers, 1);
    EXPECT_LE(item.layers, 5);
    EXPECT_EQ(page.Count(WM_TABLE_REFRESH), k.stored ? 1 : 0);
  } else {
    EXPECT_FLOAT_EQ(item.depth, k.stored ? std::strtof(k.text, nullptr) : before.depth);
    EXPECT_GE(item.depth, 0.0f);
    EXPECT_LE(item.depth, 20.0f);
  }
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), k.stored ? 1 : 0);
  if (k.told) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(k.told), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find(k.text), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find(k.hang == kLayers ? "“土层数”" : "“深度(m)”"), std::string::npos) << boxes[0];
  } else {
    EXPECT_TRUE(boxes.empty()) << boxes[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, TypedValues,
                         ::testing::Values(TypedCase{kLayers, "4", true, nullptr}, TypedCase{kLayers, "5", true, nullptr},
                                           TypedCase{kLayers, "6", false, "1 ~ 5"},
                                           TypedCase{kLayers, "0", false, "1 ~ 5"},
                                           TypedCase{kLayers, "2.5", false, "须填整数"},
                                           TypedCase{kLayers, "abc", false, "不是数"},
                                           TypedCase{kDepth, "1,5", false, "不是数"},
                                           TypedCase{kDepth, "12.5", true, nullptr},
                                           TypedCase{kDepth, "20", true, nullptr},
                                           TypedCase{kDepth, "20.001", false, "0 ~ 20"},
                                           TypedCase{kDepth, "-1", false, "0 ~ 20"},
                                           TypedCase{kDepth, "1e3", false, "0 ~ 20"},
                                           TypedCase{kDepth, "", false, nullptr}));

// A number that no float holds is refused aloud in a cell without limits too,
// as in a limited one: kept silently as the old value, the engineer would take
// the cell for having taken it.
TEST_F(GridTest, ANumberBeyondAFloatIsRefusedAloudWithoutLimits) {
  item.method = 1;  // the surcharge row, a float cell without limits
  table.UpdateTable();
  const struct {
    const char* text;
    bool stored;
  } typed[] = {{"1e39", false}, {"-1e39", false}, {"3e38", true}};
  for (const auto& t : typed) {
    SCOPED_TRACE(t.text);
    const float before = item.surcharge;
    std::vector<std::string> boxes;
    MessageBoxHandler old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
      boxes.push_back(text.GetString());
      return static_cast<int>(IDOK);
    });
    Type(kSurcharge, 2, t.text);
    SetMessageBoxHandler(old);
    if (t.stored) {
      EXPECT_FLOAT_EQ(item.surcharge, 3e38f);
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    EXPECT_FLOAT_EQ(item.surcharge, before) << "the old value stays";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("“超载(kPa)”"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find(t.text), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("未被采用，原值保留"), std::string::npos) << boxes[0];
  }
}

TEST_F(GridTest, CountChangeRefreshesThePageInsideTheCommitWithoutHarm) {
  int builds = table.builds;
  Type(kLayers, 2, "2");
  EXPECT_EQ(item.layers, 2);
  // The page rebuilt the grid on 0x1601 while the change was being handed on.
  EXPECT_GT(table.builds, builds);
  EXPECT_EQ(table.GetHangLieString(kLayers, 2), "2");
  std::vector<Message> changes;
  for (const Message& m : page.got)
    if (m.msg != WM_TABLE_CURROW) changes.push_back(m);
  // The table-wide 0x1610 first, then the cell's 0x1601 with its code.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].msg, WM_TABLE_CHANGED);
  EXPECT_EQ(changes[1].msg, WM_TABLE_REFRESH);
  EXPECT_EQ(changes[1].wp, 1u);
}

TEST_F(GridTest, DropDownStoresIndexAndKindFourRebuildsAfterTheChange) {
  ASSERT_EQ(table.GetHangNum(), kPile);
  CComboBox* combo = OpenCombo(kMethod);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 3);
  EXPECT_EQ(combo->GetCurSel(), 0);
  int builds = table.builds;
  combo->UserSelect(1);
  EXPECT_EQ(item.method, 1);
  EXPECT_FALSE(table.IsEditing());
  EXPECT_EQ(table.builds, builds + 1);
  // The rebuilt cells show the row that method 1 adds, bound to the item.
  EXPECT_EQ(table.GetHangNum(), kSurcharge);
  EXPECT_EQ(table.GetHangLieString(kMethod, 2), "e-lgp曲线法");
  Type(kSurcharge, 2, "25");
  EXPECT_FLOAT_EQ(item.surcharge, 25.0f);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 2);
}

TEST_F(GridTest, ValueTextsStoreTheCodeAndAStoredCodeSelectsItsEntry) {
  CComboBox* combo = OpenCombo(kStab);
  ASSERT_NE(combo, nullptr);
  combo->UserSelect(4);
  EXPECT_EQ(item.stability, 5);
  item.stability = 6;
  table.UpdateTable();
  EXPECT_EQ(table.GetHangLieString(kStab, 2), "Janbu法");
  item.stability = 4;  // no value text reads 4: the first entry is shown
  EXPECT_EQ(table.GetHangLieString(kStab, 2), "Φ=0法");
}

TEST_F(GridTest, AStateReactionReadsTheDropDownsStoredValue) {
  OpenCombo(kMethod)->UserSelect(1);  // the surcharge row exists for method 1
  ASSERT_EQ(table.GetHangNum(), kSurcharge);
  OpenCombo(kStab)->UserSelect(4);  // stores code 5
  EXPECT_EQ(table.CanEdit(kSurcharge, 2), 1);
  OpenCombo(kStab)->UserSelect(5);  // stores code 6
  EXPECT_EQ(table.CanEdit(kSurcharge, 2), 0);
}

TEST_F(GridTest, AnEditOpenDuringARefreshIsTakenIn) {
  Click(kDepth, 2);
  auto* edit = qobject_cast<QLineEdit*>(table.GetEditWidget());
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "3.75");
  page.SendMessage(WM_TABLE_REFRESH, 0, 0);  // another grid of the page changed
  EXPECT_FLOAT_EQ(item.depth, 3.75f);
  EXPECT_FALSE(table.IsEditing());
  EXPECT_EQ(table.GetHangLieString(kDepth, 2), "3.750");
}

TEST_F(GridTest, EscapeDropsTheEdit) {
  Click(kDepth, 2);
  auto* edit = qobject_cast<QLineEdit*>(table.GetEditWidget());
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "9");
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FLOAT_EQ(item.depth, 1.5f);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 0);
}

TEST_F(GridTest, ReadOnlyAndDisabledCellsRefuse) {
  EXPECT_EQ(table.CanEdit(kNotUsed, 2), 0);
  Click(kNotUsed, 2);
  EXPECT_EQ(table.GetEditWidget(), nullptr);
  table.DealChangeData(kNotUsed, 2, "5");
  EXPECT_EQ(table.GetHangLieString(kNotUsed, 2), "---");
  // The pile diameter is off while the bottom is not drained.
  EXPECT_EQ(table.CanEdit(kPile, 2), 0);
  table.DealChangeData(kPile, 2, "0.8");
  EXPECT_FLOAT_EQ(item.pile, 0.5f);
  // Locking the table refuses every cell.
  table.SetTableState(2);
  Click(kDepth, 2);
  EXPECT_EQ(table.GetEditWidget(), nullptr);
  table.DealChangeData(kDepth, 2, "2");
  EXPECT_FLOAT_EQ(item.depth, 1.5f);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 0);
  table.SetTableState(1);
  Type(kDepth, 2, "2");
  EXPECT_FLOAT_EQ(item.depth, 2.0f);
}

TEST_F(GridTest, CheckClickTogglesAndKindEightSetsTheTargetState) {
  Click(kDrained, 2);
  EXPECT_EQ(item.drained, 1);
  EXPECT_EQ(table.GetHangLieString(kDrained, 2), "是");
  EXPECT_EQ(table.CanEdit(kPile, 2), 1);
  Type(kPile, 2, "0.8");
  EXPECT_FLOAT_EQ(item.pile, 0.8f);
  Click(kDrained, 2);
  EXPECT_EQ(item.drained, 0);
  EXPECT_EQ(table.CanEdit(kPile, 2), 0);
}

TEST_F(GridTest, CellButtonSendsRowColumnAndCode) {
  CRect rc = table.GetHangLieRect(kPile, 2);
  QTest::mouseClick(table.m_hWnd, Qt::LeftButton, {}, QPoint(rc.right - 5, (rc.top + rc.bottom) / 2));
  ASSERT_EQ(page.Count(WM_TABLE_BUTTON), 1);
  const Message& m = page.got.back();
  EXPECT_EQ(HIWORD(m.wp), kPile);
  EXPECT_EQ(LOWORD(m.wp), 2);
  EXPECT_EQ(m.lp, 20141029);
}

// A grid narrower than its columns or lower than its rows offers the bars that
// reach them, and a click through the window on a scrolled cell edits that cell.
TEST_F(GridTest, ColumnsAndRowsBeyondTheWindowScrollIntoView) {
  table.m_hWnd->resize(240, 240);
  table.UpdateTable();
  EXPECT_FALSE(table.HasHScroll());
  EXPECT_FALSE(table.HasVScroll());
  EXPECT_TRUE(suite_test::ClippedControls(page.m_hWnd).empty());
  table.m_hWnd->resize(150, 130);  // 230 px of columns, 7 rows of 20 px under the title
  QApplication::processEvents();
  EXPECT_TRUE(table.HasHScroll());
  EXPECT_TRUE(table.HasVScroll());
  const std::vector<std::string> cut = suite_test::ClippedControls(page.m_hWnd);
  EXPECT_TRUE(cut.empty()) << cut.front();
  table.MoveEdit(kPile, 2);
  table.EndEdit(FALSE);
  EXPECT_GT(table.GetLeftX(), 0) << "the value column came into view";
  EXPECT_GT(table.GetTopHang(), 1);
  table.SetTopHang(kDepth);
  const CRect depth = table.GetHangLieRect(kDepth, 2);
  EXPECT_LT(depth.left + 5, 150);
  suite_test::ClickThroughWindow(table.m_hWnd, QPoint(std::max(static_cast<int>(depth.left) + 5, 1), (depth.top + depth.bottom) / 2));
  EXPECT_EQ(table.GetCurHang(), kDepth);
  EXPECT_EQ(table.GetCurLie(), 2);
  EXPECT_TRUE(table.IsEditing());
  table.EndEdit(FALSE);
}

// A one-row grid lower than a row and its sideways bar (a flow-state line of
// 245 x 22 px over columns 0/140/280): the bar would cover most of the row, so
// the row stays whole and the grid scrolls sideways by the wheel and by moving
// into the half-shown column.
class OneRowTable : public CEasyTableWnd {
 public:
  int ReSetCellData() override {
    ClearEasyTable();
    int pos[] = {0, 140, 280, -1};
    IniEasyTable(1, 0, pos, nullptr);
    AddText(1, 1, "流态");
    AddText(1, 2, "有压流");
    SetHangNum(1);
    return 1;
  }
};

TEST_F(GridTest, AOneRowGridKeepsItsRowWholeAndScrollsSideways) {
  OneRowTable line;
  ASSERT_TRUE(line.Create(CRect(10, 260, 255, 282), &page, 1005));
  QApplication::processEvents();
  ASSERT_TRUE(line.HasHScroll());
  EXPECT_FALSE(line.HasHScrollBar()) << "no room for the bar above the row";
  const CRect cell = line.GetHangLieRect(1, 1);
  EXPECT_LE(cell.bottom, line.m_hWnd->height());
  for (QWidget* w : line.m_hWnd->findChildren<QWidget*>()) {
    if (w->isVisibleTo(line.m_hWnd)) {
      EXPECT_FALSE(w->geometry().intersects(QRect(0, cell.top, 245, cell.Height())));
    }
  }
  QWheelEvent down(QPointF(100, 10), QPointF(line.m_hWnd->mapToGlobal(QPoint(100, 10))), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(line.m_hWnd, &down);
  EXPECT_GT(line.GetLeftX(), 0) << "the wheel scrolls a grid whose rows all show sideways";
  for (int i = 0; i < 20; ++i) QApplication::sendEvent(line.m_hWnd, &down);
  EXPECT_EQ(line.GetLeftX(), 280 - 245) << "the wheel stops where the last column's edge meets the grid's";
  line.SetLeftX(0);
  line.MoveEdit(1, 2);
  line.EndEdit(FALSE);
  EXPECT_EQ(line.GetLeftX(), 280 - 245) << "the value column came whole into view";
  // The same grid with room for a row above the bar shows the bar.
  line.m_hWnd->resize(245, 60);
  line.UpdateTable();
  QApplication::processEvents();
  EXPECT_TRUE(line.HasHScrollBar());
  line.DestroyWindow();
}

// The layout check every dialog test runs: a sideways bar drawn over a grid's only row is
// a cut grid, a bar below a whole row is not.
TEST_F(GridTest, TheLayoutCheckFindsARowUnderTheSidewaysBar) {
  OneRowTable line;
  ASSERT_TRUE(line.Create(CRect(10, 260, 255, 282), &page, 1005));
  QApplication::processEvents();
  auto barLines = [&] {
    std::vector<std::string> found;
    for (const std::string& c : suite_test::ClippedControls(page.m_hWnd))
      if (c.find("sideways bar") != std::string::npos) found.push_back(c);
    return found;
  };
  ASSERT_TRUE(line.HasHScroll());
  EXPECT_TRUE(barLines().empty()) << barLines().front();
  line.m_hWnd->resize(245, 60);
  line.UpdateTable();
  QApplication::processEvents();
  ASSERT_TRUE(line.HasHScrollBar());
  EXPECT_TRUE(barLines().empty()) << barLines().front();
  // Rows made taller than the room the drawn bar leaves, the grid not laid out again.
  line.m_nHangHeight = 60;
  const std::vector<std::string> found = barLines();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].find("px of a 60 px row above it"), std::string::npos) << found[0];
  line.DestroyWindow();
}

TEST_F(GridTest, CurrentRowChangesAreReported) {
  Click(kDepth, 2);
  Click(kDepth, 1);
  Click(kLayers, 2);
  std::vector<WPARAM> rows;
  for (const Message& m : page.got)
    if (m.msg == WM_TABLE_CURROW) {
      rows.push_back(m.wp);
      EXPECT_EQ(m.lp, reinterpret_cast<LPARAM>(&table));
    }
  EXPECT_EQ(rows, (std::vector<WPARAM>{kDepth, kLayers}));
}

// A row grid: the table formats, checks and stores its values itself.
class LayerGrid : public CTableWnd {
 public:
  float thick[3] = {1.0f, 2.0f, 3.0f};
  float es[3] = {4.0f, 0.0f, 6.0f};  // layer 2 has no modulus
  std::vector<CString> changes;
  void InitialAllData() override {
    m_LieWidth = {40, 80, 80};
    m_nTitleHeight = 1;
    m_nHangHeight = 20;
    m_nHangNum = 3;
  }
  CString GetHangLieString(int hang, int lie) override {
    CString s;
    if (hang < 1 || hang > m_nHangNum) return s;
    if (lie == 1) s.Format("%d", hang);
    else if (lie == 2) s.Format("%.2f", thick[hang - 1]);
    else if (lie == 3) s = hang == 2 ? CString("---") : [&] { CString t; t.Format("%.1f", es[hang - 1]); return t; }();
    return s;
  }
  void DealChangeData(int hang, int lie, CString str) override {
    if (str == "---" || hang > m_nHangNum) return;
    changes.push_back(str);
    float v = static_cast<float>(std::atof(str));
    if (v <= 0) return;
    (lie == 2 ? thick : es)[hang - 1] = v;
    GetParent()->SendMessage(WM_TABLE_CHANGED, 0, 0);
  }
};

TEST(RowGrid, EditsArriveAsTextAndDashCellsNeverOpen) {
  PageWnd page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  LayerGrid grid;
  ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &page, 1006));
  auto centre = [&](int h, int l) {
    CRect rc = grid.GetHangLieRect(h, l);
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  };
  QTest::mouseClick(grid.m_hWnd, Qt::LeftButton, {}, centre(2, 3));
  EXPECT_EQ(grid.GetEditWidget(), nullptr);
  grid.OnChar('7', 1, 0);  // typing on the "---" cell opens nothing
  EXPECT_EQ(grid.GetEditWidget(), nullptr);
  QTest::mouseClick(grid.m_hWnd, Qt::LeftButton, {}, centre(3, 3));
  auto* edit = qobject_cast<QLineEdit*>(grid.GetEditWidget());
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), "6.0");
  QTest::keyClicks(edit, "8.5");
  QTest::keyClick(edit, Qt::Key_Tab);  // Tab takes it in as well
  EXPECT_FLOAT_EQ(grid.es[2], 8.5f);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 1);
  // Leaving a cell unchanged hands nothing over.
  grid.MoveEdit(1, 2);
  grid.MoveEdit(1, 3);
  EXPECT_EQ(grid.changes.size(), 1u);
  page.DestroyWindow();
}

// A row grid that reads its own cells, as the programs' list grids do: a name
// column of free text (a name may be a number) and a thickness read with atof.
class NamedLayerGrid : public CTableWnd {
 public:
  CString names[2] = {"粘土", "2"};
  float thick[2] = {1.5f, 2.0f};
  int changes = 0;
  void InitialAllData() override {
    m_LieWidth = {40, 80, 80};
    m_nTitleHeight = 30;
    m_nHangHeight = 20;
    m_nHangNum = 2;
  }
  CString GetHangLieString(int hang, int lie) override {
    static const char* const titles[] = {"序号", "土名", "厚度\n(m)"};
    CString s;
    if (hang == 0) return titles[lie - 1];
    if (lie == 1) s.Format("%d", hang);
    else if (lie == 2) s = names[hang - 1];
    else s.Format("%.3f", thick[hang - 1]);
    return s;
  }
  int CanEdit(int, int lie) override { return lie > 1; }
  int IsNumberCell(int hang, int lie) override { return lie == 2 ? 0 : CTableWnd::IsNumberCell(hang, lie); }
  void DealChangeData(int hang, int lie, CString str) override {
    ++changes;
    if (lie == 2) names[hang - 1] = str;
    else thick[hang - 1] = static_cast<float>(std::atof(str));
  }
};

// The row menu that the right button opens speaks of rows, or of what a row
// is where the table named its rows and turned the name on; a name left off
// changes nothing. Its entries reach the table, inside a page without a frame too;
// a menu closed without a choice does nothing.
TEST(RowGrid, TheRowMenuNamesTheRowsByTheTablesRowName) {
  struct Grid : NamedLayerGrid {
    int added = 0;
    int DealMenuCmdAdd() override { return ++added, 0; }
  };
  struct Case {
    const char* name;
    BOOL on;
    std::vector<QString> texts;
  } cases[] = {
      {"", FALSE, {"添加行", "插入行", "删除行", "", "复制行", "粘贴行"}},
      {"边界点", FALSE, {"添加行", "插入行", "删除行", "", "复制行", "粘贴行"}},
      {"边界点", TRUE, {"添加边界点", "插入边界点", "删除边界点", "", "复制边界点", "粘贴边界点"}},
      {"", TRUE, {"添加行", "插入行", "删除行", "", "复制行", "粘贴行"}},
  };
  for (const Case& c : cases) {
    PageWnd page;
    ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    Grid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &page, 1006));
    grid.SetRowName(c.name);
    grid.UseRowName(c.on);
    std::vector<QString> shown;
    QTimer::singleShot(50, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions()) shown.push_back(a->text());
      QTest::keyClick(menu, Qt::Key_Down);  // the first entry: add
      QTest::keyClick(menu, Qt::Key_Return);
      if (menu->isVisible()) menu->close();
    });
    const CRect rc = grid.GetHangLieRect(2, 2);
    QTest::mouseClick(grid.m_hWnd, Qt::RightButton, {}, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    EXPECT_EQ(shown, c.texts) << c.name << " " << c.on;
    EXPECT_EQ(grid.added, 1) << "the add entry reached the table";
    QTimer::singleShot(50, [] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->close();
    });
    QTest::mouseClick(grid.m_hWnd, Qt::RightButton, {}, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    EXPECT_EQ(grid.added, 1) << "closing the menu does nothing";
    EXPECT_EQ(grid.GetHangNum(), 2) << "closing the menu does nothing";
    page.DestroyWindow();
  }
}

// Letters typed into a number cell of any row grid are refused by the grid
// itself with the system's words, naming the field, and the cell keeps its
// value; the table never sees them (it would read 0). Text cells take text.
TEST(RowGrid, LettersInANumberCellAreRefusedAndTheValueKept) {
  struct Case {
    int hang, lie;
    const char* typed;
    bool handed;       // DealChangeData saw it
    const char* told;  // the message, or null
  } cases[] = {
      {1, 3, "abc", false, "“粘土「厚度(m)」”须填数值，输入的“abc”不是数，未被采用，原值保留 !"},
      {1, 3, "1,5", false, "“粘土「厚度(m)」”须填数值，输入的“1,5”不是数，未被采用，原值保留 !"},
      {1, 3, "nan", false, "“粘土「厚度(m)」”须填数值，输入的“nan”不是数，未被采用，原值保留 !"},
      {1, 3, "", false, nullptr},
      {1, 3, " 2.5 ", true, nullptr},
      {2, 3, "-1e1", true, nullptr},
      {2, 2, "砂土", true, nullptr},  // the name "2" was no number cell
      {1, 2, "3", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PageWnd page;
    ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    NamedLayerGrid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 220, 100), &page, 1006));
    const CString before = grid.GetHangLieString(c.hang, c.lie);
    std::vector<std::string> boxes;
    MessageBoxHandler old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
      boxes.push_back(text.GetString());
      return static_cast<int>(IDOK);
    });
    const CRect rc = grid.GetHangLieRect(c.hang, c.lie);
    QTest::mouseClick(grid.m_hWnd, Qt::LeftButton, {}, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    auto* edit = qobject_cast<QLineEdit*>(grid.GetEditWidget());
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8(c.typed));  // Chinese text comes through an input method
    QTest::keyClick(edit, Qt::Key_Return);
    SetMessageBoxHandler(old);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.changes, c.handed ? 1 : 0);
    if (!c.handed) {
      EXPECT_EQ(grid.GetHangLieString(c.hang, c.lie), before) << "the old value stays";
    }
    if (c.told) {
      EXPECT_EQ(boxes, std::vector<std::string>{c.told});
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    page.DestroyWindow();
  }
}

// A one-row grid whose caption column is narrower than its caption.
class CaptionGrid : public CTableWnd {
 public:
  CString caption;
  void InitialAllData() override {
    m_LieWidth = {100, 60};
    m_nTitleHeight = 1;
    m_nHangHeight = 20;
    m_nHangNum = 1;
  }
  CString GetHangLieString(int hang, int lie) override { return hang == 1 && lie == 1 ? caption : CString("1.000"); }
};

// A caption a little wider than its cell is drawn narrower, whole: its last
// character shows (a cut caption looks the same with or without it), and no
// ink crosses into the next cell.
TEST(RowGrid, ACaptionWiderThanItsCellShowsWhole) {
  PageWnd page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0));
  page.m_hWnd->show();
  CaptionGrid grid;
  ASSERT_TRUE(grid.Create(CRect(0, 0, 170, 30), &page, 1007));
  auto shot = [&](const char* text) {
    grid.caption = text;
    grid.Invalidate();
    QApplication::processEvents();
    const CRect rc = grid.GetHangLieRect(1, 1);
    return grid.m_hWnd->grab().toImage().copy(QRect(rc.left, rc.top, rc.Width(), rc.Height()));
  };
  const QImage whole = shot("基坑下稳定计算截止深度(m)"), shorter = shot("基坑下稳定计算截止深度(m");
  ASSERT_GT(grid.TextWidth("基坑下稳定计算截止深度(m"), grid.m_LieWidth[0]) << "both are wider than the cell";
  EXPECT_NE(whole, shorter) << "the last character is drawn";
  const CRect value = grid.GetHangLieRect(1, 2);
  const QImage next = grid.m_hWnd->grab().toImage().copy(QRect(value.left + 1, value.top + 1, 2, value.Height() - 2));
  for (int y = 0; y < next.height(); ++y)
    for (int x = 0; x < next.width(); ++x)
      ASSERT_GT(qGray(next.pixel(x, y)), 200) << "ink of the caption in the value cell at " << x << "," << y;
  page.DestroyWindow();
}

// A range message prints its limits as a person types them, never "1e+06".
TEST(RowGrid, RangeMessagesPrintTheLimitsAsTyped) {
  const struct {
    double low, high;
    const char* typed;
    const char* range;
  } cases[] = {{0, 1e6, "2000000", "0 ~ 1000000"},
               {0.001f, 1e7f, "0", "0.001 ~ 10000000"},
               {-7.5, 89, "90", "-7.5 ~ 89"},
               {1, 89.9f, "95", "1 ~ 89.9"},
               {1, 5, "6", "1 ~ 5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::vector<std::string> boxes;
    MessageBoxHandler old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
      boxes.push_back(text.GetString());
      return static_cast<int>(IDOK);
    });
    double v = 0;
    EXPECT_FALSE(EtTakeTypedNumber(c.typed, "注浆量(m3)", c.low, c.high, v));
    SetMessageBoxHandler(old);
    EXPECT_EQ(boxes, std::vector<std::string>{std::string("“注浆量(m3)”的输入值 ") + c.typed + " 超出允许范围 " + c.range +
                                              "，未被采用，原值保留 !"});
  }
}

// The check before a calculation: a value read from a file is held against its
// cell's own limits, each with the slack of its last digit only.
TEST(RowGrid, AValueBeyondItsCellsLimitsIsNamedBeforeACalculation) {
  struct WidthTable : CEasyTableWnd {
    float width = 1;
    int ReSetCellData() override {
      ClearEasyTable();
      int pos[] = {0, 150, 250, -1};
      IniEasyTable(1, 0, pos, nullptr);
      AddText(1, 1, "土条宽度(m)");
      AddFloat(1, 2, &width, "%.3f")->SetLimit(0.001f, 1e7f);
      SetHangNum(1);
      return 1;
    }
  };
  const struct {
    float width;
    bool refused;
  } cases[] = {{0.001f, false}, {1e7f, false}, {0.0f, true}, {-5.0f, true}, {0.0009f, true}, {1.0001e7f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    CWnd page;
    ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0));
    WidthTable table;
    table.width = c.width;
    ASSERT_TRUE(table.Create(CRect(0, 0, 250, 60), &page, 1001));
    const std::string why = EtValueBeyondLimits(page).GetString();
    if (c.refused) {
      EXPECT_NE(why.find("“土条宽度(m)”的值"), std::string::npos) << why;
      EXPECT_NE(why.find("超出允许范围 0.001 ~ 10000000，不能计算 !"), std::string::npos) << why;
    } else {
      EXPECT_EQ(why, "");
    }
    page.DestroyWindow();
  }
}

// Captions travel with their count: a column beyond them stays blank, a
// caption beyond the columns is not shown, and no caption is read that the
// table was not given.
TEST(TitleRow, EachColumnShowsItsOwnCaptionOrNone) {
  const int pos[] = {0, 40, 80, 120, -1};
  static const char* const kThree[] = {"甲", "乙", "丙"};
  static const char* const kTwo[] = {"甲", "乙"};
  static const char* const kFour[] = {"甲", "乙", "丙", "丁"};
  const std::vector<const char*> built{"甲", nullptr, "丙"};
  const struct {
    const char* name;
    ETTitles titles;
    bool row;
    std::vector<std::string> shown;
  } cases[] = {
      {"one caption a column", kThree, true, {"甲", "乙", "丙"}},
      {"fewer captions than columns", kTwo, true, {"甲", "乙", ""}},
      {"more captions than columns", kFour, true, {"甲", "乙", "丙"}},
      {"captions made at run time", built, true, {"甲", "", "丙"}},
      {"no title row", nullptr, false, {"", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CEasyTableWnd t;
    t.IniEasyTable(1, 0, pos, c.titles);
    EXPECT_EQ(bool(t.HasTitleRow()), c.row);
    for (int lie = 1; lie <= 3; ++lie) EXPECT_EQ(std::string(t.GetTitle(lie).GetString()), c.shown[size_t(lie - 1)]);
    EXPECT_TRUE(t.GetTitle(4).IsEmpty());
  }
}

// A title broken onto lines in a narrow column keeps each sub- or
// superscript whole on its line: no line shows a closing "~" of its own, and
// the marks take no room of the column.
TEST(GridTitles, ABrokenTitleKeepsItsScriptsWhole) {
  PageWnd page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  for (int column : {30, 40, 50, 63, 75}) {
    SCOPED_TRACE(column);
    CEasyTableWnd t;
    const int pos[] = {0, column, column + 60, -1};
    static const char* const kTitles[] = {"惯性矩\n(10^-4~m^4~)", "截面面积\n(m^2~)"};
    t.IniEasyTable(1, 0, pos, kTitles);
    ASSERT_TRUE(t.Create(CRect(0, 0, 300, 200), &page, 1001));
    t.IniEasyTable(1, 0, pos, kTitles);
    const std::string shown = t.ShownTitle(1).GetString();
    size_t start = 0;
    int lines = 0;
    for (size_t end; start <= shown.size(); start = end + 1, ++lines) {
      end = shown.find('\n', start);
      if (end == std::string::npos) end = shown.size();
      const std::string line = shown.substr(start, end - start);
      int open = 0;
      for (char c : line) {
        if (c == '^' || c == '`') ++open;
        else if (c == '~') --open;
        EXPECT_GE(open, 0) << "a lone ~ in \"" << line << "\"";
      }
      EXPECT_EQ(open, 0) << "a script left open in \"" << line << "\"";
    }
    if (column <= 40) {
      EXPECT_GT(lines, 2) << shown;
    }
    t.DestroyWindow();
  }
  page.DestroyWindow();
}

TEST(EtExpression, StatesByValue) {
  EXPECT_EQ(EtEvalStateExpression("V != 2 ? N : E", 2), ETCELL_STATE_NORMAL);
  EXPECT_EQ(EtEvalStateExpression("V != 2 ? N : E", 0), ETCELL_STATE_DISABLE);
  EXPECT_EQ(EtEvalStateExpression("V>=1.5?R:E", 1.5), ETCELL_STATE_READONLY);
  EXPECT_EQ(EtEvalStateExpression("V < 0 ? 0 : 1", -1), 0);
  EXPECT_EQ(EtEvalStateExpression("X == 1 ? N : E", 1), -1);
  EXPECT_EQ(EtEvalStateExpression("V == ? N : E", 1), -1);
  EXPECT_TRUE(EtIsFloatFormat("%8.3f m"));
  EXPECT_FALSE(EtIsFloatFormat("%s"));
  EXPECT_FALSE(EtIsFloatFormat("%.3f %.3f"));
}

std::string ReadGbkFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return enc::StoredToUtf8(ss.str());
}

// Columns shown by an order with their widths: a column the order leaves out
// has no width, so a click beside its neighbour does not land in it and the
// arrow keys do not enter it; the widths outlast a rebuild of the cells, and an
// order without widths (the printed copies') shows every column again.
TEST(ShownColumns, AColumnLeftOutIsNeitherClickedNorEntered) {
  PageWnd page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
  page.m_hWnd->show();
  struct Three : CEasyTableWnd {
    float v[3] = {1, 2, 3};
    int ReSetCellData() override {
      ClearEasyTable();
      int pos[] = {0, 40, 120, 200, -1};
      const char* titles[] = {"a", "b", "c"};
      IniEasyTable(1, 0, pos, titles);
      for (int c = 0; c < 3; ++c) AddFloat(1, c + 1, &v[c]);
      SetHangNum(1);
      return 1;
    }
  } grid;
  ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 100), &page, 1));
  auto shown = [&] {
    std::vector<int> w;
    for (int c = 1; c <= grid.GetLieNum(); ++c) w.push_back(grid.GetHangLieRect(0, c).Width());
    return w;
  };
  static const int order[] = {1, 2, -1}, widths[] = {60, 100};
  grid.ReSetLieXu(order, widths);
  EXPECT_EQ(shown(), (std::vector<int>{60, 100, 0}));
  grid.UpdateTable();
  EXPECT_EQ(shown(), (std::vector<int>{60, 100, 0})) << "the widths outlast a rebuild";

  const CRect second = grid.GetHangLieRect(1, 2);
  int hang = 0, lie = 0;
  EXPECT_TRUE(grid.HitTest(CPoint(second.right - 2, second.CenterPoint().y), hang, lie));
  EXPECT_EQ(lie, 2);
  EXPECT_FALSE(grid.HitTest(CPoint(second.right + 2, second.CenterPoint().y), hang, lie));
  QTest::mouseClick(grid.m_hWnd, Qt::LeftButton, {}, QPoint(second.CenterPoint().x, second.CenterPoint().y));
  ASSERT_EQ(grid.GetCurLie(), 2);
  grid.EndEdit(FALSE);
  grid.OnKeyDown(VK_RIGHT, 0, 0);
  EXPECT_EQ(grid.GetCurLie(), 2) << "the hidden column is not entered";

  grid.ReSetLieXu(order);
  grid.UpdateTable();
  EXPECT_EQ(shown(), (std::vector<int>{40, 80, 80}));
  page.DestroyWindow();
}

// A grid object without a window prints what its window would show.
TEST(PrintedCopies, TextTableMatchesTheGoldenFile) {
  Item item;
  item.method = 1;
  ItemTable table;
  table.item = &item;
  table.InitialAllData();
  std::string path = testing::TempDir() + "grid_output.txt";
  FILE* fp = std::fopen(path.c_str(), "wb");
  ASSERT_NE(fp, nullptr);
  table.OutPutTable(fp, 5, 90, 1);
  int order[] = {2, 1, -1};
  table.ReSetLieXu(order);
  table.OutPutTable(fp, 2, 40, 0);
  std::fclose(fp);
  std::string got = ReadGbkFile(path), want = ReadGbkFile(dkgui_test::Fixture("grid_output.txt"));
  EXPECT_EQ(got, want) << got;
}

TEST(PrintedCopies, RtfInsertTableWritesTheGridCells) {
  Item item;
  item.depth = 7.25f;
  ItemTable table;
  table.item = &item;
  std::string path = testing::TempDir() + "grid_table.rtf";
  CRTF rtf;
  ASSERT_EQ(rtf.Open(path.c_str()), 1);
  EXPECT_EQ(rtf.InsertTable(&table, 0, 120, 1, 1, 1), 1);
  std::string text = rtf.GetRtfText();
  EXPECT_EQ(rtf.Close(), 1);
  EXPECT_EQ(table.builds, 1);  // rebuilt from the item for the copy
  QTextDocument doc;
  ASSERT_EQ(RtfToDocument(QByteArray::fromStdString(text), &doc), 1);
  QString plain = doc.toPlainText();
  for (const char* want : {"参数", "数值", "土层数", "7.250", "e-p曲线法", "Φ=0法", "---", "0.50"})
    EXPECT_TRUE(plain.contains(QString::fromUtf8(want))) << want << "\n" << plain.toStdString();
}

// A picture choice cannot be printed: both copies give the chosen entry's caption, and
// a choice without captions stays blank rather than printing an entry number.
TEST(PrintedCopies, APictureChoicePrintsItsCaption) {
  static const int pictures[] = {32508, 32509};
  static const char* const captions[] = {"等长", "不等长"};
  struct Choices : CEasyTableWnd {
    int mode = 1, plain = 0;
    int ReSetCellData() override {
      ClearEasyTable();
      static const int pos[] = {0, 120, 200, -1};
      IniEasyTable(0, 0, pos, nullptr);
      AddText(1, 1, "增长方式");
      AddInt(1, 2, &mode, 2, nullptr, pictures)->SetPictureCaptions(captions);
      AddText(2, 1, "无题图");
      AddInt(2, 2, &plain, 2, nullptr, pictures);
      SetHangNum(2);
      return 1;
    }
  } table;
  table.InitialAllData();
  EXPECT_EQ(table.GetHangLieString(1, 2), "") << "the window shows the picture, not the caption";
  EXPECT_EQ(table.GetPrintedString(1, 2), "不等长");
  EXPECT_EQ(table.GetPrintedString(2, 2), "");

  std::string path = testing::TempDir() + "grid_pictures.txt";
  FILE* fp = std::fopen(path.c_str(), "wb");
  ASSERT_NE(fp, nullptr);
  table.OutPutTable(fp, 0, 40, 0);
  table.mode = 0;
  table.OutPutTable(fp, 0, 40, 0);
  std::fclose(fp);
  const std::string text = ReadGbkFile(path);
  EXPECT_NE(text.find("不等长"), std::string::npos) << text;
  EXPECT_NE(text.find("  等长"), std::string::npos) << text;
  EXPECT_EQ(text.find_first_of("01", text.find("无题图")), std::string::npos) << text;

  CRTF rtf;
  ASSERT_EQ(rtf.Open((testing::TempDir() + "grid_pictures.rtf").c_str()), 1);
  table.mode = 1;
  EXPECT_EQ(rtf.InsertTable(&table, 0, 120, 1, 1, 1), 1);
  const std::string rtfText = rtf.GetRtfText();
  EXPECT_EQ(rtf.Close(), 1);
  QTextDocument doc;
  ASSERT_EQ(RtfToDocument(QByteArray::fromStdString(rtfText), &doc), 1);
  EXPECT_TRUE(doc.toPlainText().contains(QString::fromUtf8("不等长"))) << doc.toPlainText().toStdString();
}

// The modal input box as a dialog hook answers it.
TEST(InputBox, ConfirmKeepsTheTypedValueCancelPutsItBack) {
  float fy = 270.0f;
  int bars = 1;
  auto run = [&](UINT button, const char* typed) {
    CEasyInput input(170, 80);
    input.AddText(1, 1, "锚杆钢筋根数");
    input.AddInt(1, 2, &bars)->SetLimit(0, 1000);
    input.AddText(2, 1, "钢筋强度fy(N/mm^2~)");
    input.AddFloat(2, 2, &fy, "%.3f")->SetSelectList("270,300,360,435");
    ModalHook old = SetModalHook([&](CDialog& d) {
      auto* box = dynamic_cast<CEasyInputDlg*>(&d);
      EXPECT_NE(box, nullptr);
      if (!box) return IDCANCEL;
      CEasyTableWnd* t = box->GetTable();
      EXPECT_EQ(t->GetHangNum(), 2);
      t->MoveEdit(2, 2);
      auto* edit = qobject_cast<QLineEdit*>(t->GetEditWidget());
      EXPECT_NE(edit, nullptr);
      if (edit) {
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
      }
      t->MoveEdit(1, 2);
      if (auto* e = qobject_cast<QLineEdit*>(t->GetEditWidget())) QTest::keyClicks(e, "3");  // left open
      d.ClickButton(button);
      return IDCANCEL;
    });
    int r = input.DoInput("锚杆抗拉力计算", 1, 1, 0);
    SetModalHook(old);
    return r;
  };
  EXPECT_EQ(run(IDCANCEL, "360"), 0);
  EXPECT_FLOAT_EQ(fy, 270.0f);
  EXPECT_EQ(bars, 1);
  EXPECT_EQ(run(IDOK, "360"), 1);
  EXPECT_FLOAT_EQ(fy, 360.0f);
  EXPECT_EQ(bars, 3);
}

// Two tab pages' grids in placeholder frames that share one area, the second
// page's grid hidden, as the design dialogs lay their tabs out.
class TwoPageDlg : public CDialog {
 public:
  Item first, second;
  ItemTable a, b;
  enum : UINT { IDC_A = 1001, IDC_B = 1002, IDC_NOTE = 1003 };
  void BuildLayout(CDialogLayout& l) override {
    l.caption = "两页";
    l.size = CSize(420, 320);
    l.Place(CtlKind::Frame, IDC_A, "", CRect(10, 40, 300, 260));
    l.Place(CtlKind::Frame, IDC_B, "", CRect(10, 40, 300, 260));
    l.Place(CtlKind::Static, IDC_NOTE, "说明", CRect(310, 40, 410, 260));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    a.item = &first;
    b.item = &second;
    CreateEasyTable(this, &a, IDC_A, 5);
    CreateEasyTable(this, &b, IDC_B, 5);
    Show(0);
    return TRUE;
  }
  void Show(int page) {
    a.ShowWindow(page == 0 ? SW_SHOW : SW_HIDE);
    b.ShowWindow(page == 1 ? SW_SHOW : SW_HIDE);
  }
};

// A click through the window reaches the grid of the page shown, whichever
// page's placeholder was laid last; the placeholder of a hidden grid takes nothing.
TEST(GridPlacement, TheShownPageTakesTheClicksOverTheOtherPagesPlaceholders) {
  TwoPageDlg dlg;
  std::vector<std::string> faults[2];
  suite_test::BoxRecorder boxes;
  suite_test::ModalScope hook([&](CDialog& d) {
    auto& t = static_cast<TwoPageDlg&>(d);
    for (int page : {0, 1, 0}) {
      t.Show(page);
      suite_test::Pump();
      CTableWnd& shown = page == 0 ? static_cast<CTableWnd&>(t.a) : static_cast<CTableWnd&>(t.b);
      const std::string f = suite_test::ClickAndType(shown);
      if (!f.empty()) faults[page].push_back(f);
      // Nothing left over the page: the grid lies topmost over its whole area.
      QWidget* top = d.m_hWnd;
      const QPoint corner = shown.m_hWnd->mapTo(top, QPoint(3, shown.m_hWnd->height() - 3));
      QWidget* hit = top->childAt(corner);
      if (hit != shown.m_hWnd && !shown.m_hWnd->isAncestorOf(hit))
        faults[page].push_back("corner under " + suite_test::Describe(hit));
    }
    return static_cast<int>(IDOK);
  });
  dlg.DoModal();
  EXPECT_TRUE(faults[0].empty()) << faults[0].front();
  EXPECT_TRUE(faults[1].empty()) << faults[1].front();
  EXPECT_EQ(dlg.first.layers, 5) << "typed twice into the first page's count, 3 + 1 + 1";
  EXPECT_EQ(dlg.second.layers, 4);
  EXPECT_TRUE(boxes.texts.empty());
}

// A cell with suggestions opens their list while the engineer types; Enter then
// still takes the typed value in, as it does without the list.
TEST(InputBox, EnterTakesTheTypedValueWhileTheSuggestionsAreOpen) {
  float fy = 270.0f;
  CEasyInput input(170, 80);
  input.AddText(1, 1, "钢筋强度fy(N/mm^2~)");
  input.AddFloat(1, 2, &fy, "%.3f")->SetSelectList("270,300,360,435");
  std::string fault = "not run";
  suite_test::ModalScope hook([&](CDialog& d) {
    fault = suite_test::ClickAndType(*static_cast<CEasyInputDlg&>(d).GetTable());
    d.ClickButton(IDOK);
    return static_cast<int>(IDOK);
  });
  input.DoInput("锚杆抗拉力计算", 1, 1, 0);
  EXPECT_EQ(fault, "");
  EXPECT_FLOAT_EQ(fy, 270.5f);
}

// The grid drawn with Chinese captions; the picture is kept beside the test program.
TEST(GridPicture, ChineseTextRenders) {
  PageWnd page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 320, 200), nullptr, 0));
  Item item;
  ItemTable table;
  table.item = &item;
  ASSERT_TRUE(table.Create(CRect(0, 0, 240, 200), &page, 1));
  class Two : public CEasyTableWnd {
   public:
    int ReSetCellData() override {
      ClearEasyTable();
      int pos[] = {0, 40, 80, -1};
      const char* titles[] = {"中", "文"};
      IniEasyTable(1, 0, pos, titles);
      AddText(1, 1, "中");
      AddText(1, 2, "文");
      return 1;
    }
  } two;
  ASSERT_TRUE(two.Create(CRect(245, 0, 325, 60), &page, 2));
  QImage shot = page.m_hWnd->grab().toImage();
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "grid_artefacts";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(shot.save(QString::fromStdString((dir / "grid_chinese.png").string())));

  QImage cells = two.m_hWnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
  auto part = [&](int hang, int lie) {
    CRect rc = two.GetHangLieRect(hang, lie);
    return cells.copy(rc.left + 2, rc.top + 2, rc.Width() - 4, rc.Height() - 4);
  };
  auto inked = [](const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
  };
  QImage zhong = part(1, 1), wen = part(1, 2);
  EXPECT_GT(inked(zhong), 5);
  EXPECT_GT(inked(wen), 5);
  EXPECT_NE(zhong, wen);
  EXPECT_NE(part(0, 1), part(0, 2));
  page.DestroyWindow();
}

// A name the file keeps in a buffer of fixed size takes what fits once stored
// (two bytes to a Chinese character) and refuses the rest whole, naming the
// field; a cut name would stand for another one without a word.
TEST(TextCells, AStoredNameTakesWhatItsBufferHoldsAndRefusesTheRest) {
  struct Case {
    const char* typed;
    const char* kept;
    bool told;
  } cases[] = {
      {"坝体", "坝体", false},    // 4 bytes stored
      {"坝体a", "旧名", true},    // 5 bytes: one too many
      {"abcd", "abcd", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string name = "旧名";
    CEasyTableWnd grid;
    static const int columns[] = {0, 60, 160, -1};
    grid.IniEasyTable(1, 0, columns, nullptr);
    grid.AddText(1, 1, "名称");
    grid.AddString(1, 2, &name, 5);
    grid.SetHangNum(1);
    std::vector<std::string> boxes;
    MessageBoxHandler old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
      boxes.push_back(text.GetString());
      return static_cast<int>(IDOK);
    });
    grid.DealChangeData(1, 2, c.typed);
    SetMessageBoxHandler(old);
    EXPECT_EQ(name, c.kept);
    EXPECT_EQ(std::string(grid.GetHangLieString(1, 2).GetString()), c.kept);
    if (c.told) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].find("“名称”最多 4 个字节"), std::string::npos) << boxes[0];
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
}

}  // namespace

// A grid in a dialog with an OK button takes Enter itself, to open its current
// cell: the dialog's default button does not take it as well.
class GridAndOkDlg : public CDialog {
 public:
  Item item;
  ItemTable table;
  int oks = 0;
  enum : UINT { IDC_GRID = 1001 };
  void BuildLayout(CDialogLayout& l) override {
    l.caption = "表与确定";
    l.size = CSize(420, 320);
    l.Place(CtlKind::Frame, IDC_GRID, "", CRect(10, 10, 300, 260));
    l.Place(CtlKind::Button, IDOK, "确定", CRect(310, 280, 400, 304));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    table.item = &item;
    CreateEasyTable(this, &table, IDC_GRID, 5);
    return TRUE;
  }
  void OnOK() override { ++oks; }
};

TEST(GridPlacement, EnterOnTheGridOpensItsCellAndLeavesTheDialogsDefaultButton) {
  GridAndOkDlg dlg;
  bool ran = false;
  suite_test::ModalScope hook([&](CDialog& d) {
    auto& t = static_cast<GridAndOkDlg&>(d);
    ran = true;
    t.table.MoveEdit(kDepth, 2);
    t.table.EndEdit(TRUE);
    EXPECT_FALSE(t.table.IsEditing());
    t.table.SetFocus();
    QTest::keyClick(t.table.m_hWnd, Qt::Key_Return);
    EXPECT_TRUE(t.table.IsEditing()) << "Enter opens the current cell";
    EXPECT_EQ(t.oks, 0) << "the dialog's OK took the grid's Enter as well";
    return static_cast<int>(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_TRUE(ran);
}
