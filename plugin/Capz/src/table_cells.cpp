/*
 * Fills grid rows for line segments and for the loads placed on them, with the editable cells
 * bound directly to the caller's segment data. AddSegmentLoads also corrects stored load widths
 * while it fills, so a refill can change the model.
 */
#include "table_cells.h"

#include <algorithm>

#include "codebook/material.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "pilex/huapo.h"

namespace capz {

namespace {
constexpr float kRadToDeg = 57.295776f;
}

void AddSegmentRow(CEasyTableWnd& grid, int row, CHuaMianXianDuan& s) {
  grid.AddText(row, 1, "%d", row);
  grid.AddFloat(row, 2, &s.m_fDx, "%.3f");
  grid.AddFloat(row, 3, &s.m_fDy, "%.3f");
  grid.AddText(row, 4, "%.3f", double(get_dist(0.0f, 0.0f, s.m_fDx, s.m_fDy)));
  grid.AddText(row, 5, "%.3f", double(get_line_angle(0.0f, 0.0f, s.m_fDx, s.m_fDy) * kRadToDeg));
}

int AddSegmentLoads(CEasyTableWnd& grid, CHuaMianXianDuan* segments, int count, bool horizontalSpan) {
  static const char* const kLeiXing[] = {"集中力", "分布力"};
  int row = 0;
  for (int i = 0; i < count; ++i) {
    CHuaMianXianDuan& s = segments[i];
    const int loads = std::clamp(s.m_nFuJiaLiNum, 0, pilex::kHuaPoMaxLoads);
    // For projections of 3 and 4 the usable length is 5 along the slope, but 3 when the span is
    // horizontal.
    const float length = horizontalSpan ? s.m_fDx : get_dist(0.0f, 0.0f, s.m_fDx, s.m_fDy);
    for (int j = 0; j < loads; ++j) {
      CFuJiaLi& f = s.m_FuJiaLi[j];
      const bool spread = f.m_nLeiXing == 1;
      // Along the slope the typed width may pass the segment's plan end; the
      // model keeps it within the plan, so a later rebuild narrows it again.
      const float room = std::max(0.0f, s.m_fDx - f.m_fDingWei);
      // With a projection of 10 and a load starting at 7 the room is 3, so a stored width of 5
      // becomes 3 in the model.
      if (!horizontalSpan && spread && f.m_fChangDu > room) f.m_fChangDu = room;
      grid.AddText(++row, 1, "%d-%d", i + 1, j + 1);
      grid.AddInt(row, 2, &f.m_nLeiXing, 2, kLeiXing)->AddReact(4);
      grid.AddFloat(row, 3, &f.m_fQ1, "%.3f");
      CETCell* q2 = grid.AddFloat(row, 4, &f.m_fQ2, "%.3f");
      grid.AddFloat(row, 5, &f.m_fDingWei, "%.3f")->AddReact(4);
      CETCell* width =
          Hinted(Limited(grid.AddFloat(row, 6, &f.m_fChangDu, "%.3f"), 0, std::max(0.0f, length - f.m_fDingWei)),
                 "分布宽度");
      // A point force has no second intensity or width; both values stay stored and are only
      // disabled.
      if (!spread) {
        q2->SetState(ETCELL_STATE_DISABLE);
        width->SetState(ETCELL_STATE_DISABLE);
      }
    }
  }
  return row;
}

}  // namespace capz
