#include "grout/treat_limits.h"

#include <algorithm>
#include <string>

namespace grout {
namespace {

CString Layer(int i, const char* field) { return CString("第") + std::to_string(i + 1).c_str() + "层土" + field; }

}  // namespace

CInputLimits TreatLimits(const CTreatItem& m) {
  // The footing's sizes, the water table and the cushion are refused by the
  // item's own check, in its words; this table holds what that check lets pass.
  CInputLimits t;
  const CTreatFoundation& f = m.m_Foundation;
  if (f.m_nPressureMode == 1) {
    t.push_back(AtLeast("基底压力平均值p(kPa)", f.m_fP, 0));
    t.push_back(AtLeast("基底压力最大值pMax(kPa)", f.m_fPmax, f.m_fP, "基底压力平均值"));
  } else {
    // Below the water table the cover weighs its buoyant weight, about 10; no fill weighs more than rock.
    t.push_back(Above("基础覆土容重(kN/m3)", f.m_fGama, 0));
    t.push_back(AtMost("基础覆土容重(kN/m3)", f.m_fGama, 30));
  }

  const CTreatSoilLayers& s = m.m_SoilLayers;
  t.push_back(Above("压缩层底深度(m)", s.m_fCompressDepth, 0));
  const int layers = std::clamp(s.m_nLayers, 0, static_cast<int>(s.m_Layers.size()));
  for (int i = 0; i < layers; ++i) {
    const CTreatSoilLayer& l = s.m_Layers[static_cast<size_t>(i)];
    t.push_back(Above(Layer(i, "厚度(m)"), l.m_fThick, 0));
    // A soil weighs something and no more than rock: peat can weigh less than
    // water, though saturated every soil is heavier than water.
    t.push_back(Above(Layer(i, "天然重度(kN/m3)"), l.m_fGama, 0));
    t.push_back(AtMost(Layer(i, "天然重度(kN/m3)"), l.m_fGama, 30));
    if (!s.IsInputLayerAboveWater(i)) t.push_back(Within(Layer(i, "饱和重度(kN/m3)"), l.m_fGamaSat, 10, 30));
    t.push_back(AtLeast(Layer(i, "粘聚力(kPa)"), l.m_fC, 0));
    t.push_back(AtLeast(Layer(i, "内摩擦角(度)"), l.m_fPhi, 0));
    t.push_back(Below(Layer(i, "内摩擦角(度)"), l.m_fPhi, 90));
    t.push_back(Above(Layer(i, "承载力(kPa)"), l.m_fFak, 0));
    t.push_back(Above(Layer(i, "压缩模量Es(MPa)"), l.m_fEs, 0));
    t.push_back(AtLeast(Layer(i, "桩的侧阻力特征值(kPa)"), l.m_fQsi, 0));
    t.push_back(AtLeast(Layer(i, "桩的端阻力特征值(kPa)"), l.m_fQp, 0));
  }

  if (const CTreatMethod* p = m.m_nMethod == 0 ? nullptr : m.MethodObject(m.m_nMethod)) {
    t.push_back(Above("桩长度(m)", p->m_fLength, 0));
    t.push_back(AtLeast("褥垫层厚度(mm)", p->m_nCushionThick, 0));
  }
  return t;
}

}  // namespace grout
