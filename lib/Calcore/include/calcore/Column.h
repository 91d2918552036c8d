// Column and pile design by the 1989 national concrete code, and the column
// record that every column and pile edition object of the library shares.
//
// PJ_COLUMN_OLD is at the same time the 1989 design object and the base of
// every column edition (hydraulic 1996/2008, 2002, 2010): those append their
// members behind its members and their virtual operations behind its
// destructor. Other libraries compile this declaration and derive from it,
// so the order of the members and of the virtual operations is fixed.
//
// Units: mm, N, N*mm, N/mm2, mm2, stirrups mm2/mm; an axial force is positive
// in tension and negative in compression. All arithmetic is single precision.
//
// Calling order: Ini -> set_value -> one design operation (ZhouYaBi,
// ZhouLaYa, PianLaYa, LaYaJian_x, LaYaJian_y) -> read the results and the
// flags. Every design operation clears the nine flags first, so they belong
// to the last operation only.
#pragma once

#include <cstdio>

#include "calcore/MemberBase.h"

enum COLUMN_TYPE { COLUMN_RECT = 0, COLUMN_ROUND = 1 };

constexpr int kColumnMsgCount = 9;
constexpr int kColumnMsgLen = 300;

// Flag slots: 0 axial-compression ratio, 1 shear section, 2 bars above the
// maximum (limit exceeded); 3..8 minimum reinforcement governs.
class PJ_COLUMN_OLD : public PJ_BASE {
 public:
  PJ_COLUMN_OLD();
  PJ_COLUMN_OLD(const PJ_COLUMN_OLD&) = default;
  PJ_COLUMN_OLD& operator=(const PJ_COLUMN_OLD&) = default;

  int if_CJCX() override;
  void Out_CJCX(FILE* f) override;
  int if_GZPJ() override;
  void Out_GZPJ(FILE* f) override;

  // Grades (concrete grade number, bar and stirrup grade codes), seismic
  // grade 0..4, cover in whole mm, the two switches of PJ_BASE.
  virtual void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int bCalAlways,
                   int bMinPJ);
  // Derives xib, alpha_sb and the ratios again from the current members.
  virtual void Re_Ini();
  // Axial design of a whole section (b is the radius of a circular one).
  virtual void Dan_ZhouLaYa(float b, float h, float l0, float N, float* As);
  // Symmetric bars, one bending direction: area of one face (may be < 0).
  virtual void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* As);
  // Circular section with bars along a circle: total bar area.
  virtual void Round_PianLaYa(float r, float l0, float M, float N, float* As);
  // Shear of one direction: stirrup area per spacing; NotUsed is ignored
  // (the unadjusted axial force of the record is used).
  virtual void Dan_LaYaJian(float bw, float hd, float l0, float V, float NotUsed, float* Asv, const char* label);
  virtual void ZhouLaYa();
  virtual void PianLaYa();
  virtual void LaYaJian_x();
  virtual void LaYaJian_y();
  virtual ~PJ_COLUMN_OLD();

  void default_min_PJ();
  void default_max_PJ();
  // Forces as designed (unadjusted), section (b, h; the radius as b for a
  // circular one), computation length, kind and seismic combination.
  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0, COLUMN_TYPE type,
                 int bSeismic);
  void Ini_CJCX();
  void ZhouYaBi();

  int bSeismic;
  float Mx, Vx, My, Vy, N;
  float Mx_in, Vx_in, My_in, Vy_in, N_in;
  float b, h, l0, as;
  int iConGrade, iBarGrade, iStirGrade, iSeisGrade;
  COLUMN_TYPE type;
  float Es, fc, fcm, ft, fy, fyv;
  float xib, alpha_sb;
  float n_max;
  float rho_min, rho_max, rho_v_min, rho_min_axial, rho_min_side, rho_min_t;
  float gamma_RE, gamma_RE_t, gamma_RE_v;
  float As_all, As_x, As_y, Asv_x, Asv_y;
  float n;
  int flags[kColumnMsgCount];
  char msg[kColumnMsgCount][kColumnMsgLen];

 protected:
  // Sets flag k and formats its message slot (bounded to the slot).
  void SetMsg(int k, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  // The checks every edition's Ini makes on its arguments before it reads its
  // materials: switches, cover (35 when not positive), seismic grade (0 when
  // outside 0..4), γRE back to 1, and the three grades.
  void StoreIniArguments(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int bCalAlways,
                         int bMinPJ);
  // The part of every edition's set_value that stores the load case as given
  // and corrects a section or cover that cannot be designed (reported, 500 mm
  // and a cover of 0 taken), before any ratio divides by them.
  void StoreLoadCase(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,
                     COLUMN_TYPE type_);
  // Without a length the slenderness is unknown and any assumed length would be
  // a guess: the load case is refused (reported, forces recorded, results 0)
  // and the design operations do nothing until a load case with a length.
  // 1 when refused.
  int RefuseWithoutLength();
};

// Circular-section equilibrium shared by the circular solvers of every
// column and pile edition. The parameters live in process-wide variables
// (the bisection takes a function of one argument): one solver at a time.
void Round_SetData(float N, float fcm, float fy, float r, float As, const float* fy_c);
// N minus the axial capacity at compressed-angle ratio alpha.
float Round_N_Residual(float alpha);
// Moment capacity about the centre divided by k1*k2.
float Round_Fun(float As, float alpha, float r, float as, float k1, float k2, float fcm, float fy, const float* fy_c);
// The compressed-angle ratio (0..2) at which residual, a function of it like
// Round_N_Residual, vanishes. 0 when no ratio does: the bars set are too few
// for the force even with the whole section compressed, so a design search
// must add bars (or give up), never take the area tried as its answer.
// Leaves JS_ERROR_CODE alone.
int Round_Alpha(float (*residual)(float), float* alpha);

