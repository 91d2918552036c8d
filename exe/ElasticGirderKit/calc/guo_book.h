// What a table-method calculation leaves: the calculation sketch, the
// diagrams of reaction, shear and moment for the design and characteristic
// combinations, the coefficient curves of the single loads, and the
// calculation book with its internal-force and reinforcement tables.
#pragma once

#include "calc/guo_calc.h"

class CBase_SGT;
class CRTF;

// The sketch, the beam's midpoint at the drawing origin. 0.
int DrawGuoSketch(CBeamGuoItem& item, CBase_SGT& canvas);
// The picture of one load kind for the load page: a beam 10000 units long
// centred at x 5000, the kind's load (when the item has loads) and its
// dimensions X1, X2, under the title. 0.
int DrawGuoLoadKindPicture(CBeamGuoItem& item, CBase_SGT& canvas, const char* title, int kind);
// The picture of a load on the interaction window's load page, by the
// page's load choice (0 left edge loads, 1 right edge loads, 2 or more a
// span's loads) and the load's kind: a beam 10000 units long from x 0, the
// load with its characteristic values P1, P2 and its distances X1, X2 under
// a caption naming the load. 0; -1 for a choice and kind that have none.
int DrawInteractLoadPicture(CBase_SGT& canvas, int choice, int kind);
// One diagram (0 p, 1 Q, 2 M) of combination 0 design, 1 characteristic;
// -1 for a bad argument.
int DrawGuoDiagram(const CBeamGuoItem& item, const CGuoTableCalc& calc, float x0, float y0, int combination,
                   int diagram, CBase_SGT& canvas);
// The coefficient diagrams of the single loads (p, Q and M blocks with their
// values and the load's label) in cells of four a row, in metres of the beam;
// the uniform loads share the first cell. -1 without tables or beam.
int DrawGuoCoefficients(const CBeamGuoItem& item, const CGuoTableCalc& calc, CBase_SGT& canvas);
// The internal-force table of a combination (0 design with the
// reinforcement columns, 1 characteristic) or of load case row (2).
int WriteGuoForceTable(CBeamGuoItem& item, const CGuoTableCalc& calc, CRTF& rtf, int combination, int row = 0);
// Writes the sketch, diagrams, intermediate drawing and book into the work
// folder under the item's result names; nothing without a work folder.
// 1 when all were written.
int WriteGuoResults(CBeamGuoItem& item, CGuoTableCalc& calc);
