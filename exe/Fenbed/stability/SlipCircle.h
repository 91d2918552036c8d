// Circular slip-surface stability of a soft-soil item.
//
// CSlipCircleBase is the per-circle machinery: the surface line and the
// reinforcement layers of a cross-section, the clipping of a circle against
// the surface line, the division of the clipped intervals into vertical slices
// and the sums that give the safety factor K = resisting / sliding; and the
// searches for the least factor (radius, grid of centres, moving rectangles,
// refinement). Its per-slice physics are neutral virtual defaults, so a small
// derived class can drive the machinery on hand cases.
//
// CSlipCircleCalc binds the machinery to one stage item: steps, surface line
// and geogrids from the item, two soil-column tables for the slices, the
// item's stability method (direct, or iterated for the simplified Bishop and
// the Janbu methods), and the arc-end, seismic, outside-water and geogrid
// contributions. The per-slice forces (SliceForces and the routines it
// dispatches to, the slice data RefreshColumns/SliceWeights/BaseStrength) live
// in stability/slice_*.cpp; the rest in stability/slip_*.cpp.
//
// Coordinates: x to the right, y upwards, m; forces kN per metre run. Drawing
// is in mm: (x, y) lands at (dx + 1000 x, dy + 1000 y).
//
// Factors of 10000 or more are no factor: 10001 a circle without sliding
// force, 10002 a circle through a rigid-pile zone; the searches start from
// 10^10 (radius) and 10001 (grid). m_nSearchState says how the last search
// ended, so that a cancelled search or one without any usable circle is never
// reported as the most dangerous circle.
#pragma once

#include <string>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "drawkit3d/frect.h"
#include "drawkit3d/message_capture.h"
#include "items/SoftSoilData.h"
#include "mfc/collections.h"

class CBase_SGT;
class CSimpleDamData;
class CWideningData;
struct TreatmentZoneRec;

// Process-wide stop flag of the stability searches: set by the design
// dialogs' cancel command, cleared by their calculate command. The searches
// only read it.
extern int g_bStopStability;
// Called by the searches between circles, before they read the stop flag, so
// that a program can keep its windows answering (and its cancel command
// reachable) while a search runs. Null: nothing is called.
extern void (*g_pfnStabilityPoll)();

// Capacities of the fixed arrays of a slip-circle object.
inline constexpr int kMaxSurfPts = 200;
inline constexpr int kMaxReinf = 500;
inline constexpr int kMaxTrials = 1000;
// Per-slice seismic entries: one per slice of a circle, as many as the arrays hold.
inline constexpr int kMaxSeisEntries = 500;
inline constexpr int kMaxColumnRows = 100;

// How the last search ended (m_nSearchState).
enum SlipSearchState {
  kSlipSearchFound = 0,      // a usable circle was found
  kSlipSearchNone = 1,       // no circle gave a usable factor
  kSlipSearchCancelled = 2,  // g_bStopStability stopped the search
};

// One slice's terms, kept for the passes of the Bishop iteration that do not
// re-run the slice routines.
struct SlipSliceTerm {
  float fNumer = 0;      // resisting numerator
  float fSliding = 0;    // sliding force
  float fAlpha = 0;      // base inclination, rad
  float fPhi = 0;        // friction angle, rad
  float fComposite = 0;  // nonzero for a slice of two materials
  float fNumer1 = 0;     // resisting numerator of part 1
  float fNumer2 = 0;     // resisting numerator of part 2
  float fPhi2 = 0;       // friction angle of part 2, rad
  // sin and cos of fAlpha and tan of fPhi where the slice routine had them
  // (bTrig set); the later passes need not work them out again.
  int bTrig = 0;
  float fSinAlpha = 0, fCosAlpha = 0, fTanPhi = 0;
};

class CSlipCircleBase {
 public:
  CSlipCircleBase();
  CSlipCircleBase(const CSlipCircleBase&) = delete;
  CSlipCircleBase& operator=(const CSlipCircleBase&) = delete;
  virtual ~CSlipCircleBase();

  // ---- virtual operations, in their fixed order ----------------------------
  // Cohesion over the vertical face at an arc end (x, from the centre's level up).
  virtual float EndFaceResistance(float x, float yc);
  // Sliding and resisting force of the slice [xLeft, xRight]. 1.
  virtual int SliceForces(float xc, float yc, float R, float xLeft, float xRight, float width, float& sliding,
                          float& resisting);
  virtual int SeismicForce(float xc, float yc, float R, float& sliding, float& resisting);
  // Force of layer i's part from its crossing P to its free end Q.
  virtual float ReinforcementForce(int i, float xc, float yc, float R, float Px, float Py, float Qx, float Qy);
  // Further breakpoints of the circle into m_aBreakX (InsertBreakpoint). 1.
  virtual int AddBreakpoints(float xc, float yc, float R);
  // The slices of the clipped interval [xa, xb]; 0 (outputs 0) when it holds none.
  virtual int SumSlices(float xc, float yc, float R, float xa, float xb, float& sliding, float& resisting);
  virtual int OuterWaterForce(float xc, float yc, float R, float& sliding, float& resisting);
  // Safety factor of one circle.
  virtual float CircleFactor(float xc, float yc, float R);
  // Extent of the surface points first .. m_nSurfPts - skip - 1; 0 when none.
  virtual int SearchBounds(int first, int skip, float& xmin, float& xmax, float& ymin, float& ymax);
  // Moving-rectangle search; the least factor with its circle.
  virtual float SearchRectangles(float& xc, float& yc, float& R);
  virtual int IsCancelled();
  // Centres whose circles cross this rectangle are not checked (empty: none).
  virtual CFRect ExcludedZone();
  virtual int IsReady();

