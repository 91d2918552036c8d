// The settlement calculation driver: the sections of the book by the
// calculation target, the stage stability files, the bearing check chosen by
// the treatment, the consolidation blocks of the bore holes and the failures
// that stop a book before it begins.
#include <cmath>

#include "settlement/Consolidation.h"
#include "settlement/SoilColumn.h"
#include "test_settle_driver_support.h"

namespace {

using namespace driver_test;

class SettleDriver : public WorkFolder {};

const std::vector<std::string> kSettlementTitles = {"(一) 各级加荷的沉降计算", "(二) 路面竣工时及以后的沉降计算",
                                                    "(三) 填土--时间--沉降曲线", "(四) 填土--时间--固结度曲线"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The target chooses the sections, and a section not written gives up its
// number; the lightweight-embankment section is numbered after what is written.
TEST_F(SettleDriver, TargetChoosesTheSectionsAndTheirNumbers) {
  struct Case {
    int target, eps, foam;
    std::vector<std::string> titles;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, Join(kSettlementTitles, {"(五) 稳定计算", "地基承载力计算"})},
      {1, 0, 0, kSettlementTitles},
      {2, 0, 0, {"稳定计算"}},
      {3, 0, 0, {"地基承载力计算"}},
      {0, 0, 1, Join(kSettlementTitles, {"(五) 稳定计算", "地基承载力计算", "(六) 现浇泡沫轻质土验算"})},
      {1, 1, 0, Join(kSettlementTitles, {"(五) EPS路堤验算"})},
      {2, 1, 1, {"稳定计算", " EPS路堤验算"}},
  };
  for (const Case& c : cases) {
    CSoftSoilData item;
    item.m_strName = "路基1";
    item.m_nCalcTarget = c.target;
    item.m_bEps = c.eps;
    item.m_bFoamSoil = c.foam;
    if (c.eps) item.BuildEpsStack();
    int ok = 0;
    const std::string book = Calculate(&item, "&ZQ_0001", &ok);
    ASSERT_EQ(ok, 1) << c.target;
    EXPECT_EQ(SectionTitles(book), c.titles) << c.target << c.eps << c.foam;
    const auto lines = Lines(book);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Varnoth软土地基路堤设计软件");
    EXPECT_EQ(lines[1], "计算项目： 路基1");
    EXPECT_EQ(lines[2].rfind("计算时间： ", 0), 0u);
    EXPECT_EQ(lines[3], std::string(76, '='));
    EXPECT_EQ(lines[4], "原始条件:");
    EXPECT_EQ(DrawingBlocks(book).front(), "&ZQ_0001_ZQ_JT.DXF");
    // The settlement ran for every target: the stability heights carry the settlement.
    if (c.target == 2 && !c.eps) {
      EXPECT_NE(book.find("路基计算高度(考虑沉降影响)18.2"), std::string::npos);
    }
  }
}

// Every drawing the book names exists and every drawing written beside it
// opens; each checked stage leaves its stage item file.
TEST_F(SettleDriver, DefaultBookAndItsDrawings) {
  CSoftSoilData item;
  const std::string book = Calculate(&item, "&ZQ_0001");
  ASSERT_FALSE(book.empty());
  std::vector<std::string> drawings;
  for (const auto& name : DrawingBlocks(book)) {
    EXPECT_TRUE(InWork(name)) << name;
  }
  for (int e = 0; e < item.GetResultNum(); ++e) {
    const std::string name = item.GetDxfFileName(e).GetString();
    if (e == 1) {
      EXPECT_FALSE(InWork(name)) << "the given-time picture is not asked for";
      continue;
    }
    EXPECT_TRUE(InWork(name)) << e << " " << item.GetResultTitle(e).GetString();
    if (InWork(name)) drawings.push_back(m_work.File(name));
  }
  EXPECT_EQ(UnreadableDrawings(drawings), std::vector<std::string>());
  // The two stage drawings (entries 6 and 7) each have their query file, and no other entry has one.
  for (int e = 0; e < item.GetResultNum() + 1; ++e)
    EXPECT_EQ(InWork(CJsBaseData::QueryFileName("&ZQ_0001", e).GetString()), e == 6 || e == 7) << e;
  // The dialog's item is untouched apart from its bore-hole count.
  CSoftSoilData fresh;
  EXPECT_EQ(item.m_nGroundLayerCount, fresh.m_nGroundLayerCount);
  EXPECT_FLOAT_EQ(item.m_fEmbHeight, fresh.m_fEmbHeight);
  EXPECT_EQ(item.m_nBoreholeCount, 1);
}

// Three checked stages and the surcharge check each keep the embankment they
// checked (its stage height raised by its compensation) as the query file of
// the result entry their drawing went to.
TEST_F(SettleDriver, CheckedStagesAndTheSurchargeLeaveTheirDrawingsQueryFiles) {
  CSoftSoilData item;
  item.m_nStageCount = 3;
  const float times[3][2] = {{0, 4}, {6, 10}, {12, 16}};
  const float fills[3] = {6, 6, 6.7f};
  for (int i = 0; i < 3; ++i) {
    item.m_fStageTime[i][0] = times[i][0];
    item.m_fStageTime[i][1] = times[i][1];
    item.m_fStageFill[i] = fills[i];
    item.m_nStageStability[i] = 1;
  }
  item.m_nSurchargeCount = 1;
  item.m_aSurcharges[0].m_bSettlement = 1;
  item.m_aSurcharges[0].m_bStability = 1;
  item.m_bStabAtSurcharge = 1;
  item.m_fSurchargeInterval = 2;
  const std::string book = Calculate(&item, "&ZQ_0007");
  ASSERT_FALSE(book.empty());
  const char* const titles[] = {"第1级荷载稳定图", "第2级荷载稳定图", "第3级荷载稳定图", "施加超载时的稳定图"};
  float height = 0;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(titles[k]);
    int entry = -1;
    for (int e = 0; e < item.GetResultNum(); ++e)
      if (item.GetResultTitle(e) == titles[k]) entry = e;
    ASSERT_GE(entry, 0);
    EXPECT_TRUE(InWork(item.GetDxfFileName(entry).GetString()));
    const std::string name = CJsBaseData::QueryFileName("&ZQ_0007", entry).GetString();
    ASSERT_TRUE(InWork(name)) << name;
    CSoftSoilData stage;
    ASSERT_EQ(stage.LoadFile(m_work.File(name).c_str()), 1) << name;
    if (k < 3) height += fills[k];
    // Design height plus the compensation, which the settlement makes positive.
    EXPECT_GT(stage.m_fEmbHeight, height + 0.01f) << name;
    EXPECT_LT(stage.m_fEmbHeight, height + 1.0f) << name;
    EXPECT_EQ(stage.m_nSurchargeCount, k == 3 ? 1 : 0) << name;
  }
  EXPECT_NE(book.find("(4)  第18.0月施加超载,路基设计高度18.700(m), 路基计算高度(考虑沉降影响)"), std::string::npos);
  // The surcharge-time drawing is the result entry after the stage drawings.
  EXPECT_TRUE(InWork("&ZQ_0007_ZQ_WD_6.DXF"));
}

