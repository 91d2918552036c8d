// Sections (三) and (四): the fill height with the settlement, and with the
// degree of consolidation at the output point, against time from the start
// of vacuum preloading or of the first stage to the end of the reference
// period; and the fill height at any time, which the stability stages use too.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "mfc/encoding.h"
#include "settlement/SettlementCalc.h"
#include "settlement/StressDiagram.h"
#include "settlement/settle_stage_shared.h"

using namespace stage_settle;

namespace {

constexpr float kAfterLastStage = 1e8f;  // months: the pause after the last stage never ends
constexpr float kVacuumEdge = 0.0001f;   // months beside the ends of the vacuum period
constexpr float kRowGap = 0.0005f;       // months between two listed vacuum-period rows
constexpr float kSameTime = 0.00001f;
constexpr int kDivisions = 10;
constexpr const char* kVacuumText = "真空预压";

bool SameTime(float a, float b) { return std::fabs(a - b) < kSameTime; }

// A text right-aligned in a field of `width` bytes as it is stored (GBK), the
// way the book's columns are counted.
std::string StoredField(const char* text, size_t width) {
  const size_t stored = enc::Utf8ToGbk(text).size();
  return std::string(stored < width ? width - stored : 0, ' ') + text;
}

// The fill height shown at each time of a curve and the value beside it.
struct CurvePoint {
  float t = 0, h = 0, dh = 0, value = 0;
};

// Heights of the curve at the times, with the surcharge shown as fill of the
// unit weight at its level from its application (the second listing of its
// start) to its end (the first listing of its end).
std::vector<CurvePoint> CurveHeights(CSettlementCalc& calc, const std::vector<float>& times) {
  CSoftSoilData* item = calc.m_pItem;
  std::vector<CurvePoint> points(times.size());
  const bool preload = item->m_bSurchargePreload && StageCount(item) > 0;
  const float ts = preload ? item->m_fStageTime[PreloadStageIndex(item)][1] : 0;
  const float te = ts + item->m_fPreloadTime;
  const float w = preload ? item->SurchargeFillUnitWeight() : 1;
  const float extra = preload && w > 0 ? item->m_fPreloadQ / w : 0;
  int startsSeen = 0;
  bool on = false, done = false;
  for (size_t k = 0; k < times.size(); ++k) {
    CurvePoint& p = points[k];
    p.t = times[k];
    calc.FillHeightAtTime(p.t, p.h, p.dh);
    if (!preload || done) continue;
    if (SameTime(p.t, ts) && ++startsSeen == 2) on = true;
    if (!on) continue;
    if (SameTime(p.t, te) && k > 0) {
      p.h = points[k - 1].h;
      p.dh = points[k - 1].dh;
      on = false;
      done = true;
    } else {
      p.h += extra;
    }
  }
  return points;
}

// A vacuum-period row is listed when it is the first one or stands clear of the last.
bool ListedRow(const std::vector<CurvePoint>& points, size_t k) {
  return k == 0 || points[k].t - points[k - 1].t > kRowGap;
}

// The two diagrams of a fill-time curve: fill heights above, the values
// below, growing downwards, on an axis from 0 at the top to half as far again
// as the last value at the bottom: settlements negated (as depths), degrees
// of consolidation as they are (degreeAxis), so that its labels read the
// degrees.
void DrawFillTimeCurve(CBase_SGT* canvas, const std::vector<CurvePoint>& points, float tFirst, const char* lowerLabel,
                       float px, float py, bool degreeAxis = false) {
  if (!canvas || points.empty()) return;
  const int n = static_cast<int>(points.size());
  std::vector<float> t(points.size()), h(points.size()), hh(points.size()), v(points.size());
  for (size_t k = 0; k < points.size(); ++k) {
    t[k] = points[k].t;
    h[k] = points[k].h;
    hh[k] = points[k].h + points[k].dh;
    v[k] = degreeAxis ? points[k].value : -points[k].value;
  }
  const float tLast = t.back();
  const float hTop = 1.5f * hh.back();
  canvas->Push_ENV();
  canvas->SetCurColor("7");
  canvas->Draw_Curve(0, 0, n, t.data(), h.data(), tFirst, tLast, 0, hTop, 8000, 2000, 10, 5, "时间(月)", "填土高度(m)", 1,
                     1, 0);
  canvas->Draw_Curve(0, 0, n, t.data(), h.data(), tFirst, tLast, 0, hTop, 8000, 2000, 10, 5, "", "", 0, 1, 0);
  canvas->SetCurColor("3");
  canvas->Draw_Curve(0, 0, n, t.data(), hh.data(), tFirst, tLast, 0, hTop, 8000, 2000, 10, 5, "", "", 0, 1, 0);
  canvas->Pop_ENV();

  const float vLow = 1.5f * v.back();
  canvas->Push_ENV();
  canvas->Draw_Curve(0, -2000, n, t.data(), v.data(), tFirst, tLast, vLow, 0, 8000, 2000, 10, 5, " ", lowerLabel, 1, 0,
                     0);
  canvas->SetCurColor("3");
  canvas->Draw_Curve(0, -2000, n, t.data(), v.data(), tFirst, tLast, vLow, 0, 8000, 2000, 10, 5, "", "", 0, 1, 0);
  canvas->Pop_ENV();

  canvas->Push_ENV();
  canvas->SetCurStyle("HZ");
  char text[128];
  std::snprintf(text, sizeof text, "计算点位置(x=%.3f,y=%.3f)", px, py);
  canvas->Draw_Text(0, -3000, 300, 0, text);
  canvas->Draw_Text(0, -3500, 300, 0, "注: 填土高度中,白线为设计高度,绿线为实填高度");
  canvas->Pop_ENV();
}

float FirstCurveTime(const CSoftSoilData* item) {
  return item->m_bVacuum ? -(item->m_Vacuum.m_fDuration + item->m_Vacuum.m_fInterval) : 0;
}

}  // namespace

