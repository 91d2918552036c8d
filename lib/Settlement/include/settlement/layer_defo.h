// Settlements of a layered soil column by the layer-wise summation method.
//
// The additional stress is Boussinesq's (point load) or the corner-point
// method's average coefficients of a uniform and a linearly varying load on a
// rectangle; each layer compresses by its stress integral over its modulus.
// Two pressures act in every sum: pEs with the layer's Es and pE2 with its
// second modulus E' (Es where the second modulus is not above 0.00001).
// A modulus not above 0.00001 gives "地基土的压缩模量错误 !" (301) and 0 once
// JS_ERROR_CODE is set; routines return 0 when JS_ERROR_CODE is set by an
// integration. The integrands take their parameters from process-wide state:
// one calculation at a time.
#pragma once

#include "settlement/soil_set.h"

namespace settlement {

// The routines sum over the foundation programs' soil layer set.
using soilset::CutRule;
using soilset::soil_date_xy;
using soilset::soil_layer_xy;

class CAL_LAYERDEFO {
 public:
  virtual ~CAL_LAYERDEFO() = default;

  // Vertical stress of a unit point load at (xL, yL), integrated over depth
  // from 0 to z under (xP, yP); 0 for |z| < 1e-10 or a distance below 1e-10.
  float PointLoadStressIntegral(float xL, float yL, float xP, float yP, float z);
  float PointLoadSettlement(float pEs, float pE2, soil_date_xy* layers, float xL, float yL, float xP, float yP);
  // Under a corner of a uniformly loaded c x d rectangle.
  float UniformCornerSettlement(float pEs, float pE2, soil_date_xy* layers, float c, float d);
  // At (xP, yP) under a uniformly loaded a x b rectangle centred at (xC, yC).
  float UniformRectSettlement(float pEs, float pE2, soil_date_xy* layers, float xP, float yP, float a, float b,
                              float xC, float yC);
  // Under the zero corner of a c x d rectangle whose load rises from 0 to pEs along the side d.
  float TriangleCornerSettlement(float pEs, float pE2, soil_date_xy* layers, float c, float d);
  // Under a corner of an s1 x s2 rectangle with loads G[0] at that corner,
  // G[1] across s1 and G[3] across s2 (G[2] is not used).
  float LinearCornerSettlement(soil_date_xy* layers, float s1, float s2, const float G[4], float pE2);
  // At (dX, dY) from the centre of an a x b rectangle loaded P[0] at (0, 0),
  // P[1] at (a, 0), P[3] at (0, b), linear in between. Leaves each layer's
  // compression (in e) and stress-coefficient integral (in w) in its record. a or b not
  // above 0.00001: "沉降计算时尺寸错误 !" (201) and 0.
  float CalcLayerSettlement(soil_date_xy* layers, float a, float b, const float P[4], float pE2, float dX, float dY);
  // Depth below the column's top of the compression layer: the first step
  // (from the second on) whose settlement increment is no more than ratio of
  // the settlement above; minus the column's thickness when none is.
  float CalcCompressionDepth(soil_date_xy* layers, float a, float b, const float P[4], float pE2, float dX, float dY,
                             float ratio);

  // The depth step of the compression-layer search for a smaller side B.
  static float CompressionDepthStep(float B, bool wideStepsOfOneMetre = false);

  // Set by the search: whether it stopped, its step, the last increment, the
  // last two settlements and the increment's share of the last settlement.
  int m_bFound = 0;
  float m_fStep = 0;
  float m_fLastIncrement = 0;
  float m_fLastSettlement = 0;
  float m_fPrevSettlement = 0;
  float m_fIncrementShare = 0;
  // With it set the search steps 1.0 m for every smaller side above 8 m.
  bool m_bWideStepsOfOneMetre = false;
  // How the search cuts the column at each step.
  CutRule m_cutRule = CutRule::Standard;

 private:
  // The per-layer sums with a sign and a load share for the layer records.
  float CornerSum(float pEs, float pE2, soil_date_xy* layers, float c, float d, bool triangle);
  float m_fRecordSign = 0;   // 0: the layer records are not written
  float m_fRecordRef = 1;    // pressure that turns a stress integral into a coefficient integral
};

}  // namespace settlement
