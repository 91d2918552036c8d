// Bar selection of the classic nails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "codebook/material.h"
#include "nalc/classic.h"
#include "suite/test_support.h"

using namespace nalc;

TEST(NailBars, FewestBarsThenSmallestDiameterStrictlyAbove) {
  CGangJin_T b;
  float a = 0;
  struct Case {
    float req;
    int n, d;
  } cases[] = {{100, 1, 12}, {277.8f, 1, 20}, {float(M_PI * 100), 1, 22}, {1300, 2, 32}, {kPi * 400, 2, 32}, {1200, 1, 40}};
  for (const Case& c : cases) {
    ASSERT_EQ(ChooseBars(c.req, 3, 100, false, b, a), 1) << c.req;
    EXPECT_EQ(b.GetNumber(), c.n) << c.req;
    EXPECT_EQ(b.GetDiameter(), c.d) << c.req;
    EXPECT_GT(a, c.req);
  }
  ASSERT_EQ(ChooseBars(500, 1, 100, true, b, a), 1);
  EXPECT_EQ(b.GetNumber(), 2) << "plain bars stop at 22 mm";
  EXPECT_EQ(ChooseBars(1e7f, 3, 100, false, b, a), 0);
}

// A bar is chosen only in a diameter its grade is made in, so the item file
// reads back the bar the book prints (plain bars are made up to 22 mm).
TEST(NailBars, OnlyDiametersTheGradeIsMadeIn) {
  struct Case {
    int grade;
    float req;
    int n, d;
  } cases[] = {{1, 400, 2, 16}, {1, 450, 2, 18}, {3, 400, 1, 25}};
  for (const Case& c : cases) {
    CGangJin_T b;
    float a = 0;
    ASSERT_EQ(ChooseBars(c.req, c.grade, 100, false, b, a), 1);
    EXPECT_EQ(b.GetNumber(), c.n) << c.grade << " " << c.req;
    EXPECT_EQ(b.GetDiameter(), c.d) << c.grade << " " << c.req;
    CGangJin_T back;
    back.Set(b.GetNumber(), b.GetDegree(), b.GetDiameter());
    EXPECT_EQ(back.GetDiameter(), b.GetDiameter()) << "read back as chosen";
  }
}

// The force a bar is chosen for: the larger of the local tension and the stability
// tension (raised by the importance factor under the codes that use one), eased by 1.1
// under the soil-nail code; the area always from the design strength.
TEST(NailBars, ForceAndStrengthOfTheSelection) {
  Rein_Prop p;
  get_rein_property(3, &p);
  struct Case {
    int method;
    float local, stability, force;
  } cases[] = {
      {0, 100, 95, 104.5f}, {3, 100, 95, 104.5f}, {4, 100, 95, 104.5f}, {2, 100, 95, 100},   {5, 100, 95, 100},
      {6, 100, 95, 100},    {1, 110, 60, 100},    {1, 20, 90, 90 / 1.1f}, {1, 100, 95, 100 / 1.1f},
  };
  for (const Case& c : cases) {
    CTDQData w;
    w.m_nMethod = c.method;
    w.m_fGama0 = 1.1f;
    w.m_nNailerGrade = 3;
    w.m_nNailerNum = 1;
    w.m_Nailer[0].m_fRes3 = c.local, w.m_Nailer[0].m_fRes8 = c.stability;
    ASSERT_EQ(w.JiSuanNailerPeiJin(nullptr), 1);
    EXPECT_NEAR(w.m_Nailer[0].m_fRes5, c.force * 1000 / p.fy, 0.05) << "method " << c.method << " " << c.local << "/" << c.stability;
    EXPECT_GT(w.m_Nailer[0].m_fAs, w.m_Nailer[0].m_fRes5);
    // The chosen bar carries the local tension by the code's own tension check.
    EXPECT_GE(w.GetNailerKangLaChengZaiLi(0), c.local - 0.01f) << "method " << c.method;
  }
}

TEST(NailBars, WallSelectionAndTable) {
  CTDQData w;
  w.m_nMethod = 1;
  w.m_nNailerGrade = 3;
  w.m_nNailerNum = 3;
  w.m_Nailer[0].m_fRes3 = 110, w.m_Nailer[0].m_fRes8 = 60;
  w.m_Nailer[1].m_fRes3 = 20, w.m_Nailer[1].m_fRes8 = 90;
  w.m_Nailer[2].m_fRes3 = 0, w.m_Nailer[2].m_fRes8 = 0;
  ASSERT_EQ(w.JiSuanNailerPeiJin(nullptr), 1);
  Rein_Prop p;
  get_rein_property(3, &p);
  EXPECT_NEAR(w.m_Nailer[0].m_fRes5, 110 / 1.1 * 1000 / p.fy, 0.05) << "the local tension governs";
  EXPECT_NEAR(w.m_Nailer[1].m_fRes5, 90 / 1.1 * 1000 / p.fy, 0.05) << "the stability tension governs";
  for (int i = 0; i < 2; ++i) {
    EXPECT_GE(w.GetNailerKangLaChengZaiLi(i), w.m_Nailer[i].m_fRes3 - 0.01f) << "nail " << i + 1 << " passes its tension check";
    EXPECT_GE(w.m_Nailer[i].m_GangJin.GetTy(0), w.m_Nailer[i].m_fRes8 - 0.01f) << "nail " << i + 1 << " is not capped below its stability pull";
  }
  EXPECT_EQ(w.m_Nailer[2].m_nWork2, 1);
  EXPECT_EQ(w.m_Nailer[2].m_GangJin.GetNumber(), 1);
  suite_test::TempDir tmp("nalc_bars");
  const std::string path = tmp.File("nalc_bars.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_EQ(Out_PJ_Result(w, fp), 1);
  std::fclose(fp);
  fp = std::fopen(path.c_str(), "r");
  std::string text(4096, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), fp));
  std::fclose(fp);
  EXPECT_NE(text.find("(构造)1E"), std::string::npos);
  EXPECT_EQ(Out_PJ_Result(w, nullptr), 0);
}
