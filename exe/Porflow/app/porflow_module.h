// Porflow's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "framework/framework.h"
#include "levee/LeveeItem.h"
#include "model/PorflowItem.h"

CModuleSettings& PorflowSettings();

// The program's two item objects, item after item: the finite-element item
// and the levee formula item.
CPorflowData_YXY& G_PorflowItem();
CPorflowData_GongShi& G_GongShiItem();

// The program's main frame: the frame library's, as it stands.
class CMainFrame : public CBaseMFrame {};

class CPorflowApp : public CModuleApp {
 public:
  CPorflowApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
  // The framework's start, then the hidden triangulation command on Ctrl+Alt+F1.
  BOOL InitInstance() override;
};

extern CPorflowApp theApp;
