// The dam item file: both data sets written and read back whole, the older
// single-body file, refusals, and the result names.
#include <gtest/gtest.h>

#include <string>

#include "dam_data.h"
#include "drawkit3d/globals.h"
#include "suite/test_support.h"

namespace {

// A data set with a value other than its default in every stored member, and
// at least one record of every kind.
void Vary(CDamData& d, float s) {
  d.m_nDamGrade = 3;
  d.m_nSafetyClass = 2;
  d.m_nDamType = 1;
  d.m_fCrestWidth = 6.5f + s;
  d.m_fCrestElev = 121.25f;
  d.m_nSpare = 4;
  d.m_fDamHeight = 72.0f;
  d.m_arrLayers = {CDamLayer(12, 0, -0.75f), CDamLayer(60, 0.25f, -0.85f)};
  for (int c = 0; c < 4; ++c) {
    d.m_fWaterLevel[c][0] = 101.5f + c;
    d.m_fWaterLevel[c][1] = 70.25f + c;
    d.m_fWaterGamma[c] = 9.81f;
    d.m_fFetch[c] = 4000.0f + 10 * c;
    d.m_fFetchDepth[c] = 60.0f + c;
  }
  d.m_bCurtainDrain = d.m_bPumpedDrain = d.m_bDrainPipe = 1;
  d.m_fMainDrainPos = 6;
  d.m_fAuxDrainPos1 = 21;
  d.m_fAuxDrainPos2 = 31;
  d.m_fDrainPipePos = 2.5f;
  d.m_fSeepageCoef = 0.3f;
  d.m_fMainUpliftCoef = 0.25f;
  d.m_fResidualUpliftCoef = 0.45f;
  d.m_fPipeSeepageCoef = 0.15f;
  d.m_bSilt = 0;
  d.m_fSiltTopElev = 61;
  d.m_fSiltGammaBuoyant = 7;
  d.m_fSiltGamma = 17;
  d.m_fSiltPhi = 16;
  d.m_fSiltThickness = 6;
  d.m_bWave = 0;
  d.m_nDamSite = 2;
  d.m_fWindSpeed50 = 30;
  d.m_fWindSpeedMean = 20;
  d.m_fBottomSlope = 0.02f;
  d.m_nIceKind = 2;
  d.m_nIceSpare = 1;
  d.m_fIceThickness = 0.7f;
  d.m_fStaticIcePressure = 197.5f;
  d.m_fIceGamma = 9.2f;
  d.m_fIceFloeSpeed = 0.6f;
  d.m_fIceFloeThickness = 0.4f;
  d.m_fIceFloeArea = 0.2f;
  d.m_fIceStrength = 0.45f;
  d.m_fIceActionLength = 1.5f;
  for (int s2 = 0; s2 < 2; ++s2) {
    d.m_bFill[s2] = s2;
    d.m_fFillTopElev[s2] = 56.0f + s2;
    d.m_fFillThickness[s2] = 4.0f + s2;
    d.m_fFillGamma[s2] = 19;
    d.m_fFillGammaBuoyant[s2] = 9;
    d.m_nEarthPressureKind[s2] = s2;
    d.m_fEarthPressureCoef[s2] = 0.45f;
    d.m_fEarthPressureCorr[s2] = 1.1f;
    d.m_fFillDelta[s2] = 12;
    d.m_fFillPhi[s2] = 28;
    d.m_nFillPermeable[s2] = 0;
    d.m_nAtRestMethod[s2] = 2 - s2;
    d.m_fPoisson[s2] = 0.35f;
    d.m_fEffectivePhi[s2] = 32;
    d.m_fAtRestCoef[s2] = 0.47f;
  }
  d.m_bSeismic = 0;
  d.m_nIntensity = 2;
  d.m_fSeismicAccel = 0.4f;
  d.m_fSeismicReduction = 0.3f;
  d.m_fSeismicLayerThickness = 4;
  d.m_nSeismicMaxLayers = 30;
  d.m_fSeismicEarthCoef = 0.3f;
  d.m_fSeismicEarthCorr = 1.2f;
  d.m_nDownSeismicEarth = 1;
  d.m_fSeismicSpare = 8;
  CDamEquipment e;
  e.m_fWeight = 1200;
  e.m_fX = 3;
  e.m_fY = -2;
  d.m_arrEquipment = {e};
  CDamExtraLoad p, q;
  p.m_fQ1 = 100;
  p.m_fAngle = 0;
  p.m_fX1 = 1;
  p.m_fY1 = -5;
  q.m_nKind = 1;
  q.m_fQ1 = 10;
  q.m_fQ2 = 30;
  q.m_fX1 = 0;
  q.m_fY1 = -10;
  q.m_fX2 = 0;
  q.m_fY2 = -30;
  d.m_arrExtraLoads = {p, q};
  d.m_arrCombinations[2].m_nSwitch[4] = 99;
  d.m_arrCombinations[2].m_nSwitch[0] = -9;
  d.m_arrCombinations[3].m_nCheck[8] = 0;
  d.m_arrCombinations[1].m_szName = "自定义组合";
  for (int i = 0; i < 17; ++i) d.m_pActionFactors[i] = 1.0f + 0.05f * static_cast<float>(i);
  d.m_fConcreteGamma = 24.5f;
  d.m_fConcreteTensile = 1.8f;
  d.m_fConcreteCompressive = 19;
  d.m_fRockCompressive = 110;
  d.m_fJointFriction = 1.05f;
  d.m_fJointCohesion = 1.1f;
  d.m_fBaseFriction = 1.2f;
  d.m_fBaseCohesion = 1.0f;
  d.m_fRockFriction = 1.3f;
  d.m_fRockCohesion = 1.6f;
  for (int i = 0; i < 9; ++i) d.m_fSeismicIncrease[i] = 1.1f + 0.01f * static_cast<float>(i);
  for (int i = 0; i < 4; ++i) {
    d.m_fMatFactorFriction[i] = 1.25f + 0.1f * static_cast<float>(i);
    d.m_fMatFactorCohesion[i] = 2.9f + 0.1f * static_cast<float>(i);
  }
  d.m_fMatFactorConcreteCompressive = 1.45f;
  d.m_fMatFactorConcreteTensile = 1.55f;
  d.m_fMatFactorRockCompressive = 1.75f;
  for (int i = 0; i < 6; ++i) d.m_fStructCoef[i] = 1.1f + 0.1f * static_cast<float>(i);
  d.m_fImportance = 0.9f;
  d.m_fGridHeight = 15;
  d.m_fGridWidth = 12;
  d.m_nGridMaxRows = 40;
  d.m_bDrawGrid = 0;
  d.m_bLabelStress = 0;
  d.m_bDrawContours = 0;
  d.m_fContourStep = 50;
  d.m_arrCheckSections[0] = {72};
  d.m_arrCheckSections[3] = {10, 20.127f, 30, 40, 50, 60};
  CDamDeepSlideSurface ds;
  ds.m_szName = "滑面一";
  ds.m_fDist[0] = 5;
  ds.m_fDist[1] = 40;
  ds.m_fAngle[0] = 10;
  ds.m_fAngle[1] = 15;
  ds.m_fFriction[0] = 0.8f;
  ds.m_fFriction[1] = 0.9f;
  ds.m_fCohesion[0] = 0.5f;
  ds.m_fCohesion[1] = 0.6f;
  for (int i = 0; i < 6; ++i) ds.m_fUpliftReduce[i] = 0.1f * static_cast<float>(i + 1);
  ds.m_fThrustAngle = 5;
  ds.m_fGamma = 25;
  ds.m_fUpliftFactor = 1.1f;
  ds.m_fWeightFactor = 0.9f;
  d.m_arrDeepSlides = {ds};
}

struct DamFileRun : ::testing::Test {
  suite_test::TempDir dir{"damweight_file"};
  std::string Path(const char* name) const { return dir.File(name); }
};

}  // namespace

