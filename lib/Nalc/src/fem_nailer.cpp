/*
 * Solves a plane-strain finite element model of a nailed excavation in two stages, then draws or
 * saves it. The triangle meshes of the regions are welded into one node list, which is typed and
 * numbered; equation numbers, column profile, stiffness and loads follow in that order before the
 * skyline factor and solve. The run with m_bBeforeDig set leaves the forces of the pit soil in
 * m_arrBoundNode, and the run without it applies them as loads, first without and then with
 * reinforcement. JS_ERROR_CODE is the shared flag that stops the chain.
 */
#include "nalc/fem_nailer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "nalc/geo.h"
#include "stencils/geomhelp.h"

namespace nalc {


// Gives the height that column codes[k] needs to reach the lowest equation number of the group,
// diagonal included. With codes {3, -1, 7} and k = 2 the result is 7 - 3 + 1 = 5, rows 3 to 7.
// Absent freedoms (-1) are passed over, and the caller must not ask for a k whose own code is -1.
long find_half_band(long n, const long* codes, long k) {
  if (JS_ERROR_CODE) return 0;
  long h = 1;
  for (long i = 0; i < n; ++i)
    if (codes[i] != -1) h = std::max(h, codes[k] - codes[i] + 1);
  return h;
}

// Adds an n × n element matrix into the column-wise skyline. Codes are one-based equation numbers;
// zero or less marks a freedom that is held, whose row and column simply drop out.
void AssembleElementSkyline(int /*block*/, const double* ke, int n, const long* codes, double* K, const int* range,
                            const int* M, const int* firstRow) {
  for (int i = 0; i < n; ++i) {
    const long r = codes[i];
    if (r <= 0) continue;
    for (int j = 0; j < n; ++j) {
      const long c = codes[j];
      // Just the upper triangle is stored, so each symmetric pair goes in once, through the order
      // with r <= c. A term above the column's first row has no storage and is dropped silently,
      // which is why Form_m must widen the profile for everything that is assembled later.
      if (c <= 0 || r > c || c <= range[0] || c > range[1] || r < firstRow[c]) continue;
      // M[c] counts the entries up to and including column c, so the diagonal is at M[c] - 1 and
      // row r lies c - r places before it. With M = {0, 1, 3, 5}, entry (2, 3) is at 5 - 1 - 1 =
      // 3. M[range[0]] makes the index relative to the block.
      K[M[c] - (c - r) - M[range[0]] - 1] += ke[i * n + j];
    }
  }
}

namespace {
// Entry of row r in column c of the skyline (r between the column's first row and c).
inline double& At(double* K, const int* M, long r, long c) { return K[M[c] - (c - r) - 1]; }
inline double At(const double* K, const int* M, long r, long c) { return K[M[c] - (c - r) - 1]; }
}  // namespace

// Factors K in place into Uᵀ·D⁻¹·U, where the diagonal of U is D itself and the rows of U are not
// divided by it. For K = [4 2; 2 5] this gives U11 = 4, U12 = 2 and U22 = 5 - 2·2/4 = 4. The
// indexing through At has no block offset, so it agrees with the assembly for a range that starts
// at 0, as Form_col sets it.
int SkylineFactor(double* K, long /*n*/, const int* range, const int* M, const int* firstRow, double* D) {
  for (long p = range[0] + 1; p <= range[1]; ++p) {
    // A free body leaves round-off of the diagonal's size times the precision where
    // its pivot should be nothing, far above any fixed bound in kPa: the bound
    // follows the diagonal as well.
    const double limit = std::max(1e-12, 1e-10 * std::fabs(At(K, M, p, p)));
    // The diagonal comes first (q = p), so D[p] is tested before the rest of the row is worked
    // out. The bound above has to be read before this loop, because the loop overwrites that same
    // diagonal entry.
    for (long q = p; q <= range[1]; ++q) {
      if (p < firstRow[q]) continue;
      double s = At(K, M, p, q);
      // The sum starts at the lower of the two columns' tops, since above it one of the factors is
      // a zero that has no storage. D[k] is ready for each k < p because the rows are finished in
      // order.
      for (long k = std::max(firstRow[p], firstRow[q]); k < p; ++k) s -= At(K, M, k, p) * At(K, M, k, q) / D[k];
      At(K, M, p, q) = s;
      if (q == p) {
        D[p] = s;
        if (std::fabs(s) < limit) {
          tell_error1(101, "Error in freedom %ld, U[%ld]=%g\n 请检查输入数据，再试一次", p, p, s);
          JS_ERROR_CODE = 1;
          return 0;
        }
      }
    }
  }
  return 1;
}

// Solves for `count` right-hand sides stacked n apart, replacing each load vector by its solution.
// K and D must come from a successful SkylineFactor. For the factors of [4 2; 2 5] and loads (8,
// 9): forward gives (8, 9 - 2·8/4 = 5), then b2 = 5/4 = 1.25 and b1 = (8 - 2·1.25)/4 = 1.375.
int SkylineSolveBlock(const double* K, long n, const int* range, const int* M, const int* firstRow, const double* D,
                      int count, double* rhs) {
  for (int c = 0; c < count; ++c) {
    double* b = rhs + static_cast<long>(c) * n - 1;  // one-based
    for (long i = range[0] + 1; i <= range[1]; ++i) {
      double s = b[i];
      for (long k = firstRow[i]; k < i; ++k) s -= At(K, M, k, i) * b[k] / D[k];
      b[i] = s;
    }
    // Back substitution goes by columns: once b[j] is final, its share is taken from the rows
    // above it. That reads one stored column at a time, where a row-wise sum would jump through
    // the skyline.
    for (long j = range[1]; j > range[0]; --j) {
      b[j] /= D[j];
      for (long i = j - 1; i >= firstRow[j]; --i) b[i] -= At(K, M, i, j) * b[j];
    }
  }
  return 1;
}

namespace {

constexpr double kPileE = 2.55e7;  // kPa, the concrete of the pile and of the facing

// Model dimensions in a frame whose slope line and pile both start at (0, 0), with y upward and
// the pit to the left. The ground behind the crest is at y = Hw and the pit bottom at pitY, which
// is below zero when the dig goes deeper than the slope is high.
struct Extent {
  double Hw, H, W, DL, LL, RL, pitY, Lp;
  bool pile;
};

// Without data all dimensions stay zero and `pile` is false. DL is measured down from the ground
// surface, so the users take the model's bottom as Hw - DL; RL is measured from the crest, which
// puts the right edge at RL + W.
Extent ExtentOf(const CTDQData* d) {
  Extent e{};
  if (!d) return e;
  e.Hw = d->GetNailerQiangDepth();
  e.H = d->m_fDigDepth;
  e.W = d->GetPoWidth();
  e.DL = d->Get_Depth_Limit();
  e.LL = d->Get_Left_Limit();
  e.RL = d->Get_Right_Limit();
  e.pitY = e.Hw - e.H;
  e.pile = d->m_bWithPile != 0;
  e.Lp = e.pile ? static_cast<double>(d->m_fPileBottomDepth) - d->m_fPileTopDepth : 0.0;
  return e;
}

// Area coordinates of (x, y) in the triangle; twice-areas over twice the area.
void AreaCoords(const double* xs, const double* ys, double x, double y, double N[3]) {
  // The winding of the triangle cancels in the ratio. For corners (0,0), (4,0), (0,4) and the
  // point (1,1) the values are 8/16, 4/16 and 4/16, which add up to one. A triangle without area
  // gives three zeros, so nothing is passed on to its nodes.
  const double A2 = Geo_Area2(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    N[i] = A2 != 0 ? Geo_Area2(x, y, xs[j], ys[j], xs[k], ys[k]) / A2 : 0.0;
  }
}

// Plane-strain constant-strain triangle, order u1 v1 u2 v2 u3 v3, thickness 1.
void TriangleMatrix(const double* x, const double* y, double E, double nu, double ke[36]) {
  double b[3], c[3];
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    b[i] = y[j] - y[k];
    c[i] = x[k] - x[j];
  }
  const double A = (b[0] * c[1] - b[1] * c[0]) / 2;
  // Plane strain is written as plane stress with replaced constants. For nu = 0.25, Ep = E/0.9375,
  // np = 1/3 and the shear factor h = 1/3.
  const double Ep = E / (1 - nu * nu), np = nu / (1 - nu);
  const double g = Ep / (4 * A * (1 - np * np)), h = (1 - np) / 2;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      ke[(2 * i) * 6 + 2 * j] = g * (b[i] * b[j] + h * c[i] * c[j]);
      ke[(2 * i) * 6 + 2 * j + 1] = g * (np * b[i] * c[j] + h * c[i] * b[j]);
      ke[(2 * i + 1) * 6 + 2 * j] = g * (np * c[i] * b[j] + h * b[i] * c[j]);
      ke[(2 * i + 1) * 6 + 2 * j + 1] = g * (c[i] * c[j] + h * b[i] * b[j]);
    }
}

// Tᵀ·K·T for a 4 × 4 bar matrix on two points and their 4 × m interpolation T (row-major).
void Interpolate(const double K4[16], const double* T, int m, double* out) {
  std::vector<double> KT(4 * static_cast<size_t>(m), 0.0);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < m; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += K4[i * 4 + k] * T[k * m + j];
      KT[i * m + j] = s;
    }
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += T[k * m + i] * KT[k * m + j];
      out[i * m + j] = s;
    }
}

