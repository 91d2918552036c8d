// Rock pressure behind a building-slope wall on a rock slope (intact rock, a
// wedge on an outward-dipping structural plane with or without a tension
// crack, at rest and corrected), and the planar overall stability of the rock
// mass above a structural plane under the wall.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/rtf.h"
#include "murus/jpdtq.h"
#include "murus/jpjs_base.h"
#include "murus/slope_sections.h"

namespace {
constexpr float kTol = 0.00001f;
// Degrees per radian. Dividing by it turns stored angles into radians for sin, cos and tan;
// multiplying by it turns atan results back into degrees.
constexpr float kDeg = 57.29578f;

// Returns radians, not degrees. A near-zero run is replaced by kTol, so a vertical segment gives
// an angle close to 90° instead of a division by zero.
float SlopeAngle(const CDTQ_Base* m) {
  const CPoMianXianDuan& s = m->m_PoXian[0];
  const float dx = std::fabs(s.m_fDx) < kTol ? kTol : s.m_fDx;
  return std::atan(s.m_fDy / dx);
}

// Loads of slope segment 0 that lie within x ≤ lim of its start (kN per metre of wall).
float LoadsWithin(const CDTQ_Base* m, float lim) {
  const CPoMianXianDuan& s = m->m_PoXian[0];
  const float b = SlopeAngle(m), len = std::hypot(s.m_fDx, s.m_fDy), cb = std::cos(b);
  float Q = 0;
  for (int j = 0; j < std::clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
    const CHuanSuanTuZhu& t = s.m_TuZhu[j];
    // Load positions and widths run along the slope, so the width is cut at the segment's end:
    // start 4, width 3 on a segment of length 5 leaves w = 1. A load starting past the end gets
    // zero.
    const float st = t.m_fJuLi, w = std::max(std::min(st + t.m_fB0, len) - st, 0.0f);
    // The limit is horizontal, hence the projection by cb. On flat ground a load from 2 to 6 with
    // lim = 5 fails this test and counts only for 5 - 2 = 3 m.
    if ((st + w) * cb <= lim) Q += t.m_fQ * w * cb;
    else if (st * cb < lim) Q += t.m_fQ * (lim - st * cb);
  }
  return Q;
}
}  // namespace

// ---------------------------------------------------------------- inputs

int CJPDTQ_JiSuan_Base::Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float, float& H, float& gama, float& alfa, float& beta,
                                           float& fai, float& delta, float& q, float& c, float& xh, float& yh,
                                           float& xb, float& yb) {
  float x[40], y[40];
  m->GetQiangJiaoDian(x, y);
  xh = m->m_fZhongX, yh = m->m_fZhongY, xb = x[1], yb = y[1];
  H = std::fabs(yh - yb);
  gama = m->m_YanCeng.m_fGama, c = m->m_YanCeng.m_fC, fai = m->m_YanCeng.m_fFai, delta = m->m_YanCeng.m_fDelta;
  // m_fAlfa is in radians from the vertical, while the formulas receive degrees from the
  // horizontal: 0.1 rad gives 90 - 5.73 = 84.27°.
  alfa = 90 - m_fAlfa * kDeg, beta = SlopeAngle(m) * kDeg;
  m->GetCZ(q);
  float depth = H;
  // When the plane is in use, the height handed on is the depth at which the plane starts on the
  // back. This has to be settled before the earthquake angle below, which depends on the water
  // state at H.
  if (m->UsingWQJGM(c, fai, depth)) H = m->m_QiangBeiJGM.m_fQiDian;
  const int on = m->HaveDiZhenLi();
  m_YanShiYaLi.m_Para.m_bDiZhen = on;
  m_YanShiYaLi.m_Para.m_fRou = on ? m->m_DiZhen.GetDZAngle(IsUpWater(m_pJPDTQ ? m_pJPDTQ : m, H)) : 0;
  return 1;
}

