// Bankwall's design dialogs and the tools they open, driven through their windows: every
// grid of every tab takes a click and the typing after it, and at the default size no
// control is cut off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../bankwall_module.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(BankwallWindows, EveryGridOfEveryDesignDialogTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(BankwallSettings());
}

TEST(BankwallWindows, EveryTabOfEveryDesignDialogShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(BankwallSettings(), "bankwall");
}

TEST(BankwallWindows, EveryToolDialogOfTheDesignDialogsTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(BankwallSettings(), "bankwall");
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("bankwall-windows")
