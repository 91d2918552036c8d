// The soft-soil item's defaults and copies, the layer statistics and sample
// checks, and the ground-layer and curve queries.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "items/SoftSoilData.h"

namespace {

// Texts of the message lines added since the last call.
std::vector<std::string> TakeMessages() {
  std::vector<std::string> out;
  // The log is shared by the whole test program, so the texts are copied out before it is cleared.
  // Tests clear it beforehand too, so that lines left by earlier work are not counted as theirs.
  for (const JsMessage& m : MessageLog()) out.push_back(m.text.GetString());
  ClearMessageLog();
  return out;
}

// Builds a sample whose number of pressure steps is the length of p. Void ratios and coefficients
// missing from e or av become 0, and the other fields keep the sample's defaults. One pressure
// makes a single-step sample, which the layer does not count as a curve. p must not be longer than
// the sample's tables.
CFenbedTuCengSample CurveSample(std::vector<float> p, std::vector<float> e, std::vector<float> av = {}) {
  CFenbedTuCengSample s;
  s.m_nPressureNum = static_cast<int>(p.size());
  for (size_t j = 0; j < p.size(); ++j) {
    s.m_fP[j] = p[j];
    s.m_fe[j] = j < e.size() ? e[j] : 0;
    s.m_fav[j] = j < av.size() ? av[j] : 0;
  }
  return s;
}

}  // namespace

TEST(SoftSoilModel, NewItemIsTheDefaultRoadEmbankment) {
  CSoftSoilData d;
  EXPECT_TRUE(d.IsSimpleSubgrade());
  EXPECT_TRUE(d.IsRoadItem());
  EXPECT_EQ(d.m_nStageCount, 2);
  EXPECT_FLOAT_EQ(d.m_fStageTime[1][0], 10.0f);
  EXPECT_FLOAT_EQ(d.m_fStageTime[1][1], 14.0f);
  EXPECT_FLOAT_EQ(d.m_fStageFill[0], 18.0f);
  // Records past the counts in use have defaults too: this is the sixth stage of an item with two,
  // and below the fifth ground layer of an item with three is read. Raising a count therefore
  // brings in filled records.
  EXPECT_FLOAT_EQ(d.m_fStageFill[5], 5.0f);
  EXPECT_EQ(d.m_nGroundLayerCount, 3);
  const float thick[3] = {5.0f, 6.0f, 7.0f};
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(d.m_aGroundLayers[i].m_fBoreThick[0], thick[i]);
  EXPECT_FLOAT_EQ(d.m_aGroundLayers[4].m_fBoreThick[2], 20.0f);
  // The layers' own thickness is a ground column's working value, stored as the layer default.
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(d.m_aGroundLayers[i].m_fThick, 2.0f) << i;
  EXPECT_EQ(d.m_nEmbLayerCount, 2);
  EXPECT_FLOAT_EQ(d.m_aEmbLayers[1].m_fThick, 0.7f);
  EXPECT_FLOAT_EQ(d.m_aEmbLayers[1].m_Sample.m_fGama1, 23.0f);
  EXPECT_FALSE(d.m_bShallow || d.m_bDrains || d.m_bGranular || d.m_bCementSoil || d.m_bRigidPiles || d.m_bVacuum);
  EXPECT_EQ(d.m_aGroundLayers[0].m_aSamples.GetSize(), 1);
  EXPECT_FLOAT_EQ(d.m_fGridLevel[3], 3.0f);
  EXPECT_EQ(d.m_nExcerptNum, 2);
  EXPECT_EQ(d.m_strExcerptEnd[1], CString("压缩模量当量值"));

  // Shared pressure table of old files.
  const float shared[9] = {0, 50, 100, 200, 300, 400, 600, 800, 1600};
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(d.m_fSharedPressure[i], shared[i]);
  // The rest of the table is zero, so entries past the nine given pressures hold no leftover
  // values.
  for (int i = 9; i < kPressureTableSize; ++i) EXPECT_FLOAT_EQ(d.m_fSharedPressure[i], 0);

  // EPS materials: under-water strengths equal the strengths.
  EXPECT_FLOAT_EQ(d.m_aEpsLayers[kEpsCushion].m_fGama, 20.0f);
  EXPECT_FLOAT_EQ(d.m_aEpsLayers[kEpsCushion].m_fGama1, 25.0f);
  for (const SoilPropertyRec& r : d.m_aEpsLayers) {
    EXPECT_FLOAT_EQ(r.m_fC1, r.m_fC);
    EXPECT_FLOAT_EQ(r.m_fFai1, r.m_fFai);
  }

  // Zone records.
  const DrainZoneRec& z = d.m_aDrainZones[0];
  EXPECT_EQ(z.m_nKind, kZoneDrain);
  EXPECT_FLOAT_EQ(z.m_fSpacing, 1.5f);
  EXPECT_FLOAT_EQ(z.m_fLength, 15.0f);
  EXPECT_FLOAT_EQ(z.m_fDiameter, 0.1f);
  EXPECT_FLOAT_EQ(z.m_fWidth, 40.0f);
  EXPECT_FLOAT_EQ(z.m_fDrainPerm, 100.0f);
  EXPECT_FLOAT_EQ(z.m_fSmearRadius, 0.2f);
  EXPECT_FLOAT_EQ(z.m_fSmearPerm, 0.1f);
  EXPECT_FLOAT_EQ(z.m_fRadialFactor, 0.8f);
  EXPECT_EQ(d.m_aRigidZones[0].m_nKind, kZoneRigidPile);
  EXPECT_EQ(d.m_aRigidZones[0].m_nPileType, kPilePTC);
  EXPECT_EQ(d.m_ShallowZone.m_nKind, kZoneShallow);
  EXPECT_FLOAT_EQ(d.m_ShallowZone.m_fSpacing, 1.5f);
}

