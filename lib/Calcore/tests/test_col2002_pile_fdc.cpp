// The 2002 pile with unevenly distributed bars, driven as the retaining-wall
// calculations drive it: Ini_fdc, set_value with the shear as Vy, the
// uneven-bar bending design, then the shear of the whole section in y.
// Pile D 800 (r 400), a_s 45, C30 (fc 14.3, ft 1.43), HRB335, HPB235 (fyv 210).
#include <gtest/gtest.h>

#include <string>

#include "calcore/Column2002Twist.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

std::string Var(const CVarStore& s, const char* name) { return s.GetValue(name).str(); }

class Col2002PileFdc : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2002;
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
  }
  void TearDown() override { G_guifan = saved; }
  int saved = 0;
};

TEST_F(Col2002PileFdc, WallCallOrder) {
  // Equivalent square b = 1.76 r = 704, h0 = 1.6 r = 640.
  const double b = 704, h0 = 640, ft = 1.43, fyv = 210;
  const double rmin = 0.24 * ft / fyv;
  struct Case {
    float V;  // kN
    int minimum, tooSmall;
  };
  const Case cases[] = {
      {500, 1, 0},   // A0 = 0.292 < b * 0.24 ft/fyv = 1.151
      {900, 0, 0},   // A0 = 2.69
      {1700, 0, 1},  // above 0.25 fc b h0 = 1,610.8 kN
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    PJ_PILE_FDC_2002 p;
    EXPECT_EQ(p.m_bZhuang, 1);
    EXPECT_EQ(p.m_bAnZhuJian, 0);
    p.Ini_fdc(30, 2, 1, 0, 45, 0.25f, 0.2f);
    p.m_fRouVXiShu = 0.5f;
    p.set_value(300 * kNm, 0, 0, c.V * kN, -500 * kN, 400, 0, 12000, COLUMN_ROUND, 0);
    p.Round_PianLaYa_FJY();
    EXPECT_GT(p.As_x, 0);
    p.LaYaJian_y();
    const double A0 = (c.V * 1e3 - 0.7 * ft * b * h0) / (1.25 * fyv * h0);
    EXPECT_NEAR(p.Asv_y, c.minimum ? b * rmin : A0, 0.002);
    EXPECT_EQ(p.flags[3], c.minimum);
    EXPECT_EQ(p.flags[1], c.tooSmall);
    EXPECT_EQ(Var(p.vsJian, "JianNiu.strType"), "J");
    EXPECT_EQ(Var(p.vsJian, "JianNiu.bGouZao"), c.minimum ? "1" : "0");
    EXPECT_EQ(Var(p.vsJian, "JianNiu.bChaoJM"), c.tooSmall ? "1" : "0");
    EXPECT_TRUE(Var(p.vsJian, "Zhu.Jian.RTF.JieMian_O").empty());
  }
}

// With the column rules switched on the pile is designed as a column: the
// axial force counts and the column variables are written.
TEST_F(Col2002PileFdc, ColumnRules) {
  PJ_PILE_FDC_2002 p;
  p.Ini_fdc(30, 2, 1, 0, 45, 0.25f, 0.2f);
  p.m_bAnZhuJian = 1;
  p.set_value(300 * kNm, 0, 0, 500 * kN, -500 * kN, 400, 0, 12000, COLUMN_ROUND, 0);
  p.LaYaJian_y();

  PJ_COLUMN_FDC_2002 c;
  c.Ini_fdc(30, 2, 1, 0, 45, 0.25f, 0.2f);
  c.set_value(300 * kNm, 0, 0, 500 * kN, -500 * kN, 400, 0, 12000, COLUMN_ROUND, 0);
  c.LaYaJian_y();
  EXPECT_GT(p.Asv_y, 0);
  EXPECT_FLOAT_EQ(p.Asv_y, c.Asv_y);
  EXPECT_TRUE(Var(p.vsJian, "JianNiu.strType").empty());
}

}  // namespace
