// The input tables the beam items' books reprint: the rows and columns the
// program's input grids show for the same data, as report tables, so a
// book states what was calculated in the words the engineer typed it in.
#pragma once

#include "calc/beam_interact.h"
#include "calc/beam_winkler.h"
#include "drawkit3d/rtf.h"

// The head every beam book opens with: title, method, the time of writing.
void WriteBeamBookHead(CRTF& rtf, const char* method);

// The Winkler item's calculation parameters: reinforcement switch, code,
// gamma0 or K, self weight, minimum element length, sketch spacing factor.
CRtfTable ReinforceChoiceRtfTable(const CBeamBaseData& base);
// The reinforcement parameters; mode 1 Winkler, 2 table method, 3
// interaction (no concrete grade: the parameter table shows it).
CRtfTable ReinforceRtfTable(const CBeamReinforceData& r, const CBeamBaseData& base, int mode);
// The full-length dead and live loads with their partial factors.
CRtfTable FullLoadRtfTable(const CBeamBaseData& base);
// The loads of one Winkler span, with the grid's titles.
CRtfTable WinklerLoadRtfTable(const CBeamSpan& span);

// The interaction item's one-row tables: mode 1 left support, 2 right
// support, 3 foundation model, 4 layer count and compression depth.
CRtfTable SupportRtfTable(const CBeamInteractItem& item, int mode);
// Span number, length, section shape and right support of every span.
CRtfTable InteractSpanRtfTable(const CBeamInteractItem& item);
// The layers of the layer-wise summation, or K, E0 and mu0 of the others.
CRtfTable SoilLayerRtfTable(const CBeamInteractItem& item);
// The self-weight switch.
CRtfTable SelfWeightRtfTable(const CBeamInteractItem& item);
// Mode 1 beam material, code, concrete, modulus, Poisson's ratio, unit
// weight, minimum element length, sketch spacing factor; mode 2 the
// reinforcement switch, gamma0 or K, and under the hydraulic code the
// design-situation and structure factors.
CRtfTable InteractParamRtfTable(const CBeamInteractItem& item, int mode);