// The matrix is k times the product of the direction vector with itself, so the bar resists
// lengthening only and has no stiffness across its axis. At theta = 0 just the two horizontal
// freedoms are coupled, with k, -k, -k, k.
void BarMatrix(double k, double theta, double K4[16]) {
  const double c = std::cos(theta), s = std::sin(theta);
  const double a[4] = {c, s, -c, -s};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) K4[i * 4 + j] = k * a[i] * a[j];
}

}  // namespace

// Looks up the modulus and Poisson's ratio of the element's soil, where layer -1 stands for the
// reinforced soil. The preset 7 and 0.25 survive only when there is no data or no such layer; a
// layer with a bad value hands that value back together with the 0. Callers that compute must
// therefore test the result.
int CJsElement::GetMaterial(const CTDQData* data, double& E, double& mu) const {
  E = 7, mu = 0.25;
  if (!data) return 0;
  const CTuCeng* t = nullptr;
  if (layer == -1)
    t = &data->m_JiaGuTu;
  else if (layer >= 0 && layer < data->m_TuCengData.m_nNum && layer < CTuCengData::kMaxLayers)
    t = &data->m_TuCengData.m_TuCeng[layer];
  if (!t) return 0;
  E = t->m_fE, mu = t->m_fMu;
  if (E <= 0) {
    if (layer == -1)
      tell_error(108, "警告: 加固土弹性模量小于0");
    else
      tell_error1(108, "警告: 土层%d弹性模量小于0", layer);
    return 0;
  }
  // The limits are excluded because the plane-strain constants lose their meaning there: at 0.5
  // the triangle matrix would divide by zero.
  if (mu <= 0 || mu >= 0.5) {
    if (layer == -1)
      tell_error(108, "警告: 加固土的泊松比应在0~0.5之间");
    else
      tell_error1(108, "警告: 土层%d的泊松比应在0~0.5之间", layer);
    return 0;
  }
  return 1;
}

CFemNailer::CFemNailer() = default;

CFemNailer::~CFemNailer() { Free_Mem(); }

double CFemNailer::MeshSize() const { return m_pData ? m_pData->m_fMeshSize : 2.0; }

// Nodes and elements are owned through raw pointers, so they are deleted before their lists are
// cleared. Pointers to them held elsewhere are dead after this call.
void CFemNailer::Free_Mem() {
  m_arrPolyPoint.clear();
  m_arrTri.clear();
  m_arrPolyCount.clear();
  m_arrPolyLayer.clear();
  m_arrBoundNode.clear();
  for (CJsNode* n : m_arrNode) delete n;
  m_arrNode.clear();
  for (CJsElement* e : m_arrEle) delete e;
  m_arrEle.clear();
  for (int f = 0; f < 3; ++f) m_pId[f].clear(), m_pIdSave[f].clear();
  m_pM.clear(), m_pFirstRow.clear();
  m_pK.clear(), m_pD.clear(), m_pR.clear(), m_pU0.clear();
}

// Link_NodeEle discards nodes without resetting this counter, so identifiers keep rising from one
// meshing to the next and are not reused.
long CFemNailer::GetCurID() { return ++m_nCurID; }

// The tolerance of 0.0001 in each coordinate welds the separately meshed regions: points on a
// common border that agree within it become one node. It is a linear search, and the first match
// wins.
CJsNode* CFemNailer::Get_Node(double x, double y) {
  for (CJsNode* n : m_arrNode)
    if (std::fabs(x - n->x) < 0.0001 && std::fabs(y - n->y) < 0.0001) return n;
  return nullptr;
}

CJsNode* CFemNailer::Get_Node(int id) {
  for (CJsNode* n : m_arrNode)
    if (n->ID == id) return n;
  return nullptr;
}

CJsNode* CFemNailer::Add_One_Point(double x, double y) {
  if (CJsNode* n = Get_Node(x, y)) return n;
  return Add_a_Point(x, y);
}

// Adds without looking for a duplicate; Add_One_Point is the entry that checks. The type is
// settled here from the position and the current m_bBeforeDig, so that flag must be right before
// the meshes are linked.
CJsNode* CFemNailer::Add_a_Point(double x, double y) {
  CJsNode* n = new CJsNode;
  n->x = x, n->y = y;
  n->type = GetNodeType(x, y);
  n->ID = static_cast<int>(GetCurID());
  m_arrNode.push_back(n);
  return n;
}

void CFemNailer::Swap_Point(int i, int j) { std::swap(m_arrNode[i], m_arrNode[j]); }

namespace {
// The polygons of all regions lie one after another in a single point list, and a region starts at
// the sum of the counts before it. With counts {4, 5, 3}, region 2 takes points 9 to 11. Negative
// counts add nothing, and a region beyond the list yields an empty polygon.
int FeedRegion(CNewTri* tri, const std::vector<CJsNode>& pts, const std::vector<int>& counts, int region, double size) {
  size_t start = 0;
  for (int r = 0; r < region && r < static_cast<int>(counts.size()); ++r) start += static_cast<size_t>(std::max(counts[r], 0));
  std::vector<FePoint> poly;
  const int n = region < static_cast<int>(counts.size()) ? counts[region] : 0;
  for (int j = 0; j < n && start + j < pts.size(); ++j) poly.push_back({pts[start + j].x, pts[start + j].y});
  PlaceBoundary(*tri, poly, size);
  return 1;
}
}  // namespace

int CFemNailer::Form_NewTri(CNewTri* tri, int region) { return FeedRegion(tri, m_arrPolyPoint, m_arrPolyCount, region, MeshSize()); }

int CFemNailer::Form_NewTriJK(CNewTri* tri, int region) {
  return FeedRegion(tri, m_arrPolyPointJK, m_arrPolyCountJK, region, MeshSize());
}

// The size has to be set before Form_Mesh works with it. Smoothing follows only a successful mesh,
// three rounds of it when m_bOptimize is set.
int CFemNailer::Triangulate(CNewTri* tri) {
  tri->m_fSize = MeshSize();
  const int r = tri->Form_Mesh();
  if (!r) {
    tell_error(307, "剖分出错(请更换剖分尺寸)!");
    return r;
  }
  if (m_bOptimize)
    for (int k = 0; k < 3; ++k) tri->Smooth_Mesh();
  return r;
}

namespace {
// Copies each region's points and triangles into the common lists. Triangles refer to nodes by ID
// rather than by position, because sorting later changes the positions.
void LinkMeshes(CFemNailer& f, std::vector<CNewTri>& tris, const std::vector<int>& layers) {
  for (size_t r = 0; r < tris.size(); ++r) {
    CNewTri& t = tris[r];
    for (const FePoint& p : t.m_Points) f.Add_One_Point(p.x, p.y);
    for (const CNewTri::Tri& tr : t.m_Tris) {
      CJsElement* e = new CJsElement;
      e->layer = r < layers.size() ? layers[r] : 0;
      const int v[3] = {tr.a, tr.b, tr.c};
      for (int k = 0; k < 3; ++k) e->id[k] = f.Add_One_Point(t.m_Points[v[k]].x, t.m_Points[v[k]].y)->ID;
      // Two corners closer than the weld tolerance come back as the same node. Such a triangle has
      // no area, and its stiffness would divide by zero.
      if (e->id[0] == e->id[1] || e->id[1] == e->id[2] || e->id[0] == e->id[2]) {
        delete e;
        tell_error1(2, "  发现假三角形——去除");
        continue;
      }
      f.m_arrEle.push_back(e);
    }
  }
}
}  // namespace

int CFemNailer::Link_NodeEle() {
  tell_error1(2, "    链接各区域，重新为结点和单元编号...");
  for (CJsNode* n : m_arrNode) delete n;
  m_arrNode.clear();
  for (CJsElement* e : m_arrEle) delete e;
  m_arrEle.clear();
  LinkMeshes(*this, m_arrTri, m_arrPolyLayer);
  // The counts are taken before the pit regions are appended, so elements from index m_nEleOut on
  // are the soil to be dug out. CalculateF_JK and the save routines rely on that split, so the
  // order of m_arrEle must not change afterwards.
  m_nNodeOut = static_cast<int>(m_arrNode.size());
  m_nEleOut = static_cast<int>(m_arrEle.size());
  tell_error1(2, "    共%d个结点和%d个单元", m_nNodeOut, m_nEleOut);
  if (m_bBeforeDig) Link_NodeEleJK();
  m_nNode = static_cast<int>(m_arrNode.size());
  m_nEle = static_cast<int>(m_arrEle.size());
  return 1;
}

int CFemNailer::Link_NodeEleJK() {
  tell_error1(2, "    链接基坑内各区域");
  LinkMeshes(*this, m_arrTriJK, m_arrPolyLayerJK);
  tell_error1(2, "    加上基坑内区域共%d个结点和%d个单元", static_cast<int>(m_arrNode.size()), static_cast<int>(m_arrEle.size()));
  return 1;
}

