// The pieces of the wall's finite-element model that stand alone: the mesher of one
// soil polygon, the cutting of line loads, the skyline solver, and the model's files
// and staged behaviour as the displacement driver builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "nalc/fem.h"
#include "nalc/fem_nailer.h"
#include "nalc/weiyi_jisuan.h"

using namespace nalc;
namespace fs = std::filesystem;

TEST(MeshGenerator, SmallPolygonsAndFailures) {
  CNewTri m;
  PlaceBoundary(m, {{0, 0}, {2, 0}, {1, 1.5}}, 10);
  ASSERT_EQ(m.Form_Mesh(), 1);
  ASSERT_EQ(m.m_Tris.size(), 1u);
  EXPECT_EQ(m.m_Points.size(), 3u) << "no interior point";
  PlaceBoundary(m, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 10);
  ASSERT_EQ(m.Form_Mesh(), 1);
  EXPECT_EQ(m.m_Tris.size(), 2u);
  EXPECT_EQ(m.m_Points.size(), 4u);
  m.Reset();
  m.Add_BoundPoint(0, 0), m.Add_BoundPoint(0, 0), m.Add_BoundPoint(1, 0);
  EXPECT_EQ(m.m_Points.size(), 2u) << "a repeated point is not added";
  m.m_Bound = {0, 1};
  EXPECT_EQ(m.Form_Mesh(), 0);
}

// What the division does at its limits: the corner it cuts first, the polygon it
// cannot divide, and a polygon too small for any triangle to pass the area check.
TEST(MeshGenerator, TheDivisionStartsAtTheFirstSharpestCornerAndToldWhatItCannotDo) {
  auto corners = [](const CNewTri::Tri& t) { return std::vector<int>{t.a, t.b, t.c}; };
  CNewTri m;
  // Four right angles tie: the first corner wins and its ear beats the equal join.
  PlaceBoundary(m, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 10);
  ASSERT_EQ(m.Form_Mesh(), 1);
  ASSERT_EQ(m.m_Tris.size(), 2u);
  EXPECT_EQ(corners(m.m_Tris[0]), (std::vector<int>{3, 0, 1}));
  EXPECT_EQ(corners(m.m_Tris[1]), (std::vector<int>{1, 2, 3}));

  ClearMessageLog();
  m.Reset();
  m.Add_BoundPoint(0, 0), m.Add_BoundPoint(1, 0);
  m.m_Bound = {0, 1};
  EXPECT_EQ(m.Form_Mesh(), 0);
  const std::vector<JsMessage> log = MessageLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().level, 0);
  EXPECT_STREQ(log.back().text.GetString(), "剖分时发现小于三条边的情况 !");

  // Every triangle of a square of 0.0003 m has an area below 1e-7: each boundary point
  // gets its attempt, after which the boundary is back in its first order and the
  // failed attempts have left neither triangles nor interior points behind.
  PlaceBoundary(m, {{0, 0}, {0.0003, 0}, {0.0003, 0.0003}, {0, 0.0003}}, 10);
  ASSERT_EQ(m.m_Bound.size(), 4u);
  EXPECT_EQ(m.Form_Mesh(), 0);
  EXPECT_EQ(m.m_Bound, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(m.m_Tris.empty());
  EXPECT_EQ(m.m_Points.size(), 4u);
}

