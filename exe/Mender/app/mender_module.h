// Mender's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "framework/framework.h"
#include "mender/repair_item.h"

CModuleSettings& MenderSettings();

// The one repair item the program edits, item after item.
CRepairItem& G_RepairItem();
// The base name ("&MNDR_0001") the item's results go under, as the framework last set it.
const std::string& MenderItemBase();

// The design dialog of the item type: runs dialog 225 and keeps the edits only
// when it closes with OK or after a finished calculation; a cancel puts the item
// back as it was, so the framework's save writes nothing new.
int RunRepairDesign(CRepairItem& item, const std::string& baseName, CWnd* owner);

// The program's main frame: the frame library's, with a handler of its own for each item
// type's command, each running the frame library's dispatch.
class CMainFrame : public CBaseMFrame {
 public:
  // The dispatch of the repair items (command 32846).
  void OnRepairItem();

  // The frame library's template choice for a new item goes by this program's name for it.
  int ApplyTemplate(int type) override { return InitItemFromTemplate(type); }
  // The start data of a new item of the type, by the frame library's template choice; 1 when
  // the choice was confirmed, 0 when not.
  int InitItemFromTemplate(int type) { return CBaseMFrame::ApplyTemplate(type); }

  DECLARE_MESSAGE_MAP()
};

class CMenderApp : public CModuleApp {
 public:
  CMenderApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CMenderApp theApp;
