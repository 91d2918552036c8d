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

class CPorflowApp : public CModuleApp {
 public:
  CPorflowApp();
  // The framework's start, then the hidden triangulation command on Ctrl+Alt+F1.
  BOOL InitInstance() override;
};

extern CPorflowApp theApp;
