// Input document of one rectangular slab: supports, corner columns, spans,
// thickness, materials, loads and factors, bar ranges, service-check limits
// and drawing settings. Stored in "JuXingBan20" files. Lengths in mm unless
// named in m; loads in kN/m2.
#pragma once

#include <cstdio>

#include "calcore/BoxBanData.h"
#include "calcore/SingleQuadPlate.h"
#include "drawkit3d/jsdatabase.h"

class CBase_SGT;
class CPenSGT;

class CJuXingBanData : public CJsDataBase {
 public:
  static constexpr int kMaxLoads = 50;
  bool Plausible() const;

  CJuXingBanData();
  CJuXingBanData(const CJuXingBanData&) = default;
  CJuXingBanData& operator=(const CJuXingBanData&) = default;

  int bHaveCanShu() override;
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  // The body lines; 0 (and a message) when a line is damaged or a value
  // cannot belong to a slab.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp);

  // Sums the load table into standard values per kind and sets the design
  // loads of the current case.
  void StaticLoad();
  // Loads of case 0 design, -1 standard, -2 quasi-permanent.
  void SetLoadCase(int c);
  // One-way calculation span (m) and its formula.
  float GetDetailSpan(CString& text);
  // Spans in mm.
  void GetComputeLength(float& lx, float& ly);
  int DataToJs();
  int DataToDraw(float, float);
  void RefreshJSData();

  float GetSteelFy();
  float GetSteel_BottomFy();
  float GetConcreteFc();

  // Spans from the entered ones, the sketch model and the panel filled.
  void InitialData();
  // Takes the slab over from the drawing program's exchange files (through
  // the panel) and clears the local, triangular and point loads; 1. Without
  // usable files it reports so and leaves the slab; 0.
  int ReadFromDiskFile();
  // Makes the support-bar diameters and the spacings a consistent range.
  void RefreshSteelRange();

  int m_nCalMethod = 0;                    // 0 elastic, 1 plastic
  int m_nEdgeSupport[4] = {1, 1, 1, 1};    // bottom, right, top, left: 0 free, 1 hinged, 2 fixed
  int m_nCornerColumn[4] = {0, 0, 0, 0};   // bottom-left, bottom-right, top-right, top-left
  float m_fLx = 6.0f, m_fLy = 6.0f;        // calculation spans, m
  float m_fThick = 200.0f;
  float m_fUniformLoad = 10.0f;            // of the current load case
  float m_fTriangleLoad = 0.0f;
  float m_fPoisson = 0.2f;
  float m_fBeta = 1.0f;
  float m_fAsBottom = 20.0f, m_fCoverBottom = 15.0f;
  float m_fAsTop = 20.0f, m_fCoverTop = 15.0f;
  int m_nConcreteGrade = 20;
  int m_nSupportSteelGrade = 3;
  int m_nBottomSteelGrade = 3;
  int m_nBottomDiaMin = 12, m_nBottomDiaPref = 16, m_nBottomDiaMax = 40;
  int m_nSupportDiaMin = 12, m_nSupportDiaPref = 16, m_nSupportDiaMax = 40;
  int m_nSpacingMin = 70, m_nSpacingMax = 300;
  float m_fAreaFactor = 1.0f;
  int m_bCrackControlBars = 0;
  int m_bHasLocalLoad = 0, m_bHasPointLoad = 0;
  float m_fLocalLoadAx = 1.0f, m_fLocalLoadAy = 1.0f;
  float m_fLocalLoad = 5.0f;
  float m_fPointLoad = 5.0f;
  float m_fUnitWeight = 25.0f;             // kN/m3
  CBoxBanData m_JsModel;                   // calculation model
  CBoxBanData m_DrawModel;                 // sketch model
  int m_nFormatMark = 74;
  int m_bLiveLoadPattern = 0;
  int m_nDeflectionOption = 1;
  int m_bSelfWeight = 1;
  int m_nSpanRule = 1;
  int m_nSupportBeamStyle = 2;
  float m_fSupportWidthA = 200.0f, m_fSupportWidthB = 200.0f;
  float m_fClearSpan = 6.0f;               // m
  float m_fAxisLx = 6.0f, m_fAxisLy = 6.0f;  // entered spans, m
  float m_fBeamSize[4][2] = {};            // left, right, top, bottom beam: positive side, negative side
  int m_nBeamHighlight = 1;
  int m_nCornerColumnDraw[4] = {0, 0, 0, 0};
  float m_fColumnSize[4][4];               // per corner: left, right, down, up
  int m_nColumnHighlight = 1;
  int m_bBarNumbering = 1;
  int m_nFirstBarNo = 1;
  int m_bDrawPlan = 0, m_bDrawSectionA = 0, m_bDrawSectionBars = 0;
  float m_fInsertAngle = 0.0f;
  int m_bSourceRead = 0;
  float m_fRoundModulus = 10.0f;
  // The quadrilateral slab that draws the construction drawing and the plan
  // sketch, filled from this document before every drawing.
  CSingleQuadPlate m_QuadPlate;
  int m_nDataSource = 0;
  int m_nLoadCount = 0;
  int m_nLoadKind[kMaxLoads] = {};         // 0 triangular, 1 local or point
  int m_nLoadNature[kMaxLoads] = {};       // 0 dead, 1 live
  float m_fLoadValue[kMaxLoads];
  float m_fLoadAx[kMaxLoads], m_fLoadAy[kMaxLoads];
  float m_fGammaG = 1.2f, m_fGammaQ = 1.4f, m_fPsiQ = 0.8f;
  float m_fDeadLoad = 5.0f, m_fLiveLoad = 1.0f;
  float m_fLocalDead = 0, m_fLocalLive = 0;
  float m_fPointDead = 0, m_fPointLive = 0;
  float m_fTriangleDead = 0, m_fTriangleLive = 0;
  float m_fInsertX = 0, m_fInsertY = 0;
  float m_fUserMoment[6][3] = {};
  int m_nLoadCase = 0;                     // 0 design, -1 standard, -2 quasi-permanent
  float m_fInsertScale = 1.0f;
  int m_nDimStyle = 1;
  int m_bCheckService = 0;
  int m_bAssistRead = 0;
  int m_nDeflectionLimit = 200;
  float m_fCrackLimit = 0.4f;
  float m_fOldUniformDesign = 1.0f, m_fOldTriangleDesign = 1.0f;
  int m_bUseAxisSpan = 1;
  int m_bUseUserMoment = 0;
  int m_nHydroGrade = 2;

  // With m_nDataSource 1 the slab is first taken from the exchange files,
  // once; a failed read is reported and tried again next time. 1.
  int FillPlateData();

  // Calculation sketches: the slab with its supports, loads, corner columns
  // and supporting beams, in mm with the slab's bottom edge centred on x = 0.
  int DrawJianTu(CBase_SGT* canvas) override;
  int Draw_JianTu(float x, float y, CBase_SGT* canvas, float scale);
  // The local or concentrated load at (x, y), the slab's bottom centre:
  // mode 0 its patch or point in the slab with its diagram, any other mode
  // the diagram alone (beside a result picture).
  int Draw_JianTu_F0(float x, float y, CBase_SGT* canvas, float scale, int mode);
  void Draw_SupportBeam(CPenSGT* pen, float x0, float y0);
  void DrawHatch(CPenSGT* pen, float* xs, float* ys, int n);
  void Draw_CornerColumn(CPenSGT* pen, float x0, float y0);
};
