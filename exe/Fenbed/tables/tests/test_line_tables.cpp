// Slope lines close on the design height, the phreatic line follows its angle
// rule and closes on the right water level, and the widening item's ground
// line shows its heights with the opposite sign.
#include <cmath>

#include "items/ComplexDamData.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"
#include "table_test_host.h"
#include "tables/LineTables.h"

using namespace tables_test;

TEST_F(TableTest, SlopeTablesShowTheDefaultDamClosedToItsHeight) {
  CSimpleDamData dam;
  dam.m_aLeftSlope[2].dy = 1.0f;  // the item closes it
  CSlopeLineTable left;
  CSlopeLineTable2 right;
  left.m_pData = right.m_pData = &dam;
  Place(left, 10, 120);
  Place(right, 140, 80);
  ASSERT_EQ(left.GetHangNum(), 3);
  ASSERT_EQ(right.GetHangNum(), 1);
  EXPECT_EQ(Text(left, 0, 5), "坡线仰角\n(度)");
  EXPECT_EQ(Text(left, 1, 4), "14.422");
  EXPECT_EQ(Text(left, 1, 5), "33.690");
  EXPECT_EQ(Text(left, 3, 3), "10.700");
  EXPECT_FLOAT_EQ(dam.m_aLeftSlope[2].dy, 10.7f);
  EXPECT_EQ(Text(left, 3, 4), "16.078");
  EXPECT_TRUE(left.CanEdit(2, 3));
  EXPECT_FALSE(left.CanEdit(3, 3)) << "the closing segment is the item's";
  // A single segment is the closing one: its height is the design height.
  EXPECT_EQ(Text(right, 1, 3), "18.700");
  EXPECT_FALSE(right.CanEdit(1, 3));

  // A vertical segment of 2 m: length 2, angle 90; the closing one follows.
  Type(left, 2, 2, "0");
  Type(left, 2, 3, "2");
  EXPECT_EQ(Text(left, 2, 4), "2.000");
  EXPECT_EQ(Text(left, 2, 5), "90.000");
  EXPECT_EQ(Text(left, 3, 3), "8.700");
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 0), 2);
}

TEST_F(TableTest, LineTablesStayEmptyWithoutADam) {
  CComplexSubgradeData subgrade;
  CSlopeLineTable slope;
  CWaterLineTable water;
  CGroundLineTable ground;
  slope.m_pData = water.m_pData = ground.m_pData = &subgrade;
  Place(slope, 10, 80);
  Place(water, 100, 80);
  Place(ground, 190, 80);
  EXPECT_EQ(slope.GetHangNum(), 0);
  EXPECT_EQ(water.GetHangNum(), 0);
  EXPECT_EQ(ground.GetHangNum(), 0);
}

// ---- phreatic line ---------------------------------------------------------------------------

class WaterLinePage : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    count.m_pData = segments.m_pData = &dam;
    Place(count, 10, 80);
    Place(segments, 100, 250);
  }
  CComplexDamData dam;
  CWaterLineCountTable count;
  CWaterLineTable segments;
};

TEST_F(WaterLinePage, DefaultDamIsShown) {
  EXPECT_EQ(count.GetHangNum(), 3);
  EXPECT_EQ(Text(count, 1, 2), "6");
  EXPECT_EQ(Text(count, 2, 2), "是");
  ASSERT_EQ(segments.GetHangNum(), 6);
  EXPECT_EQ(Text(segments, 1, 2), "8.000");
  EXPECT_EQ(Text(segments, 1, 4), "-3.576");
  for (int lie = 2; lie <= 4; ++lie) {
    EXPECT_TRUE(segments.CanEdit(5, lie));
    EXPECT_FALSE(segments.CanEdit(6, lie)) << "the closing segment is fixed";
  }
  // The line falls from the higher left level: its negative angles are the
  // item's shape, not values a calculation refuses.
  EXPECT_EQ(segments.ValueBeyondLimits(), CString());
}

struct AngleCase {
  const char* typed;
  float dx, dy;  // segment 1 afterwards, from dx 5, dy 2
};

