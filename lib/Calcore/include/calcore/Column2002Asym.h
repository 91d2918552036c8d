// 2002 column sections with unequal bars on the two faces of a bending
// direction, round sections with unevenly distributed bars, and rectangles
// under biaxial eccentric force (equal and unequal bars).
//
// Other libraries compile these declarations and derive from them: the
// virtual operations keep their slots (PJ_COLUMN_FDC_2002 adds
// Round_PianLaYa_FJY behind Shuang_LaYaJian) and the members keep their order.
//
// Results: the far (tension) face of the x design (moment Mx over h) is As_x,
// its near face m_fAsX1; the y design (My over b) gives As_y and m_fAsY1.
// The biaxial classes count the four corner bars in both faces they belong to.
#pragma once

#include "calcore/Column2002.h"

// One direction of the 2002 asymmetric rectangle design, shared by the
// unequal-bar classes: writes the far-face area to *pAs and the near-face
// area to *pAs1, the book lines of the case and the two LaYaType variables of
// c. fy is capped at 300 for a small eccentric tension and put back.
void Col2002_PianLaYa_FDC(PJ_COLUMN_2002& c, float b, float h, float l0, float M, float N, float* pAs,
                          float* pAs1);

class PJ_COLUMN_FDC_2002 : public PJ_COLUMN_2002 {
 public:
  PJ_COLUMN_FDC_2002();
  PJ_COLUMN_FDC_2002(const PJ_COLUMN_FDC_2002&) = default;
  PJ_COLUMN_FDC_2002& operator=(const PJ_COLUMN_FDC_2002&) = default;

  // Both directions with the axial share, then the one-face, whole-section
  // and maximum ratios.
  void PianLaYa() override;
  ~PJ_COLUMN_FDC_2002() override;
  // Round section (radius in b) whose tension bars lie on an arc of
  // m_fLaJinJiaoBi of the circle and whose compressed-zone bars are
  // m_fYaLaJinBi of them: As_x tension-zone bars, m_fAsX1 compressed-zone bars.
  virtual void Round_PianLaYa_FJY();

  // Ini with both switches on, then the arc fraction and the bar ratio of the
  // round section with unevenly distributed bars.
  void Ini_fdc(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, float fArc, float fRatio);
  using PJ_COLUMN_2002::Dan_PianLaYa;
  // One direction: far-face area *pAs, near-face area *pAs1.
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* pAs, float* pAs1);

  int m_bQuanBuX;          // 1: the axial share goes wholly to the x faces
  float m_fAsX1;           // near face of the x design; compressed-zone bars of a round section
  float m_fAsY1;           // near face of the y design
  float m_fLaJinJiaoBi;    // arc of the tension bars / full circle (0.25)
  float m_fYaLaJinBi;      // compressed-zone bars / tension bars (0.2)
  float m_fBaoLiu;         // reserved
};

// Equilibrium of the round section with unevenly distributed bars; the six
// values live in process-wide variables for the root finder (one design at a
// time). Compression positive here.
void Round_SetData_FJY(float N, float a1fc, float fy, float r, float As, float k);
float Round_ZhouLi_FJY(float alpha);
// Axial force whose moment eta*N*ei the section carries.
float Round_Fun_FJY(float As, float alpha, float t, float k, float r, float as, float eta, float ei, float a1fc,
                    float fy);

// Biaxial eccentric force, equal bars on opposite faces (As_x on each face of
// width b, As_y on each face of width h): compression by the reciprocal-load
// rule, tension by the biaxial tension formula.
class PJ_COLUMN_SPY_2002 : public PJ_COLUMN_2002 {
 public:
  PJ_COLUMN_SPY_2002();
  PJ_COLUMN_SPY_2002(const PJ_COLUMN_SPY_2002&) = default;
  PJ_COLUMN_SPY_2002& operator=(const PJ_COLUMN_SPY_2002&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_SPY_2002() override;

  void Shuang_PianLaYa();
  // Axial compressive capacity of a b x h section with As on each face normal
  // to h under the eccentricity of M; Aside web bars on each side face. 0 for
  // a force that is not compression.
  void GetNu(float b, float h, float l0, float M, float N, float* Nu, float As, float Aside);

  int m_nJiaoJinD;    // corner bar diameter, mm
  float m_fJiaoJinA;  // area of one corner bar, mm2
  int m_bCeJin;       // 1: the side faces count as web bars in Nux, Nuy

 protected:
  // The result of a search that ended without meeting its check is said so in
  // the book and by flag 2 (the bars do not carry the load).
  void ReportUnmet(const char* text);
  // Compression: the uniaxial symmetric designs scaled together until the
  // reciprocal-load check passes (book lines and the no-solution report when
  // bReport). 1 when the pair returned passes the check.
  int SymmetricTrials(float* pAsx, float* pAsy, int bReport);
};

// Biaxial compression with unequal bars: the symmetric design, then a growth
// search from the two uniaxial asymmetric designs; the cheaper result is kept.
class PJ_COLUMN_SPY_FDC_2002 : public PJ_COLUMN_SPY_2002 {
 public:
  PJ_COLUMN_SPY_FDC_2002();
  PJ_COLUMN_SPY_FDC_2002(const PJ_COLUMN_SPY_FDC_2002&) = default;
  PJ_COLUMN_SPY_FDC_2002& operator=(const PJ_COLUMN_SPY_FDC_2002&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_SPY_FDC_2002() override;

  void Shuang_PianLaYa();
  using PJ_COLUMN_2002::Dan_PianLaYa;
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* pAs, float* pAs1);
  // Capacity with As on the face away from the force, As1 on the face near
  // it and web bars Aside1, Aside2 on the two side faces.
  void GetNu_FDC(float b, float h, float l0, float M, float N, float* Nu, float As, float As1, float Aside1,
                 float Aside2);

  float m_fAsX1;  // compression face of the x design
  float m_fAsY1;  // compression face of the y design
};
