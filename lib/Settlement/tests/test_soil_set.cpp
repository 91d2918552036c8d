// The soil layer set: boundaries and cuts, the self-weight stress with the
// water table, the Rankine pressures and their distributions with the
// active tension zone cut off, the buoyant unit weight, and the binary,
// text and set-file forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "settlement/soil_set.h"
#include "settlement_fixtures.h"
#include "suite/test_support.h"

using settlement_test::LogHas;
using settlement_test::ResetMessages;
using soilset::soil_date_xy;

namespace {

soil_date_xy Column(std::initializer_list<float> thicknesses, float water = -100) {
  soil_date_xy s;
  s.dmbg = 0, s.dxsbg = water;
  s.SetLayers(static_cast<int>(thicknesses.size()));
  int i = 0;
  for (float t : thicknesses) s.m_pLayer[static_cast<size_t>(i++)].Thick = t;
  return s;
}

TEST(SoilSet, BoundariesBelongToTheUpperLayerAndCutsFollowThem) {
  ResetMessages();
  const soil_date_xy s = Column({2, 3});
  struct Case {
    float z;
    int id;
  } cases[] = {{0, 0}, {-1, 0}, {-2, 0}, {-2.5f, 1}, {-5, 1}, {0.5f, -1}, {-5.5f, -1}};
  for (const Case& c : cases) EXPECT_EQ(s.get_soil_layer_id(c.z), c.id) << c.z;
  soil_date_xy down, up;
  s.get_soil_date_down(down, -2);
  ASSERT_EQ(down.Layer_num, 1);
  EXPECT_FLOAT_EQ(down.dmbg, -2);
  EXPECT_FLOAT_EQ(down.m_pLayer[0].Thick, 3);
  s.get_soil_date_up(up, -2);
  ASSERT_EQ(up.Layer_num, 1);
  EXPECT_FLOAT_EQ(up.m_pLayer[0].Thick, 2);
  // Inside a layer both parts are shortened.
  s.get_soil_date_down(down, -3.5f);
  EXPECT_FLOAT_EQ(down.m_pLayer[0].Thick, 1.5f);
  s.get_soil_date_up(up, -3.5f);
  ASSERT_EQ(up.Layer_num, 2);
  EXPECT_FLOAT_EQ(up.m_pLayer[1].Thick, 1.5f);
  // The top: the whole column below it, nothing above it.
  s.get_soil_date_down(down, 0);
  EXPECT_EQ(down.Layer_num, 2);
  EXPECT_FALSE(LogHas("Error in get_soil_date_up"));
  s.get_soil_date_up(up, 0);
  EXPECT_TRUE(LogHas("Error in get_soil_date_up"));
  EXPECT_EQ(up.Layer_num, 2);  // left as the last cut made it
  s.get_soil_date_up(up, -5);
  EXPECT_EQ(up.Layer_num, 2);
  EXPECT_FLOAT_EQ(up.Get_Total_Thick(), 5);
  float top = 0, bottom = 0;
  EXPECT_EQ(s.Get_Z1_Z2(1, top, bottom), 1);
  EXPECT_FLOAT_EQ(top, -2);
  EXPECT_FLOAT_EQ(bottom, -5);
  EXPECT_EQ(s.Get_Z1_Z2(2, top, bottom), 0);
  EXPECT_FLOAT_EQ(top, -5);
  ResetMessages();
}

TEST(SoilSet, SelfWeightStressIsBuoyantBelowTheWater) {
  ResetMessages();
  // One 3 m layer, 18 above and 10 below the water at -1: 18 + 20 = 38.
  soil_date_xy s = Column({3}, -1);
  s.m_pLayer[0].Gama = 18, s.m_pLayer[0].m_fGamaFu = 10;
  EXPECT_FLOAT_EQ(s.get_soil_stress_bottom(), 38);
  EXPECT_FLOAT_EQ(s.get_soil_stress_z(-0.5f), 9);
  EXPECT_FLOAT_EQ(s.get_soil_stress_z(-2), 28);
  EXPECT_FLOAT_EQ(s.get_soil_stress_z(0), 0);
  EXPECT_FLOAT_EQ(s.get_soil_stress_z(1), 0);
  std::vector<float> z, above, below;
  ASSERT_EQ(s.cal_soil_press(5, z, above, below), 3);
  EXPECT_FLOAT_EQ(z[0], 0);
  EXPECT_FLOAT_EQ(z[1], -1);
  EXPECT_FLOAT_EQ(z[2], -3);
  EXPECT_FLOAT_EQ(above[0], 5);
  EXPECT_FLOAT_EQ(above[1], 23);
  EXPECT_FLOAT_EQ(above[2], 43);
  EXPECT_FLOAT_EQ(below[2], above[2]);
  // Water above the top makes every layer buoyant, below the bottom none.
  s.dxsbg = 2;
  EXPECT_FLOAT_EQ(s.get_soil_stress_bottom(), 30);
  s.dxsbg = -10;
  EXPECT_FLOAT_EQ(s.get_soil_stress_bottom(), 54);
  // Below the column: 0 after the cut's report.
  EXPECT_FLOAT_EQ(s.get_soil_stress_z(-4), 0);
  EXPECT_TRUE(LogHas("Error in get_soil_date_up"));
  ResetMessages();
}

// Rankine, gamma 18, c 12, phi 25, dry (worked by hand): Ka 0.40586, Kp
// 2.46391; pa(0) -15.29, pa(5) 21.24, pp(0) 37.67, pp(5) 259.42 kPa; the
// active pressure turns positive at 2c / (gamma sqrt(Ka)) = 2.093 m.
// A set whose layers were freed answers as an empty column, never from the
// layers it had.
TEST(SoilSet, AFreedSetHasNoLayersLeftToRead) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    soil_date_xy s;
    s.dmbg = 0, s.dxsbg = -1;
    s.SetLayers(2);
    if (way == 0) s.free();
    else s.init();
    EXPECT_EQ(s.Layer_num, 0);
    EXPECT_TRUE(s.m_pLayer.empty());
    EXPECT_EQ(s.get_soil_layer_id(-1), -1);
    EXPECT_FLOAT_EQ(s.Get_Total_Thick(), 0);
    EXPECT_FLOAT_EQ(s.get_soil_stress_bottom(), 0);
  }
}

