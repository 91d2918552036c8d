#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>

#include "drawkit3d/dxf.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "nalc/fem.h"
#include "nalc/geo.h"

namespace nalc {
namespace {

struct Soil {
  double E, nu, gamma;  // kPa, -, kN/m3
};

struct Tri {
  std::array<int, 3> n;
  Soil soil;
  bool dug = false;
};

// Strain-displacement matrix (3 × 6) and area of a triangle.
double BMatrix(const std::vector<FePoint>& p, const Tri& t, double B[3][6]) {
  const FePoint &a = p[t.n[0]], &b = p[t.n[1]], &c = p[t.n[2]];
  const double A2 = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  const double bi[3] = {b.y - c.y, c.y - a.y, a.y - b.y};
  const double ci[3] = {c.x - b.x, a.x - c.x, b.x - a.x};
  for (int k = 0; k < 3; ++k) {
    B[0][2 * k] = bi[k] / A2, B[0][2 * k + 1] = 0;
    B[1][2 * k] = 0, B[1][2 * k + 1] = ci[k] / A2;
    B[2][2 * k] = ci[k] / A2, B[2][2 * k + 1] = bi[k] / A2;
  }
  return A2 / 2;
}

// Plane-strain elasticity.
void DMatrix(const Soil& s, double D[3][3]) {
  const double f = s.E / ((1 + s.nu) * (1 - 2 * s.nu));
  D[0][0] = D[1][1] = f * (1 - s.nu);
  D[0][1] = D[1][0] = f * s.nu;
  D[0][2] = D[1][2] = D[2][0] = D[2][1] = 0;
  D[2][2] = f * (1 - 2 * s.nu) / 2;
}

// Shape-function weights of a point in a triangle; true when inside (with a margin).
bool Barycentric(const std::vector<FePoint>& p, const Tri& t, const FePoint& q, double N[3]) {
  const FePoint &a = p[t.n[0]], &b = p[t.n[1]], &c = p[t.n[2]];
  const double A2 = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  N[0] = ((b.x - q.x) * (c.y - q.y) - (c.x - q.x) * (b.y - q.y)) / A2;
  N[1] = ((c.x - q.x) * (a.y - q.y) - (a.x - q.x) * (c.y - q.y)) / A2;
  N[2] = 1 - N[0] - N[1];
  return N[0] > -1e-7 && N[1] > -1e-7 && N[2] > -1e-7;
}

struct Model {
  std::vector<FePoint> p;
  std::vector<Tri> t;
  std::vector<int> faceNodes;
  std::vector<int> pileNodes;  // on the pile line from its top down, a wall over a row of piles
  double pitY = 0;             // the pit bottom (below the toe over a pile row)
  std::vector<char> fixX, fixY;
  int band = 0;
};

struct BarTerm {  // one embedded nail segment: dof list and coefficients, stiffness k
  std::vector<int> dof;
  std::vector<double> v;
  double k;
};

// The soil at a point of the ground: the improved-soil block under the pit floor in
// front of the toe, else the layer there.
const CTuCeng& SoilAt(const CTDQData& w, double pitY, double x, double y, bool dug = false) {
  const CTuCeng& b = w.m_JiaGuTu;
  if (!dug && w.m_bJiaGu && x >= -w.m_fJiaGuWidth - 1e-9 && x <= 1e-9 && y <= pitY + 1e-9 && y >= pitY - b.m_fHd - 1e-9) return b;
  const CTuCengData& prof = w.m_TuCengData;
  return prof.m_TuCeng[std::max(prof.Get_TuCeng_id(static_cast<float>(y), 0), 0)];
}

Soil MaterialOf(const CTuCeng& s) { return {s.m_fE * 1000.0, s.m_fMu, s.m_fGama}; }

// Depth of the model below the toe: the parameter's depth below the ground, at least a metre under the toe.
double Below(const CTDQData& w) { return std::max<double>(w.Get_Depth_Limit() - w.GetNailerQiangDepth(), 1.0); }

double FaceX(const CTDQData& w, double y) { return y <= 0 ? 0.0 : w.Get_YsX(static_cast<float>(y), 1); }

int BuildMesh(const CTDQData& w, double h, Model& m) {
  if (w.m_bWithPile) return 0;  // the pile line needs the divided regions
  const double H = w.GetNailerQiangDepth();
  const double D = Below(w), L1 = w.Get_Left_Limit(), XR = w.Get_YsX(static_cast<float>(H), 0) + w.Get_Right_Limit();
  const int nD = std::max(2, static_cast<int>(std::ceil(D / h))), nH = std::max(2, static_cast<int>(std::ceil(H / h)));
  const int nl = std::max(2, static_cast<int>(std::ceil(L1 / h))), nr = std::max(2, static_cast<int>(std::ceil(XR / h)));
  const int ncol = nl + nr + 1, nrow = nD + nH + 1;
  if (static_cast<double>(ncol) * nrow > 60000) {
    tell_error(200, "有限元网格过密，请增大网格尺寸！");
    return 0;
  }
  const bool byColumn = nrow < ncol;  // number along the shorter side to keep the band narrow
  auto id = [&](int i, int j) { return byColumn ? i * nrow + j : j * ncol + i; };
  m.p.assign(static_cast<size_t>(ncol) * nrow, {});
  m.fixX.assign(m.p.size(), 0);
  m.fixY.assign(m.p.size(), 0);
  for (int j = 0; j < nrow; ++j) {
    const double y = j <= nD ? -D + D * j / nD : H * (j - nD) / nH;
    const double xf = FaceX(w, y);
    for (int i = 0; i < ncol; ++i) {
      const double x = i <= nl ? -L1 + (xf + L1) * i / nl : xf + (XR - xf) * (i - nl) / nr;
      const int k = id(i, j);
      m.p[k] = {x, y};
      if (j == 0) m.fixX[k] = m.fixY[k] = 1;
      if (i == 0 || i == ncol - 1) m.fixX[k] = 1;
      if (i == nl && j >= nD) m.faceNodes.push_back(k);
    }
  }
  for (int j = 0; j + 1 < nrow; ++j)
    for (int i = 0; i + 1 < ncol; ++i) {
      const int a = id(i, j), b = id(i + 1, j), c = id(i + 1, j + 1), d = id(i, j + 1);
      const bool dug = j >= nD && i < nl;
      for (const std::array<int, 3>& n : {std::array<int, 3>{a, b, c}, std::array<int, 3>{a, c, d}}) {
        const double xc = (m.p[n[0]].x + m.p[n[1]].x + m.p[n[2]].x) / 3, yc = (m.p[n[0]].y + m.p[n[1]].y + m.p[n[2]].y) / 3;
        m.t.push_back({n, MaterialOf(SoilAt(w, 0, xc, yc, dug)), dug});
      }
    }
  m.band = 2 * (std::max(byColumn ? nrow : ncol, 2) + 2) - 1;
  return 1;
}

using Region = std::pair<std::vector<FePoint>, bool>;  // boundary, pit soil

// The part of a polygon on the inner side of an axis-parallel line: x ≥ v (axis 0,
// keep above 1), x ≤ v (axis 0, keep above 0), likewise y with axis 1.
std::vector<FePoint> ClipHalf(const std::vector<FePoint>& poly, int axis, double v, bool keepAbove) {
  auto coord = [axis](const FePoint& p) { return axis == 0 ? p.x : p.y; };
  auto inside = [&](const FePoint& p) { return keepAbove ? coord(p) >= v - 1e-12 : coord(p) <= v + 1e-12; };
  std::vector<FePoint> out;
  for (size_t i = 0; i < poly.size(); ++i) {
    const FePoint &a = poly[i], &b = poly[(i + 1) % poly.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) {
      const double f = (v - coord(a)) / (coord(b) - coord(a));
      FePoint q{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
      (axis == 0 ? q.x : q.y) = v;
      out.push_back(q);
    }
  }
  // A cut along an edge of the polygon (the pit floor) leaves a spike of no width
  // there: repeated corners and corners where the outline turns straight back go.
  bool changed = true;
  while (changed && out.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
      const FePoint &a = out[(i + out.size() - 1) % out.size()], &p = out[i], &b = out[(i + 1) % out.size()];
      const double ux = p.x - a.x, uy = p.y - a.y, vx = b.x - p.x, vy = b.y - p.y;
      const bool repeat = std::hypot(ux, uy) <= 1e-9;
      const bool back = std::fabs(ux * vy - uy * vx) <= 1e-9 * (std::hypot(ux, uy) + std::hypot(vx, vy)) && ux * vx + uy * vy < 0;
      if (repeat || back) {
        out.erase(out.begin() + static_cast<long>(i));
        changed = true;
        break;
      }
    }
  }
  return out.size() >= 3 ? out : std::vector<FePoint>{};
}

double SignedArea(const std::vector<FePoint>& poly) {
  double a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const FePoint &p = poly[i], &q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

// Cuts the regions where the soil changes, at every layer bottom and round the
// improved-soil block, so that each triangle lies in one soil; a corner of one piece
// on the side of another becomes a corner of that one too, so their meshes meet node
// to node.
std::vector<Region> SplitBySoil(const CTDQData& w, const std::vector<Region>& regions, double pitY, double D, double H) {
  const CTuCengData& prof = w.m_TuCengData;
  std::vector<double> cuts;
  for (int j = 0; j + 1 < prof.m_nNum; ++j) {
    float top, bottom;
    prof.Get_Y1_Y2(j, top, bottom);
    cuts.push_back(bottom);
  }
  const bool block = w.m_bJiaGu && w.m_fJiaGuWidth > 0 && w.m_JiaGuTu.m_fHd > 0;
  const double bw = w.m_fJiaGuWidth, bb = pitY - w.m_JiaGuTu.m_fHd;
  if (block) cuts.insert(cuts.end(), {pitY, bb});
  std::sort(cuts.begin(), cuts.end());
  std::vector<double> levels{-D};
  for (double y : cuts)
    if (y > levels.back() + 1e-3 && y < H - 1e-3) levels.push_back(y);
  levels.push_back(H);
  std::vector<Region> pieces;
  for (const auto& [boundary, pit] : regions)
    for (size_t b = 0; b + 1 < levels.size(); ++b) {
      const double lo = levels[b], hi = levels[b + 1], mid = (lo + hi) / 2;
      std::vector<FePoint> band = ClipHalf(ClipHalf(boundary, 1, lo, true), 1, hi, false);
      if (band.size() < 3 || SignedArea(band) < 1e-9) continue;
      if (!(block && !pit && mid < pitY && mid > bb)) {
        pieces.push_back({band, pit});
        continue;
      }
      for (const std::vector<FePoint>& part : {ClipHalf(band, 0, -bw, false), ClipHalf(ClipHalf(band, 0, -bw, true), 0, 0, false), ClipHalf(band, 0, 0, true)})
        if (part.size() >= 3 && SignedArea(part) > 1e-9) pieces.push_back({part, pit});
    }
  std::vector<FePoint> corners;
  for (const auto& piece : pieces) corners.insert(corners.end(), piece.first.begin(), piece.first.end());
  for (auto& piece : pieces) {
    std::vector<FePoint> fixed;
    const std::vector<FePoint>& poly = piece.first;
    for (size_t i = 0; i < poly.size(); ++i) {
      const FePoint &a = poly[i], &b = poly[(i + 1) % poly.size()];
      fixed.push_back(a);
      std::vector<std::pair<double, FePoint>> on;
      for (const FePoint& c : corners) {
        const double t = Geo_Dist(a.x, a.y, c.x, c.y);
        if (Geo_PtOnSeg(c.x, c.y, a.x, a.y, b.x, b.y, 1e-7) && t > 1e-9 && Geo_Dist(b.x, b.y, c.x, c.y) > 1e-9) on.push_back({t, c});
      }
      std::sort(on.begin(), on.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
      for (const auto& [t, c] : on)
        if (std::hypot(c.x - fixed.back().x, c.y - fixed.back().y) > 1e-9) fixed.push_back(c);
    }
    piece.first = fixed;
  }
  return pieces;
}

// The model's two regions (the soil the pit removes, and the ground that stays)
// meshed by the polygon mesher; nodes shared along the slope line and the pit floor.
// The model's extent and its regions before they are cut by the soils.
struct Frame {
  double H = 0, pitY = 0, Lp = 0, D = 0, L1 = 0, XR = 0;
  bool pile = false;
  std::vector<FePoint> slope;  // the slope line from the toe to the crest
};

// The model's regions (the soil the pit removes, and the ground that stays), cut
// where the soil changes; false when the pile does not reach below the pit floor.
bool ModelRegions(const CTDQData& w, Frame& f, std::vector<Region>& regions) {
  const double H = w.GetNailerQiangDepth();
  const bool pile = w.m_bWithPile != 0;
  // Over a pile row the pit goes on below the toe along the pile, which is longer still.
  const double pitY = pile ? std::min(0.0, H - w.m_fDigDepth) : 0.0;
  const double Lp = pile ? std::max(0.0f, w.m_fPileBottomDepth - w.m_fPileTopDepth) : 0.0;
  if (pile && -Lp >= pitY - 1e-3) return false;
  const double D = std::max({Below(w), Lp + 1.0, -pitY + 1.0}), L1 = w.Get_Left_Limit();
  const double XC = w.Get_YsX(static_cast<float>(H), 0), XR = XC + w.Get_Right_Limit();
  std::vector<FePoint> slope{{0, 0}};
  double x = 0, y = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    x += w.m_PoXian[i].m_fDx, y += w.m_PoXian[i].m_fDy;
    if (std::hypot(x - slope.back().x, y - slope.back().y) > 1e-6) slope.push_back({x, y});
  }
  f = Frame{H, pitY, Lp, D, L1, XR, pile, slope};
  regions.clear();
  std::vector<FePoint> dug{{-L1, pitY}};
  if (pitY < 0) dug.push_back({0, pitY});
  dug.insert(dug.end(), slope.begin(), slope.end());
  dug.push_back({-L1, H});
  regions.push_back({dug, true});
  if (pile) {
    // The ground in front of the pile below the pit, and the ground behind it; the
    // pile line between them carries the pile's nodes down to its foot.
    regions.push_back({{{-L1, -D}, {0, -D}, {0, -Lp}, {0, pitY}, {-L1, pitY}}, false});
    std::vector<FePoint> back{{0, -D}, {XR, -D}, {XR, H}};
    back.insert(back.end(), slope.rbegin(), slope.rend());
    back.insert(back.end(), {{0, pitY}, {0, -Lp}});
    regions.push_back({back, false});
  } else {
    std::vector<FePoint> rest{{-L1, -D}, {XR, -D}, {XR, H}};
    rest.insert(rest.end(), slope.rbegin(), slope.rend());
    rest.push_back({-L1, 0});
    regions.push_back({rest, false});
  }
  regions = SplitBySoil(w, regions, pitY, D, H);
  return true;
}

// Top-down merge sort of positions that takes the right one first only when
// `after(left, right)` holds: nodes the tie tolerance calls level keep their order,
// which a sort needing a strict ordering would not promise.
template <class After>
void MergeSortPositions(std::vector<int>& v, int first, int last, After after, std::vector<int>& tmp) {
  if (first >= last) return;
  const int mid = (first + last) / 2;
  MergeSortPositions(v, first, mid, after, tmp);
  MergeSortPositions(v, mid + 1, last, after, tmp);
  tmp.clear();
  int i = first, j = mid + 1;
  while (i <= mid && j <= last) tmp.push_back(after(v[i], v[j]) ? v[j++] : v[i++]);
  while (i <= mid) tmp.push_back(v[i++]);
  while (j <= last) tmp.push_back(v[j++]);
  std::copy(tmp.begin(), tmp.end(), v.begin() + first);
}

int BuildMeshDivided(const CTDQData& w, double h, int optimize, Model& m) {
  Frame f;
  std::vector<Region> regions;
  if (!ModelRegions(w, f, regions)) {
    tell_error(200, "桩底应在基坑底以下！");
    return 0;
  }
  const double pitY = f.pitY, Lp = f.Lp, D = f.D, L1 = f.L1, XR = f.XR;
  const bool pile = f.pile;
  const std::vector<FePoint>& slope = f.slope;
  m.pitY = pitY;
  std::vector<CNewTri> meshes;
  int outside = 0, inside = 0;
  for (const auto& [boundary, pit] : regions) {
    if (pit) tell_error1(1, "    正在剖分基坑内第 %d 个区域 ... ", ++inside);
    else tell_error1(1, "    正在剖分第 %d 个区域 ... ", ++outside);
    CNewTri mesh;
    PlaceBoundary(mesh, boundary, h);
    if (!mesh.Form_Mesh()) {
      tell_error(307, "剖分出错(请更换剖分尺寸)!");
      return 0;
    }
    if (optimize)
      for (int i = 0; i < 3; ++i) mesh.Smooth_Mesh();
    meshes.push_back(std::move(mesh));
  }
  tell_error(2, "    链接各区域，重新为结点和单元编号...");
  // Every mesh point becomes a node, region after region; a point within 0.0001 of
  // a node made before (a corner shared by neighbouring regions) is that node. The
  // search looks only at the neighbouring cells of a grid of that size.
  constexpr double kSame = 0.0001;
  std::vector<FePoint> nodes;
  std::unordered_map<long long, std::vector<int>> cells;
  auto cellOf = [&](double x, double y, int dx, int dy) {
    return (static_cast<long long>(std::floor(x / kSame)) + dx) * 4000000007LL + static_cast<long long>(std::floor(y / kSame)) + dy;
  };
  auto nodeAt = [&](const FePoint& q) {
    int found = -1;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const auto it = cells.find(cellOf(q.x, q.y, dx, dy));
        if (it == cells.end()) continue;
        for (int k : it->second)
          if (std::fabs(q.x - nodes[k].x) < kSame && std::fabs(q.y - nodes[k].y) < kSame && (found < 0 || k < found)) found = k;
      }
    if (found >= 0) return found;
    nodes.push_back(q);
    cells[cellOf(q.x, q.y, 0, 0)].push_back(static_cast<int>(nodes.size()) - 1);
    return static_cast<int>(nodes.size()) - 1;
  };
  struct Raw {
    int n[3];
    bool dug;
  };
  std::vector<Raw> raw;
  for (size_t r = 0; r < meshes.size(); ++r) {
    std::vector<int> at;
    for (const FePoint& q : meshes[r].m_Points) at.push_back(nodeAt(q));
    for (const CNewTri::Tri& t : meshes[r].m_Tris) raw.push_back({{at[t.a], at[t.b], at[t.c]}, regions[r].second});
  }
  if (nodes.size() > 60000) {
    tell_error(200, "有限元网格过密，请增大网格尺寸！");
    return 0;
  }
  // Numbered along the longer extent, from its far end, to keep the profile narrow:
  // a model strictly wider than high by descending x, any other by descending y;
  // nodes within 0.01 of each other in that coordinate by the other one, descending.
  double xmin = 1.0e10, xmax = -1.0e10, ymin = 1.0e10, ymax = -1.0e10;
  for (const FePoint& q : nodes) xmin = std::min(xmin, q.x), xmax = std::max(xmax, q.x), ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
  const bool wide = xmax - xmin > ymax - ymin;
  std::vector<int> order(nodes.size()), tmp;
  for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  MergeSortPositions(order, 0, static_cast<int>(order.size()) - 1, [&](int l, int r) {
    const FePoint &a = nodes[l], &b = nodes[r];
    if (wide) return std::fabs(a.x - b.x) < 0.01 ? a.y < b.y : a.x < b.x;
    return std::fabs(a.y - b.y) < 0.01 ? a.x < b.x : a.y < b.y;
  }, tmp);
  std::vector<int> number(nodes.size());
  std::vector<FePoint> sorted;
  for (size_t k = 0; k < order.size(); ++k) number[order[k]] = static_cast<int>(k), sorted.push_back(nodes[order[k]]);
  nodes = std::move(sorted);
  for (Raw& r : raw)
    for (int& k : r.n) k = number[k];
  m.p = nodes;
  m.fixX.assign(nodes.size(), 0);
  m.fixY.assign(nodes.size(), 0);
  for (size_t k = 0; k < nodes.size(); ++k) {
    const FePoint& q = nodes[k];
    if (std::fabs(q.y + D) < 1e-6) m.fixX[k] = m.fixY[k] = 1;
    if (std::fabs(q.x + L1) < 1e-6 || std::fabs(q.x - XR) < 1e-6) m.fixX[k] = 1;
  }
  int band = 0;
  std::vector<char> outer(nodes.size(), 0);
  int outerTris = 0;
  for (const Raw& r : raw) {
    const int a = r.n[0], b = r.n[1], c = r.n[2];
    // Corners merged into one node leave a triangle of no area, which has no stiffness.
    if (a == b || b == c || a == c) {
      tell_error(2, "  发现假三角形——去除");
      continue;
    }
    if (!r.dug) outer[a] = outer[b] = outer[c] = 1, ++outerTris;
    const double xc = (nodes[a].x + nodes[b].x + nodes[c].x) / 3, yc = (nodes[a].y + nodes[b].y + nodes[c].y) / 3;
    m.t.push_back({{a, b, c}, MaterialOf(SoilAt(w, pitY, xc, yc, r.dug)), r.dug});
    band = std::max(band, 2 * (std::max({a, b, c}) - std::min({a, b, c})) + 1);
  }
  m.band = band;
  tell_error1(2, "    共%d个结点和%d个单元", static_cast<int>(std::count(outer.begin(), outer.end(), 1)), outerTris);
  if (inside > 0) {
    tell_error(2, "    链接基坑内各区域");
    tell_error1(2, "    加上基坑内区域共%d个结点和%d个单元", static_cast<int>(nodes.size()), static_cast<int>(m.t.size()));
  }
  tell_error(0, "    正在节点排序 ... ");
  // The face: the nodes on the slope line, from the toe up.
  for (size_t k = 0; k < nodes.size(); ++k) {
    const FePoint& q = nodes[k];
    for (size_t i = 0; i + 1 < slope.size(); ++i) {
      const FePoint &a = slope[i], &b = slope[i + 1];
      if (Geo_PtOnSeg(q.x, q.y, a.x, a.y, b.x, b.y, 1e-6)) {
        m.faceNodes.push_back(static_cast<int>(k));
        break;
      }
    }
  }
  std::sort(m.faceNodes.begin(), m.faceNodes.end(), [&](int a, int b) {
    return nodes[a].y < nodes[b].y - 1e-9 || (std::fabs(nodes[a].y - nodes[b].y) <= 1e-9 && nodes[a].x < nodes[b].x);
  });
  if (pile) {
    for (size_t k = 0; k < nodes.size(); ++k)
      if (std::fabs(nodes[k].x) < 1e-6 && nodes[k].y < 1e-6 && nodes[k].y > -Lp - 1e-6) m.pileNodes.push_back(static_cast<int>(k));
    std::sort(m.pileNodes.begin(), m.pileNodes.end(), [&](int a, int b) { return nodes[a].y > nodes[b].y; });
  }
  return 1;
}

// Every node carries u, v and a rotation; the rotation is free only where the
// facing's beams join the nodes, and held everywhere else.
constexpr int kDof = 3;
int U(int node) { return kDof * node; }
int V(int node) { return kDof * node + 1; }
int R(int node) { return kDof * node + 2; }

// A dense element matrix on a list of equations: bars, beams and soil triangles alike.
struct Term {
  std::vector<int> dof;
  std::vector<double> k;  // dof.size()², row-major
};

Term SoilTerm(const Model& m, const Tri& t) {
  double B[3][6], D[3][3];
  const double A = BMatrix(m.p, t, B);
  DMatrix(t.soil, D);
  double DB[3][6];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c) DB[r][c] = D[r][0] * B[0][c] + D[r][1] * B[1][c] + D[r][2] * B[2][c];
  Term e;
  for (int q = 0; q < 3; ++q) e.dof.insert(e.dof.end(), {U(t.n[q]), V(t.n[q])});
  e.k.resize(36);
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b) e.k[6 * a + b] = A * (B[0][a] * DB[0][b] + B[1][a] * DB[1][b] + B[2][a] * DB[2][b]);
  return e;
}

