// The options a design code dictates, the tests the calculation and the grids
// ask of them, and the crossing list a prepared item keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "slopemodel/SlipcalData.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "slipcal_test_util.h"

namespace {

// ---- option tests by design code and edition ----------------------------------

struct CodeCase {
  // Ends up as the suffix of the generated test name, so within one table it must be unique and
  // hold only letters, digits and underscores.
  const char* name;
  int code;
  int dike2013;      // element 1 of the edition switches
  int building2013;  // element 5
  // Expected: IsDiFang2013, IsDiFang98, IsDiFang13OrSL274, IsBaPoGuiFan,
  // IsBaPoGuiFan2, IsBianPo2002OrPaiTu, IsJianZhuBianPo2013, UseKangBaAnQuanXiShu
  int expect[8];
};

class CodeTests : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeTests, AnswerByCodeAndEdition) {
  const CodeCase& c = GetParam();
  CSlipcalData_DengHou d;
  d.m_nGuiFan = c.code;
  d.m_nGuiFanBan[1] = c.dike2013;
  d.m_nGuiFanBan[5] = c.building2013;
  // UpdateOptionFlags, which raises this flag for code 8, does not run in this test, so the flag
  // is paired with the code by hand before the questions are asked.
  d.m_bPaiTuChang = c.code == 8;
  // The order here must match the order of CodeCase::expect, since the two arrays are compared by
  // index alone. A new question needs its place in both arrays and a larger loop bound.
  const int got[8] = {d.IsDiFang2013(),        d.IsDiFang98(),        d.IsDiFang13OrSL274(),
                      d.IsBaPoGuiFan(),        d.IsBaPoGuiFan2(),     d.IsBianPo2002OrPaiTu(),
                      d.IsJianZhuBianPo2013(), d.UseKangBaAnQuanXiShu()};
  // Both sides are reduced to yes or no, so a question may answer with any non-zero value. The
  // printed index is the place in the list of questions, counted from 0.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i] != 0, c.expect[i] != 0) << "test " << i;
}

// Pairs of rows that differ in one edition switch show what it decides. Code 1 with element 1 at 1
// answers IsDiFang2013, and at 0 IsDiFang98, losing the three other answers it had. Element 5
// moves code 5 from IsJianZhuBianPo2013 to IsBianPo2002OrPaiTu, and it also decides
// UseKangBaAnQuanXiShu for code 0.
const CodeCase kCodes[] = {
    {"General", 0, 1, 1, {0, 0, 0, 0, 0, 0, 0, 1}},
    {"GeneralBuilding2002", 0, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"Dike2013", 1, 1, 1, {1, 0, 1, 1, 1, 0, 0, 0}},
    {"Dike98", 1, 0, 1, {0, 1, 0, 0, 0, 0, 0, 0}},
    {"RolledDam", 2, 1, 1, {0, 0, 0, 1, 0, 0, 0, 0}},
    {"RolledDamSL274", 3, 1, 1, {0, 0, 1, 1, 1, 0, 0, 0}},
    {"Seawall", 4, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"Building2013", 5, 1, 1, {0, 0, 0, 0, 0, 0, 1, 1}},
    {"Building2002", 5, 1, 0, {0, 0, 0, 0, 0, 1, 0, 0}},
    {"HydropowerSlope", 6, 1, 1, {0, 0, 0, 1, 1, 0, 0, 0}},
    {"WaterSlope", 7, 1, 1, {0, 0, 0, 1, 1, 0, 0, 0}},
    {"Dump", 8, 1, 1, {0, 0, 0, 0, 0, 1, 0, 1}},
};
INSTANTIATE_TEST_SUITE_P(Codes, CodeTests, ::testing::ValuesIn(kCodes),
                         [](const auto& info) { return std::string(info.param.name); });

// The edition switches are left as the constructor sets them, so this pins the defaults of
// elements 1 and 5. Other tests that set only the code rely on them.
TEST(SlopeOptions, EditionsInForceAreThe2013Ones) {
  CSlipcalData_DengHou d;
  d.m_nGuiFan = 1;
  EXPECT_TRUE(d.IsDiFang2013());
  EXPECT_STREQ(d.GuiFanName(), "堤防工程设计规范(GB 50286-2013)");
  d.m_nGuiFan = 5;
  EXPECT_TRUE(d.IsJianZhuBianPo2013());
  EXPECT_STREQ(d.GuiFanName(), "建筑边坡工程技术规范(50330--2013)");
}

