// Checks and queries of the building-slope wall model: which loads a
// combination leaves out, strengths behind the wall, water as layer unit
// weights, added forces, the two-step straight slope, the rock slope's planar
// sliding body and the input check.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "murus/jpdtq.h"
#include "murus/jpdtq_gegou.h"
#include "murus/tuyali.h"
#include "murus/wallio.h"

using murus::io::Clamp;

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kEps = 0.00001f;
constexpr float kLast = 1000.0f;  // the last layer of a list reaches this far down

// The text is passed as an argument to "%s", so a percent sign inside a message is not read as a
// format.
void Say(const char* text) { tell_error1(17, "%s", text); }
void SayErJie(const char* text) { tell_error1(1, "%s", text); }
}  // namespace

// ---------------------------------------------------------------- predicates

int CJPDTQ_Base::IsSelErJieZhiPo() const {
  // Soil and rock slopes keep their pressure method in separate fields. The slope type picks the
  // field to read, so a leftover value in the other one has no effect.
  return m_nBianPoType == JP_TUZHI ? m_nTuYaLiMethod == JP_ERJIE : m_nYanShiYaLiMethod == JP_YS_ERJIE;
}

int CJPDTQ_Base::IsKuLunSouSuo() const {
  return m_nBianPoType == JP_TUZHI && m_nTuYaLiMethod == JP_KULUN && m_bKuLunSouSuo == 1;
}

// Returns 1 when the chosen method can take just a single back slope line; CheckSteps then refuses
// a second segment. The two-step method, Rankine and the Coulomb search are the soil methods that
// accept several.
int CJPDTQ_Base::IsOnePx() const {
  if (m_nBianPoType == JP_TUZHI) {
    if (m_nTuYaLiMethod == JP_ERJIE || m_nTuYaLiMethod == JP_LANGKEN || IsKuLunSouSuo()) return 0;
    return 1;
  }
  return m_nYanShiYaLiMethod == JP_YS_ERJIE ? 0 : 1;
}

// Environment 3 is seismic for a rock slope too: the combinations keep its seismic load and the
// checks treat the site as seismic, so the force and the seismic allowables must follow.
int CJPDTQ_Base::HaveDiZhenLi() const {
  if (m_nLieDu <= 0) return 0;
  return m_nHuanJing == 2 || m_nHuanJing == 3;
}

// The result -1 stands for a type without a known back. IsErJieZhiPo accepts a back only when the
// value is zero within kEps, so such a type is refused there as not vertical.
float CJPDTQ_Base::GetQBSlope() {
  // The wall's own back as entered: a cantilever's stem back, not the line to the heel's end; the
  // lattice's face is its back.
  switch (m_nType) {
    case 1: case 2:
      if (const auto* g = dynamic_cast<const CJPDTQ_ZhongLi_Base*>(this))
        return m_nType == 1 ? g->m_fBeiN1 : g->m_fBeiN_up;
      return -1;
    case 5:
      if (const auto* c = dynamic_cast<const CJPDTQ_XuanBi_Base*>(this)) return c->m_fBeiN1;
      return -1;
    case 13:
      if (const auto* l = dynamic_cast<const CJPDTQ_GeGou*>(this)) return l->m_fPoDu;
      return -1;
    case 6: case 14: case 15: return 0;
    default: return -1;
  }
}

// The sum is signed: a falling segment lowers the height of the slope.
float CJPDTQ_Base::GetPoGao() const {
  float h = 0;
  for (int i = 0; i < Clamp(m_nPoXianNum, 0, kMaxPoXian); ++i) h += m_PoXian[i].m_fDy;
  return h;
}

// Adds up the surcharges of the first slope segment; columns on later segments do not count. The
// same total goes out through q and as the return value, and both are 0 when there are no
// segments.
float CJPDTQ_Base::GetCZ(float& q) const {
  q = 0;
  if (m_nPoXianNum < 1) return 0;
  const CPoMianXianDuan& s = m_PoXian[0];
  for (int j = 0; j < Clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) q += s.m_TuZhu[j].m_fQ;
  return q;
}

// Returns 1 when the load is left out. The environment rules come first and win over the wall type
// rules below. For example, environment 2 with an intensity above 0 drops loads 6 to 8 and leaves
// load 9 to the later tests, while with intensity 0 it drops 9 as well. A negative load is read as
// 0, which no rule leaves out.
int CJPDTQ_Base::IsHeZaiLueGuo(int load) {
  if (load < 0) load = 0;
  const int e = m_nHuanJing, i = m_nLieDu;
  auto in = [load](int a, int b) { return load >= a && load <= b; };
  if (e == 0 && in(6, 9)) return 1;
  if (e == 1 && load == 9) return 1;
  if (e == 2 && i > 0 && in(6, 8)) return 1;
  if (e == 2 && i == 0 && in(6, 9)) return 1;
  if (e == 3 && i == 0 && load == 9) return 1;
  if (IsMaoGanDTQ()) {
    // Loads 7 and 8 must return here, before the range test below, which would otherwise drop
    // them. Of the range 6 to 8 that test therefore removes just load 6.
    if (load == 7 || load == 8) return 0;
    // A lattice carries no rock weight, top loads or buoyancy on a wall body either.
    if (in(1, 3) || in(6, 8)) return 1;
    if (m_nType == 13 && load == 10) return 1;
  } else if (load == 10) {
    return 1;
  }
  if ((m_nType == 1 || m_nType == 4 || m_nType == 10) && (load == 1 || load == 2)) return 1;
  if ((m_nType == 2 || m_nType == 5 || m_nType == 6) && (load == 2 || load == 3)) return 1;
  return 0;
}

// Decides whether the pressure must be worked out for a broken slope line or local surcharges. A
// single segment without columns, or with one column of kind 2, counts only if it is inclined;
// other line data that gets past the first test returns 1.
int CJPDTQ_Base::IsDuoPoJuBuChaoZai() {
  if (m_nBiaoZhun == BZ_GONGLU || m_nTuYaLiFangFa != 1 || m_nChaoZaiFangFa != 1) return 0;
  if (m_nPoXianNum == 1) {
    const CPoMianXianDuan& s = m_PoXian[0];
    const bool bare = s.m_nTuZhuNum == 0 || (s.m_nTuZhuNum == 1 && s.m_TuZhu[0].m_nLeiXing == 2);
    if (bare) return s.IsHor() ? 0 : 1;
  }
  return 1;
}

// ---------------------------------------------------------------- strengths and layers

