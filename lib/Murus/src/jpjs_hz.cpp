// The building-slope balance-weight wall: the body split at the platform into
// the upper and the lower wall, the fill on the platform, water and seismic
// force, the pressure on both backs by every method, the moment sums of the
// checks and the section of the upper wall at the platform.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "murus/jpdtq.h"
#include "murus/jpjs_zhongli.h"
#include "murus/slope_sections.h"

namespace {
// Zero threshold shared by lengths, areas and forces alike: a value below it counts as nothing,
// and divisors are tested against it or raised to it.
constexpr float kTol = 0.00001f;
// Degrees in one radian. Multiply to turn radians into degrees, divide to go back. Both units are
// in use here: the closed-form and rock engines are fed degrees, the wedge-search engines radians.
constexpr float kDeg = 57.29578f;

// Resets the point of application once both force components are below the threshold, so that a
// vanished force leaves no stray coordinates. One component alone is enough to keep the point. The
// components themselves are not rounded to zero.
void ZeroTest(CDTQ_JiSuan::ShuiLi& w) {
  if (std::fabs(w[kPx]) < kTol && std::fabs(w[kPy]) < kTol) w[kXp] = w[kYp] = 0;
}
// Starts from the single-fill values and replaces them by the layer averages over the given depth.
// An unlayered fill, or a depth that is practically zero, keeps the single values, so the four
// outputs are set on either path.
void Means(float depth, const CDTQ_Base* m, float& g, float& gw, float& c, float& fai) {
  g = m->m_fTianTu_Gama, gw = m->m_fTianTu_GamaF, c = m->m_fTianTu_C, fai = m->m_fTianTu_Fai;
  if (!m->m_bFenCengTianTu || depth <= kTol) return;
  // A layered fill is its layers, a single one included: the model's averaging over the depth.
  CDTQ_TuCeng mean;
  // The layer count is held between 1 and the array's size, so a count of zero still averages the
  // first layer and an excessive one cannot read past the table.
  GetAveParaTuCeng(depth, std::clamp(m->m_nTuCengNum, 1, CDTQ_Base::kMaxTuCeng), m->m_TuCeng, &mean);
  g = mean.m_fGama, gw = mean.m_fGamaF, c = mean.m_fC, fai = mean.m_fFai;
}
}  // namespace

CJPDTQ_JiSuan_HZ::CJPDTQ_JiSuan_HZ() { m_nQiangXing = 2; }

// The cast is unchecked: the model handed to this class must really be a CJPDTQ_HengZhong.
// Get_Force_DiZhen is the one place that tests the type at run time.
CJPDTQ_HengZhong* CJPDTQ_JiSuan_HZ::HZ(CJPDTQ_Base* m) const { return static_cast<CJPDTQ_HengZhong*>(m); }

void CJPDTQ_JiSuan_HZ::RtfEa2(float Ea, float Ex, float Ey, float Zy) {
  Out("\tEa=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", Ea, Ex, Ey, Zy);
}

// The base runs first, so the values set here are the ones that stand. AlfaI, LangKen and the
// moment sums read them, hence this has to run before any of those.
void CJPDTQ_JiSuan_HZ::Set_JSCS() {
  CJPDTQ_JiSuan_ZhongLi::Set_JSCS();
  CJPDTQ_HengZhong* m = HZ(m_pJPDTQ);
  // The core's geometry of a shelf wall: the engines work on the upper wall over the platform.
  m_fDx0 = m->m_fB_Tai, m_fH2 = m->m_fH, m_fH1 = m->m_fH_up;
  // The model holds back slopes as tangents and the core wants radians: a slope of 0.25 becomes
  // 0.245 rad, or 14.04 degrees. m_fAlfa2 belongs to the lower back, m_fAlfa to the upper one.
  m_fAlfa2 = std::atan(m->m_fBeiN1), m_fAlfa = std::atan(m->m_fBeiN_up);
  m_fFai2 = m->m_fTianTu_Fai * 3.1415927f / 180, m_fN0 = m->m_fBeiN_up;
}

// Angle from the vertical of the imaginary back, the line from the top of the upper back to the
// outer end of the platform. With H1 = 4, an upper slope of 0.25 and a platform of 1 m, the
// tangent is (1 + 1) / 4 = 0.5 and the angle 26.57 degrees.
float CJPDTQ_JiSuan_HZ::AlfaI() const {
  const float H1 = m_fH1;
  // An upper wall of no height would divide by zero; its imaginary back lies flat along the
  // platform, which is a right angle from the vertical.
  return H1 > 0.001f ? std::atan((std::tan(m_fAlfa) * H1 + m_fDx0) / H1) : 1.5707964f;
}

// Besides filling the outputs, this stores the platform ends and corner 7 in members.
// Get_Force_TuZhong, the moment sums and the upper section check read those members, so it must
// have run for the current geometry before them.
int CJPDTQ_JiSuan_HZ::Get_JiSuanCanShu(CJPDTQ_Base* m, float& A, float& W, float& xc, float& yc, float& Aj,
                                       float& Wj, float& xj, float& yj, float& x4, float& y4, float& x6,
                                       float& y6) {
  float x[40], y[40];
  m->GetQiangJiaoDian(x, y);
  m->GetQiangJiHeCanShu(A, xc, yc);
  W = A * m->Get_QiangTi_Gama(0);
  m_fTaiNei_X = x[2], m_fTaiNei_Y = y[2], m_fTaiWai_X = x[3], m_fTaiWai_Y = y[3];
  x4 = x[6], y4 = y[6], x6 = x[8], y6 = y[8];
  m_fX78 = x[7] - x[8], m_fX7 = x[7], m_fY7 = y[7];
  // Type 0 has no foundation body and gets zeros, type 1 is the concrete slab as wide as the wall
  // base. Other types leave Aj, Wj, xj and yj as the caller passed them.
  if (m->m_nJiChuLeiXing == 0) {
    Aj = Wj = xj = yj = 0;
  } else if (m->m_nJiChuLeiXing == 1) {
    m->m_JcHNTDiBan.GetJiHeCanShu(x4 - x6, Aj, xj, yj, HZ(m)->m_fDiN2);
    Wj = Aj * m->m_JcHNTDiBan.m_fGama;
  }
  return 1;
}

// Weighs the fill standing on the platform as up to two bodies: the triangle between the real and
// the imaginary upper back, and the wedge beyond the imaginary back when the pressure acts on a
// plane further out. Submerged parts are then corrected to their own unit weight, and one common
// centroid is formed.
int CJPDTQ_JiSuan_HZ::Get_Force_TuZhong(CJPDTQ_Base* m, CRTF* rtf, int& n) {
  // The report target is swapped for the length of this call and put back before the return; an
  // early return added in between would have to restore it as well.
  CRTF* held = m_pRTF;
  m_pRTF = rtf;
  m_fWs1 = m_fXs1 = m_fYs1 = 0;
  CJPDTQ_HengZhong* h = HZ(m);
  const float b = h->m_fB, H1 = h->m_fH_up;
  float Ax, Ay;
  // Top point of the imaginary back, with y measured upwards from the wall top. When the fill
  // starts on the back, the point lies at that depth below the top; otherwise it is level with the
  // top.
  if (m->m_bPoQiQiangBei) Ax = m->Get_X0Po(m->m_fPoQiShenDu) + b, Ay = -m->m_fPoQiShenDu;
  else Ax = b + m->m_fPoQiShiJuLi, Ay = 0;
  const float hb = H1 + Ay;
  // Same formula as AlfaI, but over the height hb that the fill really reaches. With H1 = 4, a
  // start 1 m down, slope 0.25 and a 1 m platform, the tangent is (0.75 + 1) / 3 = 0.583, so 30.3
  // degrees instead of 26.57.
  const float ai = hb > 0.001f ? std::atan((std::tan(m_fAlfa) * hb + m_fDx0) / hb) : 1.5707964f;
  float g, gw, c, fai;
  Means(H1, m, g, gw, c, fai);
  // Wedge beyond the imaginary back, up to the rupture plane or the vertical.
  float A1 = 0, A1w = 0, x1 = 0, y1 = 0, x1w = 0, y1w = 0;
  const int code = m_nTuYaLiFangFa;
  // The wedge is counted where the thrust does not act on the imaginary back itself: for code 0
  // only with a second rupture plane, for codes 1, 2 and 4 up to the vertical. Counting it in the
  // remaining cases would add soil that the thrust already includes.
  const bool wedge = (code == 0 && m_bDiErPoLieMian) || code == 1 || code == 2 || code == 4;
  if (wedge) {
    // The helper works from the back edge of the wall top, so b is taken off the abscissa here and
    // added again to both centroids below.
    Get_AreaCenter_2LineSection_And_PoMianXian(m, H1, m_fTaiWai_X - b, m_fTaiWai_Y, -ai,
                                               code == 0 ? -m_fAlfa2_PoLie : 0.0f, A1, A1w, x1, y1, x1w, y1w);
    x1 += b, x1w += b;
  }
  // Triangle between the real and the imaginary upper back, and its part under water.
  float tx[3] = {Ax, m_fTaiNei_X, m_fTaiWai_X}, ty[3] = {Ay, m_fTaiNei_Y, m_fTaiWai_Y};
  // The polygon area carries a sign that follows the corner order, hence the absolute value. A
  // degenerate triangle has no centroid and keeps 0, which does no harm because it is multiplied
  // by a zero area.
  const float A3 = std::fabs(area_poli(3, tx, ty));
  float x3 = 0, y3 = 0;
  if (A3 > kTol) centroid_poli(3, tx, ty, x3, y3);
  float A4 = 0, x4 = 0, y4 = 0;
  // Water level relative to the wall top, so a level below the top is negative. Water matters here
  // only if it stands above the platform, which is what -wl < H1 tests.
  const float wl = m->m_fShuiWei_Nei - m->m_fQiangDingBiaoGao;
  if (m->IsJinShui() && -wl < H1) {
    // hw is the water height over the platform, no more than the triangle's height, and k the
    // share of the triangle it covers. With H1 = hb = 4 and water 2.5 m below the top, hw = 1.5
    // and k = 0.375.
    const float hw = std::min(wl + H1, hb), yw = m_fTaiNei_Y + hw, k = hb > kTol ? hw / hb : 0;
    // The submerged part is a trapezoid: the platform below, and above it the triangle's width at
    // water level, found by moving both platform ends towards the top point by the share k.
    float qx[4] = {m_fTaiNei_X, m_fTaiWai_X, m_fTaiWai_X + (Ax - m_fTaiWai_X) * k, m_fTaiNei_X + (Ax - m_fTaiNei_X) * k};
    float qy[4] = {m_fTaiNei_Y, m_fTaiWai_Y, yw, yw};
    A4 = std::fabs(area_poli(4, qx, qy));
    if (A4 > kTol) centroid_poli(4, qx, qy, x4, y4);
  }
  const float dg = g - gw;
  // The whole area is weighed as if dry, then the difference of the unit weights is taken off
  // under water. For g = 19, gw = 10, 4 m2 in all and 1.5 m2 submerged, this is 76 - 13.5 = 62.5
  // kN.
  const float W = g * (A1 + A3) - dg * (A1w + A4);
  // Keeps the centroid division finite when there is no fill; the two numerators are then zero or
  // close to it.
  const float Wd = std::fabs(W) < kTol ? kTol : W;
  m_fWs1 = W;
  m_fXs1 = (g * (A1 * x1 + A3 * x3) - dg * (A1w * x1w + A4 * x4)) / Wd;
  m_fYs1 = (g * (A1 * y1 + A3 * y3) - dg * (A1w * y1w + A4 * y4)) / Wd;
  ++n;
  Out("  %d 衡重台上填料重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", n, m_fWs1, m_fXs1, m_fYs1);
  Out("\n");
  // Cleared after the printed line, so the report still shows the weight while the sums count none
  // when this load is switched off in the combination.
  if (!m_bZH_TianTu) m_fWs1 = 0;
  m_pRTF = held;
  return 1;
}