TEST_F(DamFileRun, WriteReadWriteIsByteIdenticalForBothDataSets) {
  CDamItem item;
  item.m_nCode = 1;
  Vary(item.m_ElectricData, 0.0f);
  Vary(item.m_WaterData, 1.0f);
  item.SetFileName("坝段1");
  ASSERT_EQ(item.SaveData(Path("a.QDW")), 1);
  CDamItem back;
  const int open = JS_OpenFileNum;
  ASSERT_EQ(back.LoadData(Path("a.QDW")), 1) << back.m_strLastError;
  ASSERT_EQ(back.SaveData(Path("b.QDW")), 1);
  EXPECT_EQ(JS_OpenFileNum, open) << "reading and writing give their files back";
  const std::string a = suite_test::ReadFile(Path("a.QDW")), b = suite_test::ReadFile(Path("b.QDW"));
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.rfind("AQUAVERN_RUANJIAN_Damweight_V20\n", 0), 0u);
  EXPECT_EQ(back.m_nCode, 1);
  EXPECT_EQ(back.m_WaterData.m_nCode, 1);
  EXPECT_EQ(back.m_ElectricData.m_nCode, 0);
}

// Every stored value comes back; the members the file does not carry keep
// what the reading item held before, in both data sets.
TEST_F(DamFileRun, EveryStoredValueComesBackTheOthersKeepTheirValues) {
  CDamItem item;
  Vary(item.m_ElectricData, 0.0f);
  Vary(item.m_WaterData, 1.0f);
  ASSERT_EQ(item.SaveData(Path("a.QDW")), 1);
  const std::string text = suite_test::ReadFile(Path("a.QDW"));
  EXPECT_EQ(text.find("\xb2\xb9\xb3\xe4"), std::string::npos) << "no line beyond the deep sliding surfaces";
  CDamItem back;
  for (CDamData* h : {static_cast<CDamData*>(&back.m_ElectricData), static_cast<CDamData*>(&back.m_WaterData)}) {
    h->m_fFetch[3] = 777;
    h->m_fFetchDepth[3] = 66;
    h->m_nAtRestMethod[1] = 2;
    h->m_fPoisson[0] = 0.45f;
    h->m_fAtRestCoef[0] = 0.61f;
    h->m_nIntensity = 1;
    h->m_fMatFactorFriction[3] = 9;
  }
  ASSERT_EQ(back.LoadData(Path("a.QDW")), 1) << back.m_strLastError;
  for (const CDamData* d : {static_cast<const CDamData*>(&back.m_ElectricData),
                            static_cast<const CDamData*>(&back.m_WaterData)}) {
    // not carried: as held
    EXPECT_FLOAT_EQ(d->m_fFetch[3], 777);
    EXPECT_FLOAT_EQ(d->m_fFetchDepth[3], 66);
    EXPECT_EQ(d->m_nAtRestMethod[1], 2);
    EXPECT_EQ(d->m_nAtRestMethod[0], 0);
    EXPECT_EQ(d->m_nFillPermeable[0], 1);
    EXPECT_FLOAT_EQ(d->m_fPoisson[0], 0.45f);
    EXPECT_FLOAT_EQ(d->m_fEffectivePhi[0], 30);
    EXPECT_FLOAT_EQ(d->m_fAtRestCoef[0], 0.61f);
    EXPECT_EQ(d->m_nIntensity, 1);
    EXPECT_FLOAT_EQ(d->m_fSeismicEarthCorr, 1.0f);
    EXPECT_FLOAT_EQ(d->m_fMatFactorFriction[3], 9);
    EXPECT_FLOAT_EQ(d->m_fMatFactorCohesion[3], 3.4f);
    // carried
    EXPECT_FLOAT_EQ(d->m_fFetch[2], 4020);
    EXPECT_FLOAT_EQ(d->m_fMatFactorFriction[2], 1.45f);
    EXPECT_EQ(d->m_arrCombinations[2].m_nSwitch[0], -9);
    EXPECT_EQ(d->m_arrCombinations[2].m_nSwitch[4], 99);
    EXPECT_EQ(d->m_arrCombinations[1].m_szName, "自定义组合");
    EXPECT_FLOAT_EQ(d->m_arrCheckSections[3][1], 20.13f);  // depths keep two decimals
    EXPECT_EQ(d->m_arrCheckSections[3].size(), 6u);
    EXPECT_EQ(d->m_arrLayers.size(), 2u);
    ASSERT_EQ(d->m_arrExtraLoads.size(), 2u);
    EXPECT_FLOAT_EQ(d->m_arrExtraLoads[1].m_fQ2, 30);
    ASSERT_EQ(d->m_arrDeepSlides.size(), 1u);
    EXPECT_EQ(d->m_arrDeepSlides[0].m_szName, "滑面一");
    EXPECT_FLOAT_EQ(d->m_arrDeepSlides[0].m_fUpliftReduce[5], 0.6f);
  }
  EXPECT_FLOAT_EQ(back.m_WaterData.m_fCrestWidth, 7.5f);
}

