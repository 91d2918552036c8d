// The sluice item "水闸": a gate of n equal openings on a broad-crested weir
// without or with a sill or on a WES practical weir, flat or radial, in free or
// submerged outflow; its data, its item file (*.WQC, the current version and
// the older one), the derived heads and the classification of the flow.
#pragma once

#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/varstore.h"

class CRTF;
class CBase_SGT;

class CShuiZhaVOVData : public CJsBaseData {
 public:
  CShuiZhaVOVData() = default;
  CShuiZhaVOVData(const CShuiZhaVOVData&) = default;
  CShuiZhaVOVData& operator=(const CShuiZhaVOVData&) = default;

  // 0 for a missing or foreign file (the item then unchanged).
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  // The item's own lines of the current file, at the file's position; 1.
  int SaveData(char* path, FILE* fp);
  // The item's own lines of an older file, and of the current one: 1, or 0
  // for a damaged line (the item then partly read; the caller reads into a copy).
  int LoadData1(char* path, FILE* fp);
  int LoadData2(char* path, FILE* fp);
  int SetFileName(CString name) override;

  // The derived heads, then the flow state at the item's opening and the
  // submergence degree.
  int IniData();
  // Weir flow above the criterion e/H, orifice flow at or below it.
  int PanDuanLiuType(float e);
  int PanDuanYMDType();
  // 1 when the data may be calculated, 0 after the first failed check.
  int CheckData();

  // ---- the calculation --------------------------------------------------
  // Clears the report stores, derives the heads, checks the data and writes
  // the book of the target, flow state and crest form into m_pRtf: 1 when
  // written, -1 for refused data, 0 when the builder found no solution (its
  // book then says why).
  int JiSuan();
  // The sketch drawing for the crest form, flow state and gate of the last
  // IniData.
  const char* SketchName() const;
  // Draws the sketch of the crest form, flow state and gate on the canvas the
  // caller set up and writes it as the item's result drawing (with a work
  // folder): 1, or -1 without a canvas or when the file cannot be written.
  int Draw_JianTu(CBase_SGT* canvas);
  int OutPutTiaoJian() { return 1; }

  // Linear interpolation through (x1, y1) and (x2, y2); 1.
  static int ChaZhi(float x1, float x2, float y1, float y2, float x, float& y);
  // The interval [xs[index - 1], xs[index]] of count equally spaced abscissae
  // from start that holds x: 1, or 0 with index untouched.
  static int Get_ZiBianLiang(int count, float start, float step, float x, float* xs, int& index);
  // y on curve `curve` of the submergence curve list (the counts, abscissae
  // and ordinates of all its curves one after the other): 1 (y keeps its value
  // when x falls between no two points), -1 outside the curve's range with the
  // report line recorded under "WES.RTF.K.zh", 0 for a curve without points.
  int Get_XSYM_Yan_WES(float x, int curve, const int* counts, const float* xs, const float* ys, float& y);
  // A built-in table of count values at start, start + step, ...: the value
  // at x, the nearest end value where the accumulated abscissae miss x.
  static float TableValue(const float* values, int count, float start, float step, float x);

  // Weir without sill: coefficients (1, or 0 / -1 outside the charts, the
  // fallback value then set) and discharges. A mode 0 gives the discharge
  // for the width passed, 1 the total width for the discharge passed.
  int JS_XS_ShouSuo_KDY_WDK_Yan(float& eps, float b);
  int JS_XS_YanMo_KDY_WDK_Yan(float& sigma, float H0);
  int JS_XS_LiuLiang_KDY_WDK_Yan_Gao(float& mu0);
  int JS_XS_ShouSuo_KDY_WDK_Kong(float& eps, float e);
  int JS_XS_LiuLiang_KDY_WDK_Kong_ping(float eps, float& mu, float e);
  float JS_hc2(float hc, float Q, float B);
  int JS_XS_YanMo_KDY_WDK_Kong_ping(float& sigma, float hc2);
  int JS_XS_LiuLiang_KDY_WDK_Kong_hu(float& mu, float e);
  int JS_XS_YanMo_KDY_WDK_Kong_hu(float& sigma, float e);
  float JS_YanLiu(float sigma, float eps, float m, float value, int mode);
  int JS_YanLiu(float sigma, float eps, float m);
  float JS_YanLiu_Gao(float mu0, int mode);
  int JS_YanLiu_Gao(float mu0);
  float JS_KongLiu_wdk(float sigma, float mu, float e, float value, int mode);
  int JS_KongLiu(float sigma, float mu, float e);

