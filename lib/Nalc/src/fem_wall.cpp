#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "drawkit3d/dxf.h"
#include "drawkit3d/messages.h"
#include "nalc/fem.h"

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
  std::vector<char> fixX, fixY;
  int band = 0;
};

struct BarTerm {  // one embedded nail segment: dof list and coefficients, stiffness k
  std::vector<int> dof;
  std::vector<double> v;
  double k;
};

double FaceX(const CTDQData& w, double y) { return y <= 0 ? 0.0 : w.Get_YsX(static_cast<float>(y), 1); }

int BuildMesh(const CTDQData& w, double h, Model& m) {
  const double H = w.GetNailerQiangDepth();
  const double D = 1.2 * H, L1 = 1.2 * H, XR = w.Get_YsX(static_cast<float>(H), 0) + 2.0 * H;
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
  const CTuCengData& prof = w.m_TuCengData;
  for (int j = 0; j + 1 < nrow; ++j)
    for (int i = 0; i + 1 < ncol; ++i) {
      const int a = id(i, j), b = id(i + 1, j), c = id(i + 1, j + 1), d = id(i, j + 1);
      const double yc = (m.p[a].y + m.p[c].y) / 2;
      const int li = std::max(prof.Get_TuCeng_id(static_cast<float>(yc), 0), 0);
      const CTuCeng& s = prof.m_TuCeng[li];
      const Soil soil{s.m_fE * 1000.0, std::clamp<double>(s.m_fMu, 0.01, 0.49), s.m_fGama};
      const bool dug = j >= nD && i < nl;
      m.t.push_back({{a, b, c}, soil, dug});
      m.t.push_back({{a, c, d}, soil, dug});
    }
  m.band = 2 * (std::max(byColumn ? nrow : ncol, 2) + 2) - 1;
  return 1;
}

