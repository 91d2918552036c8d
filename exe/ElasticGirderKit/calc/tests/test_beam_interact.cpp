// The interaction item: its ".DJL3" file, its result names, its copy, and
// the foundation its parameters describe.
#include <gtest/gtest.h>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "settlement/layer_defo.h"

#include <cmath>
#include <cstring>
#include <string>

#include "calc/beam_interact.h"
#include "mfc/encoding.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"

namespace {

void AddLoad(std::vector<std::unique_ptr<CBeamLoad>>& to, int kind, float P1, float P2, float X1, float X2,
             int loadClass = 0) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->loadClass = loadClass, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
  to.push_back(std::move(l));
}

CBeamInteractItem Sample() {
  CBeamInteractItem item;
  item.spans.push_back(item.spans[0]);
  CBeamSpanEx& s = item.spans[1];
  s.length = 6.5f, s.reservedSupport = 1, s.rightSupport = 2;
  for (int i = 0; i < 7; ++i) s.values[i] = 1.5f + static_cast<float>(i);
  s.section.m_nType = 3, s.section.m_fSize[2] = 1600;
  s.section.CalcProperties();
  AddLoad(s.loads, 5, 10, 30, 1, 4, 1);
  AddLoad(item.spans[0].loads, 0, 300, 0, 2.5f, 0);
  AddLoad(item.leftEdgeLoads, 0, 120, 0, 1, 0);
  AddLoad(item.rightEdgeLoads, 1, 15, 25, 0.5f, 3);
  AddLoad(item.rightEdgeLoads, 0, 80, 0, 2, 0);
  item.model = 2, item.leftSupport = 0, item.rightSupport = 1, item.currentSpan = 1, item.currentLoadGroup = 3;
  item.base.layerCount = 3;
  for (int k = 0; k < 3; ++k) item.base.layerEs[k] = 8.5f + k, item.base.layerThickness[k] = 2.25f + k;
  item.base.layerSoilKind[2] = 16;
  item.base.compressionDepth = 7.5f, item.base.bedCoefficient = 2500, item.base.foundationPoisson = 0.35f;
  item.reinforce.concreteGrade = 35;
  return item;
}

std::string Save(CBeamInteractItem& item, const suite_test::TempDir& dir, const char* name) {
  const std::string path = dir.File(name);
  EXPECT_EQ(item.SaveData(const_cast<char*>(path.c_str())), 1);
  return path;
}

int Load(CBeamInteractItem& item, const std::string& path) { return item.LoadData(const_cast<char*>(path.c_str())); }

TEST(InteractFile, RoundTripKeepsEveryStoredValue) {
  suite_test::TempDir dir("egk_djl3");
  CBeamInteractItem item = Sample();
  item.SetFileName("beam");
  item.quiet = 0;
  const std::string first = Save(item, dir, "beam.DJL3");
  CBeamInteractItem back;
  ASSERT_EQ(Load(back, first), 1);
  EXPECT_EQ(back.model, 2);
  EXPECT_EQ(back.leftSupport, 0);
  EXPECT_EQ(back.rightSupport, 1);
  EXPECT_EQ(back.currentSpan, 1);
  EXPECT_EQ(back.currentLoadGroup, 3);
  EXPECT_EQ(back.quiet, 1) << "the quiet flag is not stored";
  ASSERT_EQ(back.spans.size(), 2u);
  const CBeamSpanEx& s = back.spans[1];
  EXPECT_FLOAT_EQ(s.length, 6.5f);
  EXPECT_EQ(s.reservedSupport, 1);
  EXPECT_EQ(s.rightSupport, 2);
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(s.values[i], 1.5f + static_cast<float>(i)) << i;
  EXPECT_EQ(s.section.m_nType, 3);
  EXPECT_FLOAT_EQ(s.section.m_fArea, 1600 * 200 + 1000 * 800);
  ASSERT_EQ(s.loads.size(), 1u);
  EXPECT_EQ(s.loads[0]->kind, 5);
  EXPECT_FLOAT_EQ(s.loads[0]->P2, 30);
  ASSERT_EQ(back.leftEdgeLoads.size(), 1u);
  ASSERT_EQ(back.rightEdgeLoads.size(), 2u);
  EXPECT_FLOAT_EQ(back.rightEdgeLoads[0]->X2, 3);
  EXPECT_EQ(back.base.layerCount, 3);
  EXPECT_FLOAT_EQ(back.base.layerThickness[2], 4.25f);
  EXPECT_EQ(back.base.layerSoilKind[2], 16);
  EXPECT_FLOAT_EQ(back.base.compressionDepth, 7.5f);
  EXPECT_FLOAT_EQ(back.base.foundationPoisson, 0.35f);
  EXPECT_EQ(back.reinforce.concreteGrade, 35);
  EXPECT_EQ(suite_test::ReadFile(Save(back, dir, "again.DJL3")), suite_test::ReadFile(first));
}