// Nodal forces a soil triangle holds at the displacements u (by equation), kN/m.
void SoilForces(const Model& m, const Tri& t, const std::vector<double>& u, std::vector<double>& f) {
  const Term e = SoilTerm(m, t);
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b) f[e.dof[a]] += e.k[6 * a + b] * u[e.dof[b]];
}

// A bar of stiffness k along (c, s) whose two ends move with the weights v of their equations.
Term BarTerm(const std::vector<int>& dof, const std::vector<double>& v, double k) {
  Term e{dof, std::vector<double>(dof.size() * dof.size())};
  for (size_t i = 0; i < dof.size(); ++i)
    for (size_t j = 0; j < dof.size(); ++j) e.k[i * dof.size() + j] = k * v[i] * v[j];
  return e;
}

// A plane beam between two nodes (u, v, rotation at each end): EA, EI per metre of wall.
Term BeamTerm(const Model& m, int n1, int n2, double EA, double EI) {
  const FePoint &a = m.p[n1], &b = m.p[n2];
  const double L = std::hypot(b.x - a.x, b.y - a.y), c = (b.x - a.x) / L, s = (b.y - a.y) / L;
  const double ea = EA / L, k12 = 12 * EI / (L * L * L), k6 = 6 * EI / (L * L), k4 = 4 * EI / L, k2 = 2 * EI / L;
  const double kl[6][6] = {{ea, 0, 0, -ea, 0, 0},     {0, k12, k6, 0, -k12, k6},   {0, k6, k4, 0, -k6, k2},
                           {-ea, 0, 0, ea, 0, 0},     {0, -k12, -k6, 0, k12, -k6}, {0, k6, k2, 0, -k6, k4}};
  double T[6][6] = {};
  for (int q = 0; q < 2; ++q) {
    T[3 * q][3 * q] = c, T[3 * q][3 * q + 1] = s;
    T[3 * q + 1][3 * q] = -s, T[3 * q + 1][3 * q + 1] = c;
    T[3 * q + 2][3 * q + 2] = 1;
  }
  Term e{{U(n1), V(n1), R(n1), U(n2), V(n2), R(n2)}, std::vector<double>(36, 0.0)};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      double sum = 0;
      for (int p = 0; p < 6; ++p)
        for (int q = 0; q < 6; ++q) sum += T[p][i] * kl[p][q] * T[q][j];
      e.k[6 * i + j] = sum;
    }
  return e;
}

