// Porflow's windows driven through their window handles: every grid of every
// tab of both item windows takes a click and the typing after it, and at the
// default size no control is cut off.
#include <gtest/gtest.h>

#include "../porflow_module.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(PorflowWindows, EveryGridOfBothItemWindowsTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(PorflowSettings());
}

TEST(PorflowWindows, EveryTabOfBothItemWindowsShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(PorflowSettings(), "porflow");
}

// The dialogs the item windows' buttons open: a click and typing in every grid,
// every tab whole at its default size, and a screenshot of each.
TEST(PorflowWindows, EveryToolDialogOfBothItemWindowsTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(PorflowSettings(), "porflow");
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("porflow-windows")
