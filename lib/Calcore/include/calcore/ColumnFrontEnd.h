// The column design front ends: the way the rest of the system designs
// column and pile sections. A front end creates, when it is constructed, the
// design object of the code edition that G_guifan names, forwards every
// operation to it and copies the object's record, flags, messages and report
// variables into its own fields, which callers read directly.
//
//   PJ_COLUMN          rectangular and circular sections, symmetric bars
//   PJ_COLUMN_FDC      unequal bars on opposite faces
//   PJ_COLUMN_I        I-sections (PJ_COLUMN_I_FDC: unequal bars)
//   PJ_COLUMN_SPY      biaxial bending (PJ_COLUMN_SPY_FDC: unequal bars)
//
// The edition is fixed at construction: a later change of G_guifan to another
// edition does not reach these objects, and a front end never calls an object
// it did not create; while G_guifan names no edition at all, every operation
// says "规范版本错误!" and does nothing. Editions 89, 2002 and 2010 are
// designed here. The 1996 and 2008 hydraulic editions are wired in through
// the hydraulic hooks below; an edition whose variant object does not exist
// is answered with kColumnEditionMissing and designed by nothing; any other
// value is "规范版本错误!". Front ends own their objects and are not copied.
//
// Callers compile this declaration: the order and widths of the fields and
// the order of the virtual operations are shared with them.
#pragma once

#include <cstdio>

#include "calcore/BeamFrontEnd.h"
#include "calcore/Column.h"

class PJ_COLUMN_SG;
class PJ_COLUMN_SG2008;
class PJ_COLUMN_2002;
class PJ_COLUMN_2010;
class PJ_COLUMN_FDC_SG;
class PJ_COLUMN_FDC_SG2008;
class PJ_COLUMN_FDC_2002;
class PJ_COLUMN_FDC_2010;
class PJ_COLUMN_I_SG;
class PJ_COLUMN_I_SG2008;
class PJ_COLUMN_I_2002;
class PJ_COLUMN_I_2010;
class PJ_COLUMN_I_FDC_SG;
class PJ_COLUMN_I_FDC_SG2008;
class PJ_COLUMN_I_FDC_2002;
class PJ_COLUMN_I_FDC_2010;
class PJ_COLUMN_SPY_SG;
class PJ_COLUMN_SPY_SG2008;
class PJ_COLUMN_SPY_2002;
class PJ_COLUMN_SPY_2010;
class PJ_COLUMN_SPY_FDC_SG;
class PJ_COLUMN_SPY_FDC_SG2008;
class PJ_COLUMN_SPY_FDC_2002;
class PJ_COLUMN_SPY_FDC_2010;

// Shown (message box) for an edition that the front end knows but for which
// no design object is built in this library yet.
extern const char* const kColumnEditionMissing;

class PJ_COLUMN : public PJ_VARS {
 public:
  PJ_COLUMN();
  PJ_COLUMN(const PJ_COLUMN&) = delete;
  // Takes the other's edition, record, stores and a copy of its design
  // object; a member design copied with the front end it holds.
  PJ_COLUMN& operator=(const PJ_COLUMN& o);
  virtual ~PJ_COLUMN();

