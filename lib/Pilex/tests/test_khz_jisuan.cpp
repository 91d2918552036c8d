// The base of the anti-slide calculations: load cases by site, factors from
// the module's options, earthquake-free working copies, net water pressure
// and the module's option file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "drawkit3d/globals.h"
#include "mfc/paths.h"
#include "pilex/khz_jisuan.h"
#include "suite/test_support.h"

namespace {

// Adds nothing, so what is called on it is the base's own behaviour and not that of an item's
// calculation.
struct Calc : CKHZ_JiSuan {};

TEST(AntiSlideCases, SiteDecidesTheCasesAndOnlyTheSeismicCaseIsSeismic) {
  struct Row {
    int env, count;
  };
  // Sites 0 and 1 have two load cases, sites 2 and 3 add the seismic one as a third. The codes run
  // from 0 in the order of the names.
  for (const Row r : {Row{0, 2}, Row{1, 2}, Row{2, 3}, Row{3, 3}}) {
    CKHZ_PinwallZhuang m;
    m.m_nHuanJing = r.env;
    Calc c;
    int codes[20];
    CString names[20];
    ASSERT_EQ(c.Get_GongKuang(&m, codes, names), r.count) << r.env;
    EXPECT_EQ(names[0], "滑坡推力作用情况");
    EXPECT_EQ(names[1], "库仑土压力(一般情况)");
    if (r.count == 3) {
      EXPECT_EQ(names[2], "库仑土压力(地震情况)");
    }
    for (int i = 0; i < r.count; ++i) EXPECT_EQ(codes[i], i);
  }
  Calc c;
  CKHZ_PinwallZhuang m;
  for (int code : {0, 1, 2, 7}) {
    // Three different start values make an unwritten result visible: code 7 is no known case and
    // must leave 5, 6 and 7 as they are, while codes 0 to 2 write all three and only code 2 sets
    // the first to 1.
    int a = 5, b = 6, d = 7;
    c.Get_JiSuanTiaoJian(&m, code, a, b, d);
    EXPECT_EQ(a, code == 2 ? 1 : (code == 7 ? 5 : 0)) << code;
    EXPECT_EQ(b, code == 7 ? 6 : 0) << code;
    EXPECT_EQ(d, code == 7 ? 7 : 0) << code;
  }
}

TEST(AntiSlideCases, FactorsComeFromTheModuleOptions) {
  CKHZ_PinwallZhuang m;
  // The item's own raising factor. It must appear in m_fTiGao_PingJun only when the second
  // argument is 1; with 0 that factor is 1.0.
  m.m_fKZ_TiGao = 1.4f;
  Calc c;
  c.Set_RongXuXiShu(&m, 0, 0, 0);
  EXPECT_FLOAT_EQ(c.m_fKc, 1.3f);
  EXPECT_FLOAT_EQ(c.m_fK0, 1.5f);
  EXPECT_FLOAT_EQ(c.m_fPianXin_JiDi, 0.25f);
  EXPECT_FLOAT_EQ(c.m_fPianXin_JieMian, 0.3f);
  EXPECT_FLOAT_EQ(c.m_fTiGao_Ya, 1.0f);
  EXPECT_FLOAT_EQ(c.m_fTiGao_PingJun, 1.0f);
  // The partial factors of the calculation base, in the option set's order,
  // whatever the engineer set them to.
  const CKHZ_Option kept = G_VAV_Option;
  const float partial[6] = {1.11f, 1.02f, 1.33f, 1.44f, 1.25f, 1.06f};
  // Six different values in slots 16 to 21 show a swap of any two factors, which the defaults
  // might hide.
  for (int i = 0; i < 6; ++i) G_VAV_Option.m_fValue[16 + i] = partial[i];
  c.Set_RongXuXiShu(&m, 0, 0, 0);
  const float got[6] = {c.m_fFX_QiangZhong, c.m_fFX_QiangZhong2, c.m_fFX_TuYaLi,
                        c.m_fFX_ShuiYaLi,   c.m_fFX_FuLi,        c.m_fFX_DiZhen};
  // The options are global, so they go back before the seismic checks below and later tests read
  // them. The factors were copied to got beforehand.
  G_VAV_Option = kept;
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(got[i], partial[i]) << i;

  c.Set_RongXuXiShu(&m, 1, 0, 0);
  EXPECT_FLOAT_EQ(c.m_fKc, 1.1f);
  EXPECT_FLOAT_EQ(c.m_fK0, 1.2f);
  EXPECT_FLOAT_EQ(c.m_fPianXin_JieMian, 0.4f);
  EXPECT_FLOAT_EQ(c.m_fTiGao_Ya, 1.5f);
  EXPECT_FLOAT_EQ(c.m_fTiGao_La, 1.0f);
  EXPECT_FLOAT_EQ(c.m_fTiGao_Jian, 1.0f);
  EXPECT_FLOAT_EQ(c.m_fTiGao_PingJun, 1.4f);
  // The choices 0 to 3 stand for 1/3, 1/4, 1/5 and 1/6 in the seismic case. The last one run
  // leaves 1/6 in the calculation, which the unknown choice after the loop must not change.
  const float limits[4] = {1.0f / 3, 0.25f, 0.2f, 1.0f / 6};
  for (int k = 0; k < 4; ++k) {
    m.m_nKZ_PianXin = k;
    c.Set_RongXuXiShu(&m, 1, 0, 0);
    EXPECT_FLOAT_EQ(c.m_fPianXin_JiDi, limits[k]) << k;
  }
  m.m_nKZ_PianXin = 9;  // unknown choice: the limit stays
  c.Set_RongXuXiShu(&m, 1, 0, 0);
  EXPECT_FLOAT_EQ(c.m_fPianXin_JiDi, 1.0f / 6);
}

TEST(AntiSlideCases, CasesWithoutEarthquakeStripItFromTheCopyOnly) {
  struct Row {
    int code, env, envAfter, lieDuAfter;
  };
  // For cases 0 and 1 a seismic site falls back by 2, from 2 to 0 and from 3 to 1, and the
  // intensity becomes 0. A site that is not seismic keeps even its intensity, as in the row with
  // case 1 and site 1. Case 2 and the unknown case 5 change nothing.
  const Row rows[] = {{0, 2, 0, 0}, {1, 3, 1, 0}, {2, 3, 3, 2}, {1, 1, 1, 2}, {5, 2, 2, 2}};
  for (const Row& r : rows) {
    CKHZ_PinwallZhuang m;
    m.m_nHuanJing = r.env, m.m_nLieDu = 2;
    Calc c;
    // The item handed in is itself changed, so a caller that still needs the earthquake values
    // must pass a working copy.
    c.Reset_h0_bDiZheng(r.code, &m, 0, 0, 0, 0);
    EXPECT_EQ(m.m_nHuanJing, r.envAfter) << r.code << " " << r.env;
    EXPECT_EQ(m.m_nLieDu, r.lieDuAfter) << r.code << " " << r.env;
  }
}

TEST(NetWaterPressure, BackLessFrontBelowTheLevels) {
  struct Row {
    float top, depth, back, front, factor, p;
  };
  // The point lies at top less depth, here 95. In the first row the back level 98 stands 3 m above
  // it and gives 30, the front level 96 gives 10, and the net 20 times 1.2 is 24. A level below
  // the point counts as 0, not as suction.
  const Row rows[] = {
      {100, 5, 98, 96, 1.2f, 24},   // 30 behind, 10 in front
      {100, 5, 90, 90, 1.0f, 0},    // both levels below the point
      {100, 5, 98, 98, 1.0f, 0},    // equal heads cancel
      {100, 5, 97, 80, 1.5f, 30},   // only the back level above
      {100, 5, 80, 97, 1.0f, -20},  // water in front only pushes back
  };
  for (const Row& r : rows) {
    // The start value -1 makes sure that a result of 0 has really been written.
    float p = -1;
    EXPECT_EQ(VAV_Get_pw(r.top, r.depth, r.back, r.front, &p, r.factor), 1);
    EXPECT_NEAR(p, r.p, 1e-4) << r.back << " " << r.front;
  }
}

TEST(NetWaterPressure, LoadPointsTakeItOnTheirInnerEndsFromTheStart) {
  const float z[4] = {0, 2, 4, 6};
  float a[4] = {}, b[4] = {};
  // Top at 0, water behind at -1, none in front: 10 (z - 1) below 1 m.
  VAV_AddWater_JiSuanNeiLi(0, 0, -1, -100, z, 4, a, b, 1.0f, 1);
  // At 2, 4 and 6 m the water stands 1, 3 and 5 m above the point, hence 10, 30 and 50. The last
  // point has no stretch after it, so its second value stays 0 although the pressure there is 50.
  const float wantA[4] = {0, 10, 30, 50}, wantB[4] = {0, 10, 30, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(a[i], wantA[i], 1e-4) << i;
    EXPECT_NEAR(b[i], wantB[i], 1e-4) << i;
  }
  // From 3 m with sign 0: points above are skipped, the rest take it off.
  float c[4] = {}, d[4] = {};
  VAV_AddWater_JiSuanNeiLi(0, 3, -1, -100, z, 4, c, d, 1.0f, 0);
  // The point at 2 m lies above the start of 3 m and gets nothing, although water of 10 stands
  // there.
  EXPECT_EQ(c[1], 0.0f);
  EXPECT_NEAR(c[2], -30, 1e-4);
  EXPECT_NEAR(d[2], -30, 1e-4);
  EXPECT_NEAR(c[3], -50, 1e-4);
  EXPECT_EQ(d[3], 0.0f);
}

TEST(ModuleOptions, SavedFileReadsBackAndADamagedOneKeepsTheValues) {
  suite_test::TempDir home("pilex_opt");
  const char* old = std::getenv("XDG_DATA_HOME");
  // The old value is copied at once, because the text getenv points to may be gone after setenv.
  // From then on old only tells whether the variable was set.
  const std::string saved = old ? old : "";
  // Sends the user's data folder to the temporary one, so that saving does not overwrite the
  // options of whoever runs the tests.
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  CKHZ_Option o;
  EXPECT_FLOAT_EQ(o.m_fValue[18], 1.2f);
  o.m_fValue[0] = 1.35f, o.m_fValue[21] = 1.3f;
  ASSERT_EQ(o.SaveData(), 1);
  const CString path = paths::UserDataFolder("Pilex") + "Pinwall.cfg";
  EXPECT_EQ(suite_test::ReadFile(path.GetString()).rfind("Varnoth PinwallZhuang Option File V1.0\n", 0), 0u);
  CKHZ_Option r;
  ASSERT_EQ(r.LoadData(), 1);
  EXPECT_FLOAT_EQ(r.m_fValue[0], 1.35f);
  EXPECT_FLOAT_EQ(r.m_fValue[21], 1.3f);

  // The heading is right and the first number, 1.5, can be read before the bad field comes. Slot 0
  // must still hold 1.3 afterwards, so nothing may be taken over until the whole line has been
  // read. The unnamed stream is closed at the end of this statement, before LoadData opens the
  // file.
  std::ofstream(path.GetString()) << "Varnoth PinwallZhuang Option File V1.0\n1.5,x,1,1,1,1,1,1,1,1\n";
  CKHZ_Option k;
  EXPECT_EQ(k.LoadData(), 0);
  EXPECT_FLOAT_EQ(k.m_fValue[0], 1.3f);
  std::ofstream(path.GetString()) << "Varnoth HoldfastQiang Option File V1.0\n1.5,1,1,1,1,1,1,1,1,1\n";
  EXPECT_EQ(k.LoadData(), 0);  // another module's options
  EXPECT_FLOAT_EQ(k.m_fValue[0], 1.3f);
  // A variable that was not set must be removed again; setting it to an empty text would not be
  // the same state.
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

}  // namespace
