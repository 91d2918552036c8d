// Sections (三) and (四) of the widening book: the new embankment's design and
// actual fill height with the settlement, and with the degree of
// consolidation at the output depth, against time; and the drawing of the
// degree of consolidation of the ground at the item's given time.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/WideningData.h"
#include "settlement/StressDiagram.h"
#include "settlement/WideningSettlement.h"
#include "settlement/settle_stage_shared.h"
#include "stability/SlipCircle.h"

namespace {

constexpr int kDivisions = 10;
constexpr size_t kMaxTimes = 400;
constexpr float kRowGap = 0.0005f;  // months; closer times are drawn but not listed
constexpr float kSameTime = 1e-5f;  // months
constexpr const char* kVacuum = "真空预压";  // the height cells of a time still under vacuum preloading

int StageCountOf(const CSoftSoilData& d) { return std::clamp(d.m_nStageCount, 0, kMaxStages); }

void Rule(FILE* fp) {
  if (fp) fprintf_stored(fp, "%s\n", std::string(76, '=').c_str());
}

struct CurveRow {
  float t = 0, Hd = 0, s = 0, value = 0;
};

bool Listed(const std::vector<CurveRow>& rows, size_t k) { return k == 0 || rows[k].t - rows[k - 1].t >= kRowGap; }

// The lower curve grows downwards below the fill heights: its values are
// drawn negated, down to half as far again as the last one.
void DrawCurves(CBase_SGT* canvas, const std::vector<CurveRow>& rows, const char* lowerLabel, float px, float py) {
  if (!canvas || rows.empty()) return;
  const int n = static_cast<int>(rows.size());
  std::vector<float> t, h, hh, v;
  for (const CurveRow& r : rows) {
    t.push_back(r.t);
    h.push_back(r.Hd);
    hh.push_back(r.Hd + r.s);
    v.push_back(-r.value);
  }
  const float t0 = t.front(), t1 = std::max(t.back(), t0 + 0.001f);
  const float hTop = std::max(1.5f * hh.back(), 0.001f);
  canvas->Push_ENV();
  canvas->SetCurColor("7");
  canvas->Draw_Curve(0, 0, n, t.data(), h.data(), t0, t1, 0, hTop, 8000, 2000, 10, 5, "时间(月)", "填土高度(m)", 1, 1, 0);
  canvas->Draw_Curve(0, 0, n, t.data(), h.data(), t0, t1, 0, hTop, 8000, 2000, 10, 5, "", "", 0, 1, 0);
  canvas->SetCurColor("3");
  canvas->Draw_Curve(0, 0, n, t.data(), hh.data(), t0, t1, 0, hTop, 8000, 2000, 10, 5, "", "", 0, 1, 0);
  canvas->Pop_ENV();
  const float vLow = std::min(1.5f * v.back(), -0.001f);
  canvas->Push_ENV();
  canvas->Draw_Curve(0, -2000, n, t.data(), v.data(), t0, t1, vLow, 0, 8000, 2000, 10, 5, " ", lowerLabel, 1, 0, 0);
  canvas->SetCurColor("3");
  canvas->Draw_Curve(0, -2000, n, t.data(), v.data(), t0, t1, vLow, 0, 8000, 2000, 10, 5, "", "", 0, 1, 0);
  canvas->Pop_ENV();
  canvas->Push_ENV();
  canvas->SetCurStyle("HZ");
  char text[128];
  std::snprintf(text, sizeof text, "计算点位置(x=%.3f,y=%.3f)", px, py);
  canvas->Draw_Text(0, -3000, 300, 0, text);
  canvas->Draw_Text(0, -3500, 300, 0, "注: 填土高度中,白线为设计高度,绿线为实填高度");
  canvas->Pop_ENV();
}

// Surcharge-preloading end (months) of the new embankment, or -1 without one.
float SurchargeEnd(const CSoftSoilData& ne) {
  const int n = StageCountOf(ne);
  if (!ne.m_bSurchargePreload || n == 0) return -1;
  const int k = std::clamp(ne.m_nPreloadStage, 1, n) - 1;
  return ne.m_fStageTime[k][1] + ne.m_fPreloadTime;
}

// Surcharge period of the new embankment as the curve lists it: the stage
// end is listed twice and the preload goes on at its second listing; it comes
// off after the first listing of its end, and the copies carry it up to
// there (preloaded). The rows shown raised by the preload, as fill of the
// surcharge's unit weight, run on by the vacuum lead when the new embankment
// is vacuum preloaded.
void RaiseForSurcharge(CComplexDamData& ne, std::vector<CurveRow>& rows, std::vector<char>& preloaded) {
  preloaded.assign(rows.size(), 0);
  const float te = SurchargeEnd(ne);
  if (te < 0) return;
  const int n = StageCountOf(ne);
  const float ts = ne.m_fStageTime[std::clamp(ne.m_nPreloadStage, 1, n) - 1][1];
  const float w = ne.SurchargeFillUnitWeight();
  const float extra = w > 0 ? ne.m_fPreloadQ / w : 0;
  const float shownEnd = te + (ne.m_bVacuum ? ne.m_Vacuum.m_fDuration + ne.m_Vacuum.m_fInterval : 0.0f);
  int startsSeen = 0;
  bool on = false, loaded = true;
  for (size_t k = 0; k < rows.size(); ++k) {
    CurveRow& r = rows[k];
    if (std::fabs(r.t - ts) < kSameTime && ++startsSeen == 2) on = true;
    if (!on) continue;
    if (r.t > shownEnd + kSameTime) break;
    r.Hd += extra;
    preloaded[k] = loaded ? 1 : 0;
    if (std::fabs(r.t - te) < kSameTime) loaded = false;
    if (std::fabs(r.t - shownEnd) < kSameTime) break;
  }
}

// The new embankment's crest preload as a surcharge record of the copy (the
// record after its input ones), placed over the new crest.
void AddNewCrestPreload(CWideningData* copy, const CComplexDamData& ne) {
  const int n = std::clamp(copy->m_nSurchargeCount, 0, kMaxSurcharges - 1);
  float left = 0;
  for (int i = 0; i < std::clamp(ne.m_nLeftSlopeCount, 0, kMaxSlopeSegments); ++i) left += ne.m_aLeftSlope[i].dx;
  const float width = std::min(ne.m_fPreloadWidth, ne.m_fTopWidth);
  if (width < 0.00001f) return;
  const float start = copy->m_fNewStartX + left + (ne.m_fTopWidth - width) / 2;
  SurchargeRec& r = copy->m_aSurcharges[n];
  r.m_fOffset = start - (copy->SlopeWidth() + copy->m_fLeftOffset);
  r.m_fWidth = width;
  r.m_fValue = r.m_fValue2 = ne.m_fPreloadQ;
  r.m_bSettlement = 1;
  r.m_bStability = 0;
  copy->m_nSurchargeCount = n + 1;
}

}  // namespace

