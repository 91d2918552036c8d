// The calculation-parameter dialog: its pages by the project's item types, the
// grids over the option record, Cancel keeping the program's record and file,
// OK writing all the values, the ones not shown included.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QRect>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/JiSuanCanShuDlg.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;

std::string S(const CString& s) { return s.GetString(); }

class SafetyFactors : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_VAV_Option;
    G_VAV_Option = CKHZ_Option();
    file = std::string(paths::UserDataFolder("Pilex").GetString()) + "Pinwall.cfg";
    std::remove(file.c_str());
  }
  void TearDown() override {
    SetModalHook(nullptr);
    G_VAV_Option = saved;
    std::remove(file.c_str());
  }
  int Run(bool loadFactors, const std::function<void(CDlgJiSuanCanShu&)>& act) {
    SetModalHook([&](CDialog& d) {
      auto* dlg = dynamic_cast<CDlgJiSuanCanShu*>(&d);
      if (!dlg) return static_cast<int>(IDCANCEL);
      act(*dlg);
      return dlg->IsEnded() ? dlg->GetModalResult() : static_cast<int>(IDCANCEL);
    });
    return RunSafetyFactors(loadFactors, nullptr);
  }
  CKHZ_Option saved;
  std::string file;
};

TEST_F(SafetyFactors, PagesFollowTheProjectsItemTypes) {
  for (bool load : {false, true}) {
    SCOPED_TRACE(load);
    Run(load, [&](CDlgJiSuanCanShu& d) {
      ASSERT_EQ(d.m_tab.GetItemCount(), load ? 2 : 1);
      EXPECT_EQ(S(d.m_tab.GetItemText(0)), "安全系数");
      EXPECT_EQ(S(d.m_tabAnQuan.GetHangLieString(1, 1)), "滑动稳定安全系数");
      EXPECT_EQ(S(d.m_tabAnQuan.GetHangLieString(1, 2)), "1.300");
      EXPECT_EQ(S(d.m_tabAnQuan.GetHangLieString(10, 1)), "抗震时材料强度放大系数(抗剪)");
      for (COptionTableWnd* g : std::initializer_list<COptionTableWnd*>{&d.m_tabAnQuan, &d.m_tabHeZai}) {
        if (g == &d.m_tabHeZai && !load) continue;
        EXPECT_EQ(S(g->GetHangLieString(0, 1)), "参数名称");
        EXPECT_EQ(S(g->GetHangLieString(0, 2)), "参数值");
      }
      if (load) {
        EXPECT_EQ(S(d.m_tab.GetItemText(1)), "荷载系数");
        EXPECT_EQ(S(d.m_tabHeZai.GetHangLieString(4, 1)), "地震力分项(安全)系数");
        EXPECT_EQ(S(d.m_tabHeZai.GetHangLieString(1, 2)), "1.200");
        CString note;
        d.Page(1)->GetDlgItemText(CDlgJiSuanCanShu::IDC_NOTE, note);
        EXPECT_EQ(S(note), "本表中系数只对钢砼内力配筋结果有影响");
        // A page stands 2 pixels in and 30 down in the tab control, its size the control's
        // less 4 by 34; its note and grid at their template places from the page's corner.
        const CRect tab = CDialogLayout::Dlu(0, 0, 175, 235);
        const QRect tabBar = d.m_tab.m_hWnd->geometry();
        for (int p = 0; p < 2; ++p)
          EXPECT_EQ(d.Page(p)->m_hWnd->geometry(),
                    QRect(tabBar.x() + 2, tabBar.y() + 30, tab.Width() - 4, tab.Height() - 34)) << p;
        suite_test::ShowForInput(d.m_hWnd);
        auto dlu = [](int x, int y, int cx, int cy) {
          const CRect r = CDialogLayout::Dlu(x, y, cx, cy);
          return QRect(r.left, r.top, r.Width(), r.Height());
        };
        auto onPage = [&](CWnd& grid, int p) {
          CRect g, on;
          grid.GetWindowRect(&g);
          d.Page(p)->GetWindowRect(&on);
          return QRect(g.left - on.left, g.top - on.top, g.Width(), g.Height());
        };
        EXPECT_EQ(onPage(d.m_tabAnQuan, 0), dlu(6, 16, 153, 197));
        d.m_tab.UserSelect(1);
        EXPECT_EQ(onPage(d.m_tabHeZai, 1), dlu(6, 14, 153, 199));
        d.m_tab.UserSelect(0);
        EXPECT_EQ(d.Page(1)->GetDlgItem(CDlgJiSuanCanShu::IDC_NOTE)->m_hWnd->geometry(), dlu(7, 2, 155, 11));
        d.m_tab.UserSelect(1);
        EXPECT_TRUE(d.m_tabAnQuan.m_hWnd->isHidden());
        EXPECT_FALSE(d.m_tabHeZai.m_hWnd->isHidden());
      }
      d.ClickButton(IDCANCEL);
    });
  }
}

