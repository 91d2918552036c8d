// The soft-soil calculation item: an embankment on soft ground with its fill
// stages, surcharges, soil layers, ground treatments and all settlement,
// consolidation, stability and bearing settings.
//
// CSoftSoilData is the simple-subgrade item and the base of the other item
// types (complex subgrade, simple dam, complex dam, widening), which set their
// own m_nItemType in their constructors and append their virtual operations
// after the last one declared here.
//
// Coordinates: x in m from the left toe of the embankment (of the left berm
// when there is one) to the right; y in m upwards from the ground surface;
// depths positive downwards. Unit weights kN/m3, stresses kPa, moduli MPa,
// angles degrees, times months from the start of construction.
//
// Every list has a fixed capacity inside the item; only the layers' sample
// lists and the two EPS stacks live on the heap. Fields marked "working" are
// not stored in the item file and mean nothing between commands.
//
// Where the bodies live (items/): softsoil_data.cpp (construction, copy,
// predicates, small helpers), softsoil_file*.cpp (item file), softsoil_check.cpp
// (input checks), softsoil_stages.cpp (load stages, item at a height),
// softsoil_eps*.cpp (EPS stack), softsoil_layers*.cpp (layer lookup, curves),
// softsoil_samples.cpp (layer statistics, sample checks),
// softsoil_geometry*.cpp (section geometry), softsoil_columns*.cpp (soil
// columns, stresses), softsoil_zones*.cpp (treatment zones),
// softsoil_consol_*.cpp and softsoil_consolidation.cpp (consolidation blocks,
// degrees, staged loading, profile, strength gain), softsoil_sketch.cpp (sketch).
#pragma once

#include "framework/inputlimits.h"
#include <cstdio>
#include <vector>

#include "drawkit3d/jsbasedata.h"
#include "items/SoilLayers.h"
#include "items/TreatmentZones.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class CBase_SGT;
class CRTF;
class CSoilColumn;
struct SoilLayerRec;
struct ConsolidationBlockRecord;

// Item types.
enum SoftSoilItemType {
  kItemSimpleSubgrade = 0,
  kItemComplexSubgrade = 1,
  kItemSimpleDam = 2,
  kItemComplexDam = 3,
  kItemWidening = 4,
};

// Capacities of the item's lists.
inline constexpr int kMaxSurcharges = 5;
inline constexpr int kMaxSoilLayers = 60;
inline constexpr int kMaxStages = 18;
// The float rounding of stage fills against the height: the stage tables keep
// a stored rest within this many metres of h - sum, and a sum of fills that
// passes the height by no more reaches it.
inline constexpr float kStageRestTolerance = 1e-5f;
inline constexpr int kMaxGeogrids = 20;
inline constexpr int kWorkTableSize = 20;
inline constexpr int kConsolTableSize = 300;
inline constexpr int kLayerTableSize = 62;
inline constexpr int kEpsMaterialCount = 6;
// Output arrays passed to GetOutlinePoints hold this many points.
inline constexpr int kMaxOutlinePoints = 200;
// Entries of a GetPileZones list.
inline constexpr int kMaxPileZoneList = 21;

// An outline as the height lookup sees it: flat ground added on both sides and
// its vertical steps found once, so one unchanged outline can answer many
// heights without being generated again.
struct OutlineProfile {
  float px[kMaxOutlinePoints + 2], py[kMaxOutlinePoints + 2];
  int n = 0;  // points with the flat ground; 0: no outline, every height 0
  // A vertical step runs from point stepFirst[k] to point stepLast[k].
  int stepFirst[kMaxOutlinePoints + 2], stepLast[kMaxOutlinePoints + 2];
  int steps = 0;
  // Height at x; on a vertical step side 1 takes the upper end, else the lower.
  float HeightAt(float x, int side) const;
};

// A surcharge on the embankment top.
struct SurchargeRec {
  // The two surcharge lines; the flag line is read only after the marker 1.
  // Read returns 1, 0 when the stream ends first.
  int Read(FILE* fp);
  int Write(FILE* fp) const;

  float m_fOffset = 1.0f;   // locating distance from the left crest edge, m
  float m_fWidth = 2.0f;    // distribution width, m
  float m_fValue = 50.0f;   // surcharge, kPa
  float m_fValue2 = 50.0f;  // written by the settlement calculation when it adds a record
  int m_bSettlement = 1;    // counts in the settlement
  int m_bStability = 1;     // counts in the stability
};

// A general soil-property record (EPS materials, foamed light soil, dam
// divisions, stability soil columns).
struct SoilPropertyRec {
  // The twelve floats as one line "%f, %f, ..., %f\n". 0 without a stream
  // (Read also when the stream ends), else 1.
  int Read(FILE* fp);
  int Write(FILE* fp) const;

  int m_nLead = 0;          // users' own value; not stored
  float m_fThick = 2.0f;    // m; for the wrapping soil its horizontal width
  float m_fGama = 18.0f;
  float m_fGama1 = 20.0f;   // saturated unit weight
  float m_fC = 10.0f;
  float m_fFai = 25.0f;
  float m_fReserved = 0;
  float m_fC1 = 10.0f;      // c under water
  float m_fFai1 = 20.0f;    // phi under water
  float m_fValue[4] = {0, 0, 0, 0};  // mc, phi_g, Cg, lambda for the stability columns
};

