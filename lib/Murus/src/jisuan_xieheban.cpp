// Relief-shelf wall, combination by combination: the fill on the shelf, the
// relieved pressure below it, sliding, overturning and the base.
#include "murus/jisuan_xieheban.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_qiangti.h"
#include "murus/tuyali.h"
#include "murus/wall_jichu.h"
#include "murus/wall_output.h"
#include "shelf_design.h"
#include "wall_calc.h"
#include "murus/wall_soil.h"
#include "murus/walls.h"

namespace {
constexpr float kPi = 3.1415927f;

struct FenBu {
  std::vector<float> z, a, b;
  void Add(float d, float pa, float pb) { z.push_back(d), a.push_back(pa), b.push_back(pb); }
  bool Empty() const { return z.empty(); }
  float LastZ() const { return z.back(); }
};

// The calculation's own table, built point by point: what it cannot hold is left off.
struct Table {
  int& n;
  float (&t)[3][CDTQ_JiSuan_XieHeBan::kMaxFenBu];
  void Add(float d, float pa, float pb) {
    if (n >= 0 && n < CDTQ_JiSuan_XieHeBan::kMaxFenBu) t[0][n] = d, t[1][n] = pa, t[2][n] = pb, ++n;
  }
};

// Value of a diagram at depth d inside its segment (from the value below the upper point).
float ValueAt(int n, const float* z, const float* a, const float* b, float d) {
  for (int i = 0; i + 1 < n; ++i)
    if (d >= z[i] - 1e-5f && d <= z[i + 1] + 1e-5f) {
      const float t = z[i + 1] - z[i];
      return t < 1e-6f ? a[i + 1] : b[i] + (a[i + 1] - b[i]) * (d - z[i]) / t;
    }
  return 0;
}

// A layer's at-rest coefficient by its own rule, from its effective friction angle: the one the
// engine presses the full at-rest pressure with, so that the relieved zone joins it.
float AtRestK0(const CDTQ_TuCeng& t) {
  if (t.m_nK0 == 2) return t.m_fK0;
  return (t.m_nK0 == 1 ? 0.95f : 1.0f) - std::sin(t.m_fFaiYouXiao * kPi / 180);
}

// The engine's pressure at depth d, found from the heel upwards: at a key where the diagram jumps
// the value is the one just below it, and the deeper end of each interval takes a depth that lies
// a hair beyond it.
float ValueFromBelow(int n, const float* z, const float* a, const float* b, float d) {
  for (int i = n - 1; i > 0; --i)
    if (d >= z[i - 1] && d <= z[i] + 1e-5f) {
      const float t = z[i] - z[i - 1];
      return t < 1e-6f ? b[i - 1] : b[i - 1] + (a[i] - b[i - 1]) * (d - z[i - 1]) / t;
    }
  return 0;
}

// The part of a diagram between two depths, its ends interpolated, joined on: its first point is
// left out where the table already ends at that depth.
template <class Out>
void AppendRange(Out& out, int n, const float* z, const float* a, const float* b, float d1, float d2) {
  if (n < 2 || d2 <= d1) return;
  d1 = std::max(d1, z[0]), d2 = std::min(d2, z[n - 1]);
  const float v1 = ValueAt(n, z, a, b, d1);
  if (out.Empty() || std::fabs(out.LastZ() - d1) > 1e-5f) out.Add(d1, v1, v1);
  for (int i = 0; i < n; ++i)
    if (z[i] > d1 + 1e-5f && z[i] < d2 - 1e-5f) out.Add(z[i], a[i], b[i]);
  const float v2 = ValueAt(n, z, a, b, d2);
  out.Add(d2, v2, v2);
}

// The distribution into the calculation's own table, as much of it as the table holds.
void KeepFenBu(const FenBu& fb, int& n, float (&t)[3][CDTQ_JiSuan_XieHeBan::kMaxFenBu]) {
  n = std::min(static_cast<int>(fb.z.size()), CDTQ_JiSuan_XieHeBan::kMaxFenBu);
  for (int i = 0; i < n; ++i) t[0][i] = fb.z[i], t[1][i] = fb.a[i], t[2][i] = fb.b[i];
}

// The fill between the depths top and bottom, layer by layer (the last layer without end), each
// piece with the unit weight it presses with (buoyant below the back water), its buoyant unit
// weight and its friction angle in degrees.
struct Piece {
  float t, g, gf, fai;
};
std::vector<Piece> ZonePieces(const CDTQ_XieHeBan& m, float top, float bottom) {
  std::vector<Piece> p;
  const int n = std::clamp(m.m_nTuCengNum, 0, static_cast<int>(CDTQ_Base::kMaxTuCeng));
  if (!m.m_bFenCengTianTu) {
    // A single fill is one layer of the zone, an empty zone too: its record stands, pressing with
    // nothing.
    p.push_back({bottom - top, m.m_fTianTu_Gama, m.m_fTianTu_GamaF, m.m_fTianTu_Fai});
  } else {
    float z = 0;
    for (int i = 0; i < n && z < bottom; ++i) {
      const CDTQ_TuCeng& L = m.m_TuCeng[i];
      const float end = z + std::max(L.m_fHou, 0.0f) + (i == n - 1 ? 1000.0f : 0.0f);
      const float a = std::max(z, top), b = std::min(end, bottom);
      if (b - a > 1e-6f) p.push_back({b - a, L.m_fGama, L.m_fGamaF, L.m_fFai});
      z = end;
    }
  }
  const float wl = m.IsJinShui() ? -murus::ShuiWei_Nei(m) : 1e6f;  // depth of the back water
  if (wl >= bottom) return p;
  std::vector<Piece> out;
  float z = top;
  for (size_t i = 0; i < p.size(); ++i) {
    const float end = z + p[i].t;
    const Piece& q = p[i];
    if (end <= wl) out.push_back(q);
    else if (z >= wl) out.push_back({q.t, q.gf, q.gf, q.fai});
    else out.push_back({wl - z, q.g, q.gf, q.fai}), out.push_back({end - wl, q.gf, q.gf, q.fai});
    z = end;
  }
  return out;
}

// Slope of the shelf's underside over its horizontal length Lx: an underside without length falls
// vertically (or, not falling at all, lies level).
float UndersideSlope(float h2, float Lx) {
  if (Lx != 0) return std::atan(h2 / Lx);
  return h2 > 0 ? kPi / 2 : (h2 < 0 ? -kPi / 2 : 0.0f);
}

// Friction angle (degrees) of the fill at the depth d: the layer that holds it.
float FaiAt(const CDTQ_XieHeBan& m, float d) {
  if (!m.m_bFenCengTianTu) return m.m_fTianTu_Fai;
  const int n = std::clamp(m.m_nTuCengNum, 0, static_cast<int>(CDTQ_Base::kMaxTuCeng));
  float z = 0;
  for (int i = 0; i < n; ++i) {
    z += m.m_TuCeng[i].m_fHou + (i == n - 1 ? 1000.0f : 0.0f);
    if (z > d) return m.m_TuCeng[i].m_fFai;
  }
  return 1.0f;
}
}  // namespace

