/*
 * Computes soil compression for the dewatering calculation by handing the work to the settlement
 * library. A wellpoint soil column is copied into the library's column type, the library cuts it
 * or sums its settlement, and the wanted results are copied back. Each call makes its own copy and
 * its own library calculator, so between calls only the fields of the caller's CAL_TXDEFO persist.
 */
#include "wellpoint/Settlement.h"

#include "settlement/edge_defo.h"

namespace wellpoint {

namespace {

settlement::soil_date_xy Shared(const soil_date_xy& col) {
  settlement::soil_date_xy out;
  out.Prepare_Memery(col.Count());
  out.top = col.fTop;
  out.water = col.fWater;
  for (int i = 0; i < col.Count(); ++i) {
    const SettleLayer& l = col.layers[i];
    // The values are matched by position, so a member moved in either layer type must be moved
    // here and in Own too.
    out[i] = {l.fThick, l.fGamma, l.fGammaF, l.fEs, l.fEs2, l.fCompression, l.fStressIntegral, l.fSpare};
  }
  return out;
}

soil_date_xy Own(const settlement::soil_date_xy& col) {
  soil_date_xy out;
  out.fTop = col.top;
  out.fWater = col.water;
  for (int i = 0; i < col.num; ++i) {
    const settlement::soil_layer_date& l = col[i];
    out.layers.push_back({l.thick, l.gama, l.gama_f, l.Es, l.E2, l.compression, l.integral, l.reserved});
  }
  return out;
}

// The drawdown's load is the same at every corner; its second pressure is nil.
constexpr float kNoSecondPressure = 0;

}  // namespace

float soil_date_xy::Get_Total_Thick() const { return Shared(*this).Get_Total_Thick(); }

void get_soil_date_down(const soil_date_xy& src, soil_date_xy& out, float z) {
  settlement::soil_date_xy part;
  settlement::get_soil_date_down(Shared(src), part, z, settlement::CutRule::Dewatering);
  // out is assigned only after the cut, which worked on a copy, so src and out may be the same
  // column.
  out = Own(part);
}

void get_soil_date_up(const soil_date_xy& src, soil_date_xy& out, float z) {
  settlement::soil_date_xy part;
  settlement::get_soil_date_up(Shared(src), part, z, settlement::CutRule::Dewatering);
  out = Own(part);
}

double CornerAverageCoefficient(double l, double b, double z) {
  // The limit under the loaded corner at the surface; returning here also keeps a zero z out of
  // the division below.
  if (z <= 0) return 0.25;
  // One layer of unit modulus under a unit load: its compression is ∫α dz.
  settlement::soil_date_xy col;
  col.Prepare_Memery(1);
  col[0].thick = static_cast<float>(z);
  col[0].Es = col[0].E2 = 1;
  settlement::CAL_TXDEFO tx;
  return tx.UniformCornerSettlement(1, kNoSecondPressure, &col, static_cast<float>(l), static_cast<float>(b)) / z;
}

float CAL_TXDEFO::CalcLayerSettlement(soil_date_xy& col, float B, float L, float p, float X0, float Y0) {
  settlement::soil_date_xy shared = Shared(col);
  const float P[4] = {p, p, p, p};
  settlement::CAL_TXDEFO tx;
  const float s = tx.CalcLayerSettlement(&shared, B, L, P, kNoSecondPressure, X0, Y0);
  // Only the two results go back; thickness, weights and moduli in col stay as given.
  for (int i = 0; i < col.Count(); ++i) {
    col.layers[i].fCompression = shared[i].compression;
    col.layers[i].fStressIntegral = shared[i].integral;
  }
  return s;
}

float CAL_TXDEFO::CalcCompressionDepth(soil_date_xy& col, float B, float L, float p, float X0, float Y0,
                                       float ratio) {
  settlement::soil_date_xy shared = Shared(col);
  const float P[4] = {p, p, p, p};
  settlement::CAL_TXDEFO tx;
  // Both settings steer the search, so they must be set before the call.
  tx.m_bWideStepsOfOneMetre = m_bIncrementFlag != 0;
  tx.m_cutRule = settlement::CutRule::Dewatering;
  const float z = tx.CalcCompressionDepth(&shared, B, L, P, kNoSecondPressure, X0, Y0, ratio);
  // The search state goes to the members, while col itself gets no results.
  m_bStopped = tx.m_bFound;
  m_fStep = tx.m_fStep;
  m_fLastIncrement = tx.m_fLastIncrement;
  m_fLastS = tx.m_fLastSettlement;
  m_fPrevS = tx.m_fPrevSettlement;
  m_fShare = tx.m_fIncrementShare;
  return z;
}

}  // namespace wellpoint
