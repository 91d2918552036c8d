// The civil-air-defence column of the symmetric design: dynamic strengths,
// minimum ratios and the tension-side limit under large eccentricity.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calcore/Column2002Twist.h"
#include "codebook/codebook.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"
#include "mfc/encoding.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

// Hand values: C30 fc 14.3 x 1.5 = 21.45, HRB335 fy 300 x 1.35 = 405,
// xib = 0.8 / (1 + 405 / (2e5 x 0.0033)) = 0.4958, alpha_s,max 0.3729.
TEST(ColumnRfOld, DynamicStrengthsAndRatios) {
  Edition ed(2002);
  struct Case {
    int con, bar, reduce;
    float fc, fy, rhoMin, rhoT, maxLa;
  } cases[] = {
      {30, 2, 0, 21.45f * 0.8f, 405, 0.006f, 0.0025f, 0.025f},
      {30, 2, 1, 21.45f * 0.9f * 0.8f, 405, 0.006f, 0.0025f, 0.025f},
      {30, 3, 0, 21.45f * 0.8f, 360 * 1.2f, 0.005f, 0.0025f, 0.024f},
      {25, 2, 0, 11.9f * 1.5f * 0.8f, 405, 0.006f, 0.0025f, 0.022f},
      {25, 3, 0, 11.9f * 1.5f * 0.8f, 432, 0.005f, 0.0025f, 0.020f},
      {60, 2, 0, 27.5f * 1.4f * 0.8f, 405, 0.007f, 0.0035f, 0.025f},
      {45, 2, 0, 21.1f * 1.5f * 0.8f, 405, 0.006f, 0.003f, 0.025f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.con * 10 + c.bar);
    PJ_COLUMN_RF_OLD o;
    o.Ini(c.con, c.bar, 1, 2, 40, 0.8f, c.reduce);
    EXPECT_NEAR(o.fc, c.fc, 0.01f);
    EXPECT_NEAR(o.fy, c.fy, 0.01f);
    EXPECT_EQ(o.iSeisGrade, 0);
    EXPECT_NEAR(o.rho_min, c.rhoMin, 1e-6f);
    EXPECT_NEAR(o.rho_min_t, c.rhoT, 1e-6f);
    // The compression side takes the tension-side minimum.
    EXPECT_NEAR(o.rho_min_side, c.rhoT, 1e-6f);
    EXPECT_FLOAT_EQ(o.m_fRouMaxLa, c.maxLa);
    if (c.con == 30 && c.bar == 2) {
      EXPECT_NEAR(o.xib, 0.4958f, 1e-4f);
      EXPECT_NEAR(o.alpha_sb, 0.3729f, 1e-4f);
    }
  }
  // Plain bars: the tension minimum from the raised strengths.
  PJ_COLUMN_RF_OLD p;
  p.Ini(30, 1, 1, 0, 40, 1.0f, 0);
  EXPECT_NEAR(p.m_fRouMinLaN, std::max(0.45f * p.ft / p.fy, 0.002f), 1e-6f);
  EXPECT_NEAR(p.rho_min_side, p.m_fRouMinLaN, 1e-6f);
  // A bad cover is reported and replaced.
  ClearMessageLog();
  PJ_COLUMN_RF_OLD q;
  q.Ini(30, 2, 1, 0, 0, 1.0f, 0);
  EXPECT_TRUE(LogHas("配筋计算时 as 错 !"));
  EXPECT_FLOAT_EQ(q.as, 35);
}

// The 2002 design names the case "大偏心受压": the limit applies to it.
TEST(ColumnRfOld, TensionLimitUnderLargeEccentricity) {
  Edition ed(2002);
  struct Case {
    float M;
    bool over;
  } cases[] = {{500, false}, {1400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M);
    PJ_COLUMN_RF_OLD o;
    o.Ini(30, 2, 1, 0, 40, 0.8f, 0);
    o.set_value(c.M * kNm, 0, 0, 0, -600 * kN, 400, 600, 4000, COLUMN_RECT, 0);
    PJ_COLUMN_RF_OLD base(o);
    base.PJ_COLUMN_2002::PianLaYa();
    o.PianLaYa();
    ASSERT_EQ(o.vsWan.GetValue("Zhu.Wan.LaYaType").str(), "大偏心受压");
    const float rho = o.As_x / (400 * 600);
    EXPECT_EQ(rho > 0.025f, c.over) << rho;
    EXPECT_EQ(o.flags[2], c.over ? 1 : base.flags[2]);
    std::FILE* f = std::tmpfile();
    o.Out_Message_RF(f);
    std::rewind(f);
    char buf[512] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    const std::string out = enc::StoredToUtf8(std::string_view(buf, n));
    EXPECT_EQ(out.find("注意: X向一侧纵筋配筋率") != std::string::npos, c.over) << out;
  }
}

}  // namespace
