// The soft-soil item file: round trips, files of the older layouts, damaged
// and foreign files, and the result list.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "items/SoftSoilData.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

namespace {

std::string Fixture(const char* name) { return std::string(SUITE_TEST_DATA) + name; }

// Collects the message boxes shown while it lives; every box answers OK.
class BoxRecorder {
 public:
  BoxRecorder() {
    m_previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      m_texts.push_back(text.GetString());
      return IDOK;
    });
  }
  ~BoxRecorder() { SetMessageBoxHandler(m_previous); }
  const std::vector<std::string>& Texts() const { return m_texts; }

 private:
  MessageBoxHandler m_previous;
  std::vector<std::string> m_texts;
};

std::string Saved(CSoftSoilData& d, const TempDir& dir, const char* name) {
  const std::string path = dir.File(name);
  EXPECT_EQ(d.SaveFile(path.c_str()), 1);
  return ReadFile(path);
}

// An item with every list in use, so that each section carries values of its own.
void FillEverything(CSoftSoilData& d) {
  d.m_strName = "软基实例";
  d.m_nSlideDir = 2;
  d.m_nSurchargeCount = 2;
  d.m_aSurcharges[1].m_fValue = 35.5f;
  d.m_aSurcharges[1].m_bStability = 0;
  d.m_nEmbLayerCount = 3;
  d.m_aEmbLayers[2].m_fThick = 0.3f;
  d.m_nGroundLayerCount = 4;
  CFenbedTuCeng& g = d.m_aGroundLayers[1];
  g.m_aSamples.SetSize(3);
  CFenbedTuCengSample& s = g.m_aSamples[2];
  s.m_strLabel = "ZK2-淤泥";
  s.m_nPressureNum = 16;
  for (int j = 0; j < 16; ++j) {
    s.m_fP[j] = 25.0f * (j + 1);
    s.m_fe[j] = 1.2f - 0.02f * j;
    s.m_fav[j] = 0.9f - 0.01f * j;
  }
  s.m_fCv = 3.25f;
  d.m_nStageCount = 3;
  d.m_fStageTime[2][0] = 20;
  d.m_fStageTime[2][1] = 22;
  d.m_bShallow = 1;
  d.m_ShallowLayer.m_fThick = 1.5f;
  d.m_bGeogrid = 1;
  d.m_nGeogridCount = 3;
  d.m_nGridExtent[2] = 2;
  d.m_bDrains = d.m_bGranular = d.m_bCementSoil = d.m_bVacuum = d.m_bRigidPiles = 1;
  d.m_nDrainZones = d.m_nGranularZones = 2;
  d.m_nCementZones = d.m_nRigidZones = 3;
  d.m_aDrainZones[1].m_fSpacing = 1.2f;
  d.m_aDrainZones[1].m_fSmearPerm = 0.05f;
  d.m_aGranularZones[1].m_fPhi = 36.0f;
  d.m_aCementZones[2].m_fBodyStrength = 1800.0f;
  d.m_aCementZones[2].m_fRa = 420.0f;
  d.m_aRigidZones[2].m_fSpreadAngle = 12.0f;
  d.m_aRigidZones[2].m_nPileType = kPileBored;
  d.m_aRigidZones[0].m_fValue3 = 1.25f;
  d.m_Vacuum.m_fPressure = 80.0f;
  d.m_fBearPara11 = 180.0f;
  d.m_nBearPara7 = 1;
  d.m_bEps = 1;
  d.BuildEpsStack();
  d.m_aLoads2.Add(LoadStripRec{1, 2, kEpsBlock, 1.7f, 20, 1});
  d.m_bFoamSoil = 1;
  d.m_FoamLayer.m_fGama = 6.5f;
  d.m_fQuakeAh[4] = 0.45f;
  d.m_nPostRefStart = 0;
  d.m_nComplexReserved = 1;
  d.m_fMsY = 0.02f;
  d.SetResultFiles("&ZQ_0003");
}

}  // namespace