// EPS stack layer kinds.
enum EpsLayerKind {
  kEpsPavement = 0,
  kEpsSubgradeBed = 1,
  kEpsWrapSoil = 2,
  kEpsSlab = 3,
  kEpsBlock = 4,
  kEpsCushion = 5,
};

// One layer of the EPS stack across the section.
struct LoadStripRec {
  // "%f, %f, %d, %f, %f, %d\n". Read: 0 without a stream or at its end.
  int Read(FILE* fp);
  int Write(FILE* fp) const;

  float x = 0;        // abscissa of the left end, m
  float y = 0;        // height of the bottom above the ground, m
  int kind = 0;       // EpsLayerKind
  float thick = 0;    // m
  float width = 0;    // m
  int flag = 0;       // staggered pattern of EPS block layers (1, 0, 1, ... from the lowest up)
};

// What the item's embankment, ground and treatment can have, checked before a
// calculation and when the item opens (every item type of the program).
class CSoftSoilData;
CInputLimits SoftSoilLimits(const CSoftSoilData& d);

class CSoftSoilData : public CJsBaseData {
 public:
  CSoftSoilData();
  CSoftSoilData(const CSoftSoilData& other);
  CSoftSoilData& operator=(const CSoftSoilData& other);

  // ---- virtual operations, in their fixed order ---------------------------
  // Item file: 1 when read / written. A file that cannot be opened gives 0; a
  // foreign or damaged file shows "文件内容错误 !" and gives 0, the item keeping
  // what it held.
  virtual int LoadFile(const char* path);
  virtual int SaveFile(const char* path);
  // Fills the base's result list for an item base name. 1.
  virtual int SetResultFiles(const char* baseName);
  // (Is_HNT_GangJin is the base's.)
  // Consolidation operations (the widening item overrides them). They answer
  // from the consolidation context that the settlement calculation sets
  // (SetCalcContext) and from the shared soil column G_CalcSoilColumn. t in s
  // from the start of filling, x an abscissa, point a consolidation-profile
  // point (block = point / points per block), verticalOnly 1 for the vertical
  // degree alone, 0 for the combined vertical and radial degree.
  // Degree of the surcharge preloading at point (multiplied by the preload
  // load, and its width under load-increment definition 1, while
  // m_bConsolSwitch is set).
  virtual float SurchargeLoadAt(float x, float t, int point, int verticalOnly);
  // Staged-loading degree by m_nStageCorrection (0 increments, else loading rate).
  virtual float ConsolidationDegree(float x, float t, int point, int verticalOnly);
  // Improved Terzaghi: each stage acts from the middle of its loading period.
  virtual float ConsolidationDegreeByIncrements(float x, float t, int point, int verticalOnly);
  // Improved Takagi: each stage is a linear ramp.
  virtual float ConsolidationDegreeByLoadingRate(float x, float t, int point, int verticalOnly);
  // Takagi's term of a ramp from T1 to T2 at t (days) for the point's block.
  virtual float TakagiStageTerm(int point, float x, float T1, float T2, float t);
  // The drains or granular piles act by the railway institute's rule (option 1).
  virtual int UsesDrainConsolidation();
  // Fills m_fFillLevels/m_fFillWeights/m_nWorkCount and the per-stage area and load. 1.
  virtual int PrepareStageLoads();
  // Fills the consolidation profile (m_nConsolTableCount; m_fConsolTable rows
  // depth, Uv, Ut) for x at time t (s); keepVacuumMax keeps the total degree
  // at least at the one reached at the end of the vacuum period. 1.
  virtual float VacuumConsolidationDegree(float t, float x, int keepVacuumMax);
  // Degree of the vacuum period at point, scaled by m_fConsolRatio[1] /
  // m_fConsolRatio[0] (vacuum / full-load final settlement) when the full-load
  // one exceeds 0.00001; at most 1.
  virtual float CombinedConsolidationDegree(float x, float t, int point, int verticalOnly);
  virtual ~CSoftSoilData();
  // Cuts the stage fill heights so that they add up to H. 1.
  virtual int ClipStageHeights();
  // The last stage's fill, which is not entered, becomes what the earlier
  // stages leave of H; the earlier stages are never changed. 0, with nothing
  // changed, when they exceed H already (the calculation then refuses them).
  int FillLastStage();
  // Validates the item before a calculation; 0 after a message.
  virtual int CheckInput();
  // Depth (m) of the shallowest profile bottom among the boreholes; 0 without layers.
  float ProfileDepth();
  // Section geometry (heights m above ground, abscissas m).
  virtual float OutlineHeightAt(float x, int side);
  void FormOutlineProfile(OutlineProfile& profile);
  virtual int OutlineCrossingsAt(float y, float& xl, float& xr, int side, CBase_SGT* canvas = nullptr,
                                 float dx = 0, float dy = 0);
  virtual int UsesFlyAshLayer(int i, float x);
  virtual int UsesFoamSoilLayer(int i, float x);
  // Extent (x1..x2) and height above ground of the active treatment. 1.
  virtual int GetTreatmentExtent(float& x1, float& x2, float& h);
  // Pointers to the active treatment's zones (room for kMaxPileZoneList), their count and start. 1.
  virtual int GetPileZones(TreatmentZoneRec** zones, int& count, float& start);
  virtual int HasRigidPileCaps(const TreatmentZoneRec* zone);
  // Self-weight stress of the fill on the centre line up to height h, kPa.
  virtual float FillLoadAtHeight(float h);
  // Bottom elevations (m, negative below ground) of ground layer k at the
  // boreholes; returns the borehole count.
  virtual int GetLayerBottomsAtBoreholes(int k, float* x, float* y);
  virtual float SlopeWidth();
  virtual float SlopeWidthRight();
  virtual float BaseWidth();
  virtual float BermOffset();
  virtual float CentreLineX();
  virtual float WaterLevel(float x);
  // Outline polyline (arrays of kMaxOutlinePoints); the point count.
  virtual int GetOutlinePoints(float* x, float* y, int mode);
  // Soil columns at x; the column's layer count. Building the ground column
  // also stores in the item what the column says of it (GroundColumnFacts).
  virtual int BuildFillColumnAt(float x, CSoilColumn* column);
  int BuildGroundColumnAt(float x, CSoilColumn* column);
  // What a ground column at an abscissa says of the item: each layer's
  // thickness there, and how far the treated layer reaches into the ground
  // layer that holds its bottom.
  struct GroundColumnFacts {
    int layers = 0;
    float thick[kMaxSoilLayers];  // the first `layers` are set
    bool hasTreatedDepth = false;
    float treatedDepth = 0;
  };
  // The ground column at x without touching the item: its facts go to
  // `facts`. withShallow 0 leaves the item's own treated layer out.
  virtual int ComposeGroundColumnAt(float x, CSoilColumn* column, GroundColumnFacts& facts, int withShallow = 1);
  // The same with the given layer thicknesses (m, one per ground layer).
  int ComposeLayeredGroundColumn(float x, CSoilColumn* column, const float* thick, GroundColumnFacts& facts,
                                 int withShallow);
  virtual int CollectLoadBreakpoints(std::vector<float>& list);
  virtual int CollectSliceBreakpoints(std::vector<float>& list, float xc, float yc, float r);
  // A new item of this item's own type, copied from it; the caller deletes it.
  virtual CSoftSoilData* MakeCalcCopy();
  // Horizontal drawing range of the sketch, mm.
  virtual int GetDrawingRange(float& left, float& right);
  virtual int DrawEmbankment(CBase_SGT* canvas);
  virtual int DrawSurcharges(CBase_SGT* canvas);
  virtual int DrawEmbLayerBoundaries(CBase_SGT* canvas);
  virtual int DrawFlyAsh(CBase_SGT* canvas);
  virtual int DrawBerm(CBase_SGT* canvas);
  virtual int DrawSoilLayers(CBase_SGT* canvas);
  virtual int DrawShallowTreatment(CBase_SGT* canvas);
  virtual int DrawCushion(CBase_SGT* canvas);
  virtual int DrawGeogrids(CBase_SGT* canvas);
  virtual int DrawDrains(CBase_SGT* canvas);
  virtual int DrawGranularPiles(CBase_SGT* canvas);
  virtual int DrawCementSoilPiles(CBase_SGT* canvas);
  virtual int DrawRigidPiles(CBase_SGT* canvas);
  virtual int DrawEpsStack(CBase_SGT* canvas);
  virtual int DrawFoamSoil(CBase_SGT* canvas);
  virtual int DrawEpsLayer(CBase_SGT* canvas, const LoadStripRec& layer);
  // Rebuilds m_aLoads from the geometry; the stack count.
  virtual int BuildEpsStack();
  // The widening item's check values; this class sets nothing and returns 1.
  virtual int WideningCheckValues(float& first, float& second, int flag, int side);
  virtual int DrawGroundwaterLine(CBase_SGT* canvas);
  virtual int DrawDimensions(CBase_SGT* canvas);
  virtual int DrawPreloadLabel(CBase_SGT* canvas);
  virtual int DrawCircleMarks(CBase_SGT* canvas);
  virtual int DrawAxisMark(CBase_SGT* canvas);
  virtual int DrawSketch(CBase_SGT* canvas);
  virtual int CollectOutputAbscissas(std::vector<float>& list);
  // Ground-surface elevation at x: 0 except for the widening item.
  virtual float GroundElevationAt(float x, int flag);
  virtual int HasRoadGeogrid();
  virtual int IsEpsRoad();