TEST(SoilSet, RankinePressuresAndTheTensionCutOff) {
  ResetMessages();
  const soil_date_xy s = Column({5});
  EXPECT_NEAR(s.get_press_a_z(0, 0), -15.29, 0.01);
  EXPECT_NEAR(s.get_press_a_z(0, -5), 21.24, 0.01);
  EXPECT_NEAR(s.get_press_p_z(0), 37.67, 0.01);
  EXPECT_NEAR(s.get_press_p_z(-5), 259.42, 0.02);
  EXPECT_NEAR(s.get_press_a_z(10, -5), 21.24 + 10 * 0.40586, 0.01);
  std::vector<float> z, above, below;
  ASSERT_EQ(s.cal_soil_press_a(0, z, above, below), 3);
  EXPECT_FLOAT_EQ(z[0], 0);
  EXPECT_NEAR(z[1], -2.093, 0.001);
  EXPECT_FLOAT_EQ(above[0], 0);
  EXPECT_FLOAT_EQ(below[0], 0);
  EXPECT_FLOAT_EQ(above[1], 0);
  EXPECT_FLOAT_EQ(below[1], 0);
  EXPECT_NEAR(above[2], 21.24, 0.01);
  ASSERT_EQ(s.cal_soil_press_p(z, above, below), 2);
  EXPECT_FLOAT_EQ(above[0], 0);
  EXPECT_NEAR(below[0], 37.67, 0.01);
  // Water at -1 adds 10 kPa a metre below it to both.
  soil_date_xy wet = Column({5}, -1);
  wet.m_pLayer[0].m_fGamaFu = 8;
  const float sigma = 18 + 8 * 4;
  EXPECT_NEAR(wet.get_press_a_z(0, -5), sigma * 0.40586 - 15.29 + 40, 0.02);
  EXPECT_NEAR(wet.get_press_p_z(-5), sigma * 2.46391 + 37.67 + 40, 0.05);
  ASSERT_EQ(wet.cal_soil_press_p(z, above, below), 3);
  EXPECT_FLOAT_EQ(z[1], -1);
}

