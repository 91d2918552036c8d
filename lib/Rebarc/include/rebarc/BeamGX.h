// The rectangular beam design facade of the product line: the building-code
// facade PJ_BEAM, and under the 2004 highway code (G_guifan 2004 when the facade
// is built) a JTG D62-2004 design object whose results are copied into the same
// fields, so callers read A_s, A_s', Av/s and the limit flags whichever code is
// in force. Each operation reads G_guifan when it is called. Units: N, N*mm, mm.
//
// Calling order: construct; Ini once; per section set_value, Bent_DJ or
// Bent_SJ, Sheer, if_CJCX / Out_CJCX.
#pragma once

#include "calcore/BeamFrontEnd.h"
#include "rebarc/HighwayBeam.h"

class PJ_BEAM_GX : public PJ_BEAM {
 public:
  PJ_BEAM_GX();
  PJ_BEAM_GX(const PJ_BEAM_GX&) = default;
  PJ_BEAM_GX& operator=(const PJ_BEAM_GX&) = default;
  ~PJ_BEAM_GX() override;

  using PJ_BEAM::Ini;
  using PJ_BEAM::set_value;
  void Re_Ini() override;
  void Bent_DJ() override;
  void Bent_SJ() override;
  void Sheer() override;
  void Sheer_Twist() override;
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;

  // Copies the results of a 2004 object into the facade's fields and stores.
  virtual void CopyResult_GL2004(PJ_BEAM_GongLu2004* p);
  // Materials, seismic grade (building codes only), covers a_s and a_s' (mm), beam type.
  virtual void Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                   BEAM_TYPE nBeamType);
  // Forces N*mm and N, section mm; the last three go to the building code only.
  virtual void set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen);

  // The 2004 object, null unless the facade was built under G_guifan 2004.
  PJ_BEAM_GongLu2004* Highway() const { return m_pGL2004.get(); }

 protected:
  BeamEditionPtr<PJ_BEAM_GongLu2004> m_pGL2004;

 private:
  // The 2004 object when G_guifan is 2004 now, else null.
  PJ_BEAM_GongLu2004* InForce() const;
};
