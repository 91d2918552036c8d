// The complex item's water forces, its input checks and the failures of its
// searches: a search without a root, a singular system and an object too
// small for the item are reported, never answered with a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "book_capture.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "rock_fixtures.h"
#include "sarma_item.h"

using namespace rock_test;

namespace {

bool Logged(const char* part) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(part) != std::string::npos) return true;
  return false;
}

// Two units under a 45-degree face 10 m high: a base to (20, 2), a vertical
// inner plane up to the level top, and a 30-degree last base up to the ground.
void TwoUnits(CRockComplexItem& item) {
  OneFaceSlope(item, 10.0f, 45.0f, 25.0f);
  item.m_nUnitCount = 2;
  item.m_Units[0] = CRockUnit();
  item.m_Units[0].fDx = 20, item.m_Units[0].fDy = 2, item.m_Units[0].fDelta = 0;
  item.m_Units[0].fFissureDepth = 4;
  item.m_Units[1] = CRockUnit();
  item.m_Units[1].fDx = float(8 / std::tan(30 * kDeg)), item.m_Units[1].fDy = 8;
  item.m_bWater = 1;
  item.m_bInnerWater = 1;
}

TEST(UnitWater, SidesAndTheLastBaseCarryTriangularPressures) {
  CRockComplexItem item;
  TwoUnits(item);
  EXPECT_NEAR(item.GetWaterHead(1), 4.0, 1e-4);
  EXPECT_NEAR(item.GetInnerPlaneLength(1), 8.0, 1e-4);
  EXPECT_NEAR(item.GetSideWaterForce(1), 80.0, 1e-3);  // 10 x 4^2 / 2 / cos 0
  EXPECT_NEAR(item.GetBaseWaterForce(1), 160.0, 1e-2);  // 10 x 4^2 / 2 / sin 30
  EXPECT_NEAR(item.GetBaseWaterForce(0), 5 * 4 * std::hypot(20.0, 2.0), 1e-2);
  // With water on the sliding surface the sides carry none.
  item.m_bInnerWater = 0;
  EXPECT_FLOAT_EQ(item.GetSideWaterForce(1), 0.0f);
}

TEST(UnitWater, AFissureLevelAboveTheGroundIsTakenAtTheGround) {
  CRockComplexItem item;
  TwoUnits(item);
  item.m_Units[0].fFissureDepth = -1;
  ClearMessageLog();
  EXPECT_NEAR(item.GetWaterHead(1), 8.0, 1e-4);
  EXPECT_TRUE(Logged("裂隙水位在坡顶之上"));
}

// Water from the ground-water level on the sliding surface: level H - 6 = 4 m.
// The middle base rises 6 m from a head of 3 m, so only half of it is wet.
TEST(UnitWater, OnTheSlidingSurfaceABaseCarriesItsWettedPartOnly) {
  CRockComplexItem item;
  OneFaceSlope(item, 10.0f, 45.0f, 25.0f);
  item.m_nUnitCount = 3;
  const float bases[3][2] = {{10, 1}, {10, 6}, {5, 3}};
  for (int i = 0; i < 3; ++i) {
    item.m_Units[i] = CRockUnit();
    item.m_Units[i].fDx = bases[i][0], item.m_Units[i].fDy = bases[i][1];
  }
  item.m_bWater = 1;
  item.m_bInnerWater = 0;
  item.m_fGroundWaterDepth = 6;
  EXPECT_NEAR(item.GetWaterHead(1), 3.0, 1e-4);
  EXPECT_FLOAT_EQ(item.GetWaterHead(2), 0.0f);  // the level lies below the foot
  const double wet = std::hypot(10.0, 6.0) * 3 / 6;
  EXPECT_NEAR(item.GetBaseWaterForce(1), 0.5 * 10 * 3 * wet, 1e-2);
  // The first base is wet up to its upper end: the whole length, from no head at the toe.
  EXPECT_NEAR(item.GetBaseWaterForce(0), 0.5 * 10 * 3 * std::hypot(10.0, 1.0), 1e-2);
  item.m_Units[1].fWaterFactor = 2;
  EXPECT_NEAR(item.GetBaseWaterForce(1), 2 * 0.5 * 10 * 3 * wet, 2e-2);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(item.GetSideWaterForce(i), 0.0f) << i;
}

TEST(UnitWater, ALastBaseThatDoesNotRiseIsWarnedAndFloods) {
  CRockComplexItem item;
  TwoUnits(item);
  item.m_Units[1].fDy = 0;
  ClearMessageLog();
  EXPECT_GT(item.GetBaseWaterForce(1), 1e6f);
  EXPECT_TRUE(Logged("最后一段结构面倾角小于等于0"));
}

// Under a 45-degree face 10 m high: a first base to (4, 1) whose vertical
// inner plane meets the face at (4, 4), and a last base up to the level top.
TEST(UnitAnchors, AHeadAtTheTopOfAnInnerPlaneActsOnNeitherUnit) {
  CRockComplexItem item;
  OneFaceSlope(item, 10.0f, 45.0f, 25.0f);
  item.m_nUnitCount = 2;
  item.m_Units[0] = CRockUnit();
  item.m_Units[0].fDx = 4, item.m_Units[0].fDy = 1;
  item.m_Units[1] = CRockUnit();
  item.m_Units[1].fDx = 12, item.m_Units[1].fDy = 9;
  item.m_bWater = 0;
  item.m_nAnchorCount = 1;
  item.m_Anchors[0] = CRockAnchor();
  item.m_Anchors[0].fFreeLength = 10;
  item.m_Anchors[0].fBondLength = 10;
  const struct {
    float vSpacing;
    bool first, last;
  } cases[] = {{6.0f, false, false}, {6.5f, true, false}, {5.5f, false, true}};
  for (const auto& c : cases) {
    item.m_Anchors[0].fVSpacing = c.vSpacing;
    float Rx0, Ry0, Rx1, Ry1;
    item.GetUnitAnchorForces(0, Rx0, Ry0);
    item.GetUnitAnchorForces(1, Rx1, Ry1);
    EXPECT_EQ(Rx0 > 0, c.first) << c.vSpacing;
    EXPECT_EQ(Rx1 > 0, c.last) << c.vSpacing;
  }
}

