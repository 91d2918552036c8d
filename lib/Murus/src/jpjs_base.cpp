// Combination set-up and the wall-back distribution queries of the
// building-slope calculations.
#include "murus/jpjs_base.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "drawkit3d/messages.h"
#include "murus/jpdtq.h"

namespace {
// Depths closer than 0.01 mm count as equal.
constexpr float kTol = 0.00001f;
// Method codes for rock slopes, indexed by m_nYanShiYaLiMethod: a setting of 2 becomes code 3.
constexpr int kRockCode[4] = {0, 2, 3, 5};

// A diagram turned from levels into depths, with the values above and below each point.
struct Copy {
  int n = 0;
  float z[CJPDTQ_JiSuan_Base::kMaxTYL] = {}, pa[CJPDTQ_JiSuan_Base::kMaxTYL] = {},
        pb[CJPDTQ_JiSuan_Base::kMaxTYL] = {};
};
}  // namespace

CJPDTQ_JiSuan_Base::CJPDTQ_JiSuan_Base() = default;

// Rock slopes go through the table, with an index out of range clamped to its nearest end; other
// slopes use their setting unchanged. Without a wall the code is 0.
int CJPDTQ_JiSuan_Base::MethodCode(const CJPDTQ_Base* m) {
  if (!m) return 0;
  if (m->m_nBianPoType == JP_YANZHI) return kRockCode[std::clamp(m->m_nYanShiYaLiMethod, 0, 3)];
  return m->m_nTuYaLiMethod;
}

// Keeps the message in m_strError as well as showing it, and returns 0 so that a caller can fail
// and report in a single return statement.
int CJPDTQ_JiSuan_Base::Fail(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  m_strError.FormatV(fmt, ap);
  va_end(ap);
  tell_error(1, m_strError.GetString());
  return 0;
}

void CJPDTQ_JiSuan_Base::RtfEa(float Ea, float Ex, float Ey, float Zy) {
  Out("\tEa=%.3f(kN)，Ex=%.3f(kN)，Ey=%.3f(kN)，作用点高度Zy=%.3f(m)。\n", Ea, Ex, Ey, Zy);
}

// ---------------------------------------------------------------- combination set-up

int CJPDTQ_JiSuan_Base::Get_GongKuang(CJPDTQ_Base* m, int* idx, CString* names) {
  if (!m) return 0;
  // Both output arrays need room for as many entries as this count, which can reach kMaxZuHe.
  const int n = std::clamp(m->m_nZuHeNum, 0, CDTQ_Base::kMaxZuHe);
  for (int i = 0; i < n; ++i) {
    idx[i] = i;
    // Passing the name as an argument keeps a percent sign in it from being read as a format.
    names[i].Format("%s", m->m_ZuHe[i].m_strZuHeMing.GetString());
  }
  return n;
}

// Unpacks the switches and partial factors of one combination into members. The slot numbers are
// fixed: 4 is earth pressure, 7 the water behind the wall, 8 the water on its face and 9 the
// earthquake. Has to run before Set_RongXuXiShu, which reads the earthquake switch set here.
int CJPDTQ_JiSuan_Base::Set_FenXiangXiShu(CJPDTQ_Base* m, int comb) {
  if (!m) return 0;
  // The calculation's own wall decides the method when there is one; the wall passed in is the
  // fallback.
  m_nTuYaLiFangFa = MethodCode(m_pJPDTQ ? m_pJPDTQ : m);
  const CDTQ_HeZaiZuHe& z = m->m_ZuHe[std::clamp(comb, 0, CDTQ_Base::kMaxZuHe - 1)];
  m_fZuHeXiShu = z.m_fZuHeXiShu;
  const int* on = z.m_bCanYu;
  const float* f = z.m_fFenXiang;
  m_bZH_QiangZhong = on[0], m_fFX_QiangZhong = m_fFX_QiangZhong2 = f[0];
  m_bZH_TianTu = on[1], m_fFX_TianTu = f[1];
  m_bZH_DingHeZai = on[2], m_fFX_DingHeZai = f[2];
  m_bZH_PoMianHeZai = on[3], m_fFX_PoMianHeZai = f[3];
  m_bZH_TuYaLi = on[4], m_fFX_TuYaLi = f[4];
  m_bZH_CheLiang = on[5], m_fFX_CheLiang = f[5];
  m_bZH_FuLi = on[6], m_fFX_FuLi = f[6];
  m_bZH_ShuiYaLi = on[7], m_fFX_ShuiYaLi = f[7];
  m_bMianShui = on[8], m_fXiShu_MianShui = f[8];
  // The earthquake needs both the combination's switch and a wall that has seismic load; its
  // factor is copied in either case.
  m_bZH_DiZhen = (on[9] && m->HaveDiZhenLi()) ? 1 : 0, m_fFX_DiZhen = f[9];
  m_bBeiDong = on[10], m_fXiShu_BeiDong = f[10];
  m_bXiang11 = on[11], m_fXiShu11 = f[11];
  m_bXiang12 = on[12], m_fXiShu12 = f[12];
  m_bXiang13 = on[13], m_fXiShu13 = f[13];
  m_fZH_QiangZhong = z.m_aXiShu1[0], m_fZH_TuYaLi = z.m_aXiShu1[4];
  m_fZuHeCanShu = z.m_fXiShuE, m_nZuHeBiaoZhi = z.m_nBiaoZhi;
  m_bDiZhen = m_bZH_DiZhen;
  return 1;
}

