#include "PorflowCalculate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "PorflowContours.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"

std::string G_strStepContour;

namespace {

constexpr float kDrawScale = 1000.0f;  // drawings are in millimetres
const char* const kHyphens = "------------------------------------------------------------------------\n";

// A result file open for reading while it is in scope; no file, no stream.
struct ResultReader {
  FILE* fp = nullptr;
  explicit ResultReader(const std::string& path) {
    if (!path.empty()) fp = open_file_no_comment(path.c_str(), "rb");
  }
  ~ResultReader() {
    if (fp) close_file(fp);
  }
  ResultReader(const ResultReader&) = delete;
  ResultReader& operator=(const ResultReader&) = delete;
};

std::string WorkFolder() {
  std::string w = G_strWorkPath.GetString();
  if (!w.empty() && w.back() != '/') w += '/';
  return w;
}

}  // namespace

namespace {

// The water symbol: a triangle on its tip at the level point, three lines under it.
// The water symbol at a level point: a triangle on its tip, three lines under it.
void Draw_ShuiWeiFuHao(CBase_SGT& dxf, float x, float y) {
  dxf.MoveTo(x, y);
  dxf.LineTo_Relative(350, 800);
  dxf.LineTo_Relative(-700, 0);
  dxf.LineTo_Relative(350, -800);
  const float lengths[3] = {1200, 600, 320};
  for (int i = 0; i < 3; ++i) dxf.Draw_Line(x - lengths[i] / 2, y - 250 * (i + 1), x + lengths[i] / 2, y - 250 * (i + 1));
}

int KindColour(int kind) { return kind == 0 ? 5 : (kind == 1 ? 3 : (kind == 2 ? 1 : 6)); }

// One region's edges and, with marks, its numbered bubble.
void Draw_TuCengQu_YXY(const CPorflowData_YXY& d, CBase_SGT& dxf, int r, int marks) {
  const CYXYTuCeng& g = d.m_Region[r];
  std::vector<float> xs, ys;
  for (int k = 0; k < g.m_nCorner; ++k) {
    float x, y;
    d.GetPoXianPoint(g.m_nNode[k], x, y);
    xs.push_back(x * kDrawScale), ys.push_back(y * kDrawScale);
  }
  for (size_t k = 0; k < xs.size() && xs.size() >= 2; ++k) {
    const size_t n = (k + 1) % xs.size();
    dxf.Draw_Line(xs[k], ys[k], xs[n], ys[n]);
  }
  if (!marks || xs.size() < 3) return;
  float cx, cy;
  char text[32];
  centroid_poli(static_cast<int>(xs.size()), xs.data(), ys.data(), cx, cy);
  dxf.SetBiLiChi(160);
  std::snprintf(text, sizeof text, "%d", r + 1);
  dxf.Draw_ZhouFu(cx, cy - 750, cx, cy - 749, text);
}

// The regions, with marks first the numbered slope points and nodes.
void Draw_TuCeng_YXY(const CPorflowData_YXY& d, CBase_SGT& dxf, int marks) {
  char text[32];
  dxf.SetCurColor(7);
  if (marks) {
    for (int k = 0; k >= -(d.m_nSegment + 4); --k) {
      float x, y;
      if (!d.IsDefinedNode(k) || !d.GetPoXianPoint(k, x, y)) continue;
      dxf.Draw_YuanDian(x * kDrawScale, y * kDrawScale, 80);
      std::snprintf(text, sizeof text, "%d", k);
      dxf.Draw_Text(x * kDrawScale, y * kDrawScale + 400, 800, 0.0f, text);
    }
    for (int k = 1; k <= d.m_nNode; ++k) {
      const float x = d.m_Node[k - 1].m_fx * kDrawScale, y = d.m_Node[k - 1].m_fy * kDrawScale;
      dxf.Draw_YuanDian(x, y, 80);
      std::snprintf(text, sizeof text, "%d", k);
      dxf.Draw_Text(x + 300, y + 300, 800, 0.0f, text);
    }
  }
  for (int r = 0; r < d.m_nRegion; ++r) Draw_TuCengQu_YXY(d, dxf, r, marks);
}

// The slope line, segment after segment from the origin.
void Draw_PoMian_YXY(const CPorflowData_YXY& d, CBase_SGT& dxf, int marks) {
  dxf.SetCurColor(7);
  dxf.MoveTo(0, 0);
  for (int i = 0; i < std::min(d.m_nSegment, kPorflowMaxSegments); ++i) {
    const float dx = d.m_Segment[i].m_fDx * kDrawScale, dy = d.m_Segment[i].m_fDy * kDrawScale;
    if (marks) dxf.PlineTo_Relative(dx, dy, 150, 150);
    else dxf.LineTo_Relative(dx, dy);
  }
}

// Water levels reach a quarter of the section's width beyond it.
void Draw_ShuiWei_YXY(const CPorflowData_YXY& d, CBase_SGT& dxf) {
  float minX = 0, maxX = 0;
  for (int k = 0; k >= -d.m_nSegment; --k) {
    float x, y;
    d.GetPoXianPoint(k, x, y);
    minX = std::min(minX, x), maxX = std::max(maxX, x);
  }
  for (int k = 0; k < d.m_nNode; ++k) minX = std::min(minX, d.m_Node[k].m_fx), maxX = std::max(maxX, d.m_Node[k].m_fx);
  const float w = maxX - minX;
  dxf.SetCurColor(4);
  for (int second = 0; second < 2; ++second) {
    float x, y;
    if (d.GetLeftWaterPoint(x, y, second)) {
      const float x0 = (minX - w / 4) * kDrawScale;
      dxf.Draw_Line(x0, y * kDrawScale, x * kDrawScale, y * kDrawScale);
      Draw_ShuiWeiFuHao(dxf, (x0 + x * kDrawScale) / 2, y * kDrawScale);
    }
    if (d.GetRightWaterPoint(x, y, second)) {
      const float x1 = (maxX + w / 4) * kDrawScale;
      dxf.Draw_Line(x * kDrawScale, y * kDrawScale, x1, y * kDrawScale);
      Draw_ShuiWeiFuHao(dxf, (x1 + x * kDrawScale) / 2, y * kDrawScale);
    }
  }
}

// The boundary faces and point items in the colour of their kind.
void Draw_BianJie_YXY(const CPorflowData_YXY& d, CBase_SGT& dxf) {
  for (int i = 0; i < d.m_nFace; ++i) {
    const CYXYMianBianJie& f = d.m_Face[i];
    float ax, ay, bx, by;
    d.GetPoXianPoint(f.m_nStart, ax, ay);
    d.GetPoXianPoint(f.m_nEnd, bx, by);
    dxf.SetCurColor(KindColour(f.m_nKind));
    dxf.Draw_Pline(ax * kDrawScale, ay * kDrawScale, bx * kDrawScale, by * kDrawScale, 200, 200);
  }
  for (int i = 0; i < d.m_nPoint; ++i) {
    std::vector<int> nodes;
    d.m_Point[i].GetNodeList(nodes);
    dxf.SetCurColor(KindColour(d.m_Point[i].m_nKind));
    for (int k : nodes) {
      float x, y;
      if (d.IsDefinedNode(k) && d.GetPoXianPoint(k, x, y)) dxf.Draw_YuanDian(x * kDrawScale, y * kDrawScale, 300);
    }
  }
}

// The flux section dashed, with arrows to the right of the walking
// direction at its two ends: the positive flux.
void Draw_LiuLiangJieMian_YXY(const CPorflowData_YXY& d, CBase_SGT& dxf) {
  dxf.SetCurColor(2);
  dxf.Add_Default_LineType();
  const int n = std::clamp(d.m_nFluxPoint, 0, kPorflowMaxFluxPoints);
  for (int i = 0; i + 1 < n; ++i) {
    const float ax = d.m_fFluxX[i] * kDrawScale, ay = d.m_fFluxY[i] * kDrawScale;
    const float bx = d.m_fFluxX[i + 1] * kDrawScale, by = d.m_fFluxY[i + 1] * kDrawScale;
    dxf.SetCurLType("DASHED");
    dxf.Draw_Line(ax, ay, bx, by);
    dxf.SetCurLType("CONTINUOUS");
    const float angle = std::atan2(by - ay, bx - ax) - 3.1415927f / 2;
    if (i == 0) dxf.DrawLineArrow(ax, ay, ax + 1000 * std::cos(angle), ay + 1000 * std::sin(angle));
    if (i + 2 == n) dxf.DrawLineArrow(bx, by, bx + 1000 * std::cos(angle), by + 1000 * std::sin(angle));
  }
}

void Draw_FenXiQuXian_YXY(const CPorflowData_YXY& d, CBase_SGT& dxf) {
  dxf.SetCurColor(7);
  dxf.Add_Default_LineType();
  dxf.SetCurLType("DOT");
  dxf.Draw_Line(d.m_fCurveX1 * kDrawScale, d.m_fCurveY1 * kDrawScale, d.m_fCurveX2 * kDrawScale,
                d.m_fCurveY2 * kDrawScale);
  dxf.SetCurLType("CONTINUOUS");
}

// The initial water line; three shorter lines under each segment mark the water side.
void Draw_ChuShiShuiMianXian_YXY(const CPorflowData_YXY& d, CBase_SGT& dxf) {
  dxf.SetCurColor(5);
  float x = d.m_fInitX, y = d.m_fInitY;
  for (int i = 0; i < std::clamp(d.m_nInitSegment, 0, kPorflowMaxSegments); ++i) {
    const float dx = d.m_InitSegment[i].m_fDx, dy = d.m_InitSegment[i].m_fDy;
    const float ax = x * kDrawScale, ay = y * kDrawScale, bx = (x + dx) * kDrawScale, by = (y + dy) * kDrawScale;
    dxf.Draw_Line(ax, ay, bx, by);
    const float len = std::hypot(bx - ax, by - ay);
    if (len > 0) {
      const float ux = (bx - ax) / len, uy = (by - ay) / len, nx = uy, ny = -ux;
      const float L0 = std::min(1000.0f, len), mx = (ax + bx) / 2, my = (ay + by) / 2;
      for (int k = 1; k <= 3; ++k) {
        const float off = 300.0f * k, half = L0 / k / 2;
        dxf.Draw_Line(mx + nx * off - ux * half, my + ny * off - uy * half, mx + nx * off + ux * half,
                      my + ny * off + uy * half);
      }
    }
    x += dx, y += dy;
  }
}

// One step's phreatic polylines as lines in the pen's colour.
void Draw_JinRunXian_Step(CBase_SGT& dxf, const std::vector<CPorflowFem::Polyline>& lines) {
  for (const CPorflowFem::Polyline& line : lines)
    for (size_t i = 0; i + 1 < line.size(); ++i)
      dxf.Draw_Line(line[i].first * kDrawScale, line[i].second * kDrawScale, line[i + 1].first * kDrawScale,
                    line[i + 1].second * kDrawScale);
}

}  // namespace