// Numbers nodes and elements and turns the triangles' node IDs into numbers. Afterwards a node's
// number is its position in m_arrNode plus one, and the later steps index with node[k] - 1; adding
// or swapping nodes after this breaks them.
int CFemNailer::Sort_NodeEle() {
  tell_error(0, "    正在节点排序 ... ");
  double x1 = 1.0e10, y1 = 1.0e10, x2 = -1.0e10, y2 = -1.0e10;
  for (const CJsNode* n : m_arrNode) Geo_BoxAdd(&x1, &y1, &x2, &y2, n->x, n->y);
  // Numbering runs along the shorter side first, which keeps the numbers within a triangle close
  // and the skyline low. On a regular grid of 21 columns by 6 rows, a node and its horizontal
  // neighbour differ by 6, against 21 when numbered along the length.
  if (x2 - x1 > y2 - y1)
    Order_Y_Pre();
  else
    Order_X_Pre();
  for (size_t i = 0; i < m_arrNode.size(); ++i) m_arrNode[i]->number = static_cast<int>(i) + 1;
  for (size_t j = 0; j < m_arrEle.size(); ++j) {
    CJsElement* e = m_arrEle[j];
    e->number = static_cast<int>(j) + 1;
    for (int k = 0; k < 3; ++k) {
      const CJsNode* n = Get_Node(e->id[k]);
      if (!n) {
        tell_error(0, "网格数据生成错误，找不到单元所对应的节点 !");
        MessageBeep(MB_OK);
        MessageBeep(MB_OK);
      }
      // A node that was not found is replaced by number 1, so that the later lookups by node[k] -
      // 1 stay inside the list.
      e->node[k] = n ? n->number : 1;
    }
  }
  return 1;
}

namespace {
template <class Before>
void OrderNodes(std::vector<CJsNode*>& nodes, Before before) {
  std::vector<CJsNode> tmp;
  tmp.reserve(nodes.size());
  for (const CJsNode* n : nodes) tmp.push_back(*n);
  MergeSortRecords(tmp.data(), static_cast<int>(tmp.size()), before);
  for (size_t i = 0; i < nodes.size(); ++i) *nodes[i] = tmp[i];
}

// Strip by strip across `key`, inside a strip by increasing `other`.
void OrderStrips(std::vector<CJsNode*>& nodes, double width, double CJsNode::*key, double CJsNode::*other) {
  std::vector<CJsNode> rest, placed;
  for (const CJsNode* n : nodes) rest.push_back(*n);
  while (!rest.empty()) {
    double lo = 1.0e10;
    for (const CJsNode& n : rest) lo = std::min(lo, n.*key);
    std::vector<CJsNode> strip, keep;
    for (const CJsNode& n : rest) (n.*key < lo + width ? strip : keep).push_back(n);
    std::stable_sort(strip.begin(), strip.end(), [&](const CJsNode& a, const CJsNode& b) { return a.*other < b.*other; });
    placed.insert(placed.end(), strip.begin(), strip.end());
    rest.swap(keep);
  }
  for (size_t i = 0; i < nodes.size(); ++i) *nodes[i] = placed[i];
}
}  // namespace

void CFemNailer::Order_Y_Pre() {
  // Nodes whose x differs by less than 0.01 count as one column and go by y, so small offsets from
  // meshing do not scatter a column's numbers.
  OrderNodes(m_arrNode, [](const CJsNode& l, const CJsNode& r) { return std::fabs(l.x - r.x) < 0.01 ? r.y > l.y : r.x > l.x; });
}

void CFemNailer::Order_X_Pre() {
  OrderNodes(m_arrNode, [](const CJsNode& l, const CJsNode& r) { return std::fabs(l.y - r.y) < 0.01 ? r.x > l.x : r.y > l.y; });
}

void CFemNailer::Order_Y_Pre0() { OrderStrips(m_arrNode, MeshSize() / 5, &CJsNode::x, &CJsNode::y); }

void CFemNailer::Order_X_Pre0() { OrderStrips(m_arrNode, MeshSize() / 5, &CJsNode::y, &CJsNode::x); }

// Derives a node's supports and roles from its position alone in the dug shape; before the dig it
// hands over to GetNodeTypeJK. A node can carry several flags at once, and the first one set
// clears kInterior.
CNodeType CFemNailer::GetNodeType(double x, double y) {
  if (m_bBeforeDig) return GetNodeTypeJK(x, y);
  CNodeType t;
  t[CNodeType::kInterior] = 1;
  if (!m_pData) return t;
  const Extent g = ExtentOf(m_pData);
  const double xL = -g.LL, xR = g.RL + g.W, yB = g.Hw - g.DL;
  auto set = [&](int flag) { t[flag] = 1, t[CNodeType::kInterior] = 0; };
  const bool left = Geo_PtOnSeg(x, y, xL, g.pitY, xL, yB, 0.001) != 0;
  const bool bottom = Geo_PtOnSeg(x, y, xL, yB, xR, yB, 0.001) != 0;
  const bool right = Geo_PtOnSeg(x, y, xR, yB, xR, g.Hw, 0.001) != 0;
  if (left || bottom || right) set(CNodeType::kFixX);
  // Here the right edge is held both ways and the left edge only sideways. The point at (0, pitY)
  // is held vertically but stays free to move sideways, and it must match within 1e-15.
  if (bottom || right || (eq(x, 0.0, 1e-15) && eq(y, g.pitY, 1e-15))) set(CNodeType::kFixY);
  if (x >= -0.0001 && y >= -0.0001 && x < g.W + 0.0001) {
    double sx = 0, sy = 0;
    for (int i = 0; i < m_pData->m_nPoXianNum && i < 10; ++i) {
      // Each slope piece is given as a step from the end of the one before, so the corners are
      // running sums. Steps (1, 3) and (2, 4) make pieces from (0,0) to (1,3) and on to (3,7).
      const double ex = sx + m_pData->m_PoXian[i].m_fDx, ey = sy + m_pData->m_PoXian[i].m_fDy;
      if (Geo_PtOnSeg(x, y, sx, sy, ex, ey, 0.001)) {
        set(CNodeType::kFace);
        break;
      }
      sx = ex, sy = ey;
    }
  }
  if (g.pile && Geo_PtOnSeg(x, y, 0, 0, 0, -g.Lp, 0.001)) {
    set(CNodeType::kPile);
    // The stretch from the top of the pile down to the pit bottom is laid bare by the dig. Its
    // nodes take released soil forces, as do those of the face and the pit bottom.
    if (y >= g.pitY) set(CNodeType::kExposedPile);
  }
  if (Geo_PtOnSeg(x, y, g.W, g.Hw, xR, g.Hw, 0.01)) set(CNodeType::kGround);
  if (Geo_PtOnSeg(x, y, xL, g.pitY, 0, g.pitY, 0.01)) set(CNodeType::kPitBottom);
  return t;
}

// Supports of the undug block: both sides slide vertically, so the soil can settle under its own
// weight, and the bottom is held both ways. The slope is not flagged, since it does not exist yet.
CNodeType CFemNailer::GetNodeTypeJK(double x, double y) {
  CNodeType t;
  t[CNodeType::kInterior] = 1;
  if (!m_pData) return t;
  const Extent g = ExtentOf(m_pData);
  const double yB = g.Hw - g.DL;
  auto set = [&](int flag) { t[flag] = 1, t[CNodeType::kInterior] = 0; };
  if (eq(x, -g.LL, 0.001) || eq(y, yB, 0.001) || eq(x, g.RL + g.W, 0.001)) set(CNodeType::kFixX);
  if (eq(y, yB, 0.001)) set(CNodeType::kFixY);
  if (g.pile && Geo_PtOnSeg(x, y, 0, 0, 0, -g.Lp, 0.001) && y >= g.pitY) set(CNodeType::kExposedPile);
  // The ground surface gets no support, but it loses kInterior so that Form_Dxf writes the
  // displacements at its nodes.
  if (eq(y, g.Hw, 0.001)) t[CNodeType::kInterior] = 0;
  return t;
}

// Numbers the free movements from 1 and leaves -1 at held ones. A node's u, v and rotation get
// consecutive numbers, which keeps them close in the profile. A fully held node followed by a free
// soil node and a free face node gives none, then 1, 2, then 3, 4, 5.
int CFemNailer::Form_id() {
  if (JS_ERROR_CODE) return 0;
  const size_t n = m_arrNode.size();
  try {
    for (int f = 0; f < 3; ++f) m_pId[f].assign(n, -1);
  } catch (const std::bad_alloc&) {
    tell_error(301, "内存不够");
    return 0;
  }
  int eqn = 0;
  for (size_t i = 0; i < n; ++i) {
    const CNodeType& t = m_arrNode[i]->type;
    if (!t[CNodeType::kFixX]) m_pId[0][i] = ++eqn;
    if (!t[CNodeType::kFixY]) m_pId[1][i] = ++eqn;
    // Only the beams of pile and facing give stiffness to a rotation. In a solution without them
    // the equation would be empty and end in a zero pivot, so the freedom is left out there.
    const bool turns = !m_bBeforeDig && !m_bNoReinforce && !t[CNodeType::kFixX] && (t[CNodeType::kPile] || t[CNodeType::kFace]);
    if (turns) m_pId[2][i] = ++eqn;
  }
  m_nFreedom = eqn;
  return 1;
}

long CFemNailer::find_half_band(long n, long* codes, long k) { return nalc::find_half_band(n, codes, k); }

