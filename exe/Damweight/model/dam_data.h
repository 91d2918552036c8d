// The gravity dam item: one dam cross-section's input held twice, once for
// the electric-power design code and once for the water-resources code, with
// the loads that act on any horizontal section of the dam and the stresses
// inside it. Builds without Qt.
//
// Coordinates: x horizontal in m, 0 at the upstream end of the crest, positive
// downstream; y the elevation. A section is named by its depth fH below the
// crest. Loads per metre of dam: Fx positive downstream, Fy positive upward,
// moments counter-clockwise positive.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/jsbasedata.h"

class CRTF;
class CBase_SGT;
class CChang;
class CDamData;

// A line of the data set's open book at an indentation level (four
// characters a level); nothing without a book.
void DamBook(CDamData& d, int level, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
// An empty line at the margin the book is at.
void DamBlankLine(CDamData& d);

// ---- free helpers shared by the load routines --------------------------------

int FloatEqualRel(float a, float b, int digits);
// a clearly above (below) b by the same relative tolerance
int FloatGreaterRel(float a, float b, int digits);
int FloatLessRel(float a, float b, int digits);
// x between the ends a and b; mode 0 both closed, 1 a open, 2 b open, 3 both open.
int ValueInRange(float a, float b, float x, int mode);
int FindInterval(int n, const float* a, float v, int& interval, float& offset);
int GetPolylineXAtY(int n, const float* a, const float* b, float v, float& out);
int ClipPolylineAtY(int n, const float* y, const float* v, int part, float cut, int& outCount,
                    std::vector<float>& outY, std::vector<float>& outV);
int Interpolate2D(int n, int k, const float* axis1, const float* axis2, const float* table, float a1, float a2,
                  float& out);

// ---- records -----------------------------------------------------------------

struct CDamLayer {
  float m_fThick = 5.0f, m_fSlopeUp = 0.0f, m_fSlopeDown = 0.0f;
  float m_fXUpTop = 0, m_fXDownTop = 0, m_fXUpBottom = 0, m_fXDownBottom = 0;
  float m_fYUpTop = 0, m_fYDownTop = 0, m_fYUpBottom = 0, m_fYDownBottom = 0;
  CDamLayer() = default;
  CDamLayer(float t, float up, float down) : m_fThick(t), m_fSlopeUp(up), m_fSlopeDown(down) {}
  virtual ~CDamLayer() = default;
  CDamLayer(const CDamLayer&) = default;
  CDamLayer& operator=(const CDamLayer&) = default;
  void Assign(CDamLayer other) { *this = other; }
  int Write(FILE* fp) const;
  int Read(const char* line);
};

struct CDamEquipment {
  float m_fWeight = 0, m_fX = 0, m_fY = 0;
  float m_fXAbs = 0, m_fElev = 0;
  float m_fAlpha = 0, m_fSeismicForce = 0;  // calculation state of the inertia forces
  virtual ~CDamEquipment() = default;
  CDamEquipment() = default;
  CDamEquipment(const CDamEquipment&) = default;
  CDamEquipment& operator=(const CDamEquipment&) = default;
  int Write(FILE* fp) const;
  int Read(const char* line);
  // The weight's arrow in the calculation sketch: arrow length p (m), scale s
  // (drawing units per m), sketch origin x0, y0 (m).
  void Draw(CBase_SGT* canvas, float p, float s, float x0, float y0) const;
};

struct CDamExtraLoad {
  int m_nKind = 0;
  float m_fAngle = 90.0f, m_fQ1 = 0, m_fQ2 = 0, m_fX1 = 0, m_fY1 = 0, m_fX2 = 0, m_fY2 = 0;
  float m_fX1Abs = 0, m_fX2Abs = 0, m_fElev1 = 0, m_fElev2 = 0;
  virtual ~CDamExtraLoad() = default;
  CDamExtraLoad() = default;
  CDamExtraLoad(const CDamExtraLoad&) = default;
  CDamExtraLoad& operator=(const CDamExtraLoad&) = default;
  int Write(FILE* fp) const;
  int Read(const char* line);
  // The load's arrows in the calculation sketch, as the equipment's.
  void Draw(CBase_SGT* canvas, float p, float s, float x0, float y0) const;
};

struct CDamLoadCombination {
  int m_nSwitch[13] = {};
  float m_fCheckCoef[6] = {1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.2f};
  std::string m_szName = "荷载组合";
  float m_fPsi = 1.0f;
  int m_nCheck[9] = {};
  virtual ~CDamLoadCombination() = default;
  CDamLoadCombination() = default;
  CDamLoadCombination(const CDamLoadCombination&) = default;
  CDamLoadCombination& operator=(const CDamLoadCombination&) = default;
  // Default combination `kind` (0..5) of code 0 (electric-power) or 1 (water-resources).
  void SetDefault(int kind, int code);
  int Write(FILE* fp) const;
  // The four lines of a combination, each as read.
  int Read(const char* l1, const char* l2, const char* l3, const char* l4);
};

struct CDamDeepSlideSurface {
  std::string m_szName = "深层抗滑";
  float m_fDist[2] = {}, m_fAngle[2] = {}, m_fFriction[2] = {}, m_fCohesion[2] = {};
  float m_fUpliftReduce[6] = {};
  float m_fThrustAngle = 0, m_fGamma = 0, m_fUpliftFactor = 1.0f, m_fWeightFactor = 1.0f;
  virtual ~CDamDeepSlideSurface() = default;
  CDamDeepSlideSurface() = default;
  CDamDeepSlideSurface(const CDamDeepSlideSurface&) = default;
  CDamDeepSlideSurface& operator=(const CDamDeepSlideSurface&) = default;
  int Check(std::string& message) const;
  int Write(FILE* fp) const;
  int Read(const char* const lines[5]);
};

// ---- the action table --------------------------------------------------------

using DamActionFunc = int (CDamData::*)(float fH, float& x, float& y, float& Fx, float& Fy, float& M);

struct CDamForce {
  std::string m_strName;
  DamActionFunc m_pFunc = nullptr;
  float x = 0, y = 0, Fx = 0, Fy = 0, M = 0, fH = 0, m_fFactor = 1.0f;
  void MoveRefPoint(float nx, float ny) {
    M = M + (ny - y) * Fx - (nx - x) * Fy;
    x = nx;
    y = ny;
  }
  void ApplyFactor() {
    Fx *= m_fFactor;
    Fy *= m_fFactor;
    M *= m_fFactor;
  }
};

// The depth of the traced routines now running, process-wide, and the depth
// from which they write nothing more.
extern int G_nTraceDepth;
extern const int G_nTraceMaxDepth;
// Four blanks a level of the depth; nothing without a stream.
void TraceIndent(FILE* fp);
// The label and one blank (while the depth is below the limit), every value
// by fmt, a line feed; the number of values, 0 without a stream.
int TraceFloatArray(FILE* fp, const char* label, const char* fmt, int n, const float* values);
int TraceFloatList(FILE* fp, const char* label, const char* fmt, const std::vector<float>& values);

// The 20 actions in their table order.
extern const DamActionFunc G_ActionForceFuncs[20];
extern const char* const G_strActionNames[20];
extern const char* const G_strCheckKindNames[9];
extern const char* const G_strCalcNames[2];
extern const char* const G_strWaterCaseNames[4];
extern const char* const G_strWindOptionNames[3];

// A name padded with blanks to `bytes` bytes of the stored code page (GBK: two
// bytes a Chinese character), so the force tables keep their columns.
std::string PadActionName(const char* name, int bytes = 19);

// ---- one data set ------------------------------------------------------------

// Every value of a data set, input and calculation state, so that a copy
// takes them all at once.
struct CDamDataFields {
  // basic
  int m_nCode = 0;
  int m_nDamGrade = 0, m_nSafetyClass = 0, m_nDamType = 0;
  float m_fCrestWidth = 5.0f, m_fCrestElev = 120.0f;
  int m_nSpare = 0;
  float m_fDamHeight = 70.0f, m_fGravityAccel = 9.8f;
  CString m_strGradeNames[5] = {"1级", "2级", "3级", "4级", "5级"};
  CString m_strSafetyClassNames[3] = {"I级", "II级", "III级"};
  CString m_strDamTypeNames[5] = {"实体重力坝", "宽缝重力坝", "空腹重力坝", "河床坝段", "岸坡坝段"};
  std::vector<CDamLayer> m_arrLayers;
  // water
  float m_fWaterLevel[4][2] = {};
  float m_fWaterGamma[4] = {};
  int m_nWaterCase = 0;
  // equipment and additional loads
  std::vector<CDamEquipment> m_arrEquipment;
  int m_bEquipmentUnfavourable = 0;
  std::vector<CDamExtraLoad> m_arrExtraLoads;
  CString m_strExtraLoadKindNames[2] = {"集中", "分布"};
  // uplift
  int m_bCurtainDrain = 0, m_bPumpedDrain = 0, m_bDrainPipe = 0;
  float m_fDrainPipePos = 2.0f, m_fMainDrainPos = 5.0f, m_fAuxDrainPos1 = 20.0f, m_fAuxDrainPos2 = 30.0f;
  float m_fSeepageCoef = 0.25f, m_fMainUpliftCoef = 0.2f, m_fResidualUpliftCoef = 0.5f, m_fPipeSeepageCoef = 0.2f;
  CString m_strUpliftOptionNames[4] = {"无", "有", "无", "有"};
  // silt
  int m_bSilt = 1;
  float m_fSiltTopElev = 60.0f, m_fSiltGammaBuoyant = 6.5f, m_fSiltGamma = 16.5f, m_fSiltPhi = 15.0f,
        m_fSiltThickness = 5.0f;
  CString m_strSiltOptionNames[2] = {"无", "有"};
  // waves
  int m_bWave = 1, m_nDamSite = 0;
  float m_fWindSpeed50 = 50.0f, m_fWindSpeedMean = 40.0f, m_fWindSpeed = 40.0f;
  float m_fFetch[4] = {}, m_fFetchDepth[4] = {};
  float m_fBottomSlope = 0.0f;
  CString m_strWaveOptionNames[2] = {"无", "有"};
  CString m_strDamSiteNames[3] = {"平原滨海地区", "丘陵平原地区", "内陆峡谷地区"};
  // ice
  int m_nIceKind = 0;
  float m_fIceThickness = 0.6f, m_fStaticIcePressure = 180.0f, m_fIceGamma = 9.0f, m_fIceFloeSpeed = 0.5f,
        m_fIceFloeThickness = 0.5f, m_fIceFloeArea = 0.16f, m_fIceStrength = 0.3f, m_fIceActionLength = 1.0f;
  int m_nIceSpare = 0;
  CString m_strIceKindNames[3] = {"无", "静冰", "动冰"};
  // fills
  int m_bFill[2] = {1, 1};
  float m_fFillTopElev[2] = {55, 55}, m_fFillThickness[2] = {5, 5}, m_fFillGamma[2] = {20, 20},
        m_fFillGammaBuoyant[2] = {10, 10};
  int m_nEarthPressureKind[2] = {2, 2};
  float m_fFillDelta[2] = {10, 10}, m_fFillPhi[2] = {10, 10}, m_fEarthPressureCoef[2] = {1, 1},
        m_fEarthPressureCorr[2] = {1, 1};
  int m_nFillPermeable[2] = {1, 1}, m_nAtRestMethod[2] = {0, 0};
  float m_fPoisson[2] = {0.3f, 0.2f}, m_fEffectivePhi[2] = {30, 30}, m_fAtRestCoef[2] = {0, 0};
  CString m_strEarthOptionNames[2] = {"无", "有"};
  CString m_strEarthPressureKindNames[3] = {"主动土压力", "被动土压力", "静止土压力"};
  CString m_strPermeableNames[2] = {"不透水", "透水"};
  CString m_strAtRestMethodNames[3] = {"泊松比方法", "有效内摩擦角方法", "查表方法"};
  // earthquake
  int m_bSeismic = 1, m_nIntensity = 0;
  float m_fSeismicAccel = 0.1f, m_fSeismicReduction = 0.25f, m_fSeismicLayerThickness = 5.0f;
  int m_nSeismicMaxLayers = 25;
  float m_fSeismicEarthCoef = 0.25f, m_fSeismicEarthCorr = 1.0f;
  int m_nDownSeismicEarth = 0;
  float m_fSeismicSpare = 7.0f;
  CString m_strIntensityNames[3] = {"7", "8", "9"};
  CString m_strDownSeismicEarthNames[2] = {"不计算", "按静止土压力方式计算"};
  CString m_strYesNoNames[2] = {"否", "是"};
  // materials
  float m_fConcreteGamma = 24.0f, m_fConcreteTensile = 2.01f, m_fConcreteCompressive = 20.1f;
  float m_fJointFriction = 1.0f, m_fJointCohesion = 1.0f, m_fBaseFriction = 1.25f, m_fBaseCohesion = 1.05f;
  float m_fRockFriction = 1.35f, m_fRockCohesion = 1.75f, m_fRockCompressive = 120.0f;
  float m_fMatFactorFriction[4] = {}, m_fMatFactorCohesion[4] = {};
  float m_fMatFactorConcreteCompressive = 1.5f, m_fMatFactorConcreteTensile = 1.6f, m_fMatFactorRockCompressive = 1.8f;
  float m_fSeismicIncrease[9] = {};
  // factors and checks
  float m_pActionFactors[17] = {};
  std::string m_pActionFactorNames[17];
  float m_fStructCoef[6] = {};
  float m_fImportance = 1.1f;
  std::vector<float> m_arrCheckSections[9];
  std::vector<CDamLoadCombination> m_arrCombinations;
  std::vector<CDamDeepSlideSurface> m_arrDeepSlides;
  // stress grid
  float m_fGridWidth = 20.0f, m_fGridHeight = 20.0f;
  int m_nGridMaxRows = 50, m_bDrawGrid = 1, m_bLabelStress = 1, m_bDrawContours = 1;
  float m_fContourStep = 100.0f;
  CString m_strDrawNames[2] = {"不画", "画"};
  CString m_strLabelNames[2] = {"不标注", "标注"};

  // ---- calculation state (never stored)
  int m_bWeightOn = 0, m_bEquipmentOn = 0, m_bExtraLoadOn = 0, m_bHydrostaticOn = 0, m_bUpliftOn = 0,
      m_bSiltOn = 0, m_bWaveOn = 0, m_bIceOn = 0, m_bEarthOn = 0, m_bSeismicInertiaOn = 0, m_bHydrodynamicOn = 0,
      m_bSeismicEarthOn = 0;
  CDamForce m_pActions[22];
  int m_nActions = 0;
  int m_nFirstSeismicAction = -1;
  std::string m_strMarks[3];
  CRTF* m_pReport = nullptr;
  // Notes of the last section evaluation: actions that could not be computed
  // (a wave refused), for the book.
  std::vector<std::string> m_notes;

  // figures of the faces, of the combination last prepared
  float m_HydroFigY[2][2] = {}, m_HydroFigP[2][2] = {};
  float m_SiltFigY[2][3] = {}, m_SiltFigPx[2][3] = {}, m_SiltFigPy[2][3] = {};
  float m_WaveFigY[4] = {}, m_WaveFigP[4] = {};
  float m_EarthFigY[2][3] = {}, m_EarthFigPx[2][3] = {}, m_EarthFigPy[2][3] = {};
  float m_HydroDynFigY[11] = {}, m_HydroDynFigP[11] = {};
  float m_SeismicEarthFigY[2][3] = {}, m_SeismicEarthFigPx[2][3] = {}, m_SeismicEarthFigPy[2][3] = {};
  // A diagnostic trace of the checks, when a caller attaches a file (never
  // copied with the data).
  FILE* m_pTraceFile = nullptr;
  // results of the inertia forces
  int m_nSeismicSlices = 0;
  std::vector<float> m_pSliceElev, m_pSliceAlpha, m_pSliceWeight, m_pSliceForce;

};

class CDamData : public CJsBaseData, public CDamDataFields {
 public:
  CDamData();
  CDamData(const CDamData& other);
  CDamData& operator=(const CDamData& other);
  ~CDamData() override = default;

  // Every member to its default; the action factors and their names only the
  // first time, so a data set keeps the factors of its code.
  void SetDefault();
  int SetFileName(CString name) override;

  // Data file body.
  int SaveToFile(FILE* fp) const;
  // 1 when the whole body was read; 0 with the reason in `error` when a line is
  // missing or cannot be read. The members the body does not carry keep
  // their values.
  int LoadFromFile(FILE* fp, std::string* error = nullptr);

  // The whole calculation of the data set: the input check (a failure is shown
  // in a warning box and nothing is written), then the calculation book
  // "<work path><name>_JG.RTF" with the checks. The result of the checks.
  int Calculate();
  // The echo of the input in the book.
  void WriteInputReport(int& indent);
  void WriteCombinationList(int indent);
  // ---- checks of the edition: chapters, loops over sections and surfaces,
  // and one block per selected combination.
  // The checks of every selected check kind into the book, in the edition's
  // order; 1 when they ran, 0 without a book.
  virtual int RunChecks(int level);
  virtual void JianSuan_BaZhiKangYa(int level);
  virtual void CheckSectionsCompression(int level);
  virtual void JianSuan_BaTiKangYa1(int level, float depth);
  virtual void JianSuan_BaTi_JiYan_Pinwall(int level);
  virtual void CheckSectionsSliding(int level);
  virtual void JianSuan_BaTi_HNT_Pinwall1(int level, float depth);
  virtual void CheckDeepSlidingSurfaces(int level);
  virtual void JianSuan_ShenCeng_Pinwall1(int level, int surface);
  virtual void JianSuan_BaZhong_YingLi(int level);
  virtual void CheckSectionsUpstreamTension(int level);
  virtual void JianSuan_BaTi_YingLi_Up1(int level, float depth);
  virtual void CheckSectionsDownstreamTension(int level);
  virtual void JianSuan_BaTi_YingLi_Down1(int level, float depth);
  // Every check combines permanent equipment with its favourable factor.
  void ResetEquipmentFactorChoice(int kind);
  int HasSeismicAction() const { return m_nFirstSeismicAction != -1; }
  int CheckObjectsEntered(int indent, int kind);

  // What a check block needs of one section under one combination.
  struct CheckTotals {
    float W = 0, H = 0, M = 0, B = 0, J = 0, m1 = 0, m2 = 0, x0 = 0, y0 = 0;
    int seismic = 0;
  };
  enum { kNoGeometry = 0, kStressGeometry = 1, kSlidingGeometry = 2 };
  // Combines combination `comb` for the depth `combineDepth`, evaluates the
  // section at fH, writes the force table and the geometry. 0 when the
  // section has no length (the refusal is written).
  int CheckBlockForces(int level, int comb, float combineDepth, float fH, int factors, const char* heading,
                       int geometry, CheckTotals& t);
  // The seismic increase factor i when the combination has seismic actions.
  float SeismicFactor(int i, const CheckTotals& t) const { return t.seismic ? m_fSeismicIncrease[i] : 1.0f; }
  // The wedges of deep surface i: xA, xB, xC, depth of B, weights, plane
  // lengths, uplift forces. The B intensity of AB is copied to CB and DB.
  struct DeepWedges {
    double theta = 0, alpha = 0, beta = 0;
    float xA = 0, xB = 0, xC = 0, h = 0, G1 = 0, G2 = 0, L1 = 0, L2 = 0, U1 = 0, U2 = 0, U3 = 0;
  };
  void PrepareDeepWedges(int surface, DeepWedges& w);

  // Input check of a calculation: layers, water levels, silt, check sections
  // and the stress grid. 1 with an empty text, else 0 and the first failure.
  int CheckInput(std::string& message);
  int CheckWaterLevels(std::string& message);
  int CheckSilt(std::string& message);
  int CheckSoilLayers(std::string& message);
  // Drains inside the base and seepage coefficients within 0..1.
  int CheckDrains(std::string& message) const;

  // ---- geometry
  int CalcLayerGeometry();
  int CheckLayers(std::string& message) const;
  void SumLayerHeights();
  void FitLayersToHeight();
  int GetFacePolyline(int face, int& count, std::vector<float>& x, std::vector<float>& y) const;
  int GetSectionEnds(float fH, int& layer, float& xu, float& yu, float& xd, float& yd) const;
  int GetProfileBetween(int face, float upper, float lower, int& count, std::vector<float>& x,
                        std::vector<float>& y) const;
  int GetWaterDepths(int side, float& gamma, float& level, float& bottom) const;
  int CheckSectionHeight(float fH, std::string* message = nullptr) const;
  // The one test of whether a section is the base, for the table's uplift rows
  // and the uplift diagrams alike.
  int IsBaseSection(float fH) const { return FloatEqualRel(fH, m_fDamHeight, 4); }
  int GetSectionGeometry(float fH, float& x0, float& y0, float& T, float& m1, float& m2) const;
  static int TransferMoment(float x0, float y0, float x, float y, float Fx, float Fy, float& M);
  // Adds the resultant of a face pressure range, its moment taken about
  // (0, ys), to Fx, Fy and M.
  void AddFaceResultant(int side, int mode, float yUp, float yLow, float pUp, float pLow, float ys, float& Fx,
                        float& Fy, float& M) const;
  // The section's ends and the heads of both sides over it, for the uplift.
  void GetUpliftSection(float fH, float& xu, float& yu, float& xd, float& yd, float& H1, float& H2,
                        float& gamma) const;
  // Keeps a note of an action that could not be computed, once.
  void AddNote(const std::string& note);
  int GetFacePressureResultant(int side, int mode, float yUp, float yLow, float pUp, float pLow, float& x0,
                               float& y0, float& Fx, float& Fy, float& M) const;

  // ---- sketch
  // The four water conditions' levels on both sides: lines from the faces out
  // to xL and xR (m), marks sized by the base width B, at sd drawing units per m.
  void DrawProfile(CBase_SGT* canvas, float xL, float xR, float baseElev, float crestElev, float B, float sd) const;
  // A water-level mark of size e with its apex at the scaled point (x, y), to the
  // right of x for side 1, to the left for 0.
  static void DrawLevelMark(CBase_SGT* canvas, float x, float y, float e, float value, int side);
  // An elevation mark of size e at the scaled point (x, y), to the right of x
  // for side 1, to the left for 0.
  static void DrawElevationMark(CBase_SGT* canvas, float x, float y, float e, float value, int side);
  // Ticks every `spacing` m along a line, turned 45° from it (m, drawn at scale).
  static void DrawHatch(CBase_SGT* canvas, float x1, float y1, float x2, float y2, float scale, float spacing,
                        float tick);
  // The calculation sketch: outline, dimensions, water levels, loads,
  // drains, silt, fills and legend, at 1000 drawing units per m.
  void DrawSketch(CBase_SGT* canvas);
  // Its parts, given the drawing's left and right edges xl and xr, the base
  // and crest elevations and the base width Bw (m), drawn at `scale` per m.
  void DrawOutline(CBase_SGT* canvas, float xl, float xr, float base, float crest, float Bw, float scale);
  void DrawDrainage(CBase_SGT* canvas, float scale);
  void DrawSilt(CBase_SGT* canvas, float xl, float xr, float base, float crest, float Bw, float scale);
  void DrawSoil(CBase_SGT* canvas, float xl, float xr, float base, float crest, float Bw, float scale);
  void DrawLegend(CBase_SGT* canvas, float xl, float xr, float base, float crest, float Bw, float scale);
  // The x of a face (0 upstream, 1 downstream) at an elevation.
  float FaceAtElevation(int side, float elev) const;

  // ---- input routines of the pages
  void LookupStaticIcePressure();
  void SetSafetyClassByGrade();
  void SetImportanceFactorByClass();
  void SetSeismicAccelByIntensity();
  void CalcAtRestEarthPressureCoef();

  // ---- actions (section action protocol)
  int GetSelfWeightForce(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int GetEquipmentForce(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int GetExtraLoadForce(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int HydrostaticActionUp(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int HydrostaticActionDown(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int UpliftActionPart1(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int UpliftActionPart2(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int SiltAction(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int GetLangYL(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int GetBingYL_J(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int GetBingYL_D(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int EarthActionUp(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int EarthActionDown(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int GetDiZhenHZ_GXL(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int HydrodynamicActionUp(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int HydrodynamicActionDown(float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int SeismicEarthActionUp(float fH, float& x, float& y, float& Fx, float& Fy, float& M);

  // ---- pieces of the loads
  int GetJingShuiYL_Sect();
  int GetJingShuiYL1(int side, float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int GetYangYaLi_TwoPart(float fH, float& x1, float& y1, float& Fx1, float& Fy1, float& M1, float& x2, float& y2,
                          float& Fx2, float& Fy2, float& M2);
  int GetUpliftDiagrams(float fH, float H1, float H2, float xu, float yu, float xd, float yd, float& cx1, float& cy1,
                        float& A1, float& cx2, float& cy2, float& A2) const;
  // The heads of each diagram kind alone: buoyancy and seepage, and the main
  // and residual uplift of a pumped base (0 more than 0.01 m from the base).
  int SeepageHeads(float fH, float H1, float H2, float xu, float xd, std::vector<float>& x1, std::vector<float>& h1,
                   std::vector<float>& x2, std::vector<float>& h2) const;
  int PumpedHeads(float fH, float H1, float H2, float xu, float xd, std::vector<float>& x1, std::vector<float>& h1,
                  std::vector<float>& x2, std::vector<float>& h2) const;
  int GetUpliftBuoyancySeepage(float fH, float H1, float H2, float xu, float yu, float xd, float yd, float& cx1,
                               float& cy1, float& A1, float& cx2, float& cy2, float& A2) const;
  int GetUpliftPumped(float fH, float H1, float H2, float xu, float yu, float xd, float yd, float& cx1, float& cy1,
                      float& A1, float& cx2, float& cy2, float& A2) const;
  int GetSiltData(int side, float& gb, float& gn, float& phi, float& zt, float& zb) const;
  int GetYuShaYL_Sect();
  int GetYuShaYL1(int side, float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int GetWaveInputs(float& V, float& D, float& Hm, float& zw, float& gw) const;
  // Wave parameters; 0 with a message when the inputs are not positive, the
  // wave length cannot be found or the wave is too steep to be computed.
  int GetLYL_BLYS(float V, float D, float Hm, float zw, float& h1, float& Lm, float& hz, float& Hcr,
                  std::string* message = nullptr) const;
  int WaveHeightRatio(float P, float ratio, float& out) const;
  int SolveMeanWaveHeight(float P, float Hm, float hp, float& hm) const;
  int WaveLengthFromPeriod(float T, float d, float& L) const;
  double WaveDispersionResidual(double T, double d, double L) const;
  int BreakingWaveCoefficient(float& K) const;
  int GetWavePressureFigure(float fH, float gw, float zw, float h1, float Lm, float hz, float Hcr, int& n,
                            std::vector<float>& y, std::vector<float>& p) const;
  int GetLangYL_Sect();
  int GetFillData(int side, float& gamma, float& K, float& delta, float& phi, float& zt, float& zb) const;
  int EarthProfile(int side, float yLow, float ys[3], float sigma[3]) const;
  int GetTuYaLi_Sect();
  int GetTuYaLi1(int side, float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  int SetDiZhenHZ_ai();
  float HydrodynamicInclinationFactor(float zw, float zb) const;
  int GetDiZhenHZ_DSYL_Sect();
  int GetDiZhenHZ_DSYL(int side, float fH, float& x, float& y, float& Fx, float& Fy, float& M);
  // Dynamic earth-pressure coefficient C_e of the upstream fill; 0 when it has no real value.
  int SeismicEarthCoefficient(float& Ce, float& psi1, float& thetaE) const;
  int GetDiZhenHZ_DTYL_Sect();
  int GetDiZhenHZ_DTYL(int side, float fH, float& x, float& y, float& Fx, float& Fy, float& M);

  // ---- combinations and section forces
  void CombineActions(int combination, float fH);
  void ClearCheckResult(int kind);
  int CountSelectedCombinations(int kind) const;
  int CheckCombinationsSelected(int indent, int kind);
  void WriteForceTable(int indent);
  void SetReportIndent(int n);
  int GetZuoYongLi_Sect();
  int GetZuoYongLiEx(int applyFactors, float fH, float& x0, float& y0, float& Fx, float& Fy, float& M, float& FxR,
                     float& FyR, float& MR);

  // ---- stresses
  // The face loads of the section at depth fH, each with its row's factor
  // (kPa): the pressures normal to the upstream and downstream faces, pu and
  // pd, and the tractions along them, tu and td, positive down the face. Silt,
  // fill and seismic earth pressure lean on a sloping face, so they give a
  // traction as well; water and waves press normal to it. 0 outside the dam.
  int SumFacePressures(float fH, float& pu, float& pd, float& tu, float& td) const;
  // The face loads of one action each, with the arguments and result of the
  // sum; an action the combination leaves out gives nothing.
  int GetHydrostaticFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const;
  int GetSiltFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const;
  int GetWaveFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const;
  int GetEarthFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const;
  int GetSeismicWaterFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const;
  int GetSeismicEarthFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const;
  int NoFacePressure(float fH, float& pu, float& pd, float& tu, float& td) const;
  // The water pressure inside the dam at the upstream and downstream ends of
  // the section at depth fH (kPa), from the plain heads of the water-level
  // state in force; below an impermeable fill's top, that of the top.
  int GetEndWaterPressures(float fH, float& uu, float& ud) const;
  int GetEdgeStresses(float fH, float x0, float y0, float T, float m1, float m2, float SH, float SV, float SM,
                      float& sxu, float& syu, float& tu, float& sxd, float& syd, float& td) const;
  // The stresses at the point (x, y) of the section: σy linear, τ quadratic
  // and σx cubic from the section forces and the face loads, with the water
  // inside the dam; md is the downstream slope taken positive.
  int GetStressField(float fH, float x0, float y0, float T, float m1, float md, float SH, float SV, float SM,
                     float sxu, float syu, float tu, float sxd, float syd, float td, float x, float y, float& sx,
                     float& sy, float& t) const;
  float InertiaFactorAt(float fH) const;
  // The change of the stresses at (x, y) by the water inside the dam, and its
  // parts: a head varying linearly across the section, a triangular head
  // falling to a drain line, and a head segment between two abscissae.
  int GetUpliftStressCorrection(float x, float y, float& dsx, float& dsy, float& dt) const;
  int GetUpliftCorrectionDrained(float x, float y, float& dsx, float& dsy, float& dt) const;
  int GetUpliftCorrectionPumped(float x, float y, float& dsx, float& dsy, float& dt) const;
  int AddLinearUpliftEffect(float x, float y, float qu, float qd, float& dsx, float& dsy, float& dt) const;
  int AddTriangularUpliftEffect(float x, float y, float x1, float p1, float x2, float p2, float& dsx, float& dsy,
                                float& dt) const;
  int AddUpliftSegmentEffect(float x, float y, float x1, float p1, float x2, float p2, float& dsx, float& dsy,
                             float& dt) const;
  int GetStressGridDepths(std::vector<float>& depths) const;
  int GetStressGridAbscissae(float depth, std::vector<float>& xs) const;
  static void GetPrincipalStresses(float sx, float sy, float t, float& s1, float& s2, float& alpha);
  // The stress tables into the open book (when there is one) and the stress-grid
  // file "<work path><name>_ylyt.txt". 1; 0 when the grid file cannot be written.
  int JiSuan_BaTiYingLi(int indent);
  std::string StressGridFileName() const;

  // ---- stress contours
  // One combination of the stress file: its sections from the top down, each
  // with its points from the upstream face to the downstream face (x, the
  // elevation, and σx, σy, τ, σ1, σ2 in kPa).
  struct StressField {
    std::string name;
    struct Section {
      std::vector<float> x, y, v[5];
    };
    std::vector<Section> sections;
  };
  // The stress file read back whole; 0 with the reason when its counts do not
  // agree with the combinations selected for stresses or a line is missing
  // or cannot be read.
  int ReadStressFile(std::vector<StressField>& out, std::string& error) const;
  // Nodes and triangles of one combination's grid, strip by strip between
  // neighbouring sections.
  static void TriangulateStressField(const StressField& s, CChang& field);
  static void DrawStressMesh(CChang* field, CBase_SGT* canvas, float scale);
  static void DrawStressValues(CChang* field, CBase_SGT* canvas, float scale, float height);
  // The drawing "<name>_NN.DXF" and the field data "<name>_NN.CST" of every
  // combination of the stress file, in the work folder.
  void DrawStressContours();
  // "<name>_NN<ext>" of the j-th (from 0) combination selected for stresses.
  std::string StressResultName(int j, const char* ext) const;

 private:
  // Whether the action factor table has been made (by the first SetDefault).
  bool m_bActionFactorsMade = false;
};

class CDamDataWaterCode : public CDamData {
 public:
  CDamDataWaterCode();
  int RunChecks(int level) override;
  void JianSuan_BaZhiKangYa(int level) override;
  void JianSuan_BaTiKangYa1(int level, float depth) override;
  void JianSuan_BaTi_JiYan_Pinwall(int level) override;
  void JianSuan_BaTi_HNT_Pinwall1(int level, float depth) override;
  void JianSuan_ShenCeng_Pinwall1(int level, int surface) override;
  void JianSuan_BaZhong_YingLi(int level) override;
  void JianSuan_BaTi_YingLi_Up1(int level, float depth) override;
  void JianSuan_BaTi_YingLi_Down1(int level, float depth) override;
  virtual void CheckToeTensionConstruction(int level);
  // The force Q on the interface DB at which both wedges of surface i have
  // the same safety factor: 0 no solution, 1 one root, 2 two positive roots.
  int SolveInterfaceForce(double& Q, int surface, float W, float H);
  // The other code's data copied in keep this set's code.
  using CDamData::operator=;
};

class CDamItem : public CJsBaseData {
 public:
  CDamItem();
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  int LoadData(const std::string& path) { return LoadData(const_cast<char*>(path.c_str())); }
  int SaveData(const std::string& path) { return SaveData(const_cast<char*>(path.c_str())); }
  CDamData& Current() { return m_nCode == 1 ? static_cast<CDamData&>(m_WaterData) : m_ElectricData; }

  int m_nCode = 0;
  CDamData m_ElectricData;
  CDamDataWaterCode m_WaterData;
  // Why the last read failed, in the system's words.
  std::string m_strLastError;
};
