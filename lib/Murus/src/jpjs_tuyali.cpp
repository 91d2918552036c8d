// Lateral soil pressure behind a building-slope wall for one combination:
// Coulomb by trial wedges or by the code formulas, Rankine on the imaginary
// back, at rest, the corrected (merged) forms, the final resultant with its
// distribution, and the passive pressure in front of the wall.
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/rtf.h"
#include "murus/jpdtq.h"
#include "murus/jpjs_base.h"
#include "murus/slope_sections.h"

namespace {
constexpr float kTol = 0.00001f;
constexpr float kDeg = 57.29578f;

bool Anchored(const CJPDTQ_Base* m) { return m->IsMaoGanDTQ(); }
// Level measured from the wall top, up positive, to match the diagram's y values: a top at 100 and
// water at 97 give −3.
float WaterRel(const CJPDTQ_Base* m, float level) { return level - m->m_fQiangDingBiaoGao; }
}  // namespace

// ---------------------------------------------------------------- inputs

int CJPDTQ_JiSuan_Base::Pre_Cal_TuYaLi(CJPDTQ_Base* m, float, float& H, float& gama, float& alfa, float& beta,
                                       float& fai, float& delta, float& q, float& c, float& deltaR, float& sita,
                                       float& xh, float& yh, float& r1, float& r2) {
  // Inputs for the code formulas. Angles leave here in degrees, unlike the other overload, which
  // gives the back's lean in radians.
  float x[40], y[40];
  m->GetQiangJiaoDian(x, y);
  xh = m->m_fZhongX, yh = m->m_fZhongY;
  // A column whose embedment is worked out of the ground below takes the pressure above it.
  H = m->IsMaoGanDTQ() ? (m->IsQianGuLen() ? m->Get_H_Qiang_up() : m->Get_H_Qiang()) : std::fabs(yh);
  m->GetZhiBiao(H, c, fai, gama, 0);
  // The lean from the vertical becomes an angle from the horizontal: a lean of 10° gives 80. The
  // formula method gets the lean back as 90 − a.
  alfa = 90 - m_fAlfa * kDeg;
  // A vertical slope line would divide by zero, so dx is held to at least kTol in size while
  // keeping its sign.
  const float dx = std::max(std::fabs(m->m_PoXian[0].m_fDx), kTol) * (m->m_PoXian[0].m_fDx < 0 ? -1.0f : 1.0f);
  beta = std::atan(m->m_PoXian[0].m_fDy / dx) * kDeg;
  delta = m->m_fQiangBei_Delta;
  m->GetCZ(q);
  deltaR = m->m_fGuMianDelta;
  sita = m->m_GongShiFaPara.m_fSita;
  r1 = r2 = 0;
  SetDiZhen(m, nullptr);
  return 1;
}

// Geometry of the wall back for the wedge, Rankine and at-rest methods. H is the height between
// the point (xh, yh) and the back's corner 1. Both eps values are the same lean in radians, ready
// for std::tan.
int CJPDTQ_JiSuan_Base::Pre_Cal_TuYaLi(CJPDTQ_Base* m, float, float& H, float& B, float& eps, float& eps2,
                                       float& delta, float& xh, float& yh, float& xb, float& yb) {
  float x[40], y[40];
  m->GetQiangJiaoDian(x, y);
  xh = m->m_fZhongX, yh = m->m_fZhongY;
  xb = x[1], yb = y[1];
  H = std::fabs(yh - yb);
  B = m_fDx0, eps = eps2 = m_fAlfa, delta = m_fDelta;
  SetDiZhen(m, nullptr);
  return 1;
}

// ---------------------------------------------------------------- dispatch

int CJPDTQ_JiSuan_Base::Cal_TuYaLi(int comb, float h, CJPDTQ_Base* m) {
  // Soil data is averaged over the slope except for type 13 on a soil slope under BZ_GONGLU; the
  // same flag decides below whether the averaged values are printed.
  const bool weighted = !(m->m_nType == 13 && m->m_nBiaoZhun == BZ_GONGLU && m->m_nBianPoType == JP_TUZHI);
  if (weighted) m->ResetSoilSlope();
  Reset_PXHeZai_DiZhen(comb, m);
  // Set before the method runs, because a failed wedge search clears it. Cal_TuYaLi itself returns
  // 1 even then, so a caller has to read this flag to learn of the failure.
  m_GongShiFa.m_bOK = 1;
  // Coulomb and Rankine fill the _ZD record, the at-rest method the _JZ record. Methods 3 and 4
  // need both filled before their merge, which reads the two and writes the final m_fEa set
  // directly.
  switch (m_nTuYaLiFangFa) {
    case 0: Cal_TuYaLi_KuLun(comb, h, m); break;
    case 1:
    case 5: Cal_TuYaLi_LangKen(comb, h, m); break;
    case 2: Cal_TuYaLi_JingZhi(comb, h, m); break;
    case 3:
      Cal_TuYaLi_KuLun(comb, h, m), Cal_TuYaLi_JingZhi(comb, h, m), Merge_TuYaLi_KuLunJingZhi(comb, h, m);
      break;
    case 4:
      Cal_TuYaLi_LangKen(comb, h, m), Cal_TuYaLi_JingZhi(comb, h, m), Merge_TuYaLi_LangKenJingZhi(comb, h, m);
      break;
    default: break;
  }
  if (weighted && m_pRTF && (m_nTuYaLiFangFa == 0 || m_nTuYaLiFangFa == 3)) {
    float c, fai, gama;
    m->GetZhiBiao(m->Get_H_Qiang(), c, fai, gama, 0);
    m_pRTF->SetCurLeftMargin(6);
    Out(" 由于库伦土压力仅能计算单层土的土压力,\n 将墙高范围内多层土的指标加权平均后视为单层土，指标如下：\n");
    Out(" γ=%.3f(kN/m^3~)，C = %.3f(kPa)，φ=%.3f(度)\n", gama, c, fai);
    if (m_nTuYaLiFangFa == 3) Out(" 静止土压力系数K`0~=%.3f\n", m->m_TuCeng[0].m_fK0);
    Out("\n");
  }
  // The resultant comes first: the distribution step may rebuild the diagram from the final m_fEa
  // and then move m_fZy to suit the new shape.
  Get_Real_TYL(m);
  Get_Real_TYL_FenBu(m);
  return 1;
}

