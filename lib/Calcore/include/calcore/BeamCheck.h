// The load-capacity check of a beam section whose bars are already chosen:
// bending capacity Mu and shear capacity Vu by the 1989 and the 2002 code,
// with messages when the section is under- or over-reinforced or short of
// stirrups. LCHZLJS_2002 is also the base of every 2002 beam design class:
// its stress-block constants and ratio limits serve them all.
//
// The record layout and the field and virtual order are shared with the
// libraries that compile these declarations.
#pragma once

#include <cstdio>

#include "calcore/BeamBase.h"

// Input record of the check (28 words). The default constructor is the only
// place that sets its defaults.
struct LCZL_STRUCT {
  LCZL_STRUCT();

  int nJieMian;       // 1 rectangle, 2 T (flange on the compression side), 3 I
  int b;              // web width, mm
  int h;              // height, mm
  int bfXia;          // lower (tension-side) flange width, web included
  int hfXia;          // lower flange thickness
  int bfShang;        // upper (compression-side) flange width, web included
  int hfShang;        // upper flange thickness
  int nConcrete;      // concrete grade number
  int as;             // tension-bar centroid to the tension face
  int as1;            // compression-bar centroid to the compression face
  int nBarGrade;      // longitudinal bar grade code
  int nStirrupGrade;  // stirrup grade code
  int nGuJinJianJu;   // stirrup spacing s, mm
  float As;           // tension bars, mm2
  float As1;          // compression bars, mm2
  float AsvSet;       // area of one stirrup set, all legs, mm2
  int nSeismicGrade;  // 0 ... 4
  int nReserved;      // not read by the check
  char szText[32];    // not read by the check
  int bKangZhen;      // forces of a seismic combination
  int bSpan;          // 1 mid-span, 0 beam end
};

constexpr int kLcMsgCount = 4;

// Check by the 1989 code. Within the check m_fAv holds the area of one
// stirrup set (not Asv/s), the beam type is always the frame beam, and the
// capacities are left in m_fM (Mu, N*mm) and m_fV (Vu, N).
class LCHZLJS_OLD : public PJ_BEAM_I_OLD {
 public:
  LCHZLJS_OLD() : m_nLcSection(0), m_nGuJinJianJu(0), m_bLcMsg{0, 0, 0, 0}, m_szLcMsg{} {}
  LCHZLJS_OLD(const LCHZLJS_OLD&) = default;
  LCHZLJS_OLD& operator=(const LCHZLJS_OLD&) = default;

  // Over-limit: [2] then [3]; minimum: [1] (bending bars) then [0] (stirrups).
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  ~LCHZLJS_OLD() override = default;

  using PJ_BEAM_OLD::Ini;
  // Takes the whole record, checks it and derives strengths, xi_b and the
  // ratio limits. Not virtual in this class.
  void Ini(LCZL_STRUCT* record);

  // Bending and shear capacity of a rectangle, bending capacity of T and I
  // sections, shear capacity of flanged sections.
  void Bent_Jx();
  void Shear_Jx();
  void Bent_Gzx();
  void Shear_Gzx();

  // 1 when the record gave a positive stirrup spacing; the shear checks
  // compute no stirrup share without one (Ini has reported it).
  int IsGuJinValid() const { return m_nGuJinJianJu > 0; }
  // Sets check flag k and its text (printf; cut to fit).
  void SetLcMsg(int k, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  void ClearLcMsg();

  int m_nLcSection;    // 1 rectangle, 2 T, 3 I
  int m_nGuJinJianJu;  // stirrup spacing s, mm
  // [0] stirrups below the minimum; [1] bending bars below the minimum or
  // none; [2] over-reinforced, capacity taken at a limit; [3] spare.
  int m_bLcMsg[kLcMsgCount];
  char m_szLcMsg[kLcMsgCount][kBeamMsgLen];

 protected:
  // The shared steps of both editions' Ini; edition 2002 when is2002.
  void IniRecord(const LCZL_STRUCT* record, int is2002);
};

// Check by the 2002 code, and base of the 2002 beam design classes.
class LCHZLJS_2002 : public LCHZLJS_OLD {
 public:
  LCHZLJS_2002() : m_fAlpha1(1.0f), m_fBeta1(0.8f), m_fBetaC(1.0f), m_fEpsCu(0.0033f) {}
  LCHZLJS_2002(const LCHZLJS_2002&) = default;
  LCHZLJS_2002& operator=(const LCHZLJS_2002&) = default;

  void Re_Ini() override;
  void default_min_PJ() override;
  void default_max_PJ() override;
  ~LCHZLJS_2002() override = default;
  // New slot behind the destructor.
  using PJ_BEAM_OLD::Ini;
  virtual void Ini(LCZL_STRUCT* record);

  void Bent_Jx();
  void Shear_Jx();
  void Bent_Gzx();
  void Shear_Gzx();

  // alpha1, beta1, beta_c, eps_cu from GetCanShu, then xi_b (with the seismic
  // beam-end override) and alpha_sb; no report lines.
  void CalXib2002();

  float m_fAlpha1;
  float m_fBeta1;
  float m_fBetaC;
  float m_fEpsCu;
};
