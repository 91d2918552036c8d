// What a nailed wall can have: a nail below the pit bottom, a soil without
// weight or a spacing of zero is refused naming the row and the field, while
// the defaults and the shipped walls pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drawkit3d/messages.h"
#include "nalc/fuhe.h"
#include "nalc/limits.h"
#include "nalc/wall.h"

namespace {

std::string Examples() { return std::string(SUITE_TEST_SUPPORT) + "../../examples/Nailer/"; }

}  // namespace

TEST(NailWallLimits, DefaultsAndShippedWallsPass) {
  nalc::CTDQData classic;
  nalc::CFuHeTDQData composite;
  EXPECT_EQ(std::string(FirstImpossibleInput(nalc::ClassicLimits(classic)).GetString()), "");
  EXPECT_EQ(std::string(FirstImpossibleInput(nalc::CompositeLimits(composite)).GetString()), "");
  for (const char* item : {"&TDQ_0001.DAT", "&TDQ_0002.DAT"}) {
    std::string path = Examples() + item;
    nalc::CFuHeTDQData shipped;
    if (shipped.LoadData(path.data()) == 1) {
      EXPECT_EQ(std::string(FirstImpossibleInput(nalc::CompositeLimits(shipped)).GetString()), "") << item;
      continue;
    }
    nalc::CTDQData wall;
    ASSERT_EQ(wall.LoadData(path.data()), 1) << item;
    EXPECT_EQ(std::string(FirstImpossibleInput(nalc::ClassicLimits(wall)).GetString()), "") << item;
  }
}

TEST(NailWallLimits, ImpossibleValuesAreRefusedNamingRowAndField) {
  struct Case {
    const char* what;
    std::function<void(nalc::CFuHeTDQData&)> set;
    const char* said;
  };
  const Case cases[] = {
      // Nine nails 1 m apart reach 9 m: in a 5 m pit the sixth is the first below its bottom.
      {"pit of 5 m", [](auto& w) { w.m_fDigDepth = 5; }, "第6道土钉深度(竖向间距之和,m) = 6.000 不合理，应不大于 基坑深度 5.000"},
      {"nails on a pile top at 4 m",
       [](auto& w) {
         w.m_bWithPile = 1;
         w.m_fPileTopDepth = 4;
       },
       "第5道土钉深度(竖向间距之和,m) = 5.000 不合理，应不大于 桩顶深度 4.000"},
      {"zero vertical spacing", [](auto& w) { w.m_Nailer[2].m_fSpaceV = 0; }, "第3道土钉竖向间距(m) = 0.000"},
      {"vertical nail", [](auto& w) { w.m_Nailer[0].m_fAngle = 90; }, "第1道土钉倾角(度) = 90.000"},
      {"weightless soil", [](auto& w) { w.m_TuCengData.m_TuCeng[0].m_fGama = -19; }, "第1层土重度(kN/m3) = -19.000"},
      {"friction angle of 90", [](auto& w) { w.m_TuCengData.m_TuCeng[0].m_fFai = 95; }, "第1层土内摩擦角(度) = 95.000"},
      {"negative cohesion", [](auto& w) { w.m_TuCengData.m_TuCeng[0].m_fC = -10; }, "第1层土粘聚力(kPa) = -10.000"},
      {"anchor bond longer than the anchor",
       [](auto& w) {
         w.m_nMaoGanNum = 1;
         w.m_MaoGan[0].m_fSpaceV = 4;
         w.m_MaoGan[0].m_fLength = 20;
         w.m_MaoGan[0].m_fMaoGuLength = 25;
       },
       "第1道锚杆锚固段长度(m) = 25.000 不合理，应不大于 锚杆长度 20.000"},
      {"local surcharge without width",
       [](auto& w) {
         w.m_Load[0].m_nType = 1;
         w.m_Load[0].m_fWidth = 0;
       },
       "第1个超载作用宽度(m) = 0.000"},
      {"curtain without thickness",
       [](auto& w) {
         w.m_bJSWM = 1;
         w.m_fJSWMB = 0;
       },
       "截水帷幕厚度(m) = 0.000"},
      {"negative bond", [](auto& w) { w.m_TuCengData.m_TuCeng[0].m_fQsNail = -5; }, "第1层土粘结强度(kPa) = -5.000"},
  };
  for (const Case& c : cases) {
    nalc::CFuHeTDQData w;
    c.set(w);
    const std::string why = FirstImpossibleInput(nalc::CompositeLimits(w)).GetString();
    EXPECT_NE(why.find(c.said), std::string::npos) << c.what << ": " << why;
  }
}

// Designs that are built pass: a local surcharge on a berm in front of the
// crest, a layer given no bond on purpose.
TEST(NailWallLimits, ABermSurchargeAndALayerWithoutBondPass) {
  const std::function<void(nalc::CFuHeTDQData&)> designs[] = {
      [](auto& w) {
        w.m_nLoadNum = 1;
        w.m_Load[0].m_nType = 1;
        w.m_Load[0].m_fValue = 20;
        w.m_Load[0].m_fWidth = 1.5f;
        w.m_Load[0].m_fDistance = -2.0f;
      },
      [](auto& w) { w.m_TuCengData.m_TuCeng[0].m_fQsNail = 0; },
  };
  for (const auto& set : designs) {
    nalc::CFuHeTDQData w;
    set(w);
    EXPECT_EQ(std::string(FirstImpossibleInput(nalc::CompositeLimits(w)).GetString()), "");
    nalc::CTDQData classic;
    classic.m_nLoadNum = 1;
    classic.m_Load[0] = w.m_Load[0];
    classic.m_TuCengData.m_TuCeng[0].m_fQsNail = w.m_TuCengData.m_TuCeng[0].m_fQsNail;
    EXPECT_EQ(std::string(FirstImpossibleInput(nalc::ClassicLimits(classic)).GetString()), "");
  }
}

TEST(NailWallLimits, TheClassicWallAlsoChecksTheSoilStiffness) {
  nalc::CTDQData w;
  w.m_TuCengData.m_TuCeng[0].m_fMu = 0.5f;
  EXPECT_NE(std::string(FirstImpossibleInput(nalc::ClassicLimits(w)).GetString()).find("第1层土泊松比 = 0.500"),
            std::string::npos);
  nalc::CFuHeTDQData composite;
  composite.m_TuCengData.m_TuCeng[0].m_fMu = 0.5f;  // no cell of the composite wall shows it
  EXPECT_EQ(std::string(FirstImpossibleInput(nalc::CompositeLimits(composite)).GetString()), "");
}

// A wall that reaches the calculation by another way than the dialog (a driver,
// an exchange file) is refused there with the nail and the fields named as well.
TEST(NailWallLimits, TheCalculationsOwnCheckNamesTheNail) {
  nalc::CTDQData w;
  w.m_fDigDepth = 5;
  ClearMessageLog();
  EXPECT_EQ(w.ValidateNailerData(), -1);
  std::string said;
  for (const JsMessage& m : MessageLog()) said += m.text.GetString();
  EXPECT_NE(said.find("第6道土钉"), std::string::npos) << said;
  EXPECT_NE(said.find("基坑深度5.000m"), std::string::npos) << said;
}
