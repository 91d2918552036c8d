// A run of the item as its calculate command makes it: the titled sketch
// written into the work folder first, where the book finds it.
#pragma once

#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "item/LiningItem.h"
#include "item/lining_drawings.h"
#include "sections/LiningSection.h"

inline int CalculateWithSketch(CLiningItem& item, const std::string& folder, const std::string& base) {
  item.SetFileName(base.c_str());
  CBase_SGT sketch;
  lining::PrepareDrawing(sketch);
  if (lining::CLiningSection* sec = item.GetSection()) sec->m_nSketchTitle = 1;
  item.DrawSketch(sketch);
  sketch.Write_MemDxf_To_File((folder + item.GetDxfFileName(0).str()).c_str());
  const CString work = G_strWorkPath;
  G_strWorkPath = folder.c_str();
  const int outcome = item.Calculate(folder, base);
  G_strWorkPath = work;
  return outcome;
}
