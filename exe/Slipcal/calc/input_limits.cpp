// What a slope item's structure can have, row by row in the dialog's order.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "calc/SlipcalCalc.h"

namespace slipcal {

namespace {

CString Named(const char* side, int layer, const char* what) {
  CString s;
  s.Format("%s第%d层土的%s", side, layer, what);
  return s;
}

// Weights, strengths and angles of a layer or region record: soil weighs
// something, its cohesion is no tension and its friction angle is less than a
// right angle.
template <class Soil>
void SoilRows(CInputLimits& t, const CSlipcalData& d, const Soil& s, const CString& prefix) {
  const bool water = d.m_bKaoLvShui != 0;
  t.push_back(Above(prefix + "重度(kN/m3)", s.m_fZhongDu, 0));
  if (water) t.push_back(Above(prefix + "饱和重度(kN/m3)", s.m_fBaoHeZhongDu, 0));
  else t.push_back(AtLeast(prefix + "饱和重度(kN/m3)", s.m_fBaoHeZhongDu, 0));
  if (s.m_nQiangDuLeiXing == 0) {
    t.push_back(AtLeast(prefix + "粘聚力(kPa)", s.m_fC, 0));
    t.push_back(AtLeast(prefix + "内摩擦角(度)", s.m_fFai, 0));
    t.push_back(Below(prefix + "内摩擦角(度)", s.m_fFai, 90));
    if (water) {
      t.push_back(AtLeast(prefix + "水下粘聚力(kPa)", s.m_fC_Shui, 0));
      t.push_back(AtLeast(prefix + "水下内摩擦角(度)", s.m_fFai_Shui, 0));
      t.push_back(Below(prefix + "水下内摩擦角(度)", s.m_fFai_Shui, 90));
    }
  } else {
    t.push_back(AtLeast(prefix + "十字板τ(kPa)", s.m_fTao, 0));
  }
}

template <class Model>
void UniformLayers(CInputLimits& t, const Model& m) {
  const struct {
    const char* side;
    int count;
    const CWDTuCeng* layers;
  } sides[] = {{"上部", m.m_nShangCengShu, m.m_ShangCeng}, {"下部", m.m_nXiaCengShu, m.m_XiaCeng}};
  for (const auto& s : sides)
    for (int i = 0; i < std::clamp(s.count, 0, static_cast<int>(std::size(m.m_ShangCeng))); ++i) {
      t.push_back(Above(Named(s.side, i + 1, "层厚度(m)"), s.layers[i].m_fHouDu, 0));
      SoilRows(t, m, s.layers[i], Named(s.side, i + 1, ""));
    }
}

void InclinedLayers(CInputLimits& t, const CSlipcalData_QingXie& m) {
  const struct {
    const char* side;
    int count;
    const CWDQingXieTuCeng* defs;
  } sides[] = {{"上部", m.m_nShangQingXieShu, m.m_ShangQingXie}, {"下部", m.m_nXiaQingXieShu, m.m_XiaQingXie}};
  for (const auto& s : sides)
    for (int i = 0; i < std::clamp(s.count, 0, CSlipcalData_QingXie::kMaxDef); ++i) {
      t.push_back(Above(Named(s.side, i + 1, "层顶线倾角(度)"), s.defs[i].m_fQingJiao, -90));
      t.push_back(Below(Named(s.side, i + 1, "层顶线倾角(度)"), s.defs[i].m_fQingJiao, 90));
      SoilRows(t, m, s.defs[i], Named(s.side, i + 1, ""));
    }
}

void Regions(CInputLimits& t, const CSlipcalData_FuZa& m) {
  for (int i = 0; i < std::clamp(m.m_nTuCengShu, 0, CSlipcalData_FuZa::kMaxTuCeng); ++i) {
    CString prefix;
    prefix.Format("第%d区域土的", i + 1);
    SoilRows(t, m, m.m_TuCeng[i], prefix);
  }
}

// The least distance from (x, y) to the ground line, its level runs included.
float GroundDistance(const CSlipcalData& d, float x, float y) {
  float px[CSlipcalData::kMaxSegments + 3], py[CSlipcalData::kMaxSegments + 3];
  const int n = d.GetPoMianPoints(px, py);
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i + 1 < n; ++i) {
    const float dx = px[i + 1] - px[i], dy = py[i + 1] - py[i], l2 = dx * dx + dy * dy;
    const float u = l2 > 0 ? std::clamp(((x - px[i]) * dx + (y - py[i]) * dy) / l2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, std::hypot(x - px[i] - u * dx, y - py[i] - u * dy));
  }
  return best;
}

}  // namespace

CInputLimits SlipcalLimits(const CSlipcalData& d) {
  CInputLimits t;
  for (int i = 0; i < std::clamp(d.m_nPoXianShu, 0, CSlipcalData::kMaxSegments); ++i) {
    CString f;
    f.Format("第%d段坡面线的水平投影(m)", i + 1);
    t.push_back(AtLeast(f, d.m_PoXian[i].m_fDx, 0));
  }
  if (const auto* m = dynamic_cast<const CSlipcalData_DengHou*>(&d)) UniformLayers(t, *m);
  // An inclined item's horizontal layers are a column built from its lines, no input.
  if (const auto* m = dynamic_cast<const CSlipcalData_QingXie*>(&d)) InclinedLayers(t, *m);
  if (const auto* m = dynamic_cast<const CSlipcalData_FuZa*>(&d)) Regions(t, *m);
  t.push_back(Above("土条宽度(m)", d.m_fTuTiaoKuan, 0));
  // A given circle must cut the ground: a radius short of the ground line
  // leaves the circle in the air or wholly inside the soil, with no mass.
  if (d.m_nMuBiao != 1 && d.m_nHuaMian == 0 && d.m_nYuanHuMuBiao == 2 && !d.IsSanDianYuanHu())
    t.push_back(Above("半径(m)", d.m_fBanJing, GroundDistance(d, d.m_fYuanXinX, d.m_fYuanXinY), "圆心到坡面线的最短距离"));
  // A design lengthens its anchors by this step: none, or a shortening,
  // never brings them to their greatest length.
  if (d.m_nMuBiao == 2) t.push_back(Above("锚固增加步长(m)", d.m_fMaoGuBuChang, 0));
  return t;
}

}  // namespace slipcal
