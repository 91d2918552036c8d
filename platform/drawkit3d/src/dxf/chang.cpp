// Contour tracing and colour bands of a triangle-mesh field.
#include "drawkit3d/chang.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"

// Nothing needs releasing by hand here, since the members free themselves.
CChang::~CChang() = default;

int CChang::DrawNet(CDC*, const CRect&, const CFCoor&) { return 0; }
int CChang::DrawNet3D(CDC*, const CRect&, const CFCoor&) { return 0; }
int CChang::Draw_CaiSeTu(CDC*, const CRect&, const CFCoor&, int, float) { return 0; }
int CChang::Draw_TuLi(CDC*, const CRect&, const CFCoor&) { return 0; }

// Returns 0 and leaves lo and hi untouched when there are no nodes, so callers must test the
// result before reading either.
int CChang::GetMinMax(double& lo, double& hi) const {
  if (m_aNode.empty()) return 0;
  lo = hi = m_aNode[0].value;
  for (const CChangNode& n : m_aNode) lo = std::min(lo, n.value), hi = std::max(hi, n.value);
  return 1;
}

namespace {

// Triangle corners are node numbers counted from 1, so node k sits at m_aNode[k - 1]. A triangle
// has to pass this test before that subtraction is used as an index; with 4 nodes, 0 and 5 are
// both refused.
bool ValidTri(const CChangTri& t, size_t count) {
  for (int k : t.n)
    if (k < 1 || static_cast<size_t>(k) > count) return false;
  return true;
}

}  // namespace

int CChang::Trace(double interval, CBase_SGT* dxf, float scale) {
  double lo, hi;
  // Writing !(interval > 0) also turns away NaN, which a plain interval <= 0 would let through.
  if (!dxf || !GetMinMax(lo, hi) || !(interval > 0) || !std::isfinite(interval)) return 0;
  int pieces = 0;
  // The small addend saves a level that rounding leaves just under a whole step: 0.3 / 0.1 comes
  // out as 2.9999999999999996 and would floor to 2 instead of 3.
  const int levels = static_cast<int>(std::floor((hi - lo) / interval + 1e-9));
  // Levels start one interval above the minimum, and the loop ends after 999 of them however small
  // the interval is.
  for (int k = 1; k <= levels && k < 1000; ++k) {
    const double c = lo + k * interval;
    for (const CChangTri& t : m_aTri) {
      if (!ValidTri(t, m_aNode.size())) continue;
      float px[2], py[2];
      int found = 0;
      for (int e = 0; e < 3 && found < 2; ++e) {
        const CChangNode& a = m_aNode[t.n[e] - 1];
        const CChangNode& b = m_aNode[t.n[(e + 1) % 3] - 1];
        // Half-open crossing test so a level through a node is counted once.
        if ((a.value < c) != (b.value < c)) {
          // The two values lie on different sides of c here, so the divisor is not zero. For
          // values 2 and 6 with c = 3, s is 0.25, a quarter of the way from a to b.
          const double s = (c - a.value) / (b.value - a.value);
          px[found] = static_cast<float>(a.x + s * (b.x - a.x));
          py[found] = static_cast<float>(a.y + s * (b.y - a.y));
          ++found;
        }
      }
      // Going once round three corners, the side of c changes twice or not at all, so a crossed
      // triangle gives exactly one straight piece.
      if (found == 2) {
        dxf->Draw_Line(px[0] * scale, py[0] * scale, px[1] * scale, py[1] * scale, 0.0f);
        ++pieces;
      }
    }
  }
  return pieces;
}

// Paints each valid triangle in one flat colour chosen from the mean of its corner values, and
// returns how many hatches were accepted. The current colour is changed per triangle, hence the
// Push_ENV and Pop_ENV pair around the loop.
int CChang::Fill(CBase_SGT* dxf, float scale) {
  double lo, hi;
  if (!dxf || !GetMinMax(lo, hi)) return 0;
  static const int kColours[10] = {5, 4, 140, 3, 70, 2, 40, 30, 1, 6};
  dxf->Push_ENV();
  int count = 0;
  for (const CChangTri& t : m_aTri) {
    if (!ValidTri(t, m_aNode.size())) continue;
    float xs[3], ys[3];
    double v = 0;
    for (int k = 0; k < 3; ++k) {
      const CChangNode& n = m_aNode[t.n[k] - 1];
      xs[k] = n.x * scale, ys[k] = n.y * scale, v += n.value / 3;
    }
    // A mean at the top of the range gives 10, hence the cap at 9, and a flat field would divide
    // by zero, so it takes band 0. With lo = 0, hi = 50 and a mean of 23, 4.6 is cut to band 4,
    // which is colour 70.
    const int band = hi > lo ? std::min(9, static_cast<int>((v - lo) / (hi - lo) * 10)) : 0;
    dxf->SetCurColor(kColours[band]);
    count += dxf->Draw_Hatch(3, xs, ys, nullptr, "", "SOLID", 0, 1) ? 1 : 0;
  }
  dxf->Pop_ENV();
  return count;
}

