// The beam design front ends: one design object of the edition in force at
// construction, every operation forwarded to it and its results copied back.
#include <cstring>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

const char kBadEdition[] = "规范版本错误!";

// These five values must agree with the tests in the three constructors and with what Dispatch can
// return. A value added here alone would pass the first test of Dispatch, find no object and end
// in the same message at its last step.
bool IsKnownEdition(int e) { return e == 89 || e == 96 || e == 2002 || e == 2008 || e == 2010; }

void ReportBadEdition() { AfxMessageBox(kBadEdition, MB_OK); }

}  // namespace

// ---------------------------------------------------------------- PJ_VARS

PJ_VARS::PJ_VARS() : m_fVarFactor(1.0f), m_bAlwaysCal(1), m_bMinPJ(1) {
  m_vsWan.Clear();
  m_vsJianNiu.Clear();
}

// ---------------------------------------------------------------- PJ_BEAM

PJ_BEAM::PJ_BEAM()
    : m_fVc(0), m_bKangZhen(0), m_fM(0), m_fV(0), m_fT(0), m_fM0(0), m_fV0(0), m_fT0(0), m_fB(0), m_fH(0),
      m_fas(0), m_fas1(0), m_fZeta(0), m_nConcrete(0), m_nBarGrade(0), m_nStirrupGrade(0), m_nSeismicGrade(0),
      m_nBeamType(BEAM_ORDINARY), m_bSpan(0), m_fEs(0), m_ffc(0), m_ffcm(0), m_fft(0), m_ffy(0), m_ffyv(0),
      m_fft1(0), m_fh0(0), m_fXib(0), m_fAlphaSb(0), m_fRouMinYa(0), m_fRouMinEnd(0), m_fRouMinSpan(0),
      m_fRouMax(0), m_fRouMaxEnd(0), m_fRouSvMin(0), m_fRouStMin(0), m_fRouSvMinNiu(0), m_fRouTlMin(0),
      m_fGamaREM(0), m_fGamaREV(0), m_fGamaRET(0), m_fAs(0), m_fAs1(0), m_fAv(0), m_fAst(0), m_fAst1(0),
      m_fAsv(0), m_bMsg{}, m_szMsg{}, m_fAlpha1(0), m_fBeta1(0), m_fBetaC(0), m_fEpsCu(0), m_fGamaD(0),
      m_fPsi(0), m_fSG2008A(0), m_fK(0), m_pSG(nullptr), m_pSG2008(nullptr), m_p2010(nullptr),
      m_nEdition(G_guifan) {
  // m_nEdition was taken from G_guifan in the initialiser list, and at most one of these tests
  // succeeds, so a front end works with one rectangular object. An edition outside the table
  // leaves the pointers null without a word here; Dispatch reports it at the first operation.
  if (m_nEdition == 89)
    m_pOld.reset(new PJ_BEAM_OLD);
  else if (m_nEdition == 2002)
    m_p2002.reset(new PJ_BEAM_2002);
  if (m_nEdition == 2010) m_p2010.reset(new PJ_BEAM_2010);
  if (m_nEdition == 96) m_pSG.reset(new PJ_BEAM_SG);
  if (m_nEdition == 2008) m_pSG2008.reset(new PJ_BEAM_SG2008);
}

PJ_BEAM::~PJ_BEAM() = default;

// Gives the edition to switch on, or 0 after the message box. Callers have no case for 0, so a
// refused call leaves the fields with their last results. Example: built under 2002 with G_guifan
// later set to 2010, it still returns 2002; with G_guifan set to 2005 it returns 0.
int PJ_BEAM::Dispatch(bool hasObject89, bool hasObject2002) const {
  // The edition in force is read at every call, so that a caller who set an
  // edition outside the table is told so at once; a known edition other than
  // the one of construction keeps designing with the object made then.
  if (!IsKnownEdition(G_guifan) || !IsKnownEdition(m_nEdition)) {
    ReportBadEdition();
    return 0;
  }
  // The two flags come from the caller because PJ_BEAM_I and LCHZLJS hold an m_pOld and m_p2002 of
  // their own, while these names, used inside this function, would mean the pointers of PJ_BEAM.
  if ((m_nEdition == 89 && hasObject89) || (m_nEdition == 2002 && hasObject2002)) return m_nEdition;
  // Here and in the next test the pointers are those of PJ_BEAM, even when a derived class asks.
  // The answer holds for the derived object too because the constructors decide on the same
  // m_nEdition; a derived constructor that left one of these objects out would let its callers use
  // a null pointer.
  if (m_nEdition == 2010 && m_p2010) return 2010;
  if ((m_nEdition == 96 && m_pSG) || (m_nEdition == 2008 && m_pSG2008)) return m_nEdition;
  // A known edition without its object ends here, so a nonzero result means that the matching
  // pointer can be used without a further test.
  ReportBadEdition();
  return 0;
}

