// The drawings of a lining calculation: the sketch, the result diagrams of
// every pass and their layout in the result drawing, the seismic diagrams, and
// the book's picture of the bar faces.
#include "item/lining_drawings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "drawkit3d/geometry.h"
#include "item/LiningItem.h"
#include "sections/LiningSection.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {

constexpr float kTextHeight = 40.0f;

struct Kind {
  const char* title;
  int component;  // −1 the deformed shape, 6 the rock resistance
  const char* unit;
};
// Diagram drawings in the order of the item's diagram list.
const Kind kKinds[ResultDrawings::kDiagrams] = {{"轴力图", kN, "单位:kN"},       {"剪力图", kQ, "单位:kN"},
                                                {"弯矩图", kM, "单位:kN.m"},     {"切向位移图", kU, "单位:mm"},
                                                {"法向位移图", kV, "单位:mm"},   {"转角位移图", kW, "单位:度"},
                                                {"抗力分布图", 6, "单位:kPa"},   {"变形图", -1, "单位:(mm)"}};

// The canvas state of one drawing operation, restored on every return.
struct CanvasState {
  CBase_SGT& c;
  explicit CanvasState(CBase_SGT& canvas) : c(canvas) { c.Push_ENV(); }
  ~CanvasState() { c.Pop_ENV(); }
};

float DrawScale(const CLiningSection& sec) {
  CFRect ext;
  sec.GetExtent(ext);
  return sec.m_fSketchSize / std::max(0.001f, std::max(ext.Width(), ext.Height()));
}

void Centred(CBase_SGT& c, float x, float y, float height, const std::string& text) {
  c.Draw_Text(x - c.GetTextWidth(text.c_str(), height, 0.7f) / 2, y, height, 0, text.c_str());
}

struct FacePoint {
  double x, y;
};

// A face of a member at local position pos (−0.5 the inner face, +0.5 the
// outer), its thickness held at the end values past the member's ends.
FacePoint FaceAt(const CLiningSection& sec, const LiningMember& m, int n, double pos, double face) {
  double x, y, nx, ny;
  sec.MemberPoint(m, n, pos, x, y, nx, ny);
  const double p = std::clamp(pos, 0.0, double(n));
  const double t = m.t0 + (double(m.t1) - m.t0) * p / n;
  return {x + face * t * nx, y + face * t * ny};
}

// A face between two local positions: a straight member by its end points, a
// curved one in steps fine enough to show its curvature.
std::vector<std::pair<double, FacePoint>> FaceSamples(const CLiningSection& sec, const LiningMember& m, int n,
                                                      double from, double to, double face) {
  const int steps = m.IsCurved() ? std::max(2, int(std::ceil(50 * std::fabs(to - from) / n))) : 1;
  std::vector<std::pair<double, FacePoint>> out;
  for (int k = 0; k <= steps; ++k) {
    const double pos = from + (to - from) * k / steps;
    out.push_back({pos, FaceAt(sec, m, n, pos, face)});
  }
  return out;
}

// The crossing nearest to (jx, jy) of two faces sampled over local position
// ranges, by their chords.
bool ChordCrossing(const CLiningSection& sec, const LiningMember& a, const LiningMember& b, int n, double face,
                   double a0, double a1, double b0, double b1, double jx, double jy, double& posA, double& posB) {
  const auto A = FaceSamples(sec, a, n, a0, a1, face);
  const auto B = FaceSamples(sec, b, n, b0, b1, face);
  double best = 1e300;
  for (size_t i = 0; i + 1 < A.size(); ++i)
    for (size_t k = 0; k + 1 < B.size(); ++k) {
      const FacePoint &p = A[i].second, &p2 = A[i + 1].second, &q = B[k].second, &q2 = B[k + 1].second;
      const double rx = p2.x - p.x, ry = p2.y - p.y, sx = q2.x - q.x, sy = q2.y - q.y;
      const double den = rx * sy - ry * sx;
      if (std::fabs(den) < 1e-12 * (std::hypot(rx, ry) * std::hypot(sx, sy) + 1e-30)) continue;
      const double u = ((q.x - p.x) * sy - (q.y - p.y) * sx) / den, v = ((q.x - p.x) * ry - (q.y - p.y) * rx) / den;
      if (u < -1e-9 || u > 1 + 1e-9 || v < -1e-9 || v > 1 + 1e-9) continue;
      const double x = p.x + u * rx, y = p.y + u * ry, d = std::hypot(x - jx, y - jy);
      if (d >= best) continue;
      best = d;
      posA = A[i].first + u * (A[i + 1].first - A[i].first);
      posB = B[k].first + v * (B[k + 1].first - B[k].first);
    }
  return best < 1e300;
}

