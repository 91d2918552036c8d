// Bankwall's design dialogs driven through their windows: every grid of every tab takes
// a click and the typing after it, and at the default size no control is cut off.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "../bankwall_module.h"
#include "suite/module_window_test.h"

namespace {

TEST(BankwallWindows, EveryGridOfEveryDesignDialogTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(BankwallSettings());
}

TEST(BankwallWindows, EveryTabOfEveryDesignDialogShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(BankwallSettings(), "bankwall");
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/bankwall-windows-XXXXXX";
  const std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  const std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
