// The classic soil-nail wall dialog run modally through the layer's hook: its
// pages and grids, typed cells and counts, the "---" cells, the bond table and
// the anchor calculator, reading and saving the wall, the calculate command
// and the exchange files. A screenshot goes beside the test program.
#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <algorithm>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <tuple>

#include "dialogs/ClassicWallDlg.h"
#include "dialogs/WeiYiDlg.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/paths.h"
#include "slopemodel/SlipcalDengHou.h"
#include "nalc/options.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

// A wizard that answers without windows and says which run asked.
struct StubWizard : nalc::NailerWizard {
  bool go = true;
  std::vector<std::string> asked;
  bool Design(nalc::CTDQData& w) override {
    asked.push_back("design");
    w.m_bDetailSheJi = 0;
    return go;
  }
  bool Check(nalc::CTDQData& w) override {
    asked.push_back("check");
    w.m_bDetailYanSuan = 0;
    return go;
  }
};

class ClassicDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    oldBoxes = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(oldBoxes);
  }
  // Runs the dialog on the wall; act does what the engineer does and ends it (or not).
  int Run(nalc::CTDQData& wall, const std::function<void(CTDQDlg&)>& act) {
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        fileDialogs.push_back(f->IsOpenDialog() ? "open" : "save");
        if (fileAnswer.empty()) return static_cast<int>(IDCANCEL);
        f->SetPathName(fileAnswer.c_str());
        return static_cast<int>(IDOK);
      }
      auto* dlg = dynamic_cast<CTDQDlg*>(&d);
      if (!dlg) return otherDialog ? otherDialog(d) : static_cast<int>(IDCANCEL);
      dlg->m_pWizard = &wizard;
      act(*dlg);
      stillOpen = !dlg->IsEnded();
      if (stillOpen) dlg->ClickButton(IDCANCEL);
      return dlg->GetModalResult();
    });
    const int r = RunClassicWallDialog(wall, "&TDQ_0001", nullptr);
    SetModalHook(nullptr);
    return r;
  }
  TempDir work{"nailer_dialog"};
  std::vector<std::string> boxes, fileDialogs;
  std::string fileAnswer;
  std::function<int(CDialog&)> otherDialog;
  StubWizard wizard;
  bool stillOpen = false;
  MessageBoxHandler oldBoxes;
};

TEST_F(ClassicDialog, OpensOnTheBasicPageAndTheTabsShowTheirGrids) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    EXPECT_EQ(S(d.GetWindowText()), "Nailer(行业标准和专有方法)");
    ASSERT_EQ(d.m_tab.GetItemCount(), 6);
    const char* names[] = {"基本", "土层", "土钉锚杆", "内部稳定", "外部稳定", "其它"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(S(d.m_tab.GetItemText(i)), names[i]);
    EXPECT_EQ(S(d.m_tabJiBen.Text(CTabJiBenCanShu::kTarget, 2)), "设计");
    EXPECT_FALSE(d.m_tabJiBen.m_hWnd->isHidden());
    EXPECT_TRUE(d.m_tabTuCeng.m_hWnd->isHidden());
    const int before = d.m_nSketches;
    d.m_tab.UserSelect(1);
    EXPECT_TRUE(d.m_tabJiBen.m_hWnd->isHidden());
    EXPECT_FALSE(d.m_tabTuCeng.m_hWnd->isHidden());
    EXPECT_GT(d.m_nSketches, before) << "a tab change redraws the sketch";
    // The bond reference follows the code: CECS has a table, the later methods none.
    CWnd* bond = d.GetDlgItem(CTDQDlg::IDC_BOND);
    EXPECT_FALSE(bond->m_hWnd->isHidden());
    EXPECT_EQ(S(bond->GetWindowText()), "表5.1.5(CECS 96:97)");
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kMethod, 2, nalc::G_strJiSuanFangFa[5]);
    EXPECT_EQ(wall.m_nMethod, 5);
    EXPECT_TRUE(bond->m_hWnd->isHidden());
    d.m_tab.UserSelect(0);
    QWidget* w = d.m_hWnd;
    w->resize(w->sizeHint().expandedTo(w->size()));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().toImage().save(QString::fromUtf8((paths::ExeFolder() + "nailer_classic_dialog.png").GetString())));
  });
  EXPECT_TRUE(boxes.empty());
}

// The dialog shows the wall's calculation sketch, and what it adds follows the page: a
// check's given circle on the internal-stability page, the nailed block on the external one.
TEST_F(ClassicDialog, TheSketchFollowsThePage) {
  nalc::CTDQData wall;
  wall.m_bSheJi = 0;
  wall.m_nJsType = 2;
  auto yellow = [](CBase_SGT& c) {
    int n = 0;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) n += e->m_nColor == 2;
    return n;
  };
  Run(wall, [&](CTDQDlg& d) {
    ASSERT_NE(d.m_pDxf, nullptr);
    EXPECT_NE(d.m_pDxf->FindText("土层参数"), nullptr);
    EXPECT_EQ(yellow(*d.m_pDxf), 0);
    d.m_tab.UserSelect(3);
    EXPECT_EQ(wall.m_nJianTu, 3);
    const int circle = yellow(*d.m_pDxf);
    EXPECT_GT(circle, 0) << "the given circle";
    d.m_tab.UserSelect(4);
    EXPECT_EQ(yellow(*d.m_pDxf), 2) << "the block's base and back";
    d.m_tab.UserSelect(5);
    EXPECT_EQ(yellow(*d.m_pDxf), 0);
  });
}

// Only three methods are offered, but a wall from an older file keeps the method it
// holds and shows it; an index beyond the list is taken as its nearest entry.
TEST_F(ClassicDialog, AMethodNoLongerOfferedIsShownAndKept) {
  struct Case {
    int stored, kept;
  } const cases[] = {{0, 0}, {3, 3}, {9, 6}, {-2, 0}};
  for (const Case& c : cases) {
    nalc::CTDQData wall;
    wall.m_nMethod = c.stored;
    Run(wall, [&](CTDQDlg& d) {
      EXPECT_EQ(S(d.m_tabJiBen.Text(CTabJiBenCanShu::kMethod, 2)), S(nalc::G_strJiSuanFangFa[c.kept])) << c.stored;
      d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "7");
      EXPECT_EQ(wall.m_nMethod, c.kept) << c.stored << ": another row's edit keeps the method";
      EXPECT_EQ(S(d.m_tabJiBen.Text(CTabJiBenCanShu::kMethod, 2)), S(nalc::G_strJiSuanFangFa[c.kept])) << c.stored;
      d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kMethod, 2, nalc::G_strJiSuanFangFa[6]);
      EXPECT_EQ(wall.m_nMethod, 6) << c.stored;
    });
  }
}

// A wall opened and left without an edit saves to the same bytes.
TEST_F(ClassicDialog, LeavingWithoutAnEditKeepsTheFile) {
  const std::string shipped = std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Nailer/&TDQ_0001.DAT")
                                  .lexically_normal()
                                  .string();
  nalc::CTDQData wall;
  std::string path = shipped;
  ASSERT_EQ(wall.LoadData(path.data()), 1);
  std::string before = work.File("before.TD"), after = work.File("after.TD");
  ASSERT_EQ(wall.SaveData(before.data()), 1);
  Run(wall, [&](CTDQDlg& d) {
    for (int page = 0; page < CTDQDlg::kPages; ++page) d.m_tab.UserSelect(page);
    d.ClickButton(CTDQDlg::IDC_RETURN);
  });
  ASSERT_EQ(wall.SaveData(after.data()), 1);
  EXPECT_TRUE(ReadFile(before) == ReadFile(after));
  EXPECT_TRUE(ReadFile(shipped) == ReadFile(after)) << "the shipped item reads back as it is stored";
}

