// What a ground-treatment item's structure can have: a value no footing, soil
// or treatment can have is refused with its field named; the shipped item and
// a new one hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grout/treat_limits.h"
#include "suite/test_support.h"

namespace {

TEST(GroutLimits, ImpossibleValuesAreRefusedWithTheirFieldNamed) {
  struct Case {
    const char* what;
    std::function<void(CTreatItem&)> edit;
    const char* named;
  };
  const Case cases[] = {
      {"a cover weighing 200", [](CTreatItem& m) { m.m_Foundation.m_fGama = 200; }, "基础覆土容重"},
      {"a maximum pressure below the mean",
       [](CTreatItem& m) { m.m_Foundation.m_nPressureMode = 1, m.m_Foundation.m_fP = 150, m.m_Foundation.m_fPmax = 100; },
       "基底压力最大值"},
      {"a unit weight of -18", [](CTreatItem& m) { m.m_SoilLayers.m_Layers[0].m_fGama = -18; }, "第1层土天然重度"},
      {"a unit weight of 180", [](CTreatItem& m) { m.m_SoilLayers.m_Layers[1].m_fGama = 180; }, "第2层土天然重度"},
      {"a saturated weight of 0 under water",
       [](CTreatItem& m) { m.m_SoilLayers.m_fWaterDepth = 0.5f, m.m_SoilLayers.m_Layers[0].m_fGamaSat = 0; },
       "第1层土饱和重度"},
      {"peat saturated at 9.5 under water",
       [](CTreatItem& m) {
         m.m_SoilLayers.m_fWaterDepth = 0.5f, m.m_SoilLayers.m_Layers[0].m_fGama = 8.5f;
         m.m_SoilLayers.m_Layers[0].m_fGamaSat = 9.5f;
       },
       "第1层土饱和重度"},
      {"a unit weight of 0", [](CTreatItem& m) { m.m_SoilLayers.m_Layers[1].m_fGama = 0; }, "第2层土天然重度"},
      {"a layer -2 m thick", [](CTreatItem& m) { m.m_SoilLayers.m_Layers[2].m_fThick = -2; }, "第3层土厚度"},
      {"a friction angle of 95", [](CTreatItem& m) { m.m_SoilLayers.m_Layers[0].m_fPhi = 95; }, "第1层土内摩擦角"},
      {"a modulus of 0", [](CTreatItem& m) { m.m_SoilLayers.m_Layers[3].m_fEs = 0; }, "第4层土压缩模量"},
      {"a pile 0 m long", [](CTreatItem& m) { m.m_nMethod = 3, m.MethodObject(3)->m_fLength = 0; }, "桩长度(m)"},
      {"a pile cushion of -300 mm", [](CTreatItem& m) { m.m_nMethod = 4, m.MethodObject(4)->m_nCushionThick = -300; },
       "褥垫层厚度"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTreatItem item;
    c.edit(item);
    const std::string said = FirstImpossibleInput(grout::TreatLimits(item)).GetString();
    EXPECT_NE(said.find(c.named), std::string::npos) << said;
  }
}

// What the item's own check refuses in its words is left to it.
TEST(GroutLimits, TheShippedAndANewItemHold) {
  CTreatItem item;
  EXPECT_EQ(FirstImpossibleInput(grout::TreatLimits(item)), "");
  item.m_Foundation.m_fD = 0;
  EXPECT_EQ(FirstImpossibleInput(grout::TreatLimits(item)), "") << "the footing's own check says it";
  // Peat can weigh less than water.
  CTreatItem peat;
  peat.m_SoilLayers.m_fWaterDepth = 0.5f;
  peat.m_SoilLayers.m_Layers[0].m_fGama = 8.5f, peat.m_SoilLayers.m_Layers[0].m_fGamaSat = 11;
  peat.m_SoilLayers.m_Layers[1].m_fGama = 9, peat.m_SoilLayers.m_Layers[1].m_fGamaSat = 10.5f;
  EXPECT_EQ(FirstImpossibleInput(grout::TreatLimits(peat)), "");
  CTreatItem shipped;
  const std::string path = std::string(SUITE_TEST_SUPPORT) + "../../examples/Grout/&GQTX_0001.DAT";
  ASSERT_EQ(shipped.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(FirstImpossibleInput(grout::TreatLimits(shipped)), "");
  // The file's first soil line is the first layer the table judges (the in-use row edits it).
  EXPECT_FLOAT_EQ(shipped.m_SoilLayers.m_Layers[0].m_fGama, 18);
  EXPECT_FLOAT_EQ(shipped.m_SoilLayers.m_Layers[1].m_fGama, 17.74f);
}

}  // namespace