// Mirrors the object's state, inputs and material values as well as results, into the public
// fields. The flow is one way: a value written into the front end's field does not reach the
// design object and is lost at the next copy. A new field of the object has to be added here to
// become visible. Some names differ on the two sides, such as vsJian and m_vsJianNiu.
void PJ_BEAM::CopyCommon(const PJ_BEAM_OLD& o, float asv) {
  m_vsWan = o.vsWan;
  m_vsJianNiu = o.vsJian;
  m_bAlwaysCal = o.bCalAlways;
  m_bMinPJ = o.bMinPJ;
  m_bKangZhen = o.m_bKangZhen;
  m_fM = o.m_fM;
  m_fV = o.m_fV;
  m_fT = o.m_fT;
  m_fM0 = o.m_fM0;
  m_fV0 = o.m_fV0;
  m_fT0 = o.m_fT0;
  m_fB = o.m_fB;
  m_fH = o.m_fH;
  m_fas = o.m_fas;
  m_fas1 = o.m_fas1;
  m_fZeta = o.m_fZeta;
  m_nConcrete = o.m_nConcrete;
  m_nBarGrade = o.m_nBarGrade;
  m_nStirrupGrade = o.m_nStirrupGrade;
  m_nSeismicGrade = o.m_nSeismicGrade;
  m_nBeamType = o.m_nBeamType;
  m_bSpan = o.m_bSpan;
  m_fEs = o.m_fEs;
  m_ffc = o.m_ffc;
  m_ffcm = o.m_ffcm;
  m_fft = o.m_fft;
  m_ffy = o.m_ffy;
  m_ffyv = o.m_ffyv;
  m_fft1 = o.m_fft1;
  m_fh0 = o.m_fh0;
  m_fXib = o.m_fXib;
  m_fAlphaSb = o.m_fAlphaSb;
  m_fRouMinYa = o.m_fRouMinYa;
  m_fRouMinEnd = o.m_fRouMinEnd;
  m_fRouMinSpan = o.m_fRouMinSpan;
  m_fRouMax = o.m_fRouMax;
  m_fRouMaxEnd = o.m_fRouMaxEnd;
  m_fRouSvMin = o.m_fRouSvMin;
  m_fRouStMin = o.m_fRouStMin;
  m_fRouSvMinNiu = o.m_fRouSvMinNiu;
  m_fRouTlMin = o.m_fRouTlMin;
  m_fGamaREM = o.m_fGamaREM;
  m_fGamaREV = o.m_fGamaREV;
  m_fGamaRET = o.m_fGamaRET;
  m_fAs = o.m_fAs;
  m_fAs1 = o.m_fAs1;
  m_fAv = o.m_fAv;
  m_fAst = o.m_fAst;
  m_fAst1 = o.m_fAst1;
  // Passed in separately because the source member differs: the rectangular 89 object gives its
  // m_fAsv, the other callers give Asv.
  m_fAsv = asv;
  // The sizes are those of the destination arrays, so the arrays of the design object must be at
  // least as large and laid out the same way. Changing a message slot count or text length means
  // changing both sides together.
  memcpy(m_bMsg, o.m_bMsg, sizeof m_bMsg);
  memcpy(m_szMsg, o.m_szMsg, sizeof m_szMsg);
}

// Serves the 2002 objects of the three front ends, which all bind to this parameter type. The 2010
// objects hold the same four values under other names, so their copies assign them one by one.
void PJ_BEAM::CopyStressBlock(const LCHZLJS_2002& o) {
  m_fAlpha1 = o.m_fAlpha1;
  m_fBeta1 = o.m_fBeta1;
  m_fBetaC = o.m_fBetaC;
  m_fEpsCu = o.m_fEpsCu;
}

// The CopyResult functions accept null and then leave the fields as they are. Derived classes
// declare functions of the same names with their own object types; these hide the ones here, so
// the class in which a call is written decides which copy runs.
void PJ_BEAM::CopyResult_OLD(PJ_BEAM_OLD* p) {
  if (p) CopyCommon(*p, p->m_fAsv);
}

void PJ_BEAM::CopyResult_2002(PJ_BEAM_2002* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyStressBlock(*p);
  // The 2002 and 2010 rectangular copies are the ones that fill m_fVc, from differently named
  // members. The copies for 89, 96 and 2008 do not touch it, so there it keeps the constructor's
  // 0.
  m_fVc = p->m_fVcSlab;
}

