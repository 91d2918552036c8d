// The column front-end variants: unequal bars, I-sections, biaxial bending.
// Each builds its base chain first, then its own object of the construction
// edition (1989, 2002, 2010 and the hydraulic unequal-bar objects); an
// edition without its object answers kColumnEditionMissing (or "规范版本错误!").
#include "calcore/ColumnFrontEnd.h"
#include "calcore/ColumnHydro.h"
#include "calcore/Column2002Asym.h"
#include "calcore/Column2002I.h"
#include "calcore/Column2010Asym.h"
#include "calcore/Column2010I.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {
// Creates the 1989 object of a variant, or tells why there is none.
template <class T>
T* NewVariant(int edition) {
  if (edition == 89) return new T;
  ColumnEditionUsable(edition, nullptr);
  return nullptr;
}
}  // namespace

// ---------------------------------------------------------------- PJ_COLUMN_FDC

PJ_COLUMN_FDC::PJ_COLUMN_FDC()
    : AllToX(0), AsC_x(0), AsC_y(0), pFdcOld(nullptr), pFdcSG(nullptr), pFdc2002(nullptr), pFdcSG2008(nullptr),
      pFdc2010(nullptr) {
  if (Edition() == 96)
    pFdcSG = new PJ_COLUMN_FDC_SG;
  else if (Edition() == 2008)
    pFdcSG2008 = new PJ_COLUMN_FDC_SG2008;
  else if (Edition() == 2002)
    pFdc2002 = new PJ_COLUMN_FDC_2002;
  else if (Edition() == 2010)
    pFdc2010 = new PJ_COLUMN_FDC_2010;
  else
    pFdcOld = NewVariant<PJ_COLUMN_FDC_OLD>(Edition());
}

PJ_COLUMN_FDC::~PJ_COLUMN_FDC() {
  delete pFdcOld;
  pFdcOld = nullptr;
  delete pFdcSG;
  pFdcSG = nullptr;
  delete pFdcSG2008;
  pFdcSG2008 = nullptr;
  delete pFdc2002;
  pFdc2002 = nullptr;
  delete pFdc2010;
  pFdc2010 = nullptr;
}

PJ_COLUMN_OLD* PJ_COLUMN_FDC::ActiveFdc() {
  PJ_COLUMN_OLD* p = pFdcOld;
  if (Edition() == 96) p = pFdcSG;
  if (Edition() == 2008) p = pFdcSG2008;
  if (Edition() == 2002) p = pFdc2002;
  if (Edition() == 2010) p = pFdc2010;
  return ColumnEditionUsable(Edition(), p) ? p : nullptr;
}

void PJ_COLUMN_FDC::CopyBackFdc() {
  if (pFdcOld) CopyResult_OLD(pFdcOld);
  if (pFdcSG) CopyResult_SG(pFdcSG);
  if (pFdcSG2008) CopyResult_SG2008(pFdcSG2008);
  if (pFdc2002) CopyResult_2002(pFdc2002);
  if (pFdc2010) CopyResult_2010(pFdc2010);
}

void PJ_COLUMN_FDC::CopyResult_OLD(PJ_COLUMN_FDC_OLD* p) {
  CopyCommon(p);
  AllToX = p->AllToX;
  AsC_x = p->AsC_x;
  AsC_y = p->AsC_y;
}
void PJ_COLUMN_FDC::CopyResult_2002(PJ_COLUMN_FDC_2002* p) {
  PJ_COLUMN::CopyResult_2002(p);
  AllToX = p->m_bQuanBuX;
  AsC_x = p->m_fAsX1;
  AsC_y = p->m_fAsY1;
}
void PJ_COLUMN_FDC::CopyResult_SG(PJ_COLUMN_FDC_SG* p) {
  CopyCommon(p);
  gamma_d = p->gamma_d;
  psi_seis = p->psi_seis;
  AllToX = p->AllToX;
  AsC_x = p->AsC_x;
  AsC_y = p->AsC_y;
}
void PJ_COLUMN_FDC::CopyResult_SG2008(PJ_COLUMN_FDC_SG2008* p) {
  CopyCommon(p);
  StructGrade = static_cast<float>(p->iStructGrade);
  K = p->K;
  AllToX = p->AllToX;
  AsC_x = p->AsC_x;
  AsC_y = p->AsC_y;
}
void PJ_COLUMN_FDC::CopyResult_2010(PJ_COLUMN_FDC_2010* p) {
  PJ_COLUMN::CopyResult_2010(p);
  AllToX = p->m_bQuanBuX;
  AsC_x = p->m_fAsX1;
  AsC_y = p->m_fAsY1;
}

void PJ_COLUMN_FDC::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int, int,
                        int set1, int set2, int set3) {
  PJ_COLUMN_OLD* p = ActiveFdc();
  if (!p) return;
  if (pFdc2010) {
    pFdc2010->m_nJieGouTiXi2010 = set1;
    pFdc2010->m_nZhuWeiZhi2010 = set2;
    pFdc2010->m_bKuangJiaZhu2010 = set3;
  }
  p->Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, 1, 1);
  CopyBackFdc();
}

