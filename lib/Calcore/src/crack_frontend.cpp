// The crack-width and deflection front ends: one edition object chosen when
// the front end is built, results copied back after every call.
#include <cstring>
#include <utility>

#include "calcore/LieFen.h"
#include "calcore/NaoDu.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace crackstore {
void InitLieFengVars(CVarStore& vs);
}

namespace {
void edition_error() { AfxMessageBox("规范版本错误!", MB_OK); }

template <class T>
T* clone(const T* p) {
  return p ? new T(*p) : nullptr;
}
}  // namespace

// ------------------------------------------------------------- CJsLieFen

CJsLieFen::CJsLieFen()
    : m_fStress(0), m_fRouTe(0), m_fPsi(0), m_fWmax(0), m_bOverStress(0), m_nBarKind(0), m_nOption(0),
      m_pOld(nullptr), m_p2002(nullptr), m_pSG(nullptr), m_pGps(nullptr), m_pSG2008(nullptr), m_p2010(nullptr),
      m_nGuiFan(G_guifan) {
  std::memset(m_szMsg, 0, sizeof m_szMsg);
  crackstore::InitLieFengVars(m_vs);
  create_objects();
}

CJsLieFen::CJsLieFen(const CJsLieFen& o)
    : m_vs(o.m_vs), m_fStress(o.m_fStress), m_fRouTe(o.m_fRouTe), m_fPsi(o.m_fPsi), m_fWmax(o.m_fWmax),
      m_bOverStress(o.m_bOverStress), m_nBarKind(o.m_nBarKind), m_nOption(o.m_nOption), m_pOld(clone(o.m_pOld)),
      m_p2002(clone(o.m_p2002)), m_pSG(clone(o.m_pSG)), m_pGps(clone(o.m_pGps)), m_pSG2008(clone(o.m_pSG2008)),
      m_p2010(clone(o.m_p2010)), m_nGuiFan(o.m_nGuiFan) {
  std::memcpy(m_szMsg, o.m_szMsg, sizeof m_szMsg);
}

CJsLieFen& CJsLieFen::operator=(const CJsLieFen& o) {
  if (this == &o) return *this;
  CJsLieFen copy(o);
  release_objects();
  m_vs = copy.m_vs;
  m_fStress = copy.m_fStress;
  m_fRouTe = copy.m_fRouTe;
  m_fPsi = copy.m_fPsi;
  m_fWmax = copy.m_fWmax;
  m_bOverStress = copy.m_bOverStress;
  std::memcpy(m_szMsg, copy.m_szMsg, sizeof m_szMsg);
  m_nBarKind = copy.m_nBarKind;
  m_nOption = copy.m_nOption;
  m_nGuiFan = copy.m_nGuiFan;
  std::swap(m_pOld, copy.m_pOld);
  std::swap(m_p2002, copy.m_p2002);
  std::swap(m_pSG, copy.m_pSG);
  std::swap(m_pGps, copy.m_pGps);
  std::swap(m_pSG2008, copy.m_pSG2008);
  std::swap(m_p2010, copy.m_p2010);
  return *this;
}

CJsLieFen::~CJsLieFen() { release_objects(); }

void CJsLieFen::create_objects() {
  switch (m_nGuiFan) {
    case 89: m_pOld = new CJsLieFen_OLD; break;
    case 96:
      m_pSG = new CJsLieFen_SG;
      m_nOption = m_pSG->m_nOption;
      break;
    case 2002:
      m_pGps = new CJsLieFen_gps;
      m_p2002 = new CJsLieFen_2002;
      break;
    case 2008: m_pSG2008 = new CJsLieFen_SG2008; break;
    case 2010:
      m_pGps = new CJsLieFen_gps;
      m_p2010 = new CJsLieFen_2010;
      break;
    default: edition_error(); break;
  }
}

void CJsLieFen::release_objects() {
  delete m_pOld;
  delete m_p2002;
  delete m_pSG;
  delete m_pGps;
  delete m_pSG2008;
  delete m_p2010;
  m_pOld = nullptr;
  m_p2002 = nullptr;
  m_pSG = nullptr;
  m_pGps = nullptr;
  m_pSG2008 = nullptr;
  m_p2010 = nullptr;
}

