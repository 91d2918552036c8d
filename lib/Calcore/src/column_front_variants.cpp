// The column front-end variants: unequal bars, I-sections, biaxial bending.
// Each builds its base chain first, then its own object of the construction
// edition (1989, 2002, 2010 and the hydraulic unequal-bar objects); an
// edition without its object answers kColumnEditionMissing (or "规范版本错误!").
//
// The five variants forward alike, so the forwarding is written once: a set of
// the five edition objects bound to a front end's pointer members, and macros
// that emit the members every variant declares the same way. What a variant
// adds (its section arguments, the settings only some objects read, its own
// copied members) stays with the variant.
#include <type_traits>

#include "calcore/ColumnFrontEnd.h"
#include "calcore/ColumnHydro.h"
#include "calcore/Column2002Asym.h"
#include "calcore/Column2002I.h"
#include "calcore/Column2010Asym.h"
#include "calcore/Column2010I.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {

template <int E>
using EditionTag = std::integral_constant<int, E>;

// The settings a caller keeps on the front end reach only the objects that read
// them, just before the object's own set_value: the stirrup-ratio factor and
// (2008) the structure grade, and for the biaxial fronts the corner bars, which
// the 1996 object has no place for.
template <class Front, class T, int E>
void PassSettings(const Front& front, T* q, EditionTag<E>, int iStructGrade) {
  constexpr bool corners = std::is_base_of_v<PJ_COLUMN_SPY, Front>;
  if constexpr (E == 2008) {
    if constexpr (corners) {
      q->iCornerDia = front.iCornerDia;
      q->AsCorner = front.AsCorner;
      q->bCornerBars = front.bCornerBars;
    }
    q->iStructGrade = iStructGrade;
    q->rho_v_factor = front.m_fVarFactor;
  } else if constexpr (E == 2002 || E == 2010) {
    // A 2010 object is also a 2002 one: its own factor is the one it reads.
    if constexpr (E == 2002)
      q->m_fRouVXiShu = front.m_fVarFactor;
    else
      q->m_fRouVXiShu2010 = front.m_fVarFactor;
    if constexpr (corners) {
      q->m_fJiaoJinA = front.AsCorner;
      q->m_nJiaoJinD = front.iCornerDia;
      q->m_bCeJin = front.bCornerBars;
    }
  }
}

// The five edition objects of one front end, bound to its pointer members. At
// most the one of the construction edition exists, and only it is called.
template <class Old, class SG, class SG08, class P02, class P10>
struct EditionObjects {
  Old*& old;
  SG*& sg;
  SG08*& sg08;
  P02*& p02;
  P10*& p10;

  void Create(int edition) const {
    if (edition == 96)
      sg = new SG;
    else if (edition == 2008)
      sg08 = new SG08;
    else if (edition == 2002)
      p02 = new P02;
    else if (edition == 2010)
      p10 = new P10;
    else if (edition == 89)
      old = new Old;
    else
      ColumnEditionUsable(edition, nullptr);
  }

  void Destroy() const {
    delete old;
    old = nullptr;
    delete sg;
    sg = nullptr;
    delete sg08;
    sg08 = nullptr;
    delete p02;
    p02 = nullptr;
    delete p10;
    p10 = nullptr;
  }

  // The object of the construction edition seen as a column record, or null
  // once the message box has said why there is none.
  PJ_COLUMN_OLD* Usable(int edition) const {
    PJ_COLUMN_OLD* p = old;
    if (edition == 96) p = sg;
    if (edition == 2008) p = sg08;
    if (edition == 2002) p = p02;
    if (edition == 2010) p = p10;
    return ColumnEditionUsable(edition, p) ? p : nullptr;
  }

  // Runs f on the object under its own type, for the operations an object
  // redefines without their being virtual.
  template <class F>
  void Designing(F&& f) const {
    if (sg)
      f(sg, EditionTag<96>{});
    else if (sg08)
      f(sg08, EditionTag<2008>{});
    else if (p02)
      f(p02, EditionTag<2002>{});
    else if (p10)
      f(p10, EditionTag<2010>{});
    else
      f(old, EditionTag<89>{});
  }

  // The object gets both switches 1, a 2008 object both 0 (it keeps its own,
  // so its minimum ratios apply all the same); a 2010 object reads its three
  // settings in Ini, so they go first.
  bool Ini(int edition, int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int set1, int set2,
           int set3) const {
    PJ_COLUMN_OLD* p = Usable(edition);
    if (!p) return false;
    if (p10) {
      p10->m_nJieGouTiXi2010 = set1;
      p10->m_nZhuWeiZhi2010 = set2;
      p10->m_bKuangJiaZhu2010 = set3;
    }
    const int switches = sg08 ? 0 : 1;
    p->Ini(iConGrade, iBarGrade, iStirGrade, iSeisGrade, as, switches, switches);
    return true;
  }

