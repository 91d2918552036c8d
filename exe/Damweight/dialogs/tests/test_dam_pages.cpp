// The load and check pages of the design dialog, the load-combination, the
// at-rest coefficient and the sliding-surface dialogs, and the menu's data
// files: which cells apply under which switches, the values derived from
// others, the notices between pages, and a calculation of what was typed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <filesystem>

#include "dialogs/DamDesignDlg.h"
#include "dialogs/DamToolDlgs.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "model/tests/dam_book_checks.h"
#include "suite/book_text.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::TempDir;
using D = CDamDesignDlg;

std::string S(const CString& s) { return s.GetString(); }

int State(CDamTableWnd& t, int row, int column) {
  CETCell* c = t.GetCell(row, column);
  return c ? c->GetState() : -1;
}
// What a page's grids were reloaded, all told; and the page's first grid.
int Reloads(CDamPage* page) {
  int n = 0;
  for (CWnd* c : page->GetChildren())
    if (auto* g = dynamic_cast<CDamTableWnd*>(c)) n += g->GetUpdateCount();
  return n;
}
CDamTableWnd* FirstGrid(CDamPage* page) {
  for (CWnd* c : page->GetChildren())
    if (auto* g = dynamic_cast<CDamTableWnd*>(c)) return g;
  return nullptr;
}
constexpr int kOff = ETCELL_STATE_DISABLE, kOn = ETCELL_STATE_NORMAL, kLocked = ETCELL_STATE_READONLY;

class DamPages : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    item.SetFileName("&QDWT_0001");
    item.m_strName = "例题";
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override { SetMessageBoxHandler(old); }
  // Runs the design dialog on the item; act does what the engineer does in it.
  void Run(const std::function<void(CDamDesignDlg&)>& act) {
    suite_test::WithDialog([&] { RunDamDesignDialog(item, "&QDWT_0001", nullptr); },
                           [&](CDialog& d) {
                             auto* dlg = dynamic_cast<CDamDesignDlg*>(&d);
                             ASSERT_NE(dlg, nullptr);
                             MessageBoxHandler outer = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
                               boxes.push_back(S(t));
                               return static_cast<int>(IDOK);
                             });
                             act(*dlg);
                             SetMessageBoxHandler(outer);
                             if (!dlg->IsEnded()) dlg->ClickButton(D::IDC_RETURN);
                           });
  }
  TempDir work{"damweight_pages"};
  CDamItem item;
  std::vector<std::string> boxes;
  MessageBoxHandler old;
};

// Answers the dialogs a command opens: file choosers with `path`, others through `visit`.
class Nested {
 public:
  Nested(std::string path, std::function<int(CDialog&)> visit = {})
      : m_scope([path, visit](CDialog& d) -> int {
          if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
            if (path.empty()) return static_cast<int>(IDCANCEL);
            f->SetPathName(path.c_str());
            return static_cast<int>(IDOK);
          }
          const int r = visit ? visit(d) : static_cast<int>(IDCANCEL);
          if (!d.IsEnded()) d.EndDialog(r);
          return d.GetModalResult();
        }) {}

 private:
  suite_test::ModalScope m_scope;
};

// Which cells apply follows the switch that rules them, once the switch is
// chosen in its cell: ice kind, uplift measures, silt, waves, seismic actions.
TEST_F(DamPages, CellsApplyWhileTheirSwitchAllowsThem) {
  struct Cell {
    int row, column, state;
  };
  struct Case {
    const char* what;
    std::vector<std::pair<std::pair<int, int>, const char*>> choose;
    std::vector<Cell> expect;
  };
  const Case cases[] = {
      {"no ice", {{{1, 2}, "无"}}, {{2, 2, kOff}, {4, 2, kOff}, {5, 2, kOff}, {9, 2, kOff}}},
      {"static ice", {{{1, 2}, "静冰"}}, {{2, 2, kOn}, {3, 2, kOn}, {4, 2, kOn}, {5, 2, kOff}, {9, 2, kOff}}},
      {"dynamic ice", {{{1, 2}, "动冰"}}, {{2, 2, kOff}, {4, 2, kOff}, {5, 2, kOn}, {8, 2, kOn}, {9, 2, kOn}}},
  };
  Run([&](CDamDesignDlg& d) {
    for (const Case& c : cases) {
      for (const auto& [cell, text] : c.choose) d.m_icePage.m_grid.DealChangeData(cell.first, cell.second, text);
      for (const Cell& e : c.expect) EXPECT_EQ(State(d.m_icePage.m_grid, e.row, e.column), e.state) << c.what << " row " << e.row;
    }
    // Uplift: the curtain rules the pumped drainage, which rules α and the secondary drains.
    struct Step {
      int row;
      const char* text;
      std::vector<Cell> expect;
    };
    const Step uplift[] = {
        {1, "有", {{2, 2, kOn}, {2, 4, kOn}, {3, 2, kOn}, {4, 2, kOff}, {5, 4, kOff}}},
        {3, "有", {{2, 4, kOff}, {4, 2, kOn}, {4, 4, kOn}, {5, 2, kOn}, {5, 4, kOn}}},
        {1, "无", {{2, 2, kOff}, {3, 2, kOff}, {4, 2, kOff}, {4, 4, kOff}, {5, 2, kOff}}},
        {6, "有", {{7, 2, kOn}, {7, 4, kOn}, {4, 2, kOff}}},
        {6, "无", {{7, 2, kOff}, {7, 4, kOff}}},
    };
    for (const Step& s : uplift) {
      d.m_upliftPage.m_grid.DealChangeData(s.row, 2, s.text);
      for (const Cell& e : s.expect)
        EXPECT_EQ(State(d.m_upliftPage.m_grid, e.row, e.column), e.state) << "uplift row " << s.row << " " << s.text << ", cell "
                                                              << e.row << "," << e.column;
    }
    // Silt off greys its values and redraws the sketch; waves off grey both wave grids, keeping the values.
    const int sketches = d.SketchRedraws();
    d.m_siltPage.m_grid.DealChangeData(1, 2, "无");
    EXPECT_GT(d.SketchRedraws(), sketches);
    for (int r = 2; r <= 6; ++r) EXPECT_EQ(State(d.m_siltPage.m_grid, r, 2), kOff) << "silt row " << r;
    const float wind = item.Current().m_fWindSpeed50;
    d.m_wavePage.m_windGrid.DealChangeData(1, 2, "无");
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(State(d.m_wavePage.m_windGrid, r, 2), kOff) << "wind row " << r;
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(State(d.m_wavePage.m_fetchGrid, r, 2), kOff) << "fetch row " << r;
    EXPECT_FLOAT_EQ(item.Current().m_fWindSpeed50, wind);
    // Seismic actions off grey every other row; without a downstream fill row 9 stays grey.
    d.m_seismicPage.m_grid.DealChangeData(1, 2, "否");
    for (int r = 2; r <= 9; ++r) EXPECT_EQ(State(d.m_seismicPage.m_grid, r, 2), kOff) << "seismic row " << r;
    d.m_seismicPage.m_grid.DealChangeData(1, 2, "是");
    EXPECT_EQ(State(d.m_seismicPage.m_grid, 9, 2), kOn);
    d.m_earthPressurePage.m_grid.DealChangeData(1, 3, "无");
    EXPECT_EQ(State(d.m_seismicPage.m_grid, 9, 2), kOff) << "the earthquake page follows the fills";
    EXPECT_EQ(State(d.m_seismicPage.m_grid, 2, 2), kOn);
    // The earth page: the side without fill is grey from row 2 on, the pervious cell is shown only.
    for (int r = 2; r <= 10; ++r) EXPECT_EQ(State(d.m_earthPressurePage.m_grid, r, 3), kOff) << "downstream row " << r;
    EXPECT_EQ(State(d.m_earthPressurePage.m_grid, 4, 2), kLocked);
    EXPECT_EQ(State(d.m_earthPressurePage.m_grid, 7, 2), kOn);
    // The contour interval applies only while contours are drawn, and is at least 1 kPa.
    d.m_stressGridPage.m_parameterGrid.DealChangeData(6, 2, "不画");
    EXPECT_EQ(State(d.m_stressGridPage.m_parameterGrid, 7, 2), kOff);
    d.m_stressGridPage.m_parameterGrid.DealChangeData(6, 2, "画");
    d.m_stressGridPage.m_parameterGrid.DealChangeData(7, 2, "0.5");
    EXPECT_FLOAT_EQ(item.Current().m_fContourStep, 100.0f);
    // A grid step or a row count that could never reach the base is refused.
    d.m_stressGridPage.m_parameterGrid.DealChangeData(1, 2, "0");
    d.m_stressGridPage.m_parameterGrid.DealChangeData(2, 2, "-5");
    d.m_stressGridPage.m_parameterGrid.DealChangeData(3, 2, "0");
    EXPECT_FLOAT_EQ(item.Current().m_fGridHeight, 20.0f);
    EXPECT_FLOAT_EQ(item.Current().m_fGridWidth, 20.0f);
    EXPECT_EQ(item.Current().m_nGridMaxRows, 50);
  });
  EXPECT_EQ(boxes.size(), 4u) << "each refusal is told";
}

