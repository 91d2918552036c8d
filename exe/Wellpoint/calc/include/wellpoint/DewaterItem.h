// The dewatering item: the whole input of one dewatering calculation and its
// item file ("WELLPOINT_V20"; "WELLPOINT_V10" is read too).
//
// Plan coordinates x, y in m; depths in m downwards from the ground surface;
// flows in m3/d, permeability m/d, moduli MPa, unit weights kN/m3.
#pragma once

#include <array>

#include "drawkit3d/jsbasedata.h"
#include "mfc/cstring.h"

class CBase_SGT;

namespace wellpoint {

// Design codes, as stored.
enum DewaterCode : int { kJGJ120_99 = 0, kJGJ167_2009 = 1, kDB11_489_2007 = 2, kJGJ120_2012 = 3 };
// Groundwater kinds, as stored.
enum WaterType : int { kConfined = 0, kPhreatic = 1, kConfinedPhreatic = 2 };

// The model picture of a combination that has no model.
constexpr int kNoModelBitmap = 204;

struct SoilLayerRec {
  float fThick = 50.0f;
  float fSpare = 18.0f;  // stored with the layer, used by no calculation
  float fEs = 20.0f;     // MPa
  float fCoef = 1.0f;    // calculation coefficient λ of the 2012 settlement method
};

struct PlanPointRec {
  float x = 0, y = 0;
  float q = 40.0f;  // pumping rate of a well (m3/d); a third value the outlines do not use
};

class CDewaterItem : public CJsBaseData {
 public:
  static constexpr int kMaxLayers = 50;
  static constexpr int kMaxPitPoints = 1000;
  static constexpr int kMaxWells = 1000;
  static constexpr int kMaxBuildingPoints = 100;
  static constexpr int kMaxGrid = 200;

  CDewaterItem();
  CDewaterItem(const CDewaterItem&) = default;
  CDewaterItem& operator=(const CDewaterItem&) = default;
  ~CDewaterItem() override;

  // 1 when read; 0 when it cannot be opened or is refused ("未知数据格式，不能读取！"),
  // the item then as it was. The fields the file does not hold (current well,
  // the two by-formula marks, the heave switch) keep their values.
  int LoadData(char* path) override;
  // 1 when written (whole, through a temporary), 0 when it cannot be created.
  int SaveData(char* path) override;
  // The item's name and its eight result entries.
  int SetFileName(CString name) override;

  // Model picture for the current choices; kNoModelBitmap when none.
  int GetModelBitmap() const;

  // Single-well yield (m3/d) by the well kind; reads the item only.
  float CalcWellYield() const;
  float CalcRadialWellYield() const;
  // Wells at spacing d along the outline offset e outwards; sets m_nWells. 1.
  int ArrangeWells(float spacing, float offset);

  // Base heave: 1 safe, 0 not; text gets the comparison (unchanged, 1, for a
  // code without the check).
  int CheckBaseHeave(float gamma, float gammaW, float hw, float K, float D, CString& text) const;
  // Whether the window offers the heave dialog: DB11/489-2007 with confined or
  // confined–phreatic water. A switch set before the code changed still puts a
  // JGJ 120-2012 check into the book (HasHeaveCheck).
  int CanCheckBaseHeave() const;
  // The codes whose heave check compares anything (DB11/489-2007, JGJ 120-2012).
  bool HasHeaveCheck() const { return m_nGuiFan == kDB11_489_2007 || m_nGuiFan == kJGJ120_2012; }

  // Drawings (mm: metres × 1000); the canvas state is kept.
  int DrawSketch(CBase_SGT* canvas) const;
  int DrawPlan(CBase_SGT* canvas, int highlight, int grid, int labels) const;
  int DrawLevelLine(CBase_SGT* canvas, float W, float pitDepth, float slope, float level, int colour,
                    int side) const;

  // The rules the grids keep among the model choices (code 3 fixes the
  // boundary and the drawdown formula, a linear pit or unsteady flow fixes the
  // wells and the boundary...), applied to the stored values.
  void ApplyModelRules();


  int m_nCurWell = 1;
  int m_nGuiFan = kJGJ120_2012;
  int m_nShape = 0;
  int m_nFlow = 0;
  int m_nWellKind = 0;
  int m_bQTotalByFormula = 0;
  int m_bQWellByFormula = 0;
  int m_bHeaveCheck = 0;
  float m_fQTotal = 1275.3f;
  int m_nPipes = 5;
  float m_fPipeArea = 45.7f;
  float m_fPitLength = 97.0f;
  float m_fGamma = 18.3f;
  float m_fGammaW = 10.0f;
  float m_fD = 4.9f;
  float m_fTrans = 1.0f;
  float m_fTime = 30.0f;
  float m_fKh = 1.1f;
  int m_nWaterType = kPhreatic;
  int m_nWellType = 1;
  int m_nBoundary = 0;
  int m_nThickAquifer = 0;
  float m_fSd = 5.0f;
  float m_fRw = 0.008f;
  float m_fL = 3.5f;
  float m_fH = 12.0f;
  float m_fB1 = 20.0f;
  float m_fB2 = 20.0f;
  float m_fM = 4.0f;
  float m_fK = 17.3f;
  float m_fQWell = 50.0f;
  int m_nRMode = 1;
  float m_fR = 100.0f;
  float m_fPsi = 1.0f;
  int m_nDrawdownFormula = 1;
  int m_nSettleMethod = 1;
  float m_fRs = 10.0f;
  float m_fSw = 5.0f;
  int m_nLayers = 1;
  float m_fDw = 1.0f;
  std::array<SoilLayerRec, kMaxLayers> m_Layers{};
  int m_nPitPoints = 4;
  std::array<PlanPointRec, kMaxPitPoints> m_PitPoints{};
  int m_nWells = 4;
  std::array<PlanPointRec, kMaxWells> m_Wells{};
  int m_nGridX = 30, m_nGridY = 30;
  float m_fXMin = -20, m_fXMax = 80, m_fYMin = -20, m_fYMax = 40;
  float m_fLineX1 = -30, m_fLineY1 = 80, m_fLineX2 = 90, m_fLineY2 = 70;
  int m_nBuildingPoints = 6;
  std::array<PlanPointRec, kMaxBuildingPoints> m_BuildingPoints{};
  float m_fBaseDepth = 6.0f;
  float m_fSectX1 = -20, m_fSectY1 = 15, m_fSectX2 = 80, m_fSectY2 = 15;
  float m_fWellSpacing = 5.0f;
  float m_fWellOffset = 4.0f;
};

// Short names of the codes as the books and lists show them.
const char* CodeShortName(int code);

}  // namespace wellpoint
