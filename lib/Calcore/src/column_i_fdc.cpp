// 1989 I-section column with unequal bars at the two faces: the rectangular
// asymmetric design with the concrete zone of an I-section.
#include <algorithm>
#include <cmath>

#include "calcore/Column.h"
#include "drawkit3d/messages.h"

namespace {
// Concrete zone of an I-section, by the zone its depth ends in:
// 0 compressed flange, 1 web, 2 tensioned flange. Force and moment about
// the tensioned-face bars are written as c0 + c1*xi and m0 + m1*xi + m2*xi^2
// so that every equilibrium in xi is a quadratic.
struct IZone {
  float fcm, b, h0, as, bf_t, hf_t, bf_c, hf_c, H;

  float C(int z, float x) const {
    if (z == 0) return fcm * bf_c * x;
    if (z == 1) return fcm * ((bf_c - b) * hf_c + b * x);
    return fcm * ((bf_c - b) * hf_c + b * H + bf_t * (x - H));
  }
  float M(int z, float x) const {
    if (z == 0) return fcm * bf_c * x * (h0 - x / 2);
    if (z == 1) return fcm * ((h0 - hf_c / 2) * (bf_c - b) * hf_c + b * x * (h0 - x / 2));
    const float u = x - H;
    return fcm * ((h0 - hf_c / 2) * (bf_c - b) * hf_c + (h0 - H / 2) * H * b + ((hf_t - as) - u / 2) * u * bf_t);
  }
  void Coeffs(int z, float* c0, float* c1, float* m0, float* m1, float* m2) const {
    if (z == 0) {
      *c0 = 0;
      *c1 = fcm * bf_c * h0;
      *m0 = 0;
      *m1 = fcm * bf_c * h0 * h0;
      *m2 = -0.5f * fcm * bf_c * h0 * h0;
    } else if (z == 1) {
      *c0 = fcm * (bf_c - b) * hf_c;
      *c1 = fcm * b * h0;
      *m0 = fcm * (h0 - hf_c / 2) * (bf_c - b) * hf_c;
      *m1 = fcm * b * h0 * h0;
      *m2 = -0.5f * fcm * b * h0 * h0;
    } else {
      const float p = hf_t - as;
      *c0 = fcm * ((bf_c - b) * hf_c + b * H - bf_t * H);
      *c1 = fcm * bf_t * h0;
      *m0 = fcm * ((h0 - hf_c / 2) * (bf_c - b) * hf_c + (h0 - H / 2) * H * b + bf_t * (-p * H - H * H / 2));
      *m1 = fcm * bf_t * (p * h0 + h0 * H);
      *m2 = -0.5f * fcm * bf_t * h0 * h0;
    }
  }
};

void Report(const char* head, int number) { tell_error1(0, "%s%d!", head, number); }

const char* const kSmallHead = "I形非对称配筋小偏心受压异常(方程无解) ";
const char* const kTensionHead = "I形非对称配筋大偏心受拉异常(方程无解) ";

// Larger root of m(xi) - L*(c(xi) - sigma*As) - (N*e - L*N) = 0; sigma is
// fy*(xi - 0.8)/(xib - 0.8) (yield = 0) or -fy (yield = 1).
float LargerRoot(const IZone& g, int z, float L, float fy, float xib, float As, float N, float e, int yield,
                 int message) {
  float c0, c1, m0, m1, m2;
  g.Coeffs(z, &c0, &c1, &m0, &m1, &m2);
  float qa = m2, qb, qc;
  if (!yield) {
    const float k = fy * As / (xib - 0.8f);
    qb = m1 - L * c1 + L * k;
    qc = m0 - L * c0 - 0.8f * L * k - N * e + L * N;
  } else {
    qb = m1 - L * c1;
    qc = m0 - L * c0 - L * fy * As - N * e + L * N;
  }
  float D = qb * qb - 4 * qa * qc;
  if (D < 0) {
    Report(kSmallHead, message);
    D = 0;
  }
  const float r1 = (-qb + std::sqrt(D)) / (2 * qa), r2 = (-qb - std::sqrt(D)) / (2 * qa);
  return std::max(0.0f, std::max(r1, r2));
}
}  // namespace

PJ_COLUMN_I_FDC_OLD::PJ_COLUMN_I_FDC_OLD() : AsC_x(0) {}
PJ_COLUMN_I_FDC_OLD::~PJ_COLUMN_I_FDC_OLD() = default;