int GetAveParaTuCeng(float depth, int n, const CDTQ_TuCeng* layers, CDTQ_TuCeng* result) {
  float c = 0, fai = 0, gama = 0, gamaF = 0, faiE = 0, k0 = 0, top = 0;
  for (int i = 0; i < n && top < depth; ++i) {
    const CDTQ_TuCeng& l = layers[i];
    const float t = std::min(i == n - 1 ? kLast : l.m_fHou, depth - top);
    // K0 is worked out per layer before averaging, because the sine of a mean angle is not the
    // mean of the sines. Mode 0 uses 1 - sin, mode 1 uses 0.95 - sin, and other modes take the
    // entered value.
    const float layerK0 = l.m_nK0 == 0   ? 1 - std::sin(l.m_fFaiYouXiao * kPi / 180)
                          : l.m_nK0 == 1 ? 0.95f - std::sin(l.m_fFaiYouXiao * kPi / 180)
                                         : l.m_fK0;
    c += l.m_fC * t, fai += l.m_fFai * t, gama += l.m_fGama * t, gamaF += l.m_fGamaF * t;
    faiE += l.m_fFaiYouXiao * t, k0 += layerK0 * t;
    top += t;
  }
  if (std::fabs(depth) > kEps) c /= depth, fai /= depth, gama /= depth, gamaF /= depth, faiE /= depth, k0 /= depth;
  result->m_fC = c, result->m_fFai = fai, result->m_fGama = gama, result->m_fGamaF = gamaF;
  // Mode 2 marks K0 as a given value, so later users take the mean itself and do not derive it
  // again from the mean angle.
  result->m_fFaiYouXiao = faiE, result->m_fK0 = k0, result->m_nK0 = 2;
  return 1;
}

int GetAveParaTuCeng(float depth, int n, const CJP_TuCengLayer* layers, CJP_TuCengLayer* result) {
  float c = 0, fai = 0, gama = 0, gamaF = 0, frbk = 0, top = 0;
  for (int i = 0; i < n && top < depth; ++i) {
    const CJP_TuCengLayer& l = layers[i];
    const float t = std::min(i == n - 1 ? kLast : l.m_fHou, depth - top);
    c += l.m_fC * t, fai += l.m_fFai * t, gama += l.m_fGama * t, gamaF += l.m_fGamaF * t, frbk += l.m_fFrbk * t;
    top += t;
  }
  if (depth > kEps) c /= depth, fai /= depth, gama /= depth, gamaF /= depth, frbk /= depth;
  result->m_fC = c, result->m_fFai = fai, result->m_fGama = gama, result->m_fGamaF = gamaF, result->m_fFrbk = frbk;
  return 1;
}

// When the plane does not apply, the arguments stay as they were. GetZhiBiao depends on this to
// keep the fill's values it has already stored.
int CJPDTQ_Base::UsingWQJGM(float& c, float& fai, float& depth) const {
  if (m_nBianPoType != JP_YANZHI || !m_bQiangBeiJGM) return 0;
  c = m_QiangBeiJGM.m_fC, fai = m_QiangBeiJGM.m_fFai, depth = m_QiangBeiJGM.m_fQiDian;
  return 1;
}

// A nonzero reset first runs ResetSoilSlope, which rewrites the stored layers and the water level.
// Callers that only want to look, such as CheckSteps, pass 0. The height h matters only when more
// than one layer is averaged.
int CJPDTQ_Base::GetZhiBiao(float h, float& c, float& fai, float& gama, int reset) {
  if (reset) ResetSoilSlope();
  if (!m_bFenCengTianTu || m_nTuCengNum <= 1) {
    c = m_TuCeng[0].m_fC, fai = m_TuCeng[0].m_fFai, gama = m_TuCeng[0].m_fGama;
  } else {
    CDTQ_TuCeng mean;
    GetAveParaTuCeng(h, Clamp(m_nTuCengNum, 1, kMaxTuCeng), m_TuCeng, &mean);
    c = mean.m_fC, fai = mean.m_fFai, gama = mean.m_fGama;
  }
  float depth = 0;
  // The plane supplies cohesion and friction but has no weight of its own, so the unit weight
  // comes from the rock.
  if (UsingWQJGM(c, fai, depth)) gama = m_YanCeng.m_fGama;
  return 1;
}

// Works in two ways. With a result it reports the mean and leaves the model alone; with null it
// replaces the model's layers by one mean layer and clears the layered flag, so a second null call
// changes nothing.
int CJPDTQ_Base::JiaQuanTuCeng(CDTQ_TuCeng* result) {
  if (m_bFenCengTianTu) {
    CDTQ_TuCeng mean;
    const float h = IsQianGuLen() ? Get_H_Qiang_up() : Get_H_Qiang();
    GetAveParaTuCeng(h, Clamp(m_nTuCengNum, 1, kMaxTuCeng), m_TuCeng, &mean);
    // The fields are copied one by one because the averaging does not fill the layer thickness in
    // mean.
    if (result) {
      result->m_fC = mean.m_fC, result->m_fFai = mean.m_fFai, result->m_fGama = mean.m_fGama;
      result->m_fGamaF = mean.m_fGamaF, result->m_fFaiYouXiao = mean.m_fFaiYouXiao;
      result->m_nK0 = mean.m_nK0, result->m_fK0 = mean.m_fK0;
    } else {
      m_bFenCengTianTu = 0;
      m_nTuCengNum = 1;
      m_fTianTu_C = mean.m_fC, m_fTianTu_Fai = mean.m_fFai, m_fTianTu_Gama = mean.m_fGama;
      m_fTianTu_GamaF = mean.m_fGamaF;
      CDTQ_TuCeng& first = m_TuCeng[0];
      first.m_fC = mean.m_fC, first.m_fFai = mean.m_fFai, first.m_fGama = mean.m_fGama, first.m_fGamaF = mean.m_fGamaF;
      first.m_fFaiYouXiao = mean.m_fFaiYouXiao, first.m_nK0 = mean.m_nK0, first.m_fK0 = mean.m_fK0;
    }
  } else if (result) {
    *result = m_TuCeng[0];
  }
  return 1;
}