TEST_F(SafetyFactors, CancelKeepsTheRecordAndTheFileAndOkWritesEveryValue) {
  G_VAV_Option.m_fValue[12] = 7.5f;  // a value the dialog does not show
  ASSERT_TRUE(G_VAV_Option.SaveData());
  const std::string before = ReadFile(file);
  EXPECT_EQ(Run(true, [](CDlgJiSuanCanShu& d) {
              d.m_tabAnQuan.DealChangeData(1, 2, "1.35");
              d.ClickButton(IDCANCEL);
            }),
            0);
  EXPECT_FLOAT_EQ(G_VAV_Option.m_fValue[0], 1.3f);
  EXPECT_TRUE(ReadFile(file) == before) << "the option file keeps its bytes";

  EXPECT_EQ(Run(true, [](CDlgJiSuanCanShu& d) {
              d.m_tabAnQuan.DealChangeData(1, 2, "1.35");
              d.m_tabHeZai.DealChangeData(4, 2, "1.1");
              d.ClickButton(IDOK);
            }),
            1);
  CKHZ_Option read;
  ASSERT_TRUE(read.LoadData());
  EXPECT_FLOAT_EQ(read.m_fValue[0], 1.35f);
  EXPECT_FLOAT_EQ(read.m_fValue[21], 1.1f);
  EXPECT_FLOAT_EQ(read.m_fValue[12], 7.5f) << "values the dialog does not show pass through";
  for (int i = 0; i < CKHZ_Option::kNum; ++i) EXPECT_FLOAT_EQ(read.m_fValue[i], G_VAV_Option.m_fValue[i]) << i;
}

// A fresh set shows its defaults. What is typed through the grid is stored as
// typed, without an upper limit; a factor of 0 or below, and letters, are refused
// naming the factor, and the factor keeps its value.
TEST_F(SafetyFactors, FreshSetShowsItsDefaultsAndAFactorIsAboveZero) {
  suite_test::BoxRecorder boxes;
  Run(true, [&](CDlgJiSuanCanShu& d) {
    const std::vector<std::string> safety = {"1.300", "1.500", "0.250", "0.300", "1.100",
                                             "1.200", "0.400", "1.500", "1.000", "1.000"};
    const std::vector<std::string> load = {"1.200", "1.200", "1.200", "1.000"};
    for (size_t r = 0; r < safety.size(); ++r) EXPECT_EQ(S(d.m_tabAnQuan.GetHangLieString(int(r) + 1, 2)), safety[r]) << r + 1;
    for (size_t r = 0; r < load.size(); ++r) EXPECT_EQ(S(d.m_tabHeZai.GetHangLieString(int(r) + 1, 2)), load[r]) << r + 1;
    struct Case {
      int tab;
      COptionTableWnd* grid;
      int hang;
      const char* typed;
      const char* told;  // nullptr: taken without a word
      const char* shown;
    } cases[] = {
        {0, &d.m_tabAnQuan, 1, "150", nullptr, "150.000"},
        {0, &d.m_tabAnQuan, 2, "-1", "“倾覆稳定安全系数”须大于 0，输入的 -1 未被采用，原值保留 !", "1.500"},
        {0, &d.m_tabAnQuan, 3, "0", "“基底偏心距容许值(X*B)”须大于 0", "0.250"},
        {0, &d.m_tabAnQuan, 8, "1.5.1", "须填数值，输入的“1.5.1”不是数", "1.500"},
        {1, &d.m_tabHeZai, 4, "0", "“地震力分项(安全)系数”须大于 0", "1.000"},
        {1, &d.m_tabHeZai, 1, "1.35", nullptr, "1.350"},
    };
    QWidget* top = d.m_hWnd;
    suite_test::ShowForInput(top);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + " in row " + std::to_string(c.hang));
      d.m_tab.UserSelect(c.tab);
      suite_test::Pump();
      boxes.texts.clear();
      const CRect rc = c.grid->GetHangLieRect(c.hang, 2);
      suite_test::ClickThroughWindow(c.grid->m_hWnd, QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
      ASSERT_TRUE(c.grid->IsEditing()) << "the click opened the cell's editor";
      suite_test::TypeThroughWindow(top->windowHandle(), c.typed);
      if (c.told) {
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_NE(boxes.texts[0].find(c.told), std::string::npos) << boxes.texts[0];
      } else {
        EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
      }
      EXPECT_EQ(S(c.grid->GetHangLieString(c.hang, 2)), c.shown);
    }
    d.ClickButton(IDOK);
  });
  EXPECT_FLOAT_EQ(G_VAV_Option.m_fValue[0], 150.0f);
  EXPECT_FLOAT_EQ(G_VAV_Option.m_fValue[1], 1.5f) << "a refused factor keeps its value";
  EXPECT_FLOAT_EQ(G_VAV_Option.m_fValue[21], 1.0f);
  EXPECT_FLOAT_EQ(G_VAV_Option.m_fValue[18], 1.35f);
}

}  // namespace

// The user's data folder is the test's own.
int main(int argc, char** argv) {
  char tmpl[] = "/tmp/pinwall-options-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
