// The anchored column on fixed anchor points: pressures of a stage, their net,
// the staged anchor forces, the embedment depth and the stage's forces.
#include "murus/jpjs_lizhu_jd.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "drawkit3d/messages.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpjs_paizhuang.h"

namespace {
// One tolerance serves depths and ordinates alike: depths closer than this count as the same
// point, and pressures or forces below it count as zero.
constexpr float kTol = 0.00001f;
constexpr float kStep = 0.05f;      // trial step of the depth searches (m)
constexpr float kSearch = 50.0f;    // how far below the exposed part a search may go (m)

// Items of a load combination the column reads.
enum Item { kEarth = 4, kSurface = 5, kWaterBack = 7, kWaterFace = 8, kSeismic = 9, kPassive = 10 };

// Ordinates of a diagram resampled at z: a point's own pair, a linear value inside a segment,
// 0 outside the diagram (the last merged point takes the last point's pair).
void Resample(int n, const float* z, const float* ps, const float* px, float v, float& s, float& x) {
  // Each point holds two ordinates, ps just above it and px just below, so a pressure jump needs
  // no doubled depth. A segment therefore runs from px[i] to ps[i+1]. With px = 10 at depth 0 and
  // ps = 30 at depth 4, depth 1 gives 10 + 20 * 0.25 = 15. Starting from 0 covers an empty diagram
  // and depths outside it.
  s = x = 0;
  for (int i = 0; i < n; ++i) {
    // The depths ascend, so once a point lies below v no later one can match.
    if (z[i] > v + kTol) return;
    if (std::fabs(v - z[i]) < kTol) {
      s = ps[i], x = px[i];
      return;
    }
    if (i + 1 < n && z[i] + kTol < v && v < z[i + 1] - kTol) {
      const float t = (v - z[i]) / (z[i + 1] - z[i]);
      s = x = px[i] + (ps[i + 1] - px[i]) * t;
      return;
    }
  }
}

// Ordinates at z within a diagram on the merged depths: at a point its pair, inside a segment
// the linear value; 0 outside.
void OrdinateAt(int n, const float* z, const float* ps, const float* px, float v, float& s, float& x) {
  // Unlike Resample, the walk is by segments, so a diagram of fewer than two points gives 0 even
  // at its own point. Inside a segment both outputs get the same value, as there is no jump there.
  s = x = 0;
  for (int i = 0; i + 1 < n; ++i) {
    if (std::fabs(v - z[i]) < kTol) {
      s = ps[i], x = px[i];
      return;
    }
    if (std::fabs(v - z[i + 1]) < kTol) {
      s = ps[i + 1], x = px[i + 1];
      return;
    }
    if (z[i] < v && v < z[i + 1]) {
      const float t = (v - z[i]) / (z[i + 1] - z[i]);
      s = x = t * ps[i + 1] + (1 - t) * px[i];
      return;
    }
  }
}

// Inserts v into the ascending list unless it is there already or outside its range.
void InsertDepth(std::vector<float>& list, float v) {
  // New points only go between two existing neighbours, so the list keeps its order and its end
  // depths. A list with fewer than two entries is left as it is.
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    if (std::fabs(v - list[i]) < kTol) return;
    if (list[i] + kTol < v && v < list[i + 1] - kTol) {
      list.insert(list.begin() + static_cast<long>(i) + 1, v);
      return;
    }
  }
}

// Only reports. The depth searches break out after calling it and go on with the depth they have
// reached.
void MaximumDepthWarning() {
  tell_error1(6, "%s",
              "注意：计算得出的嵌固深度超出默认的最大值，\n"
              "      请检查嵌固深度系数和土层参数是否合理。");
}
}  // namespace

// Every loop over rows takes its bound from here, so a missing model means no rows and a count
// from the model cannot run past arrays of kMaxRow.
int CJP_LiZhuJiSuan_JD::Rows() const {
  return m_pMaoGan ? std::clamp(m_pMaoGan->m_nMaoGanNum, 0, kMaxRow) : 0;
}

// Must run before the force and depth calculations, which read the row depths, the method and the
// factor set here.
int CJP_LiZhuJiSuan_JD::Ini_Data() {
  if (!m_pMaoGan) return 0;
  float d = 0;
  for (int i = 0; i < Rows(); ++i) {
    // Row spacings add up to depths below the top. Spacings 2 and 3 with an extra dig of 0.5 give
    // rows at 2 and 5 and dig levels at 2.5 and 5.5.
    d += m_pMaoGan->m_MaoGan[i].m_fJianJu;
    m_fMaoGanShen[i] = d;
    m_fMaoGanKaiWa[i] = d + m_pMaoGan->m_MaoGan[i].m_fChaoWa;
  }
  m_nFangFa = m_pMaoGan->m_LiZhu.m_nMethod;
  static const float kXi[3] = {1.5f, 1.4f, 1.3f};
  // The grade is clamped to the table, so an out-of-range one takes the nearest end value. The
  // factor is applied only at the end of Cal_QianGuDeep.
  m_fXi = kXi[std::clamp(m_pMaoGan->m_nBianPoDengJi, 0, 2)];
  return 1;
}

int CJP_LiZhuJiSuan_JD::SetMaoGanZT(int stage) {
  // Flags of the stage handled before are cleared first, so none of them carries over into this
  // stage.
  std::fill(std::begin(m_bMaoGanZT), std::end(m_bMaoGanZT), 0);
  m_nMaoGanZT = m_pMaoGan ? LiZhu_MaoGanZT(m_pMaoGan, m_pMaoGan->m_nGongKuangNum, stage, m_bMaoGanZT) : 0;
  return 1;
}

