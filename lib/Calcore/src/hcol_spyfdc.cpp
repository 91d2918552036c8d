// Hydraulic rectangular columns in biaxial compression with unequal bars.
#include <algorithm>
#include <cmath>

#include "calcore/ColumnHydro.h"
#include "drawkit3d/messages.h"
#include "axial_capacity.h"
#include "hcol_internal.h"
#include "col_min_share.h"

namespace {

const char kRefused[] = "矩形截面非对称配筋双偏拉计算 错 !";

struct Faces {
  float x, xc, y, yc;
  float Sum() const { return x + xc + y + yc; }
};

// corner: area of one corner bar (2008 objects), else null. The corner bars are
// shared by an x face and a y face, so they come off the total steel whether
// or not the capacities count the other direction's bars; cornerBars says
// whether they do (side bars net of the corner bars).
// Returns 0 when the design is refused (biaxial tension).
int DesignSpyFdc(PJ_COLUMN_OLD& c, bool e08, float* corner, int* cornerDia, bool cornerBars, float& AsC_x,
                 float& AsC_y) {
  c.Ini_CJCX();
  c.As_all = c.As_x = c.As_y = AsC_x = AsC_y = 0;
  const float b = c.b, h = c.h, l0 = c.l0, N = c.N, Mx = c.Mx, My = c.My;
  const float A = b * h;
  const float rs = c.rho_min_side;
  const float minX = rs * b * (h - c.as), minY = rs * (b - c.as) * h;
  int ok = 1;
  if (N > 0) {
    tell_error(100, kRefused);
    ok = 0;
  } else {
    const bool withSides = !e08 || cornerBars;
    auto net = [&](float a) { return cornerBars ? std::max(a - *corner, 1.0f) : a; };
    auto recip = [](float Nux, float Nuy, float Nu0) {
      Nux = std::max(Nux, 0.00001f);
      Nuy = std::max(Nuy, 0.00001f);
      Nu0 = std::max(Nu0, 0.00001f);
      return 1 / (1 / Nux + 1 / Nuy - 1 / Nu0);
    };

    // Symmetric phase.
    float Sx = 0, Sy = 0;
    c.Dan_PianLaYa(b, h, l0, Mx, N, &Sx);
    c.Dan_PianLaYa(h, b, l0, My, N, &Sy);
    Sx = std::max(Sx, minX);
    Sy = std::max(Sy, minY);
    bool done = false;
    for (int it = 0; it < 1000 && !done; ++it) {
      float Nux = 0, Nuy = 0;
      const float aox = withSides ? net(Sy) : 0.0f, aoy = withSides ? net(Sx) : 0.0f;
      hcol::Dan_PianYa_Nu(c, b, h, l0, Mx, N, &Nux, net(Sx), aox);
      hcol::Dan_PianYa_Nu(c, h, b, l0, My, N, &Nuy, net(Sy), aoy);
      if (corner && Sx + Sy < 4 * *corner) {
        *corner = (Sx + Sy) / 4;
        *cornerDia = static_cast<int>(std::sqrt(4 * *corner / hcol::kPi));
      }
      const float W = Sx + Sy - (corner ? 2 * *corner : 0.0f);
      // The same axial capacity as the symmetric biaxial column: this phase
      // is that design, and its result may be the one returned.
      const float Nu0 = ReciprocalAxialCapacity(A, 2 * W, c.fc, c.fy);
      if (std::fabs(N) - 1 < recip(Nux, Nuy, Nu0)) {
        done = true;
      } else {
        Sx *= 1.01f;
        Sy *= 1.01f;
      }
    }
    if (!done) tell_error(0, "矩形双偏压计算异常(方程无解) !");

    // Asymmetric phase.
    Faces f{};
    hcol::Dan_PianLaYa_FDC(c, e08 ? 2008 : 96, b, h, l0, Mx, N, &f.x, &f.xc);
    hcol::Dan_PianLaYa_FDC(c, e08 ? 2008 : 96, h, b, l0, My, N, &f.y, &f.yc);
    f.x = std::max(f.x, minX);
    f.xc = std::max(f.xc, minX);
    f.y = std::max(f.y, minY);
    f.yc = std::max(f.yc, minY);
    const bool side = withSides;
    auto nux = [&](const Faces& g) {
      float v = 0;
      hcol::Dan_PianYa_Nu_FDC(c, b, h, l0, Mx, N, &v, net(g.x), net(g.xc), side ? net(g.y) : 0.0f,
                              side ? net(g.yc) : 0.0f);
      return v;
    };
    auto nuy = [&](const Faces& g) {
      float v = 0;
      hcol::Dan_PianYa_Nu_FDC(c, h, b, l0, My, N, &v, net(g.y), net(g.yc), side ? net(g.x) : 0.0f,
                              side ? net(g.xc) : 0.0f);
      return v;
    };
    done = false;
    for (int it = 0; it < 1000; ++it) {
      const float Nux = nux(f), Nuy = nuy(f);
      const float S = f.Sum() - (corner ? 4 * *corner : 0.0f);
      const float Nu0 = ReciprocalAxialCapacity(A, S, c.fc, c.fy);
      if (std::fabs(N) - 1 < recip(Nux, Nuy, Nu0)) {
        done = true;
        break;
      }
      Faces t = f;
      t.x *= 1.01f;
      const float gx1 = nux(t) / Nux;
      t = f;
      t.xc *= 1.01f;
      const float gx2 = nux(t) / Nux;
      t = f;
      t.y *= 1.01f;
      const float gy1 = nuy(t) / Nuy;
      t = f;
      t.yc *= 1.01f;
      const float gy2 = nuy(t) / Nuy;
      Faces cx = f, cy = f;
      if (gx1 > gx2 + 0.00001f) {
        cx.x *= 1.01f;
      } else if (gx2 > gx1 + 0.00001f) {
        cx.xc *= 1.01f;
      } else {
        cx.x *= 1.01f;
        cx.xc *= 1.01f;
      }
      if (gy1 > gy2 + 0.00001f) {
        cy.y *= 1.01f;
      } else if (gy2 > gy1 + 0.00001f) {
        cy.yc *= 1.01f;
      } else {
        cy.y *= 1.01f;
        cy.yc *= 1.01f;
      }
      const float rx = nux(cx) / Nux, ry = nuy(cy) / Nuy;
      const float sx = f.x + f.xc, sy = f.y + f.yc;
      const bool xOnly = rx > ry + 0.00001f && (!e08 || sx < 3 * sy);
      const bool yOnly = ry > rx + 0.00001f && (!e08 || sy < 3 * sx);
      if (xOnly) {
        f.x = cx.x;
        f.xc = cx.xc;
      } else if (yOnly) {
        f.y = cy.y;
        f.yc = cy.yc;
      } else {
        f.x = cx.x;
        f.xc = cx.xc;
        f.y = cy.y;
        f.yc = cy.yc;
      }
    }
    if (!done) tell_error(0, "矩形双偏压计算异常(方程无解) !");

    c.As_x = f.x;
    AsC_x = f.xc;
    c.As_y = f.y;
    AsC_y = f.yc;
    c.As_all = f.Sum() - (corner ? 4 * *corner : 0.0f);
    if (2 * Sx + 2 * Sy <= c.As_all) {
      c.As_x = AsC_x = Sx;
      c.As_y = AsC_y = Sy;
      c.As_all = 2 * Sx + 2 * Sy;
    }
  }
  c.As_x = std::max(c.As_x, 0.0f);
  c.As_y = std::max(c.As_y, 0.0f);
  AsC_x = std::max(AsC_x, 0.0f);
  AsC_y = std::max(AsC_y, 0.0f);
  CVarStore& vs = c.vsWan;
  vs.SetVar("Zhu.Wan.LaYaType", "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压", "%s", N >= 0 ? "双偏拉" : "双偏压");
  vs.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "%s", N >= 0 ? "双向偏心受拉" : "双向偏心受压");
  return ok;
}

