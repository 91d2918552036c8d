// The calculation sketch: each item type's default sketch as a DXF that ezdxf
// reads and audits cleanly, with its dimension, label and water-level texts;
// and the switches that add or leave out steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "settlement/StressDiagram.h"
#include "suite/test_support.h"

namespace {

struct Dump {
  int audit = -1;
  std::set<std::string> layers;
  std::multiset<std::string> texts;  // "style|colour|text"
  std::map<std::string, int> counts;
  bool HasText(const std::string& text) const {
    for (const std::string& t : texts)
      if (t.substr(t.rfind('|') + 1) == text) return true;
    return false;
  }
};

// Writes the canvas and reads it back through ezdxf.
Dump ReadWithEzdxf(const CBase_SGT& canvas) {
  Dump d;
  suite_test::TempDir dir("sketch");
  const std::string path = dir.File("sketch.dxf");
  if (!canvas.Write_MemDxf_To_File(path.c_str())) return d;
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "sketch_dump.py " + path + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return d;
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("AUDIT ", 0) == 0) d.audit = std::stoi(line.substr(6));
    else if (line.rfind("LAYER ", 0) == 0) d.layers.insert(line.substr(6));
    else if (line.rfind("TEXT ", 0) == 0) d.texts.insert(line.substr(5));
    else if (line.rfind("COUNT ", 0) == 0) {
      const size_t sp = line.rfind(' ');
      d.counts[line.substr(6, sp - 6)] = std::stoi(line.substr(sp + 1));
    } else {
      ADD_FAILURE() << "ezdxf: " << line;
    }
  }
  return d;
}

// Texts of the canvas, in drawing order.
std::vector<std::string> Texts(const CBase_SGT& canvas) {
  std::vector<std::string> v;
  for (DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) v.emplace_back(static_cast<DxfText*>(e)->m_strText.GetString());
  return v;
}

bool Has(const std::vector<std::string>& v, const char* s) {
  for (const std::string& t : v)
    if (t == s) return true;
  return false;
}

int Count(const CBase_SGT& canvas, int type) {
  int n = 0;
  for (DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) n += e->m_nType == type;
  return n;
}

std::unique_ptr<CBase_SGT> Sketch(CSoftSoilData& item) {
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  item.DrawSketch(canvas.get());
  return canvas;
}

TEST(Sketch, DefaultItemsReadBackThroughEzdxf) {
  struct Case {
    const char* name;
    std::unique_ptr<CSoftSoilData> item;
    std::vector<const char*> texts;
    std::vector<const char*> absent;
  };
  auto dam = std::make_unique<CComplexDamData>();
  dam->CacheSurfaceNodes();
  Case cases[4];
  // H, crest, right side width and base width; the left side width only for dams.
  cases[0] = {"simple subgrade", std::make_unique<CSoftSoilData>(), {"18.700", "24.500", "28.050", "80.600", "X", "Y"},
              {"超载预压=100.0kPa"}};
  cases[1] = {"complex subgrade", std::make_unique<CComplexSubgradeData>(),
              {"18.700", "14.500", "28.050", "70.600", "X", "Y"}, {}};
  cases[2] = {"simple dam", std::make_unique<CSimpleDamData>(),
              {"18.700", "20.000", "30.000", "16.000", "66.000", "X", "Y"}, {"14.000"}};
  // Surface nodes 0 .. -5 and additional nodes 1 .. 4 with their numbers.
  cases[3] = {"complex dam", std::move(dam), {"18.700", "20.000", "30.000", "66.000", "0", "-3", "-5", "4"}, {}};
  for (Case& c : cases) {
    auto canvas = Sketch(*c.item);
    EXPECT_EQ(canvas->GetEnvDepth(), 0) << c.name << ": pen state left saved";
    const Dump d = ReadWithEzdxf(*canvas);
    EXPECT_EQ(d.audit, 0) << c.name;
    EXPECT_TRUE(d.layers.count("0") && d.layers.count("XS")) << c.name;
    for (const char* t : c.texts) EXPECT_TRUE(d.HasText(t)) << c.name << ": " << t;
    for (const char* t : c.absent) EXPECT_FALSE(d.HasText(t)) << c.name << ": " << t;
    EXPECT_GT(d.counts.count("LINE") ? d.counts.at("LINE") : 0, 10) << c.name;
    // Output-point marks and the ground-surface polyline are in every sketch.
    EXPECT_GE(d.counts.count("CIRCLE") ? d.counts.at("CIRCLE") : 0, 3) << c.name;
    EXPECT_GE(d.counts.count("POLYLINE") ? d.counts.at("POLYLINE") : 0, 1) << c.name;
  }
}

