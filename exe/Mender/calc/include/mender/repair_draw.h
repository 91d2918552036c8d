// Drawings of a repair item, in millimetres (model metres x 1000), and the
// headless road of one calculation: book and drawings into the work folder.
#pragma once

#include <string>

#include "mender/repair_item.h"

class CBase_SGT;
class CRepairCalc;

void DrawRepairSketch(const CRepairItem& item, CBase_SGT& canvas);
void DrawThrustCurve(const CRepairItem& item, CBase_SGT& canvas);
// One design curve, 8000 by 5000 units from (x, y): the trial values against
// their results, marked point by point under the line through them.
void DrawDesignCurve(float x, float y, CBase_SGT& canvas, int n, const float* values, const float* results,
                     const char* xlabel, const char* ylabel);

namespace mender {
// Runs the item's selected calculation and, when it succeeded, replaces the
// book ("_MNDR.RTF", plain text with report-script blocks that the report view
// expands) and the sketch, results and residual-thrust drawings in the folder
// (ending in '/'). A failed calculation, or one without a folder, writes
// nothing and leaves the previous set. 1 on success.
int RunRepairCalculation(CRepairItem& item, const std::string& folder, CRepairCalc& calc);
}  // namespace mender

namespace mender {
// Slip, slope and water lines from the polylines of a DXF drawing coloured 2
// (yellow), 3 (green) and 5 (blue), their vertices times factor giving metres;
// the starts are taken relative to the slip line's first vertex. A later
// polyline of a colour replaces an earlier one. 0 with the reason in error,
// the item unchanged, when the file cannot be read, holds none of the three
// lines, or a line runs right to left.
int ImportRepairLines(CRepairItem& item, const char* path, float factor, CString& error);
}  // namespace mender