// The totals count all four faces (a compressed face must not escape them)
// net of the shared corner bars, as the design's As_all does. A refused 1996
// tension design gets a limit flag and no areas, instead of minimum bars that
// would pass for a design. The flag is the bending one (2): callers read flag 1
// as a shear section too small.
void LimitsSpyFdc(PJ_COLUMN_OLD& c, bool e08, int designed, float corner, float& AsC_x, float& AsC_y) {
  CVarStore& vs = c.vsWan;
  const float b = c.b, h = c.h;
  const float rs = c.rho_min_side;
  // 2008 refers every ratio to b*(h - as); 1996 the faces to their own
  // effective areas and the total to (h - as)*(b - as).
  const float Ax = b * (h - c.as);
  const float Ay = e08 ? b * (h - c.as) : h * (b - c.as);
  const float At = e08 ? b * (h - c.as) : (h - c.as) * (b - c.as);
  const float deduct = 4 * corner;
  if (!designed) {
    if (!e08) {
      hcol::SetMsg(c, 2, "%s\n", kRefused);
      return;
    }
    tell_error(100, kRefused);
  } else {
    const float rt = e08 ? c.rho_min_t : rs;
    const char* tx = "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n";
    const char* ty = "y向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n";
    if (c.As_x < rt * Ax + 1) {
      hcol::SetMsg(c, 3, tx, c.As_x / Ax * 100, rt * 100);
      c.As_x = rt * Ax;
      vs.SetVar("Zhu.Wan.bGouZaoLa_Y", e08 ? "受压构件竖向拉边构造配筋" : "竖向拉边构造配筋", "%d", 1);
    }
    if (c.As_y < rt * Ay + 1) {
      hcol::SetMsg(c, 4, ty, c.As_y / Ay * 100, rt * 100);
      c.As_y = rt * Ay;
      vs.SetVar("Zhu.Wan.bGouZaoLa_X", e08 ? "受压构件水平向拉边构造配筋" : "水平向拉边构造配筋", "%d", 1);
    }
    // The 1996 design already floors the compressed faces at their minimum.
    if (e08 && AsC_x < rs * Ax + 1) {
      hcol::SetMsg(c, 3, tx, AsC_x / Ax * 100, rs * 100);
      AsC_x = rs * Ax;
      vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 1);
    }
    if (e08 && AsC_y < rs * Ay + 1) {
      hcol::SetMsg(c, 4, ty, AsC_y / Ay * 100, rs * 100);
      AsC_y = rs * Ay;
      vs.SetVar("Zhu.Wan.bGouZaoYa_X", "受压构件水平向压边构造配筋", "%d", 1);
    }
    const float S = c.As_x + AsC_x + c.As_y + AsC_y - deduct;
    if (S < c.rho_min * At + 1) {
      hcol::SetMsg(c, 5, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", S / At * 100, c.rho_min * 100);
      // No face goes below its design or its one-side minimum; the corner
      // bars count once in the total.
      const float Tm = c.rho_min * At + deduct;
      const float lam = b / (b + h), lim = rs * At;
      const float w[4] = {lam, lam, 1 - lam, 1 - lam};
      float f[4] = {std::max(c.As_x, lim), std::max(AsC_x, lim), std::max(c.As_y, lim), std::max(AsC_y, lim)};
      colshare::ShareTotal(Tm, 4, w, f, f);
      c.As_x = f[0];
      AsC_x = f[1];
      c.As_y = f[2];
      AsC_y = f[3];
      vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      if (!e08) {
        vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
        vs.SetVar("Zhu.Wan.bGouZaoYa_X", "水平向压边构造配筋", "%d", 0);
        vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
        vs.SetVar("Zhu.Wan.bGouZaoLa_X", "水平向拉边构造配筋", "%d", 0);
      }
    }
  }
  const float S = c.As_x + AsC_x + c.As_y + AsC_y - deduct;
  if (S > c.rho_max * At - 1) {
    hcol::SetMsg(c, 2, "全部纵筋超筋：Us=%.3f%% > Us_max=%.3f%%\n", S / At * 100, c.rho_max * 100);
    vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

void StartSpyFdc(PJ_COLUMN_OLD& c) {
  c.Ini_CJCX();
  CVarStore& vs = c.vsWan;
  vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoYa_X", "水平向压边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoLa_X", "水平向拉边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  if (std::fabs(c.Mx) < 1) c.Mx = 1;
  if (std::fabs(c.My) < 1) c.My = 1;
}

}  // namespace

// ---------------------------------------------------------------- 1996

PJ_COLUMN_SPY_FDC_SG::PJ_COLUMN_SPY_FDC_SG() : AsC_x(0), AsC_y(0) {}
PJ_COLUMN_SPY_FDC_SG::~PJ_COLUMN_SPY_FDC_SG() = default;

void PJ_COLUMN_SPY_FDC_SG::Dan_PianYa_Nu_FDC(float b_, float h_, float l0_, float M, float N_, float* Nu, float As,
                                             float AsC, float Ao1, float Ao2) {
  hcol::Dan_PianYa_Nu_FDC(*this, b_, h_, l0_, M, N_, Nu, As, AsC, Ao1, Ao2);
}

void PJ_COLUMN_SPY_FDC_SG::Dan_PianLaYa_FDC(float b_, float h_, float l0_, float M, float N_, float* As,
                                            float* AsC) {
  hcol::Dan_PianLaYa_FDC(*this, 96, b_, h_, l0_, M, N_, As, AsC);
}

void PJ_COLUMN_SPY_FDC_SG::Shuang_PianLaYa_FDC() { DesignSpyFdc(*this, false, nullptr, nullptr, false, AsC_x, AsC_y); }

void PJ_COLUMN_SPY_FDC_SG::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  StartSpyFdc(*this);
  const int ok = DesignSpyFdc(*this, false, nullptr, nullptr, false, AsC_x, AsC_y);
  LimitsSpyFdc(*this, false, ok, 0, AsC_x, AsC_y);
}

