// The building-slope cantilever wall: water on its outline, the soil resting on
// its heel and toe slabs (split at the water level behind the wall) and the
// seismic force of the wall or of the stem above a section.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "murus/jpdtq.h"
#include "murus/jpjs_zhongli.h"
#include "murus/slope_sections.h"

namespace {
constexpr float kTol = 0.00001f;

CJPDTQ_XuanBi_Base* X(CJPDTQ_Base* m) { return static_cast<CJPDTQ_XuanBi_Base*>(m); }

using Poly = std::vector<std::pair<float, float>>;

// The part of a polygon on one side of a line a·x + b·y ≤ c (Sutherland–Hodgman).
Poly Clip(const Poly& p, float a, float b, float c) {
  Poly r;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& P = p[i];
    const auto& Q = p[(i + 1) % n];
    const float fp = a * P.first + b * P.second - c, fq = a * Q.first + b * Q.second - c;
    if (fp <= 0) r.push_back(P);
    if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
      const float t = fp / (fp - fq);
      r.emplace_back(P.first + t * (Q.first - P.first), P.second + t * (Q.second - P.second));
    }
  }
  return r;
}

float AreaCentroid(const Poly& p, float& cx, float& cy) {
  cx = cy = 0;
  if (p.size() < 3) return 0;
  std::vector<float> x, y;
  for (const auto& q : p) x.push_back(q.first), y.push_back(q.second);
  const float A = std::fabs(area_poli(static_cast<int>(p.size()), x.data(), y.data()));
  if (A > 1e-9f) centroid_poli(static_cast<int>(p.size()), x.data(), y.data(), cx, cy);
  return A;
}

// Weight and centroid of a soil region, γ above the water level wl and γ' below it; wet the
// area below the level.
float SplitWeight(const Poly& p, float wl, float g, float gw, float& cx, float& cy, float& wet, float& wx,
                  float& wy) {
  float ux, uy, lx, ly;
  const float Au = AreaCentroid(Clip(p, 0, -1, -wl), ux, uy), Al = AreaCentroid(Clip(p, 0, 1, wl), lx, ly);
  const float Wu = Au * g, Wl = Al * gw, W = Wu + Wl;
  wet = Al, wx = Al > kTol ? lx : 0, wy = Al > kTol ? ly : 0;
  cx = cy = 0;
  if (W > kTol) cx = (Wu * ux + Wl * lx) / W, cy = (Wu * uy + Wl * ly) / W;
  return W;
}

// A layered fill of one layer is that layer, whatever the single-fill values still hold.
void SoilGamma(CJPDTQ_Base* m, float D, float& g, float& gw) {
  g = m->m_fTianTu_Gama, gw = m->m_fTianTu_GamaF;
  if (!m->m_bFenCengTianTu || D <= kTol) return;
  const int n = std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
  float top = 0, sg = 0, sw = 0;
  for (int i = 0; i < n && top < D; ++i) {
    const float t = i == n - 1 ? D - top : std::min(m->m_TuCeng[i].m_fHou, D - top);
    sg += t * m->m_TuCeng[i].m_fGama, sw += t * m->m_TuCeng[i].m_fGamaF, top += t;
  }
  g = sg / D, gw = sw / D;
}

void ZeroTest(CDTQ_JiSuan::ShuiLi& w) {
  if (std::fabs(w[kPx]) < kTol && std::fabs(w[kPy]) < kTol) w[kXp] = w[kYp] = 0;
}
}  // namespace

CJPDTQ_JiSuan_XB::CJPDTQ_JiSuan_XB() { m_nQiangXing = 5; }
CJPDTQ_JiSuan_FB::CJPDTQ_JiSuan_FB() { m_nQiangXing = 6; }