  // Grades, seismic grade, cover, the two switches, then three settings of a
  // 2010 object (stored in it before its Ini).
  virtual void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int bCalAlways, int bMinPJ,
                   int set1, int set2, int set3);
  virtual void Re_Ini();
  // Forces (N, N*mm; tension positive), section, computation length, kind,
  // seismic combination, hydraulic structure grade (2008 only).
  virtual void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0,
                         COLUMN_TYPE type, int bSeismic, int iStructGrade);
  virtual void ZhouYaBi();
  virtual void ZhouLaYa();
  virtual void PianLaYa();
  virtual void LaYaJian_x();
  virtual void LaYaJian_y();
  virtual int if_CJCX();
  virtual void Out_CJCX(FILE* f);
  virtual int if_GZPJ();
  virtual void Out_GZPJ(FILE* f);
  virtual void Out_Message(FILE* f);
  // Biaxial shear (2002 and 2010 objects only); a and b are the results of
  // LaYaJian_x and LaYaJian_y.
  virtual void LaYaJian_xy(float a, float b);

 protected:
  virtual void CopyResult_OLD(PJ_COLUMN_OLD* p);
  virtual void CopyResult_2002(PJ_COLUMN_2002* p);
  virtual void CopyResult_SG(PJ_COLUMN_SG* p);
  virtual void CopyResult_SG2008(PJ_COLUMN_SG2008* p);
  virtual void CopyResult_2010(PJ_COLUMN_2010* p);

 public:
  // Mirror of the PJ_COLUMN_OLD record, same names and order.
  int bSeismic;
  float Mx, Vx, My, Vy, N;
  float Mx_in, Vx_in, My_in, Vy_in, N_in;
  float b, h, l0, as;
  int iConGrade, iBarGrade, iStirGrade, iSeisGrade;
  COLUMN_TYPE type;
  float Es, fc, fcm, ft, fy, fyv;
  float xib, alpha_sb;
  float n_max;
  float rho_min, rho_max, rho_v_min, rho_min_axial, rho_min_side, rho_min_t;
  float gamma_RE, gamma_RE_t, gamma_RE_v;
  float As_all, As_x, As_y, Asv_x, Asv_y;
  float n;
  int flags[kColumnMsgCount];
  char msg[kColumnMsgCount][kColumnMsgLen];

  float ExtRes[6];            // first six members a 2002/2010 object adds
  float gamma_d, psi_seis;    // 1996 hydraulic object
  float StructGrade;          // 2008 hydraulic object: structure grade
  float K;                    // 2008 hydraulic object: safety factor
  int Set2010[3];             // the three 2010 settings

 protected:
  PJ_COLUMN_OLD* pOld;
  PJ_COLUMN_SG* pSG;
  PJ_COLUMN_2002* p2002;
  PJ_COLUMN_SG2008* pSG2008;
  PJ_COLUMN_2010* p2010;

  // ---- non-virtual helpers (no slots, no fields) ----
  // The edition of construction (G_guifan then).
  int Edition() const { return m_nEdition; }
  // The object of the construction edition seen as a column record, or null
  // (the message box has then been shown).
  PJ_COLUMN_OLD* Active();
  // Common copy: stores, switches and the whole record.
  void CopyCommon(PJ_COLUMN_OLD* p);
  // Calls the copy operation of the construction edition.
  void CopyBack();
  // 0 after a set_value without a length (refused): the design operations
  // then do nothing until a load case with a length.
  int LengthGiven() const { return l0 > 0; }
  // 1 when the front end refused its last load case while the object p still
  // holds the one before: copying p back would make that case designable.
  int HoldsRefusedCase(const PJ_COLUMN_OLD* p) const { return !LengthGiven() && p && p->l0 > 0; }
  // For a load case without a length (l0 <= 0): says so, mirrors the input
  // with zero results and returns 1; the caller then forwards nothing.
  int RefuseWithoutLength(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0,
                          COLUMN_TYPE type);

  // Hydraulic hooks (1996 and 2008), all in one source file of their own so
  // that the hydraulic editions stay apart from the rest: they create, answer
  // and forward to PJ_COLUMN_SG or PJ_COLUMN_SG2008 by the edition fixed at
  // construction.
  void Hydraulic_Create();
  void Hydraulic_Destroy();
  PJ_COLUMN_OLD* Hydraulic_Object();
  void Hydraulic_Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int bCalAlways,
                     int bMinPJ);
  void Hydraulic_SetValue(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0,
                          COLUMN_TYPE type, int bSeismic, int iStructGrade);
  void Hydraulic_ZhouYaBi();

 private:
  int m_nEdition;
};

