// The bar list of a beam construction drawing and its top-bar modes.
#include <gtest/gtest.h>

#include "liangsgt_fixture.h"

namespace {

using namespace liangsgt_test;

TEST(LiangSGTModes, BuildingTheListGivesEveryGroupOneEntry) {
  Edition2002 ed;
  CLiangSGT b = Beam(3);
  ASSERT_EQ(b.IniZongJinArray(), 1);
  // Four supports of three groups, three spans of erection and bottom bars.
  EXPECT_EQ(b.m_aGangJin.GetSize(), 4 * 3 + 3 + 3);
  EXPECT_EQ(IdProblems(b), "");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.m_ZhiZuo[i].nShangState, -1);
  const LiangSGT_GangJin* erection = Entry(b, b.m_Kua[1].ZJShang, 0, 0);
  ASSERT_NE(erection, nullptr);
  EXPECT_EQ(erection->nWeiZhi, 1);
  EXPECT_FLOAT_EQ(erection->fX0, 1950);
  EXPECT_EQ(b.m_ZhiZuo[0].nZhuTou, 0);  // no column heads but for frame main beams

  CLiangSGT big = Beam(3);
  big.m_nKua = 31;
  EXPECT_EQ(big.IniZongJinArray(), 0);
}

TEST(LiangSGTModes, SeismicFrameBeamRunsItsFirstGroupThroughEverySpan) {
  Edition2002 ed;
  CLiangSGT b = Beam(4, CLiangSGT::KJ_ZHU_LIANG, 2);
  ASSERT_EQ(b.IniZongJinArray(), 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(b.m_ZhiZuo[i].nShangState, 1) << i;
    EXPECT_EQ(b.m_ZhiZuo[i].nShangMode, 0);
  }
  EXPECT_EQ(IdProblems(b), "");
  for (int k = 1; k <= b.m_aGangJin.GetSize(); ++k) EXPECT_EQ(b.GetZongJinIndex(k), k - 1);
  // One first-group bar from the outer face of support 0 to that of support 4.
  const int id = b.m_ZhiZuo[0].ZJ.m_Pai[0].m_nBianHao1;
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(b.m_ZhiZuo[i].ZJ.m_Pai[0].m_nBianHao1, id) << i;
  const LiangSGT_GangJin* run = Entry(b, b.m_ZhiZuo[0].ZJ, 0, 0);
  EXPECT_FLOAT_EQ(run->fX0, -170);
  EXPECT_FLOAT_EQ(run->fDx, 4 * 6000 + 340);
  // The spans show the run as their first group, with no erection bar of it.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.m_Kua[i].ZJShang.m_Pai[0].m_nBianHao1, id) << i;
  // The second groups stay cut off at each support.
  const LiangSGT_GangJin* second = Entry(b, b.m_ZhiZuo[2].ZJ, 0, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->nIndex, 2);

  // Span 1 back to construction: the run is cut at both supports and the
  // span gets its erection bar; supports 2 to 4 share the right part.
  const int size = b.m_aGangJin.GetSize();
  ASSERT_EQ(b.SetZJGouZao(1), 1);
  b.ResetZongJinHao();
  EXPECT_EQ(b.m_ZhiZuo[1].nShangState, -1);
  EXPECT_EQ(b.m_aGangJin.GetSize(), size + 2);
  const LiangSGT_GangJin* left = Entry(b, b.m_ZhiZuo[1].ZJ, 0, 0);
  const LiangSGT_GangJin* right = Entry(b, b.m_ZhiZuo[2].ZJ, 0, 0);
  const LiangSGT_GangJin* mid = Entry(b, b.m_Kua[1].ZJShang, 0, 0);
  ASSERT_TRUE(left && right && mid);
  EXPECT_EQ(left, Entry(b, b.m_ZhiZuo[0].ZJ, 0, 0));
  EXPECT_FLOAT_EQ(left->fX0 + left->fDx, 6000 + 2100);  // from axis 0
  EXPECT_EQ(right->nIndex, 2);
  EXPECT_FLOAT_EQ(right->fX0, -2100);
  EXPECT_FLOAT_EQ(right->fDx, 2100 + 12000 + 170);
  EXPECT_EQ(right, Entry(b, b.m_ZhiZuo[4].ZJ, 0, 0));
  EXPECT_EQ(right, Entry(b, b.m_Kua[3].ZJShang, 0, 0));
  EXPECT_EQ(mid->nWeiZhi, 1);
  EXPECT_FLOAT_EQ(mid->fX0, 1950);
  EXPECT_EQ(IdProblems(b), "");
}