  // ---- the machinery ---------------------------------------------------------
  // Elevation of the surface line at x; at a vertical step side 1 gives the
  // upper-right value, side 0 the left one; 0 outside the line.
  float SurfaceHeightAt(float x, int side);
  // Inserts x keeping m_aBreakX ascending; 0 when a value within 0.00001 is there.
  int InsertBreakpoint(float x);
  // m_aBreakX = the surface abscissas, then AddBreakpoints. Number of breakpoints.
  int RebuildBreakpoints(float xc, float yc, float R);
  // The abscissa interval of the surface segment that bounds the sliding mass; 0 when none.
  int ClipSegmentToCircle(float xc, float yc, float R, float x1, float y1, float x2, float y2, float& xa,
                          float& xb);
  // Whether the segment's abscissas reach beyond the circle's, where the
  // clipping cuts nothing whatever the heights.
  static bool SegmentBeyondCircle(float xc, float R, float x1, float x2);
  // Sum of the layers' forces for the circle (m_afReinfForce per layer), or
  // with draw set and a canvas the drawing of the layers (result 0).
  float ReinforcementResistance(float xc, float yc, float R, int draw, float dx, float dy);
  // Base angles of a slice, both in [-pi/2, pi/2].
  void ArcAngleAt(float xLeft, float xRight, float xc, float R, float& theta1, float& theta2);
  void ClearSliceTerms();
  void ResetWeightSums();

  // ---- searches ----------------------------------------------------------------
  // Least factor over radii Rmax down to Rmin (and past the origin); flag 1
  // when the largest radius tried was the best.
  float SearchRadius(float xc, float yc, float Rmin, float Rmax, float& R, int& flag);
  // Grid of centres over [X1, X2] x [Y1, Y2]; dirX/dirY -1, 0, +1 say on
  // which edge the best centre lies.
  float SearchOneRectangle(float X1, float Y1, float X2, float Y2, float& xc, float& yc, float& R, int& dirX,
                           int& dirY);
  // Finer grids around (xc, yc), each h/5 of the last.
  float RefineCentre(float& xc, float& yc, float& R, int passes);
  // The radius searches of one grid centre: the least factor over the radii
  // (the range grown while its largest radius is the best), as the grid takes it.
  struct CentreRadii {
    float K = 1e10f, R = 0, Rnone = 0;
    int any = 0, evaluated = 0, slideDir = 0;
    std::vector<CMessageCapture::Line> notes;  // what the centre's circles told
  };
  CentreRadii SearchCentreRadii(float x, float y, float xEdge);

  // ---- the grid's centres on several threads ----------------------------------------
  // How many threads a grid search may use; 1 (the default) works every
  // centre here, one after another.
  int m_nSearchThreads = 1;
  // Calculator number w (1 ..) of the same circles for another thread, or
  // null when this one has none (its centres are then worked here). A
  // worker's circles give exactly the factors this object's give.
  virtual CSlipCircleBase* SearchWorker(int w);
  // Set when the stop has been seen on the calling thread, for the workers.
  std::atomic<bool> m_bSearchStopSeen{false};
  // The rectangle search of the base (SearchRectangles of non-widening items).
  float SearchRectanglesFrom(float xmin, float xmax, float ymin, float ymax, float& xc, float& yc, float& R);

  // ---- drawing -------------------------------------------------------------------
  // One circle below the surface line; label != 0 adds the centre text, the
  // radius text and the end verticals.
  void DrawCircle(float dx, float dy, float xc, float yc, float R, int label);
  // Recolours the numeric labels of m_pCanvas between m_fGridMinK and m_fGridMaxK.
  void ColourFactorLabels();
  // Circles every numeric label that is a local minimum among its neighbours.
  void MarkMinimumLabels();
  int IsLocalMinimumLabel(float x, float y, float value);
  // Nearest other label in direction d (0 below, 1 right, 2 above, 3 left):
  // 1 with its value, 0 when there is none.
  int NearestLabel(float x, float y, int direction, float& nx, float& ny, float& value);

  // ---- fields, in their fixed order ----------------------------------------------
  CBase_SGT* m_pCanvas;
  FILE* m_pReport;
  CArray<float> m_aBreakX;
  int m_nSlideDir;
  float m_fSliceWidth;
  float m_fGridStep;
  float m_fRadiusStep;
  float m_fGridMinK;
  float m_fGridMaxK;
  int m_nTrials;
  float m_afTrialR[kMaxTrials];
  float m_afTrialK[kMaxTrials];
  int m_nSurfPts;
  float m_afSurfX[kMaxSurfPts], m_afSurfY[kMaxSurfPts];
  // The surface does not change while one circle is worked on: its vertical
  // steps are found once then (step k runs from point first[k] to last[k]).
  int FindSurfaceSteps(int* first, int* last) const;
  void KeepSurfaceSteps();
  void ForgetSurfaceSteps() { m_nKeptSurfSteps = -1; }
  int m_nKeptSurfSteps = -1;  // -1: not kept
  // Whether the surface line at x (the upper side of a step) lies below y.
  // While the surface is kept, a level well below its lowest point (and below
  // the 0 the lookup gives off the line) needs no lookup: an interpolated
  // height never falls more than a rounding below the lower end.
  bool SurfaceBelow(float x, float y) {
    if (m_nKeptSurfSteps >= 0 && y < m_fKeptSurfFloor) return false;
    return SurfaceHeightAt(x, 1) < y;
  }
  float m_fKeptSurfFloor = 0;
  int m_aKeptSurfStepFirst[kMaxSurfPts], m_aKeptSurfStepLast[kMaxSurfPts];
  int m_nReinf;
  float m_afReinfX1[kMaxReinf], m_afReinfY1[kMaxReinf], m_afReinfX2[kMaxReinf], m_afReinfY2[kMaxReinf];
  float m_afReinfTmax[kMaxReinf];
  float m_afReinfPull[kMaxReinf];
  float m_afReinfForce[kMaxReinf];
  float m_fSumW, m_fSumWy;
  float m_fOutWaterH, m_fOutWaterV;
  float m_fOutWaterMomH, m_fOutWaterMomV;
  float m_fTotalSliding, m_fTotalResisting;
  float m_fSoilSliding, m_fSoilResisting;
  float m_fSeismicSliding, m_fSeismicResisting;
  float m_fReinfResisting;
  float m_fOutWaterSliding;
  float m_fArcEndResistance;
  int m_nSeisSlices;
  float m_afSeisQ[kMaxSeisEntries], m_afSeisAmp[kMaxSeisEntries], m_afSeisLever[kMaxSeisEntries];
  CArray<SlipSliceTerm*> m_aSliceTerms;  // owned
  // Terms cleared from m_aSliceTerms, owned, for the next circle's slices:
  // every circle of a search clears and refills the list.
  std::vector<SlipSliceTerm*> m_aSpareTerms;
  float m_fKs_Tem;
  int m_nSliceTotal;
  float* m_pInterShear;  // owned by the Janbu iteration; null outside it
  int m_nSliceNo;
  int m_nIterMode;       // 0 direct, 1 Bishop, 2 Janbu
  // How the last search ended (SlipSearchState); searches set it, others leave it.
  int m_nSearchState;
  // 1 when the best centre of the last rectangle search lies on the edge of
  // the range it could search: a better circle may lie beyond it.
  int m_nBestOnEdge = 0;
  // Elements of m_pInterShear after the first (the slice count n).
  int m_nInterShearCount;
  // Right abscissa and width of every slice of the current Janbu pass (index =
  // slice number), for the closure of the last boundary.
  struct JanbuSliceStep {
    float x = 0, b = 0;
  };
  std::vector<JanbuSliceStep> m_aJanbuSteps;
};

