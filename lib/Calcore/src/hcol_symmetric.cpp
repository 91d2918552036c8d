// Symmetric eccentric design of a whole hydraulic column section, with the
// minimum ratios referred to effective areas.
#include <algorithm>
#include <cmath>

#include "calcore/ColumnHydro.h"
#include "hcol_internal.h"
#include "col_min_share.h"

namespace hcol {

namespace {

const char kMinAll[] = "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n";

// Spreads the total T over the four faces (x share lambda); no face goes
// below its design or its one-face minimum over area A1.
void Redistribute(PJ_COLUMN_OLD& c, float T, float A1, float lambda) {
  const float lim = A1 * c.rho_min_side;
  // Opposite faces enter with equal weight and equal floor, so only f[0] and f[2] are read back.
  // With b = 400 and h = 600, lambda is 0.4 and the weights are 0.4, 0.4, 0.6, 0.6.
  const float w[4] = {lambda, lambda, 1 - lambda, 1 - lambda};
  const float ax = std::max(c.As_x, lim), ay = std::max(c.As_y, lim);
  float f[4] = {ax, ax, ay, ay};
  colshare::ShareTotal(T, 4, w, f, f);
  c.As_x = f[0];
  c.As_y = f[2];
}

// Only reports: the steel areas stay as designed when T exceeds the maximum ratio of A.
void MaxCheck(PJ_COLUMN_OLD& c, float A, float T) {
  if (A * c.rho_max < T) {
    SetMsg(c, 2, "全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", T / A * 100, c.rho_max * 100);
    c.vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

}  // namespace

// As_x and As_y are areas of one face, so the total counts each twice. The order matters: design,
// then the one-face minimums, then the total minimum, which must see the raised faces, then the
// maximum. An edition other than 2008 takes the 1996 reference areas.
void PianLaYa(PJ_COLUMN_OLD& c, int edition) {
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  const bool e08 = edition == 2008;
  CVarStore& vs = c.vsWan;
  c.Ini_CJCX();
  // The checks below only ever raise these flags, so they are cleared here or an earlier load case
  // would show through.
  vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向压边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoYa_X", "水平向压边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向拉边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZaoLa_X", "水平向拉边构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  vs.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);

  const float b = c.b, h = c.h, l0 = c.l0, N = c.N;
  if (c.type != COLUMN_RECT) {
    // For a section that is not rectangular, b holds the radius, and the two moments combine into
    // one resultant: 30 and 40 give 50.
    const float r = b;
    const float A = kPi * r * r;
    const float M = std::sqrt(c.Mx * c.Mx + c.My * c.My);
    float A0 = 0;
    const bool axial = M == 0;
    if (!axial)
      c.Round_PianLaYa(r, l0, M, N, &c.As_all);
    else
      c.Dan_ZhouLaYa(r, h, l0, N, &A0);
    // A0 stays 0 on the eccentric path, where this only keeps the area from going negative.
    c.As_all = std::max(c.As_all, A0);
    const float rho = axial ? c.rho_min_axial : c.rho_min;
    if (c.As_all < A * rho + 0.01f) {
      SetMsg(c, 3, kMinAll, c.As_all / A * 100, rho * 100);
      c.As_all = A * rho;
      vs.SetVar("Zhu.Wan.bGouZao_All", axial ? "全部受拉构造配筋" : "全部受压构造配筋", "%d", 1);
    }
    MaxCheck(c, A, c.As_all);
    return;
  }

  const float lambda = b / (b + h);
  const float aMx = std::fabs(c.Mx), aMy = std::fabs(c.My);
  // Moments below 1 count as none: 500 with 0.2 is case 1, and two such small moments leave case
  // 0, axial load.
  int kase = 0;
  if (aMy < 1 && aMx > 1)
    kase = 1;
  else if (aMx < 1 && aMy > 1)
    kase = 2;
  else if (aMx > 1 && aMy > 1)
    kase = 3;

  float Aax = 0;
  switch (kase) {
    case 1:
      c.Dan_PianLaYa(b, h, l0, c.Mx, N, &c.As_x);
      // The sides are swapped against the bending design above, so the axial run covers the
      // direction without moment. Its total is split by lambda: 1000 at lambda 0.4 gives 200 per x
      // face and 300 per y face.
      c.Dan_ZhouLaYa(h, b, l0, N, &Aax);
      c.As_x = std::max(c.As_x, Aax * lambda / 2);
      c.As_y = std::max(0.0f, Aax * (1 - lambda) / 2);
      break;
    case 2:
      c.Dan_PianLaYa(h, b, l0, c.My, N, &c.As_y);
      c.Dan_ZhouLaYa(b, h, l0, N, &Aax);
      c.As_x = std::max(0.0f, Aax * lambda / 2);
      c.As_y = std::max(c.As_y, Aax * (1 - lambda) / 2);
      break;
    case 3:
      c.Dan_PianLaYa(b, h, l0, c.Mx, N, &c.As_x);
      c.Dan_PianLaYa(h, b, l0, c.My, N, &c.As_y);
      break;
    default: {
      float A1 = 0, A2 = 0;
      c.Dan_ZhouLaYa(h, b, l0, N, &A1);
      c.Dan_ZhouLaYa(b, h, l0, N, &A2);
      Aax = std::max({0.0f, A1, A2});
      c.As_x = Aax * lambda / 2;
      c.As_y = Aax * (1 - lambda) / 2;
      break;
    }
  }

  const float rs = c.rho_min_side;
  float T, Alast;
  if (kase == 0) {
    // Axial load refers its ratios to the gross section, the other cases to effective areas.
    Alast = b * h;
    T = 2 * c.As_x + 2 * c.As_y;
    if (Alast * c.rho_min_axial > T) {
      SetMsg(c, 5, kMinAll, T / Alast * 100, c.rho_min_axial * 100);
      T = Alast * c.rho_min_axial;
      Redistribute(c, T, Alast, lambda);
      vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    }
  } else {
    const float h0 = h - c.as, b0 = b - c.as;
    float Ax, Ay, At;
    // With b = 400, h = 600 and as = 40, case 1 gives 400 * 560 = 224000 for all three areas; in
    // the 1996 branch the y faces, which carry no moment, take the full 240000.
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
    if (Ax * rs > c.As_x) {
      SetMsg(c, 3, "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", c.As_x / Ax * 100, rs * 100);
      c.As_x = Ax * rs;
      // Opposite faces carry the same bars, so the compression and tension flags rise together. A
      // shortage in As_x raises the _Y flags, and one in As_y the _X flags.
      vs.SetVar("Zhu.Wan.bGouZaoYa_Y", "竖向构造配筋", "%d", 1);
      vs.SetVar("Zhu.Wan.bGouZaoLa_Y", "竖向构造配筋", "%d", 1);
    }
    if (Ay * rs > c.As_y) {
      SetMsg(c, 4, "y向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", c.As_y / Ay * 100, rs * 100);
      c.As_y = Ay * rs;
      vs.SetVar("Zhu.Wan.bGouZaoYa_X", "水平向构造配筋", "%d", 1);
      vs.SetVar("Zhu.Wan.bGouZaoLa_X", "水平向构造配筋", "%d", 1);
    }
    T = 2 * c.As_x + 2 * c.As_y;
    // The maximum check must use the same reference area as the minimum total.
    Alast = At;
    if (At * c.rho_min > T) {
      SetMsg(c, 5, kMinAll, T / At * 100, c.rho_min * 100);
      T = At * c.rho_min;
      Redistribute(c, T, At, lambda);
      vs.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
    }
  }
  MaxCheck(c, Alast, T);
}

}  // namespace hcol

void PJ_COLUMN_SG::PianLaYa() { hcol::PianLaYa(*this, 96); }
void PJ_COLUMN_SG2008::PianLaYa() { hcol::PianLaYa(*this, 2008); }