void PJ_COLUMN_FDC::Re_Ini() {
  PJ_COLUMN_OLD* p = ActiveFdc();
  if (!p) return;
  p->Re_Ini();
  CopyBackFdc();
}

void PJ_COLUMN_FDC::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,
                              COLUMN_TYPE type_, int bSeismic_, int iStructGrade) {
  if (!ActiveFdc()) return;
  if (RefuseWithoutLength(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_)) return;
  if (pFdcSG) {
    pFdcSG->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else if (pFdcSG2008) {
    pFdcSG2008->iStructGrade = iStructGrade;
    pFdcSG2008->rho_v_factor = m_fVarFactor;
    pFdcSG2008->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else if (pFdc2002) {
    pFdc2002->m_fRouVXiShu = m_fVarFactor;
    pFdc2002->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else if (pFdc2010) {
    pFdc2010->m_fRouVXiShu2010 = m_fVarFactor;
    pFdc2010->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else {
    pFdcOld->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  }
  CopyBackFdc();
}

void PJ_COLUMN_FDC::ZhouYaBi() {
  if (!ActiveFdc()) return;
  if (pFdcSG)
    pFdcSG->ZhouYaBi();
  else if (pFdcSG2008)
    pFdcSG2008->ZhouYaBi();
  else if (pFdc2002)
    pFdc2002->ZhouYaBi();
  else if (pFdc2010)
    pFdc2010->ZhouYaBi();
  else
    pFdcOld->ZhouYaBi();
  CopyBackFdc();
}

#define COLUMN_FORWARD(Cls, Op, Get, Copy) \
  void Cls::Op() {                         \
    if (PJ_COLUMN_OLD* p = Get) {          \
      if (!LengthGiven()) return;          \
      p->Op();                             \
      Copy;                                \
    }                                      \
  }
#define COLUMN_FORWARD_OUT(Cls, Op, Get, Copy) \
  void Cls::Op(FILE* f) {                      \
    if (PJ_COLUMN_OLD* p = Get) {              \
      p->Op(f);                                \
      Copy;                                    \
    }                                          \
  }
#define COLUMN_FORWARD_IF(Cls, Op, Get) \
  int Cls::Op() {                       \
    PJ_COLUMN_OLD* p = Get;             \
    return p ? p->Op() : 0;             \
  }

COLUMN_FORWARD(PJ_COLUMN_FDC, ZhouLaYa, ActiveFdc(), CopyBackFdc())
COLUMN_FORWARD(PJ_COLUMN_FDC, PianLaYa, ActiveFdc(), CopyBackFdc())
COLUMN_FORWARD(PJ_COLUMN_FDC, LaYaJian_x, ActiveFdc(), CopyBackFdc())
COLUMN_FORWARD(PJ_COLUMN_FDC, LaYaJian_y, ActiveFdc(), CopyBackFdc())
COLUMN_FORWARD_IF(PJ_COLUMN_FDC, if_CJCX, ActiveFdc())
COLUMN_FORWARD_IF(PJ_COLUMN_FDC, if_GZPJ, ActiveFdc())
COLUMN_FORWARD_OUT(PJ_COLUMN_FDC, Out_CJCX, ActiveFdc(), CopyBackFdc())
COLUMN_FORWARD_OUT(PJ_COLUMN_FDC, Out_GZPJ, ActiveFdc(), CopyBackFdc())
COLUMN_FORWARD_OUT(PJ_COLUMN_FDC, Out_Message, ActiveFdc(), CopyBackFdc())

void PJ_COLUMN_FDC::LaYaJian_xy(float, float) {
  if (!ActiveFdc()) return;
  AfxMessageBox("不能计算 LaYaJian_xy()!");
}

// ---------------------------------------------------------------- PJ_COLUMN_I

namespace {
// The I-section object of the construction edition, seen as a column record.
PJ_COLUMN_OLD* IObject(int edition, PJ_COLUMN_I_OLD* old, PJ_COLUMN_I_SG* sg, PJ_COLUMN_I_SG2008* sg08,
                       PJ_COLUMN_I_2002* p02 = nullptr, PJ_COLUMN_I_2010* p10 = nullptr) {
  PJ_COLUMN_OLD* p = edition == 96 ? static_cast<PJ_COLUMN_OLD*>(sg)
                                   : (edition == 2008 ? static_cast<PJ_COLUMN_OLD*>(sg08) : old);
  if (edition == 2002) p = p02;
  if (edition == 2010) p = p10;
  return ColumnEditionUsable(edition, p) ? p : nullptr;
}
}  // namespace

PJ_COLUMN_I::PJ_COLUMN_I()
    : bf_t(0), hf_t(0), bf_c(0), hf_c(0), pIOld(nullptr), pISG(nullptr), pI2002(nullptr), pISG2008(nullptr),
      pI2010(nullptr) {
  if (Edition() == 96)
    pISG = new PJ_COLUMN_I_SG;
  else if (Edition() == 2008)
    pISG2008 = new PJ_COLUMN_I_SG2008;
  else if (Edition() == 2002)
    pI2002 = new PJ_COLUMN_I_2002;
  else if (Edition() == 2010)
    pI2010 = new PJ_COLUMN_I_2010;
  else
    pIOld = NewVariant<PJ_COLUMN_I_OLD>(Edition());
}

PJ_COLUMN_I::~PJ_COLUMN_I() {
  delete pIOld;
  pIOld = nullptr;
  delete pISG;
  pISG = nullptr;
  delete pISG2008;
  pISG2008 = nullptr;
  delete pI2002;
  pI2002 = nullptr;
  delete pI2010;
  pI2010 = nullptr;
}

void PJ_COLUMN_I::CopyBackI() {
  if (pIOld) CopyResult_OLD(pIOld);
  if (pISG) CopyResult_SG(pISG);
  if (pISG2008) CopyResult_SG2008(pISG2008);
  if (pI2002) CopyResult_2002(pI2002);
  if (pI2010) CopyResult_2010(pI2010);
}

void PJ_COLUMN_I::CopyResult_OLD(PJ_COLUMN_I_OLD* p) {
  CopyCommon(p);
  bf_t = p->bf_t;
  hf_t = p->hf_t;
  bf_c = p->bf_c;
  hf_c = p->hf_c;
}
void PJ_COLUMN_I::CopyResult_2002(PJ_COLUMN_I_2002* p) {
  PJ_COLUMN::CopyResult_2002(p);
  bf_t = p->m_fBfLa;
  hf_t = p->m_fHfLa;
  bf_c = p->m_fBfYa;
  hf_c = p->m_fHfYa;
}
void PJ_COLUMN_I::CopyResult_SG(PJ_COLUMN_I_SG* p) {
  CopyCommon(p);
  gamma_d = p->gamma_d;
  psi_seis = p->psi_seis;
  bf_t = p->bf_t;
  hf_t = p->hf_t;
  bf_c = p->bf_c;
  hf_c = p->hf_c;
}
void PJ_COLUMN_I::CopyResult_SG2008(PJ_COLUMN_I_SG2008* p) {
  CopyCommon(p);
  StructGrade = static_cast<float>(p->iStructGrade);
  K = p->K;
  bf_t = p->bf_t;
  hf_t = p->hf_t;
  bf_c = p->bf_c;
  hf_c = p->hf_c;
}
void PJ_COLUMN_I::CopyResult_2010(PJ_COLUMN_I_2010* p) {
  PJ_COLUMN::CopyResult_2010(p);
  bf_t = p->m_fBfLa;
  hf_t = p->m_fHfLa;
  bf_c = p->m_fBfYa;
  hf_c = p->m_fHfYa;
}

void PJ_COLUMN_I::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int set1, int set2,
                     int set3) {
  PJ_COLUMN_OLD* p = IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010);
  if (!p) return;
  if (pI2010) {
    pI2010->m_nJieGouTiXi2010 = set1;
    pI2010->m_nZhuWeiZhi2010 = set2;
    pI2010->m_bKuangJiaZhu2010 = set3;
  }
  p->Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, 1, 1);
  CopyBackI();
}

void PJ_COLUMN_I::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float bf_t_,
                            float hf_t_, float bf_c_, float hf_c_, float l0_, COLUMN_TYPE type_, int bSeismic_,
                            int iStructGrade) {
  if (!IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010)) return;
  if (RefuseWithoutLength(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_)) return;
  if (pISG) {
    pISG->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_);
  } else if (pISG2008) {
    pISG2008->iStructGrade = iStructGrade;
    pISG2008->rho_v_factor = m_fVarFactor;
    pISG2008->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_);
  } else if (pI2002) {
    pI2002->m_fRouVXiShu = m_fVarFactor;
    pI2002->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_);
  } else if (pI2010) {
    pI2010->m_fRouVXiShu2010 = m_fVarFactor;
    pI2010->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_);
  } else {
    pIOld->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_);
  }
  CopyBackI();
}