// A value the sketch shows redraws it when typed; one it does not show leaves
// it: levels and unit weight of water, every drain position and the
// coefficients beside them, silt and fill levels against their unit weights.
TEST_F(DamPages, OnlyValuesTheSketchShowsRedrawIt) {
  Run([&](CDamDesignDlg& d) {
    CDamData& data = item.Current();
    data.m_bCurtainDrain = data.m_bPumpedDrain = data.m_bDrainPipe = 1;
    data.m_bSilt = 1;
    data.m_bFill[0] = 1;
    for (CDamTableWnd* t : std::initializer_list<CDamTableWnd*>{&d.m_upliftPage.m_grid, &d.m_siltPage.m_grid, &d.m_earthPressurePage.m_grid}) t->UpdateTable();
    const struct {
      const char* what;
      CDamTableWnd& grid;
      int row, column;
      const char* typed;
      bool redraws;
    } cases[] = {
        {"check-flood upstream level", d.m_waterLevelPage.m_grid, 3, 2, "61.5", true},
        {"winter downstream level", d.m_waterLevelPage.m_grid, 4, 3, "3.5", true},
        {"unit weight of water", d.m_waterLevelPage.m_grid, 3, 4, "9.9", false},
        {"main drain d", d.m_upliftPage.m_grid, 2, 2, "6.5", true},
        {"secondary drain d1", d.m_upliftPage.m_grid, 4, 2, "12.5", true},
        {"secondary drain d2", d.m_upliftPage.m_grid, 4, 4, "20.5", true},
        {"main uplift coefficient", d.m_upliftPage.m_grid, 5, 2, "0.3", false},
        {"residual uplift coefficient", d.m_upliftPage.m_grid, 5, 4, "0.2", false},
        {"drain pipe d3", d.m_upliftPage.m_grid, 7, 2, "4.5", true},
        {"pipe seepage coefficient", d.m_upliftPage.m_grid, 7, 4, "0.3", false},
        {"silt top", d.m_siltPage.m_grid, 2, 2, "12.5", true},
        {"silt unit weight", d.m_siltPage.m_grid, 4, 2, "18.5", false},
        {"fill top", d.m_earthPressurePage.m_grid, 2, 2, "30.5", true},
        {"fill unit weight", d.m_earthPressurePage.m_grid, 5, 2, "19.5", false},
        {"wind speed", d.m_wavePage.m_windGrid, 3, 2, "21.5", false},
    };
    for (const auto& c : cases) {
      ASSERT_NE(State(c.grid, c.row, c.column), kOff) << c.what;
      const int before = d.SketchRedraws();
      c.grid.DealChangeData(c.row, c.column, c.typed);
      EXPECT_EQ(S(c.grid.GetHangLieString(c.row, c.column)).rfind(c.typed, 0), 0u) << c.what << " was not taken";
      EXPECT_EQ(d.SketchRedraws() > before, c.redraws) << c.what;
    }
  });
  EXPECT_TRUE(boxes.empty());
}

// Deleting equipment takes the item of the current row; asked with one item or
// none, the button goes grey even when no row was current and the item stays.
// The grid is reloaded and the sketch redrawn whenever there was an item.
TEST_F(DamPages, DeletingEquipmentGreysTheButtonAtTheLastItem) {
  const struct {
    int items, current;
    std::vector<float> left;  // weights of the items that stay
    bool enabled, redrawn;
  } cases[] = {
      {1, 0, {1.0f}, false, true},
      {1, 1, {}, false, true},
      {2, 0, {1.0f, 2.0f}, true, true},
      {3, 2, {1.0f, 3.0f}, true, true},
      {0, 0, {}, false, false},
  };
  for (const auto& c : cases) {
    std::vector<CDamEquipment>& list = item.m_ElectricData.m_arrEquipment;
    list.assign(static_cast<size_t>(c.items), CDamEquipment());
    for (int i = 0; i < c.items; ++i) list[static_cast<size_t>(i)].m_fWeight = static_cast<float>(i + 1);
    Run([&](CDamDesignDlg& d) {
      d.ShowPageOf(D::kEquipmentPage);
      if (c.current) d.m_equipmentPage.m_grid.SetCurRow(c.current);
      ASSERT_EQ(d.m_equipmentPage.m_grid.GetCurHang(), c.current);
      const int sketches = d.SketchRedraws(), reloads = d.m_equipmentPage.m_grid.GetUpdateCount();
      d.m_equipmentPage.ClickButton(CEquipmentPage::IDC_DELETE);
      std::vector<float> left;
      for (const CDamEquipment& e : item.Current().m_arrEquipment) left.push_back(e.m_fWeight);
      EXPECT_EQ(left, c.left) << c.items << " items, row " << c.current;
      EXPECT_EQ(d.m_equipmentPage.GetDlgItem(CEquipmentPage::IDC_DELETE)->IsWindowEnabled() != 0, c.enabled)
          << c.items << " items, row " << c.current;
      EXPECT_EQ(d.SketchRedraws() > sketches, c.redrawn) << c.items << " items, row " << c.current;
      EXPECT_EQ(d.m_equipmentPage.m_grid.GetUpdateCount() > reloads, c.redrawn) << c.items << " items, row " << c.current;
      EXPECT_EQ(d.m_equipmentPage.m_grid.GetHangNum(), static_cast<int>(c.left.size()));
    });
  }
}

// Deleting an additional load takes the load of the current row; asked with
// one load or none the button goes grey; whenever there was a load the grid is
// reloaded and the sketch redrawn, a row current or not.
TEST_F(DamPages, DeletingAnAdditionalLoadRedrawsWhateverWasCurrent) {
  const struct {
    int loads, current;
    std::vector<float> left;  // first forces of the loads that stay
    bool enabled, redrawn;
  } cases[] = {
      {2, 0, {1.0f, 2.0f}, true, true},
      {3, 2, {1.0f, 3.0f}, true, true},
      {1, 0, {1.0f}, false, true},
      {1, 1, {}, false, true},
      {0, 0, {}, false, false},
  };
  for (const auto& c : cases) {
    std::vector<CDamExtraLoad>& list = item.m_ElectricData.m_arrExtraLoads;
    list.assign(static_cast<size_t>(c.loads), CDamExtraLoad());
    for (int i = 0; i < c.loads; ++i) list[static_cast<size_t>(i)].m_fQ1 = static_cast<float>(i + 1);
    Run([&](CDamDesignDlg& d) {
      CExtraLoadPage& page = d.m_extraLoadPage;
      d.ShowPageOf(D::kExtraLoadPage);
      if (c.current) page.m_grid.SetCurRow(c.current);
      ASSERT_EQ(page.m_grid.GetCurHang(), c.current);
      const int sketches = d.SketchRedraws(), reloads = page.m_grid.GetUpdateCount();
      page.ClickButton(CExtraLoadPage::IDC_DELETE);
      std::vector<float> left;
      for (const CDamExtraLoad& e : item.Current().m_arrExtraLoads) left.push_back(e.m_fQ1);
      EXPECT_EQ(left, c.left) << c.loads << " loads, row " << c.current;
      EXPECT_EQ(page.GetDlgItem(CExtraLoadPage::IDC_DELETE)->IsWindowEnabled() != 0, c.enabled)
          << c.loads << " loads, row " << c.current;
      EXPECT_EQ(d.SketchRedraws() > sketches, c.redrawn) << c.loads << " loads, row " << c.current;
      EXPECT_EQ(page.m_grid.GetUpdateCount() > reloads, c.redrawn) << c.loads << " loads, row " << c.current;
      EXPECT_EQ(page.m_grid.GetHangNum(), static_cast<int>(c.left.size()));
    });
  }
}

