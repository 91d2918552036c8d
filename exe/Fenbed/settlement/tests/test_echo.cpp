// The input echo at the head of the calculation book: the default item of
// each item type, the optional columns of the layer tables, the treatment
// blocks and the method names.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "mfc/encoding.h"
#include "settlement/InputEcho.h"
#include "settlement/SettlementCalc.h"

namespace {

template <class F>
std::string Capture(F&& write) {
  FILE* fp = std::tmpfile();
  write(fp);
  std::rewind(fp);
  std::string bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) bytes.append(buf, n);
  std::fclose(fp);
  return enc::GbkToUtf8(bytes);
}

// The echo as the driver writes it: on an item whose layers were prepared.
std::string SimpleEcho(CSoftSoilData& item) {
  item.PrepareLayers();
  return Capture([&](FILE* fp) { EXPECT_EQ(1, EchoSimpleSubgradeInput(&item, fp)); });
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every part is present, in the given order.
void ExpectInOrder(const std::string& text, std::initializer_list<const char*> parts) {
  size_t from = 0;
  for (const char* part : parts) {
    const size_t at = text.find(part, from);
    ASSERT_NE(std::string::npos, at) << "missing or out of order: [" << part << "]\n" << text;
    from = at + std::string(part).size();
  }
}

// ---- the default item of each type --------------------------------------------------------

TEST(InputEcho, DefaultSimpleSubgrade) {
  CSoftSoilData item;
  const std::string book = SimpleEcho(item);
  ExpectInOrder(book, {
      "    计算目标: 计算沉降、承载力和稳定\n    路堤设计高度: 18.700(m)\n    路堤设计顶宽: 24.500(m)\n"
      "    路堤边坡坡度: 1:1.500\n    \n",
      "    工后沉降基准期结束时间: 166(月)    荷载施加级数: 2\n",
      "\n     1      0.000          6.000           18.000          是\n"
      "     2     10.000         14.000            0.700          是\n    \n",
      "    路堤土层数: 2    超载个数: 0\n",
      "\n          1      18.000        18.000        17.000          30.000\n",
      "\n    地基土层数: 3  地下水埋深: 1.000(m)\n",
      // Strength method 3 (effective consolidation stress), one thickness column,
      // empirical total settlement: neither permeability nor secondary columns.
      "    层号 土层厚度    重度   饱和重度   地基承载力  快剪C  快剪Φ  固结快剪   竖向固结系数  水平固结系数  排水层\n"
      "           (m)       (kN/m3)  (kN/m3)    (kPa)    (kPa)   (度)   Φ(度)     (10^-4cm2/s) (10^-4cm2/s) \n"
      "     1      5.000   17.000    20.000    80.000   25.000   5.000  15.000      15.00       15.00      否\n",
      "\n    层号    e(  0)  e( 50)  e(100)",
      "\n  承载力计算参数:\n\t承载力验算公式:  p ≤γR[fa]\n",
      "\t承载力抗力系数γR: 1.00\n",
      "\n  固结度计算参数:\n    地基土层底面: 不是排水层\n    固结度计算采用方法:  微分方程数值解法\n",
      "\n  沉降计算参数:\n    地基总沉降计算方法: 经验系数法\n    主固结沉降计算方法:  e-p曲线法\n"
      "    沉降计算不考虑超载\n    沉降修正系数: 1.200\n",
      "    压缩层厚度判断应力比 = 15.000%\n",
      "    计算时考虑弥补地基沉降引起的路堤增高量\n    工后基准期起算时间: 最后一级加载(路面施工)结束时\n",
      "\n  稳定计算参数:\n    稳定计算方法: 有效固结应力法\n    稳定计算不考虑超载\n    稳定计算不考虑地震力\n"
      "    稳定计算目标: 给定圆心、半径计算安全系数\n    圆心X坐标: -2.000(m)\n    圆心Y坐标: 20.000(m)\n"
      "    半径: 35.000(m)\n    条分法的土条宽度: 1.000(m)\n",
  });
  // The three layers share their pressure levels, so one header serves them.
  EXPECT_EQ(1u, Count(book, "    层号    e("));
  EXPECT_FALSE(Has(book, "超载号"));
  EXPECT_FALSE(Has(book, "浅层处置"));
}

TEST(InputEcho, DefaultComplexSubgradeHasOneThicknessColumnPerBorehole) {
  // A book written before must not take this book's compression header with it.
  CSoftSoilData first;
  SimpleEcho(first);

  CComplexSubgradeData item;
  item.PrepareLayers();
  const std::string book = Capture([&](FILE* fp) { item.EchoInput(fp); });
  ExpectInOrder(book, {
      "    层号  孔01层厚  孔02层厚  孔03层厚  孔04层厚  孔05层厚    重度   饱和重度",
      "\n           (m)      (m)      (m)      (m)      (m)       (kN/m3)  (kN/m3)    (kPa)    ",
      "\n     2      6.000    8.000    6.000    8.000    6.000   17.000    20.000    80.000",
      "\n    层号    e(  0)  e( 50)",
      "\n     3      0.721   0.676",
      "    计算时不考虑弥补地基沉降引起的路堤增高量\n",
  });
  EXPECT_EQ(1u, Count(book, " 孔05层厚"));
}

TEST(InputEcho, DefaultSimpleDamEchoesItsSurchargeAndDamBody) {
  CSimpleDamData item;
  item.PrepareLayers();
  const std::string book = Capture([&](FILE* fp) { item.EchoInput(fp); });
  ExpectInOrder(book, {
      "\n       1       4.200       18.000        20.000        10.000        30.000        10.000        25.000\n",
      "\n       1          4.000        12.000          80.000            是               是\n",
      "    层号 土层厚度    重度",
      "    沉降计算考虑超载\n    超载产生的地基附加应力采用：直接法\n",
      "    稳定计算方法: 有效固结应力法\n    加载与路堤竣工的间隔时间(月): 1\n",
  });
}

TEST(InputEcho, DefaultComplexDamEchoesFiveBoreholes) {
  CComplexDamData item;
  item.PrepareLayers();
  const std::string book = Capture([&](FILE* fp) { item.EchoGeneral(fp); });
  ExpectInOrder(book, {
      "    不同土性区域数 3\n",
      "    层号  孔01层厚  孔02层厚  孔03层厚  孔04层厚  孔05层厚    重度",
      "\n     1      5.000    2.000    5.000    5.000    6.000   17.000",
      "\n  承载力计算参数:\n",
      "\n  稳定计算参数:\n    稳定计算方法: 有效固结应力法\n",
  });
}

// ---- layer-table columns --------------------------------------------------------------------

TEST(InputEcho, LayerTableColumnsFollowDrainsAndSettlementFormula) {
  struct Case {
    const char* name;
    int drains, wellMode, formula, vacuum;
    bool permeability, secondary;
  } cases[] = {
      {"plain", 0, 0, 0, 0, false, false},
      {"drains without well resistance", 1, 0, 0, 0, false, false},
      {"drains with well resistance", 1, 1, 0, 0, true, false},
      {"settlement formula", 0, 0, 1, 0, false, true},
      {"formula and well resistance", 1, 2, 1, 0, true, true},
      {"formula under vacuum preloading", 0, 0, 1, 1, false, false},
  };
  for (const Case& c : cases) {
    CSoftSoilData item;
    item.m_bDrains = c.drains;
    item.m_aDrainZones[0].m_nWellMode = c.wellMode;
    item.m_bSecondary = c.formula;  // the item's switch of the total-settlement formula
    item.m_bVacuum = c.vacuum;
    const std::string book = SimpleEcho(item);
    EXPECT_EQ(c.permeability, Has(book, "竖向渗透系数 水平渗透系数")) << c.name;
    EXPECT_EQ(c.permeability, Has(book, "(10^-4cm/s) (10^-4cm/s)")) << c.name;
    EXPECT_EQ(c.secondary, Has(book, "次固结    主固结完成   排水层\n")) << c.name;
    EXPECT_EQ(c.secondary, Has(book, "系数      时间(月)\n")) << c.name;
    EXPECT_EQ(item.m_aGroundLayers[0].m_nWork[2], c.permeability ? 1 : 0) << c.name;
  }

  // The secondary values stand before the drainage column: Ca 0.03, primary end 0 months.
  CSoftSoilData item;
  item.m_bSecondary = 1;
  item.m_aGroundLayers[1].m_fPrimaryEnd = 12.5f;
  const std::string book = SimpleEcho(item);
  EXPECT_TRUE(Has(book, "      15.00       15.00      0.03000     12.500      否\n")) << book;
}

TEST(InputEcho, StrengthColumnsFollowTheStabilityMethod) {
  struct Case {
    int method;
    const char* caption;
    const char* row;  // after the thickness column
  } cases[] = {
      {0, "地基承载力  十字板剪切  竖向固结系数", "   17.000    20.000    80.000    10.000      15.00       15.00      否\n"},
      {1, "地基承载力  十字板剪切  强度增  竖向固结系数",
       "   17.000    20.000    80.000    10.000    0.000     15.00       15.00      否\n"},
      {2, "地基承载力  快剪C    快剪Φ  竖向固结系数", "   17.000    20.000    80.000  25.000   5.000     15.00       15.00"},
      {4, "地基承载力  有效剪切C  有效剪切Φ  竖向固结系数", "  17.000    20.000    80.000    25.000     5.000"},
  };
  for (const Case& c : cases) {
    CSoftSoilData item;
    item.m_nStabMethod = c.method;
    const std::string book = SimpleEcho(item);
    EXPECT_TRUE(Has(book, c.caption)) << c.method << "\n" << book;
    EXPECT_TRUE(Has(book, std::string("  5.000") + c.row)) << c.method << "\n" << book;
  }

  // A reinforced road subgrade is echoed with the total-stress strengths; its
  // own method comes back afterwards.
  CSoftSoilData item;
  item.m_nStabMethod = 0;
  item.m_bGeogrid = 1;
  const std::string book = SimpleEcho(item);
  EXPECT_TRUE(Has(book, "地基承载力  快剪C    快剪Φ  ")) << book;
  EXPECT_FALSE(Has(book, "稳定计算方法"));
  EXPECT_EQ(0, item.m_nStabMethod);
}

TEST(InputEcho, CompressionTablesFollowTheSettlementMethod) {
  CSoftSoilData item;
  item.m_nSettleMethod = 3;
  // The second layer's test used other pressures: it needs its own header.
  CFenbedTuCeng& second = item.m_aGroundLayers[1];
  for (int k = 0; k < second.m_aSamples.GetSize(); ++k) second.m_aSamples[k].m_fP[2] = 150.0f;
  second.m_Sample.m_fP[2] = 150.0f;
  const std::string book = SimpleEcho(item);
  EXPECT_EQ(3u, Count(book, "\n    层号    av(  0- 50)")) << book;
  EXPECT_EQ(1u, Count(book, "  av( 50-150)  av(150-200)"));
  // Method 3 also gives the e-p tables, headed afresh.
  EXPECT_EQ(3u, Count(book, "\n    层号    e(  0)"));
  EXPECT_TRUE(Has(book, "\n     1      0.721   0.676"));

  item.m_nSettleMethod = 1;
  const std::string elgp = SimpleEcho(item);
  EXPECT_TRUE(Has(elgp, "  前期固结压力kPa   回弹指数   超固结判别调整系数\n")) << elgp;
  EXPECT_TRUE(Has(elgp, "      60.000       0.200      1.000\n")) << elgp;
  EXPECT_FALSE(Has(elgp, "av("));
}

TEST(InputEcho, ShallowTreatmentHasItsOwnTableAndNoDrainBlock) {
  CSoftSoilData item;
  item.m_bShallow = 1;
  item.m_ShallowLayer.m_fThick = 1.5f;
  item.m_bDrains = 1;
  const std::string book = SimpleEcho(item);
  ExpectInOrder(book, {"\n  浅层处置\n    层号 土层厚度", "\n     1      1.500 "});
  EXPECT_FALSE(Has(book, "竖向排水体")) << book;
}

// ---- treatments --------------------------------------------------------------------------------

TEST(InputEcho, DrainLayoutsAndWellResistance) {
  CSoftSoilData simple;
  simple.m_bDrains = 1;
  simple.m_aDrainZones[0].m_nWellMode = 1;
  const std::string one = SimpleEcho(simple);
  ExpectInOrder(one, {"\n  竖向排水体预压\n    排水体布置形式:正方形\n    竖向排水体间距: 1.500(m)\n",
                      "    竖向排水体考虑井阻\n",
                      // Drain permeabilities are held in 1e-4 cm/s.
                      "    竖向排水体的渗透系数: 100.000(10^-4cm/s)\n    涂抹区半径: 0.200(m)\n"});
  EXPECT_FALSE(Has(one, "布置起始坐标"));

  struct Case {
    int mode;
    const char* row2;
  } cases[] = {
      {1, "        2  等边三角形     1.200   12.000 0.070    10.000   120.000     0.300     0.050\n"},
      {2, "        2  等边三角形     1.200   12.000 0.070    10.000     0.700\n"},
      {0, "        2  等边三角形     1.200   12.000    0.070      10.000\n"},
  };
  for (const Case& c : cases) {
    CComplexSubgradeData item;
    item.m_bDrains = 1;
    item.m_nDrainZones = 2;
    item.m_fDrainStartX = 4.0f;
    item.m_aDrainZones[0].m_nWellMode = c.mode;
    DrainZoneRec& z = item.m_aDrainZones[1];
    z.m_nPattern = 1;
    z.m_fSpacing = 1.2f;
    z.m_fLength = 12.0f;
    z.m_fDiameter = 0.07f;
    z.m_fWidth = 10.0f;
    z.m_fDrainPerm = 120.0f;
    z.m_fSmearRadius = 0.3f;
    z.m_fSmearPerm = 0.05f;
    z.m_fRadialFactor = 0.7f;
    const std::string book = Capture([&](FILE* fp) { EchoGroundTreatment(&item, fp); });
    ExpectInOrder(book, {"    竖向排水体分区数: 2\n    竖向排水体布置起始坐标: 4.000(m)\n", "\n        1  ", c.row2});
    EXPECT_EQ(c.mode != 0, Has(book, "    竖向排水体考虑井阻\n")) << c.mode;
  }
}

TEST(InputEcho, PileTreatments) {
  CSoftSoilData widening;
  widening.m_nItemType = kItemWidening;
  widening.m_bCementSoil = 1;
  widening.m_nCementZones = 3;
  const std::string zones = Capture([&](FILE* fp) { EchoGroundTreatment(&widening, fp); });
  ExpectInOrder(zones, {"    加固土桩分区数: 3\n    加固土桩布置起始坐标: -5.000(m)\n",
                        "    分区序号  布置形式  间距(m)  长度(m)  直径(m)  布置宽度(m)\n",
                        "        3  正方形     2.000    15.000     0.500      30.000\n"});
  EXPECT_EQ(3u, Count(zones, "  正方形 "));

  CSimpleDamData dam;
  dam.m_bGranular = 1;
  const std::string granular = Capture([&](FILE* fp) { EchoGroundTreatment(&dam, fp); });
  ExpectInOrder(granular, {"\n  粒料桩\n    粒料桩布置形式:正方形\n", "    粒料桩布置起始坐标: 0.000(m)\n",
                           "    粒料桩超出地面的高度: 25.000(m)\n"});

  CSoftSoilData road;
  road.m_bRigidPiles = 1;
  road.m_bRigidCap = 1;
  road.m_aRigidZones[0].m_nPileType = kPileSquare;
  const std::string rigid = Capture([&](FILE* fp) { EchoGroundTreatment(&road, fp); });
  ExpectInOrder(rigid, {"\n  刚性桩\n    刚性桩类型:预制混凝土方桩\n", "    是否存在刚性承台:    是\n",
                        "    桩基础压力扩散角θ: 0.000(°)\n", "    方桩边长: 1.000(m)\n", "    刚性桩的抗剪强度:10.000(kPa)\n"});
  EXPECT_FALSE(Has(rigid, "桩壁厚"));

  // Bearing parameters of the rigid piles in the Ra form.
  const std::string bearing = Capture([&](FILE* fp) { EchoBearingParams(&road, fp); });
  ExpectInOrder(bearing, {"\t复合地基计算公式:  fspk = mRa/Ap + β(1-m)fsk\n", "\t单桩承载力Ra: 800.00(kN)\n",
                          "\t桩间土承载力折减系数β: 0.90\n", "\t桩间土承载力提高系数: 1.00\n"});
}

TEST(InputEcho, LightweightFillBlocks) {
  CSoftSoilData item;
  item.m_bEps = 1;
  item.m_bFoamSoil = 1;
  const std::string book = Capture([&](FILE* fp) { EchoFillMaterials(&item, fp); });
  ExpectInOrder(book, {"\n  土工泡沫塑料(EPS)路堤\n",
                       "    EPS块体       1.700        0.200       100.000         40.000\n",
                       "\n    EPS容许抗压强度(kPa): 110.000\n    轮压荷载(kN): 100.000\n",
                       "    现浇板布置间隔层数: 4\n    EPS层数: 10\n", "\n  现浇泡沫轻质土路堤\n        重度: 6.000(kN/m3)\n",
                       "        侧向总压力: 20.000(kN/m)\n"});
}

TEST(InputEcho, ReinforcementRowsByLateralArrangement) {
  CSoftSoilData item;
  item.m_bGeogrid = 1;
  item.m_nGeogridCount = 3;
  item.m_nGridExtent[0] = 0;
  item.m_nGridExtent[1] = 1;
  item.m_nGridExtent[2] = 2;
  const std::string book = Capture([&](FILE* fp) { EchoFillMaterials(&item, fp); });
  ExpectInOrder(book, {"\n  加筋处置\n    筋带计算方法: 筋带力作用于切向方向\n    筋带层数: 3\n",
                       "\n     1      0.000       100.000       20.000    通长布置         ---         ---        ---\n",
                       "     2      1.000       100.000       20.000  指定筋带宽度         ---         ---     30.000\n",
                       "     3      2.000       100.000       20.000  指定筋带范围       5.000      30.000     25.000\n"});
}

// ---- method names ----------------------------------------------------------------------------

// A reinforced embankment of any item but a dam names no stability method.
TEST(InputEcho, StabilityMethodLineFollowsTheReinforcement) {
  struct Case {
    const char* what;
    bool dam;
    int roadKind;
    int geogrid;
    bool named;
  } cases[] = {
      {"road, reinforced", false, 1, 1, false},
      {"railway, reinforced", false, 0, 1, false},
      {"railway, not reinforced", false, 0, 0, true},
      {"dam, reinforced", true, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSoftSoilData subgrade;
    CSimpleDamData dam;
    CSoftSoilData& item = c.dam ? static_cast<CSoftSoilData&>(dam) : subgrade;
    item.m_nRoadKind = c.roadKind;
    item.m_bGeogrid = c.geogrid;
    item.m_nStabMethod = 3;
    const std::string book = Capture([&](FILE* fp) { EchoStabilityParams(&item, fp); });
    EXPECT_EQ(Has(book, "    稳定计算方法: 有效固结应力法\n"), c.named) << book;
  }
}

TEST(InputEcho, StabilityMethodNamesOfRoadAndDamItems) {
  CSoftSoilData road;
  CSimpleDamData dam;
  struct Case {
    int method;
    const char* roadName;
    const char* damName;
  } cases[] = {
      {1, "改进总强度法", "改进的Φ=0法"},
      {4, nullptr, "有效应力法(准Bishop法)"},
      {5, "简化Bishop法", nullptr},
      {6, "Janbu普遍条分法", nullptr},
  };
  for (const Case& c : cases) {
    const char* r = StabilityMethodName(&road, c.method);
    const char* d = StabilityMethodName(&dam, c.method);
    EXPECT_STREQ(c.roadName ? c.roadName : "", r ? r : "") << c.method;
    EXPECT_STREQ(c.damName ? c.damName : "", d ? d : "") << c.method;
  }
  road.m_nStabMethod = 4;
  road.m_bQuake = 1;
  road.m_nQuakeIntensity = 1;
  const std::string book = Capture([&](FILE* fp) { EchoStabilityParams(&road, fp); });
  EXPECT_FALSE(Has(book, "稳定计算方法")) << book;
  ExpectInOrder(book, {"    稳定计算考虑地震力\n    地震烈度: 8度\n", "    水平向Ah(g): 0.200\n"});
}

}  // namespace