TEST(SoftSoilModel, ItemTypeDecidesRoadAndGeogridPredicates) {
  struct Case {
    int type;
    int road;
    int roadGeogrid;
  };
  const Case cases[] = {{kItemSimpleSubgrade, 1, 1}, {kItemComplexSubgrade, 1, 1}, {kItemSimpleDam, 0, 0},
                        {kItemComplexDam, 0, 0},     {kItemWidening, 1, 0}};
  for (const Case& c : cases) {
    // The object is a plain CSoftSoilData in each case and its type field alone changes, so the
    // answers must come from the field and not from the class.
    CSoftSoilData d;
    d.m_nItemType = c.type;
    // Both flags are on throughout, which leaves the item type to decide. A widening item is a
    // road and can have EPS, yet does not count as having road geogrid.
    d.m_bGeogrid = 1;
    d.m_bEps = 1;
    EXPECT_EQ(d.IsRoadItem(), c.road) << c.type;
    EXPECT_EQ(d.HasRoadGeogrid(), c.roadGeogrid) << c.type;
    EXPECT_EQ(d.IsEpsRoad(), c.road) << c.type;
    EXPECT_EQ(d.IsDam(), c.type == 2 || c.type == 3) << c.type;
  }
}

TEST(SoftSoilModel, CopiesAreDeep) {
  CSoftSoilData d;
  // A new layer already has one sample, so the added one is at index 1, which is the index used
  // below.
  d.m_aGroundLayers[0].m_aSamples.Add(CurveSample({0, 100}, {0.9f, 0.8f}));
  d.m_aLoads.Add(LoadStripRec{1, 0, kEpsCushion, 0.3f, 10, 0});
  // MakeCalcCopy hands over a new object that the caller must delete, hence the unique_ptr.
  std::unique_ptr<CSoftSoilData> copy(d.MakeCalcCopy());
  // Writes go to the copy and the original is read afterwards. If the lists shared storage, the
  // original would show 200 and 9 in place of 100 and 0.3.
  copy->m_aGroundLayers[0].m_aSamples[1].m_fP[1] = 200;
  copy->m_aLoads[0].thick = 9;
  EXPECT_FLOAT_EQ(d.m_aGroundLayers[0].m_aSamples[1].m_fP[1], 100.0f);
  EXPECT_FLOAT_EQ(d.m_aLoads[0].thick, 0.3f);
  EXPECT_EQ(copy->m_aGroundLayers[0].m_aSamples.GetSize(), 2);
}

