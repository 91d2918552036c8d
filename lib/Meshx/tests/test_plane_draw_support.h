// Reading back what an element drew: its lines, circles and texts.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"

// The pointers are borrowed from the DXF's entity list and kept in its order, so they must not
// outlive the drawing.
struct Drawn {
  std::vector<const DxfLine*> lines;
  std::vector<const DxfCircle*> circles;
  std::vector<const DxfText*> texts;
  int others = 0;
  // The whole string must match; the first such text wins, and nullptr means there is none.
  const DxfText* text(const std::string& s) const {
    for (const DxfText* t : texts)
      if (std::string(static_cast<const char*>(t->m_strText)) == s) return t;
    return nullptr;
  }
};

// m_nType decides each downcast; an entity of a fourth type only raises others, where a test can
// notice it.
inline Drawn drawn(const DXF& dxf) {
  Drawn d;
  for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_LINE) d.lines.push_back(static_cast<const DxfLine*>(e));
    else if (e->m_nType == DXF_CIRCLE) d.circles.push_back(static_cast<const DxfCircle*>(e));
    else if (e->m_nType == DXF_TEXT) d.texts.push_back(static_cast<const DxfText*>(e));
    else ++d.others;
  }
  return d;
}

inline std::unique_ptr<CBase_SGT> canvas() { return std::unique_ptr<CBase_SGT>(NewMemDxf()); }

// True when some line joins (x1, y1) and (x2, y2) (mm), either way round.
inline bool has_line(const Drawn& d, float x1, float y1, float x2, float y2, float tol = 0.01f) {
  // Each coordinate is judged by itself: with 0.01, an end off by 0.008 in both x and y still
  // counts, though it lies 0.011 away.
  auto near = [&](float a, float b) { return std::fabs(a - b) <= tol; };
  for (const DxfLine* l : d.lines)
    if ((near(l->m_fX1, x1) && near(l->m_fY1, y1) && near(l->m_fX2, x2) && near(l->m_fY2, y2)) ||
        (near(l->m_fX1, x2) && near(l->m_fY1, y2) && near(l->m_fX2, x1) && near(l->m_fY2, y1)))
      return true;
  return false;
}