TEST(SoftSoilFile, DefaultItemWritesReadsAndWritesTheSameBytes) {
  TempDir dir("softsoil");
  CSoftSoilData first;
  const std::string bytes = Saved(first, dir, "a.zq");
  ASSERT_EQ(bytes.rfind("Fenbed_V40\n", 0), 0u);

  CSoftSoilData second;
  second.m_fLayerSpread[3] = 40;  // not in the file: a read item keeps its own
  ASSERT_EQ(second.LoadFile(dir.File("a.zq").c_str()), 1);
  EXPECT_EQ(second.GetFileName(), CString(dir.File("a.zq").c_str()));
  EXPECT_EQ(Saved(second, dir, "b.zq"), bytes);
  EXPECT_EQ(second.m_nGroundLayerCount, 3);
  EXPECT_FLOAT_EQ(second.m_fStageFill[1], 0.7f);

  CSoftSoilData fresh;
  ASSERT_EQ(fresh.LoadFile(dir.File("a.zq").c_str()), 1);
  EXPECT_FLOAT_EQ(fresh.m_fLayerSpread[3], 15.0f);
  EXPECT_FLOAT_EQ(fresh.m_fLayerRaise[61], 1.1f);
}

TEST(SoftSoilFile, EveryStoredFieldSurvivesARoundTrip) {
  TempDir dir("softsoil");
  CSoftSoilData d;
  FillEverything(d);
  const std::string bytes = Saved(d, dir, "full.zq");

  CSoftSoilData r;
  ASSERT_EQ(r.LoadFile(dir.File("full.zq").c_str()), 1);
  EXPECT_EQ(Saved(r, dir, "again.zq"), bytes);

  // Sixteen pressure steps come back (the table takes 16; the file once kept 10).
  const CFenbedTuCengSample& s = r.m_aGroundLayers[1].m_aSamples[2];
  ASSERT_EQ(s.m_nPressureNum, 16);
  EXPECT_FLOAT_EQ(s.m_fP[15], 400.0f);
  EXPECT_FLOAT_EQ(s.m_fe[15], 1.2f - 0.02f * 15);
  EXPECT_FLOAT_EQ(s.m_fav[15], 0.9f - 0.01f * 15);
  EXPECT_EQ(s.m_strLabel, CString("ZK2-淤泥"));
  EXPECT_FLOAT_EQ(s.m_fCv, 3.25f);  // current units: no conversion

  EXPECT_EQ(r.m_nSlideDir, 2);
  EXPECT_EQ(r.m_aSurcharges[1].m_bStability, 0);
  EXPECT_EQ(r.m_nCementZones, 3);
  EXPECT_FLOAT_EQ(r.m_aCementZones[2].m_fBodyStrength, 1800.0f);
  EXPECT_FLOAT_EQ(r.m_aCementZones[2].m_fRa, 420.0f);
  EXPECT_FLOAT_EQ(r.m_aRigidZones[2].m_fSpreadAngle, 12.0f);
  EXPECT_EQ(r.m_aRigidZones[2].m_nPileType, kPileBored);
  EXPECT_FLOAT_EQ(r.m_aRigidZones[0].m_fValue3, 1.25f);
  EXPECT_FLOAT_EQ(r.m_aDrainZones[1].m_fSmearPerm, 0.05f);
  EXPECT_FLOAT_EQ(r.m_Vacuum.m_fPressure, 80.0f);
  EXPECT_EQ(r.m_nBearPara7, 1);
  EXPECT_EQ(r.m_aLoads.GetSize(), d.m_aLoads.GetSize());
  ASSERT_EQ(r.m_aLoads2.GetSize(), 1);
  EXPECT_EQ(r.m_aLoads2[0].kind, kEpsBlock);
  EXPECT_EQ(r.m_nComplexReserved, 1);
  EXPECT_EQ(r.m_strName, CString("软基实例"));
  ASSERT_EQ(r.GetResultNum(), d.GetResultNum());
  EXPECT_EQ(r.GetResultTitle(2), CString("真空预压结束时盆形沉降简图"));
  EXPECT_EQ(r.GetDxfFileName(2), CString("&ZQ_0003_CJ9_JT.DXF"));

  // Texts are stored in GBK.
  EXPECT_NE(bytes.find(enc::Utf8ToGbk("ZK2-淤泥")), std::string::npos);
}

