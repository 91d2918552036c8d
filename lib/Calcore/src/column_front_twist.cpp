// The torsion front ends. Their base chain builds the plain and biaxial
// objects; the torsion object exists for 2002 only (the 2010 one is not
// built in this library yet).
#include "calcore/Column2002Twist.h"
#include "calcore/ColumnFrontEnd.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {
const char* const kWrongEdition = "规范版本错误!";

// Why an edition has no torsion object: 2010 is known but not built here;
// the 1989 and hydraulic editions have no torsion design at all.
void NoTorsionObject(int edition) { AfxMessageBox(edition == 2010 ? kColumnEditionMissing : kWrongEdition); }

template <class T>
T* NewTorsion(int edition) {
  if (edition == 2002) return new T;
  if (edition != 96 && edition != 2008 && edition != 2010) AfxMessageBox(kWrongEdition);
  return nullptr;
}
}  // namespace

// ---------------------------------------------------------------- PJ_COLUMN_TWIST

PJ_COLUMN_TWIST::PJ_COLUMN_TWIST() : NiuRes{0, 0}, pTwist2002(nullptr), pTwist2010(nullptr) {
  pTwist2002 = NewTorsion<PJ_COLUMN_TWIST_2002>(Edition());
}

PJ_COLUMN_TWIST::~PJ_COLUMN_TWIST() {
  delete pTwist2002;
  pTwist2002 = nullptr;
}

PJ_COLUMN_TWIST_2002* PJ_COLUMN_TWIST::Twist() {
  if (!pTwist2002) NoTorsionObject(Edition());
  return pTwist2002;
}

void PJ_COLUMN_TWIST::CopyResult_OLD(PJ_COLUMN_TWIST_OLD*) { AfxMessageBox(kWrongEdition); }
void PJ_COLUMN_TWIST::CopyResult_SG(PJ_COLUMN_TWIST_SG*) { AfxMessageBox(kWrongEdition); }
void PJ_COLUMN_TWIST::CopyResult_SG2008(PJ_COLUMN_TWIST_SG2008*) { AfxMessageBox(kWrongEdition); }
void PJ_COLUMN_TWIST::CopyResult_2010(PJ_COLUMN_TWIST_2010*) {}
void PJ_COLUMN_TWIST::CopyResult_2002(PJ_COLUMN_TWIST_2002* p) {
  PJ_COLUMN::CopyResult_2002(p);
  NiuRes[0] = p->m_fAst1;
  NiuRes[1] = p->m_fAstl;
}

void PJ_COLUMN_TWIST::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int, int, int) {
  if (PJ_COLUMN_TWIST_2002* p = Twist()) {
    p->Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, 1, 1);
    CopyResult_2002(p);
  }
}

void PJ_COLUMN_TWIST::Re_Ini() {
  if (PJ_COLUMN_TWIST_2002* p = Twist()) {
    p->Re_Ini();
    CopyResult_2002(p);
  }
}

void PJ_COLUMN_TWIST::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float T, float b_, float h_,
                                float l0_, float zeta, int bGouZaoYaoQiu, COLUMN_TYPE type_, int bSeismic_, int) {
  PJ_COLUMN_TWIST_2002* p = Twist();
  if (!p) return;
  p->m_fRouVXiShu = m_fVarFactor;
  p->m_nJiaoJinD = iCornerDia;
  p->m_fJiaoJinA = AsCorner;
  p->m_bCeJin = bCornerBars;
  p->set_value(Mx_, Vx_, My_, Vy_, N_, T, b_, h_, l0_, zeta, bGouZaoYaoQiu, type_, bSeismic_);
  CopyResult_2002(p);
}

void PJ_COLUMN_TWIST::ZhouYaBi() {
  if (PJ_COLUMN_TWIST_2002* p = Twist()) {
    p->PJ_COLUMN_2002::ZhouYaBi();
    CopyResult_2002(p);
  }
}

void PJ_COLUMN_TWIST::PianLaYaJianNiu() {
  if (PJ_COLUMN_TWIST_2002* p = Twist()) {
    p->PianLaYaJianNiu();
    CopyResult_2002(p);
  }
}

int PJ_COLUMN_TWIST::if_CJCX() {
  PJ_COLUMN_TWIST_2002* p = Twist();
  return p ? p->if_CJCX() : 0;
}
int PJ_COLUMN_TWIST::if_GZPJ() {
  PJ_COLUMN_TWIST_2002* p = Twist();
  return p ? p->if_GZPJ() : 0;
}
void PJ_COLUMN_TWIST::Out_CJCX(FILE* f) {
  if (PJ_COLUMN_TWIST_2002* p = Twist()) p->Out_CJCX(f);
}
void PJ_COLUMN_TWIST::Out_GZPJ(FILE* f) {
  if (PJ_COLUMN_TWIST_2002* p = Twist()) p->Out_GZPJ(f);
}
void PJ_COLUMN_TWIST::Out_Message(FILE* f) {
  if (PJ_COLUMN_TWIST_2002* p = Twist()) p->Out_Message(f);
}

