// Balance-weight wall, combination by combination. Each combination works on
// its own copy of the model, since the combination rules change combination
// records and soil columns.
#include "murus/jisuan_hengzhong.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan_qiangti.h"
#include "shelf_design.h"
#include "wall_calc.h"
#include "murus/wall_output.h"
#include "murus/tuyali.h"
#include "murus/wall_jichu.h"
#include "murus/wall_soil.h"
#include "murus/walls.h"

namespace {
constexpr float kPi = 3.1415927f;

// Allowable stresses of the railway rules (MPa): rows by masonry kind.
constexpr float kYaQiTi[3][5] = {{0.8f, 1.05f, 1.3f, 1.55f, 1.8f}, {1.8f, 1.9f, 2.0f, 2.2f, 2.4f},
                                 {3.1f, 3.25f, 3.4f, 3.55f, 3.7f}};
constexpr float kJianQiTi[5] = {0.09f, 0.125f, 0.16f, 0.195f, 0.23f};
constexpr float kHunNingTu[5][4] = {{2.8f, 0.56f, 0.28f, 0.28f}, {4.6f, 0.71f, 0.36f, 0.36f},
                                    {6.1f, 0.86f, 0.43f, 0.43f}, {7.6f, 0.99f, 0.5f, 0.5f},
                                    {9.0f, 1.1f, 0.55f, 0.55f}};

float Floor5(float v) { return std::fabs(v) < 1e-5f ? 1e-5f : v; }

using murus::calc::MarkedFailure;

// A slab, steps or a pile cap under the wall, as a block of its own.
bool BlockUnder(const CDTQ_Base& m) {
  const int t = m.m_nJiChuLeiXing;
  return t == 1 || t == 2 || t == 4;
}

// The block under a wall B wide at the base slope n: its area A (m2), full weight Wj (kN/m) and
// centroid (xj, yj) from the wall's toe, and its depth dH below the wall's base (m): the slab's
// root, every step, or the cap.
void JiChuBuFen(const CDTQ_Base& m, float B, float n, float& A, float& Wj, float& xj, float& yj, float& dH) {
  A = Wj = xj = yj = dH = 0;
  switch (m.m_nJiChuLeiXing) {
    case 1:
      m.m_JcHNTDiBan.GetJiHeCanShu(B, A, xj, yj, n);
      Wj = A * m.m_JcHNTDiBan.m_fGama, dH = m.m_JcHNTDiBan.m_fGenBuGao;
      break;
    case 2: {
      // The lowest step's width follows from the base width: work on a copy of the record.
      CDTQJc_TaiJie s = m.m_JcTaiJie;
      s.GetJiHeCanShu(B, A, xj, yj);
      Wj = A * s.m_fGama;
      for (int i = 0; i < std::clamp(s.m_nJieShu, 1, CDTQJc_TaiJie::kMax); ++i) dH += s.m_fH[i];
      break;
    }
    case 4:
      m.m_JcMaoZhuang.GetJiHeCanShu(B, A, xj, yj);
      Wj = A * m.m_JcMaoZhuang.m_fGama, dH = m.m_JcMaoZhuang.m_fGao;
      break;
    default: break;
  }
}
}  // namespace

int Murus_RongXuYingLi_QiTi(const CDTQ_Base& m, float& ya, float& jian, float& la) {
  float wanLa = la;
  if (m.m_nBiaoZhun == BZ_TIELU) {
    const int kind = std::clamp(m.m_nQiTiZhongLei, 0, 7), mortar = std::clamp(m.m_nShaJiang, 0, 4);
    if (kind <= 2) {
      ya = kYaQiTi[kind][mortar] * 1000;
      jian = la = wanLa = kJianQiTi[mortar] * 1000;
    } else {
      const float* r = kHunNingTu[kind - 3];
      ya = r[0] * 1000, jian = r[1] * 1000, la = r[2] * 1000, wanLa = r[3] * 1000;
    }
  } else if (m.m_nBiaoZhun != BZ_JIANZHU) {
    ya = m.m_fRongXu_Ya, jian = m.m_fRongXu_Jian, la = m.m_fRongXu_La, wanLa = m.m_fRongXu_WanLa;
  } else {
    return 0;
  }
  // Masonry sections crack in bending: their tension is the bending tension.
  la = wanLa;
  return 1;
}

int CDTQ_JiSuan_HengZhong::Set_RongXuYingLi(CDTQ_HengZhong* m) {
  float la = m_fRongXu_4;
  if (Murus_RongXuYingLi_QiTi(*m, m_fRongXu_Ya, m_fRongXu_Jian, la)) m_fRongXu_La = m_fRongXu_4 = la;
  else m_fRongXu_La = m_fRongXu_4;
  return 1;
}

int CDTQ_JiSuan_HengZhong::Get_JiSuanCanShu(CDTQ_HengZhong* m, float& A, float& W, float& xw, float& yw, float& Ajc,
                                            float& Wjc, float& xjc, float& yjc, float& x6, float& y6, float& x8,
                                            float& y8, float& x2, float& y2, float& x3, float& y3) {
  float x[40], y[40];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 40);
  if (n < 9) return 0;
  A = std::fabs(area_poli(n, x, y));
  centroid_poli(n, x, y, xw, yw);
  W = A * static_cast<CDTQ_Base*>(m)->Get_QiangTi_Gama(0);
  x2 = x[2], y2 = y[2], x3 = x[3], y3 = y[3], x6 = x[6], y6 = y[6], x8 = x[8], y8 = y[8];
  m_fX7 = x[7], m_fY7 = y[7], m_fB7 = x[7] - x[8];
  float dH;
  JiChuBuFen(*m, x6 - x8, m->m_fJiDiPoLv, Ajc, Wjc, xjc, yjc, dH);
  return 1;
}

int CDTQ_JiSuan_HengZhong::Get_TYL_Res(int n, const float* y, const float* above, const float* below, float y1,
                                       float y2, float& E, float& Z, float& q1) {
  constexpr float eps = 0.00001f;
  E = Z = q1 = 0;
  if (n < 2 || std::fabs(y1 - y2) < eps || y1 - y[n - 1] > -eps || y2 - y[0] < -eps) return 0;
  if (y1 - y[0] < -eps) y1 = y[0];
  if (y2 - y[n - 1] > -eps) y2 = y[n - 1];
  int i = 0;
  while (i + 2 < n && y[i + 1] - eps < y1) ++i;
  const auto at = [&](int k, float v) {
    const float d = y[k + 1] - y[k];
    return std::fabs(d) < 1e-9f ? below[k] : below[k] + (above[k + 1] - below[k]) * (v - y[k]) / d;
  };
  q1 = at(i, y1);
  std::vector<float> ly{y1}, la{q1}, lb{q1};
  for (int k = i + 1; k < n; ++k) {
    if (y[k] < y2 - eps) {
      ly.push_back(y[k]), la.push_back(above[k]), lb.push_back(below[k]);
    } else {
      const float q = at(k - 1, y2);
      ly.push_back(y2), la.push_back(q), lb.push_back(q);
      break;
    }
  }
  murus::calc::PolylineResultant(ly, la, lb, y1, E, Z);
  if (y1 > y2) E = 0;
  return 1;
}