TEST_F(WaterLinePage, TypedAngleReshapesTheSegment) {
  const AngleCase cases[] = {{"45", 2.0f, 2.0f}, {"90", 0.0f, 2.0f}, {"0", 5.0f, 0.0f},
                             {"95", 5.0f, 2.0f}, {"-5", 5.0f, 2.0f}};
  dam.m_bPhreaticAutoSign = 0;
  for (const AngleCase& k : cases) {
    dam.m_aPhreatic[0] = PhreaticSegment(5.0f, 2.0f);
    segments.UpdateTable();
    page.Clear();
    suite_test::BoxRecorder boxes;
    segments.DealChangeData(1, 4, k.typed);
    EXPECT_NEAR(dam.m_aPhreatic[0].dx, k.dx, 1e-5) << k.typed;
    EXPECT_NEAR(dam.m_aPhreatic[0].dy, k.dy, 1e-5) << k.typed;
    const bool refused = k.dx == 5.0f && k.dy == 2.0f;
    EXPECT_EQ(page.Count(WM_TABLE_CHANGED), refused ? 0 : 1) << k.typed;
    // A refused angle is told, with its field and what may be typed.
    ASSERT_EQ(boxes.texts.size(), refused ? 1u : 0u) << k.typed;
    if (refused) {
      EXPECT_NE(boxes.texts[0].find("坡角"), std::string::npos) << boxes.texts[0];
      EXPECT_NE(boxes.texts[0].find("0 ~ 90"), std::string::npos) << boxes.texts[0];
    }
  }
}

// The left level (14) stands above the right one (8): every height turns
// negative and the last segment ends at the right water level.
TEST_F(WaterLinePage, AnyChangeNormalisesTheLine) {
  dam.m_aPhreatic[1].dy = 1.0f;
  Type(segments, 2, 2, "6.5");
  float x[2], y[2];
  dam.GetWaterLevels(x, y);
  float sx = 0, sy = 0;
  for (int i = 0; i < 6; ++i) {
    EXPECT_LE(dam.m_aPhreatic[i].dy, 0.0f) << i;
    sx += dam.m_aPhreatic[i].dx;
    sy += dam.m_aPhreatic[i].dy;
  }
  EXPECT_FLOAT_EQ(dam.m_aPhreatic[1].dx, 6.5f);
  EXPECT_FLOAT_EQ(dam.m_aPhreatic[1].dy, -1.0f);
  EXPECT_NEAR(sx, x[1] - x[0], 1e-4);
  EXPECT_NEAR(sy, y[1] - y[0], 1e-4);
}

TEST_F(WaterLinePage, CountResizesTheSegmentTable) {
  Type(count, 1, 2, "1");
  ASSERT_EQ(segments.GetHangNum(), 1);
  for (int lie = 2; lie <= 4; ++lie) EXPECT_FALSE(segments.CanEdit(1, lie));
  Type(count, 1, 2, "100");
  EXPECT_EQ(dam.m_nPhreaticCount, 100);
  EXPECT_EQ(segments.GetHangNum(), 100);
  {
    suite_test::BoxRecorder boxes;
    Type(count, 1, 2, "101");
    EXPECT_EQ(dam.m_nPhreaticCount, 100) << "refused beyond the limit";
    EXPECT_EQ(boxes.texts.size(), 1u);
  }
  // A change of an option moves the start of the line to the left water level.
  dam.m_fLeftWaterLevel = 4.0f;
  count.DealChangeData(3, 2, "否");
  EXPECT_EQ(dam.m_bHydrostatic, 0);
  EXPECT_FLOAT_EQ(dam.m_fPhreaticY0, 4.0f);
  EXPECT_FLOAT_EQ(dam.m_fPhreaticX0, 6.0f);
}

// ---- the widening item's ground line -------------------------------------------------------

namespace {

struct FakeWidening {
  CComplexDamData own;
  int active = 1, form = 0, kind = 1;
  int groundCount = 0;
  float dx[kMaxGroundLineSegments] = {}, dy[kMaxGroundLineSegments] = {}, angle[kMaxGroundLineSegments] = {};
};
FakeWidening* g_w = nullptr;

WideningShapeHooks MakeHooks() {
  WideningShapeHooks h;
  h.setActiveEmbankment = [](CSoftSoilData*, int i) { g_w->active = i; };
  h.constructionForm = [](CSoftSoilData*) { return &g_w->form; };
  h.embankmentKind = [](CSoftSoilData*) { return &g_w->kind; };
  h.groundLineCount = [](CSoftSoilData*) { return &g_w->groundCount; };
  h.groundSegment = [](CSoftSoilData*, int i) { return GroundSegmentRef{&g_w->dx[i], &g_w->dy[i], &g_w->angle[i]}; };
  return h;
}
const WideningShapeHooks kHooks = MakeHooks();

}  // namespace