// Finds the water forces on face, back, base and top of the wall, each from its own run of
// corners. Each is collected in a local record, and the sixteen outputs are written together at
// the end.
int CJPDTQ_JiSuan_HZ::Get_Force_Shui(CJPDTQ_Base* m, float& faceX, float& faceY, float& faceXc, float& faceYc,
                                     float& backX, float& backY, float& backXc, float& backYc, float& baseX,
                                     float& baseY, float& baseXc, float& baseYc, float& topX, float& topY, float& topXc,
                                     float& topYc) {
  ShuiLi face = {}, back = {}, base = {}, top = {};
  float x[40], y[40];
  const int np = m->GetQiangJiaoDian(x, y);
  const float yf = m->m_fShuiWei_Wai - m->m_fQiangDingBiaoGao, yb = m->m_fShuiWei_Nei - m->m_fQiangDingBiaoGao;
  const bool quake = m->HaveDiZhenLi() && m_bZH_DiZhen;
  const float b = HZ(m)->m_fB, d0 = m->m_fPoQiShenDu, H1 = HZ(m)->m_fH_up;
  float px[44], py[44];
  int k = 0;
  // The face runs from corner 8 through the last corner and closes at corner 0, because the corner
  // list goes round the wall and the face straddles its end.
  for (int i = 8; i < np; ++i) px[k] = x[i], py[k] = y[i], ++k;
  px[k] = x[0], py[k] = y[0], ++k;
  Get_PxPyXpYp(k, px, py, yf, 1, face[kPx], face[kPy], face[kXp], face[kYp]);
  if (quake) face[kPx] *= m->m_fDongShui_Mian;
  ZeroTest(face);
  k = 0;
  const float Ax = b + m->Get_X0Po(d0), Ay = -d0;
  // Face-side water over the top also stands on the back above a lower fill surface, where the
  // back-side water may stand too: that part of the back holds one water, the higher one. Water
  // taken with the soil is in the soil's pressure below that surface, not in the open above it.
  const bool faceOver = m->m_bPoQiQiangBei && d0 > 0 && yf > 0 && yf > yb;
  const bool soilHolds = Murus_SoilHoldsBackWater(*m);
  const bool open = m->m_bPoQiQiangBei && d0 > 0 && (faceOver || (soilHolds && yb > -d0));
  if (m->m_bPoQiQiangBei) {
    // With an open stretch above the fill, the top corner is left out here: the stretch is worked
    // separately below, and keeping the corner would count its water twice.
    if (!open) px[k] = x[1], py[k] = y[1], ++k;
    px[k] = Ax, py[k] = Ay, ++k;
    // The corners of the platform belong to this run only if the fill starts above it. With a
    // start below the platform, the run goes on from corner 4, the platform ends then lying above
    // the starting point.
    for (int i = d0 < H1 ? 2 : 4; i <= 6; ++i) px[k] = x[i], py[k] = y[i], ++k;
  } else {
    for (int i = 1; i <= 6; ++i) px[k] = x[i], py[k] = y[i], ++k;
  }
  Get_PxPyXpYp(k, px, py, yb, 1, back[kPx], back[kPy], back[kXp], back[kYp]);
  // The water below the fill surface is already part of the soil pressure, so it is dropped before
  // the open stretch is added. The abscissa may stay, since the merge weights it with a vertical
  // force that is now zero.
  if (soilHolds && open) back[kPx] = back[kPy] = back[kYp] = 0;
  if (open) {
    float ax[5], ay[5];
    int ka = 0;
    ax[ka] = x[1], ay[ka] = y[1], ++ka;
    // A fill surface below the platform leaves the platform itself in the open, so both its ends
    // join the open stretch.
    if (d0 > H1) ax[ka] = x[2], ay[ka] = y[2], ++ka, ax[ka] = x[3], ay[ka] = y[3], ++ka;
    ax[ka] = Ax, ay[ka] = Ay, ++ka;
    ShuiLi a = {};
    Get_PxPyXpYp(ka, ax, ay, faceOver ? yf : yb, 1, a[kPx], a[kPy], a[kXp], a[kYp]);
    const float dX = back[kPx] + a[kPx], dY = back[kPy] + a[kPy];
    // The merged point is the force-weighted mean: heights by the horizontal parts, abscissas by
    // the vertical ones. 20 kN at -3 and 5 kN at -0.5 give -62.5 / 25 = -2.5. Both lines need the
    // old components, so the sums are stored after them.
    back[kYp] = (back[kPx] * back[kYp] + a[kPx] * a[kYp]) / (std::fabs(dX) < kTol ? kTol : dX);
    back[kXp] = (back[kPy] * back[kXp] + a[kPy] * a[kXp]) / (std::fabs(dY) < kTol ? kTol : dY);
    back[kPx] = dX, back[kPy] = dY;
  }
  // The seismic factor comes after the merge, so it covers the water in the open stretch as well.
  // It scales the horizontal part only.
  if (quake) back[kPx] *= m->m_fDongShui_Bei;
  ZeroTest(back);
  // Cleared after the zero test, so the book row still shows where the water in the soil acts.
  if (soilHolds && !open) back[kPx] = back[kPy] = back[kYp] = 0;
  if (m->m_nJiChuLeiXing == 1) {
    float bx[20], by[20], cx[21], cy[21];
    // Slab corners come in the slab's own coordinates and are moved by corner 8 of the wall. The
    // count is capped at 19 to stay within the local arrays. The list is then rotated, starting at
    // its second corner and ending with its first.
    const int nb = std::min(m->m_JcHNTDiBan.GetJiaoDian(x[6] - x[8], bx, by, HZ(m)->m_fDiN2), 19);
    int kk = 0;
    for (int i = 1; i < nb; ++i) cx[kk] = bx[i] + x[8], cy[kk] = by[i] + y[8], ++kk;
    if (nb > 0) cx[kk] = bx[0] + x[8], cy[kk] = by[0] + y[8], ++kk;
    Get_PxPyXpYp_JiChu(kk, cx, cy, 2, yf, yb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  } else {
    // Without a slab the base is the straight line between wall corners 6 and 8.
    float bx[2] = {x[6], x[8]}, by[2] = {y[6], y[8]};
    Get_PxPyXpYp_JiChu(2, bx, by, 0, yf, yb, m->m_fFuLiXiShu, base[kPx], base[kPy], base[kXp], base[kYp]);
  }
  ZeroTest(base);
  ShuiLi_Clear({top});
  // Water above the top presses on the full top width. Downward is negative in this record, and
  // the force acts at mid-width: 0.5 m of water over a 1 m top gives -5 kN at x = 0.5.
  if (yf > 0) top[kPy] = -yf * b * 10, top[kXp] = b * 0.5f;
  ZeroTest(top);
  PutWater(face, faceX, faceY, faceXc, faceYc), PutWater(back, backX, backY, backXc, backYc);
  PutWater(base, baseX, baseY, baseXc, baseYc), PutWater(top, topX, topY, topXc, topYc);
  return 1;
}

// Works on a copy of the wall, so cutting it to a section leaves the caller's model as it was. A
// positive depth makes the copy that high and removes its foundation; zero or less takes the wall
// whole.
int CJPDTQ_JiSuan_HZ::Get_Force_DiZhen(CJPDTQ_Base* m, float depth, float& F, float& Fv, float& x, float& y) {
  F = Fv = x = y = 0;
  // No intensity means no seismic force: the outputs are already zero and the call counts as
  // successful. A model of another wall type returns 0 instead.
  if (m->m_nLieDu == 0) return 1;
  auto* s = dynamic_cast<CJPDTQ_HengZhong*>(m);
  if (!s) return 0;
  CJPDTQ_HengZhong c = *s;
  if (depth > 0) c.m_fH = depth, c.m_nJiChuLeiXing = 0;
  // The full wall height comes from m_pJPDTQ, not from the copy, so a cut section is still judged
  // against the whole wall. That pointer must therefore be set.
  return CJPDTQ_JiSuan_ZhongLi::Get_Force_DiZhen(&c, m_pJPDTQ->Get_H_Qiang(), F, Fv, x, y);
}

// ---------------------------------------------------------------- sums

int CJPDTQ_JiSuan_HZ::Get_W_and_M(CJPDTQ_Base* m, float dx, float dy, float& N, float& M, float& H, int kind,
                                  int bz) {
  // Partial factors apply only to a design sum: a nonzero kind with bz equal to zero. In every
  // other case all three factors are 1 and the sums are characteristic values.
  const bool design = kind != 0 && !bz;
  const float fW = design ? m_fFX_QiangZhong : 1, fE = design ? m_fFX_TuYaLi : 1, f3 = design ? m_fFX_PoMianHeZai : 1;
  // The fill on the platform takes its own factor, m_fFX_PoMianHeZai, and not that of the wall's
  // weight, although both act as dead weight on the base.
  const float W = m_fQiangShen_W * fW, Wj = m_fJiChu_W * fW, W2 = m_fWs1 * f3;
  const float Ex1 = m_fEx * fE, Ey1 = m_fEy * fE, Ex2 = m_fEx_XiaQiang * fE, Ey2 = m_fEy_XiaQiang * fE;
  const float i1 = HZ(m)->m_fBeiN1, Hz = m_fH2, H1 = m_fH1;
  // Moment about the toe, moved by dx and dy. Weights and vertical thrusts count positive,
  // horizontal thrusts negative. The upper thrust's height is measured from the platform, so the
  // lower wall's height is added: 10 - 4 + 1.3 + 0.5 = 7.8 m.
  M = W * (dx + m_fQiangShen_X - m_fQiangDi_X2) + Ey1 * (dx + m_fZx - m_fQiangDi_X2) - Ex1 * ((Hz - H1) + m_fZy + dy) +
      Ey2 * (dx + m_fX78 - i1 * m_fZy_XiaQiang) - Ex2 * (dy + m_fZy_XiaQiang - (m_fQiangDi_Y2 - m_fY7)) +
      W2 * (dx + m_fXs1 - m_fQiangDi_X2);
  N = W + Ey1 + Ey2 + W2;
  H = Ex1 + Ex2;
  // The slab's abscissa is used as it stands, without taking off m_fQiangDi_X2 as for the wall.
  // Only foundation type 1 adds its weight.
  if (m->m_nJiChuLeiXing == 1) N += Wj, M += (dx + m_fJiChu_X) * Wj;
  return 1;
}

// The same sums as Get_W_and_M, taken for a section of the body. Heights come from the model
// passed in, which may be cut, instead of from the core's members, and the arms are printed along
// the way.
int CJPDTQ_JiSuan_HZ::Get_W_and_M_JieMian(CJPDTQ_Base* m, float dx, float dy, float& N, float& M, float& V,
                                          int kind, int bz) {
  const bool design = kind != 0 && !bz;
  const float fW = design ? m_fFX_QiangZhong : 1, fE = design ? m_fFX_TuYaLi : 1, f3 = design ? m_fFX_PoMianHeZai : 1;
  const float W = m_fQiangShen_W * fW, Wj = m_fJiChu_W * fW, W2 = m_fWs1 * f3;
  const float Ex1 = m_fEx * fE, Ey1 = m_fEy * fE, Ex2 = m_fEx_XiaQiang * fE, Ey2 = m_fEy_XiaQiang * fE;
  const float Hm = HZ(m)->m_fH, H1m = HZ(m)->m_fH_up;
  const float aW = dx + (m_fQiangShen_X - m_fQiangDi_X2), aW2 = dx + (m_fXs1 - m_fQiangDi_X2),
              aEy1 = dx + (m_fZx - m_fQiangDi_X2);
  // dy is subtracted here, whereas Get_W_and_M adds it: the horizontal arms shrink when the
  // reference point is raised. The lower vertical thrust uses the stored abscissa m_fXa_Xia rather
  // than the slope of the back.
  const float aEx1 = (Hm - H1m) + m_fZy - dy, aEy2 = dx + (m_fXa_Xia - m_fQiangDi_X2), aEx2 = m_fZy_XiaQiang - dy;
  M = W * aW + W2 * aW2 + Ey1 * aEy1 - Ex1 * aEx1 + Ey2 * aEy2 - Ex2 * aEx2;
  N = W + W2 + Ey1 + Ey2;
  V = Ex1 + Ex2;
  if (m->m_nJiChuLeiXing == 1) N += Wj, M += (dx + m_fJiChu_X) * Wj;
  Out("\t相对于验算截面外边缘：\n");
  Out("\t墙身重力的力臂 = %.3f(m) 衡重台上土重的力臂 = %.3f(m)\n", aW, aW2);
  Out("\t上墙Ey的力臂 = %.3f(m) 上墙Ex的力臂 = %.3f(m)\n", aEy1, aEx1);
  Out("\t下墙Ey的力臂 = %.3f(m) 下墙Ex的力臂 = %.3f(m)\n\n", aEy2, aEx2);
  return 1;
}

// Splits the unfactored moments for the overturning check: weights and vertical thrusts resist,
// the two horizontal thrusts overturn. Mov and Mres are set for foundation types 0 and 1; with
// another type they keep the caller's values.
int CJPDTQ_JiSuan_HZ::Get_M_QFKQF(CJPDTQ_Base* m, float dx, float dy, float& Mov, float& Mres) {
  const float i1 = HZ(m)->m_fBeiN1, Hz = m_fH2, H1 = m_fH1;
  const float aW = m_fQiangShen_X - m_fQiangDi_X2, aW2 = m_fXs1 - m_fQiangDi_X2, aEy1 = m_fZx - m_fQiangDi_X2,
              aEx1 = (Hz - H1) + m_fZy;
  const float aEy2 = m_fX78 - i1 * m_fZy_XiaQiang, aEx2 = m_fZy_XiaQiang - (m_fQiangDi_Y2 - m_fY7);
  Out("\t相对于墙趾：\n");
  Out("\t墙身重力的力臂 = %.3f(m) 衡重台上土重的力臂 = %.3f(m)\n", aW, aW2);
  Out("\t上墙Ey的力臂 = %.3f(m) 上墙Ex的力臂 = %.3f(m)\n", aEy1, aEx1);
  Out("\t下墙Ey的力臂 = %.3f(m) 下墙Ex的力臂 = %.3f(m)\n", aEy2, aEx2);
  if (m->m_nJiChuLeiXing == 0) {
    Out("\t验算挡土墙绕墙趾的倾覆稳定性\n");
    Mres = m_fQiangShen_W * aW + m_fEy * aEy1 + m_fEy_XiaQiang * aEy2 + m_fWs1 * aW2;
    Mov = m_fEx * aEx1 + m_fEx_XiaQiang * aEx2;
  } else if (m->m_nJiChuLeiXing == 1) {
    Out("\t基础为钢筋混凝土底板，验算挡土墙绕基础趾点倾覆稳定性\n");
    Out("\t基础截面积 = %.3f(m^2~)  基础重量 Wj= %.3f(kN)\n", m_fJiChu_A, m_fJiChu_W);
    Out("\t基础重心距离基础趾点的水平距离 = %.3f(m)\n", dx + m_fJiChu_X);
    // On a slab the turning point moves to the slab's toe, so each horizontal arm grows by dx and
    // each height by dy, and the slab's own weight joins the resisting side.
    Mres = m_fQiangShen_W * (aW + dx) + m_fEy * (aEy1 + dx) + m_fEy_XiaQiang * (aEy2 + dx) + m_fWs1 * (aW2 + dx) +
           m_fJiChu_W * (dx + m_fJiChu_X);
    Mov = m_fEx * (aEx1 + dy) + m_fEx_XiaQiang * (aEx2 + dy);
  }
  return 1;
}

// ---------------------------------------------------------------- pressure inputs

void CJPDTQ_JiSuan_HZ::Heights(CJPDTQ_Base* m, float h, float& H, float& x7, float& y7, float& x3, float& y3) {
  // A height of zero or more asks for a section and writes it into the model itself, clearing the
  // base slope too. The caller must pass a model it can afford to have changed; a negative h
  // leaves it untouched.
  if (h >= 0) HZ(m)->m_fH = h, HZ(m)->m_fDiN2 = 0;
  float x[40], y[40];
  m->GetQiangJiaoDian(x, y);
  x3 = x[3], y3 = y[3], x7 = x[7], y7 = y[7];
  // Without a foundation (or on a section) the pressure reaches the lower back's foot, a slab
  // counted from its underside adds its thickness; any other foundation keeps the heel's depth
  // the base form found.
  if (h >= 0 || m->m_nJiChuLeiXing == 0) {
    H = -y7;
  } else if (m->m_nJiChuLeiXing == 1 && m->m_bJiChuDiQiSuan == 1) {
    // H has to be taken before y7 is lowered, or the thickness would count twice. With y7 = -8 and
    // a slab edge of 0.5, H becomes 8.5 and y7 then -8.5.
    H = m->m_JcHNTDiBan.m_fGenBuGao - y7, y7 -= m->m_JcHNTDiBan.m_fGenBuGao;
  }
}

// Input for the wedge search and the Rankine methods, angles in radians. The base fills everything
// first, then the values peculiar to this wall replace it: B is the platform width, eps the real
// upper back and eps2 the imaginary one.
int CJPDTQ_JiSuan_HZ::Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& B, float& eps, float& eps2,
                                     float& delta, float& xh, float& yh, float& xb, float& yb) {
  CJPDTQ_JiSuan_Base::Pre_Cal_TuYaLi(m, h, H, B, eps, eps2, delta, xh, yh, xb, yb);
  Heights(m, h, H, xh, yh, xb, yb);
  B = m_fDx0, eps = m_fAlfa, eps2 = AlfaI(), delta = m_fFai2;
  return 1;
}

