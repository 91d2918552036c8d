// Routines of the hydraulics program that its items call.
#pragma once

#include <cstdio>
#include <functional>

// Sequent depth of a free jump in a rectangular, gently widening channel:
// h2 = (b1/b2)^0.25 h1/2 (sqrt(1 + 8 alpha q^2/(g h1^3)) - 1), g = 9.8. The
// caller passes h1 > 0 and b2 > 0. 1.
int CalcConjugateDepth(float q, float h1, float alpha, float b1, float b2, float* h2);

// y on the line through (x1, y1) and (x2, y2), beyond them too; the caller
// passes x1 != x2. 1.
int LinearInterp(float x1, float x2, float y1, float y2, float x, float* y);

class CEnergyDissipatorData;

// The floor-load dialog of the calculation window: the user may adjust each
// group's water weight, pulsating pressure and uplift before the floor
// thickness is computed. The program installs it; the answer is IDOK or
// IDCANCEL. Without one the loads stand as computed (IDOK).
using BasinSlabDialog = std::function<int(CEnergyDissipatorData& item)>;
BasinSlabDialog SetBasinSlabDialog(BasinSlabDialog dialog);
int ShowBasinSlabDialog(CEnergyDissipatorData& item);

// The water-level and discharge groups in a dissipator's book: the calculation
// window's group grid, bound to the item and printed, so that the book lists
// the groups as the engineer entered them. The program installs it;
// PrintDissipatorGroups answers false when none is installed.
using DissipatorGroupPrinter = std::function<void(FILE* fp, CEnergyDissipatorData& item)>;
DissipatorGroupPrinter SetDissipatorGroupPrinter(DissipatorGroupPrinter printer);
bool PrintDissipatorGroups(FILE* fp, CEnergyDissipatorData& item);
