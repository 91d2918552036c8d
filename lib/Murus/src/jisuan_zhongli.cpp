// Gravity wall, case by case. Every check works on its own copy of the model,
// so that no check sees what another changed, and the caller's model only
// takes back the case's combination records.
#include "murus/jisuan_zhongli.h"
#include "murus/wall_jichu.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "murus/jisuan_qiangti.h"
#include "murus/materials.h"
#include "murus/slope_sections.h"
#include "murus/tuyali.h"
#include "murus/wall_output.h"
#include "murus/walls.h"
#include "gravity_body.h"
#include "wall_calc.h"

namespace {

// Railway allowables (MPa) by masonry kind and mortar grade.
constexpr float kShiQiYa[3][5] = {{0.8f, 1.05f, 1.3f, 1.55f, 1.8f},
                                  {1.8f, 1.9f, 2.0f, 2.2f, 2.4f},
                                  {3.1f, 3.25f, 3.4f, 3.55f, 3.7f}};
constexpr float kShiQiJian[5] = {0.09f, 0.125f, 0.16f, 0.195f, 0.23f};
constexpr float kHunNingTu[5][4] = {{2.8f, 0.56f, 0.28f, 0.28f},
                                    {4.6f, 0.71f, 0.36f, 0.36f},
                                    {6.1f, 0.86f, 0.43f, 0.43f},
                                    {7.6f, 0.99f, 0.5f, 0.5f},
                                    {9.0f, 1.1f, 0.55f, 0.55f}};

using namespace murus::calc;
}  // namespace

int CDTQ_JiSuan_ZhongLi::Set_RongXuYingLi(CDTQ_ZhongLi* m) {
  m_fRongXu_Ya = m->m_fRongXu_Ya, m_fRongXu_Jian = m->m_fRongXu_Jian, m_fRongXu_La = m->m_fRongXu_La,
  m_fRongXu_4 = m->m_fRongXu_WanLa;
  // The wall keeps its strength tables' grades, not whether they reduced its strengths: the
  // tables' own rule on the wall's masonry and mortar tells, with cement mortar as they assume.
  if (m->m_nBiaoZhun == BZ_GONGLU) {
    CMtrlPara tables;
    tables.m_pDTQ = m, tables.m_nBiaoMoShi = 0;
    tables.In_Para();
    tables.Get_SheJiCanShu(0);
    m_bShaJiang_M5 = tables.m_bZheJian;
  } else if (m->m_nBiaoZhun == 4) {
    CMtrlBuild tables;
    tables.m_pDTQ = m;
    tables.In_Para();
    tables.Get_SheJiCanShu(0);
    m_bShaJiang_M5 = tables.m_bZheJian;
  }
  if (m->m_nBiaoZhun == BZ_TIELU) {
    // A grade beyond the table (only a direct caller can bring one) takes the weakest, M5.
    const int k = m->m_nQiTiZhongLei, g = m->m_nShaJiang >= 0 && m->m_nShaJiang <= 4 ? m->m_nShaJiang : 0;
    if (k >= 0 && k <= 2) {
      m_fRongXu_Ya = kShiQiYa[k][g] * 1000, m_fRongXu_Jian = m_fRongXu_La = m_fRongXu_4 = kShiQiJian[g] * 1000;
    } else if (k >= 3 && k <= 7) {
      const float* r = kHunNingTu[k - 3];
      m_fRongXu_Ya = r[0] * 1000, m_fRongXu_Jian = r[1] * 1000, m_fRongXu_La = r[2] * 1000, m_fRongXu_4 = r[3] * 1000;
    }
  }
  m_fRongXu_La = m_fRongXu_4;
  return 1;
}

namespace {
// Height of the foundation block under the wall.
float FoundationHeight(const CDTQ_ZhongLi& m) {
  switch (m.m_nJiChuLeiXing) {
    case 1: return m.m_JcHNTDiBan.m_fGenBuGao;
    case 4: return m.m_JcMaoZhuang.m_fGao;
    case 2: {
      float h = 0;
      for (int i = 0; i < std::clamp(m.m_JcTaiJie.m_nJieShu, 1, CDTQJc_TaiJie::kMax); ++i) h += m.m_JcTaiJie.m_fH[i];
      return h;
    }
    default: return 0;
  }
}
// The depth the thrust on the whole wall reaches below the wall's own base: through a slab or a
// cap when the model reckons the earth pressure from the foundation's base.
float ThrustBelowWall(const CDTQ_ZhongLi& m) {
  const int t = m.m_nJiChuLeiXing;
  return m.m_bJiChuDiQiSuan && (t == 1 || t == 4) ? FoundationHeight(m) : 0.0f;
}
}  // namespace

int CDTQ_JiSuan_ZhongLi::Get_JiSuanCanShu(CDTQ_ZhongLi* m, float& A, float& W, float& Xc, float& Yc, float& Aj,
                                     float& Wj, float& Xj, float& Yj, float& X4, float& Y4, float& X6, float& Y6) {
  float x[100], y[100];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 100);
  A = W = Xc = Yc = Aj = Wj = Xj = Yj = X4 = Y4 = X6 = Y6 = 0;
  if (n < 7) return 0;
  A = std::fabs(area_poli(n, x, y));
  centroid_poli(n, x, y, Xc, Yc);
  W = A * m->m_fQiTi_Gama;
  X4 = x[4], Y4 = y[4], X6 = x[6], Y6 = y[6];
  m_fB_BeiDi = x[5] - x[6], m_fX_BeiDi = x[5], m_fY_BeiDi = y[5];
  Murus_JiChuTi f;
  if (Murus_JiChu_Ti(*m, X4 - X6, m->m_fJiDiPoLv, f)) Aj = f.A, Wj = f.W, Xj = f.xj + X6, Yj = f.yj + Y6;
  return 1;
}

namespace {
// A sliding force below 0.00001 in size is taken as that small divisor, so a wall that
// barely pushes on its base gets a large factor; only a force beyond it that points away
// from the fill marks the wall as one that cannot slide.
bool SlidesAway(float T) { return T <= -0.00001f; }
float SlideDivisor(float T) { return std::fabs(T) < 0.00001f ? 0.00001f : T; }

// Pull-out resistance of one anchor of a pile cap: the smaller of the bar's tension and
// the bond of its hole over the effective depth.
float CapAnchor(const CDTQJc_MaoZhuang& z, float& Fs, float& Fh) {
  const float d = (z.m_fGangJinZhiJing - 2) / 1000;  // 2 mm taken off for corrosion
  Fs = kPi * d * d / 4 * z.m_fRongXuLa;
  Fh = kPi * (z.m_fMaoKongZhiJing / 1000) * z.m_fYouXiaoShenDu * z.m_fRongXuJian_KongBi;
  return std::min(Fs, Fh);
}
}  // namespace