class CSlipCircleCalc : public CSlipCircleBase {
 public:
  explicit CSlipCircleCalc(CSoftSoilData* item);
  ~CSlipCircleCalc() override;

  // ---- virtual operations -----------------------------------------------------------
  float EndFaceResistance(float x, float yc) override;
  int SliceForces(float xc, float yc, float R, float xLeft, float xRight, float width, float& sliding,
                  float& resisting) override;
  int SeismicForce(float xc, float yc, float R, float& sliding, float& resisting) override;
  float ReinforcementForce(int i, float xc, float yc, float R, float Px, float Py, float Qx, float Qy) override;
  int AddBreakpoints(float xc, float yc, float R) override;
  int OuterWaterForce(float xc, float yc, float R, float& sliding, float& resisting) override;
  float CircleFactor(float xc, float yc, float R) override;
  int SearchBounds(int first, int skip, float& xmin, float& xmax, float& ymin, float& ymax) override;
  float SearchRectangles(float& xc, float& yc, float& R) override;
  int IsCancelled() override;
  CFRect ExcludedZone() override;
  CSlipCircleBase* SearchWorker(int w) override;
  // Fills both soil columns at abscissa x.
  virtual int RefreshColumns(float x, float y);
  // Ground-part weight Wo, fill-part weight Wl (load included), pore-water
  // force Uw, free-water weight Ww, load Q and area A of the slice between the
  // polar angles a1 and a2 (rad, 3pi/2 at the lowest point). 1.
  virtual int SliceWeights(float xc, float yc, float R, float a1, float a2, float& Wo, float& Wl, float& Uw,
                           float& Ww, float& Q, float& A);
  // Cohesion c, friction angle phi (deg), growth coefficient mc, consolidated
  // Cg and phig (deg), degree of consolidation U at the point (x, y). 1.
  virtual int BaseStrength(float x, float y, float& c, float& phi, float& mc, float& Cg, float& phig, float& U);

  // ---- set-up ------------------------------------------------------------------------
  // m_nIterMode from the item's m_nStabMethod (5 Bishop, 6 Janbu, 0..4 direct).
  void SelectIterationMode();
  // Surface line and geogrid layers from the item.
  void LoadGeometry(CSoftSoilData* item);
  // The new embankment's geogrid layers of a widening item, after the item's own.
  void AppendNewEmbankmentGrids(CWideningData* item);

  // ---- evaluation ------------------------------------------------------------------
  // One evaluation of the circle by the current m_nIterMode.
  float EvaluateCircle(float xc, float yc, float R);
  // Entry (first clipped start) and exit (last clipped end) abscissas of the
  // circle over the current breakpoints; 0 when the circle cuts nothing.
  int EntryExitAbscissas(float xc, float yc, float R, float& xe, float& xx);
  // Janbu iteration of one circle (m_nIterMode 2).
  float JanbuCircleFactor(float xc, float yc, float R);
  // One interslice-force pass over the circle into T and E (n + 1 each).
  int ComputeInterSliceForces(float xc, float yc, float R, int n, float* T, float* E);
  int InterSliceForcesOnInterval(float xc, float yc, float R, float xa, float xb, int n, float* T, float* E,
                                 int& counter, FILE* report);
  // Brings the shear and normal forces of the last boundary to 0 (see there).
  void CloseLastBoundary(int n, float* T, float* E);

  // ---- soil columns and slice data -----------------------------------------------------
  // Integral of property 0..3 (γ, γsat, c, φ) of the chosen column from y = 0
  // to z (a height for the upper column, lower 0; a depth for the lower, 1).
  float ColumnIntegral(int lower, float z, int property);
  // Row of the chosen column containing z (0 when z <= 0; the last beyond it).
  int RowIndexAt(int lower, float z);
  // The integrals of the four properties to the top of every row of a column,
  // summed row by row as the integral does: every slice asks for several at
  // each of its corners, and the columns change far less often. Formed when
  // the column is filled.
  struct ColumnSums {
    int n = 0;
    float top[kMaxColumnRows + 1] = {};     // the row tops, the last row reaching 10000 further
    float sum[4][kMaxColumnRows + 1] = {};  // integral of property p from 0 to top[k]
  };
  ColumnSums m_aColumnSums[2];
  void FormColumnSums(int lower);
  int ColumnRowAt(int lower, float z) { return RowIndexAt(lower, z); }
  // The twelve slice values; 0 (strength values 0) when the base midpoint lies
  // above the surface line.
  int SliceData(float xc, float yc, float R, float a1, float a2, float& Wo, float& Wl, float& Uw, float& c,
                float& phi, float& U, float& mc, float& Cg, float& phig, float& Ww, float& Q, float& A);
  // Stores the next per-slice seismic entry (index m_nSeisSlices; the caller
  // advances it on 1); 0 when the arrays are full, without item or R < eps.
  int StoreSeismicSlice(float W, float x, float yG, float yc, float R);
  float ShearDifference(int i);
  float InclinedProduct(float a, float b, float c, float d);
  int UsesSourceColumn();