namespace {
// Equation numbers (−1 absent) of the u, v and rotation freedoms of a node.
void NodeCodes(const CFemNailer& f, const CJsNode* n, long out[3]) {
  for (int k = 0; k < 3; ++k) {
    const size_t i = static_cast<size_t>(n->number - 1);
    out[k] = i < f.m_pId[k].size() ? f.m_pId[k][i] : -1;
  }
}
}  // namespace

namespace {
// An anchor with the triangles that hold its head and its far end.
struct AnchorTie {
  int index;
  CJsElement *head, *end;
  double hx, hy, ex, ey;
};

// The nodes come out in numbering order, and the beams join each to the next. The order set by
// Sort_NodeEle must therefore follow the line of the pile or facing.
std::vector<CJsNode*> FlaggedNodes(const std::vector<CJsNode*>& nodes, int flag) {
  std::vector<CJsNode*> out;
  for (CJsNode* n : nodes)
    if (n->type[flag]) out.push_back(n);
  return out;
}

// Reinforcement takes part only in the second stage's solution with it.
bool Reinforced(const CFemNailer& f) { return !f.m_bNoReinforce && !f.m_bBeforeDig; }

// Anchors with both ends in the mesh. `ask` tells the engineer of an end outside it
// (who may stop the formation: then `stopped`).
std::vector<AnchorTie> AnchorTies(CFemNailer& f, bool ask, bool& stopped) {
  std::vector<AnchorTie> out;
  stopped = false;
  const CTDQData* d = f.m_pData;
  if (!d) return out;
  for (int i = 0; i < d->m_nMaoGanNum && i < 50; ++i) {
    const CMaoGan& a = d->m_MaoGan[i];
    AnchorTie t{i, nullptr, nullptr, a.m_fX, a.m_fY, a.Get_ex(), a.Get_ey()};
    const int head = f.FindTriangleByPoint(f.m_arrEle, &t.head, t.hx, t.hy);
    const int end = head ? f.FindTriangleByPoint(f.m_arrEle, &t.end, t.ex, t.ey) : 0;
    if (!head || !end) {
      if (ask) {
        if (!head)
          tell_error1(1206, "锚杆%d起始端不在剖分区域内，\n如确定，锚杆将忽略", i + 1);
        else
          tell_error1(1206, "锚杆%d末端不在剖分区域内，\n如确定，锚杆将忽略", i + 1);
        if (JS_ERROR_CODE) {
          stopped = true;
          return out;
        }
      }
      continue;
    }
    out.push_back(t);
  }
  return out;
}
}  // namespace

// Builds the storage profile in two passes: m_pM first holds the height of each column, then the
// running total of entries. Whatever Form_stiff_matrix assembles has to be announced here with the
// same freedoms, since a term outside the profile is lost.
int CFemNailer::Form_m() {
  if (JS_ERROR_CODE) return 0;
  const long n = m_nFreedom;
  try {
    m_pM.assign(static_cast<size_t>(n) + 1, 0);
    m_pFirstRow.assign(static_cast<size_t>(n) + 1, 0);
  } catch (const std::bad_alloc&) {
    tell_error(301, "内存不够");
    return 0;
  }
  auto reach = [&](long count, long* codes) {
    for (long k = 0; k < count; ++k)
      if (codes[k] != -1) m_pM[codes[k]] = std::max(m_pM[codes[k]], static_cast<int>(nalc::find_half_band(count, codes, k)));
  };
  for (CJsElement* e : m_arrEle) {
    long codes[9];
    for (int k = 0; k < 3; ++k) NodeCodes(*this, m_arrNode[e->node[k] - 1], codes + 3 * k);
    reach(9, codes);
  }
  // An anchor ties two triangles that may be far apart in the numbering, and the
  // beams join nodes that need not share a triangle: terms of theirs that fell
  // outside the soil's profile would be lost, turning a tie into two springs to
  // fixed ground. They widen the profile instead.
  if (Reinforced(*this)) {
    // The ties are looked up without questions here; the engineer is asked once, when the
    // stiffness is formed.
    bool stopped = false;
    for (const AnchorTie& t : AnchorTies(*this, false, stopped)) {
      long codes[18];
      for (int k = 0; k < 3; ++k) {
        NodeCodes(*this, m_arrNode[t.head->node[k] - 1], codes + 3 * k);
        NodeCodes(*this, m_arrNode[t.end->node[k] - 1], codes + 9 + 3 * k);
      }
      reach(18, codes);
    }
    for (int flag : {static_cast<int>(CNodeType::kPile), static_cast<int>(CNodeType::kFace)}) {
      if (flag == CNodeType::kPile && !(m_pData && m_pData->m_bWithPile)) continue;
      const std::vector<CJsNode*> line = FlaggedNodes(m_arrNode, flag);
      for (size_t k = 0; k + 1 < line.size(); ++k) {
        long codes[6];
        NodeCodes(*this, line[k], codes);
        NodeCodes(*this, line[k + 1], codes + 3);
        reach(6, codes);
      }
    }
  }
  // Every column keeps at least its diagonal, so a freedom no element holds gives a
  // zero pivot and its message rather than sharing the previous column's diagonal.
  for (long k = 1; k <= n; ++k) m_pM[k] = m_pM[k - 1] + std::max<long>(m_pM[k], 1);
  // The first row follows from the height M[k] - M[k - 1]: for the totals 0, 1, 3, 5 column 3
  // starts at 3 + 3 - 5 + 1 = 2.
  for (long k = 1; k <= n; ++k) m_pFirstRow[k] = k + m_pM[k - 1] - m_pM[k] + 1;
  return 1;
}

// The whole matrix is kept as one block holding equations 1 to m_nFreedom; the lower bound 0 is
// exclusive. Its size is the last total of the profile, so Form_m must have run.
int CFemNailer::Form_col() {
  if (JS_ERROR_CODE) return 0;
  m_nBlock = 1;
  m_nStiffSize = m_pM.empty() ? 0 : m_pM[static_cast<size_t>(m_nFreedom)];
  m_nBlockEq[0] = 0, m_nBlockEq[1] = m_nFreedom;
  return 1;
}

void CFemNailer::output_id() {
  for (int f = 0; f < 3; ++f)
    for (size_t i = 0; i < m_pId[f].size(); ++i) tell_error1(1, "%4ld,%4ld,%4ld", static_cast<long>(f), static_cast<long>(i), static_cast<long>(m_pId[f][i]));
  tell_error(0, "---------------------------------");
}

void CFemNailer::output_m() {
  for (size_t k = 0; k < m_pM.size(); ++k) tell_error1(0, "%4ld,%4ld", static_cast<long>(k), static_cast<long>(m_pM[k]));
  tell_error(0, "---------------------------------");
}

void CFemNailer::Graph_m() {
  CBase_SGT* d = NewMemDxf();
  d->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d->SetCurStyle("HZ");
  for (long k = 1; k < static_cast<long>(m_pM.size()); ++k) {
    const float h = static_cast<float>(m_pM[k] - m_pM[k - 1]);
    d->Draw_Line(static_cast<float>(k), 0, static_cast<float>(k), h);
  }
  Show_DXF(d, 0, 0);
  delete d;
}

namespace {
void ElementXY(const CFemNailer& f, const CJsElement* e, double xs[3], double ys[3]) {
  for (int k = 0; k < 3; ++k) {
    const CJsNode* n = f.m_arrNode[e->node[k] - 1];
    xs[k] = n->x, ys[k] = n->y;
  }
}

// The rotation code is left out because the soil triangles have no stiffness against rotation.
void ElementUV(const CFemNailer& f, const CJsElement* e, long codes[6]) {
  for (int k = 0; k < 3; ++k) {
    long c[3];
    NodeCodes(f, f.m_arrNode[e->node[k] - 1], c);
    codes[2 * k] = c[0], codes[2 * k + 1] = c[1];
  }
}

// Beam between two nodes with the six codes u, v, rotation of both.
void BeamMatrix(double x1, double y1, double x2, double y2, double E, double A, double I, double K[36]) {
  const double L = Geo_Dist(x1, y1, x2, y2);
  const double a = E * A / L, b = 12 * E * I / (L * L * L), c = 6 * E * I / (L * L), d = 4 * E * I / L, e = 2 * E * I / L;
  const double k[36] = {a, 0, 0, -a, 0, 0,   //
                        0, b, -c, 0, -b, -c,  //
                        0, -c, d, 0, c, e,    //
                        -a, 0, 0, a, 0, 0,    //
                        0, -b, c, 0, b, c,    //
                        0, -c, e, 0, c, d};
  const double th = Geo_Angle(x1, y1, x2, y2), cs = std::cos(th), sn = std::sin(th);
  double R[36] = {};
  for (int blk = 0; blk < 2; ++blk) {
    const int o = 3 * blk;
    R[(o + 0) * 6 + o + 0] = cs, R[(o + 0) * 6 + o + 1] = sn;
    R[(o + 1) * 6 + o + 0] = -sn, R[(o + 1) * 6 + o + 1] = cs;
    R[(o + 2) * 6 + o + 2] = 1;
  }
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      double s = 0;
      for (int p = 0; p < 6; ++p)
        for (int q = 0; q < 6; ++q) s += R[p * 6 + i] * k[p * 6 + q] * R[q * 6 + j];
      K[i * 6 + j] = s;
    }
}