// A bar between two points inside the soil that is left: stiffness EA / length along
// the direction (c, s); false when a point lies outside it.
bool BarBetween(const Model& m, const FePoint& a, const FePoint& b, double EA, double c, double s, Term& out) {
  auto locate = [&](const FePoint& q, int& tri, double N[3]) {
    for (size_t e = 0; e < m.t.size(); ++e)
      if (!m.t[e].dug && Barycentric(m.p, m.t[e], q, N)) {
        tri = static_cast<int>(e);
        return true;
      }
    return false;
  };
  int ta, tb;
  double Na[3], Nb[3];
  if (!locate(a, ta, Na) || !locate(b, tb, Nb)) return false;  // beyond the model: nothing to hold
  std::vector<int> dof;
  std::vector<double> v;
  for (int q = 0; q < 3; ++q) {
    dof.insert(dof.end(), {U(m.t[ta].n[q]), V(m.t[ta].n[q])});
    v.insert(v.end(), {Na[q] * c, Na[q] * s});
  }
  for (int q = 0; q < 3; ++q) {
    dof.insert(dof.end(), {U(m.t[tb].n[q]), V(m.t[tb].n[q])});
    v.insert(v.end(), {-Nb[q] * c, -Nb[q] * s});
  }
  out = BarTerm(dof, v, EA / std::hypot(b.x - a.x, b.y - a.y));
  return true;
}

