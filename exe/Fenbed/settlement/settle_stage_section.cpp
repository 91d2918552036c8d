// Settlements across the section: 29 points from 1.4 half base widths left
// of the centre line to as far right, their table, the extra fill area the
// settlement asks for, and the basin curve under the embankment drawing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "settlement/SettlementCalc.h"
#include "settlement/settle_stage_shared.h"

using namespace stage_settle;

namespace {

constexpr int kCentrePoint = 14;      // index of the centre line among the 29
constexpr int kHalfSteps = 14;        // points on each side
constexpr int kAreaSteps = 10;        // the fill-area integral spans +-10 steps (the base)
constexpr float kBasinDepth = 5000;   // drawing units of the largest settlement
constexpr float kLabelGap = 2000;
constexpr float kLabelHeight = 1200;
constexpr int kLabelled[] = {4, 14, 24};

void WriteTableHeader(FILE* fp) {
  fprintf_stored(fp, "        坐标       当时沉降    两点间沉降   与路堤中心\n");
  fprintf_stored(fp, "         (m)          (m)         差(m)     沉降差(m)\n");
}

void WriteTable(FILE* fp, const float* offsets, const float* S) {
  if (!fp) return;
  WriteTableHeader(fp);
  const float Sc = S[kCentrePoint];
  for (int j = 0; j < kSectionPoints; ++j)
    fprintf_stored(fp, "    %10.3f  %10.3f  %10.3f  %10.3f\n", offsets[j], S[j], j > 0 ? S[j] - S[j - 1] : 0.0f,
                   Sc - S[j]);
}

// The embankment of the item at (h, dh) and under it the basin of S.
void DrawBasin(CSettlementCalc& calc, CBase_SGT* canvas, float h, float dh, bool vacuumStyle, const float* offsets,
               const float* S) {
  if (!canvas) return;
  CSoftSoilData* item = calc.m_pItem;
  std::unique_ptr<CSoftSoilData> copy(item->MakeCalcCopy());
  if (copy) {
    MakeItemAtHeight(item, copy.get(), h, dh);
    // Before the embankment there is only the ground to show.
    if (vacuumStyle) copy->m_nSketchMode = -1;
    copy->DrawSketch(canvas);
  }
  float maxS = 0;
  for (int j = 0; j < kSectionPoints; ++j) maxS = std::max(maxS, S[j]);
  const float k = kBasinDepth / std::max(maxS, kTiny);
  const float b = item->BaseWidth() / 2;
  auto X = [&](int j) { return (offsets[j] + b) * 1000; };
  canvas->Push_ENV();
  canvas->SetCurColor("1");
  for (int j = 0; j + 1 < kSectionPoints; ++j) {
    canvas->Draw_Line(X(j), 0, X(j), -S[j] * k);
    canvas->Draw_Line(X(j), -S[j] * k, X(j + 1), -S[j + 1] * k);
  }
  canvas->SetCurColor("2");
  char text[64];
  for (int j : kLabelled) {
    std::snprintf(text, sizeof text, "%.3fm", S[j]);
    canvas->Draw_Text(X(j), -S[j] * k - kLabelGap, kLabelHeight, 0, text);
  }
  canvas->Pop_ENV();
}

}  // namespace

