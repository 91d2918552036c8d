// The widening item's calculation sketch: the default item's drawing read
// back through ezdxf with both outlines, which steps the selector and the
// build form switch on, the pile layout of a treatment zone, the ground line
// of the subgrade and dam types, the load strips split between the widened
// sides and the hatch of the widened parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "items/WideningData.h"
#include "settlement/StressDiagram.h"
#include "suite/test_support.h"

namespace {

bool Near(float a, float b, float tol = 1.0f) { return std::fabs(a - b) <= tol; }

struct Seg {
  float x1, y1, x2, y2;
  int colour;
};

std::vector<Seg> Lines(const CBase_SGT& c) {
  std::vector<Seg> v;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      auto* l = static_cast<DxfLine*>(e);
      v.push_back({l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2, e->m_nColor});
    }
  return v;
}

// A line between the two points (either direction) in the colour, -1 for any colour.
bool HasLine(const CBase_SGT& c, float x1, float y1, float x2, float y2, int colour = -1) {
  for (const Seg& s : Lines(c)) {
    if (colour >= 0 && s.colour != colour) continue;
    if ((Near(s.x1, x1) && Near(s.y1, y1) && Near(s.x2, x2) && Near(s.y2, y2)) ||
        (Near(s.x1, x2) && Near(s.y1, y2) && Near(s.x2, x1) && Near(s.y2, y1)))
      return true;
  }
  return false;
}

std::set<std::string> EzdxfTexts(const CBase_SGT& canvas, int& audit) {
  std::set<std::string> texts;
  audit = -1;
  suite_test::TempDir dir("widening_sketch");
  const std::string path = dir.File("sketch.dxf");
  if (!canvas.Write_MemDxf_To_File(path.c_str())) return texts;
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "sketch_dump.py " + path + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return texts;
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("AUDIT ", 0) == 0) audit = std::stoi(line.substr(6));
    else if (line.rfind("TEXT ", 0) == 0) texts.insert(line.substr(line.rfind('|') + 1));
    else if (line.rfind("LAYER ", 0) != 0 && line.rfind("COUNT ", 0) != 0) ADD_FAILURE() << "ezdxf: " << line;
  }
  return texts;
}

std::unique_ptr<CBase_SGT> Sketch(CWideningData& d, int withWater = 0) {
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  d.DrawSketch(canvas.get(), withWater);
  return canvas;
}

// Vertical lines at x (mm) reaching `length` mm below the flat ground.
int PileLinesAt(const CBase_SGT& c, float x, float length) {
  int n = 0;
  for (const Seg& s : Lines(c))
    n += Near(s.x1, x) && Near(s.x2, x) && Near(s.y1, 0) && Near(s.y2, -length);
  return n;
}

// One cement-soil zone of the new embankment: 10 m wide from 66 m, piles every 1.5 m, 12 m long.
void AddCementZone(CWideningData& d) {
  CComplexDamData& e = d.m_NewEmbankment;
  e.m_bCementSoil = 1;
  e.m_fCementStartX = 66;
  e.m_nCementZones = 1;
  e.m_aCementZones[0].m_fWidth = 10;
  e.m_aCementZones[0].m_fSpacing = 1.5f;
  e.m_aCementZones[0].m_fLength = 12;
}

}  // namespace

TEST(WideningSketch, DefaultItemReadsBackThroughEzdxfWithBothOutlines) {
  CWideningData d;
  d.m_nOutlineMode = 1;
  auto canvas = Sketch(d);
  EXPECT_EQ(canvas->GetEnvDepth(), 0);
  // The old outline greyed, the new one in white.
  EXPECT_TRUE(HasLine(*canvas, 0, 0, 16000, 18700, 8));
  EXPECT_TRUE(HasLine(*canvas, 16000, 18700, 36000, 18700, 8));
  EXPECT_TRUE(HasLine(*canvas, 36000, 18700, 52000, 0, 8));
  EXPECT_TRUE(HasLine(*canvas, 16000, 18700, 61000, 18700, 7));
  EXPECT_TRUE(HasLine(*canvas, 61000, 18700, 77000, 0, 7));
  int audit = -1;
  const auto texts = EzdxfTexts(*canvas, audit);
  EXPECT_EQ(audit, 0);
  // Design height, the new crest, slope widths and bottom width.
  for (const char* t : {"18.700", "45.000", "16.000", "77.000"}) EXPECT_TRUE(texts.count(t)) << t;
  EXPECT_FALSE(texts.count("52.000")) << "the dimensions are those of the new embankment";
}

