// The sketch and the result drawings a calculation writes, for the cushion and
// a pile method: each a clean drawing with the entities it must hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "grout_fixtures.h"
#include "suite/dxf_audit.h"
#include "suite/dxf_texts.h"
#include "suite/test_support.h"

namespace {

// The entities of a written drawing as the tests look at them.
struct Drawn {
  std::vector<std::pair<float, float>> circles;  // centres
  std::vector<std::string> texts;
  float maxX = -1e30f;
};

Drawn ReadDrawing(const std::string& file) {
  std::istringstream in(suite_test::ReadFile(file));
  std::string code, value, entity;
  Drawn out;
  float x = 0;
  bool entities = false;
  while (std::getline(in, code) && std::getline(in, value)) {
    code.erase(0, code.find_first_not_of(' '));
    if (!value.empty() && value.back() == '\r') value.pop_back();
    if (code == "2" && value == "ENTITIES") entities = true;
    if (!entities) continue;
    if (code == "0") entity = value;
    else if (code == "10") {
      x = std::stof(value);
      out.maxX = std::max(out.maxX, x);
    } else if (code == "20" && entity == "CIRCLE") {
      out.circles.emplace_back(x, std::stof(value));
    } else if (code == "1" && entity == "TEXT") {
      out.texts.push_back(value);
    }
  }
  return out;
}

// The result drawings of the item's method: the cushion's or the pile method's own.
int DrawStress(CTreatItem& item, const std::string& file) {
  return item.m_nMethod == 0 ? item.m_Cushion.DrawStressDistribution(file.c_str())
                             : item.GetMethod()->DrawStressDiagram(file.c_str());
}

int DrawSheet(CTreatItem& item, const std::string& file) {
  return item.m_nMethod == 0 ? item.m_Cushion.DrawConstructionDrawing(file.c_str())
                             : item.GetMethod()->DrawConstructionDrawing(file.c_str());
}

bool Has(const Drawn& d, const std::string& text) { return std::find(d.texts.begin(), d.texts.end(), text) != d.texts.end(); }

TEST(Drawings, CalculationWritesTheSketchAndTheThreeResultDrawings) {
  for (int method : {0, 3}) {
    SCOPED_TRACE(method);
    grout_test::ResetMessages();
    suite_test::TempDir dir("grout_draw");
    CTreatItem item;
    item.m_nMethod = method;
    item.SetFileName("Z1");
    ASSERT_EQ(item.Calculate(dir.Folder().c_str()), 0);
    for (int entry = 0; entry < 4; ++entry) {
      const std::string file = dir.Folder() + item.GetDxfFileName(entry).GetString();
      SCOPED_TRACE(file);
      const std::string bytes = suite_test::ReadFile(file);
      ASSERT_FALSE(bytes.empty());
      EXPECT_NE(bytes.find("ANSI_936"), std::string::npos);
      const suite_test::DxfAudit audit = suite_test::AuditDxf(file);
      if (audit.skipped) continue;
      EXPECT_TRUE(audit.Clean()) << audit.output;
      EXPECT_GE(audit.entities, 3);
    }
  }
}

// The plan of a staggered layout draws a pile at every position it counts.
TEST(Drawings, PlanDrawsEveryCountedPile) {
  suite_test::TempDir dir("grout_draw");
  CTreatItem item;
  item.m_nMethod = 3;
  grout_test::Prepare(item);
  CTreatMethod& m = *item.GetMethod();
  m.m_nLayout = 0;
  const std::string file = dir.Folder() + "plan.DXF";
  ASSERT_EQ(DrawSheet(item, file), 1);
  const std::string bytes = suite_test::ReadFile(file);
  int circles = 0;
  for (size_t at = bytes.find("\nCIRCLE"); at != std::string::npos; at = bytes.find("\nCIRCLE", at + 1)) ++circles;
  EXPECT_EQ(circles, static_cast<int>(m.GetPileCount(nullptr, nullptr, 1.0f)));
}

// The columns of the plan stand symmetric to the foundation axis, one step apart.
TEST(Drawings, PlanColumnsOfOddAndEvenCountsStandAboutTheAxis) {
  struct Case {
    float width;
    std::vector<float> columns;
  } cases[] = {{6.2f, {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f}}, {4.6f, {-2.25f, -0.75f, 0.75f, 2.25f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    suite_test::TempDir dir("grout_draw");
    CTreatItem item;
    item.m_nMethod = 3;
    grout_test::Prepare(item);
    CTreatMethod& m = *item.GetMethod();
    m.m_nLayout = 1;
    m.m_fSpacing = m.m_fRowSpacing = 1.5f;
    m.m_nRowsOutX = m.m_nRowsOutY = 0;
    item.m_Foundation.m_fB = c.width;
    const std::string file = dir.Folder() + "sketch.DXF";
    ASSERT_EQ(item.DrawSketch(file.c_str()), 1);
    const Drawn d = ReadDrawing(file);
    ASSERT_FALSE(d.circles.empty());
    // The sketch's scale: its fixed width over the pile group's, D + (cols - 1)·cx.
    const float k = m.m_fSketchWidth / (m.Diameter() + (c.columns.size() - 1) * 1.5f);
    std::vector<float> xs;
    for (const auto& p : d.circles) {
      const float x = std::round(p.first / k * 1000.0f) / 1000.0f;
      if (std::find(xs.begin(), xs.end(), x) == xs.end()) xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), c.columns.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.columns[i], 0.002f);
  }
}

TEST(Drawings, CushionSketchDimensionsAndWaterMarkFollowTheInput) {
  struct Case {
    float b1, b2, water;
    bool halves, mark;
  } cases[] = {{7.1f, 5.6f, 50.0f, true, false}, {5.6f, 5.6f, 1.0f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b1);
    suite_test::TempDir dir("grout_draw");
    CTreatItem item;
    grout_test::Prepare(item);
    item.m_Cushion.m_fB1 = c.b1;
    item.m_Cushion.m_fB2 = c.b2;
    item.m_SoilLayers.m_fWaterDepth = c.water;
    const std::string file = dir.Folder() + "sketch.DXF";
    ASSERT_EQ(item.DrawSketch(file.c_str()), 1);
    const Drawn d = ReadDrawing(file);
    EXPECT_EQ(Has(d, "750"), c.halves) << "half the difference of the widths";
    EXPECT_TRUE(Has(d, "5600"));
    EXPECT_EQ(Has(d, "-1.000"), c.mark) << "the water level only within the drawing depth";
  }
}

// The TEXT entities of a drawing with their insertion point and colour.
struct PlacedText {
  std::string text;
  float x = 0, y = 0, height = 0;
  int colour = 256;
};

std::vector<PlacedText> PlacedTexts(const std::string& file) {
  std::istringstream in(suite_test::ReadFile(file));
  std::string code, value;
  std::vector<PlacedText> out;
  bool entities = false, inText = false;
  PlacedText t;
  auto flush = [&] {
    if (inText) out.push_back(t);
    inText = false;
  };
  while (std::getline(in, code) && std::getline(in, value)) {
    code.erase(0, code.find_first_not_of(' '));
    if (!value.empty() && value.back() == '\r') value.pop_back();
    if (code == "2" && value == "ENTITIES") entities = true;
    if (!entities) continue;
    if (code == "0") {
      flush();
      inText = value == "TEXT";
      t = PlacedText();
    } else if (inText && code == "10") {
      t.x = std::stof(value);
    } else if (inText && code == "20") {
      t.y = std::stof(value);
    } else if (inText && code == "40") {
      t.height = std::stof(value);
    } else if (inText && code == "62") {
      t.colour = std::stoi(value);
    } else if (inText && code == "1") {
      t.text = value;
    }
  }
  flush();
  return out;
}

// The layers of a pile section: thicknesses in metres, an elevation mark at the
// ground surface and at each boundary, all in colour 8 and in one column on
// the right; the water table on the left. The construction drawing (layers
// only) keeps the boundaries and the surface mark and leaves the rest out.
TEST(Drawings, PileSectionLayersAreDrawnAsTheLayerSetDrawsThem) {
  suite_test::TempDir dir("grout_draw");
  CTreatItem item;
  item.m_nMethod = 3;
  item.m_SoilLayers.m_fWaterDepth = 2.5f;
  grout_test::Prepare(item);
  const std::string sketch = dir.Folder() + "sketch.DXF", sheet = dir.Folder() + "sheet.DXF";
  ASSERT_EQ(item.DrawSketch(sketch.c_str()), 1);
  ASSERT_EQ(DrawSheet(item, sheet), 1);
  auto find = [](const std::vector<PlacedText>& all, const std::string& text) {
    std::vector<PlacedText> hits;
    for (const PlacedText& t : all)
      if (t.text == text) hits.push_back(t);
    return hits;
  };
  const std::vector<PlacedText> a = PlacedTexts(sketch);
  // Layers 1.2, 1.86 and 2.3 m thick lie within the drawing depth.
  for (const char* thick : {"1.200", "1.860", "2.300"}) {
    ASSERT_EQ(find(a, thick).size(), 1u) << thick;
    EXPECT_EQ(find(a, thick)[0].colour, 8) << thick;
  }
  EXPECT_TRUE(find(a, "1200").empty()) << "no thickness in millimetres";
  std::vector<float> xs;
  for (const char* mark : {"0.000", "-1.200", "-3.060", "-5.360"}) {
    const auto hits = find(a, mark);
    ASSERT_EQ(hits.size(), 1u) << mark;
    EXPECT_EQ(hits[0].colour, 8) << mark;
    xs.push_back(hits[0].x);
  }
  for (float x : xs) EXPECT_NEAR(x, xs[0], 1e-3f) << "the marks stand in one column";
  EXPECT_GT(xs[0], 0.0f);
  const auto water = find(a, "-2.500");
  ASSERT_EQ(water.size(), 1u);
  EXPECT_LT(water[0].x, 0.0f) << "the water table stands near the left end";

  const std::vector<PlacedText> b = PlacedTexts(sheet);
  EXPECT_EQ(find(b, "0.000").size(), 1u) << "the ground surface is marked";
  EXPECT_TRUE(find(b, "-1.200").empty());
  EXPECT_TRUE(find(b, "1.200").empty());
  EXPECT_TRUE(find(b, "-2.500").empty()) << "no water table on the layers-only section";
}

TEST(Drawings, ConstructionDrawingSheetIsClampedToTheSizesThereAre) {
  float widest[2] = {0, 0};
  int n = 0;
  for (int sheet : {-1, 7}) {
    suite_test::TempDir dir("grout_draw");
    CTreatItem item;
    item.m_nMethod = 3;
    grout_test::Prepare(item);
    item.m_nSheet = sheet;
    const std::string file = dir.Folder() + "sheet.DXF";
    ASSERT_EQ(DrawSheet(item, file), 1);
    widest[n++] = ReadDrawing(file).maxX;
  }
  EXPECT_GE(widest[0], 1189.0f - 1.0f) << "below A0 draws A0";
  EXPECT_LE(widest[1], 297.0f + 1.0f) << "beyond A4 draws A4";
}

// The construction drawing's spacing dimensions do not run together: where the
// spacings are too close for their texts one dimension spans the row.
TEST(Drawings, ConstructionDrawingTextsDoNotRunTogether) {
  for (int layout : {0, 1}) {
    SCOPED_TRACE(layout);
    suite_test::TempDir dir("grout_dims");
    CTreatItem item;
    item.m_nMethod = 3;
    grout_test::Prepare(item);
    item.GetMethod()->m_nLayout = layout;
    const std::string file = dir.Folder() + "plan.DXF";
    ASSERT_EQ(DrawSheet(item, file), 1);
    suite_test::Screenshot(file, "plan_layout" + std::to_string(layout));
    const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(file);
    ASSERT_TRUE(d.read);
    const std::vector<std::string> over = suite_test::OverlappingTexts(d.texts);
    EXPECT_TRUE(over.empty()) << over.size() << " pairs, the first " << over.front();
    EXPECT_TRUE(suite_test::ChineseTextsWithoutBigFont(d).empty());
  }
}


// The LINE and POLYLINE entities of a drawing, each as its points and colour.
struct Stroke {
  std::vector<std::pair<float, float>> points;
  int colour = 256;
};

std::vector<Stroke> Strokes(const std::string& file) {
  std::istringstream in(suite_test::ReadFile(file));
  std::string code, value, entity;
  std::vector<Stroke> out;
  bool entities = false, open = false;
  Stroke cur;
  float x = 0;
  while (std::getline(in, code) && std::getline(in, value)) {
    code.erase(0, code.find_first_not_of(' '));
    if (!value.empty() && value.back() == '\r') value.pop_back();
    if (code == "2" && value == "ENTITIES") entities = true;
    if (!entities) continue;
    if (code == "0") {
      if (entity == "LINE" || (entity == "SEQEND" && open)) {
        out.push_back(cur);
        open = false;
      }
      if (value == "LINE" || value == "POLYLINE") cur = Stroke();
      open = open || value == "POLYLINE";
      entity = value;
    } else if ((entity == "LINE" || entity == "POLYLINE") && code == "62") {
      cur.colour = std::stoi(value);
    } else if ((entity == "LINE" || entity == "VERTEX") && (code == "10" || code == "11")) {
      x = std::stof(value);
    } else if ((entity == "LINE" || entity == "VERTEX") && (code == "20" || code == "21")) {
      cur.points.emplace_back(x, std::stof(value));
    }
  }
  return out;
}

// The cushion sketch's layer boundaries stop at the dug slope above the base
// and at the cushion's top edges within it; only below the cushion does one
// run across the drawing.
TEST(Drawings, CushionSketchBoundariesStopAtTheSlopeAndTheCushion) {
  suite_test::TempDir dir("grout_draw");
  CTreatItem item;
  grout_test::Prepare(item);
  const std::string file = dir.Folder() + "sketch.DXF";
  ASSERT_EQ(item.DrawSketch(file.c_str()), 1);
  const CTreatCushion& c = item.m_Cushion;
  const float D = item.m_Foundation.m_fD;
  const float e1 = D + c.m_fZ + std::max({c.m_fB1, c.m_fB2, item.m_Foundation.m_fB});
  const float k = c.m_fDrawBase / e1;
  // Boundaries at 1.2 m (above the 1.5 m base), 3.06 m (within the 1.8 m
  // cushion) and 5.36 m (below it); the gap each leaves about the axis.
  struct Case {
    float depth, gap;
  } cases[] = {{1.2f, c.m_fB1 / 2 + D - 1.2f}, {3.06f, c.m_fB1 / 2}, {5.36f, 0.0f}};
  const std::vector<Stroke> strokes = Strokes(file);
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.depth);
    int pieces = 0;
    float inner = 1e30f;
    bool across = false;
    for (const Stroke& s : strokes) {
      if (s.points.size() != 2 || s.colour != 8) continue;
      const float y = -cs.depth * k;
      if (std::fabs(s.points[0].second - y) > 0.01f || std::fabs(s.points[1].second - y) > 0.01f) continue;
      const float a = s.points[0].first, b = s.points[1].first;
      if (std::fabs(b - a) < 1.0f) continue;
      ++pieces;
      if (std::min(a, b) < 0 && std::max(a, b) > 0) across = true;
      else inner = std::min(inner, std::min(std::fabs(a), std::fabs(b)));
    }
    if (cs.gap == 0.0f) {
      EXPECT_TRUE(across);
    } else {
      EXPECT_EQ(pieces, 2);
      EXPECT_FALSE(across);
      EXPECT_NEAR(inner, cs.gap * k, 0.05f);
    }
  }
}

