// The sluice item "水闸": a gate of n equal openings on a broad-crested weir
// without or with a sill or on a WES practical weir, flat or radial, in free or
// submerged outflow; its data, its item file (*.WQC, the current version and
// the older one), the derived heads and the classification of the flow.
#pragma once

#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/varstore.h"

class CRTF;

class CShuiZhaVOVData : public CJsBaseData {
 public:
  CShuiZhaVOVData() = default;
  CShuiZhaVOVData(const CShuiZhaVOVData&) = default;
  CShuiZhaVOVData& operator=(const CShuiZhaVOVData&) = default;

  // 0 for a missing or foreign file (the item then unchanged).
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;

  // The derived heads, then the flow state at the item's opening and the
  // submergence degree.
  int IniData();
  // Weir flow above the criterion e/H, orifice flow at or below it.
  int PanDuanLiuType(float e);
  int PanDuanYMDType();
  // 1 when the data may be calculated, 0 after the first failed check.
  int CheckData();

  CVarStore m_store[5];
  CRTF* m_pRTF = nullptr;
  int m_nCrest = 0;   // 0 broad-crested without sill, 1 with sill, 2 WES weir
  int m_nGate = 0;    // 0 flat, 1 radial
  int m_nTarget = 0;  // 0 discharge, 1 total clear width, 2 gate opening
  int m_nOutflow = 1;
  int m_nOpenings = 1;
  float m_fFlowCriterion = 0.65f;
  float m_fHighCriterion = 0.9f;
  float m_fUpLevel = 96.0f;
  float m_fDownLevel = 95.0f;
  float m_fUpBottom = 92.0f;
  float m_fDownBottom = 91.0f;
  float m_fCrest = 93.0f;
  float m_fApproachHead = 0.5f;
  int m_nFlowState = 0;   // 0 weir, 1 orifice
  int m_nSubmergence = 0;  // 0 general, 1 high
  float m_fH = 0;
  float m_fH0 = 0;
  float m_fhs = 0;
  float m_fz = 0;
  float m_fP1 = 0;
  float m_fP2 = 0;
  float m_fQ = 100.0f;
  float m_fb = 10.0f;
  float m_fe = 1.0f;
  float m_fB0 = 0;
  int m_nMuMode = 1;
  float m_fMu = 1.0f;
  int m_nSigmaMode = 1;
  float m_fSigma = 0.9f;
  int m_nEpsMode = 1;
  float m_fEps = 1.0f;
  float m_fEpsAbutment = 1.0f;
  float m_fEpsPier = 1.0f;
  int m_nCpMode = 1;
  float m_fCp = 1.0f;
  float m_fPhi = 0.95f;
  int m_nInletEdge = 0;
  float m_fbs = 10.0f;
  float m_fbb = 0.5f;
  float m_fdz = 0.8f;
  float m_fBankDistance = 1.0f;
  float m_fr = 0.2f;
  float m_fL = 2.0f;
  float m_fR = 5.0f;
  float m_fc = 2.0f;
  float m_fk = 0.19f;
  int m_nSharpEdge = 0;
  float m_fThetaEdge = 60.0f;
  float m_fReserved1 = 0.1f;
  float m_fAlphaLip = 60.0f;
  float m_fAbutmentR = 5.0f;
  int m_nAbutmentKind = 0;
  float m_fHd = 2.0f;
  int m_nPierShape = 2;
  float m_fReserved2 = 1.0f;
  float m_fReserved3 = 0;
  float m_fReserved4 = 0;

 private:
  int LoadBody(FILE* fp, bool current);
};