// Input for the closed formulas, angles in degrees. The averages are taken after Heights, because
// the depth they cover is the H found there.
int CJPDTQ_JiSuan_HZ::Pre_Cal_TuYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta,
                                     float& fai, float& delta, float& q, float& c, float& deltaR, float& sita,
                                     float& xh, float& yh, float& r1, float& r2) {
  CJPDTQ_JiSuan_Base::Pre_Cal_TuYaLi(m, h, H, gama, alfa, beta, fai, delta, q, c, deltaR, sita, xh, yh, r1, r2);
  Heights(m, h, H, xh, yh, r1, r2);
  float gw;
  Means(H, m, gama, gw, c, fai);
  // The formulas measure the back from the horizontal: 26.57 degrees from the vertical becomes
  // 63.43. On the imaginary back soil slides on soil, so its wall friction is the fill's own
  // friction angle.
  alfa = 90 - AlfaI() * kDeg, delta = fai;
  m->GetCZ(q);
  return 1;
}

// ---------------------------------------------------------------- pressure

int CJPDTQ_JiSuan_HZ::Cal_TuYaLi_KuLun_GongShiFa(int comb, float h, CJPDTQ_Base* m) {
  Reset_PXHeZai_DiZhen(comb, m);
  float H, g, a, b, f, d, q, c, dR, s, x7, y7, x3, y3;
  Pre_Cal_TuYaLi(m, h, H, g, a, b, f, d, q, c, dR, s, x7, y7, x3, y3);
  CJPDTQ_TuYaLi_GongShiFa& e = m_GongShiFa;
  // Water is read from the owning model when there is one, since m can be a copy cut to a section.
  const CJPDTQ_Base* owner = m_pJPDTQ ? m_pJPDTQ : m;
  e.m_pRTF = m_pRTF;
  e.m_bJinShui = owner->IsJinShui();
  e.m_fShuiWei_Nei = owner->m_fShuiWei_Nei - owner->m_fQiangDingBiaoGao;
  e.m_fShuiWei_Wai = owner->m_fShuiWei_Wai - owner->m_fQiangDingBiaoGao;
  auto rou = [&](float height) { return m->m_DiZhen.GetDZAngle(IsUpWater(m_pJPDTQ ? m_pJPDTQ : m, height)); };
  const float H1 = std::fabs(y3), fA = m->m_fZengDaXiShu;
  auto echo = [&](const char* head, float HH, float alfa, float dl) {
    if (!m_bOutCanShu) return;
    Out("%s", head);
    Out("\tH=%.3f(m),gama=%.3f(kN/m3),c=%.3f(kPa),fai=%.3f(度),q=%.3f(kN/m2),\n\tdlt=%.3f(度),beta=%.3f(度),"
        "alfa=%.3f(度),dltR=%.3f(度),sita=%.3f(度)\n",
        HH, g, c, f, q, dl, b, alfa, dR, s);
  };
  // Water anywhere above the foot of the whole wall gives the upper wedge the angle under water.
  e.IniData(H1, g, a, b, f, f, q, c, dR, s, rou(H), m);
  Out("  [上墙]\n");
  echo("\t上墙库仑土压力计算原始参数:\n", H1, a, f);
  Out(e.m_Para.m_bDiZhen ? "\t按《边坡规范》公式(6.2.11)计算上墙主动土压力：\n" : "\t按《边坡规范》公式(6.2.3)计算上墙主动土压力：\n");
  // The increase factor scales the forces but not the height, as the point of application does not
  // move when the whole pressure grows. The comma order matters: the components are valid only
  // after the call.
  m_fEa1 = e.Cal_TuYaLi1(0, 0) * fA, m_fEx1 = e.m_fEx1 * fA, m_fEy1 = e.m_fEy1 * fA;
  m_fZy1 = e.m_fZy1;
  float off = e.m_fX1;
  Out("\t按上墙假想墙背计算得到:\n");
  RtfEa2(m_fEa1, m_fEx1, m_fEy1, m_fZy1);
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  m_fEa_ZD = m_fEa1, m_fEx_ZD = m_fEx1, m_fEy_ZD = m_fEy1, m_fZy_ZD = m_fZy1;
  // Up to 2 degrees from the vertical, the imaginary back is taken as steep enough for no second
  // plane to form. The search method uses the same limit, written there in radians.
  if (AlfaI() > 2 / kDeg) {
    Out("\t因为俯斜墙背，需判断第二破裂面是否存在；\n");
    e.Cal_TuYaLi2();
    // The second plane is accepted only if its horizontal thrust is larger than the first
    // solution's. Both sides carry the increase factor, so the comparison is like with like.
    if (e.m_bDiErPoLieMian && e.m_fEx2 * fA > m_fEx1) {
      m_bDiErPoLieMian = 1, m_fAlfa2_PoLie = e.m_fSita_cr / kDeg;
      m_fEa_ZD = e.m_fEa2 * fA, m_fEx_ZD = e.m_fEx2 * fA, m_fEy_ZD = e.m_fEy2 * fA;
      m_fZy_ZD = e.m_fZy2, off = e.m_fX2;
      Out("\t计算后发现第二破裂面存在：\n");
      Out("\t第2破裂角=%.3f(度)\n", e.m_fSita_cr);
      RtfEa2(m_fEa_ZD, m_fEx_ZD, m_fEy_ZD, m_fZy_ZD);
    } else {
      Out("\t计算后发现第二破裂面不存在。\n");
    }
  }
  m_fXa_ZD = x3 - off, m_fEy_Bei_ZD = m_fEx_ZD * std::tan(AlfaI());
  // The lower wall is zeroed beforehand, so that both early returns below leave a defined record
  // without pressure instead of one from the previous combination.
  m_fEa_Xia_ZD = m_fEx_Xia_ZD = m_fEy_Xia_ZD = m_fZy_Xia_ZD = 0, m_fXa_Xia_ZD = x7;
  m_TuYaLi_XiaQiang.m_fSita3 = 0;
  m_nTYL2 = 0;
  // A section at or above the platform has no lower wall, and the work ends with the upper result.
  if (H <= H1 + 0.001f) return 1;
  // The lower back extended up to the ground line: the whole wall on it, less its top part.
  const float i1 = HZ(m)->m_fBeiN1, tb = std::tan(b / kDeg), xb = HZ(m)->m_fB;
  float xi = x3, yi = y3;
  JH_GetInterPoint_LineSection(x3, y3, x3 - i1 * 1000, y3 + 1000, xb, 0, xb + 1000, 1000 * tb, xi, yi, kTol);
  // Hp is the height of the extended back from the foot to the ground line, he the part of it
  // above the platform. With the ground met at 0.5, the platform at -4 and the foot at -10, they
  // are 10.5 and 4.5.
  const float Hp = yi - y7, he = yi - y3;
  if (Hp <= kTol) return 1;
  // The extended back is treated as the wall's real surface: its friction is m_fQiangBei_Delta,
  // not the fill's own angle used for the upper wall.
  e.IniData(Hp, g, 90 - m_fAlfa2 * kDeg, b, f, m->m_fQiangBei_Delta, q, c, dR, s, rou(Hp), m);
  Out("  [下墙]\n");
  echo("\t下墙库仑土压力计算原始参数：\n", Hp, 90 - m_fAlfa2 * kDeg, m->m_fQiangBei_Delta);
  float E;
  const float fW = m->m_fZengDaXiShu2;
  const bool ltd = m->m_bYouXianTianTu != 0;
  if (m->IsGuiFan2013()) {
    E = e.Cal_TuYaLi3();
    // The general formula's set 3, kept whole in case the limited fill gives no more.
    CJPDTQ_TuYaLi_GongShiFa third = e;
    if (ltd) {
      Out("\t采用延长墙背法按《边坡规范》公式(6.2.8)计算全墙有限范围填土土压力：\n");
      const float El = e.Cal_TuYaLi_Ltd(1) * fW;
      // The limited fill, with its own factor applied, has to exceed the unfactored general result
      // by at least 0.001 to be taken. Otherwise the saved set is written back, because the
      // components read below come from the engine's set 3.
      if (El - third.m_fEa3 >= 0.001f) {
        E = El, e.m_fEa3 = El, e.m_fEx3 *= fW, e.m_fEy3 *= fW;
      } else {
        e.ResultSet(3).Assign(third.ResultSet(3)), E = third.m_fEa3;
      }
    } else {
      Out("\t采用延长墙背法按《边坡规范》公式(6.2.3)计算全墙土压力：\n");
    }
  } else if (ltd) {
    Out("\t采用延长墙背法按《边坡规范》公式(6.2.8)计算全墙有限范围填土土压力：\n");
    // In this branch the limited-fill result is used directly, without the second factor and
    // without comparing it with the general formula.
    E = e.Cal_TuYaLi_Ltd(1);
  } else {
    Out("\t采用延长墙背法按《边坡规范》公式(6.2.3)计算全墙土压力：\n");
    E = e.Cal_TuYaLi3();
  }
  const float Ea = E * fA, Ex = e.m_fEx3 * fA, Ey = e.m_fEy3 * fA, Zy = e.m_fZy3;
  RtfEa2(Ea, Ex, Ey, Zy);
  // The whole wall's thrust stands in the lower-wall record until the final record takes the
  // cut part.
  m_fEa_XiaQiang = Ea, m_fEx_XiaQiang = Ex, m_fEy_XiaQiang = Ey, m_fZy_XiaQiang = Zy, m_fXa_Xia = x7 - e.m_fX3;
  // The whole pressure is taken as a triangle, so the part above the platform holds the square of
  // the height ratio. With Hp = 10 and he = 4, that is 0.16 of the thrust, and k = 0.84 remains
  // for the lower wall.
  const float r = he / Hp, k = 1 - r * r;
  m_fEa_Xia_ZD = k * Ea, m_fEx_Xia_ZD = k * Ex, m_fEy_Xia_ZD = k * Ey;
  // The height of the cut part's resultant; a lower wall without horizontal pressure has none.
  m_fZy_Xia_ZD = std::fabs(m_fEx_Xia_ZD) > kTol ? (Ex * Zy - Ex * r * r * (Hp - 2 * he / 3)) / m_fEx_Xia_ZD : 0;
  m_fXa_Xia_ZD = x7 - m_fZy_Xia_ZD * i1;
  // Pressure at the foot of the full triangle; negligible values are set to zero. With Ea = 100
  // and Hp = 10 it is 20, and 8 at the platform for he = 4. Over 6 m these enclose 84, the same as
  // k * Ea.
  const float sb = 2 * Ea / Hp > 0.001f ? 2 * Ea / Hp : 0;
  m_nTYL2 = 2;
  // Each level carries one value just above it and one just below. The diagram therefore jumps
  // from zero to its value at the platform and back to zero at the foot.
  m_fTYL2_Y[0] = y3, m_fTYL2_Shang[0] = 0, m_fTYL2_Xia[0] = sb * he / Hp;
  m_fTYL2_Y[1] = y7, m_fTYL2_Shang[1] = sb, m_fTYL2_Xia[1] = 0;
  Out("\t截取得到下墙土压力：\n");
  RtfEa2(m_fEa_Xia_ZD, m_fEx_Xia_ZD, m_fEy_Xia_ZD, m_fZy_Xia_ZD);
  return 1;
}