// The result is 1 when the value went into its sorted place and 0 when the list already had it.
// 1.000005 is 0.000005 away from 1, so it is dropped and the stored 1 stays as it was.
TEST(SoftSoilModel, InsertSortedUniqueKeepsOneValueWithinTheTolerance) {
  struct Case {
    float value;
    std::vector<float> expected;
    int inserted;
  };
  const Case cases[] = {
      {1.000005f, {0, 1, 2}, 0},
      {1.5f, {0, 1, 1.5f, 2}, 1},
      {3.0f, {0, 1, 2, 3}, 1},
      {-1.0f, {-1, 0, 1, 2}, 1},
  };
  for (const Case& c : cases) {
    std::vector<float> list = {0, 1, 2};
    EXPECT_EQ(InsertSortedUnique(list, c.value), c.inserted) << c.value;
    EXPECT_EQ(list, c.expected) << c.value;
  }
}

// ---- layer statistics ------------------------------------------------------------

TEST(SoftSoilLayer, StatisticsCountOnlyPositiveValuesAndCurveSamples) {
  CFenbedTuCeng layer;
  // A new layer brings a sample of its own, which would otherwise enter the averages.
  layer.m_aSamples.RemoveAll();
  CFenbedTuCengSample a = CurveSample({0, 100, 200}, {1.0f, 0.9f, 0.8f}, {0.6f, 0.5f, 0.4f});
  CFenbedTuCengSample b = CurveSample({0, 100}, {0.8f, 0.7f}, {0.4f, 0.3f});
  // The void ratio of 5.0 is far off on purpose: if this sample counted as a curve, the mean at 50
  // kPa would rise from 0.85 to about 2.23.
  CFenbedTuCengSample single = CurveSample({0}, {5.0f});
  a.m_fC = 10;
  b.m_fC = 20;
  single.m_fC = 30;
  a.m_fmm = b.m_fmm = single.m_fmm = 0;
  layer.m_aSamples.Add(a);
  layer.m_aSamples.Add(b);
  layer.m_aSamples.Add(single);

  // (10 + 20 + 30) / 3 = 20.
  EXPECT_FLOAT_EQ(layer.TongJi("m_fC"), 20.0f);   // the single-step sample counts here
  EXPECT_FLOAT_EQ(layer.TongJi("m_fmm"), 0.0f);   // all zero: 0, no division by zero
  // 50 kPa lies midway between the steps at 0 and 100, so the two curves give 0.95 and 0.75.
  EXPECT_FLOAT_EQ(layer.TongJi("m_fe", 50), (0.95f + 0.75f) / 2);  // but not for curves
  EXPECT_FLOAT_EQ(layer.TongJi("m_fav", 150), (0.45f + 0.3f) / 2);  // beyond b's table: its end value

  ClearMessageLog();
  EXPECT_FLOAT_EQ(layer.TongJi("m_fNoSuch"), 0.0f);
  // A field name it does not know gives 0 and logs the error three times, as many times as the
  // layer has samples.
  EXPECT_EQ(TakeMessages(), std::vector<std::string>(3, "CFenbedTuCeng::TongJi() 错误 !"));

  layer.ComputeRepresentative(3);
  EXPECT_FLOAT_EQ(layer.m_Sample.m_fC, 20.0f);
  // The three steps are those of the first curve sample. The second has two, so its table could
  // not supply them.
  EXPECT_EQ(layer.m_Sample.m_nPressureNum, 3);
  EXPECT_FLOAT_EQ(layer.m_Sample.m_fe[1], (0.9f + 0.7f) / 2);
  // Run again on the same layer, the other mode overwrites the c of 20.0 from the call before.
  layer.ComputeRepresentative(0);  // vane strength into c, no friction
  EXPECT_FLOAT_EQ(layer.m_Sample.m_fC, 10.0f);
  EXPECT_FLOAT_EQ(layer.m_Sample.m_fFai, 0.0f);
  EXPECT_EQ(layer.FirstCurveSample(), 0);
}