// ---------------------------------------------------------------- 1989 variants

// One direction of the 1989 asymmetric design, reading the record's
// materials, cover, xib, the side and tension minimum ratios and N_in:
// tension-face area As, compressed-face area AsC (either may be negative).
void Column89_PianLaYa_FDC(const PJ_COLUMN_OLD& c, float b, float h, float l0, float M, float N, float* As,
                           float* AsC);

// Unequal bars on the two faces of each direction. As_x, As_y hold the
// tension faces, AsC_x, AsC_y the compressed faces.
class PJ_COLUMN_FDC_OLD : public PJ_COLUMN_OLD {
 public:
  PJ_COLUMN_FDC_OLD();
  PJ_COLUMN_FDC_OLD(const PJ_COLUMN_FDC_OLD&) = default;
  PJ_COLUMN_FDC_OLD& operator=(const PJ_COLUMN_FDC_OLD&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_FDC_OLD() override;

  // One direction: tension-face area As, compressed-face area AsC.
  void Dan_PianLaYa_FDC(float b, float h, float l0, float M, float N, float* As, float* AsC);

  int AllToX;  // 1: the axial share goes wholly to the x faces
  float AsC_x, AsC_y;
};

// Biaxial bending, equal bars on the two faces of each direction.
class PJ_COLUMN_SPY_OLD : public PJ_COLUMN_OLD {
 public:
  PJ_COLUMN_SPY_OLD();
  PJ_COLUMN_SPY_OLD(const PJ_COLUMN_SPY_OLD&) = default;
  PJ_COLUMN_SPY_OLD& operator=(const PJ_COLUMN_SPY_OLD&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_SPY_OLD() override;

  void Shuang_PianLaYa();
  // Compressive capacity with the bars given: As on each face normal to the
  // bending direction, Ao on each side face.
  void Dan_PianYa_Nu(float b, float h, float l0, float M, float N, float* Nu, float As, float Ao);
  void Dan_PianYa_Nu_FDC(float b, float h, float l0, float M, float N, float* Nu, float As, float AsC, float Ao1,
                         float Ao2);
  // Skew flexural capacity in tension and the total area that goes with As.
  void Shuang_PianLa_Mu(float d1, float d2, float theta, float As, float* Mu, float* At);

 protected:
  // The minimum and maximum rules after a biaxial design; with unequal bars
  // the compressed faces are passed too and count in the totals.
  void CheckBiaxialLimits(float* AsCx, float* AsCy);
  // Symmetric compression by the reciprocal-load rule: one-face areas.
  void SymmetricCompression(float* Asx, float* Asy);
};

// Biaxial bending with unequal bars (compression only).
class PJ_COLUMN_SPY_FDC_OLD : public PJ_COLUMN_SPY_OLD {
 public:
  PJ_COLUMN_SPY_FDC_OLD();
  PJ_COLUMN_SPY_FDC_OLD(const PJ_COLUMN_SPY_FDC_OLD&) = default;
  PJ_COLUMN_SPY_FDC_OLD& operator=(const PJ_COLUMN_SPY_FDC_OLD&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_SPY_FDC_OLD() override;

  void Shuang_PianLaYa_FDC();
  void Dan_PianLaYa_FDC(float b, float h, float l0, float M, float N, float* As, float* AsC);

  float AsC_x, AsC_y;
};

// I-section, symmetric bars, strong-axis bending. b is the web thickness,
// h the overall depth; the first flange is taken at the tensioned face.
class PJ_COLUMN_I_OLD : public PJ_COLUMN_OLD {
 public:
  PJ_COLUMN_I_OLD();
  PJ_COLUMN_I_OLD(const PJ_COLUMN_I_OLD&) = default;
  PJ_COLUMN_I_OLD& operator=(const PJ_COLUMN_I_OLD&) = default;

  void Dan_ZhouLaYa(float b, float h, float l0, float N, float* As) override;
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* As) override;
  void PianLaYa() override;
  ~PJ_COLUMN_I_OLD() override;

  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float bf_t, float hf_t,
                 float bf_c, float hf_c, float l0, COLUMN_TYPE type, int bSeismic);
  void ZhouYaBi();

  // Section area, strong- and weak-axis moments of inertia.
  float SectionArea() const;
  float SectionI() const;
  float SectionIw() const;

  float bf_t, hf_t, bf_c, hf_c;
};

// I-section with unequal bars: As_x tensioned face, AsC_x compressed face.
class PJ_COLUMN_I_FDC_OLD : public PJ_COLUMN_I_OLD {
 public:
  PJ_COLUMN_I_FDC_OLD();
  PJ_COLUMN_I_FDC_OLD(const PJ_COLUMN_I_FDC_OLD&) = default;
  PJ_COLUMN_I_FDC_OLD& operator=(const PJ_COLUMN_I_FDC_OLD&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_I_FDC_OLD() override;

  void Dan_PianLaYa_I_FDC(float b, float h, float l0, float M, float N, float* As, float* AsC);

  float AsC_x;
};