// Coulomb pressure by trial wedges. The upper wedge is solved first, since its reaction and
// rupture angle enter the force polygon of the lower wall. A wedge that does not form stops the
// combination through Fail.
int CJPDTQ_JiSuan_HZ::Cal_TuYaLi_KuLun_SouSuoFa(int comb, float h, CJPDTQ_Base* m) {
  float H, B, a1, ai, fai, x7, y7, x3, y3;
  Pre_Cal_TuYaLi(m, h, H, B, a1, ai, fai, x7, y7, x3, y3);
  const float fA = m->m_fZengDaXiShu, H1 = std::fabs(y3);
  if (!Check_TianTuPoJiao(m, H)) return 0;
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  Out("\t按楔体试算法计算库仑主动土压力：\n");
  float t1 = 0, R1 = 0;
  // The engine counts the wedges it formed. An unchanged count after the call means the returned
  // number is no result, even if it looks plausible.
  const long before = m_TuYaLi.m_nChengGong;
  const float E1 = m_TuYaLi.Js_TuYaLi1(m, H1, B, a1, ai, fai, t1, R1);
  if (m_TuYaLi.m_nChengGong == before || !std::isfinite(E1) || E1 < 0) {
    m_GongShiFa.m_bOK = 0;
    return Fail("土压力计算失败：破裂面与坡面线不相交，无法形成破裂楔体，本组合停止计算。");
  }
  m_fEa1 = E1 * fA, m_fEx1 = m_TuYaLi.m_fEx1 * fA, m_fEy1 = m_TuYaLi.m_fEy1 * fA;
  // The distribution is built from the unfactored thrust. Get_TYL_FenBu_KuLun applies the increase
  // factor later, so passing the factored value here would apply it twice.
  m_fZy1 = m_TuYaLi.Get_FenBuLi(m, H1, B, a1, E1, ai, t1);
  m_fSita1 = t1;
  Out("  [上墙]\n");
  Out("\t第1破裂角： %.3f(度)\n", t1 * kDeg);
  RtfEa2(m_fEa1, m_fEx1, m_fEy1, m_fZy1);
  m_fEa_ZD = m_fEa1, m_fEx_ZD = m_fEx1, m_fEy_ZD = m_fEy1, m_fZy_ZD = m_fZy1;
  float plane = ai, R = R1, theta = t1;
  if (ai > 0.034906585f) {
    float s2 = 0, s1 = 0, R2 = 0;
    const float E2 = m_TuYaLi2.Js_TuYaLi2(m, H1, B, a1, s2, s1, R2);
    // Angles are measured from the vertical, so a second plane exists only if it lies steeper than
    // the imaginary back by more than the tolerance and gives a finite, positive thrust.
    if (s2 < ai - kTol && std::isfinite(E2) && E2 > 0) {
      // Thrust plane, reaction and first rupture angle are replaced together: the lower wall's
      // force polygon below needs all of them from the same upper solution.
      m_bDiErPoLieMian = 1, m_fAlfa2_PoLie = s2, plane = s2, R = R2, theta = s1;
      m_fDiYiPoLieJiao = s1;  // the first plane of this solution, for the figures
      m_fEa_ZD = E2 * fA, m_fEx_ZD = m_TuYaLi2.m_fEx2 * fA, m_fEy_ZD = m_TuYaLi2.m_fEy2 * fA;
      m_fZy_ZD = m_TuYaLi2.Get_FenBuLi(m, H1, B, a1, E2, s2, s1);
      Out("\t因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n");
      Out("\t第2破裂角=%.3f(度) 第1破裂角=%.3f(度)\n", s2 * kDeg, s1 * kDeg);
      RtfEa2(m_fEa_ZD, m_fEx_ZD, m_fEy_ZD, m_fZy_ZD);
    } else {
      Out("\t因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n");
    }
  }
  m_fEy_Bei_ZD = m_fEx_ZD * std::tan(a1);
  // The thrust acts on the governing plane, which rises from the platform's outer end and leans
  // back towards the wall: a plane at 26.57 degrees and a height of 1.2 m give 0.6 m inwards of
  // x3.
  m_fXa_ZD = x3 - std::tan(plane) * m_fZy_ZD;
  m_fEa_Xia_ZD = m_fEx_Xia_ZD = m_fEy_Xia_ZD = m_fZy_Xia_ZD = 0, m_fXa_Xia_ZD = x7;
  m_TuYaLi_XiaQiang.m_fSita3 = 0;
  Out("  [下墙]\n");
  if (H <= H1 + 0.001f) return 1;
  Reset_PXHeZai_DiZhen(comb, m);
  float sX = 0, RX = 0;
  const long formed = m_TuYaLi_XiaQiang.m_nChengGong;
  // The upper wedge's thrust crosses its rupture plane at the friction angle its engine worked
  // with, which the force polygon takes in degrees.
  const float faiU = (m_bDiErPoLieMian ? m_TuYaLi2 : m_TuYaLi).m_fFai_JiSuan;
  const float E3 = m_TuYaLi_XiaQiang.Js_TuYaLi3(m, H, H1, B, a1, m_fAlfa2, std::fabs(R), theta, sX, RX, faiU);
  if (m_TuYaLi_XiaQiang.m_nChengGong == formed || !std::isfinite(E3) || E3 < 0) {
    m_GongShiFa.m_bOK = 0;
    return Fail("下墙土压力计算失败：无法形成破裂楔体，本组合停止计算。");
  }
  m_fEa_Xia_ZD = E3 * fA, m_fEx_Xia_ZD = m_TuYaLi_XiaQiang.m_fEx3 * fA, m_fEy_Xia_ZD = m_TuYaLi_XiaQiang.m_fEy3 * fA;
  m_fZy_Xia_ZD = m_TuYaLi_XiaQiang.Get_FenBuLi_XiaQiang(m, H, H1, B, a1, m_fAlfa2, E3, theta, sX);
  // The lower thrust acts on the real lower back, so its abscissa follows that slope up from the
  // foot.
  m_fXa_Xia_ZD = x7 - std::tan(m_fAlfa2) * m_fZy_Xia_ZD;
  Out("\t按力多边形法计算：\n");
  Out("\t破裂角： %.3f(度)\n", sX * kDeg);
  RtfEa2(m_fEa_Xia_ZD, m_fEx_Xia_ZD, m_fEy_Xia_ZD, m_fZy_Xia_ZD);
  return 1;
}

namespace {
// Whole-wall Rankine or at-rest pressure on the vertical through the platform's end, cut at
// the platform into the upper and the lower part.
struct Cut {
  // Zy is the height above the foot of the part concerned: the platform for the upper part, the
  // deepest key level for the lower one.
  float Ea = 0, Ex = 0, Ey = 0, Zy = 0;
};
}  // namespace

int CJPDTQ_JiSuan_HZ::Cal_TuYaLi_LangKen(int, float h, CJPDTQ_Base* m) { return LangKen(h, m, 0); }

// Shared by three methods: shape 0 is active Rankine pressure, 1 at-rest soil pressure, 2 at-rest
// rock pressure. The whole wall is solved once on a vertical plane, and its diagram is integrated
// above and below the platform. Shape 0 fills the active records, the other two the at-rest ones.
int CJPDTQ_JiSuan_HZ::LangKen(float h, CJPDTQ_Base* m, int shape) {
  float H, B, a1, ai, fai, x7, y7, x3, y3;
  Pre_Cal_TuYaLi(m, h, H, B, a1, ai, fai, x7, y7, x3, y3);
  const bool rest = shape != 0, rock = shape == 2;
  const int mode = m->m_nTuYaLiFangFa;
  // The model's method code is switched for the engine's run and restored right after it. A return
  // placed in between would leave the model with the wrong method.
  m->m_nTuYaLiFangFa = rest ? 2 : 1;
  CJPDTQ_TuYaLi_LangKen& e = rest ? (rock ? m_LangKen_YanJingZhi : m_LangKen_JingZhi) : m_LangKen;
  // The vertical plane stands at the platform's end or at the lower foot, whichever is further
  // out, so that it clears the whole wall. The increase factor applies to active pressure; at-rest
  // pressure is taken with 1.
  const float xb = std::max(x3, x7), fA = rest ? 1.0f : m->m_fZengDaXiShu, H1 = m_fH1;
  m_TuYaLi_XiaQiang.m_fSita3 = 0;
  e.m_fJXQB_X = xb;
  e.Ini_Result();
  e.m_fH = std::fabs(y7);
  float Zy = 0;
  const float Ea = e.Js_TuYaLi1(m, std::fabs(y7), 0, Zy) * fA;
  m->m_nTuYaLiFangFa = mode;
  Out(rest ? (rock ? "\t按假想墙背计算全墙静止岩石压力：\n" : "\t按假想墙背计算全墙静止土压力：\n")
           : "\t按假想墙背计算全墙朗肯主动土压力：\n");
  RtfEa2(Ea, e.m_fEx * fA, e.m_fEy * fA, Zy);
  // The direction of the whole-wall resultant is kept by both parts (none without pressure).
  const float psi = Ea > kTol ? std::acos(std::clamp(e.m_fEx * fA / Ea, -1.0f, 1.0f)) : 0.0f;
  const int n = std::clamp(e.m_nKeyNum, 0, kMaxTYL);
  const float last = n > 0 ? e.m_fKeyY[n - 1] : 0;
  float R, z, p;
  Get_TYL_Res(n, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, e.m_fKeyY[0], H1, R, z, p);
  // The integration returns the depth z of the resultant from the top. It is turned into a height
  // above the platform: H1 = 4 and z = 2.7 give 1.3 m.
  Cut up{R * fA, R * fA * std::cos(psi), R * fA * std::sin(psi), H1 - z};
  // The lower part runs from the platform to the last key level, and its height is measured up
  // from there: 10 - 7.4 = 2.6 m.
  Get_TYL_Res(n, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, H1, last, R, z, p);
  Cut lo{R * fA, R * fA * std::cos(psi), R * fA * std::sin(psi), last - z};
  float& eyBei = rest ? m_fEy_Bei_JZ : m_fEy_Bei_ZD;
  // Vertical part on the real upper back, derived from the horizontal thrust and that back's
  // slope. The check of the upper wall's section uses it instead of Ey.
  eyBei = up.Ex * std::tan(a1);
  if (rest) {
    m_fEa_JZ = up.Ea, m_fEx_JZ = up.Ex, m_fEy_JZ = up.Ey, m_fZy_JZ = up.Zy, m_fXa_JZ = xb;
    m_fEa_Xia_JZ = lo.Ea, m_fEx_Xia_JZ = lo.Ex, m_fEy_Xia_JZ = lo.Ey, m_fZy_Xia_JZ = lo.Zy, m_fXa_Xia_JZ = xb;
  } else {
    m_fEa_ZD = up.Ea, m_fEx_ZD = up.Ex, m_fEy_ZD = up.Ey, m_fZy_ZD = up.Zy, m_fXa_ZD = xb;
    m_fEa_Xia_ZD = lo.Ea, m_fEx_Xia_ZD = lo.Ex, m_fEy_Xia_ZD = lo.Ey, m_fZy_Xia_ZD = lo.Zy, m_fXa_Xia_ZD = xb;
  }
  if (rock) {
    Out("\t上墙静止岩石压力：\n");
    Out("\tEa=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点距衡重台高度 Zy=%.3f(m)\n", up.Ea, up.Ex, up.Ey, up.Zy);
    Out("\t下墙静止岩石压力：\n");
    RtfEa2(lo.Ea, lo.Ex, lo.Ey, lo.Zy);
    Out("\n");
    return 1;
  }
  Out("\t截取得到上墙土压力：\n");
  RtfEa2(up.Ea, up.Ex, up.Ey, up.Zy);
  Out("\t截取得到下墙土压力：\n");
  RtfEa2(lo.Ea, lo.Ex, lo.Ey, lo.Zy);
  return 1;
}

