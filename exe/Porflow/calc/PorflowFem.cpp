/*
 * Turns the soil regions of a seepage item into linear triangles, gives their nodes boundary
 * conditions and solves for heads, velocities and flux. Form_Model builds and numbers the mesh; a
 * solve then lays out one skyline matrix and refills it on each iteration, because conductivity
 * depends on the pressure heads being sought. m_dH is the right-hand side until the solve
 * overwrites it with heads, and m_dP carries pressure heads into the next iteration. Seepage nodes
 * left under pressure are fixed at their elevation one at a time. The value and flux queries need
 * Calc_Velocity to have run.
 */
#include "PorflowFem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <unordered_map>

#include "drawkit3d/chang.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/quadtree.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "mesh/TriMesher.h"

// ---- nodes --------------------------------------------------------------------

float CPorflowNode::GetValue(int kind) const {
  // Kind 0 is pressure head, the total head less the elevation: a head of 12 at y = 5 gives 7.
  // Kinds 4 and 7 are magnitudes, so they lose direction, and an unknown kind reads as 0.
  switch (kind) {
    case 0: return m_fH - m_fy;
    case 1: return m_fH;
    case 2: return m_fVx;
    case 3: return m_fVy;
    case 4: return std::sqrt(m_fVx * m_fVx + m_fVy * m_fVy);
    case 5: return m_fGx;
    case 6: return m_fGy;
    case 7: return std::sqrt(m_fGx * m_fGx + m_fGy * m_fGy);
    default: return 0.0f;
  }
}

// Reading the head can change the node. A head more than 0.001 below the node's elevation turns it
// into a seepage point: at y = 5 a curve value of 4.2 sets kBoundSeepage and returns 5. A later
// call then finds another kind and returns the plain 4.2, so callers must look at m_nKind after
// the call, not before.
float CPorflowNode::GetHead(float t) {
  if (m_nTime == 0) return m_fValue;
  const float v = m_nCurve > 0 ? liner_inter(m_fCurveT, m_fCurveV, m_nCurve, t) : m_fValue;
  if (m_nKind != kBoundHead) return v;
  if (m_fy - 0.001f > v) {
    m_nKind = kBoundSeepage;
    m_nSeep = 1;
    return m_fy;
  }
  return v;
}

// One slot of backup for the kind and the seepage mark, the two fields GetHead changes. A second
// backup overwrites the first, and neither m_nFixed nor the values are kept.
void CPorflowNode::SaveBoundary(int backup) {
  if (backup) {
    m_nSavedKind = m_nKind, m_nSavedSeep = m_nSeep;
  } else {
    m_nKind = m_nSavedKind, m_nSeep = m_nSavedSeep;
  }
}

// ---- lookup of nodes by coordinates while building ------------------------------

struct CPorflowFem::Grid {
  // Holds places in m_aNode, so it is valid only while nodes are appended and not reordered.
  CVrQuadTree tree;
  // The search box of a point: 0.001 about it, bounds in double.
  static CFRect Box(float x, float y) {
    return CFRect(static_cast<float>(double(x) - 0.001), static_cast<float>(double(y) - 0.001),
                  static_cast<float>(double(x) + 0.001), static_cast<float>(double(y) + 0.001));
  }
  void Insert(float x, float y, int index) { tree.Insert(index, Box(x, y)); }
  // The first node closer than 0.001, leaf after leaf of the box; -1 none.
  int Find(const std::vector<CPorflowNode>& nodes, float x, float y) const {
    // The tree only supplies candidates, and the distance decides. A node off by 0.0009 in both x
    // and y lies inside the square box but is 0.00127 away, so it counts as a different node.
    std::vector<int> near;
    tree.Find(Box(x, y), near);
    for (int k : near)
      if (get_dist(x, y, nodes[k].m_fx, nodes[k].m_fy) < 0.001f) return k;
    return -1;
  }
};

// The store of one analysis: the skyline, laid out once and refilled on
// every iteration.
struct CPorflowFem::Store {
  // The store keeps a reference to its owner and reads the layout arrays through it, so Form_id,
  // Form_m and Form_col must have filled them before anything is added or solved.
  explicit Store(const CPorflowFem& owner) : fem(owner) {}
  const CPorflowFem& fem;
  // Upper half of the symmetric matrix, column after column, each from its first stored row
  // m_aTop[c] down to the diagonal. m_aDiag[c] is the 1-based position of that diagonal.
  std::vector<double> K;
  // Per element its shape and its last conductivity matrix with the
  // conductivity it was formed for: the mesh stays while the iterations
  // change the conductivities, and a saturated element keeps its
  // conductivity from one iteration to the next, and its matrix with it.
  struct ElementMatrix {
    double angle = NAN, kx = NAN, ky = NAN;
    TriShape shape;
    double ke[9];
  };
  std::vector<ElementMatrix> matrices;
  // The pointer leads into the cache: it holds until this element is formed for other
  // conductivities or the list is resized, and callers must not write through it.
  const double* Conductivity(size_t element, const CPorflowElement& e, const std::vector<CPorflowNode>& nodes,
                             double kx, double ky, double angle) {
    if (matrices.size() <= element) matrices.resize(element + 1);
    ElementMatrix& m = matrices[element];
    // NAN equals nothing, so a fresh entry fails this test and gets its shape on first use.
    if (!(m.angle == angle)) {
      double x[3], y[3];
      for (int k = 0; k < 3; ++k) {
        const CPorflowNode& nd = nodes[e.m_nNode[k] - 1];
        x[k] = nd.m_fx, y[k] = nd.m_fy;
      }
      m.shape = TriElementShape(x, y, angle);
      m.angle = angle;
      // The kept matrix belongs to the old shape; NAN makes the next test form it again even when
      // kx and ky are unchanged.
      m.kx = m.ky = NAN;
    }
    if (m.kx != kx || m.ky != ky) {
      TriElementConductivity(m.ke, m.shape, kx, ky);
      m.kx = kx, m.ky = ky;
    }
    return m.ke;
  }
  // The element's shape as kept for the axes' angle, or null.
  const TriShape* Shape(size_t element, double angle) const {
    return element < matrices.size() && matrices[element].angle == angle ? &matrices[element].shape : nullptr;
  }

  // Needed before every assembly: Add only accumulates, and the previous solve left factors in K
  // instead of coefficients.
  void Clear() { std::fill(K.begin(), K.end(), 0.0); }
  void Add(const double* ke, const int* eq) {
    CPorflowFem::AssembleElementSkyline(1, ke, 3, eq, K.data(), fem.m_aBlock.data(), fem.m_aDiag.data(),
                                        fem.m_aTop.data());
  }
  // Comes after all the adding and after the load vector is complete, because it shifts the known
  // head's share of every coupled equation to the right-hand side. Anything added to that row or
  // column later would break the fixed equation.
  void Fix(int q, double value, double* rhs) {
    CPorflowFem::ImposeKnownValue(q, value, K.data(), fem.m_aBlock[1], fem.m_aDiag.data(), fem.m_aTop.data(), rhs);
  }
  // Factorises and solves into rhs; 0 with the equation whose pivot
  // vanished against its diagonal (1-based), the system being singular.
  int FactorSolve(double* rhs, int& singular) {
    // K is replaced by its factors and rhs by the solution, so one assembly serves one call. On a
    // singular system rhs is left unsolved.
    const int n = fem.m_aBlock[1];
    const int *diag = fem.m_aDiag.data(), *top = fem.m_aTop.data(), *blocks = fem.m_aBlock.data();
    CPorflowFem::Factor_Skyline(K.data(), n, blocks, diag, top, &singular);
    if (singular) return 0;
    return CPorflowFem::Solve_Skyline(K.data(), n, blocks, diag, top, 1, rhs);
  }
};

