// The slip surface's own geometry: its moment centre, the outline of the mass
// above it, its slice breaks, its heights and the interslice force function.
#include "SlipcalCalc.h"

#include <algorithm>
#include <cmath>

namespace slipcal {

void CHuaMian::SetProfile(const CSlipcalData& d) {
  m_pData = &d;
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = std::min(d.GetPoMianPoints(px, py), kMaxProfile);
  m_nPoMianShu = n;
  for (int k = 0; k < n; ++k) m_fPoMianX[k] = px[k], m_fPoMianY[k] = py[k];
  if (n >= 2) {
    m_fPoMianX[0] = -1000.0f;
    m_fPoMianX[n - 1] = m_fPoMianX[n - 2] + 1000.0f;
  }
}

int CHuaMian::SetPoints(const std::vector<float>& x, const std::vector<float>& y) {
  xs = x, ys = y;
  CalcMomentCentre();
  GetSlidingOutline(m_HuaDongTi);
  BuildSlices(m_TuTiao);
  return 1;
}

int CHuaMian::CalcMomentCentre() {
  if (xs.empty()) return 0;
  MomentCentre(&m_fXc, &m_fYc);
  return 1;
}

void CHuaMian::MomentCentre(float* cx, float* cy) const {
  // The apex over the chord that sees it under the central angle, on the
  // mass's side: it stays above the surface whatever shape the polyline takes
  // between its ends.
  const float x0 = xs.front(), y0 = ys.front();
  const float d = std::hypot(xs.back() - x0, ys.back() - y0), a = std::atan2(ys.back() - y0, xs.back() - x0);
  const float beta = 1.5707964f - m_fZhongXinJiao * 0.017453292f / 2.0f;
  const float r = 0.5f * d / std::cos(beta);
  *cx = x0 + r * std::cos(a + beta);
  *cy = y0 + r * std::sin(a + beta);
}

int CHuaMian::GetSlidingOutline(std::vector<CFPoint>& outline) const {
  outline.clear();
  for (size_t i = 0; i < xs.size(); ++i) outline.emplace_back(xs[i], ys[i], 0.0f);
  if (xs.empty()) return 1;
  for (int k = m_nPoMianShu - 1; k >= 0; --k)
    if (m_fPoMianX[k] > xs.front() && m_fPoMianX[k] < xs.back()) outline.emplace_back(m_fPoMianX[k], m_fPoMianY[k], 0.0f);
  return 1;
}

int CHuaMian::GetBreaks(std::vector<float>& breaks) const {
  breaks.clear();
  for (float x : xs) AddBreakX(x, breaks);
  if (xs.empty()) return 1;
  for (int k = 0; k < m_nPoMianShu; ++k)
    if (m_fPoMianX[k] > xs.front() && m_fPoMianX[k] < xs.back()) AddBreakX(m_fPoMianX[k], breaks);
  return 1;
}

int CHuaMian::AddWaterBreaks(const std::vector<CFPoint>& outline, std::vector<float>& breaks) const {
  // The water line cuts the slices whether or not its pressures are taken: the
  // slicing of a surface does not change with the water setting.
  if (!m_pData) return 1;
  const CSlipcalData& d = *m_pData;
  std::vector<float> ox, oy;
  for (const CFPoint& p : outline) ox.push_back(p.x), oy.push_back(p.y);
  const int n = static_cast<int>(ox.size());
  auto add = [&](float x) { AddBreakX(x, breaks); };
  auto crossOutline = [&](float x1, float y1, float x2, float y2) {
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      float x = 0, y = 0;
      if (JH_GetInterPoint_LineSection_LineSection(x1, y1, x2, y2, ox[i], oy[i], ox[j], oy[j], x, y, 0.00001f) == 1)
        add(x);
    }
  };
  // The outside water's level, where the codes let it stand on the slope.
  const int code = d.m_nGuiFan;
  if (code != 0 && code != 5 && code != 8) crossOutline(-1000.0f, d.m_fPoWaiShuiWei, 10000.0f, d.m_fPoWaiShuiWei);
  float wx[CSlipcalData::kMaxSegments + 3], wy[CSlipcalData::kMaxSegments + 3];
  const int nw = d.GetShuiXianPoints(wx, wy);
  for (int k = 0; k < nw; ++k)
    if (in_domain(n, ox.data(), oy.data(), wx[k], wy[k])) add(wx[k]);
  for (int k = 0; k + 1 < nw; ++k) crossOutline(wx[k], wy[k], wx[k + 1], wy[k + 1]);
  std::vector<float> ground;
  d.BuildShuiMianJiaoDian(ground);
  for (float x : ground) add(x);
  return 1;
}