void PJ_COLUMN_I::Re_Ini() {
  PJ_COLUMN_OLD* p = IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010);
  if (!p) return;
  p->Re_Ini();
  CopyBackI();
}

void PJ_COLUMN_I::ZhouYaBi() {
  PJ_COLUMN_OLD* p = IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010);
  if (!p) return;
  p->Ini_CJCX();
  if (pISG)
    pISG->ZhouYaBi();
  else if (pISG2008)
    pISG2008->ZhouYaBi();
  else if (pI2002)
    pI2002->ZhouYaBi();
  else if (pI2010)
    pI2010->ZhouYaBi();
  else
    pIOld->ZhouYaBi();
  CopyBackI();
}

COLUMN_FORWARD(PJ_COLUMN_I, ZhouLaYa, IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010), CopyBackI())
COLUMN_FORWARD(PJ_COLUMN_I, PianLaYa, IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010), CopyBackI())
COLUMN_FORWARD(PJ_COLUMN_I, LaYaJian_x, IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010), CopyBackI())
COLUMN_FORWARD(PJ_COLUMN_I, LaYaJian_y, IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010), CopyBackI())
COLUMN_FORWARD_IF(PJ_COLUMN_I, if_CJCX, IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010))
COLUMN_FORWARD_IF(PJ_COLUMN_I, if_GZPJ, IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010))
COLUMN_FORWARD_OUT(PJ_COLUMN_I, Out_CJCX, IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010), CopyBackI())
COLUMN_FORWARD_OUT(PJ_COLUMN_I, Out_GZPJ, IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010), CopyBackI())
COLUMN_FORWARD_OUT(PJ_COLUMN_I, Out_Message, IObject(Edition(), pIOld, pISG, pISG2008, pI2002, pI2010), CopyBackI())

