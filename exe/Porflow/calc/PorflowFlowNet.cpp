/*
 * Turns the stored heads and velocities of an item into lines to draw. Equipotentials go through
 * the disk: after LoadFlowNetResults fills the model, SaveEquipotentialField must write the field
 * file before EquipotentialLine is called, since that traces whatever the file then holds. Flow
 * paths skip the file and walk through an in-memory field built by FlowNetField. Results stay in
 * metres until DrawEquipotential scales them.
 */
#include "calc/PorflowFlowNet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/textfile.h"

namespace {
constexpr float kScale = 1000.0f;  // drawings are in millimetres
}

// The labels come from the index, not the value, so they run from 0% to 100% whatever the step.
// From 10 to 20 with n = 4 the levels are 10, 12.5, 15, 17.5 and 20, in colours 2 to 6.
std::vector<FlowNetLevel> EquipotentialLevels(float start, float end, int n) {
  n = std::clamp(n, 1, 1000);
  float step = (end - start) / static_cast<float>(n);
  if (step < 1e-5f) step = 1e-5f;
  std::vector<FlowNetLevel> levels;
  float v = start;
  for (int j = 0; j <= n; ++j) {
    char label[32];
    std::snprintf(label, sizeof label, "%.0f%%", static_cast<double>(j) / n * 100.0);
    levels.push_back({v, j % 7 + 2, label});
    v += step;
  }
  return levels;
}

int SaveEquipotentialField(const CPorflowFem& fem) { return fem.SaveTempData(1); }

std::vector<EquipotentialPiece> EquipotentialLine(float v) {
  std::vector<EquipotentialPiece> pieces;
  // Each line reads the field afresh into the drawing kit's field, so a
  // field nudged off one level never shifts the next line.
  CChang field;
  if (!field.LoadData(CPorflowFem::TempFieldPath().c_str())) return pieces;
  field.TraceOne(v);
  for (const CChangLine& line : field.m_aLine) {
    EquipotentialPiece kept;
    for (size_t k = 0; k + 1 < line.size(); ++k) {
      FlowNetSegment s{line[k].x, line[k].y, line[k + 1].x, line[k + 1].y};
      // Positive means the end lies below the level, negative above it. With v = 10, y1 = 8 and y2
      // = 12, g = 2 and h = -2, so t = 0.5 and the second end moves to the segment's midpoint.
      const float g = v - s.y1, h = v - s.y2;
      if (g * h < 0) {
        // Cut at the level; the end above it is dry soil.
        const float t = -g / (h - g);
        const float cx = s.x1 + t * (s.x2 - s.x1);
        if (g < 0) s.x1 = cx, s.y1 = v;
        else s.x2 = cx, s.y2 = v;
      } else if (g * h > 0) {
        if (g < 0) continue;
      } else if ((g == 0 && h < 0) || (h == 0 && g < 0)) {
        // A segment that touches the level with one end and rises above it has no saturated
        // length. One lying wholly on the level is kept.
        continue;
      }
      kept.push_back(s);
    }
    // DrawEquipotential indexes into a labelled piece, so an empty one must not get through. A
    // line that leaves the saturated zone and returns stays one piece with a gap.
    if (!kept.empty()) pieces.push_back(kept);
  }
  return pieces;
}

int DrawEquipotential(CBase_SGT& dxf, const std::vector<EquipotentialPiece>& line, const char* label,
                      float textHeight) {
  int drawn = 0;
  for (const EquipotentialPiece& piece : line) {
    for (const FlowNetSegment& s : piece) dxf.Draw_Line(s.x1 * kScale, s.y1 * kScale, s.x2 * kScale, s.y2 * kScale);
    drawn += static_cast<int>(piece.size());
    if (!label || !*label) continue;
    // The label sits at the middle one of the piece's kept segments.
    const FlowNetSegment& m = piece[std::max(static_cast<int>(piece.size()) / 2, 1) - 1];
    dxf.Draw_Text((m.x1 + m.x2) / 2 * kScale, (m.y1 + m.y2) / 2 * kScale, textHeight, 0.0f, label);
  }
  return drawn;
}

