// The simple planar sliding item: one planar structural plane from the toe, an
// optional vertical tension crack with water, external loads, seismic action
// and anchors. Safety factor, back-calculated strength, anchor design, rock
// pressure on a retaining structure and safety-factor curves.
#pragma once

#include "planar_base.h"

class CRockPlaneItem : public CPlanarRockBase {
 public:
  CRockPlaneItem();
  CRockPlaneItem(const CRockPlaneItem&) = default;
  CRockPlaneItem& operator=(const CRockPlaneItem&) = default;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;

  int IsNotAnchorDesign() const override;
  int UsesAnchors() const override { return 1; }
  float GetSlipExitX() override;
  float GetAnchorInnerLength(int anchor) override;
  void DrawUnits(CBase_SGT* canvas) override;
  void DrawWater(CBase_SGT* canvas) override;
  void DrawLoads(CBase_SGT* canvas, float right) override;

  int WriteConditions(FILE* book) const;

  // Sliding block.
  int GetSlidingGeometry(float& x1, float& y1, float& x2, float& y2);
  void GetCrackWaterForces(float& V, float& U);
  float GetSafetyFactor(FILE* book);
  int CalcPlanarSliding(FILE* book);
  float GetOutcropDistance();
  int CheckTwoStepSlope();
  int CheckInput();
  int Report(FILE* book);

  // Rock pressure.
  double ActivePressure631(FILE* book);
  double ActivePressure631Seismic(FILE* book);
  double TwoStepActivePressure(FILE* book);
  int CalcStaticPressure(FILE* book);
  int CalcActivePressure631(FILE* book);
  int CalcActivePressure632(FILE* book);
  int CalcTwoStepPressure(FILE* book);

  // Anchor design and curves.
  int DesignAnchors(float P, FILE* book);
  int CalcCrackWaterCurve(FILE* book);
  int CalcSlopeAngleCurve(FILE* book);
  int CalcSlopeHeightCurve(FILE* book);

  float SeismicCoefficient() const { return m_bSeismic ? m_fSeisImportance * m_fSeisAccel * m_fSeisFactor : 0.0f; }

 public:
  int m_nLeTarget = 0;        // limit-equilibrium target (method 0)
  int m_nPressureTarget = 0;  // rock-pressure target (methods 1 to 4)
  int m_nMethod = 0;
  int m_bTwoStepOffer = 0;
  float m_fDesignK = 1.0f;
  float m_fTheta = 30.0f;
  float m_fC = 48.6f;
  float m_fPhi = 30.0f;
  int m_bCrack = 1;
  int m_bCrackWater = 1;
  float m_fCrackDistance = 8.8f;
  float m_fCrackWaterDepth = 7.6f;
  float m_fPx = 0;
  float m_fPy = 0;
  float m_fPoisson = 0.25f;
  float m_fGamma = 25.6f;
  float m_fStaticFactor = 1.0f;
  int m_nWeightMethod = 0;  // 0 oblique line, 1 horizontal line
  float m_fLineAngle = 30.0f;
  float m_fLineDistance = 30.5f;
  float m_fQ = 100.0f;
  float m_fWallDelta = 3.0f;
  float m_fWallAlpha = 90.0f;

 private:
  struct BlockForces {
    int kind = -1;
    float x1 = 0, y1 = 0, L = 0, W = 0, Q = 0, V = 0, U = 0, T = 0, N = 0, R = 0, K = 999;
    float anchor[kMaxAnchors] = {};
  };
  BlockForces Forces();
  // The horizontal pressure E against the given anchors, or the anchors designed for it.
  int HorizontalAnchorage(double E, FILE* fp);
  int Target() const { return m_nMethod == 0 ? m_nLeTarget : m_nPressureTarget; }
  // The dip the calculation works with; the book and the sketch show this one.
  float UsedDip() const { return m_bThetaAdjusted ? m_fCheckedTheta : m_fTheta; }
  int DrawCurve(int n, const float* ks, const float* xs, float kTop, float xLow, float xHigh, const char* label);
  CString VariantPath(char kind, int number) const;
  float m_fCheckedTheta = 30.0f;  // the dip the calculation uses (the input may be adjusted for a method)
  bool m_bThetaAdjusted = false;
};

inline constexpr const char kPlaneTag[] = "CRAGWEDGE_SP_GJ_V10";