int CDTQ_JiSuan_HengZhong::Get_Force_Shui(CDTQ_HengZhong* m, float& Pxf, float& Pyf, float& Xf, float& Yf, float& Pxb,
                                          float& Pyb, float& Xb, float& Yb, float& Pxu, float& Pyu, float& Xu,
                                          float& Yu, float& Pxd, float& Pyd, float& Xd, float& Yd) {
  ShuiLi face = {}, back = {}, base = {}, top = {};
  auto out = [&] {
    Pxf = face[kPx], Pyf = face[kPy], Xf = face[kXp], Yf = face[kYp];
    Pxb = back[kPx], Pyb = back[kPy], Xb = back[kXp], Yb = back[kYp];
    Pxu = base[kPx], Pyu = base[kPy], Xu = base[kXp], Yu = base[kYp];
    Pxd = top[kPx], Pyd = top[kPy], Xd = top[kXp], Yd = top[kYp];
    return 1;
  };
  if (!m->IsJinShui()) return out();
  float x[40], y[40];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 40);
  if (n < 9) return out();
  const float hf = murus::ShuiWei_Wai(*m), hb = murus::ShuiWei_Nei(*m);
  float fx[40], fy[40];
  int nf = 0;
  for (int i = 8; i < n; ++i) fx[nf] = x[i], fy[nf] = y[i], ++nf;
  fx[nf] = x[0], fy[nf] = y[0], ++nf;
  auto clean = [](ShuiLi& w) {
    if (std::fabs(w[kPx]) < 1e-5f && std::fabs(w[kPy]) < 1e-5f) w[kXp] = w[kYp] = 0;
  };
  Get_PxPyXpYp(nf, fx, fy, hf, 1.0f, face[kPx], face[kPy], face[kXp], face[kYp]);
  Get_PxPyXpYp(6, x + 1, y + 1, hb, 1.0f, back[kPx], back[kPy], back[kXp], back[kYp]);
  // A fill starting below the shelf leaves the upper back and the shelf in the face water too.
  if (m->m_fPoQiShenDu < m->m_fH_Shang) Murus_Shui_PoQi(*this, *m, m->m_fB_Ding, {{x[1], y[1]}}, back);
  else Murus_Shui_PoQi(*this, *m, m->m_fB_Ding, {{x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}}, back);
  Murus_DongShui(*this, *m, face, back);
  // On a slab, steps or a pile cap the water lifts the whole block, round its outline from the
  // heel end to the toe end, not the wall's base that stands on it.
  float jx[kMurus_JiChu_MaxJiaoDian + 1], jy[kMurus_JiChu_MaxJiaoDian + 1];
  if (const int c = Murus_JiChu_JiaoDian(*m, x[6] - x[8], m->m_fJiDiPoLv, jx, jy); c >= 4) {
    for (int i = 0; i < c; ++i) jx[i] += x[8], jy[i] += y[8];
    jx[c] = jx[0], jy[c] = jy[0];
    Get_PxPyXpYp_JiChu(c, jx + 1, jy + 1, 2, hf, hb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  } else {
    float bx[2] = {x[6], x[8]}, by[2] = {y[6], y[8]};
    Get_PxPyXpYp_JiChu(2, bx, by, 0, hf, hb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  }
  clean(face), clean(back), clean(base);
  // Face water standing over the top weighs on it.
  if (hf > 0) top[kPy] = -hf * m->m_fB_Ding * 10, top[kXp] = m->m_fB_Ding / 2;
  return out();
}

float CDTQ_JiSuan_HengZhong::ShuiPx() const { return m_ShuiMian[kPx] + m_ShuiBei[kPx] + m_ShuiDi[kPx]; }
float CDTQ_JiSuan_HengZhong::ShuiPy() const { return m_ShuiMian[kPy] + m_ShuiBei[kPy] + m_ShuiDi[kPy]; }

int CDTQ_JiSuan_HengZhong::LiXi_JiSuan(CDTQ_HengZhong* m, FILE* f) {
  if (!Get_JiSuanCanShu(m, m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fJiChu_A, m_fJiChu_W,
                        m_fJiChu_X, m_fJiChu_Y, m_fQiangDi_X1, m_fQiangDi_Y1, m_fQiangDi_X2, m_fQiangDi_Y2, m_fX2, m_fY2, m_fX3, m_fY3))
    return 0;
  m_fQiangDi_B = m_fQiangDi_X1 - m_fQiangDi_X2;
  if (f) fprintf_stored(f, "    墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", m_fQiangShen_A, m_fQiangShen_W);
  // The forces of a combination stay characteristic: the factor checks, the base pressures and the
  // bearing take them as they are, and each design form applies the partial factors itself.
  m_fQiangShen_W *= m_bZH_QiangZhong, m_fJiChu_W *= m_bZH_QiangZhong;
  m_Jc = Murus_JiChuTi();
  if (m->m_nJiChuLeiXing == 1 || m->m_nJiChuLeiXing == 2) Murus_JiChu_Ti(*m, m_fQiangDi_B, m->m_fJiDiPoLv, m_Jc);
  m_Jc.W *= m_bZH_QiangZhong;
  ShuiLi_Clear({m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing});
  if (m->IsJinShui()) {
    ShuiLi &a = m_ShuiMian, &b = m_ShuiBei, &u = m_ShuiDi, &t = m_ShuiDing;
    Get_Force_Shui(m, a[kPx], a[kPy], a[kXp], a[kYp], b[kPx], b[kPy], b[kXp], b[kYp], u[kPx], u[kPy], u[kXp], u[kYp],
                   t[kPx], t[kPy], t[kXp], t[kYp]);
    // The book shows the water there is; a combination that leaves it out drops it afterwards.
    Murus_Out_ShuiLi(f, *this, m);
    if (!m_bZH_ShuiYaLi) ShuiLi_Clear({m_ShuiMian, m_ShuiBei});
    if (!m_bZH_FuLi) ShuiLi_Clear({m_ShuiDi});
  }

  // Fill on the shelf: between the upper back, the shelf and the vertical
  // through the shelf edge, up to the ground. Under Coulomb the soil above the
  // imaginary back belongs to the wedge, so only what lies behind the back moves
  // with the wall: up to the imaginary back, or up to the second rupture plane.
  const auto g = Murus_GroundLine(m, m->m_fB_Ding);
  CDTQ_HengZhong probe(*m);
  const auto shelf =
      Murus_ShelfFillBottom(&probe, m->m_fB_Ding, g, m_fX2, m_fY2, m_fX3, m_fY3, m_bDiErPoLieMian, m_fAlfa2_PoLie);
  float cx, cy;
  std::vector<float> px, py;
  const float aT = Murus_SoilOver(g, shelf, cx, cy, px, py);
  // The fill below the back water weighs its buoyant weight.
  const float level = m->IsJinShui() ? murus::ShuiWei_Nei(*m) : -1e6f;
  m_fW_Tu = aT > 0 ? Murus_SoilWeight(px, py, Murus_MeanGama(m, m->m_fH_Shang, false),
                                      Murus_MeanGama(m, m->m_fH_Shang, true), level, cx, cy)
                   : 0;
  m_fX_Tu = cx, m_fY_Tu = cy;
  if (f)
    fprintf_stored(f, "     衡重台上填料重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fW_Tu,
                   m_fX_Tu, m_fY_Tu);
  // Rankine: the fill against a lower back that leans back rests on it up to
  // the vertical through the heel.
  // It weighs as the shelf's fill does, buoyant below the back water.
  if (m->m_nTuYaLiFangFa != 0 && m->m_fBeiPo_Xia > 0 && m_fX7 > m_fX3 + 1e-6f) {
    // A heel step stands out under the lower back: the fill rests on its top up to the vertical
    // through corner 7, not on the back's line carried down through the step's masonry.
    float x[40], y[40];
    m->GetQiangJiaoDian(x, y);
    MurusLine back{{m_fX3, m_fY3}};
    for (int i = 4; i <= 6; ++i) {
      if (x[i] < m_fX7 - 1e-6f) {
        back.emplace_back(x[i], y[i]);
        continue;
      }
      const float xa = back.back().first, ya = back.back().second, dx = x[i] - xa;
      back.emplace_back(m_fX7, std::fabs(dx) < 1e-9f ? y[i] : ya + (y[i] - ya) * (m_fX7 - xa) / dx);
      break;
    }
    std::vector<float> qx, qy;
    const float a2 = Murus_SoilOver(g, back, cx, cy, qx, qy);
    const float W2 = std::max(a2 > 0 ? Murus_SoilWeight(qx, qy, Murus_MeanGama(m, m->m_fH_Shang, false),
                                                        Murus_MeanGama(m, m->m_fH_Shang, true), level, cx, cy)
                                     : 0.0f,
                              1e-5f);
    if (f)
      fprintf_stored(f, "     下墙背和假想墙背之间的填料重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n",
                     W2, cx, cy);
    m_fX_Tu = (m_fW_Tu * m_fX_Tu + W2 * cx) / (m_fW_Tu + W2);
    m_fY_Tu = (m_fW_Tu * m_fY_Tu + W2 * cy) / (m_fW_Tu + W2);
    m_fW_Tu += W2;
  }
  m_fW_Tu *= m_bZH_TianTu;
  // The wall and the fill it carries shake as one body.
  m_fDiZhen_Px = m_fDiZhen_Yp = 0;
  if (m_bDiZhen && m->IsDiZhen()) {
    float Ey, xs;
    Get_Force_DiZhen(m, -1, m_fDiZhen_Px, Ey, xs, m_fDiZhen_Yp);
    if (f)
      fprintf_stored(f, BlockUnder(*m) ? "    全墙(包括基础)地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n"
                                : "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n",
                     m_fDiZhen_Px, -m_fDiZhen_Yp);
    if (!m_bZH_DiZhen) m_fDiZhen_Px = 0;
  }
  return 1;
}

int CDTQ_JiSuan_HengZhong::Get_Force_DiZhen(CDTQ_HengZhong* m, float h, float& Ex, float& Ey, float& Xc, float& Yc) {
  Ex = Ey = Xc = Yc = 0;
  if (m->m_nLieDu <= 0) return 1;
  // The part above a section stands on no foundation part; the fill it shakes with is the wall's.
  CDTQ_HengZhong c(*m);
  if (h > 0) c.m_fH = h, c.m_nJiChuLeiXing = 0;
  const float keep[3] = {m_fX7, m_fY7, m_fB7};
  float A, W, xw, yw, Aj, Wj, xj, yj, x6, y6, x8, y8, x2, y2, x3, y3;
  const int ok = Get_JiSuanCanShu(&c, A, W, xw, yw, Aj, Wj, xj, yj, x6, y6, x8, y8, x2, y2, x3, y3);
  m_fX7 = keep[0], m_fY7 = keep[1], m_fB7 = keep[2];
  if (!ok) return 1;
  // A slab, steps or a pile cap shake with the wall they carry, and the mass's height is measured
  // from the block's bottom; the block's centroid is told from the toe.
  float dH, a, w, u, v;
  JiChuBuFen(c, x6 - x8, c.m_fJiDiPoLv, a, w, u, v, dH);
  const float Wb = std::max(W + Wj, 1e-5f);
  const float xb = (W * xw + Wj * (x8 + xj)) / Wb, yb = (W * yw + Wj * (y8 + yj)) / Wb;
  // The highway seismic rules measure the mass's height and its distribution over the wall
  // height alone.
  const bool highway = m->m_nBiaoZhun == BZ_GONGLU && m->m_DiZhen.m_bGongLu2013;
  const float Ht = m->m_fH + (highway ? 0.0f : dH);
  Murus_DiZhenXiang t;
  Ex = Murus_DiZhenLi(m, Wb, xb, yb, m_fW_Tu, m_fX_Tu, m_fY_Tu, Ht, Xc, Yc, &t);
  if (m->m_nDiZhenKaiGuan)
    tell_error1(1,
                "Gi = W+Wjc+Wtu = %.3f+%.3f+%.3f = %.3f, hi = %.3f, Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "
                "%.3f×%.3f×%.3f×%.3f×%.3f×%.3f = %.3f",
                W, Wj, m_fW_Tu, t.G, t.hi, t.Ci, t.Cz, t.Kn, t.psi, t.G, m->m_fDiZhenTiaoZheng, Ex);
  return 1;
}

float CDTQ_JiSuan_HengZhong::JiChuDiQiSuan_t(const CDTQ_Base& m) {
  if (m.m_bJiChuDiQiSuan != 1) return 0;
  if (m.m_nJiChuLeiXing == 1) return m.m_JcHNTDiBan.m_fGenBuGao;
  if (m.m_nJiChuLeiXing == 4) return m.m_JcMaoZhuang.m_fGao;
  return 0;
}

int CDTQ_JiSuan_HengZhong::Cal_TuYaLi(int nZuHe, float fH, CDTQ_HengZhong* m, FILE* f) {
  if (fH >= 0) m->m_fH = fH, m->m_fJiDiPoLv = 0;
  return Cal_TuYaLi_HZ(m, f, fH < 0, nZuHe);
}

int CDTQ_JiSuan_HengZhong::Cal_TuYaLi_HZ(CDTQ_HengZhong* m, FILE* f, bool whole, int code) {
  if (!Get_JiSuanCanShu(m, m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fJiChu_A, m_fJiChu_W,
                        m_fJiChu_X, m_fJiChu_Y, m_fQiangDi_X1, m_fQiangDi_Y1, m_fQiangDi_X2, m_fQiangDi_Y2, m_fX2, m_fY2, m_fX3, m_fY3))
    return 0;
  // Counted from the foundation's base, the back reaches down through the slab or the cap.
  const float t = whole ? JiChuDiQiSuan_t(*m) : 0.0f;
  const int r = Cal_TuYaLi_HZ_h(m, f, t, code < 0 ? m_nCode[m_nCurGK] : code);
  // Every lever adds the block's depth itself: the lower thrust's height is told above the wall's base.
  m_fY7 += t, m_fZy_XiaQiang -= t;
  return r;
}

int CDTQ_JiSuan_HengZhong::Cal_TuYaLi_HZ_h(CDTQ_HengZhong* m, FILE* f, float t, int code) {
  const float H1 = m->m_fH_Shang;
  m_fY7 -= t;
  float h = -m_fY7;
  const float xb = std::max(m_fX7, m_fX3);
  const bool coulomb = m->m_nTuYaLiFangFa == 0;
  if (!coulomb) {
    m_TuYaLi_LangKen.Ini_Result();
    // The engine is told the height of the wall it loads, down to the heel (and through the block).
    m_TuYaLi_LangKen.m_fH = std::fabs(m_fY7);
    m_TuYaLi_LangKen.m_fJXQB_X = xb;
    h += m_TuYaLi_LangKen.Get_JXQB_y(m);
  }
  static const char* const kName[3] = {"库仑主动", "朗肯主动", "静止"};
  // The report carries the heading too, so its pressures read under the height they belong to.
  if (f) Put(f, "  [土压力计算] 计算高度为 %.3f(m)处的%s土压力\n", h, kName[std::clamp(m->m_nTuYaLiFangFa, 0, 2)]);
  // The road-load search sees the upper wall as the straight imaginary back to the shelf edge.
  m_fH1 = H1, m_fDx0 = 0, m_fDelta = m->m_fTianTu_Fai * kPi / 180, m_fAlfa2 = std::atan(m->m_fBeiPo_Xia);
  m_fAlfa = H1 > 0.001f ? std::atan((m->m_fBeiPo_Shang * H1 + m->m_fTaiKuan) / H1) : kPi / 2;
  Reset_h0_bDiZheng(code, m, H1, m_fX3 - m->m_fB_Ding, m_fY3, m->Get_H_Qiang(), 0);
  m_bDiErPoLieMian = 0;
  if (coulomb) {
    if (!Cal_TuYaLi_KuLun(m, h, f, code)) return 0;
    const float k = static_cast<float>(m_bZH_TuYaLi);
    m_fEa *= k, m_fEx *= k, m_fEy *= k, m_fEa_XiaQiang *= k, m_fEx_XiaQiang *= k, m_fEy_XiaQiang *= k;
    m_fEa1 *= k, m_fEx1 *= k, m_fEy1 *= k, m_fEa2 *= k, m_fEx2 *= k, m_fEy2 *= k;
    m_fTuYa_Shang = m->m_fBeiPo_Shang * m_fEx;
    return 1;
  }
  float Ea, Ex, Ey, Z;
  if (!Cal_TuYaLi(m, h, 0, xb, Ea, Ex, Ey, Z)) return 0;
  m_fEa1 = Ea, m_fZy1 = Z;
  if (f) fprintf_stored(f, "    按假想墙背计算得到：\n        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n",
                        Ea, Ex, Ey, Z);
  const CMurusTuYaLi_LangKen& e = m_TuYaLi_LangKen;
  const int n = std::clamp(e.m_nKeyNum, 0, CMurusTuYaLi_LangKen::kMaxKey);
  // Both parts keep the inclination of the whole thrust.
  const float psi = Ea > 1e-6f ? std::acos(std::clamp(Ex / Ea, -1.0f, 1.0f)) : 0;
  float Zd, q;
  Get_TYL_Res(n, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, n > 0 ? e.m_fKeyY[0] : 0, H1, m_fEa, Zd, q);
  m_fEx = std::cos(psi) * m_fEa, m_fEy = std::sin(psi) * m_fEa;
  m_fZy = H1 - Zd, m_fXEy_Shang = xb;
  Get_TYL_Res(n, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, H1, n > 0 ? e.m_fKeyY[n - 1] : 0, m_fEa_XiaQiang, Zd, q);
  m_fEx_XiaQiang = std::cos(psi) * m_fEa_XiaQiang, m_fEy_XiaQiang = std::sin(psi) * m_fEa_XiaQiang;
  m_fZy_XiaQiang = (n > 0 ? e.m_fKeyY[n - 1] : 0) - Zd;
  const float k = static_cast<float>(m_bZH_TuYaLi);
  m_fEa *= k, m_fEx *= k, m_fEy *= k, m_fEa_XiaQiang *= k, m_fEx_XiaQiang *= k, m_fEy_XiaQiang *= k;
  m_fEa1 *= k, m_fEx1 *= k, m_fEy1 *= k, m_fEa2 *= k, m_fEx2 *= k, m_fEy2 *= k;
  m_fTuYa_Shang = m->m_fBeiPo_Shang * m_fEx;
  return 1;
}

int CDTQ_JiSuan_HengZhong::HuaYi_YanSuan(CDTQ_HengZhong* m, FILE* f) {
  const int k = m_nCurGK;
  const float mu = m->m_fJiDiMoCa;
  if (m->m_nJiChuLeiXing == 2) {
    // Steps cut into rock: the wall does not slide on them.
    if (f) fprintf_stored(f, "(一) 滑动稳定性验算\n    因基础为台阶式基础，一般用于岩石地基，不验算滑移稳定性\n\n");
    m_fHuaYi_ZuHe[0][k] = m_fHuaYi_ZuHe[1][k] = 0, m_fHuaYi_ZuHe[2][k] = 1e8f, m_fHuaYi_DiJiTu_ZuHe[2][k] = 1e8f;
    m_fHuaYi_JiSuan[0] = m_fHuaYi_JiSuan[1] = 0, m_fHuaYi_JiSuan[2] = 1e8f, m_fHuaYi_DiJiTu_JiSuan[2] = 1e8f;
    m_bHuaYi = m_bHuaYi2 = m_bHuaYi_GK[k] = 1;
    return 1;
  }
  if (f) fprintf_stored(f, "(一) 滑动稳定性验算\n    基底摩擦系数   = %.3f\n", mu);
  if (m->m_nJiChuLeiXing == 1 && f) {
    Put(f, "    因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n");
    Put(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
  }
  // Water lifts the wall and the back water drives it; a slab slides with the wall.
  const float G0 = m_fQiangShen_W + m_Jc.W + m_fW_Tu, G = G0 - ShuiPy(), Ey = m_fEy + m_fEy_XiaQiang;
  const float Ex0 = m_fEx + m_fEx_XiaQiang, Ex = Ex0 + m_fDiZhen_Px - ShuiPx();
  const float gQ = m_fFX_TuYaLi, gw = m_fFX_ShuiYaLi, gu = m_fFX_FuLi, ge = m_fFX_DiZhen;
  // Design values of the water: what lifts the wall and what drives it along a level base.
  const float Wv = gw * (m_ShuiMian[kPy] + m_ShuiBei[kPy]) + gu * m_ShuiDi[kPy];
  const float Wh = gw * (m_ShuiMian[kPx] + m_ShuiBei[kPx]);
  // Along a level base the water under it, even on the ends of a block, pushes neither way.
  const float ExL = Ex + m_ShuiDi[kPx];
  float T = ExL, R = 0, ER = 0, ET = gQ * Ex0;
  bool keyed = false, level = true;
  m_bTuSunQiangDu_OK = 1;
  using murus::calc::SlideWithAdded;
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*m, k, m_fQiangDi_X2, m_fQiangDi_Y2);
  const bool sizing = m->m_bTuSun && m->m_nTuSunSheJi;
  if (sizing && f) fprintf_stored(f, "    无凸榫时滑动稳定性验算：\n");
  if (m->m_bTuSun && !sizing) {
    // A given key under the base: the passive wedge in front of it and the friction behind it.
    float N, M, Rd, sp;
    Base_NM(m, N, M);
    if (f) {
      // The key's pressures come from the resultant on the base: its levers and where it acts.
      const float Zy = m->m_fH - m->m_fH_Shang + m_fZy, Zx3 = m_fB7 - m->m_fBeiPo_Xia * m_fZy_XiaQiang;
      fprintf_stored(f, "    采用防滑凸榫增强抗滑动稳定性,计算过程如下:\n");
      fprintf_stored(f, "    基础底面宽度   B  = %.3f (m)\n", m_fQiangDi_X1 - m_fQiangDi_X2);
      fprintf_stored(f, "    墙身重力的力臂 Zw = %.3f (m)\n", m_fQiangShen_X - m_fQiangDi_X2);
      fprintf_stored(f, "    上墙Ey的力臂 Zx = %.3f (m)\n", m_fXEy_Shang - m_fQiangDi_X2);
      fprintf_stored(f, "    上墙Ex的力臂 Zy = %.3f (m)\n", Zy);
      fprintf_stored(f, "    下墙Ey的力臂 Zx3 = %.3f (m)\n", Zx3);
      fprintf_stored(f, "    下墙Ex的力臂 Zy3 = %.3f (m)\n", m_fZy_XiaQiang);
      fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
      fprintf_stored(f, "    基础底面合力作用点距离墙趾点的距离 Zn = %.3f(m)\n", M / (std::fabs(N) < 1e-5f ? 1e-5f : N));
    }
    const int acts = Murus_TuSun(*this, m, f, N, M, m_fQiangDi_X1 - m_fQiangDi_X2, mu, R, Rd, sp);
    if (acts < 0) return 0;
    keyed = acts > 0, m_fTuSun_pp = sp;
    // The key's pressures already hold the water and the added forces.
    if (keyed) ER = Rd + Wv * mu - ad.Yd * mu;
    else m->m_bTuSun = 0;
  }
  if (m->m_nJiChuLeiXing == 4) {
    // The anchors through the cap take shear; the cap's weight joins the wall's.
    float xj, A;
    const float Wj = Murus_MaoZhuang_W(*this, *m, m_fQiangDi_X1 - m_fQiangDi_X2, xj, &A), Ng = Murus_MaoZhuang_Ng(*m, f, A, Wj);
    R = (G + Wj + Ey) * mu, T = ExL - Ng;
    ER = (1.1f * (G0 + Wj) + gQ * Ey) * mu + 1.1f * Ng;
    SlideWithAdded(ad, mu, T, R);
  } else if (keyed) {
    // The key's pressures already hold the added forces' vertical parts.
    SlideWithAdded(ad, mu, T, R, true);
  } else if (std::fabs(m->m_fJiDiPoLv) <= 1e-5f) {
    R = (G + Ey) * mu, T = ExL;
    ER = (1.1f * G0 + gQ * Ey) * mu;
    SlideWithAdded(ad, mu, T, R);
  } else {
    // An inclined base: forces normal to and along it, a passive force in front among them.
    level = false;
    const float a = std::atan(m->m_fJiDiPoLv), c = std::cos(a), s = std::sin(a);
    const float Gi = G + ad.Y, Exi = Ex + ad.X;
    const float Wn = Gi * c, Wt = Gi * s, En = Ey * c + Exi * s, Et = Exi * c - Ey * s;
    const bool passive = m->m_nBiaoZhun == BZ_TIELU || m->m_nBiaoZhun == BZ_GONGLU;
    const float Epn = ad.Epx * s + ad.Epy * c, Ept = ad.Epx * c - ad.Epy * s;
    if (f) {
      fprintf_stored(f, "    采用倾斜基底增强抗滑动稳定性,计算过程如下:\n    基底倾斜角度 = %.3f (度)\n", a * 180 / kPi);
      // The components along and across the base go to the report as well.
      if (passive) {
        Put(f, "    Wn = %.3f(kN) En = %.3f(kN) Wt = %.3f(kN) Et = %.3f(kN)\n", Wn, En, Wt, Et);
        if (std::fabs(Epn) > 1e-5f || std::fabs(Ept) > 1e-5f) Put(f, "    Epn = %.3f(kN) Ept = %.3f(kN)\n", Epn, Ept);
      } else {
        Put(f, "    Wn = %.3f(kN) En = %.3f(kN)  Wt = %.3f(kN) Et = %.3f(kN)\n", Wn, En, Wt, Et);
      }
    }
    R = std::max(0.0f, (Wn + En + Epn) * mu), T = Et - Wt;
    R = std::max(0.0f, R - Ept);
    // The base's water drives the wall along the base in the design form as it does above.
    const float Gd = 1.1f * G0 - Wv + ad.Yd, Eyd = gQ * Ey;
    const float Exd = gQ * Ex0 - Wh - gu * m_ShuiDi[kPx] + ge * m_fDiZhen_Px + ad.Xd;
    ER = (Gd * c + Eyd * c + Exd * s) * mu, ET = (Exd * c - Eyd * s) - Gd * s;
    if (c > 1e-5f) ER /= c, ET /= c;
  }
  if (level) ER += (ad.Yd - Wv) * mu, ET += ge * m_fDiZhen_Px - Wh + ad.Xd;
  R = std::max(0.0f, R);
  if (f) fprintf_stored(f, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  float Kc = R / Floor5(T);
  if (Kc < 0) {
    Kc = 1e8f, m_bHuaYi = 1;
    MarkedFailure(*this, f, "    滑移力为负值，不计算抗滑移稳定安全系数！");
  } else if (Kc > m_fKc) {
    m_bHuaYi = 1;
    CheckLine(f, true, "    滑移验算满足: Kc =  %.3f > %.3f", Kc, m_fKc);
  } else {
    m_bHuaYi = 0;
    CheckLine(f, false, "    滑移验算不满足: Kc = %.3f <= %.3f", Kc, m_fKc);
  }
  m_bHuaYi = m_bHuaYi && m_bTuSunQiangDu_OK;
  if (sizing) {
    // The key takes what friction cannot, from the forces of the wall without it.
    float N, M;
    Base_NM(m, N, M);
    Murus_TuSun_SheJi(*this, m, f, m_bHuaYi, Kc, N, M, m_fQiangDi_X1 - m_fQiangDi_X2, m_fEx + m_fEx_XiaQiang, m_fDiZhen_Px, ShuiPx());
  }
  m_bHuaYi_GK[k] = m_bHuaYi;
  // A wall held by a shear key answers the key's own check instead.
  if (IsOut_WDFangCheng(m)) {
    if (f) fprintf_stored(f, "    滑动稳定方程验算：");
    if (ER - ET > 1e-5f) {
      CheckLine(f, true, "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0", ER - ET);
    } else {
      m_bHuaYi = 0;
      CheckLine(f, false, "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0", ER - ET);
    }
  }
  m_fHuaYi_ZuHe[0][k] = T, m_fHuaYi_ZuHe[1][k] = R, m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYiFC[k] = ER - ET;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  m_bHuaYi2 = 1;
  const int t = m->m_nJiChuLeiXing;
  if (!m->m_bTuSun && (t == 0 || t == 1 || t == 3) && std::fabs(m->m_fJiDiPoLv) > 1e-5f) {
    // An inclined base can take the wedge of foundation soil down to the level of the toe with it.
    float dx = std::fabs(m_fQiangDi_X1 - m_fQiangDi_X2), dy = std::fabs(m_fQiangDi_Y2 - m_fQiangDi_Y1);
    const float f2 = Murus_JiDi_MoCa2(*m);
    // Under a slab the wedge lies below the slab's bottom.
    if (m->m_nJiChuLeiXing == 1) Murus_JiChu_Wedge(*m, m_fQiangDi_B, m->m_fJiDiPoLv, dx, dy);
    // Under water at the heel or the toe the wedge weighs with its buoyant unit weight.
    float gs = Murus_JiDi_Gama(*m);
    if (m->IsJinShui() && (m_fQiangDi_Y1 < murus::ShuiWei_Nei(*m) || m_fQiangDi_Y2 < murus::ShuiWei_Wai(*m))) gs = m->m_fDiJi_GamaF;
    const float N2 = G + Ey, Ws = dx * dy / 2 * gs;
    // The added forces' normal part counts before the floor: an uplift beyond the weights is
    // first offset by what presses the wall down.
    float R2 = (N2 + Ws) * f2, T2 = Ex;
    SlideWithAdded(ad, f2, T2, R2);
    if (f) {
      fprintf_stored(f, m->m_nJiChuLeiXing == 3 ? "\t  换填土摩擦系数 = %.3f\n" : "\t  地基土摩擦系数 = %.3f\n", f2);
      fprintf_stored(f, "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T2, R2);
    }
    float Kc2 = R2 / Floor5(T2);
    if (Kc2 < 0) {
      Kc2 = 1e8f;
      MarkedFailure(*this, f, "    滑移力为负值，不计算抗滑移稳定安全系数！");
    } else if (Kc2 > m_fKc) {
      CheckLine(f, true, "    地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f", Kc2, m_fKc);
    } else {
      m_bHuaYi2 = 0;
      MarkedFailure(*this, f, "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f", Kc2, m_fKc);
    }
    m_fHuaYi_DiJiTu_ZuHe[0][k] = T2, m_fHuaYi_DiJiTu_ZuHe[1][k] = R2, m_fHuaYi_DiJiTu_ZuHe[2][k] = Kc2;
    m_fHuaYi_DiJiTu_JiSuan[0] = T2, m_fHuaYi_DiJiTu_JiSuan[1] = R2, m_fHuaYi_DiJiTu_JiSuan[2] = Kc2;
  }
  m_bHuaYi_GK[k] = m_bHuaYi_GK[k] && m_bHuaYi2;
  return m_bHuaYi && m_bHuaYi2;
}

int CDTQ_JiSuan_HengZhong::QingFu_YanSuan(CDTQ_HengZhong* m, FILE* f) {
  const int k = m_nCurGK;
  const float H = m->m_fH, H1 = m->m_fH_Shang, k2 = m->m_fBeiPo_Xia;
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zx = m_fXEy_Shang - m_fQiangDi_X2, Zy = (H - H1) + m_fZy;
  const float Zx3 = m_fB7 - k2 * m_fZy_XiaQiang, Zy3 = m_fZy_XiaQiang - (m_fQiangDi_Y2 - m_fY7);
  if (f) {
    fprintf_stored(f, "(二) 倾覆稳定性验算\n");
    fprintf_stored(f, "    相对于墙趾,墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    fprintf_stored(f, "    相对于墙趾,上墙Ey的力臂   Zx = %.3f (m)\n", Zx);
    fprintf_stored(f, "    相对于墙趾,上墙Ex的力臂   Zy = %.3f (m)\n", Zy);
    fprintf_stored(f, "    相对于墙趾,下墙Ey的力臂   Zx3 = %.3f (m)\n", Zx3);
    fprintf_stored(f, "    相对于墙趾,下墙Ex的力臂   Zy3 = %.3f (m)\n", Zy3);
  }
  // On anchor piles the wall turns about the cap's toe, held by the anchors as well; on a slab
  // or on steps about the block's toe, the steps held down by their anchors into the rock.
  const int t = m->m_nJiChuLeiXing;
  float dx = 0, dy = 0, Wj = 0, xj = 0, Mmao = 0;
  if (t == 1 || t == 2) {
    dx = m_Jc.dx, dy = m_Jc.dy, Wj = m_Jc.W, xj = m_Jc.xj;
    if (f) {
      fprintf_stored(f, t == 1 ? "    基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性\n"
                               : "    基础为台阶式基础，验算挡土墙绕基础趾点的倾覆稳定性\n");
      fprintf_stored(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, Wj);
      fprintf_stored(f, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + xj);
    }
    if (t == 2) Mmao = Murus_TaiJie_Mmao(*m, f, m_fQiangDi_B, dx, dy);
  } else if (t != 4 && f) {
    fprintf_stored(f, "    验算挡土墙绕墙趾的倾覆稳定性\n");
  }
  if (t == 4) {
    dx = m->m_JcMaoZhuang.m_fJinBian, dy = m->m_JcMaoZhuang.m_fGao;
    float A;
    Wj = Murus_MaoZhuang_W(*this, *m, m_fQiangDi_X1 - m_fQiangDi_X2, xj, &A);
    Mmao = Murus_MaoZhuang_Mmao(*m, f, m_fQiangDi_X1 - m_fQiangDi_X2, A, Wj, xj);
  }
  // On a level cap the lower thrust's height is above the cap, not above the inclined base's foot.
  const float Zy3r = t == 4 || t == 2 ? m_fZy_XiaQiang : Zy3;
  const float Ms = (Zw + dx) * m_fQiangShen_W + (m_fX_Tu - m_fQiangDi_X2 + dx) * m_fW_Tu + (dx + xj) * Wj;
  const float Me = (Zx + dx) * m_fEy + (Zx3 + dx) * m_fEy_XiaQiang;
  float Mr = Ms + Me + Mmao;
  float Mo = (Zy + dy) * m_fEx + (Zy3r + dy) * m_fEx_XiaQiang;
  float ER = 0.8f * Ms + m_fFX_TuYaLi * Me + Mmao, ET = m_fFX_TuYaLi * Mo;
  const float zs = m_fDiZhen_Yp - m_fQiangDi_Y2 + dy;
  Mo += m_fDiZhen_Px * zs, ET += m_fFX_DiZhen * m_fDiZhen_Px * zs;
  // Each water component on the side its moment turns the wall; the design form weighs it by its factor.
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi}) {
    const float g = w == &m_ShuiDi ? m_fFX_FuLi : m_fFX_ShuiYaLi;
    const float h = (*w)[kPx] * ((*w)[kYp] - m_fQiangDi_Y2 + dy), v = -(*w)[kPy] * ((*w)[kXp] - m_fQiangDi_X2 + dx);
    for (const float c : {h, v}) (c > 0 ? Mr : Mo) += std::fabs(c);
    ET -= g * h;
    // The model's switch puts the vertical water's moment on the acting side or takes it off the resisting one.
    if (m->m_nQingFuKaiGuan) ET -= g * v;
    else ER += g * v;
  }
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*m, k, m_fQiangDi_X2 - dx, m_fQiangDi_Y2 - dy);
  Mr += ad.Mr, Mo += ad.Mo, ER += ad.Mrd, ET += ad.Mod;
  if (f) fprintf_stored(f, "    倾覆力矩= %.3f(kN-m)  抗倾覆力矩= %.3f(kN-m)", Mo, Mr);
  const float K0 = Mr / Floor5(Mo);
  int ok = K0 > m_fK0;
  if (ok) CheckLine(f, true, "    倾覆验算满足: K0 = %.3f > %.3f", K0, m_fK0);
  else CheckLine(f, false, "    倾覆验算不满足: K0 = %.3f <= %.3f", K0, m_fK0);
  if (IsOut_WDFangCheng(m)) {
    if (f) fprintf_stored(f, "    倾覆稳定方程验算：");
    if (ER - ET > 1e-5f) {
      CheckLine(f, true, "    倾覆稳定方程满足: 方程值 = %.3f(kN-m) > 0.0", ER - ET);
    } else {
      ok = 0;
      CheckLine(f, false, "    倾覆稳定方程不满足: 方程值 = %.3f(kN-m) <= 0.0", ER - ET);
    }
  }
  m_fQingFu_ZuHe[0][k] = Mo, m_fQingFu_ZuHe[1][k] = Mr, m_fQingFu_ZuHe[2][k] = K0, m_fQingFuFC[k] = ER - ET;
  m_fQingFu_JiSuan[0] = Mo, m_fQingFu_JiSuan[1] = Mr, m_fQingFu_JiSuan[2] = K0;
  return ok;
}

int CDTQ_JiSuan_HengZhong::Get_W_and_M(CDTQ_HengZhong* m, float& W, float& M) {
  const float a = m_fQiangDi_X2, H = m->m_fH, H1 = m->m_fH_Shang;
  W = m_fQiangShen_W + m_fEy + m_fEy_XiaQiang + m_fW_Tu - ShuiPy();
  M = (m_fQiangShen_X - a) * m_fQiangShen_W + (m_fXEy_Shang - a) * m_fEy - (H - H1 + m_fZy) * m_fEx +
      (m_fB7 - m->m_fBeiPo_Xia * m_fZy_XiaQiang) * m_fEy_XiaQiang - m_fEx_XiaQiang * m_fZy_XiaQiang + (m_fX_Tu - a) * m_fW_Tu -
      m_fDiZhen_Px * (m_fDiZhen_Yp - m_fQiangDi_Y2);
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi}) M += (*w)[kPx] * ((*w)[kYp] - m_fQiangDi_Y2) - (*w)[kPy] * ((*w)[kXp] - a);
  return 1;
}