  // ---- report -------------------------------------------------------------------------
  // Slice-table header of kind/variant unless it is the one last written. 1 when written.
  int WriteSliceHeader(FILE* report, int kind, int variant);

  // ---- slice routines (begin)
  // Values of one slice as the common preamble of the slice routines leaves
  // them: base end angles ta, tb (rad, from the downward vertical), base
  // midpoint (xm, ym), base length l and inclination alpha (sign by the slide
  // direction), the slice data (phi and phig in radians), the weights after
  // the water adjustment (W, Wo, Wl) and the base elevations at the two edges.
  struct SliceValues {
    float ta = 0, tb = 0, xm = 0, ym = 0, l = 0, alpha = 0;
    float Wo = 0, Wl = 0, Uw = 0, Ww = 0, Q = 0, A = 0;
    float c = 0, phi = 0, U = 0, mc = 0, Cg = 0, phig = 0;
    float W = 0, yba = 0, ybb = 0;
  };
  // Steps 1 to 5 of every slice routine: T and R cleared, the base geometry
  // (edge angles from ArcAngleAt when arcAngles is set), the slice data, the
  // water adjustment and the sliding force in T. 0 without an item or radius.
  int SlicePreamble(float xc, float yc, float r, float xa, float xb, int arcAngles, SliceValues& v, float& T,
                    float& R);
  // SlicePreamble's facts themselves, null where it returns 0; they stand
  // until the next slice's preamble.
  struct PreambleFacts;
  const PreambleFacts* SlicePreambleFacts(float xc, float yc, float r, float xa, float xb, int arcAngles, float& T,
                                          float& R);
  int HandToSliceResistance(const SliceValues& v, float xa, float b, float& T, float& R) {
    return SliceResistance(v.ym, v.alpha, v.l, v.c, v.W, v.phi, v.U, v.mc, v.Wo, v.Wl, v.Uw, v.Ww, v.Cg, v.phig, v.Q,
                           v.A, xa, b, T, R);
  }
  // Resisting force of a slice in untreated soil by the item's method, with its
  // table row and (methods 5 and 6) its iteration term. Always 1.
  int SliceResistance(float ym, float alpha, float l, float c, float W, float phi, float U, float mc, float Wo,
                      float Wl, float Uw, float Ww, float Cg, float phig, float Q, float A, float xa, float b,
                      float& T, float& R);
  int OrdinarySliceForces(float xc, float yc, float r, float xa, float xb, float b, float& T, float& R);
  int GranularZoneSliceForces(float xc, float yc, float r, float xa, float xb, float b, float& T, float& R);
  int PileZoneSliceForces(float xc, float yc, float r, float xa, float xb, float b, float& T, float& R);
  // The parameter lines of the first granular / cement-soil zone, once per
  // object before the first row; 0 when the item lacks the treatment, else 1.
  int WriteGranularZoneLine(FILE* fp);
  int WriteCementZoneLine(FILE* fp);
  // Area replacement ratio of a zone: pi d^2 / (2 sqrt3 s^2) for the triangular
  // pattern (1), pi d^2 / (4 s^2) otherwise; 0 without spacing.
  static float ZoneReplacementRatio(const TreatmentZoneRec& zone);
  int FillUpperColumn(float x, float y);
  int FillLowerColumn(float x, float y);
  // Hydrostatic force on the segment (x1, y1)-(x2, y2) under the level hw (or
  // the uniform head when head > -0.00001): Fx to the right, Fy downward, and
  // its action point. 1.
  int WaterForceOnSegment(float x1, float x2, float y1, float y2, float hw, float& Fx, float& Fy, float& xP,
                          float& yP, float head);
  // Effective vertical pressure of the fill between level y and the surface at x, kPa.
  float FillPressureAbove(float x, float y);
  // Effective self weight of the granular column at x between two levels, kPa (0 outside a granular zone).
  float ColumnPressureBetween(float x, float top, float bottom);
  // The item that supplies the ground column and the consolidation: the source
  // item, or the stage item when none is set.
  CSoftSoilData* SliceSource() { return m_pSourceItem ? m_pSourceItem : m_pItem; }
  // Seismic entry of the current slice: 0 Qi, 1 amplification, 2 lever ratio;
  // 0 when the slice has no entry.
  float CurrentSeismic(int which) const;
  // m_fKs_Tem, raised to 0.00001.
  float TrialFactor() const { return m_fKs_Tem < 0.00001f ? 0.00001f : m_fKs_Tem; }
  void AppendSliceTerm(float numer, float T, float alpha, float phi, float composite, float part1, float part2,
                       float phi2);
  // The header of (kind, variant) when it changes, then the note (may be null).
  void WriteSliceNote(int kind, int variant, const char* note) {
    if (m_pReport) WriteSliceNoteNow(kind, variant, note);
  }
  void WriteSliceNoteNow(int kind, int variant, const char* note);
  // A slice-table row: the common values, then the further ones, by fmt.
  // Inline so that without a report the row's values are never gathered.
  void WriteSliceRow(const char* fmt, float xa, float A, float W, float Q, std::initializer_list<double> further) {
    if (m_pReport) WriteSliceRowLead(fmt, xa, A, W, Q, 0, 0, further);
  }
  void WriteSliceRowAlpha(const char* fmt, float xa, float A, float W, float Q, float alphaDeg,
                          std::initializer_list<double> further);
  void WriteSliceRowLead(const char* fmt, float xa, float A, float W, float Q, int withAlpha, float alphaDeg,
                         std::initializer_list<double> further);
  // Prints the n values by the conversions of fmt; the number of conversions.
  // A count that differs from n adds 1 to s_nRowFormatFaults.
  static int WriteRowValues(FILE* fp, const char* fmt, const double* v, int n);
  static inline int s_nRowFormatFaults = 0;
  int m_nSeisIndex = -1;        // index of the current slice's seismic entry, -1 for none
  int m_nMAlphaFallbacks = 0;   // slices whose Bishop divisor vanished (total-stress value used)
  // ---- slice routines (end)

