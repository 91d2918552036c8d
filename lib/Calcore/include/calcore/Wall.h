// Reinforcement of a rectangular shear-wall section with a concealed column
// (boundary zone) at each end, by code edition, and the front end PJ_WALL that
// picks the edition object from G_guifan.
//
// Units: N, N*mm, mm, N/mm2, mm2, mm2/mm; tension positive. The member order
// of every class here is read by position by other code: append only.
#pragma once

#include <cstdio>

#include "calcore/BeamFrontEnd.h"  // PJ_VARS
#include "calcore/MemberBase.h"

// Where the wall section lies: 1 the strengthened bottom region, any other value
// the other parts of the wall.
enum WALL_TYPE { WALL_OTHER = 0, WALL_BOTTOM = 1 };
// Kind of boundary member: 0 restraint (confined), 1 constructional.
enum WALL_GOUJIAN { WALL_YUESHU = 0, WALL_GOUZAO = 1 };

constexpr int kWallMsgCount = 5;
constexpr int kWallMsgLen = 300;

// 1989 edition, and the base of every wall edition.
class PJ_WALL_OLD : public PJ_BASE {
 public:
  PJ_WALL_OLD();
  PJ_WALL_OLD(const PJ_WALL_OLD&) = default;
  PJ_WALL_OLD& operator=(const PJ_WALL_OLD&) = default;

  int if_CJCX() override;        // flags 0, 1, 2
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;        // flags 3, 4
  void Out_GZPJ(FILE* f) override;

  // Concrete grade, end-bar, stirrup (and horizontal bar), vertical
  // distributed-bar grade codes, seismic grade.
  virtual void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iDistGrade, int iSeisGrade);
  virtual void Re_Ini();
  virtual ~PJ_WALL_OLD();

  void set_value(float M_in, float V_in, float N_in, float bw, float hw, float rho_w, float hc, int iWallType,
                 int bSeismic);
  void default_min_PJ();
  void default_max_PJ();
  void ZhouYaBi();
  void PianLaYa();
  void LaYaJian();

  int bSeismic;
  float M;
  float V;
  float N;
  float M_in;
  float V_in;
  float N_in;
  float bw;
  float hw;
  float as;
  float hc;
  int iConGrade;
  int iBarGrade;
  int iStirGrade;
  int iDistGrade;
  int iSeisGrade;
  float rho_w;
  float hw0;
  int iWallType;
  float Es;
  float fc;
  float fcm;
  float ft;
  float fy;
  float fyv;
  float fyw;
  float xib;
  float alpha_sb;
  float n_max;
  float rho_min;
  float As_min;
  float rho_max;
  float Asv_min;
  float rho_sh_min;
  float gamma_RE;
  float gamma_RE2;
  float gamma_RE_v;
  float As;
  float Asv;
  float Ash;
  float n;
  int flags[kWallMsgCount];
  char msg[kWallMsgCount][kWallMsgLen];

 protected:
  // Sets flag k and formats its slot (cut at a character boundary).
  void SetMsg(int k, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  // Clears results, flags and messages.
  void ClearResults();
  // Seismic factors, adjusted forces, section check, as/hw0 and clearing,
  // shared by the set_value of every edition.
  void StoreValues(float M_in, float V_in, float N_in, float bw, float hw, float rho_w, float hc, int iWallType,
                   int bSeismic);
};

// Both hydraulic-structure editions design walls exactly by the 1989 rules.
class PJ_WALL_SG : public PJ_WALL_OLD {
 public:
  PJ_WALL_SG() = default;
  PJ_WALL_SG(const PJ_WALL_SG&) = default;
  PJ_WALL_SG& operator=(const PJ_WALL_SG&) = default;
  ~PJ_WALL_SG() override;
};

// 2002 edition: stress block of the 2002 code, boundary-member kind from the
// axial compression ratio.
class PJ_WALL_2002 : public PJ_WALL_OLD {
 public:
  PJ_WALL_2002();
  PJ_WALL_2002(const PJ_WALL_2002&) = default;
  PJ_WALL_2002& operator=(const PJ_WALL_2002&) = default;

  // Seismic grades 0 none, 1 grade one at intensity 9, 2 grade one, 3 to 5
  // grades two to four.
  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iDistGrade, int iSeisGrade) override;
  void Re_Ini() override;
  ~PJ_WALL_2002() override;

  void set_value(float M_in, float V_in, float N_in, float bw, float hw, float rho_w, float hc, int iWallType,
                 int bSeismic);
  void default_min_PJ();
  void default_max_PJ();
  void PianLaYa();
  void LaYaJian();

  float alpha1;
  float beta1;
  float beta_c;
  float eps_cu;
  float lc;     // length of a restraint boundary member
  int bGouZao;  // 1 constructional boundary member, 0 restraint
  // Volumetric stirrup ratio of a restraint boundary member (0 otherwise).
  // Asv_min and Asv always stay areas per spacing.
  float rho_v;
};

