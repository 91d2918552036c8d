// ElasticGirderKit's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "calc/beam_interact.h"
#include "calc/beam_winkler.h"
#include "calc/guo_item.h"
#include "framework/framework.h"

// The settings (installed when the application object is made).
CModuleSettings& ElasticGirderKitSettings();
// The program's one item of each method: every dispatch of the type loads into it and saves from it.
CBeamWinklerItem& G_WinklerItem();
CBeamGuoItem& G_GuoItem();
CBeamInteractItem& G_InteractItem();
// The base name ("&EGKIT_0001") of the item of the type last handled.
const std::string& ElasticGirderKitItemBase(int type);

// The program's main frame: the frame library's, with a handler of its own for each item
// type's command, each running the frame library's dispatch.
class CMainFrame : public CBaseMFrame {
 public:
  // The dispatch of the Winkler beam items (command 32844).
  void OnWinklerItem();
  // The dispatch of the table-method beam items (command 32845).
  void OnGuoItem();
  // The dispatch of the beam acting with its ground items (command 32846).
  void OnInteractItem();

  // The frame library's template choice for a new item goes by this program's name for it.
  int ApplyTemplate(int type) override { return InitItemFromTemplate(type); }
  // The start data of a new item of the type, by the frame library's template choice; 1 when
  // the choice was confirmed, 0 when not.
  int InitItemFromTemplate(int type) { return CBaseMFrame::ApplyTemplate(type); }

  DECLARE_MESSAGE_MAP()
};

class CElasticGirderKitApp : public CModuleApp {
 public:
  CElasticGirderKitApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CElasticGirderKitApp theApp;