int CJP_LiZhuJiSuan_JD::ItemOn(int item) const {
  // Standing alone, the switches come from the model's selected load combination; with an owner
  // they come from the owner's current settings. The index is clamped so that a bad combination
  // number still reads a valid entry.
  if (m_bDuLi || !m_pJiSuan) {
    const CDTQ_HeZaiZuHe& z = m_pMaoGan->m_ZuHe[std::clamp(m_nZuHe, 0, CDTQ_Base::kMaxZuHe - 1)];
    return z.m_bCanYu[item];
  }
  const CJPDTQ_JiSuan_MaoGan& o = *m_pJiSuan;
  switch (item) {
    case kEarth: return o.m_bZH_TuYaLi;
    case kSurface: return o.m_bZH_CheLiang;
    case kWaterBack: return o.m_bZH_ShuiYaLi;
    case kWaterFace: return o.m_bMianShui;
    case kSeismic: return o.m_bZH_DiZhen;
    default: return o.m_bBeiDong;
  }
}

float CJP_LiZhuJiSuan_JD::ItemFactor(int item) const {
  // The standalone depth search and the standard values work without partial factors.
  if (m_bDuLi || !m_pJiSuan) return 1.0f;
  // Meant for earth, the two water items and the passive side. Any item without a case of its own
  // ends in the passive factor.
  const CJPDTQ_JiSuan_MaoGan& o = *m_pJiSuan;
  switch (item) {
    case kEarth: return o.m_fFX_TuYaLi;
    case kWaterBack: return o.m_fFX_ShuiYaLi;
    case kWaterFace: return o.m_fXiShu_MianShui;
    default: return o.m_fXiShu_BeiDong;
  }
}

float CJP_LiZhuJiSuan_JD::Water(float y, int side) const {
  // y is an elevation relative to the top, so callers pass depths negated. Side 1 is the water
  // behind the column, side 0 the water in front. Both branches read m_fKaiWaShen and
  // m_fJiSuanShen, which must be set beforehand.
  if (m_pJiSuan && !m_bDuLi) return m_pJiSuan->Get_pw(y, m_fKaiWaShen, m_fJiSuanShen, side);
  // Without an owner the model's own combination says which water acts.
  return CJPDTQ_JiSuan_MaoGan::WaterAt(m_pMaoGan, y, m_fKaiWaShen, m_fJiSuanShen, side, ItemOn(kWaterBack),
                                      ItemOn(kWaterFace));
}

int CJP_LiZhuJiSuan_JD::FormJSModal_ZD(CJPDTQ_Base* c, float) {
  // Edits the model it is given, so it must get a copy. Applying it twice to the same copy changes
  // nothing more, which matters because Get_TYL_HeLi_ZDBD prepares the copy and Cal_TuYaLi_ZD
  // prepares its own again.
  c->m_nTuYaLiFangFa = 1;
  c->m_bDuoPoJuBu = 1;
  c->m_bPoQiQiangBei = 0, c->m_fPoQiShiJuLi = 0;
  // Without the surface loads they stay where they are at no intensity, so the diagram keeps the
  // depths their edges mark.
  if (!ItemOn(kSurface))
    for (auto& seg : c->m_PoXian)
      for (auto& t : seg.m_TuZhu) t.m_fQ = t.m_fP = t.m_fH0 = 0;
  if (!ItemOn(kSeismic)) c->m_nLieDu = 0;
  return 1;
}

int CJP_LiZhuJiSuan_JD::IsUpWater(CDTQ_Base* m, float depth) {
  if (!m) return 1;
  CMurusTuYaLi engine;
  // Stays 1 without a model; otherwise the engine call fills it in.
  int above = 1;
  engine.Get_DiZhen_Aita(m, depth, &above);
  return above;
}