TEST(UnitAnchors, AZeroSpacingBecomesAHundredthOfAMetreOnceWarned) {
  CRockComplexItem item;
  TwoUnits(item);
  item.m_nAnchorCount = 1;
  item.m_Anchors[0] = CRockAnchor();
  item.m_Anchors[0].fVSpacing = 5;  // head at (5, 5), on the face above the first unit
  item.m_Anchors[0].fFreeLength = 10;
  item.m_Anchors[0].fBondLength = 10;
  CRockComplexItem nominal = item;
  nominal.m_Anchors[0].fHSpacing = 0.01f;
  item.m_Anchors[0].fHSpacing = 0;
  float Rx, Ry, nx, ny;
  ClearMessageLog();
  item.GetUnitAnchorForces(0, Rx, Ry);
  EXPECT_TRUE(Logged("第1道锚杆(索)的水平间距为0"));
  EXPECT_FLOAT_EQ(item.m_Anchors[0].fHSpacing, 0.01f);
  nominal.GetUnitAnchorForces(0, nx, ny);
  EXPECT_GT(nx, 0.0f);
  EXPECT_FLOAT_EQ(Rx, nx);
  EXPECT_FLOAT_EQ(Ry, ny);
  // A search asks again at every trial: the warning is not repeated.
  ClearMessageLog();
  item.GetUnitAnchorForces(0, Rx, Ry);
  EXPECT_FALSE(Logged("水平间距为0"));
  EXPECT_FLOAT_EQ(Rx, nx);
}

TEST(UnitWeights, TheTwoUnitsShareTheWholeMass) {
  CRockComplexItem item;
  TwoUnits(item);
  const float total = item.GetUnitWeight(0) + item.GetUnitWeight(1);
  const float x1 = 20 + item.m_Units[1].fDx;
  // The whole mass between the ground and the sliding surface.
  const float whole = item.WeightAboveSegment(0, 0, 20, 2, 'g') + item.WeightAboveSegment(20, 2, x1, 10, 'g');
  EXPECT_NEAR(total, whole, 0.05);
  // A leaning inner plane moves weight from one unit to the other, not out of the sum.
  item.m_Units[0].fDelta = 10;
  EXPECT_NEAR(item.GetUnitWeight(0) + item.GetUnitWeight(1), whole, 0.05);
  EXPECT_GT(item.GetUnitWeight(0), 25 * (0.5 * 10 * 10 + 10 * 10 - 20));
}

// The weights are single-precision sums, left side, base, right side in turn:
// the third unit of the new item's example is 19854.732 so, 19854.730 when the
// sum is carried in double.
TEST(UnitWeights, AreSummedInSinglePrecisionInTheirOrder) {
  CRockComplexItem item;
  for (int i = 0; i < item.m_nUnitCount; ++i) {
    float x0, y0, x1, y1, xt, yt, a0, b0, a1, b1, at, bt;
    item.GetUnitBoundaryPoints(i, x0, y0, x1, y1, xt, yt);
    float W = 0;
    if (i >= 1) {
      item.GetUnitBoundaryPoints(i - 1, a0, b0, a1, b1, at, bt);
      const float d = item.m_Units[i - 1].fDelta;
      if (d < 0) W += item.WeightAboveSegment(at, bt, a1, b1, 'g');
      if (d > 0) W -= item.WeightAboveSegment(a1, b1, at, bt, 'g');
    }
    W += item.WeightAboveSegment(x0, y0, x1, y1, 'g');
    if (i < item.m_nUnitCount - 1) {
      const float d = item.m_Units[i].fDelta;
      if (d < 0) W -= item.WeightAboveSegment(xt, yt, x1, y1, 'g');
      if (d > 0) W += item.WeightAboveSegment(x1, y1, xt, yt, 'g');
    }
    EXPECT_EQ(item.GetUnitWeight(i), std::max(W, 0.0f)) << "unit " << i + 1;
  }
}

TEST(ComplexChecks, RefusalsNameTheirFault) {
  const struct {
    const char* name;
    void (*edit)(CRockComplexItem&);
    const char* message;
  } cases[] = {
      {"CornerOnTheGround", [](CRockComplexItem& i) { i.m_Units[0].fDy = 10, i.m_Units[0].fDx = 25, i.m_Units[1].fDx = 5, i.m_Units[1].fDy = 0; }, "的顶点超出坡面"},
      {"InnerPlaneFlatterThanTheBase", [](CRockComplexItem& i) { i.m_Units[0].fDelta = 88; }, "大于前一个内部结构面的倾角"},
      {"CurveStepTooSmall", [](CRockComplexItem& i) { i.m_nTarget = 2, i.m_fFsStep = 0.0005f; }, "计算步长<0.001"},
      {"RangeTheWrongWayRound", [](CRockComplexItem& i) { i.m_nTarget = 2, i.m_fFsFrom = 3, i.m_fFsTo = 1; }, "大于上限"},
      {"SectionAtTheOrigin", [](CRockComplexItem& i) { i.m_nSectionCount = 1, i.m_Sections[0].fX = 0; }, "在坐标原点"},
  };
  for (const auto& c : cases) {
    CRockComplexItem item;
    TwoUnits(item);
    c.edit(item);
    ClearMessageLog();
    EXPECT_EQ(item.CheckInput(), -1) << c.name;
    EXPECT_TRUE(Logged(c.message)) << c.name;
  }
  CRockComplexItem item;
  TwoUnits(item);
  EXPECT_EQ(item.CheckInput(), 0);
}