  // ---- fields, in their fixed order ----------------------------------------------------
  CSoftSoilData* m_pItem;  // not owned
  int m_nUpRows;
  SoilPropertyRec m_aUpRows[kMaxColumnRows];
  int m_nDownRows;
  SoilPropertyRec m_aDownRows[kMaxColumnRows];
  int m_nRowNo;
  int m_nHeaderKind, m_nHeaderVariant;
  int m_bFirstColumn;
  int m_bAutoDir;
  float m_fTime;
  CSoftSoilData* m_pSourceItem;  // not owned
  // The calculators of the grid's centres on the other threads, each with its
  // own copies of the item and the source item (the evaluation of a circle
  // changes and restores them, and forms consolidation profiles in them).
  struct SearchWorkerRec {
    std::unique_ptr<CSoftSoilData> item, source;
    std::unique_ptr<CSlipCircleCalc> calc;
  };
  std::vector<std::unique_ptr<SearchWorkerRec>> m_aSearchWorkers;
  // The calculator whose grid this one works centres of (null for the first).
  CSlipCircleCalc* m_pSearchParent = nullptr;
  // Layers of m_afReinf* that belong to the item itself; those after them
  // are the new embankment's of a widening item (their own direction rule).
  int m_nOwnReinf = 0;

  // ---- the consolidation profile of the slice source --------------------------------
  // The lower column of an abscissa asks for the source item's profile there
  // at m_fTime; the profile is formed only when a slice reads its degree (and
  // once more at the end, so the item is left as a full evaluation leaves it).
  void AskProfileAt(float at) {
    if (m_pSliceRecord && m_pSliceRecord->asks < 3) m_pSliceRecord->askAt[m_pSliceRecord->asks++] = at;
    if (!m_bProfileAsked || !m_bProfileFormed || at != m_fProfileX) m_bProfileFormed = 0;
    m_fProfileX = at;
    m_bProfileAsked = 1;
  }
  void FormAskedProfile();
  // The source item's degree of consolidation at the slice base (x, y).
  float DegreeAtBase(CSoftSoilData* src, float x, float y);
  int m_bPointsRead = 0;       // a base read profile points at m_fPointsReadX
  float m_fPointsReadX = 0;
  const CSoftSoilData* m_pNoteAskedOf = nullptr;  // ProfileMayLeaveNote asked of it at m_fNoteAskedAt
  float m_fNoteAskedAt = 0;
  int m_bMayLeaveNote = 0;
  // Whether the slice routines read the degree of consolidation that the base
  // strength gives: not for a method that never reads it, not when it is
  // replaced by 1.
  int SliceReadsDegree();
  float m_fProfileX = 0;
  int m_bProfileAsked = 0, m_bProfileFormed = 0;
  int m_bReadDegree = 1;        // BaseStrength forms and reads the degree
  int m_nCompositeZones = -1;   // the item has column or pile zones (-1 not yet known)

  // ---- the soil columns of one evaluation -----------------------------------------
  // A simple subgrade's columns change along the section only where a zone or
  // the berm changes; while one circle is evaluated (the item does not change
  // then) the rows of the last column stand for every abscissa with the same
  // zone or berm split.
  struct ColumnKey {
    int valid = 0, split = 0;
    const void* zone = nullptr;
    float h1 = 0, hb = 0;
    bool operator==(const ColumnKey& o) const {
      return valid && o.valid && split == o.split && zone == o.zone && h1 == o.h1 && hb == o.hb;
    }
  };
  class ColumnMemoScope {
   public:
    explicit ColumnMemoScope(CSlipCircleCalc& calc) : m_calc(calc), m_outer(calc.m_bColumnMemo) {
      if (!m_outer) {
        calc.m_bColumnMemo = 1;
        calc.m_UpperKey = calc.m_LowerKey = ColumnKey();
        calc.m_pColumnSpan = nullptr;
        calc.m_KeptWaterDepth = KeptWaterDepth();
        calc.m_KeptCornerTerms = KeptCornerTerms();
        calc.m_nColumnsByZone = -1;
        for (KeptZoneSpan& k : calc.m_aZoneSpans) k = KeptZoneSpan();
        for (KeptItemType& k : calc.m_aKeptTypes) k = KeptItemType();
        calc.m_pDamAsked = nullptr;
        calc.KeepOutline();
        for (LastHeight& k : calc.m_aLastHeights) k = LastHeight();
        calc.KeepSurfaceSteps();
        calc.KeepDamWater(1);
        calc.KeepItemLayout(1);
        // The widening item switches its parts while it forms a profile.
        if (CSoftSoilData* src = calc.SliceSource(); src && !src->IsWidening()) m_profiles.emplace(*src);
      }
    }
    ~ColumnMemoScope() {
      if (m_outer) return;
      m_calc.m_bColumnMemo = m_calc.m_bOutlineKept = 0;
      m_calc.ForgetSurfaceSteps();
      m_calc.KeepDamWater(0);
      m_calc.KeepItemLayout(0);
    }
    ColumnMemoScope(const ColumnMemoScope&) = delete;
    ColumnMemoScope& operator=(const ColumnMemoScope&) = delete;

