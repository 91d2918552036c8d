// The work that the two hydraulic column editions share; the edition is
// passed as 96 or 2008.
#pragma once

#include "calcore/Column.h"

namespace hcol {

constexpr float kPi = 3.1415927f;

// Sets flag k of the record and formats its message slot.
void SetMsg(PJ_COLUMN_OLD& c, int k, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

// Set-up and the factored forces. Every force is multiplied by factor, then
// by factor2 (1996: psi, then gamma_d, in the code's order).
void Ini(PJ_COLUMN_OLD& c, int edition, int iConGrade, int iBarGrade, int iStirGrade, int iSeisGrade, int as);
void DefaultMax(PJ_COLUMN_OLD& c);
// Returns 0 when the load case is refused for want of a length.
int StoreValues(PJ_COLUMN_OLD& c, float factor, float Mx, float Vx, float My, float Vy, float N, float b, float h,
                float l0, COLUMN_TYPE type, float factor2 = 1.0f);
// A length of 0 or less: message, forces and results 0; returns 0. Else 1.
int RefuseWithoutLength(PJ_COLUMN_OLD& c);
// Everything of set_value after the edition's ZhouYaBi.
void FinishSetValue(PJ_COLUMN_OLD& c);
void ZhouYaBi(PJ_COLUMN_OLD& c, int edition, float rho_v_factor);

// Section solvers and the symmetric driver.
void Dan_PianLaYa(PJ_COLUMN_OLD& c, int edition, float b, float h, float l0, float M, float N, float* As);
void Round_PianLaYa(PJ_COLUMN_OLD& c, int edition, float r, float l0, float M, float N, float* As);
void PianLaYa(PJ_COLUMN_OLD& c, int edition);

// Shear of one direction. factor is gamma_d*psi (1996) or K (2008).
void Dan_LaYaJian(PJ_COLUMN_OLD& c, int edition, float factor, float w, float d, float H, float V, float N,
                  float* Asv, const char* dir);

// Unequal bars.
void Dan_PianLaYa_FDC(PJ_COLUMN_OLD& c, int edition, float b, float h, float l0, float M, float N, float* As,
                      float* AsC);
void PianLaYa_FDC(PJ_COLUMN_OLD& c, int edition, int AllToX, float& AsC_x, float& AsC_y);

// Biaxial bending. With corner != null (2008) *corner is the area of one
// corner bar, *cornerDia its diameter: a corner bar belongs to an x face and
// a y face at once, so the total counts it once. sidesNet: the capacities
// count the other direction's face, net of the corner bar, as side bars;
// otherwise (2008) no side bars.
void Dan_PianYa_Nu(PJ_COLUMN_OLD& c, float b, float h, float l0, float M, float N, float* Nu, float As, float Ao);
void Shuang_PianLaYa(PJ_COLUMN_OLD& c, int edition, float* corner, int* cornerDia, bool sidesNet = false);

// Biaxial compression capacity with unequal face bars and two side faces.
void Dan_PianYa_Nu_FDC(PJ_COLUMN_OLD& c, float b, float h, float l0, float M, float N, float* Nu, float As,
                       float AsC, float Ao1, float Ao2);

// I-section geometry: web b x h, flange widths and thicknesses.
struct ISection {
  float bf_t, hf_t, bf_c, hf_c;
};
inline float IArea(float b, float h, const ISection& f) {
  return b * h + (f.bf_t - b) * f.hf_t + (f.bf_c - b) * f.hf_c;
}
inline float IIx(float b, float h, const ISection& f) {
  const float dt = h / 2 - f.hf_t / 2, dc = h / 2 - f.hf_c / 2;
  return b * h * h * h / 12 + (f.bf_t - b) * f.hf_t * f.hf_t * f.hf_t / 12 + (f.bf_t - b) * f.hf_t * dt * dt +
         (f.bf_c - b) * f.hf_c * f.hf_c * f.hf_c / 12 + (f.bf_c - b) * f.hf_c * dc * dc;
}

}  // namespace hcol
