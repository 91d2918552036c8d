// Numbers of data files written so that they read back to the value written.
#pragma once

#include <cstdarg>
#include <cstdio>

// fprintf for the number lines of data files: a %f (any width or precision)
// prints as fprintf prints it where that text reads back to the same float
// (or, for a value no float holds, the same double); where its decimals would
// cut the value (a slope of 0.0000125 as 0.000012) it prints the shortest text
// that reads back, in the field's width. Every other conversion prints as
// fprintf's.
// Texts pass unconverted, as with fprintf. Returns the bytes written or EOF.
int fprintf_exact(FILE* fp, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The same for a writer that gathers its own arguments.
int vfprintf_exact(FILE* fp, const char* fmt, va_list ap) __attribute__((format(printf, 2, 0)));
