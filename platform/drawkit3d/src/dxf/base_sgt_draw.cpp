// Hatches, label symbols, sheet frames and diagrams of the canvas.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/shx.h"
#include "dxf_affine.h"
#include "mfc/paths.h"

namespace {

// A point in drawing units, after PX and PY, kept in double so that the cross products and
// intersections below lose little precision.
struct Pt {
  double x, y;
};

// One line family of a hatch pattern (acad.pat form), dashes left out.
struct PatFamily {
  // Angles are in degrees. Draw_Hatch takes the distance between lines from the size of dy times
  // the hatch scale, and x0, y0 as a point one of the lines passes through.
  double angle, x0, y0, dx, dy;
};

// Hatch lines closer than this many per family are thinned.
constexpr int kMaxHatchLines = 20000;

// Appends the line families found under the header "*name" to out, ignoring letter case. False
// means the file did not open or out is still empty, so a pattern that is not in the file also
// gives false.
bool ReadPatFile(const char* path, const char* name, std::vector<PatFamily>& out) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  char line[1024];
  bool in = false;
  while (std::fgets(line, sizeof line, f)) {
    CString s(line);
    s.Trim();
    if (s.IsEmpty() || s[0] == ';') continue;
    if (s[0] == '*') {
      // The next header ends the wanted pattern, so the first entry of that name wins and a later
      // one of the same name is not merged in.
      if (in) break;
      // The name runs from after the star to the comma: for "*ANSI31, iron" the comma is at 7 and
      // Mid(1, 6) gives "ANSI31". A header without a comma is all name.
      int comma = s.Find(',');
      CString n = comma < 0 ? s.Mid(1) : s.Mid(1, comma - 1);
      n.Trim();
      in = n.CompareNoCase(name) == 0;
      continue;
    }
    if (!in) continue;
    double v[5] = {0, 0, 0, 0, 0};
    int k = 0, pos = 0;
    while (k < 5 && pos >= 0) {
      CString tok = s.Tokenize(",", pos);
      // An empty token with pos negative is the end of the line, not a number. Counting it would
      // let a line of four numbers pass as five.
      if (pos < 0 && tok.IsEmpty()) break;
      v[k++] = std::atof(tok);
    }
    // Shorter lines are dropped. Numbers after the fifth, the dash lengths, are never read, so a
    // dashed pattern comes out in full lines.
    if (k >= 5) out.push_back(PatFamily{v[0], v[1], v[2], v[3], v[4]});
  }
  std::fclose(f);
  return !out.empty();
}

