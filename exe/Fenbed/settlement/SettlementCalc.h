// The settlement calculation of a soft-soil item and its calculation book.
//
// A calculate command constructs the calculation object of the item's type
// and runs its driver with the item and the book stream: the driver checks
// the item, works on a calculation copy of it (never on the dialog's item)
// and writes the book: header and input echo, the settlement sections, the
// stage stability, the bearing capacity and the lightweight-embankment
// checks, as the item's calculation target asks. The object lives for one
// driver call. The bearing checks also use an object without a driver: they
// set m_pItem, call BuildConsolidationBlocks and then, per check point,
// SetCalculationPoint, ConsolidationDegreeAt, CopySoilColumn and
// CopyConsolidationProfile on their copy.
//
// Where the bodies live (settlement/): settle_calc*.cpp (construction, the
// drivers, the report body, the consolidation blocks and the point
// operations), settle_point*.cpp (settlement at a point), settle_stage*.cpp
// and settle_curves*.cpp (sections (一) to (四)), settle_stability.cpp and
// settle_bearing.cpp (stage stability, bearing section), settle_eps.cpp
// (lightweight-embankment checks); the dam stability in items/damreport_*.cpp.
#pragma once

#include <cstdio>
#include <vector>

#include "items/SoftSoilData.h"
#include "settlement/StressDiagram.h"

class CBase_SGT;
class CComplexSubgradeData;
class CSimpleDamData;
class CComplexDamData;
class CFenbedTuCeng;

// Consolidation-block records a calculation holds, shared by its bore holes
// (ConsolidationRecordIndex in settlement/Consolidation.h numbers them).
inline constexpr int kMaxConsolidationLayers = 250;
// Nodes of a block in the numerical consolidation curves.
inline constexpr int kConsolidationPoints = 11;
// Points of a settlement cross section.
inline constexpr int kSectionPoints = 29;

// One consolidation block (a run of soil between drainage boundaries) of one
// bore hole: its depths and, with the numerical solution, the monthly degrees
// of consolidation of its 11 nodes.
struct ConsolidationBlockRecord {
  ConsolidationBlockRecord() = default;
  ConsolidationBlockRecord(const ConsolidationBlockRecord&) = delete;
  ConsolidationBlockRecord& operator=(const ConsolidationBlockRecord&) = delete;
  ~ConsolidationBlockRecord() { Clear(); }
  // Frees the curves; the month count becomes 0.
  void Clear() {
    for (float*& p : m_pValues) {
      delete[] p;
      p = nullptr;
    }
    m_nMonths = 0;
  }

  float m_fTop = 0;     // depth below ground, m
  float m_fBottom = 0;  // m
  int m_nMonths = 0;    // values in each curve, one a month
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
  // fp (a null stream computes without writing). 1 when the book was written;
  // 0 when a check failed or the consolidation blocks could not be formed
  // (the message shown): nothing was written then, and every copy made is
  // deleted. The item keeps its data, except the bore-hole
  // count that the one-bore-hole items set to 1 and the dams' slopes fitted
  // to the design height.
  int WriteHeader(CSoftSoilData* item, FILE* fp);
  int WriteHeader_ComplexSubgrade(CComplexSubgradeData* item, FILE* fp);
  int WriteHeader_SimpleDam(CSimpleDamData* item, FILE* fp);
  int WriteHeader_ComplexDam(CComplexDamData* item, FILE* fp);

  // Sections (一) to (四) and the given-time consolidation picture; a null
  // stream computes them without writing (they feed the stability stages). 1.
  int WriteReportBody(FILE* fp);

  // ---- the virtual operations, in their fixed order ------------------------------
  // (WriteSettlementTable and WriteSettlementTable2 open the list; they are
  // declared with the settlement at a point below.)
  // Hook of CopySoilColumn before it fills the copy. 1.
  virtual int PrepareCopy(CSoftSoilData* copy);
  // The shared soil column (G_CalcSoilColumn) becomes the item's full column
  // at x, and the treatment zone holding x the current zone. 1.
  virtual int SetCalculationPoint(float x);
  // Gives the item its calculation context and lets it fill its consolidation
  // profile at x and t (s); flag: keep the vacuum maximum. 1.
  virtual int ConsolidationDegreeAt(float x, float t, int flag);
  // The copy's only bore hole becomes the shared soil column: each column
  // entry's item layer (the shallow-treatment layer for entry -1), copied with
  // its samples, at the entry's thickness. 1.
  virtual int CopySoilColumn(CSoftSoilData* copy);
  // The consolidation profile of m_pItem (count, depths, Uv, Ut) into copy. 1.
  virtual int CopyConsolidationProfile(CSoftSoilData* copy);
  // Section "(五) 稳定计算" ("稳定计算" for target 2): 1, or 2 when the
  // stability at the application of the surcharges was checked too.
  virtual int WriteStabilitySection(FILE* fp);
  // As ConsolidationDegreeAt, with the surcharge-preloading degrees. 1.
  virtual int SurchargeProfileAt(float x, float t);
  // Fills the consolidation-block records of every bore hole of m_pItem. 1;
  // 0 when a block has no months, when the blocks do not fit the records or
  // when a numerical solution cannot be formed (reported; the records of that
  // block are then cleared, so nothing unfilled is ever read).
  virtual int BuildConsolidationBlocks();
  // (WriteEpsChecks, CheckVerticalStress, CheckSliding follow, declared with
  // the lightweight-embankment checks below.)
  // Reserved slot. 1.
  virtual int ReservedCheck(int arg);
  // (SectionNumber closes the list, with the lightweight-embankment checks.)