TEST(SoftSoilFile, FullFormZoneLinesWinOverTheShortForm) {
  TempDir dir("softsoil");
  CSoftSoilData d;
  d.m_nCementZones = 2;
  d.m_aCementZones[1].m_fRa = 321.0f;
  std::string bytes = Saved(d, dir, "z.zq");
  // The short-form line of zone 1 (after the granular zones) claims another Ra.
  const std::string shortForm = "20.000000,15.000000,40.000000,30.000000,321.000000,1.000000,2000.000000\n";
  const size_t at = bytes.find(shortForm);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, shortForm.size(), "20.000000,15.000000,40.000000,30.000000,999.000000,1.000000,2000.000000\n");
  WriteFile(dir.File("z.zq"), bytes);

  CSoftSoilData r;
  ASSERT_EQ(r.LoadFile(dir.File("z.zq").c_str()), 1);
  EXPECT_FLOAT_EQ(r.m_aCementZones[1].m_fRa, 321.0f);
}

TEST(SoftSoilFile, TagDoesNotDecideTheLayout) {
  TempDir dir("softsoil");
  CSoftSoilData d;
  FillEverything(d);
  std::string bytes = Saved(d, dir, "v.zq");
  bytes.replace(0, std::string("Fenbed_V40").size(), "Fenbed_V10");
  WriteFile(dir.File("v10.zq"), bytes);
  CSoftSoilData r;
  ASSERT_EQ(r.LoadFile(dir.File("v10.zq").c_str()), 1);
  EXPECT_EQ(r.m_aGroundLayers[1].m_aSamples[2].m_nPressureNum, 16);
  EXPECT_EQ(r.m_nRigidZones, 3);
}

// ---- files of the older layouts ------------------------------------------------

