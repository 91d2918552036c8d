// The beam design front ends: the way the rest of the system designs and
// checks beam sections. A front end creates, when it is constructed, the
// design object of the code edition that G_guifan names, forwards every
// operation to it and copies the object's inputs, results, messages and report
// variables into its own fields, which callers read directly.
//
//   PJ_BEAM    rectangular sections
//   PJ_BEAM_I  I and T sections (it also carries a rectangular object)
//   LCHZLJS    load-capacity check of a section whose bars are chosen (it
//              carries a rectangular, a flanged and a check object)
//
// The edition is fixed at construction: a later change of G_guifan does not
// reach these objects (they would be built for another code), and a front
// end never calls an object it did not create. Editions 89, 96, 2002, 2008
// and 2010 are designed here; any other value is "规范版本错误!".
//
// Callers compile this declaration: the order and widths of the fields and
// the order of the virtual operations are shared with them.
#pragma once

#include <cstdio>

#include "calcore/BeamCheck.h"
#include "calcore/BeamFlanged.h"
#include "calcore/BeamHydro.h"
#include "calcore/Beam2010.h"

class PJ_BEAM_SG;
class PJ_BEAM_SG2008;
class PJ_BEAM_2010;
class PJ_BEAM_I_SG;
class PJ_BEAM_I_SG2008;
class PJ_BEAM_I_2010;
class LCHZLJS_SG;
class LCHZLJS_SG2008;
class LCHZLJS_2010;

// An owning pointer to a design object of one concrete type; copying a
// front end copies the object, so two front ends never share one.
template <class T>
class BeamEditionPtr {
 public:
  BeamEditionPtr() = default;
  explicit BeamEditionPtr(T* p) : m_p(p) {}
  BeamEditionPtr(const BeamEditionPtr& o) : m_p(o.m_p ? new T(*o.m_p) : nullptr) {}
  BeamEditionPtr& operator=(const BeamEditionPtr& o) {
    if (this != &o) {
      T* copy = o.m_p ? new T(*o.m_p) : nullptr;
      delete m_p;
      m_p = copy;
    }
    return *this;
  }
  ~BeamEditionPtr() { delete m_p; }

  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }
  void reset(T* p = nullptr) {
    delete m_p;
    m_p = p;
  }

 private:
  T* m_p = nullptr;
};

// Report-variable part of every reinforcement front end.
class PJ_VARS {
 public:
  PJ_VARS();
  PJ_VARS(const PJ_VARS&) = default;
  PJ_VARS& operator=(const PJ_VARS&) = default;
  ~PJ_VARS() = default;

  CVarStore m_vsWan;      // bending variables ("Wan.") of the last operation
  CVarStore m_vsJianNiu;  // shear and torsion variables ("JianNiu.")
  float m_fVarFactor;     // 1.0
  int m_bAlwaysCal;       // mirror of the design object's switch
  int m_bMinPJ;           // mirror of the design object's switch
};

class PJ_BEAM : public PJ_VARS {
 protected:
  // Slots 0 to 4: copy a rectangular design object into the fields.
  virtual void CopyResult_OLD(PJ_BEAM_OLD* p);
  virtual void CopyResult_2002(PJ_BEAM_2002* p);
  virtual void CopyResult_SG(PJ_BEAM_SG* p);
  virtual void CopyResult_SG2008(PJ_BEAM_SG2008* p);
  virtual void CopyResult_2010(PJ_BEAM_2010* p);

 public:
  PJ_BEAM();
  PJ_BEAM(const PJ_BEAM&) = default;
  PJ_BEAM& operator=(const PJ_BEAM&) = default;
  // Slot 5.
  virtual ~PJ_BEAM();

