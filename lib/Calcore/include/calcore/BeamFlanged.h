// Flanged (I/T) beam by the 2002 code. The 1989 flanged beam it builds on
// (PJ_BEAM_I_OLD, with the flange fields and the section shape) is declared
// with the edition base; this class adds the 2002 forms of its set-up and of
// the four design operations on top of the 2002 rectangular beam.
//
// The class is compiled by the libraries that use it: keep the order of the
// virtual operations (it adds none) and add no field.
#pragma once

#include "calcore/BeamRect.h"

class PJ_BEAM_I_2002 : public PJ_BEAM_2002 {
 public:
  PJ_BEAM_I_2002();
  PJ_BEAM_I_2002(const PJ_BEAM_I_2002&) = default;
  PJ_BEAM_I_2002& operator=(const PJ_BEAM_I_2002&) = default;

  // The minimum messages include the four torsion ones, as in the 1989
  // flanged beam.
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Bent_SJ() override;
  ~PJ_BEAM_I_2002() override = default;

  using PJ_BEAM_2002::set_value;
  // Forces, web b x h, lower flange bf x hf, upper flange bf1 x hf1, position
  // (1 mid-span, 0 beam end), zeta, seismic combination.
  void set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1,
                 int bSpan, float zeta, int bKangZhen);
  void Bent_DJ();
  void Sheer();
  void Sheer_Twist();
};

// Depth of the compression zone of a flanged section whose zone reaches into
// the lower flange, for the moment Mr left to the web and the lower flange;
// f is the stress-block strength of the edition (fcm, or alpha1*fc).
float XiaYiYuan_X(const PJ_BEAM_I_OLD& beam, float Mr, float f);
