// The pages and grids of the construction drawings: required areas in the
// drawing's grade, the plate bars taken from the analysis, the wall's slab
// grid, the pile's bar-row schemes, the bar-kind list and the bar layout.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "capz/CutSteelProcessDlg.h"
#include "capz/SgtDlg.h"
#include "capz/SgtTables.h"
#include "capz/exports.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "pilex/capdesign.h"
#include "pilex/capdesign_jisuan.h"
#include "pilex/sgt_blocks.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"
#include "suite/wmf_fixture.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

// Puts the global edition back after each test, since the strengths and so the expected areas
// depend on it.
class Edition : public ::testing::Test {
 protected:
  void TearDown() override { G_guifan = edition; }
  int edition = G_guifan;
};

// Required areas shown in the drawing's grade, by the edition's strengths.
struct AreaCase {
  // The grades are indices into the edition's table of bar grades, so the same index can mean
  // another strength under another edition.
  int edition, analysis, drawing;
  float expected;  // for 1000 mm² of the analysis grade
};
// The area scales by the analysis strength over the drawing strength. The first row gives 1000 x
// 300 / 360 = 833.3 mm², the second 1333.3, and the third 1714.3 because the older edition's grade
// 1 carries 210.
const AreaCase kAreas[] = {
    {2010, 2, 3, 1000 * 300.0f / 360},  // a stronger drawing grade needs less
    {2010, 3, 1, 1000 * 360.0f / 270},  // HPB300 carries 270, not 210
    {2002, 3, 1, 1000 * 360.0f / 210},  // HPB235 of the older code
    {2010, 3, 3, 1000},
    {2010, 0, 3, 1000 * 270.0f / 360},  // below the table: its first grade
};
class RequiredArea : public Edition, public ::testing::WithParamInterface<AreaCase> {};
TEST_P(RequiredArea, FollowsTheEditionsStrengths) {
  const AreaCase c = GetParam();
  G_guifan = c.edition;
  EXPECT_NEAR(capz::HuanSuanAs(c.analysis, c.drawing, 1000), c.expected, 0.01f);
}
INSTANTIATE_TEST_SUITE_P(Cases, RequiredArea, ::testing::ValuesIn(kAreas));

// The drawing set lays the bars out for the area the page asks for, in every
// pair of the edition's grades (HRB500 too), so a layout it chose is never shown short.
TEST_F(Edition, TheSetConvertsAsThePageAsks) {
  // Two functions convert areas, one for the drawing set and one for the pages. They must agree
  // for all 64 pairs of grades in each edition; a change to one needs the same change in the
  // other.
  for (int edition : {2010, 2002}) {
    G_guifan = edition;
    for (int analysis = 1; analysis <= 8; ++analysis)
      for (int drawing = 1; drawing <= 8; ++drawing)
        EXPECT_NEAR(pilex::SgtNewArea(drawing, analysis, 1000), capz::HuanSuanAs(analysis, drawing, 1000), 0.01f)
            << edition << " " << analysis << " " << drawing;
  }
}

// The cell reads provided[required]. The required 3600 of grade 2 becomes 3600 x 300 / 360 = 3000
// in grade 3, and the provided 0 falls short of it, hence the red.
TEST_F(Edition, TheSideSchemeShowsTheRequiredAreaInItsGradeAndRedWhenShort) {
  G_guifan = 2010;
  CCapdesignData m;
  m.m_Zhuang.m_nZhuJinDj = 2;
  m.m_Zhuang.m_fAsXu[0] = 3600;
  CZM_SGT_Zhuang z;
  z.m_pData = &m;
  z.m_sdBei.m_nGrade = 3;
  z.m_arrSteel.clear();  // no bar of the scheme is known: nothing provided
  CSgtZhuangFangAnTableWnd t;
  t.m_pData = &z;
  // Builds the cells from the data; the text and the colour are read after it.
  t.ReSetCellData();
  EXPECT_EQ(S(t.Text(1, 2)), "实配[计算]面积(mm^2~)： 0[3000]");
  EXPECT_EQ(t.GetHangLieTextColor(1, 2), RGB(255, 0, 0));
}