TEST(LiangSGTModes, ThroughKeepsTheLeftBarsUnlessTheRightAreLarger) {
  Edition2002 ed;
  struct Case {
    const char* right;
    const char* expect;  // support 1's first row after the join
  } cases[] = {{"4D10", "4D10"}, {"2D16", "2D16"}, {"1D18", "4D10"}};
  for (const Case& c : cases) {
    CLiangSGT b = Beam(3);
    SetRow(b.m_ZhiZuo[1].ZJ, 0, "4D10");
    SetRow(b.m_ZhiZuo[2].ZJ, 0, c.right);
    const int modes[] = {-1, 0, -1}, kinds[] = {-1, 0, -1};
    ApplyModes(b, modes, kinds);
    EXPECT_EQ(b.m_ZhiZuo[1].nShangState, 0);
    EXPECT_STREQ(b.m_ZhiZuo[1].ZJ.m_szPaiPJ[0].GetString(), c.expect) << c.right;
    EXPECT_STREQ(b.m_ZhiZuo[2].ZJ.m_szPaiPJ[0].GetString(), c.expect) << c.right;
    const LiangSGT_GangJin* run = Entry(b, b.m_ZhiZuo[1].ZJ, 0, 0);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->nIndex, 1);
    EXPECT_FLOAT_EQ(run->fX0, -2100);
    EXPECT_FLOAT_EQ(run->fDx, 2100 + 6000 + 2100);
    EXPECT_EQ(Entry(b, b.m_Kua[1].ZJShang, 0, 0), run);  // the span shows the run, not erection bars
    EXPECT_EQ(IdProblems(b), "");
  }
}

TEST(LiangSGTModes, ThroughRunIsCarriedOverSpansAlreadyThrough) {
  Edition2002 ed;
  CLiangSGT b = Beam(5);
  SetRow(b.m_ZhiZuo[3].ZJ, 0, "3D22");
  const int modes[] = {-1, 0, 0, -1, -1}, kinds[] = {-1, 0, 0, -1, -1};
  ApplyModes(b, modes, kinds);
  // Support 3's larger bars win over span 2 and are carried on to support 1.
  for (int i = 1; i <= 3; ++i) EXPECT_STREQ(b.m_ZhiZuo[i].ZJ.m_szPaiPJ[0].GetString(), "3D22") << i;
  const LiangSGT_GangJin* run = Entry(b, b.m_ZhiZuo[1].ZJ, 0, 0);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run, Entry(b, b.m_ZhiZuo[3].ZJ, 0, 0));
  EXPECT_EQ(run->nIndex, 1);
  EXPECT_FLOAT_EQ(run->fDx, 2100 + 12000 + 2100);
  EXPECT_STREQ(b.m_ZhiZuo[4].ZJ.m_szPaiPJ[0].GetString(), "2D20+2D16");
  EXPECT_EQ(IdProblems(b), "");
}

TEST(LiangSGTModes, AFirstGroupThinnerThanTheStirrupLegsRunsTheFirstRow) {
  Edition2002 ed;
  CLiangSGT b = Beam(3, CLiangSGT::LIANXU_LIANG, 0, 4);
  const int modes[] = {-1, 0, -1}, kinds[] = {-1, 1, -1};
  ApplyModes(b, modes, kinds);
  EXPECT_EQ(b.m_ZhiZuo[1].nShangState, 2);
  EXPECT_EQ(b.m_ZhiZuo[1].nLaTongKind, 2);
  EXPECT_EQ(b.m_ZhiZuo[1].ZJ.m_Pai[0].m_nBianHao2, b.m_ZhiZuo[2].ZJ.m_Pai[0].m_nBianHao2);
  EXPECT_EQ(IdProblems(b), "");

  CLiangSGT two = Beam(3, CLiangSGT::LIANXU_LIANG, 0, 2);
  ApplyModes(two, modes, kinds);
  EXPECT_EQ(two.m_ZhiZuo[1].nShangState, 1);
  EXPECT_NE(two.m_ZhiZuo[1].ZJ.m_Pai[0].m_nBianHao2, two.m_ZhiZuo[2].ZJ.m_Pai[0].m_nBianHao2);
  EXPECT_EQ(IdProblems(two), "");
}

