// The calculation sketch and the result drawings of a treatment item: the
// stress distribution with depth, the settlement with depth and the plan of
// the treatment (piles or cushion). Lengths are drawn in mm (1000 per metre).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "grout/treat_item.h"

namespace {

constexpr float kMm = 1000.0f;

void Prepare(CBase_SGT& d) {
  d.New_MemDxf();
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d.Write_Tables();
  d.SetCurStyle("HZ");
}

// Text height of a drawing of this width (mm).
float TextHeight(float width) { return std::max(width / 40.0f, 100.0f); }

}  // namespace

int CTreatItem::DrawSketch(const char* path) {
  CBase_SGT d;
  DrawSketch(d);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

void CTreatItem::DrawSketch(CBase_SGT& d) {
  Prepare(d);
  const CTreatFoundation& f = m_Foundation;
  const CTreatSoilLayers& S = m_SoilLayers;
  const float B = f.m_fB * kMm, D = f.m_fD * kMm;
  const float treat = GetTreatmentDepth() * kMm;
  const float depth = std::min(std::max(m_fDrawDepth * kMm, treat + 1000.0f), S.GetTotalThickness() * kMm);
  const float half = std::max(B, m_nMethod == 0 ? m_Cushion.m_fB1 * kMm : B + 2000.0f) * 0.8f + 1000.0f;
  const float h = TextHeight(2 * half);
  // Ground and layer boundaries with their depths.
  d.SetCurColor("8");
  d.Draw_Line(-half, 0, half, 0);
  float z = 0.0f;
  for (int i = 0; i < S.m_nCalcLayers; ++i) {
    z += S.m_CalcLayers[i].m_fThick * kMm;
    if (z > depth + 0.5f) break;
    d.Draw_Line(-half, -z, half, -z);
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", z / kMm);
    d.Draw_Text(half - 6 * h, -z + h / 2, h, 0, text);
  }
  // The treated zone.
  d.SetCurColor("3");
  if (m_nMethod == 0) {
    const float z1 = D, z2 = D + m_Cushion.m_fZ * kMm, b1 = m_Cushion.m_fB1 * kMm / 2, b2 = m_Cushion.m_fB2 * kMm / 2;
    const float xs[5] = {-b1, b1, b2, -b2, -b1}, ys[5] = {-z1, -z1, -z2, -z2, -z1};
    d.Draw_Lines(5, xs, ys);
  } else if (CTreatMethod* m = GetMethod()) {
    float cx = 0, cy = 0;
    m->GetDrawSteps(cx, cy);
    int cols = 0, rows = 0;
    m->GetPileCount(&cols, &rows, 1.0f);
    const float top = D + m->CushionThick() * kMm, tip = top + m->m_fLength * kMm;
    const float left = -(cols - 1) * cx * kMm / 2, r = m->Diameter() * kMm / 2;
    for (int c = 0; c < cols; ++c) {
      const float x = left + c * cx * kMm;
      d.Draw_Line(x - r, -top, x - r, -tip);
      d.Draw_Line(x + r, -top, x + r, -tip);
      d.Draw_Line(x - r, -tip, x + r, -tip);
    }
    if (m->m_nCushionThick > 0) d.Draw_Rect_LB(2 * std::fabs(left) + 2 * r, m->CushionThick() * kMm, left - r, -top);
  }
  // The footing.
  d.SetCurColor("7");
  d.Draw_Rect_LB(B, std::min(D, 600.0f), -B / 2, -D);
  d.Draw_Line(-300, -D + std::min(D, 600.0f), -300, 300);
  d.Draw_Line(300, -D + std::min(D, 600.0f), 300, 300);
  d.Draw_Text(-half, h, h, 0, (std::string("地基处理方法：") + G_strMethodName[std::clamp(m_nMethod, 0, 12)]).c_str());
}

int CTreatItem::DrawStressDistribution(const char* path) {
  std::vector<float> depth, stress;
  if (m_nMethod == 0) m_Cushion.CheckUnderlyingLayers(nullptr, &depth, &stress);
  else if (CTreatMethod* m = GetMethod()) m->CheckTreatedLayers(nullptr, &depth, &stress);
  if (depth.size() < 2) return 0;
  CBase_SGT d;
  Prepare(d);
  const float zmax = *std::max_element(depth.begin(), depth.end());
  const float pmax = std::max(*std::max_element(stress.begin(), stress.end()), 1.0f);
  d.Draw_Curve(0, 0, static_cast<int>(depth.size()), depth.data(), stress.data(), 0.0f, std::max(zmax, 0.001f), 0.0f,
               pmax * 1.1f, 6000.0f * m_fStressScale, 8000.0f, 5, 5, "深度(m)", "附加应力pz(kPa)", 1, 1, 1);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

int CTreatItem::DrawSettlementCurves(const char* path) {
  std::vector<float> depth, settle;
  WriteSettlement(nullptr, &depth, &settle, 1);
  if (depth.empty()) return 0;
  // The settlement of the layers from the base down to each depth.
  std::vector<float> z{0.0f}, s{0.0f};
  float sum = 0.0f;
  for (size_t i = 0; i < depth.size(); ++i) {
    sum += settle[i];
    z.push_back(depth[i]);
    s.push_back(sum);
  }
  CBase_SGT d;
  Prepare(d);
  d.Draw_Curve(0, 0, static_cast<int>(z.size()), z.data(), s.data(), 0.0f, std::max(z.back(), 0.001f), 0.0f,
               std::max(sum * 1.1f, 0.001f), 6000.0f * m_fSettleScale / 0.5f, 8000.0f, 5, 5, "深度(m)", "沉降(mm)", 1, 1, 1);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

int CTreatItem::DrawConstructionPlan(const char* path) {
  CBase_SGT d;
  Prepare(d);
  const CTreatFoundation& f = m_Foundation;
  const float B = f.m_fB * kMm, L = (f.IsStrip() ? std::max(f.m_fB * 2.0f, 3.0f) : f.m_fL) * kMm;
  d.SetCurColor("7");
  d.Draw_Rect_C(B, L, 0, 0);
  d.SetCurColor("3");
  if (m_nMethod == 0) {
    d.Draw_Rect_C(m_Cushion.m_fB1 * kMm, (f.IsStrip() ? L : m_Cushion.m_fL1 * kMm), 0, 0);
  } else if (CTreatMethod* m = GetMethod()) {
    float cx = 0, cy = 0;
    m->GetDrawSteps(cx, cy);
    int cols = 0, rows = 0;
    m->GetPileCount(&cols, &rows, L / kMm);
    const float r = m->Diameter() * kMm / 2;
    const float x0 = -(cols - 1) * cx * kMm / 2, y0 = -(rows - 1) * cy * kMm / 2;
    for (int i = 0; i < cols; ++i)
      for (int j = 0; j < rows; ++j)
        if (m->m_nLayout == 1 || (i + j) % 2 == 0) d.Draw_Circle(x0 + i * cx * kMm, y0 + j * cy * kMm, r);
    float w = 0, l = 0;
    m->GetCushionPlanSize(w, l);
    if (m->m_nCushionThick > 0) d.Draw_Rect_C(w * kMm, l * kMm, 0, 0);
  }
  d.SetCurColor("7");
  d.Draw_Text(-B / 2, L / 2 + 400, TextHeight(B), 0, "施工图");
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}