// The help button of the uplift and equipment pages opens that page's own
// help: its caption, what it explains, and its "确定" that closes it.
TEST_F(DamPages, HelpButtonsOpenTheirPagesOwnHelp) {
  const struct {
    int page;
    UINT button;
    bool (*ofKind)(CDialog&);
    const char* caption;
    std::vector<std::string> explains;
    UINT close;
  } cases[] = {
      {D::kUpliftPage, CUpliftPage::IDC_HELP, [](CDialog& c) { return dynamic_cast<CUpliftHelpDlg*>(&c) != nullptr; },
       "扬压力参数说明", {"1-坝内排水管", "2-主排水孔", "3-副排水孔1", "4-副排水孔2", "d3", "d1", "d2"},
       CUpliftHelpDlg::IDC_CLOSE},
      {D::kEquipmentPage, CEquipmentPage::IDC_HELP,
       [](CDialog& c) { return dynamic_cast<CEquipmentHelpDlg*>(&c) != nullptr; }, "永久设备参数说明",
       {"坝顶面", "力的单位:kN", "距离单位:m"}, CEquipmentHelpDlg::IDC_CLOSE},
  };
  Run([&](CDamDesignDlg& d) {
    for (const auto& c : cases) {
      d.ShowPageOf(c.page);
      bool opened = false;
      int result = -1;
      {
        Nested answer("", [&](CDialog& help) {
          opened = c.ofKind(help);
          EXPECT_EQ(S(help.GetWindowText()), c.caption);
          CString text;
          help.GetDlgItemText(CDamHelpDlg::IDC_TEXT, text);
          for (const std::string& e : c.explains) EXPECT_NE(S(text).find(e), std::string::npos) << c.caption << ": " << e;
          CString label;
          help.GetDlgItemText(c.close, label);
          EXPECT_EQ(S(label), "确定");
          help.ClickButton(c.close);
          EXPECT_TRUE(help.IsEnded()) << c.caption;
          result = help.GetModalResult();
          return result;
        });
        d.Page(c.page)->ClickButton(c.button);
      }
      EXPECT_TRUE(opened) << c.caption;
      EXPECT_EQ(result, static_cast<int>(IDOK)) << c.caption;
    }
  });
}

// The ice thickness sets the static ice pressure by the table; a typed pressure
// stays until the thickness is edited again. The intensity sets the acceleration.
TEST_F(DamPages, ThicknessAndIntensityDeriveTheirValues) {
  Run([&](CDamDesignDlg& d) {
    CDamData& data = item.Current();
    d.m_icePage.m_grid.DealChangeData(1, 2, "静冰");
    const struct {
      const char* thickness;
      float pressure;
    } ice[] = {{"0.7", 197.5f}, {"0.3", 63.75f}, {"1.5", 280.0f}, {"0", 0.0f}, {"0.6", 180.0f}};
    for (const auto& c : ice) {
      d.m_icePage.m_grid.DealChangeData(2, 2, c.thickness);
      EXPECT_NEAR(data.m_fStaticIcePressure, c.pressure, 1e-3f) << c.thickness;
    }
    EXPECT_EQ(S(d.m_icePage.m_grid.GetHangLieString(3, 2)), "180.000");
    d.m_icePage.m_grid.DealChangeData(3, 2, "150");
    d.m_icePage.m_grid.DealChangeData(4, 2, "9.2");
    EXPECT_FLOAT_EQ(data.m_fStaticIcePressure, 150.0f) << "a typed pressure stays";
    d.m_seismicPage.m_grid.DealChangeData(2, 2, "9");
    EXPECT_EQ(S(d.m_seismicPage.m_grid.GetHangLieString(3, 2)), "0.40");
    d.m_seismicPage.m_grid.DealChangeData(3, 2, "0.15");
    d.m_seismicPage.m_grid.DealChangeData(4, 2, "0.30");
    EXPECT_FLOAT_EQ(data.m_fSeismicAccel, 0.15f);
    d.m_seismicPage.m_grid.DealChangeData(5, 2, "0.5");
    d.m_seismicPage.m_grid.DealChangeData(5, 2, "150");
    d.m_seismicPage.m_grid.DealChangeData(6, 2, "0");
    EXPECT_FLOAT_EQ(data.m_fSeismicLayerThickness, 5.0f);
    EXPECT_EQ(data.m_nSeismicMaxLayers, 25) << "a layer count below one is refused";
  });
  EXPECT_EQ(boxes.size(), 3u);
}

// The choice cells show the texts the data set holds for them.
TEST_F(DamPages, ChoiceCellsShowTheDataSetsTexts) {
  CDamData& data = item.Current();
  data.m_strGradeNames[0] = "甲级";
  data.m_strIceKindNames[0] = "不计冰";
  data.m_strDamSiteNames[0] = "滨海";
  data.m_strYesNoNames[1] = "考虑";
  Run([&](CDamDesignDlg& d) {
    EXPECT_EQ(S(d.m_basicPage.m_grid.GetHangLieString(2, 2)), "甲级");
    EXPECT_EQ(S(d.m_icePage.m_grid.GetHangLieString(1, 2)), "不计冰");
    EXPECT_EQ(S(d.m_wavePage.m_windGrid.GetHangLieString(2, 2)), "滨海");
    EXPECT_EQ(S(d.m_seismicPage.m_grid.GetHangLieString(1, 2)), "考虑");
  });
}

