// The drawing pieces the shapes share, read off the canvas: sizes, load
// arrows, grouting figures, member faces, result diagrams and deformed axes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

using namespace lining;

namespace {

constexpr double kRad = 3.14159265358979 / 180;

struct Point {
  double x, y;
};

struct Drawn {
  std::vector<std::vector<Point>> plines;
  std::vector<const DxfLine*> lines;
  std::vector<const DxfArc*> arcs;
  std::vector<const DxfText*> texts;
  int circles = 0, polylines = 0;
};

Drawn Read(const CBase_SGT& c) {
  Drawn d;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_LINE) d.lines.push_back(static_cast<const DxfLine*>(e));
    if (e->m_nType == DXF_ARC) d.arcs.push_back(static_cast<const DxfArc*>(e));
    if (e->m_nType == DXF_TEXT) d.texts.push_back(static_cast<const DxfText*>(e));
    if (e->m_nType == DXF_CIRCLE) ++d.circles;
    if (e->m_nType == DXF_POLYLINE) {
      ++d.polylines;
      d.plines.emplace_back();
      for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) d.plines.back().push_back({v.x, v.y});
    }
  }
  return d;
}

std::vector<std::string> Words(const Drawn& d) {
  std::vector<std::string> w;
  for (const DxfText* t : d.texts) w.push_back(t->m_strText.str());
  return w;
}

// A rectangle 6 m wide and 6 m high on an item, 100 units a metre, text 40.
struct Fixture {
  CLiningItem item;
  CLiningRectangle sec;
  Fixture() {
    sec.m_pItem = &item;
    sec.m_fDrawScale = 100;
  }
};

// Six values a node, one component set at every node.
std::vector<double> States(int n, int component, double value) {
  std::vector<double> st(size_t(n + 1) * 6, 0.0);
  for (int i = 0; i <= n; ++i) st[size_t(i) * 6 + size_t(component)] = value;
  return st;
}

}  // namespace

// Each arrow starts f beyond its point and ends on it; the value stands by
// the chosen arrow's tail, 0.1f off the line where its letters stand up to,
// level along a level line, upright along a vertical one (either way it runs)
// and along the line otherwise.
TEST(SectionDrawing, DimensionArrowsAndValue) {
  const struct {
    float x1, y1, x2, y2;
    int flag;
    float tx, ty, angle;
  } cases[] = {
      {0, 0, 100, 0, 1, -80, 8, 0},
      {0, 0, 100, 0, 0, 180, 8, 0},
      {0, 0, 0, 100, 0, -8, 180, 90},
      {0, 100, 0, 0, 1, -8, 180, 90},
      {0, 0, 60, 80, 1, -48 - 6.4f, -64 + 4.8f, 53.130100f},
  };
  Fixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x2 + c.y2 * 10 + c.flag);
    CBase_SGT canvas;
    ASSERT_EQ(f.sec.DrawDimension(&canvas, c.x1, c.y1, c.x2, c.y2, 0.6, 80, 40, c.flag), 0);
    const Drawn d = Read(canvas);
    ASSERT_EQ(d.lines.size(), 2u);
    const float len = std::hypot(c.x2 - c.x1, c.y2 - c.y1), ux = (c.x2 - c.x1) / len, uy = (c.y2 - c.y1) / len;
    EXPECT_NEAR(d.lines[0]->m_fX1, c.x1 - 80 * ux, 1e-3);
    EXPECT_NEAR(d.lines[0]->m_fY1, c.y1 - 80 * uy, 1e-3);
    EXPECT_FLOAT_EQ(d.lines[0]->m_fX2, c.x1);
    EXPECT_NEAR(d.lines[1]->m_fX1, c.x2 + 80 * ux, 1e-3);
    EXPECT_FLOAT_EQ(d.lines[1]->m_fY2, c.y2);
    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.texts[0]->m_strText.str(), "0.600");
    EXPECT_NEAR(d.texts[0]->m_fX, c.tx, 1e-3);
    EXPECT_NEAR(d.texts[0]->m_fY, c.ty, 1e-3);
    EXPECT_NEAR(d.texts[0]->m_fAngle, c.angle, 1e-3);
    EXPECT_FLOAT_EQ(d.texts[0]->m_fHeight, 40);
  }
  EXPECT_EQ(f.sec.DrawDimension(nullptr, 0, 0, 1, 0, 1, 1, 1, 1), -1);
}

