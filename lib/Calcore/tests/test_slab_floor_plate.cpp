// The floor-slab panel's bar selection: panel type and thickness rules, the
// required areas of its three sections, construction and distribution minima,
// and the diameter and spacing chosen for each bar position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "calcore/FloorPlate.h"
#include "drawkit3d/globals.h"

namespace {

// Sets the global G_guifan for the length of a scope and puts the old value back in the
// destructor. A test that leaves early through an ASSERT therefore still restores it for the tests
// that follow.
struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

// The text comes back as a std::string so that EXPECT_EQ compares characters, not pointers. A
// message must fit in 128 bytes including its terminator.
std::string Msg(const CFloorPlate& p) {
  char buf[128];
  p.GetLastErrorMsg(buf);
  return buf;
}

}  // namespace

TEST(FloorPlate, PanelTypeAndThicknessRules) {
  CFloorPlate p(3000, 6000, 120);
  // 6000 / 3000 is exactly 2 and already counts as type 1; one millimetre less on the long side
  // gives type 2.
  EXPECT_EQ(p.TakeType(), 1);
  p.SetSize(3000, 5999, 120);
  EXPECT_EQ(p.TakeType(), 2);
  // A zero short side is an infinite ratio; two zero sides none.
  p.SetSize(0, 4000, 120);
  EXPECT_EQ(p.TakeType(), 1);
  p.SetSize(0, 0, 120);
  EXPECT_EQ(p.TakeType(), 2);

  // Each pair of rows brackets a limit: the first thickness is just too small, the second is the
  // smallest expected to pass. In the last pair 1000 / 35 is only about 29, so a fixed minimum of
  // 50 governs.
  struct Case {
    float lx, ly, h, cover;
    bool ok;
  } cases[] = {
      {700, 1000, 39, 15, false}, {700, 1000, 40, 15, true},   // two-way, short side up to 700
      {701, 1000, 59, 15, false}, {701, 1000, 60, 15, true},   // two-way up to 1500
      {1600, 2000, 79, 15, false}, {1600, 2000, 80, 15, true}, // two-way beyond
      {2800, 6000, 70, 15, false}, {2800, 6000, 80, 15, true}, // one-way: s / 35 = 80 governs
      {1000, 3000, 49, 15, false}, {1000, 3000, 50, 15, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lx << " x " << c.ly << " h " << c.h);
    CFloorPlate q(c.lx, c.ly, c.h);
    q.SetAs(c.cover);
    // The marker text tells a buffer that was written empty from one that was not written at all.
    char msg[100] = "untouched";
    EXPECT_EQ(q.CheckThick(msg), c.ok);
    // A failed span rule empties the caller's buffer; a passed one leaves it.
    EXPECT_STREQ(msg, c.ok ? "untouched" : "");
  }
  // A cover of more than half the thickness fails on its own and says nothing.
  CFloorPlate thin(701, 1000, 80);
  // 41 is just over half of 80, while 80 itself passes the two-way limit of 60 for this short
  // side, so nothing but the cover can cause the failure.
  thin.SetAs(41);
  char msg[100] = "untouched";
  EXPECT_FALSE(thin.CheckThick(msg));
  EXPECT_STREQ(msg, "untouched");
}

TEST(FloorPlate, ConstructionBarsFollowTheThickness) {
  CFloorPlate p(3000, 4000, 120);
  p.SetMaterialGrade(1, 1, 20);
  p.SetSteelDiameter(6, 8, 20);
  p.SetSteelDistance(70, 300);
  EXPECT_STREQ(p.GetContrucString().GetString(), "d8@200");
  // Five 8 mm bars per metre are 251.33 mm2. The value returned lies 0.5 lower, so d8@200 itself
  // still covers it.
  EXPECT_NEAR(p.GetConstructSteel(), 251.33f - 0.5f, 0.01f);
  p.SetSize(3000, 4000, 200);
  p.SetMaterialGrade(3, 3, 20);
  // Grade 3 gives the letter E, where grade 1 gave d. At this thickness 1.5 h would be 300, so the
  // 250 stands.
  EXPECT_STREQ(p.GetContrucString().GetString(), "E10@250");
  p.SetSize(3000, 4000, 160);
  EXPECT_STREQ(p.GetContrucString().GetString(), "E10@240");  // 1.5 h
}

