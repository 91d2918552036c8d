// Beam design by the 2010 national concrete code: the load-capacity check of a
// section whose bars are chosen (LCHZLJS_2010, also the base of the two design
// classes), the rectangular beam (PJ_BEAM_2010: bending with tension bars only
// and with compression bars, shear, shear with torsion) and the I/T beam
// (PJ_BEAM_I_2010).
//
// The rectangular beam writes a numbered calculation book into G_vsNewJss
// (keys "WAN", "WAN_PJLV", "JIAN", "JIANNIU"); every operation leaves summary
// variables in the stores ("Wan." in vsWan, "JianNiu." in vsJian).
//
// Other libraries compile these declarations and derive from them: the order
// of the members and of the virtual operations is fixed. Each class appends
// its new virtual operations behind the list its base ends with.
#pragma once

#include <cstdio>

#include "calcore/BeamCheck.h"

class LCHZLJS_2010 : public LCHZLJS_OLD {
 public:
  LCHZLJS_2010();
  LCHZLJS_2010(const LCHZLJS_2010&) = default;
  LCHZLJS_2010& operator=(const LCHZLJS_2010&) = default;

  // Stress-block parameters, xi_b (seismic beam-end values), alpha_sb, then
  // the ratio limits through their virtual slots.
  void Re_Ini() override;
  void default_min_PJ() override;
  void default_max_PJ() override;
  ~LCHZLJS_2010() override = default;

  using PJ_BEAM_OLD::Ini;
  // Slots behind the destructor. The record's section, covers, grades and
  // bars; a null record does nothing.
  virtual void Ini(LCZL_STRUCT* record);
  // Web height of the section-limit factor of shear.
  virtual float GetHw();
  // Clears every flag and message of the three families.
  virtual void Ini_PreCal();

  // Mu of a rectangle (into m_fM), Mu of T and I sections, Vu (into m_fV).
  void Bent_Jx();
  void Bent_Gzx();
  void Shear_Jx();
  void Shear_Gzx();

  // Minimum tension ratio of the section's position.
  float RouMinOfPosition() const { return m_bSpan ? m_fRouMinSpan : m_fRouMinEnd; }
  // 1 when As'/As meets the seismic beam-end rule (grades 1 and 5: 0.5;
  // grades 2 and 3: 0.3).
  int SeismicRatioOk2010(float As1, float As) const;
  // Section-limit factor 0.25 ... 0.20 of hw/b.
  float BetaV();
  // fc, ft, Es, fy, fy', fyv (held at 360) of the current grade numbers; an
  // unknown concrete becomes C30, an unknown bar or stirrup code 2, each
  // with its message.
  void ReadMaterials2010();

  float alpha1;  // stress block: intensity / fc
  float beta1;   // stress block: depth / neutral-axis depth
  float beta_c;  // concrete-strength factor of the shear section limit
  float eps_cu;  // ultimate compressive strain
  float fy_c;    // design compressive strength of the longitudinal bars
};

class PJ_BEAM_2010 : public LCHZLJS_2010 {
 public:
  PJ_BEAM_2010();
  PJ_BEAM_2010(const PJ_BEAM_2010&) = default;
  PJ_BEAM_2010& operator=(const PJ_BEAM_2010&) = default;

  // The design messages of the beam base, not the check's.
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  // Forces in N*mm and N (signs dropped), section in mm, position (1
  // mid-span, 0 beam end), zeta, seismic combination; clears the results.
  void set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen) override;
  void Bent_SJ() override;
  ~PJ_BEAM_2010() override = default;
  // h0.
  float GetHw() override;
  using LCHZLJS_2010::Ini;
  // Slot behind Ini_PreCal: grades, seismic grade 0 ... 5, covers, beam type,
  // always-design switch, minimum switch.
  virtual void Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                   BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ);

  void Bent_DJ();
  void Sheer();
  void Sheer_Twist();

  float Vc_kN;  // shear capacity of a member without stirrups, kN (BEAM_SLAB)

 protected:
  // As for an assumed As': the steps shared by Bent_SJ and its seismic
  // search. Returns As; ksai, Ms and the unheld alpha_s on the way.
  float AsForCompression(float As1, float& ksai, float& Ms, float& alphaRaw) const;
};

class PJ_BEAM_I_2010 : public PJ_BEAM_2010 {
 public:
  PJ_BEAM_I_2010();
  PJ_BEAM_I_2010(const PJ_BEAM_I_2010&) = default;
  PJ_BEAM_I_2010& operator=(const PJ_BEAM_I_2010&) = default;

  // The minimum messages include the four torsion ones.
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Bent_SJ() override;
  ~PJ_BEAM_I_2010() override = default;
  // The shape-based web height.
  float GetHw() override;

  using PJ_BEAM_2010::set_value;
  // Forces, web b x h, lower flange bf x hf, upper flange bf1 x hf1 (widths
  // including the web), position, zeta, seismic combination.
  void set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1,
                 int bSpan, float zeta, int bKangZhen);
  void Bent_DJ();
  void Sheer_Twist();
};

// Depth of the compression zone that reaches into the lower flange, for the
// moment Mr carried by the web and the lower flange (2010 stress block). An
// equation without a real root is reported and gives h0.
float SolveXLowerFlange(const PJ_BEAM_I_2010& beam, float Mr);

// Chooses how shear with torsion is designed (the rectangular beam and the
// I/T beam, whose Wt is the sum of its parts), states the choice in
// "JianNiu.RTF.PanDuan" and returns its code: "J", "0", "N" or "JN". T and V
// in N*mm and N, lengths in mm.
const char* ShearTorsionMethod2010(CVarStore& vs, float T, float V, float b, float h0, float ft, float Wt);

// The five bending flags into "Wan." variables; the design with compression
// bars names them in its own order, the one without in another, and a
// stored set keeps the order its variables were first given.
void SetBendFlagVars2010(PJ_BEAM_2010& o, bool withCompressionBars, int bChaoJM, int bChaoJin, int bGouZaoLa,
                         int bGouZaoYa);

// Name of the 2010 concrete code as the calculation books cite it.
const char* BeamCodeName2010();