  int CreateJSS_Q_Yan_KDY_Wudikan();
  int CreateJSS_Q_Yan_KDY_Wudikan_Gao();
  int CreateJSS_Q_Yan_KDY_Wudikan_Di();
  int CreateJSS_Q_Kong_KDY_Wudikan();
  int CreateJSS_Q_Kong_KDY_Wudikan_HuXing();
  int CreateJSS_Q_Kong_KDY_Wudikan_PingBan();
  int CreateJSS_B_Yan_KDY_Wudikan();
  int CreateJSS_B_Kong_KDY_Wudikan();
  int CreateJSS_B_Kong_KDY_Wudikan_HuXing();
  int CreateJSS_B_Kong_KDY_Wudikan_PingBan();
  int CreateJSS_He_KDY_Wudikan();

  // Weir with sill.
  int JS_XS_LiuLiang_KDY_YDK_Yan(float& m);
  int JS_XS_ShouSuo_KDY_YDK_Yan(float& eps, float b);
  int JS_XS_YanMo_KDY_YDK_Yan(float& sigma);
  int JS_XS_ShouSuo_KDY_YDK_Kong(float& eps, float e);
  int JS_XS_LiuLiang_KDY_YDK_Kong_ping(float& mu, float eps);
  int JS_XS_LiuLiang_KDY_YDK_Kong_hu(float& mu, float e);
  int JS_XS_Xiuzheng_KDY_YDK_kong_hu(float& cp);
  float JS_Kong_YDK(float a, float eps, float mu, float y, int mode);
  int JS_Kong_YDK(float a, float eps, float mu, float y);

  int CreateJSS_Q_Yan_KDY_Youdikan();
  int CreateJSS_Q_Kong_KDY_Youdikan();
  int CreateJSS_Q_Kong_KDY_Youdikan_Hu();
  int CreateJSS_Q_Kong_KDY_Youdikan_PingBan();
  int CreateJSS_B_Yan_KDY_Youdikan();
  int CreateJSS_B_Kong_KDY_Youdikan();
  int CreateJSS_B_Kong_KDY_Youdikan_hu();
  int CreateJSS_B_Kong_KDY_Youdikan_ping();
  int CreateJSS_He_KDY_Youdikan_sousuo();
  int CreateJSS_He_KDY_Youdikan_erfen();

  // WES weir.
  int JS_XS_LiuLiang_WES_Yan(float& C);
  int JS_XS_ShouSuo_WES_Yan_bian(float& Ka);
  int JS_XS_ShouSuo_WES_Yan_zhong(float& Kp);
  int JS_XS_YanMo_WES_Yan(float& K);
  int JS_XS_liuliang_WES_Kong(float& mu, float e);
  float JS_YanLiu_WES(float K, float Ka, float Kp, float C, int mode);
  int JS_YanLiu_WES(float K, float Ka, float Kp, float C);

  int CreateJSS_Q_Yan_WES();
  int CreateJSS_B_Yan_WES();
  int CreateJSS_Q_Kong_WES();
  int CreateJSS_B_Kong_WES();
  int CreateJSS_He_WES();

  // The most trials any search of the sluice makes before it gives up.
  static constexpr int kMaxTrials = 10000;

