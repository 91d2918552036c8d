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

// A member's largest bar area of one face (0 inner, 1 outer) in the last design pass.
double MemberAs(const CLiningSection& sec, size_t member, int face) {
  const size_t pair = sec.ResultPairOf(member);
  return pair < size_t(CLiningSection::kMemberAsMembers) ? sec.m_fMemberAs[2 * pair + size_t(face)] : 0.0;
}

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

// Value of a diagram at a node: kN, kN·m, mm, degrees or kPa.
double FigureValue(const LiningMember& m, const LiningRunResult& r, int member, int i, int component) {
  const double* y = r.Node(member, i);
  switch (component) {
    case kU:
    case kV:
      return y[component] * 1000;
    case kW:
      return y[component] * 180 / kPi;
    case 6:
      // The rock only pushes: where the lining moves away from it there is
      // no resistance to draw; wherever it moves towards the rock, however
      // little, the table's K·V is drawn.
      return std::max(0.0, 1000.0 * m.k * y[kV]);
    default:
      return y[component];
  }
}

// The seismic value of a thickness: N, Q or M of the wave stresses.
double SeismicValue(const CLiningSection& sec, int kind, double t) {
  return kind == 2 ? t * t * sec.m_fSeismicStress[2] / 4 : t * sec.m_fSeismicStress[kind];
}

// Metres of ordinate per unit of a diagram's value: the kind's own scale,
// per mm where the value is told in mm (the displacements), so an ordinate
// tells its value whatever the section's size.
double OrdinatePerUnit(const CLiningSection& sec, int kind) {
  const double scale = sec.GetMemberParams(kind).scale;
  return kind == kU || kind == kV ? scale / 1000 : scale;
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

// A face of a curved member of one thickness is a true arc about the
// member's centre (a tapered one stays a polyline); a step to the next
// member's face that ends it is drawn as a line. False when the face is not
// such an arc.
bool DrawFaceArc(CBase_SGT& c, const CLiningSection& sec, const LiningMember& m, int n, int side, double a, float s,
                 const std::vector<float>& fx, const std::vector<float>& fy, bool acrossTheAxis = false) {
  if (!m.IsCurved() || std::fabs(double(m.t1) - m.t0) >= 0.01 || fx.size() < 3) return false;
  double x, y, nx, ny;
  sec.MemberPoint(m, n, n / 2.0, x, y, nx, ny);
  const double cx = side * (x - m.radius * nx - a) * s, cy = (y - m.radius * ny) * s;
  auto radius = [&](size_t i) { return std::hypot(fx[i] - cx, fy[i] - cy); };
  const double rho = radius(0);
  size_t last = fx.size() - 1;
  const bool step = std::fabs(radius(last) - rho) > 1e-4 * rho + 1e-3;
  if (step) --last;
  constexpr double kDeg = 180.0 / kPi;
  auto angle = [&](size_t i) { return std::atan2(fy[i] - cy, fx[i] - cx) * kDeg; };
  const double a0 = angle(0), a1 = angle(last), mid = angle(last / 2);
  auto ccw = [](double from, double to) { return std::fmod(to - from + 720.0, 360.0); };
  if (acrossTheAxis && !step) {
    // The face starts on the axis under its centre: with its mirror image it
    // is one arc, symmetric about the axis, from its far end round to the
    // mirrored one.
    auto positive = [](double deg) { return deg < 0 ? deg + 360.0 : deg; };
    const double from = std::min(a1, 2 * a0 - a1), to = std::max(a1, 2 * a0 - a1);
    c.Draw_Arc(float(cx), float(cy), float(rho), float(positive(from)), float(positive(to)));
    return true;
  }
  if (ccw(a0, mid) <= ccw(a0, a1)) c.Draw_Arc(float(cx), float(cy), float(rho), float(a0), float(a1));
  else c.Draw_Arc(float(cx), float(cy), float(rho), float(a1), float(a0));
  if (step) c.Draw_Line(fx[last], fy[last], fx.back(), fy.back());
  return true;
}

// One copy of a chain on the drawing: the half it stands on (1 as
// calculated, −1 mirrored about the centre line) and whether it is turned
// upside down about the mid-height h (a quarter's upper half).
struct ChainCopy {
  int side = 1;
  bool upsideDown = false;
};

// The centre line of a chain as the shape draws it: each curved member an arc
// about its own centre, each straight one a line, drawn once where halves or
// neighbours continue one another (a crown across the centre line, a floor
// from wall to wall, the halves of a ring one circle). The sketch and the
// outline take plain entities, the shapes that draw their axis as polylines
// and every result figure polylines of the given width.
void DrawCentreLine(CBase_SGT& c, const CLiningSection& sec, const std::vector<LiningMember>& chain, int n,
                    const std::vector<ChainCopy>& copies, double h, float s, bool polylines, float width,
                    bool joinLines = true) {
  // The plain arch's axis is its two halves' arcs, the right one first.
  const bool halfArcs = dynamic_cast<const CLiningArch*>(&sec) != nullptr;
  struct Piece {
    bool arc;
    double cx, cy, r, a0, a1;  // an arc counter-clockwise from a0° to a1°
    double x0, y0, x1, y1;     // a line
    bool whole = false;        // a full circle
  };
  constexpr double kDeg = 180.0 / kPi;
  auto ccw = [](double from, double to) { return std::fmod(to - from + 720.0, 360.0); };
  const double a = sec.GetHalfWidth(1);
  std::vector<Piece> pieces;
  for (const ChainCopy& copy : copies)
    for (const LiningMember& m : chain) {
      std::array<std::array<double, 2>, 3> p;
      for (int k = 0; k < 3; ++k) {
        double x, y, nx, ny;
        sec.MemberPoint(m, n, n * k / 2.0, x, y, nx, ny);
        p[size_t(k)] = {copy.side * (x - a) * s, (copy.upsideDown ? h - y : y) * s};
      }
      Piece q{};
      q.arc = m.IsCurved();
      q.x0 = p[0][0], q.y0 = p[0][1], q.x1 = p[2][0], q.y1 = p[2][1];
      if (q.arc) {
        // The centre through the member's ends and middle.
        const double ax = p[0][0], ay = p[0][1], bx = p[1][0], by = p[1][1], cx = p[2][0], cy = p[2][1];
        const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
        if (std::fabs(d) < 1e-12) {
          q.arc = false;
        } else {
          const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
          q.cx = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
          q.cy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
          q.r = std::hypot(ax - q.cx, ay - q.cy);
          auto angle = [&](const std::array<double, 2>& t) { return std::atan2(t[1] - q.cy, t[0] - q.cx) * kDeg; };
          const double e0 = angle(p[0]), mid = angle(p[1]), e1 = angle(p[2]);
          if (ccw(e0, mid) <= ccw(e0, e1)) q.a0 = e0, q.a1 = e1;
          else q.a0 = e1, q.a1 = e0;
        }
      }
      pieces.push_back(q);
    }
  // Join pieces that continue one another: arcs of one circle meeting end to
  // start, lines along one line meeting at an end.
  const double tol = 1e-3 * std::max(1.0, double(s));
  auto near = [&](double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0) < tol; };
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < pieces.size() && !joined; ++i)
      for (size_t k = 0; k < pieces.size() && !joined; ++k) {
        if (i == k) continue;
        Piece &P = pieces[i], &Q = pieces[k];
        if (P.arc != Q.arc || P.whole || Q.whole) continue;
        if (P.arc) {
          if (halfArcs) continue;
          if (!near(P.cx, P.cy, Q.cx, Q.cy) || std::fabs(P.r - Q.r) > tol) continue;
          const double meet = 0.01;  // degrees
          if (std::min(ccw(P.a1, Q.a0), ccw(Q.a0, P.a1)) > meet) continue;
          const bool closes = std::min(ccw(Q.a1, P.a0), ccw(P.a0, Q.a1)) <= meet;
          P.a1 = Q.a1;
          P.whole = closes;
        } else {
          if (!joinLines) continue;
          const double dx = P.x1 - P.x0, dy = P.y1 - P.y0, ex = Q.x1 - Q.x0, ey = Q.y1 - Q.y0;
          if (std::fabs(dx * ey - dy * ex) > 1e-6 * std::hypot(dx, dy) * std::hypot(ex, ey)) continue;
          const std::array<std::array<double, 2>, 2> ep = {{{P.x0, P.y0}, {P.x1, P.y1}}};
          const std::array<std::array<double, 2>, 2> eq = {{{Q.x0, Q.y0}, {Q.x1, Q.y1}}};
          bool met = false;
          for (size_t u = 0; u < 2 && !met; ++u)
            for (size_t v = 0; v < 2 && !met; ++v)
              if (near(ep[u][0], ep[u][1], eq[v][0], eq[v][1])) {
                P.x0 = ep[1 - u][0], P.y0 = ep[1 - u][1], P.x1 = eq[1 - v][0], P.y1 = eq[1 - v][1];
                met = true;
              }
          if (!met) continue;
        }
        pieces.erase(pieces.begin() + std::ptrdiff_t(k));
        joined = true;
      }
  }
  if (halfArcs) std::reverse(pieces.begin(), pieces.end());
  for (const Piece& q : pieces) {
    if (q.arc && q.whole) {
      if (polylines) {
        c.Draw_PArc(float(q.cx), float(q.cy), float(q.r), 0, 180, width, width);
        c.Draw_PArc(float(q.cx), float(q.cy), float(q.r), 180, 360, width, width);
      } else {
        c.Draw_Circle(float(q.cx), float(q.cy), float(q.r));
      }
    } else if (q.arc) {
      if (polylines) c.Draw_PArc(float(q.cx), float(q.cy), float(q.r), float(q.a0), float(q.a1), width, width);
      else c.Draw_Arc(float(q.cx), float(q.cy), float(q.r), float(q.a0), float(q.a1));
    } else if (polylines) {
      c.Draw_Pline(float(q.x0), float(q.y0), float(q.x1), float(q.y1), width, width);
    } else {
      c.Draw_Line(float(q.x0), float(q.y0), float(q.x1), float(q.y1));
    }
  }
}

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

struct JointLabel {
  int member;
  bool end;       // the member's last node, else its first
  bool leftOnly;  // not repeated on the mirrored half
  Beside at;
};

// The joints the deformed shape of a section type labels, by chain member.
// A whole (two-sided) chain runs left to right and is drawn once; the others
// are the left half, mirrored. Quarter chains label their floor's ends only.
std::vector<JointLabel> DeformedShapeLabels(int type, const std::vector<LiningMember>& chain) {
  using B = Beside;
  auto kinds = [&](std::initializer_list<MemberKind> k) {
    return chain.size() == k.size() && std::equal(k.begin(), k.end(), chain.begin(),
                                                  [](MemberKind a, const LiningMember& m) { return m.kind == a; });
  };
  const bool whole = chain.size() == 4 && (type == 2 || type == 10 || type == 11);
  const bool floorEnds = !chain.empty() && (chain.front().kind == MemberKind::Floor || chain.front().kind == MemberKind::Invert);
  const std::vector<JointLabel> floorOnly = {{0, false, false, B::BelowLeft}, {0, true, false, B::BelowLeft}};
  switch (type) {
    case 0:
      if (chain.size() < 2) return floorOnly;
      return {{0, false, false, B::BelowLeft}, {0, true, false, B::BelowLeft}, {1, true, true, B::CrownTop}};
    case 1:
      if (chain.size() == 2)
        return {{0, false, false, B::ByItsMove}, {0, true, false, B::WholeCrown}, {1, true, false, B::ByItsMove}};
      return {{0, false, false, B::ByItsMove}, {0, true, true, B::ArchCrown}};
    case 2:
      // The left wall's top is told in the wall's frame and in the arch's;
      // the crown and the right springing by the arches that end there.
      if (whole)
        return {{0, true, false, B::ByItsMove},
                {1, false, false, B::Outside},
                {1, true, false, B::OverOrUnder},
                {2, true, false, B::OverOrUnder}};
      return {{0, false, false, B::ByItsMove}, {0, true, false, B::ByItsMove}, {1, true, true, B::CrownTop}};
    case 3:
      return {{0, false, false, B::BelowLeft}, {0, true, false, B::BelowLeft}, {2, false, false, B::Outside},
              {2, true, true, B::CrownTop}};
    case 4:
      if (chain.size() != 4) break;
      return {{0, false, false, B::BelowLeft}, {0, true, false, B::BelowLeft}, {2, false, false, B::Outside},
              {2, true, false, B::Outside},    {3, true, true, B::CrownTop}};
    case 5:
      if (chain.size() != 3) break;
      return {{0, false, false, B::BelowLeft}, {0, true, false, B::BelowLeft}, {2, false, false, B::BelowLeft},
              {2, true, false, B::BelowLeft}};
    case 6:
    case 7:
      // The invert's lowest point and the foot of the arc over the wall.
      if (chain.size() != 5) break;
      return {{0, false, false, B::BelowLeft}, {3, false, false, B::BelowLeft}};
    case 8:
    case 9:
      if (chain.size() != 3) break;
      return {{0, false, false, B::BelowLeft}, {0, true, false, B::BelowLeft}, {2, false, false, B::Outside},
              {2, true, true, B::CrownTop}};
    case 10:
    case 11:
      if (whole)
        return {{0, false, false, B::ByItsMove}, {0, true, false, B::ByItsMove}, {3, false, false, B::ByItsMove},
                {3, true, false, B::ByItsMove},  {2, false, false, B::RightOf}};
      return {{0, false, false, B::ByItsMove}, {1, false, false, B::Outside}, {1, true, true, B::CrownTop}};
    case 12: {
      using K = MemberKind;
      if (kinds({K::Floor, K::Fillet, K::Wall, K::Fillet, K::Roof}))
        return {{0, false, false, B::BelowLeft}, {0, true, false, B::BelowLeft}, {2, false, false, B::Outside},
                {2, true, false, B::Outside},    {4, false, false, B::BelowLeft}, {4, true, true, B::BelowLeft}};
      if (kinds({K::Fillet, K::Wall, K::Arch}))
        return {{0, false, true, B::UnderArcEnd}, {0, true, false, B::Outside}, {1, false, false, B::Outside},
                {1, true, false, B::Outside},     {2, false, false, B::Outside}, {2, true, true, B::OverArcEnd}};
      if (kinds({K::Floor, K::Fillet, K::Fillet, K::Roof}))
        return {{0, false, false, B::BelowLeft}, {0, true, false, B::BelowLeft}, {1, true, false, B::Outside},
                {3, false, false, B::BelowLeft}, {3, true, true, B::BelowLeft}};
      return floorOnly;
    }
    case 13:
      if (chain.size() != 3) return floorOnly;
      return {{0, false, false, B::BelowLeft}, {0, true, false, B::BelowLeft}, {2, false, false, B::BelowLeft},
              {2, true, false, B::BelowLeft}};
    default:
      break;
  }
  return floorEnds ? floorOnly : std::vector<JointLabel>{};
}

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

ResultLabel ResultLabelOf(int type, const std::vector<LiningMember>& chain, size_t member, bool end) {
  const MemberKind kind = chain[member].kind;
  // The ring tells the end of its horizontal diameter once, by the invert.
  if (type == 0 && chain.size() == 2) {
    if (member == 1 && !end) return ResultLabel::None;
    if (member == 0 && end) return ResultLabel::DiameterEnd;
  }
  // The plain arch tells its springings beside their ordinates and its crown
  // a height left of it (a height above, or two below); drawn whole, its
  // right arch starts at the crown without a value of its own there, and the
  // left arch's crown value stands right of an ordinate at or above the axis.
  if (type == 1 && (chain.size() == 1 || chain.size() == 2)) {
    if (member == 1 && !end) return ResultLabel::None;
    if ((member == 0) == !end) return ResultLabel::Beside;
    return chain.size() == 2 ? ResultLabel::WholeCrown : ResultLabel::ArchCrown;
  }
  // The arch on walls with fillets tells neither its fillets nor its crown's
  // springing, and its walls' ends a height under their ordinates.
  if (type == 4 && chain.size() == 4) {
    if (kind == MemberKind::Fillet || (kind == MemberKind::Arch && !end)) return ResultLabel::None;
    if (kind == MemberKind::Wall) return ResultLabel::WallUnder;
  }
  // The three-centre arch on walls tells its arcs' values only away from the
  // smooth joints between invert and lower side arc and between upper side
  // arc and crown: the invert at its lowest point, the lower side arc at the
  // wall's foot, the upper one at the wall's top, the crown at its top.
  if (type == 6 && chain.size() == 5 && kind != MemberKind::Wall) {
    if ((member == 0 || member == 3) == end) return ResultLabel::None;
  }
  // The high-wall arch tells both ends of each side arch a height under
  // their ordinates and its crown's springings a height over them, beside
  // the ordinate as it goes; the crown by the left half alone, two heights
  // off. Drawn whole, the crown's right half tells its springing only.
  if (type == 11 && (chain.size() == 2 || chain.size() == 4)) {
    if (kind == MemberKind::UpperArc) return ResultLabel::BesideUnder;
    if (member == 2) return end ? ResultLabel::OverOrUnder : ResultLabel::None;
    return end ? ResultLabel::OverOrUnder : ResultLabel::BesideOver;
  }
  // The transition tells its slabs' ends and its walls' ends; of its corners
  // only the ovals' ends between their corners: the upright oval's bottom and
  // top on the centre line, the flat oval's side point.
  if (type == 12 && chain.size() >= 3) {
    if (kind == MemberKind::Wall) return ResultLabel::WallUnder;
    const bool upright = chain.front().kind == MemberKind::Fillet;
    const bool flat = chain.size() == 4;
    if (kind == MemberKind::Fillet || kind == MemberKind::Arch) {
      if (upright && member == 0 && !end) return ResultLabel::OvalEnd;
      if (upright && kind == MemberKind::Arch && end) return ResultLabel::OvalEnd;
      if (flat && member == 1 && end) return ResultLabel::OutsideArc;
      return ResultLabel::None;
    }
  }
  if (((type == 8 || type == 9) && chain.size() == 3) || (type == 10 && chain.size() == 2)) {
    if (kind == MemberKind::LowerArc) return ResultLabel::BesideUnder;
    if (kind == MemberKind::Arch && !end) return ResultLabel::BesideOver;
  }
  return kind == MemberKind::Wall ? ResultLabel::Beside : ResultLabel::OverOrUnder;
}

// The centre lines of the arch on walls with an invert as polylines of the
// given width: invert, left wall, right wall, crown.
void DrawInvertWallCentreLine(CBase_SGT& c, const CLiningArchWallInvert& w, float s, float width) {
  c.Push_ENV();
  c.SetCurStyle("HZ");
  float cx = 0, ci = 0, cc = 0;
  w.GetArcCentre(&cx, &ci, 0);
  w.GetArcCentre(&cx, &cc, 1);
  const float b = w.m_fInvertHalfWidth, beta = w.m_fInvertHalfAngle, H = w.m_fWallHeight, alpha = w.m_fCrownHalfAngle;
  const float Ri = w.GetArcRadius(0), Rc = w.GetArcRadius(1);
  const float yf = w.InvertRise();
  c.Draw_PArc(0, ci * s, Ri * s, 270 - beta, 270 + beta, width, width);
  c.Draw_Pline(-b * s, yf * s, -b * s, (yf + H) * s, width, width);
  c.Draw_Pline(b * s, yf * s, b * s, (yf + H) * s, width, width);
  c.Draw_PArc(0, cc * s, Rc * s, 90 - alpha, 90 + alpha, width, width);
  c.Pop_ENV();
}

// The three-centre arch on walls' centre line, whole, as polylines of the
// given width: the invert's three arcs, both walls, then the crown's three.
void DrawThreeCentreWallCentreLine(CBase_SGT& c, const CLiningThreeCentreWall& w, float s, float width);

