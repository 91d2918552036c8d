// The channel item "渠道": uniform flow in channels of six section forms and of
// sections given slope by slope, its item file (*.WQB) and the zone section
// that carries the slope-by-slope outline.
#pragma once

#include <cstdio>
#include <vector>

#include "canalaides/headloss.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/varstore.h"
#include "services/ReportText.h"

extern const char* const G_strWaterKind[2];
extern const char* const G_strSectionKind[6];
extern const char* const G_strFlowKind[2];
extern const char* const G_strTarget[6];
extern const char* const G_strProfileKind[2];
extern const char* const G_strRegion[2];
extern const char* const G_strChezyFormula[4];
extern const char* const G_strFlowRegion[3];
extern const char* const G_strCheckVelocity[2];
extern const char* const G_strControlSide[2];
// The start and end sections of a non-prismatic reach name their forms by lists of their own.
extern const char* const G_strStartSectionKind[6];
extern const char* const G_strEndSectionKind[6];

// One boundary piece of a zone section and the water over it.
class CSectionZone {
 public:
  // Area, wetted length, surface width and R at the zone's water level.
  void CalcElements();
  // The zone's uniform flow; 1 on success, 0 when its Chezy coefficient has no root.
  int CalcFlow();

  CVarStore m_vsChezy;
  CVarStore m_vsDischarge;
  int m_nPoint1 = 0, m_nPoint2 = 0;
  float m_fX1 = 0, m_fX2 = 0, m_fY1 = 0, m_fY2 = 0;
  float m_fLevel = 0;
  float m_fN = 0;
  float m_fK = 0, m_fNu = 0, m_fSlope = 0;
  int m_nFormula = 2;
  float m_fArea = 0, m_fPerimeter = 0, m_fWidth = 0, m_fR = 0, m_fRe = 0, m_fC = 0, m_fQ = 0;
};

// A section given piece by piece from the top of the left bank: sloped pieces
// (a depth step and a side slope each, negative on the rising right side) with
// horizontal pieces between them, and one roughness per piece.
class CCompoundSection : public CJsBaseData {
 public:
  static constexpr int kMaxPieces = 100;

  CCompoundSection();

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  virtual CCompoundSection& CopyFrom(const CCompoundSection& source);

  // The four lists, one line each, every value followed by a comma.
  int WriteBlock(FILE* fp) const;
  // 1 when read; 0 (lists unchanged, the reason shown) for a list beyond 100
  // values, a value that is not a number or lists that do not form an outline.
  int ReadBlock(FILE* fp);
  // Lists that form an outline: 1 to 100 values each, as many widths as depth
  // steps or one fewer, as many slopes as depth steps, and no more roughness
  // values than outline pieces. The message names the fault.
  int IsValid(CString* why = nullptr) const;

  int SetCalcParams(int method, int formula, float depth, float slope, float K, float nu);
  int BuildOutline();
  int BuildZones();
  int CalcGeometry();
  // The chosen method's discharge into m_fTotalQ, its table into m_pFile and
  // m_pRtf when set. 1 done; 0 when a whole-section or group calculation failed.
  int CalcDischarge();
  void CalcEquivalentRoughness(float* n) const;
  int CalcUniformFlow(float A, float P, float n, float* Re, float* C, float* Q);
  // The outline with its sizes, slopes and roughness values and the water
  // level over the bottom, at (x0, y0); 0 without a pen or with drawing off.
  int DrawSection(class CPenSGT* pen, float x0, float y0);

  int PieceCount() const { return m_nPointCount - 1; }

