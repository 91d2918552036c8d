// The drawings of the arch on walls with corner fillets, read off the canvas.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "item/LiningItem.h"
#include "item/tests/run_with_sketch.h"
#include "item/lining_drawings.h"
#include "sections/LiningShapes.h"

using namespace lining;
namespace fs = std::filesystem;

namespace {

struct Folder {
  fs::path dir;
  Folder() {
    dir = fs::temp_directory_path() / ("fillet_" + std::to_string(::getpid()) + "_" + std::to_string(rand()));
    fs::create_directories(dir);
  }
  ~Folder() { fs::remove_all(dir); }
  std::string str() const { return dir.string() + "/"; }
};

struct Text {
  std::string text;
  float x, y, h, angle;
  int colour;
};
std::vector<Text> TextsOf(const CBase_SGT& c) {
  std::vector<Text> out;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      const auto* t = static_cast<const DxfText*>(e);
      out.push_back({t->m_strText.str(), t->m_fX, t->m_fY, t->m_fHeight, t->m_fAngle, e->m_nColor});
    }
  return out;
}

// The ends of the lines of a colour, drawing units.
std::vector<std::pair<float, float>> LineEnds(const CBase_SGT& c, int colour) {
  std::vector<std::pair<float, float>> out;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == colour && e->m_nType == DXF_LINE) {
      const auto* l = static_cast<const DxfLine*>(e);
      out.push_back({l->m_fX1, l->m_fY1});
      out.push_back({l->m_fX2, l->m_fY2});
    }
  return out;
}

std::string Printed(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

// A calculated default section, its drawing scale 100 units a metre.
struct Calculated {
  Folder work;
  CLiningItem item;
  CLiningArchWallFillet* w = nullptr;
  int n = 0;
  explicit Calculated(float otherGrout = 20) {
    item.m_nSectionType = 4;
    item.m_Loads.m_fOtherGrout = otherGrout;
    EXPECT_GE(CalculateInto(item, work.str(), "F"), 0);
    w = dynamic_cast<CLiningArchWallFillet*>(item.GetSection());
    w->m_fDrawScale = 100;
    n = item.m_nSegments;
  }
  const double* Node(int member, int i) const { return w->m_Result.Node(member, i); }
};

bool Near(float a, float b) { return std::fabs(a - b) < 0.02f; }

}  // namespace

// The outline figure tells each member's own bar areas beside it: the floor's
// on the centre line, each fillet's turned with it at its middle, each wall's
// half-way up and the crown's at its top. The sketch's outline tells none.
TEST(LiningFilletDrawing, OutlineFigureTellsEachMembersOwnBars) {
  Calculated run;
  run.item.m_Reinforcement.m_bSymmetric = 0;
  CLiningArchWallFillet& w = *run.w;
  for (int k = 0; k < 8; ++k) w.m_fMemberAs[k] = 100.0f + 10 * k;
  CBase_SGT figure;
  PrepareDrawing(figure);
  ASSERT_EQ(w.DrawOutlineFigure(&figure), 0);
  float cx = 0, cy = 0;
  w.GetCrownCentre(&cx, &cy);
  const double b = w.m_fFloorHalfWidth, r = w.m_fFilletRadius, wallY = (w.m_fFloorThick + w.m_fWallHeight) / 2;
  const float s = w.m_fDrawScale, T = w.m_fTextHeight;
  const struct {
    const char* what;
    double x, y;  // m
    float dx, dy;  // text heights, the inner value
    float h, angle;
    int pair;
  } cases[] = {{"floor", 0, 0, 0, 0.2f, 30, 0, 0},
               {"left fillet", -b - r / 2, 0.14 * r, 0, 0.2f, T, -45, 1},
               {"left wall", -b - r, wallY, 1.2f, 0, 30, 90, 2},
               {"crown", 0, cy + w.GetCrownRadius(), 0, -1.2f, 30, 0, 3},
               {"right wall", b + r, wallY, -0.2f, 0, 30, 90, 2},
               {"right fillet", b + r / 2, 0.14 * r, 0, 0.2f, T, 45, 1}};
  const std::vector<Text> texts = TextsOf(figure);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string inner = Printed("%.1f", w.m_fMemberAs[2 * c.pair]);
    const float x = float(c.x * s) + c.dx * c.h, y = float(c.y * s) + c.dy * c.h;
    const bool found = std::any_of(texts.begin(), texts.end(), [&](const Text& t) {
      return t.text == inner && Near(t.x, x) && Near(t.y, y) && t.h == c.h && Near(t.angle, c.angle);
    });
    EXPECT_TRUE(found) << inner << " at " << x << ", " << y;
  }
  int values = 0;
  for (const Text& t : texts) values += t.text.find('.') != std::string::npos && t.text.size() <= 6;
  EXPECT_EQ(values, 12) << "inner and outer areas of six labels";

  CBase_SGT sketch;
  PrepareDrawing(sketch);
  ASSERT_EQ(w.DrawSketch(&sketch), 0);
  for (const Text& t : TextsOf(sketch)) EXPECT_NE(t.text, "100.0") << "no bar areas in the sketch";
}

