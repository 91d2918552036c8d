// Slipcal's design dialogs driven through their windows: every grid of every tab takes
// a click and the typing after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../slipcal_module.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(SlipcalWindows, EveryGridOfEveryDesignDialogTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(SlipcalSettings());
}

TEST(SlipcalWindows, EveryToolDialogOfTheDesignDialogsTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(SlipcalSettings(), "slipcal");
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("slipcal-windows")
