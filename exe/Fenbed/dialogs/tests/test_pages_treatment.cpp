// The treatment-selection pages (the exclusions between measures) and the
// lightweight-fill pages with the EPS thickness estimate.
#include <string>

#include "dialogs/LightweightPages.h"
#include "dialogs/TreatmentPages.h"
#include "dialogs/WaterLevelDlg.h"
#include "test_pages_host.h"

using namespace pages_test;

namespace {

TreatmentFlags Flags(std::initializer_list<int> on) {
  TreatmentFlags f;
  for (int b : on) f.value[b] = 1;
  return f;
}

std::string Describe(const TreatmentFlags& f) {
  std::string s;
  for (int b = 0; b < kTreatmentBoxCount; ++b) s += f.value[b] ? '1' : '0';
  return s;
}

void Click(CWnd& page, int box) { static_cast<CButton*>(page.GetDlgItem(static_cast<int>(TreatmentBoxId(box))))->Click(); }

}  // namespace

// The exclusion rules from a state with every other measure on.
TEST(TreatmentExclusions, SwitchingAMeasureOnSwitchesOffWhatCannotGoWithIt) {
  const auto all = [](int except) {
    TreatmentFlags f;
    for (int b = 0; b < kTreatmentBoxCount; ++b) f.value[b] = b == except ? 0 : 1;
    return f;
  };
  struct Case {
    int box;
    TreatmentFlags expected;
  } cases[] = {
      {kBoxShallow, Flags({kBoxShallow, kBoxCushion, kBoxBerm, kBoxReinforced, kBoxSurcharge})},
      {kBoxSurcharge, Flags({kBoxShallow, kBoxCushion, kBoxBerm, kBoxReinforced, kBoxSurcharge, kBoxDrains,
                             kBoxGranular, kBoxCementSoil})},
      {kBoxDrains, Flags({kBoxCushion, kBoxBerm, kBoxReinforced, kBoxSurcharge, kBoxDrains, kBoxVacuum})},
      {kBoxGranular, Flags({kBoxCushion, kBoxBerm, kBoxReinforced, kBoxSurcharge, kBoxGranular})},
      {kBoxCementSoil, Flags({kBoxCushion, kBoxBerm, kBoxReinforced, kBoxSurcharge, kBoxCementSoil})},
      {kBoxVacuum, Flags({kBoxCushion, kBoxBerm, kBoxReinforced, kBoxDrains, kBoxVacuum})},
      {kBoxRigid, Flags({kBoxCushion, kBoxBerm, kBoxReinforced, kBoxRigid})},
      {kBoxHollowSquare, Flags({kBoxCushion, kBoxBerm, kBoxReinforced, kBoxHollowSquare})},
      {kBoxCushion, all(-1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(Describe(ApplyTreatmentBox(all(c.box), c.box, 1)), Describe(c.expected));
  }
  // Vacuum preloading goes with the drains it acts through.
  EXPECT_EQ(Describe(ApplyTreatmentBox(Flags({kBoxDrains, kBoxVacuum}), kBoxDrains, 0)), Describe(Flags({})));
  EXPECT_EQ(Describe(ApplyTreatmentBox(Flags({kBoxVacuum, kBoxDrains}), kBoxVacuum, 0)), Describe(Flags({kBoxDrains})));
}

TEST_F(PageTest, TickingVacuumTicksDrainsAndClearsTheOthersInItemAndBoxes) {
  CSoftSoilData item;
  item.m_bShallow = item.m_bSurchargePreload = item.m_bRigidPiles = item.m_bCementSoil = 1;
  CTreatmentPage page;
  Open(page, &item);
  EXPECT_TRUE(Shot(page, "page_treatment"));
  host.Clear();
  Click(page, kBoxVacuum);
  EXPECT_EQ(item.m_bVacuum, 1);
  EXPECT_EQ(item.m_bDrains, 1);
  EXPECT_EQ(item.m_bShallow + item.m_bSurchargePreload + item.m_bRigidPiles + item.m_bCementSoil, 0);
  EXPECT_EQ(page.IsDlgButtonChecked(1114), 1u);
  EXPECT_EQ(page.IsDlgButtonChecked(1106), 0u);
  EXPECT_EQ(host.Count(WM_ITEMDATA_CHANGED, kPageCodeTreatment), 1);

  Click(page, kBoxDrains);
  EXPECT_EQ(item.m_bDrains, 0);
  EXPECT_EQ(item.m_bVacuum, 0) << "no vacuum preloading without drains";
  EXPECT_EQ(page.IsDlgButtonChecked(1117), 0u);
}

TEST_F(PageTest, AClickThatChangesNoFlagSendsNothing) {
  CSoftSoilData item;
  item.m_bCushion = 1;
  CTreatmentPage page;
  Open(page, &item);
  // The item changed behind the page: the box already shows the item's new value.
  item.m_bCushion = 0;
  host.Clear();
  Click(page, kBoxCushion);
  EXPECT_EQ(item.m_bCushion, 0);
  EXPECT_EQ(host.Count(WM_ITEMDATA_CHANGED), 0);
}

TEST_F(PageTest, SubgradeBermAndReinforcementBoxes) {
  CSoftSoilData item;
  item.m_bEps = item.m_bFoamSoil = 1;
  item.m_bShallow = 1;
  CTreatmentPage page;
  Open(page, &item);
  host.Clear();
  Click(page, kBoxBerm);
  EXPECT_EQ(item.m_bBerm, 1);
  EXPECT_EQ(host.Count(WM_ITEMDATA_CHANGED, kPageCodeBerm), 1);
  Click(page, kBoxReinforced);
  EXPECT_EQ(item.m_bGeogrid, 1);
  EXPECT_EQ(item.m_bEps + item.m_bFoamSoil, 0) << "no lightweight embankment with reinforcement";
  EXPECT_EQ(item.m_bShallow, 1);
}

TEST_F(PageTest, DamTreatmentPageOffersSurchargeForWideningItems) {
  Widening w;
  WideningScope hooks(w);
  CDamTreatmentPage dam;
  CSimpleDamData simple;
  Open(dam, &simple);
  EXPECT_TRUE(Shown(*dam.GetDlgItem(1107)));
  EXPECT_FALSE(Shown(*dam.GetDlgItem(1113)));
  EXPECT_FALSE(Shown(*dam.GetDlgItem(CDamTreatmentPage::IDC_WATER)));
  EXPECT_EQ(DlgText(dam, 1118), "管桩");
  EXPECT_TRUE(Shot(dam, "page_dam_treatment"));

  w.kind = 2;
  CDamTreatmentPage widening;
  CSoftSoilData other;
  widening.m_pActiveItem = &w.item;
  Open(widening, &other);
  EXPECT_EQ(widening.m_pItem, &w.item) << "the active item wins";
  EXPECT_FALSE(Shown(*widening.GetDlgItem(1107)));
  EXPECT_TRUE(Shown(*widening.GetDlgItem(1113)));
  CRect cushion, surcharge;
  widening.GetDlgItem(1107)->GetWindowRect(&cushion);
  widening.GetDlgItem(1113)->GetWindowRect(&surcharge);
  EXPECT_EQ(cushion.left, surcharge.left);
  EXPECT_EQ(cushion.top, surcharge.top);
  EXPECT_EQ(DlgText(widening, 1118), "刚性桩");
  EXPECT_TRUE(Shown(*widening.GetDlgItem(CDamTreatmentPage::IDC_WATER)));
  UINT opened = 0;
  HookScope hook([&](CDialog& d) -> int {
    opened = d.GetTemplateId();
    return IDOK;
  });
  widening.OnWaterLevel();
  EXPECT_EQ(opened, 255u);
}

// ---- lightweight fill -----------------------------------------------------------------

TEST(EpsHeight, LabelTurnsRedBeyondAMillimetre) {
  CSoftSoilData item;
  item.m_fEmbHeight = 3.0f;
  item.m_aLoads.RemoveAll();
  LoadStripRec a;
  a.thick = 1.0f;
  LoadStripRec b;
  b.thick = 2.0005f;
  item.m_aLoads.Add(a);
  item.m_aLoads.Add(b);
  bool red = true;
  EXPECT_EQ(std::string(EpsHeightLabel(&item, &red)), "路堤总高：3.000m");
  EXPECT_FALSE(red);
  item.m_aLoads[1].thick = 2.002f;
  EpsHeightLabel(&item, &red);
  EXPECT_TRUE(red);
}

TEST_F(PageTest, EpsPageShowsTheStackHeightAndTakesTheEstimate) {
  CSoftSoilData item;
  item.m_bEps = 1;
  CEpsPage page;
  Open(page, &item);
  EXPECT_TRUE(Visible(page.m_LayerTable));
  EXPECT_TRUE(Visible(page.m_StrengthTable));
  EXPECT_EQ(DlgText(page, CEpsPage::IDC_HEIGHT), std::string(EpsHeightLabel(&item, nullptr)));
  EXPECT_TRUE(Shot(page, "page_eps"));

  const float before = item.m_aEpsLayers[kEpsBlock].m_fThick;
  int current = -1;
  float estimate = 0;
  {
    HookScope hook([&](CDialog& d) -> int {
      auto& dlg = dynamic_cast<CEpsEstimateDlg&>(d);
      current = dlg.m_Table.m_nCurLayers;
      EXPECT_TRUE(Shot(d, "dialog_eps_estimate"));
      d.ClickButton(IDCANCEL);
      return IDCANCEL;
    });
    EXPECT_EQ(page.RunEstimate(1, 2), IDCANCEL);
  }
  EXPECT_FLOAT_EQ(item.m_aEpsLayers[kEpsBlock].m_fThick, before) << "取消 changes nothing";
  int blocks = 0;
  for (int i = 0; i < item.m_aLoads.GetSize(); ++i) blocks += item.m_aLoads[i].kind == kEpsBlock;
  EXPECT_EQ(current, blocks);

  host.Clear();
  HookScope hook([&](CDialog& d) -> int {
    estimate = dynamic_cast<CEpsEstimateDlg&>(d).Estimate();
    d.ClickButton(IDOK);
    return IDOK;
  });
  EXPECT_EQ(page.RunEstimate(1, 2), IDOK);
  EXPECT_GT(estimate, 0.0f);
  EXPECT_FLOAT_EQ(item.m_aEpsLayers[kEpsBlock].m_fThick, estimate);
  EXPECT_FLOAT_EQ(estimate, EstimateEpsBlockThickness(&item, 10));
  EXPECT_EQ(host.Count(WM_ITEMDATA_CHANGED), 1);
}

TEST_F(PageTest, EstimateOfAnItemWithoutEpsLayersStartsAtZero) {
  CSoftSoilData item;
  item.m_aLoads.RemoveAll();
  CEpsEstimateDlg dlg(&item);
  int current = -1;
  HookScope hook([&](CDialog& d) -> int {
    current = dynamic_cast<CEpsEstimateDlg&>(d).m_Table.m_nCurLayers;
    return IDCANCEL;
  });
  dlg.DoModal();
  EXPECT_EQ(current, 0);
}

TEST_F(PageTest, FoamedSoilPageForwardsItsGridMessages) {
  CSoftSoilData item;
  CEpsCheckPage page;
  Open(page, &item);
  EXPECT_EQ(page.m_StrengthTable.m_nMode, 1);
  EXPECT_TRUE(Visible(page.m_FillTable));
  EXPECT_TRUE(Shot(page, "page_eps_check"));
  host.Clear();
  EXPECT_EQ(page.SendMessage(WM_SKETCH_CHANGED, 3, 4), 1);
  EXPECT_EQ(page.SendMessage(WM_ITEMDATA_CHANGED, 7, 8), 1);
  ASSERT_EQ(host.got.size(), 2u);
  EXPECT_EQ(host.got[0].wp, 3u);
  EXPECT_EQ(host.got[1].wp, 7u);
}