  // ---- item file -----------------------------------------------------------
  // The item's sections between the identifier line and the base block.
  // ReadSections returns 1, or 0 when the stream ends before the sections do
  // or a count is out of range (the object may then be partly read: LoadFile
  // reads into a scratch copy). WriteSections returns 1.
  int ReadSections(FILE* fp);
  int WriteSections(FILE* fp);
  // Reads the first line; 1 when it carries one of the accepted tags.
  static int IsAcceptedTag(const char* line);

  // ---- predicates ----------------------------------------------------------
  int IsSimpleSubgrade() const { return m_nItemType == kItemSimpleSubgrade; }
  int IsComplexSubgrade() const { return m_nItemType == kItemComplexSubgrade; }
  int IsSimpleDam() const { return m_nItemType == kItemSimpleDam; }
  int IsComplexDam() const { return m_nItemType == kItemComplexDam; }
  int IsWidening() const { return m_nItemType == kItemWidening; }
  int IsDam() const { return IsSimpleDam() || IsComplexDam(); }
  int IsRoadItem() const { return m_nRoadKind == 1 && !IsDam(); }
  int UsesFullLayerReport() const;
  // 1 when the stability method uses the consolidation strength (codes 1 and 3).
  int UsesConsolidationStrength() const { return m_nStabMethod == 1 || m_nStabMethod == 3; }
  // 1 when the embankment is raised to make up for the settlement: the option
  // is set and the item is a subgrade or widening item (dams never are).
  // Defined with the settlement calculation (settlement/settle_calc.cpp).
  int HasSubgradeOption() const;