  CVarStore m_vsChezy;
  CVarStore m_vsDischarge;
  FILE* m_pFile = nullptr;
  // A calculation book the tables also go into (not owned); none writes nothing.
  class CRTF* m_pRtf = nullptr;
  float m_fDrawScale = 0.5f;
  std::vector<float> m_arDepthStep{10, 10, -10, -10};
  std::vector<float> m_arSlope{2, 1, -1, -2};
  std::vector<float> m_arWidth{30, 25, 30};
  std::vector<float> m_arRoughness{0.025f, 0.025f, 0.014f, 0.014f, 0.014f, 0.025f, 0.025f};
  float m_fDepth = 0;
  float m_fK = 1.8f;
  float m_fNu = 1.011f;
  float m_fSlope = 0.001f;
  int m_nFormula = 2;
  int m_nMethod = 0;
  int m_bDraw = 1;
  int m_bOK = 1;
  std::vector<float> m_arX, m_arY;
  int m_nPointCount = 0;
  float m_fBottomY = 0;
  std::vector<int> m_arBottomPoints;
  int m_nBottomCount = 0;
  std::vector<CSectionZone> m_arZones;
  int m_nZoneCount = 0;
  float m_fGroupQ[kMaxPieces] = {};
  float m_fTotalQ = 0;
  float m_fTotalArea = 0;
  float m_fTotalPerimeter = 0;
  float m_fTotalR = 0;
  float m_fTotalC = 0;
};

// The zone section an item owns: made with the item with new, deleted with
// it and never null in between; a copy of the item owns a copy of it, so the
// calculations' settled copies never share the zones the window edits.
class CSectionPtr {
 public:
  CSectionPtr() : m_p(new CCompoundSection) {}
  CSectionPtr(const CSectionPtr& other) : m_p(new CCompoundSection(*other.m_p)) {}
  CSectionPtr& operator=(const CSectionPtr& other) {
    if (this != &other) *m_p = *other.m_p;
    return *this;
  }
  ~CSectionPtr() {
    delete m_p;
    m_p = nullptr;
  }
  CCompoundSection* operator->() const { return m_p; }
  CCompoundSection& operator*() const { return *m_p; }
  operator CCompoundSection*() const { return m_p; }

 private:
  CCompoundSection* m_p;
};

// The eleven dimensions every section form is evaluated with (each form reads
// its own): see COpenChannelData's members of the same names.
struct ChannelDims {
  float b = 0, y = 0, H = 0, b1 = 0, b2 = 0, h1 = 0, h2 = 0, m1 = 0, m2 = 0, m3 = 0, m4 = 0;
};

// The five elements of a section at one depth, as the tasks keep them together.
struct ChannelElements {
  float A = 0, chi = 0, R = 0, B = 0, n = 0;
};

class COpenChannelData : public CJsBaseData {
 public:
  COpenChannelData();
  COpenChannelData(const COpenChannelData&) = default;
  COpenChannelData& operator=(const COpenChannelData&) = default;

  // 0 for a missing, foreign or damaged file (the item then unchanged).
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  virtual COpenChannelData& CopyFrom(const COpenChannelData& source);
  int LoadBody(FILE* fp);
  int LoadTail(FILE* fp);
  int RebuildSectionZones();

  // ---- section geometry (kind m_nSectionKind unless given) ----
  ChannelDims MainDims(float y) const;
  ChannelDims EndDims(float y) const;
  float SectionArea(const ChannelDims& d) const { return SectionArea(m_nSectionKind, d); }
  float WettedPerimeter(const ChannelDims& d) const { return WettedPerimeter(m_nSectionKind, d); }
  float TopWidth(const ChannelDims& d) const { return TopWidth(m_nSectionKind, d); }
  float SectionArea(int kind, const ChannelDims& d) const;
  float WettedPerimeter(int kind, const ChannelDims& d) const;
  float TopWidth(int kind, const ChannelDims& d) const;
  static float HydraulicRadius(float A, float chi) { return A / chi; }
  // Area, wetted perimeter, hydraulic radius, surface width and equivalent
  // roughness at the depth in d; 1.
  int HydraulicElements(const ChannelDims& d, float& A, float& chi, float& R, float& B, float& n) const;
  static float ArcToeRadius(float b, float b1, float m);
  static float ArcBottomRadius(float B, float H, float m);
  static float UniformDischarge(float A, float C, float R, float i);
  float GetEquivalentRoughness(const ChannelDims& d) const { return GetEquivalentRoughness(m_nSectionKind, d); }
  float GetEquivalentRoughness(int kind, const ChannelDims& d) const;

