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
  // The last stage takes the rest, whatever was stored for it.
  m_fStageFill[n - 1] = std::max(h - sum, 0.0f);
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

int CSoftSoilData::CheckInput() {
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
