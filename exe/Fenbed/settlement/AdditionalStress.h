// Additional vertical stress in the ground under an embankment.
//
// The embankment's load diagram along its base is cut at its breakpoints into
// trapezoidal strips whose elastic strip solutions are summed; surcharges on
// the crest add uniform strips or are spread through the fill; rigid-pile
// zones may carry their load down to the pile tips as an equivalent block;
// vacuum preloading acts as a uniform strip over the drain zones.
//
// Units: lengths m, loads and stresses kPa, stored angles degrees. x is an
// abscissa of the cross-section, z a depth below the base (positive down).
// In the strip formulas x is measured from the strip's first edge, so the
// strip covers 0 ... B.
#pragma once

#include <vector>

class CSoftSoilData;
struct TreatmentZoneRec;

// While the settlement of one point is worked out the complex dam does not
// change, yet every depth asks for the fill load at the same abscissas, and
// each of them divides the dam's regions again. A memo alive on the thread
// keeps those loads for its own item; at its end the item's division is left
// at the abscissa last asked for, as the queries without it leave it.
class FillLoadMemo {
 public:
  explicit FillLoadMemo(CSoftSoilData* item);
  ~FillLoadMemo();
  FillLoadMemo(const FillLoadMemo&) = delete;
  FillLoadMemo& operator=(const FillLoadMemo&) = delete;
  // The memo of item on this thread, or null.
  static FillLoadMemo* For(const CSoftSoilData* item);

  struct Load {
    float x, q;
  };
  std::vector<Load> loads;
  float lastX = 0;
  bool lastKept = false;  // the last load asked for came from the memo

 private:
  CSoftSoilData* m_item;
  FillLoadMemo* m_outer;
};

class CAdditionalStress {
 public:
  CAdditionalStress() = default;
  ~CAdditionalStress() = default;

  // --- strip solutions (0 when B < 0.0001, z < 0.0001 or |p| < 0.0001) ---
  static float UniformStripStress(float p, float B, float z, float x);
  // 0 at the first edge rising to p at the far edge.
  static float TriangularStripStress(float p, float B, float z, float x);
  // q1 at the first edge to q2 at the far edge.
  static float TrapezoidStripStress(float q1, float q2, float B, float z, float x);

  // --- loads of an item ---------------------------------------------------
  // Vertical load of the embankment fill on the base at x (less the uplift of
  // water standing above the ground).
  float EmbankmentLoadAt(CSoftSoilData* item, float x);
  // The same without the memo.
  float FillLoadNow(CSoftSoilData* item, float x);
  // Load at x on the base: the fill plus the surcharges (used for z <= 0.001).
  float SurfaceLoadAt(CSoftSoilData* item, float x);

  // --- stresses of an item ------------------------------------------------
  float EmbankmentAdditionalStress(CSoftSoilData* item, float z, float x);
  // Stress from the part of the fill load between xa and xb.
  float LoadStressBetween(CSoftSoilData* item, float xa, float xb, float z, float x);
  // Load on one rigid-pile zone spread down to the pile tips as an equivalent block.
  float SpreadZoneStress(CSoftSoilData* item, const TreatmentZoneRec* zone, float xa, float xb, float z, float x);
  float ZonedAdditionalStress(CSoftSoilData* item, float z, float x, int partOption);
  // The additional stress the calculations use.
  float ComputeAdditionalStress(CSoftSoilData* item, float z, float x);
  // Stress of the vacuum preloading load; part > 0 takes the widening item's new embankment.
  float VacuumLoadStressAt(CSoftSoilData* item, float z, float x, int part);

  // --- integrals ----------------------------------------------------------
  // Load per metre run (kN/m) and fill section area (m2) over the base. 1.
  int IntegrateEmbankmentLoad(CSoftSoilData* item, float* loadArea, float* heightArea);
  // Average base pressure of fill and surcharges over the base (or the rigid-pile extent). 1.
  int AverageBaseLoad(CSoftSoilData* item, float* q);
  // Gives every fill material the area-weighted average unit weight. 1.
  int EqualiseFillUnitWeights(CSoftSoilData* item);

  // The sorted base breakpoints (abscissas, no two within 0.00001).
  std::vector<float> m_aBreakpoints;

 private:
  void FillBreakpoints(CSoftSoilData* item);
};

// The forms the item code calls, each on a fresh breakpoint list (also
// declared with the item class).
float ComputeAdditionalStress(CSoftSoilData* item, float z, float x);
// AverageBaseLoad: 0 (and out 0) when the width is not above 0.00001.
int StressDiagramArea(CSoftSoilData* item, float& out);
// SpreadZoneStress over a zone between abscissas a and b.
float StripLoadStress(CSoftSoilData* item, const TreatmentZoneRec* zone, float a, float b, float z, float x);
// IntegrateEmbankmentLoad.
int IntegrateStressDiagrams(CSoftSoilData* item, float& load, float& area);
