// Settlement back-analysis: predicting the final settlement (or the
// consolidation coefficients) of a point from field observations.
//
// The engineer enters one point's observations and picks a method; the method
// turns the observations into regression points, a straight line y = a·x + b
// is fitted to them, and the line gives the prediction:
//   0 hyperbola        x = t, y = t/(s - s0)          S(t) = t/(a·t + b) + s0
//   1 settlement rate  x = t, y = ln(rate) after the last load rise
//                      S(t) = ((m - 1)·q(t)/Pmax + 1 - α·e^(-β·t))·Sc
//   2 Hoshino          x = t - t0, y = x/(s - S0)²   S(t) = √x/√(a·x + b) + S0
//   3 three-point      no regression; S(t) = (1 - α·e^(-β·t))·S_final
//   4 pore pressure    x = t, y = ln u                 Cv and Ch from β = -a
// Units: times in days, settlements in cm (the settlement-rate method works in
// mm/d and mm; its tables show S / 10 as cm), pore pressures and loads in kPa.
//
// A fit that cannot give a prediction (a negative Hoshino coefficient, equal
// three-point increments, no load in a settlement-rate record, ...) is reported
// through tell_error with the method's message and marked invalid: IsFitValid()
// is 0, S_pred is 0 and the drawings leave out the predicted curve, so the
// window shows no prediction instead of one made from a substitute value. A fit
// without an asymptote (hyperbola or Hoshino slope about 0: a record still
// settling at its trend) keeps its prediction and curve; only S_final is 0.
//
// The data file ("*.FAN", one example) holds the inputs only; every result is
// recomputed after loading:
//   ChengJiangFanSuan_V10                      identifier line
//   <name>                                     "%s"
//   <method>,<count>                           "%d,%d"
//   <t_pred>,<t0>,<S0>,<H>,<n>,<de>,<Ch/Cv>    "%f" x 7
//   <t>,<p>,<s>                                "%f,%f,%f", one line per observation
//   the CJsBaseData block
#pragma once

#include "drawkit3d/jsbasedata.h"
#include "mfc/cstring.h"

class CBase_SGT;

class CBackAnalysisData : public CJsBaseData {
 public:
  static constexpr int kMaxObservations = 101;
  // The counts the input tables let the engineer choose.
  static constexpr int kMinTableCount = 3;
  static constexpr int kMaxTableCount = 100;
  static constexpr const char* kFileTag = "ChengJiangFanSuan_V10";
  static constexpr const char* kDefaultName = "沉降反算实例1";

  enum Method { kHyperbola = 0, kSettlementRate = 1, kHoshino = 2, kThreePoint = 3, kPorePressure = 4 };

  // Method 0, the name, cleared results and the hyperbola's default observations.
  CBackAnalysisData();
  CBackAnalysisData(const CBackAnalysisData&) = default;
  CBackAnalysisData& operator=(const CBackAnalysisData&) = default;
  ~CBackAnalysisData() override;

  // ---- virtual operations, in their fixed order ---------------------------
  // Reads a "*.FAN" file. 0 when it cannot be opened, is not a back-analysis
  // file, holds more observations than the arrays, or a record is missing or
  // unreadable; the object then keeps its data (the last two are also told to
  // the engineer). 1 when read: inputs replaced, results cleared.
  int LoadData(char* path) override;
  // Writes the inputs as a "*.FAN" file; 0 when it cannot be written (an
  // existing file is then left as it was).
  int SaveData(char* path) override;
  // The back-analysis has no result files; 1.
  int SetFileName(CString name) override;

  // Text forms of the file operations.
  int LoadFile(const char* path);
  int SaveFile(const char* path);

  // ---- data set-up (the input tables call these when the method changes) ---
  // Regression count = count; arrays x, y, t, s, p cleared; a = 1, b, the errors,
  // S_pred, S_final, β and m 0, α 0.81057. t_pred, S0, t0 and the pore-pressure
  // inputs stay.
  void ResetResults();
  // The current method's example observations and the default parameters.
  void SetDefaults();