TEST(WideningSketch, SelectorAndBuildFormChooseTheSteps) {
  struct Case {
    const char* name;
    int selector, buildForm;
    bool newOutline, piles;
  };
  const Case cases[] = {
      {"old embankment", 0, 0, false, false},
      {"new embankment", 1, 0, true, true},
      {"widened whole", 2, 0, true, true},
      {"new on sloping ground", 1, 1, false, false},
  };
  for (const Case& c : cases) {
    CWideningData d;
    AddCementZone(d);
    d.m_nOutlineMode = c.selector;
    d.m_nBuildForm = c.buildForm;
    auto canvas = Sketch(d, 1);
    EXPECT_EQ(canvas->GetEnvDepth(), 0) << c.name;
    EXPECT_EQ(HasLine(*canvas, 61000, 18700, 77000, 0, 7), c.newOutline) << c.name;
    EXPECT_TRUE(HasLine(*canvas, 0, 0, 16000, 18700, c.selector == 0 ? 7 : 8)) << c.name;
    int piles = 0;
    for (int i = 0; i < 12; ++i) piles += PileLinesAt(*canvas, 66000 + 1500.0f * i, 12000);
    // A zone 10 m wide with a spacing of 1.5 m has its piles at 0, 1.5, ..., 9.0 m.
    EXPECT_EQ(piles, c.piles ? 7 : 0) << c.name;
    if (c.piles) {
      EXPECT_EQ(PileLinesAt(*canvas, 75000, 12000), 1) << c.name;
      EXPECT_EQ(PileLinesAt(*canvas, 76500, 12000), 0) << c.name;
    }
  }
}

TEST(WideningSketch, GroundLineStraightForSubgradeTypesAndFollowedForDams) {
  for (int type : {0, 2}) {
    CWideningData d;
    d.m_nEmbankmentType = type;
    d.m_nGroundSegs = 2;
    d.m_GroundLine[0].dx = 10, d.m_GroundLine[0].dy = -2;  // the rise is stored negated
    d.m_GroundLine[1].dx = 10, d.m_GroundLine[1].dy = 0;
    auto canvas = Sketch(d);
    float L = 0, R = 0;
    d.GetDrawingRange(L, R);
    bool straight = false;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_POLYLINE) continue;
      const auto& v = static_cast<DxfPolyline*>(e)->m_aVertex;
      straight |= v.size() == 2 && Near(v[0].x, L) && Near(v[1].x, R) && Near(v[1].y, 2000) && Near(v[0].startWidth, 200);
    }
    EXPECT_EQ(straight, type == 0) << type;
    EXPECT_EQ(HasLine(*canvas, 0, 0, 10000, 2000), type == 2) << type;
  }
}