// Twice the signed area of o, a, b, positive when they turn counterclockwise: (0,0), (1,0), (0,1)
// gives 1.
double Cross(const Pt& o, const Pt& a, const Pt& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counterclockwise, which Triangulate checks before calling. A point on an edge
// counts as inside, so a corner touching the ear's border blocks that ear.
bool InTriangle(const Pt& p, const Pt& a, const Pt& b, const Pt& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple polygon; triangles as index triples.
std::vector<int> Triangulate(std::vector<Pt> poly) {
  std::vector<int> tris;
  double area = 0;
  // The cross products about the origin add up to twice the signed area; only the sign is used, to
  // find which way the outline runs.
  for (size_t i = 0; i < poly.size(); ++i) area += Cross({0, 0}, poly[i], poly[(i + 1) % poly.size()]);
  std::vector<int> idx(poly.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  // The index list is turned, not the points, so the triples returned still fit the caller's own
  // array. The ear test below relies on counterclockwise order.
  if (area < 0) std::reverse(idx.begin(), idx.end());
  // A pass either removes one corner or leaves the loop, so n corners take at most n - 3 passes,
  // far below this cap.
  int guard = static_cast<int>(idx.size() * idx.size()) + 10;
  while (idx.size() > 3 && guard-- > 0) {
    bool cut = false;
    const size_t m = idx.size();
    for (size_t i = 0; i < m; ++i) {
      int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
      // An inward or straight corner is no ear: its triangle would lie outside the polygon or have
      // no area.
      if (Cross(poly[a], poly[b], poly[c]) <= 0) continue;
      bool empty = true;
      for (int j : idx)
        if (j != a && j != b && j != c && InTriangle(poly[j], poly[a], poly[b], poly[c])) {
          empty = false;
          break;
        }
      if (!empty) continue;
      tris.insert(tris.end(), {a, b, c});
      // The erase shifts the indices and makes m stale, so the scan must stop here and start again
      // on the shorter list.
      idx.erase(idx.begin() + static_cast<long>(i));
      cut = true;
      break;
    }
    if (!cut) break;  // not simple: the rest is left unfilled
  }
  // The last three corners are the final triangle, so a simple polygon of n corners gives n - 2: a
  // convex square loses one ear and keeps one triangle. More than three left means the loop gave
  // up, and they are not filled.
  if (idx.size() == 3) tris.insert(tris.end(), {idx[0], idx[1], idx[2]});
  return tris;
}

}  // namespace

// Fills a polygon with solid triangles for the name SOLID, else with parallel lines cut to the
// outline. Returns 1 when something was drawn, otherwise 0.
int CBase_SGT::Draw_Hatch(int n, const float* xs, const float* ys, const float*, const char* patFile,
                          const char* patName, float angle, float scale, int, int) {
  if (n < 3 || !xs || !ys) return 0;
  std::vector<Pt> poly;
  // The outline is converted first, so pattern spacing and scale count in drawing units and do not
  // change with the canvas scale.
  for (int i = 0; i < n; ++i) poly.push_back(Pt{PX(xs[i]), PY(ys[i])});
  // A closing point that repeats the first would be a duplicate corner for Triangulate. Three
  // points are kept as they are, since dropping one would leave no polygon.
  if (poly.size() > 3 && std::fabs(poly.front().x - poly.back().x) < 1e-9 &&
      std::fabs(poly.front().y - poly.back().y) < 1e-9)
    poly.pop_back();
  if (poly.size() < 3) return 0;

  CString name(patName ? patName : "");
  name.Trim();
  if (name.CompareNoCase("SOLID") == 0) {
    std::vector<int> t = Triangulate(poly);
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
      const Pt &a = poly[static_cast<size_t>(t[i])], &b = poly[static_cast<size_t>(t[i + 1])],
               &c = poly[static_cast<size_t>(t[i + 2])];
      // A SOLID has four corners; giving the third twice makes it a triangle.
      AddSolid(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y),
               static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.x), static_cast<float>(c.y));
    }
    return t.empty() ? 0 : 1;
  }

  // A scale of 0 would give every family zero spacing and leave the hatch empty.
  if (scale <= 0) scale = 1;
  std::vector<PatFamily> fams;
  if (patFile && *patFile && !name.IsEmpty()) {
    CString path = paths::Normalize(patFile);
    // The path is tried as given before the search that ignores case. Without a slash ReverseFind
    // gives -1, so the folder part is empty and the whole path is the file name.
    if (!paths::FileExists(path)) {
      int slash = path.ReverseFind('/');
      path = paths::FindNoCase(path.Left(slash + 1), path.Mid(slash + 1));
    }
    ReadPatFile(path, name, fams);
  }
  if (fams.empty()) fams.push_back(PatFamily{45, 0, 0, 0, 3.175});

  int drawn = 0;
  for (const PatFamily& f : fams) {
    const double a = DxfRad(f.angle + angle);
    // u runs along the lines and n across them. A line is then the set of points whose product
    // with n equals one value s, and a place on it is the product with u.
    const double ux = std::cos(a), uy = std::sin(a), nx = -uy, ny = ux;
    double spacing = std::fabs(f.dy) * scale;
    // Zero spacing would divide by zero below, and the loop over s would not advance.
    if (spacing <= 0) continue;
    // The family's origin, scaled and turned with the pattern.
    const double ca = std::cos(DxfRad(angle)), sa = std::sin(DxfRad(angle));
    const double ox = (f.x0 * ca - f.y0 * sa) * scale, oy = (f.x0 * sa + f.y0 * ca) * scale;
    double smin = 1e300, smax = -1e300;
    for (const Pt& p : poly) {
      double s = p.x * nx + p.y * ny;
      smin = std::min(smin, s);
      smax = std::max(smax, s);
    }
    // Widens the spacing instead of cutting the hatch short: an extent of 100000 at spacing 1 is
    // drawn at spacing 5.
    if ((smax - smin) / spacing > kMaxHatchLines) spacing = (smax - smin) / kMaxHatchLines;
    // The offset comes from the pattern and not from the polygon, so neighbouring areas with the
    // same pattern, angle and scale have their lines in step unless one was thinned.
    const double s0 = ox * nx + oy * ny;
    // The first line at or above the lowest corner: with s0 = 0, smin = 10 and spacing 3, k is 4
    // and the first line lies at 12.
    double k = std::ceil((smin - s0) / spacing);
    std::vector<double> cuts;
    for (double s = s0 + k * spacing; s <= smax; s += spacing) {
      cuts.clear();
      for (size_t i = 0; i < poly.size(); ++i) {
        const Pt& p = poly[i];
        const Pt& q = poly[(i + 1) % poly.size()];
        double sp = p.x * nx + p.y * ny, sq = q.x * nx + q.y * ny;
        // Each edge owns its lower end but not its upper one. A corner the line passes through is
        // thus counted once, a peak not at all and a valley twice, which keeps the cuts even in
        // number. An edge parallel to the line fails both tests, so sq - sp is not zero below.
        if ((sp <= s && s < sq) || (sq <= s && s < sp)) {
          double t = (s - sp) / (sq - sp);
          double x = p.x + t * (q.x - p.x), y = p.y + t * (q.y - p.y);
          cuts.push_back(x * ux + y * uy);
        }
      }
      std::sort(cuts.begin(), cuts.end());
      // Sorted cuts alternate between entering and leaving the polygon: 2, 5, 8, 9 gives the
      // pieces 2 to 5 and 8 to 9, with the notch between them left open.
      for (size_t i = 0; i + 1 < cuts.size(); i += 2) {
        AddLineW(static_cast<float>(ux * cuts[i] + nx * s), static_cast<float>(uy * cuts[i] + ny * s),
                 static_cast<float>(ux * cuts[i + 1] + nx * s), static_cast<float>(uy * cuts[i + 1] + ny * s));
        ++drawn;
      }
    }
  }
  return drawn > 0 ? 1 : 0;
}