int CJP_LiZhuJiSuan_JD::Cal_TuYaLi_ZD(float, float zCal, CJPDTQ_Base* model) {
  // A model of another class is refused with 0 before anything is touched, so the diagram of an
  // earlier call is then still in place.
  auto* src = dynamic_cast<CJPDTQ_MaoGan_Base*>(model);
  if (!src) return 0;
  std::unique_ptr<CJPDTQ_Base> c(src->NewDrawingCopy());
  FormJSModal_ZD(c.get(), 0);
  if (!(c->m_nType == 13 && c->m_nBiaoZhun == 2 && c->m_nBianPoType == JP_TUZHI)) c->ResetSoilSlope();
  CJPDTQ_TuYaLi_LangKen& e = m_LangKen;
  e.Ini_Result();
  e.m_fH = zCal, e.m_fJXQB_X = 0, e.m_bBeiDong = 0;
  c->m_nTuYaLiFangFa = 1;
  c->m_bErJieZhiPoOK = 0;
  if (c->IsSelErJieZhiPo()) {
    CJPDTQ_TuYaLi_GongShiFa_Para p;
    p.m_fH = zCal;
    model->GetZhiBiao(zCal, p.m_fC, p.m_fFai, p.m_fGama, 1);
    model->GetCZ(p.m_fQ);
    const bool seismic = c->HaveDiZhenLi();
    p.m_bDiZhen = e.m_Para.m_bDiZhen = seismic ? 1 : 0;
    p.m_fRou = e.m_Para.m_fRou =
        seismic ? c->m_DiZhen.GetDZAngle(IsUpWater(m_pMaoGan, e.m_Para.m_fH)) : 0.0f;
    e.SetPara(p, c.get());
    c->IsErJieZhiPo();
  }
  float Zy = 0;
  float Ea;
  if (c->m_bErJieZhiPoOK) {
    // The two-step slope's diagram goes where the layered one would, in the engine's own arrays.
    Ea = e.Cal_TuYaLi_ErJieZhiPo(Zy, e.m_fKeyY, e.m_fP_Shang, e.m_fP_Xia, nullptr);
  } else {
    Ea = e.Js_TuYaLi1(c.get(), zCal, 0, Zy);
  }
  // The engine object is shared with the passive side, which resets it, so the diagram is copied
  // out here. The clamp keeps the copy inside the arrays of kMaxPt.
  m_nZD = std::clamp(e.m_nKeyNum, 0, kMaxPt);
  for (int i = 0; i < m_nZD; ++i)
    m_fZD_Z[i] = e.m_fKeyY[i], m_fZD_Shang[i] = e.m_fP_Shang[i], m_fZD_Xia[i] = e.m_fP_Xia[i];
  if (c->m_nYaLiFenBu == 4 && !c->IsSelErJieZhiPo() && m_nZD > 1) {
    // Upper triangle over a rectangle of the same resultant; water levels inside stay points.
    const float H0 = std::fabs(m_fZD_Z[0] - m_fZD_Z[m_nZD - 1]);
    // Rock sliding out on a structural plane pushes only above the plane's start: the shape ends
    // there and the column below it carries no rock pressure.
    const float plane = m_pMaoGan->m_QiangBeiJGM.m_fQiDian;
    // The shape is cut short only when the plane starts strictly inside the height; at the very
    // top or bottom the full height H0 is used.
    const bool wedge = m_pMaoGan->m_nBianPoType == JP_YANZHI && m_pMaoGan->m_nYanShiYaLiMethod == JP_YS_ZHUDONG &&
                       m_pMaoGan->m_bQiangBeiJGM && plane > kTol && plane < H0 - kTol;
    const float Hc = wedge ? plane : H0;
    const float r = c->m_nBianPoType == JP_YANZHI ? 0.2f : 0.25f;
    // The area of a triangle over zt plus a rectangle below it is e0 * Hc * (1 - r / 2), which is
    // solved here for e0. With Ea = 350, Hc = 10 and r = 0.25, e0 = 350 / 8.75 = 40 and zt = 2.5;
    // the check is 40 * 2.5 / 2 + 40 * 7.5 = 350. The lower bound avoids division by zero for a
    // vanishing height.
    const float e0 = Ea / std::max(Hc * (1 - 0.5f * r), kTol), zt = Hc * r;
    std::vector<float> levels;
    if (c->IsJinShui() && zt > kTol) {
      // Water levels are elevations; taking them from the top's elevation and changing the sign
      // gives depths below the top, as the diagram uses.
      levels.push_back(-(m_pMaoGan->m_fShuiWei_Nei - m_pMaoGan->m_fQiangDingBiaoGao));
      const float f = -(m_pMaoGan->m_fShuiWei_Wai - m_pMaoGan->m_fQiangDingBiaoGao);
      if (std::fabs(f - levels[0]) > kTol) levels.push_back(f);
      std::sort(levels.begin(), levels.end());  // keeps the points in ascending depth
    }
    int n = 0;
    // Points past kMaxPt are dropped rather than written. Callers add them in ascending depth,
    // which the later lookups rely on.
    auto add = [&](float z, float s, float x) {
      if (n < kMaxPt) m_fZD_Z[n] = z, m_fZD_Shang[n] = s, m_fZD_Xia[n] = x, ++n;
    };
    add(0, 0, 0);
    // The two passes over the levels keep the order: first those on the sloping part, then those
    // on the constant part. Levels on a corner are skipped, since that depth is a point already.
    for (float d : levels)
      if (d > kTol && d < zt - kTol) add(d, e0 * d / zt, e0 * d / zt);
    add(zt, e0, e0);
    for (float d : levels)
      if (d > zt + kTol && d < Hc - kTol) add(d, e0, e0);
    // The lower ordinate is 0, so the pressure ends here with a jump instead of tapering into the
    // next segment.
    add(Hc, e0, 0);
    if (wedge) add(H0, 0, 0);
    m_nZD = n;
  }
  // Applied after the reshaping, so the layered, two-step and reshaped diagrams are all scaled
  // alike.
  const float up = m_pMaoGan->m_fZengDaXiShu, adjust = m_pMaoGan->m_fTiaoZhengXiShu;
  for (int i = 0; i < m_nZD; ++i)
    m_fZD_Shang[i] = m_fZD_Shang[i] * up * adjust, m_fZD_Xia[i] = m_fZD_Xia[i] * up * adjust;
  return 1;
}

int CJP_LiZhuJiSuan_JD::FormJSModal_BD(CJPDTQ_Base* c, float zExc) {
  // Like its active counterpart this alters its argument, so it needs a copy.
  c->m_nTuYaLiMethod = JP_LANGKEN;
  c->m_bDuoPoJuBu = 0;
  return CJPDTQ_JiSuan_Base::FormPassiveModel(c, zExc, m_pMaoGan);
}

int CJP_LiZhuJiSuan_JD::Cal_TuYaLi_BD(float zExc, float zCal, CJPDTQ_Base* model) {
  std::unique_ptr<CJPDTQ_Base> c(model->NewDrawingCopy());
  FormJSModal_BD(c.get(), zExc);
  c->ResetSoilSlope();
  CJPDTQ_TuYaLi_LangKen& e = m_LangKen;
  e.Ini_Result();
  e.m_fH = zCal, e.m_fJXQB_X = 0, e.m_bBeiDong = 1;
  // The force and its components are kept as the engine returns them; the reduction k below goes
  // only into the ordinates.
  m_fEp = e.Js_TuYaLi1(c.get(), zCal, 0, m_fZy_BD);
  m_fEpx = e.m_fEx, m_fEpy = e.m_fEy;
  m_nBD = std::clamp(e.m_nKeyNum, 0, kMaxPt);
  // At the excavation level only the upper ordinate is cleared further down. The lower one stays,
  // so the resistance starts there with its full jump.
  const float k = m_pMaoGan->m_fBeiDongZheJian;
  for (int i = 0; i < m_nBD; ++i) {
    m_fBD_Z[i] = e.m_fKeyY[i], m_fBD_Shang[i] = e.m_fP_Shang[i] * k, m_fBD_Xia[i] = e.m_fP_Xia[i] * k;
    // Nothing resists above the excavation level.
    if (std::fabs(m_fBD_Z[i] - zExc) < kTol) m_fBD_Shang[i] = 0;
  }
  return 1;
}

