// Calculation-book helpers of the 2002 rectangular beam (internal).
#pragma once

#include "calcore/BeamRect.h"
#include "calcore/VarStoreEx.h"

// The report writer's colour switch to the "failed" colour.
#define kMarkFail "\x01" "06"
// The report writer's colour switch to the "satisfied" colour.
#define kMarkPass "\x01" "02"

#define BookText(key, ...) G_vsNewJss.AddVar(key, "InsertText", __VA_ARGS__)
#define BookFormula(key, ...) G_vsNewJss.AddVar(key, "InsertFormula", __VA_ARGS__)

// The minimum-ratio block of the bending book ("WAN_PJLV"); closing adds the
// verdict line of the design with tension bars only.
void BeamBookMinRatio(PJ_BEAM_2002& o, float As0, float As, bool closing);
// The summary variables both bending designs set in vsWan.
void BeamSetBendVars(PJ_BEAM_2002& o, float ksai, float rhoMaxShown, int bChaoJM, int bGouZaoYa);