// The provided area stays the same while the required one follows the chosen grade.
TEST_F(Edition, ARoundPilesStrongerMainBarsNeedLessArea) {
  G_guifan = 2010;
  CCapdesignData m;
  m.m_Zhuang.m_nJieMian = 0;
  m.m_Zhuang.m_nZhuJinDj = 2;
  m.m_Zhuang.m_fAsXu[0] = 3600;
  CZM_SGT_Zhuang z;
  z.m_pData = &m;
  // 12 bars of 25 mm: 12 x 490.87 = 5890 mm².
  std::snprintf(z.m_szZhuJin, sizeof z.m_szZhuJin, "%s", "12E25");
  CSgtZhuangXuanJinTableWnd t;
  t.m_pData = &z;
  // Grade 2 is the analysis grade, so 3600 stands; grade 3 needs 3600 x 300 / 360 = 3000.
  for (const auto& [grade, text] : {std::pair{2, "5890[3600]"}, std::pair{3, "5890[3000]"}}) {
    z.m_nJiBie_ZhuJin = grade;
    t.ReSetCellData();
    EXPECT_EQ(S(t.Text(1, 4)), text);
  }
}

// Main bars of each plate kind: trunc(As / bar area + 1).
struct SeedCase {
  int d;
  float as;
  int bars;
};
// A 20 mm bar has 314.16 mm²: 1000 / 314.16 + 1 = 4.18 gives 4 bars, 900 gives 3.86 and so 3, and
// no area at all still gives 1. A 25 mm bar has 490.87 mm²: 2.04 + 1 gives 3.
const SeedCase kSeeds[] = {{20, 1000, 4}, {20, 900, 3}, {20, 0, 1}, {25, 1000, 3}};
class PlateSeed : public ::testing::TestWithParam<SeedCase> {};
TEST_P(PlateSeed, BarsFromTheAnalysisArea) {
  const SeedCase c = GetParam();
  CCapdesignData m;
  m.m_Ban.m_nXuanJinD = c.d;
  // The number of kinds tells the seeding how many records to fill, so it is set along with the
  // area.
  m.m_Ban.m_nKindNum = 1;
  m.m_Ban.m_Kind[0].m_fAs = c.as;
  CZM_SGT_BanData b;
  capz::SeedPlateBars(m, b);
  EXPECT_EQ(b.m_OneBan[0].m_nZjGenShu, c.bars);
  EXPECT_EQ(b.m_OneBan[0].m_nZjZhiJing, c.d);
}
INSTANTIATE_TEST_SUITE_P(Cases, PlateSeed, ::testing::ValuesIn(kSeeds));

TEST(PlateBars, ThreeKindsSeedThreeRecordsAndShowThreeColumns) {
  CCapdesignData m;
  m.m_Ban.m_nXuanJinD = 20;
  m.m_Ban.m_nKindNum = 3;
  for (int i = 0; i < 3; ++i) m.m_Ban.m_Kind[i].m_fAs = 1000;
  CZM_SGT_BanData b;
  // A marker in the record after the last kind: with three kinds, seeding must leave the fourth
  // record as it was.
  b.m_OneBan[3].m_nZjGenShu = 7;
  capz::SeedPlateBars(m, b);
  EXPECT_EQ(b.m_OneBan[2].m_nZjGenShu, 4);
  EXPECT_EQ(b.m_OneBan[3].m_nZjGenShu, 7);
  CSgtBanGangJinTableWnd t;
  t.m_pModel = &m;
  t.m_pData = &b;
  t.ReSetCellData();
  // The kinds start at column 2, after the row labels, so three of them fill columns 2 to 4 and
  // column 5 stays empty.
  EXPECT_EQ(S(t.Text(1, 2)), "第1类板");
  EXPECT_EQ(S(t.Text(1, 4)), "第3类板");
  EXPECT_EQ(S(t.Text(1, 5)), "");
  // Four bars of 20 mm provide 4 x 314.16 = 1256.6, shown rounded as 1257, against the 1000
  // required.
  EXPECT_EQ(S(t.Text(4, 2)), "1257[1000]");
}