int CJP_LiZhuJiSuan_JD::Get_TYL_HeLi_ZDBD(float zExc, float zCal, int bXiShu) {
  // Set before anything else because Water reads both depths during the merge.
  m_fKaiWaShen = zExc, m_fJiSuanShen = zCal;
  // Each side works on a copy already set up for it: what the two-step slope's own parameters
  // read from the model (its surcharge) is then what that side's loads leave.
  {
    std::unique_ptr<CJPDTQ_Base> c(m_pMaoGan->NewDrawingCopy());
    FormJSModal_ZD(c.get(), 0);
    Cal_TuYaLi_ZD(0, zCal, c.get());
  }
  {
    std::unique_ptr<CJPDTQ_Base> c(m_pMaoGan->NewDrawingCopy());
    FormJSModal_BD(c.get(), zExc);
    Cal_TuYaLi_BD(zExc, zCal, c.get());
  }
  return Merge_TYL_ZDBD(bXiShu);
}

// Turns the two earth diagrams into one set of depths with water added, then overwrites them with
// the result. It must therefore run once for each fresh pair of diagrams: a second run would add
// the water and the factors again.
int CJP_LiZhuJiSuan_JD::Merge_TYL_ZDBD(int bXiShu) {
  const bool factored = bXiShu && !m_bDuLi && m_pJiSuan;
  const float kA = factored ? ItemFactor(kEarth) : 1, kWB = factored ? ItemFactor(kWaterBack) : 1;
  const float kP = factored ? ItemFactor(kPassive) : 1, kWF = factored ? ItemFactor(kWaterFace) : 1;
  // The active diagram sets the range; InsertDepth discards passive points, rows and dig levels
  // outside it. Rows and dig levels become points so that StageForces has values exactly where the
  // forces jump.
  std::vector<float> list(m_fZD_Z, m_fZD_Z + m_nZD);
  for (int i = 0; i < m_nBD; ++i) InsertDepth(list, m_fBD_Z[i]);
  for (int i = 0; i < Rows(); ++i) InsertDepth(list, m_fMaoGanShen[i]);
  for (int s = 0; s < std::clamp(m_pMaoGan->m_nGongKuangNum, 0, kMaxStage); ++s)
    if (m_pMaoGan->m_GongKuang[s].m_nType == 0) InsertDepth(list, m_pMaoGan->m_GongKuang[s].m_fDepth);
  m_nJing = std::min(static_cast<int>(list.size()), kMaxPt);
  std::copy(list.begin(), list.begin() + m_nJing, m_fJing_Z);
  float aS[kMaxPt], aX[kMaxPt], pS[kMaxPt], pX[kMaxPt], wS[kMaxPt], wX[kMaxPt];
  float bS[kMaxPt], bX[kMaxPt], fS[kMaxPt], fX[kMaxPt];
  for (int i = 0; i < m_nJing; ++i) {
    const float z = m_fJing_Z[i];
    if (i + 1 == m_nJing) {
      aS[i] = m_nZD ? m_fZD_Shang[m_nZD - 1] : 0, aX[i] = m_nZD ? m_fZD_Xia[m_nZD - 1] : 0;
      pS[i] = m_nBD ? m_fBD_Shang[m_nBD - 1] : 0, pX[i] = m_nBD ? m_fBD_Xia[m_nBD - 1] : 0;
    } else {
      Resample(m_nZD, m_fZD_Z, m_fZD_Shang, m_fZD_Xia, z, aS[i], aX[i]);
      Resample(m_nBD, m_fBD_Z, m_fBD_Shang, m_fBD_Xia, z, pS[i], pX[i]);
    }
    // Sampling a hair above and a hair below the depth catches a jump in the water pressure in the
    // right half of the pair. Elevation grows upwards, so adding kTol means above.
    bS[i] = Water(-z + kTol, 1), bX[i] = Water(-z - kTol, 1);
    fS[i] = Water(-z + kTol, 0), fX[i] = Water(-z - kTol, 0);
    wS[i] = aS[i] - pS[i] + bS[i] - fS[i], wX[i] = aX[i] - pX[i] + bX[i] - fX[i];
  }
  m_nZD = m_nBD = m_nJing;
  // The stage tables take the values without partial factors, whatever bXiShu says, and their
  // earth columns hold no water; only the net columns do. The working diagrams below carry both
  // water and factors.
  const int s = std::clamp(m_nGongKuang, 0, kMaxStage - 1);
  m_nGK_Num[s] = m_nJing;
  for (int i = 0; i < m_nJing; ++i) {
    m_fZD_Z[i] = m_fBD_Z[i] = m_fGK_Z[s][i] = m_fJing_Z[i];
    m_fGK_ZD_Shang[s][i] = aS[i], m_fGK_ZD_Xia[s][i] = aX[i];
    m_fGK_BD_Shang[s][i] = pS[i], m_fGK_BD_Xia[s][i] = pX[i];
    m_fGK_Jing_Shang[s][i] = wS[i], m_fGK_Jing_Xia[s][i] = wX[i];
    m_fZD_Shang[i] = kA * aS[i] + kWB * bS[i], m_fZD_Xia[i] = kA * aX[i] + kWB * bX[i];
    m_fBD_Shang[i] = kP * pS[i] + kWF * fS[i], m_fBD_Xia[i] = kP * pX[i] + kWF * fX[i];
    m_fJing_Shang[i] = m_fZD_Shang[i] - m_fBD_Shang[i], m_fJing_Xia[i] = m_fZD_Xia[i] - m_fBD_Xia[i];
  }
  return 1;
}

int CJP_LiZhuJiSuan_JD::Get_Eai(float p1, float p2, float z1, float z2, float& F, float& zc) {
  if (std::fabs(z1 - z2) < kTol) {
    F = (p1 + p2) / 2, zc = z2;
    return 1;
  }
  // F is the trapezoid's area and zc the depth of its centroid. For ordinates 10 and 20 between
  // depths 0 and 3, F = 45 and zc = 3 - 3 * 40 / 90 = 1.67.
  F = (p1 + p2) * (z2 - z1) / 2;
  // Ordinates of opposite sign and equal size have no resultant and no centroid.
  zc = std::fabs(p1 + p2) > 1e-12f ? z2 - (z2 - z1) * (2 * p1 + p2) / (3 * (p1 + p2)) : (z1 + z2) / 2;
  return 1;
}

