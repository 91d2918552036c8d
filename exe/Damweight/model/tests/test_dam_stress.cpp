// Action tables of the combinations, section totals, the stresses on
// horizontal sections and the stress-grid file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "dam_data.h"
#include "dam_test_support.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "suite/recording_rtf.h"
#include "suite/test_support.h"

namespace {

struct Totals {
  float x0 = 0, y0 = 0, Fx = 0, Fy = 0, M = 0, FxR = 0, FyR = 0, MR = 0;
};

Totals Evaluate(CDamData& d, int combination, float fH, int factors) {
  Totals t;
  d.CombineActions(combination, fH);
  d.GetZuoYongLi_Sect();
  d.GetZuoYongLiEx(factors, fH, t.x0, t.y0, t.Fx, t.Fy, t.M, t.FxR, t.FyR, t.MR);
  return t;
}

struct WorkRun {
  suite_test::TempDir dir{"damweight_stress"};
  CString held = G_strWorkPath;
  WorkRun() { G_strWorkPath = dir.Folder().c_str(); }
  ~WorkRun() { G_strWorkPath = held; }
};

}  // namespace

TEST(DamActionTable, RowsOfTheDefaultCombinations) {
  CDamData d;
  struct Case {
    int combination;
    float fH;
    int rows, firstSeismic;
    const char* firstUplift;
  } cases[] = {{0, 70, 13, -1, "扬压力(浮托力)"}, {5, 70, 16, 11, "扬压力(浮托力)"}, {0, 40, 13, -1, "扬压力(浮托力)"}};
  for (const Case& c : cases) {
    d.CombineActions(c.combination, c.fH);
    EXPECT_EQ(d.m_nActions, c.rows) << c.combination;
    EXPECT_EQ(d.m_nFirstSeismicAction, c.firstSeismic) << c.combination;
    EXPECT_EQ(d.m_pActions[5].m_strName, PadActionName(c.firstUplift));
  }
  EXPECT_EQ(PadActionName("坝体自重").size(), 12u + 11u);  // 8 bytes stored, 11 blanks
  // The section decides the uplift rows' factors: base, base with pumping, inside the dam.
  d.m_bCurtainDrain = d.m_bPumpedDrain = 1;
  d.CombineActions(0, 70);
  EXPECT_EQ(d.m_pActions[5].m_strName, PadActionName("扬压力(主排水孔前)"));
  EXPECT_FLOAT_EQ(d.m_pActions[6].m_fFactor, 1.2f);
  EXPECT_FLOAT_EQ(d.m_pActions[5].m_fFactor, 1.1f);
  d.m_pActionFactors[10] = 1.7f;
  d.CombineActions(0, 40);
  EXPECT_FLOAT_EQ(d.m_pActions[6].m_fFactor, 1.7f);
  // the combination picks the wind of its wave switch
  d.CombineActions(4, 70);
  EXPECT_FLOAT_EQ(d.m_fWindSpeed, 40);
  d.m_arrCombinations[4].m_nSwitch[7] = 1;
  d.CombineActions(4, 70);
  EXPECT_FLOAT_EQ(d.m_fWindSpeed, 50);
  EXPECT_EQ(d.m_nWaterCase, 2);
}

// The ice switch adds the static ice row for ice kinds 0 and 1, the dynamic
// one for kind 2, and nothing for a kind no ice has.
TEST(DamActionTable, IceRowByTheIceKind) {
  CDamData d;
  d.m_arrCombinations.resize(1);
  for (int& s : d.m_arrCombinations[0].m_nSwitch) s = 0;
  d.m_arrCombinations[0].m_nSwitch[8] = 1;
  struct Case {
    int kind, rows;
    const char* name;
    int on;
  } cases[] = {{0, 3, "静冰压力", 1}, {1, 3, "静冰压力", 1}, {2, 3, "动冰压力", 1}, {3, 2, "", 0}, {-1, 2, "", 0}};
  for (const Case& c : cases) {
    d.m_nIceKind = c.kind;
    d.CombineActions(0, 40);
    EXPECT_EQ(d.m_nActions, c.rows) << c.kind;
    EXPECT_EQ(d.m_bIceOn, c.on) << c.kind;
    if (c.on) {
      EXPECT_EQ(d.m_pActions[0].m_strName, PadActionName(c.name)) << c.kind;
    }
  }
}

// The table takes a section within three digits of the dam height as the base
// and gives it the pumped rows whenever the drainage is pumped; the uplift
// diagrams keep their own test (four digits, pumping with the curtain), so a
// row's name and factor and its diagram may differ just above the base.
TEST(DamActionTable, UpliftRowsByTheSectionAndTheDrainage) {
  struct Case {
    float fH;
    int curtain, pumped;
    const char* name;
    int factor;
    float part1;  // unfactored first uplift part
  } cases[] = {
      {70, 1, 1, "扬压力(主排水孔前)", 7, 1500},
      {69.999f, 1, 1, "扬压力(主排水孔前)", 7, 1500},
      // 0.05 m above the base: the base's rows, the diagram inside the dam
      {69.95f, 1, 1, "扬压力(主排水孔前)", 7, 10.0f * 24.95f * (84 - 0.05f * 1.2f)},
      {69.9f, 1, 1, "扬压力(浮托力)", 9, 10.0f * 24.9f * (84 - 0.1f * 1.2f)},
      // pumping without a curtain: the pumped rows over the plain base diagrams
      {70, 0, 1, "扬压力(主排水孔前)", 7, 21000},
      {70, 0, 0, "扬压力(浮托力)", 5, 21000},
  };
  for (const Case& c : cases) {
    CDamData d;
    d.m_bCurtainDrain = c.curtain;
    d.m_bPumpedDrain = c.pumped;
    d.m_pActionFactors[c.factor] = 1.33f;
    d.CombineActions(0, c.fH);
    EXPECT_EQ(d.m_pActions[5].m_strName, PadActionName(c.name)) << c.fH;
    EXPECT_FLOAT_EQ(d.m_pActions[5].m_fFactor, 1.33f) << c.fH;
    float x, y, Fx, Fy, M;
    d.UpliftActionPart1(c.fH, x, y, Fx, Fy, M);
    EXPECT_NEAR(Fy, c.part1, c.part1 * 2e-3) << c.fH;
  }
}

