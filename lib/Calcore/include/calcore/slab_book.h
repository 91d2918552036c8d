// The time text of the slab's calculation book (the book itself is written
// by the calculation object into a report writer the caller has opened).
#pragma once

#include <ctime>

#include "mfc/cstring.h"

// The local time as "YYYY-MM-DD HH:MM:SS".
CString GetTimeString();
CString FormatTimeString(const std::tm& t);