// Every node gets an equation, known heads included; those are later reduced to the plain
// statement x = value. Since equation numbers follow the node order, the sorting done earlier
// decides how large the skyline becomes.
int CPorflowFem::Form_id() {
  if (JS_ERROR_CODE) return 0;
  const int n = static_cast<int>(m_aNode.size());
  try {
    m_aEquation.assign(n, 0);
  } catch (const std::bad_alloc&) {
    tell_error(301, "内存不够");
  }
  if (JS_ERROR_CODE) return 0;
  for (int i = 0; i < n; ++i) m_aEquation[i] = i + 1;
  return 1;
}

// Finds how high each column must reach and from that where it lies. For triangles 1-2-3 and 2-3-4
// the heights are 1, 2, 3, 3, the diagonals stand at 1, 3, 6, 9, and column 4 starts at row 4 + 6
// - 9 + 1 = 2.
int CPorflowFem::Form_m() {
  if (JS_ERROR_CODE) return 0;
  const int n = static_cast<int>(m_aEquation.size());
  try {
    m_aDiag.assign(n + 1, 0);
  } catch (const std::bad_alloc&) {
    tell_error(301, "内存不够");
  }
  if (JS_ERROR_CODE) return 0;
  // Up to the running sum below, m_aDiag holds column heights, not positions. Each column takes
  // the tallest height that its elements ask for; a smaller one would make the assembly drop
  // coefficients.
  for (const CPorflowElement& e : m_aEle) {
    int eqs[3];
    for (int k = 0; k < 3; ++k) eqs[k] = m_aEquation[e.m_nNode[k] - 1];
    for (int k = 0; k < 3; ++k) m_aDiag[eqs[k]] = std::max(m_aDiag[eqs[k]], find_half_band(3, eqs, k));
  }
  for (int c = 1; c <= n; ++c) m_aDiag[c] += m_aDiag[c - 1];
  try {
    m_aTop.assign(n + 1, 0);
  } catch (const std::bad_alloc&) {
    tell_error(301, "内存不够");
  }
  if (JS_ERROR_CODE) return 0;
  // The difference of two neighbouring diagonals is the column's height, so this is c - height +
  // 1.
  for (int c = 1; c <= n; ++c) m_aTop[c] = c + m_aDiag[c - 1] - m_aDiag[c] + 1;
  return 1;
}

// The whole matrix is one block covering equations 1 to n, and the last diagonal's position is
// also the number of stored entries.
int CPorflowFem::Form_col() {
  if (JS_ERROR_CODE) return 0;
  const int n = static_cast<int>(m_aEquation.size());
  m_nBlocks = 1;
  m_aBlock = {0, n};
  m_nSkyline = m_aDiag[n];
  return 1;
}

// Height of the column of equation eqs[k] as this element needs it: the reach up to its smallest
// equation, diagonal included. With equations 3, 7, 12 the middle one gets 7 - 3 + 1 = 5 and the
// first gets 1, since larger equations store the coupling in their own columns. Entries of -1
// stand for no equation.
int CPorflowFem::find_half_band(int count, const int* eqs, int k) {
  if (JS_ERROR_CODE) return 0;
  int h = 1;
  for (int i = 0; i < count; ++i)
    if (i != k && eqs[i] != -1) h = std::max(h, eqs[k] - eqs[i] + 1);
  return h;
}

// Adds an element matrix into the packed columns of one block. With diagonals at 1, 3, 6, 9, entry
// (2,4) goes to index 9 - 2 - 0 - 1 = 6, the first place of column 4.
void CPorflowFem::AssembleElementSkyline(int block, const double* Ke, int m, const int* eqs, double* K,
                                         const int* blocks, const int* diag, const int* top) {
  // The block covers equations s + 1 to e; base is the number of entries stored before it, 0 for
  // the first block.
  const int s = blocks[block - 1], e = blocks[block], base = diag[s];
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j) {
      const int r = eqs[i], c = eqs[j];
      // Entries below the diagonal are passed over because the matrix is symmetric: the pair (j,
      // i) brings the same coefficient to the upper half. Equations of zero or less are skipped as
      // well.
      if (r <= 0 || c <= 0 || r > c || c <= s || c > e || r < top[c]) continue;
      K[diag[c] - (c - r) - base - 1] += Ke[i * m + j];
    }
}

// Replaces equation q by x = c and keeps the matrix symmetric. For rows (2, -1) and (-1, 2) with
// zero loads, fixing the second unknown at 4 makes the first load 0 - 4 * (-1) = 4, so the first
// unknown becomes 2. Between two known neighbours the first call has already zeroed the coupling,
// so the second leaves the first one's value alone.
void CPorflowFem::ImposeKnownValue(int q, double c, double* K, int n, const int* diag, const int* top, double* B) {
  auto at = [&](int r, int col) -> double& { return K[diag[col] - (col - r) - 1]; };
  for (int r = top[q]; r < q; ++r) {
    B[r - 1] -= c * at(r, q);
    at(r, q) = 0;
  }
  // Row q to the right of the diagonal lies scattered over the later columns.
  for (int j = q + 1; j <= n; ++j) {
    // A column starting below row q has no entry there; computing its place would hit a
    // neighbouring column.
    if (top[j] > q) continue;
    B[j - 1] -= c * at(q, j);
    at(q, j) = 0;
  }
  at(q, q) = 1;
  B[q - 1] = c;
}

// Factorises in place into a unit upper triangle and a diagonal, without exchanging rows. For the
// matrix 4, 2 / 2, 3 the entry above the diagonal becomes 2 / 4 = 0.5 and the second pivot 3 - 2 *
// 0.5 = 2. Always returns 1, so singularity shows only through lost.
int CPorflowFem::Factor_Skyline(double* K, int n, const int* blocks, const int* diag, const int* top, int* lost) {
  (void)blocks;
  auto at = [&](int r, int c) -> double& { return K[diag[c] - (c - r) - 1]; };
  // Raised so that no division below meets a zero pivot, the first column's included.
  for (int c = 1; c <= n; ++c)
    if (std::fabs(at(c, c)) < 1e-7) at(c, c) = 1e-7;
  // A pivot that reduction leaves at nothing against its own diagonal marks
  // a part of the mesh that no known head holds: its heads are not defined.
  if (lost) *lost = 0;
  for (int c = 2; c <= n; ++c) {
    const int f = top[c];
    const double original = at(c, c);
    for (int r = f; r < c; ++r) {
      double sum = 0;
      // Above the higher of the two column tops one factor is an unstored zero, so the sum begins
      // at the lower start.
      for (int l = std::max(f, top[r]); l < r; ++l) sum += at(l, r) * at(l, c);
      at(r, c) -= sum;
    }
    // Dividing by the pivots waits for a second pass: the sums above need this column's entries
    // still undivided, while those of column r are already divided.
    for (int r = f; r < c; ++r) {
      const double t = at(r, c) / at(r, r);
      at(c, c) -= at(r, c) * t;
      at(r, c) = t;
    }
    // The test is relative and must precede the line that raises small pivots, which would hide
    // the loss. A diagonal of 2 counts as lost at 2e-10 or less; only the first lost equation is
    // kept.
    if (lost && !*lost && std::fabs(at(c, c)) <= 1e-10 * std::fabs(original)) *lost = c;
    if (std::fabs(at(c, c)) < 1e-7) at(c, c) = 1e-7;
  }
  return 1;
}

// Solves with the factors in three passes: forward, division by the pivots, backward. With pivots
// 4 and 2, factor 0.5 and loads 8 and 7, the forward pass gives 8 and 3, the division 2 and 1.5,
// and the backward pass 2 - 0.5 * 1.5 = 1.25 for the first unknown.
int CPorflowFem::Solve_Skyline(const double* K, int stride, const int* blocks, const int* diag, const int* top,
                               int count, double* B) {
  const int n = blocks[1];
  auto at = [&](int r, int c) { return K[diag[c] - (c - r) - 1]; };
  for (int k = 0; k < count; ++k) {
    // Right-hand sides lie stride values apart; the -1 lets b take the same 1-based numbers as the
    // columns.
    double* b = B + static_cast<size_t>(k) * stride - 1;  // 1-based
    for (int c = 2; c <= n; ++c) {
      double sum = 0;
      for (int r = top[c]; r < c; ++r) sum += at(r, c) * b[r];
      b[c] -= sum;
    }
    for (int c = 1; c <= n; ++c) b[c] /= at(c, c);
    // Going down from the last column, b[c] is final when it is reached, and its share is then
    // taken from all rows above it.
    for (int c = n; c >= 2; --c)
      for (int r = top[c]; r < c; ++r) b[r] -= at(r, c) * b[c];
  }
  return 1;
}