TEST(LiangSGTModes, LapStatesFollowTheGroupsAgainstTheLegs) {
  Edition2002 ed;
  struct Case {
    const char *left, *right;
    int legs, state, spanState, spacing;
  } cases[] = {
      // The lap zone's stirrups: 5 d of the thinnest lapped bar, at most 100.
      {"2D20", "2D20", 2, -5, 1, 100},
      {"2D20", "2D20", 4, -6, 2, 80},
      {"4D20", "2D20", 4, -3, 2, 80},
      {"2D20", "4D20", 4, -4, 2, 80},
  };
  for (const Case& c : cases) {
    CLiangSGT b = Beam(3, CLiangSGT::LIANXU_LIANG, 0, c.legs);
    SetRow(b.m_ZhiZuo[1].ZJ, 0, c.left, "2D16");
    SetRow(b.m_ZhiZuo[2].ZJ, 0, c.right, "2D16");
    const int modes[] = {-1, -2, -1}, kinds[] = {-1, -1, -1};
    ApplyModes(b, modes, kinds);
    SCOPED_TRACE(std::string(c.left) + " " + c.right + " legs " + std::to_string(c.legs));
    EXPECT_EQ(b.m_ZhiZuo[1].nShangState, c.state);
    EXPECT_EQ(b.m_Kua[1].nKuaShangState, c.spanState);
    // Tied lap of 20 mm: 1150; both ends reach 575 past mid clear span.
    const LiangSGT_GangJin* l = Entry(b, b.m_ZhiZuo[1].ZJ, 0, 0);
    const LiangSGT_GangJin* r = Entry(b, b.m_ZhiZuo[2].ZJ, 0, 0);
    ASSERT_TRUE(l && r);
    EXPECT_FLOAT_EQ(l->fX0 + l->fDx, 200 + 2800 + 575);
    EXPECT_FLOAT_EQ(r->fX0, -(200 + 2800 + 575));
    EXPECT_EQ(b.m_Kua[1].nJiaMiJianJu, c.spacing);
    EXPECT_EQ(IdProblems(b), "");
  }
}

TEST(LiangSGTModes, BackToConstructionRestoresCutOffsAndOneErectionBar) {
  Edition2002 ed;
  CLiangSGT b = Beam(3);
  const int modes[] = {-1, -2, -1}, kinds[] = {-1, -1, -1};
  ApplyModes(b, modes, kinds);
  ASSERT_EQ(b.m_ZhiZuo[1].nShangState, -5);
  const int before = b.m_aGangJin.GetSize();
  EXPECT_EQ(b.SetZJDaJie(1), 0);  // already lapped
  ASSERT_EQ(b.SetZJGouZao(1), 1);
  b.ResetZongJinHao();
  EXPECT_EQ(b.m_ZhiZuo[1].nShangState, -1);
  EXPECT_EQ(b.m_aGangJin.GetSize(), before + 1);
  const LiangSGT_GangJin* l = Entry(b, b.m_ZhiZuo[1].ZJ, 0, 0);
  const LiangSGT_GangJin* r = Entry(b, b.m_ZhiZuo[2].ZJ, 0, 0);
  const LiangSGT_GangJin* e = Entry(b, b.m_Kua[1].ZJShang, 0, 0);
  ASSERT_TRUE(l && r && e);
  EXPECT_FLOAT_EQ(l->fX0 + l->fDx, 2100);
  EXPECT_FLOAT_EQ(r->fX0, -2100);
  EXPECT_EQ(e->nWeiZhi, 1);
  EXPECT_EQ(e->nPai, 1);
  EXPECT_FLOAT_EQ(e->fX0, 1950);
  EXPECT_EQ(IdProblems(b), "");
  EXPECT_EQ(b.SetZJGouZao(1), 0);  // already construction
}

