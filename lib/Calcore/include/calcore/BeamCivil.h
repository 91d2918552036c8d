// Beams of civil air-defence structures by the 2002 code: the design
// strengths are raised by dynamic factors, seismic rules do not apply, the
// concrete's shear strength is reduced for slender spans, and the ratio
// limits are the civil-defence ones. PJ_BEAM_RF_2002 is the rectangular beam
// (and wall or slab strip), PJ_BEAM_I_RF the flanged one, PJ_BEAM_RF_MKQ a
// member designed either as a beam or, when short for its load, as a bracket.
//
// The classes are compiled by the libraries that use them: keep the field and
// virtual order.
#pragma once

#include "calcore/BeamFlanged.h"

class PJ_BEAM_RF_2002 : public PJ_BEAM_2002 {
 public:
  PJ_BEAM_RF_2002();
  PJ_BEAM_RF_2002(const PJ_BEAM_RF_2002&) = default;
  PJ_BEAM_RF_2002& operator=(const PJ_BEAM_RF_2002&) = default;

  void default_min_PJ() override;
  void default_max_PJ() override;
  // Seismic combinations are ignored; the position is kept as given.
  void set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen) override;
  void Bent_SJ() override;
  ~PJ_BEAM_RF_2002() override = default;

  // Set-up of a beam: h in mm, span l in m, factor on the concrete shear
  // strengths (0.8 for beam sections), reduce: concrete strengths times 0.9.
  // The seismic grade is ignored.
  void Ini_Liang(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                 BEAM_TYPE nBeamType, float h, float l, float factor, int reduce);
  // Set-up of a wall or slab strip: no span reduction of the shear strength.
  void Ini_QiangBan(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                    BEAM_TYPE nBeamType, float factor, int reduce);
  // Maximum tension ratio by concrete and bar grade, into both maxima.
  void RF_SJ_max_PJ();
  // The 2002 shear designs with the civil-defence concrete strength.
  void Sheer();
  void Sheer_Twist();

  int m_bEndSection;      // 1 at a beam end (position 0)
  float m_fSpanL;         // span l, m
  float m_fShearFactor;   // factor on the concrete shear strengths
  int m_bReduceConcrete;  // concrete strengths times 0.9
  float m_fFtkD;          // ftk with the same factors as the design strengths
  float m_fFcV;           // concrete strength of the shear designs in place of fc
};

class PJ_BEAM_I_RF : public PJ_BEAM_I_2002 {
 public:
  PJ_BEAM_I_RF();
  PJ_BEAM_I_RF(const PJ_BEAM_I_RF&) = default;
  PJ_BEAM_I_RF& operator=(const PJ_BEAM_I_RF&) = default;

  void default_min_PJ() override;
  void default_max_PJ() override;
  ~PJ_BEAM_I_RF() override = default;

  // As the rectangular beam's; span and reduction act within the call only.
  void Ini_Liang(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                 BEAM_TYPE nBeamType, float h, float l, float factor, int reduce);
  void RF_SJ_max_PJ();
  using PJ_BEAM_I_2002::set_value;
  void set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1, int bSpan,
                 float zeta, int bKangZhen);

  int m_bEndSection;
  float m_fSpanL;
  float m_fShearFactor;
  int m_bReduceConcrete;
  float m_fFtkD;
  float m_fFcV;
};

class PJ_BEAM_RF_MKQ : public PJ_BEAM_RF_2002 {
 public:
  PJ_BEAM_RF_MKQ();
  PJ_BEAM_RF_MKQ(const PJ_BEAM_RF_MKQ&) = default;
  PJ_BEAM_RF_MKQ& operator=(const PJ_BEAM_RF_MKQ&) = default;
  ~PJ_BEAM_RF_MKQ() override = default;

  // Bending (tension tie of a bracket) into m_fAs; stirrups into m_fAv.
  void Bent_DJ();
  void Sheer();

  int m_nMkqMode;   // 0: bracket when M/(V*h0) <= 1, else beam; 1: bracket; other: beam
  float m_fMkqH;    // horizontal force on the bracket, N
  float m_fMkqA;    // lever arm of the vertical force, mm
  float m_fMkqN;    // force whose stress on m_fMkqAl decides the minimum tie (mode 1)
  float m_fMkqAl;   // the area it acts on
};
