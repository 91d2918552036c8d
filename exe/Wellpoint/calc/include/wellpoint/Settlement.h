// The dewatering program's settlement column and corner-point settlement.
//
// Elevations fall downwards from the column's top (0 at the ground surface,
// depths are negative elevations). Moduli are kPa, pressures kPa, lengths m,
// compressions m.
//
// The load the dewatering calculation hands over is always uniform over its
// rectangle (the drawdown's stress 10·s), so the rectangle carries one
// pressure; the stress below it follows the average coefficients of the
// uniform rectangular load at a corner (GB 50007 appendix K), superposed over
// the four sub-rectangles that meet under the evaluated point.
#pragma once

#include <vector>

namespace wellpoint {

struct SettleLayer {
  float fThick = 0;          // m
  float fGamma = 18, fGammaF = 18;  // kN/m3 (carried, not used by the settlement)
  float fEs = 0, fEs2 = 0;   // kPa
  float fCompression = 0;    // m, written by CalcLayerSettlement
  float fStressIntegral = 0; // z2·ā2 − z1·ā1 (m), written by CalcLayerSettlement
  float fSpare = 0;
};

class soil_date_xy {
 public:
  float fTop = 0;     // elevation of the top
  float fWater = -1000;  // elevation of the groundwater table
  std::vector<SettleLayer> layers;

  int Count() const { return static_cast<int>(layers.size()); }
  void free() { layers.clear(); }
  // Top and bottom elevations of layer n; 0 (both at the bottom) beyond the last.
  int Get_Z1_Z2(int n, float& z1, float& z2) const;
  float Get_Total_Thick() const;
};

// The part of src below elevation z. Boundaries within 0.00001 of z count as
// equal to it; a shortened first layer keeps at least 0.0001; below the last
// layer every layer is kept with the first reduced to 0.0001.
void get_soil_date_down(const soil_date_xy& src, soil_date_xy& out, float z);
// The part of src above elevation z; the cut layer keeps at least 0.0001.
void get_soil_date_up(const soil_date_xy& src, soil_date_xy& out, float z);

// ∫0^z α dz / b-free form: z·ā for the corner of a uniformly loaded l × b
// rectangle, at depth z below it (m).
double CornerStressIntegral(double l, double b, double z);
// The average coefficient ā itself (0.25 at z = 0).
double CornerAverageCoefficient(double l, double b, double z);

class CAL_TXDEFO {
 public:
  // With it set the compression-depth step is 1.0 m for every side above 8 m.
  int m_bIncrementFlag = 0;

  // Summed compression (m) of the column's layers at (X0, Y0), measured from
  // the centre of the B × L rectangle carrying p (kPa). B or L not above
  // 0.00001: "沉降计算时尺寸错误 !" (201), 0. A modulus not above 0.00001:
  // "地基土的压缩模量错误 !" (301), stops.
  float CalcLayerSettlement(soil_date_xy& col, float B, float L, float p, float X0, float Y0);
  // Compression-layer depth below the column's top, by the ratio rule; minus
  // the column's thickness when no step stops.
  float CalcCompressionDepth(soil_date_xy& col, float B, float L, float p, float X0, float Y0, float ratio);

  int m_bStopped = 0;
  float m_fStep = 0, m_fLastIncrement = 0, m_fLastS = 0, m_fPrevS = 0, m_fShare = 0;
};

}  // namespace wellpoint
