// The column front end PJ_COLUMN: picks the design object of the edition in
// G_guifan at construction, forwards and copies the record back.
#include <cstring>

#include "calcore/Column2002.h"
#include "calcore/Column2010.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/ColumnHydro.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

const char* const kColumnEditionMissing = "该规范版本的柱配筋计算尚未提供!";

namespace {
const char* const kWrongEdition = "规范版本错误!";

int KnownEdition(int e) { return e == 89 || e == 96 || e == 2002 || e == 2008 || e == 2010; }
}  // namespace

int ColumnEditionKnown(int edition) { return KnownEdition(edition); }

int ColumnEditionUsable(int edition, const void* object) {
  // A design code that is none of the editions in force now has no object to
  // design by, whatever edition the front end was built for.
  if (!KnownEdition(G_guifan)) {
    AfxMessageBox(kWrongEdition);
    return 0;
  }
  if (object) return 1;
  AfxMessageBox(KnownEdition(edition) ? kColumnEditionMissing : kWrongEdition);
  return 0;
}

PJ_COLUMN::PJ_COLUMN()
    : bSeismic(0), Mx(0), Vx(0), My(0), Vy(0), N(0), Mx_in(0), Vx_in(0), My_in(0), Vy_in(0), N_in(0), b(0), h(0),
      l0(0), as(0), iConGrade(0), iBarGrade(0), iStirGrade(0), iSeisGrade(0), type(COLUMN_RECT), Es(0), fc(0),
      fcm(0), ft(0), fy(0), fyv(0), xib(0), alpha_sb(0), n_max(0), rho_min(0), rho_max(0), rho_v_min(0),
      rho_min_axial(0), rho_min_side(0), rho_min_t(0), gamma_RE(0), gamma_RE_t(0), gamma_RE_v(0), As_all(0),
      As_x(0), As_y(0), Asv_x(0), Asv_y(0), n(0), flags{}, msg{}, ExtRes{}, gamma_d(0), psi_seis(0), StructGrade(0),
      K(0), Set2010{}, pOld(nullptr), pSG(nullptr), p2002(nullptr), pSG2008(nullptr), p2010(nullptr),
      m_nEdition(G_guifan) {
  switch (m_nEdition) {
    case 89: pOld = new PJ_COLUMN_OLD; break;
    case 96:
    case 2008: Hydraulic_Create(); break;
    case 2002: p2002 = new PJ_COLUMN_2002; break;
    case 2010: p2010 = new PJ_COLUMN_2010; break;
    default: AfxMessageBox(kWrongEdition); break;
  }
}

PJ_COLUMN::~PJ_COLUMN() {
  delete pOld;
  pOld = nullptr;
  delete p2002;
  p2002 = nullptr;
  delete p2010;
  p2010 = nullptr;
  Hydraulic_Destroy();
}

namespace {
template <class T>
T* CopyOf(const T* p) {
  return p ? new T(*p) : nullptr;
}
}  // namespace

