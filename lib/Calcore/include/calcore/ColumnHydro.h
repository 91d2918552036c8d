// Column design by the hydraulic-structure concrete codes: the 1996 edition
// (structural coefficient gamma_d times the seismic factor psi) and the 2008
// edition (safety factor K by the grade of the structure). The factor goes
// into the design forces once, in set_value; the forces as passed stay in the
// *_in members.
//
// Both classes are PJ_COLUMN_OLD records: members appended behind its
// members, no virtual operation added. Other code reads the appended members
// by position.
#pragma once

#include "calcore/Column.h"

// 1996 edition.
class PJ_COLUMN_SG : public PJ_COLUMN_OLD {
 public:
  PJ_COLUMN_SG();
  PJ_COLUMN_SG(const PJ_COLUMN_SG&) = default;
  PJ_COLUMN_SG& operator=(const PJ_COLUMN_SG&) = default;

  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int bCalAlways,
           int bMinPJ) override;
  void Re_Ini() override;
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* As) override;
  void Round_PianLaYa(float r, float l0, float M, float N, float* As) override;
  void Dan_LaYaJian(float w, float d, float H, float V, float N, float* Asv, const char* dir) override;
  void PianLaYa() override;
  ~PJ_COLUMN_SG() override;

  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0, COLUMN_TYPE type,
                 int bSeismic);
  void ZhouYaBi();
  void default_min_PJ();
  void default_max_PJ();

  float gamma_d;   // 1.2
  float psi_seis;  // 0.85 for a seismic combination, else 1.0
};

// 2008 edition.
class PJ_COLUMN_SG2008 : public PJ_COLUMN_OLD {
 public:
  PJ_COLUMN_SG2008();
  PJ_COLUMN_SG2008(const PJ_COLUMN_SG2008&) = default;
  PJ_COLUMN_SG2008& operator=(const PJ_COLUMN_SG2008&) = default;

  // The two switches are not taken: the minimum ratios of this code always apply.
  void Ini(int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as, int bCalAlways,
           int bMinPJ) override;
  void Re_Ini() override;
  void Dan_ZhouLaYa(float b, float h, float l0, float N, float* As) override;
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* As) override;
  void Round_PianLaYa(float r, float l0, float M, float N, float* As) override;
  void Dan_LaYaJian(float w, float d, float H, float V, float N, float* Asv, const char* dir) override;
  void PianLaYa() override;
  ~PJ_COLUMN_SG2008() override;

  // iStructGrade and rho_v_factor are written by the caller before.
  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float l0, COLUMN_TYPE type,
                 int bSeismic);
  void ZhouYaBi();
  void default_min_PJ();
  void default_max_PJ();

  int iStructGrade;    // 1..5; any other value gives K = 1.0
  float K;             // safety factor
  float rho_v_factor;  // multiplier of the confined-zone stirrup minimum, 1.0
};

// Unequal bars on the two faces of each bending direction: As_x, As_y hold
// the faces the moments put in tension, AsC_x, AsC_y the compressed faces.
// Rectangular sections only.
class PJ_COLUMN_FDC_SG : public PJ_COLUMN_SG {
 public:
  PJ_COLUMN_FDC_SG();
  PJ_COLUMN_FDC_SG(const PJ_COLUMN_FDC_SG&) = default;
  PJ_COLUMN_FDC_SG& operator=(const PJ_COLUMN_FDC_SG&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_FDC_SG() override;

  // One direction: tension-face area As, compressed-face area AsC (either may be < 0).
  void Dan_PianLaYa_FDC(float b, float h, float l0, float M, float N, float* As, float* AsC);

  int AllToX;  // 1: the axial share goes wholly to the x faces
  float AsC_x;
  float AsC_y;
};

class PJ_COLUMN_FDC_SG2008 : public PJ_COLUMN_SG2008 {
 public:
  PJ_COLUMN_FDC_SG2008();
  PJ_COLUMN_FDC_SG2008(const PJ_COLUMN_FDC_SG2008&) = default;
  PJ_COLUMN_FDC_SG2008& operator=(const PJ_COLUMN_FDC_SG2008&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_FDC_SG2008() override;

  void Dan_PianLaYa_FDC(float b, float h, float l0, float M, float N, float* As, float* AsC);

  int AllToX;
  float AsC_x;
  float AsC_y;
};

// Biaxial bending, equal bars on the two faces of each direction. Compression
// by the reciprocal-load rule, growing both face areas by 1 % a pass; tension
// as two one-direction designs. As_x, As_y: one face; As_all: the total of a
// compression design. Rectangular sections only.
class PJ_COLUMN_SPY_SG : public PJ_COLUMN_SG {
 public:
  PJ_COLUMN_SPY_SG();
  PJ_COLUMN_SPY_SG(const PJ_COLUMN_SPY_SG&) = default;
  PJ_COLUMN_SPY_SG& operator=(const PJ_COLUMN_SPY_SG&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_SPY_SG() override;

  void Shuang_PianLaYa();
  // Compressive capacity with As on each face normal to the bending and Ao on
  // each side face; 0 under tension.
  void Dan_PianYa_Nu(float b, float h, float l0, float M, float N, float* Nu, float As, float Ao);
};

class PJ_COLUMN_SPY_SG2008 : public PJ_COLUMN_SG2008 {
 public:
  PJ_COLUMN_SPY_SG2008();
  PJ_COLUMN_SPY_SG2008(const PJ_COLUMN_SPY_SG2008&) = default;
  PJ_COLUMN_SPY_SG2008& operator=(const PJ_COLUMN_SPY_SG2008&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_SPY_SG2008() override;

  void Shuang_PianLaYa();
  void Dan_PianYa_Nu(float b, float h, float l0, float M, float N, float* Nu, float As, float Ao);

  int iCornerDia;   // diameter of one corner bar, mm
  float AsCorner;   // area of one corner bar
  int bCornerBars;  // 1: each face area includes its two corner bars
};

// I-section (web b x h, a flange at each end of the depth), symmetric bars,
// bending about the strong axis (Mx) only. As_x: one face.
class PJ_COLUMN_I_SG : public PJ_COLUMN_SG {
 public:
  PJ_COLUMN_I_SG();
  PJ_COLUMN_I_SG(const PJ_COLUMN_I_SG&) = default;
  PJ_COLUMN_I_SG& operator=(const PJ_COLUMN_I_SG&) = default;