  // ---- resistance ----
  static float GetVelocity(float Q, float A) { return Q / A; }
  float GetReynolds(float v, float R) const { return 4.0f * v * R / m_fNu * 1e6f; }
  float GetRegionNumber(float Re, float R) const { return Re * (m_fK / 1000.0f) / (4.0f * R); }
  static int JudgeFlowRegion(float X);
  float GetChezyExponent(float R, float n) const;
  int GetChezyRough(float R, float n, float& C) const;
  static float ChezyResidualSmooth(float C, float Re);
  float ChezyResidualTransition(float C, float Re, float R) const;
  // Halving on [low, high]: 1 with C, -1 when no root lies in it.
  int SolveChezy(int region, float low, float high, float Re, float R, float& C) const;
  int GetChezyByRegion(int region, float R, float n, float Re, float& C) const;
  // C of the assumed zone at discharge Q through area A: the rough formula for
  // the rough zone; otherwise the zone's equation with Re from the velocity
  // Q/A, which the rough C does not enter. 1 or -1 (no root).
  int GetChezyAssumed(float Q, float A, float R, float n, float& C) const;
  static float GetSlopeFromVelocity(float v, float C, float R) { return v * v / (C * C * R); }
  // Widens max and min over the count values given; 1.
  static int GetRoughnessRange(float& max, float& min, int count, const float* values);
  float GetSpecificEnergy(float h, float v) const { return h + m_fAlpha * v * v / (2 * 9.8f); }

  // ---- tasks: each writes the book into the work folder (nothing without
  // one) and returns 1 when it found its result, -1 when it did not (the book
  // says why) ----
  int Calculate();
  // -1 after a message for input no task can take.
  int CheckInput();
  int CalcDischarge();
  // The discharge of a section given slope by slope, into its book.
  int CalcCompoundDischarge(FILE* fp);
  int CalcSlope();
  int CalcWidth();
  int CalcDepth();
  int CalcWidthAndDepth();
  int CalcEconomicSection();
  int CalcSedimentYellowRiver();
  int CalcSedimentLoess();
  // Discharge of the design section at a width or depth with the Chezy
  // coefficient of the region: Re <= 0 takes the Reynolds number of the
  // design discharge in that section. 0 when the coefficient has no root.
  int TrialDischarge(int region, const ChannelDims& d, float Re, float& Q) const;
  // 1 found; -1 no width; -2 no Chezy coefficient.
  int TrialWidth(int region, float low, float high, float Re, float& width) const;
  // 1 found; -1 no Chezy coefficient; -2 no depth.
  int TrialDepth(int region, float low, float high, float Re, float& depth) const;
  // 1 found; -1 no width; -2 no Chezy coefficient.
  int TrialWidthAndDepth(int region, float low, float high, float Re, float& width) const;
  int GetWidthTrialRange(float& low, float& high) const;
  int GetDepthTrialRange(float& low, float& high) const;
  float GetBestDepth() const;
  float GetBestWidth(float hm) const;
  static float GetEconomicDepth(float hm, float alpha);
  float GetEconomicRatio(float H, float hm, float alpha) const;
  // ---- water-surface profiles (channel_profile.cpp) ----
  int CalcPrismaticProfile();
  int CalcNonPrismaticProfile();
  // F(h) = alpha Q^2/g - A^3/B of the section with these sizes.
  float CriticalResidual(int kind, const ChannelDims& d) const;
  // 1 with hk in m_fCritDepth, -1 when no depth is critical. The trial depth
  // is one end of the bracket; the other is searched in metre steps from
  // `from` (the uniform depth of a prismatic profile, the item's h0 otherwise).
  int CalcCriticalDepth(int kind, ChannelDims d, float trial, float from);
  // Profile type 0..14 of the control depth hc against h0 and hk.
  int ClassifyProfile(float h0, float hk, float hc) const;
  static float GetProfileStep(int type);
  // The depth of a non-prismatic section from the energy equation against
  // the previous section, sought from the section's critical depth hk (Newton,
  // or steps of delta): 1 with depth, -1 without a root.
  struct SectionState {
    float C = 0, v = 0, R = 0, E = 0;
  };
  int SolveSectionDepth(int kind, const ChannelDims& d, float hk, float delta, float len,
                        const SectionState& prev, float& depth);
  // The state of a section at a depth.
  SectionState StateAt(int kind, const ChannelDims& d) const;
  float m_fNormalDepth = 0;  // uniform depth found by the last profile
  int m_nProfileType = -1;

