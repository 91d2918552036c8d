// Names of the calculation-book sketches of a section document.
#pragma once

#include <algorithm>

#include "drawkit3d/jsdatabase.h"
#include "mfc/cstring.h"

namespace calcore {

// Sketch n of the document: its name with "_JT<n>.DXF". Only the last part
// of the name counts, so that a sketch is always a file of the work folder;
// a document without a name is "NONAME".
inline CString SketchFileName(const CJsDataBase& doc, int n) {
  CString stem = doc.m_strName;
  const int slash = std::max(stem.ReverseFind('/'), stem.ReverseFind('\\'));
  if (slash >= 0) stem = stem.Mid(slash + 1);
  if (stem.IsEmpty() || stem == "." || stem == "..") stem = "NONAME";
  CString name;
  name.Format("%s_JT%d.DXF", stem.GetString(), n);
  return name;
}

}  // namespace calcore
