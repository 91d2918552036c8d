// Cantilever wall, case by case. The earth pressure acts on the imaginary back
// from the heel's bottom end to the top of the wall's back, so the soil between
// the stem and that back rides on the heel and is part of the wall.
#include "murus/jisuan_xuanbi.h"

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "murus/materials.h"
#include "murus/slope_sections.h"
#include "murus/tuyali.h"
#include "murus/wall_output.h"
#include "murus/walls.h"
#include "rebarc/WallCheck.h"
#include "imaginary_back.h"
#include "wall_calc.h"

namespace {
using namespace murus::calc;

struct Pt {
  float x, y;
};

bool FaceHaunch(const CDTQ_XuanBi& m) { return m.m_nJiaYe == 1 || (m.m_nJiaYe == 3 && m.m_fYB1 > 0.001f); }
bool BackHaunch(const CDTQ_XuanBi& m) { return m.m_nJiaYe == 2 || (m.m_nJiaYe == 3 && m.m_fYB2 > 0.001f); }

// Section heights of the base slabs: the toe's end and root and the face haunch's root at the stem
// face (the toe's top line carried on), the heel's end and root and the back haunch's root at the
// stem back; an inclined base deepens each by its drop from the toe.
struct SlabHeights {
  float hte, h1, h2, hhe, hr, hy;
};

SlabHeights SlabSections(CDTQ_XuanBi& m) {
  float dh[5] = {};
  m.GetDH_QingXie(dh);
  SlabHeights h;
  const float YB1 = FaceHaunch(m) ? m.m_fYB1 : 0, YB2 = BackHaunch(m) ? m.m_fYB2 : 0;
  h.hte = m.m_fDH0, h.h1 = m.m_fDH + dh[0];
  h.h2 = m.m_fDL > 0 ? h.hte + (h.h1 - h.hte) * (m.m_fDL + YB1) / m.m_fDL : h.h1;
  h.hhe = m.m_fDH2 + dh[4], h.hr = m.m_fDH1 + dh[2];
  h.hy = m.m_fDL1 > 0 ? h.hhe + (h.hr - h.hhe) * (m.m_fDL1 + YB2) / m.m_fDL1 : h.hr;
  return h;
}

// The point at abscissa x of the line through a and b.
Pt AtX(Pt a, Pt b, float x) {
  const float t = std::fabs(b.x - a.x) > 1e-9f ? (x - a.x) / (b.x - a.x) : 0;
  return {x, a.y + t * (b.y - a.y)};
}

// The part of polygon p on one side of the level y = w (below when below is set).
std::vector<Pt> ClipLevel(const std::vector<Pt>& p, float w, bool below) {
  std::vector<Pt> out;
  const size_t n = p.size();
  auto in = [&](const Pt& a) { return below ? a.y <= w : a.y >= w; };
  for (size_t i = 0; i < n; ++i) {
    const Pt& a = p[i];
    const Pt& b = p[(i + 1) % n];
    if (in(a)) out.push_back(a);
    if (in(a) != in(b) && std::fabs(b.y - a.y) > 1e-9f) {
      const float t = (w - a.y) / (b.y - a.y);
      out.push_back({a.x + t * (b.x - a.x), w});
    }
  }
  return out;
}

void AreaCentroid(const std::vector<Pt>& p, float& A, float& xc, float& yc) {
  A = xc = yc = 0;
  if (p.size() < 3) return;
  std::vector<float> x, y;
  for (const Pt& q : p) x.push_back(q.x), y.push_back(q.y);
  A = std::fabs(area_poli(static_cast<int>(p.size()), x.data(), y.data()));
  if (A > 1e-9f) centroid_poli(static_cast<int>(p.size()), x.data(), y.data(), xc, yc);
}

// Crossing of the line through (x1, y1) with direction (dx, dy) and the segment a–b; false when none.
bool CrossSegment(float x1, float y1, float dx, float dy, Pt a, Pt b, Pt& out) {
  const float ex = b.x - a.x, ey = b.y - a.y, den = dx * ey - dy * ex;
  if (std::fabs(den) < 1e-9f) return false;
  const float u = ((a.x - x1) * dy - (a.y - y1) * dx) / den;  // along the segment
  if (u < -1e-5f || u > 1 + 1e-5f) return false;
  out = {a.x + u * ex, a.y + u * ey};
  return true;
}
}  // namespace