// --- symbols -----------------------------------------------------------------------------

void CBase_SGT::Draw_TuMianXian(float x1, float y1, float x2, float y2, float size, int side) {
  AddLineW(PX(x1), PY(y1), PX(x2), PY(y2));
  const double X1 = PX(x1), Y1 = PY(y1), X2 = PX(x2), Y2 = PY(y2);
  const double len = std::hypot(X2 - X1, Y2 - Y1);
  // The base line is already drawn by now, so a bad size costs only the ticks, and a zero length
  // is kept out of the divisions below.
  if (len <= 0 || size <= 0) return;
  const double ux = (X2 - X1) / len, uy = (Y2 - Y1) / len;
  double nx = uy, ny = -ux;  // right of the line
  if (!side) {
    nx = -nx;
    ny = -ny;
  }
  // Ticks stand at whole multiples of size from the start, which has none itself: length 10 with
  // size 3 gives ticks at 3, 6 and 9. Size is in drawing units.
  const int count = std::min(2000, static_cast<int>(len / size));
  for (int i = 1; i <= count; ++i) {
    const double px = X1 + ux * size * i, py = Y1 + uy * size * i;
    // n - u is the square root of 2 long, so the factor makes each tick as long as size, leaning
    // back at 45 degrees towards the start.
    const double qx = px + (nx - ux) * size * 0.7071, qy = py + (ny - uy) * size * 0.7071;
    AddLineW(static_cast<float>(px), static_cast<float>(py), static_cast<float>(qx), static_cast<float>(qy));
  }
}

