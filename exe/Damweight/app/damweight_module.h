// Damweight's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "dam_data.h"
#include "framework/framework.h"

CModuleSettings& DamweightSettings();

// The one dam item the program edits, item after item.
CDamItem& G_DamItem();
// The base name ("&QDWT_0001") the item's results go under, as the framework last set it.
const std::string& DamweightItemBase();

// The program's main frame: the frame library's, with a handler of its own for each item
// type's command, each running the frame library's dispatch.
class CMainFrame : public CBaseMFrame {
 public:
  // The dispatch of the dam items (command 32844).
  void OnDamItem();

  DECLARE_MESSAGE_MAP()
};

class CDamweightApp : public CModuleApp {
 public:
  CDamweightApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CDamweightApp theApp;
