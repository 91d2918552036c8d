// The result drawings: the six section forms drawn to one size with labels
// of one height, the start and end sections of a reach, the economic rows,
// the profile plot and the slope-by-slope section, each a drawing ezdxf reads
// without fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "channel/OpenChannel.h"
#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

class WorkFolder {
 public:
  WorkFolder() : m_previous(G_strWorkPath) { G_strWorkPath = m_dir.Folder().c_str(); }
  ~WorkFolder() { G_strWorkPath = m_previous; }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  std::string File(const char* name) { return m_dir.File(name); }

 private:
  suite_test::TempDir m_dir;
  CString m_previous;
};

struct Drawn {
  std::vector<const DxfText*> texts;
  int entities = 0;
  int water = 0;  // entities in the water colour
  CFRect box;
  const DxfText* Find(const std::string& t) const {
    for (const DxfText* e : texts)
      if (std::string(e->m_strText) == t) return e;
    return nullptr;
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const DxfText* e : texts) n += std::string(e->m_strText).rfind(prefix, 0) == 0;
    return n;
  }
  std::string All() const {
    std::string s;
    for (const DxfText* e : texts) s += std::string(e->m_strText) + "|";
    return s;
  }
};

Drawn Collect(const CPenSGT& pen) {
  Drawn d;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    ++d.entities;
    if (e->m_nColor == 3) ++d.water;
    if (e->m_nType == DXF_TEXT) d.texts.push_back(static_cast<const DxfText*>(e));
  }
  d.box = pen.GetFRect();
  return d;
}

COpenChannelData Section(int kind, float scale = 1) {
  COpenChannelData c;
  c.SetFileName("&WQH_0001");
  c.m_nTarget = 3;
  c.m_nSectionKind = kind;
  const float sizes[6][4] = {{25, 5, 4, 6}, {2, 2, 1.5f, 6}, {10, 4, 3, 6}, {10, 3, 2.5f, 6}, {10, 3, 2, 6}, {25, 5, 4, 6}};
  c.m_fB = sizes[kind][0] * scale;
  c.m_fH = sizes[kind][1] * scale;
  c.m_fH0 = sizes[kind][2] * scale;
  c.m_fB1 = c.m_fB2 = sizes[kind][3] * scale;
  c.m_fH1 = c.m_fH2 = 2 * scale;
  c.m_fFreeboard = 0.5f * scale;
  c.m_fM1 = 1.5f;
  return c;
}