// Second overload: reduces the sliding wedge to its weight G (with the loads on it), the plane
// length L and the start depth a. Weight and length are per metre of wall, and angles leave in
// degrees.
int CJPDTQ_JiSuan_Base::Pre_Cal_YanShiYaLi(CJPDTQ_Base* m, float& sitaS, float& cS, float& faiS, float& G, float& L,
                                           float& a) {
  const CJieGouMian& p = m->m_QiangBeiJGM;
  sitaS = p.m_fJiaoDu, cS = p.m_fC, faiS = p.m_fFai, a = std::fabs(p.m_fQiDian);
  const float dm = m->m_fLaLieXiDist, ts = sitaS / kDeg, b = SlopeAngle(m);
  // Wedge in the frame of the back-top corner: the plane from its start on the back up to the
  // crack, the crack up to the ground.
  const float P1x = a * std::tan(m_fAlfa), P1y = -a;
  // Fallback corners, meant to stand if an intersection below finds nothing: P2 level with the
  // plane's start, P3 level with the wall's top.
  float P2x = dm, P2y = P1y, P3x = dm, P3y = 0;
  // The plane is drawn as a 1000 m segment and cut by the vertical at dm. With a vertical back, a
  // = 5, a 45° plane and dm = 3, P1 is (0, -5) and P2 is (3, -2), so L = 4.243; on flat ground the
  // wedge area is 3 * (5 + 2) / 2 = 10.5 m².
  JH_GetInterPoint_LineSection(P1x, P1y, P1x + 1000 * std::cos(ts), P1y + 1000 * std::sin(ts), dm, -1000, dm, 1000,
                               P2x, P2y, kTol);
  JH_GetInterPoint_LineSection(0, 0, 1000 * std::cos(b), 1000 * std::sin(b), dm, -1000, dm, 1000, P3x, P3y, kTol);
  float px[4] = {0, P1x, P2x, P3x}, py[4] = {0, P1y, P2y, P3y};
  G = std::fabs(area_poli(4, px, py)) * m->m_YanCeng.m_fGama;
  // Only loads between the wall's back and the vertical at dm ride on the wedge, so the rest are
  // left out of its weight.
  if (m_bZH_CheLiang) G += LoadsWithin(m, dm);
  L = std::hypot(P2x - P1x, P2y - P1y);
  const int on = m->HaveDiZhenLi();
  m_YanShiYaLi.m_Para.m_bDiZhen = on;
  m_YanShiYaLi.m_Para.m_fRou = on ? m->m_DiZhen.GetDZAngle(IsUpWater(m_pJPDTQ ? m_pJPDTQ : m, a)) : 0;
  return 1;
}

// ---------------------------------------------------------------- active

int CJPDTQ_JiSuan_Base::Cal_YanShiYaLi(int comb, float h, CJPDTQ_Base* m) {
  // The method number picks active pressure (0 and 5), at-rest pressure (2) or the corrected
  // pressure (3). The corrected one needs the active results, and for m_nGuiFanBan 0 the at-rest
  // ones too, in place before the merge combines them.
  m_YanShiYaLi.m_bOK = 1;
  Reset_PXHeZai_DiZhen(comb, m);
  switch (m_nTuYaLiFangFa) {
    case 0: case 5: Cal_YanShiYaLi_ZhuDong(comb, h, m); break;
    case 2: Cal_YanShiYaLi_JingZhi(comb, h, m); break;
    case 3:
      Cal_YSYL_ZD_WanZheng(comb, h, m);
      if (m->m_nGuiFanBan == 0) Cal_YanShiYaLi_JingZhi(comb, h, m);
      Merge_YanShiYaLi_ZhuDongJingZhi(comb, h, m);
      break;
    default: break;
  }
  Get_Real_TYL(m);
  Get_Real_TYL_FenBu(m);
  return 1;
}

int CJPDTQ_JiSuan_Base::copy_Ea_all_TYL(CJPDTQ_Base* m, float& Ea, float& Ex, float& Ey, float& Zy) {
  // Walls of type 2 keep their thrust in a separate set of fields; a null wall falls through to
  // the ordinary active set.
  if (m && m->m_nType == 2) Ea = m_fEa_XiaQiang, Ex = m_fEx_XiaQiang, Ey = m_fEy_XiaQiang, Zy = m_fZy_XiaQiang;
  else Ea = m_fEa_ZD, Ex = m_fEx_ZD, Ey = m_fEy_ZD, Zy = m_fZy_ZD;
  return 1;
}

void CJPDTQ_JiSuan_Base::Scale_Ea_all_TYL(CJPDTQ_Base* m, float F) {
  // Zy is left alone because a uniform factor does not move the point of application.
  if (m && m->m_nType == 2) m_fEa_XiaQiang *= F, m_fEx_XiaQiang *= F, m_fEy_XiaQiang *= F;
  else m_fEa_ZD *= F, m_fEx_ZD *= F, m_fEy_ZD *= F;
}

