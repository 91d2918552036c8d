// Calculation sketches of the three slope kinds: DXF drawings that ezdxf
// reads and audits cleanly, with the texts and elements their options ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "slopemodel/SlipcalSketch.h"
#include "suite/test_support.h"

namespace {

struct Dump {
  int audit = -1;
  std::set<std::string> texts;  // "colour|text"
  std::map<std::string, int> counts;
};

Dump Audit(const CBase_SGT& canvas) {
  Dump d;
  suite_test::TempDir dir("slipcal_sketch");
  const std::string path = dir.File("sketch.dxf");
  if (!canvas.Write_MemDxf_To_File(path.c_str())) return d;
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "dxf_audit.py " + path + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return d;
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("AUDIT ", 0) == 0) d.audit = std::stoi(line.substr(6));
    else if (line.rfind("TEXT ", 0) == 0) d.texts.insert(line.substr(5));
    else if (line.rfind("COUNT ", 0) == 0) {
      const size_t sp = line.rfind(' ');
      d.counts[line.substr(6, sp - 6)] = std::stoi(line.substr(sp + 1));
    } else {
      ADD_FAILURE() << line;
    }
  }
  return d;
}

TEST(SlopeSketch, UniformSketchAuditsCleanWithDimensionsRatioAndWater) {
  CSlipcalData_DengHou d;
  d.m_bKaoLvShui = 1;
  d.m_nGuiFan = 2;  // a dam code: the outside water level is drawn too
  CBase_SGT canvas;
  const int depth = canvas.GetEnvDepth();
  ASSERT_EQ(Draw_JianTu_Basic(&d, &canvas, 0, 0), 1);
  EXPECT_EQ(canvas.GetEnvDepth(), depth);
  const Dump dump = Audit(canvas);
  EXPECT_EQ(dump.audit, 0);
  EXPECT_TRUE(dump.texts.count("0|1 : 1.2"));  // the face 10 : 8, no ratio on the crest
  EXPECT_EQ(dump.texts.count("0|1 : 0.0"), 0u);
  EXPECT_TRUE(dump.texts.count("4|3.000"));  // outside water level
  EXPECT_TRUE(dump.texts.count("4|-0.500"));  // the water line's start
  EXPECT_GT(dump.counts.at("LINE"), 50);
}

TEST(SlopeSketch, InclinedAndComplexSketchesAuditClean) {
  CSlipcalData_QingXie q;
  q.m_nMuBiao = 1;  // residual force: the given slip surface
  q.m_HuaMianXian[2].m_fShiGao = 0.8f;
  CBase_SGT c1;
  Draw_JianTu_Basic(&q, &c1, 0, 0);
  const Dump d1 = Audit(c1);
  EXPECT_EQ(d1.audit, 0);
  EXPECT_GE(d1.counts.count("ARC"), 1u);

  CSlipcalData_FuZa f;
  f.m_fBiaoZhuBiLi = 2.0f;
  CBase_SGT c2;
  Draw_JianTu_Basic(&f, &c2, 0, 0);
  const Dump d2 = Audit(c2);
  EXPECT_EQ(d2.audit, 0);
  for (const char* t : {"1|0", "1|-1", "1|-2", "2|1", "2|7"}) EXPECT_TRUE(d2.texts.count(t)) << t;
  EXPECT_GE(d2.counts.at("CIRCLE"), 5 * 10);  // slope vertices and nodes, drawn with every region
}

TEST(SlopeSketch, SurchargeArrowsFollowTheLoadAndTinyLoadsAreNotDrawn) {
  auto entities = [](float q1, float q2, int count) {
    CSlipcalData_DengHou d;
    d.m_PoXian[1].m_nChaoZaiShu = count;
    d.m_PoXian[1].m_ChaoZai[0].m_fQ1 = q1;
    d.m_PoXian[1].m_ChaoZai[0].m_fQ2 = q2;
    CBase_SGT c;
    DrawPoMian(&d, &c, 0, 0);
    return c.GetEntityCount();
  };
  const int without = entities(0, 0, 0);
  // A load is drawn when one of its two arrows is at least one unit long
  // (1000/19 units per kPa); an arrow pointing back is not a longer arrow.
  const struct {
    float q1, q2;
    bool drawn;
  } cases[] = {{0.01f, 0.01f, false}, {50.0f, 50.0f, true}, {-50.0f, -50.0f, false},
               {-50.0f, 50.0f, true}, {0.0f, 0.02f, true}, {0.0f, 0.018f, false}};
  for (const auto& k : cases)
    EXPECT_EQ(entities(k.q1, k.q2, 1) > without, k.drawn) << k.q1 << " and " << k.q2 << " kPa";
}