// Seepage and uplift coefficients are fractions of the head: typed through
// the window, a value outside 0..1 is refused with the field named and the
// coefficient kept; one inside is taken.
TEST_F(DamPages, UpliftCoefficientsOutsideZeroToOneAreRefusedWhereTyped) {
  Run([&](CDamDesignDlg& d) {
    d.ShowPageOf(D::kUpliftPage);
    d.m_upliftPage.m_grid.DealChangeData(1, 2, "有");
    CDamData& data = item.Current();
    const struct {
      const char* typed;
      float kept;
      bool told;
    } cases[] = {{"1.5", 0.25f, true}, {"-0.5", 0.25f, true}, {"0.3", 0.3f, false}};
    QWidget* w = d.m_upliftPage.m_grid.m_hWnd;
    ASSERT_NE(w, nullptr);
    suite_test::ShowForInput(w);
    for (const auto& c : cases) {
      boxes.clear();
      const CRect rc = d.m_upliftPage.m_grid.GetHangLieRect(2, 4);
      suite_test::ClickThroughWindow(w, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
      ASSERT_TRUE(d.m_upliftPage.m_grid.IsEditing()) << c.typed;
      if (auto* e = qobject_cast<QLineEdit*>(d.m_upliftPage.m_grid.GetEditWidget())) e->clear();
      suite_test::TypeThroughWindow(w->window()->windowHandle(), c.typed);
      EXPECT_FLOAT_EQ(data.m_fSeepageCoef, c.kept) << c.typed;
      ASSERT_EQ(boxes.size(), c.told ? 1u : 0u) << c.typed;
      if (c.told) {
        EXPECT_NE(boxes[0].find("渗透压力系数α"), std::string::npos) << boxes[0];
      }
    }
  });
}

// A grid's current row: a row it does not have is refused and tells nothing;
// the last row is taken.
TEST_F(DamPages, CurrentRowOfAGrid) {
  // A page's grid filled without any window: no owner hears of its rows.
  CUpliftPage page;
  page.m_pData = &item.Current();
  CDamTableWnd& bare = page.m_grid;
  bare.ReSetCellData();
  EXPECT_EQ(bare.GetHangNum(), 0) << "a grid without an owner is not filled";
  page.FillTable(&bare);
  ASSERT_EQ(bare.GetHangNum(), 7);
  EXPECT_EQ(bare.SetCurRow(0), 0);
  EXPECT_EQ(bare.SetCurRow(8), 0);
  EXPECT_EQ(bare.SetCurRow(7), 1);
  EXPECT_EQ(bare.GetCurHang(), 7);
  Run([&](CDamDesignDlg& d) {
    // Filled by the dialog on the grid's request, under the grid's placeholder identifier.
    EXPECT_EQ(d.m_upliftPage.m_grid.m_nCtrlId, static_cast<int>(CUpliftPage::IDC_GRID));
    EXPECT_EQ(d.m_upliftPage.m_grid.GetHangNum(), 7);
    EXPECT_EQ(d.m_earthPressurePage.m_grid.SetCurRow(d.m_earthPressurePage.m_grid.GetHangNum() + 1), 0);
    EXPECT_EQ(d.m_earthPressurePage.m_grid.SetCurRow(CEarthPressurePage::kCoefRow), 1);
    CWnd* atRest = d.m_earthPressurePage.GetDlgItem(CEarthPressurePage::IDC_AT_REST);
    ASSERT_NE(atRest, nullptr);
    EXPECT_TRUE(atRest->IsWindowEnabled()) << "the owner heard of the row";
  });
}

// Making a row current moves the row only: the column the engineer stands in
// stays. A grid laid over its placeholder covers exactly the placeholder,
// wherever the dialog stands on the screen.
TEST_F(DamPages, CurrentRowKeepsTheColumnAndGridsCoverTheirPlaceholders) {
  Run([&](CDamDesignDlg& d) {
    // No cell of the grid has been entered yet: none is made current.
    const int column = d.m_siltPage.m_grid.GetCurLie();
    ASSERT_LT(column, 2);
    for (int row : {2, 1}) {
      ASSERT_EQ(d.m_siltPage.m_grid.SetCurRow(row), 1);
      EXPECT_EQ(d.m_siltPage.m_grid.GetCurHang(), row);
      EXPECT_EQ(d.m_siltPage.m_grid.GetCurLie(), column);
    }
    // A page lays its grids over their placeholders once it is shown.
    suite_test::ShowForInput(d.m_hWnd);
    d.ShowPageOf(D::kSiltPage);
    QApplication::processEvents();
    for (const CPoint at : {CPoint(0, 0), CPoint(317, 143)}) {
      d.MoveWindow(at.x, at.y, 900, 700);
      ASSERT_EQ(d.m_siltPage.m_grid.CreateAtControl(&d.m_siltPage, CSiltPage::IDC_GRID), 1);
      CWnd* holder = d.m_siltPage.GetDlgItem(CSiltPage::IDC_GRID);
      ASSERT_NE(holder, nullptr);
      ASSERT_NE(holder, &d.m_siltPage.m_grid);
      QWidget* grid = d.m_siltPage.m_grid.m_hWnd;
      QWidget* place = holder->m_hWnd;
      EXPECT_EQ(grid->mapTo(d.m_hWnd, QPoint(0, 0)), place->mapTo(d.m_hWnd, QPoint(0, 0))) << at.x;
      EXPECT_EQ(grid->size(), place->size()) << at.x;
      EXPECT_EQ(d.m_siltPage.m_grid.m_nCtrlId, static_cast<int>(CSiltPage::IDC_GRID));
    }
  });
}

// The materials pages under each code: rows, labels and ranges; the material
// factor tab only under the electric-power code; no edit redraws the sketch.
TEST_F(DamPages, MaterialPagesFollowTheCode) {
  struct Case {
    int code;
    int strengthRows, basicTabs;
    const char *second, *third;
  };
  for (const Case& c : {Case{0, 3, 6, "坝基面", "基岩"}, Case{1, 2, 5, "坝基抗剪", "坝基抗剪断"}}) {
    item.m_nCode = c.code;
    Run([&](CDamDesignDlg& d) {
      EXPECT_EQ(d.m_materialPage.m_strengthGrid.GetHangNum(), c.strengthRows) << c.code;
      EXPECT_EQ(S(d.m_materialPage.m_strengthGrid.GetHangLieString(c.strengthRows, 1)), "容重(kN/m3)");
      EXPECT_EQ(S(d.m_materialPage.m_shearGrid.GetHangLieString(2, 1)), c.second);
      EXPECT_EQ(S(d.m_materialPage.m_shearGrid.GetHangLieString(3, 1)), c.third);
      EXPECT_EQ(d.Tab(D::kBasicTab).GetItemCount(), c.basicTabs);
      EXPECT_FALSE(S(d.m_materialPage.m_strengthGrid.GetCell(1, 3)->GetTiShi()).empty()) << "increase factors carry a hint";
      // Cells without a value hold an empty text.
      for (int column = 3; column <= 5; ++column) EXPECT_EQ(S(d.m_materialPage.m_strengthGrid.GetHangLieString(c.strengthRows, column)), "") << column;
      EXPECT_EQ(S(d.m_materialFactorPage.m_strengthFactorGrid.GetHangLieString(2, 3)), "");
      const int sketches = d.SketchRedraws();
      d.m_materialPage.m_strengthGrid.DealChangeData(1, 2, "0");
      d.m_materialPage.m_strengthGrid.DealChangeData(1, 4, "-1");
      d.m_materialPage.m_shearGrid.DealChangeData(1, 2, "0.9");
      EXPECT_FLOAT_EQ(item.Current().m_fConcreteCompressive, 0.0f);
      EXPECT_FLOAT_EQ(item.Current().m_fJointFriction, 0.9f);
      EXPECT_EQ(d.SketchRedraws(), sketches);
      d.m_materialFactorPage.m_shearFactorGrid.DealChangeData(1, 2, "0");
      d.m_materialFactorPage.m_strengthFactorGrid.DealChangeData(1, 2, "0.01");
      EXPECT_FLOAT_EQ(item.Current().m_fMatFactorConcreteCompressive, 0.01f);
    });
    EXPECT_EQ(boxes.size(), 2u) << "a negative strength and a zero factor are refused";
    boxes.clear();
    item = CDamItem();
    item.SetFileName("&QDWT_0001");
  }
}

// A notice goes to the pages that show what changed, and to no other.
TEST_F(DamPages, NoticesReachThePagesThatDependOnTheChange) {
  Run([&](CDamDesignDlg& d) {
    auto reloads = [&] {
      std::vector<int> v;
      for (int p = 0; p < D::kPageCount; ++p) v.push_back(Reloads(d.Page(p)));
      return v;
    };
    auto changed = [&](const std::vector<int>& before) {
      std::vector<int> pages;
      const std::vector<int> now = reloads();
      for (int p = 0; p < D::kPageCount; ++p)
        if (now[static_cast<size_t>(p)] != before[static_cast<size_t>(p)]) pages.push_back(p);
      return pages;
    };
    // Page index of check kind k.
    auto check = [](int kind) {
      for (int i = 0; i < 9; ++i)
        if (D::kCheckKindOfPage[i] == kind) return D::kFirstCheckPage + i;
      return -1;
    };
    std::vector<int> before = reloads();
    d.m_earthPressurePage.m_grid.DealChangeData(2, 2, "56");
    EXPECT_EQ(changed(before), (std::vector<int>{D::kEarthPage, D::kSeismicPage}));
    before = reloads();
    d.m_basicPage.m_grid.DealChangeData(6, 2, "65");
    std::vector<int> want = {D::kSectionPage, check(1), check(3), check(6), check(7)};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(changed(before), want) << "the height shows on the section pages";
    // A layer typed is drawn at once and the basic page's height cell reads
    // it; a layer added or deleted has the basic page reloaded.
    before = reloads();
    const int sketches = d.SketchRedraws();
    d.m_sectionPage.m_grid.DealChangeData(1, 2, "12");
    EXPECT_EQ(d.SketchRedraws(), sketches + 1);
    EXPECT_EQ(changed(before), std::vector<int>{});
    EXPECT_EQ(S(d.m_basicPage.m_grid.GetHangLieString(6, 2)), "67.000");
    before = reloads();
    d.m_sectionPage.ClickButton(CSectionPage::IDC_ADD);
    EXPECT_EQ(changed(before), (std::vector<int>{D::kBasicPage, D::kSectionPage}));
    EXPECT_EQ(S(d.m_basicPage.m_grid.GetHangLieString(6, 2)), "92.000") << "the copy of the last layer, 25 m, added";
    // The contour switch reloads its whole page, the combinations included.
    before = reloads();
    const int parameters = d.m_stressGridPage.m_parameterGrid.GetUpdateCount();
    d.m_stressGridPage.m_parameterGrid.DealChangeData(6, 2, "不画");
    EXPECT_EQ(changed(before), (std::vector<int>{check(8)}));
    EXPECT_GT(d.m_stressGridPage.m_parameterGrid.GetUpdateCount(), parameters);
    // A combination added in its dialog shows on every check page.
    before = reloads();
    {
      Nested answer("", [](CDialog& c) {
        c.ClickButton(CDlgJBCS_HZZH_EX::IDC_ADD);
        return static_cast<int>(IDOK);
      });
      d.ClickButton(D::IDC_COMBINATIONS);
    }
    const std::vector<int> after = reloads();
    for (int p = D::kFirstCheckPage; p < D::kPageCount; ++p) {
      EXPECT_GT(after[static_cast<size_t>(p)], before[static_cast<size_t>(p)]) << "check page " << p;
      EXPECT_EQ(FirstGrid(d.Page(p))->GetHangNum(), 7) << p;
    }
    EXPECT_EQ(after[D::kIcePage], before[D::kIcePage]);
  });
}

// Sections of the checks inside the dam, and flags that belong to one check kind each.
TEST_F(DamPages, SectionChecksKeepTheirOwnSectionsAndFlags) {
  Run([&](CDamDesignDlg& d) {
    CDamData& data = item.Current();
    data.m_arrCheckSections[1].clear();
    data.m_fDamHeight = 5.0f;  // the first section is not capped
    CCheckSectionPage& page = d.m_checkSectionPages[0];
    CDamTableWnd& t = page.m_sectionGrid;
    d.ShowPageOf(D::kFirstCheckPage + 4);
    t.UpdateTable();
    page.ClickButton(CCheckSectionPage::IDC_ADD);
    ASSERT_EQ(data.m_arrCheckSections[1].size(), 1u);
    EXPECT_FLOAT_EQ(data.m_arrCheckSections[1][0], 10.0f);
    data.m_fDamHeight = 70.0f;
    data.m_arrCheckSections[1] = {68.0f};
    page.ClickButton(CCheckSectionPage::IDC_ADD);
    page.ClickButton(CCheckSectionPage::IDC_ADD);
    EXPECT_EQ(data.m_arrCheckSections[1], (std::vector<float>{68.0f, 70.0f, 70.0f}));
    EXPECT_EQ(t.GetCurHang(), 3) << "the new section is current";
    t.DealChangeData(1, 2, "71");
    EXPECT_FLOAT_EQ(data.m_arrCheckSections[1][0], 68.0f) << "no section below the base";
    t.SetCurRow(1);
    page.ClickButton(CCheckSectionPage::IDC_DELETE);
    EXPECT_EQ(data.m_arrCheckSections[1], (std::vector<float>{70.0f, 70.0f}));
    data.m_arrCheckSections[1] = {30.0f};
    t.UpdateTable();
    // Without a current row nothing goes, and the list is shown afresh.
    CCheckSectionPage& otherPage = d.m_checkSectionPages[1];
    CDamTableWnd& other = otherPage.m_sectionGrid;
    data.m_arrCheckSections[3] = {12.0f};
    d.ShowPageOf(D::kFirstCheckPage + 5);
    otherPage.Refresh();
    ASSERT_EQ(other.GetCurHang(), 0);
    const int reloads = other.GetUpdateCount();
    otherPage.ClickButton(CCheckSectionPage::IDC_DELETE);
    EXPECT_EQ(data.m_arrCheckSections[3], (std::vector<float>{12.0f}));
    EXPECT_GT(other.GetUpdateCount(), reloads);
    EXPECT_TRUE(otherPage.GetDlgItem(CCheckSectionPage::IDC_DELETE)->IsWindowEnabled());
    t.SetCurRow(1);
    page.ClickButton(CCheckSectionPage::IDC_DELETE);
    EXPECT_TRUE(data.m_arrCheckSections[1].empty());
    EXPECT_FALSE(page.GetDlgItem(CCheckSectionPage::IDC_DELETE)->IsWindowEnabled());
    // Ticking combination 2 for one kind leaves the others.
    const int sliding = data.m_arrCombinations[1].m_nCheck[3];
    const int was = data.m_arrCombinations[1].m_nCheck[1];
    d.m_checkSectionPages[0].m_grid.DealChangeData(2, 3, was ? "×" : "√");
    EXPECT_EQ(data.m_arrCombinations[1].m_nCheck[1], was ? 0 : 1);
    EXPECT_EQ(data.m_arrCombinations[1].m_nCheck[3], sliding);
    EXPECT_EQ(S(d.m_stressGridPage.m_grid.GetHangLieString(1, 2)), data.m_arrCombinations[0].m_szName);
  });
  EXPECT_EQ(boxes.size(), 1u);
}

// Equipment and additional loads: added rows, which cells the kind leaves, the sketch.
TEST_F(DamPages, EquipmentAndAdditionalLoadsAreAddedAndDrawn) {
  item.m_ElectricData.m_arrEquipment.clear();
  item.m_ElectricData.m_arrExtraLoads.clear();
  Run([&](CDamDesignDlg& d) {
    CDamData& data = item.Current();
    d.ShowPageOf(D::kEquipmentPage);
    EXPECT_FALSE(d.m_equipmentPage.GetDlgItem(CEquipmentPage::IDC_DELETE)->IsWindowEnabled());
    d.m_equipmentPage.ClickButton(CEquipmentPage::IDC_ADD);
    ASSERT_EQ(d.m_equipmentPage.m_grid.GetHangNum(), 1);
    EXPECT_EQ(S(d.m_equipmentPage.m_grid.GetHangLieString(1, 2)), "0.00");
    EXPECT_EQ(S(d.m_equipmentPage.m_grid.GetHangLieString(1, 3)), "0.000");
    EXPECT_TRUE(d.m_equipmentPage.GetDlgItem(CEquipmentPage::IDC_DELETE)->IsWindowEnabled());
    int sketches = d.SketchRedraws();
    d.m_equipmentPage.m_grid.DealChangeData(1, 2, "500");
    EXPECT_EQ(d.SketchRedraws(), sketches) << "the weight is not drawn";
    d.m_equipmentPage.m_grid.DealChangeData(1, 3, "2.5");
    EXPECT_EQ(d.SketchRedraws(), sketches + 1);
    EXPECT_FLOAT_EQ(data.m_arrEquipment[0].m_fWeight, 500.0f);
    d.m_equipmentPage.m_grid.SetCurRow(1);
    d.m_equipmentPage.ClickButton(CEquipmentPage::IDC_DELETE);
    EXPECT_TRUE(data.m_arrEquipment.empty());
    EXPECT_FALSE(d.m_equipmentPage.GetDlgItem(CEquipmentPage::IDC_DELETE)->IsWindowEnabled());

    d.ShowPageOf(D::kExtraLoadPage);
    d.m_extraLoadPage.ClickButton(CExtraLoadPage::IDC_ADD);
    CDamTableWnd& x = d.m_extraLoadPage.m_grid;
    ASSERT_EQ(x.GetHangNum(), 1);
    EXPECT_EQ(x.GetCurHang(), 1);
    EXPECT_EQ(S(x.GetHangLieString(1, 2)), "集中");
    EXPECT_EQ(S(x.GetHangLieString(1, 3)), "90.0");
    EXPECT_EQ(S(x.GetCell(1, 2)->GetTiShi()), "集中力");
    for (int c = 7; c <= 9; ++c) EXPECT_EQ(State(x, 1, c), kOff) << c;
    d.m_extraLoadPage.m_grid.DealChangeData(1, 8, "4");
    sketches = d.SketchRedraws();
    x.DealChangeData(1, 2, "分布");
    EXPECT_EQ(d.SketchRedraws(), sketches + 1);
    for (int c = 7; c <= 9; ++c) EXPECT_EQ(State(x, 1, c), kOn) << c;
    EXPECT_EQ(S(x.GetCell(1, 2)->GetTiShi()), "分布力");
    x.DealChangeData(1, 3, "-30");
    x.DealChangeData(1, 8, "4");
    x.DealChangeData(1, 2, "集中");
    EXPECT_FLOAT_EQ(data.m_arrExtraLoads[0].m_fX2, 4.0f) << "the kind keeps the second point's values";
    EXPECT_FLOAT_EQ(data.m_arrExtraLoads[0].m_fAngle, -30.0f);
    x.SetCurRow(1);
    d.m_extraLoadPage.ClickButton(CExtraLoadPage::IDC_DELETE);
    EXPECT_TRUE(data.m_arrExtraLoads.empty());
    EXPECT_FALSE(d.m_extraLoadPage.GetDlgItem(CExtraLoadPage::IDC_DELETE)->IsWindowEnabled());
  });
  EXPECT_TRUE(boxes.empty());
}

// The combination dialog: an empty list, the rules between ice and water case,
// the rows of each code, ranges and the byte bound of the name.
TEST_F(DamPages, CombinationDialogKeepsIceAtTheWinterPool) {
  item.m_ElectricData.m_arrCombinations.clear();
  item.m_ElectricData.m_nIceKind = 1;
  Run([&](CDamDesignDlg& d) {
    Nested answer("", [&](CDialog& c) {
      auto* dlg = dynamic_cast<CDlgJBCS_HZZH_EX*>(&c);
      EXPECT_NE(dlg, nullptr);
      if (!dlg) return static_cast<int>(IDCANCEL);
      EXPECT_FALSE(dlg->GetDlgItem(CDlgJBCS_HZZH_EX::IDC_DELETE)->IsWindowEnabled());
      EXPECT_EQ(dlg->m_list.GetHangNum(), 0);
      EXPECT_EQ(S(dlg->m_name.GetHangLieString(1, 1)), "组合名称");
      EXPECT_EQ(dlg->m_name.GetCell(1, 2), nullptr) << "labels only without a combination";
      dlg->ClickButton(CDlgJBCS_HZZH_EX::IDC_ADD);
      CDamLoadCombination& comb = item.Current().m_arrCombinations.at(0);
      EXPECT_EQ(S(dlg->m_name.GetHangLieString(1, 2)), "荷载组合");
      EXPECT_TRUE(dlg->GetDlgItem(CDlgJBCS_HZZH_EX::IDC_DELETE)->IsWindowEnabled());
      dlg->m_actions.DealChangeData(5, 2, "50年一遇");
      dlg->m_actions.DealChangeData(6, 2, "计算");
      EXPECT_EQ(comb.m_nSwitch[4], 3) << "ice forms at the winter pool";
      EXPECT_EQ(State(dlg->m_water, 1, 2), kLocked);
      EXPECT_EQ(comb.m_nSwitch[7], 0) << "static ice leaves no waves";
      EXPECT_EQ(State(dlg->m_actions, 5, 2), kOff);
      dlg->m_actions.DealChangeData(6, 2, "不计算");
      EXPECT_EQ(State(dlg->m_water, 1, 2), kOn);
      EXPECT_EQ(comb.m_nSwitch[4], 3);
      item.Current().m_nIceKind = 2;
      dlg->m_water.DealChangeData(1, 2, "冬季库水位");
      EXPECT_EQ(State(dlg->m_actions, 5, 2), kOn) << "dynamic ice leaves the waves";
      // Ranges: a coefficient of 0 is refused, a strength of 0 accepted.
      dlg->m_name.DealChangeData(2, 2, "0");
      EXPECT_FLOAT_EQ(comb.m_fPsi, 1.0f);
      dlg->m_coef.DealChangeData(2, 4, "0");
      EXPECT_FLOAT_EQ(comb.m_fCheckCoef[2], 0.0f);
      std::string name;
      for (int i = 0; i < 50; ++i) name += "坝";
      dlg->m_name.DealChangeData(1, 2, name.c_str());
      EXPECT_EQ(comb.m_szName, "荷载组合") << "100 bytes do not fit";
      dlg->m_name.DealChangeData(1, 2, "检修工况");
      EXPECT_EQ(comb.m_szName, "检修工况");
      dlg->ClickButton(CDlgJBCS_HZZH_EX::IDC_ADD);
      dlg->m_list.SetCurRow(1);
      EXPECT_EQ(S(dlg->m_name.GetHangLieString(1, 2)), "检修工况") << "the row chosen shows in the details";
      dlg->ClickButton(CDlgJBCS_HZZH_EX::IDC_DELETE);
      EXPECT_EQ(item.Current().m_arrCombinations.size(), 1u);
      EXPECT_EQ(S(dlg->m_name.GetHangLieString(1, 2)), "荷载组合") << "the details leave the removed record";
      return static_cast<int>(IDOK);
    });
    d.ClickButton(D::IDC_COMBINATIONS);
    EXPECT_EQ(d.m_checkCombinationPages[0].m_grid.GetHangNum(), 1);
  });
  EXPECT_EQ(boxes.size(), 2u);
  // The water-resources code: no design-situation factor, three rows of factors and strengths.
  item.m_nCode = 1;
  Run([&](CDamDesignDlg& d) {
    Nested answer("", [&](CDialog& c) {
      auto* dlg = dynamic_cast<CDlgJBCS_HZZH_EX*>(&c);
      if (!dlg) return static_cast<int>(IDCANCEL);
      EXPECT_EQ(dlg->m_name.GetHangNum(), 1);
      EXPECT_EQ(dlg->m_coef.GetHangNum(), 3);
      EXPECT_EQ(S(dlg->m_coef.GetHangLieString(3, 3)), "坝下砼抗拉");
      CString label;
      dlg->GetDlgItemText(CDlgJBCS_HZZH_EX::IDC_COEF_LABEL, label);
      EXPECT_EQ(S(label), "安全系数和抗拉强度");
      return static_cast<int>(IDOK);
    });
    d.ClickButton(D::IDC_COMBINATIONS);
  });
}

// Inside the combination dialog only the ice switch and the water case tell the
// design dialog at once; names, factors and the other actions reach the check
// pages when the dialog closes. Choosing a combination in the list keeps
// the keyboard in the list.
TEST_F(DamPages, CombinationDialogTellsTheCheckPagesOfTheIceAndWaterCaseOnly) {
  Run([&](CDamDesignDlg& d) {
    const int checkPage = D::kFirstCheckPage;
    Nested answer("", [&](CDialog& c) {
      auto* dlg = dynamic_cast<CDlgJBCS_HZZH_EX*>(&c);
      if (!dlg) return static_cast<int>(IDCANCEL);
      struct Edit {
        CDamTableWnd* grid;
        int row, column;
        const char* text;
        bool told;
      };
      const Edit edits[] = {
          {&dlg->m_name, 1, 2, "检修工况", false}, {&dlg->m_name, 2, 2, "0.85", false},
          {&dlg->m_coef, 1, 2, "1.10", false},     {&dlg->m_actions, 1, 2, "不计算", false},
          {&dlg->m_actions, 5, 4, "计算", false},   {&dlg->m_actions, 6, 4, "计算", false},
          {&dlg->m_water, 1, 2, "设计洪水位", true}, {&dlg->m_actions, 6, 2, "计算", true},
      };
      for (const Edit& e : edits) {
        const int before = Reloads(d.Page(checkPage));
        e.grid->DealChangeData(e.row, e.column, e.text);
        EXPECT_EQ(Reloads(d.Page(checkPage)) > before, e.told) << "row " << e.row << ", column " << e.column;
      }
      EXPECT_EQ(item.Current().m_arrCombinations[0].m_szName, "检修工况");
      EXPECT_EQ(item.Current().m_arrCombinations[0].m_nSwitch[4], 3);
      suite_test::ShowForInput(dlg->m_hWnd);
      dlg->m_coef.SetFocus();
      dlg->m_list.SetCurRow(2);
      QApplication::processEvents();
      EXPECT_EQ(CWnd::GetFocus(), &dlg->m_list);
      return static_cast<int>(IDOK);
    });
    d.ClickButton(D::IDC_COMBINATIONS);
    EXPECT_EQ(S(d.m_checkCombinationPages[0].m_grid.GetHangLieString(1, 2)), "检修工况") << "the closed dialog's names show";
  });
  EXPECT_TRUE(boxes.empty());
}

// Deleting a combination removes the one of the list's current row, or none
// when no row is current; either way the list is reloaded and the check pages
// are told at once. The details never stay on a removed record.
TEST_F(DamPages, DeletingACombinationTellsTheCheckPagesWhateverWasCurrent) {
  const char* const names[] = {"甲", "乙", "丙"};
  const struct {
    int combinations, current;
    std::vector<std::string> left;
    bool enabled;
    const char* shown;  // the name the details show afterwards, null for labels only
  } cases[] = {
      {2, 0, {"甲", "乙"}, true, "甲"},
      {3, 2, {"甲", "丙"}, true, "丙"},
      {2, 2, {"甲"}, true, "甲"},
      {1, 0, {"甲"}, false, "甲"},
      {1, 1, {}, false, nullptr},
  };
  for (const auto& c : cases) {
    std::vector<CDamLoadCombination>& list = item.m_ElectricData.m_arrCombinations;
    list.assign(static_cast<size_t>(c.combinations), CDamLoadCombination());
    for (int i = 0; i < c.combinations; ++i) list[static_cast<size_t>(i)].m_szName = names[i];
    const std::string what = std::to_string(c.combinations) + " combinations, row " + std::to_string(c.current);
    Run([&](CDamDesignDlg& d) {
      Nested answer("", [&](CDialog& w) {
        auto* dlg = dynamic_cast<CDlgJBCS_HZZH_EX*>(&w);
        if (!dlg) return static_cast<int>(IDCANCEL);
        if (c.current) dlg->m_list.SetCurRow(c.current);
        EXPECT_EQ(dlg->m_list.GetCurHang(), c.current) << what;
        const int told = Reloads(d.Page(D::kFirstCheckPage)), listed = dlg->m_list.GetUpdateCount();
        dlg->ClickButton(CDlgJBCS_HZZH_EX::IDC_DELETE);
        std::vector<std::string> left;
        for (const CDamLoadCombination& k : item.Current().m_arrCombinations) left.push_back(k.m_szName);
        EXPECT_EQ(left, c.left) << what;
        EXPECT_GT(dlg->m_list.GetUpdateCount(), listed) << what;
        EXPECT_EQ(dlg->m_list.GetHangNum(), static_cast<int>(c.left.size())) << what;
        EXPECT_GT(Reloads(d.Page(D::kFirstCheckPage)), told) << what << ": the check pages are told";
        EXPECT_EQ(dlg->GetDlgItem(CDlgJBCS_HZZH_EX::IDC_DELETE)->IsWindowEnabled() != 0, c.enabled) << what;
        if (c.shown) {
          EXPECT_EQ(S(dlg->m_name.GetHangLieString(1, 2)), c.shown) << what;
        } else {
          EXPECT_EQ(dlg->m_name.GetCell(1, 2), nullptr) << what;
        }
        return static_cast<int>(IDOK);
      });
      d.ClickButton(D::IDC_COMBINATIONS);
    });
  }
}

// "参数说明..." of the section and additional-load pages shows the page's
// picture under the page's caption, and "确定" closes it.
TEST_F(DamPages, HelpButtonsShowTheirPictures) {
  struct Case {
    int page;
    UINT button;
    const char* caption;
    int picture;
    UINT ok;
  };
  const Case cases[] = {
      {D::kSectionPage, CSectionPage::IDC_HELP, "断面参数说明", dam_pictures::kSectionPicture, 1049},
      {D::kExtraLoadPage, CExtraLoadPage::IDC_HELP, "附加荷载参数说明", dam_pictures::kExtraLoadPicture, 1052},
  };
  Run([&](CDamDesignDlg& d) {
    for (const Case& c : cases) {
      d.ShowPageOf(c.page);
      bool shown = false;
      Nested answer("", [&](CDialog& h) {
        auto* help = dynamic_cast<CDamPictureDlg*>(&h);
        EXPECT_NE(help, nullptr) << c.caption;
        if (!help) return static_cast<int>(IDCANCEL);
        shown = true;
        CString caption;
        help->GetWindowText(caption);
        EXPECT_EQ(S(caption), c.caption);
        EXPECT_EQ(help->PictureId(), c.picture);
        EXPECT_NE(help->Picture(), nullptr);
        if (!help->Picture()) return static_cast<int>(IDCANCEL);
        const QImage image = help->Picture()->pixmap().toImage();
        EXPECT_FALSE(image.isNull());
        // Something is drawn on the white ground.
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; y += 2)
          for (int x = 0; x < image.width() && !inked; x += 2) inked = image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(inked) << c.caption;
        CString ok;
        help->GetDlgItemText(c.ok, ok);
        EXPECT_EQ(S(ok), "确定");
        help->ClickButton(c.ok);
        EXPECT_TRUE(help->IsEnded());
        return help->GetModalResult();
      });
      d.Page(c.page)->ClickButton(c.button);
      EXPECT_TRUE(shown) << c.caption;
    }
  });
}

