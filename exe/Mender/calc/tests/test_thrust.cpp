// The residual thrust by the transfer-coefficient method, checked against
// hand calculations of plain slides and against the default item.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mender/repair_calc.h"
#include "mender/repair_item.h"

namespace {

// A slide with no water, no measures and no earthquake: only the slip and slope lines count.
CRepairItem Dry() {
  CRepairItem it;
  it.m_nYouZhuang = it.m_nYouFanYa = it.m_nYouShuaFang = 0;
  it.m_nShuiMianNum = 0;
  it.m_fShuiMianX0 = 0, it.m_fShuiMianY0 = -10;
  return it;
}

float Thrust(CRepairItem& it, float* alpha = nullptr, std::string* report = nullptr) {
  CRepairCalc calc;
  float a, ab, ac;
  const float E = calc.CalcThrust(it, report, a, ab, ac);
  if (alpha) *alpha = a;
  return E;
}

TEST(MenderThrust, PlanarSlideIsTheTextbookWedge) {
  struct Case {
    float K, E, Eh;
  } cases[] = {{1.0f, 3.782f, 3.383f}, {1.2f, 88.752f, 79.383f}};
  for (const Case& c : cases) {
    CRepairItem it = Dry();
    it.m_nHuaMianNum = 1, it.m_HuaMian[0].m_fDx = 10, it.m_HuaMian[0].m_fDy = 5;
    it.m_fPoMianX0 = 0, it.m_nPoMianNum = 2;
    it.m_PoMian[0].m_fDx = 5, it.m_PoMian[0].m_fDy = 10;
    it.m_PoMian[1].m_fDx = 5, it.m_PoMian[1].m_fDy = 0;
    it.m_fAnQuanXiShu = c.K;
    float a = 0;
    std::string report;
    const float E = Thrust(it, &a, &report);
    EXPECT_NEAR(E, c.E, 0.005) << c.K;
    EXPECT_NEAR(E * std::cos(a), c.Eh, 0.005) << c.K;
    EXPECT_NEAR(a * 180 / 3.14159265, 26.565, 0.001);
    EXPECT_NE(report.find("本块总面积     = 50.000(m2)"), std::string::npos) << report;
    EXPECT_NE(report.find("本块总重     = 950.000(kN)"), std::string::npos);
    EXPECT_NE(report.find("有效的滑动面长度     = 11.180(m)"), std::string::npos);
    EXPECT_NE(report.find("滑床反力   R= 849.706(kN) 滑面抗滑力 = 309.268(kN)"), std::string::npos);
  }
}

// Two blocks: the upper one hands its thrust on through the transfer coefficient;
// the lower one ends negative, which the curve keeps and the piles see as none.
TEST(MenderThrust, TransferCoefficientCarriesTheUpperBlockDown) {
  CRepairItem it = Dry();
  it.m_nHuaMianNum = 2;
  it.m_HuaMian[0].m_fDx = 10, it.m_HuaMian[0].m_fDy = 1;
  it.m_HuaMian[1].m_fDx = 10, it.m_HuaMian[1].m_fDy = 8;
  it.m_fPoMianX0 = 0, it.m_nPoMianNum = 2;
  it.m_PoMian[0].m_fDx = 4, it.m_PoMian[0].m_fDy = 10;
  it.m_PoMian[1].m_fDx = 16, it.m_PoMian[1].m_fDy = 6;
  it.m_fAnQuanXiShu = 1.2f;
  std::string report;
  const float E = Thrust(it, nullptr, &report);
  EXPECT_NEAR(it.m_fShengYuTuiLi[1], 678.861, 0.01);
  EXPECT_NEAR(E, -42.285, 0.01);
  EXPECT_NEAR(it.m_fShengYuTuiLi[2], -42.285, 0.01);
  EXPECT_NE(report.find("本块总面积     = 91.250(m2)"), std::string::npos) << report;
  EXPECT_NE(report.find("本块总重     = 1733.750(kN)"), std::string::npos);
  EXPECT_NE(report.find("本块总面积     = 81.750(m2)"), std::string::npos);
  EXPECT_NE(report.find("本块总重     = 1553.250(kN)"), std::string::npos);

  it.m_nYouZhuang = 1, it.m_fZhuangX0 = 0;
  CRepairCalc calc;
  calc.CalcPileSafety(it, nullptr);
  EXPECT_FLOAT_EQ(calc.m_fEh, 0.0f);
  EXPECT_FLOAT_EQ(calc.m_fSafety, 9999.0f);
}

// Earthquake and confined uplift on the planar slide: the seismic force
// W * importance * comprehensive * kh drives (times K), the uplift head * 10 * L
// takes its friction away.
TEST(MenderThrust, EarthquakeAndConfinedUpliftOnThePlanarSlide) {
  struct Case {
    int quake;
    float head, E;
  } cases[] = {{1, 0, 27.532f}, {2, 0, 51.282f}, {3, 0, 98.782f}, {0, 1, 44.474f}};
  for (const Case& c : cases) {
    CRepairItem it = Dry();
    it.m_nHuaMianNum = 1, it.m_HuaMian[0].m_fDx = 10, it.m_HuaMian[0].m_fDy = 5;
    it.m_fPoMianX0 = 0, it.m_nPoMianNum = 2;
    it.m_PoMian[0].m_fDx = 5, it.m_PoMian[0].m_fDy = 10;
    it.m_PoMian[1].m_fDx = 5, it.m_PoMian[1].m_fDy = 0;
    it.m_nDiZhen = c.quake;
    it.m_nChengYaShui = c.head > 0, it.m_fChengYaShuiTou = c.head;
    std::string report;
    EXPECT_NEAR(Thrust(it, nullptr, &report), c.E, 0.005) << c.quake << " " << c.head;
    EXPECT_EQ(report.find("本块地震力") != std::string::npos, c.quake > 0);
    EXPECT_EQ(report.find("本块承压水浮托力") != std::string::npos, c.head > 0);
  }
}

// A vertical slip segment is no block: the thrust passes it unchanged.
TEST(MenderThrust, VerticalSlipSegmentPassesTheThrust) {
  CRepairItem it = Dry();
  it.m_nHuaMianNum = 2;
  it.m_HuaMian[0].m_fDx = 10, it.m_HuaMian[0].m_fDy = 5;
  it.m_HuaMian[1].m_fDx = 0, it.m_HuaMian[1].m_fDy = 3;
  it.m_fPoMianX0 = 0, it.m_nPoMianNum = 2;
  it.m_PoMian[0].m_fDx = 5, it.m_PoMian[0].m_fDy = 10;
  it.m_PoMian[1].m_fDx = 5, it.m_PoMian[1].m_fDy = 0;
  float a = 0;
  EXPECT_NEAR(Thrust(it, &a), 3.782, 0.005);
  EXPECT_NEAR(a * 180 / 3.14159265, 26.565, 0.001);
}

TEST(MenderThrust, DefaultItemWithItsMeasures) {
  CRepairItem it;
  CRepairCalc calc;
  std::string report;
  calc.CalcPileSafety(it, &report);
  const float topDown[] = {0, 67.465f, 287.937f, 458.327f, 1136.810f, 1225.244f, 263.397f};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(it.m_fShengYuTuiLi[i], topDown[i], 0.01) << i;
  EXPECT_NEAR(calc.m_fEh, 262.090, 0.01);
  EXPECT_NEAR(calc.m_fSafety, 0.191, 0.0005);
  EXPECT_NE(report.find("共需要抗滑桩 250 根"), std::string::npos) << report;
  EXPECT_NE(report.find("抗滑桩的总造价 = 200000.000 元"), std::string::npos);
  EXPECT_NE(report.find("抗滑桩的总工费 = 25000.000 元"), std::string::npos);
  EXPECT_NE(report.find("抗滑桩的总工期 = 25.000 人天"), std::string::npos);
  EXPECT_NE(report.find("反压码的总体积 = 40426."), std::string::npos);
  EXPECT_NE(report.find("刷方的总体积 = 14517."), std::string::npos);
}

TEST(MenderThrust, DefaultItemWithoutMeasures) {
  CRepairItem it;
  it.m_nYouZhuang = it.m_nYouFanYa = it.m_nYouShuaFang = 0;
  float a = 0;
  EXPECT_NEAR(Thrust(it, &a), 959.643, 0.01);
  EXPECT_NEAR(it.m_fShengYuTuiLi[0], 0.0, 1e-6);
  it.m_nDongShuiYaLi = 0;
  EXPECT_NEAR(Thrust(it), 680.500, 0.01);
}

}  // namespace