  // ---- stability and bearing sections ------------------------------------------
  // The stability of a stage copy at t seconds, reported into fp and drawn on
  // canvas under `title` as the drawing of result entry `entry` of m_pItem.
  // The copy is saved beside it as that entry's query file
  // (CJsBaseData::QueryFileName) with its class's save operation, so that the
  // factor labels of the drawing preview their circles over this very copy.
  // The safety factor (0 when none was found).
  float RunStageStability(int entry, CSoftSoilData* copy, float t, CBase_SGT* canvas, FILE* fp, const char* title);
  // The bearing-capacity section of the item at the end of its last stage,
  // by its treatment (natural ground without one). 1.
  int WriteBearingSection(FILE* fp);

  // ---- settlement at a point (begin)
  // Settlement of the ground under x for copy (the item at one fill height and
  // time t, seconds): every layer cut into sublayers down to the compression
  // depth; each sublayer goes into the stress diagram, and with a stream the
  // layer table into the book. m_pItem is the full-height item the copy was
  // cut from. 1; the vacuum form gives 0 (both results 0) without vacuum preloading.
  virtual int WriteSettlementTable(CSoftSoilData* copy, float x, float& now, float& final, float t, FILE* fp);
  virtual int WriteSettlementTable2(CSoftSoilData* copy, float x, float& now, float& final, float t, FILE* fp);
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
  virtual int WriteEpsChecks(int kind, FILE* fp);
  // Vertical stress under the wheel load on the top EPS layer against the
  // allowed strength: 1 satisfied, 0 not. The verdict goes to fp when given.
  virtual int CheckVerticalStress(FILE* fp);
  // Sliding of the embankment on its base, Fs = W mu / E against 1.5: 1 when
  // it holds (also without lateral pressure), else 0.
  virtual int CheckSliding(int kind, FILE* fp);
  // The section number of the lightweight-embankment section by the
  // calculation target: "(六)" for 0, "(五)" for 1, "" for 2 and 3; other
  // targets leave out untouched. out holds at least 16 bytes.
  virtual void SectionNumber(char* out);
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
  char m_szMessage[500] = {};                   // text of the last coloured report line
  int m_nBlockCount = 0;                        // consolidation blocks of the current bore hole
  ConsolidationBlockRecord m_aBlocks[kMaxConsolidationLayers];
  int m_nCrossSectionMode = 0;                  // 0 none, 1 pavement, 2 reference end (and final)
  // The cross-section arrays of kSectionPoints floats (offsets from the centre
  // line; settlements at the pavement time, at the end of the reference
  // period, final); null until first use (SectionArray), freed with the object.
  float* m_pSectionX = nullptr;
  float* m_pSectionPavement = nullptr;
  float* m_pSectionRefEnd = nullptr;
  float* m_pSectionFinal = nullptr;
  float m_fLastStageEnd = 0;                    // settlement at the end of the last computed stage, m
  float m_fLastStageStart = 0;                  // at its start, m
  float m_fVacuumEnd = 0;                       // at the end of the vacuum preloading, m
  CSoftSoilData* m_pItem = nullptr;             // the calculation copy while a driver runs; not owned
  float m_fCompensation[kMaxStages] = {};       // per stage, the fill added for the settlement at its end, m

  // The cross-section array k (0 offsets, 1 pavement, 2 reference end, 3
  // final), allocated zeroed on first use.
  float* SectionArray(int k);
};

// The settlement calculation of the dam items: its stability section is the
// stage-by-stage one followed by the dam filled to its working water levels
// and, when they come later, the surcharges.
class CDamSettlementCalc : public CSettlementCalc {
 public:
  CDamSettlementCalc();
  int WriteStabilitySection(FILE* fp) override { return WriteFillingStability(fp); }
  // 1.
  int WriteFillingStability(FILE* fp);
};

class CComplexDamSettlementCalc : public CDamSettlementCalc {
 public:
  CComplexDamSettlementCalc();
};

// The complex subgrade is calculated with the same operations.
class CComplexSubgradeSettlementCalc : public CSettlementCalc {};

// Opens the item's calculation book (a bare name is taken in the work folder),
// runs the driver of the item's type on it and closes it. 0 when the book
// cannot be opened or written (reported) or the driver stopped on a check.
int WriteCalculationBook(CSettlementCalc* calc, CSoftSoilData* item, const char* bookName);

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