TEST(PlateSettings, TheFirstKindsCoversHoldForAll) {
  CCapdesignData m;
  CZM_SGT_BanData b;
  CSgtBanCanShuTableWnd t;
  t.m_pModel = &m;
  t.m_pData = &b;
  t.ReSetCellData();
  // Plays an edit in the first kind's column. The row is found by its label, so the test does not
  // hang on the row order.
  t.DealChangeData(t.FindRow("上下保护层厚度(mm)"), 2, "60");
  t.ReSetCellData();
  // The edit was made for the first kind, yet the fifth record has it too.
  EXPECT_FLOAT_EQ(b.m_OneBan[4].m_fBhcSX, 60);
  EXPECT_EQ(S(t.Text(4, 2)), "HRB335");
}

// The plate sheets' two fine scales: shown to five places, a scale below 1:1 refused.
TEST(PlateScales, TwoFineScalesOfWhichNoneBelowOne) {
  CCapdesignData m;
  CZM_SGT_BanData b;
  CSgtBanBiLiTableWnd t;
  t.m_pModel = &m;
  t.m_pData = &b;
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 2);
  EXPECT_EQ(S(t.Text(1, 1)), "钢筋布置图绘制比例");
  EXPECT_EQ(S(t.Text(2, 1)), "示意图绘制比例");
  t.DealChangeData(1, 2, "12.5");
  t.DealChangeData(2, 2, "0.5");
  // Rebuilds the cells from the data, so the text checked below is the stored scale and not the
  // typed one.
  t.ReSetCellData();
  EXPECT_EQ(S(t.Text(1, 2)), "12.50000");
  EXPECT_FLOAT_EQ(b.m_fBiLi_BuZhi, 12.5f);
  EXPECT_FLOAT_EQ(b.m_fBiLi_ChiCun, 25) << "below 1:1 is refused; the scale stays";
}

TEST(WallSheet, TheSlabRowsFollowTheFoundationAndTheBarArea) {
  CCapdesignData m;
  CZM_SGT_Qiang q;
  // One grid class serves both tables: m_nType left at its default gives the scales, 1 the slab
  // bars. Both work on the same model and wall data.
  CSgtQiangTableWnd scales, slab;
  scales.m_pModel = slab.m_pModel = &m;
  scales.m_pData = slab.m_pData = &q;
  slab.m_nType = 1;
  for (int base : {0, 1}) {
    m.m_Qiang.m_nJiChu = base;
    scales.ReSetCellData();
    // A wall with m_nJiChu at 0 has a single row; at 1 five more are added.
    EXPECT_EQ(scales.GetHangNum(), base ? 6 : 1);
  }
  q.m_nHengJinZhiJing = 25;
  q.m_nHengJinJianJu = 200;
  m.m_Qiang.m_fBanAs = 2000;
  slab.ReSetCellData();
  // Bars of 25 mm every 200 mm: 490.87 x 1000 / 200 = 2454 mm² per metre, against the required
  // 2000.
  EXPECT_EQ(S(slab.Text(5, 2)), "2454[2000]");
}

TEST(CutOffRules, FewerThanTwoFullLengthBarsAreRefused) {
  suite_test::BoxRecorder boxes;
  CZM_SGT_Zhuang z;
  CSgtZhuangJieJinTableWnd t;
  t.m_pData = &z;
  t.ReSetCellData();
  t.DealChangeData(3, 2, "1");
  // The refused entry leaves the stored 2 in place and raises one message. Column 2 belongs to
  // m_optBei, column 4 to m_optMian, and each keeps its own minimum.
  EXPECT_EQ(z.m_optBei.m_nMinGenShu, 2);
  EXPECT_EQ(boxes.texts.size(), 1u);
  t.DealChangeData(3, 4, "5");
  EXPECT_EQ(z.m_optMian.m_nMinGenShu, 5);
}

