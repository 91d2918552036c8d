// Action tables of the combinations, section totals, the stresses on
// horizontal sections and the stress-grid file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "dam_data.h"
#include "dam_test_support.h"
#include "drawkit3d/globals.h"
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

// One test says whether a section is the base, for the table's rows and for
// the uplift diagrams alike, so a section just above the base is inside the
// dam for both.
TEST(DamActionTable, OneBaseTestForRowsAndDiagrams) {
  struct Case {
    float fH;
    int curtain, pumped;
    const char* name;
    int factor;
    float part1;  // unfactored first uplift part
  } cases[] = {
      {70, 1, 1, "扬压力(主排水孔前)", 7, 1500},
      {69.999f, 1, 1, "扬压力(主排水孔前)", 7, 1500},
      {69.95f, 1, 1, "扬压力(浮托力)", 9, 10.0f * 24.95f * (84 - 0.05f * 1.2f)},
      {70, 0, 1, "扬压力(浮托力)", 5, 21000},  // pumping without a curtain: the plain base diagrams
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
    d.GetStressField(70, x0, y0, T, m1, -m2, -t.Fx, -t.Fy, t.M, sxu, syu, tu, sxd, syd, td, xi, sx, sy, tau);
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
  EXPECT_EQ(d.JiSuan_BaTiYingLi(1), 1);
  EXPECT_FALSE(suite_test::ReadFile(d.StressGridFileName()).size());
}

// Each depth of the grid takes the action table of its own section: inside the
// dam the uplift rows carry the in-dam factors, at the base the base ones.
TEST(DamStressGrid, EveryDepthTakesItsOwnActionTable) {
  WorkRun run;
  CDamData d;
  d.m_pActionFactors[6] = 1.5f;   // base seepage
  d.m_pActionFactors[10] = 2.5f;  // in-dam seepage
  for (size_t c = 1; c < d.m_arrCombinations.size(); ++c) d.m_arrCombinations[c].m_nCheck[8] = 0;
  d.SetFileName("D");
  ASSERT_EQ(d.JiSuan_BaTiYingLi(1), 1);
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
    const Totals t = Evaluate(e, 0, c.depth, 1);
    float x0, y0, T, m1, m2, sxu, syu, tu, sxd, syd, td;
    e.GetSectionGeometry(c.depth, x0, y0, T, m1, m2);
    e.GetEdgeStresses(c.depth, x0, y0, T, m1, m2, -t.Fx, -t.Fy, t.M, sxu, syu, tu, sxd, syd, td);
    EXPECT_NEAR(upstreamSy(c.index), syu, 0.002) << c.depth;
  }
}

// The horizontal normal stress inside a section follows from the horizontal
// equilibrium of the body; integrated from the downstream face it must arrive
// at the upstream face's own value.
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
    d.PrepareShearGradient(c.depth);
    float sx, sy, t;
    d.GetStressField(c.depth, x0, y0, T, m1, -m2, -Fx, -Fy, M, sxu, syu, tu, sxd, syd, td, x0 - T / 2, sx, sy, t);
    EXPECT_NEAR(sx, sxu, 0.005 * std::max(std::fabs(syu), std::fabs(syd))) << c.combination << " " << c.depth;
    EXPECT_NEAR(sy, syu, 1e-3);
    EXPECT_NEAR(t, tu, 1e-3);
  }
}