CPorflowFem::CPorflowFem() = default;
// Needs the numbered mesh. The three Form steps build on one another, equations first, then column
// heights, then the total size, so their order is fixed.
int CPorflowFem::LayoutStore() {
  if (JS_ERROR_CODE) return 0;
  m_pStore.reset();
  const int n = static_cast<int>(m_aNode.size());
  Form_id();
  Form_m();
  Form_col();
  if (JS_ERROR_CODE) return 0;
  tell_error1(0, "    刚度矩阵尺寸 = %ld", m_nSkyline);
  try {
    // Built aside and moved in at the end: if memory runs out, m_pStore stays null and StoreSize
    // reports 0 instead of a half-sized store.
    auto store = std::make_unique<Store>(*this);
    store->matrices.assign(m_aEle.size(), Store::ElementMatrix{});
    store->K.assign(static_cast<size_t>(m_nSkyline), 0.0);
    m_dH.assign(n, 0.0);
    m_dP.assign(n, 0.0);
    m_pStore = std::move(store);
  } catch (const std::bad_alloc&) {
    tell_error(301, "内存不够，计算不能继续 !");
    return 0;
  }
  return 1;
}

long CPorflowFem::StoreSize() const { return m_pStore ? m_nSkyline : 0; }
CPorflowFem::~CPorflowFem() { Free_Mem(); }

// m_pItem is not touched, which lets Form_Model set it before clearing. The iteration settings and
// the counters survive too.
void CPorflowFem::Free_Mem() {
  m_pGrid.reset();
  m_pStore.reset();
  m_aNode.clear();
  m_aEle.clear();
  m_dH.clear();
  m_dP.clear();
  m_dPFormed.clear();
  m_aEquation.clear(), m_aDiag.clear(), m_aTop.clear(), m_aBlock.clear();
  m_nBlocks = 0, m_nSkyline = 0;
}

// Returns the place of a node already within 0.001, otherwise appends one. This merging joins
// neighbouring regions: both ask for the points of their shared edge and get the same nodes. An
// existing node keeps the item point mark and id it was first given.
int CPorflowFem::Add_a_Point(float x, float y, int itemPoint, int itemId) {
  const int found = m_pGrid ? m_pGrid->Find(m_aNode, x, y) : Get_Node(x, y);
  if (found >= 0) return found;
  CPorflowNode n;
  n.m_fx = x, n.m_fy = y;
  n.m_nItemPoint = itemPoint;
  n.m_nId = GetCurID();
  n.m_nItemId = itemId;
  m_aNode.push_back(n);
  const int index = static_cast<int>(m_aNode.size()) - 1;
  if (m_pGrid) m_pGrid->Insert(x, y, index);
  return index;
}

// The order matters. Elements must exist before linking marks the nodes they use, and sorting
// drops the unmarked ones. Boundary conditions are stored in the nodes themselves, so they move
// along when the nodes are reordered.
int CPorflowFem::Form_Model(const CPorflowData_YXY* item) {
  m_pItem = item;
  Free_Mem();
  m_nMaxIter = item->m_nMaxIter;
  m_dTolerance = item->m_fTolerance;
  Mesh_Layers();
  Link_NodeEle();
  Set_Boundary();
  Sort_NodeEle();
  return 1;
}

int CPorflowFem::Mesh_Layers() {
  const CPorflowData_YXY& d = *m_pItem;
  std::vector<int> used;
  d.CollectUsedNodes(used);
  // Nodes are found by their coordinates through a tree over the model
  // points' extent, so that meshing many regions stays fast.
  m_pGrid.reset();
  double xmin = 1e20, ymin = 1e20, xmax = -1e20, ymax = -1e20;
  for (int id : used) {
    float x, y;
    d.GetPoXianPoint(id, x, y);
    xmin = std::min<double>(xmin, x), xmax = std::max<double>(xmax, x);
    ymin = std::min<double>(ymin, y), ymax = std::max<double>(ymax, y);
  }
  if (!used.empty()) {
    m_pGrid = std::make_unique<Grid>();
    m_pGrid->tree.Create(CFRect(static_cast<float>(xmin), static_cast<float>(ymin), static_cast<float>(xmax),
                                static_cast<float>(ymax)),
                         5, 0.02f);
  }
  // Model points go in before any meshing, so a mesh point that falls on one of them finds it and
  // the node keeps its item id.
  for (int id : used) {
    float x, y;
    d.GetPoXianPoint(id, x, y);
    Add_a_Point(x, y, 1, id);
  }
  m_fH = d.m_fMeshLength;
  // At least 0.1, because this length divides the edges below. m_fH itself stays as given.
  const float hm = std::max(m_fH, 0.1f);
  for (int r = 0; r < d.m_nRegion; ++r) {
    const CYXYTuCeng& g = d.m_Region[r];
    tell_error1(0, "    正在剖分第 %d 个土层 ... ", r + 1);
    if (g.IsImpermeable()) {
      tell_error1(0, "    第 %d 个土层Kx=%.6f,Ky=%.6f为不透水土层，略过。", r + 1, g.m_fKx, g.m_fKy);
      continue;
    }
    std::vector<int> ids;
    d.GetRefinedBoundary(r, ids);
    if (ids.size() < 3) continue;
    // Repeating the first point lets the edge loop close the outline with its last pass.
    ids.push_back(ids.front());
    CTriMesher mesher;
    for (size_t e = 0; e + 1 < ids.size(); ++e) {
      float ax, ay, bx, by;
      d.GetPoXianPoint(ids[e], ax, ay);
      d.GetPoXianPoint(ids[e + 1], bx, by);
      mesher.m_points.push_back({ax, ay});
      mesher.m_boundary.push_back(static_cast<int>(mesher.m_points.size()) - 1);
      // An edge is cut into as many whole lengths as fit, at least one: length 10 with hm = 3
      // gives 3 parts of 3.33. The added 0.002 keeps 5.999 from falling to one part. The region's
      // own mesh factor is left out, so two regions divide a shared edge alike and their nodes
      // meet.
      const int n = std::max(1, static_cast<int>((get_dist(ax, ay, bx, by) + 0.002f) / hm));
      for (int u = 1; u < n; ++u) {
        const float px = ax + u * (bx - ax) / n, py = ay + u * (by - ay) / n;
        // The start point of an edge needs no such call; it is looked up with the mesher's other
        // points once the region is meshed.
        Add_a_Point(px, py, 0, 0);
        mesher.m_points.push_back({px, py});
        mesher.m_boundary.push_back(static_cast<int>(mesher.m_points.size()) - 1);
      }
    }
    // A region the mesher refuses gets no elements; its messages are the mesher's.
    if (!mesher.MeshWithTriangle(hm * g.m_fMeshFactor)) continue;
    // Translates the mesher's point numbers into places in m_aNode, whether a point was there
    // before or is new.
    std::vector<int> index(mesher.m_points.size());
    for (size_t i = 0; i < mesher.m_points.size(); ++i)
      index[i] = Add_a_Point(mesher.m_points[i][0], mesher.m_points[i][1], 0, 0);
    for (const auto& t : mesher.m_triangles) {
      CPorflowElement e;
      e.m_nOption = d.m_nElementOption;
      e.m_fLimitHead = d.m_fLimitHead;
      e.m_nSoil = g.m_nSoilType;
      e.m_fKx = g.m_fKx, e.m_fKy = g.m_fKy;
      e.m_fAngle = g.m_fAngle * 3.1415927f / 180.0f;
      e.m_fThetaS = g.m_fPorosity;
      e.m_fResidual = g.m_fMinSaturation;
      e.m_fSlope = g.m_fStorage / 1000.0f;
      // Elements hold node ids for now, since places change when the nodes are sorted;
      // Sort_NodeEle turns the ids into numbers.
      for (int k = 0; k < 3; ++k) e.m_nNodeId[k] = m_aNode[index[t[k]]].m_nId;
      m_aEle.push_back(e);
    }
  }
  return 1;
}