  // A load case without a length is refused by the front end (refuse()) and
  // reaches no object.
  template <class Front, class Refuse, class... Load>
  bool SetValue(int edition, const Front& front, Refuse&& refuse, int iStructGrade, Load... load) const {
    if (!Usable(edition)) return false;
    if (refuse()) return false;
    Designing([&](auto* q, auto tag) {
      PassSettings(front, q, tag, iStructGrade);
      q->set_value(load...);
    });
    return true;
  }
};

// A refused load case has no results: the variants' own areas go with the
// base record's, or the compressed faces of the load case before would stand.
void ClearOwnResults(PJ_COLUMN&) {}
void ClearOwnResults(PJ_COLUMN_FDC& c) { c.AsC_x = c.AsC_y = 0; }
void ClearOwnResults(PJ_COLUMN_SPY_FDC& c) { c.AsC_x = c.AsC_y = 0; }
void ClearOwnResults(PJ_COLUMN_I_FDC& c) { c.AsC_x = 0; }

template <class Old, class SG, class SG08, class P02, class P10>
EditionObjects<Old, SG, SG08, P02, P10> Bind(Old*& old, SG*& sg, SG08*& sg08, P02*& p02, P10*& p10) {
  return {old, sg, sg08, p02, p10};
}

}  // namespace

// The objects of a front end whose pointers are named P##Old ... P##2010.
#define VARIANT_OBJECTS(P) Bind(P##Old, P##SG, P##SG2008, P##2002, P##2010)