// The sketch's sizes: the floor's half width under it, the thicknesses, the
// fillet's radius from its centre at 225° set off by (2h, h), the wall height
// beside the wall, the crown's radius and angle about its centre.
TEST(LiningFilletDrawing, SketchTellsTheShapesSizes) {
  CLiningItem item;
  item.m_nSectionType = 4;
  auto& w = dynamic_cast<CLiningArchWallFillet&>(*item.GetSection());
  w.m_fFloorThick = 0.7f, w.m_fWallThick = 0.5f, w.m_fSpringThick = 0.9f, w.m_fCrownThick = 0.4f;
  w.m_fFilletRadius = 0.8f;
  CBase_SGT canvas;
  PrepareDrawing(canvas);
  const int depth = canvas.GetEnvDepth();
  ASSERT_EQ(w.DrawSketch(&canvas), 0);
  EXPECT_EQ(canvas.GetEnvDepth(), depth);
  const float s = w.m_fDrawScale, h = w.m_fTextHeight;
  std::vector<std::string> sizes;
  const Text* radius = nullptr;
  // The water's datum mark writes its levels in the same colour, larger.
  const auto texts = TextsOf(canvas);
  for (const Text& t : texts)
    if (t.colour == 4 && t.h <= h) {
      sizes.push_back(t.text);
      if (t.text == "0.800") radius = &t;
    }
  for (const char* want : {"3.000", "0.700", "0.800", "6.000", "0.500", "4.388", "0.900", "0.400", "60.0"})
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), std::string(want)), 1) << want;
  ASSERT_NE(radius, nullptr);
  // The middle of the arrow from (−b, r) along 225° over r.
  const double u = 225 * 3.1415927 / 180, b = w.m_fFloorHalfWidth, r = w.m_fFilletRadius;
  EXPECT_NEAR(radius->x, (-b + r * std::cos(u) / 2) * s + 2 * h, 0.05);
  EXPECT_NEAR(radius->y, (r + r * std::sin(u) / 2) * s + h, 0.05);
  EXPECT_FLOAT_EQ(radius->angle, 225);
  EXPECT_EQ(w.DrawSketch(nullptr), -1);
  EXPECT_EQ(w.DrawOutline(nullptr), -1);
  EXPECT_EQ(w.DrawCentreLine(nullptr, 1, 1), -1);
}