void Draw_JianTu_YXY(const CPorflowData_YXY& d, CBase_SGT& dxf, int marks) {
  dxf.Push_ENV();
  dxf.Add_Default_LineType();
  Draw_TuCeng_YXY(d, dxf, marks);
  Draw_PoMian_YXY(d, dxf, marks);
  Draw_ShuiWei_YXY(d, dxf);
  if (marks) Draw_BianJie_YXY(d, dxf);
  dxf.Pop_ENV();
}

void Draw_YXY_Model(const CPorflowData_YXY& d, CBase_SGT& dxf, int outputPage) {
  dxf.Push_ENV();
  if (outputPage == 1 || d.m_nType != 1 || d.m_nInitMethod != 0) {
    if (d.m_nFlux) Draw_LiuLiangJieMian_YXY(d, dxf);
    if (d.m_nCurve) Draw_FenXiQuXian_YXY(d, dxf);
  } else {
    Draw_ChuShiShuiMianXian_YXY(d, dxf);
  }
  dxf.Pop_ENV();
}

namespace {

// The contour maps and the contour files of a result kind are made from the
// work folder's field file of that kind (six decimals, pressure heads near
// zero lifted), as the phreatic line is. Velocities are the exception: six
// decimals would read a seepage velocity below 5e-7 m/d back as 0 and blank
// its map, so their fields keep the analysis's values.
bool IsVelocityKind(int kind) { return kind >= 2 && kind <= 4; }

void DrawSketch(CBase_SGT& dxf, const CPorflowData_YXY& d) { Draw_JianTu_YXY(d, dxf, 0); }

// A triangle as a 3-D face (its third corner repeated as the fourth) in the
// pen's layer, colour and line type.
void DrawTriangleFace(CBase_SGT& dxf, const float* xs, const float* ys) {
  auto* f = new DxfSolid(DXF_3DFACE);
  f->m_strLayer = dxf.m_strCurLayer;
  f->m_nColor = dxf.m_nCurColor;
  f->m_strLType = dxf.m_strCurLType;
  for (int i = 0; i < 4; ++i) {
    const int k = std::min(i, 2);
    f->m_fX[i] = dxf.m_fOrgX + dxf.m_fScale * xs[k];
    f->m_fY[i] = dxf.m_fOrgY + dxf.m_fScale * ys[k];
  }
  dxf.AppendEntity(f);
}

}  // namespace

