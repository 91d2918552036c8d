#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "settlement/SoilColumn.h"

namespace {

// Three layers 2, 3 and 5 m thick from the ground surface at 0 down to -10.
class SoilColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JS_ERROR_CODE = 0;
    ClearMessageLog();
    ASSERT_EQ(col.Prepare_Memery(3), 1);
    const float thick[3] = {2, 3, 5}, gama[3] = {18, 19, 20}, buoy[3] = {8, 9, 10};
    for (int i = 0; i < 3; i++) {
      col[i].nLayer = i;
      col[i].fThick = thick[i];
      col[i].fGama = gama[i];
      col[i].fGamaF = buoy[i];
      col[i].fFa_CZL = 100.0f + i;  // a field the column never reads
    }
    col.m_fTop = 0;
    col.m_fWater = -10000;
    col.m_fLower = -10000;
  }
  void TearDown() override { JS_ERROR_CODE = 0; }
  CSoilColumn col;
};

TEST_F(SoilColumnTest, PreparedRecordsAreClearedAndAtLeastOne) {
  CSoilColumn c;
  EXPECT_EQ(c.m_nCount, 0);
  ASSERT_EQ(c.Prepare_Memery(0), 1);
  EXPECT_EQ(c.m_nCount, 1);
  SoilLayerRec zero;
  EXPECT_EQ(std::memcmp(&c[0], &zero, sizeof zero), 0);
  for (const char* p = reinterpret_cast<const char*>(&zero); p < reinterpret_cast<const char*>(&zero + 1); p++)
    ASSERT_EQ(*p, 0);
  c.free();
  EXPECT_EQ(c.m_nCount, 0);
  EXPECT_EQ(c.m_pLayers, nullptr);
}

