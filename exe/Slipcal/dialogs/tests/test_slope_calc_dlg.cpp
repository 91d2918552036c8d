// The calculation window on its own: the tab set that follows the options,
// the data-file commands with the item's pore-pressure field, the closing
// commands, and a calculation that is refused or fails leaving the previous
// results as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QTextDocument>
#include <QLineEdit>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iomanip>
#include <memory>

#include "calc/SlipcalCalc.h"
#include "calc/tests/calc_fixture.h"
#include "calc/tests/observed_run.h"
#include "dialogs/SliceQuery.h"
#include "dialogs/SlopeCalcDlg.h"
#include "dialogs/SlopePages.h"
#include "dialogs/SlopeTools.h"
#include "dialogs/WaterDialogs.h"
#include "framework/querylist.h"
#include "framework/bbdoc.h"
#include "framework/views.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/messages.h"
#include "mfc/paths.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "tables/SlopeStripTables.h"
#include "suite/test_support.h"
#include "suite/window_test.h"
#include "tables/SlopeRegionTables.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;
namespace fs = std::filesystem;

std::string S(const CString& s) { return s.GetString(); }

// The preview drawn anew does not carry a mark put on the drawing before it
// (a new drawing may well take the old one's place in memory).
constexpr char kOldMark[] = "OLD-PREVIEW-MARK";
void MarkOld(const CBase_SGT* c) {
  if (c) const_cast<CBase_SGT*>(c)->Draw_Text(0, 0, 1, 0, kOldMark);
}
bool DrawnAnew(const CBase_SGT* c, const std::string& scratch) {
  if (!c || !c->Write_MemDxf_To_File(scratch.c_str())) return false;
  return suite_test::ReadFile(scratch).find(kOldMark) == std::string::npos;
}

// A pore-pressure field of two triangles in the seepage program's text form.
const char kField[] =
    "4,2\n0.000000,0.000000,10.000000,0.000000,0.000000\n1.000000,0.000000,12.000000,1.000000,0.000000\n"
    "1.000000,1.000000,15.000000,1.000000,1.000000\n0.000000,1.000000,13.000000,0.000000,1.000000\n1,2,3\n1,3,4\n";

class SlopeCalcWindow : public ::testing::Test {
 protected:
  // The window of each kind of layers in turn, on a fresh item of that kind:
  // 0 uniform, 1 inclined, 2 complex.
  static void ForEachKind(const std::function<void(int, CSlipcalData*)>& visit) {
    for (int kind = 0; kind < 3; ++kind) {
      CSlipcalData_DengHou u;
      CSlipcalData_QingXie q;
      CSlipcalData_FuZa f;
      CSlipcalData* d = kind == 0 ? static_cast<CSlipcalData*>(&u) : kind == 1 ? static_cast<CSlipcalData*>(&q)
                                                                                : static_cast<CSlipcalData*>(&f);
      visit(kind, d);
    }
  }
  void SetUp() override {
    oldBoxes = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
    oldSink = SetJsMessageSink([this](JsMessageEvent e, const JsMessage& m) {
      if (e == JsMessageEvent::Line) told.push_back(S(m.text));
    });
    G_strWorkPath = work.Folder().c_str();
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(oldBoxes);
    SetJsMessageSink(oldSink);
  }
  // Runs the window on the data; `act` works in it while it is open.
  int Run(CSlipcalData& d, const std::function<void(CSlopeCalcDlg&)>& act) {
    SetModalHook([&](CDialog& dlg) {
      // Every calculation shows its slices before the results: looked at, finished.
      if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) return static_cast<int>(IDOK);
      if (auto* f = dynamic_cast<CFileDialog*>(&dlg)) return fileDialog ? fileDialog(*f) : static_cast<int>(IDCANCEL);
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      act(*w);
      return w->IsEnded() ? w->GetModalResult() : static_cast<int>(IDCANCEL);
    });
    const int r = RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    return r;
  }
  bool Told(const std::string& part) const {
    for (const std::string& t : told)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  TempDir work{"slipcal_window"};
  // What a file dialog the window opens answers; unset, it is cancelled.
  std::function<int(CFileDialog&)> fileDialog;
  std::vector<std::string> boxes, told;
  MessageBoxHandler oldBoxes;
  JsMessageSink oldSink;
};

// One data object serves every item of its kind: the window's picture of the
// item read into it last (also the stored sketch) follows that item's slope,
// not the slope the object was prepared on before.
TEST_F(SlopeCalcWindow, TheSketchFollowsTheSlopeNowInTheData) {
  const std::function<std::unique_ptr<CSlipcalData>()> kinds[] = {
      [] { return std::make_unique<CSlipcalData_DengHou>(); }, [] { return std::make_unique<CSlipcalData_QingXie>(); },
      [] { return std::make_unique<CSlipcalData_FuZa>(); }};
  // The window's picture of the data, as it opens.
  auto sketchOf = [&](CSlipcalData& d, const std::string& name) {
    const std::string path = work.File(name);
    Run(d, [&](CSlopeCalcDlg& w) {
      ASSERT_NE(w.Preview(), nullptr);
      EXPECT_EQ(w.Preview()->Write_MemDxf_To_File(path.c_str()), 1);
    });
    return ReadFile(path);
  };
  // A given circle: its pieces are cut where it meets the ground.
  auto givenCircle = [](CSlipcalData& d) {
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 25.5f;
  };
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    std::unique_ptr<CSlipcalData> reused = kinds[kind](), fresh = kinds[kind]();
    givenCircle(*reused);
    givenCircle(*fresh);
    const std::string before = sketchOf(*reused, "before.dxf");
    // What reading another item's file does to the face.
    for (CSlipcalData* d : {reused.get(), fresh.get()}) d->m_PoXian[0].m_fDx += 4, d->m_PoXian[0].m_fDy += 2;
    const std::string want = sketchOf(*fresh, "want.dxf"), got = sketchOf(*reused, "got.dxf");
    EXPECT_FALSE(before == want);
    EXPECT_TRUE(got == want);
  }
}

