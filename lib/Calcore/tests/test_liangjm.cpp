// The beam section input document, its "LiangJM20" file, the input checks and
// the required areas of every section shape under the code editions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "suite/test_support.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;
using liangjm_test::Section;

namespace {

// A document whose every stored member differs from its default.
CLiangJMData Changed() {
  CLiangJMData d;
  d.m_bJian = 0, d.m_bLieFeng = 0, d.m_bNiu = 1, d.m_bWan = 0;
  d.m_nGuiFan = 2008, d.m_nFileInt = 7, d.m_bAddZhiShu = 0;
  d.m_nGouJian = 2, d.m_nJieMian = 3, d.m_nKangZhen = 2, d.m_nKangZhenEx = 4, d.m_bDanJin = 0;
  d.m_fZeta = 1.5f, d.m_fL = 7.25f, d.m_bNoDuanBuXb = 0, d.m_bJiaMiQu = 1, d.m_fWlim = 0.2f;
  d.m_fCXia = 30, d.m_fCShang = 35, d.m_fBiaoGao = -1.5f;
  d.m_nZJJiBie = 2, d.m_nGJJiBie = 3, d.m_nHNT = 40;
  d.m_bDanWanJu = 0, d.m_bDiZhen = 1, d.m_fM = -123.5f, d.m_fM2 = 45.25f, d.m_fV = 88.5f, d.m_fT = 3.5f;
  d.m_fMk = -90.125f, d.m_fMk2 = 30.5f, d.m_bDiaoChe = 1, d.m_bChongFu = 1;
  d.m_fB = 300, d.m_fH = 750, d.m_fBfShang = 900, d.m_fHfShang = 120, d.m_fDhShang = 50;
  d.m_fBfXia = 800, d.m_fHfXia = 110, d.m_fDhXia = 40;
  d.m_nZJMinD = 14, d.m_nZJPreD = 22, d.m_nZJMaxD = 32, d.m_nGJMinD = 10, d.m_nGJPreD = 12, d.m_nGJMaxD = 16;
  d.m_nGJMinS = 80, d.m_nGJWorkS = 250, d.m_nGJMaxS = 350, d.m_fAsXiShu = 1.25f, d.m_bLieFengPeiJin = 1;
  d.m_nJianZhuWuJiBie = 4;
  return d;
}

void ExpectStoredEqual(const CLiangJMData& a, const CLiangJMData& b) {
  EXPECT_EQ(a.m_bJian, b.m_bJian);
  EXPECT_EQ(a.m_bLieFeng, b.m_bLieFeng);
  EXPECT_EQ(a.m_bNiu, b.m_bNiu);
  EXPECT_EQ(a.m_bWan, b.m_bWan);
  EXPECT_EQ(a.m_nFileInt, b.m_nFileInt);
  EXPECT_EQ(a.m_bAddZhiShu, b.m_bAddZhiShu);
  EXPECT_EQ(a.m_nGouJian, b.m_nGouJian);
  EXPECT_EQ(a.m_nJieMian, b.m_nJieMian);
  EXPECT_EQ(a.m_nKangZhen, b.m_nKangZhen);
  EXPECT_EQ(a.m_nKangZhenEx, b.m_nKangZhenEx);
  EXPECT_EQ(a.m_bDanJin, b.m_bDanJin);
  EXPECT_FLOAT_EQ(a.m_fZeta, b.m_fZeta);
  EXPECT_FLOAT_EQ(a.m_fL, b.m_fL);
  EXPECT_EQ(a.m_bNoDuanBuXb, b.m_bNoDuanBuXb);
  EXPECT_EQ(a.m_bJiaMiQu, b.m_bJiaMiQu);
  EXPECT_FLOAT_EQ(a.m_fWlim, b.m_fWlim);
  EXPECT_FLOAT_EQ(a.m_fCXia, b.m_fCXia);
  EXPECT_FLOAT_EQ(a.m_fCShang, b.m_fCShang);
  EXPECT_FLOAT_EQ(a.m_fBiaoGao, b.m_fBiaoGao);
  EXPECT_EQ(a.m_nZJJiBie, b.m_nZJJiBie);
  EXPECT_EQ(a.m_nGJJiBie, b.m_nGJJiBie);
  EXPECT_EQ(a.m_nHNT, b.m_nHNT);
  EXPECT_EQ(a.m_bDanWanJu, b.m_bDanWanJu);
  EXPECT_EQ(a.m_bDiZhen, b.m_bDiZhen);
  EXPECT_FLOAT_EQ(a.m_fM, b.m_fM);
  EXPECT_FLOAT_EQ(a.m_fM2, b.m_fM2);
  EXPECT_FLOAT_EQ(a.m_fV, b.m_fV);
  EXPECT_FLOAT_EQ(a.m_fT, b.m_fT);
  EXPECT_FLOAT_EQ(a.m_fMk, b.m_fMk);
  EXPECT_FLOAT_EQ(a.m_fMk2, b.m_fMk2);
  EXPECT_EQ(a.m_bDiaoChe, b.m_bDiaoChe);
  EXPECT_EQ(a.m_bChongFu, b.m_bChongFu);
  EXPECT_FLOAT_EQ(a.m_fB, b.m_fB);
  EXPECT_FLOAT_EQ(a.m_fH, b.m_fH);
  EXPECT_FLOAT_EQ(a.m_fBfShang, b.m_fBfShang);
  EXPECT_FLOAT_EQ(a.m_fHfShang, b.m_fHfShang);
  EXPECT_FLOAT_EQ(a.m_fDhShang, b.m_fDhShang);
  EXPECT_FLOAT_EQ(a.m_fBfXia, b.m_fBfXia);
  EXPECT_FLOAT_EQ(a.m_fHfXia, b.m_fHfXia);
  EXPECT_FLOAT_EQ(a.m_fDhXia, b.m_fDhXia);
  EXPECT_EQ(a.m_nZJMinD, b.m_nZJMinD);
  EXPECT_EQ(a.m_nZJPreD, b.m_nZJPreD);
  EXPECT_EQ(a.m_nZJMaxD, b.m_nZJMaxD);
  EXPECT_EQ(a.m_nGJMinD, b.m_nGJMinD);
  EXPECT_EQ(a.m_nGJPreD, b.m_nGJPreD);
  EXPECT_EQ(a.m_nGJMaxD, b.m_nGJMaxD);
  EXPECT_EQ(a.m_nGJMinS, b.m_nGJMinS);
  EXPECT_EQ(a.m_nGJWorkS, b.m_nGJWorkS);
  EXPECT_EQ(a.m_nGJMaxS, b.m_nGJMaxS);
  EXPECT_FLOAT_EQ(a.m_fAsXiShu, b.m_fAsXiShu);
  EXPECT_EQ(a.m_bLieFengPeiJin, b.m_bLieFengPeiJin);
  EXPECT_EQ(a.m_nJianZhuWuJiBie, b.m_nJianZhuWuJiBie);
}

std::string Path(const suite_test::TempDir& dir, const char* name) { return dir.File(name); }

}  // namespace