// Returns 1 whether or not anything was painted; Fill itself copes with a null dxf. The two float
// arguments have no effect, as the scale is fixed at 1000.
int Show_DXF1(CBase_SGT* dxf, CChang* field, float, float) {
  if (field) field->Fill(dxf, 1000);
  return 1;
}

int Show_DXF(CBase_SGT*, float, float) { return 1; }

void CChang::Clear() {
  m_aNode.clear();
  m_aTri.clear();
  m_aLine.clear();
}

// Joins the crossings of one level into whole polylines in m_aLine and returns their number. The
// old lines go first, so a failed call leaves none behind.
int CChang::TraceOne(double value) {
  m_aLine.clear();
  const float z = static_cast<float>(value);
  const float tol = 0.001f;
  const int E = static_cast<int>(m_aTri.size());
  for (const CChangTri& t : m_aTri)
    if (!ValidTri(t, m_aNode.size())) {
      tell_error1(301, "等值线数据文件有错 !");
      return 0;
    }
  // The values as the tracing sees them, in single precision; the nudged
  // ones are handed back to the field at the end.
  std::vector<float> val(m_aNode.size());
  for (size_t i = 0; i < m_aNode.size(); ++i) val[i] = static_cast<float>(m_aNode[i].value);
  // Per triangle its two crossed edges, each as its two node numbers in the
  // triangle's edge order, and its state: 0 out, 1 a line starts at its
  // boundary edge, 2 an inner crossing.
  std::vector<std::array<int, 4>> cross(E, {0, 0, 0, 0});
  std::vector<int> state(E, 0);
  bool damaged = false;
  for (int j = 0; j < E && !damaged; ++j) {
    const int* nd = m_aTri[j].n;
    // These are references into val, so a nudged node keeps its new value for the triangles
    // visited later.
    float& va = val[nd[0] - 1];
    float& vb = val[nd[1] - 1];
    float& vc = val[nd[2] - 1];
    // A triangle whose corners agree within the tolerance has no usable direction for a line and
    // stays in state 0.
    if (!(std::fabs(va - vb) >= tol || std::fabs(vb - vc) >= tol)) continue;
    // A corner lying on the level would give a zero product in the strict test below. At z = 500 a
    // value of 500 becomes 500.005 and so counts as above the level.
    for (float* v : {&va, &vb, &vc})
      if (std::fabs(*v - z) < tol) *v *= 1.00001f;
    int found = 0;
    for (int k = 0; k < 3 && found < 3; ++k) {
      const int p = nd[k], q = nd[(k + 1) % 3];
      if ((z - val[p - 1]) * (z - val[q - 1]) < 0) {
        if (found < 2) cross[j][2 * found] = p, cross[j][2 * found + 1] = q;
        ++found;
      }
    }
    if (found > 2) damaged = true;
    state[j] = found == 2 ? 2 : 0;
  }
  // Only value is rewritten, rounded to single precision; the v array keeps what was loaded, so
  // Get_Value and SaveData do not see the nudge.
  for (size_t i = 0; i < m_aNode.size(); ++i) m_aNode[i].value = val[i];
  if (damaged) {
    tell_error1(301, "等值线数据文件有错 !");
    return 0;
  }
  // The triangles on each edge, lowest number first.
  auto key = [](int p, int q) { return std::make_pair(std::min(p, q), std::max(p, q)); };
  using EdgeOf = std::pair<std::pair<int, int>, int>;
  std::vector<EdgeOf> edges;
  edges.reserve(static_cast<size_t>(E) * 3);
  for (int j = 0; j < E; ++j)
    for (int k = 0; k < 3; ++k) edges.push_back({key(m_aTri[j].n[k], m_aTri[j].n[(k + 1) % 3]), j});
  std::sort(edges.begin(), edges.end());
  auto onEdge = [&](std::pair<int, int> k) {
    // Triangle numbers start at 0, so -1 sorts before the first entry of this edge.
    auto lo = std::lower_bound(edges.begin(), edges.end(), EdgeOf{k, -1});
    auto hi = lo;
    while (hi != edges.end() && hi->first == k) ++hi;
    return std::make_pair(lo, hi);
  };
  // An edge with a single active triangle is where a line enters or leaves the crossed area. State
  // 1 counts as active too, so marking starts in the loop below does not change later answers.
  auto onBoundary = [&](int p, int q) {
    int active = 0;
    for (auto [it, end] = onEdge(key(p, q)); it != end; ++it) active += state[it->second] != 0;
    return active == 1;
  };
  for (int j = 0; j < E; ++j) {
    if (state[j] != 2) continue;
    if (onBoundary(cross[j][0], cross[j][1])) {
      state[j] = 1;
    } else if (onBoundary(cross[j][2], cross[j][3])) {
      // The walk leaves from the first stored edge, so the boundary edge has to be moved there.
      std::swap(cross[j][0], cross[j][2]), std::swap(cross[j][1], cross[j][3]);
      state[j] = 1;
    }
  }
  // The crossing test put vp and vq strictly on opposite sides of z, so the divisor is not zero.
  auto at = [&](int p, int q) {
    const CChangNode& a = m_aNode[p - 1];
    const CChangNode& b = m_aNode[q - 1];
    const float vp = val[p - 1], vq = val[q - 1];
    return CChangPoint{a.x + (b.x - a.x) * (z - vp) / (vq - vp), a.y + (b.y - a.y) * (z - vp) / (vq - vp)};
  };
  // Open lines from the boundary first, then the closed ones; each walks
  // from triangle to triangle over the shared crossed edge.
  for (int pass = 1; pass <= 2; ++pass)
    for (int j = 0; j < E; ++j) {
      if (state[j] != pass) continue;
      CChangLine line{at(cross[j][0], cross[j][1])};
      int p = cross[j][0], q = cross[j][1];
      while (true) {
        int next = -1, side = 0;
        // The first search finds the starting triangle itself, because it is still active; later
        // ones find the neighbour across the edge just reached.
        for (auto [it, end] = onEdge(key(p, q)); it != end && next < 0; ++it) {
          const int t = it->second;
          if (state[t] == 0) continue;
          if (key(cross[t][0], cross[t][1]) == key(p, q))
            next = t, side = 0;
          else if (key(cross[t][2], cross[t][3]) == key(p, q))
            next = t, side = 1;
        }
        if (next < 0) break;
        // Leaves through the edge that was not the one entered by.
        p = cross[next][side ? 0 : 2], q = cross[next][side ? 1 : 3];
        line.push_back(at(p, q));
        // Retiring the triangle keeps it out of a second line and bounds the walk. A closed line
        // ends when it is back at its first edge, so its last point repeats the first.
        state[next] = 0;
      }
      if (line.size() >= 2) m_aLine.push_back(std::move(line));
    }
  return static_cast<int>(m_aLine.size());
}