// Puts the water behind the wall into the unit weights. Below the water a layer's weight becomes
// m_fGamaF + w, where w is 10 if separate is set and 0 otherwise: an m_fGamaF of 9 gives 19 or 9.
// d is the depth of the water under the wall top.
int CJPDTQ_Base::ResetTuCeng(int separate) {
  const float w = separate ? 10.0f : 0.0f;
  const float d = m_fQiangDingBiaoGao - m_fShuiWei_Nei;
  if (m_bFenCengTianTu) {
    const int n = Clamp(m_nTuCengNum, 1, kMaxTuCeng);
    if (d <= kEps) {
      // Water at or above the wall top: everything is under water, a dry layer of no thickness on top.
      if (n < kMaxTuCeng) {
        // The copy runs from the end backwards so that no layer is overwritten before it has been
        // moved. The old first layer stays in slot 0 with its dry weight, and with zero thickness
        // it adds nothing to a mean.
        for (int i = n; i > 0; --i) m_TuCeng[i] = m_TuCeng[i - 1];
        m_TuCeng[0].m_fHou = 0;
        ++m_nTuCengNum;
        for (int i = 1; i <= n; ++i) m_TuCeng[i].m_fGama = m_TuCeng[i].m_fGamaF + w;
      } else {
        for (int i = 0; i < n; ++i) m_TuCeng[i].m_fGama = m_TuCeng[i].m_fGamaF + w;
      }
    } else {
      float top = 0;
      for (int k = 0; k < n; ++k) {
        const float t = k == n - 1 ? kLast : m_TuCeng[k].m_fHou;
        // Water exactly on a layer boundary needs no split, which would create a layer of almost
        // no thickness. With a first layer of 2 m and d = 2, the loop passes layer 0 and matches
        // here at layer 1.
        if (std::fabs(d - top) < kEps) {
          for (int i = k; i < n; ++i) m_TuCeng[i].m_fGama = m_TuCeng[i].m_fGamaF + w;
          if (k == 0) m_fTianTu_Gama = m_TuCeng[0].m_fGamaF + w, m_fTianTu_GamaF = m_TuCeng[0].m_fGamaF;
          break;
        }
        if (d > top && d < top + t) {
          // Split layer k at the water; a full table keeps its layers and wets the one the water crosses.
          if (n < kMaxTuCeng) {
            // Slots from k + 2 on are filled first, then layer k is doubled. A 4 m layer with
            // water at d = 1.5 becomes 1.5 m dry over 2.5 m wet, and the layer count grows by one.
            for (int i = n; i > k + 1; --i) m_TuCeng[i] = m_TuCeng[i - 1];
            m_TuCeng[k + 1] = m_TuCeng[k];
            m_TuCeng[k + 1].m_fHou = t - (d - top);
            m_TuCeng[k].m_fHou = d - top;
            ++m_nTuCengNum;
            for (int i = k + 1; i <= n; ++i) m_TuCeng[i].m_fGama = m_TuCeng[i].m_fGamaF + w;
          } else {
            for (int i = k + 1; i < n; ++i) m_TuCeng[i].m_fGama = m_TuCeng[i].m_fGamaF + w;
          }
          break;
        }
        top += t;
      }
    }
  } else if (std::fabs(d) >= kEps && d > 0) {
    SetFirstTuCeng();
    m_bFenCengTianTu = 1;
    m_nTuCengNum = 2;
    m_TuCeng[0].m_fHou = d;
    m_TuCeng[1] = m_TuCeng[0];
    m_TuCeng[1].m_fHou = kLast;
    m_TuCeng[1].m_fGama = m_fTianTu_GamaF + w;
  } else {
    m_fTianTu_Gama = m_fTianTu_GamaF + w;
    SetFirstTuCeng();
  }
  // The water is now carried by the weights, so the level is dropped far down: with a wall top at
  // 0, d would now be 50.
  m_fShuiWei_Nei = -50.0f;
  return 1;
}

// The water has to enter the weights before the averaging, since the mean must include the wetted
// layers. With a height of 5, water 2 down, 18 dry and 19 wet, the mean is (18*2 + 19*3)/5 = 18.6.
// Methods not named here keep their separate layers.
int CJPDTQ_Base::ResetSoilSlope() {
  const int m = m_nTuYaLiMethod;
  if (IsJinShui()) {
    if (m_nShuiMethod == 0) ResetTuCeng(1);
    if (m == JP_JINGZHI || m == JP_XZ_KULUN || m == JP_ERJIE || (m == JP_KULUN && !m_bKuLunSouSuo))
      JiaQuanTuCeng(nullptr);
  } else if (m == JP_XZ_KULUN || m == JP_ERJIE) {
    JiaQuanTuCeng(nullptr);
  }
  return 1;
}

// Differs from ResetSoilSlope in that the averaging methods take in the water for either water
// method, with the extra 10 added only for method 0, and the two-step method is not averaged here.
int CJPDTQ_Base::ResetSoilSlope_old() {
  const int m = m_nTuYaLiMethod;
  if (!IsJinShui()) {
    if (m == JP_XZ_KULUN) JiaQuanTuCeng(nullptr);
  } else if (m == JP_XZ_KULUN || (m == JP_KULUN && !m_bKuLunSouSuo)) {
    ResetTuCeng(m_nShuiMethod == 0);
    // The test below compares method constants by size, so it depends on their numeric order.
    JiaQuanTuCeng(nullptr);
  } else if (m <= JP_XZ_LANGKEN && m_nShuiMethod == 0) {
    ResetTuCeng(1);
  }
  return 1;
}

int CJPDTQ_Base::ResetCragwedge() {
  m_bFenCengTianTu = 0;
  // Both unit weights get the rock's value, so a layer reads the same weight whether taken as dry
  // or wet.
  m_fTianTu_Gama = m_fTianTu_GamaF = m_YanCeng.m_fGama;
  m_fTianTu_C = m_YanCeng.m_fC;
  m_fTianTu_Fai = m_YanCeng.m_fFai;
  m_nTuCengNum = 1;
  SetFirstTuCeng();
  // K0 is written after SetFirstTuCeng so that the rock's own value stands, whatever that call
  // puts into the first layer.
  m_TuCeng[0].m_nK0 = 2;
  m_TuCeng[0].m_fK0 = m_YanCeng.m_fK0;
  m_fShuiWei_Nei = -50.0f;
  return 1;
}

