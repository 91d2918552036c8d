#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sstream>

#include <unistd.h>

#include "drawkit3d/dxf.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "drawkit3d/globals.h"
#include "nalc/fem.h"

using namespace nalc;
namespace fs = std::filesystem;

TEST(EarCutting, CutsSimplePolygonsAndRefusesDegenerateOnes) {
  std::vector<int> t;
  EXPECT_EQ(EarCut({{0, 0}, {1, 0}, {0, 1}}, t), 1);
  EXPECT_EQ(t.size(), 3u);
  EXPECT_EQ(EarCut({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, t), 1);
  EXPECT_EQ(t.size(), 6u);
  EXPECT_EQ(EarCut({{0, 0}, {2, 0}}, t), 0);
  // an L-shaped outline, clockwise: n − 2 triangles covering its area
  const std::vector<FePoint> L{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  ASSERT_EQ(EarCut(L, t), 1);
  ASSERT_EQ(t.size(), 12u);
  double area = 0;
  for (size_t i = 0; i < t.size(); i += 3) {
    const FePoint &a = L[t[i]], &b = L[t[i + 1]], &c = L[t[i + 2]];
    const double A = ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    EXPECT_GT(A, 0);
    area += A;
  }
  EXPECT_NEAR(area, 3.0, 1e-12);
}

TEST(SkylineSolver, SolvesASmallSystemAndRefusesAFloatingOne) {
  SkylineMatrix K({1, 2});
  K.at(1, 1) = 4, K.at(1, 2) = 2, K.at(2, 2) = 3;
  ASSERT_EQ(K.Factor(), 1);
  std::vector<double> b{2, 1};
  K.Solve(b);
  EXPECT_NEAR(b[0], 0.5, 1e-12);
  EXPECT_NEAR(b[1], 0.0, 1e-12);
  SkylineMatrix S({1, 2});
  S.at(1, 1) = 1, S.at(1, 2) = 1, S.at(2, 2) = 1;  // singular
  ClearMessageLog();
  JS_ERROR_CODE = 0;
  EXPECT_EQ(S.Factor(), 0);
  EXPECT_EQ(JS_ERROR_CODE, 1);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_EQ(MessageLog().back().level, 101);
  EXPECT_EQ(std::string(MessageLog().back().text.GetString()), "Error in freedom 2, U[2]=0\n 请检查输入数据，再试一次");
  JS_ERROR_CODE = 0;
  // A ragged profile: a band of two, the last column reaching up to the first
  // (a tie from one end to the other), the fourth holding its diagonal alone.
  const int n = 12;
  std::vector<int> heights(n);
  for (int c = 1; c <= n; ++c) heights[c - 1] = std::min(c, 3);
  heights[3] = 1, heights[n - 1] = n;
  SkylineMatrix T(heights);
  EXPECT_EQ(T.storage(), 1 + 2 + 3 + 1 + 3 * 7 + 12);
  EXPECT_EQ(T.FirstRow(4), 4);
  EXPECT_EQ(T.FirstRow(n), 1);
  std::vector<std::vector<double>> full(n, std::vector<double>(n, 0.0));
  for (int c = 1; c <= n; ++c)
    for (int r = T.FirstRow(c); r <= c; ++r) {
      const double v = r == c ? 8.0 : (c - r == 1 ? -2.0 : (c - r == 2 ? 1.0 : 0.5));
      T.at(r, c) = v, full[r - 1][c - 1] = full[c - 1][r - 1] = v;
    }
  std::vector<double> x(n), rhs(n, 0.0);
  for (int i = 0; i < n; ++i) x[i] = 1.0 + 0.25 * i;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) rhs[i] += full[i][j] * x[j];
  ASSERT_EQ(T.Factor(), 1);
  T.Solve(rhs);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(rhs[i], x[i], 1e-10) << "equation " << i + 1;
}

namespace {
CTDQData NailedWall(int rows, float spacingH) {
  CTDQData w;
  w.m_fDigDepth = 8;
  w.m_PoXian[0].m_fDx = 0.8f;
  w.m_nLoadNum = 0;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fE = 10, t.m_fMu = 0.3f, t.m_fGama = 18;
  w.m_nNailerNum = rows;
  for (int i = 0; i < rows; ++i) {
    w.m_Nailer[i].m_fSpaceV = 8.0f / (rows + 1);
    w.m_Nailer[i].m_fSpaceH = spacingH;
    w.m_Nailer[i].m_fLength = 7;
  }
  w.m_fYx[7] = 0.8f;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(WallDisplacementModel, TopMovesTowardThePitAndNailsHoldItBack) {
  const FeResult bare = WallDisplacement(NailedWall(4, 1.5f), 0);
  const FeResult nailed = WallDisplacement(NailedWall(4, 1.5f), 1);
  const FeResult dense = WallDisplacement(NailedWall(6, 1.0f), 1);
  ASSERT_EQ(bare.ok, 1);
  ASSERT_EQ(nailed.ok, 1);
  ASSERT_EQ(dense.ok, 1);
  EXPECT_LT(bare.topUx, 0) << "x grows into the soil: toward the pit is negative";
  EXPECT_LT(nailed.topUx, 0);
  EXPECT_LT(std::fabs(nailed.topUx), std::fabs(bare.topUx));
  EXPECT_LT(std::fabs(dense.topUx), std::fabs(nailed.topUx));
  // of the order of millimetres to centimetres for a soft 8 m cut
  EXPECT_GT(std::fabs(bare.topUx), 0.001);
  EXPECT_LT(std::fabs(bare.topUx), 0.5);
  // the pit bottom heaves when unloaded
  double heave = -1;
  for (size_t k = 0; k < bare.nodes.size(); ++k)
    if (std::fabs(bare.nodes[k].y) < 1e-9 && bare.nodes[k].x < -1) heave = std::max(heave, bare.uy[k]);
  EXPECT_GT(heave, 0);
}

TEST(WallDisplacementModel, RefusesAMeshThatWouldNotFinish) {
  CTDQData w = NailedWall(4, 1.5f);
  w.m_fYx[7] = 0.01f;  // below a two-hundredth of the wall height
  ClearMessageLog();
  EXPECT_EQ(WallDisplacement(w).ok, 0);
  EXPECT_FALSE(MessageLog().empty());
}

// An improved-soil block the model cannot hold is refused before any mesh, with
// the switch on or off; a block that fits is calculated.
TEST(WallDisplacementModel, AnImprovedSoilBlockLargerThanTheModelIsRefused) {
  struct Case {
    const char* what;
    bool on;
    float thickness, width;
    const char* said;  // nullptr: calculated
  } cases[] = {
      {"fits", true, 2.0f, 2.0f, nullptr},
      {"as thick as the depth below the pit", true, 8.0f, 2.0f, "错误：加固土厚度超过计算深度，请调整计算深度"},
      {"thicker, switch off", false, 9.0f, 2.0f, "错误：加固土厚度超过计算深度，请调整计算深度"},
      {"wider than the pit floor", true, 2.0f, 16.5f, "错误：加固土宽度超过计算坑底宽度，请调整计算宽度"},
  };
  for (const Case& c : cases) {
    CTDQData w = NailedWall(4, 1.5f);
    w.m_fYx[CYXYData::kDepthRatio] = 2, w.m_fYx[CYXYData::kLeftRatio] = 2;  // 8 m below the pit, 16 m in front
    w.m_bJiaGu = c.on;
    w.m_JiaGuTu = w.m_TuCengData.m_TuCeng[0];
    w.m_JiaGuTu.m_fHd = c.thickness, w.m_fJiaGuWidth = c.width;
    ClearMessageLog();
    const FeStages s = WallDisplacementStages(w, 1);
    if (!c.said) {
      EXPECT_EQ(s.ok, 1) << c.what;
      continue;
    }
    EXPECT_EQ(s.ok, 0) << c.what;
    EXPECT_EQ(s.before.ok, 0) << c.what;
    ASSERT_FALSE(MessageLog().empty()) << c.what;
    EXPECT_EQ(std::string(MessageLog().back().text.GetString()), c.said) << c.what;
    EXPECT_EQ(MessageLog().back().level, 131) << c.what;
  }
}

TEST(WallDisplacementModel, DrawingPassesTheDxfAudit) {
  const FeResult r = WallDisplacement(NailedWall(4, 1.5f), 1);
  ASSERT_EQ(r.ok, 1);
  const fs::path dir = fs::temp_directory_path() / "nalc_fem_tests";
  fs::create_directories(dir);
  const std::string path = (dir / "W1_WY_JG.DXF").string();
  ASSERT_EQ(DrawDisplacement(r, path.c_str()), 1);
  ASSERT_TRUE(fs::exists(path));
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "dxf_audit.py '" + path + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  if (out.find("No module named") != std::string::npos) GTEST_SKIP() << "ezdxf is not installed";
  std::istringstream in(out);
  std::string tag, file;
  int errors = -1, entities = 0;
  in >> tag >> file >> errors >> entities;
  EXPECT_EQ(tag, "AUDIT") << out;
  EXPECT_EQ(errors, 0) << out;
  EXPECT_GT(entities, 100);
}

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

TEST(WallDisplacementModel, ASurchargeAfterTheExcavationPushesTheWallFurther) {
  CTDQData w = NailedWall(4, 1.5f);
  const FeResult before = WallDisplacement(w, 1);
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 30;
  w.m_nLoadYx[0] = 1;  // placed after the pit is dug
  const FeResult after = WallDisplacement(w, 1);
  ASSERT_EQ(before.ok, 1);
  ASSERT_EQ(after.ok, 1);
  EXPECT_LT(after.topUx, before.topUx) << "further toward the pit";
  // The loaded ground behind the crest settles more.
  double settle = 0;
  for (size_t k = 0; k < after.nodes.size(); ++k)
    if (std::fabs(after.nodes[k].y - 8) < 1e-6 && after.nodes[k].x > 4) settle = std::min(settle, after.uy[k] - before.uy[k]);
  EXPECT_LT(settle, -1e-4);
}

TEST(WallDisplacementModel, ModelFilesRoundTripAndRefuseDamage) {
  const FeResult r = WallDisplacement(NailedWall(4, 1.5f), 1);
  ASSERT_EQ(r.ok, 1);
  ASSERT_EQ(r.elements.size() * 3 >= r.triangles.size(), true);
  const fs::path dir = fs::temp_directory_path() / "nalc_fem_tests";
  fs::create_directories(dir);
  const std::string text = (dir / "model.txt").string(), bin = (dir / "model.bin").string();
  ASSERT_EQ(SaveFemModel(r, text.c_str()), 1);
  FeResult back;
  ASSERT_EQ(LoadFemModel(text.c_str(), back), 1);
  ASSERT_EQ(back.nodes.size(), r.nodes.size());
  ASSERT_EQ(back.elements.size(), r.elements.size());
  for (size_t e = 0; e < r.elements.size(); ++e) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(back.elements[e].n[k], r.elements[e].n[k]);
    EXPECT_EQ(back.elements[e].pit, r.elements[e].pit);
  }
  EXPECT_NEAR(back.nodes.back().x, r.nodes.back().x, 1e-6);
  EXPECT_EQ(back.fixY, r.fixY);
  ASSERT_EQ(SaveFemModelBin(r, bin.c_str()), 1);
  EXPECT_EQ(fs::file_size(bin), 8 + r.nodes.size() * 28 + r.elements.size() * 44);
  // A damaged file (a corner beyond the nodes) is refused and the model kept.
  {
    FILE* fp = std::fopen(text.c_str(), "wt");
    std::fprintf(fp, "## Varnoth Nailer FEM DataFile Version 1.0\n1,1\n1,0,0,0,0\n1,1,2,3,10,0.3,18,0\n");
    std::fclose(fp);
  }
  EXPECT_EQ(LoadFemModel(text.c_str(), back), 0);
  EXPECT_EQ(back.nodes.size(), r.nodes.size());
}

TEST(WallDisplacementModel, AnAnchorHoldsTheWallBackToo) {
  CTDQData w = NailedWall(4, 1.5f);
  const FeResult nails = WallDisplacement(w, 1);
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0] = CMaoGan{};
  // Within the model, which reaches 9.6 m behind the crest.
  w.m_MaoGan[0].m_fSpaceV = 2.5f, w.m_MaoGan[0].m_fSpaceH = 1.5f, w.m_MaoGan[0].m_fLength = 9, w.m_MaoGan[0].m_fMaoGuLength = 4;
  w.UpdateInvariants();
  ClearMessageLog();
  const FeResult both = WallDisplacement(w, 1);
  ASSERT_EQ(nails.ok, 1);
  ASSERT_EQ(both.ok, 1);
  EXPECT_LT(std::fabs(both.topUx), std::fabs(nails.topUx));
  for (const auto& m : MessageLog()) EXPECT_EQ(std::string(m.text.GetString()).find("不在剖分区域内"), std::string::npos);
}

// An anchor whose far end lies beyond the model's far side or below its bottom stops
// the calculation before any mesh, naming the first such anchor; one just inside is
// calculated.
TEST(WallDisplacementModel, AnAnchorReachingBeyondTheModelIsRefused) {
  // The model reaches 10.4 m behind the toe (0.8 m of slope and 9.6 m behind the
  // crest) and 8 m below it.
  constexpr float kFarX = 10.4f, kBottomY = -8.0f;
  struct Case {
    const char* what;
    float angle[2];
    float past[2];  // how far each far end lies beyond the side (level) or the bottom (steep)
    int named;      // 0: calculated
  } cases[] = {
      {"both a centimetre short of the side", {15, 15}, {-0.01f, -0.01f}, 0},
      {"the second a centimetre beyond the side", {15, 15}, {-0.5f, 0.01f}, 2},
      {"both beyond: the first is named", {15, 15}, {0.5f, 0.01f}, 1},
      {"the first a centimetre below the bottom", {60, 15}, {0.01f, -0.5f}, 1},
      {"the first a centimetre above the bottom", {60, 15}, {-0.01f, -0.5f}, 0},
  };
  for (const Case& c : cases) {
    CTDQData w = NailedWall(2, 1.5f);
    w.m_fYx[CYXYData::kDepthRatio] = 2;
    w.m_nMaoGanNum = 2;
    for (int i = 0; i < 2; ++i) {
      w.m_MaoGan[i] = CMaoGan{};
      w.m_MaoGan[i].m_fSpaceV = 2.0f, w.m_MaoGan[i].m_fSpaceH = 1.5f, w.m_MaoGan[i].m_fAngle = c.angle[i];
    }
    w.UpdateInvariants();
    for (int i = 0; i < 2; ++i) {
      CMaoGan& a = w.m_MaoGan[i];
      const double t = DEGToRAD(a.m_fAngle);
      a.m_fLength = static_cast<float>(a.m_fAngle > 45 ? (a.m_fY - kBottomY + c.past[i]) / std::sin(t) : (kFarX + c.past[i] - a.m_fX) / std::cos(t));
      a.m_fMaoGuLength = std::min(a.m_fLength - 1.0f, 4.0f);
    }
    w.UpdateInvariants();
    ClearMessageLog();
    const FeStages s = WallDisplacementStages(w, 1);
    std::vector<std::string> refused;
    for (const auto& m : MessageLog())
      if (m.level == 132) refused.push_back(m.text.GetString());
    if (!c.named) {
      EXPECT_EQ(s.ok, 1) << c.what;
      EXPECT_TRUE(refused.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(s.ok, 0) << c.what;
    EXPECT_EQ(s.before.ok, 0) << c.what << ": refused before the first step";
    ASSERT_EQ(refused.size(), 1u) << c.what;
    EXPECT_EQ(refused[0], "错误：锚杆" + std::to_string(c.named) + "末端不在剖分区域内,\n请调整计算宽度(深度)") << c.what;
  }
}

// The regions the model is meshed in, as the displacement page shows them before a
// calculation: a 10 m pit in a 4 m layer over a 20 m one, the model 12 m to each side
// and 10 m below the toe.
TEST(WallDisplacementModel, TheRegionsAndTheirDrawingShowTheHeldBoundary) {
  CTDQData w;
  w.m_fDigDepth = 10;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 10;
  w.m_nLoadNum = 0, w.m_nNailerNum = 0, w.m_nMaoGanNum = 0;
  w.m_fYx[CYXYData::kDepthRatio] = 2;
  CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 2;
  p.m_TuCeng[0].m_fHd = 4, p.m_TuCeng[1] = p.m_TuCeng[0], p.m_TuCeng[1].m_fHd = 20;
  w.UpdateInvariants();
  const std::vector<FeRegion> regions = WallModelRegions(w);
  int pit = 0, ground = 0;
  auto marked = [&](double x, double y) {
    for (const FeRegion& r : regions)
      for (size_t k = 0; k < r.outline.size(); ++k)
        if (std::hypot(r.outline[k].x - x, r.outline[k].y - y) < 1e-6) return static_cast<int>(r.onBoundary[k]);
    return -1;  // not a vertex
  };
  for (const FeRegion& r : regions) {
    (r.pit ? pit : ground) += 1;
    double area = 0;
    for (size_t k = 0; k < r.outline.size(); ++k) {
      const FePoint &a = r.outline[k], &b = r.outline[(k + 1) % r.outline.size()];
      area += a.x * b.y - b.x * a.y;
    }
    EXPECT_GT(area, 0) << "counterclockwise";
  }
  EXPECT_EQ(pit, 2) << "the pit soil in its two layers";
  EXPECT_EQ(ground, 2) << "the ground left in its two layers";
  EXPECT_EQ(marked(-12, -10), 1);
  EXPECT_EQ(marked(12, -10), 1);
  EXPECT_EQ(marked(12, 6), 1) << "a layer's end on the far side";
  EXPECT_EQ(marked(0, 0), 0) << "the toe";
  EXPECT_EQ(marked(0, 6), 0) << "a layer's end on the face";

  auto lines = [&](bool before) {
    DXF d;
    d.New_MemDxf();
    DrawModelRegions(d, w, before);
    std::vector<DxfLine> out;  // copies: the drawing goes with `d`
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE) out.push_back(*static_cast<const DxfLine*>(e));
    return out;
  };
  const std::vector<DxfLine> before = lines(true);
  int dug = 0, held = 0;
  bool leftClosing = false;
  for (const DxfLine& l : before) {
    dug += l.m_nColor == 8;
    if (l.m_nColor == 5) {
      ++held;
      const bool onSide = (std::fabs(l.m_fX1 - l.m_fX2) < 1e-3f && (std::fabs(std::fabs(l.m_fX1) - 12000) < 1e-2f));
      const bool onBottom = std::fabs(l.m_fY1 + 10000) < 1e-2f && std::fabs(l.m_fY2 + 10000) < 1e-2f;
      EXPECT_TRUE(onSide || onBottom) << l.m_fX1 << "," << l.m_fY1 << " - " << l.m_fX2 << "," << l.m_fY2;
    }
    // The lowest band closes up the left side in its own colour.
    if (l.m_nColor == 2 && std::fabs(l.m_fX1 + 12000) < 1e-2f && std::fabs(l.m_fX2 + 12000) < 1e-2f) leftClosing = true;
  }
  EXPECT_GT(dug, 0) << "before the excavation the pit soil is drawn";
  EXPECT_GT(held, 2);
  EXPECT_TRUE(leftClosing);
  for (const DxfLine& l : lines(false)) EXPECT_NE(l.m_nColor, 8) << "after it, none";
}

// A level nail may lie along a line of the mesh, between two triangles: it holds once,
// about as much as one a hair off that line.
TEST(WallDisplacementModel, ANailAlongAMeshLineHoldsOnce) {
  CTDQData w = NailedWall(1, 1.5f);
  w.m_Nailer[0].m_fSpaceV = 3.2f;
  // Two layers of one soil meeting at the nail, so that the mesh has a line there.
  CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 2;
  p.m_TuCeng[0].m_fHd = 3.2f, p.m_TuCeng[1] = p.m_TuCeng[0], p.m_TuCeng[1].m_fHd = 20;
  for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fAngle = 0;
  w.UpdateInvariants();
  const FeResult along = WallDisplacement(w, 1);
  for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fAngle = 0.01f;
  w.UpdateInvariants();
  const FeResult off = WallDisplacement(w, 1);
  const FeResult bare = WallDisplacement(w, 0);
  ASSERT_EQ(along.ok, 1);
  ASSERT_EQ(off.ok, 1);
  ASSERT_EQ(bare.ok, 1);
  // The nail's share of the hold.
  const double heldAlong = bare.topUx - along.topUx, heldOff = bare.topUx - off.topUx;
  int onLine = 0;
  for (const FePoint& q : along.nodes) onLine += std::fabs(q.y - w.m_Nailer[0].m_fY) < 1e-6 && q.x > 0.5 && q.x < 6.5;
  ASSERT_GT(onLine, 2) << "the nail runs along a line of the mesh";
  EXPECT_GT(std::fabs(heldOff), 1e-5);
  EXPECT_NEAR(heldAlong, heldOff, 0.1 * std::fabs(heldOff)) << "counted twice it holds a third more";
}

// The anchor ties its head to its far end as one bar: how much of it is bonded does
// not move the wall, only where it ends and how stiff it is.
TEST(WallDisplacementModel, AnAnchorIsOneTieFromHeadToEnd) {
  CTDQData w = NailedWall(4, 1.5f);
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0] = CMaoGan{};
  w.m_MaoGan[0].m_fSpaceV = 2.5f, w.m_MaoGan[0].m_fSpaceH = 1.5f, w.m_MaoGan[0].m_fLength = 9, w.m_MaoGan[0].m_fMaoGuLength = 3;
  w.UpdateInvariants();
  const FeResult shortBond = WallDisplacement(w, 1);
  w.m_MaoGan[0].m_fMaoGuLength = 8;
  w.UpdateInvariants();
  const FeResult longBond = WallDisplacement(w, 1);
  w.m_MaoGan[0].m_fLength = 6;
  w.m_MaoGan[0].m_fMaoGuLength = 3;
  w.UpdateInvariants();
  const FeResult shorter = WallDisplacement(w, 1);
  ASSERT_EQ(shortBond.ok, 1);
  ASSERT_EQ(longBond.ok, 1);
  ASSERT_EQ(shorter.ok, 1);
  EXPECT_NEAR(shortBond.topUx, longBond.topUx, 1e-12);
  EXPECT_GT(std::fabs(shorter.topUx - shortBond.topUx), 1e-7);
}

// A line load becomes point loads at fixed places: the uniform ones at the part
// middles, the triangular ones from the zero end, the first right at that end.
TEST(WallDisplacementModel, LineLoadsAreCutIntoPointLoads) {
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

TEST(WallDisplacementModel, PipesInThePitFloorHoldItDown) {
  CTDQData w = NailedWall(4, 1.5f);
  const FeResult bare = WallDisplacement(w, 1);
  w.m_nHuaGuanInNum = 4;
  for (int i = 0; i < 4; ++i) {
    w.m_HuaGuanIn[i] = CHuaGuan{};
    w.m_HuaGuanIn[i].m_fSpaceH = 1.5f, w.m_HuaGuanIn[i].m_fSpaceL = 1.0f, w.m_HuaGuanIn[i].m_fAngle = 90, w.m_HuaGuanIn[i].m_fLength = 6;
    w.m_fHuaGuanInYx[i][0] = 20, w.m_fHuaGuanInYx[i][1] = 200000;
  }
  w.UpdateInvariants();
  const FeResult piped = WallDisplacement(w, 1);
  ASSERT_EQ(bare.ok, 1);
  ASSERT_EQ(piped.ok, 1);
  // The heave of the pit floor 3 m in front of the toe.
  auto heave = [](const FeResult& r) {
    double best = 1e9, u = 0;
    for (size_t k = 0; k < r.nodes.size(); ++k) {
      const double d = std::hypot(r.nodes[k].x + 3, r.nodes[k].y);
      if (d < best) best = d, u = r.uy[k];
    }
    return u;
  };
  EXPECT_GT(heave(bare), 0) << "the pit floor rises";
  EXPECT_LT(heave(piped), heave(bare));
}

TEST(WallDisplacementStages, BeforeTheExcavationTheGroundSettlesAsAConstrainedColumn) {
  CTDQData w = NailedWall(4, 1.5f);
  const FeStages s = WallDisplacementStages(w, 1);
  ASSERT_EQ(s.ok, 1);
  ASSERT_EQ(s.before.ok, 1);
  // Level ground held sideways at both ends: one-dimensional compression under its
  // weight, settlement γD²/2M at the surface with the constrained modulus M.
  const CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  const double E = t.m_fE * 1000.0, nu = t.m_fMu, M = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
  const double D = w.Get_Depth_Limit(), expected = -t.m_fGama * D * D / (2 * M);
  double far = 0, farX = -1e9;
  for (size_t k = 0; k < s.before.nodes.size(); ++k)
    if (std::fabs(s.before.nodes[k].y - 8) < 1e-6 && s.before.nodes[k].x > farX) farX = s.before.nodes[k].x, far = s.before.uy[k];
  EXPECT_NEAR(far, expected, 0.03 * std::fabs(expected));
  EXPECT_EQ(s.before.triangles.size(), 3 * s.before.elements.size()) << "the pit soil is still in place";
  EXPECT_LT(s.after.triangles.size(), s.before.triangles.size());
}

TEST(WallDisplacementStages, TheComparisonIsTheUnreinforcedSolutionOfTheSameExcavation) {
  const CTDQData w = NailedWall(4, 1.5f);
  const FeStages s = WallDisplacementStages(w, 1);
  const FeResult bare = WallDisplacement(w, 0);
  ASSERT_EQ(s.ok, 1);
  ASSERT_EQ(bare.ok, 1);
  EXPECT_NEAR(s.after.topUx0, bare.topUx, 1e-12);
  ASSERT_EQ(s.after.ux0.size(), bare.ux.size());
  for (size_t k = 0; k < bare.ux.size(); k += 17) EXPECT_NEAR(s.after.ux0[k], bare.ux[k], 1e-12);
  EXPECT_LT(std::fabs(s.after.topUx), std::fabs(s.after.topUx0));
  // The facing is a beam along the face: a thicker shell keeps the displaced face
  // straighter (its bulge off the line from toe to top is smaller).
  auto bulge = [](const FeResult& r) {
    const FePoint &a = r.faceNodes.front(), &b = r.faceNodes.back();
    const double ua = r.faceUx.front(), ub = r.faceUx.back();
    double most = 0;
    for (size_t k = 0; k < r.faceNodes.size(); ++k) {
      const double f = (r.faceNodes[k].y - a.y) / (b.y - a.y);
      most = std::max(most, std::fabs(r.faceUx[k] - (ua + f * (ub - ua))));
    }
    return most;
  };
  CTDQData thick = w;
  thick.m_nMianCengHd = 300;
  const FeStages t = WallDisplacementStages(thick, 1);
  ASSERT_EQ(t.ok, 1);
  EXPECT_LT(bulge(t.after), bulge(s.after));
  EXPECT_LT(bulge(s.after), bulge(bare)) << "nails and shell straighten the bare face";
}

// A nailed wall over a row of piles: the pit goes on 3 m below the toe along the
// piles, which reach 6 m further down; the piles bend with the ground, a stiffer
// pile less so.
TEST(WallDisplacementStages, APileRowUnderTheWallBendsLessTheStifferItIs) {
  auto walled = [](float inertia) {
    CTDQData w = NailedWall(4, 1.5f);
    w.m_bWithPile = 1;
    w.m_fDigDepth = 11, w.m_fPileTopDepth = 8, w.m_fPileBottomDepth = 17;
    w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
    w.m_fYx[CYXYData::kPileArea] = 0.5f, w.m_fYx[CYXYData::kPileInertia] = inertia;
    w.UpdateInvariants();
    return w;
  };
  const FeStages soft = WallDisplacementStages(walled(0.0001f), 1);
  const FeStages stiff = WallDisplacementStages(walled(0.05f), 1);
  ASSERT_EQ(soft.ok, 1);
  ASSERT_EQ(stiff.ok, 1);
  ASSERT_GE(stiff.after.pileNodes.size(), 3u);
  EXPECT_NEAR(stiff.after.pileNodes.front().y, 0, 1e-6) << "the pile starts at the toe";
  EXPECT_NEAR(stiff.after.pileNodes.back().y, -9, 1e-6) << "and ends at its foot";
  // The pile moves toward the pit; the stiffer one moves less at its most and keeps
  // straighter (less spread between its nodes).
  auto most = [](const FeResult& r) {
    double m = 0;
    for (double u : r.pileUx) m = std::max(m, std::fabs(u));
    return m;
  };
  auto spread = [](const FeResult& r) {
    const auto [lo, hi] = std::minmax_element(r.pileUx.begin(), r.pileUx.end());
    return *hi - *lo;
  };
  for (double u : stiff.after.pileUx) EXPECT_LT(u, 0);
  EXPECT_LT(most(stiff.after), most(soft.after));
  EXPECT_LT(spread(stiff.after), 0.5 * spread(soft.after));
  // A pile that ends above the pit bottom is refused.
  CTDQData shortPile = walled(0.05f);
  shortPile.m_fPileBottomDepth = 10;
  EXPECT_EQ(WallDisplacementStages(shortPile, 1).ok, 0);
}

namespace {
// The wall of NailedWall with one surcharge behind the crest, placed after the dig.
CTDQData Surcharged(float depth, float mesh) {
  CTDQData w = NailedWall(4, 1.5f);
  w.m_fYx[7] = mesh;
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 1, w.m_Load[0].m_fValue = 30, w.m_Load[0].m_fDistance = 1, w.m_Load[0].m_fWidth = 4;
  w.m_Load[0].m_fDepth = depth;
  w.m_nLoadYx[0] = 1;
  return w;
}
// How far the surcharge moves the wall top toward the pit (m).
double TopShift(float depth, float mesh) {
  CTDQData bare = Surcharged(depth, mesh);
  bare.m_nLoadNum = 0;
  const FeResult a = WallDisplacement(bare, 1), b = WallDisplacement(Surcharged(depth, mesh), 1);
  EXPECT_EQ(a.ok, 1);
  EXPECT_EQ(b.ok, 1);
  return a.topUx - b.topUx;
}
}  // namespace

// A surcharge below the ground (a footing's load) loads the mesh where it acts: just
// under the surface it moves the top as one on the surface does, deeper it moves it
// by an amount a mesh of half the size confirms.
TEST(WallDisplacementModel, ABuriedSurchargeMovesTheWallTop) {
  // The calculation tells its steps: the loads with each surcharge, then the solution.
  ClearMessageLog();
  ASSERT_EQ(WallDisplacement(Surcharged(0.5f, 0.8f), 1).ok, 1);
  std::vector<std::string> said;
  for (const auto& m : MessageLog()) said.push_back(m.text.GetString());
  auto at = [&](const std::string& t, size_t from) { return std::find(said.begin() + static_cast<long>(from), said.end(), t) - said.begin(); };
  const size_t loads = at("计算荷载向量...", 0), first = at("      超载[1]", loads), stiff = at("形成总体刚度矩阵...", first);
  EXPECT_LT(at("方程分解与回代...", stiff), static_cast<long>(said.size()));
  const double surface = TopShift(0, 0.8f), shallow = TopShift(0.01f, 0.8f);
  EXPECT_GT(surface, 1e-4);
  EXPECT_NEAR(shallow, surface, 0.03 * surface) << "no jump below the surface";
  for (float depth : {0.5f, 2.0f}) {
    const double coarse = TopShift(depth, 0.8f), fine = TopShift(depth, 0.4f);
    EXPECT_GT(coarse, 0.2 * surface) << "depth " << depth;
    EXPECT_NEAR(coarse, fine, 0.1 * fine) << "depth " << depth;
  }
}

// The mesher tells each region it divides, the linking with the node and element counts
// of the ground that stays and of the whole model, the numbering, and then each solution
// its size and freedoms before it assembles.
TEST(WallDisplacementModel, TheMeshAndEachSolutionTellTheirSteps) {
  ClearMessageLog();
  const FeStages s = WallDisplacementStages(Surcharged(0.5f, 0.8f), 1);
  const FeResult& r = s.after;
  ASSERT_EQ(r.ok, 1);
  std::vector<std::string> said;
  for (const auto& m : MessageLog()) said.push_back(m.text.GetString());
  auto at = [&](const std::string& t, size_t from) {
    return static_cast<size_t>(std::find(said.begin() + static_cast<long>(from), said.end(), t) - said.begin());
  };
  std::set<int> outer;
  int outerTris = 0;
  for (const FeElement& e : r.elements)
    if (!e.pit) outer.insert(e.n, e.n + 3), ++outerTris;
  ASSERT_GT(outerTris, 0);
  ASSERT_LT(outerTris, static_cast<int>(r.elements.size())) << "the pit soil is meshed too";
  char ground[80], whole[96];
  std::snprintf(ground, sizeof ground, "    共%d个结点和%d个单元", static_cast<int>(outer.size()), outerTris);
  std::snprintf(whole, sizeof whole, "    加上基坑内区域共%d个结点和%d个单元", static_cast<int>(r.nodes.size()), static_cast<int>(r.elements.size()));
  // Only free freedoms are equations: before the dig u and v of every node not held;
  // after it only those of the ground left, and with the nails the face's rotations.
  long before = 0, after = 0;
  for (size_t k = 0; k < s.before.nodes.size(); ++k) before += !s.before.fixX[k] + !s.before.fixY[k];
  std::set<int> left(s.after.triangles.begin(), s.after.triangles.end());
  for (int k : left) after += !s.after.fixX[k] + !s.after.fixY[k];
  const long turns = static_cast<long>(s.after.faceNodes.size());
  std::vector<long> counts;
  for (const std::string& t : said)
    if (t.rfind("     自由度数 = ", 0) == 0) counts.push_back(std::stol(t.substr(std::strlen("     自由度数 = "))));
  EXPECT_EQ(counts, (std::vector<long>{before, after, after + turns}));
  const size_t first = at("    正在剖分第 1 个区域 ... ", 0), pit = at("    正在剖分基坑内第 1 个区域 ... ", 0);
  const size_t link = at("    链接各区域，重新为结点和单元编号...", std::max(first, pit));
  const size_t counted = at(ground, link), joined = at("    链接基坑内各区域", counted), total = at(whole, joined);
  const size_t sorted = at("    正在节点排序 ... ", total);
  const size_t size = static_cast<size_t>(std::find_if(said.begin() + static_cast<long>(sorted), said.end(), [](const std::string& t) {
                                            return t.rfind("     自由度数 = ", 0) == 0;
                                          }) - said.begin());
  EXPECT_LT(size, said.size()) << "every step in its order";
  EXPECT_LT(at("形成总体刚度矩阵...", size), said.size());
  EXPECT_EQ(std::count_if(said.begin(), said.end(), [](const std::string& t) { return t.rfind("     刚度矩阵尺寸 = ", 0) == 0; }), 3);
}

// The improved soil under the pit floor is meshed as a zone of its own material: a
// block of the soil's own properties changes nothing but the mesh, a stiff one changes
// the movement, and each triangle lies wholly in the block or out of it.
TEST(WallDisplacementModel, TheImprovedSoilBlockHasItsOwnMaterial) {
  CTDQData w = NailedWall(4, 1.5f);
  const FeResult bare = WallDisplacement(w, 1);
  w.m_bJiaGu = 1, w.m_fJiaGuWidth = 4;
  w.m_JiaGuTu = w.m_TuCengData.m_TuCeng[0];
  w.m_JiaGuTu.m_fHd = 2;
  const FeResult same = WallDisplacement(w, 1);
  w.m_JiaGuTu.m_fE = 1000;
  const FeResult block = WallDisplacement(w, 1);
  ASSERT_EQ(bare.ok, 1);
  ASSERT_EQ(same.ok, 1);
  ASSERT_EQ(block.ok, 1);
  // The block's outline only re-meshes the same soil.
  EXPECT_NEAR(same.topUx, bare.topUx, 0.1 * std::fabs(bare.topUx));
  EXPECT_GT(std::fabs(block.topUx - same.topUx), 0.2 * std::fabs(same.topUx)) << block.topUx << " " << same.topUx;
  int inBlock = 0;
  for (const FeElement& e : block.elements) {
    double xc = 0, yc = 0;
    for (int k : e.n) xc += block.nodes[k].x / 3, yc += block.nodes[k].y / 3;
    const bool inside = xc > -4 && xc < 0 && yc > -2 && yc < 0;
    inBlock += inside;
    EXPECT_EQ(e.E, inside ? 1000 : 10) << "element at " << xc << "," << yc;
    for (int k : e.n) {
      const FePoint& q = block.nodes[k];
      const bool corner = q.x > -4 - 1e-6 && q.x < 1e-6 && q.y > -2 - 1e-6 && q.y < 1e-6;
      if (inside) {
        EXPECT_TRUE(corner) << "a block triangle reaches out to " << q.x << "," << q.y;
      }
    }
  }
  EXPECT_GT(inBlock, 4);
}

// The mesh follows the layer boundaries: no triangle straddles one, and each takes
// the modulus of the layer it lies in.
TEST(WallDisplacementModel, TheMeshFollowsTheSoilLayers) {
  CTDQData w = NailedWall(4, 1.5f);
  CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 3;
  p.m_TuCeng[0].m_fHd = 3.3f, p.m_TuCeng[1] = p.m_TuCeng[0], p.m_TuCeng[2] = p.m_TuCeng[0];
  p.m_TuCeng[1].m_fHd = 6.1f, p.m_TuCeng[1].m_fE = 30;
  p.m_TuCeng[2].m_fHd = 20, p.m_TuCeng[2].m_fE = 60;
  w.UpdateInvariants();
  const FeStages s = WallDisplacementStages(w, 1);
  ASSERT_EQ(s.ok, 1);
  const double bounds[] = {8 - 3.3, 8 - 9.4};
  const double E[] = {10, 30, 60};
  for (const FeElement& e : s.before.elements) {
    double lo = 1e9, hi = -1e9;
    for (int k : e.n) lo = std::min(lo, s.before.nodes[k].y), hi = std::max(hi, s.before.nodes[k].y);
    for (double b : bounds) EXPECT_FALSE(lo < b - 1e-6 && hi > b + 1e-6) << "a triangle from " << lo << " to " << hi << " straddles " << b;
    const double yc = (lo + hi) / 2;
    EXPECT_EQ(e.E, E[yc > bounds[0] ? 0 : (yc > bounds[1] ? 1 : 2)]) << "at " << yc;
  }
}

// A modulus or Poisson ratio the plane-strain elasticity cannot take is refused with
// its warning, never clamped into a different soil.
TEST(WallDisplacementModel, MaterialsOutsideTheirRangeAreRefused) {
  struct Case {
    bool block;
    float E, mu;
    const char* message;
  } cases[] = {{false, 10, 0.5f, "警告: 土层0的泊松比应在0~0.5之间"},
               {false, 10, 0, "警告: 土层0的泊松比应在0~0.5之间"},
               {false, -1, 0.3f, "警告: 土层0弹性模量小于0"},
               {true, 100, 0.6f, "警告: 加固土的泊松比应在0~0.5之间"},
               {true, 0, 0.3f, "警告: 加固土弹性模量小于0"}};
  for (const Case& c : cases) {
    CTDQData w = NailedWall(4, 1.5f);
    CTuCeng& t = c.block ? w.m_JiaGuTu : w.m_TuCengData.m_TuCeng[0];
    w.m_bJiaGu = c.block;
    t.m_fE = c.E, t.m_fMu = c.mu;
    ClearMessageLog();
    EXPECT_EQ(WallDisplacementStages(w, 1).ok, 0) << c.message;
    bool said = false;
    for (const auto& m : MessageLog()) said = said || std::string(m.text.GetString()).find(c.message) != std::string::npos;
    EXPECT_TRUE(said) << c.message;
  }
}

// The engineer's display scale draws the movements at that scale.
TEST(WallDisplacementModel, TheDisplayScaleChangesTheDrawing) {
  const FeResult r = WallDisplacement(NailedWall(4, 1.5f), 1);
  ASSERT_EQ(r.ok, 1);
  const fs::path dir = fs::temp_directory_path() / ("nalc_fem_scale_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto drawn = [&](double scale) {
    const std::string path = (dir / ("W" + std::to_string(static_cast<int>(scale)) + ".DXF")).string();
    EXPECT_EQ(DrawDisplacement(r, path.c_str(), 0, 1, scale), 1);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string one = drawn(1), hundred = drawn(100);
  fs::remove_all(dir);
  EXPECT_FALSE(one.empty());
  EXPECT_NE(one, hundred);
  // The top of the face moved by the scale times its movement: at 100 it stands
  // 100 × u beside the undeformed top.
  char top[64];
  std::snprintf(top, sizeof top, "%.3f", r.faceNodes.back().x + 100 * r.topUx);
  EXPECT_NE(hundred.find(top), std::string::npos) << top;
  // The top node is labelled with its movement in mm, and the legend says what is drawn.
  size_t topNode = 0;
  for (size_t k = 0; k < r.nodes.size(); ++k)
    if (std::hypot(r.nodes[k].x - r.faceNodes.back().x, r.nodes[k].y - r.faceNodes.back().y) < 1e-9) topNode = k;
  char label[64];
  std::snprintf(label, sizeof label, "[%.0f,%.0f]", r.ux[topNode] * 1000, r.uy[topNode] * 1000);
  EXPECT_NE(one.find(label), std::string::npos) << label;
  for (const char* t : {"计算简图", "位移 (不考虑加固作用)", "位移 (考虑加固作用)", "位移向上向右为正,毫米", "[水平, 竖向]"})
    EXPECT_NE(one.find(enc::Utf8ToGbk(t)), std::string::npos) << t;
}

// The nodes are numbered from the far end of the model's longer extent: a model
// strictly wider than high by descending x, a tall or square one by descending y,
// nodes level within 0.01 by the other coordinate, descending.
TEST(WallDisplacementModel, NodesAreNumberedFromTheFarEndOfTheLongerExtent) {
  struct Case {
    const char* name;
    float depthRatio, leftRatio, rightRatio, dx;
    bool wide;
  };
  const Case cases[] = {
      {"wider than high", 2.0f, 1.2f, 1.2f, 0.8f, true},   // 20 m by 16 m
      {"higher than wide", 3.0f, 1.2f, 1.2f, 0.8f, false},  // 20 m by 24 m
      {"square", 2.0f, 1.0f, 1.0f, 0.0f, false},            // 16 m by 16 m
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTDQData w = NailedWall(0, 1.5f);
    w.m_PoXian[0].m_fDx = c.dx;
    w.m_fYx[CYXYData::kDepthRatio] = c.depthRatio, w.m_fYx[CYXYData::kLeftRatio] = c.leftRatio, w.m_fYx[CYXYData::kRightRatio] = c.rightRatio;
    w.m_fYx[CYXYData::kMeshSize] = 1.6f;
    w.UpdateInvariants();
    const FeStages s = WallDisplacementStages(w, 0);
    ASSERT_EQ(s.ok, 1);
    const std::vector<FePoint>& n = s.before.nodes;
    ASSERT_GT(n.size(), 10u);
    auto major = [&](const FePoint& p) { return c.wide ? p.x : p.y; };
    auto minor = [&](const FePoint& p) { return c.wide ? p.y : p.x; };
    double hiMajor = -1e9, loMajor = 1e9;
    for (const FePoint& p : n) hiMajor = std::max(hiMajor, major(p)), loMajor = std::min(loMajor, major(p));
    EXPECT_NEAR(major(n.front()), hiMajor, 1e-9) << "the first node lies at the far end";
    EXPECT_NEAR(major(n.back()), loMajor, 1e-9) << "the last at the near end";
    for (size_t k = 0; k + 1 < n.size(); ++k) {
      EXPECT_LT(major(n[k + 1]), major(n[k]) + 0.01) << "node " << k + 2 << " after node " << k + 1;
      if (std::fabs(major(n[k + 1]) - major(n[k])) < 1e-9) {
        EXPECT_LT(minor(n[k + 1]), minor(n[k])) << "level nodes " << k + 1 << ", " << k + 2;
      }
    }
  }
}

// Smoothing moves only the points the division made inside the regions; with the
// switch off the model has the same nodes on its outlines and the same counts, and
// its inner nodes stay where the division put them.
TEST(WallDisplacementModel, TheMeshIsSmoothedOnlyWhenTheOptimisationIsOn) {
  const CTDQData w = NailedWall(4, 1.5f);
  const FeStages on = WallDisplacementStages(w, 1), off = WallDisplacementStages(w, 1, 0);
  ASSERT_EQ(on.ok, 1);
  ASSERT_EQ(off.ok, 1);
  ASSERT_EQ(on.before.nodes.size(), off.before.nodes.size());
  ASSERT_EQ(on.before.elements.size(), off.before.elements.size());
  auto outline = [](const FeResult& r) {
    std::map<std::pair<int, int>, int> edges;
    for (const FeElement& e : r.elements)
      for (int k = 0; k < 3; ++k) ++edges[std::minmax(e.n[k], e.n[(k + 1) % 3])];
    std::set<std::pair<long, long>> at;
    for (const auto& [edge, count] : edges)
      if (count == 1)
        for (int k : {edge.first, edge.second}) at.insert({std::lround(r.nodes[k].x * 1e6), std::lround(r.nodes[k].y * 1e6)});
    return at;
  };
  EXPECT_EQ(outline(on.before), outline(off.before));
  std::set<std::pair<long, long>> placesOn, placesOff;
  for (const FePoint& p : on.before.nodes) placesOn.insert({std::lround(p.x * 1e6), std::lround(p.y * 1e6)});
  for (const FePoint& p : off.before.nodes) placesOff.insert({std::lround(p.x * 1e6), std::lround(p.y * 1e6)});
  EXPECT_NE(placesOn, placesOff) << "smoothing moved inner nodes";
  EXPECT_NE(on.after.topUx, off.after.topUx);
}

// The model file's unit weight is the one each triangle's weight is taken with: buoyant
// below the water level, natural above it, area-weighted across it; the pit's level for
// a triangle wholly in front of the face, the ground's for any other.
TEST(WallDisplacementModel, TheModelFileGivesEachTriangleItsUnitWeightAtTheWater) {
  CTDQData w = NailedWall(4, 1.5f);
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fGama = 18, t.m_fGamaSat = 20;
  w.m_fWaterDepthIn = 8, w.m_fWaterDepthOut = 3;  // levels at the pit floor and 5 m up
  w.UpdateInvariants();
  const FeResult r = WallDisplacement(w, 1);
  ASSERT_EQ(r.ok, 1);
  const fs::path dir = fs::temp_directory_path() / ("nalc_fem_gamma_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string text = (dir / "model.txt").string();
  ASSERT_EQ(SaveFemModel(r, text.c_str()), 1);
  FeResult back;
  ASSERT_EQ(LoadFemModel(text.c_str(), back), 1);
  ASSERT_EQ(back.elements.size(), r.elements.size());
  int below = 0, above = 0, across = 0;
  for (size_t e = 0; e < back.elements.size(); ++e) {
    double lo = 1e9, hi = -1e9;
    bool front = true;
    for (int k : r.elements[e].n) lo = std::min(lo, r.nodes[k].y), hi = std::max(hi, r.nodes[k].y), front = front && r.nodes[k].x <= 1e-9;
    const double level = front ? 0.0 : 5.0, g = back.elements[e].gamma;
    if (hi <= level + 1e-9) {
      EXPECT_NEAR(g, 10.0, 1e-5) << "element " << e + 1 << " under water";
      ++below;
    } else if (lo >= level - 1e-9) {
      EXPECT_NEAR(g, 18.0, 1e-5) << "element " << e + 1 << " above it";
      ++above;
    } else {
      EXPECT_TRUE(g > 10.0 && g < 18.0) << "element " << e + 1 << " across it: " << g;
      ++across;
    }
  }
  EXPECT_GT(below, 0);
  EXPECT_GT(above, 0);
  EXPECT_GT(across, 0);
  fs::remove_all(dir);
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
