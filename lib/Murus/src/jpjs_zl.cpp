// The building-slope gravity wall: its weights, the soil resting on it (fill on
// the top, wedge behind the back), water, seismic force, moment sums and the
// inputs of the pressure calculation, which acts on the back down to point 5
// (where the back meets the base line), not at the heel of an enlargement.
#include <algorithm>
#include <cmath>

#include "murus/jpdtq.h"
#include "murus/jpjs_zhongli.h"
#include "murus/slope_sections.h"

namespace {
constexpr float kTol = 0.00001f;
constexpr float kDeg = 57.29578f;

// The cast is unchecked, so it holds only for walls of the gravity family; Get_Force_DiZhen, which
// needs the exact class, tests for it with dynamic_cast.
CJPDTQ_ZhongLi_Base* G(CJPDTQ_Base* m) { return static_cast<CJPDTQ_ZhongLi_Base*>(m); }

// When both components are under 0.00001 the point of action means nothing, so its coordinates are
// cleared and the report shows no leftover from a guarded division. The components themselves are
// left as they are.
void ZeroTest(CDTQ_JiSuan::ShuiLi& w) {
  if (std::fabs(w[kPx]) < kTol && std::fabs(w[kPy]) < kTol) w[kXp] = w[kYp] = 0;
}

// Fill unit weights: the layers weighted over depth D (the last layer reaching on). A layered fill
// of one layer is that layer, whatever the single-fill values still hold.
void SoilGamma(CJPDTQ_Base* m, float D, float& g, float& gw) {
  g = m->m_fTianTu_Gama, gw = m->m_fTianTu_GamaF;
  // Without layers, or at a depth near zero, the single-fill weights stand; the depth test also
  // keeps D from being zero in the divisions below.
  if (!m->m_bFenCengTianTu || D <= kTol) return;
  const int n = std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng);
  float top = 0, sg = 0, sw = 0;
  for (int i = 0; i < n && top < D; ++i) {
    // The last layer takes whatever depth is left and the others are cut at D, so the thicknesses
    // add up to D. Two layers, 2 m at 18 and then 20, over D = 4 give (2 * 18 + 2 * 20) / 4 = 19.
    const float t = i == n - 1 ? D - top : std::min(m->m_TuCeng[i].m_fHou, D - top);
    sg += t * m->m_TuCeng[i].m_fGama, sw += t * m->m_TuCeng[i].m_fGamaF, top += t;
  }
  g = sg / D, gw = sw / D;
}
}  // namespace

// JiSuan refuses to run unless this code equals the wall's m_nType, and DrawingName chooses the
// suffix of a rebuilt name by it.
CJPDTQ_JiSuan_ZL::CJPDTQ_JiSuan_ZL() { m_nQiangXing = 1; }

// Besides filling its outputs this stores m_fX56, m_fX5 and m_fY5, the place of point 5 against
// the toe, which the moment methods below read. It must therefore run for the wall in hand before
// they do, and a call with a shortened wall replaces the stored values.
int CJPDTQ_JiSuan_ZL::Get_JiSuanCanShu(CJPDTQ_Base* m, float& A, float& W, float& xc, float& yc, float& Aj,
                                       float& Wj, float& xj, float& yj, float& x4, float& y4, float& x6,
                                       float& y6) {
  float x[40], y[40];
  m->GetQiangJiaoDian(x, y);
  m->GetQiangJiHeCanShu(A, xc, yc);
  W = A * m->Get_QiangTi_Gama(0);
  x4 = x[4], y4 = y[4], x6 = x[6], y6 = y[6];
  m_fX56 = x[5] - x[6], m_fX5 = x[5], m_fY5 = y[5];
  const float B = x4 - x6;
  if (m->m_nJiChuLeiXing == 0) {
    Aj = Wj = xj = yj = 0;
  } else if (m->m_nJiChuLeiXing == 1) {
    // The slab is as wide as the wall's base from heel to toe plus what its own data add. Its
    // centre comes back measured from the wall's toe, not from the face's top corner as xc and yc
    // are.
    m->m_JcHNTDiBan.GetJiHeCanShu(B, Aj, xj, yj, G(m)->m_fDiN2);
    Wj = Aj * m->m_JcHNTDiBan.m_fGama;
  }
  return 1;
}

