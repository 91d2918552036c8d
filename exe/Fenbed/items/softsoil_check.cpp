// Input checks run before an item is calculated.
#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "items/SoftSoilData.h"

int CSoftSoilData::ClipStageHeights() {
  const float h = m_fEmbHeight;
  const int n = m_nStageCount < 0 ? 0 : m_nStageCount > kMaxStages ? kMaxStages : m_nStageCount;
  if (n == 0) return 1;
  float sum = 0;
  for (int i = 0; i < n - 1; ++i) {
    if (sum + m_fStageFill[i] > h) {
      m_fStageFill[i] = h - sum;
      sum = h;
    } else {
      sum += m_fStageFill[i];
    }
  }
  // The last stage takes the rest; a stored rest that differs from it only by
  // the rounding of the subtraction is kept, so that redoing the cut changes nothing.
  const float rest = std::max(h - sum, 0.0f);
  if (std::fabs(m_fStageFill[n - 1] - rest) > kStageRestTolerance) m_fStageFill[n - 1] = rest;
  return 1;
}

int CSoftSoilData::FillLastStage() {
  const int n = m_nStageCount < 0 ? 0 : m_nStageCount > kMaxStages ? kMaxStages : m_nStageCount;
  if (n == 0) return 1;
  float sum = 0;
  for (int i = 0; i < n - 1; ++i) sum += m_fStageFill[i];
  const float rest = m_fEmbHeight - sum;
  if (rest < 0) return 0;
  if (std::fabs(m_fStageFill[n - 1] - rest) > kStageRestTolerance) m_fStageFill[n - 1] = rest;
  return 1;
}

int CSoftSoilData::CheckStages() {
  const int n = m_nStageCount > kMaxStages ? kMaxStages : m_nStageCount;
  for (int i = 0; i < n; ++i) {
    if (m_fStageTime[i][0] > m_fStageTime[i][1]) {
      tell_error1(201, "第%d级荷载起始时间 > 终止时间, 请改正 !", i + 1);
      return 0;
    }
    if (i >= 1 && m_fStageTime[i - 1][1] > m_fStageTime[i][0]) {
      tell_error1(201, "第%d级荷载起始时间 < 第%d级荷载终止时间, 请改正 !", i + 1, i);
      return 0;
    }
  }
  if (n > 0 && static_cast<float>(m_nRefPeriod) < m_fStageTime[n - 1][1]) {
    tell_error1(201, "沉降基准期 < 加载终止时间, 请改正 !");
    return 0;
  }
  if (m_bSurchargePreload) {
    const int k = m_nPreloadStage - 1;
    if (k < 0 || k > n - 1) {
      tell_error1(201, "超载预压从第几级荷载起施加错误，超出范围，请改正 !");
      return 0;
    }
    if (k < n - 1 && m_fStageTime[k][1] + m_fPreloadTime > m_fStageTime[k + 1][0]) {
      tell_error1(201, "超载预压持续时间太长，超过了下一级的加载时间，请改正 !");
      return 0;
    }
  }
  return 1;
}

float CSoftSoilData::ProfileDepth() {
  const int layers = std::clamp(m_nGroundLayerCount, 0, kMaxSoilLayers);
  if (layers == 0) return 0;
  float depth = 1e10f;
  float x[kMaxBoreholes], y[kMaxBoreholes];
  const int n = GetLayerBottomsAtBoreholes(layers - 1, x, y);
  for (int b = 0; b < n && b < kMaxBoreholes; ++b)
    if (-y[b] < depth) depth = -y[b];
  return depth;
}

// Inputs that contradict the embankment height: refused, naming the field,
// rather than cut to fit where nobody sees it. A widening item's stage values
// are elevations and are checked by the widening item itself.
int CSoftSoilData::CheckHeightInputs() {
  const float H = m_fEmbHeight;
  // The fields by the names the item's own dialog gives them.
  const char* body = IsDam() ? "堤坝" : "路堤";
  if (!(H > 0)) {
    tell_error1(201, "%s设计高度为 %.3f(m)，必须大于 0，不能计算 !", body, double(H));
    return 0;
  }
  if (IsWidening()) return 1;
  const int n = m_nStageCount < 0 ? 0 : m_nStageCount > kMaxStages ? kMaxStages : m_nStageCount;
  float sum = 0;
  for (int i = 0; i + 1 < n; ++i) {
    sum += m_fStageFill[i];
    // The last stage takes the rest of the height: the stages before it must leave it some fill.
    if (sum > H - kStageRestTolerance) {
      tell_error1(201, "第1~%d级荷载填土厚度之和 %.3f(m) 已达到%s设计高度 %.3f(m)，第%d级荷载没有填土，请改正 !",
                  i + 1, double(sum), body, double(H), n);
      return 0;
    }
  }
  // The fill layers stack from the bottom up with the top layer taking the rest:
  // the layers below it must leave it room, or it silently drops out.
  if (!IsComplexDam()) {
    const int layers = m_nEmbLayerCount < 0 ? 0 : m_nEmbLayerCount > kMaxSoilLayers ? kMaxSoilLayers : m_nEmbLayerCount;
    float below = 0;
    for (int i = 0; i + 1 < layers; ++i) {
      below += m_aEmbLayers[i].m_fThick;
      if (below > H - kStageRestTolerance) {
        tell_error1(201, "%s第1~%d层土厚度之和 %.3f(m) 已达到%s设计高度 %.3f(m)，第%d层%s土不起作用，请改正 !", body,
                    i + 1, double(below), body, double(H), layers, body);
        return 0;
      }
    }
  }
  return 1;
}

