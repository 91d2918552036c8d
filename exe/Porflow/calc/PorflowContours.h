// Contour lines and contour field files of a result field over the triangle
// mesh, both made from the field text file the analysis writes just before
// ("jq_temp.dat": node count and triangle count, then x, y, value of every
// node, then the three node numbers of every triangle, counted from 1).
#pragma once

#include <cstdio>
#include <vector>

class CBase_SGT;
class CPorflowFem;
struct ContourField;

// One point of a collected line, in metres.
struct CContourPoint {
  float x = 0, y = 0, z = 0;
};
using CContourLine = std::vector<CContourPoint>;

// Traces iso-value lines on the triangles: fifteen rounded levels drawn with
// colours and value labels, or one given level collected as point lists.
class CContourTracer {
 public:
  // Reads the field; a file that cannot be opened leaves the message
  // service's abort flag set and nothing to trace.
  CContourTracer(const char* fieldPath, CBase_SGT* drawing);
  // The mesh with values straight from the analysis, for the velocity kinds
  // whose values the text file's six decimals would lose.
  CContourTracer(const CPorflowFem& fem, const std::vector<float>& values, CBase_SGT* drawing);
  CContourTracer(const CContourTracer&) = delete;
  CContourTracer& operator=(const CContourTracer&) = delete;

  // The fifteen levels, then, unless the abort flag is set, every level
  // traced into the drawing.
  int DrawAll();
  // The single level z, its lines collected afresh.
  int TraceLevel(float z);
  // The node values as tracing left them (a value within 0.001 of a level is
  // moved off it by the factor 1.00001), numbered from 1.
  float NodeValue(int node) const { return m_v[size_t(node)]; }
  int NodeCount() const { return m_nN; }

  int m_nDrawMode = 1;       // 1 draws into the drawing, 0 collects point lists
  int m_nOneColour = 0;      // 1: every line in colour 0
  float m_fTextHeight = 1000.0f;  // value labels, drawing units
  CBase_SGT* m_pDrawing = nullptr;
  std::vector<CContourLine> m_aLines;  // the collected lines, metres
  int m_nEmitted = 0;                  // lines emitted since construction

 private:
  void MakeLevels();
  int TraceAll();
  void EmitLine(int n, float z);
  void Take(ContourField& f);

  // Nodes and triangles numbered from 1; index 0 is unused.
  int m_nN = 0;
  std::vector<float> m_x, m_y, m_v;
  float m_fXmin = 1e20f, m_fXmax = -1e20f, m_fYmin = 1e20f, m_fYmax = -1e20f, m_fVmin = 1e20f, m_fVmax = -1e20f;
  int m_nE = 0;
  std::vector<int> m_n1, m_n2, m_n3;
  // First and second node of the first, second and (only to tell a damaged
  // field) third crossed edge of each triangle.
  std::vector<int> m_c1a, m_c1b, m_c2a, m_c2b, m_c3a, m_c3b;
  std::vector<int> m_state;  // 0 out, 1 a line starts at its boundary edge, 2 an inner crossing
  std::vector<float> m_bx, m_by;  // the line being traced (at most E + 1 points)
  int m_nLevels = 0;
  std::vector<float> m_levels;
};

// Turns a field text file into the binary contour field file the drawing
// view paints: line count 0, value and node extents, the nodes, the
// triangles (int32 and float32, little-endian, no padding).
class CContourFieldWriter {
 public:
  // The second and fourth names are the callers' further files (".szt",
  // ".dzx"); nothing is written under them.
  CContourFieldWriter(const char* fieldPath, const char* name, const char* contourPath, const char* name2);
  // The velocity kinds from the analysis, as the tracer takes them.
  CContourFieldWriter(const CPorflowFem& fem, const std::vector<float>& values, const char* contourPath);
  ~CContourFieldWriter();
  CContourFieldWriter(const CContourFieldWriter&) = delete;
  CContourFieldWriter& operator=(const CContourFieldWriter&) = delete;
  // Extents, then the file; 1 when it was written whole.
  int Run();

 private:
  void Take(ContourField& f);
  FILE* m_pIn = nullptr;
  FILE* m_pOut = nullptr;
  bool m_bRead = false;
  int m_nN = 0;
  std::vector<float> m_x, m_y, m_v;
  float m_fXmin = 1e20f, m_fXmax = -1e20f, m_fYmin = 1e20f, m_fYmax = -1e20f, m_fVmin = 1e20f, m_fVmax = -1e20f;
  int m_nE = 0;
  std::vector<int> m_n1, m_n2, m_n3;
};
