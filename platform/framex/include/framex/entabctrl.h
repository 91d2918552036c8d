// The tab control of the design dialogs is the window layer's CEnTabCtrl
// (mfc/gui/dialog.h): a plain tab bar bound by DDX, tabs at least 30 pixels wide.
#pragma once

#include "mfc/gui/dialog.h"
