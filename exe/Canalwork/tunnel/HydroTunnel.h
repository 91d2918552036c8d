// The hydraulic-tunnel item "隧洞": pressure flow through a chain of segments,
// free-surface flow in a prismatic tunnel or semi-pressure flow at a submerged
// inlet; its item file (*.WQD) and the section geometry and depth solvers.
#pragma once

#include <cstdio>
#include <vector>

#include "drawkit3d/jsbasedata.h"

class CBase_SGT;

class CTunnelSegment {
 public:
  // 1 read; 0 a line short of its values or not numbers; kShapeBeyondList or
  // kKindBeyondList for a shape or a kind outside its list (the record kept).
  static constexpr int kShapeBeyondList = -1, kKindBeyondList = -2;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  int m_nSectionType = 0;  // 0 circle, 1 rectangle, 2 arch
  int m_nKind = 1;   // 0 inlet, 1 body, 2 local structure, 3 transition, 4 bend, 5 outlet, 6 outlet gate
  float m_fHeight = 1.8f;
  float m_fWidth = 1.5f;
  float m_fArchAngle = 0;
  float m_fLength = 0;
  float m_fSlope = 0;
  float m_fTurnAngle = 0;
  float m_fTurnRadius = 0;
  float m_fLossCoef = 0;
  float m_fCavitationNumber = 0;
};

class CHydroTunnelData : public CJsBaseData {
 public:
  static constexpr int kMaxSegments = 100;
  static constexpr int kMaxOpenings = 100;

  CHydroTunnelData();

  // 0 for a missing, foreign or damaged file (the item then unchanged).
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  virtual CHydroTunnelData& CopyFrom(const CHydroTunnelData& other);

  // A transition takes the mean of its two neighbours, so the first and the
  // last segment cannot be one: -1 after a message, 1 otherwise. The pressure
  // calculation and the sketch run only on segments that pass.
  int CheckTransitions() const;

  // ---- sections (shape 0 circle, 1 rectangle, 2 arch; theta in degrees) ----
  float ArchRadius(float B, float theta) const;
  float SectionArea(int shape, float h, float a, float B, float theta) const;
  float WettedPerimeter(int shape, float h, float a, float B, float theta) const;
  float SurfaceWidth(int shape, float h, float a, float B, float theta) const;
  float HydraulicRadius(float A, float chi) const { return A / chi; }
  float ChezyManning(float R) const;
  float UniformDischarge(float A, float C, float R) const;
  float CriticalSlope(float chi, float C, float width) const;
  // Status 1 found; 0 the full section cannot carry Q; -1 no depth carries it.
  int NormalDepth(float Q, float a, float B, float& h0) const;
  // Status 1 found, 0 none; hk the critical depth.
  int CriticalDepth(float start, int shape, float a, float B, float theta, float Q, float& hk) const;
  // Status 1 found, -1 no depth meets the head.
  int ContractedDepth(float Q, float H, float a, float B, float upper, float& hs) const;
  float WriteCriticalSlope(FILE* fp, float hk, float a, float B) const;

  // ---- pressure flow ----
  // Per-segment values of one pressure calculation.
  struct Pressure {
    float A[kMaxSegments] = {}, chi[kMaxSegments] = {}, R[kMaxSegments] = {}, C[kMaxSegments] = {};
    float lambda[kMaxSegments] = {}, r[kMaxSegments] = {};
    float v[kMaxSegments] = {}, hv[kMaxSegments] = {}, hj[kMaxSegments] = {}, hf[kMaxSegments] = {};
    float S[kMaxSegments] = {}, E[kMaxSegments] = {}, P[kMaxSegments] = {};
    float levels[kMaxSegments] = {};
    int levelCount = 0;
  };
  // The book into the work folder, filling the total and piezometric heads.
  // 1 when every step ran; 0 when the book stopped at a step that could not be
  // calculated (its reason written in the book), when the segments are refused
  // (first or last a transition, more than 100) or when no book can be written.
  int WritePressureReport(Pressure& p);
  void WritePressureConditions(FILE* fp);
  void WriteGeometryTable(FILE* fp);
  // The book prints the segment list through the segment grid of the
  // calculation window, which lives in the window library; that library
  // hands its printer over here (the items build and test without it).
  using SegmentTablePrinter = void (*)(FILE* fp, const CHydroTunnelData& item);
  static SegmentTablePrinter& SegmentTable();
  int LossCoefficients(FILE* fp, int n, Pressure& p);
  float DischargeCoefficient(int n, const Pressure& p) const;
  int ComputeDischarge(FILE* fp, int step, float mu, float omega, float& Q);
  float CheckUpstreamLevel(FILE* fp, int step, float mu, float omega);
  int HeadLossTable(FILE* fp, int n, float Q, float Zu, Pressure& p);
  int LevelDischargeTable(FILE* fp, int step, float mu, float omega, Pressure& p);
  int OpeningDischargeTable(FILE* fp, int step, const float* levels, int count, float mu);
  int CheckPressureMargin(FILE* fp, int step, int n, const Pressure& p);
  int CheckCavitation(FILE* fp, int step, int n, const Pressure& p);
  // The pressure head at the crown of each segment's end section (m).
  void CrownPressureHeads(int n, const Pressure& p, float* head) const;
  float OutletArea() const;
  float OutletHeight() const { return m_Segments.back().m_fHeight; }
  float GateWidth() const;
  float SubmergedDischarge(float mu, float omega, float H) const;
  float GateDischarge(float mu, float w, float e, float H) const;
  int FreeOutflowDischarge(float mu, float omega, float H, float& Q) const;
  float SubmergedUpstreamLevel(float mu, float omega, float Q) const;
  float GateUpstreamLevel(float mu, float w, float e, float Q) const;
  float FreeOutflowUpstreamLevel(float mu, float omega, float Q) const;