// ---------------------------------------------------------------- 2008

PJ_COLUMN_SPY_FDC_SG2008::PJ_COLUMN_SPY_FDC_SG2008()
    : AsC_x(0), AsC_y(0), iCornerDia(0), AsCorner(0), bCornerBars(0) {}
PJ_COLUMN_SPY_FDC_SG2008::~PJ_COLUMN_SPY_FDC_SG2008() = default;

void PJ_COLUMN_SPY_FDC_SG2008::Dan_PianYa_Nu_FDC(float b_, float h_, float l0_, float M, float N_, float* Nu,
                                                 float As, float AsC, float Ao1, float Ao2) {
  hcol::Dan_PianYa_Nu_FDC(*this, b_, h_, l0_, M, N_, Nu, As, AsC, Ao1, Ao2);
}

void PJ_COLUMN_SPY_FDC_SG2008::Dan_PianLaYa_FDC(float b_, float h_, float l0_, float M, float N_, float* As,
                                                float* AsC) {
  hcol::Dan_PianLaYa_FDC(*this, 2008, b_, h_, l0_, M, N_, As, AsC);
}

void PJ_COLUMN_SPY_FDC_SG2008::Shuang_PianLaYa_FDC() {
  AsCorner = std::max(AsCorner, 0.0f);
  DesignSpyFdc(*this, true, &AsCorner, &iCornerDia, bCornerBars != 0, AsC_x, AsC_y);
}

void PJ_COLUMN_SPY_FDC_SG2008::PianLaYa() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  StartSpyFdc(*this);
  AsCorner = std::max(AsCorner, 0.0f);
  const int ok = DesignSpyFdc(*this, true, &AsCorner, &iCornerDia, bCornerBars != 0, AsC_x, AsC_y);
  LimitsSpyFdc(*this, true, ok, AsCorner, AsC_x, AsC_y);
}
