// The horseshoes' own figures read off the drawing: each half of a result
// diagram about the arcs' centres, the bar areas of the outline, the seismic
// bands. The states are made up, so every ordinate is known by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "item/LiningItem.h"
#include "item/lining_drawings.h"
#include "sections/LiningShapes.h"

using namespace lining;

namespace {

constexpr double kS = 100, kT = 40;
constexpr double kRad = 3.14159265358979 / 180;

struct Point {
  double x, y;
};

// The figures are drawn stroke by stroke as the pen goes: their lines are
// loose line pieces, each starting where the one before ended unless the pen
// was moved.
struct Drawn {
  std::vector<const DxfLine*> strokes;  // colour 3, in drawing order
  std::vector<const DxfText*> texts;    // colour 3
  int polylines = 0;                    // colour 3
  // The pen's path when it never left the paper: the first stroke's start and every stroke's end.
  std::vector<Point> Path() const {
    std::vector<Point> p;
    for (const DxfLine* l : strokes) {
      if (p.empty()) p.push_back({l->m_fX1, l->m_fY1});
      EXPECT_TRUE(p.back().x == l->m_fX1 && p.back().y == l->m_fY1) << "a stroke off the path at " << p.size();
      p.push_back({l->m_fX2, l->m_fY2});
    }
    return p;
  }
};

Drawn Colour3(const CBase_SGT& c) {
  Drawn d;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != 3) continue;
    if (e->m_nType == DXF_LINE) d.strokes.push_back(static_cast<const DxfLine*>(e));
    if (e->m_nType == DXF_POLYLINE) ++d.polylines;
    if (e->m_nType == DXF_TEXT) d.texts.push_back(static_cast<const DxfText*>(e));
  }
  return d;
}

int Count(const Drawn& d, const std::string& text) {
  return int(std::count_if(d.texts.begin(), d.texts.end(), [&](const DxfText* t) { return t->m_strText.str() == text; }));
}

// One value of one component at every node of the three members.
std::vector<double> States(int n, int component, double value) {
  std::vector<double> st(size_t(3 * (n + 1) * 6), 0.0);
  for (size_t i = 0; i < st.size(); i += 6) st[i + size_t(component)] = value;
  return st;
}

}  // namespace

// Each half is one line from the invert's (or the floor's) middle over the
// side arch to the crown's vertex, returning to the axis at the two joints;
// the invert's middle and the vertex are told by the left half alone, the
// shear and the rotation read with the other sign on the right half, and the
// rock resistance is k·v in kPa laid off towards the rock.
TEST(HorseshoeDrawings, ResultDiagramHalvesFollowTheArcs) {
  const int n = 4;
  const struct {
    int type, kind, component;
    double value;
    const char *left, *right;
    double ordinate;  // m, towards the rock
  } cases[] = {
      {9, 2, kM, 10, "10.0", "10.0", -10 * 0.5 / 100},
      {9, 1, kQ, 5, "5.0", "-5.0", -5 * 0.5 / 100},
      {9, 6, kV, 0.001, "500.000", "500.000", 500 * 1.0 / 100},
      {8, 2, kM, 10, "10.0", "10.0", -10 * 0.5 / 100},
      {8, 6, kV, -0.001, "0.000", "0.000", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " kind " + std::to_string(c.kind));
    CLiningItem item;
    item.m_nSectionType = c.type;
    CLiningSection& sec = *item.GetSection();
    sec.m_fDrawScale = float(kS);
    const std::vector<double> st = States(n, c.component, c.value);
    for (int half : {1, 0}) {
      SCOPED_TRACE(half);
      CBase_SGT canvas;
      PrepareDrawing(canvas);
      ASSERT_EQ(sec.DrawResultDiagram(&canvas, c.kind, n, st.data(), half), 0);
      const Drawn d = Colour3(canvas);
      EXPECT_EQ(d.polylines, 0);
      const std::vector<Point> v = d.Path();
      ASSERT_EQ(v.size(), size_t(3 * n + 5));
      // The shear and the rotation turn with the chain: on the right half the other way.
      const double sg = half ? -1 : 1, e = !half && (c.kind == 1 || c.kind == 5) ? -c.ordinate : c.ordinate;
      double bottomY, jointX, jointY, springX, springY, xs, ys, R2, a2, yc, R3;
      if (c.type == 9) {
        const auto& h = dynamic_cast<const CLiningHorseshoe&>(sec);
        const double R1 = 9, a1 = 15 * kRad;
        a2 = 30 * kRad, R2 = 9, R3 = h.GetCrownRadius(), xs = 5.46486, ys = 4.80667, yc = 2.76565;
        bottomY = -e, jointX = sg * R1 * std::sin(a1), jointY = R1 * (1 - std::cos(a1));
        springX = sg * 3.53514, springY = ys;
        // The invert's last node lies on its own radius.
        EXPECT_NEAR(v[size_t(n)].x, sg * (R1 + e) * std::sin(a1) * kS, 0.02);
        EXPECT_NEAR(v[size_t(n)].y, (R1 - (R1 + e) * std::cos(a1)) * kS, 0.02);
      } else {
        const auto& f = dynamic_cast<const CLiningHorseshoeFlat&>(sec);
        a2 = 30 * kRad, R2 = 6, R3 = 3.5, xs = 2.61926, ys = 3, yc = 2.09413;
        bottomY = -e, jointX = sg * f.GetFloorHalfWidth(), jointY = 0;
        springX = sg * 3.38074, springY = ys;
        // The floor's ordinates stand straight under or over its nodes.
        EXPECT_NEAR(v[size_t(n)].x, jointX * kS, 0.02);
        EXPECT_NEAR(v[size_t(n)].y, -e * kS, 0.02);
      }
      EXPECT_NEAR(v[0].x, 0, 0.02);
      EXPECT_NEAR(v[0].y, bottomY * kS, 0.02);
      EXPECT_NEAR(v[size_t(n + 1)].x, jointX * kS, 0.02) << "back on the axis at the foot";
      EXPECT_NEAR(v[size_t(n + 1)].y, jointY * kS, 0.02);
      // The side arch's first node at its foot, on the radius through it.
      const double phi = 90 * kRad - a2;
      EXPECT_NEAR(v[size_t(n + 2)].x, sg * ((R2 + e) * std::sin(phi) - xs) * kS, 0.05);
      EXPECT_NEAR(v[size_t(n + 2)].y, (ys - (R2 + e) * std::cos(phi)) * kS, 0.05);
      EXPECT_NEAR(v[size_t(2 * n + 3)].x, springX * kS, 0.05) << "back on the axis at the springing";
      EXPECT_NEAR(v[size_t(2 * n + 3)].y, springY * kS, 0.05);
      EXPECT_NEAR(v.back().x, 0, 0.02);
      EXPECT_NEAR(v.back().y, (yc + R3 + e) * kS, 0.05) << "the vertex";
      // Left: invert or floor at both ends, side arch at both, crown at both; right: no centre-line values.
      EXPECT_EQ(Count(d, half ? c.left : c.right), half ? 6 : 4);
      EXPECT_EQ(int(d.texts.size()), half ? 6 : 4);
    }
  }
}

