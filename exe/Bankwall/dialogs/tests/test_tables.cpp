// The general and dimension grids of the building-slope wall dialog: which rows
// each wall family shows, what an edit writes into the wall, and what a fill (as
// showing a page or writing the book does) derives into it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/BankwallTables.h"
#include "mfc/msgbox.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "suite/gui_test.h"

namespace {

// Copies the text into a std::string, so that comparisons go by content and a failing expectation
// prints something readable.
std::string S(const CString& s) { return s.GetString(); }

// The labels of a column, from row 1 down to the grid's row count.
template <class Grid>
std::vector<std::string> Column(Grid& g, int lie) {
  // Rows count from 1. A cell that does not exist is skipped, so the result can be shorter than
  // the row count and a position in it is not a row number.
  std::vector<std::string> out;
  for (int r = 1; r <= g.GetHangNum(); ++r)
    if (g.GetCell(r, lie)) out.push_back(S(g.Text(r, lie)));
  return out;
}

// Looks for the whole label, not a part of it, and returns the first row that has it. Since rows
// count from 1, 0 can only mean that the label is not shown, and the tests use it to assert that a
// row is absent.
template <class Grid>
int RowOf(Grid& g, int lie, const char* label) {
  for (int r = 1; r <= g.GetHangNum(); ++r)
    if (g.GetCell(r, lie) && S(g.Text(r, lie)) == label) return r;
  return 0;
}

// A wall with both grids bound to it. The grids hold pointers to the wall member, which is
// declared first and so is destroyed after them.
template <class T>
struct Grid {
  T wall;
  CWallDimensionTable dim;
  CWallGeneralTable general;
  Grid() {
    // The model must be set before the first fill, because the rows are built from it. After
    // changing a wall field directly, a test has to call ReSetCellData again before it looks at
    // the rows.
    dim.m_pModel = &wall, general.m_pModel = &wall;
    dim.ReSetCellData(), general.ReSetCellData();
  }
};


// Labels stand in columns 1 and 3, and their values to the right of them in columns 2 and 4.
TEST(BankwallDimensionGrid, EachFamilyShowsItsRows) {
  Grid<CJPDTQ_ZhongLi> gravity;
  EXPECT_EQ(Column(gravity.dim, 1),
            (std::vector<std::string>{"墙身高(m)", "墙顶宽(m)", "面坡倾斜坡度(1:m)", "背坡倾斜坡度(1:m)",
                                      "墙底倾斜坡度(m:1)", "采用扩展墙踵台阶"}));
  Grid<CJPDTQ_HengZhong> balance;
  EXPECT_EQ(RowOf(balance.dim, 1, "上墙高(m)"), 4);
  EXPECT_EQ(RowOf(balance.dim, 1, "下墙背坡倾斜坡度(1:m)"), 7);
  // This label is the tail of the one found in row 7. RowOf compares whole texts, so the 0 is not
  // spoiled by that longer label.
  EXPECT_EQ(RowOf(balance.dim, 1, "背坡倾斜坡度(1:m)"), 0);
  Grid<CJPDTQ_XuanBi> cantilever;
  cantilever.wall.m_nJiaYe = 0;
  cantilever.dim.ReSetCellData();
  EXPECT_EQ(Column(cantilever.dim, 3), (std::vector<std::string>{"加腋类型", "采用防滑凸榫"}));
  cantilever.wall.m_nJiaYe = 3;
  cantilever.dim.ReSetCellData();
  // Haunch type 0 left two labels in this block, so type 3 brings four more: 2 + 4 = 6.
  EXPECT_EQ(Column(cantilever.dim, 3).size(), 6u);
  Grid<CJPDTQ_FuBi> counterfort;
  EXPECT_EQ(RowOf(counterfort.dim, 1, "墙趾悬挑长DL(m)"), 3) << "no face or back slope rows";
  // The value cell holds an expression in terms of the clear spacing, not a plain number, so it is
  // compared as text.
  EXPECT_EQ(S(counterfort.dim.Text(RowOf(counterfort.dim, 1, "扶壁两端面板悬挑长(m)"), 2)), "0.35扶壁净距");
  Grid<CJPDTQ_GeGou> lattice;
  EXPECT_EQ(Column(lattice.dim, 1).size(), 11u);
  EXPECT_EQ(Column(lattice.dim, 3).back(), "支座约束");
  Grid<CJPDTQ_PaiZhuang> pile;
  EXPECT_GE(pile.dim.GetHangNum(), 7);
  const int depth = RowOf(pile.dim, 1, "立柱嵌入深度(m)");
  // ASSERT ends the test when the row is missing; asking for the button of row 0 would say nothing
  // about the grid.
  ASSERT_GT(depth, 0);
  EXPECT_EQ(pile.dim.GetButtonID(depth, 2), bankwall::kEmbedmentButton);
}

// Shear key and spread footing exclude each other in the gravity wall's right block.
TEST(BankwallDimensionGrid, ShearKeyAndFootingRows) {
  Grid<CJPDTQ_ZhongLi> g;
  // All three switches are cleared by hand, so the start does not depend on what a new wall holds.
  // With neither key nor footing chosen, both are offered.
  g.wall.m_bTuSun = 0, g.wall.m_bKuoZhanJiChu = 0, g.wall.m_bQiangZhiTaiJie = 0;
  g.dim.ReSetCellData();
  EXPECT_EQ(Column(g.dim, 3).back(), "采用钢筋砼扩展基础");
  const int footing = RowOf(g.dim, 3, "采用钢筋砼扩展基础");
  // New values go in as text. The switch is checked straight after the edit, the derived
  // foundation type after the refill, and rows are looked up again by label because a refill can
  // move or drop them.
  g.dim.DealChangeData(footing, 4, "1");
  EXPECT_EQ(g.wall.m_bKuoZhanJiChu, 1);
  g.dim.ReSetCellData();
  EXPECT_EQ(g.wall.m_nJiChuLeiXing, 1) << "the refill after the edit sets the foundation type";
  EXPECT_EQ(RowOf(g.dim, 3, "采用防滑凸榫"), 0);
  EXPECT_EQ(g.dim.GetButtonID(RowOf(g.dim, 3, "采用钢筋砼扩展基础"), 4), bankwall::kFootingButton);
  g.dim.DealChangeData(RowOf(g.dim, 3, "采用钢筋砼扩展基础"), 4, "0");
  g.dim.ReSetCellData();
  EXPECT_GT(RowOf(g.dim, 3, "采用防滑凸榫"), 0);
  EXPECT_EQ(g.wall.m_nJiChuLeiXing, 0);
  // With the key the base slope is shown but fixed.
  g.dim.DealChangeData(RowOf(g.dim, 3, "采用防滑凸榫"), 4, "1");
  g.dim.ReSetCellData();
  EXPECT_FALSE(g.dim.CanEdit(RowOf(g.dim, 1, "墙底倾斜坡度(m:1)"), 2));
  EXPECT_EQ(RowOf(g.dim, 3, "采用钢筋砼扩展基础"), 0);
}

// The list of column methods depends on the slope kind and on how the slope came about, and a
// stored method that is not on the list is replaced by the fill. Soil with origin 0 keeps method
// 0; rock turns 0 into 4; soil with origin 1 turns 1 into 4; rock keeps 3.
TEST(BankwallDimensionGrid, ColumnMethodsFollowTheSlope) {
  struct Case {
    int kind, origin, stored;
    // shownEntries picks the text to expect: 5 stands for the list that has static equilibrium,
    // and with 3 the text follows from methodAfterFill.
    int shownEntries, methodAfterFill;
  } cases[] = {{JP_TUZHI, 0, 0, 5, 0}, {JP_YANZHI, 0, 0, 3, 4}, {JP_TUZHI, 1, 1, 3, 4}, {JP_YANZHI, 0, 3, 3, 3}};
  for (const Case& c : cases) {
    Grid<CJPDTQ_PaiZhuang> g;
    g.wall.m_nBianPoType = c.kind, g.wall.m_nBianPoChengYin = c.origin, g.wall.m_LiZhu.m_nMethod = c.stored;
    g.dim.ReSetCellData();
    const int row = RowOf(g.dim, 1, "立柱计算方法");
    // ASSERT leaves the whole test function, so a missing row also skips the cases after it.
    ASSERT_GT(row, 0);
    EXPECT_EQ(S(g.dim.Text(row, 2)), c.shownEntries == 5    ? "静力平衡法"
                                     : c.methodAfterFill == 3 ? "连续梁法(弹性支座)"
                                                              : "弹性支点法")
        << c.kind << c.origin;
    EXPECT_EQ(g.wall.m_LiZhu.m_nMethod, c.methodAfterFill) << "the fill stores the method it shows";
  }
  Grid<CJPDTQ_PaiZhuang> g;
  // Five stages are stored first, so that the 0 after the refill can only come from the
  // continuous-beam method clearing them.
  g.wall.m_nGongKuangNum = 5;
  const int row = RowOf(g.dim, 1, "立柱计算方法");
  g.dim.DealChangeData(row, 2, "连续梁法(刚性支座)");
  EXPECT_EQ(g.wall.m_LiZhu.m_nMethod, 2);
  g.dim.ReSetCellData();  // as the page does after an edit
  EXPECT_EQ(g.wall.m_nGongKuangNum, 0);
  EXPECT_EQ(g.wall.m_bKaoLvGongKuang, 0);
}

// Row 1 has the slope kind in column 2 and the grade in column 4; row 2 has the two-step switch in
// column 2. Each block makes its own wall, so nothing carries over from one to the next.
TEST(BankwallGeneralGrid, SlopeKindGradeAndTwoStep) {
  {
    Grid<CJPDTQ_FuBi> g;  // the counterfort wall stands on soil fill
    // The wall is put on rock on purpose: the fill has to bring it back to soil, besides locking
    // the cell.
    g.wall.m_nBianPoType = JP_YANZHI;
    g.general.ReSetCellData();
    EXPECT_FALSE(g.general.CanEdit(1, 2));
    g.general.DealChangeData(1, 4, "一级");
    g.general.ReSetCellData();  // as the page does after an edit
    EXPECT_EQ(g.wall.m_nBianPoType, JP_TUZHI);
    EXPECT_EQ(g.wall.m_nBianPoChengYin, 1);
    EXPECT_FLOAT_EQ(g.wall.m_fZhongYaoXing, 1.1f);
  }
  {
    Grid<CJPDTQ_HengZhong> g;
    g.general.DealChangeData(2, 2, "是");
    EXPECT_EQ(g.wall.m_bErJieZhiPo, 0) << "a balance-weight wall has no two-step slope";
    EXPECT_EQ(g.wall.m_bErJieZhiPoOK, 0);
  }
  {
    Grid<CJPDTQ_ZhongLi> g;
    g.wall.m_bErJieZhiPo = 1;
    // No refill follows, so the edit itself must write the factor and the rock pressure method
    // that go with a rock slope.
    g.general.DealChangeData(1, 2, "岩质边坡");
    EXPECT_FLOAT_EQ(g.wall.m_fZengDaXiShu2, 1.15f);
    EXPECT_EQ(g.wall.m_nYanShiYaLiMethod, 3);
  }
  // Switching on the two-step slope asks one question when the back slope does not have that form.
  // Both answers are tried, and the pressure method becomes the two-step one either way; only the
  // back slope differs.
  for (int reply : {IDYES, IDNO}) {
    Grid<CJPDTQ_ZhongLi> g;  // the default back slope is not a two-step form
    // The recorder has to exist before the edit, since it answers the message box with the given
    // reply and keeps its text.
    suite_test::BoxRecorder a(reply);
    g.general.DealChangeData(2, 2, "是");
    ASSERT_EQ(a.texts.size(), 1u);
    EXPECT_EQ(g.wall.m_nTuYaLiMethod, JP_ERJIE);
    if (reply == IDYES) {
      // Checked with ASSERT because the next lines read segments 1 and 2, counted from 0, which
      // mean something only when there are three.
      ASSERT_EQ(g.wall.m_nPoXianNum, 3);
      EXPECT_FLOAT_EQ(g.wall.m_PoXian[1].m_fDy, 3.0f);
      EXPECT_FLOAT_EQ(g.wall.m_PoXian[2].m_fDx, 10.0f);
    } else {
      EXPECT_EQ(g.wall.m_nPoXianNum, 2);
    }
  }
}

// A fill brings the wall in line with what the grid shows, each time it runs (on a page or in
// the book): one wall state per case, the value the fill must leave.
TEST(BankwallGrids, AFillWritesWhatTheGridDerives) {
  struct Case {
    const char* what;
    // A factory instead of a finished wall: the table can be copied, and each case starts from a
    // new object.
    std::function<std::unique_ptr<CJPDTQ_Base>()> make;
    std::function<void(CJPDTQ_Base&)> set;
    std::function<bool(CJPDTQ_Base&)> holds;
  };
  // The argument serves for its type alone. The outer lambda returns a factory that makes a new
  // wall of that type and hands it over as a base pointer.
  auto make = [](auto proto) { return [] { return std::unique_ptr<CJPDTQ_Base>(new decltype(proto)); }; };
  // A cast to a reference throws std::bad_cast on the wrong family, so a case with mismatched
  // parts fails instead of reading a foreign object.
  auto pile = [](CJPDTQ_Base& w) -> CJPDTQ_PaiZhuang& { return dynamic_cast<CJPDTQ_PaiZhuang&>(w); };
  // Each set leaves the wall in a state that its holds rejects, so a fill that writes nothing
  // fails the case. The float results are compared exactly, which works because the fill is
  // expected to store the same constants, such as 1.1f and 0.25f.
  const Case cases[] = {
      {"a counterfort wall is a soil slope formed by fill", make(CJPDTQ_FuBi{}),
       [](CJPDTQ_Base& w) { w.m_nBianPoType = JP_YANZHI, w.m_nBianPoChengYin = 0; },
       [](CJPDTQ_Base& w) { return w.m_nBianPoType == JP_TUZHI && w.m_nBianPoChengYin == 1; }},
      {"grade one: importance 1.1", make(CJPDTQ_ZhongLi{}), [](CJPDTQ_Base& w) { w.m_nBianPoDengJi = 0, w.m_fZhongYaoXing = 1; },
       [](CJPDTQ_Base& w) { return w.m_fZhongYaoXing == 1.1f; }},
      {"grade three: importance 1.0", make(CJPDTQ_ZhongLi{}), [](CJPDTQ_Base& w) { w.m_nBianPoDengJi = 2, w.m_fZhongYaoXing = 1.1f; },
       [](CJPDTQ_Base& w) { return w.m_fZhongYaoXing == 1.0f; }},
      {"soil slope: distribution ratio 0.25", make(CJPDTQ_PaiZhuang{}),
       [](CJPDTQ_Base& w) { w.m_nBianPoType = JP_TUZHI, w.m_fFenDuanBiLi = 0; }, [](CJPDTQ_Base& w) { return w.m_fFenDuanBiLi == 0.25f; }},
      {"rock slope: distribution ratio 0.2", make(CJPDTQ_PaiZhuang{}),
       [](CJPDTQ_Base& w) { w.m_nBianPoType = JP_YANZHI, w.m_fFenDuanBiLi = 0; }, [](CJPDTQ_Base& w) { return w.m_fFenDuanBiLi == 0.2f; }},
      {"a balance-weight wall has no two-step slope", make(CJPDTQ_HengZhong{}), [](CJPDTQ_Base& w) { w.m_bErJieZhiPo = 1; },
       [](CJPDTQ_Base& w) { return w.m_bErJieZhiPo == 0; }},
      {"no heel step: b3 and h3 are 0", make(CJPDTQ_ZhongLi{}),
       [](CJPDTQ_Base& w) {
         auto& g = dynamic_cast<CJPDTQ_ZhongLi&>(w);
         g.m_bQiangZhongTaiJie = 0, g.m_fB3 = 0.5f, g.m_fH3 = 0.3f;
       },
       [](CJPDTQ_Base& w) {
         auto& g = dynamic_cast<CJPDTQ_ZhongLi&>(w);
         return g.m_fB3 == 0 && g.m_fH3 == 0;
       }},
      {"the footing switch sets the foundation type", make(CJPDTQ_ZhongLi{}),
       [](CJPDTQ_Base& w) {
         auto& g = dynamic_cast<CJPDTQ_ZhongLi&>(w);
         // The key is off because key and footing exclude each other; with it on, the footing
         // switch would not be the one under test.
         g.m_bTuSun = 0, g.m_bKuoZhanJiChu = 1, g.m_nJiChuLeiXing = 0;
       },
       [](CJPDTQ_Base& w) { return w.m_nJiChuLeiXing == 1; }},
      {"the footing switch cleared clears it", make(CJPDTQ_HengZhong{}),
       [](CJPDTQ_Base& w) {
         auto& g = dynamic_cast<CJPDTQ_HengZhong&>(w);
         g.m_bTuSun = 0, g.m_bKuoZhanJiChu = 0, g.m_nJiChuLeiXing = 1;
       },
       [](CJPDTQ_Base& w) { return w.m_nJiChuLeiXing == 0; }},
      {"a cantilever wall has no counterforts", make(CJPDTQ_XuanBi{}),
       [](CJPDTQ_Base& w) {
         auto& c = dynamic_cast<CJPDTQ_XuanBi&>(w);
         c.m_fFuBiJianJu = 3, c.m_fFuBiHou = 0.4f, c.m_fFuBiXuanTiao = 0.2f;
       },
       [](CJPDTQ_Base& w) {
         auto& c = dynamic_cast<CJPDTQ_XuanBi&>(w);
         return c.m_fFuBiJianJu == 0 && c.m_fFuBiHou == 0 && c.m_fFuBiXuanTiao == 0;
       }},
      {"a counterfort wall: vertical stem, one slab height, no haunch", make(CJPDTQ_FuBi{}),
       [](CJPDTQ_Base& w) {
         auto& c = dynamic_cast<CJPDTQ_FuBi&>(w);
         // The three slab heights differ (0.6, 0.7, 0.8), so the result 0.6 in both others shows
         // that m_fDH is the source of the copy.
         c.m_fMianN = 0.1f, c.m_fBeiN1 = 0.2f, c.m_fDH = 0.6f, c.m_fDH1 = 0.7f, c.m_fDH2 = 0.8f, c.m_nJiaYe = 3;
       },
       [](CJPDTQ_Base& w) {
         auto& c = dynamic_cast<CJPDTQ_FuBi&>(w);
         return c.m_fMianN == 0 && c.m_fBeiN1 == 0 && c.m_fDH1 == 0.6f && c.m_fDH2 == 0.6f && c.m_nJiaYe == 0;
       }},
      {"a rock slope's column takes the elastic-support method for static equilibrium", make(CJPDTQ_PaiZhuang{}),
       [=](CJPDTQ_Base& w) { w.m_nBianPoType = JP_YANZHI, pile(w).m_LiZhu.m_nMethod = 0; },
       [=](CJPDTQ_Base& w) { return pile(w).m_LiZhu.m_nMethod == 4; }},
      {"static equilibrium: excavation stages and Rankine pressure", make(CJPDTQ_PaiZhuang{}),
       [=](CJPDTQ_Base& w) {
         // Soil with origin 0 is the combination in which method 0 stays on offer; otherwise the
         // fill would replace the method before its consequences could be seen.
         w.m_nBianPoType = JP_TUZHI, w.m_nBianPoChengYin = 0, w.m_nTuYaLiMethod = JP_KULUN;
         pile(w).m_LiZhu.m_nMethod = 0, pile(w).m_bKaoLvGongKuang = 0;
       },
       [=](CJPDTQ_Base& w) { return pile(w).m_bKaoLvGongKuang == 1 && w.m_nTuYaLiMethod == JP_LANGKEN; }},
      {"continuous beam: no excavation stages", make(CJPDTQ_BanLei{}),
       [](CJPDTQ_Base& w) {
         auto& b = dynamic_cast<CJPDTQ_BanLei&>(w);
         b.m_LiZhu.m_nMethod = 3, b.m_bKaoLvGongKuang = 1, b.m_nGongKuangNum = 5;
       },
       [](CJPDTQ_Base& w) {
         auto& b = dynamic_cast<CJPDTQ_BanLei&>(w);
         return b.m_bKaoLvGongKuang == 0 && b.m_nGongKuangNum == 0;
       }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CJPDTQ_Base> w = c.make();
    c.set(*w);
    CWallGeneralTable general;
    CWallDimensionTable dim;
    general.m_pModel = w.get(), dim.m_pModel = w.get();
    // General grid first, then dimensions, the order in which WriteInputEcho fills them. The check
    // comes after both, so a case does not tell which of the two grids wrote the value.
    general.ReSetCellData(), dim.ReSetCellData();
    EXPECT_TRUE(c.holds(*w)) << c.what;
  }
}

TEST(BankwallGrids, ColumnPositionsAreBounded) {
  CWallDimensionTable d;
  // The first request is too large and comes back as 180; the second is too small and comes back
  // as 120.
  d.SetLiePos(300, 100);
  EXPECT_EQ(d.m_nLiePos1, 180);
  EXPECT_EQ(d.m_nLiePos2, 120);
  // The general grid keeps none of the host's positions: its columns stay where its fill puts them.
  CJPDTQ_ZhongLi wall;
  CWallGeneralTable g;
  g.m_pModel = &wall;
  g.SetLiePos(300, 100);
  g.ReSetCellData();
  // These left edges make columns of 140, 80 and 140, and the needed width of 440 leaves 440 - 360
  // = 80 for the fourth. The requested 300 and 100 appear nowhere.
  const int lefts[] = {0, 140, 220, 360};
  for (int lie = 1; lie <= 4; ++lie) EXPECT_EQ(g.GetHangLieRect(1, lie).left, lefts[lie - 1]) << lie;
  EXPECT_EQ(g.GetNeedWidth(), 440);
}

}  // namespace

namespace {

TEST(BankwallMaterialGrid, RowsFollowTheMaterialAndTheFamily) {
  CJPDTQ_ZhongLi g;
  CWallMaterialTable m;
  m.m_pModel = &g;
  // Three rows without a shear key and four with one; after the change to plain concrete two
  // remain, although the key is still on.
  g.m_nCaiLiao = 0, g.m_bTuSun = 0;
  m.ReSetCellData();
  EXPECT_EQ(m.GetHangNum(), 3);
  EXPECT_EQ(RowOf(m, 1, "弯曲抗拉强度设计值(MPa)"), 0);
  g.m_bTuSun = 1;
  m.ReSetCellData();
  EXPECT_EQ(m.GetHangNum(), 4);
  m.DealChangeData(1, 2, "素混凝土");
  m.ReSetCellData();
  EXPECT_EQ(m.GetHangNum(), 2);
  EXPECT_EQ(S(m.Text(2, 1)), "砼强度等级");
  EXPECT_EQ(S(m.Text(2, 3)), "受剪验算是否考虑轴力");
  m.DealChangeData(2, 4, "是");
  m.ReSetCellData();  // as the page refills its grids after an edit
  EXPECT_FLOAT_EQ(g.m_fZhouLiXiShu, 0.07f);

  CJPDTQ_FuBi fb;
  CJPDTQ_XuanBi xb;
  CWallMaterialTable mf, mx;
  mf.m_pModel = &fb, mx.m_pModel = &xb;
  mf.ReSetCellData(), mx.ReSetCellData();
  // The counterfort wall has a stirrup grade in the left cell of row 3, which pushes as(mm) to the
  // right block. Code that edits as(mm) cannot assume one fixed cell for both walls.
  EXPECT_EQ(S(mf.Text(3, 1)), "抗剪腹筋级别");
  EXPECT_EQ(S(mf.Text(3, 3)), "as(mm)");
  EXPECT_EQ(S(mx.Text(3, 1)), "as(mm)");
  mx.DealChangeData(1, 2, "24");
  mx.ReSetCellData();
  EXPECT_FLOAT_EQ(xb.m_fQiTi_Gama, 24.0f) << "the wall's unit weight is the common one";
}

// A cantilever-family wall read with the crack-width check switched on does not
// keep it: the program has no place to switch it, so no calculation may use it.
TEST(BankwallMaterialGrid, CantileverWallsLeaveTheCrackWidthCheckOff) {
  CJPDTQ_XuanBi xb;
  CJPDTQ_FuBi fb;
  // The casts give both elements one pointer type, without which the type of the braced list could
  // not be deduced.
  for (CJPDTQ_XuanBi_Base* w : {static_cast<CJPDTQ_XuanBi_Base*>(&xb), static_cast<CJPDTQ_XuanBi_Base*>(&fb)}) {
    w->m_nFlagC = 1;
    bankwall::FillWritingGrids(*w);
    EXPECT_EQ(w->m_nFlagC, 0) << "type " << w->m_nType;
    // Switched on again because the fill has just cleared it. The last check covers the fill and
    // the edit together.
    w->m_nFlagC = 1;
    CWallMaterialTable m;
    m.m_pModel = w;
    m.ReSetCellData();
    m.DealChangeData(2, 4, "22");
    EXPECT_EQ(w->m_nFlagC, 0) << "after an edit of the material grid, type " << w->m_nType;
  }
}

TEST(BankwallMaterialGrid, PlatesOfTheAnchoredWalls) {
  CJPDTQ_PaiZhuang pile;
  CWallMaterialTable m;
  CWallPlateTable p;
  m.m_pModel = &pile, p.m_pModel = &pile;
  // Without plates the material grid keeps a single row and the plate grid is empty, so the pair
  // is checked in that state first.
  pile.m_Ban.m_bHaveBan = 0;
  m.ReSetCellData(), p.ReSetCellData();
  EXPECT_EQ(m.GetHangNum(), 1);
  EXPECT_EQ(p.GetHangNum(), 0);
  pile.m_Ban.m_bHaveBan = 1, pile.m_Ban.m_nBanMoXing = 1;
  m.ReSetCellData();
  EXPECT_GT(RowOf(m, 1, "板分段长度(m)"), 0) << "the pile-row wall's model 1 is not an arch";
  EXPECT_EQ(RowOf(m, 1, "拱脚约束"), 0);
  const int kinds = RowOf(m, 1, "板种类数");
  ASSERT_GT(kinds, 0);
  EXPECT_EQ(m.GetCell(kinds, 2)->GetSelectList().size(), 5u) << "the kinds a wall may have are offered";

  CJPDTQ_BanLei rib;
  rib.m_Ban.m_bHaveBan = 1, rib.m_Ban.m_nBanMoXing = 1, rib.m_Ban.m_nBanTypeNum = 2;
  // The same two grids are bound to another wall; their rows follow the new model only after the
  // refill below.
  m.m_pModel = &rib, p.m_pModel = &rib;
  m.ReSetCellData(), p.ReSetCellData();
  EXPECT_GT(RowOf(m, 1, "拱脚约束"), 0);
  EXPECT_GT(RowOf(m, 1, "板搭接长度(m)"), 0);
  EXPECT_EQ(p.GetHangNum(), 2);
  EXPECT_EQ(S(p.GetTitle(4)), "板矢高(m)");
  EXPECT_EQ(p.m_nTitleHeight, 30) << "the titles of the plate kinds are one line high";
  // Row 2 of the grid is the plate kind at index 1. The 0 is not taken over: the count reads 7
  // afterwards.
  p.DealChangeData(2, 5, "0");
  EXPECT_EQ(rib.m_Ban.m_BanType[1].m_nNum, 7) << "at least one block";

  CJPDTQ_GeGou lattice;
  lattice.m_Ban.m_bHaveBan = 1, lattice.m_Ban.m_nBanTypeNum = 3;
  m.m_pModel = &lattice;
  m.ReSetCellData();
  EXPECT_EQ(RowOf(m, 1, "板种类数"), 0);
  EXPECT_GT(RowOf(m, 1, "板厚(mm)"), 0);
  // The wall has three kinds stored, but the lattice grid offers no row for their number;
  // answering yes in row 1 brings them down to one, 1.0 wide.
  m.DealChangeData(1, 2, "是");
  EXPECT_EQ(lattice.m_Ban.m_nBanTypeNum, 1);
  EXPECT_FLOAT_EQ(lattice.m_Ban.m_BanType[0].m_fKuan, 1.0f);
}

TEST(BankwallMaterialGrid, FootingGridHasItsTenRows) {
  CJPDTQ_ZhongLi g;
  CWallFootingTable f;
  f.m_pModel = &g;
  f.ReSetCellData();
  EXPECT_EQ(f.GetHangNum(), 10);
  EXPECT_EQ(S(f.Text(10, 1)), "钢筋合力点到外皮距离(mm)");
  // The choice is entered by its text, and the wall stores it as a flag.
  f.DealChangeData(1, 2, "基础底面");
  EXPECT_EQ(g.m_bJiChuDiQiSuan, 1);
}

}  // namespace
