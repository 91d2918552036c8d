// The ground of one treatment item: the soil layers as entered (input layers)
// and the layers the calculations run on (calculation layers), the groundwater
// depth, the compressed-zone depth, the settlement coefficient and the settings
// of the bearing-capacity correction. Depths run downwards from the ground
// surface in m; moduli MPa; bearing capacities and stresses kPa.
#pragma once

#include <array>
#include <cstdio>

#include "mfc/cstring.h"

class CTreatItem;
class CBase_SGT;

struct CTreatSoilLayer {
  int m_nType = 1;           // soil type, index into G_strTuLeiXing
  float m_fThick = 4.0f;     // m
  float m_fGama = 18.0f;     // natural unit weight, kN/m3
  float m_fGamaSat = 19.0f;  // saturated unit weight, kN/m3
  float m_fC = 10.0f;        // kPa
  float m_fPhi = 15.0f;      // degrees
  float m_fEs = 7.0f;        // compression modulus of the natural soil, MPa
  float m_fQsi = 120.0f;     // pile side resistance, kPa
  float m_fQp = 200.0f;      // pile tip resistance, kPa
  float m_fFak = 100.0f;     // bearing capacity of the natural soil, kPa
  float m_fEsp = 7.0f;       // compression modulus of the treated ground, MPa
  float m_fEtaB = 0.0f;      // width correction coefficient
  float m_fEtaD = 1.0f;      // depth correction coefficient
  int m_nSource = 0;         // calculation layer: the input layer it was made from
};

extern const char* const G_strTuLeiXing[20];

class CTreatSoilLayers {
 public:
  // At most 50 input layers; one split layer makes 51 calculation layers, and
  // the composite sets of the methods cut two more: every table has room for them.
  static constexpr int kMaxInput = 50;
  static constexpr int kMaxCalc = kMaxInput + 1;
  static constexpr int kRecords = kMaxCalc + 2;

  CTreatSoilLayers();

  int LoadData(FILE* fp);
  int SaveData(FILE* fp);

  int Get_TuCeng_id(float z, int upper) const;
  int GetLayerDepths(int n, float& top, float& bottom) const;
  float GetSelfWeightStress(float z1, float z2, int total) const;
  float GetCorrectedBearing(float b, float d, int upper) const;
  float GetDiffusionAngle(int n) const;
  static float LookupDiffusionAngle(float z, float b, float es1, float es2);
  static int DiffusionAngleTable(float es1, float es2, float& theta25, float& theta50);
  int IsAboveWater(int n) const;
  int IsInputLayerAboveWater(int n) const;
  int WriteReport(FILE* fp) const;
  // The input layers on a section between xl and xr (m), drawn at
  // (x0 + s x, y0 - s depth), down to the item's drawing depth.
  int DrawLayers(CBase_SGT& d, float xl, float xr, float s, int layersOnly, float x0, float y0) const;
  int Check() const;
  int RemoveThinLayers();
  int RemoveLayer(int n);
  float GetTotalThickness() const;

  CTreatItem* m_pItem = nullptr;
  int m_nCalcLayers = 5;
  float m_fWaterDepth = 50.0f;
  float m_fCompressDepth = 40.0f;
  float m_fPsiS = 0.4f;
  int m_nBearingFormula = 0;
  std::array<CTreatSoilLayer, kRecords> m_CalcLayers;
  int m_nLayers = 4;
  std::array<CTreatSoilLayer, kRecords> m_Layers;
  float m_fB0 = 3.0f;
  float m_fD0 = 0.5f;
  float m_fGroundElev = 0.0f;
};