// The triangles of the ground left that the segment a–b crosses or touches, in element
// order; of two that share an edge lying on the segment only the first is kept, so a
// bar along a mesh line counts once.
std::vector<int> CrossedTriangles(const Model& m, const FePoint& a, const FePoint& b, double h) {
  std::vector<int> out;
  std::vector<std::pair<int, int>> onEdges;  // edges on the segment of the triangles kept
  for (size_t e = 0; e < m.t.size(); ++e) {
    const Tri& t = m.t[e];
    if (t.dug) continue;
    double xs[3], ys[3];
    for (int q = 0; q < 3; ++q) xs[q] = m.p[t.n[q]].x, ys[q] = m.p[t.n[q]].y;
    const double tol = h * 1e-5;
    if (!Geo_BoxOverlap(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), *std::min_element(xs, xs + 3),
                        *std::min_element(ys, ys + 3), *std::max_element(xs, xs + 3), *std::max_element(ys, ys + 3), tol) ||
        !Geo_SegInPoly(3, xs, ys, a.x, a.y, b.x, b.y, tol))
      continue;
    std::vector<std::pair<int, int>> mine;
    for (int q = 0; q < 3; ++q) {
      const int n1 = t.n[q], n2 = t.n[(q + 1) % 3];
      if (Geo_PtOnSeg(m.p[n1].x, m.p[n1].y, a.x, a.y, b.x, b.y, 1e-5) && Geo_PtOnSeg(m.p[n2].x, m.p[n2].y, a.x, a.y, b.x, b.y, 1e-5))
        mine.push_back(std::minmax(n1, n2));
    }
    bool twin = false;
    for (const auto& edge : mine) twin = twin || std::find(onEdges.begin(), onEdges.end(), edge) != onEdges.end();
    if (twin) continue;
    onEdges.insert(onEdges.end(), mine.begin(), mine.end());
    out.push_back(static_cast<int>(e));
  }
  return out;
}

// The part of the segment a–b inside a triangle, its ends in the segment's direction;
// false when it is no longer than 1e-5.
bool PartIn(const Model& m, const Tri& t, const FePoint& a, const FePoint& b, FePoint& p0, FePoint& p1) {
  double xs[3], ys[3];
  for (int q = 0; q < 3; ++q) xs[q] = m.p[t.n[q]].x, ys[q] = m.p[t.n[q]].y;
  std::vector<FePoint> pts;
  auto add = [&](const FePoint& q) {
    for (const FePoint& r : pts)
      if (Geo_Dist(r.x, r.y, q.x, q.y) <= 1e-5) return;
    pts.push_back(q);
  };
  if (Geo_PtInConvex(a.x, a.y, 3, xs, ys, 1e-5)) add(a);
  if (Geo_PtInConvex(b.x, b.y, 3, xs, ys, 1e-5)) add(b);
  for (int q = 0; q < 3; ++q) {
    const int r = (q + 1) % 3;
    double x, y;
    const int meet = Geo_SegSeg(a.x, a.y, b.x, b.y, xs[q], ys[q], xs[r], ys[r], &x, &y, 1e-5);
    if (meet == 1) add({x, y});
    if (meet == 2) {
      if (Geo_PtOnSeg(xs[q], ys[q], a.x, a.y, b.x, b.y, 1e-5)) add({xs[q], ys[q]});
      if (Geo_PtOnSeg(xs[r], ys[r], a.x, a.y, b.x, b.y, 1e-5)) add({xs[r], ys[r]});
    }
  }
  if (pts.size() < 2) return false;
  // Ordered along the segment; the outermost two bound the part.
  auto along = [&](const FePoint& q) { return (q.x - a.x) * (b.x - a.x) + (q.y - a.y) * (b.y - a.y); };
  const auto [lo, hi] = std::minmax_element(pts.begin(), pts.end(), [&](const FePoint& u, const FePoint& v) { return along(u) < along(v); });
  p0 = *lo, p1 = *hi;
  return Geo_Dist(p0.x, p0.y, p1.x, p1.y) > 1e-5;
}

// A bar embedded along a–b: in each triangle it crosses, the part inside it acts with
// EA / its length, its ends moving with the triangle's nodes.
void EmbeddedBar(const Model& m, const FePoint& a, const FePoint& b, double EA, double h, std::vector<Term>& bars) {
  for (int e : CrossedTriangles(m, a, b, h)) {
    const Tri& t = m.t[e];
    FePoint p0, p1;
    if (!PartIn(m, t, a, b, p0, p1)) continue;
    const double L = Geo_Dist(p0.x, p0.y, p1.x, p1.y), c = (p1.x - p0.x) / L, s = (p1.y - p0.y) / L;
    double N0[3], N1[3];
    Barycentric(m.p, t, p0, N0);
    Barycentric(m.p, t, p1, N1);
    std::vector<int> dof;
    std::vector<double> v;
    for (int q = 0; q < 3; ++q) {
      dof.insert(dof.end(), {U(t.n[q]), V(t.n[q])});
      v.insert(v.end(), {(N0[q] - N1[q]) * c, (N0[q] - N1[q]) * s});
    }
    bars.push_back(BarTerm(dof, v, EA / L));
  }
}

// Whether a point lies in the ground that is left.
bool InGround(const Model& m, const FePoint& q) {
  double N[3];
  for (const Tri& t : m.t)
    if (!t.dug && Barycentric(m.p, t, q, N)) return true;
  return false;
}