// Which edition an operation of a front end may work in: the construction
// edition when its object exists and G_guifan names an edition at all;
// otherwise the message box is shown and 0 returned. Shared by the variants.
int ColumnEditionUsable(int edition, const void* object);
// 1 for the editions the column front ends know (89, 96, 2002, 2008, 2010).
int ColumnEditionKnown(int edition);

class PJ_COLUMN_FDC : public PJ_COLUMN {
 public:
  PJ_COLUMN_FDC();
  // The variants own design objects of their own kinds; they are not
  // copied.
  PJ_COLUMN_FDC& operator=(const PJ_COLUMN_FDC&) = delete;
  ~PJ_COLUMN_FDC() override;

  // Arguments 6 and 7 are ignored: the object gets both switches 1.
  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int bCalAlways, int bMinPJ,
           int set1, int set2, int set3) override;
  void Re_Ini() override;
  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0, COLUMN_TYPE type,
                 int bSeismic, int iStructGrade) override;
  void ZhouYaBi() override;
  void ZhouLaYa() override;
  void PianLaYa() override;
  void LaYaJian_x() override;
  void LaYaJian_y() override;
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Out_Message(FILE* f) override;
  void LaYaJian_xy(float a, float b) override;

 protected:
  virtual void CopyResult_OLD(PJ_COLUMN_FDC_OLD* p);
  virtual void CopyResult_2002(PJ_COLUMN_FDC_2002* p);
  virtual void CopyResult_SG(PJ_COLUMN_FDC_SG* p);
  virtual void CopyResult_SG2008(PJ_COLUMN_FDC_SG2008* p);
  virtual void CopyResult_2010(PJ_COLUMN_FDC_2010* p);
  using PJ_COLUMN::CopyResult_OLD;
  using PJ_COLUMN::CopyResult_2002;
  using PJ_COLUMN::CopyResult_SG;
  using PJ_COLUMN::CopyResult_SG2008;
  using PJ_COLUMN::CopyResult_2010;

 public:
  int AllToX;
  float AsC_x, AsC_y;

 protected:
  PJ_COLUMN_FDC_OLD* pFdcOld;
  PJ_COLUMN_FDC_SG* pFdcSG;
  PJ_COLUMN_FDC_2002* pFdc2002;
  PJ_COLUMN_FDC_SG2008* pFdcSG2008;
  PJ_COLUMN_FDC_2010* pFdc2010;

  PJ_COLUMN_OLD* ActiveFdc();
  void CopyBackFdc();
};

class PJ_COLUMN_I : public PJ_COLUMN {
 public:
  PJ_COLUMN_I();
  // The variants own design objects of their own kinds; they are not
  // copied.
  PJ_COLUMN_I& operator=(const PJ_COLUMN_I&) = delete;
  ~PJ_COLUMN_I() override;

  void Re_Ini() override;
  void ZhouYaBi() override;
  void ZhouLaYa() override;
  void PianLaYa() override;
  void LaYaJian_x() override;
  void LaYaJian_y() override;
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Out_Message(FILE* f) override;
  // Refused: the I-section objects have no biaxial shear.
  void LaYaJian_xy(float a, float b) override;

  using PJ_COLUMN::Ini;
  using PJ_COLUMN::set_value;
  // Grades, seismic grade, cover, then the three 2010 settings.
  virtual void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int set1, int set2,
                   int set3);
  virtual void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float bf_t, float hf_t,
                         float bf_c, float hf_c, float l0, COLUMN_TYPE type, int bSeismic, int iStructGrade);

 protected:
  virtual void CopyResult_OLD(PJ_COLUMN_I_OLD* p);
  virtual void CopyResult_2002(PJ_COLUMN_I_2002* p);
  virtual void CopyResult_SG(PJ_COLUMN_I_SG* p);
  virtual void CopyResult_SG2008(PJ_COLUMN_I_SG2008* p);
  virtual void CopyResult_2010(PJ_COLUMN_I_2010* p);
  using PJ_COLUMN::CopyResult_OLD;
  using PJ_COLUMN::CopyResult_2002;
  using PJ_COLUMN::CopyResult_SG;
  using PJ_COLUMN::CopyResult_SG2008;
  using PJ_COLUMN::CopyResult_2010;

 public:
  float bf_t, hf_t, bf_c, hf_c;

 protected:
  PJ_COLUMN_I_OLD* pIOld;
  PJ_COLUMN_I_SG* pISG;
  PJ_COLUMN_I_2002* pI2002;
  PJ_COLUMN_I_SG2008* pISG2008;
  PJ_COLUMN_I_2010* pI2010;

  void CopyBackI();
};