void CBase_SGT::Draw_TuMing(float x, float y, const char* text, int underline, int second) {
  const float h = m_fTitleHeight;
  // The text is created first at a dummy place, because its width is measured from the string and
  // width factor the entity ends up with. It is then centred on x with its base at y.
  auto* dummy = Draw_Text(0, 0, h, 0, text);
  const float w = CShx::TextWidth(dummy->m_strText, h, dummy->m_fWidthFactor);
  const float X = PX(x), Y = PY(y);
  dummy->m_fX = X - w / 2;
  dummy->m_fY = Y;
  const float lw = m_fTitleLineWidth;
  if (underline) {
    auto* p = Stamp(new DxfPolyline);
    p->m_aVertex.push_back(DxfVertex{X - w / 2, Y - 0.3f * h, 0, lw, lw, 0});
    p->m_aVertex.push_back(DxfVertex{X + w / 2, Y - 0.3f * h, 0, 0, 0, 0});
    AppendEntity(p);
  }
  // The thin line keeps its place even without the thick one: with h = 5 and lw = 0.5 they lie 1.5
  // and 2.75 below the text's base.
  if (second) AddLineW(X - w / 2, Y - 0.3f * h - 2.5f * lw, X + w / 2, Y - 0.3f * h - 2.5f * lw);
}

void CBase_SGT::Draw_ZhouFu(float x1, float y1, float x2, float y2, const char* text) {
  const float R = m_fZhouFuSize * m_fBiLiChi;
  const double X1 = PX(x1), Y1 = PY(y1), X2 = PX(x2), Y2 = PY(y2);
  double len = std::hypot(X2 - X1, Y2 - Y1);
  // Without a length there is no direction, so the circle is put straight above the point and no
  // line is drawn.
  double ux = 0, uy = 1;
  if (len > 0) {
    ux = (X2 - X1) / len;
    uy = (Y2 - Y1) / len;
    AddLineW(static_cast<float>(X1), static_cast<float>(Y1), static_cast<float>(X2), static_cast<float>(Y2));
  }
  // The centre is one radius past the line's end, so the line stops at the rim and does not run
  // into the text.
  const double cx = X2 + ux * R, cy = Y2 + uy * R;
  auto* c = Stamp(new DxfCircle);
  c->m_fCX = static_cast<float>(cx);
  c->m_fCY = static_cast<float>(cy);
  c->m_fR = R;
  AppendEntity(c);
  const float h = R;
  AddText(0, 0, h, 0, text);
  // AddText leaves the new text at the tail of the list. Append nothing between the two lines, or
  // the cast takes another entity for the text.
  auto* t = static_cast<DxfText*>(m_pTail);
  const float w = CShx::TextWidth(t->m_strText, h, t->m_fWidthFactor);
  t->m_fX = static_cast<float>(cx - w / 2);
  t->m_fY = static_cast<float>(cy - h / 2);
}

// Number 4, grade 2, diameter 16 gives "4D16". A grade outside 1 to 8 takes the "Φ" sign instead
// of reading past the table.
CString CBase_SGT::FormString_GJ_nqd(int number, int grade, int diameter) {
  static const char* const kSigns[] = {"d", "D", "E", "F", "G", "P", "Q", "R"};
  return CStringFormat("%d%s%d", number, grade >= 1 && grade <= 8 ? kSigns[grade - 1] : "Φ", diameter);
}