  // Materials, seismic grade, covers, beam type and the two switches (the
  // 1989 object keeps both switches at 1).
  virtual void Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                   BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ);
  virtual void Re_Ini();
  // Forces in N*mm and N (signs dropped), section in mm, position (1
  // mid-span, 0 beam end), zeta, seismic combination, hydraulic structure
  // grade (2008 only), clear span l0 in m.
  virtual void set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen,
                         int nGrade, float l0);
  virtual void Bent_DJ();
  virtual void Bent_SJ();
  virtual void Sheer();
  virtual void Sheer_Twist();
  virtual int if_CJCX();
  virtual void Out_CJCX(FILE* f);
  virtual int if_GZPJ();
  virtual void Out_GZPJ(FILE* f);

  float m_fVc;  // concrete shear capacity of a slab-type member, kN (2002)

  // Mirror of the edition base block.
  int m_bKangZhen;
  float m_fM, m_fV, m_fT;
  float m_fM0, m_fV0, m_fT0;
  float m_fB, m_fH;
  float m_fas, m_fas1, m_fZeta;
  int m_nConcrete, m_nBarGrade, m_nStirrupGrade, m_nSeismicGrade;
  BEAM_TYPE m_nBeamType;
  int m_bSpan;
  float m_fEs, m_ffc, m_ffcm, m_fft, m_ffy, m_ffyv, m_fft1;
  float m_fh0, m_fXib, m_fAlphaSb;
  float m_fRouMinYa, m_fRouMinEnd, m_fRouMinSpan, m_fRouMax, m_fRouMaxEnd;
  float m_fRouSvMin, m_fRouStMin, m_fRouSvMinNiu, m_fRouTlMin;
  float m_fGamaREM, m_fGamaREV, m_fGamaRET;
  float m_fAs, m_fAs1, m_fAv, m_fAst, m_fAst1, m_fAsv;
  int m_bMsg[kBeamMsgCount];
  char m_szMsg[kBeamMsgCount][kBeamMsgLen];

  float m_fAlpha1, m_fBeta1, m_fBetaC, m_fEpsCu;  // 2002 and 2010 stress block
  float m_fGamaD, m_fPsi;                         // 1996 hydraulic code
  float m_fSG2008A, m_fK;                         // 2008 hydraulic code

 protected:
  BeamEditionPtr<PJ_BEAM_OLD> m_pOld;
  BeamEditionPtr<PJ_BEAM_SG> m_pSG;
  BeamEditionPtr<PJ_BEAM_2002> m_p2002;
  BeamEditionPtr<PJ_BEAM_SG2008> m_pSG2008;
  BeamEditionPtr<PJ_BEAM_2010> m_p2010;
  // The edition read from G_guifan at construction: its object does the work
  // as long as G_guifan names an edition of the table.
  int m_nEdition;

  // The edition to work in when G_guifan names one of the table and this
  // front end has its object of the construction edition (hasObject for 89
  // and 2002, whose pointers each derived front end shadows). Otherwise the
  // user is told "规范版本错误!" and 0 is returned.
  int Dispatch(bool hasObject89, bool hasObject2002) const;
  // Copies the edition base block, the switches, the stores and the
  // messages; asv is the shear-torsion stirrup word of that object.
  void CopyCommon(const PJ_BEAM_OLD& o, float asv);
  void CopyStressBlock(const LCHZLJS_2002& o);
  // Forward to the rectangular object without copying its results.
  void IniRect(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
               BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ);
  void ReIniRect();
};

class PJ_BEAM_I : public PJ_BEAM {
 public:
  PJ_BEAM_I();
  PJ_BEAM_I(const PJ_BEAM_I&) = default;
  PJ_BEAM_I& operator=(const PJ_BEAM_I&) = default;
  ~PJ_BEAM_I() override;

