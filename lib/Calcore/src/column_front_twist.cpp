// The torsion front ends. Their base chain builds the plain and biaxial
// objects; the torsion object exists for the 2002 and 2010 editions.
#include <type_traits>

#include "calcore/Column2002Twist.h"
#include "calcore/Column2010Twist.h"
#include "calcore/ColumnFrontEnd.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {
const char* const kWrongEdition = "规范版本错误!";

template <class T02, class T10>
void NewTorsion(int edition, T02*& p02, T10*& p10) {
  if (edition == 2002)
    p02 = new T02;
  else if (edition == 2010)
    p10 = new T10;
  else if (edition != 96 && edition != 2008)
    AfxMessageBox(kWrongEdition);
}

// Runs f on the torsion object of the edition; the 1989 and hydraulic
// editions have no torsion design, which is said each time.
template <class T02, class T10, class F>
void WithTorsion(T02* p02, T10* p10, F&& f) {
  if (!ColumnEditionKnown(G_guifan))
    AfxMessageBox(kWrongEdition);
  else if (p10)
    f(p10);
  else if (p02)
    f(p02);
  else
    AfxMessageBox(kWrongEdition);
}

template <class T>
constexpr bool Is2010() {
  return std::is_base_of_v<PJ_COLUMN_2010, T>;
}

// The settings the caller keeps on the front end, before the object's own
// set_value.
template <class T>
void PassSettings(T* p, float factor, int cornerDia, float cornerArea, int cornerBars) {
  if constexpr (Is2010<T>())
    p->m_fRouVXiShu2010 = factor;
  else
    p->m_fRouVXiShu = factor;
  p->m_nJiaoJinD = cornerDia;
  p->m_fJiaoJinA = cornerArea;
  p->m_bCeJin = cornerBars;
}

template <class T>
void ColumnIni(T* p, int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int set1, int set2,
               int set3) {
  if constexpr (Is2010<T>()) {
    // The column-kind settings are read by Ini, so they go first.
    p->m_nJieGouTiXi2010 = set1;
    p->m_nZhuWeiZhi2010 = set2;
    p->m_bKuangJiaZhu2010 = set3;
  }
  p->Ini(iConGrade, iBarGrade, iStirGrade, iSeisGrade, as, 1, 1);
}

template <class T>
void RatioCheck(T* p) {
  if constexpr (Is2010<T>())
    p->PJ_COLUMN_2010::ZhouYaBi();
  else
    p->PJ_COLUMN_2002::ZhouYaBi();
}
}  // namespace


// The copy of the object of either edition into the front end.
#define COPY_RESULT(p)                                          \
  do {                                                          \
    if constexpr (Is2010<std::remove_pointer_t<decltype(p)>>()) \
      CopyResult_2010(p);                                       \
    else                                                        \
      CopyResult_2002(p);                                       \
  } while (0)

// The operations both torsion front ends forward alike.
#define TWIST_FRONT(Cls, P02, P10)                                                                               \
  Cls::Cls() : NiuRes{0, 0}, P02(nullptr), P10(nullptr) { NewTorsion(Edition(), P02, P10); }                       \
                                                                                                                    \
  Cls::~Cls() {                                                                                                     \
    if (G_guifan != 96 && G_guifan != 2002 && G_guifan != 2008 && G_guifan != 2010) AfxMessageBox(kWrongEdition);   \
    delete P02;                                                                                                     \
    P02 = nullptr;                                                                                                  \
    delete P10;                                                                                                     \
    P10 = nullptr;                                                                                                  \
  }                                                                                                                 \
                                                                                                                    \
  void Cls::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int set1, int set2,      \
                int set3) {                                                                                         \
    WithTorsion(P02, P10, [&](auto* p) {                                                                            \
      ColumnIni(p, iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, set1, set2, set3);                        \
      COPY_RESULT(p);                                                                                               \
    });                                                                                                             \
  }                                                                                                                 \
                                                                                                                    \
  void Cls::Re_Ini() {                                                                                              \
    WithTorsion(P02, P10, [&](auto* p) {                                                                            \
      p->Re_Ini();                                                                                                  \
      COPY_RESULT(p);                                                                                               \
    });                                                                                                             \
  }                                                                                                                 \
                                                                                                                    \
  void Cls::ZhouYaBi() {                                                                                            \
    WithTorsion(P02, P10, [&](auto* p) {                                                                            \
      RatioCheck(p);                                                                                                \
      COPY_RESULT(p);                                                                                               \
    });                                                                                                             \
  }                                                                                                                 \
                                                                                                                    \
  void Cls::PianLaYaJianNiu() {                                                                                     \
    WithTorsion(P02, P10, [&](auto* p) {                                                                            \
      p->PianLaYaJianNiu();                                                                                         \
      COPY_RESULT(p);                                                                                               \
    });                                                                                                             \
  }                                                                                                                 \
                                                                                                                    \
  int Cls::if_CJCX() {                                                                                              \
    int r = 0;                                                                                                      \
    WithTorsion(P02, P10, [&](auto* p) { r = p->if_CJCX(); });                                                      \
    return r;                                                                                                       \
  }                                                                                                                 \
  int Cls::if_GZPJ() {                                                                                              \
    int r = 0;                                                                                                      \
    WithTorsion(P02, P10, [&](auto* p) { r = p->if_GZPJ(); });                                                      \
    return r;                                                                                                       \
  }                                                                                                                 \
  void Cls::Out_CJCX(FILE* f) {                                                                                     \
    WithTorsion(P02, P10, [&](auto* p) {                                                                            \
      p->Out_CJCX(f);                                                                                               \
      COPY_RESULT(p);                                                                                               \
    });                                                                                                             \
  }                                                                                                                 \
  void Cls::Out_GZPJ(FILE* f) {                                                                                     \
    WithTorsion(P02, P10, [&](auto* p) {                                                                            \
      p->Out_GZPJ(f);                                                                                               \
      COPY_RESULT(p);                                                                                               \
    });                                                                                                             \
  }                                                                                                                 \
  void Cls::Out_Message(FILE* f) {                                                                                  \
    WithTorsion(P02, P10, [&](auto* p) {                                                                            \
      p->Out_Message(f);                                                                                            \
      COPY_RESULT(p);                                                                                               \
    });                                                                                                             \
  }                                                                                                                 \
  void Cls::CopyResult_OLD(PJ_COLUMN_TWIST_OLD*) { AfxMessageBox(kWrongEdition); }                                 \
  void Cls::CopyResult_SG(PJ_COLUMN_TWIST_SG*) { AfxMessageBox(kWrongEdition); }                                   \
  void Cls::CopyResult_SG2008(PJ_COLUMN_TWIST_SG2008*) { AfxMessageBox(kWrongEdition); }

