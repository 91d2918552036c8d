// A retaining-wall program's side of the library: it loads Prew by file name from
// its plug-in folder, without linking it, and runs the prefabricated-wall dialog on
// its own walls, driving it by its controls as the engineer would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/afxgui.h"
#include "mfc/module.h"
#include "mfc/paths.h"
#include "murus/prefab.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

namespace {

constexpr UINT kTab = 8001, kCalculate = 1, kReturn = 2;
using DlgZp = int (*)(CDTQ_XuanBi_ZP*, int);

std::string S(const CString& s) { return s.GetString(); }

void CollectGrids(CWnd* w, std::vector<CEasyTableWnd*>& grids) {
  for (CWnd* c : w->GetChildren()) {
    if (auto* g = dynamic_cast<CEasyTableWnd*>(c)) grids.push_back(g);
    CollectGrids(c, grids);
  }
}

// The grid holding a row captioned `caption`, and that row.
std::pair<CEasyTableWnd*, int> FindCell(CWnd* dlg, const char* caption) {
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
    G_strWorkPath = work.Folder().c_str();
    G_strExePath = work.Folder().c_str();
  }
  void TearDown() override { SetModalHook(nullptr); }
  // Loads the library, runs its export on the wall and frees it again; act plays
  // the engineer (the dialog is left with "返回" when act did not end it).
  int Run(CDTQ_XuanBi_ZP& wall, int mode, const std::function<void(CDialog&)>& act) {
    const CString path = CString(SUITE_PLUGIN_FOLDER) + PlatformLibraryName("Prew.dll");
    HMODULE lib = LoadLibrary(path);
    EXPECT_NE(lib, nullptr) << S(path);
    if (!lib) return -1;
    auto entry = reinterpret_cast<DlgZp>(GetProcAddress(lib, "Dlg_ZP"));
    EXPECT_NE(entry, nullptr);
    int r = -1;
    if (entry) {
      SetModalHook([&](CDialog& d) {
        ++dialogs;
        act(d);
        if (!d.IsEnded()) d.ClickButton(kReturn);
        return d.GetModalResult();
      });
      r = entry(&wall, mode);
      SetModalHook(nullptr);
    }
    FreeLibrary(lib);
    return r;
  }

  suite_test::TempDir work{"prew_host"};
  suite_test::BoxRecorder boxes;
  int dialogs = 0;
};

TEST_F(Host, EditsACantileverWallAndCalculatesItOnSecondCall) {
  CDTQ_XuanBi_ZP wall;
  wall.SetFileName("QIANG1");
  std::vector<std::string> tabs;
  EXPECT_EQ(Run(wall, 0,
                [&](CDialog& d) {
                  auto* tab = dynamic_cast<CTabCtrl*>(d.GetDlgItem(kTab));
                  ASSERT_NE(tab, nullptr);
                  for (int i = 0; i < tab->GetItemCount(); ++i) tabs.push_back(S(tab->GetItemText(i)));
                  auto [grid, row] = FindCell(&d, "面板宽度t(m)");
                  ASSERT_NE(grid, nullptr);
                  grid->DealChangeData(row, 2, "0.45");
                  QWidget* w = d.m_hWnd;
                  w->resize(1200, 700);
                  QApplication::processEvents();
                  EXPECT_TRUE(w->grab().toImage().save(
                      QString::fromUtf8((paths::ExeFolder() + "prew_cantilever_dialog.png").GetString())));
                }),
            1);
  EXPECT_EQ(tabs, (std::vector<std::string>{"基本信息", "荷载信息", "荷载组合", "材料参数", "整体稳定"}));
  EXPECT_FLOAT_EQ(wall.m_fT, 0.45f);
  // The library was freed between the calls; the second load calculates.
  EXPECT_EQ(Run(wall, 0, [](CDialog& d) { d.ClickButton(kCalculate); }), 0);
  EXPECT_EQ(dialogs, 2);
  EXPECT_TRUE(std::filesystem::exists(work.File("QIANG1_XBZP.RTF")));
  EXPECT_TRUE(std::filesystem::exists(work.File("QIANG1_XBZP_JT.DXF")));
}

TEST_F(Host, CalculatesACounterfortWall) {
  CDTQ_FuBi_ZP wall;
  wall.SetFileName("QIANG2");
  EXPECT_EQ(Run(wall, 1,
                [](CDialog& d) {
                  QWidget* w = d.m_hWnd;
                  w->resize(1200, 700);
                  QApplication::processEvents();
                  EXPECT_TRUE(w->grab().toImage().save(
                      QString::fromUtf8((paths::ExeFolder() + "prew_counterfort_dialog.png").GetString())));
                  d.ClickButton(kCalculate);
                }),
            0);
  EXPECT_TRUE(std::filesystem::exists(work.File("QIANG2_FBZP.RTF")));
  EXPECT_TRUE(std::filesystem::exists(work.File("QIANG2_FBZP_JT.DXF")));
}

}  // namespace

SUITE_GUI_TEST_MAIN()
