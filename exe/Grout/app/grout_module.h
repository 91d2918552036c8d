// Grout's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "framework/framework.h"
#include "grout/treat_item.h"

CModuleSettings& GroutSettings();

// The one treatment item the program edits, item after item.
CTreatItem& G_TreatItem();
// The base name ("&GQTX_0001") the item's results go under, as the framework last set it.
const std::string& GroutItemBase();

// The program's main frame: the frame library's, with a handler of its own for each item
// type's command, each running the frame library's dispatch.
class CMainFrame : public CBaseMFrame {
 public:
  // The dispatch of the ground treatment items (command 32814).
  void OnTreatmentItem();

  DECLARE_MESSAGE_MAP()
};

class CGroutApp : public CModuleApp {
 public:
  CGroutApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CGroutApp theApp;