// Reading into an item that held other input: every value the file carries is
// the file's (writing the item again gives the file byte for byte, so no value
// of the earlier item survives in a list, a record or a plain member), and
// what the file does not carry is what the item held.
TEST_F(DamFileRun, ReadingOverOtherInputTakesEveryCarriedValueFromTheFile) {
  struct Case {
    const char* name;
    bool fileVaried, readerVaried;
  } cases[] = {{"plain file over varied item", false, true}, {"varied file over plain item", true, false}};
  for (const Case& c : cases) {
    CDamItem source;
    if (c.fileVaried) {
      Vary(source.m_ElectricData, 0.0f);
      Vary(source.m_WaterData, 1.0f);
    }
    source.SetFileName("S");
    ASSERT_EQ(source.SaveData(Path("src.QDW")), 1) << c.name;
    CDamItem reader;
    reader.m_nCode = 1;
    int set = 0;
    for (CDamData* d : {static_cast<CDamData*>(&reader.m_ElectricData), static_cast<CDamData*>(&reader.m_WaterData)}) {
      if (c.readerVaried) Vary(*d, 2.0f + static_cast<float>(set));
      // more records than the file holds, so a list that is not emptied shows
      d->m_arrLayers.push_back(CDamLayer(3, 0.1f, -0.2f));
      d->m_arrEquipment.resize(3);
      d->m_arrCombinations.resize(9);
      d->m_arrCheckSections[5] = {1, 2, 3, 4, 5, 6, 7};
      d->m_arrDeepSlides.resize(2);
      // not carried by the file
      d->m_fFetch[3] = 611;
      d->m_fFetchDepth[3] = 44;
      d->m_nFillPermeable[0] = 0;
      d->m_nAtRestMethod[0] = 1;
      d->m_fPoisson[1] = 0.41f;
      d->m_fEffectivePhi[1] = 27;
      d->m_fAtRestCoef[1] = 0.55f;
      d->m_nIntensity = 2;
      d->m_fSeismicEarthCorr = 1.3f;
      d->m_fMatFactorFriction[3] = 7;
      d->m_fMatFactorCohesion[3] = 8;
      d->m_strDamTypeNames[0] = "自定类型";
      d->m_nWaterCase = 3;
      ++set;
    }
    reader.SetFileName("R");
    ASSERT_EQ(reader.LoadData(Path("src.QDW")), 1) << c.name << ": " << reader.m_strLastError;
    ASSERT_EQ(reader.SaveData(Path("again.QDW")), 1) << c.name;
    EXPECT_EQ(suite_test::ReadFile(Path("again.QDW")), suite_test::ReadFile(Path("src.QDW"))) << c.name;
    EXPECT_EQ(reader.m_nCode, 0) << c.name;
    EXPECT_EQ(reader.m_ElectricData.m_nCode, 0) << c.name;
    EXPECT_EQ(reader.m_WaterData.m_nCode, 1) << c.name;
    for (const CDamData* d : {static_cast<const CDamData*>(&reader.m_ElectricData),
                              static_cast<const CDamData*>(&reader.m_WaterData)}) {
      EXPECT_FLOAT_EQ(d->m_fFetch[3], 611) << c.name;
      EXPECT_FLOAT_EQ(d->m_fFetchDepth[3], 44) << c.name;
      EXPECT_EQ(d->m_nFillPermeable[0], 0) << c.name;
      EXPECT_EQ(d->m_nAtRestMethod[0], 1) << c.name;
      EXPECT_FLOAT_EQ(d->m_fPoisson[1], 0.41f) << c.name;
      EXPECT_FLOAT_EQ(d->m_fEffectivePhi[1], 27) << c.name;
      EXPECT_FLOAT_EQ(d->m_fAtRestCoef[1], 0.55f) << c.name;
      EXPECT_EQ(d->m_nIntensity, 2) << c.name;
      EXPECT_FLOAT_EQ(d->m_fSeismicEarthCorr, 1.3f) << c.name;
      EXPECT_FLOAT_EQ(d->m_fMatFactorFriction[3], 7) << c.name;
      EXPECT_FLOAT_EQ(d->m_fMatFactorCohesion[3], 8) << c.name;
      EXPECT_EQ(std::string(d->m_strDamTypeNames[0].GetString()), "自定类型") << c.name;
      EXPECT_EQ(d->m_nWaterCase, 3) << c.name;
    }
  }
}

