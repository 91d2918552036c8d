// Bearing-capacity checks of the ground under an embankment: the base pressure
// against the capacity of the (composite) foundation at the base, the stress at
// every layer boundary within the treatment depth and the stress on the
// underlying layers against their depth-corrected capacity; and the capacity
// of a single rigid or cement-soil pile from the resistance of the soil.
//
// One check object serves one report. Its creator sets m_pItem and
// m_pCalcItem (the item cut at the end of its last load stage) and deletes the
// object through the base class. The class is picked by the item's first
// treatment in the order rigid piles, cement-soil piles, granular piles,
// shallow treatment, none (CreateBearingCheck).
//
// Depths z are metres down from the ground surface under the point; stresses
// and capacities kPa, forces kN; pile diameters and cushion thickness whole mm.
#pragma once

#include <cstdio>
#include <vector>

#include "settlement/SoilColumn.h"

class CSoftSoilData;
class CSettlementCalc;
class CRTF;
class CFenbedTuCeng;
struct TreatmentZoneRec;

// ---- where the pile values live in the item ------------------------------------
// The pile factors are among the item's bearing parameters, and the resistances
// of a soil layer among the values of its representative sample. These are the
// only places that know which field holds which value.
float& PileImportanceFactor(CSoftSoilData& item);   // gamma0
float& PilePlugFactor(CSoftSoilData& item);         // lambda_p of open pipe piles
float& PileResistanceFactor(CSoftSoilData& item);   // gamma = gamma_s = gamma_p
float& PileTipReduction(CSoftSoilData& item);       // alpha of cement-soil piles
float& PileMaterialStrength(CSoftSoilData& item);   // fcu, kPa
float& PileStrengthReduction(CSoftSoilData& item);  // eta
float& LayerSideResistance(CFenbedTuCeng& layer);   // qs, kPa
float& LayerEndResistance(CFenbedTuCeng& layer);    // qp, kPa
float& LayerSideSizeFactor(CFenbedTuCeng& layer);   // psi_s
float& LayerEndSizeFactor(CFenbedTuCeng& layer);    // psi_p

// ---- the bearing checks -----------------------------------------------------------
class CFuHeDiJi {
 public:
  CFuHeDiJi() = default;
  virtual ~CFuHeDiJi() = default;
  CFuHeDiJi(const CFuHeDiJi&) = delete;
  CFuHeDiJi& operator=(const CFuHeDiJi&) = delete;

  // The whole bearing section on an open report stream. 1; -1 without a
  // stream (nothing written); 0 without an item.
  virtual int WriteBearingCapacity(FILE* f);
  // The layer sections (the ints are passed as 0); the last section number.
  virtual int WriteLayerChecks(FILE* f, int, int);
  // Capacity at depth z under the current point: the composite value inside
  // the pile zone above the pile tip, the soil's elsewhere.
  virtual float CapacityAt(float z, int upper);
  // Takes the check's values from the item (and zone); 0 without an item.
  virtual int Setup();
  // One row of the base-pressure table; index 0 the first point, -1 the given
  // point (with its verdict). 1.
  virtual int CheckPoints(FILE* f, float x, int index);

  // Replacement ratio m at the current abscissa.
  float ReplacementRatio();
  // Layer of m_Column at depth z: a depth on a boundary belongs to the layer
  // below, or with upper set to the layer above. -1 (with a message) for an
  // empty column; a depth above the surface gives layer 0 with a message.
  int Get_TuCeng_id(float z, int upper);
  // Top and bottom depth of layer i of m_Column; 0 (with a message) when there is no such layer.
  int LayerDepths(int i, float* top, float* bottom);
  // Layers of the ground surface and of the treatment bottom. 1.
  int TreatedLayerRange(int* top, int* bottom);
  // Self-weight stress pcz at depth z.
  float SelfWeightStressAt(float z);
  // Capacity fsk of the soil at depth z.
  float SoilCapacityAt(float z, int upper);
  // Depth-corrected capacity faz.
  float CorrectedCapacityAt(float z, int upper);
  // Layer boundaries within the treatment depth (m_Column must hold the column
  // under x) and the layers below the treatment. 1; 0 for an empty column.
  int CheckTreatedLayers(FILE* f, float x, int index);
  int CheckUnderlyingLayers(FILE* f, float x, int index);