// Picks the allowable values for the seismic or the ordinary case and for rock or soil, then notes
// them in the combination's record so that they can be read with it later.
int CJPDTQ_JiSuan_Base::Set_RongXuXiShu(CJPDTQ_Base* m, int comb) {
  if (!m) return 0;
  const bool seismic = m->HaveDiZhenLi() && m_bZH_DiZhen;
  const CJP_RongXuData& r = m->m_RongXu[seismic ? 1 : 0];
  const bool rock = m->m_nBianPoType == JP_YANZHI;
  m_fKc = r.m_fK_HuaYi;
  m_fK0 = r.m_fK_QingFu;
  m_fPianXin_JiDi = rock ? r.m_fE_YanZhi : r.m_fE_TuZhi;
  m_fWD_K_Req = rock ? r.m_fK_PingMian : r.m_fK_YuanHu;
  // The cast is unchecked, so these two type numbers must belong to objects derived from
  // CJPDTQ_ZhongLi_Base. For other types the section limits keep their former values.
  if (m->m_nType == 1 || m->m_nType == 2) {
    const bool concrete = static_cast<const CJPDTQ_ZhongLi_Base*>(m)->m_nCaiLiao == 1;
    m_fPianXin_JieMian = concrete ? r.m_fE_SuTong : r.m_fE_QiTi;
    // The strength is raised under earthquake alone; otherwise the factor is 1 and changes
    // nothing.
    m_fTiGao_Ya = seismic ? (concrete ? r.m_fKZ_SuTongYa : r.m_fKZ_QiTiYa) : 1.0f;
    m_fTiGao_Jian = seismic ? (concrete ? r.m_fKZ_SuTongJian : r.m_fKZ_QiTiJian) : 1.0f;
  }
  m_fTiGao_PingJun = seismic ? r.m_fKZ_DiJi : 1.0f;
  // The record written is that of the calculation's own wall if there is one, which need not be
  // the wall passed in.
  CJPDTQ_Base* owner = m_pJPDTQ ? m_pJPDTQ : m;
  CDTQ_HeZaiZuHe& z = owner->m_ZuHe[std::clamp(comb, 0, CDTQ_Base::kMaxZuHe - 1)];
  z.m_fXiShuA = m_fKc, z.m_fXiShuB = m_fK0, z.m_fXiShuC = m_fPianXin_JieMian, z.m_fXiShuD = m_fPianXin_JiDi;
  z.m_fXiShuF[0] = m_fTiGao_Ya, z.m_fXiShuF[2] = m_fTiGao_Jian, z.m_fXiShuF[3] = m_fTiGao_PingJun;
  // These three are not set in this method; the record takes whatever the members hold.
  z.m_fXiShuF[1] = m_fTiGao_La, z.m_fXiShuF[4] = m_fTiGao_QiangZhong, z.m_fXiShuF[5] = m_fTiGao_QiangZhi;
  z.m_fXiShuF[6] = m_fWD_K_Req;
  return 1;
}

// The engine is called just for the flag it returns through its last argument. The flag starts at
// 1, which is also the answer without a wall.
int CJPDTQ_JiSuan_Base::IsUpWater(CDTQ_Base* m, float depth) {
  if (!m) return 1;
  CMurusTuYaLi engine;
  int above = 1;
  engine.Get_DiZhen_Aita(m, depth, &above);
  return above;
}