void PJ_BEAM::CopyResult_SG(PJ_BEAM_SG* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  // These two values come from the 96 object alone; under another edition they stay at 0 and say
  // nothing about the section.
  m_fGamaD = p->m_fGamaD;
  m_fPsi = p->m_fPsi;
}

void PJ_BEAM::CopyResult_SG2008(PJ_BEAM_SG2008* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  // Filled under 2008 only, in the same way as m_fGamaD and m_fPsi are under 96.
  m_fSG2008A = p->m_fSG2008A;
  m_fK = p->m_fK;
}
void PJ_BEAM::CopyResult_2010(PJ_BEAM_2010* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  // Name by name, since CopyStressBlock cannot read the 2010 members alpha1, beta1, beta_c and
  // eps_cu.
  m_fAlpha1 = p->alpha1;
  m_fBeta1 = p->beta1;
  m_fBetaC = p->beta_c;
  m_fEpsCu = p->eps_cu;
  m_fVc = p->Vc_kN;
}

// Sets up the rectangular object without copying anything back. PJ_BEAM_I::Ini uses it because its
// public fields must come from the flanged object. The null tests take the place of Dispatch:
// whichever object exists is set up and no message box is shown, the caller having dispatched
// already.
void PJ_BEAM::IniRect(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                      BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ) {
  // The 89 object takes neither bAlwaysCal nor bMinPJ, so these two arguments have no effect under
  // that edition.
  if (m_pOld) m_pOld->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType);
  if (m_pSG) m_pSG->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
  if (m_pSG2008)
    m_pSG2008->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
  if (m_p2002) m_p2002->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
  if (m_p2010) m_p2010->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
}

// Counterpart of IniRect for a repeated set-up, again with no copy, so that the values of a
// flanged front end are not replaced by those of its rectangular object.
void PJ_BEAM::ReIniRect() {
  if (m_pOld) m_pOld->Re_Ini();
  if (m_pSG) m_pSG->Re_Ini();
  if (m_pSG2008) m_pSG2008->Re_Ini();
  if (m_p2002) m_p2002->Re_Ini();
  if (m_p2010) m_p2010->Re_Ini();
}

// Hands materials, grades and cover values to the object, then copies the object's state back, so
// that derived strengths and limits can be read straight after the call. Under 89 the flags
// bAlwaysCal and bMinPJ are dropped, and the front end's own two flags then show what the object
// holds, not what was passed.
void PJ_BEAM::Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                  BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ) {
  switch (Dispatch(bool(m_pOld), bool(m_p2002))) {
    case 89:
      m_pOld->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType);
      CopyResult_OLD(m_pOld.get());
      break;
    case 96:
      m_pSG->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
      CopyResult_SG(m_pSG.get());
      break;
    case 2008:
      m_pSG2008->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
      CopyResult_SG2008(m_pSG2008.get());
      break;
    case 2002:
      m_p2002->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
      CopyResult_2002(m_p2002.get());
      break;
    case 2010:
      m_p2010->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
      CopyResult_2010(m_p2010.get());
      break;
  }
}

// Repeats the set-up from what the object already holds, as no arguments are given, so Ini has to
// come first. The copy afterwards is needed because the object may have changed any of the
// mirrored fields.
void PJ_BEAM::Re_Ini() {
  switch (Dispatch(bool(m_pOld), bool(m_p2002))) {
    case 89:
      m_pOld->Re_Ini();
      CopyResult_OLD(m_pOld.get());
      break;
    case 96:
      m_pSG->Re_Ini();
      CopyResult_SG(m_pSG.get());
      break;
    case 2008:
      m_pSG2008->Re_Ini();
      CopyResult_SG2008(m_pSG2008.get());
      break;
    case 2002:
      m_p2002->Re_Ini();
      CopyResult_2002(m_p2002.get());
      break;
    case 2010:
      m_p2010->Re_Ini();
      CopyResult_2010(m_p2010.get());
      break;
  }
}

// Gives the loads and section to the rectangular object. Called on a flanged front end, this
// ten-argument form still works on the rectangular object of PJ_BEAM, and its copy then overwrites
// the common fields that the flanged object had filled.
void PJ_BEAM::set_value(float M, float V, float T, float b, float h, int bSpan, float zeta, int bKangZhen,
                        int nGrade, float l0) {
  switch (Dispatch(bool(m_pOld), bool(m_p2002))) {
    case 89:
      m_pOld->set_value(M, V, T, b, h, bSpan, zeta, bKangZhen);
      // The span is no argument of the object's set_value, so it is written into m_fL0 directly,
      // after that call and before the copy. CopyCommon does not bring it back, so the front end
      // shows no span.
      m_pOld->m_fL0 = l0;
      CopyResult_OLD(m_pOld.get());
      break;
    case 96:
      m_pSG->set_value(M, V, T, b, h, bSpan, zeta, bKangZhen);
      m_pSG->m_fL0 = l0;
      CopyResult_SG(m_pSG.get());
      break;
    case 2008:
      // nGrade reaches the 2008 object alone; the other editions ignore it without notice.
      m_pSG2008->set_value(M, V, T, b, h, bSpan, zeta, bKangZhen, nGrade);
      m_pSG2008->m_fL0 = l0;
      CopyResult_SG2008(m_pSG2008.get());
      break;
    case 2002:
      m_p2002->set_value(M, V, T, b, h, bSpan, zeta, bKangZhen);
      m_p2002->m_fL0 = l0;
      CopyResult_2002(m_p2002.get());
      break;
    case 2010:
      m_p2010->set_value(M, V, T, b, h, bSpan, zeta, bKangZhen);
      m_p2010->m_fL0 = l0;
      CopyResult_2010(m_p2010.get());
      break;
  }
}