int CWideningSettlementBase::FillStateAtTime(float t, float& Hd, float& s) {
  Hd = s = 0;
  CWideningData* item = Item();
  if (!item) return 1;
  CComplexDamData& ne = item->m_NewEmbankment;
  const int n = StageCountOf(ne);
  if (n == 0) return 1;
  const float Tf = ne.m_fStageTime[0][0];
  const VacuumRec& v = ne.m_Vacuum;
  if (ne.m_bVacuum && Tf - (v.m_fDuration + v.m_fInterval) - 0.00001f < t && t < Tf - v.m_fInterval + 0.00001f) {
    float A = 0, B = 0;
    IntegrateStressDiagrams(item, A, B);
    const float r = B > 0.00001f ? A / B : A;
    if (r > 0.00001f) Hd = (v.m_fPressure + (v.m_bSurcharge ? v.m_fSurchargeQ : 0)) / r;
    s = 0;
    return 1;
  }
  const bool holds = item->HasSubgradeOption() && !item->m_bLastStageRaise && ne.m_bSurchargePreload;
  float hp = 0;
  for (int g = 0; g < n; ++g) {
    const float T1 = ne.m_fStageTime[g][0], T2 = ne.m_fStageTime[g][1], H = ne.m_fStageFill[g];
    const float sg = m_fNewStage[g];
    const float sp = g == 0 ? 0 : (g == n - 1 && holds ? sg : m_fNewStage[g - 1]);
    if (T1 <= t && t <= T2) {
      if (T2 - T1 <= 0.00001f) {
        Hd = H;
        s = sg;
      } else {
        Hd = hp + (t - T1) * (H - hp) / (T2 - T1);
        s = sp + (t - T1) * (sg - sp) / (T2 - T1);
      }
      return 1;
    }
    const float next = g + 1 < n ? ne.m_fStageTime[g + 1][0] : 1.0e8f;
    if (T2 <= t && t <= next) {
      Hd = H;
      s = sg;
      if (holds && g == n - 2 && t >= SurchargeEnd(ne)) s = m_fNewStage[n - 1];
      return 1;
    }
    hp = H;
  }
  return 1;
}