// A pile section's footing is the foundation symbol: a column stub standing
// D/2 above the ground, capped from -0.6 m to 0.6 m.
TEST(Drawings, PileSectionDrawsTheFootingWithItsColumnStub) {
  suite_test::TempDir dir("grout_draw");
  CTreatItem item;
  item.m_nMethod = 3;
  grout_test::Prepare(item);
  const std::string file = dir.Folder() + "sketch.DXF";
  ASSERT_EQ(item.DrawSketch(file.c_str()), 1);
  CTreatMethod& m = *item.GetMethod();
  // The sketch's scale: its fixed width over the pile group's, D + (cols - 1)·cx.
  int cols = 0, rows = 0;
  float cx = 0, cy = 0;
  m.GetPileCount(&cols, &rows, 1.0f);
  m.GetDrawSteps(cx, cy);
  const float k = m.m_fSketchWidth / (m.Diameter() + (cols - 1) * cx), D = item.m_Foundation.m_fD;
  bool cap = false, outline = false;
  for (const Stroke& s : Strokes(file)) {
    if (s.points.size() == 2 && std::fabs(s.points[0].second - D / 2 * k) < 0.01f &&
        std::fabs(s.points[1].second - D / 2 * k) < 0.01f && std::fabs(s.points[0].first + 0.6f * k) < 0.01f &&
        std::fabs(s.points[1].first - 0.6f * k) < 0.01f)
      cap = true;
    if (s.points.size() == 8 && std::fabs(s.points[3].first + item.m_Foundation.m_fB / 2 * k) < 0.01f &&
        std::fabs(s.points[3].second + D * k) < 0.01f)
      outline = true;
  }
  EXPECT_TRUE(cap);
  EXPECT_TRUE(outline);
}