// The steps typed for a 6 m pit are fitted to it; out-of-range depths are refused.
TEST_F(ClassicDialog, TypedCellsChangeTheWallAndRedrawTheSketch) {
  struct Case {
    const char* steps;
    std::vector<float> expected;
  } const cases[] = {{"2,2", {2, 2, 2}}, {"2,3", {2, 3, 1}}, {"4,4", {4, 2}}, {"abc", {4, 2}}};
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    const int before = d.m_nSketches;
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "6");
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 6.0f);
    EXPECT_GT(d.m_nSketches, before);
    for (const Case& c : cases) {
      d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kSteps, 2, c.steps);
      ASSERT_EQ(wall.m_nStepNum, int(c.expected.size())) << c.steps;
      for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(wall.m_fStep[i], c.expected[i]) << c.steps;
      for (size_t i = c.expected.size(); i < 50; ++i) EXPECT_EQ(wall.m_fStep[i], 0.0f) << "a step beyond the list stays";
    }
    for (const char* refused : {"0.5", "150"}) {
      d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, refused);
      EXPECT_FLOAT_EQ(wall.m_fDigDepth, 6.0f) << refused;
    }
    // The slope angle keeps the segment's height: 90 makes it vertical, 45 as wide as high.
    d.m_tabPoXian.DealChangeData(1, 4, "90");
    EXPECT_NEAR(wall.m_PoXian[0].m_fDx, 0.0f, 1e-5f);
    d.m_tabPoXian.DealChangeData(1, 4, "45");
    EXPECT_NEAR(wall.m_PoXian[0].m_fDx, wall.m_PoXian[0].m_fDy, 1e-4f);
    for (const char* refused : {"0", "95"}) {
      d.m_tabPoXian.DealChangeData(1, 4, refused);
      EXPECT_NEAR(wall.m_PoXian[0].m_fDx, wall.m_PoXian[0].m_fDy, 1e-4f) << refused;
    }
    // A layer's thickness typed on the soil page reaches the wall.
    d.m_tabTuCeng.DealChangeData(2, 3, "7.5");
    EXPECT_FLOAT_EQ(wall.m_TuCengData.m_TuCeng[0].m_fHd, 7.5f);
    // A bar typed as text; a text that is no bar keeps the bar.
    d.m_tabNailer.DealChangeData(2, 7, "1D25");
    EXPECT_EQ(wall.m_Nailer[0].m_GangJin.GetDiameter(), 25);
    d.m_tabNailer.DealChangeData(2, 7, "nonsense");
    EXPECT_EQ(wall.m_Nailer[0].m_GangJin.GetDiameter(), 25);
  });
}

// The slope stays within the wall: a segment no wider than 50 m and no higher than
// the wall, and the last segment's height always the rest of the wall's.
TEST_F(ClassicDialog, SlopeSegmentsStayWithinTheWall) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "6");
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kSlopeCount, 2, "2");
    ASSERT_EQ(wall.m_nPoXianNum, 2);
    d.m_tabPoXian.DealChangeData(1, 2, "40");
    EXPECT_FLOAT_EQ(wall.m_PoXian[0].m_fDx, 40.0f);
    d.m_tabPoXian.DealChangeData(1, 2, "60");
    EXPECT_FLOAT_EQ(wall.m_PoXian[0].m_fDx, 40.0f) << "wider than 50 m";
    d.m_tabPoXian.DealChangeData(1, 3, "2");
    EXPECT_FLOAT_EQ(wall.m_PoXian[0].m_fDy, 2.0f);
    EXPECT_FLOAT_EQ(wall.m_PoXian[1].m_fDy, 4.0f) << "the last segment closes the slope";
    d.m_tabPoXian.DealChangeData(1, 3, "7");
    EXPECT_FLOAT_EQ(wall.m_PoXian[0].m_fDy, 2.0f) << "higher than the wall";
    EXPECT_TRUE(d.m_tabPoXian.CanEdit(1, 3));
    EXPECT_FALSE(d.m_tabPoXian.CanEdit(2, 3)) << "the last segment's height is not typed";
    d.m_tabPoXian.DealChangeData(1, 2, "2");
    EXPECT_EQ(S(d.m_tabPoXian.Text(1, 4)), "45.00");
    EXPECT_EQ(S(d.m_tabPoXian.GetHangLieTiShi(1, 2)), "坡线号从坑底开始算起。");
  });
}

// An anchor row's vertical spacing cannot reach below the pit bottom.
TEST_F(ClassicDialog, AnAnchorSpacingBeyondThePitDepthIsRefused) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "6");
    d.m_tabMaoGan.DealChangeData(1, 2, "1");
    ASSERT_EQ(wall.m_nMaoGanNum, 1);
    d.m_tabMaoGan.DealChangeData(2, 3, "3");
    EXPECT_FLOAT_EQ(wall.m_MaoGan[0].m_fSpaceV, 3.0f);
    d.m_tabMaoGan.DealChangeData(2, 3, "7");
    EXPECT_FLOAT_EQ(wall.m_MaoGan[0].m_fSpaceV, 3.0f) << "deeper than the pit";
  });
}

// A layer count lowered by mistake and raised again brings the layers back as they were.
TEST_F(ClassicDialog, LoweringTheLayerCountHidesLayersWithoutClearingThem) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    d.m_tabTuCeng.DealChangeData(1, 2, "3");
    d.m_tabTuCeng.DealChangeData(4, 3, "7.5");
    d.m_tabTuCeng.DealChangeData(4, 7, "33");
    ASSERT_FLOAT_EQ(wall.m_TuCengData.m_TuCeng[2].m_fHd, 7.5f);
    d.m_tabTuCeng.DealChangeData(1, 2, "2");
    EXPECT_EQ(d.m_tabTuCeng.GetHangNum(), 3);
    d.m_tabTuCeng.DealChangeData(1, 2, "3");
    EXPECT_FLOAT_EQ(wall.m_TuCengData.m_TuCeng[2].m_fHd, 7.5f);
    EXPECT_FLOAT_EQ(wall.m_TuCengData.m_TuCeng[2].m_fFai, 33.0f);
    // Each column at its own precision: thickness to the centimetre, the strengths to a tenth.
    wall.m_TuCengData.m_TuCeng[2].m_fGama = 18.26f, wall.m_TuCengData.m_TuCeng[2].m_fC = 12.34f;
    d.m_tabTuCeng.DealChangeData(4, 8, "45.27");
    const std::pair<int, const char*> shown[] = {{3, "7.50"}, {4, "18.3"}, {6, "12.3"}, {7, "33.0"}, {8, "45.3"}};
    for (const auto& [col, text] : shown) EXPECT_EQ(S(d.m_tabTuCeng.Text(4, col)), text) << "column " << col;
  });
}