  void Dan_ZhouLaYa(float b, float h, float l0, float N, float* As) override;
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* As) override;
  void PianLaYa() override;
  ~PJ_COLUMN_I_SG() override;

  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float bf_t, float hf_t,
                 float bf_c, float hf_c, float l0, COLUMN_TYPE type, int bSeismic);
  void ZhouYaBi();

  float bf_t;  // flange at the far (tension-side) edge: width, thickness
  float hf_t;
  float bf_c;  // flange at the compressed edge
  float hf_c;
};

class PJ_COLUMN_I_SG2008 : public PJ_COLUMN_SG2008 {
 public:
  PJ_COLUMN_I_SG2008();
  PJ_COLUMN_I_SG2008(const PJ_COLUMN_I_SG2008&) = default;
  PJ_COLUMN_I_SG2008& operator=(const PJ_COLUMN_I_SG2008&) = default;

  void Dan_ZhouLaYa(float b, float h, float l0, float N, float* As) override;
  void Dan_PianLaYa(float b, float h, float l0, float M, float N, float* As) override;
  void PianLaYa() override;
  ~PJ_COLUMN_I_SG2008() override;

  void set_value(float Mx, float Vx, float My, float Vy, float N, float b, float h, float bf_t, float hf_t,
                 float bf_c, float hf_c, float l0, COLUMN_TYPE type, int bSeismic);
  void ZhouYaBi();

  float bf_t;
  float hf_t;
  float bf_c;
  float hf_c;
};

// I-section with unequal bars: As_x the face in tension, AsC_x the other.
class PJ_COLUMN_I_FDC_SG : public PJ_COLUMN_I_SG {
 public:
  PJ_COLUMN_I_FDC_SG();
  PJ_COLUMN_I_FDC_SG(const PJ_COLUMN_I_FDC_SG&) = default;
  PJ_COLUMN_I_FDC_SG& operator=(const PJ_COLUMN_I_FDC_SG&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_I_FDC_SG() override;

  void Dan_PianLaYa_I_FDC(float b, float h, float l0, float M, float N, float* As, float* AsC);

  float AsC_x;
};

class PJ_COLUMN_I_FDC_SG2008 : public PJ_COLUMN_I_SG2008 {
 public:
  PJ_COLUMN_I_FDC_SG2008();
  PJ_COLUMN_I_FDC_SG2008(const PJ_COLUMN_I_FDC_SG2008&) = default;
  PJ_COLUMN_I_FDC_SG2008& operator=(const PJ_COLUMN_I_FDC_SG2008&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_I_FDC_SG2008() override;

  void Dan_PianLaYa_I_FDC(float b, float h, float l0, float M, float N, float* As, float* AsC);

  float AsC_x;
};

// Biaxial compression with unequal bars: a symmetric design, then one face at
// a time raised where 1 % gains most; the lighter result is kept. As_x, As_y:
// faces in tension; AsC_x, AsC_y: compressed faces. Biaxial tension is refused.
class PJ_COLUMN_SPY_FDC_SG : public PJ_COLUMN_SPY_SG {
 public:
  PJ_COLUMN_SPY_FDC_SG();
  PJ_COLUMN_SPY_FDC_SG(const PJ_COLUMN_SPY_FDC_SG&) = default;
  PJ_COLUMN_SPY_FDC_SG& operator=(const PJ_COLUMN_SPY_FDC_SG&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_SPY_FDC_SG() override;

  void Shuang_PianLaYa_FDC();
  void Dan_PianYa_Nu_FDC(float b, float h, float l0, float M, float N, float* Nu, float As, float AsC, float Ao1,
                         float Ao2);
  void Dan_PianLaYa_FDC(float b, float h, float l0, float M, float N, float* As, float* AsC);

  float AsC_x;
  float AsC_y;
};

class PJ_COLUMN_SPY_FDC_SG2008 : public PJ_COLUMN_SPY_SG2008 {
 public:
  PJ_COLUMN_SPY_FDC_SG2008();
  PJ_COLUMN_SPY_FDC_SG2008(const PJ_COLUMN_SPY_FDC_SG2008&) = default;
  PJ_COLUMN_SPY_FDC_SG2008& operator=(const PJ_COLUMN_SPY_FDC_SG2008&) = default;

  void PianLaYa() override;
  ~PJ_COLUMN_SPY_FDC_SG2008() override;

  void Shuang_PianLaYa_FDC();
  void Dan_PianYa_Nu_FDC(float b, float h, float l0, float M, float N, float* Nu, float As, float AsC, float Ao1,
                         float Ao2);
  void Dan_PianLaYa_FDC(float b, float h, float l0, float M, float N, float* As, float* AsC);

  float AsC_x;
  float AsC_y;
  int iCornerDia;   // this class's own corner settings (the base's stay unused)
  float AsCorner;
  int bCornerBars;
};

// Exchanges the two values.
void SwapValues_Zhu(float* a, float* b);