TEST(DamSectionTotals, NormalPoolAtTheBase) {
  CDamData d;
  d.m_fWindSpeedMean = 50;  // the wave of the 50 m/s wind
  Totals t = Evaluate(d, 0, 70, 0);
  EXPECT_REL(t.Fx, 10265.5f);
  EXPECT_REL(t.Fy, -46649.7f);
  EXPECT_REL(t.M, 194849.0f);
  EXPECT_FLOAT_EQ(t.x0, 24);
  EXPECT_FLOAT_EQ(t.y0, 50);
  EXPECT_FLOAT_EQ(t.FxR, 0);  // no seismic action
  EXPECT_EQ(d.m_pActions[11].m_strName, PadActionName("总计"));
  t = Evaluate(d, 0, 70, 1);
  EXPECT_REL(t.Fx, 10443.6f);
  EXPECT_REL(t.Fy, -44635.1f);
  EXPECT_REL(t.M, 160661.0f);
  // a second evaluation at another depth starts its totals afresh
  const Totals mid = Evaluate(d, 0, 40, 1);
  const Totals again = Evaluate(d, 0, 40, 1);
  EXPECT_FLOAT_EQ(mid.Fx, again.Fx);
  EXPECT_LT(mid.Fx, t.Fx);
}

TEST(DamSectionTotals, SeismicActionsReversed) {
  CDamData d;
  Totals t = Evaluate(d, 5, 70, 1);
  float sx = 0, sy = 0, sm = 0;
  for (int i = d.m_nFirstSeismicAction; i < d.m_nActions - 2; ++i) {
    sx += d.m_pActions[i].Fx;
    sy += d.m_pActions[i].Fy;
    sm += d.m_pActions[i].M;
  }
  EXPECT_REL(d.m_pActions[11].Fx, 2490.6f);  // inertia, factor 1.0
  EXPECT_REL(t.FxR, t.Fx - 2 * sx);
  EXPECT_REL(t.FyR, t.Fy - 2 * sy);
  EXPECT_REL(t.MR, t.M - 2 * sm);
  EXPECT_EQ(d.m_pActions[d.m_nActions - 1].m_strName, PadActionName("总计", 18));
}

TEST(DamStresses, GridDepthsFollowTheLayerBoundaries) {
  struct Case {
    float h;
    int rows;
    std::vector<float> depths;
  } cases[] = {
      {20, 50, {0, 10, 20, 40, 60, 70}},
      {15, 50, {0, 10, 30, 40, 60, 70}},           // a boundary 2h/3..h below skips the next depth
      {36, 50, {0, 10, 40, 70}},                   // one less than h/3 below replaces it
      {20, 2, {0, 10, 40, 70}},                    // the rows limit the spacing to 35
      {0, 1, {0, 10, 70}},                        // no spacing: the rows decide, here one row of 70 m
  };
  for (const Case& c : cases) {
    CDamData d;
    d.CalcLayerGeometry();
    d.m_fGridHeight = c.h;
    d.m_nGridMaxRows = c.rows;
    std::vector<float> got;
    d.GetStressGridDepths(got);
    EXPECT_EQ(got, c.depths) << c.h << " " << c.rows;
  }
}

// A spacing or a row count without a range ends the grid instead of looping.
TEST(DamStresses, GridInputsOutOfRangeEndAndAreRefused) {
  struct Case {
    float h, w;
    int rows;
    const char* words;
  } cases[] = {{0, 20, 0, "网格高度"}, {-5, 20, 50, "网格高度"}, {20, 0, 50, "网格宽度"}, {20, -1, 50, "网格宽度"},
               {20, 20, 0, "网格行数"}};
  for (const Case& c : cases) {
    CDamData d;
    d.CalcLayerGeometry();
    d.m_fGridHeight = c.h;
    d.m_fGridWidth = c.w;
    d.m_nGridMaxRows = c.rows;
    std::vector<float> depths, xs;
    d.GetStressGridDepths(depths);
    ASSERT_FALSE(depths.empty());
    EXPECT_FLOAT_EQ(depths.front(), 0);
    EXPECT_FLOAT_EQ(depths.back(), 70);
    EXPECT_LE(depths.size(), 60u);
    d.GetStressGridAbscissae(70, xs);
    EXPECT_FLOAT_EQ(xs.front(), -18);
    EXPECT_FLOAT_EQ(xs.back(), 66);
    EXPECT_LE(xs.size(), 100u);
    std::string msg;
    EXPECT_EQ(d.CheckInput(msg), 0);
    EXPECT_NE(msg.find(c.words), std::string::npos) << msg;
  }
}

TEST(DamStresses, GridAbscissae) {
  CDamData d;
  d.CalcLayerGeometry();
  struct Case {
    float depth;
    std::vector<float> xs;
  } cases[] = {{70, {-18, 0, 20, 40, 60, 66}}, {0, {0, 5}}, {10, {0, 12}}, {40, {-9, 0, 20, 39}}};
  for (const Case& c : cases) {
    std::vector<float> xs;
    d.GetStressGridAbscissae(c.depth, xs);
    EXPECT_EQ(xs, c.xs) << c.depth;
  }
  // an upstream face downstream of the origin starts the list at the face
  for (CDamLayer& l : d.m_arrLayers) l.m_fSlopeUp = -0.5f;
  d.CalcLayerGeometry();
  std::vector<float> xs;
  d.GetStressGridAbscissae(70, xs);
  EXPECT_FLOAT_EQ(xs.front(), 35);
  EXPECT_FLOAT_EQ(xs[1], 40);
}

TEST(DamStresses, PrincipalStresses) {
  struct Case {
    float sx, sy, t, s1, s2, alpha;
  } cases[] = {{100, 300, 50, 311.80f, 88.20f, 1.80262f},
               // equal normal stresses: the limit of the general branch from either side
               {200, 200, 50, 250, 150, -0.7853982f},
               {200, 200, -50, 250, 150, 0.7853982f},
               {200, 200.001f, 50, 250, 150, -0.7853982f + 3.1415927f},
               {200.001f, 200, 50, 250, 150, -0.7853982f},
               {200, 200, 0, 200, 200, 0}};
  for (const Case& c : cases) {
    float s1, s2, a;
    CDamData::GetPrincipalStresses(c.sx, c.sy, c.t, s1, s2, a);
    EXPECT_REL(s1, c.s1);
    EXPECT_REL(s2, c.s2);
    EXPECT_REL(a, c.alpha);
  }
}

