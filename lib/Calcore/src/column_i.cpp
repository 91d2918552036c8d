// 1989 I-section column, symmetric bars, strong-axis bending.
#include <algorithm>
#include <cmath>

#include "calcore/Column.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {
const float kLamI[22] = {28, 35, 42, 48, 55, 62, 69, 76, 83, 90, 97, 104, 111, 118, 125, 132, 139, 146, 153, 160, 167, 174};
const float kFaiI[22] = {1.0f,  0.98f, 0.95f, 0.92f, 0.87f, 0.81f, 0.75f, 0.70f, 0.65f, 0.60f, 0.56f,
                         0.52f, 0.48f, 0.44f, 0.40f, 0.36f, 0.32f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f};
}  // namespace

PJ_COLUMN_I_OLD::PJ_COLUMN_I_OLD() : bf_t(0), hf_t(0), bf_c(0), hf_c(0) {}
PJ_COLUMN_I_OLD::~PJ_COLUMN_I_OLD() = default;

float PJ_COLUMN_I_OLD::SectionArea() const { return b * h + (bf_t - b) * hf_t + (bf_c - b) * hf_c; }

float PJ_COLUMN_I_OLD::SectionI() const {
  return b * h * h * h / 12 + (bf_t - b) * hf_t * hf_t * hf_t / 12 +
         (bf_t - b) * hf_t * (h / 2 - hf_t / 2) * (h / 2 - hf_t / 2) + (bf_c - b) * hf_c * hf_c * hf_c / 12 +
         (bf_c - b) * hf_c * (h / 2 - hf_c / 2) * (h / 2 - hf_c / 2);
}

float PJ_COLUMN_I_OLD::SectionIw() const {
  return bf_c * bf_c * bf_c * hf_c / 12 + bf_t * bf_t * bf_t * hf_t / 12 + (h - hf_t - hf_c) * b * b * b / 12;
}

void PJ_COLUMN_I_OLD::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_,
                                float bf_t_, float hf_t_, float bf_c_, float hf_c_, float l0_, COLUMN_TYPE type_,
                                int bSeismic_) {
  bf_t = bf_t_;
  hf_t = hf_t_;
  bf_c = bf_c_;
  hf_c = hf_c_;
  // The base's set-up with the I-section ratio in place of the rectangle's.
  PJ_COLUMN_OLD::set_value(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_, bSeismic_);
  if (!(l0 > 0)) return;  // refused by the base: nothing to set up
  ZhouYaBi();
  if (bSeismic) {
    gamma_RE = n < 0.15f ? 0.75f : 0.8f;
    const float g = N_in > 0 ? gamma_RE_t : gamma_RE;
    Mx = Mx_in * g;
    My = My_in * g;
    N = N_in * g;
  }
  n = 0;
  Ini_CJCX();
}

void PJ_COLUMN_I_OLD::ZhouYaBi() {
  rho_v_min = 0.004f;
  n = N_in <= 0 ? std::fabs(N_in) / (SectionArea() * fc) : 0.0f;
  if (iSeisGrade >= 1 && iSeisGrade <= 3) {
    static const float kRho[3][3] = {{0.008f, 0.012f, 0.016f}, {0.008f, 0.012f, 0.016f}, {0.006f, 0.008f, 0.012f}};
    const int row = n < 0.4f ? 0 : (n <= 0.6f ? 1 : 2);
    rho_v_min = kRho[iSeisGrade - 1][row];
  }
  if (n > n_max && iSeisGrade != 0) SetMsg(0, "轴压比超:        N/(A*fc)=%.4f   >   最大轴压比=%.4f\n", n, n_max);
}