// A load longer than the section is high (6 m) starts half the height short
// of its end, with a break mark there: a stroke of a fifth of the value at
// 25° to the arrow and one of twice that back along it; without both
// placement flags, or short enough, it is drawn whole.
TEST(SectionDrawing, LongLoadArrowStartsBeyondTheSectionWithABreakMark) {
  const struct {
    float value;
    int place, allowed;
    bool moved;
  } cases[] = {{10, 1, 1, true}, {10, 1, 0, false}, {10, 0, 1, false}, {6, 1, 1, false}};
  Fixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.place) + std::to_string(c.allowed));
    CBase_SGT canvas;
    ASSERT_EQ(f.sec.DrawLoadArrow(&canvas, 0, 0, c.value, 90, 40, 100, 1, c.place, c.allowed), 0);
    const Drawn d = Read(canvas);
    ASSERT_EQ(d.lines.size(), c.moved ? 3u : 1u);
    const float start = c.moved ? c.value - 3 : 0;
    EXPECT_NEAR(d.lines[0]->m_fY1, start * 100, 1e-2);
    EXPECT_NEAR(d.lines[0]->m_fY2, c.value * 100, 1e-2);
    if (c.moved) {
      const double m = c.value / 5 * 100, bx = m * std::cos(115 * kRad), by = start * 100 + m * std::sin(115 * kRad);
      EXPECT_NEAR(d.lines[1]->m_fX2, bx, 1e-2);
      EXPECT_NEAR(d.lines[1]->m_fY2, by, 1e-2);
      EXPECT_NEAR(d.lines[2]->m_fY2, by - 2 * m, 1e-2);
    }
    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.texts[0]->m_strText.str(), c.value == 6 ? "6.000" : "10.000");
    // At the drawn arrow's middle, set aside by two heights across and one up.
    EXPECT_NEAR(d.texts[0]->m_fX, 80, 1e-2);
    EXPECT_NEAR(d.texts[0]->m_fY, (start + c.value) / 2 * 100 + 40, 1e-2);
    EXPECT_FLOAT_EQ(d.texts[0]->m_fAngle, 90);
  }
}

// The crown's grout reaches no further than the arch does: a grouting angle
// of 60° over an arch of 30° a side draws 60°..120°, arrows every 18° and one
// at the end, the value 2T left of the centre and 1.5T under the arc's top;
// nothing for a pressure below 0.001.
TEST(SectionDrawing, CrownGroutingStaysOnTheArch) {
  const struct {
    float angle, pressure;
    int arrows;
    float from, to;
  } cases[] = {{60, 20, 5, 60, 120}, {20, 20, 4, 70, 110}, {60, 0.0005f, 0, 0, 0}, {0.005f, 20, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.angle) + " " + std::to_string(c.pressure));
    Fixture f;
    f.item.m_Loads.m_fGroutAngle = c.angle, f.item.m_Loads.m_fCrownGrout = c.pressure;
    f.sec.m_fLoadScale = 5;  // 20 kPa drawn 1 m out
    CBase_SGT canvas;
    ASSERT_EQ(f.sec.DrawCrownGrouting(&canvas, 0, 1, 4, 30, 30, 1), 0);
    const Drawn d = Read(canvas);
    if (!c.arrows) {
      EXPECT_EQ(canvas.m_pHead, nullptr);
      continue;
    }
    ASSERT_EQ(d.arcs.size(), 1u);
    EXPECT_FLOAT_EQ(d.arcs[0]->m_fA1, c.from);
    EXPECT_FLOAT_EQ(d.arcs[0]->m_fA2, c.to);
    EXPECT_NEAR(d.arcs[0]->m_fR, 500, 1e-3);
    ASSERT_EQ(int(d.lines.size()), c.arrows);
    const DxfLine* last = d.lines.back();
    EXPECT_NEAR(std::atan2(last->m_fY2 - 100, last->m_fX2) / kRad, c.to, 1e-3);
    EXPECT_NEAR(std::hypot(last->m_fX2, last->m_fY2 - 100), 400, 1e-2);
    EXPECT_EQ(canvas.m_pHead->m_nColor, 3);
    ASSERT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.texts[0]->m_strText.str(), "20.0");
    EXPECT_FLOAT_EQ(d.texts[0]->m_fX, -80);
    EXPECT_FLOAT_EQ(d.texts[0]->m_fY, 600 - 60);
  }
}