// Defines a member that runs the same-named operation on the object in force and copies the result
// back. Being plain text, the body needs a method of that name in all five object classes. The
// copy must follow the operation, or the fields would show the state before it.
#define PJ_BEAM_FORWARD(name)                          \
  void PJ_BEAM::name() {                               \
    switch (Dispatch(bool(m_pOld), bool(m_p2002))) {   \
      case 89:                                         \
        m_pOld->name();                                \
        CopyResult_OLD(m_pOld.get());                  \
        break;                                         \
      case 2002:                                       \
        m_p2002->name();                               \
        CopyResult_2002(m_p2002.get());                \
        break;                                         \
      case 96:                                         \
        m_pSG->name();                                 \
        CopyResult_SG(m_pSG.get());                    \
        break;                                         \
      case 2008:                                       \
        m_pSG2008->name();                             \
        CopyResult_SG2008(m_pSG2008.get());            \
        break;                                         \
      case 2010:                                       \
        m_p2010->name();                               \
        CopyResult_2010(m_p2010.get());                \
        break;                                         \
    }                                                  \
  }

// These operations take no arguments and work on what the object holds, so Ini and set_value have
// to come before them. Each copy transfers the whole common state, so results of an earlier
// operation remain readable as long as the object itself still holds them.
PJ_BEAM_FORWARD(Bent_DJ)
PJ_BEAM_FORWARD(Bent_SJ)
PJ_BEAM_FORWARD(Sheer)
PJ_BEAM_FORWARD(Sheer_Twist)
#undef PJ_BEAM_FORWARD

int PJ_BEAM::if_CJCX() {
  // A query, so nothing is copied back: the answer is read from the object's own message flags,
  // not from the mirrored m_bMsg. Changing the mirror has no influence on it.
  switch (Dispatch(bool(m_pOld), bool(m_p2002))) {
    case 89: return m_pOld->if_CJCX();
    case 96: return m_pSG->if_CJCX();
    case 2008: return m_pSG2008->if_CJCX();
    case 2002: return m_p2002->if_CJCX();
    case 2010: return m_p2010->if_CJCX();
  }
  // Reached when Dispatch refused the call. The 0 is the same answer as when there is nothing to
  // report, so a caller learns of a bad edition from the message box, not from this value.
  return 0;
}

// The object writes its own messages into f, and the front end adds nothing. With a refused
// edition the file is left untouched.
void PJ_BEAM::Out_CJCX(FILE* f) {
  switch (Dispatch(bool(m_pOld), bool(m_p2002))) {
    case 89: m_pOld->Out_CJCX(f); break;
    case 96: m_pSG->Out_CJCX(f); break;
    case 2008: m_pSG2008->Out_CJCX(f); break;
    case 2002: m_p2002->Out_CJCX(f); break;
    case 2010: m_p2010->Out_CJCX(f); break;
  }
}

// Asks about the second message group, which has its own writer; callers that want the complete
// output have to go through both pairs of functions.
int PJ_BEAM::if_GZPJ() {
  switch (Dispatch(bool(m_pOld), bool(m_p2002))) {
    case 89: return m_pOld->if_GZPJ();
    case 96: return m_pSG->if_GZPJ();
    case 2008: return m_pSG2008->if_GZPJ();
    case 2002: return m_p2002->if_GZPJ();
    case 2010: return m_p2010->if_GZPJ();
  }
  return 0;
}

// Follows the same path as Out_CJCX, for the group that if_GZPJ asks about.
void PJ_BEAM::Out_GZPJ(FILE* f) {
  switch (Dispatch(bool(m_pOld), bool(m_p2002))) {
    case 89: m_pOld->Out_GZPJ(f); break;
    case 96: m_pSG->Out_GZPJ(f); break;
    case 2008: m_pSG2008->Out_GZPJ(f); break;
    case 2002: m_p2002->Out_GZPJ(f); break;
    case 2010: m_p2010->Out_GZPJ(f); break;
  }
}