// Weighs the soil carried by the wall and leaves it in two forms: m_fWt is the fill on the top
// alone, m_fWs1 that fill joined with the wedge behind the back. m_pRTF points to the caller's
// report while this runs and is put back at the end, so an early return would leave the wrong
// report in place. The base corners m_fQiangDi_X1 and m_fQiangDi_Y1 must already be set.
int CJPDTQ_JiSuan_ZL::Get_Force_TuZhong(CJPDTQ_Base* m, CRTF* rtf, int& n) {
  CRTF* held = m_pRTF;
  m_pRTF = rtf;
  m_fWs1 = m_fXs1 = m_fYs1 = m_fWt = m_fXt = m_fYt = m_fWx = m_fXx = m_fYx = 0;
  const float b = G(m)->m_fB, nk = G(m)->m_fBeiN1, s = m->m_fPoQiShiJuLi;
  const float g = m->m_fTianTu_Gama, gw = m->m_fTianTu_GamaF;
  // Soil lies on the top only when the slope starts in front of the back's top corner, at distance
  // s from it.
  if (s > 0.001f && !m->m_bPoQiQiangBei) {
    float A, As, xa, ya, xs, ys;
    Get_AreaCenter_2LineSection_And_PoMianXian(m, m_fH, 0, 0, -1.5707964f, -std::atan(nk), A, As, xa, ya, xs, ys);
    // The area routine works from the back's top corner; adding b moves the centres to the face's
    // top corner, the origin of the other coordinates here.
    xa += b, xs += b;
    // As is the part of A below water and takes the weight gw. With A = 2, As = 0.5, g = 18 and gw
    // = 10 this is 1.5 * 18 + 0.5 * 10 = 32.
    const float W = (A - As) * g + As * gw;
    float cx = (xa + xs) / 2, cy = (ya + ys) / 2;
    // The centre is weighted by the two weights; for a weight near zero the plain mean of the
    // centres above stands in, which avoids dividing by nothing.
    if (W >= 0.001f) cx = (As * gw * xs + (A - As) * g * xa) / W, cy = (As * gw * ys + (A - As) * g * ya) / W;
    if (W < 0.001f) {
      // The line carries the number of the item it belongs to (the next one), without taking it.
      Out("  %d 墙顶上的土重(包括超载) = 0(kN)\n", n + 1);
    } else {
      ++n;
      Out("  %d 墙顶上的土重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", n, W, cx, cy);
    }
    Out("\n");
    m_fWt = W, m_fXt = cx, m_fYt = cy;
  }
  // The combination's switch acts after the report line, so the printed weight is the full one
  // even where the load is left out of the sums.
  if (!m_bZH_DingHeZai || m_fWt < kTol) m_fWt = 0;
  m_fWs1 = m_fWt, m_fXs1 = m_fXt, m_fYs1 = m_fYt;
  const int code = m_nTuYaLiFangFa;
  // Soil moves with the wall in two cases: up to the second rupture plane under method 0, or up to
  // a vertical line through the heel under methods 1, 2 and 4. The latter needs the heel to lie
  // behind the back's top corner, otherwise there is no wedge.
  const bool second = code == 0 && m_bDiErPoLieMian, imag = (code == 1 || code == 2 || code == 4) && m_fQiangDi_X1 > b;
  if (second || imag) {
    float x[40], y[40];
    const int np = m->GetQiangJiaoDian(x, y);
    float low = 0;
    // The layers are averaged down to the lowest corner of the outline, not just to the wall's
    // nominal height.
    for (int i = 0; i < np; ++i) low = std::min(low, y[i]);
    float gg, ggw;
    SoilGamma(m, -low, gg, ggw);
    float A, As, xa, ya, xs, ys;
    Get_AreaCenter_2LineSection_And_PoMianXian(m, m_fH, m_fQiangDi_X1 - b, m_fQiangDi_Y1, -m_fAlfa,
                                               second ? -m_fAlfa2_PoLie : 0.0f, A, As, xa, ya, xs, ys);
    xa += b, xs += b;
    // This is the same sum as for the top fill, written as the full weight less the loss under
    // water: 2 * 18 - 0.5 * (18 - 10) = 32.
    const float W1 = A * gg, W2 = As * (gg - ggw);
    if (W1 > 0.001f) {
      const float W = W1 - W2;
      float cx = (xa + xs) / 2, cy = (ya + ys) / 2;
      if (W >= 0.001f) cx = (W1 * xa - W2 * xs) / W, cy = (W1 * ya - W2 * ys) / W;
      ++n;
      Out(second ? "  %d 墙背与第二破裂面之间土楔重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
                 : "  %d 墙背与假想墙背之间土楔重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n",
          n, W, cx, cy);
      Out("\n");
      m_fWx = W, m_fXx = cx, m_fYx = cy;
      // As with the top fill, the combination drops the wedge only after it has been reported.
      if (!m_bZH_PoMianHeZai) m_fWx = m_fXx = m_fYx = 0;
      if (m_fWx < kTol) m_fWx = 0;
      // The two bodies become one force at their common centre: 20 kN at x = 1 and 60 kN at x = 3
      // give 80 kN at x = 2.5. If the sum is next to nothing the top fill's coordinates stay, so
      // there is no division by zero.
      const float sum = m_fWs1 + m_fWx;
      if (sum >= 0.001f)
        m_fXs1 = (m_fWs1 * m_fXs1 + m_fWx * m_fXx) / sum, m_fYs1 = (m_fWs1 * m_fYs1 + m_fWx * m_fYx) / sum;
      m_fWs1 = sum;
    }
  }
  m_pRTF = held;
  return 1;
}

