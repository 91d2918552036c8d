// Fenbed's settings for the module-program framework and its application object.
#pragma once

#include "framework/framework.h"

class CSoftSoilData;
class CComplexSubgradeData;
class CSimpleDamData;
class CComplexDamData;
class CWideningData;

// The settings (installed when the application object is made).
CModuleSettings& FenbedSettings();

// The global data objects of the item types that have a data class.
CSoftSoilData& FenbedSimpleSubgrade();
CComplexSubgradeData& FenbedComplexSubgrade();
CSimpleDamData& FenbedSimpleDam();
CComplexDamData& FenbedComplexDam();
CWideningData& FenbedWidening();

// The program's main frame: the frame library's, with a handler of its own for each item
// type's command, each running the frame library's dispatch.
class CMainFrame : public CBaseMFrame {
 public:
  // The dispatch of the simple embankment dam items (command 32817).
  void OnSimpleDamItem();
  // The dispatch of the complex embankment dam items (command 32835).
  void OnComplexDamItem();

  DECLARE_MESSAGE_MAP()
};

class CFenbedApp : public CModuleApp {
 public:
  CFenbedApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
  BOOL InitInstance() override;
};

extern CFenbedApp theApp;
