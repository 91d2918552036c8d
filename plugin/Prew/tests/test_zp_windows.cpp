// The prefabricated-wall dialog as a person meets it: every grid of every tab
// takes a click and the typing after it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "drawkit3d/globals.h"
#include "prew/ZpMainDlg.h"
#include "prew/exports.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

TEST(ZpWindows, EveryGridTakesAClickAndTyping) {
  suite_test::TempDir work("prew_windows"), program("prew_windows_bin");
  G_strWorkPath = work.Folder().c_str();
  G_strExePath = program.Folder().c_str();
  G_guifan = 2010;
  auto wall = std::make_unique<CDTQ_XuanBi_ZP>();
  wall->SetFileName("ZP1");
  wall->m_strTitle = "装配式墙1";
  std::vector<std::string> clicks;
  suite_test::WithDialog([&] { Dlg_ZP(wall.get(), 0); }, [&](CDialog& d) { clicks = suite_test::ClickEveryGrid(d); });
  EXPECT_FALSE(clicks.empty());
  for (const std::string& f : suite_test::Faults(clicks)) ADD_FAILURE() << f;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