PJ_COLUMN& PJ_COLUMN::operator=(const PJ_COLUMN& o) {
  if (this == &o) return *this;
  PJ_COLUMN_OLD* old89 = CopyOf(o.pOld);
  PJ_COLUMN_SG* old96 = CopyOf(o.pSG);
  PJ_COLUMN_2002* old02 = CopyOf(o.p2002);
  PJ_COLUMN_SG2008* old08 = CopyOf(o.pSG2008);
  PJ_COLUMN_2010* old10 = CopyOf(o.p2010);
  delete pOld;
  delete p2002;
  delete p2010;
  Hydraulic_Destroy();
  PJ_VARS::operator=(o);
  bSeismic = o.bSeismic;
  Mx = o.Mx, Vx = o.Vx, My = o.My, Vy = o.Vy, N = o.N;
  Mx_in = o.Mx_in, Vx_in = o.Vx_in, My_in = o.My_in, Vy_in = o.Vy_in, N_in = o.N_in;
  b = o.b, h = o.h, l0 = o.l0, as = o.as;
  iConGrade = o.iConGrade, iBarGrade = o.iBarGrade, iStirGrade = o.iStirGrade, iSeisGrade = o.iSeisGrade;
  type = o.type;
  Es = o.Es, fc = o.fc, fcm = o.fcm, ft = o.ft, fy = o.fy, fyv = o.fyv;
  xib = o.xib, alpha_sb = o.alpha_sb, n_max = o.n_max;
  rho_min = o.rho_min, rho_max = o.rho_max, rho_v_min = o.rho_v_min, rho_min_axial = o.rho_min_axial;
  rho_min_side = o.rho_min_side, rho_min_t = o.rho_min_t;
  gamma_RE = o.gamma_RE, gamma_RE_t = o.gamma_RE_t, gamma_RE_v = o.gamma_RE_v;
  As_all = o.As_all, As_x = o.As_x, As_y = o.As_y, Asv_x = o.Asv_x, Asv_y = o.Asv_y;
  n = o.n;
  std::memcpy(flags, o.flags, sizeof flags);
  std::memcpy(msg, o.msg, sizeof msg);
  std::memcpy(ExtRes, o.ExtRes, sizeof ExtRes);
  gamma_d = o.gamma_d, psi_seis = o.psi_seis, StructGrade = o.StructGrade, K = o.K;
  std::memcpy(Set2010, o.Set2010, sizeof Set2010);
  pOld = old89, pSG = old96, p2002 = old02, pSG2008 = old08, p2010 = old10;
  m_nEdition = o.m_nEdition;
  return *this;
}

PJ_COLUMN_OLD* PJ_COLUMN::Active() {
  PJ_COLUMN_OLD* p = nullptr;
  switch (m_nEdition) {
    case 89: p = pOld; break;
    case 2002: p = p2002; break;
    case 2010: p = p2010; break;
    case 96:
    case 2008: p = Hydraulic_Object(); break;
    default: break;
  }
  return ColumnEditionUsable(m_nEdition, p) ? p : nullptr;
}

void PJ_COLUMN::CopyCommon(PJ_COLUMN_OLD* p) {
  m_vsWan = p->vsWan;
  m_vsJianNiu = p->vsJian;
  m_bAlwaysCal = p->bCalAlways;
  m_bMinPJ = p->bMinPJ;
  bSeismic = p->bSeismic;
  Mx = p->Mx;
  Vx = p->Vx;
  My = p->My;
  Vy = p->Vy;
  N = p->N;
  Mx_in = p->Mx_in;
  Vx_in = p->Vx_in;
  My_in = p->My_in;
  Vy_in = p->Vy_in;
  N_in = p->N_in;
  b = p->b;
  h = p->h;
  l0 = p->l0;
  as = p->as;
  iConGrade = p->iConGrade;
  iBarGrade = p->iBarGrade;
  iStirGrade = p->iStirGrade;
  iSeisGrade = p->iSeisGrade;
  type = p->type;
  Es = p->Es;
  fc = p->fc;
  fcm = p->fcm;
  ft = p->ft;
  fy = p->fy;
  fyv = p->fyv;
  xib = p->xib;
  alpha_sb = p->alpha_sb;
  n_max = p->n_max;
  rho_min = p->rho_min;
  rho_max = p->rho_max;
  rho_v_min = p->rho_v_min;
  rho_min_axial = p->rho_min_axial;
  rho_min_side = p->rho_min_side;
  rho_min_t = p->rho_min_t;
  gamma_RE = p->gamma_RE;
  gamma_RE_t = p->gamma_RE_t;
  gamma_RE_v = p->gamma_RE_v;
  As_all = p->As_all;
  As_x = p->As_x;
  As_y = p->As_y;
  Asv_x = p->Asv_x;
  Asv_y = p->Asv_y;
  n = p->n;
  std::memcpy(flags, p->flags, sizeof flags);
  std::memcpy(msg, p->msg, sizeof msg);
}