int CJP_LiZhuJiSuan_JD::Get_Epi(float p1, float p2, float z1, float z2, float& F, float& zc) {
  // Resistance is counted negative whichever sign the ordinates carry, so magnitudes go in and the
  // sign is put on the force. The centroid is unaffected.
  Get_Eai(std::fabs(p1), std::fabs(p2), z1, z2, F, zc);
  F = -F;
  return 1;
}

int CJP_LiZhuJiSuan_JD::Get_cX_Ea(float z, float& vShang, float& vXia) {
  OrdinateAt(m_nZD, m_fZD_Z, m_fZD_Shang, m_fZD_Xia, z, vShang, vXia);
  return 1;
}

int CJP_LiZhuJiSuan_JD::Get_cX_Ep(float z, float& vShang, float& vXia) {
  OrdinateAt(m_nBD, m_fBD_Z, m_fBD_Shang, m_fBD_Xia, z, vShang, vXia);
  return 1;
}

int CJP_LiZhuJiSuan_JD::Get_Ea(float& F, float& arm, float& M, float z) {
  // Sums the slices from the top down to z, with the moment taken about z. The slice holding z is
  // cut there using the ordinate just above z, so a jump at z itself does not enter. For z below
  // the diagram all of it counts, still with levers to z. A constant 10 cut at z = 2 gives F = 20
  // and M = 20.
  F = M = 0;
  for (int i = 0; i + 1 < m_nZD; ++i) {
    const float z0 = m_fZD_Z[i], z1 = m_fZD_Z[i + 1];
    const bool last = z0 <= z && z <= z1;
    float p2 = m_fZD_Shang[i + 1], x, f, zc;
    if (last) Get_cX_Ea(z, p2, x);
    const float p1 = m_fZD_Xia[i];
    if (std::fabs(p1) >= kTol || std::fabs(p2) >= kTol) {
      Get_Eai(p1, p2, z0, last ? z : z1, f, zc);
      F += f, M += f * (z - zc);
    }
    if (last) break;
  }
  arm = std::fabs(F) < kTol ? 0 : M / F;
  return 1;
}

int CJP_LiZhuJiSuan_JD::Get_Ep(float& F, float& arm, float& M, float z) {
  // Same walk as Get_Ea on the passive diagram, but F and M come out negative, so callers add the
  // two sides to get the net.
  F = M = 0;
  for (int i = 0; i + 1 < m_nBD; ++i) {
    const float z0 = m_fBD_Z[i], z1 = m_fBD_Z[i + 1];
    const bool last = z0 <= z && z <= z1;
    float p2 = m_fBD_Shang[i + 1], x, f, zc;
    if (last) Get_cX_Ep(z, p2, x);
    const float p1 = m_fBD_Xia[i];
    if (std::fabs(p1) >= kTol || std::fabs(p2) >= kTol) {
      Get_Epi(p1, p2, z0, last ? z : z1, f, zc);
      F += f, M += f * (z - zc);
    }
    if (last) break;
  }
  arm = std::fabs(F) < kTol ? 0 : M / F;
  return 1;
}

int CJP_LiZhuJiSuan_JD::Get_Epa(float& Fa, float& Fp, float& armA, float& armP, float& Ma, float& Mp, float z1,
                                float z2) {
  // Splits the net diagram at r. What lies above goes to Fa with its moment about r; what lies
  // between r and z2 goes to Fp, negative, with its moment about z2. The arms are thus measured
  // from two different levels. Equal z1 and z2 ask for the part above alone.
  Fa = Fp = armA = armP = Ma = Mp = 0;
  const float r = std::min(z1, z2);
  auto active = [&](float p1, float p2, float a, float b) {
    float F, zc;
    Get_Eai(p1, p2, a, b, F, zc);
    Fa += F, Ma += F * (r - zc);
  };
  auto passive = [&](float p1, float p2, float a, float b) {
    float F, zc;
    Get_Epi(p1, p2, a, b, F, zc);
    Fp += F, Mp += F * (z2 - zc);
  };
  for (int i = 0; i + 1 < m_nJing; ++i) {
    const float zi = m_fJing_Z[i], zj = m_fJing_Z[i + 1], f = m_fJing_Xia[i];
    float h = m_fJing_Shang[i + 1];
    const bool holdsZ2 = zi <= z2 && z2 <= zj;
    // A slice with no pressure at either end adds nothing, but the walk must still stop if z2 lies
    // in it.
    if (std::fabs(f) < kTol && std::fabs(h) < kTol) {
      if (holdsZ2) break;
      continue;
    }
    if (holdsZ2) {
      float as, ax, ps, px;
      Get_cX_Ea(z2, as, ax), Get_cX_Ep(z2, ps, px);
      h = as - ps;
      if (zi > r) {
        passive(f, h, zi, z2);
      } else {
        // A slice containing r is divided into two triangles, because the net pressure is taken as
        // zero at r.
        active(f, 0, zi, r);
        if (z2 > r) passive(0, h, r, z2);
      }
      break;
    }
    if (zi <= r && r < zj) {
      active(f, 0, zi, r);
      if (z2 > r) passive(0, h, r, zj);
      else break;
    } else if (zi > r) {
      passive(f, h, zi, zj);
    } else {
      active(f, h, zi, zj);
    }
  }
  // A vanishing force has no meaningful arm, so 0 is returned instead of a division.
  armA = std::fabs(Fa) < kTol ? 0 : Ma / Fa;
  armP = std::fabs(Fp) < kTol ? 0 : Mp / Fp;
  return 1;
}