// The part of segment P1 P2 inside the triangle: 1 with its two ends.
int PartInTriangle(const double* xs, const double* ys, double x1, double y1, double x2, double y2, double p[2][2]) {
  std::vector<std::pair<double, double>> pts;
  auto add = [&](double x, double y) {
    for (const auto& q : pts)
      if (std::fabs(q.first - x) <= 0.00001 && std::fabs(q.second - y) <= 0.00001) return;
    pts.emplace_back(x, y);
  };
  if (Geo_PtInConvex(x1, y1, 3, xs, ys, 0.00001)) add(x1, y1);
  if (Geo_PtInConvex(x2, y2, 3, xs, ys, 0.00001)) add(x2, y2);
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    double cx = 0, cy = 0;
    const int r = Geo_SegSeg(xs[i], ys[i], xs[j], ys[j], x1, y1, x2, y2, &cx, &cy, 0.00001);
    if (r == 1) add(cx, cy);
    if (r == 2) {
      // Along the edge: the overlap runs between the ends that lie on the other segment.
      if (Geo_PtOnSeg(xs[i], ys[i], x1, y1, x2, y2, 0.00001)) add(xs[i], ys[i]);
      if (Geo_PtOnSeg(xs[j], ys[j], x1, y1, x2, y2, 0.00001)) add(xs[j], ys[j]);
      if (Geo_PtOnSeg(x1, y1, xs[i], ys[i], xs[j], ys[j], 0.00001)) add(x1, y1);
      if (Geo_PtOnSeg(x2, y2, xs[i], ys[i], xs[j], ys[j], 0.00001)) add(x2, y2);
    }
  }
  if (pts.size() < 2) return 0;
  // Of more than two (a crossing at a corner met twice within the band) the farthest pair.
  size_t a = 0, b = 1;
  double best = -1;
  for (size_t i = 0; i < pts.size(); ++i)
    for (size_t j = i + 1; j < pts.size(); ++j) {
      const double dd = Geo_Dist(pts[i].first, pts[i].second, pts[j].first, pts[j].second);
      if (dd > best) best = dd, a = i, b = j;
    }
  if (best <= 0.00001) return 0;
  p[0][0] = pts[a].first, p[0][1] = pts[a].second, p[1][0] = pts[b].first, p[1][1] = pts[b].second;
  return 1;
}
}  // namespace

// Assembles soil, nails, pipes, anchors and beams into K. Before the dig, and in the solution
// without reinforcement, it ends after the soil.
int CFemNailer::Form_stiff_matrix() {
  std::fill(m_pK.begin(), m_pK.end(), 0.0);
  double* K = m_pK.data();
  const int* M = m_pM.data();
  const int* first = m_pFirstRow.data();
  for (CJsElement* e : m_arrEle) {
    double E, mu;
    if (!e->GetMaterial(m_pData, E, mu)) {
      // The warning alone leaves nothing set: the case would go on to solve a matrix
      // missing this triangle and every later one, and show that as a result.
      if (!JS_ERROR_CODE) JS_ERROR_CODE = 108;
      return 0;
    }
    double xs[3], ys[3], ke[36];
    long codes[6];
    ElementXY(*this, e, xs, ys);
    ElementUV(*this, e, codes);
    // The factor 1000 brings the soil modulus to kPa, the unit used for the steel and concrete
    // parts too.
    TriangleMatrix(xs, ys, E * 1000.0, mu, ke);
    AssembleElementSkyline(1, ke, 6, codes, K, m_nBlockEq, M, first);
  }
  if (!Reinforced(*this) || !m_pData) return 1;
  const CTDQData& d = *m_pData;
  // A bar bonded along its length: each triangle carries the part that lies in it.
  auto bonded = [&](double x1, double y1, double x2, double y2, double EA) {
    std::vector<CJsElement*> list;
    FindLineSectionCrossedTriangles(m_arrEle, list, x1, y1, x2, y2);
    // A bar running along an edge lies in the triangles on both sides of it. One of each such pair
    // is dropped, or that stretch would count twice.
    getOutDoubleSidedTriangles(list, x1, y1, x2, y2);
    for (CJsElement* e : list) {
      double xs[3], ys[3], p[2][2];
      ElementXY(*this, e, xs, ys);
      if (!PartInTriangle(xs, ys, x1, y1, x2, y2, p)) continue;
      const double L = Geo_Dist(p[0][0], p[0][1], p[1][0], p[1][1]);
      double K4[16], T[24] = {}, ke[36];
      BarMatrix(EA / L, Geo_Angle(p[0][0], p[0][1], p[1][0], p[1][1]), K4);
      for (int end = 0; end < 2; ++end) {
        double N[3];
        AreaCoords(xs, ys, p[end][0], p[end][1], N);
        // Row 2·end interpolates the horizontal and row 2·end + 1 the vertical movement of that
        // end from the three corners, so each fills alternate columns.
        for (int k = 0; k < 3; ++k) T[(2 * end) * 6 + 2 * k] = N[k], T[(2 * end + 1) * 6 + 2 * k + 1] = N[k];
      }
      Interpolate(K4, T, 6, ke);
      long codes[6];
      ElementUV(*this, e, codes);
      AssembleElementSkyline(1, ke, 6, codes, K, m_nBlockEq, M, first);
    }
  };
  // The model is one metre thick, so a bar's area is spread over its horizontal spacing. For 314
  // mm2 at 1.5 m, 0.000314 / 1.5 gives about 0.000209 m2 per metre. A spacing of zero leaves the
  // area whole.
  auto perMetre = [](double A, double spacing) { return spacing != 0 ? A / spacing : A; };
  for (int i = 0; i < d.m_nNailerNum && i < 50; ++i) {
    const CNailer& nl = d.m_Nailer[i];
    // The bar grade's modulus is in N/mm2; the model works in kPa.
    const double E = nl.m_GangJin.GetE() * 1000.0, A = perMetre(nl.m_GangJin.GetAs() * 0.000001, nl.m_fSpaceH);
    bonded(nl.m_fX, nl.m_fY, nl.Get_ex(nl.m_fLength), nl.Get_ey(nl.m_fLength), E * A);
  }
  auto pipes = [&](const CHuaGuan* list, int count, const float* area, const float* modulus) {
    for (int i = 0; i < count && i < 50; ++i) {
      const CHuaGuan& p = list[i];
      bonded(p.m_fX, p.m_fY, p.Get_ex(), p.Get_ey(), modulus[i] * 1000.0 * perMetre(area[i] * 0.0001, p.m_fSpaceH));
    }
  };
  pipes(d.m_HuaGuanIn, d.m_nHuaGuanInNum, d.m_fHuaGuanInArea, d.m_fHuaGuanInE);
  pipes(d.m_HuaGuanTop, d.m_nHuaGuanTopNum, d.m_fHuaGuanOutArea, d.m_fHuaGuanOutE);
  bool stopped = false;
  for (const AnchorTie& t : AnchorTies(*this, true, stopped)) {
    const double L = Geo_Dist(t.hx, t.hy, t.ex, t.ey);
    if (L < 1e-15) {
      tell_error(105, "Intenal error: 两端点重合");
      continue;
    }
    const CMaoGan& a = d.m_MaoGan[t.index];
    const double E = d.m_fMaoGanE[t.index] * 1000.0, A = perMetre(d.m_fMaoGanArea[t.index] * 0.0001, a.m_fSpaceH);
    double K4[16], T[48] = {}, ke[144];
    // Unlike a nail, an anchor is one spring over its full length, held only at head and far end;
    // the triangles between feel nothing of it. That is why one matrix couples the 12 freedoms of
    // two triangles.
    BarMatrix(E * A / L, Geo_Angle(t.hx, t.hy, t.ex, t.ey), K4);
    const CJsElement* tri[2] = {t.head, t.end};
    const double at[2][2] = {{t.hx, t.hy}, {t.ex, t.ey}};
    long codes[12];
    for (int end = 0; end < 2; ++end) {
      double xs[3], ys[3], N[3];
      ElementXY(*this, tri[end], xs, ys);
      AreaCoords(xs, ys, at[end][0], at[end][1], N);
      for (int k = 0; k < 3; ++k) T[(2 * end) * 12 + 6 * end + 2 * k] = N[k], T[(2 * end + 1) * 12 + 6 * end + 2 * k + 1] = N[k];
      ElementUV(*this, tri[end], codes + 6 * end);
    }
    Interpolate(K4, T, 12, ke);
    AssembleElementSkyline(1, ke, 12, codes, K, m_nBlockEq, M, first);
  }
  // `stopped` is read after the loop, so the ties found before the engineer's refusal have been
  // assembled by then. JS_ERROR_CODE is set in that case and Calculate0 gives the matrix up.
  if (stopped) return 0;
  auto beams = [&](int flag, double E, double A, double I) {
    const std::vector<CJsNode*> line = FlaggedNodes(m_arrNode, flag);
    for (size_t k = 0; k + 1 < line.size(); ++k) {
      if (JS_ERROR_CODE) return false;
      double ke[36];
      long codes[6];
      BeamMatrix(line[k]->x, line[k]->y, line[k + 1]->x, line[k + 1]->y, E, A, I, ke);
      NodeCodes(*this, line[k], codes);
      NodeCodes(*this, line[k + 1], codes + 3);
      AssembleElementSkyline(1, ke, 6, codes, K, m_nBlockEq, M, first);
    }
    return true;
  };
  if (d.m_bWithPile && !beams(CNodeType::kPile, kPileE, d.m_fPileArea / 100.0, d.m_fPileInertia)) return 0;
  // The facing bends as its shotcrete plate but carries almost no axial force: it hangs on
  // the nails and settles with the ground. With its full area it would stand as a strut on
  // the toe, which the second stage holds vertically, and a surcharge's settlement behind
  // the crest would pull the crest back from the pit.
  const double t = d.m_nMianCengHd / 1000.0;
  beams(CNodeType::kFace, kPileE, t * 0.0001, t * t * t / 12);
  return 1;
}