// The same 0.001 rule as the tree search, but over the whole list, and the lowest place wins.
int CPorflowFem::Get_Node(float x, float y) const {
  for (size_t i = 0; i < m_aNode.size(); ++i)
    if (get_dist(x, y, m_aNode[i].m_fx, m_aNode[i].m_fy) < 0.001f) return static_cast<int>(i);
  return -1;
}

int CPorflowFem::Get_NodeByID(int id) const {
  // Ids are issued in creation order, so the list before sorting is ordered by id.
  for (size_t i = 0; i < m_aNode.size(); ++i)
    if (m_aNode[i].m_nId == id) return static_cast<int>(i);
  return -1;
}

// Marks the nodes that belong to at least one element. Points of skipped or refused regions remain
// unmarked and are left out when the nodes are numbered.
int CPorflowFem::Link_NodeEle() {
  std::unordered_map<int, int> byId;
  for (size_t i = 0; i < m_aNode.size(); ++i) {
    m_aNode[i].m_nUsed = 0;
    byId[m_aNode[i].m_nId] = static_cast<int>(i);
  }
  for (const CPorflowElement& e : m_aEle)
    for (int k = 0; k < 3; ++k) {
      const auto it = byId.find(e.m_nNodeId[k]);
      if (it == byId.end()) {
        AfxMessageBox("错误：建立拓扑关系时，单元对应的节点未找到！", MB_OK);
        continue;
      }
      m_aNode[it->second].m_nUsed = 1;
    }
  return 1;
}

// ---- boundary conditions ------------------------------------------------------------

float CPorflowFem::Distribute_FaceFlux(const CYXYMianBianJie& face, int node, int curveIndex) const {
  // The node's share of a flux varying linearly along the face, taken from the segments to its
  // nearest neighbour on either side. Each gives (2 * q here + q there) * length / 6: a uniform
  // flux of 3 over a segment of 2 yields 9 * 2 / 6 = 3, half of its total. A node at a face end
  // has one segment only. A negative curveIndex takes the constant end values, otherwise that row
  // of the curve.
  const CPorflowData_YXY& d = *m_pItem;
  float ax, ay, bx, by;
  d.GetPoXianPoint(face.m_nStart, ax, ay);
  d.GetPoXianPoint(face.m_nEnd, bx, by);
  // The lower bound keeps the interpolation from dividing by zero when both ends coincide.
  const float L = std::max(get_dist(ax, ay, bx, by), 0.001f);
  const CPorflowNode& p = m_aNode[node];
  const float dp = get_dist(ax, ay, p.m_fx, p.m_fy);
  int minus = -1, plus = -1;
  float dMinus = 1e10f, dPlus = 1e10f;
  for (size_t i = 0; i < m_aNode.size(); ++i) {
    if (static_cast<int>(i) == node) continue;
    const CPorflowNode& o = m_aNode[i];
    if (!JH_TestPointIn_LineSection(o.m_fx, o.m_fy, ax, ay, bx, by, 0.001f)) continue;
    const float dist = get_dist(p.m_fx, p.m_fy, o.m_fx, o.m_fy);
    // Nearer to the face's start than this node means the minus side; all others count as the plus
    // side.
    if (get_dist(ax, ay, o.m_fx, o.m_fy) < dp) {
      if (dist < dMinus) dMinus = dist, minus = static_cast<int>(i);
    } else if (dist < dPlus) {
      dPlus = dist, plus = static_cast<int>(i);
    }
  }
  const float qa = curveIndex < 0 ? face.m_fStart : face.m_fValue1[curveIndex];
  const float qb = curveIndex < 0 ? face.m_fEnd : face.m_fValue2[curveIndex];
  auto q = [&](const CPorflowNode& x) { return qa + (qb - qa) * get_dist(ax, ay, x.m_fx, x.m_fy) / L; };
  float v = 0.0f;
  for (int nb : {minus, plus}) {
    if (nb < 0) continue;
    const float l = get_dist(p.m_fx, p.m_fy, m_aNode[nb].m_fx, m_aNode[nb].m_fy);
    v += (2.0f * q(p) + q(m_aNode[nb])) * l / 6.0f;
  }
  return v;
}

// Faces are applied in their order and points after them, so a later condition replaces an earlier
// one. Seepage is the exception: it does not displace a known head or flux but only marks the
// node.
int CPorflowFem::Set_Boundary() {
  const CPorflowData_YXY& d = *m_pItem;
  tell_error1(0, "    正在剖分边界条件 ... ");
  const float h = d.m_fMeshLength;
  // How far a node may lie off the face and still belong to it, made smaller for finer meshes:
  // 0.01 from a mesh length of 1, 0.001 from 0.1, otherwise 0.0001.
  const float tau = h >= 1.0f ? 0.01f : (h >= 0.1f ? 0.001f : 0.0001f);
  const bool unsteady = d.m_nType == 1;
  // A node on two known-flux faces carries the flux of both.
  std::vector<char> fluxFromFace(m_aNode.size(), 0);
  for (int f = 0; f < d.m_nFace; ++f) {
    const CYXYMianBianJie& face = d.m_Face[f];
    if (face.m_nKind < 0 || face.m_nKind > 2) continue;
    float ax, ay, bx, by;
    d.GetPoXianPoint(face.m_nStart, ax, ay);
    d.GetPoXianPoint(face.m_nEnd, bx, by);
    for (size_t i = 0; i < m_aNode.size(); ++i) {
      CPorflowNode& n = m_aNode[i];
      if (!JH_TestPointIn_LineSection(n.m_fx, n.m_fy, ax, ay, bx, by, tau)) continue;
      // Where a seepage face meets a known head, the node keeps the head and later gets only the
      // m_nSeep mark, which makes it a candidate for Adjust_SeepPoint.
      const bool may = !(face.m_nKind == kBoundSeepage && (n.m_nKind == kBoundHead || n.m_nKind == kBoundFlux));
      if (may) {
        // Adds only to a flux that itself came from a face, as at a corner: shares of 3 and 2 make
        // 5. After any other condition the flux starts anew.
        const bool adding = face.m_nKind == kBoundFlux && n.m_nKind == kBoundFlux && fluxFromFace[i];
        n.m_nKind = face.m_nKind;
        n.m_nTime = face.m_nTime;
        n.m_nSeep = 0;
        // A head face holds its smaller end value on every node; a curve
        // starts from the start value when the two ends agree.
        const float value = std::min(face.m_fStart, face.m_fEnd);
        const float base = std::fabs(face.m_fStart - face.m_fEnd) < 0.001f ? face.m_fStart : value;
        const bool curve = unsteady && face.m_nTime;
        if (face.m_nKind == kBoundFlux) {
          const float q = Distribute_FaceFlux(face, static_cast<int>(i), -1);
          n.m_fValue = adding ? n.m_fValue + q : q;
          if (curve) {
            n.m_nCurve = face.m_nCurve;
            for (int r = 0; r < face.m_nCurve; ++r) {
              const float qr = Distribute_FaceFlux(face, static_cast<int>(i), r);
              n.m_fCurveT[r] = face.m_fTime[r];
              n.m_fCurveV[r] = adding ? n.m_fCurveV[r] + qr : qr;
            }
          } else if (!adding) {
            n.m_nCurve = 0;
          }
          fluxFromFace[i] = 1;
        } else {
          n.m_fValue = value;
          n.m_nCurve = curve ? face.m_nCurve : 0;
          for (int r = 0; r < n.m_nCurve; ++r) {
            n.m_fCurveT[r] = face.m_fTime[r];
            // Head curves of a face are rises above the base: base 10 and a row value of 1.5 give
            // 11.5. The flux curves above are taken as they stand.
            n.m_fCurveV[r] = base + face.m_fValue1[r];
          }
          fluxFromFace[i] = 0;
        }
      }
      if (face.m_nKind == kBoundSeepage) n.m_nSeep = 1;
    }
  }
  // Points come last and therefore override the faces, with the same exception for seepage.
  for (int p = 0; p < d.m_nPoint; ++p) {
    const CYXYDianBianJie& item = d.m_Point[p];
    if (item.m_nKind < 0 || item.m_nKind > 2) continue;
    std::vector<int> ids;
    item.GetNodeList(ids);
    for (int id : ids) {
      float x, y;
      if (!d.GetPoXianPoint(id, x, y)) continue;
      // A point whose coordinates have no mesh node is passed over without a message.
      const int i = Get_Node(x, y);
      if (i < 0) continue;
      CPorflowNode& n = m_aNode[i];
      const bool may = !(item.m_nKind == kBoundSeepage && (n.m_nKind == kBoundHead || n.m_nKind == kBoundFlux));
      if (may) {
        n.m_nKind = item.m_nKind;
        n.m_nCurve = item.m_nCurve;
        n.m_nTime = item.m_nTime;
        n.m_fValue = item.m_fValue;
        // Unlike a face's head curve, these values are copied as they are, with no base added. A
        // steady analysis does not read them; it uses m_fValue.
        std::copy(item.m_fTime, item.m_fTime + item.m_nCurve, n.m_fCurveT);
        std::copy(item.m_fValues, item.m_fValues + item.m_nCurve, n.m_fCurveV);
        n.m_nSeep = 0;
      }
      if (item.m_nKind == kBoundSeepage) n.m_nSeep = 1;
    }
  }
  return 1;
}