TEST(Sketch, DamWaterLinesAndPreloadLabelInTheDrawing) {
  CSimpleDamData dam;
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  dam.DrawSketch(canvas.get(), 1);
  CSoftSoilData road;
  road.m_bSurchargePreload = 1;
  road.m_bPreloadActive = 1;
  road.DrawSketch(canvas.get());
  const Dump d = ReadWithEzdxf(*canvas);
  EXPECT_EQ(d.audit, 0);
  // The working levels in colour 4, the preload label in the Chinese style.
  EXPECT_TRUE(d.texts.count("STANDARD|4|14.000")) << "left working level";
  EXPECT_TRUE(d.texts.count("STANDARD|4|8.000")) << "right working level";
  EXPECT_TRUE(d.texts.count("HZ|2|超载预压=100.0kPa"));
}

TEST(Sketch, SwitchesAddAndLeaveOutSteps) {
  // Without outline and dimensions (negative sketch mode) the rest stays.
  {
    CSoftSoilData item;
    item.m_nSketchMode = -1;
    auto canvas = Sketch(item);
    const auto t = Texts(*canvas);
    EXPECT_FALSE(Has(t, "18.700"));
    EXPECT_FALSE(Has(t, "80.600"));
    EXPECT_TRUE(Has(t, "X") && Has(t, "Y"));
  }
  // A berm adds its height, width and run dimensions.
  {
    CSoftSoilData item;
    item.m_bBerm = 1;
    item.m_fBermHeight = 2;
    item.m_fBermWidth = 3;
    item.m_fBermSlope = 2;
    auto canvas = Sketch(item);
    const auto t = Texts(*canvas);
    EXPECT_TRUE(Has(t, "2.000") && Has(t, "3.000") && Has(t, "4.000"));
    // The outline starts at the berm offset, 2 * 2 + 3 - 2 * 1.5 = 4 m.
    bool fromOffset = false;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      auto* l = static_cast<DxfLine*>(e);
      fromOffset |= std::abs(l->m_fX1 - 4000) < 0.5f && std::abs(l->m_fY1) < 0.5f &&
                    std::abs(l->m_fY2 - 18700) < 0.5f;
    }
    EXPECT_TRUE(fromOffset);
  }
  // The dimension step leaves the dimension sizes enlarged; the whole sketch
  // gives the canvas back as it found it.
  {
    CSoftSoilData item;
    std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
    const DxfDimStyle before = canvas->m_DimStyle;
    const float arrow = canvas->m_fArrowLen;
    item.DrawDimensions(canvas.get());
    EXPECT_FLOAT_EQ(canvas->m_DimStyle[0], before[0] * 6);
    EXPECT_FLOAT_EQ(canvas->m_DimStyle[3], before[3] * 5);
    EXPECT_FLOAT_EQ(canvas->m_DimStyle[4], before[4]);
    canvas->m_DimStyle = before;
    item.DrawSketch(canvas.get());
    EXPECT_FLOAT_EQ(canvas->m_DimStyle[0], before[0]);
    EXPECT_FLOAT_EQ(canvas->m_fArrowLen, arrow);
    EXPECT_EQ(canvas->GetCurColorText(), CString("7"));
  }
}

