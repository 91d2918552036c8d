/*
 * Answers 0 for every element end, so none counts as released.
 */
#include "fem_internal.h"
int FemBeamEndReleased(CFemElement*, int) { return 0; }
