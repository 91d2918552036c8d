// Stability of the widening item: the new embankment at the end of each of
// its load stages and when its surcharges are applied (section (五) of the
// widening calculation book), and the sliding of a lightweight widened part
// (EPS blocks or cast foamed light soil) along the old embankment's slope on
// each side, which takes the place of the plain sliding check in the
// lightweight-embankment section.
//
// The widening settlement calculation calls these from its WriteStabilitySection
// and CheckSliding operations; the side loads come from the item
// (CWideningData::LightweightFillLoads and its helpers, widening_stability.cpp).
#pragma once

#include <cstdio>

class CSettlementCalc;
class CWideningData;

// Required ratio of resisting to sliding force of a widened part.
inline constexpr float kWideningSlidingFactor = 1.3f;

// Sliding of one widened side along the old slope.
struct WideningSideResult {
  int checked = 0;  // 0: no lightweight load on this side, nothing written
  int passed = 0;   // R > K S
  float W = 0;      // weight resting on the old slope, kN/m
  float P = 0;      // weight beyond the old toe, kN/m
  float R = 0;      // resisting force, kN/m
  float S = 0;      // sliding force, kN/m
};

// The sliding check of both widened sides (kind 0 EPS, 1 cast foamed light
// soil) of item, with a verdict line per checked side into fp (may be null).
// sides[0] receives the left side, sides[1] the right side when given.
// 1 when every checked side holds (also when no side carries a lightweight
// load), 0 when any checked side fails.
int CheckWideningSliding(CWideningData* item, int kind, FILE* fp, WideningSideResult* sides = nullptr);

// Section (五) of the widening book for calc, whose m_pItem is the widening
// calculation copy: the new embankment at the end of each stage that asks for
// it and, when its surcharges ask for it, at their application. Each check
// runs on its own time cut (MakeItemAtTime_Widening) of base, the time-cut
// base item (null: calc's m_pItem), is drawn into its entry of m_pItem's
// result list and kept as a stage item file. stageSettlement[a] (m) is the
// settlement at the end of new stage a (null, or entries past count: 0). Once
// g_bStopStability is set no further stage is checked (the widening search
// itself clears a stale stop and runs to its end). 1, or 2 when the surcharge application was checked too; 0 without
// a widening item.
int WriteWideningStabilitySection(CSettlementCalc* calc, CWideningData* base, const float* stageSettlement,
                                  int count, FILE* fp);

// Index in the widening item's result list of the first stage-stability drawing.
int WideningFirstStabilityEntry(const CWideningData* item);
