// The nails' steel after the bar-area calculation, filled without a window.
#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>

#include <string>

#include "nalc/gui/tables.h"
#include "nalc/classic.h"
#include "nalc/fuhe_process.h"

using namespace nalc;

namespace {
CFuHeTDQData Nails() {
  CFuHeTDQData w;
  w.m_bSheJi = 1;
  w.m_nNailerNum = 2;
  w.m_nNailerGrade = 3;
  for (int i = 0; i < 2; ++i) w.m_Nailer[i].m_fRes1 = 60, w.m_Nailer[i].m_fRes8 = 90;
  return w;
}
}  // namespace

TEST(BarAreaTable, BarsArePickedAndAnEditedBarIsKept) {
  CFuHeTDQData w = Nails();
  CFuHeTDQResult r;
  const std::vector<CFuHeAreaRes> steel = JiSuanNailerPeiJin(w);
  std::copy(steel.begin(), steel.end(), r.m_Area);
  r.m_nNailer = w.m_nNailerNum;
  CTabGangGuanMianJi t;
  t.m_pData = &w, t.m_pResult = &r;
  t.ReSetCellData();
  EXPECT_EQ(t.m_nMix, 0);
  EXPECT_EQ(std::string(t.GetTitle(7).GetString()), "配筋");
  EXPECT_TRUE(t.CanEdit(1, 7));
  EXPECT_FALSE(t.CanEdit(1, 8));
  // Typing another bar changes the nail and its result entry.
  ASSERT_EQ(t.GetCell(1, 7)->SetText("2E25"), 1);
  t.AfterDataChange(1, 7);
  EXPECT_EQ(w.m_Nailer[0].m_GangJin.GetNumber(), 2);
  EXPECT_EQ(w.m_Nailer[0].m_GangJin.GetDiameter(), 25);
  EXPECT_NEAR(r.m_Area[0].Aprov, 2 * 3.1415927 * 12.5 * 12.5, 0.1);
  // Text that is no bar leaves the bar as it was.
  t.GetCell(2, 7)->SetText("abc");
  const int before = w.m_Nailer[1].m_GangJin.GetDiameter();
  t.AfterDataChange(2, 7);
  EXPECT_EQ(w.m_Nailer[1].m_GangJin.GetDiameter(), before);
}

TEST(BarAreaTable, ClassicBarsTakeOnlyCountsOfOneToNine) {
  CTDQData w;
  w.m_nNailerNum = 2;
  w.m_nNailerGrade = 3;
  w.m_Nailer[0].m_fRes3 = 80, w.m_Nailer[1].m_fRes3 = 40;
  ASSERT_EQ(w.JiSuanNailerPeiJin(nullptr), 1);
  CTabXuanJin t;
  t.m_pData = &w;
  t.ReSetCellData();
  const CGangJin_T before = w.m_Nailer[0].m_GangJin;
  ASSERT_EQ(t.GetCell(1, 6)->SetText("12E25"), 1);
  t.AfterDataChange(1, 6);
  EXPECT_TRUE(w.m_Nailer[0].m_GangJin == before) << "twelve bars are not taken";
  ASSERT_EQ(t.GetCell(1, 6)->SetText("3E22"), 1);
  t.AfterDataChange(1, 6);
  EXPECT_EQ(w.m_Nailer[0].m_GangJin.GetNumber(), 3);
  EXPECT_NEAR(w.m_Nailer[0].m_fAs, 3 * 3.1415927 * 11 * 11, 0.1);
}

TEST(BarAreaTable, PipesOnlyCannotBeEditedAndShowShortSupply) {
  CFuHeTDQData w = Nails();
  for (int i = 0; i < 2; ++i) w.m_GangGuan[i] = CGangGuan{0, 20, 2.0f, 1};
  w.m_Nailer[0].m_fRes1 = 5, w.m_Nailer[0].m_fRes8 = 10;  // a light nail
  w.m_Nailer[1].m_fRes8 = 600;                          // more than a 20 mm pipe can carry
  JiSuanNailerPeiJin(w);
  CTabGangGuanMianJi t;
  t.m_pData = &w;
  t.ReSetCellData();
  EXPECT_EQ(t.m_nMix, 1);
  EXPECT_EQ(std::string(t.GetTitle(7).GetString()), "壁厚(mm)");
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 8; ++c) EXPECT_FALSE(t.CanEdit(r, c)) << r << "," << c;
  EXPECT_NE(t.GetHangLieTextColor(2, 8), t.GetHangLieTextColor(1, 8)) << "the short pipe is marked";
  // Column 6 is the area the pipe's record holds from the area step: what the force needs.
  for (int r = 1; r <= 2; ++r) {
    char want[32];
    std::snprintf(want, sizeof want, "%.0f", w.m_GangGuan[r - 1].m_fA);
    EXPECT_EQ(std::string(t.GetHangLieString(r, 6).GetString()), want) << r;
  }
  EXPECT_GT(w.m_GangGuan[1].m_fA, 3.1415927f * 10 * 10) << "more than the solid 20 mm section";
}
