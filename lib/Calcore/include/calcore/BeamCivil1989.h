// Beams of civil air-defence structures by the 1989 code: the same design as
// PJ_BEAM_RF_2002 on the 1989 rectangular beam. No program creates it; it is
// kept for designs checked against the older edition.
#pragma once

#include "calcore/BeamBase.h"

class PJ_BEAM_RF_OLD : public PJ_BEAM_OLD {
 public:
  PJ_BEAM_RF_OLD();
  PJ_BEAM_RF_OLD(const PJ_BEAM_RF_OLD&) = default;
  PJ_BEAM_RF_OLD& operator=(const PJ_BEAM_RF_OLD&) = default;

  void default_min_PJ() override;
  void default_max_PJ() override;
  // Seismic combinations are ignored; the position is kept as given.
  void set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen) override;
  void Bent_SJ() override;
  ~PJ_BEAM_RF_OLD() override = default;

  // Set-up of a beam: h in mm, span l in m; factor and span reduction act on
  // fc, which the 1989 shear designs read. reduce: strengths times 0.85.
  void Ini_Liang(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                 BEAM_TYPE nBeamType, float h, float l, float factor, int reduce);
  // Set-up of a wall or slab strip: no span reduction.
  void Ini_QiangBan(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                    BEAM_TYPE nBeamType, float factor, int reduce);

  int m_bEndSection;     // both set-ups set it; set_value follows the position
  float m_fShearFactor;  // factor on fc for the shear designs
  float m_fFtkD;         // ftk with the dynamic factor and the reduction
  float m_fFcD;          // dynamic fc before the reduction (stirrup minimum), N/mm2
};