CString CBase_SGT::FormString_GJ_qdas(int grade, int diameter, int spacing) {
  // The letter is the one the bar-set label gives the same grade, so the two read alike.
  CString set = FormString_GJ_nqd(1, grade, diameter);
  // The number 1 passed above is a single character, so skipping one leaves sign and diameter:
  // "1d8" with spacing 200 becomes "d8@200".
  return CStringFormat("%s@%d", set.GetString() + 1, spacing);
}

// The text's offset from the leader's end is one canvas unit each way, whatever the text height.
void CBase_SGT::Draw_GangJin_BiaoZhu(float x, float y, float dx, float dy, float height, const char* text) {
  Draw_Line(x, y, x + dx, y + dy, 0);
  Draw_Text(x + dx + 1, y + dy - 1, height, 0, text);
}

// Draws a triangle standing on its tip at (x, y), its top edge prolonged to one side to carry the
// text. A nonzero side turns text and line to the left.
void CBase_SGT::Draw_BiaoGao_Text(float x, float y, const char* text, int side) {
  const float s = m_fBiaoGaoSize * m_fBiLiChi, X = PX(x), Y = PY(y);
  const float dir = side ? -1.0f : 1.0f;
  AddLineW(X, Y, X - s, Y + s);
  AddLineW(X - s, Y + s, X + s, Y + s);
  AddLineW(X + s, Y + s, X, Y);
  const float wf = StyleWidthFactor(text);
  const float w = CShx::TextWidth(text, s, wf);
  const float xEnd = X + dir * (s + w + 0.5f * s);
  AddLineW(X + dir * s, Y + s, xEnd, Y + s);
  // Texts start at their left end, so the left-hand one begins at the far end of the line. With s
  // = 3 and w = 10 the line ends 14.5 from the tip; the text covers 1.5 to 11.5 on the right, or
  // -14.5 to -4.5 on the left.
  AddText(side ? xEnd : X + 0.5f * s, Y + 1.25f * s, s, 0, text, wf);
}

void CBase_SGT::Draw_BiaoGao(float x, float y, float value, int side) {
  Draw_BiaoGao_Text(x, y, CStringFormat("%.3f", value), side);
}

void CBase_SGT::Draw_Cut_Sym(float x1, float y1, float x2, float y2) {
  const double X1 = PX(x1), Y1 = PY(y1), X2 = PX(x2), Y2 = PY(y2);
  const double len = std::hypot(X2 - X1, Y2 - Y1);
  if (len <= 0) return;
  // The zigzag takes up s along the line, so the cap leaves at least a quarter of the length
  // straight at either end: length 10 gives s at most 5 and 2.5 on each side.
  const double s = std::min<double>(m_fCutSymSize * m_fBiLiChi, len / 2);
  const double ux = (X2 - X1) / len, uy = (Y2 - Y1) / len, nx = -uy, ny = ux;
  const double mx = (X1 + X2) / 2, my = (Y1 + Y2) / 2;
  const Pt pts[6] = {{X1, Y1},
                     {mx - ux * s / 2, my - uy * s / 2},
                     {mx - ux * s / 4 + nx * s, my - uy * s / 4 + ny * s},
                     {mx + ux * s / 4 - nx * s, my + uy * s / 4 - ny * s},
                     {mx + ux * s / 2, my + uy * s / 2},
                     {X2, Y2}};
  for (int i = 0; i < 5; ++i)
    AddLineW(static_cast<float>(pts[i].x), static_cast<float>(pts[i].y), static_cast<float>(pts[i + 1].x),
             static_cast<float>(pts[i + 1].y));
}