TEST(InteractFile, NewItemAndAFileWithoutSpans) {
  CBeamInteractItem item;
  ASSERT_EQ(item.spans.size(), 1u);
  EXPECT_EQ(item.leftSupport, 2);
  EXPECT_EQ(item.rightSupport, 2);
  EXPECT_EQ(item.model, 0);
  EXPECT_FLOAT_EQ(item.spans[0].length, 10);
  EXPECT_EQ(std::string(item.supportNames[2].GetString()), "铰支");
  EXPECT_EQ(std::string(item.loadKindNames[1].GetString()), "恒载");
  EXPECT_EQ(std::string(item.modelNames[3].GetString()), "弹性半平面");
  suite_test::TempDir dir("egk_djl3");
  item.spans.clear();
  const std::string path = Save(item, dir, "empty.djl3");
  CBeamInteractItem back = Sample();
  ASSERT_EQ(Load(back, path), 1);
  EXPECT_TRUE(back.spans.empty());
  EXPECT_TRUE(back.rightEdgeLoads.empty());
  EXPECT_EQ(back.currentSpan, 0);
}

// A file is known by its identifier line, not by its name; only the names
// of the program's other item files are never written over.
TEST(InteractFile, AnyNameIsReadButTheOtherMethodsFilesAreNotWrittenOver) {
  suite_test::TempDir dir("egk_djl3");
  CBeamInteractItem item = Sample();
  const std::string good = Save(item, dir, "beam.DJL3");
  struct Case {
    const char* name;
    int saved;
  };
  for (const Case c : {Case{"beam.DJL", 0}, Case{"beam.djl2", 0}, Case{"beam.txt", 1}, Case{"beam", 1},
                       Case{"beam.DJL33", 1}}) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    suite_test::WriteFile(path, "kept");
    EXPECT_EQ(item.SaveData(const_cast<char*>(path.c_str())), c.saved);
    if (!c.saved) {
      EXPECT_EQ(suite_test::ReadFile(path), "kept");
    }
    suite_test::WriteFile(path, suite_test::ReadFile(good));
    CBeamInteractItem other;
    EXPECT_EQ(Load(other, path), 1);
    EXPECT_EQ(other.model, item.model);
    EXPECT_EQ(other.spans.size(), item.spans.size());
  }
}