int CJP_LiZhuJiSuan_JD::AddWater_JiSuanNeiLi_JD(int bXiShu, float zRef, float* y, float* p1, float* p2, int n,
                                                int sy, int sp) {
  // With neither water item switched on there is nothing to add and this counts as success; a
  // model without water or with a rock slope returns 0. The ordinates stay unchanged in both
  // cases.
  if (!ItemOn(kWaterBack) && !ItemOn(kWaterFace)) return 1;
  const CJPDTQ_MaoGan_Base* m = m_pMaoGan;
  if (!m->IsJinShui() || m->m_nBianPoType == JP_YANZHI) return 0;
  if (n <= 0) return 1;
  float fB = bXiShu ? ItemFactor(kWaterBack) : 1, fF = bXiShu ? ItemFactor(kWaterFace) : 1;
  float fE = bXiShu ? ItemFactor(kEarth) : 1;
  if (!ItemOn(kWaterBack)) fB = 0;
  if (!ItemOn(kWaterFace)) fF = 0;
  // The water is divided by the earth factor below, so a factor near zero is replaced by 1.
  if (fE < 1e-4f) fE = 1;
  for (int i = 0; i < n; ++i) {
    // sy turns the caller's depth direction into an upward one, so v is negative below the top and
    // H is an absolute elevation. sp does the same for the sign of the pressure.
    const float v = sy * y[i], H = v + m->m_fQiangDingBiaoGao;
    float wB = (m->m_fShuiWei_Nei - H) * 10, wF = (m->m_fShuiWei_Wai - H) * 10;
    // In this mode the water behind is left out, and the water in front counts only down to depth
    // zRef.
    if (m->m_nShuiMethod == 0) {
      wB = 0;
      if (v + zRef < -1e-6f) wF = 0;
    }
    if (wB < 1e-4f) wB = 0;
    if (wF < 1e-4f) wF = 0;
    // Dividing by fE lets a later multiplication of the whole ordinate by the earth factor give
    // back the water with its own factors. With wB = 20, fB = 1.2, fE = 1.5 and no front water, D
    // = 16, and 16 * 1.5 = 24 = 20 * 1.2.
    const float D = sp * (wB * fB - wF * fF) / fE;
    for (float* p : {p1 + i, p2 + i}) {
      *p += D;
      // No ordinate is left at zero: values next to it, of either sign, become a small positive
      // one.
      if (std::fabs(*p) < 1e-4f) *p = 0.001f;
    }
  }
  return 1;
}

float CJP_LiZhuJiSuan_JD::Get_0M_Pt() {
  // Finds the highest depth where the net pressure turns from push to resistance, so the merged
  // diagram must be current. Within a segment it interpolates: 30 at depth 5 and -10 at depth 7
  // give 5 + 2 * 30 / 40 = 6.5. A change of sign in a jump gives the point itself. Without a
  // crossing the bottom is returned and m_bLingDian is cleared, which StageForces reads.
  for (int i = 0; i + 1 < m_nJing; ++i) {
    if (m_fJing_Xia[i] >= 0 && m_fJing_Shang[i + 1] < 0) {
      m_bLingDian = 1;
      return m_fJing_Z[i] +
             (m_fJing_Z[i + 1] - m_fJing_Z[i]) * m_fJing_Xia[i] / (m_fJing_Xia[i] - m_fJing_Shang[i + 1]);
    }
    if (m_fJing_Shang[i] >= 0 && m_fJing_Xia[i] < 0) {
      m_bLingDian = 1;
      return m_fJing_Z[i];
    }
  }
  m_bLingDian = 0;
  return m_nJing > 0 ? m_fJing_Z[m_nJing - 1] : 0;
}

float CJP_LiZhuJiSuan_JD::StepDepth(int i) const {
  const float Hx = m_pMaoGan->m_LiZhu.m_fH1 - m_pMaoGan->m_fMaiShen;
  // Row i is sized for the dig that precedes the next row, down to that row's level plus its extra
  // dig; the last row is sized for the final depth.
  return i + 1 < Rows() ? m_fMaoGanKaiWa[i + 1] : Hx;
}

int CJP_LiZhuJiSuan_JD::AnchorsInside() const {
  const float Hx = m_pMaoGan->m_LiZhu.m_fH1 - m_pMaoGan->m_fMaiShen;
  const int n = Rows();
  // The row depths are running sums, so testing the first and the last is enough as long as no
  // spacing is negative.
  if (n > 0 && (m_fMaoGanShen[0] < 0 || m_fMaoGanShen[n - 1] > Hx)) {
    tell_error(6, "锚杆位置超出了界限!");
    return 0;
  }
  return 1;
}