// The shared checks of the planar items stop at the first fault with its own
// message; the edge of each rule passes. Numbers in messages count from one.
TEST(PlanarChecks, EachRuleRefusesItsFaultAndPassesItsEdge) {
  auto segs = [](CRockComplexItem& i, std::initializer_list<std::pair<float, float>> list) {
    i.m_nSegCount = 0;
    for (const auto& [dx, dy] : list) i.m_Segs[i.m_nSegCount][0] = dx, i.m_Segs[i.m_nSegCount++][1] = dy;
  };
  auto oneAnchor = [](CRockComplexItem& i) {
    i.m_nAnchorCount = 1;
    i.m_Anchors[0] = CRockAnchor();  // head at (8, 8) on the face, 15 m down at 10 degrees
  };
  const struct {
    const char* name;
    int anchorsActive;
    std::function<void(CRockComplexItem&)> edit;
    const char* message;  // nullptr: the check passes
  } cases[] = {
      {"OneVerticalSegment", 0, [&](CRockComplexItem& i) { segs(i, {{0, 10}}); }, nullptr},
      {"TwoVerticalSegments", 0, [&](CRockComplexItem& i) { segs(i, {{0, 5}, {0, 5}}); }, "错误：1段和2段坡线为连续两根竖线，请合并再算！"},
      {"TwoEqualSlopes", 0, [&](CRockComplexItem& i) { segs(i, {{2, 1}, {4, 2}, {4, 7}}); }, "错误：1段和2段坡线为连续两根斜率相同的斜线，请合并再算！"},
      {"TwoLevelSegments", 0, [&](CRockComplexItem& i) { segs(i, {{2, 5}, {3, 0}, {3, 0}, {1, 5}}); }, "错误：2段和3段坡线为连续两根水平线，请合并再算！"},
      {"FallingSegment", 0, [&](CRockComplexItem& i) { segs(i, {{5, 11}, {5, -1}}); }, "错误：2段坡线竖向投影小于零！"},
      {"EmptySegment", 0, [&](CRockComplexItem& i) { segs(i, {{10, 10}, {0, 0}}); }, "错误：2段坡线dx,dy同时为零,为无意义坡线,请删除后再算！"},
      {"LevelLastSegmentWithATopAngle", 0, [&](CRockComplexItem& i) { segs(i, {{10, 10}, {5, 0}}), i.m_fTopAngle = 20; }, "错误：坡顶水平坡线多余,请删除后再算！"},
      {"NoHeight", 0, [](CRockComplexItem& i) { i.m_fSlopeHeight = 0; }, "错误：边坡高度小于等于0.0！"},
      {"EqualLayerLevels", 0, [](CRockComplexItem& i) { i.m_nLayerCount = 2, i.m_Layers[1] = i.m_Layers[0]; }, nullptr},
      {"LayerAboveTheOneOverIt", 0, [](CRockComplexItem& i) { i.m_nLayerCount = 2, i.m_Layers[1] = i.m_Layers[0], i.m_Layers[1].fY = -9.999f; }, "错误:第2层岩土的控制点标高大于上一层岩土的出坡点标高！"},
      {"SectionJustOffTheOrigin", 0, [](CRockComplexItem& i) { i.m_nSectionCount = 1, i.m_Sections[0].fX = 0.001f; }, nullptr},
      {"TwoSectionsAtOnePlace", 0, [](CRockComplexItem& i) { i.m_nSectionCount = 2, i.m_Sections[0].fX = 30, i.m_Sections[1].fX = 30; }, "错误:岩层控制截面1、2重合！"},
      {"AnAnchorIsFine", 1, oneAnchor, nullptr},
      {"HeadBelowTheToe", 1, [&](CRockComplexItem& i) { oneAnchor(i), i.m_Anchors[0].fVSpacing = 12; }, "错误:锚杆(索)1在原点以下！"},
      {"AnchorPointingOutOfTheFace", 1, [&](CRockComplexItem& i) { oneAnchor(i), i.m_Anchors[0].fAngle = 136; }, "错误：锚杆(索)1的入射角超过边坡所限定的范围！"},
      {"AnchorRisingOutOfTheTop", 1, [&](CRockComplexItem& i) { oneAnchor(i), i.m_Anchors[0].fAngle = -40; }, "错误：锚杆(索)1超过边坡所限定的范围！"},
      {"NoBarLoadFactor", 1, [&](CRockComplexItem& i) { oneAnchor(i), i.m_fBarLoadFactor = 0; }, "错误：配筋分项系数小于等于零！"},
      {"AnchorsNotInUseAreNotChecked", 0, [&](CRockComplexItem& i) { oneAnchor(i), i.m_Anchors[0].fVSpacing = 12; }, nullptr},
  };
  for (const auto& c : cases) {
    CRockComplexItem item;
    TwoUnits(item);
    c.edit(item);
    item.m_bAnchorsActive = c.anchorsActive;
    ClearMessageLog();
    const int r = item.CheckBase();
    if (!c.message) {
      EXPECT_EQ(r, 0) << c.name;
      EXPECT_TRUE(MessageLog().empty()) << c.name;
      continue;
    }
    EXPECT_EQ(r, -1) << c.name;
    ASSERT_FALSE(MessageLog().empty()) << c.name;
    EXPECT_STREQ(MessageLog().back().text.GetString(), c.message) << c.name;
    EXPECT_EQ(MessageLog().back().level, 301) << c.name;
  }
}

// The input echo's head and its conditions, byte for byte, and the section
// table in storage order, where a layer that has not come in yet at a section
// (its control level above the ground there) shows dashes.
TEST(InputEcho, HeadConditionsAndSectionTable) {
  CRockComplexItem item;
  TwoUnits(item);
  item.m_strName = "两块体";
  item.m_nTarget = 0, item.m_fFsFrom = 0.5f, item.m_fFsTo = 10;
  item.m_nLayerCount = 2;
  item.m_Layers[1] = item.m_Layers[0];
  item.m_Layers[0].fY = 5, item.m_Layers[1].fY = -10;
  item.m_nSectionCount = 2;
  item.m_Sections[0].fX = 30, item.m_Sections[0].fThick[0] = 4, item.m_Sections[0].fThick[1] = 30;
  item.m_Sections[1].fX = 2, item.m_Sections[1].fThick[0] = 3, item.m_Sections[1].fThick[1] = 20;
  int result = 0;
  const std::string book = BookOf([&](FILE* fp) { return item.WriteInputEcho(fp); }, &result);
  EXPECT_EQ(result, 1);
  const std::string dash = std::string(70, '-') + "\n";
  EXPECT_EQ(book.rfind(dash + "计算项目：两块体\n" + dash + "\n[ 计算简图 ]\n", 0), 0u) << book;
  for (const std::string& part :
       {dash + "[ 计算条件 ]\n" + dash + "\n[ 基本参数 ]\n\n计算方法：\t\t\t 通用方法\n计算目标：\t\t\t 计算安全系数\n"
               "边坡高度：\t\t\t   10.000(m)\n水的作用位置：\n"
               "内部结构面水，即只考虑内部结构面水的作用力影响，而不考虑结构面后水的作用影响。\n"
               "安全系数计算范围：\t\t(   0.500~  10.000)\n\n[ 坡线参数 ]\n",
        std::string("\n控制截面数量： 2\n岩层序号      控制截面 1  控制截面 2  \n截面坐标X(m)     30.000     2.000\n"
                    "岩层 1厚度(m)     4.000   -------\n岩层 2厚度(m)    30.000    20.000\n\n[ 结构体参数 ]\n")})
    EXPECT_NE(book.find(part), std::string::npos) << part << "\n----\n" << book;
  EXPECT_EQ(item.WriteInputEcho(nullptr), -1);
}