// Each depth of the stress drawing is labelled once per curve: at a layer
// boundary a pile method's bearing shows the value below it only.
TEST(Drawings, StressDrawingLabelsEachDepthOncePerCurve) {
  suite_test::TempDir dir("grout_draw");
  CTreatItem item;
  item.m_nMethod = 3;
  grout_test::Prepare(item);
  ASSERT_EQ(item.CheckInput(), 0);
  const std::string file = dir.Folder() + "stress.DXF";
  ASSERT_EQ(DrawStress(item, file), 1);
  const std::vector<PlacedText> texts = PlacedTexts(file);
  int labels = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].text.find('.') == std::string::npos) continue;
    ++labels;
    for (size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(std::fabs(texts[i].x - texts[j].x) < 0.01f && std::fabs(texts[i].y - texts[j].y) < 0.01f)
          << texts[i].text << " and " << texts[j].text << " at one point";
  }
  EXPECT_GT(labels, 6);
}

// The cushion's stress drawing draws the self-weight stress in green from the
// base down, labelled there and below only.
TEST(Drawings, CushionStressDrawingStartsTheSelfWeightStressAtTheBase) {
  suite_test::TempDir dir("grout_draw");
  CTreatItem item;
  grout_test::Prepare(item);
  const std::string file = dir.Folder() + "stress.DXF";
  ASSERT_EQ(DrawStress(item, file), 1);
  const CTreatCushion& c = item.m_Cushion;
  const float D = item.m_Foundation.m_fD;
  const float k = c.m_fDrawBase / (D + c.m_fZ + std::max({c.m_fB1, c.m_fB2, item.m_Foundation.m_fB}));
  const CTreatSoilLayers layers = c.BuildCushionLayers(1);
  const float atBase = layers.GetSelfWeightStress(0.0f, D, 0);
  bool green = false;
  for (const Stroke& s : Strokes(file)) {
    if (s.colour != 3 || s.points.size() < 3) continue;
    green = true;
    EXPECT_NEAR(s.points.front().second, -D * k, 0.01f) << "the curve starts at the base";
  }
  EXPECT_TRUE(green);
  char text[32];
  std::snprintf(text, sizeof text, "%6.1f", atBase);
  bool labelled = false;
  for (const PlacedText& t : PlacedTexts(file)) {
    if (t.text == "   0.0") ADD_FAILURE() << "a label at the surface";
    if (t.text == text && std::fabs(t.y + D * k) < 0.01f) labelled = true;
  }
  EXPECT_TRUE(labelled) << text;
}

