// Hydraulic rectangular columns in biaxial bending with equal face bars.
#include <algorithm>
#include <cmath>

#include "calcore/ColumnHydro.h"
#include "drawkit3d/messages.h"
#include "axial_capacity.h"
#include "hcol_internal.h"
#include "col_min_share.h"

namespace hcol {

namespace {

// The structural coefficient is already in the factored forces (set_value),
// so the capacities are not divided by it a second time. sym: equal faces
// (As == AsC); their sums keep the order of the equal-bar formulas, so the
// terms that only unequal faces need do not move the value in the last bit.
void Capacity(PJ_COLUMN_OLD& c, float b, float h, float l0, float M, float N, float* Nu, float As, float AsC,
              float Ao1, float Ao2, bool sym) {
  const float as = c.as, fc = c.fc, fy = c.fy, xib = c.xib;
  const float h0 = h - as;
  const float hw = h - 2 * as;
  const float w = hw / h0;
  const float Aw = w * (Ao1 + Ao2);
  const float W = fy * Aw * hw;
  M = std::fabs(M);
  N = N >= 0 ? N + 1 : N - 1;
  const float e0 = M / std::fabs(N);
  float nu = 0;
  if (N < 0) {
    N = std::fabs(N);
    const float zeta1 = std::min(0.5f * fc * b * h / N, 1.0f);
    const float lh = l0 / h;
    const float zeta2 = lh >= 15 ? 1.15f - 0.01f * lh : 1.0f;
    const float ei = std::max(e0, h0 / 30);
    const float eta = lh <= 8 ? 1.0f : 1 + lh * lh * zeta1 * zeta2 / (1400 * ei / h0);
    const float e = eta * e0 + h / 2 - as;
    const float a = 0.5f * fc * b * h0 * h0 + W / (0.8f * 0.8f * w * w);
    // The large-eccentricity balance counts the far bars at fy, which holds
    // only up to ξb; the case is chosen by the capacity sought, not by the
    // applied force (trial bars that carry more than the load lift the
    // capacity above the balanced force while N stays below it). Unequal
    // faces keep their force difference in the force and, through N·e, in the
    // moment about the far bars.
    const float B = fc * b * h0 * h0 + W / (0.4f * w * w) - fy * Aw * e / (0.4f * w) - fc * b * h0 * e;
    const float cc = (1 - 2 / w) * fy * Aw * e - fy * AsC * (h0 - as) - 0.5f * fy * Aw * hw + W / (w * w) +
                     (fy * AsC - fy * As) * e;
    const float DL = B * B - 4 * a * cc;
    const float xiL = std::max((B + std::sqrt(std::max(DL, 0.0f))) / (2 * a), 0.0f);
    if (xiL <= xib) {
      if (DL < 0) tell_error(0, "计算Nux,Nuy大偏心受压异常(方程无解) 1!");
      const float xi = xiL;
      nu = sym ? xi * fc * b * h0 + ((xi - 0.8f) / (0.4f * w) + 1) * fy * Aw
               : xi * fc * b * h0 + ((xi - 0.8f) / (0.4f * w) + 1) * fy * Aw + fy * AsC - fy * As;
      if (xi * h0 < 2 * as) {
        const float e1 = std::max(eta * e0 - h / 2 + as, 0.00001f);
        nu = std::min(nu, (fy * As * (h0 - as) + fy * Aw * (h / 2 - as)) / e1);
      }
    } else {
      const float k = fy * As * e / (xib - 0.8f);
      const float k8 = sym ? 0.8f * fy * As * e / (xib - 0.8f) : 0.8f * k;
      const float B = fc * b * h0 * h0 + W / (0.4f * w * w) + k - fy * Aw * e / (0.4f * w) - fc * b * h0 * e;
      const float cc = fy * AsC * e + k8 + (1 - 2 / w) * fy * Aw * e - fy * AsC * (h0 - as) -
                       0.5f * fy * Aw * hw + W / (w * w);
      float D = B * B - 4 * a * cc;
      if (D < 0) {
        tell_error(0, "计算Nux,Nuy小偏心受压异常(方程无解) 1!");
        D = 0;
      }
      float xi = std::max((B + std::sqrt(D)) / (2 * a), 0.0f);
      if (xi <= 0.8f) {
        nu = xi * fc * b * h0 + fy * AsC - fy * As * (xi - 0.8f) / (xib - 0.8f) +
             ((xi - 0.8f) / (0.4f * w) + 1) * fy * Aw;
      } else {
        const float a2 = 0.5f * fc * b * h0 * h0;
        const float B2 = fc * b * h0 * (h0 - e) + k;
        const float c2 = fy * AsC * e + k8 + fy * Aw * e - 0.5f * fy * Aw * hw - fy * AsC * (h0 - as);
        float D2 = B2 * B2 - 4 * a2 * c2;
        if (D2 < 0) {
          tell_error(0, "计算Nux,Nuy小偏心受压异常(方程无解) 3!");
          D2 = 0;
        }
        xi = std::max((B2 + std::sqrt(D2)) / (2 * a2), 0.0f);
        if (xi < h / h0)
          nu = xi * fc * b * h0 + fy * AsC - fy * As * (xi - 0.8f) / (xib - 0.8f) + fy * Aw;
        else
          nu = sym ? fc * b * h + 2 * fy * As + fy * Aw : fc * b * h + fy * (AsC + As + Aw);
      }
    }
  }
  *Nu = nu;
}

}  // namespace

void Dan_PianYa_Nu_FDC(PJ_COLUMN_OLD& c, float b, float h, float l0, float M, float N, float* Nu, float As,
                       float AsC, float Ao1, float Ao2) {
  Capacity(c, b, h, l0, M, N, Nu, As, AsC, Ao1, Ao2, false);
}

void Dan_PianYa_Nu(PJ_COLUMN_OLD& c, float b, float h, float l0, float M, float N, float* Nu, float As, float Ao) {
  Capacity(c, b, h, l0, M, N, Nu, As, As, Ao, Ao, true);
}

void Shuang_PianLaYa(PJ_COLUMN_OLD& c, int edition, float* corner, int* cornerDia, bool sidesNet) {
  const bool e08 = edition == 2008;
  CVarStore& vs = c.vsWan;
  c.Ini_CJCX();
  const float b = c.b, h = c.h, l0 = c.l0, N = c.N;
  const float h0 = h - c.as, b0 = b - c.as;
  c.As_all = c.As_x = c.As_y = 0;
  const float rs = c.rho_min_side;
  float Asx = 0, Asy = 0;
  c.Dan_PianLaYa(b, h, l0, c.Mx, N, &Asx);
  Asx = std::max(Asx, rs * b * h0);
  c.Dan_PianLaYa(h, b, l0, c.My, N, &Asy);
  Asy = std::max(Asy, rs * b0 * h);

  if (N >= 0) {
    c.As_x = Asx;
    c.As_y = Asy;
  } else {
    bool ok = false;
    for (int pass = 0; pass < 1000; ++pass) {
      float Nux = 0, Nuy = 0;
      if (!e08) {
        Dan_PianYa_Nu(c, b, h, l0, c.Mx, N, &Nux, Asx, Asy);
        Dan_PianYa_Nu(c, h, b, l0, c.My, N, &Nuy, Asy, Asx);
      } else if (corner && sidesNet) {
        const float dx = std::max(Asx - *corner, 1.0f), dy = std::max(Asy - *corner, 1.0f);
        Dan_PianYa_Nu(c, b, h, l0, c.Mx, N, &Nux, dx, dy);
        Dan_PianYa_Nu(c, h, b, l0, c.My, N, &Nuy, dy, dx);
      } else {
        Dan_PianYa_Nu(c, b, h, l0, c.Mx, N, &Nux, Asx, 0);
        Dan_PianYa_Nu(c, h, b, l0, c.My, N, &Nuy, Asy, 0);
      }
      if (corner && Asx + Asy < 4 * *corner) {
        *corner = (Asx + Asy) / 4;
        *cornerDia = static_cast<int>(std::sqrt(4 * *corner / kPi));
      }
      const float S = Asx + Asy - (corner ? 2 * *corner : 0.0f);
      float Nu0 = ReciprocalAxialCapacity(b * h, 2 * S, c.fc, c.fy);
      Nux = std::max(Nux, 0.00001f);
      Nuy = std::max(Nuy, 0.00001f);
      Nu0 = std::max(Nu0, 0.00001f);
      const float Nu = 1 / (1 / Nux + 1 / Nuy - 1 / Nu0);
      if (std::fabs(N) - 1 < Nu) {
        ok = true;
        break;
      }
      Asx *= 1.01f;
      Asy *= 1.01f;
    }
    if (!ok) tell_error(0, "矩形双偏压计算异常(方程无解) !");
    c.As_x = Asx;
    c.As_y = Asy;
    c.As_all = 2 * Asx + 2 * Asy - (corner ? 4 * *corner : 0.0f);
  }
  c.As_x = std::max(c.As_x, 0.0f);
  c.As_y = std::max(c.As_y, 0.0f);
  vs.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
  vs.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", N >= 0 ? "双偏拉" : "双偏压");
  vs.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "%s", N >= 0 ? "双向偏心受拉" : "双向偏心受压");
}