int CJPDTQ_JiSuan_HZ::Cal_TuYaLi_JingZhi(int, float h, CJPDTQ_Base* m) {
  LangKen(h, m, 1);
  return 1;
}

// Averages the active and the at-rest result item by item. Both records must already be filled for
// this combination by Cal_TuYaLi_LangKen and Cal_TuYaLi_JingZhi; nothing is calculated anew here.
int CJPDTQ_JiSuan_HZ::Merge_TuYaLi_LangKenJingZhi(int, float, CJPDTQ_Base* m) {
  auto mean = [](float a, float b) { return (a + b) / 2; };
  m_fEa = mean(m_fEa_ZD, m_fEa_JZ), m_fEx = mean(m_fEx_ZD, m_fEx_JZ), m_fEy = mean(m_fEy_ZD, m_fEy_JZ);
  m_fZy = mean(m_fZy_ZD, m_fZy_JZ), m_fZx = mean(m_fXa_ZD, m_fXa_JZ), m_fEy_Bei = mean(m_fEy_Bei_ZD, m_fEy_Bei_JZ);
  m_fEa_XiaQiang = mean(m_fEa_Xia_ZD, m_fEa_Xia_JZ), m_fEx_XiaQiang = mean(m_fEx_Xia_ZD, m_fEx_Xia_JZ);
  m_fEy_XiaQiang = mean(m_fEy_Xia_ZD, m_fEy_Xia_JZ), m_fZy_XiaQiang = mean(m_fZy_Xia_ZD, m_fZy_Xia_JZ);
  m_fXa_Xia = mean(m_fXa_Xia_ZD, m_fXa_Xia_JZ);
  const float k = m->m_fZengDaXiShu;
  const CJPDTQ_TuYaLi_LangKen &a = m_LangKen, &r = m_LangKen_JingZhi;
  m_nTYL = std::clamp(a.m_nKeyNum, 0, kMaxTYL);
  for (int i = 0; i < m_nTYL; ++i) {
    const bool both = i < r.m_nKeyNum;
    m_fTYL_Y[i] = -a.m_fKeyY[i];
    // The engines hold plain pressures, so the increase factor is applied here, to the active
    // share only: 20 active with k = 1.1 and 30 at rest give (22 + 30) / 2 = 26. Levels are
    // matched by index, and where the at-rest diagram has no further level its share is zero.
    m_fTYL_Shang[i] = (k * a.m_fP_Shang[i] + (both ? r.m_fP_Shang[i] : 0)) / 2;
    m_fTYL_Xia[i] = (k * a.m_fP_Xia[i] + (both ? r.m_fP_Xia[i] : 0)) / 2;
  }
  Out("\n");
  Out("\t按假想墙背计算上墙修正后朗肯土压力：\n");
  RtfEa2(m_fEa, m_fEx, m_fEy, m_fZy);
  Out("\t按假想墙背计算下墙修正后朗肯土压力：\n");
  RtfEa2(m_fEa_XiaQiang, m_fEx_XiaQiang, m_fEy_XiaQiang, m_fZy_XiaQiang);
  // The drawing shows the whole wall's corrected thrust: the two parts' sum, at the height where
  // their moments about the foot balance.
  const float Hd = m_nTYL > 0 ? a.m_fKeyY[m_nTYL - 1] : 0, H1 = HZ(m)->m_fH_up, sx = m_fEx + m_fEx_XiaQiang;
  m_fEa1 = m_fEa + m_fEa_XiaQiang, m_fEx1 = sx, m_fEy1 = m_fEy + m_fEy_XiaQiang;
  // The upper thrust is first referred to the foot. With 60 kN at 6 + 1.3 m and 140 kN at 2.5 m,
  // the height is (438 + 350) / 200 = 3.94 m.
  m_fZy1 = std::fabs(sx) > kTol ? (m_fEx * (Hd - H1 + m_fZy) + m_fEx_XiaQiang * m_fZy_XiaQiang) / sx : 0;
  return 1;
}

// Coulomb and at-rest pressure act on different planes, so both are first referred to the
// imaginary back by adding the weight of the soil in between, and only then averaged. The weights
// go into the source records themselves, so a second call on the same records would add them
// again.
int CJPDTQ_JiSuan_HZ::Merge_TuYaLi_KuLunJingZhi(int, float h, CJPDTQ_Base* m) {
  float H, B, a1, ai, fai, x7, y7, x3, y3;
  Pre_Cal_TuYaLi(m, h, H, B, a1, ai, fai, x7, y7, x3, y3);
  Out("\n  [修正]\n");
  // The ground line is reduced to its first segment, and the model keeps that count after the
  // call.
  if (m->m_nPoXianNum > 1) m->m_nPoXianNum = 1;
  const float H1 = std::fabs(y3), b = HZ(m)->m_fB;
  // Weight of the soil between the imaginary back and a line at the given angle, with the
  // submerged share at its own unit weight. An angle of zero means the vertical.
  auto weight = [&](float angle) {
    float A, Aw, xc, yc, xw, yw;
    Get_AreaCenter_2LineSection_And_PoMianXian(m, H1, x3 - b, y3, -ai, angle, A, Aw, xc, yc, xw, yw);
    return (A - Aw) * m->m_fTianTu_Gama + Aw * m->m_fTianTu_GamaF;
  };
  bool noted = false;
  if (a1 > 0.017453292f) {
    const float W = weight(0);
    // Soil weight changes only the vertical part, so the resultant is rebuilt from the components:
    // Ex = 80 and Ey = 0 with 60 kN of soil give Ea = 100.
    m_fEy_JZ += W, m_fEa_JZ = std::hypot(m_fEx_JZ, m_fEy_JZ);
    Out("\t假想斜墙背和静止假想墙背之间的土重为%.3f(kN)。\n", W);
    noted = true;
  }
  if (m_bDiErPoLieMian) {
    const float W = weight(-m_fAlfa2_PoLie);
    m_fEy_ZD += W, m_fEa_ZD = std::hypot(m_fEx_ZD, m_fEy_ZD);
    Out("\t假想斜墙背和库仑第二破裂面之间的土重为%.3f(kN)。\n", W);
    noted = true;
  }
  if (noted) Out("\t注：假想斜墙背为上墙背顶点与衡重台外侧端点的连线。\n");
  // The two thrusts point in different directions, so the components are averaged and the
  // resultant follows from them. Averaging Ea directly would not match Ex and Ey.
  m_fEx = (m_fEx_ZD + m_fEx_JZ) / 2, m_fEy = (m_fEy_ZD + m_fEy_JZ) / 2, m_fEa = std::hypot(m_fEx, m_fEy);
  m_fEy_Bei = (m_fEy_Bei_ZD + m_fEy_Bei_JZ) / 2;
  // The corrected pressure is taken as triangular, which places its resultant at a third of the
  // height, on the imaginary back.
  m_fZy = H1 / 3, m_fZx = x3 - std::tan(ai) * m_fZy;
  m_nTYL = 2;
  m_fTYL_Y[0] = 0, m_fTYL_Shang[0] = m_fTYL_Xia[0] = 0;
  m_fTYL_Y[1] = -H, m_fTYL_Shang[1] = 2 * m_fEa / std::max(H, kTol), m_fTYL_Xia[1] = 0;
  Out("\n");
  Out("\t按假想斜墙背计算上墙修正后库仑土压力：\n");
  RtfEa2(m_fEa, m_fEx, m_fEy, m_fZy);
  m_fEx_XiaQiang = (m_fEx_Xia_ZD + m_fEx_Xia_JZ) / 2, m_fEy_XiaQiang = (m_fEy_Xia_ZD + m_fEy_Xia_JZ) / 2;
  m_fEa_XiaQiang = std::hypot(m_fEx_XiaQiang, m_fEy_XiaQiang);
  const float h2 = std::fabs(y7 - y3);
  m_fZy_XiaQiang = h2 / 3, m_fXa_Xia = x7 - std::tan(m_fAlfa2) * m_fZy_XiaQiang;
  m_nTYL2 = 2;
  m_fTYL2_Y[0] = y3, m_fTYL2_Shang[0] = m_fTYL2_Xia[0] = 0;
  // The foot value is chosen so that the triangle encloses the resultant: 90 kN over 6 m gives 30.
  // The lower limit on the height avoids a division by zero.
  m_fTYL2_Y[1] = y7, m_fTYL2_Shang[1] = 2 * m_fEa_XiaQiang / std::max(h2, kTol), m_fTYL2_Xia[1] = 0;
  Out("\t按实际墙背计算下墙修正后库仑土压力：\n");
  RtfEa2(m_fEa_XiaQiang, m_fEx_XiaQiang, m_fEy_XiaQiang, m_fZy_XiaQiang);
  return 1;
}

