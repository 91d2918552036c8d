// The table-method item: its data file, the clamps of the load positions, the
// calculation sections, the flexibility index and the combination factors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calc/guo_item.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"

namespace {

CBeamLoad* AddLoad(CBeamGuoItem& item, int kind, int loadClass, float P1, float P2, float X1, float X2) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->loadClass = loadClass, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
  item.span.loads.push_back(std::move(l));
  return item.span.loads.back().get();
}

// An item whose every stored value differs from the defaults.
CBeamGuoItem Edited() {
  CBeamGuoItem item;
  item.adoptedT = 3.25f;
  item.base.codeKind = 0, item.base.designSituationFactor = 0.95f, item.base.structuralFactor = 1.15f;
  item.base.reinforce = 0, item.base.selfWeight = 0, item.base.reportKind = 1;
  item.base.importanceFactor = 1.1f, item.base.deadFactor = 1.05f, item.base.liveFactor = 1.2f;
  item.base.fullDeadLoad = 12.5f, item.base.fullLiveLoad = 7.25f, item.base.minElementLength = 0.5f;
  item.base.drawScale = 500, item.base.spacingFactor = 1.5f;
  item.span.segmentCount = 40, item.span.halfLength = 6.5f, item.span.foundationModulus = 35;
  item.span.beamModulus = 2.8f, item.span.height = 0.75f, item.span.width = 1.6f, item.span.unitWeight = 24;
  item.span.unitLength = 0.1f, item.span.userT = 1;
  AddLoad(item, 0, 0, 250, 0, -1.5f, 0);
  AddLoad(item, 1, 1, -80, 0, 2.25f, 0);
  AddLoad(item, 6, 1, 10, 20, -3, 4.5f);
  AddLoad(item, 4, 0, 15, 5, 1.2f, 2);
  item.reinforcement.stirrups = 0, item.reinforcement.arrangement = 0, item.reinforcement.concreteGrade = 35;
  item.reinforcement.mainBarGrade = 3, item.reinforcement.stirrupGrade = 2;
  item.reinforcement.stirrupSpacing = 150, item.reinforcement.adjustFactor = 1.2f, item.reinforcement.cover = 45;
  return item;
}

void ExpectSameInput(const CBeamGuoItem& a, const CBeamGuoItem& b) {
  EXPECT_FLOAT_EQ(a.adoptedT, b.adoptedT);
  EXPECT_EQ(a.base.codeKind, b.base.codeKind);
  EXPECT_FLOAT_EQ(a.base.designSituationFactor, b.base.designSituationFactor);
  EXPECT_FLOAT_EQ(a.base.structuralFactor, b.base.structuralFactor);
  EXPECT_EQ(a.base.reinforce, b.base.reinforce);
  EXPECT_EQ(a.base.selfWeight, b.base.selfWeight);
  EXPECT_EQ(a.base.reportKind, b.base.reportKind);
  EXPECT_FLOAT_EQ(a.base.importanceFactor, b.base.importanceFactor);
  EXPECT_FLOAT_EQ(a.base.deadFactor, b.base.deadFactor);
  EXPECT_FLOAT_EQ(a.base.liveFactor, b.base.liveFactor);
  EXPECT_FLOAT_EQ(a.base.fullDeadLoad, b.base.fullDeadLoad);
  EXPECT_FLOAT_EQ(a.base.fullLiveLoad, b.base.fullLiveLoad);
  EXPECT_FLOAT_EQ(a.base.minElementLength, b.base.minElementLength);
  EXPECT_FLOAT_EQ(a.base.drawScale, b.base.drawScale);
  EXPECT_FLOAT_EQ(a.base.spacingFactor, b.base.spacingFactor);
  EXPECT_EQ(a.span.segmentCount, b.span.segmentCount);
  EXPECT_FLOAT_EQ(a.span.halfLength, b.span.halfLength);
  EXPECT_FLOAT_EQ(a.span.foundationModulus, b.span.foundationModulus);
  EXPECT_FLOAT_EQ(a.span.beamModulus, b.span.beamModulus);
  EXPECT_FLOAT_EQ(a.span.height, b.span.height);
  EXPECT_FLOAT_EQ(a.span.width, b.span.width);
  EXPECT_FLOAT_EQ(a.span.unitWeight, b.span.unitWeight);
  EXPECT_FLOAT_EQ(a.span.unitLength, b.span.unitLength);
  EXPECT_EQ(a.span.userT, b.span.userT);
  ASSERT_EQ(a.span.loads.size(), b.span.loads.size());
  for (size_t i = 0; i < a.span.loads.size(); ++i) {
    const CBeamLoad &x = *a.span.loads[i], &y = *b.span.loads[i];
    EXPECT_EQ(x.kind, y.kind);
    EXPECT_EQ(x.loadClass, y.loadClass);
    EXPECT_FLOAT_EQ(x.P1, y.P1);
    EXPECT_FLOAT_EQ(x.P2, y.P2);
    EXPECT_FLOAT_EQ(x.X1, y.X1);
    EXPECT_FLOAT_EQ(x.X2, y.X2);
  }
  const CBeamReinforceData &r = a.reinforcement, &s = b.reinforcement;
  EXPECT_EQ(r.stirrups, s.stirrups);
  EXPECT_EQ(r.spareSwitch, s.spareSwitch);
  EXPECT_EQ(r.arrangement, s.arrangement);
  EXPECT_EQ(r.concreteGrade, s.concreteGrade);
  EXPECT_EQ(r.mainBarGrade, s.mainBarGrade);
  EXPECT_EQ(r.stirrupGrade, s.stirrupGrade);
  EXPECT_FLOAT_EQ(r.stirrupSpacing, s.stirrupSpacing);
  EXPECT_FLOAT_EQ(r.adjustFactor, s.adjustFactor);
  EXPECT_FLOAT_EQ(r.cover, s.cover);
}

bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text).find(text) != std::string::npos) return true;
  return false;
}

void Replace(std::string& s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  s.replace(at, from.size(), to);
}

class GuoFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.Ok());
    ClearMessageLog();
    path = dir.File("beam.DJL2");
    CBeamGuoItem item = Edited();
    ASSERT_EQ(item.SaveData(path.data()), 1);
    text = enc::GbkToUtf8(suite_test::ReadFile(path));
  }
  void Store() { suite_test::WriteFile(path, enc::Utf8ToGbk(text)); }
  suite_test::TempDir dir{"egk_file"};
  std::string path, text;
};

TEST_F(GuoFile, RoundTripKeepsEveryStoredValue) {
  EXPECT_EQ(text.rfind("AQUAVERN_RUANJIAN_ELASTICGIRDERKIT_V11\n", 0), 0u);
  EXPECT_NE(text.find("\n1.500,1\n3.250\n"), std::string::npos) << "the base block ends in ,1 and adoptedT follows";
  EXPECT_NE(text.find("\n0,1,0,35,3,2 150.000000,1.200000,45.000000\n"), std::string::npos) << text;
  CBeamGuoItem back;
  ASSERT_EQ(back.LoadData(path.data()), 1);
  ExpectSameInput(back, Edited());
  // What was read writes the same file again.
  ASSERT_EQ(back.SaveData(path.data()), 1);
  EXPECT_EQ(enc::GbkToUtf8(suite_test::ReadFile(path)), text);
}

TEST_F(GuoFile, BaseBlockWithoutFlagSkipsTheFlexibilityLine) {
  Replace(text, "\n1.500,1\n3.250\n", "\n1.500\n");
  Store();
  CBeamGuoItem back;
  back.adoptedT = 7.5f;
  ASSERT_EQ(back.LoadData(path.data()), 1);
  EXPECT_FLOAT_EQ(back.adoptedT, 7.5f) << "adoptedT keeps the value it had";
  EXPECT_FLOAT_EQ(back.base.spacingFactor, 1.5f);
  EXPECT_EQ(back.span.loads.size(), 4u);
}

// A file the reader refuses leaves the item as it was and says why.
struct Damage {
  const char* name;
  const char* from;
  const char* to;
  const char* message;
};
class GuoFileDamage : public GuoFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(GuoFileDamage, IsRefusedAndTheItemKept) {
  const Damage& d = GetParam();
  Replace(text, d.from, d.to);
  Store();
  CBeamGuoItem held;
  AddLoad(held, 0, 0, 42, 0, 1, 0);
  held.span.halfLength = 3;
  EXPECT_EQ(held.LoadData(path.data()), 0);
  EXPECT_FLOAT_EQ(held.span.halfLength, 3);
  ASSERT_EQ(held.span.loads.size(), 1u);
  EXPECT_FLOAT_EQ(held.span.loads[0]->P1, 42);
  EXPECT_TRUE(LogHas(d.message)) << d.name;
}

