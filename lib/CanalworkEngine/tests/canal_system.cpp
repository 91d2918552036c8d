// The canal-system item: its default profile, its file and section-type names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "canalaides/channelshapes.h"
#include "canalworkengine/irrigation.h"
#include "suite/test_support.h"

namespace {

// Each inner station appears twice in the profile, as the end of one reach and the start of the
// next, so five reaches make ten profile entries but only six points. The bed falls 1 m per 1000
// m.
TEST(CanalSystem, DefaultProfile) {
  CIrrigationEngineeringData d;
  const float stations[10] = {0, 1000, 1000, 2000, 2000, 3000, 3000, 4000, 4000, 5000};
  ASSERT_EQ(d.m_ProfileX.GetSize(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(d.m_ProfileX[i], stations[i]) << i;
  for (int k = 0; k <= 5; ++k) {
    EXPECT_FLOAT_EQ(d.m_fUpStation[k], 1000.0f * k);
    EXPECT_NEAR(d.m_fUpElevation[k], 100.0f - k, 1e-4f);
    EXPECT_FLOAT_EQ(d.m_fDownElevation[k], d.m_fUpElevation[k]);
  }
  EXPECT_NEAR(d.m_ProfileY[9], 95.0f, 1e-4f);
  EXPECT_EQ(d.m_nPoints, 6);
  EXPECT_EQ(d.m_nCrossSections, 0);
}

TEST(CanalSystem, FileHoldsTheIdentifierAndTheBaseBlock) {
  suite_test::TempDir dir;
  const std::string path = dir.File("q.DAT");
  CIrrigationEngineeringData d;
  d.m_strName = "渠系1";
  d.SetFileName("渠系1");
  ASSERT_EQ(d.SaveData(const_cast<char*>(path.c_str())), 1);
  // rfind with position 0 can match only at the very start, so this checks that the file begins
  // with the identifier and the base block.
  EXPECT_EQ(suite_test::ReadFile(path).rfind("AQUAVERN_IRRIGATION_ENGINEERING_V10\n##JsBaseData", 0), 0u);
  CIrrigationEngineeringData r;
  ASSERT_EQ(r.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_STREQ(r.m_strName, "渠系1");
  EXPECT_STREQ(r.GetRtfFileName(0), "渠系1_JG.RTF");

  // A file with another identifier must be refused before anything is taken from it: its name is
  // x, yet the object keeps its own.
  suite_test::WriteFile(dir.File("other.DAT"), "AQUAVERN_RUANJIAN_SUIDONG_V10\n##JsBaseData,1,0\n##Name x\n");
  CIrrigationEngineeringData o;
  o.m_strName = "kept";
  EXPECT_EQ(o.LoadData(const_cast<char*>(dir.File("other.DAT").c_str())), 0);
  EXPECT_STREQ(o.m_strName, "kept");
  EXPECT_EQ(o.LoadData(const_cast<char*>(dir.File("none.DAT").c_str())), 0);
}

TEST(CanalSystem, SectionTypeNamesAndAssignment) {
  char buf[64] = "unchanged";
  EXPECT_EQ(CIrrigationEngineeringData::FormTypeCSString(5, buf), buf[0]);
  EXPECT_STREQ(buf, "梯形");
  CIrrigationEngineeringData::FormTypeCSString(3, buf);
  EXPECT_STREQ(buf, "弧形坡脚梯形断面");
  std::strcpy(buf, "unchanged");
  // The buffer is refilled first so that a write would show; type numbers 7 and -1 must leave it
  // untouched.
  CIrrigationEngineeringData::FormTypeCSString(7, buf);
  CIrrigationEngineeringData::FormTypeCSString(-1, buf);
  EXPECT_STREQ(buf, "unchanged");

  CIrrigationEngineeringData a, b;
  a.m_nReaches = 9;
  b = a;
  // Assignment does not carry m_nReaches over: b stays at its default of 5 although a holds 9.
  EXPECT_EQ(b.m_nReaches, 5);
}

// The copy constructor carries the derived values across, while assignment through the base
// reference leaves m_fM2 at its default of 0.
TEST(ChannelShapes, CopiesTakeTheirOwnValues) {
  CTrapezoidal t;
  t.m_fB = 2;
  t.m_fM2 = 1.5f;
  t.m_fFreeboard = 0.3f;
  CTrapezoidal u(t);
  EXPECT_FLOAT_EQ(u.m_fM2, 1.5f);
  EXPECT_FLOAT_EQ(u.m_fFreeboard, 0.3f);
  CTrapezoidal w;
  static_cast<CBaseCSData&>(w) = t;  // through the base only the base's values
  EXPECT_FLOAT_EQ(w.m_fB, 2);
  EXPECT_FLOAT_EQ(w.m_fM2, 0);
}

}  // namespace
