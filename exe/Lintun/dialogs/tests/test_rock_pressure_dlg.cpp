// The rock-pressure estimate opened from the load page through the layer's
// modal hook: what "应用" hands to the item, what leaving it untouched keeps,
// and the input grid following the chosen way of estimating.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "dialogs/LiningDesignDlg.h"
#include "dialogs/RockPressureDlg.h"
#include "drawkit3d/globals.h"
#include "item/LiningItem.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

class RockEstimate : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    oldBoxes = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDOK); });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(oldBoxes);
  }
  // Opens the input dialog on the load page, presses "估算围岩压力" and lets act
  // work the estimate dialog; inLining runs in the input dialog after it closed.
  void Run(CLiningItem& item, const std::function<void(CRockPressureDlg&)>& act,
           const std::function<void(CLiningDesignDlg&)>& inLining = {}) {
    estimateOpened = false;
    SetModalHook([&](CDialog& d) {
      if (auto* rock = dynamic_cast<CRockPressureDlg*>(&d)) {
        estimateOpened = true;
        act(*rock);
        if (!rock->IsEnded()) rock->ClickButton(IDCANCEL);
        return rock->GetModalResult();
      }
      auto& dlg = dynamic_cast<CLiningDesignDlg&>(d);
      dlg.ShowPage(1);
      dlg.ClickButton(CLiningDesignDlg::IDC_ESTIMATE);
      if (inLining) inLining(dlg);
      if (!dlg.IsEnded()) dlg.ClickButton(IDOK);
      return dlg.GetModalResult();
    });
    RunLiningDesignDialog(item, "&LQTN_0001", nullptr);
    SetModalHook(nullptr);
  }
  std::string Saved(CLiningItem& item, const char* name) {
    std::string path = work.File(name);
    EXPECT_EQ(item.SaveData(path.data()), 1);
    return ReadFile(path);
  }
  TempDir work{"lintun_rock"};
  MessageBoxHandler oldBoxes;
  bool estimateOpened = false;
};

TEST_F(RockEstimate, ApplyCalculatesTheInputsOnScreenAndHandsThemToTheItem) {
  CLiningItem item;
  Run(item, [](CRockPressureDlg& d) {
    CRockEstimateInputTable& in = d.m_InputTable;
    EXPECT_EQ(in.Text(1, 2), "行业");
    EXPECT_EQ(in.Text(2, 2), "水利");
    const int width = in.RowOf("洞室开挖宽度B(m)");
    ASSERT_GT(width, 0);
    in.DealChangeData(width, 2, "10");
    // "应用" without "计算": the pressures of B = 10, not the record's start values.
    d.ClickButton(IDOK);
  });
  ASSERT_TRUE(estimateOpened);
  const CLiningLoads& l = item.m_Loads;
  EXPECT_FLOAT_EQ(l.m_fTopMid, 0.25f * 24 * 10);    // qv = kv·γ·B
  EXPECT_FLOAT_EQ(l.m_fTopSide, 0.25f * 24 * 10);   // side/middle ratio 1
  EXPECT_NEAR(l.m_fSideUpper, 0.075f * 24 * 8.332f, 1e-3f);  // qh = kh·γ·H, H measured from the lining
}

TEST_F(RockEstimate, CancelledOrEscapedTheItemKeepsItsBytes) {
  for (UINT leave : {UINT(IDCANCEL), UINT(0)}) {
    SCOPED_TRACE(leave ? "取消" : "Esc");
    CLiningItem item;
    const std::string before = Saved(item, "before.lqt");
    Run(
        item,
        [leave](CRockPressureDlg& d) {
          d.m_InputTable.DealChangeData(d.m_InputTable.RowOf("洞室开挖宽度B(m)"), 2, "20");
          d.ClickButton(CRockPressureDlg::IDC_CALC);
          EXPECT_EQ(d.m_ResultTable.Text(2, 2), "120.000");  // calculated, shown, not applied
          if (leave) d.ClickButton(leave);
          else d.OnCancel();
        },
        [&](CLiningDesignDlg&) { EXPECT_EQ(Saved(item, "inside.lqt"), before); });
    EXPECT_TRUE(estimateOpened);
  }
}

TEST_F(RockEstimate, TheInputGridOffersWhatTheChosenWayNeeds) {
  struct Case {
    const char* classify;
    const char* choice;
    const char* present;
    const char* absent;
  } const cases[] = {
      {"行业", "水利", "垂直压力系数kv", "围岩级别S"},
      {"行业", "铁路", "围岩级别S", "垂直压力系数kv"},
      {"计算方法", "普氏坍落拱理论", "围岩坚固系数f", "围岩粘聚力c(kN/m^2~)"},
      {"计算方法", "太沙基理论", "围岩粘聚力c(kN/m^2~)", "围岩坚固系数f"},
      {"计算方法", "浅埋松动岩柱法", "高度限制b1/K(m)", "坍落拱矢高h(m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    CRockPressureEstimate e;
    CRockEstimateInputTable t;
    t.m_pEstimate = &e;
    t.ReSetCellData();
    t.DealChangeData(1, 2, c.classify);
    t.DealChangeData(2, 2, c.choice);
    EXPECT_EQ(t.Text(2, 2), c.choice);
    EXPECT_GT(t.RowOf(c.present), 0);
    EXPECT_EQ(t.RowOf(c.absent), 0);
    EXPECT_GT(t.RowOf("围岩容重γ(kN/m^3~)"), 0);
  }
}

TEST_F(RockEstimate, TheResultGridShowsLeftAndRightOnlyForAnOpenSectionUnderAsymmetricLoads) {
  CRockPressureEstimate e;
  CRockEstimateResultTable t;
  t.m_pEstimate = &e;
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 4);
  t.m_layout = RockEstimateLayout{1, 1, 0};
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 7);
  EXPECT_EQ(t.Text(3, 1), "顶部围岩压力(右)(kN/m)");
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// Every opening measures the excavation from the lining as it stands: the
// default arch on walls is 6.6 m wide and 8.332 m high outside.
TEST_F(RockEstimate, TheExcavationIsMeasuredFromTheLining) {
  CLiningItem item;
  float B = 0, H = 0, Hr = 0;
  Run(item, [&](CRockPressureDlg& d) {
    B = d.m_estimate.m_fB;
    H = d.m_estimate.m_fH;
    Hr = d.m_estimate.m_fHr;
  });
  ASSERT_TRUE(estimateOpened);
  EXPECT_NEAR(B, 6.6f, 0.0005f);
  EXPECT_NEAR(H, 8.332f, 0.0005f);
  EXPECT_NEAR(Hr, 8.332f, 0.0005f);
}