int CSettlementCalc::AppendDivisionPoints(int n, float a, float b, std::vector<float>& list) {
  if (b - a > kTiny && n > 0) {
    for (int k = 1; k <= n; ++k) list.push_back(k == n ? b : a + static_cast<float>(k) * (b - a) / static_cast<float>(n));
  } else {
    list.push_back(b);
  }
  return 1;
}

int CSettlementCalc::FillHeightAtTime(float t, float& h, float& dh) {
  h = dh = 0;
  CSoftSoilData* item = m_pItem;
  if (!item) return 1;
  if (item->m_bVacuum && t + item->m_Vacuum.m_fInterval < kLeast) {
    // Under the membrane the vacuum acts as a fill of the embankment's mean unit weight.
    float load = 0, area = 0;
    IntegrateStressDiagrams(item, load, area);
    const float r = area > kTiny ? load / area : load;
    if (r > kTiny) h = (item->m_Vacuum.m_fPressure + (item->m_Vacuum.m_bSurcharge ? item->m_Vacuum.m_fSurchargeQ : 0)) / r;
    return 1;
  }

  const int n = StageCount(item);
  const bool held = HoldsLastStage(item) != 0;
  const float surchargeEnd = item->m_fStageTime[PreloadStageIndex(item)][1] + item->m_fPreloadTime;
  for (int i = 0; i < n; ++i) {
    const float start = item->m_fStageTime[i][0], end = item->m_fStageTime[i][1];
    const float h0 = CumulativeHeight(item, i - 1), h1 = CumulativeHeight(item, i);
    const float c1 = m_fCompensation[i];
    const float c0 = held && i == n - 1 ? c1 : i > 0 ? m_fCompensation[i - 1] : 0;
    if (start <= t && t <= end) {
      if (end - start <= kTiny) {
        h = h1, dh = c1;
      } else {
        const float u = (t - start) / (end - start);
        h = h0 + (h1 - h0) * u;
        dh = c0 + (c1 - c0) * u;
      }
      return 1;
    }
    // The pause ends where the next stage begins, so that a stage of no
    // duration shows its end values at its instant.
    const float next = i + 1 < n ? item->m_fStageTime[i + 1][0] : kAfterLastStage;
    if (end <= t && (t < next || i + 1 == n)) {
      h = h1, dh = c1;
      // Before a pavement that may not be raised, its make-up is placed when the surcharge ends.
      if (held && i == n - 2 && t >= surchargeEnd) dh = m_fCompensation[n - 1];
      return 1;
    }
  }
  return 1;
}

int CSettlementCalc::BuildCurveTimes(std::vector<float>& times) {
  times.clear();
  CSoftSoilData* item = m_pItem;
  if (!item) return 0;
  if (item->m_bVacuum) {
    const float duration = item->m_Vacuum.m_fDuration, interval = item->m_Vacuum.m_fInterval;
    times.push_back(-(duration + interval));
    AppendDivisionPoints(kDivisions, -(duration + interval), -interval, times);
    if (duration > kVacuumEdge) times.back() = -interval - kVacuumEdge;
    if (interval > kVacuumEdge) times.push_back(-interval + kVacuumEdge);
    times.push_back(kVacuumEdge);
  } else {
    times.push_back(0);
  }

  const int n = StageCount(item);
  const int preloadStage = item->m_bSurchargePreload ? PreloadStageIndex(item) : -1;
  for (int i = 0; i < n; ++i) {
    const float start = item->m_fStageTime[i][0], end = item->m_fStageTime[i][1];
    AppendDivisionPoints(kDivisions, start, end, times);
    if (i + 1 >= n) continue;
    const float next = item->m_fStageTime[i + 1][0];
    if (next - end <= kTiny) continue;
    const bool preloadHere = i == preloadStage;
    // The surcharge start and end are listed twice so that the curve steps there.
    if (preloadHere) times.push_back(end);
    const float te = end + item->m_fPreloadTime;
    for (int k = 1; k <= kDivisions; ++k) {
      const float step = k == kDivisions ? next : end + (next - end) * static_cast<float>(k) / kDivisions;
      if (preloadHere && te > times.back() && te <= step) {
        times.push_back(te);
        times.push_back(te);
      }
      times.push_back(step);
    }
  }
  const float lastEnd = n > 0 ? item->m_fStageTime[n - 1][1] : 0;
  const float T = static_cast<float>(item->m_nRefPeriod);
  if (T > lastEnd) AppendDivisionPoints(kDivisions, lastEnd, T, times);
  return static_cast<int>(times.size());
}