// Where the faces of two members meet near their joint: each face is carried
// past its end by a few thicknesses so the outer face of a corner reaches its
// neighbour; of several crossings the nearest to the joint counts. The chords'
// crossing is narrowed onto the true faces.
bool FaceCrossing(const CLiningSection& sec, const LiningMember& a, const LiningMember& b, int n, double face,
                  double& posA, double& posB) {
  double jx, jy, nx, ny;
  sec.MemberPoint(a, n, n, jx, jy, nx, ny);
  const double reach = 3 * std::max({double(a.t0), double(a.t1), double(b.t0), double(b.t1)});
  double a0 = n / 2.0, a1 = n + reach / a.ArcLength() * n, b0 = -reach / b.ArcLength() * n, b1 = n / 2.0;
  if (!ChordCrossing(sec, a, b, n, face, a0, a1, b0, b1, jx, jy, posA, posB)) return false;
  for (int pass = 0; pass < 4; ++pass) {
    const double da = (a1 - a0) / 10, db = (b1 - b0) / 10;
    a0 = posA - da, a1 = posA + da, b0 = posB - db, b1 = posB + db;
    double pa = posA, pb = posB;
    if (!ChordCrossing(sec, a, b, n, face, a0, a1, b0, b1, jx, jy, pa, pb)) break;
    posA = pa, posB = pb;
  }
  return true;
}

}  // namespace

std::vector<std::array<std::vector<std::array<double, 2>>, 2>> ChainFaces(const CLiningSection& sec,
                                                                         const std::vector<LiningMember>& chain,
                                                                         int n) {
  const size_t J = chain.size();
  std::vector<std::array<double, 2>> from(J, {0.0, 0.0}), to(J, {double(n), double(n)});
  std::vector<std::array<bool, 2>> bridged(J, {false, false});
  for (size_t j = 0; j + 1 < J; ++j) {
    double x0, y0, x1, y1, nx, ny;
    sec.MemberPoint(chain[j], n, n, x0, y0, nx, ny);
    sec.MemberPoint(chain[j + 1], n, 0, x1, y1, nx, ny);
    if (std::hypot(x1 - x0, y1 - y0) > 1e-3) continue;  // not joined: each face ends on its own
    for (int f = 0; f < 2; ++f) {
      double pa = n, pb = 0;
      if (FaceCrossing(sec, chain[j], chain[j + 1], n, f ? 0.5 : -0.5, pa, pb)) {
        to[j][size_t(f)] = pa;
        from[j + 1][size_t(f)] = pb;
      } else {
        // Members that run on smoothly with different thicknesses: the
        // step between their faces closes the outline.
        bridged[j][size_t(f)] = true;
      }
    }
  }
  std::vector<std::array<std::vector<std::array<double, 2>>, 2>> faces(J);
  for (size_t j = 0; j < J; ++j)
    for (int f = 0; f < 2; ++f) {
      const double face = f ? 0.5 : -0.5;
      auto& line = faces[j][size_t(f)];
      for (const auto& [pos, p] : FaceSamples(sec, chain[j], n, from[j][size_t(f)], to[j][size_t(f)], face))
        line.push_back({p.x, p.y});
      if (bridged[j][size_t(f)]) {
        const FacePoint p = FaceAt(sec, chain[j + 1], n, 0, face);
        line.push_back({p.x, p.y});
      }
    }
  return faces;
}

