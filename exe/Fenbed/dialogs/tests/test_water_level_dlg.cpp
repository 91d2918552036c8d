// The water-level dialog of the widening item and the water-line page it lists.
#include <string>

#include "dialogs/WaterLevelDlg.h"
#include "test_pages_host.h"

using namespace pages_test;

namespace {

struct Listed {
  std::vector<std::string> tabs;
  std::vector<CSoftSoilData*> items;
};

Listed RunDialog(CSoftSoilData* item, const std::function<void(CWaterLevelDlg&)>& act = nullptr) {
  Listed s;
  CWaterLevelDlg dlg(item);
  HookScope hook([&](CDialog& d) -> int {
    auto& w = dynamic_cast<CWaterLevelDlg&>(d);
    for (int i = 0; i < w.m_tabLevels.GetItemCount(); ++i) s.tabs.push_back(w.m_tabLevels.GetItemText(i).GetString());
    for (CWaterLinePage* p : w.m_Pages) s.items.push_back(p->m_pItem);
    if (act) act(w);
    return IDOK;
  });
  dlg.DoModal();
  return s;
}

}  // namespace

TEST(WaterLevelDlg, RebuildingShowsOnlyTheNewEmbankment) {
  Widening w;
  WideningScope hooks(w);
  w.form = 0;
  const Listed s = RunDialog(&w.item, [](CWaterLevelDlg& d) {
    EXPECT_TRUE(Shot(d, "dialog_water_level"));
    EXPECT_TRUE(Visible(d.m_pageNew.m_CountTable));
  });
  EXPECT_EQ(s.tabs, (std::vector<std::string>{"新路堤水位"}));
  ASSERT_EQ(s.items.size(), 1u);
  EXPECT_EQ(s.items[0], &w.fresh);
}

TEST(WaterLevelDlg, SlopingGroundShowsTheItemItself) {
  Widening w;
  WideningScope hooks(w);
  w.form = 1;
  const Listed s = RunDialog(&w.item);
  EXPECT_EQ(s.tabs, (std::vector<std::string>{"路堤水位"}));
  ASSERT_EQ(s.items.size(), 1u);
  EXPECT_EQ(s.items[0], &w.item);
}

// There is no commit step: a count typed into the page is in the item, and the
// page's segment grid follows it, however the dialog is closed.
TEST(WaterLevelDlg, EditsStayWhenTheDialogIsClosedEitherWay) {
  Widening w;
  WideningScope hooks(w);
  w.form = 1;
  for (int close : {IDOK, IDCANCEL}) {
    w.item.m_nPhreaticCount = 2;
    RunDialog(&w.item, [&](CWaterLevelDlg& d) {
      const int rows = d.m_pageOwn.m_Table.GetHangNum();
      Type(d.m_pageOwn.m_CountTable, 1, 2, "4");
      EXPECT_EQ(d.m_pageOwn.m_Table.GetHangNum(), rows + 2);
      d.ClickButton(static_cast<UINT>(close));
    });
    EXPECT_EQ(w.item.m_nPhreaticCount, 4);
  }
}