// ---- ordering and numbering ------------------------------------------------------------

int CPorflowFem::Sort_NodeEle() {
  // Orders the nodes strip by strip along the longer extent and across it within a strip, drops
  // those without an element, and numbers the rest from 1. Elements sharing close nodes then get
  // close numbers, which keeps the skyline small.
  tell_error1(0, "    正在节点排序 ... ");
  const size_t N = m_aNode.size();
  double xmin = 1e10, xmax = -1e10, ymin = 1e10, ymax = -1e10;
  if (m_pGrid) {
    const CFRect& box = m_pGrid->tree.GetExtent();
    xmin = box.left, xmax = box.right, ymin = box.top, ymax = box.bottom;
  } else {
    for (const CPorflowNode& n : m_aNode) {
      xmin = std::min<double>(xmin, n.m_fx), xmax = std::max<double>(xmax, n.m_fx);
      ymin = std::min<double>(ymin, n.m_fy), ymax = std::max<double>(ymax, n.m_fy);
    }
  }
  const bool byX = xmax - xmin > ymax - ymin;
  auto along = [&](const CPorflowNode& n) { return byX ? n.m_fx : n.m_fy; };
  auto across = [&](const CPorflowNode& n) { return byX ? n.m_fy : n.m_fx; };
  // Strips across the longer extent keep every column of the skyline about
  // one strip of nodes high.
  const float w = m_fH / 5.0f;
  size_t i = 0;
  // Nodes before i are in their final order. Each round finds the smallest coordinate left, swaps
  // everything less than w beyond it to the front as i to j - 1, and sorts that strip.
  while (i < N) {
    float lo = 1e10f;
    for (size_t k = i; k < N; ++k) lo = std::min(lo, along(m_aNode[k]));
    size_t j = i;
    for (size_t k = i; k < N; ++k)
      if (along(m_aNode[k]) < lo + w) std::swap(m_aNode[k], m_aNode[j++]);
    // With a strip width of zero no node is less than lo + w; taking one anyway keeps the loop
    // moving to its end.
    if (j == i) j = i + 1;
    for (size_t a = i; a < j; ++a) {
      size_t best = a;
      for (size_t b = a + 1; b < j; ++b)
        if (across(m_aNode[b]) < across(m_aNode[best])) best = b;
      if (best != a) std::swap(m_aNode[a], m_aNode[best]);
    }
    i = j;
  }
  tell_error1(0, "    正在编号 ... ");
  // Numbers are given after the unused nodes are gone, so they run without gaps and node number k
  // stands at place k - 1, which all later lookups rely on.
  std::vector<CPorflowNode> kept;
  kept.reserve(N);
  for (const CPorflowNode& n : m_aNode)
    if (n.m_nUsed) kept.push_back(n);
  m_aNode.swap(kept);
  std::unordered_map<int, int> byId;
  for (size_t k = 0; k < m_aNode.size(); ++k) {
    m_aNode[k].m_nNo = static_cast<int>(k) + 1;
    byId[m_aNode[k].m_nId] = static_cast<int>(k) + 1;
  }
  for (size_t e = 0; e < m_aEle.size(); ++e) {
    m_aEle[e].m_nNo = static_cast<int>(e) + 1;
    for (int k = 0; k < 3; ++k) {
      const auto it = byId.find(m_aEle[e].m_nNodeId[k]);
      if (it == byId.end()) {
        tell_error(0, "网格数据生成错误，找不到单元所对应的节点 !");
        MessageBeep(static_cast<UINT>(-1));
        MessageBeep(static_cast<UINT>(-1));
        m_aEle[e].m_nNode[k] = 1;
      } else {
        m_aEle[e].m_nNode[k] = it->second;
      }
    }
  }
  // The tree named the nodes by their places before the unused ones went: it
  // serves no lookup after the numbering.
  m_pGrid.reset();
  return 1;
}

// ---- steady analysis -------------------------------------------------------------------


int CPorflowFem::Iterate_Steady() {
  // Overrides the zeros of LayoutStore: the first matrix is formed with a pressure head of 0.1
  // everywhere, the start SystemTriplets also assumes when there are no heads yet.
  const int n = static_cast<int>(m_aNode.size());
  if (!LayoutStore()) return 0;
  m_dH.assign(n, 0.0);
  m_dP.assign(n, 0.1);
  return Iterate(false, 0.0f, 0.0f);
}

// The mean pressure head over an element's corners, summed corner by corner.
double CPorflowFem::MeanOver(const CPorflowElement& e, const std::vector<double>& p) {
  double mean = 0;
  mean += p[e.m_nNode[0] - 1];
  mean += p[e.m_nNode[1] - 1];
  mean += p[e.m_nNode[2] - 1];
  return mean / 3.0;
}

// Formed again on every iteration, with each element's conductivity taken at the mean pressure
// head the last solve left in m_dP.
void CPorflowFem::Form_stiff_matrix() {
  Store& s = *m_pStore;
  s.Clear();
  for (size_t ei = 0; ei < m_aEle.size(); ++ei) {
    const CPorflowElement& e = m_aEle[ei];
    double kx, ky, angle;
    e.GetConductivity(MeanOver(e, m_dP), kx, ky, angle);
    const int eqs[3] = {m_aEquation[e.m_nNode[0] - 1], m_aEquation[e.m_nNode[1] - 1], m_aEquation[e.m_nNode[2] - 1]};
    s.Add(s.Conductivity(ei, e, m_aNode, kx, ky, angle), eqs);
  }
}

// Only known fluxes load the system here; known heads enter afterwards through Disp_K_P, which
// alters this vector and so must run second.
void CPorflowFem::Form_load_vector(double* B) {
  const int n = static_cast<int>(m_aNode.size());
  std::fill(B, B + n, 0.0);
  for (int i = 0; i < n; ++i)
    if (m_aNode[i].m_nKind == kBoundFlux) B[i] += m_aNode[i].m_fValue;
}