  // ---- input checks ----------------------------------------------------------
  int CheckStages();

  // ---- load stages and the item at a height ---------------------------------
  float LoadAtTime(float t) const;
  float PreloadAt(float t) const;
  float EmbLayerTop(int a, int exceptTop) const;

  // ---- EPS stack and lightweight fill ---------------------------------------
  void AddEpsLayer(const LoadStripRec& r, float& top, float& x, float& width, int keepTop);
  int EpsLayerFits(float top, float h) const;
  void TrimEpsStack(float h);
  float EpsStackThickness() const;
  void ApplyEpsStackToLayers();
  float EpsMaterialValue(int kind, int k) const;
  // stack nullptr: m_aLoads.
  float WrapSoilArea(const CArray<LoadStripRec>* stack = nullptr) const;
  float EpsAverageUnitWeight(int withSecond) const;
  float EpsStackLoad(int mode, int perUnit, const CArray<LoadStripRec>* stack, int withWrap);
  static void CopyLightFillSettings(CSoftSoilData* dst, const CSoftSoilData* src);
  static void ApplyFoamSoilToLayers(CSoftSoilData* item);
  static CString FillLayerName(const LoadStripRec& r);

  // ---- ground layers and curves ---------------------------------------------
  // Ground layer at depth z (m below ground) at borehole k; -1 or 0 on error (messages 301).
  int Get_TuCeng_id(float z, int upper, int k);
  int GetLayerDepths(int n, float& top, float& bottom, int k);
  int GetTreatedLayerRange(int& top, int& bottom, float& depth);
  float VoidRatioAt(int i, float p) const;
  float LayerModulusAt(int i, float p1, float p2) const;  // MPa
  float LayerTableValueAt(int i, float p) const;
  int GetLayerValues(int i, float& pc, float& cs, float& ocr) const;
  float LayerModulusAtDepth(float z, float p1, float p2) const;  // MPa
  float ModulusUnderLoadAt(float z);                              // MPa
  int PrepareLayers();

  // ---- section geometry (not virtual) ----------------------------------------
  // Crossings of the level y with the slopes; 1 when both exist.
  int GetSlopeIntersections(float y, float& xl, float& xr, int side = 0);
  int BermSplitAt(float x, float& h1, float& hb);
  // Whether BermSplitAt can find berm material anywhere.
  int HasBermSplit() const { return m_bBerm && !IsDam(); }
  float BermWeight();

  // ---- sketch ----------------------------------------------------------------
  // Water-level symbol at (x, y), mm: the value "%.3f" centred above it when
  // the text height exceeds 0.001, and three shortening lines below. 1.
  int DrawWaterLevelMark(CBase_SGT* canvas, float x, float y, float value, float textHeight);

  // ---- soil columns and stresses --------------------------------------------
  void FillLayerProperties(int i, float x, SoilLayerRec* rec, CFenbedTuCeng* layer);
  void GetLayerPropertiesAt(int i, float x, SoilPropertyRec* out, CFenbedTuCeng* layer);
  float SelfWeightStressAt(float x, float z);
  float TotalSelfWeightStressAt(float x, float z);
  float EffectiveSelfWeightStressAt(float x, float z);
  int VerticalStressAt(float& out, float x);