int CDTQ_JiSuan_HengZhong::DiJi_YanSuan_MaoZhuang(CDTQ_HengZhong* m, FILE* f) {
  const int k = m_nCurGK;
  const CDTQJc_MaoZhuang& p = m->m_JcMaoZhuang;
  const float c = p.m_fJinBian, b = p.m_fGao;
  float xj = 0;
  const float Wj = Murus_MaoZhuang_W(*this, *m, m_fQiangDi_X1 - m_fQiangDi_X2, xj);
  // Moments about the cap's toe, c in front of and b below the wall's toe.
  float N, M, T;
  Base_NTM(m, N, T, M);
  N += Wj, M += c * N - c * Wj + (c + xj) * Wj - b * T;
  const float B = c + (m_fQiangDi_X1 - m_fQiangDi_X2);
  if (f) {
    fprintf_stored(f, "(三) 地基应力及偏心距验算\n    基础为锚桩式基础，只验算基础底的偏心距\n");
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  }
  if (!(N > 1e-5f) || !(B > 1e-5f)) {
    m_strError.Format("基础底面宽度B=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算地基应力，请检查输入数据。", B, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn;
  Write_B_e(0, f, nullptr, B, e);
  if (f) fprintf_stored(f, "    基础底面合力作用点距离基础趾点的距离 Zn =  %.3f(m)\n", Zn);
  if (std::fabs(e) > B / 2) CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  m_bPianXin = std::fabs(e) <= m_fPianXin_JiDi * B;
  if (m_bPianXin) CheckLine(f, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, m_fPianXin_JiDi * B);
  else CheckLine(f, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, m_fPianXin_JiDi * B);
  // The piles carry the load: no bearing is checked on the soil.
  m_fN[k] = N, m_fZn[k] = Zn, m_fPianXinJu[k] = e;
  m_fE_XiShu[k] = m_fPianXin_JiDi, m_fB_JiDi = B;
  return m_bPianXin;
}

void CDTQ_JiSuan_HengZhong::Base_NM(CDTQ_HengZhong* m, float& N, float& M) {
  Get_W_and_M(m, N, M);
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  N += a.Ya, M += a.Mr - a.Mo;
}

void CDTQ_JiSuan_HengZhong::Base_NTM(CDTQ_HengZhong* m, float& N, float& T, float& M) {
  Base_NM(m, N, M);
  // The lower thrust's height is measured from corner 7, which an inclined base lifts above the
  // toe (or drops below it): about the toe its lever is that height plus y7 − y8.
  M += (m_fQiangDi_Y2 - m_fY7) * m_fEx_XiaQiang;
  float X, Y;
  m->GetFuJiaLi_HuaYi(m_nCurGK, X, Y, -1.0e7f);
  T = m_fEx + m_fEx_XiaQiang + m_fDiZhen_Px - ShuiPx() + X;
}

void CDTQ_JiSuan_HengZhong::Base_NTM_SheJi(CDTQ_HengZhong* m, float& Nd, float& Td, float& Md) {
  const float a = m_fQiangDi_X2, H = m->m_fH, H1 = m->m_fH_Shang;
  const float gG = m_fFX_QiangZhong, gQ = m_fFX_TuYaLi, gT = m_fFX_TianTu, gE = m_fFX_DiZhen;
  Nd = gG * m_fQiangShen_W + gQ * (m_fEy + m_fEy_XiaQiang) + gT * m_fW_Tu;
  Td = gQ * (m_fEx + m_fEx_XiaQiang) + gE * m_fDiZhen_Px;
  Md = gG * (m_fQiangShen_X - a) * m_fQiangShen_W +
       gQ * ((m_fXEy_Shang - a) * m_fEy - (H - H1 + m_fZy) * m_fEx +
             (m_fB7 - m->m_fBeiPo_Xia * m_fZy_XiaQiang) * m_fEy_XiaQiang - m_fEx_XiaQiang * m_fZy_XiaQiang) +
       gT * (m_fX_Tu - a) * m_fW_Tu - gE * m_fDiZhen_Px * (m_fDiZhen_Yp - m_fQiangDi_Y2) +
       gQ * (m_fQiangDi_Y2 - m_fY7) * m_fEx_XiaQiang;
  // The base row carries the water on the top with the uplift, and takes the uplift's factor.
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi}) {
    const float g = w == &m_ShuiDi ? m_fFX_FuLi : m_fFX_ShuiYaLi;
    Nd -= g * (*w)[kPy], Td -= g * (*w)[kPx], Md += g * ((*w)[kPx] * ((*w)[kYp] - m_fQiangDi_Y2) - (*w)[kPy] * ((*w)[kXp] - a));
  }
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  Nd += ad.Yd, Td += ad.Xd, Md += ad.Mrd - ad.Mod;
}