// The surcharge-time check follows the surcharges that count in the
// stability, as the result entry its drawing goes to does: one counted only in
// the settlement neither gets the check nor leaves a drawing or a stage item
// under the fill-time curve's entry.
TEST_F(SettleDriver, SurchargeTimeCheckFollowsTheSurchargesOfTheStability) {
  struct Case {
    int settlement, stability;
    bool checked;
  };
  const Case cases[] = {{1, 0, false}, {0, 1, true}, {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.settlement << c.stability);
    CSoftSoilData item;
    item.m_nSurchargeCount = 1;
    item.m_aSurcharges[0].m_bSettlement = c.settlement;
    item.m_aSurcharges[0].m_bStability = c.stability;
    item.m_bStabAtSurcharge = 1;
    const std::string book = Calculate(&item, "&ZQ_0003");
    ASSERT_FALSE(book.empty());
    EXPECT_EQ(book.find("施加超载,路基设计高度") != std::string::npos, c.checked);
    int surchargeEntry = -1;
    for (int e = 0; e < item.GetResultNum(); ++e)
      if (item.GetResultTitle(e) == "施加超载时的稳定图") surchargeEntry = e;
    EXPECT_EQ(surchargeEntry >= 0, c.checked);
    // Only the stage drawings (entries 6 and 7) and the surcharge drawing keep a stage item.
    for (int e = 0; e < item.GetResultNum() + 1; ++e)
      EXPECT_EQ(InWork(CJsBaseData::QueryFileName("&ZQ_0003", e).GetString()),
                e == 6 || e == 7 || (c.checked && e == surchargeEntry))
          << e;
  }
}