// The model's two regions (the soil the pit removes, and the ground that stays)
// meshed by the polygon mesher; nodes shared along the slope line and the pit floor.
int BuildMeshDivided(const CTDQData& w, double h, Model& m) {
  const double H = w.GetNailerQiangDepth();
  const double D = 1.2 * H, L1 = 1.2 * H, XC = w.Get_YsX(static_cast<float>(H), 0), XR = XC + 2.0 * H;
  std::vector<FePoint> slope{{0, 0}};  // the slope line from the toe to the crest
  double x = 0, y = 0;
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    x += w.m_PoXian[i].m_fDx, y += w.m_PoXian[i].m_fDy;
    if (std::hypot(x - slope.back().x, y - slope.back().y) > 1e-6) slope.push_back({x, y});
  }
  std::vector<FePoint> dug{{-L1, 0}};
  dug.insert(dug.end(), slope.begin(), slope.end());
  dug.push_back({-L1, H});
  std::vector<FePoint> rest{{-L1, -D}, {XR, -D}, {XR, H}};
  rest.insert(rest.end(), slope.rbegin(), slope.rend());
  rest.push_back({-L1, 0});
  struct Raw {
    FePoint p[3];
    bool dug;
  };
  std::vector<Raw> raw;
  for (int region = 0; region < 2; ++region) {
    CNewTri mesh;
    PlaceBoundary(mesh, region == 0 ? dug : rest, h);
    if (!mesh.Form_Mesh()) {
      tell_error(307, "剖分出错(请更换剖分尺寸)!");
      return 0;
    }
    for (int i = 0; i < 3; ++i) mesh.Smooth_Mesh();
    for (const CNewTri::Tri& t : mesh.m_Tris) raw.push_back({{mesh.m_Points[t.a], mesh.m_Points[t.b], mesh.m_Points[t.c]}, region == 0});
  }
  // One node per place, numbered along the longer extent to keep the band narrow.
  const bool alongX = (L1 + XR) >= (D + H);
  std::vector<FePoint> pts;
  for (const Raw& r : raw) pts.insert(pts.end(), r.p, r.p + 3);
  auto key = [&](const FePoint& a) { return alongX ? std::make_pair(a.x, a.y) : std::make_pair(a.y, a.x); };
  std::sort(pts.begin(), pts.end(), [&](const FePoint& a, const FePoint& b) { return key(a) < key(b); });
  std::vector<FePoint> nodes;
  for (const FePoint& q : pts) {
    bool seen = false;
    for (auto it = nodes.rbegin(); it != nodes.rend() && (alongX ? q.x - it->x : q.y - it->y) < 1e-6; ++it)
      if (std::hypot(q.x - it->x, q.y - it->y) < 1e-6) seen = true;
    if (!seen) nodes.push_back(q);
  }
  if (nodes.size() > 60000) {
    tell_error(200, "有限元网格过密，请增大网格尺寸！");
    return 0;
  }
  auto find = [&](const FePoint& q) {
    auto lo = std::lower_bound(nodes.begin(), nodes.end(), q, [&](const FePoint& a, const FePoint& b) {
      return (alongX ? a.x : a.y) < (alongX ? b.x : b.y) - 1e-6;
    });
    for (auto it = lo; it != nodes.end(); ++it)
      if (std::hypot(q.x - it->x, q.y - it->y) < 1e-6) return static_cast<int>(it - nodes.begin());
    return -1;
  };
  m.p = nodes;
  m.fixX.assign(nodes.size(), 0);
  m.fixY.assign(nodes.size(), 0);
  for (size_t k = 0; k < nodes.size(); ++k) {
    const FePoint& q = nodes[k];
    if (std::fabs(q.y + D) < 1e-6) m.fixX[k] = m.fixY[k] = 1;
    if (std::fabs(q.x + L1) < 1e-6 || std::fabs(q.x - XR) < 1e-6) m.fixX[k] = 1;
  }
  const CTuCengData& prof = w.m_TuCengData;
  int band = 0;
  for (const Raw& r : raw) {
    const int a = find(r.p[0]), b = find(r.p[1]), c = find(r.p[2]);
    if (a < 0 || b < 0 || c < 0) return 0;
    const double yc = (r.p[0].y + r.p[1].y + r.p[2].y) / 3;
    const int li = std::max(prof.Get_TuCeng_id(static_cast<float>(yc), 0), 0);
    const CTuCeng& s = prof.m_TuCeng[li];
    m.t.push_back({{a, b, c}, {s.m_fE * 1000.0, std::clamp<double>(s.m_fMu, 0.01, 0.49), s.m_fGama}, r.dug});
    band = std::max(band, 2 * (std::max({a, b, c}) - std::min({a, b, c})) + 1);
  }
  m.band = band;
  // The face: the nodes on the slope line, from the toe up.
  for (size_t k = 0; k < nodes.size(); ++k) {
    const FePoint& q = nodes[k];
    for (size_t i = 0; i + 1 < slope.size(); ++i) {
      const FePoint &a = slope[i], &b = slope[i + 1];
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      const double cross = ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / len;
      const double along = ((q.x - a.x) * (b.x - a.x) + (q.y - a.y) * (b.y - a.y)) / len;
      if (std::fabs(cross) < 1e-6 && along > -1e-6 && along < len + 1e-6) {
        m.faceNodes.push_back(static_cast<int>(k));
        break;
      }
    }
  }
  std::sort(m.faceNodes.begin(), m.faceNodes.end(), [&](int a, int b) {
    return nodes[a].y < nodes[b].y - 1e-9 || (std::fabs(nodes[a].y - nodes[b].y) <= 1e-9 && nodes[a].x < nodes[b].x);
  });
  return 1;
}

void AddElement(const Model& m, const Tri& t, BandMatrix& K) {
  double B[3][6], D[3][3];
  const double A = BMatrix(m.p, t, B);
  DMatrix(t.soil, D);
  double DB[3][6];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c) DB[r][c] = D[r][0] * B[0][c] + D[r][1] * B[1][c] + D[r][2] * B[2][c];
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b) {
      const int ga = 2 * t.n[a / 2] + a % 2, gb = 2 * t.n[b / 2] + b % 2;
      if (gb < ga) continue;
      K.at(ga, gb) += A * (B[0][a] * DB[0][b] + B[1][a] * DB[1][b] + B[2][a] * DB[2][b]);
    }
}

// Fixes the constrained and the unconnected degrees of freedom, factors and solves.
int SolveSystem(const Model& m, BandMatrix& K, const std::vector<char>& used, std::vector<double>& f) {
  const int n = K.size();
  for (int g = 0; g < n; ++g) {
    const int node = g / 2;
    const bool fixed = !used[node] || (g % 2 == 0 ? m.fixX[node] : m.fixY[node]);
    if (!fixed) continue;
    // Zero the row and column within the band, unit diagonal.
    for (int j = g; j < std::min(n, g + 1 + m.band); ++j) K.at(g, j) = 0;
    for (int i = std::max(0, g - m.band); i < g; ++i) K.at(i, g) = 0;
    K.at(g, g) = 1;
    f[g] = 0;
  }
  if (!K.Factor()) {
    tell_error(301, "有限元刚度矩阵奇异，计算失败！");
    return 0;
  }
  K.Solve(f);
  return 1;
}