  // ---- treatment zones -------------------------------------------------------
  int GetZoneExtent(const TreatmentZoneRec* zone, float& x1, float& x2, float& h);
  TreatmentZoneRec* FindZoneAt(float x, int flag = 0);
  // While a caller keeps the zone list (KeepZoneList(1) until
  // KeepZoneList(0)) it promises that the item does not change: FindZoneAt
  // asks for the list once. A copy or an assignment keeps nothing.
  void KeepZoneList(int keep) {
    m_KeptZones = KeptZoneList();
    m_KeptZones.keep = keep;
  }
  // A simple subgrade has one treatment zone over one extent: the zone (null
  // when none treats anything) and its extent, for callers that ask about
  // many abscissas while the item stays as it is.
  struct ZoneSpan {
    TreatmentZoneRec* zone = nullptr;
    float x1 = 0, x2 = 0;
    TreatmentZoneRec* At(float x) const { return zone && x >= x1 && x <= x2 ? zone : nullptr; }
  };
  ZoneSpan SimpleZoneSpan();
  float MaxZoneLength();
  float ReplacementRatio(const TreatmentZoneRec* zone);
  float ActiveReplacementRatio();

  // ---- consolidation context (settlement calculation) ------------------------
  // m_nCtxLayerCount is the number of consolidation blocks of the current
  // point; the records are numbered by ConsolidationRecordIndex (Consolidation.h).
  int SetCalcContext(int pointCount, float* pointX, int layerCount, ConsolidationBlockRecord* records);
  // Degree at elevation y (depth -y) under x from the profile: the total
  // degree inside a treatment zone's strip and length, the vertical one elsewhere.
  float ConsolidationDegreeAtDepth(float x, float y);
  // ConsolidationDegreeAtDepth(x, y) as it stands right after
  // VacuumConsolidationDegree(t, at, 0), with only the profile points it
  // reads worked out (the rest of rows 1 and 2 keep what they held). 0 where
  // the full profile must be formed instead (U not set). noteChecked 1: the
  // caller has found ProfileMayLeaveNote(t) 0 for the item as it is.
  int DegreeAtDepthOfProfile(float t, float at, float x, float y, float& U, int noteChecked = 0);
  // The depths of the profile at abscissa at, and rows 1 and 2 of the points
  // that the reading at depth z takes, as VacuumConsolidationDegree(t, at, 0)
  // leaves them. 0 where they cannot stand for the full profile.
  virtual int FormProfilePointsRead(float t, float at, float z);
  // The profile points that the reading at depth z takes: the one at an end
  // or the two around it (lo, hi); 0 when the reading takes none.
  int ProfilePointsRead(float z, int& lo, int& hi);
  // Works out rows 1 and 2 of profile point i at x and time t, as
  // VacuumConsolidationDegree does for each point.
  void FormProfilePoint(float t, float x, int i, int keepVacuumMax);
  // Whether a profile point at time t could ask the numerical results for a
  // time beyond their end, which leaves a note each time.
  int ProfileMayLeaveNote(float t);
  // Strength-gain factor (>= 1) at x, elevation zneg, normal stress p.
  float StrengthConsolidationFactor(float x, float zneg, float p);
  // Consolidation blocks (runs of soil between drainage boundaries) at x,
  // depths m below ground. BlockRange: 1 when block n exists (outputs set),
  // else 0 with the outputs untouched.
  int CountConsolidationBlocks(float x);
  int BlockRange(int n, float x, float& top, float& bottom, int& firstLayer, int& lastLayer, int& topDrained,
                 int& bottomDrained);
  // The drain or granular-pile zone whose strip holds x (granular wins), or null.
  TreatmentZoneRec* DrainZoneAt(float x);
  // Depth averages over [z1, z2] and values at z, over G_CalcSoilColumn. 1.
  int AverageConsolidationCoefficients(float z1, float z2, float& cv, float& ch);
  int AveragePermeabilities(float z1, float z2, float& kv, float& kh);
  int ConsolidationCoefficientsAt(float z, float& cv, float& ch);
  int PermeabilitiesAt(float z, float& kv, float& kh);
  int IsInDrainageLayer(float z);
  int LayerDepthRange(int n, float& top, float& bottom);
  // Profile points per block (11 with the numerical method, else 2) and the
  // depth of a profile point at x.
  int ProfilePointsPerBlock() const { return m_nConsolMethod == 0 ? 11 : 2; }
  float ProfilePointDepth(int point, float x);
  // Single-load degrees of a block [z1, z2] and of profile points (t in s).
  float VerticalDegreeOfBlock(float z1, float z2, float t, int topDrained, int bottomDrained, float x);
  float LayeredTimeFactor(float Tv, float t, float z1, float z2);
  float PartialDrainEquivalentLength(const TreatmentZoneRec* zone, float z1, float z2);
  float PartialDrainVerticalDegree(const TreatmentZoneRec* zone, float z1, float z2, float t, int topDrained,
                                   int bottomDrained, float x);
  float RadialDegreeOfBlock(float x, float z1, float z2, float t);
  float VacuumVerticalDegreeOfBlock(float z1, float z2, float dt, int topDrained, int bottomDrained, float x);
  float VacuumRadialDegreeOfBlock(float x, float z1, float z2, float dt);
  float VacuumVerticalDegreeAtPoint(int point, float x, float dt);
  float VacuumRadialDegreeAtPoint(int point, float x, float dt);
  float VacuumVerticalDegree(int point, float x, float t);
  float VacuumRadialDegree(int point, float x, float t);
  float NumericalDegreeAtTime(int point, float t, int borehole);
  float NumericalDegreeAt(int point, float x, float t);
  float VerticalDegreeAtPoint(int point, float x, float t);
  float RadialDegreeAtPoint(int point, float x, float t);
  // Takagi's alpha and beta (1/day) of a block. 1.
  int TakagiAlphaBeta(float z1, float z2, int topDrained, int bottomDrained, float& alpha, float& beta, float x);
  // Load increase (kPa) between fill heights h1 and h2 on the centre line; 0 when negative.
  float LoadIncrementBetweenHeights(float h1, float h2);
  // The surcharge-preloading profile (rows as VacuumConsolidationDegree). 1.
  int FillSurchargeProfile(float t, float x);
  float ProfileVerticalDegreeAt(float z);
  float ProfileTotalDegreeAt(float z);
  // Surcharge records considered in the settlement.
  int CountActiveSurcharges2();
  // Unit weight of the fill at the height of the surcharge stage, kN/m3.
  float SurchargeFillUnitWeight();
  // Shifts the stored abscissas by dx (berm change). 1.
  int RaiseLevels(float dx);