int CSoftSoilData::CheckInput() {
  if (!CheckHeightInputs()) return 0;
  const int bores = m_nBoreholeCount < 1 ? 1 : m_nBoreholeCount > kMaxBoreholes ? kMaxBoreholes : m_nBoreholeCount;
  const int layers = m_nGroundLayerCount < 0 ? 0 : m_nGroundLayerCount > kMaxSoilLayers ? kMaxSoilLayers
                                                                                        : m_nGroundLayerCount;
  const float depth = ProfileDepth();

  if (m_bVacuum) {
    if (m_bBaseDrains) {
      tell_error1(200, "所给定的地基土层底面排水，真空预压不能计算 !");
      return 0;
    }
    for (int i = 0; i < layers; ++i) {
      if (m_aGroundLayers[i].m_bDrainLayer) {
        tell_error1(200, "所给定的地基第%d土层存在排水层，真空预压不能计算 !", i + 1);
        return 0;
      }
    }
  }
  if (m_bShallow && depth - 0.01f < m_ShallowLayer.m_fThick) {
    tell_error(200, "所给定的地基土层深度不够，浅层处置不能计算 !");
    return 0;
  }

  const float length = MaxZoneLength();
  struct Treatment {
    int set;
    const char* text;
  };
  const Treatment treatments[] = {
      {m_bDrains, "所给定的地基土层深度不够，竖向排水体不能计算 !"},
      {m_bGranular, "所给定的地基土层深度不够，粒料桩不能计算 !"},
      {m_bCementSoil, "所给定的地基土层深度不够，加固土桩不能计算 !"},
      {m_bRigidPiles, "所给定的地基土层深度不够，刚性桩不能计算 !"},
  };
  for (const Treatment& t : treatments) {
    if (t.set && depth - 0.01f < length) {
      tell_error(200, t.text);
      return 0;
    }
  }

  for (int b = 1; b < bores; ++b) {
    if (m_fBoreholeX[b - 1] + 0.001f > m_fBoreholeX[b]) {
      tell_error(201, "钻孔位置未按递增顺序交互，不能计算 !");
      return 0;
    }
  }

  for (int i = 0; i < layers; ++i)
    if (!m_aGroundLayers[i].CheckSamplePressures(m_nSettleMethod, i + 1)) return 0;
  if (m_bShallow && !m_ShallowLayer.CheckSamplePressures(m_nSettleMethod, -1)) return 0;

  if (m_nSettleMethod == 1) {
    float tops[kMaxBoreholes] = {0, 0, 0, 0, 0};
    for (int i = 0; i < layers; ++i) {
      const CFenbedTuCeng& layer = m_aGroundLayers[i];
      if (!layer.CheckBoreholeSamples(bores, tops, i + 1)) return 0;
      for (int b = 0; b < kMaxBoreholes; ++b) tops[b] += layer.m_fBoreThick[b];
    }
  }

  // A sample label with a comma would cut its line in the item file.
  for (int i = 0; i < layers; ++i) {
    const CFenbedTuCeng& layer = m_aGroundLayers[i];
    for (int k = 0; k < layer.m_aSamples.GetSize(); ++k) {
      if (!CFenbedTuCengSample::IsStorableLabel(layer.m_aSamples[k].m_strLabel)) {
        tell_error1(201, "第%d层土第%d个取样的编号中不能有逗号，请改正 !", i + 1, k + 1);
        return 0;
      }
    }
  }

  if (IsEpsRoad() && std::fabs(EpsStackThickness() - m_fEmbHeight) > 0.001f) {
    tell_error(201, "EPS路堤各层厚度之和不等于路堤设计高度，不能计算！");
    return 0;
  }
  return 1;
}