int CPorflowFem::DrawMesh(CBase_SGT& dxf) const {
  const float t = m_pItem->m_fMeshLength / 20 * kDrawScale;
  char text[32];
  dxf.Push_ENV();
  for (const CPorflowNode& n : m_aNode) {
    const float x = n.m_fx * kDrawScale, y = n.m_fy * kDrawScale;
    dxf.SetCurColor(8);
    std::snprintf(text, sizeof text, "%d", n.m_nNo);
    dxf.Draw_Text(x, y, t, 0.0f, text);
    if (n.m_nKind < 0 || n.m_nKind > 2) continue;
    dxf.SetCurColor(n.m_nKind == 0 ? 5 : (n.m_nKind == 1 ? 3 : 1));
    dxf.Draw_Circle(x, y, 2 * t);
    if (n.m_nKind == 2) continue;
    std::snprintf(text, sizeof text, n.m_nKind == 0 ? "%.1f" : "%.3f", n.m_fValue);
    dxf.Draw_Text(x + 2 * t, y, 2 * t, 0.0f, text);
  }
  dxf.SetCurColor(8);
  for (const CPorflowElement& e : m_aEle) {
    float xs[3], ys[3], cx = 0, cy = 0;
    for (int k = 0; k < 3; ++k) {
      xs[k] = m_aNode[e.m_nNode[k] - 1].m_fx * kDrawScale;
      ys[k] = m_aNode[e.m_nNode[k] - 1].m_fy * kDrawScale;
      cx += xs[k] / 3, cy += ys[k] / 3;
    }
    DrawTriangleFace(dxf, xs, ys);
    std::snprintf(text, sizeof text, "%d", e.m_nNo);
    dxf.Draw_Text(cx, cy, t, 0.0f, text);
  }
  dxf.Pop_ENV();
  return 1;
}

int CPorflowFem::DrawNodeValues(CBase_SGT& dxf, int kind) const {
  const float h = m_pItem->m_fMeshLength;
  dxf.Push_ENV();
  dxf.SetCurColor(2);
  char text[32];
  for (const CPorflowNode& n : m_aNode) {
    std::snprintf(text, sizeof text, "%.2f", n.GetValue(kind));
    dxf.Draw_Text(n.m_fx * kDrawScale, n.m_fy * kDrawScale, h / 5 * kDrawScale, 0.0f, text);
  }
  dxf.Pop_ENV();
  return 1;
}

// With one colour the lines go over the screen's colour field, which is what
// the colour-fill contents show; the field itself is painted by the drawing view.
int CPorflowFem::DrawContours(CBase_SGT& dxf, int kind, int option) const {
  const bool oneColour = option != 0;
  dxf.Push_ENV();
  const std::string path = CPorflowFem::TempFieldPath();
  if (SaveTempData(kind)) {
    // The velocity kinds keep the analysis's values (see ReadsVelocitiesFromMemory).
    std::unique_ptr<CContourTracer> tracer = IsVelocityKind(kind)
                                                 ? std::make_unique<CContourTracer>(*this, NodeValues(kind), &dxf)
                                                 : std::make_unique<CContourTracer>(path.c_str(), &dxf);
    tracer->m_nOneColour = oneColour ? 1 : 0;
    tracer->m_fTextHeight = 400.0f;
    tracer->DrawAll();
  }
  dxf.Pop_ENV();
  return 1;
}

