// The calculation of one seepage item from its checked input to its book,
// result drawings, result and contour field files and interface file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calc/PorflowFem.h"

class CBase_SGT;
class CChang;

// Fifteen rounded levels (multiples of 1, 2 or 5 times a power of ten)
// starting one step at or below vmin.
std::vector<double> MakeContourLevels(double vmin, double vmax);

// The binary contour field file of one result kind; 1 when written.
int WriteContourFieldFile(const CPorflowFem& fem, int kind, const std::string& path);
// Reads a contour field file back into a field (x, y in metres, the value in
// the field's first slot); a cut or foreign file reads nothing and leaves the
// field as it was (0).
// The value range the file states (vmax, vmin) is given back when asked for.
int ReadContourFieldFile(const std::string& path, CChang& field, float* vmax = nullptr, float* vmin = nullptr);

// The work folder's contour field of the unsteady time step drawn last
// ("jq_temp.cst"); empty when that step's content has no colour field.
extern std::string G_strStepContour;

// The screen field's colour of a ramp index 0..1535 (red, yellow, green,
// cyan, blue, magenta and back); false outside, the caller's colour stays.
bool GetRampColour(int index, int& r, int& g, int& b);


// The item's sketch in millimetres on a prepared drawing: regions, slope
// line and water levels; with marks also the point and region numbers and the
// boundary conditions coloured by kind.
void Draw_JianTu_YXY(const CPorflowData_YXY& item, CBase_SGT& dxf, int marks);
// The input window's overlay: the flux and value-curve sections, or on the
// calculation page of an unsteady item started from its water line, that line.
void Draw_YXY_Model(const CPorflowData_YXY& item, CBase_SGT& dxf, int outputPage);

// Runs the item whose result names start with `stem` in the work folder.
// Everything is written to a side folder first and replaces the previous
// set only when the analysis succeeded; a failed, refused or impermeable
// item writes nothing. 1 success, 0 failure (reported in the system's words).
// `sketch`, when given, is the drawing stored as the calculation sketch (the
// input window's, with its marks); without it the plain item sketch is stored.
int CalculateYXYItem(CPorflowData_YXY& item, const std::string& stem, const CBase_SGT* sketch = nullptr);

// One result content (0..16) of time step `step` of an unsteady run from its
// result file, open for reading; a step beyond the last draws every step's phreatic line in its
// own colour. A fill content also leaves its field as "jq_temp.cst" in the
// work folder for the screen. A step that does not load leaves the drawing
// as it was; always 1.
int DrawYXYStepResult(int step, int content, CBase_SGT& dxf, const CPorflowData_YXY& item, FILE* results);