// ------------------------------------------------------------ the data file

TEST(LiangJMFile, PathRoundTripKeepsEveryStoredMemberAndTakesTheCurrentEdition) {
  Edition ed(2010);
  suite_test::TempDir dir;
  const std::string path = Path(dir, "beam.dat");
  CLiangJMData saved = Changed();
  ASSERT_EQ(saved.SaveData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(suite_test::ReadFile(path).rfind("LiangJM20", 0), 0u);

  CLiangJMData loaded;
  // Members the file does not hold keep what the document had.
  loaded.m_fAsXia = 47, loaded.m_fAsShang = 52, loaded.m_bRealAs = 1, loaded.m_bCheckPeiJin = 0;
  ASSERT_EQ(loaded.LoadData(const_cast<char*>(path.c_str())), 1);
  ExpectStoredEqual(saved, loaded);
  EXPECT_EQ(loaded.m_nGuiFan, 2010);  // the stored 2008 is replaced by the process-wide edition
  EXPECT_FLOAT_EQ(loaded.m_fAsXia, 47);
  EXPECT_FLOAT_EQ(loaded.m_fAsShang, 52);
  EXPECT_EQ(loaded.m_bRealAs, 1);
  EXPECT_EQ(loaded.m_bCheckPeiJin, 0);
}

TEST(LiangJMFile, StreamRoundTripKeepsTheStoredEdition) {
  Edition ed(2002);
  suite_test::TempDir dir;
  const std::string path = Path(dir, "embedded.dat");
  CLiangJMData saved = Changed();
  FILE* fp = fopen(path.c_str(), "wt");
  ASSERT_TRUE(fp);
  fputs("# a document that embeds the section\n", fp);
  saved.SaveData(fp);
  fputs("after\n", fp);
  fclose(fp);

  CLiangJMData_RF loaded;
  loaded.m_nRFOption = 3;
  fp = fopen(path.c_str(), "rt");
  ASSERT_EQ(loaded.LoadData(fp), 1);
  char rest[32] = {};
  ASSERT_TRUE(fgets(rest, sizeof rest, fp));  // the body is read exactly
  fclose(fp);
  EXPECT_STREQ(rest, "after\n");
  ExpectStoredEqual(saved, loaded);
  EXPECT_EQ(loaded.m_nGuiFan, 2008);
  EXPECT_EQ(loaded.m_nRFOption, 3);
}

TEST(LiangJMFile, HydraulicClassOutsideOneToFiveReadsAsTwo) {
  suite_test::TempDir dir;
  const std::string path = Path(dir, "class.dat");
  for (int stored : {0, 1, 5, 6}) {
    CLiangJMData d;
    d.m_nJianZhuWuJiBie = stored;
    ASSERT_EQ(d.SaveData(const_cast<char*>(path.c_str())), 1);
    CLiangJMData back;
    ASSERT_EQ(back.LoadData(const_cast<char*>(path.c_str())), 1);
    EXPECT_EQ(back.m_nJianZhuWuJiBie, stored >= 1 && stored <= 5 ? stored : 2) << stored;
  }
}

// Numbers are written as "%f" writes them, but a value whose six decimals
// would cut it is written so that it reads back as typed.
TEST(LiangJMFile, ValuesFinerThanSixDecimalsReadBackAsTyped) {
  suite_test::TempDir dir;
  const std::string path = Path(dir, "fine.dat");
  CLiangJMData d;
  d.m_fZeta = 0.1234567f, d.m_fWlim = 0.0000125f, d.m_fAsXiShu = 1.0000001f;
  ASSERT_EQ(d.SaveData(const_cast<char*>(path.c_str())), 1);
  const std::string text = suite_test::ReadFile(path);
  EXPECT_NE(text.find("\n25.000000,25.000000,3.000000\n"), std::string::npos) << text;  // ordinary values
  EXPECT_NE(text.find("60.000000,0.000000,10.000000"), std::string::npos) << text;
  CLiangJMData back;
  ASSERT_EQ(back.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(back.m_fZeta, 0.1234567f);
  EXPECT_EQ(back.m_fWlim, 0.0000125f);
  EXPECT_EQ(back.m_fAsXiShu, 1.0000001f);
}

// A foreign, cut or damaged file is refused and the document keeps its data.
TEST(LiangJMFile, ForeignCutAndDamagedFilesAreRefused) {
  suite_test::TempDir dir;
  const std::string good = Path(dir, "good.dat");
  CLiangJMData source = Changed();
  ASSERT_EQ(source.SaveData(const_cast<char*>(good.c_str())), 1);
  const std::string text = suite_test::ReadFile(good);
  const size_t firstBody = text.find('\n') + 1;
  const size_t line7 = [&] {
    size_t p = firstBody;
    for (int i = 0; i < 6; ++i) p = text.find('\n', p) + 1;
    return p;
  }();

  struct Case {
    const char* what;
    std::string content;
  };
  const Case cases[] = {
      {"foreign identifier", "LiangJM19\n" + text.substr(firstBody)},
      {"cut after line 6", text.substr(0, line7)},
      {"short line 7", text.substr(0, line7) + "300,750\n" + text.substr(text.find('\n', line7) + 1)},
      {"text in a number", text.substr(0, line7) + "abc,750,1,1,1,1,1,1\n" + text.substr(text.find('\n', line7) + 1)},
      {"overlong line", text.substr(0, firstBody) + std::string(600, '1') + "\n" + text.substr(firstBody)},
  };
  for (const Case& c : cases) {
    const std::string path = Path(dir, "bad.dat");
    suite_test::WriteFile(path, c.content);
    CLiangJMData d;
    const CLiangJMData before(d);
    EXPECT_EQ(d.LoadData(const_cast<char*>(path.c_str())), 0) << c.what;
    ExpectStoredEqual(before, d);
    EXPECT_EQ(d.m_nGuiFan, before.m_nGuiFan) << c.what;
  }
}

TEST(LiangJMFile, SavingToAnUnwritableFolderFails) {
  CLiangJMData d;
  char path[] = "/nonexistent-folder/beam.dat";
  EXPECT_EQ(d.SaveData(path), 0);
}

TEST(LiangJMData, TitlesOfTheDocumentAndItsEditingStep) {
  CLiangJMData d;
  EXPECT_STREQ(d.m_strJsTitle.GetString(), "梁(板)截面设计与验算");
  EXPECT_STREQ(d.m_strTitle2.GetString(), "梁截面配筋修改与承载力验算");
  CLiangJMData_RF rf;
  EXPECT_STREQ(CLiangJMData_RF(rf).m_strTitle2.GetString(), "梁截面配筋修改与承载力验算");
}

TEST(LiangJMData, ResetDataOrdersTheRanges) {
  CLiangJMData d;
  d.m_nZJMinD = 16, d.m_nZJPreD = 40, d.m_nZJMaxD = 14;  // largest below smallest, preferred above
  d.m_nGJMinD = 10, d.m_nGJPreD = 6, d.m_nGJMaxD = 12;
  d.m_nGJMinS = 400, d.m_nGJWorkS = 10000, d.m_nGJMaxS = 300;
  d.ResetData();
  EXPECT_EQ(d.m_nZJMaxD, 16);
  EXPECT_EQ(d.m_nZJPreD, 16);
  EXPECT_EQ(d.m_nGJPreD, 10);
  EXPECT_EQ(d.m_nGJMaxD, 12);
  EXPECT_EQ(d.m_nGJMinS, 300);
  EXPECT_EQ(d.m_nGJWorkS, 300);
}

// ------------------------------------------------------------ proposed sizes

TEST(LiangJMAutoSize, FirstAcceptableSizesByShapeAndSpan) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  struct Case {
    int gouJian, jieMian;
    float L, h, b, hf, bf;
  };
  // The first pass is acceptable for the default forces, so the sizes are
  // those of the starting rules: h = L/12 (x1.2 beyond 9 m) up to 50 mm,
  // L/35 up to 10 mm for a slab; b from the height lowered by one step
  // (h/2.1, flanged h/2.8, down to 50 mm); bf = h/1.2 down to 50 mm;
  // hf = (h - 450)/4 + 100 rounded to 20 mm.
  const Case cases[] = {
      {0, 0, 6.0f, 500, 200, 0, 0},       {1, 0, 3.0f, 90, 1000, 0, 0},      {0, 0, 12.0f, 1200, 500, 0, 0},
      {0, 2, 6.0f, 500, 150, 120, 400},   {0, 2, 7.8f, 650, 200, 150, 500},  {0, 2, 8.4f, 700, 200, 160, 550},
      {0, 2, 12.0f, 1200, 400, 200, 1000},
  };
  for (const Case& c : cases) {
    CLiangJMData d;
    d.m_nGouJian = c.gouJian;
    d.m_nJieMian = c.jieMian;
    d.m_fL = c.L;
    if (c.gouJian == 1) d.m_fM = 5;  // a strip 90 mm thick carries this
    d.m_bDanJin = 0;
    ASSERT_EQ(d.GetAutoSize(), 1) << c.L;
    EXPECT_FLOAT_EQ(d.m_fH, c.h) << c.L;
    EXPECT_FLOAT_EQ(d.m_fB, c.b) << c.L;
    if (c.hf > 0) {
      EXPECT_FLOAT_EQ(d.m_fHfShang, c.hf) << c.L;
      EXPECT_FLOAT_EQ(d.m_fBfShang, c.bf) << c.L;
      EXPECT_FLOAT_EQ(d.m_fDhShang, 0) << c.L;
    }
    EXPECT_EQ(d.m_bDanJin, 0);
  }
  }
}