// Returns the unit weight for the element's position against the water level: natural above it,
// saturated less 10 for buoyancy below it, and a mean by area for a triangle that the level cuts.
// The pit's own water level applies only if no corner lies to the right of x = 0.
double CFemNailer::Get_Gama(CJsElement* e) {
  if (!m_pData) return 0;
  const CTuCeng* soil = nullptr;
  if (e->layer == -1)
    soil = &m_pData->m_JiaGuTu;
  else if (e->layer >= 0 && e->layer < CTuCengData::kMaxLayers)
    soil = &m_pData->m_TuCengData.m_TuCeng[e->layer];
  if (!soil) return 0;
  double xs[3], ys[3];
  ElementXY(*this, e, xs, ys);
  const bool inside = xs[0] <= 0 && xs[1] <= 0 && xs[2] <= 0;
  const double yw = m_pData->GetNailerQiangDepth() - (inside ? m_pData->m_fWaterDepthIn : m_pData->m_fWaterDepthOut);
  const double g = soil->m_fGama, gs = soil->m_fGamaSat - 10.0;
  int above = 0;
  for (double y : ys) above += y >= yw ? 1 : 0;
  if (above == 0) return gs;
  if (above == 3) return g;
  const double A = Geo_Area2(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]) / 2;
  if (std::fabs(A) < 1e-15) return gs;
  // The vertex alone on its side and the two points where its edges cross the level.
  const bool loneAbove = above == 1;
  int v = 0;
  for (int k = 0; k < 3; ++k)
    if ((ys[k] >= yw) == loneAbove) v = k;
  double cx[2], cy[2];
  for (int m = 0; m < 2; ++m) {
    const int o = (v + 1 + m) % 3;
    // The two corners lie on different sides of the level, so their heights differ and the
    // division holds. With heights 4, 0, 0 and the level at 2, f = 0.5 on both edges and the
    // cut-off tip is a quarter of the area. Weights of 18 above and 10 below then give 4.5 + 7.5 =
    // 12.
    const double f = (yw - ys[v]) / (ys[o] - ys[v]);
    cx[m] = xs[v] + f * (xs[o] - xs[v]), cy[m] = yw;
  }
  const double small = std::fabs(Geo_Area2(xs[v], ys[v], cx[0], cy[0], cx[1], cy[1]) / 2) / std::fabs(A);
  const double r = loneAbove ? small : 1 - small;
  return g * r + gs * (1 - r);
}

double CFemNailer::Get_SelfLoad(CJsElement* e) {
  double xs[3], ys[3];
  ElementXY(*this, e, xs, ys);
  return Geo_Area2(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]) / 2 * Get_Gama(e);
}

// The box test is a cheap refusal before the polygon test. Hits are appended, so the caller passes
// an empty list unless it wants to collect several segments.
int CFemNailer::FindLineSectionCrossedTriangles(std::vector<CJsElement*>& eles, std::vector<CJsElement*>& out, double x1,
                                                double y1, double x2, double y2) {
  const double tol = MeshSize() * 0.00001;
  for (CJsElement* e : eles) {
    double xs[3], ys[3];
    ElementXY(*this, e, xs, ys);
    double bx1 = 1e30, by1 = 1e30, bx2 = -1e30, by2 = -1e30;
    for (int k = 0; k < 3; ++k) Geo_BoxAdd(&bx1, &by1, &bx2, &by2, xs[k], ys[k]);
    if (!Geo_BoxOverlap(bx1, by1, bx2, by2, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), tol)) continue;
    if (Geo_SegInPoly(3, xs, ys, x1, y1, x2, y2, tol)) out.push_back(e);
  }
  return static_cast<int>(out.size());
}

// Of two triangles that share an edge lying on the segment, the one later in the list goes.
void CFemNailer::getOutDoubleSidedTriangles(std::vector<CJsElement*>& list, double x1, double y1, double x2, double y2) {
  int removed = 0;
  for (size_t i = 0; i < list.size() && removed < 10000; ++i)
    for (size_t j = i + 1; j < list.size() && removed < 10000;) {
      bool shared = false;
      for (int a = 0; a < 3 && !shared; ++a)
        for (int b = 0; b < 3 && !shared; ++b) {
          const int a1 = list[i]->node[a], a2 = list[i]->node[(a + 1) % 3];
          // Neighbours run through their common edge in opposite directions, so both pairings of
          // the end nodes are compared.
          const int b1 = list[j]->node[b], b2 = list[j]->node[(b + 1) % 3];
          if (!((a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1))) continue;
          const CJsNode *n1 = m_arrNode[a1 - 1], *n2 = m_arrNode[a2 - 1];
          shared = Geo_PtOnSeg(n1->x, n1->y, x1, y1, x2, y2, 0.00001) && Geo_PtOnSeg(n2->x, n2->y, x1, y1, x2, y2, 0.00001);
        }
      if (shared)
        list.erase(list.begin() + static_cast<long>(j)), ++removed;
      else
        ++j;
    }
}

// A point on a common edge belongs to the first triangle in element order, so it is found once.
// When nothing is found, *out keeps its former value.
int CFemNailer::FindTriangleByPoint(std::vector<CJsElement*>& eles, CJsElement** out, double x, double y) {
  const double tol = MeshSize() * 0.0001;
  for (CJsElement* e : eles) {
    double xs[3], ys[3];
    ElementXY(*this, e, xs, ys);
    if (Geo_PtInConvex(x, y, 3, xs, ys, tol)) {
      if (out) *out = e;
      return 1;
    }
  }
  return 0;
}

namespace {
long g_pointLoadCounter = 0;  // identifiers of point loads, never reset
}

// Appends the point loads that replace a line load; the caller owns them and must delete them. The
// result is the running identifier, not the number of loads added.
long CFemNailer::CondenseLoad(int type, double x1, double y1, double x2, double y2, double q, std::vector<CPointLoad*>& loads,
                              double alpha) {
  for (const FePointLoad& p : CondenseLineLoad(type, x1, y1, x2, y2, q, MeshSize(), alpha)) {
    CPointLoad* l = new CPointLoad;
    l->ID = static_cast<int>(g_pointLoadCounter++);
    l->x = p.x, l->y = p.y, l->Px = p.px, l->Py = p.py;
    loads.push_back(l);
  }
  return g_pointLoadCounter;
}

// Fills the zeroed load vector. Before the dig it holds soil weight and the surcharges of stage 0;
// after it, those of stage 1 and the released forces. The weight is not applied again, so the
// second stage yields the movements caused by the dig.
int CFemNailer::Form_load_vector(double* r) {
  if (JS_ERROR_CODE || !m_pData) return 0;
  tell_error(1, "计算荷载向量...");
  const CTDQData& d = *m_pData;
  const Extent g = ExtentOf(m_pData);
  if (m_bBeforeDig)
    for (CJsElement* e : m_arrEle) {
      const double W = Get_SelfLoad(e);
      for (int k = 0; k < 3; ++k) {
        long c[3];
        NodeCodes(*this, m_arrNode[e->node[k] - 1], c);
        if (c[1] > 0) r[c[1] - 1] -= W / 3;
      }
    }
  const int stage = m_bBeforeDig ? 0 : 1;
  for (int i = 0; i < d.m_nLoadNum && i < 10; ++i) {
    if (d.m_nLoadStage[i] != stage) continue;
    const CLoad& L = d.m_Load[i];
    const double y = g.Hw - L.m_fDepth, x0 = L.m_fDistance + g.W;
    const double x1 = x0 + (L.m_nType == 0 ? g.RL - g.W : L.m_fWidth);
    std::vector<CJsElement*> crossed;
    FindLineSectionCrossedTriangles(m_arrEle, crossed, x0, y, x1, y);
    std::vector<CPointLoad*> loads;
    CondenseLoad(L.m_nType, x0, y, x1, y, L.m_fValue, loads, 0.0);
    const double tol = MeshSize() * 0.00001;
    for (CPointLoad* p : loads) {
      for (CJsElement* e : crossed) {
        double xs[3], ys[3];
        ElementXY(*this, e, xs, ys);
        double bx1 = 1e30, by1 = 1e30, bx2 = -1e30, by2 = -1e30;
        for (int k = 0; k < 3; ++k) Geo_BoxAdd(&bx1, &by1, &bx2, &by2, xs[k], ys[k]);
        // The box is taken as it is: widened, it lets a triangle beside the point take it
        // with area coordinates slightly outside it, a share on a node that is not the point's.
        if (p->x < bx1 || p->x > bx2 || p->y < by1 || p->y > by2) continue;
        if (!Geo_PtInConvex(p->x, p->y, 3, xs, ys, tol)) continue;
        double N[3];
        AreaCoords(xs, ys, p->x, p->y, N);
        for (int k = 0; k < 3; ++k) {
          long c[3];
          NodeCodes(*this, m_arrNode[e->node[k] - 1], c);
          if (c[1] > 0) r[c[1] - 1] -= p->Px * N[k];
        }
        // A point on a common edge passes the test in both triangles. The first one takes the
        // whole load, or it would be counted twice.
        break;
      }
      delete p;
    }
    tell_error1(1, "      超载[%d]", i + 1);
  }
  if (!m_bBeforeDig)
    for (CJsNode* n : m_arrNode) {
      if (!n->type[CNodeType::kFace] && !n->type[CNodeType::kPitBottom] && !n->type[CNodeType::kExposedPile]) continue;
      n->Fx = n->Fy = n->M = 0;
      // The forces come from the mesh of the first stage and are matched by coordinates to 1e-15,
      // so both meshes must place these boundary nodes alike. A node without a partner gets zero
      // forces.
      for (const CJsNode& b : m_arrBoundNode)
        if (eq(b.x, n->x, 1e-15) && eq(b.y, n->y, 1e-15)) {
          n->Fx = b.Fx, n->Fy = b.Fy, n->M = b.M;
          break;
        }
      // The released forces stand for the removed soil at this node: they take the
      // node's whole load, so a surcharge share landed here before is overwritten.
      long c[3];
      NodeCodes(*this, n, c);
      const double F[3] = {n->Fx, n->Fy, n->M};
      for (int k = 0; k < 3; ++k)
        if (c[k] > 0) r[c[k] - 1] = F[k];
    }
  return 1;
}

