// The inverted-siphon item: section and flow inputs, water levels, friction and
// sediment settings, and the conduit as an ordered chain of up to 100 segments,
// each of one structure-part kind; its item file (*.WQA) and its hydraulic
// calculation with the calculation book.
#pragma once

#include <memory>

#include "canalaides/headloss.h"
#include "canalaides/pipeparts.h"
#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/varstore.h"
#include "mfc/cstring.h"

class CPenSGT;
class CRTF;

// Segment kinds of the conduit.
enum : int {
  DHX_JINSHUIKOU = 0,  // inlet
  DHX_CHUSHUIKOU = 1,  // outlet
  DHX_ZHIGUAN = 2,     // straight pipe
  DHX_ZHEGUAN = 3,     // mitre bend
  DHX_WANGUAN = 4,     // curved bend
  DHX_ZHACAO = 5,      // gate slot
  DHX_LANWUSHAN = 6,   // trash rack
  DHX_QITA = 7,        // other structure
};

class CDHXGuanDuan {
 public:
  virtual ~CDHXGuanDuan() = default;

  int m_nKind = DHX_ZHIGUAN;
  float m_fLength = 10.0f;
  int m_nNumber = 0;
  float m_fXi = 0.1f;  // of an other-structure segment
  float m_fLocalHL = 0;
  float m_fFrictHL = 0;
};

class CDaoHongXiHydroData : public CJsBaseData {
 public:
  static constexpr int kMaxSegments = 100;

  CDaoHongXiHydroData();
  CDaoHongXiHydroData(const CDaoHongXiHydroData& other);
  // Copies every stored input into this object's own inlet and outlet; results
  // and the report writer stay.
  CDaoHongXiHydroData& operator=(const CDaoHongXiHydroData& other);
  ~CDaoHongXiHydroData() override;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;

  // ---- calculation ----
  // 1 valid, 0 invalid after one message box.
  int CheckData();
  int IniData();
  int JS_DHXL();
  int GetLiuTai(int regime);
  int JiSuanJinKouZ();
  int JiSuanChuKouZ();
  int JiSuanh(float& size);
  int JiSuanAX(float size, float& A, float& P);
  int JiSuanLambda();
  int JSOutPutXi();
  int JiSuanLocalHL(float v);
  int JiSuanFrictHL(float v);
  int JiSuanTotalHeadLossDuan();
  int JiSuanQ(float R, float A, float& Q);
  int JS_CKSW();
  int JS_CKDGC(float D);
  int JS_XiaZ();
  int JiSuanReynold(float v);
  float Get_Frey();
  int Get_Status(float X);
  int Get_W0id();
  float JiSuanW0();
  int JiSuanVk();
  // Check, prepare and write the book of the target, then draw the head lines
  // over the layout: 1, -1 for refused input, 0 when the book or the head-line
  // drawing could not be written. The checks use the layout's elevations as
  // the last sketch recorded them.
  int JiSuan();
  int CreateJSS_Q();
  int CreateJSS_D();

  // ---- drawings ----
  // The layout sketch from (x, y) (the program passes 0 and the upstream
  // channel bottom), written to the work folder as the item's first drawing
  // when a work folder is set. 0 without a pen; -1 when the file could not be written.
  int DrawJT(CPenSGT* pen, float x, float y);
  // The segments of the sketch, each from where the previous one ended;
  // records the start and the end point (the outlet bottom the checks use).
  int DrawDuanJT(CPenSGT* pen, float x, float y);
  // The layout with the total head and the piezometric line over it, written
  // as the item's second drawing when a work folder is set: 1, 0 when that
  // file could not be written.
  int DrawHeadLine();
  int DrawTotalHeadLine(CPenSGT* pen, float x, float y, float scale);
  int DrawJinShuiKou(CPenSGT* pen, int segment, float& x, float& y);
  int DrawChuShuiKou(CPenSGT* pen, int segment, float& x, float& y);
  int DrawZhiGuan(CPenSGT* pen, int segment, float& x, float& y);
  int DrawZheGuan(CPenSGT* pen, int segment, float& x, float& y);
  int DrawWanGuan(CPenSGT* pen, int segment, float& x, float& y);
  // The drawing scale of the sketches: 1:(D/10), so that a pipe of 1 m reads
  // like a tenth-scale drawing; a size that cannot be a scale gives 1.
  float SketchScale() const;

