// Plan grid of drawdown and settlement, and its iso-lines.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "wellpoint/ContourMap.h"
#include "wellpoint/DewaterCalc.h"
#include "wellpoint/ReportLine.h"

namespace wellpoint {

// Splits each grid cell into two triangles of node numbers counted from 1. The numbering relies on
// GridSweep storing nodes row by row, x running fastest; another order there would connect the
// wrong points.
void GridField::BuildTriangles() {
  tri.clear();
  const int m = nx + 1;
  int cell = 0;
  for (int i = 0; i < ny; ++i)
    for (int j = 0; j < nx; ++j, ++cell) {
      // The cell's corners are b and b + 1 below, dd and e above. With nx = 3 a row has 4 nodes,
      // so the first cell has b = 1, dd = 5 and e = 6.
      const int b = i * m + j + 1, dd = b + m, e = dd + 1;
      // The diagonal alternates with the running cell number, across rows too.
      const int even[] = {b, dd, b + 1, b + 1, dd, e};
      const int odd[] = {b, e, b + 1, b, dd, e};
      const int* t = cell % 2 == 0 ? even : odd;
      tri.insert(tri.end(), t, t + 6);
    }
}

// Writes the layout that the CContourMap file constructor reads: a line with both counts, then the
// nodes, then the triangles.
void GridField::Write(FILE* fp) const {
  std::fprintf(fp, "%d,%d\n", NodeCount(), TriangleCount());
  for (int i = 0; i < NodeCount(); ++i) std::fprintf(fp, "%f,%f,%f\n", x[i], y[i], value[i]);
  for (int t = 0; t < TriangleCount(); ++t) std::fprintf(fp, "%d,%d,%d\n", tri[3 * t], tri[3 * t + 1], tri[3 * t + 2]);
}

// Tells whether a drawdown formula exists for any point of the plan. ByWells also accepts boundary
// 1; the other kinds need boundary 0.
bool CDewaterCalc::PointFormulaFits(Drawdown kind) const {
  if (m_nWellType != 1) return false;
  if (m_nWaterType != kPhreatic && m_nWaterType != kConfined) return false;
  if (kind == Drawdown::ByWells) return m_nBoundary == 0 || m_nBoundary == 1;
  return m_nBoundary == 0;
}

const char* CDewaterCalc::NoPointFormulaLine(Drawdown kind) const {
  return kind == Drawdown::ByWells ? "\t手册未提供此种模型的任意点水位降深计算公式 !\n"
                                   : "\t规范未提供此种模型的任意点水位降深计算公式 !\n";
}

// ByWells takes no total inflow, which is why GridByWells can pass Q = 0.
float CDewaterCalc::DrawdownAt(Drawdown kind, float Q, float x, float y) const {
  switch (kind) {
    case Drawdown::ByCode: return DrawdownByCode(Q, x, y);
    case Drawdown::ByWells: return DrawdownByWells(x, y);
    default: return DrawdownUnsteady(Q, x, y);
  }
}

// Evaluates every grid node once and feeds the same values to the fields, the grid files, the
// optional drawings and the extremes. It returns 0 before touching the fields or files when no
// formula fits, so results of an earlier sweep then remain in place. Either drawing may be null.
int CDewaterCalc::GridSweep(Drawdown kind, float Q, FILE* report, CBase_SGT* ddDrawing, CBase_SGT* stDrawing) {
  if (!PointFormulaFits(kind)) {
    Report(report, "%s", NoPointFormulaLine(kind));
    return 0;
  }
  const int nx = m_nGridX, ny = m_nGridY;
  // Both cell counts must be at least 1 here, since they divide the extents.
  const float dx = (m_fXMax - m_fXMin) / nx, dy = (m_fYMax - m_fYMin) / ny;
  // A row spacing is 1000 dy in drawing units, so the text takes 0.6 of it for ByCode and 0.3 for
  // the other kinds.
  const float height = (kind == Drawdown::ByCode ? 600 : 300) * dy;
  GridField* fields[2] = {&m_DrawdownField, &m_SettlementField};
  for (GridField* f : fields) {
    *f = GridField();
    f->nx = nx;
    f->ny = ny;
  }
  // The grid files live in the run's own output folder: a second run, in
  // the same work folder or another, never reads this one's grid.
  FILE* files[2] = {open_file(GridFilePath(kDrawdownGridFile).c_str(), "wt"),
                    open_file(GridFilePath(kSettlementGridFile).c_str(), "wt")};
  // The counts go out before the data, so they must match what follows: nx = 3 and ny = 2 announce
  // 12 nodes and 12 triangles. A file with fewer lines is rejected by CContourMap.
  for (FILE* fp : files)
    if (fp) std::fprintf(fp, "%d,%d\n", (nx + 1) * (ny + 1), 2 * nx * ny);
  // These starting values lie far outside real results, so the first node replaces them.
  m_fSMin = m_fSetMin = 1e8f;
  m_fSMax = m_fSetMax = -1e8f;
  char text[64];
  for (int i = 0; i <= ny; ++i)
    for (int j = 0; j <= nx; ++j) {
      const float x = m_fXMin + j * dx, y = m_fYMin + i * dy;
      const float s = DrawdownAt(kind, Q, x, y);
      // S stays in metres for m_fSetMin and m_fSetMax, while the labels, the field and the file
      // take S * 100 in centimetres. The report multiplies the extremes by 100 itself, so storing
      // them in centimetres would scale them twice.
      const float S = m_fPsi * CalcSettlement(x, y, s, 10000);
      if (ddDrawing) {
        std::snprintf(text, sizeof text, "%.3f", s);
        ddDrawing->Draw_Text(1000 * x, 1000 * y, height, 0, text);
      }
      if (stDrawing) {
        std::snprintf(text, sizeof text, "%.2f", S * 100);
        stDrawing->Draw_Text(1000 * x, 1000 * y, height, 0, text);
      }
      for (GridField* f : fields) {
        f->x.push_back(x);
        f->y.push_back(y);
      }
      m_DrawdownField.value.push_back(s);
      m_SettlementField.value.push_back(S * 100);
      if (files[0]) std::fprintf(files[0], "%f,%f,%f\n", x, y, s);
      if (files[1]) std::fprintf(files[1], "%f,%f,%f\n", x, y, S * 100);
      m_fSMin = std::min(m_fSMin, s);
      m_fSMax = std::max(m_fSMax, s);
      m_fSetMin = std::min(m_fSetMin, S);
      m_fSetMax = std::max(m_fSetMax, S);
    }
  // The triangles must exist before WriteGridTriangles runs, or the files would lack the ones
  // their first line announces.
  for (GridField* f : fields) f->BuildTriangles();
  for (FILE* fp : files) {
    if (!fp) continue;
    WriteGridTriangles(fp);
    std::fclose(fp);
    // The count of open files is kept by hand, so each fclose needs its own decrement.
    --JS_OpenFileNum;
  }
  Report(report, "\t在指定范围内: 最小降深=%.3f(m)   最大降深=%.3f(m)\n", m_fSMin, m_fSMax);
  Report(report, "\t在指定范围内: 最小沉降=%.1f(cm)  最大沉降=%.1f(cm)\n", m_fSetMin * 100, m_fSetMax * 100);
  return 1;
}

int CDewaterCalc::GridByCode(float Q, FILE* report, CBase_SGT* dd, CBase_SGT* st) {
  return GridSweep(Drawdown::ByCode, Q, report, dd, st);
}
int CDewaterCalc::GridByWells(FILE* report, CBase_SGT* dd, CBase_SGT* st) {
  return GridSweep(Drawdown::ByWells, 0, report, dd, st);
}
int CDewaterCalc::GridUnsteady(float Q, FILE* report, CBase_SGT* dd, CBase_SGT* st) {
  return GridSweep(Drawdown::Unsteady, Q, report, dd, st);
}

// The name is appended without a separator, so the folder must already end in one. An empty
// m_strOutDir falls back to the global work path.
std::string CDewaterCalc::GridFilePath(const char* name) const {
  return (m_strOutDir.empty() ? std::string(G_strWorkPath.GetString()) : m_strOutDir) + name;
}

// Serves both grid files from the drawdown field, which works because both fields share nodes and
// cell counts.
void CDewaterCalc::WriteGridTriangles(FILE* fp) const {
  const std::vector<int>& tri = m_DrawdownField.tri;
  for (size_t t = 0; t + 2 < tri.size(); t += 3) std::fprintf(fp, "%d,%d,%d\n", tri[t], tri[t + 1], tri[t + 2]);
}

// Draws from the grid files and not from the fields in memory, so a successful GridSweep with the
// same output folder has to come first. It also needs m_pItem from CopyFromItem for the plan. Each
// map has its own canvas and block, so nothing carries over from the first drawing to the second.
int CDewaterCalc::DrawContours() {
  const float h = ((m_fXMax - m_fXMin) + (m_fYMax - m_fYMin)) / 50;
  {
    CBase_SGT canvas;
    StartDrawing(canvas);
    m_pItem->DrawPlan(&canvas, 0, 0, 0);
    CContourMap map(GridFilePath(kDrawdownGridFile).c_str(), &canvas);
    // Extents of 60 by 40 give h = 2 and labels 2000 high in drawing units.
    map.m_fLabelHeight = 1000 * h;
    map.Draw();
    DrawTitle(&canvas, "降深等值线(m)");
    WriteDrawing(canvas, 4);
  }
  {
    // The settlement labels keep the map's own height.
    CBase_SGT canvas;
    StartDrawing(canvas);
    m_pItem->DrawPlan(&canvas, 0, 0, 0);
    CContourMap map(GridFilePath(kSettlementGridFile).c_str(), &canvas);
    map.Draw();
    DrawTitle(&canvas, "沉降等值线(cm)");
    WriteDrawing(canvas, 5);
  }
  return 1;
}

// ---- iso-lines ---------------------------------------------------------------

CContourMap::CContourMap(const GridField& field, CBase_SGT* drawing) : m_pDrawing(drawing), m_Field(field) {}

// Reads into a local field and moves it to m_Field once every line has passed. A bad line stops
// both loops through ok, and the file is still closed before the error is reported, so m_Field
// never holds half a grid.
CContourMap::CContourMap(const char* path, CBase_SGT* drawing) : m_pDrawing(drawing) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return;
  char buf[300];
  GridField f;
  int nodes = 0, triangles = 0;
  bool ok = fgets_skip_comment(buf, 290, fp) && vsscanf(buf, "%d,%d", &nodes, &triangles) == 2 && nodes >= 0 &&
            triangles >= 0;
  for (int i = 0; ok && i < nodes; ++i) {
    float x, y, v;
    ok = fgets_skip_comment(buf, 290, fp) && vsscanf(buf, "%f,%f,%f", &x, &y, &v) == 3;
    if (ok) {
      f.x.push_back(x);
      f.y.push_back(y);
      f.value.push_back(v);
    }
  }
  for (int t = 0; ok && t < triangles; ++t) {
    int a, b, c;
    // Node numbers are checked against 1 to nodes because TraceLevels uses them as indexes, less
    // one, without a further test.
    ok = fgets_skip_comment(buf, 290, fp) && vsscanf(buf, "%d,%d,%d", &a, &b, &c) == 3 && a >= 1 && b >= 1 &&
         c >= 1 && a <= nodes && b <= nodes && c <= nodes;
    if (ok) f.tri.insert(f.tri.end(), {a, b, c});
  }
  std::fclose(fp);
  --JS_OpenFileNum;
  if (ok)
    m_Field = std::move(f);
  else
    tell_error(301, "等值线数据文件有错 !");
}