TEST(SlopeOptions, CombinedStrengthOnlyForDamAndSlopeCodesOutsideTheResidualForce) {
  CSlipcalData_DengHou d;
  for (int code = 0; code <= 8; ++code)
    for (int target = 0; target <= 2; ++target) {
      // Both inputs are rewritten on each pass, so one object can serve all 27 combinations. Six
      // of them expect a yes: codes 3, 6 and 7, each with target 0 or 2.
      d.m_nGuiFan = code;
      d.m_nMuBiao = target;
      const bool expected = (code == 3 || code == 6 || code == 7) && target != 1;
      EXPECT_EQ(d.UseZuHeQiangDu() != 0, expected) << "code " << code << " target " << target;
    }
}

// ---- water options ---------------------------------------------------------------

struct WaterCase {
  const char* name;
  int code, period, water, totalStress, seepagePore, target, shape;
  int field;     // NeedPorePressureField
  int drawdown;  // NeedDrawdownWaterLine
};

class WaterOptions : public ::testing::TestWithParam<WaterCase> {};

// The two questions are checked independently of each other. In the NoWater row the field is not
// needed because water is off, yet the drawdown line is still reported as needed:
// NeedDrawdownWaterLine does not depend on m_bKaoLvShui there.
TEST_P(WaterOptions, FieldAndLineBeforeDrawdown) {
  const WaterCase& c = GetParam();
  CSlipcalData_DengHou d;
  d.m_nGuiFan = c.code;
  d.m_nGongQi = c.period;
  d.m_bKaoLvShui = c.water;
  d.m_bZongYingLi = c.totalStress;
  d.m_bShenTouKongXiShuiYa = c.seepagePore;
  d.m_nMuBiao = c.target;
  d.m_nHuaMian = c.shape;
  EXPECT_EQ(d.NeedPorePressureField() != 0, c.field != 0);
  EXPECT_EQ(d.NeedDrawdownWaterLine() != 0, c.drawdown != 0);
}