// The first reserved argument stands the sheet upright (its short side across)
// for a drawing laid out on a standing sheet.
int CBase_SGT::Draw_TuKuang(float x, float y, int sheet, int upright, int) {
  // ISO sheets A0 to A4 in millimetres, long side first; upright swaps the two columns.
  static const float kSize[5][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};
  if (sheet < 0 || sheet > 4) return 0;
  const float k = m_fBiLiChi, W = kSize[sheet][upright ? 1 : 0] * k, H = kSize[sheet][upright ? 0 : 1] * k;
  const float X = PX(x), Y = PY(y);
  // The wide binding margin stays on the left edge, also when the sheet stands upright.
  const float margin = (sheet <= 2 ? 10.0f : 5.0f) * k, bind = 25.0f * k;
  auto rect = [&](float x0, float y0, float x1, float y1, float width) {
    auto* p = Stamp(new DxfPolyline);
    p->m_aVertex = {DxfVertex{x0, y0, 0, width, width, 0}, DxfVertex{x1, y0, 0, width, width, 0},
                    DxfVertex{x1, y1, 0, width, width, 0}, DxfVertex{x0, y1, 0, width, width, 0}};
    // Flag 1 closes the polyline, so four vertices give all four sides.
    p->m_nFlags = 1;
    AppendEntity(p);
  };
  rect(X, Y, X + W, Y + H, 0);
  const float ix0 = X + bind, iy0 = Y + margin, ix1 = X + W - margin, iy1 = Y + H - margin;
  rect(ix0, iy0, ix1, iy1, 0.7f * k);
  // Title block in the lower right corner: 180 x 40 in four rows.
  const float tw = 180 * k, th = 40 * k;
  // The block does not shrink with the sheet. On an upright A4 the frame is 210 - 25 - 5 = 180
  // wide, just the width of the block.
  rect(ix1 - tw, iy0, ix1, iy0 + th, 0.5f * k);
  for (int r = 1; r < 4; ++r) AddLineW(ix1 - tw, iy0 + th * r / 4, ix1, iy0 + th * r / 4);
  AddLineW(ix1 - tw / 2, iy0, ix1 - tw / 2, iy0 + th);
  return 1;
}

// --- diagrams -------------------------------------------------------------------------------

namespace {

// Keeps a flat range from dividing by zero: values equal to lo then land at the start of the axis.
// A reversed range keeps its negative sign and runs backwards.
double Span(double lo, double hi) { return std::fabs(hi - lo) > 1e-12 ? hi - lo : 1.0; }

// A tick's value, computed as a fraction of the axis range, with the float
// noise of that sum ("-1.555e-07" at the zero tick) taken off.
CString AxisNumber(double v, double range) { return CStringFormat("%.4g", PrintedValue(v, range)); }

}  // namespace

