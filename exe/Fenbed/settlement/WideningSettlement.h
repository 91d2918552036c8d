// The settlement calculation of the widening item and its calculation book.
//
// The widening book follows the old embankment and then the new one built
// beside it: stage settlements at the old crest centre and at the middle of
// the widened part, the settlement after construction, the settlement troughs
// across the whole section, the fill-time curves of the new embankment, its
// stage stability, the bearing capacity and the lightweight-fill checks.
//
// It is the soft-soil calculation with the consolidation set up at the item's
// key points instead of one bore hole: the key points own consecutive runs
// of the 250 consolidation records (ConsolidationRecordIndex), so a point
// never reads another point's curves; a key point whose blocks do not fit is
// reported and the run stops. Every settlement figure is the widening's own
// sublayer walk (widening_layers.cpp) applied to a copy of the item cut at a
// fill state; what the widening adds is which embankment is loaded (the
// copies' m_nActivePart: 0 old, 1 new being built, 2 new completed) and how
// the two embankments' states are combined.
//
// Where the bodies live (settlement/): widening_calc.cpp (construction, the
// drivers, compression depth, key-point consolidation), widening_point.cpp
// (settlement at a point), widening_stage.cpp (sections (一) and (二)),
// widening_troughs.cpp (troughs across the section), widening_curves.cpp
// (sections (三), (四) and the consolidation at a given time).
#pragma once

#include <cstdio>
#include <vector>

#include "items/WideningData.h"
#include "settlement/SettlementCalc.h"

class CBase_SGT;

class CWideningSettlementBase : public CSettlementCalc {
 public:
  CWideningSettlementBase();
  ~CWideningSettlementBase() override;

  // ---- drivers -------------------------------------------------------------------
  // Checks the item, calculates on a copy and writes the book to fp (a null
  // stream computes without writing). 1; 0 after a failed check (the message
  // shown); the copy is deleted on every path. The dialog's item keeps its
  // data except its slopes closed on the ground.
  int Calculate(CWideningData* item, FILE* fp);
  // The sequence of the layered (embankment type 0) model.
  int CalculateLayeredModel(CWideningData* item, FILE* fp);
  // Sections (一) to (四) and the consolidation at a given time. 1.
  int WriteSettlementSections(FILE* fp);
  // The bearing checks of the new embankment at its design height. 1.
  int WriteBearingCapacity(FILE* fp);
  // Compression depth and stress area at the new embankment's centre into the copy. 1.
  int ComputeCompressionDepth();
  // Consolidation records of every key point: 1; 0 when a point has no time
  // points or its blocks do not fit the records (reported).
  int ComputeKeyPointConsolidation();

  // ---- replaced operations -----------------------------------------------------------
  // The consolidation context of the key points, then the item's profile at x, t.
  int ConsolidationDegreeAt(float x, float t, int flag) override;
  int SurchargeProfileAt(float x, float t) override;
  int BuildConsolidationBlocks() override { return ComputeKeyPointConsolidation(); }
  // Stage stability of the new embankment (section (五)).
  int WriteStabilitySection(FILE* fp) override;
  // The sliding part of the lightweight-fill checks: both widened sides.
  int CheckSliding(int kind, FILE* fp) override;

