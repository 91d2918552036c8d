// 2002 column sections with torsion (equal and unequal bars), the pile with
// unequal bars, and the civil-air-defence column with unequal bars.
//
// Other libraries compile these declarations and derive from them: the
// virtual operations keep their slots (the torsion classes add
// Dan_LaYaJianNiu behind Shuang_LaYaJian; PJ_COLUMN_FDC_RF adds its own Ini
// and default_min_PJ behind Round_PianLaYa_FJY) and the members keep their
// order.
//
// Torsion calling order: Ini -> set_value (with the torque) ->
// PianLaYaJianNiu -> read As_x/As_y (m_fAsX1/m_fAsY1), Asv_x/Asv_y, m_fAst1
// (one torsion stirrup leg per spacing) and m_fAstl (all torsion
// longitudinal bars). A torque of at most 1 N*mm counts as none: the section
// is then designed for bending and plain shear.
#pragma once

#include <cstdio>

#include "calcore/Column2002Asym.h"

class PJ_COLUMN_TWIST_2002 : public PJ_COLUMN_SPY_FDC_2002 {
 public:
  PJ_COLUMN_TWIST_2002();
  PJ_COLUMN_TWIST_2002(const PJ_COLUMN_TWIST_2002&) = default;
  PJ_COLUMN_TWIST_2002& operator=(const PJ_COLUMN_TWIST_2002&) = default;

  // Shear with torsion of one direction (rectangle: width h along x, b along
  // y; round: the equivalent rectangle).
  void LaYaJian_x() override;
  void LaYaJian_y() override;
  ~PJ_COLUMN_TWIST_2002() override;
  // Stirrups Asv/s of one direction under shear V and torque T; b is the
  // width across the shear, h the depth along it. label is "X向", "Y向",
  // "圆X向" or "圆Y向". l0 and N are not read (the record's N_in is).
  virtual void Dan_LaYaJianNiu(float b, float h, float l0, float V, float N, float T, float* Asv,
                               const char* label);

  // One load case. T is the torque (its magnitude is used), zeta the
  // strength ratio of the torsion longitudinal bars to the torsion stirrups,
  // bGouZaoYaoQiu 1 to apply the detailing minimums of members in torsion.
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
  // The equivalent rectangle of a round section: the inscribed square in
  // tension, else 1.76r by 1.6r + a_s.
  void RoundRect(float* bw, float* hw) const;
  // Section quantities, the torque limit and the decision of the driver;
  // shared by the unequal-bar driver. Returns 1 when torsion is designed for.
  int TorsionNeeded(float Wt, float A, int nDigitsN);
  // The shear designs when torsion is not designed for.
  void PlainShear(int bRound, const char* xHead, const char* yHead);
  // Detailing minimums of members in torsion (only with m_bGouZaoYaoQiu).
  void DetailingMinimums(float A, int bRound);
};

// Unequal bars on the faces of a rectangle with torsion. A round section is
// refused ("圆柱必须按对称配筋计算。") and nothing is designed.
class PJ_COLUMN_TWIST_FDC_2002 : public PJ_COLUMN_TWIST_2002 {
 public:
  PJ_COLUMN_TWIST_FDC_2002();
  PJ_COLUMN_TWIST_FDC_2002(const PJ_COLUMN_TWIST_FDC_2002&) = default;
  PJ_COLUMN_TWIST_FDC_2002& operator=(const PJ_COLUMN_TWIST_FDC_2002&) = default;
  ~PJ_COLUMN_TWIST_FDC_2002() override;

  void PianLaYaJianNiu();
};

// Pile with unequal bars (the round pile with unevenly distributed bars of
// the retaining walls): the shear rules of PJ_PILE_2002 unless m_bAnZhuJian
// is 1. Calling order: Ini_fdc -> set_value(M, 0, 0, V, N, r, 0, l0,
// COLUMN_ROUND, 0) -> Round_PianLaYa_FJY -> LaYaJian_y (stirrups in Asv_y).
class PJ_PILE_FDC_2002 : public PJ_COLUMN_FDC_2002 {
 public:
  PJ_PILE_FDC_2002();
  PJ_PILE_FDC_2002(const PJ_PILE_FDC_2002&) = default;
  PJ_PILE_FDC_2002& operator=(const PJ_PILE_FDC_2002&) = default;

  void Dan_LaYaJian(float b, float h, float l0, float V, float N, float* Asv, const char* label) override;
  ~PJ_PILE_FDC_2002() override;
};

// Rectangular column with unequal bars under civil-air-defence (blast)
// loading: dynamic material strengths, no seismic grade, its own minimum
// ratios, and for large-eccentricity compression the compressed faces of
// heavily reinforced directions raised and the tension-face maximum checked.
// Calling order: Ini (the seven-argument one below) -> set_value ->
// PianLaYa -> the results of PJ_COLUMN_FDC_2002, Out_MessageX_RF/Y_RF.
class PJ_COLUMN_FDC_RF : public PJ_COLUMN_FDC_2002 {
 public:
  PJ_COLUMN_FDC_RF();
  PJ_COLUMN_FDC_RF(const PJ_COLUMN_FDC_RF&) = default;
  PJ_COLUMN_FDC_RF& operator=(const PJ_COLUMN_FDC_RF&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_FDC_RF() override;
  using PJ_COLUMN_FDC_2002::Ini;
  // Grades, seismic grade (ignored: always 0), cover in whole mm, the factor
  // kc on fc and ft (applied last), and bReduce (non-zero: concrete x 0.9).
  virtual void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, float kc, int bReduce);
  virtual void default_min_PJ();

  // Maximum-ratio warnings of the tension face of x and y (large
  // eccentricity compression only).
  void Out_MessageX_RF(FILE* f);
  void Out_MessageY_RF(FILE* f);

  float m_fReserved[3];  // copied with the object, otherwise unused
  float rho_t_max;       // maximum tension-face ratio of this loading

 protected:
  // Whether the one-direction design of x (bX 1) or y recorded large
  // eccentricity compression; each direction is judged on its own, as the
  // store keeps only the case of the direction designed last.
  int LargeCompression(int bX) const;
};

// The civil-air-defence column of the symmetric 2002 design: dynamic
// strengths, its own minimum ratios and the tension-side limit under large
// eccentricity compression.
class PJ_COLUMN_RF_OLD : public PJ_COLUMN_2002 {
 public:
  PJ_COLUMN_RF_OLD() = default;
  PJ_COLUMN_RF_OLD(const PJ_COLUMN_RF_OLD&) = default;
  PJ_COLUMN_RF_OLD& operator=(const PJ_COLUMN_RF_OLD&) = default;
  ~PJ_COLUMN_RF_OLD() override = default;
  using PJ_COLUMN_2002::Ini;
  // Grades, seismic grade (ignored), cover in whole mm, the factor k on fc
  // and ft (applied last), reduce (non-zero: concrete x 0.9).
  void Ini(int concrete, int bar, int stirrup, int seismic, int as, float k, int reduce);
  virtual void default_min_PJ();
  // The 2002 design, then the over-reinforcement flag (flags[2]) of a
  // direction whose one-side ratio exceeds m_fRouMaxLa under large
  // eccentricity compression.
  void PianLaYa() override;
  // The notes of that check.
  void Out_Message_RF(FILE* f);

  float m_fReserved[2] = {0, 0};  // copied with the object, otherwise unused
  // A grade the table has no limit for takes the strictest one rather
  // than whatever memory held.
  float m_fRouMaxLa = 0.02f;

 private:
  bool LargeCompression() const;
};