// The seismic angle depends on whether the depth m_fH lies above the water, so m_fH must be set
// before this call. Without seismic load both values are written as zero, which clears those of an
// earlier run.
void CJPDTQ_JiSuan_Base::SetDiZhen(CDTQ_Base* base, CJPDTQ_TuYaLi_GongShiFa_Para* para) {
  auto* m = dynamic_cast<CJPDTQ_Base*>(base);
  if (!m) return;
  int on = 0;
  float angle = 0;
  if (m->HaveDiZhenLi()) {
    on = 1;
    angle = m->m_DiZhen.GetDZAngle(IsUpWater(m_pJPDTQ ? m_pJPDTQ : m, m_GongShiFa.m_Para.m_fH));
  }
  m_GongShiFa.m_Para.m_bDiZhen = on, m_GongShiFa.m_Para.m_fRou = angle;
  if (para) para->m_bDiZhen = on, para->m_fRou = angle;
}

// Changes the wall it is given, so the surcharge and the intensity are no longer the user's input
// afterwards. The wall must not be null.
int CJPDTQ_JiSuan_Base::Reset_PXHeZai_DiZhen(int, CJPDTQ_Base* m) {
  if (m->m_nBiaoZhun != BZ_GONGLU) {
    m->ChaoZai_to_TuZhu();
  } else if (m->m_nBianPoType == JP_TUZHI) {
    // Foot of the wall back, with the top as origin: a back slope of 0.25 and a height of 8 m put
    // it at x = -2, y = -8.
    const float H = m->Get_H_Qiang(), x0 = -m->GetQiangBeiN1() * H;
    if (m->m_nTuYaLiFangFa > 0) m_LangKen.m_fJXQB_X = x0;
    Cal_h0_GongLu(1, m, H, x0, -H);
    m->GetTuZhu_GongLu(H);
  }
  // Comes after the conversion above, so that columns left by it are dropped too when the
  // combination has no vehicles.
  if (!m_bZH_CheLiang)
    for (int i = 0; i < CDTQ_Base::kMaxPoXian; ++i) m->m_PoXian[i].m_nTuZhuNum = 0;
  if (!m_bZH_DiZhen) m->m_nLieDu = 0;
  return 1;
}

// ---------------------------------------------------------------- distribution queries

// The distribution is stretched onto [top, bottom] with its values divided by the stretch, so
// that a band of the stretched wall carries its share of the unstretched resultant.
float CJPDTQ_JiSuan_Base::TuYaLi_HeLi(int kind, float top, float bottom, float from, float to, CDTQ_Base*) {
  if (from >= to || top >= bottom) return 0;
  int n = 0;
  float z[kMaxTYL], pa[kMaxTYL], pb[kMaxTYL];
  FengBu_TuYaLi(kind, n, z, pa, pb, top, bottom, nullptr);
  // A single point encloses no area.
  if (n < 2) return 0;
  float z0, z1;
  // HeLi_ZuoYongDian gives the resultant from the top down to a depth, so a band is the difference
  // of two. With pressure growing from 0 to 20 over 4 m, the band from 2 to 4 m carries 40 - 10 =
  // 30.
  return HeLi_ZuoYongDian(n, z, pa, pb, to, z1) - HeLi_ZuoYongDian(n, z, pa, pb, from, z0);
}

float CJPDTQ_JiSuan_Base::TuYaLi_WanJu(int kind, float top, float bottom, float from, float to, float about,
                                        CDTQ_Base*) {
  if (from >= to || top >= bottom) return 0;
  int n = 0;
  float z[kMaxTYL], pa[kMaxTYL], pb[kMaxTYL];
  FengBu_TuYaLi(kind, n, z, pa, pb, top, bottom, nullptr);
  if (n < 2) return 0;
  float z0, z1;
  const float R1 = HeLi_ZuoYongDian(n, z, pa, pb, from, z0), R2 = HeLi_ZuoYongDian(n, z, pa, pb, to, z1);
  // Centre of the band from the moments of the two partial resultants: (40 × 2.667 - 10 × 1.333) /
  // 30 = 3.11 m in a triangle of 0 to 20 over 4 m. The lower bound on the divisor covers a band
  // without load.
  const float zc = (R2 * z1 - R1 * z0) / std::max(R2 - R1, kTol);
  // Positive when the resultant lies deeper than the reference depth.
  return (R2 - R1) * (zc - about);
}