// The grouting of the other parts: nothing but the crown's below 0.001 kPa;
// from it on arrows under the floor, six onto each fillet and onto both
// walls, its value once. The crown's arrows stand every 18° and one at the
// end, which a step landing there does not draw twice.
TEST(LiningFilletDrawing, GroutingRoundTheFilletsAndOnceAtTheCrownsEnd) {
  const struct { float other; int filletArrows; int values; } cases[] = {{0, 0, 1}, {0.0009f, 0, 1}, {0.001f, 12, 2}, {50, 12, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.other);
    CLiningItem item;
    item.m_nSectionType = 4;
    item.m_Loads.m_fCrownGrout = 30, item.m_Loads.m_fGroutAngle = 45;
    item.m_Loads.m_fOtherGrout = c.other;
    auto& w = dynamic_cast<CLiningArchWallFillet&>(*item.GetSection());
    w.m_fDrawScale = 100;
    CBase_SGT canvas;
    PrepareDrawing(canvas);
    const int depth = canvas.GetEnvDepth();
    EXPECT_EQ(w.DrawShapeLoads(&canvas), 0);
    EXPECT_EQ(canvas.GetEnvDepth(), depth);
    float cx = 0, cy = 0;
    w.GetCrownCentre(&cx, &cy);
    const double s = 100, face = w.GetCrownRadius() + w.m_fCrownThick / 2, rho = w.m_fFilletRadius + w.m_fFloorThick / 2;
    int crown = 0, fillet = 0, arcs = 0;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      arcs += e->m_nType == DXF_ARC;
      if (e->m_nType != DXF_SOLID) continue;
      const auto* a = static_cast<const DxfSolid*>(e);
      crown += std::fabs(std::hypot(a->m_fX[0], a->m_fY[0] - cy * s) - face * s) < 0.05;
      for (double side : {-1.0, 1.0})
        fillet += std::fabs(std::hypot(a->m_fX[0] - side * w.m_fFloorHalfWidth * s, a->m_fY[0] - w.m_fFilletRadius * s) -
                            rho * s) < 0.05 && a->m_fY[0] < w.m_fFilletRadius * s + 0.05;
    }
    EXPECT_EQ(crown, 6) << "45° to 135° in 18° steps";
    // A fillet's end arrows stand on the floor's last and the wall's first.
    EXPECT_EQ(fillet, c.filletArrows ? c.filletArrows + 4 : 0);
    EXPECT_EQ(arcs, c.filletArrows ? 3 : 1);
    EXPECT_EQ(TextsOf(canvas).size(), size_t(c.values));
  }
  CLiningArchWallFillet w;
  EXPECT_EQ(w.DrawShapeLoads(nullptr), 0);
}