// Finds the water forces on the face, back, base and top, each with its point of action from the
// face's top corner. Each surface is laid out as a line of points and handed with its water level
// to the pressure routine. The combination's water switches are not read here; LiXi_JiSuan applies
// them after printing.
int CJPDTQ_JiSuan_ZL::Get_Force_Shui(CJPDTQ_Base* m, float& faceX, float& faceY, float& faceXc, float& faceYc,
                                     float& backX, float& backY, float& backXc, float& backYc, float& baseX,
                                     float& baseY, float& baseXc, float& baseYc, float& topX, float& topY, float& topXc,
                                     float& topYc) {
  ShuiLi face = {}, back = {}, base = {}, top = {};
  float x[40], y[40];
  const int np = m->GetQiangJiaoDian(x, y);
  // Levels are turned into heights from the wall's top: positive is water over the top, negative
  // is water below it.
  const float yf = m->m_fShuiWei_Wai - m->m_fQiangDingBiaoGao, yb = m->m_fShuiWei_Nei - m->m_fQiangDingBiaoGao;
  const bool quake = m->HaveDiZhenLi() && m_bZH_DiZhen;
  const float b = G(m)->m_fB, nk = G(m)->m_fBeiN1, s = m->m_fPoQiShiJuLi;
  float px[44], py[44];
  int k = 0;
  // The face runs from the toe, corner 6, up through the remaining corners and closes at corner 0,
  // the top of the face.
  for (int i = 6; i < np; ++i) px[k] = x[i], py[k] = y[i], ++k;
  px[k] = x[0], py[k] = y[0], ++k;
  Get_PxPyXpYp(k, px, py, yf, 1, face[kPx], face[kPy], face[kXp], face[kYp]);
  if (quake) face[kPx] *= m->m_fDongShui_Mian;
  ZeroTest(face);
  k = 0;
  const float d0 = m->m_fPoQiShenDu;
  // Face-side water over the top also stands on the back above a lower soil surface, where the
  // back-side water may stand too: that part of the back holds one water, the higher one. Water
  // taken with the soil is in the soil's pressure below that surface, not in the open above it.
  const bool soilHolds = Murus_SoilHoldsBackWater(*m);
  const bool overSoil = m->m_bPoQiQiangBei && d0 > 0 && (yf > 0 || (soilHolds && yb > -d0));
  if (m->m_bPoQiQiangBei) {
    // The back above the soil surface still holds the back-side water standing over that surface.
    if (!overSoil) px[k] = x[1], py[k] = y[1], ++k;
    px[k] = b + m->Get_X0Po(d0), py[k] = -d0, ++k;
  } else if (s > 0) {
    float X, Y;
    // With fill over the top, the back's line is carried on upward to the ground surface, so the
    // water in that fill presses on the extended line as well.
    if (GetJiaoDian_LineSection_PoMianXian(m, 0, 0, -std::atan(nk), X, Y)) px[k] = X + b, py[k] = Y, ++k;
    px[k] = x[1], py[k] = y[1], ++k;
  } else {
    px[k] = x[1], py[k] = y[1], ++k;
  }
  for (int i = 2; i <= 4; ++i) px[k] = x[i], py[k] = y[i], ++k;
  Get_PxPyXpYp(k, px, py, yb, 1, back[kPx], back[kPy], back[kXp], back[kYp]);
  // Cleared before the open part is added, so that the sum below comes down to the water standing
  // above the soil surface alone.
  if (soilHolds && overSoil) back[kPx] = back[kPy] = back[kYp] = 0;
  if (overSoil) {
    float ax[2] = {x[1], b + m->Get_X0Po(d0)}, ay[2] = {y[1], -d0};
    ShuiLi a = {};
    // With yf = 0.3 and yb = -0.2 the open part is loaded up to 0.3. The two waters are never
    // added on this stretch.
    Get_PxPyXpYp(2, ax, ay, yf > 0 ? std::max(yf, yb) : yb, 1, a[kPx], a[kPy], a[kXp], a[kYp]);
    const float dX = back[kPx] + a[kPx], dY = back[kPy] + a[kPy];
    // The height of action is weighted by the horizontal parts and the distance by the vertical
    // ones, as each makes its moment. The small divisor only replaces a sum of zero, and ZeroTest
    // then clears the point if both sums vanish.
    const float yp = (back[kPx] * back[kYp] + a[kPx] * a[kYp]) / (std::fabs(dX) < kTol ? kTol : dX);
    const float xp = (back[kPy] * back[kXp] + a[kPy] * a[kXp]) / (std::fabs(dY) < kTol ? kTol : dY);
    back[kPx] = dX, back[kPy] = dY, back[kXp] = xp, back[kYp] = yp;
  }
  ZeroTest(back);
  if (quake) back[kPx] *= m->m_fDongShui_Bei;
  // Cleared after the zero test, so the book row still shows where the water in the soil acts.
  if (soilHolds && !overSoil) back[kPx] = back[kPy] = back[kYp] = 0;
  if (m->m_nJiChuLeiXing == 1) {
    float bx[20], by[20];
    const int nb = std::min(m->m_JcHNTDiBan.GetJiaoDian(x[4] - x[6], bx, by, G(m)->m_fDiN2), 19);
    // The slab's outline starts from the wall's toe and is moved into the wall's coordinates, so
    // that uplift acts on the slab's own outline instead of on the line from heel to toe.
    for (int i = 0; i < nb; ++i) bx[i] += x[6], by[i] += y[6];
    Get_PxPyXpYp_JiChu(nb, bx, by, 2, yf, yb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  } else {
    float bx[2] = {x[4], x[6]}, by[2] = {y[4], y[6]};
    Get_PxPyXpYp_JiChu(2, bx, by, 0, yf, yb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  }
  ZeroTest(base);
  // The top is split where the slope starts: the strip in front carries the outer water, the strip
  // under the fill the inner one. With b = 1 and s = 0.4 they are 0.6 and 0.4 wide; yf = 0.5 and
  // yb = 0.2 then give -3 at x = 0.3 and -0.8 at x = 0.8, together -3.8 at about x = 0.405.
  const float w1 = std::max(b - s, 0.0f), w2 = m->m_bPoQiQiangBei ? 0.0f : std::clamp(s, 0.0f, b);
  const float Y1 = yf > 0 ? -yf * w1 * 10 : 0, Y2 = yb > 0 ? -yb * w2 * 10 : 0, x1 = w1 / 2, x2 = b - w2 / 2;
  const float Y = Y1 + Y2;
  top[kPx] = 0, top[kPy] = Y, top[kXp] = (Y2 * x2 + Y1 * x1) / (std::fabs(Y) < kTol ? kTol : Y), top[kYp] = 0;
  ZeroTest(top);
  PutWater(face, faceX, faceY, faceXc, faceYc), PutWater(back, backX, backY, backXc, backYc);
  PutWater(base, baseX, baseY, baseXc, baseYc), PutWater(top, topX, topY, topXc, topYc);
  return 1;
}

// A positive depth asks for the part of the wall above that section, without its slab; the -1 from
// LiXi_JiSuan asks for the whole wall. The cut is made on a copy, so the caller's wall keeps its
// height.
int CJPDTQ_JiSuan_ZL::Get_Force_DiZhen(CJPDTQ_Base* m, float depth, float& F, float& Fv, float& x, float& y) {
  F = Fv = x = y = 0;
  if (m->m_nLieDu == 0) return 1;
  auto* z = dynamic_cast<CJPDTQ_ZhongLi*>(m);
  if (!z) return 0;
  CJPDTQ_ZhongLi c = *z;
  if (depth > 0) c.m_fH = depth, c.m_nJiChuLeiXing = 0;
  // The full wall height is passed even for a section, because the distribution factor depends on
  // height above the wall's foot: a centre at y = -3.5 in a 6 m wall counts as 2.5 m up.
  return CJPDTQ_JiSuan_ZhongLi::Get_Force_DiZhen(&c, m_pJPDTQ->Get_H_Qiang(), F, Fv, x, y);
}

// Lever arm of Ey about the toe, taken on the surface where the pressure was found. On the second
// rupture plane the arm shrinks with height: m_fX56 = 3, a tangent of 0.5 and m_fZy = 1.2 give
// 2.4. On the vertical line it stays m_fX56, and on the real back it follows the point of action.
float CJPDTQ_JiSuan_ZL::EyArm() const {
  if (m_nTuYaLiFangFa == 0 && m_bDiErPoLieMian) return m_fX56 - std::tan(m_fAlfa2_PoLie) * m_fZy;
  if (m_nTuYaLiFangFa == 1 || m_nTuYaLiFangFa == 2 || m_nTuYaLiFangFa == 4) return m_fX56;
  return m_fZx - m_fQiangDi_X2;
}

int CJPDTQ_JiSuan_ZL::Get_W_and_M(CJPDTQ_Base* m, float dx, float dy, float& N, float& M, float& H, int kind,
                                  int bz) {
  // Partial factors enter only for kind 1 with bz zero; otherwise each is 1 and the sums hold the
  // unfactored loads.
  const bool design = kind == 1 && !bz;
  const float fW = design ? m_fFX_QiangZhong : 1, fE = design ? m_fFX_TuYaLi : 1, f3 = design ? m_fFX_PoMianHeZai : 1;
  const float W = m_fQiangShen_W * fW, Wj = m_fJiChu_W * fW, Ex = m_fEx * fE, Ey = m_fEy * fE, Wh = m_fWs1 * f3;
  const float aEy = EyArm();
  // Moments are taken about a point dx in front of the toe and dy below it, positive against
  // overturning. m_fZy counts from point 5, so an inclined base needs the step to the toe: with
  // m_fZy = 2, point 5 at -6 and the toe at -6.3, the arm of Ex is 2.3. Water and seismic force
  // are not in these sums.
  M = (m_fXs1 - m_fQiangDi_X2 + dx) * Wh + (aEy + dx) * Ey + (m_fQiangShen_X - m_fQiangDi_X2 + dx) * W -
      (m_fZy - (m_fQiangDi_Y2 - m_fY5) + dy) * Ex;
  N = W + Ey + Wh;
  H = Ex;
  // No toe coordinate is taken off here, since the slab's centre is already measured from the toe.
  if (m->m_nJiChuLeiXing == 1) N += Wj, M += (dx + m_fJiChu_X) * Wj;
  return 1;
}

// Splits the unfactored moments into resisting and overturning ones and prints the arms. Ey counts
// as resisting and only Ex overturns. The printed arms refer to the wall's toe; with a slab, dx
// and dy are added afterwards to reach the slab's toe.
int CJPDTQ_JiSuan_ZL::Get_M_QFKQF(CJPDTQ_Base* m, float dx, float dy, float& Mov, float& Mres) {
  const float nk = G(m)->m_fBeiN1, aW = m_fQiangShen_X - m_fQiangDi_X2, aEx = m_fZy - (m_fQiangDi_Y2 - m_fY5);
  // On the real back, the point at height m_fZy has moved in by nk for each metre above point 5.
  float aEy = m_fX56 - nk * m_fZy;
  if (m_nTuYaLiFangFa == 0 && m_bDiErPoLieMian) aEy = m_fX56 - std::tan(m_fAlfa2_PoLie) * m_fZy;
  if (m_nTuYaLiFangFa == 1 || m_nTuYaLiFangFa == 2 || m_nTuYaLiFangFa == 4) aEy = m_fX56;
  Out("\t相对于墙趾点：\n");
  Out("\t墙身重力的力臂 = %.3f(m) Ey的力臂 = %.3f(m) Ex的力臂 = %.3f(m)\n", aW, aEy, aEx);
  if (std::fabs(m_fWs1) > kTol) Out("\t墙背与第二破裂面(或假想墙背)之间土重的力臂 = %.3f(m)\n", m_fXs1 - m_fQiangDi_X2);
  if (m->m_nJiChuLeiXing == 0) {
    Out("\t验算挡土墙绕墙趾的倾覆稳定性\n");
    Mres = (m_fXs1 - m_fQiangDi_X2) * m_fWs1 + aEy * m_fEy + aW * m_fQiangShen_W;
    Mov = aEx * m_fEx;
  } else if (m->m_nJiChuLeiXing == 1) {
    Out("\t基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性\n");
    Out("\t基础截面积 = %.3f(m2)  基础重量 Wj= %.3f kN\n", m_fJiChu_A, m_fJiChu_W);
    Out("\t基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + m_fJiChu_X);
    Mres = (m_fXs1 - m_fQiangDi_X2 + dx) * m_fWs1 + (dx + m_fJiChu_X) * m_fJiChu_W + (aEy + dx) * m_fEy +
           (aW + dx) * m_fQiangShen_W;
    Mov = (aEx + dy) * m_fEx;
  }
  return 1;
}

// Sums for one horizontal section of the wall, about its outer edge; z is taken off m_fZy to get
// the height of Ex above the section.
int CJPDTQ_JiSuan_ZL::Get_W_and_M_JieMian(CJPDTQ_Base* m, float dx, float z, float& N, float& M, float& V, int kind,
                                          int bz) {
  const bool design = kind == 1 && !bz;
  const float fW = design ? m_fFX_QiangZhong : 1, fE = design ? m_fFX_TuYaLi : 1;
  const float f3 = design ? m_fFX_PoMianHeZai : 1, f2 = design ? m_fFX_DingHeZai : 1;
  const float W = m_fQiangShen_W * fW, Wj = m_fJiChu_W * fW, Ex = m_fEx * fE, Ey = m_fEy * fE, Wh = m_fWs1 * f3,
              Wt = m_fWt * f2;
  const float nk = G(m)->m_fBeiN1, aW = m_fQiangShen_X - m_fQiangDi_X2, Zy = m_fZy;
  float aEy = m_fZx - m_fQiangDi_X2;
  Out("\t相对于验算截面外边缘：\n");
  const bool other = (m_nTuYaLiFangFa == 0 && m_bDiErPoLieMian) ||
                     ((m_nTuYaLiFangFa == 1 || m_nTuYaLiFangFa == 2 || m_nTuYaLiFangFa == 4) && nk > 0);
  if (other) {
    // The pressure was found on a line behind the back: the section takes it on its own back.
    const float Ey2 = Ex * nk;
    // The wedge lies outside the section, so only the top fill Wt counts here, under its own
    // factor, and the vertical pressure is rebuilt from the back's slope: Ex = 50 with nk = 0.2
    // gives 10.
    aEy = m_fX56 - (Zy - z) * nk;
    M = (m_fXt - m_fQiangDi_X2) * Wt + Ey2 * aEy + aW * W - (Zy - z) * Ex;
    N = Ey2 + W + Wt;
  } else {
    M = (m_fXs1 - m_fQiangDi_X2 + dx) * Wh + (aEy + dx) * Ey + (aW + dx) * W - (Zy - z) * Ex;
    N = W + Ey + Wh;
    if (m->m_nJiChuLeiXing == 1) N += Wj, M += (dx + m_fJiChu_X) * Wj;
  }
  V = Ex;
  Out("\t墙身重力的力臂 = %.3f(m) Ey的力臂 = %.3f(m) Ex的力臂 = %.3f(m)\n\n", aW, aEy, Zy - z);
  return 1;
}

// Gives the pressure's height and the point it is measured from, which is corner 5. A height h of
// zero or more shortens the wall passed in and levels its base, so callers must hand over a
// working copy; a negative h means the whole wall.
void CJPDTQ_JiSuan_ZL::PressureHeel(CJPDTQ_Base* m, float h, float& H, float& xh, float& yh) {
  if (h >= 0) G(m)->m_fH = h, G(m)->m_fDiN2 = 0;
  float x[40], y[40];
  m->GetQiangJiaoDian(x, y);
  H = -y[5], xh = x[5], yh = y[5];
  if (h < 0 && m->m_nJiChuLeiXing == 1 && m->m_bJiChuDiQiSuan) {
    // When the pressure is to start from the slab's bottom, height and heel both go down by its
    // thickness: 6 m with a 0.5 m slab becomes 6.5 m. Sections do not get this, as they lie above
    // the slab.
    H += m->m_JcHNTDiBan.m_fGenBuGao;
    yh -= m->m_JcHNTDiBan.m_fGenBuGao;
  }
}

int CJPDTQ_JiSuan_ZL::Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta,
                                     float& fai, float& delta, float& q, float& c, float& deltaR, float& sita,
                                     float& xh, float& yh, float& r1, float& r2) {
  // The base class fills the complete set first and the lines below replace what differs for this
  // wall; called later, it could overwrite them.
  CJPDTQ_JiSuan_Base::Pre_Cal_TuYaLi(m, h, H, gama, alfa, beta, fai, delta, q, c, deltaR, sita, xh, yh, r1, r2);
  PressureHeel(m, h, H, xh, yh);
  // The back's angle in degrees from the horizontal: nk = 0.25 gives 90 - 14.04 = 75.96, and a
  // vertical back gives 90.
  alfa = 90 - std::atan(G(m)->m_fBeiN1) * kDeg;
  if (!m->m_bFenCengTianTu) {
    c = m->m_fTianTu_C, fai = m->m_fTianTu_Fai, gama = m->m_fTianTu_Gama;
  } else {
    CDTQ_TuCeng mean;
    // The mean is taken over H, so PressureHeel must have set it before this point.
    GetAveParaTuCeng(H, std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng), m->m_TuCeng, &mean);
    c = mean.m_fC, fai = mean.m_fFai, gama = mean.m_fGama;
  }
  m->GetCZ(q);
  return 1;
}

int CJPDTQ_JiSuan_ZL::Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& B, float& eps, float& eps2,
                                     float& delta, float& xh, float& yh, float& xb, float& yb) {
  CJPDTQ_JiSuan_Base::Pre_Cal_TuYaLi(m, h, H, B, eps, eps2, delta, xh, yh, xb, yb);
  PressureHeel(m, h, H, xh, yh);
  // Angle and wall friction come from the fields that JiSuan fills through Set_JSCS before it
  // works through the combinations.
  B = 0, eps = eps2 = m_fAlfa, delta = m_fDelta;
  return 1;
}

int CJPDTQ_JiSuan_ZL::Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta,
                                         float& fai, float& delta, float& q, float& c, float& xh, float& yh, float& xb,
                                         float& yb) {
  CJPDTQ_JiSuan_Base::Pre_Cal_YanShiYaLi(m, h, H, gama, alfa, beta, fai, delta, q, c, xh, yh, xb, yb);
  float Hh;
  PressureHeel(m, h, Hh, xh, yh);
  float depth = Hh;
  // When the structural plane behind the wall governs, H becomes the depth at which it starts,
  // while xh and yh stay at the wall's heel.
  H = m->UsingWQJGM(c, fai, depth) ? m->m_QiangBeiJGM.m_fQiDian : Hh;
  alfa = 90 - std::atan(G(m)->m_fBeiN1) * kDeg;
  return 1;
}