void PJ_COLUMN::CopyBack() {
  switch (m_nEdition) {
    case 89:
      if (pOld) CopyResult_OLD(pOld);
      break;
    case 96:
      if (pSG) CopyResult_SG(pSG);
      break;
    case 2008:
      if (pSG2008) CopyResult_SG2008(pSG2008);
      break;
    case 2002:
      if (p2002) CopyResult_2002(p2002);
      break;
    case 2010:
      if (p2010) CopyResult_2010(p2010);
      break;
    default: break;
  }
}

void PJ_COLUMN::CopyResult_OLD(PJ_COLUMN_OLD* p) { CopyCommon(p); }
void PJ_COLUMN::CopyResult_2002(PJ_COLUMN_2002* p) {
  CopyCommon(p);
  ExtRes[0] = p->m_fAlpha1;
  ExtRes[1] = p->m_fBeta1;
  ExtRes[2] = p->m_fBetaC;
  ExtRes[3] = p->m_fEpsCu;
  ExtRes[4] = p->m_fRouMinAll3;
  ExtRes[5] = p->m_fRouMinLaN;
}
void PJ_COLUMN::CopyResult_2010(PJ_COLUMN_2010* p) {
  CopyCommon(p);
  ExtRes[0] = p->m_fAlpha1_2010;
  ExtRes[1] = p->m_fBeta1_2010;
  ExtRes[2] = p->m_fBetaC2010;
  ExtRes[3] = p->m_fEpsCu_2010;
  ExtRes[4] = p->m_fRouMinAll3_2010;
  ExtRes[5] = p->m_fRouMinLaN_2010;
  Set2010[0] = p->m_nJieGouTiXi2010;
  Set2010[1] = p->m_nZhuWeiZhi2010;
  Set2010[2] = p->m_bKuangJiaZhu2010;
}

void PJ_COLUMN::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int bCalAlways,
                    int bMinPJ, int set1, int set2, int set3) {
  PJ_COLUMN_OLD* p = Active();
  if (!p) return;
  if (m_nEdition == 2010) {
    p2010->m_nJieGouTiXi2010 = set1;
    p2010->m_nZhuWeiZhi2010 = set2;
    p2010->m_bKuangJiaZhu2010 = set3;
  }
  if (m_nEdition == 96 || m_nEdition == 2008)
    Hydraulic_Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, bCalAlways, bMinPJ);
  else
    p->Ini(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, bCalAlways, bMinPJ);
  // After a refused load case the next load case brings the set-up across.
  if (HoldsRefusedCase(p)) return;
  CopyBack();
}

void PJ_COLUMN::Re_Ini() {
  PJ_COLUMN_OLD* p = Active();
  if (!p) return;
  p->Re_Ini();
  // After a refused load case the object still holds the load case before;
  // its copy would make that one designable again. The next load case
  // brings the new set-up across.
  if (!LengthGiven()) return;
  CopyBack();
}

// Without a length the slenderness is unknown: the load case is refused here
// for every edition (some objects would assume a length), and the design
// operations do nothing until a load case with a length.
int PJ_COLUMN::RefuseWithoutLength(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_,
                                   float l0_, COLUMN_TYPE type_) {
  if (l0_ > 0) return 0;
  tell_error(210, "柱计算长度错误 !");
  Mx_in = Mx_;
  Vx_in = Vx_;
  My_in = My_;
  Vy_in = Vy_;
  N_in = N_;
  b = b_;
  h = h_;
  l0 = l0_;
  type = type_;
  Mx = Vx = My = Vy = N = 0;
  n = 0;
  As_all = As_x = As_y = Asv_x = Asv_y = 0;
  for (int k = 0; k < kColumnMsgCount; ++k) {
    flags[k] = 0;
    msg[k][0] = 0;
  }
  return 1;
}

