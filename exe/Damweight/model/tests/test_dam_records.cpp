// The dam records, the defaults of both codes, copying a data set and the
// input routines the pages call.
#include <gtest/gtest.h>

#include <vector>

#include "dam_data.h"

TEST(DamDefaults, NewItemAndBothCodes) {
  CDamItem item;
  EXPECT_EQ(item.m_nCode, 0);
  const CDamData& e = item.m_ElectricData;
  const CDamData& w = item.m_WaterData;
  EXPECT_EQ(e.m_nCode, 0);
  EXPECT_EQ(w.m_nCode, 1);
  ASSERT_EQ(e.m_arrLayers.size(), 3u);
  EXPECT_FLOAT_EQ(e.m_arrLayers[0].m_fThick + e.m_arrLayers[1].m_fThick + e.m_arrLayers[2].m_fThick, 70);
  EXPECT_EQ(e.m_arrCombinations.size(), 6u);
  EXPECT_EQ(w.m_arrCombinations.size(), 6u);
  for (float f : w.m_pActionFactors) EXPECT_FLOAT_EQ(f, 1.0f);
  EXPECT_FLOAT_EQ(e.m_pActionFactors[6], 1.2f);
  EXPECT_EQ(e.m_pActionFactorNames[16], "地震作用");
  EXPECT_EQ(e.m_arrCombinations[0].m_szName, "持久状况-基本组合-正常蓄水位");
  EXPECT_EQ(w.m_arrCombinations[5].m_szName, "运用期-特殊组合2-正常蓄水位");
  EXPECT_FLOAT_EQ(w.m_arrCombinations[3].m_fCheckCoef[0], 1.05f);
  EXPECT_FLOAT_EQ(w.m_arrCombinations[3].m_fCheckCoef[3], 2.5f);
  EXPECT_FLOAT_EQ(e.m_arrCombinations[3].m_fCheckCoef[1], 1.8f);
  EXPECT_FLOAT_EQ(e.m_arrCombinations[4].m_fPsi, 0.85f);
}

// The choice texts the input pages show come from the data set itself, in
// both codes, and travel with a copy.
TEST(DamDefaults, NameTablesOfTheDataSet) {
  struct Case {
    const CString* table;
    std::vector<const char*> texts;
  };
  CDamItem item;
  for (CDamData* d : {static_cast<CDamData*>(&item.m_ElectricData), static_cast<CDamData*>(&item.m_WaterData)}) {
    const Case cases[] = {
        {d->m_strGradeNames, {"1级", "2级", "3级", "4级", "5级"}},
        {d->m_strSafetyClassNames, {"I级", "II级", "III级"}},
        {d->m_strDamTypeNames, {"实体重力坝", "宽缝重力坝", "空腹重力坝", "河床坝段", "岸坡坝段"}},
        {d->m_strExtraLoadKindNames, {"集中", "分布"}},
        {d->m_strUpliftOptionNames, {"无", "有", "无", "有"}},
        {d->m_strSiltOptionNames, {"无", "有"}},
        {d->m_strWaveOptionNames, {"无", "有"}},
        {d->m_strDamSiteNames, {"平原滨海地区", "丘陵平原地区", "内陆峡谷地区"}},
        {d->m_strIceKindNames, {"无", "静冰", "动冰"}},
        {d->m_strEarthOptionNames, {"无", "有"}},
        {d->m_strEarthPressureKindNames, {"主动土压力", "被动土压力", "静止土压力"}},
        {d->m_strPermeableNames, {"不透水", "透水"}},
        {d->m_strAtRestMethodNames, {"泊松比方法", "有效内摩擦角方法", "查表方法"}},
        {d->m_strIntensityNames, {"7", "8", "9"}},
        {d->m_strDownSeismicEarthNames, {"不计算", "按静止土压力方式计算"}},
        {d->m_strYesNoNames, {"否", "是"}},
        {d->m_strDrawNames, {"不画", "画"}},
        {d->m_strLabelNames, {"不标注", "标注"}},
    };
    for (const Case& c : cases)
      for (size_t i = 0; i < c.texts.size(); ++i) EXPECT_STREQ(c.table[i], c.texts[i]) << d->m_nCode << " " << i;
  }
  item.m_ElectricData.m_strDamSiteNames[2] = "峡谷";
  item.m_WaterData = item.m_ElectricData;
  EXPECT_STREQ(item.m_WaterData.m_strDamSiteNames[2], "峡谷");
  item.m_WaterData.SetDefault();
  EXPECT_STREQ(item.m_WaterData.m_strDamSiteNames[2], "内陆峡谷地区");
}