// A file saved by an earlier build, with one more line after the deep sliding
// surfaces of each body, still opens; that line changes nothing.
TEST_F(DamFileRun, EarlierFilesWithTheirExtraLineStillOpen) {
  CDamItem plain;
  Vary(plain.m_ElectricData, 0.0f);
  plain.SetFileName("E1");
  ASSERT_EQ(plain.SaveData(Path("a.QDW")), 1);
  std::string text = suite_test::ReadFile(Path("a.QDW"));
  // the extra heading and line of both bodies, just before the next body and
  // before the result list
  const std::string extra =
      "##\xb2\xb9\xb3\xe4\xca\xfd\xbe\xdd\n\xb2\xb9\xb3\xe4\xca\xfd\xbe\xdd,5300.000,  80.000,   0,   0,   2,   "
      "2,   0.100,   0.100,  40.000,  40.000,   0.900,   0.900,   2,   1.500,   1.900,   3.900\n";
  const std::string body = "##AQUAVERN_RUANJIAN_Damweight_V10";
  const size_t second = text.find(body, text.find(body) + 1);
  ASSERT_NE(second, std::string::npos);
  text.insert(second, extra);
  const size_t block = text.find("##JsBaseData,");
  ASSERT_NE(block, std::string::npos);
  text.insert(block, extra);
  suite_test::WriteFile(Path("old.QDW"), text);
  CDamItem held;
  ASSERT_EQ(held.LoadData(Path("old.QDW")), 1) << held.m_strLastError;
  EXPECT_EQ(held.GetResultNum(), plain.GetResultNum());
  EXPECT_EQ(held.m_ElectricData.m_nAtRestMethod[0], 0);
  EXPECT_EQ(held.m_ElectricData.m_nIntensity, 0);
  EXPECT_FLOAT_EQ(held.m_ElectricData.m_fMatFactorFriction[3], 1.5f);
  EXPECT_FLOAT_EQ(held.m_ElectricData.m_fCrestWidth, 6.5f);
  EXPECT_EQ(held.m_WaterData.m_nFillPermeable[1], 1);
  EXPECT_EQ(held.m_WaterData.m_arrCombinations.size(), 6u);
}