// A fixed seepage node gets its own elevation as head, which means zero pressure, and this takes
// precedence over a known head on the same node.
void CPorflowFem::Disp_K_P() {
  for (size_t i = 0; i < m_aNode.size(); ++i) {
    const CPorflowNode& nd = m_aNode[i];
    if (nd.m_nKind != kBoundHead && !nd.m_nFixed) continue;
    m_pStore->Fix(m_aEquation[i], nd.m_nFixed ? nd.m_fy : nd.m_fValue, m_dH.data());
  }
}

// The element's storage matrix for the capacity between the step's start and
// the current pressure heads.
void CPorflowFem::StorageOf(const CPorflowElement& e, double* me) const {
  double x[3], y[3];
  for (int c = 0; c < 3; ++c) {
    const CPorflowNode& nd = m_aNode[e.m_nNode[c] - 1];
    x[c] = nd.m_fx, y[c] = nd.m_fy;
  }
  double cm;
  // The capacity is the change of water content over the change of pressure head since the step
  // began, so capacity times head change gives back the water actually stored or released.
  e.GetCapacity(MeanOver(e, m_dPStep), MeanOver(e, m_dP), cm);
  TriElementStorage(me, x, y, cm);
}

void CPorflowFem::Form_stiff_matrix_T(float t0, float t1) {
  Store& s = *m_pStore;
  const double dt = static_cast<double>(t1) - static_cast<double>(t0);
  s.Clear();
  for (size_t ei = 0; ei < m_aEle.size(); ++ei) {
    const CPorflowElement& e = m_aEle[ei];
    double kx, ky, angle;
    e.GetConductivity(MeanOver(e, m_dP), kx, ky, angle);
    const double* k = s.Conductivity(ei, e, m_aNode, kx, ky, angle);
    const int eqs[3] = {m_aEquation[e.m_nNode[0] - 1], m_aEquation[e.m_nNode[1] - 1], m_aEquation[e.m_nNode[2] - 1]};
    // Backward Euler: dt·K + M.
    double ke[9], me[9];
    // k points into the store's cache. The product with dt goes into a copy, as scaling in place
    // would spoil the matrix kept for the next iteration.
    for (int i = 0; i < 9; ++i) ke[i] = k[i] * dt;
    s.Add(ke, eqs);
    StorageOf(e, me);
    s.Add(me, eqs);
  }
}

// Multiplied through by dt like the matrix: known fluxes are taken at the step's end, and the
// stored water enters through the heads at its start, elevation plus m_dPStep. StorageOf must see
// the same m_dP here as in Form_stiff_matrix_T, or the two sides would use different capacities.
void CPorflowFem::Form_load_vector_T(double* B, float t0, float t1) {
  const int n = static_cast<int>(m_aNode.size());
  const double dt = static_cast<double>(t1) - static_cast<double>(t0);
  std::fill(B, B + n, 0.0);
  for (int i = 0; i < n; ++i)
    if (m_aNode[i].m_nKind == kBoundFlux) B[i] += m_aNode[i].GetHead(t1) * dt;
  // dt·Q + M·H at the step's start.
  for (const CPorflowElement& e : m_aEle) {
    double me[9];
    StorageOf(e, me);
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) {
        const CPorflowNode& nb = m_aNode[e.m_nNode[b] - 1];
        B[e.m_nNode[a] - 1] += me[a * 3 + b] * (nb.m_fy + m_dPStep[e.m_nNode[b] - 1]);
      }
  }
}

// GetHead runs before the kind is tested because it may change it. A node whose head has dropped
// below it is then left free in this very pass, and since it is marked as seepage,
// Adjust_SeepPoint may fix it later.
void CPorflowFem::Disp_K_P_T(float, float t1) {
  for (size_t i = 0; i < m_aNode.size(); ++i) {
    CPorflowNode& nd = m_aNode[i];
    // A head fallen below the node turns it into a possible seepage point.
    const double v = nd.GetHead(t1);
    if (nd.m_nKind != kBoundHead && !nd.m_nFixed) continue;
    m_pStore->Fix(m_aEquation[i], nd.m_nFixed ? nd.m_fy : v, m_dH.data());
  }
}

void CPorflowFem::Form_PressureHead(int n, const double* H, double* p) const {
  for (int i = 0; i < n; ++i) p[i] = H[i] - m_aNode[i].m_fy;
}

// Compares the lengths of the two vectors, not their entries. A norm going from 4 to 5 gives (5 -
// 4) / 5 = 0.2, and a shrinking norm gives a negative value, so callers take the absolute value. A
// zero norm counts as no change.
double CPorflowFem::Get_NormChange(int n, const double* pPrev, const double* p, double& NV) const {
  double nv = 0, nvPrev = 0;
  for (int i = 0; i < n; ++i) {
    nv += p[i] * p[i];
    nvPrev += pPrev[i] * pPrev[i];
  }
  NV = std::sqrt(nv), nvPrev = std::sqrt(nvPrev);
  return NV > 0 ? (NV - nvPrev) / NV : 0.0;
}

