// The wall part as the calculation reads it.
#pragma once

#include "pilex/capdesign_records.h"

namespace pilex {
// The item's sketch levels a wall on a base slab and clears what the wall's options leave
// unused, in the wall it draws. The calculation draws a copy, so that a good run leaves the
// item as the engineer saved it; it reads the wall as that sketch leaves it, so the results
// are those of the settled wall all the same.
inline CZM_Qiang WallAsDrawn(const CZM_Qiang& entered) {
  CZM_Qiang w(entered);
  if (w.m_nJiChu == 1) w.m_fJiDiQingXie = 0;
  w.Check_XieTiaoXing();
  return w;
}
}  // namespace pilex
