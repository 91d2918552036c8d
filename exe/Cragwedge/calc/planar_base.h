// The common data of the two planar rock-slope items (simple and complex planar
// sliding): slope profile, rock layers with their control sections, anchors,
// seismic action and anchor design settings; the block they share in their data
// files; the slope, layer and anchor queries their calculations rest on.
//
// Coordinates: x into the slope, y up, the toe at the origin. Lengths m, angles
// degrees, unit weights kN/m3, strengths kPa, forces kN per metre of slope.
#pragma once

#include <cstdio>
#include <vector>

#include "drawkit3d/jsbasedata.h"
#include "mfc/cstring.h"

class CBase_SGT;

// The tendon of one anchor: bars of one grade and diameter (a bolt) or strands
// of one diameter (a cable).
struct CAnchorBar {
  int nType = 0;  // 0 bars, 1 strands
  CString strText;
  int nCount = 1;
  float fDiameter = 20.0f;  // mm
  int nGrade = 2;

  // No anchor holds more bars or strands; a data file with more is refused.
  static constexpr int kMaxCount = 1000;

  CAnchorBar();
  int Set(int count, int grade, float diameter);
  CString ToString() const;
  // 1 understood (a cable text without 's' changes nothing and still gives 1); -1 not understood
  // or a count beyond 0 to kMaxCount, the tendon unchanged.
  int FromString(const char* text);
  // Area in mm2: strands take their nominal areas, bars n pi (d/2)^2.
  float GetArea() const;
  // Tendon-to-grout bond per metre of bond length, kN/m (fb in kPa).
  float GetBondCapacity(float fb) const;
  // area x design tensile strength of the grade / 1000, kN.
  float GetTensileCapacity(int design) const;
};

// Nominal area of a prestressing strand of this diameter (mm2); 0 when the
// diameter is none of the strands the design chooses from.
float StrandNominalArea(float diameter);

// Numeric helpers of the planar calculations. The breakpoint insertion has a
// namesake in the soft-soil core, which links into the same benchmark and
// shell programs; this one keeps to its own namespace.
namespace rock {
int InsertSortedUnique(std::vector<float>& array, float value);
}  // namespace rock
using rock::InsertSortedUnique;
float InterpolateOrExtend(float x1, float y1, float x2, float y2, float x, int takeSecond);
void SortPairsAscending(int n, float* xs, float* ys);
float GetVectorAngle(float x, float y);
float GetVectorLength(float x, float y);

inline constexpr float kPi = 3.1415927f;
inline constexpr float kRad = kPi / 180.0f;
inline constexpr float kWaterGamma = 10.0f;  // kN/m3

struct CRockLayer {
  float fY = -10.0f;  // control elevation: its lower boundary meets the slope here
  float fGama = 18.0f;
  float fFrb = 80.0f;  // grout-to-rock bond strength, kPa
  float fC = 10.0f;
  float fPhi = 10.0f;
};

inline constexpr int kMaxSegments = 30;
inline constexpr int kMaxLayers = 50;
inline constexpr int kMaxSections = 20;
inline constexpr int kMaxAnchors = 50;

struct CRockSection {
  float fX = 10.0f;
  float fThick[kMaxLayers];
  CRockSection() {
    for (float& t : fThick) t = 1.0f;
  }
};

struct CRockAnchor {
  float fHSpacing = 2.0f;
  float fVSpacing = 2.0f;  // the first from the crest, the others below the previous anchor
  float fAngle = 10.0f;    // below the horizontal
  int nDiameter = 200;     // grout body, mm
  float fBondLength = 5.0f;
  float fFreeLength = 10.0f;
  CAnchorBar bar;
  float fFy = 310.0f;   // MPa
  float fFb = 2100.0f;  // kPa
};

class CPlanarRockBase : public CJsBaseData {
 public:
  CPlanarRockBase();
  CPlanarRockBase(const CPlanarRockBase&) = default;
  CPlanarRockBase& operator=(const CPlanarRockBase&) = default;
  ~CPlanarRockBase() override = default;

  // The anchors' tendons are reinforcement bars of the grade tables.
  int Is_HNT_GangJin() override { return 1; }

  // Item-specific answers the shared routines ask for.
  virtual int IsNotAnchorDesign() const = 0;
  virtual int UsesAnchors() const = 0;
  virtual float GetSlipExitX() = 0;
  virtual float GetAnchorInnerLength(int anchor) = 0;
  // The item's own parts of the sketch.
  virtual void DrawUnits(CBase_SGT* canvas) = 0;
  virtual void DrawWater(CBase_SGT* canvas) = 0;
  virtual void DrawLoads(CBase_SGT* canvas, float right) = 0;

  // The common block of the planar data files. ReadBlock: 1, or 0 when a line
  // is missing or holds fewer values than its form needs (the caller keeps the
  // data it had).
  int ReadBlock(FILE* fp);
  int WriteBlock(FILE* fp) const;
  // 0 when every anchor's tendon is one a data file can hold and be read back
  // with; else the first anchor (from 1) whose cannot, the engineer told why.
  int CheckTendons() const;