namespace {

constexpr int kFieldLine = 1024;

bool ReadLine(FILE* fp, char* buf) {
  while (std::fgets(buf, kFieldLine, fp)) {
    const char* p = buf;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p != '\n' && *p != '\r' && *p != '\0') return true;  // blank lines carry nothing
  }
  return false;
}

}  // namespace

// Reads a "nodes,triangles" line, then one line per node and one per triangle. All of it goes into
// local vectors that are swapped in at the end, so a failed read leaves the present field as it
// was.
int CChang::LoadData(FILE* fp) {
  if (!fp) return 0;
  char line[kFieldLine + 2];
  long nodes = -1, tris = -1;
  if (!ReadLine(fp, line) || std::sscanf(line, "%ld,%ld", &nodes, &tris) != 2 || nodes < 0 || tris < 0) return 0;
  // The counts are checked against the lines actually there, never reserved
  // up front: a damaged count costs a read to the end, not the memory.
  std::vector<CChangNode> readNodes;
  std::vector<CChangTri> readTris;
  for (long i = 0; i < nodes; ++i) {
    if (!ReadLine(fp, line)) return 0;
    // Two coordinates and up to ten values; values missing at the end of a line stay 0.
    float r[12] = {};
    const int got = std::sscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &r[0], &r[1], &r[2], &r[3], &r[4], &r[5],
                                &r[6], &r[7], &r[8], &r[9], &r[10], &r[11]);
    if (got < 2) return 0;
    CChangNode n;
    n.id = static_cast<int>(i + 1);
    n.x = r[0], n.y = r[1];
    for (int k = 0; k < 10; ++k) n.v[k] = r[k + 2];
    readNodes.push_back(n);
  }
  for (long i = 0; i < tris; ++i) {
    if (!ReadLine(fp, line)) return 0;
    CChangTri t;
    if (std::sscanf(line, "%d,%d,%d", &t.n[0], &t.n[1], &t.n[2]) != 3) return 0;
    // Corner numbers are stored as read; the methods that use them apply ValidTri.
    readTris.push_back(t);
  }
  const int sel = std::clamp(m_nValueIndex, 0, 9);
  for (CChangNode& n : readNodes) n.value = n.v[sel];
  m_aNode.swap(readNodes);
  m_aTri.swap(readTris);
  m_aLine.clear();
  return 1;
}