// Values are read by their commas, so one wider than its nine-character cell
// reads back whole.
TEST_F(DamFileRun, WideCellsReadBackWhole) {
  CDamItem item;
  item.m_ElectricData.m_pActionFactors[1] = 1e10f;
  item.m_ElectricData.m_pActionFactors[2] = 0.95f;
  item.m_ElectricData.m_arrCheckSections[8] = {123456.78f, 5};
  item.m_ElectricData.m_arrCombinations[0].m_nSwitch[1] = 123;
  ASSERT_EQ(item.SaveData(Path("a.QDW")), 1);
  CDamItem back;
  ASSERT_EQ(back.LoadData(Path("a.QDW")), 1);
  EXPECT_FLOAT_EQ(back.m_ElectricData.m_pActionFactors[1], 1e10f);
  EXPECT_FLOAT_EQ(back.m_ElectricData.m_pActionFactors[2], 0.95f);
  EXPECT_FLOAT_EQ(back.m_ElectricData.m_arrCheckSections[8][0], 123456.78f);
  EXPECT_FLOAT_EQ(back.m_ElectricData.m_arrCheckSections[8][1], 5);
  EXPECT_EQ(back.m_ElectricData.m_arrCombinations[0].m_nSwitch[1], 123);
  EXPECT_EQ(back.m_ElectricData.m_arrCombinations[0].m_nSwitch[2], 1);
}

TEST_F(DamFileRun, OlderSingleBodyFileSetsCodeZeroAndKeepsTheWaterSet) {
  CDamData body;
  body.m_fCrestElev = 250;
  FILE* fp = std::fopen(Path("v10.QDW").c_str(), "w");
  ASSERT_TRUE(fp);
  std::fprintf(fp, "AQUAVERN_RUANJIAN_Damweight_V10\n");
  body.SaveToFile(fp);
  CJsBaseData base;
  base.SaveData(fp);
  std::fclose(fp);
  CDamItem item;
  item.m_nCode = 1;
  item.m_WaterData.m_fCrestElev = 333;
  ASSERT_EQ(item.LoadData(Path("v10.QDW")), 1) << item.m_strLastError;
  EXPECT_EQ(item.m_nCode, 0);
  EXPECT_FLOAT_EQ(item.m_ElectricData.m_fCrestElev, 250);
  EXPECT_FLOAT_EQ(item.m_WaterData.m_fCrestElev, 333);
}

