// What a lining section can have: a thickness that leaves no room inside the
// shape, a size below zero or a lining without stiffness or weight is refused
// with its field named, and every shape's own default passes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "item/LiningItem.h"
#include "item/LiningLimits.h"
#include "sections/LiningShapes.h"
#include "sections/tests/line_values.h"

using namespace lining;

namespace {

// Returns the text for the first impossible input, or an empty string when nothing is refused. As
// only the first one is told, a test breaks one thing at a time on an item that otherwise passes.
std::string Refusal(const CLiningItem& item) { return FirstImpossibleInput(LiningLimits(item)).GetString(); }

// Makes the given type the one in use and writes one value of its section by position in the
// record. The ASSERT macros return from this helper alone, so after a failure here the calling
// test still runs on with the value unset.
void SetRecord(CLiningItem& item, int type, size_t index, double value) {
  item.m_nSectionType = type;
  // rec is const, yet SetValue changes the section behind it: rec is gone when the helper ends,
  // and the callers then see the new value through the item.
  const lining_test::LineValues rec(item.GetSection(type));
  ASSERT_TRUE(rec);
  // Checked before the write, so an index past the end of the record never reaches SetValue.
  ASSERT_LT(index, rec.ValueCount());
  rec.SetValue(index, value);
}

}  // namespace

TEST(LiningLimits, EveryShapeDefaultAndTheShippedValuesPass) {
  CLiningItem item;
  // One item serves all types: changing m_nSectionType is enough to choose which section is
  // checked, and nothing else is touched, so each section keeps the values it was built with.
  for (int type = 0; type < CLiningItem::kSectionTypes; ++type) {
    item.m_nSectionType = type;
    EXPECT_EQ(Refusal(item), "") << "section type " << type;
  }
}