TEST(LiangJMAutoSize, TrialsLeaveTheCallersBookLines) {
  Edition ed(2010);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Enable();
  G_vsNewJss.AddVar("WAN", "InsertText", "caller's line");
  CLiangJMData d;
  d.m_fL = 6;
  ASSERT_EQ(d.GetAutoSize(), 1);
  ASSERT_EQ(G_vsNewJss.GetEntryCount(), 1);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

TEST(LiangJMAutoSize, GivesUpBeyondFourMetres) {
  Edition ed(2010);
  ClearMessageLog();
  CLiangJMData d;
  d.m_fL = 6;
  d.m_fM = 1e7f;  // no section of a sensible size carries this
  d.m_bDanJin = 0;
  EXPECT_EQ(d.GetAutoSize(), 0);
  EXPECT_TRUE(LogHas("自动生成尺寸参考失败!"));
  EXPECT_EQ(d.m_bDanJin, 0);
}

// ------------------------------------------------------------ input checks

TEST(LiangJMCheck, SectionChecks) {
  // GB 50010 gives these rules alike in 2002 and 2010.
  for (int edition : {2002, 2010}) {
  Edition ed(edition);
  SCOPED_TRACE(edition);
  struct Case {
    const char* what;
    int gouJian, jieMian;
    float b, h, bfShang, hfShang, bfXia;
    const char* message;  // null: passes
  };
  const Case cases[] = {
      {"negative size", 0, 0, 250, -1, 500, 100, 400, "截面尺寸<0错误!"},
      {"T web as wide as flange", 0, 2, 500, 500, 500, 100, 400, "截面尺寸错误!"},
      {"T flange thicker than h", 0, 2, 250, 500, 600, 501, 400, "截面尺寸错误!"},
      {"L web as wide as flange", 0, 3, 400, 500, 500, 100, 400, "截面尺寸错误!"},
      {"I web wider than top flange", 0, 1, 520, 500, 500, 100, 600, "截面尺寸错误!"},
      {"covers 25/25 leave h 55.9", 0, 0, 250, 55.9f, 500, 100, 400, "截面尺寸太小错误!"},
      {"covers 25/25 leave b 55.9", 0, 0, 55.9f, 500, 500, 100, 400, "截面尺寸太小错误!"},
      {"h 56 and b 56 fit", 0, 0, 56, 56, 500, 100, 400, nullptr},
      {"a slab ignores the flanges", 1, 2, 1000, 100, 500, 100, 400, nullptr},
  };
  for (const Case& c : cases) {
    ClearMessageLog();
    CLiangJMData d;
    d.m_nGouJian = c.gouJian, d.m_nJieMian = c.jieMian;
    d.m_fB = c.b, d.m_fH = c.h, d.m_fBfShang = c.bfShang, d.m_fHfShang = c.hfShang, d.m_fBfXia = c.bfXia;
    CLiangJMJiSuan calc;
    calc.m_pData = &d;
    EXPECT_EQ(calc.CheckDataBase(), c.message ? 0 : 1) << c.what;
    if (c.message) {
      EXPECT_TRUE(LogHas(c.message)) << c.what;
    }
  }
  }
}

TEST(LiangJMCheck, FrameBeamWarningsDoNotFail) {
  Edition ed(2010);
  ClearMessageLog();
  CLiangJMData d;
  d.m_nGouJian = 2;
  d.m_fB = 180;
  d.m_fH = 800;
  d.m_fL = 3;
  d.m_nKangZhen = 1;
  CLiangJMJiSuan calc;
  calc.m_pData = &d;
  EXPECT_EQ(calc.CheckDataBase(), 1);
  EXPECT_TRUE(LogHas("框架梁 b < 200mm 不宜"));
  EXPECT_TRUE(LogHas("框架梁 h/b > 4 不宜"));
  EXPECT_TRUE(LogHas("框架梁 L/h < 4 不宜"));
  EXPECT_TRUE(LogHas("一级抗震框架梁,混凝土强度等级不应低于C30 错误"));
}

TEST(LiangJMCheck, BarRanges) {
  struct Case {
    int zjMin, zjPre, zjMax, gjMin, gjPre, gjMax, sMin, sMax, gouJian;
    const char* message;
  };
  const Case cases[] = {
      {12, 20, 50, 8, 8, 14, 70, 300, 0, nullptr},      {22, 20, 50, 8, 8, 14, 70, 300, 0, "纵筋直径范围错误!"},
      {12, 20, 50, 8, 16, 14, 70, 300, 0, "箍筋直径范围错误!"}, {12, 20, 50, 8, 16, 14, 70, 300, 1, nullptr},
      {12, 20, 50, 8, 8, 14, 300, 200, 0, "箍筋间距范围错误!"},
  };
  for (const Case& c : cases) {
    ClearMessageLog();
    CLiangJMData d;
    d.m_nZJMinD = c.zjMin, d.m_nZJPreD = c.zjPre, d.m_nZJMaxD = c.zjMax;
    d.m_nGJMinD = c.gjMin, d.m_nGJPreD = c.gjPre, d.m_nGJMaxD = c.gjMax;
    d.m_nGJMinS = c.sMin, d.m_nGJMaxS = c.sMax, d.m_nGouJian = c.gouJian;
    CLiangJMJiSuan calc;
    calc.m_pData = &d;
    EXPECT_EQ(calc.CheckDataForXuanJin(), c.message ? 0 : 1);
    if (c.message) {
      EXPECT_TRUE(LogHas(c.message));
    }
  }
}

// ------------------------------------------------------------ required areas

// Hand calculations by GB 50010 (2002 and 2010 share the stress block for
// C25/HRB400): a_s 35, h0 465, fc 11.9, fy 360, alpha1 1.
//  rectangle 250 x 500, M 60: alpha_s = 60e6/(11.9 x 250 x 465^2) = 0.09327,
//    xi = 0.09810, As = 11.9 x 250 x 465 x xi / 360 = 376.9 mm2 (> rho_min bh 250);
//  T 250 x 500 with bf' 500, hf' 100: 11.9 x 500 x 100 x (465 - 50) = 246.9 kNm
//    > 60, so a 500-wide rectangle: alpha_s 0.04664, xi 0.04777, As 367.2 mm2;
//  hogging -60 on the same T: the flange is in tension, the web 250 compressed,
//    as the rectangle: 376.9 mm2 at the top;
//  slab strip 1000 x 100, a_s 20, M 10: alpha_s 0.13130, xi 0.14128, As 373.6 mm2/m.
TEST(LiangJMAreas, HandCalculatedBendingAreasUnder2002And2010) {
  struct Case {
    const char* what;
    int gouJian, jieMian;
    float b, h, M, asXia;
    float bottom, top;  // required bending area of the tension face; < 0: not checked
  };
  const Case cases[] = {
      {"rectangle", 0, 0, 250, 500, 60, 35, 376.9f, -1},
      {"T sagging", 0, 2, 250, 500, 60, 35, 367.2f, -1},
      {"T hogging", 0, 2, 250, 500, -60, 35, -1, 376.9f},
      {"inverted L sagging", 0, 4, 250, 500, 60, 35, 367.2f, -1},
      {"rectangle hogging", 0, 0, 250, 500, -60, 35, -1, 376.9f},
      {"slab strip", 1, 0, 1000, 100, 10, 20, 373.6f, -1},
  };
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    for (const Case& c : cases) {
      CLiangJMData d;
      d.m_nGouJian = c.gouJian, d.m_nJieMian = c.jieMian;
      d.m_fB = c.b, d.m_fH = c.h, d.m_fM = c.M, d.m_fAsXia = c.asXia, d.m_fAsShang = 35;
      d.m_fCXia = d.m_fCShang = c.gouJian == 1 ? 15.0f : 25.0f;
      Section run(d);
      ASSERT_EQ(run.calc.JiSuan_MianJi(), 1) << c.what << " " << edition;
      if (c.bottom > 0) {
        EXPECT_NEAR(run.res.m_fAsWanXia, c.bottom, 0.6f) << c.what << " " << edition;
      }
      if (c.top > 0) {
        EXPECT_NEAR(run.res.m_fAsWanShang, c.top, 0.6f) << c.what << " " << edition;
      }
      EXPECT_EQ(run.res.m_nMianJiState, 1) << "the member design leaves the status to the full calculation";
    }
  }
}