int CJP_LiZhuJiSuan_JD::Cal_MaoGanForce(int bXiShu) {
  const int n = Rows();
  if (n == 0) {
    // Without rows the forces are cleared so that none from an earlier model remain.
    std::fill(std::begin(m_fMaoGanLi), std::end(m_fMaoGanLi), 0.0f);
    return 0;
  }
  if (!AnchorsInside()) return 0;
  const int stage = m_nGongKuang;
  const float zMax = m_pMaoGan->m_LiZhu.m_fH1 + kSearch, Ht = m_pMaoGan->Get_H_Qiang();
  float T[kMaxRow] = {};
  float Fa, Fp, armA, armP, Ma, Mp;
  // Row by row from the top, since each force needs the ones already found above it. Those stay
  // fixed while later steps dig deeper. With any other method the loop is skipped and all forces
  // are zero.
  for (int i = 0; i < n && (m_nFangFa == 0 || m_nFangFa == 1); ++i) {
    Get_TYL_HeLi_ZDBD(StepDepth(i), zMax, bXiShu);
    const float Di = m_fMaoGanShen[i];
    if (m_nFangFa == 1) {
      const float z0 = Get_0M_Pt();
      Get_Epa(Fa, Fp, armA, armP, Ma, Mp, z0, z0);
      float held = 0;
      // Moments about the zero point: the pressure above it less what the rows higher up hold,
      // over the lever of the new row. With Ma = 300, a zero point at 6 and a first row at 2, T =
      // 300 / 4 = 75.
      for (int k = 0; k < i; ++k) held += T[k] * (z0 - m_fMaoGanShen[k]);
      // A row at the hinge itself has no lever about it; the hinge takes that share.
      T[i] = std::fabs(z0 - Di) > kTol ? (Ma - held) / (z0 - Di) : 0;
      continue;
    }
    const float z0 = std::min(Get_0M_Pt(), zMax);
    float A = 0, sumT = 0;
    // A is the moment of the rows above about the new row; it acts in the same sense as the active
    // pressure Ma.
    for (int k = 0; k < i; ++k) A += T[k] * (Di - m_fMaoGanShen[k]), sumT += T[k];
    // Get_Epa gives arms from z0 and t and a negative resistance. The sign is turned and both
    // moments are moved to the level Di of the row.
    auto trial = [&](float t) {
      Get_Epa(Fa, Fp, armA, armP, Ma, Mp, z0, t);
      Fp = -Fp, Mp = -Mp;
      Ma = Fa * (z0 - armA - Di), Mp = Fp * (t - armP - Di);
    };
    if (i + 1 == n) {
      trial(Ht);  // the column foot as the model has it
    } else {
      // Each step seeks its own depth about its own row, from the hinge down.
      Fa = Fp = Ma = Mp = 0;
      // Deepens the trial foot until the resistance about the row outweighs the driving moments,
      // or the search range ends.
      for (float t = z0; !(A + Ma < Mp) && t < zMax;) {
        t += kStep;
        trial(t);
      }
    }
    // Horizontal balance: the new row takes what the push exceeds the resistance and the rows
    // above by.
    T[i] = Fa - Fp - sumT;
  }
  const float u = m_pMaoGan->m_LiZhu.m_fJianJu;
  // Multiplied by the same spacing that StageForces applies to the pressures, so the two can be
  // subtracted from each other.
  for (int i = 0; i < n; ++i) m_fMaoGanLi[i] = T[i] * u;
  m_nGongKuang = stage;
  return 1;
}

float CJP_LiZhuJiSuan_JD::Cal_QianGuDeep() {
  CJP_LiZhu& col = m_pMaoGan->m_LiZhu;
  // The search needs room below the column; the model gets its own values back on every path.
  struct Restore {
    // Holds a reference to the model's column and puts both values back in its destructor, so
    // early returns are covered too.
    CJP_LiZhu& c;
    int method;
    float hd;
    ~Restore() { c.m_nMethod = method, c.m_fHd = hd; }
  } keep{col, col.m_nMethod, col.m_fHd};
  col.m_nMethod = 0;
  if (!AnchorsInside()) return 0;
  const float He = col.m_fH1, zMax = He + kSearch, Hx = He - m_pMaoGan->m_fMaiShen;
  col.m_fHd = kSearch;
  const int n = Rows();
  float Fa, Fp, armA, armP, Ma, Mp;
  // The arms keep their own reference levels here, armA from z0 and armP from t; only the sign of
  // the resistance is turned.
  auto lower = [&](float z0, float t) {
    Get_Epa(Fa, Fp, armA, armP, Ma, Mp, z0, t);
    Fp = -Fp, Mp = -Mp;
  };
  float t = 0;
  if (n == 0) {
    // A cantilever turns about its trial foot.
    Get_TYL_HeLi_ZDBD(Hx, zMax, 0);
    const float z0 = std::min(Get_0M_Pt(), zMax);
    t = z0;
    // With both levels at z0 there is no resistance yet, so Mp starts at 0 and a pushing diagram
    // enters the loop.
    Get_Epa(Fa, Fp, armA, armP, Ma, Mp, z0, t);
    while (Mp <= Ma) {
      t += kStep;
      if (t >= zMax) {
        MaximumDepthWarning();
        break;
      }
      lower(z0, t);
      // The push is moved from z0 to the trial foot. With Fa = 100, armA = 2, z0 = 4 and t = 5, Ma
      // = (1 + 2) * 100 = 300.
      Ma = (t - z0 + armA) * Fa, Mp = Fp * armP;
    }
  } else if (m_nFangFa == 1) {
    float T[kMaxRow] = {}, sumT = 0;
    for (int i = 0; i < n; ++i) {
      Get_TYL_HeLi_ZDBD(StepDepth(i), zMax, 0);
      const float z0 = std::min(Get_0M_Pt(), zMax), Di = m_fMaoGanShen[i];
      Get_Epa(Fa, Fp, armA, armP, Ma, Mp, z0, z0);
      float held = 0;
      for (int k = 0; k < i; ++k) held += T[k] * (z0 - m_fMaoGanShen[k]);
      // Same balance about the zero point as in Cal_MaoGanForce, but without partial factors and
      // per unit width, since only the depth is wanted.
      T[i] = std::fabs(z0 - Di) > kTol ? (Ma - held) / (z0 - Di) : 0;
      sumT += T[i];
      t = z0;
      if (i + 1 < n) continue;
      // The lower beam from the hinge to the foot carries the hinge force.
      const float hinge = Fa - sumT;
      lower(z0, t);
      while (!((t - z0) * hinge < Mp)) {
        if (t >= zMax) {
          MaximumDepthWarning();
          break;
        }
        t += kStep;
        lower(z0, t);
      }
    }
  } else if (m_nFangFa == 0) {
    float sumT = 0;
    float T[kMaxRow] = {};
    for (int i = 0; i < n; ++i) {
      Get_TYL_HeLi_ZDBD(StepDepth(i), zMax, 0);
      const float z0 = std::min(Get_0M_Pt(), zMax), Di = m_fMaoGanShen[i];
      float A = 0;
      for (int k = 0; k < i; ++k) A += T[k] * (Di - m_fMaoGanShen[k]);
      Fa = Fp = Ma = Mp = 0;
      // Every row runs its own search because its force follows from it, but only the depth left
      // by the last row goes into the result.
      for (t = z0; !(A + Ma < Mp);) {
        t += kStep;
        if (t >= zMax) {
          MaximumDepthWarning();
          break;
        }
        lower(z0, t);
        Ma = Fa * (z0 - armA - Di), Mp = Fp * (t - armP - Di);
      }
      T[i] = Fa - Fp - sumT;
      sumT += T[i];
    }
  } else {
    return m_fQianGuDeep;
  }
  // The depth below the final dig level is enlarged by the factor, then counted from m_fH1
  // instead, which lies m_fMaiShen lower. With t = 12, Hx = 9, a factor of 1.4 and m_fMaiShen =
  // 0.5 this gives 4.2 - 0.5 = 3.7.
  m_fQianGuDeep = (t - Hx) * m_fXi - m_pMaoGan->m_fMaiShen;
  return m_fQianGuDeep;
}