// Each case spoils one value and looks for two pieces of the refusal: the field's label with its
// value to three decimals, and the words of the bound it breaks.
TEST(LiningLimits, ImpossibleSizesAreRefusedNamingTheField) {
  struct Case {
    const char* what;
    std::function<void(CLiningItem&)> set;
    const char* field;
    const char* bound;  // the bound's words in the refusal
  };
  // The upper bounds on thickness are exclusive: with a half-width of 3 m the limit is 2 x 3 =
  // 6.000, and a wall of exactly 6.0 is refused. Lower bounds come in two kinds: "大于 0" refuses 0
  // itself, as for the floor thickness, while "不小于 0" refuses only values below it.
  const Case cases[] = {
      // Walls 7 m thick on a 3 m half-width close the tunnel.
      {"arch-wall side wall 7 m on 3 m", [](CLiningItem& i) { SetRecord(i, 3, 4, 7.0); }, "侧墙厚度(m) = 7.000",
       "两倍底板半宽 6.000"},
      {"arch-wall wall just too thick", [](CLiningItem& i) { SetRecord(i, 3, 4, 6.0); }, "侧墙厚度(m) = 6.000",
       "两倍底板半宽"},
      // Crown radius 3 / sin 60° = 3.464 m: a 7 m crown fills it.
      {"arch-wall crown thicker than its circle", [](CLiningItem& i) { SetRecord(i, 3, 8, 7.0); },
       "顶拱拱顶厚度(m) = 7.000", "两倍顶拱半径 6.928"},
      {"arch-wall floor width below zero", [](CLiningItem& i) { SetRecord(i, 3, 0, -3.0); }, "底板半宽(m) = -3.000",
       "不小于 0"},
      {"arch-wall zero floor thickness", [](CLiningItem& i) { SetRecord(i, 3, 1, 0.0); }, "底板厚度(m) = 0.000",
       "大于 0"},
      {"arch-wall negative rock resistance", [](CLiningItem& i) { SetRecord(i, 3, 5, -500.0); },
       "侧墙围岩弹抗系数(MN/m3) = -500.000", "不小于 0"},
      {"horseshoe invert thicker than its radius allows", [](CLiningItem& i) { SetRecord(i, 9, 2, 20.0); },
       "底拱厚度(m) = 20.000", "两倍底拱半径 18.000"},
      {"circle thicker than its diameter",
       [](CLiningItem& i) {
         // The type has to be set as well as the section changed, since only the section in use is
         // checked. The number and the class in the cast must agree, because the result is
         // dereferenced at once.
         i.m_nSectionType = 0;
         dynamic_cast<CLiningCircle*>(i.GetSection(0))->m_fThickness = 11;
       },
       "衬砌厚度(m) = 11.000", "两倍半径 10.000"},
      {"box walls meeting in the middle",
       [](CLiningItem& i) {
         i.m_nSectionType = 13;
         dynamic_cast<CLiningRectangle*>(i.GetSection(13))->m_fWallThickness = 6.5f;
       },
       "侧墙厚度(m) = 6.500", "两倍底板半宽 6.000"},
      {"box roof and floor filling the height",
       [](CLiningItem& i) {
         // This limit hangs on two other values, twice the wall height less the floor thickness,
         // so a change to either default moves the 11.400 expected below. The roof's 11.5 is just
         // over it.
         i.m_nSectionType = 13;
         dynamic_cast<CLiningRectangle*>(i.GetSection(13))->m_fRoofThickness = 11.5f;
       },
       "顶板厚度(m) = 11.500", "两倍侧墙高度减底板厚度 11.400"},
      {"arch crown thicker than its circle",
       [](CLiningItem& i) {
         // Only the words of this bound are matched, not its number, so the case does not depend
         // on the arch's default radius beyond 10 being too thick for it.
         i.m_nSectionType = 1;
         dynamic_cast<CLiningArch*>(i.GetSection(1))->m_fCrownThickness = 10;
       },
       "拱顶厚度(m) = 10.000", "两倍拱半径"},
      {"lining without stiffness", [](CLiningItem& i) { i.GetSection()->m_fE = 0; }, "衬砌的弹性模量(MPa) = 0.000",
       "大于 0"},
      {"lining weighing less than nothing", [](CLiningItem& i) { i.m_Loads.m_fUnitWeight = -24; },
       "衬砌容重(kN/m3) = -24.000", "不小于 0"},
  };
  for (const Case& c : cases) {
    // A new item for each case, so that one case's bad value cannot be the first refusal of the
    // next.
    CLiningItem item;
    c.set(item);
    const std::string why = Refusal(item);
    // find accepts the label anywhere in the text, so "侧墙厚度" would also match inside "左侧墙厚度". The
    // exact start of the refusal is held by the next test.
    EXPECT_NE(why.find(c.field), std::string::npos) << c.what << ": " << why;
    EXPECT_NE(why.find(c.bound), std::string::npos) << c.what << ": " << why;
  }
}