  // --- slope profile ---
  float SumSegmentWidths() const;
  void GetSegmentStart(int n, float& x, float& y) const;
  void FixLastSegment();
  float GetSegmentAngle(int segment) const;
  float GetSlopeYAtX(float x, int upper) const;
  float GetSlopeXAtY(float y, int far) const;
  int GetSegmentIndexAtY(float y, int upper) const;

  // --- layers and column integrals ---
  void SortSections(int rebuild);
  void PrepareLastLayer();
  int FirstLayerAt(float x, int upper) const;
  void GetLayerBoundaries(float x, float* out, int upper) const;
  int GetLayerIndexAt(float x, float y, int onBoundaryUpper, int upper) const;
  float ColumnIntegral(float x, float y, char kind, int upper) const;
  int GetLayerCrossings(float xa, float ya, float xc, float yc, float* xs, float* ys) const;
  float WeightAboveSegment(float xa, float ya, float xc, float yc, char kind) const;
  float BondAlongSegment(float x1, float y1, float x2, float y2) const;

  // --- anchors ---
  int AnchorGeometry(int a, float& xh, float& yh, float& xs, float& ys, float& xe, float& ye, int own);
  float AnchorForce(int a);
  // Bond length that carries N by the grout-to-rock bond, stored in the anchor;
  // -1 when the rock along the anchor cannot carry N (nothing stored).
  float RequiredBondLength(int a, float N);
  float RequiredBondLengthBarGrout(int a, float N);
  int DesignBars(int a, float N, FILE* fp);
  int DesignStrands(int a, float N, FILE* fp);
  int CountGroundCrossings(float x1, float y1, float x2, float y2) const;

  // --- input checks ---
  int CheckSlopeLines();
  int CheckBase();

  // --- sketch (drawing units: metres times m_fDrawScale) ---
  int DrawSlope(CBase_SGT* canvas, int own);
  void DrawGround(CBase_SGT* canvas, float left, float right);
  void DrawLayerLines(CBase_SGT* canvas, float left, float right);
  void DrawAnchors(CBase_SGT* canvas, int own);
  void DrawSections(CBase_SGT* canvas);
  void DrawWaterSymbol(CBase_SGT* canvas, float x, float y, float size, float level) const;
  void DrawLoadArrows(CBase_SGT* canvas, float x, float y, float H, float V, float size) const;

  // --- book sections ---
  void WriteSlopeLines(FILE* fp) const;
  void WriteLayers(FILE* fp) const;
  void WriteSections(FILE* fp) const;
  void WriteAnchorParameters(FILE* fp, int designTable) const;

  // Design strength fy (MPa) of a bar grade from the code tables.
  static float BarDesignStrength(int grade);

 public:
  float m_fSlopeHeight = 10.0f;
  float m_fMaxCurveHeight = 20.0f;
  float m_fTopAngle = 0.0f;
  int m_nSegCount = 1;
  float m_Segs[kMaxSegments][2];
  int m_nLayerCount = 1;
  CRockLayer m_Layers[kMaxLayers];
  int m_nSectionCount = 0;
  CRockSection m_Sections[kMaxSections];
  int m_nAnchorCount = 1;
  CRockAnchor m_Anchors[kMaxAnchors];
  int m_bSeismic = 0;
  float m_fSeisAccel = 0.1f;
  float m_fSeisFactor = 0.25f;
  float m_fSeisImportance = 1.0f;
  int m_bVertSeismic = 0;
  float m_fVertSeisCoef = 0.008f;
  float m_fImportance = 1.0f;
  float m_fXi1 = 1.0f;
  float m_fXi2 = 0.69f;
  float m_fXi3 = 0.6f;
  int m_bUserBarStrength = 0;
  float m_fReserved = 310.0f;
  int m_nBarGrade = 1;
  float m_fAnchorAngle = 10.0f;
  float m_fMinBondLength = 1.0f;
  float m_fBarLoadFactor = 1.3f;
  int m_bAnchorsActive = 0;
  float m_fDrawExtent = 1000.0f;
  float m_fDrawScale = 1.0f;
  float m_fSymbolSize = 20.0f;
  float m_fK = 2.0f;
  float m_fKb = 1.8f;
  float m_fSeisAngle = 1.5f;

 protected:
  // Index into m_Sections of the sorted position i (valid after SortSections).
  int m_nSorted[kMaxSections] = {};
  // The layer record after the last one, read for an index equal to the count.
  const CRockLayer& LayerOrLast(int j) const;
  float ComputeOnBoundaries(float x, int j, int upper) const;
  void BreakAbscissas(float xa, float xc, std::vector<float>& breaks, bool withOutcropsBelow999) const;
  float PieceIntegral(float x1, float y1, float x2, float y2, char kind, int depth) const;
  float BondPiece(float x1, float y1, float x2, float y2, int depth) const;
  float BondWalkReach(float xh, float yh, float ux, float uy) const;
};

// The dash line of the books.
inline constexpr const char kDashLine[] = "----------------------------------------------------------------------\n";

// Grade name of a bar grade code for the books ("" for 0 or an unknown code).
const char* RockBarGradeName(int grade);