  // ---- free-surface flow ----
  // The book into the work folder: 1 with a discharge or a section, 2 when
  // the trial found none (the book says why), 0 when it cannot be written.
  int WriteFreeFlowReport();
  void WriteFreeFlowConditions(FILE* fp);
  float FreeDischargeCoefficient() const;
  float WeirDischarge(float sigma, float m, float b, float H) const;
  // Status 1 with sigma; 0 no contracted depth (sigma 1); -1 outside the
  // table (sigma 1).
  int SubmergenceCoefficient(float H, float b, float Q, float a, float B, float hk, float& sigma, float& hs) const;
  // The table of sigma against A(hs)/(H b): 1, or -1 outside 0.70 to 1.00
  // (sigma 1).
  static int SubmergenceFromRatio(float x, float& sigma);
  int DesignSectionByTrial(FILE* fp, float m, float H, int step);
  int DischargeByTrial(FILE* fp, float m, float H, int step);
  // 1 free-surface flow holds, 0 the inlet depth drowns the section.
  int CheckFreeFlowState(FILE* fp, int step, int shape, float a);
  // The verdict: 0 short, 1 long.
  int CheckLongShort(FILE* fp, int step, float hk, float a, float B);
  int CheckFreeboard(FILE* fp, int step, float hk, float h0, float a);
  void WriteFreeboardVerdict(FILE* fp, float depth, float a);
  float m_fFreeQ = 0;     // result: the discharge of the given section
  float m_fDesignA = 0;   // result: the designed height (not stored)
  float m_fDesignB = 0;   // result: the designed width (not stored)
  // A trial closes by itself: the design's bracket of 20 m shrinks by at least
  // 1 mm a pass, the discharge's is halved. The bound lies beyond the longest
  // such run and only guards a bracket that would stop shrinking.
  static constexpr int kMaxTrials = 100000;

  // ---- the calculation ----
  // 1 when the data may be calculated; -1 after the first failed check (its
  // message shown).
  int CheckInput() const;
  // Checks, then the book of the flow state (and, for pressure flow, the head
  // lines): 1 written, -1 refused, 0 when the book could not be written or
  // stopped at a step it could not calculate (the book says why).
  int Calculate();

  // ---- drawings (a canvas the caller set up) ----
  // The sketch into the work folder's first drawing: the drawn profile for
  // pressure flow, a fixed picture otherwise. 1, or -1 for no canvas or a
  // profile that cannot be drawn (nothing written then).
  int DrawFlowSketch(CBase_SGT* pen) const;
  // The profile with the total-head and the piezometric line (heads above
  // the outlet floor, one per segment) into the second drawing. 1 written; -1
  // no canvas or no profile; 0 no work folder or the file cannot be written.
  int DrawHeadLines(CBase_SGT* pen, const float* E, const float* P) const;
  int DrawProfile(CBase_SGT* pen) const;
  int DrawHeadLine(CBase_SGT* pen, int which, const float* values, const char* label) const;
  // Drawing units per metre: the drawing width over the tunnel's length.
  float DrawingScale() const;
  void DrawWaterLevelMark(CBase_SGT* pen, float x, float y, float s) const;
  void DrawBody(CBase_SGT* pen, const CTunnelSegment& s, float& x, float& y) const;
  void DrawLocalStructure(CBase_SGT* pen, const CTunnelSegment& s, float& x, float& y) const;
  void DrawTransition(CBase_SGT* pen, float aPrev, float aNext, const CTunnelSegment& s, float& x, float& y) const;
  void DrawBend(CBase_SGT* pen, bool afterBend, const CTunnelSegment& s, float& x, float& y) const;
  void DrawFixedPicture(CBase_SGT* pen, bool semiPressure) const;