void PJ_COLUMN_I_OLD::Dan_ZhouLaYa(float /*b*/, float /*h*/, float l0_, float N_, float* As) {
  float A_s;
  if (N_ >= 0) {
    A_s = N_ / std::min(fy, 310.0f);
  } else {
    N_ = std::fabs(N_);
    const float A = SectionArea();
    const float i = std::sqrt(SectionI() / A), iw = std::sqrt(SectionIw() / A);
    const float lam = l0_ / std::max(std::min(i, iw), 1e-5f);
    float fai = 1;
    if (lam > 28) fai = liner_inter(kLamI, kFaiI, 22, lam);
    if (lam > 174) tell_error(0, "长细比超出范围!");
    A_s = (N_ / fai - A * fc) / fy;
    if (A_s / A > 0.03f) A_s = (N_ / fai - A * fc) / (fy - fc);
  }
  *As = std::max(A_s, 0.0f);
}

void PJ_COLUMN_I_OLD::Dan_PianLaYa(float b_, float h_, float l0_, float M, float N_, float* As) {
  const float h0 = h_ - as, L = h0 - as;
  N_ = N_ >= 0 ? N_ + 1 : N_ - 1;
  const float e0 = std::fabs(M) / std::fabs(N_);
  if (N_ >= 0) {
    const float fy1 = e0 <= h_ / 2 - as ? std::min(fy, 310.0f) : fy;
    *As = std::max(0.0f, N_ * (h_ / 2 - as + e0) / (fy1 * L));
    return;
  }
  N_ = std::fabs(N_);
  const float A = SectionArea();
  const float ea = e0 < 0.3f * h0 ? 0.12f * (0.3f * h0 - e0) : 0.0f;
  const float ei = e0 + ea;
  float zeta1 = 0.5f * fc * A / std::fabs(N_in);
  if (zeta1 > 1) zeta1 = 1;
  const float lh = l0_ / h_;
  const float zeta2 = lh >= 15 ? 1.15f - 0.01f * lh : 1.0f;
  float eta = 1 + lh * lh * zeta1 * zeta2 / (1400 * ei / h0);
  if (l0_ / std::sqrt(SectionI() / A) <= 28) eta = 1;
  const float e = eta * ei + h_ / 2 - as;
  const float H = h_ - hf_t;

  float x;
  const float x1 = N_ / (fcm * bf_c);
  if (x1 <= hf_c) {
    x = x1 - 0.001f;
  } else {
    x = (N_ - (bf_c - b_) * fcm * hf_c) / (b_ * fcm);
    if (x > H) x = H + (N_ - (bf_c - b_) * fcm * hf_c - H * b_ * fcm) / (fcm * bf_t);
  }
  float xi = x / h0;
  float A_s = 0;
  if (xi <= xib) {
    float num;
    if (x <= 2 * as) {
      num = N_ * (eta * (e0 - ea) - h_ / 2 + as);
      num = std::max(num, N_ * (h_ / 2 - as - (e0 - ea)));
    } else if (x <= hf_c) {
      num = N_ * e - fcm * bf_c * x * (h0 - x / 2);
    } else if (x <= H) {
      num = N_ * e - fcm * ((h0 - hf_c / 2) * (bf_c - b_) * hf_c + (h0 - x / 2) * b_ * x);
    } else {
      const float u = x - H;
      num = N_ * e - fcm * ((h0 - H / 2) * H * b_ + (h0 - hf_c / 2) * (bf_c - b_) * hf_c + ((hf_t - as) - u / 2) * u * bf_t);
    }
    A_s = num / (L * fy);
  } else {
    int done = 0;
    x = xib * h0;
    if (2 * as < x && x <= hf_c) {
      xi = (N_ - xib * fcm * bf_c * h0) /
               (fcm * bf_c * h0 + (N_ * e - 0.45f * fcm * bf_c * h0 * h0) / (L * (0.8f - xib))) +
           xib;
      x = xi * h0;
      if (2 * as < x && x <= hf_c) {
        A_s = (N_ * e - xi * (1 - 0.5f * xi) * fcm * bf_c * h0 * h0) / (L * fy);
        done = 1;
      }
    }
    if (!done) {
      xi = (N_ - ((bf_c - b_) * hf_c + b_ * xib * h0) * fcm) /
               (b_ * fcm * h0 +
                (N_ * e - ((h0 - hf_c / 2) * (bf_c - b_) * hf_c + 0.45f * b_ * h0 * h0) * fcm) / (L * (0.8f - xib))) +
           xib;
      x = xi * h0;
      if (hf_c < x && x <= H) {
        A_s = (N_ * e - ((h0 - hf_c / 2) * (bf_c - b_) * hf_c + xi * (1 - 0.5f * xi) * b_ * h0 * h0) * fcm) / (L * fy);
        done = 1;
      }
    }
    if (!done) {
      const int k0 = static_cast<int>(10 * H + 1), k1 = static_cast<int>(10 * h_) - 1;
      float lastFeasible = -1, Ak = 0;
      for (int k = k0; k <= k1; ++k) {
        const float xx = k / 10.0f;
        const float xk = xx / h0;
        const float u = xx - h_ + hf_t;
        Ak = (N_ * e - fcm * (((hf_t - as) - u / 2) * u * (bf_t - b_) + (h0 - hf_c / 2) * (bf_c - b_) * hf_c +
                              xk * (1 - 0.5f * xk) * b_ * h0 * h0)) /
             (L * fy);
        const float sigma = xx < h_ - 2 * as ? -(xk - 0.8f) * fy / (xib - 0.8f) : fy;
        const float Nu = sigma * Ak + fy * Ak + fcm * (u * (bf_t - b_) + (bf_c - b_) * hf_c + b_ * h0 * xk);
        if (Nu > N_) break;
        lastFeasible = xx;
      }
      if (lastFeasible > H && lastFeasible <= h_) {
        const float floor = (N_ * (h_ / 2 - as - (e0 - ea)) -
                             fcm * ((h_ - as - hf_t / 2) * (bf_t - b_) * hf_t + (h_ / 2 - as) * b_ * h_ +
                                    (hf_c / 2 - as) * (bf_c - b_) * hf_c)) /
                            (L * fy);
        A_s = std::max(Ak, floor);
        done = 1;
      }
    }
    if (!done) {
      tell_error(0, "工字形对称配筋小偏心受压异常(方程无解) !");
      // The caller's value stands (PianLaYa passes 0 in).
      return;
    }
  }
  *As = std::max(A_s, 0.0f);
}