// The cushion's stress labels, self-weight stress and bearing alike, stand
// at the left end of the section's range.
TEST(Drawings, CushionStressDrawingLabelsTheBearingAtTheLeftEnd) {
  suite_test::TempDir dir("grout_draw");
  CTreatItem item;
  grout_test::Prepare(item);
  const std::string file = dir.Folder() + "stress.DXF";
  ASSERT_EQ(DrawStress(item, file), 1);
  const CTreatCushion& c = item.m_Cushion;
  const float left = c.m_fDrawScale * c.m_fDrawLeft;
  const CTreatSoilLayers layers = c.BuildCushionLayers(1);
  char text[32];
  std::snprintf(text, sizeof text, "%6.1f", layers.GetCorrectedBearing(layers.m_fB0, item.m_Foundation.m_fD, 0));
  int bearing = 0;
  for (const PlacedText& t : PlacedTexts(file)) {
    if (t.colour != 1 || t.text.find('.') == std::string::npos) continue;  // not the legend
    ++bearing;
    EXPECT_NEAR(t.x, left, 0.01f) << t.text;
  }
  EXPECT_GT(bearing, 2);
  bool atBase = false;
  for (const PlacedText& t : PlacedTexts(file))
    if (t.colour == 1 && t.text == text && std::fabs(t.y + item.m_Foundation.m_fD * c.m_fDrawScale) < 0.01f) atBase = true;
  EXPECT_TRUE(atBase) << text;
}

