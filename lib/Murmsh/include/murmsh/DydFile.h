// The pit-support exchange file: five sections (pile, diaphragm wall,
// cement-soil wall, soil-nail wall, slope) describing one site, and the code
// of the current support type. Text in GBK, one record a line.
#pragma once

#include "murmsh/ShuJu.h"

// Writes the file whole (to a temporary name, then renamed); 1 written, 0 when
// it cannot be written. flag nonzero: a pile passes its supports to the wall
// section and a wall to the pile section.
int Write_DYD_File(const CLiMian_BaseShuJu* data, const char* path, int flag);
// 1 with *out a new object of the current support type's class (the caller
// deletes it); 0 for a missing, foreign or damaged file, *out untouched.
int Read_DYD_File(CLiMian_BaseShuJu** out, const char* path);
