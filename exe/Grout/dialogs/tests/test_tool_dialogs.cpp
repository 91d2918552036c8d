// The tool dialogs run modally through the layer's hook: the single-pile
// capacity taken or declined on leaving, and the cushion's diffusion angle.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "dialogs/ToolDlgs.h"
#include "dialogs/TreatMainDlg.h"
#include "suite/window_test.h"

namespace {

// Fixture that answers message boxes itself and keeps their texts. A test sets answer, opens a
// dialog through Run, and then checks asked, what act saw inside the dialog, and item, which the
// tools work on.
class ToolDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler captures this and reads answer when a box comes up, so a test may change the
    // answer between two dialogs. It must not outlive the fixture, so TearDown puts back the
    // handler saved in old.
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      asked.push_back(t.GetString());
      return answer;
    });
    item.PrepareLayers();
  }
  void TearDown() override { SetMessageBoxHandler(old); }
  // Runs a dialog; act sees it (and every dialog it opens) and leaves it.
  void Run(const std::function<void()>& open, const std::function<void(CDialog&)>& act) {
    // A modal dialog comes to this hook instead of waiting for a user, so open() returns once act
    // has run and the dialog is closed. A dialog opened from inside act passes through the same
    // hook before the click that opened it returns.
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      act(d);
      // An act may close the dialog itself. One it leaves open is cancelled here, which for the
      // capacity and spacing tools is their 返回 button.
      if (!d.IsEnded()) d.ClickButton(IDCANCEL);
      return d.GetModalResult();
    });
    open();
  }
  CTreatItem item;
  std::vector<std::string> asked;
  int answer = IDYES;
  MessageBoxHandler old;
};

TEST_F(ToolDialogs, CapacityTakenOnYesAndTheDiameterRestoredOnNo) {
  item.m_nMethod = 3;
  auto& cfg = static_cast<CCfgPileMethod&>(*item.GetMethod());
  cfg.m_fFcu = 50.0f;  // the soil decides
  for (int yes : {1, 0}) {
    SCOPED_TRACE(yes);
    answer = yes ? IDYES : IDNO;
    asked.clear();
    // Both values are set again for each round, since the yes round leaves 400 mm and its own
    // capacity in the method.
    cfg.m_nDiameter = 500;
    cfg.m_fRa = 250.0f;
    float shown = 0;
    Run([&] { CPileCapacityDlg(item, 3, nullptr).DoModal(); },
        [&](CDialog& d) {
          auto& dlg = dynamic_cast<CPileCapacityDlg&>(d);
          suite_test::ShowForInput(d.m_hWnd);
          if (yes)
            for (const std::string& f : suite_test::Faults(suite_test::ClickEveryGrid(d))) ADD_FAILURE() << f;
          // Sets the grid's working diameter directly, past the cell's range check. The method
          // sees it when IDOK calculates, and on leaving a yes keeps 400 while a no puts 500 back.
          dlg.m_table.m_nDiameter = 400;
          dlg.ClickButton(IDOK);  // "计算"
          EXPECT_FALSE(dlg.IsEnded());
          shown = dlg.m_table.m_fRa;
          dlg.ClickButton(IDCANCEL);  // "返回"
        });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "是否接受计算结果？");
    EXPECT_EQ(cfg.m_nDiameter, yes ? 400 : 500);
    EXPECT_NEAR(cfg.m_fRa, yes ? shown : 250.0f, 0.01f);
    EXPECT_GT(shown, 0.0f);
  }
  // Left without a calculation: nothing asked, nothing taken.
  asked.clear();
  Run([&] { CPileCapacityDlg(item, 3, nullptr).DoModal(); }, [&](CDialog& d) { d.ClickButton(IDCANCEL); });
  // Opening the dialog already works out a capacity for display, but that does not count as a
  // calculation. It closes without a question, and Ra stays at the 250 the no round left.
  EXPECT_TRUE(asked.empty());
  EXPECT_NEAR(cfg.m_fRa, 250.0f, 0.01f);
}

