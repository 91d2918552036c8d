// Wellpoint's window driven through its window handle: every grid of every
// tab takes a click and the typing after it, and at the default size no
// control is cut off.
#include <gtest/gtest.h>

#include "../wellpoint_module.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(WellpointWindows, EveryGridOfTheDewateringWindowTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(WellpointSettings());
}

TEST(WellpointWindows, EveryTabOfTheDewateringWindowShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(WellpointSettings(), "wellpoint");
}

// The dialogs the item windows' buttons open: a click and typing in every grid,
// every tab whole at its default size, and a screenshot of each.
TEST(WellpointWindows, EveryToolDialogOfTheDewateringWindowTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(WellpointSettings(), "wellpoint");
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("wellpoint-windows")