// Lines of the given surface in the colour of the movable edge.
int MovableEdgeLines(int target, int residualTarget) {
  CSlipcalData_DengHou d;
  d.m_nMuBiao = target;
  d.m_nHuaMian = 2;
  d.m_nZheXianMuBiao = 0;
  d.m_nShengYuMuBiao = residualTarget;
  d.m_nHuaMianXianShu = 3;
  d.m_nKeDongBian = 2;
  CBase_SGT c;
  DrawHuaMianXian(&d, &c, 0, 0);
  int n = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) n += e->m_nColor == 1;
  return n;
}

TEST(SlopeSketch, MovableEdgeOfTheGivenSurfaceFollowsTheResidualTarget) {
  // The edge is marked by the residual target whatever the calculation target:
  // a given polyline of a safety-factor item shows it too.
  const struct {
    int target, residualTarget, lines;
  } cases[] = {{1, 1, 2}, {1, 2, 2}, {0, 1, 2}, {0, 2, 2}, {1, 0, 0}, {1, 3, 0}, {0, 0, 0}, {0, 3, 0}};
  for (const auto& k : cases)
    EXPECT_EQ(MovableEdgeLines(k.target, k.residualTarget), k.lines)
        << "target " << k.target << ", residual target " << k.residualTarget;
}

// Lines of one colour in a drawing, and the leftmost x they reach.
std::pair<int, float> ColourLines(const CBase_SGT& c, int colour) {
  int n = 0;
  float left = 1e30f;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == colour) {
      const auto* l = static_cast<const DxfLine*>(e);
      ++n;
      left = std::min({left, l->m_fX1, l->m_fX2});
    }
  return {n, left};
}

TEST(SlopeSketch, WaterLineByCodeAndPeriodAndItsLeftExtension) {
  // One water segment from (12, 1) to (20, 2): its line, three strokes under
  // it and the two level extensions are six lines; the outside level is one.
  auto water = [](int code, int period) {
    CSlipcalData_DengHou d;
    d.m_bKaoLvShui = 1;
    d.m_nGuiFan = code;
    d.m_nGongQi = period;
    d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = 12.0f, d.m_fShuiXianY0 = 1.0f;
    d.m_ShuiXian[0].m_fDx = 8.0f, d.m_ShuiXian[0].m_fDy = 1.0f;
    CBase_SGT c;
    EXPECT_EQ(DrawShuiXian(&d, &c, 0, 0), 1);
    return ColourLines(c, 5);
  };
  const struct {
    int code, period, lines;
  } cases[] = {{0, 1, 6}, {0, 2, 6}, {2, 1, 1}, {2, 2, 7}, {7, 1, 1}, {4, 1, 7}, {5, 2, 6}, {8, 1, 6}};
  for (const auto& k : cases)
    EXPECT_EQ(water(k.code, k.period).first, k.lines) << "code " << k.code << ", period " << k.period;
  // A line starting 12 m in reaches back 12 m, to the origin.
  EXPECT_FLOAT_EQ(water(0, 2).second, 0.0f);
}

TEST(SlopeSketch, VeryLongSegmentCostsABoundedDrawing) {
  CSlipcalData_DengHou d;
  d.m_PoXian[1].m_fDx = 1.0e7f;  // 10 000 km of crest
  d.m_PoXian[1].m_ChaoZai[0].m_fKuanDu = 1.0e7f;
  CBase_SGT c;
  DrawPoMian(&d, &c, 0, 0);
  EXPECT_LT(c.GetEntityCount(), 20 * kMaxStrokesPerSegment);
}

int CountLines(const CBase_SGT& c, int colour) {
  int n = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == colour) ++n;
  return n;
}

TEST(SlopeSketch, DefaultProfileHatchAndLabelSizes) {
  CSlipcalData_DengHou d;
  d.m_PoXian[1].m_nChaoZaiShu = 0;
  CBase_SGT c;
  DrawPoMian(&d, &c, 0, 0);
  // Two segments with a stroke every 300 units: 42 on the 12.806 m face, 33 on the crest.
  EXPECT_EQ(CountLines(c, 7), 2 + 42 + 33);
  // A long crest keeps the spacing too.
  for (const auto& [crest, strokes] : {std::pair{60.5f, 201}, std::pair{90.0f, 299}}) {
    d.m_PoXian[1].m_fDx = crest;
    CBase_SGT l;
    DrawPoMian(&d, &l, 0, 0);
    EXPECT_EQ(CountLines(l, 7), 2 + 42 + strokes) << crest << " m of crest";
  }

  CSlipcalData_FuZa f;
  f.m_fBiaoZhuBiLi = 2.0f;
  CBase_SGT r;
  DrawQuYu(&f, &r, 0, 0, 0);
  float largest = 0.0f;
  for (const DxfEntity* e = r.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_CIRCLE && e->m_nColor == 1) largest = std::max(largest, static_cast<const DxfCircle*>(e)->m_fR);
  EXPECT_FLOAT_EQ(largest, 600.0f);  // slope vertices: 300 units at label scale 1
}


}  // namespace