namespace {
// Allocates the matrix, pivots and loads of one case, all zero; 0 after the message.
bool AllocateCase(CFemNailer& f) {
  f.m_pK.clear(), f.m_pD.clear(), f.m_pR.clear();
  try {
    f.m_pK.assign(static_cast<size_t>(f.m_nStiffSize), 0.0);
    // D is indexed by equation number with place 0 unused, whereas the load vector starts at 0 for
    // equation 1.
    f.m_pD.assign(static_cast<size_t>(f.m_nFreedom) + 1, 0.0);
    f.m_pR.assign(static_cast<size_t>(f.m_nFreedom), 0.0);
  } catch (const std::bad_alloc&) {
    f.m_pK.clear(), f.m_pD.clear(), f.m_pR.clear();
    tell_error(301, "内存不够，计算不能继续 !");
    return false;
  }
  return true;
}

// The solution onto the nodes; a freedom without an equation keeps its value.
void CopyDisplacements(CFemNailer& f) {
  for (CJsNode* n : f.m_arrNode) {
    long c[3];
    NodeCodes(f, n, c);
    double* to[3] = {&n->u, &n->v, &n->rot};
    for (int k = 0; k < 3; ++k)
      if (c[k] > 0 && c[k] <= static_cast<long>(f.m_pR.size())) *to[k] = f.m_pR[static_cast<size_t>(c[k] - 1)];
  }
}
}  // namespace

// Runs one complete solution, and m_pR ends up holding the displacements in place of the loads.
// The Form steps return at once when the error flag is set, so a single test after the first three
// covers them.
int CFemNailer::Calculate0() {
  JS_ERROR_CODE = 0;
  Form_id();
  Form_m();
  Form_col();
  if (JS_ERROR_CODE) return 0;
  tell_error1(0, "     刚度矩阵尺寸 = %ld", static_cast<long>(m_nStiffSize));
  tell_error1(0, "     自由度数 = %ld", static_cast<long>(m_nFreedom));
  if (!AllocateCase(*this)) return 0;
  tell_error(11, "形成总体刚度矩阵...");
  Form_stiff_matrix();
  if (JS_ERROR_CODE) return 0;
  Form_load_vector(m_pR.data());
  if (JS_ERROR_CODE) return 0;
  tell_error(12, "方程分解与回代...");
  SkylineFactor(m_pK.data(), m_nFreedom, m_nBlockEq, m_pM.data(), m_pFirstRow.data(), m_pD.data());
  if (JS_ERROR_CODE) return 0;
  SkylineSolveBlock(m_pK.data(), m_nFreedom, m_nBlockEq, m_pM.data(), m_pFirstRow.data(), m_pD.data(), 1, m_pR.data());
  return JS_ERROR_CODE ? 0 : 1;
}

// Works out the forces that the pit soil exchanges with the rest. It needs the displacements of
// the first stage on the nodes, so it comes after CopyDisplacements.
int CFemNailer::CalculateF_JK() {
  if (!m_bBeforeDig) return 0;
  for (CJsElement* e : m_arrEle)
    for (int k = 0; k < 3; ++k) {
      CJsNode* n = m_arrNode[e->node[k] - 1];
      n->Fx = n->Fy = n->M = 0;
    }
  for (int j = m_nEleOut; j < m_nEle && j < static_cast<int>(m_arrEle.size()); ++j) {
    CJsElement* e = m_arrEle[j];
    double E, mu;
    if (!e->GetMaterial(m_pData, E, mu)) return 0;
    double xs[3], ys[3], ke[36], u[6];
    ElementXY(*this, e, xs, ys);
    TriangleMatrix(xs, ys, E * 1000.0, mu, ke);
    for (int k = 0; k < 3; ++k) {
      const CJsNode* n = m_arrNode[e->node[k] - 1];
      u[2 * k] = n->u, u[2 * k + 1] = n->v;
    }
    for (int i = 0; i < 6; ++i) {
      double F = 0;
      for (int m = 0; m < 6; ++m) F += ke[i * 6 + m] * u[m];
      CJsNode* n = m_arrNode[e->node[i / 2] - 1];
      (i % 2 ? n->Fy : n->Fx) += F;
    }
  }
  for (int j = m_nEleOut; j < m_nEle && j < static_cast<int>(m_arrEle.size()); ++j) {
    CJsElement* e = m_arrEle[j];
    const double W = Get_SelfLoad(e);
    for (int k = 0; k < 3; ++k) {
      CJsNode* n = m_arrNode[e->node[k] - 1];
      long c[3];
      NodeCodes(*this, n, c);
      // Stiffness times displacement is the sum of the soil's weight and the force from its
      // surroundings. The weight acts as -W/3 at each corner, so adding W/3 leaves the force from
      // the surroundings, which the second stage applies to the remaining soil.
      if (c[1] > 0) n->Fy += W / 3;
    }
  }
  m_arrBoundNode.clear();
  // The flag is turned off for a moment so that GetNodeType judges by the dug shape, where face,
  // pit bottom and exposed pile exist. It must be set again before leaving, as the model is still
  // in its first stage.
  m_bBeforeDig = 0;
  for (CJsNode* n : m_arrNode) {
    const CNodeType t = GetNodeType(n->x, n->y);
    // Copies are stored, so the forces outlive the nodes when Link_NodeEle deletes them for the
    // second mesh.
    if (t[CNodeType::kFace] || t[CNodeType::kPitBottom] || t[CNodeType::kExposedPile]) m_arrBoundNode.push_back(*n);
  }
  m_bBeforeDig = 1;
  return JS_ERROR_CODE ? 0 : 1;
}

// Called once for each stage. Before the dig it solves the soil alone and keeps the pit's forces;
// after it, CalculateF_JK returns at once and a second solution with reinforcement follows. The
// return value is 1 even when a solution failed, so callers have to look at JS_ERROR_CODE.
int CFemNailer::Calculate() {
  m_bNoReinforce = 1;
  // A case that failed leaves loads, not displacements, in the vector: the nodes
  // keep what they had.
  if (Calculate0()) CopyDisplacements(*this);
  CalculateF_JK();
  try {
    // The solution without reinforcement is kept for comparison together with its own numbering:
    // the second solution adds rotations, which shifts the equation numbers.
    m_pU0 = m_pR;
  } catch (const std::bad_alloc&) {
    tell_error(308, "内存不够，不能继续");
  }
  try {
    for (int f = 0; f < 3; ++f) m_pIdSave[f] = m_pId[f];
  } catch (const std::bad_alloc&) {
    tell_error(301, "内存不够");
  }
  if (m_bBeforeDig) return 1;
  m_bNoReinforce = 0;
  if (Calculate0()) CopyDisplacements(*this);
  return 1;
}

// Forms matrix and loads like Calculate0 but shows them instead of solving, so m_pR still holds
// loads afterwards.
int CFemNailer::test() {
  JS_ERROR_CODE = 0;
  m_nNode = static_cast<int>(m_arrNode.size());
  m_nEle = static_cast<int>(m_arrEle.size());
  Form_id();
  Form_m();
  Form_col();
  if (JS_ERROR_CODE) return 0;
  tell_error1(0, "     刚度矩阵尺寸 = %ld", static_cast<long>(m_nStiffSize));
  if (!AllocateCase(*this)) return 0;
  Form_stiff_matrix();
  Form_load_vector(m_pR.data());
  if (JS_ERROR_CODE) return 0;
  Disp_K_P();
  return 1;
}

