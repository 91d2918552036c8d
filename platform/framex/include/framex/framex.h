// Framex in one include: splitter bars, tab control, splash window, book headers.
#pragma once

#include "framex/entabctrl.h"
#include "framex/report_header.h"
#include "framex/splash.h"
#include "framex/splitter.h"