// Runs the intact-rock case as a reference and, if there is an outward-dipping plane, the plane
// case as well, then keeps the one that governs. Both trial runs write into the same result
// fields, so the governing case is calculated again at the end, this time with output.
int CJPDTQ_JiSuan_Base::Cal_YanShiYaLi_ZhuDong(int comb, float h, CJPDTQ_Base* m) {
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  const bool plane = m->m_bQiangBeiJGM != 0;
  CRTF* held = m_pRTF;
  // The trial runs must not reach the report, so the stream is taken away here and given back once
  // both are done.
  if (plane) m_pRTF = nullptr;
  m->m_bErJieZhiPoOK = m->IsSelErJieZhiPo() && m->m_bErJieZhiPoOK;
  m->m_bQiangBeiJGM = 0;
  Cal_YSYL_ZD_WanZheng(comb, h, m);
  m->m_bQiangBeiJGM = plane ? 1 : 0;
  if (!plane) return 1;
  float Eref, Ex, Ey, Zy;
  copy_Ea_all_TYL(m, Eref, Ex, Ey, Zy);
  // Read only after the intact-rock run, because that run clears and re-evaluates m_bErJieZhiPoOK.
  const bool two = m->IsSelErJieZhiPo() && m->m_bErJieZhiPoOK;
  auto planeCase = [&] {
    if (m->m_bLaLieXi) Cal_YSYL_ZD_LaLieXi(comb, h, m);
    else if (two) Cal_YSYL_ZD_WanZheng(comb, h, m);
    else Cal_YSYL_ZD_JGM(comb, h, m);
  };
  // An anchored wall's structural-plane wedge is the thrust itself: its own lateral-pressure
  // correction factor is left out of the plane case, as of the limited fill's.
  const float k = m->m_fZengDaXiShu;
  auto withoutFactor = [&] {
    // A factor near zero is left in place, since dividing by it would blow up the forces. The
    // pressure diagram is divided together with the resultants so that the two stay consistent.
    if (!m->IsMaoGanDTQ() || k <= 0.001f) return;
    Scale_Ea_all_TYL(m, 1 / k);
    for (int i = 0; i < m_nTYL; ++i) m_fTYL_Shang[i] /= k, m_fTYL_Xia[i] /= k;
  };
  planeCase();
  withoutFactor();
  m_pRTF = held;
  float E;
  copy_Ea_all_TYL(m, E, Ex, Ey, Zy);
  const float F = m->m_fZengDaXiShu2;
  // The plane governs only if its thrust times F exceeds the reference by at least 0.001. With
  // Eref = 120, E = 100 and F = 1.1, 120 - 110 = 10, so intact rock is used; a tie also goes to
  // intact rock. For a two-step slope the horizontal component is compared instead.
  if (Eref - F * (two ? Ex : E) > -0.001f) {
    Out("\t虽然存在外倾结构面，但是其土压力小于无外倾结构面的土压力。\n");
    Out("\t所以此时的土压力按无外倾结构面时计算：\n");
    // The flag is off only during the rerun and is set back afterwards, so callers still see a
    // wall that has a plane.
    m->m_bQiangBeiJGM = 0;
    Cal_YSYL_ZD_WanZheng(comb, h, m);
    m->m_bQiangBeiJGM = 1;
    return 1;
  }
  // The wedge's own lines (its raw parameters) belong to the governing result; the two-step
  // slope's rerun would name the intact rock, so it stays silent.
  CRTF* quiet = m_pRTF;
  if (two) m_pRTF = nullptr;
  // The rerun rebuilds forces and diagram from the start. Without it, the withoutFactor call that
  // follows would divide by k a second time.
  planeCase();
  m_pRTF = quiet;
  withoutFactor();
  for (int i = 0; i < m_nTYL; ++i) m_fTYL_Shang[i] *= F, m_fTYL_Xia[i] *= F;
  Scale_Ea_all_TYL(m, F);
  m->m_bZengDaKongZhi = 1;
  if (m->m_nType == 2) return 1;
  Out(m->m_bLaLieXi ? "\t存在外倾结构面且含有张拉裂隙时按《边坡规范》公式(6.3.2)计算主动岩石压力：\n"
                    : "\t存在外倾结构面且不含张拉裂隙时按《边坡规范》公式(6.3.1)计算主动岩石压力：\n");
  Out("\tEa=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa_ZD, m_fEx_ZD, m_fEy_ZD, m_fZy_ZD);
  return 1;
}

int CJPDTQ_JiSuan_Base::Cal_YSYL_ZD_WanZheng(int, float h, CJPDTQ_Base* m) {
  float H, g, a, b, f, d, q, c, xh, yh, xb, yb;
  Pre_Cal_YanShiYaLi(m, h, H, g, a, b, f, d, q, c, xh, yh, xb, yb);
  CJPDTQ_YanShiYaLi& e = m_YanShiYaLi;
  const float rou = m->m_DiZhen.GetDZAngle(IsUpWater(m_pJPDTQ ? m_pJPDTQ : m, H)), k = m->m_fZengDaXiShu;
  Out(e.m_Para.m_bDiZhen ? "\t无外倾结构面时按《边坡规范》公式(6.2.11)计算主动岩石压力：\n"
                         : "\t无外倾结构面时按《边坡规范》公式(6.2.3)计算主动岩石压力：\n");
  e.CJPDTQ_TuYaLi_GongShiFa::IniData(H, g, a, b, f, d, q, c, 0, 0, rou, m);
  if (m_bOutCanShu) {
    Out("\t主动岩石压力计算原始参数:\n");
    Out("\tH=%.3f(m),gama=%.3f(kN/m3),c=%.3f(kPa),fai=%.3f(度),q=%.3f(kN/m2),\n\tdlt=%.3f(度),beta=%.3f(度),"
        "alfa=%.3f(度)\n",
        H, g, c, f, q, d, b, a);
  }
  // Cleared first so that a result from an earlier run cannot select the two-step branch. The
  // branch is taken from this flag after IsErJieZhiPo has run, not from that call's return value.
  m->m_bErJieZhiPoOK = 0;
  if (m->IsSelErJieZhiPo()) {
    CJPDTQ_TuYaLi_GongShiFa_Para p;
    p.m_fH = std::fabs(yh), p.m_fGama = g, p.m_fC = c, p.m_fFai = f;
    m->GetCZ(p.m_fQ);
    SetDiZhen(m, &p);
    m_LangKen.SetPara(p, m);
    m->IsErJieZhiPo();
  }
  if (m->m_bErJieZhiPoOK) {
    float Zy = 0;
    // The result set is fetched before the calculation because its arrays are the buffers the
    // two-step routine is given.
    const JPDTQ_TYL_Set s = e.ResultSet(1);
    const float Ea = m_LangKen.Cal_TuYaLi_ErJieZhiPo(Zy, s.m_fY, s.m_fP_Shang, s.m_fP_Xia, nullptr);
    // The points are counted from the levels themselves: the first always counts, then each one
    // that lies lower than the one before. Levels 0, -2, -5, -5 give 3 points.
    s.m_nNum = 0;
    while (s.m_nNum < kMaxTYL && (s.m_nNum == 0 || s.m_fY[s.m_nNum] < s.m_fY[s.m_nNum - 1])) ++s.m_nNum;
    // The two-step thrust is taken as wholly horizontal, so Ex equals Ea and Ey is zero.
    m_fEa_ZD = m_fEx_ZD = Ea * k, m_fEy_ZD = 0, m_fZy_ZD = Zy, m_fXa_ZD = xh;
  } else {
    const float Ea = e.Cal_TuYaLi1(0, 0);
    const JPDTQ_TYL_Set s = e.ResultSet(1);
    m_fEa_ZD = Ea * k, m_fEx_ZD = s.m_fEx * k, m_fEy_ZD = s.m_fEy * k, m_fZy_ZD = s.m_fZy, m_fXa_ZD = xh - s.m_fX;
    TakeDistribution(s.m_nNum, s.m_fY, s.m_fP_Shang, s.m_fP_Xia, true, k);
  }
  RtfEa(m_fEa_ZD, m_fEx_ZD, m_fEy_ZD, m_fZy_ZD);
  Out("\n");
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  return 1;
}

int CJPDTQ_JiSuan_Base::Cal_YSYL_ZD_JGM(int, float h, CJPDTQ_Base* m) {
  float H, g, a, b, f, d, q, c, xh, yh, xb, yb;
  Pre_Cal_YanShiYaLi(m, h, H, g, a, b, f, d, q, c, xh, yh, xb, yb);
  float ts, cs, fs, G, L, depth;
  Pre_Cal_YanShiYaLi(m, ts, cs, fs, G, L, depth);
  CJPDTQ_YanShiYaLi& e = m_YanShiYaLi;
  const float rou = m->m_DiZhen.GetDZAngle(IsUpWater(m_pJPDTQ ? m_pJPDTQ : m, depth)), k = m->m_fZengDaXiShu;
  // Two qualified calls on the same object: the first loads the general formula's values with the
  // plane's start depth in place of the wall height, the second the wedge's own data.
  e.CJPDTQ_TuYaLi_GongShiFa::IniData(depth, g, a, b, f, d, q, c, 0, 0, rou, m);
  e.CJPDTQ_YanShiYaLi::IniData(ts, cs, fs, G, L, depth, g);
  if (m_bOutCanShu) {
    Out("\t主动岩石压力计算原始参数:\n");
    Out("\tH=%.3f(m),gama=%.3f(kN/m3),q=%.3f(kN/m2),dlt=%.3f(度),beta=%.3f(度)\n", depth, g, q, d, b);
    Out("\talfa=%.3f(度),sita_s=%.3f(度),c_s=%.3f(kPa),fai_s=%.3f(度)\n", a, ts, cs, fs);
  }
  const float Ea = e.Cal_JGM(0);
  const JPDTQ_TYL_Set s = e.ResultSet(1);
  m_fEa_ZD = Ea * k, m_fEx_ZD = s.m_fEx * k, m_fEy_ZD = s.m_fEy * k;
  // The formula's height is measured from where the plane starts, so the part of the wall below
  // that is added. With yh = -8, a start depth of 5 and a local height of 1.67, Zy = 3 + 1.67 =
  // 4.67.
  m_fZy_ZD = std::fabs(yh) - m->m_QiangBeiJGM.m_fQiDian + s.m_fZy;
  m_fXa_ZD = xh - m->GetQiangBeiN1() * m_fZy_ZD;
  TakeDistribution(s.m_nNum, s.m_fY, s.m_fP_Shang, s.m_fP_Xia, true, k);
  // Closes the diagram with a zero-pressure point at the wall's heel level; it is skipped when the
  // arrays are already full.
  if (m_nTYL < kMaxTYL) m_fTYL_Y[m_nTYL] = yh, m_fTYL_Shang[m_nTYL] = m_fTYL_Xia[m_nTYL] = 0, ++m_nTYL;
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  return 1;
}

int CJPDTQ_JiSuan_Base::Cal_YSYL_ZD_LaLieXi(int, float h, CJPDTQ_Base* m) {
  float H, g, a, b, f, d, q, c, xh, yh, xb, yb;
  Pre_Cal_YanShiYaLi(m, h, H, g, a, b, f, d, q, c, xh, yh, xb, yb);
  float ts, cs, fs, G, L, depth;
  Pre_Cal_YanShiYaLi(m, ts, cs, fs, G, L, depth);
  CJPDTQ_YanShiYaLi& e = m_YanShiYaLi;
  // Only the wedge data is loaded here: weight, plane length and plane strength describe this
  // case, so the general earth-pressure parameters are not set.
  e.CJPDTQ_YanShiYaLi::IniData(ts, cs, fs, G, L, depth, g);
  if (m_bOutCanShu) {
    Out("\t岩石压力计算原始参数:\n");
    Out("\tG=%.3f(kN/m),sita_s=%.3f(度),c_s=%.3f(kPa),fai_s=%.3f(度),L=%.3f(m),H=%.3f(m)\n", G, ts, cs, fs, L, depth);
  }
  const float Ea = e.Cal_LaLieXi(0), k = m->m_fZengDaXiShu;
  const JPDTQ_TYL_Set s = e.ResultSet(1);
  m_fEa_ZD = Ea * k, m_fEx_ZD = s.m_fEx * k, m_fEy_ZD = s.m_fEy * k;
  m_fZy_ZD = std::fabs(yh) - m->m_QiangBeiJGM.m_fQiDian + s.m_fZy;
  m_fXa_ZD = xh - m->GetQiangBeiN1() * m_fZy_ZD;
  TakeDistribution(s.m_nNum, s.m_fY, s.m_fP_Shang, s.m_fP_Xia, true, k);
  if (m_nTYL < kMaxTYL) m_fTYL_Y[m_nTYL] = yh, m_fTYL_Shang[m_nTYL] = m_fTYL_Xia[m_nTYL] = 0, ++m_nTYL;
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  return 1;
}

int CJPDTQ_JiSuan_Base::Cal_YanShiYaLi_JingZhi(int, float h, CJPDTQ_Base* m) {
  // The at-rest case works on its own wedge object, separate from the m_LangKen used for the
  // active two-step slope.
  return JingZhi_JiaXiangQiangBei(m_LangKen_YanJingZhi, h, m, "\t按假想墙背计算静止岩石压力：\n");
}

// Forms the corrected pressure from the active and at-rest results, then replaces the diagram by a
// triangle with the same resultant.
int CJPDTQ_JiSuan_Base::Merge_YanShiYaLi_ZhuDongJingZhi(int, float h, CJPDTQ_Base* m) {
  float H, B, eps, eps2, delta, xh, yh, xb, yb;
  Pre_Cal_TuYaLi(m, h, H, B, eps, eps2, delta, xh, yh, xb, yb);
  if (m->m_nPoXianNum > 1) m->m_nPoXianNum = 1;
  const float gr = m->m_YanCeng.m_fGama;
  // The limit is 1° in radians; a back closer to vertical than that has no rock weight added
  // between it and the imaginary back.
  if (eps > 0.017453292f) {
    float A, Aw, xc, yc, xw, yw;
    Get_AreaCenter_2LineSection_And_PoMianXian(m, H, xh - xb, yh, -eps, 0, A, Aw, xc, yc, xw, yw);
    // Rock below water counts with its unit weight reduced by 10 kN/m³. For A = 6, Aw = 2 and gr =
    // 25, W = 4 * 25 + 2 * 15 = 130 kN. Being a weight, it adds to Ey alone, and Ea is recomposed
    // from the components.
    const float W = (A - Aw) * gr + Aw * (gr - 10);
    m_fEy_JZ += W, m_fEa_JZ = std::hypot(m_fEx_JZ, m_fEy_JZ);
    Out("\t墙背和假想墙背之间的岩土重为%.3f(kN)。\n", W);
    Out("\n");
  }
  const float k = m->m_fZengDaXiShu, b1 = m->m_fXiuZhengBeta1;
  if (m->m_nGuiFanBan == 1) {
    if (m->IsMaoGanDTQ()) {
      // The active results already contain k, so b1 / k replaces k by b1 instead of stacking both.
      // With b1 = 1.4 and k = 1.1, a thrust of 110 becomes 140. If b1 is not the larger, the
      // active values pass unchanged.
      const float f = (b1 - k > 0.001f && k > 0.001f) ? b1 / k : 1.0f;
      m_fEa = f * m_fEa_ZD, m_fEx = f * m_fEx_ZD, m_fEy = f * m_fEy_ZD;
    } else {
      m_fEa = b1 * m_fEa_ZD, m_fEx = b1 * m_fEx_ZD, m_fEy = b1 * m_fEy_ZD;
    }
  } else {
    const float r = m->m_fJingZhiBeta1;
    m_fEa_JZ *= r, m_fEx_JZ *= r, m_fEy_JZ *= r;
    // The components are chosen separately and may come from different states. Active 100 and 30
    // against at-rest 130 and 50 give Ex = 140 and Ey = 50, and Ea has to be recomposed as 148.7.
    m_fEx = std::max(1.4f * m_fEx_ZD, m_fEx_JZ), m_fEy = std::max(1.4f * m_fEy_ZD, m_fEy_JZ);
    m_fEa = std::hypot(m_fEx, m_fEy);
  }
  m_fZy = H / 3, m_fZx = xh - std::tan(eps) * m_fZy;
  m_nTYL = 2;
  m_fTYL_Y[0] = 0, m_fTYL_Shang[0] = m_fTYL_Xia[0] = 0;
  // The base ordinate 2 * Ea / H makes the triangle's area equal to Ea: 90 kN over 6 m gives 30
  // kPa. The lower bound on H avoids a division by zero.
  m_fTYL_Y[1] = -H, m_fTYL_Shang[1] = 2 * m_fEa / std::max(H, kTol), m_fTYL_Xia[1] = 0;
  Out("\t修正后岩石压力：\n");
  RtfEa(m_fEa, m_fEx, m_fEy, m_fZy);
  Out("\n");
  return 1;
}

// ---------------------------------------------------------------- planar overall stability

namespace {
struct Pt {
  float x, y;
};

// The first crossing of a polyline walked from p by the steps d with the segment a–b.
bool WalkCross(Pt p, const std::vector<Pt>& d, Pt a, Pt b, Pt& hit, std::vector<Pt>& passed) {
  for (const Pt& s : d) {
    const Pt q{p.x + s.x, p.y + s.y};
    float x, y;
    if (JH_GetInterPoint_LineSection_LineSection(p.x, p.y, q.x, q.y, a.x, a.y, b.x, b.y, x, y, kTol) == 1) {
      hit = {x, y};
      return true;
    }
    // Only corners fully walked past are stored, never the crossing itself, so a caller adds the
    // hit point to its polygon separately.
    passed.push_back(q);
    p = q;
  }
  return false;
}
}  // namespace

// Finds the plane's lower end D on the face slope and its upper end K on the back slope or the
// crack, then the area enclosed by plane, slopes and ground line. Results are in mm and mm²; the
// third entry of px and py is written only when there is a crack.
int CJPDTQ_JiSuan_Base::Get_A_L_ZTWD_Cragwedge(CJPDTQ_Base* m, float& A, float& L, float* px, float* py) {
  A = L = 0;
  // Built in millimetres: the crossing tolerance of the walks below is 0.00001 mm.
  constexpr float mm = 1000;
  float x[40], y[40];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 40);
  for (int i = 0; i < n; ++i) x[i] *= mm, y[i] *= mm;
  const Pt P1{x[1], y[1]};
  // The ground in front of the toe, its face-side slope line and the plane's start level. A
  // column stands in the ground at its cover, a lattice on its toe; any other wall meets the
  // ground on its face at the embedment level, as its overall-stability ground line has it.
  const float t = m->m_fMaiShen * mm;
  Pt S{m->m_fZhiX * mm, m->m_fZhiY * mm + t};
  std::vector<Pt> face, faceSteps, front;
  if (m->m_nType == 13) {
    S = {m->m_fZhiX * mm, m->m_fZhiY * mm};
  } else if (!m->IsMaoGanDTQ()) {
    float gx[200], gy[200];
    const int held = m->m_bMaiShen;
    // The embedment flag is forced on just while the ground line is built, then the wall gets its
    // own value back.
    m->m_bMaiShen = 1;
    const int ng = m->Get_PoXian_ZTWD(gx, gy);
    m->m_bMaiShen = held;
    if (ng > 1) {
      S = {gx[1] * mm, gy[1] * mm};
      for (int i = 1; i < ng && front.size() < 20; ++i) {
        if (std::fabs(gx[i]) < kTol && std::fabs(gy[i]) < kTol) break;
        front.push_back({gx[i] * mm, gy[i] * mm});
      }
    }
  }
  const CJieGouMian& g = m->m_ZhengTiJGM;
  // The plane starts its m_fQiDian plus the embedment below S. For an anchored wall with its toe
  // at 0, 1 m of cover and a start of 2 m, S is at 1000 and y0 = 1000 - 2000 - 1000 = -2000 mm.
  const float y0 = S.y - g.m_fQiDian * mm - t;
  for (int i = 0; i < std::clamp(m->m_nMianCePoXianNum, 0, CJPDTQ_Base::kMaxXianDuan); ++i)
    faceSteps.push_back({-m->m_MianCePoXian[i].m_fDx * mm, -m->m_MianCePoXian[i].m_fDy * mm});
  Pt D{0, 0};
  if (!WalkCross(S, faceSteps, {-1e6f, y0}, {1e6f, y0}, D, face))
    return Fail("结构面与面侧坡线交点不存在！无法进行整体稳定计算！");
  const float th = g.m_fJiaoDu / kDeg;
  const Pt far{D.x + 1e6f * std::cos(th), D.y + 1e6f * std::sin(th)};
  std::vector<Pt> back, backSteps;
  for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i)
    backSteps.push_back({m->m_PoXian[i].m_fDx * mm, m->m_PoXian[i].m_fDy * mm});
  Pt K{0, 0}, N{0, 0};
  const bool crack = m->m_bLieXiMian != 0;
  if (crack) {
    const float xc = P1.x + m->m_fLieXiDist * mm;
    if (!WalkCross(P1, backSteps, {xc, -1e6f}, {xc, 1e6f}, N, back))
      return Fail("拉裂隙与背侧坡线交点不存在！无法进行整体稳定计算！");
    float kx, ky;
    if (JH_GetInterPoint_LineSection(D.x, D.y, far.x, far.y, xc, -1e6f, xc, 1e6f, kx, ky, kTol) != 1)
      return Fail("结构面与拉裂隙交点不存在！无法进行整体稳定计算！");
    K = {kx, ky};
    // If the plane meets the crack's vertical above the ground, it has already come out nearer the
    // wall and the crack cuts nothing.
    if (K.y > N.y) return Fail("拉裂隙不存在！无法进行整体稳定计算！");
  } else if (!WalkCross(P1, backSteps, D, far, K, back)) {
    return Fail("结构面与背侧坡线交点不存在！无法进行整体稳定计算！");
  }
  // Every wall edge, including the closing one from the last corner to the first, is tested
  // against D–K; a sliding plane through the wall itself makes the check meaningless.
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    float ix, iy;
    if (JH_GetInterPoint_LineSection_LineSection(D.x, D.y, K.x, K.y, x[i], y[i], x[j], y[j], ix, iy, kTol) == 1)
      return Fail("结构面与墙体相交，整体稳定计算无意义！");
  }
  L = std::hypot(K.x - D.x, K.y - D.y);
  px[0] = D.x, py[0] = D.y, px[1] = K.x, py[1] = K.y;
  if (crack) px[2] = N.x, py[2] = N.y;
  std::vector<Pt> poly{S};
  poly.insert(poly.end(), front.rbegin(), front.rend());
  poly.insert(poly.end(), face.begin(), face.end());
  poly.push_back(D), poly.push_back(K);
  if (crack) poly.push_back(N);
  // The back corners were collected going away from the wall, so they are added in reverse to
  // bring the outline from the upper end back to P1.
  poly.insert(poly.end(), back.rbegin(), back.rend());
  poly.push_back(P1);
  std::vector<float> ax, ay;
  for (const Pt& p : poly) ax.push_back(p.x), ay.push_back(p.y);
  A = std::fabs(area_poli(static_cast<int>(poly.size()), ax.data(), ay.data()));
  return 1;
}