  // ---- calculation ----------------------------------------------------------
  // Runs the method and draws its diagrams on the canvas (null: no drawing).
  // 1 when the fit is valid; 0 when there are too few regression points (below
  // 2, except for the three-point method) or the fit is marked invalid.
  int CalculateAndDraw(CBase_SGT* canvas);
  // The calculation without a drawing.
  int Calculate() { return CalculateAndDraw(nullptr); }
  // Regression points of the method, ending with Correlation.
  void PrepareRegression();
  // r over the regression points and r_crit at f = n - 2 (0.05 level).
  void Correlation();
  // Least-squares line over the regression points.
  void FitLine();
  // Error statistics and the method's derived values (β, Sc, m, Cv, Ch).
  void EvaluateFit();
  // S_pred = SettlementAt(t_pred); 0 while the fit is invalid.
  void PredictAtTime();
  void FinalSettlement();
  // Value of the fitted curve at time t (days).
  float SettlementAt(float t);
  // Drops the observations whose error exceeds 3·e_std (hyperbola and Hoshino
  // only; Hoshino's first observation, left out of its errors, stays), each
  // judged against the curve of the last calculation. Each is reported; nothing
  // is refitted. Returns the number dropped.
  int RemoveWorstPoint();

  int IsFitValid() const { return m_nFitValid; }
  // Cumulative settlement of the settlement-rate observations: C0 = s0·t0,
  // Ci = Ci-1 + (ti - ti-1)·si. out holds at least m_nCount values.
  void CumulativeSettlement(float* out) const;

  // ---- drawings (each on the canvas at its current pen) ---------------------
  void DrawRegressionPlot(CBase_SGT* canvas);
  void DrawSettlementPlot(CBase_SGT* canvas);  // hyperbola and Hoshino
  void DrawRateSettlementPlot(CBase_SGT* canvas);
  void DrawThreePointPlot(CBase_SGT* canvas);
  void DrawPorePressurePlot(CBase_SGT* canvas);
  // The correlation and error lines in text style "HZ".
  void DrawResultTexts(CBase_SGT* canvas);

 public:
  CString m_strExampleName;  // the example's name, the window's description ("说明")
  int m_nMethod = kHyperbola;
  int m_nCount = 3;     // observations, at most kMaxObservations
  int m_nRegCount = 0;  // regression points in use
  float m_fT[kMaxObservations] = {};  // observation time, days
  float m_fS[kMaxObservations] = {};  // settlement cm; rate mm/d (method 1); pore pressure kPa (method 4)
  float m_fP[kMaxObservations] = {};  // load at the observation, kPa (method 1)
  float m_fX[kMaxObservations] = {};  // regression points
  float m_fY[kMaxObservations] = {};
  float m_fA = 1, m_fB = 0;  // fitted line y = a·x + b
  float m_fErrMax = 0, m_fErrMean = 0, m_fErrStd = 0;
  float m_fSPred = 0;    // predicted value at m_fTPred
  float m_fTPred = 300;  // prediction time, days
  float m_fSFinal = 0;
  float m_fAlpha = 0.81057f;  // coefficient of the exponential consolidation curve
  float m_fBeta = 0;          // its exponent, 1/day
  float m_fM = 1.1f;          // settlement-rate method: coefficient of the load term
  float m_fS0 = 0, m_fT0 = 0;  // Hoshino: assumed instant settlement (cm) and its time (days)
  float m_fSc = 0;             // settlement-rate method: consolidation settlement
  float m_fH = 0.3f;           // pore pressure: largest drainage distance, m
  float m_fN = 10;             // pore pressure: well-diameter ratio
  float m_fDe = 2.0f;          // pore pressure: effective drainage diameter, m
  float m_fCv = 0, m_fCh = 0;  // pore pressure: consolidation coefficients (m²/day)
  float m_fChCv = 0;           // pore pressure: Ch/Cv
  float m_fDrawWidth = 1000, m_fDrawHeight = 1200;
  float m_fR = 0, m_fRCrit = 0;  // correlation coefficient and its critical value
  int m_nFitValid = 0;           // 1 after a calculation that gave a usable prediction
  int m_nLineFitted = 0;         // 1 when the last FitLine found a line (not a vertical one)
};

// Critical value of the correlation coefficient at the 0.05 significance level
// (two-sided) for f degrees of freedom, interpolated linearly; 0 for f < 1, the
// value at 100 beyond it.
float CriticalCorrelation(float f);

// A canvas as the back-analysis window draws on: a new drawing with the text
// style "HZ" (txt / hztxt, width factor 0.75) and the tables closed. Owned by
// the caller.
CBase_SGT* NewBackAnalysisCanvas();

// The program's one back-analysis example; it lives for the whole run, so the
// window finds its data again when it is opened the next time.
extern CBackAnalysisData G_BackAnalysisData;