// ---------------------------------------------------------------- PJ_COLUMN_I_FDC

PJ_COLUMN_I_FDC::PJ_COLUMN_I_FDC()
    : AsC_x(0), pIFdcOld(nullptr), pIFdcSG(nullptr), pIFdc2002(nullptr), pIFdcSG2008(nullptr), pIFdc2010(nullptr) {
  if (Edition() == 96)
    pIFdcSG = new PJ_COLUMN_I_FDC_SG;
  else if (Edition() == 2008)
    pIFdcSG2008 = new PJ_COLUMN_I_FDC_SG2008;
  else if (Edition() == 2002)
    pIFdc2002 = new PJ_COLUMN_I_FDC_2002;
  else if (Edition() == 2010)
    pIFdc2010 = new PJ_COLUMN_I_FDC_2010;
  else
    pIFdcOld = NewVariant<PJ_COLUMN_I_FDC_OLD>(Edition());
}

PJ_COLUMN_I_FDC::~PJ_COLUMN_I_FDC() {
  delete pIFdcOld;
  pIFdcOld = nullptr;
  delete pIFdcSG;
  pIFdcSG = nullptr;
  delete pIFdcSG2008;
  pIFdcSG2008 = nullptr;
  delete pIFdc2002;
  pIFdc2002 = nullptr;
  delete pIFdc2010;
  pIFdc2010 = nullptr;
}

void PJ_COLUMN_I_FDC::CopyResult_OLD(PJ_COLUMN_I_FDC_OLD* p) {
  PJ_COLUMN_I::CopyResult_OLD(static_cast<PJ_COLUMN_I_OLD*>(p));
  AsC_x = p->AsC_x;
}
void PJ_COLUMN_I_FDC::CopyResult_2002(PJ_COLUMN_I_FDC_2002* p) {
  PJ_COLUMN_I::CopyResult_2002(static_cast<PJ_COLUMN_I_2002*>(p));
  AsC_x = p->m_fAsX1;
}
void PJ_COLUMN_I_FDC::CopyResult_SG(PJ_COLUMN_I_FDC_SG* p) {
  PJ_COLUMN_I::CopyResult_SG(static_cast<PJ_COLUMN_I_SG*>(p));
  AsC_x = p->AsC_x;
}
void PJ_COLUMN_I_FDC::CopyResult_SG2008(PJ_COLUMN_I_FDC_SG2008* p) {
  PJ_COLUMN_I::CopyResult_SG2008(static_cast<PJ_COLUMN_I_SG2008*>(p));
  AsC_x = p->AsC_x;
}
void PJ_COLUMN_I_FDC::CopyResult_2010(PJ_COLUMN_I_FDC_2010* p) {
  PJ_COLUMN_I::CopyResult_2010(static_cast<PJ_COLUMN_I_2010*>(p));
  AsC_x = p->m_fAsX1;
}

namespace {
// The unequal-bar I-section object of the construction edition, seen as a column record.
PJ_COLUMN_OLD* IFdcObject(int edition, PJ_COLUMN_I_FDC_OLD* old, PJ_COLUMN_I_FDC_SG* sg,
                          PJ_COLUMN_I_FDC_SG2008* sg08, PJ_COLUMN_I_FDC_2002* p02 = nullptr,
                          PJ_COLUMN_I_FDC_2010* p10 = nullptr) {
  PJ_COLUMN_OLD* p = edition == 96 ? static_cast<PJ_COLUMN_OLD*>(sg)
                                   : (edition == 2008 ? static_cast<PJ_COLUMN_OLD*>(sg08) : old);
  if (edition == 2002) p = p02;
  if (edition == 2010) p = p10;
  return ColumnEditionUsable(edition, p) ? p : nullptr;
}
}  // namespace

#define I_FDC_COPY                                \
  if (pIFdcOld) CopyResult_OLD(pIFdcOld);         \
  if (pIFdcSG) CopyResult_SG(pIFdcSG);            \
  if (pIFdcSG2008) CopyResult_SG2008(pIFdcSG2008); \
  if (pIFdc2002) CopyResult_2002(pIFdc2002);        \
  if (pIFdc2010) CopyResult_2010(pIFdc2010)

