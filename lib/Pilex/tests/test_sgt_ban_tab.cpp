// Plate bar tables and the ruled table they are drawn with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_ban.h"
#include "pilex/sgt_ban_tab.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

// Piles 1.5 m wide at 5 m, overlap 0.5 m: plates 4 m long, 250 mm thick, 1 m wide.
std::unique_ptr<CCapdesignData> Plates(int kind, float rise) {
  // The plate length is 5 − 1.5 + 0.5 = 4.0 m. Both kinds get the same plate, so one table row can
  // stand for the other apart from its number.
  auto m = std::make_unique<CCapdesignData>();
  m->m_Zhuang.m_nJieMian = 1, m->m_Zhuang.m_fB = 1.5f, m->m_Zhuang.m_fJianJu = 5.0f, m->m_Zhuang.m_nTXing = 0;
  m->m_Ban.m_fDaJie = 0.5f, m->m_Ban.m_nLeiXing = kind, m->m_Ban.m_nKindNum = 2;
  for (int i = 0; i < 2; ++i) {
    m->m_Ban.m_Kind[i].m_nHouDu = 250, m->m_Ban.m_Kind[i].m_fKuan = 1.0f, m->m_Ban.m_Kind[i].m_fShiGao = rise;
  }
  return m;
}

CZM_SGT_BanData Settings() {
  CZM_SGT_BanData d;
  for (CZM_SGT_OneBanData& b : d.m_OneBan) b.m_nZjGenShu = 3, b.m_nGjZhiJing = 12, b.m_nZjZhiJing = 20;
  return d;
}