TEST_F(ClassicDialog, CountEditsChangeTheRowsAndDashedCellsRefuseInput) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    d.m_tabTuCeng.DealChangeData(1, 2, "3");
    EXPECT_EQ(wall.m_TuCengData.m_nNum, 3);
    EXPECT_EQ(d.m_tabTuCeng.GetHangNum(), 4);
    for (const char* refused : {"0", "60"}) {
      d.m_tabTuCeng.DealChangeData(1, 2, refused);
      EXPECT_EQ(wall.m_TuCengData.m_nNum, 3) << refused;
    }
    d.m_tabNailer.DealChangeData(1, 2, "2");
    EXPECT_EQ(d.m_tabNailer.GetHangNum(), 3);
    d.m_tabNailer.DealChangeData(1, 2, "70");
    EXPECT_EQ(wall.m_nNailerNum, 2);
    // The basic grid's count sizes the surcharge grid.
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kLoadCount, 2, "2");
    EXPECT_EQ(d.m_tabChaoZai.GetHangNum(), 2);
    wall.m_Load[0].m_nType = 0;
    d.m_tabChaoZai.UpdateTable();
    EXPECT_EQ(S(d.m_tabChaoZai.Text(1, 4)), "---");
    const float depth = wall.m_Load[0].m_fDepth;
    d.m_tabChaoZai.DealChangeData(1, 4, "3");
    EXPECT_FLOAT_EQ(wall.m_Load[0].m_fDepth, depth);
    // The pile rows apply only to a wall combined with piles.
    EXPECT_EQ(S(d.m_tabJiBen.Text(CTabJiBenCanShu::kPileTop, 2)), "---");
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kPileTop, 2, "-3");
    EXPECT_FLOAT_EQ(wall.m_fPileTopDepth, 10.0f);
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kPile, 2, nalc::G_strZhiHuType[0]);
    EXPECT_EQ(wall.m_bWithPile, 1);
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kPileTop, 2, "-3");
    EXPECT_FLOAT_EQ(wall.m_fPileTopDepth, 3.0f);
    EXPECT_FLOAT_EQ(wall.GetNailerQiangDepth(), 3.0f);
    // Given-centre rows apply only to the ways that use them; the radius range cannot turn over.
    EXPECT_EQ(S(d.m_tabNeiBu.Text(4, 2)), "---");
    d.m_tabNeiBu.DealChangeData(1, 2, nalc::G_strJsType[2]);
    EXPECT_NE(S(d.m_tabNeiBu.Text(4, 2)), "---");
    EXPECT_EQ(S(d.m_tabNeiBu.Text(14, 2)), "---");
    d.m_tabNeiBu.DealChangeData(1, 2, nalc::G_strJsType[3]);
    EXPECT_EQ(S(d.m_tabNeiBu.Text(6, 2)), "---") << "no radius for a given centre alone";
    for (auto [row, text, rmin, rmax] : {std::tuple{15, "500", 1.0f, 25.0f}, {15, "8", 1.0f, 8.0f}, {14, "10", 1.0f, 8.0f},
                                         {14, "0.05", 1.0f, 8.0f}, {14, "5", 5.0f, 8.0f}}) {
      d.m_tabNeiBu.DealChangeData(row, 2, text);
      EXPECT_FLOAT_EQ(wall.m_fRMin, rmin) << text;
      EXPECT_FLOAT_EQ(wall.m_fRMax, rmax) << text;
    }
    d.m_tabNeiBu.DealChangeData(11, 2, "0");
    EXPECT_FLOAT_EQ(wall.m_fSliceWidth, 0.4f);
  });
}

TEST_F(ClassicDialog, BondTablesAndTheAnchorCalculator) {
  for (auto [table, rows] : {std::pair{0, 22}, {1, 9}, {2, 10}, {3, 20}, {4, 0}}) {
    SetModalHook([&](CDialog& d) {
      auto& b = dynamic_cast<CBondTableDlg&>(d);
      EXPECT_EQ(b.m_table.GetHangNum(), rows) << table;
      if (table == 0) {
        EXPECT_EQ(S(b.m_table.GetHangLieString(1, 3)), "16 ~ 20");
      }
      return static_cast<int>(IDOK);
    });
    CBondTableDlg dlg(table);
    dlg.DoModal();
  }
  SetModalHook(nullptr);
  struct Case {
    const char *count, *diameter, *fy;
    int hole;
    float kN;
  } const cases[] = {{"1", "6", "270", 100, 7.634f},     // 28.274 mm2
                     {"2", "20", "360", 130, 226.19f},   // 628.3 mm2
                     {"4", "32", "360", 50, 706.86f}};   // limited by the 50 mm bond body
  nalc::CTDQData wall;
  wall.m_nMaoGanNum = 1;
  for (const Case& c : cases) {
    otherDialog = [&](CDialog& d) {
      auto& in = dynamic_cast<CEasyInputDlg&>(d);
      // The strength offers the code's design values and both cells name their table.
      CETCell* fy = in.GetTable()->GetCell(3, 2);
      EXPECT_EQ(fy->GetSelectList().size(), 4u);
      EXPECT_EQ(std::string(fy->GetSelectList().back().GetString()), "435");
      EXPECT_NE(std::string(fy->GetTiShi().GetString()).find("表4.2.3-1 普通钢筋强度设计值"), std::string::npos);
      EXPECT_NE(std::string(in.GetTable()->GetCell(2, 2)->GetTiShi().GetString()).find("表4.2.2-1"), std::string::npos);
      in.GetTable()->DealChangeData(1, 2, c.count);
      in.GetTable()->DealChangeData(2, 2, c.diameter);
      in.GetTable()->DealChangeData(3, 2, c.fy);
      return static_cast<int>(IDOK);
    };
    wall.m_MaoGan[0].m_nHoleDia = c.hole;
    Run(wall, [&](CTDQDlg& d) {
      d.SendMessage(WM_TABLE_BUTTON, WPARAM(2 << 16 | 7), CTabMaoGan::kCalculatorButton);
      EXPECT_NEAR(wall.m_MaoGan[0].m_fTy, c.kN, 0.01f) << c.count << "x" << c.diameter;
    });
  }
  // A cancelled form changes nothing.
  otherDialog = [](CDialog&) { return static_cast<int>(IDCANCEL); };
  Run(wall, [&](CTDQDlg& d) {
    d.SendMessage(WM_TABLE_BUTTON, WPARAM(2 << 16 | 7), CTabMaoGan::kCalculatorButton);
    EXPECT_NEAR(wall.m_MaoGan[0].m_fTy, cases[2].kN, 0.01f);
  });
}

// The wall saved and read back comes whole, and keeps this item's result names
// whatever item wrote the file; a foreign or unwritable file changes nothing.
TEST_F(ClassicDialog, ReadAndSaveKeepTheItemsResultNames) {
  nalc::CTDQData other;
  other.SetFileName("&TDQ_0009");
  other.m_fDigDepth = 7.5f;
  other.m_strName = "另一项目";
  std::string otherFile = work.File("other.TD");
  ASSERT_EQ(other.SaveData(otherFile.data()), 1);
  std::filesystem::create_directories(work.File("x"));
  const std::string foreign = work.File("foreign.TD");
  suite_test::WriteFile(foreign, "SOMETHING_ELSE\n1,2,3\n");

  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    const CString caption = d.GetWindowText();
    fileAnswer = foreign;
    d.ClickButton(CTDQDlg::IDC_READ);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 10.0f);
    EXPECT_EQ(d.GetWindowText(), caption);
    fileAnswer = otherFile;
    d.ClickButton(CTDQDlg::IDC_READ);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 7.5f);
    EXPECT_EQ(S(d.m_tabJiBen.Text(CTabJiBenCanShu::kDepth, 2)), "7.500");
    CString name;
    d.GetDlgItemText(CTDQDlg::IDC_NAME, name);
    EXPECT_EQ(S(name), "另一项目");
    EXPECT_EQ(S(wall.GetRtfFileName(0)), "&TDQ_0001_TD_JT.RTF");
    EXPECT_EQ(S(wall.GetDxfFileName(2)), "&TDQ_0001_TD_WD.DXF");
    EXPECT_EQ(S(d.GetWindowText()), otherFile);
    // Saved under a new name, the file names this item's results.
    d.SetDlgItemText(CTDQDlg::IDC_NAME, "保存项目");
    fileAnswer = work.File("copy.TD");
    d.ClickButton(CTDQDlg::IDC_SAVE);
    EXPECT_EQ(S(d.GetWindowText()), fileAnswer);
    EXPECT_EQ(S(wall.GetRtfFileName(0)), "&TDQ_0001_TD_JT.RTF");
    nalc::CTDQData again;
    ASSERT_EQ(again.LoadData(fileAnswer.data()), 1);
    EXPECT_FLOAT_EQ(again.m_fDigDepth, 7.5f);
    EXPECT_EQ(S(again.m_strName), "保存项目");
    EXPECT_NE(ReadFile(fileAnswer).find("&TDQ_0001_TD_JT.RTF"), std::string::npos);
    EXPECT_EQ(ReadFile(fileAnswer).find("&TDQ_0009"), std::string::npos);
    // A folder is no file to write: told, and the caption stays.
    boxes.clear();
    fileAnswer = work.File("x");
    d.ClickButton(CTDQDlg::IDC_SAVE);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(S(d.GetWindowText()), work.File("copy.TD"));
  });
}