int CPorflowFem::DrawVelocityArrows(CBase_SGT& dxf) const {
  const float h = m_pItem->m_fMeshLength;
  float vmax = 0.0001f;
  for (const CPorflowElement& e : m_aEle) vmax = std::max({vmax, std::fabs(e.m_fVx), std::fabs(e.m_fVy)});
  const float F = 1.2f * h / vmax;  // m per m/d
  dxf.Push_ENV();
  dxf.SetCurColor(2);
  for (const CPorflowElement& e : m_aEle) {
    // Both components must show: flow along an axis draws no arrow.
    if (!(std::fabs(e.m_fVx) > 1e-7f && std::fabs(e.m_fVy) > 1e-7f)) continue;
    float cx = 0, cy = 0;
    for (int k = 0; k < 3; ++k) cx += m_aNode[e.m_nNode[k] - 1].m_fx / 3, cy += m_aNode[e.m_nNode[k] - 1].m_fy / 3;
    // From C to C + F·v in metres, then into drawing units.
    const float x0 = cx * kDrawScale, y0 = cy * kDrawScale;
    const float x1 = (cx + F * e.m_fVx) * kDrawScale, y1 = (cy + F * e.m_fVy) * kDrawScale;
    // A short arrow's head takes at most its front half.
    const float len = std::hypot(x1 - x0, y1 - y0);
    if (dxf.m_fArrowLen > len / 2) {
      dxf.Push_ENV();
      dxf.m_fArrowLen = len / 2;
      dxf.m_fArrowWidth = dxf.m_fArrowLen * 0.8f / 2.5f;
      dxf.DrawLineArrow(x0, y0, x1, y1);
      dxf.Pop_ENV();
      continue;
    }
    dxf.DrawLineArrow(x0, y0, x1, y1);
  }
  dxf.Pop_ENV();
  return 1;
}

namespace {

// The titles of the value axes of the section diagrams, by result kind.
const char* const kSectionTitles[8] = {"压力水头(m)", "总水头(m)", "流速Vx(m/d)", "流速Vy(m/d)",
                                       "流速V(m/d)",  "水平向梯度", "竖直向梯度", "梯度XY"};

}  // namespace

// Every point is drawn twice, as the end of the sub-segment before it (A) and
// as the start of the one after it (B), so a value that jumps across an
// element edge shows both sides.
int CPorflowFem::DrawSectionCurve(CBase_SGT& dxf) {
  const std::vector<float>&X = m_aSectionX, &A = m_aSectionA, &B = m_aSectionB;
  const int kind = m_nSectionKind;
  const int m = static_cast<int>(std::min({X.size(), A.size(), B.size()}));
  if (m < 1 || kind < 0 || kind > 7) return 0;
  float xlo = X[0], xhi = X[0], lo = 0, hi = 0;
  for (int i = 0; i < m; ++i) {
    xlo = std::min(xlo, X[size_t(i)]), xhi = std::max(xhi, X[size_t(i)]);
    lo = std::min({lo, A[size_t(i)], B[size_t(i)]}), hi = std::max({hi, A[size_t(i)], B[size_t(i)]});
  }
  const float ox = m_fSectionOx, oy = m_fSectionOy;
  dxf.Push_ENV();
  dxf.SetCurColor(7);
  dxf.Draw_Curve2(ox, oy, m, X.data(), A.data(), B.data(), xlo, xhi, lo, hi, 8000, 5000, 10, 8, "距离(m)",
                  kSectionTitles[kind], 1, 0, 0);
  dxf.SetCurColor(3);
  dxf.Draw_Curve2(ox, oy, m, X.data(), A.data(), B.data(), xlo, xhi, lo, hi, 8000, 5000, 10, 8, "距离(m)",
                  kSectionTitles[kind], 0, 1, 0);
  dxf.Pop_ENV();
  return 1;
}

int CPorflowFem::DrawSectionValues(CBase_SGT& dxf, float ox, float oy, int kind) {
  const CPorflowData_YXY& d = *m_pItem;
  PointList pts;
  Get_SectionPoints(pts, d.m_fCurveX1, d.m_fCurveY1, d.m_fCurveX2, d.m_fCurveY2);
  const int m = static_cast<int>(std::min<size_t>(pts.size(), 500));
  if (m < 1) return 0;
  std::vector<float> X(static_cast<size_t>(m)), A(static_cast<size_t>(m), 0.0f), B(static_cast<size_t>(m), 0.0f);
  for (int i = 0; i < m; ++i) X[size_t(i)] = get_dist(pts[0].first, pts[0].second, pts[size_t(i)].first, pts[size_t(i)].second);
  // A sub-segment outside the mesh keeps zeros at both its ends.
  for (int i = 0; i + 1 < m; ++i) {
    const auto& p = pts[size_t(i)];
    const auto& q = pts[size_t(i + 1)];
    if (!PointInMesh((p.first + q.first) / 2, (p.second + q.second) / 2)) continue;
    B[size_t(i)] = Get_PointValue(p.first, p.second, kind);
    A[size_t(i + 1)] = Get_PointValue(q.first, q.second, kind);
  }
  m_aSectionX = std::move(X), m_aSectionA = std::move(A), m_aSectionB = std::move(B);
  m_fSectionOx = ox, m_fSectionOy = oy, m_nSectionKind = kind;
  return DrawSectionCurve(dxf);
}

