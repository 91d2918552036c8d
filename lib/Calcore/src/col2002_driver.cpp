// The 2002 eccentric and shear drivers: pick the worker of each direction
// and section kind (through the virtual slots, so derived sections plug in
// their own), combine the directions and apply the minimum and maximum
// ratios.
#include <algorithm>
#include <cmath>
#include <string>

#include "calcore/Column2002.h"
#include "calcore/VarStoreEx.h"
#include "col_min_share.h"

namespace {
constexpr float kPi = 3.1415927f;
const char* const kT = "InsertText";

void Heading(int major, const char* fmt) {
  G_vsNewJss.AddVar("LAYA", kT, fmt, major, G_nJssSection);
  ++G_nJssSection;
}

// After a whole-section minimum is shared by side length, one face may fall
// below its one-side minimum: it takes that minimum from the other face of
// its half. A member in tension then checks the other face against the same
// minimum.
void ReCheckOneSide(int tens, const char* side, const char* other, float As, float A, float r1, float* self,
                    float* rest) {
  const float m = r1 * A;
  if (!(m > *self)) return;
  const std::string s(side), o(other);
  if (tens) {
    G_vsNewJss.AddVar("LAYA", kT,
                      ("　  验算一边最小配筋: A`s" + s + "~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s" + s +
                       "~=%.0fmm^2~")
                          .c_str(),
                      *self, r1, A, m, m);
    *self = m;
    *rest = As / 2 - *self;
    if (m > *rest) {
      G_vsNewJss.AddVar("LAYA", kT,
                        ("　  此时: A`s" + o + "~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s" + o + "~=%.0fmm^2~")
                            .c_str(),
                        *rest, r1, A, m, m);
      *rest = m;
    } else {
      G_vsNewJss.AddVar("LAYA", kT, ("　  此时: A`s" + o + "~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~").c_str(), *rest,
                        r1, A, m);
    }
    return;
  }
  G_vsNewJss.AddVar("LAYA", kT,
                    ("　  验算一边最小配筋: A`s" + s + "~=%.0fmm^2~ < ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s" + s +
                     "~=%.0fmm^2~, 此时A`s" + o + "~=%.0fmm^2~")
                        .c_str(),
                    *self, r1, A, m, m, As / 2 - m);
  *self = m;
  *rest = As / 2 - *self;
}
}  // namespace

void PJ_COLUMN_2002::PianLaYa() { PianLaYa_Drive(2, m_fRouMinAll3, m_fRouMinLaN, 0); }