  // ---- pile-supported embankment (begin)
  // Area-weighted average unit weight of the embankment fill (kN/m3); the fill
  // values are restored afterwards. whole: the widening item's whole section.
  float AverageFillUnitWeight(int whole);
  // Load on one pile cap of rigid-pile zone `zone` (kN) under fill of unit
  // weight gamma, with the arching test H >= 1.4 (S - b); its derivation goes
  // into the report when one is given.
  float PileCapLoad(float gamma, int zone, CRTF* report);
  // Formula 5.8.8-3 at the arching factor aKp: its residual (residualOnly 1)
  // or the pile-cap load (0, which also writes the terms).
  float PileCapLoadEquation(float gamma, float aKp, int zone, int residualOnly, CRTF* report);
  // The arching factor (at least 1) that balances formula 5.8.8-3, searched from
  // [low, high]; 0 after a message when no factor of 1 or more balances it.
  float SolveArchingFactor(float gamma, float low, float high, int zone);
  // ---- pile-supported embankment (end)

  // ---- item state and calculation context -------------------------------------
  int m_nItemType;            // SoftSoilItemType
  // The zone list FindZoneAt reads while it is kept (KeepZoneList).
  struct KeptZoneList {
    int keep = 0, formed = 0, count = 0;
    float start = 0;
    TreatmentZoneRec* zones[kMaxPileZoneList] = {};
    ZoneSpan span;  // a simple subgrade's one zone
    KeptZoneList() = default;
    KeptZoneList(const KeptZoneList&) {}
    KeptZoneList& operator=(const KeptZoneList&) {
      keep = formed = 0;
      return *this;
    }
  };
  KeptZoneList m_KeptZones;
  int m_nRoadKind;            // 1: road item unless a dam (working)
  int m_nOutlineMode;         // widening outline selector (working)
  int m_nSlideDir;            // slide direction 0, 1, 2 = per circle
  float m_fTreatedDepth;      // reach of the shallow layer into the ground layer of its bottom (working)
  int m_bPreloadActive;       // the preload lies on this copy (working)
  int m_bStabConsolidation;   // stability takes consolidation into account
  int m_nCtxLayerCount;       // consolidation context (working, not owned)
  int m_nCtxPointCount;
  float* m_pCtxPointX;
  ConsolidationBlockRecord* m_pCtxLayers;
  float m_fMakeUpSettlement;  // settlement s of an item-at-height copy (working)
  float m_fConsolRatio[2];    // ratio values of the combined degree (working)
  float m_fMsTheta, m_fMsV, m_fMsY;  // settlement-coefficient formula
  float m_fFillLevels[kWorkTableSize];   // working: fill column boundaries on the centre line, m
  float m_fFillWeights[kWorkTableSize];  // working: cumulative weight up to them, kPa
  float m_fStageArea[kWorkTableSize];    // working: fill section area after stage i, m2
  float m_fStageLoad[kWorkTableSize];    // working: fill load after stage i, kN/m
  int m_nWorkCount;                      // working: entries of the two fill tables
  int m_bConsolSwitch;                   // working
  int m_nConsolTableCount;               // working, 2
  float m_fConsolTable[3][kConsolTableSize];  // working
  int m_nConsolPlotMode;      // 0 design, 1 instant-loading plots, 2 staged-loading plots
  int m_nCalcTarget;          // 0 all, 1 settlement, 2 stability, 3 bearing