TEST(SoilSet, BuoyantWeightAndBearingFactor) {
  ResetMessages();
  soil_date_xy s = Column({2, 2});
  s.m_pLayer[0].Gama = 18, s.m_pLayer[0].w = 40, s.m_pLayer[0].e = 0.7f;
  EXPECT_NEAR(s.cal_gama_fu(0), 18 / 1.4 - 10 / 1.7, 1e-4);
  EXPECT_NEAR(s.cal_gama_fu(0), 6.98, 0.01);
  s.m_pLayer[1].Gama = 5, s.m_pLayer[1].w = 0, s.m_pLayer[1].e = 0.5f;
  EXPECT_FLOAT_EQ(s.cal_gama_fu(1), 0);
  EXPECT_TRUE(LogHas("计算中发现浮容重为负 !"));
  EXPECT_FLOAT_EQ(s.m_pLayer[1].m_fGamaFu, 0);
  s.m_pLayer[0].fk = 50;
  EXPECT_FLOAT_EQ(s.set_fk_coef(0), 1.1f);
  s.m_pLayer[0].fk = 49.9f;
  EXPECT_FLOAT_EQ(s.set_fk_coef(0), 1.0f);
  ResetMessages();
}

TEST(SoilSetFiles, BinaryFormRoundTripsAndRefusesACountOfNothing) {
  ResetMessages();
  suite_test::TempDir dir("soilset");
  soil_date_xy s = Column({2, 3}, -1.5f);
  s.m_pLayer[1].c = 30, s.m_pLayer[1].sita = 18, s.m_pLayer[1].Type = 7;
  const std::string path = dir.File("set.bin");
  FILE* fp = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(fp);
  ASSERT_EQ(soilset::soil_date_xy_write(fp, s), 1);
  std::fclose(fp);
  EXPECT_EQ(suite_test::ReadFile(path).size(), 28u + 2 * 72u);
  fp = std::fopen(path.c_str(), "rb");
  soil_date_xy r;
  ASSERT_EQ(soilset::soil_date_xy_read(fp, r), 1);
  std::fclose(fp);
  ASSERT_EQ(r.Layer_num, 2);
  EXPECT_FLOAT_EQ(r.dxsbg, -1.5f);
  EXPECT_FLOAT_EQ(r.m_pLayer[1].c, 30);
  EXPECT_EQ(r.m_pLayer[1].Type, 7);
  EXPECT_FLOAT_EQ(r.m_pLayer[1].f, 150);
  // The first bytes are the count, little endian.
  const std::string bytes = suite_test::ReadFile(path);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\x00\x00\x00", 4));
  // An empty set: the header only, with the report; reading it is refused
  // and the set read into keeps what it had.
  soil_date_xy empty;
  fp = std::fopen(path.c_str(), "wb");
  EXPECT_EQ(soilset::soil_date_xy_write(fp, empty), 0);
  std::fclose(fp);
  EXPECT_TRUE(LogHas("Layer num error in soil_date_xy_write"));
  EXPECT_EQ(suite_test::ReadFile(path).size(), 28u);
  fp = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(soilset::soil_date_xy_read(fp, r), 0);
  std::fclose(fp);
  EXPECT_TRUE(LogHas("Layer num error in soil_date_xy_read"));
  EXPECT_EQ(r.Layer_num, 2);
  ResetMessages();
}