// Draws the member axes (and, with a figure, the diagram on the outward
// normal) in section coordinates scaled by s; mirrored copies for the right
// half of a symmetric section.
// A result (r given) may be drawn by halves: half 1 the chain as calculated
// with the centre line under the whole figure, half 0 only the mirrored
// copies; −1 draws both at once.
void DrawChain(CBase_SGT& c, const CLiningSection& sec, const std::vector<LiningMember>& chain, int n,
               const LiningRunResult* r, int component, float s, float textHeight,
               const char* faceColour = "7", int type = -1, int half = -1) {
  const double a = sec.GetHalfWidth(1);
  auto value = [&](const LiningMember& m, int j, int i, int comp) { return FigureValue(m, *r, j, i, comp); };
  const int kind = component < 0 ? kV : component;
  const double k = r ? (component < 0 ? double(sec.m_fDiagScale[kV]) : OrdinatePerUnit(sec, kind)) : 0.0;
  const bool mirrored = sec.DrawMirrored() || (!r && sec.IsSymmetric());
  // A diagram's positive ordinate points to the rock or to the inside as its
  // kind's side flag says.
  const double toward = r && component >= 0 && sec.GetMemberParams(kind).side == 0 ? -1.0 : 1.0;
  const auto faces = r ? decltype(ChainFaces(sec, chain, n)){} : ChainFaces(sec, chain, n);
  const std::vector<JointLabel> labels = r && component < 0 ? DeformedShapeLabels(type, chain) : std::vector<JointLabel>{};
  struct Told {
    std::string text;
    float x, y;
  };
  std::vector<Told> told;
  // Where a diagram returns to the axis: at the chain's own ends and at the
  // corners between members; where members run on smoothly the line runs on
  // (the horseshoes, open or not, the high-wall arch and the arch on walls with an invert return
  // at every joint, as their drawings do).
  std::vector<std::array<bool, 2>> closesAt(chain.size(), {true, true});
  for (size_t j = 0; j + 1 < chain.size() && type != 5 && type != 8 && type != 9 && type != 10 && type != 11; ++j) {
    double x0, y0, nx0, ny0, x1, y1, nx1, ny1;
    sec.MemberPoint(chain[j], n, n, x0, y0, nx0, ny0);
    sec.MemberPoint(chain[j + 1], n, 0, x1, y1, nx1, ny1);
    const bool smooth = std::hypot(x1 - x0, y1 - y0) < 1e-3 && nx0 * nx1 + ny0 * ny1 > 1 - 1e-6;
    closesAt[j][1] = closesAt[j + 1][0] = !smooth;
  }
  // A frame calculated as its lower left quarter shows its results whole: the
  // quarter at the bottom and its mirror image about the mid-height at the top.
  const auto* frame = dynamic_cast<const CLiningRectangle*>(&sec);
  const auto* box = dynamic_cast<const CLiningTransition*>(&sec);
  const bool quarter = r && ((frame && chain.size() == 2 && frame->IsQuarterSymmetric()) ||
                             (box && chain.size() == 3 && box->IsQuarterSymmetric()));
  const double H = frame ? frame->m_fWallHeight : box ? box->QuarterMirrorHeight() : 0.0;
  // The plain and the high-wall arch draw each half of a result figure over
  // their whole centre line, so either half's entities stand on it alone; so
  // do the horseshoes on a floor and on supports when mirrored.
  const bool axisEachHalf = r && (type == 1 || type == 11 || (mirrored && (type == 8 || type == 10)));
  if (half != 0 || axisEachHalf) {
    std::vector<ChainCopy> copies;
    for (int piece = 0; piece < (quarter ? 4 : 2); ++piece)
      if (piece % 2 == 0 || mirrored) copies.push_back({piece % 2 ? -1 : 1, piece >= 2});
    // The arches on walls with an invert and the metro section draw their
    // axis as polylines in the sketch too, of no width.
    const bool polylines = r || type == 5 || type == 7;
    // The arches on walls, with floor and with fillets, sketch their floor's
    // halves as two lines from the centre line.
    const bool joinLines = polylines || (type != 3 && type != 4);
    c.SetCurColor(r ? "7" : "8");
    const auto* invertWall = dynamic_cast<const CLiningArchWallInvert*>(&sec);
    const auto* threeCentre = dynamic_cast<const CLiningThreeCentreWall*>(&sec);
    if (r && invertWall) {
      // Each half's diagram is drawn over the whole centre line.
      for (size_t copy = 0; copy < copies.size(); ++copy) DrawInvertWallCentreLine(c, *invertWall, s, 0.2f * textHeight);
    } else if (threeCentre) {
      // The outline draws its centre line once, of no width; each half's
      // diagram over the whole centre line, wide.
      for (size_t copy = 0; copy < (r ? copies.size() : 1); ++copy)
        DrawThreeCentreWallCentreLine(c, *threeCentre, s, r ? 0.2f * textHeight : 0.0f);
    } else {
      DrawCentreLine(c, sec, chain, n, copies, H, s, polylines, r ? 0.2f * textHeight : 0.0f, joinLines);
    }
  }
  for (int piece = 0; piece < (quarter ? 4 : 2); ++piece) {
    const int side = piece % 2 ? -1 : 1, up = piece < 2 ? 1 : -1;
    if (side < 0 && !mirrored) continue;
    if ((half == 1 && side < 0) || (half == 0 && side > 0)) continue;
    // Shear and rotation turn with the direction the chain runs in, so on
    // a mirrored half of a symmetric section they take the other sign.
    const double flip = (component == kQ || component == kW) ? double(side * up) : 1.0;
    auto Y = [&](double y) { return float((up > 0 ? y : H - y) * s); };
    // On the arch on walls with an invert the deformed invert runs on up its
    // wall as one line, and a diagram's wall runs on over the crown.
    std::vector<float> carriedX, carriedY;
    for (int j = 0; j < int(chain.size()); ++j) {
      const LiningMember& m = chain[size_t(j)];
      std::vector<float> ax, ay, dx, dy;
      for (int i = 0; i <= n; ++i) {
        double x, y, nx, ny;
        sec.MemberPoint(m, n, i, x, y, nx, ny);
        x -= a;
        ax.push_back(float(side * x * s));
        ay.push_back(Y(y));
        if (r && component >= 0) {
          const double v = toward * flip * value(m, j, i, component) * k;
          dx.push_back(float(side * (x + nx * v) * s));
          dy.push_back(Y(y + ny * v));
        } else if (r) {
          // Deformed shape: u along the member the way the chain runs, v on
          // the outward normal. Every member's outward normal lies a quarter
          // turn clockwise from its running direction.
          const double* st = r->Node(j, i);
          const double tx = ny, ty = -nx;
          const double u = st[kU] * k, w = st[kV] * k;
          dx.push_back(float(side * (x + nx * w + tx * u) * s));
          dy.push_back(Y(y + ny * w + ty * u));
        }
      }
      if (!r) {
        // The sketch shows the lining's faces half a thickness either side
        // of its axis, meeting their neighbours' at the corners.
        c.SetCurColor(faceColour);
        // The invert of the arch on walls with an invert is one arc across
        // the axis on each face, drawn with the left half.
        const bool wholeInvert = type == 5 && mirrored && j == 0 && m.kind == MemberKind::Invert;
        const size_t faceCount = wholeInvert && side < 0 ? 0 : faces[size_t(j)].size();
        for (size_t f = 0; f < faceCount; ++f) {
          const auto& line = faces[size_t(j)][f];
          std::vector<float> fx, fy;
          for (const auto& p : line) {
            fx.push_back(float(side * (p[0] - a) * s));
            fy.push_back(float(p[1] * s));
          }
          if (!DrawFaceArc(c, sec, m, n, side, a, s, fx, fy, wholeInvert))
            c.Draw_Lines(int(fx.size()), fx.data(), fy.data());
        }
      }
      if (!dx.empty()) {
        c.SetCurColor("3");
        // A diagram leaves the axis where its member meets the one before and
        // comes back to it where it meets the next, except on the centre line
        // and where a quarter's wall stops at mid-height; a deformed shape is
        // the displaced axis alone.
        std::vector<float> px, py;
        const bool closes = component >= 0;
        auto onAxis = [&](size_t i) { return std::fabs(ax[i]) < 1e-3f; };
        const bool quarterTop = quarter && m.kind == MemberKind::Wall;
        // A line carried on from the member before already stands on this one's start.
        if (closes && !onAxis(0) && closesAt[size_t(j)][0] && carriedX.empty())
          px.push_back(ax.front()), py.push_back(ay.front());
        px.insert(px.end(), dx.begin(), dx.end());
        py.insert(py.end(), dy.begin(), dy.end());
        if (closes && !onAxis(size_t(n)) && !quarterTop && closesAt[size_t(j)][1])
          px.push_back(ax.back()), py.push_back(ay.back());
        px.insert(px.begin(), carriedX.begin(), carriedX.end());
        py.insert(py.begin(), carriedY.begin(), carriedY.end());
        carriedX.clear(), carriedY.clear();
        // The high-wall arch's left side arch runs on into the crown's left
        // half as one line, through the springing's axis point on a diagram;
        // the horseshoe's displaced axis is one line through all its nodes;
        // the plain arch drawn whole runs on over the crown, foot to foot;
        // the three-centre arch on walls' diagram is the invert with its side
        // arc and the wall with the arcs above it, its displaced axis one line.
        const bool carries = (type == 5 && m.kind == (closes ? MemberKind::Wall : MemberKind::Invert)) ||
                             (type == 11 && j == 0) || (type == 9 && !closes && size_t(j) + 1 < chain.size()) ||
                             (type == 1 && chain.size() == 2 && closes && j == 0) ||
                             (type == 6 && chain.size() == 5 && (closes ? j != 1 && j != 4 : j != 4));
        if (carries) carriedX = px, carriedY = py;
        else c.Draw_Lines(int(px.size()), px.data(), py.data());
        if (component >= 0) {
          // Each member end is labelled on both halves, except where the
          // mirrored half meets the left one on the centre line. A wall's
          // value stands beside its ordinate, right of it or left of it as
          // the ordinate goes; any other member's above or below it.
          char text[40];
          // The three-centre arch on walls tells its centre line's values
          // with each half, one over the other.
          const bool eachHalf = type == 6;
          for (int i : {0, n}) {
            if (side < 0 && !eachHalf && std::fabs(ax[size_t(i)]) < 1e-3f) continue;
            // The frame's quarter names its corner: the floor's outer end and
            // the wall's foot; the transition's both ends of its floor and of
            // its half wall.
            if (quarter && !box && i != (m.kind == MemberKind::Wall ? 0 : n)) continue;
            const ResultLabel place = ResultLabelOf(type, chain, size_t(j), i == n);
            if (place == ResultLabel::None) continue;
            const double v = flip * value(m, j, i, component);
            std::snprintf(text, sizeof text, component <= kM ? "%.1f" : "%.3f", v);
            const float px = dx[size_t(i)], py = dy[size_t(i)], T = textHeight;
            // Most shapes write a value that leaves its point on the axis above
            // it; the arches on walls and the frame write it below.
            const bool atOrAbove = type == 0 || type == 4 || type == 8 || type == 9 || type == 10 || type == 11 || type == 12;
            const bool right = px >= ax[size_t(i)], above = atOrAbove ? py >= ay[size_t(i)] : py > ay[size_t(i)];
            switch (place) {
              case ResultLabel::None:
                break;
              case ResultLabel::OverOrUnder:
                c.Draw_Text(px - 2 * T, above ? py + 2 * T : py - 2 * T, T, 0, text);
                break;
              case ResultLabel::Beside:
                // The plain arch's springing value of nothing (a hinge's moment
                // and displacements) stands right of its point.
                c.Draw_Text((type == 1 ? px >= ax[size_t(i)] : px > ax[size_t(i)]) ? px + T : px - 5 * T, py, T, 0, text);
                break;
              case ResultLabel::BesideUnder:
                c.Draw_Text(right ? px + T : px - 5 * T, py - T, T, 0, text);
                break;
              case ResultLabel::BesideOver:
                c.Draw_Text(right ? px + T : px - 5 * T, py + T, T, 0, text);
                break;
              case ResultLabel::DiameterEnd:
                c.Draw_Text(right ? px + 2 * T : px - 5 * T, py - T, T, 0, text);
                break;
              case ResultLabel::WallUnder:
                c.Draw_Text(right ? px + T : px - 6 * T, py - T, T, 0, text);
                break;
              case ResultLabel::ArchCrown:
                c.Draw_Text(px - T, py >= ay[size_t(i)] ? py + T : py - 2 * T, T, 0, text);
                break;
              case ResultLabel::OvalEnd:
              case ResultLabel::OutsideArc: {
                // The upright oval's top and the flat oval's side point are
                // placed by their arc's centre, the bottom by its node.
                double x, y, nx, ny;
                sec.MemberPoint(m, n, i, x, y, nx, ny);
                const float cx = float(side * (x - a - nx * m.radius) * s), cy = Y(y - ny * m.radius);
                const float level = m.kind == MemberKind::Arch ? cy : ay[size_t(i)];
                if (place == ResultLabel::OvalEnd)
                  c.Draw_Text(px - 3 * T, py >= level ? py + 0.5f * T : py - 1.5f * T, T, 0, text);
                else
                  c.Draw_Text(px >= cx ? px + T : px - 5 * T, py, T, 0, text);
                break;
              }
              case ResultLabel::WholeCrown: {
                const bool up = py >= ay[size_t(i)];
                c.Draw_Text(up ? px + T : px - T, up ? py + T : py - 2 * T, T, 0, text);
                break;
              }
            }
          }
        } else {
          // The deformed shape tells the joints its shape's table names,
          // each by the member given there (so in that member's frame), and a
          // point on the centre line by the left half alone.
          char text[64];
          const bool eachHalf = type == 6;
          for (const JointLabel& l : labels) {
            if (l.member != j || up < 0) continue;
            const size_t i = size_t(l.end ? n : 0);
            const bool onAxis = std::fabs(ax[i]) < 1e-3f && !eachHalf;
            const bool left = mirrored ? side > 0 : ax[i] < 0;
            if (side < 0 && (onAxis || l.leftOnly)) continue;
            const double* st = r->Node(j, int(i));
            std::snprintf(text, sizeof text, "(%.2f, %.2f)", st[kU] * 1000, st[kV] * 1000);
            const float px = dx[i], py = dy[i], T = textHeight;
            float x = px - 3 * T, y = py - 2 * T;
            switch (l.at) {
              case Beside::BelowLeft: break;
              case Beside::Outside: x = left ? px - 5 * T : px + T, y = py; break;
              case Beside::ByItsMove: x = px >= ax[i] ? px + T : px - 5 * T, y = py; break;
              case Beside::CrownTop: x = px - 5 * T; break;
              case Beside::ArchCrown: x = px - 5 * T, y = py > ay[i] ? py + T : py - 2 * T; break;
              case Beside::WholeCrown: x = px - 5 * T, y = py >= ay[i] ? py + T : py - 2 * T; break;
              case Beside::OverOrUnder: x = py > ay[i] ? px + T : px - T, y = py > ay[i] ? py + T : py - 2 * T; break;
              case Beside::RightOf: x = px + T, y = py; break;
              case Beside::UnderArcEnd: y = py - 1.5f * T; break;
              case Beside::OverArcEnd: y = py + 1.5f * T; break;
            }
            // Two members that meet in one frame name the same pair there.
            if (eachHalf || std::none_of(told.begin(), told.end(), [&](const Told& t) {
                  return t.text == text && std::fabs(t.x - x) < 1e-3f && std::fabs(t.y - y) < 1e-3f;
                })) {
              c.Draw_Text(x, y, T, 0, text);
              told.push_back({text, x, y});
            }
          }
        }
      }
    }
  }
}

// Where a member's grouting arrows stand (positions 0..n): along a straight
// member every step metres and at its end; on the crown arch every 18° from
// the crown out to its end; on any other arc at every tenth of it.
std::vector<double> GroutArrows(const LiningMember& m, int n, double step) {
  std::vector<double> at;
  if (!m.IsCurved()) {
    for (double d = 0; d < m.length - 1e-9; d += step) at.push_back(d / m.length * n);
    at.push_back(n);
  } else if (m.kind == MemberKind::Arch) {
    constexpr double kStep = 0.31415927;
    for (double phi = 0; phi < m.angle - 1e-6; phi += kStep) at.push_back(m.direction ? n - phi / m.angle * n : phi / m.angle * n);
    at.push_back(m.direction ? 0 : n);
  } else {
    for (int i = 0; i <= 10; ++i) at.push_back(i * n / 10.0);
  }
  return at;
}

// The grouting pressures of the sketch: along every member where grout acts, a
// line p·scale/100 m outside the outer face with arrows onto it, and each
// pressure's value once.
void DrawGrouting(CBase_SGT& c, const CLiningSection& sec, const std::vector<LiningMember>& chain, int n, float s,
                  float T, bool mirrored) {
  const double a = sec.GetHalfWidth(1), metresPerKPa = sec.m_fLoadScale / 100.0;
  constexpr int kSamples = 50;
  c.Push_ENV();
  c.SetCurColor("3");
  std::vector<double> written;  // pressures already labelled
  for (int side : {1, -1}) {
    if (side < 0 && !mirrored) break;
    for (const LiningMember& m : chain) {
      // The face point and the point p·scale outside it, at a position.
      auto points = [&](double pos, double G, double& fx, double& fy, double& ox, double& oy) {
        double x, y, nx, ny;
        sec.MemberPoint(m, n, pos, x, y, nx, ny);
        const double t = m.t0 + (double(m.t1) - m.t0) * pos / n;
        fx = side * (x - a + nx * t / 2);
        fy = y + ny * t / 2;
        ox = fx + side * nx * G * metresPerKPa;
        oy = fy + ny * G * metresPerKPa;
      };
      std::vector<float> lx, ly;
      auto flush = [&] {
        if (lx.size() > 1) c.Draw_Lines(int(lx.size()), lx.data(), ly.data());
        lx.clear();
        ly.clear();
      };
      for (int k = 0; k <= kSamples; ++k) {
        const double pos = double(n) * k / kSamples;
        const double G = sec.GroutingAt(m, n, pos);
        if (G < 0.001) {
          flush();
          continue;
        }
        double fx, fy, ox, oy;
        points(pos, G, fx, fy, ox, oy);
        if (lx.empty() && side > 0 &&
            std::none_of(written.begin(), written.end(), [&](double w) { return std::fabs(w - G) < 0.001; })) {
          char text[32];
          std::snprintf(text, sizeof text, "%.1f", G);
          c.Draw_Text(float(ox * s) - 2 * T, float(oy * s) + 1.5f * T, T, 0, text);
          written.push_back(G);
        }
        lx.push_back(float(ox * s));
        ly.push_back(float(oy * s));
      }
      flush();
      for (double pos : GroutArrows(m, n, 3.0 * T / s)) {
        const double G = sec.GroutingAt(m, n, pos);
        if (G < 0.001) continue;
        double fx, fy, ox, oy;
        points(pos, G, fx, fy, ox, oy);
        c.DrawLineArrow(float(ox * s), float(oy * s), float(fx * s), float(fy * s));
      }
    }
  }
  c.Pop_ENV();
}

// A support symbol under a foot: the foot line across the member at (x, y)
// with the member running along (tx, ty) and its faces across (nx, ny),
// thickness t; c the symbol's size and d the ground line's reach past it.
void DrawSupportSymbol(CBase_SGT& c, int kind, double x, double y, double tx, double ty, double nx, double ny,
                       double t, float s, float size, float reach) {
  // Local frame: u across the foot from its inner face, v away from the member.
  const double half = t / 2 * s;
  auto P = [&](double u, double v, float& px, float& py) {
    px = float(x * s - nx * half + nx * u - tx * v);
    py = float(y * s - ny * half + ny * u - ty * v);
  };
  auto line = [&](double u1, double v1, double u2, double v2) {
    float x1, y1, x2, y2;
    P(u1, v1, x1, y1);
    P(u2, v2, x2, y2);
    c.Draw_Line(x1, y1, x2, y2);
  };
  const double r = 2 * half, cs = size;
  line(0, 0, r, 0);
  double groundAt = 0, from = -reach, to = r + reach;
  if (kind == 0) {
    float cx, cy;
    P(r / 2, cs, cx, cy);
    c.Draw_Circle(cx, cy, float(cs));
    line(r / 2 - 0.707 * cs, cs + 0.707 * cs, r / 2 - 3 * cs, 4 * cs);
    line(r / 2 + 0.707 * cs, cs + 0.707 * cs, r / 2 + 3 * cs, 4 * cs);
    groundAt = 4 * cs;
    from = r / 2 - 3 * cs - reach;
    to = r / 2 + 3 * cs + reach;
  } else if (kind == 2) {
    for (double at : {0.25 * r, 0.75 * r}) {
      double v = 0;
      for (int k = 0; k < 6; ++k, v += 4 * cs / 6) line(at + (k % 2 ? 0.8 : -0.8) * cs, v, at + (k % 2 ? -0.8 : 0.8) * cs, v + 4 * cs / 6);
    }
    groundAt = 4 * cs;
  }
  line(from, groundAt, to, groundAt);
  for (double u = from; u <= to + 1e-6; u += cs) line(u, groundAt, u - cs, groundAt + cs);
}

// The supports of an open section at the feet of its chain.
void DrawSupports(CBase_SGT& c, const CLiningSection& sec, const std::vector<LiningMember>& chain, int n, float s,
                  float T, bool mirrored) {
  if (!sec.IsOpenSection() || chain.empty()) return;
  c.Push_ENV();
  c.SetCurColor("7");
  const double a = sec.GetHalfWidth(1);
  struct Foot {
    const LiningMember* m;
    double pos;
    int side;  // 1 left, 0 right
    int mirror;
  };
  std::vector<Foot> feet = {{&chain.front(), 0, 1, 1}};
  if (mirrored) feet.push_back({&chain.front(), 0, 0, -1});
  else feet.push_back({&chain.back(), double(n), 0, 1});
  for (const Foot& f : feet) {
    const int kind = sec.SupportKind(f.side);
    if (kind < 0) continue;
    double x, y, nx, ny;
    sec.MemberPoint(*f.m, n, f.pos, x, y, nx, ny);
    // Along the member away from its foot: the normal turned a quarter.
    double tx = -ny, ty = nx;
    double x2, y2, nx2, ny2;
    sec.MemberPoint(*f.m, n, f.pos == 0 ? 0.5 : n - 0.5, x2, y2, nx2, ny2);
    if ((x2 - x) * tx + (y2 - y) * ty < 0) tx = -tx, ty = -ty;
    const double t = f.pos == 0 ? f.m->t0 : f.m->t1;
    x = f.mirror * (x - a);
    DrawSupportSymbol(c, kind, x, y, f.mirror * tx, ty, f.mirror * nx, ny, t, s, T / 2, 2 * T);
  }
  c.Pop_ENV();
}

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

