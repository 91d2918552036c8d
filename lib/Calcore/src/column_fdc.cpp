// 1989 rectangular column with unequal bars on the two faces of a direction.
#include <algorithm>
#include <cmath>

#include "calcore/Column.h"
#include "col_min_share.h"
#include "drawkit3d/messages.h"

// *As receives the bars on the tension side of M and *AsC those of the other face. Neither is
// clamped at the end and A_sc can come out negative, so the caller has to apply the one-side
// minimum.
void Column89_PianLaYa_FDC(const PJ_COLUMN_OLD& c, float b, float h, float l0, float M, float N, float* As,
                           float* AsC) {
  const float as = c.as, fc = c.fc, fcm = c.fcm, fy = c.fy, xib = c.xib;
  const float h0 = h - as;
  float A_s = 0, A_sc = 0;
  // N = 0 becomes -0.01 and is designed as compression, while Dan_PianLaYa sends zero to tension.
  // The shift also keeps e0 finite.
  N = N >= 1e-7f ? N + 1 : N - 0.01f;
  const float e0 = std::fabs(M) / std::fabs(N);
  if (N >= 1e-7f) {
    // The force lies between the two bar layers, so both are in tension and share it by the lever
    // rule: with h = 500, as = 40 and e0 = 60 the arms are 270 and 150 over 420.
    if (e0 <= h / 2 - as) {
      const float e1 = h / 2 - as + e0;
      A_s = N * e1 / (std::min(fy, 310.0f) * (h0 - as));
      A_sc = N * (h / 2 - e0 - as) / (fy * (h0 - as));
    } else {
      const float e = e0 - h / 2 + as, e1 = h / 2 + e0 - as;
      // Both bar areas and xi are unknown, so xi is first set to xib to find A_sc. If the minimum
      // then raises A_sc, the concrete has less to carry and xi is solved again.
      A_sc = (N * e - xib * (1 - 0.5f * xib) * fcm * b * h0 * h0) / (fy * (h0 - as));
      if (A_sc < c.rho_min_t * b * h) A_sc = c.rho_min_t * b * h;
      const float A0 = (N * e - fy * A_sc * (h0 - as)) / (fcm * b * h0 * h0);
      // Solves A0 = xi * (1 - 0.5 * xi): A0 = 0.18 gives D = 0.64 and xi = 0.2. A0 above 0.5 has
      // no root; that is reported, and D = 0 lets the design go on with xi = 1.
      float D = 1 - 2 * A0;
      if (D < 0) {
        tell_error(0, "矩形非对称配筋大偏心受拉异常(方程无解) 1!");
        D = 0;
      }
      const float xi = std::max(0.0f, 1 - std::sqrt(D));
      A_s = (fy * A_sc + N + fcm * b * xi * h0) / fy;
      A_s = std::max(A_s, N * e1 / (fy * (h0 - as)));
    }
  } else {
    N = std::fabs(N);
    const float ea = e0 < 0.3f * h0 ? 0.12f * (0.3f * h0 - e0) : 0.0f;
    const float ei = e0 + ea;
    float zeta1 = 0.5f * fc * b * h / std::fabs(c.N_in);
    // With N_in = 0 the float quotient is infinite, and this cap brings it back to 1.
    if (zeta1 > 1) zeta1 = 1;
    const float lh = l0 / h;
    const float zeta2 = lh >= 15 ? 1.15f - 0.01f * lh : 1.0f;
    float eta = 1 + lh * lh * zeta1 * zeta2 / (1400 * ei / h0);
    if (lh <= 8) eta = 1;
    const float e = eta * ei + h / 2 - as;
    if (eta * ei >= 0.3f * h0) {
      A_sc = (N * e - xib * (1 - 0.5f * xib) * fcm * b * h0 * h0) / (fy * (h0 - as));
      if (A_sc < c.rho_min_side * b * h) A_sc = c.rho_min_side * b * h;
      const float A0 = (N * e - fy * A_sc * (h0 - as)) / (fcm * b * h0 * h0);
      float D = 1 - 2 * A0;
      if (D < 0) {
        tell_error(0, "矩形非对称配筋大偏心受压异常(方程无解) 1!");
        D = 0;
      }
      const float xi = std::max(0.0f, 1 - std::sqrt(D));
      const float x = xi * h0;
      A_s = (fcm * b * x + fy * A_sc - N) / fy;
      if (x <= 2 * as) A_s = std::max(A_s, N * (eta * ei - h / 2 + as) / (fy * (h0 - as)));
    } else {
      // Moments about the near bars with the whole section compressed. Here ea is taken off e0
      // instead of added, since a force closer to the centre loads the far face more.
      A_s = (N * (h / 2 - as - (e0 - ea)) - fcm * b * h * (h0 - h / 2)) / (fy * (h0 - as));
      if (A_s < c.rho_min_t * b * h) A_s = c.rho_min_t * b * h;
      // The stress of the far bars is taken as linear in xi: fy in tension at xib, zero at 0.8.
      // Putting it into the force and moment balances removes A_sc and leaves a quadratic in xi,
      // solved through B and D.
      const float k = fy * A_s / ((0.8f - xib) * fcm * b * h0);
      const float B = (as / h0) * (1 + k) - k;
      float D = B * B + 2 * (1 - as / h0) * (N / (fcm * b * h0) + 0.8f * k) - 2 * N * e / (fcm * b * h0 * h0);
      if (D < 0) {
        tell_error(0, "矩形非对称配筋小偏心受压异常(方程无解) 1!");
        D = 0;
      }
      float xi = std::max(0.0f, B + std::sqrt(D));
      // At xi = 1.6 - xib the linear stress reaches fy in compression, so the root holds only up
      // to there; for xib = 0.544 that is 1.056.
      if (xi <= 1.6f - xib) {
        A_sc = (N * e - xi * (1 - 0.5f * xi) * fcm * b * h0 * h0) / (fy * (h0 - as));
      } else if (xi >= h / h0) {
        A_sc = (N * e - fcm * b * h * (h0 - h / 2)) / (fy * (h0 - as));
      } else {
        const float C = (N * e - (h0 - as) * (N - fy * A_s)) / (fcm * b * h0 * h0);
        float D2 = (as / h0) * (as / h0) - 2 * (as / h0) * C;
        if (D2 < 0) {
          tell_error(0, "矩形非对称配筋小偏心受压异常(方程无解) 3!");
          D2 = 0;
        }
        xi = std::max(0.0f, as / h0 + std::sqrt(D2));
        A_sc = (N - fcm * b * xi * h0 - fy * A_s) / fy;
      }
    }
  }
  *As = A_s;
  *AsC = A_sc;
}