int CDTQ_JiSuan_XieHeBan::Get_TYL_Res(int n, const float* y, const float* above, const float* below, float y1,
                                      float y2, float& E, float& Z, float& q1) {
  CDTQ_JiSuan_HengZhong::Get_TYL_Res(n, y, above, below, y1, y2, E, Z, q1);
  // The table keeps the very points the resultant was integrated over, so that the diagram shows
  // the pressure each part was taken with: a start on a step takes the value below it.
  constexpr float eps = 0.00001f;
  if (n < 2 || std::fabs(y1 - y2) < eps || y1 - y[n - 1] > -eps || y2 - y[0] < -eps) return 1;
  if (y1 - y[0] < -eps) y1 = y[0];
  if (y2 - y[n - 1] > -eps) y2 = y[n - 1];
  if (y1 > y2) return 1;
  int i = 0;
  while (i + 2 < n && y[i + 1] - eps < y1) ++i;
  const auto at = [&](int k, float v) {
    const float d = y[k + 1] - y[k];
    return std::fabs(d) < 1e-9f ? below[k] : below[k] + (above[k + 1] - below[k]) * (v - y[k]) / d;
  };
  Table tb{m_nTYL_FenBu, m_fTYL_FenBu};
  const float qs = at(i, y1);
  tb.Add(y1, qs, qs);
  for (int k = i + 1; k < n; ++k) {
    if (y[k] < y2 - eps) {
      tb.Add(y[k], above[k], below[k]);
    } else {
      const float q = at(k - 1, y2);
      tb.Add(y2, q, q);
      break;
    }
  }
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Get_TYL_HeLi(int n, const float* y, const float* above, const float* below, float y1,
                                       float y2, float& E, float& Z, float& q1) {
  E = Z = q1 = 0;
  if (n <= 1) return 1;
  constexpr float eps = 0.00001f;
  int i = 0;
  while (i + 2 < n && y[i + 1] - eps < y1) ++i;
  const auto at = [&](int k, float v) {
    const float d = y[k + 1] - y[k];
    return std::fabs(d) < 1e-9f ? below[k] : below[k] + (above[k + 1] - below[k]) * (v - y[k]) / d;
  };
  q1 = at(i, y1);
  std::vector<float> ly{y1}, la{q1}, lb{q1};
  // The walk ends once the end lies within a hair of the last depth taken.
  for (int k = i + 1; k < n && y2 - eps > ly.back(); ++k) {
    if (y[k] > y2) {
      const float q = at(k - 1, y2);
      ly.push_back(y2), la.push_back(q), lb.push_back(q);
      break;
    }
    ly.push_back(y[k]), la.push_back(above[k]), lb.push_back(below[k]);
  }
  murus::calc::PolylineResultant(ly, la, lb, y1, E, Z);
  if (y1 > y2) E = 0;
  return 1;
}

float CDTQ_JiSuan_XieHeBan::Get_XieHeBan_fFai(CDTQ_XieHeBan* m) {
  return FaiAt(*m, m->m_fH_Shang + m->m_fBan_h1 + m->m_fBan_h2) * kPi / 180;
}

int CDTQ_JiSuan_XieHeBan::Get_XieHeBan_TuCeng(float top, float bottom, CDTQ_XieHeBan* m) {
  const std::vector<Piece> p = ZonePieces(*m, top, bottom);
  const int n = std::min(static_cast<int>(p.size()), kMaxTuCeng);
  for (int i = 0; i < n; ++i) {
    CDTQ_TuCeng& c = m_TuCeng[i];
    c = CDTQ_TuCeng();
    c.m_fHou = p[i].t, c.m_fGama = p[i].g, c.m_fGamaF = p[i].gf, c.m_fFai = p[i].fai;
  }
  return n;
}

int CDTQ_JiSuan_XieHeBan::Get_TYL_XieHeBan(float, float& qx, float& qy, int n, CDTQ_XieHeBan* m) {
  const float k2 = m->m_fBeiPo_Xia, a2 = std::atan(k2), delta = m->m_fQiangBei_Delta * kPi / 180;
  const float Lx = m->m_fXieHeBanChang + m->m_fBan_l1 - m->m_fBan_l2;
  // The soil below presses under the underside's own slope, a root without a length under it too.
  const float eps = std::fabs(m->m_fBan_h2) > 0.00001f ? UndersideSlope(m->m_fBan_h2, Lx) : 0;
  // Each piece of the zone's soil presses with its own coefficient under the weight above it.
  auto Kof = [&](float fi) {
    const float den = std::cos(delta + a2) * std::cos(a2 - eps);
    const float A = std::fabs(den) > 0.00001f ? std::sin(delta + fi) * std::sin(fi - eps) / den : 0;
    const float gg = A > 0.00001f ? 1 + std::sqrt(A) : A;
    const float d2 = gg * gg * std::cos(a2) * std::cos(a2) * std::cos(delta + a2);
    float K = std::fabs(d2) > 0.00001f ? std::pow(std::cos(fi - a2), 2.0f) / d2 : 0;
    if (m_bDiZhen && m->IsDiZhen())
      K *= 1 + 3 * m->m_DiZhen.m_fZhongYao * m->m_DiZhen.m_fCz * m->m_DiZhen.GetKh() * std::tan(fi);
    return K;
  };
  float E = 0, M = 0, W = 0, z = 0, pBot = 0;
  // The table takes every boundary of a zone that presses at all, a piece without pressure too.
  const float d0 = m->m_fH_Shang + m->m_fBan_h1 + m->m_fBan_h2;
  std::vector<std::pair<float, float>> bounds;
  n = std::clamp(n, 0, kMaxTuCeng);
  for (int i = 0; i < n; ++i) {
    const CDTQ_TuCeng& p = m_TuCeng[i];
    const float K = Kof(p.m_fFai * kPi / 180);
    const float pt = K * W, pb = K * (W + p.m_fGama * p.m_fHou), Ei = (pt + pb) / 2 * p.m_fHou;
    if (pt + pb > 1e-9f) M += (z + (2 * pb + pt) / (3 * (pb + pt)) * p.m_fHou) * Ei;
    bounds.emplace_back(d0 + z, pBot);
    E += Ei, W += p.m_fGama * p.m_fHou, z += p.m_fHou, pBot = pb;
  }
  bounds.emplace_back(d0 + z, pBot);
  Table tb{m_nTYL_FenBu, m_fTYL_FenBu};
  if (std::fabs(E) > 1e-6f)
    for (const auto& [d, v] : bounds) tb.Add(d, v, v);
  // Its depth below the zone's top stands in Zy until the caller sets the levers.
  const float c = std::cos(delta + a2), s = std::sin(delta + a2);
  m_TuYa_Xia[2] = {E, c * E, s * E, 0, std::fabs(E) > 1e-6f ? M / E : 0};
  qx = c * pBot, qy = s * pBot;
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Get_JiSuanCanShu(CDTQ_XieHeBan* m) {
  float x[40], y[40];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 40);
  if (n < 11) return 0;
  float xq, yq, xb, yb;
  m->GetQiangJiHeCanShu(m_fAq, xq, yq, m_fAb, xb, yb);
  m_fWq = m_fAq * m->m_fQiTi_Gama, m_fWb = m_fAb * m->m_fGama_XieHeBan;
  m_fQiangShen_A = m_fAq + m_fAb, m_fQiangShen_W = m_fWq + m_fWb;
  m_fQiangShen_X = m_fQiangShen_W > 1e-6f ? (m_fWq * xq + m_fWb * xb) / m_fQiangShen_W : xq;
  m_fQiangShen_Y = m_fQiangShen_W > 1e-6f ? (m_fWq * yq + m_fWb * yb) / m_fQiangShen_W : yq;
  m_fX2 = x[2], m_fY2 = y[2], m_fX3 = x[3], m_fY3 = y[3], m_fX8 = x[8], m_fY8 = y[8], m_fX10 = x[10], m_fY10 = y[10];
  m_fQiangDi_X2 = x[10], m_fQiangDi_Y2 = y[10], m_fQiangDi_B = x[8] - x[10];
  m_fX7 = x[9], m_fY7 = y[9], m_fB7 = x[9] - x[10];
  return 1;
}

void CDTQ_JiSuan_XieHeBan::FaceWaterOnBack(CDTQ_XieHeBan* m, const float* x, const float* y, ShuiLi& back,
                                           bool upperOnly) {
  const float hf = murus::ShuiWei_Wai(*m), b = m->m_fB_Ding, H1 = m->m_fH_Shang;
  if (!(m->m_bPoQiQiangBei && m->m_fPoQiShenDu > 0 && hf > 0)) return;
  // It wets the back over the shelf, down its end, under it and down the lower back, as deep as the
  // fill's start lies: the corners no deeper than the start, then the start. A start within the
  // end's thickness wets the shelf's top and the end above it.
  constexpr float kEps = 1e-5f;
  const float d = std::min(m->m_fPoQiShenDu, m->m_fH);
  float px[7] = {x[1]}, py[7] = {y[1]};
  int n = 1;
  if (upperOnly) {
    if (d >= H1 - kEps) px[n] = x[2], py[n] = y[2], ++n;
  } else {
    for (int i = 2; i <= 5 && -y[i] <= d + kEps; ++i) px[n] = x[i], py[n] = y[i], ++n;
  }
  if (!upperOnly || d < H1 - kEps) {
    const float sx = b + m->Get_X0Po(d), sy = -d;
    if (std::hypot(sx - px[n - 1], sy - py[n - 1]) > kEps) px[n] = sx, py[n] = sy, ++n;
  }
  ShuiLi w = {};
  Get_PxPyXpYp(n, px, py, hf, 1.0f, w[kPx], w[kPy], w[kXp], w[kYp]);
  Murus_ShuiLi_Add(back, w);
}

int CDTQ_JiSuan_XieHeBan::LiXi_JiSuan(CDTQ_XieHeBan* m, FILE* f) {
  if (!Get_JiSuanCanShu(m)) return 0;
  if (f) {
    fprintf_stored(f, "    墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", m_fQiangShen_A, m_fQiangShen_W);
    fprintf_stored(f, "    其中：墙体部分截面积 = %.3f(m2)  重量 = %.3f (kN)\n", m_fAq, m_fWq);
    fprintf_stored(f, "          卸荷板部分截面积 = %.3f(m2)  重量 = %.3f (kN)\n", m_fAb, m_fWb);
  }
  if (!m_bZH_QiangZhong) m_fQiangShen_W = 0;
  Set_JiChu(m, m->m_fJiDiPoLv, m_bZH_QiangZhong);
  Set_FuJiaLi(m);
  ShuiLi_Clear({m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing});
  if (m->IsJinShui()) {
    float x[40], y[40];
    const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 40);
    const float hf = murus::ShuiWei_Wai(*m), hb = murus::ShuiWei_Nei(*m);
    float fx[40], fy[40];
    int nf = 0;
    for (int i = 10; i < n; ++i) fx[nf] = x[i], fy[nf] = y[i], ++nf;
    fx[nf] = x[0], fy[nf] = y[0], ++nf;
    ShuiLi& fw = m_ShuiMian;
    Get_PxPyXpYp(nf, fx, fy, hf, 1.0f, fw[kPx], fw[kPy], fw[kXp], fw[kYp]);
    if (std::fabs(fw[kPx]) < 1e-5f && std::fabs(fw[kPy]) < 1e-5f) fw[kXp] = fw[kYp] = 0;
    Shui_Row(x, y, {1, 2, 3, 4, 5, 6, 7, 8}, hb, m_ShuiBei);
    const float b = m->m_fB_Ding;
    FaceWaterOnBack(m, x, y, m_ShuiBei);
    Murus_DongShui(*this, *m, m_ShuiMian, m_ShuiBei);
    // On a slab, steps or a pile cap the water lifts the whole block, round its outline from the
    // heel end to the toe end, not the wall's base that stands on it.
    float jx[kMurus_JiChu_MaxJiaoDian + 1], jy[kMurus_JiChu_MaxJiaoDian + 1];
    if (const int c = Murus_JiChu_JiaoDian(*m, m_fQiangDi_B, m->m_fJiDiPoLv, jx, jy); c >= 4) {
      for (int i = 0; i < c; ++i) jx[i] += x[10], jy[i] += y[10];
      jx[c] = jx[0], jy[c] = jy[0];
      ShuiLi& u = m_ShuiDi;
      Get_PxPyXpYp_JiChu(c, jx + 1, jy + 1, 2, hf, hb, m->m_fFuLiXiShu, u[kPx], u[kPy], u[kXp], u[kYp]);
      if (std::fabs(u[kPx]) < 1e-5f && std::fabs(u[kPy]) < 1e-5f) u[kXp] = u[kYp] = 0;
    } else {
      float bx[2] = {x[8], x[10]}, by[2] = {y[8], y[10]};
      Shui_Di(bx, by, hf, hb, m->m_fFuLiXiShu);
    }
    Murus_ShuiDing(*this, hf, b, b / 2, 0, 0, 0);
    Out_Shui(f, m);
  }
  // The fill between the upper back and the vertical through the shelf end, up to the ground.
  float cx, cy;
  const float Wt = FillOnShelf(m, -1e9f, m_bDiErPoLieMian, cx, cy);
  m_fW_Tu = std::max(Wt, 1e-5f), m_fX_Tu = cx, m_fY_Tu = cy;
  if (f)
    fprintf_stored(f, "     卸荷板上填料重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fW_Tu, m_fX_Tu,
                   m_fY_Tu);
  if (!m_bZH_TianTu) m_fW_Tu = 0;
  m_fW_Tu_Out = m_fW_Tu;
  m_fW_Tu2 = m_fZ_Tu2 = 0;
  m_fMt = m->m_fQiangDingWanJu;
  m_fDiZhen_Px = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (m_bDiZhen && m->IsDiZhen()) {
    // A slab, the steps or a pile cap shake with the wall they carry, each by its own unit weight.
    // The highway seismic rules measure the mass's height and its distribution over the wall height
    // alone; otherwise the block's depth (slab root, steps, cap) adds to both.
    const int kind = m->m_nJiChuLeiXing;
    Murus_JiChuTi jc = m_Jc;
    if (kind == 4) Murus_JiChu_Ti(*m, m_fQiangDi_B, m->m_fJiDiPoLv, jc);
    float gama = 0, depth = 0;
    if (kind == 1) gama = m->m_JcHNTDiBan.m_fGama, depth = m_Jc.dy;
    if (kind == 2) {
      gama = m->m_JcTaiJie.m_fGama;
      for (int i = 0; i < std::clamp(m->m_JcTaiJie.m_nJieShu, 0, CDTQJc_TaiJie::kMax); ++i)
        depth += m->m_JcTaiJie.m_fH[i];
    }
    if (kind == 4) gama = m->m_JcMaoZhuang.m_fGama, depth = m->m_JcMaoZhuang.m_fGao;
    const float W = m_fWq + m_fWb, Wj = jc.A * gama;
    const bool block = Wj > 0 && W + Wj > 1e-6f;
    const float Wb = block ? W + Wj : W;
    const float xb = block ? (W * m_fQiangShen_X + Wj * (m_fQiangDi_X2 + jc.xj)) / Wb : m_fQiangShen_X;
    const float yb = block ? (W * m_fQiangShen_Y + Wj * (m_fQiangDi_Y2 + jc.yj)) / Wb : m_fQiangShen_Y;
    const bool highway = m->m_nBiaoZhun == BZ_GONGLU && m->m_DiZhen.m_bGongLu2013;
    const float Ht = m->m_fH + (block && !highway ? depth : 0.0f);
    float xs, ys;
    Murus_DiZhenXiang t;
    m_fDiZhen_Px = Murus_DiZhenLi(m, Wb, xb, yb, m_fW_Tu, m_fX_Tu, m_fY_Tu, Ht, xs, ys, &t);
    if (m->m_nDiZhenKaiGuan)
      tell_error1(1,
                  "Gi = W+Wjc+Wtu = %.3f+%.3f+%.3f = %.3f, hi = %.3f, Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "
                  "%.3f×%.3f×%.3f×%.3f×%.3f×%.3f = %.3f",
                  W, block ? Wj : 0.0f, m_fW_Tu, t.G, t.hi, t.Ci, t.Cz, t.Kn, t.psi, t.G, m->m_fDiZhenTiaoZheng, m_fDiZhen_Px);
    m_fDiZhen_Xp = xs, m_fDiZhen_Yp = ys;
    if (f)
      fprintf_stored(f,
                     block ? "    全墙(包括基础)地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n"
                           : "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n",
                     m_fDiZhen_Px, -ys);
    if (!m_bZH_DiZhen) m_fDiZhen_Px = 0;
  }
  return 1;
}

int CDTQ_JiSuan_XieHeBan::GetAveParaTuCeng(CDTQ_Base* m) {
  if (!m->m_bFenCengTianTu) return 1;
  float x0[40], y0[40], D = 0;
  const int nc = std::clamp(m->GetQiangJiaoDian(x0, y0), 0, 40);
  for (int i = 0; i < nc; ++i) D = std::max(D, -y0[i]);
  const int nl = std::clamp(m->m_nTuCengNum, 1, static_cast<int>(CDTQ_Base::kMaxTuCeng));
  float top = 0, k0 = 0;
  for (int i = 0; i < nl; ++i) {
    const CDTQ_TuCeng& t = m->m_TuCeng[i];
    const float bot = i == nl - 1 ? top + 1000 : top + t.m_fHou, w = std::max(0.0f, std::min(bot, D) - top);
    k0 += w * AtRestK0(t);
    top = bot;
  }
  m_TuYaLi_LangKen.TransferDuoCengTutoDanCengTu(m, D);
  m->m_TuCeng[0].m_nK0 = 2, m->m_TuCeng[0].m_fK0 = k0 / std::max(D, 1e-6f);
  return 1;
}