float CJPDTQ_JiSuan_Base::FengBu_TuYaLi(int kind, int& n, float* depth, float* pShang, float* pXia, float top,
                                         float bottom, CDTQ_Base*) {
  n = std::clamp(m_nTYL, 0, kMaxTYL);
  if (n < 1) return 1;
  const float c = std::fabs(std::cos(m_fSita_HeLi)), s = std::fabs(std::sin(m_fSita_HeLi));
  // Kind 1 takes the cosine component of the pressure, kind 2 the sine component, any other kind
  // the full value.
  const float f = kind == 1 ? c : (kind == 2 ? s : 1.0f);
  const float d0 = -m_fTYL_Y[0], span = -m_fTYL_Y[n - 1] - d0;
  // A diagram without height has nothing to stretch: keep its depths and values.
  float k = std::fabs(span) > kTol ? (bottom - top) / span : 1.0f;
  for (int i = 0; i < n; ++i) depth[i] = top + (-m_fTYL_Y[i] - d0) * k;
  const float kd = std::max(k, kTol);
  // Dividing by the stretch preserves the resultant: a triangle of 20 over 4 m drawn onto 8 m gets
  // 10 at its foot, and both enclose 40.
  for (int i = 0; i < n; ++i) pShang[i] = m_fTYL_Shang[i] * f / kd, pXia[i] = m_fTYL_Xia[i] * f / kd;
  return kd;
}

// Returns the ordinate of an equivalent straight-line diagram and not the real one at that depth:
// the trapezoid from the top value to this one has the same resultant as the true diagram.
float CJPDTQ_JiSuan_Base::Get_Sigma_TYL(int kind, float depth, CDTQ_Base*) {
  const int n = std::clamp(m_nTYL, 0, kMaxTYL);
  if (n < 1) return 0;
  Copy d;
  d.n = n;
  for (int i = 0; i < n; ++i) d.z[i] = -m_fTYL_Y[i], d.pa[i] = m_fTYL_Shang[i], d.pb[i] = m_fTYL_Xia[i];
  const float p0 = d.pb[0];
  float v = p0;
  if (depth > kTol) {
    float zc;
    const float A = HeLi_ZuoYongDian(n, d.z, d.pa, d.pb, depth, zc);
    // Solves A = (p0 + v) × depth / 2 for v: a resultant of 30 over 4 m with zero at the top gives
    // 15. At zero depth the top value is returned, which avoids the division.
    v = 2 * A / depth - p0;
  }
  if (kind == 1) v *= std::fabs(std::cos(m_fSita_HeLi));
  if (kind == 2) v *= std::fabs(std::sin(m_fSita_HeLi));
  return v;
}

namespace {
// Levels in Y must descend. Within 0.1 mm of a point the side decides: with 10 above and 16 below
// a jump at -2, y = -2 gives 16 and y = -1.99995 gives 10. Between points it interpolates from the
// lower value of one to the upper value of the next; outside the diagram it returns 0.
float SigmaAt(int n, const float* Y, const float* up, const float* down, float y) {
  for (int i = 0; i + 1 < n; ++i) {
    if (std::fabs(y - Y[i]) < 0.0001f) return y > Y[i] ? up[i] : down[i];
    if (Y[i] > y && y > Y[i + 1]) return down[i] + (up[i + 1] - down[i]) * (Y[i] - y) / (Y[i] - Y[i + 1]);
  }
  // The last point itself: its value from above (the diagram ends there).
  if (n > 0 && std::fabs(y - Y[n - 1]) < 0.0001f && y >= Y[n - 1]) return up[n - 1];
  return 0;
}
}  // namespace

// At a point of the diagram itself the value just below it is taken (the value that acts on
// the segment starting there); just above it the upper value.
float CJPDTQ_JiSuan_Base::Get_SigmaZ_TYL(float y) const {
  return SigmaAt(std::clamp(m_nTYL, 0, kMaxTYL), m_fTYL_Y, m_fTYL_Shang, m_fTYL_Xia, y);
}