// The unit echo's water columns: the base's pressure factor only when water is
// switched on and acts on the sliding surface; the fissure-water depth whenever
// the item keeps its water in the inner planes.
TEST(UnitEcho, WaterColumnsFollowTheWaterSettings) {
  auto lineStarting = [](const std::string& book, const std::string& head) {
    const size_t at = book.find("\n" + head);
    if (at == std::string::npos) return std::string();
    const size_t end = book.find('\n', at + 1);
    return book.substr(at + 1, end - at - 1);
  };
  auto endsWith = [](const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  const struct {
    int water, inner;
    const char* baseTail;
    const char* innerTail;
  } cases[] = {
      {1, 1, "\t\t---", "\t   4.000"},
      {1, 0, "\t   1.5", "\t\t---"},
      {0, 1, "\t\t---", "\t   4.000"},
      {0, 0, "\t\t---", "\t\t---"},  // water off: no factor is used, none shown
  };
  for (const auto& c : cases) {
    CRockComplexItem item;
    TwoUnits(item);
    item.m_Units[0].fWaterFactor = 1.5f;
    item.m_bWater = c.water, item.m_bInnerWater = c.inner;
    const std::string book = BookOf([&](FILE* fp) { return item.WriteUnitEcho(fp), 0; });
    const std::string base = lineStarting(book, "  1\t  20.000\t   2.000\t");
    const std::string inner = lineStarting(book, "  1\t   0.0\t");
    EXPECT_TRUE(endsWith(base, c.baseTail)) << c.water << c.inner << "\n" << book;
    EXPECT_TRUE(endsWith(inner, c.innerTail)) << c.water << c.inner << "\n" << book;
  }
}

TEST(SearchFailures, ARangeWithoutTheRootIsRefusedByEveryMethod) {
  for (int method = 0; method < 3; ++method) {
    for (const auto& [from, to] : {std::pair{2.0f, 5.0f}, std::pair{1.0f, 1.0005f}}) {
      CRockComplexItem item;
      BlockOnPlane(item, 30.0f, 20.0f, 30.0f);  // factor 1.5543
      item.m_nMethod = method;
      item.m_nIterScheme = 0;                  // bisection for the improved method too
      item.m_fFsFrom = from, item.m_fFsTo = to;
      item.SetFileName("range");
      FILE* book = std::tmpfile();
      ClearMessageLog();
      const int r = ReportByMethod(item, book);
      std::fclose(book);
      EXPECT_EQ(r, -1) << method << " " << from;
      EXPECT_TRUE(Logged("不能达到Kc接近于零")) << method << " " << from;
    }
  }
}

// The bisection keeps the end on the root's side whichever end that is: a
// range typed from 10 down to 0.5 gives the same factor as 0.5 to 10.
TEST(SafetyFactorSearch, ARangeTheWrongWayRoundGivesTheSameFactor) {
  for (int method = 0; method < 3; ++method) {
    CRockComplexItem item;
    BlockOnPlane(item, 30.0f, 20.0f, 30.0f);  // factor 1.5543
    item.m_nMethod = method;
    item.m_nIterScheme = 0;
    item.m_fFsFrom = 10.0f, item.m_fFsTo = 0.5f;
    item.SetFileName("reversed");
    ClearMessageLog();
    ASSERT_EQ(item.CheckInput(), 0) << method;
    FILE* book = std::tmpfile();
    ASSERT_EQ(ReportByMethod(item, book), 0) << method;
    std::rewind(book);
    std::string text;
    for (int c; (c = std::fgetc(book)) != EOF;) text += char(c);
    std::fclose(book);
    const char* line = method < 2 ? "安全系数为：1.55" : "安全系数 K = 1.55";
    EXPECT_NE(text.find(line), std::string::npos) << method;
  }
}

TEST(SafetyFactorSearch, ARangeNarrowerThanTheToleranceAroundTheRootGivesItsMiddle) {
  // Factor 1.5543; both ends lie within 0.001 of each other on either side of it.
  for (int method = 0; method < 2; ++method) {
    CRockComplexItem item;
    BlockOnPlane(item, 30.0f, 20.0f, 30.0f);
    item.m_nMethod = method;
    item.m_fFsFrom = 1.5538f, item.m_fFsTo = 1.5547f;
    item.SetFileName("narrow");
    FILE* book = std::tmpfile();
    ClearMessageLog();
    ASSERT_EQ(item.Report(book), 0) << method;
    std::rewind(book);
    std::string text;
    for (int c; (c = std::fgetc(book)) != EOF;) text += char(c);
    std::fclose(book);
    EXPECT_NE(text.find("安全系数为：1.554"), std::string::npos) << method;
    EXPECT_FALSE(Logged("不能达到Kc接近于零")) << method;
  }
}

std::string Contents(FILE* fp) {
  std::rewind(fp);
  std::string text;
  for (int c; (c = std::fgetc(fp)) != EOF;) text += char(c);
  return text;
}

std::string Red(const char* text) {
  FILE* fp = std::tmpfile();
  VarnothScript_Text(fp, text, 255, 1.0f);
  const std::string red = Contents(fp);
  std::fclose(fp);
  return red;
}

TEST(ForceTable, NegativeNormalForcesAreRedAndTheOtherValuesPlain) {
  // Unit 2 pushes back on unit 1 (E < 0) and its water exceeds its normal force.
  const double N[] = {100, 50}, T[] = {30, 20}, E[] = {0, -5}, X[] = {0, 1.5}, U[] = {10, 60}, Pw[] = {0, 2};
  FILE* fp = std::tmpfile();
  WriteUnitForceTable(fp, 2, N, T, E, X, U, Pw);
  const std::string text = Contents(fp);
  std::fclose(fp);
  const std::string head = "\n编号\t\tNi\t\tNi'\t\tUi\t\tTi\t\tEi\t\tEi'\t\tPwi\t\tXi\n";
  // A zero side force is written with a sign space in place of the leading blank.
  const std::string row1 = "  1 \t    100.0 \t     90.0 \t     10.0 \t     30.0 \t     0.0 \t      0.0 \t      0.0 \t      0.0\n";
  const std::string row2 = "  2 \t     50.0 \t" + Red("    -10.0 \t") + "     60.0 \t     20.0 \t" + Red("     -5.0 \t") +
                           Red("     -7.0 \t") + "      2.0 \t      1.5\n";
  ASSERT_EQ(text.substr(0, head.size() + row1.size() + row2.size()), head + row1 + row2);
  const std::string notes = "注:\n   1. Ni  ---";
  EXPECT_EQ(text.substr(head.size() + row1.size() + row2.size(), notes.size()), notes);
  EXPECT_NE(text.find("此时计算理论不合适！）\n"), std::string::npos);
  // No units: the header alone, without the notes.
  fp = std::tmpfile();
  WriteUnitForceTable(fp, 0, N, T, E, X, U, Pw);
  EXPECT_EQ(Contents(fp), head);
  std::fclose(fp);
}

TEST(GeneralMethod, TheSystemOfOneDryUnitHoldsItsWeightAndCohesionAndIsPrinted) {
  CRockComplexItem item;
  BlockOnPlane(item, 30.0f, 20.0f, 0.0f);  // W 1443.38, L 20, no friction
  FILE* fp = std::tmpfile();
  const float kc = item.GeneralKc(1.0f, 1, fp);
  const std::string text = Contents(fp);
  std::fclose(fp);
  ASSERT_EQ(text.rfind("\n[ 矩阵 ]\n\n", 0), 0u);
  double row[3][5];
  const char* at = text.c_str() + std::string("\n[ 矩阵 ]\n\n").size();
  for (auto& r : row) {
    int used = 0;
    ASSERT_EQ(std::sscanf(at, "%lf%lf%lf%lf\t%lf\n%n", &r[0], &r[1], &r[2], &r[3], &r[4], &used), 5);
    at += used;
  }
  EXPECT_EQ(*at, '\0');
  // b: the weight, no horizontal load, c L; the unknowns kc, N, T with T = c L at k = 1.
  EXPECT_NEAR(row[0][3], item.GetUnitWeight(0), 1e-3);
  EXPECT_NEAR(row[1][3], 0.0, 1e-9);
  EXPECT_NEAR(row[2][3], 400.0, 1e-3);
  EXPECT_NEAR(row[2][4], 400.0, 1e-3);
  // Vertical balance gives N, horizontal balance kc W = T cos(alpha) - N sin(alpha).
  const double W = item.GetUnitWeight(0), N = (W - 400 * std::sin(30 * kDeg)) / std::cos(30 * kDeg);
  EXPECT_NEAR(row[1][4], N, 0.01);
  EXPECT_NEAR(kc, (400 * std::cos(30 * kDeg) - N * std::sin(30 * kDeg)) / W, 1e-5);
  EXPECT_NEAR(row[0][4], kc, 5e-4);
}

TEST(SearchFailures, IntermediateResultsThatCannotBeWrittenFailTheRun) {
  const CString saved = G_strWorkPath;
  for (int method = 0; method < 3; ++method) {
    for (int target = 0; target < 3; ++target) {
      CRockComplexItem item;
      BlockOnPlane(item, 30.0f, 20.0f, 30.0f);
      item.m_nMethod = method, item.m_nTarget = target;
      item.SetFileName("unwritable");
      G_strWorkPath = "/nonexistent-folder-of-no-one/";
      FILE* book = std::tmpfile();
      ClearMessageLog();
      const int r = ReportByMethod(item, book);
      G_strWorkPath = saved;
      std::fclose(book);
      EXPECT_EQ(r, -1) << method << " " << target;
      EXPECT_TRUE(Logged("写入失败")) << method << " " << target;
    }
  }
}

TEST(ComplexDrivers, EachMethodsVariantWritesItsOwnResultLines) {
  // The block's factor is 1.5543; at k = 1 its critical acceleration is 0.240.
  const struct {
    int (CRockComplexItem::*run)(FILE*);
    int target;
    const char* begins;
  } cases[] = {
      {&CRockComplexItem::SearchSafetyFactorGeneral, 0, "安全系数为：1.554\n\n\n编号\t\tNi"},
      {&CRockComplexItem::SearchSafetyFactorSarma, 0, "\n安全系数为：1.554\n\n编号\t\tNi"},
      {&CRockComplexItem::CriticalAccelerationGeneral, 1, "临界加速度系数为：0.240\n\n\n编号\t\tNi"},
      {&CRockComplexItem::CriticalAccelerationSarma, 1, "\n临界加速度系数为：0.240\n\n\n编号\t\tNi"},
      {&CRockComplexItem::KkcCurveGeneral, 2, ""},
      {&CRockComplexItem::KkcCurveSarma, 2, ""},
  };
  for (const auto& c : cases) {
    CRockComplexItem item;
    BlockOnPlane(item, 30.0f, 20.0f, 30.0f);
    item.m_nTarget = c.target;
    item.m_fGivenFs = 1.0f;
    item.m_fFsTo = 2.0f;
    FILE* book = std::tmpfile();
    ASSERT_EQ((item.*c.run)(book), 0) << c.begins;
    const std::string text = Contents(book);
    std::fclose(book);
    // The curve leaves the book to its heading, written before it.
    if (*c.begins) {
      EXPECT_EQ(text.substr(0, std::strlen(c.begins)), c.begins);
    } else {
      EXPECT_EQ(text, "");
    }
  }
}

TEST(SearchFailures, ASingularSystemIsNoCriticalAcceleration) {
  CRockComplexItem item;
  BlockOnPlane(item, 30.0f, 20.0f, 30.0f);
  item.m_Layers[0].fGama = 0;  // a weightless block: kc has no coefficient
  bool ok = true;
  item.GeneralKc(1.0f, 0, nullptr, &ok);
  EXPECT_FALSE(ok);
  item.SetFileName("void");
  FILE* book = std::tmpfile();
  ClearMessageLog();
  EXPECT_EQ(item.Report(book), -1);
  std::fclose(book);
  EXPECT_TRUE(Logged("奇异"));
}

TEST(SearchFailures, ANewtonIterationWithoutARootFails) {
  CRockComplexItem item;
  BlockOnPlane(item, 30.0f, 20.0f, 30.0f);
  CRockSarmaItem s;
  s.m_pComplex = &item;
  ASSERT_EQ(s.TakeInput(), 0);
  // A block pushed into the slope: the energy balance never comes down to zero.
  s.m_Loads[0].H = -1e6f;
  EXPECT_FLOAT_EQ(s.SolveByNewton(nullptr), -1.0f);
  // A reachable root is found within the tolerance.
  s.m_Loads[0].H = 0;
  EXPECT_NEAR(s.SolveByNewton(nullptr), 1.5543, 1e-4);
}

TEST(ImprovedSarma, AnItemWithMoreUnitsThanTheObjectHoldsIsRefused) {
  CRockComplexItem item;
  OneFaceSlope(item, 40.0f, 60.0f, 25.0f);
  item.m_nUnitCount = 21;
  for (int i = 0; i < 21; ++i) {
    item.m_Units[i] = CRockUnit();
    item.m_Units[i].fDx = 2.0f;
    item.m_Units[i].fDy = 1.0f;
  }
  item.m_nMethod = 2;
  CRockSarmaItem s;
  s.m_pComplex = &item;
  ClearMessageLog();
  EXPECT_EQ(s.TakeInput(), -1);
  EXPECT_TRUE(Logged("最多计算20个结构单元"));
  EXPECT_EQ(s.m_nUnitCount, 2);  // nothing was copied
}

TEST(ImprovedSarma, CriticalAccelerationBookHasTheKcLineAndTheForceTable) {
  CRockComplexItem item;
  BlockOnPlane(item, 30.0f, 20.0f, 30.0f);
  item.m_nMethod = 2;
  item.m_nTarget = 1;
  item.m_fGivenFs = 1.0f;
  item.SetFileName("kc");
  CRockSarmaItem s;
  s.m_pComplex = &item;
  ASSERT_EQ(s.TakeInput(), 0);
  FILE* book = std::tmpfile();
  ASSERT_EQ(s.Report(book), 0);
  std::rewind(book);
  std::string text;
  char buf[512];
  while (std::fgets(buf, sizeof buf, book)) text += buf;
  std::fclose(book);
  EXPECT_NE(text.find("临界加速度系数 Kc = 0.240"), std::string::npos);
  EXPECT_NE(text.find("编号\t\tNi\t\tNi'"), std::string::npos);
  EXPECT_NE(text.find("[计算结果]"), std::string::npos);
}

}  // namespace