int CJPDTQ_JiSuan_Base::Cal_TuYaLi_KuLun(int comb, float h, CJPDTQ_Base* m) {
  return m->m_bKuLunSouSuo ? Cal_TuYaLi_KuLun_SouSuoFa(comb, h, m) : Cal_TuYaLi_KuLun_GongShiFa(comb, h, m);
}

// ---------------------------------------------------------------- Coulomb

int CJPDTQ_JiSuan_Base::Check_TianTuPoJiao(CJPDTQ_Base* m, float H) {
  // Tests the last slope line against the fill's friction angle, since a fill surface steeper than
  // that cannot stand and gives the trial wedges no solution. With dx = dy the slope is 45°, so φ
  // = 30° fails. No slope line, or a last one without length, passes.
  const int n = std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  if (n < 1) return 1;
  const CPoMianXianDuan& s = m->m_PoXian[n - 1];
  if (std::fabs(s.m_fDx) < kTol && std::fabs(s.m_fDy) < kTol) return 1;
  const float beta = std::atan2(s.m_fDy, s.m_fDx) * kDeg;
  float c, fai, gama;
  m->GetZhiBiao(H, c, fai, gama, 0);
  if (beta <= fai + 0.001f) return 1;
  m_GongShiFa.m_bOK = 0;
  return Fail("第%d段坡线的坡角β=%.3f(度)大于墙后填土的内摩擦角φ=%.3f(度)，填土坡面自身不能稳定，"
              "楔体试算法无法求得主动土压力，本组合停止计算。请修改坡线或填土指标。",
              n, beta, fai);
}

// Trial-wedge Coulomb pressure. The first plane is searched in m_TuYaLi and, for a leaning back, a
// second plane in m_TuYaLi2; the one that holds fills the _ZD record. The separate engines keep
// both diagrams, and Get_TYL_FenBu_KuLun later takes the one that matches m_bDiErPoLieMian.
int CJPDTQ_JiSuan_Base::Cal_TuYaLi_KuLun_SouSuoFa(int, float h, CJPDTQ_Base* m) {
  float H, B, eps, eps2, delta, xh, yh, xb, yb;
  Pre_Cal_TuYaLi(m, h, H, B, eps, eps2, delta, xh, yh, xb, yb);
  if (!Check_TianTuPoJiao(m, H)) return 0;
  const float k = m->m_fZengDaXiShu;
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  Out("\t按楔体试算法计算库仑主动土压力：\n");
  float sita, R;
  // The engine's success count is noted before the search; if it has not moved afterwards, no
  // wedge was formed, whatever force was returned.
  const long before = m_TuYaLi.m_nChengGong;
  m_TuYaLi.m_bQuXian1 = 1;
  m_fEa1 = m_TuYaLi.Js_TuYaLi1(m, H, B, eps, eps, delta, sita, R);
  // No wedge could be formed: the combination has no earth pressure to check the wall with.
  if (m_TuYaLi.m_nChengGong == before || !std::isfinite(m_fEa1) || m_fEa1 < 0) {
    m_GongShiFa.m_bOK = 0;
    return Fail("土压力计算失败：破裂面与坡面线不相交，无法形成破裂楔体，本组合停止计算。");
  }
  m_fSita1 = sita;
  m_fEx1 = m_TuYaLi.m_fEx1, m_fEy1 = m_TuYaLi.m_fEy1;
  // The diagram is built from the unfactored force, and k is applied to the resultant afterwards.
  // Get_TYL_FenBu_KuLun puts k on the diagram, so scaling before this call would count it twice.
  m_fZy1 = m_TuYaLi.Get_FenBuLi(m, H, B, eps, m_fEa1, eps, sita);
  m_fEa1 *= k, m_fEx1 *= k, m_fEy1 *= k;
  Out("\t第1破裂角：%.3f(度)；\n", sita * kDeg);
  RtfEa(m_fEa1, m_fEx1, m_fEy1, m_fZy1);
  // The limit is 2° in radians; a steeper back is not examined for a second plane.
  if (eps > 0.034906585f) {
    float s2, s1, R2;
    m_TuYaLi2.m_bQuXian2 = 1;
    const float E2 = m_TuYaLi2.Js_TuYaLi2(m, H, B, eps, s2, s1, R2);
    m_fEa2 = E2, m_fEx2 = m_TuYaLi2.m_fEx2, m_fEy2 = m_TuYaLi2.m_fEy2;
    m_fZy2 = m_TuYaLi2.Get_FenBuLi(m, H, B, eps, E2, s2, s1);
    m_fEa2 *= k, m_fEx2 *= k, m_fEy2 *= k;
    // A second plane must lie in the soil, closer to the vertical than the back itself, and must
    // carry a finite positive force.
    if (eps - kTol > s2 && std::isfinite(E2) && E2 > 0) {
      m_bDiErPoLieMian = 1, m_fAlfa2_PoLie = s2;
      m_fDiYiPoLieJiao = s1;  // the first plane of this solution, for the figures
      Out("\t因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n");
      Out("\t第2破裂角：%.3f(度)，第1破裂角：%.3f(度)；\n", s2 * kDeg, s1 * kDeg);
      RtfEa(m_fEa2, m_fEx2, m_fEy2, m_fZy2);
    } else {
      Out("\t因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在。\n");
    }
  }
  // The force acts at height Zy on the governing plane or on the back, so its x is set back from
  // xh by tan(angle)·Zy: a tangent of 0.2 and Zy = 2 give 0.4.
  if (m_bDiErPoLieMian)
    m_fEa_ZD = m_fEa2, m_fEx_ZD = m_fEx2, m_fEy_ZD = m_fEy2, m_fZy_ZD = m_fZy2,
    m_fXa_ZD = xh - std::tan(m_fAlfa2_PoLie) * m_fZy2;
  else
    m_fEa_ZD = m_fEa1, m_fEx_ZD = m_fEx1, m_fEy_ZD = m_fEy1, m_fZy_ZD = m_fZy1, m_fXa_ZD = xh - std::tan(eps) * m_fZy1;
  return 1;
}

