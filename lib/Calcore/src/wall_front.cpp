// The wall front end: one edition object, chosen from G_guifan at
// construction, every operation forwarded to it and its results copied back.
#include <cstring>

#include "calcore/Wall.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {

// Gives callers one wall class for several code editions. The constructor makes one edition object
// according to G_guifan; each operation then fetches it through Object, and the ones that set up,
// design or print copy its fields back with CopyBack. At most one of the four owned pointers is
// set, and with an unknown edition none is, so operations show a message box and return without
// effect. Copying works on raw memory ranges and therefore depends on the order in which the
// classes declare their members.
const char kBadEdition[] = "规范版本错误!";

void ReportBadEdition() { AfxMessageBox(kBadEdition, MB_OK); }

// The results of the 2002 and 2010 objects beyond the common ones: the stress
// block, the restraint member, and the kind of boundary member, which each of
// the two editions keeps under its own name.
template <class W>
void CopyEditionResults(PJ_WALL& f, const W& p, int iGouJian) {
  f.alpha1 = p.alpha1;
  f.beta1 = p.beta1;
  f.beta_c = p.beta_c;
  f.eps_cu = p.eps_cu;
  f.lc = p.lc;
  f.iGouJian = iGouJian;
  f.rho_v = p.rho_v;
}

// The design steps are not virtual: the object of the edition in force runs
// its own class's step.
template <auto Old, auto Of2002, auto Of2010>
void RunStep(PJ_WALL_OLD* p, PJ_WALL_2002* p2002, PJ_WALL_2010* p2010) {
  // A PJ_WALL_SG object has no parameter of its own and ends in the last branch, running the
  // PJ_WALL_OLD step through the base pointer.
  if (p2010)
    (p2010->*Of2010)();
  else if (p2002)
    (p2002->*Of2002)();
  else
    (p->*Old)();
}

}  // namespace

PJ_WALL::PJ_WALL()
    : bSeismic(0), M(0), V(0), N(0), M_in(0), V_in(0), N_in(0), bw(0), hw(0), as(0), hc(0), iConGrade(0),
      iBarGrade(0), iStirGrade(0), iDistGrade(0), iSeisGrade(0), rho_w(0), hw0(0), iWallType(0), Es(0), fc(0),
      fcm(0), ft(0), fy(0), fyv(0), fyw(0), xib(0), alpha_sb(0), n_max(0), rho_min(0), As_min(0), rho_max(0),
      Asv_min(0), rho_sh_min(0), gamma_RE(0), gamma_RE2(0), gamma_RE_v(0), alpha1(0), beta1(0), beta_c(0),
      eps_cu(0), lc(0), iGouJian(0), As(0), Asv(0), Ash(0), n(0), flags{}, msg{}, pOLD(nullptr), pSG(nullptr),
      p2002(nullptr), p2010(nullptr), rho_v(0), m_nEdition(G_guifan) {
  // Editions 96 and 2008 share one class; m_nEdition is what tells them apart later.
  switch (m_nEdition) {
    case 89: pOLD = new PJ_WALL_OLD; break;
    case 96:
    case 2008: pSG = new PJ_WALL_SG; break;
    case 2002: p2002 = new PJ_WALL_2002; break;
    case 2010: p2010 = new PJ_WALL_2010; break;
    default: ReportBadEdition(); break;
  }
}

void PJ_WALL::CloneFrom(const PJ_WALL& other) {
  // Everything up to the owned pointers is plain data.
  m_vars = other.m_vars;
  // The range runs from bSeismic up to pOLD, so a member declared between them has to be trivially
  // copyable. One that is not, like m_vars, needs its own assignment.
  const char* from = reinterpret_cast<const char*>(&other.bSeismic);
  const char* to = reinterpret_cast<const char*>(&other.pOLD);
  memcpy(reinterpret_cast<char*>(&bSeismic), from, static_cast<size_t>(to - from));
  // These two are declared after the pointers, outside the copied range, so they are copied by
  // name; a new member placed there needs a line here too.
  rho_v = other.rho_v;
  m_nEdition = other.m_nEdition;
  // Each wall owns its edition object, so a copy gets a new one; sharing the pointer would delete
  // it twice. The old pointers are overwritten, which is why operator= calls Release first.
  pOLD = other.pOLD ? new PJ_WALL_OLD(*other.pOLD) : nullptr;
  pSG = other.pSG ? new PJ_WALL_SG(*other.pSG) : nullptr;
  p2002 = other.p2002 ? new PJ_WALL_2002(*other.p2002) : nullptr;
  p2010 = other.p2010 ? new PJ_WALL_2010(*other.p2010) : nullptr;
}

PJ_WALL::PJ_WALL(const PJ_WALL& other) : pOLD(nullptr), pSG(nullptr), p2002(nullptr), p2010(nullptr) {
  CloneFrom(other);
}

PJ_WALL& PJ_WALL::operator=(const PJ_WALL& other) {
  // Without this test, assigning a wall to itself would delete the edition object before it could
  // be cloned.
  if (this == &other) return *this;
  Release();
  CloneFrom(other);
  return *this;
}

void PJ_WALL::Release() {
  delete pOLD;
  pOLD = nullptr;
  delete pSG;
  pSG = nullptr;
  delete p2002;
  p2002 = nullptr;
  delete p2010;
  p2010 = nullptr;
}

PJ_WALL::~PJ_WALL() { Release(); }

