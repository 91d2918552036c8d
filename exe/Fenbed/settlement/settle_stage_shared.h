// What the stage-settlement sections and the fill-time curves share: the
// settlement of the calculation item at a point for one fill state, and the
// item's stage queries in the form these sections read them.
#pragma once

#include <cstdio>

class CBase_SGT;
class CSettlementCalc;
class CSoftSoilData;

namespace stage_settle {

inline constexpr float kMonthSeconds = 2592000.0f;
inline constexpr float kTiny = 0.00001f;
inline constexpr float kLeast = 1e-7f;
inline constexpr float kConverged = 0.001f;  // m; the make-up iterations stop below this change
inline constexpr int kMaxRounds = 100;

// How SettleAt builds the copy and which table it asks for.
inline constexpr unsigned kVacuumOff = 1;    // the copy without its vacuum preloading
inline constexpr unsigned kSurcharge = 2;    // the surcharge preloading put on when t lies in its period
inline constexpr unsigned kVacuumTable = 4;  // the vacuum-preloading table, the profile in its vacuum mode

// 1 when the item raises the embankment by the settlement it causes (subgrade
// and widening items with that option; dams never do).
int Compensates(const CSoftSoilData* item);
int StageCount(const CSoftSoilData* item);
// Fill height after stage i (0 for i < 0).
float CumulativeHeight(const CSoftSoilData* item, int i);
// Index of the stage after which the surcharge preloading is applied.
int PreloadStageIndex(const CSoftSoilData* item);
// 1 when the last stage (the pavement) may not be raised on an item that
// compensates and preloads: its make-up is fixed at the stage start.
int HoldsLastStage(const CSoftSoilData* item);

// The consolidation profile of the item in its normal mode (the surcharge
// preloading weighted by its load with the stages, the vacuum period scaled to
// the full-load final settlement) or in its vacuum mode (the vacuum-period
// degrees relative to the vacuum's own final settlement).
void SetProfileMode(CSoftSoilData* item, bool vacuum);

// Settlement now at abscissa x and time t (s) of the calculation item filled
// to h and raised by dh; the final settlement into *final when given. The
// layer table goes to fp when given.
float SettleAt(CSettlementCalc& calc, float x, float t, float h, float dh, unsigned how, FILE* fp,
               float* final = nullptr);

// The line of 76 "=" that opens a section.
void WriteRule(FILE* fp);
// Titles the drawing and writes it to the file of result entry `entry`. 1
// when written; a missing entry or a failed write is reported.
int SaveResultDrawing(CSoftSoilData* item, CBase_SGT* canvas, int entry, const char* title);

}  // namespace stage_settle