// The values of the kinds along the item's section line, one diagram each.
int CPorflowFem::DrawSectionCurves(CBase_SGT& dxf) {
  if (!m_pItem->m_nCurve) return 0;
  const float origin[7][2] = {{0, 0}, {11000, 0}, {0, -7000}, {11000, -7000}, {0, -14000}, {0, -21000}, {11000, -21000}};
  dxf.Push_ENV();
  for (int kind = 0; kind < 7; ++kind) DrawSectionValues(dxf, origin[kind][0], origin[kind][1], kind);
  dxf.Pop_ENV();
  return 1;
}

namespace {

// Writes the phreatic line into the book.
// The parts one result content is drawn from.
struct ResultContent {
  const char* status;
  bool mesh, sketch;
  int values, contours, fill;
  bool arrows, section;
};

void DrawContentParts(CBase_SGT& dxf, CPorflowFem& fem, const CPorflowData_YXY& item, const ResultContent& k) {
  if (k.mesh) fem.DrawMesh(dxf);
  if (k.sketch) DrawSketch(dxf, item);
  if (k.values >= 0) fem.DrawNodeValues(dxf, k.values);
  if (k.contours >= 0) fem.DrawContours(dxf, k.contours, 0);
  if (k.fill >= 0) fem.DrawContours(dxf, k.fill, 1);
  if (k.arrows) fem.DrawVelocityArrows(dxf);
  if (k.section) fem.DrawSectionCurves(dxf);
}

// The analysis's mesh with the item sketch over it.
int WriteMeshSketchDxf(const CPorflowData_YXY& item, const CPorflowFem& fem, const std::string& path) {
  CBase_SGT dxf;
  fem.DrawMesh(dxf);
  Draw_JianTu_YXY(item, dxf, 0);
  return dxf.Write_MemDxf_To_File(path.c_str()) ? 1 : 0;
}

// The seventeen result drawings of a steady run, "<base>_JQ_JG1.DXF" on, and
// the field files of their colour contents; `base` is the run's staged stem.
int FormResultDrawings(const CPorflowData_YXY& item, CPorflowFem& fem, const std::string& base) {
  tell_error1(0, "    正在形成结果......");
  const ResultContent contents[17] = {
      {"    压力水头各点计算值......", true, true, 0, -1, -1, false, false},
      {"    压力水头等值线......", false, true, -1, 0, -1, false, false},
      {"    压力水头彩色图......", false, true, -1, -1, 0, false, false},
      {"    总水头各点计算值......", true, true, 1, -1, -1, false, false},
      {"    总水头等值线......", false, true, -1, 1, -1, false, false},
      {"    总水头彩色图......", false, true, -1, -1, 1, false, false},
      {"    流速矢量图 + 等水头线......", false, true, -1, 1, -1, true, false},
      {"    流速Vx彩色云图......", false, true, -1, -1, 2, false, false},
      {"    流速Vy彩色云图......", false, true, -1, -1, 3, false, false},
      {"    流速V彩色云图......", false, true, -1, -1, 4, false, false},
      {"    X向水头梯度计算值......", false, true, 5, 5, -1, false, false},
      {"    X向水头梯度彩色云图......", false, true, -1, -1, 5, false, false},
      {"    Y向水头梯度计算值......", false, true, 6, 6, -1, false, false},
      {"    Y向水头梯度彩色云图......", false, true, -1, -1, 6, false, false},
      {nullptr, false, false, -1, -1, -1, false, true},
      {"    总水头梯度计算值......", true, false, 7, 7, -1, false, false},
      {"    总水头梯度彩色云图......", false, true, -1, -1, 7, false, false},
  };
  for (int c = 0; c < 17; ++c) {
    const ResultContent& k = contents[c];
    if (k.status) tell_error1(0, "%s", k.status);
    if (k.fill >= 0 && !fem.WriteFieldFiles(k.fill, base)) return 0;
    CBase_SGT dxf;
    DrawContentParts(dxf, fem, item, k);
    if (!dxf.Write_MemDxf_To_File((base + "_JQ_JG" + std::to_string(c + 1) + ".DXF").c_str())) return 0;
  }
  return 1;
}

// The state the analysis holds, handed to the slope stability programs; the
// analysis reads the item it was built from.
int WriteSeepageInterfaceFile(const CPorflowData_YXY&, const CPorflowFem& fem, const std::string& path) {
  return fem.WriteInterfaceFile(path);
}


bool AllImpermeable(const CPorflowData_YXY& d) {
  for (int r = 0; r < d.m_nRegion; ++r)
    if (!d.m_Region[r].IsImpermeable()) return false;
  return true;
}

}  // namespace

void CPorflowFem::ReportPhreaticLine(FILE* book) const {
  tell_error1(0, "    正在寻找浸润线......");
  const auto lines = TracePhreatic();
  if (lines.empty()) return;
  fprintf_stored(book, "  浸润线共分为 %d 段\n", static_cast<int>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) {
    fprintf_stored(book, "  第%2d段      X(m)          Y(m)\n", static_cast<int>(i) + 1);
    double L = 0, D = 0;
    for (size_t k = 0; k < lines[i].size(); ++k) {
      fprintf_stored(book, "        %10.3f  %10.3f\n", lines[i][k].first, lines[i][k].second);
      if (k > 0) {
        L += std::hypot(lines[i][k].first - lines[i][k - 1].first, lines[i][k].second - lines[i][k - 1].second);
        D += lines[i][k].second - lines[i][k - 1].second;
      }
    }
    if (L > 1e-5)
      fprintf_stored(book, "  第%2d段平均比降：  %10.3f\n", static_cast<int>(i) + 1, std::fabs(D) / L);
    else
      fprintf_stored(book, "  第%2d段平均比降：  由于此段浸润线很短，无法求解此段比降值。\n", static_cast<int>(i) + 1);
  }
}