// The other parts' grout runs under its arc; the roof's from the start
// distance on, every three text heights and at the end.
TEST(SectionDrawing, OtherAndRoofGrouting) {
  Fixture f;
  f.item.m_Loads.m_fOtherGrout = 10, f.item.m_Loads.m_fCrownGrout = 20, f.item.m_Loads.m_fRoofGroutStart = 0.5f;
  CBase_SGT arc;
  f.sec.DrawOtherGrouting(&arc, 0, 5, 5, 40, 20, 1);
  Drawn d = Read(arc);
  ASSERT_EQ(d.arcs.size(), 1u);
  EXPECT_FLOAT_EQ(d.arcs[0]->m_fA1, 230);
  EXPECT_FLOAT_EQ(d.arcs[0]->m_fA2, 290);
  EXPECT_EQ(d.lines.size(), 5u);  // 230, 248, 266, 284 and 290
  ASSERT_EQ(d.texts.size(), 1u);
  // At one place, just under the section's lowest point.
  EXPECT_FLOAT_EQ(d.texts[0]->m_fX, -80);
  EXPECT_FLOAT_EQ(d.texts[0]->m_fY, -60);

  CBase_SGT roof;
  f.sec.DrawRoofGrouting(&roof, 6, 2.3f);
  d = Read(roof);
  // A line at 6.2 m over ±1.8 m, arrows at −1.8, −0.6, 0.6 and the end 1.8.
  ASSERT_EQ(d.lines.size(), 5u);
  EXPECT_NEAR(d.lines[0]->m_fY1, 620, 1e-3);
  EXPECT_NEAR(d.lines[0]->m_fX1, -180, 1e-3);
  EXPECT_NEAR(d.lines[2]->m_fX1, -60, 1e-3);
  EXPECT_NEAR(d.lines[4]->m_fX1, 180, 1e-3);
  EXPECT_NEAR(d.lines[4]->m_fY2, 600, 1e-3);
  CBase_SGT none;
  f.sec.DrawRoofGrouting(&none, 6, 0.5f);
  EXPECT_EQ(none.m_pHead, nullptr);
}

// Equal thicknesses give true arcs at the axis radius ± t/2; a tapered member
// its steps as strokes from t0/2 to t1/2 off the axis.
TEST(SectionDrawing, ArcMemberFaces) {
  CBase_SGT even;
  CLiningSection::DrawArcMember(&even, 0, 0, 500, 0, float(kRad * 90), 60, 60, 50, 0);
  Drawn d = Read(even);
  ASSERT_EQ(d.arcs.size(), 2u);
  EXPECT_TRUE(d.lines.empty());
  EXPECT_FLOAT_EQ(d.arcs[0]->m_fR + d.arcs[1]->m_fR, 1000);
  EXPECT_NEAR(std::fabs(d.arcs[0]->m_fR - d.arcs[1]->m_fR), 60, 1e-3);
  EXPECT_NEAR(d.arcs[0]->m_fA2, 90, 1e-3);

  CBase_SGT tapered;
  CLiningSection::DrawArcMember(&tapered, 0, 0, 500, 0, float(kRad * 90), 40, 80, 50, 2);
  d = Read(tapered);
  ASSERT_EQ(d.lines.size(), 50u);
  EXPECT_NEAR(d.lines.front()->m_fX1, 520, 1e-2);
  EXPECT_NEAR(d.lines.back()->m_fY2, 540, 1e-2);
  for (size_t i = 1; i < d.lines.size(); ++i) EXPECT_FLOAT_EQ(d.lines[i]->m_fX1, d.lines[i - 1]->m_fX2);
}

