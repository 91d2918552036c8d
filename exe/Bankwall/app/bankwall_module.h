// Bankwall's settings for the module-program framework and its application object.
#pragma once

#include "framework/framework.h"
#include "murus/jpdtq.h"

// The program's names and its seven wall types, each with its model and design dialog, into the
// project object the frame reads before any window exists; 1.
int RegisterWallTypes(CModuleSettings& project);

// The settings (installed when the application object is made).
CModuleSettings& BankwallSettings();

// The first model object of wall type index 0..6 (the one the design dialog edits); null otherwise.
CJPDTQ_Base* G_BankwallModel(int index);

// The second model object of wall type index 0..6, handed to the frame with the first; null otherwise.
CJPDTQ_Base* G_BankwallSecondModel(int index);

// Bankwall's frame: the frame library's, running the wall design dialog itself.
class CMainFrame : public CBaseMFrame {
 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  // The design dialog of wall type index 0..6 on the type's first model object, made without a
  // parent; any other index shows nothing. 1 whatever the dialog ended with: the model keeps
  // every edit, and what becomes of it is the frame library's.
  int RunTypeDialog(int type) override;

  // The program's own bars, made and destroyed with the frame; their windows are never created
  // (the bars shown are the frame library's).
  CStatusBar m_statusBar;
  CToolBar m_toolBar;
};

class CBankwallApp : public CModuleApp {
 public:
  CBankwallApp();
  CBaseMFrame* CreateMainFrame() override;
};

extern CBankwallApp theApp;
