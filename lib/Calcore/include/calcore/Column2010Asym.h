// 2010 column sections with unequal bars on the two faces of a bending
// direction, round piles with unevenly distributed bars, the pile with
// unequal bars, and rectangles under biaxial eccentric force (equal and
// unequal bars).
//
// These are the 2010 twins of the classes of Column2002Asym.h; they derive
// from PJ_COLUMN_2010 (not from their 2002 namesakes), read its stress-block
// parameters and minima, work with the compressive bar strength fy' and apply
// no eccentricity amplification (the round section with uneven bars keeps
// the 2002 amplification rule, as its callers expect).
//
// Other libraries compile these declarations and derive from them: the
// virtual operations keep their slots (PJ_COLUMN_FDC_2010 adds
// Round_PianLaYa_FJY behind Shuang_LaYaJian) and the members keep their order.
//
// Results: the far (tension) face of the x design (moment Mx over h) is As_x,
// its near face m_fAsX1; the y design (My over b) gives As_y and m_fAsY1.
// The biaxial classes count the four corner bars in both faces they belong to.
#pragma once

#include "calcore/Column2010.h"

// One direction of the 2010 asymmetric rectangle design, shared by the
// unequal-bar classes: writes the far-face area to *pAs and the near-face
// area to *pAs1, the book lines of the case and the two LaYaType variables of
// c. An axial force of 0 is designed as a tension of 1e-4 N (so a pure
// moment is designed for bending); c is not changed.
void Col2010_PianLaYa_FDC(PJ_COLUMN_2010& c, float b, float h, float l0, float M, float N, float* pAs,
                          float* pAs1);

class PJ_COLUMN_FDC_2010 : public PJ_COLUMN_2010 {
 public:
  PJ_COLUMN_FDC_2010();
  PJ_COLUMN_FDC_2010(const PJ_COLUMN_FDC_2010&) = default;
  PJ_COLUMN_FDC_2010& operator=(const PJ_COLUMN_FDC_2010&) = default;

  // Both directions with the axial share, then the one-face, whole-section
  // and maximum ratios.
  void PianLaYa() override;
  ~PJ_COLUMN_FDC_2010() override;
  // Round section (radius in b) whose tension bars lie on an arc of
  // m_fLaJinJiaoBi of the circle and whose compressed-zone bars are
  // m_fYaLaJinBi of them: As_x tension-zone bars, m_fAsX1 compressed-zone bars.
  // A member in tension is refused (flag 2, areas 0).
  virtual void Round_PianLaYa_FJY();

  // Ini with both switches on, then the arc fraction and the bar ratio of the
  // round section with unevenly distributed bars.
  void Ini_fdc(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, float fArc, float fRatio);
  using PJ_COLUMN_2010::Dan_PianLaYa;
  // One direction: far-face area *pAs, near-face area *pAs1.
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* pAs, float* pAs1);

  int m_bQuanBuX;          // 1: the axial share goes wholly to the x faces
  float m_fAsX1;           // near face of the x design; compressed-zone bars of a round section
  float m_fAsY1;           // near face of the y design
  float m_fLaJinJiaoBi;    // arc of the tension bars / full circle (0.25)
  float m_fYaLaJinBi;      // compressed-zone bars / tension bars (0.2)
  float m_fBaoLiu;         // reserved
};

// Pile with unequal bars: the pile shear rules of the 2010 code with the
// minimum stirrup ratio 0.24 ft/fyv whatever the seismic grade (column rules
// when m_bAnZhuJian is 1). Round piles: Ini_fdc -> set_value (round, radius
// as b) -> Round_PianLaYa_FJY -> LaYaJian_y -> As_x, m_fAsX1, Asv_y.
class PJ_PILE_FDC_2010 : public PJ_COLUMN_FDC_2010 {
 public:
  PJ_PILE_FDC_2010();
  PJ_PILE_FDC_2010(const PJ_PILE_FDC_2010&) = default;
  PJ_PILE_FDC_2010& operator=(const PJ_PILE_FDC_2010&) = default;

  void Dan_LaYaJian(float b, float h, float l0, float V, float N, float* Asv, const char* label) override;
  ~PJ_PILE_FDC_2010() override;
};

// Biaxial eccentric force, equal bars on opposite faces (As_x on each face of
// width b, As_y on each face of width h): compression by the reciprocal-load
// rule (6.2.21-3), tension by the biaxial tension formula (6.2.25-1). Without
// a real axial force (|N| < 1 N) the tension search also checks the biaxial
// bending interaction sqrt((Mx/Mux)^2 + (My/Muy)^2) <= 1.
class PJ_COLUMN_SPY_2010 : public PJ_COLUMN_2010 {
 public:
  PJ_COLUMN_SPY_2010();
  PJ_COLUMN_SPY_2010(const PJ_COLUMN_SPY_2010&) = default;
  PJ_COLUMN_SPY_2010& operator=(const PJ_COLUMN_SPY_2010&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_SPY_2010() override;

  void Shuang_PianLaYa();
  // Axial compressive capacity of a b x h section with As on each face normal
  // to h under the eccentricity of M; Aside web bars on each side face. 0 for
  // a force that is not compression. l0 is not used (no amplification).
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
// Biaxial tension is refused; without axial force the section is designed by
// the symmetric rules (biaxial bending), whose faces then serve both sides.
class PJ_COLUMN_SPY_FDC_2010 : public PJ_COLUMN_SPY_2010 {
 public:
  PJ_COLUMN_SPY_FDC_2010();
  PJ_COLUMN_SPY_FDC_2010(const PJ_COLUMN_SPY_FDC_2010&) = default;
  PJ_COLUMN_SPY_FDC_2010& operator=(const PJ_COLUMN_SPY_FDC_2010&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_SPY_FDC_2010() override;

  void Shuang_PianLaYa();
  using PJ_COLUMN_2010::Dan_PianLaYa;
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* pAs, float* pAs1);
  // Capacity with As on the face away from the force, As1 on the face near
  // it and web bars Aside1, Aside2 on the two side faces.
  void GetNu_FDC(float b, float h, float l0, float M, float N, float* Nu, float As, float As1, float Aside1,
                 float Aside2);

  float m_fAsX1;  // compression face of the x design
  float m_fAsY1;  // compression face of the y design
};