PJ_COLUMN_FDC_OLD::PJ_COLUMN_FDC_OLD() : AllToX(0), AsC_x(0), AsC_y(0) {}

PJ_COLUMN_FDC_OLD::~PJ_COLUMN_FDC_OLD() = default;

void PJ_COLUMN_FDC_OLD::Dan_PianLaYa_FDC(float b_, float h_, float l0_, float M, float N_, float* As, float* AsC) {
  Column89_PianLaYa_FDC(*this, b_, h_, l0_, M, N_, As, AsC);
}

void PJ_COLUMN_FDC_OLD::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  // A direction without moment is not designed below, and the max calls would otherwise keep its
  // area from an earlier run.
  As_x = As_y = AsC_x = AsC_y = 0;
  const float A = b * h;
  const float aMx = std::fabs(Mx), aMy = std::fabs(My);
  float T = 0;
  int share = 1, axial = 0;
  if (aMx > 1 && aMy < 1) {
    Dan_PianLaYa_FDC(b, h, l0, Mx, N, &As_x, &AsC_x);
    Dan_ZhouLaYa(h, b, l0, N, &T);
  } else if (aMy > 1 && aMx < 1) {
    Dan_PianLaYa_FDC(h, b, l0, My, N, &As_y, &AsC_y);
    Dan_ZhouLaYa(b, h, l0, N, &T);
  } else if (aMx > 1 && aMy > 1) {
    Dan_PianLaYa_FDC(b, h, l0, Mx, N, &As_x, &AsC_x);
    Dan_PianLaYa_FDC(h, b, l0, My, N, &As_y, &AsC_y);
    share = 0;
  } else {
    axial = 1;
    float T1 = 0, T2 = 0;
    Dan_ZhouLaYa(h, b, l0, N, &T1);
    Dan_ZhouLaYa(b, h, l0, N, &T2);
    T = std::max({0.0f, T1, T2});
  }
  if (share) {
    // T is the axial area of the whole section, split by side length and then halved per face.
    // With AllToX the y faces get nothing from it and are left to the minimum rules below.
    const float lam = AllToX ? 1.0f : b / (b + h);
    const float Sx = T * lam / 2, Sy = T * (1 - lam) / 2;
    As_x = std::max(As_x, Sx);
    AsC_x = std::max(AsC_x, Sx);
    As_y = std::max(As_y, Sy);
    AsC_y = std::max(AsC_y, Sy);
  }
  const float side = rho_min_side * A;
  // No face goes below its design or its one-side minimum.
  auto redistribute = [&](float Tm) {
    const float w[4] = {b, b, h, h};
    float f[4] = {std::max(As_x, side), std::max(AsC_x, side), std::max(As_y, side), std::max(AsC_y, side)};
    colshare::ShareTotal(Tm, 4, w, f, f);
    As_x = f[0];
    AsC_x = f[1];
    As_y = f[2];
    AsC_y = f[3];
  };
  if (!axial) {
    if (As_x < side + 1) {
      SetMsg(3, "x向受拉边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", As_x / A * 100, rho_min_side * 100);
      As_x = side;
    }
    if (AsC_x < side + 1) {
      SetMsg(4, "x向受压边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", AsC_x / A * 100, rho_min_side * 100);
      AsC_x = side;
    }
    if (As_y < side + 1) {
      SetMsg(5, "y向受拉边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", As_y / A * 100, rho_min_side * 100);
      As_y = side;
    }
    if (AsC_y < side + 1) {
      SetMsg(6, "y向受压边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", AsC_y / A * 100, rho_min_side * 100);
      AsC_y = side;
    }
    const float S = As_x + AsC_x + As_y + AsC_y;
    if (S < rho_min * A + 1) {
      SetMsg(7, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", S / A * 100, rho_min * 100);
      redistribute(rho_min * A);
    }
  } else {
    const float S = As_x + AsC_x + As_y + AsC_y;
    if (S < rho_min_axial * A + 1) {
      SetMsg(7, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", S / A * 100, rho_min_axial * 100);
      redistribute(rho_min_axial * A);
    }
  }
  // Summed again because redistribute may have changed the faces. Going over rho_max is only
  // reported; the areas stay.
  const float S = As_x + AsC_x + As_y + AsC_y;
  if (S > rho_max * A) SetMsg(2, "全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", S / A * 100, rho_max * 100);
}