int CDTQ_JiSuan_XieHeBan::GetKeyPt(CDTQ_XieHeBan* m, CArray<float, float>& keys) {
  float x[40], y[40];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 40);
  if (n < 11) return 0;
  const float fai = m->m_fTianTu_Fai * kPi / 180, Lx = x[4] - x[5];
  keys.Add(y[4]), keys.Add(y[5]), keys.Add(y[4] - Lx * std::tan(fai));
  keys.Add(y[4] - Lx * std::tan(kPi / 4 + fai / 2));
  keys.Add(y[8]);
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Cal_TYL_LangKen(CDTQ_XieHeBan* m) {
  m_bDiErPoLieMian = m_bShiXiao = 0;
  m_fR_XiaQiang = 0;  // no force polygon under Rankine
  const float H = m->m_fH, H1 = m->m_fH_Shang, t = m_fTYL_JiChuT;
  FILE* const f = m_pFile;
  auto c = std::make_unique<CDTQ_XieHeBan>(*m);
  GetAveParaTuCeng(c.get());
  CArray<float, float> keys;
  if (!GetKeyPt(c.get(), keys) || keys.GetSize() < 5) return 0;
  keys[4] -= t;
  float k[5];
  for (int i = 0; i < 5; ++i) k[i] = keys[i];
  // The engine sees a wall deep enough for the relieved zone, with a vertical lower back.
  c->m_fH = std::max(-k[3], -k[4]), c->m_fJiDiPoLv = 0, c->m_fBeiPo_Xia = 0;
  float x[40], y[40];
  c->GetQiangJiaoDian(x, y);
  const float x3 = x[3], hc = std::fabs(y[9]);
  m_TuYaLi_LangKen.Ini_Result();
  m_TuYaLi_LangKen.m_fH = hc, m_TuYaLi_LangKen.m_fJXQB_X = x3;
  {
    // The copy turns its surcharges into soil columns again once its fill is averaged, so that the
    // engine weighs a column by the unit weight it was converted with; the book and the report have
    // told the conversion on the combination's wall already, and the load is the same.
    FILE* const book = m_pFile;
    CRTF* const report = m_pRTF;
    m_pFile = nullptr, m_pRTF = nullptr;
    Reset_h0_bDiZheng(m_nTYL_ZuHe, c.get(), H1, x3 - m->m_fB_Ding, y[3], m->Get_H_Qiang(), 0);
    m_pFile = book, m_pRTF = report;
  }
  float Ea, Ex, Ey, Zy;
  if (!Cal_TuYaLi(c.get(), hc, 0, x3, Ea, Ex, Ey, Zy)) return 0;
  const float psi = Ea > 1e-6f ? std::acos(std::clamp(Ex / Ea, -1.0f, 1.0f)) : 0;
  const CMurusTuYaLi_LangKen& e = m_TuYaLi_LangKen;
  const int ne = std::clamp(e.m_nKeyNum, 0, CMurusTuYaLi_LangKen::kMaxKey);
  float Py[4], q[4];
  Js_TYL_XieHeDuan(c.get(), Py, q, keys);
  // The table from empty: the engine's pressure down to the shelf end, then the relieved rest.
  m_nTYL_FenBu = 0;
  {
    float E0, Z0, q0;
    Get_TYL_Res(ne, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, ne > 0 ? e.m_fKeyY[0] : 0, -k[0], E0, Z0, q0);
  }
  Get_TYL_XiaQiang(c.get(), Py, q, keys);
  FenBu fb;
  for (int i = 0; i < std::clamp(m_nTYL_FenBu, 0, kMaxFenBu); ++i)
    fb.Add(m_fTYL_FenBu[0][i], m_fTYL_FenBu[1][i], m_fTYL_FenBu[2][i]);
  const int n = static_cast<int>(fb.z.size());
  if (n < 2) {
    m_strError = "卸荷板式挡土墙：土压力分布无法形成，请检查输入数据。";
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float cps = std::cos(psi), sps = std::sin(psi), dlast = fb.z[n - 1];
  {
    // The whole relieved diagram first, its point of action above the diagram's bottom: the
    // resultant the pressure figure is labelled with.
    float E = 0, EZ = 0;
    for (int i = 0; i + 1 < n; ++i) {
      const float t = fb.z[i + 1] - fb.z[i], lo = dlast - fb.z[i + 1];
      E += (fb.b[i] + fb.a[i + 1]) / 2 * t;
      EZ += t * fb.b[i] * (lo + t / 2) + (fb.a[i + 1] - fb.b[i]) * t / 2 * (lo + t / 3);
    }
    const float Z = std::fabs(E) > 1e-6f ? EZ / E : 0;
    m_fEa1 = E, m_fZy1 = Z;
    if (f) {
      fprintf_stored(f, "    按假想墙背计算得到：\n");
      fprintf_stored(f, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", E, cps * E, sps * E, Z);
    }
  }
  // The stored table is already the relieved diagram: the parts are read off it as they lie,
  // neither clamped to it nor added to it again.
  auto part = [&](float da, float db, TuYa& t) {
    t = TuYa();
    float E, Z, q1;
    Get_TYL_HeLi(n, fb.z.data(), fb.a.data(), fb.b.data(), da, db, E, Z, q1);
    t.Ea = E, t.Ex = cps * E, t.Ey = sps * E, t.Zy = H - Z, t.Zx = x3 - m_fX10;
  };
  float Zd, q1;
  Get_TYL_HeLi(n, fb.z.data(), fb.a.data(), fb.b.data(), fb.z[0], H1, m_fEa, Zd, q1);
  m_fEx = cps * m_fEa, m_fEy = sps * m_fEa, m_fZy = H1 - Zd, m_fXEy_Shang = x3;
  m_fTuYa_Shang = m->m_fBeiPo_Shang * m_fEx;
  const float dr = -k[1], dphi = std::min(-k[2], dlast), d45 = std::min(-k[3], dlast);
  part(H1, dr, m_TuYa_Xia[0]);
  // Under the shelf the soil presses only down to where the φ line meets the wall.
  if (dphi < dr) m_TuYa_Xia[2] = TuYa();
  else part(dr, dphi, m_TuYa_Xia[2]);
  if (-k[2] <= dlast && !(dr > d45)) part(std::max(dphi, dr), d45, m_TuYa_Xia[3]);
  else m_TuYa_Xia[3] = TuYa();
  if (-k[2] <= dlast && -k[3] <= dlast) part(std::max(d45, dr), std::min(-k[4], dlast), m_TuYa_Xia[1]);
  else m_TuYa_Xia[1] = TuYa();
  Out_TuYa(H, H1, 0, f, false);
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Js_TYL_XieHeDuan(CDTQ_XieHeBan* m, float y[4], float q[4], CArray<float, float>& keys) {
  for (int i = 0; i < 4; ++i) y[i] = q[i] = 0;
  if (!m || keys.GetSize() < 5) return 1;
  const float k0 = keys[0], k2 = keys[2], k3 = keys[3];
  const CMurusTuYaLi_LangKen& e = m_TuYaLi_LangKen;
  const int ne = std::clamp(e.m_nKeyNum, 0, CMurusTuYaLi_LangKen::kMaxKey);
  // The soil under the shelf presses again from nothing, growing along the φ line to the wall.
  const float fai = m->m_fTianTu_Fai * kPi / 180, g = m->m_fTianTu_Gama;
  float K = 0;
  if (m->m_nTuYaLiFangFa == 1) {
    K = std::pow(std::tan(kPi / 4 - fai / 2), 2.0f);
  } else if (m->m_nTuYaLiFangFa == 2) {
    K = AtRestK0(m->m_TuCeng[0]);
  }
  y[0] = k0, y[1] = y[2] = k2, y[3] = k3;
  q[1] = q[2] = (k0 - k2) * K * g;
  if (m->IsJinShui()) {
    // Below the back water the soil under the shelf weighs its buoyant weight; water over the
    // shelf end leaves all of it buoyant.
    const float w = murus::ShuiWei_Nei(*m), gf = m->m_fTianTu_GamaF;
    if (w >= k0 - 0.00001f) {
      q[1] = q[2] = (k0 - k2) * K * gf;
    } else if (w > k2 + 0.00001f) {
      y[1] = w, q[1] = (k0 - w) * K * g;
      q[2] = (w - k2) * K * gf + q[1];
    }
  }
  q[3] = ValueFromBelow(ne, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, -k3);
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Get_TYL_XiaQiang(CDTQ_XieHeBan*, float y[4], float q[4], CArray<float, float>& keys) {
  if (keys.GetSize() < 5) return 1;
  const CMurusTuYaLi_LangKen& e = m_TuYaLi_LangKen;
  const int ne = std::clamp(e.m_nKeyNum, 0, CMurusTuYaLi_LangKen::kMaxKey);
  const float P[4] = {-y[0], -y[1], -y[2], -y[3]};
  // The polyline's value at a depth, on the segment that holds it.
  auto poly = [&](float d) {
    for (int i = 0; i < 3; ++i)
      if (d >= P[i] - 1e-5f && d <= P[i + 1] + 1e-5f)
        return P[i + 1] - P[i] < 1e-6f ? q[i + 1] : q[i] + (q[i + 1] - q[i]) * (d - P[i]) / (P[i + 1] - P[i]);
    return d > P[3] ? q[3] : 0.0f;
  };
  Table tb{m_nTYL_FenBu, m_fTYL_FenBu};
  const float d0 = -keys[0], d1 = -keys[1], d3 = -keys[3], d4 = -keys[4];
  float E, Z, q1;
  if (keys[1] < keys[3]) {
    // A root below the 45° line leaves nothing relieved.
    Get_TYL_Res(ne, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, d0, d4, E, Z, q1);
    return 1;
  }
  const float v1 = poly(d1);
  tb.Add(d1, v1, v1);
  for (int i : {1, 2})
    if ((i == 2 || P[2] - P[1] > 1e-5f) && P[i] > d1 && P[i] < d4) tb.Add(P[i], q[i], q[i]);
  if (d3 < d4) {
    Get_TYL_Res(ne, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, d3, d4, E, Z, q1);
  } else {
    const float v4 = poly(d4);
    tb.Add(d4, v4, v4);
  }
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Get_HengZhongDTQ(CDTQ_XieHeBan* pXHB, CDTQ_HengZhong* pHZ) {
  const CDTQ_XieHeBan& x = *pXHB;
  CDTQ_HengZhong& hz = *pHZ;
  // A fresh wall takes what the lower wedge is found with; the rest keeps its constructor's value
  // (Coulomb pressure, the force polygon below the shelf, no foundation, no weak cross-slope layer).
  hz = CDTQ_HengZhong();
  hz.m_nType = DTQ_HENGZHONG;
  hz.m_nHuanJing = x.m_nHuanJing, hz.m_nBiaoZhun = x.m_nBiaoZhun;
  hz.m_fH = x.m_fH, hz.m_fH_Shang = x.m_fH_Shang, hz.m_fB_Ding = x.m_fB_Ding, hz.m_fTaiKuan = x.m_fXieHeBanChang;
  hz.m_fB1 = hz.m_fH1 = 0;
  hz.m_fMianPo = x.m_fMianPo, hz.m_fBeiPo_Shang = x.m_fBeiPo_Shang, hz.m_fBeiPo_Xia = x.m_fBeiPo_Xia;
  hz.m_fJiDiPoLv = x.m_fJiDiPoLv;
  hz.m_bTuSun = x.m_bTuSun, hz.m_fTuSun_BT1 = x.m_fTuSun_BT1, hz.m_fTuSun_BT = x.m_fTuSun_BT;
  hz.m_fTuSun_HT = x.m_fTuSun_HT;
  hz.m_bTaiJie = x.m_bTaiJie, hz.m_fB2 = x.m_fB2, hz.m_fH2 = x.m_fH2, hz.m_fB3 = x.m_fB3, hz.m_fH3 = x.m_fH3;
  hz.m_bTaiJieMianPoTong = x.m_bTaiJieMianPoTong, hz.m_fTaiJieMianPo = x.m_fTaiJieMianPo;
  hz.m_fJiDiMoCa = x.m_fJiDiMoCa, hz.m_fQiTiMoCa = x.m_fQiTiMoCa;
  hz.m_nPoXianNum = x.m_nPoXianNum, hz.m_fPoQiShiJuLi = x.m_fPoQiShiJuLi;
  hz.m_bPoQiQiangBei = x.m_bPoQiQiangBei, hz.m_fPoQiShenDu = x.m_fPoQiShenDu;
  // Each load record goes whole: its kind and its train or vehicle class size the soil column
  // that the lower wedge converts its loads into again, as the upper wedge did.
  std::copy(std::begin(x.m_PoXian), std::end(x.m_PoXian), std::begin(hz.m_PoXian));
  hz.m_fHengPoJiao = x.m_fHengPoJiao, hz.m_fQiangDingBiaoGao = x.m_fQiangDingBiaoGao;
  hz.m_fShuiWei_Nei = x.m_fShuiWei_Nei, hz.m_fShuiWei_Wai = x.m_fShuiWei_Wai, hz.m_fFenDuanChang = x.m_fFenDuanChang;
  hz.m_fDongShui_Mian = x.m_fDongShui_Mian, hz.m_fDongShui_Bei = x.m_fDongShui_Bei, hz.m_fTuSun_Kp = x.m_fTuSun_Kp;
  hz.m_fTianTu_Fai = x.m_fTianTu_Fai, hz.m_fQiangBei_Delta = x.m_fQiangBei_Delta;
  hz.m_fTianTu_Gama = x.m_fTianTu_Gama, hz.m_fTianTu_GamaF = x.m_fTianTu_GamaF, hz.m_nLieDu = x.m_nLieDu;
  hz.m_bFenCengTianTu = x.m_bFenCengTianTu, hz.m_fTianTu_C = x.m_fTianTu_C, hz.m_nTuCengNum = x.m_nTuCengNum;
  for (int i = 0; i < CDTQ_Base::kMaxTuCeng; ++i) {
    const CDTQ_TuCeng& a = x.m_TuCeng[i];
    CDTQ_TuCeng& b = hz.m_TuCeng[i];
    b.m_fC = a.m_fC, b.m_fFai = a.m_fFai, b.m_fGama = a.m_fGama, b.m_fGamaF = a.m_fGamaF, b.m_fHou = a.m_fHou;
    b.m_fTiaoZheng = a.m_fTiaoZheng, b.m_fFaiYouXiao = a.m_fFaiYouXiao;
  }
  hz.m_nWaiLiNum = x.m_nWaiLiNum;
  for (int i = 0; i < CDTQ_Base::kMaxWaiLi; ++i) {
    const CDTQ_WaiLi& a = x.m_WaiLi[i];
    CDTQ_WaiLi& b = hz.m_WaiLi[i];
    b.m_fX = a.m_fX, b.m_fY = a.m_fY, b.m_fP = a.m_fP, b.m_fJiao = a.m_fJiao;
  }
  hz.m_DiZhen = x.m_DiZhen;
  hz.m_bJiChuDiQiSuan = x.m_bJiChuDiQiSuan;
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Cal_TuYaLi(int nZuHe, float fH, CDTQ_XieHeBan* pDTQ) {
  const bool whole = fH < 0;
  if (!whole) pDTQ->m_fH = fH, pDTQ->m_fJiDiPoLv = 0;
  if (pDTQ->m_nTuYaLiFangFa == 0) return Cal_TYL_KuLun(nZuHe, pDTQ, m_pFile, whole);
  CDTQ_XieHeBan* const m = pDTQ;
  float x[40], y[40];
  if (std::clamp(m->GetQiangJiaoDian(x, y), 0, 40) < 11) return 0;
  // Counted from the foundation's base, the imaginary back reaches down through the slab or the
  // cap: the lowest part grows below the wall's base, its height told above that base.
  const float t = whole ? CDTQ_JiSuan_HengZhong::JiChuDiQiSuan_t(*m) : 0.0f;
  // The heading names the height of the wall itself, up to where its imaginary back through the
  // shelf end meets the ground; the deeper copy the relieved pressure is found on gives the engine
  // room for the relief only.
  m_TuYaLi_LangKen.m_fJXQB_X = x[3];
  const float h = -y[9] + t + m_TuYaLi_LangKen.Get_JXQB_y(m);
  if (m_pFile)
    Put(m_pFile, "  [土压力计算] 计算高度为 %.3f(m)处的%s土压力\n", h, m->m_nTuYaLiFangFa == 1 ? "朗肯主动" : "静止");
  // The combination's wall takes its surcharges as the combination counts them, for its figure and
  // every later step.
  Reset_h0_bDiZheng(nZuHe, m, m->m_fH_Shang, x[3] - m->m_fB_Ding, y[3], m->Get_H_Qiang(), 0);
  m_nTYL_ZuHe = nZuHe, m_fTYL_JiChuT = t;
  if (!Cal_TYL_LangKen(m)) return 0;
  Sum_TuYa(m->m_fH, m->m_fH_Shang);
  if (!m_bZH_TuYaLi) Clear_TuYa();
  return 1;
}

int CDTQ_JiSuan_XieHeBan::Cal_TYL_KuLun(int code, CDTQ_XieHeBan* m, FILE* f, bool whole) {
  m_bShiXiao = 0;
  for (TuYa& t : m_TuYa_Xia) t = TuYa();
  const float H = m->m_fH, H1 = m->m_fH_Shang, L = m->m_fXieHeBanChang, k2 = m->m_fBeiPo_Xia;
  const float a1 = std::atan(m->m_fBeiPo_Shang);
  float x[40], y[40];
  if (std::clamp(m->GetQiangJiaoDian(x, y), 0, 40) < 11) return 0;
  // Counted from the foundation's base, the back reaches down through the slab or the cap; the
  // parts' heights stay above the wall's base, where every lever adds the block's depth itself.
  const float t = whole ? CDTQ_JiSuan_HengZhong::JiChuDiQiSuan_t(*m) : 0.0f;
  const float h = -y[9] + t;
  if (f) Put(f, "  [土压力计算] 计算高度为 %.3f(m)处的库仑主动土压力\n", h);
  // The road vehicles are converted on the wall as the run handed it to the earth-pressure
  // routines (upper height, shelf length, upper back angle, wall friction, lower back angle).
  Reset_h0_bDiZheng(code, m, H1, x[3] - m->m_fB_Ding, y[3], m->Get_H_Qiang(), 0);
  m_bDiErPoLieMian = 0;
  ShelfUpperWedge u;
  if (!Murus_ShelfUpperWedge(*this, m, H1, L, a1, f,
                             "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度（相对上墙底） Zy=%.3f(m)\n", u))
    return 0;
  m_fAlfa2_PoLie = u.sita2;  // the helper has set the flag of the second plane
  m_fEa = u.Ea, m_fEx = u.Ex, m_fEy = u.Ey, m_fZy = u.Zy;
  m_fXEy_Shang = x[3] - std::tan(u.plane) * u.Zy, m_fTuYa_Shang = m->m_fBeiPo_Shang * u.Ex;
  // The table starts with the distribution of the upper wedge that governs, closed at its foot.
  FenBu upper;
  {
    const TYL_FENBU& up = u.second ? m_TuYaLi2.m_TYL_FenBu : m_TuYaLi.m_TYL_FenBu;
    for (int i = 0; i < std::clamp(up.m_nNum, 0, TYL_FENBU::kMax); ++i)
      upper.Add(up.m_fZ[i], up.m_fP_Shang[i], up.m_fP_Xia[i]);
    if (!upper.b.empty()) upper.b.back() = upper.a.back();
  }
  Table tb{m_nTYL_FenBu, m_fTYL_FenBu};
  KeepFenBu(upper, m_nTYL_FenBu, m_fTYL_FenBu);
  float Ea = 0, Ex = 0, psi = 1.0f;
  m_fSita_XiaQiang = m_fR_XiaQiang = 0;
  m_fEa_XiaQiang = m_fEx_XiaQiang = m_fEy_XiaQiang = 0;
  if (!(h > H1 + 0.001f)) {
    // A height ending at the shelf has no lower wall: the upper wedge's thrust is all of it, and no
    // distribution of an earlier calculation is read for the lower parts.
    Out_TuYa(H, H1, 0, f);
    Sum_TuYa(H, H1);
    if (!m_bZH_TuYaLi) Clear_TuYa();
    return 1;
  }
  CDTQ_HengZhong hz;
  Get_HengZhongDTQ(m, &hz);
  Reset_h0_bDiZheng(code, &hz, h, x[9] - m->m_fB_Ding, y[9] - t, hz.Get_H_Qiang(), 1);
  const long formed = m_TuYaLi_XiaQiang.m_nChengGong;
  m_TuYaLi_XiaQiang.m_bQuXian3 = 1;
  float sX = 0, RX = 0;
  const float a2e = std::atan(hz.m_fBeiPo_Xia);
  Ea = m_TuYaLi_XiaQiang.Js_TuYaLi3(&hz, h, H1, L, a1, a2e, std::fabs(u.R), u.theta, sX, RX, u.fai);
  m_fR_XiaQiang = RX;
  if (m_TuYaLi_XiaQiang.m_nChengGong == formed || !std::isfinite(Ea) || Ea < 0) {
    m_strError = "土压力计算失败：破裂面与坡面线不相交，无法形成破裂楔体，本工况停止计算。";
    tell_error(1, m_strError.GetString());
    return 0;
  }
  Ex = m_TuYaLi_XiaQiang.m_fEx3;
  // The wedge's own solution stands until the parts' sum replaces it.
  m_fEa_XiaQiang = Ea, m_fEx_XiaQiang = Ex, m_fEy_XiaQiang = m_TuYaLi_XiaQiang.m_fEy3;
  m_fZy_XiaQiang = m_TuYaLi_XiaQiang.Get_FenBuLi_XiaQiang(&hz, h, H1, L, a1, a2e, Ea, u.theta, sX);
  m_fSita_XiaQiang = sX;
  psi = Ea > 1e-6f ? std::acos(std::clamp(Ex / Ea, -1.0f, 1.0f)) : 0;
  const TYL_FENBU& e = m_TuYaLi_XiaQiang.m_TYL_FenBu;
  const int ne = std::clamp(e.m_nNum, 0, TYL_FENBU::kMax);
  const float cps = std::cos(psi), sps = std::sin(psi);
  const float x3 = x[3], x4 = x[4], y4 = y[4], x5 = x[5], y5 = y[5], x9 = x[9], y9 = y[9], x10 = x[10];
  const float hr = m->m_fBan_h1 + m->m_fBan_h2;
  auto res = [&](float d1, float d2, float& E, float& Z, float& q) {
    E = Z = 0;
    Get_TYL_Res(ne, e.m_fZ, e.m_fP_Shang, e.m_fP_Xia, d1, d2, E, Z, q);
  };
  // The shelf end takes the wedge's pressure over its own thickness.
  float E0, Z0, q0 = 0;
  res(H1, H1 + hr, E0, Z0, q0);
  m_TuYa_Xia[0] = {E0, cps * E0, sps * E0, x3 - x10, H - Z0};
  // A part that presses with nothing acts nowhere.
  auto noLevers = [](TuYa& t) {
    if (std::fabs(t.Ea) < 1e-6f) t.Zx = t.Zy = 0;
  };
  noLevers(m_TuYa_Xia[0]);
  // Under the shelf the soil presses again from nothing down to where the friction line from
  // the shelf end meets the back; a shelf whose underside falls more steeply shields nothing.
  const float fai = Get_XieHeBan_fFai(m);  // the fill at the shelf root
  const float Lx = L + m->m_fBan_l1 - m->m_fBan_l2;
  const float eps = m->m_fBan_l2 > 1e-6f ? UndersideSlope(m->m_fBan_h2, Lx) : 0;
  m_bShiXiao = fai < eps;
  float ix, iy;
  const bool hitPhi = JH_GetInterPoint_LineSection(x9, y9, x5, y5, x4, y4, x4 - 1000 * std::cos(fai),
                                                   y4 - 1000 * std::sin(fai), ix, iy, 0.00001f);
  const float top2 = -y5, bottom2 = m_bShiXiao ? top2 : (hitPhi ? -iy : -y9);
  float qx = 0, qy = 0, top3 = bottom2;
  Get_TYL_XieHeBan(top2, qx, qy, Get_XieHeBan_TuCeng(top2, bottom2, m), m);
  TuYa& p2 = m_TuYa_Xia[2];
  if (std::fabs(p2.Ea) < 1e-6f) {
    // Nothing presses under the shelf: the transition starts at its root from the table's last pressure.
    p2.Zx = p2.Zy = 0;
    const int nt = m_nTYL_FenBu;
    qx = nt > 0 ? cps * m_fTYL_FenBu[1][nt - 1] : 0, qy = nt > 0 ? sps * m_fTYL_FenBu[2][nt - 1] : 0, top3 = top2;
  } else {
    const float Z2 = p2.Zy;
    p2.Zx = Z2 * k2 + (x5 - x10), p2.Zy = H - (top2 + Z2);
  }
  // Below the lower rupture line from the shelf end the wall takes the wedge's pressure again.
  const bool hitLow = JH_GetInterPoint_LineSection(x9 + 1000 * k2, y9 - 1000, x5, y5, x4, y4,
                                                   x4 - 1000 * std::sin(sX), y4 - 1000 * std::cos(sX), ix, iy, 0.00001f);
  float up = !hitLow || m_bShiXiao ? bottom2 : std::max(bottom2, -iy);
  const float down = h;
  float E1 = 0, Z1 = 0, qUp = 0;
  res(up, down, E1, Z1, qUp);
  {
    // Its point on the back: x from the heel, the height like every lever above the toe.
    const float zy = h - t - Z1;
    m_TuYa_Xia[1] = {E1, cps * E1, sps * E1, (x9 - x10) - zy * k2, H - Z1};
    noLevers(m_TuYa_Xia[1]);
  }
  // Between the two the pressure passes linearly from the shielded zone's to the wedge's.
  if (down < up) {
    up = down, qUp = ne > 0 ? e.m_fP_Shang[ne - 1] : 0;
    if (ne > 0) tb.Add(e.m_fZ[ne - 1], e.m_fP_Shang[ne - 1], e.m_fP_Xia[ne - 1]);
  }
  {
    const float Qx = cps * qUp, Qy = sps * qUp, d = up - top3;
    const float ex = d * (Qx + qx) / 2, ey = d * (Qy + qy) / 2, ea = std::sqrt(ex * ex + ey * ey);
    const float zz = std::fabs(qx + Qx) > 1e-6f ? d * (2 * Qx + qx) / (3 * (qx + Qx)) : 0;
    m_TuYa_Xia[3] = {ea, ex, ey, (top3 + y5 + zz) * k2 + (x5 - x10), H - (top3 + zz)};
    noLevers(m_TuYa_Xia[3]);
  }
  const int rect = m->m_nTuYaLiFenBu == 1;
  if (rect) {
    // The lower wall's thrust spread evenly over its height.
    float sx = 0, sy = 0;
    for (const TuYa& t : m_TuYa_Xia) sx += t.Ex, sy += t.Ey;
    const float ea = std::sqrt(sx * sx + sy * sy), ps = ea > 1e-6f ? std::acos(std::clamp(sx / ea, -1.0f, 1.0f)) : 0;
    m_fZy_XiaQiang = (H - H1) / 2;
    const float q = ea / (y[3] - y[8]), ea0 = (y[3] - y5) * q;
    const float y8 = y[8], y10 = y[10];
    m_TuYa_Xia[0] = {ea0, std::cos(ps) * ea0, std::sin(ps) * ea0, x4 - x10, (y[3] + y5) / 2 - y10};
    m_TuYa_Xia[1] = {ea - ea0, std::cos(ps) * (ea - ea0), std::sin(ps) * (ea - ea0), (y5 - y8) / 2 * k2 + x5 - x10,
                     (y5 + y8) / 2 - y10};
    m_TuYa_Xia[2] = m_TuYa_Xia[3] = TuYa();
    noLevers(m_TuYa_Xia[0]), noLevers(m_TuYa_Xia[1]);
    KeepFenBu(upper, m_nTYL_FenBu, m_fTYL_FenBu);
    if (m_nTYL_FenBu > 0) m_fTYL_FenBu[2][m_nTYL_FenBu - 1] = q;
    tb.Add(-y8, q, q);
  }
  Out_TuYa(H, H1, rect, f);
  Sum_TuYa(H, H1);
  if (!m_bZH_TuYaLi) Clear_TuYa();
  return 1;
}

// A combination without earth pressure still shows the pressure the wall would carry; only the
// forces the checks take are cleared, the levers stay as found.
void CDTQ_JiSuan_XieHeBan::Clear_TuYa() {
  m_fEa = m_fEx = m_fEy = m_fTuYa_Shang = 0;
  m_fEa1 = m_fEx1 = m_fEy1 = m_fEa2 = m_fEx2 = m_fEy2 = 0;
  for (TuYa& t : m_TuYa_Xia) t.Ea = t.Ex = t.Ey = 0;
  m_fEa_XiaQiang = m_fEx_XiaQiang = m_fEy_XiaQiang = 0;
  m_Quan.Ea = m_Quan.Ex = m_Quan.Ey = 0;
}

void CDTQ_JiSuan_XieHeBan::Out_TuYa(float H, float H1, int rect, FILE* f, bool heading) {
  if (f) {
    if (heading) fprintf_stored(f, "\n[土压力计算结果]\n");
    fprintf_stored(f, "\t位置              Ea(kN)      Ex(kN)    Ey(kN)       Zy(m)      Zx(m)\n");
    fprintf_stored(f, "    上墙土压力        %10.3f %10.3f %10.3f %10.3f %10.3f\n", m_fEa, m_fEx, m_fEy,
                   H - H1 + m_fZy, m_fXEy_Shang - m_fX10);
    static const char* const kName[4] = {" 卸荷板端部土压力     ", " 下墙下段土压力       ", " 卸荷板下土压力       ",
                                         " 卸荷板下变化段内土压力"};
    auto row = [&](const char* name, const TuYa& t) {
      fprintf_stored(f, "%s%10.3f %10.3f %10.3f %10.3f %10.3f\n", name, t.Ea, t.Ex, t.Ey, t.Zy, t.Zx);
    };
    if (rect) {
      row(kName[0], m_TuYa_Xia[0]), row("    下墙土压力        ", m_TuYa_Xia[1]);
    } else {
      for (int i : {0, 2, 3, 1}) row(kName[i], m_TuYa_Xia[i]);
    }
    if (m_bShiXiao) fprintf_stored(f, "\n卸荷板端部的斜度过大，卸荷板作用失效!\n\n");
    fprintf_stored(f, " 注：Ea -土压力合力(kN), Ex -土压力合力的水平分力(kN), Ey -土压力合力的竖向分力(kN)\n");
    fprintf_stored(f, "     Zy -土压力合力点到墙趾点的竖向距离(m), Zx -土压力合力点到墙趾点的水平距离(m)\n");
  }
}

void CDTQ_JiSuan_XieHeBan::Sum_TuYa(float H, float H1) {
  // The body checks take the sum with its levers about the toe.
  float sx = m_fEx, sy = m_fEy, Mx = m_fEx * (H - H1 + m_fZy), My = m_fEy * (m_fXEy_Shang - m_fX10);
  for (const TuYa& t : m_TuYa_Xia) sx += t.Ex, sy += t.Ey, Mx += t.Ex * t.Zy, My += t.Ey * t.Zx;
  float lx = 0, ly = 0, la = 0, lm = 0;
  for (const TuYa& t : m_TuYa_Xia) lx += t.Ex, ly += t.Ey, la += t.Ea, lm += t.Ex * t.Zy;
  m_fEa_XiaQiang = la, m_fEx_XiaQiang = lx, m_fEy_XiaQiang = ly;
  m_fZy_XiaQiang = lm / (std::fabs(lx) < 1e-5f ? 1e-5f : lx);
  m_Quan.Ex = sx, m_Quan.Ey = sy, m_Quan.Ea = std::hypot(sx, sy);
  m_Quan.Zy = std::fabs(sx) > 1e-6f ? Mx / sx : 0;
  m_Quan.Zx = std::fabs(sy) > 1e-6f ? My / sy : m_fQiangDi_B;
}

int CDTQ_JiSuan_XieHeBan::Get_W_and_M(CDTQ_XieHeBan* m, float& W, float& M) {
  const float a = m_fQiangDi_X2, H = m->m_fH, H1 = m->m_fH_Shang;
  W = m_fQiangShen_W + m_fEy + m_fW_Tu;
  M = (m_fQiangShen_X - a) * m_fQiangShen_W + (m_fXEy_Shang - a) * m_fEy - (H - H1 + m_fZy) * m_fEx +
      (m_fX_Tu - a) * m_fW_Tu;
  for (const TuYa& t : m_TuYa_Xia) W += t.Ey, M += t.Ey * t.Zx - t.Ex * t.Zy;
  return 1;
}

void CDTQ_JiSuan_XieHeBan::Get_NM_TuSun(CDTQ_Base* m, float& N, float& M) {
  auto* w = dynamic_cast<CDTQ_XieHeBan*>(m);
  if (!w) return Get_NM(N, M);
  Get_W_and_M(w, N, M);
  Add_NM_FuJia(N, M);
}

int CDTQ_JiSuan_XieHeBan::HuaYi_YanSuan(CDTQ_XieHeBan* m) {
  if (m_pFile) fprintf_stored(m_pFile, "\n(一) 滑动稳定性验算\n");
  return HuaYi_JiChuLeiXing(m, m->m_fJiDiMoCa, Murus_JiDi_MoCa2(*m), m->m_fJiDiPoLv, m_fQiangDi_Y2 - m_fY8);
}

int CDTQ_JiSuan_XieHeBan::QingFu_YanSuan(CDTQ_XieHeBan* m) {
  if (m_pFile) fprintf_stored(m_pFile, "(二) 倾覆稳定性验算\n");
  return QingFu_JiChuLeiXing(m);
}

int CDTQ_JiSuan_XieHeBan::DiJi_YanSuan(CDTQ_XieHeBan* m) {
  const int ok = DiJi_JiChuLeiXing(m, m->m_fJiDiPoLv, m_fQiangDi_Y2 - m_fY8);
  const float Zn = m_fZn[std::clamp(m_nCurGK, 0, kMaxGK - 1)];
  // A lowest step too narrow asks the next sizing of the steps for 1.25·Zn.
  if (m->m_nJiChuLeiXing == 2 && m_strError.IsEmpty() && !Murus_TaiJie_KuanDuOK(*m, m_fQiangDi_B, Zn))
    m_bTaiJieKuanDu = 0, m_fJiDi_Zn = std::max(m_fJiDi_Zn, Zn);
  return ok;
}

int CDTQ_JiSuan_XieHeBan::JieMian_All(CDTQ_XieHeBan* m, int code, FILE* book, int& ok) {
  const int z = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  auto c = std::make_unique<CDTQ_XieHeBan>(*m);
  m_strError.Empty();
  if (book) fprintf_stored(book, "(五) 上墙截面强度验算\n");
  ok = JieMian_YanSuan_Shang(c.get(), 0);
  if (!ok && !m_strError.IsEmpty()) return 0;
  if (book) fprintf_stored(book, "(六) 卸荷板底截面强度验算\n");
  *c = *m;
  ok = JieMian_YanSuan_XieHeBanDi(c.get(), 1) && ok;
  if (!m_strError.IsEmpty()) return 0;
  if (book) fprintf_stored(book, "(七) 卸荷板嵌固点墙体斜截面强度验算\n");
  *c = *m;
  ok = JieMian_YanSuan_Xie(c.get(), 2) && ok;
  if (!m_strError.IsEmpty()) return 0;
  // A section checked with the thrust of the wall above it alone, found on a calculation of its
  // own so that the whole wall's thrust stays for the shelf: the wall of height h on a level base,
  // its pressure drawn in the case's row `row`.
  auto own = [&](int k, float h, const char* title, int row) {
    auto b = std::make_unique<CDTQ_XieHeBan>(*m);
    b->m_fH = h, b->m_fJiDiPoLv = 0, b->m_bTuSun = 0;
    if (h < m->m_fH - 0.001f) b->m_bTaiJie = 0, b->m_fB3 = b->m_fH3 = 0;
    auto s = std::make_unique<CDTQ_JiSuan_XieHeBan>(*this);
    s->m_bDiErPoLieMian = 0;
    if (!s->LiXi_JiSuan(b.get(), nullptr) ||
        !s->Cal_TuYaLi(code, h, b.get()) ||
        !s->LiXi_JiSuan(b.get(), nullptr)) {
      m_strError = s->m_strError;
      return -1;
    }
    if (m_bHuiTu)
      Murus_Draw_TuYaLi_Row(*s, b.get(), m_nCurGK + 1, nullptr, m_strGK[m_nCurGK], row,
                            [&] { return s->Draw_TuYaLi_Tu(b.get(), row, title); });
    if (k == 4 && book) fprintf_stored(book, "  [强度验算]\n");
    *c = *m;
    const int okK = s->JieMian_YanSuan(c.get(), h, h, k);
    if (!okK && !s->m_strError.IsEmpty()) {
      m_strError = s->m_strError;
      return -1;
    }
    m_fJM_H[k] = s->m_fJM_H[k], m_fJM_B[k] = s->m_fJM_B[k], m_fJM_e[k] = s->m_fJM_e[k], m_fJM_Zn[k] = s->m_fJM_Zn[k];
    m_fJM_Sigma1[k] = s->m_fJM_Sigma1[k], m_fJM_Sigma2[k] = s->m_fJM_Sigma2[k], m_fJM_Tau[k] = s->m_fJM_Tau[k];
    m_bJM_PianXin[k] = s->m_bJM_PianXin[k], m_bJM_Ya[k] = s->m_bJM_Ya[k], m_bJM_La[k] = s->m_bJM_La[k];
    m_bJM_Jian[k] = s->m_bJM_Jian[k], m_bJM_XieJian[k] = s->m_bJM_XieJian[k], m_bJM_OK[k] = s->m_bJM_OK[k];
    m_fZuHe_JM_e[z][k] = s->m_fZuHe_JM_e[z][k], m_fZuHe_JM_Ya[z][k] = s->m_fZuHe_JM_Ya[z][k];
    m_fZuHe_JM_La[z][k] = s->m_fZuHe_JM_La[z][k], m_fZuHe_JM_Jian[z][k] = s->m_fZuHe_JM_Jian[z][k];
    m_bZuHe_JM[z][k] = s->m_bZuHe_JM[z][k];
    m_fZuHe_JM_S[z][k] = s->m_fZuHe_JM_S[z][k], m_fZuHe_JM_R[z][k] = s->m_fZuHe_JM_R[z][k];
    m_fZuHe_JM_RPsi[z][k] = s->m_fZuHe_JM_RPsi[z][k];
    return okK;
  };
  if (book) fprintf_stored(book, "(八) 墙底截面强度验算\n");
  // Under the uniform lower-wall distribution the wall's base takes the thrust above a level base,
  // without what an inclined base adds below it.
  // So does it under a thrust counted through the slab or the cap, which acts below it too.
  const bool through = CDTQ_JiSuan_HengZhong::JiChuDiQiSuan_t(*m) > 0;
  if (m->m_nTuYaLiFenBu == 1 || through) {
    const int ok3 = own(3, m->m_fH, "墙底面以上的土压力", 1);
    if (ok3 < 0) return 0;
    ok = ok && ok3;
  } else {
    *c = *m;
    ok = JieMian_YanSuan(c.get(), m->m_fH, m->m_fH, 3) && ok;
    if (!m_strError.IsEmpty()) return 0;
  }
  if (m->Get_TaiJieNum() <= 0) return 1;
  if (book) fprintf_stored(book, "(九) 台顶截面强度验算\n");
  const int ok4 =
      own(4, m->m_fH - (m->m_fH1 + m->m_fH2), "扩展台阶以上的土压力", m->m_nTuYaLiFenBu == 1 || through ? 2 : 1);
  if (ok4 < 0) return 0;
  ok = ok && ok4;
  return 1;
}

void CDTQ_JiSuan_XieHeBan::ZuHe_ZhunBei(int id) {
  auto P = std::make_unique<CDTQ_XieHeBan>(*m_pDTQ);
  Set_FenXiangXiShu(P.get(), id);
  int bDiZhen = 0, bZhuLi = 1, bZuHe12 = 1;
  Get_JiSuanTiaoJian(P.get(), id, bDiZhen, bZhuLi, bZuHe12);
  m_bDiZhen = bDiZhen;
  Set_RongXuXiShu(P.get(), bDiZhen, bZhuLi, bZuHe12);
  // The closing part reads each combination's allowable values through the model.
  m_pDTQ->m_nZuHeNum = P->m_nZuHeNum;
  for (int i = 0; i < CDTQ_Base::kMaxZuHe; ++i) m_pDTQ->m_ZuHe[i] = P->m_ZuHe[i];
}

void CDTQ_JiSuan_XieHeBan::Tally(int okH, int okQ, int okD, int okJ, int okS, int okW) {
  m_bWenDingOK = m_bWenDingOK && okH && okQ && okD && okJ && okW;
  m_bJieMianOK = m_bJieMianOK && okS;
  m_bAllOK = m_bWenDingOK && m_bJieMianOK;
}

int CDTQ_JiSuan_XieHeBan::YanSuan(int id, int design) {
  m_bOK_HuaYi = m_bOK_QingFu = m_bOK_DiJi = m_bOK_JiChu = m_bOK_JieMian = 1;
  m_bDiBan_JianYingLi = m_bDiBan_ZhuLa = m_bDiBan_TuSun = 1;
  m_bBuNengSuan = 0;
  auto cannot = [this] {
    m_bBuNengSuan = 1;
    return 0;
  };
  FILE* const book = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  auto m = std::make_unique<CDTQ_XieHeBan>(*m_pDTQ);
  m_bDiErPoLieMian = 0;
  if (!LiXi_JiSuan(m.get(), nullptr)) return cannot();
  if (!Cal_TuYaLi(id, -1, m.get())) return cannot();
  // Design attempts draw nothing: only the report pass writes its drawings.
  const bool draw = m_bHuiTu && !design;
  if (draw)
    Murus_Draw_TuYaLi_Row(*this, m.get(), k + 1, book, m_strGK[k], 0,
                          [&] { return Draw_TuYaLi_Tu(m.get(), 0, "全墙的土压力"); });
  if (!LiXi_JiSuan(m.get(), book)) return cannot();
  // A key the sliding finds out of action is off for the sliding alone: the wall still stands on it.
  const int okH = m_bOK_HuaYi = HuaYi_YanSuan(std::make_unique<CDTQ_XieHeBan>(*m).get());
  if (design && !okH) return Tally(okH, 1, 1, 1, 1, 1), 0;
  // Sizing the key, the combination ends with the sliding check.
  if (KeyOnly(*m_pDTQ)) return Tally(okH, 1, 1, 1, 1, 1), 0;
  const int okQ = m_bOK_QingFu = QingFu_YanSuan(std::make_unique<CDTQ_XieHeBan>(*m).get());
  if (design && !okQ) return Tally(okH, okQ, 1, 1, 1, 1), 0;
  m_strError.Empty();
  const int okD = DiJi_YanSuan(std::make_unique<CDTQ_XieHeBan>(*m).get());
  if (!okD && !m_strError.IsEmpty()) return cannot();
  m_bOK_DiJi = okD;
  if (design && !okD) return Tally(okH, okQ, okD, 1, 1, 1), 0;
  const int okJ = m_bOK_JiChu = JiChu_YanSuan(std::make_unique<CDTQ_XieHeBan>(*m).get(), m->m_fJiDiPoLv);
  m_bDiBan_JianYingLi = m_DiBan.okJian[k], m_bDiBan_ZhuLa = m_DiBan.okLa[k], m_bDiBan_TuSun = m_DiBan.okSun[k];
  if (design && !okJ) return Tally(okH, okQ, okD, okJ, 1, 1), 0;
  // Past the foundation the flags tell the sections alone: an attempt stopped there has returned.
  m_bOK_JiChu = m_bOK_JieMian = 1;
  int okS = 0;
  if (!JieMian_All(m.get(), id, book, okS)) return cannot();
  m_bOK_JieMian = okS;
  const int shelf = m->Get_TaiJieNum() > 0 ? 10 : 9;
  if (book) fprintf_stored(book, "(%s) 卸荷板配筋计算\n", Get_ChineseNum(shelf).c_str());
  {
    auto c = std::make_unique<CDTQ_XieHeBan>(*m);
    Cal_XieHeBan(c.get(), 1);
  }
  if (design && !okS) return Tally(okH, okQ, okD, okJ, okS, 1), 0;
  int okW = 1;
  if (m->m_bZTWD && !design) {
    auto c = std::make_unique<CDTQ_XieHeBan>(*m);
    // Outside the report pass the circle is found but not drawn.
    if (!m_bHuiTu) c->m_strBaseName.Empty();
    okW = Murus_ZTWD_YanSuan(*this, c.get(), book, k, shelf + 1, "_XHB", id);
  }
  Tally(okH, okQ, okD, okJ, okS, okW);
  return 1;
}

int CDTQ_JiSuan_XieHeBan::SheJi_ChangShi() {
  m_strError.Empty();
  m_bTaiJieKuanDu = 1, m_fJiDi_Zn = 0;
  m_bWenDingOK = m_bJieMianOK = 1;
  murus::ShelfGeometry(*this, *m_pDTQ, &CDTQ_XieHeBan::m_fXieHeBanChang);
  const int current = m_nCurGK;
  int all = 1;
  murus::ShelfTally<CDTQ_JiSuan_XieHeBan> t;
  for (int k = 0; k < m_nGK; ++k) {
    m_nCurGK = k;
    ZuHe_ZhunBei(m_nCode[k]);
    const int ok = YanSuan(m_nCode[k], 1);
    if (m_bBuNengSuan) {
      // The flags of a combination that stopped there say nothing of the wall.
      t.CannotForm();
      all = 0;
      break;
    }
    all = all && ok;
    t.Add(*this);
  }
  m_nCurGK = current;
  t.Store(*this);
  // A key still to be sized by sliding leaves the other checks unrun: such a wall never passes.
  return all && m_strError.IsEmpty() && !KeyOnly(*m_pDTQ);
}

int CDTQ_JiSuan_XieHeBan::JiSuan_OneZuhe(int id, int pass) {
  ZuHe_ZhunBei(id);
  if (m_pDTQ->m_nJiSuanMuBiao != 1 || pass == 1) {
    YanSuan(id, 0);
    return m_bBuNengSuan ? 0 : 1;
  }
  // One start section and every combination in each attempt: a design carried from combination
  // to combination can end a later, milder one below what an earlier one needed. The design runs
  // with the first combination; the later ones find their section designed.
  if (m_nCurGK > 0) return 1;
  if (id == 0 && !Ini_JieMian()) return 0;
  return murus::ShelfLevels(*this, &CDTQ_XieHeBan::m_fXieHeBanChang, [this] { return SheJi_ChangShi(); });
}

int CDTQ_JiSuan_XieHeBan::Ini_JieMian() { return murus::ShelfIni(*this, &CDTQ_XieHeBan::m_fXieHeBanChang); }

int CDTQ_JiSuan_XieHeBan::Reset_ChiCun() {
  return murus::ShelfReset_All(*this, &CDTQ_XieHeBan::m_fXieHeBanChang, "台宽");
}

int CDTQ_JiSuan_XieHeBan::Reset_ChiCun_HuaYi() {
  return murus::ShelfReset_Grow(*this, &CDTQ_XieHeBan::m_fXieHeBanChang);
}

int CDTQ_JiSuan_XieHeBan::Reset_ChiCun_QingFu() {
  return murus::ShelfReset_QingFu(*this, &CDTQ_XieHeBan::m_fXieHeBanChang);
}

int CDTQ_JiSuan_XieHeBan::Reset_ChiCun_DiJi() { return murus::ShelfReset_DiJi(*this, &CDTQ_XieHeBan::m_fXieHeBanChang); }

int CDTQ_JiSuan_XieHeBan::Reset_ChiCun_JiChu() { return murus::ShelfReset_JiChu(*this); }

int CDTQ_JiSuan_XieHeBan::Reset_ChiCun_JieMian() {
  return murus::ShelfReset_Grow(*this, &CDTQ_XieHeBan::m_fXieHeBanChang);
}

int CDTQ_JiSuan_XieHeBan::Tell_ManZu() {
  return murus::ShelfManZu(*this, &CDTQ_XieHeBan::m_fXieHeBanChang, "台宽");
}

int CDTQ_JiSuan_XieHeBan::Cal_TaiJieChiCun() {
  CDTQ_XieHeBan* m = m_pDTQ;
  if (!m) return 0;
  float x[40], y[40];
  if (std::clamp(m->GetQiangJiaoDian(x, y), 0, 40) < 11) return 0;
  return Murus_TaiJieChiCun(m->m_JcTaiJie, x[8] - x[10], m->m_fHengPoJiao, m_bTaiJieKuanDu, m_fJiDi_Zn, m_strError);
}

int CDTQ_JiSuan_XieHeBan::ZiDongSheJi(CDTQ_XieHeBan* m) {
  m_strError.Empty();
  if (!m || murus::WallHeightsRefused(*this, *m)) return 0;
  m_pFile = nullptr, m_pSGT = nullptr;
  m_pDTQ = m;
  murus::ShelfGeometry(*this, *m, &CDTQ_XieHeBan::m_fXieHeBanChang);
  // The design works on its own copy: the caller's model takes the records and the designed section,
  // not what the check of steps, key and base slope clears for the calculation.
  auto work = std::make_unique<CDTQ_XieHeBan>(*m);
  work->Check_XieTiaoXing();
  Murus_RongXuYingLi_QiTi(*work, m_fRY_Ya, m_fRY_Jian, m_fRY_La);
  m_nGK = Get_GongKuang(work.get(), m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  // Only the check, with the switch off: its verdicts stay in the calculation, and no drawing is
  // left in the work folder.
  const bool design = work->m_nJiSuanMuBiao == 1;
  if (!design) work->m_strBaseName.Empty();
  m_pDTQ = work.get();
  m_bTaiJieKuanDu = 1, m_fJiDi_Zn = 0;
  m_bWenDingOK = m_bJieMianOK = 1;
  int ok = 1;
  for (int k = 0; k < m_nGK && ok; ++k) {
    m_nCurGK = k;
    ok = JiSuan_OneZuhe(m_nCode[k], 0);
  }
  // A design that stops leaves the section as its last attempt had it.
  murus::ShelfKeep(*m, *work, &CDTQ_XieHeBan::m_fXieHeBanChang, design);
  m_pDTQ = m;
  return ok;
}

// The whole wall's row reaches as deep as its thrust was counted.
int CDTQ_JiSuan_XieHeBan::Draw_TuYaLi_Tu(CDTQ_XieHeBan* m, int row, const char* title) {
  if (!m_pSGT || !m) return 0;
  return Murus_Draw_TuYaLi_Tu(*this, *m_pSGT, m, row, title, m->Get_H_Qiang() + (row == 0 ? CDTQ_JiSuan_HengZhong::JiChuDiQiSuan_t(*m) : 0.0f), nullptr);
}

int CDTQ_JiSuan_XieHeBan::Out_Result_Worst_HuaYi(FILE* fp) {
  CDTQ_XieHeBan* const m = m_pDTQ;
  return m ? Murus_Out_Worst_HuaYi(*this, m, fp, WenDingZuHe(m, m->m_fJiDiPoLv, KeyOnly(*m))) : 0;
}

int CDTQ_JiSuan_XieHeBan::Out_Result_Worst_QingFu(FILE* fp) {
  CDTQ_XieHeBan* const m = m_pDTQ;
  return m ? Murus_Out_Worst_QingFu(*this, m, fp, WenDingZuHe(m, m->m_fJiDiPoLv, KeyOnly(*m))) : 0;
}

int CDTQ_JiSuan_XieHeBan::Out_Result_Worst_DiJi(FILE* fp) {
  return Out_Worst_DiJi(m_pDTQ, fp, true);
}

int CDTQ_JiSuan_XieHeBan::Out_Result_Worst(FILE* fp) {
  // With no combination calculated there is nothing to call the worst; the calculation has
  // already refused such an item, once.
  if (!fp || !m_pDTQ || m_nGK <= 0) return 0;
  CDTQ_XieHeBan* m = m_pDTQ;
  const int shelf = m->Get_TaiJieNum() > 0 ? 10 : 9;
  Murus_Out_Worst_Heading(fp);
  Out_Result_Worst_HuaYi(fp);
  if (!Murus_Out_Worst_SlidingOnly(*m, WenDingZuHe(m, m->m_fJiDiPoLv, KeyOnly(*m)))) {
    Out_Result_Worst_QingFu(fp);
    Out_Result_Worst_DiJi(fp);
  }
  // Asked for the key alone, the combinations ended with their sliding: nothing else to call the worst.
  if (!KeyOnly(*m)) {
    Out_Result_Worst_JiChu(fp);
    Out_Result_Worst_JieMian(fp);
    Out_Result_Worst_XieHeBan(fp, shelf);
  }
  // Sizing the key values no circle: there is no factor to call the worst.
  if (m->m_bZTWD && !KeyOnly(*m)) Murus_Out_Worst_ZTWD(*this, fp, m, shelf + 1);
  return 1;
}

int CDTQ_JiSuan_XieHeBan::JiSuan(CDTQ_XieHeBan* wall) {
  m_strError.Empty();
  // Heights no wall can have are refused before the calculation takes anything of the model.
  if (!wall || murus::WallHeightsRefused(*this, *wall)) return 0;
  m_pFile = nullptr, m_pSGT = nullptr;
  m_pDTQ = wall;
  murus::ShelfGeometry(*this, *wall, &CDTQ_XieHeBan::m_fXieHeBanChang);
  // The run works on its own copy: the caller's model takes what the run leaves in it only when
  // the run succeeds, so a refused or failed run keeps the model it was given.
  auto work = std::make_unique<CDTQ_XieHeBan>(*wall);
  struct Back {
    CDTQ_JiSuan_XieHeBan* j;
    CDTQ_XieHeBan* wall;
    ~Back() { j->m_pDTQ = wall, j->m_pFile = nullptr, j->m_bHuiTu = 0; }
  } back{this, wall};
  m_pDTQ = work.get();
  const char* refused = nullptr;
  if (!work->IsDataValid()) refused = "卸荷板式挡土墙数据不合理，请修改相关参数后重新计算!";
  if (!refused) refused = Murus_JiChu_BuHeLi(*work);
  if (refused) {
    m_strError = refused;
    tell_error(1, refused);
    return 0;
  }
  if (!Check_ShuRu(*work, work->m_fH_Shang)) return 0;
  // The shelf's bars and their crack widths come from the tables of the standard's edition,
  // whatever an earlier calculation of the session left set.
  G_guifan = work->m_nBiaoZhun == BZ_GONGLU ? 2004 : 2010;
  work->Check_XieTiaoXing();
  Murus_RongXuYingLi_QiTi(*work, m_fRY_Ya, m_fRY_Jian, m_fRY_La);
  m_nGK = Get_GongKuang(work.get(), m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  CWallKeptFiles kept;
  kept.KeepDrawings(*work, "_XHB", m_nGK, m_nCode);
  if (m_bTuSunSheJi) kept.Keep("TuSunDesign.dat");
  const bool design = work->m_nJiSuanMuBiao == 1;
  if (design) {
    for (int k = 0; k < m_nGK; ++k) {
      m_nCurGK = k;
      if (!JiSuan_OneZuhe(m_nCode[k], 0)) return 0;
    }
    m_fSheJi_V = work->m_nSheJiTiaoZheng == 1 ? work->m_fBeiPo_Shang : work->m_fXieHeBanChang;
    m_fSheJi_B1 = work->m_fB1, m_fSheJi_H1 = work->m_fH1;
  }
  // The echo follows the design, so that it shows the dimensions the book checks.
  CWallBook own;
  FILE* book = own.Open(work.get(), "卸荷板式", m_bTuSunSheJi);
  // The codes are named only when the book checks the dimensions as they were entered.
  if (book) Out_YuanShiTiaoJian(book, *work, !design);
  m_pFile = book, m_bHuiTu = 1;
  m_bTaiJieKuanDu = 1, m_fJiDi_Zn = 0;
  m_bWenDingOK = m_bJieMianOK = 1;
  for (int k = 0; k < m_nGK; ++k) {
    m_nCurGK = k;
    Out_GK_Title(k, *work);
    if (!Murus_Draw_TuYaLi_End(*this, JiSuan_OneZuhe(m_nCode[k], design ? 1 : 0))) return 0;
  }
  Out_Result_Worst(book);
  m_pFile = nullptr;
  if (own.File() && !own.Close()) {
    m_strError = "计算书无法写出。";
    return 0;
  }
  murus::ShelfKeep(*wall, *work, &CDTQ_XieHeBan::m_fXieHeBanChang, design);
  kept.Done();
  return 1;
}

// ---------------------------------------------------------------- the wall body on its base
// The sliding, overturning and base checks of the relief-shelf wall, its own course.

void CDTQ_JiSuan_XieHeBan::NegativeSliding(const CDTQ_Base* m, FILE* f) {
  // The report sets this line apart in its own mark-up, as the balance-weight wall's does.
  murus::calc::MarkedFailure(*this, f, "    滑移力为负值，不计算抗滑移稳定安全系数！");
}

int CDTQ_JiSuan_XieHeBan::HuaYi_Result(CDTQ_Base* m, float T, float R, float ER, float ET) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (f) fprintf_stored(f, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  float Kc = R / NotTiny(T);
  int ok;
  if (Kc < 0) {
    Kc = 1e8f, ok = 1;
    NegativeSliding(m, f);
  } else if (Kc > m_fKc) {
    ok = 1;
    murus::calc::SlideLine(*this, *m, f, true, false, "    滑移验算满足: Kc =  %.3f > %.3f", Kc, m_fKc);
  } else {
    ok = 0;
    murus::calc::SlideLine(*this, *m, f, false, true, "    滑移验算不满足: Kc = %.3f <= %.3f", Kc, m_fKc);
  }
  // The record keeps the factor's verdict, as the balance-weight wall's; a failed equation fails
  // the check through the return value.
  const int okFactor = ok;
  // A wall on a shear key is held by the key's own check: the equations are for walls without one.
  if (IsOut_WDFangCheng(m)) {
    if (f) fprintf_stored(f, "    滑动稳定方程验算：");
    if (ER - ET > 1e-5f) {
      murus::calc::SlideLine(*this, *m, f, true, false, "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0", ER - ET);
    } else {
      ok = 0;
      murus::calc::SlideLine(*this, *m, f, false, false, "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0", ER - ET);
    }
  }
  m_fHuaYi_ZuHe[0][k] = T, m_fHuaYi_ZuHe[1][k] = R, m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYiFC[k] = ER - ET;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  m_bHuaYi_GK[k] = okFactor;
  return ok;
}

int CDTQ_JiSuan_XieHeBan::QingFu_Common(CDTQ_Base* m) {
  const QuanTuYa Th = Get_QuanTuYa();
  FILE* f = m_pFile;
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zt = m_fX_Tu - m_fQiangDi_X2;
  // On a slab or on steps the wall turns about the block's toe, dx in front of and dy below its own.
  const int t = m->m_nJiChuLeiXing;
  const bool block = m_Jc.A > 0;
  const float dx = m_Jc.dx, dy = m_Jc.dy;
  if (f) {
    // The thrust has several parts below the shelf: only the weight's lever is named.
    fprintf_stored(f, "    相对于墙趾,墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    if (!block) {
      fprintf_stored(f, "    验算挡土墙绕墙趾的倾覆稳定性\n");
    } else {
      fprintf_stored(f, t == 1 ? "    基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性\n"
                               : "    基础为台阶式基础，验算挡土墙绕基础趾点的倾覆稳定性\n");
      fprintf_stored(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
      fprintf_stored(f, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + m_Jc.xj);
    }
  }
  // The steps are held down by their anchors into the rock.
  const float Mmao = block && t == 2 ? Murus_TaiJie_Mmao(*m, f, m_fQiangDi_B, dx, dy) : 0.0f;
  const float Ms =
      (Zw + dx) * m_fQiangShen_W + (Zt + dx) * m_fW_Tu + (m_fZ_Tu2 + dx) * m_fW_Tu2 + (dx + m_Jc.xj) * m_Jc.W;
  float Mr = Ms + (Th.Zx + dx) * Th.Ey + Mmao, Mo = (Th.Zy + dy) * Th.Ex;
  float ER = 0.8f * Ms + m_fFX_TuYaLi * Th.Ey * (Th.Zx + dx) + Mmao, ET = m_fFX_TuYaLi * Mo;
  Mo += m_fDiZhen_Px * (DiZhen_Zs() + dy), ET += m_fFX_DiZhen * m_fDiZhen_Px * (DiZhen_Zs() + dy);
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2 - dx, m_fQiangDi_Y2 - dy);
  Mr += a.Mr, Mo += a.Mo, ER += a.Mrd, ET += a.Mod;
  return QingFu_WaterAndTop(m, dx, dy, Mo, Mr, ER, ET);
}

int CDTQ_JiSuan_XieHeBan::QingFu_WaterAndTop(CDTQ_Base* m, float dx, float dy, float Mo, float Mr, float ER, float ET) {
  // Each water component on the side its moment turns the wall.
  for (int i = 0; i < 3; ++i) {
    const ShuiLi& w = i == 0 ? m_ShuiMian : i == 1 ? m_ShuiBei : m_ShuiDi;
    const float gx = i == 2 ? FX_DiShui_Px(m) : m_fFX_ShuiYaLi, gy = i == 2 ? m_fFX_FuLi : m_fFX_ShuiYaLi;
    for (const auto& [v, g] : {std::pair{w[kPx] * (w[kYp] - m_fQiangDi_Y2 + dy), gx},
                               std::pair{-w[kPy] * (w[kXp] - m_fQiangDi_X2 + dx), gy}}) {
      if (v > 0) Mr += v, ER += g * v;
      else Mo -= v, ET -= g * v;
    }
  }
  // A moment at the top overturns or holds the wall by its sign.
  if (m_fMt > 1e-6f) Mo += m_fMt, ET += m_fMt;
  else Mr -= m_fMt, ER -= m_fMt;
  return QingFu_Result(m, Mo, Mr, ER, ET);
}

float CDTQ_JiSuan_XieHeBan::ShuiPx() const { return m_ShuiMian[kPx] + m_ShuiBei[kPx] + m_ShuiDi[kPx]; }

float CDTQ_JiSuan_XieHeBan::ShuiPy() const { return m_ShuiMian[kPy] + m_ShuiBei[kPy] + m_ShuiDi[kPy]; }

float CDTQ_JiSuan_XieHeBan::ShuiPx_PingHua(const CDTQ_Base* m) const {
  return ShuiPx();
}

float CDTQ_JiSuan_XieHeBan::ShuiPx_PingHua_SheJi(const CDTQ_Base* m) const {
  return m_fFX_ShuiYaLi * (m_ShuiMian[kPx] + m_ShuiBei[kPx]) + m_fFX_FuLi * m_ShuiDi[kPx];
}

float CDTQ_JiSuan_XieHeBan::FX_DiShui_Px(const CDTQ_Base* m) const {
  return m_fFX_FuLi;
}

int CDTQ_JiSuan_XieHeBan::DiJi_NM(CDTQ_Base* m, int behindFree, float B, float N, float M, int) {
  FILE* f = m_pFile;
  M -= m_fMt;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  if (!(N > 1e-5f) || !(B > 1e-5f)) {
    m_strError.Format("基底宽度B=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算地基应力，请检查输入数据。", B, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn;
  // The base is written as the balance-weight wall's: the force by one name, on an inclined base
  // too, the lever with its own spacing, the ratio toe to heel.
  if (f) {
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    Write_B_e(0, f, nullptr, B, e);
    fprintf_stored(f, "    基础底面合力作用点距离基础趾点的距离 Zn =  %.3f(m)\n", Zn);
  }
  if (std::fabs(e) > B / 2) CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  float sT, sH;
  if (std::fabs(e) < B / 6) sT = N / B * (1 + 6 * e / B), sH = N / B * (1 - 6 * e / B);
  else if (e > 0) sT = 2 * N / (3 * NotTiny(Zn)), sH = 0;
  else sT = 0, sH = 2 * N / (3 * NotTiny(B - Zn));
  if (f) {
    fprintf_stored(f, "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", sT, sH);
    if (sH > 1e-5f) fprintf_stored(f, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", sT, sH, sT / sH);
  }
  const float lim = m_fPianXin_JiDi * B;
  const int okE = behindFree ? !(e > lim) : std::fabs(e) <= lim;
  if (okE) CheckLine(f, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  else CheckLine(f, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  const int okC = ChengZai_YanSuan(m, sT, sH, N / B);
  m_fN[k] = N, m_fM[k] = M, m_fZn[k] = Zn, m_fPianXinJu[k] = e;
  m_fE_XiShu[k] = m_fPianXin_JiDi, m_fB_JiDi = B;
  m_fYingLi_QiangZhi[k] = sT, m_fYingLi_QiangZhong[k] = sH, m_fYingLi_PingJun[k] = N / B;
  m_fYingLi_Max[k] = std::max(sT, sH);
  return okE && okC;
}

int CDTQ_JiSuan_XieHeBan::HuaYi_QingXie(CDTQ_Base* m, float mu, float mu2, float n, float Ws, bool muWritten) {
  const QuanTuYa Th = Get_QuanTuYa();
  if (std::fabs(n) <= 1e-5f) return HuaYi_Common(m, mu, muWritten);
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  // An inclined base: forces normal to and along it.
  if (f && !muWritten) fprintf_stored(f, "    基底摩擦系数   = %.3f\n", mu);
  const float a0 = std::atan(n), c = std::cos(a0), s = std::sin(a0);
  const float G = m_fQiangShen_W + m_fW_Tu + m_fW_Tu2 + m_Jc.W, gw = m_fFX_ShuiYaLi, gu = m_fFX_FuLi;
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  const float N = G - ShuiPy() + ad.Y, Nd = 1.1f * G - gw * (m_ShuiMian[kPy] + m_ShuiBei[kPy]) - gu * m_ShuiDi[kPy] + ad.Yd;
  const float Hx = Th.Ex + m_fDiZhen_Px - ShuiPx() + ad.X;
  const float Hd = m_fFX_TuYaLi * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px - gw * (m_ShuiMian[kPx] + m_ShuiBei[kPx]) -
                   FX_DiShui_Px(m) * m_ShuiDi[kPx] + ad.Xd;
  const float Wn = c * N, Wt = s * N, En = c * Th.Ey + s * Hx, Et = c * Hx - s * Th.Ey;
  const bool sepEp = m->m_nBiaoZhun == BZ_TIELU || m->m_nBiaoZhun == BZ_GONGLU;
  // The report repeats the base's components, as the balance-weight wall's does.
  CRTF* const report = m_pRTF;
  if (f) {
    fprintf_stored(f, "    采用倾斜基底增强抗滑动稳定性,计算过程如下:\n    基底倾斜角度 = %.3f (度)\n", a0 * 180 / murus::calc::kPi);
    const char* line = sepEp ? "    Wn = %.3f(kN) En = %.3f(kN) Wt = %.3f(kN) Et = %.3f(kN)\n"
                             : "    Wn = %.3f(kN) En = %.3f(kN)  Wt = %.3f(kN) Et = %.3f(kN)\n";
    fprintf_stored(f, line, Wn, En, Wt, Et);
    if (report) report->InsertText(line, Wn, En, Wt, Et);
  }
  // A passive force in front, normal to and along the base.
  const float Epn = ad.Epx * s + ad.Epy * c, Ept = ad.Epx * c - ad.Epy * s;
  if (f && (std::fabs(Epn) > 1e-5f || std::fabs(Ept) > 1e-5f)) {
    fprintf_stored(f, "    Epn = %.3f(kN) Ept = %.3f(kN)\n", Epn, Ept);
    if (report) report->InsertText("    Epn = %.3f(kN) Ept = %.3f(kN)\n", Epn, Ept);
  }
  const float R = std::max(0.0f, std::max(0.0f, (Wn + En + Epn) * mu) - Ept), T = Et - Wt;
  const float yE = m_fFX_TuYaLi * Th.Ey;
  float Rd = (c * Nd + c * yE + s * Hd) * mu, Td = (c * Hd - s * yE) - s * Nd;
  if (c > 1e-5f) Rd /= c, Td /= c;
  // The same verdict as a level base, with the inclined base's forces and design equation.
  const int ok = HuaYi_Result(m, T, R, Rd, Td);
  // The base may also slide with the wedge of foundation soil down to the heel level.
  // The added forces' vertical parts count before the resistance is floored.
  float T2 = Th.Ex + m_fDiZhen_Px - ShuiPx(), R2 = (G + Th.Ey + Ws - ShuiPy()) * mu2;
  murus::calc::SlideWithAdded(ad, mu2, T2, R2);
  if (f) {
    // The book follows the balance-weight wall's, which sets this line off by a tab.
    fprintf_stored(f, m->m_nJiChuLeiXing == 3 ? "\t  换填土摩擦系数 = %.3f\n" : "\t  地基土摩擦系数 = %.3f\n", mu2);
    fprintf_stored(f, "    地基土层水平向: 滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T2, R2);
  }
  float Kc2 = R2 / NotTiny(T2);
  int ok2 = 1;
  if (Kc2 < 0) {
    Kc2 = 1e8f;
    NegativeSliding(m, f);
  } else if (Kc2 > m_fKc) {
    CheckLine(f, true, "    地基土层水平向: 滑移验算满足: Kc2 =  %.3f > %.3f", Kc2, m_fKc);
  } else {
    ok2 = 0;
    murus::calc::MarkedFailure(*this, f, "    地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f", Kc2, m_fKc);
  }
  m_fHuaYi_DiJiTu_ZuHe[0][k] = T2, m_fHuaYi_DiJiTu_ZuHe[1][k] = R2, m_fHuaYi_DiJiTu_ZuHe[2][k] = Kc2, m_bTuCeng_HuaYi = 1;
  m_fHuaYi_DiJiTu_JiSuan[0] = T2, m_fHuaYi_DiJiTu_JiSuan[1] = R2, m_fHuaYi_DiJiTu_JiSuan[2] = Kc2;
  // The combination keeps the base's own sliding verdict; the soil plane's has its factor beside
  // it and fails the check through the return value.
  return ok && ok2;
}

int CDTQ_JiSuan_XieHeBan::DiJi_QingXie(CDTQ_Base* m, float n, float drop) {
  const QuanTuYa Th = Get_QuanTuYa();
  float N, M;
  Get_NM(N, M);
  // The base bears along its own length; a key makes the wall stand on it as on a level base, and
  // the projection switch checks its plan width under the vertical force.
  float Bf = std::hypot(m_fQiangDi_B, drop);
  const bool inclined = std::fabs(n) > 1e-5f && !m->m_bTuSun, plan = inclined && m->m_nJiDiKuanDu != 0;
  if (plan) {
    Bf = m_fQiangDi_B;
    if (m_pFile) fprintf_stored(m_pFile, "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n");
  } else if (inclined) {
    const float a0 = std::atan(n);
    N = std::cos(a0) * (m_fQiangShen_W + m_fW_Tu + m_fW_Tu2 - ShuiPy() + m_fFj_Y) + std::cos(a0) * Th.Ey +
        std::sin(a0) * ShuiPingLi();
    if (m_pFile) fprintf_stored(m_pFile, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
  }
  return DiJi_NM(m, 0, Bf, N, M);
}

Murus_WenDingZuHe CDTQ_JiSuan_XieHeBan::WenDingZuHe(CDTQ_Base* m, float n, bool slidingOnly) {
  Murus_WenDingZuHe d;
  d.n = m_nGK, d.names = m_strGK;
  d.T = m_fHuaYi_ZuHe[0], d.R = m_fHuaYi_ZuHe[1], d.Kc = m_fHuaYi_ZuHe[2], d.HuaYiFC = m_fHuaYiFC;
  d.Mo = m_fQingFu_ZuHe[0], d.Mr = m_fQingFu_ZuHe[1], d.K0 = m_fQingFu_ZuHe[2], d.QingFuFC = m_fQingFuFC;
  // Every wall on a replaced fill has the soil under it checked in each combination: a failure
  // there must not vanish from the closing part.
  d.eRatio = m_fE_XiShu, d.paHuanTian = m_fRongXu_HuanTian;
  // The level plane through the foundation soil under an inclined base slides where no key holds
  // the wall, on natural ground, a slab or a replaced fill. A wall on piles or steps never checks
  // it: no plane is shown that no combination checked.
  const int t = m->m_nJiChuLeiXing;
  const bool soilPlane = (t == 0 || t == 1 || t == 3) && !m->m_bTuSun && std::fabs(n) > 0.00001f;
  if (soilPlane && m_bTuCeng_HuaYi) d.T2 = m_fHuaYi_DiJiTu_ZuHe[0], d.R2 = m_fHuaYi_DiJiTu_ZuHe[1], d.Kc2 = m_fHuaYi_DiJiTu_ZuHe[2];
  d.steppedNoSliding = t == 2;
  d.slidingOnly = slidingOnly;
  return d;
}

int CDTQ_JiSuan_XieHeBan::DiJi_JiChu(CDTQ_Base* m, float n) {
  FILE* f = m_pFile;
  const int t = m->m_nJiChuLeiXing;
  const bool plan = m->m_nJiDiKuanDu != 0 && std::fabs(n) > 1e-5f;
  float N, M;
  Get_NM(N, M);
  float T = ShuiPingLi();
  Murus_JiChu_NM(m_Jc, n, !plan, N, T, M);
  if (f) {
    fprintf_stored(f, t == 2 ? "    基础为台阶式基础，只验算基础底的偏心距\n" : "    基础类型为钢筋砼底板，验算底板下偏心距及压应力\n");
    fprintf_stored(f, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
    if (t == 2) fprintf_stored(f, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", m_Jc.dx + m_Jc.xj);
    if (t == 1 && std::fabs(n) > 1e-5f)
      fprintf_stored(f, plan ? "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n" : "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n");
  }
  if (t != 2)
    // On its plan the slab is the wall's own base width, as the balance-weight wall's.
    return DiJi_NM(m, 0, plan ? m_fQiangDi_B : m_Jc.B, N, M);
  const int ok = DiJi_PianXin(m, m_Jc.B, N, M);
  if (!m_strError.IsEmpty()) return 0;
  return Murus_TaiJie_KuanDu(*this, *m, f, m_fQiangDi_B, m_fZn[std::clamp(m_nCurGK, 0, kMaxGK - 1)]) && ok;
}

int CDTQ_JiSuan_XieHeBan::JiChu_YanSuan(CDTQ_Base* m, float n) {
  float N, M;
  Get_NM(N, M);
  // The wall-top moment moves the resultant the bearing check takes, but the slab is designed for the
  // wall's own forces on it.
  if (m->m_nBiaoZhun != BZ_GONGLU || m->m_nJiChuLeiXing != 1)
    return Murus_JiChu_YanSuan(*this, *m, m_pFile, m_Jc, n, N, ShuiPingLi(), M, m_DiBan);
  // The highway code designs the slab's bars for the factored forces; its pressures, toe shear and
  // key stay with the characteristic ones.
  float Nd, Td, Md;
  Get_NTM_SheJi(m, Nd, Td, Md);
  Murus_JiChuTi d = m_Jc;
  d.W *= m_fFX_QiangZhong;
  return Murus_JiChu_YanSuan(*this, *m, m_pFile, m_Jc, n, N, ShuiPingLi(), M, d, Nd, Td, Md, m_DiBan);
}

int CDTQ_JiSuan_XieHeBan::HuaYi_JiChuLeiXing(CDTQ_Base* m, float mu, float mu2, float n, float drop) {
  const int t = m->m_nJiChuLeiXing;
  if (t == 4) return HuaYi_MaoZhuang(m, mu);
  if (t == 2) return HuaYi_TaiJie(m);
  // A given key decides the sliding whatever the base slope.
  if (m->m_bTuSun) return HuaYi_TuSun(m, mu);
  float dx = m_fQiangDi_B, dy = drop;
  // The friction is named before the slab it slides on.
  if (m_pFile) fprintf_stored(m_pFile, "    基底摩擦系数   = %.3f\n", mu);
  if (t == 1) {
    // A slab slides with the wall; under an inclined one the soil wedge lies below its bottom.
    if (m_pFile) {
      Put(m_pFile, "    因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n");
      Put(m_pFile, "    基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_Jc.A, m_Jc.W);
    }
    Murus_JiChu_Wedge(*m, m_fQiangDi_B, n, dx, dy);
  }
  // Under water at either corner of the base the wedge weighs with its buoyant unit weight.
  float gs = Murus_JiDi_Gama(*m);
  if (m->IsJinShui() && (m_fQiangDi_Y2 - drop < murus::ShuiWei_Nei(*m) || m_fQiangDi_Y2 < murus::ShuiWei_Wai(*m)))
    gs = m->m_fDiJi_GamaF;
  return HuaYi_QingXie(m, mu, mu2, n, dx * 0.5f * dy * gs, true);
}

int CDTQ_JiSuan_XieHeBan::DiJi_JiChuLeiXing(CDTQ_Base* m, float n, float drop) {
  const int t = m->m_nJiChuLeiXing;
  if (t == 4 || t == 1 || t == 2) {
    if (m_pFile) fprintf_stored(m_pFile, "(三) 地基应力及偏心距验算\n");
    return t == 4 ? DiJi_MaoZhuang(m) : DiJi_JiChu(m, n);
  }
  const bool fill = t == 3;
  if (m_pFile)
    fprintf_stored(m_pFile, fill ? "(三) 地基应力及偏心距验算\n    基础类型为换填土式，验算墙底偏心距及压应力\n"
                                 : "(三) 地基应力及偏心距验算\n    基础类型为天然地基，验算墙底偏心距及压应力\n");
  int ok = DiJi_QingXie(m, n, drop);
  if (fill && m_strError.IsEmpty()) {
    const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
    float p, pa;
    const int holds = Murus_HuanTianTu_YanSuan(*this, m, m_pFile, m_fN[k], m_fQiangDi_X2, m_fQiangDi_Y2,
                                               m_fQiangDi_X2 + m_fQiangDi_B, m_fQiangDi_Y2 - drop, p, pa);
    m_fRongXu_HuanTian[k] = pa;
    ok = ok && holds;
  }
  return ok;
}

int CDTQ_JiSuan_XieHeBan::HuaYi_TuSun(CDTQ_Base* m, float mu) {
  const QuanTuYa Th = Get_QuanTuYa();
  FILE* f = m_pFile;
  m_bTuSunQiangDu_OK = 1;
  if (!m->m_bTuSun) return HuaYi_Common(m, mu);
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  float N, M;
  Get_NM_TuSun(m, N, M);
  // The friction heads the section whichever way the key is taken.
  if (f) fprintf_stored(f, "    基底摩擦系数   = %.3f\n", mu);
  if (m->m_nTuSunSheJi) {
    // The key is to be sized: the wall slides without it, and the key takes what friction cannot.
    if (f) fprintf_stored(f, "    无凸榫时滑动稳定性验算：\n");
    const int ok = HuaYi_Common(m, mu, true);
    Murus_TuSun_SheJi(*this, m, f, ok, m_fHuaYi_ZuHe[2][k], N, M, m_fQiangDi_B, Th.Ex, m_fDiZhen_Px, ShuiPx_PingHua(m));
    return ok;
  }
  const float B = m_fQiangDi_B;
  // The moment on the wall's top shifts the base pressures the key stands in.
  M -= m_fMt;
  if (f) {
    fprintf_stored(f, "    采用防滑凸榫增强抗滑动稳定性,计算过程如下:\n");
    fprintf_stored(f, "    基础底面宽度   B  = %.3f (m)\n    墙身重力的力臂 Zw = %.3f (m)\n", B, m_fQiangShen_X - m_fQiangDi_X2);
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    fprintf_stored(f, "    基础底面合力作用点距离墙趾点的距离 Zn = %.3f(m)\n", M / NotTiny(N));
  }
  float R, ER, sp;
  const int acts = Murus_TuSun(*this, m, f, N, M, B, mu, R, ER, sp);
  if (acts < 0) return 0;
  if (!acts) {
    m->m_bTuSun = 0;
    return HuaYi_Common(m, mu, true);
  }
  float T = Th.Ex + m_fDiZhen_Px - ShuiPx_PingHua(m);
  const murus::calc::AddedForces ad = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2, m_fQiangDi_Y2);
  // The key's pressures already hold the added forces' vertical parts.
  murus::calc::SlideWithAdded(ad, mu, T, R, true);
  const float ET = m_fFX_TuYaLi * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px - m_fFX_ShuiYaLi * (m_ShuiMian[kPx] + m_ShuiBei[kPx]) + ad.Xd;
  if (f) fprintf_stored(f, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  float Kc = R / NotTiny(T);
  int ok;
  if (Kc < 0) {
    Kc = 1e8f, ok = 1;
    NegativeSliding(m, f);
  } else if (Kc > m_fKc) {
    ok = 1;
    murus::calc::SlideLine(*this, *m, f, true, false, "    滑移验算满足: Kc =  %.3f > %.3f", Kc, m_fKc);
  } else {
    ok = 0;
    murus::calc::SlideLine(*this, *m, f, false, true, "    滑移验算不满足: Kc = %.3f <= %.3f", Kc, m_fKc);
  }
  m_fHuaYi_ZuHe[0][k] = T, m_fHuaYi_ZuHe[1][k] = R, m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYiFC[k] = ER - ET;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  m_fTuSun_pp = sp;
  // The key that breaks fails the sliding with it.
  m_bHuaYi_GK[k] = ok && m_bTuSunQiangDu_OK;
  return m_bHuaYi_GK[k];
}

int CDTQ_JiSuan_XieHeBan::QingFu_MaoZhuang(CDTQ_Base* m) {
  const QuanTuYa Th = Get_QuanTuYa();
  const CDTQJc_MaoZhuang& p = m->m_JcMaoZhuang;
  // The wall turns about the cap's toe, dx in front of and dy below its own.
  const float dx = p.m_fJinBian, dy = p.m_fGao;
  float xj, A;
  const float Wj = Murus_MaoZhuang_W(*this, *m, m_fQiangDi_B, xj, &A),
              Mmao = Murus_MaoZhuang_Mmao(*m, m_pFile, m_fQiangDi_B, A, Wj, xj);
  const float Ms = (m_fQiangShen_X - m_fQiangDi_X2 + dx) * m_fQiangShen_W + (m_fX_Tu - m_fQiangDi_X2 + dx) * m_fW_Tu +
                   (m_fZ_Tu2 + dx) * m_fW_Tu2 + (dx + xj) * Wj;
  float Mr = Ms + (Th.Zx + dx) * Th.Ey + Mmao, Mo = (Th.Zy + dy) * Th.Ex + m_fDiZhen_Px * (DiZhen_Zs() + dy);
  float ER = 0.8f * Ms + m_fFX_TuYaLi * Th.Ey * (Th.Zx + dx) + Mmao,
        ET = m_fFX_TuYaLi * (Th.Zy + dy) * Th.Ex + m_fFX_DiZhen * m_fDiZhen_Px * (DiZhen_Zs() + dy);
  const murus::calc::AddedForces a = murus::calc::GetAddedForces(*m, m_nCurGK, m_fQiangDi_X2 - dx, m_fQiangDi_Y2 - dy);
  Mr += a.Mr, Mo += a.Mo, ER += a.Mrd, ET += a.Mod;
  return QingFu_WaterAndTop(m, dx, dy, Mo, Mr, ER, ET);
}

int CDTQ_JiSuan_XieHeBan::DiJi_PianXin(CDTQ_Base* m, float B, float N, float M) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  // The moment on the wall's top moves the resultant on the base.
  M -= m_fMt;
  if (!(N > 1e-5f) || !(B > 1e-5f)) {
    m_strError.Format("基础底面宽度B=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算地基应力，请检查输入数据。", B, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn, lim = m_fPianXin_JiDi * B;
  if (f) {
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    Write_B_e(0, f, nullptr, B, e);
    fprintf_stored(f, "    基础底面合力作用点距离基础趾点的距离 Zn =  %.3f(m)\n", Zn);
  }
  if (std::fabs(e) > B / 2) CheckLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  const int okE = std::fabs(e) <= lim;
  if (okE) CheckLine(f, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  else CheckLine(f, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B, lim);
  // Piles or rock carry the load: the soil's bearing is not checked.
  m_fN[k] = N, m_fM[k] = M, m_fZn[k] = Zn, m_fPianXinJu[k] = e;
  m_fE_XiShu[k] = m_fPianXin_JiDi, m_fB_JiDi = B;
  return okE;
}

#define QT_CLASS CDTQ_JiSuan_XieHeBan
#include "jisuan_qiangti_courses.inc"
#include "jisuan_qiangti_jichu.inc"
#undef QT_CLASS