namespace {

// Where a displacement label of the deformed shape stands beside its
// displaced point p (text height T).
enum class Beside {
  BelowLeft,    // 3T left, 2T below
  Outside,      // 5T left on the left half, T right on the right half
  ByItsMove,    // T right when p lies right of its axis point or on it, else 5T left
  CrownTop,     // 5T left, 2T below
  ArchCrown,    // 5T left, T above when p rises above its axis point, else 2T below
  WholeCrown,   // 5T left, T above when p stands at or above its axis point, else 2T below
  OverOrUnder,  // T right and T above when p rises, else T left and 2T below
  RightOf,      // T right
  UnderArcEnd,  // 3T left, 1.5T below
  OverArcEnd,   // 3T left, 1.5T above
};

// Where a result diagram tells a member end's value, by the shape's own
// drawing: above or below its ordinate point, or beside it (a wall's level
// with it; the horseshoes' side arches a height lower and their crowns'
// springings a height higher; the ring's horizontal diameter two heights
// right or five left, a height lower), or not at all.
enum class ResultLabel {
  None, OverOrUnder, Beside, BesideUnder, BesideOver, DiameterEnd, WallUnder, ArchCrown, WholeCrown,
  OvalEnd,      // 3 heights left, half a height above or 1.5 under as it stands to its arc's centre
  OutsideArc,   // a height right or five left as it stands to its arc's centre
};

// The pen of a shape's own sketch sizes: colour 4 and every dimension and arrow size
// taken from the text height; the caller pops it.
void BeginSketchSizes(CBase_SGT& c, float T) {
  c.Push_ENV();
  c.SetCurColor("4");
  DxfDimStyle& d = c.m_DimStyle;
  d.fTextSize = T;
  d.fArrowSize = T / 2;
  d.fArrowWidth = T / 6;
  d.fExtBeyond = d.fExtOffset = T / 2;
  d.fTextGap = d.fTextClear = T / 4;
  c.m_fArrowLen = T / 2;
  c.m_fArrowWidth = T / 5;
}

// A member's inner and outer bar areas beside its axis at (x, y) (m): the
// side of the section the member faces, by its outward normal, decides where
// each value stands and how its text turns — under a floor the inner value
// above the axis and the outer below it, beside a wall the inner value inside
// and the text along the wall, under the crown the inner value below.
// The two bar areas at (x, y) (m) by a side code: 0 a floor's (inner value
// above), 1 a left wall's (inner value right, text along the wall), 2 the
// crown's (inner value below), 3 a right wall's; the text turned by angle
// (degrees; along a wall 90° less it).
void DrawValuesAt(CBase_SGT& c, int code, double angle, double x, double y, double inner, double outer, bool oneFace,
                  float s, float h) {
  const float turned = float(code == 1 || code == 3 ? 90 - angle : angle);
  const float X = float(x * s), Y = float(y * s);
  const float first[4][2] = {{0, 0.2f}, {1.2f, 0}, {0, -1.2f}, {-0.2f, 0}};
  const float second[4][2] = {{0, -1.2f}, {-0.2f, 0}, {0, 0.2f}, {1.2f, 0}};
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", inner);
  c.Draw_Text(X + first[code][0] * h, Y + first[code][1] * h, h, turned, text);
  if (oneFace) return;
  std::snprintf(text, sizeof text, "%.1f", outer);
  c.Draw_Text(X + second[code][0] * h, Y + second[code][1] * h, h, turned, text);
}

CFRect Frame(const CBase_SGT& c) {
  CFRect r;
  c.GetFRect(r);
  return r;
}

}  // namespace

void PrepareDrawing(CBase_SGT& c) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  c.SetCurStyle("HZ");
}

ResultDrawings::ResultDrawings() {
  PrepareDrawing(result);
  for (CBase_SGT& d : diagram) PrepareDrawing(d);
}

