// Grout's design dialog and the tools it opens, driven through their windows: every
// grid of every tab takes a click and the typing after it, and at the default size no
// control is cut off.
#include <gtest/gtest.h>

#include "../grout_module.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(GroutWindows, EveryGridOfTheDesignDialogTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(GroutSettings());
}

TEST(GroutWindows, EveryTabOfTheDesignDialogShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(GroutSettings(), "grout");
}

TEST(GroutWindows, EveryToolDialogOfTheDesignDialogTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(GroutSettings(), "grout");
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("grout-windows")