// Copies the record of the chosen method into the final one that the checks read, then applies the
// adjustment factor and the combination's switch. It has to run after the pressure methods and
// before any moment sum.
int CJPDTQ_JiSuan_HZ::Get_Real_TYL(CJPDTQ_Base* m) {
  switch (m_nTuYaLiFangFa) {
    case 0: case 1: case 5:
      m_fEa = m_fEa_ZD, m_fEx = m_fEx_ZD, m_fEy = m_fEy_ZD, m_fZy = m_fZy_ZD, m_fZx = m_fXa_ZD;
      m_fEy_Bei = m_fEy_Bei_ZD;
      m_fEa_XiaQiang = m_fEa_Xia_ZD, m_fEx_XiaQiang = m_fEx_Xia_ZD, m_fEy_XiaQiang = m_fEy_Xia_ZD;
      m_fZy_XiaQiang = m_fZy_Xia_ZD;
      m_fXa_Xia = m_fXa_Xia_ZD;
      break;
    case 2:
      m_fEa = m_fEa_JZ, m_fEx = m_fEx_JZ, m_fEy = m_fEy_JZ, m_fZy = m_fZy_JZ, m_fZx = m_fXa_JZ;
      m_fEy_Bei = m_fEy_Bei_JZ;
      m_fEa_XiaQiang = m_fEa_Xia_JZ, m_fEx_XiaQiang = m_fEx_Xia_JZ, m_fEy_XiaQiang = m_fEy_Xia_JZ;
      m_fZy_XiaQiang = m_fZy_Xia_JZ;
      m_fXa_Xia = m_fXa_Xia_JZ;
      break;
    // Other codes keep the final record as it stands, for instance the one a Merge method has
    // written.
    default: break;
  }
  const float t = m->m_fTiaoZhengXiShu;
  m_fEa *= t, m_fEx *= t, m_fEy *= t, m_fEa_XiaQiang *= t, m_fEx_XiaQiang *= t, m_fEy_XiaQiang *= t;
  if (std::fabs(t - 1) > kTol) {
    Out("\t\n");
    Out("\t侧向岩土压力调整系数为%.3f，调整后的结果：\n", t);
    Out("\t上墙：Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa, m_fEx, m_fEy, m_fZy);
    Out("\t下墙：Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa_XiaQiang, m_fEx_XiaQiang,
        m_fEy_XiaQiang, m_fZy_XiaQiang);
    Out("\t\n");
  }
  // The inclination is taken before the pressure may be switched off below; afterwards the
  // components are zero and the direction would be lost.
  m_fSita_HeLi = m_fEa > kTol ? std::atan2(std::fabs(m_fEy), std::fabs(m_fEx)) : 0.0f;
  // Heights and abscissas survive the switch; with zero forces they add nothing to the moments.
  if (!m_bZH_TuYaLi) m_fEa = m_fEx = m_fEy = m_fEy_Bei = m_fEa_XiaQiang = m_fEx_XiaQiang = m_fEy_XiaQiang = 0;
  return 1;
}

int CJPDTQ_JiSuan_HZ::Get_TYL_FenBu_KuLun(CJPDTQ_Base* m) {
  const float k = m->m_fZengDaXiShu;
  // On rock the upper wall's diagram is the rock engine's, taken with its increase where the
  // upper wall's pressure was found; the soil engines hold nothing of this run.
  if ((m_pJPDTQ ? m_pJPDTQ : m)->m_nBianPoType == JP_YANZHI) return 1;
  if (m->m_bKuLunSouSuo) {
    // The diagram has to come from the engine whose plane governed, otherwise it would not match
    // the thrust in the record. The same choice is made for the closed formulas below, by set
    // number.
    const TYL_FENBU& f = m_bDiErPoLieMian ? m_TuYaLi2.m_TYL_FenBu : m_TuYaLi.m_TYL_FenBu;
    TakeDistribution(f.m_nNum, f.m_fZ, f.m_fP_Shang, f.m_fP_Xia, false, k);
    const TYL_FENBU& g = m_TuYaLi_XiaQiang.m_TYL_FenBu;
    // Engine depths count downwards and the stored levels upwards, hence the sign change. The
    // increase factor comes in here because the engine's diagram is without it.
    m_nTYL2 = std::clamp(g.m_nNum, 0, kMaxTYL);
    for (int i = 0; i < m_nTYL2; ++i)
      m_fTYL2_Y[i] = -g.m_fZ[i], m_fTYL2_Shang[i] = g.m_fP_Shang[i] * k, m_fTYL2_Xia[i] = g.m_fP_Xia[i] * k;
  } else {
    // The lower diagram was built from the increased resultant already.
    const JPDTQ_TYL_Set s = m_GongShiFa.ResultSet(m_bDiErPoLieMian ? 2 : 1);
    TakeDistribution(s.m_nNum, s.m_fY, s.m_fP_Shang, s.m_fP_Xia, true, k);
  }
  return 1;
}

// ---------------------------------------------------------------- upper wall at the platform

int CJPDTQ_JiSuan_HZ::JieMian_YanSuan_Shang(CJPDTQ_Base* m, int s) {
  CJPDTQ_HengZhong* w = HZ(m);
  const int c = std::clamp(m_nCurGK, 0, kGK - 1), k = std::clamp(s, 0, kXieJM - 1);
  int& inclined = m_bXieJM[std::clamp(s, 0, 4)];
  // The section's record stands under its index beside the body's own sections: its height,
  // width, eccentricity and lever arm and its verdicts in the core's, the demands and capacities
  // of the combination in the gravity-type arrays.
  const int js = std::clamp(s, 0, kJM - 1);
  float &eS = m_fJM_e_ZuHe[c][js], &NS = m_fJM_NY[c][js], &NR = m_fJM_NR[c][js], &VS = m_fJM_VY[c][js],
        &VR = m_fJM_VR[c][js];
  int n = 0;
  LiXi_JiSuan(m, n, nullptr);
  const float H1 = m_fH1, Ex1 = m_fEx, Eyb = m_fEy_Bei, i0 = m_fN0;
  const float gG = m_fFX_QiangZhong, gQ = m_fFX_TuYaLi, gS = m_fFX_DiZhen;
  // The upper wall alone, on a flat base at the platform.
  w->m_fH = H1, w->m_bQiangZhiTaiJie = 0, w->m_fDiN2 = 0;
  w->Check_XieTiaoXing();
  float x[40], y[40];
  w->GetQiangJiaoDian(x, y);
  // The shear key and the heel enlargement belong to the lower wall.
  w->m_bTuSun = 0, w->m_bQiangZhongTaiJie = 0, w->m_fB3 = w->m_fH3 = 0;
  float A, xc, yc;
  w->GetQiangJiHeCanShu(A, xc, yc);
  w->GetQiangJiaoDian(x, y);
  const float Ws = m_bZH_QiangZhong ? A * w->Get_QiangTi_Gama(0) : 0;
  const float x2 = x[2], x8 = x[8], y8 = y[8], B1 = x2 - x8;
  const bool quake = m->HaveDiZhenLi() && m_bZH_DiZhen;
  // The seismic record now holds the upper wall's own force; the next force system replaces it.
  float &E = m_fDiZhen_Px, &yE = m_fDiZhen_Yp;
  m_fDiZhen_Px = m_fDiZhen_Py = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (quake) {
    // The platform fill does not belong to the upper body. Its weight is held at zero for this
    // call and put back, as the record is shared with the other sums.
    const float keep = m_fWs1;
    m_fWs1 = 0;
    // The copy cut to the upper wall: the toe step and the inclined base lie below the section.
    Get_Force_DiZhen(w, H1, m_fDiZhen_Px, m_fDiZhen_Py, m_fDiZhen_Xp, m_fDiZhen_Yp);
    m_fWs1 = keep;
    Out("    验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", E, -yE);
  }
  // Arms about the front corner of the section. Ey acts on the real upper back, whose abscissa
  // moves towards the face by the slope times the height above the platform.
  const float Zw = xc - x8, Zy = m_fZy, Zx = m_fTaiNei_X - i0 * m_fZy - x8;
  Out("  上墙作用力：\n");
  Out("\t重力Ws = %.3f (kN)\n", Ws);
  Out("\t墙背处Ex = %.3f (kN)\n", Ex1);
  Out("\t墙背处Ey = %.3f (kN)\n", Eyb);
  Out("  相对于上墙墙趾的力臂：\n");
  Out("\tWs：Zw = %.3f (m)\n", Zw);
  Out("\tEx：Zy = %.3f (m)\n", Zy);
  Out("\tEy：Zx = %.3f (m)\n\n", Zx);
  float N = gQ * Eyb + gG * Ws;
  // yE is measured from the top and negative, so H1 + yE is the height above the section: 4 - 2.4
  // = 1.6 m. Horizontal forces reduce the moment, weight and Ey increase it.
  float M = gQ * (Zx * Eyb - Zy * Ex1) + gG * Ws * Zw - gS * E * (H1 + yE);
  float V = gS * E + gQ * Ex1;
  {
    float hx, hy, mr, mo;
    m->GetFuJiaLi_HuaYi(m_nCurGK, hx, hy, -H1, 1, 0);
    m->GetFuJiaLi_QingFu(m_nCurGK, x8, y8, mr, mo, -H1, 1, 0);
    V += hx, N += hy, M += mr - mo;
  }
  m_fJM_H[js] = H1, m_fJM_B[js] = B1;
  // Written with the negation so that a result that is not a number is caught too. The section
  // fails, and the record gets a demand of 1 against a capacity of 0, so that the summary over the
  // combinations also sees a failure.
  if (!(N > kTol) || !(B1 > kTol)) {
    Out("\t\001" "06截面上轴向力不大于0，截面验算不满足!\n\n");
    eS = B1, NS = VS = m_fXieJM_S[c][k] = 1, NR = VR = m_fXieJM_R[c][k] = 0;
    m_fJM_e[js] = B1, m_fJM_Zn[js] = 0;
    m_bJM_PianXin[js] = m_bJM_Ya[js] = m_bJM_Jian[js] = m_bJM_OK[js] = 0;
    inclined = 0;
    return 0;
  }
  // Zn is the distance of the resultant from the front corner, and e is positive when it lies
  // towards the face. M = 160, N = 200 and B1 = 2 give Zn = 0.8 and e = 0.2; with a coefficient of
  // 0.25 the limit is 0.5.
  const float Zn = M / N, e = 0.5f * B1 - Zn;
  eS = e, m_fJM_e[js] = e, m_fJM_Zn[js] = Zn;
  Out("\t相对于上墙趾点：\n");
  Out("\t总竖向力(设计值) = %.3f(kN) 总弯矩(设计值) = %.3f(kN-m) 力臂 Zn = %.3f(m)\n", N, M, Zn);
  Write_B_e(4, nullptr, m_pRTF, B1, e);
  const float ke = m_fPianXin_JieMian;
  const bool okE = std::fabs(e) <= ke * B1;
  if (okE) Out("\t\001" "02截面上偏心距验算满足: e = %.3f ≤ %.3f×%.3f = %.3f(m)\n", e, ke, B1, ke * B1);
  else Out("\t\001" "06截面上偏心距验算不满足: e = %.3f > %.3f×%.3f = %.3f(m)\n", e, ke, B1, ke * B1);
  Out("\n");
  Out("  水平截面承载力验算\n");
  // The importance factor applies to static combinations; with an earthquake it is 1.
  const float g0 = quake ? 1.0f : m->m_fZhongYaoXing;
  const bool okN = BodyCompression(w, N, std::fabs(e), B1, H1, quake, g0, NS, NR, true);
  float mu = 0;
  // The friction value mu is handed back from here, and the search for the inclined plane below
  // depends on it, so this check cannot move after that one.
  const bool okV = BodyShear(w, N, V, B1, quake, g0, VS, VR, &mu, true);
  Out("  斜截面承载力验算\n");
  // The inclined plane through the back corner that carries the least shear.
  const float gm = w->Get_QiangTi_Gama(0), tb = std::tan(std::atan(w->m_fMianN));
  const float D = tb * N + Ex1 - 0.5f * gm * B1 * B1, C = tb * Ex1 - N;
  const float den = C - mu * D;
  const float t = std::fabs(den) > kTol ? (mu * C + D) / den : 0;
  // This is half the angle whose cotangent is t, so it lies between 0 and 90 degrees. For t = 0,
  // which is also the fallback for a vanishing denominator, the tangent is 1 and the plane lies at
  // 45 degrees.
  const float th = std::atan(std::sqrt(t * t + 1) - t);
  Out("      \t验算斜截面与水平面的夹角 = %.3f(度)\n", th * kDeg);
  // Length of the plane from the back corner down to the sloping face. A vertical face and 30
  // degrees give B1 / 0.866; a sloping face makes it longer. The lower limit keeps a plane nearly
  // parallel to the face from dividing by zero.
  const float L = B1 / std::max(std::cos(th) * (1 - std::tan(th) * tb), kTol);
  // Weight of the triangle between the section and the inclined plane. With B1 = 2 and 30 degrees,
  // L = 2.309 and the area is 0.5 * 2 * 2.309 * 0.5 = 1.155 m2.
  const float dW = gG * gm * 0.5f * B1 * L * std::sin(th);
  // The forces are turned into the directions normal and parallel to the inclined plane, with the
  // triangle's weight added to the vertical force.
  const float Nt = std::cos(th) * (N + dW) - std::sin(th) * V, Vt = std::cos(th) * V + std::sin(th) * (N + dW);
  const bool okX = BodyShear(w, Nt, Vt, L, quake, g0, m_fXieJM_S[c][k], m_fXieJM_R[c][k], nullptr, true);
  inclined = okX ? 1 : 0;
  m_bJM_PianXin[js] = okE, m_bJM_Ya[js] = okN, m_bJM_Jian[js] = okV;
  // The section stands or falls by its eccentricity and its two shear planes; the compression
  // verdict is the book's line and the summary's, not the section's.
  m_bJM_OK[js] = okE && okV && okX ? 1 : 0;
  return m_bJM_OK[js];
}

// Reports the governing combination of the upper section for eccentricity, compression, shear and
// inclined shear. It reads what JieMian_YanSuan_Shang stored, so that check must have run with
// section index 2 for each combination.
int CJPDTQ_JiSuan_HZ::Out_Result_Worst_JieMian_up(CRTF* rtf) {
  const WorstBook book(*this, rtf);
  if (!m_pRTF) return 1;
  auto named = [&](int i) {
    return CStringFormat("组合%d(%s)", i + 1, m_pJPDTQ->m_ZuHe[i].m_strZuHeMing.GetString());
  };
  // The upper wall's section at the platform is section 2.
  constexpr int js = 2;
  const float B1 = m_fJM_B[js];
  float key[kGK], eU[kGK], NS[kGK], NR[kGK], VS[kGK], VR[kGK];
  for (int i = 0; i < kGK; ++i)
    eU[i] = m_fJM_e_ZuHe[i][js], NS[i] = m_fJM_NY[i][js], NR[i] = m_fJM_NR[i][js], VS[i] = m_fJM_VY[i][js],
    VR[i] = m_fJM_VR[i][js];
  // The key is the margin against the combination's own limit, since the coefficient can differ
  // between combinations: e = 0.3 with 0.25 * 2 gives -0.2.
  for (int i = 0; i < m_nZuHe; ++i) key[i] = eU[i] - m_pJPDTQ->m_ZuHe[i].m_fXiShuC * B1;
  int w = Worst(m_nZuHe, key, false, kWorstStart);
  const float e = eU[w], k = m_pJPDTQ->m_ZuHe[w].m_fXiShuC;
  Out("\t截面偏心距验算最不利为：%s\n", named(w).GetString());
  if (std::fabs(e) <= std::fabs(k * B1)) Out("\t\001" "02截面上偏心距验算满足: e = %.3f ≤ %.3f×%.3f = %.3f(m)\n", e, k, B1, k * B1);
  else Out("\t\001" "06截面偏心距验算不满足：e = %.3f > %.3f×%.3f = %.3f(m)\n", e, k, B1, k * B1);
  Out("\n");
  auto pair = [&](const float* S, const float* R, const char* head, const char* ok, const char* bad) {
    // Combinations are ranked by the difference of demand and capacity, not by their ratio: 45
    // against 50 (-5) counts as closer to failure than 90 against 100 (-10).
    for (int i = 0; i < m_nZuHe; ++i) key[i] = S[i] - R[i];
    const int v = Worst(m_nZuHe, key, false, kWorstStart);
    Out(head, named(v).GetString());
    Out(S[v] <= R[v] ? ok : bad, S[v], R[v]);
    Out("\n");
  };
  pair(NS, NR, "\t受压承载力验算最不利为：%s\n", "\t\001" "02受压承载力验算满足：计算值= %.3f ≤ %.3f(kN)\n",
       "\t\001" "06受压承载力验算不满足：计算值= %.3f > %.3f(kN)\n");
  pair(VS, VR, "\t受剪承载力验算最不利为：%s\n", "\t\001" "02受剪承载力验算满足：计算值= %.3f ≤ %.3f(kN)\n",
       "\t\001" "06受剪承载力验算不满足：计算值= %.3f > %.3f(kN)\n");
  float S[kGK], R[kGK];
  // The inclined results are stored by combination first, so the column of this section is copied
  // into plain arrays that the helper can walk.
  for (int i = 0; i < kGK; ++i) S[i] = m_fXieJM_S[i][js], R[i] = m_fXieJM_R[i][js];
  pair(S, R, "\t斜截面受剪承载力验算最不利为：%s\n",
       "\t\001" "02斜截面受剪承载力验算满足：计算值= %.3f ≤ %.3f(kN)\n",
       "\t\001" "06斜截面受剪承载力验算不满足：计算值= %.3f > %.3f(kN)\n");
  return 1;
}

// ---------------------------------------------------------------- rock

int CJPDTQ_JiSuan_HZ::Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float h, float& H, float& gama, float& alfa, float& beta,
                                         float& fai, float& delta, float& q, float& c, float& xh, float& yh,
                                         float& xb, float& yb) {
  CJPDTQ_JiSuan_Base::Pre_Cal_YanShiYaLi(m, h, H, gama, alfa, beta, fai, delta, q, c, xh, yh, xb, yb);
  Heights(m, h, H, xh, yh, xb, yb);
  gama = m->m_YanCeng.m_fGama, fai = m->m_YanCeng.m_fFai, delta = m->m_YanCeng.m_fDelta, c = m->m_YanCeng.m_fC;
  // A copy of the height is passed, so H stays unchanged whatever the call does with its argument.
  float depth = H;
  m->UsingWQJGM(c, fai, depth);
  alfa = 90 - AlfaI() * kDeg;
  m->GetCZ(q);
  return 1;
}