TEST_F(ToolDialogs, CushionAngleOfAStripIsInterpolatedAndTakenOnYes) {
  item.m_Foundation.m_nType = 0;
  item.m_Foundation.m_fB = 3.0f;
  item.m_Cushion.m_fZ = 1.0f;
  Run([&] { CCushionAngleDlg(item, nullptr).DoModal(); },
      [&](CDialog& d) {
        auto& dlg = dynamic_cast<CCushionAngleDlg&>(d);
        suite_test::ShowForInput(d.m_hWnd);
        // z/b = 1/3 lies between the rows for 0.25 and 0.50, so class A gives 20 + (30 - 20) x
        // 0.0833 / 0.25 = 23.33 degrees.
        EXPECT_NEAR(dlg.m_fTheta, 23.33f, 0.01f);
        EXPECT_EQ(std::string(dlg.m_calc.Text(3, 2).GetString()), "0.333");
        EXPECT_EQ(std::string(dlg.m_calc.Text(5, 2).GetString()), "23.3");
        suite_test::SaveShot(d.m_hWnd, "grout_cushion_angle_dialog");
        // Index 1 is class A at z/b = 0.25. This write bypasses the grid, so the change message is
        // sent by hand; the angle then drops to 10 + 6.67 = 16.67.
        item.m_Cushion.m_fAngles[1] = 10.0f;
        dlg.SendMessage(treat_tables::kDataChanged, 0, 0);
        EXPECT_NEAR(dlg.m_fTheta, 10.0f + 20.0f * 0.0833f / 0.25f, 0.02f);
        for (const std::string& f : suite_test::Faults(suite_test::ClickEveryGrid(d))) ADD_FAILURE() << f;
        dlg.ClickButton(CCushionAngleDlg::IDC_DEFAULTS);
        // The defaults bring back 20 and recompute the angle, so the value on leaving is 23.33
        // again. That is what the yes stores, not the 16.67 seen in between.
        EXPECT_FLOAT_EQ(item.m_Cushion.m_fAngles[1], 20.0f);
        dlg.ClickButton(CCushionAngleDlg::IDC_RETURN);
      });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "是否采用这里得到的θ？");
  EXPECT_NEAR(item.m_Cushion.m_fTheta, 23.33f, 0.01f);
}

TEST_F(ToolDialogs, SandPileSpacingTakenOnYesKeepsAnEquilateralLayout) {
  item.m_nMethod = 2;
  CTreatMethod& sand = *item.GetMethod();
  // The item codes an equilateral grid as 2, while the tool's list has it at 0. The dialog
  // converts on the way in and back again when the result is taken.
  sand.m_nLayout = 2;
  std::string result;
  Run([&] { CPileSpacingDlg(item, nullptr).DoModal(); },
      [&](CDialog& d) {
        auto& dlg = dynamic_cast<CPileSpacingDlg&>(d);
        suite_test::ShowForInput(d.m_hWnd);
        EXPECT_EQ(std::string(dlg.m_table.Text(1, 2).GetString()), "正三角形");
        EXPECT_EQ(dlg.m_table.GetHangNum(), 9);
        suite_test::SaveShot(d.m_hWnd, "grout_pile_spacing_dialog");
        dlg.ClickButton(IDOK);
        // Copied out here because the dialog is a temporary inside the open lambda and is gone
        // once Run returns.
        result = dlg.m_strResult.GetString();
        dlg.ClickButton(IDCANCEL);
      });
  // D 300 mm, e0 0.85, emax 0.8, emin 0.6, Dr1 0.8: e1 0.64, s = 0.95 x 0.8904.
  EXPECT_NE(result.find("0.640"), std::string::npos) << result;
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(sand.m_nLayout, 2);
  // 0.3 m x sqrt((1 + 0.85) / (0.85 - 0.64)) = 0.8904 m, and 0.95 times that is 0.846 m.
  EXPECT_NEAR(sand.m_fSpacing, 0.846f, 0.0005f);
  // Taking the result assigns the whole clone to the item's method, pointers included, so the link
  // back to the item is checked as well as the numbers.
  EXPECT_EQ(sand.m_pItem, &item);
}

