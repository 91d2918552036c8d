// Input checks of the widening item and the normalisation of its stage fill values.
#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "items/WideningData.h"

namespace {

int StageCount(const CSoftSoilData& e) { return std::clamp(e.m_nStageCount, 0, kMaxStages); }

// The first stage i (1-based) whose successor starts before it ends, 0 when none.
int OverlappingStage(const CSoftSoilData& e) {
  const int n = StageCount(e);
  for (int i = 1; i < n; ++i)
    if (e.m_fStageTime[i][0] < e.m_fStageTime[i - 1][1]) return i;
  return 0;
}

// Surcharge preloading of one embankment: 1 when it fits its stages, else 0
// after the message of that embankment.
int CheckPreload(const CSoftSoilData& e, const char* rangeText, const char* durationText) {
  if (!e.m_bSurchargePreload) return 1;
  const int n = StageCount(e);
  const int k = e.m_nPreloadStage;
  if (k < 1 || k > n) {
    tell_error1(201, "%s", rangeText);
    return 0;
  }
  if (k < n && e.m_fStageTime[k][0] < e.m_fStageTime[k - 1][1] + e.m_fPreloadTime) {
    tell_error1(201, "%s", durationText);
    return 0;
  }
  return 1;
}

// Stage values as elevations: non-decreasing, within H, the last at H.
void NormaliseElevations(CSoftSoilData& e) {
  const int n = StageCount(e);
  if (n < 1) return;
  const float H = e.m_fEmbHeight;
  float prev = 0;
  for (int i = 0; i + 1 < n; ++i) {
    float& v = e.m_fStageFill[i];
    if (v < prev) {
      v = prev;
    } else if (v > H) {
      v = H;
      prev = H;
    } else {
      prev = v;
    }
  }
  e.m_fStageFill[n - 1] = H;
}

// Stage values as increments adding up to H.
void ClipIncrements(CSoftSoilData& e) {
  const int n = StageCount(e);
  if (n < 1) return;
  const float H = e.m_fEmbHeight;
  float sum = 0;
  for (int i = 0; i + 1 < n; ++i) {
    float& v = e.m_fStageFill[i];
    if (sum + v > H) {
      v = H - sum;
      sum = H;
    } else {
      sum += v;
    }
  }
  e.m_fStageFill[n - 1] = std::max(H - sum, 0.0f);
}

}  // namespace

int CWideningData::CheckInput() {
  if (!CComplexDamData::CheckInput()) return 0;
  // Checked here so that the message names the new embankment; the run with
  // its flags below then passes this step.
  if (m_NewEmbankment.m_bShallow && ProfileDepth() - 0.01f < m_NewEmbankment.m_ShallowLayer.m_fThick) {
    tell_error(200, "所给定的地基土层深度不够，新路堤浅层处置不能计算 !");
    return 0;
  }
  // The ground must also carry the new embankment's treatments.
  {
    CSoftSoilData& e = m_NewEmbankment;
    struct Saved {
      int vacuum, drains, granular, cement, rigid, shallow;
      float shallowThick;
    } own{m_bVacuum, m_bDrains, m_bGranular, m_bCementSoil, m_bRigidPiles, m_bShallow, m_ShallowLayer.m_fThick};
    const bool differs = e.m_bVacuum != own.vacuum || e.m_bDrains != own.drains || e.m_bGranular != own.granular ||
                         e.m_bCementSoil != own.cement || e.m_bRigidPiles != own.rigid ||
                         e.m_bShallow != own.shallow || e.m_ShallowLayer.m_fThick != own.shallowThick;
    if (m_nBuildForm == 0 && differs) {
      m_bVacuum = e.m_bVacuum;
      m_bDrains = e.m_bDrains;
      m_bGranular = e.m_bGranular;
      m_bCementSoil = e.m_bCementSoil;
      m_bRigidPiles = e.m_bRigidPiles;
      m_bShallow = e.m_bShallow;
      m_ShallowLayer.m_fThick = e.m_ShallowLayer.m_fThick;
      const int ok = CComplexDamData::CheckInput();
      m_bVacuum = own.vacuum;
      m_bDrains = own.drains;
      m_bGranular = own.granular;
      m_bCementSoil = own.cement;
      m_bRigidPiles = own.rigid;
      m_bShallow = own.shallow;
      m_ShallowLayer.m_fThick = own.shallowThick;
      if (!ok) return 0;
    }
  }

  const CSoftSoilData& e = m_NewEmbankment;
  if (!(e.m_fEmbHeight > 0)) {
    tell_error1(201, "新路堤设计高度为 %.3f(m)，必须大于 0，不能计算 !", double(e.m_fEmbHeight));
    return 0;
  }
  // Stage elevations out of order or past the design height are not refused:
  // the run normalises them on its copy (CheckStageHeights).
  const int n = StageCount(*this), m = StageCount(e);
  if (const int i = OverlappingStage(*this)) {
    tell_error1(200, "原路堤第%d工况结束时间超过第%d工况开始时间，交互工况不合理 !", i, i + 1);
    return 0;
  }
  if (n > 0 && m > 0 && m_fStageTime[n - 1][1] > e.m_fStageTime[0][0]) {
    tell_error1(200, "原路堤第%d工况结束时间超过新路堤开始修建时间，交互工况不合理 !", n);
    return 0;
  }
  if (const int i = OverlappingStage(e)) {
    tell_error1(200, "新路堤第%d工况结束时间超过第%d工况开始时间，交互工况不合理 !", i, i + 1);
    return 0;
  }
  // The reference period must reach the end of the new embankment's loading,
  // as the message says (and as the stage table derives it).
  const float loadEnd = m > 0 ? e.m_fStageTime[m - 1][1] : 0.0f;
  if (static_cast<float>(m_nRefPeriod) < loadEnd) {
    tell_error1(201, "沉降基准期 < 新路堤加载终止时间, 请改正 !");
    return 0;
  }
  if (!CheckPreload(*this, "原路堤超载预压从第几级荷载起施加错误，超出范围，请改正 !",
                    "原路堤超载预压持续时间太长，超过了下一级的加载时间，请改正 !"))
    return 0;
  if (!CheckPreload(e, "新路堤超载预压从第几级荷载起施加错误，超出范围，请改正 !",
                    "新路堤超载预压持续时间太长，超过了下一级的加载时间，请改正 !"))
    return 0;
  if (m_bEps && std::fabs(e.EpsStackThickness() - e.m_fEmbHeight) > 0.001f) {
    tell_error(201, "EPS拓宽路堤各层厚度之和不等于拓宽路堤设计高度，不能计算！");
    return 0;
  }
  return 1;
}

int CWideningData::CheckStageHeights() {
  NormaliseElevations(*this);
  NormaliseElevations(m_NewEmbankment);
  return 1;
}

int CWideningData::FillLastStages() {
  for (CSoftSoilData* e : {static_cast<CSoftSoilData*>(this), static_cast<CSoftSoilData*>(&m_NewEmbankment)})
    if (const int n = StageCount(*e); n > 0) e->m_fStageFill[n - 1] = e->m_fEmbHeight;
  return 1;
}

int CWideningData::ClipStageHeights() {
  ClipIncrements(*this);
  ClipIncrements(m_NewEmbankment);
  return 1;
}
