// The conduit parts' pieces of the layout sketch and of the total head line:
// where each piece hands over to the next, what it draws, and the head line's
// drops by the part's losses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "canalaides/drawhelpers.h"
#include "canalaides/pipeparts.h"
#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"

namespace {

struct Drawn {
  int lines = 0, arcs = 0, polylines = 0, texts = 0;
  std::vector<const DxfLine*> lineList;
  std::vector<const DxfArc*> arcList;
  std::vector<std::string> textList;
};

Drawn Collect(const CPenSGT& pen) {
  Drawn d;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) switch (e->m_nType) {
      case DXF_LINE:
        ++d.lines;
        d.lineList.push_back(static_cast<const DxfLine*>(e));
        break;
      case DXF_ARC:
        ++d.arcs;
        d.arcList.push_back(static_cast<const DxfArc*>(e));
        break;
      case DXF_POLYLINE: ++d.polylines; break;
      case DXF_TEXT:
        ++d.texts;
        d.textList.push_back(static_cast<const DxfText*>(e)->m_strText.GetString());
        break;
      default: break;
    }
  return d;
}

bool HasLine(const Drawn& d, float x1, float y1, float x2, float y2, float tol = 2e-3f) {
  for (const DxfLine* l : d.lineList)
    if (std::fabs(l->m_fX1 - x1) < tol && std::fabs(l->m_fY1 - y1) < tol && std::fabs(l->m_fX2 - x2) < tol &&
        std::fabs(l->m_fY2 - y2) < tol)
      return true;
  return false;
}

float Length(const DxfLine* l) { return std::hypot(l->m_fX2 - l->m_fX1, l->m_fY2 - l->m_fY1); }

struct SketchCase {
  const char* what;
  std::function<CBaseStructureData*()> make;
  float x0, y0;
  float x, y;  // where the next part begins
  int lines, arcs, polylines;
};

CJinShuiKou* Inlet(int kind, float angle = 0) {
  auto* in = new CJinShuiKou;
  in->m_nKind = kind;
  in->m_fH = 1.5f;
  in->m_fA = 2.0f;
  in->m_fB = 0.5f;
  in->m_fInsertAngle = angle;
  in->m_fWaterLevel = 110.0f;
  in->m_bDimension = 0;
  return in;
}

template <class T>
T* Part(float start, const std::function<void(T&)>& edit) {
  auto* p = new T;
  p->m_fStartDirection = start;
  p->m_bDimension = 0;
  edit(*p);
  return p;
}

const float kS30 = 0.5f, kC30 = 0.8660254f;

class PartSketch : public testing::TestWithParam<SketchCase> {};

TEST_P(PartSketch, HandsOverWhereTheNextPartBegins) {
  const SketchCase& c = GetParam();
  std::unique_ptr<CBaseStructureData> part(c.make());
  CPenSGT pen;
  float x = c.x0, y = c.y0;
  ASSERT_EQ(part->DrawJT(&pen, x, y, 1.0f), 1);
  EXPECT_NEAR(x, c.x, 2e-3f) << c.what;
  EXPECT_NEAR(y, c.y, 2e-3f) << c.what;
  EXPECT_NEAR(part->m_fExtentX, c.x - c.x0, 2e-3f) << c.what;
  const Drawn d = Collect(pen);
  EXPECT_EQ(d.lines, c.lines) << c.what;
  EXPECT_EQ(d.arcs, c.arcs) << c.what;
  EXPECT_EQ(d.polylines, c.polylines) << c.what;
  EXPECT_EQ(d.texts, 0) << c.what << ": no dimension asked for";
}