TEST(LiangSGTModes, BadNeighboursAreRefused) {
  CLiangSGT b = Beam(3);
  b.IniZongJinArray();
  const int size = b.m_aGangJin.GetSize();
  EXPECT_EQ(b.ModifyJMShangZJ(0, 2), 0);
  EXPECT_EQ(b.ModifyJMShangZJ(1, 1), 0);
  EXPECT_EQ(b.ModifyJMShangZJ(0, 1), 0);  // span 0 is not through
  EXPECT_EQ(b.m_aGangJin.GetSize(), size);
  // A support without first-row bars has nothing to lap.
  CLiangSGT empty = Beam(3);
  SetRow(empty.m_ZhiZuo[2].ZJ, 0, "");
  empty.m_ZhiZuo[2].ZJ.m_szPaiPJ[0] = "";
  const int modes[] = {-1, -2, -1}, kinds[] = {-1, -1, -1};
  ApplyModes(empty, modes, kinds);
  EXPECT_EQ(empty.m_ZhiZuo[1].nShangState, -1);
  EXPECT_EQ(IdProblems(empty), "");
  // A lap asked of a span already through changes nothing, its stirrup
  // spacing included (there is no lap zone to take one from).
  CLiangSGT through = Beam(3);
  const int all[] = {-1, 0, -1}, kind0[] = {-1, 0, -1};
  ApplyModes(through, all, kind0);
  ASSERT_EQ(through.m_ZhiZuo[1].nShangState, 0);
  through.SetZJDaJie(1);
  through.SetZJDaJieAll(1);
  EXPECT_EQ(through.m_Kua[1].nJiaMiJianJu, 100);
  EXPECT_EQ(through.m_ZhiZuo[1].nShangState, 0);
  // Back to construction needs the left support's first group, also when
  // all its bars run through.
  through.m_ZhiZuo[1].ZJ.m_Pai[0].m_nBianHao1 = 0;
  EXPECT_EQ(through.SetZJGouZao(1), 0);
  EXPECT_EQ(through.m_ZhiZuo[1].nShangState, 0);
}

}  // namespace

namespace {

// Every combination of modes over three spans keeps the list consistent:
// ids in order, every reference naming an entry, every bar of positive
// length, and no entry left that nothing refers to.
TEST(LiangSGTModes, EveryCombinationOfModesKeepsTheListConsistent) {
  using namespace liangsgt_test;
  Edition2002 ed;
  const int modes[5] = {0, 0, 0, -1, -2}, kinds[5] = {0, 1, 2, -1, -1};
  int checked = 0;
  for (int legs : {2, 4})
    for (int a = 0; a < 5; ++a)
      for (int b = 0; b < 5; ++b)
        for (int c = 0; c < 5; ++c) {
          CLiangSGT beam = Beam(3, CLiangSGT::LIANXU_LIANG, 0, legs);
          SetRow(beam.m_ZhiZuo[2].ZJ, 0, "3D22", "2D18");
          const int m[3] = {modes[a], modes[b], modes[c]}, k[3] = {kinds[a], kinds[b], kinds[c]};
          ApplyModes(beam, m, k);
          const std::string what = std::to_string(legs) + " legs, modes " + std::to_string(a) + std::to_string(b) +
                                   std::to_string(c);
          EXPECT_EQ(IdProblems(beam), "") << what;
          int refs = 0;
          beam.ForEachRef([&](int& ref, int, int, int, int) { refs += ref > 0; });
          for (int e = 0; e < beam.m_aGangJin.GetSize(); ++e) {
            EXPECT_GT(beam.m_aGangJin[e].fDx, 0) << what << " entry " << e;
            bool named = false;
            beam.ForEachRef([&](int& ref, int, int, int, int) { named = named || ref == beam.m_aGangJin[e].nId; });
            EXPECT_TRUE(named) << what << " entry " << e;
          }
          EXPECT_GT(beam.GJBianHaoGuiBing(), 0) << what;
          ++checked;
        }
  EXPECT_EQ(checked, 250);
}

}  // namespace
