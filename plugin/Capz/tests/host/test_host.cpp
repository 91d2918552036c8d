// A program's side of the library: it loads Capz by file name from its plug-in
// folder, without linking it, and runs the pile-anchor analysis on its own model,
// driving the dialog by its controls as the engineer would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/afxgui.h"
#include "mfc/module.h"
#include "pilex/capdesign.h"
#include "suite/test_support.h"

namespace {

// Checks the library as a loading program meets it: RunDllProc calls an export by name on the
// test's own model, and a modal hook acts in place of the user. The Host fixture points the
// plug-in and work folders at test locations, collects message box texts and clears the global
// hooks afterwards. Its Run drives the analysis dialog, finding controls by these numeric ids and
// grid cells by their captions, since the library's dialog classes are not linked here. The tests
// then compare return values, model fields, dialog titles and written files.
constexpr UINT kTab = 1002, kReturn = 2032, kViewDrawing = 2038, kCalculate = 2033, kAnchorDesign = 32517;

std::string S(const CString& s) { return s.GetString(); }

// Walks the window tree depth first, adding each grid before its own children, so FindCell
// searches in a stable order.
void CollectGrids(CWnd* w, std::vector<CEasyTableWnd*>& grids) {
  for (CWnd* c : w->GetChildren()) {
    if (auto* g = dynamic_cast<CEasyTableWnd*>(c)) grids.push_back(g);
    CollectGrids(c, grids);
  }
}

// The grid holding a row captioned `caption`, and that row.
std::pair<CEasyTableWnd*, int> FindCell(CWnd* dlg, const char* caption) {
  // The caption must match the text of column 1 exactly, and the first match wins. Rows count from
  // 1, so row 0 with a null grid means nothing was found; callers check the grid before using it.
  std::vector<CEasyTableWnd*> grids;
  CollectGrids(dlg, grids);
  for (CEasyTableWnd* g : grids)
    for (int row = 1; row <= g->GetHangNum(); ++row)
      if (g->GetCell(row, 1) && g->GetHangLieString(row, 1) == caption) return {g, row};
  return {nullptr, 0};
}

class Host : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPluginFolder(SUITE_PLUGIN_FOLDER);
    G_strWorkPath = work.Folder().c_str();
    model = std::make_unique<CCapdesignData>();
    model->SetFileName("&ZM_0001");
    // Records the text of each message box and answers OK, so no test waits for a user. The
    // handler captures this fixture, which is why TearDown must put the old one back before the
    // fixture is gone.
    oldBoxes = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(oldBoxes);
    SetPluginFolder(nullptr);
  }
  // Loads the library, runs its export on the model; act plays the engineer and
  // ends the dialog (or it is left with "返回").
  int Run(const std::function<void(CDialog&)>& act) {
    // The hook runs for each modal dialog, nested ones included, so act may be called several
    // times in one run. If act leaves the dialog open, pressing kReturn ends it and the run cannot
    // hang.
    SetModalHook([&](CDialog& d) {
      ++dialogs;
      act(d);
      if (!d.IsEnded()) d.ClickButton(kReturn);
      return d.GetModalResult();
    });
    const int r = RunDllProc("Capz.dll", "Dlg_ZM", model.get());
    // The hook refers to act and to locals of this call, so it must not outlive it.
    SetModalHook(nullptr);
    return r;
  }

  suite_test::TempDir work{"capz_host"};
  std::unique_ptr<CCapdesignData> model;
  MessageBoxHandler oldBoxes;
  std::vector<std::string> boxes;
  int dialogs = 0;
};