// The water-level mark adds three lines and a closed triangle to every inlet
// and outlet.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartSketch,
    testing::Values(
        SketchCase{"straight pipe falling at 30 degrees",
                   [] { return Part<CZhiGuanDuan>(-30, [](CZhiGuanDuan& p) { p.m_fLength = 10; }); }, 0, 0,
                   10 * kC30, -5, 2, 0, 0},
        SketchCase{"mitre bend of 180 degrees goes straight on",
                   [] { return Part<CZheGuan>(0, [](CZheGuan& p) { p.m_fTheta = 180, p.m_fA = 2, p.m_fB = 3; }); }, 1,
                   1, 6, 1, 4, 0, 0},
        SketchCase{"mitre bend of 120 degrees turns down by 60",
                   [] { return Part<CZheGuan>(0, [](CZheGuan& p) { p.m_fTheta = 120, p.m_fA = 2, p.m_fB = 2; }); }, 0,
                   0, 3, -2 * kC30, 4, 0, 0},
        SketchCase{"curved bend turning left",
                   [] { return Part<CWanGuan>(0, [](CWanGuan& p) { p.m_bLeftTurn = 1, p.m_fR = 20, p.m_fTheta = 30; }); },
                   0, 0, 10, 20 - 20 * kC30, 0, 2, 0},
        SketchCase{"curved bend turning right from a falling axis",
                   [] {
                     return Part<CWanGuan>(-30, [](CWanGuan& p) { p.m_bLeftTurn = 0, p.m_fR = 20, p.m_fTheta = 60; });
                   },
                   0, 0, 10, -20 * kC30, 0, 2, 0},
        SketchCase{"rounded inlet", [] { return Inlet(0); }, 0, 108, 5, 108.5f, 26, 0, 1},
        SketchCase{"square-edged inlet", [] { return Inlet(1); }, 0, 108, 3, 108.75f, 5, 0, 1},
        SketchCase{"chamfered inlet", [] { return Inlet(2); }, 0, 108, 5, 108.5f, 7, 0, 1},
        SketchCase{"vertical shaft", [] { return Inlet(3, -90); }, 0, 108, 3.75f, 108, 5, 0, 1},
        SketchCase{"pipe rising into the headwall", [] { return Inlet(3, 30); }, 0, 108,
                   (3 + 3 + 1.5f * kS30 * kC30) / 2, (109.5f + 108 + 1.5f * kS30 * kS30) / 2, 6, 0, 1},
        SketchCase{"pipe falling from the headwall", [] { return Inlet(3, -30); }, 0, 108,
                   (3 + 3 + 1.5f * kS30 * kC30) / 2, (108 + 109.5f - 1.5f * kS30 * kS30) / 2, 6, 0, 1},
        SketchCase{"outlet of a level pipe",
                   [] { return Part<CChuShuiKou>(0, [](CChuShuiKou& p) { p.m_fWaterLevel = 101; }); }, 50, 100, 50, 99.5f,
                   5, 0, 1},
        SketchCase{"outlet of a rising pipe",
                   [] { return Part<CChuShuiKou>(30, [](CChuShuiKou& p) { p.m_fWaterLevel = 101; }); }, 50, 100,
                   50 + kS30 / 2, 100 - kC30 / 2, 5, 0, 1},
        SketchCase{"gate slot", [] { return Part<CZhaCao>(0, [](CZhaCao&) {}); }, 7, 3, 7, 3, 0, 0, 0},
        SketchCase{"trash rack", [] { return Part<CLanWuShan>(0, [](CLanWuShan&) {}); }, 7, 3, 7, 3, 0, 0, 0}));