void CJsLieFen::set_value(int value) {
  switch (m_nGuiFan) {
    case 96:
      m_pSG->SetOption(value);
      CopyResult_SG(m_pSG);
      break;
    case 89:
    case 2002:
    case 2008:
    case 2010: break;
    default: edition_error(); break;
  }
}

float CJsLieFen::CalLieFeng(float N, float M, int kind, cross_lf* section) {
  float w = 0;
  switch (m_nGuiFan) {
    case 89:
      w = m_pOld->Cal(N, M, kind, section);
      CopyResult_OLD(m_pOld);
      break;
    case 96:
      w = m_pSG->Cal(N, M, kind, section);
      CopyResult_SG(m_pSG);
      break;
    case 2002:
      if (m_nBarKind == 138) {
        w = m_pGps->Cal(N, M, kind, section);
        CopyResult_gps(m_pGps);
      } else {
        w = m_p2002->Cal(N, M, kind, section);
        CopyResult_2002(m_p2002);
      }
      break;
    case 2008:
      w = m_pSG2008->Cal(N, M, kind, section);
      CopyResult_SG2008(m_pSG2008);
      break;
    case 2010:
      if (m_nBarKind == 138) {
        w = m_pGps->Cal(N, M, kind, section);
        CopyResult_gps(m_pGps);
      } else {
        w = m_p2010->Cal(N, M, kind, section);
        CopyResult_2010(m_p2010);
      }
      break;
    default: edition_error(); return 0;
  }
  return w;
}

CJsLieFen_OLD* CJsLieFen::current_object() const {
  switch (m_nGuiFan) {
    case 89: return m_pOld;
    case 96: return m_pSG;
    case 2002: return m_nBarKind == 138 ? static_cast<CJsLieFen_OLD*>(m_pGps) : m_p2002;
    case 2008: return m_pSG2008;
    case 2010: return m_nBarKind == 138 ? static_cast<CJsLieFen_OLD*>(m_pGps) : m_p2010;
    default: return nullptr;
  }
}

int CJsLieFen::if_CJCX() {
  CJsLieFen_OLD* p = current_object();
  if (!p) {
    edition_error();
    return 0;
  }
  return p->if_CJCX();
}

void CJsLieFen::Out_CJCX(FILE* file) {
  CJsLieFen_OLD* p = current_object();
  if (!p) {
    edition_error();
    return;
  }
  p->Out_CJCX(file);
}

void CJsLieFen::copy_block(const CJsLieFen_OLD& p) {
  m_fStress = p.m_fStress;
  m_fRouTe = p.m_fRouTe;
  m_fPsi = p.m_fPsi;
  m_fWmax = p.m_fWmax;
  m_bOverStress = p.m_bOverStress;
  std::memcpy(m_szMsg, p.m_szMsg, sizeof m_szMsg);
  m_vs = p.m_vs;
}

void CJsLieFen::CopyResult_OLD(CJsLieFen_OLD* p) {
  if (p) copy_block(*p);
}
void CJsLieFen::CopyResult_2002(CJsLieFen_2002* p) {
  if (p) copy_block(*p);
}
void CJsLieFen::CopyResult_SG(CJsLieFen_SG* p) {
  if (!p) return;
  copy_block(*p);
  m_nOption = p->m_nOption;
}
void CJsLieFen::CopyResult_gps(CJsLieFen_gps* p) {
  if (p) copy_block(*p);
}
void CJsLieFen::CopyResult_SG2008(CJsLieFen_SG2008* p) {
  if (p) copy_block(*p);
}
void CJsLieFen::CopyResult_2010(CJsLieFen_2010* p) {
  if (p) copy_block(*p);
}

// -------------------------------------------------------------- CJsNaoDu