// `stop` is set when the engineer declines to go on without an anchor the model
// cannot hold.
std::vector<Term> NailBars(const CTDQData& w, const Model& m, double h, bool& stop) {
  stop = false;
  std::vector<Term> bars;
  Term bt;
  // A bar from (x0, y0) along (c, s) for len; the stiffness is shared out over the
  // wall by the spacing where one is given.
  auto bonded = [&](double x0, double y0, double c, double s, double len, double EA, double spacing) {
    EmbeddedBar(m, {x0, y0}, {x0 + len * c, y0 + len * s}, spacing != 0 ? EA / spacing : EA, h, bars);
  };
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const CNailer& nl = w.m_Nailer[i];
    const double c = std::cos(DEGToRAD(nl.m_fAngle)), s = -std::sin(DEGToRAD(nl.m_fAngle));
    // Steel modulus N/mm2 → kPa, area mm2 → m2, per metre of wall.
    const double EA = nl.m_GangJin.GetE() * 1000.0 * nl.m_GangJin.GetAs() * 1e-6;
    bonded(nl.m_fX, nl.m_fY, c, s, nl.m_fLength, EA, nl.m_fSpaceH);
  }
  for (int i = 0; i < w.m_nMaoGanNum; ++i) {
    const CMaoGan& a = w.m_MaoGan[i];
    const double c = std::cos(DEGToRAD(a.m_fAngle)), s = -std::sin(DEGToRAD(a.m_fAngle));
    // The anchor's own section: area in cm2 and modulus in MPa, per metre of wall.
    const double EA = w.m_fMaoGanYx[i][1] * 1000.0 * w.m_fMaoGanYx[i][0] * 1e-4 / std::max(a.m_fSpaceH, 0.001f);
    // An anchor that starts or ends outside the model is left out, once the engineer agrees.
    const bool head = InGround(m, {a.m_fX + 1e-4 * c, a.m_fY + 1e-4 * s}), end = InGround(m, {a.m_fX + a.m_fLength * c, a.m_fY + a.m_fLength * s});
    if (!head) tell_error1(1206, "锚杆%d起始端不在剖分区域内，\n如确定，锚杆将忽略", i + 1);
    else if (!end) tell_error1(1206, "锚杆%d末端不在剖分区域内，\n如确定，锚杆将忽略", i + 1);
    if (!head || !end) {
      if (JS_ERROR_CODE) {
        stop = true;
        return bars;
      }
      continue;
    }
    // A prestressed anchor acts as one tie from its head to its far end: what it
    // holds depends on where the end sits, not on how the bond spreads along it.
    if (BarBetween(m, {a.m_fX + 1e-4 * c, a.m_fY + 1e-4 * s}, {a.m_fX + a.m_fLength * c, a.m_fY + a.m_fLength * s}, EA, c, s, bt)) bars.push_back(bt);
  }
  // Grouted pipes in the pit floor and at the slope top, bonded over their length.
  auto pipes = [&](const CHuaGuan* p, int n, const float (*yx)[2]) {
    for (int i = 0; i < n; ++i) {
      const double c = std::cos(DEGToRAD(p[i].m_fAngle)), s = -std::sin(DEGToRAD(p[i].m_fAngle));
      const double EA = yx[i][1] * 1000.0 * yx[i][0] * 1e-4;
      bonded(p[i].m_fX, p[i].m_fY, c, s, p[i].m_fLength, EA, p[i].m_fSpaceL);
    }
  };
  pipes(w.m_HuaGuanIn, w.m_nHuaGuanInNum, w.m_fHuaGuanInYx);
  pipes(w.m_HuaGuanTop, w.m_nHuaGuanTopNum, w.m_fHuaGuanTopYx);
  return bars;
}

// The shotcrete facing: beams between consecutive face nodes, concrete 2.55e7 kPa,
// thickness t (mm), per metre of wall I = t³/12 in m. It is sprayed lift by lift
// as the pit goes down and hangs on the nails, so it bends but bears no column load
// on the toe: its axial section is kept a ten-thousandth of the shell's. With the
// whole section it would prop the face on the pit floor and push the top outward.
std::vector<Term> FacingBeams(const CTDQData& w, const Model& m) {
  std::vector<Term> beams;
  const double t = std::max(w.m_nMianCengHd, 1) / 1000.0, E = 2.55e7;
  for (size_t k = 0; k + 1 < m.faceNodes.size(); ++k) beams.push_back(BeamTerm(m, m.faceNodes[k], m.faceNodes[k + 1], E * t * 1e-4, E * t * t * t / 12));
  return beams;
}

// The piles under the wall: beams between consecutive pile nodes, concrete 2.55e7 kPa,
// with the section's area (m²) and moment of inertia (m⁴) per metre of wall as given.
std::vector<Term> PileBeams(const CTDQData& w, const Model& m) {
  std::vector<Term> beams;
  const double E = 2.55e7, A = w.m_fYx[CYXYData::kPileArea], I = w.m_fYx[CYXYData::kPileInertia];
  for (size_t k = 0; k + 1 < m.pileNodes.size(); ++k) beams.push_back(BeamTerm(m, m.pileNodes[k], m.pileNodes[k + 1], E * A, E * I));
  return beams;
}

// The unit weight of a triangle: natural above the water level, buoyant below it,
// area-weighted across it. The level in front of the face is the pit's.
double UnitWeight(const CTDQData& w, const Model& m, const Tri& t, const CTuCeng& soil) {
  const double Hw = w.GetNailerQiangDepth();
  bool front = true;
  for (int k : t.n) front = front && m.p[k].x <= 1e-9;
  const double yw = Hw - (front ? w.m_fWaterDepthIn : w.m_fWaterDepthOut);
  // The part of the triangle above the level, clipped as a polygon.
  std::vector<FePoint> above;
  for (int q = 0; q < 3; ++q) {
    const FePoint &a = m.p[t.n[q]], &b = m.p[t.n[(q + 1) % 3]];
    if (a.y >= yw) above.push_back(a);
    if ((a.y >= yw) != (b.y >= yw)) {
      const double f = (yw - a.y) / (b.y - a.y);
      above.push_back({a.x + f * (b.x - a.x), yw});
    }
  }
  double part = 0;
  for (size_t q = 0; q < above.size(); ++q) {
    const FePoint &a = above[q], &b = above[(q + 1) % above.size()];
    part += a.x * b.y - b.x * a.y;
  }
  double B[3][6];
  const double A = std::fabs(BMatrix(m.p, t, B));
  const double r = A < 1e-15 ? 0.0 : std::clamp(std::fabs(part) / 2 / A, 0.0, 1.0);
  return soil.m_fGama * r + (soil.m_fGamaSat - 10.0) * (1 - r);
}

// Surcharges of one construction stage (0 before the excavation, 1 after it) along
// their lines at their depths below the ground, each cut into point loads shared to
// the nodes of the triangle that holds it.
void SurchargeLoads(const CTDQData& w, const Model& m, int stage, bool withPit, double h, std::vector<double>& f) {
  tell_error(1, "计算荷载向量...");
  const double H = w.GetNailerQiangDepth();
  const double crest = w.Get_YsX(static_cast<float>(H), 0);
  double right = -1e30, bottom = 1e30;
  for (const FePoint& p : m.p) right = std::max(right, p.x), bottom = std::min(bottom, p.y);
  for (int li = 0; li < w.m_nLoadNum; ++li) {
    const CLoad& L = w.m_Load[li];
    if (w.m_nLoadYx[li] != stage) continue;
    const double y = H - std::max(L.m_fDepth, 0.0f), x0 = crest + L.m_fDistance;
    const double x1 = std::min(L.m_nType == 0 ? right : x0 + L.m_fWidth, right);
    if (y < bottom + 1e-9 || x1 <= x0) continue;
    for (const FePointLoad& pl : CondenseLineLoad(L.m_nType, x0, y, x1, y, L.m_fValue, h, 0.0)) {
      const FePoint q{pl.x, pl.y};
      const double P = pl.px;
      for (const Tri& t : m.t) {
        double N[3];
        if ((t.dug && !withPit) || !Barycentric(m.p, t, q, N)) continue;
        for (int k = 0; k < 3; ++k) f[V(t.n[k])] -= P * N[k];
        break;
      }
    }
    tell_error1(1, "      超载[%d]", li + 1);
  }
}

