// The widening item (item type 4, "既有软土路堤拓宽设计"): an existing embankment
// on soft ground widened by a new one, or (build form 1) a single new
// embankment on sloping ground. Stored in "*.ZQXP" files.
//
// The item's own (inherited) complex-dam data describe the old embankment and
// everything that belongs to the section as a whole (ground layers, locating
// points, ground water, methods, stability settings, result list);
// m_NewEmbankment describes the new embankment. m_nOutlineMode is the
// current-embankment selector: 0 the old embankment, 1 the new one, 2 and above
// the widened whole (geometry queries only). m_fLeftOffset holds the old
// embankment's left toe, m_fNewStartX the new one's.
//
// Coordinates: x (m) to the right, elevation y (m) upwards from the origin at
// the left end of the ground line (which starts at elevation 0). Design
// heights and stage fill values of both embankments are elevations in this
// system; a stage fill value is the elevation reached at the end of the stage.
//
// Where the names of the widening operations went: the item-interface slots
// keep the base names (GroundElevationAt is the ground line, GetOutlinePoints
// the outline by selector, OutlineCrossingsAt the level intersections,
// BaseWidth the bottom width, CentreLineX the centre, FitSlopesToHeight the
// slope closure, CacheSurfaceNodes the stored outlines, SurfaceNodeCount the
// stored-outline count, DivideLayers the fill division, BuildFillColumnAt /
// BuildGroundColumnAt the soil columns, GetLayerBottomsAtBoreholes the layer
// bottom line, CollectLoadBreakpoints the breakpoints, FillLoadAtHeight the
// fill self-weight stress, BuildEpsStack the load list, DrawEpsStack the load
// drawing, DrawFoamSoil the hatch of the widened parts, DrawEmbLayerBoundaries
// the stage lines, HasRoadGeogrid / IsEpsRoad the two road predicates,
// SetWaterLineStart the phreatic start).
//
// Where the bodies live (items/): widening_data.cpp (construction, copy, small
// queries), widening_file.cpp (item file), widening_check.cpp (input checks,
// stage heights), widening_geometry.cpp (section geometry),
// widening_columns.cpp (soil columns, breakpoints, zones), widening_results.cpp
// (result list), widening_echo.cpp (input echo); the sketch, the calculation
// and the stability parts in the files named in their blocks below.
#pragma once

#include <cstdio>
#include <vector>

#include "items/ComplexDamData.h"

class CBase_SGT;
class CSoilColumn;

inline constexpr int kMaxGroundSegments = 25;   // records of the ground line
inline constexpr int kMaxRegionSchedule = 100;  // entries of each region-schedule array
inline constexpr int kMaxKeyPoints = 30;
inline constexpr int kKeyStageRows = 20;        // stage rows of the key-point stress tables
inline constexpr int kMaxConsolMapSteps = 2000; // grid steps each way of the given-time consolidation picture

// Identifier line of the "*.ZQXP" file (V10 and V20 are read alike).
inline constexpr const char* kWideningTag = "SlopeDam_V30";

class CWideningData : public CComplexDamData {
 public:
  CWideningData();
  CWideningData(const CWideningData& other) = default;
  // Copies the whole item: the complex-dam part, the own settings and
  // results, the ground line, the new embankment, the region schedule.
  CWideningData& operator=(const CWideningData& other) = default;
  ~CWideningData() override;

  // ---- item file --------------------------------------------------------------
  // 1 when read; 0 silently for a file that cannot be opened; "文件内容错误 !"
  // and 0 for a foreign, damaged or cut file (the item then keeps what it held).
  int LoadFile(const char* path) override;
  // "SlopeDam_V30"; written whole or not at all. 1, or 0 when it cannot be written.
  int SaveFile(const char* path) override;
  // Everything between the identifier line and the base block. ReadBlock: 1,
  // 0 on a cut or damaged block (the object may be partly read: LoadFile reads
  // into a scratch copy). WriteBlock: 1.
  int WriteBlock(FILE* fp);
  int ReadBlock(FILE* fp);

  // ---- result list and input echo ----------------------------------------------
  int SetResultFiles(const char* baseName) override;
  // The input echo of the calculation book (nothing without a stream). 1.
  int EchoInput(FILE* fp);
  int EchoEmbankment(int which, float x0, FILE* fp);
  int EchoEmbankmentTreatments(int which, FILE* fp);
  int EchoCalcSettings(FILE* fp);

