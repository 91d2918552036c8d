// Names of the calculation-book sketches of a section document.
#pragma once

#include <algorithm>

#include "drawkit3d/jsbasedata.h"
#include "mfc/cstring.h"

namespace calcore {

// Sketch n of the item: its stem with "_JT<n>.DXF". Only the last part of
// the stem counts, so that a sketch is always a file of the work folder;
// an item without a stem is "NONAME".
inline CString SketchFileName(const CJsBaseData& item, int n) {
  CString stem = !item.m_strBaseName.IsEmpty() ? item.m_strBaseName : item.m_strName;
  const int slash = std::max(stem.ReverseFind('/'), stem.ReverseFind('\\'));
  if (slash >= 0) stem = stem.Mid(slash + 1);
  if (stem.IsEmpty() || stem == "." || stem == "..") stem = "NONAME";
  CString name;
  name.Format("%s_JT%d.DXF", stem.GetString(), n);
  return name;
}

}  // namespace calcore