namespace {

void StartFlags(CVarStore& vs) {
  vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoYa_X", "水平向压边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoLa_X", "水平向拉边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
}

void NudgeForces(PJ_COLUMN_OLD& c) {
  if (std::fabs(c.Mx) < 1) c.Mx = 1;
  if (std::fabs(c.My) < 1) c.My = 1;
  if (std::fabs(c.N) < 1) c.N = 1;
}

// Minimum and maximum rules after the biaxial design; corner is the area
// deducted per corner bar (0 in the 1996 edition).
void Limits(PJ_COLUMN_OLD& c, float corner) {
  CVarStore& vs = c.vsWan;
  const float b = c.b, h = c.h;
  const float h0 = h - c.as, b0 = b - c.as;
  const float rs = c.rho_min_side;
  if (rs * b * h0 + 1 > c.As_x) {
    SetMsg(c, 3, "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", c.As_x / (b * h0) * 100, rs * 100);
    c.As_x = rs * b * h0;
    vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向构造配筋", "%d", 1);
    vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向构造配筋", "%d", 1);
  }
  if (rs * b0 * h + 1 > c.As_y) {
    SetMsg(c, 4, "y向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", c.As_y / (b0 * h) * 100, rs * 100);
    c.As_y = rs * b0 * h;
    vs.SetVar("Zhu.Wan.bGouZaoLa_X", "水平向构造配筋", "%d", 1);
    vs.SetVar("Zhu.Wan.bGouZaoYa_X", "水平向构造配筋", "%d", 1);
  }
  const float At = b0 * h0;
  float T = 2 * c.As_x + 2 * c.As_y - 4 * corner;
  if (At * c.rho_min + 1 > T) {
    SetMsg(c, 5, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", T / At * 100, c.rho_min * 100);
    // No face goes below its design or its one-side minimum; the corner
    // bars count once in the total, so the faces together hold them twice.
    const float Tm = At * c.rho_min + 4 * corner;
    const float lam = b / (b + h), lim = At * rs;
    const float w[4] = {lam, lam, 1 - lam, 1 - lam};
    const float ax = std::max(c.As_x, lim), ay = std::max(c.As_y, lim);
    float f[4] = {ax, ax, ay, ay};
    colshare::ShareTotal(Tm, 4, w, f, f);
    c.As_x = f[0];
    c.As_y = f[2];
    vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
    vs.SetVar("Zhu.Wan.bGouZaoYa_X", "水平向压边构造配筋", "%d", 0);
    vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
    vs.SetVar("Zhu.Wan.bGouZaoLa_X", "水平向拉边构造配筋", "%d", 0);
  }
  T = 2 * c.As_x + 2 * c.As_y - 4 * corner;
  if (At * c.rho_max - 1 < T) {
    SetMsg(c, 2, "全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n", T / At * 100, c.rho_max * 100);
    vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

}  // namespace

}  // namespace hcol

PJ_COLUMN_SPY_SG::PJ_COLUMN_SPY_SG() = default;
PJ_COLUMN_SPY_SG::~PJ_COLUMN_SPY_SG() = default;

void PJ_COLUMN_SPY_SG::Dan_PianYa_Nu(float b_, float h_, float l0_, float M, float N_, float* Nu, float As,
                                     float Ao) {
  hcol::Dan_PianYa_Nu(*this, b_, h_, l0_, M, N_, Nu, As, Ao);
}

void PJ_COLUMN_SPY_SG::Shuang_PianLaYa() { hcol::Shuang_PianLaYa(*this, 96, nullptr, nullptr); }

void PJ_COLUMN_SPY_SG::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  hcol::StartFlags(vsWan);
  hcol::NudgeForces(*this);
  Shuang_PianLaYa();
  hcol::Limits(*this, 0);
}

PJ_COLUMN_SPY_SG2008::PJ_COLUMN_SPY_SG2008() : iCornerDia(0), AsCorner(0), bCornerBars(0) {}
PJ_COLUMN_SPY_SG2008::~PJ_COLUMN_SPY_SG2008() = default;

void PJ_COLUMN_SPY_SG2008::Dan_PianYa_Nu(float b_, float h_, float l0_, float M, float N_, float* Nu, float As,
                                         float Ao) {
  hcol::Dan_PianYa_Nu(*this, b_, h_, l0_, M, N_, Nu, As, Ao);
}

// The corner bars count once in the totals whatever the switch; the switch
// decides whether the capacities count side bars (net of the corners).
void PJ_COLUMN_SPY_SG2008::Shuang_PianLaYa() {
  AsCorner = std::max(AsCorner, 0.0f);
  hcol::Shuang_PianLaYa(*this, 2008, &AsCorner, &iCornerDia, bCornerBars != 0);
}

void PJ_COLUMN_SPY_SG2008::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  hcol::StartFlags(vsWan);
  hcol::NudgeForces(*this);
  Shuang_PianLaYa();
  hcol::Limits(*this, AsCorner);
}