// 0.7 ft b h0 = 0.7 x 1.27 x 250 x 465 = 103.3 kN > V 10: no shear steel is
// needed beyond the minimum, and without torque nothing goes to the sides.
TEST(LiangJMAreas, DefaultSectionNeedsNoTorsionSteel) {
  Edition ed(2010);
  Section run{CLiangJMData()};
  ASSERT_EQ(run.calc.JiSuan_MianJi(), 1);
  EXPECT_NEAR(run.res.m_fAsXiaZong, 376.9f, 0.6f);
  EXPECT_FLOAT_EQ(run.res.m_fAst, 0);
  EXPECT_FLOAT_EQ(run.res.m_fAsn, 0);
  EXPECT_FLOAT_EQ(run.res.m_fAsvZong, run.res.m_fAvS);
  EXPECT_FLOAT_EQ(run.res.m_fasXia, 35);
}

// Torsion longitudinal steel goes to the faces and the sides by b and h when
// the web is higher than 200 mm, half to each face otherwise; the stirrups
// carry two legs of the torsion share.
TEST(LiangJMAreas, TorsionSteelIsSharedByTheWebHeight) {
  Edition ed(2010);
  for (float h : {500.0f, 270.0f}) {
    CLiangJMData d;
    d.m_fH = h;
    d.m_fT = 8;
    d.m_fV = 60;
    d.m_fM = 20;
    Section run(d);
    ASSERT_EQ(run.calc.JiSuan_MianJi(), 1) << h;
    const CLiangJMResult& r = run.res;
    ASSERT_GT(r.m_fAst, 0) << h;
    if (h - 70 > 200) {
      EXPECT_NEAR(r.m_fAsn, r.m_fAst * h / (250 + h), 0.01f);
      EXPECT_NEAR(r.m_fAsXiaZong - r.m_fAsWanXia, r.m_fAst * 250 / (250 + h) / 2, 0.01f);
    } else {
      EXPECT_FLOAT_EQ(r.m_fAsn, 0);
      EXPECT_NEAR(r.m_fAsXiaZong - r.m_fAsWanXia, r.m_fAst / 2, 0.01f);
    }
    EXPECT_NEAR(r.m_fAsvZong, 2 * r.m_fAst1S + r.m_fAvS, 0.01f);
  }
}

