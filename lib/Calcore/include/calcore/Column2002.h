// Column and pile sections by the 2002 national concrete code.
//
// PJ_COLUMN_2002 extends the shared column record (Column.h) with the
// stress-block parameters and minimum ratios of the 2002 code. Other
// libraries compile this declaration and derive from it: the virtual
// operations keep their slots (the destructor, then LaYaJian_xy and
// Shuang_LaYaJian) and the members keep their order.
//
// Calling order: Ini -> set_value (one load case; clears the results of the
// previous one) -> ZhouYaBi / ZhouLaYa / PianLaYa ... -> read the record.
// set_value may be repeated for further load cases.
#pragma once

#include "calcore/Column.h"
#include "mfc/cstring.h"

// Running number of the "%d.%d" sub-section headings of the column books:
// the axial-ratio check sets it to 1, every heading takes it and counts on.
extern int G_nJssSection;

class PJ_COLUMN_2002 : public PJ_COLUMN_OLD {
 public:
  PJ_COLUMN_2002();
  PJ_COLUMN_2002(const PJ_COLUMN_2002&) = default;
  PJ_COLUMN_2002& operator=(const PJ_COLUMN_2002&) = default;

  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int bCalAlways,
           int bMinPJ) override;
  void Re_Ini() override;
  void Dan_ZhouLaYa(float b, float h, float l0, float N, float* As) override;
  // Symmetric bars, bending over h: the area of each loaded face (may be <= 0).
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* As) override;
  // Circle with bars evenly along one circle: total area (r as b).
  void Round_PianLaYa(float r, float l0, float M, float N, float* As) override;
  // Shear of one direction by the 2002 code.
  void Dan_LaYaJian(float b, float h, float l0, float V, float N, float* Asv, const char* label) override;
  void PianLaYa() override;
  void LaYaJian_x() override;
  void LaYaJian_y() override;
  ~PJ_COLUMN_2002() override;
  // Shear in both directions at once (the two values go to Shuang_LaYaJian).
  virtual void LaYaJian_xy(float a, float b);
  // Stirrups for shear in both directions; a and b are the uniaxial results
  // of x and y, whose ratio the design keeps.
  virtual void Shuang_LaYaJian(float a, float b);

  // Forces as the caller has them (N, N*mm; tension positive), section (the
  // radius as b for a round one), effective length, kind, seismic switch.
  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0, COLUMN_TYPE type,
                 int bSeismic);
  // Axial compression ratio against its seismic limit and the volumetric
  // stirrup minimum of the densified zone.
  void ZhouYaBi();
  void default_min_PJ();
  void default_max_PJ();

  float m_fAlpha1;
  float m_fBeta1;
  float m_fBetaC;
  float m_fEpsCu;
  float m_fRouMinAll3;   // whole-section minimum of a compressed member (eccentric drivers)
  float m_fRouMinLaN;    // one-side minimum of a member in tension
  float m_fRouVXiShu;    // 0.5 when the stirrups are not densified
  int m_bZhuang;         // 1 for piles: no eccentricity amplification
  int m_bAnZhuJian;      // 1: column shear rules
  CString m_strC35;
  CString m_strRouVMin;
  CString m_strRouVJiaMi;
  CString m_strRouSvMin;
  CString m_strRouTlMin;

 protected:
  // The eccentric driver, shared with the 2010 edition (no slot, no field):
  // the first number of its headings, the whole-section minimum of a member
  // in compression and the one-side minimum of a member in tension; ed2010
  // takes that edition's zero-force rule of the round section and its line
  // spacing.
  void PianLaYa_Drive(int major, float rhoAll3, float rhoLaN, int ed2010);
};

// Pile of a retaining structure: unless m_bAnZhuJian is 1 (column rules), the
// shear is designed like that of a flexural member, without the axial force,
// with the minimum stirrup ratio 0.24 ft/fyv. Results go to "JianNiu." in
// vsJian. Everything else is the column's.
class PJ_PILE_2002 : public PJ_COLUMN_2002 {
 public:
  PJ_PILE_2002();
  PJ_PILE_2002(const PJ_PILE_2002&) = default;
  PJ_PILE_2002& operator=(const PJ_PILE_2002&) = default;

  void Dan_LaYaJian(float b, float h, float l0, float V, float N, float* Asv, const char* label) override;
  ~PJ_PILE_2002() override;
};