// The earth page's ">" opens the coefficient dialog for the side of the current
// cell, through the window; "确定" puts K0 into K, "取消" keeps K.
TEST_F(DamPages, AtRestCoefficientGoesIntoTheSideChosen) {
  Run([&](CDamDesignDlg& d) {
    CDamData& data = item.Current();
    d.ChooseTab(D::kLoadTab, D::kEarthPage - D::kEquipmentPage);
    CWnd* button = d.m_earthPressurePage.GetDlgItem(CEarthPressurePage::IDC_AT_REST);
    EXPECT_FALSE(button->IsWindowEnabled());
    suite_test::ShowForInput(d.m_hWnd);
    {
      // ">" stands right of the whole grid, level with the row of K.
      CRect grid, b;
      d.m_earthPressurePage.m_grid.GetWindowRect(&grid);
      button->GetWindowRect(&b);
      const CRect row = d.m_earthPressurePage.m_grid.GetHangLieRect(CEarthPressurePage::kCoefRow, 3);
      const int middle = (b.top + b.bottom) / 2 - grid.top;
      EXPECT_GE(middle, row.top);
      EXPECT_LE(middle, row.bottom);
      EXPECT_GE(b.left, grid.left + d.m_earthPressurePage.m_grid.GetHangLieRect(1, 3).right);
      EXPECT_GT(b.Width(), 0);
    }
    const CRect k = d.m_earthPressurePage.m_grid.GetHangLieRect(CEarthPressurePage::kCoefRow, 3);
    suite_test::ClickThroughWindow(d.m_earthPressurePage.m_grid.m_hWnd, QPoint(k.left + 4, (k.top + k.bottom) / 2));
    EXPECT_EQ(d.m_earthPressurePage.m_grid.GetCurHang(), CEarthPressurePage::kCoefRow);
    ASSERT_TRUE(button->IsWindowEnabled());
    int side = -1;
    {
      Nested answer("", [&](CDialog& c) {
        auto* dlg = dynamic_cast<CAtRestCoefDlg*>(&c);
        if (!dlg) return static_cast<int>(IDCANCEL);
        side = dlg->Side();
        for (const std::string& f : suite_test::Faults(suite_test::ClickEveryGrid(*dlg))) ADD_FAILURE() << f;
        for (const std::string& c : suite_test::LookAtEveryTab(*dlg, "damweight_at_rest")) ADD_FAILURE() << c;
        dlg->m_grid.DealChangeData(1, 2, "有效内摩擦角方法");
        dlg->m_grid.DealChangeData(3, 2, "30");
        EXPECT_EQ(S(dlg->m_grid.GetHangLieString(4, 2)), "0.500");
        CString caption;
        dlg->GetDlgItemText(CAtRestCoefDlg::IDC_CAPTION, caption);
        EXPECT_EQ(S(caption), "由有效内摩擦角计算土压力系数公式");
        EXPECT_FALSE(dlg->GetDlgItem(CAtRestCoefDlg::IDC_POISSON_PICTURE)->IsWindowVisible());
        EXPECT_EQ(State(dlg->m_grid, 2, 2), kOff);
        EXPECT_EQ(State(dlg->m_grid, 4, 2), kLocked);
        dlg->ClickButton(CAtRestCoefDlg::IDC_OK);
        EXPECT_TRUE(dlg->IsEnded());
        return dlg->GetModalResult();
      });
      suite_test::ClickThroughWindow(static_cast<QWidget*>(button->m_hWnd), QPoint(5, 5));
    }
    EXPECT_EQ(side, 1) << "the downstream column was current";
    EXPECT_NEAR(data.m_fEarthPressureCoef[1], 0.5f, 1e-5f);
    EXPECT_EQ(S(d.m_earthPressurePage.m_grid.GetHangLieString(7, 3)), "0.500");
    // Cancelled after a new ν: ν and K0 stay, K does not change.
    {
      Nested answer("", [&](CDialog& c) {
        auto* dlg = dynamic_cast<CAtRestCoefDlg*>(&c);
        if (!dlg) return static_cast<int>(IDCANCEL);
        dlg->m_grid.DealChangeData(1, 2, "泊松比方法");
        dlg->m_grid.DealChangeData(2, 2, "0.3");
        dlg->ClickButton(CAtRestCoefDlg::IDC_CANCEL);
        EXPECT_EQ(dlg->GetModalResult(), static_cast<int>(IDCANCEL));
        return dlg->GetModalResult();
      });
      d.m_earthPressurePage.ClickButton(CEarthPressurePage::IDC_AT_REST);
    }
    EXPECT_FLOAT_EQ(data.m_fPoisson[1], 0.3f);
    EXPECT_NEAR(data.m_fAtRestCoef[1], 0.4286f, 1e-4f);
    EXPECT_NEAR(data.m_fEarthPressureCoef[1], 0.5f, 1e-5f);
    d.m_earthPressurePage.m_grid.SetCurRow(6);
    EXPECT_FALSE(button->IsWindowEnabled());
  });
}