// One solution: the soil triangles in use and the extra terms, the supports, the
// loads f (replaced by the displacements). 0 when the system is singular.
int Solve(const Model& m, bool withPit, const std::vector<Term>& extra, const std::vector<char>& fixX,
          const std::vector<char>& fixY, const std::vector<char>& turns, std::vector<double>& f) {
  JS_ERROR_CODE = 0;  // what follows tells the outcome of this solution alone
  const int n = kDof * static_cast<int>(m.p.size());
  std::vector<Term> soil;
  std::vector<char> used(m.p.size(), 0);
  for (const Tri& t : m.t) {
    if (t.dug && !withPit) continue;
    for (int k : t.n) used[k] = 1;
    soil.push_back(SoilTerm(m, t));
  }
  // Equations for the free freedoms only, node by node in the node order and u, v,
  // rotation within a node; a held freedom, or one of a node no triangle in use
  // reaches, has none. The rotation is free only where a beam joins the node and
  // its u is not held.
  std::vector<int> eq(n, 0);
  int neq = 0;
  for (int g = 0; g < n; ++g) {
    const int node = g / kDof, kind = g % kDof;
    const bool held = !used[node] || (kind == 0 && fixX[node]) || (kind == 1 && fixY[node]) || (kind == 2 && (!turns[node] || fixX[node]));
    if (!held) eq[g] = ++neq;
  }
  // Each column as tall as the lowest equation an element couples to it. Bars and
  // beams shape the profile too: a term outside it would be lost, and an anchor
  // tying its head to its far end would hold less than it does.
  std::vector<int> heights(neq, 1);
  auto profile = [&](const Term& e) {
    int low = neq + 1;
    for (int d : e.dof)
      if (eq[d]) low = std::min(low, eq[d]);
    for (int d : e.dof)
      if (eq[d]) heights[eq[d] - 1] = std::max(heights[eq[d] - 1], eq[d] - low + 1);
  };
  for (const Term& e : soil) profile(e);
  for (const Term& e : extra) profile(e);
  SkylineMatrix K(heights);
  tell_error1(0, "     刚度矩阵尺寸 = %ld", K.storage());
  tell_error1(0, "     自由度数 = %ld", static_cast<long>(neq));
  tell_error(11, "形成总体刚度矩阵...");
  auto add = [&](const Term& e) {
    for (size_t i = 0; i < e.dof.size(); ++i)
      for (size_t j = 0; j < e.dof.size(); ++j) {
        const int r = eq[e.dof[i]], c = eq[e.dof[j]];
        if (r > 0 && c > 0 && r <= c) K.at(r, c) += e.k[i * e.dof.size() + j];
      }
  };
  for (const Term& e : soil) add(e);
  for (const Term& e : extra) add(e);
  std::vector<double> b(neq, 0.0);
  for (int g = 0; g < n; ++g)
    if (eq[g]) b[eq[g] - 1] = f[g];
  tell_error(12, "方程分解与回代...");
  if (!K.Factor()) return 0;
  K.Solve(b);
  for (int g = 0; g < n; ++g) f[g] = eq[g] ? b[eq[g] - 1] : 0.0;
  return 1;
}

// `gamma`: each triangle's unit weight as its load takes it (water level included).
void FillResult(const Model& m, bool withPit, const std::vector<double>& u, const std::vector<double>& gamma, FeResult& r) {
  r.nodes = m.p;
  r.elements.clear();
  r.triangles.clear();
  for (size_t i = 0; i < m.t.size(); ++i) {
    const Tri& t = m.t[i];
    FeElement e;
    for (int k = 0; k < 3; ++k) e.n[k] = t.n[k];
    e.E = t.soil.E / 1000.0, e.nu = t.soil.nu, e.gamma = gamma[i], e.pit = t.dug ? 1 : 0;
    r.elements.push_back(e);
    if (withPit || !t.dug) r.triangles.insert(r.triangles.end(), t.n.begin(), t.n.end());
  }
  r.ux.resize(m.p.size());
  r.uy.resize(m.p.size());
  for (size_t k = 0; k < m.p.size(); ++k) r.ux[k] = u[U(static_cast<int>(k))], r.uy[k] = u[V(static_cast<int>(k))];
  r.faceNodes.clear();
  r.faceUx.clear();
  for (int k : m.faceNodes) {
    r.faceNodes.push_back(m.p[k]);
    r.faceUx.push_back(r.ux[k]);
  }
  r.topUx = r.faceUx.empty() ? 0 : r.faceUx.back();
  r.pileNodes.clear();
  r.pileUx.clear();
  for (int k : m.pileNodes) {
    r.pileNodes.push_back(m.p[k]);
    r.pileUx.push_back(r.ux[k]);
  }
}
}  // namespace

std::vector<FePointLoad> CondenseLineLoad(int type, double x1, double y1, double x2, double y2, double q, double h, double alpha) {
  std::vector<FePointLoad> out;
  if (type < 0 || type > 3) return out;
  const double L = std::hypot(x2 - x1, y2 - y1);
  const int n = 10 * std::max(1, static_cast<int>((L + 0.005) / h));
  const double dL = L / n, dx = (x2 - x1) / (2 * n), dy = (y2 - y1) / (2 * n);
  const double c = std::cos(alpha), s = std::sin(alpha);
  for (int i = 0; i < n; ++i) {
    double x, y, P;
    if (type <= 1) {
      x = x1 + (2 * i + 1) * dx, y = y1 + (2 * i + 1) * dy, P = q * dL;
    } else {
      // Counted from the zero end, each load sits toward the heavier side of its part
      // and carries the part's share of the triangle.
      const double f = 2 * i + i / (i + 0.5);
      const double sign = type == 2 ? -1.0 : 1.0;
      const double ox = type == 2 ? x2 : x1, oy = type == 2 ? y2 : y1;
      x = ox + sign * f * dx, y = oy + sign * f * dy, P = q * dL * (i + 0.5) / n;
    }
    out.push_back({x, y, P * c, P * s});
  }
  return out;
}

