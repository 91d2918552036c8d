// 2010 column sections with torsion (equal and unequal bars).
//
// The 2010 twins of the classes of Column2002Twist.h, on the 2010 biaxial
// unequal-bar object: the same members in the same order, the same calling
// order (Ini -> set_value with the torque -> PianLaYaJianNiu -> As_x/As_y,
// m_fAsX1/m_fAsY1, Asv_x/Asv_y, m_fAst1, m_fAstl). What differs from 2002:
// the torque limit takes the magnitude of a compression (+0.035 N/A) and of
// a tension (-0.01 N/A), a torque equal to the limit is no torsion, a round
// section always uses the rectangle 1.76r by 1.6r + a_s, beta_c is the 2010
// one, and the headings are numbered after the book's "ZHUJM_1" entry.
//
// Other libraries compile these declarations and derive from them: the
// virtual operations keep their slots (Dan_LaYaJianNiu behind
// Shuang_LaYaJian) and the members keep their order.
#pragma once

#include "calcore/Column2010Asym.h"

class PJ_COLUMN_TWIST_2010 : public PJ_COLUMN_SPY_FDC_2010 {
 public:
  PJ_COLUMN_TWIST_2010();
  PJ_COLUMN_TWIST_2010(const PJ_COLUMN_TWIST_2010&) = default;
  PJ_COLUMN_TWIST_2010& operator=(const PJ_COLUMN_TWIST_2010&) = default;

  // Shear with torsion of one direction (rectangle: width h along x, b along
  // y; round: the equivalent rectangle).
  void LaYaJian_x() override;
  void LaYaJian_y() override;
  ~PJ_COLUMN_TWIST_2010() override;
  // Stirrups Asv/s of one direction under shear V and torque T; b is the
  // width across the shear, h the depth along it. label is "X向", "Y向",
  // "圆X向" or "圆Y向". l0 and N are not read (the record's N_in is).
  virtual void Dan_LaYaJianNiu(float b, float h, float l0, float V, float N, float T, float* Asv,
                               const char* label);

  // One load case (as the 2002 twin). A length l0 <= 0 refuses the load
  // case ("柱计算长度错误 !"): forces recorded, results 0, no design until a
  // load case with a length.
  void set_value(float Mx, float Vx, float My, float Vy, float N, float T, float b, float h, float l0, float zeta,
                 int bGouZaoYaoQiu, COLUMN_TYPE type, int bSeismic);
  // Bending, shear and torsion of the load case.
  void PianLaYaJianNiu();
  // Torsion stirrups and longitudinal bars, after the two shear designs.
  void ShouNiu();
  void default_min_PJ_Niu();

  float m_fAst1;          // one torsion stirrup leg per spacing, mm2/mm
  float m_fAstl;          // all torsion longitudinal bars, mm2
  float m_fT;             // design torque, magnitude, N*mm
  float m_fT0;            // torque as given, magnitude
  int m_bGouZaoYaoQiu;    // 1: detailing minimums of members in torsion
  float m_fZeta;          // longitudinal / stirrup strength ratio
  float m_fRouSvMin;      // stirrup minimum ratio, 0.28 ft/fyv (0 when not applied)
  float m_fRouTlMin;      // longitudinal minimum ratio (0 when not applied)
  float m_fWt;            // torsional plastic modulus, mm3

 protected:
  // The torque limit by the sign of the axial force as given, its book lines
  // and its report variable. bSignedN: the unequal-bar driver shows -N0 (a
  // compression) and N0 (a tension) where this driver shows |N0|. Returns 1
  // when torsion is designed for (T above the limit).
  int TorsionNeeded(float Wt, float A, int bSignedN);
  // The shear designs of PJ_COLUMN_2010 when torsion is not designed for,
  // headed from *pSub on (x, y, and xy when both shears act).
  void PlainShear(int bRound, const char* xHead, const char* yHead, int* pSub);
  // Detailing minimums of members in torsion (only with m_bGouZaoYaoQiu).
  void DetailingMinimums(float A, int bRound);
  // Whether the load case was refused for want of a length.
  int Refused() const { return !(l0 > 0); }
};

// Unequal bars on the faces of a rectangle with torsion. A round section is
// refused ("圆柱必须按对称配筋计算。") and nothing is designed.
class PJ_COLUMN_TWIST_FDC_2010 : public PJ_COLUMN_TWIST_2010 {
 public:
  PJ_COLUMN_TWIST_FDC_2010();
  PJ_COLUMN_TWIST_FDC_2010(const PJ_COLUMN_TWIST_FDC_2010&) = default;
  PJ_COLUMN_TWIST_FDC_2010& operator=(const PJ_COLUMN_TWIST_FDC_2010&) = default;
  ~PJ_COLUMN_TWIST_FDC_2010() override;

  void PianLaYaJianNiu();
};