TEST(WideningSketch, LoadStripsSplitBetweenTheWidenedSides) {
  // The new embankment widens the old one on the right only. A berm of the
  // old embankment changes nothing of the widened outlines the strips follow.
  for (int berm : {0, 1}) {
    SCOPED_TRACE(berm ? "with a berm" : "without a berm");
    CWideningData d;
    d.m_nRoadKind = 1;
    d.m_NewEmbankment.m_bEps = 1;
    d.m_bBerm = berm;
    d.CacheSurfaceNodes();
    const int n = d.BuildEpsStack();
    ASSERT_GT(n, 0);
    ASSERT_EQ(d.m_aLoads2.GetSize(), n);
    EXPECT_EQ(d.m_aPavementRight.GetSize(), n);
    EXPECT_EQ(d.m_aPavementLeft.GetSize(), n);
    const float Hn = d.m_NewEmbankment.m_fEmbHeight;
    for (int i = 0; i < n; ++i) {
      const LoadStripRec& a = d.m_aLoads[i];
      const LoadStripRec& b = d.m_aLoads2[i];
      EXPECT_GE(a.width, 0) << i;
      EXPECT_GE(b.width, 0) << i;
      if (a.y >= Hn) {
        EXPECT_EQ(b.width, 0) << "a record on the new crest has no left strip";
      } else {
        // Both toes coincide on the left, so the left strip has nothing to cover.
        EXPECT_LT(b.width, 0.5f) << i;
        // The right strip starts on the old slope and stays inside the new embankment.
        float l0 = 0, r0 = 0, l1 = 0, r1 = 0;
        ASSERT_TRUE(d.OutlineCrossingsAt(a.y, l0, r0, 0));
        ASSERT_TRUE(d.OutlineCrossingsAt(a.y, l1, r1, 1));
        EXPECT_NEAR(a.x, r0, 0.001f) << i;
        EXPECT_LE(a.x + a.width, r1 + 0.001f) << i;
      }
    }
    EXPECT_TRUE(d.IsEpsRoad());
    d.m_nRoadKind = 0;
    EXPECT_FALSE(d.IsEpsRoad());
  }
}

// Drawn with its loads, an EPS-filled new embankment is built of its own
// stack: its fill layers take the stack's thicknesses and materials. The old
// embankment alone draws no loads, and a new embankment without a stack keeps
// its layers.
TEST(WideningSketch, DrawnLoadsSetTheNewFillLayersFromItsStack) {
  struct Case {
    const char* name;
    int selector;
    bool stack;
    bool applied;
  };
  const Case cases[] = {{"new embankment shown", 1, true, true},
                        {"old embankment shown", 0, true, false},
                        {"no stack built", 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CWideningData d;
    CComplexDamData& e = d.m_NewEmbankment;
    e.m_bEps = d.m_bEps = 1;
    e.m_aEpsLayers[kEpsBlock].m_fGama = 0.3f;
    if (c.stack) {
      ASSERT_GT(e.BuildEpsStack(), 2);
    }
    const int layers = e.m_nEmbLayerCount;
    const float first = e.m_aEmbLayers[0].m_fThick, gamma = e.m_aEmbLayers[0].m_Sample.m_fGama;
    d.m_nOutlineMode = c.selector;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    d.DrawSketch(&canvas);
    if (!c.applied) {
      EXPECT_EQ(e.m_nEmbLayerCount, layers);
      EXPECT_FLOAT_EQ(e.m_aEmbLayers[0].m_fThick, first);
      EXPECT_FLOAT_EQ(e.m_aEmbLayers[0].m_Sample.m_fGama, gamma);
      continue;
    }
    ASSERT_EQ(e.m_nEmbLayerCount, e.m_aLoads.GetSize());
    int blocks = 0;
    for (int i = 0; i < e.m_nEmbLayerCount; ++i) {
      const LoadStripRec& r = e.m_aLoads[i];
      EXPECT_FLOAT_EQ(e.m_aEmbLayers[i].m_fThick, r.thick) << i;
      EXPECT_FLOAT_EQ(e.m_aEmbLayers[i].m_Sample.m_fGama, e.m_aEpsLayers[r.kind].m_fGama) << i;
      if (r.kind == kEpsBlock) ++blocks;
    }
    EXPECT_GT(blocks, 0);
  }
}

TEST(WideningSketch, HatchStaysOutOfTheOldBaseAndTopRowPointsDown) {
  CWideningData d;
  d.CacheSurfaceNodes();
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  d.DrawFoamSoil(canvas.get());
  const auto lines = Lines(*canvas);
  ASSERT_FALSE(lines.empty());
  const float H = d.m_NewEmbankment.m_fStageFill[d.m_NewEmbankment.m_nStageCount - 1];
  const float topRow = std::floor((H - 0.00001f) / 1.5f) * 1500.0f;
  for (const Seg& s : lines) {
    const float y = std::min(s.y1, s.y2);
    // Base corners of the triangles: never inside the old embankment widened by 1 m.
    if (Near(s.y1, s.y2) && std::fmod(y + 0.5f, 1500.0f) < 1.0f) {
      float l0 = 0, r0 = 0;
      if (d.OutlineCrossingsAt(y / 1000, l0, r0, 0)) {
        EXPECT_FALSE(s.x1 > (l0 - 1) * 1000 + 1 && s.x1 < (r0 + 1) * 1000 - 1) << s.x1 << " at " << y;
      }
    }
    // The top row's apexes point down, so nothing rises above that row.
    EXPECT_LE(std::max(s.y1, s.y2), topRow + 1);
  }
  bool downward = false;
  for (const Seg& s : lines) downward |= Near(std::min(s.y1, s.y2), topRow - 400 * 0.866f, 2);
  EXPECT_TRUE(downward);
}

TEST(WideningSketch, PolygonTypesNumberTheNewPointsAndRegionsUnlessBuiltAlone) {
  for (int form : {0, 1}) {
    CWideningData d;
    d.m_nEmbankmentType = 3;
    d.m_nOutlineMode = 1;
    d.m_nBuildForm = form;
    auto canvas = Sketch(d, 1);
    int marks = 0;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext)
      marks += e->m_nType == DXF_CIRCLE && Near(static_cast<DxfCircle*>(e)->m_fR, 400);
    const int oldPoints = d.m_nSurfNodeCount, newPoints = d.m_NewEmbankment.m_nSurfNodeCount;
    if (form == 0) {
      ASSERT_GT(newPoints, 0);
    }
    // The old embankment's stored points are numbered by its own region drawing;
    // one more circle of that radius marks the consolidation output point.
    EXPECT_EQ(marks, oldPoints + (form == 0 ? newPoints : 0) + 1) << form;
    int audit = -1;
    const auto texts = EzdxfTexts(*canvas, audit);
    EXPECT_EQ(audit, 0) << form;
    // The new region is numbered after the old embankment's three.
    EXPECT_EQ(texts.count("4") && texts.count(std::to_string(-oldPoints)), form == 0) << form;
  }
}