// Each column of the stirrup, bar-kind and round-pile bar tables carries its own title.
TEST(PileBarTables, EveryColumnHasItsTitle) {
  CCapdesignData m;
  CZM_SGT_Zhuang z;
  z.m_pData = &m;
  // Gives the bar-kind table one record to show.
  z.m_arrSteel.resize(1);
  CSgtZhuangKangJianTableWnd shear;
  CSgtZhuGangJinTableWnd kinds;
  CSgtZhuangXuanJinTableWnd round;
  shear.m_pData = kinds.m_pData = round.m_pData = &z;
  shear.ReSetCellData();
  kinds.ReSetCellData();
  round.ReSetCellData();
  const std::vector<std::string> shearTitles = {"选筋类型", "实配钢筋", "实配[计算]\n面积(mm^2~)"};
  const std::vector<std::string> kindTitles = {"编号", "级别\n(mm)", "直径\n(mm)", "长度\n(mm)", "到桩顶距离\n(mm)"};
  const std::vector<std::string> roundTitles = {"选筋类型", "级别", "实配钢筋", "实配[计算]面积\n(mm^2~)"};
  // The column counts are asserted first, so the loops below do not ask for a title that is not
  // there. Columns count from 1, the expected titles from 0.
  ASSERT_EQ(shear.GetLieNum(), 3);
  ASSERT_EQ(kinds.GetLieNum(), 5);
  ASSERT_EQ(round.GetLieNum(), 4);
  for (int col = 1; col <= 3; ++col) EXPECT_EQ(S(shear.GetTitle(col)), shearTitles[col - 1]) << col;
  for (int col = 1; col <= 5; ++col) EXPECT_EQ(S(kinds.GetTitle(col)), kindTitles[col - 1]) << col;
  for (int col = 1; col <= 4; ++col) EXPECT_EQ(S(round.GetTitle(col)), roundTitles[col - 1]) << col;
}

TEST(AnchorBlock, AStarredSpacingListIsRefusedAndThePreviousTextComesBack) {
  suite_test::BoxRecorder boxes;
  CZM_SGT_MaoSuo m;
  CSgtMaoDunTableWnd t;
  t.m_pData = &m;
  // Notes the present texts as the ones to fall back on; the refusal below puts this text back.
  t.TakeLastValid();
  t.ReSetCellData();
  // The star is neither a digit nor a comma, so the whole list is refused and not expanded to
  // 60,60,60,160.
  t.DealChangeData(7, 2, "60,2*60,160");
  EXPECT_EQ(S(m.m_strJianjuL1), "60,60,160,60,60");
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"输入字符串中有非法字符!\n只能输入0-9、逗号!\n"});
  t.DealChangeData(7, 2, "70,160,70");
  t.ReSetCellData();  // the accepted text is the one kept
  EXPECT_EQ(S(m.m_strJianjuL1), "70,160,70");
  EXPECT_EQ(S(t.Text(8, 1)), "锚墩网片钢筋L2向间距(mm)");
}

// ---- the dialog --------------------------------------------------------------

class SgtPages : public Edition {
 protected:
  // The edition is set before the model is built and before any test calculates, so analysis and
  // pages share the 2010 strengths.
  void SetUp() override {
    G_guifan = 2010;
    model = std::make_unique<CCapdesignData>();
    model->SetFileName("ZM");
    G_strWorkPath = work.Folder().c_str();
  }
  void TearDown() override {
    SetModalHook(nullptr);
    // This override replaces the base one, so the base has to be called by name; otherwise
    // G_guifan would stay at 2010 for later tests.
    Edition::TearDown();
  }
  // Runs the pile and the wall or plate analysis on the model. Tests that need a drawing or
  // computed areas call it before Run, and may overwrite single results afterwards.
  void Calculate() {
    CCapdesignJiSuan driver;
    driver.m_pData = model.get();
    ASSERT_EQ(driver.JiSuan_Pile(), 1);
    ASSERT_EQ(driver.JiSuan_WallBan(), 1);
  }
  // `act` on the drawing dialog; `inner` answers the dialogs it opens.
  void Run(const std::function<void(CSgtDlg&)>& act, const std::function<int(CDialog&)>& inner = {}) {
    SetModalHook([&](CDialog& d) {
      if (auto* s = dynamic_cast<CSgtDlg*>(&d)) {
        act(*s);
        if (!s->IsEnded()) s->ClickButton(CSgtDlg::IDC_RETURN);
        return s->GetModalResult();
      }
      // An empty function cannot be called, so without inner the other dialogs are cancelled.
      return inner ? inner(d) : static_cast<int>(IDCANCEL);
    });
    Dlg_SGT(model.get());
    SetModalHook(nullptr);
  }
  suite_test::TempDir work{"capz_sgt_pages"};
  std::unique_ptr<CCapdesignData> model;
  suite_test::BoxRecorder boxes;
};