void CFemNailer::Disp_K_P() {
  CBase_SGT* d = NewMemDxf();
  char text[64];
  for (long c = 1; c <= m_nFreedom && !m_pK.empty(); ++c)
    for (long r = m_pFirstRow[c]; r <= c; ++r) {
      std::snprintf(text, sizeof text, "%.2f", At(m_pK.data(), m_pM.data(), r, c));
      d->Draw_Text(100.0f * c, -100.0f * r, 20, 0, text);
    }
  for (size_t k = 0; k < m_pR.size(); ++k) {
    std::snprintf(text, sizeof text, "%.2f", m_pR[k]);
    d->Draw_Text(100.0f * (m_nFreedom + 3), -100.0f * (k + 1), 20, 0, text);
  }
  Show_DXF(d, 0, 0);
  delete d;
}

// Draws in millimetres: coordinates are multiplied by 1000 and displacements by 1000 times the
// chosen magnification. The written values are not magnified.
int CFemNailer::Form_Dxf(CBase_SGT* canvas) {
  if (!canvas || !m_pData) return 1;
  const Extent g = ExtentOf(m_pData);
  const double h = 25 * g.LL, a = 50 * MeshSize();
  const float xL = static_cast<float>(-1000 * g.LL), xR = 0.8f * xL, xT = 0.75f * xL;
  const double B = 1000 * (g.Hw - g.H) + (m_bBeforeDig ? 1000 * g.H : 0.0);
  const float y0 = static_cast<float>(B + 1000 * g.H), y1 = static_cast<float>(B + 800 * g.H);
  const float y2 = static_cast<float>(B + 600 * g.H), y3 = static_cast<float>(B + 400 * g.H);
  const float th = static_cast<float>(h);
  canvas->SetCurColor("8");
  canvas->Draw_Line(xL, y0, xR, y0, 1.0f);
  canvas->SetCurColor("7");
  canvas->Draw_Text(xT, y0, th, 0, "计算简图");
  canvas->Draw_Text(xT, y1, th, 0, "位移 (不考虑加固作用)");
  canvas->Draw_Text(xT, y2, th, 0, "位移 (考虑加固作用)");
  canvas->Draw_Text(xT, y3, th, 0, "位移向上向右为正,毫米");
  canvas->SetCurColor("5");
  canvas->Draw_Line(xL, y1, xR, y1, 1.0f);
  canvas->SetCurColor("3");
  canvas->Draw_Line(xL, y2, xR, y2, 1.0f);
  canvas->Draw_Text(xL, y3, th, 0, "[水平, 竖向]");
  const double scale = m_pData->m_fDispScale * 1000.0;
  // The displaced mesh of one solution (its displacements by equation and its
  // numbering) in `colour`, labels `dy` below the node.
  auto displaced = [&](const std::vector<double>& R, const std::vector<int>* id, const char* colour, double dy, const CJsElement* e) {
    double px[3], py[3], u[3], v[3];
    for (int k = 0; k < 3; ++k) {
      const size_t i = static_cast<size_t>(e->node[k] - 1);
      const CJsNode* n = m_arrNode[i];
      // The numbering is passed in with the solution, as equation numbers of one do not fit the
      // other. Held freedoms count as zero movement.
      const int cu = i < id[0].size() ? id[0][i] : -1, cv = i < id[1].size() ? id[1][i] : -1;
      u[k] = cu > 0 && static_cast<size_t>(cu) <= R.size() ? R[cu - 1] : 0.0;
      v[k] = cv > 0 && static_cast<size_t>(cv) <= R.size() ? R[cv - 1] : 0.0;
      px[k] = 1000 * n->x + u[k] * scale, py[k] = 1000 * n->y + v[k] * scale;
    }
    canvas->SetCurColor(colour);
    for (int k = 0; k < 3; ++k) {
      const int o = (k + 1) % 3;
      canvas->Draw_Line(static_cast<float>(px[k]), static_cast<float>(py[k]), static_cast<float>(px[o]), static_cast<float>(py[o]), 1.0f);
    }
    for (int k = 0; k < 3; ++k) {
      const CNodeType& t = m_arrNode[static_cast<size_t>(e->node[k] - 1)]->type;
      // Only nodes on a boundary or a structure are labelled, which keeps the inside of the mesh
      // readable.
      if (t[CNodeType::kInterior] && !t[CNodeType::kExposedPile]) continue;
      const double um = t[CNodeType::kFixX] ? 0.0 : u[k] * 1000, vm = t[CNodeType::kFixY] ? 0.0 : v[k] * 1000;
      if (eq(um, 0.0, 1e-15) && eq(vm, 0.0, 1e-15)) continue;
      char text[80];
      std::snprintf(text, sizeof text, "[%.0f,%.0f]", um, vm);
      canvas->Draw_Text(static_cast<float>(px[k] + 0.1 * a), static_cast<float>(py[k] - dy), static_cast<float>(2 * a), 0, text);
    }
    canvas->SetCurColor("7");
  };
  for (const CJsElement* e : m_arrEle) {
    if (m_bShowMesh) {
      canvas->SetCurColor("8");
      for (int k = 0; k < 3; ++k) {
        const CJsNode *p = m_arrNode[e->node[k] - 1], *q = m_arrNode[e->node[(k + 1) % 3] - 1];
        canvas->Draw_Line(static_cast<float>(1000 * p->x), static_cast<float>(1000 * p->y), static_cast<float>(1000 * q->x), static_cast<float>(1000 * q->y), 1.0f);
      }
    }
    // Before the dig, this displaced mesh is left out, and m_pU0 can still be drawn for
    // comparison.
    if (!m_bBeforeDig) displaced(m_pR, m_pId, "3", 0.3 * a, e);
    if (m_bShowCompare && !m_pU0.empty()) displaced(m_pU0, m_pIdSave, "5", 2 * a, e);
  }
  return 1;
}

// Writes a title line, the two counts, then nodes and elements as text. The element's last field
// is 1 for soil that will be dug out. Success depends on Commit, not on the single writes.
int CFemNailer::SaveData(const char* path) {
  CSaveFile file;
  FILE* fp = file.Open(path, "wt");
  if (!fp) return 0;
  std::fprintf(fp, "## Varnoth Nailer FEM DataFile Version 1.0\n");
  std::fprintf(fp, "%d,%d\n", static_cast<int>(m_arrNode.size()), static_cast<int>(m_arrEle.size()));
  for (const CJsNode* n : m_arrNode)
    std::fprintf(fp, "%d,%f,%f,%d,%d\n", n->number, n->x, n->y, n->type[CNodeType::kFixX] ? 1 : 0, n->type[CNodeType::kFixY] ? 1 : 0);
  for (size_t j = 0; j < m_arrEle.size(); ++j) {
    CJsElement* e = m_arrEle[j];
    double E, mu;
    // The result is not tested, so an element of an unknown layer is written with the preset 7 and
    // 0.25.
    e->GetMaterial(m_pData, E, mu);
    std::fprintf(fp, "%d,%d,%d,%d,%f,%f,%f,%d\n", e->number, e->node[0], e->node[1], e->node[2], E, mu, Get_Gama(e),
                 static_cast<int>(j) >= m_nEleOut ? 1 : 0);
  }
  return file.Commit() ? 1 : 0;
}

// Same content as the text form but without a title line: 28 bytes per node and 44 per element,
// after 8 bytes of counts.
int CFemNailer::SaveDataBIN(const char* path) {
  CSaveFile file;
  FILE* fp = file.Open(path, "wb");
  if (!fp) return 0;
  auto i32 = [&](int v) {
    const unsigned u = static_cast<unsigned>(v);
    // Bytes go out lowest first whatever the machine's own order, so 258 is written as 2, 1, 0, 0.
    // The doubles are handled likewise through their bit pattern.
    const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8), static_cast<unsigned char>(u >> 16),
                                static_cast<unsigned char>(u >> 24)};
    std::fwrite(b, 1, 4, fp);
  };
  auto f64 = [&](double v) {
    unsigned long long u;
    std::memcpy(&u, &v, 8);
    unsigned char b[8];
    for (int k = 0; k < 8; ++k) b[k] = static_cast<unsigned char>((u >> (8 * k)) & 0xff);
    std::fwrite(b, 1, 8, fp);
  };
  i32(static_cast<int>(m_arrNode.size())), i32(static_cast<int>(m_arrEle.size()));
  for (const CJsNode* n : m_arrNode) {
    i32(n->number), f64(n->x), f64(n->y);
    i32(n->type[CNodeType::kFixX] ? 1 : 0), i32(n->type[CNodeType::kFixY] ? 1 : 0);
  }
  for (size_t j = 0; j < m_arrEle.size(); ++j) {
    CJsElement* e = m_arrEle[j];
    double E, mu;
    e->GetMaterial(m_pData, E, mu);
    i32(e->number), i32(e->node[0]), i32(e->node[1]), i32(e->node[2]);
    f64(E), f64(mu), f64(Get_Gama(e)), i32(static_cast<int>(j) >= m_nEleOut ? 1 : 0);
  }
  return file.Commit() ? 1 : 0;
}

int CFemNailer::LoadData(const char* path) {
  Free_Mem();
  FILE* fp = path ? std::fopen(path, "rt") : nullptr;
  if (!fp) return 0;
  char buf[290];
  if (std::fgets(buf, sizeof buf, fp)) std::fgets(buf, sizeof buf, fp);
  std::fclose(fp);
  return 1;
}

}  // namespace nalc