struct PressureCase {
  const char* what;
  std::vector<std::vector<float>> pressures;  // one table per sample
  // With 1 (e-lgp) the samples of a numbered layer may have different pressure tables; with 0 they
  // must agree.
  int kind;
  // Counted from 1 as the messages print it; -1 stands for the shallow treated layer, which has
  // its own wording and is compared under either kind.
  int layer;
  // A message does not always mean 0: a layer without a curve sample is reported and still gives
  // 1, whereas tables that do not rise or do not match give 0.
  int result;
  const char* message;  // nullptr: none
};

class SoftSoilPressureCheck : public ::testing::TestWithParam<PressureCase> {};

TEST_P(SoftSoilPressureCheck, ReportsInTheSystemsWords) {
  const PressureCase& c = GetParam();
  CFenbedTuCeng layer;
  layer.m_aSamples.RemoveAll();
  // Pressures alone matter here, so the void ratios are left at 0.
  for (const auto& p : c.pressures) layer.m_aSamples.Add(CurveSample(p, {}));
  ClearMessageLog();
  EXPECT_EQ(layer.CheckSamplePressures(c.kind, c.layer), c.result) << c.what;
  const std::vector<std::string> messages = TakeMessages();
  if (c.message) {
    // Exactly one message is expected even where more could be said, and the size is asserted
    // first because messages[0] must exist.
    ASSERT_EQ(messages.size(), 1u) << c.what;
    EXPECT_EQ(messages[0], c.message) << c.what;
  } else {
    EXPECT_TRUE(messages.empty()) << c.what;
  }
}

