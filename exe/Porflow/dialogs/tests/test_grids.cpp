// The input grids of both item types, on grids that were never shown: what a
// cell shows, which cells take input, and what an edit stores.
#include <gtest/gtest.h>

#include "dialogs/PorflowDialogs.h"
#include "suite/gui_test.h"

using namespace porflow_gui;

TEST(ZoneCorners, ATypedListIsReadCutAndShownNormalised) {
  CPorflowData_YXY item;
  ReadZoneCorners(item, 0, "1,2,3");
  EXPECT_EQ(item.m_Region[0].m_nCorner, 3);
  EXPECT_EQ(ZoneCornerText(item.m_Region[0]), "1,2,3,");
}

SUITE_GUI_TEST_MAIN_PRIVATE("porflow-grids")