void PJ_COLUMN::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,
                          COLUMN_TYPE type_, int bSeismic_, int iStructGrade) {
  PJ_COLUMN_OLD* p = Active();
  if (!p) return;
  if (RefuseWithoutLength(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_)) return;
  if (m_nEdition == 89)
    pOld->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  else if (m_nEdition == 2002) {
    p2002->m_fRouVXiShu = m_fVarFactor;  // the stirrup-ratio factor of the caller's settings
    p2002->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  } else if (m_nEdition == 2010) {
    p2010->m_fRouVXiShu2010 = m_fVarFactor;
    p2010->set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  }
  else
    Hydraulic_SetValue(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_, iStructGrade);
  CopyBack();
}

void PJ_COLUMN::ZhouYaBi() {
  PJ_COLUMN_OLD* p = Active();
  if (!p) return;
  if (!LengthGiven()) return;
  if (m_nEdition == 89)
    pOld->ZhouYaBi();
  else if (m_nEdition == 2002)
    p2002->ZhouYaBi();
  else if (m_nEdition == 2010)
    p2010->ZhouYaBi();
  else
    Hydraulic_ZhouYaBi();
  CopyBack();
}

void PJ_COLUMN::ZhouLaYa() {
  if (PJ_COLUMN_OLD* p = Active()) {
    if (!LengthGiven()) return;
    p->ZhouLaYa();
    CopyBack();
  }
}

void PJ_COLUMN::PianLaYa() {
  if (PJ_COLUMN_OLD* p = Active()) {
    if (!LengthGiven()) return;
    p->PianLaYa();
    CopyBack();
  }
}

void PJ_COLUMN::LaYaJian_x() {
  if (PJ_COLUMN_OLD* p = Active()) {
    if (!LengthGiven()) return;
    p->LaYaJian_x();
    CopyBack();
  }
}

void PJ_COLUMN::LaYaJian_y() {
  if (PJ_COLUMN_OLD* p = Active()) {
    if (!LengthGiven()) return;
    p->LaYaJian_y();
    CopyBack();
  }
}

// A load case refused for its length has no findings; the object still
// holds those of the load case before, which must not pass for its own.
int PJ_COLUMN::if_CJCX() {
  PJ_COLUMN_OLD* p = Active();
  return p && LengthGiven() ? p->if_CJCX() : 0;
}

int PJ_COLUMN::if_GZPJ() {
  PJ_COLUMN_OLD* p = Active();
  return p && LengthGiven() ? p->if_GZPJ() : 0;
}

void PJ_COLUMN::Out_CJCX(FILE* f) {
  if (PJ_COLUMN_OLD* p = Active()) {
    if (!LengthGiven()) return;
    p->Out_CJCX(f);
    CopyBack();
  }
}

void PJ_COLUMN::Out_GZPJ(FILE* f) {
  if (PJ_COLUMN_OLD* p = Active()) {
    if (!LengthGiven()) return;
    p->Out_GZPJ(f);
    CopyBack();
  }
}

void PJ_COLUMN::Out_Message(FILE* f) {
  if (PJ_COLUMN_OLD* p = Active()) {
    if (!LengthGiven()) return;
    p->Out_Message(f);
    CopyBack();
  }
}

void PJ_COLUMN::LaYaJian_xy(float a, float b_) {
  if (!Active()) return;
  if (m_nEdition == 2002) {
    if (!LengthGiven()) return;
    p2002->LaYaJian_xy(a, b_);
    CopyBack();
    return;
  }
  if (m_nEdition == 2010) {
    if (!LengthGiven()) return;
    p2010->LaYaJian_xy(a, b_);
    CopyBack();
    return;
  }
  // Biaxial shear belongs to the 2002 and 2010 objects, which never get here.
  AfxMessageBox("不能计算 LaYaJian_xy()!");
}