TEST_F(SlopeCalcWindow, TabsFollowTheTargetAndTheSlipSurface) {
  const std::vector<std::string> five = {"基本", "坡面", "土层", "水面", "加筋"};
  std::vector<std::string> six = five;
  six.push_back("滑面");
  const struct {
    int kind, target, shape, polylineTarget;
    bool slipTab;
  } rows[] = {
      {0, 0, 0, 1, false}, {1, 0, 0, 1, false}, {2, 0, 0, 1, false},  // safety factor on circles
      {0, 1, 0, 1, true},  {1, 1, 0, 1, true},  {2, 1, 0, 1, true},   // residual thrust: the surface is given
      {2, 0, 2, 0, true},  {2, 0, 2, 1, false},                       // complex: a given polyline, a searched one
      {0, 0, 2, 0, false},                                            // only the complex window takes a given polyline
  };
  for (const auto& row : rows) {
    CSlipcalData_DengHou u;
    CSlipcalData_QingXie q;
    CSlipcalData_FuZa f;
    CSlipcalData* d = row.kind == 0 ? static_cast<CSlipcalData*>(&u)
                      : row.kind == 1 ? static_cast<CSlipcalData*>(&q)
                                      : static_cast<CSlipcalData*>(&f);
    d->m_nMuBiao = row.target, d->m_nHuaMian = row.shape, d->m_nZheXianMuBiao = row.polylineTarget;
    std::vector<std::string> tabs;
    Run(*d, [&](CSlopeCalcDlg& w) {
      tabs = w.TabNames();
      w.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(tabs, row.slipTab ? six : five) << row.kind << " " << row.target << " " << row.shape;
  }
  // Choosing the search removes the tab; shown, it gives way to the first.
  CSlipcalData_FuZa f;
  f.m_nHuaMian = 2, f.m_nZheXianMuBiao = 0;
  int before = -1, after = -1, pictureBefore = -1, pictureAfter = -1;
  size_t count = 0;
  Run(f, [&](CSlopeCalcDlg& w) {
    w.ShowTab(5);
    before = w.CurrentTab();
    pictureBefore = w.Picture();
    f.m_nZheXianMuBiao = 1;
    w.SendMessage(WM_INPUT_REDRAW, 0, 0);
    after = w.CurrentTab();
    pictureAfter = w.Picture();
    count = w.TabNames().size();
    w.ClickButton(IDCANCEL);
  });
  EXPECT_EQ(before, 5);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(count, 5u);
  // The picture explains the tab that took the place, not the one that went.
  EXPECT_EQ(pictureBefore, 193);
  EXPECT_EQ(pictureAfter, 192);
}

// The complex layers' window offers the polyline among the slip-surface shapes
// even to an item whose options had it off; the other windows leave the
// item's flag as it was.
TEST_F(SlopeCalcWindow, TheComplexWindowOffersThePolylineShape) {
  ForEachKind([&](int kind, CSlipcalData* d) {
    d->m_nMuBiao = 0, d->m_nHuaMian = 0, d->m_bZheXianKeYong = 0;
    std::vector<CString> shapes;
    Run(*d, [&](CSlopeCalcDlg& w) {
      for (int slot : {0, 1})
        for (int row = 1; row < w.Grid(0, slot)->GetHangNum(); ++row)
          if (S(w.Grid(0, slot)->GetHangLieString(row, 1)) == "滑裂面形状") {
            const CETCell* cell = w.Grid(0, slot)->GetCell(row, 2);
            const std::vector<CString>& texts = cell->GetEntryTexts();
            shapes.assign(texts.begin(), texts.begin() + std::min<size_t>(texts.size(), cell->GetEntryCount()));
          }
      w.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(d->m_bZheXianKeYong, kind == 2 ? 1 : 0) << kind;
    ASSERT_EQ(shapes.size(), kind == 2 ? 3u : 2u) << kind;
    if (kind == 2) {
      EXPECT_EQ(S(shapes[2]), "折线形滑面");
    }
  });
}

// The picture under the preview explains the tab shown; on the basic tab it
// follows the target and the slip surface, and the complex layers' basic page
// may ask for the polyline picture with the first segment's angle range.
TEST_F(SlopeCalcWindow, PictureFollowsTheTabAndTheOptions) {
  const struct {
    int kind, target, shape, circleTarget, tab, picture;
  } rows[] = {
      {0, 0, 0, 2, 0, 183}, {1, 0, 0, 0, 0, 183}, {2, 0, 0, 4, 0, 183},  // circles
      {0, 0, 0, 5, 0, 206}, {2, 2, 0, 5, 0, 192},                        // three points; anchors are not a factor
      {1, 0, 1, 2, 0, 191}, {2, 0, 2, 2, 0, 192}, {0, 1, 0, 2, 0, 192},  // plane, polyline, residual thrust
      {0, 0, 0, 2, 1, 137}, {0, 0, 0, 2, 2, 136}, {1, 0, 0, 2, 2, 196}, {2, 0, 0, 2, 2, 197},
      {2, 0, 0, 2, 3, 189}, {1, 0, 0, 2, 4, 188}, {0, 1, 0, 2, 5, 193},
  };
  for (const auto& row : rows) {
    CSlipcalData_DengHou u;
    CSlipcalData_QingXie q;
    CSlipcalData_FuZa f;
    CSlipcalData* d = row.kind == 0 ? static_cast<CSlipcalData*>(&u)
                      : row.kind == 1 ? static_cast<CSlipcalData*>(&q)
                                      : static_cast<CSlipcalData*>(&f);
    d->m_nMuBiao = row.target, d->m_nHuaMian = row.shape, d->m_nYuanHuMuBiao = row.circleTarget;
    d->m_nZheXianMuBiao = 1;
    int picture = -1;
    bool drawn = false;
    Run(*d, [&](CSlopeCalcDlg& w) {
      w.ShowTab(row.tab);
      picture = w.Picture();
      auto* button = qobject_cast<QAbstractButton*>(w.GetDlgItem(CSlopeCalcDlg::IDC_PICTURE)->m_hWnd);
      drawn = button && !button->icon().isNull();
      w.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(picture, row.picture) << row.kind << " " << row.target << " " << row.shape << " tab " << row.tab;
    EXPECT_TRUE(drawn);
  }
  // Every picture is a drawing of its own.
  std::vector<QImage> seen;
  for (int id : {136, 137, 159, 183, 188, 189, 191, 192, 193, 196, 197, 206}) {
    const QImage image = DrawTabPicture(id, QSize(200, 140)).toImage();
    for (const QImage& other : seen) EXPECT_NE(image, other) << id;
    seen.push_back(image);
  }
  // The variants of the complex layers' basic page; the other windows have none.
  for (int kind : {0, 2}) {
    CSlipcalData_DengHou u;
    CSlipcalData_FuZa f;
    CSlipcalData& d = kind == 0 ? static_cast<CSlipcalData&>(u) : static_cast<CSlipcalData&>(f);
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 1;
    std::vector<int> pictures;
    Run(d, [&](CSlopeCalcDlg& w) {
      for (const auto& [what, variant] : std::vector<std::pair<int, int>>{{111, 1}, {111, 7}, {0, 0}, {0, 1}}) {
        w.SendMessage(WM_INPUT_REDRAW, what, variant);
        pictures.push_back(w.Picture());
      }
      w.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(pictures, kind == 2 ? (std::vector<int>{159, 159, 192, 159}) : (std::vector<int>{192, 192, 192, 192}))
        << kind;
  }
}

// Moving through the polyline search's parameters: while one of the three rows
// of the first segment's angle range is current the picture shows that range;
// any other parameter row takes it away, and the seismic grid's rows leave it.
TEST_F(SlopeCalcWindow, AngleRowsOfTheParametersShowTheAngleRange) {
  CSlipcalData_FuZa d;
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 1;
  std::vector<std::string> seen;
  Run(d, [&](CSlopeCalcDlg& w) {
    w.ShowTab(0);
    suite_test::ShowForInput(w.m_hWnd);
    auto click = [&](CEasyTableWnd* grid, int hang) {
      const CRect rc = grid->GetHangLieRect(hang, 1);
      suite_test::ClickThroughWindow(grid->m_hWnd, QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
      seen.push_back(S(grid->GetHangLieString(hang, 1)) + " " + std::to_string(w.Picture()));
    };
    CEasyTableWnd* params = w.Grid(0, 1);
    for (int hang : {11, 12, 9, 13, 1}) click(params, hang);
    click(params, 12);
    click(w.Grid(0, 0), 2);
    w.ClickButton(IDCANCEL);
  });
  ASSERT_EQ(seen.size(), 7u);
  const std::vector<std::string> expected = {
      "交互滑面起始段夹角范围 159", "与坡线的最小夹角(度) 159", seen[2].substr(0, seen[2].rfind(' ')) + " 192",
      "与水平线最大夹角(度) 159", seen[4].substr(0, seen[4].rfind(' ')) + " 192", "与坡线的最小夹角(度) 159",
      seen[6].substr(0, seen[6].rfind(' ')) + " 159"};
  EXPECT_EQ(seen, expected);
}

// An edit on the basic page settles the options that hang on it at once, as
// reading the item back would: otherwise the calculation that follows runs on
// options the item loses when it is reopened (a straight line searched with
// the circle's Janbu rule, seepage force kept for a method that leaves it out).
TEST_F(SlopeCalcWindow, BasicPageEditsSettleTheOptionsThatDependOnThem) {
  struct Case {
    const char* what;
    int code;
    const char* row;
    const char* choice;
    std::function<int(const CSlipcalData&)> settled;
    int expected;
  };
  const std::vector<Case> cases = {
      {"a straight line takes the Janbu rule of straight and polyline surfaces", 0, "滑裂面形状", "直线滑动法",
       [](const CSlipcalData& d) { return d.m_nJanbuTiaoJianLi * 10 + d.m_bJanbuJianHua; }, 11},
      {"the Bishop circle leaves the seepage force out under the waste-dump code", 8, "圆弧稳定分析方法", "简化Bishop法",
       [](const CSlipcalData& d) { return d.m_bBuKaoLvShenTouLi; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSlipcalData_DengHou d;
    d.m_nGuiFan = c.code;
    d.UpdateOptionFlags();
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuFangFa = 0;
    d.CheckOptions();
    const int before = c.settled(d);
    bool found = false;
    Run(d, [&](CSlopeCalcDlg& w) {
      w.ShowTab(0);
      for (int slot : {0, 1}) {
        CEasyTableWnd* grid = w.Grid(0, slot);
        for (int hang = 1; grid && !found && hang <= grid->GetHangNum(); ++hang)
          if (S(grid->GetHangLieString(hang, 1)) == c.row) {
            grid->DealChangeData(hang, 2, c.choice);
            found = true;
          }
      }
      w.ClickButton(CSlopeCalcDlg::IDC_RETURN);
    });
    ASSERT_TRUE(found);
    EXPECT_NE(before, c.expected);
    EXPECT_EQ(c.settled(d), c.expected);
    // What the window settled is what the item reads back as.
    CSlipcalData_DengHou reread = d;
    reread.CheckOptions();
    EXPECT_EQ(c.settled(reread), c.settled(d));
  }
}

// Going to a row of the first segment's angle range in the calculation
// parameters shows the polyline picture with that range, leaving it for any
// other row takes it away; the windows without picture variants keep theirs.
TEST_F(SlopeCalcWindow, AngleRangeRowsShowTheirPicture) {
  for (int kind : {0, 2}) {
    CSlipcalData_DengHou u;
    CSlipcalData_FuZa f;
    CSlipcalData& d = kind == 0 ? static_cast<CSlipcalData&>(u) : static_cast<CSlipcalData&>(f);
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 1;
    std::vector<std::pair<std::string, int>> seen;
    Run(d, [&](CSlopeCalcDlg& w) {
      CEasyTableWnd* params = w.Grid(0, 1);
      ASSERT_NE(params, nullptr);
      auto rowOf = [&](const char* title) {
        for (int r = 1; r <= params->GetHangNum(); ++r)
          if (S(params->GetHangLieString(r, 1)) == title) return r;
        return 0;
      };
      for (const char* title : {"交互滑面起始段夹角范围", "土条宽度(m)", "与坡线的最小夹角(度)",
                                "与水平线最大夹角(度)", "非线性方程求解容许误差"}) {
        const int r = rowOf(title);
        ASSERT_GT(r, 0) << title;
        params->MoveEdit(r, 1);
        seen.emplace_back(title, w.Picture());
      }
      w.ClickButton(IDCANCEL);
    });
    const int on = kind == 2 ? 159 : 192;
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"交互滑面起始段夹角范围", on},
                                                                {"土条宽度(m)", 192},
                                                                {"与坡线的最小夹角(度)", on},
                                                                {"与水平线最大夹角(度)", on},
                                                                {"非线性方程求解容许误差", 192}}))
        << kind;
  }
}

// A tab chosen gives its page the focus, so typing goes to the page shown;
// in the complex-layer window a soil grid whose row changes hands the focus
// to the window (the other windows' grids keep it).
TEST_F(SlopeCalcWindow, FocusFollowsTheTabAndTheComplexSoilRows) {
  for (int kind : {0, 2}) {
    CSlipcalData_DengHou u;
    CSlipcalData_FuZa f;
    CSlipcalData& d = kind == 0 ? static_cast<CSlipcalData&>(u) : static_cast<CSlipcalData&>(f);
    QWidget* afterTab = nullptr;
    QWidget* firstGrid = nullptr;
    QWidget* afterRow = nullptr;
    QWidget* window = nullptr;
    QWidget* rowGrid = nullptr;
    Run(d, [&](CSlopeCalcDlg& w) {
      window = w.m_hWnd;
      // The hook runs the window unshown: shown and active, it can hold the focus.
      w.m_hWnd->show();
      w.m_hWnd->activateWindow();
      QApplication::processEvents();
      w.m_Tab.UserSelect(2);
      QApplication::processEvents();
      afterTab = QApplication::focusWidget();
      firstGrid = w.Grid(2, 0)->m_hWnd;
      CEasyTableWnd* rows = w.Grid(2, 1);
      rowGrid = rows->m_hWnd;
      rows->SetFocus();
      w.SendMessage(WM_TABLE_ROW, 2, reinterpret_cast<LPARAM>(rows));
      QApplication::processEvents();
      afterRow = QApplication::focusWidget();
      w.ClickButton(IDCANCEL);
    });
    ASSERT_NE(firstGrid, nullptr);
    ASSERT_NE(afterTab, nullptr) << kind;
    EXPECT_TRUE(afterTab == firstGrid || firstGrid->isAncestorOf(afterTab)) << kind;
    EXPECT_EQ(afterRow, kind == 2 ? window : rowGrid) << kind;
  }
}

// The commands each window offers, under their own words and in their order
// in the menu "辅助功能" (计算 the fifth); besides the menu only 计算, 返回 and
// 返回 are buttons. The complex-layer window adds its tools.
TEST_F(SlopeCalcWindow, EachWindowOffersItsOwnCommands) {
  const std::vector<std::string> shared = {"读入数据文件", "数据存盘到文件", "查看计算图形结果", "查看计算报表结果", "计算",
                                           "将此例题加入模板库",
                                           "读入“Varnoth渗流软件”的坡线、地层数据、浸润线、孔隙水压力场", "返回"};
  std::vector<std::string> complex = shared;
  for (const char* c : {"镜像原始数据", "读入DXF文件自动形成坡面、节点、土层数据", "图形建模(试用)", "点与多段线位置判断",
                        "多段线与多段线位置判断"})
    complex.push_back(c);
  ForEachKind([&](int kind, CSlipcalData* d) {
    d->m_nMuBiao = 0, d->m_nHuaMian = 0, d->m_nYuanHuMuBiao = 2;
    std::vector<std::string> buttons, tools, popups;
    bool ownClass = false;
    std::string caption;
    UINT dialog = 0;
    Run(*d, [&](CSlopeCalcDlg& w) {
      // Each kind has a window class of its own, with its dialog and caption.
      ownClass = kind == 0   ? dynamic_cast<CJiSuanDlg_DengHou*>(&w) != nullptr
                 : kind == 1 ? dynamic_cast<CJiSuanDlg_QingXie*>(&w) != nullptr
                             : dynamic_cast<CJiSuanDlg_FuZa*>(&w) != nullptr;
      CString title;
      w.GetWindowText(title);
      caption = S(title);
      dialog = w.GetTemplateId();
      w.ShowTab(2);  // a page without buttons of its own
      for (QAbstractButton* b : w.m_hWnd->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->isHidden() && !b->text().isEmpty() && !b->isCheckable()) buttons.push_back(b->text().toStdString());
      QMenuBar* bar = w.GetMenuBar();
      ASSERT_NE(bar, nullptr);
      // A popup the window does not offer is not in its bar at all, not merely hidden.
      for (QAction* a : bar->actions()) popups.push_back(a->text().toStdString());
      for (QAction* a : w.MenuPopup("辅助功能")->actions())
        if (!a->isSeparator()) tools.push_back(a->text().toStdString());
      w.ClickButton(IDCANCEL);
    });
    const char* const captions[] = {"等厚土层土坡稳定计算", "倾斜土层土坡稳定计算", "复杂土层土坡稳定计算"};
    const UINT dialogs[] = {143, 218, 214};
    EXPECT_TRUE(ownClass) << kind;
    EXPECT_EQ(caption, captions[kind]);
    EXPECT_EQ(dialog, dialogs[kind]);
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"计算", "返回"})) << kind;
    EXPECT_EQ(tools, kind == 2 ? complex : shared) << kind;
    EXPECT_EQ(popups, kind == 2 ? (std::vector<std::string>{"辅助功能", "显示设置"}) : (std::vector<std::string>{"辅助功能"}))
        << kind;
  });
  // A command of the menu runs as its button would: 返回 ends the window.
  CSlipcalData_DengHou d;
  int result = -1;
  Run(d, [&](CSlopeCalcDlg& w) {
    w.MenuCommand(CSlopeCalcDlg::IDC_RETURN)->trigger();
    result = w.IsEnded() ? w.GetModalResult() : -1;
  });
  EXPECT_EQ(result, IDOK);
}

// A menu's entry is found by its text at its position among all the menu's
// items; items without text are passed over, and a text no item has is -1.
// The same homogeneous slope as uniform, inclined and complex layers, each
// item in its kind's window: saved through the menu into a data file of the
// kind, read back over an edit, calculated on one given circle. Each book
// gives the one factor the slope has.
TEST_F(SlopeCalcWindow, EachKindsWindowSavesReadsAndCalculatesItsOwnItem) {
  using slipcal_calc_test::Homogeneous;
  using slipcal_calc_test::HomogeneousComplex;
  using slipcal_calc_test::HomogeneousInclined;
  struct Kind {
    std::unique_ptr<CSlipcalData> data;
    const char* extension;
    const char* fileType;
    const char* book;
  };
  Kind kinds[3] = {
      {std::make_unique<CSlipcalData_DengHou>(Homogeneous(20, 10, 20, 10, 20)), "WD1", "等厚土层稳定数据文件(*.WD1)", "_WD_DH.RTF"},
      {std::make_unique<CSlipcalData_QingXie>(HomogeneousInclined(20, 10, 20, 10, 20)), "WD2", "倾斜土层稳定数据文件(*.WD2)",
       "_WD_QX.RTF"},
      {std::make_unique<CSlipcalData_FuZa>(HomogeneousComplex(20, 10, 20, 10, 20)), "WD3", "复杂土层稳定数据文件(*.WD3)",
       "_WD_FZ.RTF"}};
  std::vector<float> factors;
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kinds[kind].extension);
    CSlipcalData& d = *kinds[kind].data;
    d.SetFileName("&WD_0004");
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 25.495f;
    const std::string file = work.File(std::string("saved.") + kinds[kind].extension);
    struct Asked {
      bool open;
      std::string filter, start, folder;
    };
    std::vector<Asked> asked;
    fileDialog = [&](CFileDialog& f) {
      asked.push_back({f.IsOpenDialog() != 0, S(f.GetFilter()), S(f.GetPathName()), S(f.m_ofn.lpstrInitialDir)});
      f.SetPathName(file.c_str());
      return static_cast<int>(IDOK);
    };
    float radiusRead = 0;
    const int result = Run(d, [&](CSlopeCalcDlg& w) {
      w.SetDlgItemText(CSlopeCalcDlg::IDC_DESCRIPTION, "同一均质土坡");
      w.MenuCommand(CSlopeCalcDlg::IDC_SAVE_FILE)->trigger();
      w.m_data.m_fBanJing = 30;  // an edit the file read takes back
      w.MenuCommand(CSlopeCalcDlg::IDC_READ_FILE)->trigger();
      radiusRead = w.m_data.m_fBanJing;
      w.MenuCommand(CSlopeCalcDlg::IDC_CALC)->trigger();
    });
    fileDialog = nullptr;
    EXPECT_EQ(result, 0) << "calculated: the window ends with 0";
    ASSERT_EQ(asked.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(asked[i].open, i == 1);
      EXPECT_EQ(asked[i].filter.rfind(kinds[kind].fileType, 0), 0u) << asked[i].filter;
      EXPECT_EQ(asked[i].start, std::string("*.") + kinds[kind].extension);
      EXPECT_EQ(asked[i].folder, work.Folder());
    }
    EXPECT_FLOAT_EQ(radiusRead, 25.495f);
    EXPECT_EQ(S(d.m_strTitle), "同一均质土坡");
    EXPECT_EQ(S(d.m_strBaseName), "&WD_0004") << "the file read does not rename the item";
    QTextDocument book;
    ASSERT_TRUE(LoadReportFile(work.File(std::string("&WD_0004") + kinds[kind].book).c_str(), &book));
    const std::string text = book.toPlainText().toStdString();
    const size_t at = text.find("滑动安全系数");
    ASSERT_NE(at, std::string::npos);
    factors.push_back(std::strtof(text.c_str() + text.find('=', at) + 1, nullptr));
  }
  ASSERT_EQ(factors.size(), 3u);
  EXPECT_NEAR(factors[0], 1.417f, 0.003f);
  EXPECT_NEAR(factors[1], factors[0], 0.002f);
  EXPECT_NEAR(factors[2], factors[0], 0.002f);
}

TEST(SlopeCalcMenu, MenuItemPositionFindsTheFirstEntryOfItsText) {
  QMenuBar bar;
  bar.addMenu("辅助功能");
  bar.addSeparator();
  bar.addMenu("显示设置");
  bar.addMenu("显示设置");
  const struct {
    const char* text;
    int pos;
  } rows[] = {{"辅助功能", 0}, {"显示设置", 2}, {"", -1}, {"帮助", -1}};
  for (const auto& r : rows) EXPECT_EQ(MenuItemPosition(&bar, r.text), r.pos) << r.text;
  EXPECT_EQ(MenuItemPosition(nullptr, "辅助功能"), -1);
}

// "计算过程显示设置" is offered only where a run shows its progress in pictures:
// the complex layers' circles, for the safety factor or the anchor design; it
// comes and goes with the options while the window is open.
TEST_F(SlopeCalcWindow, DisplaySettingsFollowTheKindTargetAndShape) {
  const struct {
    int kind, target, shape;
    bool offered;
  } rows[] = {
      {0, 0, 0, false}, {1, 0, 0, false}, {0, 2, 0, false}, {1, 2, 0, false},  // uniform and inclined: never
      {2, 0, 0, true},  {2, 2, 0, true},                                      // complex circles
      {2, 1, 0, false},                                                       // residual thrust
      {2, 0, 1, false}, {2, 0, 2, false}, {2, 2, 1, false},                   // plane and polyline
  };
  for (const auto& row : rows) {
    CSlipcalData_DengHou u;
    CSlipcalData_QingXie q;
    CSlipcalData_FuZa f;
    CSlipcalData* d = row.kind == 0 ? static_cast<CSlipcalData*>(&u)
                      : row.kind == 1 ? static_cast<CSlipcalData*>(&q)
                                      : static_cast<CSlipcalData*>(&f);
    d->m_nMuBiao = row.target, d->m_nHuaMian = row.shape;
    bool shown = !row.offered, opened = false;
    SetModalHook([&](CDialog& dlg) {
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) {
        opened = true;
        return static_cast<int>(IDCANCEL);
      }
      shown = w->MenuPopup("显示设置") != nullptr;
      // The command itself does nothing where it is not offered.
      w->OnDisplaySettings();
      return static_cast<int>(IDCANCEL);
    });
    RunSlopeCalcDialog(*d, SlopeKindOf(*d), nullptr);
    SetModalHook(nullptr);
    EXPECT_EQ(shown, row.offered) << row.kind << " " << row.target << " " << row.shape;
    EXPECT_EQ(opened, row.offered) << row.kind << " " << row.target << " " << row.shape;
  }
  CSlipcalData_FuZa f;
  f.m_nMuBiao = 0, f.m_nHuaMian = 0;
  // The popup goes from the bar when the options no longer ask for it and comes
  // back after "辅助功能", once, when they do again.
  std::vector<std::vector<std::string>> bars;
  Run(f, [&](CSlopeCalcDlg& w) {
    auto now = [&] {
      std::vector<std::string> titles;
      for (QAction* a : w.GetMenuBar()->actions()) titles.push_back(a->text().toStdString());
      bars.push_back(titles);
    };
    now();
    f.m_nHuaMian = 2;
    w.SendMessage(WM_INPUT_REDRAW, 0, 0);
    now();
    f.m_nHuaMian = 0;
    w.SendMessage(WM_INPUT_CHANGED, 0, 0);
    now();
    w.SendMessage(WM_INPUT_CHANGED, 0, 0);
    now();
    ASSERT_NE(w.MenuCommand(CSlopeCalcDlg::IDC_DISPLAY_SETTINGS), nullptr);
    EXPECT_EQ(w.MenuCommand(CSlopeCalcDlg::IDC_DISPLAY_SETTINGS)->text().toStdString(), "计算过程显示设置");
    w.ClickButton(IDCANCEL);
  });
  const std::vector<std::string> with = {"辅助功能", "显示设置"}, without = {"辅助功能"};
  EXPECT_EQ(bars, (std::vector<std::vector<std::string>>{with, without, with, with}));
}

// Every close ends the window with IDOK and keeps the grids' edits. "返回"
// also takes the description and resets the picking; Enter, Esc, the close
// box and "查看计算图形结果" drop the description typed and leave the picking as it was, and a
// window left so without an edit saves the item's bytes unchanged.
TEST_F(SlopeCalcWindow, EveryCloseKeepsTheEditsOnlyReturnTakesTheDescription) {
  const struct {
    const char* how;
    std::function<void(CSlopeCalcDlg&)> close;
    bool takesDescription;
  } closes[] = {
      {"返回", [](CSlopeCalcDlg& w) { w.ClickButton(CSlopeCalcDlg::IDC_RETURN); }, true},
      {"Esc", [](CSlopeCalcDlg& w) { w.ClickButton(IDCANCEL); }, false},
      {"Enter", [](CSlopeCalcDlg& w) { w.ClickButton(IDOK); }, false},
      // The close box reaches the dialog as the window's reject.
      {"close box", [](CSlopeCalcDlg& w) { qobject_cast<QDialog*>(w.m_hWnd)->reject(); }, false},
      {"查看计算图形结果", [](CSlopeCalcDlg& w) { w.ClickButton(CSlopeCalcDlg::IDC_SHOW_DRAWING); }, false},
  };
  for (const auto& c : closes) {
    CSlipcalData_DengHou d;
    d.SetFileName("&WD_0001");
    d.m_strTitle = "原说明";
    G_bStopSearch = false;
    EXPECT_EQ(Run(d,
                  [&](CSlopeCalcDlg& w) {
                    w.m_data.m_fBanJing = 31;
                    w.m_data.m_nSanDianZhuangTai[0] = 1, w.m_data.m_nSanDianZhuangTai[1] = 1;
                    w.SetDlgItemText(CSlopeCalcDlg::IDC_DESCRIPTION, "新说明");
                    c.close(w);
                  }),
              IDOK)
        << c.how;
    EXPECT_FLOAT_EQ(d.m_fBanJing, 31) << c.how;
    EXPECT_EQ(S(d.m_strTitle), c.takesDescription ? "新说明" : "原说明") << c.how;
    EXPECT_EQ(d.m_nSanDianZhuangTai[0], c.takesDescription ? 0 : 1) << c.how;
    EXPECT_EQ(d.m_nSanDianZhuangTai[1], c.takesDescription ? 3 : 1) << c.how;
    EXPECT_TRUE(G_bStopSearch) << c.how << ": every close raises the stop flag";
  }
  // Left by a key without an edit, each kind's item writes the bytes it was read from.
  const std::function<std::unique_ptr<CSlipcalData>()> kinds[] = {
      [] { return std::make_unique<CSlipcalData_DengHou>(); }, [] { return std::make_unique<CSlipcalData_QingXie>(); },
      [] { return std::make_unique<CSlipcalData_FuZa>(); }};
  for (int kind = 0; kind < 3; ++kind) {
    std::unique_ptr<CSlipcalData> d = kinds[kind]();
    d->SetFileName("&WD_0002");
    std::string before = work.File("before.dat"), after = work.File("after.dat");
    ASSERT_EQ(d->SaveData(before.data()), 1);
    EXPECT_EQ(Run(*d, [](CSlopeCalcDlg& w) { w.ClickButton(IDCANCEL); }), IDOK) << kind;
    ASSERT_EQ(d->SaveData(after.data()), 1);
    EXPECT_TRUE(ReadFile(before) == ReadFile(after)) << kind;
  }
}

// Enter pressed in the window ends it as Esc does, wherever the controls leave
// the key: the description kept out of the item. A grid takes Enter to open its
// cell, and a button with the focus takes it as its click.
TEST_F(SlopeCalcWindow, EnterClosesTheWindowWhereNoControlTakesIt) {
  const struct {
    const char* where;
    std::function<QWidget*(CSlopeCalcDlg&)> focus;
    Qt::Key key;
    bool ends, takesDescription;
  } presses[] = {
      {"description", [](CSlopeCalcDlg& w) { return w.GetDlgItem(CSlopeCalcDlg::IDC_DESCRIPTION)->m_hWnd; },
       Qt::Key_Return, true, false},
      {"tab bar, keypad", [](CSlopeCalcDlg& w) { return w.m_Tab.m_hWnd; }, Qt::Key_Enter, true, false},
      {"basic page", [](CSlopeCalcDlg& w) { return w.Page(0)->m_hWnd; }, Qt::Key_Return, true, false},
      {"basic page, Esc", [](CSlopeCalcDlg& w) { return w.Page(0)->m_hWnd; }, Qt::Key_Escape, true, false},
      {"seismic grid", [](CSlopeCalcDlg& w) { return w.Grid(0, 0)->m_hWnd; }, Qt::Key_Return, false, false},
      {"返回 focused", [](CSlopeCalcDlg& w) { return w.GetDlgItem(CSlopeCalcDlg::IDC_RETURN)->m_hWnd; },
       Qt::Key_Return, true, true},
  };
  for (const auto& p : presses) {
    CSlipcalData_DengHou d;
    d.SetFileName("&WD_0001");
    d.m_strTitle = "原说明";
    G_bStopSearch = false;
    bool ended = false;
    const int r = Run(d, [&](CSlopeCalcDlg& w) {
      w.m_hWnd->show();
      w.SetDlgItemText(CSlopeCalcDlg::IDC_DESCRIPTION, "新说明");
      QWidget* target = p.focus(w);
      target->setFocus();
      QTest::keyClick(target, p.key);
      ended = w.IsEnded();
      if (!ended) w.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(ended, p.ends) << p.where;
    EXPECT_EQ(r, IDOK) << p.where;
    EXPECT_EQ(S(d.m_strTitle), p.takesDescription ? "新说明" : "原说明") << p.where;
    EXPECT_TRUE(G_bStopSearch) << p.where;
  }
}

// A data file read into the item keeps the item's names, and the item's field
// becomes the file's companion; without a companion the item keeps its field,
// silently. Saving writes the companion and appends the field.
TEST_F(SlopeCalcWindow, DataFilesCarryTheirPorePressureFieldWithThem) {
  CSlipcalData_FuZa d;
  d.SetFileName("&WD_0001");
  const std::string field = work.File("&WD_0001_SLC.DAT");
  const std::string other = work.File("other.WD3");
  CSlipcalData_FuZa source;
  source.m_strTitle = "另一个坡";
  source.m_fBanJing = 17;
  std::string p = other;
  ASSERT_EQ(source.SaveData(p.data()), 1);
  WriteFile(other + ".SLC", kField);
  WriteFile(field, "stale field\n");
  Run(d, [&](CSlopeCalcDlg& w) {
    EXPECT_EQ(w.ReadDataFile(other.c_str()), 1);
    w.ClickButton(CSlopeCalcDlg::IDC_RETURN);
  });
  EXPECT_FLOAT_EQ(d.m_fBanJing, 17);
  EXPECT_EQ(S(d.m_strTitle), "另一个坡");
  EXPECT_EQ(S(d.m_strBaseName), "&WD_0001");
  EXPECT_EQ(S(d.GetRtfFileName(0)), "&WD_0001_WD_FZ.RTF");
  EXPECT_EQ(ReadFile(field), kField);

  // Saved elsewhere: the companion beside it and the field at the end of the file.
  const std::string saved = work.File("saved.WD3");
  Run(d, [&](CSlopeCalcDlg& w) {
    EXPECT_EQ(w.SaveDataFile(saved.c_str()), 1);
    w.ClickButton(CSlopeCalcDlg::IDC_RETURN);
  });
  EXPECT_EQ(ReadFile(saved + ".SLC"), kField);
  const std::string text = ReadFile(saved);
  const size_t at = text.find("4,2\n");
  ASSERT_NE(at, std::string::npos) << "the field follows the data";
  CChang back;
  FILE* fp = std::fopen(saved.c_str(), "rt");
  ASSERT_NE(fp, nullptr);
  std::fseek(fp, long(at), SEEK_SET);
  EXPECT_TRUE(back.LoadData(fp));
  std::fclose(fp);
  EXPECT_NEAR(back.Get_Value(1.0f, 1.0f), 15.0f, 1e-4f);

  // No companion: the field the item has (here one the engineer read in) stays,
  // and nothing is told.
  fs::remove(other + ".SLC");
  WriteFile(field, "engineer's field\n");
  source.m_bShenTouKongXiShuiYa = 1;
  source.m_bKaoLvShui = 1;
  source.m_bZongYingLi = 0;  // effective stresses: the pore pressures come from the field
  p = other;
  ASSERT_EQ(source.SaveData(p.data()), 1);
  told.clear();
  Run(d, [&](CSlopeCalcDlg& w) {
    EXPECT_EQ(w.ReadDataFile(other.c_str()), 1);
    w.ClickButton(CSlopeCalcDlg::IDC_RETURN);
  });
  EXPECT_EQ(ReadFile(field), "engineer's field\n");
  ASSERT_TRUE(d.NeedPorePressureField());
  EXPECT_FALSE(Told("找不到孔隙水压力场")) << "a missing companion is no message when read";

  // A foreign file changes nothing.
  WriteFile(other, "not a slope file\n");
  const float r = d.m_fBanJing;
  Run(d, [&](CSlopeCalcDlg& w) {
    EXPECT_EQ(w.ReadDataFile(other.c_str()), 0);
    w.ClickButton(CSlopeCalcDlg::IDC_RETURN);
  });
  EXPECT_FLOAT_EQ(d.m_fBanJing, r);
  EXPECT_EQ(S(d.m_strBaseName), "&WD_0001");
}

// The item's own check of its search ranges and reinforcement refuses the run
// before anything is written: each fault in the information window and in the
// box, closed by the request to adjust the parameters.
TEST_F(SlopeCalcWindow, TheItemsOwnCheckRefusesRangesAndReinforcement) {
  const struct {
    const char* what;
    std::function<void(CSlipcalData&)> spoil;
    const char* told;
  } rows[] = {
      {"exit start beyond its end", [](CSlipcalData& d) { d.m_fChuKouX0 = 1; }, "滑裂面入口或出口点的起点大于了终点;"},
      {"depth limits crossed", [](CSlipcalData& d) { d.m_fHuDiShang = -5, d.m_fHuDiXia = 0; }, "滑裂面深度范围上限小于了下限;"},
      {"exit range into the entry range", [](CSlipcalData& d) { d.m_fChuKouX1 = 12; },
       "滑裂面入口点与出口点出现重合、交错或反位;"},
      {"strip above the slope", [](CSlipcalData& d) { d.m_nJinDaiShu = 1, d.m_JinDai[0].m_fGaoDu = 500; },
       "第1根筋带或锚杆超出了坡高；"},
  };
  for (const auto& row : rows) {
    CSlipcalData_DengHou d;
    d.SetFileName("&WD_0007");
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 4, d.m_nJinDaiShu = 0;
    row.spoil(d);
    boxes.clear(), told.clear();
    int code = -1;
    bool open = false;
    Run(d, [&](CSlopeCalcDlg& w) {
      w.ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w.LastCalcResult();
      open = !w.IsEnded();
      w.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(code, 0) << row.what;
    EXPECT_TRUE(open) << row.what;
    EXPECT_TRUE(Told(row.told)) << row.what;
    EXPECT_TRUE(Told("请调整参数后重新计算!")) << row.what;
    ASSERT_EQ(boxes.size(), 1u) << row.what;
    EXPECT_NE(boxes[0].find(row.told), std::string::npos) << row.what << ": " << boxes[0];
    EXPECT_FALSE(paths::FileExists(work.File("&WD_0007_WD_DH.RTF").c_str())) << row.what;
  }
}

// Refused input writes nothing; a run that finds no surface replaces nothing
// and keeps the window open.
TEST_F(SlopeCalcWindow, RefusedOrFailedRunsLeaveThePreviousResults) {
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0002");
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2;
  int code = -1;
  bool open = false;
  std::vector<bool> cursorsOff;  // after each refused or failed run
  Run(d, [&](CSlopeCalcDlg& w) {
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w.LastCalcResult();
  });
  ASSERT_EQ(code, 1);
  const std::string book = ReadFile(work.File("&WD_0002_WD_DH.RTF"));
  const std::string drawing = ReadFile(work.File("&WD_0002_WD_DH_AQXS.DXF"));
  ASSERT_FALSE(book.empty());
  ASSERT_FALSE(drawing.empty());
  // "查看计算图形结果" closes the window and offers the item's two drawings.
  EXPECT_EQ(Run(d, [](CSlopeCalcDlg& w) { w.ClickButton(CSlopeCalcDlg::IDC_SHOW_DRAWING); }), IDOK);
  ASSERT_NE(QueryListWindow(), nullptr);
  auto* list = dynamic_cast<CListBox*>(QueryListWindow()->GetDlgItem(CQueryListDlg::IDC_LIST));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 2);

  // A slice width no grid cell takes, as a damaged or hand-edited file may hold
  // it: refused before anything is asked or written, naming the field.
  d.m_fTuTiaoKuan = 0;
  boxes.clear();
  Run(d, [&](CSlopeCalcDlg& w) {
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w.LastCalcResult();
    open = !w.IsEnded();
    cursorsOff.push_back(QApplication::overrideCursor() == nullptr);
    w.ClickButton(IDCANCEL);
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(open);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("“条分法的土条宽度(m)”的值 0.000 超出允许范围"), std::string::npos) << boxes[0];
  EXPECT_TRUE(ReadFile(work.File("&WD_0002_WD_DH.RTF")) == book);
  d.m_fTuTiaoKuan = 1;

  d.m_fAnQuanXiShuChuShu = 0;  // a divisor that would scale every factor away
  boxes.clear();
  Run(d, [&](CSlopeCalcDlg& w) {
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w.LastCalcResult();
    open = !w.IsEnded();
    cursorsOff.push_back(QApplication::overrideCursor() == nullptr);
    w.ClickButton(IDCANCEL);
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(open);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("请调整参数后重新计算!"), std::string::npos) << boxes[0];

  d.m_fAnQuanXiShuChuShu = 1;
  d.m_nYuanHuMuBiao = 1;
  d.m_fSouYMin = -20, d.m_fSouYMax = -10;  // centres under the ground: no circle cuts the slope
  boxes.clear();
  Run(d, [&](CSlopeCalcDlg& w) {
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w.LastCalcResult();
    open = !w.IsEnded();
    cursorsOff.push_back(QApplication::overrideCursor() == nullptr);
    w.ClickButton(IDCANCEL);
  });
  EXPECT_NE(code, 1);
  EXPECT_TRUE(open);
  // The failure is said in a box, not only in the window's status line.
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(ReadFile(work.File("&WD_0002_WD_DH.RTF")) == book);
  EXPECT_TRUE(ReadFile(work.File("&WD_0002_WD_DH_AQXS.DXF")) == drawing);
  int entries = 0;
  for (const auto& e : fs::directory_iterator(work.Path())) entries += e.path().filename().string()[0] == '.';
  EXPECT_EQ(entries, 0) << "no staging folder left behind";
  EXPECT_EQ(cursorsOff, (std::vector<bool>{true, true, true})) << "no wait cursor left after a refusal or a failure";
}

// The slice table saved from the slices a run shows before its results is the
// engineer's own file: it is offered in the work folder and stays there after
// the run, whether the run goes on to its results or is abandoned at the slices.
TEST_F(SlopeCalcWindow, ASliceTableSavedDuringARunStaysInTheWorkFolder) {
  using slipcal_calc_test::Homogeneous;
  for (const int answer : {static_cast<int>(IDOK), static_cast<int>(IDCANCEL)}) {
    SCOPED_TRACE(answer == IDOK ? "results kept" : "abandoned at the slices");
    TempDir folder{"slipcal_slices"};
    G_strWorkPath = folder.Folder().c_str();
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.SetFileName("&WD_0003");
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 25.495f;
    std::string offered;
    int code = -1;
    SetModalHook([&](CDialog& dlg) {
      if (auto* slices = dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) {
        slices->OnSave();
        return answer;
      }
      if (auto* f = dynamic_cast<CFileDialog*>(&dlg)) {
        offered = S(f->m_ofn.lpstrInitialDir) + S(f->GetPathName());
        f->SetPathName(offered.c_str());
        return static_cast<int>(IDOK);
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w->LastCalcResult();
      if (!w->IsEnded()) w->ClickButton(IDCANCEL);
      return w->GetModalResult();
    });
    RunSlopeCalcDialog(d, CSlopeCalcDlg::kDengHou, nullptr);
    SetModalHook(nullptr);
    G_strWorkPath = work.Folder().c_str();
    EXPECT_EQ(code, answer == IDOK ? 1 : 101);
    const std::string table = folder.File("&WD_0003-土条信息.rtf");
    EXPECT_EQ(offered, table);
    QTextDocument saved;
    ASSERT_TRUE(LoadReportFile(table.c_str(), &saved)) << "the table is on disk after the run";
    EXPECT_NE(saved.toPlainText().toStdString().find("土条"), std::string::npos);
  }
}

// A run writes its files into a staging folder that goes when the run ends;
// a file it cannot write is named to the engineer as the work folder holds it.
// Here the result drawing and the book find a folder in their way.
TEST_F(SlopeCalcWindow, AFileARunCannotWriteIsNamedAsTheWorkFolderHoldsIt) {
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0003");
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 0, d.m_nProcessDisplay = 0;
  const std::string drawing = S(d.GetDxfFileName(1)), book = S(d.GetRtfFileName(0));
  bool seen = false;
  Run(d, [&](CSlopeCalcDlg& w) {
    w.m_hWnd->show();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!w.Calculating() || seen) return;
      seen = true;
      const std::string staging = S(G_strWorkPath);
      EXPECT_NE(staging, work.Folder()) << "the run writes into a folder of its own";
      for (const std::string& name : {drawing, book}) fs::create_directory(staging + name);
    });
    watch.start(0);
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
  });
  ASSERT_TRUE(seen);
  EXPECT_TRUE(Told("计算结果图文件写不出: " + work.File(drawing)));
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), "计算书文件写不出 : " + work.File(book)), boxes.end());
  for (const std::vector<std::string>* said : {&told, &boxes})
    for (const std::string& t : *said) EXPECT_EQ(t.find(".~calc"), std::string::npos) << t;
}

// A 20 m by 10 m homogeneous slope (gamma 20, c 10, phi 20) on level ground.
CSlipcalData_DengHou PlainSlope() {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 20, d.m_PoXian[0].m_fDy = 10, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100, d.m_PoXian[1].m_fDy = 0, d.m_PoXian[1].m_nChaoZaiShu = 0;
  d.m_bKaoLvShui = 0, d.m_nLieDu = 0, d.m_nJinDaiShu = 0;
  d.m_nShangCengShu = d.m_nXiaCengShu = 1;
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) {
    l->m_fHouDu = 200, l->m_fZhongDu = l->m_fBaoHeZhongDu = 20;
    l->m_fC = l->m_fC_Shui = 10, l->m_fFai = l->m_fFai_Shui = 20, l->m_nQiangDuLeiXing = 0;
  }
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
  d.m_fYuanXinBuChang = 1, d.m_fBanJingBuChang = 0.5f;
  return d;
}