int CLiningSection::DrawResultFigures(int n, const double* X) const {
  if (!m_pItem) return -1;
  const CLiningItem& item = *m_pItem;
  const CLiningSection& sec = *this;
  const int pass = m_nCalcKind;
  const bool seismic = item.m_Seismic.m_bSeismic != 0;
  const char* const runName = pass == 0 ? (seismic ? "设计荷载计算(不含地震作用)" : "设计荷载计算")
                                        : (seismic ? "地震作用计算" : "标准荷载计算");
  const char* const valueCaption =
      pass == 0 ? (seismic ? "(设计值,不含地震作用)" : "(设计值)") : (seismic ? "(设计值)" : "(标准值)");
  const float s = DrawScale(sec), T = sec.m_fTextHeight, f = 3 * T;

  CBase_SGT sketch, figures[ResultDrawings::kDiagrams];
  PrepareDrawing(sketch);
  // This figure is titled below by the run's own layout; the sketch's title
  // would stand twice.
  m_nSketchTitle = 0;
  {
    CanvasState state(sketch);
    DrawSketch(&sketch);
  }
  m_nSketchTitle = 1;
  float yMin = Frame(sketch).top, e = Frame(sketch).Width(), d = Frame(sketch).Height();
  for (int u = 0; u < ResultDrawings::kDiagrams; ++u) {
    PrepareDrawing(figures[u]);
    const double* states = X;
    for (int half : {1, 0}) {
      if (kKinds[u].component < 0) sec.DrawDeformation(&figures[u], n, states, half);
      else sec.DrawResultDiagram(&figures[u], kKinds[u].component, n, states, half);
    }
    // The layout is set by the sketch and the seven diagrams; the deformed
    // shape takes its place in it.
    if (kKinds[u].component < 0) continue;
    const CFRect r = Frame(figures[u]);
    yMin = std::min(yMin, r.top);
    e = std::max(e, r.Width());
    d = std::max(d, r.Height());
  }
  // Titles sit under the section, centred on it.
  CFRect ext;
  sec.GetExtent(ext);
  const float xt = (ext.left + ext.right) / 2 * s;
  const float yt = sec.IsOpenSection() ? ext.top * s - 1.5f * T : yMin - 1.5f * T;

  CBase_SGT run;
  PrepareDrawing(run);
  const int comb = sec.m_nComb;
  for (int u = 0; u < ResultDrawings::kDiagrams; ++u) {
    CBase_SGT& g = figures[u];
    g.SetCurColor("7");
    Centred(g, xt, yt, f, std::string(kKinds[u].title) + valueCaption);
    Centred(g, xt, yt - f, f / 2, kKinds[u].unit);
    const CFRect r = Frame(g);
    if (CBase_SGT* kept = item.m_pDiagramDxf[u])
      kept->InsertDxf(&g, 1.2f * r.Width() * pass + r.left, -1.2f * r.Height() * comb, 0, 1, 1);
    if (u < 3)
      run.InsertDxf(&g, 1.2f * e * u, 0, 0, 1, 1);
    else if (u < 6)
      run.InsertDxf(&g, 1.2f * e * (u - 3), -1.2f * d, 0, 1, 1);
    else if (u == 6)
      run.InsertDxf(&g, 2.4f * e, 1.2f * d, 0, 1, 1);
    else
      run.InsertDxf(&g, 1.2f * e, 1.2f * d, 0, 1, 1);
  }
  sketch.SetCurColor("7");
  Centred(sketch, xt, yt - f, f, "计算简图");
  run.InsertDxf(&sketch, 0, 1.2f * d, 0, 1, 1);
  {
    const CFRect r = Frame(run);
    const std::string title = std::string(runName) + "结果图";
    const float h = 2 * f;
    run.SetCurColor("7");
    run.Draw_Text((r.left + r.right) / 2 - run.GetTextWidth(title.c_str(), h, 0.75f) / 2, r.top - 4 * f, h, 0,
                  title.c_str());
  }
  if (!item.m_pResultDxf) return -1;
  CBase_SGT& result = *item.m_pResultDxf;
  const CFRect rr = Frame(run);
  result.InsertDxf(&run, 1.2f * rr.Width() * pass + rr.left, -1.2f * rr.Height() * comb, 0, 1, 1);
  if (pass == 0 && item.m_pOutlineDxf) DrawOutlineFigure(item.m_pOutlineDxf);
  if (!seismic) return 0;

  // The seismic figure: the sketch with its title and the three diagrams of
  // the wave's forces, beside the run figures.
  CBase_SGT o;
  PrepareDrawing(o);
  {
    CBase_SGT titled;
    PrepareDrawing(titled);
    {
      CanvasState state(titled);
      DrawSketch(&titled);
    }
    o.InsertDxf(&titled, e, 0, 0, 1, 1);
  }
  static const char* const kSeismicTitles[3][2] = {
      {"轴力图(设计值,地震作用)", "单位:kN"}, {"剪力图(设计值,地震作用)", "单位:kN"}, {"弯矩图(设计值,地震作用)", "单位:kN.m"}};
  float c = 0;
  for (int k = 0; k < 3; ++k) {
    CBase_SGT g;
    PrepareDrawing(g);
    for (int half : {1, 0}) sec.DrawSeismicDiagram(&g, k, n, half);
    const CFRect r = Frame(g);
    const float mid = (r.left + r.right) / 2;
    g.SetCurColor("0");
    g.Draw_Text(mid - 14 * T, r.top - 10 * T, 3 * T, 0, kSeismicTitles[k][0]);
    g.Draw_Text(mid - 4 * T, r.top - 13 * T, 1.5f * T, 0, kSeismicTitles[k][1]);
    if (k == 0) c = Frame(o).top - Frame(g).bottom - d / 2;
    o.InsertDxf(&g, k * e, c, 0, 1, 1);
  }
  const CFRect ro = Frame(o);
  o.SetCurColor("0");
  o.Draw_Text((ro.left + ro.right) / 2 - 8 * T, ro.top - 16 * T, 4 * T, 0, "地震作用效应结果图");
  const CFRect res = Frame(result);
  const CFRect ro2 = Frame(o);
  result.InsertDxf(&o, res.right + ro2.left + 2 * e, res.bottom - ro2.bottom, 0, 1, 1);
  return 0;
}