// Node i stands at e − i·(e − d)/n; the shear turns without the sign flag,
// the rotation is told in degrees, the rock never pulls (a negative V draws
// on the axis, told 0), and each mode begins, tells and closes as its own;
// the line is one polyline, a continued one running on from the line before.
TEST(SectionDrawing, ArcValuesByKindAndMode) {
  const int n = 2;
  const struct {
    int kind, component;
    double value;
    int sign, mode;
    double ordinate;  // m, outwards
    std::vector<std::string> told;
  } cases[] = {
      {2, kM, 10, 1, 0, -0.05, {"10.0", "10.0"}},
      {1, kQ, 10, 0, 1, 0.05, {"-10.0", "-10.0"}},
      {5, kW, 0.01, 1, 2, -0.01 * 57.295776 / 20, {"0.573"}},
      {6, kV, -0.001, 1, 5, 0, {"0.000"}},
      {6, kV, 0.001, 1, 3, 500 * 1.0 / 100, {}},
      {4, kV, 0.002, 1, 4, 0.4, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " mode " + std::to_string(c.mode));
    Fixture f;
    const auto p = f.sec.GetMemberParams(c.kind);
    const std::vector<double> st = States(n, c.component, c.value);
    CBase_SGT canvas;
    const bool fresh = c.mode == 0 || c.mode == 2, closed = c.mode == 0 || c.mode == 4;
    f.sec.LinePoint(&canvas, true, -1000, -1000);
    ASSERT_EQ(f.sec.DrawArcValues(&canvas, c.kind, n, st.data() + p.component, 0, 0, 4, 0, 90, p.scale, 500, c.sign,
                                  p.side, c.mode),
              0);
    f.sec.EndDiagramLine();
    const Drawn d = Read(canvas);
    ASSERT_EQ(d.plines.size(), 1u);
    const std::vector<Point>& v = d.plines[0];
    ASSERT_EQ(v.size(), size_t(n + 1 + (fresh ? 0 : 1) + (closed ? 1 : 0)));
    const size_t first = fresh ? 0 : 1;
    EXPECT_NEAR(v[first].x, 0, 1e-2);
    EXPECT_NEAR(v[first].y, (4 + c.ordinate) * 100, 1e-2);
    EXPECT_NEAR(v[first + 1].x, (4 + c.ordinate) * 100 * std::cos(45 * kRad), 1e-2);
    EXPECT_EQ(Words(d), c.told);
    if (!d.texts.empty()) {
      EXPECT_FLOAT_EQ(d.texts[0]->m_fX, float(v[first].x) - 80);
      EXPECT_FLOAT_EQ(d.texts[0]->m_fY, float(v[first].y) + (c.ordinate >= 0 ? 80 : -80));
    }
    if (closed) {
      EXPECT_NEAR(v.back().x, 400, 1e-2);
      EXPECT_NEAR(v.back().y, 0, 1e-2);
    }
  }
  Fixture f;
  EXPECT_EQ(f.sec.DrawArcValues(nullptr, 0, 2, nullptr, 0, 0, 1, 0, 90, 1, 1, 1, 1, 0), -1);
}

// Along a wall the left half (sign set) stands at −x; a new closed diagram
// rises from the axis at the foot and returns to it at the top; values a
// height right of their point or five left of it.
TEST(SectionDrawing, StraightValuesMirrorAndTell) {
  Fixture f;
  const std::vector<double> st = States(2, kN, 100);
  CBase_SGT canvas;
  f.sec.DrawStraightValues(&canvas, 0, 2, st.data() + kN, 3, 0, 4, 0.01, 0, 1, 1, 0);
  f.sec.EndDiagramLine();
  const Drawn d = Read(canvas);
  ASSERT_EQ(d.plines.size(), 1u);
  const std::vector<Point>& v = d.plines[0];
  ASSERT_EQ(v.size(), 5u);
  EXPECT_NEAR(v[0].x, -300, 1e-2);
  EXPECT_NEAR(v[0].y, 0, 1e-2);
  EXPECT_NEAR(v[1].x, -400, 1e-2);
  EXPECT_NEAR(v[2].y, 200, 1e-2);
  EXPECT_NEAR(v[4].x, -300, 1e-2);
  EXPECT_NEAR(v[4].y, 400, 1e-2);
  ASSERT_EQ(Words(d), (std::vector<std::string>{"100.0", "100.0"}));
  EXPECT_FLOAT_EQ(d.texts[0]->m_fX, -400 - 200);
  // Carrying a line on (mode 1) it tells nothing and neither begins nor closes.
  CBase_SGT carried;
  f.sec.LinePoint(&carried, true, 0, 0);
  f.sec.DrawStraightValues(&carried, 0, 2, st.data() + kN, 3, 0, 4, 0.01, 0, 1, 1, 1);
  f.sec.EndDiagramLine();
  const Drawn e = Read(carried);
  EXPECT_TRUE(e.texts.empty());
  ASSERT_EQ(e.plines.size(), 1u);
  EXPECT_EQ(e.plines[0].size(), 4u);
}