// The cushion's construction drawing stands its section's ground point at half
// the sheet's short side and a fifth of its long side, the plan below the section.
// The section's ground stands at half the sheet's width and a fifth of its
// height on an upright sheet; the plan stands below the section where it fits
// on the sheet (A0), else above the ground line (A1, whose fifth leaves the
// default plan's title 30 mm below the sheet's edge).
TEST(Drawings, CushionConstructionDrawingStandsOnTheSheetWithThePlanBelow) {
  struct Case {
    int sheet;
    float width, height;
    bool planBelow;
  } cases[] = {{0, 841, 1189, true}, {1, 594, 841, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    suite_test::TempDir dir("grout_draw");
    CTreatItem item;
    grout_test::Prepare(item);
    item.m_nSheet = c.sheet;
    const std::string file = dir.Folder() + "sheet.DXF";
    ASSERT_EQ(DrawSheet(item, file), 1);
    const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(file);
    ASSERT_TRUE(d.read);
    const DxfText* section = nullptr;
    const DxfText* plan = nullptr;
    for (const DxfText& t : d.texts) {
      if (std::string(t.m_strText.GetString()) == "剖面图") section = &t;
      if (std::string(t.m_strText.GetString()) == "平面图") plan = &t;
    }
    ASSERT_TRUE(section && plan);
    const float h = 7.0f, k = 1000.0f / item.m_nDrawScale, ground = 0.2f * c.height;
    EXPECT_NEAR(section->m_fX, c.width / 2 - 1.5f * h, 0.01f);
    EXPECT_NEAR(section->m_fY, ground - (item.m_Foundation.m_fD + item.m_Cushion.m_fZ) * k - 5 * h, 0.01f);
    if (c.planBelow) EXPECT_LT(plan->m_fY, section->m_fY);
    else EXPECT_GT(plan->m_fY, ground);
  }
}

// Every point and text of the cushion's construction drawing lies on its
// sheet, within the frame: the sheet stands upright with its first side
// across, and a plan that would run off the sheet's lower edge is moved.
TEST(Drawings, CushionConstructionDrawingLiesWithinItsFrame) {
  struct Case {
    int sheet;
    bool strip;
    float width, height;
  } cases[] = {{0, false, 841, 1189}, {1, false, 594, 841}, {1, true, 594, 841}, {2, false, 420, 594},
               {3, false, 297, 420}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sheet " << c.sheet << (c.strip ? " strip" : ""));
    suite_test::TempDir dir("grout_frame");
    CTreatItem item;
    if (c.strip) item.m_Foundation.m_nType = 0;
    grout_test::Prepare(item);
    item.m_nSheet = c.sheet;
    const std::string file = dir.Folder() + "sheet.DXF";
    ASSERT_EQ(DrawSheet(item, file), 1);
    const float margin = c.sheet <= 2 ? 10.0f : 5.0f;
    auto inside = [&](float x, float y) {
      return x >= 25.0f - 0.01f && x <= c.width - margin + 0.01f && y >= margin - 0.01f &&
             y <= c.height - margin + 0.01f;
    };
    auto onEdge = [&](float x, float y) {
      return std::fabs(x) < 0.01f || std::fabs(x - c.width) < 0.01f || std::fabs(y) < 0.01f ||
             std::fabs(y - c.height) < 0.01f;
    };
    int points = 0;
    for (const Stroke& st : Strokes(file))
      for (const auto& [x, y] : st.points) {
        ++points;
        EXPECT_TRUE(inside(x, y) || onEdge(x, y)) << x << ", " << y;
      }
    EXPECT_GT(points, 40);
    const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(file);
    ASSERT_TRUE(d.read);
    for (const DxfText& t : d.texts) {
      const CFRect b = t.GetBox();
      EXPECT_TRUE(inside(b.left, b.top) && inside(b.right, b.bottom)) << t.m_strText.GetString() << " at " << t.m_fX
                                                                      << ", " << t.m_fY;
    }
    const std::vector<std::string> over = suite_test::OverlappingTexts(d.texts);
    EXPECT_TRUE(over.empty()) << over.size() << " pairs, the first " << over.front();
  }
}


// The drawing depth is the item's own: the layers of a pile section end at the
// first boundary below it, however deep the piles reach, and there are no
// soil names on the section.
TEST(Drawings, PileSectionLayersEndAtTheItemsDrawingDepth) {
  suite_test::TempDir dir("grout_draw");
  CTreatItem item;
  item.m_nMethod = 3;
  item.m_fDrawDepth = 4.0f;
  grout_test::Prepare(item);
  const std::string file = dir.Folder() + "sketch.DXF";
  ASSERT_EQ(item.DrawSketch(file.c_str()), 1);
  const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(file);
  ASSERT_TRUE(d.read);
  bool upper = false, lower = false;
  for (const DxfText& t : d.texts) {
    const std::string text = t.m_strText.GetString();
    upper = upper || text == "-3.060";
    lower = lower || text == "-5.360";
    for (const char* name : G_strTuLeiXing) EXPECT_NE(text, name);
  }
  EXPECT_TRUE(upper);
  EXPECT_FALSE(lower) << "a boundary below the drawing depth";
}

}  // namespace


// On the construction drawing the section's title stands below all of the
// section, the layers drawn deeper than the piles included.
TEST(Drawings, SectionTitleStandsBelowTheLayersDrawnUnderThePiles) {
  suite_test::TempDir dir("grout_title");
  CTreatItem item;
  item.m_nMethod = 3;
  grout_test::Prepare(item);
  item.m_fDrawDepth = item.m_SoilLayers.GetTotalThickness();
  ASSERT_GT(item.m_fDrawDepth, item.GetTreatmentDepth() + 3.0f);
  const std::string file = dir.Folder() + "sheet.DXF";
  ASSERT_EQ(DrawSheet(item, file), 1);
  DXF d;
  ASSERT_EQ(d.Read_FileDxf_To_Mem(file.c_str()), 1);
  float title = 1e30f;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && std::string(static_cast<DxfText*>(e)->m_strText.GetString()) == "剖面图")
      title = static_cast<DxfText*>(e)->m_fY;
  ASSERT_LT(title, 1e29f);
  int layerLines = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || e->m_nColor != 8) continue;
    const auto* l = static_cast<DxfLine*>(e);
    EXPECT_GT(std::min(l->m_fY1, l->m_fY2), title) << "a layer line at " << l->m_fY1;
    ++layerLines;
  }
  EXPECT_GT(layerLines, 2);
}

// The depth, cushion and pile-length dimensions of the section stand on the
// last column of piles: the length's dimension line runs down that pile's axis.
TEST(Drawings, SectionDimensionsStandOnTheLastColumn) {
  suite_test::TempDir dir("grout_dims");
  CTreatItem item;
  item.m_nMethod = 3;
  grout_test::Prepare(item);
  const std::string file = dir.Folder() + "sketch.DXF";
  ASSERT_EQ(item.DrawSketch(file.c_str()), 1);
  const std::vector<Stroke> strokes = Strokes(file);
  // The rightmost pile: an open outline down one side, across and up the other.
  const Stroke* pile = nullptr;
  for (const Stroke& s : strokes)
    if (s.colour == 3 && s.points.size() == 4 && (!pile || s.points[0].first > pile->points[0].first)) pile = &s;
  ASSERT_NE(pile, nullptr);
  const float axis = (pile->points[0].first + pile->points[3].first) / 2;
  const float top = pile->points[0].second, tip = pile->points[1].second;
  int found = 0;
  for (const Stroke& s : strokes) {
    if (s.colour == 3 || s.points.size() != 2) continue;
    const auto& a = s.points[0];
    const auto& b = s.points[1];
    if (std::fabs(a.first - b.first) > 1e-3f) continue;
    if (std::fabs(std::max(a.second, b.second) - top) > 1e-3f || std::fabs(std::min(a.second, b.second) - tip) > 1e-3f) continue;
    ++found;
    EXPECT_NEAR(a.first, axis, 1e-3f);
  }
  EXPECT_EQ(found, 1);
}