// Surfaces added, kept on one row in both grids, and kept whatever ends the dialog.
TEST_F(DamPages, SlidingSurfacesStayInBothGridsTogether) {
  item.m_ElectricData.m_arrDeepSlides.clear();
  Run([&](CDamDesignDlg& d) {
    std::vector<CDamDeepSlideSurface>& list = item.Current().m_arrDeepSlides;
    Nested answer("", [&](CDialog& c) {
      auto* dlg = dynamic_cast<CDeepSlideDlg*>(&c);
      if (!dlg) return static_cast<int>(IDCANCEL);
      EXPECT_FALSE(dlg->GetDlgItem(CDeepSlideDlg::IDC_DELETE)->IsWindowEnabled());
      // Each picture is headed by its own caption.
      const std::pair<UINT, std::string> captions[] = {{CDeepSlideDlg::IDC_GEOMETRY_NOTE, "滑动面的几何位置\n"},
                                                       {CDeepSlideDlg::IDC_FORCE_NOTE, "滑动面上力的作用示意图\n"}};
      for (const auto& [id, caption] : captions) {
        CString text;
        dlg->GetDlgItemText(id, text);
        EXPECT_EQ(S(text).rfind(caption, 0), 0u) << S(text);
      }
      for (int i = 0; i < 3; ++i) dlg->ClickButton(CDeepSlideDlg::IDC_ADD);
      EXPECT_EQ(dlg->m_geometry.GetCurHang(), 3);
      EXPECT_EQ(dlg->m_strength.GetCurHang(), 3);
      dlg->m_geometry.DealChangeData(2, 2, "7");
      dlg->m_strength.DealChangeData(2, 9, "55");
      EXPECT_FLOAT_EQ(list[1].m_fDist[0], 7.0f);
      EXPECT_FLOAT_EQ(list[1].m_fUpliftReduce[4], 55.0f) << "u4 is the fifth uplift value";
      dlg->m_strength.SetCurRow(1);
      EXPECT_EQ(dlg->m_geometry.GetCurHang(), 1);
      dlg->ClickButton(CDeepSlideDlg::IDC_DELETE);
      EXPECT_EQ(list.size(), 2u);
      EXPECT_FLOAT_EQ(list[0].m_fDist[0], 7.0f) << "the first surface went";
      for (const std::string& f : suite_test::Faults(suite_test::ClickEveryGrid(*dlg))) ADD_FAILURE() << f;
      return static_cast<int>(IDCANCEL);  // Esc
    });
    suite_test::ShowForInput(d.m_hWnd);
    d.ChooseTab(D::kCheckTab, 3);
    ASSERT_EQ(d.CurrentPageOf(D::kCheckTab), D::kFirstCheckPage + 3);
    ASSERT_TRUE(d.m_deepSlideCheckPage.GetDlgItem(CDeepSlideCheckPage::IDC_SURFACES)->IsWindowVisible());
    d.m_deepSlideCheckPage.ClickButton(CDeepSlideCheckPage::IDC_SURFACES);
    EXPECT_EQ(list.size(), 2u);
  });
  EXPECT_EQ(item.m_ElectricData.m_arrDeepSlides.size(), 2u) << "Esc keeps the surfaces";
}