TEST(SoftSoilFile, OldestLayoutWithOneLineLayersAndSharedPressures) {
  BoxRecorder boxes;
  CSoftSoilData d;
  ASSERT_EQ(d.LoadFile(Fixture("zq_v10_oneline.zq").c_str()), 1);
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_FLOAT_EQ(d.m_fEmbHeight, 6.0f);
  EXPECT_EQ(d.m_nSlideDir, 0);
  // The surcharge line without the marker keeps the default flags.
  ASSERT_EQ(d.m_nSurchargeCount, 1);
  EXPECT_FLOAT_EQ(d.m_aSurcharges[0].m_fValue, 30.0f);
  EXPECT_EQ(d.m_aSurcharges[0].m_bSettlement, 1);
  EXPECT_EQ(d.m_aSurcharges[0].m_bStability, 1);

  // One-line layers: one sample each, the thickness also at the first borehole.
  ASSERT_EQ(d.m_nGroundLayerCount, 2);
  const CFenbedTuCeng& g = d.m_aGroundLayers[1];
  EXPECT_FLOAT_EQ(g.m_fThick, 9.0f);
  EXPECT_FLOAT_EQ(g.m_fBoreThick[0], 9.0f);
  EXPECT_FLOAT_EQ(g.m_fBoreThick[1], 8.0f);  // the other boreholes keep what the item held
  ASSERT_EQ(g.m_aSamples.GetSize(), 1);
  EXPECT_FLOAT_EQ(g.m_Sample.m_fGama, 17.5f);
  EXPECT_FLOAT_EQ(g.m_Sample.m_fe[8], 0.9f);
  EXPECT_FLOAT_EQ(g.m_Sample.m_fmm, 0.25f);
  EXPECT_FLOAT_EQ(g.m_fOcrAdjust, 1.0f);  // 0 in the file
  EXPECT_EQ(g.m_bDrainLayer, 1);
  // The shared pressure table goes to every sample of every ground layer.
  EXPECT_EQ(g.m_aSamples[0].m_nPressureNum, 9);
  EXPECT_FLOAT_EQ(g.m_aSamples[0].m_fP[8], 1200.0f);
  EXPECT_FLOAT_EQ(d.m_fSharedPressure[8], 1200.0f);

  // Drain version 0: the bearing values and drain permeabilities of that time.
  EXPECT_EQ(d.m_bDrains, 1);
  EXPECT_FLOAT_EQ(d.m_aDrainZones[0].m_fSpacing, 1.4f);
  EXPECT_FLOAT_EQ(d.m_aDrainZones[0].m_fDrainPerm, 0.1f);
  EXPECT_FLOAT_EQ(d.m_aDrainZones[0].m_fSmearRadius, 1.0f);
  EXPECT_FLOAT_EQ(d.m_aDrainZones[0].m_fSmearPerm, 0.01f);
  EXPECT_FLOAT_EQ(d.m_aDrainZones[0].m_fRadialFactor, 0.8f);
  EXPECT_FLOAT_EQ(d.m_aGranularZones[0].m_fFpk, 500.0f);
  EXPECT_FLOAT_EQ(d.m_aCementZones[0].m_fBodyStrength, 2000.0f);
  EXPECT_EQ(d.m_bVacuum, 0);
  EXPECT_EQ(d.m_bRigidPiles, 0);
  // Stress ratio 0 reads as 15; the marker 0 ends the settlement lines.
  EXPECT_FLOAT_EQ(d.m_fStressRatio, 15.0f);
  EXPECT_EQ(d.m_nStabMethod, 2);
  EXPECT_FLOAT_EQ(d.m_fImmediateE, 4.0f);
  EXPECT_EQ(d.m_bLastStageRaise, 1);
  EXPECT_EQ(d.m_bStabConsolidation, 1);
  EXPECT_EQ(d.m_strName, CString("老版本实例"));
}

TEST(SoftSoilFile, SecondLayoutWithLayerTablesAndOldUnits) {
  CSoftSoilData d;
  ASSERT_EQ(d.LoadFile(Fixture("zq_v20_drain3.zq").c_str()), 1);
  // Sample version 2 held cm2/s and cm/s; no last line.
  const CFenbedTuCengSample& s = d.m_aGroundLayers[0].m_aSamples[0];
  EXPECT_FLOAT_EQ(s.m_fCv, 20.0f);
  EXPECT_FLOAT_EQ(s.m_fCh, 30.0f);
  EXPECT_FLOAT_EQ(s.m_fkv, 2.0f);
  EXPECT_FLOAT_EQ(s.m_fFactor[0], 1.0f);
  EXPECT_EQ(s.m_strLabel, CString("A1"));
  // Coefficient method with drain version below 5: av was in 1/kPa.
  EXPECT_EQ(d.m_nSettleMethod, 3);
  EXPECT_FLOAT_EQ(s.m_fav[1], 0.4f * 1000);
  EXPECT_FLOAT_EQ(d.m_aGroundLayers[0].m_Sample.m_fav[1], 0.4f * 1000);
  // Drain version 3 carries the per-layer bearing tables.
  EXPECT_FLOAT_EQ(d.m_fLayerRaise[0], 1.3f);
  EXPECT_FLOAT_EQ(d.m_fLayerSpread[0], 22.0f);
  EXPECT_FLOAT_EQ(d.m_fLayerSpread[61], 15.0f);
  EXPECT_EQ(d.m_nDrainZones, 2);
  EXPECT_FLOAT_EQ(d.m_aDrainZones[0].m_fDrainPerm, 0.01f * 10000);
  EXPECT_FLOAT_EQ(d.m_aDrainZones[1].m_fDrainPerm, 100.0f);  // zone version 0
  EXPECT_FLOAT_EQ(d.m_aDrainZones[1].m_fSmearPerm, 0.1f);
  EXPECT_FLOAT_EQ(d.m_fGammaR, 0.9f);
  EXPECT_EQ(d.m_bVacuum, 1);
  EXPECT_FLOAT_EQ(d.m_Vacuum.m_fPressure, 70.0f);  // vacuum line count 0: no line
  // Rigid line of drain version 3: width and modulus of that time.
  EXPECT_EQ(d.m_bRigidPiles, 1);
  EXPECT_FLOAT_EQ(d.m_aRigidZones[0].m_fWidth, 30.0f);
  EXPECT_FLOAT_EQ(d.m_aRigidZones[0].m_fPileModulus, 1000.0f);
  EXPECT_FLOAT_EQ(d.m_aRigidZones[0].m_fRa, 750.0f);
  EXPECT_FLOAT_EQ(d.m_fBearPara1, 1.1f);
  // Section version 2: EPS line without stack lines, the ms coefficients.
  EXPECT_EQ(d.m_bEps, 1);
  EXPECT_EQ(d.m_nEpsBlockLayers, 10);
  EXPECT_EQ(d.m_aLoads.GetSize(), 0);
  EXPECT_FLOAT_EQ(d.m_aEpsLayers[kEpsBlock].m_fThick, 1.5f);
  EXPECT_FLOAT_EQ(d.m_fMsTheta, 0.9f);
  // The chain of marker lines up to the last.
  EXPECT_EQ(d.m_bToPhi0, 0);
  EXPECT_FLOAT_EQ(d.m_fQuakeAh[2], 0.3f);
  EXPECT_EQ(d.m_nStrengthFormula, 2);
  EXPECT_EQ(d.m_bLastStageRaise, 0);
}