TEST_F(SoilColumnTest, LayerAtLevel) {
  struct Case {
    float z;
    int layer;
  } cases[] = {
      {0.000005f, 0},  // within 0.00001 above the top
      {0.001f, -1},    // further above
      {0, 0},          {-1, 0},     {-2, 0},        // a boundary belongs to the layer above
      {-2.001f, 1},    {-5, 1},     {-9.99999f, 2}, {-10, 2},
      {-10.001f, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(col.get_soil_layer_id(c.z), c.layer) << "z = " << c.z;
  EXPECT_EQ(col.LayerIndexAt(-5), 1);
}

TEST_F(SoilColumnTest, SelfWeightWithWater) {
  struct Case {
    float water, z;
    int flag;
    float sigma;
  } cases[] = {
      {-10000, -10, 1, 18 * 2 + 19 * 3 + 20 * 5},  // dry
      {-3, -6, 1, 18 * 2 + 19 * 1 + 19 * 2 + 20 * 1},  // water inside the second layer, total stress
      {-3, -6, 0, 18 * 2 + 19 * 1 + 9 * 2 + 10 * 1},   // effective stress
      {-2, -5, 1, 18 * 2 + 19 * 3},                // water on a boundary: above dry, below wet
      {-2, -5, 0, 18 * 2 + 9 * 3},
      {1, -2, 0, 8 * 2},                           // water above the top: everything submerged
      {1, -2, 1, 18 * 2},
      {-20, -10, 0, 18 * 2 + 19 * 3 + 20 * 5},     // water below the bottom
  };
  for (const Case& c : cases) {
    col.m_fWater = c.water;
    EXPECT_NEAR(col.get_soil_grav(c.z, c.flag), c.sigma, 1e-3) << "water " << c.water << " z " << c.z;
  }
  col.m_fWater = -10000;
  EXPECT_EQ(col.SelfWeightStressAt(0, 1), 0);
  EXPECT_EQ(col.get_soil_grav(0.5f, 1), 0);
  EXPECT_NEAR(col.get_soil_grav(-0.01f, 1), 0.18f, 1e-4);
}

TEST_F(SoilColumnTest, CutsAtABoundary) {
  CSoilColumn up, down;
  col.get_soil_date_up_xy(&up, -2);
  ASSERT_EQ(up.m_nCount, 1);
  EXPECT_FLOAT_EQ(up[0].fThick, 2);  // the layer above, whole

  col.get_soil_date_down_xy(&down, -2);
  ASSERT_EQ(down.m_nCount, 3);  // a sliver of the layer above, then the two below
  EXPECT_FLOAT_EQ(down.m_fTop, -2);
  EXPECT_EQ(down[0].nLayer, 0);
  EXPECT_FLOAT_EQ(down[0].fThick, 0.0001f);
  EXPECT_FLOAT_EQ(down[1].fThick, 3);
  EXPECT_FLOAT_EQ(down[2].fFa_CZL, 102);  // untouched fields travel with their layer
  EXPECT_FLOAT_EQ(down.m_fLower, -10000);
}

TEST_F(SoilColumnTest, CutsInsideALayer) {
  CSoilColumn up, down;
  col.get_soil_date_up_xy(&up, -3.5f);
  ASSERT_EQ(up.m_nCount, 2);
  EXPECT_FLOAT_EQ(up[1].fThick, 1.5f);
  col.get_soil_date_down_xy(&down, -3.5f);
  ASSERT_EQ(down.m_nCount, 2);
  EXPECT_FLOAT_EQ(down[0].fThick, 1.5f);
  EXPECT_FLOAT_EQ(down.BottomElevation(), -10);
}

// A destination that was used before (its few records held in the column
// itself) takes the cut without handing those records to the heap.
TEST_F(SoilColumnTest, CutIntoAColumnThatStillHoldsRecords) {
  CSoilColumn part;
  ASSERT_EQ(part.Prepare_Memery(2), 1);
  col.get_soil_date_down_xy(&part, -3.5f);
  ASSERT_EQ(part.m_nCount, 2);
  EXPECT_FLOAT_EQ(part[0].fThick, 1.5f);
  EXPECT_EQ(part[1].nLayer, 2);
  col.get_soil_date_up_xy(&part, -3.5f);
  ASSERT_EQ(part.m_nCount, 2);
  EXPECT_FLOAT_EQ(part[1].fThick, 1.5f);
}

TEST_F(SoilColumnTest, InsertAtTheTopReplacesTheUppermostSoil) {
  // A 2.5 m treated layer over layers of 2 and 3 m: the first vanishes, 2.5 m of the second remain.
  SoilLayerRec treated;
  treated.nLayer = -1;
  treated.fThick = 2.5f;
  treated.fGama = 21;
  EXPECT_EQ(col.InsertLevel(treated, 0), 0);
  ASSERT_EQ(col.m_nCount, 3);
  EXPECT_EQ(col[0].nLayer, -1);
  EXPECT_EQ(col[1].nLayer, 1);
  EXPECT_FLOAT_EQ(col[1].fThick, 2.5f);
  EXPECT_FLOAT_EQ(col.BottomElevation(), -10);
  EXPECT_FLOAT_EQ(col.m_fTop, 0);
  EXPECT_NEAR(col.get_soil_grav(-10.0f, 1), 21 * 2.5f + 19 * 2.5f + 20 * 5, 1e-3);
}

TEST_F(SoilColumnTest, InsertInsideTheColumn) {
  SoilLayerRec lens;
  lens.nLayer = -2;
  lens.fThick = 1;
  EXPECT_EQ(col.InsertLevel(lens, -3.5f), 2);  // layer 0 and the top of 1 stay above it
  ASSERT_EQ(col.m_nCount, 5);
  const float thick[5] = {2, 1.5f, 1, 0.5f, 5};
  const int layer[5] = {0, 1, -2, 1, 2};
  for (int i = 0; i < 5; i++) {
    EXPECT_FLOAT_EQ(col[i].fThick, thick[i]) << i;
    EXPECT_EQ(col[i].nLayer, layer[i]) << i;
  }
}

TEST_F(SoilColumnTest, InsertDeeperThanTheColumnKeepsNothingBelow) {
  SoilLayerRec deep;
  deep.nLayer = -1;
  deep.fThick = 12;
  col.InsertLevel(deep, 0);
  ASSERT_EQ(col.m_nCount, 1);  // the old layers are not repeated under it
  EXPECT_FLOAT_EQ(col.BottomElevation(), -12);
}

TEST_F(SoilColumnTest, Split) {
  col.SplitAtLevel(0);
  col.SplitAtLevel(1);
  col.SplitAtLevel(-2);  // an existing boundary
  EXPECT_EQ(col.m_nCount, 3);

  col.SplitAtLevel(-12);  // under the column: no boundary of it
  EXPECT_EQ(col.m_nCount, 3);
  EXPECT_FLOAT_EQ(col.BottomElevation(), -10);

  col.SplitAtLevel(-7);
  ASSERT_EQ(col.m_nCount, 4);
  EXPECT_FLOAT_EQ(col[2].fThick, 2);
  EXPECT_FLOAT_EQ(col[3].fThick, 3);
  EXPECT_EQ(col[3].nLayer, 2);

  col.SplitAtLevel(-7.0005f);  // would leave a 0.0005 m layer: dropped
  EXPECT_EQ(col.m_nCount, 4);
}

TEST_F(SoilColumnTest, LayerBounds) {
  float t = 0, b = 0;
  ASSERT_EQ(col.LayerBounds(1, &t, &b), 1);
  EXPECT_FLOAT_EQ(t, -2);
  EXPECT_FLOAT_EQ(b, -5);
  EXPECT_EQ(col.LayerBounds(3, &t, &b), 0);
  EXPECT_FLOAT_EQ(t, -10);
  EXPECT_FLOAT_EQ(b, -10);
}

TEST(SoilColumn, CuttingAnEmptyColumnIsReported) {
  JS_ERROR_CODE = 0;
  ClearMessageLog();
  CSoilColumn empty, part;
  EXPECT_EQ(empty.get_soil_grav(-1.0f, 1), 0);
  EXPECT_EQ(JS_ERROR_CODE, 301);
  auto log = MessageLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(std::string(log.back().text), "Error in get_soil_date_up");
  JS_ERROR_CODE = 0;

  empty.get_soil_date_down_xy(&part, -1);  // the downward cut says nothing
  EXPECT_EQ(JS_ERROR_CODE, 0);
  EXPECT_EQ(part.m_nCount, 0);
  EXPECT_EQ(G_CalcSoilColumn.m_nCount, 0);
}

}  // namespace
