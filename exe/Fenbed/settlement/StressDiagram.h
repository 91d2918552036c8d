// The stress and consolidation diagram beside a soil column in the
// calculation book: additional and self-weight stress plotted to the right of
// a vertical axis, the degree of consolidation to the left.
#pragma once

#include <memory>
#include <vector>

class CBase_SGT;

// One computation layer of the settlement table, from the top down.
struct StressDiagramRec {
  float fLevel = 0;       // elevation, m (minus the depth)
  float fSelfWeight = 0;  // kPa
  float fAdditional = 0;  // kPa
  float fDegree = 0;      // degree of consolidation, 0 ... 1
  float fValue5 = 0;      // two further values of the settlement table
  float fValue6 = 0;
};

class CStressDiagram {
 public:
  CStressDiagram() = default;
  ~CStressDiagram();
  CStressDiagram(const CStressDiagram&) = delete;
  CStressDiagram& operator=(const CStressDiagram&) = delete;

  void Clear();    // first list
  void FreeAll();  // second list
  // Append a record; 0 when none could be obtained.
  int AddSegment(float level, float selfWeight, float additional, float degree, float v5, float v6);
  int AddSegment2(float level, float selfWeight, float additional, float degree, float v5, float v6);
  // Draws the first list in millimetres: the axis at xa, every level * 1000
  // shifted by y0, the largest plotted value w long. 0 when the list is empty.
  int Draw(CBase_SGT* canvas, float xa, float y0, float w);

  std::vector<std::unique_ptr<StressDiagramRec>> m_aList;   // drawn
  std::vector<std::unique_ptr<StressDiagramRec>> m_aList2;  // filled by the second settlement table
  int m_bAllConsolidated = 0;  // draw the consolidation curve at degree 1
};

// A new in-memory sketch drawing with the text style "HZ" and the layer "XS";
// the caller deletes it. Null when none could be made.
CBase_SGT* CreateSketchDxf();
