// Hydraulic rectangular columns with unequal bars on the two faces of each
// bending direction.
#include <algorithm>
#include <cmath>

#include "calcore/ColumnHydro.h"
#include "drawkit3d/messages.h"
#include "hcol_internal.h"
#include "col_min_share.h"

namespace hcol {

void Dan_PianLaYa_FDC(PJ_COLUMN_OLD& c, int edition, float b, float h, float l0, float M, float N, float* As,
                      float* AsC) {
  const bool e08 = edition == 2008;
  CVarStore& vs = c.vsWan;
  const char* capType = "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压";
  const char* capRtf = "拉压类型大小偏心";
  const float as = c.as, fc = c.fc, fy = c.fy, xib = c.xib;
  const float h0 = h - as;
  M = std::fabs(M);
  N = N >= 1e-7f ? N + 1 : N - 0.01f;
  const float e0 = M / std::fabs(N);
  float A_s = 0, A_sc = 0;

  if (N < 1e-7f) {
    N = std::fabs(N);
    const float zeta1 = std::min(0.5f * fc * b * h / N, 1.0f);
    const float lh = l0 / h;
    const float zeta2 = lh >= 15 ? 1.15f - 0.01f * lh : 1.0f;
    const float ei = std::max(e0, h0 / 30);
    const float eta = lh <= 8 ? 1.0f : 1 + lh * lh * zeta1 * zeta2 / (1400 * ei / h0);
    const float e = eta * e0 + h / 2 - as;
    if (eta * e0 < 0.3f * h0) {
      A_s = (N * (h / 2 - as - e0) - fc * b * h * (h0 - h / 2)) / ((h0 - as) * fy);
      A_s = std::max(A_s, c.rho_min_t * b * h0);
      const float k = A_s * fy / ((0.8f - xib) * fc * b * h0);
      const float B = (as / h0) * (1 + k) - k;
      float D = B * B + 2 * (N / (fc * b * h0) + 0.8f * k) * (1 - as / h0) - 2 * N * e / (fc * b * h0 * h0);
      if (D < 0) {
        tell_error(0, "矩形非对称配筋小偏心受压异常(方程无解) 1!");
        D = 0;
      }
      float xi = std::max(B + std::sqrt(D), 0.0f);
      if (xi <= 1.6f - xib) {
        A_sc = (N * e - xi * (1 - 0.5f * xi) * fc * b * h0 * h0) / ((h0 - as) * fy);
      } else if (xi < h / h0) {
        const float C = (N * e - (N - fy * A_s) * (h0 - as)) / (fc * b * h0 * h0);
        float D2 = (as / h0) * (as / h0) - 2 * (as / h0) * C;
        if (D2 < 0) {
          tell_error(0, "矩形非对称配筋小偏心受压异常(方程无解) 3!");
          D2 = 0;
        }
        xi = std::max(as / h0 + std::sqrt(D2), 0.0f);
        A_sc = (N - fc * b * xi * h0 - fy * A_s) / fy;
      } else {
        A_sc = (N * e - fc * b * h * (h0 - h / 2)) / ((h0 - as) * fy);
      }
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "小偏压");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "小偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f > ξ`b~=%.3f。", xi * h0, xi,
                xib);
    } else {
      A_sc = (N * e - xib * (1 - 0.5f * xib) * fc * b * h0 * h0) / ((h0 - as) * fy);
      A_sc = std::max(A_sc, c.rho_min_side * b * h0);
      const float A0 = (N * e - fy * A_sc * (h0 - as)) / (fc * b * h0 * h0);
      float D = 1 - 2 * A0;
      if (D < 0) {
        tell_error(0, "矩形非对称配筋大偏心受压异常(方程无解) 1!");
        D = 0;
      }
      const float xi = std::max(1 - std::sqrt(D), 0.0f);
      const float x = xi * h0;
      A_s = (fc * b * x + fy * A_sc - N) / fy;
      if (x <= 2 * as) A_s = std::max(A_s, N * (eta * e0 - h / 2 + as) / (fy * (h0 - as)));
      vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "大偏压");
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "大偏心受压，x=ξ*h`0~=%.0fmm，ξ=%.3f < ξ`b~=%.3f。", x, xi, xib);
    }
  } else if (h / 2 - as >= e0) {
    vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "小偏拉");
    vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm。", e0, h / 2 - as);
    const float cap = e08 ? 300.0f : 310.0f;
    float fys = fy;
    if (fy > cap) {
      vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf,
                e08 ? "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>300N/mm^2~，按fy=300N/mm^2~计算。"
                    : "小偏心受拉，e`0~=%.0f < h/2-as=%.0fmm，fy=%.0f>310N/mm^2~，按fy=310N/mm^2~计算。",
                e0, h / 2 - as, fy);
      fys = cap;
    }
    A_s = N * (h / 2 - as + e0) / (fys * (h0 - as));
    A_sc = N * (h / 2 - e0 - as) / (fy * (h0 - as));
  } else {
    const float e = e0 - h / 2 + as;
    const float e1 = h / 2 + e0 - as;
    const float amax = e08 ? 0.85f * xib * (1 - 0.425f * xib) : xib * (1 - 0.5f * xib);
    A_sc = (N * e - amax * fc * b * h0 * h0) / ((h0 - as) * fy);
    A_sc = std::max(A_sc, c.rho_min_t * b * h0);
    const float A0 = (N * e - fy * A_sc * (h0 - as)) / (fc * b * h0 * h0);
    float D = 1 - 2 * A0;
    if (D < 0) {
      tell_error(0, "矩形非对称配筋大偏心受拉异常(方程无解) 1!");
      D = 0;
    }
    const float xi = std::max(1 - std::sqrt(D), 0.0f);
    const float x = xi * h0;
    A_s = std::max((N + fy * A_sc + fc * b * x) / fy, N * e1 / (fy * (h0 - as)));
    vs.SetVar("Zhu.Wan.LaYaType", capType, "%s", "大偏拉");
    vs.SetVar("Zhu.Wan.RTF.LaYaType", capRtf, "大偏心受拉，e`0~=%.0fmm > h/2-as=%.0fmm。", e0, h / 2 - as);
  }
  *As = A_s;
  *AsC = A_sc;
}