FeStages WallDisplacementStages(const CTDQData& src, int withNails, int optimize) {
  FeStages out;
  CTDQData w = src;
  if (w.ValidateData() != 0) return out;
  // An improved-soil block that does not fit in the model would be cut off at its
  // edges without a word and a smaller block solved. The stored block is checked
  // with the switch off too: turning it on later must not meet a model that cannot hold it.
  if (w.Get_Depth_Limit() - w.m_fDigDepth <= w.m_JiaGuTu.m_fHd) {
    tell_error(131, "错误：加固土厚度超过计算深度，请调整计算深度");
    return out;
  }
  if (w.Get_Left_Limit() <= w.m_fJiaGuWidth) {
    tell_error(131, "错误：加固土宽度超过计算坑底宽度，请调整计算宽度");
    return out;
  }
  // An anchor reaching past the model's far side or bottom would be solved without
  // its far end, which is what holds: the engineer widens or deepens the model instead.
  const float farX = w.GetPoWidth() + w.Get_Right_Limit(), bottomY = w.GetNailerQiangDepth() - w.Get_Depth_Limit();
  for (int i = 0; i < w.m_nMaoGanNum; ++i)
    if (w.m_MaoGan[i].Get_ex() > farX || w.m_MaoGan[i].Get_ey() < bottomY) {
      tell_error1(132, "错误：锚杆%d末端不在剖分区域内,\n请调整计算宽度(深度)", i + 1);
      return out;
    }
  const double H = w.GetNailerQiangDepth();
  const double h = w.m_fYx[7] > 0 ? w.m_fYx[7] : 3.0;
  if (h < H / 200.0) {
    tell_error(200, "有限元网格尺寸过小（应不小于墙高的1/200）！");
    return out;
  }
  // A modulus or a Poisson ratio the elasticity cannot take stops the calculation:
  // clamping it would solve a soil other than the one given.
  bool valid = true;
  auto check = [&](const CTuCeng& t, int layer) {
    if (t.m_fE <= 0) {
      if (layer < 0) tell_error(108, "警告: 加固土弹性模量小于0");
      else tell_error1(108, "警告: 土层%d弹性模量小于0", layer);
      valid = false;
    }
    if (t.m_fMu <= 0 || t.m_fMu >= 0.5f) {
      if (layer < 0) tell_error(108, "警告: 加固土的泊松比应在0~0.5之间");
      else tell_error1(108, "警告: 土层%d的泊松比应在0~0.5之间", layer);
      valid = false;
    }
  };
  for (int i = 0; i < w.m_TuCengData.m_nNum; ++i) check(w.m_TuCengData.m_TuCeng[i], i);
  if (w.m_bJiaGu) check(w.m_JiaGuTu, -1);
  if (!valid) return out;
  Model m;
  // The polygon mesher first; the face-following grid when it cannot divide the regions.
  if (!BuildMeshDivided(w, h, optimize, m)) {
    m = Model{};
    if (!BuildMesh(w, h, m)) return out;
  }
  const int n = kDof * static_cast<int>(m.p.size());
  auto soilOf = [&](const Tri& t) -> const CTuCeng& {
    const double xc = (m.p[t.n[0]].x + m.p[t.n[1]].x + m.p[t.n[2]].x) / 3, yc = (m.p[t.n[0]].y + m.p[t.n[1]].y + m.p[t.n[2]].y) / 3;
    return SoilAt(w, m.pitY, xc, yc, t.dug);
  };
  const std::vector<char> noTurn(m.p.size(), 0);

  // Before the excavation: the whole ground under its weight and the surcharges already
  // there, held sideways at the three outer boundaries and upright at the bottom.
  std::vector<double> u1(n, 0.0), gamma;
  for (const Tri& t : m.t) {
    double B[3][6];
    gamma.push_back(UnitWeight(w, m, t, soilOf(t)));
    const double W = BMatrix(m.p, t, B) * gamma.back();
    for (int k : t.n) u1[V(k)] -= W / 3;
  }
  SurchargeLoads(w, m, 0, true, h, u1);
  std::vector<char> fixY1(m.p.size(), 0);
  double bottom = 1e30;
  for (const FePoint& p : m.p) bottom = std::min(bottom, p.y);
  for (size_t k = 0; k < m.p.size(); ++k) fixY1[k] = std::fabs(m.p[k].y - bottom) < 1e-6;
  if (!Solve(m, true, {}, m.fixX, fixY1, noTurn, u1)) return out;
  FillResult(m, true, u1, gamma, out.before);
  out.before.fixX = m.fixX, out.before.fixY = fixY1;
  out.before.ux0 = out.before.ux, out.before.uy0 = out.before.uy;
  out.before.ok = 1;

  // The forces the pit soil held the remaining ground with: its internal forces and
  // its weight; digging it out takes them away, which loads the ground by as much.
  std::vector<double> fexc(n, 0.0);
  for (const Tri& t : m.t) {
    if (!t.dug) continue;
    SoilForces(m, t, u1, fexc);
    double B[3][6];
    const double W = BMatrix(m.p, t, B) * UnitWeight(w, m, t, soilOf(t));
    for (int k : t.n) fexc[V(k)] += W / 3;
  }
  SurchargeLoads(w, m, 1, false, h, fexc);
  // After the excavation the far boundary holds both ways, and so does the toe.
  std::vector<char> fixY2 = m.fixY;
  double right = -1e30;
  for (const FePoint& p : m.p) right = std::max(right, p.x);
  for (size_t k = 0; k < m.p.size(); ++k)
    if (std::fabs(m.p[k].x - right) < 1e-6 || std::hypot(m.p[k].x, m.p[k].y - m.pitY) < 1e-6) fixY2[k] = 1;

  std::vector<double> u0 = fexc;
  if (!Solve(m, false, {}, m.fixX, fixY2, noTurn, u0)) return out;
  FeResult& r = out.after;
  FillResult(m, false, u0, gamma, r);
  r.ux0 = r.ux, r.uy0 = r.uy, r.faceUx0 = r.faceUx, r.topUx0 = r.topUx;
  if (withNails) {
    bool stop = false;
    std::vector<Term> extra = NailBars(w, m, h, stop);
    if (stop) return out;
    const std::vector<Term> facing = FacingBeams(w, m), piles = PileBeams(w, m);
    extra.insert(extra.end(), facing.begin(), facing.end());
    extra.insert(extra.end(), piles.begin(), piles.end());
    std::vector<char> turns(m.p.size(), 0);
    for (int k : m.faceNodes) turns[k] = 1;
    for (int k : m.pileNodes) turns[k] = 1;
    std::vector<double> u = fexc;
    if (!Solve(m, false, extra, m.fixX, fixY2, turns, u)) return out;
    FillResult(m, false, u, gamma, r);
  }
  r.fixX = m.fixX, r.fixY = fixY2;
  r.ok = 1;
  out.ok = 1;
  return out;
}

FeResult WallDisplacement(const CTDQData& w, int withNails) { return WallDisplacementStages(w, withNails).after; }

std::vector<FeRegion> WallModelRegions(const CTDQData& w) {
  Frame f;
  std::vector<Region> regions;
  std::vector<FeRegion> out;
  if (!ModelRegions(w, f, regions)) return out;
  for (const auto& [outline, pit] : regions) {
    FeRegion r{outline, std::vector<char>(outline.size(), 0), pit};
    for (size_t k = 0; k < outline.size(); ++k) {
      const FePoint& q = outline[k];
      r.onBoundary[k] = std::fabs(q.x + f.L1) < 1e-6 || std::fabs(q.x - f.XR) < 1e-6 || std::fabs(q.y + f.D) < 1e-6;
    }
    out.push_back(std::move(r));
  }
  return out;
}

void DrawModelRegions(DXF& d, const CTDQData& w, bool beforeDig) {
  auto line = [&](int colour, const FePoint& a, const FePoint& b) {
    auto* l = new DxfLine;
    l->m_strLayer = "WALL";
    l->m_nColor = colour;
    l->m_fX1 = static_cast<float>(1000.0 * a.x), l->m_fY1 = static_cast<float>(1000.0 * a.y);
    l->m_fX2 = static_cast<float>(1000.0 * b.x), l->m_fY2 = static_cast<float>(1000.0 * b.y);
    d.AppendEntity(l);
  };
  for (const FeRegion& r : WallModelRegions(w)) {
    if (r.pit && !beforeDig) continue;
    const size_t n = r.outline.size();
    for (size_t k = 0; k < n; ++k) {
      const size_t j = (k + 1) % n;
      // An edge along the model's boundary shows where the ground is held; the
      // closing edge keeps the region's colour, so each outline reads as one path.
      const bool held = j != 0 && r.onBoundary[k] && r.onBoundary[j];
      line(r.pit ? 8 : (held ? 5 : 2), r.outline[k], r.outline[j]);
    }
  }
}

