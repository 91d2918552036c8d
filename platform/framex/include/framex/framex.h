// Framex in one include: icon buttons, splitter bars, tab control, splash window, book headers.
#pragma once

#include "framex/buttonst.h"
#include "framex/entabctrl.h"
#include "framex/report_header.h"
#include "framex/splash.h"
#include "framex/splitter.h"