namespace {
// The soil's linear pressure under a base of width B by distance s from the toe end,
// over its compressed stretch [s0, s1]: it takes no tension.
struct BasePressure {
  float s0 = 0, s1 = 0, p0 = 0, p1 = 0;
  float At(float s) const {
    if (s < s0 - 1e-6f || s > s1 + 1e-6f || s1 - s0 < 1e-9f) return 0;
    return p0 + (p1 - p0) * (s - s0) / (s1 - s0);
  }
};

// The forces about the toe, the width with its eccentricity, Zn and the warning for a resultant
// outside the base: the lines the pressures of a slab design stand under.
void OutSlabForces(CDTQ_JiSuan& j, FILE* fp, float N, float M, float B) {
  if (!fp) return;
  const float Zn = M / N, e = B / 2 - Zn;
  Line(fp, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  j.Write_B_e(0, fp, nullptr, B, e);
  Line(fp, "    基础底面合力作用点距离趾点的距离 Zn = %.3f(m)\n", Zn);
  if (std::fabs(e) > B / 2) j.CheckLine(fp, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
}

BasePressure MakePressure(float N, float M, float B) {
  BasePressure p;
  const float Zn = M / N, e = B / 2 - Zn;
  if (std::fabs(e) < B / 6) p = {0, B, N / B * (1 + 6 * e / B), N / B * (1 - 6 * e / B)};
  else if (e > 0) p = {0, 3 * Zn, 2 * N / (3 * Zn), 0};
  else p = {B - 3 * (B - Zn), B, 0, 2 * N / (3 * (B - Zn))};
  return p;
}

// Resultant and moment about the slab's root of the pressure under the stretch of the
// base from sa to sb (distances from the toe end); the root lies at sRoot.
void PressureOnSlab(CDTQ_JiSuan& j, const BasePressure& p, float sa, float sb, float sRoot, float& F, float& M) {
  F = M = 0;
  const float u = std::max(sa, p.s0), v = std::min(sb, p.s1);
  if (v - u < 1e-6f) return;
  const float tu = std::fabs(u - sRoot), tv = std::fabs(v - sRoot);
  const float a = std::min(tu, tv), b = std::max(tu, tv), pa = tu < tv ? p.At(u) : p.At(v),
              pb = tu < tv ? p.At(v) : p.At(u);
  F = (pa + pb) / 2 * (b - a);
  M = j.TiXingWanJu(pa, a, pb, b, 0);
}

// The section design's book, crack bar and allowed crack width (none: no crack control).
void SetUpSection(DTQ_PJ& pj, FILE* fp, const CDTQ_XuanBi& m) {
  pj.m_fp = fp;
  pj.m_fD = m.m_fLieFengZhiJing;
  pj.m_fWLimit = m.m_bLieFeng ? m.m_fLieFengXianZhi : -1.0f;
}

// One section through the section design: bending, shear and the crack width. With lines, each
// force stands in the book before the design it governs (the base slabs' way).
int DesignSlab(DTQ_PJ& pj, FILE* fp, const CDTQ_XuanBi& m, int concrete, int bar, int shear, float h, float Md,
               float Qd, float Mk, float alfa, float& As, float& Av, float& w, int& jian, bool lines = false) {
  auto tell = [&](int i) {
    if (!lines) return;
    if (i == 0) Line(fp, "      截面弯矩:       M  = %.3f(kN-m)\n", Md);
    if (i == 1) Line(fp, "      截面剪力:       Q   = %.3f(kN)\n", Qd);
    if (i == 2) Line(fp, "      截面弯矩:       M(标准值)  = %.3f(kN-m)\n", Mk);
  };
  const int kind = m.m_nBiaoZhun;
  pj.Set_Data(kind, concrete, bar, 1.0f, h, Md, 0, m.m_fAs, 1.0f);
  pj.m_fAlfa = alfa;
  tell(0);
  const int wan = pj.JiSuan_Wan();
  pj.Set_Data(kind, concrete, shear, 1.0f, h, 0, Qd, m.m_fAs, 1.0f);
  tell(1);
  jian = pj.JiSuan_Jian();
  pj.Set_Data(kind, concrete, bar, 1.0f, h, Mk, 0, m.m_fAs, 1.0f);
  tell(2);
  const int lie = pj.JiSuan_LieFeng();
  As = std::max(pj.m_fAsWan, pj.m_fAsXie), Av = pj.m_fAv, w = pj.m_fW;
  // The section holds only when each design stands.
  return wan && jian && lie;
}
}  // namespace

int CDTQ_JiSuan_XuanBi::Cal_JiDiYingLi_QiangZhi(CDTQ_XuanBi* m, float M, float N, float& B, float& sToe,
                                                float& sHeel, float& sRoot, float& sHaunch, float& Lr, float& Ly,
                                                FILE* fp) {
  sToe = sHeel = sRoot = sHaunch = Lr = Ly = 0;
  // Without a compressive force no base pressure forms.
  if (!m || !(N > 0) || !(B > 0)) return 0;
  OutSlabForces(*this, fp, N, M, m_fQiangDi_B);
  // The compressed length between the toe end and the point is the one in front of it.
  float behind = 0;
  if (!Get_JiDi_sigma123(N, M, B, m->m_fDL, sToe, sHeel, sRoot, behind, Lr) ||
      !Get_JiDi_sigma123(N, M, B, m->m_fDL + m->m_fYB1, sToe, sHeel, sHaunch, behind, Ly))
    return 0;
  m_fSigmaToe = sToe, m_fSigmaHeel = sHeel;
  Line(fp, "    基础底压应力: 趾点=%.3f  踵点=%.3f(kPa)\n", sToe, sHeel);
  return 1;
}

int CDTQ_JiSuan_XuanBi::Cal_JiDiYingLi_QiangZhong(CDTQ_XuanBi* m, float M, float N, float& B, float& sToe,
                                                  float& sHeel, float& sRoot, float& sHaunch, FILE* fp) {
  sToe = sHeel = sRoot = sHaunch = 0;
  if (!m || !(N > 0) || !(m_fQiangDi_B > 0)) return 0;
  OutSlabForces(*this, fp, N, M, m_fQiangDi_B);
  const float B0 = m_fQiangDi_B, Zn = M / N, e = B0 / 2 - Zn;
  // d from the heel end; Bc the compressed width, from the heel end or from the toe end.
  float Bc = B0;
  std::function<float(float)> at;
  if (std::fabs(e) < B0 / 6) {
    sToe = (1 + 6 * e / Bc) * N / Bc, sHeel = (1 - 6 * e / Bc) * N / Bc;
    at = [&](float d) { return sHeel + (sToe - sHeel) * d / Bc; };
  } else if (e <= 0) {
    Bc = 3 * (B0 - Zn), sToe = 0, sHeel = 2 * N / (3 * (B0 - Zn));
    at = [&](float d) { return d <= Bc ? sHeel + (sToe - sHeel) * d / Bc : 0.0f; };
  } else {
    Bc = 3 * Zn, sToe = 2 * N / (3 * Zn), sHeel = 0;
    at = [&](float d) { return B0 - Bc <= d ? sHeel + (sToe - sHeel) * (d - (B0 - Bc)) / Bc : 0.0f; };
  }
  sRoot = at(m->m_fDL1), sHaunch = at(m->m_fDL1 + m->m_fYB2);
  B = Bc;
  m_fSigmaToe = sToe, m_fSigmaHeel = sHeel;
  Line(fp, "    基础底压应力: 趾点=%.3f  踵点=%.3f(kPa)\n", sToe, sHeel);
  return 1;
}

int CDTQ_JiSuan_XuanBi::Set_RongXuYingLi(CDTQ_XuanBi* m) {
  m_nConcrete = m->m_nHNTDengJi, m_nBarMain = m->m_nZongJin, m_nBarShear = m->m_nKangJian;
  return 1;
}

int CDTQ_JiSuan_XuanBi::Get_JiSuanCanShu(CDTQ_XuanBi* m, float& A, float& W, float& Xw, float& Yw, float& A2,
                                         float& W2, float& X2, float& Y2, float& xHeel, float& yHeel, float& xToe,
                                         float& yToe) {
  float x[20], y[20];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 20);
  A = W = Xw = Yw = A2 = W2 = X2 = Y2 = xHeel = yHeel = xToe = yToe = 0;
  if (n < 10) return 0;
  // The body with its shear key, which weighs with the wall.
  m->GetQiangJiHeCanShu(A, Xw, Yw);
  A = std::fabs(A);
  W = A * m->m_fGama_HNT;
  xHeel = x[5], yHeel = y[5], xToe = x[6], yToe = y[6];
  return 1;
}

int CDTQ_JiSuan_XuanBi::Cal_TuYaLi(int c, float, CDTQ_XuanBi* m) {
  // The elastic surcharge presses on the heel out to the stem's back under any back haunch.
  const bool haunched = m->m_nJiaYe == 2 || m->m_nJiaYe == 3;
  return ImaginaryBackThrust(*this, c, m, "朗肯主动", m->m_fDL1 + (haunched ? m->m_fYB2 : 0.0f));
}

int CDTQ_JiSuan_XuanBi::Get_Force_Shui(CDTQ_XuanBi* m, ShuiLi& face, ShuiLi& back, ShuiLi& base, ShuiLi& top) {
  ShuiLi_Clear({face, back, base, top});
  float x[20], y[20];
  if (m->GetQiangJiaoDian(x, y) < 10) return 1;
  const float lf = murus::ShuiWei_Wai(*m), lb = murus::ShuiWei_Nei(*m), b = m->m_fB_Ding;
  // The outline runs with the wall on its right, so every polyline's water pushes into the wall.
  float FX[5] = {x[6], x[7], x[8], x[9], x[0]}, FY[5] = {y[6], y[7], y[8], y[9], y[0]};
  Get_PxPyXpYp(5, FX, FY, lf, 1, face[kPx], face[kPy], face[kXp], face[kYp]);
  float BX[6], BY[6];
  int k = 0;
  BX[k] = x[1], BY[k++] = y[1];
  const float d = m->m_fPoQiShenDu;
  if (m->m_bPoQiQiangBei && d > 0) BX[k] = b + m->Get_X0Po(d), BY[k++] = -d;
  for (int i = 2; i <= 5; ++i) BX[k] = x[i], BY[k++] = y[i];
  Get_PxPyXpYp(k, BX, BY, lb, 1, back[kPx], back[kPy], back[kXp], back[kYp]);
  if (m->m_bPoQiQiangBei && d > 0 && lf > 0) {
    // The back above the start of the fill stands in the water from the face side too.
    ShuiLi s = {};
    Get_PxPyXpYp(2, BX, BY, lf, 1, s[kPx], s[kPy], s[kXp], s[kYp]);
    const float Px = back[kPx] + s[kPx], Py = back[kPy] + s[kPy];
    back[kYp] = (back[kPx] * back[kYp] + s[kPx] * s[kYp]) / Safe(Px), back[kXp] = (back[kPy] * back[kXp] + s[kPy] * s[kXp]) / Safe(Py);
    back[kPx] = Px, back[kPy] = Py;
  }
  float DX[2] = {x[5], x[6]}, DY[2] = {y[5], y[6]};
  Get_PxPyXpYp_JiChu(2, DX, DY, 0, lf, lb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  if (lf > 0) top[kPy] = -lf * b * 10, top[kXp] = b / 2;
  if (m->IsDiZhen() && m_bDiZhen && m->m_nLieDu > 0) face[kPx] *= m->m_fDongShui_Mian, back[kPx] *= m->m_fDongShui_Bei;
  for (ShuiLi* w : {&face, &back, &base, &top}) Tidy(*w);
  return 1;
}

int CDTQ_JiSuan_XuanBi::Get_Force_DiZhen(CDTQ_XuanBi* m, float h, float& Fh, float& Fv, float& Xc, float& Yc) {
  Fh = Fv = Xc = Yc = 0;
  if (m->m_nLieDu == 0) return 1;
  auto c = std::make_unique<CDTQ_XuanBi>(*m);
  if (h > 0) {
    // The stem above a level cut.
    c->m_fH = h, c->m_nJiaYe = 0, c->m_fDL = c->m_fDL1 = c->m_fDH = c->m_fDH0 = c->m_fDH1 = c->m_fDH2 = 0;
    c->m_fJiDiPoLv = 0, c->m_nJiChuLeiXing = 0;
    c->m_bTuSun = 0;  // the key under the base is not above a section of the stem
  }
  float A, W, xw, yw, A2, W2, x2, y2, a, bb, cc, dd;
  Get_JiSuanCanShu(c.get(), A, W, xw, yw, A2, W2, x2, y2, a, bb, cc, dd);
  const float G = std::max(W + W2 + m_fWSoil + m_Wtu_Tmp, 0.00001f);
  Xc = (m_fWSoil * m_fXSoil + W2 * x2 + W * xw) / G;
  Yc = (m_fWSoil * m_fYSoil + W2 * y2 + W * yw) / G;
  const float H = m->m_fH;
  float t[4];
  // The item's highway seismic switch, which it sets from its standard, alone chooses the highway rules.
  Fh = SeismicForce(*c, H, H, Yc, G, t, true);
  if (m->m_nDiZhenKaiGuan)
    tell_error1(1,
                "Gi = W+Wjc+Wtu+m_Wtu_Tmp = %.3f+%.3f+%.3f+%.3f = %.3f, hi = %.3f, Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "
                "%.3f×%.3f×%.3f×%.3f×%.3f×%.3f = %.3f",
                W, W2, m_fWSoil, m_Wtu_Tmp, G, H + Yc, t[0], t[1], t[2], t[3], G, m->m_fDiZhenTiaoZheng, Fh);
  return 1;
}

int CDTQ_JiSuan_XuanBi::LiXi_JiSuan(CDTQ_XuanBi* m, FILE* fp) {
  Get_JiSuanCanShu(m, m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fJiChu_A, m_fJiChu_W,
                   m_fJiChu_X, m_fJiChu_Y, m_fQiangDi_X1, m_fQiangDi_Y1, m_fQiangDi_X2, m_fQiangDi_Y2);
  m_fQiangDi_B = m_fQiangDi_X1 - m_fQiangDi_X2;
  Line(fp, "    墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", m_fQiangShen_A, m_fQiangShen_W);
  if (!m_bZH_QiangZhong) m_fQiangShen_W = 0;

  ShuiLi_Clear({m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing});
  if (m->IsJinShui()) {
    Get_Force_Shui(m, m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing);
    WaterTable(fp, m_ShuiMian, m_ShuiBei, &m_ShuiDi, m->m_nJiChuLeiXing != 0 && m->m_nJiChuLeiXing != 3 ? "整个基础" : "墙 底 面",
               m->m_nBiaoZhun == BZ_SHUILI ? &m_ShuiDing : nullptr);
    // The water on the top joins the base group.
    ShuiLi& d = m_ShuiDi;
    const ShuiLi& t = m_ShuiDing;
    d[kXp] = (t[kPy] * t[kXp] + d[kPy] * d[kXp]) / Safe(d[kPy] + t[kPy]), d[kYp] = (t[kPx] * t[kYp] + d[kPx] * d[kYp]) / Safe(d[kPx] + t[kPx]);
    d[kPx] += t[kPx], d[kPy] += t[kPy];
    ShuiLi_Clear({m_ShuiDing});
    if (!m_bZH_ShuiYaLi) m_ShuiMian[kPx] = m_ShuiMian[kPy] = m_ShuiBei[kPx] = m_ShuiBei[kPy] = 0;
    if (!m_bZH_FuLi) d[kPx] = d[kPy] = 0;
  }

  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  const float b = m->m_fB_Ding, w = m->IsJinShui() ? murus::ShuiWei_Nei(*m) : -1000.0f;
  float g, gf;
  FillGama(*m, -*std::min_element(y, y + 10), g, gf);
  // Soil over the heel between the stem and the plane the thrust acts on.
  Pt P1{x[1], y[1]};
  if (m->m_bPoQiQiangBei && m->m_fPoQiShenDu > 0) P1 = {b + m->Get_X0Po(m->m_fPoQiShenDu), -m->m_fPoQiShenDu};
  const Pt p3{x[3], y[3]}, p4{x[4], y[4]};
  const int method = m->m_nTuYaLiFangFa;
  Pt Pi = p4, R{0, 0};
  bool hasR = false;
  float rx, ry;
  if (method == 0) {
    // Without a second plane the soil is bounded by the straight line from the heel end up to
    // where the fill meets the back (below the top when the slope starts lower down).
    const float dx = m_bDiErPoLieMian ? -std::sin(m_fAlfa2_PoLie) : P1.x - x[5];
    const float dy = m_bDiErPoLieMian ? std::cos(m_fAlfa2_PoLie) : P1.y - y[5];
    if (!CrossSegment(x[5], y[5], dx, dy, p3, p4, Pi)) Pi = p4;
    if (m_bDiErPoLieMian && GetJiaoDian_LineSection_PoMianXian(m, Pi.x - b, Pi.y, -m_fAlfa2_PoLie, rx, ry))
      R = {rx + b, ry}, hasR = true;
  } else if (GetJiaoDian_LineSection_PoMianXian(m, Pi.x - b, Pi.y, 0, rx, ry)) {
    R = {rx + b, ry}, hasR = true;
  }
  m_fWSoil = m_fXSoil = m_fYSoil = m_Wtu_Tmp = 0;
  if (!hasR && P1.y < y[2]) {
    m_fXSoil = (P1.x + x[2]) / 2, m_fYSoil = y[2];
    Line(fp, "    整个墙踵上的土重(不包括超载) = %.3f(kN)\n", 0.0);
  } else {
    std::vector<Pt> S = {P1, {x[2], y[2]}, p3, Pi};
    if (hasR) S.push_back(R);
    float Ad, xd, yd, Aw, xs, ys;
    AreaCentroid(ClipLevel(S, w, false), Ad, xd, yd);
    AreaCentroid(ClipLevel(S, w, true), Aw, xs, ys);
    const float Wd = Ad * g, Ww = Aw * gf;
    m_fWSoil = Wd + Ww, m_Wtu_Tmp = 10 * Aw;
    if (m_fWSoil > 0.00001f) m_fXSoil = (Wd * xd + Ww * xs) / m_fWSoil, m_fYSoil = (Wd * yd + Ww * ys) / m_fWSoil;
    if (m_fWSoil > 0.001f)
      Line(fp, "    整个墙踵上的土重(不包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fWSoil, m_fXSoil,
           m_fYSoil);
  }
  // Surcharge columns standing over that soil.
  const float xEnd = method != 0 ? x[5] - b : (hasR ? R.x - b : 0.0f);
  float cx = 0, cy = 0;
  // Surcharges taken by the elastic method reach the heel as the vertical pressure of the thrust.
  const bool elastic = m->IsChaoZaiTanXingFa() && m->HaveChaoZai();
  const float Gz =
      elastic ? 0.0f : Get_TuZhu_G_InQB(m, xEnd, m_TuYaLi_LangKen.Get_Beita_TianLiao(m, 0), cx, cy, 0, hasR ? 1 : 0);
  if (Gz > 0) {
    cx += b;
    Line(fp,
         method == 0 ? "    整个墙踵上墙背与第二破裂面之间的超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
                     : "    整个墙踵上墙背与假想墙背之间的超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n",
         Gz, cx, cy);
    const float G = m_fWSoil + Gz;
    m_fXSoil = (m_fWSoil * m_fXSoil + Gz * cx) / G, m_fYSoil = (m_fWSoil * m_fYSoil + Gz * cy) / G;
    m_fWSoil = G;
  }
  // The soil over the heel slab beyond the back haunch, cut off above the haunch's end.
  m_fWSoilHeel = m_fWSoil, m_fXSoilHeel = m_fXSoil, m_fYSoilHeel = m_fYSoil;
  if (BackHaunch(*m) && m->m_fYB2 > 0.001f) {
    std::vector<Pt> S = {p3, Pi};
    if (!hasR) {
      S.push_back(AtX(Pi, P1, p3.x));
    } else if (R.x > p3.x) {
      Pt Q = AtX(P1, R, p3.x);
      if (method != 0 && GetJiaoDian_LineSection_PoMianXian(m, p3.x - b, p3.y, 0, rx, ry)) Q = {rx + b, ry};
      S.push_back(R), S.push_back(Q);
    } else {
      S.push_back(AtX(Pi, R, p3.x));
    }
    float Ad, xd, yd, Aw, xs, ys;
    AreaCentroid(ClipLevel(S, w, false), Ad, xd, yd);
    AreaCentroid(ClipLevel(S, w, true), Aw, xs, ys);
    const float Wd = Ad * g, Ww = Aw * gf;
    // A region that weighs nothing keeps the centroid (0, 0) it starts from.
    m_fWSoilHeel = Wd + Ww, m_fXSoilHeel = m_fWSoilHeel > 0.00001f ? (Wd * xd + Ww * xs) / m_fWSoilHeel : 0.0f;
    m_fYSoilHeel = m_fWSoilHeel > 0.00001f ? (Wd * yd + Ww * ys) / m_fWSoilHeel : 0.0f;
    if (m_fWSoilHeel > 0.001f)
      Line(fp, "    墙踵悬挑板上的土重(不包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fWSoilHeel,
           m_fXSoilHeel, m_fYSoilHeel);
    // The surcharge standing over that part of the heel: the columns out to the back's end
    // less those short of the haunch's end.
    if (Gz > 0 && p3.x - b < xEnd) {
      float nx = 0, ny = 0;
      const float Gn = Get_TuZhu_G_InQB(m, p3.x - b, m_TuYaLi_LangKen.Get_Beita_TianLiao(m, 0), nx, ny, 0, hasR ? 1 : 0);
      const float Gh = Gz - Gn;
      if (Gh > 0.00001f) {
        const float xh = (Gz * cx - Gn * (nx + b)) / Gh, yh = (Gz * cy - Gn * ny) / Gh, G = m_fWSoilHeel + Gh;
        m_fXSoilHeel = (m_fWSoilHeel * m_fXSoilHeel + Gh * xh) / G, m_fYSoilHeel = (m_fWSoilHeel * m_fYSoilHeel + Gh * yh) / G;
        m_fWSoilHeel = G;
        Line(fp,
             method == 0 ? "    墙踵悬挑板上墙背与第二破裂面之间的超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
                         : "    墙踵悬挑板上墙背与假想墙背之间的超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n",
             Gh, xh, yh);
      }
    }
  }
  // Soil over the toe slab, depth by distance from the toe end.
  m_fWSoilToe = m_fZSoilToe = 0;
  const float D = m->m_fMaiShen;
  if (D > m->m_fDH0) {
    const bool haunch = m->m_nJiaYe == 1 || m->m_nJiaYe == 3;
    const float L = m->m_fDL, YB1 = haunch ? m->m_fYB1 : 0, YH1 = haunch ? m->m_fYH1 : 0;
    std::vector<Pt> t = {{0, 0}, {L, 0}};
    if (haunch) t.push_back({L + YB1, 0}), t.push_back({L + YB1, std::max(0.0f, D - m->m_fDH - YH1)});
    t.push_back({L, std::max(0.0f, D - m->m_fDH)});
    t.push_back({0, std::max(0.0f, D - m->m_fDH0)});
    float A, zx, zy;
    AreaCentroid(t, A, zx, zy);
    m_fWSoilToe = A * m->m_fDiJi_Gama, m_fZSoilToe = zx;
    if (m_fWSoilToe > 0.001f)
      Line(fp, "    墙趾板上的土重 = %.3f(kN) 相对于趾点力臂=%.3f(m)\n", m_fWSoilToe, m_fZSoilToe);
  }
  if (!m_bZH_TianTu) m_fWSoil = m_fXSoil = m_fYSoil = m_fWSoilToe = m_fZSoilToe = m_fWSoilHeel = m_fXSoilHeel = m_fYSoilHeel = 0;

  m_fDiZhen_Px = m_fDiZhen_Py = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (m->IsDiZhen() && m_bDiZhen) {
    Get_Force_DiZhen(m, -1, m_fDiZhen_Px, m_fDiZhen_Py, m_fDiZhen_Xp, m_fDiZhen_Yp);
    Line(fp,
         m->m_nJiChuLeiXing == 0 || m->m_nJiChuLeiXing == 3 ? "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n"
                                                              : "    全墙(包括基础)地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n",
         m_fDiZhen_Px, -m_fDiZhen_Yp);
    if (!m_bZH_DiZhen) m_fDiZhen_Px = m_fDiZhen_Py = 0;
  }
  return 1;
}

int CDTQ_JiSuan_XuanBi::Get_W_and_M(CDTQ_XuanBi*, float& W, float& M) {
  W = m_fQiangShen_W + m_fEy + m_fWSoil + m_fWSoilToe;
  M = (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W + m_fZx * m_fEy - m_fZy * m_fEx + (m_fXSoil - m_fQiangDi_X2) * m_fWSoil +
      m_fWSoilToe * m_fZSoilToe;
  return 1;
}

int CDTQ_JiSuan_XuanBi::HuaYi_YanSuan(CDTQ_XuanBi* m) {
  Line(m_pFile, "(一) 滑动稳定性验算\n");
  LiXi_JiSuan(m, nullptr);
  const float f = m->m_fJiDiMoCa;
  Line(m_pFile, "    基底摩擦系数   = %.3f\n", f);
  const ShuiLi &wf = m_ShuiMian, &wb = m_ShuiBei, &wu = m_ShuiDi;
  const float gE = m_fFX_TuYaLi, gW = m_fFX_ShuiYaLi, gU = m_fFX_FuLi, gEQ = m_fFX_DiZhen, Fe = m_fDiZhen_Px;
  const float N0 = m_fQiangShen_W + m_fWSoil + m_fWSoilToe, SY = wf[kPy] + wb[kPy] + wu[kPy], SX = wf[kPx] + wb[kPx] + wu[kPx];
  const bool inclined = std::fabs(m->m_fJiDiPoLv) > 0.00001f;
  const AddedForces a = GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  float R, T, EqR, EqT;
  bool keyOk = true, keyActs = false;
  float Rk = 0, EqRk = 0;
  // A key still to be designed: the base is first checked without it, as a level base.
  const bool keyDesign = m->m_bTuSun && m->m_nTuSunSheJi == 1;
  auto baseNM = [&](float& N, float& M) {
    Get_W_and_M(m, N, M);
    N += a.Ya - SY;
    M += (m_fQiangDi_Y2 - m_fQiangDi_Y1) * m_fEx + WaterMoment({&wf, &wb, &wu}, m_fQiangDi_X2, m_fQiangDi_Y2) - (m_fDiZhen_Yp - m_fQiangDi_Y2) * Fe +
         a.Mr - a.Mo;
  };
  if (keyDesign) Line(m_pFile, "    无凸榫时滑动稳定性验算：\n");
  if (m->m_bTuSun && !keyDesign) {
    // The key under the base: friction behind its front and its passive force in front.
    Line(m_pFile, "    采用防滑凸榫增强抗滑动稳定性,计算过程如下:\n");
    float N, M;
    baseNM(N, M);
    Line(m_pFile, "    基础底面宽度   B  = %.3f (m)\n", m_fQiangDi_B);
    Line(m_pFile, "    墙身重力的力臂 Zw = %.3f (m)\n", m_fQiangShen_X - m_fQiangDi_X2);
    Line(m_pFile, "    Ey的力臂 Zx = %.3f (m)\n", m_fZx);
    Line(m_pFile, "    Ex的力臂 Zy = %.3f (m)\n", m_fZy);
    Line(m_pFile, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    bool acts = false;
    if (KeyOnBase(*this, m_pFile, *m, N, M, m_fQiangDi_B, f, m->m_fDiJi_Fai, Rk, acts, &EqRk)) {
      if (acts) keyActs = true, keyOk = m_bTuSunQiangDu_OK != 0;
      // A key the pressure does not reach is no key for the rest of this check.
      else m->m_bTuSun = 0;
    }
  }
  // A key that acts holds the wall whatever the base's slope; one that does not leaves the
  // base to hold it as it lies, inclined base with its water, seismic and added forces.
  if (!inclined || keyActs || keyDesign) {
    // With a key (given or to be designed) the water under the base only lifts it, as under a
    // level base: its push along an inclined base is not taken as sliding force.
    R = keyActs ? Rk : (N0 + m_fEy) * f - SY * f, T = m_fEx - wf[kPx] - wb[kPx] + Fe;
    SlideWithAdded(a, f, T, R, keyActs);
    // The key's equation: its own share of the pressure behind its front and of its passive force.
    EqR = keyActs ? EqRk : (gE * m_fEy + 1.1f * N0) * f - ((wf[kPy] + wb[kPy]) * gW + wu[kPy] * gU) * f + a.Yd * f;
    EqT = gE * m_fEx - (wb[kPx] + wf[kPx]) * gW + gEQ * Fe + a.Xd;
  } else {
    Line(m_pFile, "    采用倾斜基底增强抗滑动稳定性,计算过程如下:\n");
    const float a0 = std::atan(m->m_fJiDiPoLv), c = std::cos(a0), s = std::sin(a0);
    Line(m_pFile, "    基底倾斜角度 = %.3f (度)\n", a0 * 180 / kPi);
    const float Nv = N0 - SY + a.Y, H = m_fEx - SX + Fe + a.X;
    const float Wn = Nv * c, Wt = Nv * s, En = m_fEy * c + H * s, Et = H * c - m_fEy * s;
    const bool railOrRoad = m->m_nBiaoZhun == BZ_TIELU || m->m_nBiaoZhun == BZ_GONGLU;
    Line(m_pFile,
         railOrRoad ? "    Wn = %.3f(kN) En = %.3f(kN) Wt = %.3f(kN) Et = %.3f(kN)\n"
                    : "    Wn = %.3f(kN) En = %.3f(kN)  Wt = %.3f(kN) Et = %.3f(kN)\n",
         Wn, En, Wt, Et);
    // A passive force in front, split normal to and along the base.
    const float Epn = a.Epy * c + a.Epx * s, Ept = a.Epx * c - a.Epy * s;
    if (std::fabs(Epn) > 0.00001f || std::fabs(Ept) > 0.00001f)
      Line(m_pFile, "    Epn = %.3f(kN) Ept = %.3f(kN)\n", Epn, Ept);
    R = std::max(0.0f, (Wn + En + Epn) * f), T = Et - Wt;
    R = std::max(0.0f, R - Ept);
    const float EqN = 1.1f * N0 - ((wf[kPy] + wb[kPy]) * gW + wu[kPy] * gU) + a.Yd;
    const float EqH = gE * m_fEx - SX * gW + gEQ * Fe + a.Xd;
    const float EqEy = gE * m_fEy;
    EqR = (EqN * c + EqEy * c + EqH * s) * f, EqT = (EqH * c - EqEy * s) - EqN * s;
    if (c > 0.00001f) EqR /= c, EqT /= c;
  }
  // The verdict follows on the forces' line.
  Line(m_pFile, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  // A force pushing the wall back into the fill has no factor: the note alone stands for the verdict.
  // One too small to tell from none is taken as the least force, so its factor is a large one.
  const bool back = Safe(T) < 0;
  const float Kc = back ? 1e8f : R / Safe(T);
  m_bOK_HuaYi = Kc > m_fKc;
  if (back) CheckLine(m_pFile, false, "    滑移力为负值，不计算抗滑移稳定安全系数！\n");
  else
    CheckLine(m_pFile, m_bOK_HuaYi, m_bOK_HuaYi ? "    滑移验算满足: Kc =  %.3f > %.3f\n" : "    滑移验算不满足: Kc = %.3f <= %.3f\n",
              Kc, m_fKc);
  m_bOK_HuaYi = m_bOK_HuaYi && keyOk;  // a key that breaks holds nothing
  if (keyDesign) {
    float N, M;
    baseNM(N, M);
    DesignKey(*this, m_pFile, *m, m_bOK_HuaYi, N, M, m_fQiangDi_B, m_fEx, SX, Fe);
  }
  const int k = m_nCurGK;
  m_nHuaYiTuSun_Zh[k] = m_bOK_HuaYi && m_bTuSunQiangDu_OK ? 1 : 0;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc, m_fHuaYiEqS = EqT, m_fHuaYiEqR = EqR;
  m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYiEq_Zh[k] = EqR - EqT, m_fHuaYi_ZuHe[0][k] = T, m_fHuaYi_ZuHe[1][k] = R;
  // The equations follow the wall as entered, whatever this check found of its key.
  if (IsOut_WDFangCheng(m_pXuanBi)) {
    Line(m_pFile, "    滑动稳定方程验算：");
    const bool fc = EqR - EqT > 0.00001f;
    CheckLine(m_pFile, fc,
              fc ? "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0\n" : "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0\n",
              EqR - EqT);
    m_bOK_HuaYi = m_bOK_HuaYi && fc;
  }
  // An inclined base may also let the wall slide with the soil under it on the level through the heel.
  // The soil-layer check's sliding force, resistance and factor of the case.
  float& T2 = m_fHuaYi_DiJiTu_JiSuan[0];
  float& R2 = m_fHuaYi_DiJiTu_JiSuan[1];
  m_bOK_HuaYi_DiJiTu = 1, T2 = R2 = m_fHuaYi_DiJiTu_JiSuan[2] = 0, m_fHuaYi_DiJiTu_ZuHe[2][k] = 0;
  // A key in the base (one that acts, or one still to be designed) ties the wall to the soil
  // below it: the wedge under the base has no plane of its own to slide on.
  const bool keyInBase = m->m_bTuSun && (keyDesign || keyActs);
  if (inclined && !keyInBase) {
    float gs = m->m_fDiJi_Gama;
    if (m->IsJinShui() && (m_fQiangDi_Y1 < murus::ShuiWei_Nei(*m) || m_fQiangDi_Y2 < murus::ShuiWei_Wai(*m))) gs = m->m_fDiJi_GamaF;
    const float dW = 0.5f * m_fQiangDi_B * (m_fQiangDi_Y2 - m_fQiangDi_Y1) * gs, f2 = m->m_fDiJiMoCa2;
    T2 = m_fEx - SX + Fe, R2 = (N0 + m_fEy + dW) * f2 - SY * f2;
    SlideWithAdded(a, f2, T2, R2);
    Line(m_pFile, "    地基土摩擦系数 = %.3f\n", f2);
    Line(m_pFile, "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n", T2, R2);
    const bool back2 = Safe(T2) < 0;
    const float Kc2 = back2 ? 1e8f : R2 / Safe(T2);
    m_bOK_HuaYi_DiJiTu = Kc2 > m_fKc;
    if (back2) CheckLine(m_pFile, false, "    滑移力为负值，不计算抗滑移稳定安全系数！\n");
    else
      CheckLine(m_pFile, m_bOK_HuaYi_DiJiTu,
                m_bOK_HuaYi_DiJiTu ? "    地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f\n"
                          : "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f\n",
                Kc2, m_fKc);
    m_fHuaYi_DiJiTu_ZuHe[2][k] = m_fHuaYi_DiJiTu_JiSuan[2] = Kc2;
    m_fHuaYi_DiJiTu_ZuHe[0][k] = T2, m_fHuaYi_DiJiTu_ZuHe[1][k] = R2;
  }
  return m_bOK_HuaYi && m_bOK_HuaYi_DiJiTu;
}

int CDTQ_JiSuan_XuanBi::QingFu_YanSuan(CDTQ_XuanBi* m) {
  Line(m_pFile, "(二) 倾覆稳定性验算\n");
  LiXi_JiSuan(m, nullptr);
  const float x6 = m_fQiangDi_X2, y6 = m_fQiangDi_Y2, Zw = m_fQiangShen_X - x6, Zy = m_fZy - (y6 - m_fQiangDi_Y1), zs = m_fXSoil - x6;
  Line(m_pFile, "    相对于墙趾点，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
  if (m_fWSoil > 0.00001f) Line(m_pFile, "    相对于墙趾点，墙踵上土重的力臂 Zw1 = %.3f (m)\n", zs);
  if (m_fWSoilToe > 0.00001f) Line(m_pFile, "    相对于墙趾点，墙趾上土重的力臂 Zw2 = %.3f (m)\n", m_fZSoilToe);
  Line(m_pFile, "    相对于墙趾点，Ey的力臂 Zx = %.3f (m)\n", m_fZx);
  Line(m_pFile, "    相对于墙趾点，Ex的力臂 Zy = %.3f (m)\n", Zy);
  Line(m_pFile, "    验算挡土墙绕墙趾的倾覆稳定性\n");
  const float Ws = m_fWSoilToe * m_fZSoilToe + zs * m_fWSoil + Zw * m_fQiangShen_W;
  float My = Ws + m_fZx * m_fEy, M0 = Zy * m_fEx;
  const float gE = m_fFX_TuYaLi, gW = m_fFX_ShuiYaLi, gU = m_fFX_FuLi;
  float EqS = gE * m_fEy * m_fZx + 0.8f * Ws, EqO = gE * Zy * m_fEx;
  float wr, wo;
  const ShuiLi &wf = m_ShuiMian, &wb = m_ShuiBei, &wu = m_ShuiDi;
  WaterMoments({&wf, &wb, &wu}, x6, y6, wr, wo);
  const AddedForces a = GetAddedForces(*m, m_nCurGK, x6, y6);
  My += wr + a.Mr, M0 += wo + (m_fDiZhen_Yp - y6) * m_fDiZhen_Px + a.Mo;
  const float Mw = ((wb[kXp] - x6) * wb[kPy] + (wf[kXp] - x6) * wf[kPy]) * gW + (wu[kXp] - x6) * gU * wu[kPy];
  if (m->m_nQingFuKaiGuan) EqO += Mw;
  else EqS -= Mw;
  EqO -= (wf[kYp] - y6) * gW * wf[kPx] + (wb[kYp] - y6) * gW * wb[kPx] + (wu[kYp] - y6) * gW * wu[kPx];
  EqO += (m_fDiZhen_Yp - y6) * m_fFX_DiZhen * m_fDiZhen_Px + a.Mod;
  EqS += a.Mrd;
  Line(m_pFile, "    倾覆力矩= %.3f(kN-m)  抗倾覆力矩= %.3f(kN-m)", M0, My);
  const float K0 = My / Safe(M0);
  m_bOK_QingFu = K0 > m_fK0;
  CheckLine(m_pFile, m_bOK_QingFu, m_bOK_QingFu ? "    倾覆验算满足: K0 = %.3f > %.3f\n" : "    倾覆验算不满足: K0 = %.3f <= %.3f\n",
            K0, m_fK0);
  m_fQingFu_JiSuan[0] = M0, m_fQingFu_JiSuan[1] = My, m_fQingFu_JiSuan[2] = K0, m_fQingFuEqO = EqO, m_fQingFuEqS = EqS;
  m_fQingFu_ZuHe[2][m_nCurGK] = K0, m_fQingFuEq_Zh[m_nCurGK] = EqS - EqO, m_fQingFu_ZuHe[0][m_nCurGK] = M0, m_fQingFu_ZuHe[1][m_nCurGK] = My;
  if (IsOut_WDFangCheng(m_pXuanBi)) {
    Line(m_pFile, "    倾覆稳定方程验算：");
    const bool fc = EqS - EqO > 0.00001f;
    CheckLine(m_pFile, fc,
              fc ? "    倾覆稳定方程满足: 方程值 = %.3f(kN-m) > 0.0\n" : "    倾覆稳定方程不满足: 方程值 = %.3f(kN-m) <= 0.0\n",
              EqS - EqO);
    m_bOK_QingFu = m_bOK_QingFu && fc;
  }
  return m_bOK_QingFu;
}

int CDTQ_JiSuan_XuanBi::DiJi_YanSuan(CDTQ_XuanBi* m) {
  Line(m_pFile, "(三) 地基应力及偏心距验算\n");
  LiXi_JiSuan(m, nullptr);
  Line(m_pFile, "    基础为天然地基，验算墙底偏心距及压应力\n");
  m_nDiJiStep = 1;
  const float x6 = m_fQiangDi_X2, y6 = m_fQiangDi_Y2, Zy = m_fZy - (y6 - m_fQiangDi_Y1);
  const ShuiLi &wf = m_ShuiMian, &wb = m_ShuiBei, &wu = m_ShuiDi;
  const float SY = wf[kPy] + wb[kPy] + wu[kPy], SX = wf[kPx] + wb[kPx] + wu[kPx];
  float M = (m_fQiangShen_X - x6) * m_fQiangShen_W + m_fZx * m_fEy - Zy * m_fEx + (m_fXSoil - x6) * m_fWSoil +
            m_fWSoilToe * m_fZSoilToe;
  float N = m_fQiangShen_W + m_fEy + m_fWSoil + m_fWSoilToe;
  float B = std::hypot(m_fQiangDi_X1 - x6, m_fQiangDi_Y1 - y6);
  const AddedForces a = GetAddedForces(*m, m_nCurGK, x6, y6);
  // With a key the base carries the vertical forces as a level base does.
  if (std::fabs(m->m_fJiDiPoLv) > 0.00001f && !m->m_bTuSun) {
    if (m->m_nJiDiKuanDu == 0) {
      Line(m_pFile, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
      const float a0 = std::atan(m->m_fJiDiPoLv);
      const float Nv = m_fQiangShen_W + m_fWSoil + m_fWSoilToe - SY + a.Ya, H = m_fEx - SX + m_fDiZhen_Px + a.Xa;
      N = Nv * std::cos(a0) + m_fEy * std::cos(a0) + H * std::sin(a0);
    } else {
      B = m_fQiangDi_X1 - x6;
      Line(m_pFile, "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n");
      N += a.Ya - SY;
    }
  } else {
    N += a.Ya - SY;
  }
  M += WaterMoment({&wf, &wb, &wu}, x6, y6) - (m_fDiZhen_Yp - y6) * m_fDiZhen_Px + a.Mr - a.Mo;
  Line(m_pFile, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  float sT, sH, sX, b1, b2;
  // Without a compressive force the resultant has no place on the base: the case keeps none.
  m_bDiJi_NoN[m_nCurGK] = 0;
  if (!Get_JiDi_sigma123(N, M, B, 0, sT, sH, sX, b1, b2)) {
    m_bDiJi_NoN[m_nCurGK] = 1;
    return m_nDiJiEcc = 0;
  }
  const float Zn = M / N, e = B / 2 - Zn;
  Write_B_e(0, m_pFile, nullptr, B, e);
  Line(m_pFile, "    基础底面合力作用点距离基础趾点的距离 Zn = %.3f(m)\n", Zn);
  if (std::fabs(e) > B / 2) CheckLine(m_pFile, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
  Line(m_pFile, "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", sT, sH);
  if (const float lo = std::min(sT, sH), hi = std::max(sT, sH); lo > 1.0e-5f)
    Line(m_pFile, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", hi, lo, hi / lo);
  m_fDiJiM = M, m_fDiJiN = N, m_fDiJiB = B, m_fDiJiE = e, m_fDiJiZn = Zn, m_fSigmaToe = sT, m_fSigmaHeel = sH;
  const int k = m_nCurGK;
  m_fB_JiDi = B, m_fPianXinJu[k] = e, m_fYingLi_QiangZhi[k] = sT, m_fYingLi_QiangZhong[k] = sH;
  m_fYingLi_PingJun[k] = N / B, m_fYingLi_Max[k] = std::max(sT, sH);
  const bool eok = std::fabs(e) <= m_fPianXin_JiDi * B;
  m_nDiJiEcc = eok ? 1 : 0;
  CheckLine(m_pFile, eok,
            eok ? "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)\n"
                : "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)\n",
            e, m_fPianXin_JiDi, B, m_fPianXin_JiDi * B);
  // The bearing verdict is the mechanics' whether or not a book is written.
  const float R = m->m_fChengZaiLi;
  m_fRongXu_QiangZhi[k] = R * m_fTiGao_QiangZhi, m_fRongXu_QiangZhong[k] = R * m_fTiGao_QiangZhong,
  m_fRongXu_PingJun[k] = R * m_fTiGao_PingJun;
  const bool bok = PressuresStandOnTheBase(sT, sH, N / B) && sT <= m_fRongXu_QiangZhi[k] && sH <= m_fRongXu_QiangZhong[k] && N / B <= m_fRongXu_PingJun[k];
  if (m_pFile) Out_BCF_Result(m, m_pFile, sT, sH, N / B);
  m_bOK_DiJi = eok && bok;
  return m_bOK_DiJi;
}

int CDTQ_JiSuan_XuanBi::JieMian_YanSuan(CDTQ_XuanBi* m, float y, int i) {
  const int k = m_nCurGK, s = std::clamp(i, 0, kMaxSec - 1);
  // An unreasonable heel end is told, and the section designed all the same.
  m->Check_XieTiaoXing();
  // The seismic force is now the stem's above the section; the case's next force analysis sets
  // the whole wall's again.
  m_fDiZhen_Px = m_fDiZhen_Py = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (m->IsDiZhen() && m_bDiZhen) {
    // The stem's own inertia above the section; the soil over the heel is not on it.
    m_fWSoil = m_Wtu_Tmp = 0;
    Get_Force_DiZhen(m, y, m_fDiZhen_Px, m_fDiZhen_Py, m_fDiZhen_Xp, m_fDiZhen_Yp);
    Line(m_pFile, "      验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", m_fDiZhen_Px, -m_fDiZhen_Yp);
    if (!m_bZH_DiZhen) m_fDiZhen_Px = m_fDiZhen_Py = 0;
  }
  const float Fh = m_fDiZhen_Px, yF = m_fDiZhen_Yp;
  float xb, xf, px[20], py[20];
  m->GetQiangJiaoDian(px, py);
  // The diagram runs down the back to the heel point, below the toe when the base is inclined.
  const float h = m->Get_B(y, xb, xf), H = -py[5];
  const float x0 = m->m_bPoQiQiangBei ? m->m_fPoQiShenDu : 0.0f;
  const float gE = m_fFX_TuYaLi, gEQ = m_fFX_DiZhen, gW = m_fFX_ShuiYaLi;
  float E = 0, Me = 0;
  if (m_bZH_TuYaLi) {
    E = std::fabs(TuYaLi_HeLi(1, x0, H, x0, y, m) * gE);
    Me = std::fabs(TuYaLi_WanJu(1, x0, H, x0, y, y, m));
  }
  const float a = y + yF;
  float Mk = Me + a * Fh, Md = Me * gE + a * Fh * gEQ, Qd = E + Fh * gEQ;
  float Mw = 0, Qw = 0;
  if (m_bZH_ShuiYaLi) Get_WanJu_JianLi_Shui(m, y, Mw, Qw);
  Mk += Mw, Md += Mw * gW, Qd += Qw * gW;
  // Added forces on the stem above the section, about its middle.
  const AddedForces add = GetAddedForces(*m, m_nCurGK, (xb + xf) / 2, -y, -y);
  Mk += add.Mo - add.Mr, Md += add.Mod - add.Mrd, Qd += add.Xd;
  const float kf = m_fZuHeXiShu * m->m_fZhongYaoXing;
  Qd *= kf, Md *= kf;
  Line(m_pFile, "      截面高度  H' = %.3f(m)\n", h);
  Line(m_pFile, "      截面剪力  Q  = %.3f(kN)\n", Qd);
  Line(m_pFile, "      截面弯矩  M  = %.3f(kN-m)\n", Md);
  Line(m_pFile, "      截面弯矩  M(标准值)  = %.3f(kN-m)\n", Mk);
  float(&t)[5][kMaxGK][kMaxSec] = m_JieMianTab;
  t[0][k][s] = Md, t[2][k][s] = Qd;
  DTQ_PJ pj;
  SetUpSection(pj, m_pFile, *m);
  m_nJieMianOK[s] = DesignSlab(pj, m_pFile, *m, m_nConcrete, m_nBarMain, m_nBarShear, h, Md, Qd, Mk, m->Get_Fai_GangJin(y),
                               t[1][k][s], t[4][k][s], t[3][k][s], m_nJieMianJianSec[s]);
  return m_nJieMianOK[s];
}


int CDTQ_JiSuan_XuanBi::Cal_WM_All(CDTQ_XuanBi* m, float& M, float& N, int characteristic) {
  M = N = 0;
  if (!m) return 0;
  const bool k = characteristic != 0;
  const float gG = k ? 1 : m_fFX_QiangZhong, gE = k ? 1 : m_fFX_TuYaLi, gS = k ? 1 : m_fFX_TianTu;
  const float gW = k ? 1 : m_fFX_ShuiYaLi, gU = k ? 1 : m_fFX_FuLi, gEQ = k ? 1 : m_fFX_DiZhen;
  const float d = m_fQiangDi_Y2 - m_fQiangDi_Y1;
  N = gG * m_fQiangShen_W + gE * m_fEy + gS * (m_fWSoil + m_fWSoilToe);
  M = gG * (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W + gE * (m_fZx * m_fEy - (m_fZy - d) * m_fEx) +
      gS * ((m_fXSoil - m_fQiangDi_X2) * m_fWSoil + m_fWSoilToe * m_fZSoilToe);
  M += gW * WaterMoment({&m_ShuiMian, &m_ShuiBei}, m_fQiangDi_X2, m_fQiangDi_Y2) + gU * WaterMoment({&m_ShuiDi}, m_fQiangDi_X2, m_fQiangDi_Y2);
  N -= gW * (m_ShuiMian[kPy] + m_ShuiBei[kPy]) + gU * m_ShuiDi[kPy];
  M -= gEQ * (m_fDiZhen_Yp - m_fQiangDi_Y2) * m_fDiZhen_Px;
  const AddedForces a = GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  N += k ? a.Ya : a.Yd;
  M += k ? a.Mr - a.Mo : a.Mrd - a.Mod;
  return 1;
}

int CDTQ_JiSuan_XuanBi::QiangZhi_YanSuan(CDTQ_XuanBi* m) {
  Line(m_pFile, "(四) 墙趾板强度计算\n");
  const float DL = m->m_fDL;
  if (DL <= 0.00001f) {
    CheckLine(m_pFile, false, "    墙趾板悬挑长度过小，程序不进行墙趾板强度计算!\n");
    return 1;
  }
  // The slab takes the case's forces afresh, whatever the checks before it left.
  LiXi_JiSuan(m, nullptr);
  float Md0, Nd, Mk0, Nk;
  Cal_WM_All(m, Md0, Nd, 0);
  Cal_WM_All(m, Mk0, Nk, 1);
  if (!(Nd > 0) || !(Nk > 0)) return 0;  // no base pressure can form
  const bool haunch = FaceHaunch(*m);
  const float YB1 = haunch ? m->m_fYB1 : 0;
  const SlabHeights hs = SlabSections(*m);
  const float hte = hs.hte, h1 = hs.h1, h2 = hs.h2;
  const float gc = m->m_fGama_HNT, gs = m->m_fDiJi_Gama, D = m->m_fMaiShen;
  const float ste = std::max(0.0f, D - hte), s1 = std::max(0.0f, D - h1), s2 = std::max(0.0f, D - h2);
  const float fG = m_fFX_QiangZhong2;  // the toe's own weight counters the pressure: favourable
  const float fS = m->m_nBiaoZhun == BZ_GONGLU ? m_fFX_TianTu : fG, kf = m_fZuHeXiShu * m->m_fZhongYaoXing;
  const float sw = static_cast<float>(m_bZH_QiangZhong), so = static_cast<float>(m_bZH_TianTu);
  float Bk = m_fQiangDi_B, Bd = m_fQiangDi_B, st, sh, sr, sy, Lr, Ly;
  Line(m_pFile, "标准值: \n");
  if (!Cal_JiDiYingLi_QiangZhi(m, Mk0, Nk, Bk, st, sh, sr, sy, Lr, Ly, m_pFile)) return 0;
  Line(m_pFile, "设计值: \n");
  if (!Cal_JiDiYingLi_QiangZhi(m, Md0, Nd, Bd, st, sh, sr, sy, Lr, Ly, m_pFile)) return 0;
  m_nQiangZhiJian[0] = m_nQiangZhiJian[1] = 1;
  const BasePressure pd = MakePressure(Nd, Md0, m_fQiangDi_B), pk = MakePressure(Nk, Mk0, m_fQiangDi_B);
  // The section at distance c from the toe end: the pressure under the toe up to it against the
  // weight of the slab and of the soil on it (the slab from the toe end to DL, the haunch beyond).
  auto section = [&](const BasePressure& p, float c, float g1, float g2, float& Q) {
    float F, Mp;
    PressureOnSlab(*this, p, 0, c, c, F, Mp);
    const float a = c - DL;  // the haunch's length before the section
    float Mw = TiXingWanJu(h1 * gc, a, hte * gc, c, 0), Ms = TiXingWanJu(s1 * gs, a, ste * gs, c, 0);
    float Fw = (h1 + hte) / 2 * DL * gc, Fs = (s1 + ste) / 2 * DL * gs;
    if (a > 0.00001f) {
      Mw += TiXingWanJu(h2 * gc, 0, h1 * gc, a, 0), Ms += TiXingWanJu(s2 * gs, 0, s1 * gs, a, 0);
      Fw += (h1 + h2) / 2 * a * gc, Fs += (s1 + s2) / 2 * a * gs;
    }
    Q = F - sw * Fw * g1 - so * Fs * g2;
    return Mp - sw * Mw * g1 - so * Ms * g2;
  };
  const int k = m_nCurGK;
  bool ok = true;
  // One section design for the slab's sections.
  DTQ_PJ pj;
  SetUpSection(pj, m_pFile, *m);
  for (int part = 0; part < (haunch ? 2 : 1); ++part) {
    const float c = part == 0 ? DL : DL + YB1, h = part == 0 ? h1 : h2;
    Line(m_pFile, part == 0 ? "    [趾板根部]\n" : "    [加腋根部]\n");
    Line(m_pFile, "      截面高度:       H'  = %.3f(m)\n", h);
    float Q, Qk;
    const float Md = kf * section(pd, c, fG, fS, Q), Mk = section(pk, c, 1, 1, Qk), Qd = kf * std::fabs(Q);
    const int r = 4 * part;  // the root's rows, then the haunch root's
    float(*t)[kMaxGK] = m_QiangZhiTab;
    t[r][k] = Md, t[r + 2][k] = Qd;
    ok = DesignSlab(pj, m_pFile, *m, m_nConcrete, m_nBarMain, m_nBarShear, h, Md, Qd, Mk, std::atan(m->m_fJiDiPoLv),
                    t[r + 1][k], t[8 + part][k], t[r + 3][k], m_nQiangZhiJian[part], true) &&
         ok;
  }
  m_nQiangZhi = ok;
  return m_nQiangZhi;
}

int CDTQ_JiSuan_XuanBi::QiangZhong_YanSuan(CDTQ_XuanBi* m) {
  Line(m_pFile, "(五) 墙踵板强度计算\n");
  const float DL1 = m->m_fDL1;
  if (DL1 <= 0.00001f) {
    CheckLine(m_pFile, false, "    墙踵板长度过小，程序不进行墙踵板强度计算!\n");
    return 1;
  }
  // The slab takes the case's forces afresh, whatever the checks before it left.
  LiXi_JiSuan(m, nullptr);
  float Md0, Nd, Mk0, Nk;
  Cal_WM_All(m, Md0, Nd, 0);
  Cal_WM_All(m, Mk0, Nk, 1);
  if (!(Nd > 0) || !(Nk > 0)) return 0;
  const bool haunch = BackHaunch(*m);
  const float YB2 = haunch ? m->m_fYB2 : 0;
  const SlabHeights hs = SlabSections(*m);
  const float hhe = hs.hhe, hr = hs.hr, hy = hs.hy;
  const float gc = m->m_fGama_HNT, B = m_fQiangDi_B;
  const float fG = m_fFX_QiangZhong, fS = m->m_nBiaoZhun == BZ_GONGLU ? m_fFX_TianTu : fG;
  const float kf = m_fZuHeXiShu * m->m_fZhongYaoXing;
  const float sw = static_cast<float>(m_bZH_QiangZhong), so = static_cast<float>(m_bZH_TianTu);
  const float ea = static_cast<float>(m_bZH_TuYaLi);
  float Bk = B, Bd = B, st, sh, sr, sy;
  Line(m_pFile, "标准值: \n");
  if (!Cal_JiDiYingLi_QiangZhong(m, Mk0, Nk, Bk, st, sh, sr, sy, m_pFile)) return 0;
  Line(m_pFile, "设计值: \n");
  if (!Cal_JiDiYingLi_QiangZhong(m, Md0, Nd, Bd, st, sh, sr, sy, m_pFile)) return 0;
  m_nQiangZhongJian[0] = m_nQiangZhongJian[1] = 1;
  const BasePressure pd = MakePressure(Nd, Md0, B), pk = MakePressure(Nk, Mk0, B);
  // The section at distance c from the heel end (DL1: the slab's root, DL1 + YB2: the stem's back).
  auto section = [&](const BasePressure& p, float c, float g1, float g2, float gE, float& Q) {
    float F, Mp;
    PressureOnSlab(*this, p, B - c, B, B - c, F, Mp);
    const float a = c - DL1, xs = m_fQiangDi_X1 - c;  // haunch length before the section; the section's x
    float Mw = TiXingWanJu(hr * gc, a, hhe * gc, c, 0), Fw = (hhe + hr) / 2 * DL1 * gc;
    if (a > 0.00001f) Mw += TiXingWanJu(hy * gc, 0, hr * gc, a, 0), Fw += (hr + hy) / 2 * a * gc;
    // Over the slab beyond the haunch only the soil on it; at the stem's back all the soil over the heel.
    const float Ws = a > 0.00001f ? m_fWSoil : m_fWSoilHeel, Xs = a > 0.00001f ? m_fXSoil : m_fXSoilHeel;
    // The thrust's vertical part spread over the heel from the stem's back.
    const float L = DL1 + YB2, Ev = TuYaLi_HeLi(2, 0, L, YB2 - a, L, m), Mv = TuYaLi_WanJu(2, 0, L, YB2 - a, L, YB2 - a, m);
    Q = F - sw * Fw * g1 - so * Ws * g2 - ea * Ev * gE;
    return Mp - sw * Mw * g1 - so * (Xs - xs) * Ws * g2 - ea * Mv * gE;
  };
  const int k = m_nCurGK;
  bool ok = true;
  // One section design for the slab's sections.
  DTQ_PJ pj;
  SetUpSection(pj, m_pFile, *m);
  for (int part = 0; part < (haunch ? 2 : 1); ++part) {
    const float c = part == 0 ? DL1 : DL1 + YB2, h = part == 0 ? hr : hy;
    Line(m_pFile, part == 0 ? "    [踵板根部]\n" : "    [加腋根部]\n");
    Line(m_pFile, "      截面高度:       H'  = %.3f(m)\n", h);
    float Q, Qk;
    // The heel is pressed down by its load: tension on top.
    const float Md = -kf * section(pd, c, fG, fS, m_fFX_TuYaLi, Q), Mk = -section(pk, c, 1, 1, 1, Qk);
    const float Qd = kf * std::fabs(Q);
    const int r = 4 * part;
    float(*t)[kMaxGK] = m_QiangZhongTab;
    t[r][k] = Md, t[r + 2][k] = Qd;
    ok = DesignSlab(pj, m_pFile, *m, m_nConcrete, m_nBarMain, m_nBarShear, h, Md, Qd, Mk, std::atan((hr - hhe) / DL1),
                    t[r + 1][k], t[8 + part][k], t[r + 3][k], m_nQiangZhongJian[part], true) &&
         ok;
  }
  m_nQiangZhong = ok;
  return m_nQiangZhong;
}

int CDTQ_JiSuan_XuanBi::Draw_TuYaLi_Tu(CDTQ_XuanBi* m, int k, char* title) {
  if (!m_pSGT || !m) return 0;
  CBase_SGT& c = *m_pSGT;
  const float y0 = -8000.0f * k;
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  // The thrust acts on the imaginary back through the heel end, -y5 high.
  DrawThrustFigures(*this, c, m, -y[5], -1, y0, true);
  const char* t = title ? title : "";
  if (m_nTuYaLiFangFa != 0) std::snprintf(m_szLine, sizeof m_szLine, "%s", t);
  else std::snprintf(m_szLine, sizeof m_szLine, m_bDiErPoLieMian ? "%s(出现第二破裂面)" : "%s(只有第一破裂面)", t);
  DrawRowTitle(c, y0, m_szLine);
  return 1;
}

int CDTQ_JiSuan_XuanBi::YanSuan(int c, int stop) {
  m_bOK_HuaYi = m_bOK_HuaYi_DiJiTu = m_bOK_QingFu = m_bOK_DiJi = m_bOK_JieMian = m_nQiangZhi = m_nQiangZhong = 1;
  auto B = std::make_unique<CDTQ_XuanBi>(*m_pXuanBi);
  if (!Cal_TuYaLi(c, -1, B.get())) {
    m_bCaseFailed = 1;
    return 0;
  }
  const int k = m_nCurGK;
  // The case's thrust is drawn as it is found, before the forces on the wall are analysed.
  WriteCaseFrame(*this, B.get(), "%s_XB_TYL%d.DXF", k + 1, m_strGK[k].GetString(), [&](CBase_SGT& c) {
    CBase_SGT* held = m_pSGT;
    m_pSGT = &c;
    char title[] = "全墙的土压力";
    Draw_TuYaLi_Tu(B.get(), 0, title);
    m_pSGT = held;
  }, true);
  LiXi_JiSuan(B.get(), m_pFile);
  // Each check takes the wall afresh with the case's surcharge loads as the case prepared them
  // (loads removed, vehicles turned into soil columns), whatever an earlier check did to its copy.
  std::unique_ptr<CDTQ_XuanBi> A;
  auto fresh = [&] {
    A = std::make_unique<CDTQ_XuanBi>(*m_pXuanBi);
    for (int i = 0; i < CDTQ_Base::kMaxPoXian; ++i) {
      A->m_PoXian[i].m_nTuZhuNum = B->m_PoXian[i].m_nTuZhuNum;
      std::copy(std::begin(B->m_PoXian[i].m_TuZhu), std::end(B->m_PoXian[i].m_TuZhu), A->m_PoXian[i].m_TuZhu);
    }
    return A.get();
  };
  m_bOK_HuaYi = HuaYi_YanSuan(fresh());
  // A key design run asks the sliding check alone; the case ends there, its key (or the design's
  // failure) in its record.
  if (m_bTuSunSheJi || (m_pXuanBi->m_bTuSun && m_pXuanBi->m_nTuSunSheJi == 1)) return 0;
  if (stop && !m_bOK_HuaYi) return 0;
  m_bOK_QingFu = QingFu_YanSuan(fresh());
  if (stop && !m_bOK_QingFu) return 0;
  m_bOK_DiJi = DiJi_YanSuan(fresh());
  if (stop && !m_bOK_DiJi) return 0;
  m_nQiangZhi = QiangZhi_YanSuan(fresh());
  if (stop && !m_nQiangZhi) return 0;
  m_nQiangZhong = QiangZhong_YanSuan(fresh());
  if (stop && !m_nQiangZhong) return 0;
  Line(m_pFile, "(六) 立墙截面强度验算\n");
  float depth[kMaxSec];
  const int sections = std::clamp(fresh()->GetSection(depth), 0, static_cast<int>(kMaxSec));
  for (int i = 0; i < sections; ++i) {
    Line(m_pFile, "  [距离墙顶 %.3f(m)处]\n", depth[i]);
    m_bOK_JieMian = JieMian_YanSuan(fresh(), depth[i], i) && m_bOK_JieMian;
  }
  if (stop && !m_bOK_JieMian) return 0;
  if (!stop && m_pXuanBi->m_bZTWD) {
    // The slip circle goes below the case's earth-pressure drawing; a stable circle does not make a
    // failed stem pass. Its slices bear the loads the case leaves on the fill.
    CDTQ_XuanBi* S = fresh();
    if (k + 1 < CJsBaseData::kMaxResults && Murus_IsPlainStem(S->m_strBaseName))
      S->m_strResultDxf[k + 1] =
          (std::string(S->m_strBaseName.GetString()) + "_XB_TYL" + std::to_string(k + 1) + ".DXF").c_str();
    // The circle's own drawing is named by the combination's identifier, as the item lists it.
    m_bOK_JieMian = Murus_ZTWD_YanSuan(*this, S, m_pFile, k, 7, "_XB", c) && m_bOK_JieMian;
  }
  return 1;
}

int CDTQ_JiSuan_XuanBi::JiSuan_OneZuhe(int c, int) {
  auto m = std::make_unique<CDTQ_XuanBi>(*m_pXuanBi);
  Set_FenXiangXiShu(m.get(), c);
  int s = 0, k2 = 1, k3 = 1;
  Get_JiSuanTiaoJian(m.get(), c, s, k2, k3);
  Set_RongXuXiShu(m.get(), s, k2, k3);
  m_pXuanBi->m_nZuHeNum = m->m_nZuHeNum;
  for (int i = 0; i < std::clamp(m->m_nZuHeNum, 0, static_cast<int>(CDTQ_Base::kMaxZuHe)); ++i)
    m_pXuanBi->m_ZuHe[i] = m->m_ZuHe[i];
  m_bDiZhen = s;
  m_bCaseFailed = 0;
  YanSuan(c, 0);
  // A case ends whatever its checks found; only a thrust that cannot be found stops the run.
  return m_bCaseFailed ? 0 : 1;
}


namespace {
// The first case with the largest value among n (equal values keep the earlier case).
int Largest(int n, auto value) {
  int w = 0;
  float best = -100000;
  for (int i = 0; i < n; ++i)
    if (value(i) > best) best = value(i), w = i;
  return w;
}

// The first case with the least value among n, from the start value given (equal values keep the
// earlier case; none below the start keeps case 0).
int Least(int n, float start, auto value) {
  int w = 0;
  float best = start;
  for (int i = 0; i < n; ++i)
    if (value(i) < best) best = value(i), w = i;
  return w;
}

// The combinations the summary speaks of are the ones the run left in the model's records: their
// count, their names and the factors each was required to reach.
int Combinations(const CDTQ_Base& m) { return std::clamp(m.m_nZuHeNum, 0, static_cast<int>(CDTQ_JiSuan::kMaxGK)); }
const char* CombinationName(const CDTQ_Base& m, int i) { return m.m_ZuHe[i].m_strZuHeMing.GetString(); }

// A governing area goes to the face its moment puts in tension.
void PutArea(float As, float M, bool topFirst, float& a, float& b) {
  const bool first = topFirst ? M < 0 : M >= 0;
  a = first ? As : 0, b = first ? 0 : As;
}

constexpr const char* kSlabHeightLine = "      截面高度:       H'  = %.3f(m)\n";

// One section's tables by case: design moment, bars, design shear, stirrups, crack width.
struct SectionTables {
  std::function<float(int)> M, As, Q, Av, W;
};

// Slot 0 toe root, 1 heel root, 2 face-haunch root, 3 back-haunch root.
SectionTables SlabTables(const CDTQ_JiSuan_XuanBi& j, int slot) {
  const float(*t)[CDTQ_JiSuan_XuanBi::kMaxGK] = slot % 2 ? j.m_QiangZhongTab : j.m_QiangZhiTab;
  const int r = slot < 2 ? 0 : 4, v = slot < 2 ? 8 : 9;
  return {[t, r](int i) { return t[r][i]; }, [t, r](int i) { return t[r + 1][i]; },
          [t, r](int i) { return t[r + 2][i]; }, [t, v](int i) { return t[v][i]; },
          [t, r](int i) { return t[r + 3][i]; }};
}

SectionTables StemTables(const CDTQ_JiSuan_XuanBi& j, int s) {
  const auto& t = j.m_JieMianTab;
  return {[&t, s](int i) { return t[0][i][s]; }, [&t, s](int i) { return t[1][i][s]; },
          [&t, s](int i) { return t[2][i][s]; }, [&t, s](int i) { return t[4][i][s]; },
          [&t, s](int i) { return t[3][i][s]; }};
}

// The worst case of one section's bars, stirrups and crack width into the book, and the section
// into the record (width, height, area A, area B): the governing area goes on the face its moment
// puts in tension (topFirst: a positive moment pulls the top face, area B).
void WorstSection(CDTQ_JiSuan_XuanBi& j, FILE* fp, float H, const char* heightLine, const SectionTables& t, bool slab,
                  bool topFirst, float* rec) {
  const CDTQ_XuanBi& m = *j.m_pXuanBi;
  const int n = Combinations(m);
  const int ka = Largest(n, t.As), kv = Largest(n, t.Av), kw = Largest(n, t.W);
  Line(fp, heightLine, H);
  Line(fp, "      抗弯配筋面积最大值结果：组合%d(%s)\n", ka + 1, CombinationName(m, ka));
  Line(fp, "      截面弯矩:       M  = %.3f(kN-m)\n", t.M(ka));
  Line(fp, "      配筋面积:       As = %.0f(mm2)\n", t.As(ka));
  Line(fp, "      抗剪配筋面积最大值结果：组合%d(%s)\n", kv + 1, CombinationName(m, kv));
  Line(fp, "      截面剪力:       Q  = %.3f(kN)\n", t.Q(kv));
  Line(fp, "      配筋面积:       Av = %.3f(mm2/m)\n", t.Av(kv));
  if (m.m_bLieFeng) {
    Line(fp, "      裂缝已控制在允许宽度%.3f以内,以上配\n    筋面积为满足控制裂缝控制条件后的面积。\n", m.m_fLieFengXianZhi);
  } else {
    // A slab's block ends with a blank line, a stem section's does not.
    Line(fp, "      裂缝计算最不利结果：组合%d(%s)\n", kw + 1, CombinationName(m, kw));
    Line(fp, slab ? "      裂缝宽度: w = %.3f(mm)\n\n" : "      裂缝宽度: w = %.3f(mm)\n", t.W(kw));
  }
  rec[0] = 1.0f, rec[1] = H;
  PutArea(t.As(ka), t.M(ka), topFirst, rec[2], rec[3]);
}
}  // namespace

int CDTQ_JiSuan_XuanBi::Out_Result_Worst_HuaYi(FILE* fp) {
  CDTQ_XuanBi* m = m_pXuanBi;
  if (!m) return 1;
  const int n = Combinations(*m);
  auto req = [&](int i) { return m->m_ZuHe[i].m_fXiShuA; };
  const int e = Least(n, 1.0e8f, [&](int i) { return m_fHuaYi_ZuHe[2][i] - req(i); });
  const int b = Least(n, 100000, [&](int i) { return m_fHuaYiEq_Zh[i]; });
  const int c = Least(n, 1.0e8f, [&](int i) { return m_fHuaYi_DiJiTu_ZuHe[2][i] - req(i); });
  Line(fp, "(一) 滑移验算\n");
  Line(fp, "\n    安全系数最不利为：组合%d(%s)\n", e + 1, CombinationName(*m, e));
  Line(fp, "    抗滑力 = %.3f(kN),滑移力 = %.3f(kN)。", m_fHuaYi_ZuHe[1][e], m_fHuaYi_ZuHe[0][e]);
  // The factor shown is the requirement plus the least margin, the figure the choice was made on.
  // A wall pushed toward its fill has no sliding factor to show.
  auto sliding = [&](float margin, float req, float T, const char* pass, const char* fail) {
    const float K = req + margin;
    if (!(K > req)) CheckLine(fp, false, fail, K, req);
    else if (T >= 0) CheckLine(fp, true, pass, K, req);
    else CheckLine(fp, false, "    滑移力为负值，不计算抗滑移稳定安全系数！\n");
  };
  sliding(m_fHuaYi_ZuHe[2][e] - req(e), req(e), m_fHuaYi_ZuHe[0][e], "    滑移验算满足: Kc =  %.3f > %.3f\n",
          "    滑移验算不满足: Kc = %.3f <= %.3f\n");
  if (IsOut_WDFangCheng(m)) {
    const float E = m_fHuaYiEq_Zh[b];
    Line(fp, "    滑动稳定方程验算最不利为：组合%d(%s)", b + 1, CombinationName(*m, b));
    CheckLine(fp, E > 0.00001f,
              E > 0.00001f ? "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0\n" : "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0\n", E);
  }
  if (!m->m_bTuSun && std::fabs(m->m_fJiDiPoLv) > 0.00001f) {
    Line(fp, "\n    安全系数最不利为：组合%d(%s)\n", c + 1, CombinationName(*m, c));
    Line(fp, "    抗滑力 = %.3f(kN),滑移力 = %.3f(kN)。\n", m_fHuaYi_DiJiTu_ZuHe[1][c], m_fHuaYi_DiJiTu_ZuHe[0][c]);
    sliding(m_fHuaYi_DiJiTu_ZuHe[2][c] - req(c), req(c), m_fHuaYi_DiJiTu_ZuHe[0][c], "    地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f\n",
            "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f\n");
  }
  return 1;
}

int CDTQ_JiSuan_XuanBi::Out_Result_Worst_QingFu(FILE* fp) {
  CDTQ_XuanBi* m = m_pXuanBi;
  if (!m) return 1;
  const int n = Combinations(*m);
  auto req = [&](int i) { return m->m_ZuHe[i].m_fXiShuB; };
  const int b = Least(n, 100000, [&](int i) { return m_fQingFu_ZuHe[2][i] - req(i); });
  const int c = Least(n, 100000, [&](int i) { return m_fQingFuEq_Zh[i]; });
  Line(fp, "(二) 倾覆验算\n");
  Line(fp, "\n    安全系数最不利为：组合%d(%s)\n", b + 1, CombinationName(*m, b));
  Line(fp, "    抗倾覆力矩 = %.3f(kN-M),倾覆力矩 = %.3f(kN-m)。", m_fQingFu_ZuHe[1][b], m_fQingFu_ZuHe[0][b]);
  const float K0 = req(b) + (m_fQingFu_ZuHe[2][b] - req(b));
  const bool q = K0 > req(b);
  CheckLine(fp, q, q ? "    倾覆验算满足: K0 = %.3f > %.3f\n" : "    倾覆验算不满足: K0 = %.3f <= %.3f\n", K0, req(b));
  if (IsOut_WDFangCheng(m)) {
    const float E = m_fQingFuEq_Zh[c];
    Line(fp, "    倾覆稳定方程验算最不利为：组合%d(%s)", c + 1, CombinationName(*m, c));
    CheckLine(fp, E > 0.00001f,
              E > 0.00001f ? "    倾覆稳定方程满足: 方程值 = %.3f(kN-m) > 0.0\n" : "    倾覆稳定方程不满足: 方程值 = %.3f(kN-m) <= 0.0\n",
              E);
  }
  return 1;
}

int CDTQ_JiSuan_XuanBi::Out_Result_Worst_DiJi(FILE* fp) { return Out_Result_Worst_DiJi_A(m_pXuanBi, fp, 0); }

int CDTQ_JiSuan_XuanBi::Out_Result_Worst_QiangZhi(FILE* fp) {
  CDTQ_XuanBi* m = m_pXuanBi;
  if (!m) return 1;
  Line(fp, "(四) 墙趾板强度计算\n");
  if (m->m_fDL <= 0.00001f) {
    CheckLine(fp, false, "    墙趾板悬挑长度过小，程序不进行墙趾板强度计算!\n");
    return 1;
  }
  const SlabHeights h = SlabSections(*m);
  CDTQ_PJRes_XuanBi& r = m_PJRes;
  r.m_bZhiYe = FaceHaunch(*m);
  Line(fp, "    [趾板根部]\n");
  WorstSection(*this, fp, h.h1, kSlabHeightLine, SlabTables(*this, 0), true, false, r.m_fZhi);
  if (r.m_bZhiYe) {
    Line(fp, "    [加腋根部]\n");
    WorstSection(*this, fp, h.h2, kSlabHeightLine, SlabTables(*this, 2), true, false, r.m_fZhiYe);
  }
  return 1;
}

int CDTQ_JiSuan_XuanBi::Out_Result_Worst_QiangZhong(FILE* fp) {
  CDTQ_XuanBi* m = m_pXuanBi;
  if (!m) return 1;
  Line(fp, "(五) 墙踵板强度计算\n");
  if (m->m_fDL1 <= 0.00001f) {
    CheckLine(fp, false, "    墙踵板长度过小，程序不进行墙踵板强度计算!\n");
    return 1;
  }
  const SlabHeights h = SlabSections(*m);
  CDTQ_PJRes_XuanBi& r = m_PJRes;
  r.m_bZhongYe = BackHaunch(*m);
  // The heel's moments are positive with tension on its top face.
  Line(fp, "    [踵板根部]\n");
  WorstSection(*this, fp, h.hr, kSlabHeightLine, SlabTables(*this, 1), true, true, r.m_fZhong);
  if (r.m_bZhongYe) {
    Line(fp, "    [加腋根部]\n");
    WorstSection(*this, fp, h.hy, kSlabHeightLine, SlabTables(*this, 3), true, true, r.m_fZhongYe);
  }
  return 1;
}

int CDTQ_JiSuan_XuanBi::Out_Result_Worst_JieMian(FILE* fp) {
  CDTQ_XuanBi* m = m_pXuanBi;
  if (!m) return 1;
  float depth[kMaxSec] = {};
  const int n = std::clamp(m->GetSection(depth), 0, std::min(static_cast<int>(kMaxSec),
                                                             static_cast<int>(CDTQ_PJRes_Base::kMaxSections)));
  CDTQ_PJRes_XuanBi& r = m_PJRes;
  r.m_nLiQiangNum = n;
  Line(fp, "(六) 立墙截面强度验算\n");
  for (int s = 0; s < n; ++s) {
    Line(fp, "  [距离墙顶 %.3f(m)处]\n", depth[s]);
    float xb, xf;
    const float hs = m->Get_B(depth[s], xb, xf);
    float f[4];
    WorstSection(*this, fp, hs, "      截面高度  H' = %.3f(m)\n", StemTables(*this, s), false, false, f);
    r.m_fLiQiang_B[s] = f[0], r.m_fLiQiang_H[s] = f[1], r.m_fLiQiang_As1[s] = f[2], r.m_fLiQiang_As2[s] = f[3];
  }
  return 1;
}

int CDTQ_JiSuan_XuanBi::Out_Result_Worst(FILE* fp) {
  if (!fp || !m_pXuanBi) return 0;
  CDTQ_XuanBi* m = m_pXuanBi;
  const CString eq('=', 49);
  Line(fp, "\n%s\n    各组合最不利结果\n%s\n\n", eq.GetString(), eq.GetString());
  Out_Result_Worst_HuaYi(fp);
  Out_Result_Worst_QingFu(fp);
  Out_Result_Worst_DiJi(fp);
  Out_Result_Worst_QiangZhi(fp);
  Out_Result_Worst_QiangZhong(fp);
  Out_Result_Worst_JieMian(fp);
  if (m->m_bZTWD) Murus_Out_Worst_ZTWD(*this, fp, m, 7);

  CDTQ_PJRes_XuanBi& r = m_PJRes;
  r.m_nPJ_BiaoZhun = m->m_nBiaoZhun, r.m_nPJ_ZongJin = m->m_nZongJin, r.m_nPJ_GuJin = m->m_nKangJian;
  const std::string grade = G_HunNingTu_JiBie[std::clamp(m->m_nHNTDengJi, 0, 13)];
  r.m_nPJ_HNT = std::atoi(grade.substr(grade.size() - 2).c_str());
  r.m_fPJ_As = m->m_fAs, r.m_fPJ_FenDuan = m->m_fFenDuanChang;
  // The record goes whole under a temporary name first, so a failed write leaves the old one.
  const std::string stem = m->m_strBaseName.GetString();
  if (stem.empty() || stem.find_first_of("/\\:") != std::string::npos || stem.find("..") != std::string::npos) return 1;
  const std::string path = std::string(G_strWorkPath.GetString()) + stem + ".RES", tmp = path + ".tmp";
  if (FILE* out = std::fopen(tmp.c_str(), "wt")) {
    const int ok = r.Save_Data(out);
    if (std::fclose(out) == 0 && ok) std::rename(tmp.c_str(), path.c_str());
    else std::remove(tmp.c_str());
  }
  return 1;
}

int CDTQ_JiSuan_XuanBi::JiSuan(CDTQ_XuanBi* p) {
  m_pXuanBi = p;
  // The run works on its own copy; the caller's model is never changed.
  auto own = std::make_unique<CDTQ_XuanBi>(*p);
  own->m_nJiSuanMuBiao = 0, own->m_nJiChuLeiXing = 0;
  // The thrust starts from the whole wall on its own back, also for a run its input stops.
  m_pFile = nullptr, m_pSGT = nullptr;
  m_fH1 = own->m_fH, m_fDx0 = 0, m_fAlfa = std::atan(own->m_fBeiPo), m_fDelta = own->m_fQiangBei_Delta * kPi / 180;
  if (!Check_ShuRu(*own)) return 0;  // the message names what to change; nothing is written
  G_guifan = own->m_nBiaoZhun == BZ_GONGLU ? 2004 : 2010;
  m_pXuanBi = own.get();
  Set_RongXuYingLi(own.get());
  m_nGK = Get_GongKuang(own.get(), m_nCode, m_strGK);
  // The run's copy goes with this call: a refused run leaves the calculation on the caller's wall.
  if (!Check_GongKuangShu(m_nGK)) return m_pXuanBi = p, 0;
  m_nGK = std::min(m_nGK, static_cast<int>(kMaxGK));
  CString book;
  const std::string stem = own->m_strBaseName.GetString();
  // Only a plain stem names a file: nothing from the item file may reach outside the work folder.
  if (!stem.empty() && stem.find_first_of("/\\:") == std::string::npos &&
      stem.find("..") == std::string::npos)
    book = own->m_strBaseName + "_XB.TXT";
  // A key design alone has a book of its own, in the work folder as the others are; its fixed name
  // takes nothing from the item, so an unnamed item has it too.
  if (m_bTuSunSheJi) book = "TuSunDesign.dat";
  // A run that does not end leaves the results of the last one that did.
  CWallKeptFiles kept;
  kept.KeepDrawings(*own, "_XB", m_nGK, m_nCode);
  kept.Keep(own->m_strResultRtf[0]);
  if (!book.IsEmpty()) kept.Keep(book);
  if (Murus_IsPlainStem(own->m_strBaseName)) kept.Keep(own->m_strBaseName + ".RES");
  if (!book.IsEmpty()) m_pFile = OpenBook(book);
  static const char* kHead[4] = {"通用", "铁路", "公路", "水利"};
  if (own->m_nBiaoZhun >= 0 && own->m_nBiaoZhun < 4)
    Line(m_pFile, "悬臂式挡土墙验算[执行标准：%s]\n", kHead[own->m_nBiaoZhun]);
  Line(m_pFile, "计算项目： %s\n", own->m_strTitle.GetString());
  own->Out_Date(m_pFile);
  Line(m_pFile, "%s\n原始条件:\n", CString('-', 72).GetString());
  Out_YuanShiTiaoJian(m_pFile, *own, true);
  Out_FenXiangXiShu(m_pFile, *own, true);
  auto failed = [&] {
    if (m_pFile) std::fclose(m_pFile), m_pFile = nullptr;
    m_pXuanBi = p;
    return 0;
  };
  for (int i = 0; i < m_nGK; ++i) {
    Line(m_pFile, "%s\n", CString('=', 69).GetString());
    Line(m_pFile, "第 %d 种情况:  %s\n", i + 1, m_strGK[i].GetString());
    Out_ZuHeTiaoJian(m_pFile, *own, i);
    m_nCurGK = i;
    if (!JiSuan_OneZuhe(m_nCode[i], 0)) return failed();
  }
  // A key design run has no other results to sum up.
  if (!KeyOnly(*own)) Out_Result_Worst(m_pFile);
  if (!CloseBook(m_pFile, *own, book)) return failed();
  kept.Done();
  // What the run settles on the wall is the caller's: no automatic design and no foundation for
  // this wall, and the combinations with their names and factors.
  p->m_nJiSuanMuBiao = 0, p->m_nJiChuLeiXing = 0;
  p->m_nZuHeNum = own->m_nZuHeNum;
  for (int i = 0; i < CDTQ_Base::kMaxZuHe; ++i) p->m_ZuHe[i] = own->m_ZuHe[i];
  m_pXuanBi = p;
  return 1;
}
