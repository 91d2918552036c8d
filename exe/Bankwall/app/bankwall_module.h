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

class CBankwallApp : public CModuleApp {
 public:
  CBankwallApp();
};

extern CBankwallApp theApp;