// The outline writes each member's two bar areas only on the figure of the
// results: the invert's (or floor's) under the centre line at the bottom, the
// crown's at its vertex, both thirty units high, and each side arch's at the
// middle of its axis, turned along it.
TEST(HorseshoeDrawings, OutlineTellsBarAreasOnTheResultFigureAlone) {
  for (int type : {8, 9}) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    CLiningSection& sec = *item.GetSection();
    // The scale the sketch sets, which the areas are written at too.
    CFRect ext;
    sec.GetExtent(ext);
    const double S = 1000 / std::max(ext.Width(), ext.Height());
    sec.m_fDrawScale = float(S);
    for (int k = 0; k < 6; ++k) sec.m_fMemberAs[k] = float(100 * (k + 1));
    item.m_Reinforcement.m_bSymmetric = 0;
    double xs, ys, R2, top;
    if (type == 9) {
      xs = 5.46486, ys = 4.80667, R2 = 9, top = 6.84768;
    } else {
      xs = 2.61926, ys = 3, R2 = 6, top = 5.59413;
    }
    for (int figure : {0, 1}) {
      sec.m_nOutlineDrawn = figure;
      CBase_SGT canvas;
      PrepareDrawing(canvas);
      ASSERT_EQ(sec.DrawOutline(&canvas), 0);
      std::vector<const DxfText*> texts;
      for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
        if (e->m_nType == DXF_TEXT) texts.push_back(static_cast<const DxfText*>(e));
      if (!figure) {
        EXPECT_TRUE(texts.empty()) << "no areas on the sketch";
        continue;
      }
      ASSERT_EQ(texts.size(), 8u);
      auto at = [&](const char* text, double x, double y, double h, double angle) {
        return std::count_if(texts.begin(), texts.end(), [&](const DxfText* t) {
          return t->m_strText.str() == text && std::fabs(t->m_fX - x) < 0.05 && std::fabs(t->m_fY - y) < 0.05 &&
                 std::fabs(t->m_fHeight - h) < 1e-3 && std::fabs(t->m_fAngle - angle) < 1e-3;
        });
      };
      EXPECT_EQ(at("100.0", 0, 0.2 * 30, 30, 0), 1) << "the bottom's inner face above";
      EXPECT_EQ(at("200.0", 0, -1.2 * 30, 30, 0), 1);
      EXPECT_EQ(at("500.0", 0, top * S - 1.2 * 30, 30, 0), 1) << "the vertex's inner face below";
      EXPECT_EQ(at("600.0", 0, top * S + 0.2 * 30, 30, 0), 1);
      const double mx = (xs - R2 * std::cos(15 * kRad)) * S, my = (ys - R2 * std::sin(15 * kRad)) * S;
      EXPECT_EQ(at("300.0", mx + 1.2 * kT, my, kT, 90 - 15), 1) << "the left side arch's inner face";
      EXPECT_EQ(at("400.0", mx - 0.2 * kT, my, kT, 90 - 15), 1);
      EXPECT_EQ(at("300.0", -mx - 0.2 * kT, my, kT, 90 + 15), 1) << "the right side arch's inner face";
      EXPECT_EQ(at("400.0", -mx + 1.2 * kT, my, kT, 90 + 15), 1);
    }
  }
}