TEST(Sketch, CushionPatternStopsAtTheDesignHeight) {
  struct Case {
    float thick;
    int pline;  // the cushion top line (width 50) is drawn
    float topRow;
  };
  const Case cases[] = {{0.5f, 1, 0}, {2.5f, 1, 2}, {25.0f, 0, 18}};
  for (const Case& c : cases) {
    CSoftSoilData item;
    item.m_bCushion = 1;
    item.m_fCushionThick = c.thick;
    auto canvas = Sketch(item);
    int plines = 0;
    float top = -1;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_POINT) top = std::max(top, static_cast<DxfPoint*>(e)->m_fY);
      if (e->m_nType == DXF_POLYLINE) {
        auto* p = static_cast<DxfPolyline*>(e);
        plines += !p->m_aVertex.empty() && p->m_aVertex[0].startWidth == 50 && p->m_aVertex[0].endWidth == 50;
      }
    }
    EXPECT_EQ(plines, c.pline) << c.thick;
    EXPECT_FLOAT_EQ(top, c.topRow * 1000) << c.thick;
  }
}

TEST(Sketch, EpsStackLayers) {
  CSoftSoilData item;
  item.m_bRebuildLoads = 0;
  item.m_aLoads.RemoveAll();
  LoadStripRec slab;
  slab.kind = kEpsSlab;
  slab.x = 10;
  slab.y = 1;
  slab.thick = 0.2f;
  slab.width = 30;
  LoadStripRec block;
  block.kind = kEpsBlock;
  block.x = 10;
  block.y = 1.2f;
  block.thick = 0.5f;
  block.width = 10;
  block.flag = 1;
  LoadStripRec empty;
  empty.kind = kEpsBlock;
  empty.y = 1.7f;
  item.m_aLoads.Add(slab);
  item.m_aLoads.Add(block);
  item.m_aLoads.Add(empty);
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  item.DrawEpsLayer(canvas.get(), slab);
  // The cast slab is a solid fill with its outline.
  EXPECT_GE(Count(*canvas, DXF_SOLID), 2);
  const int before = Count(*canvas, DXF_LINE) + Count(*canvas, DXF_POLYLINE);
  item.DrawEpsLayer(canvas.get(), empty);
  EXPECT_EQ(Count(*canvas, DXF_LINE) + Count(*canvas, DXF_POLYLINE), before) << "a layer without size draws nothing";
  item.DrawEpsLayer(canvas.get(), block);
  // The staggered block layer: its rectangle and joints at 3 m and 6 m and 9 m.
  int joints = 0;
  for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    auto* l = static_cast<DxfLine*>(e);
    joints += l->m_fX1 == l->m_fX2 && std::abs(l->m_fY1 - 1200) < 0.5f && std::abs(l->m_fY2 - 1700) < 0.5f &&
              (std::abs(l->m_fX1 - 13000) < 0.5f || std::abs(l->m_fX1 - 16000) < 0.5f ||
               std::abs(l->m_fX1 - 19000) < 0.5f);
  }
  EXPECT_EQ(joints, 3);

  // The whole sketch keeps the stack it was given and cuts it to H.
  item.m_bEps = 1;
  auto whole = Sketch(item);
  EXPECT_EQ(item.m_aLoads.GetSize(), 3);
  int slabFill = 0;
  for (DxfEntity* e = whole->m_pHead; e; e = e->m_pNext) slabFill += e->m_nType == DXF_SOLID && e->m_nColor == 2;
  EXPECT_EQ(slabFill, 2);
}