// Turns surcharges into soil columns of equal weight, with height = load / unit weight: 10 over a
// weight of 20 gives 0.5. A unit weight near zero is replaced by 1 to avoid dividing by zero.
int CJPDTQ_Base::ChaoZai_to_TuZhu() {
  const float g = m_fTianTu_Gama > kEps ? m_fTianTu_Gama : 1.0f;
  for (int i = 0; i < Clamp(m_nPoXianNum, 0, kMaxPoXian); ++i)
    for (int j = 0; j < Clamp(m_PoXian[i].m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
      CHuanSuanTuZhu& t = m_PoXian[i].m_TuZhu[j];
      if (t.m_nLeiXing == 1) {
        // A line load has no width, so it is spread over 0.001. P = 20 with unit weight 20 gives a
        // height of 1000, and 1000 * 0.001 * 20 returns the 20.
        t.m_fB0 = 0.001f;
        t.m_fH0 = t.m_fP / 0.001f / g;
      } else {
        t.m_fH0 = t.m_fQ / g;
      }
    }
  return 1;
}

// ---------------------------------------------------------------- added forces and geometry

namespace {
float ForceFactor(const CDTQ_WaiLi& f, int zuhe, int design, int unitFactor) {
  const int k = f.m_nZuHeZhi[zuhe];
  if (design) {
    float v = unitFactor ? 1.0f : f.m_fFenXiang[zuhe];
    if (k == 1 || k == 2) v *= f.m_fXiShuB[zuhe];
    return v;
  }
  if (k == 1) return f.m_fXiShuB[zuhe];
  if (k == 2) return 0;
  return 1.0f;
}
}  // namespace

// Sums the added forces that act at or above yMin and take part in the combination. The signs are
// reversed: 10 at 30 degrees adds -8.66 to sumX and -5 to sumY. The combination is clamped first
// because it indexes the arrays inside each force.
int CJPDTQ_Base::GetFuJiaLi_HuaYi(int zuhe, float& sumX, float& sumY, float yMin, int design, int unitFactor) {
  sumX = sumY = 0;
  zuhe = Clamp(zuhe, 0, CDTQ_WaiLi::kZuHe - 1);
  for (int i = 0; i < Clamp(m_nWaiLiNum, 0, kMaxWaiLi); ++i) {
    const CDTQ_WaiLi& f = m_WaiLi[i];
    if (f.m_fY < yMin || !f.m_bCanYu[zuhe]) continue;
    const float F = ForceFactor(f, zuhe, design, unitFactor) * f.m_fP, a = f.m_fJiao * kPi / 180;
    sumX -= F * std::cos(a);
    sumY -= F * std::sin(a);
  }
  return 1;
}

int CJPDTQ_Base::GetFuJiaLi_QingFu(int zuhe, float x0, float y0, float& mResist, float& mOverturn, float yMin,
                                   int design, int unitFactor) {
  mResist = mOverturn = 0;
  zuhe = Clamp(zuhe, 0, CDTQ_WaiLi::kZuHe - 1);
  for (int i = 0; i < Clamp(m_nWaiLiNum, 0, kMaxWaiLi); ++i) {
    const CDTQ_WaiLi& f = m_WaiLi[i];
    if (f.m_fY < yMin || !f.m_bCanYu[zuhe]) continue;
    const float F = ForceFactor(f, zuhe, design, unitFactor) * f.m_fP, a = f.m_fJiao * kPi / 180;
    // The two components are sorted separately, so one force can feed both totals. 10 at 30
    // degrees, acting 3 above and 2 behind the reference point, gives 3 * 8.66 = 25.98 resisting
    // and 2 * 5 = 10 overturning.
    const float m1 = (f.m_fY - y0) * F * std::cos(a), m2 = (f.m_fX - x0) * F * std::sin(a);
    // The callers add the sliding sums above to the face-ward thrust and the downward load, so an
    // angle-0 force pushes into the fill: above the toe it holds the wall back, and a force lifting
    // behind the toe turns it over. The moments must read the force the same way.
    (m1 > 0 ? mResist : mOverturn) += std::fabs(m1);
    (m2 > 0 ? mOverturn : mResist) += std::fabs(m2);
  }
  return 1;
}

int CJPDTQ_Base::GetQiangJiHeCanShu(float& area, float& xc, float& yc) {
  float x[40], y[40];
  const int n = GetQiangJiaoDian(x, y);
  // The minus sign makes the area positive for the order in which the outline runs; the gravity
  // wall's CheckData refuses a result that is not above zero.
  area = -area_poli(n, x, y);
  centroid_poli(n, x, y, xc, yc);
  if (m_bTuSun) {
    const float a = m_fTuSun_BT * m_fTuSun_HT;
    const float kx = m_fZhiX + m_fTuSun_BT1 + m_fTuSun_BT / 2, ky = m_fZhiY - m_fTuSun_HT / 2;
    // The key is merged by area weighting, and the centroid must be updated before the area
    // because it needs the wall's area alone. A wall of 4 at x = 1 with a key of 1 at x = 2 gives
    // (4 + 2)/5 = 1.2.
    if (area + a > 0) xc = (area * xc + a * kx) / (area + a), yc = (area * yc + a * ky) / (area + a);
    area += a;
  }
  return 1;
}

// Finds the x of the wall's face (side 0) or back (side 1) at height y. The outline starts at the
// face top, crosses to the back top and runs down the back to the toe, then up the face, so the
// toe's index divides the edges between the sides. Below the outline it returns 0 and leaves xOut
// alone.
int CJPDTQ_Base::Get_QT_YsX(float y, int side, float& xOut) {
  float x[40], yy[40];
  const int n = GetQiangJiaoDian(x, yy);
  if (n < 2) return 0;
  if (y >= yy[0]) {
    xOut = side == 0 ? x[0] : x[1];
    return 1;
  }
  int toe = 0;
  for (int i = 0; i < n; ++i)
    if (std::fabs(x[i] - m_fZhiX) < kEps && std::fabs(yy[i] - m_fZhiY) < kEps) toe = i;
  bool found = false;
  float best = 0, lowest = 1e30f;
  const int from = side == 1 ? 0 : toe, to = side == 1 ? toe : n;
  for (int i = from; i < to; ++i) {
    const int j = (i + 1) % n;
    lowest = std::min({lowest, yy[i], yy[j]});
    const float lo = std::min(yy[i], yy[j]), hi = std::max(yy[i], yy[j]);
    // Level edges are skipped: they have no single x at a height, and the interpolation below
    // would divide by zero.
    if (hi - lo < kEps || y < lo - kEps || y > hi + kEps) continue;
    const float t = (y - yy[i]) / (yy[j] - yy[i]);
    const float xc = x[i] + t * (x[j] - x[i]);
    // If a side crosses the height more than once, the innermost crossing is kept, the smallest x
    // at the back and the largest at the face. This gives the narrowest section.
    if (!found || (side == 1 ? xc < best : xc > best)) best = xc;
    found = true;
  }
  if (!found || y < lowest - kEps) return 0;
  xOut = best;
  return 1;
}

// Raises the ground in front of the wall to the embedment level. Height 6 with embedment 1 puts it
// at y = -5; all points before the first upward crossing are replaced by a level line there. The
// arrays need room for 200 points, and without embedment the line comes back unchanged.
int CJPDTQ_Base::Get_PoXian_ZTWD(float* x, float* y) {
  int n = Get_PoXian_ZTWD_New(x, y);
  const float H = IsMaoGanDTQ() ? Get_H_Qiang_up() : Get_H_Qiang();
  if (!m_bMaiShen || m_fMaiShen <= kEps || n < 2) return n;
  const float yE = -(H - m_fMaiShen);
  for (int i = 0; i + 1 < n; ++i) {
    if (y[i] < yE - kEps && y[i + 1] >= yE - kEps) {
      const float xc = std::fabs(y[i + 1] - yE) < kEps ? x[i + 1]
                                                        : x[i] + (yE - y[i]) * (x[i + 1] - x[i]) / (y[i + 1] - y[i]);
      float nx[200], ny[200];
      int k = 0;
      nx[k] = -1000, ny[k++] = yE;
      nx[k] = xc, ny[k++] = yE;
      for (int j = i + 1; j < n && k < 200; ++j)
        if (!(std::fabs(x[j] - xc) < kEps && std::fabs(y[j] - yE) < kEps)) nx[k] = x[j], ny[k++] = y[j];
      std::copy(nx, nx + k, x);
      std::copy(ny, ny + k, y);
      return k;
    }
  }
  return n;
}

// ---------------------------------------------------------------- two-step straight slope

int CJPDTQ_Base::GetErJieZhiPo_Len(float& sum, int horizontal, int start) const {
  sum = 0;
  const int n = Clamp(m_nPoXianNum, 0, kMaxPoXian);
  for (int i = start; i < n; ++i) {
    const float dx = std::fabs(m_PoXian[i].m_fDx), dy = std::fabs(m_PoXian[i].m_fDy);
    const float along = horizontal ? dx : dy, across = horizontal ? dy : dx;
    if (along < kEps) return i;
    if (across > kEps) return -1;
    sum += along;
  }
  return -1;
}

// Reads the bench width a, then the upper step's height h2, and requires the rest of the line to
// be level. The second run starts at the index returned by the first, so the order is fixed.
int CJPDTQ_Base::GetErJieZhiPo_Len2(float& a, float& h2, int report) const {
  const int k = GetErJieZhiPo_Len(a, 1, 0);
  const int j = k < 0 ? -1 : GetErJieZhiPo_Len(h2, 0, k);
  if (k < 0 || j < 0) {
    if (report) SayErJie("二阶直坡的坡线只能是正交坡线，不支持斜线坡线！");
    return 0;
  }
  for (int i = j; i < Clamp(m_nPoXianNum, 0, kMaxPoXian); ++i)
    if (std::fabs(m_PoXian[i].m_fDy) > kEps) {
      if (report) SayErJie("二阶直坡后段不能出现斜线坡线！");
      return 0;
    }
  return 1;
}

// Rupture angle in closed form. It reads m_GongShiFaPara, m_fErJie_H1 and m_fErJie_H2, which must
// be set beforehand. Without a bench B is 1 and the angle becomes 45 degrees plus half the
// friction angle: for 30 degrees, atan(0.866/0.5) = 60.
int CJPDTQ_Base::GetErJieZhiPo_PLJ(float& angle) {
  const CJPDTQ_TuYaLi_GongShiFa_Para& p = m_GongShiFaPara;
  // The message appears only if m_bErJieZhiPoOK is already set. IsErJieZhiPo clears that flag at
  // its start, so a failure inside its own check returns 0 without this text.
  auto fail = [&](const char* text) {
    if (m_bErJieZhiPoOK) SayErJie(text);
    return 0;
  };
  if (std::fabs(p.m_fGama) < kEps || std::fabs(p.m_fH) < kEps) return fail("计算出错，请检查岩土重度或墙高是否为零！");
  const float h = GetPoGao() + p.m_fH, phi = p.m_fFai * kPi / 180;
  const float eta = 2 * p.m_fC / (h * p.m_fGama);
  m_fErJie_B = eta;
  const float B = 2 * m_fErJie_H1 * m_fErJie_H2 / (h * std::tan(phi) + h * eta) + 1;
  if (std::fabs(B - std::sin(phi)) < kEps) return fail("计算出错，请检查岩土体或外倾结构面的内摩擦角是否太大！");
  float theta = std::atan(std::cos(phi) / (std::sqrt(B) - std::sin(phi)));
  float c = 0, f = 0, d = 0;
  // An outward-dipping plane fixes the rupture angle itself. c, f and d are there just to make the
  // call.
  if (UsingWQJGM(c, f, d)) theta = m_QiangBeiJGM.m_fJiaoDu * kPi / 180;
  angle = theta;
  m_fErJie_PLJ = theta * 57.29578f;
  return 1;
}

int CJPDTQ_Base::IsErJieZhiPo() {
  m_bErJieZhiPoOK = 0;
  if (!IsSelErJieZhiPo()) return 0;
  // The later tests measure the bench and the rupture line from the same x, which holds only if
  // the heel lies straight below the wall top.
  if (std::fabs(GetQBSlope()) > kEps) return SayErJie("计算出错，墙背应为竖直！"), 0;
  if (m_nPoXianNum < 3) return SayErJie("构成二阶直坡的坡线不能少于三根！"), 0;
  // An upright first segment above the wall top is removed from the stored line, so this check can
  // change the input. At least four segments are needed so that three remain.
  if (m_nPoXianNum >= 4 && m_PoXian[0].m_fDy > kEps && std::fabs(m_PoXian[0].m_fDx) < kEps) {
    for (int i = 0; i + 1 < m_nPoXianNum; ++i) m_PoXian[i] = m_PoXian[i + 1];
    --m_nPoXianNum;
    SayErJie("墙后坡线超出墙顶，自动调整为满足二阶直坡的坡线数据！");
  }
  for (int i = 0; i < m_nPoXianNum; ++i)
    if (m_PoXian[i].m_nTuZhuNum > 0) return SayErJie("二阶直坡不支持换算土柱！"), 0;
  float a = 0, h2 = 0;
  if (!GetErJieZhiPo_Len2(a, h2, 1)) return 0;
  const float H = m_GongShiFaPara.m_fH;
  // Both values must be stored before the angle is computed. m_fErJie_H2 is a ratio, not a height:
  // h2 = 4 over H = 6 gives 0.4.
  m_fErJie_H1 = a;
  m_fErJie_H2 = std::fabs(H + h2) < kEps ? 0 : h2 / (H + h2);
  float theta = 0;
  if (!GetErJieZhiPo_PLJ(theta)) return 0;
  // The rupture line from the heel must pass the bench beyond its end.
  const float top = H + h2;
  if (std::fabs(std::tan(theta)) < kEps) return 0;
  const float xTop = top / std::tan(theta), xBench = H / std::tan(theta);
  if (xTop < xBench - kEps) return 0;
  // With H = 6 and an angle of 60 degrees the line passes bench level 3.46 behind the wall, so a
  // bench 3 wide is accepted and one 4 wide is refused.
  if (xBench < a) return SayErJie("计算出错，请检查二阶直坡的破裂面位置是否已经在坡线之外！"), 0;
  m_bErJieZhiPoOK = 1;
  return 1;
}

// ---------------------------------------------------------------- checks

int CJPDTQ_Base::CheckData_WaiQing() {
  if (m_nBianPoType == JP_YANZHI && m_bQiangBeiJGM && m_nYanShiYaLiMethod != JP_YS_ZHUDONG &&
      m_nYanShiYaLiMethod != JP_YS_ERJIE) {
    Say("注意：只有主动土压力计算时，才考虑外倾结构面，请重新设置！");
    return 0;
  }
  return 1;
}

// Returns 0 if the slope suits the Rankine route, 1 if a segment is steeper than the weakest
// layer's friction angle, and 2 at once for a falling segment. With layers of 30 and 25 degrees a
// 1:2 slope (26.6) gives 1, which CheckSteps tolerates when the slope is cut back.
int CJPDTQ_Base::Check_PoJiao() {
  if (!IsDuoPoJuBuChaoZai()) return 0;
  float limit = m_fTianTu_Fai;
  if (m_bFenCengTianTu) {
    limit = m_TuCeng[0].m_fFai;
    for (int i = 1; i < Clamp(m_nTuCengNum, 1, kMaxTuCeng); ++i) limit = std::min(limit, m_TuCeng[i].m_fFai);
  }
  int result = 0;
  for (int i = 0; i < Clamp(m_nPoXianNum, 0, kMaxPoXian); ++i) {
    const float dx = m_PoXian[i].m_fDx, dy = m_PoXian[i].m_fDy, len = std::sqrt(dx * dx + dy * dy);
    if (len < kEps) continue;
    // A falling segment has a negative inclination, which the Rankine route cannot take.
    float ang = std::acos(std::clamp(dx / len, -1.0f, 1.0f)) * 180 / kPi;
    if (dy < 0) ang = -ang;
    if (ang < -kEps) return 2;
    if (ang > limit + kEps) result = 1;
  }
  return result;
}

int CJPDTQ_Base::Check_JGM_QiDian(CString& text) {
  if (m_nBianPoType != JP_YANZHI || !m_bQiangBeiJGM) return 0;
  float x[40], y[40];
  GetQiangJiaoDian(x, y);
  // The start is entered as a depth below the wall top, while the outline counts y upwards from
  // the top, hence the minus. With a heel at -5, a depth of 2 passes, 0 is too high and 6 is too
  // low.
  const float yS = -m_QiangBeiJGM.m_fQiDian, yH = m_fZhongY, y3 = y[3];
  struct Texts {
    float high, low;
    const char *tHigh, *tLow;
  } t;
  switch (m_nType) {
    case 2: t = {y3, yH, "注意：墙背侧结构面起点高于衡重台！", "注意：墙背侧结构面起点低于墙踵！"}; break;
    case 14: case 15: t = {0, y3, "注意：立柱背侧结构面起点高于立柱顶！", "注意：立柱背侧结构面起点低于立柱底！"}; break;
    case 13: t = {0, yH, "注意：格构梁背侧结构面起点高于格构梁顶！", "注意：格构梁背侧结构面起点低于格构梁底！"}; break;
    default: t = {0, yH, "注意：墙背侧结构面起点高于墙顶！", "注意：墙背侧结构面起点低于墙踵！"}; break;
  }
  if (yS >= t.high) return text = t.tHigh, 1;
  if (yS < t.low) return text = t.tLow, 2;
  return 0;
}

// m is horizontal run per unit of rise, so 1.5 means 33.7 degrees: a mean friction angle of 35
// passes and 30 fails. A zero m returns before the division. The mean goes to a local object, so
// the layers stay as entered.
int CJPDTQ_Base::CheckFangPo(float m) {
  CDTQ_TuCeng mean;
  JiaQuanTuCeng(&mean);
  if (std::fabs(m) < kEps) return 1;
  const float beta = std::atan(1 / m) * 180 / kPi;
  return mean.m_fFai - kEps > beta ? 1 : 0;
}

// Returns 1 if the sliding body can be formed, or -1 to -6 for the first condition that fails.
// CheckSteps uses the code as an index into its texts, so the two must be changed together.
int CJPDTQ_Base::Check_Cragwedge_ZTWD() {
  float ox[40], oy[40];
  const int no = GetQiangJiaoDian(ox, oy);
  float sx = 0, sy = 0;
  if (m_nType == 13) {
    // A lattice stands on its toe: the body is cut below it, as the calculation takes it.
    sx = m_fZhiX, sy = m_fZhiY;
  } else {
    const int keep = m_bMaiShen;
    // Embedment is switched on just for this call, so that the second point is where the raised
    // ground meets the wall. The user's setting is restored before the first possible return.
    m_bMaiShen = 1;
    float gx[200], gy[200];
    const int ng = Get_PoXian_ZTWD(gx, gy);
    m_bMaiShen = keep;
    if (ng < 2) return -1;
    sx = gx[1], sy = gy[1];
  }
  const float yP = sy - m_ZhengTiJGM.m_fQiDian - m_fMaiShen;
  // The plane's start on the face-side lines.
  float ax = 0, ay = 0;
  bool start = false;
  float px = sx, py = sy;
  for (int i = 0; i < Clamp(m_nMianCePoXianNum, 0, kMaxXianDuan) && !start; ++i) {
    // The face-side lines run away from the wall, so their steps are subtracted: a positive dy
    // leads downwards.
    const float qx = px - m_MianCePoXian[i].m_fDx, qy = py - m_MianCePoXian[i].m_fDy;
    if ((py - yP) * (qy - yP) <= 0 && std::fabs(qy - py) > kEps) {
      ax = px + (yP - py) * (qx - px) / (qy - py), ay = yP;
      start = true;
    }
    px = qx, py = qy;
  }
  if (!start) return -1;
  const float dip = m_ZhengTiJGM.m_fJiaoDu * kPi / 180;
  const float far = 10000;
  // The plane is drawn as a very long segment so that the segment intersection behaves like a ray.
  const float bx = ax + far * std::cos(dip), by = ay + far * std::sin(dip);
  float cx = 0, cy = 0;
  // Walks the back slope from the wall's rear top corner and reports the first segment hit.
  auto backCrossing = [&](float x1, float y1, float x2, float y2, float& x, float& y) {
    float qx = ox[1], qy = oy[1];
    for (int i = 0; i < Clamp(m_nPoXianNum, 0, kMaxPoXian); ++i) {
      const float rx = qx + m_PoXian[i].m_fDx, ry = qy + m_PoXian[i].m_fDy;
      if (JH_GetInterPoint_LineSection(x1, y1, x2, y2, qx, qy, rx, ry, x, y, kEps)) return true;
      qx = rx, qy = ry;
    }
    return false;
  };
  if (m_bLieXiMian) {
    const float xc = ox[1] + m_fLieXiDist;
    float kx = 0, ky = 0;
    if (!backCrossing(xc, -far, xc, far, kx, ky)) return -2;
    if (!JH_GetInterPoint_LineSection(ax, ay, bx, by, xc, -far, xc, far, cx, cy, kEps)) return -3;
    // If the plane meets the crack above the ground there, it has already left the slope and the
    // crack cannot bound the body.
    if (cy > ky) return -4;
  } else if (!backCrossing(ax, ay, bx, by, cx, cy)) {
    return -5;
  }
  for (int i = 0; i < no; ++i) {
    const int j = (i + 1) % no;
    float x, y;
    // The plane may start on the wall's own outline, so the start is shifted slightly and a hit
    // within 0.001 of it is ignored. Any other hit means that the plane cuts the wall.
    if (JH_GetInterPoint_LineSection(ax + kEps, ay, cx, cy, ox[i], oy[i], ox[j], oy[j], x, y, kEps) &&
        !(std::fabs(x - ax) < 0.001f && std::fabs(y - ay) < 0.001f))
      return -6;
  }
  return 1;
}

int CJPDTQ_Base::CheckData() {
  const int ok = CheckSteps();
  if (!ok) Say("数检失败：请检查输入数据！");
  return ok;
}

int CJPDTQ_ZhongLi_Base::CheckData() {
  int ok = 1;
  const bool steps = m_bQiangZhiTaiJie != 0;
  // The conditions are written as a negated comparison so that a value that is not a number fails
  // too.
  if (!(m_fH > kEps)) Say("注意：墙身高(m)应大于0！"), ok = 0;
  if (!(m_fB >= 0)) Say("注意：墙顶宽(m)不能小于0！"), ok = 0;
  if (m_nType == 2 && !(m_fH_up > kEps && m_fH_up < m_fH - kEps)) Say("注意：上墙高(m)应大于0且小于墙身高(m)！"), ok = 0;
  if (steps && (m_fB1 < 0 || m_fH1 < 0 || m_fB2 < 0 || m_fH2 < 0)) Say("注意：墙趾台阶尺寸b1、h1、b2、h2不能小于0！"), ok = 0;
  if (steps && ok && !(m_fH1 + m_fH2 < m_fH - kEps))
    Say(CStringFormat("注意：墙趾台阶尺寸h1+h2(%.3fm)应小于墙身高(%.3fm)！", m_fH1 + m_fH2, m_fH).GetString()), ok = 0;
  // The section is built only once the dimensions have passed, because the area of an impossible
  // outline would mean nothing.
  if (ok) {
    float A = 0, xc = 0, yc = 0;
    GetQiangJiHeCanShu(A, xc, yc);
    if (!(A > kEps)) Say("注意：墙身截面积不大于0，请检查墙身高、墙顶宽、坡度和台阶尺寸！"), ok = 0;
  }
  // Calls CheckSteps and not the base CheckData, so that the closing message appears once.
  if (ok) ok = CheckSteps();
  if (!ok) Say("数检失败：请检查输入数据！");
  return ok;
}

// Goes on after most failures so the user sees as many messages as possible in one run. The last
// block needs ok from all earlier steps, so the order matters.
int CJPDTQ_Base::CheckSteps() {
  int ok = 1;
  const int slope = Check_PoJiao();
  if (slope == 2) Say("注意：背侧坡线倾角不能小于0！"), ok = 0;
  // Rankine pressure has no value behind ground rising steeper than the fill's friction angle;
  // a cut slope's steep face is carried by the cut-slope methods instead.
  if (slope == 1 && !HasFangPo()) Say("注意：背侧坡线倾角大于岩土体内摩擦角，朗肯公式无法计算！"), ok = 0;
  if (m_nBianPoType == JP_YANZHI && m_bZTWD) {
    static const char* const kTexts[6] = {
        "注意：结构面与面侧坡线交点不存在，无法进行整体稳定计算！", "注意：拉裂隙与背侧坡线交点不存在，无法进行整体稳定计算！",
        "注意：结构面与拉裂隙交点不存在，无法进行整体稳定计算！",   "注意：拉裂隙不存在，无法进行整体稳定计算！",
        "注意：结构面与背侧坡线交点不存在，无法进行整体稳定计算！", "注意：结构面与墙体相交，整体稳定计算无意义！"};
    const int r = Check_Cragwedge_ZTWD();
    // Code -3 picks the third text, at index 2.
    if (r <= -1 && r >= -6) Say(kTexts[-r - 1]), ok = 0;
  }
  CString text;
  if (Check_JGM_QiDian(text)) Say(text.GetString()), ok = 0;
  if (IsGongLuGG()) return ok;
  if (!CheckData_WaiQing()) ok = 0;
  // A scratch object that converts the back slope into cut-slope data for the checks below; its
  // results are read here and then discarded.
  CMurusTuYaLi_LangKen cut;
  float ox[100], oy[100];
  GetQiangJiaoDian(ox, oy);  // the heel of the current dimensions
  cut.m_fH = std::fabs(m_fZhongY);
  cut.ConvertPxToJKFangPo(this);
  if (IsOnePx() && m_nPoXianNum > 1) Say("注意：只有朗肯土压力可以支持多条背侧坡线！"), ok = 0;
  bool seismicFault = false;
  // Only the environment is tested, so an intensity of 0 still counts as seismic here, unlike in
  // HaveDiZhenLi.
  if (m_nHuanJing == 2 || m_nHuanJing == 3) {
    if (m_nBianPoType == JP_TUZHI && m_nTuYaLiMethod == JP_LANGKEN)
      Say("注意：地震场地环境下无法计算朗肯土压力！"), seismicFault = true;
    else if (IsSelErJieZhiPo())
      Say("注意：地震场地环境下无法计算二阶直坡土压力！"), seismicFault = true;
  }
  if (seismicFault) ok = 0;
  if (!seismicFault && IsSelErJieZhiPo()) {
    CJPDTQ_TuYaLi_GongShiFa_Para p;
    p.m_fH = Get_H_Qiang();
    GetZhiBiao(p.m_fH, p.m_fC, p.m_fFai, p.m_fGama, 0);
    GetCZ(p.m_fQ);
    // IsErJieZhiPo and its angle formula read their input from this member, so it has to be filled
    // before the call. Reset is 0 above so that the check does not merge the user's layers.
    m_GongShiFaPara = p;
    if (!IsErJieZhiPo()) ok = 0;
  }
  if (!CheckFangPo_JXQB(Get_JXQB_B() + cut.m_fFangPo_B0))
    Say("放坡的斜坡脚点不能位于假想墙背的左侧，请修改放坡坡脚台宽数据！"), ok = 0;
  if (!CheckWater()) Say("墙背常年水位不能位于放坡土压力计算区间之内，请修改水位线或者调整超载或放坡！"), ok = 0;
  if (ok && m_nTuYaLiMethod == JP_LANGKEN) {
    if (IsDuoPoJuBuChaoZai() && cut.m_bFangPoDuo) Say("注意：当前坡线数据超出一级放坡，程序无法计算！"), ok = 0;
    if (cut.m_nFangPo >= 1 && m_nFangPoMethod == 1) {
      if (!CheckFangPo(cut.m_fFangPo_PoLv))
        Say("放坡土压力计算条件应符合：β≤φ，请使用“等效超载法”计算。\n（β为放坡倾角，φ为墙后土层加权平均内摩擦角）"), ok = 0;
      if (!CheckFangPo_Inter())
        Say("根据建坡2013规范B.0.3之作图法，土压力值线无交点，请使用“等效超载法”计算。\n（土层c值的存在往往会造成无交点）"),
            ok = 0;
    }
  }
  return ok;
}

// ---------------------------------------------------------------- layer lookups

namespace {
// Depth counts downwards from 0. A boundary belongs to the upper layer: with a first layer of 2 m,
// depth 2 gives index 0 and 2.1 gives 1. A negative depth or an empty list gives -1, and a depth
// past the end gives the last layer.
int LayerAt(const CJP_TuCengLayer* l, int n, float depth) {
  if (depth < 0 || n <= 0) return -1;
  float top = 0;
  for (int i = 0; i < n; ++i) {
    const float bottom = top + (i == n - 1 ? kLast : l[i].m_fHou);
    if (depth >= top && depth <= bottom) return i;
    top = bottom;
  }
  return n - 1;
}

// Gives the top and bottom of layer i as negative heights. Below 2 m, a 3 m layer runs from -2 to
// -5, or to -1002 if it is the last. A bad index returns 0 and leaves both values alone.
int LayerRange(const CJP_TuCengLayer* l, int n, int i, float& z1, float& z2) {
  if (i < 0 || i >= n) return 0;
  float top = 0;
  for (int k = 0; k < i; ++k) top += l[k].m_fHou;
  z1 = -top;
  z2 = -(top + (i == n - 1 ? kLast : l[i].m_fHou));
  return 1;
}
}  // namespace

int CJPDTQ_Base::Get_TuCeng_ID(float d) const { return LayerAt(m_TuCeng_Up, Clamp(m_nTuCengNum_Up, 0, kMaxJPTuCeng), d); }
int CJPDTQ_Base::Get_TuCeng_ID_QianGu(float d) const {
  return LayerAt(m_TuCeng_Down, Clamp(m_nTuCengNum_Down, 0, kMaxJPTuCeng), d);
}
int CJPDTQ_Base::Get_Z1_Z2(int i, float& z1, float& z2) const {
  return LayerRange(m_TuCeng_Up, Clamp(m_nTuCengNum_Up, 0, kMaxJPTuCeng), i, z1, z2);
}
int CJPDTQ_Base::Get_Z1_Z2_QianGu(int i, float& z1, float& z2) const {
  return LayerRange(m_TuCeng_Down, Clamp(m_nTuCengNum_Down, 0, kMaxJPTuCeng), i, z1, z2);
}

// ---------------------------------------------------------------- report texts

int CJPDTQ_Base::OutGuiFan(CRTF* rtf, int& n) {
  static const char* const kCodes[4] = {
      "[%d] 《建筑边坡工程技术规范》（GB 50330-2013），本文简称《边坡规范》\n",
      "[%d] 《建筑结构荷载规范》（GB 50009-2012），本文简称《荷载规范》\n",
      "[%d] 《建筑抗震设计规范》（GB 50011-2010），本文简称《抗震规范》\n",
      "[%d] 《混凝土结构设计规范》（GB 50010-2010），本文简称《混凝土规范》\n"};
  for (const char* c : kCodes) {
    ++n;
    if (rtf) rtf->InsertText(c, n);
  }
  return 1;
}

int CJPDTQ_Base::OutJsContent(CRTF* rtf, int& n) {
  auto line = [&](const char* fmt) {
    ++n;
    if (rtf) rtf->InsertText(fmt, n);
  };
  line("（%d）墙身力系计算\n");
  if (!IsMaoGanDTQ()) {
    line("（%d）滑动稳定性验算\n");
    line("（%d）倾覆稳定性验算\n");
    line("（%d）地基承载力及偏心距验算\n");
  }
  return 1;
}

int CJPDTQ_ZhongLi_Base::OutGuiFan(CRTF* rtf, int& n) {
  // The base entries come first and n carries on from them: starting at 0, the two added here
  // become 5 and 6.
  CJPDTQ_Base::OutGuiFan(rtf, n);
  ++n;
  if (rtf) rtf->InsertText("[%d] 《建筑地基基础设计规范》（GB 50007-2011），本文简称《基础规范》\n", n);
  ++n;
  if (rtf) rtf->InsertText("[%d] 《砌体结构设计规范》（GB 50003-2011），本文简称《砌体规范》\n", n);
  return 1;
}

int CJPDTQ_ZhongLi_Base::OutJsContent(CRTF* rtf, int& n) {
  CJPDTQ_Base::OutJsContent(rtf, n);
  auto line = [&](const char* fmt) {
    ++n;
    if (rtf) rtf->InsertText(fmt, n);
  };
  // Optional checks take a number only when they apply, so the numbers of the later lines move
  // with the wall's settings.
  if (m_nJiChuLeiXing == 1) line("（%d）基础强度验算\n");
  if (m_nType == DTQ_HENGZHONG) line("（%d）上墙截面强度验算\n");
  line("（%d）墙底截面强度验算\n");
  if (Get_TaiJieNum() > 0) line("（%d）台顶截面强度验算\n");
  if (m_bZTWD) line("（%d）整体稳定验算\n");
  return 1;
}

int CJPDTQ_XuanBi_Base::OutGuiFan(CRTF* rtf, int& n) {
  CJPDTQ_Base::OutGuiFan(rtf, n);
  ++n;
  if (rtf) rtf->InsertText("[%d] 《建筑地基基础设计规范》（GB 50007-2011），本文简称《基础规范》\n", n);
  return 1;
}

int CJPDTQ_XuanBi_Base::OutJsContent(CRTF* rtf, int& n) {
  CJPDTQ_Base::OutJsContent(rtf, n);
  auto line = [&](const char* fmt) {
    ++n;
    if (rtf) rtf->InsertText(fmt, n);
  };
  line("（%d）墙趾板强度计算\n");
  line("（%d）墙踵板强度计算\n");
  if (m_nType == DTQ_FUBI) line("（%d）立面板强度验算\n");
  line(m_nType == DTQ_FUBI ? "（%d）扶壁截面强度验算\n" : "（%d）立面板截面强度验算\n");
  if (m_bZTWD) line("（%d）整体稳定验算\n");
  return 1;
}

// ---------------------------------------------------------------- stability ground lines

namespace {
// The wall top and the back slope after the face points: the common end of every type's line.
int BackLine(CJPDTQ_Base& m, float B, float* x, float* y, int k) {
  const float t = m.m_fPoQiShenDu;
  const bool below = m.m_bPoQiQiangBei && t > 0.0001f;
  x[k] = 0, y[k++] = 0;
  if (!below && m.m_fPoQiShiJuLi > 0.0001f)
    x[k] = std::max(B - m.m_fPoQiShiJuLi, 0.001f), y[k++] = 0;
  else
    x[k] = B, y[k++] = 0;
  if (below) x[k] = B + m.Get_X0Po(t), y[k++] = -t;
  const int n = Clamp(m.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  // The limit of 198 leaves room for the closing point in arrays of 200.
  for (int i = 0; i < n && k < 198; ++i) {
    float dx = m.m_PoXian[i].m_fDx, dy = m.m_PoXian[i].m_fDy;
    // The last segment is lengthened by 1000 at the same gradient, so (10, 5) becomes (1010, 505).
    // dy must be scaled before dx changes, and an upright segment is left alone because it would
    // divide by zero.
    if (i == n - 1 && std::fabs(dx) > kEps) dy *= (dx + 1000) / dx, dx += 1000;
    x[k] = x[k - 1] + dx, y[k] = y[k - 1] + dy;
    ++k;
  }
  x[k] = x[k - 1] + 1000, y[k] = y[k - 1];
  return k + 1;
}
}  // namespace

// Starts with level ground at the base far in front of the wall, then follows the toe and the
// back. Get_PoXian_ZTWD looks for the first rise through the embedment level, so the points must
// run from left to right.
int CJPDTQ_ZhongLi_Base::Get_PoXian_ZTWD_New(float* x, float* y) {
  int k = 0;
  x[k] = -1000, y[k++] = -m_fH;
  // The ground takes the upper step only with both its sizes; else the lower step alone.
  float tx[5], ty[5];
  if (!m_bQiangZhiTaiJie || (m_fB2 >= 0.001f && m_fH2 >= 0.001f)) {
    const int nt = ToePoints(tx, ty);
    for (int i = 0; i < nt; ++i) x[k] = tx[i], y[k++] = ty[i];
  } else {
    // fx is where the face meets the top of the step. With height 5, step height 1 and a batter of
    // 0.1 it is -0.4; a step 0.5 wide with the same batter then starts at -1.0 on the base.
    const float nS = m_bTaiJieTongPo == 1 ? m_fMianN : m_fTaiJieN, fx = -(m_fH - m_fH1) * m_fMianN;
    x[k] = fx - m_fB1 - m_fH1 * nS, y[k++] = -m_fH;
    x[k] = fx - m_fB1, y[k++] = -(m_fH - m_fH1);
    x[k] = fx, y[k++] = -(m_fH - m_fH1);
  }
  return BackLine(*this, m_fB, x, y, k);
}

int CJPDTQ_XuanBi_Base::Get_PoXian_ZTWD_New(float* x, float* y) {
  const float H = m_fH;
  int k = 0;
  x[k] = -1000, y[k++] = -H;
  // The counterfort type has its upright face at x = 0, so its toe slab starts there. The other
  // type's face is battered and meets the slab at fx: height 6, slab 0.5 and batter 0.05 give
  // -0.275.
  if (m_nType == DTQ_FUBI) {
    x[k] = -m_fDL, y[k++] = -H;
    x[k] = -m_fDL, y[k++] = m_fDH0 - H;
    x[k] = 0, y[k++] = -(H - m_fDH);
  } else {
    const float fx = -(H - m_fDH) * m_fMianN;
    x[k] = fx - m_fDL, y[k++] = -H;
    x[k] = fx - m_fDL, y[k++] = -H + m_fDH0;
    x[k] = fx, y[k++] = -(H - m_fDH);
  }
  return BackLine(*this, m_fB, x, y, k);
}
