// The window layer in one include: application, frames, views, documents, dialogs, drawing.
#pragma once

#include "mfc/mfc.h"
#include "mfc/gui/app.h"
#include "mfc/gui/cmdtarget.h"
#include "mfc/gui/dc.h"
#include "mfc/gui/dialog.h"
#include "mfc/gui/doc.h"
#include "mfc/gui/wnd.h"
