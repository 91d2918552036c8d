#include <cstring>

#include "drawkit3d/globals.h"
#include "rebarc/BeamGX.h"

// The 2004 object exists only when the facade was built under the 2004 code.
PJ_BEAM_GX::PJ_BEAM_GX() {
  if (G_guifan == 2004) m_pGL2004.reset(new PJ_BEAM_GongLu2004);
}

// Every operation follows the code in force when it is called; a facade built
// under another code has no 2004 object and keeps to the building code.
PJ_BEAM_GongLu2004* PJ_BEAM_GX::InForce() const { return G_guifan == 2004 ? m_pGL2004.get() : nullptr; }

PJ_BEAM_GX::~PJ_BEAM_GX() = default;

void PJ_BEAM_GX::Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                     BEAM_TYPE nBeamType) {
  if (PJ_BEAM_GongLu2004* p = InForce()) {
    p->Ini(nConcrete, nBarGrade, nStirrupGrade, 50);
    p->m_fas = static_cast<float>(as);
    p->m_fas1 = static_cast<float>(as1);
    CopyResult_GL2004(p);
    return;
  }
  PJ_BEAM::Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, 1, 1);
}

void PJ_BEAM_GX::Re_Ini() {
  if (!InForce()) PJ_BEAM::Re_Ini();
}

void PJ_BEAM_GX::set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen) {
  if (PJ_BEAM_GongLu2004* p = InForce()) {
    p->set_value(M, V, T, b, h, p->m_fas, 100.0f, 1.0f);
    CopyResult_GL2004(p);
    return;
  }
  PJ_BEAM::set_value(M, V, T, b, h, bSpan, zeta, bKangZhen, 2, 1.0f);
}

void PJ_BEAM_GX::Bent_DJ() {
  if (PJ_BEAM_GongLu2004* p = InForce()) {
    p->Bent_DJ(nullptr);
    CopyResult_GL2004(p);
    return;
  }
  PJ_BEAM::Bent_DJ();
}

void PJ_BEAM_GX::Bent_SJ() {
  if (PJ_BEAM_GongLu2004* p = InForce()) {
    p->Bent_SJ(nullptr);
    CopyResult_GL2004(p);
    return;
  }
  PJ_BEAM::Bent_SJ();
}

void PJ_BEAM_GX::Sheer() {
  if (PJ_BEAM_GongLu2004* p = InForce()) {
    p->Sheer(nullptr);
    CopyResult_GL2004(p);
    return;
  }
  PJ_BEAM::Sheer();
}

// The highway code has no shear-torsion design.
void PJ_BEAM_GX::Sheer_Twist() {
  if (!InForce()) PJ_BEAM::Sheer_Twist();
}

int PJ_BEAM_GX::if_CJCX() { return InForce() ? InForce()->if_CJCX() : PJ_BEAM::if_CJCX(); }
void PJ_BEAM_GX::Out_CJCX(FILE* f) {
  if (PJ_BEAM_GongLu2004* p = InForce()) p->Out_CJCX(f);
  else PJ_BEAM::Out_CJCX(f);
}
int PJ_BEAM_GX::if_GZPJ() { return InForce() ? InForce()->if_GZPJ() : PJ_BEAM::if_GZPJ(); }
void PJ_BEAM_GX::Out_GZPJ(FILE* f) {
  if (PJ_BEAM_GongLu2004* p = InForce()) p->Out_GZPJ(f);
  else PJ_BEAM::Out_GZPJ(f);
}

void PJ_BEAM_GX::CopyResult_GL2004(PJ_BEAM_GongLu2004* p) {
  if (!p) return;
  m_vsWan = p->vsWan;
  // The object's shear entries are in its third store (the base's second is
  // a reserve nothing writes); the facade's second store takes them.
  m_vsJianNiu = p->vsJian;
  m_fM = p->m_fM;
  m_fV = p->m_fV;
  m_fT = p->m_fT;
  m_fM0 = p->m_fM0;
  m_fV0 = p->m_fV0;
  m_fT0 = p->m_fT0;
  m_fB = p->m_fB;
  m_fH = p->m_fH;
  m_fas = p->m_fas;
  m_fas1 = p->m_fas1;
  m_nConcrete = p->m_nC;
  m_nBarGrade = p->m_nBar;
  m_nStirrupGrade = p->m_nStirrup;
  m_fEs = p->m_fEs;
  m_ffc = p->m_ffc;
  m_fft = p->m_fft;
  m_ffy = p->m_ffs;
  m_ffyv = p->m_ffsv;
  m_fh0 = p->m_fh0;
  m_fXib = p->m_fXib;
  m_fAlphaSb = p->m_fAlphaSMax;
  m_fRouMinYa = p->m_fRouMinYa;
  m_fRouSvMin = p->m_fRouSvMin;
  m_fAs = p->m_fAs;
  m_fAs1 = p->m_fAs1;
  m_fAv = p->m_fAv;
  for (int k = 0; k < kBeamMsgCount && k < kGL2004MsgCount; ++k) {
    m_bMsg[k] = p->m_bMsg[k];
    std::memcpy(m_szMsg[k], p->m_szMsg[k], sizeof(m_szMsg[k]));
  }
}