// Values typed on the pages are the ones the calculation takes.
TEST_F(DamPages, CalculationTakesWhatWasTyped) {
  // The toe's total effect, as the book prints it above the toe's verdict.
  auto toeEffect = [this] {
    const std::string book = suite_test::RtfBookText(suite_test::ReadFile(work.File("&QDWT_0001_JG.RTF")));
    const dam_test::BookVerdict v =
        dam_test::FindVerdict(dam_test::BookChapter(book, "1.坝趾抗压强度承载能力极限状态检算"), "坝趾混凝土抗压强度");
    return v.found ? v.After("总作用效应=") : NAN;
  };
  Run([&](CDamDesignDlg& d) { d.ClickButton(D::IDC_CALC); });
  const float before = toeEffect();
  ASSERT_FALSE(std::isnan(before));
  item = CDamItem();
  item.SetFileName("&QDWT_0001");
  Run([&](CDamDesignDlg& d) {
    d.m_materialPage.m_strengthGrid.DealChangeData(3, 2, "26");
    // One combination fewer for the stresses: one contour picture fewer.
    d.m_stressGridPage.m_grid.DealChangeData(2, 3, "×");
    if (QAction* a = d.MenuAction(D::ID_MENU_CALC)) a->trigger();
    EXPECT_TRUE(d.IsEnded()) << "the menu's 计算 calculates";
  });
  EXPECT_FLOAT_EQ(item.m_ElectricData.m_fConcreteGamma, 26.0f);
  const float after = toeEffect();
  EXPECT_NE(after, before) << "a heavier dam presses its toe harder";
  EXPECT_EQ(item.m_nResultNum, 6) << "the sketch and five contour pictures";
  for (int k = 1; k < item.m_nResultNum; ++k) EXPECT_NE(S(item.GetResultTitle(k)).find("应力云图--"), std::string::npos);
  for (const std::string& b : boxes) ADD_FAILURE() << b;
}

