// The slope geometry and count grids, driven without a window: typed values
// reach the data, out-of-range values are refused, derived columns follow,
// and a count change asks the page to refresh its other grids.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalOptionLists.h"
#include "slopemodel/SlipcalQingXie.h"
#include "tables/SlopeCountTables.h"

namespace {

// Each grid test builds a data object with its default values, points the grid's m_pData at it,
// fills the grid with ReSetCellData and types through DealChangeData. It then checks the data
// fields, cell texts, tips or reactions. Grid rows and columns count from 1 but the data arrays
// from 0, so typing in row 2 changes element 1. The option list test at the end needs neither grid
// nor QApplication.
std::string Text(CEasyTableWnd& t, int hang, int lie) { return std::string(t.GetHangLieString(hang, lie)); }

// Whether the cell asks the page to refresh with the given wParam.
bool RefreshesWith(const CEasyTableWnd& t, int hang, int lie, int wparam) {
  const CETCell* c = t.GetCell(hang, lie);
  // A missing cell counts as no refresh, so the caller's expectation fails instead of the test
  // crashing.
  if (!c) return false;
  for (const ETReact& r : c->GetReacts())
    if (r.kind == 5 && r.a == static_cast<int>(WM_INPUT_CHANGED) && r.b == wparam) return true;
  return false;
}

class SlopeTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // QApplication keeps a reference to argc and uses argv for its whole life, so these must
    // outlive this function.
    static int argc = 1;
    static char name[] = "slipcal_tables";
    static char* argv[] = {name, nullptr};
    // A process may hold one QApplication only; the second suite built on this fixture finds the
    // first one's instance and reuses it.
    if (!QApplication::instance()) static QApplication app(argc, argv);
  }
};

struct CountCase {
  const char* name;
  const char* typed;
  int stored;  // -1: refused, the count stays
};

class SegmentCount : public SlopeTables, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SegmentCount, TypedCountIsStoredOrRefused) {
  CSlipcalData_DengHou d;
  CTabPoMianXianShu t;
  t.m_pData = &d;
  t.ReSetCellData();
  t.DealChangeData(1, 2, GetParam().typed);
  // A refused entry leaves the 2 segments that fresh data starts with.
  EXPECT_EQ(d.m_nPoXianShu, GetParam().stored < 0 ? 2 : GetParam().stored);
  // A second grid on the same data shows that the stored count, refused or not, decides the number
  // of rows.
  CTabPoMianXian rows;
  rows.m_pData = &d;
  rows.ReSetCellData();
  EXPECT_EQ(rows.GetHangNum(), d.m_nPoXianShu);
}

// 100 is the largest count taken; 101 and 0 fall just outside the range.
const CountCase kCounts[] = {{"Ten", "10", 10}, {"Hundred", "100", 100}, {"TooMany", "101", -1}, {"Zero", "0", -1}};
INSTANTIATE_TEST_SUITE_P(Cases, SegmentCount, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlopeTables, SegmentRowsShowLengthAndAngleAndRefuseNegativeRun) {
  CSlipcalData_DengHou d;
  CTabPoMianXian t;
  t.m_pData = &d;
  t.ReSetCellData();
  t.DealChangeData(1, 2, "3");
  t.DealChangeData(1, 3, "4");
  // Run 3 and rise 4 give length sqrt(9 + 16) = 5 and angle atan(4/3) = 53.130 degrees.
  EXPECT_EQ(Text(t, 1, 4), "5.000");
  EXPECT_EQ(Text(t, 1, 5), "53.130");
  // A segment may fall, so a negative rise is stored; a negative run is refused and the old 10
  // stays.
  t.DealChangeData(2, 3, "-2");
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_fDy, -2.0f);
  t.DealChangeData(2, 2, "-1");
  EXPECT_FLOAT_EQ(d.m_PoXian[1].m_fDx, 10.0f);
  t.DealChangeData(1, 6, "11");
  EXPECT_EQ(d.m_PoXian[0].m_nChaoZaiShu, 0);
  t.DealChangeData(1, 6, "3");
  EXPECT_EQ(d.m_PoXian[0].m_nChaoZaiShu, 3);
  EXPECT_TRUE(RefreshesWith(t, 1, 6, 2));
  EXPECT_EQ(std::string(t.GetHangLieTiShi(1, 2)), "要求此值 >= 0.0");
  EXPECT_EQ(std::string(t.GetHangLieTiShi(1, 9)), "无定义");
  EXPECT_EQ(std::string(t.GetHangLieTiShi(5, 2)), "");
}