   private:
    CSlipCircleCalc& m_calc;
    int m_outer;
    // The slice bases of one circle read the source item's profile at many abscissas.
    std::optional<CConsolProfileScope> m_profiles;
  };
  int m_bColumnMemo = 0;
  ColumnKey m_UpperKey, m_LowerKey;
  // While the columns are kept: 1 when the upper column is the same at every
  // abscissa and the lower one changes only with the source item's one zone
  // (its span m_pColumnSpan; null with one column for the whole section),
  // 0 when not, -1 not yet known. Most slices then need no lookup at all.
  int m_nColumnsByZone = -1;
  const CSoftSoilData::ZoneSpan* m_pColumnSpan = nullptr;
  int ColumnsByZone();
  // The zone under x of item: while the columns are kept, a simple subgrade's
  // one zone and extent are looked up once.
  const TreatmentZoneRec* ZoneUnder(CSoftSoilData* item, float x, int flag);
  struct KeptZoneSpan {
    const CSoftSoilData* item = nullptr;
    CSoftSoilData::ZoneSpan span;
  };
  KeptZoneSpan m_aZoneSpans[2];
  // What the column fills ask of an item's type (a type comparison compares
  // names), kept while the columns are kept: plain, a soft-soil item
  // itself; fillByBerm, its fill column varies only with the berm split.
  struct KeptItemType {
    const CSoftSoilData* item = nullptr;
    int plain = 0, fillByBerm = 0;
  };
  KeptItemType m_aKeptTypes[2];
  KeptItemType ItemType(const CSoftSoilData& item) {
    if (m_bColumnMemo)
      for (const KeptItemType& k : m_aKeptTypes)
        if (k.item == &item) return k;
    return AskItemType(item);
  }
  KeptItemType AskItemType(const CSoftSoilData& item);
  // The item as a dam with working water (null for any other item), asked of
  // nearly every slice: kept while the columns are kept.
  CSimpleDamData* DamItem(CSoftSoilData* item);
  const CSoftSoilData* m_pDamAsked = nullptr;
  CSimpleDamData* m_pDamItem = nullptr;
  // The ground's weight down to the water (dry and saturated) is asked at
  // both corners of nearly every slice below it, for the same depth while
  // the water is level: kept while the columns are kept, for the lower
  // column as it was filled (m_nLowerFills).
  struct KeptWaterDepth {
    int valid = 0, fills = 0;
    float depth = 0, dry = 0, wet = 0;
  };
  KeptWaterDepth m_KeptWaterDepth;
  int m_nLowerFills = 0;
  int m_nUpperFills = 0;  // as m_nLowerFills, for the upper column
  // The pressure terms of the last slice corner (see SliceWeightsNow), with
  // what they were worked out from; kept while the columns are kept.
  struct KeptCornerTerms {
    int valid = 0;
    float at[3] = {};  // the corner and the surface height above it
    int upperFills = 0, lowerFills = 0, damFilled = 0;
    float q = 0, p = 0, m = 0;
    int hasP = 0, hasM = 0;
    bool For(float x, float y, float h, int up, int low, int filled) const {
      return valid && SameBits(at[0], x) && SameBits(at[1], y) && SameBits(at[2], h) && upperFills == up &&
             lowerFills == low && damFilled == filled;
    }
  };
  KeptCornerTerms m_KeptCornerTerms;
  void LowerIntegralsTo(float depth, float& dry, float& wet);
  // A simple subgrade's outline does not change while a circle is worked on,
  // so its height lookups share one profile then.
  void KeepOutline();
  // Nor do a dam's working water levels, which every slice asks for.
  void KeepDamWater(int keep);
  // Nor do the layer lines of an item with boreholes and the treatment zones,
  // which every column and the circle's breakpoints are built on.
  void KeepItemLayout(int keep);
  // A slice's right edge is the next slice's left edge, and its corners lie
  // just beside its edges, so the last few heights asked of the kept profile
  // are often asked again, and at both sides of the same abscissa: the two
  // sides differ only on a vertical step, so off the steps one lookup
  // answers both.
  float ItemOutlineHeightAt(float x, int side) {
    if (!m_bOutlineKept) return m_pItem->OutlineHeightAt(x, side);
    // The latest first: a slice asks again for its right edge, and the next
    // slice for it as its left one.
    for (int i = 1; i <= kLastHeights; i++) {
      const LastHeight& k = m_aLastHeights[(m_nNextHeight + kLastHeights - i) % kLastHeights];
      if (k.valid && SameBits(k.x, x)) return side == 1 ? k.h1 : k.h0;
    }
    const float h0 = m_KeptOutline.HeightAt(x, 0);
    const float h1 = NearOutlineStep(x) ? m_KeptOutline.HeightAt(x, 1) : h0;
    m_aLastHeights[m_nNextHeight] = LastHeight{1, x, h0, h1};
    m_nNextHeight = (m_nNextHeight + 1) % kLastHeights;
    return side == 1 ? h1 : h0;
  }
  // Whether x lies near enough to a vertical step of the kept profile for the
  // side to matter there (far more widely than the profile's own closeness).
  bool NearOutlineStep(float x) const {
    for (int k = 0; k < m_KeptOutline.steps; k++)
      if (std::fabs(x - m_KeptOutline.px[m_KeptOutline.stepFirst[k]]) < 0.001f) return true;
    return false;
  }
  int m_bOutlineKept = 0;
  OutlineProfile m_KeptOutline;
  struct LastHeight {
    int valid = 0;
    float x = 0, h0 = 0, h1 = 0;
  };
  static constexpr int kLastHeights = 4;
  LastHeight m_aLastHeights[kLastHeights];
  int m_nNextHeight = 0;
  static bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
  // The last slice edge worked out (its angle and base height, or its corner
  // on the circle), for the next slice that starts there. A pure function of
  // the bits of its inputs, so it holds across circles and passes.
  struct LastEdge {
    int valid = 0;
    float in[4] = {};
    float out[4] = {};
    bool For(float a, float b, float c, float d) const {
      return valid && SameBits(in[0], a) && SameBits(in[1], b) && SameBits(in[2], c) && SameBits(in[3], d);
    }
  };
  LastEdge m_LastEdgeAngle, m_LastCorner;
  // sin and cos of the angles of the slice being worked out (its two edges
  // and its middle, from the centre): an edge's angle is also the angle of
  // its corner on the circle, and the base midpoint's angle is mostly the
  // middle's. Asked of any other angle, they are worked out as ever.
  struct AngleTrig {
    std::uint32_t bits = 0;
    int valid = 0;
    float s = 0, c = 0;
  };
  enum { kLeftEdge = 0, kRightEdge = 1, kSliceMiddle = 2 };
  AngleTrig m_aSliceAngles[3];
  void FormAngle(int slot, float a, float& s, float& c) {
    s = std::sin(a), c = std::cos(a);
    m_aSliceAngles[slot] = AngleTrig{std::bit_cast<std::uint32_t>(a), 1, s, c};
  }
  void SinCosOf(float a, float& s, float& c) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(a);
    for (const AngleTrig& k : m_aSliceAngles)
      if (k.bits == bits && k.valid) {
        s = k.s, c = k.c;
        return;
      }
    s = std::sin(a), c = std::cos(a);
  }

  // ---- the slices of one circle ----------------------------------------------------
  // The iterated methods evaluate one circle many times over, and only their
  // factor-dependent part changes between the passes: the weights and base
  // strengths of its slices are kept, in slice order, while CircleFactor
  // works on the circle. A pass that asks for a slice with the same inputs
  // gets the kept values and the same effects on the circle's sums. Channel 0
  // serves the evaluations, channel 1 the interslice passes.
  struct SliceMemoEntry {
    float in[6] = {};
    int kind = 0;       // 0 weights, 1 base strength
    float out[6] = {};
    int result = 0;
    // What the weights add to the circle's sums.
    float W = 0, xm = 0, yG = 0, Fx = 0, Fy = 0, xP = 0, yP = 0;
    int asks = 0;
    float askAt[3] = {};
  };
  struct SliceMemoChannel {
    std::vector<SliceMemoEntry> entries;
    size_t next = 0;
  };
  class SliceMemoScope {
   public:
    explicit SliceMemoScope(CSlipCircleCalc& calc);
    ~SliceMemoScope();
    SliceMemoScope(const SliceMemoScope&) = delete;
    SliceMemoScope& operator=(const SliceMemoScope&) = delete;

   private:
    CSlipCircleCalc& m_calc;
    int m_outer;
  };
  // Starts the slice sequence of one pass on channel 0 or 1.
  void StartSlicePass(int channel);
  // The kept entry for these inputs, or null (then m_pSliceRecord is the entry
  // to fill, or null when nothing is kept).
  SliceMemoEntry* KeptSlice(int kind, std::initializer_list<float> in);
  int BaseStrengthNow(float x, float y, float& c, float& phi, float& mc, float& Cg, float& phig, float& U);
  int SliceWeightsNow(float xc, float yc, float R, float a1, float a2, float& Wo, float& Wl, float& Uw, float& Ww,
                      float& Q, float& A);
  void AddWeightSums(float W, float xm, float yG, float yc, float R);
  void AddOuterWater(float Fx, float Fy, float xP, float yP, float xc, float yc);
  // The breakpoints of the circle being worked on stand for its later
  // passes (only for an item whose breakpoints are read from it alone).
  int CircleBreakpoints(float xc, float yc, float R);
  // The part of surface segment i (between breakpoints i and i + 1) that
  // bounds the sliding mass, kept with the breakpoints; 0 when none.
  int ClippedSegment(int i, float xc, float yc, float R, float& xa, float& xb);
  struct KeptClip {
    int known = 0, result = 0;
    float xa = 0, xb = 0;
  };
  std::vector<KeptClip> m_aKeptClips;
  std::vector<float> m_aItemBreaks;  // the item's breakpoints of the last circle (AddBreakpoints)
  int m_bBreaksKept = 0;
  float m_afBreaksFor[3] = {};
  int m_bSliceMemo = 0;
  int m_nSliceChannel = 0;
  // The slice-memo key parts that stay the same for a whole pass (reads
  // degree, degree replaced by 1, vane growth), set when the pass starts.
  float m_afPassKey[3] = {0, 0, 0};
  SliceMemoChannel m_aSliceMemo[2];
  SliceMemoEntry* m_pSliceRecord = nullptr;

  // What the preamble of one slice finds before the method picks its sliding
  // force: the passes of one circle differ in the method (the Bishop start is
  // an ordinary pass) but not in the slice's geometry, data and water. The
  // kept slice entries it consumed are copied in, so that a pass that takes
  // the kept preamble has the same effects on the circle's sums.
  // The trigonometry the resistance takes of a slice's inclination and
  // friction angle, kept with the slice for the passes that see it again.
  struct SliceTrig {
    int valid = 0;
    float alpha = 0, phi = 0;
    float sa = 0, ca = 0, tp = 0;
    void Form(float a, float p);
    // Whether these are the values of exactly a and p (bit for bit: -0 is not 0 here).
    bool For(float a, float p) const { return valid && SameBits(a, alpha) && SameBits(p, phi); }
  };
  // That of the slice being worked, in its facts as they stand, for the
  // resistance that follows; the resistance lets go of it (the facts may
  // move with the next slice), and without it works the values out.
  const SliceTrig* m_pKeptTrig = nullptr;
  struct PreambleFacts {
    SliceValues v;          // as the preamble leaves them
    SliceTrig trig;         // of v.alpha and v.phi, where the slices are kept
    float Wo = 0, Wl = 0;   // the weights before the water adjustment
    float sa = 0;           // sin of the base inclination
    float Uw = 0;           // pore-water force of a non-dam slice
    float H2g = 0, H2f = 0; // lower working-level water of a dam slice
  };
  struct PreambleMemoEntry {
    float in[10] = {};
    const TreatmentZoneRec* zone = nullptr;  // the zone the slice dispatch found
    PreambleFacts facts;
    int parts = 0;
    SliceMemoEntry part[2];
  };
  // The entries of one pass, in slice order. Every circle writes its slices'
  // entries over the last circle's: an entry dropped from the list keeps its
  // storage, and one appended is not cleared first, so its writer sets every
  // field that is read back (clearing a whole entry for every slice took a
  // third of the preamble's own time).
  class PreambleEntryList {
   public:
    size_t size() const { return m_n; }
    bool empty() const { return m_n == 0; }
    PreambleMemoEntry& operator[](size_t i) { return m_v[i]; }
    const PreambleMemoEntry& operator[](size_t i) const { return m_v[i]; }
    PreambleMemoEntry& back() { return m_v[m_n - 1]; }
    // Keeps the first n entries (n not above the size).
    void truncate(size_t n) { m_n = std::min(n, m_n); }
    void clear() { m_n = 0; }
    void pop_back() { --m_n; }
    PreambleMemoEntry& append_uncleared() {
      if (m_n == m_v.size()) m_v.emplace_back();
      return m_v[m_n++];
    }

   private:
    std::vector<PreambleMemoEntry> m_v;
    size_t m_n = 0;
  };
  struct PreambleMemoChannel {
    PreambleEntryList entries;
    size_t next = 0;
  };
  // The slice dispatch's zone for the next preamble of the pass when that
  // preamble is kept for the same slice (found set), else null.
  const TreatmentZoneRec* KeptSliceZone(float xc, float yc, float r, float xa, float xb, int& found);
  void PreambleFactsNow(float xc, float yc, float r, float xa, float xb, int arcAngles, PreambleFacts& f);
  // The Bishop start of a subgrade (no dam water, no widening: its water
  // level, outline and loads are the item's own, the same along the whole
  // circle) is the bulk of a search's time. It cuts, keeps and sums its
  // slices in one loop (SumSlices, SliceForces, SlicePreambleFacts and the
  // ordinary method's forces), and works each slice's facts in one routine
  // (PreambleFactsNow, SliceData, SliceWeightsNow, BaseStrengthNow), with the
  // same operations in the same order but without the questions those ask of
  // every kind of item for every slice. With m_bLeanSlices off every start
  // takes the general routines; the two are compared bit for bit.
  int LeanSumSlices(float xc, float yc, float R, float xa, float xb, float& sliding, float& resisting);
  void LeanPreambleFacts(float xc, float yc, float r, float xa, float xb, PreambleFacts& f);
  int m_bLeanSlices = 1;
  int m_bLeanStart = 0;          // the start being worked may take the lean loop
  long m_nLeanSlicesWorked = 0;  // slices whose facts the lean routine worked
  // tan(p) of the last few friction angles (a slice's is one of its few
  // layers' angles).
  struct KeptTan {
    std::uint32_t bits = 0;
    int valid = 0;
    float tan = 0;
  };
  KeptTan m_aLeanTans[4];
  int m_nNextLeanTan = 0;
  float LeanTanOf(float p) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(p);
    for (const KeptTan& k : m_aLeanTans)
      if (k.valid && k.bits == bits) return k.tan;
    const float t = std::tan(p);
    m_aLeanTans[m_nNextLeanTan] = KeptTan{bits, 1, t};
    m_nNextLeanTan = (m_nNextLeanTan + 1) % 4;
    return t;
  }
  void ReplayKeptSlice(const SliceMemoEntry& e, float yc, float R, float xc);
  // The sliding force of a slice by the method, from its preamble facts, into T.
  void AddSlidingForce(const PreambleFacts& f, float& T);
  // An ordinary slice whose preamble is kept for this point of the pass, taken
  // straight from the kept entry; 0 (nothing done) for any other slice.
  int KeptOrdinarySlice(float xc, float yc, float r, float xa, float xb, float b, float& T, float& R);
  PreambleMemoChannel m_aPreambleMemo[2];
  const TreatmentZoneRec* m_pDispatchZone = nullptr;
  // Where nothing is kept, the preamble's facts are worked out here, slice
  // after slice.
  PreambleFacts m_ScratchFacts;

  // ---- the Bishop passes over the start's slices ------------------------------------
  // The first Bishop pass and the closing one cut the same slices as the
  // ordinary start and find the same weights and strengths; only the
  // method's arithmetic differs. Where the start kept every one of its
  // slices, those two passes work straight from the kept entries, in the
  // start's order and grouping, so that their sums are the full passes' to
  // the bit, without cutting, dispatching and looking the slices up again.
  struct KeptInterval {
    int first = 0, count = 0;  // its slices, as indices into the kept entries
    float E = 0;               // the end face's cohesion its first slice carries
  };
  struct KeptSliceStep {
    float xa = 0, b = 0;
  };
  struct KeptCircle {
    int recording = 0, broken = 0, complete = 0;
    // The start kept its slices for these passes alone: their entries hold
    // no weights and strengths to replay, so no other pass may take them.
    int partless = 0;
    // The start took the lean routine (an item without dam water): the
    // Bishop pass over its slices may take the method's arithmetic straight.
    int lean = 0;
    float xc = 0, yc = 0, R = 0;
    int slideDir = 0;
    float passKey[3] = {};
    std::vector<KeptInterval> intervals;
    std::vector<KeptSliceStep> slices;
    // What the start's slices left in the circle's sums.
    float sumW = 0, sumWy = 0, outH = 0, outV = 0, outMomH = 0, outMomV = 0;
    int seisSlices = 0, seisIndex = -1;
    bool For(float x, float y, float r) const {
      return complete && !broken && SameBits(x, xc) && SameBits(y, yc) && SameBits(r, R);
    }
  };
  KeptCircle m_KeptCircle;
  // Whether the next evaluation may keep its slices for the Bishop passes.
  int MayKeepCircle() const;
  // One Bishop pass over the kept slices; the full evaluation where they do
  // not stand for this pass. The kept pass reads no column: the columns and
  // the consolidation profile asked for are left as the start left them,
  // which is how a full pass over the same slices leaves them too (every
  // reader of a column fills it first; asking the same abscissas over again
  // changes nothing).
  float KeptBishopPass(float xc, float yc, float R);
  // One kept slice's sliding force and Bishop resistance, as AddSlidingForce
  // and SliceResistance give them to a slice of a lean start without a
  // report; 0 (nothing done) where the kept angle functions are not the
  // slice's own.
  int LeanBishopSlice(const PreambleFacts& f, float b, float& T, float& R);
  // Drops every kept slice entry (a pass after it works its slices anew).
  void ForgetKeptSlices();
  // The circle's factor from its slice sums S and T: the reinforcement,
  // seismic and outside-water terms added (no change of slide direction).
  float CircleTotals(float xc, float yc, float R, float S, float T);
};

// The stability run of one stage item: the search by the item's target, its
// drawing on canvas, and with a report stream the slice table and the result
// lines of the most dangerous circle. 1 with the circle and its factor; 0 when
// a centre search (automatic or over the given range) was cancelled or found
// no usable circle (the report says so and the outputs stay 0).
int ReportCriticalSlipSurface(CSoftSoilData* item, CSoftSoilData* sourceItem, float time, CBase_SGT* canvas,
                              FILE* report, float& xc, float& yc, float& R, float& K);
// The item's calculation sketch with the slip search range. 1.
int DrawStabilitySketch(CSoftSoilData* item, CBase_SGT* canvas, float dx, float dy, int sketchArg);
int DrawSlipSearchRange(CSoftSoilData* item, CBase_SGT* canvas, float dx, float dy);