// Back to the defaults, a data set keeps the action factors it has (they are
// made once, with the set), and takes the electric-power combinations.
TEST(DamDefaults, SetDefaultKeepsTheFactorsOfTheSet) {
  CDamDataWaterCode w;
  w.m_fCrestElev = 300;
  w.m_pActionFactors[3] = 1.7f;
  w.m_pActionFactorNames[3] = "附加";
  w.SetDefault();
  EXPECT_FLOAT_EQ(w.m_fCrestElev, 120);
  EXPECT_EQ(w.m_nCode, 1);
  EXPECT_FLOAT_EQ(w.m_pActionFactors[3], 1.7f);
  EXPECT_FLOAT_EQ(w.m_pActionFactors[6], 1.0f);
  EXPECT_EQ(w.m_pActionFactorNames[3], "附加");
  EXPECT_EQ(w.m_arrCombinations[0].m_szName, "持久状况-基本组合-正常蓄水位");
  const CDamDataWaterCode copy(w);
  CDamDataWaterCode c2(copy);
  c2.SetDefault();
  EXPECT_FLOAT_EQ(c2.m_pActionFactors[3], 1.7f) << "a copied set has its factors too";
}

TEST(DamCombination, DefaultsAndTheirLines) {
  CDamLoadCombination fresh;
  EXPECT_EQ(fresh.m_szName, "荷载组合");
  EXPECT_FLOAT_EQ(fresh.m_fCheckCoef[5], 0.2f);
  for (int c : fresh.m_nCheck) EXPECT_EQ(c, 0);
  CDamLoadCombination c = fresh;
  c.SetDefault(6, 0);  // no such default: unchanged
  EXPECT_EQ(c.m_szName, "荷载组合");
  c.SetDefault(0, 0);
  FILE* fp = std::tmpfile();
  ASSERT_TRUE(fp);
  c.Write(fp);
  std::rewind(fp);
  char line[300];
  ASSERT_TRUE(std::fgets(line, sizeof line, fp));
  EXPECT_STREQ(line, " 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0,\n");
  std::fclose(fp);
  EXPECT_EQ(c.Write(nullptr), 0);
}

TEST(DamDeepSlide, CheckOfTheSurface) {
  struct Case {
    const char* what;
    void (*edit)(CDamDeepSlideSurface&);
    const char* message;
  } cases[] = {
      {"acceptable", [](CDamDeepSlideSurface&) {}, ""},
      {"AB at 90", [](CDamDeepSlideSurface& s) { s.m_fAngle[0] = 90; }, "滑动面AB与坝基面的水平夹角必须在0度和90度之间!"},
      {"AB just below 0", [](CDamDeepSlideSurface& s) { s.m_fAngle[0] = -0.00005f; }, ""},
      {"thrust at -90", [](CDamDeepSlideSurface& s) { s.m_fThrustAngle = -90; }, ""},
      {"thrust beyond 90", [](CDamDeepSlideSurface& s) { s.m_fThrustAngle = 90.5f; },
       "不平衡剩余推力作用与水平夹角必须在-90度和90度之间!"},
      {"A negative", [](CDamDeepSlideSurface& s) { s.m_fDist[0] = -1; }, "A点与坝踵的距离不能是负值"},
      {"DB uplift", [](CDamDeepSlideSurface& s) { s.m_fUpliftReduce[5] = -1; }, "滑动面DB的扬压力折减系数不能是负值"},
      {"weight factor", [](CDamDeepSlideSurface& s) { s.m_fWeightFactor = -1; }, "土体重力的作用系数不能是负值"},
  };
  for (const Case& c : cases) {
    CDamDeepSlideSurface s;
    c.edit(s);
    std::string msg = "x";
    EXPECT_EQ(s.Check(msg), *c.message ? 0 : 1) << c.what;
    EXPECT_EQ(msg, c.message) << c.what;
  }
}