// A point with a fan of 60 triangles: the smoothing stops collecting after 100
// neighbour entries, says so in its box, and moves the point to the mean of what it
// has; the triangles and the boundary points stay as they are.
TEST(MeshGenerator, SmoothingStopsCollectingAfterAHundredNeighbours) {
  CNewTri m;
  const int ring = 60;
  for (int k = 0; k < ring; ++k) m.m_Points.push_back({std::cos(k * 2 * M_PI / ring) * (1 + k % 3), std::sin(k * 2 * M_PI / ring)});
  m.m_Points.push_back({0.3, 0.2});
  m.m_nBound = ring;
  for (int k = 0; k < ring; ++k) m.m_Tris.push_back({k, (k + 1) % ring, ring});
  const std::vector<FePoint> before = m.m_Points;
  double sx = 0, sy = 0;
  for (int k = 0; k < 50; ++k)
    for (int o : {k, k + 1}) sx += m.m_Points[o].x, sy += m.m_Points[o].y;
  std::vector<std::string> boxes;
  auto old = SetMessageBoxHandler([&](const CString& text, const CString& caption, UINT type) {
    boxes.push_back(std::string(caption.GetString()) + "|" + text.GetString() + ((type & MB_ICONERROR) ? "|error" : ""));
    return IDOK;
  });
  m.Smooth_Mesh();
  SetMessageBoxHandler(old);
  EXPECT_EQ(boxes, (std::vector<std::string>{"三角优化时|数组越界，优化中断|error"}));
  EXPECT_DOUBLE_EQ(m.m_Points[ring].x, sx / 100);
  EXPECT_DOUBLE_EQ(m.m_Points[ring].y, sy / 100);
  for (int k = 0; k < ring; ++k) EXPECT_EQ(m.m_Points[k].x, before[k].x);
  EXPECT_EQ(m.m_Tris.size(), static_cast<size_t>(ring));
  EXPECT_EQ(m.m_Tris[7].c, ring);
}

TEST(MeshGenerator, RectangleIsCoveredByWellShapedTriangles) {
  CNewTri m;
  PlaceBoundary(m, {{0, 0}, {6, 0}, {6, 3}, {0, 3}}, 0.5);
  ASSERT_EQ(m.m_Bound.size(), 36u);
  ASSERT_EQ(m.Form_Mesh(), 1);
  EXPECT_GT(static_cast<int>(m.m_Points.size()), m.m_nBound) << "the division placed interior points";
  double area = 0, worst = 180;
  for (const CNewTri::Tri& t : m.m_Tris) {
    const FePoint &a = m.m_Points[t.a], &b = m.m_Points[t.b], &c = m.m_Points[t.c];
    const double s = 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    EXPECT_GT(s, 1e-7);
    area += s;
    const double la = std::hypot(b.x - c.x, b.y - c.y), lb = std::hypot(a.x - c.x, a.y - c.y), lc = std::hypot(a.x - b.x, a.y - b.y);
    const double A = std::acos(std::clamp((lb * lb + lc * lc - la * la) / (2 * lb * lc), -1.0, 1.0));
    const double B = std::acos(std::clamp((la * la + lc * lc - lb * lb) / (2 * la * lc), -1.0, 1.0));
    worst = std::min({worst, A * 180 / M_PI, B * 180 / M_PI, 180 - (A + B) * 180 / M_PI});
  }
  EXPECT_NEAR(area, 18, 1e-6) << "the triangles tile the rectangle";
  EXPECT_GT(worst, 15.0);
  const std::vector<FePoint> before(m.m_Points.begin(), m.m_Points.begin() + m.m_nBound);
  for (int i = 0; i < 3; ++i) m.Smooth_Mesh();
  for (int i = 0; i < m.m_nBound; ++i) EXPECT_EQ(m.m_Points[i].x, before[i].x) << "boundary points stay";
  EXPECT_EQ(m.Check_Tris(), 1);
}