// ---------------------------------------------------------------- PJ_BEAM_I

PJ_BEAM_I::PJ_BEAM_I()
    : bfXia(0), hfXia(0), bfShang(0), hfShang(0), Ast1(0), Ast2(0), Ast3(0), Avt1(0), Avt2(0), Avt3(0), Asv(0),
      nJieMianShape(0), nYaQu(1), bGouZaoNiu{}, strGouZaoNiu{}, m_pSG(nullptr), m_pSG2008(nullptr),
      m_p2010(nullptr) {
  // The PJ_BEAM constructor has already set m_nEdition and made a rectangular object. The pointers
  // here are separate members of this class under the same names, so a flanged front end owns two
  // design objects, both of one edition.
  if (m_nEdition == 89)
    m_pOld.reset(new PJ_BEAM_I_OLD);
  else if (m_nEdition == 2002)
    m_p2002.reset(new PJ_BEAM_I_2002);
  if (m_nEdition == 96) m_pSG.reset(new PJ_BEAM_I_SG);
  if (m_nEdition == 2008) m_pSG2008.reset(new PJ_BEAM_I_SG2008);
  // The else belongs to the 2010 test alone, so the other known editions come through it as well
  // and pass IsKnownEdition silently. For an edition outside the table this is where a flanged
  // front end tells it at construction.
  if (m_nEdition == 2010) m_p2010.reset(new PJ_BEAM_I_2010);
  else if (!IsKnownEdition(m_nEdition))
    ReportBadEdition();
}

PJ_BEAM_I::~PJ_BEAM_I() {
  // Tests the edition in force at destruction, not the one of construction, and affects nothing
  // but the message. A front end built under 2010 shows the box if G_guifan has meanwhile become,
  // say, 2005.
  if (!IsKnownEdition(G_guifan)) ReportBadEdition();
}

// At most one pointer is set, so the order of the tests does not matter. The result is null if no
// object was made; the callers therefore ask Dispatch first and use the pointer on a nonzero
// answer.
PJ_BEAM_I_OLD* PJ_BEAM_I::FlangedObject() const {
  if (m_pOld) return m_pOld.get();
  if (m_pSG) return m_pSG.get();
  if (m_pSG2008) return m_pSG2008.get();
  if (m_p2010) return m_p2010.get();
  return m_p2002.get();
}

// Adds to CopyCommon what a flanged section has beyond a rectangular one. Both are needed after
// each operation: with one of them left out, part of the fields would belong to an earlier call.
void PJ_BEAM_I::CopyFlanged(const PJ_BEAM_I_OLD& o) {
  bfXia = o.bfXia;
  hfXia = o.hfXia;
  bfShang = o.bfShang;
  hfShang = o.hfShang;
  Ast1 = o.Ast1;
  Ast2 = o.Ast2;
  Ast3 = o.Ast3;
  Avt1 = o.Avt1;
  Avt2 = o.Avt2;
  Avt3 = o.Avt3;
  // The same value also went into m_fAsv through CopyCommon, so on a flanged front end the two
  // fields agree after a copy.
  Asv = o.Asv;
  nJieMianShape = o.nJieMianShape;
  nYaQu = o.nYaQu;
  // Sized by the destination, like the copies in CopyCommon. The flags and texts share their
  // index, so slot k of one describes slot k of the other and both must be copied together.
  memcpy(bGouZaoNiu, o.bGouZaoNiu, sizeof bGouZaoNiu);
  memcpy(strGouZaoNiu, o.strGouZaoNiu, sizeof strGouZaoNiu);
}

// Here the 89 object too supplies Asv, unlike the rectangular 89 copy, which reads m_fAsv.
void PJ_BEAM_I::CopyResult_OLD(PJ_BEAM_I_OLD* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyFlanged(*p);
}

void PJ_BEAM_I::CopyResult_2002(PJ_BEAM_I_2002* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyFlanged(*p);
  CopyStressBlock(*p);
}

void PJ_BEAM_I::CopyResult_SG(PJ_BEAM_I_SG* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyFlanged(*p);
  m_fGamaD = p->m_fGamaD;
  m_fPsi = p->m_fPsi;
}

void PJ_BEAM_I::CopyResult_SG2008(PJ_BEAM_I_SG2008* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyFlanged(*p);
  m_fK = p->m_fK;
}
void PJ_BEAM_I::CopyResult_2010(PJ_BEAM_I_2010* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyFlanged(*p);
  m_fAlpha1 = p->alpha1;
  m_fBeta1 = p->beta1;
  m_fBetaC = p->beta_c;
  m_fEpsCu = p->eps_cu;
}