  // ---- geometry, surcharges, soil layers and stages -----------------------------
  float m_fEmbHeight;         // H, m
  float m_fTopWidth;          // B, m
  float m_fSlope;             // slope ratio m (1:m)
  float m_fLeftOffset;        // abscissa of the left end of the outline
  int m_nSurchargeCount;
  SurchargeRec m_aSurcharges[kMaxSurcharges + 1];
  int m_nEmbLayerCount;
  CFenbedTuCeng m_aEmbLayers[kMaxSoilLayers];     // from the bottom up
  int m_nBoreholeCount;
  float m_fBoreholeX[kMaxBoreholes];
  int m_nGroundLayerCount;
  int m_nGroundLayerCount2;
  float m_fWaterDepth;        // groundwater depth below ground, m
  CFenbedTuCeng m_aGroundLayers[kMaxSoilLayers];  // from the top down
  int m_nRefPeriod;           // settlement reference period, months
  int m_nStageCount;
  float m_fStageTime[kMaxStages][2];  // start, end, months
  float m_fStageFill[kMaxStages];     // fill height of each stage, m
  int m_nStageStability[kMaxStages];
  int m_bLastStageRaise;
  int m_nPostRefEnd;          // end of the post-construction reference period, months
  int m_nPostRefStart;        // 0 from the start, 1 from the end of the last stage
  float m_fPostReserved;      // stored, not interpreted
  int m_nPostReserved;        // stored, not interpreted

  // ---- bearing settings and ground treatment ------------------------------------
  int m_nBearingOption;
  float m_fGammaR;
  float m_fBearingX;
  int m_nBearingMode;
  int m_nCompositeFormula;    // 0 the Ra form, 1 the stress-ratio form
  float m_fH0;
  float m_fSoilRaise;
  TreatmentZoneRec m_ShallowZone;
  int m_bShallow;
  CFenbedTuCeng m_ShallowLayer;
  float m_fShallowSpread;
  int m_bCushion;
  float m_fCushionThick, m_fCushionGamma, m_fCushionC, m_fCushionPhi;
  int m_bFlyAsh;
  float m_fFlyAshGamma, m_fFlyAshC, m_fFlyAshPhi;
  int m_bBerm;
  float m_fBermHeight, m_fBermWidth, m_fBermSlope, m_fBermGamma, m_fBermC, m_fBermPhi;
  int m_bGeogrid;
  int m_nGeogridMethod;
  int m_nGeogridCount;
  float m_fGridLevel[kMaxGeogrids];
  float m_fGridForce[kMaxGeogrids];
  float m_fGridBond[kMaxGeogrids];
  int m_nGridExtent[kMaxGeogrids];
  float m_fGridStart[kMaxGeogrids], m_fGridEnd[kMaxGeogrids], m_fGridWidth[kMaxGeogrids];
  float m_fGridReserved;
  int m_bSurchargePreload;
  int m_nPreloadStage;        // 1-based
  float m_fPreloadQ, m_fPreloadWidth, m_fPreloadTime;
  float m_fPreloadValue2;
  int m_bDrains;
  float m_fDrainStartX;
  int m_nDrainZones;
  DrainZoneRec m_aDrainZones[kMaxTreatmentZones];
  int m_bGranular;
  float m_fGranularStartX;
  int m_nGranularZones;
  GranularZoneRec m_aGranularZones[kMaxTreatmentZones];
  int m_bCementSoil;
  float m_fCementStartX;
  int m_nCementZones;
  CementSoilZoneRec m_aCementZones[kMaxTreatmentZones];
  int m_bVacuum;
  VacuumRec m_Vacuum;
  int m_bRigidPiles;
  float m_fRigidStartX;
  int m_bRigidCap;
  int m_nRigidZones;
  RigidPileZoneRec m_aRigidZones[kMaxTreatmentZones];
  // Bearing parameters 1 to 12 of the composite-foundation checks (the fifth
  // is set by the design dialogs only; the seventh is an integer; the tenth is
  // the pile-end reduction alpha; the eleventh and twelfth enter eta fcu Ap).
  float m_fBearPara1, m_fBearPara2, m_fBearPara3, m_fBearPara4, m_fBearPara5, m_fBearPara6;
  int m_nBearPara7;
  float m_fBearPara8, m_fBearPara9, m_fBearPara10, m_fBearPara11, m_fBearPara12;
  float m_fLayerSpread[kLayerTableSize];  // pressure-spread angle per layer, degrees
  float m_fLayerRaise[kLayerTableSize];   // increase factor of the soil between piles per layer

  // ---- lightweight fill --------------------------------------------------------
  int m_bEps;
  int m_nEpsBlockLayers;
  SoilPropertyRec m_aEpsLayers[kEpsMaterialCount];  // by EpsLayerKind
  float m_fEpsStrength;       // allowed compressive strength of the EPS, kPa
  int m_nSlabInterval;        // a slab after every this many block layers
  CArray<LoadStripRec> m_aLoads;   // the EPS stack, from the bottom up
  CArray<LoadStripRec> m_aLoads2;  // the widening item's second stack
  float m_fEpsValue1;         // wrapping-soil width in use, m
  float m_fEpsValue2, m_fEpsValue3;
  float m_fWheelLoad, m_fWheelAngle, m_fImpact;
  float m_fFriction, m_fLateralForce;
  int m_bFoamSoil;
  SoilPropertyRec m_FoamLayer;

