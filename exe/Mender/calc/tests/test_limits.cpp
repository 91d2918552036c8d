// What a repair item's structure can have: every value no slope, soil or
// measure can have is refused with its field named, and the shipped item holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mender/repair_limits.h"

namespace {

// Passing relies on the untouched default item drawing no refusal, which the next test checks
// first; a refusal here can then come only from the row's own edit.
TEST(MenderLimits, ImpossibleValuesAreRefusedWithTheirFieldNamed) {
  // The edit takes the item by reference, so one row can set a value together with the switches
  // that make it count.
  struct Case {
    const char* what;
    std::function<void(CRepairItem&)> edit;
    const char* named;  // a piece of the refusal
  };
  // The quake and pressure head rows turn their switch on along with the bad value, since a value
  // whose measure is off is not judged. The weight of 31 goes into both weight fields: raising the
  // natural one alone would also leave the saturated one below it, which is a refusal of its own.
  // Segment, pile and layer numbers in the refusals count from 1, so m_HuaMian[2] is named as 第3段.
  const Case cases[] = {
      {"a unit weight of -19", [](CRepairItem& m) { m.m_fGama = -19; }, "滑体土重度(kN/m3)"},
      {"a unit weight of 0", [](CRepairItem& m) { m.m_fGama = 0; }, "滑体土重度(kN/m3)"},
      {"a saturated weight below the natural", [](CRepairItem& m) { m.m_fGamaSat = 17; }, "滑体土饱和重度"},
      {"a porosity of 1", [](CRepairItem& m) { m.m_fKongXiDu = 1; }, "滑体土的孔隙度"},
      {"a porosity of 0", [](CRepairItem& m) { m.m_fKongXiDu = 0; }, "滑体土的孔隙度"},
      {"a safety factor of 0", [](CRepairItem& m) { m.m_fAnQuanXiShu = 0; }, "计算滑坡推力时的安全系数"},
      {"a slope length of 0", [](CRepairItem& m) { m.m_fZongXiangChangDu = 0; }, "滑坍边坡纵向长度"},
      {"a friction angle of 90", [](CRepairItem& m) { m.m_HuaMian[2].m_fPhi = 90; }, "滑面线第3段摩擦角"},
      {"a cohesion of -10", [](CRepairItem& m) { m.m_HuaMian[0].m_fC = -10; }, "滑面线第1段粘聚力"},
      {"a pile at x = 100", [](CRepairItem& m) { m.m_fZhuangX0 = 100; }, "第一排桩的定位坐标X(m)"},
      {"a pile before the slip line", [](CRepairItem& m) { m.m_fZhuangX0 = -1; }, "滑面线起点"},
      {"a pile spacing of 0", [](CRepairItem& m) { m.m_fZhuangJianJu = 0; }, "桩的间距"},
      {"an embedment beyond the pile", [](CRepairItem& m) { m.m_Zhuang[0].m_fQianRu = 12; }, "第1种桩嵌入深度"},
      {"a layer 0 m thick", [](CRepairItem& m) { m.m_fTuCengHou[0] = 0; }, "嵌入段第1层土土层厚"},
      {"a berm of -5 m", [](CRepairItem& m) { m.m_fFanYaH = -5; }, "反压码高度"},
      {"a berm weight of 220", [](CRepairItem& m) { m.m_fFanYaGama = 220; }, "反压码容重"},
      {"a quake factor of 0", [](CRepairItem& m) { m.m_nDiZhen = 1, m.m_fDiZhenZongHe = 0; }, "地震力计算综合影响系数"},
      {"a pressure head of -2", [](CRepairItem& m) { m.m_nChengYaShui = 1, m.m_fChengYaShuiTou = -2; }, "承压水水头高"},
      {"a berm design step of 0",
       [](CRepairItem& m) {
         m.m_nJiSuanMuBiao = 1, m.m_nSheJiMuBiao = 1, m.AdjustFlags();
         m.m_FanYaH.m_fStep = 0;
       },
       "自动设计H的每步增量"},
      {"a unit weight of 31", [](CRepairItem& m) { m.m_fGama = 31, m.m_fGamaSat = 31; }, "滑体土重度(kN/m3)"},
      {"a toe design whose X0 range ends before its start",
       [](CRepairItem& m) {
         m.m_nJiSuanMuBiao = 1, m.m_nSheJiMuBiao = 1, m.AdjustFlags();
         // Kind 1 searches the berm's position X0 instead of its height. Piles are off because
         // DesignBerm refuses that search while the item has piles.
         m.m_nFanYaSheJi = 1, m.m_nYouZhuang = 0;
         m.m_FanYaX0.m_fMin = 5, m.m_FanYaX0.m_fMax = 2;
       },
       "自动设计X0的最大值"},
      {"a cut design searching start heights above the slope's crest",
       [](CRepairItem& m) {
         m.m_nJiSuanMuBiao = 1, m.m_nSheJiMuBiao = 2, m.AdjustFlags();
         // At a step of 0.1 this range would hold about ten million start heights, yet the refusal
         // must name the slope's highest point.
         m.m_ShuaFangY.m_fMax = 1e6f, m.m_ShuaFangY.m_fStep = 0.1f;
       },
       "坡面线最高点"},
      {"a cut design searching start heights below the slope's foot",
       [](CRepairItem& m) {
         m.m_nJiSuanMuBiao = 1, m.m_nSheJiMuBiao = 2, m.AdjustFlags();
         // Only the lower end moves; the default upper end and step hold, as the next test shows
         // for an unedited cut design.
         m.m_ShuaFangY.m_fMin = -1e6f;
       },
       "坡面线最低点"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CRepairItem item;
    c.edit(item);
    const std::string said = FirstImpossibleInput(mender::RepairLimits(item)).GetString();
    // An empty answer fails here too, because a non-empty name is never found in it.
    EXPECT_NE(said.find(c.named), std::string::npos) << said;
  }
}

// Values the dialog does not use are not judged: no pile, no berm, no water.
TEST(MenderLimits, ValuesOfMeasuresNotTakenAreNotJudged) {
  CRepairItem item;
  EXPECT_EQ(FirstImpossibleInput(mender::RepairLimits(item)), "") << "a new item holds";
  // These are values the first test sees refused, now with their switches at 0. They share one
  // item, so a single check that overlooks its switch breaks the expectation below.
  item.m_nYouZhuang = 0, item.m_fZhuangX0 = 100, item.m_fZhuangJianJu = 0;
  item.m_nYouFanYa = 0, item.m_fFanYaH = -5;
  item.m_nDongShuiYaLi = 0, item.m_fKongXiDu = 0;
  item.m_nDiZhen = 0, item.m_fDiZhenZongHe = 0;
  EXPECT_EQ(FirstImpossibleInput(mender::RepairLimits(item)), "");
  CRepairItem cut;
  cut.m_nJiSuanMuBiao = 1, cut.m_nSheJiMuBiao = 2, cut.AdjustFlags();
  EXPECT_EQ(FirstImpossibleInput(mender::RepairLimits(cut)), "") << "the new item's cut range lies on its slope";
}

// What some soil or some design can have holds: peat lighter than water, and
// the berm range a design does not search, however it stands.
TEST(MenderLimits, LightSoilsAndTheUnsearchedBermRangeHold) {
  struct Case {
    const char* what;
    std::function<void(CRepairItem&)> edit;
  };
  // The kind and the pile switch are set after AdjustFlags, so that call cannot change them.
  auto bermDesign = [](CRepairItem& m, int kind) {
    m.m_nJiSuanMuBiao = 1, m.m_nSheJiMuBiao = 1, m.AdjustFlags();
    m.m_nFanYaSheJi = kind, m.m_nYouZhuang = 0;
  };
  const Case cases[] = {
      {"peat of 8.5 kN/m3, 11 saturated", [](CRepairItem& m) { m.m_fGama = 8.5f, m.m_fGamaSat = 11; }},
      {"a soil of 30 kN/m3", [](CRepairItem& m) { m.m_fGama = 30, m.m_fGamaSat = 30; }},
      {"a height design with an X0 range of step 0 ending before its start",
       [&](CRepairItem& m) {
         bermDesign(m, 0);
         // Kind 0 searches H only. The same range from 5 to 2 is refused in the first test, where
         // kind 1 searches X0.
         m.m_FanYaX0.m_fMin = 5, m.m_FanYaX0.m_fMax = 2, m.m_FanYaX0.m_fStep = 0;
       }},
      {"a toe design with an H range of step 0 and a negative start",
       [&](CRepairItem& m) {
         bermDesign(m, 1);
         // The mirror case: with X0 searched, H may start below zero, run backwards and have the
         // step of 0 that is refused when H is searched.
         m.m_FanYaH.m_fMin = -1, m.m_FanYaH.m_fMax = -3, m.m_FanYaH.m_fStep = 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CRepairItem item;
    c.edit(item);
    EXPECT_EQ(FirstImpossibleInput(mender::RepairLimits(item)), "");
  }
}

}  // namespace
