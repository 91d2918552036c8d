// Nailer's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "framework/framework.h"
#include "nalc/fuhe.h"

// The settings (installed when the application object is made).
CModuleSettings& NailerSettings();

// The two walls of each kind; element 0 is the one the dialogs edit.
nalc::CFuHeTDQData* G_FuHeTDQData();
nalc::CTDQData* G_TDQData();
// The base name ("&TDQ_0001") the classic item's results go under, as the framework last set it.
const std::string& NailerItemBase(int kind);

// Nailer's frame: the frame library's, opening the item dialog of the current item's kind itself.
class CMainFrame : public CBaseMFrame {
 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  // The frame library's type dialog is this program's item dialog.
  int RunTypeDialog(int kind) override { return DoItemDialog(kind); }
  // Kind 0: the composite wall's dialog on element 0 of its walls; any other kind the classic
  // wall's on element 0 of its walls. Made without a parent; 1 whatever the dialog ended with.
  int DoItemDialog(int kind);
};

class CNailerApp : public CModuleApp {
 public:
  CNailerApp();
  CBaseMFrame* CreateMainFrame() override;
};

extern CNailerApp theApp;