TEST(Sketch, LogarithmicCompressionCurveAxis) {
  struct Case {
    float pmax;
    std::vector<std::string> labels;  // in drawing order
  };
  const Case cases[] = {
      {1600, {"10", "20", "30", "50", "100", "200", "300", "500", "1000", "2000"}},
      {2000, {"10", "20", "30", "50", "100", "200", "300", "500", "1000", "2000"}},
      {2500, {"10", "20", "30", "50", "100", "200", "300", "500", "1000", "2000", "3000"}},
      {4500, {"10", "20", "30", "50", "100", "200", "300", "500", "1000", "2000", "3000", "4000", "5000"}},
  };
  for (const Case& c : cases) {
    const float p[4] = {0, 50, 400, c.pmax};
    const float e[4] = {1.2f, 1.1f, 0.9f, 0.7f};
    std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
    EXPECT_EQ(DrawCompressionCurve(0, 0, canvas.get(), 1, p, e, 4), 1);
    std::vector<std::string> labels;
    for (DxfEntity* ent = canvas->m_pHead; ent; ent = ent->m_pNext) {
      if (ent->m_nType != DXF_TEXT) continue;
      auto* t = static_cast<DxfText*>(ent);
      if (t->m_fHeight == 250) labels.emplace_back(t->m_strText.GetString());
    }
    EXPECT_EQ(labels, c.labels) << c.pmax;
    // The curve leaves out the point at zero pressure and ends at the right end of the axis.
    DxfPolyline* curve = nullptr;
    for (DxfEntity* ent = canvas->m_pHead; ent; ent = ent->m_pNext)
      if (ent->m_nType == DXF_POLYLINE && ent->m_nColor == 3) curve = static_cast<DxfPolyline*>(ent);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->m_aVertex.size(), 3u);
    if (c.pmax == 2000) {
      EXPECT_NEAR(curve->m_aVertex.back().x, 8000, 0.5);
    }
  }
  const float p[2] = {0, 100}, v[2] = {1, 2};
  EXPECT_EQ(DrawCompressionCurve(0, 0, nullptr, 0, p, v, 2), 0);
}

}  // namespace

// The treated-layer lines reach as deep as the thickness the user gives the
// treated layer, the depth the ground column replaces.
TEST(Sketch, ShallowTreatmentLinesReachTheTreatedThickness) {
  const float cases[] = {0.5f, 2.0f, 3.6f};
  for (float t : cases) {
    CSoftSoilData item;
    item.m_bShallow = 1;
    item.m_ShallowLayer.m_fThick = t;
    std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
    canvas->SetCurColor("3");
    item.DrawShallowTreatment(canvas.get());
    int lines = 0;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      auto* l = static_cast<DxfLine*>(e);
      ++lines;
      EXPECT_NEAR(l->m_fY1, 0, 0.5f) << t;
      EXPECT_NEAR(l->m_fY2, -t * 1000, 0.5f) << t;
    }
    // floor(80.6 / 1.5) positions across the default base.
    EXPECT_EQ(lines, 53) << t;
  }
}

// Close drains are drawn one line at each spacing over the whole treated
// width, however many that makes (1 cm apart over the default 80.6 m: 8061;
// half a millimetre: 161,201). No spacing, and a count the drawing could not
// hold (over two million lines), draw none.
TEST(Sketch, DrainLinesCoverTheTreatedWidthAtTheirSpacing) {
  struct Case {
    float spacing;
    int lines;
  };
  const Case cases[] = {{0.01f, 8061}, {0.0005f, 161201}, {0.0002f, 403001},
                        {0.0f, 0},     {-0.5f, 0},         {0.00003f, 0}};
  for (const Case& c : cases) {
    CSoftSoilData item;
    item.m_bDrains = 1;
    item.m_aDrainZones[0].m_fDiameter = 0.0001f;
    item.m_aDrainZones[0].m_fSpacing = c.spacing;
    float x1 = 0, x2 = 0, h = 0;
    item.GetTreatmentExtent(x1, x2, h);
    std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
    item.DrawDrains(canvas.get());
    int lines = 0;
    float first = 1e30f, last = -1e30f;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      auto* l = static_cast<DxfLine*>(e);
      ++lines;
      first = std::min(first, l->m_fX1);
      last = std::max(last, l->m_fX1);
    }
    // The float quotient may land one line either side of the exact count.
    EXPECT_NEAR(lines, c.lines, 1) << c.spacing;
    if (c.lines == 0) continue;
    EXPECT_NEAR(first, x1 * 1000, 0.5f) << c.spacing;
    EXPECT_NEAR(last, x2 * 1000, 10.0f) << c.spacing << ": the lines reach the far end of the treated width";
  }
}