TEST(SgtPlateTable, StirrupCountRule) {
  struct Case {
    float len;
    int p, count;
  };
  // The length is divided by the spacing, rounded to whole gaps, and one stirrup is added:
  // 3706/200 = 18.53 counts as 19 gaps and 20 stirrups, 3650/200 = 18.25 as 18 gaps and 19. A zero
  // spacing gives no stirrups instead of a division by zero.
  const Case cases[] = {{3706, 200, 20}, {3650, 200, 19}, {3600, 200, 19}, {3650, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(pilex::SgtBanStirrupCount(c.len, c.p), c.count) << c.len;
}

TEST(SgtPlateTable, StraightAndArchedRows) {
  const CZM_SGT_BanData d = Settings();
  auto straight = Plates(0, 0);
  const CPenSGT_DrawTab s = pilex::SgtBanTable(*straight, d);
  ASSERT_EQ(s.m_nColNum, 11);
  ASSERT_EQ(s.m_nRowNum, 2);
  // The columns build on one another: three bars on each face make 6·4.050 = 24.300 m, which at
  // 2.466 kg/m for 20 mm is 59.920 kg. Twenty stirrups of 2328 mm make 46.560 m, or 41.331 kg at
  // 12 mm. The last column is the concrete, 4·0.25·1 = 1.000 m³.
  const char* const row[11] = {"1", "4.000", "4050", "24.300", "59.920", "14.7", "2328", "20", "46.560", "41.331", "1.000"};
  for (int j = 0; j < 11; ++j) EXPECT_STREQ(s.Cell(0, j).GetString(), row[j]) << j;
  EXPECT_STREQ(s.Cell(1, 0).GetString(), "2");

  auto arched = Plates(1, 0.5f);
  const CPenSGT_DrawTab a = pilex::SgtBanTable(*arched, d);
  ASSERT_EQ(a.m_nColNum, 16);
  // The radius follows from half the span and the rise: (2² + 0.5²)/(2·0.5) = 4.25 m. The arc at
  // that radius is 4.165 m long, and 4.165·0.25·1 gives the 1.041 m³ in the last column.
  EXPECT_STREQ(a.Cell(0, 3).GetString(), "4.250");
  EXPECT_STREQ(a.Cell(0, 4).GetString(), "434.000");
  EXPECT_STREQ(a.Cell(0, 5).GetString(), "416.000");
  EXPECT_STREQ(a.Cell(0, 6).GetString(), "4303");
  EXPECT_STREQ(a.Cell(0, 7).GetString(), "4126");
  // The two faces have bars of different length: 3·4.303 + 3·4.126 = 25.29 m, or 62.356 kg.
  EXPECT_STREQ(a.Cell(0, 9).GetString(), "62.356");
  EXPECT_STREQ(a.Cell(0, 12).GetString(), "21");
  EXPECT_STREQ(a.Cell(0, 15).GetString(), "1.041");
  // An arch without a rise has no radius instead of a division by zero; its
  // bars are the straight plate's.
  auto flat = Plates(1, 0);
  const CPenSGT_DrawTab f = pilex::SgtBanTable(*flat, d);
  EXPECT_STREQ(f.Cell(0, 3).GetString(), "-");
  auto level = Plates(0, 0);
  const CPenSGT_DrawTab sl = pilex::SgtBanTable(*level, d);
  // The arched table has five more columns, so the same quantity sits further right than in the
  // straight one: bar length in 6 against 2, stirrup count in 12 against 7.
  EXPECT_STREQ(f.Cell(0, 6).GetString(), sl.Cell(0, 2).GetString());
  EXPECT_STREQ(f.Cell(0, 8).GetString(), sl.Cell(0, 3).GetString());
  EXPECT_STREQ(f.Cell(0, 12).GetString(), sl.Cell(0, 7).GetString());
  EXPECT_STREQ(f.Cell(0, 15).GetString(), sl.Cell(0, 10).GetString());
}

TEST(SgtPlateTable, FlangedPileTablesLeaveOutTheOverlap) {
  // Between T-flanged piles the table counts flange to flange while the views
  // still draw the overlap; other piles keep the overlap in both.
  const struct {
    int flange;
    const char *table, *bar;
    float view;
  } cases[] = {
      {1, "2.900", "2950", 3400},  // 5 − 1.5 − 2·0.3; view + 0.5
      {0, "4.000", "4050", 4000},  // 5 − 1.5 + 0.5
  };
  for (const auto& c : cases) {
    auto m = Plates(0, 0);
    // The flange width is set in both rows, and without the flange flag it must not change the
    // length.
    m->m_Zhuang.m_nTXing = c.flange, m->m_Zhuang.m_fDb = 0.3f;
    const CZM_SGT_BanData d = Settings();
    const CPenSGT_DrawTab t = pilex::SgtBanTable(*m, d);
    EXPECT_STREQ(t.Cell(0, 1).GetString(), c.table) << c.flange;
    EXPECT_STREQ(t.Cell(0, 2).GetString(), c.bar) << c.flange;
    EXPECT_FLOAT_EQ(pilex::SgtBanChiCun(*m, d, 0).m_fBanChang, c.view) << c.flange;
  }
}

TEST(SgtPlateTable, DrawsGridHeaderAndTitle) {
  auto m = Plates(1, 0.5f);
  const CPenSGT_DrawTab t = pilex::SgtBanTable(*m, Settings());
  CPenSGT pen;
  ASSERT_EQ(t.DrawTable(&pen, 0, 0), 1);
  EXPECT_NE(pen.FindText("板各部尺寸及钢筋数量表"), nullptr);
  const DxfText* corner = pen.FindText("板类型号");
  ASSERT_NE(corner, nullptr);
  // 16 columns of 1500 below a header 1500 high, two rows of 1000.
  const CFRect r = pen.GetFRect();
  // The table grows right and down from its origin, so top holds the lowest edge: 16·1500 = 24000
  // wide and 1500 + 2·1000 = 3500 deep.
  EXPECT_NEAR(r.left, 0, 1);
  EXPECT_NEAR(r.right, 24000, 1);
  EXPECT_NEAR(r.top, -3500, 1);
  EXPECT_NE(pen.FindText("WZC"), nullptr);
  EXPECT_NE(pen.FindText("4303"), nullptr);

  CPenSGT_DrawTab none = t;
  // Title type 2 drops the title and the header, which leaves the two rows, 2000 deep.
  none.m_nTitleType = 2;
  CPenSGT bare;
  none.DrawTable(&bare, 0, 0);
  EXPECT_EQ(bare.FindText("板类型号"), nullptr);
  EXPECT_EQ(bare.FindText("WZC"), nullptr);
  EXPECT_NEAR(bare.GetFRect().top, -2000, 1);

  suite_test::TempDir dir("sgt_tab");
  const std::string path = dir.File("tab.dxf");
  ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
}

}  // namespace