void PJ_COLUMN_I_FDC_OLD::Dan_PianLaYa_I_FDC(float b_, float h_, float l0_, float M, float N_, float* As,
                                             float* AsC) {
  const float h0 = h_ - as, L = h0 - as, H = h_ - hf_t;
  const float A = SectionArea();
  const IZone g{fcm, b_, h0, as, bf_t, hf_t, bf_c, hf_c, H};
  float A_s = 0, A_sc = 0;
  N_ = N_ >= 0 ? N_ + 1 : N_ - 1;
  const float e0 = std::fabs(M) / std::fabs(N_);
  if (N_ >= 0) {
    if (e0 <= h_ / 2 - as) {
      A_sc = N_ * (h_ / 2 - as - e0) / (fy * L);
      A_s = N_ * (h_ / 2 - as + e0) / (std::min(fy, 310.0f) * L);
    } else {
      const float e = e0 - h_ / 2 + as, e1 = h_ / 2 + e0 - as, xb = xib * h0;
      const int zb = xb <= hf_c ? 0 : (xb <= H ? 1 : 2);
      A_sc = std::max((N_ * e - g.M(zb, xb)) / (fy * L), rho_min_side * A);
      const int nFlange = zb == 0 ? 11 : (zb == 1 ? 21 : 41);
      auto finish = [&](int z, float x) {
        A_s = (g.C(z, x) + fy * A_sc + N_) / fy;
        if (x <= 2 * as) A_s = std::max(A_s, N_ * e1 / (fy * L));
      };
      float D = 1 - 2 * (N_ * e - L * fy * A_sc) / (fcm * bf_c * h0 * h0);
      if (D < 0) {
        Report(kTensionHead, nFlange);
        D = 0;
      }
      float x = std::max(0.0f, (1 - std::sqrt(D)) * h0);
      finish(0, x);
      if (zb >= 1 && x > hf_c) {
        D = 1 - 2 * (N_ * e - fcm * (h0 - hf_c / 2) * (bf_c - b_) * hf_c - L * fy * A_sc) / (b_ * fcm * h0 * h0);
        if (D < 0) {
          Report(kTensionHead, zb == 1 ? 31 : 41);
          D = 0;
        }
        x = (1 - std::sqrt(D)) * h0;
        finish(1, x);
      }
      if (zb == 2 && H < x && x <= xb) {
        const float R = (N_ * e - L * fy * A_sc) / fcm - (h0 - H / 2) * H * b_ - (h0 - hf_c / 2) * (bf_c - b_) * hf_c;
        float rad = h0 * h0 - 2 * (H * (h0 - H / 2) + R / bf_t);
        if (rad < 0) {
          Report(kTensionHead, 51);
          rad = 0;
        }
        x = h0 - std::sqrt(rad);
        if (x < 0) {
          Report(kTensionHead, 52);
          x = 0;
        }
        finish(2, x);
      }
    }
  } else {
    N_ = std::fabs(N_);
    const float ea = e0 < 0.3f * h0 ? 0.12f * (0.3f * h0 - e0) : 0.0f;
    const float ei = e0 + ea;
    float zeta1 = 0.5f * fc * A / std::fabs(N_in);
    if (zeta1 > 1) zeta1 = 1;
    const float lh = l0_ / h_;
    const float zeta2 = lh >= 15 ? 1.15f - 0.01f * lh : 1.0f;
    float eta = 1 + lh * lh * zeta1 * zeta2 / (1400 * ei / h0);
    if (l0_ / std::sqrt(SectionI() / A) <= 28) eta = 1;
    const float e = eta * ei + h_ / 2 - as;
    if (eta * ei < 0.3f * h0) {
      A_s = (N_ * (h_ / 2 - as - (e0 - ea)) -
             fcm * ((h_ / 2 - as) * b_ * h_ + (h_ - as - hf_t / 2) * (bf_t - b_) * hf_t +
                    (hf_c / 2 - as) * (bf_c - b_) * hf_c)) /
            (fy * L);
      A_s = std::max(A_s, rho_min_side * A);
      int z = 0;
      float xi = LargerRoot(g, 0, L, fy, xib, A_s, N_, e, 0, 11);
      if (xi * h0 > hf_c) {
        z = 1;
        xi = LargerRoot(g, 1, L, fy, xib, A_s, N_, e, 0, 31);
        if (xi * h0 > H) {
          z = 2;
          xi = LargerRoot(g, 2, L, fy, xib, A_s, N_, e, 0, 51);
        }
      }
      if (xi <= 1.6f - xib) {
        A_sc = (N_ * e - g.M(z, xi * h0)) / (fy * L);
      } else if (xi >= h_ / h0) {
        float Mfull;
        if (z == 0)
          Mfull = fcm * bf_c * h_ * (h0 - h_ / 2);
        else
          Mfull = fcm * ((h0 - hf_c / 2) * (bf_c - b_) * hf_c + (h_ / 2 - as) * b_ * h_);
        if (z == 2) Mfull += fcm * (hf_t / 2 - as) * (bf_t - b_) * hf_t;
        A_sc = (N_ * e - Mfull) / (fy * L);
      } else {
        const float r = as / h0;
        if (z == 0) {
          float D = r * r - 2 * r * (N_ * e - L * (N_ - fy * A_s)) / (fcm * bf_c * h0 * h0);
          if (D < 0) {
            Report(kSmallHead, 21);
            D = 0;
          }
          xi = r + std::sqrt(D);
        } else if (z == 1) {
          float D = r * r - 2 * r *
                                (N_ * e - fcm * (h0 - hf_c / 2) * (bf_c - b_) * hf_c -
                                 L * (N_ - fcm * (bf_c - b_) * hf_c - fy * A_s)) /
                                (b_ * fcm * h0 * h0);
          if (D < 0) {
            Report(kSmallHead, 41);
            D = 0;
          }
          xi = r + std::sqrt(D);
        } else {
          xi = LargerRoot(g, 2, L, fy, xib, A_s, N_, e, 1, 61);
        }
        A_sc = (N_ - g.C(z, xi * h0) - fy * A_s) / fy;
      }
    } else {
      const float xb = xib * h0;
      const float lever = N_ * (eta * ei - h_ / 2 + as) / (fy * L);
      if (xb <= hf_c) {
        A_sc = (N_ * e - xib * (1 - 0.5f * xib) * fcm * bf_c * h0 * h0) / (fy * L);
        A_sc = std::max(A_sc, rho_min_side * A);
        float D = 1 - 2 * (N_ * e - L * fy * A_sc) / (fcm * bf_c * h0 * h0);
        if (D < 0) {
          tell_error(0, "I形非对称配筋大偏心受压异常(方程无解) 1!");
          D = 0;
        }
        const float x = std::max(0.0f, 1 - std::sqrt(D)) * h0;
        A_s = (fy * A_sc + fcm * bf_c * x - N_) / fy;
        if (x <= 2 * as) A_s = std::max(A_s, lever);
      } else {
        A_sc = (N_ * e - fcm * (xib * (1 - 0.5f * xib) * b_ * h0 * h0 + (h0 - hf_c / 2) * (bf_c - b_) * hf_c)) /
               (fy * L);
        A_sc = std::max(A_sc, rho_min_side * A);
        float D = 1 - 2 * (N_ * e - L * fy * A_sc) / (fcm * bf_c * h0 * h0);
        if (D < 0) {
          tell_error(0, "I形非对称配筋大偏心受压异常(方程无解) 3!");
          D = 0;
        }
        const float x = std::max(0.0f, 1 - std::sqrt(D)) * h0;
        A_s = (fy * A_sc + g.C(x > hf_c ? 1 : 0, x) - N_) / fy;
        A_s = std::max(A_s, lever);
      }
    }
  }
  *As = std::max(A_s, 0.0f);
  *AsC = std::max(A_sc, 0.0f);
}

