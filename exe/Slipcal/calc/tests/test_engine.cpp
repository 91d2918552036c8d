// The slice engines' own state: how a circle's slice boundaries are kept.
#include <gtest/gtest.h>

#include <vector>

#include "calc_fixture.h"

using namespace slipcal;
using slipcal_calc_test::Homogeneous;

namespace {

// Boundaries closer than a millimetre would cut a slice of no width; the
// list must stay ascending whether the bisection or the short scan finds the place.
TEST(SliceBoundaries, NearValuesAreRefusedAndOthersKeepTheOrder) {
  struct Case {
    std::vector<float> start;
    float x;
    int inserted;
    std::vector<float> after;
  };
  const std::vector<float> eight{0, 1, 2, 3, 4, 5, 6, 7};
  const Case cases[] = {
      {{}, 3.0f, 1, {3.0f}},
      {{1, 2, 3}, 2.0009f, 0, {1, 2, 3}},
      {{1, 2, 3}, 2.001f, 1, {1, 2, 2.001f, 3}},
      {{1, 2, 3}, 0.5f, 1, {0.5f, 1, 2, 3}},
      {{1, 2, 3}, 9.0f, 1, {1, 2, 3, 9.0f}},
      // Long enough for the bisection: a hit on a probe, a hit beside it.
      {eight, 3.0009f, 0, eight},
      {eight, 6.9991f, 0, eight},
      {eight, 5.001f, 1, {0, 1, 2, 3, 4, 5, 5.001f, 6, 7}},
      {eight, -1.0f, 1, {-1, 0, 1, 2, 3, 4, 5, 6, 7}},
      {eight, 7.5f, 1, {0, 1, 2, 3, 4, 5, 6, 7, 7.5f}},
  };
  CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 10.0f, 25.0f);
  CTiaoFenFa_DengHou e(&d);
  for (const Case& c : cases) {
    e.m_arrFenJieX = c.start;
    EXPECT_EQ(e.AddFenJieX(c.x), c.inserted) << c.x;
    EXPECT_EQ(e.m_arrFenJieX, c.after) << c.x;
  }
}

// A circle's boundaries hold both of its sides and the crossings of a layer
// boundary, each once, however often they are asked for.
TEST(SliceBoundaries, CircleAddsItsSidesAndCrossingsOnce) {
  CSlipcalData_DengHou d = Homogeneous(10.0f, 5.0f, 20.0f, 10.0f, 25.0f);
  CTiaoFenFa_DengHou e(&d);
  e.m_arrFenJieX.clear();
  EXPECT_EQ(e.AddFenJieDian(5.0f, 10.0f, 12.0f), 1);
  const std::vector<float> first = e.m_arrFenJieX;
  ASSERT_GE(first.size(), 2u);
  EXPECT_FLOAT_EQ(first.front(), -7.0f);
  EXPECT_FLOAT_EQ(first.back(), 17.0f);
  for (size_t i = 1; i < first.size(); ++i) EXPECT_GE(first[i] - first[i - 1], 0.00099f);
  e.AddFenJieDian(5.0f, 10.0f, 12.0f);
  EXPECT_EQ(e.m_arrFenJieX, first);
}

}  // namespace