// While its run goes the window answers (a search hands it the queued events),
// but the item stays as it was when "计算" was pressed: a data file read or a
// grid's edit then would have the search go on over another slope below the
// book's head and the sketch of this one (1.304 became 0.669 with a file of a
// slope twice as high read at the first surface). The position tools, whose
// files are the work folder's, wait too. Closing, the drawings, the book and
// the display settings the run has read and the template library stay at
// hand; everything comes back after.
TEST_F(SlopeCalcWindow, TheItemStaysAsItWasWhileItsRunGoes) {
  const UINT changing[] = {CSlopeCalcDlg::IDC_READ_FILE, CSlopeCalcDlg::IDC_SAVE_FILE, CSlopeCalcDlg::IDC_SEEPAGE};
  const UINT tools[] = {CSlopeCalcDlg::IDC_POSITION_TOOL, CSlopeCalcDlg::IDC_PAIR_TOOL};
  // The template library lies outside the work folder and a search leaves the
  // item as it is: only an anchor design, which rewrites its anchors, holds it.
  const UINT kept[] = {CSlopeCalcDlg::IDC_RETURN, CSlopeCalcDlg::IDC_SHOW_DRAWING, CSlopeCalcDlg::IDC_SHOW_REPORT,
                       CSlopeCalcDlg::IDC_TEMPLATE};
  CSlipcalData_DengHou steeper;
  steeper.m_PoXian[0].m_fDy *= 2;
  const std::string file = work.File("steeper.WD1");
  std::string p = file;
  ASSERT_EQ(steeper.SaveData(p.data()), 1);
  int dialogs = 0;
  fileDialog = [&](CFileDialog& f) {
    ++dialogs;
    f.SetPathName(file.c_str());
    return static_cast<int>(IDOK);
  };
  const struct {
    const char* what;
    std::function<void(CSlopeCalcDlg&)> meddle;
  } meddles[] = {
      {"nothing", [](CSlopeCalcDlg&) {}},
      {"a data file read", [](CSlopeCalcDlg& w) { w.MenuCommand(CSlopeCalcDlg::IDC_READ_FILE)->trigger(); }},
      {"a click on the slope page's tab",
       [](CSlopeCalcDlg& w) { QTest::mouseClick(w.m_Tab.m_hWnd, Qt::LeftButton, {}, QPoint(60, 12)); }},
      // The grids take the pointer themselves, under a disabled page too.
      {"a slice width typed into its cell",
       [](CSlopeCalcDlg& w) {
         CEasyTableWnd* params = w.Grid(0, 1);
         const CPoint at = params->GetHangLieRect(11, 2).CenterPoint();  // 条分法的土条宽度(m)
         QTest::mouseClick(params->m_hWnd, Qt::LeftButton, {}, QPoint(at.x, at.y));
         if (auto* edit = qobject_cast<QLineEdit*>(params->GetEditWidget()); edit && params->IsEditing()) {
           edit->setText("0.25");
           QTest::keyClick(edit, Qt::Key_Return);
         }
       }},
  };
  std::vector<std::string> factors;
  for (const auto& m : meddles) {
    SCOPED_TRACE(m.what);
    CSlipcalData_DengHou d;
    d.SetFileName("&WD_0003");
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 0, d.m_nProcessDisplay = 0;
    bool seen = false, heldOff = true, atHand = true;
    int tabDuring = -1;
    Run(d, [&](CSlopeCalcDlg& w) {
      w.m_hWnd->show();
      QTimer watch;
      QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!w.Calculating() || seen) return;
        seen = true;
        for (UINT id : changing) heldOff = heldOff && !w.MenuCommand(id)->isEnabled();
        heldOff = heldOff && !w.m_Tab.IsWindowEnabled();
        for (UINT id : kept) atHand = atHand && w.MenuCommand(id)->isEnabled();
        m.meddle(w);
        tabDuring = w.CurrentTab();
      });
      watch.start(0);
      w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    });
    ASSERT_TRUE(seen);
    EXPECT_TRUE(heldOff);
    EXPECT_TRUE(atHand);
    EXPECT_EQ(tabDuring, 0);
    EXPECT_FLOAT_EQ(d.m_PoXian[0].m_fDy, CSlipcalData_DengHou().m_PoXian[0].m_fDy);
    EXPECT_FLOAT_EQ(d.m_fTuTiaoKuan, CSlipcalData_DengHou().m_fTuTiaoKuan);
    QTextDocument book;
    ASSERT_TRUE(LoadReportFile(work.File("&WD_0003_WD_DH.RTF").c_str(), &book));
    const std::string text = book.toPlainText().toStdString();
    const size_t at = text.find("滑动安全系数");
    ASSERT_NE(at, std::string::npos);
    factors.push_back(text.substr(text.find('=', at), 8));
  }
  fileDialog = nullptr;
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(factors, std::vector<std::string>(std::size(meddles), factors[0]));
  // The complex layers' window holds its position tools as well, here while
  // its run shows the slices.
  CSlipcalData_FuZa z = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
  z.SetFileName("&WD_0005");
  z.m_nMuBiao = 0, z.m_nHuaMian = 0, z.m_nYuanHuMuBiao = 2, z.m_nYuanHuFangFa = 1, z.m_fTuTiaoKuan = 0.5f;
  z.m_fYuanXinX = 5, z.m_fYuanXinY = 25, z.m_fBanJing = 25.495f;
  z.m_nProcessDisplay = 0, z.m_bSearchDetails = 0;
  CSlopeCalcDlg* window = nullptr;
  bool toolsAtOpening = true, toolsSeen = false, toolsHeld = true;
  int settingsAsked = 0;
  SetModalHook([&](CDialog& dlg) {
    if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) {
      toolsSeen = window && window->Calculating();
      for (UINT id : tools) toolsHeld = toolsHeld && toolsSeen && !window->MenuCommand(id)->isEnabled();
      // The display settings, which the run has read, can be set for the next.
      if (toolsSeen) window->MenuCommand(CSlopeCalcDlg::IDC_DISPLAY_SETTINGS)->trigger();
      return static_cast<int>(IDOK);
    }
    if (auto* settings = dynamic_cast<CXianShiSheZhiDlg*>(&dlg)) {
      ++settingsAsked;
      settings->m_nDisplay = 1, settings->m_bDetails = 1;
      return static_cast<int>(IDOK);
    }
    window = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!window) return static_cast<int>(IDCANCEL);
    for (UINT id : tools) toolsAtOpening = toolsAtOpening && window->MenuCommand(id)->isEnabled();
    window->ClickButton(CSlopeCalcDlg::IDC_CALC);
    return window->IsEnded() ? window->GetModalResult() : static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(RunSlopeCalcDialog(z, CSlopeCalcDlg::kFuZa, nullptr), 0);
  SetModalHook(nullptr);
  EXPECT_TRUE(toolsAtOpening);
  EXPECT_TRUE(toolsSeen);
  EXPECT_TRUE(toolsHeld);
  EXPECT_EQ(settingsAsked, 1);
  EXPECT_EQ(z.m_nProcessDisplay, 1);
  EXPECT_EQ(z.m_bSearchDetails, 1);
  // A run that fails leaves the window open with all of it back.
  CSlipcalData_DengHou d = PlainSlope();
  d.SetFileName("&WD_0004");
  d.m_nYuanHuMuBiao = 1, d.m_fSouYMin = -200, d.m_fSouYMax = -190;  // no circle cuts the slope
  bool back = false;
  Run(d, [&](CSlopeCalcDlg& w) {
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    back = !w.IsEnded() && w.m_Tab.IsWindowEnabled();
    for (UINT id : changing) back = back && w.MenuCommand(id)->isEnabled();
    w.ClickButton(IDCANCEL);
  });
  EXPECT_TRUE(back);
}