  // ---- input checks and stage heights -----------------------------------------
  int CheckInput() override;
  // Stage values as increments cut to the design heights (other item types' rule). 1.
  int ClipStageHeights() override;
  // Stage values as elevations: non-decreasing, within the design height, the
  // last one at it; both embankments. 1.
  int CheckStageHeights();
  // The last stage value of both embankments, which is not entered, becomes
  // their design height; the earlier stage values are never changed. 1.
  int FillLastStages();

  // ---- the two embankments ------------------------------------------------------
  // The embankment being edited: m_NewEmbankment for build form 0 with the
  // selector at 1, else the item itself.
  CSoftSoilData* ActiveItem();
  // which 0: the item itself (old embankment), else the new embankment.
  CComplexDamData& Embankment(int which) { return which ? m_NewEmbankment : *this; }
  // Start abscissa (left toe) of an embankment.
  float StartX(int which) const { return which ? m_fNewStartX : m_fLeftOffset; }
  // 0 no pile treatment in either embankment; 1 no rigid piles and one pile
  // kind in all; 2 otherwise.
  int TreatmentMode();
  // Copies the ground soil-layer profile (layer and locating-point counts,
  // abscissas, thicknesses and five layer values) from src to dst.
  static void CopyGroundProfile(CSoftSoilData* dst, const CSoftSoilData* src);

  // ---- section geometry ----------------------------------------------------------
  // Ground line at x (0 left of the origin, its last elevation past its end);
  // at a vertical step flag set gives the last vertex of the step, flag clear the first.
  float GroundElevationAt(float x, int flag) override;
  // Ground line with the old embankment on it (the surface the new one stands on).
  float OldSurfaceElevation(float x, int flag);
  // mode 0 old outline, 1 new outline (starting on the old surface), 2 and
  // above the widened whole. Arrays of kMaxOutlinePoints.
  int GetOutlinePoints(float* xs, float* ys, int mode) override;
  // Stores both outline polygons (with their ground parts) and the section limits. 1.
  int CacheSurfaceNodes() override;
  // Point count of the stored outline of the new embankment (selector 1) or the old one.
  int SurfaceNodeCount() override;
  // The section limits (left end, old left toe side, old right side, right end). 1.
  int ComputeSectionLimits(float& a, float& b, float& c, float& d);
  int CloseOutlineOnGround(int which);
  // Crossings of the level y with the stored polygon of the old (side 0) or
  // new (side > 0) embankment; 1 when both sides were found. With a canvas the
  // chord is drawn offset by (dx, dy) mm.
  int OutlineCrossingsAt(float y, float& xl, float& xr, int side, CBase_SGT* canvas = nullptr, float dx = 0,
                         float dy = 0) override;
  // The last segment of each slope of both embankments reaches the design height. 1.
  int FitSlopesToHeight() override;
  // Node numbers of the new embankment's stored points (room for
  // kMaxSurfaceNodes); the number shared with the old embankment.
  int MatchSlopePoints(int* numbers);
  // Coordinates of a node number of a new-embankment region (joined numbering);
  // 0 when it names no point.
  int NewRegionNodeXY(int n, float* x, float* y);
  float WideningPartX();
  float GroundLineLength() const;
  float GroundLineRise() const;
  float LeftRiseSum() const;
  float RightRiseSum() const;
  // Bottom width (left + right slope width + crest): selector 0 the old
  // embankment's, 1 or 2 the new one's, any other the larger.
  float BaseWidth() override;
  // m_fNewStartX + half the new embankment's bottom width.
  float CentreLineX() override;
  int GetWaterLevels(float* x, float* level) override;
  int SetWaterLineStart() override;

  // ---- soil columns, breakpoints, treatment zones --------------------------------
  // Fills the fill division (m_nDivAbove/m_aDivAbove) for the vertical x. 1.
  int DivideLayers(float x) override;
  int BuildLayerColumn(float x);
  int BuildRegionColumn(float x);
  int BuildFillColumnAt(float x, CSoilColumn* column) override;
  int ComposeGroundColumnAt(float x, CSoilColumn* column, GroundColumnFacts& facts, int withShallow = 1) override;
  // Bottom elevations of ground layer k at the locating points; their count.
  int GetLayerBottomsAtBoreholes(int k, float* x, float* y) override;
  // The breakpoints of both embankments (the old one alone with m_bOldOnly).
  int CollectLoadBreakpoints(std::vector<float>& list) override;
  int CollectBreakpoints(int which, std::vector<float>& list);
  int GetPileZones(TreatmentZoneRec** zones, int& count, float& start) override;
  // x1..x2 of the listed zones (start..10000 without zones); h 0.
  int GetTreatmentExtent(float& x1, float& x2, float& h) override;
  int HasRigidPileCaps(const TreatmentZoneRec* zone) override;
  // Self-weight stress of the fill on the centre line at the given depth, kPa.
  float FillLoadAtHeight(float depth) override;

