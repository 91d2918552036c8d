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

  // The frame library's template choice for a new item goes by this program's name for it.
  int ApplyTemplate(int type) override { return InitItemFromTemplate(type); }
  // The start data of a new item of the type, by the frame library's template choice; 1 when
  // the choice was confirmed, 0 when not.
  int InitItemFromTemplate(int type) { return CBaseMFrame::ApplyTemplate(type); }

  DECLARE_MESSAGE_MAP()
};

class CDamweightApp : public CModuleApp {
 public:
  CDamweightApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CDamweightApp theApp;
