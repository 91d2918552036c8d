// The dewatering program's settlement column, in the form the item builds it,
// and its way into the shared settlement routines: the columns are cut by the
// dewatering rule (near boundaries are the boundary, a cut layer keeps some
// thickness, nothing is refused below the last layer) and the load the
// drawdown hands over is always uniform over its rectangle (10·s).
//
// Elevations fall downwards from the column's top (0 at the ground surface,
// depths are negative elevations). Moduli are kPa, pressures kPa, lengths m,
// compressions m.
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
  float Get_Total_Thick() const;
};

// The part of src below elevation z, and the part above it.
void get_soil_date_down(const soil_date_xy& src, soil_date_xy& out, float z);
void get_soil_date_up(const soil_date_xy& src, soil_date_xy& out, float z);

// The average corner coefficient ā of a uniformly loaded l × b rectangle
// down to depth z below it (0.25 at z = 0).
double CornerAverageCoefficient(double l, double b, double z);

class CAL_TXDEFO {
 public:
  // With it set the compression-depth step is 1.0 m for every side above 8 m.
  int m_bIncrementFlag = 0;

  // Summed compression (m) of the column's layers at (X0, Y0), measured from
  // the centre of the B × L rectangle carrying p (kPa); each layer's record
  // gets its compression and its coefficient integral.
  float CalcLayerSettlement(soil_date_xy& col, float B, float L, float p, float X0, float Y0);
  // Compression-layer depth below the column's top, by the ratio rule; minus
  // the column's thickness when no step stops.
  float CalcCompressionDepth(soil_date_xy& col, float B, float L, float p, float X0, float Y0, float ratio);

  int m_bStopped = 0;
  float m_fStep = 0, m_fLastIncrement = 0, m_fLastS = 0, m_fPrevS = 0, m_fShare = 0;
};

}  // namespace wellpoint
