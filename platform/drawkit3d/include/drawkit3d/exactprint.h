// Numbers of data files written so that they read back to the value written.
#pragma once

#include <cstdio>

// fprintf for the number lines of data files: every bare %f (and %lf) prints
// the shortest text that reads back to the same float (or, for a value no
// float holds, the same double) instead of six decimals, which would store a
// slope of 0.0000125 as 0.000012; every other conversion prints as fprintf's.
// Texts pass unconverted, as with fprintf. Returns the bytes written or EOF.
int fprintf_exact(FILE* fp, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
