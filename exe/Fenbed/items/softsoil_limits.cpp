// What an embankment on soft ground can have, row by row in the dialog's order.
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "items/ComplexDamData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"

namespace {

CString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
CString Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char text[200];
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Soil weighs something, its cohesion is no tension and its friction angle is
// less than a right angle.
void StrengthRows(CInputLimits& t, const CString& prefix, float c, float phi) {
  t.push_back(AtLeast(prefix + "内聚力(kPa)", c, 0));
  t.push_back(AtLeast(prefix + "内摩擦角(度)", phi, 0));
  t.push_back(Below(prefix + "内摩擦角(度)", phi, 90));
}

// Piles of a zone stand apart: a spacing up to the diameter overlaps them.
template <class Zone>
void ZoneRows(CInputLimits& t, int on, int count, const Zone* zones, const char* kind) {
  if (!on) return;
  for (int i = 0; i < std::clamp(count, 0, kMaxTreatmentZones); ++i) {
    const Zone& z = zones[i];
    t.push_back(Above(Format("第%d区%s直径(m)", i + 1, kind), z.m_fDiameter, 0));
    t.push_back(AtLeast(Format("第%d区%s长度(m)", i + 1, kind), z.m_fLength, 0));
    t.push_back(Above(Format("第%d区%s间距(m)", i + 1, kind), z.m_fSpacing, z.m_fDiameter, Format("%s直径", kind)));
  }
}

// A slope side of a dam climbs from its toe to the crest: no segment runs
// back, and no point of the side lies below the base or above the design
// height (the last segment is fitted to the height, so its rise is not asked).
void SlopeRows(CInputLimits& t, const char* side, const DamSlopeSegment* segments, int count, float H) {
  const int n = std::clamp(count, 0, kMaxSlopeSegments);
  float y = 0;
  for (int i = 0; i < n; ++i) {
    t.push_back(AtLeast(Format("堤坝%s第%d段坡面水平投影长(m)", side, i + 1), segments[i].dx, 0));
    if (i + 1 < n && H > 0) t.push_back(Within(Format("堤坝%s第%d段坡面竖向投影长(m)", side, i + 1), segments[i].dy, -y, H - y));
    y += segments[i].dy;
  }
}

void DamRows(CInputLimits& t, const CSoftSoilData& d) {
  const auto* dam = dynamic_cast<const CSimpleDamData*>(&d);
  if (!dam) return;
  SlopeRows(t, "左侧", dam->m_aLeftSlope, dam->m_nLeftSlopeCount, d.m_fEmbHeight);
  SlopeRows(t, "右侧", dam->m_aRightSlope, dam->m_nRightSlopeCount, d.m_fEmbHeight);
  t.push_back(AtLeast("竣工至注水到工作水位时间(月)", dam->m_fFillMonths, 0));
  if (const auto* regions = dynamic_cast<const CComplexDamData*>(&d)) {
    for (int r = 0; r < std::clamp(regions->m_nRegionCount, 0, kMaxDamRegions); ++r) {
      const DamRegionRec& g = regions->m_aRegions[r];
      const CString prefix = Format("第%d个堤坝土层的", r + 1);
      t.push_back(Above(prefix + "重度(kN/m3)", g.m_fGama, 0));
      t.push_back(Above(prefix + "饱和重度(kN/m3)", g.m_fGama1, 0));
      StrengthRows(t, prefix, g.m_fC, g.m_fFai);
      StrengthRows(t, prefix + "水下", g.m_fC1, g.m_fFai1);
    }
  } else {
    // The dam body under water takes its saturated weight and its strength under water.
    for (int i = 0; i < std::clamp(d.m_nEmbLayerCount, 0, kMaxSoilLayers); ++i) {
      const CFenbedTuCengSample& s = d.m_aEmbLayers[i].m_Sample;
      const CString prefix = Format("堤坝第%d层土的", i + 1);
      t.push_back(Above(prefix + "饱和重度(kN/m3)", s.m_fGama1, 0));
      StrengthRows(t, prefix + "水下", s.m_fC1, s.m_fFai1);
    }
  }
}

// The given-time consolidation picture of a widening writes a number at every
// grid point; a step far finer than its range would ask for millions of them.
// Whichever embankment the picture is drawn under, its grid keeps within
// kMaxConsolMapSteps steps each way.
void ConsolMapRows(CInputLimits& t, const CSoftSoilData& d) {
  const auto* w = dynamic_cast<const CWideningData*>(&d);
  if (!w || !d.m_bConsolMap) return;
  auto baseWidth = [](const CSimpleDamData& e) {
    float b = e.m_fTopWidth;
    for (int i = 0; i < std::clamp(e.m_nLeftSlopeCount, 0, kMaxSlopeSegments); ++i) b += e.m_aLeftSlope[i].dx;
    for (int i = 0; i < std::clamp(e.m_nRightSlopeCount, 0, kMaxSlopeSegments); ++i) b += e.m_aRightSlope[i].dx;
    return b;
  };
  const double B = std::max(baseWidth(*w), baseWidth(w->m_NewEmbankment));
  const double half = B * d.m_fConsolMapWidth / 2, depth = B * d.m_fConsolMapDepth;
  const CString field = "输出点的距离间隔(m)";
  t.push_back(AtLeast(field, d.m_fConsolMapStep, half / kMaxConsolMapSteps,
                      Format("输出水平范围半宽的1/%d", kMaxConsolMapSteps)));
  t.push_back(AtLeast(field, d.m_fConsolMapStep, depth / kMaxConsolMapSteps,
                      Format("输出竖向深度的1/%d", kMaxConsolMapSteps)));
}

}  // namespace