// Every section form is drawn with its reference size 1000 units long: a
// channel ten times as large gives the same sheet, and every label, radius
// text and dimension has the height of its kind whatever the channel's size.
TEST(ChannelDrawing, EveryFormIsDrawnToOneSizeWithLabelsOfOneHeight) {
  // Entities: a dimension is its line, two end lines, two arrow heads and its
  // text (6); the water-level mark four pieces; a radius arrow its line, head
  // and text (3).
  struct Case {
    const char* what;
    int kind;
    float factor;  // 1000 over the form's reference size (at scale 1)
    std::vector<std::string> labels;
    int entities;
  } cases[] = {
      // the wetted perimeter at h0 4: the lower slopes 3 high (m 1.5 and 2), both berms, 1 m up the upper slopes (m 2)
      {"compound", 0, 1000.0f / (25 + 3 * std::sqrt(3.25f) + 3 * std::sqrt(5.0f) + 12 + 2 * std::sqrt(5.0f)), {"1.500", "2.000", "25.000", "6.000", "4.000"},
       // 11 outline lines, the water line, 4 slopes, 8 dimensions (h1, b1, b2, h0, b, h2, H, freeboard), the mark
       11 + 1 + 4 + 8 * 6 + 4},
      {"circle", 1, 500, {"R=1.000", "1.500"}, 1 + 1 + 4 + 6 + 2 * 3},
      {"parabola", 2, 100, {"10.000", "4.000", "0.500", "3.000"}, 2 + 4 + 1 + 4 + 4 * 6},
      {"arc toes", 3, 1000.0f / 19, {"6.000", "10.000", "3.000", "0.500", "2.500", "R="}, 9 + 1 + 4 + 5 * 6 + 4 * 3},
      {"arc bottom", 4, 100, {"10.000", "0.500", "3.000", "2.000", "1.500", "R="}, 7 + 1 + 4 + 4 * 6 + 2 * 3 + 1},
      {"trapezoid", 5, 1000.0f / (25 + 3.5f * 5), {"m1=1.500", "m2=2.000", "5.000", "4.000", "25.000", "0.500"}, 7 + 1 + 2 + 4 * 6 + 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    COpenChannelData c = Section(k.kind);
    CPenSGT pen;
    pen.New_MemDxf();
    ASSERT_EQ(c.DrawSectionSketch(&pen), 0);
    EXPECT_NEAR(c.m_fDrawFactor, k.factor, k.factor * 1e-4f);
    const Drawn d = Collect(pen);
    EXPECT_EQ(d.entities, k.entities);
    for (const std::string& label : k.labels)
      EXPECT_GE(d.Count(label), 1) << label << " in " << d.All();
    for (const DxfText* t : d.texts) {
      const std::string s(t->m_strText);
      const bool big = s.rfind("R=", 0) == 0 || (k.kind == 4 && s == "1.500");
      EXPECT_FLOAT_EQ(t->m_fHeight, big ? 30.0f : 20.0f) << s;
    }
    // The water line, its mark and the depth of uniform flow are drawn.
    EXPECT_GE(d.water, 5);

    COpenChannelData large = Section(k.kind, 10);
    CPenSGT big;
    big.New_MemDxf();
    large.DrawSectionSketch(&big);
    const Drawn b = Collect(big);
    EXPECT_EQ(b.entities, d.entities);
    // Only the fixed metres of ground beside the section and the labels
    // outside it reach past the 1000 units.
    for (const Drawn* x : {&d, &b}) {
      EXPECT_GT(x->box.Width(), 999.0f);
      EXPECT_LT(x->box.Width(), 1400.0f);
    }
    EXPECT_NEAR(large.m_fDrawFactor * 10, c.m_fDrawFactor, c.m_fDrawFactor * 1e-4f);
  }
}

// The trapezoid's labels sit where its outline puts them: the slopes at the
// middles of their runs, along them; b under the bottom; H at the right top.
TEST(ChannelDrawing, TrapezoidLabelsLieOnTheOutline) {
  COpenChannelData c = Section(5);
  c.m_fM2 = 1.0f;
  CPenSGT pen;
  pen.New_MemDxf();
  c.DrawSectionSketch(&pen);
  const float f = 1000.0f / (25 + 2.5f * 5);
  EXPECT_NEAR(c.m_fDrawFactor, f, 1e-3f);
  const Drawn d = Collect(pen);
  // P1 (2, 0), P3 (2 + 1.5 * 5.5, -5.5): the left slope's middle.
  const DxfText* m1 = d.Find("m1=1.500");
  ASSERT_NE(m1, nullptr) << d.All();
  EXPECT_NEAR(m1->m_fX, f * (2 + 1.5f * 5.5f / 2), 0.5f);
  EXPECT_NEAR(m1->m_fY, f * -2.75f, 0.5f);
  EXPECT_NEAR(m1->m_fAngle, 360 - std::atan(1 / 1.5f) * 180 / 3.1415927f, 0.01f);
  const DxfText* m2 = d.Find("m2=1.000");
  ASSERT_NE(m2, nullptr);
  EXPECT_NEAR(m2->m_fAngle, 45.0f, 0.01f);
  // The bottom runs 1000 * 25 / 37.5 units; its dimension text lies below it.
  const DxfText* b = d.Find("25.000");
  ASSERT_NE(b, nullptr);
  const float left = f * (2 + 1.5f * 5.5f), bottom = f * -5.5f;
  EXPECT_NEAR(b->GetBox().left + b->GetBox().Width() / 2, left + f * 12.5f, 1.0f);
  EXPECT_LT(b->GetBox().bottom, bottom);
  // The design top is 1000 units across.
  const float topLeft = f * (2 + 1.5f * 0.5f), topRight = topLeft + 1000;
  const DxfText* H = d.Find("5.000");
  ASSERT_NE(H, nullptr);
  EXPECT_GT(H->GetBox().left, topRight - 1);
  const DxfText* fb = d.Find("0.500");
  ASSERT_NE(fb, nullptr);
  EXPECT_GT(fb->GetBox().left, topRight + f * (0.5f + 2) - 1);
}

// The arc-toe trapezoid's bottom width is dimensioned 4 m below the bed
// where its slope lines meet the bed: 2 m of ground, the freeboard and the
// depth on slope m from the left, then b; the dimension is as long as the b
// its text reads.
TEST(ChannelDrawing, ArcToeBottomWidthIsDimensionedWhereTheSlopesMeetTheBed) {
  const struct {
    float b, b1, m;
  } cases[] = {{10, 6, 1.5f}, {10, 6, 2}, {21, 20, 0.5f}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.m);
    COpenChannelData c = Section(3);
    c.m_fB = k.b, c.m_fB1 = k.b1, c.m_fM1 = k.m;
    CPenSGT pen;
    pen.New_MemDxf();
    c.DrawSectionSketch(&pen);
    const float H = c.m_fH, fb = c.m_fFreeboard, f = 1000.0f / (k.b + 2 * k.m * H);
    EXPECT_NEAR(c.m_fDrawFactor, f, 1e-3f);
    const float below = f * (-fb - H - 4), left = f * (2 + k.m * (fb + H));
    const DxfLine* dim = nullptr;
    for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::fabs(l->m_fY1 - below) < 0.01f && std::fabs(l->m_fY2 - below) < 0.01f &&
          std::fabs(l->m_fX2 - l->m_fX1) > 100)
        dim = l;
    }
    ASSERT_NE(dim, nullptr);
    EXPECT_NEAR(std::min(dim->m_fX1, dim->m_fX2), left, 0.05f);
    EXPECT_NEAR(std::max(dim->m_fX1, dim->m_fX2), left + f * k.b, 0.05f);
    char b[16];
    std::snprintf(b, sizeof b, "%.3f", k.b);
    EXPECT_NE(Collect(pen).Find(b), nullptr);
  }
}