// Forms, solves and compares until the pressure heads settle, for a steady state or, with step
// set, for one time step from t0 to t1. Returns 0 for a singular system or a missed tolerance. It
// also returns 1 when it stops in an oscillation, which m_nOscillation then tells apart.
int CPorflowFem::Iterate(bool step, float t0, float t1) {
  const int n = static_cast<int>(m_aNode.size());
  Store& s = *m_pStore;
  // An alias of m_dPFormed: after the loop it holds the pressure heads the last matrix was formed
  // with, which SystemTriplets needs to rebuild that system.
  std::vector<double>& pPrev = m_dPFormed;
  pPrev.assign(n, 0.0);
  std::vector<double> histChg, histNv;
  std::vector<char> fixed;
  std::vector<double> fixedValue(n, 0.0);
  int converged = 0, oscillating = 0;
  double chg = 0;
  m_nIterations = 0;
  m_nOscillation = 0;
  int j = 0;
  while (j < m_nMaxIter) {
    if (step) {
      Form_stiff_matrix_T(t0, t1);
      Form_load_vector_T(m_dH.data(), t0, t1);
      Disp_K_P_T(t0, t1);
    } else {
      Form_stiff_matrix();
      Form_load_vector(m_dH.data());
      Disp_K_P();
    }
    int singular = 0;
    if (!s.FactorSolve(m_dH.data(), singular)) {
      // A mesh part without a known head floats: its heads are not defined.
      tell_error1(301, "    方程组奇异(第 %d 号节点)，请检查是否缺少已知水头边界 !", singular);
      return 0;
    }
    // Counts every solve, whereas j goes back to 0 whenever a seepage node is fixed.
    ++m_nIterations;
    // Must be copied before the next line overwrites m_dP, or the change would come out as zero.
    pPrev = m_dP;
    Form_PressureHead(n, m_dH.data(), m_dP.data());
    double nv = 0;
    chg = 100.0 * Get_NormChange(n, pPrev.data(), m_dP.data(), nv);
    // The first pass is compared only with the starting guess, so it cannot count as settled.
    if (j >= 1) {
      tell_error1(0, "    第%5d次: NV=%12.3f CHG=%12.5f%%", j + 1, nv, chg);
      // Settled heads still pressing out through a possible seepage face are
      // not a solution: that node is fixed and the iteration goes on.
      if (std::fabs(chg) < m_dTolerance) {
        // Starting again from j = 0 gives the changed system the full number of iterations. It
        // cannot go on forever, as each restart uses up one node that is not picked again.
        if (Adjust_SeepPoint()) {
          j = 0;
          continue;
        }
        converged = 1;
        break;
      }
    } else {
      tell_error1(0, "    第%5d次: NV=%12.3f", 1, nv);
      // Changes recorded before a node was fixed belong to another system and would feign an
      // oscillation.
      histChg.clear(), histNv.clear();
    }
    bool stop = false;
    // Looks back, newest first, for a pass with nearly the same change: a repeated value means the
    // iteration is circling. Index 0 is left out because it holds the change from the starting
    // guess. Only growing norms, chg above 1e-5, are tested.
    for (int k = static_cast<int>(histChg.size()) - 1; k >= 1; --k) {
      if (std::fabs(chg - histChg[k]) < 1e-5 && chg > 1e-5) {
        tell_error1(0, "    迭代进入振荡，迭代结束");
        tell_error1(0, "    精度误差排除振荡区，取%d次与%d次的结果", j + 1, k + 1);
        histChg.clear();
        oscillating = 1;
        // The error is restated between the two matching passes: norms of 50 now and 49.9 then
        // give 0.2 %, which may meet the tolerance after all.
        chg = 100.0 * (nv - histNv[k]) / nv;
        if (std::fabs(chg) < m_dTolerance) converged = 1;
        stop = true;
        break;
      }
    }
    if (stop) break;
    histChg.push_back(chg), histNv.push_back(nv);
    // Seepage nodes are also fixed before the heads settle, at most one per pass and not after the
    // first pass of a round.
    j = j >= 1 && Adjust_SeepPoint() ? 0 : j + 1;
  }
  m_dLastChange = std::fabs(chg);
  // With a limit below two there is no second pass to compare with, so the single result is
  // accepted as it is.
  if (m_nMaxIter < 2) {
    converged = 1;
  } else if (converged) {
    tell_error1(1, "    迭代误差 %.3f%% < %.3f%%，达到要求精度 !", std::fabs(chg), m_dTolerance);
  } else if (oscillating) {
    tell_error1(1, "    迭代误差 %.3f%% > %.3f%%，进入振荡区间，\n由于数值误差限制，只能达到该精度 !", std::fabs(chg),
                m_dTolerance);
    // The result is accepted although the tolerance was missed; this mark is what lets a caller
    // notice.
    m_nOscillation = 1;
    converged = 1;
  } else {
    tell_error(-9999, " ");
    CString text;
    text.Format("提示：\n\n    迭代误差 %.3f%% > %.3f%%，未达到要求精度 !\n", std::fabs(chg), m_dTolerance);
    text += "\n    一般情况下，当相邻土层渗透系数相差较大时，收敛比较困难可以采取以下措\n";
    text += "施，使迭代收敛：\n";
    if (step) {
      text += "   1. 减小每个时间增量的步长。\n";
      text += "   2. 如果迭代误差呈减少趋势，请增加最大迭代次数。\n";
      text += "   3. 如果迭代误差呈振荡趋势，请减少最大迭代次数，寻找一个合适的迭代次数。\n";
      text += "   4. 增大迭代收敛要求的误差。\n";
    } else {
      text += "   1. 如果迭代误差呈减少趋势，请增加最大迭代次数。\n";
      text += "   2. 如果迭代误差呈振荡趋势，请减少最大迭代次数，寻找一个合适的迭代次数。\n";
      text += "   3. 增大迭代收敛要求的误差。\n";
    }
    text += "\n";
    text += "    由于理论的不成熟，当各区域土的渗透系数相差巨大时，容易造成一开始迭代\n";
    text += "的误差就呈振荡趋势，这时可以取最大迭代次数为1 (不迭代)的结果，但需要根据\n";
    text += "经验判断结果是否合理。\n";
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONERROR);
  }
  return converged;
}

// Rebuilds the steady system element by element, with places counted from 0 and upper-half entries
// only. The same position may occur several times, and the entries are to be summed. Known heads
// appear as a diagonal 1 and nothing else, as ImposeKnownValue leaves them.
void CPorflowFem::SystemTriplets(std::vector<int>& rows, std::vector<int>& cols, std::vector<double>& vals,
                                 std::vector<double>* rhs) const {
  rows.clear(), cols.clear(), vals.clear();
  const size_t n = m_aNode.size();
  // Taking m_dP after a solve would give a newer matrix than the one solved. It serves only when
  // no formed heads of matching size exist.
  const std::vector<double>& p = m_dPFormed.size() == n ? m_dPFormed : m_dP;
  auto known = [&](int i) { return m_aNode[i].m_nKind == kBoundHead || m_aNode[i].m_nFixed; };
  auto head = [&](int i) { return m_aNode[i].m_nFixed ? double(m_aNode[i].m_fy) : double(m_aNode[i].m_fValue); };
  if (rhs) {
    rhs->assign(n, 0.0);
    for (size_t i = 0; i < n; ++i)
      if (m_aNode[i].m_nKind == kBoundFlux) (*rhs)[i] = m_aNode[i].m_fValue;
  }
  for (const CPorflowElement& e : m_aEle) {
    double x[3], y[3], ke[9], mean = 0;
    int eq[3];
    for (int k = 0; k < 3; ++k) {
      eq[k] = e.m_nNode[k] - 1;
      x[k] = m_aNode[eq[k]].m_fx, y[k] = m_aNode[eq[k]].m_fy;
      mean += p.empty() ? 0.1 : p[eq[k]];
    }
    double kx, ky, angle;
    e.GetConductivity(mean / 3.0, kx, ky, angle);
    TriElementConductivity(ke, x, y, kx, ky, angle);
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) {
        // The coupling to a known head moves to the right-hand side, so it must be handled before
        // the next line skips the entry.
        if (rhs && !known(eq[a]) && known(eq[b])) (*rhs)[eq[a]] -= ke[a * 3 + b] * head(eq[b]);
        if (eq[a] > eq[b] || known(eq[a]) || known(eq[b])) continue;
        rows.push_back(eq[a]), cols.push_back(eq[b]), vals.push_back(ke[a * 3 + b]);
      }
  }
  for (size_t i = 0; i < n; ++i)
    if (known(static_cast<int>(i))) {
      rows.push_back(static_cast<int>(i)), cols.push_back(static_cast<int>(i)), vals.push_back(1.0);
      // Written last, so the head replaces any flux or coupling collected for this node.
      if (rhs) (*rhs)[i] = head(static_cast<int>(i));
    }
}

// Fixes just the seepage node with the highest positive pressure head: of 0.4, 1.2 and 0.7 the
// second one. Fixing it lowers the pressure around it, so the others are judged again after the
// next solve. Returns 0 when no node needs fixing.
int CPorflowFem::Adjust_SeepPoint() {
  int best = -1;
  double pMax = -1e7;
  for (size_t i = 0; i < m_aNode.size(); ++i)
    if (m_aNode[i].m_nSeep && !m_aNode[i].m_nFixed && m_dP[i] > 0 && m_dP[i] > pMax)
      pMax = m_dP[i], best = static_cast<int>(i);
  if (best < 0) return 0;
  m_aNode[best].m_nFixed = 1;
  tell_error1(0, "        * 调整 %d 号节点的水头为 %.3f ", m_aNode[best].m_nNo, m_aNode[best].m_fy);
  return 1;
}