  // ---- stability settings ------------------------------------------------------
  int m_nStabMethod;          // 0..6
  int m_bQuake;
  int m_nQuakeIntensity;      // intensity = index + 7
  int m_nStabReserved1;
  float m_fSurchargeInterval;
  float m_fStabReserved1;
  int m_bStabAtSurcharge;
  int m_bToTotalStress;
  int m_bToPhi0;
  int m_nStrengthFormula;
  int m_bRaiseForSettlement;
  float m_fStabReserved2[2];
  int m_bBaseDrains;
  int m_nConsolMethod;
  float m_fQuakeFactor, m_fQuakeImportance;
  float m_fQuakeAh[5];
  int m_nDepthFactorMode;
  float m_fDepthFactorEnd, m_fDepthFactorTop;
  int m_nComplexReserved;     // 1 in a complex subgrade; stored, not interpreted
  int m_nSurchargeStress;
  int m_nLoadIncrement;
  int m_nDrainEffect;
  int m_nStabTarget;          // 0 search, 1 centre range, 2 given circle, 3 given centre
  float m_fCentreX, m_fCentreY, m_fRadius;
  float m_fMinX, m_fMinY, m_fMaxX, m_fMaxY;
  float m_fMinRadius, m_fMaxRadius;
  float m_fSliceWidth, m_fCentreStep, m_fRadiusStep;
  int m_nStabOption1;
  float m_fStabTol;
  int m_bCohesionGain;

  // ---- settlement settings -----------------------------------------------------
  float m_fSettleFactor;
  int m_nSettleOption;
  float m_fSliceThick;
  float m_fSettleOutX;
  int m_nSettleMethod;        // 0 e-p, 1 e-lgp, 2 modulus, 3 coefficient
  float m_fStressRatio;       // %
  int m_bCcColumn;
  int m_bSharedPressures;
  int m_nSharedPressureCount;
  float m_fSharedPressure[kPressureTableSize];
  int m_bSecondary;
  int m_nBasePressure;
  int m_nTreatedZoneMethod;
  float m_fPileModulus;
  int m_nImmediateMethod;
  float m_fImmediatePoisson, m_fImmediateE;
  float m_fConsolOutX, m_fConsolOutDepth;
  int m_bConsolMap;
  float m_fConsolMapTime, m_fConsolMapStep, m_fConsolMapWidth, m_fConsolMapDepth;
  float m_fAppliedBermOffset;
  int m_nStageCorrection;     // 0 improved Terzaghi, 1 improved Takagi
  int m_bRebuildLoads;
  int m_nSketchMode;
};

class ConsolProfileMemo;
// While one lives for an item, the consolidation profiles of its abscissas
// share what does not change along the section (the stage loads, and the
// drainage blocks where no drain tip divides them): a caller that asks for
// many abscissas of an unchanging item opens one. Scopes nest as stack objects.
class CConsolProfileScope {
 public:
  explicit CConsolProfileScope(const CSoftSoilData& item);
  ~CConsolProfileScope();
  CConsolProfileScope(const CConsolProfileScope&) = delete;
  CConsolProfileScope& operator=(const CConsolProfileScope&) = delete;

 private:
  ConsolProfileMemo* m_memo;
};

// Writes "计算时间： %s 星期%s\n" with the local time. 1.
int WriteCalcTime(FILE* fp);

// Compression curve of a soil layer with its lower-left corner at (ox, oy), mm:
// type 0 e-p, 1 e-lgp (logarithmic pressure axis from 10 kPa), 2 Es-p, 3 av-p
// (for 2 and 3 the values are interval values and the last one is not
// plotted). 1; 0 without a canvas or with fewer than two points.
int DrawCompressionCurve(float ox, float oy, CBase_SGT* canvas, int type, const float* pressures,
                         const float* values, int count);

// ---- the item at a fill height --------------------------------------------------
// copy (made with MakeCalcCopy from item) becomes the item when the fill has
// reached h with the settlement s made up; the dispatcher picks the item type's
// implementation and then stores s in the copy. 1.
int MakeItemAtHeight(CSoftSoilData* item, CSoftSoilData* copy, float h, float s);
int MakeItemAtHeight_SimpleSubgrade(CSoftSoilData* item, CSoftSoilData* copy, float h, float s);
int MakeItemAtHeight_ComplexSubgrade(CSoftSoilData* item, CSoftSoilData* copy, float h, float s);
int MakeItemAtHeight_SimpleDam(CSoftSoilData* item, CSoftSoilData* copy, float h, float s);
int MakeItemAtHeight_ComplexDam(CSoftSoilData* item, CSoftSoilData* copy, float h, float s);

// ---- services of the settlement calculation -------------------------------------
// Additional vertical stress (kPa) at depth z under x from the embankment,
// surcharges and treatments.
float ComputeAdditionalStress(CSoftSoilData* item, float z, float x);
// Averaged stress diagram of the section; 0 when the width is not above 0.00001.
int StressDiagramArea(CSoftSoilData* item, float& out);
// Fill load per metre run (kN/m) and fill-section area (m2) across the load breakpoints. 1.
int IntegrateStressDiagrams(CSoftSoilData* item, float& load, float& area);
// Number of the item's surcharges in use whose stability flag is set.
int CountActiveSurcharges(CSoftSoilData* item);