void PJ_COLUMN_I_FDC::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int set1,
                          int set2, int set3) {
  PJ_COLUMN_OLD* p = IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010);
  if (!p) return;
  if (pIFdc2010) {
    pIFdc2010->m_nJieGouTiXi2010 = set1;
    pIFdc2010->m_nZhuWeiZhi2010 = set2;
    pIFdc2010->m_bKuangJiaZhu2010 = set3;
  }
  p->Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, 1, 1);
  I_FDC_COPY;
}

void PJ_COLUMN_I_FDC::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_,
                                float bf_t_, float hf_t_, float bf_c_, float hf_c_, float l0_, COLUMN_TYPE type_,
                                int bSeismic_, int iStructGrade) {
  if (!IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010)) return;
  if (RefuseWithoutLength(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_)) return;
  if (pIFdcSG) {
    pIFdcSG->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_);
  } else if (pIFdcSG2008) {
    pIFdcSG2008->iStructGrade = iStructGrade;
    pIFdcSG2008->rho_v_factor = m_fVarFactor;
    pIFdcSG2008->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_);
  } else if (pIFdc2002) {
    pIFdc2002->m_fRouVXiShu = m_fVarFactor;
    pIFdc2002->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_);
  } else if (pIFdc2010) {
    pIFdc2010->m_fRouVXiShu2010 = m_fVarFactor;
    pIFdc2010->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_);
  } else {
    pIFdcOld->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_);
  }
  I_FDC_COPY;
}

void PJ_COLUMN_I_FDC::Re_Ini() {
  PJ_COLUMN_OLD* p = IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010);
  if (!p) return;
  p->Re_Ini();
  I_FDC_COPY;
}

void PJ_COLUMN_I_FDC::ZhouYaBi() {
  PJ_COLUMN_OLD* p = IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010);
  if (!p) return;
  p->Ini_CJCX();
  if (pIFdcSG)
    pIFdcSG->ZhouYaBi();
  else if (pIFdcSG2008)
    pIFdcSG2008->ZhouYaBi();
  else if (pIFdc2002)
    pIFdc2002->ZhouYaBi();
  else if (pIFdc2010)
    pIFdc2010->ZhouYaBi();
  else
    pIFdcOld->ZhouYaBi();
  I_FDC_COPY;
}

COLUMN_FORWARD(PJ_COLUMN_I_FDC, ZhouLaYa, IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010), I_FDC_COPY)
COLUMN_FORWARD(PJ_COLUMN_I_FDC, PianLaYa, IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010), I_FDC_COPY)
COLUMN_FORWARD(PJ_COLUMN_I_FDC, LaYaJian_x, IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010), I_FDC_COPY)
COLUMN_FORWARD(PJ_COLUMN_I_FDC, LaYaJian_y, IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010), I_FDC_COPY)
COLUMN_FORWARD_IF(PJ_COLUMN_I_FDC, if_CJCX, IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010))
COLUMN_FORWARD_IF(PJ_COLUMN_I_FDC, if_GZPJ, IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010))
COLUMN_FORWARD_OUT(PJ_COLUMN_I_FDC, Out_CJCX, IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010), I_FDC_COPY)
COLUMN_FORWARD_OUT(PJ_COLUMN_I_FDC, Out_GZPJ, IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010), I_FDC_COPY)
COLUMN_FORWARD_OUT(PJ_COLUMN_I_FDC, Out_Message, IFdcObject(Edition(), pIFdcOld, pIFdcSG, pIFdcSG2008, pIFdc2002, pIFdc2010), I_FDC_COPY)

// ---------------------------------------------------------------- PJ_COLUMN_SPY

namespace {
template <class T>
T* Usable(int edition, T* p) {
  return ColumnEditionUsable(edition, p) ? p : nullptr;
}
}  // namespace
namespace {
// The unequal-bar biaxial object of the construction edition, seen as a column record.
PJ_COLUMN_OLD* SpyFdcObject(int edition, PJ_COLUMN_SPY_FDC_OLD* old, PJ_COLUMN_SPY_FDC_SG* sg,
                            PJ_COLUMN_SPY_FDC_SG2008* sg08, PJ_COLUMN_SPY_FDC_2002* p02 = nullptr,
                            PJ_COLUMN_SPY_FDC_2010* p10 = nullptr) {
  if (edition == 2002) return p02;
  if (edition == 2010) return p10;
  if (edition == 96) return sg;
  if (edition == 2008) return sg08;
  return old;
}
// The biaxial object of the construction edition, seen as a column record.
PJ_COLUMN_OLD* SpyObject(int edition, PJ_COLUMN_SPY_OLD* old, PJ_COLUMN_SPY_SG* sg, PJ_COLUMN_SPY_SG2008* sg08,
                         PJ_COLUMN_SPY_2002* p02 = nullptr, PJ_COLUMN_SPY_2010* p10 = nullptr) {
  if (edition == 2002) return p02;
  if (edition == 2010) return p10;
  if (edition == 96) return sg;
  if (edition == 2008) return sg08;
  return old;
}
}  // namespace