// ---------------------------------------------------------------- PJ_COLUMN_TWIST

TWIST_FRONT(PJ_COLUMN_TWIST, pTwist2002, pTwist2010)

PJ_COLUMN_TWIST_2002* PJ_COLUMN_TWIST::Twist() {
  if (!pTwist2002 && !pTwist2010) AfxMessageBox(kWrongEdition);
  return pTwist2002;
}

void PJ_COLUMN_TWIST::CopyResult_2002(PJ_COLUMN_TWIST_2002* p) {
  PJ_COLUMN::CopyResult_2002(p);
  NiuRes[0] = p->m_fAst1;
  NiuRes[1] = p->m_fAstl;
}

void PJ_COLUMN_TWIST::CopyResult_2010(PJ_COLUMN_TWIST_2010* p) {
  PJ_COLUMN::CopyResult_2010(p);
  NiuRes[0] = p->m_fAst1;
  NiuRes[1] = p->m_fAstl;
}

void PJ_COLUMN_TWIST::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float T, float b_, float h_,
                                float l0_, float zeta, int bGouZaoYaoQiu, COLUMN_TYPE type_, int bSeismic_, int) {
  WithTorsion(pTwist2002, pTwist2010, [&](auto* p) {
    PassSettings(p, m_fVarFactor, iCornerDia, AsCorner, bCornerBars);
    p->set_value(Mx_, Vx_, My_, Vy_, N_, T, b_, h_, l0_, zeta, bGouZaoYaoQiu, type_, bSeismic_);
    COPY_RESULT(p);
  });
}

// ---------------------------------------------------------------- PJ_COLUMN_TWIST_FDC

TWIST_FRONT(PJ_COLUMN_TWIST_FDC, pTwistFdc2002, pTwistFdc2010)

PJ_COLUMN_TWIST_FDC_2002* PJ_COLUMN_TWIST_FDC::Twist() {
  if (!pTwistFdc2002 && !pTwistFdc2010) AfxMessageBox(kWrongEdition);
  return pTwistFdc2002;
}

void PJ_COLUMN_TWIST_FDC::CopyResult_2002(PJ_COLUMN_TWIST_FDC_2002* p) {
  PJ_COLUMN::CopyResult_2002(p);
  AsC_x = p->m_fAsX1;
  AsC_y = p->m_fAsY1;
  NiuRes[0] = p->m_fAst1;
  NiuRes[1] = p->m_fAstl;
}

void PJ_COLUMN_TWIST_FDC::CopyResult_2010(PJ_COLUMN_TWIST_FDC_2010* p) {
  PJ_COLUMN::CopyResult_2010(p);
  AsC_x = p->m_fAsX1;
  AsC_y = p->m_fAsY1;
  NiuRes[0] = p->m_fAst1;
  NiuRes[1] = p->m_fAstl;
}

void PJ_COLUMN_TWIST_FDC::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float T, float b_,
                                    float h_, float l0_, float zeta, int bGouZaoYaoQiu, COLUMN_TYPE type_,
                                    int bSeismic_, int) {
  WithTorsion(pTwistFdc2002, pTwistFdc2010, [&](auto* p) {
    PassSettings(p, m_fVarFactor, iCornerDia, AsCorner, bCornerBars);
    p->set_value(Mx_, Vx_, My_, Vy_, N_, T, b_, h_, l0_, zeta, bGouZaoYaoQiu, type_, bSeismic_);
    COPY_RESULT(p);
    AsC_x = AsC_y = 0;
  });
}
