// Settlement troughs across the widened section: 29 points over the section
// from its left to its right end, the table of their settlements with the
// differences between neighbours and against the centre, and the curve drawn
// under the section sketch.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/textfile.h"
#include "items/WideningData.h"
#include "settlement/WideningSettlement.h"

namespace {

constexpr float kEdge = 0.00001f;
constexpr int kCentre = 14;

int StageCountOf(const CSoftSoilData& d) { return std::clamp(d.m_nStageCount, 0, kMaxStages); }

struct Section {
  float x1 = 0, x2 = 0, x3 = 0, x4 = 0, c = 0, step = 0;
};

Section SectionOf(CWideningData* item) {
  Section s;
  item->ComputeSectionLimits(s.x1, s.x2, s.x3, s.x4);
  s.c = (s.x1 + s.x4) / 2;
  s.step = (s.x4 - s.x1) / 20;
  return s;
}

void WriteHeading(FILE* fp) {
  if (!fp) return;
  fprintf_stored(fp, "        坐标       当时沉降    两点间沉降   与路堤中心\n");
  fprintf_stored(fp, "         (m)          (m)         差(m)     沉降差(m)\n");
}

void WriteRows(FILE* fp, const float* X, const float* shown, const float* diffs) {
  if (!fp) return;
  for (int i = 0; i < kSectionPoints; ++i) {
    const float d = i == 0 ? 0 : diffs[i] - diffs[i - 1];
    fprintf_stored(fp, "    %10.3f  %10.3f  %10.3f  %10.3f\n", X[i], shown[i], d, diffs[kCentre] - diffs[i]);
  }
}

// The curve of the values V under the sketch, labelled at the section's key places.
void DrawTrough(CBase_SGT* drawing, const Section& s, const float* X, const float* V) {
  if (!drawing) return;
  float vmax = 0.00001f;
  for (int i = 0; i < kSectionPoints; ++i) vmax = std::max(vmax, V[i]);
  const float k = 5000 / vmax;
  drawing->Push_ENV();
  const float marks[] = {s.x1, s.c, s.x4, s.x2, s.x3};
  const float crest = (s.x2 + s.x3) / 2;
  for (int i = 0; i < kSectionPoints; ++i) {
    const float xa = 1000 * (X[i] + s.c), ya = -k * V[i];
    drawing->SetCurColor("1");
    if (i + 1 < kSectionPoints) {
      drawing->Draw_Line(xa, 0, xa, ya);
      drawing->Draw_Line(xa, ya, 1000 * (X[i + 1] + s.c), -k * V[i + 1]);
    }
    const float x = X[i] + s.c;
    bool label = std::fabs(x - crest) < s.step / 2;
    for (float m : marks) label = label || std::fabs(x - m) < kEdge;
    if (label) {
      char text[64];
      std::snprintf(text, sizeof text, "%.3fm", V[i]);
      drawing->SetCurColor("2");
      drawing->Draw_Text(xa, ya - 2000, 1200, 0, text);
    }
  }
  drawing->Pop_ENV();
}

}  // namespace