int CJPDTQ_JiSuan_Base::ZTWD_YanSuan_Cragwedge(CJPDTQ_Base* m) {
  const int c = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  float A, L, px[3] = {}, py[3] = {};
  if (!Get_A_L_ZTWD_Cragwedge(m, A, L, px, py)) {
    Out("\t\001" "06整体稳定验算失败！");
    m_bWD_OK = 0;
    return 0;
  }
  A /= 1e6f, L /= 1000;
  Out("\t岩体面积   = %.3f(m^2~)\n", A);
  Out("\t结构面长度 = %.3f(m)\n", L);
  // Loads on the ground behind the wall up to the plane's upper end.
  float Q = 0;
  if (m_bZH_CheLiang) {
    float x[40], y[40];
    m->GetQiangJiaoDian(x, y);
    const float lim = (px[1] - x[1] * 1000) / 1000;
    float xs = 0;
    for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) {
      const CPoMianXianDuan& s = m->m_PoXian[i];
      // A segment of zero length gets a cosine of 1, which avoids dividing by zero.
      const float len = std::hypot(s.m_fDx, s.m_fDy), cb = len > kTol ? s.m_fDx / len : 1;
      for (int j = 0; j < std::clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
        const CHuanSuanTuZhu& t = s.m_TuZhu[j];
        const float w = std::max(std::min(t.m_fJuLi + t.m_fB0, len) - t.m_fJuLi, 0.0f);
        const float x0 = xs + t.m_fJuLi * cb, x1 = x0 + w * cb;
        if (x1 <= lim) Q += t.m_fQ * w * cb;
        else if (x0 < lim) Q += t.m_fQ * (lim - x0);
      }
      // xs carries the horizontal start of the next segment, so loads on all back segments are
      // measured from the same corner as lim.
      xs += s.m_fDx;
    }
    if (std::fabs(Q) > kTol) Out("\t坡线荷载   = %.3f(kN)\n", Q);
  }
  const CJieGouMian& g = m->m_ZhengTiJGM;
  const float go = m->m_fZongHeGama;
  float Fh = 0;
  if (m->HaveDiZhenLi() && m_bZH_DiZhen) {
    // Only the rock's own weight enters the seismic force; the surface loads Q join W later.
    Fh = m->m_DiZhen.m_fZhongYao * m->m_DiZhen.m_fCz * m->m_DiZhen.GetKh() * A * go;
    if (std::fabs(Fh) > kTol) Out("\t水平地震力 = %.3f(kN)\n", Fh);
  }
  float U = 0, V = 0;
  const bool water = m->m_bLieXiMian && m->m_bLieXiShui;
  if (water) {
    // The head is the crack's height less the depth to water, and zero if the water lies below the
    // crack's foot. With unit weight 10, V is the triangle in the crack and U a triangle along the
    // plane: hw = 4 and L = 12 give V = 80 and U = 240 kN.
    const float hw = std::max((py[2] - py[1]) / 1000 - m->m_fLieXiShuiDepth, 0.0f);
    V = 5 * hw * hw, U = 5 * hw * L;
  }
  float W = A * go;
  Out("\t岩体重力   = %.3f(kN)\n\n", W);
  W += Q;
  const float th = g.m_fJiaoDu / kDeg, tf = std::tan(g.m_fFai / kDeg);
  // Forces normal to the plane give friction, and cohesion acts over L. Seismic force and water in
  // the crack push outward, so they reduce the normal force here and add to T. For W = 1000, plane
  // and friction angle both 30°, c = 20 and L = 10 with no other forces, R = 500 + 200 = 700, T =
  // 500 and K = 1.4.
  const float R = W * std::cos(th) * tf + g.m_fC * L - tf * (Fh * std::sin(th) + U + V * std::sin(th));
  const float T = W * std::sin(th) + Fh * std::cos(th) + V * std::cos(th);
  if (water) {
    Out("\t滑面水压力           = %.3f(kN)\n", U);
    Out("\t后缘陡倾裂隙面水压力 = %.3f(kN)\n\n", V);
  }
  // The huge value marks a mass with no driving force; it passes the requirement check, and
  // Out_Result_Worst_ZTWD recognises it again by its size.
  const float K = T >= kTol ? R / T : 100000000.0f;
  m_fWD_K = K, m_fWD_K_ZuHe[c] = K;
  Out("\t抗滑力     = %.3f(kN)\n", R);
  Out("\t下滑力     = %.3f(kN)\n", T);
  const float req = m_fWD_K_Req;
  if (K >= req && T >= kTol) Out("\t\001" "02整体稳定验算满足：安全系数 K`s~ = %.3f ≥ %.3f\n", K, req);
  else if (K >= req) Out("\t\001" "02下滑力为0或负值，不需验算整体稳定。\n");
  else Out("\t\001" "06整体稳定验算不满足：安全系数 K`s~ = %.3f < %.3f\n", K, req);
  m_bWD_OK = K >= req ? 1 : 0;
  return 1;
}