// A bar term between two points inside the soil: stiffness EA / length along the
// direction (c, s); false when a point lies outside the remaining soil.
bool BarBetween(const Model& m, const FePoint& a, const FePoint& b, double EA, double c, double s, BarTerm& bt) {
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
  bt = BarTerm{};
  bt.k = EA / std::hypot(b.x - a.x, b.y - a.y);
  for (int q = 0; q < 3; ++q) {
    bt.dof.insert(bt.dof.end(), {2 * m.t[ta].n[q], 2 * m.t[ta].n[q] + 1});
    bt.v.insert(bt.v.end(), {Na[q] * c, Na[q] * s});
  }
  for (int q = 0; q < 3; ++q) {
    bt.dof.insert(bt.dof.end(), {2 * m.t[tb].n[q], 2 * m.t[tb].n[q] + 1});
    bt.v.insert(bt.v.end(), {-Nb[q] * c, -Nb[q] * s});
  }
  return true;
}

std::vector<BarTerm> NailBars(const CTDQData& w, const Model& m, double h) {
  std::vector<BarTerm> bars;
  BarTerm bt;
  // A bonded bar from `start` along (c, s) for `len`, in pieces of the mesh size.
  auto bonded = [&](double x0, double y0, double c, double s, double from, double len, double EA) {
    const int nseg = std::max(1, static_cast<int>(std::ceil(len / h)));
    const double piece = len / nseg;
    for (int k = 0; k < nseg; ++k) {
      // A head on the face is nudged into the soil so that it lies in a triangle.
      const double t0 = from + (k == 0 && from == 0 ? 1e-4 : k * piece), t1 = from + (k + 1) * piece;
      if (BarBetween(m, {x0 + t0 * c, y0 + t0 * s}, {x0 + t1 * c, y0 + t1 * s}, EA, c, s, bt)) bars.push_back(bt);
    }
  };
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const CNailer& nl = w.m_Nailer[i];
    const double c = std::cos(DEGToRAD(nl.m_fAngle)), s = -std::sin(DEGToRAD(nl.m_fAngle));
    // Steel modulus N/mm2 → kPa, area mm2 → m2, per metre of wall.
    const double EA = nl.m_GangJin.GetE() * 1000.0 * nl.m_GangJin.GetAs() * 1e-6 / nl.m_fSpaceH;
    bonded(nl.m_fX, nl.m_fY, c, s, 0, nl.m_fLength, EA);
  }
  for (int i = 0; i < w.m_nMaoGanNum; ++i) {
    const CMaoGan& a = w.m_MaoGan[i];
    const double c = std::cos(DEGToRAD(a.m_fAngle)), s = -std::sin(DEGToRAD(a.m_fAngle));
    // The anchor's own section: area in cm2 and modulus in MPa, per metre of wall.
    const double EA = w.m_fMaoGanYx[i][1] * 1000.0 * w.m_fMaoGanYx[i][0] * 1e-4 / std::max(a.m_fSpaceH, 0.001f);
    const double free = std::max(a.m_fLength - a.m_fMaoGuLength, 0.0f);
    // The free length ties the head to the start of the bond only; the bond holds in the soil.
    if (free > 1e-3 && BarBetween(m, {a.m_fX + 1e-4 * c, a.m_fY + 1e-4 * s}, {a.m_fX + free * c, a.m_fY + free * s}, EA, c, s, bt)) bars.push_back(bt);
    bonded(a.m_fX, a.m_fY, c, s, free, a.m_fLength - free, EA);
  }
  // Grouted pipes in the pit floor and at the slope top, bonded over their length.
  auto pipes = [&](const CHuaGuan* p, int n, const float (*yx)[2]) {
    for (int i = 0; i < n; ++i) {
      const double c = std::cos(DEGToRAD(p[i].m_fAngle)), s = -std::sin(DEGToRAD(p[i].m_fAngle));
      const double EA = yx[i][1] * 1000.0 * yx[i][0] * 1e-4 / std::max(p[i].m_fSpaceL, 0.001f);
      bonded(p[i].m_fX, p[i].m_fY, c, s, 0, p[i].m_fLength, EA);
    }
  };
  pipes(w.m_HuaGuanIn, w.m_nHuaGuanInNum, w.m_fHuaGuanInYx);
  pipes(w.m_HuaGuanTop, w.m_nHuaGuanTopNum, w.m_fHuaGuanTopYx);
  return bars;
}
}  // namespace

