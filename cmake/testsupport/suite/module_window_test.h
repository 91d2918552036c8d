// The design dialogs of a module program as a person meets them: each item
// type's dialog opened on the built-in example (the data a new item starts
// from), every grid on every tab clicked and typed into through the window, and
// every tab at the default size looked at for cut controls and photographed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "framework/module.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace suite_test {

// Runs the design dialog of every item type on its built-in example; `visit`
// sees each dialog the program opens for the type (nested ones too) with the
// type's name, then the dialog is left with Esc.
inline void ForEachDesignDialog(CModuleSettings& m, const std::function<void(CDialog&, const std::string&)>& visit) {
  TempDir work("design_dialogs");
  const CString oldWork = G_strWorkPath;
  G_strWorkPath = work.Folder().c_str();
  BoxRecorder boxes;
  for (int t = 0; t < m.typeCount && t < static_cast<int>(m.types.size()); ++t) {
    CItemTypeRow& row = m.types[static_cast<size_t>(t)];
    if (!row.ops || !row.ops->Data() || !row.ops->designDialog) continue;
    row.ops->ResetToDefault();
    const std::string name = row.name.GetString();
    int depth = 0;
    ModalScope hook([&](CDialog& d) -> int {
      // A file chooser or a nested box of the dialog is left at once.
      if (dynamic_cast<CFileDialog*>(&d) || dynamic_cast<CFolderDialog*>(&d) || depth > 0)
        return static_cast<int>(IDCANCEL);
      ++depth;
      visit(d, name);
      --depth;
      if (!d.IsEnded()) d.ClickButton(IDCANCEL);
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    row.ops->designDialog(*row.ops->Data(), nullptr);
    Pump();
    row.ops->ResetToDefault();
  }
  G_strWorkPath = oldWork;
}

// Every grid of every design dialog takes a click and the typing after it.
inline void ExpectEveryGridTakesInput(CModuleSettings& m) {
  int dialogs = 0, grids = 0;
  ForEachDesignDialog(m, [&](CDialog& d, const std::string& type) {
    ++dialogs;
    const std::vector<std::string> lines = ClickEveryGrid(d);
    grids += static_cast<int>(lines.size());
    for (const std::string& f : Faults(lines)) ADD_FAILURE() << type << ": " << f;
  });
  EXPECT_GT(dialogs, 0);
  EXPECT_GT(grids, dialogs) << "the dialogs have grids to type into";
}

// Every tab of every design dialog at its default size: no control cut off by
// its parent; a screenshot of each tab goes to ShotFolder() (printed).
inline void ExpectNothingClippedAtTheDefaultSize(CModuleSettings& m, const std::string& program) {
  int dialogs = 0;
  ForEachDesignDialog(m, [&](CDialog& d, const std::string& type) {
    const std::string stem = program + "_" + std::to_string(dialogs++);
    std::printf("dialog %s: %s\n", stem.c_str(), type.c_str());
    for (const std::string& c : LookAtEveryTab(d, stem)) ADD_FAILURE() << type << " / " << c;
  });
  EXPECT_GT(dialogs, 0);
}

}  // namespace suite_test