CChang FlowNetField(const CPorflowFem& fem) {
  CChang field;
  field.m_aNode.resize(fem.m_aNode.size());
  for (size_t i = 0; i < fem.m_aNode.size(); ++i) {
    const CPorflowNode& n = fem.m_aNode[i];
    CChangNode& f = field.m_aNode[i];
    // Ids count from 1 because the corner numbers copied below do too.
    f.id = static_cast<int>(i + 1);
    f.x = n.m_fx, f.y = n.m_fy;
    f.v[0] = n.GetValue(1), f.v[1] = n.GetValue(2), f.v[2] = n.GetValue(3);
    f.value = f.v[0];
  }
  field.m_aTri.resize(fem.m_aEle.size());
  for (size_t e = 0; e < fem.m_aEle.size(); ++e)
    for (int k = 0; k < 3; ++k) field.m_aTri[e].n[k] = fem.m_aEle[e].m_nNode[k];
  return field;
}

FlowNetPolyline TraceFlowPath(const CChang& given, float x, float y, float step, size_t* click) {
  // Reading a value switches the field's value index, so the walk works on a copy and the caller's
  // field stays as it was.
  CChang field = given;
  auto value = [&](int sel, float px, float py) {
    field.m_nValueIndex = sel;
    return field.Get_Value(px, py);
  };
  if (!field.PointInChang(x, y) || step <= 0) return {};
  // Total head less elevation is the pressure head. Only the picked point is tested, not the
  // points reached later.
  if (value(0, x, y) - y <= 0) return {};
  // Only the direction of the velocity counts, not its size: with velocity (3, 4) and step 0.5 the
  // point moves by (0.3, 0.4). The cap on steps ends a walk that circles inside the mesh.
  auto half = [&](float sign) {
    FlowNetPolyline out;
    float px = x, py = y;
    for (int k = 0; k < 20000; ++k) {
      const float vx = sign * value(1, px, py), vy = sign * value(2, px, py);
      const float len = std::sqrt(vx * vx + vy * vy);
      if (len <= 0) break;  // no direction where the water stands still
      const float nx = px + step * vx / len, ny = py + step * vy / len;
      if (!field.PointInChang(nx, ny)) break;
      out.emplace_back(nx, ny);
      px = nx, py = ny;
    }
    return out;
  };
  const FlowNetPolyline back = half(-1.0f), forward = half(1.0f);
  // The backward half was collected going away from the picked point, so it is reversed. Its
  // length is then the picked point's index: three points upstream give 3.
  FlowNetPolyline path(back.rbegin(), back.rend());
  if (click) *click = path.size();
  path.emplace_back(x, y);
  path.insert(path.end(), forward.begin(), forward.end());
  return path;
}

FlowNetPolyline TraceFlowPath(const CPorflowFem& fem, float x, float y, float step, size_t* click) {
  return TraceFlowPath(FlowNetField(fem), x, y, step, click);
}

int LoadFlowNetResults(CPorflowFem& fem, const CPorflowData_YXY& item, int timeIndex) {
  std::string work = G_strWorkPath.GetString();
  if (!work.empty() && work.back() != '/') work += '/';
  const bool unsteady = item.m_nType == 1;
  const std::string path = work + item.m_strBaseName.GetString() + (unsteady ? "_JQ_BWD.OUT" : "_JQ_WD.OUT");
  FILE* fp = open_file_no_comment(path.c_str(), "rb");
  int loaded = fem.SeekResultStep(fp, 0, 0.0f);
  // Step k closes time segment k - 1, hence the shifted index. The time must agree with the one
  // stored in the record.
  if (loaded && unsteady && timeIndex > 0) loaded = fem.SeekResultStep(fp, timeIndex, item.GetLeiJiShiJian(timeIndex - 1));
  if (fp) close_file(fp);
  return loaded;
}

CString FlowNetDrawingName(const CPorflowData_YXY& item) { return item.GetDxfFileName(item.m_nType == 1 ? 2 : 18); }