FeResult WallDisplacement(const CTDQData& src, int withNails) {
  FeResult r;
  CTDQData w = src;
  if (w.ValidateData() != 0) return r;
  const double H = w.GetNailerQiangDepth();
  const double h = w.m_fYx[7] > 0 ? w.m_fYx[7] : 3.0;
  if (h < H / 200.0) {
    tell_error(200, "有限元网格尺寸过小（应不小于墙高的1/200）！");
    return r;
  }
  Model m;
  // The polygon mesher first; the face-following grid when it cannot divide the regions.
  if (!BuildMeshDivided(w, h, m)) {
    m = Model{};
    if (!BuildMesh(w, h, m)) return r;
  }
  const int n = 2 * static_cast<int>(m.p.size());

  // Before the excavation the ground is level at the wall top and at rest:
  // σy from the soil column and the uniform surcharges, σx = K0 σy with
  // K0 = 1 − sin φ (compression negative). Removing the pit soil leaves the
  // remaining ground with the forces that soil exerted on it: the internal
  // forces of its initial stresses less its weight, at the nodes it shares.
  const CTuCengData& prof = w.m_TuCengData;
  double qUniform = 0;
  for (int li = 0; li < w.m_nLoadNum; ++li)
    if (w.m_Load[li].m_nType == 0 && w.m_Load[li].m_fDepth < 1e-5f) qUniform += w.m_Load[li].m_fValue;
  std::vector<double> fexc(n, 0.0);
  std::vector<char> used(m.p.size(), 0);
  BandMatrix K(n, m.band);
  for (const Tri& t : m.t) {
    if (t.dug) continue;
    for (int k : t.n) used[k] = 1;
    AddElement(m, t, K);
  }
  for (const Tri& t : m.t) {
    if (!t.dug) continue;
    double B[3][6];
    const double A = BMatrix(m.p, t, B);
    const double yc = (m.p[t.n[0]].y + m.p[t.n[1]].y + m.p[t.n[2]].y) / 3;
    const int li = std::max(prof.Get_TuCeng_id(static_cast<float>(yc), 0), 0);
    const double K0 = 1.0 - std::sin(DEGToRAD(prof.m_TuCeng[li].m_fFai));
    const double sy = -(prof.Get_TuZhong(static_cast<float>(H), static_cast<float>(yc), 1, 1) + qUniform);
    const double sig[3] = {K0 * sy, sy, 0};
    for (int c = 0; c < 6; ++c) {
      const int g = 2 * t.n[c / 2] + c % 2;
      fexc[g] += A * (B[0][c] * sig[0] + B[1][c] * sig[1] + B[2][c] * sig[2]);
      if (c % 2 == 1) fexc[g] += t.soil.gamma * A / 3;
    }
  }
  // Surcharges that come after the excavation load the ground surface behind the crest;
  // their nodal forces add to the excavation forces.
  {
    const float crest = w.Get_YsX(static_cast<float>(H), 0);
    for (const Tri& t : m.t) {
      if (t.dug) continue;
      for (int k = 0; k < 3; ++k) {
        const int a = t.n[k], b = t.n[(k + 1) % 3];
        const FePoint &pa = m.p[a], &pb = m.p[b];
        if (std::fabs(pa.y - H) > 1e-6 || std::fabs(pb.y - H) > 1e-6) continue;
        const double xm = (pa.x + pb.x) / 2, len = std::fabs(pb.x - pa.x);
        if (xm < crest) continue;
        double q = 0;
        for (int li = 0; li < w.m_nLoadNum; ++li) {
          const CLoad& L = w.m_Load[li];
          if (w.m_nLoadYx[li] != 1 || L.m_fDepth > 1e-5f) continue;
          const double x0 = crest + L.m_fDistance, x1 = x0 + L.m_fWidth, f = L.m_fWidth > 0 ? (xm - x0) / L.m_fWidth : 0;
          if (L.m_nType == 0) q += L.m_fValue;
          else if (xm >= x0 && xm <= x1) q += L.m_nType == 1 ? L.m_fValue : (L.m_nType == 2 ? L.m_fValue * (1 - f) : L.m_fValue * f);
        }
        fexc[2 * a + 1] -= q * len / 2, fexc[2 * b + 1] -= q * len / 2;
      }
    }
  }
  if (withNails) {
    const std::vector<BarTerm> bars = NailBars(w, m, h);
    int need = m.band;
    for (const BarTerm& b : bars) {
      const auto [lo, hi] = std::minmax_element(b.dof.begin(), b.dof.end());
      need = std::max(need, *hi - *lo);
    }
    if (need > m.band) {  // a segment that spans farther than a triangle widens the band
      m.band = need;
      BandMatrix wide(n, m.band);
      for (const Tri& t : m.t)
        if (!t.dug) AddElement(m, t, wide);
      K = std::move(wide);
    }
    for (const BarTerm& b : bars)
      for (size_t i = 0; i < b.dof.size(); ++i)
        for (size_t j = 0; j < b.dof.size(); ++j) {
          const int gi = b.dof[i], gj = b.dof[j];
          if (gj < gi) continue;
          K.at(gi, gj) += b.k * b.v[i] * b.v[j];
        }
  }
  if (!SolveSystem(m, K, used, fexc)) return r;

  r.nodes = m.p;
  r.fixX = m.fixX, r.fixY = m.fixY;
  for (const Tri& t : m.t) {
    FeElement e;
    for (int k = 0; k < 3; ++k) e.n[k] = t.n[k];
    e.E = t.soil.E / 1000.0, e.nu = t.soil.nu, e.gamma = t.soil.gamma, e.pit = t.dug ? 1 : 0;
    r.elements.push_back(e);
  }
  for (const Tri& t : m.t)
    if (!t.dug) r.triangles.insert(r.triangles.end(), t.n.begin(), t.n.end());
  r.ux.resize(m.p.size());
  r.uy.resize(m.p.size());
  for (size_t k = 0; k < m.p.size(); ++k) r.ux[k] = fexc[2 * k], r.uy[k] = fexc[2 * k + 1];
  for (int k : m.faceNodes) {
    r.faceNodes.push_back(m.p[k]);
    r.faceUx.push_back(r.ux[k]);
  }
  r.topUx = r.faceUx.empty() ? 0 : r.faceUx.back();
  r.ok = 1;
  return r;
}

