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

// The process's one data object of each layer kind, made on first use: built
// and destroyed with the other globals, in no set order, one could outlive the
// calculation storage it frees.
CSlipcalData_DengHou& G_DengHouData();
CSlipcalData_QingXie& G_QingXieData();
CSlipcalData_FuZa& G_FuZaData();

// The program's main frame: the frame library's, with a handler of its own for each item
// type's command, each running the frame library's dispatch.
class CMainFrame : public CBaseMFrame {
 public:
  // The dispatch of the uniform layers items (command 32814).
  void OnDengHouItem();
  // The dispatch of the inclined layers items (command 32816).
  void OnQingXieItem();
  // The dispatch of the complex layers items (command 32817).
  void OnFuZaItem();

  DECLARE_MESSAGE_MAP()
};

class CSlipcalApp : public CModuleApp {
 public:
  CSlipcalApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
  // The engineer decides whether a circle search refines around its best centre.
  BOOL InitInstance() override;
};

extern CSlipcalApp theApp;