TEST_F(SgtPages, ASquarePileHasFourGridsAndTheBarListARoundOneTwo) {
  // The shape is read when the dialog is built, so each shape gets a dialog of its own.
  for (int shape : {1, 0}) {
    model->m_Zhuang.m_nJieMian = shape;
    Run([&](CSgtDlg& d) {
      d.ShowWindow(SW_SHOW);  // as the modal loop would
      CZmPage* p = d.Page(0);
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(p->IsWindowVisible());
      EXPECT_EQ(p->GetDlgItem(CSgtDlg::IDC_BAR_TABLE) != nullptr, shape == 1);
      // A grid that does not belong to the shape is not created at all, so its window handle stays
      // null rather than being merely hidden.
      EXPECT_EQ(d.m_back.m_hWnd != nullptr, shape == 1);
      EXPECT_EQ(d.m_shear.m_hWnd != nullptr, shape == 1);
      EXPECT_EQ(d.m_roundBars.m_hWnd != nullptr, shape == 0);
      EXPECT_NE(d.m_pileScales.m_hWnd, nullptr);
      // Choosing another tab must hide the pile page as well as show the new one.
      d.Tabs().UserSelect(2);
      EXPECT_FALSE(p->IsWindowVisible());
      EXPECT_TRUE(d.Page(2)->IsWindowVisible());
    });
  }
}

TEST_F(SgtPages, TheCablePageShowsTheStructureFigureOfTheProgramFolder) {
  // The fixture does not restore the program folder, so the test keeps the old value and puts it
  // back at the end.
  const CString exe = G_strExePath;
  G_strExePath = work.Folder().c_str();
  // The missing figure comes first, because the file written in the second pass stays in the
  // folder.
  for (bool present : {false, true}) {
    if (present) {
      mkdir(work.File("WMF").c_str(), 0700);
      suite_test::WriteSmallWmf(work.File("WMF/maosuo.WMF"));  // found whatever the letters' case
    }
    Run([&](CSgtDlg& d) {
      EXPECT_EQ(d.m_figure.IsEmpty(), !present);
      // The window for the figure is there in both passes; without the file it has nothing to
      // show.
      EXPECT_NE(d.m_figureWnd.m_hWnd, nullptr);
    });
  }
  G_strExePath = exe;
}

TEST_F(SgtPages, MoreRowsAddTheirRowsAndOnlyAParsedLayoutRedraws) {
  Calculate();
  Run([&](CSgtDlg& d) {
    CSgtZhuangFangAnTableWnd& t = d.m_back;
    const int rows = d.Drawings().m_Zhuang.m_schemeBei.m_nRow;
    ASSERT_EQ(rows, 1);
    // Rows count from 1, so 0 means that no row has this label.
    EXPECT_EQ(t.FindRow("├排间距(mm)"), 0);
    // Sets the number of bar rows to 2, which must bring the spacing row and a layout row for the
    // second row of bars.
    t.DealChangeData(2, 2, "2");
    EXPECT_GT(t.FindRow("├排间距(mm)"), 0);
    EXPECT_GT(t.FindRow("└第2排束布置"), 0);
    CPenSGT* before = d.Pen();
    // The question mark makes the layout text unreadable to the parser. The drawing object staying
    // the same is taken as the sign that nothing was redrawn.
    t.DealChangeData(t.FindRow("├第1排束布置"), 2, "N1N?");
    EXPECT_EQ(d.Pen(), before);
  });
}