// The edge values show the tolerances: a step from 0 to 0.0005 does not count as rising, and
// 100.02 does not match 100. A lone curve sample passes even with pressures 0, 0, 0, as it has
// nothing to match. Samples with a single step are skipped, so the first curve sample is the one
// the others are held to.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftSoilPressureCheck,
    ::testing::Values(
        PressureCase{"shared table", {{0, 50, 100}, {0, 50, 100}}, 0, 2, 1, nullptr},
        PressureCase{"one curve sample alone", {{0, 0, 0}}, 0, 2, 1, nullptr},
        PressureCase{"no curve sample", {{0}, {0}}, 0, 2, 1,
                     "第2层土取样压力级别输入错误(至少一个样压力级数应>1)，请改正 !"},
        PressureCase{"no curve sample in a single-sample layer", {{100}}, 0, 1, 1,
                     "第1层土取样压力级别输入错误(至少一个样压力级数应>1)，请改正 !"},
        PressureCase{"shallow layer without curve", {{0}, {0}}, 0, -1, 1,
                     "浅层处置土层取样中压力级别输入错误(至少一个样压力级数应>1)，请改正 !"},
        PressureCase{"second step within 0.001", {{0, 50}, {0, 0.0005f, 100}}, 0, 3, 0,
                     "第3层土第2个取样压力级别未按递增输入，请改正 !"},
        PressureCase{"steps differ", {{0, 50, 100}, {0, 50}}, 0, 1, 0,
                     "第1层土第2个取样压力级数与第1个取样不对应，请改正 !"},
        PressureCase{"pressures differ", {{0, 50, 100}, {0, 50, 100.02f}}, 0, 1, 0,
                     "第1层土第2个取样试验压力与第1个取样不对应，请改正 !"},
        PressureCase{"e-lgp allows own tables", {{0, 50, 100}, {0, 60}}, 1, 1, 1, nullptr},
        PressureCase{"shallow layer checks tables under e-lgp", {{0, 50, 100}, {0, 60}}, 1, -1, 0,
                     "浅层处置第2个取样压力级数与第1个取样不对应，请改正 !"},
        PressureCase{"no curve sample under e-lgp", {{0}, {0}}, 1, 2, 1,
                     "第2层土取样压力级别输入错误(至少一个样压力级数应>1)，请改正 !"},
        PressureCase{"single-step samples are not compared", {{0}, {0, 50}, {0, 50}}, 0, 1, 1, nullptr}),
    [](const ::testing::TestParamInfo<PressureCase>& info) {
      // Signs and spaces are dropped, not replaced, so "e-lgp" becomes "elgp". Names must still
      // differ once that is done.
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST(SoftSoilLayer, BoreholeSamplesOfTheELgpMethod) {
  CFenbedTuCeng layer;
  // Samples number boreholes from 1 and the arrays count from 0, so index 1 belongs to borehole 2.
  // Its top at 3.0 m and thickness of 4.0 m allow depths from 3.0 to 7.0 m.
  layer.m_fBoreThick[1] = 4.0f;
  layer.m_aSamples.RemoveAll();
  CFenbedTuCengSample a = CurveSample({0, 50, 100}, {}), b = CurveSample({0, 60}, {});
  a.m_nBorehole = b.m_nBorehole = 2;
  a.m_fDepth = 3.5f;
  b.m_fDepth = 6.0f;
  layer.m_aSamples.Add(a);
  layer.m_aSamples.Add(b);
  const float tops[5] = {0, 3.0f, 0, 0, 0};
  ClearMessageLog();
  EXPECT_EQ(layer.CheckBoreholeSamples(2, tops, 4), 1);

  // 7.5 m is below the layer's bottom at 7.0 m. The next checks build on this state: the sample
  // keeps its bad depth while its borehole is changed too.
  layer.m_aSamples[1].m_fDepth = 7.5f;
  EXPECT_EQ(layer.CheckBoreholeSamples(2, tops, 4), 0);
  layer.m_aSamples[1].m_nBorehole = 1;
  // The samples now name boreholes 2 and 1. That is reported rather than the depth, which is still
  // 7.5 m.
  EXPECT_EQ(layer.CheckBoreholeSamples(2, tops, 4), 0);
  // With one borehole in the item, the first sample's number 2 is out of range, and this is
  // reported ahead of the mismatch.
  EXPECT_EQ(layer.CheckBoreholeSamples(1, tops, 4), 0);  // borehole 2 of 1
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{
                                "采用e-logp法计算沉降时，第4层土第2个取样的取样深度不正确(正确范围:3.000~7.000)，请改正 !",
                                "采用e-logp法计算沉降时，第4层土各个取样的孔号必需一致，请改正 !",
                                "采用e-logp法计算沉降时，第4层土取样的孔号超界，请改正 !"}));

  std::vector<float> levels;
  // The sample goes back into borehole 2 at a depth within the layer, so its level can be worked
  // out.
  layer.m_aSamples[1].m_nBorehole = 2;
  layer.m_aSamples[1].m_fDepth = 5.0f;
  layer.CollectSampleLevels(tops, levels);
  // Levels are fractions of the layer's thickness below its top: (3.5 - 3.0) / 4.0 = 0.125 and
  // (5.0 - 3.0) / 4.0 = 0.5.
  EXPECT_EQ(levels, (std::vector<float>{0.125f, 0.5f}));
}

TEST(SoftSoilLayer, LabelsWithACommaAreRefused) {
  CFenbedTuCengSample s;
  ClearMessageLog();
  EXPECT_EQ(s.SetLabel("ZK1,2"), 0);
  // A refused label leaves the old one in place, here the default "1".
  EXPECT_EQ(s.m_strLabel, CString("1"));
  EXPECT_EQ(TakeMessages().size(), 1u);
  EXPECT_EQ(s.SetLabel("ZK1-2"), 1);
  EXPECT_EQ(s.m_strLabel, CString("ZK1-2"));
}