// SL274Drawdown is the reference row for the line before drawdown. The four rows after it each
// change one input (seepage pore pressure on, effective stress, straight line, target 2), and each
// change alone turns that answer to no. With the same inputs, code 6 keeps the yes and code 2 does
// not.
const WaterCase kWater[] = {
    {"NoWater", 3, 2, 0, 1, 0, 0, 0, 0, 1},
    {"GeneralTotalStress", 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {"GeneralEffectiveStress", 0, 0, 1, 0, 0, 0, 0, 1, 0},
    {"DamConstruction", 2, 1, 1, 0, 0, 0, 0, 0, 0},
    {"Dike2013Construction", 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {"SeawallConstruction", 4, 1, 1, 1, 0, 0, 0, 1, 0},
    {"SL274Drawdown", 3, 2, 1, 1, 0, 0, 0, 1, 1},
    {"SL274DrawdownSeepagePore", 3, 2, 1, 1, 1, 0, 0, 1, 0},
    {"SL274DrawdownEffective", 3, 2, 1, 0, 0, 0, 0, 1, 0},
    {"SL274DrawdownStraightLine", 3, 2, 1, 1, 0, 0, 1, 1, 0},
    {"SL274DrawdownAnchorDesign", 3, 2, 1, 1, 0, 2, 0, 1, 0},
    {"RolledDamDrawdown", 2, 2, 1, 1, 0, 0, 0, 1, 0},
    {"HydropowerDrawdown", 6, 2, 1, 1, 0, 0, 0, 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, WaterOptions, ::testing::ValuesIn(kWater),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- options the code forces -------------------------------------------------

struct Flags {
  // The order matters: FlagsOf and the kForced rows fill this struct by position, and since all
  // members are int, two swapped values would still compile.
  int reverse, noSeepage, outside, water, totalStress, seepagePore, arc, polyline, safety;
};

Flags FlagsOf(const CSlipcalData& d) {
  return {d.m_bTuTiaoFanXiang, d.m_bBuKaoLvShenTouLi, d.m_bWaiCeJingShuiYa,
          d.m_bKaoLvShui,      d.m_bZongYingLi,       d.m_bShenTouKongXiShuiYa,
          d.m_nYuanHuFangFa,   d.m_nZheXianFangFa,    d.m_nAnQuanFangFa};
}

// Every flag set against what a code forces, so that what stays shows.
void SetAgainst(CSlipcalData& d) {
  // The starting values make both outcomes visible. For code 8 the reversal goes from 1 to 0, so
  // it was written; for code 0 it is still 1, so it was left alone. m_bZongYingLi is missing here
  // because each case supplies its own starting value.
  d.m_bTuTiaoFanXiang = 1;
  d.m_bBuKaoLvShenTouLi = 0;
  d.m_bWaiCeJingShuiYa = 0;
  d.m_bKaoLvShui = 0;
  d.m_bShenTouKongXiShuiYa = 1;
  d.m_nYuanHuFangFa = 2;
  d.m_nZheXianFangFa = 3;
  d.m_nAnQuanFangFa = 0;
}

struct ForceCase {
  const char* name;
  int code, dike2013, building2013, period, totalStress;
  Flags expect;
};

class ForcedOptions : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForcedOptions, CodeSetsWhatItDictatesAndLeavesTheRest) {
  const ForceCase& c = GetParam();
  CSlipcalData_DengHou d;
  SetAgainst(d);
  d.m_nGuiFan = c.code;
  d.m_nGuiFanBan[1] = c.dike2013;
  d.m_nGuiFanBan[5] = c.building2013;
  d.m_nGongQi = c.period;
  d.m_bZongYingLi = c.totalStress;
  // One call has to do all the forcing. The checks after it compare flag by flag, so a failure
  // names the option that went wrong.
  EXPECT_EQ(d.UpdateOptionFlags(), 1);
  const Flags got = FlagsOf(d), e = c.expect;
  EXPECT_EQ(got.reverse, e.reverse);
  EXPECT_EQ(got.noSeepage, e.noSeepage);
  EXPECT_EQ(got.outside, e.outside);
  EXPECT_EQ(got.water, e.water);
  EXPECT_EQ(got.totalStress, e.totalStress);
  EXPECT_EQ(got.seepagePore, e.seepagePore);
  EXPECT_EQ(got.arc, e.arc);
  EXPECT_EQ(got.polyline, e.polyline);
  EXPECT_EQ(got.safety, e.safety);
  // This flag is not part of Flags, so it is checked separately; it follows from the code alone.
  EXPECT_EQ(d.m_bPaiTuChang, c.code == 8 ? 1 : 0);
}

// The fifth number is the total stress flag before the call, the fifth inside the braces the flag
// after it. Dike98Steady goes from 1 to 0 and the construction row from 0 to 1, so both are
// forced, while the two dam drawdown rows keep 0 and 1 as given. Only Building2013 changes the
// last three values, from 2, 3, 0 to 1, 1, 1.
const ForceCase kForced[] = {
    // reverse, noSeepage, outside, water, totalStress, seepagePore, arc, polyline, safety
    {"GeneralNothing", 0, 1, 1, 0, 1, {1, 0, 0, 0, 1, 1, 2, 3, 0}},
    {"Dike98Steady", 1, 0, 1, 0, 1, {0, 1, 1, 1, 0, 1, 2, 3, 0}},
    {"Dike98ConstructionTotalStress", 1, 0, 1, 1, 0, {0, 1, 1, 1, 1, 1, 2, 3, 0}},
    {"Dike2013Steady", 1, 1, 1, 0, 1, {0, 1, 1, 1, 0, 1, 2, 3, 0}},
    {"DamDrawdownKeepsItsStressMethod", 2, 1, 1, 2, 0, {0, 1, 1, 1, 0, 1, 2, 3, 0}},
    {"DamDrawdownTotalStress", 2, 1, 1, 2, 1, {0, 1, 1, 1, 1, 1, 2, 3, 0}},
    {"Seawall", 4, 1, 1, 0, 1, {0, 1, 0, 0, 1, 1, 2, 3, 0}},
    {"Building2013", 5, 1, 1, 0, 1, {0, 1, 0, 0, 0, 0, 1, 1, 1}},
    {"Building2002", 5, 1, 0, 0, 1, {0, 0, 0, 0, 0, 0, 2, 3, 0}},
    {"Dump", 8, 1, 1, 0, 1, {0, 0, 0, 0, 0, 0, 2, 3, 0}},
};
INSTANTIATE_TEST_SUITE_P(Codes, ForcedOptions, ::testing::ValuesIn(kForced),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlopeOptions, OutsideWaterPressureForEveryCodeButTheFourWithoutIt) {
  CSlipcalData_DengHou d;
  for (int code = 0; code <= 8; ++code) {
    d.m_nGuiFan = code;
    // Cleared before each call because the object is reused: without this, the 1 set for code 3
    // would still stand at code 4 and hide that the call adds nothing there.
    d.m_bWaiCeJingShuiYa = 0;
    EXPECT_EQ(d.SetWaiCeJingShuiYa(), 1);
    const bool without = code == 0 || code == 4 || code == 5 || code == 8;
    EXPECT_EQ(d.m_bWaiCeJingShuiYa, without ? 0 : 1) << "code " << code;
  }
}

// ---- the polyline shape ---------------------------------------------------------

TEST(SlopeOptions, ComplexDataKeepsThePolylineUnderEveryCode) {
  for (int code = 0; code <= 8; ++code) {
    CSlipcalData_FuZa d;
    d.m_nGuiFan = code;
    d.m_nHuaMian = 2;
    d.UpdateOptionFlags();
    EXPECT_EQ(d.m_nHuaMian, 2) << "code " << code;
    EXPECT_EQ(d.m_bZheXianKeYong, 1) << "code " << code;
    // The offer is withdrawn by hand so that the 1 expected below has to come from CheckOptions
    // and cannot be left over from UpdateOptionFlags.
    d.m_bZheXianKeYong = 0;
    d.CheckOptions();
    EXPECT_EQ(d.m_nHuaMian, 2) << "code " << code;
    EXPECT_EQ(d.m_bZheXianKeYong, 1) << "code " << code;
  }
}

TEST(SlopeOptions, LayeredDataDoesNotOfferThePolylineAfterALoad) {
  CSlipcalData_DengHou dh;
  CSlipcalData_QingXie qx;
  // Both kinds are driven through a base pointer, so one loop body covers them. Losing the offer
  // does not alter the shape: m_nHuaMian stays 2.
  for (CSlipcalData* d : {static_cast<CSlipcalData*>(&dh), static_cast<CSlipcalData*>(&qx)}) {
    d->m_bZheXianKeYong = 1;
    d->m_nHuaMian = 2;
    d->CheckOptions();
    EXPECT_EQ(d->m_bZheXianKeYong, 0);
    EXPECT_EQ(d->m_nHuaMian, 2);
  }
}

// The offer is derived, never stored: a load derives it again for the kind read.
template <class D>
void ExpectPolylineOfferAfterLoad(int offered, int shape) {
  suite_test::TempDir dir("slipcal_offer");
  D saved;
  saved.m_nGuiFan = 2;
  saved.m_nHuaMian = 2;
  const std::string text = slipcal_test::SaveToString(saved, dir);
  // A fatal assertion returns only from this helper, not from the test that called it, so the
  // remaining kinds are still tried.
  ASSERT_FALSE(text.empty());
  D read;
  // The reader starts with the opposite of the expected offer, for example 0 where 1 is expected,
  // so a load that left the field alone would fail.
  read.m_bZheXianKeYong = 1 - offered;
  ASSERT_EQ(slipcal_test::LoadFromString(read, dir, text), 1);
  EXPECT_EQ(read.m_bZheXianKeYong, offered);
  EXPECT_EQ(read.m_nHuaMian, shape);
}

TEST(SlopeOptions, LoadDerivesThePolylineOfferForItsKind) {
  ExpectPolylineOfferAfterLoad<CSlipcalData_DengHou>(0, 2);
  ExpectPolylineOfferAfterLoad<CSlipcalData_QingXie>(0, 2);
  ExpectPolylineOfferAfterLoad<CSlipcalData_FuZa>(1, 2);
}

struct ShapeCase {
  const char* name;
  int code, dike2013;
  int shape;
  int afterUpdate, offeredAfterUpdate;  // UpdateOptionFlags
  int afterCheck, offeredAfterCheck;    // CheckOptions
};

class WithoutPolylineAllowance : public ::testing::TestWithParam<ShapeCase> {};

// Without the allowance the codes decide; the two passes differ on the dike code.
TEST_P(WithoutPolylineAllowance, CodesThatOfferNoPolylineTurnItIntoAnArc) {
  const ShapeCase& c = GetParam();
  CSlipcalData_FuZa d;
  d.m_bZheXianYunXu = 0;
  d.m_nGuiFan = c.code;
  d.m_nGuiFanBan[1] = c.dike2013;
  d.m_nHuaMian = c.shape;
  d.UpdateOptionFlags();
  EXPECT_EQ(d.m_nHuaMian, c.afterUpdate);
  EXPECT_EQ(d.m_bZheXianKeYong, c.offeredAfterUpdate);
  // The first pass may already have turned the shape into 0, so it is set again to give the second
  // pass the same input. The offer is not reset and enters CheckOptions as UpdateOptionFlags left
  // it.
  d.m_nHuaMian = c.shape;
  d.CheckOptions();
  EXPECT_EQ(d.m_nHuaMian, c.afterCheck);
  EXPECT_EQ(d.m_bZheXianKeYong, c.offeredAfterCheck);
}

// For a polyline under the 2013 dike code, UpdateOptionFlags gives shape 0 but still offers the
// polyline, while CheckOptions keeps 2. Under the 98 edition it is the other way round: the update
// keeps 2, and the check gives 0 and withdraws the offer. Code 2 converts only the polyline; a
// straight line stays 1 in both passes.
const ShapeCase kShapes[] = {
    {"GeneralPolyline", 0, 1, 2, 2, 1, 2, 1},
    {"Dike2013Polyline", 1, 1, 2, 0, 1, 2, 1},
    {"Dike2013StraightLine", 1, 1, 1, 0, 1, 1, 1},
    {"Dike98Polyline", 1, 0, 2, 2, 1, 0, 0},
    {"RolledDamPolyline", 2, 1, 2, 0, 0, 0, 0},
    {"RolledDamStraightLine", 2, 1, 1, 1, 0, 1, 0},
    {"SL274Polyline", 3, 1, 2, 2, 1, 2, 1},
    {"SeawallPolyline", 4, 1, 2, 0, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Shapes, WithoutPolylineAllowance, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the load's consistency pass ------------------------------------------------

struct SeepageCase {
  const char* name;
  int code, target, shape, arcMethod;
  int noSeepage;
};

class SeepageAfterLoad : public ::testing::TestWithParam<SeepageCase> {};

TEST_P(SeepageAfterLoad, BuildingSlope2002AndDumpDecideTheSeepageForce) {
  const SeepageCase& c = GetParam();
  CSlipcalData_DengHou d;
  d.m_nGuiFan = c.code;
  // Selects the 2002 edition for code 5. The constructor's default is the 2013 one, which would
  // not exercise these rows.
  d.m_nGuiFanBan[5] = 0;
  d.m_nMuBiao = c.target;
  d.m_nHuaMian = c.shape;
  d.m_nYuanHuFangFa = c.arcMethod;
  d.m_bBuKaoLvShenTouLi = 7;  // neither answer, so that an untouched flag shows
  EXPECT_EQ(d.CheckOptions(), 1);
  EXPECT_EQ(d.m_bBuKaoLvShenTouLi, c.noSeepage);
}

// For code 5 the target comes first: with target 1 the flag is 0 although the shape is 1 and the
// arc method is 1. Otherwise a straight line gives 1 even with arc method 0, and for an arc the
// method decides, 1 giving 1 and 0 giving 0.
const SeepageCase kSeepage[] = {
    {"OtherCodeUntouched", 3, 0, 0, 0, 7},
    {"Building2002Bishop", 5, 0, 0, 1, 1},
    {"Building2002Swedish", 5, 0, 0, 0, 0},
    {"Building2002AnchorSwedish", 5, 2, 0, 0, 0},
    {"Building2002SwedishStraightLine", 5, 0, 1, 0, 1},
    {"Building2002ResidualForce", 5, 1, 1, 1, 0},
    {"DumpPolyline", 8, 0, 2, 0, 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, SeepageAfterLoad, ::testing::ValuesIn(kSeepage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlopeOptions, JanbuOptionsFollowTheShapeOnEveryLoad) {
  CSlipcalData_DengHou d;
  for (int shape : {0, 1, 2}) {
    d.m_nHuaMian = shape;
    // The seeds 2 and 5 are outside the expected 0 and 1, so both fields must be written on every
    // pass, also when the shape is 0.
    d.m_nJanbuTiaoJianLi = 2;
    d.m_bJanbuJianHua = 5;
    d.CheckOptions();
    EXPECT_EQ(d.m_nJanbuTiaoJianLi, shape ? 1 : 0);
    EXPECT_EQ(d.m_bJanbuJianHua, shape ? 1 : 0);
  }
  // The shape is still 2 from the last pass of the loop, which would give 1; the 2 set next
  // survives only because this switch is 0.
  d.m_nJanbuXianShi = 0;  // shown to the engineer: his choice stands
  d.m_nJanbuTiaoJianLi = 2;
  d.CheckOptions();
  EXPECT_EQ(d.m_nJanbuTiaoJianLi, 2);
}

// ---- bond factor ------------------------------------------------------------------

struct BondCase {
  const char* name;
  int code, building2013;
  float kBa, xi1;
  float factor;
};

class BondFactor : public ::testing::TestWithParam<BondCase> {};

TEST_P(BondFactor, OneOverKOrXi1) {
  const BondCase& c = GetParam();
  CSlipcalData_DengHou d;
  d.m_nGuiFan = c.code;
  d.m_nGuiFanBan[5] = c.building2013;
  d.m_fKBa = c.kBa;
  d.m_fXi1 = c.xi1;
  EXPECT_FLOAT_EQ(d.GetMaoGuXiShu(), c.factor);
}

const BondCase kBond[] = {
    {"Building2013", 5, 1, 1.6f, 0.8f, 1.0f / 1.6f},
    {"General2013", 0, 1, 2.0f, 0.8f, 0.5f},
    {"General2002", 0, 0, 2.0f, 0.8f, 0.8f},
    {"Dump2002", 8, 0, 2.0f, 0.7f, 0.7f},
    {"Dam", 3, 1, 2.5f, 0.8f, 0.4f},
    {"DamWithZeroK", 3, 1, 0.0f, 0.8f, 100000.0f},
};
INSTANTIATE_TEST_SUITE_P(Cases, BondFactor, ::testing::ValuesIn(kBond),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- result entries, crossings -----------------------------------------------

TEST(SlopeData, BaseRegistersItsTwoResultEntries) {
  CSlipcalData d;
  ASSERT_EQ(d.m_nResultNum, 2);
  EXPECT_STREQ(static_cast<const char*>(d.m_strResultTitle[0]), "滑动圆心");
  EXPECT_STREQ(static_cast<const char*>(d.m_strResultDxf[0]), "滑动安全系数");
  EXPECT_STREQ(static_cast<const char*>(d.m_strResultTitle[1]), "总的抗滑力");
  EXPECT_STREQ(static_cast<const char*>(d.m_strResultDxf[1]), "筋带在滑弧法向产生的抗滑力");
}

// A 10 m high slope at 1:1 and a crest; a water line rising from below the
// toe into the slope, so that it crosses the face once.
void SlopeWithWater(CSlipcalData& d) {
  // Segments are stored as steps from the previous point, starting at the origin: the ground runs
  // (0, 0), (10, 10), (30, 10). The water line has its own start and runs from (-5, 2) to (20, 6).
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 10, d.m_PoXian[0].m_fDy = 10;
  d.m_PoXian[1].m_fDx = 20, d.m_PoXian[1].m_fDy = 0;
  d.m_bKaoLvShui = 1;
  d.m_nShuiXianShu = 1;
  d.m_fShuiXianX0 = -5, d.m_fShuiXianY0 = 2;
  d.m_ShuiXian[0].m_fDx = 25, d.m_ShuiXian[0].m_fDy = 4;
}

std::vector<float> Sorted(std::vector<float> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(SlopeData, PrepareListsWhereTheWaterLineMeetsTheGround) {
  CSlipcalData_DengHou d;
  SlopeWithWater(d);
  ASSERT_EQ(d.Prepare(), 1);
  EXPECT_EQ(d.m_bPrepared, 1);
  // Prepare turns the steps into absolute end points: the second segment starts at x = 10 and ends
  // at y = 10 + 0. The water line ends at -5 + 25 = 20 and 2 + 4 = 6.
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_fX0, 10.0f);
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_fY1, 10.0f);
  EXPECT_EQ(d.m_PoXian[1].m_nIndex, 1);
  EXPECT_FLOAT_EQ(d.m_ShuiXian[0].m_fX1, 20.0f);
  EXPECT_FLOAT_EQ(d.m_ShuiXian[0].m_fY1, 6.0f);
  // Only the line's own run meets the face (y = x); its outward run, 2 m above
  // the ground in front of the toe, and its inward run below the crest meet nothing.
  const float meet = (2.0f + 5.0f * 4.0f / 25.0f) / (1.0f - 4.0f / 25.0f);
  // On the face 2 + 0.16 (x + 5) = x, so x = 2.8 / 0.84 = 3.333. The size is asserted first
  // because reading element 0 of an empty vector is undefined.
  ASSERT_EQ(g_ShuiMianJiaoDian.size(), 1u);
  EXPECT_NEAR(g_ShuiMianJiaoDian[0], meet, 1e-3f);

  d.FreeCalcStorage();
  EXPECT_EQ(d.m_bPrepared, 0);
  EXPECT_TRUE(g_ShuiMianJiaoDian.empty());
  // Capacity 0 means that the memory itself was given back; clear() alone would leave the capacity
  // as it was.
  EXPECT_EQ(g_ShuiMianJiaoDian.capacity(), 0u);
}

TEST(SlopeData, NoWaterNoCrossingsAndASecondItemReplacesTheFirst) {
  CSlipcalData_DengHou wet, dry;
  SlopeWithWater(wet);
  ASSERT_EQ(wet.Prepare(), 1);
  ASSERT_FALSE(g_ShuiMianJiaoDian.empty());
  // The crossing list is one global shared by all items, so preparing the dry slope must empty
  // what the wet one left there, even though the wet one was not released.
  dry.m_bKaoLvShui = 0;
  ASSERT_EQ(dry.Prepare(), 1);
  EXPECT_TRUE(g_ShuiMianJiaoDian.empty());
  dry.FreeCalcStorage();
}

TEST(SlopeData, DrawdownAddsTheLineBeforeItAndTheOutsideLevel) {
  CSlipcalData_DengHou d;
  SlopeWithWater(d);
  // With the default target and shape, these four settings are the SL274Drawdown case of the water
  // table, the one that needs the line before drawdown.
  d.m_nGuiFan = 3;
  d.m_nGongQi = 2;
  d.m_bZongYingLi = 1;
  d.m_bShenTouKongXiShuiYa = 0;
  d.m_fPoWaiShuiWei = 4.0f;
  d.m_nShuiXianQianShu = 1;
  d.m_fShuiXianQianX0 = 0, d.m_fShuiXianQianY0 = 8;
  d.m_ShuiXianQian[0].m_fDx = 30, d.m_ShuiXianQian[0].m_fDy = 0;
  ASSERT_TRUE(d.NeedDrawdownWaterLine());
  d.Prepare();
  // Copied at once, because the next Prepare refills the global list.
  std::vector<float> withDrawdown = Sorted(g_ShuiMianJiaoDian);
  d.m_nGongQi = 0;
  d.Prepare();
  std::vector<float> without = Sorted(g_ShuiMianJiaoDian);
  d.FreeCalcStorage();
  // Preparing works through the line before drawdown as well, so the selector must be back on the
  // current line afterwards, or later height queries would read the wrong one.
  EXPECT_EQ(d.m_nShuiXianSel, 0);
  // Before drawdown: the line at 8 m meets the face at x = 8; the outside
  // level, put in the place of its inward run, meets the face at x = 4.
  std::vector<float> added;
  // Keeps the crossings that have no partner within 0.0001 in the run without drawdown. The input
  // is sorted, so the additions come out in ascending order, and the checks below can expect 4
  // first and 8 second.
  for (float x : withDrawdown)
    if (std::none_of(without.begin(), without.end(), [x](float y) { return std::abs(x - y) < 1e-4f; }))
      added.push_back(x);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_NEAR(added[0], 4.0f, 1e-4f);
  EXPECT_NEAR(added[1], 8.0f, 1e-4f);
}

}  // namespace