float CJPDTQ_JiSuan_Base::Get_SigmaZ_TYL_BD(float y) const {
  const int n = std::clamp(m_nTYL_BD, 0, kMaxTYL);
  // Anything above the first point is zero, even within the tolerance that SigmaAt would accept.
  if (n < 1 || y > m_fTYL_BD_Y[0]) return 0;
  return SigmaAt(n, m_fTYL_BD_Y, m_fTYL_BD_Shang, m_fTYL_BD_Xia, y);
}

// Gives the resultant R of a depth range, the depth z at which it acts and the ordinate pFrom at
// the start. The range is cut to the diagram, so one lying wholly below it, such as 5 to 6 m on a
// diagram ending at 4 m, turns into a reversed range and ends with R = 0.
int CJPDTQ_JiSuan_Base::Get_TYL_Res(int n, const float* depth, const float* pShang, const float* pXia, float from,
                                    float to, float& R, float& z, float& pFrom) {
  R = 0, z = 0, pFrom = 0;
  if (n <= 1 || std::fabs(to - from) < kTol) return 1;
  if (from < depth[0] - kTol) from = depth[0];
  if (to > depth[n - 1] + kTol) to = depth[n - 1];
  // A reversed range has no resultant; its one trapezoid still places z between its ends.
  const bool reversed = from > to;
  // A range that starts on a jump starts with the value below it, one that ends on a jump ends
  // with the value above it: each end takes the segment the range lies in. The last point has
  // no segment below it, so a range starting there takes its value from above.
  auto at = [&](float d, bool below) {
    // The first pass uses segments open at the lower end, so a depth on a jump falls into the
    // segment below; the second closes them, and the segment above is found first. With 10 above
    // and 16 below a jump at 2 m, a range starting there begins with 16 and one ending there ends
    // with 10.
    for (int pass = below ? 0 : 1; pass < 2; ++pass)
      for (int i = 0; i + 1 < n; ++i) {
        const bool in = pass == 0 ? (d >= depth[i] - kTol && d < depth[i + 1] - kTol)
                                  : (d >= depth[i] - kTol && d <= depth[i + 1] + kTol);
        if (in) {
          const float h = depth[i + 1] - depth[i];
          return h > kTol ? pXia[i] + (pShang[i + 1] - pXia[i]) * (d - depth[i]) / h : pXia[i];
        }
      }
    return 0.0f;
  };
  std::vector<float> zs{from}, ps{at(from, true)};
  for (int i = 0; i < n; ++i)
    if (depth[i] > from + kTol && depth[i] < to - kTol) {
      // Each inner point goes in twice, with its upper and then its lower value, which keeps a
      // jump as a strip of zero height.
      zs.push_back(depth[i]), ps.push_back(pShang[i]);
      zs.push_back(depth[i]), ps.push_back(pXia[i]);
    }
  zs.push_back(to), ps.push_back(at(to, false));
  float sum = 0, mom = 0;
  for (size_t i = 0; i + 1 < zs.size(); ++i) {
    const float a = ps[i], b = ps[i + 1], h = zs[i + 1] - zs[i];
    // Skips the zero-height strips made by the doubled points.
    if (h == 0 || (h < 0 && !reversed)) continue;
    const float F = (a + b) * h / 2;
    // Distance of the trapezoid's centroid from its upper edge: a = 10, b = 20 and h = 2 give 2 ×
    // 50 / 90 = 1.11. Ordinates that cancel out have no centroid and would divide by zero.
    const float arm = std::fabs(a + b) > 0.000001f ? h * (2 * b + a) / (3 * (a + b)) : 0;
    sum += F, mom += F * (zs[i] - from + arm);
  }
  R = sum;
  // The moments were taken about the start of the range, so the start is added back. Without a
  // resultant the start itself is returned.
  z = std::fabs(R) > 0.000001f ? from + mom / R : from;
  pFrom = ps[0];
  // Cleared last, because z above still needs the unsuppressed sum.
  if (reversed) R = 0;
  return 1;
}

// A result page shows the wall without its side view: the calculation's model is told so and
// draws its own sketch.
int CJPDTQ_JiSuan_Base::Draw_QiangTi(CDTQ_Base* m, CBase_SGT* c) {
  // A model of another family, or a missing canvas, is left to the base class.
  auto* jp = dynamic_cast<CJPDTQ_Base*>(m);
  if (!jp || !c) return CDTQ_JiSuan::Draw_QiangTi(m, c);
  jp->m_bDrawCeMian = 0;
  jp->Draw_HoldfastQiang(jp, c);
  return 1;
}