// The horseshoe's seismic bands stand about the arcs' centres, the thickest
// member's at the engineer's fraction of the invert's half chord; the invert's
// value is told by the left half, the side arch's at its middle node and the
// crown's at its springing on each half, at its vertex by the left half.
TEST(HorseshoeDrawings, SeismicBandsOfTheHorseshoe) {
  const int n = 4;
  CLiningItem item;
  item.m_nSectionType = 9;
  auto& h = dynamic_cast<CLiningHorseshoe&>(*item.GetSection());
  h.m_fDrawScale = float(kS);
  h.m_fSeismicStress[2] = 200;
  h.m_fCrownThickness = 0.4f;
  const double B = 9 * std::sin(15 * kRad), ratio = h.m_fDiagScale[2];
  const double V = 0.6 * 0.6 * 200 / 4, f = B * ratio / V;
  for (int half : {1, 0}) {
    SCOPED_TRACE(half);
    CBase_SGT canvas;
    PrepareDrawing(canvas);
    EXPECT_EQ(h.DrawSeismicDiagram(&canvas, 2, n, half), 1);
    const Drawn d = Colour3(canvas);
    EXPECT_EQ(d.polylines, 0);
    // The invert's n strokes and one back to the axis, the side arch's one
    // from there, n and one to the springing, the crown's n + 1 from it.
    const auto& l = d.strokes;
    ASSERT_EQ(l.size(), size_t(3 * n + 4)) << "invert, side arch, crown";
    const double sg = half ? -1 : 1;
    EXPECT_NEAR(l[0]->m_fY1, (9 - (9 + V * f)) * kS, 0.02) << "the band under the invert's middle";
    EXPECT_NEAR(l[size_t(n)]->m_fX2, sg * B * kS, 0.02);
    EXPECT_NEAR(l[size_t(n + 1)]->m_fX1, sg * B * kS, 0.02) << "from the invert's end";
    EXPECT_NEAR(l[size_t(n + 1)]->m_fY1, 9 * (1 - std::cos(15 * kRad)) * kS, 0.02);
    const double vertex = 0.4 * 0.4 * 200 / 4;
    EXPECT_NEAR(l.back()->m_fY2, (2.76565 + h.GetCrownRadius() + vertex * f) * kS, 0.05) << "the vertex's thinner band";
    EXPECT_EQ(Count(d, "18.00"), half ? 3 : 2);
    EXPECT_EQ(Count(d, "8.00"), half ? 1 : 0);
  }
}

// The flat floor's grout: upright arrows from the line under the floor up to
// its outer face, three text heights apart from its left end and one more at
// its right end, so a floor narrower than a step still has its two.
TEST(HorseshoeDrawings, FlatFloorGroutArrowsStandThreeTextHeightsApart) {
  const struct {
    float sideAngle;
    int arrows;
  } cases[] = {{30, 6}, {60, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sideAngle);
    CLiningItem item;
    item.m_nSectionType = 8;
    item.m_Loads.m_fCrownGrout = 0;
    item.m_Loads.m_fOtherGrout = 50;
    auto& f = dynamic_cast<CLiningHorseshoeFlat&>(*item.GetSection());
    f.m_fSideAngle = c.sideAngle;
    f.m_fDrawScale = float(kS);
    CBase_SGT canvas;
    PrepareDrawing(canvas);
    EXPECT_EQ(f.DrawShapeLoads(&canvas), 0);
    const double Lf = f.GetFloorHalfWidth(), face = -f.m_fFloorThickness / 2 * kS, under = face - 0.5 * kS;
    std::vector<double> xs;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 3 || e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (l->m_fX1 == l->m_fX2 && std::fabs(l->m_fY1 - under) < 0.01 && std::fabs(l->m_fY2 - face) < 0.01)
        xs.push_back(l->m_fX1);
    }
    ASSERT_EQ(int(xs.size()), c.arrows);
    EXPECT_NEAR(xs.front(), -Lf * kS, 0.01);
    EXPECT_NEAR(xs.back(), Lf * kS, 0.01) << "the last at the floor's end";
    if (c.arrows > 2) {
      EXPECT_NEAR(xs[1] - xs[0], 3 * kT, 0.01);
    }
  }
}