// The book asked for while a run goes is the item's book in the work folder,
// the last run's, not the one the run is still writing where it stages its
// results.
TEST_F(SlopeCalcWindow, TheBookShownDuringARunIsTheLastOne) {
  // The report and drawing panes of an item window, kept for the program's life.
  static CWnd* holder = [] {
    auto* h = new CWnd;
    h->Create(nullptr, "panes", 0, CRect(0, 0, 900, 500), nullptr, 0);
    CCreateContext ctx;
    ctx.m_pCurrentDoc = new CBbDoc;
    (new CCxView)->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 500), h, 1, &ctx);
    (new CBbView)->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(400, 0, 900, 500), h, 2, &ctx);
    return h;
  }();
  auto* report = dynamic_cast<CBbView*>(holder->GetDlgItem(2));
  ASSERT_NE(report, nullptr);
  G_pCxView = dynamic_cast<CCxView*>(holder->GetDlgItem(1));
  G_pBbView = report;
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0003");
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 0, d.m_nProcessDisplay = 0;
  WriteFile(work.File("&WD_0003_WD_DH.RTF"), "上次的计算书\r\n");
  std::string shown = "(not asked)";
  int code = -1;
  Run(d, [&](CSlopeCalcDlg& w) {
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!w.Calculating() || shown != "(not asked)") return;
      w.MenuCommand(CSlopeCalcDlg::IDC_SHOW_REPORT)->trigger();
      shown = report->Editor()->toPlainText().toStdString();
    });
    watch.start(0);
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w.LastCalcResult();
  });
  G_pCxView = nullptr;
  G_pBbView = nullptr;
  EXPECT_EQ(code, 1);
  EXPECT_EQ(shown, "上次的计算书\n");
}

// "计算" chosen from the menu while a cell is still being typed into (the
// button takes the edit in as it takes the focus): the value typed is read
// with the rest of the input, so it is checked, drawn into the sketch and
// calculated as if the cell had been left; letters the cell refuses keep the
// old value and calculate nothing. Taken in only when the run held the pages,
// a radius short of the face was calculated unchecked.
TEST_F(SlopeCalcWindow, AValueStillBeingTypedIsReadWithTheInput) {
  CSlipcalData_DengHou given = PlainSlope();
  given.SetFileName("&WD_0004");
  given.m_nYuanHuMuBiao = 2, given.m_fYuanXinX = 5, given.m_fYuanXinY = 20, given.m_fBanJing = 20;
  const std::string book = work.File("&WD_0004_WD_DH.RTF"), sketch = work.File("&WD_0004_WD_DH_JT.DXF");
  // The item with a radius of 22 m set, calculated: the twin of the typed one.
  CSlipcalData_DengHou twin = given;
  twin.m_fBanJing = 22;
  int code = -1;
  Run(twin, [&](CSlopeCalcDlg& w) {
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w.LastCalcResult();
  });
  ASSERT_EQ(code, 1);
  const std::string twinBook = ReadFile(book), twinSketch = ReadFile(sketch);
  const struct {
    const char* typed;
    int code;
    float radius;      // the item's after
    const char* said;  // the box, for a refusal
  } rows[] = {
      {"22", 1, 22, nullptr},
      {"15", 0, 15, "半径(m) = 15.000 不合理，应大于 圆心到坡面线的最短距离 15.652"},
      {"2O", 0, 20, "输入的“2O”不是数，未被采用，原值保留"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    CSlipcalData_DengHou d = given;
    Run(d, [&](CSlopeCalcDlg& w) {
      w.ClickButton(CSlopeCalcDlg::IDC_CALC);  // a previous set of results
      ASSERT_EQ(w.LastCalcResult(), 1);
    });
    const std::string before = ReadFile(book);
    boxes.clear();
    bool editing = false;
    Run(d, [&](CSlopeCalcDlg& w) {
      w.m_hWnd->show();
      w.m_hWnd->activateWindow();
      QApplication::processEvents();
      CEasyTableWnd* params = w.Grid(0, 1);
      ASSERT_NE(params, nullptr);
      int radius = 0;
      for (int r = 1; r <= params->GetHangNum() && !radius; ++r)
        if (S(params->GetHangLieString(r, 1)) == "半径(m)") radius = r;
      ASSERT_GT(radius, 0);
      params->MoveEdit(radius, 2);
      auto* edit = qobject_cast<QLineEdit*>(params->GetEditWidget());
      ASSERT_NE(edit, nullptr);
      edit->setText(row.typed);
      QApplication::processEvents();
      editing = params->IsEditing() && QApplication::focusWidget() == edit;
      w.MenuCommand(CSlopeCalcDlg::IDC_CALC)->trigger();
      code = w.LastCalcResult();
      if (!w.IsEnded()) w.ClickButton(IDCANCEL);
    });
    EXPECT_TRUE(editing);
    EXPECT_EQ(code, row.code);
    EXPECT_FLOAT_EQ(d.m_fBanJing, row.radius);
    if (row.said) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].find(row.said), std::string::npos) << boxes[0];
      EXPECT_TRUE(ReadFile(book) == before) << "nothing calculated";
    } else {
      EXPECT_TRUE(ReadFile(book) == twinBook) << "the book of the radius typed";
      EXPECT_TRUE(ReadFile(sketch) == twinSketch) << "the sketch of the radius typed";
    }
  }
}

// A run that finds no surface leaves the complex-layer preview drawn anew
// from the input (the search drew into it), the sketch it showed before the
// run; the other windows keep theirs.
TEST_F(SlopeCalcWindow, AFailedRunRedrawsOnlyTheComplexPreview) {
  CSlipcalData_DengHou u = PlainSlope();
  CSlipcalData_FuZa z;
  for (CSlipcalData* d : {static_cast<CSlipcalData*>(&u), static_cast<CSlipcalData*>(&z)}) {
    const bool complex = d == &z;
    d->SetFileName(complex ? "&WD_0008" : "&WD_0007");
    d->m_nMuBiao = 0, d->m_nHuaMian = 0, d->m_nYuanHuMuBiao = 1;
    d->m_fSouYMin = -200, d->m_fSouYMax = -190;  // centres deep under the ground: no circle cuts the slope
    int code = -1;
    bool open = false, redrawn = false;
    std::string sketch, after;
    Run(*d, [&](CSlopeCalcDlg& w) {
      EXPECT_TRUE(w.Preview() && w.Preview()->Write_MemDxf_To_File(work.File("sketch.dxf").c_str()));
      sketch = ReadFile(work.File("sketch.dxf"));
      MarkOld(w.Preview());
      w.ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w.LastCalcResult();
      open = !w.IsEnded();
      redrawn = DrawnAnew(w.Preview(), work.File("preview.dxf"));
      after = ReadFile(work.File("preview.dxf"));
      w.ClickButton(IDCANCEL);
    });
    EXPECT_NE(code, 1) << complex;
    EXPECT_TRUE(open) << complex;
    EXPECT_EQ(redrawn, complex) << complex;
    if (complex) {
      EXPECT_FALSE(sketch.empty());
      EXPECT_TRUE(after == sketch) << "the complex preview is the input's sketch again";
    }
  }
}

// Values no slope can have are refused before the run, in one box naming the
// field and its bound, the previous results kept; a given circle must reach
// the face (35 / sqrt(5) = 15.652 m from the centre (5, 20)).
TEST_F(SlopeCalcWindow, ImpossibleValuesAreRefusedNamingTheField) {
  CSlipcalData_DengHou d = PlainSlope();
  d.SetFileName("&WD_0004");
  d.m_nYuanHuMuBiao = 2, d.m_fYuanXinX = 5, d.m_fYuanXinY = 20, d.m_fBanJing = 20;
  int code = -1;
  Run(d, [&](CSlopeCalcDlg& w) {
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w.LastCalcResult();
  });
  ASSERT_EQ(code, 1);
  const std::string book = ReadFile(work.File("&WD_0004_WD_DH.RTF"));
  const struct {
    const char* name;
    void (*set)(CSlipcalData_DengHou&);
    const char* said;
  } rows[] = {
      {"unit weight 0", [](CSlipcalData_DengHou& d) { d.m_XiaCeng[0].m_fZhongDu = 0; }, "重度"},
      {"radius short of the face", [](CSlipcalData_DengHou& d) { d.m_fBanJing = 15; }, "半径(m) = 15.000 不合理，应大于 圆心到坡面线的最短距离 15.652"},
      {"anchor design without a step",
       [](CSlipcalData_DengHou& d) {
         d.m_nMuBiao = 2;
         d.m_fMaoGuBuChang = 0;
       },
       "锚固增加步长(m)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_DengHou e = d;
    row.set(e);
    boxes.clear();
    bool open = false;
    Run(e, [&](CSlopeCalcDlg& w) {
      w.ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w.LastCalcResult();
      open = !w.IsEnded();
      w.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(open);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(row.said), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[0].find("没有找到有效的滑动面"), std::string::npos) << boxes[0];
    EXPECT_TRUE(ReadFile(work.File("&WD_0004_WD_DH.RTF")) == book);
  }
}

// A search whose best centre lies on the edge of its range says so in a box
// after its results are shown (the book says it too, as the calculation's
// tests show); one within its range puts up none.
TEST_F(SlopeCalcWindow, ABestCentreOnTheRangesEdgeIsToldInABox) {
  const struct {
    const char* name;
    float xmin, xmax;
    bool told;
  } rows[] = {{"centres around the critical one", 0, 8, false}, {"centres beside it", 10, 16, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_DengHou d = PlainSlope();
    d.SetFileName("&WD_0005");
    d.m_nYuanHuMuBiao = 1;
    d.m_fSouXMin = row.xmin, d.m_fSouXMax = row.xmax, d.m_fSouYMin = 18, d.m_fSouYMax = 28;
    boxes.clear();
    int code = -1;
    Run(d, [&](CSlopeCalcDlg& w) {
      w.ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w.LastCalcResult();
    });
    ASSERT_EQ(code, 1);
    int said = 0;
    for (const std::string& b : boxes) said += b.find("圆心位于圆心搜索范围的边界上") != std::string::npos;
    EXPECT_EQ(said, row.told ? 1 : 0);
  }
}

// One complex-layer item after another in the same session: the second is
// calculated with its own soil, not with columns left from the first.
// A complex-layer slope 20 x 10 on one soil of cohesion c, the circle (5, 25) given.
CSlipcalData_FuZa ComplexItem(float c) {
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 20, d.m_PoXian[0].m_fDy = 10, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100, d.m_PoXian[1].m_fDy = 0, d.m_PoXian[1].m_nChaoZaiShu = 0;
  d.m_bKaoLvShui = 0, d.m_nLieDu = 0, d.m_nJinDaiShu = 0;
  const float nodes[3][2] = {{-60, 0}, {-60, -60}, {150, -60}};
  d.m_nJieDianShu = 3;
  for (int i = 0; i < 3; ++i) d.m_JieDian[i].m_nBianHao = i + 1, d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
  d.m_nTuCengShu = 1;
  const int v[] = {0, 1, 2, 3, -2, -1};
  CFZTuCeng& r = d.m_TuCeng[0];
  r.m_nDingDianShu = 6;
  std::copy(std::begin(v), std::end(v), r.m_nDingDian);
  r.m_fZhongDu = r.m_fBaoHeZhongDu = 20, r.m_fC = r.m_fC_Shui = c, r.m_fFai = r.m_fFai_Shui = 20;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
  return d;
}


// The complex layers' preview edits the item from its boxes; it takes the
// pointer itself, disabled or not, so during a search it is turned away too:
// a region's weight typed there mid-search went into the surfaces tried after
// it (1.368 became 1.326).
TEST_F(SlopeCalcWindow, TheComplexPreviewTakesNoEditWhileItsSearchGoes) {
  std::vector<std::string> factors;
  for (const bool meddle : {false, true}) {
    SCOPED_TRACE(meddle ? "an edit on the preview" : "nothing");
    CSlipcalData_FuZa d = ComplexItem(10);
    d.SetFileName("&WD_0003");
    d.m_nYuanHuMuBiao = 1, d.m_nProcessDisplay = 0;
    d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
    d.m_fBanJingMin = 18, d.m_fBanJingMax = 28, d.m_fYuanXinBuChang = 1.0f, d.m_fBanJingBuChang = 1.0f;
    int boxesAsked = 0;
    bool seen = false;
    SetModalHook([&](CDialog& dlg) {
      if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) return static_cast<int>(IDOK);
      if (auto* t = dynamic_cast<CTuZhuWuChaDlg*>(&dlg)) {
        t->ClickButton(IDOK);
        return t->GetModalResult();
      }
      if (auto* box = dynamic_cast<CEasyInputDlg*>(&dlg)) {
        ++boxesAsked;
        box->GetTable()->DealChangeData(1, 2, "22");
        box->ClickButton(IDOK);
        return box->GetModalResult();
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->m_hWnd->show();
      QApplication::processEvents();
      QTimer watch;
      QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!w->Calculating() || seen || !meddle) return;
        seen = true;
        // A double click shows what lies under the pointer (the region), a click edits it.
        const CDtCoor k = w->m_PreviewWnd.m_Coor;
        const QPointF at(std::lround((30000 - k.m_fOriginX) * k.m_fScale), std::lround((k.m_fOriginY + 5000) * k.m_fScale));
        QWidget* pane = w->m_PreviewWnd.m_hWnd;
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, pane->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(pane, &twice);
        QTest::mouseClick(pane, Qt::LeftButton, {}, at.toPoint());
      });
      watch.start(0);
      w->ClickButton(CSlopeCalcDlg::IDC_CALC);
      return w->IsEnded() ? w->GetModalResult() : static_cast<int>(IDCANCEL);
    });
    EXPECT_EQ(RunSlopeCalcDialog(d, CSlopeCalcDlg::kFuZa, nullptr), 0);
    SetModalHook(nullptr);
    EXPECT_EQ(seen, meddle);
    EXPECT_EQ(boxesAsked, 0);
    EXPECT_FLOAT_EQ(d.m_TuCeng[0].m_fZhongDu, 20);
    QTextDocument book;
    ASSERT_TRUE(LoadReportFile(work.File("&WD_0003_WD_FZ.RTF").c_str(), &book));
    const std::string text = book.toPlainText().toStdString();
    const size_t at = text.find("滑动安全系数");
    ASSERT_NE(at, std::string::npos);
    factors.push_back(text.substr(text.find('=', at), 8));
  }
  EXPECT_EQ(factors[1], factors[0]);
}
TEST_F(SlopeCalcWindow, EachComplexItemIsCalculatedWithItsOwnSoil) {
  const auto item = ComplexItem;
  // Each alone, fresh.
  G_TuCengColumnCache.Clear();
  CSlipcalData_FuZa weak = item(10), strong = item(20);
  slipcal::CalcOutcome a, b, again;
  ASSERT_EQ(slipcal::RunObserved(&weak, nullptr, nullptr, nullptr, &a), 1);
  G_TuCengColumnCache.Clear();
  ASSERT_EQ(slipcal::RunObserved(&strong, nullptr, nullptr, nullptr, &b), 1);
  EXPECT_NEAR(a.F, 1.417f, 0.003f);
  EXPECT_GT(b.F, a.F + 0.2f);
  // Through the window, one after the other.
  CSlipcalData_FuZa first = item(10), second = item(20);
  first.SetFileName("&WD_0001");
  second.SetFileName("&WD_0002");
  int code = 0;
  Run(first, [&](CSlopeCalcDlg& w) { w.ClickButton(CSlopeCalcDlg::IDC_CALC); code = w.LastCalcResult(); });
  ASSERT_EQ(code, 1);
  Run(second, [&](CSlopeCalcDlg& w) { w.ClickButton(CSlopeCalcDlg::IDC_CALC); code = w.LastCalcResult(); });
  ASSERT_EQ(code, 1);
  ASSERT_EQ(slipcal::RunObserved(&second, nullptr, nullptr, nullptr, &again), 1);
  EXPECT_NEAR(again.F, b.F, 1e-4f) << "the second item kept the first item's soil columns";
}

// An anchor design whose slices the engineer leaves with 返回 is abandoned:
// the item keeps the anchors and factors of its last good design, where a
// design looked at and finished keeps what it designed.
TEST_F(SlopeCalcWindow, AnAnchorDesignAbandonedAtItsSlicesKeepsTheItemsAnchors) {
  for (const int answer : {IDCANCEL, IDOK}) {
    CSlipcalData_FuZa d = ComplexItem(10);
    d.SetFileName("&WD_0001");
    d.m_nMuBiao = 2, d.m_fKo = 1.7f;  // above the bare circle's 1.417
    d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
    CWDMaoGan& a = d.m_JinDai[0];
    a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
    a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
    d.m_fMaoGuBuChang = 0.5f, d.m_fMaoGanMaxChang = 30.0f, d.m_fGouZaoChang = 4.0f, d.m_fZiYouChaoChu = 1.0f;
    d.m_fSheJiQianK = 1.125f, d.m_fSheJiHouK = 1.375f;
    int code = -1;
    SetModalHook([&](CDialog& dlg) {
      if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) return answer;
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w->LastCalcResult();
      return static_cast<int>(IDCANCEL);
    });
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    const bool kept = answer == IDCANCEL;
    EXPECT_EQ(code, kept ? 101 : 1) << answer;
    EXPECT_EQ(d.m_JinDai[0].m_fZongChang == 12.0f && d.m_JinDai[0].m_fMaoGuChang == 6.0f, kept)
        << answer << ": " << d.m_JinDai[0].m_fZongChang << " " << d.m_JinDai[0].m_fMaoGuChang;
    EXPECT_EQ(d.m_fSheJiQianK == 1.125f && d.m_fSheJiHouK == 1.375f, kept) << answer;
    if (!kept) {
      EXPECT_GE(d.m_fSheJiHouK, d.m_fKo);
    }
  }
}