void PJ_COLUMN_2002::PianLaYa_Drive(int major, float rhoAll3, float rhoLaN, int ed2010) {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
  this->vsWan.SetVar("Zhu.Wan.bGouZaoYa_X", "受压构件水平向压边构造配筋", "%d", 0);
  this->vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
  this->vsWan.SetVar("Zhu.Wan.bGouZaoLa_X", "受拉构件水平向拉边构造配筋", "%d", 0);
  this->vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
  this->vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
  const int tens = N > 0;
  float A, AsTot;

  if (type != COLUMN_RECT) {
    A = kPi * b * b;
    const float M = std::sqrt(Mx * Mx + My * My);
    if (M != 0) {
      Heading(major, tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算");
      Round_PianLaYa(b, l0, M, N, &As_all);
    } else {
      Heading(major, tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
      float a0 = 0;
      Dan_ZhouLaYa(b, h, l0, N, &a0);
      As_all = std::max(As_all, a0);
    }
    // 2010 counts a zero force as compression here.
    const int roundTens = ed2010 ? N > 0 : N >= 0;
    const float rho = roundTens ? rho_min : rhoAll3;
    if (rho * A > As_all - 1) {
      SetMsg(3, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", As_all / A * 100, rho * 100);
      G_vsNewJss.AddVar("LAYA", kT, "　  A`s~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~", As_all, rho, A,
                        rho * A, rho * A);
      As_all = rho * A;
      this->vsWan.SetVar("Zhu.Wan.bGouZao_All", roundTens ? "全部受拉构造配筋" : "全部受压构造配筋", "%d", 1);
    } else {
      G_vsNewJss.AddVar("LAYA", kT, "　  A`s~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", As_all, rho, A, rho * A);
    }
    AsTot = As_all;
  } else {
    A = b * h;
    const float beta = b / (b + h);
    const int hasX = std::fabs(Mx) > 1, hasY = std::fabs(My) > 1;
    float Asx = 0, Asy = 0;
    auto shareLines = [&](float ex, float ey, float wx, float wy) {
      G_vsNewJss.AddVar("LAYA", kT, "　  偏压计算配筋: x方向A`sx~=%.0fmm^2~", ex);
      G_vsNewJss.AddVar("LAYA", kT, ed2010 ? "　              : y方向A`sy~=%.0fmm^2~" : "　             : y方向A`sy~=%.0fmm^2~", ey);
      G_vsNewJss.AddVar("LAYA", kT, "　  轴压计算配筋: x方向A`sx~=%.0fmm^2~", wx);
      G_vsNewJss.AddVar("LAYA", kT, ed2010 ? "　              : y方向A`sy~=%.0fmm^2~" : "　             : y方向A`sy~=%.0fmm^2~", wy);
      G_vsNewJss.AddVar("LAYA", kT, "　  计算配筋结果: x方向A`sx~=%.0fmm^2~", Asx);
      G_vsNewJss.AddVar("LAYA", kT, ed2010 ? "　                y方向A`sy~=%.0fmm^2~" : "　               y方向A`sy~=%.0fmm^2~", Asy);
    };
    if (hasX && !hasY) {
      float e = 0, As0 = 0;
      Heading(major, tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算");
      Dan_PianLaYa(b, h, l0, Mx, N, &e);
      Heading(major, tens ? "%d.%d 轴拉验算" : "%d.%d 轴压验算");
      Dan_ZhouLaYa(h, b, l0, N, &As0);
      const float wx = As0 * beta / 2, wy = As0 * (1 - beta) / 2;
      Asx = std::max(e, wx);
      Asy = wy;
      shareLines(e, 0, wx, wy);
    } else if (hasY && !hasX) {
      float e = 0, As0 = 0;
      Heading(major, tens ? "%d.%d 偏拉计算" : "%d.%d 偏压计算");
      Dan_PianLaYa(h, b, l0, My, N, &e);
      Heading(major, tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
      Dan_ZhouLaYa(b, h, l0, N, &As0);
      const float wx = As0 * beta / 2, wy = As0 * (1 - beta) / 2;
      Asx = wx;
      Asy = std::max(e, wy);
      shareLines(0, e, wx, wy);
    } else if (hasX && hasY) {
      Heading(major, "%d.%d h方向偏压计算");
      Dan_PianLaYa(b, h, l0, Mx, N, &Asx);
      Heading(major, "%d.%d b方向偏压计算");
      Dan_PianLaYa(h, b, l0, My, N, &Asy);
    } else {
      float As1 = 0, As2 = 0;
      Heading(major, tens ? "%d.%d 轴拉计算" : "%d.%d 轴压计算");
      Dan_ZhouLaYa(h, b, l0, N, &As1);
      const int rec = G_vsNewJss.IsNewJSS();
      G_vsNewJss.Disable();
      Dan_ZhouLaYa(b, h, l0, N, &As2);
      G_vsNewJss.NewJSS(rec);
      const float As0 = std::max(As1 > 0 ? As1 : 0.0f, As2);
      Asx = As0 * beta / 2;
      Asy = As0 * (1 - beta) / 2;
    }
    G_vsNewJss.AddVar("LAYA", kT, "　  ");
    G_vsNewJss.AddVar("LAYA", kT, "　  最终配筋面积: ");

    const float r1 = tens ? rhoLaN : rho_min_side;
    const char* capX = tens ? "受拉构件竖向构造配筋" : "受压构件竖向构造配筋";
    const char* capY = tens ? "受拉构件水平向构造配筋" : "受压构件水平向构造配筋";
    if (r1 * A > Asx) {
      SetMsg(3, "x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", Asx / A * 100, r1 * 100);
      G_vsNewJss.AddVar("LAYA", kT, "　  x方向单边: A`sx~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sx~=%.0fmm^2~", Asx,
                        r1, A, r1 * A, r1 * A);
      Asx = r1 * A;
      this->vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", capX, "%d", 1);
      this->vsWan.SetVar("Zhu.Wan.bGouZaoYa_Y", capX, "%d", 1);
    } else {
      G_vsNewJss.AddVar("LAYA", kT, "　  x方向单边: A`sx~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asx, r1, A, r1 * A);
    }
    if (r1 * A > Asy) {
      SetMsg(4, "y向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", Asy / A * 100, r1 * 100);
      G_vsNewJss.AddVar("LAYA", kT, "　  y方向单边: A`sy~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`sy~=%.0fmm^2~", Asy,
                        r1, A, r1 * A, r1 * A);
      Asy = r1 * A;
      this->vsWan.SetVar("Zhu.Wan.bGouZaoLa_X", capY, "%d", 1);
      this->vsWan.SetVar("Zhu.Wan.bGouZaoYa_X", capY, "%d", 1);
    } else {
      G_vsNewJss.AddVar("LAYA", kT, "　  y方向单边: A`sy~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", Asy, r1, A, r1 * A);
    }
    if (!tens || iSeisGrade != 0) {
      float As = 2 * Asx + 2 * Asy;
      const float rho = tens ? rho_min : rhoAll3;
      if (rho * A + 0.01f > As) {
        SetMsg(5, "全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", As / A * 100, rho * 100);
        G_vsNewJss.AddVar("LAYA", kT,
                          "　  全截面: A`s~=2×A`sx~+2×A`sy~=%.0fmm^2~ ≤ ρ`min~×A=%.4f×%.0f=%.0fmm^2~, 取A`s~=%.0fmm^2~",
                          As, rho, A, rho * A, rho * A);
        As = rho * A;
        const float minSide = r1 * A;
        const float bx = As * beta / 2, by = As * (1 - beta) / 2;
        // A face whose bending needs more than its share by side length
        // keeps that area; a plain share would take bars from the tension
        // face. Faces held only by the one-side minimum are re-checked
        // after the share.
        if ((Asx > minSide && bx < Asx) || (Asy > minSide && by < Asy)) {
          const float w[4] = {b, b, h, h};
          float f[4] = {Asx, Asx, Asy, Asy};
          colshare::ShareTotal(As, 4, w, f, f);
          Asx = f[0];
          Asy = f[2];
          G_vsNewJss.AddVar("LAYA", kT, "　  将纵筋按边长分配可得: A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~", Asx, Asy);
          G_vsNewJss.AddVar("LAYA", kT, "%s", colshare::kKeptLine);
        } else {
          Asx = bx;
          Asy = by;
          G_vsNewJss.AddVar("LAYA", kT, "　  将纵筋按边长分配可得: A`sx~=%.0fmm^2~, A`sy~=%.0fmm^2~", Asx, Asy);
          ReCheckOneSide(tens, "x", "y", As, A, r1, &Asx, &Asy);
          ReCheckOneSide(tens, "y", "x", As, A, r1, &Asy, &Asx);
        }
        this->vsWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
      } else {
        G_vsNewJss.AddVar("LAYA", kT, "　  全截面: A`s~=2×A`sx~+2×A`sy~=%.0fmm^2~ > ρ`min~×A=%.4f×%.0f=%.0fmm^2~", As, rho,
                          A, rho * A);
      }
    }
    As_x = Asx;
    As_y = Asy;
    AsTot = 2 * Asx + 2 * Asy;
  }

  if (rho_max * A < AsTot) {
    SetMsg(2, "全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", AsTot / A * 100, rho_max * 100);
    G_vsNewJss.AddVar("LAYA", kT, "　  A`s~=%.0fmm^2~ > ρ`max~×A=%.2f×%.2f=%.0fmm^2~, \x01" "06超筋!", AsTot, rho_max, A,
                      rho_max * A);
    this->vsWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
  }
}

void PJ_COLUMN_2002::LaYaJian_x() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  if (type == COLUMN_RECT) {
    Dan_LaYaJian(h, b, l0, Vx, N, &Asv_x, "X向");
    return;
  }
  float bb, hh;
  if (m_bAnZhuJian && N > 0) {
    bb = hh = std::sqrt(2.0f) * b;
    G_vsNewJss.AddVar("JIAN", kT, "　  圆形截面按照内接方柱计算: b=h=%.3f×%.0f=%.0fmm", 1.414, b, bb);
  } else {
    bb = 1.76f * b;
    hh = 1.6f * b + as;
    G_vsNewJss.AddVar("JIAN", kT,
                      "　  根据《混凝土规范》7.5.15条, 圆形截面按照等效惯性矩方柱计算: b=1.76×r=%.2f×%.0f=%.0fmm, h`0~=1.6×r=%.2f×%.0f=%.0fmm",
                      1.76, b, bb, 1.6, b, hh - as);
  }
  Dan_LaYaJian(bb, hh, l0, std::sqrt(Vx * Vx + Vy * Vy), N, &Asv_x, "全截面");
}

void PJ_COLUMN_2002::LaYaJian_y() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  if (type == COLUMN_RECT) {
    Dan_LaYaJian(b, h, l0, Vy, N, &Asv_y, "Y向");
    return;
  }
  float bb, hh;
  if (m_bAnZhuJian && N > 0) {
    bb = hh = std::sqrt(2.0f) * b;
  } else {
    bb = 1.76f * b;
    hh = 1.6f * b + as;
  }
  Dan_LaYaJian(bb, hh, l0, std::sqrt(Vx * Vx + Vy * Vy), N, &Asv_y, "全截面");
}