float CHuaMian::GetYAt(float x, int side) const {
  // A vertical step has two heights at one x: the side says which slice asks.
  return PolylineYAt(xs, ys, x, side);
}

float CHuaMian::Get_fx(float x) const {
  if (xs.empty()) return 1.0f;
  const float x0 = xs.front(), x1 = xs.back();
  if (std::fabs(x0 - x1) <= 0.00001f) return 1.0f;
  if (m_pData && m_pData->m_DieDai.m_nTiaoJianLi == 2) {
    if (x < x0 || x > x1) return 0.0f;
    return std::sin(3.1415927f * (x - x0) / (x1 - x0));
  }
  return 1.0f;
}

float CHuaMian::GetSurfaceHeightRange() const {
  if (m_nPoMianShu <= 0) return -200000.0f;
  float lo = m_fPoMianY[0], hi = m_fPoMianY[0];
  for (int k = 1; k < m_nPoMianShu; ++k) lo = std::min(lo, m_fPoMianY[k]), hi = std::max(hi, m_fPoMianY[k]);
  return hi - lo;
}

// ---- the polyline on complex-layer data ---------------------------------------------

void CHuaMian_ZheXian::TakeData(CSlipcalData& d) {
  m_pData2 = &d;
  SetProfile(d);
  m_fYuanXinX = d.m_fYuanXinX, m_fYuanXinY = d.m_fYuanXinY, m_fBanJing = d.m_fBanJing;
  // The item's own slice width: an engine's fallback for a width it cannot use
  // is its own, and must not widen the slices of a surface drawn before a run.
  m_fTiaoKuan = std::max(d.m_fTuTiaoKuan, 0.001f);
  // The reinforcement as the data places it: head on the face, far end along its inclination.
  d.CalcJinDaiDuanDian();
  m_nJinDaiShu = std::clamp(d.m_nJinDaiShu, 0, std::min(CSlipcalData::kMaxJinDai, kMaxJinDai));
  for (int i = 0; i < m_nJinDaiShu; ++i) {
    m_fJinDaiTouX[i] = d.m_fJinDaiTouX[i], m_fJinDaiTouY[i] = d.m_fJinDaiTouY[i];
    m_fJinDaiWeiX[i] = d.m_fJinDaiWeiX[i], m_fJinDaiWeiY[i] = d.m_fJinDaiWeiY[i];
  }
}

CHuaMian_ZheXian::CHuaMian_ZheXian(CSlipcalData& d) {
  TakeData(d);
  const CHuaMian_ZheXian given = Given(d);
  SetPoints(given.xs, given.ys);
}

CTiaoFenFaBase* CHuaMian_ZheXian::Asked() const {
  if (CTiaoFenFaBase* e = Engine()) return e;
  if (!m_pData2) return nullptr;
  if (!m_pStandIn || m_pStandIn->m_pData != m_pData2) m_pStandIn = MakeEngine(m_pData2);
  return m_pStandIn.get();
}

void CHuaMian_ZheXian::Bind(CTiaoFenFaBase& engine) {
  m_pEngine = &engine;
  m_Alive = engine.m_Life.token;
  m_pStandIn.reset();
  m_EngineSlices = EngineSlices();
  TakeData(*engine.m_pData);
  // The mass stands on the ground as the data now holds it.
  if (!xs.empty()) GetSlidingOutline(m_HuaDongTi);
}

int CHuaMian_ZheXian::GetBreaks(std::vector<float>& breaks) const {
  if (!m_pData2) return 0;
  CHuaMian::GetBreaks(breaks);
  AddSoilBreaks(m_HuaDongTi, breaks);
  AddWaterBreaks(m_HuaDongTi, breaks);
  return 1;
}