int CDTQ_JiSuan_ZhongLi::Get_Force_Shui(CDTQ_ZhongLi* m, float& Xf, float& Yf, float& Xcf, float& Ycf, float& Xb,
                                        float& Yb, float& Xcb, float& Ycb, float& Xd, float& Yd, float& Xcd, float& Ycd,
                                        float& Xt, float& Yt, float& Xct, float& Yct) {
  ShuiLi face = {}, back = {}, base = {}, top = {};
  auto out = [&] {
    Xf = face[kPx], Yf = face[kPy], Xcf = face[kXp], Ycf = face[kYp];
    Xb = back[kPx], Yb = back[kPy], Xcb = back[kXp], Ycb = back[kYp];
    Xd = base[kPx], Yd = base[kPy], Xcd = base[kXp], Ycd = base[kYp];
    Xt = top[kPx], Yt = top[kPy], Xct = top[kXp], Yct = top[kYp];
    return 1;
  };
  float x[101], y[101];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 100);
  if (n < 7) return out();
  x[n] = x[0], y[n] = y[0];
  // Heads from the one datum, the wall top.
  const float lf = murus::ShuiWei_Wai(*m), lb = murus::ShuiWei_Nei(*m), b = m->m_fB_Ding;
  const bool quake = m->IsDiZhen() && m_bDiZhen && m->m_nLieDu > 0;
  // Toe up the face to its top: the outline runs with the wall on its right, so the water pushes into it.
  Get_PxPyXpYp(n - 5, x + 6, y + 6, lf, 1, face[kPx], face[kPy], face[kXp], face[kYp]);
  if (quake) face[kPx] *= m->m_fDongShui_Mian;
  Tidy(face);

  float X[8], Y[8];
  int k = 0;
  auto add = [&](float px, float py) { X[k] = px, Y[k] = py, ++k; };
  const float d = m->m_fPoQiShenDu;
  if (m->m_bPoQiQiangBei) {
    add(x[1], y[1]);
    add(b + m->Get_X0Po(d), -d);
  } else {
    float xi, yi;
    // Fill over part of the top: the water behind also presses on the back's extension up to the fill surface.
    if (m->m_fPoQiShiJuLi > 0 && GetJiaoDian_LineSection_PoMianXian(m, 0, 0, -std::atan(m->m_fBeiPo), xi, yi))
      add(xi + b, yi);
    add(x[1], y[1]);
  }
  for (int i = 2; i <= 4; ++i) add(x[i], y[i]);
  Get_PxPyXpYp(k, X, Y, lb, 1, back[kPx], back[kPy], back[kXp], back[kYp]);
  if (m->m_bPoQiQiangBei && d > 0 && lf > 0) {
    // The back above the start of the fill stands in the water from the face side too.
    ShuiLi s = {};
    Get_PxPyXpYp(2, X, Y, lf, 1, s[kPx], s[kPy], s[kXp], s[kYp]);
    const float Px = back[kPx] + s[kPx], Py = back[kPy] + s[kPy];
    back[kYp] = (back[kPx] * back[kYp] + s[kPx] * s[kYp]) / Safe(Px);
    back[kXp] = (back[kPy] * back[kXp] + s[kPy] * s[kXp]) / Safe(Py);
    back[kPx] = Px, back[kPy] = Py;
  }
  if (quake) back[kPx] *= m->m_fDongShui_Bei;
  Tidy(back);

  // Under the base from the heel to the toe, the head varying between the two levels;
  // under a slab round its outline from the heel end to its top in front of the toe.
  float xs[kMurus_JiChu_MaxJiaoDian + 1], ys[kMurus_JiChu_MaxJiaoDian + 1];
  if (const int c = Murus_JiChu_JiaoDian(*m, x[4] - x[6], m->m_fJiDiPoLv, xs, ys); c >= 4) {
    for (int i = 0; i < c; ++i) xs[i] += x[6], ys[i] += y[6];
    xs[c] = xs[0], ys[c] = ys[0];
    Get_PxPyXpYp_JiChu(c, xs + 1, ys + 1, 2, lf, lb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  } else {
    float BX[2] = {x[4], x[6]}, BY[2] = {y[4], y[6]};
    Get_PxPyXpYp_JiChu(2, BX, BY, 0, lf, lb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  }
  Tidy(base);

  // Water standing on the top: from the face side in front of the fill, from the back side under it.
  float Y1 = 0, x1 = 0, Y2 = 0, x2 = 0;
  if (lf > 0) {
    const float w1 = std::max(0.0f, b - m->m_fPoQiShiJuLi);
    Y1 = -lf * w1 * 10, x1 = w1 / 2;
  }
  if (lb > 0) {
    const float w2 = m->m_bPoQiQiangBei ? 0 : std::min(m->m_fPoQiShiJuLi, b);
    Y2 = -lb * w2 * 10, x2 = b - w2 / 2;
  }
  top[kPy] = Y1 + Y2;
  top[kXp] = (Y1 * x1 + Y2 * x2) / Safe(top[kPy]);
  Tidy(top);
  return out();
}

namespace {
// Area and first moments of soil pieces added and taken away.
struct Soil {
  float A = 0, Sx = 0, Sy = 0, Aw = 0, Swx = 0, Swy = 0;
  void Add(float sign, float a, float x, float y, float aw, float xw, float yw) {
    A += sign * a, Sx += sign * a * x, Sy += sign * a * y;
    Aw += sign * aw, Swx += sign * aw * xw, Swy += sign * aw * yw;
  }
};

// The part of a triangle under the water level hw: the triangle less (or only) its part similar to
// it from its corner (cx, cy) on the far side of the level, the other two corners at level yb.
void Submerged(float hw, float cx, float cy, float yb, float a, float tx, float ty, bool cornerAbove, float& aw,
               float& xw, float& yw) {
  aw = xw = yw = 0;
  const float r = std::clamp(cornerAbove ? (cy - hw) / (cy - yb) : (hw - cy) / (yb - cy), 0.0f, 1.0f);
  const float part = a * r * r, px = cx + r * (tx - cx), py = cy + r * (ty - cy);
  if (!cornerAbove) {
    aw = part, xw = px, yw = py;
    return;
  }
  aw = a - part;
  if (aw > 1e-7f) xw = (a * tx - part * px) / aw, yw = (a * ty - part * py) / aw;
}

// The soil standing on a heel step, between the back and the imaginary vertical back through
// the heel corner c, up to the slope surface with its surcharges, and its part under the water
// behind the wall; slope frame, a and b the inner and outer corners of the step's top. A region
// between two lines from the heel corner is empty there for an upright back, or takes the step's
// masonry for soil, and the step's soil would move with the wall unweighed. It is the triangle
// the back, the step's top and the chord from the back's upper end close, the region between that
// chord, the imaginary back and the surface, and, where the heel corner lies beyond the step's
// outer corner, the triangle between the step's outline and the imaginary back. 0 when the ground
// behind the wall starts at or below the step's top.
int SoilOnHeelStep(CDTQ_ZhongLi* m, float ax, float ay, float bx, float by, float hx, float hy, float& A, float& Aw,
                   float& xc, float& yc, float& xw, float& yw) {
  A = Aw = xc = yc = xw = yw = 0;
  float sx = 0, sy = 0;
  if (m->m_bPoQiQiangBei) m->GetPoXianStart(sx, sy);
  if (!(sy > ay + 0.001f)) return 0;
  const float ex = std::max(hx, bx), ey = by;  // the imaginary back at the step's top
  const float chord = std::atan2(sx - ex, sy - ey);
  float a, aw, x1, y1, x2, y2;
  if (!Get_AreaCenter_2LineSection_And_PoMianXian(m, 0, ex, ey, chord, 0, a, aw, x1, y1, x2, y2)) return 0;
  Soil soil;
  soil.Add(1, a, x1, y1, aw, x2, y2);
  // Where the ground runs over the wall's top and rises before the back, the chord meets it
  // ahead of the back's upward line: that sliver is the soil on the wall's top, weighed there.
  float cx, cy;
  if (!m->m_bPoQiQiangBei && GetJiaoDian_LineSection_PoMianXian(m, ex, ey, chord, cx, cy) && cy > sy + 0.001f &&
      Get_AreaCenter_2LineSection_And_PoMianXian(m, 0, sx, sy, chord, -std::atan(m->m_fBeiPo), a, aw, x1, y1, x2, y2))
    soil.Add(-1, a, x1, y1, aw, x2, y2);
  const float hw = m->m_fShuiWei_Nei - m->m_fQiangDingBiaoGao;
  const bool wet = m->IsJinShui() != 0;
  {
    const float at = (ex - ax) * (sy - ay) / 2, tx = (sx + ax + ex) / 3, ty = (sy + ay + ey) / 3;
    float atw = 0, twx = 0, twy = 0;
    if (wet && hw > ay) Submerged(hw, sx, sy, ay, at, tx, ty, true, atw, twx, twy);
    soil.Add(1, at, tx, ty, atw, twx, twy);
  }
  if (ex - bx > 0.001f && ey - hy > 0.001f) {
    const float at = (ex - bx) * (ey - hy) / 2, tx = (bx + ex + hx) / 3, ty = (by + ey + hy) / 3;
    float atw = 0, twx = 0, twy = 0;
    if (wet && hw > hy) Submerged(hw, hx, hy, ey, at, tx, ty, false, atw, twx, twy);
    soil.Add(1, at, tx, ty, atw, twx, twy);
  }
  A = std::max(soil.A, 1e-5f), xc = soil.Sx / A, yc = soil.Sy / A;
  Aw = soil.Aw;
  if (Aw > 1e-7f) xw = soil.Swx / Aw, yw = soil.Swy / Aw;
  return 1;
}

// The four water groups of the wall into the calculation's group arrays.
void WaterOf(CDTQ_JiSuan_ZhongLi& j, CDTQ_ZhongLi* m, float* f, float* b, float* d, float* t) {
  j.Get_Force_Shui(m, f[kPx], f[kPy], f[kXp], f[kYp], b[kPx], b[kPy], b[kXp], b[kYp], d[kPx], d[kPy], d[kXp], d[kYp],
                   t[kPx], t[kPy], t[kXp], t[kYp]);
}
}  // namespace

int CDTQ_JiSuan_ZhongLi::Get_Force_DiZhen(CDTQ_ZhongLi* m, float h, float& E, float& V, float& Xc, float& Yc) {
  E = V = Xc = Yc = 0;
  if (m->m_nLieDu == 0) return 1;
  auto c = std::make_unique<CDTQ_ZhongLi>(*m);
  if (h > 0) c->m_fH = h, c->m_nJiChuLeiXing = 0;
  float A, W, xw, yw, Aj, Wj, xj, yj, x4, y4, x6, y6;
  // The geometry query also sets the back-foot members of the case; they stay those of the whole wall.
  const float keep[3] = {m_fB_BeiDi, m_fX_BeiDi, m_fY_BeiDi};
  Get_JiSuanCanShu(c.get(), A, W, xw, yw, Aj, Wj, xj, yj, x4, y4, x6, y6);
  m_fB_BeiDi = keep[0], m_fX_BeiDi = keep[1], m_fY_BeiDi = keep[2];
  const float G = std::max(W + Wj + m_fG_DingTu, 0.00001f);
  Xc = (W * xw + Wj * xj + m_fG_DingTu * m_fX_DingTu) / G;
  Yc = (W * yw + Wj * yj + m_fG_DingTu * m_fY_DingTu) / G;
  const float Hw = m_pZhongLi ? m_pZhongLi->Get_H_Qiang() : m->Get_H_Qiang();
  const float Ht = Hw + FoundationHeight(*c);
  float t[4];
  E = SeismicForce(*c, Hw, Ht, Yc, G, t, true);
  if (m->m_nDiZhenKaiGuan) {
    // The highway seismic rules measure the centroid's height from the wall's foot, the others from the foundation's.
    const bool own = c->m_DiZhen.m_bGongLu2013;
    tell_error1(1,
                "Gi = W+Wjc+Wtu = %.3f+%.3f+%.3f = %.3f, hi = %.3f, Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "
                "%.3f×%.3f×%.3f×%.3f×%.3f×%.3f = %.3f",
                W, Wj, m_fG_DingTu, G, (own ? Hw : Ht) + Yc, t[0], t[1], t[2], t[3], G, m->m_fDiZhenTiaoZheng, E);
  }
  return 1;
}

int CDTQ_JiSuan_ZhongLi::LiXi_JiSuan(CDTQ_ZhongLi* m, FILE* fp, CRTF*) {
  float A, W, Xc, Yc, Aj, Wj, Xj, Yj, X4, Y4;
  Get_JiSuanCanShu(m, A, W, Xc, Yc, Aj, Wj, Xj, Yj, X4, Y4, m_fQiangDi_X2, m_fQiangDi_Y2);
  m_fQiangDi_Y1 = Y4, m_fQiangDi_X1 = X4, m_fQiangDi_B = X4 - m_fQiangDi_X2;
  m_fJiChu_A = Aj, m_fJiChu_W = Wj, m_fJiChu_X = Xj, m_fJiChu_Y = Yj;
  Murus_JiChuTi f;
  Murus_JiChu_Ti(*m, X4 - m_fQiangDi_X2, m->m_fJiDiPoLv, f);
  m_fDx_JiChu = f.dx, m_fDy_JiChu = f.dy;
  // Checks by safety factors and allowable stresses take the forces as they are;
  // the design factors of a combination enter only the limit-state check.
  m_fQiangShen_A = A, m_fQiangShen_W = W * m_bZH_QiangZhong, m_fQiangShen_X = Xc, m_fQiangShen_Y = Yc;
  Line(fp, "    墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", A, W);

  ShuiLi_Clear({m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing});
  if (m->IsJinShui()) {
    WaterOf(*this, m, m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing);
    WaterTable(fp, m_ShuiMian, m_ShuiBei, &m_ShuiDi, m->m_nJiChuLeiXing != 0 && m->m_nJiChuLeiXing != 3 ? "整个基础" : "墙 底 面",
               m->m_nBiaoZhun == BZ_SHUILI ? &m_ShuiDing : nullptr);
    if (!m_bZH_ShuiYaLi)
      for (ShuiLi* w : {&m_ShuiMian, &m_ShuiBei}) (*w)[kPx] = (*w)[kPy] = 0;
    if (!m_bZH_FuLi)
      for (ShuiLi* w : {&m_ShuiDi, &m_ShuiDing}) (*w)[kPx] = (*w)[kPy] = 0;
  }

  // Soil resting on the top of the wall, in front of the back's upward extension.
  const float b = m->m_fB_Ding, n = m->m_fBeiPo;
  m_fG_DingTu = m_fX_DingTu = m_fY_DingTu = m_fG_DingTu0 = m_fX_DingTu0 = m_fY_DingTu0 = 0;
  m_fG_TuXie = m_fX_TuXie = m_fY_TuXie = 0;
  float a, as, x1, y1, x2, y2;
  if (m->m_fPoQiShiJuLi > 0.001f &&
      Get_AreaCenter_2LineSection_And_PoMianXian(m, 0, 0, 0, -1.5707964f, -std::atan(n), a, as, x1, y1, x2, y2)) {
    const float g = m->m_fTianTu_Gama, gf = m->m_fTianTu_GamaF;
    x1 += b, x2 += b;
    const float G = (a - as) * g + as * gf;
    m_fG_DingTu = G;
    if (G > 0.001f) {
      m_fX_DingTu = (x1 * a * g - x2 * as * (g - gf)) / G, m_fY_DingTu = (y1 * a * g - y2 * as * (g - gf)) / G;
      Line(fp, "    墙顶上的土重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fG_DingTu, m_fX_DingTu,
           m_fY_DingTu);
    } else {
      m_fX_DingTu = (x1 + x2) / 2, m_fY_DingTu = (y1 + y2) / 2;
      Line(fp, "    墙顶上的土重(包括超载) = 0(kN)\n");
    }
  }
  if (!m_bZH_DingHeZai) m_fG_DingTu = m_fX_DingTu = m_fY_DingTu = 0;
  m_fG_DingTu0 = m_fG_DingTu < 0.00001f ? 0 : m_fG_DingTu, m_fX_DingTu0 = m_fX_DingTu, m_fY_DingTu0 = m_fY_DingTu;

  // The soil wedge that moves with the wall: between the back and the second
  // rupture plane, or between the back and the imaginary vertical back.
  const int coulomb = m->m_nTuYaLiFangFa == 0;
  const bool wedge = coulomb ? m_bDiErPoLieMian != 0 : X4 > b;
  float x[100], y[100];
  const int k = wedge ? std::clamp(m->GetQiangJiaoDian(x, y), 0, 100) : 0;
  // After the top's two corners the outline gives the step's top (its inner corner on the back)
  // and the heel corner.
  const bool step = !coulomb && k > 5 && x[3] - x[2] > 0.001f;
  if (wedge && (step ? SoilOnHeelStep(m, x[2] - b, y[2], x[3] - b, y[3], x[4] - b, y[4], a, as, x1, y1, x2, y2)
                     : Get_AreaCenter_2LineSection_And_PoMianXian(m, 0, X4 - b, Y4, -m_fAlfa,
                                                                  coulomb ? -m_fAlfa2_PoLie : 0.0f, a, as, x1, y1, x2,
                                                                  y2))) {
    float g, gf;
    FillGama(*m, k > 0 ? -*std::min_element(y, y + k) : 0.0f, g, gf);
    x1 += b, x2 += b;
    const float Gt = a * g, Gs = as * (g - gf);
    float Gw = 0, xw = 0, yw = 0;
    if (Gt > 0.001f) {
      Gw = Gt - Gs, xw = (x1 * Gt - x2 * Gs) / Safe(Gw), yw = (y1 * Gt - y2 * Gs) / Safe(Gw);
      Line(fp,
           coulomb ? "    墙背与第二破裂面之间土楔重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
                   : "    墙背与假想墙背之间土楔重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n",
           Gw, xw, yw);
    }
    if (!m_bZH_PoMianHeZai) Gw = xw = yw = 0;  // the load between the top and the thrust's plane
    const float G = m_fG_DingTu + Gw;
    if (G > 0.00001f) {
      m_fX_DingTu = (m_fG_DingTu * m_fX_DingTu + Gw * xw) / G, m_fY_DingTu = (m_fG_DingTu * m_fY_DingTu + Gw * yw) / G;
    }
    m_fG_DingTu = G;
    m_fG_TuXie = Gw < 0.00001f ? 0 : Gw, m_fX_TuXie = xw, m_fY_TuXie = yw;
  }

  m_fDiZhen_Px = m_fDiZhen_Py = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (m->IsDiZhen() && m_bDiZhen) {
    Get_Force_DiZhen(m, -1, m_fDiZhen_Px, m_fDiZhen_Py, m_fDiZhen_Xp, m_fDiZhen_Yp);
    const int t = m->m_nJiChuLeiXing;
    Line(fp, t == 1 || t == 2 || t == 4 ? "    全墙(包括基础)地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n"
                                     : "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n",
         m_fDiZhen_Px, -m_fDiZhen_Yp);
    if (!m_bZH_DiZhen) m_fDiZhen_Px = m_fDiZhen_Py = 0;
  }
  return 1;
}

float CDTQ_JiSuan_ZhongLi::Zx_QiangZhi() const {
  // The imaginary back stands where the whole wall's thrust was taken, through the heel corner:
  // behind a heel step that is the step's outer corner, not the foot of the back line.
  if (m_nTuYaLiFangFa != 0) return m_fQiangDi_X1 - m_fQiangDi_X2;
  const float n = m_pZhongLi ? m_pZhongLi->m_fBeiPo : 0.0f;
  const float t = m_bDiErPoLieMian ? std::tan(m_fAlfa2_PoLie) : n;
  // Zy stands above the heel corner's level, which a heel step on an inclined base puts below the
  // back line's foot: the resultant's foot on the back line lies that much farther down it.
  return m_fB_BeiDi + n * (m_fY_BeiDi - m_fQiangDi_Y1) - t * m_fZy;
}

int CDTQ_JiSuan_ZhongLi::Get_W_and_M(CDTQ_ZhongLi*, float& W, float& M) {
  M = (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W + Zx_QiangZhi() * m_fEy - m_fEx * Zy_QiangZhi() +
      (m_fX_DingTu - m_fQiangDi_X2) * m_fG_DingTu;
  W = m_fQiangShen_W + m_fEy + m_fG_DingTu;
  return 1;
}

int CDTQ_JiSuan_ZhongLi::KeyResistance(CDTQ_ZhongLi* m, float Nadd, float Madd, float& R, bool& acts, float* eqR) {
  R = 0, acts = false;
  Line(m_pFile, "    采用防滑凸榫增强抗滑动稳定性,计算过程如下:\n");
  const float mu = m->m_fJiDiMoCa, B = m_fQiangDi_X1 - m_fQiangDi_X2;
  const float SY = m_ShuiMian[kPy] + m_ShuiBei[kPy] + m_ShuiDi[kPy] + m_ShuiDing[kPy];
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zx = Zx_QiangZhi(), Zy = Zy_QiangZhi();
  float N, M;
  Get_W_and_M(m, N, M);
  N -= SY;
  M += WaterMoment({&m_ShuiMian, &m_ShuiBei, &m_ShuiDi, &m_ShuiDing}, m_fQiangDi_X2, m_fQiangDi_Y2) -
       m_fDiZhen_Px * (m_fDiZhen_Yp - m_fQiangDi_Y2) + Madd;
  N += Nadd;
  Line(m_pFile, "    基础底面宽度   B  = %.3f (m)\n", B);
  Line(m_pFile, "    墙身重力的力臂 Zw = %.3f (m)\n", Zw);
  Line(m_pFile, "    Ey的力臂 Zx = %.3f (m)\n", Zx);
  Line(m_pFile, "    Ex的力臂 Zy = %.3f (m)\n", Zy);
  Line(m_pFile, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  const float phi = m->m_nJiChuLeiXing == 3 ? m->m_JcHuanTianTu.m_fFai : m->m_fDiJi_Fai;
  if (!KeyOnBase(*this, m_pFile, *m, N, M, B, mu, phi, R, acts, eqR)) return 0;
  if (!acts) R = (m_fQiangShen_W + m_fG_DingTu + m_fEy) * mu - SY * mu;
  return 1;
}

int CDTQ_JiSuan_ZhongLi::HuaYi_YanSuan(CDTQ_ZhongLi* m) {
  Line(m_pFile, "(一) 滑动稳定性验算\n");
  LiXi_JiSuan(m, nullptr, nullptr);  // the forces of the copy this check is given
  const float mu = m->m_fJiDiMoCa;
  m_fHuaYi_DiJiTu_ZuHe[2][m_nCurGK] = m_fHuaYi_DiJiTu_ZuHe[0][m_nCurGK] = m_fHuaYi_DiJiTu_ZuHe[1][m_nCurGK] = 0, m_bOK_HuaYi_DiJiTu = 1;
  if (m->m_nJiChuLeiXing == 2) {
    // Steps cut into rock: the wall does not slide on them.
    Line(m_pFile, "    因基础为台阶式基础，一般用于岩石地基，不验算滑移稳定性\n\n");
    m_fHuaYi_ZuHe[2][m_nCurGK] = 1e8f, m_fHuaYi_FC_GK[m_nCurGK] = 0;
    return m_bOK_HuaYi = 1;
  }
  Line(m_pFile, "    基底摩擦系数   = %.3f\n", mu);
  const float SX = m_ShuiMian[kPx] + m_ShuiBei[kPx] + m_ShuiDi[kPx] + m_ShuiDing[kPx];
  const float SY = m_ShuiMian[kPy] + m_ShuiBei[kPy] + m_ShuiDi[kPy] + m_ShuiDing[kPy];
  const int t = m->m_nJiChuLeiXing;
  if (t == 1) {
    Line(m_pFile, "    因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n");
    Line(m_pFile, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_fJiChu_A, m_fJiChu_W);
  }
  const float V0 = m_fQiangShen_W + m_fG_DingTu + m_fJiChu_W, E = m_fDiZhen_Px;
  float R, T;
  const bool inclined = std::fabs(m->m_fJiDiPoLv) > 0.00001f && !m->m_bTuSun;
  bool keyOk = true;
  float Ng = 0;
  const AddedForces a = GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  bool keyActs = false;
  float keyEq = 0;  // the resisting side of the equation on the key's base pressure and passive resistance
  // A key still to be designed: the base is first checked without it.
  const bool keyDesign = m->m_bTuSun && m->m_nTuSunSheJi == 1;
  if (keyDesign) Line(m_pFile, "    无凸榫时滑动稳定性验算：\n");
  if (t == 4) {
    // The cap's anchor bars resist the sliding force with their tension.
    const CDTQJc_MaoZhuang& z = m->m_JcMaoZhuang;
    Line(m_pFile, "    因墙下基础为锚桩式基础，所以需要验算基础底面的滑移稳定性\n");
    const float d = (z.m_fGangJinZhiJing - 2) / 1000;
    const float Ag = kPi * d * d / 4 * std::clamp(z.m_nPaiShu, 0, CDTQJc_MaoZhuang::kMax) /
                     std::max(z.m_fZongXiangJianJu, 0.00001f);
    Ng = Ag * z.m_fRongXuLa;
    Line(m_pFile, "    单位长度内锚杆截面积 Ag = %.3f(mm2) 锚杆增加的抗滑力 Ng=%.3f(kN)\n", Ag * 1e6f, Ng);
    if (m_fJiChu_A > 0) Line(m_pFile, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_fJiChu_A, m_fJiChu_W);
  }
  if (m->m_bTuSun && !keyDesign && KeyResistance(m, a.Ya, a.Mr - a.Mo, R, keyActs, &keyEq)) {
    T = m_fEx + E - SX;
    keyOk = m_bTuSunQiangDu_OK != 0;
    SlideWithAdded(a, mu, T, R, keyActs);
    // A key the base pressure does not reach leaves the wall as if it had none, and the
    // highway stability equation then judges it as any wall without a key.
    if (!keyActs) m->m_bTuSun = 0;
  } else if (!inclined) {
    R = (V0 + m_fEy) * mu - SY * mu, T = m_fEx + E - SX;
    SlideWithAdded(a, mu, T, R);
  } else {
    // On an inclined base the forces are taken normal and along the base plane.
    Line(m_pFile, "    采用倾斜基底增强抗滑动稳定性,计算过程如下:\n");
    const float a0 = std::atan(m->m_fJiDiPoLv), c = std::cos(a0), s = std::sin(a0);
    Line(m_pFile, "    基底倾斜角度 = %.3f (度)\n", a0 * 180 / kPi);
    const float V = V0 - SY + a.Y, H = m_fEx + E - SX + a.X;
    const float Wn = V * c, Wt = V * s, En = m_fEy * c + H * s, Et = H * c - m_fEy * s;
    if (m->m_nBiaoZhun == BZ_TIELU || m->m_nBiaoZhun == BZ_GONGLU)
      Line(m_pFile, "    Wn = %.3f(kN) En = %.3f(kN) Wt = %.3f(kN) Et = %.3f(kN)\n", Wn, En, Wt, Et);
    else
      Line(m_pFile, "    Wn = %.3f(kN) En = %.3f(kN)  Wt = %.3f(kN) Et = %.3f(kN)\n", Wn, En, Wt, Et);
    // A passive force in front, split normal to and along the base.
    const float Epn = a.Epx * s + a.Epy * c, Ept = a.Epx * c - a.Epy * s;
    if (std::fabs(a.Epx) > 0.00001f || std::fabs(a.Epy) > 0.00001f)
      Line(m_pFile, "    Epn = %.3f(kN) Ept = %.3f(kN)\n", Epn, Ept);
    R = std::max(0.0f, (Wn + En + Epn) * mu), T = Et - Wt;
    R = std::max(0.0f, R - Ept);
  }
  T -= Ng;
  // No line end: the verdict's block that follows opens with one.
  Line(m_pFile, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  m_fHuaYi_ZuHe[0][m_nCurGK] = T, m_fHuaYi_ZuHe[1][m_nCurGK] = R;
  // A force within rounding of zero is zero; one that points away from the fill cannot
  // make the wall slide, whatever R is.
  const bool away = SlidesAway(T);
  const float Kc = away ? 1e8f : R / SlideDivisor(T);
  m_fHuaYi_ZuHe[2][m_nCurGK] = Kc;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  bool ok = away || Kc > m_fKc;  // a factor equal to the required one does not pass
  if (away)
    CheckLine(m_pFile, false, "    滑移力为负值，不计算抗滑移稳定安全系数！\n");
  else
    CheckLine(m_pFile, ok, ok ? "    滑移验算满足: Kc =  %.3f > %.3f\n" : "    滑移验算不满足: Kc = %.3f <= %.3f\n", Kc, m_fKc);
  ok = ok && keyOk;  // a key that breaks holds nothing
  // Kept per case before the equation judges: whether the wall holds by friction and a sound key.
  // Without a key acting there is no key strength to fail.
  // The core's sliding summary reads the cases held so far in this run (they run in order), not
  // those an earlier run of the calculation left beyond them.
  m_bHuaYi_OK[m_nCurGK] = ok, m_nHuaYiNum = m_nCurGK + 1;
  // Highway: the stability equation with the partial factors of the combination.
  {
    const float gq = m_fFX_TuYaLi, gw = m_fFX_ShuiYaLi, gb = m_fFX_FuLi, ge = m_fFX_DiZhen;
    const float Yd = (m_ShuiDi[kPy] + m_ShuiDing[kPy]) * gb + (m_ShuiMian[kPy] + m_ShuiBei[kPy]) * gw;
    const float Xd = (m_ShuiMian[kPx] + m_ShuiBei[kPx]) * gw + (m_ShuiDi[kPx] + m_ShuiDing[kPx]) * gb;
    float res, drv;
    if (keyActs) {
      // The key's resistance already counts the water's uplift and the added loads' weight in its
      // base pressure; the push takes the design forces.
      res = keyEq, drv = gq * m_fEx + ge * E - Xd + a.Xd;
    } else if (!inclined) {
      res = (gq * m_fEy + 1.1f * V0) * mu - Yd * mu + a.Yd * mu, drv = gq * m_fEx + ge * E - Xd + a.Xd;
    } else {
      const float a0 = std::atan(m->m_fJiDiPoLv), c = std::cos(a0), s = std::sin(a0);
      const float Vd = 1.1f * V0 - Yd + a.Yd, Hd = gq * m_fEx - Xd + ge * E + a.Xd, Eyd = gq * m_fEy;
      res = (Vd * c + Eyd * c + Hd * s) * mu, drv = (Hd * c - Eyd * s) - Vd * s;
      if (c > 0.00001f) res /= c, drv /= c;
    }
    res += 1.1f * Ng;
    m_fHuaYi_FC_GK[m_nCurGK] = res - drv;
    if (IsOut_WDFangCheng(m)) {
      Line(m_pFile, "    滑动稳定方程验算：");
      const bool fc = res - drv > 0.00001f;
      CheckLine(m_pFile, fc,
                fc ? "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0\n" : "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0\n",
                res - drv);
      ok = ok && fc;
    }
  }

  if (keyDesign) {
    float N, M;
    Get_W_and_M(m, N, M);
    Get_W_and_M_FuJia(m, N, M);
    DesignKey(*this, m_pFile, *m, ok, N, M, m_fQiangDi_X1 - m_fQiangDi_X2, m_fEx, SX, E);
  }
  // An inclined base may also let the wall slide with the soil wedge under it
  // on the level plane through the toe.
  // Its force, resistance and factor are the core's values of the soil-layer check.
  float &T2 = m_fHuaYi_DiJiTu_JiSuan[0], &R2 = m_fHuaYi_DiJiTu_JiSuan[1], &Kc2 = m_fHuaYi_DiJiTu_JiSuan[2];
  m_bOK_HuaYi_DiJiTu = 1, T2 = R2 = 0, Kc2 = 0;
  if (inclined && (t == 0 || t == 1 || t == 3) && !m->m_bTuSun) {
    // The plane runs through the toe of the base: the slab's front bottom corner under a slab.
    float hx = m_fQiangDi_X1, hy = m_fQiangDi_Y1, tx = m_fQiangDi_X2, ty = m_fQiangDi_Y2;
    if (t == 1) {
      float xs[20], ys[20];
      if (m->m_JcHNTDiBan.GetJiaoDian(m_fQiangDi_X1 - m_fQiangDi_X2, xs, ys, m->m_fJiDiPoLv) >= 4)
        hx = xs[2] + m_fQiangDi_X2, hy = ys[2] + m_fQiangDi_Y2, tx = xs[3] + m_fQiangDi_X2, ty = ys[3] + m_fQiangDi_Y2;
    }
    const float Bx = std::fabs(hx - tx), h = std::fabs(ty - hy);
    float mu2 = t == 3 ? m->m_JcHuanTianTu.m_fMoCaXiShu : m->m_fDiJiMoCa2;
    float gs = t == 3 ? m->m_JcHuanTianTu.m_fGama : m->m_fDiJi_Gama;
    if (m->IsJinShui() && (hy < murus::ShuiWei_Nei(*m) || ty < murus::ShuiWei_Wai(*m))) gs = m->m_fDiJi_GamaF;
    const float Ws = Bx * h / 2 * gs, V2 = V0 + m_fEy;
    T2 = m_fEx + E - SX, R2 = (V2 + Ws) * mu2 - SY * mu2;
    SlideWithAdded(a, mu2, T2, R2);
    Line(m_pFile, t == 3 ? "\t  换填土摩擦系数 = %.3f\n" : "\t  地基土摩擦系数 = %.3f\n", mu2);
    Line(m_pFile, "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n", T2, R2);
    const bool away2 = SlidesAway(T2);
    Kc2 = away2 ? 1e8f : R2 / SlideDivisor(T2);
    m_bOK_HuaYi_DiJiTu = away2 || Kc2 > m_fKc;
    if (away2)
      CheckLine(m_pFile, false, "    滑移力为负值，不计算抗滑移稳定安全系数！\n");
    else
      CheckLine(m_pFile, m_bOK_HuaYi_DiJiTu,
              m_bOK_HuaYi_DiJiTu ? "    地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f\n"
                             : "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f\n",
              Kc2, m_fKc);
  }
  const int k = m_nCurGK;
  m_fHuaYi_DiJiTu_ZuHe[2][k] = Kc2, m_fHuaYi_DiJiTu_ZuHe[0][k] = T2, m_fHuaYi_DiJiTu_ZuHe[1][k] = R2;
  // Both verdicts stay with the calculation, however the check is called.
  m_bOK_HuaYi = ok;
  return ok && m_bOK_HuaYi_DiJiTu;
}

int CDTQ_JiSuan_ZhongLi::QingFu_YanSuan(CDTQ_ZhongLi* m) {
  Line(m_pFile, "(二) 倾覆稳定性验算\n");
  LiXi_JiSuan(m, nullptr, nullptr);
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zx = Zx_QiangZhi(), Zy = Zy_QiangZhi();
  Line(m_pFile, "    相对于墙趾点，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
  Line(m_pFile, "    相对于墙趾点，Ey的力臂 Zx = %.3f (m)\n", Zx);
  Line(m_pFile, "    相对于墙趾点，Ex的力臂 Zy = %.3f (m)\n", Zy);
  // On a slab the wall turns about the slab's outer bottom corner.
  const float dx = m_fDx_JiChu, dy = m_fDy_JiChu, xr = m_fQiangDi_X2 - dx, yr = m_fQiangDi_Y2 - dy,
              a = m_fX_DingTu - m_fQiangDi_X2;
  const float Xj = m_fJiChu_X - m_fQiangDi_X2;
  float Mmao = 0;
  if (m->m_nJiChuLeiXing == 2) {
    // Anchors into the rock below the steps: each holds by the weakest of its bar, its bond
    // to the mortar and the mortar's bond to the rock.
    Line(m_pFile, "    基础为台阶式基础，验算挡土墙绕基础趾点的倾覆稳定性\n");
    Line(m_pFile, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_fJiChu_A, m_fJiChu_W);
    Line(m_pFile, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + Xj);
    Mmao = Murus_TaiJie_Mmao(*m, m_pFile, m_fQiangDi_X1 - m_fQiangDi_X2, dx, dy);
  } else if (m->m_nJiChuLeiXing == 4) {
    // The rows of anchors hold the cap down, each by its distance from the cap's front edge.
    const CDTQJc_MaoZhuang& z = m->m_JcMaoZhuang;
    Line(m_pFile, "    基础为锚桩式基础，验算挡土墙绕基础趾点的倾覆稳定性\n");
    float Fs, Fh;
    const float T = CapAnchor(z, Fs, Fh), sp = std::max(z.m_fZongXiangJianJu, 0.00001f),
                L = m_fQiangDi_X1 - m_fQiangDi_X2;
    Line(m_pFile, "    单根锚杆的设计抗拔力 = %.3f(kN)(孔壁抗剪%.3f(kN) 钢筋抗拉%.3f(kN))\n", T, Fh, Fs);
    const int k = std::clamp(z.m_nPaiShu, 0, CDTQJc_MaoZhuang::kMax);
    const float last = k > 0 ? z.m_fJuBianYuan[k - 1] : 0;
    for (int i = 0; i < k && last > 0.001f; ++i)
      if (z.m_fJuBianYuan[i] < L) Mmao += T * z.m_fJuBianYuan[i] * z.m_fJuBianYuan[i] / (last * sp);
    Line(m_pFile, "    单位长度内锚杆的抗倾覆力矩Mmao=%.3f(kN-m)\n", Mmao);
    if (m_fJiChu_A > 0) {
      Line(m_pFile, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_fJiChu_A, m_fJiChu_W);
      Line(m_pFile, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + Xj);
    }
  } else if (m->m_nJiChuLeiXing == 1) {
    Line(m_pFile, "    基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性\n");
    Line(m_pFile, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_fJiChu_A, m_fJiChu_W);
    Line(m_pFile, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + Xj);
  } else {
    Line(m_pFile, "    验算挡土墙绕墙趾的倾覆稳定性\n");
  }
  float Mo = m_fEx * (Zy + dy);
  float Ms = (Zw + dx) * m_fQiangShen_W + (Zx + dx) * m_fEy + (dx + Xj) * m_fJiChu_W + (dx + a) * m_fG_DingTu + Mmao;
  float wr, wo;
  WaterMoments({&m_ShuiMian, &m_ShuiBei, &m_ShuiDi, &m_ShuiDing}, xr, yr, wr, wo);
  const AddedForces added = GetAddedForces(*m, m_nCurGK, xr, yr);
  Ms += wr + added.Mr, Mo += wo + (m_fDiZhen_Yp - yr) * m_fDiZhen_Px + added.Mo;
  // The verdict follows on the moments' line.
  Line(m_pFile, "    倾覆力矩= %.3f(kN-m)  抗倾覆力矩= %.3f(kN-m)", Mo, Ms);
  m_fQingFu_ZuHe[1][m_nCurGK] = Ms, m_fQingFu_ZuHe[0][m_nCurGK] = Mo;
  const float K0 = Ms / Safe(Mo);
  m_fQingFu_ZuHe[2][m_nCurGK] = K0;
  m_fQingFu_JiSuan[0] = Mo, m_fQingFu_JiSuan[1] = Ms, m_fQingFu_JiSuan[2] = K0;
  bool ok = K0 > m_fK0;
  CheckLine(m_pFile, ok, ok ? "    倾覆验算满足: K0 = %.3f > %.3f\n" : "    倾覆验算不满足: K0 = %.3f <= %.3f\n", K0,
            m_fK0);
  // Highway: the stability equation; the weights count at 0.8 of their value.
  const float gq = m_fFX_TuYaLi, gw = m_fFX_ShuiYaLi, gb = m_fFX_FuLi;
  float R = 0.8f * ((Zw + dx) * m_fQiangShen_W + (dx + Xj) * m_fJiChu_W + (dx + a) * m_fG_DingTu) +
            gq * m_fEy * (Zx + dx) + Mmao;
  float O = gq * m_fEx * (Zy + dy);
  const float Vw = gw * ((m_ShuiBei[kXp] - xr) * m_ShuiBei[kPy] + (m_ShuiMian[kXp] - xr) * m_ShuiMian[kPy]) +
                   gb * ((m_ShuiDing[kXp] - xr) * m_ShuiDing[kPy] + (m_ShuiDi[kXp] - xr) * m_ShuiDi[kPy]);
  if (m->m_nQingFuKaiGuan) O += Vw;
  else R -= Vw;
  O -= gb * ((m_ShuiDing[kYp] - yr) * m_ShuiDing[kPx] + (m_ShuiDi[kYp] - yr) * m_ShuiDi[kPx]) +
       gw * ((m_ShuiBei[kYp] - yr) * m_ShuiBei[kPx] + (m_ShuiMian[kYp] - yr) * m_ShuiMian[kPx]);
  O += m_fFX_DiZhen * m_fDiZhen_Px * (m_fDiZhen_Yp - yr) + added.Mod;
  R += added.Mrd;
  m_fQingFu_FC_GK[m_nCurGK] = R - O;
  if (IsOut_WDFangCheng(m)) {
    Line(m_pFile, "    倾覆稳定方程验算：");
    const bool fc = R - O > 0.00001f;
    CheckLine(m_pFile, fc,
              fc ? "    倾覆稳定方程满足: 方程值 = %.3f(kN-m) > 0.0\n" : "    倾覆稳定方程不满足: 方程值 = %.3f(kN-m) <= 0.0\n",
              R - O);
    ok = ok && fc;
  }
  // The verdict stays with the calculation, however the check is called.
  return m_bOK_QingFu = ok;
}

int CDTQ_JiSuan_ZhongLi::DiJi_YanSuan(CDTQ_ZhongLi* m) {
  Line(m_pFile, "(三) 地基应力及偏心距验算\n");
  LiXi_JiSuan(m, nullptr, nullptr);
  float W, M;
  Get_W_and_M(m, W, M);
  const int t = m->m_nJiChuLeiXing;
  static const char* kKind[4][2] = {{"天然地基", "墙底"}, {"钢筋砼底板", "底板下"}, {"", ""}, {"换填土式", "墙底"}};
  if (t == 2) Line(m_pFile, "    基础为台阶式基础，只验算基础底的偏心距\n");
  else if (t == 4) Line(m_pFile, "    基础为锚桩式基础，只验算基础底的偏心距\n");
  else Line(m_pFile, "    基础类型为%s，验算%s偏心距及压应力\n", kKind[t][0], kKind[t][1]);
  const float dx = m_fDx_JiChu, dy = m_fDy_JiChu, xr = m_fQiangDi_X2 - dx, yr = m_fQiangDi_Y2 - dy;
  if (t == 1 || t == 2) Line(m_pFile, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_fJiChu_A, m_fJiChu_W);
  if (t == 2) Line(m_pFile, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + m_fJiChu_X - m_fQiangDi_X2);
  if (t == 1 || t == 2 || t == 4) {
    // About the slab corner: the toe moment plus the vertical forces' shift by dx and the thrust's by dy.
    M += dx * W - dy * m_fEx + (dx + m_fJiChu_X - m_fQiangDi_X2) * m_fJiChu_W;
    W += m_fJiChu_W;
  }
  const ShuiLi* all[4] = {&m_ShuiDing, &m_ShuiDi, &m_ShuiBei, &m_ShuiMian};
  const float SX = (*all[0])[kPx] + (*all[1])[kPx] + (*all[2])[kPx] + (*all[3])[kPx];
  const float SY = (*all[0])[kPy] + (*all[1])[kPy] + (*all[2])[kPy] + (*all[3])[kPy];
  const AddedForces added = GetAddedForces(*m, m_nCurGK, xr, yr);
  const float slab = t == 1 ? m->m_JcHNTDiBan.m_fXuanTiaoChang : (t == 2 || t == 4) ? dx : 0.0f;
  float B = std::hypot(m_fQiangDi_X1 - m_fQiangDi_X2, m_fQiangDi_Y1 - m_fQiangDi_Y2) + slab;
  if (std::fabs(m->m_fJiDiPoLv) > 0.00001f && !m->m_bTuSun) {
    if (m->m_nJiDiKuanDu != 0) {
      // The horizontal projection of the whole base, the slab's cantilever included.
      Line(m_pFile, "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n");
      B = m_fQiangDi_X1 - m_fQiangDi_X2 + dx, W += added.Ya - SY;
    } else {
      // Pressures over the inclined base width, from the forces normal to it.
      Line(m_pFile, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
      const float a0 = std::atan(m->m_fJiDiPoLv);
      const float V = m_fQiangShen_W + m_fG_DingTu + m_fJiChu_W - SY + added.Ya;
      const float H = m_fEx + m_fDiZhen_Px - SX + added.Xa;
      W = (V + m_fEy) * std::cos(a0) + H * std::sin(a0);
    }
  } else {
    W += added.Ya - SY;
  }
  M += WaterMoment({all[0], all[1], all[2], all[3]}, xr, yr) - (m_fDiZhen_Yp - yr) * m_fDiZhen_Px + added.Mr - added.Mo;
  m_fB_JiDi = B, m_fN_C = W, m_fM_C = M;
  Line(m_pFile, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", W, M);
  float sT, sH, sX, b1, b2;
  const int k = m_nCurGK;
  // Without a compressive force the resultant has no place on the base: the case keeps none.
  m_bDiJi_NoN[k] = 0;
  if (!Get_JiDi_sigma123(W, M, B, 0, sT, sH, sX, b1, b2)) {
    m_bDiJi_NoN[k] = 1;
    return m_bOK_DiJi = 0;
  }
  const float e = 0.5f * B - M / W;
  Write_B_e(0, m_pFile, nullptr, B, e);
  Line(m_pFile, "    基础底面合力作用点距离基础趾点的距离 Zn = %.3f(m)\n", M / W);
  if (std::fabs(e) > B / 2) CheckLine(m_pFile, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
  if (t != 2 && t != 4) {
    Line(m_pFile, "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", sT, sH);
    const float hi = std::max(sT, sH), lo = std::min(sT, sH);
    if (lo > 0.00001f) Line(m_pFile, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", hi, lo, hi / lo);
  }
  m_fPianXinJu[k] = e, m_fYingLi_QiangZhi[k] = sT, m_fYingLi_QiangZhong[k] = sH;
  m_fYingLi_PingJun[k] = W / B, m_fYingLi_Max[k] = std::max(sT, sH);
  m_fe_C = e, m_fZn_C = M / W, m_fSigmaZhi_C = sT, m_fSigmaZhong_C = sH;
  // A replaced-fill foundation carries the base on the fill's own capacity.
  const float R = t == 3 ? m->m_JcHuanTianTu.m_fChengZaiLi : m->m_fChengZaiLi;
  m_fRongXu_QiangZhi[k] = R * m_fTiGao_QiangZhi, m_fRongXu_QiangZhong[k] = R * m_fTiGao_QiangZhong,
  m_fRongXu_PingJun[k] = R * m_fTiGao_PingJun;
  // The lowest step's width is told before the eccentricity, as the steps have no pressures to tell.
  bool wok = true;
  m_bJieKuan_OK = 1;
  if (t == 2) {
    const float Zn = M / W;
    wok = Murus_TaiJie_KuanDu(*this, *m, m_pFile, m_fQiangDi_X1 - m_fQiangDi_X2, Zn);
    m_bJieKuan_OK = wok, m_fZn_JiDi = Zn;
  }
  const bool eok = std::fabs(e) <= m_fPianXin_JiDi * B;
  CheckLine(m_pFile, eok,
            eok ? "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)\n"
                : "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)\n",
            e, m_fPianXin_JiDi, B, m_fPianXin_JiDi * B);
  // The verdict is the mechanics' whether or not a book is written.
  // The anchored cap and the steps on rock are judged by the eccentricity (and the width of the
  // lowest step) alone: no bearing of soil is asked of them.
  const bool bearing = sT <= m_fRongXu_QiangZhi[k] && sH <= m_fRongXu_QiangZhong[k] && W / B <= m_fRongXu_PingJun[k];
  bool ok = eok && wok && (t == 2 || t == 4 || (bearing && PressuresStandOnTheBase(sT, sH, W / B)));
  if (t == 2 || t == 4) m_bChengZai_OK = 1;  // no bearing asked of them
  else if (m_pFile) Out_BCF_Result(m, m_pFile, sT, sH, W / B);
  m_bHuanTian_OK = 1, m_fYingLi_HuanTian[k] = 0;
  if (t == 3) {
    // The base load spreads through the fill onto the natural ground below it.
    const CDTQJc_HuanTianTu& f = m->m_JcHuanTianTu;
    const float tb = std::tan(f.m_fKuoSanJiao * kPi / 180), h = f.m_fH + (m_fQiangDi_Y2 - m_fQiangDi_Y1);
    const float p = W / ((m_fQiangDi_X1 - m_fQiangDi_X2) + f.m_fH * tb + h * tb) + f.m_fGama * std::max(h, f.m_fH);
    const float allowed = m->m_fChengZaiLi * m_fTiGao_PingJun;
    m_fYingLi_HuanTian[k] = p;
    m_bHuanTian_OK = p <= allowed;
    CheckLine(m_pFile, m_bHuanTian_OK,
              m_bHuanTian_OK ? "    换填土基础下地基承载力验算满足:  扩散后压应力=%.3f <= %.3f(kPa)\n"
                             : "    换填土基础下地基承载力验算不满足:  扩散后压应力=%.3f > %.3f(kPa)\n",
              p, allowed);
    ok = ok && m_bHuanTian_OK;
  }
  return m_bOK_DiJi = ok;
}

int CDTQ_JiSuan_ZhongLi::JiChu_YanSuan(CDTQ_ZhongLi* m) {
  // The check opens its own part of the book, however it is called.
  Line(m_pFile, "(四) 基础强度验算\n");
  LiXi_JiSuan(m, nullptr, nullptr);
  static const char* kNone[5] = {"    基础为天然地基，不作强度验算\n\n", nullptr, "    基础为台阶式基础，不作强度验算\n\n",
                                 "    基础为换填土基础，不作强度验算\n\n", "    基础为锚桩式基础，不作强度验算\n\n"};
  const int t = m->m_nJiChuLeiXing;
  m_bJiChu_Jian_OK = m_bJiChu_La_OK = m_bJiChu_Sun_OK = 1;
  if (t < 0 || t > 4) return 0;
  if (kNone[t]) {
    Line(m_pFile, "%s", kNone[t]);
    return m_bOK_JiChu = 1;
  }
  const CDTQJc_HNTDiBan& s = m->m_JcHNTDiBan;
  Line(m_pFile, "    基础为钢筋混凝土底板，需要作强度验算\n");
  Line(m_pFile, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_fJiChu_A, m_fJiChu_W);
  const ShuiLi &f = m_ShuiMian, &b = m_ShuiBei, &d = m_ShuiDi, &p = m_ShuiDing;
  const float gG = m_fFX_QiangZhong, gQ = m_fFX_TuYaLi, gw = m_fFX_ShuiYaLi, gb = m_fFX_FuLi, gE = m_fFX_DiZhen;
  // The wedge between the back and the second plane takes the factor of the load between the wall
  // top and that plane, not the fill's weight.
  const float g2 = m_fFX_DingHeZai, g3 = m_fFX_PoMianHeZai, g0psi = m->m_fZhongYaoXing * m_fZuHeXiShu;
  const float Yw = f[kPy] + b[kPy] + d[kPy] + p[kPy], Xw = f[kPx] + b[kPx] + d[kPx] + p[kPx];
  const float Vdw = gw * (f[kPy] + b[kPy]) + gb * (d[kPy] + p[kPy]), Xdw = gw * (f[kPx] + b[kPx]) + gb * (d[kPx] + p[kPx]);
  const float b1 = s.m_fXuanTiaoChang, L = m_fQiangDi_X1 - m_fQiangDi_X2, dx = m_fDx_JiChu, dy = m_fDy_JiChu;
  const float xr = m_fQiangDi_X2 - dx, yr = m_fQiangDi_Y2 - dy, E = m_fDiZhen_Px;
  const float W = m_fQiangShen_W, Wj = m_fJiChu_W, G = m_fG_DingTu;
  const AddedForces a = GetAddedForces(*m, m_nCurGK, xr, yr);
  float B, N, H, Nd;
  if (std::fabs(m->m_fJiDiPoLv) <= 0.00001f) {
    B = b1 + L;
    N = W + Wj + m_fEy + G - Yw + a.Ya, H = m_fEx + E - Xw + a.Xa;
    Nd = g0psi * ((W + Wj) * gG + gQ * m_fEy + g2 * m_fG_DingTu0 + g3 * m_fG_TuXie - Vdw + a.Yd);
  } else {
    Line(m_pFile, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
    const float a0 = std::atan(m->m_fJiDiPoLv), c = std::cos(a0), sn = std::sin(a0);
    B = std::hypot(m_fQiangDi_X1 - m_fQiangDi_X2, m_fQiangDi_Y1 - m_fQiangDi_Y2) + b1;
    const float V = W + G + Wj - Yw + a.Ya, Hh = m_fEx + E - Xw + a.Xa;
    N = (V + m_fEy) * c + Hh * sn;
    H = Hh * c - (m_fEy + V) * sn;  // along the base
    const float Vd = g3 * m_fG_TuXie + g2 * m_fG_DingTu0 + (W + Wj) * gG - Vdw + a.Yd, Eyd = gQ * m_fEy;
    const float Hd = gE * E - Xdw + gQ * m_fEx + a.Xd;
    Nd = g0psi * ((Vd + Eyd) * c + Hd * sn);
  }
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zx = Zx_QiangZhi(), Zy = Zy_QiangZhi(),
              Xj = m_fJiChu_X - m_fQiangDi_X2;
  float M =
      (Zw + dx) * W + (dx + Zx) * m_fEy - (Zy + dy) * m_fEx + (dx + Xj) * Wj + (dx + m_fX_DingTu - m_fQiangDi_X2) * G;
  M += WaterMoment({&f, &b, &d, &p}, xr, yr) - (m_fDiZhen_Yp - yr) * E + a.Mr - a.Mo;
  float Md = gG * ((Zw + dx) * W + (dx + Xj) * Wj) + gQ * ((dx + Zx) * m_fEy - (Zy + dy) * m_fEx) +
             g2 * m_fG_DingTu0 * (dx + m_fX_DingTu0 - m_fQiangDi_X2) +
             g3 * m_fG_TuXie * (dx + m_fX_TuXie - m_fQiangDi_X2);
  Md += gw * WaterMoment({&f, &b}, xr, yr) + gb * WaterMoment({&d, &p}, xr, yr) - gE * E * (m_fDiZhen_Yp - yr);
  Md += a.Mrd - a.Mod;
  Md *= g0psi;
  m_fNd_JiChu = Nd, m_fMd_JiChu = Md;
  Murus_DiBan r;
  const int ok = Murus_DiBan_YanSuan(*this, *m, m_pFile, N, M, Nd, Md, B, H, r);
  m_bJiChu_Jian_OK = r.okJian, m_bJiChu_La_OK = r.okLa, m_bJiChu_Sun_OK = r.okSun;
  m_bOK_JiChu = ok;
  if (!(N > 0.00001f) || !(Nd > 0.00001f)) return 0;
  const int k = m_nCurGK;
  m_fJiChu_ZuHe[0][k] = r.Q, m_fJiChu_ZuHe[1][k] = r.Mj, m_fAs_JiChu = r.As;
  // Under a slab the base's last values are the slab's, its design set beside them; the width stays
  // the one the base check formed its eccentricities with, which the summary compares them to.
  m_fe_C = r.e, m_fZn_C = r.Zn, m_fSigmaZhi_C = r.s1, m_fSigmaZhong_C = r.s2;
  m_fBd_JiChu = B, m_fZnd_JiChu = Md / Nd, m_fed_JiChu = B / 2 - m_fZnd_JiChu;
  m_fSigmaZhi_JiChu_d = r.s1d, m_fSigmaZhong_JiChu_d = r.s2d;
  return ok;
}

int CDTQ_JiSuan_ZhongLi::JieMian_YanSuan(CDTQ_ZhongLi* m, float d, float b, int slot) {
  // The part of the wall above the section, on a level cut.
  if (m->m_bTaiJie && b < m->m_fH - (m->m_fH1 + m->m_fH2) + 0.001f) m->m_bTaiJie = 0;
  if (m->m_fB3 > 0.001f && b < m->m_fH - 0.001f) m->m_fH3 -= m->m_fH - b;
  m->m_fH = b, m->m_fJiDiPoLv = 0, m->m_bTuSun = 0;
  m->Check_XieTiaoXing();
  float x[100], y[100];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 100);
  if (n < 7) return 0;
  float xs = 0, ys = 0;
  const float As = std::fabs(area_poli(n, x, y));
  centroid_poli(n, x, y, xs, ys);
  const float Ws = As * m->m_fQiTi_Gama * m_bZH_QiangZhong;
  const float B = x[4] - x[6], D = d - b, Zw = xs - x[6];
  float Zx = (x[5] - x[6]) - (m_fZy - D) * m->m_fBeiPo;
  const float Zy = m_fZy - D;
  // A vertical imaginary back stands where its thrust was taken: for the whole wall's thrust behind
  // a heel step that is the step's outer corner, beyond the back line's foot, and Ey turns from there.
  if (m_nTuYaLiFangFa != 0 && m->m_fBeiPo <= 0 && m_TuYaLi_LangKen.m_fJXQB_X > x[5] + 0.001f)
    Zx = m_TuYaLi_LangKen.m_fJXQB_X - x[6];
  // Seismic force and water of the part above the section.
  float FE = 0, FV, FX, yE = 0;
  if (m->IsDiZhen() && m_bDiZhen) {
    Get_Force_DiZhen(m, b, FE, FV, FX, yE);
    Line(m_pFile, "    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", FE, -yE);
    if (!m_bZH_DiZhen) FE = 0;
  }
  ShuiLi wf = {}, wb = {}, wd = {}, wt = {};
  if (m->IsJinShui()) {
    m->m_nJiChuLeiXing = 0;
    WaterOf(*this, m, wf, wb, wd, wt);
    WaterTable(m_pFile, wf, wb, nullptr, nullptr, nullptr);
    if (!m_bZH_ShuiYaLi) wf[kPx] = wf[kPy] = wb[kPx] = wb[kPy] = 0;
    if (!m_bZH_FuLi) wd[kPx] = wd[kPy] = wt[kPx] = wt[kPy] = 0;
  }
  Line(m_pFile, "    验算截面以上，墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", As, Ws);
  Line(m_pFile, "    相对于验算截面外边缘，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
  Line(m_pFile, "    相对于验算截面外边缘，Ey的力臂 Zx = %.3f (m)\n", Zx);
  Line(m_pFile, "    相对于验算截面外边缘，Ex的力臂 Zy = %.3f (m)\n", Zy);
  Line(m_pFile, "\n[容许应力法]: \n");
  Line(m_pFile, "    法向应力检算:\n");
  // With the thrust on a plane in the soil, the section takes the part of it the
  // back itself carries, Ex·n, and only the soil above the top.
  const bool offBack = m_bDiErPoLieMian || (m_nTuYaLiFangFa != 0 && m->m_fBeiPo > 0);
  const float Ey = offBack ? m_fEx * m->m_fBeiPo : m_fEy;
  float Gs = offBack ? m_fG_DingTu0 : m_fG_DingTu, Xs = offBack ? m_fX_DingTu0 : m_fX_DingTu;
  const float Mw = WaterMoment({&wf, &wb}, x[6], y[6]) - (b + yE) * FE;
  // Only the added forces acting on the part above the section load it.
  const AddedForces a = GetAddedForces(*m, m_nCurGK, x[6], y[6], -b);
  const float M = Ws * Zw + Ey * Zx - Zy * m_fEx + (Xs - x[6]) * Gs + Mw + a.Mr - a.Mo;
  const float N = Ws + Ey + Gs - wf[kPy] - wb[kPy] + a.Ya;
  const float Zn = M / N, e = B / 2 - Zn;
  const int k = m_nCurGK;
  Line(m_pFile, "      作用于验算截面的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  Line(m_pFile, "      相对于验算截面外边缘，合力作用力臂 Zn = %.3f(m)\n", Zn);
  Write_B_e(1, m_pFile, nullptr, B, e);
  const float s1 = N / B * (1 + 6 * e / B), s2 = N / B * (1 - 6 * e / B);
  const float hi = std::max(s1, s2), lo = std::min(s1, s2);
  const bool eok = std::fabs(e) <= m_fPianXin_JieMian * B;
  CheckLine(m_pFile, eok,
            eok ? "      截面上偏心距验算满足: e1= %.3f <= %.3f*%.3f = %.3f(m)\n"
                : "      截面上偏心距验算不满足: e1= %.3f > %.3f*%.3f = %.3f(m)\n",
            e, m_fPianXin_JieMian, B, m_fPianXin_JieMian * B);
  Line(m_pFile, "      截面上压应力: 面坡=%.3f  背坡=%.3f(kPa)\n", s1, s2);
  const bool yok = hi <= m_fRongXu_Ya * m_fTiGao_Ya;
  CheckLine(m_pFile, yok,
            yok ? "      压应力验算满足: 计算值= %.3f <= %.3f(kPa)\n" : "      压应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
            hi, m_fRongXu_Ya * m_fTiGao_Ya);
  bool lok = true;
  if (lo <= 0) {
    lok = -lo <= m_fRongXu_La * m_fTiGao_La;
    CheckLine(m_pFile, lok,
              lok ? "      拉应力验算满足: 计算值= %.3f <= %.3f(kPa)\n" : "      拉应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
              -lo, m_fRongXu_La * m_fTiGao_La);
  }
  Line(m_pFile, "    切向应力检算:\n");
  // The added forces push on the section at their design value, on the safe side of the unfactored
  // thrust; friction beyond the push leaves the stress negative, and the check passes.
  const float tau = (m_fEx + FE - m->m_fQiTiMoCa * N + a.Xd) / B - (wf[kPx] + wb[kPx] + wd[kPx] + wt[kPx]) / B;
  const bool jok = tau <= m_fRongXu_Jian * m_fTiGao_Jian;
  CheckLine(m_pFile, jok,
            jok ? "      剪应力验算满足: 计算值= %.3f <= %.3f(kPa)\n" : "      剪应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
            tau, m_fRongXu_Jian * m_fTiGao_Jian);
  const int sl = std::clamp(slot, 0, 1);
  m_fSigma1_GK[k][sl] = hi, m_fLaYingLi_GK[k][sl] = lo <= 0 ? -lo : 0.0f, m_fTau_GK[k][sl] = tau, m_fJM_e_ZuHe[k][sl] = e;
  // The section as the last case left it, apart from the per-case tables: its stresses face and
  // back side as they fall, before the larger is taken for the compression check.
  m_fJM_H[sl] = b, m_fJM_B[sl] = B, m_fJM_e[sl] = e, m_fJM_Zn[sl] = Zn;
  m_fJM_Sigma1[sl] = s1, m_fJM_Sigma2[sl] = s2, m_fJM_Tau[sl] = tau;
  m_bJM_PianXin[sl] = eok, m_bJM_Ya[sl] = yok, m_bJM_La[sl] = lok, m_bJM_Jian[sl] = jok;
  const bool allowable = eok && yok && lok && jok;
  if (m->m_nBiaoZhun != BZ_GONGLU) {
    m_bJM_QiangDu[sl] = m_bJM_ZongWan[sl] = 1, m_bJM_OK[sl] = allowable;
    return allowable;
  }
  // Highway: the section must also carry the design axial force (strength and buckling).
  const float gw = m_fFX_ShuiYaLi, g2 = m_fFX_DingHeZai, g3 = m_fFX_PoMianHeZai;
  float Md =
      m_fFX_QiangZhong * Ws * Zw + m_fFX_TuYaLi * (Ey * Zx - Zy * m_fEx) + g2 * (m_fX_DingTu0 - x[6]) * m_fG_DingTu0;
  float Nd = m_fFX_QiangZhong * Ws + m_fFX_TuYaLi * Ey + g2 * m_fG_DingTu0;
  if (!offBack) Md += g3 * (m_fX_TuXie - x[6]) * m_fG_TuXie, Nd += g3 * m_fG_TuXie;
  Md += gw * WaterMoment({&wf, &wb}, x[6], y[6]) - m_fFX_DiZhen * (b + yE) * FE;
  Nd -= gw * (wf[kPy] + wb[kPy]);
  Md += a.Mrd - a.Mod, Nd += a.Yd;
  Md *= m_fZuHeXiShu, Nd *= m_fZuHeXiShu;
  const float ed = B / 2 - Md / Nd, ak = Get_alfak(ed, B), beta = 2 * b / B;
  float den = 1 + m->m_fAlphaS * beta * (beta - 3) * (1 + 16 * (e / B) * (e / B));
  den = std::max(den, 0.00001f);
  const float psik = std::min(1 / den, 1.0f), g0 = m->m_fZhongYaoXing, Ng = g0 * Nd;
  Line(m_pFile, "[极限状态法]: \n");
  Line(m_pFile, "      \t重要性系数γ0 = %.3f\n", g0);
  Line(m_pFile, "      \t验算截面上的轴向力组合设计值Nd = %.3f(kN)\n", Nd);
  Line(m_pFile, "      \t轴心力偏心影响系数αk = %.3f\n", ak);
  Line(m_pFile, "      \t挡墙构件的计算截面每沿米面积A = %.3f(m2)\n", B);
  if (m->m_bSheJiZhi) {
    Line(m_pFile, "      \t材料抗压强度设计值fcd = %.3f(kPa)\n", m->m_fSheJi_Ya * 1000);
  } else {
    Line(m_pFile, "      \t材料抗压极限强度Ra = %.3f(kPa)\n", m->m_fJiXian_Ya * 1000);
    Line(m_pFile, "      \t圬工构件或材料的抗力分项系数γf = %.3f\n", m->m_fKangLiXiShu);
  }
  Line(m_pFile, "      \t偏心受压构件在弯曲平面内的纵向弯曲系数Ψk = %.3f\n", psik);
  if (ak < 0.00001f) CheckLine(m_pFile, false, "      \t不合理：轴心力偏心影响系数αk<0，所得结果将没有意义!\n");
  const float C1 = m->m_bSheJiZhi ? ak * B * m->m_fSheJi_Ya * 1000 : ak * B * m->m_fJiXian_Ya * 1000 / m->m_fKangLiXiShu;
  const float C2 = C1 * psik;
  const bool qok = Ng <= C1, wok = Ng <= C2;
  Line(m_pFile, "\n      \t计算强度时:\n");
  CheckLine(m_pFile, qok,
            qok ? "      \t强度验算满足: 计算值= %.3f <= %.3f(kN)\n" : "       \t强度验算不满足: 计算值= %.3f > %.3f(kN)\n", Ng, C1);
  Line(m_pFile, "      \t计算稳定时:\n");
  CheckLine(m_pFile, wok,
            wok ? "      \t稳定验算满足: 计算值= %.3f <= %.3f(kN)\n" : "      \t稳定验算不满足: 计算值= %.3f > %.3f(kN)\n", Ng, C2);
  m_fJM_QiangDu_ZuHe[k][sl] = Ng, m_fJM_QiangDuR_ZuHe[k][sl] = C1, m_fJM_ZongWan_ZuHe[k][sl] = C2;
  // The highway code lets a section stand by either method.
  m_bJM_QiangDu[sl] = qok, m_bJM_ZongWan[sl] = wok, m_bJM_OK[sl] = allowable || (qok && wok);
  return m_bJM_OK[sl];
}

void CDTQ_JiSuan_ZhongLi::Out_TuYaLi(FILE* fp, CDTQ_ZhongLi* m, float, float Zy) {
  murus::gravity::ThrustLines(*this, fp, m, Zy);
}

int CDTQ_JiSuan_ZhongLi::Cal_TuYaLi(int c, float h, CDTQ_ZhongLi* m) {
  float x[100], y[100];
  float H, X, Y, tf = 0;
  if (h < 0) {
    m->GetQiangJiaoDian(x, y);
    // The fill presses on the back down to the outer corner of a heel step, the point every lever
    // of the base checks is taken from.
    tf = ThrustBelowWall(*m);
    X = m->m_fZhongX, Y = m->m_fZhongY - tf, H = -m->m_fZhongY + tf;
  } else {
    // The wall cut at depth h on a level plane.
    m->m_fH = h, m->m_fJiDiPoLv = 0;
    m->GetQiangJiaoDian(x, y);
    X = x[5], Y = y[5], H = -y[5];
  }
  // The heading stands above the lines the case's load conversion writes under it. The imaginary
  // back reaches up to where it meets the fill surface.
  static const char* const kName[3] = {"库仑主动", "朗肯主动", "静止"};
  const int method = std::clamp(m->m_nTuYaLiFangFa, 0, 2);
  if (method != 0) m_TuYaLi_LangKen.m_fJXQB_X = X;
  Line(m_pFile, "  [土压力计算] 计算高度为 %.3f(m)处的%s土压力\n", method == 0 ? H : H + m_TuYaLi_LangKen.Get_JXQB_y(m),
       kName[method]);
  // Loads that go by wall height take the wall's height.
  const float hWall = m_pZhongLi ? m_pZhongLi->Get_H_Qiang() : m->Get_H_Qiang();
  Reset_h0_bDiZheng(c, m, H, X - x[1], Y, hWall, 0);
  m_TuYaLi.m_bQuXian1 = m_TuYaLi2.m_bQuXian2 = 1;  // the case's drawing shows the trial curve
  float Ea, Ex, Ey, Zy;
  if (!CDTQ_JiSuan::Cal_TuYaLi(m, H, std::atan(m->m_fBeiPo), X, Ea, Ex, Ey, Zy)) return 0;
  Out_TuYaLi(m_pFile, m, H, Zy);
  const float f = static_cast<float>(m_bZH_TuYaLi);
  m_fEa = Ea * f, m_fEx = Ex * f, m_fEy = Ey * f, m_fZy = Zy - tf;
  m_fAlfa2_PoLie = m_bDiErPoLieMian ? m_TuYaLi2.m_fAlfa2 : 0;
  if (method == 0) {
    // Both planes' solutions stay with the case as the book tells them, the adopted one or not.
    m_fSita1 = m_TuYaLi.m_fSita1;
    const CMurusTuYaLi_DCT& e2 = m_TuYaLi2;
    if (std::atan(m->m_fBeiPo) > 0.034906585f && std::isfinite(e2.m_fEa2) && e2.m_fEa2 > 0) {
      m_fEa2 = e2.m_fEa2, m_fEx2 = e2.m_fEx2, m_fEy2 = e2.m_fEy2, m_fSita2 = e2.m_fSita2;
      // Every reader of the second plane's angle asks first whether that plane formed.
      m_fAlfa2_PoLie = e2.m_fAlfa2;
      m_fZy2 = m_bDiErPoLieMian ? Zy
                                : m_TuYaLi2.Get_FenBuLi(m, H, 0, std::atan(m->m_fBeiPo), e2.m_fEa2, e2.m_fAlfa2, e2.m_fSita2);
    }
  }
  m_fH_TuYaLi = H, m_fZy_TuYaLi = Zy;
  return 1;
}

int CDTQ_JiSuan_ZhongLi::Draw_TuYaLi_Tu(CDTQ_ZhongLi* m, int k, const char* title) {
  const int i = m_nCurGK;
  const char* t = title ? title : "";
  // A key design alone draws nothing, but the report pass after a sizing draws as always.
  if (m_bTuSunSheJi && m->m_nJiSuanMuBiao != 1) return 0;
  if (i + 1 >= CJsBaseData::kMaxResults || !Murus_IsPlainStem(m->m_strBaseName)) return 0;
  m->m_strResultDxf[i + 1] =
      (std::string(m->m_strBaseName.GetString()) + m_szSuffix + "_TYL" + std::to_string(i + 1) + ".DXF").c_str();
  if (k != 0) return Murus_Draw_TuYaLi(*this, m, i + 1, nullptr, m_strGK[i], t, k, m_fH_TuYaLi);
  // The whole wall's row begins the case's drawing; the case's caption follows every row of it.
  CBase_SGT* c = Murus_Draw_TuYaLi_Begin(*this, m, i + 1, m_strGK[i]);
  if (!c) return 0;
  std::string shown = t;
  if (m_nTuYaLiFangFa == 0) shown += m_bDiErPoLieMian ? "(出现第二破裂面)" : "(只有第一破裂面)";
  DrawThrustFigures(*this, *c, m, m_fH_TuYaLi, 12000);  // the Rankine diagram where the lower rows put theirs
  DrawRowTitle(*c, 0, shown.c_str());
  return 1;
}

int CDTQ_JiSuan_ZhongLi::YanSuan(int c, int stop) {
  m_bOK_HuaYi = m_bOK_QingFu = m_bOK_DiJi = m_bOK_JiChu = m_bOK_JieMian = 1;
  auto B = std::make_unique<CDTQ_ZhongLi>(*m_pZhongLi);
  // Earth pressure from the foundation's base: the back reaches down through the slab or cap,
  // and the thrust's height is then told above the foot of the wall's back as every lever takes it.
  const float tf = ThrustBelowWall(*B);
  if (!Cal_TuYaLi(c, -1, B.get())) return 0;
  const int k = m_nCurGK;
  if (!stop) Draw_TuYaLi_Tu(B.get(), 0, "全墙的土压力");
  LiXi_JiSuan(B.get(), m_pFile, nullptr);
  // The loads on the slope as the case set-up left them (converted vehicles, the loads the case
  // leaves off, none at all in a case without loads): each check, each section's thrust and the
  // overall stability take these on their own copy of the wall, not the input's.
  struct SlopeLoads {
    int n;
    CHuanSuanTuZhu t[CPoMianXianDuan::kMaxTuZhu];
  };
  std::vector<SlopeLoads> caseLoads;
  caseLoads.reserve(CDTQ_Base::kMaxPoXian);
  for (const CPoMianXianDuan& seg : B->m_PoXian) {
    caseLoads.push_back({seg.m_nTuZhuNum, {}});
    std::copy(std::begin(seg.m_TuZhu), std::end(seg.m_TuZhu), caseLoads.back().t);
  }
  auto caseCopy = [&](CDTQ_ZhongLi& a) {
    a = *m_pZhongLi;
    auto load = caseLoads.begin();
    for (CPoMianXianDuan& seg : a.m_PoXian) {
      seg.m_nTuZhuNum = load->n;
      std::copy(std::begin(load->t), std::end(load->t), seg.m_TuZhu);
      ++load;
    }
  };
  auto A = std::make_unique<CDTQ_ZhongLi>(*m_pZhongLi);
  caseCopy(*A);
  m_bOK_HuaYi = HuaYi_YanSuan(A.get());
  // A key design run asks the sliding check alone: the case is the key found.
  if (KeyOnly(*m_pZhongLi)) return m_TuSun[k].m_nState != 1;
  if (stop && !m_bOK_HuaYi) return 0;
  caseCopy(*A);
  m_bOK_QingFu = QingFu_YanSuan(A.get());
  if (stop && !m_bOK_QingFu) return 0;
  caseCopy(*A);
  m_bOK_DiJi = DiJi_YanSuan(A.get());
  if (stop && !m_bOK_DiJi) return 0;
  caseCopy(*A);
  m_bOK_JiChu = JiChu_YanSuan(A.get());
  if (stop && !m_bOK_JiChu) return 0;
  caseCopy(*A);
  Line(m_pFile, "(五) 墙底截面强度验算\n");
  // With the thrust taken from the foundation's base the wall body's own thrust is told and drawn
  // for its section, even where no foundation adds height and it is the whole wall's again.
  const bool ownThrust = tf > 0 || m_pZhongLi->m_bJiChuDiQiSuan == 1;
  if (ownThrust) {
    // The wall's own section takes the thrust on the wall alone, over the height above the level
    // section it checks; that thrust's height is told above the section itself, not above the
    // foot of the back on an inclined base.
    caseCopy(*B);
    const float Hw = B->m_fH;
    if (!Cal_TuYaLi(c, Hw, B.get())) return 0;
    m_fH1 = B->m_fH;
    if (!stop) Draw_TuYaLi_Tu(B.get(), 1, "墙底面以上的土压力");
    caseCopy(*A);
    m_bOK_JieMian = JieMian_YanSuan(A.get(), Hw, Hw, 0);
  } else {
    // The whole wall's thrust is told above the heel corner, which a heel step on an inclined base
    // puts below the back line's foot: the section measures the thrust's height from there too.
    m_bOK_JieMian = JieMian_YanSuan(A.get(), -m_fQiangDi_Y1, A->m_fH, 0);
  }
  if (m_pZhongLi->Get_TaiJieNum() > 0 && !(stop && !m_bOK_JieMian)) {
    // Above the toe steps the section carries only the thrust over its own height.
    Line(m_pFile, "(六) 台顶截面强度验算\n");
    caseCopy(*B);
    const float Hs = B->m_fH - B->m_fH1 - B->m_fH2;
    if (!Cal_TuYaLi(c, Hs, B.get())) return 0;
    B->m_bTaiJie = 0;
    m_fH1 = B->m_fH;
    if (!stop) Draw_TuYaLi_Tu(B.get(), ownThrust ? 2 : 1, "扩展台阶以上的土压力");
    Line(m_pFile, "  [强度验算]\n");
    caseCopy(*A);
    m_bOK_JieMian = JieMian_YanSuan(A.get(), Hs, Hs, 1) && m_bOK_JieMian;
  }
  if (stop && !m_bOK_JieMian) return 0;
  if (!stop && m_pZhongLi->m_bZTWD) {
    // The slip circle goes below the case's earth-pressure drawing. A stable circle does not
    // make a failed section pass: both must hold for the case.
    caseCopy(*A);
    const std::string stem = A->m_strBaseName.GetString();
    if (k + 1 < CJsBaseData::kMaxResults && Murus_IsPlainStem(A->m_strBaseName))
      A->m_strResultDxf[k + 1] = (stem + m_szSuffix + "_TYL" + std::to_string(k + 1) + ".DXF").c_str();
    const int heading = m_pZhongLi->Get_TaiJieNum() > 0 ? 7 : 6;
    // The slip-circle drawing is named by the combination's number; it is set into the case drawing.
    m_bOK_JieMian = Murus_ZTWD_YanSuan(*this, A.get(), m_pFile, k, heading, m_szSuffix, c) && m_bOK_JieMian;
  }
  return 1;
}

int CDTQ_JiSuan_ZhongLi::Ini_JieMian() {
  CDTQ_ZhongLi* m = m_pZhongLi;
  m->m_fB_Ding = 0.5f, m->m_fB1 = m->m_fH1 = m->m_fB2 = m->m_fH2 = 0;
  if (m->m_nJiChuLeiXing == 1) {
    CDTQJc_HNTDiBan& s = m->m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.3f, s.m_fGenBuGao = 0.35f, s.m_fDuanTouGao = 0.3f, s.m_fSunTouKuan = 0.1f, s.m_fSunTouGao = 0.1f;
  }
  if (m->m_nJiChuLeiXing == 2) {
    m_bJieKuan_OK = 1, m->m_JcTaiJie.m_nJieShu = 0;
    return Cal_TaiJieChiCun();
  }
  return 1;
}

int CDTQ_JiSuan_ZhongLi::Cal_TaiJieChiCun() {
  CDTQ_ZhongLi* m = m_pZhongLi;
  float x[100], y[100];
  m->GetQiangJiaoDian(x, y);
  return Murus_TaiJieChiCun(m->m_JcTaiJie, x[4] - x[6], m_fSita_TaiJie, m_bJieKuan_OK, m_fZn_JiDi, m_strError);
}

using murus::gravity::GrowToe;

// A wider wall needs its stepped foundation sized again under it.
int CDTQ_JiSuan_ZhongLi::Reset_ChiCun_HuaYi() {
  m_pZhongLi->m_fB_Ding += m_fBuChang * 0.01f;
  return m_pZhongLi->m_nJiChuLeiXing == 2 ? Cal_TaiJieChiCun() : 1;
}

int CDTQ_JiSuan_ZhongLi::Reset_ChiCun_QingFu() {
  CDTQ_ZhongLi* m = m_pZhongLi;
  const int t = m->m_nJiChuLeiXing;
  if (!((t == 0 || t == 3) && GrowToe(m, m_fBuChang * 0.01f))) m->m_fB_Ding += m_fBuChang * 0.01f;
  return t == 2 ? Cal_TaiJieChiCun() : 1;
}

int CDTQ_JiSuan_ZhongLi::Reset_ChiCun_DiJi() {
  CDTQ_ZhongLi* m = m_pZhongLi;
  const int t = m->m_nJiChuLeiXing;
  // A slab spreads the load by a longer cantilever in front of the toe.
  if (t == 1) m->m_JcHNTDiBan.m_fXuanTiaoChang += m_fBuChang * 0.01f;
  else if (!((t == 0 || t == 3) && GrowToe(m, m_fBuChang * 0.01f))) m->m_fB_Ding += m_fBuChang * 0.01f;
  return t == 2 ? Cal_TaiJieChiCun() : 1;
}

int CDTQ_JiSuan_ZhongLi::Reset_ChiCun_JiChu() {
  CDTQ_ZhongLi* m = m_pZhongLi;
  if (m->m_nJiChuLeiXing != 1) return 1;
  CDTQJc_HNTDiBan& s = m->m_JcHNTDiBan;
  const float step = m_fBuChang * 0.01f;
  if (!m_bJiChu_Sun_OK) s.m_fSunTouKuan += step, s.m_fSunTouGao = s.m_fSunTouKuan;
  // Shear and principal tension both grow with the slab's depth: a deeper slab answers either.
  if (!m_bJiChu_Jian_OK || !m_bJiChu_La_OK) s.m_fGenBuGao += step, s.m_fDuanTouGao += step;
  return 1;
}

int CDTQ_JiSuan_ZhongLi::Reset_ChiCun_JieMian() {
  m_pZhongLi->m_fB_Ding += m_fBuChang * 0.01f;
  return m_pZhongLi->m_nJiChuLeiXing == 2 ? Cal_TaiJieChiCun() : 1;
}

int CDTQ_JiSuan_ZhongLi::Reset_ChiCun() {
  CDTQ_ZhongLi* m = m_pZhongLi;
  char p[200];
  if (m->m_nJiChuLeiXing == 0 && m->m_bTaiJie)
    std::snprintf(p, sizeof p, "顶宽=%.3f(台阶%.3f,%.3f) ", m->m_fB_Ding, m->m_fB1, m->m_fH1);
  else
    std::snprintf(p, sizeof p, "顶宽=%.3f ", m->m_fB_Ding);
  CString q = p;
  if (!m_bOK_HuaYi) q += "滑移,";
  if (!m_bOK_QingFu) q += "倾覆,";
  if (!m_bOK_DiJi) q += "地基,";
  if (!m_bOK_JiChu) q += "基础,";
  if (!m_bOK_JieMian) q += "截面,";
  q += "验算不满足 !";
  tell_error(0, q.GetString());
  int ok = 1;  // 0 when a foundation cannot be sized under the wall
  if (!m_bOK_HuaYi) ok = Reset_ChiCun_HuaYi() && ok;
  if (!m_bOK_QingFu) ok = Reset_ChiCun_QingFu() && ok;
  if (!m_bOK_DiJi) ok = Reset_ChiCun_DiJi() && ok;
  if (!m_bOK_JiChu) ok = Reset_ChiCun_JiChu() && ok;
  if (!m_bOK_JieMian) ok = Reset_ChiCun_JieMian() && ok;
  // A case whose checks could not run at all still needs a larger section.
  if (m_bOK_HuaYi && m_bOK_QingFu && m_bOK_DiJi && m_bOK_JiChu && m_bOK_JieMian) ok = Reset_ChiCun_HuaYi() && ok;
  return ok;
}

int CDTQ_JiSuan_ZhongLi::Tell_ManZu() {
  CDTQ_ZhongLi* m = m_pZhongLi;
  if (m->m_nJiChuLeiXing == 0 && m->m_bTaiJie)
    tell_error1(0, "顶宽=%.3f(台阶%.3f,%.3f),验算满足 !", m->m_fB_Ding, m->m_fB1, m->m_fH1);
  else
    tell_error1(0, "顶宽=%.3f,验算满足 !", m->m_fB_Ding);
  return 1;
}

int CDTQ_JiSuan_ZhongLi::JiSuan_OneZuhe(int c, int final) {
  auto m = std::make_unique<CDTQ_ZhongLi>(*m_pZhongLi);
  Set_FenXiangXiShu(m.get(), c);
  int s = 0, k2 = 1, k3 = 1;
  Get_JiSuanTiaoJian(m.get(), c, s, k2, k3);
  Set_RongXuXiShu(m.get(), s, k2, k3);
  m_pZhongLi->m_nZuHeNum = m->m_nZuHeNum;
  for (int i = 0; i < std::clamp(m->m_nZuHeNum, 0, static_cast<int>(CDTQ_Base::kMaxZuHe)); ++i) m_pZhongLi->m_ZuHe[i] = m->m_ZuHe[i];
  m_bDiZhen = s;
  int ok = 1;
  if (m_pZhongLi->m_nJiSuanMuBiao != 1 || final) {
    ok = YanSuan(c, 0);
  } else {
    if (c == 0 && !Ini_JieMian()) return 0;
    float limit = 10.0f;
    m_fBuChang = 100;
    tell_error(0, CString('=', 41).GetString());
    ok = 0;
    for (int j = 0; j < 3; ++j) {
      tell_error(0, CString('-', 25).GetString());
      ok = 0;
      for (int t = 0; t < 100; ++t) {
        if (m_pZhongLi->m_fB_Ding > limit + 0.01f) break;
        // Each trial starts from the whole wall: a section's thrust of the last trial reset the height.
        m_fH1 = m_pZhongLi->m_fH, m_fDx0 = 0;
        m_fAlfa = std::atan(m_pZhongLi->m_fBeiPo), m_fDelta = m_pZhongLi->m_fQiangBei_Delta * kPi / 180;
        if ((ok = YanSuan(c, 1)) == 1) break;
        if (!Reset_ChiCun()) break;
      }
      if (!ok) break;
      Tell_ManZu();
      if (j == 2) break;
      limit = m_pZhongLi->m_fB_Ding;
      m_pZhongLi->m_fB_Ding = std::max(0.5f, m_pZhongLi->m_fB_Ding - m_fBuChang * 0.01f);
      m_fBuChang /= 10;
    }
    if (!ok) {
      tell_error(201, "自动设计截面失败，请您手动设计 !");
      tell_error(0, "自动设计截面失败，请您手动设计 !");
      return 0;
    }
    return 1;
  }
  // A key design that finds no key is what the case found, told in the book; the run goes on.
  if (KeyOnly(*m_pZhongLi) && !ok && m_TuSun[m_nCurGK].m_nState == 1) return 1;
  return ok;
}

int CDTQ_JiSuan_ZhongLi::ZiDongSheJi(CDTQ_ZhongLi* m) {
  if (const char* refused = NotYetCalculated(*m)) return Refuse(refused);
  m_pFile = nullptr, m_pSGT = nullptr;
  m_pZhongLi = m;
  m_fH1 = m->m_fH, m_fDx0 = 0, m_fAlfa = std::atan(m->m_fBeiPo), m_fDelta = m->m_fQiangBei_Delta * kPi / 180;
  m->Check_XieTiaoXing();
  Set_RongXuYingLi(m);
  m_nGK = std::min(Get_GongKuang(m, m_nCode, m_strGK), static_cast<int>(kMaxGK));
  // With the switch off the cases are only checked, and a check draws each case into the work
  // folder under the item's name: without a name it leaves no drawing behind.
  const CString stem = m->m_strBaseName;
  if (m->m_nJiSuanMuBiao != 1) m->m_strBaseName.Empty();
  int ok = 1;
  for (int i = 0; i < m_nGK && ok; ++i) {
    m_nCurGK = i;
    ok = JiSuan_OneZuhe(m_nCode[i], 0);
  }
  m->m_strBaseName = stem;
  return ok;
}

using murus::gravity::Worst;

int CDTQ_JiSuan_ZhongLi::Out_Result_Worst(FILE* fp) {
  if (!fp || !m_pZhongLi) return 0;
  const CString eq('=', 49);
  Line(fp, "\n%s\n    各组合最不利结果\n%s\n\n", eq.GetString(), eq.GetString());
  Out_Result_Worst_HuaYi(fp);
  Out_Result_Worst_QingFu(fp);
  Out_Result_Worst_DiJi(fp);
  Out_Result_Worst_JiChu(fp);
  Out_Result_Worst_JieMian(fp);
  if (m_pZhongLi->m_bZTWD)
    Murus_Out_Worst_ZTWD(*this, fp, m_pZhongLi, m_pZhongLi->Get_TaiJieNum() > 0 ? 7 : 6);
  return 1;
}

int CDTQ_JiSuan_ZhongLi::Out_Result_Worst_HuaYi(FILE* fp) {
  const CDTQ_ZhongLi* m = m_pZhongLi;
  const int t = m->m_nJiChuLeiXing;
  if (t == 2) {
    Line(fp, "(一) 滑移验算\n");
    Line(fp, "    因基础为台阶式基础，一般用于岩石地基，不验算滑移稳定性\n\n");
    return 1;
  }
  return murus::gravity::WorstSliding(*this, m, fp, (t == 0 || t == 3 || t == 1) && !m->m_bTuSun);
}

int CDTQ_JiSuan_ZhongLi::Out_Result_Worst_QingFu(FILE* fp) {
  return murus::gravity::WorstOverturning(*this, m_pZhongLi, fp, "   倾覆稳定方程验算最不利为：组合%d(%s)");
}

int CDTQ_JiSuan_ZhongLi::Out_Result_Worst_DiJi(FILE* fp) { return Out_Result_Worst_DiJi_A(m_pZhongLi, fp, 1); }

int CDTQ_JiSuan_ZhongLi::Out_Result_Worst_JiChu(FILE* fp) {
  const CDTQ_ZhongLi* m = m_pZhongLi;
  const int n = m_nGK;
  const int c1 = Worst(n, -1.0e5f, true, [&](int i) { return m_fJiChu_ZuHe[0][i]; });
  const int c2 = Worst(n, -1.0e5f, true, [&](int i) { return m_fJiChu_ZuHe[1][i]; });
  Line(fp, "(四) 基础验算\n");
  if (m->m_nJiChuLeiXing != 1) {
    Line(fp, "不做强度计算。\n\n");
    return 1;
  }
  const CDTQJc_HNTDiBan& s = m->m_JcHNTDiBan;
  const float h = s.m_fGenBuGao, d = h - s.m_fAs / 1000, Q = m_fJiChu_ZuHe[0][c1];
  const CDTQ_HeZaiZuHe& z = murus::gravity::CaseRecord(m, c1);
  const float Va = h * (s.m_fJianYingLi * 1000) * z.m_fXiShuF[2];
  const float Vt = d * 0.87f * (s.m_fZhuLaYingLi * 1000) * z.m_fXiShuF[1];
  Line(fp, "\n    剪、拉应力验算最不利为：组合%d(%s)\n", c1 + 1, m_strGK[c1].GetString());
  if (Q > Va) CheckLine(fp, false, "      剪应力验算不满足: Q = %.3f(kN) > h*[t] = %.3f(kN)\n", Q, Va);
  else CheckLine(fp, true, "      剪应力验算满足: Q = %.3f(kN) <= h*[t] = %.3f(kN)\n", Q, Va);
  if (Q > Vt) CheckLine(fp, false, "      主拉应力验算不满足: Q = %.3f(kN) >   %.3f(kN)\n", Q, Vt);
  else CheckLine(fp, true, "      主拉应力验算满足:   Q = %.3f(kN) <=  %.3f(kN)\n", Q, Vt);
  Line(fp, "    钢筋面积最不利为：组合%d(%s)\n", c2 + 1, m_strGK[c2].GetString());
  Line(fp, "      钢筋面积:   As = %.2f(mm2/m)\n\n", m_fJiChu_ZuHe[1][c2] / (d * 0.87f * (s.m_fFy * 1000)) * 1000000);
  return 1;
}

int CDTQ_JiSuan_ZhongLi::Out_Result_Worst_JieMian(FILE* fp) {
  static const char* const kHead[2] = {"(五) 墙底截面强度验算\n", "(六) 台顶截面强度验算\n"};
  return murus::gravity::WorstSections(*this, m_pZhongLi, fp, kHead);
}

int CDTQ_JiSuan_ZhongLi::Refuse(const char* reason) {
  m_strError.Format("%s：%s", m_szKind, reason);
  tell_error(1, m_strError.GetString());
  return 0;
}

const char* CDTQ_JiSuan_ZhongLi::NotYetCalculated(const CDTQ_ZhongLi& m) {
  // A wall checked without a part of its loads or support would pass on the
  // unsafe side, so the routes not carried yet are refused.
  const int t = m.m_nJiChuLeiXing;
  if (t == 2)
    for (int i = 0; i < std::clamp(m.m_JcTaiJie.m_nMaoGanNum, 0, CDTQJc_TaiJie::kMax); ++i)
      if (!(m.m_JcTaiJie.m_fShuiPingJianJu[i] > 0)) return "台阶式基础的锚杆水平间距必须大于0。";
  // A spacing of nothing would put unbounded anchors under the cap.
  if (t == 4 && !(m.m_JcMaoZhuang.m_fZongXiangJianJu > 0)) return "锚桩纵向间距必须大于0。";
  if (m.m_bTuSun && m.m_nTuSunSheJi != 0 && m.m_nJiSuanMuBiao == 1) return "凸榫的设计与截面的自动设计不能同时进行。";
  // The railway stone masonries take their allowables by mortar grade; a grade beyond the table
  // (old files carry them) has none.
  if (m.m_nBiaoZhun == BZ_TIELU && m.m_nQiTiZhongLei >= 0 && m.m_nQiTiZhongLei <= 2 &&
      (m.m_nShaJiang < 0 || m.m_nShaJiang > 4))
    return "铁路标准下石砌体的砂浆强度等级必须为M5、M7.5、M10、M15或M20。";
  return nullptr;
}

int CDTQ_JiSuan_ZhongLi::JiSuan(CDTQ_ZhongLi* p) {
  // Checks and sizing work on a copy: a refused run leaves the caller's model as it was.
  if (const char* refused = NotYetCalculated(*p)) return Refuse(refused);
  auto own = std::make_unique<CDTQ_ZhongLi>(*p);
  if (!Check_ShuRu(*own)) return 0;
  m_pZhongLi = own.get();
  m_pFile = nullptr, m_pSGT = nullptr;
  m_fH1 = own->m_fH, m_fDx0 = 0, m_fAlfa = std::atan(own->m_fBeiPo), m_fDelta = own->m_fQiangBei_Delta * kPi / 180;
  own->Check_XieTiaoXing();
  Set_RongXuYingLi(own.get());
  m_nGK = Get_GongKuang(own.get(), m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  m_nGK = std::min(m_nGK, static_cast<int>(kMaxGK));
  int all = 1;  // 0 when a case could not be calculated
  const int sizing = own->m_nJiSuanMuBiao == 1;
  if (sizing) {
    for (int i = 0; i < m_nGK; ++i) {
      m_nCurGK = i;
      // A sizing that finds no passing size has told the engineer so; the book then checks the
      // sizes reached, which the item keeps. Only a section that cannot be formed at all (its
      // reason given) stops the run.
      m_strError.Empty();
      if (!JiSuan_OneZuhe(m_nCode[i], 0) && !m_strError.IsEmpty()) all = 0;
    }
  }
  CString book;
  const std::string stem = own->m_strBaseName.GetString();
  // Only a plain stem names a file: nothing from the item file may reach outside the work folder.
  if (!stem.empty() && stem.find_first_of("/\\:") == std::string::npos &&
      stem.find("..") == std::string::npos)
    book = own->m_strBaseName + m_szSuffix + ".TXT";
  // A key design alone has a book of its own, in the work folder as the others are.
  if (m_bTuSunSheJi) book = "TuSunDesign.dat";
  if (!book.IsEmpty()) m_pFile = OpenBook(book);
  static const char* kHead[4] = {"通用", "铁路", "公路", "水利"};
  if (own->m_nBiaoZhun >= 0 && own->m_nBiaoZhun < 4)
    Line(m_pFile, "%s验算[执行标准：%s]\n", m_szKind, kHead[own->m_nBiaoZhun]);
  Line(m_pFile, "计算项目： %s\n", own->m_strTitle.GetString());
  if (m_pFile) own->Out_Date(m_pFile);
  Line(m_pFile, "%s\n原始条件:\n", CString('-', 72).GetString());
  Out_YuanShiTiaoJian(m_pFile, *own, false);
  for (int i = 0; i < m_nGK; ++i) {
    Line(m_pFile, "%s\n", CString('=', 69).GetString());
    Line(m_pFile, "第 %d 种情况:  %s\n", i + 1, m_strGK[i].GetString());
    Out_ZuHeTiaoJian(m_pFile, *own, i);
    m_nCurGK = i;
    if (!JiSuan_OneZuhe(m_nCode[i], sizing)) all = 0;  // 1: the reporting pass after a sizing
    Murus_Draw_TuYaLi_End(*this);  // the case's drawing, unless its stability check ended it
  }
  Out_Result_Worst(m_pFile);
  if (!CloseBook(m_pFile, *own, book)) all = 0;
  if (all) {
    // What the run settled stays with the item: the inputs its options leave unused are cleared,
    // each combination keeps the factors and allowable values it was calculated with, and a
    // sizing leaves the sizes it reached.
    p->Check_XieTiaoXing();
    p->m_nZuHeNum = own->m_nZuHeNum;
    for (int i = 0; i < CDTQ_Base::kMaxZuHe; ++i) p->m_ZuHe[i] = own->m_ZuHe[i];
    if (sizing) {
      p->m_fB_Ding = own->m_fB_Ding, p->m_fB1 = own->m_fB1, p->m_fH1 = own->m_fH1;
      p->m_fB2 = own->m_fB2, p->m_fH2 = own->m_fH2;
      if (p->m_nJiChuLeiXing == 2) p->m_JcTaiJie = own->m_JcTaiJie;
      if (p->m_nJiChuLeiXing == 1) p->m_JcHNTDiBan = own->m_JcHNTDiBan;
    }
  }
  m_pZhongLi = p;
  return all;
}