// The sketch's dimensions on the left half: every arc's radius from its
// centre and its central angle, every straight member's length beside it,
// the thickness across the middle of every member, and the overall sizes.
void DrawDimensions(CBase_SGT& c, const CLiningSection& sec, const std::vector<LiningMember>& chain, int n, float s,
                    float T) {
  BeginSketchSizes(c, T);
  const double a = sec.GetHalfWidth(1), off = 5.0 * T / s;
  CFRect ext;
  sec.GetExtent(ext);
  constexpr double kDeg = 180.0 / kPi;
  char text[32];
  for (const LiningMember& m : chain) {
    double x[3], y[3], nx[3], ny[3];
    const double at[3] = {0, n / 2.0, double(n)};
    for (int i = 0; i < 3; ++i) {
      sec.MemberPoint(m, n, at[i], x[i], y[i], nx[i], ny[i]);
      x[i] -= a;
    }
    const double t = m.t0 + (double(m.t1) - m.t0) / 2;
    if (m.IsCurved()) {
      const double cx = x[1] - m.radius * nx[1], cy = y[1] - m.radius * ny[1];
      // A radius of the lower part longer than the section is drawn from
      // half the section's height before its arc, the cut shown by a break
      // mark at its start, and its angle is dimensioned there; the centres
      // of the upper arcs lie within reach of the drawing and stay whole.
      const bool lower = m.kind == MemberKind::Invert || m.kind == MemberKind::LowerArc || m.kind == MemberKind::Fillet;
      const bool cut = lower && m.radius > ext.Height();
      const double len = cut ? 0.5 * ext.Height() : double(m.radius);
      const double sx = x[1] - len * nx[1], sy = y[1] - len * ny[1];
      c.DrawLineArrow(float(sx * s), float(sy * s), float(x[1] * s), float(y[1] * s));
      if (cut) {
        const double along = std::atan2(ny[1], nx[1]), mark = len / 5, bx = sx + mark * std::cos(along + kPi * 25 / 180),
                     by = sy + mark * std::sin(along + kPi * 25 / 180);
        c.Draw_Line(float(sx * s), float(sy * s), float(bx * s), float(by * s));
        c.Draw_Line(float(bx * s), float(by * s), float((bx - 2 * mark * nx[1]) * s), float((by - 2 * mark * ny[1]) * s));
      }
      double angle = std::atan2(ny[1], nx[1]) * kDeg;
      if (angle > 90) angle -= 180;
      if (angle < -90) angle += 180;
      std::snprintf(text, sizeof text, "%.3f", double(m.radius));
      c.Draw_Text(float((sx + x[1]) / 2 * s), float((sy + y[1]) / 2 * s), T, float(angle), text);
      // The central angle from the centre, counter-clockwise over the member.
      double a0 = std::atan2(y[0] - cy, x[0] - cx) * kDeg, a1 = std::atan2(y[2] - cy, x[2] - cx) * kDeg;
      const double mid = std::atan2(y[1] - cy, x[1] - cx) * kDeg;
      auto ccw = [](double from, double to) { return std::fmod(to - from + 720.0, 360.0); };
      if (ccw(a0, mid) > ccw(a0, a1)) std::swap(a0, a1);
      std::snprintf(text, sizeof text, "%.1f", double(m.angle) * kDeg);
      c.Draw_DimJiaoDu(float(sx * s), float(sy * s), float(a0), float(a1), text, T / 2);
    } else {
      // A floor from the centre line out to the half width and a wall on
      // the left are measured by the overall sizes below; measured again
      // they would be written over them.
      const bool halfWidth = m.kind == MemberKind::Floor && std::fabs(double(m.length) - a) < 1e-4 &&
                             (std::fabs(x[0]) < 1e-4 || std::fabs(x[2]) < 1e-4);
      const bool leftWall = m.kind == MemberKind::Wall && x[1] < 0;
      if (!halfWidth && !leftWall) {
        const double ox = nx[1] * (t / 2 + off), oy = ny[1] * (t / 2 + off);
        std::snprintf(text, sizeof text, "%.3f", double(m.length));
        c.Draw_Dim_Points(float((x[0] + ox) * s), float((y[0] + oy) * s), float((x[2] + ox) * s),
                          float((y[2] + oy) * s), text, 1, 1);
      }
    }
    std::snprintf(text, sizeof text, "%.3f", t);
    c.Draw_Dim_Points(float((x[1] - nx[1] * t / 2) * s), float((y[1] - ny[1] * t / 2) * s),
                      float((x[1] + nx[1] * t / 2) * s), float((y[1] + ny[1] * t / 2) * s), text, 1, 0);
  }
  // The overall sizes: the half width under the section, and on its left the
  // heights below, along and above the walls.
  double thickest = 0, top = 0;
  std::vector<double> levels = {0};
  for (const LiningMember& m : chain) {
    thickest = std::max({thickest, double(m.t0), double(m.t1)});
    for (int i : {0, n}) {
      double x, y, nx, ny;
      sec.MemberPoint(m, n, i, x, y, nx, ny);
      top = std::max(top, y);
      if (m.kind == MemberKind::Wall && x - a < 0) levels.push_back(y);
    }
  }
  levels.push_back(top);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end(), [](double p, double q) { return q - p < 1e-4; }), levels.end());
  const double yd = -thickest / 2 - off, xd = -a - thickest / 2 - off;
  std::snprintf(text, sizeof text, "%.3f", a);
  c.Draw_Dim_Points(float(-a * s), float(yd * s), 0, float(yd * s), text, 1, 1);
  for (size_t i = 1; i < levels.size(); ++i) {
    std::snprintf(text, sizeof text, "%.3f", levels[i] - levels[i - 1]);
    c.Draw_Dim_Points(float(xd * s), float(levels[i] * s), float(xd * s), float(levels[i - 1] * s), text, 0, 1);
  }
  c.Pop_ENV();
}

// A dimension told by two arrows that point at its ends from outside along
// its line, each f long, the value ("%.3f", height h) by the first arrow or by
// the second, 0.1f off the line: upright along a vertical line, level along a
// level one, else along the line. Drawing units.
void DrawArrowDimension(CBase_SGT& c, float x1, float y1, float x2, float y2, double value, float f, float h,
                        bool byFirst) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len <= 0) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  c.DrawLineArrow(float(x1 - ux * f), float(y1 - uy * f), x1, y1);
  c.DrawLineArrow(float(x2 + ux * f), float(y2 + uy * f), x2, y2);
  const bool vertical = std::fabs(x2 - x1) < 0.00001f, level = std::fabs(y2 - y1) < 0.00001f;
  const double angle = vertical ? 90.0 : level ? 0.0 : std::atan2(uy, ux) * 57.295776;
  // The arrow's tail, beside the line on its left.
  const double tx = byFirst ? x1 - ux * f : x2 + ux * f, ty = byFirst ? y1 - uy * f : y2 + uy * f;
  const double ox = vertical ? -0.1 * f : -uy * 0.1 * f, oy = vertical ? 0.0 : level ? 0.1 * f : ux * 0.1 * f;
  const double bx = vertical ? tx : std::min(tx, byFirst ? double(x1) : double(x2)),
               by = vertical ? std::min(ty, byFirst ? double(y1) : double(y2)) : ty;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  c.Draw_Text(float(bx + ox), float(by + oy), h, float(angle), text);
}

// The frame's own sketch sizes: the half width six text heights under the
// floor, the wall height six text heights left of the wall, and the floor's,
// roof's and wall's thicknesses across their middles by arrows.
void DrawFrameDimensions(CBase_SGT& c, const CLiningRectangle& f, float s, float T) {
  BeginSketchSizes(c, T);
  const double B = f.m_fHalfWidth, H = f.m_fWallHeight, tf = f.m_fFloorThickness, tw = f.m_fWallThickness,
               tr = f.m_fRoofThickness, off = 6.0 * T / s;
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", B);
  c.Draw_Dim_Points(S(-B), S(-off), 0, S(-off), text, 1, 1);
  DrawArrowDimension(c, S(-B / 2), S(tf / 2), S(-B / 2), S(-tf / 2), tf, 2 * T, T, true);
  DrawArrowDimension(c, S(-B / 2), S(H + tr / 2), S(-B / 2), S(H - tr / 2), tr, 2 * T, T, false);
  std::snprintf(text, sizeof text, "%.3f", H);
  c.Draw_Dim_Points(S(-B - off), S(H), S(-B - off), 0, text, 0, 1);
  DrawArrowDimension(c, S(-B - tw / 2), S(H / 2), S(-B + tw / 2), S(H / 2), tw, 2 * T, T, false);
  c.Pop_ENV();
}

// The ring's own sketch sizes: its radius by an arrow from the centre at 45°
// with the value along it, and its thickness by arrows across the lining at
// the lower left.
void DrawRingDimensions(CBase_SGT& c, const CLiningCircle& ring, float s, float T) {
  c.Push_ENV();
  c.SetCurColor("4");
  c.m_fArrowLen = T / 2;
  c.m_fArrowWidth = T / 5;
  const double R = ring.m_fRadius, t = ring.m_fThickness, k = 0.707;
  auto S = [&](double v) { return float(v * s); };
  const double ex = R * std::cos(kPi / 4), ey = R + R * std::sin(kPi / 4);
  c.DrawLineArrow(0, S(R), S(ex), S(ey));
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", R);
  c.Draw_Text(S(ex / 2), S((R + ey) / 2), T, 45, text);
  DrawArrowDimension(c, S(-k * (R - t / 2)), S(R - k * (R - t / 2)), S(-k * (R + t / 2)), S(R - k * (R + t / 2)), t,
                     2 * T, T, false);
  c.Pop_ENV();
}

// A crown arch's sketch sizes about its centre (0, cy): the radius along an
// arrow at 90° + θ/2 with its value along it, the springing's thickness along
// the radius to the left springing, the half central angle from the vertical
// and the crown's thickness on the centre line, each thickness's value by its
// first or its second arrow.
void DrawCrownArchSizes(CBase_SGT& c, double R, double cy, double thetaDeg, double ts, double tc, bool springByFirst,
                        bool crownByFirst, float s, float T, float crownArrows = 2) {
  auto S = [&](double v) { return float(v * s); };
  const double theta = thetaDeg * kPi / 180.0;
  char text[32];
  const double phi = kPi / 2 + theta / 2, ex = R * std::cos(phi), ey = cy + R * std::sin(phi);
  c.DrawLineArrow(0, S(cy), S(ex), S(ey));
  std::snprintf(text, sizeof text, "%.3f", R);
  c.Draw_Text(S(ex / 2), S((cy + ey) / 2), T, float(phi * 180.0 / kPi), text);
  const double ux = -std::sin(theta), uy = std::cos(theta);
  DrawArrowDimension(c, S((R + ts / 2) * ux), S(cy + (R + ts / 2) * uy), S((R - ts / 2) * ux),
                     S(cy + (R - ts / 2) * uy), ts, 2 * T, T, springByFirst);
  std::snprintf(text, sizeof text, "%.1f", thetaDeg);
  c.Draw_DimJiaoDu(0, S(cy), 90, float(90 + thetaDeg), text, T / 2);
  DrawArrowDimension(c, 0, S(cy + R + tc / 2), 0, S(cy + R - tc / 2), tc, crownArrows * T, T, crownByFirst);
}

// The arch on walls' own sketch sizes: the half width and the wall height
// five text heights off the axis, the floor's and the wall's thicknesses by
// arrows, the crown's radius along an arrow from its centre half-way over the
// left arch, the springing's thickness along the radius there, the half
// central angle from the vertical and the crown's thickness on the centre line.
void DrawArchWallDimensions(CBase_SGT& c, const CLiningArchWall& w, float s, float T) {
  BeginSketchSizes(c, T);
  const double B = w.V(0), tf = w.V(1), H = w.V(3), tw = w.V(4), theta = w.V(6) * kPi / 180.0, ts = w.V(7),
               tc = w.V(8), R = w.GetCrownRadius(), cy = H - R * std::cos(theta), off = 5.0 * T / s;
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", B);
  c.Draw_Dim_Points(S(-B), S(-off), 0, S(-off), text, 1, 1);
  DrawArrowDimension(c, S(-B / 2), S(tf / 2), S(-B / 2), S(-tf / 2), tf, 2 * T, T, true);
  std::snprintf(text, sizeof text, "%.3f", H);
  c.Draw_Dim_Points(S(-B - off), S(H), S(-B - off), 0, text, 0, 1);
  DrawArrowDimension(c, S(-B - tw / 2), S(H / 2), S(-B + tw / 2), S(H / 2), tw, 2 * T, T, false);
  DrawCrownArchSizes(c, R, cy, w.V(6), ts, tc, false, false, s, T);
  c.Pop_ENV();
}

// The open arch on walls' own sketch sizes: the wall height five text heights
// left of the wall, its thickness at mid-height, and the crown arch's sizes;
// the half span is not dimensioned. The two-sided form measures each side's
// wall from its own foot, its right springing and its right angle too.
void DrawOpenArchWallDimensions(CBase_SGT& c, const CLiningOpenArchWall& w, float s, float T) {
  BeginSketchSizes(c, T);
  const bool two = !w.IsShapeSymmetric();
  const double B = w.V(1), H = w.V(2), tw = w.V(3), R = w.GetCrownRadius(), yl = w.GetFootLevel(1),
               cy = yl + H - R * std::cos(w.V(8) * kPi / 180.0), off = 5.0 * T / s;
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", H);
  c.Draw_Dim_Points(S(-B - off), S(yl + H), S(-B - off), S(yl), text, 0, 1);
  DrawArrowDimension(c, S(-B - tw / 2), S(yl + H / 2), S(-B + tw / 2), S(yl + H / 2), tw, 2 * T, T, false);
  DrawCrownArchSizes(c, R, cy, w.V(8), w.V(9), w.V(10), true, !two, s, T);
  if (two) {
    const double thetaR = w.V(12), HR = w.V(5), twR = w.V(6), tsR = w.V(13), BR = w.GetHalfWidth(0),
                 yr = w.GetFootLevel(0), u = (90 - thetaR) * kPi / 180, ux = std::cos(u), uy = std::sin(u);
    std::snprintf(text, sizeof text, "%.1f", thetaR);
    c.Draw_DimJiaoDu(0, S(cy), float(90 - thetaR), 90, text, T / 2);
    DrawArrowDimension(c, S((R + tsR / 2) * ux), S(cy + (R + tsR / 2) * uy), S((R - tsR / 2) * ux),
                       S(cy + (R - tsR / 2) * uy), tsR, 2 * T, T, false);
    std::snprintf(text, sizeof text, "%.3f", HR);
    c.Draw_Dim_Points(S(BR + off), S(yr), S(BR + off), S(yr + HR), text, 0, 1);
    DrawArrowDimension(c, S(BR - twR / 2), S(yr + HR / 2), S(BR + twR / 2), S(yr + HR / 2), twR, 2 * T, T, false);
  }
  c.Pop_ENV();
}

// Where a sketch of arcs measures a thickness: across the member at a local
// position, from its inner face to its outer (or the other way), its value by
// the first arrow or the second.
struct ThicknessAt {
  size_t member;
  double pos;
  bool byFirst;
  bool outerFirst = false;
};

// The sketch sizes of a section of arcs: each arc's radius along an arrow from
// its centre to the middle of its left half (cut to half the section's height
// with a break mark where asked and longer than the section is high), each
// arc's angle at its centre (or at the cut arrow's start where asked), and the
// thicknesses where the shape measures them; no overall sizes.
void DrawArcSectionDimensions(CBase_SGT& c, const CLiningSection& sec, const std::vector<LiningMember>& chain, int n,
                              float s, float T, const std::vector<bool>& cuts, bool angleAtCutStart,
                              const std::vector<ThicknessAt>& thicknesses) {
  c.Push_ENV();
  c.SetCurColor("4");
  c.m_fArrowLen = T / 2;
  c.m_fArrowWidth = T / 5;
  const double a = sec.GetHalfWidth(1);
  CFRect ext;
  sec.GetExtent(ext);
  const double H = ext.Height();
  constexpr double kDeg = 180.0 / kPi;
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  auto point = [&](const LiningMember& m, double pos, double& x, double& y, double& nx, double& ny) {
    sec.MemberPoint(m, n, pos, x, y, nx, ny);
    x -= a;
  };
  for (size_t k = 0; k < chain.size(); ++k) {
    const LiningMember& m = chain[k];
    double x[3], y[3], nx[3], ny[3];
    const double at[3] = {0, n / 2.0, double(n)};
    for (int i = 0; i < 3; ++i) point(m, at[i], x[i], y[i], nx[i], ny[i]);
    const double cx = x[1] - m.radius * nx[1], cy = y[1] - m.radius * ny[1];
    const bool cut = k < cuts.size() && cuts[k] && m.radius > H;
    const double len = cut ? H / 2 : double(m.radius);
    const double sx = x[1] - len * nx[1], sy = y[1] - len * ny[1];
    c.DrawLineArrow(S(sx), S(sy), S(x[1]), S(y[1]));
    const double along = std::atan2(ny[1], nx[1]);
    if (cut) {
      const double mark = m.radius / 5, bx = sx + mark * std::cos(along + kPi * 25 / 180),
                   by = sy + mark * std::sin(along + kPi * 25 / 180);
      c.Draw_Line(S(sx), S(sy), S(bx), S(by));
      c.Draw_Line(S(bx), S(by), S((bx - 2 * mark * nx[1])), S((by - 2 * mark * ny[1])));
    }
    std::snprintf(text, sizeof text, "%.3f", double(m.radius));
    c.Draw_Text(S((sx + x[1]) / 2), S((sy + y[1]) / 2), T, float(along * kDeg), text);
    // The angle from the centre, counter-clockwise over the member.
    double a0 = std::atan2(y[0] - cy, x[0] - cx) * kDeg, a1 = std::atan2(y[2] - cy, x[2] - cx) * kDeg;
    const double mid = std::atan2(y[1] - cy, x[1] - cx) * kDeg;
    auto ccw = [](double from, double to) { return std::fmod(to - from + 720.0, 360.0); };
    if (ccw(a0, mid) > ccw(a0, a1)) std::swap(a0, a1);
    std::snprintf(text, sizeof text, "%.1f", double(m.angle) * kDeg);
    const bool moved = cut && angleAtCutStart;
    c.Draw_DimJiaoDu(S(moved ? sx : cx), S(moved ? sy : cy), float(a0), float(a1), text, T / 2);
  }
  for (const ThicknessAt& at : thicknesses) {
    if (at.member >= chain.size()) continue;
    const LiningMember& m = chain[at.member];
    double x, y, nx, ny;
    point(m, at.pos, x, y, nx, ny);
    const double t = m.t0 + (double(m.t1) - m.t0) * at.pos / n;
    const double k = at.outerFirst ? 0.5 : -0.5;
    DrawArrowDimension(c, S(x + k * nx * t), S(y + k * ny * t), S(x - k * nx * t), S(y - k * ny * t), t, 2 * T, T,
                       at.byFirst);
  }
  c.Pop_ENV();
}


// The other parts' grout beside both walls, the right one first: a line e
// outside each wall's outer face (at ±xf) from yb to yt and arrows onto the
// face every three text heights and one at the top.
void DrawWallsGrouting(CBase_SGT& c, double xf, double e, double yb, double yt, float s, float T) {
  auto S = [&](double v) { return float(v * s); };
  const double step = 3.0 * T / s;
  for (double side : {1.0, -1.0}) {
    const double face = side * xf, tail = face + side * e;
    c.Draw_Line(S(tail), S(yb), S(tail), S(yt));
    for (double y = yb; y < yt; y += step) c.DrawLineArrow(S(tail), S(y), S(face), S(y));
    c.DrawLineArrow(S(tail), S(yt), S(face), S(yt));
  }
}

// The other parts' grouting of a section on a floor between two walls: a
// line p·g under the floor from outer corner to outer corner and one beside
// each wall from the floor's outer face up to top, arrows every three text
// heights onto the outer faces (and one at each end), the value "%.1f" at
// labelX, 1.5 text heights over the floor's line. Nothing below 0.001 kPa.
void DrawBoxGrouting(CBase_SGT& c, double q, double g, double xr, double yb, double yt, float s, float T,
                     float labelX) {
  if (q < 0.001) return;
  auto S = [&](double v) { return float(v * s); };
  const double e = q * g, xl = -xr, step = 3.0 * T / s;
  c.Draw_Line(S(xl), S(yb - e), S(xr), S(yb - e));
  for (double x = xl; x < xr; x += step) c.DrawLineArrow(S(x), S(yb - e), S(x), S(yb));
  c.DrawLineArrow(S(xr), S(yb - e), S(xr), S(yb));
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", q);
  c.Draw_Text(labelX, S(yb - e) + 1.5f * T, T, 0, text);
  DrawWallsGrouting(c, xr, e, yb, yt, s, T);
}

// The crown's grout over a roof slab whose outer face stands at roof: from its
// start distance off each end of the half length B, a line p·g above the face
// and arrows down onto it every three text heights and one at the end.
void DrawSlabGrouting(CBase_SGT& c, const CLiningLoads& L, double roof, double B, double g, float s, float T) {
  const double b = B - L.m_fRoofGroutStart, p = L.m_fCrownGrout, step = 3.0 * T / s;
  if (!(b > 0) || p < 0.001) return;
  auto S = [&](double v) { return float(v * s); };
  const double tail = roof + p * g;
  c.Draw_Line(S(-b), S(tail), S(b), S(tail));
  for (double x = -b; x < b; x += step) c.DrawLineArrow(S(x), S(tail), S(x), S(roof));
  c.DrawLineArrow(S(b), S(tail), S(b), S(roof));
}

// The frame's grouting: the crown's pressure over the roof from its start
// distance off each wall, and the pressure of the other parts under the floor
// and beside both walls, each between the outer corners, with arrows every
// three text heights onto the outer faces and its value under the floor.
void DrawFrameGrouting(CBase_SGT& c, const CLiningRectangle& f, const CLiningLoads& L, float s, float T) {
  const double B = f.m_fHalfWidth, H = f.m_fWallHeight, tf = f.m_fFloorThickness, tw = f.m_fWallThickness,
               tr = f.m_fRoofThickness, g = f.m_fLoadScale / 100.0;
  c.Push_ENV();
  c.SetCurColor("3");
  DrawSlabGrouting(c, L, H + tr / 2, B, g, s, T);
  DrawBoxGrouting(c, L.m_fOtherGrout, g, B + tw / 2, -tf / 2, H + tr / 2, s, T, -3 * T);
  c.Pop_ENV();
}

// A radius told by an arrow from its centre (cx, cy) (m) along the angle (degrees) to
// its arc, "%.3f" of the radius at the arrow's middle (or set aside) turned by the angle. With
// cutLong a radius longer than the section is high starts half that height before
// its arc, the cut shown by a break mark at the start; the start is returned
// so an angle can be dimensioned there.
std::array<double, 2> DrawRadiusArrow(CBase_SGT& c, double cx, double cy, double R, double angleDeg, double height,
                                      bool cutLong, float s, float T, bool textAside = false) {
  auto S = [&](double v) { return float(v * s); };
  const double u = angleDeg * kPi / 180, ux = std::cos(u), uy = std::sin(u);
  const double moved = cutLong && R > height ? R - height / 2 : 0.0, sx = cx + moved * ux, sy = cy + moved * uy;
  const double ex = cx + R * ux, ey = cy + R * uy;
  c.DrawLineArrow(S(sx), S(sy), S(ex), S(ey));
  if (moved > 0) {
    const double mark = R / 5, bx = sx + mark * std::cos(u + kPi * 25 / 180), by = sy + mark * std::sin(u + kPi * 25 / 180);
    c.Draw_Line(S(sx), S(sy), S(bx), S(by));
    c.Draw_Line(S(bx), S(by), S(bx - 2 * mark * ux), S(by - 2 * mark * uy));
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", R);
  // Set aside by two text heights across and one up where the arrow runs
  // through other sizes.
  const float ox = textAside ? 2 * T : 0, oy = textAside ? T : 0;
  c.Draw_Text(S((sx + ex) / 2) + ox, S((sy + ey) / 2) + oy, T, float(angleDeg), text);
  return {sx, sy};
}

// Grout over an arc about (cx, cy) from one angle to another (degrees,
// counter-clockwise): the line p·g outside the face of radius face, the label
// (given the line's radius) written next, then arrows onto the face every 18°
// from the start and one at the end.
void DrawGroutArc(CBase_SGT& c, double cx, double cy, double face, double pg, double from, double to, float s,
                  const std::function<void(double)>& label = {}) {
  auto S = [&](double v) { return float(v * s); };
  const double r = face + pg;
  c.Draw_Arc(S(cx), S(cy), S(r), float(from), float(to));
  if (label) label(r);
  auto arrow = [&](double deg) {
    const double u = deg * kPi / 180.0;
    c.DrawLineArrow(S(cx + r * std::cos(u)), S(cy + r * std::sin(u)), S(cx + face * std::cos(u)),
                    S(cy + face * std::sin(u)));
  };
  constexpr double kStep = 0.31415927 * 180.0 / kPi;
  for (double deg = from; deg < to - 1e-6; deg += kStep) arrow(deg);
  arrow(to);
}

// The crown's grouting of an arch about (0, cy) whose outer face has radius
// face and whose half angle is thetaDeg: over the grouting angle (no further
// than the arch goes) an arc p·g outside the face, radial arrows onto the face
// every 18° from its start and one at its end, the value 2T left of the centre
// line and 1.5T under the arc's top; an arch of two sides reaches its right
// side's own angle. Nothing below 0.001 kPa or 0.01°.
void DrawCrownGroutingArc(CBase_SGT& c, const CLiningLoads& L, double face, double cy, double thetaDeg, double g,
                          float s, float T, double rightDeg = -1) {
  const double p = L.m_fCrownGrout, alpha = L.m_fGroutAngle;
  if (p < 0.001 || alpha < 0.01) return;
  const double left = std::min(alpha, thetaDeg), right = std::min(alpha, rightDeg < 0 ? thetaDeg : rightDeg);
  DrawGroutArc(c, 0, cy, face, p * g, 90 - right, 90 + left, s, [&](double r) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", p);
    c.Draw_Text(-2 * T, float((cy + r) * s) - 1.5f * T, T, 0, text);
  });
}

