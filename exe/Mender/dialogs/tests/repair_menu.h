// Chooses an entry of the repair dialog's menu "辅助功能" as a person does:
// a click on the menu bar opens it, a click on the entry runs it.
#pragma once

#include "dialogs/RepairMainDlg.h"
#include "suite/window_test.h"

namespace mender_test {

inline void ChooseMenu(CRepairMainDlg& d, UINT id) { suite_test::ChooseMenuEntry(d, id); }

}  // namespace mender_test
