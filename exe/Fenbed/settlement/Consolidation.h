// Consolidation of soft ground: the closed-form degrees of consolidation, the
// numbering of the consolidation records of a calculation, and the explicit
// finite-difference solution of the one-dimensional consolidation equation.
//
// The item's own consolidation operations (blocks, degrees of a block and of
// a profile point, staged loading, profiles, strength gain) are members of
// CSoftSoilData; they use what is declared here.
//
// Units: times s, depths m, Cv and Ch in 1e-4 cm2/s (divided by 1e8 to give
// m2/s), permeabilities in 1e-4 cm/s (they only enter as ratios), stresses kPa.
#pragma once

#include "settlement/SettlementCalc.h"

class CFenbedTuCengSample;
class CSoftSoilData;

// Month and day of the consolidation calculations, s.
inline constexpr float kConsolMonth = 2592000.0f;
inline constexpr float kConsolDay = 86400.0f;
// Cv and Ch are held in 1e-4 cm2/s; this turns them into m2/s.
inline constexpr float kCoefficientDivisor = 1e8f;
// Nodes of a block in the numerical solution (and profile points per block with it).
inline constexpr int kSolverNodes = 11;
// Degrees below this count as no consolidation.
inline constexpr float kLeastDegree = 0.00001f;

// ---- closed forms ------------------------------------------------------------
// Average vertical degree of a layer drained at one face under a stress that
// varies linearly from sigma_drained to sigma_undrained, alpha being their
// ratio (1 uniform, 0 zero at the drained face), at time factor Tv. Exact to
// about 1e-7 for every Tv >= 0; 0 at Tv = 0.
float TerzaghiAverageDegree(float Tv, float alpha);
// de of a drain pattern (0 square: 1.128 l; 1 equilateral triangle: 1.05 l).
float DrainEquivalentDiameter(int pattern, float spacing);
// Fn = n2 ln(n) / (n2 - 1) - (3 n2 - 1) / (4 n2); 0 for n <= 1.
float BarronFn(float n);
// Uh = 1 - exp(-8 Th / F) with Th = Ch t / de2 / 1e8; 0 for F or de not above 0.
float BarronRadialDegree(float Ch, float t, float de, float F);
// Strength-gain ratio (tau0 + dtau) / tau0 of the stability methods: method 1
// (the layer's undrained strength, dtau = U dsigma m), method 3 (tau0 = c +
// sigman tan(phi), dtau = U (ccu - c) + U dsigma tan(phicu)); 1 for any other
// method, for tau0 < 0.00001 and never below 1.
float StrengthGainRatio(int method, const CFenbedTuCengSample& soil, float U, float dsigma, float sigman);

// ---- consolidation records of a calculation -------------------------------------
// Index of the record of block `block` at calculation point `point` among the
// kMaxConsolidationLayers records, when `pointCount` points share them: each
// point owns kMaxConsolidationLayers / pointCount consecutive records, so the
// points never share one. -1 when the block does not fit (or an argument is
// negative). Writer and readers of the records both number them this way.
int ConsolidationRecordIndex(int point, int block, int pointCount);

// ---- numerical solution ---------------------------------------------------------
// Explicit solution of du/dt = d/dz (Cv du/dz) over a column of layers, in
// normalised depth, with drained or undrained faces.
class CConsolidationSolver {
 public:
  static constexpr int kMaxLayers = 50;

  CConsolidationSolver();
  ~CConsolidationSolver();
  CConsolidationSolver(const CConsolidationSolver&) = delete;
  CConsolidationSolver& operator=(const CConsolidationSolver&) = delete;

  // Total thickness, n zero initial pressures, spacings, elapsed 0. 1; 0 when
  // the node count is below 2 or the storage cannot be obtained.
  int Prepare();
  // Cv of the layer holding depth i dz (a node on a boundary belongs to the
  // lower layer; the last layer beyond the total).
  float CvAtNode(int i) const;
  // Sets up the working arrays and chooses dt from the stability limit. 0
  // when the limit is below 1 s (reported: the solution cannot be formed, and
  // nothing may be read from it) or the storage cannot be obtained.
  int ChooseTimeStep();
  // Runs `steps` steps of dt and then forms the degrees D. 1.
  int Advance(int steps);

  int m_nLayers = 1;
  float m_fThick[kMaxLayers];
  float m_fCv[kMaxLayers];
  int m_bTopDrained = 1;
  int m_bBottomDrained = 1;
  int m_nNodes = kSolverNodes;
  double m_fElapsed = 0;          // s
  float m_fUnitDivisor = 10000;   // Cv enters divided by it twice
  float m_fMonth = kConsolMonth;
  float m_fTotal = 0;             // m
  float m_fDZ = 0.1f;             // normalised node spacing 1 / (n - 1)
  float m_fdz = 0.2f;             // node spacing, m
  float m_fdt = 86400;            // time step, s
  float m_fLimit = 0;             // stability limit of the last ChooseTimeStep, s
  // Node arrays of m_nNodes values (null before Prepare / ChooseTimeStep).
  float* m_pU = nullptr;          // excess pressure
  float* m_pUPrev = nullptr;      // excess pressure of the previous step
  float* m_pC = nullptr;          // node coefficient Cv / T2
  float* m_pU0 = nullptr;         // applied pressure
  float* m_pD = nullptr;          // degree (u0 - u) / u0

 private:
  void ReleaseWork();
};

// The solver over the item's ground layers (top drained, bottom by the
// ground's bottom-drainage flag). 0 with a message (level 201) when the item
// has no layers or more than one consolidation block at abscissa 0.
int LoadConsolidationSolver(CSoftSoilData* item, CConsolidationSolver* solver);
// Monthly degree curves of the 11 nodes of consolidation block `block` at x
// from the shared soil column (G_CalcSoilColumn) and the item's additional
// stress: curves[k][q] is the degree at node k after q + 1 months. 0 when the
// block does not exist or the time step cannot be chosen (the curves are then
// left as they were and must not be read).
int ComputeNumericalDegreeCurves(CSoftSoilData* item, int months, float* curves[kSolverNodes], int block, float x);