void PJ_COLUMN_I_FDC_OLD::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  const float A = SectionArea();
  As_x = AsC_x = 0;
  float T = 0;
  if (Mx == 0) {
    Dan_ZhouLaYa(b, h, l0, N, &T);
    As_x = AsC_x = std::max(0.0f, T / 2);
    if (As_x + AsC_x < rho_min_axial * A) {
      SetMsg(3, "全部纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", (As_x + AsC_x) / A * 100, rho_min_axial * 100);
      As_x = AsC_x = rho_min_axial * A / 2;
    }
  } else {
    float F = 0, FC = 0;
    Dan_PianLaYa_I_FDC(b, h, l0, Mx, N, &F, &FC);
    Dan_ZhouLaYa(b, h, l0, N, &T);
    const float S = std::max(0.0f, T - F - FC);
    As_x = F + S / 2;
    AsC_x = FC + S / 2;
    if (As_x < rho_min_side * A) {
      SetMsg(3, "受拉边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", As_x / A * 100, rho_min_side * 100);
      As_x = rho_min_side * A;
    }
    if (AsC_x < rho_min_side * A) {
      SetMsg(4, "受压边纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", AsC_x / A * 100, rho_min_side * 100);
      AsC_x = rho_min_side * A;
    }
    if (As_x + AsC_x < rho_min * A) {
      SetMsg(3, "全部纵筋小于构造配筋 Us=%.3f%% < Us_min=%.3f%%\n", (As_x + AsC_x) / A * 100, rho_min * 100);
      // Half the minimum each, but neither face below its design.
      As_x = std::max(As_x, rho_min * A / 2);
      AsC_x = std::max(AsC_x, rho_min * A / 2);
    }
  }
  if (As_x + AsC_x > rho_max * A)
    SetMsg(2, "全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n", (As_x + AsC_x) / A * 100, rho_max * 100);
}