// Position, w and h are in canvas units but ts is a text height in drawing units, hence the
// divisions by the scale wherever text size moves something.
void CBase_SGT::DrawCurveFrame(float x0, float y0, float xmin, float xmax, float ymin, float ymax, float w, float h,
                               int xDiv, int yDiv, const char* t1, const char* t2, int swap, float ts) {
  const float xs[4] = {x0, x0 + w, x0 + w, x0}, ys[4] = {y0, y0, y0 + h, y0 + h};
  Draw_Pline(4, xs, ys, 0, 1);
  // Horizontal axis: the argument, or the value when swapped.
  const double hLo = swap ? ymin : xmin, hHi = swap ? ymax : xmax;
  const double vLo = swap ? xmin : ymin, vHi = swap ? xmax : ymax;
  // At least one division, since both loops divide by these. Ranges, divisions and titles must be
  // swapped together, or the numbers no longer fit the curve from DrawCurveLine.
  const int hDiv = std::max(1, swap ? yDiv : xDiv), vDiv = std::max(1, swap ? xDiv : yDiv);
  const float wf = StyleWidthFactor(), tick = ts * 0.5f / std::fabs(m_fScale);
  for (int i = 0; i <= hDiv; ++i) {
    const float x = x0 + w * i / hDiv;
    Draw_Line(x, y0, x, y0 - tick);
    CString s = AxisNumber(hLo + (hHi - hLo) * i / hDiv, std::max(std::fabs(hLo), std::fabs(hHi)));
    float tw = CShx::TextWidth(s, ts, wf) / std::fabs(m_fScale);
    Draw_Text(x - tw / 2, y0 - tick - ts * 1.3f / std::fabs(m_fScale), ts, 0, s);
  }
  // The widest number is remembered so that the vertical title, placed last, clears all of them.
  float maxLabel = 0;
  for (int i = 0; i <= vDiv; ++i) {
    const float y = y0 + h * i / vDiv;
    Draw_Line(x0, y, x0 - tick, y);
    CString s = AxisNumber(vLo + (vHi - vLo) * i / vDiv, std::max(std::fabs(vLo), std::fabs(vHi)));
    float tw = CShx::TextWidth(s, ts, wf) / std::fabs(m_fScale);
    maxLabel = std::max(maxLabel, tw);
    // Taking off the number's own width lines the labels up on their right ends, just left of the
    // ticks.
    Draw_Text(x0 - tick * 2 - tw, y - ts * 0.5f / std::fabs(m_fScale), ts, 0, s);
  }
  const char* hTitle = swap ? t2 : t1;
  const char* vTitle = swap ? t1 : t2;
  const float s1 = std::fabs(m_fScale);
  if (hTitle && *hTitle) {
    float tw = CShx::TextWidth(hTitle, ts, StyleWidthFactor(hTitle)) / s1;
    Draw_Text(x0 + w / 2 - tw / 2, y0 - tick - ts * 3.0f / s1, ts, 0, hTitle);
  }
  if (vTitle && *vTitle) {
    float tw = CShx::TextWidth(vTitle, ts, StyleWidthFactor(vTitle)) / s1;
    // Turned by 90 degrees the title runs upwards, so half its width comes off y, not x, to centre
    // it.
    Draw_Text(x0 - tick * 2 - maxLabel - ts * 0.8f / s1, y0 + h / 2 - tw / 2, ts, 90, vTitle);
  }
}

void CBase_SGT::DrawCurveLine(float x0, float y0, int n, const float* xs, const float* ys, float xmin, float xmax,
                              float ymin, float ymax, float w, float h, int swap) {
  if (n < 1 || !xs || !ys) return;
  std::vector<float> px(static_cast<size_t>(n)), py(static_cast<size_t>(n));
  const double sx = Span(xmin, xmax), sy = Span(ymin, ymax);
  for (int i = 0; i < n; ++i) {
    // Fractions of the axis range: 4 on an axis from 0 to 10 with w = 50 lies 20 right of x0.
    // Nothing is clipped, so samples outside the range are drawn outside the frame.
    const double u = (xs[i] - xmin) / sx, v = (ys[i] - ymin) / sy;
    px[static_cast<size_t>(i)] = static_cast<float>(x0 + (swap ? v : u) * w);
    py[static_cast<size_t>(i)] = static_cast<float>(y0 + (swap ? u : v) * h);
  }
  if (n == 1)
    Draw_Point(px[0], py[0]);
  else
    Draw_Lines(n, px.data(), py.data());
}

void CBase_SGT::Draw_Curve(float x0, float y0, int n, const float* xs, const float* ys, float xmin, float xmax,
                           float ymin, float ymax, float width, float height, int xDiv, int yDiv, const char* title1,
                           const char* title2, int frame, int curve, int swap, float textSize, int) {
  // Without a text size, 1/25 of the plot's height in drawing units is used: height 100 at scale
  // 0.5 gives 2.
  const float ts = textSize > 0 ? textSize : std::fabs(height * m_fScale) / 25.0f;
  // Frame and curve are switched separately, so a further call with frame 0 and the same ranges
  // and size lays another curve into an existing frame.
  if (frame) DrawCurveFrame(x0, y0, xmin, xmax, ymin, ymax, width, height, xDiv, yDiv, title1, title2, swap, ts);
  if (curve) DrawCurveLine(x0, y0, n, xs, ys, xmin, xmax, ymin, ymax, width, height, swap);
}

