// The locking collar's bar quantities, its quantity table and bar details.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_skhb.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

// The model sits on the heap and k keeps only a raw pointer to it, so a Collar must outlive any
// use of its k. The pointer is set in the constructor body, after the member initialisers have
// built the model.
struct Collar {
  std::unique_ptr<CCapdesignData> model = std::make_unique<CCapdesignData>();
  CZM_SGT_SKHB k;
  Collar() { k.m_pData = model.get(); }
};

TEST(SgtCollarQuantities, BarsAndConcreteOfRectangularAndRoundHoles) {
  Collar c;
  CZM_SuoKouHuBi& s = c.model->m_SuoKouHuBi;
  s.m_fL = 1.5f, s.m_fB = 1.5f;
  c.k.m_fZJ_N1 = 14, c.k.m_fZJ_N45 = 10;
  ASSERT_EQ(c.k.Cal_GangJin(), 1);
  float W, H;
  c.k.ClosedBar(1, W, H);
  // A square hole makes both sides equal. The 2576 is the 1500 mm hole widened by the collar on
  // both sides, less the cover at both ends and the 14 and 10 mm diameters, as the last test of
  // this file writes out for w1.
  EXPECT_FLOAT_EQ(W, 2576);
  EXPECT_FLOAT_EQ(H, 2576);
  std::vector<SgtCollarRow> rows = c.k.Form_TableRows();
  ASSERT_EQ(rows.size(), 8u);
  // One bar is 189 mm longer than the 4 × 2576 = 10304 mm perimeter.
  EXPECT_NEAR(rows[0].single, 10493, 0.5);
  // A section of 153.9 mm² at 7850 kg/m³ weighs 1.208 kg a metre.
  EXPECT_NEAR(rows[0].perMetre, 1.208, 0.0005);  // Ø14
  EXPECT_FLOAT_EQ(rows[4].count, rows[3].count + 4);
  // The rows read the stored counts, so a changed count reaches the table without another
  // Cal_GangJin; 5 here gives 8 in the row.
  c.k.m_nNum_SKHeng = 5;
  EXPECT_FLOAT_EQ(c.k.Form_TableRows()[1].count, 8);

  // The model's own collar: rectangle 1.5 × 2.0, then a round hole of 2 m.
  Collar d;
  EXPECT_NEAR(d.k.Get_Volume(0), 8.37, 0.005);
  EXPECT_NEAR(d.k.Get_Volume(1), 2.46, 0.005);
  d.model->m_SuoKouHuBi.m_nXingZhuang = 0;
  EXPECT_NEAR(d.k.Get_Volume(0), 7.34, 0.005);
  EXPECT_NEAR(d.k.Get_Volume(1), 2.17, 0.005);
  // The bar counts are stored, so a change of shape needs Cal_GangJin again before the rows are
  // formed.
  d.k.Cal_GangJin();
  rows = d.k.Form_TableRows();
  EXPECT_FLOAT_EQ(rows[3].count, rows[4].count);  // round: N4 and N5 alike
  float r, unused;
  d.k.ClosedBar(2, r, unused);
  EXPECT_FLOAT_EQ(r, 1000 + 50 + 14 + 10);

  d.model->m_SuoKouHuBi.m_nHuBi = 0;
  EXPECT_EQ(d.k.Form_TableRows().size(), 5u);
}