// Each half's result diagram tells its values where the shape's drawing puts
// them beside their ordinate points: the floor's centre once, each floor end,
// each wall's foot and top, the crown top once. The right half's shear reads
// with the other sign; the rock's resistance is never negative.
TEST(LiningFilletDrawing, ResultDiagramTellsItsValuesBesideTheirPoints) {
  Calculated run;
  const CLiningArchWallFillet& w = *run.w;
  const int n = run.n;
  const double* states = w.m_Result.states.data();
  const float h = w.m_fTextHeight;
  const float K[4] = {w.m_fFloorK, w.m_fFilletK, w.m_fWallK, w.m_fCrownK};
  const struct { int kind, half; } cases[] = {{2, 1}, {2, 0}, {1, 1}, {1, 0}, {6, 1}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " half " << c.half);
    CBase_SGT d;
    PrepareDrawing(d);
    ASSERT_EQ(w.DrawResultDiagram(&d, c.kind, n, states, c.half), 0);
    const auto ends = LineEnds(d, 3);
    const std::vector<Text> texts = TextsOf(d);
    const CLiningSection::MemberParams p = w.GetMemberParams(c.kind);
    auto value = [&](int m, int i) {
      double v = run.Node(m, i)[p.component];
      if (!c.half && (c.kind == 1 || c.kind == 5)) v = -v;
      // kPa, as the member tables print it and the figure's unit says.
      if (c.kind == 6) v = std::max(0.0, 1000.0 * v * K[m]);
      return v;
    };
    struct Want { int member, node; };
    std::vector<Want> wants = {{0, n}, {2, 0}, {2, n}};
    if (c.half) wants.insert(wants.end(), {{0, 0}, {3, n}});
    size_t told = 0;
    for (const Text& t : texts) told += t.colour == 3;
    EXPECT_EQ(told, wants.size());
    for (const Want& want : wants) {
      const double v = value(want.member, want.node);
      const std::string text = c.kind <= 2 ? Printed("%.1f", v) : c.kind <= 4 ? Printed("%.3f", v * 1000) : Printed("%.3f", v);
      const std::vector<std::pair<float, float>> offsets =
          want.member == 2 ? std::vector<std::pair<float, float>>{{1, -1}, {-6, -1}}
                           : std::vector<std::pair<float, float>>{{-2, 2}, {-2, -2}};
      const bool found = std::any_of(texts.begin(), texts.end(), [&](const Text& t) {
        if (t.text != text) return false;
        for (const auto& o : offsets)
          for (const auto& e : ends)
            if (Near(t.x - o.first * h, e.first) && Near(t.y - o.second * h, e.second)) return true;
        return false;
      });
      EXPECT_TRUE(found) << "member " << want.member << " node " << want.node << ": " << text;
      if (c.kind == 6) {
        EXPECT_GE(v, 0);
      }
    }
  }
  EXPECT_EQ(w.DrawResultDiagram(nullptr, 2, n, states, 1), -1);
  CBase_SGT d;
  PrepareDrawing(d);
  EXPECT_EQ(w.DrawResultDiagram(&d, 2, n, nullptr, 1), -1);
  EXPECT_EQ(w.DrawResultDiagram(&d, 2, 0, states, 1), -1);
  EXPECT_EQ(w.DrawDeformation(&d, 0, states, 1), -1);
}

// The rock resistance figure is titled in kPa and the member tables print it
// in kPa: its values and its ordinates are the tables' resistance, 1000·K·V,
// not K·V in MPa that would read 0.250 for 250 kPa.
TEST(LiningFilletDrawing, ResistanceDiagramReadsInKilopascalsAsTheTables) {
  Calculated run;
  const CLiningArchWallFillet& w = *run.w;
  const int n = run.n;
  const double* floorEnd = run.Node(0, n);
  ASSERT_GT(floorEnd[kV], 0) << "the floor's end presses on its rock";
  const double kPa = 1000.0 * w.m_fFloorK * floorEnd[kV];
  CBase_SGT d;
  PrepareDrawing(d);
  ASSERT_EQ(w.DrawResultDiagram(&d, 6, n, w.m_Result.states.data(), 0), 0);
  const std::vector<Text> texts = TextsOf(d);
  const std::string want = Printed("%.3f", kPa);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return t.colour == 3 && t.text == want; }))
      << want;
  // The right half's floor end lies below the floor by scale·resistance.
  const double k = w.GetMemberParams(6).scale, y = -k * kPa * w.m_fDrawScale;
  const auto ends = LineEnds(d, 3);
  const float x = float(w.m_fFloorHalfWidth * w.m_fDrawScale);
  EXPECT_TRUE(std::any_of(ends.begin(), ends.end(), [&](const auto& e) { return Near(e.first, x) && Near(e.second, float(y)); }))
      << "floor end at " << x << ", " << y;
}

