// The dewatering calculation: influence radius, equivalent pit radius and pit
// inflow by the design codes, wells, drawdown by superposition, settlement by
// drawdown, the plan grid with its iso-lines, the building corners, the
// observation section and the calculation book with its drawings.
//
// Lengths m, rates m3/d, permeability m/d, moduli MPa, unit weights kN/m3;
// settlements are computed in m and reported in cm. Single precision, as the
// codes' worked examples are.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "wellpoint/DewaterItem.h"

class CBase_SGT;

namespace soilset {
class soil_date_xy;
}

namespace wellpoint {

constexpr float kPi = 3.1415927f;


// The grid files of the sweep: drawdown (m) and surface settlement (cm).
constexpr const char* kDrawdownGridFile = "temp1.dat";
constexpr const char* kSettlementGridFile = "temp2.dat";

// A drawdown or settlement field over the plan grid: nodes row by row, two
// triangles per cell with the diagonal alternating by the running cell number.
struct GridField {
  int nx = 0, ny = 0;
  std::vector<float> x, y, value;  // nodes 0 ... (nx + 1)(ny + 1) − 1
  std::vector<int> tri;            // 1-based node numbers, three per triangle
  int NodeCount() const { return static_cast<int>(x.size()); }
  int TriangleCount() const { return static_cast<int>(tri.size() / 3); }
  // The triangles of an nx × ny grid.
  void BuildTriangles();
  // The grid file form: header, node lines, triangle lines.
  void Write(FILE* fp) const;
};

class CDewaterCalc {
 public:
  // --- set-up -------------------------------------------------------------
  int CopyFromItem(const CDewaterItem* item);

  // --- radius, inflow, wells --------------------------------------------
  int CalcRadius(FILE* report);
  float CalcInflow(FILE* report);
  float ResistanceTerm(int mode, float r0, float l, float m) const;
  float CheckFilterLength(float Q, FILE* report);
  // Wells that the inflow needs at the single-well yield: 1.1·Q/q rounded up, at least 1.
  int WellCount(float Q) const;

  // --- drawdown and settlement at a point (m) ---------------------------
  float DrawdownByCode(float Q, float x, float y) const;
  float DrawdownByWells(float x, float y) const;
  float DrawdownUnsteady(float Q, float x, float y) const;
  float CalcSettlement(float x, float y, float s, float z);
  float SettleByLevel(float a, float b) const;
  float SettleJGJ2012(float s, float z) const;
  float SettleGB2011(float x, float y, float s, float z);
  float CellSettlement(const soilset::soil_date_xy& U, float xc, float yc, float sc, float x, float y, float s) const;

  // --- grid, iso-lines ----------------------------------------------------
  int GridByCode(float Q, FILE* report, CBase_SGT* drawdown, CBase_SGT* settlement);
  int GridByWells(FILE* report, CBase_SGT* drawdown, CBase_SGT* settlement);
  int GridUnsteady(float Q, FILE* report, CBase_SGT* drawdown, CBase_SGT* settlement);
  int DrawContours();
  // The triangle lines of the last sweep's grid.
  void WriteGridTriangles(FILE* fp) const;
  // A grid file of the run: in its output folder (the work folder unless staged).
  std::string GridFilePath(const char* name) const;

  // --- book -----------------------------------------------------------------
  // The whole book into report and every result drawing but the two sketches
  // into the output folder; 0 when the data check fails.
  int Calculate(const CDewaterItem* item, FILE* report);
  int WriteReportHead(FILE* report);
  int CheckData();
  int CornersByCode(float Q, FILE* report, CBase_SGT* drawing);
  int CornersUnsteady(float Q, FILE* report, CBase_SGT* drawing);
  int CornersByWells(FILE* report, CBase_SGT* drawing);
  int SectionByCode(float Q, FILE* report, CBase_SGT* drawing);
  int SectionUnsteady(float Q, FILE* report, CBase_SGT* drawing);
  int SectionByWells(FILE* report, CBase_SGT* drawing);

  // --- drawings ---------------------------------------------------------------
  static void ColourValueLabels(CBase_SGT* canvas);
  int DrawTitle(CBase_SGT* canvas, const char* text) const;
  // A canvas started as every drawing of the book is (style "HZ").
  static void StartDrawing(CBase_SGT& canvas);

  // The folder the drawings go to (the work folder unless a caller stages them).
  std::string m_strOutDir;