// The displaced axis: V along the radius and U along the member (counter-
// clockwise with direction 0, clockwise with 1), both times the scale, told
// in mm 3T left and 2T under the point; a wall's at ±(x + V).
TEST(SectionDrawing, DeformedArcAndWall) {
  Fixture f;
  std::vector<double> st(3 * 6, 0.0);
  for (int i = 0; i < 3; ++i) st[size_t(i) * 6 + kU] = 0.001, st[size_t(i) * 6 + kV] = 0.002;
  CBase_SGT arc;
  f.sec.DrawArcDeformation(&arc, st.data() + kU, 2, 0, 0, 4, 90, 0, 100, 0, 2);
  // The wall runs on from the arc's line, without values.
  f.sec.DrawStraightDeformation(&arc, st.data() + kU, 2, 3, 1, 4, 100, 1, 3);
  f.sec.EndDiagramLine();
  Drawn d = Read(arc);
  ASSERT_EQ(d.plines.size(), 1u);
  const std::vector<Point>& v = d.plines[0];
  ASSERT_EQ(v.size(), 6u);
  // Node 0 at 0°, moved 0.2 m out and 0.1 m on towards 90°.
  EXPECT_NEAR(v[0].x, 420, 1e-2);
  EXPECT_NEAR(v[0].y, 10, 1e-2);
  EXPECT_NEAR(v[4].x, -320, 1e-2);
  EXPECT_NEAR(v[5].y, 510, 1e-2);
  ASSERT_EQ(Words(d), (std::vector<std::string>{"(1.00, 2.00)"}));
  EXPECT_FLOAT_EQ(d.texts[0]->m_fX, 420 - 120);
  EXPECT_FLOAT_EQ(d.texts[0]->m_fY, 10 - 80);
  CBase_SGT clockwise;
  f.sec.DrawArcDeformation(&clockwise, st.data() + kU, 2, 0, 0, 4, 90, 0, 100, 1, 2);
  f.sec.EndDiagramLine();
  EXPECT_NEAR(Read(clockwise).plines.at(0)[0].y, -10, 1e-2);
}