// Geometry of the block resting on a structural plane: its weight G per metre of wall, the length
// L of the plane up to the tension crack, and the height a from the plane's start to the ground on
// the extended lower back.
int CJPDTQ_JiSuan_HZ::Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float& sitaS, float& cS, float& faiS, float& G, float& L,
                                         float& a) {
  const CJieGouMian& p = m->m_QiangBeiJGM;
  sitaS = p.m_fJiaoDu, cS = p.m_fC, faiS = p.m_fFai;
  float x[40], y[40];
  m->GetQiangJiaoDian(x, y);
  const float x1 = x[1], x3 = x[3], y3 = y[3], i1 = HZ(m)->m_fBeiN1, ds = p.m_fQiDian, ts = sitaS / kDeg;
  const float b = std::atan(m->m_PoXian[0].m_fDy / (std::fabs(m->m_PoXian[0].m_fDx) < kTol ? kTol : m->m_PoXian[0].m_fDx));
  float Cx = x3, Cy = y3;
  JH_GetInterPoint_LineSection(x3, y3, x3 - i1 * 1000, y3 + 1000, x1, 0, x1 + 1000 * std::cos(b), 1000 * std::sin(b), Cx,
                               Cy, kTol);
  // The ground point lies above the plane's start by its own level plus the start's depth: 0.5 + 7
  // = 7.5 m. A result near zero or below means that no block is cut off, which PlaneWedge tests.
  a = Cy + ds;
  // Start of the plane on the lower back at depth ds: with slope 0.25, the platform at -4 and ds =
  // 8, it lies 1 m outside x3. xc is the vertical line of the crack.
  const float Px = x3 + i1 * (ds - std::fabs(y3)), Py = -ds, xc = x1 + m->m_fLaLieXiDist;
  float Qx = xc, Qy = Py, Rx = xc, Ry = Cy;
  JH_GetInterPoint_LineSection(Px, Py, Px + 1000 * std::cos(ts), Py + 1000 * std::sin(ts), xc, -1000, xc, 1000, Qx, Qy,
                               kTol);
  JH_GetInterPoint_LineSection(Cx, Cy, Cx + 1000 * std::cos(b), Cy + 1000 * std::sin(b), xc, -1000, xc, 1000, Rx, Ry,
                               kTol);
  // The block's corners in order: ground at the back, start of the plane, plane at the crack,
  // ground at the crack. The order has to go round the outline for the area to be right.
  float px[4] = {Cx, Px, Qx, Rx}, py[4] = {Cy, Py, Qy, Ry};
  G = std::fabs(area_poli(4, px, py)) * m->m_YanCeng.m_fGama;
  L = std::hypot(Qx - Px, Qy - Py);
  return 1;
}

// Cuts the lower wall's share out of a triangular whole-wall thrust and builds its diagram. Zy and
// the result are heights above the foot; hs0 lifts the triangle's base to where a plane starts, so
// it is taken off for the moment balance and added again.
void CJPDTQ_JiSuan_HZ::CutLower(float Ea, float Ex, float Ey, float Zy, float Hp, float he, float hs0, float x7,
                                float y3, float y7, bool plane, float planeY) {
  const float i1 = HZ(m_pJPDTQ)->m_fBeiN1, r = Hp > kTol ? he / Hp : 0, k = 1 - r * r;
  m_fEa_Xia_ZD = k * Ea, m_fEx_Xia_ZD = k * Ex, m_fEy_Xia_ZD = k * Ey;
  m_fZy_Xia_ZD = std::fabs(m_fEx_Xia_ZD) > kTol
                     ? ((Zy - hs0) * Ex - Ex * r * r * (Hp - 2 * he / 3)) / m_fEx_Xia_ZD + hs0
                     : 0;
  m_fXa_Xia_ZD = x7 - m_fZy_Xia_ZD * i1;
  const float sb = Hp > kTol && 2 * Ea / Hp > 0.001f ? 2 * Ea / Hp : 0;
  m_nTYL2 = 0;
  auto add = [&](float y, float a, float b) {
    m_fTYL2_Y[m_nTYL2] = y, m_fTYL2_Shang[m_nTYL2] = a, m_fTYL2_Xia[m_nTYL2] = b, ++m_nTYL2;
  };
  add(y3, 0, Hp > kTol ? sb * he / Hp : 0);
  // On a structural plane the pressure ends where the plane leaves the lower back.
  if (plane) add(planeY, sb, 0), add(y7, 0, 0);
  else add(y7, sb, 0);
  Out("\t截取得到下墙岩石压力:\n");
  RtfEa2(m_fEa_Xia_ZD, m_fEx_Xia_ZD, m_fEy_Xia_ZD, m_fZy_Xia_ZD);
}

// Active rock pressure on the upper wall by the closed formula, on the imaginary back. It fills
// the active record and the upper diagram; the lower wall's methods call it first.
int CJPDTQ_JiSuan_HZ::Cal_YSYL_ZD_Up(int, float h, CJPDTQ_Base* m) {
  float H, g, a, b, f, d, q, c, x7, y7, x3, y3;
  Pre_Cal_YanShiYaLi(m, h, H, g, a, b, f, d, q, c, x7, y7, x3, y3);
  // The upper wall stands in the rock itself, whatever plane runs below it.
  f = m->m_YanCeng.m_fFai, c = m->m_YanCeng.m_fC;
  CJPDTQ_YanShiYaLi& e = m_YanShiYaLi;
  const float H1 = std::fabs(y3), fA = m->m_fZengDaXiShu;
  const float rou = m->m_DiZhen.GetDZAngle(IsUpWater(m_pJPDTQ ? m_pJPDTQ : m, H));
  Out(e.m_Para.m_bDiZhen ? "\t按无外倾结构面《边坡规范》公式(6.2.11)计算上墙主动岩石压力：\n"
                         : "\t按无外倾结构面《边坡规范》公式(6.2.3)计算上墙主动岩石压力：\n");
  // The call is qualified because the rock engine has an IniData of its own for structural planes.
  // The friction angle is passed twice: on the imaginary back rock slides on rock.
  e.CJPDTQ_TuYaLi_GongShiFa::IniData(H1, g, a, b, f, f, q, c, 0, 0, rou, m);
  if (m_bOutCanShu) {
    Out("\t上墙主动岩石压力计算原始参数:\n");
    Out("\tH=%.3f(m),gama=%.3f(kN/m3),c=%.3f(kPa),fai=%.3f(度),q=%.3f(kN/m2),\n\tdlt=%.3f(度),beta=%.3f(度),"
        "alfa=%.3f(度)\n",
        H1, g, c, f, q, f, b, a);
  }
  const float Ea = e.Cal_TuYaLi1(0, 0);
  const JPDTQ_TYL_Set s = e.ResultSet(1);
  m_fEa_ZD = Ea * fA, m_fEx_ZD = s.m_fEx * fA, m_fEy_ZD = s.m_fEy * fA, m_fZy_ZD = s.m_fZy, m_fXa_ZD = x3 - s.m_fX;
  m_fEy_Bei_ZD = 0;
  // The increase factor goes into the diagram here, because Get_TYL_FenBu_KuLun leaves a rock
  // slope's diagram alone.
  TakeDistribution(s.m_nNum, s.m_fY, s.m_fP_Shang, s.m_fP_Xia, true, fA);
  Out("\tEa=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点距衡重台高度 Zy=%.3f(m)\n", m_fEa_ZD, m_fEx_ZD, m_fEy_ZD, m_fZy_ZD);
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  return 1;
}

// Active pressure of intact rock: the upper wall first, then the whole height on the extended
// lower back. The whole-wall thrust stays in the lower-wall record, while CutLower puts the share
// below the platform into the active record.
int CJPDTQ_JiSuan_HZ::Cal_YSYL_ZD_WanZheng(int comb, float h, CJPDTQ_Base* m) {
  Cal_YSYL_ZD_Up(comb, h, m);
  float H, g, a, b, f, d, q, c, x7, y7, x3, y3;
  Pre_Cal_YanShiYaLi(m, h, H, g, a, b, f, d, q, c, x7, y7, x3, y3);
  CJPDTQ_YanShiYaLi& e = m_YanShiYaLi;
  const float fA = m->m_fZengDaXiShu, H1 = std::fabs(y3);
  m_fEa_Xia_ZD = m_fEx_Xia_ZD = m_fEy_Xia_ZD = m_fZy_Xia_ZD = 0, m_fXa_Xia_ZD = x7;
  m_TuYaLi_XiaQiang.m_fSita3 = 0;
  // Zeroed ahead of the two returns below, so a section without a lower wall leaves no thrust from
  // an earlier run. PlaneWedge then reads a reference of zero.
  m_fEa_XiaQiang = m_fEx_XiaQiang = m_fEy_XiaQiang = m_fZy_XiaQiang = 0;
  if (H <= H1 + 0.001f) return 1;
  Out("\n");
  Out(e.m_Para.m_bDiZhen ? "\t采用延长墙背法按《边坡规范》公式(6.2.11)计算下墙岩石压力：\n"
                         : "\t采用延长墙背法按《边坡规范》公式(6.2.3)计算下墙岩石压力：\n");
  const float i1 = HZ(m)->m_fBeiN1, xb = HZ(m)->m_fB;
  float xi = x3, yi = y3;
  JH_GetInterPoint_LineSection(x3, y3, x3 - i1 * 1000, y3 + 1000, xb, 0, xb + 1000 * std::cos(b / kDeg),
                               1000 * std::sin(b / kDeg), xi, yi, kTol);
  const float Hp = yi - y7, he = yi - y3;
  if (Hp <= kTol) return 1;
  const float rou = m->m_DiZhen.GetDZAngle(IsUpWater(m_pJPDTQ ? m_pJPDTQ : m, Hp)), al = 90 - m_fAlfa2 * kDeg;
  e.CJPDTQ_TuYaLi_GongShiFa::IniData(Hp, g, al, b, f, d, q, c, 0, 0, rou, m);
  if (m_bOutCanShu) {
    Out("\t下墙主动岩石压力计算原始参数:\n");
    Out("\tH=%.3f(m),gama=%.3f(kN/m^3~),c=%.3f(kPa),fai=%.3f(度),q=%.3f(kN/m^2~),\n\tdlt=%.3f(度),beta=%.3f(度),"
        "alfa=%.3f(度)\n",
        Hp, g, c, f, q, d, b, al);
  }
  const float E = e.Cal_TuYaLi3();
  const JPDTQ_TYL_Set s = e.ResultSet(3);
  m_fEa_XiaQiang = E * fA, m_fEx_XiaQiang = s.m_fEx * fA, m_fEy_XiaQiang = s.m_fEy * fA, m_fZy_XiaQiang = s.m_fZy;
  m_fXa_Xia = x7 - s.m_fX;
  Out("\t全墙岩石压力:\n");
  RtfEa2(m_fEa_XiaQiang, m_fEx_XiaQiang, m_fEy_XiaQiang, m_fZy_XiaQiang);
  CutLower(m_fEa_XiaQiang, m_fEx_XiaQiang, m_fEy_XiaQiang, m_fZy_XiaQiang, Hp, he, 0, x7, y3, y7);
  Out("\n");
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  return 1;
}