void PJ_BEAM_I::Ini(int nConcrete, int nBarGrade, int nStirrupGrade, int nSeismicGrade, int as, int as1,
                    BEAM_TYPE nBeamType, int bAlwaysCal, int bMinPJ) {
  // Asked once and kept, so a bad edition brings up a single message box and neither object is
  // touched.
  const int e = Dispatch(bool(m_pOld), bool(m_p2002));
  if (!e) return;
  // The rectangular object is set up as well, so that the ten-argument
  // set_value, which reaches it, works on defined materials; a bad input is
  // told once, by the flanged object below.
  tell_error(-8888, "FALSE");
  // Has to stay between the two tell_error lines: outside them the rectangular object would tell
  // the same bad input a second time. A return added between them would skip the line that ends
  // the pair. Nothing is copied here, so the fields come from the flanged object below.
  IniRect(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
  tell_error(-8888, "TRUE");
  if (e == 89) {
    m_pOld->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType);
    CopyResult_OLD(m_pOld.get());
  } else if (e == 2010) {
    m_p2010->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
    CopyResult_2010(m_p2010.get());
  } else if (e == 96) {
    m_pSG->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
    CopyResult_SG(m_pSG.get());
  } else if (e == 2008) {
    m_pSG2008->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
    CopyResult_SG2008(m_pSG2008.get());
  } else {
    // The 2002 branch, by elimination: Dispatch returns 89, 96, 2002, 2008 or 2010 once 0 is ruled
    // out. A further edition needs its own branch above, or it would end up here with a null
    // m_p2002.
    m_p2002->Ini(nConcrete, nBarGrade, nStirrupGrade, nSeismicGrade, as, as1, nBeamType, bAlwaysCal, bMinPJ);
    CopyResult_2002(m_p2002.get());
  }
}

void PJ_BEAM_I::Re_Ini() {
  const int e = Dispatch(bool(m_pOld), bool(m_p2002));
  if (!e) return;
  // The rectangular object is repeated along with the flanged one so that both keep to the same
  // set-up, as Ini established it. The copies below again read the flanged object.
  ReIniRect();
  if (e == 89) {
    m_pOld->Re_Ini();
    CopyResult_OLD(m_pOld.get());
  } else if (e == 2010) {
    m_p2010->Re_Ini();
    CopyResult_2010(m_p2010.get());
  } else if (e == 96) {
    m_pSG->Re_Ini();
    CopyResult_SG(m_pSG.get());
  } else if (e == 2008) {
    m_pSG2008->Re_Ini();
    CopyResult_SG2008(m_pSG2008.get());
  } else {
    m_p2002->Re_Ini();
    CopyResult_2002(m_p2002.get());
  }
}

// Gives loads, web and both flange sizes to the flanged object alone; the rectangular object keeps
// its previous loads and section. As in the ten-argument form, the span goes into m_fL0 directly
// and nGrade matters under 2008 only.
void PJ_BEAM_I::set_value(float M, float V, float T, float b, float h, float bf, float hf, float bf1, float hf1,
                          int bSpan, float zeta, int bKangZhen, int nGrade, float l0) {
  switch (Dispatch(bool(m_pOld), bool(m_p2002))) {
    case 89:
      m_pOld->set_value(M, V, T, b, h, bf, hf, bf1, hf1, bSpan, zeta, bKangZhen);
      m_pOld->m_fL0 = l0;
      CopyResult_OLD(m_pOld.get());
      break;
    case 96:
      m_pSG->set_value(M, V, T, b, h, bf, hf, bf1, hf1, bSpan, zeta, bKangZhen);
      m_pSG->m_fL0 = l0;
      CopyResult_SG(m_pSG.get());
      break;
    case 2008:
      // The flanged 2008 object takes an unsigned grade. Without the test a grade of -1 would turn
      // into 4294967295 with a 32-bit unsigned; as written, zero and negative grades arrive as 0.
      m_pSG2008->set_value(M, V, T, b, h, bf, hf, bf1, hf1, bSpan, zeta, bKangZhen,
                           nGrade > 0 ? static_cast<unsigned>(nGrade) : 0u);
      m_pSG2008->m_fL0 = l0;
      CopyResult_SG2008(m_pSG2008.get());
      break;
    case 2002:
      m_p2002->set_value(M, V, T, b, h, bf, hf, bf1, hf1, bSpan, zeta, bKangZhen);
      m_p2002->m_fL0 = l0;
      CopyResult_2002(m_p2002.get());
      break;
    case 2010:
      m_p2010->set_value(M, V, T, b, h, bf, hf, bf1, hf1, bSpan, zeta, bKangZhen);
      m_p2010->m_fL0 = l0;
      CopyResult_2010(m_p2010.get());
      break;
  }
}