TEST_F(ClassicDialog, CalculateRunsTheTargetsDriverAndClosesOnlyWhenItEnded) {
  nalc::CTDQData wall;
  wizard.go = false;
  int r = Run(wall, [&](CTDQDlg& d) { d.ClickButton(CTDQDlg::IDC_CALC); });
  EXPECT_TRUE(stillOpen) << "a cancelled wizard leaves the dialog open";
  EXPECT_EQ(wizard.asked, std::vector<std::string>{"design"});
  EXPECT_FALSE(std::filesystem::exists(work.File("&TDQ_0001_TD_JT.RTF")));

  wizard = StubWizard();
  r = Run(wall, [&](CTDQDlg& d) {
    d.SetDlgItemText(CTDQDlg::IDC_NAME, "设计项目");
    d.ClickButton(CTDQDlg::IDC_CALC);
    EXPECT_TRUE(d.GetDlgItem(CTDQDlg::IDC_CALC)->IsWindowEnabled());
  });
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(S(wall.m_strName), "设计项目");
  EXPECT_EQ(wizard.asked, std::vector<std::string>{"design"});
  EXPECT_FALSE(ReadFile(work.File("&TDQ_0001_TD_JT.RTF")).empty());

  wizard = StubWizard();
  Run(wall, [&](CTDQDlg& d) {
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kTarget, 2, "验算");
    EXPECT_EQ(wall.m_bSheJi, 0);
    d.ClickButton(CTDQDlg::IDC_CALC);
  });
  EXPECT_EQ(wizard.asked, std::vector<std::string>{"check"});
}

// A refused calculation says why in a box: the calculation log is out of sight
// behind the dialog. A cancelled wizard says nothing.
TEST_F(ClassicDialog, ARefusedCalculationTellsItsReason) {
  nalc::CTDQData wall;
  ASSERT_EQ(wall.m_nNailerNum, 9);
  Run(wall, [&](CTDQDlg& d) {
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "5");
    boxes.clear();
    d.ClickButton(CTDQDlg::IDC_CALC);
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.size(), 1u);
  // The box names the first nail below the pit bottom and the field that places it.
  EXPECT_NE(boxes[0].find("第6道土钉深度"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("基坑深度 5.000"), std::string::npos) << boxes[0];
  EXPECT_FALSE(std::filesystem::exists(work.File("&TDQ_0001_TD_JT.RTF")));

  nalc::CTDQData fine;
  wizard.go = false;
  boxes.clear();
  Run(fine, [&](CTDQDlg& d) { d.ClickButton(CTDQDlg::IDC_CALC); });
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(ClassicDialog, ExchangeFilesAreWrittenAndReadBack) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    // Cancelled file dialogs change nothing.
    for (UINT id : {CTDQDlg::IDC_READ_DYD, CTDQDlg::IDC_WRITE_DYD, CTDQDlg::IDC_WRITE_WD1}) d.ClickButton(id);
    EXPECT_EQ(fileDialogs.size(), 3u);
    EXPECT_TRUE(boxes.empty());
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "8");
    fileAnswer = work.File("wall.DYD");
    d.ClickButton(CTDQDlg::IDC_WRITE_DYD);
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "5");
    d.ClickButton(CTDQDlg::IDC_READ_DYD);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 8.0f);
    EXPECT_EQ(S(d.m_tabJiBen.Text(CTabJiBenCanShu::kDepth, 2)), "8.000") << "the pages show the imported wall";
    // The slope file takes exactly the name typed.
    fileAnswer = work.File("slope");
    d.ClickButton(CTDQDlg::IDC_WRITE_WD1);
    EXPECT_EQ(ReadFile(fileAnswer).substr(0, 12), "Slipcal_DH_V");
    CSlipcalData_DengHou slope;
    ASSERT_EQ(slope.LoadData(fileAnswer.data()), 1);
    ASSERT_EQ(slope.m_nShangCengShu, 1);
    EXPECT_NEAR(slope.m_ShangCeng[0].m_fHouDu, 8.0, 1e-4) << "the layer above the toe, as deep as the pit";
    EXPECT_EQ(slope.m_ShangCeng[0].m_fC, wall.m_TuCengData.m_TuCeng[0].m_fC);
    EXPECT_EQ(slope.m_nJinDaiShu, wall.m_nNailerNum);
    // An unreadable exchange file is told and keeps the wall.
    fileAnswer = work.File("missing.DYD");
    d.ClickButton(CTDQDlg::IDC_READ_DYD);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 8.0f);
  });
}

// The factor grid's rows follow the code; a factor beyond 0..10 is refused; the
// water row applies only with water above the toe.
TEST_F(ClassicDialog, FactorRowsFollowTheCode) {
  const std::pair<int, int> rowsByCode[] = {{0, 5}, {1, 5}, {2, 3}, {3, 6}, {4, 3}, {5, 6}, {6, 4}};
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    for (auto [code, rows] : rowsByCode) {
      wall.m_nMethod = code;
      d.m_tabAnQuan.UpdateTable();
      EXPECT_EQ(d.m_tabAnQuan.GetHangNum(), rows) << code;
    }
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kMethod, 2, nalc::G_strJiSuanFangFa[1]);
    EXPECT_EQ(S(d.m_tabAnQuan.Text(1, 1)), "土钉的局部抗拉安全系数Fs,d");
    for (const char* refused : {"12", "-1"}) {
      d.m_tabAnQuan.DealChangeData(1, 2, refused);
      EXPECT_FLOAT_EQ(wall.m_fFsd, 1.2f) << refused;
    }
    d.m_tabAnQuan.DealChangeData(1, 2, "1.4");
    EXPECT_FLOAT_EQ(wall.m_fFsd, 1.4f);
    EXPECT_EQ(S(d.m_tabAnQuan.Text(5, 2)), "---") << "the outside water lies below the toe";
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kWaterOut, 2, "3");
    EXPECT_EQ(S(d.m_tabAnQuan.Text(5, 2)), "合算");
    d.m_tabAnQuan.DealChangeData(5, 2, "分算");
    EXPECT_EQ(wall.m_bFenSuan, 1);
  });
}

// Every row caption of every page shows whole, under each code's rows.
TEST_F(ClassicDialog, EveryRowCaptionShowsWhole) {
  nalc::CTDQData wall;
  std::vector<std::string> cut;
  Run(wall, [&](CTDQDlg& d) {
    suite_test::ShowForInput(d.m_hWnd);
    for (int code = 0; code < 7; ++code) {
      d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kMethod, 2, nalc::G_strJiSuanFangFa[code]);
      for (int page = 0; page < d.m_tab.GetItemCount(); ++page) {
        d.m_tab.UserSelect(page);
        suite_test::Pump();
        for (const std::string& line : suite_test::CutCellTextsIn(d.m_hWnd))
          cut.push_back("code " + std::to_string(code) + ", page " + std::to_string(page) + ": " + line);
        if (code == 1 && page == 3) suite_test::SaveShot(d.m_hWnd, "nailer_classic_factors_code1");
        if (code == 0 && page == 5) suite_test::SaveShot(d.m_hWnd, "nailer_classic_other_page");
      }
    }
  });
  EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