int CDTQ_JiSuan_HengZhong::DiJi_YanSuan_JiChu(CDTQ_HengZhong* m, FILE* f) {
  const int k = m_nCurGK, t = m->m_nJiChuLeiXing;
  const bool plan = m->m_nJiDiKuanDu != 0 && std::fabs(m->m_fJiDiPoLv) > 1e-5f;
  float N, T, M;
  Base_NTM(m, N, T, M);
  Murus_JiChu_NM(m_Jc, m->m_fJiDiPoLv, !plan, N, T, M);
  // On its plan the slab is the wall's own base width: the toe overhang is not under the resultant.
  const float B = plan ? m_fQiangDi_B : m_Jc.B;
  if (f) {
    fprintf_stored(f, "(三) 地基应力及偏心距验算\n");
    if (t == 2) {
      fprintf_stored(f, "    基础为台阶式基础，只验算基础底的偏心距\n");
      fprintf_stored(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
      fprintf_stored(f, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", m_Jc.dx + m_Jc.xj);
    } else {
      // The slab's kind and size go to the report as well.
      Put(f, "    基础类型为钢筋砼底板，验算底板下偏心距及压应力\n");
      Put(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
      if (std::fabs(m->m_fJiDiPoLv) > 1e-5f)
        fprintf_stored(f, plan ? "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n" : "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
    }
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  }
  if (!(N > 1e-5f) || !(B > 1e-5f)) {
    m_strError.Format("基础底面宽度B=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算地基应力，请检查输入数据。", B, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn, lim = m_fPianXin_JiDi * B;
  Write_B_e(0, f, nullptr, B, e);
  if (f) fprintf_stored(f, "    基础底面合力作用点距离基础趾点的距离 Zn =  %.3f(m)\n", Zn);
  if (std::fabs(e) > B / 2) CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  m_bPianXin = std::fabs(e) <= lim;
  m_fN[k] = N, m_fZn[k] = Zn, m_fPianXinJu[k] = e;
  m_fE_XiShu[k] = m_fPianXin_JiDi, m_fB_JiDi = B;
  // The book reads as the check goes: the lowest step or the pressures, then the eccentricity
  // they follow from, then the bearing of the soil.
  int wide = 1;
  float sT = 0, sH = 0;
  if (t == 2) {
    // Steps on rock: the width of the lowest step instead of the bearing of soil.
    wide = Murus_TaiJie_KuanDu(*this, *m, f, m_fQiangDi_B, Zn);
    if (!wide) m_bTaiJieKuanDu = 0, m_fJiDi_Zn = std::max(m_fJiDi_Zn, Zn);
  } else {
    float sX, b1, b2;
    if (!Get_JiDi_sigma123(N, M, B, 0, sT, sH, sX, b1, b2)) {
      if (f) fprintf_stored(f, "%s\n", m_strError.GetString());
      return 0;
    }
    if (f) {
      fprintf_stored(f, "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", sT, sH);
      if (sH > 1e-5f) fprintf_stored(f, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", sT, sH, sT / sH);
    }
  }
  if (m_bPianXin) CheckLine(f, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  else CheckLine(f, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  if (t == 2) return wide && m_bPianXin;
  m_fYingLi_QiangZhi[k] = sT, m_fYingLi_QiangZhong[k] = sH, m_fYingLi_PingJun[k] = N / B;
  m_fYingLi_Max[k] = std::max(sT, sH);
  const int bearing = Murus_ChengZai_YanSuan(*this, m, f, sT, sH, N / B);
  return m_bPianXin && bearing;
}

int CDTQ_JiSuan_HengZhong::JiChu_YanSuan(CDTQ_HengZhong* m, FILE* f) {
  float N, T, M;
  Base_NTM(m, N, T, M);
  if (m->m_nBiaoZhun != BZ_GONGLU || m->m_nJiChuLeiXing != 1)
    return Murus_JiChu_YanSuan(*this, *m, f, m_Jc, m->m_fJiDiPoLv, N, T, M, m_DiBan);
  // The highway code designs the slab's bars for the factored forces; its pressures, toe shear and
  // key stay with the characteristic ones.
  float Nd, Td, Md;
  Base_NTM_SheJi(m, Nd, Td, Md);
  Murus_JiChuTi d = m_Jc;
  d.W *= m_fFX_QiangZhong;
  return Murus_JiChu_YanSuan(*this, *m, f, m_Jc, m->m_fJiDiPoLv, N, T, M, d, Nd, Td, Md, m_DiBan);
}

int CDTQ_JiSuan_HengZhong::DiJi_YanSuan(CDTQ_HengZhong* m, FILE* f) {
  if (m->m_nJiChuLeiXing == 4) return DiJi_YanSuan_MaoZhuang(m, f);
  if (m->m_nJiChuLeiXing == 1 || m->m_nJiChuLeiXing == 2) return DiJi_YanSuan_JiChu(m, f);
  const int k = m_nCurGK;
  float N, T, M;
  Base_NTM(m, N, T, M);
  // An inclined base without a key is checked either on its own width under the force normal to
  // it, or, with the horizontal-projection switch, on its plan width under the vertical force.
  const bool inclined = std::fabs(m->m_fJiDiPoLv) > 1e-5f && !m->m_bTuSun;
  const bool plan = inclined && m->m_nJiDiKuanDu != 0;
  const float B = plan ? m_fQiangDi_X1 - m_fQiangDi_X2 : std::hypot(m_fQiangDi_X1 - m_fQiangDi_X2, m_fQiangDi_Y1 - m_fQiangDi_Y2);
  if (inclined && !plan) {
    const float a = std::atan(m->m_fJiDiPoLv);
    N = N * std::cos(a) + T * std::sin(a);
  }
  if (f) {
    fprintf_stored(f, "(三) 地基应力及偏心距验算\n");
    Put(f, m->m_nJiChuLeiXing == 3 ? "    基础类型为换填土式，验算墙底偏心距及压应力\n"
                                   : "    基础类型为天然地基，验算墙底偏心距及压应力\n");
    if (inclined)
      fprintf_stored(f, plan ? "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n" : "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  }
  float sT, sH, sX, b1, b2;
  if (!Get_JiDi_sigma123(N, M, B, 0, sT, sH, sX, b1, b2)) {
    if (f) fprintf_stored(f, "%s\n", m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = 0.5f * B - Zn;
  Write_B_e(0, f, nullptr, B, e);
  if (f) fprintf_stored(f, "    基础底面合力作用点距离基础趾点的距离 Zn =  %.3f(m)\n", Zn);
  if (std::fabs(e) > B / 2) CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  if (f) {
    fprintf_stored(f, "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", sT, sH);
    if (sH > 1e-5f) fprintf_stored(f, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", sT, sH, sT / sH);
  }
  m_bPianXin = std::fabs(e) <= m_fPianXin_JiDi * B;
  if (m_bPianXin) CheckLine(f, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B,
                           m_fPianXin_JiDi * B);
  else CheckLine(f, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B,
                 m_fPianXin_JiDi * B);
  m_fN[k] = N, m_fZn[k] = Zn, m_fPianXinJu[k] = e;
  m_fE_XiShu[k] = m_fPianXin_JiDi, m_fB_JiDi = B;
  m_fYingLi_QiangZhi[k] = sT, m_fYingLi_QiangZhong[k] = sH, m_fYingLi_PingJun[k] = N / B;
  m_fYingLi_Max[k] = std::max(sT, sH);
  const int bearing = Murus_ChengZai_YanSuan(*this, m, f, sT, sH, N / B);
  int fill = 1;
  if (m->m_nJiChuLeiXing == 3) {
    float p, pa;
    fill = Murus_HuanTianTu_YanSuan(*this, m, f, N, m_fQiangDi_X2, m_fQiangDi_Y2, m_fQiangDi_X1, m_fQiangDi_Y1, p, pa);
    m_fRongXu_HuanTian[k] = pa;
  }
  return m_bPianXin && bearing && fill;
}

namespace {
// Area and centroid x of the cut copy's body, its outline corners 2, 6, 7, 8.
struct Cut {
  float A = 0, xw = 0, yw = 0, x2 = 0, x6 = 0, x7 = 0, x8 = 0, y8 = 0;
};
Cut CutBody(CDTQ_HengZhong* c) {
  Cut r;
  float x[40], y[40];
  const int n = std::clamp(c->GetQiangJiaoDian(x, y), 0, 40);
  if (n < 9) return r;
  r.A = std::fabs(area_poli(n, x, y));
  centroid_poli(n, x, y, r.xw, r.yw);
  r.x2 = x[2], r.x6 = x[6], r.x7 = x[7], r.x8 = x[8], r.y8 = y[8];
  return r;
}
}  // namespace

float CDTQ_JiSuan_HengZhong::SectionWater(CDTQ_HengZhong* c, float ySec, float xEdge, float& N, float& M, float gw,
                                          float gu, FILE* table) {
  ShuiLi face = {}, back = {}, base = {}, top = {};
  if (!c->IsJinShui()) return 0;
  Get_Force_Shui(c, face[kPx], face[kPy], face[kXp], face[kYp], back[kPx], back[kPy], back[kXp], back[kYp], base[kPx],
                 base[kPy], base[kXp], base[kYp], top[kPx], top[kPy], top[kXp], top[kYp]);
  // The table shows the water as found; a combination without water then drops it.
  if (table) murus::calc::WaterTable(table, face, back, nullptr, nullptr, nullptr);
  if (!m_bZH_ShuiYaLi) ShuiLi_Clear({face, back, top});
  // Water standing on the top weighs on the part above the section as the water on its faces does.
  for (const ShuiLi* w : {&face, &back, &top}) {
    const float g = w == &top ? gu : gw;
    N -= g * (*w)[kPy], M += g * ((*w)[kPx] * ((*w)[kYp] - ySec) - (*w)[kPy] * ((*w)[kXp] - xEdge));
  }
  return face[kPx] + back[kPx];
}

int CDTQ_JiSuan_HengZhong::JM_Common(int k, float B1, float e1, float Ns, float tau, FILE* f) {
  const int z = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  Murus_QiTiJieMian r;
  Murus_JieMian_YingLi(*this, f, B1, e1, Ns, tau, m_fRongXu_Ya * m_fTiGao_Ya, m_fRongXu_La * m_fTiGao_La,
                       m_fRongXu_Jian * m_fTiGao_Jian, m_fPianXin_JieMian, r);
  m_bJM_PianXin[k] = r.okE, m_bJM_Ya[k] = r.okYa, m_bJM_La[k] = r.okLa, m_bJM_Jian[k] = r.okJian;
  m_fJM_Sigma1[k] = r.sF, m_fJM_Sigma2[k] = r.sB, m_fJM_Tau[k] = tau;
  m_fZuHe_JM_e[z][k] = e1, m_fZuHe_JM_Ya[z][k] = r.sMax, m_fZuHe_JM_La[z][k] = r.tension, m_fZuHe_JM_Jian[z][k] = tau;
  return 1;
}

int CDTQ_JiSuan_HengZhong::JM_Verdict(CDTQ_HengZhong* c, int k, int allowable, float Nd, float Md, float h, FILE* f) {
  const int z = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  // Outside the highway rules the allowable stresses decide: no other method vouches for the section.
  m_bJM_OK[k] = allowable;
  if (c->m_nBiaoZhun == BZ_GONGLU) {
    Murus_JiXian r;
    Murus_JieMian_JiXian_NM(*this, f, *c, Nd, Md, 0, 0, m_fJM_B[k], m_fJM_e[k], h, r);
    m_fZuHe_JM_S[z][k] = r.S, m_fZuHe_JM_R[z][k] = r.R, m_fZuHe_JM_RPsi[z][k] = r.RPsi;
    m_bJM_OK[k] = allowable || (r.okQ && r.okW);
  }
  m_bZuHe_JM[z][k] = m_bJM_OK[k];
  return m_bJM_OK[k];
}

int CDTQ_JiSuan_HengZhong::JieMian_YanSuan_Shang(CDTQ_HengZhong* c, int k, FILE* f) {
  const int z = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  const float H1 = c->m_fH_Shang, k1 = c->m_fBeiPo_Shang, fm = c->m_fQiTiMoCa;
  c->m_fH = H1, c->m_bTaiJie = 0, c->m_fJiDiPoLv = 0, c->m_bTuSun = 0, c->m_fB3 = c->m_fH3 = 0;
  const Cut b = CutBody(c);
  const float B1 = b.x2 - b.x8;
  const float Ws = b.A * static_cast<CDTQ_Base*>(c)->Get_QiangTi_Gama(0) * m_bZH_QiangZhong;
  const float Ex1 = m_fEx, Ey = m_fTuYa_Shang, Zy1 = m_fZy, Zw = b.xw - b.x8, Zx = m_fX2 - k1 * Zy1 - b.x8;
  // The upper wall shakes by itself above its foot.
  float Es = 0, xs = 0, ys = 0;
  if (m_bDiZhen && c->IsDiZhen()) {
    Es = Murus_DiZhenLi(c, b.A * static_cast<CDTQ_Base*>(c)->Get_QiangTi_Gama(0), b.xw, b.yw, 0, 0, 0, H1, xs, ys);
    if (f) fprintf_stored(f, "    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", Es, -ys);
    if (!m_bZH_DiZhen) Es = 0;
  }
  if (f) {
    fprintf_stored(f, "    上墙重力       Ws = %.3f (kN)\n    上墙墙背处的   Ex = %.3f (kN)\n", Ws, Ex1);
    fprintf_stored(f, "    上墙墙背处的   Ey = %.3f (kN)\n", Ey);
    fprintf_stored(f, "    相对于上墙墙趾，上墙重力的力臂 Zw = %.3f (m)\n", Zw);
    fprintf_stored(f, "    相对于上墙墙趾，上墙Ex的力臂 Zy = %.3f (m)\n", Zy1);
    fprintf_stored(f, "    相对于上墙墙趾，上墙Ey的力臂 Zx = %.3f (m)\n", Zx);
    fprintf_stored(f, "\n[容许应力法]:\n    法向应力检算:\n");
  }
  float N = Ws + Ey, M = Zx * Ey + Zw * Ws - Zy1 * Ex1 - Es * (ys + H1);
  const float gG = m_fFX_QiangZhong, gQ = m_fFX_TuYaLi, gE = m_fFX_DiZhen;
  float Nd = gQ * Ey + gG * Ws, Md = gQ * (Zx * Ey - Zy1 * Ex1) + gG * Zw * Ws - gE * Es * (ys + H1);
  const float wx = SectionWater(c, -H1, b.x8, N, M);
  SectionWater(c, -H1, b.x8, Nd, Md, m_fFX_ShuiYaLi, m_fFX_FuLi);
  // The added forces at or above the section; the shear takes their design form.
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*c, m_nCurGK, b.x8, -H1, -H1);
  N += ad.Ya, M += ad.Mr - ad.Mo, Nd += ad.Yd, Md += ad.Mrd - ad.Mod;
  float Zn = 0, e1 = 0;
  if (!JM_HeLi(f, "上墙截面宽度B1", B1, N, M, nullptr, "      相对于上墙墙趾，合力作用力臂 Zn = %.3f(m)\n", Zn, e1)) return m_bJM_OK[k] = 0;
  m_fJM_H[k] = H1, m_fJM_B[k] = B1, m_fJM_e[k] = e1, m_fJM_Zn[k] = Zn;
  JM_Common(k, B1, e1, N, (Ex1 + Es - wx + ad.Xd - N * fm) / B1, f);
  // The oblique plane of least resistance through the face-side edge; the upper wall's own
  // seismic force drives it as it drives the horizontal section.
  if (f) fprintf_stored(f, "    斜截面剪应力检算:\n");
  const float af = std::atan(c->m_fMianPo), ta = std::tan(af), G0 = 0.5f * c->m_fQiTi_Gama * B1 * B1;
  const float C = ta * N + Ex1 - G0, D = ta * Ex1 - N, t0 = (fm * D + C) / (D - fm * C);
  const float tb = -t0 + std::sqrt(t0 * t0 + 1), beta = std::atan(tb), cb = std::cos(beta);
  if (f) fprintf_stored(f, "    验算斜截面与水平面的夹角 = %.3f(度)\n", beta * 180 / kPi);
  const float tauB =
      cb * cb / B1 * ((1 - tb * ta) * ((1 + fm * tb) * (Ex1 + Es + ad.Xd) + (tb - fm) * N) + (tb - fm) * tb * G0);
  const float jian = m_fRongXu_Jian * m_fTiGao_Jian;
  m_fJM_XieJian[k] = tauB, m_fZuHe_JM_XieJian[z][k] = tauB;
  m_bJM_XieJian[k] = tauB <= jian;
  if (m_bJM_XieJian[k]) CheckLine(f, true, "      斜剪应力验算满足: 计算值= %.3f <= %.3f(kPa)", tauB, jian);
  else CheckLine(f, false, "      斜剪应力验算不满足: 计算值= %.3f > %.3f(kPa)", tauB, jian);
  const int allowable = m_bJM_PianXin[k] && m_bJM_Ya[k] && m_bJM_La[k] && m_bJM_Jian[k] && m_bJM_XieJian[k];
  return JM_Verdict(c, k, allowable, Nd, Md, H1, f);
}

int CDTQ_JiSuan_HengZhong::JieMian_YanSuan(CDTQ_HengZhong* c, float yRef, float depth, int k, FILE* f) {
  const float H = c->m_fH, H1 = c->m_fH_Shang, k2 = c->m_fBeiPo_Xia, fm = c->m_fQiTiMoCa;
  if (c->m_bTaiJie && depth < H - (c->m_fH1 + c->m_fH2) + 0.001f) c->m_bTaiJie = 0;
  if (c->m_fB3 > 0.001f && depth < H - 0.001f) c->m_fH3 -= H - depth;
  c->m_fH = depth, c->m_fJiDiPoLv = 0, c->m_bTuSun = 0;
  const Cut b = CutBody(c);
  const float B1 = b.x6 - b.x8;
  const float Ws = b.A * static_cast<CDTQ_Base*>(c)->Get_QiangTi_Gama(0) * m_bZH_QiangZhong;
  const float Zw = b.xw - b.x8, dl = yRef - depth;
  if (f) {
    fprintf_stored(f, "    验算截面以上，墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", b.A, Ws);
    fprintf_stored(f, "    相对于验算截面外边缘，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
  }
  const float Zx = m_fXEy_Shang - b.x8;
  // Under Rankine both parts of the thrust act on the one vertical back.
  const float Zx3 = c->m_nTuYaLiFangFa == 0 ? (b.x7 - b.x8) - k2 * (m_fZy_XiaQiang - dl) : Zx;
  // The upper thrust stands on the shelf, however far corner 7 drops below the section.
  const float Zy1 = m_fZy + (depth - H1), Zy3 = m_fZy_XiaQiang - dl, Ztu = m_fX_Tu - b.x8;
  // The wall above the section shakes with the fill it carries.
  float Es = 0, xs = 0, ys = 0;
  if (m_bDiZhen && c->IsDiZhen()) {
    Es = Murus_DiZhenLi(c, b.A * static_cast<CDTQ_Base*>(c)->Get_QiangTi_Gama(0), b.xw, b.yw, m_fW_Tu, m_fX_Tu, m_fY_Tu,
                        depth, xs, ys);
    if (f) fprintf_stored(f, "    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", Es, -ys);
    if (!m_bZH_DiZhen) Es = 0;
  }
  float N = Ws + m_fEy + m_fEy_XiaQiang + m_fW_Tu;
  float M = Zw * Ws + Zx * m_fEy - Zy1 * m_fEx + Zx3 * m_fEy_XiaQiang - Zy3 * m_fEx_XiaQiang + Ztu * m_fW_Tu - Es * (ys + depth);
  const float gG = m_fFX_QiangZhong, gQ = m_fFX_TuYaLi, gT = m_fFX_TianTu, gE = m_fFX_DiZhen;
  float Nd = gG * Ws + gQ * (m_fEy + m_fEy_XiaQiang) + gT * m_fW_Tu;
  float Md = gG * Zw * Ws + gQ * (Zx * m_fEy - Zy1 * m_fEx + Zx3 * m_fEy_XiaQiang - Zy3 * m_fEx_XiaQiang) +
             gT * Ztu * m_fW_Tu - gE * Es * (ys + depth);
  // The seismic force and the water on the faces are stated before the stresses they cause.
  const float wx = SectionWater(c, -depth, b.x8, N, M, 1, 1, f);
  SectionWater(c, -depth, b.x8, Nd, Md, m_fFX_ShuiYaLi, m_fFX_FuLi);
  if (f) fprintf_stored(f, "\n[容许应力法]:\n    法向应力检算:\n");
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*c, m_nCurGK, b.x8, -depth, -depth);
  N += ad.Ya, M += ad.Mr - ad.Mo, Nd += ad.Yd, Md += ad.Mrd - ad.Mod;
  float Zn = 0, e1 = 0;
  if (!JM_HeLi(f, "验算截面宽度B1", B1, N, M, "      作用于截面总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", "      相对于验算截面外边缘，合力作用力臂 Zn = %.3f(m)\n", Zn, e1))
    return m_bJM_OK[k] = 0;
  m_fJM_H[k] = depth, m_fJM_B[k] = B1, m_fJM_e[k] = e1, m_fJM_Zn[k] = Zn;
  JM_Common(k, B1, e1, N, (m_fEx + m_fEx_XiaQiang + Es - wx + ad.Xd - N * fm) / B1, f);
  const int allowable = m_bJM_PianXin[k] && m_bJM_Ya[k] && m_bJM_La[k] && m_bJM_Jian[k];
  return JM_Verdict(c, k, allowable, Nd, Md, depth, f);
}

// The whole wall's row reaches as deep as its thrust was counted.
int CDTQ_JiSuan_HengZhong::Draw_TuYaLi_Tu(CDTQ_HengZhong* m, int row, const char* title) {
  if (!m_pSGT || !m) return 0;
  return Murus_Draw_TuYaLi_Tu(*this, *m_pSGT, m, row, title, m->Get_H_Qiang() + (row == 0 ? CDTQ_JiSuan_HengZhong::JiChuDiQiSuan_t(*m) : 0.0f), nullptr);
}

Murus_WenDingZuHe CDTQ_JiSuan_HengZhong::WenDingZuHe() const {
  const CDTQ_HengZhong* const m = m_pDTQ;
  Murus_WenDingZuHe d;
  d.n = m_nGK, d.names = m_strGK;
  d.T = m_fHuaYi_ZuHe[0], d.R = m_fHuaYi_ZuHe[1], d.Kc = m_fHuaYi_ZuHe[2];
  d.Mo = m_fQingFu_ZuHe[0], d.Mr = m_fQingFu_ZuHe[1], d.K0 = m_fQingFu_ZuHe[2];
  // The equations were answered only by a wall without a shear key.
  if (!m->m_bTuSun) d.HuaYiFC = m_fHuaYiFC, d.QingFuFC = m_fQingFuFC;
  d.eRatio = m_fE_XiShu, d.paHuanTian = m_fRongXu_HuanTian;
  // The soil plane under an inclined base, where it was checked.
  const int t = m->m_nJiChuLeiXing;
  if ((t == 0 || t == 1 || t == 3) && !m->m_bTuSun && std::fabs(m->m_fJiDiPoLv) > 0.00001f)
    d.T2 = m_fHuaYi_DiJiTu_ZuHe[0], d.R2 = m_fHuaYi_DiJiTu_ZuHe[1], d.Kc2 = m_fHuaYi_DiJiTu_ZuHe[2];
  d.steppedNoSliding = m->m_nJiChuLeiXing == 2;
  // Sizing the key, or asked for the key alone, the wall was checked for sliding alone.
  d.slidingOnly = KeyOnly(*m);
  return d;
}

int CDTQ_JiSuan_HengZhong::Out_Result_Worst_HuaYi(FILE* fp) {
  return m_pDTQ ? Murus_Out_Worst_HuaYi(*this, m_pDTQ, fp, WenDingZuHe()) : 0;
}

int CDTQ_JiSuan_HengZhong::Out_Result_Worst_QingFu(FILE* fp) {
  return m_pDTQ ? Murus_Out_Worst_QingFu(*this, m_pDTQ, fp, WenDingZuHe()) : 0;
}

int CDTQ_JiSuan_HengZhong::Out_Result_Worst_DiJi(FILE* fp) {
  const int n = std::clamp(m_nGK, 0, static_cast<int>(kMaxGK));
  if (!fp || !m_pDTQ || n <= 0) return 0;
  return Murus_Out_Worst_DiJi(*this, m_pDTQ, fp, n, m_strGK, m_fE_XiShu, m_fRongXu_HuanTian);
}

int CDTQ_JiSuan_HengZhong::Out_Result_Worst_JiChu(FILE* fp) {
  if (!fp || !m_pDTQ) return 0;
  Murus_Out_Worst_DiBan(*this, fp, *m_pDTQ, m_nGK, m_strGK, m_DiBan);
  return 1;
}

int CDTQ_JiSuan_HengZhong::Out_Result_Worst_JieMian(FILE* fp) {
  CDTQ_HengZhong* const m = m_pDTQ;
  if (!fp || !m) return 0;
  Murus_JieMianZuHe s;
  s.n = m_nGK, s.names = m_strGK, s.B = m_fJM_B;
  s.ya = m_fZuHe_RY_Ya, s.la = m_fZuHe_RY_La, s.jian = m_fZuHe_RY_Jian, s.rE = m_fZuHe_PianXin_JM;
  s.e = m_fZuHe_JM_e, s.sYa = m_fZuHe_JM_Ya, s.sLa = m_fZuHe_JM_La, s.tau = m_fZuHe_JM_Jian, s.xie = m_fZuHe_JM_XieJian;
  if (m->m_nBiaoZhun == BZ_GONGLU) s.S = m_fZuHe_JM_S, s.R = m_fZuHe_JM_R, s.RPsi = m_fZuHe_JM_RPsi;
  if (m->Get_TaiJieNum() > 0)
    return Murus_Out_Worst_JieMian(*this, fp, s,
                                   {{0, "(五) 上墙截面强度验算\n", true}, {1, "(六) 墙底截面强度验算\n", false},
                                    {2, "(七) 台顶截面强度验算\n", false}});
  return Murus_Out_Worst_JieMian(*this, fp, s, {{0, "(五) 上墙截面强度验算\n", true}, {1, "(六) 墙底截面强度验算\n", false}});
}

int CDTQ_JiSuan_HengZhong::Out_Result_Worst(FILE* fp) {
  CDTQ_HengZhong* const m = m_pDTQ;
  if (!fp || !m) return 0;
  // With no combination calculated there is nothing to call the worst; the calculation has
  // already refused such an item, once.
  if (m_nGK <= 0) return 0;
  Murus_Out_Worst_Heading(fp);
  Out_Result_Worst_HuaYi(fp);
  if (!Murus_Out_Worst_SlidingOnly(*m, WenDingZuHe())) {
    Out_Result_Worst_QingFu(fp);
    Out_Result_Worst_DiJi(fp);
  }
  if (KeyOnly(*m)) return 1;
  Out_Result_Worst_JiChu(fp);
  Out_Result_Worst_JieMian(fp);
  if (m->m_bZTWD) Murus_Out_Worst_ZTWD(*this, fp, m, m->Get_TaiJieNum() > 0 ? 7 : 6);
  return 1;
}

int CDTQ_JiSuan_HengZhong::ZhunBei_ZuHe(int id) {
  // The combination's factors, conditions and allowables on a copy; the model keeps only its records.
  auto c = std::make_unique<CDTQ_HengZhong>(*m_pDTQ);
  Set_FenXiangXiShu(c.get(), id);
  int bDiZhen = 0, bZhuLi = 1, bZuHe12 = 1;
  Get_JiSuanTiaoJian(c.get(), id, bDiZhen, bZhuLi, bZuHe12);
  Set_RongXuXiShu(c.get(), bDiZhen, bZhuLi, bZuHe12);
  // The worst-result writers read every calculated combination's allowables through the model.
  m_pDTQ->m_nZuHeNum = c->m_nZuHeNum;
  std::copy(std::begin(c->m_ZuHe), std::end(c->m_ZuHe), std::begin(m_pDTQ->m_ZuHe));
  m_bDiZhen = bDiZhen;
  Set_RongXuYingLi(c.get());
  const int k = m_nCurGK;
  m_fZuHe_RY_Ya[k] = m_fRongXu_Ya * m_fTiGao_Ya, m_fZuHe_RY_La[k] = m_fRongXu_La * m_fTiGao_La;
  m_fZuHe_RY_Jian[k] = m_fRongXu_Jian * m_fTiGao_Jian, m_fZuHe_PianXin_JM[k] = m_fPianXin_JieMian;
  return 1;
}

int CDTQ_JiSuan_HengZhong::JiSuan_OneZuhe(int id, int pass) {
  ZhunBei_ZuHe(id);
  if (m_pDTQ->m_nJiSuanMuBiao != 1 || pass == 1) {
    m_strError.Empty(), m_bBuNengSuan = 0;
    YanSuan(id, 0);
    return !m_bBuNengSuan;
  }
  // One start section and every combination in each attempt: carried from one combination to the
  // next, a later, milder combination could end the section below what an earlier one needed. The
  // first combination of the pass (always the identifier 0) designs the section for them all.
  if (m_nCurGK == 0) m_bSheJi_OK = SheJi(id);
  return m_bSheJi_OK;
}

int CDTQ_JiSuan_HengZhong::YanSuan(int id, int design) {
  m_bOK_HuaYi = m_bOK_QingFu = m_bOK_DiJi = m_bOK_JiChu = m_bOK_JieMian = 1;
  m_bDiBan_JianYingLi = m_bDiBan_ZhuLa = m_bDiBan_TuSun = 1;
  const int k = m_nCurGK;
  FILE* const book = m_pFile;
  const bool draw = m_bHuiTu && !design;
  // B: the combination's loads as the earth pressure turns them (soil columns of the vehicles, the
  // loads the combination leaves out); every check works on a fresh copy of it, so that neither a
  // check's changes nor the converted loads reach the model.
  auto B = std::make_unique<CDTQ_HengZhong>(*m_pDTQ);
  if (!Cal_TuYaLi(id, -1, B.get(), book)) return BuNengSuan();
  // Counted through a slab or a cap, the whole wall's thrust reaches below its base.
  const float tf = JiChuDiQiSuan_t(*B);
  if (draw)
    Murus_Draw_TuYaLi_Row(*this, B.get(), k + 1, book, m_strGK[k], 0,
                          [&] { return Draw_TuYaLi_Tu(B.get(), 0, "全墙的土压力"); });
  if (!LiXi_JiSuan(B.get(), book)) return BuNengSuan();
  auto A = std::make_unique<CDTQ_HengZhong>(*B);
  int all = 1;
  auto verdict = [&](int ok) {
    all = all && ok;
    return ok;
  };
  // A key the base pressure does not reach is out of the sliding only: the sliding's own copy drops it.
  m_bOK_HuaYi = verdict(HuaYi_YanSuan(A.get(), book));
  if (design && !m_bOK_HuaYi) return 0;
  // Sizing the key, the combination ends with the sliding check.
  if (KeyOnly(*m_pDTQ)) {
    m_bAllOK = m_bAllOK && all;
    return 0;
  }
  *A = *B;
  m_bOK_QingFu = verdict(QingFu_YanSuan(A.get(), book));
  if (design && !m_bOK_QingFu) return 0;
  // A failed verdict goes on to the next check; a base without compression stops the wall.
  *A = *B;
  m_strError.Empty();
  m_bOK_DiJi = verdict(DiJi_YanSuan(A.get(), book));
  if (!(m_bOK_DiJi || m_strError.IsEmpty())) return BuNengSuan();
  if (design && !m_bOK_DiJi) return 0;
  *A = *B;
  m_bOK_JiChu = verdict(JiChu_YanSuan(A.get(), book));
  m_bDiBan_JianYingLi = m_DiBan.okJian[k], m_bDiBan_ZhuLa = m_DiBan.okLa[k], m_bDiBan_TuSun = m_DiBan.okSun[k];
  if (design && !m_bOK_JiChu) return 0;
  m_bOK_JiChu = m_bOK_JieMian = 1;
  const float y7 = m_fY7;
  if (book) fprintf_stored(book, "(五) 上墙截面强度验算\n");
  *A = *B;
  const int okS0 = JieMian_YanSuan_Shang(A.get(), 0, book);
  if (!(okS0 || m_strError.IsEmpty())) return BuNengSuan();
  m_bOK_JieMian = m_bOK_JieMian && okS0;
  if (book) fprintf_stored(book, "(六) 墙底截面强度验算\n");
  // Thrust counted through the slab or the cap acts below the wall's base section as well: the
  // section, as under the equivalent surcharge, takes the thrust on the wall alone.
  const bool own = B->m_nXiaQiangFangFa == 1 || tf > 0;
  if (own) {
    // The section at the wall's base carries the thrust of the wall above it on a level base,
    // without what an inclined base or a foundation adds below it.
    auto e = std::make_unique<CDTQ_HengZhong>(*B);
    const float keep[] = {m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fQiangDi_X1,
                          m_fQiangDi_Y1,  m_fQiangDi_X2,  m_fQiangDi_Y2,  m_fX2,          m_fY2,
                          m_fX3,          m_fY3,          m_fB7,          m_fX7,          m_fY7};
    if (!Cal_TuYaLi(id, B->m_fH, e.get(), book)) return BuNengSuan();
    float* back[] = {&m_fQiangShen_A, &m_fQiangShen_W, &m_fQiangShen_X, &m_fQiangShen_Y, &m_fQiangDi_X1,
                     &m_fQiangDi_Y1,  &m_fQiangDi_X2,  &m_fQiangDi_Y2,  &m_fX2,          &m_fY2,
                     &m_fX3,          &m_fY3,          &m_fB7,          &m_fX7,          &m_fY7};
    for (size_t i = 0; i < std::size(keep); ++i) *back[i] = keep[i];
    if (draw)
      Murus_Draw_TuYaLi_Row(*this, e.get(), k + 1, nullptr, m_strGK[k], 1,
                            [&] { return Draw_TuYaLi_Tu(e.get(), 1, "墙底面以上的土压力"); });
  }
  // The thrust's heights are told above corner 7 of the wall it was found on: the wall itself,
  // or, for the wall above its base alone, that wall on its level base at the section.
  *A = *B;
  const int okS1 = JieMian_YanSuan(A.get(), own ? B->m_fH : -y7, B->m_fH, 1, book);
  if (!(okS1 || m_strError.IsEmpty())) return BuNengSuan();
  m_bOK_JieMian = m_bOK_JieMian && okS1;
  if (B->Get_TaiJieNum() > 0) {
    // The wall above the step top carries the thrust of its own height.
    auto s = std::make_unique<CDTQ_HengZhong>(*B);
    if (s->m_fB2 < 0.001f || s->m_fH2 < 0.001f) s->m_fB2 = s->m_fH2 = 0;
    if (s->m_fB1 < 0.001f || s->m_fH1 < 0.001f) s->m_fB1 = s->m_fH1 = 0;
    const float d = B->m_fH - (s->m_fH1 + s->m_fH2);
    if (book) fprintf_stored(book, "(七) 台顶截面强度验算\n");
    if (!Cal_TuYaLi(id, d, s.get(), book)) return BuNengSuan();
    s->m_bTaiJie = 0;
    if (!LiXi_JiSuan(s.get(), nullptr)) return BuNengSuan();
    if (draw)
      Murus_Draw_TuYaLi_Row(*this, s.get(), k + 1, nullptr, m_strGK[k], own ? 2 : 1,
                            [&] { return Draw_TuYaLi_Tu(s.get(), own ? 2 : 1, "扩展台阶以上的土压力"); });
    if (book) fprintf_stored(book, "  [强度验算]\n");
    *A = *B;
    const int okS2 = JieMian_YanSuan(A.get(), d, d, 2, book);
    if (!(okS2 || m_strError.IsEmpty())) return BuNengSuan();
    m_bOK_JieMian = m_bOK_JieMian && okS2;
  }
  verdict(m_bOK_JieMian);
  if (design && !m_bOK_JieMian) return 0;
  if (!design && B->m_bZTWD) {
    *A = *B;
    // Without the report pass's drawings (the design alone) the circle is found but not drawn.
    if (!m_bHuiTu) A->m_strBaseName.Empty();
    verdict(Murus_ZTWD_YanSuan(*this, A.get(), book, k, B->Get_TaiJieNum() > 0 ? 8 : 7, "_HZ", id));
  }
  m_bAllOK = m_bAllOK && all;
  return 1;
}

int CDTQ_JiSuan_HengZhong::ShiSuan() {
  // Every combination of the section; the flags hold each check's verdict over them all.
  murus::ShelfTally<CDTQ_JiSuan_HengZhong> t;
  murus::ShelfGeometry(*this, *m_pDTQ, &CDTQ_HengZhong::m_fTaiKuan);
  m_bTaiJieKuanDu = 1, m_fJiDi_Zn = 0, m_bAllOK = 1;
  int ok = 1;
  for (int k = 0; k < m_nGK; ++k) {
    m_nCurGK = k;
    ZhunBei_ZuHe(m_nCode[k]);
    m_strError.Empty(), m_bBuNengSuan = 0;
    const int r = YanSuan(m_nCode[k], 1);
    t.Add(*this);
    if (m_bBuNengSuan) {
      t.CannotForm();
      ok = 0;
      break;
    }
    ok = ok && r && m_strError.IsEmpty();
  }
  t.Store(*this);
  return ok;
}

int CDTQ_JiSuan_HengZhong::SheJi(int id) {
  const int k0 = m_nCurGK;
  FILE* const saved = m_pFile;
  m_pFile = nullptr;
  const int ok = (id != 0 || Ini_JieMian()) &&
                 murus::ShelfLevels(*this, &CDTQ_HengZhong::m_fTaiKuan, [this] { return ShiSuan(); });
  m_pFile = saved, m_nCurGK = k0;
  return ok;
}

int CDTQ_JiSuan_HengZhong::Ini_JieMian() { return murus::ShelfIni(*this, &CDTQ_HengZhong::m_fTaiKuan); }

int CDTQ_JiSuan_HengZhong::Reset_ChiCun() {
  return murus::ShelfReset_All(*this, &CDTQ_HengZhong::m_fTaiKuan, "台宽");
}

int CDTQ_JiSuan_HengZhong::Reset_ChiCun_HuaYi() { return murus::ShelfReset_Grow(*this, &CDTQ_HengZhong::m_fTaiKuan); }

int CDTQ_JiSuan_HengZhong::Reset_ChiCun_QingFu() {
  return murus::ShelfReset_QingFu(*this, &CDTQ_HengZhong::m_fTaiKuan);
}

int CDTQ_JiSuan_HengZhong::Reset_ChiCun_DiJi() { return murus::ShelfReset_DiJi(*this, &CDTQ_HengZhong::m_fTaiKuan); }

int CDTQ_JiSuan_HengZhong::Reset_ChiCun_JiChu() { return murus::ShelfReset_JiChu(*this); }

int CDTQ_JiSuan_HengZhong::Reset_ChiCun_JieMian() { return murus::ShelfReset_Grow(*this, &CDTQ_HengZhong::m_fTaiKuan); }

int CDTQ_JiSuan_HengZhong::Tell_ManZu() { return murus::ShelfManZu(*this, &CDTQ_HengZhong::m_fTaiKuan, "台宽"); }

int CDTQ_JiSuan_HengZhong::Cal_TaiJieChiCun() {
  CDTQ_HengZhong* m = m_pDTQ;
  if (!m) return 0;
  float x[40], y[40];
  if (std::clamp(m->GetQiangJiaoDian(x, y), 0, 40) < 9) return 0;
  return Murus_TaiJieChiCun(m->m_JcTaiJie, x[6] - x[8], m->m_fHengPoJiao, m_bTaiJieKuanDu, m_fJiDi_Zn, m_strError);
}

int CDTQ_JiSuan_HengZhong::ZiDongSheJi(CDTQ_HengZhong* m) {
  m_strError.Empty();
  if (!m || murus::WallHeightsRefused(*this, *m)) return 0;
  m_pFile = nullptr, m_pSGT = nullptr, m_pDTQ = m, m_bHuiTu = 0;
  murus::ShelfGeometry(*this, *m, &CDTQ_HengZhong::m_fTaiKuan);
  // The design works on its own copy: the caller's model takes the records and the designed section,
  // not what the check of steps, key and base slope clears for the calculation.
  auto work = std::make_unique<CDTQ_HengZhong>(*m);
  work->Check_XieTiaoXing();
  Set_RongXuYingLi(work.get());
  m_nGK = Get_GongKuang(work.get(), m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  m_pDTQ = work.get();
  m_bTaiJieKuanDu = 1, m_fJiDi_Zn = 0, m_bAllOK = 1;
  int ok = 1;
  for (int k = 0; k < m_nGK && ok; ++k) {
    m_nCurGK = k;
    ok = JiSuan_OneZuhe(m_nCode[k], 0);
  }
  // A design that stops leaves the section as its last attempt had it.
  murus::ShelfKeep(*m, *work, &CDTQ_HengZhong::m_fTaiKuan, work->m_nJiSuanMuBiao == 1);
  m_pDTQ = m;
  return ok;
}

int CDTQ_JiSuan_HengZhong::JiSuan(CDTQ_HengZhong* m) {
  m_strError.Empty();
  if (!m || murus::WallHeightsRefused(*this, *m)) return 0;
  murus::ShelfGeometry(*this, *m, &CDTQ_HengZhong::m_fTaiKuan);
  // The run works on its own copy: a run that does not end leaves the caller's model as it was
  // given, and one that ends leaves in it only the records and the designed section.
  const auto work = std::make_unique<CDTQ_HengZhong>(*m);
  const int r = JiSuan_QuanQiang(work.get());
  if (r) murus::ShelfKeep(*m, *work, &CDTQ_HengZhong::m_fTaiKuan, work->m_nJiSuanMuBiao == 1);
  m_pDTQ = m, m_pFile = nullptr, m_bHuiTu = 0;
  return r;
}

int CDTQ_JiSuan_HengZhong::JiSuan_QuanQiang(CDTQ_HengZhong* m) {
  m_pFile = nullptr, m_pSGT = nullptr, m_pDTQ = m, m_bHuiTu = 1;
  // A foundation whose data cannot stand is refused rather than calculated without its forces.
  if (const char* refused = Murus_JiChu_BuHeLi(*m)) {
    m_strError = refused;
    tell_error(1, refused);
    return 0;
  }
  if (!Check_ShuRu(*m, m->m_fH_Shang)) return 0;
  m->Check_XieTiaoXing();
  Set_RongXuYingLi(m);
  CWallBook own;
  FILE* const book = own.Open(m, "衡重式", m_bTuSunSheJi);
  m_nGK = Get_GongKuang(m, m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  CWallKeptFiles kept;
  kept.KeepDrawings(*m, "_HZ", m_nGK, m_nCode);
  if (m_bTuSunSheJi) kept.Keep("TuSunDesign.dat");
  m_bTaiJieKuanDu = 1, m_fJiDi_Zn = 0;
  const int design = m->m_nJiSuanMuBiao == 1;
  if (design) {
    for (int k = 0; k < m_nGK; ++k) {
      m_nCurGK = k;
      if (!JiSuan_OneZuhe(m_nCode[k], 0)) return 0;
    }
  }
  // The echo follows the design, so that it shows the dimensions the book checks.
  Out_YuanShiTiaoJian(book, *m, false);
  m_pFile = book;
  m_bTaiJieKuanDu = 1, m_fJiDi_Zn = 0, m_bAllOK = 1;
  for (int k = 0; k < m_nGK; ++k) {
    if (book) {
      fprintf_stored(book, "%s\n", std::string(69, '=').c_str());
      fprintf_stored(book, "第 %d 种情况:  %s\n", k + 1, m_strGK[k].GetString());
      Out_ZuHeTiaoJian(book, *m, k);
    }
    m_nCurGK = k;
    if (!Murus_Draw_TuYaLi_End(*this, JiSuan_OneZuhe(m_nCode[k], design))) return 0;
  }
  Out_Result_Worst(book);
  m_pFile = nullptr;
  if (own.File() && !own.Close()) {
    m_strError = "计算书无法写出。";
    return 0;
  }
  kept.Done();
  return 1;
}