// A diagonal is free only when no other edge reaches into the 1e-5 band laid along it
// (its ends stretched by as much) and crosses its line there: a corner 0.9e-5 beyond
// the diagonal's end and 0.9e-5 beside it, 1.3e-5 away, whose edge leaves it at 30°
// back over the diagonal's line, blocks it; the sharpest corner is then not cut off
// as an ear.
TEST(MeshGenerator, ADiagonalPassingACornerWithinTheBandIsNotFree) {
  // C, B, A make the ear at the sharpest corner B; V, the corner near A, begins the
  // edge to W.
  auto outline = [](double e) {
    return std::vector<FePoint>{{-1, 0}, {-0.5, -3}, {0, 0}, {2, 0}, {2, 2}, {e + 0.866, e + 0.5}, {e, e}, {-1, 0.5}};
  };
  auto corners = [](const CNewTri::Tri& t) { return std::set<int>{t.a, t.b, t.c}; };
  CNewTri m;
  PlaceBoundary(m, outline(0.9e-5), 100);
  ASSERT_EQ(m.m_Bound.size(), 8u);
  m.Form_Mesh();
  ASSERT_FALSE(m.m_Tris.empty());
  for (const CNewTri::Tri& t : m.m_Tris) EXPECT_NE(corners(t), (std::set<int>{0, 1, 2})) << "the ear C, B, A is cut across the band";
  // 1.1e-5 beside the diagonal's line the corner is out of the band: the ear is free.
  PlaceBoundary(m, outline(1.1e-5), 100);
  m.Form_Mesh();
  ASSERT_FALSE(m.m_Tris.empty());
  EXPECT_EQ(corners(m.m_Tris.front()), (std::set<int>{0, 1, 2}));
}

// A line load becomes point loads at fixed places: the uniform ones at the part
// middles, the triangular ones from the zero end, the first right at that end.
TEST(LineLoads, AreCutIntoPointLoadsAlongTheLoad) {
  struct Case {
    int type;
    size_t count;
    int index;  // the load looked at
    double x, P;
  };
  // 4 m with a 2 m mesh: 20 parts of 0.2 m.
  const Case cases[] = {
      {0, 20, 0, 1.1, 0.2 * 30},
      {1, 20, 19, 1.0 + 3.9, 0.2 * 30},
      {2, 20, 0, 5.0, 30 * 0.2 * 0.5 / 20},
      {2, 20, 1, 5.0 - (2 + 1 / 1.5) * 0.1, 30 * 0.2 * 1.5 / 20},
      {3, 20, 0, 1.0, 30 * 0.2 * 0.5 / 20},
      {3, 20, 2, 1.0 + (4 + 2 / 2.5) * 0.1, 30 * 0.2 * 2.5 / 20},
  };
  for (const Case& c : cases) {
    const std::vector<FePointLoad> loads = CondenseLineLoad(c.type, 1.0, 3.0, 5.0, 3.0, 30, 2.0, 0.0);
    ASSERT_EQ(loads.size(), c.count) << "type " << c.type;
    EXPECT_NEAR(loads[c.index].x, c.x, 1e-12) << "type " << c.type << " load " << c.index;
    EXPECT_NEAR(loads[c.index].y, 3.0, 1e-12);
    EXPECT_NEAR(loads[c.index].px, c.P, 1e-12) << "type " << c.type << " load " << c.index;
    EXPECT_NEAR(loads[c.index].py, 0.0, 1e-12);
  }
  // A triangular load carries half the uniform total; an unknown type nothing.
  double sum = 0;
  for (const FePointLoad& p : CondenseLineLoad(2, 1.0, 3.0, 5.0, 3.0, 30, 2.0, 0.0)) sum += p.px;
  EXPECT_NEAR(sum, 0.5 * 30 * 4, 1e-9);
  EXPECT_TRUE(CondenseLineLoad(4, 1.0, 3.0, 5.0, 3.0, 30, 2.0, 0.0).empty());
  // The direction splits each load into its two components.
  const std::vector<FePointLoad> slanted = CondenseLineLoad(0, 0, 0, 1, 0, 10, 1.0, std::acos(0.6));
  ASSERT_EQ(slanted.size(), 10u);
  EXPECT_NEAR(slanted[0].px, 0.6, 1e-12);
  EXPECT_NEAR(slanted[0].py, 0.8, 1e-12);
}