PJ_COLUMN_SPY::PJ_COLUMN_SPY()
    : pSpyOld(nullptr), pSpySG(nullptr), pSpy2002(nullptr), pSpySG2008(nullptr), pSpy2010(nullptr), iCornerDia(0),
      AsCorner(0), bCornerBars(0) {
  if (Edition() == 96)
    pSpySG = new PJ_COLUMN_SPY_SG;
  else if (Edition() == 2008)
    pSpySG2008 = new PJ_COLUMN_SPY_SG2008;
  else if (Edition() == 2002)
    pSpy2002 = new PJ_COLUMN_SPY_2002;
  else if (Edition() == 2010)
    pSpy2010 = new PJ_COLUMN_SPY_2010;
  else
    pSpyOld = NewVariant<PJ_COLUMN_SPY_OLD>(Edition());
}

PJ_COLUMN_SPY::~PJ_COLUMN_SPY() {
  delete pSpyOld;
  pSpyOld = nullptr;
  delete pSpySG;
  pSpySG = nullptr;
  delete pSpySG2008;
  pSpySG2008 = nullptr;
  delete pSpy2002;
  pSpy2002 = nullptr;
  delete pSpy2010;
  pSpy2010 = nullptr;
}

void PJ_COLUMN_SPY::CopyBackSpy() {
  if (pSpyOld) CopyResult_OLD(pSpyOld);
  if (pSpySG) CopyResult_SG(pSpySG);
  if (pSpySG2008) CopyResult_SG2008(pSpySG2008);
  if (pSpy2002) CopyResult_2002(pSpy2002);
  if (pSpy2010) CopyResult_2010(pSpy2010);
}

void PJ_COLUMN_SPY::CopyResult_OLD(PJ_COLUMN_SPY_OLD* p) { CopyCommon(p); }
void PJ_COLUMN_SPY::CopyResult_2002(PJ_COLUMN_SPY_2002* p) { PJ_COLUMN::CopyResult_2002(p); }
void PJ_COLUMN_SPY::CopyResult_SG(PJ_COLUMN_SPY_SG* p) {
  CopyCommon(p);
  gamma_d = p->gamma_d;
  psi_seis = p->psi_seis;
}
void PJ_COLUMN_SPY::CopyResult_SG2008(PJ_COLUMN_SPY_SG2008* p) {
  CopyCommon(p);
  StructGrade = static_cast<float>(p->iStructGrade);
  K = p->K;
}
void PJ_COLUMN_SPY::CopyResult_2010(PJ_COLUMN_SPY_2010* p) { PJ_COLUMN::CopyResult_2010(p); }

void PJ_COLUMN_SPY::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int set1,
                        int set2, int set3) {
  PJ_COLUMN_OLD* p = Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010));
  if (!p) return;
  if (pSpy2010) {
    pSpy2010->m_nJieGouTiXi2010 = set1;
    pSpy2010->m_nZhuWeiZhi2010 = set2;
    pSpy2010->m_bKuangJiaZhu2010 = set3;
  }
  p->Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, 1, 1);
  CopyBackSpy();
}

void PJ_COLUMN_SPY::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,
                              COLUMN_TYPE type_, int bSeismic_, int iStructGrade) {
  if (!Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010))) return;
  if (RefuseWithoutLength(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_)) return;
  // The corner-bar settings only reach the 2002, 2008 and 2010 objects.
  if (pSpySG) {
    pSpySG->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else if (pSpySG2008) {
    pSpySG2008->iCornerDia = iCornerDia;
    pSpySG2008->AsCorner = AsCorner;
    pSpySG2008->bCornerBars = bCornerBars;
    pSpySG2008->iStructGrade = iStructGrade;
    pSpySG2008->rho_v_factor = m_fVarFactor;
    pSpySG2008->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else if (pSpy2002) {
    pSpy2002->m_fRouVXiShu = m_fVarFactor;
    pSpy2002->m_fJiaoJinA = AsCorner;
    pSpy2002->m_nJiaoJinD = iCornerDia;
    pSpy2002->m_bCeJin = bCornerBars;
    pSpy2002->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else if (pSpy2010) {
    pSpy2010->m_fRouVXiShu2010 = m_fVarFactor;
    pSpy2010->m_fJiaoJinA = AsCorner;
    pSpy2010->m_nJiaoJinD = iCornerDia;
    pSpy2010->m_bCeJin = bCornerBars;
    pSpy2010->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else {
    pSpyOld->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  }
  CopyBackSpy();
}

void PJ_COLUMN_SPY::Re_Ini() {
  PJ_COLUMN_OLD* p = Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010));
  if (!p) return;
  p->Re_Ini();
  CopyBackSpy();
}

void PJ_COLUMN_SPY::ZhouYaBi() {
  if (!Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010))) return;
  if (pSpySG)
    pSpySG->ZhouYaBi();
  else if (pSpySG2008)
    pSpySG2008->ZhouYaBi();
  else if (pSpy2002)
    pSpy2002->ZhouYaBi();
  else if (pSpy2010)
    pSpy2010->ZhouYaBi();
  else
    pSpyOld->ZhouYaBi();
  CopyBackSpy();
}

