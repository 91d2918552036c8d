// The pen of the small schematic pictures the input dialogs show beside their
// grids (a levee's section, a pit with its wells): lines, polylines, texts,
// measures, ground hatches, the picture's frame and its caption, in the units
// of the picture's own frame. The proportions that differ from one picture set
// to another (text height, frame, hatch pitch) are the style's.
#pragma once

#include <initializer_list>
#include <utility>

#include "mfc/cstring.h"

class CBase_SGT;

struct SchematicStyle {
  float width = 0, height = 0;                 // the frame
  float text = 8;                              // the height of texts and measure names
  float measureGap = 2;                        // a vertical measure's name stands this far right of it
  float hatchPitch = 9, hatchTick = 5;         // ground hatching
  float captionX = 6, captionY = 0, captionText = 8;
  int outline = 7, symbol = 2, ground = 8;     // drawing colour numbers
};

class CSchematicPen {
 public:
  CSchematicPen(CBase_SGT& d, const SchematicStyle& style) : m_d(d), m_s(style) {}

  void Colour(int c);
  void Line(float x1, float y1, float x2, float y2);
  void Path(std::initializer_list<std::pair<float, float>> points);
  void Text(float x, float y, const char* text) { Text(x, y, text, m_s.text); }
  void Text(float x, float y, const char* text, float h);
  // A symbol's name, in the symbol colour.
  void Symbol(float x, float y, const char* text);
  // A measure between two points with end ticks and its name beside its middle.
  void Measure(float x1, float y1, float x2, float y2, const char* name);
  // Ground from x1 to x2 at y, hatched below.
  void Hatch(float x1, float x2, float y);
  void Frame();
  void Caption(const CString& text);
  void Circle(float x, float y, float r);

  CBase_SGT& Canvas() { return m_d; }
  const SchematicStyle& Style() const { return m_s; }

 private:
  CBase_SGT& m_d;
  SchematicStyle m_s;
};