TEST(SgtCollarDrawing, TableAndDetailsWithAndWithoutLining) {
  suite_test::TempDir dir("sgt_collar");
  for (int lining : {1, 0}) {
    for (int shape : {1, 0}) {
      Collar c;
      c.model->m_SuoKouHuBi.m_nHuBi = lining;
      c.model->m_SuoKouHuBi.m_nXingZhuang = shape;
      CPenSGT pen;
      pen.SetCurBiLi(25);
      ASSERT_EQ(c.k.Draw_Table(&pen, 0, 0), 1);
      ASSERT_EQ(shape == 1 ? c.k.Draw_GangJin(&pen, 0, -20000) : c.k.Draw_GangJin_Yuan(&pen, 0, -20000), 1);
      EXPECT_FLOAT_EQ(pen.GetCurBiLi(), 25);
      EXPECT_EQ(pen.Pop_ENV(), 0);
      EXPECT_NE(pen.FindText("锁口及护壁工程数量表"), nullptr);
      EXPECT_NE(pen.FindText("钢筋图"), nullptr);
      // The table's title contains this word and is expected in all four cases, so FindText has to
      // match a whole text, not a part of one.
      EXPECT_EQ(pen.FindText("护壁") != nullptr, lining == 1) << shape;
      EXPECT_EQ(pen.FindText("N8") != nullptr, lining == 1) << shape;
      EXPECT_NE(pen.FindText(shape == 1 ? "2000 X 1500" : "D=2000"), nullptr);
      const std::string path = dir.File("collar" + std::to_string(lining) + std::to_string(shape) + ".dxf");
      ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
      const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
      if (!audit.skipped) {
        EXPECT_TRUE(audit.Clean()) << audit.output;
      }
    }
  }
  Collar z;
  // A zero spacing has to stop the table before its first entity, so the pen stays empty.
  z.k.m_fJJ_N23 = 0;
  CPenSGT pen;
  EXPECT_EQ(z.k.Draw_Table(&pen, 0, 0), 0);
  EXPECT_EQ(pen.GetEntityCount(), 0);
}

TEST(SgtCollarDrawing, OpenBarsCarryTheirSizesAndLengthsOnBothHoles) {
  // The hook N4, the straight N5 and the lining's N8 are written with their
  // legs and lengths whatever the hole's shape.
  for (int shape : {1, 0}) {
    Collar c;
    // The lining has to be on: without it there are 5 rows, and rows[7] below would read past the
    // end.
    c.model->m_SuoKouHuBi.m_nHuBi = 1;
    c.model->m_SuoKouHuBi.m_nXingZhuang = shape;
    ASSERT_EQ(c.k.Cal_GangJin(), 1);
    const std::vector<SgtCollarRow> rows = c.k.Form_TableRows();
    CPenSGT pen;
    ASSERT_EQ(shape == 1 ? c.k.Draw_GangJin(&pen, 0, 0) : c.k.Draw_GangJin_Yuan(&pen, 0, 0), 1);
    auto has = [&](float v, const char* form) {
      CString t;
      t.Format(form, v);
      return pen.FindText(t.GetString()) != nullptr;
    };
    const CZM_SuoKouHuBi& s = c.model->m_SuoKouHuBi;
    const float c1 = c.k.m_fBHC_SK;
    // Metres become millimetres and the cover comes off at both ends. C is also the full length of
    // N5.
    const float C = 1000 * (s.m_fL1 + s.m_fH2) - 2 * c1, E = 1000 * (s.m_fA1 + s.m_fA2) - 2 * c1;
    const float F = 1000 * s.m_fH2 - 2 * c1;
    EXPECT_TRUE(has(C, "%.0f")) << shape;
    EXPECT_TRUE(has(E, "%.0f")) << shape;
    EXPECT_TRUE(has(F, "%.0f")) << shape;
    EXPECT_TRUE(has(rows[3].single, "L=%.0f")) << shape;  // N4 with its hook
    EXPECT_TRUE(has(C, "L=%.0f")) << shape;               // N5
    EXPECT_TRUE(has(rows[7].single, "L=%.0f")) << shape;  // N8
  }
  // The rectangular details are rectangular whatever the model's shape: sized
  // from L and B, with no radius written.
  Collar o;
  o.model->m_SuoKouHuBi.m_nXingZhuang = 0;
  CPenSGT pen;
  ASSERT_EQ(o.k.Draw_GangJin(&pen, 0, 0), 1);
  int radii = 0;
  // With no argument the search starts at the first text; passing the last hit continues after it.
  // Only texts that begin with r= are counted.
  for (DxfText* t = pen.FindText(); t; t = pen.FindText(nullptr, t)) radii += t->m_strText.Find("r=") == 0;
  EXPECT_EQ(radii, 0);
  const CZM_SuoKouHuBi& s = o.model->m_SuoKouHuBi;
  CString w1;
  w1.Format("%.0f", 1000 * (s.m_fL + 2 * (s.m_fA1 + s.m_fA2)) - 2 * o.k.m_fBHC_SK - (o.k.m_fZJ_N1 + o.k.m_fZJ_N45));
  EXPECT_NE(pen.FindText(w1.GetString()), nullptr) << w1.GetString();
}

}  // namespace