  // ---- copies -------------------------------------------------------------------
  CSoftSoilData* MakeCalcCopy() override;

  // ---- sketch (non-virtual steps; the item-interface overrides of the sketch,
  // the load lists, the two road predicates and the key-point integration are
  // declared in the widengeom block together with their definitions) --------
  int DrawGround(CBase_SGT* canvas);
  int DrawRegions(CBase_SGT* canvas);
  int DrawNewRegion(CBase_SGT* canvas, int region);

  // ---- widengeom (begin)
  // Calculation sketch (widening_sketch.cpp). DrawSketch: the outlines, the
  // complex-dam sketch sequence, with withWater the working water lines, then
  // for build form 0 the new embankment's regions and treatments (selector not
  // 0) or its vacuum zone (selector 0, m_nSketchMode >= 1). 1.
  int DrawSketch(CBase_SGT* canvas) override { return DrawSketch(canvas, 0); }
  int DrawSketch(CBase_SGT* canvas, int withWater) override;
  int GetDrawingRange(float& left, float& right) override;
  int DrawEmbankment(CBase_SGT* canvas) override;
  int DrawSurcharges(CBase_SGT* canvas) override;
  // The stage lines: the regions (polygon types) or the old fill-layer chords.
  int DrawEmbLayerBoundaries(CBase_SGT* canvas) override;
  int DrawSoilLayers(CBase_SGT* canvas) override;
  int DrawDimensions(CBase_SGT* canvas) override;
  // The treatment steps of the sketch sequence draw the old embankment's
  // treatments; DrawTreatment(canvas, 1, kind) the new embankment's.
  int DrawShallowTreatment(CBase_SGT* canvas) override { return DrawTreatment(canvas, 0, kZoneShallow); }
  int DrawCushion(CBase_SGT* canvas) override { return DrawTreatment(canvas, 0, kSketchCushion); }
  int DrawGeogrids(CBase_SGT* canvas) override { return DrawTreatment(canvas, 0, kSketchGeogrid); }
  int DrawDrains(CBase_SGT* canvas) override { return DrawTreatment(canvas, 0, kZoneDrain); }
  int DrawGranularPiles(CBase_SGT* canvas) override { return DrawTreatment(canvas, 0, kZoneGranular); }
  int DrawCementSoilPiles(CBase_SGT* canvas) override { return DrawTreatment(canvas, 0, kZoneCementSoil); }
  int DrawRigidPiles(CBase_SGT* canvas) override { return DrawTreatment(canvas, 0, kZoneRigidPile); }
  // kind: a TreatmentKind (kZoneShallow for the shallow treatment) or one of the two below. 1.
  static constexpr int kSketchCushion = 100;
  static constexpr int kSketchGeogrid = 101;
  int DrawTreatment(CBase_SGT* canvas, int which, int kind);

  // Load lists (widening_loads.cpp). BuildEpsStack: the item's load list
  // built at the new design height and split between the widened sides:
  // m_aLoads the strips over the right widened part, m_aLoads2 over the left
  // one, copied into the two pavement lists; the record count.
  int BuildEpsStack() override;
  // An EPS-filled new embankment is built of its own stack (the list its EPS
  // page builds): its fill layers become the stack's records with their
  // materials. Without a stack its layers are left as they are.
  void ApplyNewEmbankmentStack();
  // The strips of both lists, after the new embankment's layers are set from its stack. 1.
  int DrawEpsStack(CBase_SGT* canvas) override;
  // Triangles on a 1.5 m grid over the widened parts. 1.
  int DrawFoamSoil(CBase_SGT* canvas) override;
  // Road item with reinforcement / EPS fill under the old or the new embankment.
  int HasRoadGeogrid() override;
  int IsEpsRoad() override;
  // The item interface's form of LightweightFillLoads: first W, second P of
  // kind (0 EPS, 1 cast foamed light soil) on side (1 left, 0 right). 1.
  int WideningCheckValues(float& first, float& second, int kind, int side) override;