TEST(DamCopy, TheCopyKeepsTheDestinationsCode) {
  CDamItem item;
  item.m_ElectricData.m_fCrestElev = 200;
  item.m_ElectricData.m_bSeismicInertiaOn = 1;
  item.m_ElectricData.SetDiZhenHZ_ai();
  ASSERT_GT(item.m_ElectricData.m_nSeismicSlices, 0);
  item.m_WaterData = item.m_ElectricData;
  EXPECT_EQ(item.m_WaterData.m_nCode, 1);
  EXPECT_FLOAT_EQ(item.m_WaterData.m_fCrestElev, 200);
  EXPECT_FLOAT_EQ(item.m_WaterData.m_pActionFactors[6], 1.2f);
  EXPECT_EQ(item.m_WaterData.m_arrCombinations[0].m_szName, "持久状况-基本组合-正常蓄水位");
  EXPECT_EQ(item.m_WaterData.m_nSeismicSlices, 0);
  EXPECT_TRUE(item.m_WaterData.m_pSliceAlpha.empty());
}

TEST(DamInputRoutines, GradeIntensityAndAtRestCoefficient) {
  struct Grade {
    int grade, cls;
    float importance;
  } grades[] = {{0, 0, 1.1f}, {1, 1, 1.0f}, {2, 1, 1.0f}, {3, 2, 0.9f}, {4, 2, 0.9f}, {7, 0, 1.1f}};
  for (const Grade& g : grades) {
    CDamData d;
    d.m_nDamGrade = g.grade;
    d.SetSafetyClassByGrade();
    EXPECT_EQ(d.m_nSafetyClass, g.cls) << g.grade;
    EXPECT_FLOAT_EQ(d.m_fImportance, g.importance) << g.grade;
    d.SetImportanceFactorByClass();
    EXPECT_FLOAT_EQ(d.m_fImportance, g.importance) << g.grade;
  }
  struct Intensity {
    int index;
    float accel;
  } intensities[] = {{0, 0.1f}, {1, 0.2f}, {2, 0.4f}, {5, 0.1f}};
  for (const Intensity& i : intensities) {
    CDamData d;
    d.m_nIntensity = i.index;
    d.SetSeismicAccelByIntensity();
    EXPECT_FLOAT_EQ(d.m_fSeismicAccel, i.accel);
  }
  CDamData d;
  d.m_nAtRestMethod[0] = 1;  // 1 - sin 30°
  d.m_nAtRestMethod[1] = 0;  // ν / (1 - ν) = 0.3 / 0.7
  d.m_fPoisson[1] = 0.3f;
  d.CalcAtRestEarthPressureCoef();
  EXPECT_NEAR(d.m_fAtRestCoef[0], 0.5f, 1e-5);
  EXPECT_NEAR(d.m_fAtRestCoef[1], 0.4286f, 1e-4);
  d.m_fPoisson[1] = 1.0f;
  d.CalcAtRestEarthPressureCoef();
  EXPECT_FLOAT_EQ(d.m_fAtRestCoef[1], 1e10f);
  d.m_nAtRestMethod[1] = 2;
  d.m_fAtRestCoef[1] = 0.55f;
  d.CalcAtRestEarthPressureCoef();
  EXPECT_FLOAT_EQ(d.m_fAtRestCoef[1], 0.55f);
}