// The engineer mends the row the refusal names: the two-sided forms call the
// left side's values "左…", and the transition's rows have names of their own.
TEST(LiningLimits, ARefusalNamesTheRowTheSectionGridShows) {
  struct Case {
    int type;
    // Picks the set of row names: the same m_fWallThick of 7 is reported as "侧墙厚度" when false and
    // as "左侧墙厚度" when true.
    bool twoSided;
    std::function<void(CLiningSection*)> set;
    const char* refusal;  // how the refusal begins
    const char* bound;    // the bound's words in it
  };
  // The case lambdas capture these two by reference, which holds because they are called only
  // inside this test body.
  auto wall = [](CLiningSection* s) { return dynamic_cast<CLiningArchWallOpen*>(s); };
  auto oval = [](CLiningSection* s) { return dynamic_cast<CLiningTransition*>(s); };
  // The two-sided name is not always the one-sided name with "左" in front: m_fWallK goes from
  // "侧面围岩弹抗系数" to "左侧墙围岩弹抗系数", so both forms are spelled out. The crown radius in the bound 6.928
  // has no side in its name.
  const Case cases[] = {
      {2, false, [&](CLiningSection* s) { wall(s)->m_fWallThick = 7; }, "侧墙厚度(m) = 7.000", "两倍半跨宽 6.000"},
      {2, false, [&](CLiningSection* s) { wall(s)->m_fHalfSpan = -1; }, "半跨宽(m) = -1.000", "不小于 0"},
      {2, false, [&](CLiningSection* s) { wall(s)->m_fWallK = -1; }, "侧面围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {2, false, [&](CLiningSection* s) { wall(s)->m_fCrownK = -1; }, "顶面围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {2, true, [&](CLiningSection* s) { wall(s)->m_fWallThick = 7; }, "左侧墙厚度(m) = 7.000", "两倍左半跨宽 6.000"},
      {2, true, [&](CLiningSection* s) { wall(s)->m_fHalfSpan = -1; }, "左半跨宽(m) = -1.000", "不小于 0"},
      {2, true, [&](CLiningSection* s) { wall(s)->m_fWallHeight = -1; }, "左侧墙高度(m) = -1.000", "不小于 0"},
      {2, true, [&](CLiningSection* s) { wall(s)->m_fCrownHalfAngle = 0; }, "左顶拱中心角(度) = 0.000", "大于 0"},
      {2, true, [&](CLiningSection* s) { wall(s)->m_fSpringThick = 7; }, "左顶拱拱脚厚度(m) = 7.000",
       "两倍顶拱半径 6.928"},
      {2, true, [&](CLiningSection* s) { wall(s)->m_fSupportK = -1; }, "左支座弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {2, true, [&](CLiningSection* s) { wall(s)->m_fWallK = -1; }, "左侧墙围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {2, true, [&](CLiningSection* s) { wall(s)->m_fCrownK = -1; }, "左顶拱围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {10, true, [](CLiningSection* s) { dynamic_cast<CLiningHorseshoeOpen*>(s)->leftSupportK = -1; },
       "左支座弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {10, true, [](CLiningSection* s) { dynamic_cast<CLiningHorseshoeOpen*>(s)->sideK = -1; },
       "左侧拱围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {11, true, [](CLiningSection* s) { dynamic_cast<CLiningHighWallArch*>(s)->m_fCrownK = -1; },
       "左顶拱围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {11, false, [](CLiningSection* s) { dynamic_cast<CLiningHighWallArch*>(s)->m_fCrownK = -1; },
       "顶拱围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {12, false, [&](CLiningSection* s) { oval(s)->m_fWallThickness = 7; }, "侧墙厚度(m) = 7.000",
       "两倍底板半宽 6.000"},
      {12, false, [&](CLiningSection* s) { oval(s)->m_fFloorThickness = 0; }, "底板厚度(m) = 0.000", "大于 0"},
      {12, false, [&](CLiningSection* s) { oval(s)->m_fRoofThickness = 0; }, "顶板厚度(m) = 0.000", "大于 0"},
      {12, false, [&](CLiningSection* s) { oval(s)->m_fUpperFilletResistK = -1; },
       "圆角(上)围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {12, false, [&](CLiningSection* s) { oval(s)->m_fLowerFilletResistK = -1; },
       "圆角(下)围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    CLiningItem item;
    item.m_nSectionType = c.type;
    // Without an argument GetSection gives the section of the current type, so m_nSectionType must
    // be assigned first.
    CLiningSection* sec = item.GetSection();
    // Each class keeps its symmetry under a different member, and all three mean the opposite of
    // twoSided. A cast that does not fit gives null and is passed over.
    if (auto* w = dynamic_cast<CLiningArchWallOpen*>(sec)) w->m_bShapeSymmetric = !c.twoSided;
    if (auto* o = dynamic_cast<CLiningHorseshoeOpen*>(sec)) o->symmetric = !c.twoSided;
    if (auto* h = dynamic_cast<CLiningHighWallArch*>(sec)) h->m_nSymmetric = !c.twoSided;
    // Checked after the sides are set and before the value is spoiled, so a refusal further down
    // can come only from c.set.
    ASSERT_EQ(Refusal(item), "") << "the shape's own default";
    c.set(sec);
    const std::string why = Refusal(item);
    // rfind with position 0 can match only at the very start, which makes this a "begins with"
    // test and tells "侧墙厚度" from "左侧墙厚度".
    EXPECT_EQ(why.rfind(c.refusal, 0), 0u) << why;
    EXPECT_NE(why.find(c.bound), std::string::npos) << why;
  }
}

// The two-sided forms' right values are held as the left ones are; while the
// section is symmetric they are not used, so they stop nothing.
TEST(LiningLimits, TheRightSideIsHeldAsTheLeftWhileTheSidesDiffer) {
  // There is no two-sided flag here because every case is run both ways: first with differing
  // sides, then as symmetric.
  struct Case {
    int type;
    std::function<void(CLiningSection*)> set;
    const char* refusal;  // how the refusal begins
    const char* bound;    // the bound's words in it
  };
  auto wall = [](CLiningSection* s) { return dynamic_cast<CLiningArchWallOpen*>(s); };
  auto open = [](CLiningSection* s) { return dynamic_cast<CLiningHorseshoeOpen*>(s); };
  auto high = [](CLiningSection* s) { return dynamic_cast<CLiningHighWallArch*>(s); };
  // The right crown angle is held on both ends, with 0 and 180 themselves refused.
  const Case cases[] = {
      {2, [&](CLiningSection* s) { wall(s)->m_fRightCrownAngle = 0; }, "右顶拱中心角(度) = 0.000", "大于 0"},
      {2, [&](CLiningSection* s) { wall(s)->m_fRightCrownAngle = 180; }, "右顶拱中心角(度) = 180.000", "小于 180"},
      {2, [&](CLiningSection* s) { wall(s)->m_fRightWallHeight = -1; }, "右侧墙高度(m) = -1.000", "不小于 0"},
      {2, [&](CLiningSection* s) { wall(s)->m_fRightWallThick = 0; }, "右侧墙厚度(m) = 0.000", "大于 0"},
      // Radius 3 / sin 60° = 3.464 m; the right arch of 60° ends 3 m from the crown.
      {2, [&](CLiningSection* s) { wall(s)->m_fRightWallThick = 6.5f; }, "右侧墙厚度(m) = 6.500", "两倍右半跨宽 6.000"},
      // A right arch of 30° ends 1.732 m from the crown: a wall 3.5 m thick crosses it.
      {2,
       [&](CLiningSection* s) {
         // The angle is changed together with the thickness because it moves the bound: 3.464 x
         // sin 30° = 1.732 m, twice that is 3.464, and 3.5 is over it. At the default 60° the
         // bound is 6.000 and the same wall would pass.
         wall(s)->m_fRightCrownAngle = 30;
         wall(s)->m_fRightWallThick = 3.5f;
       },
       "右侧墙厚度(m) = 3.500", "两倍右半跨宽 3.464"},
      {2, [&](CLiningSection* s) { wall(s)->m_fRightSpringThick = 0; }, "右顶拱拱脚厚度(m) = 0.000", "大于 0"},
      {2, [&](CLiningSection* s) { wall(s)->m_fRightSpringThick = 7; }, "右顶拱拱脚厚度(m) = 7.000",
       "两倍顶拱半径 6.928"},
      {2, [&](CLiningSection* s) { wall(s)->m_fRightSupportK = -1; }, "右支座弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {2, [&](CLiningSection* s) { wall(s)->m_fRightWallK = -1; }, "右侧墙围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {2, [&](CLiningSection* s) { wall(s)->m_fRightCrownK = -1; }, "右顶拱围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {10, [&](CLiningSection* s) { open(s)->rightSupportK = -1; }, "右支座弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {10, [&](CLiningSection* s) { open(s)->sideKRight = -1; }, "右侧拱围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {10, [&](CLiningSection* s) { open(s)->crownKRight = -1; }, "右顶拱围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {11, [&](CLiningSection* s) { high(s)->m_fRightSupportK = -1; }, "右支座弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {11, [&](CLiningSection* s) { high(s)->m_fRightSideK = -1; }, "右侧拱围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
      {11, [&](CLiningSection* s) { high(s)->m_fRightCrownK = -1; }, "右顶拱围岩弹抗系数(MN/m3) = -1.000", "不小于 0"},
  };
  auto sides = [](CLiningSection* sec, bool twoSided) {
    if (auto* w = dynamic_cast<CLiningArchWallOpen*>(sec)) w->m_bShapeSymmetric = !twoSided;
    if (auto* o = dynamic_cast<CLiningHorseshoeOpen*>(sec)) o->symmetric = !twoSided;
    if (auto* h = dynamic_cast<CLiningHighWallArch*>(sec)) h->m_nSymmetric = !twoSided;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    CLiningItem item;
    item.m_nSectionType = c.type;
    CLiningSection* sec = item.GetSection();
    // The sides must differ before the value is set and checked, or the right value would be
    // ignored and the refusal would be empty.
    sides(sec, true);
    ASSERT_EQ(Refusal(item), "") << "the shape's own default";
    c.set(sec);
    const std::string why = Refusal(item);
    EXPECT_EQ(why.rfind(c.refusal, 0), 0u) << why;
    EXPECT_NE(why.find(c.bound), std::string::npos) << why;
    // Only the flag is turned back; the bad right value stays in the section. An empty refusal now
    // shows that the value is not looked at, rather than that it was mended.
    sides(sec, false);
    EXPECT_EQ(Refusal(item), "") << "a symmetric section takes the left's values";
  }
}

// An arch's support coefficient is held only while its support is elastic:
// a hinged or fixed foot does not use it.
TEST(LiningLimits, AnElasticArchSupportNeedsACoefficientOfZeroOrMore) {
  struct Case {
    bool twoSided;
    // Of the kinds used below, 2 is the one whose coefficient is checked; 0 and 1 let a
    // coefficient of -1 pass.
    int left, right;           // support kinds
    float leftK, rightK;
    const char* refusal;  // how the refusal begins; empty: none
  } const cases[] = {
      {false, 2, 0, -1, 500, "支座弹抗系数(MN/m3) = -1.000"},
      {false, 0, 0, -1, 500, ""},
      {false, 2, 2, 500, -1, ""},  // the symmetric arch takes the left support
      {true, 2, 0, -1, 500, "左支座弹抗系数k(MN/m3) = -1.000"},
      {true, 0, 2, 500, -1, "右支座弹抗系数k(MN/m3) = -1.000"},
      {true, 1, 1, -1, -1, ""},
  };
  for (const Case& c : cases) {
    // The trace gives the inputs instead of the refusal, which is empty in three of the cases and
    // would not tell them apart.
    SCOPED_TRACE(::testing::Message() << c.twoSided << " " << c.left << " " << c.right);
    CLiningItem item;
    item.m_nSectionType = 1;
    auto* a = dynamic_cast<CLiningArch*>(item.GetSection());
    ASSERT_TRUE(a);
    // All five values that the cases turn on are written here, so the outcome does not rest on the
    // arch's default supports.
    a->m_nSymmetric = !c.twoSided;
    a->m_nLeftSupport = c.left;
    a->m_nRightSupport = c.right;
    a->m_fLeftSupportK = c.leftK;
    a->m_fRightSupportK = c.rightK;
    const std::string why = Refusal(item);
    // An expected empty refusal needs its own branch: rfind of an empty string at 0 matches any
    // text, so the "begins with" test would pass even when something was refused.
    if (*c.refusal) {
      EXPECT_EQ(why.rfind(c.refusal, 0), 0u) << why;
      EXPECT_NE(why.find("不小于 0"), std::string::npos) << why;
    } else {
      EXPECT_EQ(why, "");
    }
  }
}

// The ovals' grids leave out the rows their variant has no use for; a value
// stored there is neither checked nor named.
TEST(LiningLimits, AnOvalsHiddenRowsAreNotChecked) {
  struct Case {
    int variant;
    // A pointer to member lets one table name the field to spoil, so the same field can be tried
    // under several variants: m_fFloorHalfWidth is refused in 0 and 2 and ignored in 1.
    float CLiningTransition::*field;
    const char* refused;  // "" when the row is hidden
  } cases[] = {
      {0, &CLiningTransition::m_fFloorHalfWidth, "底板半宽"},   {1, &CLiningTransition::m_fFloorHalfWidth, ""},
      {1, &CLiningTransition::m_fFloorResistK, ""},             {1, &CLiningTransition::m_fRoofResistK, ""},
      {0, &CLiningTransition::m_fWallHeight, "侧墙高度"},       {2, &CLiningTransition::m_fWallHeight, ""},
      {2, &CLiningTransition::m_fWallResistK, ""},              {2, &CLiningTransition::m_fFloorHalfWidth, "底板半宽"},
  };
  for (const Case& c : cases) {
    CLiningItem item;
    item.m_nSectionType = 12;
    auto* t = dynamic_cast<CLiningTransition*>(item.GetSection(12));
    ASSERT_NE(t, nullptr);
    t->m_nVariant = c.variant;
    // The member access binds first, so this writes -1 to the field of t that c.field points to.
    t->*c.field = -1;
    const std::string r = Refusal(item);
    SCOPED_TRACE(std::to_string(c.variant) + ": " + r);
    if (*c.refused)
      EXPECT_NE(r.find(c.refused), std::string::npos);
    else
      EXPECT_EQ(r, "");
  }
}

// The other side of the 6.0 case above: index 4 is the same wall thickness, and 5.99 is under
// twice the 3 m half-width. Together the two pin the limit to within a centimetre.
TEST(LiningLimits, AThicknessJustInsideTheRoomPasses) {
  CLiningItem item;
  SetRecord(item, 3, 4, 5.99);
  EXPECT_EQ(Refusal(item), "");
}

// A unit weight of 0 leaves the lining's self-weight out: a choice, not an impossible lining.
TEST(LiningLimits, ALiningWithoutSelfWeightPasses) {
  CLiningItem item;
  // Zero is the lowest weight allowed; the -24 in the table above is refused as "不小于 0".
  item.m_Loads.m_fUnitWeight = 0;
  EXPECT_EQ(Refusal(item), "");
}

// A value read from a file is held to the same table: the shipped item with its
// walls made 7 m thick on its 3 m half-width.
TEST(LiningLimits, AShippedItemWithWallsThickerThanItsSpanIsRefused) {
  // The relative path is joined on directly, so SUITE_TEST_SUPPORT has to end with a slash.
  std::string shipped = std::string(SUITE_TEST_SUPPORT) + "../../examples/Lintun/&LQTN_0001.DAT";
  CLiningItem asShipped;
  ASSERT_EQ(asShipped.LoadData(shipped.data()), 1) << asShipped.LastFileError();
  // The untouched file must pass first, so that the later refusal can be laid to the one number
  // changed.
  EXPECT_EQ(Refusal(asShipped), "") << "the shipped lining is one that exists";
  // Binary mode here and on writing keeps the bytes as they are; a carriage return before the
  // newline stays in the line and is written back.
  std::ifstream in(shipped, std::ios::binary);
  ASSERT_TRUE(in.good());
  std::string text, line;
  for (int n = 1; std::getline(in, line); ++n) {
    // The arch-wall section's wall line: height, thickness, rock resistance.
    if (n == 57) {
      // Both numbers with their commas take 9 characters each, 18 in all. If the file's layout
      // shifts, the test stops here instead of altering some other line. The replacement keeps the
      // height of 6, puts 7 for 0.6 and leaves the rest of the line alone.
      ASSERT_EQ(line.substr(0, 18), "6.000000,0.600000,");
      line = "6.000000,7," + line.substr(18);
    }
    text += line + "\n";
  }
  // The process id keeps test processes running at the same time from writing to one file.
  std::string path = ::testing::TempDir() + "lintun_limits_" + std::to_string(::getpid()) + ".DAT";
  // The stream is a temporary that is destroyed at the end of this statement, so the file is
  // flushed and closed before LoadData opens it.
  std::ofstream(path, std::ios::binary) << text;
  CLiningItem item;
  ASSERT_EQ(item.LoadData(path.data()), 1) << item.LastFileError();
  std::remove(path.c_str());
  // The changed line belongs to the arch-wall section, so it can be refused only if the file also
  // makes type 3 the one in use.
  EXPECT_EQ(item.m_nSectionType, 3);
  EXPECT_NE(Refusal(item).find("侧墙厚度(m) = 7.000"), std::string::npos) << Refusal(item);
}