int CLiningSection::DrawMemberValues(CBase_SGT* c, int side, float inner, float outer, double x, double y,
                                     float textHeight, double angle) const {
  if (!c) return -1;
  // A placement the shapes do not know is a floor's.
  if (side < 0 || side > 3) side = 0;
  // Only the figure of bar areas tells them; the sketch draws the same outline bare.
  if (!m_nOutlineDrawn) return 1;
  const bool oneFace = m_pItem && m_pItem->m_Reinforcement.m_bSymmetric != 0;
  DrawValuesAt(*c, side, angle, x, y, inner, outer, oneFace, m_fDrawScale, textHeight);
  return 0;
}

int CLiningSection::DrawOutlineFigure(CBase_SGT* c) const {
  if (!c) return -1;
  // Set first: a shape's outline writes its members' bar areas only in this figure.
  m_nOutlineDrawn = 1;
  CanvasState state(*c);
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  DrawOutline(c);
  return 0;
}

void DrawBarFacesPicture(CBase_SGT& c) {
  c.Push_ENV();
  const float w = 300, h = 600, T = kTextHeight;
  c.SetCurColor("7");
  c.Draw_Rect_LB(w, h, 0, 0);
  // The rock lies outside the lining, the cavity inside.
  c.SetCurColor("8");
  c.Draw_TuMianXian(0, h, 0, 0, 30, 1);
  c.SetCurColor("7");
  c.Draw_Text(-5 * T, h / 2, T, 0, "围岩");
  c.Draw_Text(w + 2 * T, h / 2, T, 0, "洞内");
  c.SetCurColor("1");
  for (float y = 60; y < h; y += 120) {
    c.Draw_YuanDian(60, y, 12);
    c.Draw_YuanDian(w - 60, y, 12);
  }
  c.SetCurColor("7");
  c.DrawLineArrow(60 + 150, h + 2 * T, 60, h - 60);
  c.Draw_Text(60 + 150, h + 2 * T, T, 0, "外侧纵筋As1");
  c.DrawLineArrow(w + 2 * T, 2 * T, w - 60, 60);
  c.Draw_Text(w + 2 * T, 2 * T, T, 0, "内侧纵筋As");
  Centred(c, w / 2, -3 * T, T, "内外侧纵筋示意图");
  c.Pop_ENV();
}

// The base part: the rock pressures at the shape's own load scale (hundredths
// of a metre per kN/m), the same scale its grouting arrows take, so the
// figures compare; the shape's own loads; then the water pressures.
int CLiningSection::DrawSketch(CBase_SGT* c) const {
  if (!c) return -1;
  CanvasState state(*c);
  m_nOutlineDrawn = 0;
  m_fDrawScale = DrawScale(*this);
  const float s = m_fDrawScale, T = m_fTextHeight;
  CFRect ext;
  GetExtent(ext);
  const CLiningLoads& L = GetLoads();
  const float k = m_fLoadScale / 100;
  const float leftHeight = GetHeight(1), rightHeight = GetHeight(0);
  L.DrawRockPressure(*c, ext, IsOpenSection(), leftHeight, rightHeight, s, T, k);
  DrawShapeLoads(c);
  // Heads are measured from the foot of the taller side.
  const float height = std::fabs(ext.Height());
  L.DrawWaterPressure(*c, ext, std::min(height - leftHeight, height - rightHeight), s, T);
  if (m_nSketchTitle == 1) {
    c->SetCurColor("0");
    c->SetCurStyle("HZ");
    // Placed by the extent's own figures, in metres.
    Centred(*c, (ext.left + ext.right) / 2, std::min(ext.top, ext.bottom) - 15 * T, 3 * T, "计算简图");
  }
  return 0;
}

// The shared pens, for the shapes whose drawings live in files of their own.
namespace shapepen {
void SketchSizes(CBase_SGT& c, float T) { BeginSketchSizes(c, T); }
}  // namespace shapepen

}  // namespace lining

int CLiningItem::DrawSketch(CBase_SGT& c) {
  const lining::CLiningSection* sec = GetSection();
  // A shape that cannot be formed has no sketch.
  if (!sec || !sec->CheckShape().empty()) return -1;
  BindSections();
  using namespace lining;
  c.Push_ENV();
  sec->DrawSketch(&c);
  c.Pop_ENV();
  return 0;
}
