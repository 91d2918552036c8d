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

// Displacement (m) and moment (book signs) of the node at x, from the
// element that starts or ends there.
struct NodeResult {
  float w = 0, M = 0;
};

NodeResult At(const CBeamWinklerItem& item, float x) {
  for (const auto& m : item.members) {
    if (std::fabs(m.xi - x) < 1e-3f) return {m.Di, m.Mi};
    if (std::fabs(m.xj - x) < 1e-3f) return {m.Dj, m.Mj};
  }
  ADD_FAILURE() << "no node at " << x;
  return {};
}

// E 3.0e7 kPa, b 1, h 0.5, K 20000: beta 0.35566 /m; P 100 in the middle of
// 40 m: w0 = P beta / 2k 0.889 mm, M0 = P / 4 beta 70.29 kN m, p0 17.78 kN/m.
TEST(WinklerItem, LongBeamMatchesHetenyiWithinOnePercent) {
  CBeamWinklerItem item = Hetenyi();
  item.base.deadFactor = 1;
  AddLoad(item.spans[0], 0, 100, 0, 20, 0);
  ASSERT_EQ(item.Calculate(), 0);
  const NodeResult s = At(item, 20);
  EXPECT_NEAR(s.w * 1000, 0.889, 0.00889);
  EXPECT_NEAR(s.M, 70.29, 0.7029) << "sagging under the force";
  // The dead-load factor scales the result.
  item.base.deadFactor = 1.2f;
  ASSERT_EQ(item.Calculate(), 0);
  EXPECT_NEAR(At(item, 20).M, 1.2f * s.M, 1e-3 * std::fabs(s.M));
}

TEST(WinklerItem, UniformLoadOnAFreeBeamSettlesWithoutBending) {
  CBeamWinklerItem item = Hetenyi(10);
  item.base.fullDeadLoad = 30;
  ASSERT_EQ(item.Calculate(), 0);
  ASSERT_FALSE(item.members.empty());
  // 1.2 x 30 kN/m over K B = 20000 kN/m^2.
  for (const auto& m : item.members) {
    for (float w : {m.Di, m.Dj}) EXPECT_NEAR(w, 36 / 20000.0, 1e-5 * 36 / 20000.0) << m.xi;
    for (float M : {m.Mi, m.Mj}) EXPECT_NEAR(M, 0, 1e-2) << m.xi;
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
  // Designed with the dead-load factor 1.2; hogging over the middle support.
  EXPECT_NEAR(At(item, 6).M, -1.2 * 10 * 36 / 8.0, 0.06);
  EXPECT_NEAR(At(item, 0).w, 0, 1e-9);
  EXPECT_NEAR(At(item, 6).w, 0, 1e-9);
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

// The model stays with the item for the book, the drawings and the dialog:
// a 10 m span on 1 m elements under its self weight alone, fixed on the
// left and pinned on the right.
TEST(WinklerItem, TheCalculationKeepsItsModel) {
  CBeamWinklerItem item;
  item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.supports = {1, 2};
  EXPECT_EQ(item.model, nullptr);
  ASSERT_EQ(item.Calculate(), 0);
  ASSERT_NE(item.model, nullptr);
  const CBeamFemModelData& m = *item.model;
  ASSERT_EQ(m.nodes.size(), 11u);
  ASSERT_EQ(m.elements.size(), 10u);
  // The span was cut at 0, 1, ..., 10 (mid-span 5 among them).
  ASSERT_EQ(item.divisions.size(), 11u);
  for (size_t i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(item.divisions[i], static_cast<float>(i));
  for (size_t i = 0; i < m.nodes.size(); ++i) {
    EXPECT_EQ(m.nodes[i]->number, static_cast<int>(i + 1));
    EXPECT_FLOAT_EQ(m.nodes[i]->x, static_cast<float>(i));
    EXPECT_EQ(m.nodes[i]->support, i == 0 ? 1 : i == 10 ? 2 : 0) << i;
  }
  for (size_t k = 0; k < m.elements.size(); ++k) {
    const CBeamFemElementRec& e = *m.elements[k];
    EXPECT_EQ(e.startNode, static_cast<int>(k + 1));
    EXPECT_EQ(e.endNode, static_cast<int>(k + 2));
    EXPECT_FLOAT_EQ(e.modulus, 2.0e7f);
    EXPECT_FLOAT_EQ(e.inertia, 427.083f * 1e-4f);
    // 1.2 x 2.05 m^2 x 25 kN/m^3 over the whole element.
    ASSERT_EQ(e.loads.size(), 1u) << k;
    EXPECT_EQ(e.loads[0]->kind, 1);
    EXPECT_NEAR(e.loads[0]->P1, 61.5, 1e-4);
    EXPECT_FLOAT_EQ(e.loads[0]->X2, 1);
  }
  // Fixed: no settlement and no rotation at the left end, so the moment there
  // is the greatest of the span; pinned: no settlement and no moment.
  EXPECT_NEAR(m.elements.front()->dispStart, 0, 1e-9);
  EXPECT_NEAR(m.elements.back()->dispEnd, 0, 1e-9);
  EXPECT_NEAR(m.elements.back()->momentEnd, 0, 0.01);
  EXPECT_GT(std::fabs(m.elements.front()->momentStart), 1);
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