class PJ_COLUMN_I_FDC : public PJ_COLUMN_I {
 public:
  PJ_COLUMN_I_FDC();
  ~PJ_COLUMN_I_FDC() override;

  using PJ_COLUMN_I::Ini;
  using PJ_COLUMN_I::set_value;
  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int set1, int set2,
           int set3) override;
  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float bf_t, float hf_t,
                 float bf_c, float hf_c, float l0, COLUMN_TYPE type, int bSeismic, int iStructGrade) override;

 protected:
  virtual void CopyResult_OLD(PJ_COLUMN_I_FDC_OLD* p);
  virtual void CopyResult_2002(PJ_COLUMN_I_FDC_2002* p);
  virtual void CopyResult_SG(PJ_COLUMN_I_FDC_SG* p);
  virtual void CopyResult_SG2008(PJ_COLUMN_I_FDC_SG2008* p);
  virtual void CopyResult_2010(PJ_COLUMN_I_FDC_2010* p);
  using PJ_COLUMN_I::CopyResult_OLD;
  using PJ_COLUMN_I::CopyResult_2002;
  using PJ_COLUMN_I::CopyResult_SG;
  using PJ_COLUMN_I::CopyResult_SG2008;
  using PJ_COLUMN_I::CopyResult_2010;

 public:
  float AsC_x;

 protected:
  PJ_COLUMN_I_FDC_OLD* pIFdcOld;
  PJ_COLUMN_I_FDC_SG* pIFdcSG;
  PJ_COLUMN_I_FDC_2002* pIFdc2002;
  PJ_COLUMN_I_FDC_SG2008* pIFdcSG2008;
  PJ_COLUMN_I_FDC_2010* pIFdc2010;

 public:
  void Re_Ini() override;
  void ZhouYaBi() override;
  void ZhouLaYa() override;
  void PianLaYa() override;
  void LaYaJian_x() override;
  void LaYaJian_y() override;
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Out_Message(FILE* f) override;
};

class PJ_COLUMN_SPY : public PJ_COLUMN {
 public:
  PJ_COLUMN_SPY();
  // The variants own design objects of their own kinds; they are not
  // copied.
  PJ_COLUMN_SPY& operator=(const PJ_COLUMN_SPY&) = delete;
  ~PJ_COLUMN_SPY() override;

  void Re_Ini() override;
  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0, COLUMN_TYPE type,
                 int bSeismic, int iStructGrade) override;
  void ZhouYaBi() override;
  void ZhouLaYa() override;
  void PianLaYa() override;
  void LaYaJian_x() override;
  void LaYaJian_y() override;
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Out_Message(FILE* f) override;
  void LaYaJian_xy(float a, float b) override;

  using PJ_COLUMN::Ini;
  virtual void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int set1, int set2,
                   int set3);

 protected:
  virtual void CopyResult_OLD(PJ_COLUMN_SPY_OLD* p);
  virtual void CopyResult_2002(PJ_COLUMN_SPY_2002* p);
  virtual void CopyResult_SG(PJ_COLUMN_SPY_SG* p);
  virtual void CopyResult_SG2008(PJ_COLUMN_SPY_SG2008* p);
  virtual void CopyResult_2010(PJ_COLUMN_SPY_2010* p);
  using PJ_COLUMN::CopyResult_OLD;
  using PJ_COLUMN::CopyResult_2002;
  using PJ_COLUMN::CopyResult_SG;
  using PJ_COLUMN::CopyResult_SG2008;
  using PJ_COLUMN::CopyResult_2010;

  PJ_COLUMN_SPY_OLD* pSpyOld;
  PJ_COLUMN_SPY_SG* pSpySG;
  PJ_COLUMN_SPY_2002* pSpy2002;
  PJ_COLUMN_SPY_SG2008* pSpySG2008;
  PJ_COLUMN_SPY_2010* pSpy2010;

 public:
  int iCornerDia;
  float AsCorner;
  int bCornerBars;

 protected:
  void CopyBackSpy();
};