// The fill layer table need not add up to the design height: the top layer
// reaches whatever height the section has, so a book differs from the one of
// a table that adds up only in the echo of the top layer's stored thickness.
TEST_F(SettleDriver, TopFillLayerReachesTheDesignHeightWhateverItsStoredThickness) {
  struct Case {
    const char* name;
    bool dam;
    float addsUp, stored;
  };
  const Case cases[] = {
      {"subgrade, thinner", false, 0.7f, 0.2f},  // 18.0 below the top, H 18.7
      {"subgrade, thicker", false, 0.7f, 5.0f},
      {"dam, thinner", true, 5.8f, 1.2f},  // 4.2 + 8.7 below the top, H 18.7
      {"dam, thicker", true, 5.8f, 9.0f},
  };
  auto book = [&](const Case& c, float top) {
    std::unique_ptr<CSoftSoilData> item(c.dam ? new CSimpleDamData : new CSoftSoilData);
    item->m_aEmbLayers[item->m_nEmbLayerCount - 1].m_fThick = top;
    return Lines(Calculate(item.get(), "&ZQ_0001"));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto a = book(c, c.addsUp), b = book(c, c.stored);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 100u);
    CString stored, addsUp;
    stored.Format("%.3f", c.stored);
    addsUp.Format("%.3f", c.addsUp);
    int echoes = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] == b[i] || a[i].rfind("计算时间", 0) == 0) continue;
      EXPECT_NE(a[i].find(addsUp.GetString()), std::string::npos) << a[i];
      EXPECT_NE(b[i].find(stored.GetString()), std::string::npos) << b[i];
      ++echoes;
    }
    EXPECT_EQ(echoes, 1) << "only the echo of the top layer differs";
  }
}

// A dam's result list has no vacuum-preloading entry: under vacuum
// preloading its stage drawings keep entries 6 and 7 and the working-water
// drawing the entry after them, each with its own stage item.
TEST_F(SettleDriver, DamStageDrawingsKeepTheirEntriesUnderVacuumPreloading) {
  for (const int vacuum : {0, 1}) {
    SCOPED_TRACE(vacuum);
    CSimpleDamData item;
    item.m_bVacuum = vacuum;
    item.m_bDrains = 1;
    ASSERT_FALSE(Calculate(&item, "&ZQ_0003").empty());
    const char* const titles[] = {"第1级荷载稳定图", "第2级荷载稳定图", "堤坝工作水位稳定图"};
    for (int k = 0; k < 3; ++k) {
      int entry = -1;
      for (int e = 0; e < item.GetResultNum(); ++e)
        if (item.GetResultTitle(e) == titles[k]) entry = e;
      ASSERT_EQ(entry, 6 + k) << titles[k];
      EXPECT_TRUE(InWork(item.GetDxfFileName(entry).GetString())) << titles[k];
      EXPECT_TRUE(InWork(CJsBaseData::QueryFileName("&ZQ_0003", entry).GetString())) << titles[k];
    }
    EXPECT_FALSE(InWork(CJsBaseData::QueryFileName("&ZQ_0003", 9).GetString()));
  }
}

TEST_F(SettleDriver, StageWithoutStabilityWritesItsHeadingOnly) {
  CSoftSoilData item;
  item.m_nStageStability[0] = 0;
  item.m_bRaiseForSettlement = 0;
  const std::string book = Calculate(&item, "&ZQ_0001");
  EXPECT_NE(book.find("\n(1)  第1级加荷,从0.0~6.0月,路基设计高度18.000(m), 路基计算高度(不考虑沉降影响)18.000(m)，"
                      "加载结束时稳定结果\n      用户不要求作稳定计算\n"),
            std::string::npos);
  EXPECT_FALSE(InWork(CJsBaseData::QueryFileName("&ZQ_0001", 6).GetString()));
  EXPECT_FALSE(InWork("&ZQ_0001_ZQ_WD_1.DXF"));
  EXPECT_TRUE(InWork(CJsBaseData::QueryFileName("&ZQ_0001", 7).GetString()));
}

