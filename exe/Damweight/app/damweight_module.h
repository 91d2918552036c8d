// Damweight's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "dam_data.h"
#include "framework/framework.h"

CModuleSettings& DamweightSettings();

// The one dam item the program edits, item after item.
CDamItem& G_DamItem();
// The base name ("&QDWT_0001") the item's results go under, as the framework last set it.
const std::string& DamweightItemBase();

class CDamweightApp : public CModuleApp {
 public:
  CDamweightApp();
};

extern CDamweightApp theApp;