int CHuaMian_ZheXian::AddSoilBreaks(const std::vector<CFPoint>& outline, std::vector<float>& breaks) const {
  if (!m_pData2) return CHuaMian::AddSoilBreaks(outline, breaks);
  std::vector<float> ox, oy;
  for (const CFPoint& p : outline) ox.push_back(p.x), oy.push_back(p.y);
  AddPolylineSoilBreaks(*m_pData2, xs, ys, ox, oy, [&](float x) { AddBreakX(x, breaks); });
  // Where a region's edge comes out of the ground the soil under the slices'
  // tops changes, whether or not the mass's outline runs along the ground there.
  if (const auto* fuza = dynamic_cast<const CSlipcalData_FuZa*>(m_pData2)) {
    std::vector<int> a, b;
    fuza->CollectFenJieXian(a, b);
    for (size_t k = 0; k < a.size(); ++k) {
      float ax, ay, bx, by;
      if (!fuza->GetPoXianPoint(a[k], &ax, &ay) || !fuza->GetPoXianPoint(b[k], &bx, &by)) continue;
      for (int i = 0; i + 1 < m_nPoMianShu; ++i) {
        float px = 0, py = 0;
        if (JH_GetInterPoint_LineSection_LineSection(ax, ay, bx, by, m_fPoMianX[i], m_fPoMianY[i], m_fPoMianX[i + 1],
                                                     m_fPoMianY[i + 1], px, py, 0.00001f) == 1)
          AddBreakX(px, breaks);
      }
    }
  }
  return 1;
}

int CHuaMian_ZheXian::GetStrengthAt(float x, float y, float* c, float* fai) const {
  // The point of the slip surface: on a given polyline its segment may hold
  // the mass with a strength of its own. Complex layers answer it alone, so a
  // surface kept past its run's engine still knows its soil.
  if (const auto* fuza = dynamic_cast<const CSlipcalData_FuZa*>(m_pData2)) return fuza->GetCFai_At(x, y, c, fai);
  CTiaoFenFaBase* e = Asked();
  if (!e) return CHuaMian::GetStrengthAt(x, y, c, fai);
  e->GetCFai(x, y, c, fai);
  return 1;
}

int CHuaMian_ZheXian::GetSliceLoads(float x1, float y1, float x2, float y2, CWDTuTiaoLi* loads) const {
  if (!m_pData2) return CHuaMian::GetSliceLoads(x1, y1, x2, y2, loads);
  m_pData2->GetPorePressure(x1, y1, x2, y2, loads);
  return 1;
}

int CHuaMian_ZheXian::GetReinforcementForce(int record, int slice, float x, float y, float farX, float farY,
                                            float* along, float* normal) const {
  CTiaoFenFaBase* e = Asked();
  if (!e) return CHuaMian::GetReinforcementForce(record, slice, x, y, farX, farY, along, normal);
  CSlipcalData& d = *e->m_pData;
  const float f = d.GetJinDaiLi(record, x, y, farX, farY);
  // A geotextile told to pull along the surface gives its whole force there.
  if (d.m_nJinDaiLeiXing == 0 && d.m_bJinDaiFangXiang == 0) {
    *along = f, *normal = 0.0f;
    return 1;
  }
  // Any other strip pulls along itself, split against the slice's own base at
  // the angle the slice gives itself. The bar's direction is a whole turn's
  // angle and the difference is taken as it falls: folding it back would move
  // the split's last digits.
  float alfa = 0.0f;
  if (slice >= 0 && static_cast<size_t>(slice) < m_TuTiao.size()) alfa = m_TuTiao[static_cast<size_t>(slice)].GetAlfa();
  const float beta = alfa - get_line_angle(x, y, farX, farY);
  *along = std::max(f * std::cos(beta), 0.0f);
  *normal = std::max(f * std::sin(beta), 0.0f);
  return 1;
}

int CHuaMian_ZheXian::BuildSlices(std::vector<CHuaMianDuan>& slices) const {
  // Kept past its engine, the surface is cut on the data as it stands now.
  if (!Engine()) m_pStandIn.reset();
  CTiaoFenFaBase* e = Asked();
  if (!e) return CHuaMian::BuildSlices(slices);
  const std::vector<Slice> s = e->BuildSlices(*this);
  // The engine solves on its own form of these slices: kept for the polyline
  // they were cut on, so that solving this surface does not cut it again.
  m_EngineSlices.slices = s, m_EngineSlices.xs = xs, m_EngineSlices.ys = ys, m_EngineSlices.engine = e;
  m_EngineSlices.alive = e->m_Life.token;
  slices.clear();
  for (const Slice& one : s) slices.push_back(ToHuaMianDuan(one, m_fXc, m_fYc));
  return 1;
}
int CHuaMian_ZheXian::DrawAnchors(CBase_SGT* canvas, float dx, float dy) const {
  if (!m_pData2) return CHuaMian::DrawAnchors(canvas, dx, dy);
  DrawAnchorMarks(*m_pData2, canvas, dx, dy);
  return 1;
}

}  // namespace slipcal