// A torque below 0.00001 kNm is none: a result that held torsion loses it.
TEST(LiangJMAreas, NegligibleTorqueClearsEarlierTorsion) {
  Edition ed(2010);
  CLiangJMData d;
  d.m_fT = 8;
  d.m_fV = 60;
  Section run(d);
  ASSERT_EQ(run.calc.JiSuan_MianJi(), 1);
  ASSERT_GT(run.res.m_fAst, 0);
  run.d.m_fT = 0.000005f;
  ASSERT_EQ(run.calc.JiSuan_MianJi(), 1);
  EXPECT_FLOAT_EQ(run.res.m_fAst, 0);
  EXPECT_FLOAT_EQ(run.res.m_fAst1S, 0);
}

TEST(LiangJMAreas, OverReinforcedSingleSectionIsFlagged) {
  Edition ed(2010);
  ClearMessageLog();
  CLiangJMData d;
  d.m_fM = 600;
  Section run(d);
  EXPECT_EQ(run.calc.JiSuan_MianJi(), -10);
  EXPECT_EQ(run.res.m_bChaoJin, 1);
  EXPECT_TRUE(LogHas("单筋不够,超筋!"));
}

// A section the bending design calls exceeded is told so (area status -10)
// whatever the bar selection made of its areas, and keeps no bars.
TEST(LiangJMDriver, ExceededSectionIsFlaggedWhateverTheSelectionGave) {
  Edition ed(2010);
  struct Case {
    float M;
    int realAs, danJin;
  };
  for (const Case& c : {Case{2000, 0, 1}, Case{2000, 1, 1}, Case{900, 0, 1}, Case{900, 1, 1}}) {
    CLiangJMData d;
    d.m_fM = c.M, d.m_bRealAs = c.realAs, d.m_bDanJin = c.danJin;
    Section run(d);
    EXPECT_EQ(run.calc.JiSuan_MianJi_XuanJin(), 0) << c.M << " " << c.realAs;
    ASSERT_EQ(run.res.m_vsWan.GetValue("Wan.bChaoJM"), CString("1")) << c.M;
    EXPECT_EQ(run.res.m_nMianJiState, -10) << c.M << " " << c.realAs << " sel " << run.res.m_nXuanJinState;
    EXPECT_EQ(run.res.m_nXuanJinState, 0) << c.M << " " << c.realAs;
    EXPECT_TRUE(run.res.m_XuanJin.m_ZongJinXia.m_szPJ.IsEmpty());
    EXPECT_EQ(run.res.m_arrFangAn.GetSize(), 0);
  }
}

// The construction drawing drives a run by its document: the switch set on
// the caller's input reaches the bar lists of the run's working copy, so a
// diameter range the detailing minimum raises is raised without the notice an
// engineer's run gives, and the caller's input keeps the switch.
TEST(LiangJMDriver, DrawingDrivenRunTakesTheSwitchFromItsDocument) {
  Edition ed(2010);
  for (int frame : {0, 1}) {
    CLiangJMData d;
    d.m_fH = 299;
    d.m_nZJMinD = 6, d.m_nZJPreD = 6, d.m_nZJMaxD = 6;  // below the minimum of 8
    static_cast<CJsDataBase&>(d).m_bFrameData = frame;
    Section run(d);
    ClearMessageLog();
    SCOPED_TRACE(frame);
    run.calc.JiSuan_MianJi_XuanJin();
    EXPECT_EQ(LogHas("按构造要求,纵筋最小直径取8"), frame == 0);
    EXPECT_EQ(run.d.m_bFrameData, frame);
  }
}

// A selection that fails hands over a working result of its own run: bars a
// previous run on the same result chose are not shown as this section's.
TEST(LiangJMDriver, FailedSelectionKeepsNoBarsOfAnEarlierRun) {
  Edition ed(2010);
  for (int real : {0, 1}) {
    SCOPED_TRACE(real);
    CLiangJMData d;
    d.m_bRealAs = real;
    Section run(d);
    ASSERT_EQ(run.calc.JiSuan_MianJi_XuanJin(), 1);
    ASSERT_FALSE(run.res.m_XuanJin.m_GuJin.m_szPJ.IsEmpty());
    ASSERT_FALSE(run.res.m_XuanJin.m_ZongJinXia.m_szPJ.IsEmpty());
    // No rows of 6 to 8 mm bars in this width carry 200 kN m.
    run.d.m_fM = 200, run.d.m_nZJMinD = 6, run.d.m_nZJPreD = 6, run.d.m_nZJMaxD = 8;
    ClearMessageLog();
    EXPECT_NE(run.calc.JiSuan_MianJi_XuanJin(), 1);
    EXPECT_TRUE(LogHas("选筋失败"));
    EXPECT_NE(run.res.m_nXuanJinState, 1);
    EXPECT_TRUE(run.res.m_XuanJin.m_ZongJinXia.m_szPJ.IsEmpty());
    EXPECT_EQ(run.res.m_nMianJiState, 1);
    EXPECT_STREQ(run.res.m_XuanJin.m_GuJin.m_szPJ.GetString(), "");
    EXPECT_STREQ(run.res.m_XuanJin.m_YaoJin.m_szPJ.GetString(), "");
  }
}

// After the real-distance passes the book's constructional area of the
// compression face is worked out over the effective depth of the pass whose
// design the result keeps: it states the area the result holds.
TEST(LiangJMDriver, ConstructionalAreaTextIsTheResultsAreaAfterThePasses) {
  struct Case {
    int edition;
    float M;
  };
  for (const Case& c : {Case{96, 120}, Case{96, 100}, Case{2008, 80}}) {
    Edition ed(c.edition);
    CLiangJMData d;
    d.m_fM = c.M, d.m_bRealAs = 1;
    Section run(d);
    ASSERT_EQ(run.calc.JiSuan_MianJi_XuanJin(), 1) << c.edition << " " << c.M;
    const std::string head = "按构造配筋As=";
    const std::string text = run.res.m_vsWan.GetValue("Wan.RTF.AsShang").GetString();
    ASSERT_EQ(text.rfind(head, 0), 0u) << text;
    const float stated = static_cast<float>(atof(text.c_str() + head.size()));
    EXPECT_NEAR(stated, run.res.m_fAsShangZong, 0.51f) << c.edition << " " << c.M << ": " << text;
  }
}