TEST(PartSketchShape, WallsFollowTheAxis) {
  // Straight pipe at -30 degrees: the walls start half a diameter either side
  // of the axis, at right angles to it.
  CZhiGuanDuan pipe;
  pipe.m_fStartDirection = -30;
  pipe.m_fLength = 10;
  pipe.m_bDimension = 0;
  CPenSGT pen;
  float x = 0, y = 0;
  pipe.DrawJT(&pen, x, y, 1.0f);
  Drawn d = Collect(pen);
  EXPECT_TRUE(HasLine(d, 0.25f, 0.5f * kC30, 0.25f + 10 * kC30, 0.5f * kC30 - 5)) << "upper wall";
  EXPECT_TRUE(HasLine(d, -0.25f, -0.5f * kC30, -0.25f + 10 * kC30, -0.5f * kC30 - 5)) << "lower wall";
  // The walls are drawn from the pen's current point, and the pen is asked
  // where they ended: it is left at the end of the lower wall, and at a
  // drawing scale the next part still begins in sketch units.
  EXPECT_NEAR(pen.m_fCurX, -0.25f + 10 * kC30, 1e-4f);
  EXPECT_NEAR(pen.m_fCurY, -0.5f * kC30 - 5, 1e-4f);
  {
    CPenSGT scaled;
    float sx = 1, sy = 2;
    pipe.DrawJT(&scaled, sx, sy, 2.0f);
    EXPECT_NEAR(scaled.m_fCurX, 2 * (1 - 0.25f + 10 * kC30), 1e-3f);
    EXPECT_NEAR(sx, 1 + 10 * kC30, 1e-4f);
    EXPECT_NEAR(sy, 2 - 5.0f, 1e-4f);
  }

  // A mitre of 180 degrees has no outer or inner wall: both walls are as
  // long as the legs. At 120 degrees the outer wall runs on by D/2 tan 30.
  for (float theta : {180.0f, 120.0f}) {
    CZheGuan bend;
    bend.m_fTheta = theta;
    bend.m_fA = 2;
    bend.m_fB = 3;
    bend.m_bDimension = 0;
    CPenSGT p;
    float bx = 0, by = 0;
    bend.DrawJT(&p, bx, by, 1.0f);
    const Drawn b = Collect(p);
    ASSERT_EQ(b.lines, 4);
    const float k = theta == 180.0f ? 0.0f : 0.5f * std::tan(30.0f * 3.1415927f / 180.0f);
    EXPECT_NEAR(Length(b.lineList[0]), 2 + k, 1e-4f) << theta;
    EXPECT_NEAR(Length(b.lineList[1]), 3 + k, 1e-4f) << theta;
    EXPECT_NEAR(Length(b.lineList[2]), 2 - k, 1e-4f) << theta;
    EXPECT_NEAR(Length(b.lineList[3]), 3 - k, 1e-4f) << theta;
    EXPECT_NEAR(bend.m_fCornerDx, 2, 1e-4f) << "the axis corner lies a along the first leg";
    EXPECT_NEAR(bend.m_fCornerDy, 0, 1e-4f);
  }

  // The curved bend's walls are arcs about one centre, D apart.
  CWanGuan arc;
  arc.m_bLeftTurn = 1;
  arc.m_fR = 20;
  arc.m_fTheta = 30;
  arc.m_bDimension = 0;
  CPenSGT q;
  float ax = 0, ay = 0;
  arc.DrawJT(&q, ax, ay, 1.0f);
  d = Collect(q);
  ASSERT_EQ(d.arcs, 2);
  for (const DxfArc* a : d.arcList) {
    EXPECT_NEAR(a->m_fCX, 0, 1e-4f);
    EXPECT_NEAR(a->m_fCY, 20, 1e-4f);
    EXPECT_NEAR(a->m_fA1, -90, 1e-3f);
    EXPECT_NEAR(a->m_fA2, -60, 1e-3f);
  }
  EXPECT_NEAR(d.arcList[0]->m_fR, 19.5f, 1e-4f);
  EXPECT_NEAR(d.arcList[1]->m_fR, 20.5f, 1e-4f);
}

TEST(PartSketchShape, BendTighterThanItsPipeDrawsOnlyItsOuterWall) {
  // The window redraws while the radius is typed, before the check refuses it.
  for (float r : {0.3f, 0.0f}) {
    CWanGuan bend;
    bend.m_fR = r;
    bend.m_fTheta = 60;
    bend.m_bDimension = 0;
    CPenSGT pen;
    float x = 0, y = 0;
    ASSERT_EQ(bend.DrawJT(&pen, x, y, 1.0f), 1);
    const Drawn d = Collect(pen);
    ASSERT_EQ(d.arcs, 1) << r;
    EXPECT_NEAR(d.arcList[0]->m_fR, r + 0.5f, 1e-5f);
  }
}

TEST(PartSketchShape, DimensionsNameThePartsSizes) {
  CZhiGuanDuan pipe;
  pipe.m_fLength = 12.5f;
  CZheGuan mitre;
  mitre.m_fA = 2;
  mitre.m_fB = 3;
  CWanGuan bend;
  bend.m_fTheta = 45;
  CJinShuiKou inlet;
  inlet.m_nKind = 0;
  struct {
    CBaseStructureData* part;
    std::vector<std::string> texts;
  } cases[] = {{&pipe, {"直管长L=12.500(m)"}},
               // The mitre's legs, with no angle of their own drawn.
               {&mitre, {"a=2.000(m)", "b=3.000(m)"}},
               {&bend, {"圆心角a=45.0度"}},
               {&inlet, {"a=2.000(m)", "b=0.500(m)"}}};
  for (auto& c : cases) {
    CPenSGT pen;
    float x = 0, y = 0;
    c.part->DrawJT(&pen, x, y, 1.0f);
    EXPECT_EQ(Collect(pen).textList, c.texts);
  }
}