const Damage kDamages[] = {
    {"ForeignTag", "ELASTICGIRDERKIT_V11", "ELASTICGIRDERKIT_V10", "数据文件"},
    {"SpanMarkMissing", "梁跨以及荷载参数", "梁跨", "数据文件"},
    {"ReinforceMarkMissing", "配筋参数", "配筋", "数据文件"},
    {"NegativeLoadCount", "\n4\n", "\n-1\n", "荷载个数 -1"},
    {"HugeLoadCount", "\n4\n", "\n2000000000\n", "荷载个数 2000000000"},
    {"FewerLoadsThanCounted", "\n4\n", "\n9\n", "少于所说的 9 个"},
};
INSTANTIATE_TEST_SUITE_P(Files, GuoFileDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GuoFileMissing, ReturnsZeroQuietly) {
  suite_test::TempDir dir("egk_missing");
  std::string path = dir.File("none.DJL2");
  CBeamGuoItem item;
  EXPECT_EQ(item.LoadData(path.data()), 0);
}

TEST(GuoItem, CopyCarriesLoadsButKeepsItsOwnUnitLength) {
  CBeamGuoItem from = Edited(), to;
  to.span.unitLength = 0.02f;
  to = from;
  ExpectSameInput(to, [&] {
    CBeamGuoItem e = Edited();
    e.span.unitLength = 0.02f;
    return e;
  }());
  from.span.loads[0]->P1 = 1;  // deep copies
  EXPECT_FLOAT_EQ(to.span.loads[0]->P1, 250);
}

TEST(GuoItem, ClampsLoadPositionsOntoAndBesideTheBeam) {
  CBeamGuoItem item;
  CBeamLoad* force = AddLoad(item, 0, 0, 100, 0, 12, 0);
  CBeamLoad* couple = AddLoad(item, 1, 0, 100, 0, -5.00002f, 0);
  CBeamLoad* onBeam = AddLoad(item, 6, 0, 10, 10, -7, 1);
  CBeamLoad* edge = AddLoad(item, 2, 0, 100, 0, -1, 0);
  CBeamLoad* edgeNear = AddLoad(item, 5, 0, 10, 10, -0.000005f, 1);
  CBeamLoad* inside = AddLoad(item, 0, 0, 100, 0, 5.000005f, 0);
  item.span.ClampLoadPositions();
  EXPECT_FLOAT_EQ(force->X1, 5);
  EXPECT_FLOAT_EQ(couple->X1, -5);
  EXPECT_FLOAT_EQ(onBeam->X1, -5);
  EXPECT_FLOAT_EQ(edge->X1, 0);
  EXPECT_FLOAT_EQ(edgeNear->X1, -0.000005f);
  EXPECT_FLOAT_EQ(inside->X1, 5.000005f);
}

TEST(GuoItem, SectionsTakeTheLoadPointsAndSplitRows) {
  struct Case {
    int kind;
    float X1, X2, unitLength;
    size_t sections, splitRows;
  } cases[] = {
      {0, 0.26f, 0, 0.05f, 22, 0},     // a force between two sections adds one
      {0, 0.500001f, 0, 0.05f, 21, 0},  // within the tolerance of a section: none
      {1, -4.9f, 0, 0.05f, 22, 0},
      {6, 0.1f, 1.0f, 0.3f, 23, 4},     // both ends of a distributed load, ceil(1 / 0.3) rows
      {6, 0.0f, 1.0f, 0.3f, 21, 4},
  };
  for (const Case& c : cases) {
    CBeamGuoItem item;
    item.span.unitLength = c.unitLength;
    AddLoad(item, 0, 0, 0, 0, -5, 0)->kind = 2;  // edge loads add no section
    AddLoad(item, c.kind, 0, 100, 100, c.X1, c.X2);
    ASSERT_EQ(item.BuildSections(), 1);
    EXPECT_EQ(item.sections.size(), c.sections) << c.X1;
    EXPECT_EQ(item.splitRows.size(), c.splitRows) << c.X1;
    EXPECT_EQ(item.values.size(), 5u);
    EXPECT_EQ(item.values[4].size(), c.sections);
    EXPECT_FLOAT_EQ(item.sections.front(), -5);
    EXPECT_FLOAT_EQ(item.sections.back(), 5);
    for (size_t i = 1; i < item.sections.size(); ++i) EXPECT_LT(item.sections[i - 1], item.sections[i]);
  }
}

