// The calculation of one repair item: the residual thrust of the slide mass by
// the transfer-coefficient method, the anti-slide piles (resistance, safety
// factor, quantities, internal forces as a pile on elastic supports), the
// back-analysis of the slip strength and the automatic design of piles, berm
// or top cut. Every operation appends its calculation-book lines to the report
// text it is given (none: no lines); the designs and back-analyses work on
// copies and never change the item.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mender/repair_item.h"

class CBase_SGT;
class HPZ;
class CPile_ShuJu;

class CRepairCalc {
 public:
  CRepairCalc();
  ~CRepairCalc();
  CRepairCalc(const CRepairCalc&) = delete;
  CRepairCalc& operator=(const CRepairCalc&) = delete;

  int CalcBlock(CRepairItem& item, int i, float xlo, float ylo, float xhi, float yhi, float thetaPrev, float Eprev,
                float& alpha, float& E, std::string* report, float& Aberm, float& Acut);
  float CalcThrust(CRepairItem& item, std::string* report, float& alpha, float& Aberm, float& Acut);

  // The selected check or design with the book's head and input echo; 1 when it
  // succeeded. sketch names the sketch drawing the book shows (no work path).
  int Run(CRepairItem& item, std::string& report, const char* sketch);
  int CalcThrustOnly(CRepairItem& item, std::string* report);

  int CalcPileSafety(CRepairItem& item, std::string* report);
  int CalcPileForces(CRepairItem& item, std::string* report);
  int WriteQuantities(const CRepairItem& item, std::string* report, int what, float area, int kind);
  int WritePileForces(const CRepairItem& item, std::string* report) const;

  int BackCalcPhi(const CRepairItem& item, std::string* report);
  int BackCalcC(const CRepairItem& item, std::string* report);

  int DesignPiles(const CRepairItem& item, std::string* report);
  int DesignBerm(const CRepairItem& item, std::string* report);
  int DesignCut(const CRepairItem& item, std::string* report);

  // The results drawing of the last calculation: pile forces or design curves; empty when it has none.
  void DrawResults(const CRepairItem& item, CBase_SGT& canvas) const;
  // The four curves of the pile's internal forces along its depth.
  void DrawPileForces(const CRepairItem& item, CBase_SGT& canvas) const;
  bool HasResultsDrawing() const { return !m_PilePoints.empty() || !m_Trials.empty(); }

  // Moment of inertia (m4) and base width (m) of a rail type; 0 for a type not in the table.
  static int RailSection(float type, float& I, float& width);

  // Results of the last check or design, for the drawings and the tests.
  float m_fEh = 0;           // horizontal thrust at the stop abscissa (kN per metre)
  float m_fSafety = 0;       // pile safety factor
  float m_fFound = 0;        // back-analysed value
  int m_nRounds = 0;         // bisection rounds of the back-analysis
  struct PileDesign {
    int rows = 0;            // 0: not even 20 rows at the smallest spacing
    float spacing = 0;       // m
    float resistance = 0;    // kN per metre
    int piles = 0;
  };
  std::vector<PileDesign> m_PileDesigns;
  struct Trial {
    float v = 0, h = 0, area = 0;
  };
  std::vector<Trial> m_Trials;  // every trial of the last berm or cut design
  int m_nChosen = -1;           // index of the chosen trial, -1 none
  int m_nLastPiles = 0;         // pile count of the last pile quantities

  struct PilePoint {
    float depth = 0, M = 0, V = 0, disp = 0, react = 0;
  };
  std::vector<PilePoint> m_PilePoints;
  float m_fMaxMIn = 0, m_fMaxMInDepth = 0, m_fMaxMOut = 0, m_fMaxMOutDepth = 0, m_fMaxV = 0, m_fMaxVDepth = 0;
  float m_fTopDisp = 0;
  float m_fLoadTop = 0, m_fLoadBottom = 0;  // kN/m at the pile top and at the slip surface
  CString m_strError;                       // why the last operation answered 0
  // The pile exchange record of the last internal-force check (none before one).
  const CPile_ShuJu* Record() const { return m_pRecord.get(); }

 private:
  float Thrust(const CRepairItem& item, float& alpha, float& Aberm, float& Acut);
  int m_nLastKind = -1;  // 0 pile forces, 1 berm design, 2 cut design
  bool m_bToe = false;
  int DesignMeasure(const CRepairItem& item, std::string* report, bool cut);
  std::unique_ptr<CPile_ShuJu> m_pRecord;
  std::unique_ptr<HPZ> m_pPile;
};