int CSettlementCalc::WriteFillTimeSettlementCurve(FILE* fp) {
  CSoftSoilData* item = m_pItem;
  if (!item) return 0;
  const float x = item->CentreLineX();
  const bool vacuum = item->m_bVacuum != 0;
  if (vacuum) m_fLastStageEnd = SettleAt(*this, x, -item->m_Vacuum.m_fInterval * kMonthSeconds, 0, 0, kVacuumTable, nullptr);

  WriteRule(fp);
  if (fp) fprintf_stored(fp, "(三) 填土--时间--沉降曲线\n");
  tell_error(0, "填土--时间--沉降曲线");
  if (fp) fprintf_stored(fp, "     输出位置，相对于路堤中线 0(m)（即X=%.3f(m)）\n\n", x);

  std::vector<float> times;
  BuildCurveTimes(times);
  SetCalculationPoint(x);
  std::vector<CurvePoint> points = CurveHeights(*this, times);
  float previous = 0;
  for (size_t k = 0; k < points.size(); ++k) {
    CurvePoint& p = points[k];
    float h = 0, dh = 0;
    FillHeightAtTime(p.t, h, dh);
    const float t = p.t * kMonthSeconds;
    const bool vacuumState = vacuum && t < 1;
    float S = SettleAt(*this, x, t, h, dh, kSurcharge | (vacuumState ? kVacuumTable : 0), nullptr);
    if (k > 0) S = std::max(S, previous);
    p.value = previous = S;
  }

  if (fp) {
    fprintf_stored(fp, "        时间(月)   设计填土高度  实际填土高度   当时沉降\n");
    fprintf_stored(fp, "                        (m)         (m)         (m)    \n");
    for (size_t k = 0; k < points.size(); ++k) {
      const CurvePoint& p = points[k];
      if (p.t >= 0)
        fprintf_stored(fp, "    %10.2f    %10.3f  %10.3f  %10.3f\n", p.t, p.h, p.h + p.dh, p.value);
      else if (ListedRow(points, k))
        fprintf_stored(fp, "    %10.2f    %s    %s  %10.3f\n", p.t, StoredField(kVacuumText, 10).c_str(),
                       StoredField(kVacuumText, 10).c_str(), p.value);
    }
  }

  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  DrawFillTimeCurve(canvas.get(), points, FirstCurveTime(item), "沉降(m)", x, 0);
  SaveResultDrawing(item, canvas.get(), item->GetResultNum() - 2, "填土--时间--沉降曲线");
  return 1;
}

int CSettlementCalc::WriteFillTimeConsolidationCurve(FILE* fp) {
  CSoftSoilData* item = m_pItem;
  if (!item) return 0;
  tell_error(0, "填土--时间--固结度曲线");
  const float xc = item->CentreLineX() + item->m_fConsolOutX;
  const float zc = item->m_fConsolOutDepth;
  WriteRule(fp);
  if (fp) {
    fprintf_stored(fp, "(四) 填土--时间--固结度曲线\n\n");
    fprintf_stored(fp, "     输出位置，相对于路堤中线 %.3f(m)（即X=%.3f(m)）\n", item->m_fConsolOutX, xc);
    fprintf_stored(fp, "     输出深度为  %.3f(m)\n", zc);
  }
  SetProfileMode(item, false);

  std::vector<float> times;
  BuildCurveTimes(times);
  SetCalculationPoint(xc);
  std::vector<CurvePoint> points = CurveHeights(*this, times);
  float previous = 0;
  for (size_t k = 0; k < points.size(); ++k) {
    CurvePoint& p = points[k];
    ConsolidationDegreeAt(xc, p.t * kMonthSeconds, 0);
    float U = item->ConsolidationDegreeAtDepth(xc, -zc);
    if (k > 0) U = std::max(U, previous);
    p.value = previous = U;
  }

  if (fp) {
    fprintf_stored(fp, "        时间(月)   设计填土高度   固结度\n");
    fprintf_stored(fp, "                        (m)             \n");
    for (size_t k = 0; k < points.size(); ++k) {
      const CurvePoint& p = points[k];
      if (p.t >= 0)
        fprintf_stored(fp, "    %10.2f    %10.3f  %10.3f\n", p.t, p.h, p.value);
      else if (ListedRow(points, k))
        fprintf_stored(fp, "    %10.2f     %s   %10.3f\n", p.t, StoredField(kVacuumText, 10).c_str(), p.value);
    }
  }

  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  DrawFillTimeCurve(canvas.get(), points, FirstCurveTime(item), "固结度", xc, zc, true);
  SaveResultDrawing(item, canvas.get(), item->GetResultNum() - 1, "填土--时间--固结度曲线");
  return 1;
}