TEST(SoftSoilFile, ThirdLayoutWithShortZoneLinesAndAStack) {
  CSoftSoilData d;
  ASSERT_EQ(d.LoadFile(Fixture("zq_v30_drain5.zq").c_str()), 1);
  EXPECT_EQ(d.m_nGranularZones, 2);
  EXPECT_FLOAT_EQ(d.m_aGranularZones[1].m_fPhi, 35.0f);
  ASSERT_EQ(d.m_nCementZones, 2);
  EXPECT_FLOAT_EQ(d.m_aCementZones[1].m_fRa, 450.0f);  // short form, no full form yet
  EXPECT_FLOAT_EQ(d.m_aCementZones[1].m_fBodyStrength, 1500.0f);
  EXPECT_EQ(d.m_nRigidZones, 2);
  EXPECT_EQ(d.m_aRigidZones[1].m_nPileType, kPilePHC);
  // Zone version 1 held cm/s.
  EXPECT_FLOAT_EQ(d.m_aDrainZones[1].m_fDrainPerm, 0.02f * 10000);
  EXPECT_FLOAT_EQ(d.m_aDrainZones[1].m_fRadialFactor, 0.8f);
  // Drain version 5: the coefficient values stay as stored.
  EXPECT_FLOAT_EQ(d.m_aGroundLayers[0].m_Sample.m_fav[1], 0.4f);
  ASSERT_EQ(d.m_aLoads.GetSize(), 2);
  EXPECT_EQ(d.m_aLoads[1].kind, kEpsBlock);
  EXPECT_EQ(d.m_aLoads2.GetSize(), 0);  // section version 3: no second stack
  EXPECT_EQ(d.m_nEpsBlockLayers, 10);
  EXPECT_EQ(d.m_bFoamSoil, 1);
  EXPECT_FLOAT_EQ(d.m_FoamLayer.m_fGama, 7.0f);
  // Sample version 4 with the last line, 12 pressure steps.
  const CFenbedTuCengSample& s = d.m_aGroundLayers[0].m_aSamples[0];
  EXPECT_EQ(s.m_nPressureNum, 12);
  EXPECT_FLOAT_EQ(s.m_fP[11], 1600.0f);
  EXPECT_FLOAT_EQ(s.m_fFactor[1], 0.95f);
}

