// The anchor-block and anchor-cable material schedules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_maosuo.h"

namespace {

// No model is attached, so these rows come from the object's own members alone.
TEST(SgtCableSchedule, AnchorBlockRowsOfTheDefaults) {
  CZM_SGT_MaoSuo s;
  // Three layer distances give three mesh layers, and five spacings give six bars each way: 3 × (6
  // + 6) = 36 N1, and 36 × 0.42 m = 15.120 m.
  s.m_strCengJu = "50,80,80";
  s.m_strJianjuL1 = s.m_strJianjuL2 = "60,60,160,60,60";
  const std::vector<struct_MaoDunCL> rows = s.Form_MaodunRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_STREQ(rows[1].szShuLiang, "0.019");  // frustum 200/400, 200 high
  EXPECT_STREQ(rows[2].szXiangMu, "钢筋36N1 L= 420mm ");
  EXPECT_STREQ(rows[2].szShuLiang, "15.120/5.974 ");
  EXPECT_STREQ(rows[3].szXiangMu, "钢筋4N2 L= 140mm ");  // a square mesh has one mesh mark
  EXPECT_STREQ(rows[3].szShuLiang, " 0.560/0.221 ");
  EXPECT_EQ(rows[3].nXuHao, 4);

  // Unequal mesh widths split the 36 bars into 18 N1 and 18 N2, so the erection bars move on to N3
  // and the schedule gains a fifth row.
  s.m_nWangKuanL2 = 400;
  const std::vector<struct_MaoDunCL> five = s.Form_MaodunRows();
  ASSERT_EQ(five.size(), 5u);
  EXPECT_STREQ(five[2].szXiangMu, "钢筋18N1 L= 420mm ");
  EXPECT_STREQ(five[3].szXiangMu, "钢筋18N2 L= 400mm ");
  EXPECT_STREQ(five[4].szXiangMu, "钢筋4N3 L= 140mm ");
}

TEST(SgtCableSchedule, AnchorRowsAndTables) {
  auto m = std::make_unique<CCapdesignData>();
  CZM_SGT_MaoSuo s;
  s.m_pModel = m.get();
  // With the model as constructed, the cable table returns 0 and leaves the pen empty.
  CPenSGT none;
  EXPECT_EQ(s.Draw_MaosuoTable(&none, 0, 0), 0);
  EXPECT_EQ(none.GetEntityCount(), 0);

  m->m_nMaoGanNum = 2;
  for (int i = 0; i < 2; ++i) {
    pilex::CJP_MaoGanItem& a = m->m_MaoGan[i];
    a.m_nLeiXing = 0, a.m_fZiYouChang = 5, a.m_fMaoGuChang = 5, a.m_fJiaoDu = 15;
    a.m_GangJin.m_nType = 0, a.m_GangJin.m_nNumber = 4, a.m_GangJin.m_fDiameter = 25;
  }
  // The surplus adds to the free and anchored lengths: 5 + 5 + 1 = 11.00 m for each of four bars,
  // 44 m weighing 169.76.
  s.m_fFuYuChang = 1;
  const std::vector<struct_MaoSuoCL> rows = s.Form_MaosuoRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_STREQ(rows[0].szCaiLiaoLiang, "11.00/169.76");

  CPenSGT pen;
  pen.SetCurBiLi(20);
  ASSERT_EQ(s.Draw_MaosuoTable(&pen, 0, 0), 1);
  ASSERT_EQ(s.Draw_MaodunTable(&pen, 0, -20000), 1);
  EXPECT_NE(pen.FindText("锚索材料表"), nullptr);
  EXPECT_NE(pen.FindText("锚墩材料表"), nullptr);
  EXPECT_NE(pen.FindText("11.00/169.76"), nullptr);
  EXPECT_NE(pen.FindText("15.00"), nullptr);
}

}  // namespace