// The other parts' grout round an invert about (0, cy): its value under the
// line at the centre line. Nothing below 0.001 kPa.
// The ring grouts its crown about its centre over the grouting angle and the
// rest under its lower half, each line one arc with its arrows every 18°.
void DrawRingGrouting(CBase_SGT& c, const CLiningCircle& ring, const CLiningLoads& L, float s, float T) {
  const double R = ring.m_fRadius, face = R + ring.m_fThickness / 2, g = ring.m_fLoadScale / 100.0;
  c.Push_ENV();
  c.SetCurColor("3");
  DrawCrownGroutingArc(c, L, face, R, 90, g, s, T);
  const double p = L.m_fOtherGrout;
  if (p >= 0.001)
    DrawGroutArc(c, 0, R, face, p * g, -180, 0, s, [&](double r) {
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", p);
      c.Draw_Text(-2 * T, float((R - r) * s) + 1.5f * T, T, 0, text);
    });
  c.Pop_ENV();
}
void DrawInvertGrouting(CBase_SGT& c, double cy, double face, double q, double g, double from, double to, float s,
                        float T) {
  if (q < 0.001) return;
  DrawGroutArc(c, 0, cy, face, q * g, from, to, s, [&](double r) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", q);
    c.Draw_Text(-2 * T, float((cy - r) * s) - 1.5f * T, T, 0, text);
  });
}

// The plain arch's own sketch sizes: the springing's and the crown's
// thicknesses across the lining, the radius along an arrow from the centre
// half-way over the left arch (whole, however far below the springing the
// centre lies: it is the arch's only radius), the left angle and, for an arch
// of two sides, the right angle and the right springing's thickness. The two
// thicknesses belong to the arch's outline, so the figure of the member
// results shows them too (thicknessesOnly).
void DrawArchDimensions(CBase_SGT& c, const CLiningArch& arch, const std::vector<LiningMember>& chain, int n, float s,
                        float T, bool thicknessesOnly = false) {
  if (chain.empty()) return;
  c.Push_ENV();
  c.SetCurColor("4");
  c.m_fArrowLen = T / 2;
  c.m_fArrowWidth = T / 5;
  const double a = arch.GetHalfWidth(1), R = arch.m_fRadius, aL = arch.m_fAngleLeft, tL = arch.m_fLeftFootThickness,
               tc = arch.m_fCrownThickness;
  double x, y, nx, ny;
  arch.MemberPoint(chain[0], n, n / 2.0, x, y, nx, ny);
  const double cx = x - a - R * nx, cy = y - R * ny;
  CFRect ext;
  arch.GetExtent(ext);
  auto S = [&](double v) { return float(v * s); };
  constexpr double kDeg = kPi / 180.0;
  auto springing = [&](double angleDeg, double t, int side) {
    const double ux = side * std::sin(angleDeg * kDeg), uy = std::cos(angleDeg * kDeg);
    DrawArrowDimension(c, S(cx + (R - t / 2) * ux), S(cy + (R - t / 2) * uy), S(cx + (R + t / 2) * ux),
                       S(cy + (R + t / 2) * uy), t, 2 * T, T, false);
  };
  springing(aL, tL, -1);
  DrawArrowDimension(c, S(cx), S(cy + R - tc / 2), S(cx), S(cy + R + tc / 2), tc, 2 * T, T, false);
  if (thicknessesOnly) {
    c.Pop_ENV();
    return;
  }
  DrawRadiusArrow(c, cx, cy, R, 90 + aL / 2, ext.Height(), false, s, T);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", aL);
  c.Draw_DimJiaoDu(S(cx), S(cy), 90, float(90 + aL), text, T / 2);
  if (!arch.IsShapeSymmetric()) {
    std::snprintf(text, sizeof text, "%.1f", double(arch.m_fAngleRight));
    c.Draw_DimJiaoDu(S(cx), S(cy), float(90 - arch.m_fAngleRight), 90, text, T / 2);
    springing(arch.m_fAngleRight, arch.m_fRightFootThickness, 1);
  }
  c.Pop_ENV();
}

// The sizes an invert's sketch opens with: the half width B five text heights
// under the section, the invert's radius R from its centre (0, R) half-way over
// its left half (cut when longer than the section is high) and its half
// angle at the arrow's start.
void DrawHalfWidthAndInvert(CBase_SGT& c, double B, double R, double alphaDeg, double height, float s, float T) {
  auto S = [&](double v) { return float(v * s); };
  const double off = 5.0 * T / s;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", B);
  c.Draw_Dim_Points(S(-B), S(-off), 0, S(-off), text, 1, 1);
  const auto start = DrawRadiusArrow(c, 0, R, R, 270 - alphaDeg / 2, height, true, s, T);
  std::snprintf(text, sizeof text, "%.1f", alphaDeg);
  c.Draw_DimJiaoDu(S(start[0]), S(start[1]), float(270 - alphaDeg), 270, text, T / 2);
}

// The arch on walls with an invert: its own sketch sizes (the half width, the
// invert's radius from its centre half-way over the left invert, cut with a
// break mark to half the section's height when longer than the section is
// high, its angle at the arrow's start, its thickness across the right half,
// the wall height and thickness above the invert's outer face, the crown
// arch's sizes) and its grouting (the crown's; the other parts' round the
// invert with its value under it and beside the walls).
void DrawInvertWallDimensions(CBase_SGT& c, const CLiningArchWallInvert& w, float s, float T) {
  BeginSketchSizes(c, T);
  float crownX = 0, crownY = 0;
  w.GetArcCentre(&crownX, &crownY, 1);
  const double b = w.m_fInvertHalfWidth, beta = w.m_fInvertHalfAngle, ti = w.m_fInvertThick, H = w.m_fWallHeight,
               tw = w.m_fWallThick, alpha = w.m_fCrownHalfAngle, Ri = w.GetArcRadius(0),
               Rc = w.GetArcRadius(1), cy = crownY,
               off = 5.0 * T / s, A = (1 - std::cos(beta * kPi / 180.0)) * (Ri + ti / 2);
  CFRect ext;
  w.GetExtent(ext);
  const double top = ext.Height();
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  DrawHalfWidthAndInvert(c, b, Ri, beta, top, s, T);
  const double v = (270 + beta / 2) * kPi / 180;
  DrawArrowDimension(c, S((Ri - ti / 2) * std::cos(v)), S(Ri + (Ri - ti / 2) * std::sin(v)), S((Ri + ti / 2) * std::cos(v)),
                     S(Ri + (Ri + ti / 2) * std::sin(v)), ti, 2 * T, T, true);
  std::snprintf(text, sizeof text, "%.3f", H);
  c.Draw_Dim_Points(S(-b - off), S(A + H), S(-b - off), S(A), text, 0, 1);
  DrawArrowDimension(c, S(-b - tw / 2), S(A + H / 2), S(-b + tw / 2), S(A + H / 2), tw, 2 * T, T, false);
  DrawCrownArchSizes(c, Rc, cy, alpha, w.m_fSpringThick, w.m_fCrownThick, false, false, s, T);
  c.Pop_ENV();
}

// The arch on walls with an invert draws its own section: the centre lines
// (invert, left wall, right wall, crown) as polylines, then each face in turn,
// outer before inner: the invert face as one arc between the walls' faces,
// its ends where the left wall's face line cuts it, then the walls' and the
// crown's faces of both halves.
void DrawInvertWallOutline(CBase_SGT& c, const CLiningArchWallInvert& w, int n, float s) {
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetBiLiChi(10);
  c.SetCurColor("8");
  DrawInvertWallCentreLine(c, w, s, 0);
  c.SetCurColor("7");
  const std::vector<LiningMember> chain = w.GeometryChain();
  const auto faces = ChainFaces(w, chain, n);
  const double a = w.GetHalfWidth(1);
  float cx = 0, ci = 0;
  w.GetArcCentre(&cx, &ci, 0);
  const float b = w.m_fInvertHalfWidth, beta = w.m_fInvertHalfAngle, ti = w.m_fInvertThick, tw = w.m_fWallThick;
  const float Ri = w.GetArcRadius(0);
  for (int outer : {1, 0}) {
    const float face = outer ? 1.0f : -1.0f, xf = -b - face * tw / 2, rho = Ri + face * ti / 2;
    float px = 0, py = 0, qx = 0, qy = 0;
    float e;
    if (JH_GetInterPoint_LineSection_Arc(xf, -20 * ti, xf, 2 * Ri, 0, ci, rho, 3.1415927f, 4.712389f, px, py, qx, qy,
                                         0.00001f) > 0) {
      e = JH_GetAngle(0, ci, px, py) * 57.2957763671875f;
    } else {
      // The wall's face misses the invert's quarter (an invert near a half
      // circle with a thicker wall): the invert face ends on its own end
      // radius and the wall's face stands on that end.
      e = 270 - beta;
      py = ci + rho * std::sin(e * float(kPi / 180));
    }
    c.Draw_Arc(0, ci * s, rho * s, e, 540 - e);
    for (int side : {1, -1})
      for (size_t j = 1; j < chain.size() && j < faces.size(); ++j) {
        const auto& line = faces[j][size_t(outer)];
        std::vector<float> fx, fy;
        for (const auto& p : line) {
          fx.push_back(float(side * (p[0] - a) * s));
          fy.push_back(float(p[1] * s));
        }
        if (fx.size() < 2) continue;
        if (chain[j].kind == MemberKind::Wall) {
          // The wall's face rises from where it meets the invert's face (and
          // steps to the crown's where the two run on without a kink).
          fy.front() = py * s;
          c.Draw_Lines(int(fx.size()), fx.data(), fy.data());
        } else if (!DrawFaceArc(c, w, chain[j], n, side, a, s, fx, fy)) {
          c.Draw_Lines(int(fx.size()), fx.data(), fy.data());
        }
      }
  }
  c.Pop_ENV();
}

void DrawInvertWallGrouting(CBase_SGT& c, const CLiningArchWallInvert& w, const CLiningLoads& L, float s, float T) {
  float crownX = 0, crownY = 0;
  w.GetArcCentre(&crownX, &crownY, 1);
  const double b = w.m_fInvertHalfWidth, beta = w.m_fInvertHalfAngle, ti = w.m_fInvertThick, H = w.m_fWallHeight,
               tw = w.m_fWallThick, alpha = w.m_fCrownHalfAngle, Ri = w.GetArcRadius(0),
               Rc = w.GetArcRadius(1), cy = crownY,
               g = w.m_fLoadScale / 100.0, A = (1 - std::cos(beta * kPi / 180.0)) * (Ri + ti / 2);
  c.Push_ENV();
  c.SetCurColor("3");
  DrawCrownGroutingArc(c, L, Rc + w.m_fCrownThick / 2, cy, alpha, g, s, T);
  const double q = L.m_fOtherGrout;
  if (q >= 0.001) {
    // Round the invert as the crown's round the crown: an arc over its whole
    // angle, radial arrows every 18° and one at the end, the value under it.
    DrawInvertGrouting(c, Ri, Ri + ti / 2, q, g, 270 - beta, 270 + beta, s, T);
    DrawWallsGrouting(c, b + tw / 2, q * g, A, A + H, s, T);
  }
  c.Pop_ENV();
}

// The centres of the three-centre arch on walls' left side arcs: the side
// invert arc's on the invert's radius through its left end, the side crown
// arc's on the crown's radius through its left end.
struct ThreeCentreCentres {
  double bx, by, tx, ty;
};

ThreeCentreCentres CentresOf(const CLiningThreeCentreWall& w, const CLiningThreeCentreWall::Geometry& g) {
  const double ab = w.V(1) * kPi / 180, at = w.V(15) * kPi / 180, Rt = w.V(14);
  return {-g.B + g.rb * std::sin(ab), g.w + g.rb * std::cos(ab), -g.I + g.rt * std::sin(at),
          g.ya - Rt + Rt * std::cos(at) - g.rt * std::cos(at)};
}

void DrawThreeCentreWallCentreLine(CBase_SGT& c, const CLiningThreeCentreWall& w, float s, float width) {
  const CLiningThreeCentreWall::Geometry g = w.ComputeGeometry();
  const ThreeCentreCentres k = CentresOf(w, g);
  const float Rb = w.V(0), ab = w.V(1), W = w.V(3), Hb = w.V(4), Rt = w.V(14), at = w.V(15), bb = g.betaB,
              bt = g.betaT, yw = g.yw, ya = g.ya;
  const float bx = float(k.bx) * s, by = float(k.by) * s, tx = float(k.tx) * s, ty = float(k.ty) * s;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.Draw_PArc(0, Rb * s, Rb * s, 270 - ab, 270 + ab, width, width);
  c.Draw_PArc(bx, by, g.rb * s, 270 - ab - bb, 270 - ab, width, width);
  c.Draw_PArc(-bx, by, g.rb * s, 270 + ab, 270 + ab + bb, width, width);
  c.Draw_Pline(-W * s, Hb * s, -W * s, yw * s, width, width);
  c.Draw_Pline(W * s, Hb * s, W * s, yw * s, width, width);
  c.Draw_PArc(0, (ya - Rt) * s, Rt * s, 90 - at, 90 + at, width, width);
  c.Draw_PArc(tx, ty, g.rt * s, 90 + at, 90 + at + bt, width, width);
  c.Draw_PArc(-tx, ty, g.rt * s, 90 - at - bt, 90 - at, width, width);
  c.Pop_ENV();
}

// The three-centre arch on walls' own sketch sizes: each arc's radius from its
// centre half-way over its left arc (the invert's arcs cut to half the
// section's height when longer than it is high, their angles dimensioned at
// the arrow's start), the invert's thickness across the right half, the half
// width under the section and the heights below, along and above the walls on
// its left, the wall's thickness at mid-height, the crown's on the centre line
// and the side crown arc's springing thickness at the right wall's top.
void DrawThreeCentreWallDimensions(CBase_SGT& c, const CLiningThreeCentreWall& w, float s, float T) {
  BeginSketchSizes(c, T);
  const CLiningThreeCentreWall::Geometry g = w.ComputeGeometry();
  const ThreeCentreCentres k = CentresOf(w, g);
  const double Rb = w.V(0), ab = w.V(1), W = w.V(3), Hb = w.V(4), tb = w.V(6), Hw = w.V(9), tw = w.V(10), Rt = w.V(14),
               at = w.V(15), ts = w.V(17), tc = w.V(18), bb = g.betaB, bt = g.betaT, yw = g.yw, ya = g.ya,
               off = 5.0 * T / s;
  CFRect ext;
  w.GetExtent(ext);
  const double height = ext.Height();
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  auto angle = [&](std::array<double, 2> at0, double from, double to, double value) {
    std::snprintf(text, sizeof text, "%.1f", value);
    c.Draw_DimJiaoDu(S(at0[0]), S(at0[1]), float(from), float(to), text, T / 2);
  };
  angle(DrawRadiusArrow(c, 0, Rb, Rb, 270 - ab / 2, height, true, s, T), 270 - ab, 270, ab);
  angle(DrawRadiusArrow(c, k.bx, k.by, g.rb, 270 - ab - bb / 2, height, true, s, T), 270 - ab - bb, 270 - ab, bb);
  const double half = ab / 2 * kPi / 180;
  DrawArrowDimension(c, S((Rb + tb / 2) * std::sin(half)), S(Rb - (Rb + tb / 2) * std::cos(half)),
                     S((Rb - tb / 2) * std::sin(half)), S(Rb - (Rb - tb / 2) * std::cos(half)), tb, 2 * T, T, true);
  std::snprintf(text, sizeof text, "%.3f", W);
  const double yd = -tb / 2 - off, xd = -W - off;
  c.Draw_Dim_Points(S(-W), S(yd), 0, S(yd), text, 1, 1);
  for (const auto& [upper, lower] : {std::pair{Hb, 0.0}, std::pair{yw, Hb}, std::pair{ya, yw}}) {
    std::snprintf(text, sizeof text, "%.3f", upper - lower);
    c.Draw_Dim_Points(S(xd), S(upper), S(xd), S(lower), text, 0, 1);
  }
  DrawArrowDimension(c, S(-W - tw / 2), S(Hb + Hw / 2), S(-W + tw / 2), S(Hb + Hw / 2), tw, 2 * T, T, true);
  DrawRadiusArrow(c, k.tx, k.ty, g.rt, 90 + at + bt / 2, height, false, s, T);
  angle({k.tx, k.ty}, 90 + at, 90 + at + bt, bt);
  DrawRadiusArrow(c, 0, ya - Rt, Rt, 90 + at / 2, height, false, s, T);
  angle({0, ya - Rt}, 90, 90 + at, at);
  DrawArrowDimension(c, 0, S(ya - tc / 2), 0, S(ya + tc / 2), tc, 2 * T, T, true);
  const double spring = (at + bt) * kPi / 180;
  DrawArrowDimension(c, S((g.rt + ts / 2) * std::sin(spring) - k.tx), S((g.rt + ts / 2) * std::cos(spring) + k.ty),
                     S((g.rt - ts / 2) * std::sin(spring) - k.tx), S((g.rt - ts / 2) * std::cos(spring) + k.ty), ts,
                     2 * T, T, true);
  c.Pop_ENV();
}

// The three-centre arch on walls' grouting: the crown's over the crown arc
// within its angle and, where the angle reaches beyond it, over the side
// crown arcs about their own centres; the other parts' round the invert and
// the side invert arcs, its value under the invert, and beside each wall from
// its foot to its top (the right wall first), arrows every three text heights
// and one at the top.
void DrawThreeCentreWallGrouting(CBase_SGT& c, const CLiningThreeCentreWall& w, const CLiningLoads& L, float s,
                                 float T) {
  const CLiningThreeCentreWall::Geometry g = w.ComputeGeometry();
  const ThreeCentreCentres k = CentresOf(w, g);
  const double Rb = w.V(0), ab = w.V(1), W = w.V(3), Hb = w.V(4), tb = w.V(6), tw = w.V(10), Rt = w.V(14),
               at = w.V(15), tc = w.V(18), bb = g.betaB, bt = g.betaT, G = w.m_fLoadScale / 100.0;
  c.Push_ENV();
  c.SetCurColor("3");
  DrawCrownGroutingArc(c, L, Rt + tc / 2, g.ya - Rt, at, G, s, T);
  const double pc = L.m_fCrownGrout, phi = L.m_fGroutAngle;
  if (pc >= 0.001 && phi - at > 1e-5) {
    const double reach = std::min(phi, at + bt);
    DrawGroutArc(c, k.tx, k.ty, g.rt + tc / 2, pc * G, 90 + at, 90 + reach, s);
    DrawGroutArc(c, -k.tx, k.ty, g.rt + tc / 2, pc * G, 90 - reach, 90 - at, s);
  }
  const double q = L.m_fOtherGrout;
  if (q >= 0.001) {
    DrawInvertGrouting(c, Rb, Rb + tb / 2, q, G, 270 - ab, 270 + ab, s, T);
    DrawGroutArc(c, k.bx, k.by, g.rb + tb / 2, q * G, 270 - ab - bb, 270 - ab, s);
    DrawGroutArc(c, -k.bx, k.by, g.rb + tb / 2, q * G, 270 + ab, 270 + ab + bb, s);
    DrawWallsGrouting(c, W + tw / 2, q * G, Hb, g.yw, s, T);
  }
  c.Pop_ENV();
}

// The three-centre metro section's left fillet centres, the lower one on the
// invert's radius through its springing, the upper one level with the wall's
// top, and the crown's centre height.
struct MetroCentres {
  double c2x, c2y, c4x, c5y;
};

MetroCentres MetroCentresOf(const CLiningThreeCentreMetro& w) {
  const double R1 = w.V(0), a1 = w.V(1) * kPi / 180, r2 = w.LowerFilletRadius();
  return {-(R1 - r2) * std::sin(a1), R1 * (1 - std::cos(a1)) + r2 * std::cos(a1), w.UpperFilletRadius() - w.V(3),
          w.Apex() - w.V(8)};
}

// The three-centre metro section's own sketch sizes: the half width under
// it, the invert's radius from its centre half-way over the left invert (cut
// to half the section's height when longer than it is high) with its angle at
// the arrow's start, the lower fillet's radius, the invert's thickness across
// its right half, the wall's height and thickness, the upper fillet's and the
// crown's radii, the crown's angle and its thickness on the centre line.
void DrawThreeCentreMetroDimensions(CBase_SGT& c, const CLiningThreeCentreMetro& w, float s, float T) {
  BeginSketchSizes(c, T);
  const MetroCentres m = MetroCentresOf(w);
  const double R1 = w.V(0), a1 = w.V(1), B = w.V(3), t1 = w.V(4), H = w.V(5), t2 = w.V(6), R3 = w.V(8), a3 = w.V(9),
               t3 = w.V(11), r2 = w.LowerFilletRadius(), r4 = w.UpperFilletRadius(), yf = w.WallFoot(), yt = yf + H,
               c5y = m.c5y, c2x = m.c2x, c2y = m.c2y, c4x = m.c4x, b1 = a1 + (90 - a1) / 2, b3 = a3 + (90 - a3) / 2,
               off = 5.0 * T / s;
  CFRect ext;
  w.GetExtent(ext);
  const double height = ext.Height();
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  DrawHalfWidthAndInvert(c, B, R1, a1, height, s, T);
  DrawRadiusArrow(c, c2x, c2y, r2, 270 - b1, height, true, s, T);
  const double half = a1 / 2 * kPi / 180;
  DrawArrowDimension(c, S((R1 + t1 / 2) * std::sin(half)), S(R1 - (R1 + t1 / 2) * std::cos(half)),
                     S((R1 - t1 / 2) * std::sin(half)), S(R1 - (R1 - t1 / 2) * std::cos(half)), t1, 2 * T, T, false);
  std::snprintf(text, sizeof text, "%.3f", H);
  c.Draw_Dim_Points(S(-B - off), S(yt), S(-B - off), S(yf), text, 0, 1);
  DrawArrowDimension(c, S(-B - t2 / 2), S(yf + H / 2), S(-B + t2 / 2), S(yf + H / 2), t2, 2 * T, T, false);
  DrawRadiusArrow(c, c4x, yt, r4, 90 + b3, height, false, s, T);
  DrawRadiusArrow(c, 0, c5y, R3, 90 + a3 / 2, height, false, s, T);
  std::snprintf(text, sizeof text, "%.1f", a3);
  c.Draw_DimJiaoDu(0, S(c5y), 90, float(90 + a3), text, T / 2);
  DrawArrowDimension(c, 0, S(c5y + R3 - t3 / 2), 0, S(c5y + R3 + t3 / 2), t3, 2 * T, T, false);
  c.Pop_ENV();
}

