// Wellpoint's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "framework/framework.h"
#include "wellpoint/DewaterItem.h"

// The settings (installed when the application object is made).
CModuleSettings& WellpointSettings();
// The program's one dewatering item: every dispatch loads into it and saves from it.
wellpoint::CDewaterItem& G_DewaterItem();
// The base name ("&WLQ_0001") of the item last handled.
const std::string& WellpointItemBase();

// The program's main frame: the frame library's, with a handler of its own for each item
// type's command, each running the frame library's dispatch.
class CMainFrame : public CBaseMFrame {
 public:
  // The dispatch of the dewatering items (command 32814).
  void OnDewaterItem();

  DECLARE_MESSAGE_MAP()
};

class CWellpointApp : public CModuleApp {
 public:
  CWellpointApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CWellpointApp theApp;