int CSettlementCalc::WriteCrossSectionSettlement(float h, float dh, float t, CBase_SGT* canvas, FILE* fp) {
  CSoftSoilData* item = m_pItem;
  if (!item) return 0;
  const float B = item->BaseWidth();
  const float b = B / 2, f = b / 10;
  const float centre = item->CentreLineX();
  const bool vacuum = item->m_bVacuum != 0;
  const bool vacuumState = vacuum && t < kTiny;
  if (vacuumState) h = dh = 0;

  float* X = SectionArray(0);
  float offsets[kSectionPoints] = {}, S[kSectionPoints] = {};
  float maxS = 0, maxSf = 0;
  const int n = StageCount(item);
  for (int j = 0; j < kSectionPoints; ++j) {
    const float off = static_cast<float>(j - kHalfSteps) * f;
    float x = centre + off;
    if (std::fabs(x) < kTiny) x = kLeast;
    if (std::fabs(x - B) < kTiny) x = B - kTiny;

    float s = 0, sf = 0;
    if (!vacuumState) {
      float Sv = 0;
      if (vacuum) Sv = SettleAt(*this, x, -item->m_Vacuum.m_fInterval * kMonthSeconds, 0, 0, kVacuumTable, nullptr);
      s = SettleAt(*this, x, t, h, dh, kVacuumOff, nullptr, &sf);
      if (item->m_bSurchargePreload && n > 0) {
        // Where the surcharge pressed the ground further than the state asked
        // for, the basin keeps the settlement the surcharge left.
        const int k = PreloadStageIndex(item);
        const float te = (item->m_fStageTime[k][1] + item->m_fPreloadTime - kTiny) * kMonthSeconds;
        const float Se = SettleAt(*this, x, te, CumulativeHeight(item, k), 0, kSurcharge, nullptr);
        if (s < Se) {
          s = Se;
          sf = std::max(sf, Se);
        }
      }
      s = std::max(s, Sv);
      sf = std::max(sf, s);
    } else {
      s = SettleAt(*this, x, t, h, dh, kVacuumTable, nullptr, &sf);
    }

    offsets[j] = off;
    S[j] = s;
    if (j == 0 || s > maxS) {
      maxS = s;
      maxSf = sf;
    }
    if (X) X[j] = off;
    if (m_nCrossSectionMode == 1) {
      if (float* P = SectionArray(1)) P[j] = s;
    } else if (m_nCrossSectionMode == 2) {
      if (float* R = SectionArray(2)) R[j] = s;
      if (float* F = SectionArray(3)) F[j] = sf;
    }
  }

  if (fp) {
    WriteTable(fp, offsets, S);
    float dV = 0;
    for (int j = kCentrePoint - kAreaSteps; j < kCentrePoint + kAreaSteps; ++j) dV += (S[j] + S[j + 1]) / 2 * f;
    fprintf_stored(fp, item->m_nPostRefStart ? "    路堤竣工时，由于地基沉降引起路堤填筑面积增量:\n"
                                             : "    路面施工开始时，由于地基沉降引起路堤填筑面积增量:\n");
    fprintf_stored(fp, "       (1) 由各点计算沉降梯形积分方法得 ΔV = %.3f(m2)\n", dV);
    fprintf_stored(fp, "       (2) 按照《铁路路基手册》方法得 Δs = %.3f(m)  ΔV = %.3f(m2) \n", maxS,
                   B * 2 * maxS / 3);
    const float C = (maxSf - maxS) * item->m_fSlope;
    fprintf_stored(fp, "    按照《铁路路基手册》方法，路堤顶面单侧加宽量:  ΔW = %.3f ~ %.3f(m)\n", 0.5f * C,
                   0.6f * C);
  }
  DrawBasin(*this, canvas, h, dh, vacuumState, offsets, S);
  return 1;
}

int CSettlementCalc::WriteCrossSectionAt(int kind, float h, float dh, CBase_SGT* canvas, FILE* fp) {
  if (!canvas || !m_pItem || !m_pSectionX) return 0;
  const float* X = m_pSectionX;
  const float* P = SectionArray(1);
  const float* R = SectionArray(2);
  const float* F = SectionArray(3);
  if (!P || !R || !F) return 0;
  float curve[kSectionPoints];
  for (int j = 0; j < kSectionPoints; ++j) {
    if (kind == 0) {
      curve[j] = R[j] - P[j];
      if (curve[j] < kLeast) curve[j] = 0;
    } else {
      curve[j] = F[j];
    }
  }
  DrawBasin(*this, canvas, h, dh, false, X, curve);
  WriteTable(fp, X, kind == 0 ? R : F);
  return 1;
}