bool GetRampColour(int index, int& r, int& g, int& b) {
  if (index < 0 || index > 1535) return false;
  const int lo = index % 256;
  switch (index / 256) {
    case 0: r = 255, g = lo, b = 0; break;
    case 1: r = 255 - lo, g = 255, b = 0; break;
    case 2: r = 0, g = 255, b = lo; break;
    case 3: r = 0, g = 255 - lo, b = 255; break;
    case 4: r = lo, g = 0, b = 255; break;
    default: r = 255, g = 0, b = 255 - lo; break;
  }
  return true;
}

std::vector<double> MakeContourLevels(double vmin, double vmax) {
  double step = (vmax - vmin) / 15.0;
  if (std::fabs(step) < 1e-5) step = 1e-5;
  double scale = 1;
  while (step >= 10) step /= 10, scale /= 10;
  while (step < 1) step *= 10, scale *= 10;
  step = step > 5 ? 10 : (step > 2 ? 5 : (step > 1 ? 2 : 1));
  step /= scale;
  const double k0 = std::trunc(vmin / step) - 1;
  std::vector<double> levels(15);
  for (int i = 0; i < 15; ++i) levels[i] = (k0 + i) * step;
  return levels;
}

int WriteContourFieldFile(const CPorflowFem& fem, int kind, const std::string& path) {
  const std::string field = CPorflowFem::TempFieldPath();
  if (!fem.SaveTempData(kind)) return 0;
  const std::string stem = path.size() > 4 ? path.substr(0, path.size() - 4) : path;
  if (IsVelocityKind(kind)) return CContourFieldWriter(fem, fem.NodeValues(kind), path.c_str()).Run();
  return CContourFieldWriter(field.c_str(), (stem + ".szt").c_str(), path.c_str(), (stem + ".dzx").c_str()).Run();
}

int CPorflowFem::WriteFieldFiles(int kind, const std::string& stem) const {
  if (kind < 0 || kind > 7) return 0;
  char name[1024];
  std::snprintf(name, sizeof name, "%s.cst", (stem + kPorflowFieldSuffix[kind]).c_str());
  return WriteContourFieldFile(*this, kind, name);
}

int CPorflowFem::WriteTempFieldFiles(int kind) const {
  return WriteContourFieldFile(*this, kind, WorkFolder() + "jq_temp.cst");
}

int ReadContourFieldFile(const std::string& path, CChang& field, float* vmax, float* vmin) {
  FILE* fp = open_file_no_comment(path.c_str(), "rb");
  if (!fp) return 0;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  int32_t lines = 0, N = -1, E = -1;
  float head[6] = {};
  bool ok = !ec && fread(&lines, 4, 1, fp) == 1 && fread(head, 4, 6, fp) == 6 && fread(&N, 4, 1, fp) == 1 && N >= 0 &&
            // The counts must fit the file before anything is reserved for them.
            36u + 12u * static_cast<uint64_t>(N) <= size;
  std::vector<float> nodes(ok ? 3 * static_cast<size_t>(N) : 0);
  ok = ok && (N == 0 || fread(nodes.data(), 4, nodes.size(), fp) == nodes.size()) && fread(&E, 4, 1, fp) == 1 &&
       E >= 0 && 36u + 12u * static_cast<uint64_t>(N) + 12u * static_cast<uint64_t>(E) == size;
  std::vector<CChangTri> tris(ok ? static_cast<size_t>(E) : 0);
  for (CChangTri& t : tris) {
    ok = ok && fread(t.n, 4, 3, fp) == 3;
    for (int k = 0; ok && k < 3; ++k) ok = t.n[k] >= 1 && t.n[k] <= N;
  }
  close_file(fp);
  if (!ok) return 0;
  std::vector<CChangNode> read(static_cast<size_t>(N));
  for (size_t i = 0; i < read.size(); ++i) {
    CChangNode& n = read[i];
    n.id = static_cast<int>(i + 1);
    n.x = nodes[3 * i], n.y = nodes[3 * i + 1];
    n.v[0] = nodes[3 * i + 2];
    n.value = n.v[std::clamp(field.m_nValueIndex, 0, 9)];
  }
  field.m_aNode.swap(read);
  field.m_aTri.swap(tris);
  if (vmax) *vmax = head[0];
  if (vmin) *vmin = head[1];
  return 1;
}