int CWideningSettlementBase::WriteDifferentialSettlement(float H, float Sc, float t, CBase_SGT* drawing, FILE* fp) {
  CWideningData* item = Item();
  CWideningData* base = m_pBaseItem ? m_pBaseItem : item;
  if (!item) return 0;
  const int part = base->m_nActivePart;
  const int which = part > 0 ? 1 : 0;
  const CSoftSoilData& E = item->Embankment(which);
  const float t0 = (StageCountOf(E) > 0 ? E.m_fStageTime[0][0] : 0) * kWideningMonth;
  // A second is below a float's resolution at these times (months of
  // seconds): the comparisons are made in double.
  const bool before = double(t) < double(t0) + 1;
  if (before) H = Sc = 0;
  const Section s = SectionOf(item);

  float S[kSectionPoints] = {}, F[kSectionPoints] = {};
  for (int i = 0; i < kSectionPoints; ++i) {
    const float X = (i - kCentre) * s.step;
    float x = s.c + X;
    if (std::fabs(x - s.x1) < kEdge) x = s.x1 + kEdge;
    if (std::fabs(x - s.x4) < kEdge) x = s.x4 - kEdge;
    std::unique_ptr<CWideningData> copy(CopyOf(base));
    if (copy) {
      copy->m_nActivePart = part;
      if (item->HasSubgradeOption()) {
        MakeItemAtHeight_Widening(base, copy.get(), H, Sc);
        copy->m_nActivePart = part;
      }
      item->m_nActivePart = part;
      SetCalculationPoint(x);
      SettlementAt(copy.get(), x, S[i], F[i], t, nullptr, double(t) <= double(t0) - 1 ? 1 : 0);
    }
    // A later trough never shows less than the floor trough taken before it.
    if (m_bTrough0Stored && S[i] < m_aTrough0[i]) S[i] = m_aTrough0[i];
    m_aTroughX[i] = X;
    if (m_nTroughMode == 2) m_aTroughFinal[i] = std::max(F[i], S[i]);
  }
  m_bTroughStored = 1;

  if (fp) {
    WriteHeading(fp);
    WriteRows(fp, m_aTroughX, S, S);
  }

  // The section as it stands at t: under the old embankment's membrane only
  // the ground, during the active embankment's vacuum period its drain zone;
  // before construction the old embankment with the new one's vacuum zone.
  if (drawing) {
    std::unique_ptr<CWideningData> sketch(CopyOf(base));
    if (sketch) {
      sketch->m_nActivePart = part;
      MakeItemAtTime_Widening(base, sketch.get(), H, Sc);
      sketch->m_nActivePart = part;
      const VacuumRec& v = E.m_Vacuum;
      const float vacuumStart = t0 - (v.m_fInterval + v.m_fDuration) * kWideningMonth;
      const float vacuumEnd = t0 - v.m_fInterval * kWideningMonth;
      int state = 0;
      if (item->m_bVacuum && t < kEdge) state = -1;
      else if (E.m_bVacuum && t <= t0 && t >= vacuumStart && t <= vacuumEnd) state = 1;
      sketch->m_nSketchMode = state;
      if (before) {
        sketch->m_nOutlineMode = 0;
        sketch->m_nActivePart = 1;
        sketch->m_nSketchMode = 1;
      }
      sketch->DrawSketch(drawing);
    }
  }

  float* store = m_nTroughMode == 0 ? m_aTrough0 : m_nTroughMode == 1 ? m_aTrough1 : m_aTrough2;
  for (int i = 0; i < kSectionPoints; ++i) store[i] = S[i];
  if (m_nTroughMode == 0) m_bTrough0Stored = 1;
  DrawTrough(drawing, s, m_aTroughX, S);
  return 1;
}

int CWideningSettlementBase::WriteFinalTrough(int kind, float H, float Sc, CBase_SGT* drawing, FILE* fp) {
  CWideningData* item = Item();
  if (!item || !drawing || !m_bTroughStored) return 0;
  CWideningData* base = m_pBaseItem ? m_pBaseItem : item;
  const Section s = SectionOf(item);
  {
    std::unique_ptr<CWideningData> sketch(CopyOf(base));
    if (sketch) {
      sketch->m_nActivePart = 1;
      MakeItemAtTime_Widening(base, sketch.get(), H, Sc);
      sketch->m_nActivePart = 1;
      sketch->m_nSketchMode = 0;
      sketch->DrawSketch(drawing);
    }
  }
  float V[kSectionPoints] = {};
  for (int i = 0; i < kSectionPoints; ++i) {
    if (kind == 0) {
      // A residual that comes out negative is no settlement.
      V[i] = m_aTrough2[i] - m_aTrough1[i];
      if (V[i] < 1e-7f) V[i] = 0;
    } else {
      V[i] = m_aTroughFinal[i];
    }
  }
  if (fp) {
    WriteHeading(fp);
    if (kind == 0)
      WriteRows(fp, m_aTroughX, m_aTrough2, m_aTrough2);
    else
      WriteRows(fp, m_aTroughX, V, V);
  }
  DrawTrough(drawing, s, m_aTroughX, V);
  return 1;
}