// The supports as their kinds draw them, set into the figure at the foot
// and turned along it.
TEST(SectionDrawing, SupportSymbolsByKind) {
  const struct {
    int kind, circles;
  } cases[] = {{0, 1}, {1, 0}, {2, 0}, {7, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    CBase_SGT canvas;
    ASSERT_EQ(CLiningSection::DrawSupportSymbol(&canvas, c.kind, 100, 0, 100, 60, 1, 10, -1), 0);
    const Drawn d = Read(canvas);
    EXPECT_EQ(d.circles, c.circles);
    ASSERT_FALSE(d.lines.empty());
    // Every stroke lies on the foot's left (the base line turned to 90°: x ≤ 100).
    for (const DxfLine* l : d.lines) EXPECT_LE(std::max(l->m_fX1, l->m_fX2), 100 + 1e-2);
    if (c.kind == 1) {
      // The fixed support's ground reaches c past both ends.
      EXPECT_NEAR(d.lines[0]->m_fY1, -10, 1e-2);
      EXPECT_NEAR(d.lines[0]->m_fY2, 70, 1e-2);
    }
  }
}

// The shapes' grout values stand where the section's pieces put them: the
// crown's 2T left of its arc's centre and 1.5T under the arc's top, the other
// parts' (where a shape draws them round its invert) at one place just under
// the section's lowest point, whatever the pressure and the load scale. The
// open horseshoe and the high-wall arch (10, 11) draw their side arches' grout
// themselves, but their crown's is the section's piece: its value once stood
// half a text height over the arc.
TEST(SectionDrawing, ShapesWriteTheirGroutValuesWhereThePiecesPutThem) {
  const struct {
    int type;
    bool other;
  } cases[] = {{5, true}, {7, true}, {9, false}, {8, false}, {10, false}, {11, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    CLiningItem item;
    item.m_nSectionType = c.type;
    item.m_Loads.m_fCrownGrout = 20, item.m_Loads.m_fGroutAngle = 30, item.m_Loads.m_fOtherGrout = 15;
    CLiningSection& sec = *item.GetSection();
    sec.m_fDrawScale = 100, sec.m_fLoadScale = 7;
    CBase_SGT canvas;
    sec.DrawShapeLoads(&canvas);
    const Drawn d = Read(canvas);
    const DxfText *crown = nullptr, *other = nullptr;
    for (const DxfText* t : d.texts) {
      if (t->m_strText.str() == "20.0") crown = t;
      if (t->m_strText.str() == "15.0") other = t;
    }
    ASSERT_NE(crown, nullptr);
    // The crown's arc is the first one drawn round a centre on the axis.
    const DxfArc* arc = nullptr;
    for (const DxfArc* a : d.arcs)
      if (std::fabs(a->m_fCX) < 1e-3 && a->m_fA1 < 90 && a->m_fA2 > 90) {
        arc = a;
        break;
      }
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(crown->m_fX, -80, 1e-3);
    EXPECT_NEAR(crown->m_fY, arc->m_fCY + arc->m_fR - 60, 1e-2);
    if (c.other) {
      ASSERT_NE(other, nullptr);
      EXPECT_FLOAT_EQ(other->m_fX, -80);
      EXPECT_FLOAT_EQ(other->m_fY, -60);
    }
  }
}

// A member's bar areas stand by its side code only in the figure of bar
// areas: the first value over a floor, inside a wall (turned along it), under
// the crown; an unknown code places them as a floor's; a symmetric design
// writes one value.
TEST(SectionDrawing, MemberValuesBySide) {
  const struct {
    int side;
    float x1, y1, x2, y2, angle;
  } cases[] = {
      {0, 0, 8, 0, -48, 10},  {1, 48, 0, -8, 0, 80},  {2, 0, -48, 0, 8, 10},
      {3, -8, 0, 48, 0, 80},  {7, 0, 8, 0, -48, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    Fixture f;
    CBase_SGT bare;
    EXPECT_EQ(f.sec.DrawMemberValues(&bare, c.side, 12.34f, 5.6f, 1, 2, 40, 10), 1);
    EXPECT_EQ(bare.m_pHead, nullptr);
    f.sec.m_nOutlineDrawn = 1;
    f.item.m_Reinforcement.m_bSymmetric = 0;
    CBase_SGT canvas;
    ASSERT_EQ(f.sec.DrawMemberValues(&canvas, c.side, 12.34f, 5.6f, 1, 2, 40, 10), 0);
    const Drawn d = Read(canvas);
    ASSERT_EQ(Words(d), (std::vector<std::string>{"12.3", "5.6"}));
    EXPECT_FLOAT_EQ(d.texts[0]->m_fX, 100 + c.x1);
    EXPECT_FLOAT_EQ(d.texts[0]->m_fY, 200 + c.y1);
    EXPECT_FLOAT_EQ(d.texts[1]->m_fX, 100 + c.x2);
    EXPECT_FLOAT_EQ(d.texts[1]->m_fY, 200 + c.y2);
    EXPECT_FLOAT_EQ(d.texts[0]->m_fAngle, c.angle);
    f.item.m_Reinforcement.m_bSymmetric = 1;
    CBase_SGT one;
    f.sec.DrawMemberValues(&one, c.side, 12.34f, 5.6f, 1, 2, 40, 10);
    EXPECT_EQ(Words(Read(one)), (std::vector<std::string>{"12.3"}));
  }
}

// Each diagram kind reads its state component at its own scale and side; a
// kind no diagram has (a figure asked for one more than there are) reads the
// first component at the plain scale instead of a setting past the kinds'.
TEST(SectionDrawing, DiagramKindsTheirComponentScaleAndSide) {
  Fixture f;
  for (int k = 0; k < 7; ++k) f.sec.m_fDiagScale[k] = 10.0f * float(k + 1);
  // The resistance lies on the normal displacement's side: six sides for seven kinds.
  for (int k = 0; k < 6; ++k) f.sec.m_nDiagSide[k] = k % 2;
  const struct {
    int kind, component;
    double scale;
    int side;
  } cases[] = {{0, 0, 0.1, 0}, {1, 1, 0.2, 1}, {2, 2, 0.3, 0}, {3, 3, 40, 1}, {4, 4, 50, 0},
               {5, 5, 3, 1},   {6, 4, 0.7, 0}, {7, 0, 1, 0},   {-1, 0, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const CLiningSection::MemberParams p = f.sec.GetMemberParams(c.kind);
    EXPECT_EQ(p.component, c.component);
    EXPECT_NEAR(p.scale, c.scale, 1e-6);
    EXPECT_EQ(p.side, c.side);
  }
}