CJsNaoDu::CJsNaoDu()
    : m_fMk(0), m_fMq(0), m_fRouTe(0), m_fSigmaSk(0), m_fPsi(0), m_fTheta(0), m_fBs(0), m_fB(0), m_fF(0), m_fMcr(0),
      m_bNoRouFloor(0), m_fF3(0), m_pOld(nullptr), m_p2002(nullptr), m_pSG(nullptr), m_pSG2008(nullptr),
      m_p2010(nullptr), m_nGuiFan(G_guifan) {
  create_objects();
}

CJsNaoDu::CJsNaoDu(const CJsNaoDu& o)
    : m_fMk(o.m_fMk), m_fMq(o.m_fMq), m_fRouTe(o.m_fRouTe), m_fSigmaSk(o.m_fSigmaSk), m_fPsi(o.m_fPsi),
      m_fTheta(o.m_fTheta), m_fBs(o.m_fBs), m_fB(o.m_fB), m_fF(o.m_fF), m_fMcr(o.m_fMcr), m_bNoRouFloor(o.m_bNoRouFloor),
      m_fF3(o.m_fF3), m_pOld(clone(o.m_pOld)), m_p2002(clone(o.m_p2002)), m_pSG(clone(o.m_pSG)),
      m_pSG2008(clone(o.m_pSG2008)), m_p2010(clone(o.m_p2010)), m_nGuiFan(o.m_nGuiFan) {}

CJsNaoDu& CJsNaoDu::operator=(const CJsNaoDu& o) {
  if (this == &o) return *this;
  CJsNaoDu copy(o);
  release_objects();
  m_fMk = copy.m_fMk;
  m_fMq = copy.m_fMq;
  m_fRouTe = copy.m_fRouTe;
  m_fSigmaSk = copy.m_fSigmaSk;
  m_fPsi = copy.m_fPsi;
  m_fTheta = copy.m_fTheta;
  m_fBs = copy.m_fBs;
  m_fB = copy.m_fB;
  m_fF = copy.m_fF;
  m_fMcr = copy.m_fMcr;
  m_bNoRouFloor = copy.m_bNoRouFloor;
  m_fF3 = copy.m_fF3;
  m_nGuiFan = copy.m_nGuiFan;
  std::swap(m_pOld, copy.m_pOld);
  std::swap(m_p2002, copy.m_p2002);
  std::swap(m_pSG, copy.m_pSG);
  std::swap(m_pSG2008, copy.m_pSG2008);
  std::swap(m_p2010, copy.m_p2010);
  // The copy now holds this object's former edition objects (none) and must
  // not report an edition error when it goes.
  copy.m_nGuiFan = m_nGuiFan;
  return *this;
}

CJsNaoDu::~CJsNaoDu() {
  // The edition in force when the front end goes, not the one it was built
  // under: a program that changed it meanwhile is told.
  switch (G_guifan) {
    case 89:
    case 96:
    case 2002:
    case 2008:
    case 2010: break;
    default: edition_error(); break;
  }
  release_objects();
}

void CJsNaoDu::create_objects() {
  switch (m_nGuiFan) {
    case 89: m_pOld = new CJsNaoDu_OLD; break;
    case 96: m_pSG = new CJsNaoDu_SG; break;
    case 2002: m_p2002 = new CJsNaoDu_2002; break;
    case 2008: m_pSG2008 = new CJsNaoDu_SG2008; break;
    case 2010: m_p2010 = new CJsNaoDu_2010; break;
    default: edition_error(); break;
  }
}

void CJsNaoDu::release_objects() {
  // m_pOld always holds exactly a 1989 object, never a derived one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
  delete m_pOld;
#pragma GCC diagnostic pop
  delete m_p2002;
  delete m_pSG;
  delete m_pSG2008;
  delete m_p2010;
  m_pOld = nullptr;
  m_p2002 = nullptr;
  m_pSG = nullptr;
  m_pSG2008 = nullptr;
  m_p2010 = nullptr;
}

CJsNaoDu_OLD* CJsNaoDu::object() const {
  switch (m_nGuiFan) {
    case 89: return m_pOld;
    case 96: return m_pSG;
    case 2002: return m_p2002;
    case 2008: return m_pSG2008;
    case 2010: return m_p2010;
    default: return nullptr;
  }
}