void PJ_COLUMN_SPY::LaYaJian_xy(float, float) {
  if (!Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010))) return;
  AfxMessageBox("不能计算 LaYaJian_xy()!");
}

COLUMN_FORWARD(PJ_COLUMN_SPY, ZhouLaYa, Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010)), CopyBackSpy())
COLUMN_FORWARD(PJ_COLUMN_SPY, PianLaYa, Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010)), CopyBackSpy())
COLUMN_FORWARD(PJ_COLUMN_SPY, LaYaJian_x, Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010)), CopyBackSpy())
COLUMN_FORWARD(PJ_COLUMN_SPY, LaYaJian_y, Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010)), CopyBackSpy())
COLUMN_FORWARD_IF(PJ_COLUMN_SPY, if_CJCX, Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010)))
COLUMN_FORWARD_IF(PJ_COLUMN_SPY, if_GZPJ, Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010)))
COLUMN_FORWARD_OUT(PJ_COLUMN_SPY, Out_CJCX, Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010)), CopyBackSpy())
COLUMN_FORWARD_OUT(PJ_COLUMN_SPY, Out_GZPJ, Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010)), CopyBackSpy())
COLUMN_FORWARD_OUT(PJ_COLUMN_SPY, Out_Message, Usable(Edition(), SpyObject(Edition(), pSpyOld, pSpySG, pSpySG2008, pSpy2002, pSpy2010)), CopyBackSpy())

// ---------------------------------------------------------------- PJ_COLUMN_SPY_FDC

PJ_COLUMN_SPY_FDC::PJ_COLUMN_SPY_FDC()
    : AsC_x(0), AsC_y(0), pSpyFdcOld(nullptr), pSpyFdcSG(nullptr), pSpyFdc2002(nullptr), pSpyFdcSG2008(nullptr),
      pSpyFdc2010(nullptr) {
  iCornerDia = 0;
  AsCorner = 0;
  bCornerBars = 0;
  if (Edition() == 96)
    pSpyFdcSG = new PJ_COLUMN_SPY_FDC_SG;
  else if (Edition() == 2008)
    pSpyFdcSG2008 = new PJ_COLUMN_SPY_FDC_SG2008;
  else if (Edition() == 2002)
    pSpyFdc2002 = new PJ_COLUMN_SPY_FDC_2002;
  else if (Edition() == 2010)
    pSpyFdc2010 = new PJ_COLUMN_SPY_FDC_2010;
  else
    pSpyFdcOld = NewVariant<PJ_COLUMN_SPY_FDC_OLD>(Edition());
}

PJ_COLUMN_SPY_FDC::~PJ_COLUMN_SPY_FDC() {
  delete pSpyFdcOld;
  pSpyFdcOld = nullptr;
  delete pSpyFdcSG;
  pSpyFdcSG = nullptr;
  delete pSpyFdcSG2008;
  pSpyFdcSG2008 = nullptr;
  delete pSpyFdc2002;
  pSpyFdc2002 = nullptr;
  delete pSpyFdc2010;
  pSpyFdc2010 = nullptr;
}

void PJ_COLUMN_SPY_FDC::CopyResult_OLD(PJ_COLUMN_SPY_FDC_OLD* p) {
  CopyCommon(p);
  AsC_x = p->AsC_x;
  AsC_y = p->AsC_y;
}
void PJ_COLUMN_SPY_FDC::CopyResult_2002(PJ_COLUMN_SPY_FDC_2002* p) {
  PJ_COLUMN::CopyResult_2002(p);
  AsC_x = p->m_fAsX1;
  AsC_y = p->m_fAsY1;
}
void PJ_COLUMN_SPY_FDC::CopyResult_SG(PJ_COLUMN_SPY_FDC_SG* p) {
  CopyCommon(p);
  gamma_d = p->gamma_d;
  psi_seis = p->psi_seis;
  AsC_x = p->AsC_x;
  AsC_y = p->AsC_y;
}
void PJ_COLUMN_SPY_FDC::CopyResult_Empty() {}
void PJ_COLUMN_SPY_FDC::CopyResult_SG2008(PJ_COLUMN_SPY_FDC_SG2008* p) {
  CopyCommon(p);
  StructGrade = static_cast<float>(p->iStructGrade);
  K = p->K;
  AsC_x = p->AsC_x;
  AsC_y = p->AsC_y;
}
void PJ_COLUMN_SPY_FDC::CopyResult_2010(PJ_COLUMN_SPY_FDC_2010* p) {
  PJ_COLUMN::CopyResult_2010(p);
  AsC_x = p->m_fAsX1;
  AsC_y = p->m_fAsY1;
}