// The circle's origin is in drawing units and its half diameter is added to
// it as it is, so a sketch at (x, y) has its centre D/2 units right of and
// below that point; the chord, the mark and the radii follow the centre.
TEST(ChannelDrawing, CircleIsCentredHalfItsDiameterFromTheOrigin) {
  struct Case {
    const char* what;
    int target;
    float D, h0;
    float x, y;    // the origin, drawing units
    float cx, cy;  // the centre, drawing units
    float r;       // the radius, drawing units
  } cases[] = {
      {"at the origin", 3, 2, 1.5f, 0, 0, 1, -1, 500},
      {"away from it", 3, 2, 1.5f, 300, -40, 301, -41, 500},
      {"a sought diameter below its depth", 2, 2, 4, 0, 0, 2, -2, 500},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    COpenChannelData c = Section(1);
    c.m_nTarget = k.target;
    CPenSGT pen;
    pen.New_MemDxf();
    ASSERT_EQ(c.DrawCircleSection(&pen, k.x, k.y, k.D, k.h0), 1);
    const DxfCircle* circle = nullptr;
    const DxfText* radius = nullptr;
    for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_CIRCLE) circle = static_cast<const DxfCircle*>(e);
      if (e->m_nType == DXF_TEXT && std::string(static_cast<const DxfText*>(e)->m_strText).rfind("R=", 0) == 0)
        radius = static_cast<const DxfText*>(e);
    }
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->m_fCX, k.cx, 1e-3f);
    EXPECT_NEAR(circle->m_fCY, k.cy, 1e-3f);
    EXPECT_NEAR(circle->m_fR, k.r, 1e-3f);
    // The radius text sits half way out from that centre.
    ASSERT_NE(radius, nullptr);
    const float a = radius->m_fAngle * 3.1415927f / 180;
    EXPECT_NEAR(radius->m_fX, k.cx + k.r / 2 * std::cos(a), 0.01f);
    EXPECT_NEAR(radius->m_fY, k.cy + k.r / 2 * std::sin(a), 0.01f);
  }
}

TEST(ChannelDrawing, WithoutUniformFlowNoWaterIsDrawn) {
  for (int kind = 0; kind < 6; ++kind) {
    SCOPED_TRACE(kind);
    COpenChannelData c = Section(kind);
    c.m_nFlowKind = 1;
    CPenSGT pen;
    pen.New_MemDxf();
    c.DrawSectionSketch(&pen);
    const Drawn d = Collect(pen);
    if (kind != 2) {
      EXPECT_EQ(d.water, 0) << d.All();  // the parabola's dimensions are in the water colour
    }
    const char* const depth[] = {"4.000", "1.500", "3.000", "2.500", "2.000", "4.000"};
    EXPECT_EQ(d.Find(depth[kind]), nullptr) << d.All();
    COpenChannelData u = Section(kind);
    CPenSGT upen;
    upen.New_MemDxf();
    u.DrawSectionSketch(&upen);
    // the water line and the mark's four pieces
    EXPECT_GE(Collect(upen).water - d.water, 5);
  }
}