// The pipe dialog edits both pipe lists in place; angles along the ground are refused.
TEST_F(ClassicDialog, PipeDialogEditsThePipesInsideAndOutside) {
  nalc::CTDQData wall;
  otherDialog = [&](CDialog& d) {
    auto& pipes = dynamic_cast<CHuaGuanDlg&>(d);
    pipes.m_inside.DealChangeData(1, 2, "2");
    pipes.m_outside.DealChangeData(1, 2, "3");
    EXPECT_EQ(pipes.m_inside.GetHangNum(), 3);
    EXPECT_EQ(pipes.m_outside.GetHangNum(), 4);
    for (auto [text, kept] : {std::pair{"0", 90.0f}, {"180", 90.0f}, {"120", 120.0f}}) {
      pipes.m_outside.DealChangeData(3, 4, text);
      EXPECT_FLOAT_EQ(wall.m_HuaGuanTop[1].m_fAngle, kept) << text;
    }
    pipes.m_inside.DealChangeData(2, 6, "7.5");
    pipes.ClickButton(IDOK);
    return pipes.GetModalResult();
  };
  Run(wall, [&](CTDQDlg& d) {
    d.m_tab.UserSelect(2);
    const int before = d.m_nSketches;
    d.ClickButton(CTDQDlg::IDC_PIPES);
    EXPECT_GT(d.m_nSketches, before) << "the sketch shows the edited pipes";
  });
  EXPECT_EQ(wall.m_nHuaGuanInNum, 2);
  EXPECT_EQ(wall.m_nHuaGuanTopNum, 3);
  EXPECT_FLOAT_EQ(wall.m_HuaGuanIn[0].m_fLength, 7.5f);
}

namespace {
// How far the crest (the top of the face) moved horizontally in the model's last solution.
double CrestShift(const nalc::CFemNailer& m) {
  const nalc::CJsNode* crest = nullptr;
  for (const nalc::CJsNode* n : m.m_arrNode)
    if (!crest || n->y > crest->y + 1e-6 || (std::fabs(n->y - crest->y) <= 1e-6 && n->x < crest->x)) crest = n;
  return crest ? crest->u : 0;
}
std::vector<std::pair<double, double>> NodePlaces(const nalc::CFemNailer& m) {
  std::vector<std::pair<double, double>> out;
  for (const nalc::CJsNode* n : m.m_arrNode) out.emplace_back(n->x, n->y);
  return out;
}
int LinesOfColour(const CBase_SGT* d, int colour) {
  int n = 0;
  for (const DxfEntity* e = d ? d->m_pHead : nullptr; e; e = e->m_pNext) n += e->m_nType == DXF_LINE && e->m_nColor == colour;
  return n;
}
}  // namespace

// The displacement dialog opens only on a wall that passes its check; its run
// writes the item's displacement drawing; only a model change hides the result.
TEST_F(ClassicDialog, DisplacementDialogRefusesAnInvalidWallAndWritesItsDrawing) {
  nalc::CTDQData wall;
  int opened = 0;
  std::function<void(CWeiYiDlg&)> act;
  otherDialog = [&](CDialog& d) {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    ++opened;
    if (act) act(fe);
    return static_cast<int>(IDOK);
  };
  Run(wall, [&](CTDQDlg& d) {
    wall.m_fLengthStep = 0;
    d.ClickButton(CTDQDlg::IDC_FEM);
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("步长"), std::string::npos) << boxes[0];
    wall.m_fLengthStep = 0.5f;
    d.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "6");
    d.m_tabNailer.DealChangeData(1, 2, "5");
    const std::string file = work.File("&TDQ_0001_WY_JG.DXF");
    // The page shows the model's regions (colour 2) over the wall until there is a result.
    auto regionLines = [](const CWeiYiDlg& fe) { return LinesOfColour(fe.m_pDxf.get(), 2); };
    act = [&](CWeiYiDlg& fe) {
      EXPECT_GT(regionLines(fe), 0) << "on opening";
      // A mesh finer than the model allows is refused, and nothing is written.
      fe.m_tabCanShu.DealChangeData(CTabWeiYiCanShu::kMesh, 2, "0.01");
      fe.ClickButton(CWeiYiDlg::IDC_CALC);
      EXPECT_EQ(fe.m_calc.m_bMeshed, 0);
      EXPECT_FALSE(std::filesystem::exists(file));
      EXPECT_EQ(MessageLog().back().level, 303);
      fe.m_tabCanShu.DealChangeData(CTabWeiYiCanShu::kMesh, 2, "1");
      fe.ClickButton(CWeiYiDlg::IDC_CALC);
      EXPECT_EQ(fe.m_calc.m_bMeshed, 1);
      EXPECT_LT(CrestShift(*fe.m_calc.m_pFem), 0) << "the top moves toward the pit";
      ASSERT_TRUE(std::filesystem::exists(file));
      EXPECT_EQ(wall.m_bChanged, 0) << "a run clears the wall's changed mark";
      fe.m_tabCanShu.DealChangeData(CTabWeiYiCanShu::kScale, 2, "50");
      EXPECT_EQ(fe.m_calc.m_bMeshed, 1) << "a display-scale edit keeps the result";
      EXPECT_EQ(wall.m_bChanged, 0);
      EXPECT_EQ(regionLines(fe), 0) << "the result drawing";
      fe.m_tabCanShu.DealChangeData(CTabWeiYiCanShu::kDepthRatio, 2, "2.5");
      EXPECT_EQ(fe.m_calc.m_bMeshed, 0) << "a model edit shows the model again";
      EXPECT_EQ(wall.m_bChanged, 1) << "and marks the wall";
      EXPECT_GT(regionLines(fe), 0) << "after a model edit";
    };
    boxes.clear();
    d.ClickButton(CTDQDlg::IDC_FEM);
    EXPECT_EQ(opened, 1);
    for (const std::string& b : boxes) ADD_FAILURE() << b;
  });
}