void CJP_LiZhuJiSuan_JD::StageForces(int s, float ze, float (*F)[kMaxRow], float (*M1)[kMaxPt],
                                     float (*M2)[kMaxPt], float (*V1)[kMaxPt], float (*V2)[kMaxPt]) {
  const float u = m_pMaoGan->m_LiZhu.m_fJianJu;
  const int n = m_nGK_Num[s];
  // Without a zero point the start is -1, so neither of the two trimming loops at the end runs.
  const int i0 = m_bLingDian ? n - 2 : -1;
  for (int j = 0; j < n; ++j) {
    const float z = m_fGK_Z[s][j];
    float Fa, Fp, arm, Ma, Mp;
    // The resistance is already negative, hence the plain sums. The diagrams must be those of this
    // stage, with the factors wanted, as Merge_TYL_ZDBD left them.
    Get_Ea(Fa, arm, Ma, z), Get_Ep(Fp, arm, Mp, z);
    M1[s][j] = M2[s][j] = u * (Ma + Mp);
    V1[s][j] = V2[s][j] = u * (Fa + Fp);
    for (int k = 0; k < m_nMaoGanZT; ++k) {
      const float f = m_fMaoGanLi[k], d = m_fMaoGanShen[k];
      F[s][k] = f;
      // Rows are in ascending depth, so those further down cannot act at z either.
      if (z + kTol < d) break;
      if (std::fabs(d - z) < kTol) {
        // A row exactly at z has no lever, so the moment is unchanged and the shear jumps only
        // just below it.
        V2[s][j] -= f;
      } else {
        V1[s][j] -= f, V2[s][j] -= f;
        M1[s][j] -= f * (z - d), M2[s][j] -= f * (z - d);
      }
    }
  }
  if (n < 1) return;
  // Below the hinge the column carries nothing of the tail the resistance balances.
  int sB = M1[s][n - 1] <= 0;
  for (int j = i0; j >= 0; --j) {
    if (m_fGK_Z[s][j] < ze) continue;
    if (sB == 0) break;
    const int sj = M1[s][j] <= 0;
    M1[s][j + 1] = M2[s][j + 1] = 0;
    if (sj != sB) break;
  }
  // The shear is trimmed by its own change of sign, which may lie at another depth than that of
  // the moment, and without the limit at ze.
  sB = V2[s][n - 1] <= 0;
  for (int j = i0; j >= 0; --j) {
    if (sB == 0) break;
    const int sj = V2[s][j] <= 0;
    V1[s][j + 1] = V2[s][j + 1] = 0;
    if (sj != sB) break;
  }
}

int CJP_LiZhuJiSuan_JD::CalNeiLi(int s) {
  if (!m_pMaoGan || s < 0 || s >= kMaxStage) return 0;
  const CJP_GongKuang& g = m_pMaoGan->m_GongKuang[s];
  // The results of stage s - 1 are copied, so stages have to be calculated in ascending order.
  if (g.m_nType == 1 && s > 0) {
    // Installing a row changes nothing until the next excavation.
    m_nGK_Num[s] = m_nGK_Num[s - 1];
    for (auto* a : {m_fGK_Z, m_fGK_ZD_Shang, m_fGK_ZD_Xia, m_fGK_BD_Shang, m_fGK_BD_Xia, m_fGK_Jing_Shang,
                    m_fGK_Jing_Xia, m_fGK_M_Shang_BZ, m_fGK_M_Xia_BZ, m_fGK_V_Shang_BZ, m_fGK_V_Xia_BZ,
                    m_fGK_M_Shang_SJ, m_fGK_M_Xia_SJ, m_fGK_V_Shang_SJ, m_fGK_V_Xia_SJ})
      std::copy(std::begin(a[s - 1]), std::end(a[s - 1]), a[s]);
    for (auto* a : {m_fGK_MaoGan_BZ, m_fGK_MaoGan_SJ}) std::copy(std::begin(a[s - 1]), std::end(a[s - 1]), a[s]);
    return 1;
  }
  SetMaoGanZT(s);
  // Without any defined stage the final excavation depth is used.
  const float ze = m_pMaoGan->m_nGongKuangNum >= 1 ? g.m_fDepth : m_pMaoGan->m_LiZhu.m_fH1 - m_pMaoGan->m_fMaiShen;
  const float Ht = m_pMaoGan->Get_H_Qiang();
  // The first pass works without partial factors and fills the _BZ tables; the second applies them
  // and fills the _SJ tables.
  for (int design = 0; design <= 1; ++design) {
    Cal_MaoGanForce(design);
    m_nGongKuang = s;
    // Finding the anchor forces leaves the diagrams of its own last step, which reach far below
    // the column, so they are rebuilt here for this stage's dig and the real foot.
    Get_TYL_HeLi_ZDBD(ze, Ht, design);
    // Called for m_bLingDian alone, which StageForces needs; the depth returned is not used.
    Get_0M_Pt();
    if (design)
      StageForces(s, ze, m_fGK_MaoGan_SJ, m_fGK_M_Shang_SJ, m_fGK_M_Xia_SJ, m_fGK_V_Shang_SJ, m_fGK_V_Xia_SJ);
    else
      StageForces(s, ze, m_fGK_MaoGan_BZ, m_fGK_M_Shang_BZ, m_fGK_M_Xia_BZ, m_fGK_V_Shang_BZ, m_fGK_V_Xia_BZ);
  }
  return 1;
}
