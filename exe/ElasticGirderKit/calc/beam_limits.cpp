#include "calc/beam_limits.h"

#include <algorithm>

namespace {

CString SpanField(size_t span, const char* field) {
  CString s;
  s.Format("第%d跨 %s", static_cast<int>(span + 1), field);
  return s;
}

// The common calculation parameters: the partial factors and the element length.
void BaseLimits(const CBeamBaseData& b, bool elements, CInputLimits& t) {
  t.push_back(Above("恒载分项系数", b.deadFactor, 0));
  t.push_back(Above("活载分项系数", b.liveFactor, 0));
  if (elements) t.push_back(Above("最小单元长度(m)", b.minElementLength, 0));
}

}  // namespace

CInputLimits WinklerLimits(const CBeamWinklerItem& item) {
  CInputLimits t;
  for (size_t i = 0; i < item.spans.size(); ++i) {
    const CBeamSpan& s = item.spans[i];
    t.push_back(Above(SpanField(i, "跨长(m)"), s.length, 0));
    t.push_back(Above(SpanField(i, "惯性矩(10^-4m^4)"), s.inertia, 0));
    t.push_back(Above(SpanField(i, "截面底宽(m)"), s.width, 0));
    t.push_back(Above(SpanField(i, "截面高度(m)"), s.height, 0));
    t.push_back(Above(SpanField(i, "截面面积(m^2)"), s.area, 0));
    t.push_back(AtLeast(SpanField(i, "材料容重(kN/m^3)"), s.unitWeight, 0));
    t.push_back(Above(SpanField(i, "基床系数(kN/m^3)"), s.bedCoefficient, 0));
    // A Poisson's ratio above 0.5 is no solid's.
    t.push_back(AtLeast(SpanField(i, "泊松比"), s.poisson, 0));
    t.push_back(AtMost(SpanField(i, "泊松比"), s.poisson, 0.5));
    t.push_back(Above(SpanField(i, "梁弹性模量(MPa)"), s.modulus, 0));
  }
  BaseLimits(item.base, true, t);
  return t;
}

CInputLimits GuoLimits(const CBeamGuoItem& item) {
  CInputLimits t;
  const CBeamGuoSpan& s = item.span;
  t.push_back(Above("梁半跨长l(m)", s.halfLength, 0));
  t.push_back(Above("梁高h(m)", s.height, 0));
  t.push_back(Above("梁宽(m)", s.width, 0));
  t.push_back(Above("梁弹性模量E(10^4MPa)", s.beamModulus, 0));
  t.push_back(Above("地基压缩模量E0(MPa)", s.foundationModulus, 0));
  t.push_back(AtLeast("梁容重(kN/m^3)", s.unitWeight, 0));
  t.push_back(Within("计算分段数(全梁)", s.segmentCount, kGuoMinSegments, kGuoMaxSegments));
  t.push_back(AtLeast("局载计算单元长(m)", s.unitLength, 0.001));
  t.push_back(AtMost("局载计算单元长(m)", s.unitLength, s.halfLength, "梁半跨长"));
  if (s.userT == 1) t.push_back(AtLeast("梁的柔度参数t", item.adoptedT, 0));
  BaseLimits(item.base, false, t);
  return t;
}

CInputLimits InteractLimits(const CBeamInteractItem& item) {
  CInputLimits t;
  for (size_t i = 0; i < item.spans.size(); ++i) {
    const CBeamSpanEx& s = item.spans[i];
    t.push_back(Above(SpanField(i, "梁跨长(m)"), s.length, 0));
    t.push_back(Above(SpanField(i, "截面面积A(mm^2)"), s.section.m_fArea, 0));
    t.push_back(Above(SpanField(i, "截面惯性矩I(mm^4)"), s.section.m_fInertia, 0));
  }
  const CBeamInteractBaseData& b = item.base;
  if (item.model == 0) t.push_back(Above("基床系数K(kN/m3)", b.bedCoefficient, 0));
  if (item.model == 1 || item.model == 3) {
    t.push_back(Above("地基变形模量E0(MPa)", b.foundationModulus, 0));
    t.push_back(Above("地基泊松比u0", b.foundationPoisson, 0));
    // 0.5 is a ground that keeps its volume (a saturated clay loaded at
    // once); only above it is no soil's.
    t.push_back(AtMost("地基泊松比u0", b.foundationPoisson, 0.5));
  }
  if (item.model == 2) {
    for (int k = 0; k < std::clamp(b.layerCount, 0, kBeamMaxLayers); ++k) {
      CString thick, es;
      thick.Format("第%d层 土层厚(m)", k + 1);
      es.Format("第%d层 地基压缩模量Es(MPa)", k + 1);
      t.push_back(Above(thick, b.layerThickness[k], 0));
      t.push_back(Above(es, b.layerEs[k], 0));
    }
    t.push_back(Above("压缩层深度(m)", b.compressionDepth, 0));
  }
  if (b.userMaterial == 1) {
    t.push_back(Above("梁弹性模量E(10^4MPa)", b.beamModulus, 0));
    t.push_back(AtLeast("梁泊松比u", b.beamPoisson, 0));
    t.push_back(AtMost("梁泊松比u", b.beamPoisson, 0.5));
  }
  t.push_back(AtLeast("梁容重(kN/m3)", b.beamUnitWeight, 0));
  BaseLimits(b, true, t);
  return t;
}
