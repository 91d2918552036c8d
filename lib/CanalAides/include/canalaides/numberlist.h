// The compact text of a list of numbers that users type into one input cell:
// "2*1.5,3" stands for 1.5, 1.5, 3.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// The compact text of the list; 0, leaving the text, for an empty list.
int GatherData1(CString& text, CArray<float, float>& values);
// The compact text of a0, b0, a1, b1, ...; a's next value once when a is longer.
int GatherData2(CString& text, CArray<float, float>& a, CArray<float, float>& b);
// Reads a compact text; 0, after a message, for a text that is refused.
int ExplodeData(CArray<float, float>& values, int& count, CString text);
// Only digits, blanks, '*', ',', '-' and '.'.
int CheckString(const char* text);
// At most one decimal point in a unit.
int CheckString(CString unit);

// Mean velocity Q/A and hydraulic radius A/P.
float JiSuanV(float Q, float A);
float JiSuanHydroR(float A, float P);

// The longest text ExplodeData reads, and the most values it gives.
inline constexpr int kMaxListText = 999;
inline constexpr int kMaxListValues = 10000;
