// Lintun's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "framework/framework.h"

class CLiningItem;

// The settings (installed when the application object is made).
CModuleSettings& LintunSettings();

// The process's one lining item.
CLiningItem& LintunItem();
// The base name ("&LQTN_0001") the item's results go under, as the framework last set it.
const std::string& LintunItemBase();

// The program's main frame: the frame library's, with a handler of its own for each item
// type's command, each running the frame library's dispatch.
class CMainFrame : public CBaseMFrame {
 public:
  // The dispatch of the lining items (command 32845).
  void OnLiningItem();

  DECLARE_MESSAGE_MAP()
};

class CLintunApp : public CModuleApp {
 public:
  CLintunApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CLintunApp theApp;