namespace {

void WriteBookHead(FILE* book, CPorflowData_YXY& item, const std::string& stem) {
  fprintf_stored(book, "%s计算项目： %s\n%s", kHyphens, item.m_strName.GetString(), kHyphens);
  fprintf_stored(book, "[计算简图]\n");
  VarnothScript(book, ("InsertDxf=" + stem + "_JQ_JT.DXF").c_str());
  item.Out_ShuRuShuJu(book);
  fprintf_stored(book, "\n%s计算结果:\n%s", kHyphens, kHyphens);
}

bool WriteSketch(const CPorflowData_YXY& item, const CBase_SGT* shown, const std::string& path) {
  if (shown) return shown->Write_MemDxf_To_File(path.c_str());
  CBase_SGT sketch;
  DrawSketch(sketch, item);
  return sketch.Write_MemDxf_To_File(path.c_str());
}

// The book is written as text and turned into the item's RTF book beside it.
bool FinishBook(FILE* book, bool written, const std::string& textBook, const std::string& rtfBook) {
  if (book) written = std::fclose(book) == 0 && written;
  if (written) {
    CRTF rtf;
    written = rtf.Open(rtfBook.c_str()) && rtf.TransInTextFile(textBook.c_str()) && rtf.Close();
  }
  std::error_code ec;
  std::filesystem::remove(textBook, ec);
  return written;
}

// The new set replaces the old one whole.
void CommitStage(CPorflowData_YXY& item, const std::string& stem, const std::string& work, const std::string& stage) {
  namespace fs = std::filesystem;
  std::error_code ec;
  item.SetFileName(stem.c_str());
  for (int i = 0; i < item.GetResultNum(); ++i) fs::remove(work + item.GetDxfFileName(i).GetString(), ec);
  for (const auto& entry : fs::directory_iterator(stage, ec)) fs::rename(entry.path(), fs::path(work) / entry.path().filename(), ec);
  fs::remove_all(stage, ec);
}

// A run's results are staged in a folder of their own, emptied first; the
// book's text is opened there through the converting stream, as every book
// text file is written. Null when the folder or the book cannot be made.
FILE* OpenStagedBook(const std::string& work, const std::string& stem, std::string* stage, std::string* textBook) {
  namespace fs = std::filesystem;
  *stage = work + stem + "_JQ_new/";
  *textBook = *stage + stem + "_JQ.TXT";
  std::error_code ec;
  fs::remove_all(*stage, ec);
  fs::create_directories(*stage, ec);
  FILE* book = ec ? nullptr : open_file_no_comment(textBook->c_str(), "wt");
  if (book) --JS_OpenFileNum;
  return book;
}

// A section of impermeable soil only carries no water: the book says so in
// place of results, and that is the item's whole result set.
int WriteImpermeableResult(CPorflowData_YXY& item, const std::string& stem, const CBase_SGT* shown,
                           const std::string& work) {
  namespace fs = std::filesystem;
  std::string stage, textBook;
  FILE* book = OpenStagedBook(work, stem, &stage, &textBook);
  bool written = book != nullptr;
  std::error_code ec;
  if (book) {
    WriteBookHead(book, item, stem);
    fprintf_stored(book, "\n%s计算结果:\n%s", kHyphens, kHyphens);
    fprintf_stored(book, "注意：\n\t所有土层的渗透系数：Kx < 5.0e-7 且 Ky < 5.0e-7，\n\t程序视为不透水层，无法计算！");
  }
  written = written && WriteSketch(item, shown, stage + stem + "_JQ_JT.DXF");
  if (!FinishBook(book, written, textBook, stage + stem + "_JQ.RTF")) {
    fs::remove_all(stage, ec);
    return 0;
  }
  CommitStage(item, stem, work, stage);
  return 1;
}

}  // namespace