int CJPDTQ_JiSuan_HZ::Cal_YSYL_ZD_JGM(int comb, float h, CJPDTQ_Base* m) { return PlaneWedge(comb, h, m, false); }

// Thrust of the rock block on a structural plane, with or without a tension crack, weighed against
// the intact rock. The intact case is run first and fills all records; the plane's result replaces
// the lower wall's only if it is larger.
int CJPDTQ_JiSuan_HZ::PlaneWedge(int comb, float h, CJPDTQ_Base* m, bool crack) {
  Cal_YSYL_ZD_Up(comb, h, m);
  // The intact case, silently, as the reference of the plane.
  CRTF* held = m_pRTF;
  m_pRTF = nullptr;
  const int plane = m->m_bQiangBeiJGM;
  // The plane's flag is lowered so that the reference run uses the intact rock, and it is restored
  // together with the report target. Leaving either changed would alter the steps that follow.
  m->m_bQiangBeiJGM = 0;
  Cal_YSYL_ZD_WanZheng(comb, h, m);
  m->m_bQiangBeiJGM = plane;
  m_pRTF = held;
  const float Eaw = m_fEa_XiaQiang;
  Out("\n");
  Out("\t采用延长墙背法按《边坡规范》公式(6.3.2)计算下墙岩石压力：\n");
  float H, g, a, b, f, d, q, c, x7, y7, x3, y3;
  Pre_Cal_YanShiYaLi(m, h, H, g, a, b, f, d, q, c, x7, y7, x3, y3);
  float ts, cs, fs, G, L, Hs;
  Pre_Cal_YanShiYaLi(m, ts, cs, fs, G, L, Hs);
  // A plane reaching the back at or above the ground line cuts off no wedge: it thrusts nothing,
  // and the intact rock's result stands.
  if (Hs <= kTol) {
    m_fEa_XiaQiang = m_fEx_XiaQiang = m_fEy_XiaQiang = m_fZy_XiaQiang = 0;
    return 1;
  }
  CJPDTQ_YanShiYaLi& e = m_YanShiYaLi;
  const float rou = m->m_DiZhen.GetDZAngle(IsUpWater(m_pJPDTQ ? m_pJPDTQ : m, Hs)), al = 90 - m_fAlfa2 * kDeg;
  e.CJPDTQ_TuYaLi_GongShiFa::IniData(Hs, g, al, b, f, d, q, c, 0, 0, rou, m);
  // The general data have to be set first, then the plane's. Weight and plane length are passed
  // only for the cracked case; without a crack both are zero.
  e.CJPDTQ_YanShiYaLi::IniData(ts, cs, fs, crack ? G : 0, crack ? L : 0, Hs, g);
  if (m_bOutCanShu) {
    Out("\t下墙岩石压力计算原始参数:\n");
    if (crack) {
      Out("\tG=%.3f(kN/m),sita_s=%.3f(度),c_s=%.3f(kPa),fai_s=%.3f(度),L=%.3f(m),H=%.3f(m)\n", G, ts, cs, fs, L, Hs);
    } else {
      Out("\tH=%.3f(m),gama=%.3f(kN/m^3~),q=%.3f(kN/m^2~),dlt=%.3f(度),beta=%.3f(度)\n", Hs, g, q, d, b);
      Out("\talfa=%.3f(度),sita_s=%.3f(度),c_s=%.3f(kPa),fai_s=%.3f(度)\n", al, ts, cs, fs);
    }
  }
  const float E = crack ? e.Cal_LaLieXi(1) : e.Cal_JGM(1);
  const JPDTQ_TYL_Set s = e.ResultSet(3);
  // hs0 is the height of the plane's start above the foot. The engine measures its resultant from
  // that start, so hs0 is added to refer it to the foot.
  const float ds = m->m_QiangBeiJGM.m_fQiDian, hs0 = std::fabs(y7) - ds, fA = m->m_fZengDaXiShu,
              fW = m->m_fZengDaXiShu2;
  float Ea = E * fA, Ex = s.m_fEx * fA, Ey = s.m_fEy * fA;
  const float Zy = s.m_fZy + hs0;
  m_fXa_Xia = x7 - HZ(m)->m_fBeiN1 * Zy;
  // The plane governs when its thrust, raised by the second factor, exceeds the intact one by at
  // least 0.001: 95 * 1.1 = 104.5 against 100. All three components are then raised.
  if (Eaw - fW * Ea <= -0.001f) {
    Ea *= fW, Ex *= fW, Ey *= fW;
    m_fEa_XiaQiang = Ea, m_fEx_XiaQiang = Ex, m_fEy_XiaQiang = Ey, m_fZy_XiaQiang = Zy;
    Out("\t全墙岩石压力:\n");
    RtfEa2(Ea, Ex, Ey, Zy);
    // Hs - ds is the ground level at the extended back, so the height above the platform is 4 +
    // 0.5 = 4.5 m for a platform at -4. The pressure is ended at depth ds, where the plane leaves
    // the back.
    CutLower(Ea, Ex, Ey, Zy, Hs, std::fabs(y3) + (Hs - ds), hs0, x7, y3, y7, true, -ds);
  } else {
    // The intact case stands (written out again beside a crack); the whole-wall record keeps the
    // plane's own thrust, which is what the governing rule weighs against the intact rock.
    if (crack) Cal_YSYL_ZD_WanZheng(comb, h, m);
    // This must follow the repeated intact run, which writes its own thrust into the same
    // whole-wall record.
    m_fEa_XiaQiang = Ea, m_fEx_XiaQiang = Ex, m_fEy_XiaQiang = Ey, m_fZy_XiaQiang = Zy;
  }
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  return 1;
}

int CJPDTQ_JiSuan_HZ::Cal_YSYL_ZD_LaLieXi(int comb, float h, CJPDTQ_Base* m) {
  PlaneWedge(comb, h, m, true);
  return 1;
}

int CJPDTQ_JiSuan_HZ::Cal_YanShiYaLi_JingZhi(int, float h, CJPDTQ_Base* m) {
  LangKen(h, m, 2);
  return 1;
}

// Combines active and at-rest rock pressure for design. The at-rest thrust is first referred from
// the vertical to the imaginary back by adding the rock weight between them. That changes the
// at-rest record, so one call per calculation is assumed.
int CJPDTQ_JiSuan_HZ::Merge_YanShiYaLi_ZhuDongJingZhi(int, float h, CJPDTQ_Base* m) {
  float H, B, a1, ai, fai, x7, y7, x3, y3;
  CJPDTQ_JiSuan_HZ::Pre_Cal_TuYaLi(m, h, H, B, a1, ai, fai, x7, y7, x3, y3);
  if (m->m_nPoXianNum > 1) m->m_nPoXianNum = 1;
  const float H1 = std::fabs(y3), b = HZ(m)->m_fB;
  if (a1 > 0.017453292f) {
    float A, Aw, xc, yc, xw, yw;
    Get_AreaCenter_2LineSection_And_PoMianXian(m, H1, x3 - b, y3, -ai, 0, A, Aw, xc, yc, xw, yw);
    const float W = (A - Aw) * m->m_fTianTu_Gama + Aw * m->m_fTianTu_GamaF;
    m_fEy_JZ += W, m_fEa_JZ = std::hypot(m_fEx_JZ, m_fEy_JZ);
    Out("\t上墙假想斜墙背和假想竖直墙背之间的岩石重为%.3f(kN)。\n", W);
    Out("\n");
  }
  const float b1 = m->m_fXiuZhengBeta1, b0 = m->m_fJingZhiBeta1;
  // In this branch the corrected pressure is the active one times its factor, and the at-rest
  // result does not enter.
  if (m->IsGuiFan2013()) {
    m_fEa = b1 * m_fEa_ZD, m_fEx = b1 * m_fEx_ZD, m_fEy = b1 * m_fEy_ZD, m_fEy_Bei = b1 * m_fEy_Bei_ZD;
    m_fEa_XiaQiang = b1 * m_fEa_Xia_ZD, m_fEx_XiaQiang = b1 * m_fEx_Xia_ZD, m_fEy_XiaQiang = b1 * m_fEy_Xia_ZD;
  } else {
    // The at-rest pressure is taken reduced, and stays so in its records.
    m_fEa_JZ *= b0, m_fEx_JZ *= b0, m_fEy_JZ *= b0, m_fEy_Bei_JZ *= b0;
    m_fEa_Xia_JZ *= b0, m_fEx_Xia_JZ *= b0, m_fEy_Xia_JZ *= b0;
    // The larger of 1.4 times the active and the reduced at-rest pressure is taken for each
    // component. Active 50 gives 70 and at-rest 90 * 0.7 gives 63, so 70 stands. Ex and Ey may
    // come from different cases, so Ea is rebuilt from them.
    m_fEx = std::max(1.4f * m_fEx_ZD, m_fEx_JZ), m_fEy = std::max(1.4f * m_fEy_ZD, m_fEy_JZ);
    m_fEa = std::hypot(m_fEx, m_fEy), m_fEy_Bei = std::max(1.4f * m_fEy_Bei_ZD, m_fEy_Bei_JZ);
    m_fEx_XiaQiang = std::max(1.4f * m_fEx_Xia_ZD, m_fEx_Xia_JZ);
    m_fEy_XiaQiang = std::max(1.4f * m_fEy_Xia_ZD, m_fEy_Xia_JZ);
    m_fEa_XiaQiang = std::hypot(m_fEx_XiaQiang, m_fEy_XiaQiang);
  }
  m_fZy = H1 / 3, m_fZx = x3 - std::tan(ai) * m_fZy;
  m_nTYL = 2;
  m_fTYL_Y[0] = 0, m_fTYL_Shang[0] = m_fTYL_Xia[0] = 0;
  m_fTYL_Y[1] = -H, m_fTYL_Shang[1] = 2 * m_fEa / std::max(H, kTol), m_fTYL_Xia[1] = 0;
  Out("\t上墙修正后岩石压力：\n");
  RtfEa2(m_fEa, m_fEx, m_fEy, m_fZy);
  const float h2 = std::fabs(y7 - y3);
  // A triangular pressure over the lower wall's own height is assumed: the resultant acts at a
  // third of it, on the real lower back, and the foot value below is twice the thrust over that
  // height.
  m_fZy_XiaQiang = h2 / 3, m_fXa_Xia = x7 - std::tan(m_fAlfa2) * m_fZy_XiaQiang;
  m_nTYL2 = 2;
  m_fTYL2_Y[0] = y3, m_fTYL2_Shang[0] = m_fTYL2_Xia[0] = 0;
  m_fTYL2_Y[1] = y7, m_fTYL2_Shang[1] = 2 * m_fEa_XiaQiang / std::max(h2, kTol), m_fTYL2_Xia[1] = 0;
  Out("\t下墙修正后岩石压力：\n");
  RtfEa2(m_fEa_XiaQiang, m_fEx_XiaQiang, m_fEy_XiaQiang, m_fZy_XiaQiang);
  Out("\n");
  return 1;
}