// The displacement run goes before and after the excavation; the comparison and the
// undeformed mesh only redraw; the pipe and surcharge grids edit the model.
TEST_F(ClassicDialog, DisplacementRunTakesTwoStepsAndItsGridsEditTheModel) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 4;
  wall.m_nHuaGuanInNum = 2, wall.m_nHuaGuanTopNum = 3;
  wall.m_nLoadNum = 2;
  wall.m_Load[1].m_nType = 1;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  const std::string file = work.File("&TDQ_0001_WY_JG.DXF");
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    EXPECT_EQ(S(fe.m_tabCanShu.Text(CTabWeiYiCanShu::kPileArea, 2)), "---") << "no pile row";
    EXPECT_FALSE(fe.m_tabCanShu.CanEdit(CTabWeiYiCanShu::kPileGrade, 2));
    // Pit-floor pipes first, then the slope-top ones.
    EXPECT_EQ(fe.m_tabHuaGuan.GetHangNum(), 5);
    const char* labels[] = {"内1", "内2", "外1", "外2", "外3"};
    for (int r = 1; r <= 5 && fe.m_tabHuaGuan.GetHangNum() == 5; ++r) EXPECT_EQ(S(fe.m_tabHuaGuan.Text(r, 1)), labels[r - 1]);
    fe.m_tabHuaGuan.DealChangeData(4, 2, "25");
    EXPECT_FLOAT_EQ(wall.m_fHuaGuanOutArea[1], 25.0f);
    // A section value of 0 or less is replaced by the default, not clamped.
    fe.m_tabHuaGuan.DealChangeData(4, 2, "0");
    EXPECT_FLOAT_EQ(wall.m_fHuaGuanOutArea[1], 10.0f);
    fe.m_tabHuaGuan.DealChangeData(1, 3, "-5");
    EXPECT_FLOAT_EQ(wall.m_fHuaGuanInE[0], 200000.0f);
    // Of the surcharge rows only the stage takes input.
    EXPECT_FALSE(fe.m_tabChaoZai.CanEdit(2, 3));
    EXPECT_TRUE(fe.m_tabChaoZai.CanEdit(2, 8));
    EXPECT_EQ(S(fe.m_tabChaoZai.Text(1, 4)), "---") << "a uniform surcharge has no depth";
    fe.m_tabChaoZai.DealChangeData(2, 8, nalc::G_strLoadJieDuan[1]);
    EXPECT_EQ(wall.m_nLoadStage[1], 1);
    ClearMessageLog();
    fe.ClickButton(CWeiYiDlg::IDC_CALC);
    std::vector<std::string> said;
    for (const JsMessage& m : MessageLog()) said.push_back(S(m.text));
    const auto first = std::find(said.begin(), said.end(), "第一步计算完成");
    const auto all = std::find(said.begin(), said.end(), "全部计算完成");
    EXPECT_NE(first, said.end());
    EXPECT_NE(all, said.end());
    EXPECT_LT(first, all);
    EXPECT_EQ(fe.m_calc.m_bMeshed, 1);
    EXPECT_EQ(fe.m_calc.m_pFem->m_bBeforeDig, 0);
    EXPECT_EQ(fe.m_calc.m_bResult, 1);
    // The drawing (and its file) is the second step's: its legend stands at the wall's
    // height, where the first step's stood a pit depth higher.
    float legendY = 0;
    for (const DxfEntity* e = fe.m_pDxf ? fe.m_pDxf->m_pHead : nullptr; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && S(static_cast<const DxfText*>(e)->m_strText) == "计算简图") legendY = static_cast<const DxfText*>(e)->m_fY;
    EXPECT_NEAR(legendY, 6000.0f, 0.5f);
    EXPECT_LT(CrestShift(*fe.m_calc.m_pFem), 0);
    // The displacements without the reinforcement are drawn in colour 5 beside the
    // legend's own line of that colour.
    EXPECT_EQ(LinesOfColour(fe.m_pDxf.get(), 5), 1);
    // The engineer zooms in on the face; the switches redraw the same spot.
    fe.m_dxfWnd.ZoomIn();
    const CDtCoor zoomed = fe.m_dxfWnd.m_Coor;
    const std::string plain = ReadFile(file);
    fe.ClickButton(CWeiYiDlg::IDC_COMPARE);
    EXPECT_EQ(fe.m_calc.m_bMeshed, 1) << "the comparison comes from the same run";
    EXPECT_TRUE(fe.m_dxfWnd.m_Coor == zoomed) << "the comparison keeps the zoom";
    EXPECT_GT(LinesOfColour(fe.m_pDxf.get(), 5), 3);
    const std::string compared = ReadFile(file);
    EXPECT_GT(compared.size(), plain.size()) << "the result file holds the comparison too";
    fe.ClickButton(CWeiYiDlg::IDC_HIDEMESH);
    EXPECT_LT(ReadFile(file).size(), compared.size()) << "the undeformed mesh is left out";
    EXPECT_TRUE(fe.m_dxfWnd.m_Coor == zoomed) << "hiding the mesh keeps the zoom";
    EXPECT_EQ(wall.m_bChanged, 0);
    fe.m_tabChaoZai.DealChangeData(2, 8, nalc::G_strLoadJieDuan[0]);
    EXPECT_EQ(fe.m_calc.m_bMeshed, 0) << "a stage change shows the model again";
    EXPECT_EQ(wall.m_bChanged, 1);
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// A run whose second step is interrupted shows what it reached but keeps the
// item's last complete result drawing: here a facing of no thickness leaves the
// face's rotations without stiffness, which only the second step has.
TEST_F(ClassicDialog, AnInterruptedDisplacementRunKeepsTheLastResultDrawing) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 4;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  wall.m_nMianCengHd = 0;
  const std::string file = work.File("&TDQ_0001_WY_JG.DXF");
  {
    std::ofstream old(file, std::ios::binary);
    old << "the last complete result";
  }
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    ClearMessageLog();
    fe.ClickButton(CWeiYiDlg::IDC_CALC);
    std::vector<std::string> said;
    for (const JsMessage& m : MessageLog()) said.push_back(S(m.text));
    EXPECT_NE(std::find(said.begin(), said.end(), "第一步计算完成"), said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), "计算中断"), said.end());
    EXPECT_EQ(std::find(said.begin(), said.end(), "全部计算完成"), said.end());
    EXPECT_EQ(ReadFile(file), "the last complete result");
    fe.ClickButton(CWeiYiDlg::IDC_COMPARE);
    EXPECT_EQ(ReadFile(file), "the last complete result") << "a redraw of the interrupted run writes nothing either";
    EXPECT_EQ(wall.m_bChanged, 1) << "the wall keeps its changed mark";
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Until there is a result the model view carries the surcharges (colour 3) and both
// water levels (colour 5) across the model: the uniform load and the water behind the
// face reach its far side, the water in the pit its near side, all at the wall's drawing
// scale (the sketch size over one and a half pit depths).
TEST_F(ClassicDialog, TheModelViewCarriesTheLoadsAndTheWaterToTheModelsSides) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 3;
  wall.m_nLoadNum = 1;
  wall.m_Load[0].m_nType = 0, wall.m_Load[0].m_fValue = 20;
  wall.m_fWaterDepthIn = 7, wall.m_fWaterDepthOut = 2;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  const float k = wall.m_fDrawScale / 1.5f / wall.m_fDigDepth;
  const float right = k * (wall.GetPoWidth() + wall.Get_Right_Limit()), left = -k * wall.Get_Left_Limit();
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    EXPECT_EQ(fe.m_calc.m_bMeshed, 0);
    float loadRight = -1e9f, outside = -1e9f, inside = 1e9f;
    for (const DxfEntity* e = fe.m_pDxf ? fe.m_pDxf->m_pHead : nullptr; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (l->m_nColor == 3) loadRight = std::max({loadRight, l->m_fX1, l->m_fX2});
      if (l->m_nColor != 5 || std::fabs(l->m_fY1 - l->m_fY2) > 1e-3f) continue;
      if (std::fabs(l->m_fY1 - 4 * k) < 1e-2f) outside = std::max({outside, l->m_fX1, l->m_fX2});
      if (std::fabs(l->m_fY1 + 1 * k) < 1e-2f) inside = std::min({inside, l->m_fX1, l->m_fX2});
    }
    EXPECT_NEAR(loadRight, right, 1.0f) << "the uniform surcharge to the far side";
    EXPECT_NEAR(outside, right, 1.0f) << "the water behind the face";
    EXPECT_NEAR(inside, left, 1.0f) << "the water in front of it";
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// "网格简单优化" starts on and decides whether the next run smooths its meshes.
TEST_F(ClassicDialog, TheMeshOptimisationBoxDecidesTheNextRunsMesh) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 3;
  wall.m_fMeshSize = 1.0f;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  // The same two steps outside the dialog, with and without smoothing.
  auto run = [&](int optimize) {
    nalc::CWeiYiJiSuan calc;
    calc.m_pData = calc.m_pFem->m_pData = &wall;
    calc.m_pFem->m_bOptimize = optimize;
    calc.m_pFem->m_bBeforeDig = 1;
    EXPECT_EQ(calc.Calculate(), 1);
    calc.m_pFem->m_bBeforeDig = 0;
    EXPECT_EQ(calc.Calculate(), 1);
    return NodePlaces(*calc.m_pFem);
  };
  const auto smoothed = run(1), divided = run(0);
  ASSERT_NE(smoothed, divided) << "the fixture's mesh has inner points to move";
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    EXPECT_EQ(fe.IsDlgButtonChecked(CWeiYiDlg::IDC_OPTIMIZE), static_cast<UINT>(BST_CHECKED));
    fe.ClickButton(CWeiYiDlg::IDC_CALC);
    EXPECT_EQ(NodePlaces(*fe.m_calc.m_pFem), smoothed) << "smoothed while the box is checked";
    fe.ClickButton(CWeiYiDlg::IDC_OPTIMIZE);
    EXPECT_EQ(fe.IsDlgButtonChecked(CWeiYiDlg::IDC_OPTIMIZE), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(NodePlaces(*fe.m_calc.m_pFem), smoothed) << "the result shown stays that of its run";
    fe.ClickButton(CWeiYiDlg::IDC_CALC);
    EXPECT_EQ(NodePlaces(*fe.m_calc.m_pFem), divided) << "as divided once the box is cleared";
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// An anchor's section value of 0 or less is replaced by its default; every cell tells
// that a combined section is entered converted.
TEST_F(ClassicDialog, TheAnchorSectionGridReplacesValuesItCannotTake) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 2;
  wall.m_nMaoGanNum = 2;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    EXPECT_EQ(fe.m_tabGanJian.GetHangNum(), 2);
    fe.m_tabGanJian.DealChangeData(2, 2, "12.5");
    EXPECT_FLOAT_EQ(wall.m_fMaoGanArea[1], 12.5f);
    fe.m_tabGanJian.DealChangeData(2, 2, "0");
    EXPECT_FLOAT_EQ(wall.m_fMaoGanArea[1], 1.0f);
    fe.m_tabGanJian.DealChangeData(1, 3, "-5");
    EXPECT_FLOAT_EQ(wall.m_fMaoGanE[0], 200000.0f);
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(S(fe.m_tabGanJian.GetCell(1, c)->GetTiShi()), "如是组合截面，则面积\n和弹性模量为折合后数据。\n") << "column " << c;
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The reinforced soil inside the pit: the box on the soil page switches the wall's
// block on and off, and its row takes input only while it is on.
TEST_F(ClassicDialog, TheReinforcedSoilRowFollowsItsBox) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    d.m_tab.UserSelect(1);
    EXPECT_EQ(S(d.m_tabJiaGu.Text(1, 1)), "---");
    EXPECT_FALSE(d.m_tabJiaGu.CanEdit(1, 1));
    d.ClickButton(CTDQDlg::IDC_JIAGU);
    EXPECT_EQ(wall.m_bJiaGu, 1);
    EXPECT_EQ(d.IsDlgButtonChecked(CTDQDlg::IDC_JIAGU), static_cast<UINT>(BST_CHECKED));
    d.m_tabJiaGu.DealChangeData(1, 1, "4.5");
    EXPECT_FLOAT_EQ(wall.m_fJiaGuWidth, 4.5f);
    d.m_tabJiaGu.DealChangeData(1, 6, "95");
    EXPECT_FLOAT_EQ(wall.m_JiaGuTu.m_fFai, 35.0f) << "a friction angle of 95° is refused";
    d.ClickButton(CTDQDlg::IDC_JIAGU);
    EXPECT_EQ(wall.m_bJiaGu, 0);
    EXPECT_EQ(S(d.m_tabJiaGu.Text(1, 1)), "---");
  });
}