// Every object of the set that exists, copied in through its edition's slot
// (the most derived overload the front end sees).
#define VARIANT_COPY_BACK(P)                     \
  do {                                           \
    if (P##Old) CopyResult_OLD(P##Old);          \
    if (P##SG) CopyResult_SG(P##SG);             \
    if (P##SG2008) CopyResult_SG2008(P##SG2008); \
    if (P##2002) CopyResult_2002(P##2002);       \
    if (P##2010) CopyResult_2010(P##2010);       \
  } while (0)

#define VARIANT_DESIGN(Cls, P, Op)                                 \
  void Cls::Op() {                                                 \
    if (PJ_COLUMN_OLD* p = VARIANT_OBJECTS(P).Usable(Edition())) { \
      if (!LengthGiven()) return;                                  \
      p->Op();                                                     \
      VARIANT_COPY_BACK(P);                                        \
    }                                                              \
  }

#define VARIANT_REPORT(Cls, P, Op)                                 \
  void Cls::Op(FILE* f) {                                          \
    if (PJ_COLUMN_OLD* p = VARIANT_OBJECTS(P).Usable(Edition())) { \
      if (!LengthGiven()) return;                                  \
      p->Op(f);                                                    \
      VARIANT_COPY_BACK(P);                                        \
    }                                                              \
  }

// A refused load case has no findings of its own (see PJ_COLUMN::if_CJCX).
#define VARIANT_ASK(Cls, P, Op)                              \
  int Cls::Op() {                                            \
    PJ_COLUMN_OLD* p = VARIANT_OBJECTS(P).Usable(Edition()); \
    return p && LengthGiven() ? p->Op() : 0;                 \
  }

// The members every variant defines alike. The I-section fronts clear the
// findings before the ratio check (clearFirst); the others leave them to
// the object. Every object that exists is released, whatever G_guifan says
// by then; a G_guifan that names no edition is said once more.
#define VARIANT_FORWARDS(Cls, P, clearFirst)                            \
  Cls::~Cls() {                                                         \
    if (!ColumnEditionKnown(G_guifan)) AfxMessageBox("规范版本错误!");  \
    VARIANT_OBJECTS(P).Destroy();                                       \
  }                                                                     \
                                                                        \
  void Cls::Re_Ini() {                                                  \
    if (PJ_COLUMN_OLD* p = VARIANT_OBJECTS(P).Usable(Edition())) {      \
      p->Re_Ini();                                                      \
      if (LengthGiven()) VARIANT_COPY_BACK(P); /* see PJ_COLUMN */      \
    }                                                                   \
  }                                                                     \
                                                                        \
  void Cls::ZhouYaBi() {                                                \
    PJ_COLUMN_OLD* p = VARIANT_OBJECTS(P).Usable(Edition());            \
    if (!p || !LengthGiven()) return;                                   \
    if (clearFirst) p->Ini_CJCX();                                      \
    VARIANT_OBJECTS(P).Designing([](auto* q, auto) { q->ZhouYaBi(); }); \
    VARIANT_COPY_BACK(P);                                               \
  }                                                                     \
                                                                        \
  VARIANT_DESIGN(Cls, P, ZhouLaYa)                                      \
  VARIANT_DESIGN(Cls, P, PianLaYa)                                      \
  VARIANT_DESIGN(Cls, P, LaYaJian_x)                                    \
  VARIANT_DESIGN(Cls, P, LaYaJian_y)                                    \
  VARIANT_ASK(Cls, P, if_CJCX)                                          \
  VARIANT_ASK(Cls, P, if_GZPJ)                                          \
  VARIANT_REPORT(Cls, P, Out_CJCX)                                      \
  VARIANT_REPORT(Cls, P, Out_GZPJ)                                      \
  VARIANT_REPORT(Cls, P, Out_Message)

// Ini of the fronts that take grades, cover and the three 2010 settings.
#define VARIANT_INI(Cls, P)                                                                                         \
  void Cls::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int set1, int set2,      \
                int set3) {                                                                                         \
    if (VARIANT_OBJECTS(P).Ini(Edition(), iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, set1, set2, set3) && \
        !HoldsRefusedCase(VARIANT_OBJECTS(P).Usable(Edition())))                                                    \
      VARIANT_COPY_BACK(P); /* see PJ_COLUMN::Ini */                                                               \
  }

// set_value of the rectangular and round sections.
#define VARIANT_SET_VALUE(Cls, P)                                                                              \
  void Cls::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,     \
                      COLUMN_TYPE type_, int bSeismic_, int iStructGrade) {                                    \
    if (VARIANT_OBJECTS(P).SetValue(                                                                           \
            Edition(), *this,                                                                                  \
            [&] {                                                                                              \
              if (!RefuseWithoutLength(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_)) return false;              \
              ClearOwnResults(*this);                                                                          \
              return true;                                                                                     \
            },                                                                                                 \
            iStructGrade, Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_))                              \
      VARIANT_COPY_BACK(P);                                                                                    \
  }

// set_value of the I-sections: the flanges follow the web.
#define VARIANT_SET_VALUE_I(Cls, P)                                                                            \
  void Cls::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float bf_t_,   \
                      float hf_t_, float bf_c_, float hf_c_, float l0_, COLUMN_TYPE type_, int bSeismic_,      \
                      int iStructGrade) {                                                                      \
    if (VARIANT_OBJECTS(P).SetValue(                                                                           \
            Edition(), *this,                                                                                  \
            [&] {                                                                                              \
              if (!RefuseWithoutLength(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_)) return false;              \
              bf_t = bf_t_;                                                                                    \
              hf_t = hf_t_;                                                                                    \
              bf_c = bf_c_;                                                                                    \
              hf_c = hf_c_;                                                                                    \
              ClearOwnResults(*this);                                                                          \
              return true;                                                                                     \
            },                                                                                                 \
            iStructGrade, Mx_, Vx_, My_, Vy_, N_, b_, h_, bf_t_, hf_t_, bf_c_, hf_c_, l0_, type_, bSeismic_))  \
      VARIANT_COPY_BACK(P);                                                                                    \
  }

// Biaxial shear exists in the 2002 and 2010 objects only; under the other
// editions it is said each time.
#define VARIANT_BIAXIAL_SHEAR(Cls, P)                  \
  void Cls::LaYaJian_xy(float a, float b_) {           \
    if (!VARIANT_OBJECTS(P).Usable(Edition())) return; \
    if (P##2002 || P##2010) {                          \
      if (!LengthGiven()) return;                      \
      if (P##2002)                                     \
        P##2002->LaYaJian_xy(a, b_);                   \
      else                                             \
        P##2010->LaYaJian_xy(a, b_);                   \
      VARIANT_COPY_BACK(P);                            \
      return;                                          \
    }                                                  \
    AfxMessageBox("不能计算 LaYaJian_xy()!");          \
  }

// The I-sections have no biaxial shear of their own. The plain column object
// of the base was never given this load case, so its answer would overwrite
// the I-section results with those of an empty record: refused instead.
#define VARIANT_NO_BIAXIAL_SHEAR(Cls, P)               \
  void Cls::LaYaJian_xy(float, float) {                \
    if (!VARIANT_OBJECTS(P).Usable(Edition())) return; \
    AfxMessageBox("不能计算 LaYaJian_xy()!");          \
  }

// The five copy slots of a variant: its base's slot of the edition, then the
// members the variant adds (Own). The base's slot is the nearest overload for
// the object's type, so the I-section unequal-bar front copies the flanges too.
#define VARIANT_COPY_SLOTS(Cls, Base, Own)       \
  void Cls::CopyResult_OLD(Cls##_OLD* p) {       \
    Base::CopyResult_OLD(p);                     \
    Own(*this, p);                               \
  }                                              \
  void Cls::CopyResult_SG(Cls##_SG* p) {         \
    Base::CopyResult_SG(p);                      \
    Own(*this, p);                               \
  }                                              \
  void Cls::CopyResult_SG2008(Cls##_SG2008* p) { \
    Base::CopyResult_SG2008(p);                  \
    Own(*this, p);                               \
  }                                              \
  void Cls::CopyResult_2002(Cls##_2002* p) {     \
    Base::CopyResult_2002(p);                    \
    Own(*this, p);                               \
  }                                              \
  void Cls::CopyResult_2010(Cls##_2010* p) {     \
    Base::CopyResult_2010(p);                    \
    Own(*this, p);                               \
  }

namespace {
// The members each variant adds. The 2002 and 2010 objects (a 2010 object is a
// 2002 one) name them in their own words, the others as the front end does.
template <class T>
constexpr bool kOwnNames = std::is_base_of_v<PJ_COLUMN_2002, T>;

template <class T>
void CopyUnequalBars(PJ_COLUMN_FDC& front, const T* p) {
  if constexpr (kOwnNames<T>) {
    front.AllToX = p->m_bQuanBuX;
    front.AsC_x = p->m_fAsX1;
    front.AsC_y = p->m_fAsY1;
  } else {
    front.AllToX = p->AllToX;
    front.AsC_x = p->AsC_x;
    front.AsC_y = p->AsC_y;
  }
}

template <class T>
void CopyFlanges(PJ_COLUMN_I& front, const T* p) {
  if constexpr (kOwnNames<T>) {
    front.bf_t = p->m_fBfLa;
    front.hf_t = p->m_fHfLa;
    front.bf_c = p->m_fBfYa;
    front.hf_c = p->m_fHfYa;
  } else {
    front.bf_t = p->bf_t;
    front.hf_t = p->hf_t;
    front.bf_c = p->bf_c;
    front.hf_c = p->hf_c;
  }
}

template <class T>
void CopyCompressedFlange(PJ_COLUMN_I_FDC& front, const T* p) {
  if constexpr (kOwnNames<T>)
    front.AsC_x = p->m_fAsX1;
  else
    front.AsC_x = p->AsC_x;
}

// The biaxial front adds nothing to the record.
template <class T>
void CopyNothing(PJ_COLUMN_SPY&, const T*) {}

template <class T>
void CopyCompressedFaces(PJ_COLUMN_SPY_FDC& front, const T* p) {
  if constexpr (kOwnNames<T>) {
    front.AsC_x = p->m_fAsX1;
    front.AsC_y = p->m_fAsY1;
  } else {
    front.AsC_x = p->AsC_x;
    front.AsC_y = p->AsC_y;
  }
}
}  // namespace

// ---------------------------------------------------------------- PJ_COLUMN_FDC

PJ_COLUMN_FDC::PJ_COLUMN_FDC()
    : AllToX(0),
      AsC_x(0),
      AsC_y(0),
      pFdcOld(nullptr),
      pFdcSG(nullptr),
      pFdc2002(nullptr),
      pFdcSG2008(nullptr),
      pFdc2010(nullptr) {
  VARIANT_OBJECTS(pFdc).Create(Edition());
}

PJ_COLUMN_OLD* PJ_COLUMN_FDC::ActiveFdc() { return VARIANT_OBJECTS(pFdc).Usable(Edition()); }

void PJ_COLUMN_FDC::CopyBackFdc() { VARIANT_COPY_BACK(pFdc); }

// Arguments 6 and 7 are the base's switches, which the object never gets.
void PJ_COLUMN_FDC::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int, int, int set1,
                        int set2, int set3) {
  if (VARIANT_OBJECTS(pFdc).Ini(Edition(), iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, set1, set2, set3) &&
      !HoldsRefusedCase(ActiveFdc()))
    CopyBackFdc();
}

VARIANT_COPY_SLOTS(PJ_COLUMN_FDC, PJ_COLUMN, CopyUnequalBars)
VARIANT_SET_VALUE(PJ_COLUMN_FDC, pFdc)
VARIANT_FORWARDS(PJ_COLUMN_FDC, pFdc, false)
VARIANT_BIAXIAL_SHEAR(PJ_COLUMN_FDC, pFdc)

// ---------------------------------------------------------------- PJ_COLUMN_I

PJ_COLUMN_I::PJ_COLUMN_I()
    : bf_t(0),
      hf_t(0),
      bf_c(0),
      hf_c(0),
      pIOld(nullptr),
      pISG(nullptr),
      pI2002(nullptr),
      pISG2008(nullptr),
      pI2010(nullptr) {
  VARIANT_OBJECTS(pI).Create(Edition());
}

void PJ_COLUMN_I::CopyBackI() { VARIANT_COPY_BACK(pI); }

VARIANT_COPY_SLOTS(PJ_COLUMN_I, PJ_COLUMN, CopyFlanges)
VARIANT_INI(PJ_COLUMN_I, pI)
VARIANT_SET_VALUE_I(PJ_COLUMN_I, pI)
VARIANT_FORWARDS(PJ_COLUMN_I, pI, true)
VARIANT_NO_BIAXIAL_SHEAR(PJ_COLUMN_I, pI)

// ---------------------------------------------------------------- PJ_COLUMN_I_FDC

PJ_COLUMN_I_FDC::PJ_COLUMN_I_FDC()
    : AsC_x(0), pIFdcOld(nullptr), pIFdcSG(nullptr), pIFdc2002(nullptr), pIFdcSG2008(nullptr), pIFdc2010(nullptr) {
  VARIANT_OBJECTS(pIFdc).Create(Edition());
}

VARIANT_COPY_SLOTS(PJ_COLUMN_I_FDC, PJ_COLUMN_I, CopyCompressedFlange)
VARIANT_INI(PJ_COLUMN_I_FDC, pIFdc)
VARIANT_SET_VALUE_I(PJ_COLUMN_I_FDC, pIFdc)
VARIANT_FORWARDS(PJ_COLUMN_I_FDC, pIFdc, true)

// ---------------------------------------------------------------- PJ_COLUMN_SPY

PJ_COLUMN_SPY::PJ_COLUMN_SPY()
    : pSpyOld(nullptr),
      pSpySG(nullptr),
      pSpy2002(nullptr),
      pSpySG2008(nullptr),
      pSpy2010(nullptr),
      iCornerDia(0),
      AsCorner(0),
      bCornerBars(0) {
  VARIANT_OBJECTS(pSpy).Create(Edition());
}

void PJ_COLUMN_SPY::CopyBackSpy() { VARIANT_COPY_BACK(pSpy); }

VARIANT_COPY_SLOTS(PJ_COLUMN_SPY, PJ_COLUMN, CopyNothing)
VARIANT_INI(PJ_COLUMN_SPY, pSpy)
VARIANT_SET_VALUE(PJ_COLUMN_SPY, pSpy)
VARIANT_FORWARDS(PJ_COLUMN_SPY, pSpy, false)
VARIANT_BIAXIAL_SHEAR(PJ_COLUMN_SPY, pSpy)

// ---------------------------------------------------------------- PJ_COLUMN_SPY_FDC

PJ_COLUMN_SPY_FDC::PJ_COLUMN_SPY_FDC()
    : AsC_x(0),
      AsC_y(0),
      pSpyFdcOld(nullptr),
      pSpyFdcSG(nullptr),
      pSpyFdc2002(nullptr),
      pSpyFdcSG2008(nullptr),
      pSpyFdc2010(nullptr) {
  iCornerDia = 0;
  AsCorner = 0;
  bCornerBars = 0;
  VARIANT_OBJECTS(pSpyFdc).Create(Edition());
}

// A slot the object set never calls; it stays for the callers deriving from the front end.
void PJ_COLUMN_SPY_FDC::CopyResult_Empty() {}

VARIANT_COPY_SLOTS(PJ_COLUMN_SPY_FDC, PJ_COLUMN, CopyCompressedFaces)
VARIANT_INI(PJ_COLUMN_SPY_FDC, pSpyFdc)
VARIANT_SET_VALUE(PJ_COLUMN_SPY_FDC, pSpyFdc)
VARIANT_FORWARDS(PJ_COLUMN_SPY_FDC, pSpyFdc, false)
VARIANT_BIAXIAL_SHEAR(PJ_COLUMN_SPY_FDC, pSpyFdc)
