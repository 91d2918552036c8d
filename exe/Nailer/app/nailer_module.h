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

class CNailerApp : public CModuleApp {
 public:
  CNailerApp();
};

extern CNailerApp theApp;