// The surcharge preload shows on the stability drawing of the stage after
// which it is applied, and on no other.
TEST_F(SettleDriver, PreloadLabelOnItsStageOnly) {
  CSoftSoilData item;
  item.m_bSurchargePreload = 1;
  item.m_nPreloadStage = 1;
  ASSERT_FALSE(Calculate(&item, "&ZQ_0001").empty());
  const std::string label = enc::Utf8ToGbk("超载预压=");
  EXPECT_NE(suite_test::ReadFile(m_work.File("&ZQ_0001_ZQ_WD_1.DXF")).find(label), std::string::npos);
  EXPECT_EQ(suite_test::ReadFile(m_work.File("&ZQ_0001_ZQ_WD_2.DXF")).find(label), std::string::npos);
}

// The natural ground is checked without a treatment (and under drains); a
// pile treatment brings the check of the treated depth.
TEST_F(SettleDriver, BearingCheckFollowsTheTreatment) {
  struct Case {
    const char* name;
    void (*treat)(CSoftSoilData&);
    bool treatedDepth;
  };
  const Case cases[] = {
      {"none", [](CSoftSoilData&) {}, false},
      {"drains", [](CSoftSoilData& d) { d.m_bDrains = 1; }, false},
      {"cement-soil piles", [](CSoftSoilData& d) { d.m_bCementSoil = 1; }, true},
  };
  for (const Case& c : cases) {
    CSoftSoilData item;
    item.m_nCalcTarget = 3;
    c.treat(item);
    const std::string book = Calculate(&item, "&ZQ_0001");
    ASSERT_FALSE(book.empty()) << c.name;
    EXPECT_NE(book.find("下卧土层承载力验算"), std::string::npos) << c.name;
    EXPECT_EQ(book.find("地基处理深度范围内土层的承载力验算") != std::string::npos, c.treatedDepth) << c.name;
  }
}

// A failed check stops the driver before any line: no book, no drawing, and
// the calculation keeps no pointer to the deleted copy.
TEST_F(SettleDriver, FailedChecksWriteNothing) {
  struct Case {
    const char* name;
    void (*spoil)(CSoftSoilData&);
    const char* message;
  };
  const Case cases[] = {
      {"stages",
       [](CSoftSoilData& d) {
         d.m_fStageTime[1][0] = 20;
         d.m_fStageTime[1][1] = 18;
       },
       "第2级荷载起始时间 > 终止时间"},
      {"relayering",
       [](CSoftSoilData& d) {
         // 60 samples with different e-lgp curves split the one layer into 60.
         d.m_nSettleMethod = 1;
         CFenbedTuCeng& layer = d.m_aGroundLayers[0];
         layer.m_aSamples.RemoveAll();
         for (int i = 0; i < 60; ++i) {
           CFenbedTuCengSample s = layer.m_Sample;
           s.m_nBorehole = 1;
           s.m_fDepth = layer.m_fBoreThick[0] * (i + 0.5f) / 60;
           s.m_nPressureNum = 2;
           s.m_fP[0] = 50, s.m_fP[1] = 100;
           s.m_fe[0] = 1.0f + 0.02f * i, s.m_fe[1] = 0.9f + 0.02f * i;
           layer.m_aSamples.Add(s);
         }
       },
       "高压固结 重新分层时土层总数超过最大值 50 !"},
  };
  for (const Case& c : cases) {
    ClearMessageLog();
    CSoftSoilData item;
    c.spoil(item);
    item.SetResultFiles("&ZQ_0001");
    CSettlementCalc calc;
    FILE* fp = std::tmpfile();
    EXPECT_EQ(calc.WriteHeader(&item, fp), 0) << c.name;
    EXPECT_EQ(std::ftell(fp), 0) << c.name;
    std::fclose(fp);
    EXPECT_TRUE(Logged(c.message)) << c.name;
    EXPECT_EQ(calc.m_pItem, nullptr) << c.name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_work.Path()), {}), 0) << c.name;
  }
}

// ---- consolidation blocks and the point operations -------------------------------

// A layered ground with the numerical method, at five bore holes whose
// ground differs, so that each bore hole has blocks of its own.
void MakeBoreholes(CComplexSubgradeData& d) {
  d.m_nConsolMethod = 0;
  d.m_nBoreholeCount = 5;
  for (int i = 0; i < d.m_nGroundLayerCount; ++i)
    for (int b = 0; b < 5; ++b) d.m_aGroundLayers[i].m_fBoreThick[b] = d.m_aGroundLayers[i].m_fThick + 0.5f * b;
}