// ---- ground-layer lookup and curves ------------------------------------------------

TEST(SoftSoilLayers, LayerAtDepthOnBoundariesAndOutside) {
  CSoftSoilData d;
  // Puts the layer bottoms in the first borehole at 2, 5 and 10 m.
  const float thick[3] = {2.0f, 3.0f, 5.0f};
  for (int i = 0; i < 3; ++i) d.m_aGroundLayers[i].m_fBoreThick[0] = thick[i];
  struct Case {
    float z;
    // Settles a depth right on a boundary: 1 takes the layer above it, 0 the layer below. At 2.0 m
    // that gives layer 0 or layer 1.
    int upper;
    int layer;
    const char* message;
  };
  // Below the last bottom the last layer is returned without a message. Above the ground there are
  // two outcomes: -0.0005 gives -1 with an error, while -0.5 gives layer 0 with a warning about
  // the height.
  const Case cases[] = {
      {1.0f, 0, 0, nullptr},  {2.0f, 1, 0, nullptr},  {2.0f, 0, 1, nullptr},
      {10.0f, 1, 2, nullptr}, {10.0f, 0, 2, nullptr}, {12.0f, 0, 2, nullptr},
      {0.0f, 1, 0, nullptr},  {0.0f, 0, 0, nullptr},  {-0.0005f, 0, -1, "Error in Get_TuCeng_id"},
      {-0.5f, 0, 0, "土层计算高度超过坡顶！"},
  };
  for (const Case& c : cases) {
    ClearMessageLog();
    EXPECT_EQ(d.Get_TuCeng_id(c.z, c.upper, 0), c.layer) << c.z << " upper " << c.upper;
    const std::vector<std::string> messages = TakeMessages();
    EXPECT_EQ(messages.size(), c.message ? 1u : 0u) << c.z;
    if (c.message && !messages.empty()) {
      EXPECT_EQ(messages[0], c.message);
    }
  }

  float top = 0, bottom = 0;
  EXPECT_EQ(d.GetLayerDepths(1, top, bottom, 0), 1);
  EXPECT_FLOAT_EQ(top, 2.0f);
  EXPECT_FLOAT_EQ(bottom, 5.0f);
  // Layers count from 0, so with three of them index 3 is the first one out of range.
  EXPECT_EQ(d.GetLayerDepths(3, top, bottom, 0), 0);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"土层号越界！"});

  float x[5], y[5];
  d.m_nBoreholeCount = 2;
  ASSERT_EQ(d.GetLayerBottomsAtBoreholes(2, x, y), 2);
  EXPECT_FLOAT_EQ(x[1], 20.0f);
  EXPECT_FLOAT_EQ(y[0], -10.0f);
  // The second borehole still has the default 8 m for the lower two layers, since the loop above
  // changed the first borehole alone. Bottoms are elevations, hence the minus sign.
  EXPECT_FLOAT_EQ(y[1], -(2.0f + 8.0f + 8.0f));
}

TEST(SoftSoilLayers, TreatedRangeTakesTheDrainsOverOtherTreatments) {
  CSoftSoilData d;
  d.m_bDrains = d.m_bGranular = 1;
  d.m_aDrainZones[0].m_fLength = 12.0f;
  d.m_aGranularZones[0].m_fLength = 8.0f;
  // Values the call could not return, so an output left unwritten would fail the checks.
  int top = -9, bottom = -9;
  float depth = 0;
  ASSERT_EQ(d.GetTreatedLayerRange(top, bottom, depth), 1);
  EXPECT_FLOAT_EQ(depth, 12.0f);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 2);  // 5 + 6 < 12 within the third layer

  // The treated layer reaches as deep as the thickness given to it (its
  // borehole thicknesses are never edited and stay at 2 m).
  CSoftSoilData shallow;
  shallow.m_bShallow = 1;
  shallow.m_ShallowLayer.m_fThick = 6.0f;
  ASSERT_EQ(shallow.GetTreatedLayerRange(top, bottom, depth), 1);
  EXPECT_FLOAT_EQ(depth, 6.0f);
  EXPECT_EQ(bottom, 1);  // 5 < 6 within the second layer
}