class PJ_COLUMN_SPY_FDC : public PJ_COLUMN_SPY {
 public:
  PJ_COLUMN_SPY_FDC();
  ~PJ_COLUMN_SPY_FDC() override;

  using PJ_COLUMN_SPY::Ini;
  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int set1, int set2,
           int set3) override;

 protected:
  virtual void CopyResult_OLD(PJ_COLUMN_SPY_FDC_OLD* p);
  virtual void CopyResult_2002(PJ_COLUMN_SPY_FDC_2002* p);
  virtual void CopyResult_SG(PJ_COLUMN_SPY_FDC_SG* p);
  virtual void CopyResult_Empty();
  virtual void CopyResult_SG2008(PJ_COLUMN_SPY_FDC_SG2008* p);
  virtual void CopyResult_2010(PJ_COLUMN_SPY_FDC_2010* p);
  using PJ_COLUMN_SPY::CopyResult_OLD;
  using PJ_COLUMN_SPY::CopyResult_2002;
  using PJ_COLUMN_SPY::CopyResult_SG;
  using PJ_COLUMN_SPY::CopyResult_SG2008;
  using PJ_COLUMN_SPY::CopyResult_2010;

 public:
  float AsC_x, AsC_y;

 protected:
  PJ_COLUMN_SPY_FDC_OLD* pSpyFdcOld;
  PJ_COLUMN_SPY_FDC_SG* pSpyFdcSG;
  PJ_COLUMN_SPY_FDC_2002* pSpyFdc2002;
  PJ_COLUMN_SPY_FDC_SG2008* pSpyFdcSG2008;
  PJ_COLUMN_SPY_FDC_2010* pSpyFdc2010;

 public:
  void Re_Ini() override;
  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0, COLUMN_TYPE type,
                 int bSeismic, int iStructGrade) override;
  void ZhouYaBi() override;
  void ZhouLaYa() override;
  void PianLaYa() override;
  void LaYaJian_x() override;
  void LaYaJian_y() override;
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Out_Message(FILE* f) override;
  void LaYaJian_xy(float a, float b) override;
};

// ---------------------------------------------------------------- torsion

class PJ_COLUMN_TWIST_2002;
class PJ_COLUMN_TWIST_2010;
class PJ_COLUMN_TWIST_FDC_2002;
class PJ_COLUMN_TWIST_FDC_2010;
// No torsion objects exist for the 1989 and hydraulic editions; these names
// only give the copy slots of those editions their own types.
class PJ_COLUMN_TWIST_OLD;
class PJ_COLUMN_TWIST_SG;
class PJ_COLUMN_TWIST_SG2008;

// Column with torsion (2002 and 2010; every other edition, the hydraulic ones
// included, answers "规范版本错误!"). The operations inherited from PJ_COLUMN_SPY act on
// the biaxial object of the base; the torsion ones on the torsion object.
// Order: Ini -> set_value (ten floats) -> PianLaYaJianNiu -> read the record
// and NiuRes (one torsion stirrup leg per spacing, all torsion longitudinal
// bars).
class PJ_COLUMN_TWIST : public PJ_COLUMN_SPY {
 public:
  PJ_COLUMN_TWIST();
  ~PJ_COLUMN_TWIST() override;

