// Grout's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "framework/framework.h"
#include "grout/treat_item.h"

CModuleSettings& GroutSettings();

// The one treatment item the program edits, item after item.
CTreatItem& G_TreatItem();
// The base name ("&GQTX_0001") the item's results go under, as the framework last set it.
const std::string& GroutItemBase();

class CGroutApp : public CModuleApp {
 public:
  CGroutApp();
};

extern CGroutApp theApp;