// The same text as the macro for PJ_BEAM, but expanded inside PJ_BEAM_I, so m_pOld, m_pSG and the
// CopyResult names mean the flanged object and the copies that include CopyFlanged. A change to
// one macro has to be repeated in the others.
#define PJ_BEAM_I_FORWARD(name)                        \
  void PJ_BEAM_I::name() {                             \
    switch (Dispatch(bool(m_pOld), bool(m_p2002))) {   \
      case 89:                                         \
        m_pOld->name();                                \
        CopyResult_OLD(m_pOld.get());                  \
        break;                                         \
      case 2002:                                       \
        m_p2002->name();                               \
        CopyResult_2002(m_p2002.get());                \
        break;                                         \
      case 96:                                         \
        m_pSG->name();                                 \
        CopyResult_SG(m_pSG.get());                    \
        break;                                         \
      case 2008:                                       \
        m_pSG2008->name();                             \
        CopyResult_SG2008(m_pSG2008.get());            \
        break;                                         \
      case 2010:                                       \
        m_p2010->name();                               \
        CopyResult_2010(m_p2010.get());                \
        break;                                         \
    }                                                  \
  }

// These work on the flanged object, so the Ini of this class and the set_value with flange sizes
// must have been called before.
PJ_BEAM_I_FORWARD(Bent_DJ)
PJ_BEAM_I_FORWARD(Bent_SJ)
PJ_BEAM_I_FORWARD(Sheer)
PJ_BEAM_I_FORWARD(Sheer_Twist)
#undef PJ_BEAM_I_FORWARD

int PJ_BEAM_I::if_CJCX() {
  // Dispatch is evaluated first, which keeps a null FlangedObject from being used when no edition
  // fits.
  return Dispatch(bool(m_pOld), bool(m_p2002)) ? FlangedObject()->if_CJCX() : 0;
}

void PJ_BEAM_I::Out_CJCX(FILE* f) {
  if (Dispatch(bool(m_pOld), bool(m_p2002))) FlangedObject()->Out_CJCX(f);
}

int PJ_BEAM_I::if_GZPJ() {
  return Dispatch(bool(m_pOld), bool(m_p2002)) ? FlangedObject()->if_GZPJ() : 0;
}

void PJ_BEAM_I::Out_GZPJ(FILE* f) {
  if (Dispatch(bool(m_pOld), bool(m_p2002))) FlangedObject()->Out_GZPJ(f);
}

// ---------------------------------------------------------------- LCHZLJS

LCHZLJS::LCHZLJS()
    : m_nLcSection(0), m_nGuJinJianJu(0), m_bLcMsg{}, m_szLcMsg{}, m_pSG(nullptr), m_pSG2008(nullptr),
      m_p2010(nullptr) {
  // A third object, after the rectangular and the flanged one made by the base constructors. The
  // pointers are once more members of this class that hide those of the same name in the bases.
  if (m_nEdition == 89)
    m_pOld.reset(new LCHZLJS_OLD);
  else if (m_nEdition == 2002)
    m_p2002.reset(new LCHZLJS_2002);
  if (m_nEdition == 96) m_pSG.reset(new LCHZLJS_SG);
  if (m_nEdition == 2008) m_pSG2008.reset(new LCHZLJS_SG2008);
  if (m_nEdition == 2010) m_p2010.reset(new LCHZLJS_2010);
  else if (!IsKnownEdition(m_nEdition))
    ReportBadEdition();
}

LCHZLJS::~LCHZLJS() {
  if (!IsKnownEdition(G_guifan)) ReportBadEdition();
}

// Works like FlangedObject but on the check objects: one pointer at most is set, and null comes
// back if none is.
LCHZLJS_OLD* LCHZLJS::CheckObject() const {
  if (m_pOld) return m_pOld.get();
  if (m_pSG) return m_pSG.get();
  if (m_pSG2008) return m_pSG2008.get();
  if (m_p2010) return m_p2010.get();
  return m_p2002.get();
}

// Writes to the object without Dispatch, so no message appears, and without an object the call
// does nothing. The front end's fields do not change, as m_fL0 is not among those copied back.
void LCHZLJS::SetSpan(float l0) {
  if (LCHZLJS_OLD* o = CheckObject()) o->m_fL0 = l0;
}

// Copies the check's own findings. In the flag and text arrays slots 2 and 3 hold the over-limit
// messages, 1 and 0 the minimum ones, and the index must stay common to both arrays.
void LCHZLJS::CopyCheck(const LCHZLJS_OLD& o) {
  m_nLcSection = o.m_nLcSection;
  m_nGuJinJianJu = o.m_nGuJinJianJu;
  memcpy(m_bLcMsg, o.m_bLcMsg, sizeof m_bLcMsg);
  memcpy(m_szLcMsg, o.m_szLcMsg, sizeof m_szLcMsg);
}