int CChang::LoadData(const char* path) {
  FILE* fp = path ? std::fopen(path, "rt") : nullptr;
  if (!fp) return 0;
  const int ok = LoadData(fp);
  std::fclose(fp);
  return ok;
}

// Writes the layout LoadData reads, with all ten values per node and not the selected one. %f
// keeps six decimals, so 0.0000004 is written as 0.000000.
int CChang::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d\n", static_cast<int>(m_aNode.size()), static_cast<int>(m_aTri.size()));
  for (const CChangNode& n : m_aNode) {
    std::fprintf(fp, "%f,%f", n.x, n.y);
    for (float v : n.v) std::fprintf(fp, ",%f", v);
    std::fputc('\n', fp);
  }
  for (const CChangTri& t : m_aTri) std::fprintf(fp, "%d,%d,%d\n", t.n[0], t.n[1], t.n[2]);
  return std::ferror(fp) ? 0 : 1;
}

namespace {

// The weights of (x, y) in triangle t when it holds the point (edges within
// 0.001); false otherwise.
bool HoldingWeights(const CChang& f, const CChangTri& t, float x, float y, double& wa, double& wb, double& wc) {
  constexpr double kTol = 0.001;
  if (!ValidTri(t, f.m_aNode.size())) return false;
  const CChangNode& a = f.m_aNode[t.n[0] - 1];
  const CChangNode& b = f.m_aNode[t.n[1] - 1];
  const CChangNode& c = f.m_aNode[t.n[2] - 1];
  // A cheap box test spares most of the arithmetic for triangles far from the point.
  if (x < std::min({a.x, b.x, c.x}) - kTol || x > std::max({a.x, b.x, c.x}) + kTol ||
      y < std::min({a.y, b.y, c.y}) - kTol || y > std::max({a.y, b.y, c.y}) + kTol)
    return false;
  // Twice the signed area. The sign cancels in the weights, so either winding works; a triangle
  // with almost no area is refused before the division.
  const double d = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y);
  if (std::fabs(d) < 1e-12) return false;
  // Barycentric weights; an edge tolerance in length is turned into one in
  // weight by the height of the triangle over that edge.
  wb = ((x - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (y - a.y)) / d;
  wc = ((double(b.x) - a.x) * (y - a.y) - (x - a.x) * (double(b.y) - a.y)) / d;
  wa = 1.0 - wb - wc;
  auto len = [](const CChangNode& p, const CChangNode& q) { return std::hypot(double(p.x) - q.x, double(p.y) - q.y); };
  const double area2 = std::fabs(d);
  // The height over an edge is area2 divided by its length. With an edge of 10 and area2 of 50 the
  // height is 5, and 0.001 in length becomes 0.0002 in weight.
  const double ta = kTol * len(b, c) / area2, tb = kTol * len(a, c) / area2, tc = kTol * len(a, b) / area2;
  return !(wa < -ta || wb < -tb || wc < -tc);
}

}  // namespace

float CChang::Get_Value(float x, float y) const { return Get_Value(x, y, m_nValueIndex); }

// A node within the tolerance answers with its own stored value, even if no triangle uses it.
// Otherwise the first triangle holding the point interpolates. The 0 returned elsewhere looks like
// a real 0; PointInChang tells whether a triangle holds the point.
float CChang::Get_Value(float x, float y, int index) const {
  constexpr double kTol = 0.001;
  const int sel = std::clamp(index, 0, 9);
  for (const CChangNode& n : m_aNode)
    if (std::fabs(n.x - x) <= kTol && std::fabs(n.y - y) <= kTol) return n.v[sel];
  for (const CChangTri& t : m_aTri) {
    double wa, wb, wc;
    if (!HoldingWeights(*this, t, x, y, wa, wb, wc)) continue;
    const CChangNode& a = m_aNode[t.n[0] - 1];
    const CChangNode& b = m_aNode[t.n[1] - 1];
    const CChangNode& c = m_aNode[t.n[2] - 1];
    return static_cast<float>(wa * a.v[sel] + wb * b.v[sel] + wc * c.v[sel]);
  }
  return 0.0f;
}

int CChang::PointInChang(float x, float y) const {
  for (const CChangTri& t : m_aTri) {
    double wa, wb, wc;
    if (HoldingWeights(*this, t, x, y, wa, wb, wc)) return 1;
  }
  return 0;
}