TEST(SoilSetFiles, TextFormsCarryTheirFields) {
  ResetMessages();
  suite_test::TempDir dir("soilset");
  struct Case {
    const char* name;
    const char* text;
    int (*read)(FILE*, soil_date_xy&);
    float top, thick, gama, gamaFu, c, f;
  } cases[] = {
      {"mod", "1,2.5,-3\n1,4,19,8000,9000\n", soilset::soil_date_xy_read_txt_mod, 2.5f, 4, 19, 19, 12, 150},
      {"type", "1,0,-3\n6,4,19,8000,9000\n", soilset::soil_date_xy_read_txt_type, 0, 4, 19, 19, 12, 150},
      {"full", "1,0,-3,-1,1,200,1\n6,4,19,8000,9000,160,1,0.8,30,15,20,120\n", soilset::soil_date_xy_read_txt_full, 0,
       4, 19, 19, 15, 120},
      {"fullWithoutF", "1,0,-3,-1,1,200,1\n6,4,19,8000,9000,160,1,0.8,30,15,20\n", soilset::soil_date_xy_read_txt_full,
       0, 4, 19, 19, 15, 150},
      {"strength", "## layers\n1,-3\n## thick, gama, c, phi, Es, Es1, fk\n4,19,15,20,8000,9000,160\n",
       soilset::soil_date_xy_read_txt_strength, 0, 4, 19, 10, 15, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(std::string(c.name) + ".txt");
    suite_test::WriteFile(path, c.text);
    FILE* fp = std::fopen(path.c_str(), "r");
    soil_date_xy s;
    ASSERT_EQ(c.read(fp, s), 1);
    std::fclose(fp);
    ASSERT_EQ(s.Layer_num, 1);
    EXPECT_FLOAT_EQ(s.dmbg, c.top);
    EXPECT_FLOAT_EQ(s.dxsbg, -3);
    EXPECT_FLOAT_EQ(s.m_pLayer[0].Thick, c.thick);
    EXPECT_FLOAT_EQ(s.m_pLayer[0].Gama, c.gama);
    EXPECT_FLOAT_EQ(s.m_pLayer[0].m_fGamaFu, c.gamaFu);
    EXPECT_FLOAT_EQ(s.m_pLayer[0].c, c.c);
    EXPECT_FLOAT_EQ(s.m_pLayer[0].f, c.f);
    EXPECT_FLOAT_EQ(s.m_pLayer[0].Es1, 9000);
  }
  const std::string path = dir.File("zero.txt");
  suite_test::WriteFile(path, "0,0,-3\n");
  FILE* fp = std::fopen(path.c_str(), "r");
  soil_date_xy s;
  EXPECT_EQ(soilset::soil_date_xy_read_txt_mod(fp, s), 0);
  std::fclose(fp);
  EXPECT_TRUE(LogHas("Layer num error in soil_date_xy_read_txt"));
  ResetMessages();
}

TEST(SoilSetFiles, ASetFileFindsItsSetsAndRefusesOffsetsOutsideIt) {
  ResetMessages();
  suite_test::TempDir dir("soilset");
  const std::string path = dir.File("sets.dat");
  // Two offsets, then two sets of one and two layers.
  {
    FILE* fp = std::fopen(path.c_str(), "wb");
    const int32_t offsets[3] = {12, 12 + 28 + 72, 100000};
    std::fwrite(offsets, 4, 3, fp);
    soilset::soil_date_xy_write(fp, Column({4}));
    soilset::soil_date_xy_write(fp, Column({1, 2}));
    std::fclose(fp);
  }
  soilset::soil_date_file file(path.c_str());
  ASSERT_TRUE(file.IsOpen());
  soil_date_xy s;
  ASSERT_EQ(file.read_set(1, s), 1);
  EXPECT_EQ(s.Layer_num, 2);
  EXPECT_EQ(file.loaded(), 1);
  ASSERT_EQ(file.read_set_down(0, s, -1), 1);
  ASSERT_EQ(s.Layer_num, 1);
  EXPECT_FLOAT_EQ(s.m_pLayer[0].Thick, 3);
  ASSERT_EQ(file.read_set_up(1, s, -2), 1);
  EXPECT_FLOAT_EQ(s.Get_Total_Thick(), 2);
  EXPECT_EQ(file.read_set(2, s), 0);
  EXPECT_EQ(file.read_set(9, s), 0);
  EXPECT_EQ(file.release(s), 1);
  EXPECT_EQ(file.loaded(), -1);
  ResetMessages();
  // Before the file has handed out a set, a cut below the column leaves the
  // caller's own set as it was.
  soilset::soil_date_file fresh(path.c_str());
  soil_date_xy own = Column({2, 2, 2});
  ASSERT_EQ(fresh.read_set_up(0, own, -50), 1);
  EXPECT_TRUE(LogHas("Error in get_soil_date_up"));
  EXPECT_EQ(own.Layer_num, 3);
  EXPECT_FLOAT_EQ(own.Get_Total_Thick(), 6);
  ResetMessages();
}

}  // namespace