int DrawDisplacement(const FeResult& r, const char* path) {
  if (!r.ok || r.faceNodes.empty()) return 0;
  DXF dxf;
  dxf.New_MemDxf();
  dxf.Add_Layer("MESH", 8);
  dxf.Add_Layer("FACE", 1);
  dxf.Add_Layer("TEXT", 7);
  double umax = 1e-9;
  for (size_t k = 0; k < r.ux.size(); ++k) umax = std::max(umax, std::hypot(r.ux[k], r.uy[k]));
  double height = 0;
  for (const FePoint& p : r.nodes) height = std::max(height, p.y);
  const double scale = 0.1 * std::max(height, 1.0) / umax;  // the largest movement drawn as a tenth of the wall
  auto line = [&](const char* layer, double x1, double y1, double x2, double y2) {
    auto* l = new DxfLine;
    l->m_strLayer = layer;
    l->m_fX1 = static_cast<float>(x1), l->m_fY1 = static_cast<float>(y1);
    l->m_fX2 = static_cast<float>(x2), l->m_fY2 = static_cast<float>(y2);
    dxf.AppendEntity(l);
  };
  for (size_t e = 0; e + 2 < r.triangles.size(); e += 3)
    for (int k = 0; k < 3; ++k) {
      const int a = r.triangles[e + k], b = r.triangles[e + (k + 1) % 3];
      if (a < b) line("MESH", r.nodes[a].x, r.nodes[a].y, r.nodes[b].x, r.nodes[b].y);
    }
  for (size_t k = 0; k + 1 < r.faceNodes.size(); ++k) {
    const FePoint &a = r.faceNodes[k], &b = r.faceNodes[k + 1];
    line("FACE", a.x + scale * r.faceUx[k], a.y, b.x + scale * r.faceUx[k + 1], b.y);
  }
  CString t;
  t.Format("墙顶水平位移 %.2f mm", r.topUx * 1000.0);
  dxf.Write_Text(0, static_cast<float>(height * 1.08), 0, static_cast<float>(height / 30.0), 0, t, "STANDARD", "TEXT");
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