struct Damage {
  const char* name;
  const char* from;
  const char* to;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class InteractFileDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(InteractFileDamage, IsRefusedAndTheItemKept) {
  suite_test::TempDir dir("egk_djl3");
  CBeamInteractItem item = Sample();
  const std::string path = Save(item, dir, "beam.DJL3");
  // The file is stored in GBK.
  std::string text = enc::GbkToUtf8(suite_test::ReadFile(path));
  const size_t at = text.find(GetParam().from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::strlen(GetParam().from), GetParam().to);
  suite_test::WriteFile(path, enc::Utf8ToGbk(text));
  CBeamInteractItem kept;
  kept.spans[0].length = 3.25f;
  EXPECT_EQ(Load(kept, path), 0);
  ASSERT_EQ(kept.spans.size(), 1u);
  EXPECT_FLOAT_EQ(kept.spans[0].length, 3.25f);
  EXPECT_EQ(kept.model, 0);
  EXPECT_TRUE(kept.leftEdgeLoads.empty());
  EXPECT_EQ(kept.base.layerCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InteractFileDamage,
    ::testing::Values(Damage{"OlderIdentifier", "ELASTICGIRDERKIT_V12", "ELASTICGIRDERKIT_V10"},
                      Damage{"ModelOutOfRange", "##控制参数\n1,0,1,2,3\n", "##控制参数\n1,0,1,7,3\n"},
                      Damage{"EndSupportOutOfRange", "##控制参数\n1,0,1,2,3\n", "##控制参数\n1,0,5,2,3\n"},
                      Damage{"TooManyLayers", "\n3,0,0,7.500,0\n", "\n51,0,0,7.500,0\n"},
                      Damage{"NoLayers", "\n3,0,0,7.500,0\n", "\n0,0,0,7.500,0\n"},
                      Damage{"HugeSpanCount", "##梁跨参数\n2\n", "##梁跨参数\n2000000000\n"},
                      Damage{"NegativeSpanCount", "##梁跨参数\n2\n", "##梁跨参数\n-1\n"},
                      Damage{"HugeLoadCount", "##    梁上荷载信息\n1\n", "##    梁上荷载信息\n99999999\n"},
                      Damage{"MoreEdgeLoadsThanLines", "##边载信息\n1\n", "##边载信息\n9\n"},
                      Damage{"SpanSupportOutOfRange", "\n1,2\n##    梁基本信息", "\n1,9\n##    梁基本信息"},
                      Damage{"ZeroElementLength", "\n1.000\n1000.000", "\n0.000\n1000.000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InteractFile, ResultNamesComeFromTheFileStem) {
  CBeamInteractItem item = Sample();
  item.SetFileName("b");
  ASSERT_EQ(item.GetResultNum(), 3);
  EXPECT_EQ(std::string(item.GetDxfFileName(0)), "b_JT.DXF");
  EXPECT_EQ(std::string(item.GetRtfFileName(0)), "b_JG.RTF");
  EXPECT_EQ(std::string(item.GetDxfFileName(1)), "b_JG.DXF");
  EXPECT_EQ(std::string(item.GetRtfFileName(2)), "b_XXJG.RTF");
  EXPECT_EQ(std::string(item.GetResultTitle(2)), "计算结果详细");
  item.SetResult(4, "清单", "Project.PRJ", "other.DJL3");
  item.SetResultNum(5);
  suite_test::TempDir dir("egk_djl3");
  const std::string path = Save(item, dir, "girder.DJL3");
  CBeamInteractItem back;
  ASSERT_EQ(Load(back, path), 1);
  ASSERT_EQ(back.GetResultNum(), 3);
  EXPECT_EQ(std::string(back.GetRtfFileName(2)), "girder_XXJG.RTF");
  for (int i = 0; i < CJsBaseData::kMaxResults; ++i) {
    EXPECT_NE(std::string(back.GetDxfFileName(i)), "Project.PRJ");
    EXPECT_NE(std::string(back.GetRtfFileName(i)), "other.DJL3");
  }
}

TEST(InteractItem, CopyKeepsTheTargetsReinforcementAndCopiesDeeply) {
  CBeamInteractItem source = Sample(), target;
  target.reinforce.concreteGrade = 40;
  target = source;
  EXPECT_EQ(target.reinforce.concreteGrade, 40);
  EXPECT_EQ(target.model, 2);
  EXPECT_EQ(target.base.layerCount, 3);
  ASSERT_EQ(target.rightEdgeLoads.size(), 2u);
  source.rightEdgeLoads[0]->P1 = 1;
  source.spans[1].loads[0]->P1 = 1;
  EXPECT_FLOAT_EQ(target.rightEdgeLoads[0]->P1, 15);
  EXPECT_FLOAT_EQ(target.spans[1].loads[0]->P1, 10);
  EXPECT_FLOAT_EQ(target.spans[1].values[6], 7.5f);
}

// A template copied into a new item leaves the new item's name and result
// files: its calculation must not write over the template's results.
TEST(InteractItem, CopyKeepsTheTargetsNameAndResultFiles) {
  CBeamInteractItem source = Sample(), target;
  source.SetFileName("template");
  source.m_strName = "例题";
  target.SetFileName("EGKIT_0007");
  target.m_strName = "新项目";
  target = source;
  EXPECT_EQ(target.model, 2) << "the data is copied";
  EXPECT_EQ(std::string(target.m_strName.GetString()), "新项目");
  EXPECT_EQ(std::string(target.GetDxfFileName(0)), "EGKIT_0007_JT.DXF");
  EXPECT_EQ(std::string(target.GetRtfFileName(2)), "EGKIT_0007_XXJG.RTF");
}

// Two nodes 1 m apart with c = b = 1 m under the item's defaults: each
// model's own and mutual settlements (the half-space's mutual one over the
// loaded square, 1.03805 times the point force's).
TEST(InteractItem, EachModelGivesItsFoundation) {
  const double x[2] = {0, 1}, y[2] = {0, 0}, area[2] = {1, 1}, length[2] = {1, 1};
  const double expected[4][2] = {
      {1 / 1500.0, 0}, {5.3866e-5, 1.03805 * 1.5279e-5}, {-1, -1}, {2.7378e-4, 2.2133e-4}};
  for (int m : {0, 1, 3}) {
    CBeamInteractItem item;
    item.model = m;
    item.tributaryLengths = length;
    double F[4];
    ASSERT_EQ(item.BuildFlexibility(2, x, y, area, F), 1);
    EXPECT_NEAR(F[0], expected[m][0], 2e-4 * expected[m][0]) << m;
    EXPECT_NEAR(F[1], expected[m][1], 2e-4 * expected[m][0]) << m;
  }
  CBeamInteractItem bad;
  bad.model = 4;
  bad.tributaryLengths = length;
  double G[4] = {-1, -1, -1, -1};
  EXPECT_EQ(bad.BuildFlexibility(2, x, y, area, G), 0);
  EXPECT_EQ(G[0], 0);
}

// The layer-wise column in kPa, cut at the compression depth or its last
// layer thickened to reach it; a layer without modulus is refused.
TEST(InteractItem, SoilColumnFollowsTheCompressionDepth) {
  CBeamInteractItem item;
  item.base.layerCount = 2;
  item.base.layerEs[0] = 10, item.base.layerThickness[0] = 2;
  item.base.layerEs[1] = 30, item.base.layerThickness[1] = 4;
  settlement::soil_date_xy c;
  item.base.compressionDepth = 3;
  ASSERT_EQ(item.BuildSoilColumn(c), 1);
  ASSERT_EQ(c.Layer_num, 2);
  EXPECT_NEAR(c.Get_Total_Thick(), 3, 1e-6);
  EXPECT_FLOAT_EQ(c.m_pLayer[0].Es, 10000);
  EXPECT_FLOAT_EQ(c.m_pLayer[0].Es1, 10000);
  EXPECT_FLOAT_EQ(c.m_pLayer[1].Es, 30000);
  EXPECT_LT(c.dxsbg, -3);
  // The sums' fields start cleared; what the item does not fill keeps the
  // layer record's own values.
  for (const settlement::soil_layer_xy& l : c.m_pLayer) {
    EXPECT_EQ(l.e, 0.0f);
    EXPECT_EQ(l.w, 0.0f);
    EXPECT_EQ(l.f, 0.0f);
    EXPECT_FLOAT_EQ(l.Gama, 18.0f);
    EXPECT_FLOAT_EQ(l.m_fGamaFu, 10.0f);
    EXPECT_FLOAT_EQ(l.fk, 150.0f);
    EXPECT_FLOAT_EQ(l.sita, 25.0f);
  }
  item.base.compressionDepth = 9;
  ASSERT_EQ(item.BuildSoilColumn(c), 1);
  EXPECT_NEAR(c.Get_Total_Thick(), 9, 1e-6);
  EXPECT_NEAR(c.m_pLayer[1].Thick, 7, 1e-6);
  // A layer without modulus stops the build with the sums' own refusal; one
  // without thickness names its layer.
  struct Refused {
    float es, thick;
    const char* text;
  };
  for (const Refused& r : {Refused{0.0f, 4.0f, "压缩模量错  !"}, Refused{-0.000001f, 4.0f, "压缩模量错  !"},
                           Refused{30.0f, 0.0f, "第 2 层土层厚(m)不大于零 !"}}) {
    SCOPED_TRACE(r.text);
    item.base.layerEs[1] = r.es, item.base.layerThickness[1] = r.thick;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
    EXPECT_EQ(item.BuildSoilColumn(c), 0);
    const std::vector<JsMessage> log = MessageLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].text == r.text);
    EXPECT_EQ(log[0].level, 301);
  }
  JS_ERROR_CODE = 0;
  ClearMessageLog();
  item.base.layerEs[1] = 0, item.base.layerThickness[1] = 4;
  item.model = 2;
  {
    const double x = 0, y = 0, area = 1, length = 1;
    double F = -1;
    item.tributaryLengths = &length;
    EXPECT_EQ(item.BuildFlexibility(1, &x, &y, &area, &F), 0);
    EXPECT_EQ(F, 0);
    item.tributaryLengths = nullptr;
  }
  // A layer without modulus fails the sums rather than settling 0.
  {
    settlement::soil_date_xy soft;
    soft.dmbg = 0;
    soft.SetLayers(1);
    soft.m_pLayer[0].Thick = 2;
    soft.m_pLayer[0].Es = soft.m_pLayer[0].Es1 = 0;
    // The item refuses such a layer before the sums (above); the sums the
    // layered flexibility runs flag it too, which the flexibility turns
    // into a refusal.
    settlement::CAL_LAYERDEFO defo;
    JS_ERROR_CODE = 0;
    defo.UniformRectSettlement(1, 0, &soft, 0, 0, 1, 1, 0, 0);
    EXPECT_NE(JS_ERROR_CODE, 0);
    JS_ERROR_CODE = 0;
  }
  // A shallower column settles less under the same node.
  item.base.layerEs[1] = 30;
  const double x = 0, y = 0, area = 1, length = 1;
  double deep = 0, shallow = 0;
  item.base.compressionDepth = 6;
  item.tributaryLengths = &length;
  ASSERT_EQ(item.BuildFlexibility(1, &x, &y, &area, &deep), 1);
  item.base.compressionDepth = 1;
  ASSERT_EQ(item.BuildFlexibility(1, &x, &y, &area, &shallow), 1);
  item.tributaryLengths = nullptr;
  EXPECT_GT(shallow, 0);
  EXPECT_LT(shallow, deep);
}

// A depth typed as the layers' sum can lie a rounding below the base the
// single-precision layers reach (1.1 + 1.1 + 4.2 ends at -6.3999996, the
// typed 6.4 is -6.4000001): the column is then the whole column, not a cut
// that finds no layer and leaves the foundation without soil.
TEST(InteractItem, ADepthAtTheColumnsBaseTakesTheWholeColumn) {
  CBeamInteractItem item;
  item.base.layerCount = 3;
  const float thick[] = {1.1f, 1.1f, 4.2f};
  for (int k = 0; k < 3; ++k) item.base.layerEs[k] = 10, item.base.layerThickness[k] = thick[k];
  item.base.compressionDepth = 6.4f;
  JS_ERROR_CODE = 0;
  ClearMessageLog();
  settlement::soil_date_xy c;
  ASSERT_EQ(item.BuildSoilColumn(c), 1);
  EXPECT_TRUE(MessageLog().empty());
  ASSERT_EQ(c.Layer_num, 3);
  EXPECT_FLOAT_EQ(c.m_pLayer[2].Thick, 4.2f);
  item.model = 2;
  const double x = 0, y = 0, area = 1, length = 1;
  double F = 0;
  item.tributaryLengths = &length;
  EXPECT_EQ(item.BuildFlexibility(1, &x, &y, &area, &F), 1);
  item.tributaryLengths = nullptr;
  EXPECT_GT(F, 0);
}

}  // namespace

namespace {

// The compression depth: found inside thick layers, found after the last
// layer is lengthened for thin ones, deeper under a wider beam, and
// refused for layers without modulus.
TEST(InteractItem, CompressionDepth) {
  CBeamInteractItem item;
  item.base.layerCount = 1;
  item.base.layerEs[0] = 20, item.base.layerThickness[0] = 60;
  const float deep = item.CalcCompressionDepth();
  EXPECT_GT(deep, 0.5f);
  EXPECT_LT(deep, 60);
  item.base.layerThickness[0] = 0.5f;
  const float lengthened = item.CalcCompressionDepth();
  EXPECT_GT(lengthened, 0.5f);
  EXPECT_NEAR(lengthened, deep, 0.5f * deep);
  item.spans[0].section.m_fSize[1] = 3000;
  item.base.layerThickness[0] = 60;
  EXPECT_GT(item.CalcCompressionDepth(), deep);
  item.base.layerEs[0] = 0;
  EXPECT_EQ(item.CalcCompressionDepth(), -1.0f);
}

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(InteractFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("interact_floats");
  suite_test::BoxRecorder boxes;
  CBeamInteractItem item = Sample();
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1, ".DJL3");
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 44) << "float fields read back";
}