// The three-centre metro section's grouting: the crown's over the crown arch
// within its angle and, where the angle reaches beyond it, over the upper
// fillets about their own centres up to 90°; the other parts' round the
// invert and the lower fillets, its value under the invert, and beside the walls.
void DrawThreeCentreMetroGrouting(CBase_SGT& c, const CLiningThreeCentreMetro& w, const CLiningLoads& L, float s,
                                  float T) {
  const MetroCentres m = MetroCentresOf(w);
  const double R1 = w.V(0), a1 = w.V(1), B = w.V(3), t1 = w.V(4), t2 = w.V(6), R3 = w.V(8), a3 = w.V(9),
               t3 = w.V(11), r2 = w.LowerFilletRadius(), r4 = w.UpperFilletRadius(), yf = w.WallFoot(),
               yt = yf + w.V(5), G = w.m_fLoadScale / 100.0;
  const double c5y = m.c5y, c2x = m.c2x, c2y = m.c2y, c4x = m.c4x;
  c.Push_ENV();
  c.SetCurColor("3");
  DrawCrownGroutingArc(c, L, R3 + t3 / 2, c5y, a3, G, s, T);
  const double pc = L.m_fCrownGrout, phi = L.m_fGroutAngle;
  if (pc >= 0.001 && phi - a3 > 1e-5) {
    const double reach = std::min(phi, 90.0);
    DrawGroutArc(c, c4x, yt, r4 + t3 / 2, pc * G, 90 + a3, 90 + reach, s);
    DrawGroutArc(c, -c4x, yt, r4 + t3 / 2, pc * G, 90 - reach, 90 - a3, s);
  }
  const double q = L.m_fOtherGrout;
  if (q >= 0.001) {
    DrawInvertGrouting(c, R1, R1 + t1 / 2, q, G, 270 - a1, 270 + a1, s, T);
    DrawGroutArc(c, c2x, c2y, r2 + t1 / 2, q * G, 180, 270 - a1, s);
    DrawGroutArc(c, -c2x, c2y, r2 + t1 / 2, q * G, 270 + a1, 360, s);
    DrawWallsGrouting(c, B + t2 / 2, q * G, yf, yt, s, T);
  }
  c.Pop_ENV();
}

// The high-wall arch's side arch leans inwards about a centre on the supports'
// level: (xs, 0) for the left one, with xs = R1·cos a1 − the crown's half span.
double HighWallSideCentre(const CLiningSideArchShape& w) {
  return w.V(5) * std::cos(w.V(6) * kPi / 180) - w.CrownHalfSpan();
}

// The high-wall arch's own sketch sizes: the side arch's and the crown's radii
// from their centres half-way over their left arcs with their angles, the
// crown's thickness on the centre line and the left foot's and springing's
// thicknesses; no overall sizes.
void DrawHighWallArchDimensions(CBase_SGT& c, const CLiningSideArchShape& w, float s, float T) {
  BeginSketchSizes(c, T);
  const double R1 = w.V(5), a1 = w.V(6), R2 = w.V(9), a2 = w.V(10), hF = w.V(13), hS = w.V(14), hC = w.V(15),
               xs = HighWallSideCentre(w), yc = w.SideRise() - R2 * std::cos(a2 * kPi / 180), H = yc + R2;
  CFRect ext;
  w.GetExtent(ext);
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  DrawRadiusArrow(c, xs, 0, R1, 180 - a1 / 2, ext.Height(), false, s, T);
  DrawRadiusArrow(c, 0, yc, R2, 90 + a2 / 2, ext.Height(), false, s, T);
  std::snprintf(text, sizeof text, "%.1f", a1);
  c.Draw_DimJiaoDu(S(xs), 0, float(180 - a1), 180, text, T / 2);
  std::snprintf(text, sizeof text, "%.1f", a2);
  c.Draw_DimJiaoDu(0, S(yc), 90, float(90 + a2), text, T / 2);
  DrawArrowDimension(c, 0, S(H - hC / 2), 0, S(H + hC / 2), hC, 2 * T, T, false);
  DrawArrowDimension(c, S(xs - R1 - hF / 2), 0, S(xs - R1 + hF / 2), 0, hF, 2 * T, T, true);
  const double ca = std::cos(a1 * kPi / 180), sa = std::sin(a1 * kPi / 180);
  DrawArrowDimension(c, S(xs - ca * (R1 + hS / 2)), S(sa * (R1 + hS / 2)), S(xs - ca * (R1 - hS / 2)),
                     S(sa * (R1 - hS / 2)), hS, 2 * T, T, true);
  c.Pop_ENV();
}

