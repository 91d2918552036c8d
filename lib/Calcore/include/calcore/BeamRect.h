// Rectangular beam by the 2002 code: bending with tension bars only and with
// compression bars, shear, shear with torsion. Besides its results and
// message slots it writes a numbered calculation book into G_vsNewJss (keys
// "WAN", "WAN_PJLV", "JIAN", "JIANNIU") and summary variables into its stores.
// It is also the base of the 2002 flanged and civil-defence beams.
#pragma once

#include <cstdio>

#include "calcore/BeamCheck.h"

class PJ_BEAM_2002 : public LCHZLJS_2002 {
 public:
  PJ_BEAM_2002();
  PJ_BEAM_2002(const PJ_BEAM_2002&) = default;
  PJ_BEAM_2002& operator=(const PJ_BEAM_2002&) = default;

  // The design messages of the edition base, not the check's.
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Re_Ini() override;
  void set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen) override;
  void Bent_SJ() override;
  ~PJ_BEAM_2002() override = default;
  // New slot behind Ini(LCZL_STRUCT*): the set-up the front ends call.
  using LCHZLJS_2002::Ini;
  virtual void Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                   BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ);

  void Bent_DJ();
  void Sheer();
  void Sheer_Twist();

  float m_fVcSlab;  // concrete shear capacity of a slab-type member, kN (0 otherwise)
};

// Name of the 2002 concrete code as the calculation book cites it.
const char* BeamCodeName2002();