// An anchor design that ends before its results (no anchor to lengthen; a
// given plane its anchors cannot make safe) leaves the window open, and its
// status line gives the design's own reason, not a search stopped.
TEST_F(SlopeCalcWindow, AnAnchorDesignEndedEarlySaysWhyInTheStatusLine) {
  const struct {
    const char* name;
    int shape, anchors;
    const char* status;
  } cases[] = {
      {"no anchors, circle", 0, 0, "锚杆数为零，请重新输入!"},
      {"no anchors, plane", 1, 0, "锚杆数为零，请重新输入!"},
      {"given plane out of reach", 1, 1, "锚杆长度已达到锚杆允许的最大长度,仍达不到安全系数要求，请修改相关参数!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_FuZa d = ComplexItem(10);
    d.SetFileName("&WD_0001");
    d.m_nMuBiao = 2, d.m_nHuaMian = c.shape, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 10;
    // A factor no 2 m anchor near the crest reaches.
    d.m_fKo = 5.0f;
    d.m_fMaoGuBuChang = 0.5f, d.m_fMaoGanMaxChang = 2.0f, d.m_fGouZaoChang = 1.0f, d.m_fZiYouChaoChu = 0.5f;
    d.m_nJinDaiShu = c.anchors, d.m_nJinDaiLeiXing = 1;
    CWDMaoGan& a = d.m_JinDai[0];
    a.m_fGaoDu = 9.9f, a.m_fJianJu = 1, a.m_fZongChang = 2, a.m_fQingJiao = 15;
    a.m_fKangLaLi = 300, a.m_fMaoGuChang = 1, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
    int code = -1;
    bool open = false;
    CString status;
    Run(d, [&](CSlopeCalcDlg& w) {
      w.ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w.LastCalcResult();
      open = !w.IsEnded();
      w.GetDlgItemText(CSlopeCalcDlg::IDC_STATUS, status);
      w.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(code, 101);
    EXPECT_TRUE(open);
    EXPECT_EQ(S(status), c.status);
  }
}

// An anchor design's search the engineer stops goes on with the circle it had
// found: its slices are shown and the design is the item's. Closing the window
// stops the search too, and abandons the run with it: nothing is asked, the
// item keeps its last good design.
TEST_F(SlopeCalcWindow, AnAnchorDesignSearchStoppedGoesOnUnlessTheWindowIsClosed) {
  for (const bool closing : {false, true}) {
    CSlipcalData_FuZa d = ComplexItem(10);
    d.SetFileName("&WD_0001");
    d.m_nMuBiao = 2, d.m_fKo = 1.7f;
    d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
    d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
    d.m_fBanJingMin = 18, d.m_fBanJingMax = 28, d.m_fYuanXinBuChang = 0.05f, d.m_fBanJingBuChang = 0.5f;
    d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
    CWDMaoGan& a = d.m_JinDai[0];
    a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
    a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
    d.m_fMaoGuBuChang = 0.5f, d.m_fMaoGanMaxChang = 30.0f, d.m_fGouZaoChang = 4.0f, d.m_fZiYouChaoChu = 1.0f;
    d.m_fSheJiQianK = 1.125f, d.m_fSheJiHouK = 1.375f;
    int code = -1, slicesShown = 0;
    SetModalHook([&](CDialog& dlg) {
      if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) return ++slicesShown, static_cast<int>(IDOK);
      if (auto* tolerance = dynamic_cast<CTuZhuWuChaDlg*>(&dlg)) {
        tolerance->ClickButton(IDOK);
        return tolerance->GetModalResult();
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      QTimer::singleShot(150, [w, closing] {
        if (closing) w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
        else G_bStopSearch = true;  // the progress window's stop
      });
      w->ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w->LastCalcResult();
      return static_cast<int>(IDCANCEL);
    });
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    G_bStopSearch = false;
    EXPECT_EQ(code, closing ? 101 : 1) << closing;
    EXPECT_EQ(slicesShown, closing ? 0 : 1) << closing;
    const bool kept = d.m_JinDai[0].m_fZongChang == 12.0f && d.m_JinDai[0].m_fMaoGuChang == 6.0f;
    EXPECT_EQ(kept, closing) << d.m_JinDai[0].m_fZongChang << " " << d.m_JinDai[0].m_fMaoGuChang;
    EXPECT_EQ(d.m_fSheJiQianK == 1.125f && d.m_fSheJiHouK == 1.375f, closing) << closing;
    if (!closing) {
      EXPECT_GE(d.m_fSheJiHouK, d.m_fKo);
    }
  }
}

// A plain circle search the engineer stops is a finished run on the circle it
// had found: its slices are shown and its book, which says it was stopped,
// replaces the last one. Closing the window stops the search as well, and then
// abandons the run: nothing is asked and the last book stays.
TEST_F(SlopeCalcWindow, APlainCircleSearchStoppedIsReportedUnlessTheWindowIsClosed) {
  for (const bool closing : {false, true}) {
    CSlipcalData_FuZa d = ComplexItem(10);
    d.SetFileName("&WD_0003");
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
    d.m_fYuanXinX = 4, d.m_fYuanXinY = 22, d.m_fBanJing = 23;
    int code = -1, slicesShown = 0;
    bool stopping = false;
    SetModalHook([&](CDialog& dlg) {
      if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) return ++slicesShown, static_cast<int>(IDOK);
      if (auto* tolerance = dynamic_cast<CTuZhuWuChaDlg*>(&dlg)) {
        tolerance->ClickButton(IDOK);
        return tolerance->GetModalResult();
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      if (stopping)
        QTimer::singleShot(150, [w, closing] {
          if (closing) w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
          else G_bStopSearch = true;  // the progress window's stop
        });
      w->ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w->LastCalcResult();
      return static_cast<int>(IDCANCEL);
    });
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);  // the given circle: the last good book
    ASSERT_EQ(code, 1);
    const std::string before = ReadFile(work.File("&WD_0003_WD_FZ.RTF"));
    ASSERT_FALSE(before.empty());
    slicesShown = 0, code = -1, stopping = true;
    d.m_nYuanHuMuBiao = 1;
    d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
    d.m_fBanJingMin = 18, d.m_fBanJingMax = 28, d.m_fYuanXinBuChang = 0.05f, d.m_fBanJingBuChang = 0.5f;
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    G_bStopSearch = false;
    const std::string after = ReadFile(work.File("&WD_0003_WD_FZ.RTF"));
    QTextDocument book;
    ASSERT_TRUE(LoadReportFile(work.File("&WD_0003_WD_FZ.RTF").c_str(), &book));
    EXPECT_EQ(code, closing ? 101 : 1) << closing;
    EXPECT_EQ(slicesShown, closing ? 0 : 1) << closing;
    EXPECT_EQ(after == before, closing) << closing;
    EXPECT_EQ(book.toPlainText().contains("注意：搜索"), !closing) << closing;
  }
}

// A search that takes its pore pressures from a field the item does not have
// is told so at once: neither the field nor the column tolerance is asked for.
TEST_F(SlopeCalcWindow, SearchWithoutItsPorePressureFieldIsToldBeforeAnyQuestion) {
  CSlipcalData_FuZa d = ComplexItem(10);
  d.SetFileName("&WD_0001");
  d.m_nYuanHuMuBiao = 0;  // a grid search: the column tolerance would be asked
  d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bShenTouKongXiShuiYa = 1;
  ASSERT_TRUE(d.NeedPorePressureField());
  std::vector<int> asked;
  int code = -1;
  SetModalHook([&](CDialog& dlg) {
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) {
      asked.push_back(static_cast<int>(dlg.GetTemplateId()));
      return static_cast<int>(IDCANCEL);
    }
    w->ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w->LastCalcResult();
    return static_cast<int>(IDCANCEL);
  });
  RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
  SetModalHook(nullptr);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(asked.empty()) << "dialog " << asked.front() << " was asked for";
  // Named where the engineer keeps it, though the run reads its staged copy.
  EXPECT_TRUE(Told("找不到孔隙水压力场文件: " + work.File("&WD_0001_SLC.DAT")));
  EXPECT_FALSE(Told(".~calc_"));
  EXPECT_FALSE(fs::exists(work.File(S(d.GetRtfFileName(0)))));
}

// The run itself asks, once the window's checks have passed: first the field
// the pore pressures come from, then the column tolerance of the search. No to
// either ends the run with nothing put up and nothing written; a tolerance
// entered is the item's from then on, and one above 0.00001 is warned of.
TEST_F(SlopeCalcWindow, TheRunAsksForItsFieldThenItsColumnTolerance) {
  CSlipcalData_FuZa d = ComplexItem(10);
  d.SetFileName("&WD_0001");
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
  d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
  d.m_fBanJingMin = 18, d.m_fBanJingMax = 28, d.m_fYuanXinBuChang = 1.0f, d.m_fBanJingBuChang = 2.0f;
  d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bShenTouKongXiShuiYa = 1;
  d.m_fTuTiaoWuCha = 0.5f;
  ASSERT_TRUE(d.NeedPorePressureField());
  WriteFile(S(d.PorePressureFieldPath()), kField);
  struct Answer {
    const char* what;
    int field;              // the confirmation's answer
    const char* tolerance;  // typed and confirmed; null: cancelled
    std::vector<int> asked;
    int code;
    float kept;
    bool warned;
  } answers[] = {
      {"wrong field", IDCANCEL, "0", {225}, 0, 0.5f, false},
      {"tolerance cancelled", IDOK, nullptr, {225, 226}, 0, 0.5f, false},
      {"exact", IDOK, "0", {225, 226}, 1, 0.0f, false},
      {"coarse", IDOK, "0.00002", {225, 226}, 1, 0.00002f, true},
  };
  for (const Answer& a : answers) {
    CSlipcalData_FuZa item = d;
    std::vector<int> asked;
    size_t fieldNodes = 0;
    int mode = -1, code = -1;
    SetModalHook([&](CDialog& dlg) {
      if (dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) return static_cast<int>(IDOK);
      if (auto* field = dynamic_cast<CKongXiShuiYaLiDlg*>(&dlg)) {
        asked.push_back(225), mode = field->m_nMode, fieldNodes = field->m_field.m_aNode.size();
        return a.field;
      }
      if (auto* t = dynamic_cast<CTuZhuWuChaDlg*>(&dlg)) {
        asked.push_back(226);
        if (!a.tolerance) return static_cast<int>(IDCANCEL);
        t->SetDlgItemText(CTuZhuWuChaDlg::IDC_TOLERANCE, a.tolerance);
        t->ClickButton(IDOK);
        return t->GetModalResult();
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w->LastCalcResult();
      return w->IsEnded() ? w->GetModalResult() : static_cast<int>(IDCANCEL);
    });
    boxes.clear();
    RunSlopeCalcDialog(item, SlopeKindOf(item), nullptr);
    SetModalHook(nullptr);
    EXPECT_EQ(asked, a.asked) << a.what;
    EXPECT_EQ(mode, 1) << a.what << ": to confirm";
    EXPECT_EQ(fieldNodes, 4u) << a.what << ": the field the run reads";
    EXPECT_EQ(code, a.code) << a.what;
    EXPECT_FLOAT_EQ(item.m_fTuTiaoWuCha, a.kept) << a.what;
    const bool warned = std::any_of(boxes.begin(), boxes.end(), [](const std::string& b) {
      return b.rfind("特别提醒: \n    由于您输入的土条误差 > 0", 0) == 0;
    });
    EXPECT_EQ(warned, a.warned) << a.what;
    if (a.code == 0) {
      EXPECT_EQ(boxes.size(), 0u) << a.what << ": " << (boxes.empty() ? "" : boxes.front());
      EXPECT_FALSE(fs::exists(work.File(S(item.GetRtfFileName(0))))) << a.what;
    }
  }
}

// The three points of a slip arc clicked on the preview: collinear points make
// no circle until one is taken back, a refused circle starts again, a confirmed
// one is the circle the calculation takes.
TEST_F(SlopeCalcWindow, ThreePointsClickedOnThePreviewGiveTheSlipCircle) {
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0003");
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 20, d.m_PoXian[0].m_fDy = 10, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100, d.m_PoXian[1].m_fDy = 0, d.m_PoXian[1].m_nChaoZaiShu = 0;
  d.m_bKaoLvShui = 0, d.m_nLieDu = 0, d.m_nJinDaiShu = 0;
  d.m_nShangCengShu = d.m_nXiaCengShu = 1;
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) {
    l->m_fHouDu = 200, l->m_fZhongDu = l->m_fBaoHeZhongDu = 20;
    l->m_fC = l->m_fC_Shui = 10, l->m_fFai = l->m_fFai_Shui = 20, l->m_nQiangDuLeiXing = 0;
  }
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 5, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
  int answer = IDNO;
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return answer;
  });
  int code = 0;
  bool calcWhilePicking = true;
  Run(d, [&](CSlopeCalcDlg& w) {
    auto click = [&](float x, float y, int event) {
      const CDtCoor& c = w.m_PreviewWnd.m_Coor;
      const float px = (x * 1000.0f - c.m_fOriginX) * c.m_fScale;
      const float py = c.m_bReverseY ? (c.m_fOriginY - y * 1000.0f) * c.m_fScale : (y * 1000.0f - c.m_fOriginY) * c.m_fScale;
      w.m_PreviewWnd.m_ptMouse = CPoint(int(std::lround(px)), int(std::lround(py)));
      w.SendMessage(WM_DXFWND_MOUSE, event, 0);
    };
    EXPECT_EQ(w.Page(0)->GetDlgItem(CJiBenPage::IDC_PICK_POINTS)->m_hWnd->toolTip().toStdString(),
              "在图形上依次捕捉三个点，确定出滑弧形状。");
    int editable = 1;
    while (editable < w.Grid(0, 1)->GetHangNum() && !w.Grid(0, 1)->CanEdit(editable, 2)) ++editable;
    ASSERT_EQ(w.Grid(0, 1)->CanEdit(editable, 2), 1);
    MarkOld(w.Preview());
    w.Page(0)->ClickButton(CJiBenPage::IDC_PICK_POINTS);
    ASSERT_TRUE(w.Picking());
    // The points are clicked on a preview drawn from the item as it stands.
    EXPECT_TRUE(DrawnAnew(w.Preview(), work.File("preview.dxf"))) << "the preview is drawn anew";
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[0], 1) << "the item says a picking runs";
    // A view of one pixel a millimetre, so that a click lands within a millimetre.
    w.m_PreviewWnd.m_Coor = CDtCoor(-10000.0f, 40000.0f, 1.0f);
    calcWhilePicking = w.GetDlgItem(CSlopeCalcDlg::IDC_CALC)->IsWindowEnabled() ||
                       w.MenuCommand(CSlopeCalcDlg::IDC_CALC)->isEnabled();
    // The basic grids are locked while the points are clicked, yet readable:
    // a cell that took values takes none.
    for (int slot : {0, 1}) {
      CEasyTableWnd* grid = w.Grid(0, slot);
      EXPECT_EQ(grid->GetTableState(), 2) << slot;
      EXPECT_TRUE(grid->IsWindowEnabled()) << slot;
    }
    EXPECT_EQ(w.Grid(0, 1)->CanEdit(editable, 2), 0) << "row " << editable;
    // Every step back counts one point fewer as set, whether or not a point
    // was there to take back.
    ASSERT_EQ(w.m_data.m_nSanDianZhuangTai[2], 3);
    click(0, 0, DXFWND_RBUTTONDOWN);  // nothing to take back
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 0);
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[2], 2);
    // The pane as painted now, against the sketch alone: red marks of the
    // points (6 pixels), the white chord of two, the arcs of three.
    // Painted in a view of 10 pixels a metre, the clicks' view kept for them.
    const CDtCoor view(-2000.0f, 20000.0f, 0.01f);
    w.m_PreviewWnd.m_nMode = 1;
    auto shot = [&] {
      const CDtCoor clicks = w.m_PreviewWnd.m_Coor;
      w.m_PreviewWnd.m_Coor = view;
      const QImage image = w.m_PreviewWnd.m_hWnd->grab().toImage();
      w.m_PreviewWnd.m_Coor = clicks;
      return image;
    };
    const QImage sketch = shot();
    ASSERT_GE(std::min(sketch.width(), sketch.height()), 280);
    auto pixel = [&](float x, float y) { return view.FPtoDP(x * 1000.0f, y * 1000.0f); };
    auto newNear = [&](const QImage& now, CPoint p, int reach, bool (*is)(QColor)) {
      for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
          const int x = p.x + dx, y = p.y + dy;
          if (x < 0 || y < 0 || x >= now.width() || y >= now.height()) continue;
          if (is(now.pixelColor(x, y)) && !is(sketch.pixelColor(x, y))) return true;
        }
      return false;
    };
    auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    auto white = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
    click(3, 3, DXFWND_MOUSEMOVE);  // no point yet: the pointer is no point
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 0);
    EXPECT_FALSE(newNear(shot(), pixel(3, 3), 4, red));
    click(0, 0, DXFWND_LBUTTONDOWN);
    click(10, 0, DXFWND_MOUSEMOVE);
    {
      const QImage one = shot();
      EXPECT_TRUE(newNear(one, pixel(0, 0), 4, red)) << "the point picked";
      EXPECT_TRUE(newNear(one, pixel(10, 0), 4, red)) << "the pointer as the next point";
      EXPECT_TRUE(newNear(one, pixel(5, 0), 1, white)) << "the chord to the pointer";
    }
    click(0, 0, DXFWND_RBUTTONDOWN);  // taken back: drawn again without it
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 0);
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[2], 1);
    EXPECT_FALSE(newNear(shot(), pixel(0, 0), 4, red));
    for (float t : {0.0f, 4.0f, 8.0f}) click(t, t, DXFWND_LBUTTONDOWN);  // on one line
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 3);
    EXPECT_TRUE(boxes.empty()) << "no circle, no question";
    CString status;
    w.GetDlgItemText(CSlopeCalcDlg::IDC_STATUS, status);
    EXPECT_EQ(S(status), "") << "three points taken: the prompt goes, circle or not";
    click(0, 0, DXFWND_RBUTTONDOWN);  // the third of three on one line is a step back like any other
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 2);
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[2], 0);
    click(25.616f, 10, DXFWND_LBUTTONDOWN);  // refused
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 0);
    EXPECT_TRUE(w.Picking());
    EXPECT_FALSE(w.Page(0)->GetDlgItem(CJiBenPage::IDC_PICK_POINTS)->IsWindowEnabled()) << "the picking starts again, not anew";
    answer = IDYES;
    click(0, 0, DXFWND_LBUTTONDOWN);
    click(10, 0, DXFWND_LBUTTONDOWN);
    click(20, 10, DXFWND_MOUSEMOVE);  // the pointer as the third point, not counted
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 2);
    {
      // The circle through (0,0), (10,0), (20,10): centre (5,15), r 15.81,
      // whole, also where it runs on beyond the third point.
      const QImage three = shot();
      for (CPoint p : {pixel(0, 0), pixel(10, 0), pixel(20, 10)}) EXPECT_TRUE(newNear(three, p, 4, red));
      const float a = std::atan2(-15.0f, 5.0f) - 0.3f;  // between the first two points, below the centre
      EXPECT_TRUE(newNear(three, pixel(5 + 15.811f * std::cos(a), 15 + 15.811f * std::sin(a)), 2, red)) << "an arc";
      EXPECT_TRUE(newNear(three, pixel(5 + 15.811f, 15), 2, red)) << "level with the centre";
      EXPECT_FALSE(newNear(three, pixel(5, 0), 1, white)) << "no chord with three points";
    }
    click(25.616f, 10, DXFWND_LBUTTONDOWN);
    EXPECT_FALSE(w.Picking());
    EXPECT_TRUE(w.Page(0)->GetDlgItem(CJiBenPage::IDC_PICK_POINTS)->IsWindowEnabled());
    EXPECT_FALSE(newNear(shot(), pixel(10, 0), 4, red)) << "no marks once confirmed";
    EXPECT_TRUE(w.MenuCommand(CSlopeCalcDlg::IDC_CALC)->isEnabled());
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[0], 0);
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[2], 3);
    for (int slot : {0, 1}) EXPECT_EQ(w.Grid(0, slot)->GetTableState(), 1) << slot;
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w.LastCalcResult();
  });
  EXPECT_FALSE(calcWhilePicking);
  ASSERT_EQ(code, 1);
  float cx = 0, cy = 0, r = 0;
  ASSERT_TRUE(d.GetArcFromThreePoints(&cx, &cy, &r));
  EXPECT_NEAR(cx, 5, 0.05f);
  EXPECT_NEAR(cy, 25, 0.05f);
  EXPECT_NEAR(r, 25.495f, 0.05f);
  // The confirmed circle is the one the parameter grid shows.
  EXPECT_NEAR(d.m_fYuanXinX, cx, 1e-4f);
  EXPECT_NEAR(d.m_fYuanXinY, cy, 1e-4f);
  EXPECT_NEAR(d.m_fBanJing, r, 1e-4f);
}

// A point picked is where the pointer stands on the preview, drawn in
// millimetres, whichever way the pane's y axis runs: the click counts it, a
// move after it writes the next point without counting it.
TEST_F(SlopeCalcWindow, APickedPointIsThePointersPlaceInMetresEitherWayTheAxisRuns) {
  const struct {
    BYTE reverseY;
    float clickX, clickY, moveX, moveY;
  } mappings[] = {
      // Origin (1000, 2000) mm at 2 pixels a millimetre; clicked at (100, 200), moved to (300, 40).
      {1, 1.05f, 1.9f, 1.15f, 1.98f},
      {0, 1.05f, 2.1f, 1.15f, 2.02f},
  };
  for (int kind : {CSlopeCalcDlg::kDengHou, CSlopeCalcDlg::kFuZa}) {
    for (const auto& m : mappings) {
      SCOPED_TRACE(std::to_string(kind) + (m.reverseY ? " y down" : " y up"));
      CSlipcalData_DengHou u;
      CSlipcalData_FuZa f = ComplexItem(10);
      CSlipcalData& d = kind == CSlopeCalcDlg::kFuZa ? static_cast<CSlipcalData&>(f) : static_cast<CSlipcalData&>(u);
      d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 5;
      Run(d, [&](CSlopeCalcDlg& w) {
        w.Page(0)->ClickButton(CJiBenPage::IDC_PICK_POINTS);
        CDtCoor mapping(1000.0f, 2000.0f, 2.0f);
        mapping.m_bReverseY = m.reverseY;
        w.m_PreviewWnd.m_Coor = mapping;
        w.m_PreviewWnd.m_ptMouse = CPoint(100, 200);
        w.SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDOWN, 0);
        w.m_PreviewWnd.m_ptMouse = CPoint(300, 40);
        w.SendMessage(WM_DXFWND_MOUSE, DXFWND_MOUSEMOVE, 0);
        EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 1);
        EXPECT_NEAR(w.m_data.m_fSanDianX[0], m.clickX, 1e-5f);
        EXPECT_NEAR(w.m_data.m_fSanDianY[0], m.clickY, 1e-5f);
        EXPECT_NEAR(w.m_data.m_fSanDianX[1], m.moveX, 1e-5f);
        EXPECT_NEAR(w.m_data.m_fSanDianY[1], m.moveY, 1e-5f);
        w.ClickButton(IDCANCEL);
      });
    }
  }
}