TEST(ChannelDrawing, CompoundBermsWithoutSizeAreNotDimensioned) {
  auto dims = [](float h1, float b1) {
    COpenChannelData c = Section(0);
    c.m_fH1 = h1;
    c.m_fB1 = b1;
    CPenSGT pen;
    pen.New_MemDxf();
    c.DrawSectionSketch(&pen);
    return Collect(pen).texts.size();
  };
  const size_t all = dims(2, 6);
  EXPECT_EQ(dims(0, 6), all - 1);
  EXPECT_EQ(dims(2, 0), all - 1);
  EXPECT_EQ(dims(0.0005f, 0.0005f), all - 2);
}

TEST(ChannelDrawing, NonPrismaticReachShowsBothSectionsSideBySide) {
  COpenChannelData c = Section(5);
  c.m_nFlowKind = 1;
  c.m_nProfileKind = 1;
  c.m_fEndB = 50;
  CPenSGT pen;
  pen.New_MemDxf();
  COpenChannelData one = c;
  CPenSGT first;
  first.New_MemDxf();
  one.DrawTrapezoidSection(&first, 0, 0, c.m_fB, c.m_fH, c.m_fH0, c.m_fM1, c.m_fM2, c.m_fFreeboard);
  const CFRect start = first.GetFRect();
  c.DrawSectionSketch(&pen);
  const Drawn d = Collect(pen);
  const DxfText* s = d.Find("起始断面");
  const DxfText* e = d.Find("末端断面");
  ASSERT_TRUE(s && e) << d.All();
  EXPECT_NEAR(s->m_fX, 0.4f * start.Width(), 0.5f);
  EXPECT_NEAR(e->m_fX, 1.4f * start.Width(), 0.5f);
  EXPECT_NEAR(s->m_fY, -start.Height(), 0.5f);
  EXPECT_NEAR(s->m_fHeight, start.Height() / 10, 0.01f);
  // The end section's ground begins 1.1 start widths to the right.
  int ends = 0;
  for (const DxfEntity* x = pen.m_pHead; x; x = x->m_pNext) {
    if (x->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(x);
    ends += std::fabs(l->m_fX1 - 1.1f * start.Width()) < 0.01f && std::fabs(l->m_fY1) < 0.01f;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(d.Count("m1="), 2);
}

TEST(ChannelDrawing, EconomicDesignDrawsFiveTrapezoidsInThreeRows) {
  WorkFolder work;
  COpenChannelData c;
  c.SetFileName("&WQH_0001");
  c.m_nTarget = 5;
  CPenSGT sketch;
  sketch.New_MemDxf();
  c.DrawSectionSketch(&sketch);
  EXPECT_EQ(Collect(sketch).Count("m1="), 1);  // the window shows the input trapezoid
  ASSERT_EQ(c.Calculate(), 1);
  CPenSGT pen;
  pen.New_MemDxf();
  ASSERT_EQ(c.DrawResultTrapezoids(&pen), 1);
  const Drawn d = Collect(pen);
  EXPECT_EQ(d.Count("m1="), 5);
  EXPECT_EQ(d.Count("m2="), 5);
  // The rows: two, two and one, from the top down.
  std::vector<float> rows;
  for (const DxfText* t : d.texts)
    if (std::string(t->m_strText).rfind("m1=", 0) == 0) rows.push_back(t->m_fY);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_NEAR(rows[0], rows[1], 60.0f);
  EXPECT_LT(rows[2], rows[0] - 100);
  EXPECT_LT(rows[4], rows[2] - 100);
  const suite_test::DxfAudit a = suite_test::AuditDxf(work.File("&WQH_0001_JG.DXF"));
  if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
  EXPECT_TRUE(a.Clean()) << a.output;
  EXPECT_EQ(a.entities, d.entities);
}

TEST(ChannelDrawing, EveryResultDrawingIsReadWithoutFault) {
  struct Case {
    const char* what;
    int water, flow, target, kind, profile;
  } cases[] = {
      {"width", 0, 0, 2, 5, 0},        {"depth of a compound", 0, 0, 3, 0, 0}, {"depth of a circle", 0, 0, 3, 1, 0},
      {"depth of a parabola", 0, 0, 3, 2, 0}, {"width of arc toes", 0, 0, 2, 3, 0}, {"depth of an arc bottom", 0, 0, 3, 4, 0},
      {"Yellow River", 1, 0, 0, 5, 0}, {"prismatic profile", 0, 1, 0, 5, 0}, {"non-prismatic", 0, 1, 0, 5, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    WorkFolder work;
    COpenChannelData c;
    c.SetFileName("&WQH_0001");
    c.m_nWaterKind = k.water;
    c.m_nFlowKind = k.flow;
    c.m_nTarget = k.target;
    c.m_nSectionKind = k.kind;
    c.m_nProfileKind = k.profile;
    if (k.water == 0 && k.flow == 0) c.m_fQ = 1000;
    if (k.kind == 1) c.m_fB = 20, c.m_fH0 = 10;
    if (k.kind == 2 || k.kind == 4) c.m_fB = 40;
    if (k.kind == 3) c.m_fB1 = 20;
    ASSERT_EQ(c.Calculate(), 1);
    CPenSGT pen;
    pen.New_MemDxf();
    ASSERT_EQ(c.DrawResult(&pen), 1);
    const suite_test::DxfAudit a = suite_test::AuditDxf(work.File("&WQH_0001_JG.DXF"));
    if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_TRUE(a.Clean()) << a.output;
    EXPECT_EQ(a.entities, Collect(pen).entities) << a.output;
  }
}

TEST(ChannelDrawing, ProfilePlotLiesBelowTheSketchWithLabelsOfHeight20) {
  WorkFolder work;
  COpenChannelData p;
  p.SetFileName("&WQH_0001");
  p.m_nFlowKind = 1;
  {
    CPenSGT pen;
    pen.New_MemDxf();
    EXPECT_EQ(p.DrawProfileResult(nullptr), -1);
    // Before a profile is calculated there is no surface to draw, but the
    // sketch, the bed, the dashed lines and their labels are.
    CPenSGT sketch;
    sketch.New_MemDxf();
    p.DrawSectionSketch(&sketch);
    EXPECT_EQ(p.DrawProfileResult(&pen), 1);
    const Drawn d = Collect(pen);
    EXPECT_EQ(d.entities, Collect(sketch).entities + 1 + 2 + 4);
    EXPECT_NE(d.Find("实 际 水 面 线 "), nullptr) << d.All();
  }
  ASSERT_EQ(p.Calculate(), 1);
  CPenSGT sketch;
  sketch.New_MemDxf();
  p.DrawSectionSketch(&sketch);
  const Drawn s = Collect(sketch);
  CPenSGT pen;
  pen.New_MemDxf();
  ASSERT_EQ(p.DrawProfileResult(&pen), 1);
  const Drawn d = Collect(pen);
  // The bed, one surface line per interval, the dashed critical and uniform-flow lines and four labels.
  EXPECT_EQ(d.entities, s.entities + 1 + p.m_nProfileCount + 2 + 4);
  const float W = s.box.Width(), Hc = s.box.Height();
  const float sy = Hc / (p.m_fSlope * p.m_fLength + p.m_fStartDepth);
  for (const char* label : {"i=0.003", "临 界 水 深 线 ", "均 匀 流 水 面 线", "实 际 水 面 线 "}) {
    const DxfText* t = d.Find(label);
    ASSERT_NE(t, nullptr) << label << " in " << d.All();
    EXPECT_FLOAT_EQ(t->m_fHeight, 20.0f) << label;
  }
  const DxfText* slope = d.Find("i=0.003");
  // At the bed's middle: x W/2, y -3 Hc + sy L i / 2.
  EXPECT_NEAR(slope->m_fX, W / 2, 0.5f);
  EXPECT_NEAR(slope->m_fY, -3 * Hc + sy * p.m_fSlope * p.m_fLength / 2, 0.5f);
  EXPECT_NEAR(slope->m_fAngle, 360 - std::atan(sy * 1.5f / (W / 500 * 500)) * 180 / 3.1415927f, 0.01f);
  EXPECT_NEAR(d.Find("临 界 水 深 线 ")->m_fY, slope->m_fY + sy * p.m_fCritDepth, 0.5f);
  // The plot is as wide as the sketch and lies wholly under it.
  EXPECT_NEAR(d.box.right, std::max(s.box.right, W), 1.0f);
  int dashed = 0;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || std::string(e->m_strLType) != "DASHED") continue;
    ++dashed;
    const auto* l = static_cast<const DxfLine*>(e);
    EXPECT_LT(std::max(l->m_fY1, l->m_fY2), -2 * Hc + 1);
    EXPECT_NEAR(l->m_fX1, 0, 0.01f);
    EXPECT_NEAR(l->m_fX2, W, 0.5f);
  }
  EXPECT_EQ(dashed, 2);
  const suite_test::DxfAudit a = suite_test::AuditDxf(work.File("&WQH_0001_JG.DXF"));
  if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
  EXPECT_TRUE(a.Clean()) << a.output;
  EXPECT_EQ(a.entities, d.entities);
}

// The plot's height scale is the sketch's height over the bed's fall plus
// the control depth, the fall counted with the sign of the length: a reach
// given backwards is drawn taller, until that would put the plot over the
// sketch (or upside down), where it is drawn as the same reach given forwards.
TEST(ChannelDrawing, ProfilePlotHeightFollowsTheSignedLength) {
  struct Case {
    const char* what;
    float L, i, hc;
    float span;  // what the sketch's height is divided by
  } cases[] = {
      {"forwards", 1000, 0.001f, 2, 3},
      {"forwards on an adverse slope", 1000, -0.001f, 2, 3},
      {"backwards, a short fall", -200, 0.001f, 2, 1.8f},
      {"backwards, the plot just under the sketch", -1000, 0.001f, 2, 1},
      {"backwards, the plot over the sketch", -1500, 0.001f, 2, 3.5f},
      {"backwards, no height left", -2000, 0.001f, 2, 4},
      {"backwards, upside down", -5000, 0.001f, 2, 7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    COpenChannelData q;
    q.SetFileName("&WQH_0001");
    q.m_nFlowKind = 1;
    q.m_nProfileKind = 1;
    q.m_fLength = k.L;
    q.m_fSlope = k.i;
    q.m_fStartDepth = k.hc;
    q.m_nProfileCount = 2;
    q.m_fSegStep = k.L / 2;
    for (int e = 0; e < 3; ++e) q.m_fProfileDepth[static_cast<size_t>(e)] = k.hc + 0.1f * static_cast<float>(e);
    CPenSGT sketch;
    sketch.New_MemDxf();
    q.DrawSectionSketch(&sketch);
    const float Hc = sketch.GetFRect().Height();
    CPenSGT pen;
    pen.New_MemDxf();
    ASSERT_EQ(q.DrawProfileResult(&pen), 1);
    char label[32];
    std::snprintf(label, sizeof label, "i=%g", k.i);
    const DxfText* slope = Collect(pen).Find(label);
    ASSERT_NE(slope, nullptr);
    // The slope text is at the bed's middle, y0 + L i / 2 with y0 three sketch heights down.
    const float sy = Hc / k.span;
    EXPECT_NEAR(slope->m_fY, -3 * Hc + sy * k.L * k.i / 2, 0.05f);
  }
}

TEST(ChannelDrawing, HorizontalChannelAndNonPrismaticLabels) {
  COpenChannelData p;
  p.SetFileName("&WQH_0001");
  p.m_nFlowKind = 1;
  p.m_fSlope = 0;
  p.m_fStartDepth = 3;
  ASSERT_EQ(p.Calculate(), 1);
  CPenSGT pen;
  pen.New_MemDxf();
  p.DrawProfileResult(&pen);
  const Drawn d = Collect(pen);
  ASSERT_NE(d.Find("i=0"), nullptr) << d.All();
  EXPECT_FLOAT_EQ(d.Find("i=0")->m_fAngle, 360.0f);
  EXPECT_EQ(d.Find("均 匀 流 水 面 线"), nullptr);

  COpenChannelData q;
  q.SetFileName("&WQH_0001");
  q.m_nFlowKind = 1;
  q.m_nProfileKind = 1;
  ASSERT_EQ(q.Calculate(), 1);
  CPenSGT qpen;
  qpen.New_MemDxf();
  q.DrawProfileResult(&qpen);
  const Drawn n = Collect(qpen);
  EXPECT_EQ(n.Count("临 界"), 0);
  EXPECT_NE(n.Find("起始断面"), nullptr);
  ASSERT_NE(n.Find("实 际 水 面 线 "), nullptr);
  EXPECT_FLOAT_EQ(n.Find("实 际 水 面 线 ")->m_fHeight, 20.0f);
}

TEST(ChannelDrawing, SlopeBySlopeSectionShowsItsPieces) {
  WorkFolder work;
  COpenChannelData c;
  c.SetFileName("&WQH_0001");
  c.m_nTarget = 0;
  c.m_nSectionKind = 0;
  c.m_fH0 = 15;
  ASSERT_TRUE(c.IsSlopeBySlope());
  ASSERT_EQ(c.Calculate(), 1);
  CPenSGT pen;
  pen.New_MemDxf();
  ASSERT_EQ(c.DrawResult(&pen), 1);
  const Drawn d = Collect(pen);
  // Four slopes (m1, m3, m5, m7), three widths, seven roughness values.
  for (const char* t : {"m1=2.00", "m3=1.00", "m5=1.00", "m7=2.00", "30.000m", "25.000m", "10.000m", "n1=0.0250", "n4=0.0140"})
    EXPECT_NE(d.Find(t), nullptr) << t << " in " << d.All();
  EXPECT_EQ(d.Count("n"), 7);
  EXPECT_EQ(d.water, 4);  // one mark over the one stretch of bottom
  // the mark's tip is the closed triangle of the level symbol, not an open line
  int triangles = 0;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE && e->m_nColor == 3) {
      const auto* p = static_cast<const DxfPolyline*>(e);
      triangles += p->IsClosed() && p->m_aVertex.size() == 3;
    }
  EXPECT_EQ(triangles, 1);
  c.m_pSection->m_bDraw = 0;
  CPenSGT off;
  off.New_MemDxf();
  EXPECT_EQ(c.m_pSection->DrawSection(&off, 0, 0), 0);
  EXPECT_EQ(off.GetEntityCount(), 0);
  EXPECT_EQ(c.WriteResultDrawing(), 0);
  c.m_pSection->m_bDraw = 1;
  ASSERT_EQ(c.WriteResultDrawing(), 1);
  const suite_test::DxfAudit a = suite_test::AuditDxf(work.File("&WQH_0001_JG.DXF"));
  if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
  EXPECT_TRUE(a.Clean()) << a.output;
}

// The labels are drawn at the scale the engineer gives; a scale of zero or
// below is none, and the pen keeps its own of 1.
TEST(ChannelDrawing, SlopeBySlopeSectionIsDrawnAtItsScale) {
  auto height = [](float scale) {
    COpenChannelData c;
    c.m_nTarget = 0;
    c.m_nSectionKind = 0;
    c.m_pSection->m_fDepth = 15;
    c.m_pSection->m_fDrawScale = scale;
    CPenSGT pen;
    pen.New_MemDxf();
    EXPECT_EQ(c.m_pSection->DrawSection(&pen, 0, 0), 1);
    const DxfText* t = Collect(pen).Find("m1=2.00");
    return t ? t->m_fHeight : -1.0f;
  };
  const float one = height(1);
  ASSERT_GT(one, 0);
  EXPECT_FLOAT_EQ(height(2), 2 * one);
  EXPECT_FLOAT_EQ(height(0.5f), 0.5f * one);
  EXPECT_FLOAT_EQ(height(0), one);
  EXPECT_FLOAT_EQ(height(-2), one);
}

// A task that fails leaves the previous drawing in place.
TEST(ChannelDrawing, FailedTaskWritesNoDrawing) {
  WorkFolder work;
  COpenChannelData c;
  c.SetFileName("&WQH_0001");
  c.m_nTarget = 3;
  ASSERT_EQ(c.Calculate(), 1);
  const std::string before = suite_test::ReadFile(work.File("&WQH_0001_JG.DXF"));
  ASSERT_FALSE(before.empty());
  c.m_fQ = 1e6f;
  EXPECT_EQ(c.Calculate(), -1);
  EXPECT_EQ(suite_test::ReadFile(work.File("&WQH_0001_JG.DXF")), before);
}

TEST(ChannelDrawing, WithoutACanvasNothingIsDrawn) {
  COpenChannelData c;
  EXPECT_EQ(c.DrawSectionSketch(nullptr), -1);
  EXPECT_EQ(c.DrawResultTrapezoids(nullptr), -1);
  EXPECT_EQ(c.DrawResult(nullptr), -1);
  EXPECT_EQ(c.DrawTrapezoidSection(nullptr, 0, 0, 1, 1, 1, 1, 1, 0), 1);
  EXPECT_EQ(c.m_pSection->DrawSection(nullptr, 0, 0), 0);
}

}  // namespace