  // ---- book parts (channel_report.cpp); nothing for a null file ----
  void WriteReportHead(FILE* fp) const;
  // The geometry lines of one section form: mode 0 uniform flow, 1 prismatic
  // profile, 2 start and 3 end section of a non-prismatic profile; any other
  // mode prints nothing.
  void WriteCompoundGeometry(FILE* fp, int mode) const;
  void WriteCircleGeometry(FILE* fp, int mode) const;
  void WriteParabolaGeometry(FILE* fp, int mode) const;
  void WriteArcToeGeometry(FILE* fp, int mode) const;
  void WriteArcBottomGeometry(FILE* fp, int mode) const;
  void WriteTrapezoidGeometry(FILE* fp, int mode) const;
  // The roughness lines of one section form: end 0 the start or main section,
  // 1 the end section.
  void WriteCompoundRoughness(FILE* fp, int end) const;
  void WriteCircleRoughness(FILE* fp, int end) const;
  void WriteParabolaRoughness(FILE* fp, int end) const;
  void WriteArcToeRoughness(FILE* fp, int end) const;
  void WriteArcBottomRoughness(FILE* fp, int end) const;
  void WriteTrapezoidRoughness(FILE* fp, int end) const;
  void WriteGeometrySection(FILE* fp) const;
  void WriteRoughnessSection(FILE* fp) const;
  void WriteVelocityCheck(FILE* fp, float Q, float A) const;

  // ---- drawings (channel_drawing.cpp) ----
  // The water-level mark, tip at (x, y), in its own style and colour; 1.
  static int DrawWaterLevelMark(CBase_SGT* c, float x, float y, float s);
  // Each section drawing scales its reference size to m_fDrawWidth (or
  // m_fDrawHeight) drawing units, keeping the factor in m_fDrawFactor. The
  // origin's x is in drawing units, its y in metres (both in drawing units
  // for the circle). 1, and nothing drawn without a canvas.
  int DrawCompoundSection(CBase_SGT* c, float x, float y, float b, float H, float h0, float h1, float h2, float b1,
                          float b2, float m1, float m2, float m3, float m4, float freeboard) const;
  int DrawCircleSection(CBase_SGT* c, float x, float y, float D, float h0) const;
  int DrawParabolaSection(CBase_SGT* c, float x, float y, float B, float H, float h0, float freeboard) const;
  int DrawArcToeSection(CBase_SGT* c, float x, float y, float b, float b1, float H, float h0, float m,
                        float freeboard) const;
  int DrawArcBottomSection(CBase_SGT* c, float x, float y, float B, float H, float h0, float m,
                           float freeboard) const;
  int DrawTrapezoidSection(CBase_SGT* c, float x, float y, float b, float H, float h0, float m1, float m2,
                           float freeboard) const;
  // An arrow from the centre at angle degrees with "R=%.3f"; metres times factor. 0.
  int DrawRadiusArrow(CBase_SGT* c, float cx, float cy, float R, float angle, float height, float factor) const;
  int DrawKindSection(CBase_SGT* c, int kind, float x, float y, const ChannelDims& d, float h0, float freeboard) const;
  // The section of the current options (the start and end sections side by
  // side for a non-prismatic reach): -1 without a canvas, else 0.
  int DrawSectionSketch(CBase_SGT* c) const;
  // The economic design's five trapezoids, or the sediment-laden channel's
  // one: -1 without a canvas, else 1.
  int DrawResultTrapezoids(CBase_SGT* c) const;
  // The section sketch and below it the profile along the reach: -1 without
  // a canvas, 0 before a profile was calculated, else 1.
  int DrawProfileResult(CBase_SGT* c) const;
  int DrawPrismaticProfile(CBase_SGT* c, float x0, float y0, float sx, float sy) const;
  int DrawNonPrismaticProfile(CBase_SGT* c, float x0, float y0, float sx, float sy) const;
  // Clear water, uniform flow, the discharge of a compound section: the
  // section is given slope by slope in m_pSection.
  bool IsSlopeBySlope() const;
  // The drawing of the task just calculated: 1 drawn, 0 nothing to draw, -1 no pen.
  int DrawResult(class CPenSGT* pen);
  // The drawing of the task just calculated into the work folder's result
  // drawing; 0 without a work folder or when it cannot be written.
  int WriteResultDrawing();