int CWideningSettlementBase::BuildWideningCurveTimes(std::vector<float>& times) {
  times.clear();
  CWideningData* item = Item();
  if (!item) return 0;
  CComplexDamData& ne = item->m_NewEmbankment;
  const int n = StageCountOf(ne);
  if (n == 0) return 0;
  const float Tf = ne.m_fStageTime[0][0];
  if (ne.m_bVacuum) {
    const float start = Tf - (ne.m_Vacuum.m_fDuration + ne.m_Vacuum.m_fInterval);
    const float end = Tf - ne.m_Vacuum.m_fInterval;
    times.push_back(start);
    AppendDivisionPoints(kDivisions, start, end, times);
    if (ne.m_Vacuum.m_fDuration > 0.0001f) times.back() = end - 0.0001f;
    if (ne.m_Vacuum.m_fInterval > 0.0001f) times.push_back(end + 0.0001f);
    times.push_back(Tf + 0.0001f);
  } else {
    times.push_back(Tf);
  }
  const float sEnd = SurchargeEnd(ne);
  const int kSur = ne.m_bSurchargePreload ? std::clamp(ne.m_nPreloadStage, 1, n) - 1 : -1;
  for (int g = 0; g < n; ++g) {
    const float T1 = ne.m_fStageTime[g][0], T2 = ne.m_fStageTime[g][1];
    AppendDivisionPoints(kDivisions, T1, T2, times);
    if (g + 1 < n) {
      const float next = ne.m_fStageTime[g + 1][0];
      if (next - T2 > 0.00001f) {
        if (g == kSur) times.push_back(T2);
        for (int k = 1; k <= kDivisions; ++k) {
          const float a = T2 + (next - T2) * (k - 1) / kDivisions, b = T2 + (next - T2) * k / kDivisions;
          if (g == kSur && sEnd > a && sEnd < b) {
            times.push_back(sEnd);
            times.push_back(sEnd);
          }
          times.push_back(b);
        }
      }
    }
  }
  const float tEnd = static_cast<float>(item->m_nRefPeriod);  // the reference month
  const float last = ne.m_fStageTime[n - 1][1];
  if (tEnd > last) AppendDivisionPoints(kDivisions, last, tEnd, times);
  if (times.size() > kMaxTimes) times.resize(kMaxTimes);
  return static_cast<int>(times.size());
}

int CWideningSettlementBase::WriteFillTimeSettlementCurve(FILE* fp) {
  CWideningData* item = Item();
  if (!item || !m_pBaseItem) return 0;
  CComplexDamData& ne = item->m_NewEmbankment;
  const float x = item->CentreLineX() + item->m_fSettleOutX;
  Rule(fp);
  if (fp) {
    fprintf_stored(fp, "(三) 填土--时间--沉降曲线\n");
    fprintf_stored(fp, "     输出位置，X = %.3f(m)\n\n", x);
  }
  tell_error(0, "填土--时间--沉降曲线");
  item->m_nActivePart = m_pBaseItem->m_nActivePart = 2;
  std::vector<float> times;
  BuildWideningCurveTimes(times);
  SetCalculationPoint(x);
  const int n = StageCountOf(ne);
  const float Tf = n > 0 ? ne.m_fStageTime[0][0] : 0;
  const VacuumRec& v = ne.m_Vacuum;
  std::vector<CurveRow> rows(times.size());
  for (size_t j = 0; j < times.size(); ++j) {
    rows[j].t = times[j];
    FillStateAtTime(rows[j].t, rows[j].Hd, rows[j].s);
  }
  std::vector<float> cutHeight(rows.size());
  for (size_t j = 0; j < rows.size(); ++j) cutHeight[j] = rows[j].Hd;
  std::vector<char> preloaded;
  RaiseForSurcharge(ne, rows, preloaded);
  size_t done = 0;
  for (size_t j = 0; j < rows.size(); ++j, ++done) {
    if (g_bStopStability) break;
    CurveRow& r = rows[j];
    // The vacuum period as the fill state reads it: from the vacuum start to its end.
    const bool vacuum = ne.m_bVacuum && Tf - (v.m_fDuration + v.m_fInterval) - kSameTime < r.t &&
                        r.t < Tf - v.m_fInterval + kSameTime;
    // The preload loads the copy as a surcharge; the raised height is only shown.
    std::unique_ptr<CWideningData> copy(CutCopy(cutHeight[j], r.s, 2));
    if (copy) {
      if (preloaded[j]) AddNewCrestPreload(copy.get(), ne);
      item->m_nActivePart = 2;
      float fin = 0;
      SettlementAt(copy.get(), x, r.value, fin, r.t * kWideningMonth, nullptr, vacuum ? 1 : 0);
    }
    if (j > 0) r.value = std::max(r.value, rows[j - 1].value);
  }
  rows.resize(done);
  if (fp) {
    fprintf_stored(fp, "        时间(月)   设计填土高度  实际填土高度   当时沉降\n");
    fprintf_stored(fp, "                        (m)         (m)         (m)    \n");
    for (size_t k = 0; k < rows.size(); ++k) {
      if (!Listed(rows, k)) continue;
      const CurveRow& r = rows[k];
      if (r.t >= Tf)
        fprintf_stored(fp, "    %10.2f    %10.3f  %10.3f  %10.3f\n", r.t, r.Hd, r.Hd + r.s, r.value);
      else
        fprintf_stored(fp, "    %10.2f    %*s    %*s  %10.3f\n", r.t, StoredFieldWidth(10, kVacuum), kVacuum,
                       StoredFieldWidth(10, kVacuum), kVacuum, r.value);
    }
  }
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  DrawCurves(canvas.get(), rows, "沉降(m)", x, 0);
  const int entries = item->GetResultNum();
  stage_settle::SaveResultDrawing(item, canvas.get(), entries - 2, "填土--时间--沉降曲线");
  return 1;
}