TEST(PartSketchShape, RoundedMouthIsAQuarterEllipse) {
  std::unique_ptr<CJinShuiKou> in(Inlet(0));
  CPenSGT pen;
  float x = 0, y = 108;
  in->DrawJT(&pen, x, y, 1.0f);
  // The roof: twenty straight pieces, each starting where the one before
  // ended, from the headwall foot (3, 109.5) to a along and b down.
  std::vector<const DxfLine*> roof;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_strLayer != "JT") {
      const auto* l = static_cast<const DxfLine*>(e);
      if (l->m_fX1 >= 3 - 1e-4f && l->m_fY1 > 109 - 1e-4f && l->m_fY2 < l->m_fY1 - 1e-6f) roof.push_back(l);
    }
  ASSERT_EQ(roof.size(), 20u) << "twenty pieces";
  EXPECT_NEAR(roof.front()->m_fX1, 3, 1e-4f);
  EXPECT_NEAR(roof.front()->m_fY1, 109.5f, 1e-4f);
  EXPECT_NEAR(roof.back()->m_fX2, 5, 1e-4f);
  EXPECT_NEAR(roof.back()->m_fY2, 109.0f, 1e-4f);
  for (size_t k = 0; k < roof.size(); ++k) {
    const DxfLine* l = roof[k];
    EXPECT_NEAR(l->m_fX2 - l->m_fX1, 0.1f, 1e-4f) << "equal steps of a/20";
    if (k > 0) {
      EXPECT_FLOAT_EQ(l->m_fX1, roof[k - 1]->m_fX2);
      EXPECT_FLOAT_EQ(l->m_fY1, roof[k - 1]->m_fY2);
    }
    const float t = 5 - l->m_fX2, u = 109.5f - l->m_fY2;
    EXPECT_NEAR(t * t / 4 + u * u / 0.25f, 1.0f, 2e-3f) << "about the point a along from the foot";
  }
}

TEST(PartSketchShape, WaterLevelMarkGoesOnTheSketchLayerAndLeavesThePenAsItWas) {
  EXPECT_EQ(Draw_ShuiWei(nullptr, 0, 0, 1), 0);
  CPenSGT pen;
  ASSERT_EQ(Draw_ShuiWei(&pen, 4, 10, 0.5f), 1);
  pen.Draw_Line(6, 0, 0, 1, 1, false);
  const Drawn d = Collect(pen);
  ASSERT_EQ(d.lines, 4);
  ASSERT_EQ(d.polylines, 1);
  EXPECT_TRUE(HasLine(d, 2.5f, 10, 5.5f, 10)) << "the surface, three sizes either side";
  EXPECT_TRUE(HasLine(d, 3.5f, 9.75f, 4.5f, 9.75f));
  EXPECT_TRUE(HasLine(d, 3.75f, 9.5f, 4.25f, 9.5f));
  int marked = 0;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_strLayer == "JT" && e->m_nColor == 3) ++marked;
  EXPECT_EQ(marked, 4);
  EXPECT_NE(d.lineList.back()->m_strLayer, "JT") << "the next line is the pen's own again";
  EXPECT_NE(d.lineList.back()->m_nColor, 3);
}