void PJ_COLUMN_I_OLD::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  const float A = SectionArea();
  float T = 0, F = 0;
  As_x = 0;
  const int axial = Mx == 0;
  if (axial) {
    Dan_ZhouLaYa(b, h, l0, N, &T);
    As_x = T / 2;
    if (2 * As_x < rho_min_axial * A) {
      SetMsg(4, "全截面纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 2 * As_x / A * 100, rho_min_axial * 100);
      As_x = rho_min_axial * A / 2;
    }
  } else {
    // An unsolved small-eccentricity case leaves F as passed in: it must
    // not pass for a design that needs only the axial or minimum bars.
    constexpr float kUnsolved = -1e30f;
    F = kUnsolved;
    Dan_PianLaYa(b, h, l0, Mx, N, &F);
    if (F == kUnsolved) {
      SetMsg(2, "工字形对称配筋小偏心受压异常(方程无解) !\n");
      F = 0;
    }
    Dan_ZhouLaYa(b, h, l0, N, &T);
    As_x = std::max(F, T / 2);
    if (As_x < rho_min_side * A + 1) {
      SetMsg(3, "单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", As_x / A * 100, rho_min_side * 100);
      As_x = rho_min_side * A;
    }
    if (2 * As_x < rho_min * A) {
      SetMsg(4, "全截面纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", 2 * As_x / A * 100, rho_min * 100);
      As_x = rho_min * A / 2;
    }
  }
  if (2 * As_x > rho_max * A)
    SetMsg(2, "全截面纵筋超筋 Us=%.3f%% > Us_max=%.3f%%\n", 2 * As_x / A * 100, rho_max * 100);
}
