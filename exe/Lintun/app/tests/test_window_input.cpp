// Lintun's design dialogs driven through their windows: every grid of every tab takes
// a click and the typing after it, and at the default size no control is cut off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../lintun_module.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(LintunWindows, EveryGridOfEveryDesignDialogTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(LintunSettings());
}

TEST(LintunWindows, EveryTabOfEveryDesignDialogShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(LintunSettings(), "lintun");
}

TEST(LintunWindows, EveryToolDialogOfTheDesignDialogsTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(LintunSettings(), "lintun");
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("lintun-windows")