int CJPDTQ_JiSuan_ZhongLi::SlabWater(CJPDTQ_Base* m, const std::vector<int>& facePts, const std::vector<int>& backPts,
                                     int baseA, int baseB, ShuiLi& face, ShuiLi& back, ShuiLi& base, ShuiLi& top,
                                     bool fromSoilTop) {
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  const float yf = m->m_fShuiWei_Wai - m->m_fQiangDingBiaoGao, yb = m->m_fShuiWei_Nei - m->m_fQiangDingBiaoGao;
  const bool quake = m->HaveDiZhenLi() && m_bZH_DiZhen;
  const float b = X(m)->m_fB, d0 = m->m_fPoQiShenDu;
  std::vector<float> px, py;
  for (int i : facePts) px.push_back(x[i]), py.push_back(y[i]);
  Get_PxPyXpYp(static_cast<int>(px.size()), px.data(), py.data(), yf, 1, face[kPx], face[kPy], face[kXp], face[kYp]);
  if (quake) face[kPx] *= m->m_fDongShui_Mian;
  ZeroTest(face);
  // The back from the top of the stem's back; a soil surface starting below the top adds its point.
  // Face-side water over the top stands on the back above that surface too, where the back-side
  // water may also stand: that part holds one water, the face side's when the back starts at the
  // soil, else the higher of the two. Water taken with the soil is in the soil's pressure below
  // that surface, not in the open above it.
  const bool soilHolds = Murus_SoilHoldsBackWater(*m);
  const bool overSoil = m->m_bPoQiQiangBei && d0 > 0 && (yf > 0 || (soilHolds && !fromSoilTop && yb > -d0));
  px.clear(), py.clear();
  if (!((fromSoilTop || overSoil) && m->m_bPoQiQiangBei)) px.push_back(x[1]), py.push_back(y[1]);
  if (m->m_bPoQiQiangBei) px.push_back(b + m->Get_X0Po(d0)), py.push_back(-d0);
  for (int i : backPts) px.push_back(x[i]), py.push_back(y[i]);
  Get_PxPyXpYp(static_cast<int>(px.size()), px.data(), py.data(), yb, 1, back[kPx], back[kPy], back[kXp], back[kYp]);
  if (soilHolds && overSoil) back[kPx] = back[kPy] = back[kYp] = 0;
  if (overSoil) {
    float ax[2] = {x[1], b + m->Get_X0Po(d0)}, ay[2] = {y[1], -d0};
    ShuiLi a = {};
    const float level = fromSoilTop ? yf : yf > 0 ? std::max(yf, yb) : yb;
    Get_PxPyXpYp(2, ax, ay, level, 1, a[kPx], a[kPy], a[kXp], a[kYp]);
    const float dX = back[kPx] + a[kPx], dY = back[kPy] + a[kPy];
    back[kYp] = (back[kPx] * back[kYp] + a[kPx] * a[kYp]) / (std::fabs(dX) < kTol ? kTol : dX);
    back[kXp] = (back[kPy] * back[kXp] + a[kPy] * a[kXp]) / (std::fabs(dY) < kTol ? kTol : dY);
    back[kPx] = dX, back[kPy] = dY;
  }
  ZeroTest(back);
  if (quake) back[kPx] *= m->m_fDongShui_Bei;
  // Cleared after the zero test, so the book row still shows where the water in the soil acts.
  if (soilHolds && !overSoil) back[kPx] = back[kPy] = back[kYp] = 0;
  float bx[2] = {x[baseA], x[baseB]}, by[2] = {y[baseA], y[baseB]};
  Get_PxPyXpYp_JiChu(2, bx, by, 0, yf, yb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  ZeroTest(base);
  ShuiLi_Clear({top});
  if (yf > 0) top[kPy] = -yf * b * 10, top[kXp] = b / 2;
  ZeroTest(top);
  return 1;
}

int CJPDTQ_JiSuan_XB::Get_Force_Shui(CJPDTQ_Base* m, float& faceX, float& faceY, float& faceXc, float& faceYc,
                                     float& backX, float& backY, float& backXc, float& backYc, float& baseX,
                                     float& baseY, float& baseXc, float& baseYc, float& topX, float& topY, float& topXc,
                                     float& topYc) {
  ShuiLi face = {}, back = {}, base = {}, top = {};
  SlabWater(m, {6, 7, 8, 9, 0}, {2, 3, 4, 5}, 5, 6, face, back, base, top);
  PutWater(face, faceX, faceY, faceXc, faceYc), PutWater(back, backX, backY, backXc, backYc);
  PutWater(base, baseX, baseY, baseXc, baseYc), PutWater(top, topX, topY, topXc, topYc);
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::SlabSoil(CJPDTQ_Base* m, const SlabView& v, CRTF* rtf, int& n) {
  CRTF* held = m_pRTF;
  m_pRTF = rtf;
  CJPDTQ_XuanBi_Base* w = X(m);
  m_fWs1 = m_fXs1 = m_fYs1 = m_fWs1b = m_fXs1b = m_fYs1b = m_fWs2 = m_fAs2 = m_fHs2 = m_fW_DZ = m_fX_DZ = m_fY_DZ = 0;
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  const float b = w->m_fB, wl = m->IsJinShui() ? m->m_fShuiWei_Nei - m->m_fQiangDingBiaoGao : -1000;
  float low = 0;
  for (int i = 0; i < v.points; ++i) low = std::min(low, y[i]);
  float g, gw;
  SoilGamma(m, -low, g, gw);
  if (m->m_bPoQiQiangBei) x[1] = b + m->Get_X0Po(m->m_fPoQiShenDu), y[1] = -m->m_fPoQiShenDu;
  const int code = m_nTuYaLiFangFa;
  const bool vertical = code == 1 || code == 2 || code == 4, second = code == 0 && m_bDiErPoLieMian;
  const int a0 = v.slabTop, a1 = v.slabTop + 1, h = v.heel;
  float Px = x[a1], Py = y[a1];
  if (!vertical) {
    float ex = x[1], ey = y[1];
    // Any pressure method that found a second rupture plane (a corrected Coulomb one too) bounds the
    // soil moving with the wall by that plane; only Coulomb's own carries it on up to the ground (Q).
    if (m_bDiErPoLieMian)
      ex = x[h] + 100 * std::cos(m_fAlfa2_PoLie + 1.5707964f), ey = y[h] + 100 * std::sin(m_fAlfa2_PoLie + 1.5707964f);
    float ix = 0, iy = 0;
    if (JH_GetInterPoint_LineSection_LineSection(x[a0], y[a0], x[a1], y[a1], x[h], y[h], ex, ey, ix, iy, kTol) == 1)
      Px = ix, Py = iy;
  }
  bool haveQ = false;
  float Qx = 0, Qy = 0;
  int seg = 0;
  if (second || vertical) {
    float X0, Y0;
    seg = GetJiaoDian_LineSection_PoMianXian(m, Px - b, Py, second ? -m_fAlfa2_PoLie : 0.0f, X0, Y0);
    if (seg) haveQ = true, Qx = X0 + b, Qy = Y0;
  }
  Poly region;
  for (int i = 1; i <= a0; ++i) region.emplace_back(x[i], y[i]);
  region.emplace_back(Px, Py);
  if (haveQ) region.emplace_back(Qx, Qy);
  float cx, cy, wet, wx, wy;
  m_fWs1 = SplitWeight(region, wl, g, gw, cx, cy, wet, wx, wy);
  m_fXs1 = cx, m_fYs1 = cy, m_fW_DZ = v.waterInSoil ? 10 * wet : 0;
  if (m_fW_DZ > 0) m_fX_DZ = wx, m_fY_DZ = wy;
  ++n;
  Out("  %d 岩土重计算\n", n);
  if (m_fWs1 > 0.001f)
    Out("\t整个墙踵上的土重(不包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fWs1, m_fXs1, m_fYs1);
  const float beta = m_LangKen.Get_Beita_TianLiao(m, 0);
  auto column = [&](float from, float to, int nSeg, float& W, float& wx, float& wy) {
    W = to > kTol ? Get_TuZhu_G_InQB(m, to, beta, wx, wy, from, nSeg) : 0;
    wx += b;
  };
  const float end = vertical ? x[h] - b : (haveQ ? Qx - b : 0);
  float S = 0, sx = 0, sy = 0;
  column(0, end, seg, S, sx, sy);
  if (S > 0) {
    const char* text =
        v.plainColumnText
            ? (m->m_nTuYaLiFangFa < 1
                   ? "\t整个墙踵上墙背与第二破裂面之间超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
                   : "\t整个墙踵上墙背与假想墙背之间超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n")
            : (m->m_nTuYaLiFangFa < 1
                   ? "\t整个墙踵上墙背与第二破裂面之间的超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
                   : "\t整个墙踵上墙背与假想墙背之间的超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n");
    Out(text, S, sx, sy);
    m_fXs1 = (S * sx + m_fWs1 * m_fXs1) / (S + m_fWs1), m_fYs1 = (S * sy + m_fWs1 * m_fYs1) / (S + m_fWs1);
    m_fWs1 += S;
  }
  m_fWs1b = m_fWs1, m_fXs1b = m_fXs1, m_fYs1b = m_fYs1;
  if (v.heelHaunch) {
    // Only the soil beyond the haunch end loads the heel cantilever. Behind an imaginary back its
    // top over the haunch end is the ground itself, not the chord from the back top to Q, which
    // misses a break of the slope between them.
    Poly part = Clip(region, -1, 0, -x[a0]);
    float Rx, Ry;
    if (vertical && haveQ && x[a0] < Qx && GetJiaoDian_LineSection_PoMianXian(m, x[a0] - b, y[a0], 0.0f, Rx, Ry))
      part = {{x[a0], y[a0]}, {Px, Py}, {Qx, Qy}, {Rx + b, Ry}};
    float px, py, pw, qx, qy;
    float Wc = SplitWeight(part, wl, g, gw, px, py, pw, qx, qy);
    if (Wc > 0.001f)
      Out("\t墙踵悬挑板上的土重(不包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", Wc, px, py);
    float Sc = 0, scx = 0, scy = 0;
    column(x[a0] - b, end, seg, Sc, scx, scy);
    if (Sc > 0) {
      Out(m->m_nTuYaLiFangFa < 1
              ? "\t墙踵悬挑板上墙背与第二破裂面之间的超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
              : "\t墙踵悬挑板上墙背与假想墙背之间的超载换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n",
          Sc, scx, scy);
      px = (Sc * scx + Wc * px) / (Sc + Wc), py = (Sc * scy + Wc * py) / (Sc + Wc), Wc += Sc;
    }
    m_fWs1b = Wc, m_fXs1b = px, m_fYs1b = py;
  }
  const float e = m->m_fMaiShen, B1 = w->m_fDL, tr = v.toeRoot, te = w->m_fDH0;
  if (te < e) {
    const bool toeHaunch = v.toeHaunch;
    const float at = toeHaunch ? w->m_fYB1 : 0, ct = toeHaunch ? w->m_fYH1 : 0;
    Poly toe{{0, 0}, {B1, 0}};
    if (toeHaunch) toe.emplace_back(B1 + at, 0), toe.emplace_back(B1 + at, std::max(e - tr - ct, 0.0f));
    toe.emplace_back(B1, std::max(e - tr, 0.0f));
    toe.emplace_back(0, std::max(e - te, 0.0f));
    float tx, ty;
    m_fWs2 = AreaCentroid(toe, tx, ty) * m->m_fDiJi_Gama;
    m_fAs2 = tx, m_fHs2 = ty;
    if (m_fWs2 > 0.001f) Out("\t墙趾板上的土重 = %.3f(kN) 相对于趾点力臂=%.3f(m)\n", m_fWs2, m_fAs2);
  }
  Out("\n");
  if (!m_bZH_TianTu) m_fWs1 = m_fXs1 = m_fYs1 = m_fWs1b = m_fXs1b = m_fYs1b = m_fWs2 = m_fAs2 = m_fHs2 = 0;
  m_pRTF = held;
  return 1;
}

int CJPDTQ_JiSuan_XB::Get_Force_TuZhong(CJPDTQ_Base* m, CRTF* rtf, int& n) {
  const CJPDTQ_XuanBi_Base* w = X(m);
  SlabView v;
  v.points = 10, v.slabTop = 3, v.heel = 5, v.toeRoot = w->m_fDH, v.waterInSoil = true;
  v.heelHaunch = (w->m_nJiaYe == 2 || w->m_nJiaYe == 3) && w->m_fYB2 > 0.001f;
  v.toeHaunch = w->m_nJiaYe == 1 || w->m_nJiaYe == 3;
  return SlabSoil(m, v, rtf, n);
}

int CJPDTQ_JiSuan_XB::Get_Force_DiZhen(CJPDTQ_Base* m, float depth, float& F, float& Fv, float& x, float& y) {
  F = Fv = x = y = 0;
  if (m->m_nLieDu == 0) return 1;
  auto* s = dynamic_cast<CJPDTQ_XuanBi*>(m);
  if (!s) return 0;
  CJPDTQ_XuanBi c = *s;
  if (depth > 0) {
    // The stem above the section alone, its outline closed at the section.
    c.m_fH = depth, c.m_nJiaYe = 0, c.m_fDL = c.m_fDL1 = c.m_fDH = c.m_fDH0 = c.m_fDH1 = 0;
    c.m_nJiChuLeiXing = 0;
    float dh[5] = {};
    c.GetDH_QingXie(dh);
    c.m_fDH2 = -dh[4];
  }
  return CJPDTQ_JiSuan_ZhongLi::Get_Force_DiZhen(&c, m_pJPDTQ->Get_H_Qiang(), F, Fv, x, y);
}

int CJPDTQ_JiSuan_FB::Get_Force_Shui(CJPDTQ_Base* m, float& faceX, float& faceY, float& faceXc, float& faceYc,
                                     float& backX, float& backY, float& backXc, float& backYc, float& baseX,
                                     float& baseY, float& baseXc, float& baseYc, float& topX, float& topY, float& topXc,
                                     float& topYc) {
  ShuiLi face = {}, back = {}, base = {}, top = {};
  SlabWater(m, {5, 6, 7, 0}, {2, 3, 4}, 4, 5, face, back, base, top, true);
  PutWater(face, faceX, faceY, faceXc, faceYc), PutWater(back, backX, backY, backXc, backYc);
  PutWater(base, baseX, baseY, baseXc, baseYc), PutWater(top, topX, topY, topXc, topYc);
  return 1;
}

int CJPDTQ_JiSuan_FB::Get_Force_TuZhong(CJPDTQ_Base* m, CRTF* rtf, int& n) {
  SlabView v;
  v.points = 8, v.slabTop = 2, v.heel = 4, v.toeRoot = X(m)->m_fDH, v.plainColumnText = true;
  return SlabSoil(m, v, rtf, n);
}

int CJPDTQ_JiSuan_FB::Get_Force_DiZhen(CJPDTQ_Base* m, float depth, float& F, float& Fv, float& x, float& y) {
  F = Fv = x = y = 0;
  if (m->m_nLieDu == 0) return 1;
  auto* s = dynamic_cast<CJPDTQ_FuBi*>(m);
  if (!s) return 0;
  CJPDTQ_FuBi c = *s;
  if (depth > 0) c.m_fH = depth, c.m_fDL = c.m_fDL1 = c.m_fDH = 0, c.m_nJiChuLeiXing = 0;
  return CJPDTQ_JiSuan_ZhongLi::Get_Force_DiZhen(&c, m_pJPDTQ->Get_H_Qiang(), F, Fv, x, y);
}