#define SPY_FDC_COPY                                  \
  if (pSpyFdcOld) CopyResult_OLD(pSpyFdcOld);         \
  if (pSpyFdcSG) CopyResult_SG(pSpyFdcSG);            \
  if (pSpyFdcSG2008) CopyResult_SG2008(pSpyFdcSG2008); \
  if (pSpyFdc2002) CopyResult_2002(pSpyFdc2002);     \
  if (pSpyFdc2010) CopyResult_2010(pSpyFdc2010)

void PJ_COLUMN_SPY_FDC::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int set1,
                            int set2, int set3) {
  PJ_COLUMN_OLD* p = Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010));
  if (!p) return;
  if (pSpyFdc2010) {
    pSpyFdc2010->m_nJieGouTiXi2010 = set1;
    pSpyFdc2010->m_nZhuWeiZhi2010 = set2;
    pSpyFdc2010->m_bKuangJiaZhu2010 = set3;
  }
  p->Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, 1, 1);
  SPY_FDC_COPY;
}

void PJ_COLUMN_SPY_FDC::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_,
                                  float l0_, COLUMN_TYPE type_, int bSeismic_, int iStructGrade) {
  if (!Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010))) return;
  if (RefuseWithoutLength(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_)) return;
  if (pSpyFdcSG) {
    pSpyFdcSG->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else if (pSpyFdcSG2008) {
    pSpyFdcSG2008->iCornerDia = iCornerDia;
    pSpyFdcSG2008->AsCorner = AsCorner;
    pSpyFdcSG2008->bCornerBars = bCornerBars;
    pSpyFdcSG2008->iStructGrade = iStructGrade;
    pSpyFdcSG2008->rho_v_factor = m_fVarFactor;
    pSpyFdcSG2008->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else if (pSpyFdc2002) {
    pSpyFdc2002->m_fRouVXiShu = m_fVarFactor;
    pSpyFdc2002->m_fJiaoJinA = AsCorner;
    pSpyFdc2002->m_nJiaoJinD = iCornerDia;
    pSpyFdc2002->m_bCeJin = bCornerBars;
    pSpyFdc2002->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else if (pSpyFdc2010) {
    pSpyFdc2010->m_fRouVXiShu2010 = m_fVarFactor;
    pSpyFdc2010->m_fJiaoJinA = AsCorner;
    pSpyFdc2010->m_nJiaoJinD = iCornerDia;
    pSpyFdc2010->m_bCeJin = bCornerBars;
    pSpyFdc2010->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else {
    pSpyFdcOld->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  }
  SPY_FDC_COPY;
}

void PJ_COLUMN_SPY_FDC::Re_Ini() {
  PJ_COLUMN_OLD* p = Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010));
  if (!p) return;
  p->Re_Ini();
  SPY_FDC_COPY;
}

void PJ_COLUMN_SPY_FDC::ZhouYaBi() {
  if (!Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010))) return;
  if (pSpyFdcSG)
    pSpyFdcSG->ZhouYaBi();
  else if (pSpyFdcSG2008)
    pSpyFdcSG2008->ZhouYaBi();
  else if (pSpyFdc2002)
    pSpyFdc2002->ZhouYaBi();
  else if (pSpyFdc2010)
    pSpyFdc2010->ZhouYaBi();
  else
    pSpyFdcOld->ZhouYaBi();
  SPY_FDC_COPY;
}

void PJ_COLUMN_SPY_FDC::LaYaJian_xy(float, float) {
  if (!Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010))) return;
  AfxMessageBox("不能计算 LaYaJian_xy()!");
}

COLUMN_FORWARD(PJ_COLUMN_SPY_FDC, ZhouLaYa, Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010)), SPY_FDC_COPY)
COLUMN_FORWARD(PJ_COLUMN_SPY_FDC, PianLaYa, Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010)), SPY_FDC_COPY)
COLUMN_FORWARD(PJ_COLUMN_SPY_FDC, LaYaJian_x, Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010)), SPY_FDC_COPY)
COLUMN_FORWARD(PJ_COLUMN_SPY_FDC, LaYaJian_y, Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010)), SPY_FDC_COPY)
COLUMN_FORWARD_IF(PJ_COLUMN_SPY_FDC, if_CJCX, Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010)))
COLUMN_FORWARD_IF(PJ_COLUMN_SPY_FDC, if_GZPJ, Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010)))
COLUMN_FORWARD_OUT(PJ_COLUMN_SPY_FDC, Out_CJCX, Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010)), SPY_FDC_COPY)
COLUMN_FORWARD_OUT(PJ_COLUMN_SPY_FDC, Out_GZPJ, Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010)), SPY_FDC_COPY)
COLUMN_FORWARD_OUT(PJ_COLUMN_SPY_FDC, Out_Message, Usable(Edition(), SpyFdcObject(Edition(), pSpyFdcOld, pSpyFdcSG, pSpyFdcSG2008, pSpyFdc2002, pSpyFdc2010)), SPY_FDC_COPY)