// A combination whose mass could not be formed keeps the factor it had, so it is named with it
// rather than passed over.
int CJPDTQ_JiSuan_Base::Out_Result_Worst_ZTWD(CRTF* rtf) {
  if (!rtf || !m_pJPDTQ) return 1;
  const int n = std::clamp(m_pJPDTQ->m_nZuHeNum, 0, std::min(static_cast<int>(kMaxGK), CDTQ_Base::kMaxZuHe));
  if (n < 1) return 1;
  int w = 0;
  float best = 100000;
  for (int i = 0; i < n; ++i) {
    // Combinations are ranked by distance from their own required factor, not by K alone: 1.30
    // against 1.35 (-0.05) is worse than 1.20 against 1.10 (+0.10). On a tie the earlier one
    // stays. If no combination has a driving force, none gets below the starting margin and the
    // first is reported.
    const float margin = m_fWD_K_ZuHe[i] - m_pJPDTQ->m_ZuHe[i].m_fXiShuF[6];
    if (margin < best) best = margin, w = i;
  }
  CRTF* held = m_pRTF;
  // Output is redirected to the given stream for these lines only; the held stream has to be
  // restored before returning.
  m_pRTF = rtf;
  const float K = m_fWD_K_ZuHe[w], req = m_pJPDTQ->m_ZuHe[w].m_fXiShuF[6];
  Out("\t整体稳定验算最不利为：组合%d(%s)\n", w + 1, m_pJPDTQ->m_ZuHe[w].m_strZuHeMing.GetString());
  if (std::fabs(K - 100000000.0f) < 0.00001f) Out("\t\001" "02下滑力为0或负值，不需验算整体稳定。\n");
  else if (K >= req) Out("\t\001" "02整体稳定验算满足：最小安全系数=%.3f ≥ %.3f\n", K, req);
  else Out("\t\001" "06整体稳定验算不满足：最小安全系数=%.3f < %.3f\n", K, req);
  Out("\n");
  m_pRTF = held;
  return 1;
}