// The menu's data files: a file read replaces the input and keeps the result
// names; a file that cannot be read is told and changes nothing; so is a failed write.
TEST_F(DamPages, DataFilesOfTheMenu) {
  CDamItem other;
  other.m_nCode = 1;
  other.m_WaterData.m_fCrestWidth = 9.0f;
  other.m_strName = "另一例题";
  other.m_WaterData.m_strName = other.m_strName;
  other.SetFileName("elsewhere");
  const std::string file = work.File("other.QDW");
  ASSERT_EQ(other.SaveData(file), 1);
  suite_test::WriteFile(work.File("broken.QDW"), "not a dam file\n");
  Run([&](CDamDesignDlg& d) {
    d.ShowPageOf(D::kMaterialFactorPage);
    {
      Nested answer(work.File("broken.QDW"));
      d.MenuAction(D::ID_READ_DATA)->trigger();
    }
    EXPECT_EQ(item.m_nCode, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("数据文件读不出 : ", 0), 0u) << boxes[0];
    {
      Nested answer(file);
      d.MenuAction(D::ID_READ_DATA)->trigger();
    }
    EXPECT_EQ(item.m_nCode, 1);
    EXPECT_EQ(d.Tab(D::kBasicTab).GetItemCount(), 5);
    EXPECT_EQ(d.CurrentPage(), D::kBasicPage) << "the factor page left with its code";
    EXPECT_EQ(S(d.m_basicPage.m_grid.GetHangLieString(6, 2)), "9.000");
    EXPECT_EQ(S(item.GetRtfFileName(0)), "&QDWT_0001_JG.RTF") << "the results keep the item's names";
    CString name;
    d.GetDlgItemText(D::IDC_NAME, name);
    EXPECT_EQ(S(name), "另一例题");
    {
      Nested answer(work.File("missing/folder/out.QDW"));
      d.MenuAction(D::ID_SAVE_DATA)->trigger();
    }
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].rfind("数据文件写不进 : ", 0), 0u) << boxes[1];
    {
      Nested answer(work.File("saved.QDW"));
      d.MenuAction(D::ID_SAVE_DATA)->trigger();
    }
    EXPECT_EQ(S(item.GetRtfFileName(0)), "&QDWT_0001_JG.RTF");
  });
  CDamItem back;
  ASSERT_EQ(back.LoadData(work.File("saved.QDW")), 1);
  EXPECT_EQ(back.m_nCode, 1);
  EXPECT_FLOAT_EQ(back.m_WaterData.m_fCrestWidth, 9.0f);
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/damweight-pages-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
