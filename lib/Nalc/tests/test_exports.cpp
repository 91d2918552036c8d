#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "slopemodel/SlipcalDengHou.h"
#include "murmsh/DydFile.h"
#include "nalc/classic.h"
#include "nalc/exports.h"

namespace fs = std::filesystem;

namespace {
std::string TempPath(const char* name) {
  const fs::path dir = fs::temp_directory_path() / "nalc_export_tests";
  fs::create_directories(dir);
  return (dir / name).string();
}

// Three layers; the second spans the toe of the 10 m wall, the third lies below.
nalc::CTDQData LayeredWall() {
  nalc::CTDQData w;
  nalc::CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 3;
  p.m_TuCeng[0] = {1, 3.0f, 18.0f, 19.0f, 10.0f, 18.0f, 60.0f, 100.0f, 0.3f, 6.0f, 1};
  p.m_TuCeng[1] = {4, 9.0f, 19.0f, 20.0f, 20.0f, 22.0f, 70.0f, 110.0f, 0.3f, 9.0f, 1};
  p.m_TuCeng[2] = {10, 15.0f, 20.0f, 21.0f, 2.0f, 34.0f, 120.0f, 160.0f, 0.25f, 30.0f, 0};
  w.m_nLoadNum = 2;
  w.m_Load[1].m_nType = 2;
  w.m_Load[1].m_fDistance = 3;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(SlopeExport, ReadsBackWithTheSameLayersSplitAtTheToe) {
  const nalc::CTDQData w = LayeredWall();
  const std::string path = TempPath("wall.WD1");
  ASSERT_EQ(nalc::Write_Slipcal(w, path.c_str()), 1);
  std::ifstream in(path);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "Slipcal_DH_V10") << "the older uniform-layer version the slope program also reads";
  CSlipcalData_DengHou s;
  ASSERT_EQ(s.LoadData(const_cast<char*>(path.c_str())), 1);
  // above the toe, bottom-up: 7 m of layer 2, then layer 1
  ASSERT_EQ(s.m_nShangCengShu, 2);
  EXPECT_NEAR(s.m_ShangCeng[0].m_fHouDu, 7.0, 1e-4);
  EXPECT_EQ(s.m_ShangCeng[0].m_fC, 20.0f);
  EXPECT_NEAR(s.m_ShangCeng[1].m_fHouDu, 3.0, 1e-4);
  EXPECT_EQ(s.m_ShangCeng[1].m_fFai, 18.0f);
  // below, top-down: 2 m of layer 2, then layer 3
  ASSERT_EQ(s.m_nXiaCengShu, 2);
  EXPECT_NEAR(s.m_XiaCeng[0].m_fHouDu, 2.0, 1e-4);
  EXPECT_EQ(s.m_XiaCeng[0].m_fZhongDu, 19.0f);
  EXPECT_NEAR(s.m_XiaCeng[1].m_fHouDu, 15.0, 1e-4);
  EXPECT_EQ(s.m_XiaCeng[1].m_fBaoHeZhongDu, 21.0f);
  // the face and one level segment behind the crest carrying the surcharges
  ASSERT_EQ(s.m_nPoXianShu, 2);
  EXPECT_NEAR(s.m_PoXian[0].m_fDy, 10.0, 1e-4);
  EXPECT_EQ(s.m_PoXian[1].m_fDy, 0.0f);
  ASSERT_EQ(s.m_PoXian[1].m_nChaoZaiShu, 2);
  EXPECT_EQ(s.m_PoXian[1].m_ChaoZai[0].m_fKuanDu, 100.0f) << "a uniform surcharge covers the whole top";
  EXPECT_EQ(s.m_PoXian[1].m_ChaoZai[1].m_fQ2, 0.0f);
  EXPECT_EQ(s.m_nJinDaiShu, w.m_nNailerNum) << "no pipes, no anchors: the nails only";
  EXPECT_NEAR(s.m_JinDai[0].m_fGaoDu, 9.0, 1e-4);
  // The given slip line the wall does not fill is this program's own starting line.
  ASSERT_EQ(s.m_nHuaMianXianShu, 5);
  EXPECT_EQ(s.m_fHuaMianX0, 0.0f);
  EXPECT_EQ(s.m_fHuaMianY0, 0.0f);
  const float dx[5] = {3, 4, 4, 3, 6}, dy[5] = {0.5f, 1, 3, 0, 3.5f};
  for (int i = 0; i < 5; ++i) {
    const CWDHuaMianXianDuan& g = s.m_HuaMianXian[i];
    EXPECT_EQ(g.m_fDx, dx[i]) << i;
    EXPECT_EQ(g.m_fDy, dy[i]) << i;
    EXPECT_EQ(g.m_fShiGao, 0.0f) << i;
    EXPECT_EQ(g.m_bQiangDu, 1) << i;
    EXPECT_EQ(g.m_fC, 10.0f) << i;
    EXPECT_EQ(g.m_fFai, 30.0f) << i;
  }
}

// The wall's soil has one strength whether wet or dry, and no bond of its own for
// the slope's strips: under the exported water line the slope program must find
// the layer's own c and φ, and the strips' bond in every layer.
TEST(SlopeExport, LayersKeepTheirStrengthUnderTheWaterLine) {
  nalc::CTDQData w = LayeredWall();
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 2;  // 8 m above the toe
  const std::string path = TempPath("wet.WD1");
  ASSERT_EQ(nalc::Write_Slipcal(w, path.c_str()), 1);
  CSlipcalData_DengHou s;
  ASSERT_EQ(s.LoadData(const_cast<char*>(path.c_str())), 1);
  ASSERT_EQ(s.m_bKaoLvShui, 1);
  ASSERT_GT(s.m_nJinDaiShu, 0);
  for (const CWDTuCeng* t : {&s.m_ShangCeng[0], &s.m_ShangCeng[1], &s.m_XiaCeng[0], &s.m_XiaCeng[1]}) {
    EXPECT_EQ(t->m_fC_Shui, t->m_fC);
    EXPECT_EQ(t->m_fFai_Shui, t->m_fFai);
    EXPECT_EQ(t->m_fNianJieQiangDu, s.m_JinDai[0].m_fNianJieQiangDu);
  }
  // 1 m below the toe, under the water: in the part of the second wall layer
  // below the toe, c 20 and φ 22.
  ASSERT_LT(-1.0f, s.Get_ShuiWeiXian_Y(20.0f, 1));
  EXPECT_EQ(s.GetC_At(20.0f, -1.0f), 20.0f);
  EXPECT_EQ(s.GetFai_At(20.0f, -1.0f), 22.0f);
}

TEST(SlopeExport, ABoundaryAtTheToeSplitsNoLayer) {
  nalc::CTDQData w = LayeredWall();
  w.m_TuCengData.m_TuCeng[1].m_fHd = 7;
  w.UpdateInvariants();
  CSlipcalData_DengHou s;
  nalc::ToSlipcalDengHou(w, &s);
  ASSERT_EQ(s.m_nShangCengShu, 2);
  EXPECT_NEAR(s.m_ShangCeng[0].m_fHouDu, 7.0, 1e-4);
  ASSERT_EQ(s.m_nXiaCengShu, 1);
  EXPECT_NEAR(s.m_XiaCeng[0].m_fHouDu, 15.0, 1e-4);
}

TEST(SlopeExport, AProfileEndingAboveTheToeCarriesItsLastLayerOnBothSides) {
  // 3 m and 4 m of soil over a 10 m wall: the last layer continues down to the toe
  // and below it.
  nalc::CTDQData w = LayeredWall();
  w.m_TuCengData.m_nNum = 2;
  w.m_TuCengData.m_TuCeng[1].m_fHd = 4;
  w.UpdateInvariants();
  CSlipcalData_DengHou s;
  ASSERT_EQ(nalc::ToSlipcalDengHou(w, &s), 1);
  ASSERT_EQ(s.m_nShangCengShu, 2);
  EXPECT_NEAR(s.m_ShangCeng[0].m_fHouDu, 7.0, 1e-4) << "the layers above reach the toe";
  EXPECT_NEAR(s.m_ShangCeng[1].m_fHouDu, 3.0, 1e-4);
  ASSERT_EQ(s.m_nXiaCengShu, 1);
  EXPECT_NEAR(s.m_XiaCeng[0].m_fHouDu, 4.0, 1e-4);
  EXPECT_EQ(s.m_XiaCeng[0].m_fC, 20.0f);
}

TEST(SlopeExport, TheTargetAndSlipKindAreTheCircleSearchWhateverTheObjectHeld) {
  const nalc::CTDQData w = LayeredWall();
  CSlipcalData_DengHou s;
  s.m_nMuBiao = 2, s.m_nHuaMian = 1;
  ASSERT_EQ(nalc::ToSlipcalDengHou(w, &s), 1);
  EXPECT_EQ(s.m_nMuBiao, 0);
  EXPECT_EQ(s.m_nHuaMian, 0);
}

TEST(SlopeExport, MoreReinforcementThanTheSlopeHoldsIsRefused) {
  nalc::CTDQData w = LayeredWall();
  w.m_nNailerNum = 50, w.m_nHuaGuanTopNum = 50, w.m_nHuaGuanInNum = 21;
  CSlipcalData_DengHou s;
  EXPECT_EQ(nalc::ToSlipcalDengHou(w, &s), 0);
  const std::string path = (std::filesystem::temp_directory_path() / "nalc_too_many.WD1").string();
  std::filesystem::remove(path);
  EXPECT_EQ(nalc::Write_Slipcal(w, path.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing half-written";
  w.m_nHuaGuanInNum = 20;  // exactly the slope's 120 rows
  EXPECT_EQ(nalc::ToSlipcalDengHou(w, &s), 1);
  EXPECT_EQ(s.m_nJinDaiShu, 120);
}

TEST(PitSupportExchange, WallReadsBackThroughTheExchangeFile) {
  nalc::CTDQData w = LayeredWall();
  w.m_nPoXianNum = 3;
  w.m_PoXian[0] = {1, 5, 0, 0};
  w.m_PoXian[1] = {2, 0, 0, 0};
  w.m_PoXian[2] = {1, 5, 0, 0};
  w.m_Load[0].m_nType = 1;
  w.m_Load[0].m_fDistance = 3;
  w.m_fWaterDepthOut = 3;
  w.m_nMaoGanNum = 2;
  w.UpdateInvariants();
  const std::string path = TempPath("wall.DYD");
  ASSERT_EQ(nalc::Write_kova(w, path.c_str()), 1);

  CLiMian_BaseShuJu* raw = nullptr;
  ASSERT_EQ(Read_DYD_File(&raw, path.c_str()), 1);
  ASSERT_EQ(raw->m_nType, 3);
  auto* k = static_cast<CTDQ_ShuJu*>(raw);
  EXPECT_NEAR(k->m_fAngle, 78.69, 0.01);
  ASSERT_EQ(k->m_FangPo.m_nNum, 1);
  EXPECT_NEAR(k->m_FangPo.m_fBerm[0], 2, 1e-5);
  EXPECT_NEAR(k->m_FangPo.m_fRatio[0], 0.2, 1e-5);
  EXPECT_NEAR(k->m_Sur[0].m_fDistance, 6, 1e-4) << "measured from the top of the face";
  EXPECT_EQ(k->m_nNailNum, 9);
  EXPECT_EQ(k->m_nSoilNum, 3);
  delete k;

  nalc::CTDQData back;
  ASSERT_EQ(nalc::Read_kova(back, path.c_str()), 1);
  ASSERT_EQ(back.m_nPoXianNum, 3);
  EXPECT_NEAR(back.m_PoXian[0].m_fDy, 5, 1e-4);
  EXPECT_NEAR(back.m_PoXian[0].m_fDx, 1, 1e-4);
  EXPECT_NEAR(back.m_PoXian[1].m_fDx, 2, 1e-4);
  EXPECT_NEAR(back.m_Load[0].m_fDistance, 3, 1e-4);
  EXPECT_EQ(back.m_nMaoGanNum, 0) << "anchors do not cross";
  EXPECT_NEAR(back.m_fWaterDepthIn, 10, 1e-5) << "the pit is taken as dewatered";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back.m_TuCengData.m_TuCeng[i].m_fHd, w.m_TuCengData.m_TuCeng[i].m_fHd);
    EXPECT_EQ(back.m_TuCengData.m_TuCeng[i].m_fQsNail, w.m_TuCengData.m_TuCeng[i].m_fQsNail);
  }
  EXPECT_EQ(back.m_Nailer[3].m_fLength, w.m_Nailer[3].m_fLength);
}

// A wall taken from the pit-support program is still the item it was: its name, its
// kind and the result files its calculation writes stay; only the wall is replaced.
TEST(PitSupportExchange, AnImportedWallKeepsItsItemAndResultFiles) {
  nalc::CTDQData w = LayeredWall();
  w.SetFileName("W1");
  w.m_strName = "北侧基坑";
  const std::string path = TempPath("item.DYD");
  ASSERT_EQ(nalc::Write_kova(w, path.c_str()), 1);
  w.m_fDigDepth = 7;
  ASSERT_EQ(nalc::Read_kova(w, path.c_str()), 1);
  EXPECT_FLOAT_EQ(w.m_fDigDepth, 10) << "the wall is the file's";
  EXPECT_EQ(std::string(w.m_strName.GetString()), "北侧基坑");
  EXPECT_EQ(std::string(w.m_strKindTag.GetString()), "TD");
  EXPECT_EQ(std::string(w.m_strKindTitle.GetString()), "行业标准和其他方法");
  ASSERT_EQ(w.GetResultNum(), 5);
  EXPECT_EQ(std::string(w.GetDxfFileName(0).GetString()), "W1_TD_JT.DXF");
  EXPECT_EQ(std::string(w.GetRtfFileName(5).GetString()), "W1_CS_JG.RTF");
}

TEST(PitSupportExchange, AnUnreadableFileLeavesTheWall) {
  nalc::CTDQData w = LayeredWall();
  const std::string path = TempPath("missing.DYD");
  fs::remove(path);
  EXPECT_EQ(nalc::Read_kova(w, path.c_str()), 0);
  EXPECT_EQ(w.m_TuCengData.m_nNum, 3);
}

// The file's surcharge kinds count from 1; a kind outside them is a plain surcharge.
TEST(PitSupportExchange, SurchargeKindsComeBackAndUnknownOnesArePlain) {
  nalc::CTDQData w;
  w.m_nLoadNum = 1;
  w.m_Load[0].m_fWidth = 2;
  const std::string path = TempPath("kinds.DYD");
  ASSERT_EQ(nalc::Write_kova(w, path.c_str()), 1);
  struct Case {
    int file, kind;
  } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 0}, {5, 0}, {9, 0}, {-2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.file << " in the file");
    CLiMian_BaseShuJu* raw = nullptr;
    ASSERT_EQ(Read_DYD_File(&raw, path.c_str()), 1);
    auto* k = static_cast<CTDQ_ShuJu*>(raw);
    k->m_Sur[0].m_nType = c.file;
    const std::string edited = TempPath("kinds_edited.DYD");
    ASSERT_EQ(Write_DYD_File(k, edited.c_str(), 1), 1);
    delete k;
    nalc::CTDQData back;
    ASSERT_EQ(nalc::Read_kova(back, edited.c_str()), 1);
    ASSERT_EQ(back.m_nLoadNum, 1);
    EXPECT_EQ(back.m_Load[0].m_nType, c.kind);
  }
}