// An edition outside the table at the call stops the call, whatever object the
// front end holds.
PJ_WALL_OLD* PJ_WALL::Object() const {
  // G_guifan is only tested for being a known edition. If it changes from 2002 to 2010 after
  // construction, the 2002 object still does the work.
  switch (G_guifan) {
    case 89:
    case 96:
    case 2002:
    case 2008:
    case 2010: break;
    default: ReportBadEdition(); return nullptr;
  }
  PJ_WALL_OLD* p = nullptr;
  if (pOLD) p = pOLD;
  if (pSG) p = pSG;
  if (p2002) p = p2002;
  if (p2010) p = p2010;
  if (!p) ReportBadEdition();
  return p;
}

void PJ_WALL::CopyCommon(const PJ_WALL_OLD& o) {
  // PJ_WALL and PJ_WALL_OLD have to declare the members from bSeismic to gamma_RE_v in the same
  // order and with the same types. The size of the last member is added so that it is included.
  const char* from = reinterpret_cast<const char*>(&o.bSeismic);
  const char* to = reinterpret_cast<const char*>(&o.gamma_RE_v) + sizeof o.gamma_RE_v;
  memcpy(reinterpret_cast<char*>(&bSeismic), from, static_cast<size_t>(to - from));
  // The results are copied by name because PJ_WALL keeps the stress block fields between
  // gamma_RE_v and As.
  As = o.As;
  Asv = o.Asv;
  Ash = o.Ash;
  n = o.n;
  memcpy(flags, o.flags, sizeof flags);
  memcpy(msg, o.msg, sizeof msg);
}

void PJ_WALL::CopyResult_OLD(PJ_WALL_OLD* p) { CopyCommon(*p); }
void PJ_WALL::CopyResult_SG(PJ_WALL_SG* p) { CopyCommon(*p); }
void PJ_WALL::CopyResult_SG2008(PJ_WALL_SG* p) { CopyCommon(*p); }

void PJ_WALL::CopyResult_2002(PJ_WALL_2002* p) {
  CopyCommon(*p);
  // For this edition iGouJian receives bGouZao, the kind the object worked out itself, and not the
  // argument given to set_value.
  CopyEditionResults(*this, *p, p->bGouZao);
}

void PJ_WALL::CopyResult_2010(PJ_WALL_2010* p) {
  CopyCommon(*p);
  CopyEditionResults(*this, *p, p->iGouJian);
}

// Copying goes one way: nothing here passes fields written on the front end down to the edition
// object, and the next copy overwrites them.
void PJ_WALL::CopyBack() {
  if (pOLD) CopyResult_OLD(pOLD);
  if (pSG) {
    if (m_nEdition == 2008)
      CopyResult_SG2008(pSG);
    else
      CopyResult_SG(pSG);
  }
  if (p2002) CopyResult_2002(p2002);
  if (p2010) CopyResult_2010(p2010);
}

void PJ_WALL::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iDistGrade_, int iSeisGrade_) {
  PJ_WALL_OLD* p = Object();
  if (!p) return;
  p->Ini(iConGrade_, iBarGrade_, iStirGrade_, iDistGrade_, iSeisGrade_);
  CopyBack();
}

void PJ_WALL::Re_Ini() {
  PJ_WALL_OLD* p = Object();
  if (!p) return;
  p->Re_Ini();
  CopyBack();
}

void PJ_WALL::set_value(float M_, float V_, float N_, float bw_, float hw_, float rho_w_, float hc_,
                        WALL_TYPE iWallType_, int bSeismic_, WALL_GOUJIAN iGouJian_) {
  PJ_WALL_OLD* p = Object();
  if (!p) return;
  if (p2010) {
    // The kind of member has to be in place before set_value, which derives the limits from it.
    // The other editions do not receive it.
    p2010->iGouJian = iGouJian_;
    p2010->set_value(M_, V_, N_, bw_, hw_, rho_w_, hc_, iWallType_, bSeismic_);
  } else if (p2002) {
    p2002->set_value(M_, V_, N_, bw_, hw_, rho_w_, hc_, iWallType_, bSeismic_);
  } else {
    p->set_value(M_, V_, N_, bw_, hw_, rho_w_, hc_, iWallType_, bSeismic_);
  }
  CopyBack();
}

void PJ_WALL::ZhouYaBi() {
  PJ_WALL_OLD* p = Object();
  if (!p) return;
  // The 2002 edition compares with its own limits by the 1989 rule.
  RunStep<&PJ_WALL_OLD::ZhouYaBi, &PJ_WALL_OLD::ZhouYaBi, &PJ_WALL_2010::ZhouYaBi>(p, p2002, p2010);
  CopyBack();
}

void PJ_WALL::PianLaYa() {
  PJ_WALL_OLD* p = Object();
  if (!p) return;
  RunStep<&PJ_WALL_OLD::PianLaYa, &PJ_WALL_2002::PianLaYa, &PJ_WALL_2010::PianLaYa>(p, p2002, p2010);
  CopyBack();
}

void PJ_WALL::LaYaJian() {
  PJ_WALL_OLD* p = Object();
  if (!p) return;
  RunStep<&PJ_WALL_OLD::LaYaJian, &PJ_WALL_2002::LaYaJian, &PJ_WALL_2010::LaYaJian>(p, p2002, p2010);
  CopyBack();
}

int PJ_WALL::if_CJCX() {
  PJ_WALL_OLD* p = Object();
  // Without a usable object the answer is 0, after the message box.
  return p ? p->if_CJCX() : 0;
}

int PJ_WALL::if_GZPJ() {
  PJ_WALL_OLD* p = Object();
  return p ? p->if_GZPJ() : 0;
}

void PJ_WALL::Out_CJCX(FILE* f) {
  PJ_WALL_OLD* p = Object();
  if (!p) return;
  p->Out_CJCX(f);
  CopyBack();
}

void PJ_WALL::Out_GZPJ(FILE* f) {
  PJ_WALL_OLD* p = Object();
  if (!p) return;
  p->Out_GZPJ(f);
  CopyBack();
}
