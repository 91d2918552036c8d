// The Winkler method's beam item: Hetényi's long beam through its spans and
// supports, a free beam under a uniform load, a continuous beam without
// foundation, the span records, and its book and audited drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/beam_winkler.h"
#include "drawkit3d/globals.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

CBeamWinklerItem Hetenyi(float length = 40) {
  CBeamWinklerItem item;
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.base.minElementLength = 1;
  CBeamSpan& s = item.spans[0];
  s.length = length, s.width = 1, s.height = 0.5f, s.UpdateSection();
  s.modulus = 30000, s.bedCoefficient = 20000;
  return item;
}

void AddLoad(CBeamSpan& s, int kind, float P1, float P2, float X1, float X2, int loadClass = 1) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->loadClass = loadClass, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
  s.loads.push_back(std::move(l));
}

const WinklerStation& At(const CBeamWinklerItem& item, float x) {
  for (const auto& s : item.stations)
    if (std::fabs(s.x - x) < 1e-3f) return s;
  ADD_FAILURE() << "no station at " << x;
  return item.stations.front();
}

// E 3.0e7 kPa, b 1, h 0.5, K 20000: beta 0.35566 /m; P 100 in the middle of
// 40 m: w0 = P beta / 2k 0.889 mm, M0 = P / 4 beta 70.29 kN m, p0 17.78 kN/m.
TEST(WinklerItem, LongBeamMatchesHetenyiWithinOnePercent) {
  CBeamWinklerItem item = Hetenyi();
  AddLoad(item.spans[0], 0, 100, 0, 20, 0);
  ASSERT_EQ(item.Calculate(), 0);
  const WinklerStation& s = At(item, 20);
  EXPECT_NEAR(s.w[1] * 1000, 0.889, 0.00889);
  EXPECT_NEAR(std::fabs(s.M[1]), 70.29, 0.7029);
  EXPECT_NEAR(s.p[1], 17.78, 0.1778);
  // The design combination takes the dead-load factor.
  EXPECT_NEAR(s.M[0], 1.2f * s.M[1], 1e-3 * std::fabs(s.M[1]));
}

TEST(WinklerItem, UniformLoadOnAFreeBeamSettlesWithoutBending) {
  CBeamWinklerItem item = Hetenyi(10);
  item.base.fullDeadLoad = 30;
  ASSERT_EQ(item.Calculate(), 0);
  for (const auto& s : item.stations) {
    EXPECT_NEAR(s.w[1], 30 / 20000.0, 1e-5 * 30 / 20000.0);
    EXPECT_NEAR(s.M[1], 0, 1e-2);
  }
}

// Two spans of 6 m on three pinned supports, no foundation, 10 kN/m: the
// middle support takes q L^2 / 8.
TEST(WinklerItem, ContinuousBeamOnSupports) {
  CBeamWinklerItem item = Hetenyi(6);
  item.spans[0].bedCoefficient = 0;
  item.spans.push_back(item.spans[0]);
  item.supports = {2, 2, 2};
  item.base.fullDeadLoad = 10;
  ASSERT_EQ(item.Calculate(), 0);
  EXPECT_NEAR(std::fabs(At(item, 6).M[1]), 10 * 36 / 8.0, 0.05);
  EXPECT_NEAR(At(item, 0).w[1], 0, 1e-9);
  EXPECT_NEAR(At(item, 6).w[1], 0, 1e-9);
  // Without supports and foundation the beam cannot stand: the model is
  // set up but cannot be solved. Without spans there is no model.
  item.supports = {0, 0, 0};
  EXPECT_EQ(item.Calculate(), 2);
  item.spans.clear();
  EXPECT_EQ(item.Calculate(), 1);
}

// Two spans of 6 m, 0.5 and 0.8 m high, on pinned supports under 10 kN/m:
// each field covers every element's rectangle of its span's height, its
// corners carrying the element ends' values; a second calculation replaces
// the fields.
TEST(WinklerItem, ColourFieldsCoverTheElevationWithTheResults) {
  CBeamWinklerItem item = Hetenyi(6);
  item.spans[0].bedCoefficient = 0;
  item.spans.push_back(item.spans[0]);
  item.spans[1].height = 0.8f;
  item.supports = {2, 2, 2};
  item.base.fullDeadLoad = 10;
  item.base.drawScale = 500;  // the fields at half a metre per metre
  ASSERT_EQ(item.Calculate(), 0);
  const size_t m = item.members.size();
  ASSERT_GE(m, 2u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(item.fields[k].m_aNode.size(), 4 * m) << k;
    EXPECT_EQ(item.fields[k].m_aTri.size(), 2 * m) << k;
  }
  for (size_t i = 0; i < m; ++i) {
    const WinklerMember& e = item.members[i];
    const float mid = (e.xi + e.xj) / 2, H = mid < 6 ? 0.5f : 0.8f;
    SCOPED_TRACE(mid);
    const float ends[3][2] = {{e.Di * 1000, e.Dj * 1000}, {e.Mi / 1000, e.Mj / 1000}, {e.Qi / 1000, e.Qj / 1000}};
    for (int k = 0; k < 3; ++k) {
      // Corners i top, j top, i bottom, j bottom of the element's own rectangle.
      const CChangNode* c = &item.fields[k].m_aNode[4 * i];
      EXPECT_FLOAT_EQ(c[0].x, e.xi * 0.5f);
      EXPECT_FLOAT_EQ(c[1].x, e.xj * 0.5f);
      EXPECT_FLOAT_EQ(c[0].y, H * 0.5f);
      EXPECT_FLOAT_EQ(c[3].y, 0);
      for (int n = 0; n < 4; ++n) EXPECT_NEAR(c[n].value, ends[k][n % 2], 1e-6) << k << " corner " << n;
      // Inside, a shear jump at a support stays with its own element.
      EXPECT_NEAR(item.fields[k].Get_Value(mid * 0.5f, H * 0.25f), (ends[k][0] + ends[k][1]) / 2,
                  1e-5 * (1 + std::fabs(ends[k][0]) + std::fabs(ends[k][1])))
          << k;
    }
  }
  double lo = 0, hi = 0;
  item.fields[1].GetMinMax(lo, hi);
  EXPECT_NEAR(std::max(std::fabs(lo), std::fabs(hi)), item.base.deadFactor * 10 * 36 / 8.0 / 1000, 1e-4)
      << "the factored support moment";
  item.spans.pop_back(), item.supports = {2, 2};
  ASSERT_EQ(item.Calculate(), 0);
  EXPECT_EQ(item.fields[0].m_aNode.size(), 4 * item.members.size());
}