// The order matters: the levels need the value range, and the label room must know the texts
// already in the drawing before the first label is placed. The error test stops the run after a
// rejected grid file.
int CContourMap::Draw() {
  FindRange();
  if (JS_ERROR_CODE) return 0;
  // A fresh room forgets the places taken by an earlier Draw.
  m_Room = CLabelRoom();
  if (m_pDrawing) m_Room.BlockTexts(*m_pDrawing);
  ChooseLevels();
  return TraceLevels();
}

void CContourMap::FindRange() {
  m_fMinX = m_fMinY = m_fMinV = 1e20f;
  m_fMaxX = m_fMaxY = m_fMaxV = -1e20f;
  for (int i = 0; i < m_Field.NodeCount(); ++i) {
    m_fMinX = std::min(m_fMinX, m_Field.x[i]);
    m_fMaxX = std::max(m_fMaxX, m_Field.x[i]);
    m_fMinY = std::min(m_fMinY, m_Field.y[i]);
    m_fMaxY = std::max(m_fMaxY, m_Field.y[i]);
    m_fMinV = std::min(m_fMinV, m_Field.value[i]);
    m_fMaxV = std::max(m_fMaxV, m_Field.value[i]);
  }
}

// Finds a round step for 15 levels by scaling a fifteenth of the value range to dd between 1 and
// 10. For values from 1.2 to 4.2, a = 0.2, c = 10 and dd = 2, so the step is 0.5. The labels then
// get enough decimals to show the step: one for 0.5, two for 0.05.
void CContourMap::ChooseLevels() {
  m_nLevels = 15;
  float a = (m_fMaxV - m_fMinV) / 15;
  // A flat field would give a = 0, and the scaling loop below would never reach 1.
  if (std::fabs(a) < 0.00001f) a = 0.00001f;
  float c = 1, dd = a * c;
  while (dd >= 10) {
    c /= 10;
    dd = a * c;
  }
  while (dd < 1) {
    c *= 10;
    dd = a * c;
  }
  // Rounding goes up to 5 or 10, so the step is never finer than a fifteenth of the range.
  const float step = dd > 5 ? 10 / c : 5 / c;
  const int g = static_cast<int>(m_fMinV / step);
  // The levels are whole multiples of the step, starting one step before the multiple at the
  // minimum. In the example above g = 2, so they run 0.5, 1.0 and on to 7.5.
  for (int i = 0; i < m_nLevels; ++i) m_fLevels[i] = step * static_cast<float>(i + g - 1);
  // "%.1f" would give two levels of a step below 0.1 one label.
  m_nDecimals = 1;
  while (m_nDecimals < 6 && step * std::pow(10.0f, static_cast<float>(m_nDecimals)) < 0.999f) ++m_nDecimals;
}