// The deformed section tells (U, V) in mm at both floor ends on each half,
// three heights left and two down; at each wall's foot and top five heights
// left on the left half and one right on the right half; at the crown top
// once.
TEST(LiningFilletDrawing, DeformedSectionTellsItsJointsMoves) {
  Calculated run;
  const CLiningArchWallFillet& w = *run.w;
  const int n = run.n;
  const float h = w.m_fTextHeight, s = w.m_fDrawScale;
  const double k = w.GetMemberParams(4).scale;
  for (int half : {1, 0}) {
    SCOPED_TRACE(half);
    CBase_SGT d;
    PrepareDrawing(d);
    ASSERT_EQ(w.DrawDeformation(&d, n, w.m_Result.states.data(), half), 0);
    const double sx = half ? 1 : -1;
    struct Want {
      int member, node;
      double x, y;  // the moved point, m
      float dx, dy;
    };
    const double b = w.m_fFloorHalfWidth, r = w.m_fFilletRadius, H = w.m_fWallHeight;
    auto at = [&](int m, int i) { return run.Node(m, i); };
    std::vector<Want> wants = {
        {0, 0, -at(0, 0)[kU] * k, -at(0, 0)[kV] * k, -3, -2},
        {0, n, -b - at(0, n)[kU] * k, -at(0, n)[kV] * k, -3, -2},
        {2, 0, -b - r - at(2, 0)[kV] * k, r + at(2, 0)[kU] * k, half ? -5.0f : 1.0f, 0},
        {2, n, -b - r - at(2, n)[kV] * k, r + H + at(2, n)[kU] * k, half ? -5.0f : 1.0f, 0}};
    float cx = 0, cy = 0;
    w.GetCrownCentre(&cx, &cy);
    if (half) wants.push_back({3, n, at(3, n)[kU] * k, cy + w.GetCrownRadius() + at(3, n)[kV] * k, -5, -2});
    const std::vector<Text> texts = TextsOf(d);
    EXPECT_EQ(texts.size(), wants.size());
    for (const Want& want : wants) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", at(want.member, want.node)[kU] * 1000,
                    at(want.member, want.node)[kV] * 1000);
      std::string text = buf;
      for (size_t p; (p = text.find("-0.00")) != std::string::npos;) text.erase(p, 1);
      const float x = float(sx * want.x * s) + want.dx * h, y = float(want.y * s) + want.dy * h;
      const bool found = std::any_of(texts.begin(), texts.end(), [&](const Text& t) {
        return t.text == text && std::fabs(t.x - x) < 0.05f && std::fabs(t.y - y) < 0.05f;
      });
      EXPECT_TRUE(found) << "member " << want.member << " node " << want.node << ": " << text << " at " << x << ", " << y;
    }
  }
}

// The seismic bands: the wall's value along it, a height inside the band's
// outer line at its mid-height; the crown's at each springing and once at the
// top; each half answers 1.
TEST(LiningFilletDrawing, SeismicBandsTellTheWallAlongItAndTheCrownAtItsEnds) {
  Calculated run;
  CLiningArchWallFillet& w = *run.w;
  w.m_fWallThick = 0.8f;  // the thickest member: its band stands b·S out
  w.m_fSeismicStress[0] = 100;
  w.m_fDiagScale[0] = 0.5f;
  const float s = w.m_fDrawScale, h = w.m_fTextHeight;
  const double b = w.m_fFloorHalfWidth, r = w.m_fFilletRadius, H = w.m_fWallHeight;
  for (int half : {1, 0}) {
    SCOPED_TRACE(half);
    CBase_SGT d;
    PrepareDrawing(d);
    EXPECT_EQ(w.DrawSeismicDiagram(&d, 0, run.n, half), 1);
    const double sx = half ? -1 : 1, xe = sx * (b + r + b * 0.5);
    int wall = 0, crown = 0;
    for (const Text& t : TextsOf(d)) {
      if (t.text == "80.00") {
        ++wall;
        EXPECT_NEAR(t.x, xe * s - h, 0.05);
        EXPECT_NEAR(t.y, (r + H / 2) * s, 0.05);
        EXPECT_FLOAT_EQ(t.angle, 90);
      }
      crown += t.text == "60.00" && t.y > (r + H) * s;
    }
    EXPECT_EQ(wall, 1);
    EXPECT_EQ(crown, half ? 2 : 1);
  }
}