TEST_F(SettleDriver, BoreholesKeepTheirOwnBlockRecords) {
  CComplexSubgradeData item;
  MakeBoreholes(item);
  CSettlementCalc calc;
  calc.m_pItem = &item;
  ASSERT_EQ(calc.BuildConsolidationBlocks(), 1);
  EXPECT_TRUE(Logged("计算钻孔：5固结度"));
  for (int s = 0; s < 5; ++s) {
    item.BuildGroundColumnAt(item.m_fBoreholeX[s], &G_CalcSoilColumn);
    const int blocks = item.CountConsolidationBlocks(item.m_fBoreholeX[s]);
    ASSERT_GT(blocks, 0);
    for (int k = 0; k < blocks; ++k) {
      const int index = ConsolidationRecordIndex(s, k, 5);
      ASSERT_GE(index, 0);
      const ConsolidationBlockRecord& rec = calc.m_aBlocks[index];
      float top = 0, bottom = 0;
      int f = 0, l = 0, td = 0, bd = 0;
      ASSERT_EQ(item.BlockRange(k, item.m_fBoreholeX[s], top, bottom, f, l, td, bd), 1);
      EXPECT_FLOAT_EQ(rec.m_fTop, top) << s << " " << k;
      EXPECT_FLOAT_EQ(rec.m_fBottom, bottom) << s << " " << k;
      EXPECT_EQ(rec.m_nMonths, 270);  // 1.5 x the 180-month reference period
      for (const float* curve : rec.m_pValues) {
        ASSERT_NE(curve, nullptr);
        EXPECT_GE(curve[rec.m_nMonths - 1], curve[0]);
        EXPECT_GE(curve[0], 0.0f);
        EXPECT_LE(curve[rec.m_nMonths - 1], 1.0f);
      }
    }
  }
  // The average-degree methods keep only the depths.
  item.m_nConsolMethod = 1;
  ASSERT_EQ(calc.BuildConsolidationBlocks(), 1);
  EXPECT_EQ(calc.m_aBlocks[0].m_nMonths, 0);
  EXPECT_EQ(calc.m_aBlocks[0].m_pValues[0], nullptr);
  EXPECT_GT(calc.m_aBlocks[0].m_fBottom, calc.m_aBlocks[0].m_fTop);
}

// A numerical solution that cannot be formed stops the book with a message;
// the record is left without curves, so nothing unfilled can be read.
TEST_F(SettleDriver, UnformedConsolidationStopsTheBook) {
  CSoftSoilData item;
  item.m_nConsolMethod = 0;
  for (int i = 0; i < item.m_nGroundLayerCount; ++i) {
    CFenbedTuCeng& layer = item.m_aGroundLayers[i];
    layer.m_Sample.m_fCv = 1e9f;
    for (int j = 0; j < layer.m_aSamples.GetSize(); ++j) layer.m_aSamples[j].m_fCv = 1e9f;
  }
  item.SetResultFiles("&ZQ_0001");
  CSettlementCalc calc;
  calc.m_pItem = &item;
  EXPECT_EQ(calc.BuildConsolidationBlocks(), 0);
  for (const ConsolidationBlockRecord& rec : calc.m_aBlocks) EXPECT_EQ(rec.m_pValues[0], nullptr);
  calc.m_pItem = nullptr;
  FILE* fp = std::tmpfile();
  EXPECT_EQ(calc.WriteHeader(&item, fp), 0);
  EXPECT_EQ(std::ftell(fp), 0);
  std::fclose(fp);
  EXPECT_TRUE(Logged("固结度计算失败"));
}