TEST(SlopeExport, EachNailResistsByItsBondBeyondTheWallsGivenCircle) {
  nalc::CTDQData w = LayeredWall();
  w.m_fCenterX = 3, w.m_fCenterY = 14, w.m_fRadius = std::hypot(3.0f, 14.0f) + 0.1f;
  for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fLength = 12;
  const std::string path = TempPath("circle.WD1");
  ASSERT_GT(w.m_nNailerNum, 1);
  ASSERT_EQ(nalc::Write_Slipcal(w, path.c_str()), 1);
  CSlipcalData_DengHou s;
  ASSERT_EQ(s.LoadData(const_cast<char*>(path.c_str())), 1);
  nalc::CTDQData placed = w;
  placed.UpdateInvariants();
  const int last = placed.GetNumGongKuang(1);
  int holding = 0;
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const float T = placed.CTDQData::GetNailerChengZaiLi(i + 1, last, placed.m_Nailer[i].m_fLength, 3, 14, w.m_fRadius);
    EXPECT_NEAR(s.m_JinDai[i].m_fKangLaLi, T, 1e-3) << "nail " << i + 1;
    holding += T > 0;
  }
  EXPECT_GT(holding, 0) << "the circle must cut some nails for the rows to show it";
  // A circle clear of the wall cuts no nail: nothing beyond it, nothing held.
  w.m_fCenterY = 40, w.m_fRadius = 1;
  ASSERT_EQ(nalc::Write_Slipcal(w, path.c_str()), 1);
  ASSERT_EQ(s.LoadData(const_cast<char*>(path.c_str())), 1);
  for (int i = 0; i < w.m_nNailerNum; ++i) EXPECT_EQ(s.m_JinDai[i].m_fKangLaLi, 0.0f) << "nail " << i + 1;
}
