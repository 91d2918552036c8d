#include "settlement/StressDiagram.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "drawkit3d/base_sgt.h"

namespace {

constexpr float kTextHeight = 1000;   // mm
constexpr float kAxisReach = 2000;    // the axis runs this far past the first and last level, mm
constexpr float kTitleRise = 500;     // titles stand this far above the first level, mm
constexpr float kLabelGap = 50;       // mm
constexpr float kWidthFactor = 0.75f;

int Append(std::vector<std::unique_ptr<StressDiagramRec>>& list, float a, float b, float c, float d, float e,
           float f) {
  StressDiagramRec* r = new (std::nothrow) StressDiagramRec;
  if (!r) return 0;
  *r = {a, b, c, d, e, f};
  list.emplace_back(r);
  return 1;
}

void Title(CBase_SGT* canvas, float x, float y, const char* text) {
  const CString style = canvas->m_strCurStyle;
  canvas->SetCurStyle("HZ");
  canvas->Draw_Text(x, y, kTextHeight, 0, text);
  canvas->SetCurStyle(style);
}

}  // namespace

CStressDiagram::~CStressDiagram() {
  Clear();
  FreeAll();
}

void CStressDiagram::Clear() { m_aList.clear(); }
void CStressDiagram::FreeAll() { m_aList2.clear(); }

int CStressDiagram::AddSegment(float level, float sw, float add, float u, float v5, float v6) {
  return Append(m_aList, level, sw, add, u, v5, v6);
}

int CStressDiagram::AddSegment2(float level, float sw, float add, float u, float v5, float v6) {
  return Append(m_aList2, level, sw, add, u, v5, v6);
}

int CStressDiagram::Draw(CBase_SGT* canvas, float xa, float y0, float w) {
  const int n = static_cast<int>(m_aList.size());
  if (n == 0 || !canvas) return 0;
  canvas->Push_ENV();
  auto y = [&](int i) { return m_aList[i]->fLevel * 1000 + y0; };
  const float yFirst = y(0), yLast = y(n - 1);

  canvas->Push_ENV();
  canvas->SetCurColor("7");
  canvas->SetCurLType("DOT");
  canvas->Draw_Line(xa, yFirst + kAxisReach, xa, yLast - kAxisReach);
  canvas->Pop_ENV();

  const StressDiagramRec &first = *m_aList.front(), &last = *m_aList.back();
  const float S = std::max({first.fSelfWeight, last.fSelfWeight, first.fAdditional, last.fAdditional});
  const float k = w / (S + 0.00001f);
  char text[64];

  // One stress curve: the value of record i is at xa + k * value.
  auto stressCurve = [&](const char* colour, float StressDiagramRec::*value, float firstDrop, const char* title) {
    canvas->SetCurColor(colour);
    for (int i = 0; i + 1 < n; i++) {
      const float c0 = xa + k * (*m_aList[i]).*value, c1 = xa + k * (*m_aList[i + 1]).*value;
      canvas->Draw_Line(c0, y(i), c1, y(i + 1));
      if (i == 0) {
        canvas->Draw_Line(xa, yFirst, c0, yFirst);
        std::snprintf(text, sizeof text, "%.1f", (*m_aList[0]).*value);
        canvas->Draw_Text(c0 + kLabelGap, yFirst - firstDrop, kTextHeight, 0, text);
        Title(canvas, c0, yFirst + kTitleRise, title);
      }
      if (i + 1 == n - 1) {
        canvas->Draw_Line(xa, yLast, c1, yLast);
        std::snprintf(text, sizeof text, "%.1f", (*m_aList[n - 1]).*value);
        canvas->Draw_Text(c1 + kLabelGap, yLast + kLabelGap, kTextHeight, 0, text);
      }
    }
  };
  stressCurve("1", &StressDiagramRec::fAdditional, kTextHeight, "附加应力 kPa");
  stressCurve("2", &StressDiagramRec::fSelfWeight, 1.1f * kTextHeight, "自重应力 kPa");

  // Degree of consolidation to the left; the bottom record does not set the scale.
  canvas->SetCurColor("3");
  float uMax = 0;
  if (m_bAllConsolidated) uMax = 1;
  else
    for (int i = 0; i + 1 < n; i++) uMax = std::max(uMax, m_aList[i]->fDegree);
  const float ku = w / (uMax + 0.00001f);
  auto degree = [&](int i) { return m_bAllConsolidated ? 1.0f : m_aList[i]->fDegree; };
  auto leftLabel = [&](float curve, float yText, float u) {
    std::snprintf(text, sizeof text, "%.3f", u);
    const float tw = canvas->GetTextWidth(text, kTextHeight, kWidthFactor);
    canvas->Draw_Text(curve - kLabelGap - tw, yText, kTextHeight, 0, text);
  };
  for (int i = 0; i + 1 < n; i++) {
    const float c0 = xa - ku * degree(i), c1 = xa - ku * degree(i + 1);
    canvas->Draw_Line(c0, y(i), c1, y(i + 1));
    if (i == 0) {
      canvas->Draw_Line(xa, yFirst, c0, yFirst);
      leftLabel(c0, yFirst - 1.1f * kTextHeight, degree(0));
      Title(canvas, c0, yFirst + kTitleRise, "固结度");
    }
    if (i + 1 == n - 1) {
      canvas->Draw_Line(xa, yLast, c1, yLast);
      leftLabel(c1, yLast + kLabelGap, degree(n - 1));
    }
  }
  canvas->Pop_ENV();
  return 1;
}

CBase_SGT* CreateSketchDxf() {
  CBase_SGT* dxf = new (std::nothrow) CBase_SGT;
  if (!dxf) return nullptr;
  dxf->New_MemDxf();
  dxf->Add_STyle("HZ", "txt", "hztxt", 0, kWidthFactor);
  dxf->Add_Layer("XS", 7, "CONTINUOUS");
  dxf->Write_Tables();
  return dxf;
}