// Reading a data file in the middle of picking ends the picking: the points
// belonged to the slope replaced, and the window must not stay unable to
// calculate. Leaving by "返回" leaves the three points counted as set.
TEST_F(SlopeCalcWindow, ReadingAFileWhilePickingEndsThePicking) {
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0004");
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 5;
  const std::string other = work.Folder() + "other.WD1";
  {
    CSlipcalData_DengHou f;
    f.m_nMuBiao = 0, f.m_nHuaMian = 0, f.m_nYuanHuMuBiao = 5;
    std::string p = other;
    ASSERT_TRUE(f.SaveData(p.data()));
  }
  Run(d, [&](CSlopeCalcDlg& w) {
    w.Page(0)->ClickButton(CJiBenPage::IDC_PICK_POINTS);
    w.m_PreviewWnd.m_Coor = CDtCoor(-10000.0f, 40000.0f, 1.0f);
    w.m_PreviewWnd.m_ptMouse = CPoint(10000, 30000);
    w.SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDOWN, 0);
    ASSERT_TRUE(w.Picking());
    ASSERT_EQ(w.m_data.m_nSanDianZhuangTai[1], 1);
    ASSERT_EQ(w.ReadDataFile(other.c_str()), 1);
    EXPECT_FALSE(w.Picking());
    EXPECT_TRUE(w.GetDlgItem(CSlopeCalcDlg::IDC_CALC)->IsWindowEnabled());
    EXPECT_TRUE(w.Page(0)->GetDlgItem(CJiBenPage::IDC_PICK_POINTS)->IsWindowEnabled());
    for (int slot : {0, 1}) EXPECT_EQ(w.Grid(0, slot)->GetTableState(), 1) << slot;
    CString status;
    w.GetDlgItemText(CSlopeCalcDlg::IDC_STATUS, status);
    EXPECT_EQ(S(status), "");
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 3);
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[2], 3);
    // A click on the preview now picks nothing.
    w.SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDOWN, 0);
    EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 3);
    w.Page(0)->ClickButton(CJiBenPage::IDC_PICK_POINTS);
    w.SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDOWN, 0);
    ASSERT_EQ(w.m_data.m_nSanDianZhuangTai[1], 1);
    w.ClickButton(CSlopeCalcDlg::IDC_RETURN);
  });
  EXPECT_EQ(d.m_nSanDianZhuangTai[0], 0);
  EXPECT_EQ(d.m_nSanDianZhuangTai[1], 3);
  EXPECT_EQ(d.m_nSanDianZhuangTai[2], 3);
}

// The picking is the item's: a window closed by a key in the middle of it
// leaves the item picking, and the next window on the item takes the clicks on
// its preview as the remaining points (not as a node placed) with "点取坐标",
// "计算" and the basic grids held off, until the third point is confirmed. The
// uniform layers' preview, which otherwise sends no clicks, sends them then.
TEST_F(SlopeCalcWindow, APickingLeftInTheItemGoesOnInItsNextWindow) {
  CSlipcalData_FuZa complex = ComplexItem(10);
  complex.SetFileName("&WD_0006");
  CSlipcalData_DengHou uniform;
  uniform.SetFileName("&WD_0007");
  uniform.m_nPoXianShu = 2;
  uniform.m_PoXian[0].m_fDx = 20, uniform.m_PoXian[0].m_fDy = 10, uniform.m_PoXian[0].m_nChaoZaiShu = 0;
  uniform.m_PoXian[1].m_fDx = 100, uniform.m_PoXian[1].m_fDy = 0, uniform.m_PoXian[1].m_nChaoZaiShu = 0;
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  auto click = [](CSlopeCalcDlg& w, float x, float y) {
    w.m_PreviewWnd.m_Coor = CDtCoor(-10000.0f, 40000.0f, 1.0f);  // a pixel a millimetre
    w.m_PreviewWnd.m_ptMouse = CPoint(int(std::lround(x * 1000 + 10000)), int(std::lround(40000 - y * 1000)));
    w.SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDOWN, 0);
  };
  for (CSlipcalData* d : {static_cast<CSlipcalData*>(&complex), static_cast<CSlipcalData*>(&uniform)}) {
    SCOPED_TRACE(d == &complex ? "complex layers" : "uniform layers");
    d->m_nMuBiao = 0, d->m_nHuaMian = 0, d->m_nYuanHuMuBiao = 5;
    boxes.clear();
    Run(*d, [&](CSlopeCalcDlg& w) {
      w.Page(0)->ClickButton(CJiBenPage::IDC_PICK_POINTS);
      click(w, 0, 0);
      w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    ASSERT_EQ(d->m_nSanDianZhuangTai[0], 1);
    ASSERT_EQ(d->m_nSanDianZhuangTai[1], 1);
    const int nodes = complex.m_nJieDianShu;
    bool heldOff = false, pickingAtOpen = false, clicksSent = false;
    Run(*d, [&](CSlopeCalcDlg& w) {
      pickingAtOpen = w.Picking();
      clicksSent = w.m_PreviewWnd.m_bMouseMsg != 0;
      heldOff = !w.Page(0)->GetDlgItem(CJiBenPage::IDC_PICK_POINTS)->IsWindowEnabled() &&
                !w.GetDlgItem(CSlopeCalcDlg::IDC_CALC)->IsWindowEnabled() &&
                !w.MenuCommand(CSlopeCalcDlg::IDC_CALC)->isEnabled() && w.Grid(0, 1)->GetTableState() == 2;
      click(w, 10, 0);
      EXPECT_EQ(w.m_data.m_nSanDianZhuangTai[1], 2) << "the second point";
      click(w, 20, 10);
      EXPECT_FALSE(w.Picking());
      EXPECT_TRUE(w.GetDlgItem(CSlopeCalcDlg::IDC_CALC)->IsWindowEnabled());
      w.ClickButton(CSlopeCalcDlg::IDC_RETURN);
    });
    EXPECT_TRUE(pickingAtOpen);
    EXPECT_TRUE(clicksSent);
    EXPECT_TRUE(heldOff);
    EXPECT_EQ(complex.m_nJieDianShu, nodes) << "no node placed by the clicks";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "确认选择的三点滑弧是您想要？");
    EXPECT_EQ(d->m_nSanDianZhuangTai[2], 3);
    EXPECT_NEAR(d->m_fYuanXinX, 5, 0.05f);
    EXPECT_NEAR(d->m_fYuanXinY, 15, 0.05f);
  }
}

// The preview keeps the part of the slope the engineer zoomed to while the
// input is edited and the tabs are changed; a data file read shows the whole
// drawing again.
TEST_F(SlopeCalcWindow, EditsKeepThePreviewsZoomAFileReadShowsItWhole) {
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0006");
  const std::string same = work.Folder() + "same.WD1";
  {
    std::string p = same;
    ASSERT_TRUE(d.SaveData(p.data()));
  }
  std::vector<float> scales;
  float fit = 0;
  Run(d, [&](CSlopeCalcDlg& w) {
    CSlopePreviewWnd& pane = w.m_PreviewWnd;
    pane.All();
    fit = pane.m_Coor.m_fScale;
    pane.ZoomAt(2.0, CPoint(20, 20));
    scales.push_back(pane.m_Coor.m_fScale);
    w.SendMessage(WM_INPUT_CHANGED, 0, 0);
    scales.push_back(pane.m_Coor.m_fScale);
    w.SendMessage(WM_INPUT_REDRAW, 0, 0);
    scales.push_back(pane.m_Coor.m_fScale);
    w.m_Tab.UserSelect(1);
    scales.push_back(pane.m_Coor.m_fScale);
    EXPECT_EQ(w.CurrentTab(), 1);
    ASSERT_EQ(w.ReadDataFile(same.c_str()), 1);
    scales.push_back(pane.m_Coor.m_fScale);
    w.ClickButton(IDCANCEL);
  });
  ASSERT_GT(fit, 0.0f);
  const float zoomed = 2.0f * fit;
  ASSERT_EQ(scales.size(), 5u);
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(scales[i], zoomed, 1e-4f * zoomed) << i;
  EXPECT_NEAR(scales[4], fit, 1e-4f * fit);
}

// The complex-layer window's zoom commands, whose buttons stay hidden: "Z"
// shows the whole drawing, "+" and "-" zoom the pane by its own step of 0.8
// about the centre; the other windows have no such commands.
TEST_F(SlopeCalcWindow, ComplexLayersZoomCommandsMoveThePreview) {
  CSlipcalData_FuZa d = ComplexItem(10);
  d.SetFileName("&WD_0007");
  struct Button {
    UINT id;
    const char* caption;
  };
  const Button buttons[] = {{CSlopeCalcDlg::IDC_ZOOM_ALL, "Z"}, {CSlopeCalcDlg::IDC_ZOOM_IN, "+"},
                            {CSlopeCalcDlg::IDC_ZOOM_OUT, "-"}};
  float fit = 0, nearer = 0, farther = 0, whole = 0;
  Run(d, [&](CSlopeCalcDlg& w) {
    for (const Button& b : buttons) {
      CWnd* button = w.GetDlgItem(b.id);
      ASSERT_NE(button, nullptr) << b.caption;
      EXPECT_EQ(S(button->GetWindowText()), b.caption);
      EXPECT_FALSE(button->IsWindowVisible()) << b.caption;
    }
    CSlopePreviewWnd& pane = w.m_PreviewWnd;
    pane.All();
    fit = pane.m_Coor.m_fScale;
    w.SendMessage(WM_COMMAND, CSlopeCalcDlg::IDC_ZOOM_IN);
    nearer = pane.m_Coor.m_fScale;
    w.SendMessage(WM_COMMAND, CSlopeCalcDlg::IDC_ZOOM_OUT);
    w.SendMessage(WM_COMMAND, CSlopeCalcDlg::IDC_ZOOM_OUT);
    farther = pane.m_Coor.m_fScale;
    w.SendMessage(WM_COMMAND, CSlopeCalcDlg::IDC_ZOOM_ALL);
    whole = pane.m_Coor.m_fScale;
    w.ClickButton(IDCANCEL);
  });
  ASSERT_GT(fit, 0.0f);
  EXPECT_NEAR(nearer, fit / 0.8f, 1e-4f * fit);
  EXPECT_NEAR(farther, fit * 0.8f, 1e-4f * fit);
  EXPECT_NEAR(whole, fit, 1e-4f * fit);

  CSlipcalData_DengHou u;
  u.SetFileName("&WD_0008");
  Run(u, [&](CSlopeCalcDlg& w) {
    EXPECT_EQ(w.GetDlgItem(CSlopeCalcDlg::IDC_ZOOM_ALL), nullptr);
    w.ClickButton(IDCANCEL);
  });
}

// The water page: its field button follows the options and shows the item's
// field; the drawdown line's grids write into the item, and only OK has the
// window redraw its sketch.
TEST_F(SlopeCalcWindow, WaterPageShowsTheFieldAndEditsTheLineBeforeDrawdown) {
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0005");
  d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bShenTouKongXiShuiYa = 0;
  bool hiddenWithoutOption = false, shownWithOption = false;
  int fieldMode = -1;
  size_t fieldEntities = 0, basicEntities = 0, fullEntities = 0, fieldOnlyEntities = 0;
  float firstX = 0, afterCancel = -1, afterOk = -1;
  bool redrawnOnCancel = true, redrawnOnOk = false;
  int confirmations = 0, calcCode = -1;
  SetModalHook([&](CDialog& dlg) {
    if (auto* field = dynamic_cast<CKongXiShuiYaLiDlg*>(&dlg)) {
      if (field->m_nMode == 1) {
        ++confirmations;
        return static_cast<int>(IDCANCEL);  // "错误": no calculation
      }
      fieldMode = field->m_nMode;
      for (DxfEntity* e = field->m_pCanvas->m_pHead; e; e = e->m_pNext) ++fieldEntities;
      // The field goes over the slope's basic sketch, without the search's
      // ranges and the reinforcement the calculation sketch adds.
      auto count = [&](int (*draw)(CSlipcalData*, CBase_SGT*, float, float)) {
        std::unique_ptr<CBase_SGT> c(NewMemDxf(nullptr));
        if (draw) draw(&field->m_data, c.get(), 0, 0);
        else field->m_field.Trace(0.5, c.get(), 1000.0f);  // 10..15: ten levels
        size_t n = 0;
        for (DxfEntity* e = c->m_pHead; e; e = e->m_pNext) ++n;
        return n;
      };
      fieldOnlyEntities = count(nullptr);
      basicEntities = count(Draw_JianTu_Basic), fullEntities = count(slipcal::Draw_JianTu);
      return static_cast<int>(IDOK);
    }
    if (auto* line = dynamic_cast<CDrawdownLineDlg*>(&dlg)) {
      line->m_data.m_fShuiXianQianX0 = firstX;
      line->ClickButton(firstX > 5 ? IDOK : IDCANCEL);
      return line->GetModalResult();
    }
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    QWidget* button = w->Page(3)->GetDlgItem(CShuiMianPage::IDC_PORE_FIELD)->m_hWnd;
    w->ShowTab(3);
    hiddenWithoutOption = button->isHidden();
    w->m_data.m_bShenTouKongXiShuiYa = 1;
    w->SendMessage(WM_INPUT_REDRAW, 0, 0);
    shownWithOption = !button->isHidden();
    w->Page(3)->ClickButton(CShuiMianPage::IDC_PORE_FIELD);  // no field yet: told
    WriteFile(S(w->m_data.PorePressureFieldPath()), "3,1\n0,0,1\n");  // cut short: refused alike
    w->Page(3)->ClickButton(CShuiMianPage::IDC_PORE_FIELD);
    WriteFile(S(w->m_data.PorePressureFieldPath()), kField);
    w->Page(3)->ClickButton(CShuiMianPage::IDC_PORE_FIELD);
    firstX = 3;  // cancelled: the edit stays, the sketch is not redrawn
    MarkOld(w->Preview());
    static_cast<CShuiMianPage*>(w->Page(3))->OnDrawdownLine();
    afterCancel = w->m_data.m_fShuiXianQianX0;
    redrawnOnCancel = DrawnAnew(w->Preview(), work.File("preview.dxf"));
    firstX = 7;
    MarkOld(w->Preview());
    static_cast<CShuiMianPage*>(w->Page(3))->OnDrawdownLine();
    afterOk = w->m_data.m_fShuiXianQianX0;
    redrawnOnOk = DrawnAnew(w->Preview(), work.File("preview.dxf"));
    w->ClickButton(CSlopeCalcDlg::IDC_CALC);
    calcCode = w->LastCalcResult();
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  const float before = d.m_fShuiXianQianX0;
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kDengHou, nullptr);
  SetModalHook(nullptr);
  EXPECT_TRUE(hiddenWithoutOption);
  EXPECT_TRUE(shownWithOption);
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("找不到孔隙水压力场的数据"), std::string::npos);
  EXPECT_EQ(boxes[1], boxes[0]) << "a damaged field is not shown";
  EXPECT_EQ(fieldMode, 0) << "opened to look at";
  EXPECT_GT(fieldEntities, 2u) << "the sketch and the field's contours";
  ASSERT_NE(basicEntities, fullEntities) << "the item's search draws its ranges";
  EXPECT_EQ(fieldEntities, basicEntities + fieldOnlyEntities) << "the basic sketch with the field";
  EXPECT_NE(before, 7.0f);
  EXPECT_NE(before, 3.0f);
  EXPECT_FLOAT_EQ(afterCancel, 3.0f) << "cancel keeps what the grids wrote";
  EXPECT_FALSE(redrawnOnCancel) << "cancel does not tell the window";
  EXPECT_FLOAT_EQ(afterOk, 7.0f);
  EXPECT_TRUE(redrawnOnOk) << "OK has the sketch redrawn";
  EXPECT_FLOAT_EQ(d.m_fShuiXianQianX0, 7.0f) << "the window's return keeps it";
  EXPECT_EQ(confirmations, 1) << "the field is confirmed before a calculation";
  EXPECT_EQ(calcCode, 0);
  EXPECT_FALSE(fs::exists(work.File("&WD_0005_WD_DH.RTF"))) << "refused: nothing written";
}

// The water page's two buttons follow the options as they are now, whichever
// page changed them: shown or hidden again at the window's next refresh.
TEST_F(SlopeCalcWindow, WaterPageButtonsFollowTheOptionsAtEachRefresh) {
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0006");
  // A dam code's drawdown period by total stresses: the line before drawdown.
  d.m_bKaoLvShui = 1, d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nGuiFan = 6, d.m_nGongQi = 2;
  d.m_bZongYingLi = 1, d.m_bShenTouKongXiShuiYa = 0;
  ASSERT_EQ(d.NeedDrawdownWaterLine(), 1);
  struct Seen {
    bool field, before;
  };
  std::vector<Seen> seen;
  SetModalHook([&](CDialog& dlg) {
    auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
    if (!w) return static_cast<int>(IDCANCEL);
    QWidget* field = w->Page(3)->GetDlgItem(CShuiMianPage::IDC_PORE_FIELD)->m_hWnd;
    QWidget* before = w->Page(3)->GetDlgItem(CShuiMianPage::IDC_DRAWDOWN_LINE)->m_hWnd;
    auto look = [&] { seen.push_back({!field->isHidden(), !before->isHidden()}); };
    w->ShowTab(3);
    look();
    // Effective stresses from a seepage field: the field to look at, no line before drawdown.
    w->m_data.m_bZongYingLi = 0, w->m_data.m_bShenTouKongXiShuiYa = 1;
    look();  // not yet refreshed
    w->SendMessage(WM_INPUT_REDRAW, 0, 0);
    look();
    // Pore pressures taken approximately: neither, even with a field file on disk.
    WriteFile(S(w->m_data.PorePressureFieldPath()), kField);
    w->m_data.m_bShenTouKongXiShuiYa = 0;
    w->SendMessage(WM_INPUT_CHANGED, 0, 0);
    look();
    w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
    return w->GetModalResult();
  });
  RunSlopeCalcDialog(d, CSlopeCalcDlg::kDengHou, nullptr);
  SetModalHook(nullptr);
  ASSERT_EQ(seen.size(), 4u);
  const Seen want[] = {{false, true}, {false, true}, {true, false}, {false, false}};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].field, want[i].field) << i;
    EXPECT_EQ(seen[i].before, want[i].before) << i;
  }
}

