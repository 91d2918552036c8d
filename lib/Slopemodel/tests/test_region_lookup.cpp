// The complex layers' region and column queries pass over regions and edges
// that cannot change their answer: the answers must be those of the full walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalFuZa.h"

namespace {

// The nearest region as the plain walk finds it: every edge of every region,
// the first strictly nearer one winning.
int NearestByFullWalk(const CSlipcalData_FuZa& d, float x, float y) {
  int best = -1;
  float dmin = 9000000.0f;
  for (int r = 0; r < d.m_nTuCengShu; ++r) {
    const CFZTuCeng& t = d.m_TuCeng[r];
    const int n = t.DingDianShu();
    std::vector<float> xs(n), ys(n);
    for (int i = 0; i < n; ++i) d.GetPoXianPoint(t.m_nDingDian[i], &xs[i], &ys[i]);
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      const float dist = get_dist_point_segment_2d(xs[i], ys[i], xs[j], ys[j], x, y);
      if (dist < dmin) dmin = dist, best = r;
    }
  }
  return best;
}

// The points to ask: a grid over the model and beyond it, every vertex and
// every edge's middle (where two regions stand at the same distance).
std::vector<std::pair<float, float>> Probes(const CSlipcalData_FuZa& d) {
  std::vector<std::pair<float, float>> p;
  for (float x = -40.0f; x <= 80.0f; x += 0.37f)
    for (float y = -40.0f; y <= 40.0f; y += 0.41f) p.push_back({x, y});
  for (int r = 0; r < d.m_nTuCengShu; ++r) {
    const CFZTuCeng& t = d.m_TuCeng[r];
    const int n = t.DingDianShu();
    for (int i = 0; i < n; ++i) {
      float xa, ya, xb, yb;
      d.GetPoXianPoint(t.m_nDingDian[i], &xa, &ya);
      d.GetPoXianPoint(t.m_nDingDian[(i + 1) % n], &xb, &yb);
      p.push_back({xa, ya});
      p.push_back({0.5f * (xa + xb), 0.5f * (ya + yb)});
      p.push_back({0.5f * (xa + xb), 0.5f * (ya + yb) + 0.5f});
    }
  }
  return p;
}

TEST(RegionLookup, NearestRegionIsTheFullWalksAnswerPreparedOrNot) {
  CSlipcalData_FuZa d;  // the default model: five regions under a two-step slope
  ASSERT_GT(d.m_nTuCengShu, 1);
  const auto probes = Probes(d);
  for (bool prepared : {false, true}) {
    SCOPED_TRACE(prepared ? "prepared" : "not prepared");
    if (prepared) d.Prepare();
    int wrong = 0;
    for (const auto& [x, y] : probes)
      if (d.FindNearestTuCeng(x, y) != NearestByFullWalk(d, x, y) && ++wrong <= 5)
        ADD_FAILURE() << "at (" << x << ", " << y << ")";
    EXPECT_EQ(wrong, 0);
  }
  d.FreeCalcStorage();

  // One region: its own answer near and far, none when it has no edge.
  CSlipcalData_FuZa one;
  one.m_nTuCengShu = 1;
  one.Prepare();
  for (const auto& [x, y] : probes) ASSERT_EQ(one.FindNearestTuCeng(x, y), NearestByFullWalk(one, x, y));
  EXPECT_EQ(one.FindNearestTuCeng(1e7f, 1e7f), -1);
  one.FreeCalcStorage();
}

// A column built from the prepared outlines (their extents and boxes known) is
// the column built from the outlines gathered anew, at vertices too.
TEST(RegionLookup, PreparedAndGatheredOutlinesBuildTheSameColumns) {
  CSlipcalData_FuZa plain, prepared;
  prepared.Prepare();
  const auto same = [](const CWDTuCeng* a, const CWDTuCeng* b, int n) {
    for (int i = 0; i < n; ++i)
      if (a[i].m_fHouDu != b[i].m_fHouDu || a[i].m_fZhongDu != b[i].m_fZhongDu || a[i].m_fC != b[i].m_fC ||
          a[i].m_fFai != b[i].m_fFai)
        return false;
    return true;
  };
  // A grid of abscissae, and each vertex's with the crossing test's tolerance
  // either side, where an edge ends on the vertical or just short of it.
  std::vector<float> xs;
  for (float x = prepared.m_rcFanWei.left + 0.01f; x < prepared.m_rcFanWei.right - 0.01f; x += 0.173f) xs.push_back(x);
  for (int k = 1; k <= prepared.m_nJieDianShu; ++k)
    for (float off : {-2e-5f, -1e-5f, 0.0f, 1e-5f, 2e-5f}) {
      float vx = 0, vy = 0;
      prepared.GetPoXianPoint(k, &vx, &vy);
      if (vx + off > prepared.m_rcFanWei.left && vx + off < prepared.m_rcFanWei.right) xs.push_back(vx + off);
    }
  for (float x : xs) {
    plain.BuildTuZhu(x);
    prepared.BuildTuZhu(x);
    ASSERT_EQ(plain.m_nShangCengShu, prepared.m_nShangCengShu) << x;
    ASSERT_EQ(plain.m_nXiaCengShu, prepared.m_nXiaCengShu) << x;
    EXPECT_TRUE(same(plain.m_ShangCeng, prepared.m_ShangCeng, plain.m_nShangCengShu)) << x;
    EXPECT_TRUE(same(plain.m_XiaCeng, prepared.m_XiaCeng, plain.m_nXiaCengShu)) << x;
  }
  prepared.FreeCalcStorage();
}

TEST(RegionLookup, BoundingBoxSpansTheNodesAndSlopeVerticesInUse) {
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 6.0f, d.m_PoXian[0].m_fDy = 4.0f;
  d.m_PoXian[1].m_fDx = 9.0f, d.m_PoXian[1].m_fDy = 0.0f;
  d.m_nJieDianShu = 2;
  d.m_JieDian[0].m_fX = 12.0f, d.m_JieDian[0].m_fY = -3.0f;
  d.m_JieDian[1].m_fX = -2.0f, d.m_JieDian[1].m_fY = -7.0f;
  CFZTuCeng r;
  r.m_nDingDianShu = 4;
  const int vertices[] = {1, 2, 0, -1};
  std::copy(std::begin(vertices), std::end(vertices), r.m_nDingDian);
  r.m_nDingDian[4] = -2;  // beyond the count: not part of the region
  d.CalcWaiJie(r);
  EXPECT_FLOAT_EQ(r.m_rcWaiJie.left, -2.0f);
  EXPECT_FLOAT_EQ(r.m_rcWaiJie.top, -7.0f);
  EXPECT_FLOAT_EQ(r.m_rcWaiJie.right, 12.0f);
  EXPECT_FLOAT_EQ(r.m_rcWaiJie.bottom, 4.0f);
  // No vertex in use leaves the box inside out, so it holds nothing.
  r.m_nDingDianShu = 0;
  d.CalcWaiJie(r);
  EXPECT_FLOAT_EQ(r.m_rcWaiJie.left, 1e10f);
  EXPECT_FLOAT_EQ(r.m_rcWaiJie.right, -1e10f);
}

}  // namespace
