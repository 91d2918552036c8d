// The quasi flow net of a calculated item: equipotential lines of total head
// kept to the saturated zone and labelled by their share of the head drop,
// flow paths traced along the velocity field through a picked point, and the
// phreatic line, over the item's sketch.
#pragma once

#include <string>
#include <vector>

#include "calc/PorflowFem.h"
#include "drawkit3d/chang.h"

class CBase_SGT;

struct FlowNetLevel {
  float value = 0.0f;
  int colour = 2;
  std::string label;  // "0%" … "100%"
};

// n + 1 levels from start by (end - start) / n, the step raised to 1e-5 and
// n cut to 1..1000; colour (j mod 7) + 2.
std::vector<FlowNetLevel> EquipotentialLevels(float start, float end, int n);

using FlowNetPolyline = std::vector<std::pair<float, float>>;

struct FlowNetSegment {
  float x1, y1, x2, y2;
};
// The kept segments of one traced piece of an equipotential line.
using EquipotentialPiece = std::vector<FlowNetSegment>;

// The total heads of the loaded results as the work folder's field file, which
// the equipotential lines are traced from; 0 when it could not be written.
int SaveEquipotentialField(const CPorflowFem& fem);
// The equipotential line of head v in metres, traced on the field file as it
// stands: each traced segment is cut at the level y = v and kept below it
// (where the soil is saturated). Empty when the file cannot be read.
std::vector<EquipotentialPiece> EquipotentialLine(float v);

// Draws the line (coordinates × 1000), each piece labelled at its middle
// kept segment; the number of segments drawn.
int DrawEquipotential(CBase_SGT& dxf, const std::vector<EquipotentialPiece>& line, const char* label,
                      float textHeight);

// The flow path through (x, y) in metres, both ways along the velocity, in
// steps of `step` until the mesh ends (at most 20000 each way); empty when
// the point is outside the mesh or not below the phreatic surface. The
// points run from the upstream end to the downstream end; `click`, when
// given, receives the index of (x, y) among them.
FlowNetPolyline TraceFlowPath(const CPorflowFem& fem, float x, float y, float step, size_t* click = nullptr);
// The same on the flow-net field: per node the total head, vx and vy (value
// slots 0, 1, 2), per element its triangle.
FlowNetPolyline TraceFlowPath(const CChang& field, float x, float y, float step, size_t* click = nullptr);
CChang FlowNetField(const CPorflowFem& fem);

// The analysis of the item's stored results: step `timeIndex` of an unsteady
// item, the steady state otherwise. 0 when the results cannot be read.
int LoadFlowNetResults(CPorflowFem& fem, const CPorflowData_YXY& item, int timeIndex);

// The drawing file of the item's quasi flow net.
CString FlowNetDrawingName(const CPorflowData_YXY& item);