// The old embankment's regions step back while the new one is shown: the
// edges turn grey unless the old embankment is worked on alone, the region
// numbers are grey in both cases.
TEST(WideningSketch, OldRegionEdgesGreyWhileTheNewEmbankmentIsShown) {
  struct Case {
    int mode, oldOnly, edgeColour;
  };
  for (const Case& k : {Case{0, 0, 3}, Case{1, 0, 8}, Case{1, 1, 3}, Case{2, 0, 8}}) {
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << " old only " << k.oldOnly);
    CWideningData d;
    d.m_nEmbankmentType = 3;
    d.m_nOutlineMode = k.mode;
    d.m_bOldOnly = k.oldOnly;
    d.CacheSurfaceNodes();
    std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
    ASSERT_EQ(d.DrawRegion(0, 0, canvas.get(), &d, 0), 1);
    // The edges come first, then the leader of the region number.
    const std::vector<Seg> lines = Lines(*canvas);
    const size_t edges = static_cast<size_t>(d.m_aRegions[0].NodeCount());
    ASSERT_EQ(lines.size(), edges + 1);
    for (size_t i = 0; i < edges; ++i) EXPECT_EQ(lines[i].colour, k.edgeColour) << i;
    EXPECT_EQ(lines.back().colour, k.mode != 0 ? 8 : 2);
  }
}

