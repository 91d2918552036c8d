// The drawings the windows show and write start alike: an empty drawing with the
// text style "HZ" of the program's Chinese texts and the tables written.
#pragma once

#include "drawkit3d/base_sgt.h"

inline void NewSlopeDrawing(CBase_SGT& c) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
}