// Three layers of copies, one for each level of the front end: common, flanged, check. They write
// different fields, so their order is free, but all three are needed for a consistent picture.
void LCHZLJS::CopyResult_OLD(LCHZLJS_OLD* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyFlanged(*p);
  CopyCheck(*p);
}

void LCHZLJS::CopyResult_2002(LCHZLJS_2002* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyFlanged(*p);
  CopyCheck(*p);
  CopyStressBlock(*p);
}

void LCHZLJS::CopyResult_SG(LCHZLJS_SG* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyFlanged(*p);
  CopyCheck(*p);
  m_fGamaD = p->m_fGamaD;
  m_fPsi = p->m_fPsi;
}

void LCHZLJS::CopyResult_SG2008(LCHZLJS_SG2008* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyFlanged(*p);
  CopyCheck(*p);
  // The check copies both 2008 values, as the rectangular front end does.
  m_fSG2008A = p->m_fSG2008A;
  m_fK = p->m_fK;
}
void LCHZLJS::CopyResult_2010(LCHZLJS_2010* p) {
  if (!p) return;
  CopyCommon(*p, p->Asv);
  CopyFlanged(*p);
  CopyCheck(*p);
  m_fAlpha1 = p->alpha1;
  m_fBeta1 = p->beta1;
  m_fBetaC = p->beta_c;
  m_fEpsCu = p->eps_cu;
}

void LCHZLJS::Ini(LCZL_STRUCT* p) {
  // Null is turned away before Dispatch, so it causes neither a message box nor a change of state.
  if (!p) return;
  // One structure carries the whole input here. Only the check object receives it; the rectangular
  // and flanged objects made by the base constructors are not set up by this call.
  switch (Dispatch(bool(m_pOld), bool(m_p2002))) {
    case 89:
      m_pOld->Ini(p);
      CopyResult_OLD(m_pOld.get());
      break;
    case 96:
      m_pSG->Ini(p);
      CopyResult_SG(m_pSG.get());
      break;
    case 2008:
      m_pSG2008->Ini(p);
      CopyResult_SG2008(m_pSG2008.get());
      break;
    case 2002:
      m_p2002->Ini(p);
      CopyResult_2002(m_p2002.get());
      break;
    case 2010:
      m_p2010->Ini(p);
      CopyResult_2010(m_p2010.get());
      break;
  }
}

// Expanded inside LCHZLJS, so the names mean the check objects and the copies that include
// CopyCheck.
#define LCHZLJS_FORWARD(name)                          \
  void LCHZLJS::name() {                               \
    switch (Dispatch(bool(m_pOld), bool(m_p2002))) {   \
      case 89:                                         \
        m_pOld->name();                                \
        CopyResult_OLD(m_pOld.get());                  \
        break;                                         \
      case 2002:                                       \
        m_p2002->name();                               \
        CopyResult_2002(m_p2002.get());                \
        break;                                         \
      case 96:                                         \
        m_pSG->name();                                 \
        CopyResult_SG(m_pSG.get());                    \
        break;                                         \
      case 2008:                                       \
        m_pSG2008->name();                             \
        CopyResult_SG2008(m_pSG2008.get());            \
        break;                                         \
      case 2010:                                       \
        m_p2010->name();                               \
        CopyResult_2010(m_p2010.get());                \
        break;                                         \
    }                                                  \
  }

// Like the forwarded operations of the bases these take no arguments, so Ini with the input
// structure has to come first.
LCHZLJS_FORWARD(Bent_Jx)
LCHZLJS_FORWARD(Bent_Gzx)
LCHZLJS_FORWARD(Shear_Jx)
LCHZLJS_FORWARD(Shear_Gzx)
#undef LCHZLJS_FORWARD

int LCHZLJS::if_CJCX() { return Dispatch(bool(m_pOld), bool(m_p2002)) ? CheckObject()->if_CJCX() : 0; }

// Guarded like the queries: CheckObject is used only after Dispatch has confirmed that an object
// exists.
void LCHZLJS::Out_CJCX(FILE* f) {
  if (Dispatch(bool(m_pOld), bool(m_p2002))) CheckObject()->Out_CJCX(f);
}

int LCHZLJS::if_GZPJ() { return Dispatch(bool(m_pOld), bool(m_p2002)) ? CheckObject()->if_GZPJ() : 0; }

void LCHZLJS::Out_GZPJ(FILE* f) {
  if (Dispatch(bool(m_pOld), bool(m_p2002))) CheckObject()->Out_GZPJ(f);
}