TEST(WideningSketch, NewGeogridsLieInTheWidenedParts) {
  struct Case {
    int extent;
    float x1, x2;  // m, expected ends at the level 5 m
  };
  const float r0 = 52 - 5 * 16 / 18.7f, r1 = 77 - 5 * 16 / 18.7f, l1 = 5 * 16 / 18.7f;
  // Full length: only the right part is widened; given width: from the new left
  // slope; given range: as entered.
  const Case cases[] = {{0, r0, r1}, {1, l1, l1 + 6}, {2, 55, 70}};
  for (const Case& c : cases) {
    CWideningData d;
    d.m_nOutlineMode = 1;
    CComplexDamData& e = d.m_NewEmbankment;
    e.m_bGeogrid = 1;
    e.m_nGeogridCount = 1;
    e.m_fGridLevel[0] = 5;
    e.m_nGridExtent[0] = c.extent;
    e.m_fGridWidth[0] = 6;
    e.m_fGridStart[0] = 55;
    e.m_fGridEnd[0] = 70;
    auto canvas = Sketch(d);
    int grids = 0, matching = 0;
    for (DxfEntity* p = canvas->m_pHead; p; p = p->m_pNext) {
      if (p->m_nType != DXF_POLYLINE) continue;
      const auto& v = static_cast<DxfPolyline*>(p)->m_aVertex;
      if (v.size() != 2 || !Near(v[0].y, 5000) || !Near(v[1].y, 5000) || !Near(v[0].startWidth, 200)) continue;
      ++grids;
      matching += Near(v[0].x, c.x1 * 1000, 2) && Near(v[1].x, c.x2 * 1000, 2);
    }
    EXPECT_EQ(grids, 1) << c.extent;
    EXPECT_EQ(matching, 1) << c.extent;
  }
}

// The treated-layer lines under either embankment reach as deep as the
// thickness the engineer gives that embankment's treated layer.
TEST(WideningSketch, ShallowTreatmentLinesReachEachEmbankmentsTreatedThickness) {
  struct Case {
    int which;  // 0 the old embankment, 1 the new one
    float thick;
  };
  const Case cases[] = {{0, 0.5f}, {0, 3.6f}, {1, 0.8f}, {1, 4.2f}};
  for (const Case& c : cases) {
    CWideningData d;
    CComplexDamData& e = d.Embankment(c.which);
    e.m_bShallow = 1;
    e.m_ShallowLayer.m_fThick = c.thick;
    float a = 0, b = 0, x = 0, y = 0;
    ASSERT_EQ(d.ComputeSectionLimits(a, b, x, y), 1);  // the sketch's limits of the lines
    std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
    ASSERT_EQ(d.DrawTreatment(canvas.get(), c.which, kZoneShallow), 1);
    const std::vector<Seg> lines = Lines(*canvas);
    ASSERT_FALSE(lines.empty()) << c.which;
    for (const Seg& s : lines) {
      EXPECT_NEAR(s.x1, s.x2, 0.5f) << c.which;
      EXPECT_NEAR(s.y1 - s.y2, c.thick * 1000, 0.5f) << c.which << " " << c.thick;
    }
  }
}

// Dense layouts are drawn whole: every pile of a zone and every treated-layer
// line of a widened part, however many lines that makes.
TEST(WideningSketch, DenseTreatmentsDrawEveryLine) {
  struct Case {
    const char* name;
    int kind;
    size_t lines;
  };
  // 50 m of piles every 2^-7 m: int(50 / 0.0078125) + 1 = 6401 piles; a
  // widened part 9000 m wide, a line every 1.5 m from its right end: 6001.
  const Case cases[] = {{"cement-soil piles", kZoneCementSoil, 6401}, {"treated layer", kZoneShallow, 6001}};
  for (const Case& c : cases) {
    CWideningData d;
    CComplexDamData& e = d.m_NewEmbankment;
    e.m_bCementSoil = 1;
    e.m_fCementStartX = 66;
    e.m_nCementZones = 1;
    e.m_aCementZones[0].m_fWidth = 50;
    e.m_aCementZones[0].m_fSpacing = 0.0078125f;
    e.m_aCementZones[0].m_fLength = 12;
    e.m_bShallow = 1;
    e.m_ShallowLayer.m_fThick = 1;
    const float limits[4] = {0, 9000, 9000, 9000};
    std::copy(limits, limits + 4, d.m_fSectionX);
    std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
    ASSERT_EQ(d.DrawTreatment(canvas.get(), 1, c.kind), 1) << c.name;
    EXPECT_EQ(Lines(*canvas).size(), c.lines) << c.name;
  }
}