  void Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
           BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ) override;
  void Re_Ini() override;
  void Bent_DJ() override;
  void Bent_SJ() override;
  void Sheer() override;
  void Sheer_Twist() override;
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;

 protected:
  using PJ_BEAM::CopyResult_OLD;
  using PJ_BEAM::CopyResult_2002;
  using PJ_BEAM::CopyResult_SG;
  using PJ_BEAM::CopyResult_SG2008;
  using PJ_BEAM::CopyResult_2010;
  // Slots 17 to 21: copy a flanged design object into the fields.
  virtual void CopyResult_OLD(PJ_BEAM_I_OLD* p);
  virtual void CopyResult_2002(PJ_BEAM_I_2002* p);
  virtual void CopyResult_SG(PJ_BEAM_I_SG* p);
  virtual void CopyResult_SG2008(PJ_BEAM_I_SG2008* p);
  virtual void CopyResult_2010(PJ_BEAM_I_2010* p);

 public:
  using PJ_BEAM::set_value;  // still reaches the rectangular object
  // Slot 22: forces, web, lower flange bf x hf, upper flange bf1 x hf1,
  // position, zeta, seismic combination, structure grade (2008), l0 in m.
  virtual void set_value(float M, float V, float T, float b, float h, float bfXia, float hfXia, float bfShang,
                         float hfShang, int bSpan, float zeta, int bKangZhen, int nGrade, float l0);

  // Mirror of the flanged block.
  float bfXia, hfXia, bfShang, hfShang;
  float Ast1, Ast2, Ast3;
  float Avt1, Avt2, Avt3;
  float Asv;
  int nJieMianShape, nYaQu;
  int bGouZaoNiu[4];
  char strGouZaoNiu[4][kBeamMsgLen];

 protected:
  BeamEditionPtr<PJ_BEAM_I_OLD> m_pOld;
  BeamEditionPtr<PJ_BEAM_I_SG> m_pSG;
  BeamEditionPtr<PJ_BEAM_I_2002> m_p2002;
  BeamEditionPtr<PJ_BEAM_I_SG2008> m_pSG2008;
  BeamEditionPtr<PJ_BEAM_I_2010> m_p2010;

  void CopyFlanged(const PJ_BEAM_I_OLD& o);
  // The flanged object of the front end's edition, 0 when it has none.
  PJ_BEAM_I_OLD* FlangedObject() const;
};

class LCHZLJS : public PJ_BEAM_I {
 public:
  LCHZLJS();
  LCHZLJS(const LCHZLJS&) = default;
  LCHZLJS& operator=(const LCHZLJS&) = default;
  ~LCHZLJS() override;

  // The message queries address the check object.
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;

 protected:
  using PJ_BEAM_I::CopyResult_OLD;
  using PJ_BEAM_I::CopyResult_2002;
  using PJ_BEAM_I::CopyResult_SG;
  using PJ_BEAM_I::CopyResult_SG2008;
  using PJ_BEAM_I::CopyResult_2010;
  // Slots 23 to 27: copy a check object into the fields.
  virtual void CopyResult_OLD(LCHZLJS_OLD* p);
  virtual void CopyResult_2002(LCHZLJS_2002* p);
  virtual void CopyResult_SG(LCHZLJS_SG* p);
  virtual void CopyResult_SG2008(LCHZLJS_SG2008* p);
  virtual void CopyResult_2010(LCHZLJS_2010* p);

 public:
  using PJ_BEAM_I::Ini;  // the design set-up, on the flanged object
  // Slot 28: the section and bars to check.
  virtual void Ini(LCZL_STRUCT* p);
  // Slots 29 to 32: Mu into m_fM, Vu into m_fV.
  virtual void Bent_Jx();
  virtual void Bent_Gzx();
  virtual void Shear_Jx();
  virtual void Shear_Gzx();
  // The clear span (m) of the checked beam, after Ini: in a seismic
  // combination the shear limit of the section is chosen by l0/h.
  void SetSpan(float l0);

  // Mirror of the check block.
  int m_nLcSection, m_nGuJinJianJu;
  int m_bLcMsg[kLcMsgCount];
  char m_szLcMsg[kLcMsgCount][kBeamMsgLen];

 protected:
  BeamEditionPtr<LCHZLJS_OLD> m_pOld;
  BeamEditionPtr<LCHZLJS_SG> m_pSG;
  BeamEditionPtr<LCHZLJS_2002> m_p2002;
  BeamEditionPtr<LCHZLJS_SG2008> m_pSG2008;
  BeamEditionPtr<LCHZLJS_2010> m_p2010;

  void CopyCheck(const LCHZLJS_OLD& o);
  LCHZLJS_OLD* CheckObject() const;
};
