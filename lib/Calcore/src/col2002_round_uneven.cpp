// The 2002 round section with unevenly distributed bars (retaining piles):
// the tension bars lie on an arc of the tension side, the compressed-zone
// bars are a fixed fraction of them; the smallest tension area is searched.
#include <cmath>

#include "calcore/Column2002Asym.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

float g_fjyN = 0, g_fjyA1fc = 0, g_fjyFy = 0, g_fjyR = 0, g_fjyAs = 0, g_fjyK = 0;

float SinF(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
}  // namespace

void Round_SetData_FJY(float N, float a1fc, float fy, float r, float As, float k) {
  g_fjyN = N;
  g_fjyA1fc = a1fc;
  g_fjyFy = fy;
  g_fjyR = r;
  g_fjyAs = As;
  g_fjyK = k;
}

float Round_ZhouLi_FJY(float alpha) {
  return g_fjyN - g_fjyA1fc * kPi * g_fjyR * g_fjyR * (alpha - SinF(kTwoPi * alpha) / kTwoPi) +
         g_fjyFy * g_fjyAs * (1 - g_fjyK);
}

float Round_Fun_FJY(float As, float alpha, float t, float k, float r, float as, float eta, float ei, float a1fc,
                    float fy) {
  const float s = SinF(kPi * alpha);
  const float Mc = 0.6666667f * a1fc * r * r * r * s * s * s;
  const float half = kPi * alpha / 2;
  const float w = alpha > 1e-5f ? SinF(half) / half : 1.0f;
  const float Ms = (As * SinF(kPi * t) / (kPi * t) + k * As * w) * (r - as) * fy;
  return (Mc + Ms) / (eta * ei);
}

void PJ_COLUMN_FDC_2002::Round_PianLaYa_FJY() {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Ini_CJCX();
  Mx = std::fabs(Mx);
  m_vsWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
  const float r = b, D = 2 * r, h0 = D - as, A = kPi * r * r;
  const float t = m_fLaJinJiaoBi, k = m_fYaLaJinBi;

  // The arc model holds for a compressed section only: a pile in tension
  // designed for a token compression would get too few bars, so it is refused.
  if (N > 1) {
    tell_error(201, "非均匀配筋圆形截面不能按受拉构件计算!");
    SetMsg(2, "非均匀配筋圆形截面受拉, 未计算配筋!\n");
    As_x = m_fAsX1 = 0;
    return;
  }
  float Nd = N > 0 ? N + 1 : N - 1;
  if (Nd > 0) Nd = -1;
  const float n = std::fabs(Nd);
  const float e0 = Mx / n;
  float rhoMin = 0.45f * ft / fy;
  if (rhoMin < 0.002f) rhoMin = 0.002f;
  const float ea = D / 30 > 20 ? D / 30 : 20.0f;
  const float ei = e0 + ea;
  float z1 = 0.5f * fc * A / n;
  if (z1 > 1) z1 = 1;
  const float z2 = l0 / D < 15 ? 1.0f : 1.15f - 0.01f * l0 / D;
  float eta = 1 + (l0 / D) * (l0 / D) * z1 * z2 / (1400 * ei / h0);
  if (l0 / (D / 4) <= 17.5f || m_bZhuang) eta = 1;

  const float a1fc = m_fAlpha1 * fc;
  float As = rhoMin * A;
  for (int i = 0;; ++i) {
    Round_SetData_FJY(n, a1fc, fy, r, As, k);
    const int before = JS_ERROR_CODE;
    JS_ERROR_CODE = 0;
    const float alpha = two_divide_equ(Round_ZhouLi_FJY, 0.0f, 2.0f);
    if (JS_ERROR_CODE != 0) break;
    JS_ERROR_CODE = before;
    const float Nu = Round_Fun_FJY(As, alpha, t, k, r, as, eta, ei, a1fc, fy);
    if (GrowBisectStep(&As, n <= Nu, 0.5f, i)) break;
    if (i + 1 > 1000) {
      tell_error(201, "Can't Find value in Round_PianLaYa!");
      break;
    }
  }
  As_x = As;
  m_fAsX1 = k * As;
  if (rhoMin * A > As_x) {
    SetMsg(3, "拉纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", As / A * 100, rhoMin * 100);
    As_x = rhoMin * A;
    m_vsWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "全部受拉构造配筋", "%d", 1);
  }
}