// The high-wall arch's grouting: the crown's, and the other parts' round both
// side arches at the foot's outer face, six arrows each, the right arch
// first, the value beside the middle of the left one.
void DrawHighWallArchGrouting(CBase_SGT& c, const CLiningSideArchShape& w, const CLiningLoads& L, float s, float T) {
  const double R1 = w.V(5), a1 = w.V(6) * kPi / 180, R2 = w.V(9), a2 = w.V(10), hF = w.V(13), hC = w.V(15),
               xs = HighWallSideCentre(w), yc = w.SideRise() - R2 * std::cos(a2 * kPi / 180), g = w.m_fLoadScale / 100.0;
  auto S = [&](double v) { return float(v * s); };
  c.Push_ENV();
  c.SetCurColor("3");
  DrawCrownGroutingArc(c, L, R2 + hC / 2, yc, a2, g, s, T);
  const double p = L.m_fOtherGrout;
  if (p >= 0.001) {
    const double ro = R1 + hF / 2, q = ro + p * g;
    c.Draw_Arc(S(-xs), 0, S(q), 0, float(a1 * 180 / kPi));
    for (int k = 0; k <= 5; ++k) {
      const double t = k * a1 / 5;
      c.DrawLineArrow(S(-xs + q * std::cos(t)), S(q * std::sin(t)), S(-xs + ro * std::cos(t)), S(ro * std::sin(t)));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", p);
    c.Draw_Text(S(xs - q * std::cos(a1 / 2)) + T, S(q * std::sin(a1 / 2)), T, 0, text);
    c.Draw_Arc(S(xs), 0, S(q), float(180 - a1 * 180 / kPi), 180);
    for (int k = 0; k <= 5; ++k) {
      const double t = kPi - a1 + k * a1 / 5;
      c.DrawLineArrow(S(xs + q * std::cos(t)), S(q * std::sin(t)), S(xs + ro * std::cos(t)), S(ro * std::sin(t)));
    }
  }
  c.Pop_ENV();
}

// The transition section's corner geometry: the lower left fillet's centre
// (x0, r) and the upper left one's (x0, yc); the vertical oval (variant 1)
// has no floor or roof, the horizontal one (variant 2) no walls.
struct TransitionCorners {
  double b, r, x0, yc;
  bool vertical, horizontal;
};

TransitionCorners CornersOf(const CLiningTransition& t) {
  const bool vertical = t.Variant() == 1, horizontal = t.Variant() == 2;
  const double b = vertical ? 0.0 : t.V(1), r = t.V(9);
  return {b, r, -b, horizontal ? r : r + t.V(4), vertical, horizontal};
}

// The transition section's own sketch sizes: the floor's half width and
// thickness (the bottom's thickness on the centre line of a vertical oval),
// the fillet's radius from the lower left centre at 225° with its value set
// aside, the wall's height and thickness (the side's thickness at the fillets'
// joint of a horizontal oval) and the top's thickness.
void DrawTransitionDimensions(CBase_SGT& c, const CLiningTransition& t, float s, float T) {
  BeginSketchSizes(c, T);
  const TransitionCorners k = CornersOf(t);
  const double tf = t.V(2), h = t.V(4), tw = t.V(5), tr = t.V(7), r = k.r, off = 5.0 * T / s;
  CFRect ext;
  t.GetExtent(ext);
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  if (k.vertical) {
    DrawArrowDimension(c, 0, S(tf / 2), 0, S(-tf / 2), tf, 2 * T, T, true);
  } else {
    std::snprintf(text, sizeof text, "%.3f", k.b);
    c.Draw_Dim_Points(S(-k.b), S(-off), 0, S(-off), text, 1, 1);
    DrawArrowDimension(c, S(-k.b / 2), S(tf / 2), S(-k.b / 2), S(-tf / 2), tf, 2 * T, T, false);
  }
  DrawRadiusArrow(c, k.x0, r, r, 225, ext.Height(), false, s, T, true);
  const double xw = k.x0 - r;
  if (k.horizontal) {
    DrawArrowDimension(c, S(xw - tw / 2), S(r), S(xw + tw / 2), S(r), tw, 2 * T, T, false);
  } else {
    std::snprintf(text, sizeof text, "%.3f", h);
    c.Draw_Dim_Points(S(xw - off), S(r + h), S(xw - off), S(r), text, 0, 1);
    DrawArrowDimension(c, S(xw - tw / 2), S(r + h / 2), S(xw + tw / 2), S(r + h / 2), tw, 2 * T, T, false);
  }
  const double xt = k.vertical ? 0.0 : -k.b / 2, top = k.yc + r;
  DrawArrowDimension(c, S(xt), S(top + tr / 2), S(xt), S(top - tr / 2), tr, 2 * T, T, false);
  c.Pop_ENV();
}

// The transition section's grouting: the other parts' under the floor with
// its value, round the lower fillets (the right one first, six arrows each),
// beside the walls and round the upper fillets; then the crown's over the top
// arch of a vertical oval, or over the roof slab.
void DrawTransitionGrouting(CBase_SGT& c, const CLiningTransition& t, const CLiningLoads& L, float s, float T) {
  const TransitionCorners k = CornersOf(t);
  const double tf = t.V(2), h = t.V(4), tw = t.V(5), tr = t.V(7), r = k.r, g = t.m_fLoadScale / 100.0;
  auto S = [&](double v) { return float(v * s); };
  c.Push_ENV();
  c.SetCurColor("3");
  const double p = L.m_fOtherGrout;
  if (p > 0.001) {
    const double a = p * g;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", p);
    if (!k.vertical) {
      const double y = -tf / 2 - a, step = 3.0 * T / s;
      c.Draw_Line(S(-k.b), S(y), S(k.b), S(y));
      for (double x = -k.b; x < k.b; x += step) c.DrawLineArrow(S(x), S(y), S(x), S(-tf / 2));
      c.DrawLineArrow(S(k.b), S(y), S(k.b), S(-tf / 2));
      c.Draw_Text(-3 * T, S(y) + 1.5f * T, T, 0, text);
    }
    const double e = r + tf / 2;
    DrawGroutArc(c, -k.x0, r, e, a, 270, 360, s);
    DrawGroutArc(c, k.x0, r, e, a, 180, 270, s);
    if (k.vertical) c.Draw_Text(-3 * T, S(r - e - a) + 1.5f * T, T, 0, text);
    if (!k.horizontal) DrawWallsGrouting(c, k.b + r + tw / 2, a, r, r + h, s, T);
    if (!k.vertical) {
      DrawGroutArc(c, k.b, k.yc, r + tw / 2, a, 0, 90, s);
      DrawGroutArc(c, -k.b, k.yc, r + tw / 2, a, 90, 180, s);
    }
  }
  if (k.vertical) DrawCrownGroutingArc(c, L, r + tr / 2, r + h, 90, g, s, T);
  else DrawSlabGrouting(c, L, k.yc + r + tr / 2, k.b, g, s, T);
  c.Pop_ENV();
}

// A side arch's grout: the arc e outside its face about (cx, cy) from one angle
// to another (degrees) with eleven arrows onto the face over ten equal steps.
void DrawSideArchGrout(CBase_SGT& c, double cx, double cy, double face, double e, double from, double to, float s) {
  auto S = [&](double v) { return float(v * s); };
  const double r = face + e;
  c.Draw_Arc(S(cx), S(cy), S(r), float(from), float(to));
  for (int k = 0; k <= 10; ++k) {
    const double u = (from + k * (to - from) / 10) * kPi / 180;
    c.DrawLineArrow(S(cx + r * std::cos(u)), S(cy + r * std::sin(u)), S(cx + face * std::cos(u)),
                    S(cy + face * std::sin(u)));
  }
}

// The horseshoes' grouting: the crown's on the crown's outer face within its
// half angle; the other parts' round the invert (eleven arrows, its value
// under it) or under the flat floor (arrows every three text heights), then
// round the right and the left side arch, eleven arrows each. The side arches
// bulge out about centres (±xs, ys) at the springing's height.
struct HorseshoeGrout {
  double crownFace, crownCy, crownAngle;                // crown
  double invertR, invertFace, invertAngle;              // invert arc about (0, R), or none
  double floorHalf, floorFace;                          // flat floor's half length and outer face depth
  double xs, ys, sideFace, sideAngle;                   // left side arch
};

void DrawHorseshoeGrouting(CBase_SGT& c, const HorseshoeGrout& h, const CLiningLoads& L, double g, float s, float T) {
  auto S = [&](double v) { return float(v * s); };
  c.Push_ENV();
  c.SetCurColor("3");
  DrawCrownGroutingArc(c, L, h.crownFace, h.crownCy, h.crownAngle, g, s, T);
  const double p = L.m_fOtherGrout;
  if (p >= 0.001) {
    const double e = p * g;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", p);
    if (h.invertR > 0) {
      DrawSideArchGrout(c, 0, h.invertR, h.invertFace, e, 270 - h.invertAngle, 270 + h.invertAngle, s);
      c.Draw_Text(-2 * T, S(h.invertR - h.invertFace - e) + 1.5f * T, T, 0, text);
    } else {
      const double y = -h.floorFace - e, step = 3.0 * T / s;
      c.Draw_Line(S(-h.floorHalf), S(y), S(h.floorHalf), S(y));
      for (double x = -h.floorHalf; x < h.floorHalf; x += step) c.DrawLineArrow(S(x), S(y), S(x), S(-h.floorFace));
      c.DrawLineArrow(S(h.floorHalf), S(y), S(h.floorHalf), S(-h.floorFace));
      c.Draw_Text(-2 * T, S(y) + 1.5f * T, T, 0, text);
    }
    DrawSideArchGrout(c, -h.xs, h.ys, h.sideFace, e, 360 - h.sideAngle, 360, s);
    DrawSideArchGrout(c, h.xs, h.ys, h.sideFace, e, 180, 180 + h.sideAngle, s);
  }
  c.Pop_ENV();
}

void DrawHorseshoeGrouting(CBase_SGT& c, const CLiningHorseshoe& w, const CLiningLoads& L, float s, float T) {
  const double R3 = w.CrownRadius(), ys = w.InvertRise() + w.SideRise();
  DrawHorseshoeGrouting(c,
                        {R3 + w.V(9) / 2, ys - R3 * std::cos(w.V(8) * kPi / 180), w.V(8), w.V(0), w.V(0) + w.V(2) / 2,
                         w.V(1), 0, 0, -w.HalfWidth() + w.V(4), ys, w.V(4) + w.V(6) / 2, w.V(5)},
                        L, w.m_fLoadScale / 100.0, s, T);
}

// The flat-floor horseshoe's grout stands on each member's own outer face: the
// floor's thickness on the crown and the side arches would set the arrows off
// the faces of any lining whose thicknesses differ.
void DrawHorseshoeFlatGrouting(CBase_SGT& c, const CLiningHorseshoeFlat& w, const CLiningLoads& L, float s, float T) {
  const double R2 = w.V(2), R3 = w.V(5), ys = w.GetSpringingHeight();
  DrawHorseshoeGrouting(c,
                        {R3 + w.V(10) / 2, ys - R3 * std::cos(w.V(6) * kPi / 180), w.V(6), 0, 0, 0, w.GetFloorHalfWidth(),
                         w.V(1) / 2, -w.GetHalfWidth(1) + R2, ys, R2 + w.V(8) / 2, w.V(3)},
                        L, w.m_fLoadScale / 100.0, s, T);
}

// The open horseshoe's grouting: the crown's by the crown arc about the
// crown's centre within its half angle; the other parts' round the right and
// the left side arch about their own centres, outside the face the side arch
// has at the springing, eleven arrows each, its value by the middle of the
// left side arch, three heights to the left.
void DrawOpenHorseshoeGrouting(CBase_SGT& c, const CLiningSideArchShape& w, const CLiningLoads& L, float s, float T) {
  const double R = w.V(5), a = w.V(6), r = w.CrownRadius(), phi = w.V(10), tc = w.V(14), t3 = w.V(15);
  const double ys = w.SideRise(), csx = R - w.CrownHalfSpan(), ccy = ys - r * std::cos(phi * kPi / 180);
  const double g = w.m_fLoadScale / 100.0;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("3");
  DrawCrownGroutingArc(c, L, r + t3 / 2, ccy, phi, g, s, T);
  const double p = L.m_fOtherGrout;
  if (p < 0.001) {
    c.Pop_ENV();
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", p);
  const double face = R + tc / 2, e = p * g;
  DrawSideArchGrout(c, -csx, ys, face, e, 360 - a, 360, s);
  DrawSideArchGrout(c, csx, ys, face, e, 180, 180 + a, s);
  const double at = (180 + a / 2) * kPi / 180;
  c.Draw_Text(float((csx + (face + e) * std::cos(at)) * s) - 3 * T, float((ys + (face + e) * std::sin(at)) * s), T, 0,
              text);
  c.Pop_ENV();
}

// A face of a circular member whose thickness runs linearly with the angle
// from t0 at a0 to t1 at a1 (radians): fifty pieces at R ∓ t/2 (face 1 the
// inner, 2 the outer), or a true arc of the mean thickness where it hardly
// changes.
void DrawTaperedFace(CBase_SGT& c, double cx, double cy, double R, double a0, double a1, double t0, double t1,
                     int face, float s) {
  const double side = face == 1 ? -1.0 : 1.0;
  auto S = [&](double v) { return float(v * s); };
  if (std::fabs(t0 - t1) < 0.01) {
    c.Draw_Arc(S(cx), S(cy), S(R + side * (t0 + t1) / 4), float(a0 * 57.295776), float(a1 * 57.295776));
    return;
  }
  constexpr int kSteps = 50;
  float xs[kSteps + 1], ys[kSteps + 1];
  for (int k = 0; k <= kSteps; ++k) {
    const double u = a0 + k * (a1 - a0) / kSteps, t = t0 + k * (t1 - t0) / kSteps, r = R + side * t / 2;
    xs[k] = S(cx + r * std::cos(u));
    ys[k] = S(cy + r * std::sin(u));
  }
  c.Draw_Lines(kSteps + 1, xs, ys);
}

// The horseshoe's axis (colour 8) and faces (colour 7). Each face runs
// between the points where it meets its neighbour's face, found on the faces
// themselves; where they do not meet, the members' nominal ends stand in. The
// invert is one arc across the centre line, the crown's thickness runs from
// the side arches' at its springing to its own at the vertex.
void DrawHorseshoeOutline(CBase_SGT& c, const CLiningHorseshoe& w, float s) {
  float xi, yi, xs, ys, xc, yc, B, r, C, v, D, hc, R3;
  w.ComputeGeometry(xi, yi, xs, ys, xc, yc, B, r, C, v, D, hc, R3);
  const double R1 = w.m_fInvertRadius, a1 = w.m_fInvertHalfAngle, t1 = w.m_fInvertThickness, R2 = w.m_fSideRadius,
               a2 = w.m_fSideAngle, t2 = w.m_fSideThickness, a3 = w.m_fCrownHalfAngle, t3 = w.m_fCrownThickness;
  auto S = [&](double value) { return float(value * s); };
  c.SetCurColor("8");
  c.Draw_Arc(S(xi), S(yi), S(R1), float(270 - a1), float(270 + a1));
  c.Draw_Arc(S(xs), S(ys), S(R2), 180, float(180 + a2));
  c.Draw_Arc(S(-xs), S(ys), S(R2), float(-a2), 0);
  c.Draw_Arc(S(xc), S(yc), S(R3), float(90 - a3), float(90 + a3));
  c.SetCurColor("7");
  for (int face : {1, 2}) {
    const double k = face == 1 ? -0.5 : 0.5;
    float p1x, p1y, p2x, p2y, qx, qy;
    const bool meet =
        JH_GetInterPoint_Arc_Arc(xi, yi, float(R1 + k * t1), 3.1415927f, 4.712389f, xs, ys, float(R2 + k * t2),
                                 3.1415927f, 4.712389f, p1x, p1y, qx, qy, 0.00001f) > 0 &&
        JH_GetInterPoint_Arc_Arc(xs, ys, float(R2 + k * t2), 2.8274333f, 4.712389f, xc, yc, float(R3 + k * t2),
                                 1.5707964f, 3.7699115f, p2x, p2y, qx, qy, 0.001f) > 0;
    double from = 270 - a1, to = 270 + a1, g = kPi + a2 * kPi / 180, h0 = kPi, l = kPi / 2 + a3 * kPi / 180;
    if (meet) {
      from = JH_GetAngle(xi, yi, p1x, p1y) * 57.295776;
      to = 540 - from;
      g = JH_GetAngle(xs, ys, p1x, p1y);
      h0 = JH_GetAngle(xs, ys, p2x, p2y);
      l = JH_GetAngle(xc, yc, p2x, p2y);
    }
    c.Draw_Arc(S(xi), S(yi), S(R1 + k * t1), float(from), float(to));
    // The left side arch from the springing down to the invert, its mirror
    // image, then the crown's right half and its left half.
    DrawTaperedFace(c, xs, ys, R2, h0, g, t2, t2, face, s);
    DrawTaperedFace(c, -xs, ys, R2, kPi - g, kPi - h0, t2, t2, face, s);
    DrawTaperedFace(c, xc, yc, R3, kPi - l, kPi / 2, t2, t3, face, s);
    DrawTaperedFace(c, xc, yc, R3, kPi / 2, l, t3, t2, face, s);
  }
}

// The horseshoe's own sketch sizes: each arc's radius from its centre to the
// middle of its left half (the side arch's and the crown's cut when longer
// than the section is high), each arc's angle about its centre, the invert's
// thickness at its lowest point, the crown's at its vertex, and the side
// arch's between the points where its faces meet the crown's, found on the
// faces themselves so that a kinked springing is measured where it stands.
void DrawHorseshoeDimensions(CBase_SGT& c, const CLiningHorseshoe& w, float s, float T) {
  BeginSketchSizes(c, T);
  float xi, yi, xs, ys, xc, yc, B, r, C, v, D, hc, R3;
  w.ComputeGeometry(xi, yi, xs, ys, xc, yc, B, r, C, v, D, hc, R3);
  const double R1 = w.m_fInvertRadius, a1 = w.m_fInvertHalfAngle, t1 = w.m_fInvertThickness, R2 = w.m_fSideRadius,
               a2 = w.m_fSideAngle, t2 = w.m_fSideThickness, a3 = w.m_fCrownHalfAngle, t3 = w.m_fCrownThickness,
               H = double(r) + v + hc;
  CFRect ext;
  w.GetExtent(ext);
  auto S = [&](double value) { return float(value * s); };
  DrawRadiusArrow(c, xi, yi, R1, 270 - a1 / 2, ext.Height(), false, s, T);
  DrawRadiusArrow(c, xs, ys, R2, 180 + a2 / 2, ext.Height(), true, s, T);
  DrawRadiusArrow(c, xc, yc, R3, 90 + a3 / 2, ext.Height(), true, s, T);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", a1);
  c.Draw_DimJiaoDu(S(xi), S(yi), float(270 - a1), 270, text, T / 2);
  std::snprintf(text, sizeof text, "%.1f", a2);
  c.Draw_DimJiaoDu(S(xs), S(ys), 180, float(180 + a2), text, T / 2);
  std::snprintf(text, sizeof text, "%.1f", a3);
  c.Draw_DimJiaoDu(S(xc), S(yc), 90, float(90 + a3), text, T / 2);
  DrawArrowDimension(c, 0, S(t1 / 2), 0, S(-t1 / 2), t1, 2 * T, T, true);
  DrawArrowDimension(c, 0, S(H - t3 / 2), 0, S(H + t3 / 2), t3, 2 * T, T, false);
  auto onCrown = [&](double r2, double r3, float& x, float& y) {
    float x2, y2;
    return JH_GetInterPoint_Arc_Arc(xs, ys, float(r2), 2.8274333f, 4.712389f, xc, yc, float(r3), 1.5707964f,
                                    3.7699115f, x, y, x2, y2, 0.001f) > 0;
  };
  float ix, iy, ox, oy;
  if (onCrown(R2 - t2 / 2, R3 - t2 / 2, ix, iy) && onCrown(R2 + t2 / 2, R3 + t2 / 2, ox, oy))
    DrawArrowDimension(c, S(ix), S(iy), S(ox), S(oy), t2, 2 * T, T, false);
  c.Pop_ENV();
}

// The flat-floor horseshoe's own sketch sizes: the side arch's and the crown's
// radii and angles, the floor's thickness half-way along it, the crown's on the
// centre line, and the side arch's at its foot and at its springing between
// the points where its faces meet the floor's inner face and the crown's faces.
void DrawHorseshoeFlatDimensions(CBase_SGT& c, const CLiningHorseshoeFlat& w, float s, float T) {
  BeginSketchSizes(c, T);
  const double tf = w.V(1), R2 = w.V(2), a2 = w.V(3), R3 = w.V(5), a3 = w.V(6), ts = w.V(8), tc = w.V(9),
               t3 = w.V(10), Lf = w.GetFloorHalfWidth(), ys = w.GetSpringingHeight(), xs = -w.GetHalfWidth(1) + R2,
               cy = ys - R3 * std::cos(a3 * kPi / 180), H = cy + R3;
  CFRect ext;
  w.GetExtent(ext);
  auto S = [&](double v) { return float(v * s); };
  char text[32];
  DrawRadiusArrow(c, xs, ys, R2, 180 + a2 / 2, ext.Height(), false, s, T);
  DrawRadiusArrow(c, 0, cy, R3, 90 + a3 / 2, ext.Height(), false, s, T);
  std::snprintf(text, sizeof text, "%.1f", a3);
  c.Draw_DimJiaoDu(0, S(cy), 90, float(90 + a3), text, T / 2);
  std::snprintf(text, sizeof text, "%.1f", a2);
  c.Draw_DimJiaoDu(S(xs), S(ys), 180, float(180 + a2), text, T / 2);
  DrawArrowDimension(c, S(-Lf / 2), S(tf / 2), S(-Lf / 2), S(-tf / 2), tf, 2 * T, T, true);
  DrawArrowDimension(c, 0, S(H - t3 / 2), 0, S(H + t3 / 2), t3, 2 * T, T, false);
  // Where the side arch's faces meet the floor's inner face, and the crown's faces.
  auto onFloor = [&](double r, float& x, float& y) {
    float x2, y2;
    return JH_GetInterPoint_LineSection_Arc(0, float(tf / 2), float(-20 * Lf), float(tf / 2), float(xs), float(ys),
                                            float(r), float(kPi), float(1.5 * kPi), x, y, x2, y2, 0.00001f) > 0;
  };
  auto onCrown = [&](double r2, double r3, float& x, float& y) {
    float x2, y2;
    return JH_GetInterPoint_Arc_Arc(float(xs), float(ys), float(r2), 2.8274333f, 4.712389f, 0, float(cy), float(r3),
                                    1.5707964f, 3.7699115f, x, y, x2, y2, 0.001f) > 0;
  };
  float fix, fiy, fox, foy, cix, ciy, cox, coy;
  if (onFloor(R2 - ts / 2, fix, fiy) && onFloor(R2 + ts / 2, fox, foy))
    DrawArrowDimension(c, S(fix), S(fiy), S(fox), S(foy), ts, 2 * T, T, false);
  if (onCrown(R2 - tc / 2, R3 - tc / 2, cix, ciy) && onCrown(R2 + tc / 2, R3 + tc / 2, cox, coy))
    DrawArrowDimension(c, S(cix), S(ciy), S(cox), S(coy), tc, 2 * T, T, false);
  c.Pop_ENV();
}

// The arch on walls' grouting: the crown's, and the other parts' pressure
// under the floor and beside the walls up to the springing.
void DrawArchWallGrouting(CBase_SGT& c, const CLiningArchWall& w, const CLiningLoads& L, float s, float T) {
  const double B = w.V(0), tf = w.V(1), H = w.V(3), tw = w.V(4), theta = w.V(6), tc = w.V(8), R = w.GetCrownRadius(),
               cy = H - R * std::cos(theta * kPi / 180.0), g = w.m_fLoadScale / 100.0;
  c.Push_ENV();
  c.SetCurColor("3");
  DrawCrownGroutingArc(c, L, R + tc / 2, cy, theta, g, s, T);
  DrawBoxGrouting(c, L.m_fOtherGrout, g, B + tw / 2, -tf / 2, H, s, T, -2 * T);
  c.Pop_ENV();
}

// The open arch on walls' grouting: the crown's as on the closed shape (to
// each side's own angle in the two-sided form), and the other parts' pressure
// beside each wall from its foot to its springing, its value a text height
// right of the left line.
void DrawOpenArchWallGrouting(CBase_SGT& c, const CLiningOpenArchWall& w, const CLiningLoads& L, float s, float T) {
  const bool two = !w.IsShapeSymmetric();
  const double theta = w.V(8), tc = w.V(10), R = w.GetCrownRadius(), yl = w.GetFootLevel(1),
               cy = yl + w.V(2) - R * std::cos(theta * kPi / 180.0), g = w.m_fLoadScale / 100.0;
  auto S = [&](double v) { return float(v * s); };
  c.Push_ENV();
  c.SetCurColor("3");
  DrawCrownGroutingArc(c, L, R + tc / 2, cy, theta, g, s, T, two ? w.V(12) : theta);
  const double q = L.m_fOtherGrout;
  if (q >= 0.001) {
    const double e = q * g, step = 3.0 * T / s;
    for (double side : {-1.0, 1.0}) {
      const bool right = side > 0 && two;
      const double B = w.GetHalfWidth(side > 0 ? 0 : 1), tw = right ? w.V(6) : w.V(3), H = right ? w.V(5) : w.V(2),
                   y0 = w.GetFootLevel(side > 0 ? 0 : 1), face = side * (B + tw / 2), line = face + side * e;
      c.Draw_Line(S(line), S(y0), S(line), S(y0 + H));
      for (double y = y0; y < y0 + H; y += step) c.DrawLineArrow(S(line), S(y), S(face), S(y));
      c.DrawLineArrow(S(line), S(y0 + H), S(face), S(y0 + H));
      if (side < 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", q);
        c.Draw_Text(S(line) + T, S(y0 + H / 2), T, 0, text);
      }
    }
  }
  c.Pop_ENV();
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

// A member's inner and outer bar areas beside its axis at (x, y) (m): the
// side of the section the member faces, by its outward normal, decides where
// each value stands and how its text turns — under a floor the inner value
// above the axis and the outer below it, beside a wall the inner value inside
// and the text along the wall, under the crown the inner value below.
void DrawMemberValuesByNormal(CBase_SGT& c, const CLiningSection& sec, double x, double y, double nx, double ny,
                              double inner, double outer, float h) {
  double psi = std::atan2(ny, nx) * 180.0 / kPi;
  if (psi < -45) psi += 360;
  const int code = psi >= 225 ? 0 : psi >= 135 ? 1 : psi >= 45 ? 2 : 3;
  const double turn[4] = {psi - 270, psi - 180, psi - 90, psi};
  sec.DrawMemberValues(&c, code, float(inner), float(outer), x, y, h, turn[code]);
}

// Where a shape of its own puts a member's bar areas in the outline figure:
// x from the centre line, m.
struct ValueAnchor {
  size_t member;
  int code;
  double x, y, angle;
  float height;
};

// The shapes whose labels stand at points of their own; empty for the
// others, which label each member at its middle. The arch on walls, with
// fillets or not, and the rectangle put the walls' values at half the height
// over floor and wall; the three-centre arch on walls writes its side arcs'
// values at the wall's joints, turned with the arcs, both walls' values read
// the same way (the first to the right of the wall's axis) and its crown's
// upright either side of the centre line; the
// circle's four stand 45° from the vertical.
std::vector<ValueAnchor> ShapeValueAnchors(int type, const CLiningSection& sec, const std::vector<LiningMember>& chain,
                                           int n, float T, bool mirrored) {
  const double a = sec.GetHalfWidth(1);
  auto point = [&](size_t j, double pos, double& x, double& y) {
    double nx, ny;
    sec.MemberPoint(chain[j], n, pos, x, y, nx, ny);
    x -= a;
  };
  constexpr double kDeg = 180.0 / kPi;
  if (type == 3 && chain.size() == 3 && chain[1].kind == MemberKind::Wall) {
    double x0, y0, xw, yw, xc, yc;
    point(0, 0, x0, y0);
    point(1, 0, xw, yw);
    point(2, n, xc, yc);
    const double B = std::fabs(xw), mid = y0 + (double(chain[0].t0) + chain[1].length) / 2;
    return {{0, 0, 0, y0, 0, 30}, {1, 1, -B, mid, 0, 30}, {2, 2, 0, yc, 0, 30}, {1, 3, B, mid, 0, 30}};
  }
  if (type == 5 && chain.size() == 3 && chain[1].kind == MemberKind::Wall) {
    // The invert at its lowest point, the walls at their mid-heights and the
    // crown at its top, going round from the left wall.
    double x0, y0, xw, yw, xc, yc;
    point(0, 0, x0, y0);
    point(1, 0, xw, yw);
    point(2, n, xc, yc);
    const double B = std::fabs(xw), mid = yw + chain[1].length / 2.0;
    return {{0, 0, 0, y0, 0, 30}, {1, 1, -B, mid, 0, 30}, {2, 2, 0, yc, 0, 30}, {1, 3, B, mid, 0, 30}};
  }
  if (type == 6 && chain.size() == 5 && chain[2].kind == MemberKind::Wall) {
    double x0, y0, xf, yf, xt, yt, xc, yc;
    point(0, 0, x0, y0);
    point(2, 0, xf, yf);
    point(2, n, xt, yt);
    point(4, n, xc, yc);
    const double W = std::fabs(xf), phiB = (chain[0].angle + chain[1].angle / 2) * kDeg,
                 phiT = (chain[4].angle + chain[3].angle / 2) * kDeg, mid = (yf + yt) / 2;
    return {{0, 0, 0, y0, 0, 30},        {1, 0, W, yf, -phiB, T},   {2, 1, -W, mid, 0, 30}, {3, 2, -W, yt, phiT, T},
            {4, 3, 0, yc, 0, 30},        {3, 2, W, yt, -phiT, T},   {2, 1, W, mid, 0, 30},  {1, 0, -W, yf, phiB, T}};
  }
  if (type == 4 && chain.size() == 4 && chain[1].kind == MemberKind::Fillet && chain[2].kind == MemberKind::Wall) {
    // The fillet's values stand by the middle of its quarter turn, along it.
    double x0, y0, xw, yw, xc, yc;
    point(0, 0, x0, y0);
    point(2, 0, xw, yw);
    point(3, n, xc, yc);
    const double b = chain[0].length, r = chain[1].radius, B = std::fabs(xw),
                 mid = y0 + (double(chain[0].t0) + chain[2].length) / 2;
    return {{0, 0, 0, y0, 0, 30},           {1, 0, -b - r / 2, y0 + 0.14 * r, -45, T}, {2, 1, -B, mid, 0, 30},
            {3, 2, 0, yc, 0, 30},           {2, 3, B, mid, 0, 30},                     {1, 0, b + r / 2, y0 + 0.14 * r, 45, T}};
  }
  if (type == 13 && (chain.size() == 3 || chain.size() == 2) && chain[1].kind == MemberKind::Wall) {
    // A quarter of the frame reads its roof by its floor.
    double x0, y0, xw, yw;
    point(0, 0, x0, y0);
    point(1, 0, xw, yw);
    const double B = std::fabs(xw), H = chain.size() == 3 ? double(chain[1].length) : 2.0 * chain[1].length,
                 mid = y0 + (double(chain[0].t0) + H) / 2;
    const size_t roof = chain.size() == 3 ? 2 : 0;
    return {{0, 0, 0, y0, 0, 30}, {1, 1, -B, mid, 0, 30}, {roof, 2, 0, y0 + H, 0, 30}, {1, 3, B, mid, 0, 30}};
  }
  if (type == 0 && (chain.size() == 2 || chain.size() == 1) && chain[0].IsCurved()) {
    // The circle's values stand where its axis is 45° from the vertical.
    const double R = chain[0].radius, c = R * std::cos(kPi / 4), below = R - R * std::sin(kPi / 4),
                 above = R + R * std::sin(kPi / 4);
    double x0, y0;
    point(0, 0, x0, y0);
    const size_t crown = chain.size() == 2 ? 1 : 0;
    return {{0, 1, -c, y0 + below, -45, T},
            {crown, 1, -c, y0 + above, 45, T},
            {crown, 3, c, y0 + above, -45, T},
            {0, 3, c, y0 + below, 45, T}};
  }
  // The shapes below label by members' own points: an anchor at a local
  // position of a member, and its mirror image for the right half.
  auto on = [&](size_t j, double pos, int code, double angle, float height) {
    ValueAnchor v{j, code, 0, 0, angle, height};
    point(j, pos, v.x, v.y);
    return v;
  };
  auto mirror = [](ValueAnchor v, int code, double angle) {
    v.x = -v.x;
    v.code = code;
    v.angle = angle;
    return v;
  };
  const double half = n / 2.0;
  if (type == 1 && (chain.size() == 1 || chain.size() == 2) && chain[0].kind == MemberKind::Arch) {
    // Each half of the arch at the middle of its angle; a whole arch
    // writes its right half's own values.
    const ValueAnchor left = on(0, half, 1, chain[0].angle / 2 * kDeg, T);
    if (mirrored) return {left, mirror(left, 3, -left.angle)};
    return {left, on(1, half, 3, -chain[1].angle / 2 * kDeg, T)};
  }
  if (type == 2 && (chain.size() == 2 || chain.size() == 4) && chain[0].kind == MemberKind::Wall) {
    // The left wall's values stand at half its height over the bottom of the
    // section, wherever its foot stands; the right wall's at its middle.
    ValueAnchor wall = on(0, half, 1, 0, 30);
    wall.y -= chain[0].y0;
    const ValueAnchor arch = on(1, half, 2, chain[1].angle / 2 * kDeg, T);
    if (mirrored)
      return {wall, arch, mirror(arch, 3, chain[1].angle / 2 * kDeg + 90), mirror(wall, 3, 0)};
    return {wall, arch, on(2, half, 3, chain[2].angle / 2 * kDeg + 90, T), on(3, half, 3, 0, 30)};
  }
  if (type == 7 && chain.size() == 5 && chain[2].kind == MemberKind::Wall) {
    // The fillets' values at the middles of their turns.
    const double b1 = 90 - chain[1].angle / 2 * kDeg, b3 = 90 - chain[3].angle / 2 * kDeg;
    const ValueAnchor lower = on(1, half, 0, -b1, T), wall = on(2, half, 1, 0, 30), upper = on(3, half, 1, b3, T);
    return {on(0, 0, 0, 0, 30), lower, wall, upper, on(4, n, 2, 0, 30),
            mirror(upper, 3, -b3), mirror(wall, 3, 0), mirror(lower, 0, b1)};
  }
  if ((type == 8 || type == 9) && chain.size() == 3 && chain[1].kind == MemberKind::LowerArc) {
    const ValueAnchor side = on(1, half, 1, chain[1].angle / 2 * kDeg, T);
    return {on(0, 0, 0, 0, 30), side, on(2, n, 2, 0, 30), mirror(side, 3, -side.angle)};
  }
  if ((type == 10 || type == 11) && (chain.size() == 2 || chain.size() == 4) && chain[1].kind == MemberKind::Arch) {
    // The open horseshoe's side arch at the middle of its turn, the high-wall
    // arch's a third of the way up from its foot; a whole section writes its
    // right side arch's own values.
    const double at = type == 10 ? 0.5 : 1.0 / 3, angle = chain[0].angle * at * kDeg;
    const ValueAnchor side = on(0, n * at, 1, angle, T), crown = on(1, n, 2, 0, 30);
    if (mirrored) return {side, crown, mirror(side, 3, -angle)};
    return {side, crown, on(3, n * (1 - at), 3, -angle, T)};
  }
  if (type == 12 && chain.size() >= 3) {
    // The transition labels each member it has: the slabs at the centre
    // line, the walls at mid-height, the fillets at the middles of their
    // quarter turns. Its roof's values stand either side of the roof's middle,
    // along it, and both walls write theirs the same way round, the inner
    // value to the right.
    std::vector<ValueAnchor> out, right;
    for (size_t j = 0; j < chain.size(); ++j) {
      const LiningMember& m = chain[j];
      if (m.kind == MemberKind::Floor) {
        out.push_back(on(j, 0, 0, 0, 30));
      } else if (m.kind == MemberKind::Roof) {
        out.push_back(on(j, n, 3, 0, 30));
      } else if (m.kind == MemberKind::Wall) {
        out.push_back(on(j, half, 1, 0, 30));
        right.push_back(mirror(out.back(), 1, 0));
      } else if (m.kind == MemberKind::Fillet && m.bottom) {
        out.push_back(on(j, half, 1, 45, T));
        right.push_back(mirror(out.back(), 0, 45));
      } else {
        out.push_back(on(j, half, 2, 45, T));
        right.push_back(mirror(out.back(), 2, -45));
      }
    }
    out.insert(out.end(), right.rbegin(), right.rend());
    return out;
  }
  return {};
}

CFRect Frame(const CBase_SGT& c) {
  CFRect r;
  c.GetFRect(r);
  return r;
}

}  // namespace

namespace {

// Which points of a member the seismic diagram tells, and where the value
// stands: its ends, its start or end alone, its middle, or those of its ends
// on the centre line; offset from the band's point by dy text heights (a
// wall's value runs along it at its mid-height, by its band's outer line).
struct SeismicLabels {
  enum Which { None, Ends, Start, End, Middle, OnAxis, Wall } which;
  float dy;
};

SeismicLabels SeismicLabelsOf(int type, MemberKind kind) {
  using L = SeismicLabels;
  switch (kind) {
    case MemberKind::Floor:
      // The flat-floor horseshoe writes its floor's value one height under it.
      if (type == 12) return {L::None, 0};
      return {L::OnAxis, type == 8 ? -1.0f : -2.0f};
    case MemberKind::Roof:
      return type == 12 ? L{L::None, 0} : L{L::OnAxis, 1};
    case MemberKind::Wall:
      return type == 12 ? L{L::Middle, 0} : L{L::Wall, 0};
    case MemberKind::Invert:
      return {L::OnAxis, 1};
    case MemberKind::Fillet:
      return type == 12 ? L{L::Ends, 1} : L{L::None, 0};
    case MemberKind::LowerArc:
      // The horseshoe's side arch at its middle; the open and the flat-floor
      // horseshoes' side arches at their ends, under them; the lower side
      // arcs of the three-centre sections are not told.
      if (type == 9) return {L::Middle, 1};
      if (type == 8 || type == 10) return {L::Ends, -1};
      return {L::None, 0};
    case MemberKind::UpperArc:
      if (type == 6) return {L::Start, 1};
      if (type == 7) return {L::None, 0};
      return {L::Ends, 1};
    case MemberKind::Arch:
      // Behind side arcs of their own the crown tells its top alone.
      if (type == 6 || type == 7 || type == 11) return {L::End, 1};
      return {L::Ends, 1};
  }
  return {L::None, 0};
}

}  // namespace

// The seismic diagram of a kind: a band beside the lining's axis whose
// distance is the wave's force at each point, the thickest member's band
// standing at the engineer's fraction of the half width whatever the forces'
// size. The forces follow the thickness alone, so the band is drawn on the
// shape's own members, whichever part of them was calculated.
// One half of a seismic diagram: the left one (half 1) or, for a symmetric
// section, its mirror image (half 0), which leaves the points on the centre
// line to the left half's labels.
void DrawSeismicHalf(CBase_SGT& c, const CLiningSection& sec, int type, int n, int kind, int half, float s, float T) {
  const std::vector<LiningMember> chain = sec.GeometryChain();
  if (chain.empty() || n < 1) return;
  // The plain arch calculated whole draws each side's band with its own
  // half, the right one from its springing to the crown as the left runs;
  // other shapes calculated whole draw their whole band with the left half.
  const bool ownSides = type == 1 && !sec.IsSymmetric() && chain.size() == 2;
  if (!half && !sec.IsSymmetric() && !ownSides) return;
  const double a = sec.GetHalfWidth(1);
  // The flat-floor horseshoe measures its band by its floor's half length and
  // its arches' thicknesses.
  const bool flatFloor = type == 8 && chain.front().kind == MemberKind::Floor;
  double thickest = 0;
  for (const LiningMember& m : chain)
    if (!(flatFloor && m.kind == MemberKind::Floor)) thickest = std::max({thickest, double(m.t0), double(m.t1)});
  // The band's reach is measured by the half width the shape names: the flat
  // floor's half length (the straight floor's, short of the fillets, on the
  // arch on walls with fillets), the open horseshoe's crown chord, the larger
  // half span of an arch of two sides, else the section's left half width.
  double b = a;
  if (flatFloor || (type == 4 && chain.front().kind == MemberKind::Floor)) b = chain.front().length;
  else if (type == 10 && chain.size() >= 2 && chain[1].kind == MemberKind::Arch)
    b = double(chain[1].radius) * std::sin(double(chain[1].angle));
  else if (type == 1) b = std::max(a, double(sec.GetHalfWidth(0)));
  // The transition's by its floor's half width as entered, the upright oval's
  // too, though that oval has no floor.
  else if (const auto* box = dynamic_cast<const CLiningTransition*>(&sec)) b = box->V(1);
  // The horseshoe's by its invert's half chord.
  else if (const auto* hs = dynamic_cast<const CLiningHorseshoe*>(&sec)) b = hs->HalfChord();
  const double top = SeismicValue(sec, kind, thickest);
  // A force of nothing leaves the band on the axis, its labels reading 0.00.
  const double g = thickest > 0.0001 && std::fabs(top) > 0 ? b * sec.m_fDiagScale[kind] / top : 1.0;
  const int side = half || ownSides ? 1 : -1;
  std::vector<std::pair<float, float>> onAxisTold;
  c.Push_ENV();
  c.SetCurColor("7");
  if (const auto* inv = dynamic_cast<const CLiningArchWallInvert*>(&sec)) {
    // The invert and its walls are one line of their own, drawn once.
    if (side > 0) DrawInvertWallCentreLine(c, *inv, s, 0.2f * T);
  } else if (const auto* tc = dynamic_cast<const CLiningThreeCentreWall*>(&sec)) {
    if (side > 0) DrawThreeCentreWallCentreLine(c, *tc, s, 0.2f * T);
  } else if (type == 1) {
    // The plain arch draws its whole axis with its left half.
    if (half) {
      std::vector<ChainCopy> both = {{1, false}};
      if (sec.IsSymmetric()) both.push_back({-1, false});
      DrawCentreLine(c, sec, chain, n, both, 0, s, true, 0.2f * T);
    }
  } else {
    DrawCentreLine(c, sec, chain, n, {{side, false}}, 0, s, true, 0.2f * T);
  }
  char text[32];
  // The three-centre arch on walls' band runs on over the smooth joints of
  // its arcs: the invert with its side arc to the wall's foot, the wall's
  // band as three lines, and from the wall's top over the arcs to the crown.
  const bool threeCentre = type == 6 && chain.size() == 5;
  std::vector<float> carriedX, carriedY;
  {
    for (size_t j = 0; j < chain.size(); ++j) {
      const LiningMember& m = chain[j];
      if (ownSides && (j == 0) != (half != 0)) continue;
      // The right arch runs from the crown; its band is drawn from its springing.
      const bool reversed = ownSides && j == 1;
      std::vector<float> ax, ay, bx, by;
      std::vector<double> v;
      for (int i = 0; i <= n; ++i) {
        double x, y, nx, ny;
        sec.MemberPoint(m, n, reversed ? n - i : i, x, y, nx, ny);
        x -= a;
        v.push_back(SeismicValue(sec, kind, reversed ? m.t1 + (double(m.t0) - m.t1) * i / n
                                                     : m.t0 + (double(m.t1) - m.t0) * i / n));
        ax.push_back(float(side * x * s));
        ay.push_back(float(y * s));
        bx.push_back(float(side * (x + nx * v.back() * g) * s));
        by.push_back(float((y + ny * v.back() * g) * s));
      }
      if (flatFloor && m.kind == MemberKind::Floor) {
        // The floor's force is one value along it: an upright stroke at its
        // end and the band across from the centre line, its value under the
        // centre line written by each half.
        c.SetCurColor("3");
        c.Draw_Line(ax.back(), 0, ax.back(), by.back());
        c.Draw_Line(0, by.front(), ax.back(), by.back());
        std::snprintf(text, sizeof text, "%.2f", v.front());
        c.Draw_Text(0, by.front() + SeismicLabelsOf(type, m.kind).dy * T, T, 0, text);
        continue;
      }
      // The band closes on the axis at each end away from the centre line;
      // the transition's runs on from member to member without touching it.
      auto onAxis = [&](size_t i) { return std::fabs(ax[i]) < 1e-3f; };
      const bool closes = type != 12;
      std::vector<float> px, py;
      if (closes && !onAxis(0)) px.push_back(ax.front()), py.push_back(ay.front());
      px.insert(px.end(), bx.begin(), bx.end());
      py.insert(py.end(), by.begin(), by.end());
      if (closes && !onAxis(size_t(n))) px.push_back(ax.back()), py.push_back(ay.back());
      c.SetCurColor("3");
      if (!threeCentre) {
        c.Draw_Lines(int(px.size()), px.data(), py.data());
      } else if (j == 2) {
        c.Draw_Line(ax.front(), ay.front(), bx.front(), by.front());
        c.Draw_Line(bx.front(), by.front(), bx.back(), by.back());
        c.Draw_Line(ax.back(), ay.back(), bx.back(), by.back());
      } else {
        std::vector<float> qx = carriedX, qy = carriedY;
        if (j == 3) qx.push_back(ax.front()), qy.push_back(ay.front());
        qx.insert(qx.end(), bx.begin(), bx.end());
        qy.insert(qy.end(), by.begin(), by.end());
        if (j == 1) qx.push_back(ax.back()), qy.push_back(ay.back());
        carriedX.clear(), carriedY.clear();
        if (j == 0 || j == 3) carriedX = qx, carriedY = qy;
        else c.Draw_Lines(int(qx.size()), qx.data(), qy.data());
      }
      auto label = [&](size_t i, float x, float y, float angle) {
        if (onAxis(i)) {
          // A point on the centre line is told once, by the first half that reaches it.
          // (The plain arch's mirror half tells its crown as the left half does.)
          if (side < 0 && type != 1) return;
          for (const auto& p : onAxisTold)
            if (std::fabs(p.first - x) < 1e-3f && std::fabs(p.second - y) < 1e-3f) return;
          onAxisTold.push_back({x, y});
        }
        std::snprintf(text, sizeof text, "%.2f", v[i]);
        c.Draw_Text(x, y, T, angle, text);
      };
      const size_t last = size_t(n);
      const SeismicLabels rule = SeismicLabelsOf(type, m.kind);
      auto at = [&](size_t i) { label(i, bx[i], by[i] + rule.dy * T, 0); };
      switch (rule.which) {
        case SeismicLabels::None:
          break;
        case SeismicLabels::Ends:
          at(0), at(last);
          break;
        case SeismicLabels::Start:
          at(0);
          break;
        case SeismicLabels::End:
          at(last);
          break;
        case SeismicLabels::Middle:
          if (m.kind == MemberKind::Wall) label(last / 2, bx[last / 2], (ay.front() + ay.back()) / 2, 0);
          else at(last / 2);
          break;
        case SeismicLabels::OnAxis:
          for (size_t i : {size_t(0), last})
            if (onAxis(i)) at(i);
          break;
        case SeismicLabels::Wall:
          label(last / 2, bx[last / 2] - T, (ay.front() + ay.back()) / 2, 90);
          break;
      }
    }
  }
  c.Pop_ENV();
}

namespace {

// ---------------------------------------------------------------- the ring's own figures
// The ring is one circle, so its figures are drawn about its centre (0, R)
// directly rather than through the member chain: the diagrams run as one line
// per half from the bottom to the crown, the angle of a node counted from the
// bottom on the invert arc and from the crown on the crown arc.

// The axis circle: one circle, or (under the diagrams) two half circles of a width.
void DrawRingAxis(CBase_SGT& c, const CLiningCircle& ring, float s, bool polyline, float width) {
  CanvasState state(c);
  c.SetCurStyle("HZ");
  const float R = ring.m_fRadius * s;
  if (!polyline) {
    c.Draw_Circle(0, R, R, 1.0f);
  } else {
    c.Draw_PArc(0, R, R, 0, 180, width, width);
    c.Draw_PArc(0, R, R, 180, 360, width, width);
  }
}

// The axis and the two faces, whole circles.
void DrawRingFaces(CBase_SGT& c, const CLiningCircle& ring, float s) {
  const float R = ring.m_fRadius, t = ring.m_fThickness;
  c.SetCurColor("8");
  c.Draw_Circle(0, R * s, R * s, 1.0f);
  c.SetCurColor("7");
  c.Draw_Circle(0, R * s, (R + t / 2) * s, 1.0f);
  c.Draw_Circle(0, R * s, (R - t / 2) * s, 1.0f);
}

// A node of the left (half 1) or right half: its axis point and outward
// normal; member 0 the invert arc (angle from the bottom), 1 the crown arc
// (angle from the crown, π/2 at its first node).
struct RingNode {
  float ax, ay, nx, ny, angle;
};
RingNode RingNodeAt(const CLiningCircle& ring, int member, int i, int n, int half) {
  const float R = ring.m_fRadius, sigma = half ? -1.0f : 1.0f;
  const float step = kPi / (2 * n);
  if (member == 0) {
    const float phi = float(i) * step;
    return {sigma * R * std::sin(phi), R - R * std::cos(phi), sigma * std::sin(phi), -std::cos(phi), phi};
  }
  const float psi = kPi / 2 - float(i) * step;
  return {sigma * R * std::sin(psi), R + R * std::cos(psi), sigma * std::sin(psi), std::cos(psi), psi};
}

// One half of the diagram of a result component (kN, kQ, kM, kU, kV, kW, or
// 6 the rock resistance).
void DrawRingDiagram(CBase_SGT& c, const CLiningCircle& ring, int component, int n, const LiningRunResult& r,
                     int half, float s, float T) {
  c.SetCurColor("7");
  DrawRingAxis(c, ring, s, true, 0.2f * T);
  c.SetCurColor("3");
  const double k = OrdinatePerUnit(ring, component);
  const double toward = ring.GetMemberParams(component).side ? 1.0 : -1.0;
  // Shear and rotation turn with the direction the chain runs in.
  const double flip = !half && (component == kQ || component == kW) ? -1.0 : 1.0;
  std::vector<float> ax, ay, px, py;
  std::vector<double> value;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i <= n; ++i) {
      const RingNode p = RingNodeAt(ring, j, i, n, half);
      value.push_back(flip * FigureValue(ring.m_Chain[size_t(j)], r, j, i, component));
      const double d = toward * value.back() * k;
      ax.push_back(p.ax * s), ay.push_back(p.ay * s);
      px.push_back(float((p.ax + p.nx * d) * s)), py.push_back(float((p.ay + p.ny * d) * s));
    }
  c.Draw_Lines(int(px.size()), px.data(), py.data());
  auto label = [&](size_t i, float x, float y) {
    char text[40];
    std::snprintf(text, sizeof text, component <= kM ? "%.1f" : "%.3f", value[i]);
    c.Draw_Text(x, y, T, 0, text);
  };
  const size_t bottom = 0, end = size_t(n), crown = size_t(2 * n + 1);
  if (half) label(bottom, px[bottom] - 2 * T, py[bottom] >= ay[bottom] ? py[bottom] + 2 * T : py[bottom] - 2 * T);
  label(end, px[end] >= ax[end] ? px[end] + 2 * T : px[end] - 5 * T, py[end] - T);
  if (half) label(crown, px[crown] - 2 * T, py[crown] >= ay[crown] ? py[crown] + 2 * T : py[crown] - 2 * T);
}

// One half of the deformed axis: u along the ring from the bottom towards the
// crown, v outwards, both magnified by the normal displacement's scale.
void DrawRingDeformed(CBase_SGT& c, const CLiningCircle& ring, int n, const LiningRunResult& r, int half, float s,
                      float T) {
  c.SetCurColor("7");
  DrawRingAxis(c, ring, s, true, 0.2f * T);
  c.SetCurColor("3");
  const float m = ring.m_fDiagScale[kV];
  std::vector<float> px, py;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i <= n; ++i) {
      const RingNode p = RingNodeAt(ring, j, i, n, half);
      const double* st = r.Node(j, i);
      const double u = st[kU] * m, v = st[kV] * m, sn = std::sin(p.angle), cs = std::cos(p.angle);
      double dx, dy;
      if (j == 0) {
        dx = (half ? -1.0 : 1.0) * (u * cs + v * sn);
        dy = u * sn - v * cs;
      } else {
        dx = (half ? 1.0 : -1.0) * (u * cs - v * sn);
        dy = u * sn + v * cs;
      }
      px.push_back(float((p.ax + dx) * s)), py.push_back(float((p.ay + dy) * s));
    }
  c.Draw_Lines(int(px.size()), px.data(), py.data());
  auto label = [&](int j, int i, float x, float y) {
    char text[64];
    const double* st = r.Node(j, i);
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", st[kU] * 1000, st[kV] * 1000);
    c.Draw_Text(x, y, T, 0, text);
  };
  label(0, 0, px[0] - 3 * T, py[0] - 2 * T);
  label(0, n, px[size_t(n)] - 3 * T, py[size_t(n)] - 2 * T);
  const size_t crown = size_t(2 * n + 1);
  if (half) label(1, n, px[crown] - 5 * T, py[crown] - 2 * T);
}

// One half of a seismic diagram: the wave's force is the same all round a
// ring of one thickness, so its diagram is a circle about the ring's centre,
// the force laid off at the engineer's fraction of the radius.
void DrawRingSeismic(CBase_SGT& c, const CLiningCircle& ring, int kind, int n, int half, float s, float T) {
  if (n < 1) return;
  const float R = ring.m_fRadius, t = ring.m_fThickness;
  const float q = ring.m_fSeismicStress[kind];
  const float x = kind == 2 ? t * (t / 4) * q : t * q;
  // A force of nothing leaves the band on the axis.
  float ks = 1;
  if (t > 0.0001f && x != 0) ks = R * ring.m_fDiagScale[kind] / x;
  const float rho = x * ks + R, sigma = half ? -1.0f : 1.0f, step = kPi / (2 * n);
  CanvasState state(c);
  if (half) {
    c.SetCurColor("7");
    DrawRingAxis(c, ring, s, true, 0.2f * T);
  }
  c.SetCurColor("3");
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", x);
  for (int quarter = 0; quarter < 2; ++quarter) {
    std::vector<float> px, py;
    for (int i = 0; i <= n; ++i) {
      const float a = quarter == 0 ? float(i) * step : kPi / 2 - float(i) * step;
      px.push_back(sigma * rho * std::sin(a) * s);
      py.push_back((quarter == 0 ? R - rho * std::cos(a) : R + rho * std::cos(a)) * s);
    }
    c.Draw_Lines(int(px.size()), px.data(), py.data());
    if (quarter == 0) {
      c.Draw_Text(px.front(), py.front() + T, T, 0, text);
      c.Draw_Text(px.back(), py.back() + T, T, 0, text);
    } else if (half) {
      c.Draw_Text(px.back(), py.back() + T, T, 0, text);
    }
  }
}

// ---------------------------------------------------------------- the metro section's own figures
// The three-centre metro section's figures follow its arcs and walls: its
// centre line piece by piece, and each half of a diagram as one line from the
// bottom centre over the fillets and the wall to the apex.

struct MetroShape {
  double R1, a1, B, t1, H, t2, R3, a3, t3, r2, r4, yf, yt, ya, c2x, c2y, c4x, c4y, c5y;
};
MetroShape MetroShapeOf(const CLiningThreeCentreMetro& w) {
  const MetroCentres m = MetroCentresOf(w);
  const double yf = w.WallFoot();
  return {w.V(0), w.V(1),  w.V(3),   w.V(4),          w.V(5), w.V(6), w.V(8), w.V(9), w.V(11), w.LowerFilletRadius(),
          w.UpperFilletRadius(), yf, yf + w.V(5), w.Apex(), m.c2x, m.c2y, m.c4x, yf + w.V(5), m.c5y};
}

// The centre line: invert, lower fillets, walls, crown, upper fillets; of no
// width in the sketch and the outline.
void DrawMetroCentreLine(CBase_SGT& c, const CLiningThreeCentreMetro& w, float s, int flag, float width) {
  if (!flag) width = 0;
  const MetroShape g = MetroShapeOf(w);
  auto S = [&](double v) { return float(v * s); };
  CanvasState state(c);
  c.SetCurStyle("HZ");
  const double lowFrom = 270 - g.a1, lowTo = 270 + g.a1, upFrom = 90 + g.a3, upTo = 90 - g.a3;
  c.Draw_PArc(0, S(g.R1), S(g.R1), float(lowFrom), float(lowTo), width, width);
  c.Draw_PArc(S(g.c2x), S(g.c2y), S(g.r2), float(lowFrom - (90 - g.a1)), float(lowFrom), width, width);
  c.Draw_PArc(S(-g.c2x), S(g.c2y), S(g.r2), float(lowTo), float(lowTo + (90 - g.a1)), width, width);
  c.Draw_Pline(S(-g.B), S(g.yf), S(-g.B), S(g.yt), width, width, 1.0f);
  c.Draw_Pline(S(g.B), S(g.yf), S(g.B), S(g.yt), width, width, 1.0f);
  c.Draw_PArc(0, S(g.c5y), S(g.R3), float(upTo), float(upFrom), width, width);
  c.Draw_PArc(S(g.c4x), S(g.c4y), S(g.r4), float(upFrom), float(upFrom + (90 - g.a3)), width, width);
  c.Draw_PArc(S(-g.c4x), S(g.c4y), S(g.r4), float(upTo - (90 - g.a3)), float(upTo), width, width);
}

// One half's line through the nodes of the whole chain, invert to crown:
// each node moved from its axis point by the given offset along the outward
// normal (dn) and along the chain towards the apex (dt), in section metres.
struct MetroLine {
  std::vector<float> ax, ay, px, py;
};
template <typename F>
MetroLine MetroHalfLine(const CLiningSection& sec, const std::vector<LiningMember>& chain, int n, int half, float s,
                        F offset) {
  MetroLine l;
  const double side = half ? 1.0 : -1.0, a = sec.GetHalfWidth(1);
  for (int j = 0; j < int(chain.size()); ++j)
    for (int i = 0; i <= n; ++i) {
      double x, y, nx, ny;
      sec.MemberPoint(chain[size_t(j)], n, i, x, y, nx, ny);
      x -= a;
      double dn = 0, dt = 0;
      offset(j, i, dn, dt);
      // Towards the apex along the left half's chain: the outward normal turned clockwise.
      const double tx = ny, ty = -nx;
      l.ax.push_back(float(side * x * s)), l.ay.push_back(float(y * s));
      l.px.push_back(float(side * (x + nx * dn + tx * dt) * s)), l.py.push_back(float((y + ny * dn + ty * dt) * s));
    }
  return l;
}

// One half of the diagram of a result component: the bottom centre, the
// walls' foot and top and the apex told.
void DrawMetroDiagram(CBase_SGT& c, const CLiningThreeCentreMetro& w, int component, int n, const LiningRunResult& r,
                      int half, float s, float T) {
  c.SetCurColor("7");
  DrawMetroCentreLine(c, w, s, 1, 0.2f * T);
  c.SetCurColor("3");
  const std::vector<LiningMember>& chain = w.m_Chain;
  const double k = OrdinatePerUnit(w, component);
  const double toward = w.GetMemberParams(component).side ? 1.0 : -1.0;
  const double flip = !half && (component == kQ || component == kW) ? -1.0 : 1.0;
  const MetroLine l = MetroHalfLine(w, chain, n, half, s, [&](int j, int i, double& dn, double&) {
    dn = toward * flip * FigureValue(chain[size_t(j)], r, j, i, component) * k;
  });
  c.Draw_Lines(int(l.px.size()), l.px.data(), l.py.data());
  const size_t per = size_t(n + 1);
  // Member and node of each value told: the bottom centre, the wall's foot
  // (the lower fillet's end), its top (the upper fillet's start), the apex.
  const std::pair<int, int> told[] = {{0, 0}, {1, n}, {3, 0}, {4, n}};
  for (const auto& [j, i] : told) {
    const size_t p = size_t(j) * per + size_t(i);
    char text[40];
    std::snprintf(text, sizeof text, component <= kM ? "%.1f" : "%.3f",
                  flip * FigureValue(chain[size_t(j)], r, j, i, component));
    const bool above = l.py[p] > l.ay[p];
    c.Draw_Text(l.px[p] - 2 * T, above ? l.py[p] + 2 * T : l.py[p] - 2 * T, T, 0, text);
  }
}

// One half of the deformed axis, u along the chain towards the apex and v
// outwards: the bottom centre and the wall's top told.
void DrawMetroDeformed(CBase_SGT& c, const CLiningThreeCentreMetro& w, int n, const LiningRunResult& r, int half,
                       float s, float T) {
  c.SetCurColor("7");
  DrawMetroCentreLine(c, w, s, 1, 0.2f * T);
  c.SetCurColor("3");
  const double m = w.GetMemberParams(kV).scale;
  const MetroLine l = MetroHalfLine(w, w.m_Chain, n, half, s, [&](int j, int i, double& dn, double& dt) {
    dn = r.Node(j, i)[kV] * m;
    dt = r.Node(j, i)[kU] * m;
  });
  c.Draw_Lines(int(l.px.size()), l.px.data(), l.py.data());
  const size_t per = size_t(n + 1);
  for (const auto& [j, i] : {std::pair<int, int>{0, 0}, std::pair<int, int>{3, 0}}) {
    const size_t p = size_t(j) * per + size_t(i);
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", r.Node(j, i)[kU] * 1000, r.Node(j, i)[kV] * 1000);
    c.Draw_Text(l.px[p] - 3 * T, l.py[p] - 2 * T, T, 0, text);
  }
}

// One half of a seismic diagram: one line at the wave's force (by each
// node's thickness) outside the axis, the thickest lining's at the engineer's
// fraction of the half width.
void DrawMetroSeismic(CBase_SGT& c, const CLiningThreeCentreMetro& w, int kind, int n, int half, float s, float T) {
  if (n < 1) return;
  const MetroShape g = MetroShapeOf(w);
  const float q = w.m_fSeismicStress[kind];
  auto value = [&](float t) { return kind == 2 ? (t / 4) * t * q : t * q; };
  const float tmax = float(std::max({g.t1, g.t2, g.t3}));
  // A force of nothing leaves the line on the axis.
  float f = 1;
  if (tmax > 0.0001f && value(tmax) != 0) f = float(g.B) * w.m_fDiagScale[kind] / value(tmax);
  const float sigma = half ? -1.0f : 1.0f, deg = kPi / 180;
  CanvasState state(c);
  if (half) {
    c.SetCurColor("7");
    DrawMetroCentreLine(c, w, s, 1, 0.2f * T);
  }
  c.SetCurColor("3");
  std::vector<float> px, py;
  char text[32];
  auto put = [&](double x, double y) { px.push_back(float(x * s)), py.push_back(float(y * s)); };
  const float t1 = float(g.t1), t2 = float(g.t2), t3 = float(g.t3), a1 = float(g.a1), a3 = float(g.a3);
  for (int i = 0; i <= n; ++i) {
    const float phi = float(i) * a1 / float(n) * deg, rho = float(g.R1) + f * value(t1);
    put(sigma * rho * std::sin(phi), g.R1 - rho * std::cos(phi));
  }
  if (half) {
    std::snprintf(text, sizeof text, "%.2f", value(t1));
    c.Draw_Text(px.front(), py.front() + T, T, 0, text);
  }
  for (int i = 0; i <= n; ++i) {
    const float phi = (a1 + float(i) * (90 - a1) / float(n)) * deg, t = t1 + float(i) * (t2 - t1) / float(n);
    const float rho = float(g.r2) + f * value(t);
    put(-sigma * g.c2x + sigma * rho * std::sin(phi), g.c2y - rho * std::cos(phi));
  }
  std::snprintf(text, sizeof text, "%.2f", value(t2));
  c.Draw_Text(float(sigma * (g.B + f * value(t2)) * s) - T, float((g.yf + g.H / 2) * s), T, 90, text);
  for (int i = 0; i <= n; ++i) {
    const float phi = (90 - float(i) * (90 - a3) / float(n)) * deg, t = t2 + float(i) * (t3 - t2) / float(n);
    const float rho = float(g.r4) + f * value(t);
    put(-sigma * g.c4x + sigma * rho * std::sin(phi), g.c4y + rho * std::cos(phi));
  }
  for (int i = 0; i <= n; ++i) {
    const float phi = (a3 - float(i) * a3 / float(n)) * deg, rho = float(g.R3) + f * value(t3);
    put(sigma * rho * std::sin(phi), g.c5y + rho * std::cos(phi));
  }
  c.Draw_Lines(int(px.size()), px.data(), py.data());
  if (half) {
    std::snprintf(text, sizeof text, "%.2f", value(t3));
    c.Draw_Text(px.back(), py.back() + T, T, 0, text);
  }
}

// A face of a circular member whose thickness runs linearly with the angle
// from t0 to t1 (angles in degrees, lengths in drawing units): steps pieces
// at half the thickness inside (face 1) or outside (face 2) the axis radius,
// or one true arc where the thickness hardly changes.
void DrawTaperedFace(CBase_SGT& c, float cx, float cy, float r, float from, float to, float t0, float t1, int steps,
                     int face) {
  const float sign = face == 2 ? 1.0f : -1.0f;
  if (steps < 1 || std::fabs(t0 - t1) < 0.01f) {
    c.Draw_Arc(cx, cy, r + sign * (t0 + t1) / 4, from, to, 1.0f);
    return;
  }
  std::vector<float> xs, ys;
  for (int i = 0; i <= steps; ++i) {
    const float a = (from + (to - from) * float(i) / float(steps)) * kPi / 180;
    const float t = t0 + (t1 - t0) * float(i) / float(steps);
    xs.push_back(cx + (r + sign * t / 2) * std::cos(a));
    ys.push_back(cy + (r + sign * t / 2) * std::sin(a));
  }
  c.Draw_Lines(int(xs.size()), xs.data(), ys.data());
}

// One face (outer 1, inner 0) of one half (left 1, right 0): invert, lower
// fillet tapering from the wall's thickness to the invert's, crown, upper
// fillet tapering from the crown's to the wall's, and the wall's face between
// the fillets' ends.
void DrawMetroHalfFace(CBase_SGT& c, const CLiningThreeCentreMetro& w, float s, int left, int outer) {
  const MetroShape g = MetroShapeOf(w);
  const float sigma = outer ? 1.0f : -1.0f, lambda = left ? 1.0f : -1.0f;
  const int face = outer ? 2 : 1;
  auto S = [&](double v) { return float(v * s); };
  const float a1 = float(g.a1), a3 = float(g.a3), t1 = float(g.t1), t2 = float(g.t2), t3 = float(g.t3);
  c.Draw_Arc(0, S(g.R1), S(g.R1 + sigma * t1 / 2), left ? 270 - a1 : 270, left ? 270 : 270 + a1, 1.0f);
  // Where the wall's face leaves the lower fillet's face: its tangent point
  // in the exact geometry, which the search finds within its tolerance.
  const float xw = -float(g.B + sigma * t2 / 2);
  float p1x = xw, p1y = float(g.yf), qx = 0, qy = 0, phiW = 180;
  if (JH_GetInterPoint_LineSection_Arc(xw, float(g.yf - 10 * t1), xw, float(g.yt), float(g.c2x), float(g.c2y),
                                       float(g.r2 + sigma * t2 / 2), 3.1415927f, 4.712389f, p1x, p1y, qx, qy,
                                       0.00001f) > 0)
    phiW = JH_GetAngle(float(g.c2x), float(g.c2y), p1x, p1y) * 57.2957763671875f;
  else
    p1x = xw, p1y = float(g.yf);
  if (left)
    DrawTaperedFace(c, S(g.c2x), S(g.c2y), S(g.r2), phiW, 270 - a1, S(t2), S(t1), 10, face);
  else
    DrawTaperedFace(c, S(-g.c2x), S(g.c2y), S(g.r2), 270 + a1, 540 - phiW, S(t1), S(t2), 10, face);
  c.Draw_Arc(0, S(g.c5y), S(g.R3 + sigma * t3 / 2), left ? 90 : 90 - a3, left ? 90 + a3 : 90, 1.0f);
  float p2x = p1x, p2y = float(g.yt), phiW2 = 180;
  if (JH_GetInterPoint_LineSection_Arc(p1x, p1y, p1x, float(g.yf + 10 * g.H), float(g.c4x), float(g.c4y),
                                       float(g.r4 + sigma * t2 / 2), 1.5707964f, 3.1415927f, p2x, p2y, qx, qy,
                                       0.00001f) > 0)
    phiW2 = JH_GetAngle(float(g.c4x), float(g.c4y), p2x, p2y) * 57.2957763671875f;
  else
    p2x = p1x, p2y = float(g.yt);
  if (left)
    DrawTaperedFace(c, S(g.c4x), S(g.c4y), S(g.r4), 90 + a3, phiW2, S(t3), S(t2), 10, face);
  else
    DrawTaperedFace(c, S(-g.c4x), S(g.c4y), S(g.r4), 180 - phiW2, 90 - a3, S(t2), S(t3), 10, face);
  c.Draw_Line(lambda * S(p1x), S(p1y), lambda * S(p2x), S(p2y), 1.0f);
}

// The centre line and the faces of both halves.
void DrawMetroFaces(CBase_SGT& c, const CLiningThreeCentreMetro& w, float s) {
  c.SetCurColor("8");
  DrawMetroCentreLine(c, w, s, 0, 1.0f);
  c.SetCurColor("7");
  for (int left : {1, 0})
    for (int outer : {1, 0}) DrawMetroHalfFace(c, w, s, left, outer);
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

void DrawRunFigures(const CLiningItem& item, const CLiningSection& sec, int pass, ResultDrawings& out) {
  if (sec.m_Chain.empty() || sec.m_Result.members == 0) return;
  const bool seismic = item.m_Seismic.m_bSeismic != 0;
  const char* const runName = pass == 0 ? (seismic ? "设计荷载计算(不含地震作用)" : "设计荷载计算")
                                        : (seismic ? "地震作用计算" : "标准荷载计算");
  const char* const valueCaption =
      pass == 0 ? (seismic ? "(设计值,不含地震作用)" : "(设计值)") : (seismic ? "(设计值)" : "(标准值)");
  const float s = DrawScale(sec), T = sec.m_fTextHeight, f = 3 * T;
  const int n = item.m_nSegments;

  CBase_SGT sketch, figures[ResultDrawings::kDiagrams];
  PrepareDrawing(sketch);
  item.DrawSketch(sketch, 0);
  sec.m_nSketchTitle = 1;
  float yMin = Frame(sketch).top, e = Frame(sketch).Width(), d = Frame(sketch).Height();
  for (int u = 0; u < ResultDrawings::kDiagrams; ++u) {
    PrepareDrawing(figures[u]);
    const double* states = sec.m_Result.states.data();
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
    out.diagram[u].InsertDxf(&g, 1.2f * r.Width() * pass + r.left, -1.2f * r.Height() * comb, 0, 1, 1);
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
  const CFRect rr = Frame(run);
  out.result.InsertDxf(&run, 1.2f * rr.Width() * pass + rr.left, -1.2f * rr.Height() * comb, 0, 1, 1);
  if (!seismic) return;

  // The seismic figure: the sketch with its title and the three diagrams of
  // the wave's forces, beside the run figures.
  CBase_SGT o;
  PrepareDrawing(o);
  {
    CBase_SGT titled;
    PrepareDrawing(titled);
    item.DrawSketch(titled, 1);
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
  const CFRect res = Frame(out.result);
  const CFRect ro2 = Frame(o);
  out.result.InsertDxf(&o, res.right + ro2.left + 2 * e, res.bottom - ro2.bottom, 0, 1, 1);
}

namespace {

// The outline of the reinforcement figure of any shape: the lining's faces
// with each member's largest inner and outer bar areas (mm2) beside it; a
// member on the centre line is labelled once, the others on both sides.
int DrawOutlineOf(CBase_SGT& c, const CLiningSection& sec, int type) {
  const std::vector<LiningMember>& chain = sec.m_Chain;
  if (chain.empty()) return 0;
  const float s = DrawScale(sec), T = sec.m_fTextHeight;
  const int n = sec.Segments();
  const double a = sec.GetHalfWidth(1);
  const bool mirrored = sec.DrawMirrored();
  if (const auto* inv = dynamic_cast<const CLiningArchWallInvert*>(&sec)) DrawInvertWallOutline(c, *inv, n, s);
  else if (const auto* hs = dynamic_cast<const CLiningHorseshoe*>(&sec)) DrawHorseshoeOutline(c, *hs, s);
  else DrawChain(c, sec, chain, n, nullptr, 0, s, T, "7", type);
  // The high-wall arch's figure of bar areas stands on its supports, as its sketch does.
  if (type == 11) DrawSupports(c, sec, chain, n, s, T, mirrored);
  if (const auto* arch = dynamic_cast<const CLiningArch*>(&sec)) {
    DrawArchDimensions(c, *arch, chain, n, s, T, true);
    DrawSupports(c, sec, chain, n, s, T, mirrored);
  }
  c.SetCurColor("7");
  const std::vector<ValueAnchor> anchors = ShapeValueAnchors(type, sec, chain, n, T, mirrored);
  for (const ValueAnchor& v : anchors)
    sec.DrawMemberValues(&c, v.code, float(MemberAs(sec, v.member, 0)), float(MemberAs(sec, v.member, 1)), v.x, v.y,
                         v.height, v.angle);
  for (size_t j = 0; j < chain.size() && anchors.empty(); ++j) {
    const LiningMember& m = chain[j];
    double x0, y0, x1, y1, nx, ny;
    sec.MemberPoint(m, n, 0, x0, y0, nx, ny);
    sec.MemberPoint(m, n, n, x1, y1, nx, ny);
    // A member that reaches the centre line is its own mirror: one label,
    // where it crosses the line; the others at their middles, on each half.
    const bool startOnAxis = std::fabs(x0 - a) < 1e-4, onAxis = startOnAxis || std::fabs(x1 - a) < 1e-4;
    double x, y;
    sec.MemberPoint(m, n, onAxis ? (startOnAxis ? 0.0 : double(n)) : n / 2.0, x, y, nx, ny);
    const float h = onAxis || !m.IsCurved() ? 30.0f : T;
    for (int side : {1, -1}) {
      if (side < 0 && (!mirrored || onAxis)) break;
      DrawMemberValuesByNormal(c, sec, side * (x - a), y, side * nx, ny, MemberAs(sec, j, 0), MemberAs(sec, j, 1), h);
    }
  }
  return 1;
}

}  // namespace

int CLiningSection::DrawMemberValues(CBase_SGT* c, int side, float inner, float outer, double x, double y,
                                     float textHeight, double angle) const {
  if (!c || side < 0 || side > 3) return -1;
  // Only the figure of bar areas tells them; the sketch draws the same outline bare.
  if (!m_nOutlineDrawn) return 1;
  const bool oneFace = m_pItem && m_pItem->m_Reinforcement.m_bSymmetric != 0;
  DrawValuesAt(*c, side, angle, x, y, inner, outer, oneFace, m_fDrawScale, textHeight);
  return 0;
}

int CLiningSection::DrawOutlineFigure(CBase_SGT* c) const {
  if (!c) return -1;
  if (m_Chain.empty()) return 0;
  // Set first: a shape's outline writes its members' bar areas only in this figure.
  m_nOutlineDrawn = 1;
  CanvasState state(*c);
  // The outline tells the members' bar areas only in this figure.
  m_nOutlineDrawn = 1;
  c->SetCurStyle("HZ");
  c->SetBiLiChi(10);
  // Set first: a shape that writes its members' areas only on this figure
  // asks for it while it draws.
  m_nOutlineDrawn = 1;
  DrawOutline(c);
  CFRect ext;
  GetExtent(ext);
  c->SetCurColor("7");
  Centred(*c, (ext.left + ext.right) / 2 * DrawScale(*this), Frame(*c).top - 3 * m_fTextHeight, 3 * m_fTextHeight,
          "纵筋面积图(单位:mm2)");
  return 0;
}

int CLiningShapeRecord::DrawSeismicDiagram(CBase_SGT* c, int kind, int n, int half) const {
  if (!c) return -1;
  DrawSeismicHalf(*c, *this, m_nType, n, kind, half, m_fDrawScale, m_fTextHeight);
  return 1;
}

namespace {

// One half of a result figure over the shape's chain: a diagram of a kind
// (0..6) or, with kind −1, the deformed section.
int DrawResultHalf(CBase_SGT* c, const CLiningSection& sec, int type, int kind, int n, const double* states,
                   int half) {
  if (!c || !states || n < 1) return -1;
  CanvasState state(*c);
  LiningRunResult r;
  r.members = int(sec.m_Chain.size());
  r.segments = n;
  r.states.assign(states, states + size_t(r.members) * size_t(n + 1) * kStateSize);
  const float s = DrawScale(sec), T = sec.m_fTextHeight;
  // The ring and the metro section draw their halves by their own arcs.
  if (const auto* ring = dynamic_cast<const CLiningCircle*>(&sec)) {
    if (kind < 0) DrawRingDeformed(*c, *ring, n, r, half, s, T);
    else DrawRingDiagram(*c, *ring, kind, n, r, half, s, T);
  } else if (const auto* metro = dynamic_cast<const CLiningThreeCentreMetro*>(&sec); metro && metro->m_Chain.size() == 5) {
    if (kind < 0) DrawMetroDeformed(*c, *metro, n, r, half, s, T);
    else DrawMetroDiagram(*c, *metro, kind, n, r, half, s, T);
  } else {
    DrawChain(*c, sec, sec.m_Chain, n, &r, kind, s, T, "7", type, half);
  }
  return 0;
}

}  // namespace

int CLiningShapeRecord::DrawResultDiagram(CBase_SGT* c, int kind, int n, const double* states, int half) const {
  return DrawResultHalf(c, *this, m_nType, kind, n, states, half);
}
int CLiningShapeRecord::DrawDeformation(CBase_SGT* c, int n, const double* states, int half) const {
  return DrawResultHalf(c, *this, m_nType, -1, n, states, half);
}

int CLiningShapeRecord::DrawOutline(CBase_SGT* c) const { return c ? DrawOutlineOf(*c, *this, m_nType) : -1; }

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

}  // namespace lining

namespace lining {

namespace {

// The shape's part of the sketch begins alike for every shape: the canvas
// set up for the sketch, the scale taken from the extent, and the outline —
// member faces and supports.
struct SketchOutline : CanvasState {
  float s, T;
  int n;
  std::vector<LiningMember> chain;
  SketchOutline(CBase_SGT& canvas, const CLiningSection& sec, int type) : CanvasState(canvas) {
    c.SetCurStyle("HZ");
    // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
    c.m_fArrowLen = 0.5f * sec.m_fTextHeight;
    c.m_fArrowWidth = 0.2f * sec.m_fTextHeight;
    s = sec.m_fDrawScale = DrawScale(sec);
    T = sec.m_fTextHeight;
    n = sec.Segments();
    chain = sec.GeometryChain();
    if (const auto* inv = dynamic_cast<const CLiningArchWallInvert*>(&sec)) DrawInvertWallOutline(c, *inv, n, s);
    else if (const auto* ring = dynamic_cast<const CLiningCircle*>(&sec)) DrawRingFaces(c, *ring, s);
    else if (const auto* metro = dynamic_cast<const CLiningThreeCentreMetro*>(&sec)) DrawMetroFaces(c, *metro, s);
    else if (const auto* hs = dynamic_cast<const CLiningHorseshoe*>(&sec)) DrawHorseshoeOutline(c, *hs, s);
    else DrawChain(c, sec, chain, n, nullptr, 0, s, T, "7", type);
    DrawSupports(c, sec, chain, n, s, T, sec.IsSymmetric());
  }
};

// Every shape's sketch: the base's loads, the outline, then the shape's own
// dimensions in a state of their own.
template <typename F>
int SketchWith(const CLiningSection& sec, CBase_SGT* c, int type, F dimensions) {
  if (!c) return -1;
  CanvasState sketch(*c);
  c->SetCurStyle("HZ");
  // Arrow heads in proportion to the texts, so short load arrows keep their shafts.
  c->m_fArrowLen = 0.5f * sec.m_fTextHeight;
  c->m_fArrowWidth = 0.2f * sec.m_fTextHeight;
  // The base's part first — the loads, at the scale it takes from the
  // extent — then the shape's outline and its dimensions over them.
  sec.CLiningSection::DrawSketch(c);
  SketchOutline o(*c, sec, type);
  CanvasState d(*c);
  dimensions(o);
  return 0;
}

}  // namespace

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

int CLiningShapeRecord::DrawSketch(CBase_SGT* c) const {
  return SketchWith(*this, c, m_nType, [&](SketchOutline& o) { DrawDimensions(*c, *this, o.chain, o.n, o.s, o.T); });
}
int CLiningShapeRecord::DrawShapeLoads(CBase_SGT* c) const {
  if (!c) return -1;
  CanvasState state(*c);
  DrawGrouting(*c, *this, GeometryChain(), Segments(), m_fDrawScale, m_fTextHeight, IsSymmetric());
  return 1;
}



// The shapes held as data-file records, each with its own dimensions and
// grouting arrows.
#define LINING_RECORD_SKETCH(Shape, Dimensions, Grouting)                                        \
  int Shape::DrawSketch(CBase_SGT* c) const {                                                    \
    return SketchWith(*this, c, m_nType, [&](SketchOutline& o) { Dimensions(*c, *this, o.s, o.T); }); \
  }                                                                                              \
  int Shape::DrawShapeLoads(CBase_SGT* c) const {                                                \
    if (!c) return -1;                                                                           \
    CanvasState state(*c);                                                                       \
    Grouting(*c, *this, GetLoads(), m_fDrawScale, m_fTextHeight);                                \
    return 1;                                                                                    \
  }
#undef LINING_RECORD_SKETCH

// The shared pens, for the shapes whose drawings live in files of their own.
namespace shapepen {
std::array<double, 2> RadiusArrow(CBase_SGT& c, double cx, double cy, double R, double angleDeg, double height,
                                  bool cutLong, float s, float T, bool textAside) {
  return DrawRadiusArrow(c, cx, cy, R, angleDeg, height, cutLong, s, T, textAside);
}
void ArrowDimension(CBase_SGT& c, float x1, float y1, float x2, float y2, double value, float f, float h,
                    bool byFirst) {
  DrawArrowDimension(c, x1, y1, x2, y2, value, f, h, byFirst);
}
void CrownGrouting(CBase_SGT& c, const CLiningLoads& L, double face, double cy, double thetaDeg, double g, float s,
                   float T) {
  DrawCrownGroutingArc(c, L, face, cy, thetaDeg, g, s, T);
}
void TaperedFace(CBase_SGT& c, double cx, double cy, double R, double a0, double a1, double t0, double t1, int face,
                 float s) {
  DrawTaperedFace(c, cx, cy, R, a0, a1, t0, t1, face, s);
}
void SketchSizes(CBase_SGT& c, float T) { BeginSketchSizes(c, T); }
}  // namespace shapepen

}  // namespace lining

int CLiningItem::DrawSketch(CBase_SGT& c, int title) const {
  const lining::CLiningSection* sec = GetSection();
  // A shape that cannot be formed has no sketch.
  if (!sec || !sec->CheckShape().empty()) return -1;
  using namespace lining;
  c.Push_ENV();
  sec->m_nSketchTitle = title ? 1 : 0;
  sec->DrawSketch(&c);
  c.Pop_ENV();
  return 0;
}
