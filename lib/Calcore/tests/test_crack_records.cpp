// Section records, bond coefficients and equivalent diameters.
#include <gtest/gtest.h>

#include "calcore/CrossRecords.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

TEST(CrackRecords, NewRecordsAreZero) {
  cross_lf lf;
  cross_nd nd;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&lf);
  for (size_t i = 0; i < sizeof lf; ++i) EXPECT_EQ(p[i], 0);
  p = reinterpret_cast<const unsigned char*>(&nd);
  for (size_t i = 0; i < sizeof nd; ++i) EXPECT_EQ(p[i], 0);
}

TEST(CrackRecords, BondCoefficientTable) {
  struct Row {
    int edition, grade, kind;
    float nu;
  };
  const Row rows[] = {{89, 1, 0, 1.0f},    {89, 2, 0, 0.7f},     {96, 1, 0, 1.4f},     {96, 3, 0, 1.0f},
                      {2002, 1, 138, 1.0f}, {2010, 2, 138, 0.7f}, {2002, 1, 0, 0.7f},   {2010, 2, 0, 1.0f},
                      {2008, 1, 0, 0.7f},   {2008, 2, 0, 1.0f},   {2008, 2, 138, 1.0f}, {1999, 0, 0, 0.7f}};
  for (const Row& r : rows)
    EXPECT_FLOAT_EQ(GF_GetGangJinVi(r.edition, r.grade, r.kind), r.nu) << r.edition << " " << r.grade << " " << r.kind;
}

TEST(CrackRecords, EquivalentDiameter) {
  CArray<CGangJin, CGangJin&> bars;
  EXPECT_EQ(GF_GetGangJinEqDim(bars, 2010, 0), 0);
  CGangJin a(0, 4, 2, 20);
  a.SetValue(6, 2);
  a.SetValue(7, 25);
  bars.Add(a);
  EXPECT_NEAR(GF_GetGangJinEqDim(bars, 2010, 0), 2850.0f / 130, 1e-3);  // 21.9
  // Plain bars under 2010 bond less: their diameters weigh more.
  CGangJin plain(0, 2, 1, 10);
  bars.Add(plain);
  EXPECT_NEAR(GF_GetGangJinEqDim(bars, 2010, 0), (2850.0f + 200) / (130 + 2 * 10 * 0.7f), 1e-3);
  // A left-out designation does not count.
  bars[1].SetValue(1, 1);
  EXPECT_NEAR(GF_GetGangJinEqDim(bars, 2010, 0), 2850.0f / 130, 1e-3);
  // Only left-out designations: no equivalent diameter, and no division by zero.
  CArray<CGangJin, CGangJin&> skipped;
  skipped.Add(bars[1]);
  EXPECT_EQ(GF_GetGangJinEqDim(skipped, 2010, 0), 0);
}

TEST(CrackRecords, EquivalentDiameterOfBarKind138) {
  CArray<CGangJin, CGangJin&> bars;
  CGangJin a(0, 4, 2, 20);
  bars.Add(a);
  // Four times area over perimeter of one size of bar is its diameter.
  EXPECT_NEAR(GF_GetGangJinEqDim(bars, 2002, 138), 20.0f, 0.01f);
}

TEST(CrackRecords, CreateLieFengJMData) {
  const int old = G_guifan;
  G_guifan = 96;
  cross_lf r = CreateLieFengJMData(25, 1, 30, 16, 804, 40, 35, 600, 300, 5000, 4, 120, 700, 100, 800, 1);
  EXPECT_FLOAT_EQ(r.nu, 1.4f);
  EXPECT_EQ(r.type, 4);
  EXPECT_FLOAT_EQ(r.h, 600);
  EXPECT_FLOAT_EQ(r.b, 300);
  EXPECT_FLOAT_EQ(r.hf, 120);
  EXPECT_FLOAT_EQ(r.bf, 700);
  EXPECT_FLOAT_EQ(r.hf_c, 100);
  EXPECT_FLOAT_EQ(r.bf_c, 800);
  EXPECT_FLOAT_EQ(r.a_s_c, 35);
  EXPECT_EQ(r.crane, 1);
  EXPECT_GT(r.ftk, 0);
  EXPECT_GT(r.Es, 0);
  EXPECT_EQ(r.repeated + r.mesh + r.prestress, 0);
  EXPECT_FLOAT_EQ(CreateLieFengJMData(25, 2, 30, 16, 804, 40, 35, 600, 300, 5000, 1, 0, 0, 0, 0, 0).nu, 1.0f);

  ClearMessageLog();
  cross_lf bad = CreateLieFengJMData(7, 99, 30, 16, 804, 40, 35, 600, 300, 5000, 1, 0, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(bad.ftk, 1.5f);
  EXPECT_FLOAT_EQ(bad.Es, 200000);
  EXPECT_FLOAT_EQ(bad.fyk, 235);
  int found = 0;
  for (const JsMessage& m : MessageLog()) found += m.text == "混凝土标号错误" || m.text == "钢筋标号错误";
  EXPECT_EQ(found, 2);
  G_guifan = old;
}
