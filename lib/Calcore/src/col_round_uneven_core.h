// The round section with unevenly distributed bars (retaining piles) that
// the 2002 and 2010 objects share: the tension bars lie on an arc of the
// tension side, the compressed-zone bars are a fixed fraction of them, and
// the smallest tension area is searched. The editions differ in the
// stress-block factor only. Internal.
#pragma once

#include <cmath>

#include "calcore/Column.h"
#include "calcore/Column2002Asym.h"
#include "col_msg_setter.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace colround {

template <class C>
void UnevenBars(C& c, float alpha1, colsetup::MsgSetter<C> setMsg) {
  constexpr float kPi = 3.1415927f;
  if (!(c.l0 > 0)) return;  // load case refused by set_value (no length)
  c.Ini_CJCX();
  c.Mx = std::fabs(c.Mx);
  c.vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
  const float r = c.b, D = 2 * r, h0 = D - c.as, A = kPi * r * r;
  const float t = c.m_fLaJinJiaoBi, k = c.m_fYaLaJinBi;

  // The arc model holds for a compressed section only: a pile in tension
  // designed for a token compression would get too few bars, so it is refused.
  if (c.N > 1) {
    tell_error(201, "非均匀配筋圆形截面不能按受拉构件计算!");
    colsetup::Message(c, setMsg, 2, "非均匀配筋圆形截面受拉, 未计算配筋!\n");
    c.As_x = c.m_fAsX1 = 0;
    return;
  }
  float Nd = c.N > 0 ? c.N + 1 : c.N - 1;
  if (Nd > 0) Nd = -1;
  const float n = std::fabs(Nd);
  const float e0 = c.Mx / n;
  float rhoMin = 0.45f * c.ft / c.fy;
  if (rhoMin < 0.002f) rhoMin = 0.002f;
  const float ea = D / 30 > 20 ? D / 30 : 20.0f;
  const float ei = e0 + ea;
  float z1 = 0.5f * c.fc * A / n;
  if (z1 > 1) z1 = 1;
  const float z2 = c.l0 / D < 15 ? 1.0f : 1.15f - 0.01f * c.l0 / D;
  float eta = 1 + (c.l0 / D) * (c.l0 / D) * z1 * z2 / (1400 * ei / h0);
  if (c.l0 / (D / 4) <= 17.5f || c.m_bZhuang) eta = 1;

  const float a1fc = alpha1 * c.fc;
  float As = rhoMin * A;
  for (int i = 0;; ++i) {
    Round_SetData_FJY(n, a1fc, c.fy, r, As, k);
    float alpha = 0;
    const int carried = Round_Alpha(Round_ZhouLi_FJY, &alpha);
    // No compressed angle carries the force with these bars. With fewer
    // compressed than tension bars more bars only lower the arc model's axial
    // capacity; with more, a growing area first meets the force at an angle
    // past the whole circle compressed, where the model no longer describes
    // the section. Either way the area tried is no design, so none is given.
    if (!carried) {
      tell_error(201, "非均匀配筋圆形截面轴力超过截面承载力!");
      colsetup::Message(c, setMsg, 2, "非均匀配筋圆形截面轴力超过截面承载力, 未计算配筋!\n");
      c.As_x = c.m_fAsX1 = 0;
      return;
    }
    const float Nu = Round_Fun_FJY(As, alpha, t, k, r, c.as, eta, ei, a1fc, c.fy);
    if (GrowBisectStep(&As, n <= Nu, 0.5f, i)) break;
    if (i + 1 > 1000) {
      tell_error(201, "Can't Find value in Round_PianLaYa!");
      break;
    }
  }
  c.As_x = As;
  c.m_fAsX1 = k * As;
  if (rhoMin * A > c.As_x) {
    colsetup::Message(c, setMsg, 3, "拉纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", As / A * 100, rhoMin * 100);
    c.As_x = rhoMin * A;
    c.vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "全部受拉构造配筋", "%d", 1);
  }
}

}  // namespace colround
