// Beams by the two hydraulic-structure concrete codes: the 1996 edition
// (G_guifan 96; forces times the structural coefficient gamma_d = 1.2 and,
// in a seismic combination, 0.85) and the 2008 edition (G_guifan 2008; forces
// times the safety factor K of the structure grade).
//
//   LCHZLJS_SG, LCHZLJS_SG2008          load-capacity check of chosen bars,
//                                        and the ratio limits of the edition
//   PJ_BEAM_SG, PJ_BEAM_SG2008          rectangular beam design
//   PJ_BEAM_I_SG, PJ_BEAM_I_SG2008      T, inverted-T and I beam design
//
// The edition factor enters the design forces once, in set_value; m_fM0,
// m_fV0 and m_fT0 keep the forces as given. None of these classes writes
// calculation-book lines: their book is the set of report variables.
//
// The front ends compile these declarations and read the factor members
// directly behind the check block: keep the field and virtual order.
#pragma once

#include <cstdio>

#include "calcore/BeamCheck.h"

// ---------------------------------------------------------------- checks

// Check by the 1996 code. Within the check m_fAv is the area of one stirrup
// set (all legs) at the spacing m_nGuJinJianJu; the capacities are left in
// m_fM (Mu, N*mm) and m_fV (Vu, N), already divided by gamma_d (and by the
// seismic factor). A capacity routine may lower m_fAs to the effective bars.
class LCHZLJS_SG : public LCHZLJS_OLD {
 public:
  LCHZLJS_SG();
  LCHZLJS_SG(const LCHZLJS_SG&) = default;
  LCHZLJS_SG& operator=(const LCHZLJS_SG&) = default;

  void Re_Ini() override;
  void default_min_PJ() override;
  void default_max_PJ() override;
  ~LCHZLJS_SG() override;
  // New slot behind the destructor.
  using PJ_BEAM_OLD::Ini;
  virtual void Ini(LCZL_STRUCT* record);

  void Bent_Jx();
  void Shear_Jx();
  void Bent_Gzx();
  void Shear_Gzx();

  float m_fGamaD;  // structural coefficient gamma_d, 1.2
  float m_fPsi;    // seismic factor (printed as gamma_RE): 1.0, or 0.85 in a seismic combination
};

// Check by the 2008 code: the capacities carry no factor (the design side
// multiplies the forces by K).
class LCHZLJS_SG2008 : public LCHZLJS_OLD {
 public:
  LCHZLJS_SG2008();
  LCHZLJS_SG2008(const LCHZLJS_SG2008&) = default;
  LCHZLJS_SG2008& operator=(const LCHZLJS_SG2008&) = default;

  void Re_Ini() override;
  void default_min_PJ() override;
  void default_max_PJ() override;
  ~LCHZLJS_SG2008() override;
  using PJ_BEAM_OLD::Ini;
  virtual void Ini(LCZL_STRUCT* record);

  void Bent_Jx();
  void Shear_Jx();
  void Bent_Gzx();
  void Shear_Gzx();

  float m_fSG2008A;  // in the place of gamma_d; nothing sets or reads it (0)
  float m_fK;        // safety factor K (set by the design set_value)
};

// ---------------------------------------------------------------- rectangular beams

class PJ_BEAM_SG : public LCHZLJS_SG {
 public:
  PJ_BEAM_SG();
  PJ_BEAM_SG(const PJ_BEAM_SG&) = default;
  PJ_BEAM_SG& operator=(const PJ_BEAM_SG&) = default;

  // The design messages (slots of m_bMsg), not the check's.
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Re_Ini() override;
  // Forces in N*mm and N (signs dropped, then times gamma_RE * gamma_d),
  // section, position (nonzero: mid-span), zeta, seismic combination.
  void set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen) override;
  void Bent_SJ() override;
  ~PJ_BEAM_SG() override;
  // New slot behind Ini(LCZL_STRUCT*): the set-up the front ends call.
  using LCHZLJS_SG::Ini;
  virtual void Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                   BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ);

  void Bent_DJ();
  void Sheer();
  void Sheer_Twist();
};

class PJ_BEAM_SG2008 : public LCHZLJS_SG2008 {
 public:
  PJ_BEAM_SG2008();
  PJ_BEAM_SG2008(const PJ_BEAM_SG2008&) = default;
  PJ_BEAM_SG2008& operator=(const PJ_BEAM_SG2008&) = default;

  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Re_Ini() override;
  void Bent_SJ() override;
  ~PJ_BEAM_SG2008() override;
  using LCHZLJS_SG2008::Ini;
  virtual void Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                   BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ);
  // The set-up of this edition: the eight values of the 1996 set_value and
  // the grade of the hydraulic structure (1 ... 5), which selects K. The
  // eight-argument form inherited from the edition base is not this code's.
  using PJ_BEAM_OLD::set_value;
  virtual void set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen,
                         int nGrade);

  void Bent_DJ();
  void Sheer();
  void Sheer_Twist();
};

// K of the 2008 code: structure grade 1 -> 1.35 (1.15 in a seismic
// combination), 2 and 3 -> 1.20 (1.00), 4 and 5 -> 1.15 (1.00), else 1.00.
float HydroSafetyFactor2008(int nGrade, int bKangZhen);

// ---------------------------------------------------------------- flanged beams

// Web b x h, lower (tension-side) flange bfXia x hfXia, upper (compression)
// flange bfShang x hfShang. Results as in PJ_BEAM_I_OLD: Ast1..Avt3 and Asv
// of the shear-torsion design per part (lower flange, web, upper flange),
// totals in m_fAst and m_fAst1. Sheer_Twist cuts flanges wider than
// b + 6 hf back in the members themselves, until the next set_value.
class PJ_BEAM_I_SG : public PJ_BEAM_SG {
 public:
  PJ_BEAM_I_SG();
  PJ_BEAM_I_SG(const PJ_BEAM_I_SG&) = default;
  PJ_BEAM_I_SG& operator=(const PJ_BEAM_I_SG&) = default;

  // The minimum messages include the four torsion ones.
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Bent_SJ() override;
  ~PJ_BEAM_I_SG() override;

  using PJ_BEAM_SG::set_value;
  void set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1,
                 int bSpan, float zeta, int bKangZhen);
  void Bent_DJ();
  void Sheer();
  void Sheer_Twist();
  // Depth of a compression zone that runs through the web into the lower
  // flange and resists Mr about the tension bars (with fc).
  float LowerFlangeX(float Mr);
};

class PJ_BEAM_I_SG2008 : public PJ_BEAM_SG2008 {
 public:
  PJ_BEAM_I_SG2008();
  PJ_BEAM_I_SG2008(const PJ_BEAM_I_SG2008&) = default;
  PJ_BEAM_I_SG2008& operator=(const PJ_BEAM_I_SG2008&) = default;

  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Bent_SJ() override;
  ~PJ_BEAM_I_SG2008() override;

  using PJ_BEAM_SG2008::set_value;
  void set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1,
                 int bSpan, float zeta, int bKangZhen, unsigned nGrade);
  void Bent_DJ();
  void Sheer();
  void Sheer_Twist();
  float LowerFlangeX(float Mr);
};