CInputLimits SoftSoilLimits(const CSoftSoilData& d) {
  CInputLimits t;
  const char* body = d.IsDam() ? "堤坝" : "路堤";
  const float H = d.m_fEmbHeight;
  const CString height = Format("%s设计高度", body);
  // The fill layers stack up to H, the top layer taking the rest: below it they
  // may reach H, never pass it. A sum that passes H only by the rounding of its
  // terms is H. (Stage fills that pass H are cut to it before a run.)
  const double reach = double(H) + kStageRestTolerance;
  t.push_back(Above(height + "(m)", H, 0));
  t.push_back(AtLeast(Format("%s设计顶宽(m)", body), d.m_fTopWidth, 0));
  t.push_back(AtLeast(Format("%s边坡坡度(1:m)", body), d.m_fSlope, 0));
  if (!d.IsComplexDam()) {
    const int layers = std::clamp(d.m_nEmbLayerCount, 0, kMaxSoilLayers);
    double below = 0;
    for (int i = 0; i < layers; ++i) {
      const CFenbedTuCeng& l = d.m_aEmbLayers[i];
      const CString prefix = Format("%s第%d层土的", body, i + 1);
      if (i + 1 < layers) {
        t.push_back(AtLeast(prefix + "层厚度(m)", l.m_fThick, 0));
        // A widening item's fill layers are told against its own outlines.
        below += l.m_fThick;
        if (!d.IsWidening())
          t.push_back(AtMost(Format("%s第1~%d层土厚度之和(m)", body, i + 1), below, reach, height));
      }
      t.push_back(Above(prefix + "重度(kN/m3)", l.m_Sample.m_fGama, 0));
      StrengthRows(t, prefix, l.m_Sample.m_fC, l.m_Sample.m_fFai);
    }
  }
  if (d.IsDam()) DamRows(t, d);
  const int bores = std::clamp(d.m_nBoreholeCount, 1, kMaxBoreholes);
  for (int i = 0; i < std::clamp(d.m_nGroundLayerCount, 0, kMaxSoilLayers); ++i) {
    const CFenbedTuCeng& l = d.m_aGroundLayers[i];
    const CString prefix = Format("第%d层地基土的", i + 1);
    for (int b = 0; b < bores; ++b) t.push_back(AtLeast(Format("第%d层地基土在第%d个钻孔处的厚度(m)", i + 1, b + 1), l.m_fBoreThick[b], 0));
    // A sample's 0 is a value not given; the layer takes the mean of the
    // values given, and some weight must be given.
    for (int k = 0; k < l.m_aSamples.GetSize(); ++k) {
      const CFenbedTuCengSample& s = l.m_aSamples[k];
      const CString of = Format("第%d层地基土第%d个取样的", i + 1, k + 1);
      t.push_back(AtLeast(of + "重度(kN/m3)", s.m_fGama, 0));
      t.push_back(AtLeast(of + "饱和重度(kN/m3)", s.m_fGama1, 0));
      t.push_back(AtLeast(of + "承载力值(kPa)", s.m_fFa_CZL, 0));
      t.push_back(AtLeast(of + "快剪C(kPa)", s.m_fC, 0));
      t.push_back(AtLeast(of + "快剪φ(度)", s.m_fFai, 0));
      t.push_back(Below(of + "快剪φ(度)", s.m_fFai, 90));
    }
    t.push_back(Above(prefix + "重度(kN/m3)", l.TongJi("m_fGama"), 0));
    t.push_back(Above(prefix + "饱和重度(kN/m3)", l.TongJi("m_fGama1"), 0));
  }
  ZoneRows(t, d.m_bDrains, d.m_nDrainZones, d.m_aDrainZones, "竖向排水体");
  ZoneRows(t, d.m_bGranular, d.m_nGranularZones, d.m_aGranularZones, "粒料桩");
  ZoneRows(t, d.m_bCementSoil, d.m_nCementZones, d.m_aCementZones, "加固土桩");
  ZoneRows(t, d.m_bRigidPiles, d.m_nRigidZones, d.m_aRigidZones, "刚性桩");
  // A dam's piles are pipe piles: their settlement divides by the wall's
  // section, which a wall of nothing or one reaching the axis does not have.
  if (d.IsDam() && d.m_bRigidPiles) {
    for (int i = 0; i < std::clamp(d.m_nRigidZones, 1, kMaxTreatmentZones); ++i) {
      const RigidPileZoneRec& z = d.m_aRigidZones[i];
      const CString wall = Format("第%d区管桩壁厚(mm)", i + 1);
      t.push_back(Above(wall, z.m_fWallThick, 0));
      t.push_back(Below(wall, z.m_fWallThick, 500 * z.m_fDiameter, "管桩外径的一半"));
    }
  }
  // The formula method divides the instant settlement by the modulus.
  if (!d.UsesFullLayerReport()) t.push_back(Above("计算瞬时沉降地基弹性模量(MPa)", d.m_fImmediateE, 0));
  ConsolMapRows(t, d);
  return t;
}