  // Makes the calculation copy answer for point x at the end of the last load
  // stage (through the settlement calculation, when there is one). 1.
  int PreparePoint(float x);
  // Strength gain ftg of the calculation copy; 1 with the consolidation option off.
  float ConsolidationFactor(float x, float zneg, float p);

  CSoftSoilData* m_pItem = nullptr;
  CSoftSoilData* m_pCalcItem = nullptr;
  // Created and deleted inside WriteBearingCapacity unless the creator set one.
  CSettlementCalc* m_pSettlement = nullptr;
  TreatmentZoneRec* m_pZone = nullptr;
  int m_bUseStressRatio = 0;
  float m_fGammaR = 1.0f;
  float m_fH0 = 0;
  std::vector<float> m_aPoints;
  CSoilColumn m_Column;
  float m_fX = 0;
  int m_bComposite = 0;
  int m_nPattern = 0;
  float m_fSpacing = 1.5f;
  int m_nDiameter = 300;
  float m_fLength = 0;
  float m_fAp = 0;
  float m_fFpk = 200.0f;
  float m_fRa = 200.0f;
  float m_fN = 2.5f;
  int m_nCushion = 300;
  float m_fK1 = 1.0f, m_fLambda1 = 1.0f, m_fK2 = 1.0f, m_fLambda2 = 1.0f;

 protected:
  // Whether x lies within the checked zone's extent.
  bool InZone(float x);
  // Bearing capacity fak of layer i of m_Column (0 for no layer).
  float LayerCapacity(int i) const;
  int WriteLayerRow(FILE* f, float x, float z, float pz, float pcz, float faz, float ftg, int index);
  int WriteLayerHeader(FILE* f, int index);
  int WriteVerdict(FILE* f, bool ok, const char* indent);
  int ConsolidationOption() const;
  CSoftSoilData* CalcItem() const;
  int BaseSetup();
  // The pile zone values common to the three pile checks.
  void TakePileZone(const TreatmentZoneRec& zone, bool square);
};

class CRigidPileBearing : public CFuHeDiJi {
 public:
  int Setup() override;
  // Design capacity R = Qs/gamma + Qp/gamma (kN) of a pile of rigid zone
  // `zone` at bore hole `hole` (the first one unless perHole); the derivation
  // goes into book when one is given. 0 after the messages when gamma is 0.
  float PileCapacity(int zone, int hole, int perHole, CRTF* book);
};

class CCementSoilPileBearing : public CFuHeDiJi {
 public:
  int Setup() override;
  // Capacity Ra (kN) of a pile of cement-soil zone `zone` from the soil,
  // limited to the pile-body strength eta fcu Ap (reported when it governs).
  float PileCapacity(int zone, int hole, int perHole, CRTF* book);
};

class CGranularPileBearing : public CFuHeDiJi {
 public:
  int Setup() override;
};

class CTreatedLayerBearing : public CFuHeDiJi {
 public:
  float CapacityAt(float z, int upper) override;
  int Setup() override;
  int CheckPoints(FILE* f, float x, int index) override;
};

class CNaturalGroundBearing : public CFuHeDiJi {
 public:
  int WriteBearingCapacity(FILE* f) override;
  int Setup() override;
};

// A new check of the class for the item's first treatment (rigid piles,
// cement-soil piles, granular piles, shallow treatment, none), its item and
// calculation copy set. The caller deletes it.
CFuHeDiJi* CreateBearingCheck(CSoftSoilData* item, CSoftSoilData* calcItem);

// Abscissa (m) of the item's given bearing check point. The item stores it as a
// distance from the centre line (positive to the right), while every check
// and its rows work in section abscissas.
float GivenPointX(CSoftSoilData& item);