  CJinShuiKou& Inlet() { return *m_pJinShuiKou; }
  CChuShuiKou& Outlet() { return *m_pChuShuiKou; }

 private:
  int LoadData1(FILE* fp);
  int LoadData2(FILE* fp);
  void CopyInputs(const CDaoHongXiHydroData& other);
  void BuildDefaultConduit();
  void BuildInclinedV10();
  void BuildShaftV10();
  int Text(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  void LossSteps(float v, int& sub);
  void OutletLevels(bool design);
  void FlowStateCheck(float v);
  void TransitionSteps(int& step);

 public:
  // Values of an older file, read by its reader only.
  int m_nOld1 = 0;  // layout: 0 inclined pipe, otherwise shaft
  int m_nOld2 = 0;  // inlet style: 0 square-edged, otherwise rounded
  float m_fOld[22] = {};  // o3 .. o21 at their own numbers
  float m_fDiscard[2] = {};

  float m_fSedimentD = 1.0f;       // grain diameter (mm)
  float m_fMu = 1.029f;    // dynamic viscosity (1e-5 g s/cm2)
  float m_fGammaS = 2.65f;
  float m_fGammaW = 1.0f;
  float m_fTemperature = 20.0f;
  float m_fOmega = 0;  // result: fall velocity (cm/s)
  float m_fRho = 10.0f;
  float m_fD75 = 0.1f;
  float m_fVnp = 0;  // result: non-silting velocity (m/s)
  int m_nTarget = 0;       // 0 discharge, 1 design the section
  int m_nSectionShape = 0;      // 0 circular, 1 rectangular
  int m_nInletTransition = 0;
  int m_nOutletTransition = 0;
  float m_fOutletTransitionXi = 0;
  float m_fInletTransitionXi = 0;
  float m_fV1 = 0.62f;
  float m_fV2 = 0.82f;
  float m_fV = 3.0f;
  float m_fV3 = 0.62f;
  float m_fZ1 = 0;
  float m_fZ2 = 0;
  float m_fOutletLevel = 0;
  float m_fOutletBottom = 0;
  float m_fOutletChannelLevel = 0;
  float m_fReCritical = 2320.0f;
  SHUILIULIUTAI m_nFlowState = LIUTAI_WENLIU_CUCAO;
  float m_fWidth = 1.0f;
  float m_fSize = 1.0f;
  float m_fUpWaterLevel = 110.0f;
  float m_fDownWaterLevel = 108.6f;
  float m_fUpBedLevel = 108.0f;
  int m_nLambdaFormula = 2;
  int m_nChezyFormula = 0;
  float m_fRoughnessK = 18.0f;
  float m_fN = 0.014f;
  float m_fDesignQ = 50.0f;
  int m_bCalcLambda = 1;
  float m_fLambda = 0.1f;
  float m_fNu = 1.011f;
  float m_fTrialVelocity = 2.0f;
  float m_fWidthHeightRatio = 1.0f;
  float m_fSumXi = 0;
  float m_fSumLocalHL = 0;
  float m_fSumFrictHL = 0;
  float m_fR = 0;
  float m_fTotalLength = 0;
  float m_fRe = 0;
  float m_fDeltaH = 0;
  float m_fVelocityHead = 0;
  // The sketch records where it began and ended: the inlet and outlet elevations.
  float m_fSketchStartX = 0, m_fSketchStartY = 0, m_fSketchEndX = 0, m_fSketchEndY = 0;
  float m_fCumulativeHL[kMaxSegments] = {};
  CVarStore m_storeGeneral;
  CVarStore m_storeLoss;
  CRTF* m_pRTF = nullptr;
  int m_nOptionB = 1;
  int m_nOptionA = 100;

  std::unique_ptr<CJinShuiKou> m_pJinShuiKou;
  CZheGuan m_ZheGuan[kMaxSegments];
  CZhiGuanDuan m_ZhiGuan[kMaxSegments];
  CWanGuan m_WanGuan[kMaxSegments];
  CLanWuShan m_LanWuShan[kMaxSegments];
  CZhaCao m_ZhaCao[kMaxSegments];
  std::unique_ptr<CChuShuiKou> m_pChuShuiKou;
  int m_nSegmentCount = 11;
  CDHXGuanDuan m_Segments[kMaxSegments];
};