  // Key points and their load-state stress areas (widening_keypoints.cpp),
  // run on a calculation copy: m_nKeyPoints, m_fKeyX and the area tables. 1.
  virtual int IntegrateKeyPointStresses();
  // The key-point abscissas of the section (ascending, at most kMaxKeyPoints); their count.
  int CollectKeyPoints(float* xs);
  // ---- widengeom (end)

  // ---- widencalc (begin)
  // Consolidation over both embankments' stage lists in turn (items/widening_consol.cpp):
  // the old embankment's stages with m_nOutlineMode and m_nActivePart at 0,
  // then the new one's with both at 1 (they stay at 1 afterwards); the loads
  // come from the key-point load table at x (clipped to its abscissas).
  float SurchargeLoadAt(float x, float t, int point, int verticalOnly) override;
  float ConsolidationDegreeByIncrements(float x, float t, int point, int verticalOnly) override;
  float ConsolidationDegreeByLoadingRate(float x, float t, int point, int verticalOnly) override;
  int UsesDrainConsolidation() override;
  float VacuumConsolidationDegree(float t, float x, int keepVacuumMax) override;
  // Only where forming the points told nothing (a note is told once for
  // every point of a full profile, so the full one is formed then).
  int FormProfilePointsRead(float t, float at, float z) override;
  // Rows 1 and 2 of profile point i at x and time t; leaves m_nActivePart
  // and m_nOutlineMode as it found them.
  void FormVacuumProfilePoint(float t, float x, int i, int keepVacuumMax);
  float CombinedConsolidationDegree(float x, float t, int point, int verticalOnly) override;
  // The applied share (0..1) of the total load at x, t (s) by the two stage passes.
  float StageLoadRatio(float x, float t);
  // Key-point load table at x: the final total load (row -1), an old stage
  // row (0..19), a new stage row (100..119), vacuum (200 old, 201 new),
  // surcharge (300 old, 301 new); x clipped to the key abscissas when clip is set.
  float KeyLoadAt(int row, float x, int clip);
  // Total load P at x (at least 1e-6).
  float TotalKeyLoad(float x, int clip);
  // Interval between loading and completion of an embankment, months.
  float CompletionInterval(int which) { return Embankment(which).m_fSurchargeInterval; }
  // Slot 8 with Takagi's alpha and beta of this item: the soft-soil ones with
  // every thickness, diameter and drain-tip tolerance 0.001 instead of 0.01
  // (items/widening_consol.cpp).
  float TakagiStageTerm(int point, float x, float T1, float T2, float t) override;
  int TakagiAlphaBeta(float z1, float z2, int topDrained, int bottomDrained, float& alpha, float& beta, float x);
  // ---- widencalc (end)

  // ---- widenstab (begin)
  // (Bodies in stability/widening_stability.cpp; the book's stability section
  // and the sliding check of both sides are declared in stability/WideningStability.h.)
  // Profile of one widened side (side 1 left, 0 right): abscissas P[0..5]
  // (old start, old toe, old crest edge, old far crest edge, new toe, new crest
  // edge) and levels Q[0..5] (0, 0, old height, old height, 0, new height). 1.
  int GetSideProfile(int side, float* P, float* Q);
  // Configuration code 0..3 of a side: whether the toes differ and whether the
  // new crest edge lies inside the old toe; mirrored sides give the same code.
  static int ClassifySide(int side, const float* P, const float* Q);
  // Cuts the strips of A (part over the old slope) and B (part beyond the old
  // toe) at the old toe; y gets the level of the new slope above the old toe
  // (0 when the vertical misses it). 1 when the vertical meets the new slope.
  int SplitSideLoads(int side, const float* P, const float* Q, int code, CArray<LoadStripRec>& A,
                     CArray<LoadStripRec>& B, float& y);
  static void ClipLoadPair(int side, LoadStripRec& a, LoadStripRec& b, float xc);
  // Areas of the widened block over the old slope (Aw) and beyond the old toe (Ap), m2. 1.
  int SideBlockAreas(int side, const float* P, const float* Q, int code, float& Aw, float& Ap);
  // Load (kN/m) of the new embankment's surcharges over [a, b].
  float StripLoadOverlap(float a, float b);
  // Weight W of the lightweight widened part resting on the old slope and P of
  // the part beyond the old toe (kN/m) for kind 0 EPS or 1 cast foamed light
  // soil on one side (1 left, 0 right). Returns W.
  virtual float LightweightFillLoads(float& W, float& P, int kind, int side);
  // 1 when x lies outside the old embankment's base and the fill at stage
  // time t (months) is cast foamed light soil.
  virtual int IsFoamedFillAt(float t, float x);
  // ---- widenstab (end)