// ------------------------------------------------------------ the driver

// Every shape and the slab strip design through Cal_LiangJM under every
// edition; the tension face takes the larger area.
TEST(LiangJMDriver, EveryShapeAndTheSlabUnderEveryEdition) {
  for (int edition : {89, 96, 2002, 2008, 2010}) {
    Edition ed(edition);
    for (int shape = 0; shape <= 5; ++shape) {
      CLiangJMData d;
      if (shape == 5) {
        d.m_nGouJian = 1;
        d.m_fB = 1000;
        d.m_fH = 120;
        d.m_fM = 15;
        d.m_fMk = 10;
        d.m_fCXia = d.m_fCShang = 15;
        d.m_fAsXia = d.m_fAsShang = 20;
      } else {
        d.m_nJieMian = shape;
        d.m_fM = shape % 2 ? 80 : -80;
        d.m_fMk = shape % 2 ? 55 : -55;
        d.m_fV = 90;
      }
      Section run(d);
      EXPECT_EQ(run.calc.JiSuan(), 1) << edition << " shape " << shape;
      const CLiangJMResult& r = run.res;
      const float tension = d.m_fM > 0 ? r.m_fAsXiaZong : r.m_fAsShangZong;
      const float other = d.m_fM > 0 ? r.m_fAsShangZong : r.m_fAsXiaZong;
      EXPECT_GT(tension, 0) << edition << " shape " << shape;
      EXPECT_GT(tension, other) << edition << " shape " << shape;
      if (shape != 5) {
        EXPECT_GT(r.m_fAsvZong, 0) << edition << " shape " << shape;
      }
      EXPECT_EQ(r.m_nMianJiState, 1);
      EXPECT_EQ(r.m_nXuanJinState, 1) << edition << " shape " << shape;
      const CZongJinOneEdge& bars = d.m_fM > 0 ? r.m_XuanJin.m_ZongJinXia : r.m_XuanJin.m_ZongJinShang;
      EXPECT_GE(bars.m_fAs, tension) << edition << " shape " << shape;
    }
  }
}

// The full calculation reports its real outcome: a refused input is 0 with
// the result marked as not designed.
TEST(LiangJMDriver, JiSuanReturnsTheCalculationsResult) {
  Edition ed(2010);
  CLiangJMData d;
  d.m_nJieMian = 2;
  d.m_fBfShang = d.m_fB;  // a T whose flange is no wider than its web
  Section run(d);
  run.res.m_nMianJiState = 1;
  run.res.m_nXuanJinState = 1;
  EXPECT_EQ(run.calc.JiSuan(), 0);
  EXPECT_EQ(run.res.m_nMianJiState, 0);
  EXPECT_EQ(run.res.m_nXuanJinState, 0);
}

// Required areas alone: the areas are the full calculation's, but its
// status and its texts by face are left to it.
TEST(LiangJMDriver, AreasAloneLeaveTheStatusAndTheFaceTexts) {
  Edition ed(2010);
  Section areas, full;
  for (Section* s : {&areas, &full}) s->d.m_fM = -180, s->d.m_fV = 120;
  areas.res.m_nMianJiState = 7;
  ASSERT_EQ(areas.calc.JiSuan_MianJi(), 1);
  ASSERT_EQ(full.calc.JiSuan(), 1);
  EXPECT_FLOAT_EQ(areas.res.m_fAsShangZong, full.res.m_fAsShangZong);
  EXPECT_GT(areas.res.m_fAsShangZong, 0);
  EXPECT_EQ(areas.res.m_nMianJiState, 7);
  EXPECT_EQ(areas.res.m_vsWan.GetValue("Wan.RTF.AsShang").str().find("As="), std::string::npos);
  EXPECT_NE(full.res.m_vsWan.GetValue("Wan.RTF.AsShang").str().find("As="), std::string::npos);
}

// A seismic frame beam's shear section limit is 0.20 fc b h0 / 0.85 for a
// span over 2.5 h (391 kN for 250x500 C30, h0 465): the design reads the span.
TEST(LiangJMAreas, SeismicShearSectionLimitTakesTheSpan) {
  Edition ed(2010);
  for (const auto& [V, over] : {std::pair{350.0f, false}, std::pair{400.0f, true}}) {
    Section s;
    s.d.m_nGouJian = 2, s.d.m_nKangZhen = 2, s.d.m_bDiZhen = 1, s.d.m_nHNT = 30;
    s.d.m_fB = 250, s.d.m_fH = 500, s.d.m_fL = 6, s.d.m_fV = V, s.d.m_fM = 100;
    ASSERT_NE(s.calc.JiSuan_MianJi(), 0) << V;
    EXPECT_EQ(s.res.m_vsJianNiu.GetValue("JianNiu.bChaoJM") == "1", over) << V;
  }
}

// Under the hydraulic code the chosen bars' ratio is taken on h - a_s with
// the distance the design used (two rows: cover + 35), not the input's.
TEST(LiangJMDriver, HydraulicBarRatioOnTheDesignsDistance) {
  Edition ed(2008);
  Section s;
  s.d.m_fM = 200, s.d.m_nZJMaxD = 20, s.d.m_bDanJin = 0;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  const CZongJinOneEdge& bottom = s.res.m_XuanJin.m_ZongJinXia;
  ASSERT_FALSE(bottom.m_szPaiPJ[1].IsEmpty()) << "two rows";
  EXPECT_FLOAT_EQ(s.res.m_fasXia, s.d.m_fCXia + 35);
  EXPECT_FLOAT_EQ(s.d.m_fAsXia, 35);
  EXPECT_NEAR(bottom.m_fPeiJinLv, bottom.m_fAs / (s.d.m_fB * (s.d.m_fH - s.res.m_fasXia)), 1e-6f);
}