TEST(DamStresses, EdgeStressesByTheTrapezoidalLaw) {
  CDamData d;
  d.CalcLayerGeometry();
  float x0, y0, T, m1, m2;
  d.GetSectionGeometry(70, x0, y0, T, m1, m2);
  EXPECT_FLOAT_EQ(T, 84);
  EXPECT_FLOAT_EQ(m1, 0.3f);
  EXPECT_FLOAT_EQ(m2, -0.9f);
  // the self weight alone
  d.CombineActions(-1, 70);
  float x, y, Fx, Fy, M;
  d.GetSelfWeightForce(70, x, y, Fx, Fy, M);
  CDamData::TransferMoment(x0, y0, x, y, Fx, Fy, M);
  float sxu, syu, tu, sxd, syd, td;
  d.GetEdgeStresses(70, x0, y0, T, m1, m2, -Fx, -Fy, M, sxu, syu, tu, sxd, syd, td);
  EXPECT_REL(syu, 1277.7f);
  EXPECT_REL(syd, 416.6f);
  // faces without pressure: the face is free, so its normal and shear stresses vanish
  EXPECT_REL(tu, -0.3f * syu);
  EXPECT_REL(td, 0.9f * syd);
  EXPECT_REL(sxd, 0.81f * syd);
  // combination 0 with its factors
  d.m_fWindSpeedMean = 50;
  const Totals t = Evaluate(d, 0, 70, 1);
  d.GetEdgeStresses(70, x0, y0, T, m1, m2, -t.Fx, -t.Fy, t.M, sxu, syu, tu, sxd, syd, td);
  EXPECT_REL(syu, 668.0f);
  EXPECT_REL(syd, 394.8f);
  // the shear across the section carries the horizontal total
  double sum = 0;
  const int n = 840;
  for (int i = 0; i < n; ++i) {
    const float xi = x0 - T / 2 + (static_cast<float>(i) + 0.5f) * T / n;
    float sx, sy, tau;
    d.GetStressField(70, x0, y0, T, m1, -m2, -t.Fx, -t.Fy, t.M, sxu, syu, tu, sxd, syd, td, xi, y0, sx, sy, tau);
    sum += tau * T / n;
  }
  EXPECT_NEAR(sum, t.Fx, std::fabs(t.Fx) * 1e-3);
}

namespace {
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) out.push_back(l);
  return out;
}
}  // namespace