TEST_F(SlopeTables, PolylineSlipSurfaceStartsAndEndsOnTheGround) {
  CSlipcalData_DengHou d;
  d.m_nHuaMian = 2;
  CTabHuaMianXiaHuaLi t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(t.GetCell(1, 2)->GetState(), 1);
  t.DealChangeData(2, 2, "-2");
  EXPECT_FLOAT_EQ(d.m_fHuaMianY0, 0.0f);
  // Summing the segment steps from the start point gives the surface's end, which must lie on the
  // ground line at that x.
  float x = d.m_fHuaMianX0, y = d.m_fHuaMianY0;
  for (int i = 0; i < d.m_nHuaMianXianShu; ++i) {
    x += d.m_HuaMianXian[i].m_fDx;
    y += d.m_HuaMianXian[i].m_fDy;
  }
  EXPECT_NEAR(y, d.Get_XsY(x, 0), 1e-4f);

  // With the residual force the surface is the user's: nothing moves.
  CSlipcalData_DengHou r;
  r.m_nMuBiao = 1;
  CTabHuaMianXiaHuaLi tr;
  tr.m_pData = &r;
  tr.ReSetCellData();
  // Read before the edit, to show that typing a start height does not adjust this segment's rise.
  const float dy = r.m_HuaMianXian[4].m_fDy;
  tr.DealChangeData(2, 2, "3");
  EXPECT_FLOAT_EQ(r.m_fHuaMianY0, 0.0f);
  EXPECT_FLOAT_EQ(r.m_HuaMianXian[4].m_fDy, dy);

  // A circular slip surface in the safety-factor target: locked.
  CSlipcalData_DengHou c;
  CTabHuaMianXiaHuaLi tc;
  tc.m_pData = &c;
  tc.ReSetCellData();
  EXPECT_EQ(tc.GetCell(1, 2)->GetState(), 2);
}

TEST_F(SlopeTables, LayerAndRegionCountsKeepTheirTablesBounds) {
  CSlipcalData_DengHou u;
  CTabTuCengShu tu;
  tu.m_pData = &u;
  tu.ReSetCellData();
  tu.DealChangeData(1, 2, "51");
  EXPECT_EQ(u.m_nShangCengShu, 1);
  tu.DealChangeData(2, 2, "5");
  EXPECT_EQ(u.m_nXiaCengShu, 5);

  CSlipcalData_QingXie q;
  CTabTuCengShu_QingXie tq;
  tq.m_pData = &q;
  tq.ReSetCellData();
  tq.DealChangeData(1, 2, "7");
  EXPECT_EQ(q.m_nShangQingXieShu, 7);

  CSlipcalData_FuZa f;
  CTabQuYuShu tf;
  tf.m_pData = &f;
  tf.ReSetCellData();
  tf.DealChangeData(1, 2, "201");
  EXPECT_EQ(f.m_nJieDianShu, 7);
  // Zero is a valid count here, unlike the layer count below, which refuses both 101 and 0 and
  // stays at 5.
  tf.DealChangeData(1, 2, "0");
  EXPECT_EQ(f.m_nJieDianShu, 0);
  tf.DealChangeData(2, 2, "101");
  tf.DealChangeData(2, 2, "0");
  EXPECT_EQ(f.m_nTuCengShu, 5);
  EXPECT_TRUE(RefreshesWith(tf, 1, 2, 1));
  EXPECT_TRUE(RefreshesWith(tf, 2, 2, 1));
  EXPECT_EQ(std::string(tf.GetHangLieTiShi(9, 2)), "无定义");
}

TEST(SlopeOptionLists, ValueListsMapEntriesToStoredCodes) {
  // Polyline methods are offered in another order than their codes.
  EXPECT_EQ(OptionIndexOfValue(G_strZheXianFangFaZhi, 4, 0), 2);
  EXPECT_STREQ(G_strZheXianFangFa[2], "摩根斯顿—普赖斯法");
  EXPECT_STREQ(G_strZheXianFangFaZhi[0], "2");
  EXPECT_EQ(OptionIndexOfValue(G_strTiaoJianLiHanShuZhi, 2, 2), 1);
  EXPECT_STREQ(G_strMaoGanLeiXing[OptionIndexOfValue(G_strMaoGanLeiXingZhi, 2, 2)], "锚索");
  // A code not in the list yields -1, which must not be used to index the labels.
  EXPECT_EQ(OptionIndexOfValue(G_strMaoGanLeiXingZhi, 2, 0), -1);
}

}  // namespace