  using PJ_COLUMN_SPY::Ini;
  using PJ_COLUMN_SPY::set_value;
  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int set1, int set2,
           int set3) override;
  void Re_Ini() override;
  void ZhouYaBi() override;
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Out_Message(FILE* f) override;
  // Forces, torque T, section, length, zeta, the torsion detailing switch,
  // kind, seismic combination; the last int is not used.
  virtual void set_value(float Mx, float Vx, float My, float Vy, float N, float T, float b, float h, float l0,
                         float zeta, int bGouZaoYaoQiu, COLUMN_TYPE type, int bSeismic, int iUnused);
  virtual void PianLaYaJianNiu();

 protected:
  virtual void CopyResult_OLD(PJ_COLUMN_TWIST_OLD* p);
  virtual void CopyResult_2002(PJ_COLUMN_TWIST_2002* p);
  virtual void CopyResult_SG(PJ_COLUMN_TWIST_SG* p);
  virtual void CopyResult_SG2008(PJ_COLUMN_TWIST_SG2008* p);
  virtual void CopyResult_2010(PJ_COLUMN_TWIST_2010* p);
  using PJ_COLUMN_SPY::CopyResult_OLD;
  using PJ_COLUMN_SPY::CopyResult_2002;
  using PJ_COLUMN_SPY::CopyResult_SG;
  using PJ_COLUMN_SPY::CopyResult_SG2008;
  using PJ_COLUMN_SPY::CopyResult_2010;

 public:
  float NiuRes[2];  // m_fAst1, m_fAstl of the torsion object

 protected:
  PJ_COLUMN_TWIST_2002* pTwist2002;
  PJ_COLUMN_TWIST_2010* pTwist2010;

  // The torsion object, or null after telling why there is none.
  PJ_COLUMN_TWIST_2002* Twist();
};

// Column with torsion and unequal bars (rectangles only); AsC_x, AsC_y hold
// the compressed faces.
class PJ_COLUMN_TWIST_FDC : public PJ_COLUMN_SPY_FDC {
 public:
  PJ_COLUMN_TWIST_FDC();
  ~PJ_COLUMN_TWIST_FDC() override;

  using PJ_COLUMN_SPY_FDC::Ini;
  using PJ_COLUMN_SPY_FDC::set_value;
  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int set1, int set2,
           int set3) override;
  void Re_Ini() override;
  void ZhouYaBi() override;
  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;
  void Out_Message(FILE* f) override;
  // As PJ_COLUMN_TWIST::set_value; AsC_x and AsC_y are 0 until the design.
  virtual void set_value(float Mx, float Vx, float My, float Vy, float N, float T, float b, float h, float l0,
                         float zeta, int bGouZaoYaoQiu, COLUMN_TYPE type, int bSeismic, int iUnused);
  virtual void PianLaYaJianNiu();

 protected:
  virtual void CopyResult_OLD(PJ_COLUMN_TWIST_OLD* p);
  virtual void CopyResult_2002(PJ_COLUMN_TWIST_FDC_2002* p);
  virtual void CopyResult_SG(PJ_COLUMN_TWIST_SG* p);
  virtual void CopyResult_SG2008(PJ_COLUMN_TWIST_SG2008* p);
  virtual void CopyResult_2010(PJ_COLUMN_TWIST_FDC_2010* p);
  using PJ_COLUMN_SPY_FDC::CopyResult_OLD;
  using PJ_COLUMN_SPY_FDC::CopyResult_2002;
  using PJ_COLUMN_SPY_FDC::CopyResult_SG;
  using PJ_COLUMN_SPY_FDC::CopyResult_SG2008;
  using PJ_COLUMN_SPY_FDC::CopyResult_2010;

 public:
  float NiuRes[2];

 protected:
  PJ_COLUMN_TWIST_FDC_2002* pTwistFdc2002;
  PJ_COLUMN_TWIST_FDC_2010* pTwistFdc2010;

  PJ_COLUMN_TWIST_FDC_2002* Twist();
};