// ---------------------------------------------------------------- PJ_COLUMN_TWIST_FDC

PJ_COLUMN_TWIST_FDC::PJ_COLUMN_TWIST_FDC() : NiuRes{0, 0}, pTwistFdc2002(nullptr), pTwistFdc2010(nullptr) {
  pTwistFdc2002 = NewTorsion<PJ_COLUMN_TWIST_FDC_2002>(Edition());
}

PJ_COLUMN_TWIST_FDC::~PJ_COLUMN_TWIST_FDC() {
  delete pTwistFdc2002;
  pTwistFdc2002 = nullptr;
}

PJ_COLUMN_TWIST_FDC_2002* PJ_COLUMN_TWIST_FDC::Twist() {
  if (!pTwistFdc2002) NoTorsionObject(Edition());
  return pTwistFdc2002;
}

void PJ_COLUMN_TWIST_FDC::CopyResult_OLD(PJ_COLUMN_TWIST_OLD*) { AfxMessageBox(kWrongEdition); }
void PJ_COLUMN_TWIST_FDC::CopyResult_SG(PJ_COLUMN_TWIST_SG*) { AfxMessageBox(kWrongEdition); }
void PJ_COLUMN_TWIST_FDC::CopyResult_SG2008(PJ_COLUMN_TWIST_SG2008*) { AfxMessageBox(kWrongEdition); }
void PJ_COLUMN_TWIST_FDC::CopyResult_2010(PJ_COLUMN_TWIST_FDC_2010*) {}
void PJ_COLUMN_TWIST_FDC::CopyResult_2002(PJ_COLUMN_TWIST_FDC_2002* p) {
  PJ_COLUMN::CopyResult_2002(p);
  AsC_x = p->m_fAsX1;
  AsC_y = p->m_fAsY1;
  NiuRes[0] = p->m_fAst1;
  NiuRes[1] = p->m_fAstl;
}

void PJ_COLUMN_TWIST_FDC::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int, int,
                              int) {
  if (PJ_COLUMN_TWIST_FDC_2002* p = Twist()) {
    p->Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, 1, 1);
    CopyResult_2002(p);
  }
}

void PJ_COLUMN_TWIST_FDC::Re_Ini() {
  if (PJ_COLUMN_TWIST_FDC_2002* p = Twist()) {
    p->Re_Ini();
    CopyResult_2002(p);
  }
}

void PJ_COLUMN_TWIST_FDC::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float T, float b_,
                                    float h_, float l0_, float zeta, int bGouZaoYaoQiu, COLUMN_TYPE type_,
                                    int bSeismic_, int) {
  PJ_COLUMN_TWIST_FDC_2002* p = Twist();
  if (!p) return;
  p->m_fRouVXiShu = m_fVarFactor;
  p->m_nJiaoJinD = iCornerDia;
  p->m_fJiaoJinA = AsCorner;
  p->m_bCeJin = bCornerBars;
  p->set_value(Mx_, Vx_, My_, Vy_, N_, T, b_, h_, l0_, zeta, bGouZaoYaoQiu, type_, bSeismic_);
  CopyResult_2002(p);
  AsC_x = AsC_y = 0;
}

void PJ_COLUMN_TWIST_FDC::ZhouYaBi() {
  if (PJ_COLUMN_TWIST_FDC_2002* p = Twist()) {
    p->PJ_COLUMN_2002::ZhouYaBi();
    CopyResult_2002(p);
  }
}

void PJ_COLUMN_TWIST_FDC::PianLaYaJianNiu() {
  if (PJ_COLUMN_TWIST_FDC_2002* p = Twist()) {
    p->PianLaYaJianNiu();
    CopyResult_2002(p);
  }
}

int PJ_COLUMN_TWIST_FDC::if_CJCX() {
  PJ_COLUMN_TWIST_FDC_2002* p = Twist();
  return p ? p->if_CJCX() : 0;
}
int PJ_COLUMN_TWIST_FDC::if_GZPJ() {
  PJ_COLUMN_TWIST_FDC_2002* p = Twist();
  return p ? p->if_GZPJ() : 0;
}
void PJ_COLUMN_TWIST_FDC::Out_CJCX(FILE* f) {
  if (PJ_COLUMN_TWIST_FDC_2002* p = Twist()) p->Out_CJCX(f);
}
void PJ_COLUMN_TWIST_FDC::Out_GZPJ(FILE* f) {
  if (PJ_COLUMN_TWIST_FDC_2002* p = Twist()) p->Out_GZPJ(f);
}
void PJ_COLUMN_TWIST_FDC::Out_Message(FILE* f) {
  if (PJ_COLUMN_TWIST_FDC_2002* p = Twist()) p->Out_Message(f);
}