TEST_F(SgtPages, TheBarListKeepsOneKindAndNumbersTheNext) {
  model->m_Zhuang.m_nJieMian = 1;
  std::vector<int> numbers;
  Run(
      [&](CSgtDlg& d) {
        // Cut to one kind, so that the removal in the list dialog meets the last one.
        d.Drawings().m_Zhuang.m_arrSteel.resize(1);
        d.Page(0)->ClickButton(CSgtDlg::IDC_BAR_TABLE);
        // The click returns after the list dialog has been answered, so the list read here already
        // holds its changes.
        for (const COneSteel& s : d.Drawings().m_Zhuang.m_arrSteel) numbers.push_back(s.m_nNo);
      },
      [](CDialog& d) {
        auto* b = dynamic_cast<CSgtBarTableDlg*>(&d);
        if (!b) return static_cast<int>(IDCANCEL);
        // Removing the last kind must leave it in place, and the kind added next then takes number
        // 2. Had the removal worked, the result would not be 1 and 2.
        b->ClickButton(CSgtBarTableDlg::IDC_REMOVE);
        b->ClickButton(CSgtBarTableDlg::IDC_ADD);
        return static_cast<int>(IDOK);
      });
  EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
}

TEST_F(SgtPages, ALayoutThatFailsOnTheFaceRefusesTheCutOffDisplay) {
  Calculate();
  Run(
      [&](CSgtDlg& d) {
        // Drops whatever was reported while the dialog opened, so the last message belongs to the
        // bar dialog.
        boxes.texts.clear();
        d.ClickButton(CSgtDlg::IDC_BARS);
      },
      [](CDialog& d) {
        auto* b = dynamic_cast<CSgtPileBarDlg*>(&d);
        if (!b) return static_cast<int>(IDCANCEL);
        b->m_bundles.DealChangeData(5, 4, "10000");  // no bundle fits the face
        b->ClickButton(CSgtPileBarDlg::IDC_SHOW_CUTOFF);
        b->ClickButton(IDOK);
        return b->GetModalResult();
      });
  ASSERT_FALSE(boxes.texts.empty());
  // The refusal must be the last message; others about the failed layout may come before it.
  EXPECT_EQ(boxes.texts.back(), "纵筋布筋不成功，无法显示截筋过程!");
}

TEST_F(SgtPages, ALaidOutPileShowsItsCutOffProcess) {
  Calculate();
  int processes = 0;
  Run([&](CSgtDlg& d) { d.ClickButton(CSgtDlg::IDC_BARS); },
      [&](CDialog& d) {
        // The cut-off window opens from the click further down, while the bar dialog is still
        // being handled, so this function is entered a second time. The counter shows that it
        // opened exactly once.
        if (auto* p = dynamic_cast<CCutSteelProcessDlg*>(&d)) {
          ++processes;
          EXPECT_GT(p->Canvas()->GetEntityCount(), 10);
          return static_cast<int>(IDOK);
        }
        auto* b = dynamic_cast<CSgtPileBarDlg*>(&d);
        if (!b) return static_cast<int>(IDCANCEL);
        b->ClickButton(CSgtPileBarDlg::IDC_SHOW_CUTOFF);
        b->ClickButton(IDOK);
        return b->GetModalResult();
      });
  EXPECT_EQ(processes, 1);
}

// A pile whose concrete alone carries the shear still has its detailing stirrups:
// the stirrup row shows what they provide, never "0[0]".
TEST_F(SgtPages, TheStirrupRowShowsTheDetailingStirrupsProvided) {
  Calculate();
  model->m_Zhuang.m_fAsXu[2] = 0;  // the concrete alone carries the shear
  std::string row;
  Run([&](CSgtDlg& d) {
    // Copied as text while the dialog and its grid still exist.
    row = S(d.m_shear.Text(1, 3));
  });
  // Two legs of 10 mm at 400 mm: 2 × 78.5 / 0.4 = 393 mm² per metre, against no need.
  EXPECT_EQ(row, "393[0]");
}