// 2010 edition: boundary-member kind chosen by the caller; writes the
// calculation book into G_vsNewJss.
class PJ_WALL_2010 : public PJ_WALL_OLD {
 public:
  PJ_WALL_2010();
  PJ_WALL_2010(const PJ_WALL_2010&) = default;
  PJ_WALL_2010& operator=(const PJ_WALL_2010&) = default;

  // Seismic grades 0 none, 1 grade one at intensity 9, 2 grade one, 3 to 5
  // grades two to four, 6 special grade one.
  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iDistGrade, int iSeisGrade) override;
  void Re_Ini() override;
  ~PJ_WALL_2010() override;

  void set_value(float M_in, float V_in, float N_in, float bw, float hw, float rho_w, float hc, int iWallType,
                 int bSeismic);
  void default_min_PJ();
  void default_max_PJ();
  void ZhouYaBi();
  void PianLaYa();
  void LaYaJian();

  float alpha1;
  float beta1;
  float beta_c;
  float eps_cu;
  float lc;
  int iGouJian;  // WALL_GOUJIAN; written before set_value
  float fy_c;    // compressive design strength of the end bars
  // Volumetric stirrup ratio of a restraint boundary member (0 otherwise).
  float rho_v;
};

// The front end. Holds the edition object of the G_guifan in force at its
// construction for its whole life; copies own copies of it.
class PJ_WALL {
 public:
  PJ_WALL();
  PJ_WALL(const PJ_WALL& other);
  PJ_WALL& operator=(const PJ_WALL& other);
  virtual ~PJ_WALL();

  virtual void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iDistGrade, int iSeisGrade);
  virtual void Re_Ini();
  virtual void set_value(float M, float V, float N, float bw, float hw, float rho_w, float hc, WALL_TYPE iWallType,
                         int bSeismic, WALL_GOUJIAN iGouJian);
  virtual void ZhouYaBi();
  virtual void PianLaYa();
  virtual void LaYaJian();
  virtual int if_CJCX();
  virtual void Out_CJCX(FILE* f);
  virtual int if_GZPJ();
  virtual void Out_GZPJ(FILE* f);

 protected:
  virtual void CopyResult_OLD(PJ_WALL_OLD* p);
  virtual void CopyResult_2002(PJ_WALL_2002* p);
  virtual void CopyResult_SG(PJ_WALL_SG* p);
  virtual void CopyResult_SG2008(PJ_WALL_SG* p);
  virtual void CopyResult_2010(PJ_WALL_2010* p);

 public:
  PJ_VARS m_vars;

  int bSeismic;
  float M;
  float V;
  float N;
  float M_in;
  float V_in;
  float N_in;
  float bw;
  float hw;
  float as;
  float hc;
  int iConGrade;
  int iBarGrade;
  int iStirGrade;
  int iDistGrade;
  int iSeisGrade;
  float rho_w;
  float hw0;
  int iWallType;
  float Es;
  float fc;
  float fcm;
  float ft;
  float fy;
  float fyv;
  float fyw;
  float xib;
  float alpha_sb;
  float n_max;
  float rho_min;
  float As_min;
  float rho_max;
  float Asv_min;
  float rho_sh_min;
  float gamma_RE;
  float gamma_RE2;
  float gamma_RE_v;

  float alpha1;
  float beta1;
  float beta_c;
  float eps_cu;
  float lc;
  int iGouJian;

  float As;
  float Asv;
  float Ash;
  float n;
  int flags[kWallMsgCount];
  char msg[kWallMsgCount][kWallMsgLen];

  PJ_WALL_OLD* pOLD;
  PJ_WALL_SG* pSG;
  PJ_WALL_2002* p2002;
  PJ_WALL_2010* p2010;

  // Volumetric stirrup ratio of a restraint boundary member (2002 and 2010).
  float rho_v;

 private:
  // The edition object for this call, or null after the edition message.
  PJ_WALL_OLD* Object() const;
  void CopyCommon(const PJ_WALL_OLD& o);
  void CopyBack();
  void Release();
  void CloneFrom(const PJ_WALL& other);

  int m_nEdition;  // G_guifan at construction
};