int CWideningSettlementBase::WriteFillTimeConsolidationCurve(FILE* fp) {
  CWideningData* item = Item();
  if (!item || !m_pBaseItem) return 0;
  CComplexDamData& ne = item->m_NewEmbankment;
  const float x = item->CentreLineX() + item->m_fConsolOutX;
  const float zo = item->m_fConsolOutDepth;
  tell_error(0, "填土--时间--固结度曲线");
  Rule(fp);
  if (fp) {
    fprintf_stored(fp, "(四) 填土--时间--固结度曲线\n\n");
    fprintf_stored(fp, "     输出位置，相对于路堤中线 %.3f(m)（即X=%.3f(m)）\n", item->m_fConsolOutX, x);
    fprintf_stored(fp, "     输出深度为  %.3f(m)\n", zo);
  }
  item->m_bConsolSwitch = 1;
  item->m_nActivePart = m_pBaseItem->m_nActivePart = 2;
  std::vector<float> times;
  BuildWideningCurveTimes(times);
  SetCalculationPoint(x);
  const int n = StageCountOf(ne);
  const float Tf = n > 0 ? ne.m_fStageTime[0][0] : 0;
  std::vector<CurveRow> rows;
  for (size_t j = 0; j < times.size(); ++j) {
    if (g_bStopStability) break;
    CurveRow r;
    r.t = times[j];
    FillStateAtTime(r.t, r.Hd, r.s);
    item->m_nActivePart = 2;
    ConsolidationDegreeAt(x, r.t * kWideningMonth, 0);
    r.value = item->ConsolidationDegreeAtDepth(x, -zo);
    if (!rows.empty()) r.value = std::max(r.value, rows.back().value);
    rows.push_back(r);
  }
  if (fp) {
    fprintf_stored(fp, "        时间(月)   设计填土高度   固结度\n");
    fprintf_stored(fp, "                        (m)             \n");
    for (size_t k = 0; k < rows.size(); ++k) {
      if (!Listed(rows, k)) continue;
      const CurveRow& r = rows[k];
      if (r.t >= Tf)
        fprintf_stored(fp, "    %10.2f    %10.3f  %10.3f\n", r.t, r.Hd, r.value);
      else
        fprintf_stored(fp, "    %10.2f     %*s   %10.3f\n", r.t, StoredFieldWidth(10, kVacuum), kVacuum, r.value);
    }
  }
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  DrawCurves(canvas.get(), rows, "固结度", x, zo);
  stage_settle::SaveResultDrawing(item, canvas.get(), item->GetResultNum() - 1, "填土--时间--固结度曲线");
  return 1;
}