  // The item (not owned) and the copies of its fields the calculation reads:
  // a run sees the item as it was when CopyFromItem took it.
  const CDewaterItem* m_pItem = nullptr;
  int m_nGuiFan = 0, m_nShape = 0, m_nFlow = 0, m_nWellKind = 0;
  int m_bQTotalByFormula = 0, m_bQWellByFormula = 0, m_bHeaveCheck = 0;
  float m_fQTotal = 0;
  int m_nPipes = 0;
  float m_fPipeArea = 0, m_fPitLength = 0;
  float m_fGamma = 0, m_fGammaW = 0, m_fD = 0;
  float m_fTrans = 0, m_fTime = 0, m_fKh = 0, m_fSw = 0;
  int m_nWaterType = 0, m_nWellType = 0, m_nBoundary = 0, m_nThickAquifer = 0;
  float m_fSd = 0, m_fRw = 0, m_fL = 0, m_fH = 0, m_fK = 0, m_fM = 0, m_fB1 = 0, m_fB2 = 0;
  float m_fQWell = 0, m_fPsi = 0;
  int m_nRMode = 0;
  float m_fR = 0;
  int m_nDrawdownFormula = 0, m_nSettleMethod = 0;
  float m_fRs = 0;
  int m_nLayers = 0;
  float m_fDw = 0;
  float m_fThick[CDewaterItem::kMaxLayers] = {}, m_fEs[CDewaterItem::kMaxLayers] = {},
        m_fCoef[CDewaterItem::kMaxLayers] = {};
  int m_nPitPoints = 0;
  float m_fPitX[CDewaterItem::kMaxPitPoints] = {}, m_fPitY[CDewaterItem::kMaxPitPoints] = {};
  int m_nWells = 0;
  float m_fWellX[CDewaterItem::kMaxWells] = {}, m_fWellY[CDewaterItem::kMaxWells] = {},
        m_fWellQ[CDewaterItem::kMaxWells] = {};
  int m_nGridX = 0, m_nGridY = 0;
  float m_fXMin = 0, m_fXMax = 0, m_fYMin = 0, m_fYMax = 0;
  float m_fLineX1 = 0, m_fLineY1 = 0, m_fLineX2 = 0, m_fLineY2 = 0;
  int m_nBuildingPoints = 0;
  float m_fBldX[CDewaterItem::kMaxBuildingPoints] = {}, m_fBldY[CDewaterItem::kMaxBuildingPoints] = {};
  float m_fBaseDepth = 0;
  float m_fSectX1 = 0, m_fSectY1 = 0, m_fSectX2 = 0, m_fSectY2 = 0;
  float m_fRadius = 0, m_fR0 = 0;
  float m_fSMin = 0, m_fSMax = 0, m_fSetMin = 0, m_fSetMax = 0, m_fBaseMin = 0, m_fBaseMax = 0;
  // The two fields of the last grid sweep (drawdown m, settlement cm).
  GridField m_DrawdownField, m_SettlementField;

  // Section results for the curves.
  std::vector<float> m_SectDist, m_SectS, m_SectSurface, m_SectBase;
  // Building-corner settlements (m) of the last corner run.
  std::vector<float> m_CornerS, m_CornerSettle;

 private:
  enum class Drawdown { ByCode, ByWells, Unsteady };
  float DrawdownAt(Drawdown kind, float Q, float x, float y) const;
  bool PointFormulaFits(Drawdown kind) const;
  const char* NoPointFormulaLine(Drawdown kind) const;
  int GridSweep(Drawdown kind, float Q, FILE* report, CBase_SGT* drawdown, CBase_SGT* settlement);
  int Corners(Drawdown kind, float Q, FILE* report, CBase_SGT* drawing);
  int Section(Drawdown kind, float Q, FILE* report, CBase_SGT* drawing);
  float InflowPhreaticComplete(float R, float r0);
  float InflowPhreaticPartial(float R, float r0);
  float InflowConfinedComplete(float R, float r0);
  float InflowConfinedPartial(float R, float r0);
  float InflowMixedComplete(float R, float r0);
  float InflowMixedPartial(float R, float r0);
  float NoModel();
  bool IsBeijingUnsteady() const;
  int WriteDrawing(CBase_SGT& canvas, int entry) const;
};

// One drawing in a file name of the item's result list into folder.
int WriteResultDrawing(const CDewaterItem& item, CBase_SGT& canvas, int entry, const std::string& folder);

}  // namespace wellpoint