TEST(PartHeadLine, DropsByThePartsLosses) {
  CPenSGT pen;
  // A mitre bend spends its friction along its legs in proportion and its own
  // loss at the corner.
  CZheGuan bend;
  bend.m_fTheta = 120;
  bend.m_fA = 1;
  bend.m_fB = 3;
  bend.m_bDimension = 0;
  float x = 0, y = 0;
  bend.DrawJT(&pen, x, y, 1.0f);
  bend.m_fFrictHL = 0.4f;
  bend.m_fLocalHL = 0.1f;
  CPenSGT line;
  float hx = 10, hy = 20;
  ASSERT_EQ(bend.DrawTotalHeadLine(&line, hx, hy, 1.0f), 1);
  Drawn d = Collect(line);
  EXPECT_EQ(d.lines, 3);
  EXPECT_TRUE(HasLine(d, 10, 20, 11, 19.9f));
  EXPECT_TRUE(HasLine(d, 11, 19.9f, 11, 19.8f));
  EXPECT_TRUE(HasLine(d, 11, 19.8f, 10 + bend.m_fExtentX, 19.5f));
  EXPECT_NEAR(hx, 10 + 1 + 3 * 0.5f, 1e-4f);
  EXPECT_NEAR(hy, 19.5f, 1e-5f);

  // The inlet: the surface drop z1 first, then its losses over its length.
  std::unique_ptr<CJinShuiKou> in(Inlet(0));
  in->m_fZ1 = 0.05f;
  in->m_fFrictHL = 0.01f;
  in->m_fLocalHL = 0.02f;
  CPenSGT inLine;
  hx = 0, hy = 110;
  in->DrawTotalHeadLine(&inLine, hx, hy, 1.0f);
  d = Collect(inLine);
  EXPECT_TRUE(HasLine(d, 0, 110, 0.05f, 109.95f));
  EXPECT_TRUE(HasLine(d, 0.05f, 109.95f, 5.05f, 109.92f));
  EXPECT_NEAR(hx, 5.05f, 1e-4f);

  // The outlet draws the rise z2 but hands on the point before it.
  CChuShuiKou out;
  out.m_fStartDirection = 30;
  out.m_fZ2 = 0.3f;
  out.m_fFrictHL = 0.0f;
  out.m_fLocalHL = 0.2f;
  CPenSGT outPen;
  x = 0, y = 0;
  out.DrawJT(&outPen, x, y, 1.0f);
  CPenSGT outLine;
  hx = 40, hy = 100;
  out.DrawTotalHeadLine(&outLine, hx, hy, 1.0f);
  d = Collect(outLine);
  EXPECT_EQ(d.lines, 2);
  EXPECT_TRUE(HasLine(d, 40, 100, 40.25f, 99.8f));
  EXPECT_TRUE(HasLine(d, 40.25f, 99.8f, 44.25f, 100.1f));
  EXPECT_NEAR(hx, 40.25f, 1e-5f);
  EXPECT_NEAR(hy, 99.8f, 1e-5f);

  // A trash rack has no length: its loss is a step down on the spot.
  CLanWuShan rack;
  rack.m_fLocalHL = 0.07f;
  CPenSGT rp;
  x = 3, y = 4;
  rack.DrawJT(&rp, x, y, 1.0f);
  CPenSGT rackLine;
  hx = 3, hy = 4;
  rack.DrawTotalHeadLine(&rackLine, hx, hy, 1.0f);
  d = Collect(rackLine);
  EXPECT_TRUE(HasLine(d, 3, 4, 3, 3.93f));
}

TEST(PartDrawing, WithoutAPenNothingIsDrawn) {
  float x = 1, y = 2;
  CZhiGuanDuan pipe;
  CZheGuan mitre;
  CWanGuan bend;
  CJinShuiKou inlet;
  CChuShuiKou outlet;
  CZhaCao slot;
  EXPECT_EQ(pipe.DrawJT(nullptr, x, y, 1), -1);
  for (CBaseStructureData* p : std::initializer_list<CBaseStructureData*>{&mitre, &bend, &inlet, &outlet, &slot}) {
    EXPECT_EQ(p->DrawJT(nullptr, x, y, 1), 0);
    EXPECT_EQ(p->DrawTotalHeadLine(nullptr, x, y, 1), 0);
    EXPECT_EQ(p->DrawCeGuanHeadLine(nullptr, x, y, 1), 0);
  }
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  // Every part has its own piezometric piece, which draws nothing: the
  // piezometric line is the owner's. The parts that sit inside the conduit
  // draw nothing of the sketch either and leave the point where it was.
  CLanWuShan rack;
  CJianBianDuan transition;
  CPenSGT pen;
  for (CBaseStructureData* p : std::initializer_list<CBaseStructureData*>{&pipe, &mitre, &bend, &inlet, &outlet, &slot,
                                                                          &rack, &transition})
    EXPECT_EQ(p->DrawCeGuanHeadLine(&pen, x, y, 1), 1);
  for (CBaseStructureData* p : std::initializer_list<CBaseStructureData*>{&slot, &rack, &transition}) {
    EXPECT_EQ(p->DrawJT(nullptr, x, y, 1), 0);
    EXPECT_EQ(p->DrawJT(&pen, x, y, 1), 1);
  }
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(pen.GetEntityCount(), 0);
}

}  // namespace