TEST_F(SgtPages, AStrongerStirrupLaysOutWhatTheDefaultOneCouldNot) {
  Calculate();
  // Set after the analysis so that it replaces the computed need. Two legs of 10 mm have 157 mm²,
  // and 157 x 1000 / 5000 = 31 mm; with 16 mm they have 402 mm², which allows 80 mm.
  model->m_Zhuang.m_fAsXu[2] = 5000;  // 2 legs of 10 mm would stand 31 mm apart
  int drawn = 0;
  Run(
      [&](CSgtDlg& d) {
        // The message comes from opening the dialog, before any click. It is cleared so that the
        // check at the end sees just what follows the stronger stirrup.
        EXPECT_EQ(boxes.texts, std::vector<std::string>{"\n计算箍筋间距 < 箍筋最小间距，无法布置箍筋!"});
        boxes.texts.clear();
        d.ClickButton(CSgtDlg::IDC_BARS);
        // Redraws with the new diameter; 1 means that the sheet could be drawn.
        drawn = d.Redraw();
      },
      [](CDialog& d) {
        auto* b = dynamic_cast<CSgtPileBarDlg*>(&d);
        if (!b) return static_cast<int>(IDCANCEL);
        b->m_stirrups.DealChangeData(3, 2, "16");
        b->ClickButton(IDOK);
        return b->GetModalResult();
      });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  EXPECT_EQ(drawn, 1);
}

// A new bar grade in the bar-layout dialog offers that grade's diameters on
// both sides and for the stirrups and erection bars.
TEST_F(SgtPages, ANewGradeInTheBarLayoutOffersItsDiameters) {
  Calculate();
  // Builds the expected list from the code table, joined by commas as the grid's own selection
  // text is.
  auto listOf = [](int grade) {
    CArray<int, int> dims;
    GF_GetGangJinDimList(G_guifan, grade, dims, 0);
    std::string text;
    for (int i = 0; i < dims.GetSize(); ++i) text += (i ? "," : "") + std::to_string(dims[i]);
    return text;
  };
  // Both arrays share one order: back, front, stirrups, erection bars. The loops below fill the
  // lists grid by grid and column by column in that same order.
  struct Shown {
    std::string lists[4];
    int grades[4];
  } shown{};
  Run(
      [&](CSgtDlg& d) { d.ClickButton(CSgtDlg::IDC_BARS); },
      [&](CDialog& d) {
        auto* b = dynamic_cast<CSgtPileBarDlg*>(&d);
        if (!b) return static_cast<int>(IDCANCEL);
        CEasyTableWnd* grids[2] = {&b->m_bundles, &b->m_stirrups};
        int k = 0;
        for (CEasyTableWnd* g : grids)
          for (int col : {2, 4}) {
            // The first grade offered that is not the one set.
            int pick = 0;
            while (g->GetComboText(2, col, pick) == g->GetHangLieString(2, col)) ++pick;
            // Row 2 holds the grade and row 3 the diameters, so the list of row 3 is read right
            // after the grade changes.
            g->DealChangeData(2, col, g->GetComboText(2, col, pick));
            shown.lists[k] = S(g->GetHangLieSelectList(3, col));
            ++k;
          }
        // The grades are read from the data, not from the cells, and before the dialog is
        // cancelled. This ties each list to the grade really stored.
        shown.grades[0] = b->m_bundles.m_pData->m_sdBei.m_nGrade;
        shown.grades[1] = b->m_bundles.m_pData->m_sdMian.m_nGrade;
        shown.grades[2] = b->m_stirrups.m_pData->m_sdGuJin.m_nGrade;
        shown.grades[3] = b->m_stirrups.m_pData->m_sdJiaLi.m_nGrade;
        b->ClickButton(IDCANCEL);
        return b->GetModalResult();
      });
  for (int k = 0; k < 4; ++k) EXPECT_EQ(shown.lists[k], listOf(shown.grades[k])) << k;
}

}  // namespace

SUITE_GUI_TEST_MAIN()

TEST_F(SgtPages, TheMenuSavesInsertsAndReturnsButReadsNoDataFile) {
  Run([&](CSgtDlg& d) {
    QMenuBar* bar = d.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> entries;
    for (QAction* head : bar->actions())
      if (head->menu())
        for (QAction* a : head->menu()->actions())
          if (!a->isSeparator()) entries.push_back(a->text().toStdString());
    EXPECT_EQ(entries, (std::vector<std::string>{"图形保存为DXF文件", "图形插入到AutoCAD", "返回"}));
    // This entry ends the dialog itself, so Run finds it ended and does not click the return
    // button.
    suite_test::ChooseMenuEntry(d, CSgtDlg::ID_MENU_RETURN);
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(d.GetModalResult(), static_cast<int>(IDOK));
  });
}