TEST(GuoItem, FlexibilityAndCharacteristicLength) {
  CBeamGuoItem item;  // l 5, h 0.5, E 2e4 MPa, E0 20 MPa
  float t = -1, L = -1;
  EXPECT_EQ(item.ComputeFlexibility(&t), 0);
  EXPECT_NEAR(t, 10.0f, 1e-4f);
  EXPECT_EQ(item.ComputeCharacteristicLength(&L), 0.0f);
  EXPECT_NEAR(L, 0.5 * std::cbrt(20000.0 / 6 / 20), 1e-4);
  EXPECT_NEAR(L, 2.752f, 0.0005f);
  item.span.height = 0;
  EXPECT_EQ(item.ComputeFlexibility(&t), -1);
  EXPECT_EQ(t, 0);
  item.span.height = 0.5f;
  item.span.beamModulus = 0;
  ClearMessageLog();
  EXPECT_EQ(item.ComputeFlexibility(&t), -1);
  EXPECT_TRUE(LogHas("梁的弹性模梁为零"));
  item.span.foundationModulus = 0;
  EXPECT_EQ(item.ComputeCharacteristicLength(&L), -1.0f);
  EXPECT_TRUE(LogHas("地基的压缩模量为零"));
}

// t = 10 E0/E (l/h)^3 whose exact value is a printed half: the book and
// the flexibility dialog show it three decimals rounded up.
TEST(GuoItem, FlexibilityOfAnExactHalfPrintsRoundedUp) {
  struct Case {
    float l, h;
    const char* shown;  // 10 * 5 / 32500 * (l/h)^3 exactly 0.4225 or 11.4075
  } cases[] = {{6.5f, 1.0f, "0.423"}, {1.95f, 0.3f, "0.423"}, {7.8f, 0.4f, "11.408"}};
  for (const Case& k : cases) {
    CBeamGuoItem item;
    item.span.foundationModulus = 5, item.span.beamModulus = 3.25f;
    item.span.halfLength = k.l, item.span.height = k.h;
    float t = 0;
    ASSERT_EQ(item.ComputeFlexibility(&t), 0);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.3f", t);
    EXPECT_STREQ(shown, k.shown) << "l " << k.l << ", h " << k.h << ": t " << t;
  }
}

TEST(GuoItem, InputTheCalculationCannotTakeIsRefused) {
  struct Case {
    const char* name;
    int segments;
    float unitLength, X2;
    int ok;
  } cases[] = {
      {"defaults", 20, 0.05f, 1, 1},
      {"unit length zero", 20, 0.0f, 1, 0},
      {"unit length NaN", 20, std::nanf(""), 1, 0},
      {"one segment", 1, 0.05f, 1, 0},
      {"too many segments", 1001, 0.05f, 1, 0},
      {"too many split forces", 20, 0.001f, 1000, 0},
  };
  for (const Case& c : cases) {
    CBeamGuoItem item;
    item.span.segmentCount = c.segments, item.span.unitLength = c.unitLength;
    AddLoad(item, 6, 0, 10, 10, 0, c.X2);
    EXPECT_EQ(item.CheckInput(), c.ok) << c.name;
  }
}

TEST(GuoItem, CombinationFactorsAndMaxima) {
  CBeamGuoItem item;
  AddLoad(item, 0, 1, 100, 0, 0, 0);
  AddLoad(item, 0, 0, 100, 0, 0, 0);
  float f = 0;
  const struct {
    int combination, row;
    float factor;
  } cases[] = {{0, 0, 1.2f}, {0, 1, 1.2f}, {0, 2, 1.4f}, {0, 3, 1.2f}, {0, 4, 1.4f}, {1, 0, 1}, {1, 4, 1}};
  for (const auto& c : cases) {
    item.CombinationFactor(&f, c.combination, c.row);
    EXPECT_FLOAT_EQ(f, c.factor) << c.combination << "," << c.row;
  }
  GuoMaximum m;
  EXPECT_EQ(item.UpdateMaxima(1, 2, -3, 4, 5, nullptr), -1);
  item.UpdateMaxima(10, 2, -3, -40, 5, &m);
  item.UpdateMaxima(-9, 3.000001f, 1, 39, 1, &m);
  EXPECT_FLOAT_EQ(m.p, 10);
  EXPECT_FLOAT_EQ(m.Q, -3) << "a magnitude larger by less than the tolerance does not replace";
  EXPECT_FLOAT_EQ(m.M, -40);
  item.DiagramScale(&f, 2, &m);
  EXPECT_FLOAT_EQ(f, 40);
  GuoMaximum zero;
  item.DiagramScale(&f, 0, &zero);
  EXPECT_FLOAT_EQ(f, 0.000005f);
}