// The engineer checks the field against the slope, so the whole slope stays
// in sight: the basic sketch, and only the field's contour lines over it —
// nothing filled that would hide the water line where the field is zero.
TEST_F(SlopeCalcWindow, PoreFieldShowsOnlyItsContoursOverTheWholeSketch) {
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0007");
  d.m_bKaoLvShui = 1;
  std::vector<int> sketchTypes;
  std::unique_ptr<CBase_SGT> sketch(NewMemDxf(nullptr));
  Draw_JianTu_Basic(&d, sketch.get(), 0, 0);
  for (DxfEntity* e = sketch->m_pHead; e; e = e->m_pNext) sketchTypes.push_back(e->m_nType);
  CFRect box;
  ASSERT_TRUE(sketch->GetFRect(box));
  ASSERT_GT(sketchTypes.size(), 3u);
  // A field over the whole sketch, 0 at its foot rising to 100 at its top.
  const float x0 = box.left / 1000 - 5, x1 = box.right / 1000 + 5, y0 = box.top / 1000 - 5, y1 = box.bottom / 1000 + 5;
  char text[400];
  std::snprintf(text, sizeof text, "4,2\n%f,%f,0\n%f,%f,0\n%f,%f,100\n%f,%f,100\n1,2,3\n1,3,4\n", x0, y0, x1, y0, x1,
                y1, x0, y1);
  const std::string path = work.File("field.txt");
  WriteFile(path, text);
  CChang field;
  ASSERT_TRUE(field.LoadData(path.c_str()));
  // What the dialog draws, in its order: each entity's type, and a line's middle.
  struct Drawn {
    int type;
    float x, y;
  };
  std::vector<Drawn> drawn;
  SetModalHook([&](CDialog& dlg) {
    auto* f = dynamic_cast<CKongXiShuiYaLiDlg*>(&dlg);
    if (!f) return static_cast<int>(IDCANCEL);
    for (const DxfEntity* e = f->m_pCanvas->m_pHead; e; e = e->m_pNext) {
      Drawn one{e->m_nType, 0, 0};
      if (auto* l = e->m_nType == DXF_LINE ? static_cast<const DxfLine*>(e) : nullptr)
        one.x = (l->m_fX1 + l->m_fX2) / 2000, one.y = (l->m_fY1 + l->m_fY2) / 2000;
      drawn.push_back(one);
    }
    return static_cast<int>(IDOK);
  });
  CKongXiShuiYaLiDlg dlg(d, field, 0, nullptr);
  dlg.DoModal();
  SetModalHook(nullptr);
  size_t at = 0;
  for (size_t k = 0; k < sketchTypes.size(); ++k, ++at) {
    ASSERT_LT(at, drawn.size());
    EXPECT_EQ(drawn[at].type, sketchTypes[k]) << "the whole sketch first, nothing under it, entity " << k;
  }
  size_t lines = 0;
  for (; at < drawn.size(); ++at, ++lines) {
    ASSERT_EQ(drawn[at].type, DXF_LINE) << "only contour lines over the sketch";
    const float v = field.Get_Value(drawn[at].x, drawn[at].y);
    EXPECT_NEAR(v, 10.0f * std::round(v / 10.0f), 0.05f) << "a contour on one of the ten levels";
  }
  EXPECT_GE(lines, 18u) << "nine inner levels across both triangles";
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/slipcal-dlg-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// While a search runs the window keeps answering (a pending timer comes
// through again and again) and its status line, kept for the picking prompts,
// stays empty: no count of surfaces goes there.
TEST_F(SlopeCalcWindow, SearchKeepsTheWindowAnsweringWithAnEmptyStatusLine) {
  const struct {
    const char* name;
    int target;
  } searches[] = {{"automatic", 0}, {"centre range", 1}, {"exit and entry ranges", 4}};
  for (const auto& s : searches) {
    CSlipcalData_DengHou d;
    d.SetFileName("&WD_0003");
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = s.target, d.m_nProcessDisplay = 0;
    std::vector<std::string> shown;
    int code = -1, ticks = 0;
    Run(d, [&](CSlopeCalcDlg& w) {
      QTimer watch;
      QObject::connect(&watch, &QTimer::timeout, [&] {
        CString text;
        w.GetDlgItemText(CSlopeCalcDlg::IDC_STATUS, text);
        if (w.Calculating()) ++ticks;
        const std::string now = S(text);
        if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
      });
      watch.start(0);
      w.ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w.LastCalcResult();
    });
    EXPECT_EQ(code, 1) << s.name;
    EXPECT_GT(ticks, 0) << s.name;
    EXPECT_EQ(shown, std::vector<std::string>{}) << s.name;
  }
}

// A stop asked for before (a search stopped last time, a window closed) does
// not stop the next run: the command lowers the flag before the driver starts.
// While the driver runs, its "计算" button is off, so the run is not entered
// again from it; the button is back once the run is over.
TEST_F(SlopeCalcWindow, ARunStartsWithTheStopLoweredAndItsButtonOff) {
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0003");
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 0, d.m_nProcessDisplay = 0;
  int code = -1, ticks = 0, buttonOn = 0, stopRaised = 0;
  bool onAfter = false;
  G_bStopSearch = true;
  Run(d, [&](CSlopeCalcDlg& w) {
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!w.Calculating()) return;
      ++ticks;
      buttonOn += w.GetDlgItem(CSlopeCalcDlg::IDC_CALC)->IsWindowEnabled() ? 1 : 0;
      stopRaised += G_bStopSearch ? 1 : 0;
    });
    watch.start(0);
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w.LastCalcResult();
    onAfter = w.GetDlgItem(CSlopeCalcDlg::IDC_CALC)->IsWindowEnabled();
  });
  G_bStopSearch = false;
  EXPECT_EQ(code, 1);
  ASSERT_GT(ticks, 0);
  EXPECT_EQ(buttonOn, 0) << "the button is off while the driver runs";
  EXPECT_EQ(stopRaised, 0);
  EXPECT_TRUE(onAfter);
  QTextDocument book;
  ASSERT_TRUE(LoadReportFile(work.File("&WD_0003_WD_DH.RTF").c_str(), &book));
  EXPECT_FALSE(book.toPlainText().contains("注意：搜索")) << "the search ran whole";
}

// The pages of each window are dialogs of their own resources, laid over the
// tab control in the page list's order, each with its grids over its
// placeholders and its own buttons under their own numbers; the window itself
// holds none of them.
TEST_F(SlopeCalcWindow, EachPageIsAChildDialogOfTheTabControl) {
  struct Control {
    int page;
    UINT id;
    const char* text;
  };
  const Control controls[] = {{0, CJiBenPage::IDC_PICK_POINTS, "点取坐标"},
                              {1, CPoMianPage::IDC_LOAD_CALCULATOR, " =》"},
                              {3, CShuiMianPage::IDC_PORE_FIELD, "孔隙水压力场"},
                              {3, CShuiMianPage::IDC_DRAWDOWN_LINE, "降落前水位"},
                              {4, CJiaJinPage::IDC_ROW_COPY, "输入某道筋带数据时，后续筋带数据自动相等"},
                              {5, CHuaMianPage::IDC_ARC_TO_POLYLINE, "圆弧转\n为折线"}};
  // The placeholders of each page's grids, in the grids' order.
  const std::vector<UINT> placeholders[CSlopeCalcDlg::kPages] = {
      {1103, 1018}, {1103, 1104, 1019}, {1103, 1104, 1019}, {1103, 1104}, {1103, 1019}, {1103, 1104}};
  const UINT soil[3] = {127, 217, 219};
  ForEachKind([&](int kind, CSlipcalData* d) {
    SCOPED_TRACE(kind);
    Run(*d, [&](CSlopeCalcDlg& w) {
      const UINT resources[CSlopeCalcDlg::kPages] = {126, 125, soil[kind], 215, 212, 216};
      const char* const names[CSlopeCalcDlg::kPages] = {"基本", "坡面", "土层", "水面", "加筋", "滑面"};
      ASSERT_EQ(w.PageCount(), CSlopeCalcDlg::kPages);
      CRect tab;
      w.m_Tab.GetClientRect(&tab);
      for (int p = 0; p < CSlopeCalcDlg::kPages; ++p) {
        CSlopePage* page = w.Page(p);
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(w.PageName(p), names[p]);
        EXPECT_EQ(page->GetTemplateId(), resources[p]) << names[p];
        EXPECT_EQ(page->GetParent(), &w.m_Tab) << names[p];
        EXPECT_EQ(page->Window(), &w) << names[p];
        EXPECT_EQ(page->m_pData, &w.m_data) << names[p];
        EXPECT_EQ(page->m_hWnd->parentWidget(), w.m_Tab.m_hWnd) << names[p];
        EXPECT_EQ(page->m_hWnd->geometry(), QRect(2, 30, tab.Width() - 4, tab.Height() - 34)) << names[p];
        ASSERT_EQ(page->Tables(), static_cast<int>(placeholders[p].size())) << names[p];
        for (int slot = 0; slot < page->Tables(); ++slot) {
          CEasyTableWnd* grid = w.Grid(p, slot);
          ASSERT_NE(grid, nullptr);
          EXPECT_EQ(grid->GetParent(), page) << names[p] << " " << slot;
          EXPECT_EQ(grid->GetDlgCtrlID(), static_cast<int>(placeholders[p][size_t(slot)])) << names[p] << " " << slot;
          CWnd* holder = page->GetDlgItem(static_cast<int>(placeholders[p][size_t(slot)]));
          ASSERT_NE(holder, nullptr);
          EXPECT_TRUE(holder->m_hWnd == grid->m_hWnd->parentWidget()) << names[p] << " " << slot;
        }
      }
      for (const Control& c : controls) {
        CWnd* control = w.Page(c.page)->GetDlgItem(static_cast<int>(c.id));
        ASSERT_NE(control, nullptr) << c.text;
        CString text;
        control->GetWindowText(text);
        EXPECT_EQ(S(text), c.text);
        // The window's own commands and the pages' buttons no longer share the numbers.
        if (c.id != CSlopeCalcDlg::IDC_ZOOM_ALL) {
          EXPECT_EQ(w.GetDlgItem(static_cast<int>(c.id)), nullptr) << c.text;
        }
      }
      w.ClickButton(IDCANCEL);
    });
  });
}

// An edit in a grid of the slope page rebuilds that page's three grids from
// the data and the window's preview; the other pages' grids are left as they
// were until their tab is chosen.
TEST_F(SlopeCalcWindow, ASlopePageEditRebuildsThatPageAndThePreviewOnly) {
  CSlipcalData_DengHou d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_nChaoZaiShu = 1, d.m_PoXian[1].m_nChaoZaiShu = 1, d.m_PoXian[2].m_nChaoZaiShu = 0;
  d.m_nShangCengShu = 1;
  d.m_nMuBiao = 1;  // the slip-surface page is shown among the tabs
  d.m_nHuaMianXianShu = 2;
  std::vector<int> rows, othersBefore, othersAfter;
  int soilAfterTab = -1;
  bool redrawn = false;
  Run(d, [&](CSlopeCalcDlg& w) {
    w.ShowTab(1);
    // The rows of a grid are laid out when it is built: the layers and the slip segments.
    auto others = [&] { return std::vector<int>{w.Grid(2, 1)->GetHangNum(), w.Grid(5, 1)->GetHangNum()}; };
    othersBefore = others();
    // Behind the grids' back: a surcharge more, and more rows for two other pages.
    d.m_PoXian[0].m_nChaoZaiShu = 2;
    d.m_nShangCengShu = 4, d.m_nHuaMianXianShu = 5;
    MarkOld(w.Preview());
    w.Grid(1, 0)->DealChangeData(1, 2, "3");
    rows = {w.Grid(1, 1)->GetHangNum(), w.Grid(1, 2)->GetHangNum()};
    redrawn = DrawnAnew(w.Preview(), work.File("preview.dxf"));
    othersAfter = others();
    w.m_Tab.UserSelect(2);
    soilAfterTab = w.Grid(2, 1)->GetHangNum();
    w.ClickButton(IDCANCEL);
  });
  EXPECT_EQ(d.m_nPoXianShu, 3);
  EXPECT_EQ(rows, (std::vector<int>{3, 3})) << "three segments, three surcharges";
  EXPECT_TRUE(redrawn);
  EXPECT_EQ(othersAfter, othersBefore);
  EXPECT_GT(soilAfterTab, othersBefore[0]) << "the soil page reads the data when its tab is chosen";
}

// The pages lie on the tab control, which turns its tabs with the wheel and the
// arrow keys: a wheel turned over a page's empty part, or an arrow key that a
// page's control leaves, stays on the page, and the tab chosen stays.
TEST_F(SlopeCalcWindow, WheelAndArrowKeysOnAPageLeaveTheTabAsChosen) {
  CSlipcalData_DengHou d;
  std::vector<int> tabs;
  Run(d, [&](CSlopeCalcDlg& w) {
    suite_test::ShowForInput(w.m_hWnd);
    w.m_Tab.UserSelect(4);
    QApplication::processEvents();
    QWidget* page = w.Page(4)->m_hWnd;
    tabs.push_back(w.CurrentTab());
    for (const int delta : {-120, 120}) {
      const QPointF at(page->width() - 10, page->height() - 10);
      QWheelEvent wheel(at, page->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(page, &wheel);
      QApplication::processEvents();
      tabs.push_back(w.m_Tab.GetCurSel());
    }
    QWidget* copy = w.Page(4)->GetDlgItem(CJiaJinPage::IDC_ROW_COPY)->m_hWnd;
    copy->setFocus();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
      QTest::keyClick(copy, key);
      QApplication::processEvents();
      tabs.push_back(w.m_Tab.GetCurSel());
    }
    w.ClickButton(IDCANCEL);
  });
  EXPECT_EQ(tabs, (std::vector<int>{4, 4, 4, 4, 4}));
}

namespace {
// The calculation window with the notices that reach it from outside its own
// handling written down.
class NoticedWindow : public CSlopeCalcDlg {
 public:
  using CSlopeCalcDlg::CSlopeCalcDlg;
  struct Notice {
    UINT message;
    WPARAM wp;
    LPARAM lp;
    bool operator==(const Notice& o) const { return message == o.message && wp == o.wp && lp == o.lp; }
  };
  std::vector<Notice> notices;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    const bool notice = message == WM_INPUT_REDRAW || message == WM_INPUT_CHANGED || message == WM_TABLE_ROW ||
                        message == WM_PICK_MODE;
    if (notice && depth == 0) notices.push_back({message, wp, lp});
    depth += notice;
    const LRESULT r = CSlopeCalcDlg::WindowProc(message, wp, lp);
    depth -= notice;
    return r;
  }

 private:
  int depth = 0;
};
}  // namespace

