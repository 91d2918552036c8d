// The title centred under a drawing, shared by the sketches of the
// calculation book and the consolidation plots. Kept alone in its file.
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/shx.h"
#include "settlement/SettlementCalc.h"

namespace {
constexpr float kTitleWidthFactor = 0.7f;
}  // namespace

void DrawSketchTitle(CBase_SGT* drawing, const char* text) {
  if (!drawing || !text || !*text) return;
  const CFRect r = drawing->GetFRect();
  // The height follows the drawing's size, so the title reads alike on
  // small sketches and on large result drawings.
  const float h = (r.Width() + r.Height()) / 35;
  if (h <= 0) return;  // an empty drawing has nothing to put a title under
  drawing->Push_ENV();
  // The extents are drawing coordinates: place the title in them whatever
  // origin and scale the caller left on the canvas.
  drawing->m_fOrgX = drawing->m_fOrgY = 0;
  drawing->m_fScale = 1;
  drawing->SetCurColor("2");
  drawing->SetCurStyle("HZ");
  const float w = G_ShapeFont.GetHzWidth(text, h, kTitleWidthFactor);
  const float cx = (r.left + r.right) / 2;
  DxfText* t = drawing->Draw_Text(cx - w / 2, r.top - 2.5f * h, h, 0, text);
  // Drawn at the width it was measured with, whatever the style's own factor.
  if (t) t->m_fWidthFactor = kTitleWidthFactor;
  drawing->Pop_ENV();
}