// Velocities are constant within an element; a node gets the plain mean of its elements,
// regardless of their size. Conductivity is taken at the pressure heads of the last solve.
int CPorflowFem::Calc_Velocity() {
  for (size_t i = 0; i < m_aNode.size(); ++i) {
    CPorflowNode& nd = m_aNode[i];
    nd.m_fVx = nd.m_fVy = nd.m_fGx = nd.m_fGy = 0;
    // From here on m_nUsed counts the elements around the node and no longer serves as the mark
    // Link_NodeEle set.
    nd.m_nUsed = 0;
    nd.m_fH = static_cast<float>(m_dH[i]);
  }
  for (CPorflowElement& e : m_aEle) {
    double x[3], y[3], h[3], mean = 0;
    for (int k = 0; k < 3; ++k) {
      const CPorflowNode& nd = m_aNode[e.m_nNode[k] - 1];
      x[k] = nd.m_fx, y[k] = nd.m_fy, h[k] = m_dH[e.m_nNode[k] - 1];
      mean += m_dP[e.m_nNode[k] - 1];
    }
    double kx, ky, angle, q[2], g[2];
    e.GetConductivity(mean / 3.0, kx, ky, angle);
    // The analysis keeps each element's shape.
    const size_t at = static_cast<size_t>(&e - m_aEle.data());
    // The cache is indexed by the element's place in m_aEle, as during assembly. Without a store,
    // or with another angle, the shape is worked out from the corners instead.
    if (const TriShape* shape = m_pStore ? m_pStore->Shape(at, angle) : nullptr)
      TriElementVelocity(*shape, kx, ky, h, q, g);
    else
      TriElementVelocity(x, y, kx, ky, angle, h, q, g);
    // Negated because water flows towards falling head; the gradients turn their sign likewise, so
    // both point along the flow.
    e.m_fVx = static_cast<float>(-q[0]), e.m_fVy = static_cast<float>(-q[1]);
    e.m_fGx = static_cast<float>(-g[0]), e.m_fGy = static_cast<float>(-g[1]);
    for (int k = 0; k < 3; ++k) {
      CPorflowNode& nd = m_aNode[e.m_nNode[k] - 1];
      nd.m_fVx += e.m_fVx, nd.m_fVy += e.m_fVy, nd.m_fGx += e.m_fGx, nd.m_fGy += e.m_fGy;
      ++nd.m_nUsed;
    }
  }
  for (CPorflowNode& nd : m_aNode)
    if (nd.m_nUsed > 0) {
      const float c = static_cast<float>(nd.m_nUsed);
      nd.m_fVx /= c, nd.m_fVy /= c, nd.m_fGx /= c, nd.m_fGy /= c;
    }
  return 1;
}

// The abort flag is cleared first, since one left from earlier would make the layout steps refuse.
// When the tolerance is missed without an abort, 0 is returned but the heads and velocities of the
// last pass are filled in.
int CPorflowFem::Calculate_Steady() {
  JS_ERROR_CODE = 0;
  if (m_aNode.empty() || m_aEle.empty()) {
    tell_error1(301, "    没有可剖分的区域!");
    return 0;
  }
  const int converged = Iterate_Steady();
  if (JS_ERROR_CODE || m_dH.size() != m_aNode.size()) return 0;
  Calc_Velocity();
  return converged;
}

// ---- queries ----------------------------------------------------------------------------

int CPorflowFem::FindElement(float x, float y) const {
  // Linear search needing the node numbers from Sort_NodeEle. A point on a shared edge goes to the
  // element that comes first in the list.
  for (size_t e = 0; e < m_aEle.size(); ++e) {
    float xs[3], ys[3];
    for (int k = 0; k < 3; ++k) {
      const CPorflowNode& nd = m_aNode[m_aEle[e].m_nNode[k] - 1];
      xs[k] = nd.m_fx, ys[k] = nd.m_fy;
    }
    if (JH_TestPointIn_TuPolygon(x, y, 3, xs, ys, 0.001f)) return static_cast<int>(e);
  }
  return -1;
}

// A point on a node gets that node's value, one inside an element the value of the plane through
// its three corners. For kinds 4 and 7 it is the magnitudes that are interpolated. Outside the
// mesh the result is 0, which PointInMesh can tell from a real zero.
float CPorflowFem::Get_PointValue(float x, float y, int kind) const {
  for (const CPorflowNode& nd : m_aNode)
    if (get_dist(x, y, nd.m_fx, nd.m_fy) < 0.001f) return nd.GetValue(kind);
  const int e = FindElement(x, y);
  if (e < 0) return 0.0f;
  double xs[3], ys[3], v[3];
  for (int k = 0; k < 3; ++k) {
    const CPorflowNode& nd = m_aNode[m_aEle[e].m_nNode[k] - 1];
    xs[k] = nd.m_fx, ys[k] = nd.m_fy, v[k] = nd.GetValue(kind);
  }
  return static_cast<float>(PinMianChaZhi(x, y, xs, ys, v));
}

int CPorflowFem::PointInMesh(float x, float y) const {
  for (const CPorflowNode& nd : m_aNode)
    if (get_dist(x, y, nd.m_fx, nd.m_fy) < 0.001f) return 1;
  return FindElement(x, y) >= 0 ? 1 : 0;
}

// Keeps the points ordered by distance from list[0], which must be the start of the section. With
// distances 0, 3, 8 a point at 5 goes between the last two; one within 0.001 of a listed point is
// dropped.
void CPorflowFem::AddSectionPoint(PointList& list, float x, float y) const {
  for (const auto& p : list)
    if (get_dist(p.first, p.second, x, y) < 0.001f) return;
  if (list.empty()) {
    list.emplace_back(x, y);
    return;
  }
  const float d = get_dist(list[0].first, list[0].second, x, y);
  size_t at = list.size();
  for (size_t k = 1; k < list.size(); ++k)
    if (get_dist(list[0].first, list[0].second, list[k].first, list[k].second) > d) {
      at = k;
      break;
    }
  list.insert(list.begin() + static_cast<long>(at), {x, y});
}

// Cuts the section wherever it meets a node or an element edge, so that each piece between two
// neighbouring points lies in one element or outside the mesh. Both ends go in first, which gives
// AddSectionPoint its reference point.
void CPorflowFem::Get_SectionPoints(PointList& list, float ax, float ay, float bx, float by) const {
  list.assign({{ax, ay}, {bx, by}});
  for (const CPorflowNode& nd : m_aNode)
    if (JH_TestPointIn_LineSection(nd.m_fx, nd.m_fy, ax, ay, bx, by, 1e-5f)) AddSectionPoint(list, nd.m_fx, nd.m_fy);
  for (const CPorflowElement& e : m_aEle)
    for (int k = 0; k < 3; ++k) {
      const CPorflowNode& p = m_aNode[e.m_nNode[k] - 1];
      const CPorflowNode& q = m_aNode[e.m_nNode[(k + 1) % 3] - 1];
      float px, py;
      const int r = JH_GetInterPoint_LineSection_LineSection(ax, ay, bx, by, p.m_fx, p.m_fy, q.m_fx, q.m_fy, px,
                                                             py, 0.001f);
      if (r == 1) AddSectionPoint(list, px, py);
      if (r == 2) AddSectionPoint(list, p.m_fx, p.m_fy), AddSectionPoint(list, q.m_fx, q.m_fy);
    }
}

// Sums velocity across the section times length, piece by piece. A section going straight up has
// theta = 0, so a velocity of 0.5 in x over a length of 2 adds 1; drawn the other way round it
// would add -1.
float CPorflowFem::Calc_Flux() const {
  tell_error1(0, "    正在计算渗流量......");
  const CPorflowData_YXY& d = *m_pItem;
  const int n = std::min(d.m_nFluxPoint, kPorflowMaxFluxPoints);
  const float *xs = d.m_fFluxX, *ys = d.m_fFluxY;
  double Q = 0;
  for (int s = 0; s + 1 < n; ++s) {
    const float ax = xs[s], ay = ys[s], bx = xs[s + 1], by = ys[s + 1];
    PointList pts;
    Get_SectionPoints(pts, ax, ay, bx, by);
    for (size_t k = 0; k + 1 < pts.size(); ++k) {
      const float x1 = pts[k].first, y1 = pts[k].second, x2 = pts[k + 1].first, y2 = pts[k + 1].second;
      // The midpoint picks the element, as the ends lie on edges shared by several. Pieces outside
      // the mesh carry no flow.
      const int e = FindElement((x1 + x2) / 2, (y1 + y2) / 2);
      if (e < 0) continue;
      const double l = get_dist(x1, y1, x2, y2);
      const double theta = get_line_angle<double, double, double, double>(x1, y1, x2, y2) - 1.5707964;
      Q += (m_aEle[e].m_fVx * std::cos(theta) + m_aEle[e].m_fVy * std::sin(theta)) * l;
    }
  }
  return static_cast<float>(Q);
}

// Values stand in node order: node number k is at index k - 1.
std::vector<float> CPorflowFem::NodeValues(int kind) const {
  std::vector<float> v(m_aNode.size());
  for (size_t i = 0; i < m_aNode.size(); ++i) v[i] = m_aNode[i].GetValue(kind);
  return v;
}

