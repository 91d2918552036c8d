// Shared pieces of the 2010 I-section designs: the section of one call with
// the 2010 stress-block parameters and fy', and the sub-section headings.
#pragma once

#include "calcore/Column2010I.h"
#include "col2002_i_book.h"

namespace col2010i {

col2002i::ISection Section2010(const PJ_COLUMN_I_2010& c, float b, float h);

// A "%d.%d" heading with the given first number and the running second one.
void Heading(const char* fmt, int major);

}  // namespace col2010i