int DrawDisplacement(const FeResult& r, const char* path, int compare, int mesh, double dispScale) {
  if (!r.ok || r.faceNodes.empty()) return 0;
  DXF dxf;
  dxf.New_MemDxf();
  dxf.Add_Layer("MESH", 8);
  dxf.Add_Layer("FACE", 3);
  dxf.Add_Layer("DEFORM", 3);
  dxf.Add_Layer("FACE0", 5);
  dxf.Add_Layer("TEXT", 7);
  dxf.Add_Layer("LABEL", 3);
  const bool both = compare && r.faceUx0.size() == r.faceNodes.size();
  double umax = 1e-9;
  for (size_t k = 0; k < r.ux.size(); ++k) umax = std::max(umax, std::hypot(r.ux[k], r.uy[k]));
  if (both)
    for (size_t k = 0; k < r.ux0.size() && k < r.uy0.size(); ++k) umax = std::max(umax, std::hypot(r.ux0[k], r.uy0[k]));
  double height = 0;
  for (const FePoint& p : r.nodes) height = std::max(height, p.y);
  // The engineer's scale; without one the largest movement is drawn as a tenth of the wall.
  const double scale = dispScale > 0 ? dispScale : 0.1 * std::max(height, 1.0) / umax;
  auto line = [&](const char* layer, double x1, double y1, double x2, double y2) {
    auto* l = new DxfLine;
    l->m_strLayer = layer;
    l->m_fX1 = static_cast<float>(x1), l->m_fY1 = static_cast<float>(y1);
    l->m_fX2 = static_cast<float>(x2), l->m_fY2 = static_cast<float>(y2);
    dxf.AppendEntity(l);
  };
  for (size_t e = 0; mesh && e + 2 < r.triangles.size(); e += 3)
    for (int k = 0; k < 3; ++k) {
      const int a = r.triangles[e + k], b = r.triangles[e + (k + 1) % 3];
      if (a < b) line("MESH", r.nodes[a].x, r.nodes[a].y, r.nodes[b].x, r.nodes[b].y);
    }
  // The ground that is left, moved by its displacements at the drawing's scale.
  for (size_t e = 0; e + 2 < r.triangles.size(); e += 3)
    for (int k = 0; k < 3; ++k) {
      const int a = r.triangles[e + k], b = r.triangles[e + (k + 1) % 3];
      if (a < b && static_cast<size_t>(b) < r.ux.size())
        line("DEFORM", r.nodes[a].x + scale * r.ux[a], r.nodes[a].y + scale * r.uy[a], r.nodes[b].x + scale * r.ux[b], r.nodes[b].y + scale * r.uy[b]);
    }
  auto face = [&](const char* layer, const std::vector<double>& ux) {
    for (size_t k = 0; k + 1 < r.faceNodes.size(); ++k) {
      const FePoint &a = r.faceNodes[k], &b = r.faceNodes[k + 1];
      line(layer, a.x + scale * ux[k], a.y, b.x + scale * ux[k + 1], b.y);
    }
  };
  face("FACE", r.faceUx);
  if (both) face("FACE0", r.faceUx0);
  // The outline's nodes carry their movement in mm, [horizontal, vertical], beside
  // their displaced place; a node that does not move carries none.
  std::map<std::pair<int, int>, int> edges;
  double edgeSum = 0;
  for (size_t e = 0; e + 2 < r.triangles.size(); e += 3)
    for (int k = 0; k < 3; ++k) {
      const int a = r.triangles[e + k], b = r.triangles[e + (k + 1) % 3];
      ++edges[{std::min(a, b), std::max(a, b)}];
      edgeSum += std::hypot(r.nodes[a].x - r.nodes[b].x, r.nodes[a].y - r.nodes[b].y);
    }
  const double unit = r.triangles.empty() ? 0.05 : 0.05 * edgeSum / static_cast<double>(r.triangles.size());
  std::vector<char> outline(r.nodes.size(), 0);
  for (const auto& [edge, count] : edges)
    if (count == 1) outline[edge.first] = outline[edge.second] = 1;
  for (size_t k = 0; k < r.nodes.size() && k < r.ux.size() && k < r.uy.size(); ++k) {
    if (!outline[k]) continue;
    const double ux = k < r.fixX.size() && r.fixX[k] ? 0.0 : r.ux[k], uy = k < r.fixY.size() && r.fixY[k] ? 0.0 : r.uy[k];
    if (std::fabs(ux) < 1e-15 && std::fabs(uy) < 1e-15) continue;
    CString label;
    label.Format("[%.0f,%.0f]", ux * 1000.0, uy * 1000.0);
    dxf.Write_Text(static_cast<float>(r.nodes[k].x + scale * ux + 0.1 * unit), static_cast<float>(r.nodes[k].y + scale * uy - 0.3 * unit), 0,
                   static_cast<float>(2 * unit), 0, label, "STANDARD", "LABEL");
  }
  // The legend left of the pit: what each colour shows.
  double left = 0, toe = 0;
  for (const FePoint& p : r.nodes) left = std::min(left, p.x);
  if (!r.faceNodes.empty()) toe = r.faceNodes.front().y;
  const double H = height - toe, xL = left, xR = 0.8 * xL, xT = 0.75 * xL, lh = 0.025 * std::fabs(left);
  const double rows[4] = {toe + H, toe + 0.8 * H, toe + 0.6 * H, toe + 0.4 * H};
  line("MESH", xL, rows[0], xR, rows[0]);
  if (both) line("FACE0", xL, rows[1], xR, rows[1]);  // the comparison's colour only when it is drawn
  line("FACE", xL, rows[2], xR, rows[2]);
  const char* legend[4] = {"计算简图", "位移 (不考虑加固作用)", "位移 (考虑加固作用)", "位移向上向右为正,毫米"};
  for (int i = 0; i < 4; ++i) dxf.Write_Text(static_cast<float>(xT), static_cast<float>(rows[i]), 0, static_cast<float>(lh), 0, legend[i], "STANDARD", "TEXT");
  dxf.Write_Text(static_cast<float>(xL), static_cast<float>(rows[3]), 0, static_cast<float>(lh), 0, "[水平, 竖向]", "STANDARD", "TEXT");
  const float th = static_cast<float>(height / 30.0);
  CString t;
  t.Format("墙顶水平位移 %.2f mm (考虑加固作用)", r.topUx * 1000.0);
  dxf.Write_Text(0, static_cast<float>(height * 1.08), 0, th, 0, t, "STANDARD", "TEXT");
  if (both) {
    t.Format("墙顶水平位移 %.2f mm (不考虑加固作用)", r.topUx0 * 1000.0);
    dxf.Write_Text(0, static_cast<float>(height * 1.08) + 1.5f * th, 0, th, 0, t, "STANDARD", "TEXT");
  }
  return dxf.Write_MemDxf_To_File(path) ? 1 : 0;
}

namespace {
constexpr const char* kFemHeader = "## Varnoth Nailer FEM DataFile Version 1.0";
}  // namespace

int SaveFemModel(const FeResult& r, const char* path) {
  FILE* fp = std::fopen(path, "wt");
  if (!fp) return 0;
  std::fprintf(fp, "%s\n%d,%d\n", kFemHeader, static_cast<int>(r.nodes.size()), static_cast<int>(r.elements.size()));
  for (size_t k = 0; k < r.nodes.size(); ++k)
    std::fprintf(fp, "%d,%f,%f,%d,%d\n", static_cast<int>(k) + 1, r.nodes[k].x, r.nodes[k].y, k < r.fixX.size() ? r.fixX[k] : 0,
                 k < r.fixY.size() ? r.fixY[k] : 0);
  for (size_t e = 0; e < r.elements.size(); ++e) {
    const FeElement& t = r.elements[e];
    std::fprintf(fp, "%d,%d,%d,%d,%f,%f,%f,%d\n", static_cast<int>(e) + 1, t.n[0] + 1, t.n[1] + 1, t.n[2] + 1, t.E, t.nu, t.gamma, t.pit);
  }
  return std::fclose(fp) == 0 ? 1 : 0;
}

int SaveFemModelBin(const FeResult& r, const char* path) {
  FILE* fp = std::fopen(path, "wb");
  if (!fp) return 0;
  auto i32 = [&](int v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, fp);
  };
  auto f64 = [&](double v) {
    unsigned long long u;
    std::memcpy(&u, &v, 8);
    for (int k = 0; k < 8; ++k) std::fputc(static_cast<int>((u >> (8 * k)) & 0xff), fp);
  };
  i32(static_cast<int>(r.nodes.size())), i32(static_cast<int>(r.elements.size()));
  for (size_t k = 0; k < r.nodes.size(); ++k) {
    i32(static_cast<int>(k) + 1), f64(r.nodes[k].x), f64(r.nodes[k].y);
    i32(k < r.fixX.size() ? r.fixX[k] : 0), i32(k < r.fixY.size() ? r.fixY[k] : 0);
  }
  for (size_t e = 0; e < r.elements.size(); ++e) {
    const FeElement& t = r.elements[e];
    i32(static_cast<int>(e) + 1), i32(t.n[0] + 1), i32(t.n[1] + 1), i32(t.n[2] + 1), f64(t.E), f64(t.nu), f64(t.gamma), i32(t.pit);
  }
  return std::fclose(fp) == 0 ? 1 : 0;
}

int LoadFemModel(const char* path, FeResult& out) {
  FILE* fp = std::fopen(path, "rt");
  if (!fp) return 0;
  FeResult r;
  char buf[290];
  int nn = -1, ne = -1;
  bool ok = std::fgets(buf, sizeof buf, fp) && std::strncmp(buf, kFemHeader, std::strlen(kFemHeader)) == 0 && std::fgets(buf, sizeof buf, fp) &&
            std::sscanf(buf, "%d,%d", &nn, &ne) == 2 && nn >= 0 && ne >= 0 && nn <= 60000 && ne <= 200000;
  for (int k = 0; ok && k < nn; ++k) {
    int id, fx, fy;
    double x, y;
    ok = std::fgets(buf, sizeof buf, fp) && std::sscanf(buf, "%d,%lf,%lf,%d,%d", &id, &x, &y, &fx, &fy) == 5;
    if (ok) r.nodes.push_back({x, y}), r.fixX.push_back(static_cast<char>(fx != 0)), r.fixY.push_back(static_cast<char>(fy != 0));
  }
  for (int e = 0; ok && e < ne; ++e) {
    FeElement t;
    int id;
    ok = std::fgets(buf, sizeof buf, fp) &&
         std::sscanf(buf, "%d,%d,%d,%d,%lf,%lf,%lf,%d", &id, &t.n[0], &t.n[1], &t.n[2], &t.E, &t.nu, &t.gamma, &t.pit) == 8;
    for (int k = 0; ok && k < 3; ++k) ok = t.n[k] >= 1 && t.n[k] <= nn, --t.n[k];  // a corner outside the nodes is damage
    if (ok) r.elements.push_back(t);
  }
  std::fclose(fp);
  if (!ok) return 0;
  out = std::move(r);
  return 1;
}

}  // namespace nalc
