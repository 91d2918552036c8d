#include "framework/schematic.h"

#include <cmath>

#include "drawkit3d/base_sgt.h"

void CSchematicPen::Colour(int c) { m_d.SetCurColor(c); }

void CSchematicPen::Line(float x1, float y1, float x2, float y2) { m_d.Draw_Line(x1, y1, x2, y2, 0); }

void CSchematicPen::Path(std::initializer_list<std::pair<float, float>> points) {
  const std::pair<float, float>* prev = nullptr;
  for (const auto& p : points) {
    if (prev) Line(prev->first, prev->second, p.first, p.second);
    prev = &p;
  }
}

void CSchematicPen::Text(float x, float y, const char* text, float h) { m_d.Draw_Text(x, y, h, 0, text); }

void CSchematicPen::Symbol(float x, float y, const char* text) {
  Colour(m_s.symbol);
  Text(x, y, text);
}

void CSchematicPen::Measure(float x1, float y1, float x2, float y2, const char* name) {
  Colour(m_s.symbol);
  Line(x1, y1, x2, y2);
  const bool vertical = std::fabs(x2 - x1) < std::fabs(y2 - y1);
  const float tx = vertical ? 3 : 0, ty = vertical ? 0 : 3;
  Line(x1 - tx, y1 - ty, x1 + tx, y1 + ty);
  Line(x2 - tx, y2 - ty, x2 + tx, y2 + ty);
  const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  if (vertical) Text(mx + m_s.measureGap, my - m_s.text / 2, name);
  else Text(mx - m_s.text / 2, my + 2, name);
}

void CSchematicPen::Hatch(float x1, float x2, float y) {
  Colour(m_s.ground);
  Line(x1, y, x2, y);
  for (float x = x1 + 6; x < x2; x += m_s.hatchPitch) Line(x, y, x - m_s.hatchTick, y - m_s.hatchTick);
}

void CSchematicPen::Frame() {
  Colour(m_s.ground);
  Path({{0, 0}, {m_s.width, 0}, {m_s.width, m_s.height}, {0, m_s.height}, {0, 0}});
}

void CSchematicPen::Caption(const CString& text) {
  Colour(m_s.outline);
  Text(m_s.captionX, m_s.captionY, text, m_s.captionText);
}

void CSchematicPen::Circle(float x, float y, float r) { m_d.Draw_Circle(x, y, r, 0); }
