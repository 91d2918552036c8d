// The anchor-row and excavation-stage grids: limits by the column method, the
// columns by wall type, and the stages the wall forms from its rows.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/BankwallTables.h"
#include "suite/box_recorder.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

template <class Grid>
void Bind(Grid& g, CJPDTQ_Base& w) {
  g.m_pModel = &w;
  g.ReSetCellData();
}

TEST(BankwallAnchorGrids, CountLimitsFollowTheColumnMethod) {
  struct Case {
    int method, foot;
    const char* typed;
    int expected;
  } cases[] = {{0, 0, "2", 1}, {0, 0, "1", 1}, {2, 0, "1", 2}, {2, 1, "1", 1}, {3, 2, "0", 0}, {4, 0, "16", 2}};
  for (const Case& c : cases) {
    CJPDTQ_PaiZhuang w;
    w.m_LiZhu.m_nMethod = c.method, w.m_LiZhu.m_nDiZhiCheng = c.foot, w.m_nMaoGanNum = c.method == 0 ? 1 : 2;
    CWallAnchorCountTable t;
    Bind(t, w);
    suite_test::BoxRecorder boxes;
    t.DealChangeData(1, 2, c.typed);
    EXPECT_EQ(w.m_nMaoGanNum, c.expected) << "method " << c.method << " foot " << c.foot << " typed " << c.typed;
    // A count the method does not take is told, naming the field.
    const bool refused = std::to_string(c.expected) != c.typed;
    ASSERT_EQ(boxes.texts.size(), refused ? 1u : 0u) << c.typed;
    if (refused) {
      EXPECT_NE(boxes.texts[0].find("“锚杆(索)道数”的输入值"), std::string::npos) << boxes.texts[0];
    }
  }
}

// The cell itself holds what the method takes, so a stored count that does not
// suit the method is named before a calculation starts.
TEST(BankwallAnchorGrids, ACountTheMethodDoesNotSuitIsAValueBeyondTheCellsLimits) {
  struct Case {
    int method, foot, count;
    const char* named;  // "" when the count suits
  } cases[] = {{0, 0, 2, "“锚杆(索)道数”的值 2 超出允许范围 0 ~ 1"},
               {2, 0, 1, "“锚杆(索)道数”的值 1 超出允许范围 2 ~ 15"},
               {3, 1, 0, "“锚杆(索)道数”的值 0 超出允许范围 1 ~ 15"},
               {3, 2, 0, ""},
               {4, 0, 16, "“锚杆(索)道数”的值 16 超出允许范围 0 ~ 15"},
               {1, 0, 15, ""}};
  for (const Case& c : cases) {
    CJPDTQ_PaiZhuang w;
    w.m_LiZhu.m_nMethod = c.method, w.m_LiZhu.m_nDiZhiCheng = c.foot, w.m_nMaoGanNum = c.count;
    CWallAnchorCountTable t;
    Bind(t, w);
    const std::string why = S(t.ValueBeyondLimits());
    if (*c.named) EXPECT_NE(why.find(c.named), std::string::npos) << why;
    else EXPECT_EQ(why, "") << "method " << c.method << " count " << c.count;
  }
}

TEST(BankwallAnchorGrids, StagesFromTheAnchorRows) {
  CJPDTQ_PaiZhuang w;
  w.m_nBianPoChengYin = 0, w.m_LiZhu.m_nMethod = 4, w.m_bKaoLvGongKuang = 1;
  w.m_nMaoGanNum = 2;
  w.m_MaoGan[0].m_fJianJu = 2, w.m_MaoGan[1].m_fJianJu = 3;
  w.m_MaoGan[0].m_fChaoWa = w.m_MaoGan[1].m_fChaoWa = 0.5f;
  CWallStageOptionTable option;
  CWallStageTable stages;
  Bind(option, w);
  EXPECT_TRUE(option.CanEdit(1, 2)) << "the elastic support-point method on an excavation may leave the stages out";
  option.DealChangeData(1, 2, "是");
  Bind(stages, w);
  ASSERT_EQ(stages.GetHangNum(), 5);
  EXPECT_EQ(S(stages.Text(1, 3)), "2.500");
  EXPECT_EQ(S(stages.Text(2, 4)), "1. 锚杆");
  EXPECT_EQ(S(stages.Text(3, 3)), "5.500");
  EXPECT_EQ(S(stages.Text(4, 2)), "支锚");
  EXPECT_EQ(S(stages.Text(5, 2)), "开挖");
  // Without stages the over-excavation does not apply and no stage is listed.
  option.DealChangeData(1, 2, "否");
  option.ReSetCellData();  // the page refills the option grid before the list
  stages.ReSetCellData();
  EXPECT_EQ(stages.GetHangNum(), 0);
  CWallAnchorRowTable rows;
  Bind(rows, w);
  EXPECT_FALSE(rows.CanEdit(1, 11));
  EXPECT_TRUE(rows.CanEdit(1, 9)) << "elastic supports take their stiffness";

  CJPDTQ_PaiZhuang fill;
  fill.m_nBianPoChengYin = 1, fill.m_LiZhu.m_nMethod = 4, fill.m_bKaoLvGongKuang = 1;
  bankwall::FillWritingGrids(fill);  // as the dialog's pages do when it opens
  Bind(option, fill);
  EXPECT_EQ(fill.m_bKaoLvGongKuang, 0) << "a fill slope has no excavation stages";
  EXPECT_FALSE(option.CanEdit(1, 2));
}

TEST(BankwallAnchorGrids, LatticeRowsFollowTheHorizontalBeams) {
  CJPDTQ_GeGou w;
  w.m_nPingLiangNum = 4, w.m_bTanXing = 0;
  CWallAnchorRowTable rows;
  Bind(rows, w);
  EXPECT_EQ(rows.GetHangNum(), 4);
  EXPECT_EQ(rows.GetCell(1, 11), nullptr) << "no over-excavation column";
  EXPECT_FALSE(rows.CanEdit(1, 9));
  EXPECT_EQ(S(rows.GetTitle(8)), "锚杆预加\n力(kN)");
  rows.DealChangeData(2, 4, "15");
  EXPECT_EQ(w.m_nMaoGanNum, 4) << "the anchor rows are the horizontal beams";
  w.m_bTanXing = 1;
  rows.ReSetCellData();
  EXPECT_TRUE(rows.CanEdit(1, 9));
}

}  // namespace
