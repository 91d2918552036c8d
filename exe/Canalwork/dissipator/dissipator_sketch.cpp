// The dissipator's sketch: a fixed picture of its kind and front (the
// spillway's slope or drop into the basin); no value of the item is drawn.
#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"

namespace {

// The sketch's water-level sign: a triangle standing on its tip at the surface
// (x, y), the surface line and two shortening lines below it; s is its size.
void WaterLevelSign(CBase_SGT* c, float x, float y, float s) {
  const float xs[4] = {x, x - s, x + s, x}, ys[4] = {y, y + s, y + s, y};
  c->Draw_Lines(4, xs, ys);
  c->Draw_Line(x - 3 * s, y, x + 3 * s, y);
  c->Draw_Line(x - s, y - 0.5f * s, x + s, y - 0.5f * s);
  c->Draw_Line(x - 0.5f * s, y - s, x + 0.5f * s, y - s);
}

}  // namespace

const char* CEnergyDissipatorData::SketchName() const {
  const bool slope = m_nFrontType == 0;
  switch (m_nKind) {
    case 0:
      return slope ? "XiaoLiChi_XiePo" : "XiaoLiChi_DieKan";
    case 1:
      return slope ? "XiaoLiKan_XiePo" : "XiaoLiKan_DieKan";
    case 2:
      return slope ? "ZongHeXLC_XiePo" : "ZongHeXLC_DieKan";
    default:
      return "LianXuTiaoLiuBiKan";
  }
}

int CEnergyDissipatorData::DrawFromResource(CBase_SGT* c) const {
  if (!c) return -1;
  const float up = 20, tail = 8;
  c->SetCurColor(7);
  if (m_nKind == 3) {
    // A spillway face ending in the bucket that throws the jet.
    c->Draw_Line(-30, up - 2, -10, up - 2);
    c->Draw_Line(-10, up - 2, 10, 4);
    c->Draw_Arc(14, 8, 5.66f, 225, 315);
    c->Draw_Line(18, 4, 18, 0);
    c->Draw_Line(18, 0, 70, 0);
    c->SetCurColor("5");
    c->Draw_Arc(40, 0, 22, 30, 150);
    c->Draw_Line(-30, up, -12, up);
    c->Draw_Line(50, tail, 70, tail);
    c->SetCurColor(7);
    c->Draw_Text(-28, up + 2, 1.2f, 0, "上游水位");
    c->Draw_Text(52, tail + 2, 1.2f, 0, "下游水位");
    c->Draw_Text(16, 6, 1.2f, 0, "θ");
    WaterLevelSign(c, -20, up, 1);
    WaterLevelSign(c, 60, tail, 1);
  } else {
    const float depth = m_nKind == 1 ? 0.0f : 3.0f;  // the lowered floor
    const float sill = m_nKind == 0 ? 0.0f : 3.0f;
    c->Draw_Line(-30, up - 6, -10, up - 6);
    if (m_nFrontType == 0) {
      c->Draw_Line(-10, up - 6, 5, -depth);
    } else {
      c->Draw_Line(-10, up - 6, -2, up - 6);
      c->Draw_Line(-2, up - 6, -2, -depth);
      c->Draw_Line(-2, -depth, 5, -depth);
    }
    c->Draw_Line(5, -depth, 40, -depth);
    if (sill > 0) {
      c->Draw_Line(40, -depth, 40, sill);
      c->Draw_Line(40, sill, 43, sill);
      c->Draw_Line(43, sill, 43, 0);
    } else {
      c->Draw_Line(40, -depth, 40, 0);
    }
    c->Draw_Line(m_nKind == 0 || sill == 0 ? 40.0f : 43.0f, 0, 70, 0);
    c->SetCurColor("5");
    c->Draw_Line(-30, up, -12, up);
    c->Draw_Line(20, tail, 70, tail);
    c->SetCurColor(7);
    WaterLevelSign(c, -20, up, 1);
    WaterLevelSign(c, 60, tail, 1);
    c->Draw_Text(-28, up + 2, 1.2f, 0, "上游水位");
    c->Draw_Text(52, tail + 2, 1.2f, 0, "下游水位");
    if (depth > 0) c->Draw_Text(30, -depth + 0.5f, 1.0f, 0, "d");
    if (sill > 0) c->Draw_Text(44, 1, 1.0f, 0, "c");
    c->Draw_Text(20, -depth - 2, 1.0f, 0, "L");
  }
  if (G_strWorkPath.IsEmpty() || GetDxfFileName(0).IsEmpty()) return 1;
  c->Close();
  return c->Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(0)) == 1 ? 1 : -1;
}