namespace {

void FaceFlags(CVarStore& vs, int v) {
  vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", v);
  vs.SetVar("Zhu.Wan.bGouZaoYa_X", "水平向压边构造配筋", "%d", v);
  vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", v);
  vs.SetVar("Zhu.Wan.bGouZaoLa_X", "水平向拉边构造配筋", "%d", v);
}

}  // namespace

void PianLaYa_FDC(PJ_COLUMN_OLD& c, int edition, int AllToX, float& AsC_x, float& AsC_y) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  const bool e08 = edition == 2008;
  CVarStore& vs = c.vsWan;
  c.Ini_CJCX();
  c.As_x = c.As_y = AsC_x = AsC_y = 0;
  FaceFlags(vs, 0);
  vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);

  const float b = c.b, h = c.h, l0 = c.l0, N = c.N;
  const float aMx = std::fabs(c.Mx), aMy = std::fabs(c.My);
  int kase = 0;
  if (aMy < 1 && aMx > 1)
    kase = 1;
  else if (aMx < 1 && aMy > 1)
    kase = 2;
  else if (aMx > 1 && aMy > 1)
    kase = 3;

  float T = 0;
  if (kase == 1 || kase == 3) Dan_PianLaYa_FDC(c, edition, b, h, l0, c.Mx, N, &c.As_x, &AsC_x);
  if (kase == 2 || kase == 3) Dan_PianLaYa_FDC(c, edition, h, b, l0, c.My, N, &c.As_y, &AsC_y);
  if (kase == 1) c.Dan_ZhouLaYa(h, b, l0, N, &T);
  if (kase == 2) c.Dan_ZhouLaYa(b, h, l0, N, &T);
  if (kase == 0) {
    float T1 = 0, T2 = 0;
    c.Dan_ZhouLaYa(h, b, l0, N, &T1);
    c.Dan_ZhouLaYa(b, h, l0, N, &T2);
    T = std::max({0.0f, T1, T2});
  }
  if (kase != 3) {
    const float lam = AllToX ? 1.0f : b / (b + h);
    const float Sx = T * lam / 2, Sy = T * (1 - lam) / 2;
    c.As_x = std::max(c.As_x, Sx);
    AsC_x = std::max(AsC_x, Sx);
    c.As_y = std::max(c.As_y, Sy);
    AsC_y = std::max(AsC_y, Sy);
  }

  const float rs = c.rho_min_side;
  const float lamR = b / (b + h);
  // No face goes below its design or its one-side minimum over A1.
  auto redistribute = [&](float Tm, float A1) {
    const float lim = A1 * rs;
    const float w[4] = {lamR, lamR, 1 - lamR, 1 - lamR};
    float f[4] = {std::max(c.As_x, lim), std::max(AsC_x, lim), std::max(c.As_y, lim), std::max(AsC_y, lim)};
    colshare::ShareTotal(Tm, 4, w, f, f);
    c.As_x = f[0];
    AsC_x = f[1];
    c.As_y = f[2];
    AsC_y = f[3];
  };
  auto sum = [&] { return c.As_x + AsC_x + c.As_y + AsC_y; };
  const char* kMinAll = "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n";

  float Alast;
  if (kase == 0) {
    Alast = b * h;
    const float S = sum();
    if (Alast * c.rho_min_axial + 1 > S) {
      SetMsg(c, 7, kMinAll, S / Alast * 100, c.rho_min_axial * 100);
      redistribute(Alast * c.rho_min_axial, Alast);
      vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      FaceFlags(vs, 0);
    }
  } else {
    const float h0 = h - c.as, b0 = b - c.as;
    float Ax, Ay, At;
    if (e08) {
      Ax = Ay = At = kase == 1 ? b * h0 : (kase == 2 ? b0 * h : b0 * h0);
    } else if (kase == 1) {
      Ax = b * h0;
      Ay = b * h;
      At = b * h0;
    } else if (kase == 2) {
      Ax = b * h;
      Ay = b0 * h;
      At = b0 * h;
    } else {
      Ax = Ay = At = b0 * h0;
    }
    if (Ax * rs + 1 > c.As_x) {
      SetMsg(c, 3, "x向受拉边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", c.As_x / (b * h0) * 100, rs * 100);
      c.As_x = Ax * rs;
      vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 1);
    }
    if (Ax * rs + 1 > AsC_x) {
      SetMsg(c, 4, "x向受压边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", AsC_x / (b * h0) * 100, rs * 100);
      AsC_x = Ax * rs;
      vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 1);
    }
    if (Ay * rs + 1 > c.As_y) {
      SetMsg(c, 5, "y向受拉边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", c.As_y / (b0 * h) * 100, rs * 100);
      c.As_y = Ay * rs;
      vs.SetVar("Zhu.Wan.bGouZaoLa_X", "水平向拉边构造配筋", "%d", 1);
    }
    if (Ay * rs + 1 > AsC_y) {
      SetMsg(c, 6, "y向受压边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", AsC_y / (b0 * h) * 100, rs * 100);
      AsC_y = Ay * rs;
      vs.SetVar("Zhu.Wan.bGouZaoYa_X", "水平向压边构造配筋", "%d", 1);
    }
    Alast = At;
    const float S = sum();
    if (At * c.rho_min + 1 > S) {
      SetMsg(c, 7, kMinAll, S / At * 100, c.rho_min * 100);
      redistribute(At * c.rho_min, At);
      vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      FaceFlags(vs, 0);
    }
  }
  const float S = sum();
  if (Alast * c.rho_max < S) {
    SetMsg(c, 2, "全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", S / Alast * 100, c.rho_max * 100);
    vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

}  // namespace hcol

