// The consolidation plots of the subgrade design dialog: how the excess pore
// pressure and the degree of consolidation develop over the depth of the
// ground during the first 24 months, by the numerical solution of
// CConsolidationSolver, once for the whole load applied at time 0 (instant
// loading) and once for the load placed day by day as the stages and the
// surcharge preloading prescribe (staged loading).
//
// Each plot writes a text table into the stream it is given and two drawings
// into the work folder under the item's result entries 1 (excess pressure)
// and 2 (degree). Those entries exist once the item's calculation mode
// (m_nConsolPlotMode) is 1 or 2 and SetResultFiles has been called.
//
// Months are numbered 1 ... 24 wherever an operation takes a month. Depths
// are m below the ground surface (positive down); stresses kPa; days count
// 30 to a month from the start of filling.
#pragma once

#include <cstdio>

class CAdditionalStress;
class CBase_SGT;
class CConsolidationSolver;
class CSoftSoilData;

// Months that the plots cover.
inline constexpr int kConsolPlotMonths = 24;

// Both return 1 when the table and both drawings were written; 0 when the
// solver cannot be loaded or no time step is found (the solver's message has
// been given and nothing is written), or when a drawing has no result name or
// cannot be written (reported; the table is complete). Without a stream the
// drawings are still made.
int PlotConsolidationInstant(CSoftSoilData* item, FILE* fp);
int PlotConsolidationStaged(CSoftSoilData* item, FILE* fp);

// Colour number of a month's curves: m for the first 15 months, m - 15 after.
int ConsolPlotColour(int month);

// The curves of one month: its own small plot (six to a row, 6000 x 8000
// units apart) and its curve in the common frame at (0, 8000), which the
// first month also draws in colour 7. The pressure plot takes the solver's
// current pressures, the degree plot its degrees (for the staged plot the
// settlement degrees that PlotConsolidationStaged puts there). The pen is left
// as it was. 1; nothing is drawn without a canvas or a solution of at least
// two nodes.
int DrawExcessPressurePlot(CBase_SGT* canvas, int staged, CSoftSoilData* item, CConsolidationSolver* solver,
                           CAdditionalStress* stress, int month, int colour);
int DrawConsolidationDegreePlot(CBase_SGT* canvas, int staged, CSoftSoilData* item, CConsolidationSolver* solver,
                                int month, int colour);

// The text table: part 0 writes the heading with the node depths, any other
// part the block of `month` (pressures and degrees of the nodes). 1; 0
// without a stream or a solution.
int WriteInstantLoadingTrace(int part, CSoftSoilData* item, CConsolidationSolver* solver, FILE* fp, int month);
int WriteStagedLoadingTrace(int part, CSoftSoilData* item, CConsolidationSolver* solver, FILE* fp, int month);

// Additional stress (kPa) that day `day` adds at depth z on the centre line:
// the fill placed during the day and the change of the surcharge preload.
// 0 on days when neither changes.
float DailyStressIncrement(CSoftSoilData* item, float day, float z);
// The same for n depths at once (the day's item copies are made only once). 1.
int DailyStressIncrements(CSoftSoilData* item, float day, const float* z, int n, float* out);
