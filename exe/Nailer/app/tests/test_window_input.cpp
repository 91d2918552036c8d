// Nailer's design dialogs driven through their windows: every grid of every tab takes
// a click and the typing after it, and at the default size no control is cut off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../nailer_module.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(NailerWindows, EveryGridOfEveryDesignDialogTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(NailerSettings());
}

TEST(NailerWindows, EveryTabOfEveryDesignDialogShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(NailerSettings(), "nailer");
}

TEST(NailerWindows, EveryToolDialogOfTheDesignDialogsTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(NailerSettings(), "nailer");
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("nailer-windows")