// Line 36 of an older writer may end the chain with a marker other than 1:
// the lines after it are then the lightweight-fill sections, not quake values.
TEST(SoftSoilFile, MarkerChainEndsAtTheFirstLineWithoutItsMarker) {
  TempDir dir("softsoil");
  CSoftSoilData d;
  d.m_fConsolOutX = 12.345f;
  d.m_bEps = 1;
  d.m_fEpsStrength = 111.0f;
  d.m_bFoamSoil = 1;
  d.m_fMsY = 0.02f;
  std::string bytes = Saved(d, dir, "m.zq");
  const size_t line36 = bytes.find("\n12.345000,");
  ASSERT_NE(line36, std::string::npos);
  size_t end = bytes.find('\n', line36 + 1);
  ASSERT_EQ(bytes.substr(end - 2, 2), ",1");
  bytes[end - 1] = '2';
  size_t cut = end;
  for (int k = 0; k < 4; ++k) cut = bytes.find('\n', cut + 1);  // lines 37 to 40
  bytes.erase(end, cut - end);
  WriteFile(dir.File("m.zq"), bytes);

  CSoftSoilData r;
  r.m_fQuakeAh[0] = 0.75f;
  r.m_nPostRefStart = 3;
  ASSERT_EQ(r.LoadFile(dir.File("m.zq").c_str()), 1);
  EXPECT_FLOAT_EQ(r.m_fConsolOutX, 12.345f);
  EXPECT_FLOAT_EQ(r.m_fQuakeAh[0], 0.75f);
  EXPECT_EQ(r.m_nPostRefStart, 3);
  EXPECT_EQ(r.m_bEps, 1);
  EXPECT_FLOAT_EQ(r.m_fEpsStrength, 111.0f);
  EXPECT_EQ(r.m_bFoamSoil, 1);
  EXPECT_FLOAT_EQ(r.m_fMsY, 0.02f);
}

// ---- damaged and foreign files -----------------------------------------------------

struct BadFile {
  const char* name;
  const char* why;
};

class SoftSoilBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(SoftSoilBadFile, IsRefusedAndTheItemKeepsItsContent) {
  TempDir dir("softsoil");
  CSoftSoilData d;
  FillEverything(d);
  const std::string before = Saved(d, dir, "before.zq");

  BoxRecorder boxes;
  EXPECT_EQ(d.LoadFile(Fixture(GetParam().name).c_str()), 0) << GetParam().why;
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "文件内容错误 !");
  EXPECT_EQ(Saved(d, dir, "after.zq"), before);
}