  // ---- settlement at a point -----------------------------------------------------------
  // Settlement now and final at x, t (s) of the cut copy: vacuum part (when
  // vacuum is set), loaded part and surcharge-preloading part of the active
  // embankment, with the old embankment's part added for the new one. 1.
  int SettlementAt(CWideningData* copy, float x, float& now, float& final, float t, FILE* fp, int vacuum);
  // The loaded state by sublayers (the layer table into fp); noConsolidation
  // takes every degree as 1. 1.
  int SettlementByLayers(CWideningData* copy, float x, float& final, float& now, float t, FILE* fp,
                         int noConsolidation);
  // The vacuum state of the active embankment; 0 (both 0) without its vacuum preloading.
  int VacuumSettlementByLayers(CWideningData* copy, float x, float& now, float& final, float t, FILE* fp, int flag);
  // The state under the active embankment's surcharge preloading; 0 without one.
  int SurchargeSettlementByLayers(CWideningData* copy, float x, float& now, float& final, float t, FILE* fp);
  // The widening's own pile-zone rules of the layer walk (by TreatmentMode and
  // the item's m_nTreatedZoneMethod): a column zone taken by the composite
  // modulus, a zone whose shaft settles as one block, and that block's
  // settlement under the pile-top load p0 over the pile length L (m).
  int UsesPileZoneLayers(CWideningData* item, const TreatmentZoneRec* zone, float depth);
  int UsesRigidPileZone(CWideningData* item, const TreatmentZoneRec* zone, float depth);
  float PileZoneSettlement(CWideningData* item, const TreatmentZoneRec* zone, float p0, float L, FILE* fp);
  // Pipe piles carry the fill as it is placed, so the ground between them
  // down to their tips is as far on as the share of the total load at x that
  // the stages of both embankments have applied by t (s), 0 to 1.
  float StagedLoadShare(float x, float t);
  // Effective self-weight stress (kPa, at least 0.00001) at a depth below the
  // ground at x: the soil column and the water level are elevations, the
  // sub-layers depths below the ground line.
  static float EffectiveStressBelowGround(CWideningData* d, float x, float depth);

  // ---- sections (一) and (二) -----------------------------------------------------------
  int WriteStageSettlement(FILE* fp);
  // 0 without the copy or the time-cut base item (reported in the book).
  int WritePostConstructionSettlement(FILE* fp);

  // ---- troughs across the section --------------------------------------------------------
  // 29 points across the section at t (s) for the fill state (H, Sc): table,
  // section drawing and curve. 1.
  virtual int WriteDifferentialSettlement(float H, float Sc, float t, CBase_SGT* drawing, FILE* fp);
  // Residual (kind 0) or final (kind 1) trough from the stored ones; 0
  // without drawing or before any trough.
  int WriteFinalTrough(int kind, float H, float Sc, CBase_SGT* drawing, FILE* fp);

  // ---- fill-time curves ---------------------------------------------------------------------
  // Design fill height and stage settlement of the new embankment at t months. 1.
  int FillStateAtTime(float t, float& Hd, float& s);
  // The times of sections (三) and (四), months.
  int BuildWideningCurveTimes(std::vector<float>& times);
  int WriteFillTimeSettlementCurve(FILE* fp);
  int WriteFillTimeConsolidationCurve(FILE* fp);
  int WriteConsolidationAtTime(FILE* fp);

  // ---- state ------------------------------------------------------------------------------
  CWideningData* Item() { return static_cast<CWideningData*>(m_pItem); }
  // A calculation copy of src (a widening item), null when none could be made.
  static CWideningData* CopyOf(CWideningData* src);
  // A copy of the time-cut base item cut at (H, S) with the active part given.
  CWideningData* CutCopy(float H, float S, int activePart);

  CWideningData* m_pBaseItem = nullptr;  // time-cut base item, owned
  int m_bRecordDiagram = 1;              // the layer walks append to the stress diagram
  float m_fOldStage[kMaxStages] = {};    // converged settlement at each old stage end, m
  float m_fNewStage[kMaxStages] = {};    // the same for the new embankment
  float m_fLoadStart = 0;                // settlement at the start of the current stage
  float m_fLoadEnd = 0;                  // at its end
  float m_fOldVacuum = 0;                // old embankment at the end of its vacuum preloading
  int m_nTroughMode = 0;                 // 0 floor, 1 pavement, 2 reference end
  int m_bFinalTroughStyle = 0;           // the final trough is being drawn
  float m_aTroughX[kSectionPoints] = {};
  float m_aTrough0[kSectionPoints] = {};
  float m_aTrough1[kSectionPoints] = {};
  float m_aTrough2[kSectionPoints] = {};
  float m_aTroughFinal[kSectionPoints] = {};
  int m_bTroughStored = 0;               // m_aTroughX holds a trough
  int m_bTrough0Stored = 0;              // a floor trough was taken
  int m_nKeyStride = 0;                  // records per key point
};

class CWideningSettlementCalc : public CWideningSettlementBase {
 public:
  CWideningSettlementCalc();
  ~CWideningSettlementCalc() override;
};

// Seconds of one month of the widening calculation.
inline constexpr float kWideningMonth = 2592000.0f;
