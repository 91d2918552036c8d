// Member design by the two highway bridge codes: JTJ 023-85 (G_guifan 85; design
// strengths Ra, Rl, Rg with the material factors 1.25) and JTG D62-2004
// (G_guifan 2004; fcd, ftd, fsd with the importance factor gamma0).
//
// Units inside: mm, N, N*mm, N/mm2. Calling order: construct, Ini, set_value,
// one design operation; read the fields and the stores. The wall checks, the
// product-line beam facade and the continuous beam use these classes, and
// other deliverables compile this declaration: keep the order of the members
// and of the virtual operations.
#pragma once

#include <cstdio>

#include "calcore/LieFen.h"
#include "calcore/MemberBase.h"
#include "codebook/material.h"

// Concrete and bar properties by grade: the highway tables under G_guifan 85 and
// 2004, the building-code tables otherwise. 1 when found; 0 leaves *rec as it was.
int get_rc_property_GX(int grade, Con_Prop* rec);
int get_rein_property_GX(int grade, Rein_Prop* rec);

// Bond coefficient of a bar grade: under the highway codes 1.0 for deformed bars
// (grade above 1) and 1.4 for plain ones; otherwise the building code's.
float GetGangJinVi_GongLu(int guifan, int barGrade);

// Rectangular beam, 1985 code.
class PJ_BEAM_GongLu : public PJ_BASE {
 public:
  PJ_BEAM_GongLu();
  PJ_BEAM_GongLu(const PJ_BEAM_GongLu&) = default;
  PJ_BEAM_GongLu& operator=(const PJ_BEAM_GongLu&) = default;

  // C grade number, bar and stirrup grades, bar diameter d (mm).
  virtual void Ini(int nC, int nBar, int nStirrup, int nD);
  virtual void default_min_PJ();
  virtual void default_max_PJ();
  // Forces N*mm and N (magnitudes used), section mm, a_s mm, maximum ratio in percent.
  virtual void set_value(float M, float V, float T, float b, float h, float as, float rouMaxPercent);
  virtual void Bent_DJ();
  virtual void Sheer();
  // alpha_s = k M / (f b h0^2), within [0, 0.5].
  virtual float GetAlphaS(float M, float f, float b, float h0, float k);
  virtual ~PJ_BEAM_GongLu();

  float m_fM, m_fV, m_fT;
  float m_fM0, m_fV0, m_fT0;  // the magnitudes given to set_value
  float m_fB, m_fH;
  int m_nC;
  float m_ffc, m_fft;
  int m_nBar;
  int m_nD;
  float m_fEs, m_ffs, m_ffsk;
  float m_fas;
  int m_nStirrup;
  float m_ffsv;
  float m_fh0;
  float m_fXib, m_fAlphaSMax;
  float m_fGamaC, m_fGamaS;
  float m_fRou, m_fRouMin, m_fRouMax, m_fRouSvMin;
  float m_fAs, m_fAs1, m_fAv;

 protected:
  // Reads f_c, f_t, E_s, f_s, f_sk and f_sv of the grades; a grade missing from
  // the tables leaves 0, which the input checks then replace.
  void ReadMaterials(int code);
  // The checks of a_s, b, h and h0 shared by both codes; h0 from the given h.
  void CheckSection(float as, float b, float h);
  int CheckSeismicGrade(int grade);
};

// T and I sections, 1985 code: the bending takes the compression flange.
class PJ_BEAM_I_GongLu : public PJ_BEAM_GongLu {
 public:
  using PJ_BEAM_GongLu::set_value;
  void set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1, float as,
                 float rouMaxPercent);
  void Bent_DJ() override;

  float m_fBf = 0, m_fHf = 0;    // tension flange
  float m_fBf1 = 0, m_fHf1 = 0;  // compression flange
};

constexpr int kGL2004MsgCount = 5;
constexpr int kGL2004MsgLen = 300;

// Rectangular beam, 2004 code.
class PJ_BEAM_GongLu2004 : public PJ_BEAM_GongLu {
 public:
  PJ_BEAM_GongLu2004();
  PJ_BEAM_GongLu2004(const PJ_BEAM_GongLu2004&) = default;
  PJ_BEAM_GongLu2004& operator=(const PJ_BEAM_GongLu2004&) = default;

  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Ini(int nC, int nBar, int nStirrup, int nD) override;
  void default_min_PJ() override;
  void default_max_PJ() override;
  float GetAlphaS(float M, float f, float b, float h0, float k) override;
  using PJ_BEAM_GongLu::set_value;
  // As the 1985 form with the importance factor gamma0, which multiplies the forces.
  virtual void set_value(float M, float V, float T, float b, float h, float as, float rouMaxPercent, float gama0);

  // Design operations; f is the report stream (may be null).
  void Bent_DJ(FILE* f);
  void Bent_SJ(FILE* f);
  void Sheer(FILE* f);

  float m_fGama0;
  float m_fas1;
  float m_fRouMinYa;
  // 0 section or single reinforcement insufficient, 1 over-reinforced, 2 minimum
  // tension bars, 3 minimum compression bars, 4 minimum stirrups.
  int m_bMsg[kGL2004MsgCount];
  char m_szMsg[kGL2004MsgCount][kGL2004MsgLen];
  int m_bBan;  // 1: slab member rules of the shear design

 protected:
  using PJ_BEAM_GongLu::Bent_DJ;
  using PJ_BEAM_GongLu::Sheer;
  void ClearMessages();
  // Sets flag k with its text.
  void SetMsg(int k, const char* text);
  // Writes one result line: red for a limit, plain otherwise.
  static void WriteLine(FILE* f, const char* text, bool limit);
  // The minimum and maximum checks that end every bending design; allowance is
  // the 1 mm2 margin of the rectangular operations (0 for T sections).
  void FinishBending(FILE* f, float allowance);
  // Stores an "insufficient section" result under flag 0.
  void Insufficient(FILE* f, const char* rtfFmt, const char* fpFmt, const char* detailRtf, const char* detailFp);
};

// T and I sections, 2004 code.
class PJ_BEAM_I_GongLu2004 : public PJ_BEAM_GongLu2004 {
 public:
  using PJ_BEAM_GongLu2004::set_value;
  void set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1, float as,
                 float rouMaxPercent, float gama0);
  // T-section bending.
  void Bent_DJ(FILE* f);

  float m_fBf = 0, m_fHf = 0;
  float m_fBf1 = 0, m_fHf1 = 0;
};

// Crack width, 1985 code: W = C (sigma/Es) (30 + d)/(0.28 + 10 rho) for bending.
class CJsLieFen_GongLu : public CJsLieFen_OLD {
 public:
  CJsLieFen_GongLu() = default;
  CJsLieFen_GongLu(const CJsLieFen_GongLu&) = default;
  CJsLieFen_GongLu& operator=(const CJsLieFen_GongLu&) = default;
  virtual float crack_w(float C, float sigma, float rou, cross_lf* s);
  // N in N, M in N*mm, kind 3 bending (4 takes the axial force); width in mm, 0
  // when the section gives none.
  virtual float Cal(float N, float M, int kind, cross_lf* s);
  virtual ~CJsLieFen_GongLu() = default;

 protected:
  // The calculation shared by both codes; is2004 selects its limits and texts.
  float CalCommon(float N, float M, int kind, cross_lf* s, bool is2004);
};

class CJsLieFen_GongLu2004 : public CJsLieFen_GongLu {
 public:
  float Cal(float N, float M, int kind, cross_lf* s) override;
};
