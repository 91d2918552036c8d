// The free-surface tunnel: the inlet weir on the mean width at critical
// depth, the discharge of a section, the section for a discharge, the
// submergence of a long tunnel and the checks after them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"
#include "tunnel/HydroTunnel.h"

namespace {

std::string FreeBook(CHydroTunnelData& t, int expect = 1) {
  suite_test::TempDir dir;
  CString previous = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  t.m_nFlowRegime = 1;
  t.SetFileName("wy");
  const int r = t.WriteFreeFlowReport();
  G_strWorkPath = previous;
  EXPECT_EQ(r, expect);
  return enc::GbkToUtf8(suite_test::ReadFile(dir.File("wy_JT.RTF")));
}

// The default arch (6 x 6) under 5 m of water at the inlet.
CHydroTunnelData Arch() {
  CHydroTunnelData t;
  t.m_nFlowRegime = 1;
  t.m_fUpLevel = t.m_fInletFloor + 5.0f;
  return t;
}

const double kWeir = 0.34 * std::sqrt(19.6) * std::pow(5.0, 1.5);  // m sqrt(2g) H^1.5 per metre of width

TEST(FreeSurfaceTunnel, DischargeOfTheArchIsTheWeirOnItsWallWidth) {
  suite_test::BoxRecorder boxes;
  CHydroTunnelData t = Arch();
  t.m_nCheckLongShort = 1;
  const std::string book = FreeBook(t);
  // Critical depth 3.06 m stays below the arch's springing, so the mean width
  // at critical depth is the wall width 6 m.
  const double Q = kWeir * 6.0;
  EXPECT_NEAR(t.m_fFreeQ, Q, 1e-3 * Q);
  const double hk = std::cbrt(Q * Q / (9.8 * 36.0));
  EXPECT_NE(book.find(std::string("    无压隧洞中通过的流量为：") + "100.9"), std::string::npos) << book;
  EXPECT_NE(book.find("临界水深为：3.06"), std::string::npos) << hk;
  EXPECT_NE(book.find("满足无压流态。"), std::string::npos);
  EXPECT_NE(book.find("所以隧洞为缓坡。"), std::string::npos);
  EXPECT_NE(book.find("所以隧洞是短洞。"), std::string::npos);
  EXPECT_NE(book.find("满足余幅要求。"), std::string::npos);
  // Short tunnel: five columns, no submergence.
  EXPECT_NE(book.find("    假定流量   临界水深  计算宽度   计算流量   流量差"), std::string::npos);
}

TEST(FreeSurfaceTunnel, LongTunnelWithAnEnteredSubmergence) {
  CHydroTunnelData t = Arch();
  t.m_nLengthClass = 1;
  t.m_nCalcSubmergence = 0;
  t.m_fSubmergence = 0.8f;
  const std::string book = FreeBook(t);
  EXPECT_NE(book.find("、淹没系数。"), std::string::npos);
  EXPECT_NE(book.find("    无压长洞的淹没系数为：0.800。"), std::string::npos);
  EXPECT_NEAR(t.m_fFreeQ, 0.8 * kWeir * 6.0, 1e-3 * kWeir * 6.0);
}

TEST(FreeSurfaceTunnel, SectionForTheDesignDischarge) {
  CHydroTunnelData t = Arch();
  t.m_nSectionType = 1;
  t.m_nFreeTarget = 1;
  t.m_fDesignQ = 80;
  const std::string book = FreeBook(t);
  // The weir passes 80 m3/s on a width of 80 / 21.05 = 3.80 m, so h = 1.5 B.
  EXPECT_NEAR(kWeir * t.m_fDesignB, 80.0, 0.8);
  EXPECT_NEAR(t.m_fDesignA, 1.5f * t.m_fDesignB, 1e-4f);
  EXPECT_NE(book.find("矩形无压隧洞断面的高度为："), std::string::npos);
  EXPECT_NE(book.find("对应的宽度为："), std::string::npos);
  // The target is printed as the engineer chose it in the grid.
  EXPECT_NE(book.find("    无压流计算目标:  设计断面尺寸\n"), std::string::npos) << book;
  // The design values are reported, not put into the item.
  EXPECT_FLOAT_EQ(t.m_fHeight, 6.0f);
}

TEST(FreeSurfaceTunnel, TrialsThatFindNothingSayWhy) {
  {
    CHydroTunnelData t = Arch();
    t.m_fSlope = 0;
    const std::string book = FreeBook(t, 2);
    EXPECT_NE(book.find("隧洞的底坡为0，隧洞中没有流量！程序退出计算。"), std::string::npos);
  }
  {
    // No section of at most 20 m passes 5000 m3/s on this head.
    CHydroTunnelData t = Arch();
    t.m_nSectionType = 1;
    t.m_nFreeTarget = 1;
    t.m_fDesignQ = 5000;
    const std::string book = FreeBook(t, 2);
    EXPECT_NE(book.find("无法求出满足设计流量的隧洞尺寸！"), std::string::npos);
    EXPECT_EQ(book.find("验算水流流态"), std::string::npos);
  }
  {
    // The item's own levels are a pressure tunnel's: 63 m of water over the
    // floor of the 6 m arch. The inlet weir would pass thousands of m3/s on
    // that head, the arch carries a few hundred with a free surface, so there
    // is no free-surface discharge to find.
    CHydroTunnelData t;
    ASSERT_FLOAT_EQ(t.m_fUpLevel - t.m_fInletFloor, 63.0f);
    const std::string book = FreeBook(t, 2);
    EXPECT_NE(book.find("无法求出无压隧洞中的流量！请检查原始数据是否合理。"), std::string::npos);
    EXPECT_EQ(book.find("验算水流流态"), std::string::npos);
  }
}

// A long rectangular tunnel designed for 1000 m3/s on 15 m of water: the
// low sections leave no contracted depth (the head is below the least energy
// at the inlet), so the trial lifts its lower bound by 1 mm a time, some
// twelve thousand times, until sections of about 16 m have one. The trial
// goes on until it closes; it does not give up on the way.
TEST(FreeSurfaceTunnel, DesignThatLiftsItsLowerBoundManyTimes) {
  suite_test::BoxRecorder boxes;
  CHydroTunnelData t = Arch();
  t.m_nSectionType = 1;
  t.m_nFreeTarget = 1;
  t.m_nLengthClass = 1;
  t.m_nCalcSubmergence = 1;
  t.m_fDesignQ = 1000;
  t.m_fSlope = 0.02f;
  t.m_fUpLevel = t.m_fInletFloor + 15;
  const std::string book = FreeBook(t);
  EXPECT_EQ(book.find("无法求出满足设计流量的隧洞尺寸"), std::string::npos);
  EXPECT_NE(book.find("矩形无压隧洞断面的高度为：1"), std::string::npos);
  EXPECT_GT(t.m_fDesignA, 15.5f);
}

TEST(FreeSurfaceTunnel, SteepLongTunnelHasNoLongTunnelCalculation) {
  CHydroTunnelData t = Arch();
  t.m_fSlope = 0.05f;
  t.m_nLengthClass = 1;
  t.m_fSubmergence = 1.0f;
  t.m_nCheckLongShort = 1;
  const std::string book = FreeBook(t);
  EXPECT_NE(book.find("所以隧洞为陡坡。"), std::string::npos);
  EXPECT_NE(book.find("陡坡隧洞没有长洞计算。"), std::string::npos);
}

TEST(FreeSurfaceTunnel, SubmergenceTable) {
  struct {
    float x, sigma;
    int status;
  } cases[] = {{0.70f, 1.0f, 1}, {0.75f, 0.9895f, 1}, {0.93f, 0.66f, 1}, {1.00f, 0.2f, 1}, {0.69f, 1.0f, -1}, {1.01f, 1.0f, -1},
               // just outside the table's ends
               {0.69995f, 1.0f, -1}, {1.00005f, 1.0f, -1}};
  for (const auto& c : cases) {
    float sigma = -1;
    EXPECT_EQ(CHydroTunnelData::SubmergenceFromRatio(c.x, sigma), c.status) << c.x;
    EXPECT_NEAR(sigma, c.sigma, 1e-4f) << c.x;
  }
}

}  // namespace
