// Column and pile sections by the 2010 national concrete code.
//
// PJ_COLUMN_2010 derives from the 2002 object and keeps its record, its
// virtual slots and its calling order (Ini -> set_value -> designs). It keeps
// its stress-block parameters and minima in members of its own (the 2002
// ones of the same meaning stay untouched), works with the compressive bar
// strength fy' and applies no eccentricity amplification: callers pass
// moments that already hold the second-order effect (GetZhuErJieWanJu).
//
// Seismic grades run 0..5 here; 5 is the special grade above grade 1 and
// counts as grade 1 wherever a rule has no row of its own. The three
// column-kind settings are not set by Ini: the front end (or a direct
// caller) stores them before Ini.
//
// Other libraries compile this declaration and derive from it: the members
// keep their order.
#pragma once

#include "calcore/Column2002.h"

class CRTF;

class PJ_COLUMN_2010 : public PJ_COLUMN_2002 {
 public:
  PJ_COLUMN_2010();
  PJ_COLUMN_2010(const PJ_COLUMN_2010&) = default;
  PJ_COLUMN_2010& operator=(const PJ_COLUMN_2010&) = default;

  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int bCalAlways,
           int bMinPJ) override;
  void Re_Ini() override;
  void Dan_ZhouLaYa(float b, float h, float l0, float N, float* As) override;
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* As) override;
  void Round_PianLaYa(float r, float l0, float M, float N, float* As) override;
  void Dan_LaYaJian(float b, float h, float l0, float V, float N, float* Asv, const char* label) override;
  void PianLaYa() override;
  void LaYaJian_x() override;
  void LaYaJian_y() override;
  ~PJ_COLUMN_2010() override;
  void LaYaJian_xy(float a, float b) override;
  void Shuang_LaYaJian(float a, float b) override;

  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0, COLUMN_TYPE type,
                 int bSeismic);
  void ZhouYaBi();
  void default_min_PJ();
  void default_max_PJ();

  float m_fAlpha1_2010;
  float m_fBeta1_2010;
  float m_fBetaC2010;
  float m_fEpsCu_2010;
  float m_fRouMinAll3_2010;  // whole-section minimum of a compressed member
  float m_fRouMinLaN_2010;   // one-side minimum of a member in tension
  float m_fRouVXiShu2010;    // 0.5 when the stirrups are not densified
  int m_nJieGouTiXi2010;     // 0 frame; 1..4 frame-shear wall, tube ...; 5 partially frame-supported walls
  int m_nZhuWeiZhi2010;      // 0 middle, 1 side, 2 corner, 3 frame-supporting column
  int m_bKuangJiaZhu2010;    // 1: the building seismic rules of frame columns apply
  float m_fFy2;              // fy' of the longitudinal bars
};

// Pile of a retaining structure by the 2010 code: unless m_bAnZhuJian is 1
// (column rules), the shear is designed like that of a flexural member with
// alpha_cv 0.7 and the minimum stirrup ratio k ft/fyv, k by seismic grade.
class PJ_PILE_2010 : public PJ_COLUMN_2010 {
 public:
  PJ_PILE_2010();
  PJ_PILE_2010(const PJ_PILE_2010&) = default;
  PJ_PILE_2010& operator=(const PJ_PILE_2010&) = default;

  void Dan_LaYaJian(float b, float h, float l0, float V, float N, float* Asv, const char* label) override;
  ~PJ_PILE_2010() override;
};

// First number of the "%d.%d" headings of the 2010 column books: 2 plus the
// index the book store holds for "ZHUJM_1" (0 when it holds none).
int Col2010_HeadingMajor();

// The 2010 pile shear rules on a section b x h (the equivalent square of a
// round pile) for the shear V, with the minimum stirrup ratio k ft/fyv; the
// pile classes with unequal bars pass k = 0.24. Writes *Asv, flags 1 and 3,
// the "JianNiu." variables and the "JIAN" book lines.
void Col2010_PileShear(PJ_COLUMN_2010& c, float b, float h, float V, float* Asv, float k);

// Design moment of a column end with the second-order effect (clause 6.2.4):
// Cm*eta_ns*M with the factor not below 1. M1, M2 are the end moments (the
// larger magnitude is taken as M2), h0, h, lc, A the section and length (mm),
// ea receives the additional eccentricity; a member in tension, or one
// without axial force, returns M unchanged. With a report the steps are
// written into it.
float GetZhuErJieWanJu(float M, float N, float M1, float M2, float h0, float h, float lc, float A, float& ea,
                       int iConGrade, CRTF* rtf);
