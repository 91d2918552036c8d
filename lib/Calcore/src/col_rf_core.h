// What the civil-air-defence columns share: the dynamic strengths of their
// materials, the limit of the tension-side ratio and the minimum ratios.
#pragma once

#include "calcore/Column2002.h"

namespace col_rf {

// Grades, strengths raised by the dynamic factors (and reduced on request),
// xib and alpha_sb from the raised fy; bad cover and grades reported and
// replaced.
void DynamicStrengths(PJ_COLUMN_2002& c, int con, int bar, int stir, int as, int reduce);
// The largest one-side ratio of tension bars; `otherwise` for bar grades
// the table has no value for.
float TensionMax(int con, int bar, float otherwise);
// Minimum ratios; `side` is the compression-side minimum.
void MinimumRatios(PJ_COLUMN_2002& c, bool wholeX, float side);

}  // namespace col_rf
