// The settlement and consolidation calculation of a soft-soil item, as the
// report drivers and the echo writers of the item types call it.
//
// The bodies of the calculation itself (the consolidation tables, the
// settlement sections of the book, the stage-by-stage stability, the bearing
// checks, the lightweight-fill checks) and of the shared echo writers come
// with the settlement calculation. Here live only what the item types add on
// top of it: the report drivers of the complex subgrade and of the two dam
// items (subgradereport_*.cpp, damreport_*.cpp), the stability section of the
// dam calculations and the book runner (damreport_*.cpp).
//
// A calculation object is created with new, its item pointer set before any
// other call, and deleted after the report. A driver works on a calculation
// copy of the item, holds it as m_pItem while it runs, and gives m_pItem back
// to the item it was handed when it ends, on every path.
#pragma once

#include <cstdio>

#include "items/SoftSoilData.h"

class CBase_SGT;
class CComplexSubgradeData;
class CSimpleDamData;
class CComplexDamData;
class CFenbedTuCeng;

// Ground layers of the consolidation records a calculation holds.
inline constexpr int kMaxConsolidationLayers = 250;
// Result points of one layer in a numerical consolidation table.
inline constexpr int kConsolidationPoints = 11;

// Consolidation record of one ground layer at one calculation point.
struct LayerConsolidationRec {
  LayerConsolidationRec() = default;
  LayerConsolidationRec(const LayerConsolidationRec&) = delete;
  LayerConsolidationRec& operator=(const LayerConsolidationRec&) = delete;
  ~LayerConsolidationRec() {
    for (float*& p : m_pValues) {
      delete[] p;
      p = nullptr;
    }
    m_nMonths = 0;
  }

  float m_fTop = 0;     // depth below ground, m
  float m_fBottom = 0;  // m
  int m_nMonths = 0;    // values in each buffer, one a month
  float* m_pValues[kConsolidationPoints] = {};  // owned; null until allocated
};

class CSettlementCalc {
 public:
  CSettlementCalc();
  virtual ~CSettlementCalc();
  CSettlementCalc(const CSettlementCalc&) = delete;
  CSettlementCalc& operator=(const CSettlementCalc&) = delete;

  // ---- report drivers --------------------------------------------------------
  // Check the item, calculate on a copy of it and write the calculation book to
  // fp (nothing is written without a stream; the calculation still runs). 1
  // when the book was written; 0 when a check failed (its message shown), in
  // which case nothing was written.
  int CalculateSimpleSubgrade(CSoftSoilData* item, FILE* fp);
  int CalculateComplexSubgrade(CComplexSubgradeData* item, FILE* fp);
  int CalculateSimpleDam(CSimpleDamData* item, FILE* fp);
  int CalculateComplexDam(CComplexDamData* item, FILE* fp);

  // ---- the calculation ---------------------------------------------------------
  // The stage-by-stage stability section; 2 when it also wrote the stability
  // at the application of the surcharges, else 1.
  virtual int WriteStabilitySection(FILE* fp);
  // Consolidation results of every borehole; 0 when a table cannot be allocated.
  virtual int WriteBoreholeConsolidation();
  // The lightweight-embankment checks: kind 0 EPS, 1 foamed light soil.
  virtual int WriteLightweightChecks(int kind, FILE* fp);

  // The settlement sections; without a stream it calculates without writing.
  int WriteReportBody(FILE* fp);
  // The composite-foundation bearing checks of the item at the end of the last stage.
  int WriteBearingSection(FILE* fp);
  // Stability of a stage item (time in seconds), drawn on canvas and written to
  // fp; saves the stage item as "<work path><base name>_<stage>.dat". The
  // safety factor.
  float RunStageStability(int stage, CSoftSoilData* stageItem, float seconds, CBase_SGT* canvas, FILE* fp);

  // Point operations: select the point at x, the consolidation state there at
  // t seconds, the point's column as the copy's only borehole, and the
  // consolidation tables into the copy. 1.
  int LayerAtDepth(float x);
  int ConsolidationDegreeAt(float x, float t, int flag);
  int LoadPointColumn(CSoftSoilData* copy);
  int CopyConsolidationTables(CSoftSoilData* copy);

  // ---- state -------------------------------------------------------------------
  CSoftSoilData* m_pItem = nullptr;             // the item, or the calculation copy while a driver runs
  float m_fStageSettlement[kMaxStages] = {};    // settlement at the end of each load stage, m
  LayerConsolidationRec m_aLayerConsol[kMaxConsolidationLayers];
};

// The settlement calculation of the dam items: its stability section is the
// stage-by-stage one followed by the dam filled to its working water levels
// and, when they come later, the surcharges.
class CDamSettlementCalc : public CSettlementCalc {
 public:
  int WriteStabilitySection(FILE* fp) override { return WriteFillingStability(fp); }
  // 1.
  int WriteFillingStability(FILE* fp);
};

class CComplexDamSettlementCalc : public CDamSettlementCalc {};

// Opens the item's calculation book (a bare name is taken in the work folder),
// runs the driver of the item's type on it and closes it. 0 when the book
// cannot be opened or written (reported) or the driver stopped on a check.
int WriteCalculationBook(CSettlementCalc* calc, CSoftSoilData* item, const char* bookName);

// ---- services of the calculation that the drivers call -------------------------
// Prepares the copy for the staged stability runs (ground layers re-divided
// for high-pressure consolidation); 0 when that would exceed 50 layers.
int BuildStabilityItem(CSoftSoilData* item, CSoftSoilData* copy);
// The text as a title above the drawing's extents.
void DrawSketchTitle(CBase_SGT* drawing, const char* text);

// ---- echo writers shared by the item types' input echoes -----------------------
// One layer row: an embankment layer (number, thickness, unit weight, c, phi)
// or, with damBody set, a dam-body layer (number, current thickness, gamma,
// gamma sat, c, phi, c and phi under water).
int EchoLayerRow(const CFenbedTuCeng& layer, int number, FILE* fp, int damBody = 0);
// One surcharge row (number, locating distance, width, value, "是"/"否" for the
// settlement and for the stability).
int EchoLayerSummary(const SurchargeRec& surcharge, FILE* fp, int number);
// The treatment, fill-material and consolidation/settlement parts of the echo.
int EchoTreatments(CSoftSoilData* item, FILE* fp, int boreholeCount);
int EchoFillMaterials(CSoftSoilData* item, FILE* fp);
int EchoConsolidationParams(CSoftSoilData* item, FILE* fp);