// A bar range that holds no standard diameter leaves the candidate list
// empty: the areas are still designed, the selection tells which list is
// empty and fails; a slab strip tells its own spacing list.
TEST(LiangJMDriver, EmptyCandidateListsStopTheSelectionNotTheAreas) {
  Edition ed(2010);
  struct Case {
    const char* name;
    int gouJian, zj, gj;
    const char* notice;
  } cases[] = {
      {"beam, no longitudinal diameter of 21", 2, 21, 8, "纵筋直径范围错误"},
      {"beam, no stirrup diameter of 7", 2, 20, 7, "箍筋直径范围错误"},
      {"slab strip, no bar diameter of 11", 1, 11, 8, "纵筋直径范围错误"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLiangJMData d;
    d.m_nGouJian = c.gouJian;
    d.m_fM = 120, d.m_fMk = 80, d.m_fV = 90;
    if (c.gouJian == 1) {
      d.m_fB = 1000, d.m_fH = 150, d.m_fM = 15, d.m_fMk = 10, d.m_fV = 0;
      d.m_fCXia = d.m_fCShang = 15, d.m_fAsXia = d.m_fAsShang = 20;
    }
    d.m_nZJMinD = d.m_nZJPreD = d.m_nZJMaxD = c.zj;
    d.m_nGJMinD = d.m_nGJPreD = d.m_nGJMaxD = c.gj;
    Section run(d);
    ClearMessageLog();
    EXPECT_EQ(run.calc.JiSuan(), 0);
    EXPECT_GT(run.res.m_fAsXiaZong, 0);
    EXPECT_EQ(run.res.m_nXuanJinState, 0);
    EXPECT_TRUE(LogHas(c.notice));
    EXPECT_TRUE(run.res.m_XuanJin.m_ZongJinXia.m_szPaiPJ[0].IsEmpty());

    // Bars alone for the areas found: the same list stops them at once.
    ClearMessageLog();
    EXPECT_EQ(run.calc.JiSuan_XuanJin(), 0);
    EXPECT_TRUE(LogHas(c.notice));
  }
}

// The areas a run designed are told by face even when no bars come of them:
// a failed selection and an exceeded section still show their design.
TEST(LiangJMDriver, AreasAreToldByFaceWhenNoBarsAreChosen) {
  Edition ed(2010);
  struct Case {
    const char* name;
    float M, H;
    int zjMaxD;
  } cases[] = {
      {"no longitudinal diameter of 21", 120, 500, 21},
      {"hogging, no longitudinal diameter of 21", -120, 500, 21},
      {"an exceeded section", 900, 400, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Section s;
    s.d.m_fM = c.M, s.d.m_fMk = c.M * 0.7f, s.d.m_fV = 90, s.d.m_fH = c.H;
    if (c.zjMaxD == 21) s.d.m_nZJMinD = s.d.m_nZJPreD = 21;
    s.d.m_nZJMaxD = c.zjMaxD;
    ClearMessageLog();
    EXPECT_EQ(s.calc.JiSuan(), 0);
    EXPECT_EQ(s.res.m_nMianJiState, 0) << "a failed run's status";
    const CString tension = s.res.m_vsWan.GetValue(c.M > 0 ? "Wan.RTF.AsXia" : "Wan.RTF.AsShang");
    EXPECT_FALSE(tension.IsEmpty());
    for (const char* side : {"Wan.RTF.As", "Wan.RTF.As1", "Wan.bChaoJinLa", "Wan.bGouZaoLa"})
      EXPECT_TRUE(s.res.m_vsWan.GetValue(side).IsEmpty()) << side << " is read by face";
  }
}

// The driver designs one moment pair with legs that may grow, and leaves the
// caller's document saying so, whether the run succeeds or not; every other
// setting the document stores is given back as it was.
TEST(LiangJMDriver, TheRunLeavesOneMomentPairAndGrowingLegsOnTheInput) {
  Edition ed(2010);
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "a failed run" : "a good run");
    CLiangJMData d = Changed();
    d.m_nGuiFan = 2010;
    d.m_nGouJian = 0, d.m_nJieMian = 0, d.m_nKangZhen = 0, d.m_nHNT = 30;
    d.m_fB = 300, d.m_fH = fails ? 0 : 700, d.m_fT = 0;
    d.m_fAsXia = 47, d.m_fAsShang = 52;
    CLiangJMData expected(d);
    expected.m_bDanWanJu = 1;
    expected.m_bAddZhiShu = 1;
    CLiangJMResult res;
    CLiangJMJiSuan calc;
    calc.m_pData = &d;
    calc.m_pResult = &res;
    ASSERT_EQ(calc.Cal_LiangJM(), fails ? 0 : 1);
    ExpectStoredEqual(expected, d);
    EXPECT_EQ(d.m_bDanWanJu, 1);
    EXPECT_EQ(d.m_bAddZhiShu, 1);
    EXPECT_EQ(d.m_nOption, 2) << "a rectangle under the 2010 edition";
    EXPECT_EQ(res.m_pData, &d);
    EXPECT_EQ(res.m_XuanJin.m_pData, &d);
    EXPECT_EQ(calc.m_pData, &d);
  }
}

// The crack check a caller runs after the design reads the input's moment
// switch: it checks the one moment pair the bars were designed for, not a
// second pair the design left out.
TEST(LiangJMDriver, CrackCheckAfterTheRunTakesTheDesignedMomentPairOnly) {
  Edition ed(2010);
  auto input = [](int danWanJu) {
    CLiangJMData d;
    d.m_fB = 250, d.m_fH = 500, d.m_nHNT = 30, d.m_fV = 60;
    d.m_fM = 120, d.m_fMk = 80;
    d.m_fM2 = 200, d.m_fMk2 = 160;
    d.m_bDanWanJu = danWanJu;
    return d;
  };
  Section two(input(0)), one(input(1));
  for (Section* s : {&two, &one}) {
    ASSERT_EQ(s->calc.Cal_LiangJM(), 1);
    ASSERT_EQ(s->calc.JiSuan_LieFeng(), 1);
  }
  // Worked by hand for the bars designed for M 120 (2E18+1E20, 823 mm2, h0 465):
  // sigma_sk 240 N/mm2, rho_te 0.0132, psi 0.687, deq 18.7 give 0.253 mm; the
  // same bars under Mk2 160 would be 0.657 mm at sigma_sk 481 above fyk.
  EXPECT_NEAR(one.res.m_fWmax, 0.253f, 0.001f);
  EXPECT_NEAR(one.res.m_fSigmaSk, 240.25f, 0.05f);
  EXPECT_FLOAT_EQ(two.res.m_fWmax, one.res.m_fWmax);
  EXPECT_EQ(two.d.m_bDanWanJu, 1);
}

