// Local compression of the anchor block, against hand calculations by the
// local bearing rules of GB 50010-2010 (6.6.1, 6.6.3).
#include <gtest/gtest.h>

#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "pilex/capdesign_maodun.h"
#include "suite/test_support.h"

namespace {

// Joins one default anchor block to a calculator that points at it, so a test edits the block's
// fields and the next call on the calculator works with the new values.
struct Check {
  CZM_MaoDun block;
  CZM_JiSuan_MaoDun calc;
  Check() { calc.m_pMaoDun = &block; }
};

TEST(ZmAnchorBlockCheck, StrengthFactorsByGrade) {
  // Both factors hold at 1 up to grade 50, fall linearly to grade 80 and stay there: 65 is
  // halfway, so 1 - 0.2 × 15/30 = 0.9.
  struct Case {
    int grade;
    float bc, a;
  } cases[] = {{30, 1, 1}, {50, 1, 1}, {65, 0.9f, 0.925f}, {80, 0.8f, 0.85f}, {90, 0.8f, 0.85f}};
  Check c;
  for (const Case& k : cases) {
    c.block.m_nHNTDj = k.grade;
    EXPECT_NEAR(c.calc.Get_btc(), k.bc, 1e-6) << k.grade;
    EXPECT_NEAR(c.calc.Get_afa(), k.a, 1e-6) << k.grade;
  }
}

TEST(ZmAnchorBlockCheck, DefaultBlockByHand) {
  G_guifan = 2010;
  Check c;
  EXPECT_NEAR(c.calc.Get_btL(), 2.5, 1e-6);
  EXPECT_NEAR(c.calc.Get_Aln(), 35928.5, 0.1);
  EXPECT_NEAR(c.calc.Get_btcor(), 2.1, 1e-5);
  // Argument 1 is the tensioning stage, 0 service: 1.35 × 2.5 × 14.3 × 35928.5 N gives the 1734.0
  // kN below.
  EXPECT_FLOAT_EQ(c.calc.Get_fc(1), 14.3f);
  EXPECT_FLOAT_EQ(c.calc.Get_fc(0), 16.7f);
  EXPECT_FLOAT_EQ(c.calc.Get_fy(), 300.0f);
  // Section size: 1734.0 kN at tensioning, 2025.0 kN in service; with the
  // mesh: 1887.4 and 2081.4 kN. Each force tried just at and above its capacity.
  struct Case {
    // T is raised by 1.2 before the comparison, Td is not, hence the divisions.
    float T, Td;
    int size, mesh;
  } cases[] = {{1734.0f / 1.2f - 0.1f, 2020, 1, 1}, {1734.1f / 1.2f, 0, 0, 0},
               {0, 2025.1f, 0, 0},                 {0, 2024.9f, 1, 1},
               {1700.0f / 1.2f, 2025.0f, 1, 1}};
  for (const Case& k : cases) {
    c.block.m_fT = k.T, c.block.m_fTd = k.Td;
    EXPECT_EQ(c.calc.YanSuan_Flu(), k.size) << k.T << "," << k.Td;
    // At 1734.1 kN the mesh capacity of 1887.4 would suffice, yet a failed section size still
    // makes this 0.
    EXPECT_EQ(c.calc.JiSuan_JuYa(), k.mesh) << k.T << "," << k.Td;
  }
  // Zeroing the other force leaves one stage to govern.
  c.block.m_fT = 0, c.block.m_fTd = 2081.3f;
  EXPECT_EQ(c.calc.YanSuan_Flu_PJ(), 1);
  c.block.m_fTd = 2081.6f;
  EXPECT_EQ(c.calc.YanSuan_Flu_PJ(), 0);
  c.block.m_fTd = 0, c.block.m_fT = 1887.3f / 1.2f;
  EXPECT_EQ(c.calc.YanSuan_Flu_PJ(), 1);
  c.block.m_fT = 1887.6f / 1.2f;
  EXPECT_EQ(c.calc.YanSuan_Flu_PJ(), 0);
}

TEST(ZmAnchorBlockCheck, NoBearingPlateNeverPasses) {
  Check c;
  c.block.m_fa = 0;
  // With zero force and zero bearing area, a bare 0 <= 0 comparison would pass.
  c.block.m_fT = c.block.m_fTd = 0;
  EXPECT_EQ(c.calc.YanSuan_Flu(), 0);
  EXPECT_EQ(c.calc.JiSuan_JuYa(), 0);
}

TEST(ZmAnchorBlockCheck, TheBookIsWrittenAndOpens) {
  suite_test::TempDir dir("pilex_md");
  Check c;
  CRTF book;
  const std::string path = dir.File("md.rtf");
  ASSERT_EQ(book.Open(path.c_str()), 1);
  c.calc.m_pRtf = &book;
  // 5000 kN exceeds 2025.0, so the text must be written even when the check fails.
  c.block.m_fT = 100, c.block.m_fTd = 5000;
  EXPECT_EQ(c.calc.JiSuan_JuYa(), 0);
  const std::string text = book.GetRtfText();
  ASSERT_EQ(book.Close(), 1);
  EXPECT_NE(text.find("2025.0"), std::string::npos);  // the service capacity in kN
  EXPECT_NE(text.find("{\\rtf"), std::string::npos);
}

}  // namespace
