// Slipcal's settings for the module-program framework and its application object.
#pragma once

#include "framework/framework.h"

class CSlipcalData;
class CSlipcalData_DengHou;
class CSlipcalData_QingXie;
class CSlipcalData_FuZa;

// The settings (installed when the application object is made).
CModuleSettings& SlipcalSettings();

// The menu no window shows: the view's clearing and the dispatch of each
// layer kind that an item document sends the frame, under their own captions.
CMenuTable SlipcalHiddenMenu();

// The process's one data object of each layer kind.
CSlipcalData_DengHou& SlipcalDengHou();
CSlipcalData_QingXie& SlipcalQingXie();
CSlipcalData_FuZa& SlipcalFuZa();

// The program's main frame: the frame library's, as it stands.
class CMainFrame : public CBaseMFrame {};

class CSlipcalApp : public CModuleApp {
 public:
  CSlipcalApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
  // The engineer decides whether a circle search refines around its best centre.
  BOOL InitInstance() override;
};

extern CSlipcalApp theApp;
