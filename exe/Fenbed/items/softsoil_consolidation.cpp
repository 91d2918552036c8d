// The item's consolidation entry points. The degrees of consolidation come
// from the tables of the settlement calculation in progress (SetCalcContext);
// an item outside such a calculation has no consolidation to report, so these
// answer 0 here and the settlement calculation supplies the values it needs.
#include "items/SoftSoilData.h"

float CSoftSoilData::SurchargeLoadAt(float) { return 0; }
float CSoftSoilData::ConsolidationDegree(float, float) { return 0; }
float CSoftSoilData::ConsolidationDegreeByIncrements(float, float) { return 0; }
float CSoftSoilData::ConsolidationDegreeByLoadingRate(float, float) { return 0; }
float CSoftSoilData::NumericalConsolidationDegree(float, float, float) { return 0; }
int CSoftSoilData::UsesDrainConsolidation() { return 0; }
float CSoftSoilData::VacuumConsolidationDegree(float, float, int) { return 0; }
float CSoftSoilData::CombinedConsolidationDegree(float, float, float) { return 0; }