  // ---- semi-pressure flow ----
  // The book into the work folder: 1, 0 when it cannot be written.
  int WriteSemiPressureReport();
  void WriteSemiPressureConditions(FILE* fp);
  void WriteTitleBlock(FILE* fp) const;
  // The book in the work folder with its title and sketch; null when there is
  // no work folder or the file cannot be made.
  FILE* OpenBook() const;
  // Q = mu A sqrt(2g (H0 - beta a)); -1 when the head is below beta a.
  int SemiDischarge(float mu, float A, float beta, float H0, float& Q) const;
  // 1 converged, -1 no discharge (head below beta a), 0 no convergence.
  int SemiDischargeByIteration(FILE* fp, int step, float A);
  float SemiUpstreamDepth(float mu, float A, float beta, float Q) const;
  int RequiredUpstreamDepth(FILE* fp, int step, float A, float H);
  int CheckSemiFlowState(FILE* fp, int step, float H);
  float MildSlopeLimit(float C, float R) const;
  // 1 with hk (also above the height), -1 without a critical depth.
  int CheckSlopeSteepness(FILE* fp, int step, float& hk);
  int CheckShortTunnel(FILE* fp, int step, float hk);
  float ProfileLength(float h1, float h2, float Q) const;
  int CheckOutletClearance(FILE* fp, int step, float hk);
  static void WriteVerdict(FILE* fp, int verdict, int reference, const char* text);

  // The approach-velocity iteration of the semi-pressure discharge stops
  // after this many rounds.
  static constexpr int kMaxRounds = 200;
  float m_fSemiQ = 0;  // result: the discharge of the given section
  float m_fPressureQ = 0;   // result: the discharge of a pressure tunnel
  float m_fPressureZu = 0;  // result: its upstream level

  // The bracketing of the critical depth steps by this much (m), never above
  // a closed section's height.
  static constexpr float kBracketStep = 0.001f;

  int m_nFlowRegime = 0;
  int m_nPressureTarget = 0;
  int m_nOutflowState = 0;
  int m_nConsiderGate = 0;
  float m_fEnergyCorrection = 0.85f;
  int m_nRoughMode = 0;
  int m_nLevelCurve = 1;
  int m_nOpeningCurve = 0;
  int m_nCheckMargin = 1;
  int m_nCheckCavitation = 1;
  int m_nSegmentCount = 10;
  int m_nMaxSegments = kMaxSegments;
  float m_fReserved13 = 25.0f;
  int m_nSectionType = 2;
  float m_fHeight = 6.0f;
  float m_fWidth = 6.0f;
  float m_fArchAngle = 180.0f;
  float m_fLength = 50.0f;
  float m_fSlope = 0.001f;
  float m_fAspectRatio = 1.5f;
  int m_nCalcSubmergence = 0;
  float m_fSubmergence = 1.0f;
  int m_nFreeTarget = 0;
  int m_nLengthClass = 0;
  int m_nReserved25 = 1;
  float m_fFlatK = 1.0f;
  float m_fMildLongCoef = 65.0f;
  float m_fSteepLongCoef = 4.0f;
  float m_fInletReachCoef = 1.4f;
  float m_fOutletReachCoef = 1.3f;
  int m_nCheckLongShort = 0;
  int m_nSlopeClass = 0;
  int m_nCheckFlowState = 1;
  float m_fDesignQ = 100.0f;
  float m_fUpLevel = 340.0f;
  float m_fDownLevel = 255.0f;
  float m_fInletFloor = 277.0f;
  float m_fOutletFloor = 253.569f;
  float m_fLiningRoughness = 0.014f;
  float m_fDelta = 2.0f;
  float m_fN1 = 0.025f;
  float m_fN2 = 0.025f;
  float m_fChi1 = 5.0f;
  float m_fChi2 = 5.0f;
  int m_nLining = 0;
  int m_nCompositeFormula = 0;
  float m_fMaxLevel = 340.0f;
  float m_fMinLevel = 300.0f;
  float m_fLevelStep = 10.0f;
  int m_nOpeningCount = 1;
  float m_fOpenings[kMaxOpenings];
  float m_fGateOpening = 1.0f;
  float m_fGateContraction = 0.7f;
  float m_fAtmosphericHead = 10.0f;
  float m_fVapourHead = 0.24f;
  float m_fVelocityCoef = 1.0f;
  float m_fInletLossCoef = 0.15f;
  float m_fDischargeCoef = 0.34f;
  float m_fSemiCorrection = 1.0f;
  float m_fReserved60 = 1.0f;
  float m_fReserved61 = 0.8f;
  float m_fFreeToSemiLimit = 1.2f;
  int m_nCalcMildLimit = 0;
  float m_fMildSemiLimit = 1.5f;
  float m_fLossSum = 0.45f;
  float m_fOutletFroude2 = 1.0f;
  float m_fSteepSemiLimit = 1.5f;
  float m_fMinMargin = 0.2f;
  float m_fTol = 0.000001f;
  float m_fDrawWidth = 1000.0f;
  float m_fReserved71 = 1000.0f;
  std::vector<CTunnelSegment> m_Segments;

 public:
  // The item's own lines after the identifier; 0 for a damaged body.
  int LoadBody(FILE* fp);
};

extern const char* const kTunnelFlowStates[3];
extern const char* const kTunnelSegmentKinds[7];
extern const char* const kTunnelShapes[3];
extern const char* const kTunnelPressureGoals[2];
extern const char* const kTunnelOutflows[2];
extern const char* const kTunnelFreeGoals[2];
extern const char* const kTunnelLengthClasses[2];
extern const char* const kTunnelSlopeClasses[2];
extern const char* const kTunnelGivenOrComputed[2];
extern const char* const kTunnelLiningTypes[2];
extern const char* const kTunnelCompositeFormulas[3];
