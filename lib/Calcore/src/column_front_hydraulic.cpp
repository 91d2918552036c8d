// The 1996 and 2008 hydraulic editions of the column front end.
//
// The hydraulic column objects (calcore/ColumnHydro.h) plug in here.
//
// Wiring an edition in means: create the object in Hydraulic_Create, delete
// it in Hydraulic_Destroy, answer it (upcast) in Hydraulic_Object, call its
// own Ini / set_value / ZhouYaBi in the three forwarding hooks (set_value
// first hands over the PJ_VARS factor and, for 2008, the structure grade),
// and fill CopyResult_SG / CopyResult_SG2008 (CopyCommon, then the edition's
// own members into gamma_d, psi_seis or StructGrade, K).
#include "calcore/ColumnFrontEnd.h"
#include "calcore/ColumnHydro.h"
#include "mfc/msgbox.h"

void PJ_COLUMN::Hydraulic_Create() {
  if (Edition() == 96)
    pSG = new PJ_COLUMN_SG;
  else if (Edition() == 2008)
    pSG2008 = new PJ_COLUMN_SG2008;
  else
    AfxMessageBox(kColumnEditionMissing);
}

void PJ_COLUMN::Hydraulic_Destroy() {
  delete pSG;
  pSG = nullptr;
  delete pSG2008;
  pSG2008 = nullptr;
}

PJ_COLUMN_OLD* PJ_COLUMN::Hydraulic_Object() {
  if (Edition() == 96) return pSG;
  if (Edition() == 2008) return pSG2008;
  return nullptr;
}

void PJ_COLUMN::Hydraulic_Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_,
                              int bCalAlways, int bMinPJ) {
  if (Edition() == 96 && pSG) pSG->Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, bCalAlways, bMinPJ);
  if (Edition() == 2008 && pSG2008)
    pSG2008->Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, bCalAlways, bMinPJ);
}

void PJ_COLUMN::Hydraulic_SetValue(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_,
                                   float l0_, COLUMN_TYPE type_, int bSeismic_, int iStructGrade) {
  if (Edition() == 96 && pSG) pSG->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  if (Edition() == 2008 && pSG2008) {
    pSG2008->iStructGrade = iStructGrade;
    pSG2008->rho_v_factor = m_fVarFactor;
    pSG2008->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  }
}

void PJ_COLUMN::Hydraulic_ZhouYaBi() {
  if (Edition() == 96 && pSG) pSG->ZhouYaBi();
  if (Edition() == 2008 && pSG2008) pSG2008->ZhouYaBi();
}

void PJ_COLUMN::CopyResult_SG(PJ_COLUMN_SG* p) {
  CopyCommon(p);
  gamma_d = p->gamma_d;
  psi_seis = p->psi_seis;
}

void PJ_COLUMN::CopyResult_SG2008(PJ_COLUMN_SG2008* p) {
  CopyCommon(p);
  StructGrade = static_cast<float>(p->iStructGrade);
  K = p->K;
}
