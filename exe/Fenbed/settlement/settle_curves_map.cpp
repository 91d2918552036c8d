// The picture of the degree of consolidation of the ground points at the
// item's given time: a grid of values under the embankment drawing, each
// value coloured by its place between the least and the largest degree.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "items/SoftSoilData.h"
#include "settlement/SettlementCalc.h"
#include "settlement/StressDiagram.h"
#include "settlement/settle_stage_shared.h"
#include "stability/SlipCircle.h"

using namespace stage_settle;

namespace {

constexpr float kShownDegree = 0.0001f;
constexpr int kMapEntry = 1;  // result entry of the picture
constexpr int kMaxGridSteps = 2000;

float FillThickness(const CSoftSoilData* item) {
  float sum = 0;
  const int n = std::clamp(item->m_nEmbLayerCount, 0, kMaxSoilLayers);
  for (int i = 0; i < n; ++i) sum += item->m_aEmbLayers[i].m_fThick;
  return sum;
}

}  // namespace

int CSettlementCalc::WriteConsolidationAtTime(FILE*) {
  CSoftSoilData* item = m_pItem;
  if (!item) return 0;
  tell_error(0, "计算给定时间的地基各点固结度");
  const float tg = item->m_fConsolMapTime;
  float h = 0, dh = 0;
  FillHeightAtTime(tg, h, dh);
  h = std::min(h, FillThickness(item));

  std::unique_ptr<CSoftSoilData> copy(item->MakeCalcCopy());
  if (!copy) return 0;
  MakeItemAtHeight(item, copy.get(), h, 0);
  const float B = copy->BaseWidth();
  const float u = item->m_fConsolMapStep;
  if (!(u > kTiny)) {
    tell_error(0, "给定时间地基各点固结度的网格间距必须大于0 !");
    return 0;
  }
  const float a = B * item->m_fConsolMapWidth / 2;
  const float d = B * item->m_fConsolMapDepth;
  const int nx = std::clamp(static_cast<int>(a / u), 0, kMaxGridSteps);
  const int nz = std::clamp(static_cast<int>(d / u), 0, kMaxGridSteps);
  const float x0 = -u * static_cast<float>(nx) + B / 2;
  const float textHeight = u / 8 * 1000;
  const float t = tg * kMonthSeconds;
  SetProfileMode(item, false);

  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  if (!canvas) return 0;
  {
    std::unique_ptr<CSoftSoilData> drawn(copy->MakeCalcCopy());
    if (item->m_bVacuum && t < 1) drawn->m_nSketchMode = -1;
    drawn->DrawSketch(canvas.get());
  }

  // The rigid piles carry the fill placed so far against the whole fill.
  float rx1 = 0, rx2 = 0, rh = 0;
  if (item->m_bRigidPiles) item->GetTreatmentExtent(rx1, rx2, rh);
  const float fullLoad = item->FillLoadAtHeight(item->m_fEmbHeight);
  const float loadNow = item->FillLoadAtHeight(h);
  const float pileDegree = fullLoad < kTiny ? 1 : std::min(loadNow / fullLoad, 1.0f);

  // The grid points count their own blocks; the calculation point's count is
  // given back afterwards for the sections that follow.
  const int savedBlocks = m_nBlockCount;
  float Umax = 0, Umin = 0;
  bool first = true;
  char text[32];
  for (int i = -nx; i <= nx; ++i) {
    const float x = x0 + static_cast<float>(i + nx) * u;
    SetCalculationPoint(x);
    m_nBlockCount = item->CountConsolidationBlocks(x);
    ConsolidationDegreeAt(x, t, 1);
    CopySoilColumn(copy.get());
    CopyConsolidationProfile(copy.get());
    const TreatmentZoneRec* zone = item->m_bRigidPiles ? item->FindZoneAt(x) : nullptr;
    for (int j = 0; j <= nz; ++j) {
      const float z = static_cast<float>(j) * u;
      float U = copy->ConsolidationDegreeAtDepth(x, -z);
      if (zone && z <= zone->m_fLength && x >= rx1 && x <= rx2) U = pileDegree;
      if (first) {
        Umax = Umin = U;
        first = false;
      }
      Umax = std::max(Umax, U);
      Umin = std::min(Umin, U);
      if (U > kShownDegree) {
        std::snprintf(text, sizeof text, "%.3f", U);
        canvas->Draw_Text(x * 1000, -z * 1000, textHeight, 0, text);
      }
    }
  }

  m_nBlockCount = savedBlocks;

  CSlipCircleBase colours;
  colours.m_pCanvas = canvas.get();
  colours.m_fGridMinK = Umin;
  colours.m_fGridMaxK = Umax;
  colours.ColourFactorLabels();
  colours.m_pCanvas = nullptr;

  char title[128];
  std::snprintf(title, sizeof title, "时间为%.3f月时地基各点固结度", tg);
  SaveResultDrawing(item, canvas.get(), kMapEntry, title);
  return 1;
}