TEST_F(Host, RunsTheAnalysisDialogOnItsModelAndTypedCellsLandInIt) {
  std::vector<std::string> tabs;
  const int r = Run([&](CDialog& d) {
    // A failed ASSERT inside this lambda leaves only the lambda. Run then closes the dialog and
    // the checks after it still execute.
    auto* tab = dynamic_cast<CTabCtrl*>(d.GetDlgItem(kTab));
    ASSERT_NE(tab, nullptr);
    for (int i = 0; i < tab->GetItemCount(); ++i) tabs.push_back(S(tab->GetItemText(i)));
    auto [grid, row] = FindCell(&d, "桩中心距(m)");
    ASSERT_NE(grid, nullptr);
    grid->DealChangeData(row, 2, "5.5");
    auto [control, supportRow] = FindCell(&d, "支护类型");
    ASSERT_NE(control, nullptr);
    // The tab names were collected before this edit, so the list below still has "桩间墙" at index 4
    // while the live tab already reads "桩间板".
    control->DealChangeData(supportRow, 2, "桩＋板");
    EXPECT_EQ(S(tab->GetItemText(4)), "桩间板");
  });
  EXPECT_EQ(r, 1);  // left with "返回"
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(tabs, (std::vector<std::string>{"基本", "土层", "下滑力", "锚索", "桩间墙", "荷载", "其他", "锚墩"}));
  EXPECT_FLOAT_EQ(model->m_Zhuang.m_fJianJu, 5.5f);
  EXPECT_EQ(model->m_nZhiHuType, 1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Host, RunsTwiceInOneProcessAndAResultCommandAnswersZero) {
  // Ending the dialog through a result command returns 0, while leaving it with the return button
  // gives 1. The second run shows that the library can be entered again in the same process.
  EXPECT_EQ(Run([](CDialog& d) { d.FindMenuAction(kViewDrawing)->trigger(); }), 0);
  EXPECT_EQ(Run([](CDialog&) {}), 1);
  EXPECT_EQ(dialogs, 2);
}

TEST_F(Host, WithoutTheLibraryTheRunIsToldAndTheModelIsLeft) {
  suite_test::TempDir empty{"capz_host_empty"};
  SetPluginFolder(empty.Folder().c_str());
  model->m_Zhuang.m_fJianJu = 4.5f;
  EXPECT_EQ(Run([](CDialog&) {}), 0);
  EXPECT_EQ(dialogs, 0);
  ASSERT_EQ(boxes.size(), 1u);
  // The caller names "Capz.dll", but the message shows the platform's file name, libCapz.so, with
  // the full folder in front.
  EXPECT_EQ(boxes[0], "加载模块 " + empty.Folder() + "libCapz.so 失败");
  EXPECT_FLOAT_EQ(model->m_Zhuang.m_fJianJu, 4.5f);
}

TEST_F(Host, CalculatesADefaultModelWithItsAnchorsDesignedInBetween) {
  model->m_nZhiHuType = 1;
  model->m_nMaoGanNum = 2;
  model->SetFileName("ZM");
  std::vector<std::string> titles;
  const int r = Run([&](CDialog& d) {
    titles.push_back(S(d.GetWindowText()));
    // With two anchors set, calculating opens the anchor design dialog inside the same run, so
    // this lambda is called twice and tells the dialogs apart by template id.
    if (d.GetTemplateId() == kAnchorDesign) {
      d.ClickButton(IDOK);
      return;
    }
    d.ClickButton(kCalculate);
  });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(titles, (std::vector<std::string>{"抗滑桩综合分析", "锚杆计算"}));
  // Four reports in two formats make eight files, whose names start with the model's file name
  // "ZM". An RTF file must also begin with its signature; rfind from position 0 matches only at
  // the start.
  for (const char* stem : {"ZM_MZ_JT", "ZM_Pile", "ZM_WallBan", "ZM_MZ_MG"})
    for (const char* ext : {".RTF", ".DXF"}) {
      const std::string bytes = suite_test::ReadFile(work.File(std::string(stem) + ext));
      EXPECT_FALSE(bytes.empty()) << stem << ext;
      if (std::string(ext) == ".RTF") {
        EXPECT_EQ(bytes.rfind("{\\rtf", 0), 0u) << stem;
      }
    }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Host, TheDrawingDialogRunsTwiceByFileNameToo) {
  std::vector<std::string> titles;
  for (int run = 0; run < 2; ++run) {
    // Sets its own hook, because Run calls Dlg_ZM and closes dialogs with kReturn, while the
    // drawing dialog is ended here with IDOK.
    SetModalHook([&](CDialog& d) {
      titles.push_back(S(d.GetWindowText()));
      d.EndDialog(IDOK);
      return d.GetModalResult();
    });
    EXPECT_EQ(RunDllProc("Capz.dll", "Dlg_SGT", model.get()), 0);
    SetModalHook(nullptr);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"计算结果施工图", "计算结果施工图"}));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads this variable when the application object is created, so it has to be set before
  // that. A platform already chosen in the environment is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