int CalculateYXYItem(CPorflowData_YXY& item, const std::string& stem, const CBase_SGT* shown) {
  namespace fs = std::filesystem;
  const std::string work = WorkFolder();
  if (work.empty() || stem.empty()) return 0;
  tell_error(0, kHyphens);
  tell_error1(0, "开始计算: %s \n", item.m_strName.GetString());
  auto fail = [] {
    tell_error(301, "计算失败 !");
    JS_ERROR_CODE = 0;
    tell_error(0, " ");
    return 0;
  };
  // Names joined to the work folder must stay in it.
  if (item.m_szInterface[0] && !IsBareStem(item.m_szInterface)) {
    tell_error1(201, "接口文件名 %s 只能是文件名，不能含路径 !", item.m_szInterface);
    return fail();
  }
  if (AllImpermeable(item)) {
    tell_error(201, "注意：\n   所有土层的渗透系数：Kx < 5.0e-7 且 Ky < 5.0e-7，\n程序视为不透水层，计算失败！");
    if (WriteImpermeableResult(item, stem, shown, work)) return 1;
    tell_error(301, "结果文件写入失败 !");
    return fail();
  }
  const bool unsteady = item.m_nType == 1;
  // The result file has slots for the states of 99 segments.
  if (unsteady && item.m_nTimeSegment > 99) {
    tell_error(201, "时间段数不能超过99 !");
    return fail();
  }
  JS_ERROR_CODE = 0;
  auto fem = std::make_unique<CPorflowFem>();
  fem->Form_Model(&item);
  std::unique_ptr<FILE, int (*)(FILE*)> results(CPorflowFem::NewResultStream(), &fclose);
  if (!results) {
    tell_error(301, "结果文件写入失败 !");
    return fail();
  }
  if (unsteady ? !fem->Calculate_Unsteady(results.get()) : !fem->Calculate_Steady()) return fail();
  if (!unsteady && !fem->AppendResultStep(results.get(), 0, 0.0f)) {
    tell_error(301, "结果文件写入失败 !");
    return fail();
  }

  std::string stage, textBook;
  FILE* book = OpenStagedBook(work, stem, &stage, &textBook);
  bool written = book != nullptr;
  std::error_code ec;
  if (book) {
    WriteBookHead(book, item, stem);
    if (fem->m_nOscillation)
      fprintf_stored(book, "注意：迭代进入振荡区间，迭代误差 %.3f%% 由于数值误差限制只能达到该精度，请根据经验判断结果。\n",
                     fem->m_dLastChange);
  }
  const std::string resultPath = stage + stem + (unsteady ? "_JQ_BWD.OUT" : "_JQ_WD.OUT");
  written = written && CPorflowFem::CopyResultStream(results.get(), resultPath);
  results.reset();
  ResultReader stored(written ? resultPath : std::string());
  written = written && fem->WriteNodeList(stage + stem + "_JQ_OutPutNodeEle.temp");
  if (!unsteady) written = written && fem->WriteResultText(stage + stem + "_JQ_WDtemp.temp");
  // The book gives the flow through the stored section whether or not the
  // section is shown on the input picture.
  bool interfaceWanted = item.m_szInterface[0] != '\0';
  if (book && !unsteady) {
    fprintf_stored(book, "渗流量  = %.5f m3/天\n\n", fem->Calc_Flux());
    fem->ReportPhreaticLine(book);
  }
  if (book && unsteady && written) {
    // Each stored state is read back; a state that cannot be loaded is left
    // out rather than reported with the one before it.
    auto timeOf = [&](int k) { return k == 0 ? 0.0f : item.GetLeiJiShiJian(k - 1); };
    fprintf_stored(book, "\n渗流量\n");
    for (int k = 0; k <= item.m_nTimeSegment; ++k)
      if (fem->SeekResultStep(stored.fp, k, timeOf(k)))
        fprintf_stored(book, "  时间增量步 %02d, 时间 %12.4f(天) :    %.5f m3/天\n", k + 1, timeOf(k),
                       fem->Calc_Flux());
    fprintf_stored(book, "\n浸润线\n");
    for (int k = 0; k <= item.m_nTimeSegment; ++k) {
      if (!fem->SeekResultStep(stored.fp, k, timeOf(k))) continue;
      fprintf_stored(book, "  时间增量步 %d, 时间 %.3f(天) :\n", k + 1, timeOf(k));
      fem->ReportPhreaticLine(book);
    }
    // Only the state asked for is handed on; a step the run has no state of
    // gives no interface file, and the engineer is told so.
    const int out = item.m_nInterfaceStep;
    if (interfaceWanted && (out < 0 || out > item.m_nTimeSegment)) {
      tell_error1(201, "输出接口文件的时间增量步 %d 不在 0 ~ %d 之间，未写接口文件 !", out, item.m_nTimeSegment);
      interfaceWanted = false;
    }
    if (interfaceWanted && !fem->SeekResultStep(stored.fp, out, timeOf(out))) interfaceWanted = false;
  }

  // The drawings: the sketch, the mesh under the sketch, and for a steady
  // run the seventeen result contents.
  written = written && WriteSketch(item, shown, stage + stem + "_JQ_JT.DXF");
  written = written && WriteMeshSketchDxf(item, *fem, stage + stem + (unsteady ? "_JQ_JG.DXF" : "_JQ_JG1.DXF"));
  if (!unsteady) written = written && FormResultDrawings(item, *fem, stage + stem);
  if (interfaceWanted) written = written && WriteSeepageInterfaceFile(item, *fem, stage + item.m_szInterface + ".vrjq");
  if (!FinishBook(book, written, textBook, stage + stem + "_JQ.RTF")) {
    fs::remove_all(stage, ec);
    tell_error(301, "结果文件写入失败 !");
    return fail();
  }
  CommitStage(item, stem, work, stage);
  tell_error(201, "计算成功 !");
  JS_ERROR_CODE = 0;
  tell_error(0, " ");
  return 1;
}

int DrawYXYStepResult(int step, int content, CBase_SGT& dxf, const CPorflowData_YXY& item, FILE* results) {
  auto fem = std::make_unique<CPorflowFem>();
  // The drawings take the mesh length and the section line from the item.
  fem->m_pItem = &item;
  fem->m_fH = item.m_fMeshLength;
  auto timeOf = [&](int k) { return k == 0 ? 0.0f : item.GetLeiJiShiJian(k - 1); };
  dxf.Push_ENV();
  if (step > item.m_nTimeSegment) {
    // Every step's phreatic line, each in its own colour.
    DrawSketch(dxf, item);
    for (int k = 0; k <= item.m_nTimeSegment; ++k) {
      if (!fem->SeekResultStep(results, k, timeOf(k))) continue;
      dxf.SetCurColor(k % 7 + 1);
      Draw_JinRunXian_Step(dxf, fem->TracePhreatic());
    }
    dxf.Pop_ENV();
    return 1;
  }
  static const ResultContent kStep[17] = {
      {nullptr, true, true, 0, -1, -1, false, false},   {nullptr, false, true, -1, 0, -1, false, false},
      {nullptr, false, true, -1, -1, 0, false, false},  {nullptr, true, true, 1, -1, -1, false, false},
      {nullptr, false, true, -1, 1, -1, false, false},  {nullptr, false, true, -1, -1, 1, false, false},
      {nullptr, true, true, -1, 1, -1, true, false},    {nullptr, false, true, -1, -1, 2, false, false},
      {nullptr, false, true, -1, -1, 3, false, false},  {nullptr, false, true, -1, -1, 4, false, false},
      {nullptr, true, true, 5, 5, -1, false, false},    {nullptr, false, true, -1, -1, 5, false, false},
      {nullptr, true, true, 6, 6, -1, false, false},    {nullptr, false, true, -1, -1, 6, false, false},
      {nullptr, false, false, -1, -1, -1, false, true}, {nullptr, true, true, 7, 7, -1, false, false},
      {nullptr, false, true, -1, -1, 7, false, false},
  };
  if (step < 0 || content < 0 || content > 16 || !fem->SeekResultStep(results, step, timeOf(step))) {
    dxf.Pop_ENV();
    return 1;
  }
  const ResultContent& k = kStep[content];
  // The screen colour field of a step is painted from the work folder's temporary field.
  if (k.fill >= 0 && fem->WriteTempFieldFiles(k.fill)) G_strStepContour = "jq_temp.cst";
  DrawContentParts(dxf, *fem, item, k);
  dxf.Pop_ENV();
  return 1;
}