// Coulomb pressure by the code formulas, worked in degrees. With limited fill, the older edition
// takes the limited-fill result alone, while the 2013 one compares it with the ordinary pressure
// and keeps the governing one.
int CJPDTQ_JiSuan_Base::Cal_TuYaLi_KuLun_GongShiFa(int, float h, CJPDTQ_Base* m) {
  float H, g, a, b, f, d, q, c, dR, s, xh, yh, r1, r2;
  Pre_Cal_TuYaLi(m, h, H, g, a, b, f, d, q, c, dR, s, xh, yh, r1, r2);
  CJPDTQ_TuYaLi_GongShiFa& e = m_GongShiFa;
  const float rou = m->m_DiZhen.GetDZAngle(IsUpWater(m_pJPDTQ ? m_pJPDTQ : m, H));
  // The model m may be a changed copy, so submergence and water levels are read from the
  // calculation's own model when there is one.
  const CJPDTQ_Base* owner = m_pJPDTQ ? m_pJPDTQ : m;
  e.m_pRTF = m_pRTF;
  e.m_bJinShui = owner->IsJinShui();
  e.m_fShuiWei_Nei = WaterRel(owner, owner->m_fShuiWei_Nei);
  e.m_fShuiWei_Wai = WaterRel(owner, owner->m_fShuiWei_Wai);
  e.IniData(H, g, a, b, f, d, q, c, dR, s, rou, m);
  if (m_bOutCanShu) {
    Out("\t库仑土压力计算原始参数：\n");
    Out("\tH=%.3f(m),gama=%.3f(kN/m3),c=%.3f(kPa),fai=%.3f(度),q=%.3f(kN/m2),\n\tdlt=%.3f(度),beta=%.3f(度),"
        "alfa=%.3f(度),dltR=%.3f(度),sita=%.3f(度)\n",
        H, g, c, f, q, d, b, a, dR, s);
  }
  const float k = m->m_fZengDaXiShu, F = m->m_fZengDaXiShu2;
  const bool y2013 = m->m_nGuiFanBan == 1, ltd = m->m_bYouXianTianTu != 0;
  // Fills the _ZD record from the limited-fill formula. The factor scales the forces but not the
  // point of action.
  auto fromLtd = [&](float factor) {
    const float E = e.Cal_TuYaLi_Ltd(0);
    m_fEa_ZD = E * factor, m_fEx_ZD = e.m_fEx3 * factor, m_fEy_ZD = e.m_fEy3 * factor;
    m_fZy_ZD = e.m_fZy3, m_fXa_ZD = xh - e.m_fX3;
  };
  if (!y2013 && ltd) {
    fromLtd(k);
    Out("\t按《边坡规范》公式(6.2.8)计算有限范围填土土压力：\n");
    Out("\tEa=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa_ZD, m_fEx_ZD, m_fEy_ZD, m_fZy_ZD);
    return 1;
  }
  // The book is put aside while the ordinary pressure is worked out just for comparison, and comes
  // back below. A return added in between would leave the calculation without its book.
  CRTF* held = m_pRTF;
  if (y2013 && ltd) m_pRTF = nullptr;
  Out(e.m_Para.m_bDiZhen ? "\t按《边坡规范》公式(6.2.11)计算主动土压力：\n" : "\t按《边坡规范》公式(6.2.3)计算主动土压力：\n");
  // For an anchored wall with method 3 the factor stays out here, because
  // Merge_TuYaLi_KuLunJingZhi compares k times this force with the averaged one.
  const float k1 = (y2013 && Anchored(m) && m_nTuYaLiFangFa == 3) ? 1.0f : k;
  m_fEa1 = e.Cal_TuYaLi1(0, 0) * k1, m_fEx1 = e.m_fEx1 * k1, m_fEy1 = e.m_fEy1 * k1;
  m_fZy1 = e.m_fZy1;
  const float x1 = e.m_fX1;
  RtfEa(m_fEa1, m_fEx1, m_fEy1, m_fZy1);
  m_bDiErPoLieMian = 0, m_fDiYiPoLieJiao = 0;
  float x2 = 0;
  if (90 - a > 2) {
    Out("\t因为俯斜墙背，需判断第二破裂面是否存在；\n");
    const float E2 = e.Cal_TuYaLi2();
    const float k2 = y2013 ? 1.0f : k;
    if (e.m_bDiErPoLieMian && e.m_fEx2 * k2 > m_fEx1) {
      // The engine gives the second plane's angle in degrees, while m_fAlfa2_PoLie is kept in
      // radians for std::tan, as in the trial-wedge method: 30 is stored as 0.5236.
      m_fEa2 = E2 * k2, m_fEx2 = e.m_fEx2 * k2, m_fEy2 = e.m_fEy2 * k2, m_fZy2 = e.m_fZy2;
      x2 = e.m_fX2;
      m_bDiErPoLieMian = 1, m_fAlfa2_PoLie = e.m_fSita_cr / kDeg;
      Out("\t计算后发现第二破裂面存在：\n");
      Out("\t第2破裂角=%.3f(度)\n", e.m_fSita_cr);
      RtfEa(m_fEa2, m_fEx2, m_fEy2, m_fZy2);
    } else {
      Out("\t计算后发现第二破裂面不存在。\n");
    }
  }
  if (m_bDiErPoLieMian)
    m_fEa_ZD = m_fEa2, m_fEx_ZD = m_fEx2, m_fEy_ZD = m_fEy2, m_fZy_ZD = m_fZy2, m_fXa_ZD = xh - x2;
  else
    m_fEa_ZD = m_fEa1, m_fEx_ZD = m_fEx1, m_fEy_ZD = m_fEy1, m_fZy_ZD = m_fZy1, m_fXa_ZD = xh - x1;
  if (y2013 && ltd) {
    m_pRTF = held;
    // An anchored wall takes the limited-fill force without k. Get_TYL_FenBu_KuLun divides k out
    // of its diagram in the same case, so the two must change together.
    const float kl = Anchored(m) ? 1.0f : k;
    fromLtd(kl);
    m->m_bZengDaKongZhi = 0;
    // Limited fill governs when F times its force exceeds the ordinary one by at least 0.001. With
    // k = 1, F = 1.2 and an ordinary force of 100, a limited-fill force of 90 gives 108 and
    // governs, while 80 gives 96 and does not. The flag tells the distribution step which was
    // chosen.
    if (m_fEa1 - F * m_fEa_ZD <= -0.001f) {
      m_fEa_ZD *= F, m_fEx_ZD *= F, m_fEy_ZD *= F;
      m->m_bZengDaKongZhi = 1;
    } else {
      m_fEa1 = e.Cal_TuYaLi1(0, 0);
      m_fEa_ZD = m_fEa1 * k, m_fEx_ZD = e.m_fEx1 * k, m_fEy_ZD = e.m_fEy1 * k;
      m_fZy1 = e.m_fZy1;
    }
    Out("\t按《边坡规范》条例(7.2.5)计算有限范围填土土压力：\n");
    RtfEa(m_fEa_ZD, m_fEx_ZD, m_fEy_ZD, m->m_bZengDaKongZhi ? m_fZy_ZD : m_fZy1);
  }
  return 1;
}

// ---------------------------------------------------------------- Rankine and at rest

int CJPDTQ_JiSuan_Base::Cal_TuYaLi_LangKen(int, float h, CJPDTQ_Base* m) {
  // Rankine pressure on a vertical imaginary back, put into the _ZD record. The back stands at the
  // larger x of the point (xh, yh) and the back's corner, and that x is also where the force acts.
  float H, B, eps, eps2, delta, xh, yh, xb, yb;
  Pre_Cal_TuYaLi(m, h, H, B, eps, eps2, delta, xh, yh, xb, yb);
  // The model carries method 1 during the engine's run and gets its own number back near the end.
  // A return in between would leave the caller's model changed.
  const int mode = m->m_nTuYaLiFangFa;
  m->m_nTuYaLiFangFa = 1;
  CJPDTQ_TuYaLi_LangKen& e = m_LangKen;
  e.m_fJXQB_X = std::max(xh, xb);
  e.Ini_Result();
  e.m_fH = std::fabs(yh);
  // Cleared first, so that a flag left by an earlier combination cannot choose the branch below.
  m->m_bErJieZhiPoOK = 0;
  if (m->IsSelErJieZhiPo()) {
    CJPDTQ_TuYaLi_GongShiFa_Para p;
    p.m_fH = std::fabs(yh);
    m->GetZhiBiao(p.m_fH, p.m_fC, p.m_fFai, p.m_fGama, 0);
    m->GetCZ(p.m_fQ);
    SetDiZhen(m, &p);
    e.SetPara(p, m);
    m->IsErJieZhiPo();
  }
  float Zy = 0, Ea;
  if (m->m_bErJieZhiPoOK) {
    // The wall-back diagram is read from the engine's own arrays, as after a layered calculation.
    Ea = e.Cal_TuYaLi_ErJieZhiPo(Zy, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, nullptr);
  } else {
    Ea = e.Js_TuYaLi1(m, std::fabs(yh), 0, Zy);
  }
  float Ex = e.m_fEx, Ey = e.m_fEy;
  // The 2013 edition factors the force here, except for an anchored wall under method 4, whose
  // merge applies k itself. The test reads the calculation's own method number, since the model's
  // is 1 at this point.
  if (m->m_nGuiFanBan == 1 && !(Anchored(m) && m_nTuYaLiFangFa == 4)) {
    const float k = m->m_fZengDaXiShu;
    Ea *= k, Ex *= k, Ey *= k;
  }
  m_fEa_ZD = Ea, m_fEx_ZD = Ex, m_fEy_ZD = Ey, m_fZy_ZD = Zy, m_fXa_ZD = e.m_fJXQB_X;
  m->m_nTuYaLiFangFa = mode;
  Out(m->m_bErJieZhiPoOK ? "\t根据《建坡规范》B.0.4节计算主动土压力：\n" : "\t按假想墙背计算朗肯主动土压力：\n");
  RtfEa(Ea, Ex, Ey, Zy);
  Out("\n");
  return 1;
}

int CJPDTQ_JiSuan_Base::Cal_TuYaLi_JingZhi(int, float h, CJPDTQ_Base* m) {
  return JingZhi_JiaXiangQiangBei(m_LangKen_JingZhi, h, m, "\t按假想墙背计算静止土压力：\n");
}

// Runs the at-rest calculation on the engine passed in and fills the _JZ record, leaving _ZD alone
// for a later merge. No increase factor is applied. As in the Rankine method, the model's method
// number is changed for the run and must be restored.
int CJPDTQ_JiSuan_Base::JingZhi_JiaXiangQiangBei(CJPDTQ_TuYaLi_LangKen& e, float h, CJPDTQ_Base* m,
                                                  const char* caption) {
  float H, B, eps, eps2, delta, xh, yh, xb, yb;
  Pre_Cal_TuYaLi(m, h, H, B, eps, eps2, delta, xh, yh, xb, yb);
  const int mode = m->m_nTuYaLiFangFa;
  m->m_nTuYaLiFangFa = 2;
  e.m_fJXQB_X = std::max(xh, xb);
  e.Ini_Result();
  e.m_fH = std::fabs(yh);
  float Zy = 0;
  const float Ea = e.Js_TuYaLi1(m, std::fabs(yh), 0, Zy);
  m_fEa_JZ = Ea, m_fEx_JZ = e.m_fEx, m_fEy_JZ = e.m_fEy, m_fZy_JZ = Zy, m_fXa_JZ = e.m_fJXQB_X;
  m->m_nTuYaLiFangFa = mode;
  Out(caption);
  RtfEa(m_fEa_JZ, m_fEx_JZ, m_fEy_JZ, m_fZy_JZ);
  Out("\n");
  return 1;
}

// ---------------------------------------------------------------- corrected forms

int CJPDTQ_JiSuan_Base::Merge_TuYaLi_LangKenJingZhi(int, float, CJPDTQ_Base* m) {
  const float k = m->m_fZengDaXiShu;
  // Force, components and point of action are each averaged: 80 active and 120 at rest give 100.
  m_fEa = (m_fEa_ZD + m_fEa_JZ) / 2, m_fEx = (m_fEx_ZD + m_fEx_JZ) / 2, m_fEy = (m_fEy_ZD + m_fEy_JZ) / 2;
  m_fZy = (m_fZy_ZD + m_fZy_JZ) / 2, m_fZx = (m_fXa_ZD + m_fXa_JZ) / 2;
  // For an anchored wall under the 2013 edition the factored active force is a lower bound. With k
  // = 1.3 an active force of 80 becomes 104, which replaces the average of 100 together with its
  // components and point of action.
  if (m->m_nGuiFanBan == 1 && Anchored(m) && k * m_fEa_ZD - m_fEa > 0.001f)
    m_fEa = k * m_fEa_ZD, m_fEx = k * m_fEx_ZD, m_fEy = k * m_fEy_ZD, m_fZy = m_fZy_ZD, m_fZx = m_fXa_ZD;
  const CJPDTQ_TuYaLi_LangKen &a = m_LangKen, &r = m_LangKen_JingZhi;
  m_nTYL = std::clamp(a.m_nKeyNum, 0, kMaxTYL);
  // The diagrams are averaged index by index on the active engine's points, with a missing at-rest
  // point counted as zero. The engines store depths, so the sign is turned to get y negative below
  // the top.
  for (int i = 0; i < m_nTYL; ++i) {
    m_fTYL_Y[i] = -a.m_fKeyY[i];
    const bool both = i < r.m_nKeyNum;
    m_fTYL_Shang[i] = (k * a.m_fP_Shang[i] + (both ? r.m_fP_Shang[i] : 0)) / 2;
    m_fTYL_Xia[i] = (k * a.m_fP_Xia[i] + (both ? r.m_fP_Xia[i] : 0)) / 2;
  }
  Out("\t按假想墙背计算修正后朗肯土压力：\n");
  RtfEa(m_fEa, m_fEx, m_fEy, m_fZy);
  Out("\n");
  return 1;
}

// The two records act on different planes, so the weight of the soil in between is added to each
// vertical part before averaging. The merged force is then spread as a triangle over H.
int CJPDTQ_JiSuan_Base::Merge_TuYaLi_KuLunJingZhi(int, float h, CJPDTQ_Base* m) {
  float H, B, eps, eps2, delta, xh, yh, xb, yb;
  Pre_Cal_TuYaLi(m, h, H, B, eps, eps2, delta, xh, yh, xb, yb);
  if (m->m_nPoXianNum > 1) m->m_nPoXianNum = 1;
  const bool slab = m->m_nType == 5 || m->m_nType == 6;
  const float g = m->m_fTianTu_Gama, gw = m->m_fTianTu_GamaF;
  // Weight of the soil between the back and a line at the given angle, with the part Aw taken at
  // its own unit weight. Areas A = 6 and Aw = 2 with weights 18 and 20 give 4·18 + 2·20 = 112.
  auto weight = [&](float angle) {
    float A, Aw, xc, yc, xw, yw;
    Get_AreaCenter_2LineSection_And_PoMianXian(m, H, xh - xb, yh, -eps, angle, A, Aw, xc, yc, xw, yw);
    return (A - Aw) * g + Aw * gw;
  };
  bool noted = false;
  // Beyond a lean of 1° the at-rest force, found on the vertical imaginary back, takes the soil
  // between that plane and the wall as extra vertical force; Ea must then be formed again from its
  // components.
  if (eps > 0.017453292f) {
    const float W0 = weight(0);
    m_fEy_JZ += W0, m_fEa_JZ = std::sqrt(m_fEx_JZ * m_fEx_JZ + m_fEy_JZ * m_fEy_JZ);
    Out(slab ? "\t假想斜墙背和静止假想墙背之间的土重为%.3f(kN)。\n" : "\t墙背和静止假想墙背之间的土重为%.3f(kN)。\n", W0);
    noted = true;
  }
  if (m_bDiErPoLieMian) {
    const float W2 = weight(-m_fAlfa2_PoLie);
    m_fEy_ZD += W2, m_fEa_ZD = std::sqrt(m_fEx_ZD * m_fEx_ZD + m_fEy_ZD * m_fEy_ZD);
    Out(slab ? "\t假想斜墙背和库仑第二破裂面之间的土重为%.3f(kN)。\n" : "\t墙背和库仑第二破裂面之间的土重为%.3f(kN)。\n", W2);
    noted = true;
  }
  if (noted) {
    if (slab) Out("\t注：假想斜墙背为墙背顶点与墙踵点的连线。\n");
    Out("\n");
  }
  // The components are averaged and Ea follows from them, unlike the Rankine merge: Ex of 60 and
  // 100 with Ey of 20 and 100 give 80 and 60, so Ea is 100.
  m_fEx = (m_fEx_ZD + m_fEx_JZ) / 2, m_fEy = (m_fEy_ZD + m_fEy_JZ) / 2;
  m_fEa = std::sqrt(m_fEx * m_fEx + m_fEy * m_fEy);
  const float k = m->m_fZengDaXiShu;
  if (m->m_nGuiFanBan == 1 && Anchored(m) && k * m_fEa_ZD - m_fEa > 0.001f)
    m_fEa = k * m_fEa_ZD, m_fEx = k * m_fEx_ZD, m_fEy = k * m_fEy_ZD;
  // Triangle of the merged resultant, with points at the water levels of a submerged site.
  const float Hs = std::max(H, kTol), top = 2 * m_fEa / Hs;
  m_nTYL = 0;
  auto add = [&](float y, float a, float b) {
    m_fTYL_Y[m_nTYL] = y, m_fTYL_Shang[m_nTYL] = a, m_fTYL_Xia[m_nTYL] = b;
    ++m_nTYL;
  };
  // The triangle's area equals the resultant: Ea = 100 over H = 5 gives 40 at the base. Points
  // must run from the top down, so the higher water level is added before the lower; a level 2 m
  // down gets 16.
  add(0, 0, 0);
  const CJPDTQ_Base* owner = m_pJPDTQ ? m_pJPDTQ : m;
  if (owner->IsJinShui()) {
    const float w1 = WaterRel(owner, owner->m_fShuiWei_Nei), w2 = WaterRel(owner, owner->m_fShuiWei_Wai);
    for (float w : {std::max(w1, w2), std::min(w1, w2)})
      if (w < 0 && w > -H + kTol) add(w, top * -w / Hs, top * -w / Hs);
  }
  add(-H, top, 0);
  m_fZy = H / 3, m_fZx = xh - std::tan(eps) * m_fZy;
  Out("\t修正后库仑土压力：\n");
  RtfEa(m_fEa, m_fEx, m_fEy, m_fZy);
  Out("\t\n");
  return 1;
}

// ---------------------------------------------------------------- final resultant and distribution

int CJPDTQ_JiSuan_Base::Get_Real_TYL(CJPDTQ_Base* m) {
  // Methods 3 and 4 are absent here because their merge has already written the final set.
  switch (m_nTuYaLiFangFa) {
    case 0: case 1: case 5:
      m_fEa = m_fEa_ZD, m_fEx = m_fEx_ZD, m_fEy = m_fEy_ZD, m_fZy = m_fZy_ZD, m_fZx = m_fXa_ZD;
      break;
    case 2:
      m_fEa = m_fEa_JZ, m_fEx = m_fEx_JZ, m_fEy = m_fEy_JZ, m_fZy = m_fZy_JZ, m_fZx = m_fXa_JZ;
      break;
    default: break;
  }
  // The adjustment factor goes on the forces here and on the diagram in Get_Real_TYL_FenBu; both
  // must use the same one to stay in step.
  const float t = m->m_fTiaoZhengXiShu;
  m_fEa *= t, m_fEx *= t, m_fEy *= t;
  if (std::fabs(t - 1) > kTol) {
    Out("\t\n");
    Out("\t侧向岩土压力调整系数为%.3f，调整后的结果：\n", t);
    RtfEa(m_fEa, m_fEx, m_fEy, m_fZy);
    Out("\t\n");
  }
  // The components of the diagram are split by the share Ex/Ea of the final record (a merged
  // record's Ea is not the length of its merged components); a cohesive fill without pressure has
  // no direction.
  m_fSita_HeLi = m_fEa > kTol ? std::acos(std::clamp(std::fabs(m_fEx) / m_fEa, 0.0f, 1.0f)) : 0.0f;
  // A combination without earth pressure loses its forces, but the diagram is still filled
  // afterwards, so its readers have to test m_bZH_TuYaLi themselves.
  if (!m_bZH_TuYaLi) m_fEa = m_fEx = m_fEy = 0;
  return 1;
}

// Copies an engine's diagram, cut to kMaxTYL points and scaled by k. With isY the positions are
// already negative below the top; otherwise they are depths and change sign, 2 becoming −2.
void CJPDTQ_JiSuan_Base::TakeDistribution(int n, const float* z, const float* pa, const float* pb, bool isY,
                                          float k) {
  m_nTYL = std::clamp(n, 0, kMaxTYL);
  for (int i = 0; i < m_nTYL; ++i)
    m_fTYL_Y[i] = isY ? z[i] : -z[i], m_fTYL_Shang[i] = pa[i] * k, m_fTYL_Xia[i] = pb[i] * k;
}

// Fills the pressure diagram for the method in use. The merged methods 3 and 4 keep the diagram
// their merge made. For distribution kinds 1 and 4 the result is then replaced by a triangle over
// a rectangle with the same resultant.
int CJPDTQ_JiSuan_Base::Get_Real_TYL_FenBu(CJPDTQ_Base* m) {
  const float k = m->m_fZengDaXiShu;
  const bool rock = (m_pJPDTQ ? m_pJPDTQ : m)->m_nBianPoType == JP_YANZHI;
  const CJPDTQ_TuYaLi_LangKen& r = m_LangKen;
  switch (m_nTuYaLiFangFa) {
    case 0: Get_TYL_FenBu_KuLun(m); break;
    case 1: TakeDistribution(r.m_nKeyNum, r.m_fKeyY, r.m_fP_Shang, r.m_fP_Xia, false, k); break;
    case 2: Get_TYL_FenBu_JingZhi(); break;
    case 5:
      if (rock) {
        const JPDTQ_TYL_Set s = m_YanShiYaLi.ResultSet(1);
        TakeDistribution(s.m_nNum, s.m_fY, s.m_fP_Shang, s.m_fP_Xia, true, k);
      } else {
        TakeDistribution(r.m_nKeyNum, r.m_fKeyY, r.m_fP_Shang, r.m_fP_Xia, false, k);
      }
      break;
    default: break;
  }
  const float t = m->m_fTiaoZhengXiShu;
  for (int i = 0; i < m_nTYL; ++i) m_fTYL_Shang[i] *= t, m_fTYL_Xia[i] *= t;
  if ((m->m_nYaLiFenBu == 1 || m->m_nYaLiFenBu == 4) && !m->IsSelErJieZhiPo() && m_nTYL > 1) {
    const float Hd = std::fabs(m_fTYL_Y[0] - m_fTYL_Y[m_nTYL - 1]);
    // A governing wedge on the structural plane pushes only above the plane's start: the shape
    // spans that depth and the wall below it stays free.
    const bool wedge = rock && m_nTuYaLiFangFa == 0 && m->m_bQiangBeiJGM && m->m_bZengDaKongZhi &&
                       m->m_QiangBeiJGM.m_fQiDian > kTol && m->m_QiangBeiJGM.m_fQiDian < Hd - kTol;
    const float H = wedge ? m->m_QiangBeiJGM.m_fQiDian : Hd;
    // The model keeps no share of its own: the upper triangle takes a quarter of the height on a
    // soil slope and a fifth on a rock slope, the shapes the fixed points of action belong to.
    const float a = rock ? 0.2f : 0.25f;
    // The ordinate e makes the shape's area equal Ea. For a = 0.25, H = 8 and Ea = 140, e is 140 /
    // (8·0.875) = 20 and the triangle ends at y = −2: 20 + 120 = 140. The height factors used for
    // m_fZy are this shape's centroid, (0.75·0.375 + 0.125·0.8333) / 0.875 = 0.4405 here, so
    // changing a means changing them too.
    const float Ea = m_fEa, e = Ea / std::max(H * (1 - a / 2), kTol), ya = -a * H;
    // The old points are dropped. The new ones follow from the final m_fEa, which already carries
    // the adjustment factor, so it must not be applied to them again.
    m_nTYL = 0;
    auto add = [&](float y, float pa, float pb) {
      if (m_nTYL < kMaxTYL) m_fTYL_Y[m_nTYL] = y, m_fTYL_Shang[m_nTYL] = pa, m_fTYL_Xia[m_nTYL] = pb, ++m_nTYL;
    };
    const bool wet = m->IsJinShui();
    float w[2] = {0, 0};
    // Water levels are sorted from high to low and added in the part of the shape they fall in,
    // which keeps the points in order from the top down.
    if (wet) {
      const float w1 = WaterRel(m, m->m_fShuiWei_Nei), w2 = WaterRel(m, m->m_fShuiWei_Wai);
      w[0] = std::max(w1, w2), w[1] = std::min(w1, w2);
    }
    add(0, 0, 0);
    if (wet && std::fabs(ya) > kTol)
      for (float v : w)
        if (v < 0 && v > ya + kTol) add(v, e * v / ya, e * v / ya);
    add(ya, e, e);
    if (wet)
      for (float v : w)
        if (v < ya - kTol && v > -H + kTol) add(v, e, e);
    add(-H, e, 0);
    // The closing point at the full depth carries zero, so the diagram still spans the whole wall.
    if (wedge) add(-Hd, 0, 0);
    // Above the heel: a governing wedge's shape ends at the plane's start, Hd − H above it.
    m_fZy = Hd - H + (rock ? 0.45185184f : 0.44047618f) * H;
    Out("\t由于采用上三角形下矩形分布形式，作用点高度变为 Zy=%.3f(m)。\n\n", m_fZy);
  }
  if (!m_bZH_TuYaLi) m_fEa = m_fEx = m_fEy = 0;
  return 1;
}

// Takes the diagram of the plane that governed, from the trial-wedge or the formula engine, and
// gives it the increase factors. On a rock slope it returns with the diagram untouched.
int CJPDTQ_JiSuan_Base::Get_TYL_FenBu_KuLun(CJPDTQ_Base* m) {
  if ((m_pJPDTQ ? m_pJPDTQ : m)->m_nBianPoType == JP_YANZHI) return 1;
  if (m->m_bKuLunSouSuo) {
    const TYL_FENBU& f = m_bDiErPoLieMian ? m_TuYaLi2.m_TYL_FenBu : m_TuYaLi.m_TYL_FenBu;
    TakeDistribution(f.m_nNum, f.m_fZ, f.m_fP_Shang, f.m_fP_Xia, false, 1);
  } else {
    const JPDTQ_TYL_Set s = m_GongShiFa.ResultSet(m_bDiErPoLieMian ? 2 : 1);
    TakeDistribution(s.m_nNum, s.m_fY, s.m_fP_Shang, s.m_fP_Xia, true, 1);
  }
  // Matches the factors on the resultant. With k = 1.1 and F = 1.2, governing limited fill gives
  // 1.32, but 1.2 for an anchored wall, whose limited-fill force was taken without k.
  float k = m->m_fZengDaXiShu;
  if (m->m_bZengDaKongZhi) {
    k *= m->m_fZengDaXiShu2;
    if (Anchored(m) && m->m_fZengDaXiShu > kTol) k /= m->m_fZengDaXiShu;
  }
  for (int i = 0; i < m_nTYL; ++i) m_fTYL_Shang[i] *= k, m_fTYL_Xia[i] *= k;
  return 1;
}

// A rock slope reads the at-rest engine of its own. The factor is 1 because the at-rest resultant
// carries none either.
int CJPDTQ_JiSuan_Base::Get_TYL_FenBu_JingZhi() {
  const bool rock = m_pJPDTQ && m_pJPDTQ->m_nBianPoType == JP_YANZHI;
  const CJPDTQ_TuYaLi_LangKen& e = rock ? m_LangKen_YanJingZhi : m_LangKen_JingZhi;
  TakeDistribution(e.m_nKeyNum, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, false, 1);
  return 1;
}

// ---------------------------------------------------------------- passive pressure in front

int CJPDTQ_JiSuan_Base::FormJSModal_BeiDong(CJPDTQ_Base* c, float depth) {
  return FormPassiveModel(c, depth, m_pJPDTQ ? m_pJPDTQ : c);
}

// Turns c into the model of the soil in front of the wall: Rankine method, a level surface at the
// given depth, and the face-side water on both sides. It overwrites c in place, so the caller must
// pass a copy.
int CJPDTQ_JiSuan_Base::FormPassiveModel(CJPDTQ_Base* c, float depth, const CJPDTQ_Base* owner) {
  if (!owner) owner = c;
  c->m_nTuYaLiMethod = JP_LANGKEN;
  c->m_nTuYaLiFangFa = 1;
  c->m_bKuLunSouSuo = 0;
  c->m_fShuiWei_Nei = c->m_fShuiWei_Wai;
  c->m_bPoQiQiangBei = 1, c->m_fPoQiShenDu = depth, c->m_fPoQiShiJuLi = 0;
  c->m_nPoXianNum = 1;
  c->m_PoXian[0] = CPoMianXianDuan();
  c->m_PoXian[0].m_fDx = 100, c->m_PoXian[0].m_fDy = 0, c->m_PoXian[0].m_nTuZhuNum = 0;
  if (c->IsJinShui() && c->m_nShuiMethod == 0 && Anchored(c)) {
    // Water standing above the front ground is laid on it as a uniform load. With the ground at
    // depth 6 and the water at −4, b is 2 and the load 20; a soil weight of 20 makes that an
    // equivalent height of 1.
    const float b = depth + WaterRel(owner, owner->m_fShuiWei_Wai);
    if (b > kTol) {
      CHuanSuanTuZhu& t = c->m_PoXian[0].m_TuZhu[0];
      c->m_PoXian[0].m_nTuZhuNum = 1;
      t.m_nLeiXing = 2, t.m_fQ = 10 * b, t.m_fH0 = 10 * b / std::max(c->m_TuCeng[0].m_fGama, kTol);
    }
  }
  return 1;
}

int CJPDTQ_JiSuan_Base::Cal_TuYaLi_BeiDong(int, float depth, float height, CJPDTQ_Base* m) {
  CJPDTQ_Base* c = dynamic_cast<CJPDTQ_Base*>(m);
  if (!c) return 0;
  // The passive model is a copy of the same type, changed and dropped here.
  std::unique_ptr<CDTQ_Base> hold;
  {
    CJPDTQ_Base* copy = nullptr;
    // The copy has to be of the wall's own type, so each is tried in turn; a type with no match
    // ends the calculation with 0. From here hold owns the copy and frees it on return.
    if (auto* z = dynamic_cast<CJPDTQ_ZhongLi*>(m)) copy = new CJPDTQ_ZhongLi(*z);
    else if (auto* h = dynamic_cast<CJPDTQ_HengZhong*>(m)) copy = new CJPDTQ_HengZhong(*h);
    else if (auto* x = dynamic_cast<CJPDTQ_XuanBi*>(m)) copy = new CJPDTQ_XuanBi(*x);
    else if (auto* f = dynamic_cast<CJPDTQ_FuBi*>(m)) copy = new CJPDTQ_FuBi(*f);
    else if (m->IsMaoGanDTQ()) copy = m->NewDrawingCopy();
    if (!copy) return 0;
    hold.reset(copy);
    c = copy;
  }
  // The slope and surface must be changed before the soil data is reset, so that ResetSoilSlope
  // works on the front ground and not on the fill behind the wall.
  FormJSModal_BeiDong(c, depth);
  c->ResetSoilSlope();
  // Passive pressure has its own engine and result fields, so the active results in m_LangKen and
  // the m_fTYL arrays survive this call.
  CJPDTQ_TuYaLi_LangKen& e = m_LangKen_BeiDong;
  e.Ini_Result();
  e.m_fH = height, e.m_fJXQB_X = 0, e.m_bBeiDong = 1;
  m_fEp = e.Js_TuYaLi1(c, height, 0, m_fZy_BD);
  m_fEpx = e.m_fEx, m_fEpy = e.m_fEy, m_fXa_BD = e.m_fJXQB_X;
  m_nTYL_BD = std::clamp(e.m_nKeyNum, 0, kMaxTYL);
  for (int i = 0; i < m_nTYL_BD; ++i)
    m_fTYL_BD_Y[i] = -e.m_fKeyY[i], m_fTYL_BD_Shang[i] = e.m_fP_Shang[i], m_fTYL_BD_Xia[i] = e.m_fP_Xia[i];
  return 1;
}