namespace {

TEST(ImprovedSarma, TheNewtonListingNumbersItsIterationsFromOne) {
  CRockComplexItem item;
  BlockOnPlane(item, 30.0f, 20.0f, 30.0f);
  CRockSarmaItem s;
  s.m_pComplex = &item;
  ASSERT_EQ(s.TakeInput(), 0);
  FILE* fp = std::tmpfile();
  EXPECT_NEAR(s.SolveByNewton(fp), 1.5543, 1e-4);
  std::rewind(fp);
  std::string text;
  char buf[512];
  while (std::fgets(buf, sizeof buf, fp)) text += buf;
  std::fclose(fp);
  int blocks = 0;
  while (text.find("第" + std::to_string(blocks + 1) + "次迭代") != std::string::npos) ++blocks;
  EXPECT_GE(blocks, 2);
  EXPECT_LT(blocks, 10);
  // One energy row per iteration for the single unit, after the result heading.
  size_t rows = 0;
  for (size_t at = text.find("\n单元编号   K"); at != std::string::npos; at = text.find("\n单元编号   K", at + 1)) ++rows;
  EXPECT_EQ(rows, size_t(blocks));
  EXPECT_NE(text.find("[ 计算结果 ]"), std::string::npos);
  EXPECT_NE(text.find("6. Di   ---  第i条块水平外力功。"), std::string::npos);
}

// A balance with a triple root at a: Newton closes in by a third of the
// distance a step, so from the last restart at 3.0 a root just below it is met
// only after several iterations; how many decides the listing.
TEST(ImprovedSarma, TheNewtonListingKeepsTheIterationsSinceTheLastRestartButNoneAtTheLast) {
  const struct {
    double root;
    bool found;
    int lastBlock;  // 0: nothing listed
  } cases[] = {
      {2.994, true, 9},   // met at iteration 59: the nine since the restart after 50
      {2.990, true, 0},   // met at iteration 60 itself: nothing listed
      {2.980, false, 0},  // not met by iteration 60: no factor
  };
  for (const auto& c : cases) {
    auto balance = [&](float K, int rows, FILE* f) {
      if (rows && f) std::fprintf(f, "row %.4f\n", K);
      const double e = K - c.root;
      return e * e * e;
    };
    FILE* fp = std::tmpfile();
    const float K = SolveBalanceByNewton(balance, [](FILE* f) { std::fprintf(f, "notes\n"); }, fp);
    std::rewind(fp);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, fp)) text += buf;
    std::fclose(fp);
    if (c.found) {
      EXPECT_NEAR(K, c.root, 2e-3) << c.root;  // a triple root is met only roughly
    } else {
      EXPECT_FLOAT_EQ(K, -1.0f) << c.root;
    }
    if (c.lastBlock == 0) {
      EXPECT_EQ(text, "") << c.root;
      continue;
    }
    EXPECT_EQ(text.rfind("\n[ 计算结果 ]\nrow 3.0000\n\n*************************第1次迭代", 0), 0u) << text;
    EXPECT_NE(text.find("第" + std::to_string(c.lastBlock) + "次迭代****************************\nnotes\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("第" + std::to_string(c.lastBlock + 1) + "次迭代"), std::string::npos) << text;
  }
}

// A balance rising like a square root on both sides of its root at 1.7: each
// Newton step overshoots to the mirror point, so after the last iteration the
// trial sits near 3.0, where the balance is 1.14, not zero. That is no factor.
TEST(ImprovedSarma, ANewtonRunThatSwingsAboutItsRootGivesNoFactor) {
  auto balance = [](float K, int, FILE*) {
    const double e = K - 1.7;
    return e < 0 ? -std::sqrt(-e) : std::sqrt(e);
  };
  FILE* fp = std::tmpfile();
  EXPECT_FLOAT_EQ(SolveBalanceByNewton(balance, [](FILE* f) { std::fprintf(f, "notes\n"); }, fp), -1.0f);
  EXPECT_EQ(std::ftell(fp), 0L);
  std::fclose(fp);
}

}  // namespace