TEST(DamStressGrid, FileCountsAgreeAndFollowTheGrid) {
  WorkRun run;
  CDamData d;
  d.SetFileName("坝1");
  // without a book nothing is checked and no file is written
  ASSERT_EQ(d.JiSuan_BaTiYingLi(1), 1);
  EXPECT_FALSE(suite_test::ReadFile(d.StressGridFileName()).size());
  suite_test::RecordingRtf report;
  d.m_pReport = &report;
  ASSERT_EQ(d.JiSuan_BaTiYingLi(1), 1);
  const std::vector<std::string> l = Lines(suite_test::ReadFile(d.StressGridFileName()));
  ASSERT_FALSE(l.empty());
  size_t i = 0;
  const int combinations = std::stoi(l[i++]);
  EXPECT_EQ(combinations, 6);
  for (int c = 0; c < combinations; ++c) {
    ASSERT_LT(i, l.size());
    int nd = 0;
    float h = 0, w = 0;
    ASSERT_EQ(std::sscanf(l[i++].c_str(), "%d,%f,%f", &nd, &h, &w), 3);
    EXPECT_EQ(nd, 6);
    EXPECT_FLOAT_EQ(h, 20);
    for (int a = 0; a < nd; ++a) {
      ASSERT_LT(i, l.size());
      int index = -1, nx = 0;
      ASSERT_EQ(std::sscanf(l[i++].c_str(), "%d,%d", &index, &nx), 2);
      EXPECT_EQ(index, a);
      EXPECT_GE(nx, 2);
      for (int p = 0; p < nx; ++p) {
        ASSERT_LT(i, l.size());
        float v[8];
        ASSERT_EQ(std::sscanf(l[i++].c_str(), "%f,%f,%f,%f,%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                              &v[6], &v[7]),
                  8);
      }
    }
  }
  EXPECT_EQ(i, l.size());
  // nothing selected: no file
  WorkRun other;
  for (CDamLoadCombination& c : d.m_arrCombinations) c.m_nCheck[8] = 0;
  report.text.clear();
  EXPECT_EQ(d.JiSuan_BaTiYingLi(1), 1);
  EXPECT_FALSE(suite_test::ReadFile(d.StressGridFileName()).size());
  EXPECT_NE(report.text.find("用户没有选择需要计算的荷载组合!不能进行计算!"), std::string::npos);
  d.m_pReport = nullptr;
}

// A combination's action table is entered once, at the base, and serves every
// depth of the grid: the sections above the base take the base's uplift rows
// and factors too, and the grid's stresses are those of that table.
TEST(DamStressGrid, OneActionTableAtTheBaseServesEveryDepth) {
  WorkRun run;
  CDamData d;
  d.m_pActionFactors[6] = 1.5f;   // base seepage
  d.m_pActionFactors[10] = 2.5f;  // in-dam seepage
  for (size_t c = 1; c < d.m_arrCombinations.size(); ++c) d.m_arrCombinations[c].m_nCheck[8] = 0;
  d.SetFileName("D");
  suite_test::RecordingRtf report;
  d.m_pReport = &report;
  ASSERT_EQ(d.JiSuan_BaTiYingLi(1), 1);
  d.m_pReport = nullptr;
  const std::vector<std::string> l = Lines(suite_test::ReadFile(d.StressGridFileName()));
  // find the upstream point of the depths 40 and 70
  auto upstreamSy = [&](int depthIndex) {
    size_t i = 2;
    for (int a = 0; a < depthIndex; ++a) {
      int index, nx;
      std::sscanf(l[i].c_str(), "%d,%d", &index, &nx);
      i += 1 + static_cast<size_t>(nx);
    }
    float v[8];
    std::sscanf(l[i + 1].c_str(), "%f,%f,%f,%f,%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
    return v[3];
  };
  struct Case {
    int index;
    float depth;
  } cases[] = {{3, 40}, {5, 70}};
  for (const Case& c : cases) {
    CDamData e = d;
    e.CombineActions(0, e.m_fDamHeight);
    e.GetZuoYongLi_Sect();
    Totals t;
    e.GetZuoYongLiEx(1, c.depth, t.x0, t.y0, t.Fx, t.Fy, t.M, t.FxR, t.FyR, t.MR);
    float x0, y0, T, m1, m2, sxu, syu, tu, sxd, syd, td;
    e.GetSectionGeometry(c.depth, x0, y0, T, m1, m2);
    e.GetEdgeStresses(c.depth, x0, y0, T, m1, m2, -t.Fx, -t.Fy, t.M, sxu, syu, tu, sxd, syd, td);
    EXPECT_NEAR(upstreamSy(c.index), syu, 0.002) << c.depth;
    // the in-dam factors would give another stress at the inner section
    if (c.depth < 70) {
      CDamData own = d;
      const Totals o = Evaluate(own, 0, c.depth, 1);
      own.GetEdgeStresses(c.depth, x0, y0, T, m1, m2, -o.Fx, -o.Fy, o.M, sxu, syu, tu, sxd, syd, td);
      EXPECT_GT(std::fabs(upstreamSy(c.index) - syu), 1.0f) << c.depth;
    }
  }
}

// The horizontal normal stress inside a section is the cubic fixed by the face
// loads at both ends, with the water inside the dam counted from the
// downstream end: without earthquake it arrives at the upstream face's own
// value, uplift and drains included. The seismic combination's inertia is a
// body force in the cubic but lumped on the slices in the section totals, so
// there the two differ, by no more than the body force over the section's width.
TEST(DamStresses, HorizontalStressMeetsBothFaces) {
  struct Case {
    int combination;
    float depth;
  } cases[] = {{0, 40}, {0, 60}, {0, 70}, {5, 40}, {5, 70}, {3, 20}, {1, 30}};
  for (const Case& c : cases) {
    CDamData d;
    d.CombineActions(c.combination, c.depth);
    d.GetZuoYongLi_Sect();
    float x0, y0, T, m1, m2, Fx, Fy, M, a, b, e;
    d.GetSectionGeometry(c.depth, x0, y0, T, m1, m2);
    d.GetZuoYongLiEx(1, c.depth, x0, y0, Fx, Fy, M, a, b, e);
    float sxu, syu, tu, sxd, syd, td;
    d.GetEdgeStresses(c.depth, x0, y0, T, m1, m2, -Fx, -Fy, M, sxu, syu, tu, sxd, syd, td);
    float sx, sy, t;
    d.GetStressField(c.depth, x0, y0, T, m1, -m2, -Fx, -Fy, M, sxu, syu, tu, sxd, syd, td, x0 - T / 2, y0, sx, sy,
                     t);
    const double k = d.m_bSeismicInertiaOn ? d.m_fSeismicAccel * d.m_fSeismicReduction * d.InertiaFactorAt(c.depth) : 0;
    const double slack = 0.005 * std::max(std::fabs(syu), std::fabs(syd)) + k * d.m_fConcreteGamma * T;
    EXPECT_NEAR(sx, sxu, slack) << c.combination << " " << c.depth;
    EXPECT_NEAR(sy, syu, 1e-3);
    EXPECT_NEAR(t, tu, 1e-3);
    d.GetStressField(c.depth, x0, y0, T, m1, -m2, -Fx, -Fy, M, sxu, syu, tu, sxd, syd, td, x0 + T / 2, y0, sx, sy,
                     t);
    EXPECT_NEAR(sx, sxd, 1e-2) << c.combination << " " << c.depth;
    EXPECT_NEAR(t, td, 1e-2) << c.combination << " " << c.depth;
  }
}

namespace {
// The horizontal normal stress of every point of one grid run of the default
// dam, as the book, the stress file and the contour field each hold it.
struct GridRun {
  std::vector<CDamData::StressField> file;
  std::vector<float> book;             // σx of every point in the book's order (MPa)
  std::vector<CChang> contours;        // one field per combination
};

GridRun RunGrid(float spacing) {
  WorkRun run;
  CDamData d;
  d.m_fGridHeight = d.m_fGridWidth = spacing;
  d.SetFileName("G");
  suite_test::RecordingRtf report;
  d.m_pReport = &report;
  EXPECT_EQ(d.JiSuan_BaTiYingLi(1), 1);
  d.m_pReport = nullptr;
  GridRun g;
  std::string error;
  EXPECT_EQ(d.ReadStressFile(g.file, error), 1) << error;
  for (const std::string& l : Lines(report.text)) {
    float v[8];
    if (std::sscanf(l.c_str(), "%f %f %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]) ==
        8)
      g.book.push_back(v[2]);
  }
  d.DrawStressContours();
  for (size_t j = 0; j < g.file.size(); ++j) {
    g.contours.emplace_back();
    EXPECT_EQ(g.contours.back().LoadData((run.dir.Folder() + d.StressResultName(static_cast<int>(j), ".CST")).c_str()),
              1);
  }
  return g;
}

// The contour field's σx at a grid point: its node there among the first
// third of the nodes (σy and τ follow as shifted copies).
bool ContourValue(const CChang& f, float x, float y, double& v) {
  const size_t n = f.m_aNode.size() / 3;
  for (size_t i = 0; i < n; ++i)
    if (std::fabs(f.m_aNode[i].x - x) < 1e-3f && std::fabs(f.m_aNode[i].y - y) < 1e-3f) {
      v = f.m_aNode[i].value;
      return true;
    }
  return false;
}
}  // namespace

// The section at elevation 110 m, where the faces change slope, worked by
// hand for the normal-pool combination. The pool (100 m) and its waves stay
// below it, so the block above carries its own weight only: crest 5 m wide,
// vertical upstream face, downstream face 0.7 : 1. At depth h ≤ 10 m:
//   B = 5 + 0.7h, W = 24(5h + 0.35h²), first moment about the upstream face
//   S = 24(5h·2.5 + 0.35h²(5 + 0.7h/3)), x̄ = S/W,
//   M = W(B/2 − x̄) (compressing the upstream end).
// At h = 10: W = 2040 kN, x̄ = 4.4902 m, σy = W/B ± 6M/B² = 298.33 and 41.67 kPa.
// The free faces: upstream τ = 0 and σx = 0; downstream τ = 0.7σy = 29.17,
// σx = 0.49σy = 20.417 kPa. The shear across the section is the parabola
// through both face values that carries no horizontal force:
//   τ(x, h) = b x + c x², c = 3τd/B², b = τd/B − cB.
// Its change with elevation at h = 10 (differentiating W, M, B in h):
//   ∂τ/∂y = 35/432 x² − 35/96 x (kPa/m),
// and horizontal equilibrium from the downstream face, σx(x) = σx,d − ∫x..B ∂τ/∂y,
//   σx(x) = 35/1296 x³ − 35/192 x² (kPa),
// which is 0 at the upstream face, 20.417 at the downstream one and least,
// −1.230 kPa, at x = 4.5 m. Taking the shear's change across the layer
// boundary instead put 57 MPa there.
TEST(DamStressGrid, SectionWhereTheFacesChangeSlopeByHand) {
  auto hand = [](double x) { return 35.0 / 1296 * x * x * x - 35.0 / 192 * x * x; };
  for (float spacing : {5.0f, 2.0f}) {
    const GridRun g = RunGrid(spacing);
    ASSERT_FALSE(g.file.empty());
    const CDamData::StressField& normal = g.file[0];
    const CDamData::StressField::Section* s = nullptr;
    for (const auto& sec : normal.sections)
      if (!sec.y.empty() && std::fabs(sec.y[0] - 110) < 1e-3f) s = &sec;
    ASSERT_NE(s, nullptr) << spacing;
    EXPECT_EQ(s->x.size(), spacing == 5 ? 4u : 7u);
    for (size_t i = 0; i < s->x.size(); ++i) {
      EXPECT_NEAR(s->v[0][i], hand(s->x[i]), 0.05) << spacing << " m grid, x " << s->x[i];
      EXPECT_GE(s->v[0][i], -1.25f);
      EXPECT_LE(s->v[0][i], 20.45f);
    }
  }
}

// Every section of the default dam at 5 m and 2 m grids, every combination:
// σx stays within the range horizontal equilibrium gives its section. The
// faces fix its two ends (the wedge at each face, σx = p − u − (τ + t)·m); in
// between it departs from the straight line joining them by f(x), the
// integral of g = ∂τ/∂y + b_x less its mean g̅ (the water inside is linear
// across these sections, having no drains, and adds nothing to f). f is 0 at
// both faces, so |f| ≤ min(x, B − x)·max|g − g̅| ≤ (B/2)·2·max|g|. In these
// sections the shear gains with depth less than the weight does,
// max|g| < γc = 24 kPa/m (16.8 kPa/m at most, at the crest, the seismic
// combination's inertia included), so |f| < γc·B. Within that range too: the
// book's value (MPa) and the contour field's at the same point.
TEST(DamStressGrid, EverySectionStaysWithinItsEquilibriumRange) {
  const float gc = 24;
  for (float spacing : {5.0f, 2.0f}) {
    const GridRun g = RunGrid(spacing);
    ASSERT_EQ(g.file.size(), 6u);
    size_t point = 0;
    for (size_t c = 0; c < g.file.size(); ++c) {
      for (const auto& s : g.file[c].sections) {
        ASSERT_FALSE(s.x.empty());
        const float B = s.x.back() - s.x.front();
        const float lo = std::min(s.v[0].front(), s.v[0].back()) - gc * B;
        const float hi = std::max(s.v[0].front(), s.v[0].back()) + gc * B;
        for (size_t i = 0; i < s.x.size(); ++i, ++point) {
          const float sx = s.v[0][i];
          EXPECT_GE(sx, lo) << spacing << " m grid, combination " << c << ", elevation " << s.y[i] << ", x " << s.x[i];
          EXPECT_LE(sx, hi) << spacing << " m grid, combination " << c << ", elevation " << s.y[i] << ", x " << s.x[i];
          ASSERT_LT(point, g.book.size());
          EXPECT_NEAR(g.book[point] * 1000, sx, 0.6) << "book, elevation " << s.y[i] << ", x " << s.x[i];
          double v = 0;
          ASSERT_TRUE(ContourValue(g.contours[c], s.x[i], s.y[i], v)) << s.y[i] << " " << s.x[i];
          EXPECT_NEAR(v, sx, 0.01) << "contours, elevation " << s.y[i] << ", x " << s.x[i];
        }
      }
    }
    EXPECT_EQ(point, g.book.size());
  }
}

// Silt and fill lean on a sloping face: resolved on it, the pressure's
// horizontal part is their horizontal intensity and its vertical part the
// weight on the face's horizontal projection; water presses normal to it.
// The edge shear then is the face slope times the vertical load less the
// vertical stress and the water inside: the wedge at the face in equilibrium.
TEST(DamStresses, SoilOnASlopingFaceGivesATraction) {
  struct Case {
    float slope;  // upstream face of the lowest layer
  } cases[] = {{0.3f}, {0.0f}, {0.6f}};
  const float depth = 67;  // elevation 53: in the upstream fill, silt and pool above
  for (const Case& c : cases) {
    CDamData d;
    d.m_arrLayers[2].m_fSlopeUp = c.slope;
    d.CalcLayerGeometry();
    const Totals t = Evaluate(d, 0, depth, 1);
    float x0, y0, B, m1, m2;
    d.GetSectionGeometry(depth, x0, y0, B, m1, m2);
    ASSERT_FLOAT_EQ(m1, c.slope);
    float pu, pd, tu, td;
    ASSERT_EQ(d.SumFacePressures(depth, pu, pd, tu, td), 1);
    const float y = 53;
    float ph = 0, pv = 0;
    GetPolylineXAtY(3, d.m_EarthFigY[0], d.m_EarthFigPx[0], y, ph);
    GetPolylineXAtY(3, d.m_EarthFigY[0], d.m_EarthFigPy[0], y, pv);
    const float water = 10.0f * (100 - y);
    const float f = 1.2f;  // the earth pressure's factor; water 1.0
    EXPECT_REL(pu - tu * c.slope, water + f * ph);
    EXPECT_REL(pu * c.slope + tu, c.slope * (water + f * pv));
    if (c.slope == 0.0f) {
      EXPECT_FLOAT_EQ(tu, 0);
    }
    float sxu, syu, tau, sxd, syd, taud;
    d.GetEdgeStresses(depth, x0, y0, B, m1, m2, -t.Fx, -t.Fy, t.M, sxu, syu, tau, sxd, syd, taud);
    const float uu = 10.0f * (100 - y);
    EXPECT_NEAR(tau, c.slope * (water + f * pv - uu - syu), 0.05f) << c.slope;
    EXPECT_NEAR(sxu, water + f * ph - uu - c.slope * (tau + tu) + c.slope * tu, 0.05f) << c.slope;
  }
}

// The water inside the dam at a face is that of the plain head outside it;
// below an impermeable fill's top, that of the top.
TEST(DamStresses, EndWaterPressuresFromThePlainHeads) {
  struct Case {
    int upstreamPermeable;
    float depth, uu, ud;
  } cases[] = {{1, 60, 400, 150}, {1, 67, 470, 220}, {0, 67, 450, 220}, {1, 10, 0, 0}, {1, 70, 500, 250}};
  for (const Case& c : cases) {
    CDamData d;
    d.m_nFillPermeable[0] = c.upstreamPermeable;
    d.CalcLayerGeometry();
    d.m_nWaterCase = 0;
    float uu, ud;
    ASSERT_EQ(d.GetEndWaterPressures(c.depth, uu, ud), 1);
    EXPECT_FLOAT_EQ(uu, c.uu) << c.depth;
    EXPECT_FLOAT_EQ(ud, c.ud) << c.depth;
  }
  float uu, ud;
  CDamData d;
  EXPECT_EQ(d.GetEndWaterPressures(-1, uu, ud), 0);
}

// Each action puts its own load on the faces: at elevation 53 of the default
// dam the pool (level 100) presses 470 kPa and nothing else is water; a
// section at the pool's surface gets no water load; a section below the base
// is refused by every action but the water, which has no test of its own.
TEST(DamStresses, FacePressuresOfOneActionEach) {
  CDamData d;
  d.CalcLayerGeometry();
  Evaluate(d, 0, 67, 1);
  using FaceFunc = int (CDamData::*)(float, float&, float&, float&, float&) const;
  const FaceFunc parts[] = {&CDamData::GetHydrostaticFacePressure, &CDamData::GetSiltFacePressure,
                            &CDamData::GetWaveFacePressure,        &CDamData::GetEarthFacePressure,
                            &CDamData::GetSeismicWaterFacePressure, &CDamData::GetSeismicEarthFacePressure};
  float pu, pd, tu, td;
  ASSERT_EQ(d.GetHydrostaticFacePressure(67, pu, pd, tu, td), 1);
  EXPECT_REL(pu, 10.0f * (100 - 53));
  EXPECT_FLOAT_EQ(tu, 0);
  float su = 0, sd = 0, stu = 0, std_ = 0;
  for (FaceFunc f : parts) {
    ASSERT_EQ((d.*f)(67, pu, pd, tu, td), 1);
    su += pu, sd += pd, stu += tu, std_ += td;
  }
  float Pu, Pd, Tu, Td;
  ASSERT_EQ(d.SumFacePressures(67, Pu, Pd, Tu, Td), 1);
  EXPECT_REL(Pu, su);
  EXPECT_REL(Pd, sd);
  EXPECT_REL(Tu, stu);
  EXPECT_FLOAT_EQ(Td, std_);
  ASSERT_EQ(d.GetHydrostaticFacePressure(d.m_fCrestElev - 100, pu, pd, tu, td), 1);
  EXPECT_FLOAT_EQ(pu, 0);
  const float below = d.m_fDamHeight + 0.002f;
  for (size_t i = 1; i < std::size(parts); ++i) EXPECT_EQ((d.*parts[i])(below, pu, pd, tu, td), 0) << i;
  EXPECT_EQ(d.GetHydrostaticFacePressure(below, pu, pd, tu, td), 1);
  EXPECT_EQ(d.SumFacePressures(below, pu, pd, tu, td), 0);
}

// The downstream fill's seismic pressure taken as its static one is a row of
// its own besides the static row: the downstream face carries it as often as
// the section totals count it, each time with its row's factor.
TEST(DamStresses, DownstreamFillOnTheFaceAsOftenAsInTheTotals) {
  const float depth = 67;  // elevation 53, inside the downstream fill
  auto downstreamFill = [&](int earth, int method) {
    CDamData d;
    d.m_pActionFactors[16] = 1.7f;  // seismic, apart from the earth pressure's 1.2
    d.m_nDownSeismicEarth = method;
    d.m_arrCombinations[5].m_nSwitch[9] = earth;
    d.CalcLayerGeometry();
    Evaluate(d, 5, depth, 1);
    float pu, pd, tu, td, ignored;
    d.SumFacePressures(depth, pu, pd, tu, td);
    // the downstream water alone, taken away
    float wu, wd;
    d.GetHydrostaticFacePressure(depth, wu, wd, ignored, ignored);
    return pd - wd;
  };
  CDamData d;
  d.CalcLayerGeometry();
  Evaluate(d, 5, depth, 0);
  float px = 0, py = 0, x0, y0, B, m1, m2;
  GetPolylineXAtY(3, d.m_EarthFigY[1], d.m_EarthFigPx[1], 53, px);
  GetPolylineXAtY(3, d.m_EarthFigY[1], d.m_EarthFigPy[1], 53, py);
  d.GetSectionGeometry(depth, x0, y0, B, m1, m2);
  const float s = -m2;
  const float once = (px + py * s * s) / (1 + s * s);  // the figure's pressure normal to the face
  ASSERT_GT(once, 1.0f);
  struct Case {
    int earth, method;
    float factors;
  } cases[] = {{1, 0, 1.2f}, {1, 1, 1.2f + 1.7f}, {0, 1, 1.7f}, {0, 0, 0.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(downstreamFill(c.earth, c.method), c.factors * once, 1e-3f * once) << c.earth << c.method;
}

// The triangular dam with a vertical water face and the pool at its crest has
// the exact elastic solution of linear stresses: on every horizontal section
// σx is the water pressure γw·h at every point and τ runs linearly between
// its face values. The stresses inside the section must give it back.
TEST(DamStresses, TriangularDamUnderFullPoolHasTheExactSolution) {
  CDamData d;
  d.m_fCrestElev = 40;
  d.m_fDamHeight = 40;
  d.m_fCrestWidth = 0;
  d.m_arrLayers = {CDamLayer(40, 0, -0.75f)};
  for (int c = 0; c < 4; ++c) {
    d.m_fWaterLevel[c][0] = 40;
    d.m_fWaterLevel[c][1] = 0;
    d.m_fWaterGamma[c] = 10;
  }
  d.m_fConcreteGamma = 24;
  d.m_bSilt = d.m_bWave = 0;
  d.m_bFill[0] = d.m_bFill[1] = 0;
  d.m_bSeismic = 0;
  d.m_arrCombinations.resize(1);
  CDamLoadCombination& c = d.m_arrCombinations[0];
  c.SetDefault(0, d.m_nCode);
  for (int& s : c.m_nSwitch) s = 0;
  c.m_nSwitch[0] = 1;  // self weight
  c.m_nSwitch[3] = 1;  // water
  for (float& f : d.m_pActionFactors) f = 1.0f;
  d.CalcLayerGeometry();
  for (float depth : {10.0f, 25.0f, 35.0f}) {
    const Totals t = Evaluate(d, 0, depth, 1);
    float x0, y0, B, m1, m2;
    d.GetSectionGeometry(depth, x0, y0, B, m1, m2);
    float sxu, syu, tu, sxd, syd, td;
    d.GetEdgeStresses(depth, x0, y0, B, m1, m2, -t.Fx, -t.Fy, t.M, sxu, syu, tu, sxd, syd, td);
    const float water = 10 * depth;
    EXPECT_NEAR(sxu, water, 1e-3f * water) << depth;
    EXPECT_NEAR(sxd, water, 1e-3f * water) << depth;
    for (float f : {0.25f, 0.5f, 0.75f}) {
      float sx, sy, tau;
      d.GetStressField(depth, x0, y0, B, m1, -m2, -t.Fx, -t.Fy, t.M, sxu, syu, tu, sxd, syd, td, x0 - B / 2 + f * B, y0,
                       sx, sy, tau);
      EXPECT_NEAR(sx, water, 0.005f * water) << depth << " " << f;
      EXPECT_NEAR(tau, tu + f * (td - tu), 0.005f * std::fabs(td - tu)) << depth << " " << f;
    }
  }
}

// A pressure on the stretch of the downstream face (slope 0.75) between
// elevations 20 and 10 of a 40 m triangle: from (15, 20) to (22.5, 10), 12.5 m
// long. Worked by hand about the reference point (0, 20): the horizontal
// projection carries 10 m, the vertical 7.5 m; the normal pressure pushes into
// the dam along (−0.8, −0.6); a triangle of pressure acts at a third of the
// stretch from its high end, (20, 13.333).
TEST(DamStresses, FacePressureResultantByHand) {
  CDamData d;
  d.m_fCrestElev = 40;
  d.m_fDamHeight = 40;
  d.m_fCrestWidth = 0;
  d.m_arrLayers = {CDamLayer(40, 0, -0.75f)};
  d.CalcLayerGeometry();
  struct Case {
    int mode;
    float p1, p2, Fx, Fy, M;
  } cases[] = {
      {1, 100, 100, 1000, 0, 5000},         // horizontal force on the vertical projection
      {1, 0, 100, 500, 0, 3333.33f},        // the same as a triangle, deepest at the bottom
      {3, 100, 100, 0, 750, 14062.5f},      // vertical force on the horizontal projection
      {8, 100, 100, -1000, -750, -19062.5f} // normal to the face, on its length
  };
  for (const Case& c : cases) {
    float x0, y0, Fx, Fy, M;
    ASSERT_EQ(d.GetFacePressureResultant(1, c.mode, 20, 10, c.p1, c.p2, x0, y0, Fx, Fy, M), 1) << c.mode;
    EXPECT_FLOAT_EQ(x0, 0);
    EXPECT_FLOAT_EQ(y0, 20);
    EXPECT_NEAR(Fx, c.Fx, 0.01f) << c.mode;
    EXPECT_NEAR(Fy, c.Fy, 0.01f) << c.mode;
    EXPECT_NEAR(M, c.M, 0.1f) << c.mode;
  }
  // A stretch shorter than a millimetre has no resultant.
  float x0 = 1, y0 = 1, Fx = 1, Fy = 1, M = 1;
  EXPECT_EQ(d.GetFacePressureResultant(1, 1, 20, 19.9995f, 100, 100, x0, y0, Fx, Fy, M), 0);
  EXPECT_EQ(x0 + y0 + Fx + Fy + M, 0);
}

// The water inside the dam takes off the head at the point, varying linearly
// from the upstream to the downstream water without drains; a drain upstream
// of the section's upstream end, or pumping at the base without the curtain,
// counts as no drain, and without uplift nothing is taken off.
TEST(DamStresses, WaterInsideTheDamByTheDrains) {
  struct Case {
    const char* what;
    int combination;
    float depth;
    int pipe;
    float pipeAt;
    int curtain, pumped;
    bool plainHeads;  // else no correction at all
  } cases[] = {
      {"inside, no drain", 0, 40, 0, 0, 0, 0, true},
      {"inside, pipe upstream of the face", 0, 40, 1, -20, 0, 0, true},
      {"base, pumped without curtain", 0, 70, 0, 0, 0, 1, true},
      {"no uplift", 4, 40, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    CDamData d;
    d.m_bDrainPipe = c.pipe;
    d.m_fDrainPipePos = c.pipeAt;
    d.m_bCurtainDrain = c.curtain;
    d.m_bPumpedDrain = c.pumped;
    if (!c.plainHeads) d.m_arrCombinations[static_cast<size_t>(c.combination)].m_nSwitch[5] = 0;
    d.CalcLayerGeometry();
    d.CombineActions(c.combination, c.depth);
    const float y = d.m_fCrestElev - c.depth;
    float x0, y0, B, m1, m2;
    d.GetSectionGeometry(c.depth, x0, y0, B, m1, m2);
    float g, up, bu, down, bd;
    d.GetWaterDepths(0, g, up, bu);
    d.GetWaterDepths(1, g, down, bd);
    const float hu = std::max(up - y, 0.0f), hd = std::max(down - y, 0.0f);
    for (float f : {0.0f, 0.25f, 0.5f, 1.0f}) {
      float dsx, dsy, dt;
      EXPECT_EQ(d.GetUpliftStressCorrection(x0 - B / 2 + f * B, y, dsx, dsy, dt), 1) << c.what;
      const float expected = c.plainHeads ? -g * ((1 - f) * hu + f * hd) : 0.0f;
      EXPECT_NEAR(dsx, expected, 1e-3f * std::fabs(expected) + 1e-3f) << c.what << " " << f;
      EXPECT_FLOAT_EQ(dsy, 0) << c.what;
      EXPECT_NEAR(dt, 0, 1e-3f) << c.what;
    }
  }
}

// The water inside the dam by the head diagrams of the drains, worked by hand
// on a 40 m dam with the pool at the crest (level 40, base at 0). With both
// faces vertical (B = 30) the correction is the water pressure of the head
// diagram itself, −γw·h(x):
//   drained base, curtain with α = 0.25 at 5 m, tailwater 10 m: 40 at the
//   heel, (40 − 10)·0.25 + 10 = 17.5 at the drain, straight to 10 at the toe;
//   pumped base, α1 = 0.2 at 5 m, α2 = 0.5 from 10 to 20 m: 40, 8, 5, 5, 10;
//   inside at elevation 20, pipe at 4 m with 0.3, tailwater below: 20, 6, 0.
// With sloping faces (upstream 0.2, downstream 0.8, crest 10 m: at the base
// xu = −8, xd = 42, B = 50) the triangles carry the slope terms. The drained
// base with tailwater: the line from the drain (−3, 17.5) to the toe reaches
// 18.333 at the heel; the triangle 21.667 over 5 m (F = 0.1, Bm = −0.7) adds
// at the heel e4·5 = −110.50, e5·25 = 15.17, e6·125 = 0.72 to −183.33, so
// Δσx = −277.94, and Δτ = e1·5 + e2·25 = −151.67 − 10.83 = −162.50. Each term
// of a triangle is the head's integral over the slope varying from Bm by
// (m1 − m2)/B a metre: its cube is (m1 − m2)²/(3B³) a metre cubed. Taken over
// B² instead, the cube grows with the width: under pumping with tailwater the
// segment over the whole base put +1029 kPa of compression at the heel where
// the water inside presses 400.
TEST(DamStresses, WaterInsideTheDamByHandWithDrainsAndTailwater) {
  struct Point {
    float x, sx, tau;
  };
  struct Case {
    const char* what;
    float crest, m1, m2, tail, depth;
    int curtain, pumped, pipe;
    std::vector<Point> points;
  } cases[] = {
      {"vertical, drained base", 30, 0, 0, 10, 40, 1, 0, 0,
       {{0, -400, 0}, {2.5f, -287.5f, 0}, {5, -175, 0}, {17.5f, -137.5f, 0}, {30, -100, 0}}},
      {"vertical, pumped base", 30, 0, 0, 10, 40, 1, 1, 0,
       {{0, -400, 0}, {2.5f, -240, 0}, {5, -80, 0}, {7.5f, -65, 0}, {10, -50, 0}, {15, -50, 0}, {25, -75, 0},
        {30, -100, 0}}},
      {"vertical, pipe inside", 30, 0, 0, 10, 20, 0, 0, 1,
       {{0, -200, 0}, {2, -130, 0}, {4, -60, 0}, {17, -30, 0}, {30, 0, 0}}},
      {"sloping, drained base, tailwater", 10, 0.2f, -0.8f, 10, 40, 1, 0, 0,
       {{-8, -277.944f, -162.5f}, {-5.5f, -230.535f, -78.542f}, {-3, -175, 0}, {17, -141.667f, 0}, {42, -100, 0}}},
      {"sloping, pumped base, tailwater", 10, 0.2f, -0.8f, 10, 40, 1, 1, 0,
       {{-8, -207.033f, -244.5f}, {-5.5f, -143.167f, -120.5f}, {-3, -67.3f, -4.5f}, {0, -57.386f, 7.56f},
        {5, -50, 15}, {20, -61.940f, 10.733f}, {42, -98, 10}}},
      {"sloping, pumped base, dry toe", 10, 0.2f, -0.8f, 0, 40, 1, 1, 0,
       {{-8, -224.8f, -264}, {-5.5f, -138, -156}, {-3, -51.2f, -48}, {0, -20.48f, -19.2f}, {20, 0, 0}}},
  };
  for (const Case& c : cases) {
    CDamData d;
    d.m_fCrestElev = 40;
    d.m_fDamHeight = 40;
    d.m_fCrestWidth = c.crest;
    d.m_arrLayers = {CDamLayer(40, c.m1, c.m2)};
    for (int s = 0; s < 4; ++s) {
      d.m_fWaterLevel[s][0] = 40;
      d.m_fWaterLevel[s][1] = c.tail;
      d.m_fWaterGamma[s] = 10;
    }
    d.m_bFill[0] = d.m_bFill[1] = 0;
    d.m_bCurtainDrain = c.curtain;
    d.m_bPumpedDrain = c.pumped;
    d.m_bDrainPipe = c.pipe;
    d.m_fSeepageCoef = 0.25f;
    d.m_fMainDrainPos = 5;
    d.m_fMainUpliftCoef = 0.2f;
    d.m_fResidualUpliftCoef = 0.5f;
    d.m_fAuxDrainPos1 = 10;
    d.m_fAuxDrainPos2 = 20;
    d.m_fDrainPipePos = 4;
    d.m_fPipeSeepageCoef = 0.3f;
    d.m_arrCombinations.resize(1);
    CDamLoadCombination& comb = d.m_arrCombinations[0];
    comb.SetDefault(0, d.m_nCode);
    for (int& s : comb.m_nSwitch) s = 0;
    comb.m_nSwitch[0] = comb.m_nSwitch[3] = comb.m_nSwitch[5] = 1;  // weight, water, uplift
    d.CalcLayerGeometry();
    d.CombineActions(0, c.depth);
    const float y = 40 - c.depth;
    for (const Point& p : c.points) {
      float dsx, dsy, dt;
      ASSERT_EQ(d.GetUpliftStressCorrection(p.x, y, dsx, dsy, dt), 1) << c.what;
      EXPECT_NEAR(dsx, p.sx, 0.01f + 1e-4f * std::fabs(p.sx)) << c.what << " x=" << p.x;
      EXPECT_NEAR(dt, p.tau, 0.01f + 1e-4f * std::fabs(p.tau)) << c.what << " x=" << p.x;
      EXPECT_FLOAT_EQ(dsy, 0) << c.what;
    }
  }
}

// The upstream fill's seismic pressure is one resultant leaning by the face
// angle and the wall friction (10°), as its action row carries it: on the
// face it presses pe·cos δ·cos ψ1 and drags pe·sin δ·cos ψ1 down it, with the
// fill's weight already on the face through the static row, not a second time.
TEST(DamStresses, UpstreamSeismicEarthLeansByTheWallFriction) {
  const float depth = 67;  // elevation 53, inside the upstream fill
  for (float slope : {0.0f, 0.3f}) {
    CDamData d;
    for (CDamLayer& l : d.m_arrLayers) l.m_fSlopeUp = slope;
    d.CalcLayerGeometry();
    Evaluate(d, 5, depth, 0);
    ASSERT_TRUE(d.m_bSeismicEarthOn);
    float pe = 0;
    GetPolylineXAtY(3, d.m_SeismicEarthFigY[0], d.m_SeismicEarthFigPx[0], 53, pe);
    ASSERT_GT(pe, 1.0f);
    const double delta = 10 * std::acos(-1.0) / 180, cpsi = 1 / std::sqrt(1 + slope * slope);
    const float f = d.m_pActionFactors[16];
    float pu, pd, tu, td;
    ASSERT_EQ(d.GetSeismicEarthFacePressure(depth, pu, pd, tu, td), 1);
    EXPECT_NEAR(pu, f * pe * std::cos(delta) * cpsi, 1e-3 * pe) << slope;
    EXPECT_NEAR(tu, f * pe * std::sin(delta) * cpsi, 1e-3 * pe) << slope;
  }
}