TEST(SoftSoilLayers, ModulusFromTheCurves) {
  CSoftSoilData d;
  // A reference into the item, so the later change of m_fe[2] is seen by the calls on d.
  CFenbedTuCengSample& s = d.m_aGroundLayers[0].m_Sample;
  s = CurveSample({0, 50, 100, 200}, {0.8f, 0.8f, 0.8f, 0.8f}, {2.0f, 3.0f, 4.0f, 9.0f});
  d.m_nSettleMethod = 2;
  // This method takes the value at the start of the pressure interval and does not interpolate: 75
  // kPa lies in 50 to 100 and gives 3.0, not 3.5. Past the table the last interval, 100 to 200,
  // still gives its starting 4.0, so the 9.0 does not appear.
  EXPECT_FLOAT_EQ(d.LayerModulusAt(0, 0, 75), 3.0f);
  EXPECT_FLOAT_EQ(d.LayerModulusAt(0, 0, 100), 4.0f);
  EXPECT_FLOAT_EQ(d.LayerModulusAt(0, 0, 500), 4.0f);
  EXPECT_FLOAT_EQ(d.LayerTableValueAt(0, 20), 2.0f);

  d.m_nSettleMethod = 0;  // equal void ratios: the bounded coefficient
  // Equal void ratios would make the coefficient 0 and the modulus a division by zero. The result
  // matches a coefficient held at 0.0000001: 1.8 / 0.0000001 / 1000 = 18000.
  EXPECT_NEAR(d.LayerModulusAt(0, 50, 100), 1.8f * 10000, 1.0f);
  s.m_fe[2] = 0.7f;  // e 0.8 -> 0.7 over 50 kPa: av 0.002, Es 1.8/0.002/1000
  EXPECT_NEAR(d.LayerModulusAt(0, 50, 100), 0.9f, 1e-4f);
  // Void ratios are interpolated, unlike the modulus table above: halfway from 0.8 to 0.7.
  EXPECT_FLOAT_EQ(d.VoidRatioAt(0, 75), 0.75f);
  // At the default 2 m per layer a depth of 5 m would fall in the third layer, not on the bottom
  // of the first.
  d.m_aGroundLayers[0].m_fThick = 5.0f;  // as a ground column sets it
  EXPECT_NEAR(d.LayerModulusAtDepth(5.0f, 50, 100), 0.9f, 1e-4f);  // the boundary belongs to layer 0
}

TEST(SoftSoilModel, DefaultSectionOutline) {
  CSoftSoilData d;
  // A height of 18.7 m at a slope of 1.5 gives 28.05 m a side. Two sides and the 24.5 m top make
  // the 80.6 m base, and the centre line is at half of that.
  EXPECT_NEAR(d.SlopeWidth(), 28.05f, 1e-4f);
  EXPECT_NEAR(d.BaseWidth(), 80.6f, 1e-4f);
  EXPECT_NEAR(d.CentreLineX(), 40.3f, 1e-4f);
  float x[kMaxOutlinePoints], y[kMaxOutlinePoints];
  ASSERT_EQ(d.GetOutlinePoints(x, y, 0), 4);
  // The outline runs from the left toe at x = 0 over both crest edges to the right toe.
  const float ex[4] = {0, 28.05f, 52.55f, 80.6f}, ey[4] = {0, 18.7f, 18.7f, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(x[i], ex[i], 1e-4f) << i;
    EXPECT_NEAR(y[i], ey[i], 1e-4f) << i;
  }
  // The default ground is level, and points outside the base, at -5 and 100 m, must get an
  // elevation as well.
  for (float at : {-5.0f, 0.0f, 40.0f, 100.0f}) EXPECT_FLOAT_EQ(d.GroundElevationAt(at, 1), 0);
}