// For each level, marks the triangles it crosses, finds those where a line begins at the rim, then
// chains crossings from triangle to triangle into polylines. The searches scan all triangles, so
// the time grows roughly with the square of their number.
int CContourMap::TraceLevels() {
  const int N = m_Field.TriangleCount();
  // This is a reference: a node moved off a level below stays moved in the field for later
  // triangles and levels.
  std::vector<float>& v = m_Field.value;
  // Holds the two edges where the level enters and leaves a triangle. Flag 0 means not crossed or
  // already used, 1 means e1 lies on the rim, 2 means not known to touch the rim.
  struct Crossing {
    int e1[2] = {0, 0}, e2[2] = {0, 0};
    int flag = 0;
  };
  std::vector<Crossing> cr(N);
  // Neighbouring triangles may name a shared edge in opposite directions, so the ends are sorted
  // before comparing.
  auto key = [](int p, int q) { return std::make_pair(std::min(p, q), std::max(p, q)); };
  auto holds = [&](int t, const int* e) {
    return key(cr[t].e1[0], cr[t].e1[1]) == key(e[0], e[1]) ? 1 : key(cr[t].e2[0], cr[t].e2[1]) == key(e[0], e[1]) ? 2 : 0;
  };
  for (int lv = 0; lv < m_nLevels; ++lv) {
    const float level = m_fLevels[lv];
    if (m_pDrawing) m_pDrawing->SetCurColor(lv + 1);
    for (int t = 0; t < N; ++t) {
      const int* n = &m_Field.tri[3 * t];
      Crossing& c = cr[t];
      c.flag = 0;
      const float va = v[n[0] - 1], vb = v[n[1] - 1], vc = v[n[2] - 1];
      if (va == vb && vb == vc) continue;
      for (int k = 0; k < 3; ++k)
        if (v[n[k] - 1] == level) v[n[k] - 1] *= 1.00001f;  // a node on the level never is a crossing
      int crossed = 0;
      for (int k = 0; k < 3; ++k) {
        const int p = n[k], q = n[(k + 1) % 3];
        // The product is negative when the ends lie on opposite sides: level 2 between 1.5 and 2.5
        // gives 0.5 * -0.5.
        if ((level - v[p - 1]) * (level - v[q - 1]) < 0) {
          if (crossed == 0) {
            c.e1[0] = p;
            c.e1[1] = q;
          } else if (crossed == 1) {
            c.e2[0] = p;
            c.e2[1] = q;
          } else {
            tell_error(301, "等值线数据文件有错 !");
            if (JS_ERROR_CODE) return 0;
          }
          ++crossed;
        }
      }
      c.flag = crossed == 2 ? 2 : 0;
    }
    // A count of 1 means that just the triangle itself holds the edge, so the line ends there.
    auto flaggedHolding = [&](const int* e) {
      int count = 0;
      for (int u = 0; u < N; ++u)
        if (cr[u].flag != 0 && holds(u, e)) ++count;
      return count;
    };
    for (int t = 0; t < N; ++t) {
      Crossing& c = cr[t];
      if (c.flag != 2) continue;
      if (flaggedHolding(c.e1) == 1) {
        c.flag = 1;
      } else if (flaggedHolding(c.e2) == 1) {
        // The walk starts from e1, so the rim edge has to be moved there.
        std::swap(c.e1, c.e2);
        c.flag = 1;
      }
    }
    // Interpolates linearly along the edge. Level 2 between 1.5 at x = 0 and 2.5 at x = 10 gives f
    // = 0.5 and x = 5. The divisor is not zero, since a crossed edge has different values at its
    // ends.
    auto point = [&](const int* e, Line& line) {
      const int p = e[0] - 1, q = e[1] - 1;
      const float f = (level - v[p]) / (v[q] - v[p]);
      line.x.push_back(m_Field.x[p] + (m_Field.x[q] - m_Field.x[p]) * f);
      line.y.push_back(m_Field.y[p] + (m_Field.y[q] - m_Field.y[p]) * f);
    };
    // Pass 1 takes lines that start at the rim. Pass 2 takes the rest, the closed loops, which end
    // on the edge they began with. The other way round, an open line could start in its middle and
    // be cut in two.
    for (int pass = 1; pass <= 2; ++pass)
      for (int t = 0; t < N; ++t) {
        if (cr[t].flag != pass) continue;
        Line line;
        line.level = level;
        int edge[2] = {cr[t].e1[0], cr[t].e1[1]};
        point(edge, line);
        for (;;) {
          int next = -1, which = 0;
          for (int u = 0; u < N; ++u)
            if (cr[u].flag != 0 && (which = holds(u, edge)) != 0) {
              next = u;
              break;
            }
          if (next < 0) break;
          // The line leaves through the edge it did not enter by, and that edge leads to the next
          // triangle.
          const int* e = which == 1 ? cr[next].e2 : cr[next].e1;
          edge[0] = e[0];
          edge[1] = e[1];
          point(edge, line);
          // Clearing the flag keeps the walk from turning back and ensures that it ends, as each
          // step uses up one triangle.
          cr[next].flag = 0;
        }
        tell_error1(0, "Number : %d, Value : %f", static_cast<int>(line.x.size()), level);
        DrawPolyline(line);
      }
  }
  return 1;
}

// Records the line even without a drawing. The label goes to the first vertex where the room
// accepts its box; if none is free, the line stays unlabelled.
void CContourMap::DrawPolyline(const Line& line) {
  ++m_nDrawnLines;
  m_Lines.push_back(line);
  if (!m_pDrawing || line.x.empty()) return;
  for (size_t i = 1; i < line.x.size(); ++i)
    m_pDrawing->Draw_Line(1000 * line.x[i - 1], 1000 * line.y[i - 1], 1000 * line.x[i], 1000 * line.y[i]);
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", m_nDecimals, line.level);
  for (size_t i = 0; i < line.x.size(); ++i) {
    const float x = 1000 * line.x[i], y = 1000 * line.y[i];
    if (m_Room.Take(CLabelRoom::TextBox(*m_pDrawing, x, y, m_fLabelHeight, text))) {
      m_pDrawing->Draw_Text(x, y, m_fLabelHeight, 0, text);
      return;
    }
  }
}

}  // namespace wellpoint
