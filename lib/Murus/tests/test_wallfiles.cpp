// Wall data files: every wall type writes, reads and writes again the same
// bytes; foreign identifiers are refused; damaged files keep the model held.
#include <gtest/gtest.h>

#include "murus/prefab.h"
#include "murus/walls.h"
#include "wall_test_util.h"

using namespace wall_test;

class WallFileRoundTrip : public ::testing::TestWithParam<WallKind> {};

TEST_P(WallFileRoundTrip, DefaultModelRewritesTheSameBytes) {
  WorkFolder wf;
  const WallKind& k = GetParam();
  auto first = k.make();
  EXPECT_EQ(first->m_nType, k.type);
  first->SetFileName("W1");
  std::string a = wf.File("a.dat"), b = wf.File("b.dat");
  ASSERT_EQ(first->SaveData(P(a)), 1);
  auto second = k.make();
  ASSERT_EQ(second->LoadData(P(a)), 1) << suite_test::ReadFile(a);
  ASSERT_EQ(second->SaveData(P(b)), 1);
  const std::string bytesA = suite_test::ReadFile(a), bytesB = suite_test::ReadFile(b);
  EXPECT_FALSE(bytesA.empty());
  EXPECT_EQ(bytesA, bytesB);
  EXPECT_EQ(second->GetResultNum(), first->GetResultNum());
}

TEST_P(WallFileRoundTrip, ChangedValuesComeBack) {
  WorkFolder wf;
  const WallKind& k = GetParam();
  auto m = k.make();
  m->m_fTianTu_Fai = 31.5f;
  m->m_fQiangDingBiaoGao = 12.25f;
  m->m_nZuHeNum = 2;
  m->m_ZuHe[1].m_strZuHeMing = "地震组合";
  m->m_ZuHe[1].m_fFenXiang[3] = 1.35f;
  m->m_nWaiLiNum = 1;
  m->m_WaiLi[0].m_fP = 42;
  m->m_WaiLi[0].m_strName[3] = "汽车冲击力";
  std::string a = wf.File("a.dat");
  ASSERT_EQ(m->SaveData(P(a)), 1);
  auto r = k.make();
  ASSERT_EQ(r->LoadData(P(a)), 1);
  EXPECT_FLOAT_EQ(r->m_fTianTu_Fai, 31.5f);
  EXPECT_FLOAT_EQ(r->m_fQiangDingBiaoGao, 12.25f);
  EXPECT_EQ(r->m_nZuHeNum, 2);
  EXPECT_STREQ(r->m_ZuHe[1].m_strZuHeMing, "地震组合");
  EXPECT_FLOAT_EQ(r->m_ZuHe[1].m_fFenXiang[3], 1.35f);
  EXPECT_EQ(r->m_nWaiLiNum, 1);
  EXPECT_FLOAT_EQ(r->m_WaiLi[0].m_fP, 42);
  EXPECT_STREQ(r->m_WaiLi[0].m_strName[3], "汽车冲击力");
}

// A value typed with more decimals than its field's format keeps comes back as it was saved;
// the default model's bytes above show the other values keep their format.
TEST_P(WallFileRoundTrip, ValuesBeyondTheirFieldsDecimalsComeBackWhole) {
  WorkFolder wf;
  const WallKind& k = GetParam();
  auto m = k.make();
  m->m_fQiangDingBiaoGao = 0.0012345f;
  m->m_fTianTu_Fai = 31.2345678f;
  m->m_nZuHeNum = 2;
  m->m_ZuHe[1].m_fFenXiang[3] = 1.2345678f;
  m->m_nWaiLiNum = 1;
  m->m_WaiLi[0].m_fP = 42.0000125f;
  m->m_WaiLi[0].m_fX = 0.0000125f;
  std::string a = wf.File("a.dat"), b = wf.File("b.dat");
  ASSERT_EQ(m->SaveData(P(a)), 1);
  auto r = k.make();
  ASSERT_EQ(r->LoadData(P(a)), 1);
  EXPECT_EQ(r->m_fQiangDingBiaoGao, m->m_fQiangDingBiaoGao);
  EXPECT_EQ(r->m_fTianTu_Fai, m->m_fTianTu_Fai);
  EXPECT_EQ(r->m_ZuHe[1].m_fFenXiang[3], m->m_ZuHe[1].m_fFenXiang[3]);
  EXPECT_EQ(r->m_WaiLi[0].m_fP, m->m_WaiLi[0].m_fP);
  EXPECT_EQ(r->m_WaiLi[0].m_fX, m->m_WaiLi[0].m_fX);
  ASSERT_EQ(r->SaveData(P(b)), 1);
  EXPECT_EQ(suite_test::ReadFile(b), suite_test::ReadFile(a));
}

TEST_P(WallFileRoundTrip, FileOfAnotherTypeIsRefusedAndTheModelKept) {
  WorkFolder wf;
  const WallKind& k = GetParam();
  // Any other type's file (the relief shelf's old tag aside) is foreign.
  const WallKind& other = AllKinds()[k.type == 1 ? 4 : 0];
  auto o = other.make();
  std::string a = wf.File("other.dat");
  ASSERT_EQ(o->SaveData(P(a)), 1);
  auto m = k.make();
  m->m_fTianTu_Fai = 27;
  EXPECT_EQ(m->LoadData(P(a)), 0);
  EXPECT_FLOAT_EQ(m->m_fTianTu_Fai, 27);
}

INSTANTIATE_TEST_SUITE_P(AllWallTypes, WallFileRoundTrip, ::testing::ValuesIn(AllKinds()),
                         [](const auto& info) { return std::string(info.param.name); });
