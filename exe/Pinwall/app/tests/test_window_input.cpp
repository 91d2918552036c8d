// Pinwall's design dialogs driven through their windows: every grid of every tab takes
// a click and the typing after it, and at the default size no control is cut off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../pinwall_module.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(PinwallWindows, EveryGridOfEveryDesignDialogTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(PinwallSettings());
}

TEST(PinwallWindows, EveryTabOfEveryDesignDialogShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(PinwallSettings(), "pinwall");
}

TEST(PinwallWindows, EveryToolDialogOfTheDesignDialogsTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(PinwallSettings(), "pinwall");
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("pinwall-windows")