TEST_F(DamFileRun, ForeignDamagedAndMissingFilesLeaveTheItemAsItWas) {
  CDamItem good;
  Vary(good.m_ElectricData, 0);
  ASSERT_EQ(good.SaveData(Path("good.QDW")), 1);
  const std::string text = suite_test::ReadFile(Path("good.QDW"));
  suite_test::WriteFile(Path("v30.QDW"), "AQUAVERN_RUANJIAN_Damweight_V30\n" + text.substr(text.find('\n') + 1));
  suite_test::WriteFile(Path("cut.QDW"), text.substr(0, text.size() / 2));
  struct Case {
    const char* file;
    const char* words;
  } cases[] = {{"v30.QDW", "文件标识错误"}, {"cut.QDW", "数据文件"}, {"none.QDW", "文件打不开"}};
  for (const Case& c : cases) {
    CDamItem item;
    item.m_nCode = 1;
    item.m_ElectricData.m_fCrestElev = 77;
    const int open = JS_OpenFileNum;
    EXPECT_EQ(item.LoadData(Path(c.file)), 0) << c.file;
    EXPECT_EQ(JS_OpenFileNum, open) << c.file;
    EXPECT_NE(item.m_strLastError.find(c.words), std::string::npos) << c.file << ": " << item.m_strLastError;
    EXPECT_EQ(item.m_nCode, 1) << c.file;
    EXPECT_FLOAT_EQ(item.m_ElectricData.m_fCrestElev, 77) << c.file;
    EXPECT_EQ(item.m_ElectricData.m_arrLayers.size(), 3u) << c.file;
  }
}

TEST(DamResultNames, EntriesFollowTheCombinationsSelectedForStresses) {
  struct Case {
    int selected;
    int entries;
  } cases[] = {{0, 1}, {6, 7}, {12, 13}, {35, 30}};
  for (const Case& c : cases) {
    CDamItem item;
    CDamData& d = item.m_ElectricData;
    d.m_arrCombinations.assign(static_cast<size_t>(std::max(c.selected, 1)) + 2, CDamLoadCombination());
    for (size_t i = 0; i < d.m_arrCombinations.size(); ++i) {
      d.m_arrCombinations[i].m_szName = "组合" + std::to_string(i);
      // the first two are left out, so the entries count only the selected ones
      d.m_arrCombinations[i].m_nCheck[8] = i >= 2 && static_cast<int>(i) < c.selected + 2 ? 1 : 0;
    }
    item.SetFileName("D1");
    ASSERT_EQ(item.GetResultNum(), c.entries) << c.selected;
    EXPECT_STREQ(item.GetDxfFileName(0), "D1_JG.DXF");
    EXPECT_STREQ(item.GetRtfFileName(0), "D1_JG.RTF");
    EXPECT_STREQ(item.GetResultTitle(0), "计算简图");
    if (c.entries > 1) {
      EXPECT_STREQ(item.GetDxfFileName(1), "D1_01.DXF");
      EXPECT_STREQ(item.GetChgFileName(1), "D1_01.CST");
      EXPECT_STREQ(item.GetRtfFileName(1), "D1_JG.RTF");
      EXPECT_STREQ(item.GetResultTitle(1), "应力云图--组合2");
    }
    if (c.entries >= 13) {
      EXPECT_STREQ(item.GetDxfFileName(9), "D1_09.DXF");
      EXPECT_STREQ(item.GetDxfFileName(10), "D1_10.DXF");
      EXPECT_STREQ(item.GetChgFileName(12), "D1_12.CST");
    }
    if (c.entries == 30) {
      EXPECT_STREQ(item.GetDxfFileName(29), "D1_29.DXF");
    }
  }
}

TEST(DamResultNames, TheItemTakesTheListOfTheChosenCode) {
  CDamItem item;
  for (CDamLoadCombination& c : item.m_WaterData.m_arrCombinations) c.m_nCheck[8] = 0;
  item.m_nCode = 1;
  item.SetFileName("W");
  EXPECT_EQ(item.GetResultNum(), 1);
  item.m_nCode = 0;
  item.SetFileName("W");
  EXPECT_EQ(item.GetResultNum(), 7);
  EXPECT_STREQ(item.GetResultTitle(6), "应力云图--偶然状况-偶然组合-地震");
}
