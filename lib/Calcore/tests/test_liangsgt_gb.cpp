// The construction drawing made from three section results per span.
#include <gtest/gtest.h>

#include "codebook/pen.h"
#include "liangsgt_fixture.h"

namespace {

using namespace liangsgt_test;

CLiangJMResult Section(const char* top, const char* bottom, float asTop, float asBottom, const char* stirrups = "d8@200",
                       float asv = 250) {
  CLiangJMResult r;
  SetRow(r.m_XuanJin.m_ZongJinShang, 0, top);
  SetRow(r.m_XuanJin.m_ZongJinXia, 0, bottom);
  r.m_XuanJin.m_GuJin.m_szPJ = stirrups;
  r.m_fAsShangZong = asTop;
  r.m_fAsXiaZong = asBottom;
  r.m_fAsvZong = asv;
  r.m_nShangD = r.m_nXiaD = 20;
  r.m_arrFangAn.Add(r.m_XuanJin);
  return r;
}

// n spans of 6000; ends of each span need 1000 on top, mid-span 800 at the
// bottom.
CLiangSGT_GB Beam(int n, CLiangSGT::LIANG_SGT_TYPE kind = CLiangSGT::KJ_ZHU_LIANG, int seismic = 0) {
  CLiangSGT_GB gb;
  gb.SetBaseValue(kind, seismic, n, 0, 25, 2, 1, 250, 250, 0, 0);
  gb.SetSGTParameter("KL-1", 1, 1, 40, 20, 100, 0, 1, 0, 100, 1, 1, 1.0f);
  for (int i = 0; i < n; ++i) {
    gb.m_Kua[i].fL = 6000;
    gb.m_Kua[i].JMRes[0] = Section("4D20", "2D20", 1200, 400);
    gb.m_Kua[i].JMRes[1] = Section("2D14", "4D20", 200, 1200);
    gb.m_Kua[i].JMRes[2] = Section("4D20", "2D20", 1200, 400, "d8@100");
  }
  return gb;
}

TEST(LiangSGTGB, CommonDiameter) {
  CLiangSGT_GB gb;
  struct Case {
    std::vector<int> ds;
    int start, result;
  } cases[] = {
      {{20, 20, 25}, 0, 20},      // twice
      {{16, 20, 25}, 0, 20},      // each once: the first list value not below 61 / 3
      {{18, 18, 22, 22}, 0, 22},  // a tie goes to the later list value
      {{60, 70}, 14, 14},         // nothing in the list is as large: unchanged
  };
  for (Case c : cases) {
    int d = c.start;
    gb.GetDFirst(d, static_cast<int>(c.ds.size()), c.ds.data());
    EXPECT_EQ(d, c.result);
  }
}

TEST(LiangSGTGB, SchemeInTheWindowAroundTheCommonDiameter) {
  CQkEnv old = G_QkEnv;
  G_QkEnv.m_nMinRibbedD = 6;
  struct Case {
    int d;
    const char *a, *b;
    const char* chosen;
  } cases[] = {
      {25, "4D36", "3D32", "3D32"},  // 20 ... 32 around 25
      {25, "4D18", "3D20", "3D20"},
      {6, "4D12", "3D10", "3D10"},   // 6, 6, 6, 8, 10
      {40, "4D25", "2D50", "2D50"},  // 32, 36, 40, 50 and the list's end again
  };
  for (const Case& c : cases) {
    CLiangSGT_GB gb;
    gb.m_Sgt.m_nZongJinJiBie = 2;
    gb.m_fAsXia2[0] = 3000;
    CLiangJMResult r = Section("2D20", c.a, 0, 3000);
    r.m_arrFangAn.RemoveAll();
    CLiangXuanJinRes x;
    SetRow(x.m_ZongJinXia, 0, c.a);
    r.m_arrFangAn.Add(x);
    x = CLiangXuanJinRes();
    SetRow(x.m_ZongJinXia, 0, c.b);
    r.m_arrFangAn.Add(x);
    gb.GetDFinallyAndRestore(1, c.d, &r, 0);
    EXPECT_STREQ(gb.m_ZJXia2[0].m_szPaiPJ[0].GetString(), c.chosen) << c.d;
    EXPECT_STREQ(r.m_XuanJin.m_ZongJinXia.m_szPaiPJ[0].GetString(), c.chosen);
  }
  G_QkEnv = old;
}

TEST(LiangSGTGB, ClosePositionsAreEvenedOut) {
  Edition2002 ed;
  struct Case {
    float tol;
    bool same;
  } cases[] = {{5, true}, {3, false}};
  for (const Case& c : cases) {
    CLiangSGT_GB gb = Beam(2);
    // The two outer supports need 1040 and 1000 (4 % more); support 0's
    // bars are the larger.
    gb.m_Kua[0].JMRes[0] = Section("5D20", "2D20", 1040, 400);
    gb.m_Kua[1].JMRes[2] = Section("4D20", "2D20", 1000, 400);
    gb.m_Kua[0].JMRes[2] = Section("4D25", "2D20", 1800, 400);
    gb.m_Kua[1].JMRes[0] = Section("4D25", "2D20", 1800, 400);
    ASSERT_EQ(gb.Data2LiangSGT(1, c.tol), 1);
    const CString s0 = gb.m_Sgt.m_ZhiZuo[0].ZJ.m_szPaiPJ[0];
    const CString s2 = gb.m_Sgt.m_ZhiZuo[2].ZJ.m_szPaiPJ[0];
    EXPECT_EQ(s0 == s2, c.same) << c.tol << " " << s0.GetString() << " " << s2.GetString();
    EXPECT_STREQ(s0.GetString(), "5D20");
    EXPECT_STREQ(gb.m_Sgt.m_ZhiZuo[1].ZJ.m_szPaiPJ[0].GetString(), "4D25");
  }
}

TEST(LiangSGTGB, DrawingFromTheSectionsAndBack) {
  Edition2002 ed;
  CLiangSGT_GB gb = Beam(3, CLiangSGT::KJ_ZHU_LIANG, 2);
  gb.m_ZhiZuo[2].fKuan = 500;
  std::snprintf(gb.m_ZhiZuo[2].szZhouHao, 12, "%s", "C");
  ASSERT_EQ(gb.Data2LiangSGT(0, 5), 1);
  CLiangSGT& s = gb.m_Sgt;
  EXPECT_EQ(s.m_nKua, 3);
  EXPECT_STREQ(s.m_szName, "KL-1");
  EXPECT_FLOAT_EQ(s.m_ZhiZuo[2].fKuan, 500);
  EXPECT_STREQ(s.m_ZhiZuo[2].szZhouHao, "C");
  EXPECT_STREQ(s.m_Kua[1].ZJXia.m_szPaiPJ[0].GetString(), "4D20");
  EXPECT_STREQ(s.m_Kua[1].ZJShang0.m_szPaiPJ[0].GetString(), "2D14");
  // A seismic frame beam runs the first group through: the span shows it.
  EXPECT_STREQ(s.m_Kua[1].ZJShang.m_Pai[0].m_szPJ1.GetString(), "4D20");
  EXPECT_STREQ(s.m_ZhiZuo[1].ZJ.m_szPaiPJ[0].GetString(), "4D20");
  EXPECT_EQ(s.m_Kua[1].nJiaMiJianJu, 100);  // the closer end spacing of a seismic beam
  EXPECT_GT(s.m_aGangJin.GetSize(), 0);
  EXPECT_GT(s.m_nZongJinHaoMax, 0);
  EXPECT_EQ(s.m_ZhiZuo[1].nShangMode, 2);  // the support input's mode comes back after the build

  // The engineer's edit goes back into all three sections.
  SetRow(s.m_Kua[1].ZJXia, 0, "5D22");
  ASSERT_EQ(gb.RestoreResult(), 1);
  for (int k = 0; k < 3; ++k)
    EXPECT_STREQ(gb.m_Kua[1].JMRes[k].m_XuanJin.m_ZongJinXia.m_szPaiPJ[0].GetString(), "5D22") << k;
  EXPECT_STREQ(gb.m_Kua[0].JMRes[2].m_XuanJin.m_ZongJinShang.m_szPaiPJ[0].GetString(), "4D20");
  EXPECT_STREQ(gb.m_Kua[1].JMRes[0].m_XuanJin.m_GuJin.m_szPJ.GetString(), "d8@100");
  EXPECT_STREQ(gb.m_Kua[1].JMRes[1].m_XuanJin.m_GuJin.m_szPJ.GetString(), "d8@200");
}

TEST(LiangSGTGB, MissingBarsLeaveTheDrawingUntouched) {
  CLiangSGT_GB gb = Beam(3);
  gb.m_Kua[2].JMRes[1].m_XuanJin.m_GuJin.m_szPJ = "";
  const CLiangSGT before = gb.m_Sgt;
  EXPECT_EQ(gb.Data2LiangSGT(1, 5), 0);
  EXPECT_EQ(gb.m_bData, 0);
  EXPECT_EQ(gb.m_Sgt == before, 1);
  EXPECT_EQ(gb.m_Sgt.m_aGangJin.GetSize(), 0);
  EXPECT_EQ(gb.RestoreResult(), 0);
  CLiangSGT_GB many = Beam(3);
  many.m_nKua = 40;
  EXPECT_EQ(many.Data2LiangSGT(0, 5), 0);
}

TEST(LiangSGTGB, OneSpanIsNeverEvenedOut) {
  Edition2002 ed;
  CLiangSGT_GB gb = Beam(1, CLiangSGT::LIANXU_LIANG);
  gb.m_Kua[0].JMRes[0] = Section("4D20", "2D20", 1000, 400);
  gb.m_Kua[0].JMRes[2] = Section("3D22", "2D20", 1020, 400);
  ASSERT_EQ(gb.Data2LiangSGT(1, 50), 1);
  EXPECT_STREQ(gb.m_Sgt.m_ZhiZuo[0].ZJ.m_szPaiPJ[0].GetString(), "4D20");
  EXPECT_STREQ(gb.m_Sgt.m_ZhiZuo[1].ZJ.m_szPaiPJ[0].GetString(), "3D22");
  // The stirrups of the section that needs most.
  EXPECT_STREQ(gb.m_Sgt.m_Kua[0].GJ.m_szPJ.GetString(), "d8@200");
}

// A one-span beam takes the stirrups of its most demanding section into the
// chosen result and both stirrup sets; the evened-out result, which nothing
// evens out here, keeps the mid-span section's.
TEST(LiangSGTGB, OneSpanStirrupsFromTheMostDemandingSection) {
  Edition2002 ed;
  CLiangSGT_GB gb = Beam(1, CLiangSGT::LIANXU_LIANG);
  gb.m_Kua[0].JMRes[0] = Section("4D20", "2D20", 1000, 400, "d10@100", 600);
  gb.m_Kua[0].JMRes[1] = Section("2D14", "4D20", 200, 1200, "d8@200", 250);
  gb.m_Kua[0].JMRes[2] = Section("4D20", "2D20", 1000, 400, "d8@150", 350);
  ASSERT_EQ(gb.Data2LiangSGT(0, 5), 1);
  EXPECT_STREQ(gb.m_ResKua[0].m_XuanJin.m_GuJin.m_szPJ.GetString(), "d10@100");
  EXPECT_FLOAT_EQ(gb.m_ResKua[0].m_fAsvZong, 600);
  EXPECT_STREQ(gb.m_GJ1[0].m_szPJ.GetString(), "d10@100");
  EXPECT_STREQ(gb.m_GJ2[0].m_szPJ.GetString(), "d10@100");
  EXPECT_FLOAT_EQ(gb.m_fAsv1[0], 600);
  EXPECT_FLOAT_EQ(gb.m_fAsv2[0], 600);
  EXPECT_STREQ(gb.m_Sgt.m_Kua[0].GJ.m_szPJ.GetString(), "d10@100");
  EXPECT_STREQ(gb.m_ResKua2[0].m_XuanJin.m_GuJin.m_szPJ.GetString(), "d8@200");
  EXPECT_FLOAT_EQ(gb.m_ResKua2[0].m_fAsvZong, 250);
}

}  // namespace