class GroundLinePage : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    w.own.m_nItemType = kItemWidening;
    g_w = &w;
    old = SetWideningShapeHooks(&kHooks);
    form.m_pData = count.m_pData = line.m_pData = &w.own;
    Place(form, 10, 60);
    Place(count, 80, 40);
    Place(line, 130, 300);
  }
  void TearDown() override {
    SetWideningShapeHooks(old);
    g_w = nullptr;
    TableTest::TearDown();
  }
  FakeWidening w;
  CEmbankmentFormTable form;
  CGroundLineCountTable count;
  CGroundLineTable line;
  const WideningShapeHooks* old = nullptr;
};

TEST_F(GroundLinePage, HeightsAreShownWithTheOppositeSign) {
  EXPECT_EQ(Text(form, 1, 2), "既有路堤改造");
  EXPECT_EQ(Text(form, 2, 2), "复杂路基");
  EXPECT_FALSE(form.CanEdit(1, 2));
  EXPECT_EQ(line.GetHangNum(), 0);
  EXPECT_EQ(Text(line, 0, 4), "坡角\n(度)");

  Type(count, 1, 2, std::to_string(kMaxGroundLineSegments).c_str());
  EXPECT_EQ(w.groundCount, kMaxGroundLineSegments);
  {
    suite_test::BoxRecorder boxes;
    Type(count, 1, 2, "16");
    EXPECT_EQ(w.groundCount, kMaxGroundLineSegments) << "refused beyond the limit";
    EXPECT_EQ(boxes.texts.size(), 1u);
  }
  Type(count, 1, 2, "2");
  ASSERT_EQ(line.GetHangNum(), 2);
  Type(line, 2, 2, "3");
  Type(line, 2, 3, "1.5");
  EXPECT_FLOAT_EQ(w.dy[1], -1.5f);
  EXPECT_EQ(Text(line, 2, 3), "1.500");
  // The angle is the stored vector's direction.
  EXPECT_NEAR(w.angle[1], 360.0 - std::atan2(1.5, 3.0) * 180.0 / 3.1415927, 1e-3);
  EXPECT_FALSE(line.CanEdit(2, 4));
  w.dx[0] = 4.0f;
  line.UpdateTable();
  TypeRefused(line, 1, 2, "-2");
  EXPECT_FLOAT_EQ(w.dx[0], 4.0f);
}

TEST_F(GroundLinePage, SlopingGroundLeavesOnlyTheExistingEmbankment) {
  w.form = 1;
  form.UpdateTable();
  EXPECT_EQ(w.active, 0);
  EXPECT_EQ(Text(form, 1, 2), "斜坡新建路堤");
}

// ---- slopes of a widening item --------------------------------------------------------------

namespace {

struct FakeSlopes {
  CComplexDamData own, added;
  int active = 1, form = 0;
};
FakeSlopes* g_s = nullptr;

const WideningTableHooks kSlopeHooks = {[](CSoftSoilData*) { return g_s->active; },
                                        [](CSoftSoilData*) { return g_s->form; },
                                        [](CSoftSoilData*) -> CSoftSoilData* { return &g_s->added; },
                                        nullptr, nullptr, nullptr, nullptr};

}  // namespace

TEST_F(TableTest, SlopeTablesEditTheRebuiltEmbankment) {
  FakeSlopes s;
  s.own.m_nItemType = kItemWidening;
  s.added.m_aLeftSlope[0].dx = 30.0f;
  g_s = &s;
  const WideningTableHooks* old = SetWideningTableHooks(&kSlopeHooks);
  CSlopeLineTable left;
  left.m_pData = &s.own;
  Place(left);
  EXPECT_EQ(Text(left, 1, 2), "30.000");
  Type(left, 2, 2, "4");
  EXPECT_FLOAT_EQ(s.added.m_aLeftSlope[1].dx, 4.0f);
  EXPECT_FLOAT_EQ(s.own.m_aLeftSlope[1].dx, 6.0f);
  // On sloping ground the widening item's own slopes are edited.
  s.form = 1;
  left.UpdateTable();
  EXPECT_EQ(Text(left, 1, 2), "12.000");
  SetWideningTableHooks(old);
  g_s = nullptr;
}