TEST(FloorPlate, SingleSelectionStepsThroughTheDiameters) {
  // The spacing is the bar area times the width over the required area, rounded down to a multiple
  // of 10: one 10 mm bar is 78.5 mm2, and 78.5 * 1000 / 500 = 157 becomes 150. For 2000 mm2 the
  // diameters 8, 10 and 12 give 25, 39 and 56, all below 70, and 14 gives 77, hence 70.
  struct Case {
    const char* what;
    float as;
    int start, minS, maxS, minD, maxD;
    bool ok;
    int dia, spacing;
    const char* msg;
  } cases[] = {
      {"start diameter fits", 500, 10, 70, 200, 6, 50, true, 10, 150, ""},
      {"too many bars: larger diameters", 2000, 8, 70, 200, 6, 50, true, 14, 70, ""},
      {"too few bars: smaller diameters", 300, 12, 100, 200, 6, 50, true, 8, 160, ""},
      {"even the smallest needs a wide spacing", 50, 10, 70, 200, 8, 50, true, 8, 200, "构造配筋"},
      {"start diameter not in the list", 50, 9, 70, 200, 6, 50, true, 6, 200, "构造配筋"},
      // Diameter 0 gives spacing 0: the selection climbs to the list's first, 8.
      {"start diameter 0", 300, 0, 100, 200, 6, 50, true, 8, 160, ""},
      {"start diameter 0 with no smallest spacing", 300, 0, 0, 200, 6, 50, true, 8, 160, ""},
      {"no diameter within the limit", 5000, 8, 70, 200, 6, 12, false, -1, -1, "钢筋选择失败"},
      {"no area", 0, 10, 70, 200, 6, 50, false, -1, -1, "钢筋选择失败"},
      {"negative area", -100, 10, 70, 200, 6, 50, false, -1, -1, "钢筋选择失败"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CFloorPlate p(3000, 4000, 120);
    p.SetFangDa(1.0f);
    p.SetSteelDistance(c.minS, c.maxS);
    // The setter takes smallest, starting, largest diameter, an order different from that of the
    // table's columns.
    p.SetSteelDiameter(c.minD, c.start, c.maxD);
    int dia = -1, spacing = -1;
    EXPECT_EQ(p.SelectSteelSolution(c.as, 1000, dia, spacing), c.ok);
    EXPECT_EQ(dia, c.dia);
    EXPECT_EQ(spacing, c.spacing);
    // A message does not mean failure: the rows with "构造配筋" return true, with the spacing held at
    // the largest one allowed.
    EXPECT_EQ(Msg(p), c.msg);
  }
}

// Every ordered comparison with a NaN is false, so a check such as "area <= 0" would let it
// through. The stepping through the diameters must still end, and report the ordinary failure.
TEST(FloorPlate, NotANumberAreaEndsAsAFailure) {
  CFloorPlate p(3000, 4000, 120);
  p.SetSteelDistance(70, 200);
  p.SetSteelDiameter(6, 10, 50);
  int dia = -1, spacing = -1;
  EXPECT_FALSE(p.SelectSteelSolution(std::numeric_limits<float>::quiet_NaN(), 1000, dia, spacing));
  EXPECT_EQ(Msg(p), "钢筋选择失败");
}

TEST(FloorPlate, ConstructionMinimaOfATwoWayPanel) {
  Edition e(2010);
  // The support minimum of 190 is 0.2 % of 95 * 1000. A span area of 600 gives the supports half
  // of it, 300, but 500 gives 190 and not 250, so the rule is not simply the larger of half and
  // minimum.
  struct Case {
    float span, support;
  } cases[] = {{600, 300}, {500, 190}, {100, 190}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    CFloorPlate p(4000, 5000, 120);
    p.SetMaterialGrade(1, 1, 20);  // 0.45 ft / fy = 0.183 % < 0.2 %
    p.SetForceDirection(0);
    p.m_fAs[2] = c.span;
    p.ComputeConstructSteel();
    EXPECT_NEAR(p.m_fAs[2], std::max(c.span, 190.0f), 0.01f);
    EXPECT_NEAR(p.m_fAs[0], c.support, 0.01f);
    EXPECT_NEAR(p.m_fAs[1], c.support, 0.01f);
    // The other direction takes copies.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(p.m_fAs[3 + i], p.m_fAs[i]);
  }
  // A stronger concrete raises the minimum ratio above 0.2 %.
  CFloorPlate p(4000, 5000, 120);
  p.SetMaterialGrade(1, 1, 40);
  p.ComputeConstructSteel();
  // 0.45 * 1.71 / 270 is 0.285 %, which makes about 271 mm2 instead of 190.
  EXPECT_NEAR(p.m_fAs[2], 95 * 1000 * 0.45f * 1.71f / 270, 0.5f);
}

TEST(FloorPlate, DistributionBarsOfAOneWayPanelArePerMetre) {
  Edition e(2010);
  CFloorPlate p(3000, 7000, 120);
  p.SetMaterialGrade(1, 1, 20);
  p.SetForceDirection(0);
  p.m_fAs[2] = 400;
  p.ComputeConstructSteel();
  // 0.15 % of a metre-wide strip (180) exceeds 15 % of the carrying bars (60).
  EXPECT_NEAR(p.m_fAs[5], 0.0015f * 1000 * 120, 0.01f);
  // The end positions of the distribution direction get a third of its span value, here 60.
  EXPECT_NEAR(p.m_fAs[3], p.m_fAs[5] / 3, 0.01f);

  // With the sides swapped, direction 0 runs along the long side. The run reports this and derives
  // no distribution bars.
  CFloorPlate wrong(7000, 3000, 120);
  wrong.SetForceDirection(0);
  wrong.m_fAs[2] = 400;
  wrong.ComputeConstructSteel();
  EXPECT_EQ(Msg(wrong), "单向板应该提供短边方向的内力");
  EXPECT_EQ(wrong.m_fAs[5], 0);
}

TEST(FloorPlate, LimitsTightenPerPositionAndStayTightened) {
  CFloorPlate p(3000, 4000, 200);
  p.SetMaterialGrade(3, 3, 25);
  p.SetSteelDistance(50, 300);
  p.SetSteelDiameter(6, 10, 32);
  p.UpDateDiameterAndDistanceEx();
  EXPECT_EQ(p.m_nMinDiameter, 10);
  EXPECT_EQ(p.m_nMaxDistance, 250);
  EXPECT_EQ(p.m_nMinDistance, 70);

  CFloorPlate q(3000, 4000, 150);
  q.SetSteelDistance(50, 300);
  q.SetSteelDiameter(6, 10, 32);
  q.UpDateDiameterAndDistanceEx();
  EXPECT_EQ(q.m_nMaxDistance, 200);
  EXPECT_EQ(q.m_nMinDiameter, 8);
  // The caller's 50 survives here, whereas for p it was raised to 70.
  EXPECT_EQ(q.m_nMinDistance, 50);

  // One-way with its long side as the calculated one: refused, unchanged.
  CFloorPlate w(7000, 3000, 120);
  w.SetSteelDistance(50, 300);
  w.SetSteelDiameter(6, 10, 32);
  w.UpDateDiameterAndDistance(1);
  EXPECT_EQ(Msg(w), "单向板的长边不能选作计算边。");
  EXPECT_EQ(w.m_nMaxDistance, 300);

  // The run leaves its tightened limits for the caller and the next run.
  CFloorPlate r(3000, 4000, 200);
  r.SetMaterialGrade(3, 3, 25);
  r.SetSteelDistance(70, 300);
  r.SetSteelDiameter(6, 10, 32);
  for (int i = 0; i < 6; ++i) r.m_fAs[i] = 400;
  EXPECT_EQ(r.SelectSteelSolution(), 1);
  // 78.5 * 1000 / 400 = 196, rounded down to 190, which lies within the tightened limits.
  EXPECT_STREQ(r.m_strSteel[2].GetString(), "E10@190");
  EXPECT_EQ(r.m_nMaxDistance, 250);
  EXPECT_EQ(r.m_nMinDiameter, 10);
  EXPECT_EQ(r.m_nMinDistance, 70);
  // The second run starts from the limits the first one left and must reach the same bars. A
  // caller who wants the wider limits again has to set them again.
  EXPECT_EQ(r.SelectSteelSolution(), 1);
  EXPECT_STREQ(r.m_strSteel[2].GetString(), "E10@190");
}

TEST(FloorPlate, WholeSelectionLettersAndFailures) {
  CFloorPlate p(3000, 4000, 120);
  p.SetMaterialGrade(1, 3, 25);
  p.SetSteelDistance(70, 200);
  p.SetSteelDiameter(6, 10, 32);
  // Entries 0 and 1 are the ends, 2 the span; 3 to 5 repeat this for the other direction. The zero
  // at 3 fails alone: the others are still selected, but the whole run returns -10.
  const float as[6] = {400, 400, 520, 0, 300, 300};
  for (int i = 0; i < 6; ++i) p.m_fAs[i] = as[i];
  EXPECT_EQ(p.SelectSteelSolution(), -10);
  EXPECT_EQ(p.m_strSteel[0][0], 'E');  // positions 0 and 1: second grade
  EXPECT_EQ(p.m_strSteel[1][0], 'E');
  EXPECT_STREQ(p.m_strSteel[2].GetString(), "d10@150");
  EXPECT_STREQ(p.m_strSteel[3].GetString(), "---");
  EXPECT_EQ(p.m_nStatus[3], -10);
  EXPECT_EQ(p.m_fAsReal[3], 0);
  EXPECT_NEAR(p.m_fAsReal[2], 523.6f, 0.1f);
  // The ratio is taken on the full section, 1000 * 120, not on the effective depth.
  EXPECT_NEAR(p.m_fRatio[2], 523.6f / 120000, 1e-6f);
  for (int i : {0, 1, 4, 5}) EXPECT_EQ(p.m_nStatus[i], 1) << i;

  std::FILE* f = std::tmpfile();
  p.OutPutSteelArea(f);
  // A stream that was just written must be repositioned before it is read.
  std::rewind(f);
  char line[128];
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  ASSERT_TRUE(std::fgets(line, sizeof line, f));
  // The printed labels count from 1, so As3 is entry 2.
  EXPECT_STREQ(line, "As3=  520.000 d10@150   523.599\n");
  std::fclose(f);
}

TEST(FloorPlate, AreasOfTheWholeXWidthAreSelectedOnThatWidth) {
  // 1500 mm2 on a 3000 mm width are 500 mm2 per metre: d10 at 150.
  CFloorPlate p(3000, 4000, 120);
  p.SetMaterialGrade(1, 1, 25);
  p.SetForceDirection(1);
  p.SetSteelDistance(70, 200);
  p.SetSteelDiameter(6, 10, 32);
  p.m_nLimitMode = 0;
  for (int i = 0; i < 6; ++i) p.m_fAs[i] = 1500;
  EXPECT_EQ(p.SelectSteelSolution(), 1);
  EXPECT_STREQ(p.m_strSteel[5].GetString(), "d10@150");
}

TEST(FloorPlate, DesignOfTheThreeSections) {
  Edition e(2010);
  CFloorPlate p(3000, 4000, 120);
  p.SetForceDirection(0);
  p.SetMaterialGrade(1, 1, 20);
  p.SetAs(15);
  p.SetFangDa(1.0f);
  p.SetSteelDistance(70, 200);
  p.SetSteelDiameter(6, 8, 32);
  // The arguments run end, span, end, with hogging moments negative, while the areas are stored
  // end, end, span.
  p.SetMoment(-8, 8, -8);
  p.SetShear(10, 0, 10);
  ASSERT_EQ(p.Compute(), 1);
  // alpha_s = 8e6 / (9.6 * 1000 * 100^2), As = xi * fc * b * h0 / fy.
  const double as = 8e6 / (9.6 * 1000 * 100 * 100);
  // The expected area is about 310 mm2, above the minima, so the bending result comes through
  // unchanged. The effective depth of 100 is the thickness less 20, not less the cover of 15
  // alone.
  const double want = (1 - std::sqrt(1 - 2 * as)) * 9.6 * 1000 * 100 / 270;
  EXPECT_NEAR(p.m_fAs[2], want, 1.0);
  EXPECT_NEAR(p.m_fAs[0], want, 1.0);
  EXPECT_NEAR(p.m_fAs[1], want, 1.0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.m_nStatus[i], 1) << i;

  // A sagging moment given at an end yields no top area: construction bars.
  CFloorPlate c(3000, 4000, 120);
  c.SetMaterialGrade(1, 1, 20);
  c.SetAs(15);
  c.SetSteelDistance(70, 300);
  c.SetSteelDiameter(6, 8, 32);
  c.SetMoment(5, 8, -8);
  c.ComputeForceSteel();
  // This is the area of d8@200 less 0.5, the same figure GetConstructSteel gives for a thickness
  // of 120.
  EXPECT_NEAR(c.m_fAs[0], 250.83f, 0.01f);
}

TEST(FloorPlate, FirstEndIsDesignedWithTheGradeItIsLetteredWith) {
  Edition e(2010);
  CFloorPlate p(3000, 4000, 120);
  p.SetMaterialGrade(1, 3, 20);  // span bars HPB300, end bars HRB400
  p.SetAs(15);
  p.SetSteelDistance(70, 200);
  p.SetSteelDiameter(6, 8, 32);
  p.SetMoment(-12, 8, -12);
  p.ComputeForceSteel();
  // Equal end moments must give equal areas. Designing the first end with the span grade would
  // make it larger by 360 / 270, the ratio of the two steels' design strengths.
  EXPECT_NEAR(p.m_fAs[0], p.m_fAs[1], 0.01f);
}

TEST(FloorPlate, ShearsOfTheYSpanActOnTheXWidth) {
  CFloorPlate p(3000, 4000, 120);
  p.SetShear(10, 20, 30);
  EXPECT_FLOAT_EQ(p.m_fShear[2], 30);
  p.SetForceDirection(1);
  p.SetShear(10, 20, 30);
  // The shear is given per metre: 30 on a width of 3 m is 90.
  EXPECT_FLOAT_EQ(p.m_fShear[2], 90);
  EXPECT_TRUE(p.GetUpSteelStatus(2000));   // 2250 - 2000 < 800
  // 2250 - 1000 = 1250 is not below 800.
  EXPECT_FALSE(p.GetUpSteelStatus(1000));
  p.SetMoment(-1, -2, -3);
  // The distance alone would give false here, since 2250 is well over 800; the negative span
  // moment decides.
  EXPECT_TRUE(p.GetUpSteelStatus(0));
}

TEST(FloorPlate, SectionsThatCannotBeDesignedStopTheDesign) {
  Edition e(2010);
  struct Case {
    const char* what;
    // A moment of 200 gives alpha_s = 200e6 / 9.6e7 = 2.08, so 1 - 2 * alpha_s is negative and has
    // no square root. A thickness of 0 leaves no effective depth to divide by.
    float h, m;
  } cases[] = {{"single reinforcement insufficient", 120, 200}, {"no thickness", 0, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CFloorPlate p(3000, 4000, c.h);
    p.SetMaterialGrade(1, 1, 20);
    p.SetAs(15);
    p.SetSteelDistance(70, 200);
    p.SetSteelDiameter(6, 8, 32);
    p.SetMoment(-c.m, c.m, -c.m);
    // The 11 stands for the result of an earlier design and shows whether a failed run overwrites
    // it.
    for (int i = 0; i < 6; ++i) p.m_fAs[i] = 11;
    EXPECT_EQ(p.Compute(), 0);
    EXPECT_EQ(p.m_nStatus[1], 0);
    EXPECT_EQ(p.m_fAs[2], 11);  // kept from before
    EXPECT_TRUE(p.m_strSteel[2].IsEmpty());  // no selection ran
  }
}

// A panel with a side of zero or less is no panel: it is told which side and
// nothing of an earlier design changes.
TEST(FloorPlate, APanelWithoutASideIsRefused) {
  Edition e(2010);
  struct Case {
    float lx, ly;
    const char* msg;
  } cases[] = {{0, 4000, "板的x向边长必须大于0"}, {3000, 0, "板的y向边长必须大于0"}, {3000, -1, "板的y向边长必须大于0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lx << " x " << c.ly);
    CFloorPlate p(c.lx, c.ly, 120);
    p.SetMaterialGrade(1, 1, 20);
    p.SetAs(15);
    p.SetSteelDistance(70, 200);
    p.SetSteelDiameter(6, 8, 32);
    p.SetMoment(-8, 8, -8);
    for (int i = 0; i < 6; ++i) p.m_fAs[i] = 11;
    EXPECT_EQ(p.Compute(), 0);
    EXPECT_EQ(Msg(p), c.msg);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(p.m_fAs[i], 11) << i;
      // A refused panel reads 0, distinct from the -10 of a position whose selection ran and
      // failed.
      EXPECT_EQ(p.m_nStatus[i], 0) << i;
      EXPECT_TRUE(p.m_strSteel[i].IsEmpty()) << i;
    }
  }
}