  CVarStore m_store[5];
  CRTF* m_pRtf = nullptr;
  int m_nWeirType = 0;  // 0 broad-crested without sill, 1 with sill, 2 WES weir
  int m_nGateType = 0;  // 0 flat, 1 radial
  int m_nTarget = 0;    // 0 discharge, 1 total clear width, 2 gate opening
  int m_nOutflowState = 1;
  int m_nOpenings = 1;
  float m_fFlowCriterion = 0.65f;
  float m_fHighSubmergence = 0.9f;
  float m_fUpLevel = 96.0f;
  float m_fDownLevel = 95.0f;
  float m_fUpWeirBottom = 92.0f;
  float m_fDownWeirBottom = 91.0f;
  float m_fCrestLevel = 93.0f;
  float m_fApproachHead = 0.5f;
  int m_nFlowKind = 0;         // 0 weir, 1 orifice
  int m_nSubmergenceKind = 0;  // 0 general, 1 high
  float m_fH = 0;
  float m_fH0 = 0;
  float m_fHs = 0;
  float m_fZ = 0;
  float m_fP1 = 0;
  float m_fP2 = 0;
  float m_fQ = 100.0f;
  float m_fB = 10.0f;
  float m_fE = 1.0f;
  float m_fTotalWidth = 0;
  int m_nQCoefMode = 1;
  float m_fQCoef = 1.0f;
  int m_nSubmergenceMode = 1;
  float m_fSubmergenceCoef = 0.9f;
  int m_nContractionMode = 1;
  float m_fContraction = 1.0f;
  float m_fAbutmentContraction = 1.0f;
  float m_fPierContraction = 1.0f;
  int m_nCorrectionMode = 1;
  float m_fCorrection = 1.0f;
  float m_fOrificeVelocityCoef = 0.95f;
  int m_nInletEdge = 0;
  float m_fUpstreamWidth = 10.0f;
  float m_fAbutmentThickness = 0.5f;
  float m_fPierThickness = 0.8f;
  float m_fBankDistance = 1.0f;
  float m_fBreastWallRadius = 0.2f;
  float m_fGateDropDistance = 2.0f;
  float m_fGateRadius = 5.0f;
  float m_fTrunnionHeight = 2.0f;
  float m_fPierShapeK = 0.19f;
  int m_nSharpEdge = 0;
  float m_fEdgeAngle = 60.0f;
  float m_fReserved1 = 0.1f;
  float m_fLipAngle = 60.0f;
  float m_fAbutmentRadius = 5.0f;
  int m_nAbutmentKind = 0;
  float m_fDesignHead = 2.0f;
  int m_nPierKind = 2;
  float m_fReserved2 = 1.0f;
  float m_fReserved3 = 0;
  float m_fReserved4 = 0;

 private:
  // Book helpers: a line with its newline, a blank line, a stored line after
  // three (or four) blanks, the frame that opens every calculation.
  void Line(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  void Blank() { Line("%s", ""); }
  void Stored(int store, const char* key, int blanks = 3);
  void Frame();
  // Records a discharge or width with the text for a value of at least 0 or
  // the warning for a negative one.
  void RecordSigned(int store, const char* key, const char* caption, const char* positive, const char* negative,
                    float value);
  // The radial-gate books of the weir without sill and of the weir with
  // sill, and the flat-gate book on a sill, for a discharge or a width.
  int WdkRadialBook(bool width);
  int YdkRadialBook(bool width);
  int YdkFlatBook(bool width);
  // The weir width trial on the single opening's width, its contraction that
  // of the weir without or with sill, to the tolerance (share of the design
  // discharge) with its rows in the format given.
  int WeirWidthTrial(float sigma, float m, bool sill, float tol, const char* row);
  // Weir discharge and weir width of the WES weir share their coefficients,
  // as do its orifice discharge and width.
  int WesWeirBook(bool width);
  int WesOrificeBook(bool width);
  // The flat-gate discharge trial under a free or drowned jump for total
  // width B: 1 with the assumed and the computed discharge, hc'' and sigma',
  // 0 when it did not settle (rows written when asked).
  int KongPingTrial(float mu, float e, float hc, float B, bool rows, float& Qa, float& Qc, float& hc2,
                    float& sigma);
};