float CJsNaoDu::dqgd(float M, cross_nd* section) {
  CJsNaoDu_OLD* p = object();
  if (!p) {
    edition_error();
    return 0;
  }
  p->m_bNoRouFloor = m_bNoRouFloor;
  const float bs = p->dqgd(M, section);
  switch (m_nGuiFan) {
    case 89: CopyResult_OLD(m_pOld); break;
    case 96: CopyResult_SG(m_pSG); break;
    case 2002: CopyResult_2002(m_p2002); break;
    case 2008: CopyResult_SG2008(m_pSG2008); break;
    default: CopyResult_2010(m_p2010); break;
  }
  return bs;
}

float CJsNaoDu::cqgd(float Mk, float Mq, cross_nd* section) {
  CJsNaoDu_OLD* p = object();
  if (!p) {
    edition_error();
    return 0;
  }
  p->m_bNoRouFloor = m_bNoRouFloor;
  // The 2008 deflection applies its own factor to Bs, so its long-term
  // stiffness here is Bs itself.
  const float b = p->cqgd(Mk, m_nGuiFan == 2008 ? 0.0f : Mq, section);
  switch (m_nGuiFan) {
    case 89: CopyResult_OLD(m_pOld); break;
    case 96: CopyResult_SG(m_pSG); break;
    case 2002: CopyResult_2002(m_p2002); break;
    case 2008: CopyResult_SG2008(m_pSG2008); break;
    default: CopyResult_2010(m_p2010); break;
  }
  return b;
}

float CJsNaoDu::Cal(float M, int support, cross_nd* section) {
  switch (m_nGuiFan) {
    case 96: {
      const float f = m_pSG->Cal(M, support, section);
      CopyResult_SG(m_pSG);
      return f;
    }
    case 89:
    case 2002:
    case 2008:
    case 2010: return 0;
    default: edition_error(); return 0;
  }
}

float CJsNaoDu::Cal(float Mk, float Mq, int support, cross_nd* section) {
  float f = 0;
  switch (m_nGuiFan) {
    case 89:
      f = m_pOld->Cal(Mk, Mq, support, section);
      CopyResult_OLD(m_pOld);
      break;
    case 96:
      f = m_pSG->Cal(Mk, Mq, support, section);
      CopyResult_SG(m_pSG);
      break;
    case 2002:
      f = m_p2002->Cal(Mk, Mq, support, section);
      CopyResult_2002(m_p2002);
      break;
    case 2008:
      f = m_pSG2008->Cal(Mk, support, section);
      CopyResult_SG2008(m_pSG2008);
      break;
    case 2010:
      f = m_p2010->Cal(Mk, Mq, support, section);
      CopyResult_2010(m_p2010);
      break;
    default: edition_error(); return 0;
  }
  return f;
}

void CJsNaoDu::copy_words(const CJsNaoDu_OLD& p) {
  m_fMk = p.m_fMk;
  m_fMq = p.m_fMq;
  m_fRouTe = p.m_fRouTe;
  m_fSigmaSk = p.m_fSigmaSk;
  m_fPsi = p.m_fPsi;
  m_fTheta = p.m_fTheta;
  m_fBs = p.m_fBs;
  m_fB = p.m_fB;
  m_fF = p.m_fF;
  m_fMcr = 0;
  m_bNoRouFloor = p.m_bNoRouFloor;
}

void CJsNaoDu::CopyResult_OLD(CJsNaoDu_OLD* p) {
  if (p) copy_words(*p);
}
void CJsNaoDu::CopyResult_2002(CJsNaoDu_2002* p) {
  if (p) copy_words(*p);
}
void CJsNaoDu::CopyResult_SG(CJsNaoDu_SG* p) {
  if (!p) return;
  copy_words(*p);
  m_fF3 = p->m_fF3;
}
void CJsNaoDu::CopyResult_SG2008(CJsNaoDu_SG2008* p) {
  if (p) copy_words(*p);
}
void CJsNaoDu::CopyResult_2010(CJsNaoDu_2010* p) {
  if (!p) return;
  copy_words(*p);
  m_fMcr = p->m_fMcr;
}