INSTANTIATE_TEST_SUITE_P(Files, SoftSoilBadFile,
                         ::testing::Values(BadFile{"zq_bad_foreign.zq", "another program's tag"},
                                           BadFile{"zq_bad_truncated.zq", "ends inside the ground layers"},
                                           BadFile{"zq_bad_zones.zq", "eleven drain zones"},
                                           BadFile{"zq_bad_samples.zq", "a sample count no layer holds"},
                                           BadFile{"zq_bad_stack.zq", "an EPS stack count beyond reason"},
                                           BadFile{"zq_bad_noblock.zq", "sections complete, base block missing"}),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c && *c != '.'; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST(SoftSoilFile, CutSavedFilesAreRefused) {
  TempDir dir("softsoil");
  CSoftSoilData d;
  FillEverything(d);
  const std::string bytes = Saved(d, dir, "whole.zq");
  CSoftSoilData fresh;
  const std::string freshBytes = Saved(fresh, dir, "fresh.zq");
  BoxRecorder boxes;
  for (size_t cut : {bytes.size() / 5, bytes.size() / 2, bytes.size() * 9 / 10}) {
    WriteFile(dir.File("cut.zq"), bytes.substr(0, bytes.rfind('\n', cut) + 1));
    CSoftSoilData r;
    EXPECT_EQ(r.LoadFile(dir.File("cut.zq").c_str()), 0) << cut;
    EXPECT_EQ(Saved(r, dir, "r.zq"), freshBytes) << cut;
  }
}

TEST(SoftSoilFile, MissingFileGivesZeroWithoutABox) {
  BoxRecorder boxes;
  CSoftSoilData d;
  EXPECT_EQ(d.LoadFile("/nonexistent/folder/x.zq"), 0);
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST(SoftSoilFile, FailedSaveKeepsTheOldFile) {
  TempDir dir("softsoil");
  CSoftSoilData d;
  const std::string bytes = Saved(d, dir, "keep.zq");
  ClearMessageLog();
  EXPECT_EQ(d.SaveFile((dir.Folder() + "no/such/folder/x.zq").c_str()), 0);
  EXPECT_EQ(ReadFile(dir.File("keep.zq")), bytes);
}

// ---- result list -------------------------------------------------------------------

TEST(SoftSoilFile, ResultListFollowsTheItem) {
  CSoftSoilData d;
  ASSERT_EQ(d.SetResultFiles("&ZQ_0007"), 1);
  EXPECT_EQ(d.m_strBaseName, CString("&ZQ_0007"));
  ASSERT_EQ(d.GetResultNum(), 10);  // two stages
  EXPECT_EQ(d.GetResultTitle(0), CString("计算简图"));
  EXPECT_EQ(d.GetDxfFileName(0), CString("&ZQ_0007_ZQ_JT.DXF"));
  EXPECT_EQ(d.GetRtfFileName(9), CString("&ZQ_0007_ZQ.RTF"));
  EXPECT_EQ(d.GetResultTitle(2), CString("路面竣工时盆形沉降简图"));
  EXPECT_EQ(d.GetResultTitle(6), CString("第1级荷载稳定图"));
  EXPECT_EQ(d.GetDxfFileName(7), CString("&ZQ_0007_ZQ_WD_2.DXF"));
  EXPECT_EQ(d.GetResultTitle(9), CString("填土--时间--固结度曲线"));

  d.m_bVacuum = 1;
  d.m_nSurchargeCount = 1;
  d.m_bStabAtSurcharge = 1;
  d.m_nPostRefStart = 0;
  d.SetResultFiles("&ZQ_0007");
  ASSERT_EQ(d.GetResultNum(), 12);
  EXPECT_EQ(d.GetResultTitle(2), CString("真空预压结束时盆形沉降简图"));
  EXPECT_EQ(d.GetResultTitle(3), CString("路面施工开始时盆形沉降图"));
  EXPECT_EQ(d.GetResultTitle(9), CString("施加超载时的稳定图"));
  EXPECT_EQ(d.GetDxfFileName(9), CString("&ZQ_0007_ZQ_WD_5.DXF"));

  d.m_nConsolPlotMode = 2;
  d.SetResultFiles("&ZQ_0007");
  ASSERT_EQ(d.GetResultNum(), 3);
  EXPECT_EQ(d.GetResultTitle(2), CString("地基土沉降完成度变化图"));
  EXPECT_EQ(d.GetDxfFileName(2), CString("&ZQ_0007_CJ2_JT.DXF"));
}

// A stage item is the item cut at a fill height and saved under its stage name;
// it must read back and write the same bytes as any item file.
TEST(SoftSoilFile, StageItemWritesReadsAndWritesTheSameBytes) {
  TempDir dir("softsoil_stage");
  CSoftSoilData item;
  CSoftSoilData* copy = item.MakeCalcCopy();
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(MakeItemAtHeight(&item, copy, 9.0f, 0.5f), 1);
  const std::string bytes = Saved(*copy, dir, "&ZQ_0001_1.DAT");
  delete copy;

  CSoftSoilData stage;
  ASSERT_EQ(stage.LoadFile(dir.File("&ZQ_0001_1.DAT").c_str()), 1);
  EXPECT_EQ(Saved(stage, dir, "&ZQ_0001_1b.DAT"), bytes);
  EXPECT_NE(bytes, Saved(item, dir, "&ZQ_0001.DAT"));  // the cut item is not the item
}
