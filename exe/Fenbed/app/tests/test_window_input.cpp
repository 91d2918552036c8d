// Fenbed's design dialogs driven through their windows: every grid of every tab takes
// a click and the typing after it, and at the default size no control is cut off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../fenbed_module.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(FenbedWindows, EveryGridOfEveryDesignDialogTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(FenbedSettings());
}

TEST(FenbedWindows, EveryTabOfEveryDesignDialogShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(FenbedSettings(), "fenbed");
}

TEST(FenbedWindows, EveryToolDialogOfTheDesignDialogsTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(FenbedSettings(), "fenbed");
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("fenbed-windows")