namespace {

// Two units set by hand: a flat lower block and a steep upper one behind an
// interface leaning 10 degrees from the vertical, with water on the base and side.
void TwoUnits(CRockSarmaItem& s) {
  s.m_nUnitCount = 2;
  s.m_bVertSeismic = 0;
  s.m_Loads[0].W = 800, s.m_Loads[0].H = 0, s.m_Loads[0].V = 0;
  s.m_Loads[1].W = 600, s.m_Loads[1].H = 0, s.m_Loads[1].V = 0;
  CSarmaUnit& a = s.m_Units[0];
  a.b = 10, a.v = 4, a.c = 10, a.phi = 25, a.u = 2;
  a.delta = 10, a.cs = 8, a.phis = 20, a.us = 1.5f, a.d = 6;
  CSarmaUnit& b = s.m_Units[1];
  b.b = 6, b.v = 8, b.c = 10, b.phi = 25, b.u = 3;
}

// The rows of a force table without red texts: N, N', U, T, E, E', PW, X per unit.
std::vector<std::vector<double>> ForceRows(const std::string& text) {
  std::vector<std::vector<double>> rows;
  size_t at = text.find("Xi\n");
  for (at = at == std::string::npos ? at : at + 3; at < text.size();) {
    const size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    int unit;
    double v[8];
    if (std::sscanf(line.c_str(), "%d \t %lf \t %lf \t %lf \t %lf \t %lf \t %lf \t %lf \t %lf", &unit, &v[0], &v[1], &v[2],
                    &v[3], &v[4], &v[5], &v[6], &v[7]) != 9)
      break;
    rows.emplace_back(v, v + 8);
    at = end + 1;
  }
  return rows;
}

TEST(SarmaForces, ABlockAtItsFactorRestsOnItsBaseWithNoSideForces) {
  CRockComplexItem item;
  BlockOnPlane(item, 30.0f, 20.0f, 30.0f);
  CRockSarmaItem s;
  s.m_pComplex = &item;
  ASSERT_EQ(s.TakeInput(), 0);
  // W = 25 x 57.735 on a 20 m plane: Fs = (20 x 20 + W cos30 tan30) / (W sin30).
  const double W = 25 * 0.5 * 10 * (10 / std::tan(30 * kDeg) - 10 / std::tan(60 * kDeg));
  const double fs = (400 + W * std::cos(30 * kDeg) * std::tan(30 * kDeg)) / (W * 0.5);
  FILE* fp = std::tmpfile();
  s.WriteInterfaceForces(float(fs), fp);
  const std::string text = Contents(fp);
  std::fclose(fp);
  // N = W cos30 = 1250.0 and T = W sin30 = 721.7; a lone unit has no side.
  EXPECT_EQ(text,
            "\n编号\t\tNi\t\tNi'\t\tUi\t\tTi\t\tEi\t\tEi'\t\tPwi\t\tXi\n"
            "  1 \t   1250.0 \t   1250.0 \t      0.0 \t    721.7 \t     0.0 \t      0.0 \t      0.0 \t      0.0\n"
            "注:\n"
            "   1. Ni  ---  单元i中结构面上的正压力，    单位kN；\n"
            "   2. Ni' ---  单元i中结构面上的有效正压力，单位kN；\n"
            "   3. Ui  ---  单元i中结构面上的裂隙水压力，单位kN；\n"
            "   4. Ti  ---  单元i中结构面上的剪切力，    单位kN；\n"
            "   5. Ei  ---  单元i左侧面正压力，          单位kN；\n"
            "   6. Ei' ---  单元i左侧面有效正压力，      单位kN；\n"
            "   7. Pwi ---  单元i左侧面上的裂隙水压力，  单位kN；\n"
            "   8. Xi  ---  单元i左侧面剪切力，          单位kN。\n"
            "\t（注意：当Ni、Ni'、Ei、Ei'中任意一项出现负值，字体为红色时，此时计算理论不合适！）\n");
}

TEST(SarmaForces, EveryUnitIsInEquilibriumUnderTheCriticalAcceleration) {
  CRockSarmaItem s;
  TwoUnits(s);
  for (float K : {0.8f, 1.2f, 2.0f}) {
    FILE* fp = std::tmpfile();
    s.WriteInterfaceForces(K, fp);
    const std::string text = Contents(fp);
    std::fclose(fp);
    const auto rows = ForceRows(text);
    ASSERT_EQ(rows.size(), 2u) << text;
    const double kc = s.EnergyKc(K, 0, nullptr);
    for (int i = 0; i < 2; ++i) {
      const CSarmaUnit& u = s.m_Units[i];
      const double al = std::atan2(u.v, u.b), N = rows[i][0], T = rows[i][3];
      // The base carries N and T; the left side E and X of this row, the right
      // side those of the next row (none behind the last unit).
      const double dL = i > 0 ? s.m_Units[i - 1].delta * kDeg : 0, dR = i < 1 ? u.delta * kDeg : 0;
      const double EL = rows[i][4], XL = rows[i][7], ER = i < 1 ? rows[i + 1][4] : 0, XR = i < 1 ? rows[i + 1][7] : 0;
      const double W = s.m_Loads[i].W;
      const double vertical = N * std::cos(al) + T * std::sin(al) - W - XR * std::cos(dR) + XL * std::cos(dL) +
                              ER * std::sin(dR) - EL * std::sin(dL);
      const double horizontal = T * std::cos(al) - N * std::sin(al) + EL * std::cos(dL) + XL * std::sin(dL) -
                                ER * std::cos(dR) - XR * std::sin(dR) - kc * W;
      // The table's values are rounded to 0.1 kN.
      EXPECT_NEAR(vertical, 0.0, 0.15) << "K " << K << " unit " << i + 1;
      EXPECT_NEAR(horizontal, 0.0, 0.15) << "K " << K << " unit " << i + 1;
    }
    // Side water and effective side force of the interface.
    EXPECT_NEAR(rows[1][6], 1.5 * 6, 0.05);
    EXPECT_NEAR(rows[1][5], rows[1][4] - 9.0, 0.051);
    EXPECT_NEAR(rows[0][2], 2 * std::hypot(10.0, 4.0), 0.05);
  }
}

TEST(SarmaForces, CohesionTermsAreTheReducedCohesionLessTheWaterFriction) {
  CRockSarmaItem s;
  TwoUnits(s);
  const double side = (8 * 6 - std::tan(20 * kDeg) * 1.5 * 6) / 1.2;  // 37.270
  const struct {
    int unit;
    double left, right, base;
  } cases[] = {
      {0, 0.0, side, (10 * std::hypot(10.0, 4.0) - std::tan(25 * kDeg) * 2 * std::hypot(10.0, 4.0)) / 1.2},
      {1, side, 0.0, (10 * 10.0 - std::tan(25 * kDeg) * 3 * 10.0) / 1.2},
      {-1, 0.0, 0.0, 0.0},
      {2, 0.0, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    const CRockSarmaItem::SideCohesion t = s.GetSideCohesionTerms(c.unit, 1.2f);
    EXPECT_NEAR(t.left, c.left, 1e-3) << c.unit;
    EXPECT_NEAR(t.right, c.right, 1e-3) << c.unit;
    EXPECT_NEAR(s.GetBaseCohesionTerm(c.unit, 1.2f), c.base, 1e-3) << c.unit;
  }
  // A lone dry block: the recursion closes where a = Kc p, the block's own critical acceleration.
  CRockSarmaItem one;
  one.m_nUnitCount = 1;
  one.m_bVertSeismic = 0;
  one.m_Loads[0].W = 500, one.m_Loads[0].H = 0, one.m_Loads[0].V = 0;
  one.m_Units[0].b = 4, one.m_Units[0].v = 3, one.m_Units[0].c = 5, one.m_Units[0].phi = 30, one.m_Units[0].u = 0;
  const CRockSarmaItem::SarmaCoefficients k = one.GetSarmaCoefficients(0, 1.0f);
  const double al = std::atan2(3.0, 4.0), ph = 30 * kDeg;
  EXPECT_NEAR(k.a / k.p, std::tan(ph - al) + 5 * 5 * std::cos(ph) / (500 * std::cos(ph - al)), 1e-5);
  EXPECT_NEAR(k.a / k.p, one.EnergyKc(1.0f, 0, nullptr), 1e-5);
}

TEST(SarmaForces, ABaseLiftedOffItsPlaneShowsItsNormalForcesInRed) {
  CRockSarmaItem s;
  s.m_nUnitCount = 1;
  s.m_bVertSeismic = 0;
  // Pulled up by twice its weight: N (cos a + sin a tan(phi) / K) = W + V gives N = -200 / 1.1.
  s.m_Loads[0].W = 100, s.m_Loads[0].H = 0, s.m_Loads[0].V = -300;
  s.m_Units[0].b = 4, s.m_Units[0].v = 3, s.m_Units[0].c = 0, s.m_Units[0].phi = 45, s.m_Units[0].u = 0;
  FILE* fp = std::tmpfile();
  s.WriteInterfaceForces(2.0f, fp);
  const std::string text = Contents(fp);
  std::fclose(fp);
  const std::string row = "  1 \t" + Red("   -181.8 \t") + Red("   -181.8 \t") + "      0.0 \t    -90.9 \t     0.0 \t      0.0 \t      0.0 \t      0.0\n";
  EXPECT_NE(text.find("Xi\n" + row + "注:\n"), std::string::npos) << text;
}

// The take-over puts each of the complex item's values into the field of the
// same meaning: seismic coefficients that differ, the water of the default
// item on bases and inner planes, each side from its left unit's record and
// the next unit's left side; a unit without a base takes its water over 1e-5.
TEST(ImprovedSarma, TheTakeOverCopiesEachValueIntoItsOwnField) {
  CRockComplexItem item;
  item.m_nTarget = 1, item.m_nIterScheme = 0;
  item.m_fFsFrom = 0.7f, item.m_fFsTo = 3.5f, item.m_fFsStep = 0.05f, item.m_fGivenFs = 1.3f;
  item.m_bSeismic = 1, item.m_fSeisAccel = 0.2f, item.m_fSeisFactor = 0.3f, item.m_fSeisImportance = 1.1f;
  item.m_bVertSeismic = 1, item.m_fVertSeisCoef = 0.05f;
  item.m_Units[2].fH = 12.0f, item.m_Units[2].fV = 34.0f;
  CRockSarmaItem s;
  s.m_pComplex = &item;
  ASSERT_EQ(s.TakeInput(), 0);
  EXPECT_EQ(s.m_nTarget, 1);
  EXPECT_EQ(s.m_nSolver, 0);
  EXPECT_FLOAT_EQ(s.m_fFrom, 0.7f);
  EXPECT_FLOAT_EQ(s.m_fTo, 3.5f);
  EXPECT_FLOAT_EQ(s.m_fStep, 0.05f);
  EXPECT_FLOAT_EQ(s.m_fGivenFs, 1.3f);
  EXPECT_FLOAT_EQ(s.m_fSeisAccel, 0.2f);
  EXPECT_FLOAT_EQ(s.m_fSeisFactor, 0.3f);
  EXPECT_FLOAT_EQ(s.m_fSeisImportance, 1.1f);
  EXPECT_FLOAT_EQ(s.m_fVertSeisCoef, 0.05f);
  EXPECT_EQ(s.m_bSeismic, 1);
  EXPECT_EQ(s.m_bVertSeismic, 1);
  ASSERT_EQ(s.m_nUnitCount, item.m_nUnitCount);
  bool someWater = false;
  for (int i = 0; i < s.m_nUnitCount; ++i) {
    const CRockUnit& r = item.m_Units[i];
    const CSarmaUnit& u = s.m_Units[i];
    EXPECT_FLOAT_EQ(s.m_Loads[i].W, item.GetUnitWeight(i)) << i;
    EXPECT_FLOAT_EQ(s.m_Loads[i].H, r.fH) << i;
    EXPECT_FLOAT_EQ(s.m_Loads[i].V, r.fV) << i;
    EXPECT_FLOAT_EQ(u.b, r.fDx) << i;
    EXPECT_FLOAT_EQ(u.v, r.fDy) << i;
    EXPECT_FLOAT_EQ(u.c, r.fC) << i;
    EXPECT_FLOAT_EQ(u.phi, r.fPhi) << i;
    // The unit pressure times the base length is the base's water force again.
    EXPECT_NEAR(u.u * u.BaseLength(), item.GetBaseWaterForce(i), 1e-3) << i;
    someWater |= u.u > 0;
    if (i + 1 < s.m_nUnitCount) {
      EXPECT_FLOAT_EQ(u.delta, r.fDelta) << i;
      EXPECT_FLOAT_EQ(u.cs, r.fCi) << i;
      EXPECT_FLOAT_EQ(u.phis, r.fPhii) << i;
      EXPECT_FLOAT_EQ(u.d, item.GetInnerPlaneLength(i + 1)) << i;
      EXPECT_NEAR(u.us * u.d, item.GetSideWaterForce(i + 1), 1e-3) << i;
      someWater |= u.us > 0;
    }
  }
  EXPECT_TRUE(someWater) << "the default item has water";
  EXPECT_FLOAT_EQ(s.m_Loads[2].H, 12.0f);
  EXPECT_FLOAT_EQ(s.m_Loads[2].V, 34.0f);

  item.m_Units[0].fDx = item.m_Units[0].fDy = 0;
  ASSERT_EQ(s.TakeInput(), 0);
  EXPECT_TRUE(std::isfinite(s.m_Units[0].u));
  EXPECT_FLOAT_EQ(s.m_Units[0].u, item.GetBaseWaterForce(0) / 1e-5f);
}

// The improved method's report calculates on the input its object took
// before the report: a change to the item after the take-over does not reach it.
TEST(ImprovedSarma, TheReportCalculatesOnTheInputTakenBeforeIt) {
  const auto factor = [](bool changeAfterTaking) {
    CRockComplexItem item;
    BlockOnPlane(item, 30.0f, 20.0f, 30.0f);
    item.m_nMethod = 2;
    item.m_nTarget = 0;
    CRockSarmaItem s;
    s.m_pComplex = &item;
    EXPECT_EQ(s.TakeInput(), 0);
    if (changeAfterTaking) item.m_Units[0].fC *= 2.0f;
    FILE* book = std::tmpfile();
    EXPECT_EQ(s.Report(book), 0);
    std::rewind(book);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, book)) text += buf;
    std::fclose(book);
    const size_t at = text.find("[计算结果]");
    return at == std::string::npos ? std::string() : text.substr(at);
  };
  const std::string taken = factor(false);
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(factor(true), taken);
}

}  // namespace