void CBase_SGT::Draw_Curve2(float x0, float y0, int n, const float* xs, const float* ys1, const float* ys2,
                            float xmin, float xmax, float ymin, float ymax, float width, float height, int xDiv,
                            int yDiv, const char* title1, const char* title2, int frame, int curve, int swap,
                            float textSize, int) {
  const float ts = textSize > 0 ? textSize : std::fabs(height * m_fScale) / 25.0f;
  if (frame) DrawCurveFrame(x0, y0, xmin, xmax, ymin, ymax, width, height, xDiv, yDiv, title1, title2, swap, ts);
  // Both rows share xs and one value range, which has to cover the two of them. A null row is
  // skipped by DrawCurveLine.
  if (curve) {
    DrawCurveLine(x0, y0, n, xs, ys1, xmin, xmax, ymin, ymax, width, height, swap);
    DrawCurveLine(x0, y0, n, xs, ys2, xmin, xmax, ymin, ymax, width, height, swap);
  }
}

// --- creation ---------------------------------------------------------------------------------

CBase_SGT* NewMemDxf(const CBase_SGT* templ) {
  auto* c = new CBase_SGT;
  c->New_MemDxf();
  // Tables, current settings and dimension style are taken over, but no entities, and neither
  // scale nor origin is set here. The caller owns the returned canvas.
  if (templ) {
    c->m_aLayer = templ->m_aLayer;
    c->m_aLType = templ->m_aLType;
    c->m_aStyle = templ->m_aStyle;
    c->TablesChanged();
    c->m_nCurColor = templ->m_nCurColor;
    c->m_strCurLayer = templ->m_strCurLayer;
    c->m_strCurLType = templ->m_strCurLType;
    c->m_strCurStyle = templ->m_strCurStyle;
    c->m_fBiLiChi = templ->m_fBiLiChi;
    c->m_fTextHeight = templ->m_fTextHeight;
    c->m_fArrowLen = templ->m_fArrowLen;
    c->m_fArrowWidth = templ->m_fArrowWidth;
    c->m_DimStyle = templ->m_DimStyle;
  }
  return c;
}

// --- label room -----------------------------------------------------------------------------

CFRect CLabelRoom::TextBox(const CBase_SGT& canvas, float x, float y, float height, const char* text) {
  // Height comes in drawing units while the box is in canvas units: height 5 at scale 0.5 is 10
  // high with a margin of 1. The box's top holds the smaller y, as IsFree expects.
  const float h = height / std::fabs(canvas.m_fScale), margin = 0.1f * h;
  return CFRect(x - margin, y - margin, x + canvas.TextWidth(text, height) + margin, y + h + margin);
}

// Strict comparisons let boxes that only share an edge count as free.
bool CLabelRoom::IsFree(const CFRect& box) const {
  for (const CFRect& t : m_taken)
    if (box.left < t.right && t.left < box.right && box.top < t.bottom && t.top < box.bottom) return false;
  return true;
}

// First come, first served: a refused box is not recorded, so the caller can try another place,
// and labels that matter most should be offered first.
bool CLabelRoom::Take(const CFRect& box) {
  if (!IsFree(box)) return false;
  m_taken.push_back(box);
  return true;
}

// Call this before the first Take if new labels are to keep clear of the texts already drawn.
void CLabelRoom::BlockTexts(const CBase_SGT& canvas) {
  // Undoes the canvas mapping below: with origin 100 and scale 2, a left edge at 150 goes back to
  // 25.
  const float s = std::fabs(canvas.m_fScale);
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const CFRect b = static_cast<const DxfText*>(e)->GetBox();
    // Drawing units back to the canvas's own.
    Block(CFRect((b.left - canvas.m_fOrgX) / s, (b.top - canvas.m_fOrgY) / s, (b.right - canvas.m_fOrgX) / s,
                 (b.bottom - canvas.m_fOrgY) / s));
  }
}