// The reinforced-soil row's colours: its first column is a value, painted as the
// others while the row takes input; a selected row marks the label and open cells.
TEST_F(ClassicDialog, TheReinforcedSoilRowIsPaintedByWhatItTakes) {
  const COLORREF label = RGB(245, 245, 238), readOnly = RGB(240, 240, 240), open = RGB(255, 255, 255), chosen = RGB(160, 220, 230);
  struct Case {
    int on, selected;
    COLORREF first, other;
  } cases[] = {{0, 0, label, readOnly}, {1, 0, open, open}, {1, 1, chosen, chosen}, {0, 1, chosen, readOnly}};
  for (const Case& c : cases) {
    nalc::CTDQData wall;
    wall.m_bJiaGu = c.on;
    Run(wall, [&](CTDQDlg& d) {
      d.m_tab.UserSelect(1);
      d.m_tabJiaGu.ReSetCellData();
      d.m_tabJiaGu.SetMutiSelection(1, c.selected);
      EXPECT_EQ(d.m_tabJiaGu.GetHangLieBkColor(1, 1), c.first) << "on " << c.on << ", selected " << c.selected;
      for (int col : {2, 8}) EXPECT_EQ(d.m_tabJiaGu.GetHangLieBkColor(1, col), c.other) << "column " << col << ", on " << c.on << ", selected " << c.selected;
    });
  }
}

// The layer rows carry the anchors' bond, the water mode where the code reads it
// layer by layer, and the elastic values the displacement model uses.
// The classic grids' cells tell what they hold: the tip of each, as the code and the
// edition in force choose it.
TEST(ClassicGridTips, EachCellTellsWhatItHolds) {
  auto tip = [](CNailerTable& g, int hang, int lie) {
    CETCell* c = g.GetCell(hang, lie);
    return c ? std::string(c->GetTiShi().GetString()) : std::string("(no cell)");
  };
  nalc::CTDQData w;
  w.m_nMaoGanNum = 1, w.m_nHuaGuanInNum = 1, w.m_nHuaGuanTopNum = 1;
  CTabTuCeng soil;
  soil.m_pData = &w;
  CTabNailer nails;
  nails.m_pData = &w;
  CTabMaoGan anchors;
  anchors.m_pData = &w;
  CTabHuaGuan inside, outside;
  inside.m_pData = outside.m_pData = &w;
  outside.m_bInside = false;
  CTabAnQuanXiShu factors;
  factors.m_pData = &w;
  CTabNeiBu stability;
  stability.m_pData = &w;
  const int edition = G_guifan;
  G_guifan = 2010;
  w.m_nMethod = 0;
  for (CNailerTable* g : std::initializer_list<CNailerTable*>{&soil, &nails, &anchors, &inside, &outside, &factors, &stability})
    g->ReSetCellData();
  EXPECT_EQ(tip(soil, 1, 2), "注意：土层数为1-50\n。从地表开始向下编号。");
  EXPECT_EQ(tip(soil, 2, 8), "可按下面的按钮，参照规范推荐值。");
  EXPECT_EQ(tip(nails, 1, 2), "土钉道数取值范围为1-50。\n");
  EXPECT_NE(tip(nails, 2, 7).find("R表示HRBF500"), std::string::npos) << tip(nails, 2, 7);
  EXPECT_EQ(tip(anchors, 1, 2), "锚杆道数，取值范围为1-50。\n");
  EXPECT_EQ(tip(anchors, 2, 6), "锚固锻的直径\n用此参数来计算锚杆的抗拔力。");
  EXPECT_EQ(tip(anchors, 2, 7), "此参数用于计算整体稳定\n计算时取该值和滑弧外锚固段与土体\n摩擦阻力二者之中较小值。");
  EXPECT_EQ(tip(inside, 1, 2), "基坑内侧花管排数为1-50。\n在开挖到底后最后一种工况才考虑其作用。\n");
  EXPECT_EQ(tip(outside, 1, 2), "基坑外侧花管排数为1-50\n");
  EXPECT_EQ(tip(factors, 1, 2), "一级基坑  1.10\n二级基坑  1.00\n三级基坑  0.90");
  EXPECT_EQ(tip(factors, 5, 2), "可用来对设计得到的钢筋面积进行调整。\n调整的方法是将设计结果乘以该系数。\n");
  EXPECT_NE(tip(stability, 1, 2).find("因为稳定计算时间较长"), std::string::npos);
  // Another code and edition: no table to point to, the older grade letters, the code's own factors.
  G_guifan = 2002;
  w.m_nMethod = 5;
  for (CNailerTable* g : std::initializer_list<CNailerTable*>{&soil, &nails, &factors}) g->ReSetCellData();
  EXPECT_EQ(tip(soil, 2, 8), "");
  EXPECT_NE(tip(nails, 2, 7).find("d表示HPB235"), std::string::npos) << tip(nails, 2, 7);
  EXPECT_EQ(tip(factors, 1, 2), "取值1.3~2.0\n");
  EXPECT_EQ(tip(factors, 2, 2), "") << "the internal factor has no tip";
  w.m_nMethod = 2;
  factors.ReSetCellData();
  EXPECT_EQ(tip(factors, 2, 2), ">=1.1~1.2");
  G_guifan = edition;
}

