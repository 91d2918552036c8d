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
#include "settlement/StressDiagram.h"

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

  // ---- settlement at a point (begin)
  // Settlement of the ground under x for copy (the item at one fill height and
  // time t, seconds): every layer cut into sublayers down to the compression
  // depth; each sublayer goes into the stress diagram, and with a stream the
  // layer table into the book. m_pItem is the full-height item the copy was
  // cut from. 1; the vacuum form gives 0 (both results 0) without vacuum preloading.
  int WriteSettlementTable(CSoftSoilData* copy, float x, float& now, float& final, float t, FILE* fp);
  int WriteSettlementTable2(CSoftSoilData* copy, float x, float& now, float& final, float t, FILE* fp);
  // Instant settlement now (m) and at the end (finalSd); vacuum 1 takes the
  // vacuum load as the load now. 0 and no lines by the empirical method.
  float InstantSettlement(CSoftSoilData* copy, float& finalSd, FILE* fp, int vacuum);
  // The railway factor Cd at H/B and the highway factor F of the copy's section.
  float InstantFactorCd(CSoftSoilData* copy);
  float InstantFactorFOfItem(CSoftSoilData* copy);
  // F for ground depth H, slope width a, half crest width c and Poisson's ratio mu. 1.
  static int InstantFactorF(float H, float a, float c, float mu, float& F);
  // Secondary settlement of a sublayer of ground layer k by time t (s) and at
  // the end of the reference period (finalSs, left alone by the empirical method).
  float SublayerSecondarySettlement(CSoftSoilData* copy, int k, float p0, float h, float& finalSs, float t);
  // Sublayer compression with the composite modulus Esc (kPa) of columns and soil.
  float CompositeModulusSettlement(CSoftSoilData* copy, int k, float z, float p0, float p1, float h, float& Esc);
  int UsesCompositeModulus(CSoftSoilData* copy, float z);
  int IsInPileShaft(CSoftSoilData* copy, float z);
  // Compression of the pile-reinforced ground over the pile length L under the
  // pile-top load P (kPa); writes its derivation with a stream.
  float PileShaftSettlement(CSoftSoilData* copy, float P, float L, FILE* fp);
  // The two header lines of the layer table of this kind; 0 without a stream or
  // when the table in progress already has this kind.
  int WriteLayerTableHeader(CSoftSoilData* copy, int kind, FILE* fp);
  // The settlement coefficients psi of GB 50007 table 5.3.5 at the equivalent
  // modulus Es (MPa): psi1 for p0 >= fak, psi2 for p0 <= 0.75 fak. Shown only.
  static void EmpiricalCoefficients(float Es, float& psi1, float& psi2);

  CStressDiagram m_StressDiagram;               // sublayers of the last point (second list: vacuum end)
  float m_fSumPrimary = 0;                      // of the last point, m
  float m_fSumSecondary = 0;
  float m_fSumInstant = 0;
  int m_nLayerTableKind = -1;                   // kind of the layer table being written, -1 none
  const TreatmentZoneRec* m_pCurrentZone = nullptr;  // zone of the current calculation point
  // ---- settlement at a point (end)

  // ---- lightweight-embankment checks (begin)
  // The lightweight-embankment section of the book: kind 0 EPS (vertical
  // stress on the top EPS layer, then sliding), 1 cast foamed light soil
  // (sliding). 1; nothing is written without a stream.
  int WriteEpsChecks(int kind, FILE* fp);
  // Vertical stress under the wheel load on the top EPS layer against the
  // allowed strength: 1 satisfied, 0 not. The verdict goes to fp when given.
  int CheckVerticalStress(FILE* fp);
  // Sliding of the embankment on its base, Fs = W mu / E against 1.5: 1 when
  // it holds (also without lateral pressure), else 0.
  int CheckSliding(int kind, FILE* fp);
  // The section number of the lightweight-embankment section by the
  // calculation target: "(六)" for 0, "(五)" for 1, "" for 2 and 3; other
  // targets leave out untouched. out holds at least 16 bytes.
  void SectionNumber(char* out);
  // ---- lightweight-embankment checks (end)

  // ---- stage settlement sections (begin)
  // Sections (一) and (二) of the book: the centre settlement at every load
  // stage (the embankment raised by its settlement when the item compensates),
  // at the pavement time, at the end of the reference period and at the end,
  // and the settlement basins across the section with their drawings. 1.
  int WriteStageSettlement(FILE* fp);
  int WritePostConstructionSettlement(FILE* fp);
  // Settlements at the 29 section points for fill height h raised by dh at t
  // (s): table and fill-area increment into fp, basin curve onto canvas; the
  // points are kept by the cross-section mode (1 pavement, 2 reference end and
  // final). 1.
  int WriteCrossSectionSettlement(float h, float dh, float t, CBase_SGT* canvas, FILE* fp);
  // The basin of the residual (kind 0) or final (kind 1) settlements kept by
  // the last mode-2 run; 0 without a canvas or before any run.
  int WriteCrossSectionAt(int kind, float h, float dh, CBase_SGT* canvas, FILE* fp);
  // Puts the surcharge preloading on copy when t (s) lies in its period; 0 for dams.
  int AddSurchargePreloading(CSoftSoilData* copy, float t);

  // Sections (三) and (四): fill height and settlement, and fill height and
  // degree of consolidation at the output point, against time. 1.
  int WriteFillTimeSettlementCurve(FILE* fp);
  int WriteFillTimeConsolidationCurve(FILE* fp);
  // The drawing of the degree of consolidation of the ground points at the
  // item's given time; writes no book lines. 1.
  int WriteConsolidationAtTime(FILE* fp);
  // Design fill height and compensation height at t months. 1.
  int FillHeightAtTime(float t, float& h, float& dh);
  // The times (months) of the fill-time curves: the vacuum period, every
  // stage and pause, and the post-construction period. The count.
  int BuildCurveTimes(std::vector<float>& times);
  // Appends a + k (b - a) / n for k = 1..n, or b alone when b - a <= 0.00001. 1.
  static int AppendDivisionPoints(int n, float a, float b, std::vector<float>& list);
  // ---- stage settlement sections (end)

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
