// Circular sections with bars spread along a circle: the equilibrium
// functions shared by every edition's circular solver and the 1989 solver.
#include <algorithm>
#include <cmath>

#include "calcore/Column.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float k2Pi = 6.2831855f;

// The bisection takes a function of one argument only, so the other
// parameters of the residual live here.
float g_fRoundN = 0;
float g_fRoundFcm = 0;
float g_fRoundFy = 0;
float g_fRoundR = 0;
float g_fRoundAs = 0;
float g_fRoundFyc = 0;

// The angle takes the single-precision π of the formulas; only the sine
// itself is evaluated in double precision.
float SinPi(float a) { return static_cast<float>(std::sin(static_cast<double>(kPi) * a)); }
}  // namespace

void Round_SetData(float N, float fcm, float fy, float r, float As, const float* fy_c) {
  g_fRoundN = N;
  g_fRoundFcm = fcm;
  g_fRoundFy = fy;
  g_fRoundR = r;
  g_fRoundAs = As;
  g_fRoundFyc = fy_c ? *fy_c : fy;
}

float Round_N_Residual(float alpha) {
  const float at = std::max(0.0f, 1.25f - 2 * alpha);
  const float s2 = static_cast<float>(std::sin(static_cast<double>(k2Pi) * alpha));
  return g_fRoundN - g_fRoundFcm * g_fRoundR * g_fRoundR * kPi * (alpha - s2 / k2Pi) -
         g_fRoundAs * (g_fRoundFyc * alpha - g_fRoundFy * at);
}

float Round_Fun(float As, float alpha, float r, float as, float k1, float k2, float fcm, float fy,
                const float* fy_c) {
  const float fyc = fy_c ? *fy_c : fy;
  const float at = std::max(0.0f, 1.25f - 2 * alpha);
  const float s = SinPi(alpha);
  const float st = SinPi(at);
  const float Mu = 2.0f / 3.0f * fcm * r * r * r * s * s * s + (r - as) * (fyc * s + fy * st) / kPi * As;
  return Mu / (k1 * k2);
}

int Round_Alpha(float (*residual)(float), float* alpha) {
  *alpha = 0;
  return two_divide_equ(residual, 0.0f, 2.0f, *alpha);
}

void PJ_COLUMN_OLD::Round_PianLaYa(float r, float l0_, float M, float N_, float* As) {
  M = std::fabs(M);
  N_ = N_ > 0 ? N_ + 1 : N_ - 1;
  const float e0 = M / std::fabs(N_);
  const float d = 2 * r, h0 = d - as;
  const float A = kPi * r * r;
  float A_s;
  if (N_ < 0) {
    N_ = std::fabs(N_);
    const float ea = e0 < 0.3f * h0 ? 0.12f * (0.3f * h0 - e0) : 0.0f;
    const float ei = e0 + ea;
    float zeta1 = 0.5f * fc * A / std::fabs(N_in);
    if (zeta1 > 1) zeta1 = 1;
    const float ld = l0_ / d;
    const float zeta2 = ld < 15 ? 1.0f : 1.15f - 0.01f * ld;
    float eta = 1 + ld * ld * zeta1 * zeta2 / (1400 * ei / h0);
    if (ld <= 8) eta = 1;
    A_s = A * rho_min_axial;
    for (int k = 0;; ++k) {
      Round_SetData(N_, fcm, fy, r, A_s, nullptr);
      float alpha = 0;
      const int carried = Round_Alpha(Round_N_Residual, &alpha);
      const float Nu = carried ? Round_Fun(A_s, alpha, r, as, eta, ei, fcm, fy, nullptr) : 0.0f;
      if (GrowBisectStep(&A_s, carried && Nu >= N_, 0.5f, k)) break;
      if (k + 1 > 1000) {
        tell_error(201, "Can't Find value in Round_PianLaYa!");
        break;
      }
    }
  } else {
    const float rs = r - as;
    A_s = A * rho_min;
    for (int k = 0;; ++k) {
      const float fy1 = std::min(fy, 310.0f);
      const float T = A_s * fy1;
      const float fys = e0 <= rs ? fy1 : fy;
      float alpha = 1.0f;
      int settled = 0;
      for (int it = 0; it < 2001; ++it) {
        const float s2 = static_cast<float>(std::sin(static_cast<double>(k2Pi) * alpha));
        const float next = (fc * A * s2 + 7.853982f * fys * A_s) / (6.2831855f * fc * A + 18.849556f * fys * A_s);
        const float diff = std::fabs(next - alpha);
        alpha = next;
        if (diff <= 0.0001f) {
          settled = 1;
          break;
        }
      }
      if (!settled) tell_error(201, "Can't iteration in Round_PianLaYa!");
      const float at = std::max(0.0f, 1.25f - 2 * alpha);
      const float s = SinPi(alpha);
      const float Mu = 2.0f / 3.0f * fcm * A * r * s * s * s / kPi + A_s * fys * rs * (s + SinPi(at)) / kPi;
      const float Nu = 1 / (1 / T + e0 / Mu);
      if (GrowBisectStep(&A_s, N_ <= Nu, 0.5f, k)) break;
      if (k + 1 > 1000) {
        tell_error(201, "Can't Find value in Round_PianLaYa!");
        break;
      }
    }
  }
  *As = A_s;
}