  // ---- own members, in their order -------------------------------------------------
  int m_nActivePart = 0;      // calculation copies: 0 old only, 1 new being built, 2 new completed (working)
  int m_nStageReport = 1;     // widening settlement report switch; 0 in time-cut copies (working)
  int m_bOldOnly = 0;         // leave the new embankment out of columns, breakpoints and fill weight (working)
  int m_nEmbankmentType = 0;  // "路堤类型": 0 simple subgrade, 1 complex subgrade, 2 simple dam, 3 complex dam
  int m_bHalfStress = 0;      // halve the additional stress at depth
  int m_nBuildForm = 0;       // "路堤修建形式": 0 widening an existing embankment, 1 new on sloping ground
  int m_nReserved = 0;        // stored, no other use
  float m_fLeftPreloadWidth = 0;      // "  └超载预压宽度(m)" of the new embankment
  float m_fLeftPreloadStart = 12.0f;  // "左侧超载预压起点位置(m)"
  float m_fSectionWidth = 0;          // working: d - a of the section limits
  float m_fSectionX[4] = {0, 0, 0, 0};  // working: section limits
  TreatmentZoneRec m_GapZone;         // working: spare zone between the two embankments' zones
  // Results of the widening calculation (working).
  float m_fCompressDepth = 0;
  float m_fStressArea = 0;
  int m_nKeyPoints = 0;
  float m_fKeyX[kMaxKeyPoints] = {};
  float m_fFinalArea[kMaxKeyPoints] = {};
  float m_fOldStageArea[kKeyStageRows][kMaxKeyPoints] = {};
  float m_fNewStageArea[kKeyStageRows][kMaxKeyPoints] = {};
  float m_fOldVacuumArea[kMaxKeyPoints] = {};
  float m_fNewVacuumArea[kMaxKeyPoints] = {};
  float m_fOldSurchargeArea[kMaxKeyPoints] = {};
  float m_fNewSurchargeArea[kMaxKeyPoints] = {};
  int m_nGroundSegs = 0;  // ground-line segments, 0..25
  // "原始地面线": dx, then the rise stored negated (dy = -rise).
  DamSlopeSegment m_GroundLine[kMaxGroundSegments];
  float m_fNewStartX = 0;  // left toe of the new embankment
  CComplexDamData m_NewEmbankment;
  float m_fOldRegionStart[kMaxRegionSchedule];
  float m_fOldRegionEnd[kMaxRegionSchedule];
  float m_fNewRegionStart[kMaxRegionSchedule];
  float m_fNewRegionEnd[kMaxRegionSchedule];
  int m_bColumnFromNew = 0;  // working: a new fill layer is being converted

  // Not in the item file: set to 1 by the widening stability calculation,
  // cleared before each dispatch of the design dialog.
  int m_bStabilityResult = 0;
  // Trace of the ground column ("fx=%.3f, 第%d层, 厚度%.3f", level 6).
  int m_bTrace = 0;
  // Working: pavement lists of the right and left side (lightweight-fill check).
  CArray<LoadStripRec> m_aPavementRight;
  CArray<LoadStripRec> m_aPavementLeft;

  // Elevation of a polyline at x: a vertical step (vertices within 0.00001 in
  // x) gives its last vertex with flag set, its first with flag clear; then a
  // segment end within 0.00001, else the interpolation; 0 outside.
  static float PolylineAt(const float* xs, const float* ys, int n, float x, int flag);
};

// Inserts x into an ascending list unless an entry lies within 0.00001. 1 when inserted.
int InsertBreakpoint(std::vector<float>& list, float x);

// Time and height cuts of a calculation copy (dst made by MakeCalcCopy of src). 1.
int MakeItemAtTime_Widening(CWideningData* src, CWideningData* dst, float H, float S);
int MakeItemAtHeight_Widening(CWideningData* src, CWideningData* dst, float H, float S);