TEST(GuoItem, ResultEntriesNamedAfterTheItem) {
  CBeamGuoItem item;
  item.SetFileName("&EGKIT_0003");
  ASSERT_EQ(item.GetResultNum(), 3);
  EXPECT_STREQ(item.GetResultTitle(0), "计算简图");
  EXPECT_STREQ(item.GetDxfFileName(0), "&EGKIT_0003_JG.DXF");
  EXPECT_STREQ(item.GetRtfFileName(2), "&EGKIT_0003_JG.RTF");
  EXPECT_STREQ(item.GetDxfFileName(2), "&EGKIT_0003_BZ.DXF");
  EXPECT_STREQ(item.GetDxfFileName(3), "&EGKIT_0003_ZJJG.DXF");
}

TEST(GuoItem, NamingTheItemKeepsItsResultsTillTheNextCalculation) {
  // Naming only renames the result entries; the calculation refills the
  // results itself.
  CBeamGuoItem item;
  item.sections = {-1, 0, 1};
  item.maxima[0].M = 12;
  item.SetFileName("b");
  EXPECT_EQ(item.sections.size(), 3u);
  EXPECT_FLOAT_EQ(item.maxima[0].M, 12);
  EXPECT_EQ(item.GetResultNum(), 3);
}

TEST(BeamRecords, BaseBlockFlagAndSketchMinima) {
  suite_test::TempDir dir("egk_base");
  const std::string path = dir.File("b.txt");
  std::string block = "1,1,1.0,1.2,1,0\n1\n1.2\n1.4\n20\n20\n1\n1000\n0.2\n0.3\n5\n";
  suite_test::WriteFile(path, block + "1.000\n");
  CBeamBaseData b;
  FILE* fp = std::fopen(path.c_str(), "r");
  EXPECT_EQ(b.ReadBlock(fp), 0);
  std::fclose(fp);
  suite_test::WriteFile(path, block + "2.000,1\n");
  fp = std::fopen(path.c_str(), "r");
  EXPECT_EQ(b.ReadBlock(fp), 1);
  std::fclose(fp);
  EXPECT_FLOAT_EQ(b.spacingFactor, 2);
  suite_test::WriteFile(path, "1,1,1.0,1.2,1,0\n1\n");
  fp = std::fopen(path.c_str(), "r");
  EXPECT_EQ(b.ReadBlock(fp), -1) << "a block cut short";
  std::fclose(fp);
  b.SetMaxConcentratedLoad(0);
  EXPECT_FLOAT_EQ(b.maxConcentratedLoad, 0.001f);
  b.fullLiveLoad = b.fullDeadLoad = 0;
  b.SetMaxDistributedLoad(0);
  EXPECT_FLOAT_EQ(b.maxDistributedLoad, 0.001f);
  b.fullDeadLoad = -30;
  b.SetMaxDistributedLoad(10);
  EXPECT_FLOAT_EQ(b.maxDistributedLoad, 30);
}

TEST(BeamRecords, InteractionLayersRoundTripAndAreBounded) {
  suite_test::TempDir dir("egk_layers");
  const std::string path = dir.File("i.txt");
  CBeamInteractBaseData d;
  d.layerCount = 3;
  for (int i = 0; i < 3; ++i) d.layerEs[i] = 10.0f + i, d.layerThickness[i] = 1.5f + i, d.layerSoilKind[i] = i;
  d.bedCoefficient = 2500, d.compressionDepth = 7.5f;
  FILE* fp = std::fopen(path.c_str(), "w");
  d.WriteBlock(fp);
  std::fclose(fp);
  CBeamInteractBaseData back;
  fp = std::fopen(path.c_str(), "r");
  EXPECT_EQ(back.ReadBlock(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(back.layerCount, 3);
  EXPECT_FLOAT_EQ(back.layerEs[2], 12);
  EXPECT_FLOAT_EQ(back.layerThickness[1], 2.5f);
  EXPECT_EQ(back.layerSoilKind[2], 2);
  EXPECT_FLOAT_EQ(back.bedCoefficient, 2500);
  EXPECT_FLOAT_EQ(back.compressionDepth, 7.5f);
  const std::string written = suite_test::ReadFile(path);
  for (const char* count : {"51", "0", "-3"}) {
    std::string text = written;
    Replace(text, "\n3,0,0,", std::string("\n") + count + ",0,0,");
    suite_test::WriteFile(path, text);
    CBeamInteractBaseData held;
    fp = std::fopen(path.c_str(), "r");
    ClearMessageLog();
    EXPECT_EQ(held.ReadBlock(fp), 0) << count;
    std::fclose(fp);
    EXPECT_EQ(held.layerCount, 1) << count;
    EXPECT_TRUE(LogHas("土层数")) << count;
  }
}

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(GuoItemFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("guo_floats");
  suite_test::BoxRecorder boxes;
  CBeamGuoItem item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 23) << "float fields read back";
}