// The copy's only bore hole is the column at the point: the treated top
// layer first, the layers cut at the pile tip, each at its column thickness.
TEST_F(SettleDriver, CopySoilColumnTakesTheColumnOfThePoint) {
  CSoftSoilData item;
  item.m_bShallow = 1;
  item.m_ShallowLayer.m_fThick = 1.5f;
  item.m_bCementSoil = 1;
  CSettlementCalc calc;
  calc.m_pItem = &item;
  const float x = item.CentreLineX();
  ASSERT_EQ(calc.SetCalculationPoint(x), 1);
  EXPECT_NE(calc.m_pCurrentZone, nullptr);
  std::unique_ptr<CSoftSoilData> copy(item.MakeCalcCopy());
  copy->m_nBoreholeCount = 3;
  ASSERT_EQ(calc.CopySoilColumn(copy.get()), 1);
  EXPECT_EQ(copy->m_nBoreholeCount, 1);
  ASSERT_EQ(copy->m_nGroundLayerCount, G_CalcSoilColumn.m_nCount);
  EXPECT_GT(copy->m_nGroundLayerCount, item.m_nGroundLayerCount);  // the treated layer and the cut at the tip
  float total = 0;
  for (int i = 0; i < copy->m_nGroundLayerCount; ++i) {
    EXPECT_FLOAT_EQ(copy->m_aGroundLayers[i].m_fThick, G_CalcSoilColumn[i].fThick) << i;
    EXPECT_FLOAT_EQ(copy->m_aGroundLayers[i].m_fBoreThick[0], G_CalcSoilColumn[i].fThick) << i;
    total += copy->m_aGroundLayers[i].m_fThick;
  }
  EXPECT_FLOAT_EQ(copy->m_aGroundLayers[0].m_fThick, 1.5f);
  EXPECT_FLOAT_EQ(copy->m_aGroundLayers[0].m_Sample.m_fGama, item.m_ShallowLayer.m_Sample.m_fGama);
  EXPECT_NEAR(total, -G_CalcSoilColumn.BottomElevation(), 0.001f);

  // The profile travels whole.
  ASSERT_EQ(calc.BuildConsolidationBlocks(), 1);
  ASSERT_EQ(calc.SetCalculationPoint(x), 1);
  ASSERT_EQ(calc.ConsolidationDegreeAt(x, 12 * kConsolMonth, 0), 1);
  ASSERT_GT(item.m_nConsolTableCount, 2);
  ASSERT_EQ(calc.CopyConsolidationProfile(copy.get()), 1);
  EXPECT_EQ(copy->m_nConsolTableCount, item.m_nConsolTableCount);
  for (int r = 0; r < 3; ++r)
    for (int j = 0; j < item.m_nConsolTableCount; ++j) EXPECT_EQ(copy->m_fConsolTable[r][j], item.m_fConsolTable[r][j]);
}

// Both profile operations hand the item this calculation's block records and
// leave a filled profile in it.
TEST_F(SettleDriver, ProfilesAnswerFromTheCalculationsBlocks) {
  CSoftSoilData item;
  item.m_bSurchargePreload = 1;
  CSettlementCalc calc;
  calc.m_pItem = &item;
  ASSERT_EQ(calc.BuildConsolidationBlocks(), 1);
  const float x = item.CentreLineX();
  for (int surcharge = 0; surcharge < 2; ++surcharge) {
    item.m_nConsolTableCount = 0;
    ASSERT_EQ(calc.SetCalculationPoint(x), 1);
    const float t = 30 * kConsolMonth;
    ASSERT_EQ(surcharge ? calc.SurchargeProfileAt(x, t) : calc.ConsolidationDegreeAt(x, t, 0), 1);
    EXPECT_EQ(item.m_pCtxLayers, calc.m_aBlocks) << surcharge;
    EXPECT_EQ(item.m_nCtxLayerCount, calc.m_nBlockCount) << surcharge;
    ASSERT_GT(item.m_nConsolTableCount, 2) << surcharge;
    for (int j = 0; j < item.m_nConsolTableCount; ++j) {
      EXPECT_GE(item.m_fConsolTable[2][j], 0.0f) << surcharge << " " << j;
      EXPECT_LE(item.m_fConsolTable[2][j], 1.0f) << surcharge << " " << j;
    }
  }
}

TEST(SettleCalcOptions, CompensationIsForSubgradeItemsOnly) {
  CSoftSoilData simple;
  CComplexSubgradeData complex;
  CSimpleDamData dam;
  CComplexDamData complexDam;
  for (CSoftSoilData* d : std::vector<CSoftSoilData*>{&simple, &complex, &dam, &complexDam}) {
    d->m_bRaiseForSettlement = 1;
    EXPECT_EQ(d->HasSubgradeOption(), d->IsDam() ? 0 : 1) << d->m_nItemType;
    d->m_bRaiseForSettlement = 0;
    EXPECT_EQ(d->HasSubgradeOption(), 0) << d->m_nItemType;
  }
}

}  // namespace
