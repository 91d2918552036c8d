// Drawings of a repair item, in millimetres (model metres x 1000), and the
// headless road of one calculation: book and drawings into the work folder.
#pragma once

#include <string>

#include "mender/repair_item.h"

class CBase_SGT;
class CRepairCalc;

void DrawRepairSketch(const CRepairItem& item, CBase_SGT& canvas);
void DrawThrustCurve(const CRepairItem& item, CBase_SGT& canvas);

namespace mender {
// Runs the item's selected calculation and, when it succeeded, replaces the
// book ("_MNDR.RTF", plain text with report-script blocks that the report view
// expands) and the sketch, results and residual-thrust drawings in the folder
// (ending in '/'). A failed calculation, or one without a folder, writes
// nothing and leaves the previous set. 1 on success.
int RunRepairCalculation(CRepairItem& item, const std::string& folder, CRepairCalc& calc);
}  // namespace mender