// The bar distances and drawing switches of a good run.
TEST(LiangJMDriver, AGoodRunGivesTheBarDistancesBackAndSwitchesTheDrawingsOn) {
  Edition ed(2010);
  CLiangJMData d = Changed();
  d.m_nGuiFan = 2010;
  d.m_nGouJian = 0, d.m_nJieMian = 0, d.m_nKangZhen = 0, d.m_nHNT = 30;
  d.m_fB = 300, d.m_fH = 700, d.m_fT = 0;
  d.m_fAsXia = 47, d.m_fAsShang = 52;
  CLiangJMResult res;
  CLiangJMJiSuan calc;
  calc.m_pData = &d;
  calc.m_pResult = &res;
  ASSERT_EQ(calc.Cal_LiangJM(), 1);
  // The bar distances the design took are the result's; the input keeps its own.
  EXPECT_GE(res.m_fasXia, d.m_fCXia + 10);
  EXPECT_FLOAT_EQ(d.m_fAsXia, 47);
  EXPECT_FLOAT_EQ(d.m_fAsShang, 52);
  // The calculation switches the result's drawings on; the default bars keep them.
  EXPECT_EQ(res.m_nDrawFlag, 1);
  EXPECT_EQ(res.m_nDrawMode, 1);
  ASSERT_EQ(calc.SetDefPeiJin(), 1);
  EXPECT_EQ(res.m_nDrawFlag, 1);
  EXPECT_EQ(res.m_nDrawMode, 1);
  EXPECT_FLOAT_EQ(d.m_fAsXia, 47);
}

// A flanged section's web height counts the flange thicknesses that the
// design is handed for its tension and compression sides: a T or inverted L
// under a hogging moment gives the web alone to the compression side, so its
// web height is h - a_s of the bottom bars, and an L-section (flange at the
// bottom) under hogging likewise gives the web alone to the tension side.
TEST(LiangJMAreas, FlangedTorsionSteelFollowsTheDesignFlangePair) {
  Edition ed(2010);
  struct Case {
    const char* what;
    int jieMian;
    float M, hw;
  } cases[] = {
      {"T sagging", 2, 20, 300 - 100 - 35},    {"T hogging", 2, -20, 300 - 0 - 35},
      {"inverted L hogging", 4, -20, 300 - 35}, {"L sagging", 3, 20, 300 - 100 - 35},
      {"L hogging", 3, -20, 300 - 0 - 35},     {"I hogging", 1, -20, 300 - 100 - 100},
  };
  for (const Case& c : cases) {
    CLiangJMData d;
    d.m_nJieMian = c.jieMian;
    d.m_fH = 300, d.m_fB = 250;
    d.m_fBfShang = d.m_fBfXia = 600, d.m_fHfShang = d.m_fHfXia = 100, d.m_fDhShang = d.m_fDhXia = 0;
    d.m_fT = 8, d.m_fV = 60, d.m_fM = c.M;
    Section run(d);
    ASSERT_EQ(run.calc.JiSuan_MianJi(), 1) << c.what;
    const CLiangJMResult& r = run.res;
    ASSERT_GT(r.m_fAst, 0) << c.what;
    if (c.hw > 200) {
      EXPECT_NEAR(r.m_fAsn, r.m_fAst * 300 / (250 + 300), 0.01f) << c.what;
      EXPECT_NEAR(r.m_fAsXiaZong - r.m_fAsWanXia - r.m_fAsYiXia, r.m_fAst * 250 / (250 + 300) / 2, 0.01f)
          << c.what;
    } else {
      EXPECT_FLOAT_EQ(r.m_fAsn, 0) << c.what;
      EXPECT_NEAR(r.m_fAsXiaZong - r.m_fAsWanXia - r.m_fAsYiXia, r.m_fAst / 2, 0.01f) << c.what;
    }
  }
}

// Hand values of a 300x600 C30 section with HRB400 bars at a_s 40 (h0 560)
// under 250 kN·m: GB 50010-2010 αs = M/(fc b h0²) = 0.1858, ξ = 0.2073,
// As = fc b ξ h0/fy = 1383.5 mm²; SL 191-2008 (class 2, K 1.2) with K·M:
// αs = 0.2230, ξ = 0.2557, As = 1706.2 mm².
TEST(LiangJMAreas, RectangleBendingMatchesTheCodeByHand) {
  struct Case {
    int edition;
    float As;
  } cases[] = {{2010, 1383.5f}, {2008, 1706.2f}};
  for (const Case& c : cases) {
    Edition ed(c.edition);
    CLiangJMData d;
    d.m_fB = 300, d.m_fH = 600, d.m_nHNT = 30, d.m_nZJJiBie = 3;
    d.m_fM = 250, d.m_fV = 10, d.m_fAsXia = d.m_fAsShang = 40;
    Section run(d);
    ASSERT_EQ(run.calc.JiSuan_MianJi(), 1) << c.edition;
    EXPECT_NEAR(run.res.m_fAsWanXia, c.As, 2.0f) << c.edition;
  }
}

// Assigning a calculation hands over its working state, never its documents;
// a copy of a whole calculation works on the copied documents, so running it
// leaves the source's result untouched.
TEST(LiangJMCalc, AssignmentKeepsItsDocumentsAndACopyRunsOnItsOwn) {
  Edition ed(2010);
  Section src;
  src.calc.m_nMaxFangAn = 5;
  src.calc.m_bXuanYaoJin = 0;
  src.calc.m_fBiLi = 25, src.calc.m_fBiLi2 = 75;
  src.d.m_fM = 75;
  ASSERT_EQ(src.calc.JiSuan_MianJi(), 1);
  const float srcBottom = src.res.m_fAsXiaZong;

  Section other;
  EXPECT_EQ(other.calc = src.calc, 1);
  EXPECT_EQ(other.calc.m_pData, &other.d);
  EXPECT_EQ(other.calc.m_pResult, &other.res);
  EXPECT_EQ(other.calc.m_nMaxFangAn, 5);
  EXPECT_EQ(other.calc.m_bXuanYaoJin, 0);
  EXPECT_EQ(other.calc.m_fBiLi, 25);
  EXPECT_EQ(other.calc.m_fBiLi2, 75);
  EXPECT_EQ(other.calc.m_DataBak.m_fM, 75);  // the input the source's entry point found

  CLiangJMData dstData;
  CLiangJMResult dstResult;
  CLiangJMJiSuan copy;
  EXPECT_EQ(copy.CopyJisuanData(src.d, src.res, src.calc, dstData, dstResult), 1);
  EXPECT_EQ(copy.m_pData, &dstData);
  EXPECT_EQ(copy.m_pResult, &dstResult);
  EXPECT_EQ(dstResult.m_pData, &dstData);
  EXPECT_FLOAT_EQ(dstResult.m_fAsXiaZong, srcBottom);
  EXPECT_EQ(copy.m_nMaxFangAn, 5);
  dstData.m_fM = 120;
  ASSERT_EQ(copy.JiSuan_MianJi(), 1);
  EXPECT_GT(dstResult.m_fAsXiaZong, srcBottom);
  EXPECT_FLOAT_EQ(src.res.m_fAsXiaZong, srcBottom);
  EXPECT_EQ(src.calc.m_pData, &src.d);
}