TEST(SoilLayerGrid, ElasticValuesAndTheWaterModeByCode) {
  nalc::CTDQData w;
  CTabTuCeng g;
  g.m_pData = &w;
  w.m_nMethod = 1;
  g.ReSetCellData();
  EXPECT_EQ(S(g.Text(2, 10)), "---") << "CECS takes water and soil for the whole wall";
  g.DealChangeData(2, 11, "0.35");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fMu, 0.35f);
  g.DealChangeData(2, 11, "0.6");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fMu, 0.35f) << "no elastic soil has ν above one half";
  g.DealChangeData(2, 12, "25");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fE, 25.0f);
  g.DealChangeData(2, 9, "140");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fQsMaoGan, 140.0f);
  w.m_nMethod = 0;
  g.ReSetCellData();
  g.DealChangeData(2, 10, "分算");
  EXPECT_EQ(w.m_TuCengData.m_TuCeng[0].m_bHeSuan, 0);
  g.DealChangeData(2, 10, "合算");
  EXPECT_EQ(w.m_TuCengData.m_TuCeng[0].m_bHeSuan, 1);
}

// The search-option, external-stability and face grids, windowless: each edit is
// stored within its limits or refused with the field unchanged.
struct GridEdit {
  const char* what;
  int grid;  // 0 search options, 1 external stability, 2 face
  int row;
  const char* text;
  std::function<double(const nalc::CTDQData&)> field;
  double expected;
};
class StabilityAndFaceGrids : public ::testing::TestWithParam<GridEdit> {};
TEST_P(StabilityAndFaceGrids, EditsStayWithinTheirLimits) {
  const GridEdit& c = GetParam();
  nalc::CTDQData w;
  w.m_fCutDepth = 3, w.m_fCutStep = 1;
  CTabQiTaCanShu search;
  CTabWaiBu external;
  CTabMianCeng face;
  CNailerTable* grids[] = {&search, &external, &face};
  CNailerTable& g = *grids[c.grid];
  g.m_pData = &w;
  g.ReSetCellData();
  g.DealChangeData(c.row, 2, c.text);
  EXPECT_NEAR(c.field(w), c.expected, 1e-6) << c.what;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, StabilityAndFaceGrids,
    ::testing::Values(
        GridEdit{"a search step beyond the search depth", 0, CTabQiTaCanShu::kCutStep, "4", [](auto& w) { return w.m_fCutStep; }, 1},
        GridEdit{"a step within it", 0, CTabQiTaCanShu::kCutStep, "0.5", [](auto& w) { return w.m_fCutStep; }, 0.5},
        GridEdit{"a search depth of 120 m", 0, CTabQiTaCanShu::kCutDepth, "120", [](auto& w) { return w.m_fCutDepth; }, 3},
        GridEdit{"\"是\" searches with the nails", 0, CTabQiTaCanShu::kReinforced, "是", [](auto& w) { return w.m_bJiaJin; }, 0},
        GridEdit{"CECS keeps its own reduction", 0, CTabQiTaCanShu::kZheJian, "0.8", [](auto& w) { return w.m_fZheJian13; }, 0.8},
        GridEdit{"total stresses", 0, CTabQiTaCanShu::kWater, "有效应力法", [](auto& w) { return w.m_nZongYingLi; }, 0},
        GridEdit{"a toe distance of the whole width", 1, CTabWaiBu::kLq, "10", [](auto& w) { return w.m_fLq; }, 0},
        GridEdit{"a toe distance under the block", 1, CTabWaiBu::kLq, "2.5", [](auto& w) { return w.m_fLq; }, 2.5},
        GridEdit{"a back angle below 30°", 1, CTabWaiBu::kAlfa, "20", [](auto& w) { return w.m_fQiangAlfa; }, 90},
        GridEdit{"a base friction of 0.95", 1, CTabWaiBu::kMu, "0.95", [](auto& w) { return w.m_fMuBase; }, 0.3f},
        GridEdit{"the depth of Ea is derived", 1, CTabWaiBu::kEaDepth, "3", [](auto& w) { return w.m_fEaRatio; }, 0.66f},
        GridEdit{"a face of 40 mm", 2, CTabMianCeng::kThickness, "40", [](auto& w) { return w.m_nMianCengHd; }, 100},
        GridEdit{"a face of 600 mm", 2, CTabMianCeng::kThickness, "600", [](auto& w) { return w.m_nMianCengHd; }, 100},
        GridEdit{"a face of 300 mm", 2, CTabMianCeng::kThickness, "300", [](auto& w) { return w.m_nMianCengHd; }, 300},
        GridEdit{"a horizontal mesh E10@250", 2, CTabMianCeng::kBarsH, "E10@250", [](auto& w) { return w.m_GuJinH.m_nJianJu; }, 250},
        GridEdit{"a mesh text that is no mesh", 2, CTabMianCeng::kBarsV, "ten bars", [](auto& w) { return w.m_GuJinV.m_nJianJu; }, 150},
        GridEdit{"sheet A1", 2, CTabMianCeng::kSheet, "A1", [](auto& w) { return w.m_nTuFu; }, 1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(StabilityAndFaceGrids, RowsFollowTheRuleAndTheWater) {
  nalc::CTDQData w;
  CTabWaiBu external;
  external.m_pData = &w;
  external.ReSetCellData();
  EXPECT_EQ(S(external.Text(CTabWaiBu::kSlide, 1)), "抗滑移安全系数");
  EXPECT_FALSE(external.CanEdit(CTabWaiBu::kEaDepth, 2));
  EXPECT_EQ(S(external.Text(CTabWaiBu::kEaDepth, 2)), "6.600") << "0.66 of the 10 m wall";
  external.DealChangeData(CTabWaiBu::kMethod, 2, nalc::G_strWBWDFangFa[1]);
  external.ReSetCellData();
  EXPECT_EQ(S(external.Text(CTabWaiBu::kSlide, 1)), "抗滑移抗力分项系数");
  CTabQiTaCanShu search;
  search.m_pData = &w;
  w.m_nMethod = 5;
  search.ReSetCellData();
  search.DealChangeData(CTabQiTaCanShu::kZheJian, 2, "0.7");
  EXPECT_FLOAT_EQ(w.m_fZheJian, 0.7f) << "the other codes' reduction";
  EXPECT_FLOAT_EQ(w.m_fZheJian13, 1.0f);
  CTabMianCeng face;
  face.m_pData = &w;
  face.ReSetCellData();
  face.DealChangeData(CTabMianCeng::kBarsH, 2, "E10@150");
  face.ReSetCellData();
  EXPECT_EQ(S(face.Text(CTabMianCeng::kBarsH, 2)), S(w.m_GuJinH.GetString()));
  EXPECT_EQ(w.m_GuJinH.m_GangJin.m_nDiameter, 10);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