// The plan gives a rectangular footing's length on the last column of piles,
// centred on the pile group.
TEST(Drawings, PlanFootingLengthStandsOnTheLastColumn) {
  suite_test::TempDir dir("grout_dims");
  CTreatItem item;
  item.m_nMethod = 3;
  grout_test::Prepare(item);
  ASSERT_FALSE(item.m_Foundation.IsStrip());
  const std::string file = dir.Folder() + "sketch.DXF";
  ASSERT_EQ(item.DrawSketch(file.c_str()), 1);
  const Drawn drawn = ReadDrawing(file);
  ASSERT_FALSE(drawn.circles.empty());
  float last = -1e30f, low = 1e30f, high = -1e30f;
  for (const auto& c : drawn.circles) {
    last = std::max(last, c.first);
    low = std::min(low, c.second);
    high = std::max(high, c.second);
  }
  // The footing: the colour-8 outline above the ground.
  float fLow = 1e30f, fHigh = -1e30f;
  const std::vector<Stroke> strokes = Strokes(file);
  for (const Stroke& s : strokes)
    if (s.colour == 8 && s.points.size() >= 4 && s.points[0].second > 0)
      for (const auto& p : s.points) {
        fLow = std::min(fLow, p.second);
        fHigh = std::max(fHigh, p.second);
      }
  ASSERT_LT(fLow, fHigh);
  EXPECT_NEAR((fLow + fHigh) / 2, (low + high) / 2, 1e-2f);
  int found = 0;
  for (const Stroke& s : strokes) {
    if (s.colour == 8 || s.points.size() != 2) continue;
    const auto& a = s.points[0];
    const auto& b = s.points[1];
    if (std::fabs(a.first - b.first) > 1e-3f) continue;
    if (std::fabs(std::min(a.second, b.second) - fLow) > 1e-2f || std::fabs(std::max(a.second, b.second) - fHigh) > 1e-2f)
      continue;
    ++found;
    EXPECT_NEAR(a.first, last, 1e-3f);
  }
  EXPECT_EQ(found, 1);
}

// The sketch is drawn to a fixed width of the pile group: from the outer side
// of the first pile to that of the last one it spans the sketch width.
TEST(Drawings, SketchScalesThePileGroupToTheSketchWidth) {
  for (int layout : {0, 1}) {
    SCOPED_TRACE(layout);
    suite_test::TempDir dir("grout_scale");
    CTreatItem item;
    item.m_nMethod = 3;
    grout_test::Prepare(item);
    CTreatMethod* m = item.GetMethod();
    m->m_nLayout = layout;
    const std::string file = dir.Folder() + "sketch.DXF";
    ASSERT_EQ(item.DrawSketch(file.c_str()), 1);
    float low = 1e30f, high = -1e30f;
    for (const Stroke& s : Strokes(file))
      if (s.colour == 3 && s.points.size() == 4 && s.points[0].second < 0)
        for (const auto& p : s.points) {
          low = std::min(low, p.first);
          high = std::max(high, p.first);
        }
    ASSERT_LT(low, high);
    EXPECT_NEAR(high - low, m->m_fSketchWidth, 0.01f);
  }
}

// A drawing leaves its scale and the ends of its ground line in the method:
// the sketch's scale is its width over the pile group's, and the ground line
// runs ten text heights beyond the group on either side.
TEST(Drawings, DrawingLeavesItsScaleAndGroundLineInTheMethod) {
  suite_test::TempDir dir("grout_scale");
  CTreatItem item;
  item.m_nMethod = 3;
  grout_test::Prepare(item);
  CTreatMethod& m = *item.GetMethod();
  int cols = 0, rows = 0;
  float cx = 0, cy = 0;
  m.GetPileCount(&cols, &rows, 1.0f);
  m.GetDrawSteps(cx, cy);
  const float W = m.Diameter() + (cols - 1) * cx;
  ASSERT_EQ(item.DrawSketch((dir.Folder() + "sketch.DXF").c_str()), 1);
  const float k = m.m_fSketchWidth / W;
  EXPECT_NEAR(m.m_fDrawScale, k, 1e-3f);
  EXPECT_NEAR(m.m_fDrawLeft, -W / 2 - 10 * m.m_fTextHeight / k, 1e-4f);
  EXPECT_NEAR(m.m_fDrawRight, W / 2 + 10 * m.m_fTextHeight / k, 1e-4f);
  // The construction drawing is at the item's scale.
  ASSERT_EQ(DrawSheet(item, dir.Folder() + "sheet.DXF"), 1);
  EXPECT_NEAR(m.m_fDrawScale, 1000.0f / item.m_nDrawScale, 1e-4f);
}

