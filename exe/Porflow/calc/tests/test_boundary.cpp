// Boundary items onto the mesh nodes.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/PorflowFem.h"
#include "porflow_fixtures.h"

using porflow_test::AddFace;
using porflow_test::Block;

namespace {

const CPorflowNode* NodeAt(const CPorflowFem& fem, float x, float y) {
  for (const CPorflowNode& n : fem.m_aNode)
    if (std::fabs(n.m_fx - x) < 1e-3f && std::fabs(n.m_fy - y) < 1e-3f) return &n;
  return nullptr;
}

}  // namespace

TEST(Boundary, FluxFaceGivesConsistentNodalFluxes) {
  auto d = Block(10.0f, 5.0f, 1.0f, 2.5f);
  AddFace(*d, kBoundFlux, 0, -3, 1.0f, 3.0f);  // the bottom, (0, 0) to (10, 0)
  CPorflowFem fem;
  fem.Form_Model(d.get());
  const float expect[5] = {1.4583333f, 3.75f, 5.0f, 6.25f, 3.5416667f};
  float total = 0;
  for (int i = 0; i < 5; ++i) {
    const CPorflowNode* n = NodeAt(fem, 2.5f * i, 0.0f);
    ASSERT_NE(n, nullptr) << i;
    EXPECT_EQ(n->m_nKind, kBoundFlux);
    EXPECT_NEAR(n->m_fValue, expect[i], 1e-5) << i;
    total += n->m_fValue;
  }
  EXPECT_NEAR(total, 20.0f, 1e-4);
}

TEST(Boundary, ANodeOfTwoFluxFacesCarriesBoth) {
  auto d = Block(10.0f, 5.0f, 1.0f, 2.5f);
  AddFace(*d, kBoundFlux, 0, -3, 1.0f, 1.0f);
  AddFace(*d, kBoundFlux, 0, -1, 1.0f, 1.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  const CPorflowNode* corner = NodeAt(fem, 0, 0);
  ASSERT_NE(corner, nullptr);
  // Half of each adjacent 2.5 m piece of each face: the whole 10 m + 5 m of
  // flux is kept.
  EXPECT_NEAR(corner->m_fValue, 2.5f, 1e-5);
  float total = 0;
  for (const CPorflowNode& n : fem.m_aNode)
    if (n.m_nKind == kBoundFlux) total += n.m_fValue;
  EXPECT_NEAR(total, 15.0f, 1e-4);
}

// A head face holds the smaller of its two end values on all its nodes; a
// time-varying face of an unsteady item adds its curve to the start value when
// the two ends agree within 1 mm, else to that smaller value.
TEST(Boundary, AHeadFaceHoldsItsSmallerEndValueAndItsCurveStartsFromIt) {
  struct Case {
    int type, timed;
    float start, end, value, base;
  } const cases[] = {
      {0, 0, 12.0f, 10.0f, 10.0f, 0.0f},      // steady: no curve
      {0, 1, 10.0f, 12.0f, 10.0f, 0.0f},      // steady keeps no curve even when timed
      {1, 1, 12.0f, 10.0f, 10.0f, 10.0f},
      {1, 1, 10.0f, 12.0f, 10.0f, 10.0f},
      {1, 1, 10.0005f, 10.0f, 10.0f, 10.0005f},  // ends agree: the start value
      {1, 0, 12.0f, 10.0f, 10.0f, 0.0f},      // unsteady but constant: no curve
  };
  for (const Case& c : cases) {
    auto d = Block(10.0f, 4.0f, 1.0f, 1.0f);
    d->m_nType = c.type;
    AddFace(*d, kBoundHead, 0, -1, c.start, c.end);  // (0, 0) up to (0, 4)
    CYXYMianBianJie& f = d->m_Face[0];
    f.m_nTime = c.timed;
    f.m_nCurve = 2;
    f.m_fTime[0] = 0.0f, f.m_fValue1[0] = 0.5f;
    f.m_fTime[1] = 3.0f, f.m_fValue1[1] = -1.5f;
    AddFace(*d, kBoundSeepage, -1, -2, 0.0f, 0.0f);  // the top, sharing (0, 4)
    CPorflowFem fem;
    fem.Form_Model(d.get());
    const bool curve = c.type == 1 && c.timed;
    for (float y : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
      const CPorflowNode* n = NodeAt(fem, 0, y);
      ASSERT_NE(n, nullptr) << y;
      EXPECT_EQ(n->m_nKind, kBoundHead) << y;
      EXPECT_EQ(n->m_fValue, c.value) << c.start << " to " << c.end << " at y " << y;
      ASSERT_EQ(n->m_nCurve, curve ? 2 : 0) << c.start << " to " << c.end;
      if (curve) {
        EXPECT_EQ(n->m_fCurveT[1], 3.0f);
        EXPECT_EQ(n->m_fCurveV[0], c.base + 0.5f) << c.start << " to " << c.end;
        EXPECT_EQ(n->m_fCurveV[1], c.base - 1.5f) << c.start << " to " << c.end;
      }
    }
    // The shared corner keeps its head and is marked as a possible seepage point.
    EXPECT_EQ(NodeAt(fem, 0, 4)->m_nSeep, 1);
    const CPorflowNode* crest = NodeAt(fem, 5, 4);
    EXPECT_EQ(crest->m_nKind, kBoundSeepage);
    EXPECT_EQ(crest->m_nSeep, 1);
  }
}

TEST(Boundary, AFallenHeadTurnsIntoASeepagePointForNow) {
  CPorflowNode n;
  n.m_fy = 5.0f;
  n.m_nKind = kBoundHead;
  n.m_nTime = 1;
  n.m_nCurve = 2;
  n.m_fCurveT[0] = 0, n.m_fCurveT[1] = 10;
  n.m_fCurveV[0] = 5.0f - 0.0005f, n.m_fCurveV[1] = 5.0f - 0.002f;
  EXPECT_FLOAT_EQ(n.GetHead(0.0f), 5.0f - 0.0005f);
  EXPECT_EQ(n.m_nKind, kBoundHead);
  n.SaveBoundary(1);
  EXPECT_FLOAT_EQ(n.GetHead(10.0f), 5.0f);
  EXPECT_EQ(n.m_nKind, kBoundSeepage);
  EXPECT_EQ(n.m_nSeep, 1);
  n.SaveBoundary(0);
  EXPECT_EQ(n.m_nKind, kBoundHead);
  EXPECT_EQ(n.m_nSeep, 0);
}