  // The bitmap that illustrates the current task in the channel window, and
  // the one that shows the Chezy formula of the assumed resistance zone.
  int GetTaskPictureId() const;
  int GetChezyFormulaPictureId() const;

  // Halving count of the last search (to show that it ended by its own rule).
  mutable int m_nLastHalvings = 0;

  // ---- choices ----
  int m_nWaterKind = 0;
  int m_nSectionKind = 5;
  int m_nFlowKind = 0;
  int m_nTarget = 0;
  int m_nProfileKind = 0;
  int m_nRegion = 0;
  int m_nFlowRegion = 2;
  int m_nChezyFormula = 0;
  int m_nQMethod = 1;
  int m_nSectionBlock = 1;
  int m_nCheckVelocity = 1;
  int m_nControlSide = 0;
  int m_nDepthMethod = 0;
  int m_nStartKind = 5;
  int m_nEndKind = 5;

  // ---- channel and main section ----
  float m_fQ = 100.0f;
  float m_fFreeboard = 0.5f;
  float m_fH0 = 5.0f;
  float m_fB = 25.0f;
  float m_fH = 5.0f;
  float m_fSlope = 0.003f;
  float m_fN = 0.025f, m_fN1 = 0.025f, m_fN2 = 0.025f;
  float m_fM1 = 2.0f, m_fM2 = 2.0f;
  float m_fReserved = 1.0f;
  float m_fBH = 5.0f;
  float m_fM3 = 2.0f, m_fM4 = 2.0f;
  float m_fB1 = 8.0f, m_fB2 = 8.0f, m_fH1 = 2.0f, m_fH2 = 2.0f;
  float m_fN3 = 0.025f, m_fN4 = 0.025f, m_fN5 = 0.025f, m_fN6 = 0.025f;
  float m_fVc = 5.0f, m_fVy = 2.0f;
  float m_fDepthTol = 0.1f;
  float m_fSegLen = 10.0f;
  float m_fNu = 1.011f;
  float m_fK = 1.8f;
  float m_fWidthCoef = 6.0f;
  float m_fLength = 500.0f;
  float m_fStartDepth = 3.0f;
  float m_fAlpha = 1.05f;
  float m_fDrawScale = 0.5f;

  // ---- end section of a non-prismatic channel ----
  float m_fEndH = 4.0f, m_fEndB = 20.0f, m_fEndN = 0.025f;
  float m_fEndN1 = 0.025f, m_fEndN2 = 0.025f, m_fEndM1 = 2.0f, m_fEndM2 = 2.0f;
  float m_fEndFreeboard = 0.5f, m_fEndM3 = 2.0f, m_fEndM4 = 2.0f;
  float m_fEndB1 = 8.0f, m_fEndB2 = 8.0f, m_fEndH1 = 2.0f, m_fEndH2 = 2.0f;
  float m_fEndN3 = 0.025f, m_fEndN4 = 0.025f, m_fEndN5 = 0.025f, m_fEndN6 = 0.025f;

  // ---- working values (not stored) ----
  float m_fEcoWidth[10] = {}, m_fEcoDepth[10] = {};
  float m_fDrawWidth = 1000.0f, m_fDrawHeight = 1000.0f;
  mutable float m_fDrawFactor = 1.0f;
  float m_fCritDepth = 0;
  int m_nProfileCount = 0;
  float m_fSegStep = 0;
  std::vector<float> m_fProfileDepth = std::vector<float>(1000, 0.0f);
  std::vector<float> m_fProfileDist = std::vector<float>(1000, 0.0f);

  // The zone section of the slope-by-slope discharge.
  CSectionPtr m_pSection;

 private:
  float DrawingFactor(float reference, float size) const;
  bool SketchShowsWater() const;
  int DrawProfilePlot(CBase_SGT* c, float x0, float y0, float sx, float sy, bool prismatic) const;
};

// ---- design tasks and the book (channel_design.cpp) ----
// The searches keep their interval and discharge tolerances relative to the
// values they meet, and end when the interval cannot be halved any more in
// single precision, so every search ends.
namespace channel {
inline constexpr int kMaxHalvings = 200;
using canalwork::BookSafe;
}  // namespace channel