// The tool grids explain their inputs where an engineer needs the code's advice;
// each row's hint is found by its caption, so a row moved keeps its hint.
// The capacity grid's rows follow the pile kind, the CFG basis and the depth
// correction, in the order the engineer fills them; Ra always closes it.
TEST_F(ToolDialogs, CapacityGridRowsFollowTheKindAndItsChoices) {
  using Rows = std::vector<std::string>;
  // For code 3 a load test gives four rows and the formula six, or seven once the depth correction
  // brings in fspa. For code 6 the correction turns five rows into six. Codes 5 and 12 have no
  // correction row.
  const struct {
    int code, basis, depth;
    Rows rows;
  } cases[] = {
      {3, 1, 0, {"计算依据", "极限承载力Ruk(kN)", "安全系数γsp", "承载力特征值Ra(kN)"}},
      {3, 0, 0, {"计算依据", "桩直径(mm)", "是否考虑深度修正", "fcu(MPa)", "桩端承载力折减系数α", "承载力特征值Ra(kN)"}},
      {3, 0, 1,
       {"计算依据", "桩直径(mm)", "是否考虑深度修正", "fcu(MPa)", "桩端承载力折减系数α", "复合地基承载力特征值fspa(kPa)",
        "承载力特征值Ra(kN)"}},
      {5, 0, 0, {"fcu(MPa)", "桩直径(mm)", "桩身强度折减系数η", "桩端承载力折减系数α", "承载力特征值Ra(kN)"}},
      {6, 0, 1,
       {"fcu(MPa)", "桩直径(mm)", "桩端承载力折减系数α", "是否考虑深度修正", "复合地基承载力特征值fspa(kPa)",
        "承载力特征值Ra(kN)"}},
      {12, 0, 0, {"桩直径(mm)", "桩侧阻力系数", "桩端承载力折减系数α", "承载力特征值Ra(kN)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " basis " << c.basis << " depth " << c.depth);
    // MethodObject finds the object by code, whatever method the item has chosen. The cast needs
    // the objects of codes 3, 5, 6 and 12 to be CCfgPileMethod or derived from it, as the table
    // itself assumes.
    auto& m = static_cast<CCfgPileMethod&>(*item.MethodObject(c.code));
    m.m_nCapacityBasis = c.basis;
    m.m_nDepthCorrection = c.depth;
    // No window is needed to check the rows: ReSetCellData builds the cells from m_pItem and
    // m_nCode, so both must be set before it runs.
    CTreatPileCapacityTable t;
    t.m_pItem = &item;
    t.m_nCode = c.code;
    t.ReSetCellData();
    Rows got;
    // A missing caption cell is recorded as an empty string, so a gap in the rows shows up as a
    // difference between the lists.
    for (int r = 1; r <= t.GetHangNum(); ++r) got.push_back(t.GetCell(r, 1) ? t.GetCell(r, 1)->GetText().GetString() : "");
    EXPECT_EQ(got, c.rows);
  }
}

// A CFG pile's diameter stops at 10 m; mixing, jet-grouted and micro piles go up to
// 1e6 mm. A refused diameter names the field and keeps the working diameter.
TEST_F(ToolDialogs, CapacityGridDiameterRangeFollowsThePileKind) {
  // The upper limit itself is still accepted: 10000 for code 3 and 1000000 for code 6. The refusal
  // text quotes the range, so a changed limit changes the expected message too.
  const struct {
    int code;
    const char* typed;
    int kept;           // the working diameter afterwards (500 before)
    const char* said;   // the refusal, or "" when taken
  } cases[] = {
      {3, "10000", 10000, ""},
      {3, "20000", 500, "“桩直径(mm)”的输入值 20000 超出允许范围 1 ~ 10000，未被采用，原值保留 !"},
      {5, "20000", 20000, ""},
      {6, "1000000", 1000000, ""},
      {12, "20000", 20000, ""},
      {5, "2000000", 500, "“桩直径(mm)”的输入值 2000000 超出允许范围 0.01 ~ 1000000，未被采用，原值保留 !"},
      {12, "0", 500, "“桩直径(mm)”的输入值 0 超出允许范围 0.01 ~ 1000000，未被采用，原值保留 !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " typed " << c.typed);
    auto& m = static_cast<CCfgPileMethod&>(*item.MethodObject(c.code));
    // With the load-test basis the CFG grid has no diameter row, and the search for its caption
    // below would find nothing.
    m.m_nCapacityBasis = 0;
    CTreatPileCapacityTable t;
    t.m_pItem = &item;
    t.m_nCode = c.code;
    // The cell is bound to the table's own diameter, so the method's diameter plays no part in
    // this test.
    t.m_nDiameter = 500;
    t.ReSetCellData();
    int row = 0;
    for (int r = 1; r <= t.GetHangNum(); ++r)
      if (const CETCell* cell = t.GetCell(r, 1); cell && std::string(cell->GetText().GetString()) == "桩直径(mm)") row = r;
    ASSERT_GT(row, 0);
    asked.clear();
    // Column 2 holds the value. The text goes in as if typed, so the range check and its message
    // both run.
    t.DealChangeData(row, 2, c.typed);
    EXPECT_EQ(t.m_nDiameter, c.kept);
    EXPECT_EQ(asked, *c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});
  }
}

TEST_F(ToolDialogs, ToolGridsHintTheirInputs) {
  // Finds the first row with the caption and returns the hint on its value cell in column 2.
  auto hintOf = [](const CEasyTableWnd& t, const char* caption) -> std::string {
    for (int r = 1; r <= t.GetHangNum(); ++r)
      if (const CETCell* c = t.GetCell(r, 1); c && std::string(c->GetText().GetString()) == caption)
        return t.GetCell(r, 2) ? t.GetCell(r, 2)->GetTiShi().GetString() : "";
    // Kept different from an empty hint, so that a case expecting no hint still fails when its row
    // has disappeared.
    return "(no row)";
  };
  struct Case {
    int code;
    int basis;
    const char* caption;
    const char* hint;
  } capacity[] = {
      {3, 1, "极限承载力Ruk(kN)", "荷载试验中得到的单桩竖向极限承载力,\n该值除以安全系数得到承载力特征值。"},
      {3, 1, "安全系数γsp", "单桩竖向极限承载力除以安全系数得到承载力特征值。"},
      {3, 0, "fcu(MPa)", "桩身试块(边长为150mm的立方体)标准养护\n28d的立方体抗压强度平均值。\n"},
      {3, 0, "桩端承载力折减系数α", ""},
      {5, 0, "桩端承载力折减系数α", "可取0.4~0.6。\n"},
      {5, 0, "桩身强度折减系数η", "干法可取0.20~0.25，湿法可取0.25。\n由桩身材料强度确定的单桩承载力应大于(或)\n等于由桩周土和桩端土的抗力所提供的单桩\n承载力，本程序取两种结果的小值。\n"},
      {6, 0, "fcu(MPa)", "桩身试块(边长为150mm的立方体)标准养护\n28d的立方体抗压强度平均值。\n"},
      {12, 0, "桩侧阻力系数", "当采用水泥砂浆二次注浆工艺时,桩侧阻力系数可取1.2~1.4。\n"},
      {12, 0, "桩端承载力折减系数α", "可取0.4~0.6。\n"},
  };
  for (const Case& c : capacity) {
    // The basis belongs to the CFG method, code 3, and the grids of the other codes do not read
    // it. It must be set before ReSetCellData, since it decides which rows exist.
    static_cast<CCfgPileMethod&>(*item.MethodObject(3)).m_nCapacityBasis = c.basis;
    CTreatPileCapacityTable t;
    t.m_pItem = &item;
    t.m_nCode = c.code;
    t.ReSetCellData();
    EXPECT_EQ(hintOf(t, c.caption), c.hint) << c.code << " " << c.caption;
  }
  {
    // A prefabricated micro pile is not grouted a second time.
    static_cast<CMicroPileMethod&>(*item.MethodObject(12)).m_nPileType = 1;
    CTreatPileCapacityTable t;
    t.m_pItem = &item;
    t.m_nCode = 12;
    t.ReSetCellData();
    EXPECT_EQ(hintOf(t, "桩侧阻力系数"), "");
  }
  float ratio = 0.2f;
  for (int method : {2, 8}) {
    // The table keeps plain pointers to the clone and the ratio, so both are declared before it
    // and outlive it.
    std::unique_ptr<CTreatMethod> copy = item.MethodObject(method)->Clone();
    CPileSpacingTable t;
    t.m_nMethod = method;
    t.m_pCopy = copy.get();
    t.m_pRatio = &ratio;
    t.ReSetCellData();
    if (method == 2) {
      EXPECT_EQ(hintOf(t, "地基类型"), "根据《建筑地基处理技术规范》JGJ79-2012第7.2.2条规定!");
      EXPECT_EQ(hintOf(t, "最小孔隙比emin"), "可按现行国家标准《土工试验方法\n标准》GBJ 123的有关规定确定。");
      EXPECT_EQ(hintOf(t, "要求的相对密实度Dr1"), "地基挤密后要求砂土达到的\n相对密度，可取0.70~0.85。");
    } else {
      EXPECT_EQ(hintOf(t, "平均挤密系数ηc"), "对重要工程不宜小于0.93，\n一般工程不宜小于0.90。\n");
    }
  }
  CCushionAngleCalcTable calc;
  calc.m_pItem = &item;
  calc.ReSetCellData();
  // A result of 0 means the hint begins with this text; the rest of the hint is not compared.
  EXPECT_EQ(hintOf(calc, "计算类别").rfind("计算压力扩散角时，无试验资料而又\n", 0), 0u) << hintOf(calc, "计算类别");
}

TEST_F(ToolDialogs, MainDialogButtonsOpenTheToolsOfItsMethod) {
  item.m_nMethod = 3;
  std::vector<std::string> opened;
  Run([&] { RunTreatMainDialog(item, "&GQTX_0001", nullptr); },
      [&](CDialog& d) {
        // The hook sees two dialogs, the main one first. The cast tells them apart, and the return
        // keeps the main dialog out of the capacity branch.
        if (auto* main = dynamic_cast<CTreatMainDlg*>(&d)) {
          suite_test::ShowForInput(d.m_hWnd);
          EXPECT_FALSE(main->m_methodPage.GetDlgItem(CTreatMethodPage::IDC_CUSHION_ANGLE)->IsWindowVisible());
          // The capacity dialog runs and closes within this click: act records it, then Run
          // cancels it. The main dialog's own return is clicked after that.
          main->m_methodPage.ClickButton(CTreatMethodPage::IDC_CAPACITY);
          main->ClickButton(CTreatMainDlg::IDC_RETURN);
          return;
        }
        if (dynamic_cast<CPileCapacityDlg*>(&d)) {
          suite_test::ShowForInput(d.m_hWnd);
          suite_test::SaveShot(d.m_hWnd, "grout_pile_capacity_dialog");
          opened.push_back("capacity");
        }
      });
  EXPECT_EQ(opened, std::vector<std::string>{"capacity"});
}


TEST_F(ToolDialogs, CapacityLayerGridShowsTheLayersThePileCrossesAndItsEditsReachTheCapacity) {
  item.m_nMethod = 3;
  auto& cfg = static_cast<CCfgPileMethod&>(*item.GetMethod());
  cfg.m_fFcu = 50.0f;  // the soil decides
  // The pile head lies under the foundation and its cushion, so depths are counted from there and
  // not from the ground surface.
  const float top = item.m_Foundation.m_fD + cfg.CushionThick(), tip = top + cfg.m_fLength;
  const CTreatSoilLayers& S = item.m_SoilLayers;
  const int first = S.Get_TuCeng_id(top, 0), last = S.Get_TuCeng_id(tip, 1);
  float a = 0, b = 0;
  S.GetLayerDepths(first, a, b);
  // The first layer counts from the pile head down, and the min covers a pile that ends inside
  // that same layer.
  const float firstThick = std::min(b, tip) - top;
  S.GetLayerDepths(last, a, b);
  const float lastThick = tip - a;
  for (int basis : {0, 1}) {
    SCOPED_TRACE(basis);
    cfg.m_nCapacityBasis = basis;
    // A no keeps the calculation below from replacing the method's diameter and Ra.
    answer = IDNO;
    Run([&] { CPileCapacityDlg(item, 3, nullptr).DoModal(); },
        [&](CDialog& d) {
          auto& dlg = dynamic_cast<CPileCapacityDlg&>(d);
          suite_test::ShowForInput(d.m_hWnd);
          CPileLayerResistTable& g = dlg.m_layers;
          // A failed ASSERT leaves just this lambda; Run still closes the dialog and the test goes
          // on.
          ASSERT_EQ(g.GetHangNum(), last - first + 1);
          EXPECT_NEAR(std::atof(g.Text(1, 2).GetString()), firstThick, 0.0006);
          EXPECT_NEAR(std::atof(g.Text(g.GetHangNum(), 2).GetString()), lastThick, 0.0006);
          // Only the tip layer's end resistance applies; a load test fixes them all.
          EXPECT_EQ(g.GetCell(1, 4)->GetState(), ETCELL_STATE_DISABLE);
          ASSERT_GT(last, first) << "the pile crosses more than one layer";
          char qp[32];
          std::snprintf(qp, sizeof qp, "%.1f", S.m_CalcLayers[first].m_fQp);
          EXPECT_EQ(std::string(g.Text(1, 4).GetString()), qp) << "a layer above the tip shows its end resistance, not applicable";
          // By formula (basis 0) the resistances are inputs. Under a load test (basis 1) they do
          // not enter the result, so the same cells are read-only.
          const int editable = basis == 0 ? ETCELL_STATE_NORMAL : ETCELL_STATE_READONLY;
          EXPECT_EQ(g.GetCell(g.GetHangNum(), 4)->GetState(), editable);
          EXPECT_EQ(g.GetCell(1, 3)->GetState(), editable);
          if (basis == 1) return;
          suite_test::SaveShot(d.m_hWnd, "grout_pile_capacity_layers");
          dlg.ClickButton(IDOK);
          const float before = dlg.m_table.m_fRa;
          // Raises the side resistance of the first crossed layer. The shown Ra follows at the
          // next IDOK, not at the edit itself.
          g.DealChangeData(1, 3, "300");
          dlg.ClickButton(IDOK);
          EXPECT_GT(dlg.m_table.m_fRa, before);
        });
  }
  // The resistance entered stays with the layer through the next rebuild of the layers.
  item.PrepareLayers();
  // The edit went straight into the item's layers, so it survives both the no on leaving and this
  // rebuild.
  EXPECT_FLOAT_EQ(item.m_SoilLayers.m_CalcLayers[first].m_fQsi, 300.0f);
}

TEST_F(ToolDialogs, CompositeToolRelatesTheRatioAndTheSpacingsBothWays) {
  Run([&] { CCompositeToolDlg(nullptr).DoModal(); },
      [&](CDialog& d) {
        auto& g = dynamic_cast<CCompositeToolDlg&>(d).m_table;
        suite_test::ShowForInput(d.m_hWnd);
        g.DealChangeData(2, 2, "矩形");
        g.DealChangeData(3, 2, "300");
        g.DealChangeData(4, 2, "1.5");
        g.DealChangeData(5, 2, "1.5");
        // One 300 mm pile on 1.5 m x 1.5 m: 0.0707 / 2.25 = 0.0314.
        EXPECT_NEAR(g.m_fRatio, 0.0314f, 0.0001f);
        EXPECT_EQ(std::string(g.Text(6, 2).GetString()), "0.031");
        EXPECT_EQ(g.GetCell(6, 2)->GetState(), ETCELL_STATE_READONLY);
        // Turns the calculation round: the ratio in row 6 becomes an input and the diameter in row
        // 3 is locked, keeping its 300 mm.
        g.DealChangeData(1, 2, "给定m，求桩参数");
        EXPECT_EQ(g.GetCell(6, 2)->GetState(), ETCELL_STATE_NORMAL);
        EXPECT_EQ(g.GetCell(3, 2)->GetState(), ETCELL_STATE_READONLY);
        g.DealChangeData(6, 2, "0.1");
        // Square grid: s = sqrt(Ap / m).
        const float s = std::sqrt(3.14159265f * 0.09f / 4.0f / 0.1f);
        EXPECT_NEAR(g.m_fDx, s, 0.001f);
        EXPECT_NEAR(g.m_fDy, s, 0.001f);
        g.DealChangeData(2, 2, "正三角形");
        // The area per pile must stay s x s. With rows 0.866 Dx apart, Dx = s / sqrt(0.866) =
        // 1.07457 s, here 0.903 m against s = 0.841 m.
        EXPECT_NEAR(g.m_fDx, 1.07457f * s, 0.001f);
        EXPECT_NEAR(g.m_fDy, 0.866f * 1.07457f * s, 0.001f);
        suite_test::SaveShot(d.m_hWnd, "grout_composite_tool");
        d.ClickButton(IDCANCEL);
      });
  EXPECT_TRUE(asked.empty());
}

TEST_F(ToolDialogs, CorrectionTableListsTheCoefficientsAndChangesNothing) {
  // A full copy taken before the dialog runs, to compare with afterwards. The dialog is given no
  // item, so the layer's coefficient must come out the same.
  const CTreatItem before = item;
  Run([&] { CBearingCorrectionDlg(nullptr).DoModal(); },
      [&](CDialog& d) {
        auto& g = dynamic_cast<CBearingCorrectionDlg&>(d).m_table;
        suite_test::ShowForInput(d.m_hWnd);
        suite_test::SaveShot(d.m_hWnd, "grout_correction_table");
        EXPECT_EQ(std::string(g.Text(11, 1).GetString()), "中砂、粗砂、砾砂和碎石土");
        EXPECT_EQ(std::string(g.Text(11, 3).GetString()), "3.0");
        EXPECT_EQ(std::string(g.Text(11, 4).GetString()), "4.4");
        // Row 4 is the second red clay row, so this also pins the order of the rows.
        EXPECT_EQ(std::string(g.Text(4, 3).GetString()), "0.15");
        d.ClickButton(IDOK);
      });
  EXPECT_FLOAT_EQ(item.m_SoilLayers.m_Layers[0].m_fEtaD, before.m_SoilLayers.m_Layers[0].m_fEtaD);
}

}  // namespace

// The environment has to be ready before QApplication is built, because Qt reads it then, and the
// application has to exist before a test creates a window.
int main(int argc, char** argv) {
  char tmpl[] = "/tmp/grout-tools-test-XXXXXX";
  // mkdtemp fills in the template in place, so tmpl holds the real path on success; on failure
  // /tmp is used.
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  // Runs without a display by default, while a platform already chosen in the environment is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