PJ_COLUMN_FDC_SG::PJ_COLUMN_FDC_SG() : AllToX(0), AsC_x(0), AsC_y(0) {}
PJ_COLUMN_FDC_SG::~PJ_COLUMN_FDC_SG() = default;
void PJ_COLUMN_FDC_SG::Dan_PianLaYa_FDC(float b_, float h_, float l0_, float M, float N_, float* As, float* AsC) {
  hcol::Dan_PianLaYa_FDC(*this, 96, b_, h_, l0_, M, N_, As, AsC);
}
void PJ_COLUMN_FDC_SG::PianLaYa() { hcol::PianLaYa_FDC(*this, 96, AllToX, AsC_x, AsC_y); }

PJ_COLUMN_FDC_SG2008::PJ_COLUMN_FDC_SG2008() : AllToX(0), AsC_x(0), AsC_y(0) {}
PJ_COLUMN_FDC_SG2008::~PJ_COLUMN_FDC_SG2008() = default;
void PJ_COLUMN_FDC_SG2008::Dan_PianLaYa_FDC(float b_, float h_, float l0_, float M, float N_, float* As,
                                            float* AsC) {
  hcol::Dan_PianLaYa_FDC(*this, 2008, b_, h_, l0_, M, N_, As, AsC);
}
void PJ_COLUMN_FDC_SG2008::PianLaYa() { hcol::PianLaYa_FDC(*this, 2008, AllToX, AsC_x, AsC_y); }