// A ragged profile: a band of two, a column holding its diagonal alone and the last
// column reaching up to the first (a tie from one end of the model to the other).
TEST(SkylineSolver, ARaggedProfileSolvesAsTheFullMatrix) {
  const int n = 12;
  std::vector<int> heights(n + 1), M(n + 1, 0), first(n + 1, 0);
  for (int c = 1; c <= n; ++c) heights[c] = std::min(c, 3);
  heights[4] = 1, heights[n] = n;
  for (int c = 1; c <= n; ++c) M[c] = M[c - 1] + heights[c], first[c] = c - heights[c] + 1;
  EXPECT_EQ(M[n], 1 + 2 + 3 + 1 + 3 * 7 + 12);
  std::vector<double> K(M[n], 0.0), D(n + 1, 0.0);
  std::vector<std::vector<double>> full(n, std::vector<double>(n, 0.0));
  for (long c = 1; c <= n; ++c)
    for (long r = first[c]; r <= c; ++r) {
      const double v = r == c ? 8.0 : (c - r == 1 ? -2.0 : (c - r == 2 ? 1.0 : 0.5));
      K[M[c] - (c - r) - 1] = v, full[r - 1][c - 1] = full[c - 1][r - 1] = v;
    }
  std::vector<double> x(n), rhs(n, 0.0);
  for (long i = 0; i < n; ++i) x[i] = 1.0 + 0.25 * i;
  for (long i = 0; i < n; ++i)
    for (long j = 0; j < n; ++j) rhs[i] += full[i][j] * x[j];
  const int range[2] = {0, n};
  JS_ERROR_CODE = 0;
  ASSERT_EQ(SkylineFactor(K.data(), n, range, M.data(), first.data(), D.data()), 1);
  SkylineSolveBlock(K.data(), n, range, M.data(), first.data(), D.data(), 1, rhs.data());
  for (long i = 0; i < n; ++i) EXPECT_NEAR(rhs[i], x[i], 1e-10) << "equation " << i + 1;
}

namespace {
// A 6 m nailed face over one soil, meshed at 1 m, both steps run by the driver.
struct StagedRun {
  CTDQData w;
  CWeiYiJiSuan d;
  explicit StagedRun(void (*edit)(CTDQData&) = nullptr) {
    w.m_fDigDepth = 6;
    w.m_PoXian[0].m_fDx = 0.6f;
    w.m_nLoadNum = 0;
    CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
    t.m_fE = 10, t.m_fMu = 0.3f, t.m_fGama = 18, t.m_fHd = 20;
    w.m_nNailerNum = 3;
    for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fSpaceV = 1.5f, w.m_Nailer[i].m_fSpaceH = 1.5f, w.m_Nailer[i].m_fLength = 5;
    w.m_fMeshSize = 1;
    w.m_fRightRatio = 2;  // room for an anchor's far end
    if (edit) edit(w);
    w.UpdateInvariants();
    d.m_pData = d.m_pFem->m_pData = &w;
    JS_ERROR_CODE = 0;
    d.m_pFem->m_bBeforeDig = 1;
    ok = d.Calculate();
    d.m_pFem->m_bBeforeDig = 0;
    ok = ok && d.Calculate() && JS_ERROR_CODE == 0;
  }
  // The crest's horizontal movement with the reinforcement, and without it.
  double Crest(bool reinforced) const {
    const CFemNailer& m = *d.m_pFem;
    int at = -1;
    for (size_t k = 0; k < m.m_arrNode.size(); ++k) {
      const CJsNode* n = m.m_arrNode[k];
      if (at < 0 || n->y > m.m_arrNode[at]->y + 1e-6 || (std::fabs(n->y - m.m_arrNode[at]->y) <= 1e-6 && n->x < m.m_arrNode[at]->x))
        at = static_cast<int>(k);
    }
    if (reinforced) return m.m_arrNode[at]->u;
    const int eq = m.m_pIdSave[0][at];
    return eq <= 0 ? 0 : m.m_pU0[eq - 1];
  }
  bool ok = false;
};
}  // namespace

