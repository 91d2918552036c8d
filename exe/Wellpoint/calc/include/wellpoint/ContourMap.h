// Iso-lines of a triangulated field: 15 levels at a rounded step, traced from
// the boundary first (open lines), then round the closed ones, and drawn with
// a label of their level at the first point where it covers no other text
// (lines that start at one well would otherwise pile their labels up there).
#pragma once

#include <vector>

#include "drawkit3d/base_sgt.h"
#include "wellpoint/DewaterCalc.h"

namespace wellpoint {

class CContourMap {
 public:
  // The field is copied: the tracer nudges node values that equal a level.
  CContourMap(const GridField& field, CBase_SGT* drawing);
  // Reads a grid file; an unreadable or damaged one leaves the map empty.
  CContourMap(const char* path, CBase_SGT* drawing);

  int Draw();
  void FindRange();
  void ChooseLevels();
  // 0 when the field has a triangle crossed three times by one level.
  int TraceLevels();

  struct Line {
    float level = 0;
    std::vector<float> x, y;
  };

  float m_fLabelHeight = 1000;
  CBase_SGT* m_pDrawing = nullptr;
  GridField m_Field;
  float m_fMinX = 0, m_fMaxX = 0, m_fMinY = 0, m_fMaxY = 0, m_fMinV = 0, m_fMaxV = 0;
  int m_nLevels = 0;
  float m_fLevels[15] = {};
  int m_nDrawnLines = 0;
  std::vector<Line> m_Lines;  // what was drawn, in order
  // Decimals of the labels: one, or as many as tell two levels of the step apart.
  int m_nDecimals = 1;

 private:
  void DrawPolyline(const Line& line);
  CLabelRoom m_Room;
};

}  // namespace wellpoint