// A grid's current row and its cell commands go to its page: the complex soil
// page passes both on to the window unchanged and answers the row with 1; the
// uniform soil page keeps them; the basic page turns the angle rows of the
// calculation parameters into the picture with the angle range (111, 1), any
// other of their rows into the plain one (111, 0), and leaves the seismic rows.
TEST_F(SlopeCalcWindow, GridRowsAndCellCommandsGoThroughTheirPage) {
  using Notice = NoticedWindow::Notice;
  struct Case {
    const char* name;
    int kind, page, slot;
    UINT message;
    const char* row;  // the title of the grid's row told (null: row 2)
    LPARAM code;      // a cell command's code
    LRESULT answer;
    bool forwarded;   // the window hears the very message
    std::vector<Notice> told;  // or these
  };
  const Case cases[] = {
      {"complex soil row", 2, 2, 1, WM_TABLE_ROW, nullptr, 0, 1, true, {}},
      {"complex soil command", 2, 2, 1, WM_PICK_MODE, nullptr, kPickPointButton, 1, true, {}},
      {"uniform soil row", 0, 2, 1, WM_TABLE_ROW, nullptr, 0, 0, false, {}},
      {"angle row", 2, 0, 1, WM_TABLE_ROW, "与坡线的最小夹角(度)", 0, 0, false, {{WM_INPUT_REDRAW, 111, 1}}},
      {"angle range row", 2, 0, 1, WM_TABLE_ROW, "交互滑面起始段夹角范围", 0, 0, false, {{WM_INPUT_REDRAW, 111, 1}}},
      {"other parameter row", 2, 0, 1, WM_TABLE_ROW, nullptr, 0, 0, false, {{WM_INPUT_REDRAW, 111, 0}}},
      {"seismic row", 2, 0, 0, WM_TABLE_ROW, nullptr, 0, 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou u;
    CSlipcalData_FuZa f;
    CSlipcalData& d = c.kind == 2 ? static_cast<CSlipcalData&>(f) : static_cast<CSlipcalData&>(u);
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 1;  // the polyline search speaks of the angle range
    std::vector<Notice> notices;
    std::vector<Notice> expected = c.told;
    LRESULT answer = -1;
    SetModalHook([&](CDialog& dlg) {
      auto* w = dynamic_cast<NoticedWindow*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->ShowTab(c.page);
      CEasyTableWnd* grid = w->Grid(c.page, c.slot);
      int row = 2;
      if (c.row) {
        for (int hang = 1; hang <= grid->GetHangNum(); ++hang)
          if (S(grid->GetHangLieString(hang, 1)) == c.row) row = hang;
        EXPECT_EQ(S(grid->GetHangLieString(row, 1)), c.row);
      }
      const WPARAM wp = c.message == WM_PICK_MODE ? (WPARAM(4) << 16) | 3u : WPARAM(row);
      const LPARAM lp = c.message == WM_PICK_MODE ? c.code : reinterpret_cast<LPARAM>(grid);
      if (c.forwarded) expected = {{c.message, wp, lp}};
      w->notices.clear();
      answer = w->Page(c.page)->SendMessage(c.message, wp, lp);
      notices = w->notices;
      w->ClickButton(CSlopeCalcDlg::IDC_RETURN);
      return w->GetModalResult();
    });
    NoticedWindow window(d, c.kind, nullptr);
    window.DoModal();
    SetModalHook(nullptr);
    EXPECT_EQ(answer, c.answer);
    EXPECT_TRUE(notices == expected) << notices.size() << " notices";
  }
}

// Each page lies inside the tab control as a page does there, 2 pixels in from
// the tabs' left edge and 30 down from their top, no wider than the control
// less 4: every grid and every page button of the three windows, shown or not.
// The slope page holds its grids and its calculator button at its own dialog units.
TEST_F(SlopeCalcWindow, PagesLieInsideTheTabControlAtTheirOwnPlaces) {
  const std::pair<int, UINT> buttons[] = {{0, CJiBenPage::IDC_PICK_POINTS},       {3, CShuiMianPage::IDC_PORE_FIELD},
                                          {3, CShuiMianPage::IDC_DRAWDOWN_LINE},  {1, CPoMianPage::IDC_LOAD_CALCULATOR},
                                          {5, CHuaMianPage::IDC_ARC_TO_POLYLINE}, {4, CJiaJinPage::IDC_ROW_COPY}};
  auto dlu = [](int x, int y, int cx, int cy, const QPoint& at) {
    const CRect r = CDialogLayout::Dlu(x, y, cx, cy);
    return QRect(at.x() + r.left, at.y() + r.top, r.Width(), r.Height());
  };
  ForEachKind([&](int kind, CSlipcalData* d) {
    d->m_nMuBiao = 1;  // the residual thrust, which shows the slip-surface tab too
    std::vector<std::string> outside;
    QRect slope[3], calculator;
    QPoint origin;
    Run(*d, [&](CSlopeCalcDlg& w) {
      // Places in the window, whatever widget a control sits in.
      auto in = [&](QWidget* c) { return QRect(c->mapTo(w.m_hWnd, QPoint(0, 0)), c->size()); };
      const QRect tabs = in(w.GetDlgItem(CSlopeCalcDlg::IDC_TAB)->m_hWnd);
      origin = QPoint(tabs.left() + 2, tabs.top() + 30);
      auto check = [&](const QRect& r, const std::string& what) {
        if (r.left() < origin.x() || r.top() < origin.y() || r.right() > tabs.right() - 2) outside.push_back(what);
      };
      for (int t = 0; t < static_cast<int>(w.TabNames().size()); ++t) {
        w.ShowTab(t);
        QApplication::processEvents();
        for (int slot = 0; slot < CSlopeCalcDlg::kSlots; ++slot)
          if (CEasyTableWnd* g = w.Grid(w.PageOfTab(t), slot); g && g->m_hWnd)
            check(in(g->m_hWnd), w.TabNames()[size_t(t)] + " grid " + std::to_string(slot));
        if (w.PageOfTab(t) == 1)
          for (int slot = 0; slot < 3; ++slot) slope[slot] = in(w.Grid(1, slot)->m_hWnd);
      }
      for (const auto& [page, id] : buttons)
        check(in(w.Page(page)->GetDlgItem(id)->m_hWnd), "control " + std::to_string(id));
      calculator = in(w.Page(1)->GetDlgItem(CPoMianPage::IDC_LOAD_CALCULATOR)->m_hWnd);
      w.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(outside, std::vector<std::string>{}) << kind;
    EXPECT_EQ(slope[0], dlu(6, 7, 177, 13, origin)) << kind;
    EXPECT_EQ(slope[1], dlu(6, 24, 162, 95, origin)) << kind;
    EXPECT_EQ(slope[2], dlu(6, 120, 161, 100, origin)) << kind;
    // The button follows the surcharge grid's current row up and down, never sideways.
    const QRect button = dlu(177, 139, 17, 12, origin);
    EXPECT_EQ(calculator.left(), button.left()) << kind;
    EXPECT_EQ(calculator.size(), button.size()) << kind;
  });
}

// Every page of the three windows at their default size: each grid's columns
// fit its window, the option grids keep their two columns of 178 and their
// labels whole (every circle target and design code in turn), and a picture
// of each page goes beside the test program.
TEST_F(SlopeCalcWindow, EveryPageFitsItsGridsAndIsPhotographed) {
  const char* const kinds[] = {"uniform", "inclined", "complex"};
  // The labels of a grid wider than their column, in the grid's own font.
  auto clipped = [](CEasyTableWnd& g) {
    std::vector<std::string> out;
    const QFontMetrics fm(g.m_hWnd->font());
    for (int hang = 1; hang <= g.GetHangNum(); ++hang)
      for (int lie = 1; lie <= 1; ++lie) {
        const CString text = g.GetHangLieString(hang, lie);
        if (fm.horizontalAdvance(QString::fromUtf8(text.GetString())) + 4 > g.GetHangLieRect(hang, lie).Width())
          out.push_back(S(text));
      }
    return out;
  };
  ForEachKind([&](int kind, CSlipcalData* d) {
    Run(*d, [&](CSlopeCalcDlg& w) {
      QWidget* win = w.m_hWnd;
      const std::vector<std::string> tabs = w.TabNames();
      for (int t = 0; t < static_cast<int>(tabs.size()); ++t) {
        w.ShowTab(t);
        QApplication::processEvents();
        const QImage shot = win->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        const std::string name = std::string("slipcal_") + kinds[kind] + "_page" + std::to_string(t + 1) + ".png";
        EXPECT_TRUE(shot.save(QString::fromUtf8((paths::ExeFolder() + name.c_str()).GetString())));
        for (int slot = 0; slot < CSlopeCalcDlg::kSlots; ++slot) {
          CEasyTableWnd* g = w.Grid(w.PageOfTab(t), slot);
          if (!g || !g->m_hWnd || g->m_hWnd->isHidden()) continue;
          EXPECT_TRUE(win->rect().contains(g->m_hWnd->geometry())) << kinds[kind] << " " << tabs[t];
          // A grid of a few rows shows them all.
          if (g->GetHangNum() <= 4) {
            EXPECT_LE(g->GetHangLieRect(g->GetHangNum(), 1).bottom, g->m_hWnd->height()) << kinds[kind] << " " << tabs[t];
          }
          // Every column fits, or the grid scrolls sideways to it (the region grid with
          // its vertex lists is wider than any window beside the preview).
          int width = 0;
          for (int lie = 1; lie <= g->GetLieNum(); ++lie) width += g->GetHangLieRect(1, lie).Width();
          if (width > g->m_hWnd->width()) {
            EXPECT_TRUE(g->HasHScroll()) << kinds[kind] << " " << tabs[t] << " slot " << slot << " "
                                         << S(g->GetHangLieString(0, 1));
          }
        }
      }
      // The option grids with each circle target and each design code.
      w.ShowTab(0);
      for (int target = 0; target < 6; ++target)
        for (int code = 0; code < 9; ++code) {
          d->m_nYuanHuMuBiao = target, d->m_nGuiFan = code;
          w.RefreshAll();
          for (int slot = 0; slot < 2; ++slot) {
            CEasyTableWnd& g = *w.Grid(0, slot);
            EXPECT_EQ(clipped(g), std::vector<std::string>{}) << kinds[kind] << " target " << target << " code " << code
                                                              << " slot " << slot;
            ASSERT_EQ(g.GetLieNum(), 2);
            EXPECT_EQ(g.GetHangLieRect(1, 1).Width(), 178) << kinds[kind] << " slot " << slot;
            EXPECT_EQ(g.GetHangLieRect(1, 2).Width(), 178) << kinds[kind] << " slot " << slot;
          }
        }
      w.ClickButton(IDCANCEL);
    });
  });
}

// Viewing the drawings while a search runs closes the window as the keys do: the
// search is abandoned with the window and nothing it found is kept as a result;
// the item's drawings are then offered as they stood before the run.
TEST_F(SlopeCalcWindow, ViewingTheDrawingsDuringASearchAbandonsItAsAKeyDoes) {
  CSlipcalData_DengHou d;
  d.SetFileName("&WD_0004");
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 0, d.m_nProcessDisplay = 0;
  if (CQueryListDlg* earlier = QueryListWindow()) {
    earlier->ShowWindow(SW_HIDE);
    earlier->m_pData = nullptr;
  }
  int code = -1;
  bool clicked = false;
  Run(d, [&](CSlopeCalcDlg& w) {
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (w.Calculating() && !clicked) {
        clicked = true;
        w.ClickButton(CSlopeCalcDlg::IDC_SHOW_DRAWING);
      }
    });
    watch.start(0);
    w.ClickButton(CSlopeCalcDlg::IDC_CALC);
    code = w.LastCalcResult();
    EXPECT_TRUE(w.IsEnded()) << "the window closes once the search has stopped";
  });
  ASSERT_TRUE(clicked);
  EXPECT_EQ(code, 101);
  EXPECT_FALSE(fs::exists(work.File("&WD_0004_WD_DH.RTF")));
  // The command still does what it was chosen for once the window has closed:
  // the item's drawings (the sketch and the result) are offered to choose from.
  CQueryListDlg* list = QueryListWindow();
  ASSERT_NE(list, nullptr) << "the item's drawings were not offered";
  EXPECT_TRUE(list->IsWindowVisible());
  EXPECT_EQ(list->m_pData, &d);
  list->ShowWindow(SW_HIDE);
  list->m_pData = nullptr;
}

// A straight-line search has no stop: closing the window while it runs lets it
// finish, its results replace the last ones, and the window then closes as
// asked. A circle search closed so is abandoned (above).
TEST_F(SlopeCalcWindow, ClosingDuringAStraightLineSearchKeepsItsFinishedResults) {
  const struct {
    const char* how;
    int control;
  } closes[] = {{"返回", CSlopeCalcDlg::IDC_RETURN}, {"Esc", IDCANCEL}};
  int item = 5;
  for (const auto& c : closes) {
    CSlipcalData_DengHou d;
    const std::string name = "&WD_000" + std::to_string(item++);
    d.SetFileName(name.c_str());
    d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 0, d.m_nProcessDisplay = 0;
    d.m_fYBuChang = 0.5f, d.m_fJiaoMin = 5, d.m_fJiaoMax = 45, d.m_fJiaoBuChang = 0.5f;
    int code = -1;
    bool clicked = false, ended = false;
    Run(d, [&](CSlopeCalcDlg& w) {
      QTimer watch;
      QObject::connect(&watch, &QTimer::timeout, [&] {
        if (w.Calculating() && !clicked) {
          clicked = true;
          w.ClickButton(c.control);
        }
      });
      watch.start(0);
      w.ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w.LastCalcResult();
      ended = w.IsEnded();
    });
    ASSERT_TRUE(clicked) << c.how;
    EXPECT_EQ(code, 1) << c.how;
    EXPECT_TRUE(ended) << c.how;
    EXPECT_TRUE(fs::exists(work.File(name + "_WD_DH.RTF"))) << c.how;
    EXPECT_TRUE(fs::exists(work.File(name + "_WD_DH_AQXS.DXF"))) << c.how;
  }
}

// The run refuses a design's greatest length exactly where the anchor grid
// refuses it: a length that misses a limit by its last digit is taken by the
// grid, and a run refusing it would name a value that reads as in range.
TEST_F(SlopeCalcWindow, AGreatestLengthRunsWhereTheAnchorGridTakesIt) {
  CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
  d.m_nMuBiao = 2, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nJinDaiLeiXing = 1, d.m_nJinDaiShu = 1;
  CTabJinDaiCanShu grid;
  grid.m_pData = &d;
  grid.ReSetCellData();
  const CETCell* cell = nullptr;
  for (int row = 1; row <= 10 && !cell; ++row)
    if (std::string(grid.GetHangLieString(row, 3)) == "锚杆最大长度(m)") cell = grid.GetCell(row, 4);
  ASSERT_TRUE(cell);
  const struct {
    float length;
    bool refused;
  } cases[] = {{100.0f, false},
               {std::nextafter(100.0f, 200.0f), false},
               {100.00009f, false},
               {100.0002f, true},
               {0.01f, false},
               {std::nextafter(0.01f, 0.0f), false},
               {0.0099f, true},
               {150.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::setprecision(9) << c.length);
    d.m_fMaoGanMaxChang = c.length;
    EXPECT_EQ(cell->HoldsValueBeyondLimit(), c.refused);
    EXPECT_EQ(!slipcal::CheckCalcInput(d).empty(), c.refused) << slipcal::CheckCalcInput(d);
  }
}


// A file may hold an option that the pages set from the code and the period
// and then hold, which its run refuses: the engineer cannot change that cell.
// The window shows the value the page holds from the start. The item takes it
// with the engineer's first edit, a run, or a file read in the window (which
// replaces the item); opened and left without an edit, the item keeps its
// file's bytes and its run is refused naming the field.
// An item holding nothing of the kind is kept byte for byte whatever is done.
// A file holds no edition: the older one is set on the item it is read into.
TEST_F(SlopeCalcWindow, AnOptionThePageHoldsIsShownAtItsValueAndTakenWithAnEdit) {
  struct Case {
    const char* name;
    const char* refusal;  // none: the pages offer what the file holds
    int code, older, period, method;
    std::function<void(CSlipcalData&)> stored;  // what the file holds besides the pages' state
    int page, slot;                             // where the option's row is
    const char* row;
    const char* shown;  // none: the row shows no value
    int state;          // the cell's: 2 locked, 1 open to a choice
    std::function<bool(const CSlipcalData&)> taken;
  };
  const Case cases[] = {
      {"dam rules steady by total stress", "“水作用考虑方法”在碾压式土石坝设计规范的稳定渗流期中只能为“有效应力法”", 2, 0,
       0, 1, [](CSlipcalData& d) { d.m_bZongYingLi = 1; }, 3, 0, "水作用考虑方法", "有效应力法", 2,
       [](const CSlipcalData& d) { return d.m_bZongYingLi == 0; }},
      {"1998 dike rules drawdown by effective stress", "“水作用考虑方法”在堤防工程设计规范(GB 50286-98)的水位降落期中只能为“总应力法”",
       1, 1, 2, 1, [](CSlipcalData& d) { d.m_bZongYingLi = 0; }, 3, 0, "水作用考虑方法", "总应力法", 2,
       [](const CSlipcalData& d) { return d.m_bZongYingLi == 1; }},
      {"SL274 with a seepage force", "“是否考虑渗透压力”在碾压式土石坝设计规范(SL274-2001)的稳定渗流期中只能为“否”", 3, 0, 0,
       1, [](CSlipcalData& d) { d.m_bBuKaoLvShenTouLi = 0; }, 3, 0, "是否考虑渗透压力", "否", 2,
       [](const CSlipcalData& d) { return d.m_bBuKaoLvShenTouLi == 1; }},
      {"2013 building slopes on a pore field", "“土条底总水压力”在建筑边坡工程技术规范(50330--2013)中只能为“采用近似方法计算”", 5,
       0, 0, 1, [](CSlipcalData& d) { d.m_bShenTouKongXiShuiYa = 1; }, 3, 0, "土条底总水压力", "采用近似方法计算", 1,
       [](const CSlipcalData& d) { return d.m_bShenTouKongXiShuiYa == 0; }},
      {"SL274 ordinary, resisting", "“土条切向分力与滑动方向反向时”在碾压式土石坝设计规范(SL274-2001)的稳定渗流期中只能为“当下滑力看待”",
       3, 0, 0, 0, [](CSlipcalData& d) { d.m_bTuTiaoFanXiang = 1; }, 0, 1, "土条切向分力与滑动方向反向时", nullptr, 0,
       [](const CSlipcalData& d) { return d.m_bTuTiaoFanXiang == 0; }},
      {"dam rules building, dry", "“是否考虑水的作用”在碾压式土石坝设计规范的施工期中只能为“是”", 2, 0, 1, 1,
       [](CSlipcalData& d) { d.m_bKaoLvShui = 0; }, 3, 0, "是否考虑水的作用", "是", 2,
       [](const CSlipcalData& d) { return d.m_bKaoLvShui == 1; }},
      // What the pages offer stays as it is.
      {"dam rules drawdown by total stress", nullptr, 2, 0, 2, 1, [](CSlipcalData& d) { d.m_bZongYingLi = 1; }, 3, 0,
       "水作用考虑方法", "总应力法", 1, [](const CSlipcalData& d) { return d.m_bZongYingLi == 1; }},
      {"general rules with a seepage force, resisting", nullptr, 0, 0, 0, 0,
       [](CSlipcalData& d) { d.m_bBuKaoLvShenTouLi = 0, d.m_bTuTiaoFanXiang = 1; }, 3, 0, "是否考虑渗透压力", "是", 1,
       [](const CSlipcalData& d) { return d.m_bBuKaoLvShenTouLi == 0 && d.m_bTuTiaoFanXiang == 1; }},
      {"general rules, dry", nullptr, 0, 0, 0, 1, [](CSlipcalData& d) { d.m_bKaoLvShui = 0; }, 3, 0, "是否考虑水的作用",
       "否", 1, [](const CSlipcalData& d) { return d.m_bKaoLvShui == 0; }},
  };
  enum Way { kLeft, kCalculated, kEdited, kRead };
  const char* const ways[] = {"opened and left", "opened and calculated", "opened and edited", "its file read in the window"};
  for (const Case& k : cases)
    for (const Way way : {kLeft, kCalculated, kEdited, kRead}) {
      SCOPED_TRACE(std::string(k.name) + ", " + ways[way]);
      CSlipcalData_DengHou d = slipcal_calc_test::DrownedAsThePagesLeaveIt(k.code, k.period, k.method, k.older);
      d.SetFileName("&WD_0007");
      std::string file = work.File("held.WD1");
      ASSERT_EQ(d.SaveData(file.data()), 1);
      const std::string asPages = ReadFile(file);
      k.stored(d);
      ASSERT_EQ(d.SaveData(file.data()), 1);
      const std::string stored = ReadFile(file);
      CSlipcalData_DengHou item;
      item.SetFileName("&WD_0007");
      ASSERT_NE(item.LoadData(file.data()), 0);
      if (k.older) item.m_nGuiFanBan[1] = item.m_nGuiFanBan[5] = 0;
      // The file as read is refused where the page holds another value.
      const std::string asRead = slipcal::CheckCalcInput(item);
      if (k.refusal) {
        EXPECT_EQ(asRead.rfind(k.refusal, 0), 0u) << asRead;
      } else {
        EXPECT_EQ(asRead, "");
      }
      // Read in the window over the plain slope of the same code and period.
      CSlipcalData_DengHou opened = way == kRead ? slipcal_calc_test::Homogeneous(20, 10, 21, 10, 25) : item;
      if (way == kRead) {
        opened.SetFileName("&WD_0007");
        opened.m_nGuiFan = k.code, opened.m_nGongQi = k.period;
        if (k.older) opened.m_nGuiFanBan[1] = opened.m_nGuiFanBan[5] = 0;
        opened.UpdateOptionFlags();
        fileDialog = [&](CFileDialog& f) {
          f.SetPathName(file.c_str());
          return static_cast<int>(IDOK);
        };
      }
      if (way == kCalculated && !k.refusal) continue;  // nothing held: the run is the window's own
      std::string shown = "(no row)";
      int state = -1;
      boxes.clear();
      Run(opened, [&](CSlopeCalcDlg& w) {
        if (way == kRead) w.MenuCommand(CSlopeCalcDlg::IDC_READ_FILE)->trigger();
        w.ShowTab(k.page);
        CEasyTableWnd* grid = w.Grid(k.page, k.slot);
        for (int hang = 1; grid && hang <= grid->GetHangNum(); ++hang)
          if (S(grid->GetHangLieString(hang, 1)) == k.row) {
            shown = S(grid->GetHangLieString(hang, 2));
            if (const CETCell* c = grid->GetCell(hang, 2)) state = c->GetState();
          }
        if (way == kCalculated) w.ClickButton(CSlopeCalcDlg::IDC_CALC);
        if (way == kEdited) {
          w.m_hWnd->show();
          w.m_hWnd->activateWindow();
          QApplication::processEvents();
          w.ShowTab(0);
          CEasyTableWnd* params = w.Grid(0, 1);
          ASSERT_NE(params, nullptr);
          int radius = 0;
          for (int r = 1; r <= params->GetHangNum() && !radius; ++r)
            if (S(params->GetHangLieString(r, 1)) == "半径(m)") radius = r;
          ASSERT_GT(radius, 0);
          params->MoveEdit(radius, 2);
          auto* edit = qobject_cast<QLineEdit*>(params->GetEditWidget());
          ASSERT_NE(edit, nullptr);
          edit->setText("27.5");
          params->EndEdit(TRUE);
        }
        w.ClickButton(CSlopeCalcDlg::IDC_RETURN);
      });
      fileDialog = nullptr;
      EXPECT_EQ(shown, k.shown ? k.shown : "---");
      if (k.shown) {
        EXPECT_EQ(state, k.state);
      }
      const std::string refusal = slipcal::CheckCalcInput(opened);
      ASSERT_EQ(opened.SaveData(file.data()), 1);
      const std::string left = ReadFile(file);
      if (way == kCalculated) {
        // The run takes what the page shows: it calculates, no refusal told.
        for (const std::string& box : boxes) EXPECT_EQ(box.find("请调整参数后重新计算!"), std::string::npos) << box;
        EXPECT_TRUE(k.taken(opened)) << "the run stores what the page shows";
        EXPECT_EQ(refusal, "") << "the item now calculates";
        continue;
      }
      if (way == kEdited) {
        EXPECT_EQ(opened.m_fBanJing, 27.5f);
        EXPECT_TRUE(k.taken(opened)) << "the edit stores what the page shows";
        EXPECT_EQ(refusal, "") << "the item now calculates";
        continue;
      }
      if (way == kRead || !k.refusal) {
        // The item the pages would have made; or, holding nothing of the
        // kind, as its file holds it.
        EXPECT_TRUE(k.taken(opened));
        EXPECT_EQ(refusal, "");
        EXPECT_TRUE(left == (k.refusal ? asPages : stored));
        continue;
      }
      // Left without an edit: the file's bytes, still refused naming the field.
      EXPECT_TRUE(left == stored) << "an item left without an edit keeps its bytes";
      EXPECT_FALSE(k.taken(opened));
      EXPECT_EQ(refusal.rfind(k.refusal, 0), 0u) << refusal;
    }
}