// The excavation moves the crest toward the pit; what holds the ground holds it back,
// and a load placed after the excavation pushes it further.
TEST(WallDisplacementModel, TheCrestMovesTowardThePitAsTheReinforcementAndLoadsSay) {
  const StagedRun base;
  ASSERT_TRUE(base.ok);
  EXPECT_LT(base.Crest(false), 0) << "toward the pit";
  EXPECT_GT(base.Crest(true), base.Crest(false)) << "the nails hold it back";
  struct Case {
    const char* what;
    void (*edit)(CTDQData&);
    int sign;  // of the reinforced crest movement against the base run's
  };
  const Case cases[] = {
      {"a surcharge placed after the excavation pushes further",
       [](CTDQData& w) {
         w.m_nLoadNum = 1, w.m_Load[0] = CLoad{}, w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 30, w.m_nLoadStage[0] = 1;
       },
       -1},
      {"a surcharge there before the excavation presses on the pit soil, which then gives more way",
       [](CTDQData& w) {
         w.m_nLoadNum = 1, w.m_Load[0] = CLoad{}, w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 30, w.m_nLoadStage[0] = 0;
       },
       -1},
      {"longer nails hold more", [](CTDQData& w) { for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fLength = 8; }, 1},
      {"an anchor holds more",
       [](CTDQData& w) {
         w.m_nMaoGanNum = 1, w.m_MaoGan[0] = CMaoGan{}, w.m_MaoGan[0].m_fSpaceV = 2, w.m_MaoGan[0].m_fLength = 8;
         w.m_MaoGan[0].m_fMaoGuLength = 4;
       },
       1},
  };
  for (const Case& c : cases) {
    const StagedRun r(c.edit);
    ASSERT_TRUE(r.ok) << c.what;
    const double diff = r.Crest(true) - base.Crest(true);
    EXPECT_GT(c.sign * diff, 1e-6) << c.what << ": " << diff;
  }
}

// The model files of a run: a header, the counts, a line per node and per element,
// the pit flag on the elements from the first pit element on; the binary file's size
// follows the counts.
TEST(WallDisplacementModel, TheModelFilesOfARunHoldEveryNodeAndElement) {
  CTDQData w;
  w.m_fDigDepth = 6;
  w.m_nLoadNum = 0, w.m_nNailerNum = 0;
  w.m_TuCengData.m_TuCeng[0].m_fHd = 20;
  w.m_fMeshSize = 1.5f;
  w.UpdateInvariants();
  CWeiYiJiSuan d;
  d.m_pData = d.m_pFem->m_pData = &w;
  d.m_pFem->m_bBeforeDig = 1;
  ASSERT_EQ(d.Calculate(), 1);
  const CFemNailer& m = *d.m_pFem;
  const fs::path dir = fs::temp_directory_path() / ("nalc_fem_files_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string text = (dir / "model.txt").string(), bin = (dir / "model.bin").string();
  ASSERT_EQ(d.m_pFem->SaveData(text.c_str()), 1);
  std::ifstream in(text);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 2 + m.m_arrNode.size() + m.m_arrEle.size());
  EXPECT_EQ(lines[0], "## Varnoth Nailer FEM DataFile Version 1.0");
  EXPECT_EQ(lines[1], std::to_string(m.m_arrNode.size()) + "," + std::to_string(m.m_arrEle.size()));
  ASSERT_GT(m.m_nEle, m.m_nEleOut);
  auto pitFlag = [&](int e) { return lines[2 + m.m_arrNode.size() + e].back(); };
  EXPECT_EQ(pitFlag(m.m_nEleOut - 1), '0');
  EXPECT_EQ(pitFlag(m.m_nEleOut), '1');
  ASSERT_EQ(d.m_pFem->SaveDataBIN(bin.c_str()), 1);
  EXPECT_EQ(fs::file_size(bin), 8 + m.m_arrNode.size() * 28 + m.m_arrEle.size() * 44);
  fs::remove_all(dir);
}