int CWideningSettlementBase::WriteConsolidationAtTime(FILE*) {
  CWideningData* item = Item();
  if (!item || !m_pBaseItem) return 0;
  tell_error(0, "计算给定时间的地基各点固结度");
  CComplexDamData& ne = item->m_NewEmbankment;
  const int nn = StageCountOf(ne), no = StageCountOf(*item);
  const float Tq = item->m_fConsolMapTime;
  const float Tf = nn > 0 ? ne.m_fStageTime[0][0] : 0;
  int mode = 0;
  bool vacuumMarker = false;
  if (Tq < 0 && item->m_bVacuum) {
    mode = -1;
  } else if (Tq > Tf) {
    mode = 1;
  } else if (ne.m_bVacuum && no > 0 && Tq > item->m_fStageTime[no - 1][1] &&
             Tq >= Tf - (ne.m_Vacuum.m_fDuration + ne.m_Vacuum.m_fInterval)) {
    mode = 1;
    vacuumMarker = true;
  }
  const int part = mode > 0 ? 1 : 0;
  float H = 0, S = 0;
  if (mode > 0 && !vacuumMarker) {
    FillStateAtTime(Tq, H, S);
  } else if (mode == 0) {
    // The old embankment's fill at Tq: rising through a stage, held between
    // stages (stage values are the elevations reached).
    float previous = 0;
    for (int g = 0; g < no && item->m_fStageTime[g][0] <= Tq; ++g) {
      const float T1 = item->m_fStageTime[g][0], T2 = item->m_fStageTime[g][1], Hg = item->m_fStageFill[g];
      if (Tq < T2 && T2 - T1 > kSameTime) {
        H = previous + (Tq - T1) * (Hg - previous) / (T2 - T1);
        break;
      }
      H = previous = Hg;
    }
  }
  S = 0;
  item->m_bConsolSwitch = 1;
  std::unique_ptr<CWideningData> copy(CopyOf(item));
  if (!copy) return 0;
  copy->m_nActivePart = part;
  const float B = copy->BaseWidth();
  const float half = B * item->m_fConsolMapWidth / 2;
  const float depth = B * item->m_fConsolMapDepth;
  const float d = std::max(item->m_fConsolMapStep, 0.01f);
  // A step too fine for the range is refused before the run (the item's input limits).
  const int nx = std::max(static_cast<int>(half / d), 0);
  const int nz = std::max(static_cast<int>(depth / d), 0);
  const float x0 = -d * nx + B / 2;
  const float textHeight = d / 8 * 1000;

  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  if (!canvas) return 0;
  // The cut is of the embankment of the picture's part: before the new
  // construction the old embankment stands at its fill of the time.
  item->m_nActivePart = part;
  MakeItemAtHeight(item, copy.get(), H, S);
  copy->m_nActivePart = part;
  // Under the old membrane the ground alone; during the new vacuum period the
  // section as it stood, with the new embankment's vacuum zone.
  copy->m_nSketchMode = mode == -1 ? -1 : vacuumMarker ? 1 : 0;
  copy->DrawSketch(canvas.get());
  float Umin = 2, Umax = -1;
  std::vector<DxfText*> texts;
  std::vector<float> values;
  for (int i = -nx; i <= nx && !g_bStopStability; ++i) {
    const float x = x0 + static_cast<float>(i + nx) * d;
    item->m_nActivePart = part;
    SetCalculationPoint(x);
    ConsolidationDegreeAt(x, Tq * kWideningMonth, 0);
    CopySoilColumn(copy.get());
    CopyConsolidationProfile(copy.get());
    const TreatmentZoneRec* zone = copy->FindZoneAt(x);
    const bool pipe = zone && zone->m_nKind == kZoneRigidPile;
    const float placed = pipe ? StagedLoadShare(x, Tq * kWideningMonth) : 1;
    for (int j = 0; j <= nz; ++j) {
      const float z = static_cast<float>(j) * d;
      const float U = pipe && z < zone->m_fLength ? placed : copy->ConsolidationDegreeAtDepth(x, -z);
      Umin = std::min(Umin, U);
      Umax = std::max(Umax, U);
      if (U > 0.0001f) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", U);
        texts.push_back(canvas->Draw_Text(1000 * x, -1000 * z, textHeight, 0, text));
        values.push_back(U);
      }
    }
  }
  // Each number in the colour of its place in the range.
  const float range = std::max(Umax - Umin, 1e-7f);
  for (size_t k = 0; k < texts.size(); ++k) {
    if (!texts[k]) continue;
    const int colour = 10 * (static_cast<int>((values[k] - Umin) * 19 / range + 0.1f) + 1);
    texts[k]->m_nColor = colour;
  }
  char title[96];
  std::snprintf(title, sizeof title, "时间为%.3f月时地基各点固结度", Tq);
  stage_settle::SaveResultDrawing(item, canvas.get(), 1, title);
  return 1;
}