TEST(WinklerItem, SpanRecords) {
  CBeamSpan s;
  s.length = 8;
  const auto l = s.NewDistributedLoad();
  EXPECT_FLOAT_EQ(l->P1, 20);
  EXPECT_FLOAT_EQ(l->P2, 20);
  EXPECT_FLOAT_EQ(l->X1, 0);
  EXPECT_FLOAT_EQ(l->X2, 8);
  s.width = 0.5f, s.height = 1.2f;
  s.UpdateSection();
  EXPECT_NEAR(s.inertia, 720, 1e-3);
  EXPECT_NEAR(s.area, 0.6, 1e-6);
  AddLoad(s, 0, 10, 0, 9, 0);
  AddLoad(s, 1, 10, 10, 5, 6);
  CBeamSpan copy = s;
  s.loads[0]->P1 = 1;
  EXPECT_FLOAT_EQ(copy.loads[0]->P1, 10);
}

// Loads typed beyond their span act on it up to its end, and the item keeps
// them as typed: a calculation leaves the input as it was saved.
TEST(WinklerItem, LoadsBeyondTheSpanActUpToItsEndAndStayAsTyped) {
  CBeamWinklerItem item = Hetenyi(8);
  AddLoad(item.spans[0], 0, 10, 0, 9, 0);
  AddLoad(item.spans[0], 1, 10, 10, 5, 6);
  ASSERT_EQ(item.Calculate(), 0);
  EXPECT_FLOAT_EQ(item.spans[0].loads[0]->X1, 9);
  EXPECT_FLOAT_EQ(item.spans[0].loads[1]->X1, 5);
  EXPECT_FLOAT_EQ(item.spans[0].loads[1]->X2, 6);
  ASSERT_FALSE(item.members.empty());
  EXPECT_FLOAT_EQ(item.members.back().xj, 8);
  const std::string t = item.listing.GetString();
  EXPECT_NE(t.find("i=  8 j=  9"), std::string::npos) << t;
  EXPECT_EQ(t.find("j= 10"), std::string::npos) << "no element past the span";
  // The last element carries the force at its end and 3 m of the band.
  const size_t last = t.find("No.  8 i=  8 j=  9");
  ASSERT_NE(last, std::string::npos);
  EXPECT_NE(t.find("Type=0 X1=     1.000 X2=     0.000 P1=   -12.000", last), std::string::npos) << t.substr(last);
  EXPECT_NE(t.find("Type=1 X1=     0.000 X2=     1.000 P1=   -12.000 P2=   -12.000", last), std::string::npos);
}

class WinklerBook : public ::testing::TestWithParam<int> {};

TEST_P(WinklerBook, WritesTheBookAndAnAuditedDrawing) {
  suite_test::TempDir dir("egk_winkler");
  const CString saved = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  CBeamWinklerItem item = Hetenyi(12);
  item.spans.push_back(item.spans[0]);
  item.supports = {0, 2, 0};
  if (GetParam() == 0) AddLoad(item.spans[0], 0, 100, 0, 4.5f, 0, 0);
  else AddLoad(item.spans[1], 1, 10, 30, 2, 7, 0);
  item.SetFileName("w");
  EXPECT_EQ(item.Calculate(), 0);
  G_strWorkPath = saved;
  EXPECT_FALSE(suite_test::ReadFile(dir.File("w_JG.RTF")).empty());
  const suite_test::DxfAudit a = suite_test::AuditDxf(dir.File("w_JG.DXF"));
  if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
  EXPECT_TRUE(a.Clean()) << a.output;
  EXPECT_GT(a.entities, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WinklerBook, ::testing::Values(0, 1),
                         [](const auto& info) { return std::string(info.param == 0 ? "Concentrated" : "Distributed"); });

}  // namespace