namespace {

// The outlines (POLYLINE) of one colour in a written drawing.
int Outlines(const std::string& file, int colour) {
  std::istringstream in(suite_test::ReadFile(file));
  std::string code, value, entity;
  int count = 0;
  bool entities = false;
  while (std::getline(in, code) && std::getline(in, value)) {
    code.erase(0, code.find_first_not_of(' '));
    if (!value.empty() && value.back() == '\r') value.pop_back();
    if (code == "2" && value == "ENTITIES") entities = true;
    if (!entities) continue;
    if (code == "0") entity = value;
    else if (entity == "POLYLINE" && code == "62" && std::stoi(value) == colour) ++count;
  }
  return count;
}

// The section draws the cushion whatever its thickness: a footing laid straight
// on the piles still shows its (flat) cushion outline; its thickness is given
// where the dimension has a length.
TEST(Drawings, SectionDrawsTheCushionEvenWhenItHasNoThickness) {
  for (int thick : {300, 0}) {
    SCOPED_TRACE(thick);
    suite_test::TempDir dir("grout_cushion0");
    CTreatItem item;
    item.m_nMethod = 3;
    grout_test::Prepare(item);
    item.GetMethod()->m_nCushionThick = thick;
    const std::string file = dir.Folder() + "sketch.DXF";
    ASSERT_EQ(item.DrawSketch(file.c_str()), 1);
    if (thick > 0) {
      EXPECT_TRUE(Has(ReadDrawing(file), std::to_string(thick)));
    }
    // The section's cushion and the plan's: two closed outlines in the cushion colour.
    EXPECT_EQ(Outlines(file, 2), 2);
    const suite_test::DxfAudit audit = suite_test::AuditDxf(file);
    if (!audit.skipped) {
      EXPECT_TRUE(audit.Clean()) << audit.output;
    }
  }
}

// The cushion's drawings are scaled by its extents: the plan's width and
// length, the length raised to what the section must show below the ground.
TEST(Drawings, CushionExtentsCoverTheSectionLayersAndWater) {
  struct Case {
    const char* name;
    int strip;
    float cushionLength, drawDepth, water, e1, e2;
  } cases[] = {
      // D 1.5 + z 1.8 + B1 6.6 = 9.9; the layers reach 12.36 m.
      {"rectangle", 1, 5.4f, 20.0f, 5.0f, 9.9f, 5.4f},
      {"strip", 0, 5.4f, 20.0f, 5.0f, 9.9f, 9.9f},
      {"short plan", 1, 1.0f, 20.0f, 5.0f, 9.9f, 3.3f},
      {"layers below the drawing depth", 1, 5.4f, 10.0f, 5.0f, 9.9f, 12.36f},
      {"water below the drawing depth and the layers", 1, 5.4f, 10.0f, 15.0f, 9.9f, 15.0f},
      {"water below the drawing depth, above the layers' bottom", 1, 5.4f, 10.0f, 11.0f, 9.9f, 12.36f},
      {"water below the drawing depth of a shallow section", 1, 5.4f, 20.0f, 50.0f, 9.9f, 50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTreatItem item;
    item.m_Foundation.m_nType = c.strip;
    item.m_Foundation.m_fL = std::min(item.m_Foundation.m_fL, c.cushionLength);
    item.m_Cushion.m_fL1 = item.m_Cushion.m_fL2 = c.cushionLength;
    item.m_fDrawDepth = c.drawDepth;
    item.m_SoilLayers.m_fWaterDepth = c.water;
    float e1 = 0, e2 = 0;
    ASSERT_EQ(item.m_Cushion.GetDrawingExtent(&e1, &e2), 0);
    EXPECT_NEAR(e1, c.e1, 1e-4f);
    EXPECT_NEAR(e2, c.e2, 1e-4f);
  }
  CTreatItem item;
  float e = 0;
  EXPECT_EQ(item.m_Cushion.GetPlanExtent(&e, nullptr), -1);
  EXPECT_EQ(item.m_Cushion.GetDrawingExtent(nullptr, &e), -1);
}

// A break line cuts only a vertical or horizontal line; nothing is drawn
// without a pen, for a point, or on a slant.
TEST(Drawings, BreakLineCutsOnlyStraightUpOrAcross) {
  CTreatItem item;
  struct Case {
    const char* name;
    bool pen;
    float x1, y1, x2, y2;
    int result;
    bool drawn;
  } cases[] = {
      {"vertical", true, 0, 0, 0, 100, 0, true},  {"horizontal", true, 0, 0, 100, 0, 0, true},
      {"slant", true, 0, 0, 100, 100, 0, false},  {"point", true, 5, 5, 5, 5, -1, false},
      {"no pen", false, 0, 0, 0, 100, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CBase_SGT d;
    d.New_MemDxf();
    EXPECT_EQ(item.DrawBreakLine(c.pen ? &d : nullptr, c.x1, c.y1, c.x2, c.y2, 30, 20, 5), c.result);
    EXPECT_EQ(d.GetEntityCount() > 0, c.drawn);
  }
  EXPECT_EQ(item.DrawViewTitle(nullptr, 0, 0, "剖面图", 100, 7), -1);
}

}  // namespace

// Sketch and sheet take their sizes from the pen: on the sheet the text is
// twice the pen's and its dimension texts a tenth (cushion) or a fifth (piles)
// of the pen's; in the sketch the dimension text is the pen's own. Either way
// a dimension text stays below the drawing's text height.
TEST(Drawings, DimensionTextsFollowThePenInSketchAndSheet) {
  suite_test::TempDir dir("grout_sizes");
  struct Case {
    int method;
    bool sheet;
    float dimension;
  } cases[] = {{0, false, 30.0f}, {0, true, 3.0f}, {3, false, 30.0f}, {3, true, 6.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << (c.sheet ? " sheet" : " sketch"));
    CTreatItem item;
    item.m_nMethod = c.method;
    grout_test::Prepare(item);
    const std::string file = dir.Folder() + (c.sheet ? "sheet.DXF" : "sketch.DXF");
    ASSERT_EQ(c.sheet ? DrawSheet(item, file) : item.DrawSketch(file.c_str()), 1);
    int dims = 0;
    bool title = false;
    for (const PlacedText& t : PlacedTexts(file)) {
      if (!t.text.empty() && t.text.find_first_not_of("0123456789") == std::string::npos) {
        ++dims;
        EXPECT_NEAR(t.height, c.dimension, 1e-3f) << t.text;
      }
      if (c.sheet && t.text.rfind("1:", 0) == 0) {
        title = true;
        EXPECT_NEAR(t.height, 3.5f, 1e-3f) << "the scale under the title is half the text height 7";
      }
    }
    EXPECT_GT(dims, 0);
    EXPECT_EQ(title, c.sheet);
  }
}

// The cushion's depth dimensions stand on its widest edge, and its width
// dimensions on its bottom, with no text over another in the sketch, the
// water level drawn within the cushion's depth or not.
TEST(Drawings, CushionDimensionsStandOnItsOutline) {
  for (float water : {50.0f, 2.0f}) {
    SCOPED_TRACE(water);
    suite_test::TempDir dir("grout_dims");
    CTreatItem item;
    grout_test::Prepare(item);
    item.m_SoilLayers.m_fWaterDepth = water;
    const std::string file = dir.Folder() + "sketch.DXF";
    ASSERT_EQ(item.DrawSketch(file.c_str()), 1);
    const CTreatCushion& c = item.m_Cushion;
    const float k = c.m_fDrawScale, D = item.m_Foundation.m_fD;
    const float x = -std::max(c.m_fB1, c.m_fB2) / 2 * k, yb = -(D + c.m_fZ) * k;
    bool depth = false, thickness = false;
    for (const Stroke& st : Strokes(file)) {
      if (st.points.size() != 2 || std::fabs(st.points[0].first - x) > 0.01f ||
          std::fabs(st.points[1].first - x) > 0.01f)
        continue;
      const float top = std::max(st.points[0].second, st.points[1].second);
      const float bottom = std::min(st.points[0].second, st.points[1].second);
      depth = depth || (std::fabs(top) < 0.01f && std::fabs(bottom + D * k) < 0.01f);
      thickness = thickness || (std::fabs(top + D * k) < 0.01f && std::fabs(bottom - yb) < 0.01f);
    }
    EXPECT_TRUE(depth) << "the foundation depth's dimension line at x " << x;
    EXPECT_TRUE(thickness) << "the cushion thickness's dimension line";
    const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(file);
    ASSERT_TRUE(d.read);
    const std::vector<std::string> over = suite_test::OverlappingTexts(d.texts);
    EXPECT_TRUE(over.empty()) << over.size() << " pairs, the first " << over.front();
  }
}

// The plan of the construction drawing sizes every outline it draws: the
// cushion's larger and smaller rectangles and the footing, or a strip's
// footing, top and (where it differs) bottom widths. The section adds its
// own widths (half differences and the bottom, or one width when equal).
TEST(Drawings, CushionPlanSizesEveryOutlineItDraws) {
  struct Case {
    const char* name;
    bool strip;
    float b1, b2, l1, l2;
    std::vector<std::pair<std::string, int>> counts;
  } cases[] = {
      {"rectangle", false, 6.6f, 5.6f, 5.4f, 4.4f,
       {{"6600", 1}, {"5400", 1}, {"5600", 2}, {"4400", 1}, {"3600", 1}, {"2400", 1}}},
      {"equal outlines", false, 6.6f, 6.6f, 5.4f, 5.4f, {{"6600", 2}, {"5400", 1}, {"3600", 1}, {"2400", 1}}},
      {"strip", true, 6.6f, 5.6f, 5.4f, 4.4f, {{"6600", 1}, {"5600", 2}, {"3600", 1}, {"5400", 0}}},
      {"strip of one width", true, 6.6f, 6.6f, 5.4f, 4.4f, {{"6600", 2}, {"3600", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    suite_test::TempDir dir("grout_plan");
    CTreatItem item;
    if (c.strip) item.m_Foundation.m_nType = 0;
    CTreatCushion& cu = item.m_Cushion;
    cu.m_fB1 = c.b1;
    cu.m_fB2 = c.b2;
    cu.m_fL1 = c.l1;
    cu.m_fL2 = c.l2;
    grout_test::Prepare(item);
    item.m_nSheet = 1;
    const std::string file = dir.Folder() + "sheet.DXF";
    ASSERT_EQ(DrawSheet(item, file), 1);
    const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(file);
    ASSERT_TRUE(d.read);
    for (const auto& [text, n] : c.counts) {
      const auto found = std::count_if(d.texts.begin(), d.texts.end(),
                                       [&](const DxfText& t) { return std::string(t.m_strText.GetString()) == text; });
      EXPECT_EQ(found, n) << text;
    }
    const std::vector<std::string> over = suite_test::OverlappingTexts(d.texts);
    EXPECT_TRUE(over.empty()) << over.size() << " pairs, the first " << over.front();
    // The sketch draws the same plan under its layers: its sizes keep clear too.
    const std::string sketch = dir.Folder() + "sketch.DXF";
    ASSERT_EQ(item.DrawSketch(sketch.c_str()), 1);
    const suite_test::DrawingTexts ds = suite_test::ReadDrawingTexts(sketch);
    ASSERT_TRUE(ds.read);
    const std::vector<std::string> overSketch = suite_test::OverlappingTexts(ds.texts);
    EXPECT_TRUE(overSketch.empty()) << overSketch.size() << " pairs in the sketch, the first " << overSketch.front();
  }
}

// A sheet size beyond the sizes there are takes the nearest one: below A0 the
// cushion stands on an upright A0 sheet, beyond A4 on an A4 sheet.
TEST(Drawings, CushionConstructionSheetBeyondTheSizesTakesTheNearest) {
  struct Case {
    int sheet;
    float width, height;
  } cases[] = {{-1, 841, 1189}, {7, 210, 297}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    suite_test::TempDir dir("grout_clamp");
    CTreatItem item;
    grout_test::Prepare(item);
    item.m_nSheet = c.sheet;
    const std::string file = dir.Folder() + "sheet.DXF";
    ASSERT_EQ(DrawSheet(item, file), 1);
    // The frame's outer corner: an upright sheet of the nearest size. (A small
    // sheet at a large scale may still hold a section wider than itself.)
    bool corner = false;
    for (const Stroke& st : Strokes(file))
      for (const auto& [x, y] : st.points) corner = corner || (std::fabs(x - c.width) < 0.01f && std::fabs(y - c.height) < 0.01f);
    EXPECT_TRUE(corner) << "no frame corner at " << c.width << ", " << c.height;
  }
}
