// The converters: sets, the conversion driver, meshing of lines and areas,
// supports and element search.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "meshx/easy2d_convert.h"
#include "meshx/ele_beam2d.h"
#include "meshx/ele_spring.h"
#include "meshx/fem_helpers.h"
#include "meshx/plane_elements.h"
#include "meshx/plate_elements.h"

// Turns a drawn 2D model of nodes, lines, line members and area members into nodes and finite
// elements, for the two engines that kH tells apart. FillFemData drives the work: check and link
// the input, mesh, put on supports, check freedoms, treat hinges, spread loads. Points go through
// one ordered node set that merges coincident positions. PouFenMianGouJian then numbers that set
// into m_aNode, and elements find their nodes as m_aNode[number - 1], so nodes must be offered
// before the numbering and elements built after it. Elements pass through a set of their own,
// which refuses duplicates. The searches at the end find elements by point, edge or domain.
bool CFemNodeXYLess::operator()(const CFemNode* a, const CFemNode* b) const {
  return (m_pCompare ? m_pCompare : FemCompareNode)(a, b) < 0;
}
// Two elements for which the comparison gives 0 are one to the set. The add methods rely on this:
// a refused insert tells them that the element is already there.
bool CFemEleNodesLess::operator()(const CFemElement* a, const CFemElement* b) const {
  return (m_pCompare ? m_pCompare : FemCompareElement)(a, b) < 0;
}

// The list must already be sorted the way descending says. Values are compared in single
// precision, and the one that came first stays: with tol 1e-5 and 0.5 in the list, 0.500001 is
// refused and 0 returned, while 0.6 goes in and gives 1.
int InsertSortedUnique(std::vector<double>& list, double v, int descending, double tol) {
  const float fv = static_cast<float>(v), ft = static_cast<float>(tol);
  for (double x : list)
    if (std::fabs(static_cast<float>(x) - fv) < ft) return 0;
  // Finds the first entry that belongs behind v and inserts before it; with no such entry, or an
  // empty list, v goes to the end.
  auto it = std::find_if(list.begin(), list.end(), [&](double x) { return descending ? x < v : x > v; });
  list.insert(it, v);
  return 1;
}

template <class Base>
CFemEasy2D<Base>::CFemEasy2D() {
  Init();
}

template <class Base>
CFemEasy2D<Base>::~CFemEasy2D() {
  Clear();
}

template <class Base>
int CFemEasy2D<Base>::Init() {
  // The pointers are nulled before anything is allocated, so that if new throws, the Clear below
  // meets null and not a deleted set.
  delete m_pEleTree, m_pEleTree = nullptr;
  delete m_pNodeTree, m_pNodeTree = nullptr;
  try {
    m_pEleTree = new EleSet;
    m_pNodeTree = new NodeSet;
  } catch (const std::bad_alloc&) {
    Clear();
    tell_error(6, "有限类初始化时分配内存出错");
    // Rethrown after cleaning up, so a constructor that could not get its sets fails instead of
    // leaving an object without them.
    throw;
  }
  return 1;
}

template <class Base>
int CFemEasy2D<Base>::Clear() {
  // Nodes that a failed or empty meshing left in the set never reached the
  // engine's list, which owns the others.
  if (m_pNodeTree) {
    // This sweep has to come before the set is deleted, because the set may hold the only pointer
    // to such a node, and before Base::Clear, because it reads m_aNode to tell which nodes are
    // owned there.
    std::unordered_set<CFemNode*> listed(this->m_aNode.begin(), this->m_aNode.end());
    for (CFemNode* n : *m_pNodeTree)
      if (!listed.count(n)) delete n;
  }
  delete m_pEleTree, m_pEleTree = nullptr;
  delete m_pNodeTree, m_pNodeTree = nullptr;
  DeleteChang();
  Base::Clear();
  return 1;
}

// Stages run in a fixed order, since each works on what the last one left: supports need numbered
// nodes, and the freedom check needs the elements at each node. The first stage that gives zero or
// less ends the run with a message. A missing data object or a failed input check gives 0, a later
// failure gives that stage's own code, success gives 1.
template <class Base>
int CFemEasy2D<Base>::FillFemData() {
  // Clear leaves both set pointers null, so a converter that is filled again after it needs new
  // sets first.
  if (!m_pNodeTree || !m_pEleTree) Init();
  m_pNodeTree->clear(), m_pEleTree->clear();
  CFemDataEasy2D* d = m_pEasyData;
  if (!d) return 0;
  d->FemClear();
  if (d->ShuJian(1) <= 0) return tell_error(6, "  数检时出错"), 0;
  if (d->SetPtrByID() <= 0) return tell_error(6, "  初始化中间数据时出错"), 0;
  int r = PouFen(0);
  if (r <= 0) return tell_error1(3, "剖分出错, 错误号 %d", r), r;
  if ((r = GroutYueShu()) <= 0) return tell_error1(3, "处理约束时出错, 错误号 %d", r), r;
  if ((r = FreedomCheck()) <= 0) return tell_error1(3, "自由度检验时出错, 错误号 %d", r), r;
  if ((r = this->DealJiaoJie()) <= 0) return tell_error1(3, "处理铰接时出错, 错误号 %d", r), r;
  if ((r = FenPeiHeZai()) <= 0) return tell_error1(3, "分配荷载时出错, 错误号 %d", r), r;
  return 1;
}

// The input check runs before the engine's own check and can end it early; without a data object
// only the engine's check counts.
int CFemEasyH2D::CheckData() {
  if (m_pEasyData && !m_pEasyData->ShuJian(1)) return 0;
  return CFemH2D::CheckData();
}

// The answer depends on the argument. For a given node 1 means that no element uses it. For null
// the whole list is gone through, and 1 means that no node stands alone, which also holds for an
// empty list.
template <class Base>
int CFemEasy2D<Base>::IfGuLiDian(CFemNode* node) {
  if (node) return node->m_aElement.empty() ? 1 : 0;
  for (CFemNode* n : this->m_aNode)
    if (n->m_aElement.empty()) return 0;
  return 1;
}

// A node has a rotation as its third freedom only where a beam of the plane model meets it;
// triangles and springs alone leave it with two.
template <class Base>
int CFemEasy2D<Base>::FindNodeFreedom(CFemNode* node) {
  for (CFemElement* e : node->m_aElement)
    if (e->m_nType == FEM_BEAM_V2D) return 3;
  return 2;
}

template <class Base>
int CFemEasy2D<Base>::FreedomCheck() {
  if constexpr (kH) {
    return 1;
  } else {
    if (m_pNodeTree->empty()) return 0;
    // A rotation that no beam stiffens would leave an empty row in the system of equations, so
    // direction 2 is fixed at such nodes. In the other model nothing is added.
    for (CFemNode* n : *m_pNodeTree)
      if (FindNodeFreedom(n) != 3) n->AddYueShu(2, FEM_YUESHU_FIXED, 0.0);
    return 1;
  }
}

// ---- nodes ---------------------------------------------------------------------------------
template <class Base>
CFemNode* CFemEasy2D<Base>::FindNode(double x, double y) const {
  // The probe lives on the stack and carries only a position. Whether it matches is decided by the
  // set's comparison, so a point counts as found exactly when OfferNode would have merged it.
  CFemNode probe(3);
  probe.m_dX = x, probe.m_dY = y;
  auto it = m_pNodeTree->find(&probe);
  return it == m_pNodeTree->end() ? nullptr : *it;
}

// Returns the node at this position, new or already there. A merged node keeps the tag it was
// first given, so an input node offered with 0 stays 0 when a mesh point of a member falls on it.
template <class Base>
CFemNode* CFemEasy2D<Base>::OfferNode(double x, double y, int tag) {
  auto* n = new CFemNode(3);
  n->m_dX = x, n->m_dY = y, n->m_dZ = 0;
  // A provisional number: with four nodes in the set the new one gets 5. The set is ordered by
  // position and not by arrival, so PouFenMianGouJian numbers the nodes anew once they are all in.
  n->m_nNumber = static_cast<int>(m_pNodeTree->size()) + 1;
  n->m_nID = tag;
  auto [it, inserted] = m_pNodeTree->insert(n);
  if (!inserted) delete n;
  return *it;
}

// Gathers division parameters from 0 at the line's start to 1 at its end, and appends the node for
// each in that order. Mesh boundaries and beams both get their points here, which is what makes
// them share nodes. New positions are entered in the model's node set as a side effect.
template <class Base>
int CFemEasy2D<Base>::AddLineSFemNode(const CJsLine* line, std::vector<CFemNode*>& nodes) {
  const double x1 = line->m_pNode[0]->m_fx, y1 = line->m_pNode[0]->m_fy;
  std::vector<double> ts;
  // The fixed points go in first because the first value wins: a regular division within 1e-5 of a
  // fixed point is dropped and the fixed one stays.
  for (size_t i = 0; i < line->m_cFixedDivPoint.size(); ++i) {
    const double t = line->m_cFixedDivPoint[i];
    if (!line->m_bArc && (t > 1.0001 || t < -0.0001))
      tell_error1(7, "注意：线[id=%d]指定剖分点[%d]不在线上(小于0或大于1)", line->m_nID, static_cast<int>(i));
    InsertSortedUnique(ts, t, 0, 1e-5);
  }
  if (!line->m_bArc) {
    const double L = get_dist(x1, y1, line->m_pNode[1]->m_fx, line->m_pNode[1]->m_fy);
    if (!(L > 1e-8)) tell_error1(7, "注意：线[id=%d]的长度过短，请检查输入信息", line->m_nID);
    // The count is cut down to a whole number, so pieces can be longer than asked for: a length of
    // 10 divided at 3 gives n = 3 and pieces of 3.333. A division length longer than the line
    // gives 0, which is raised to one piece.
    int n = line->m_fDivLen > 1e-8 ? static_cast<int>(L / line->m_fDivLen) : 1;
    n = std::max(n, 1);
    for (int i = 0; i < n; ++i) InsertSortedUnique(ts, static_cast<double>(i) / n, 0, 1e-5);
  } else {
    // With the centre practically on the start point the arc has no radius to divide by, and the
    // call ends without nodes.
    if (get_dist(line->m_fxc, line->m_fyc, x1, y1) <= 0.001) return 0;
    const double len = line->GetLength();
    if constexpr (kH) {
      // At least two pieces, so that an arc gets a point between its ends and is not replaced by
      // its chord.
      int n = line->m_fDivLen > 1e-8 ? static_cast<int>(len / line->m_fDivLen) : 2;
      n = std::max(n, 2);
      for (int i = 0; i <= n; ++i) InsertSortedUnique(ts, static_cast<double>(i) / n, 0, 1e-5);
    } else {
      int n = line->m_fDivLen > 1e-8 ? static_cast<int>(len / line->m_fDivLen) : 1;
      n = std::max(n, 1);
      for (int i = 0; i < n; ++i) InsertSortedUnique(ts, static_cast<double>(i) / n, 0, 1e-5);
    }
  }
  // The ends are asked for last. They are missing only if no earlier value lies within 1e-5 of
  // them, so on a straight line this usually adds just t = 1, which the loop above stops short of.
  InsertSortedUnique(ts, 0.0, 0, 1e-5);
  InsertSortedUnique(ts, 1.0, 0, 1e-5);
  // An arc left with only its two ends would be meshed as a straight chord; the point at 0.5 keeps
  // some of its curve.
  if constexpr (!kH)
    if (line->m_bArc && ts.size() == 2) InsertSortedUnique(ts, 0.5, 0, 1e-5);
  for (double t : ts) {
    double x, y;
    line->GetXY(t, x, y);
    nodes.push_back(OfferNode(x, y, 0));
  }
  return 1;
}

// Appends the nodes of m_aNode that lie on the line, in list order and not along the line, and
// returns how many. Nodes that are only in the set are not seen, so the numbering must have been
// done.
template <class Base>
int CFemEasy2D<Base>::GetLineSNode(double x1, double y1, double x2, double y2, double xc, double yc, int bArc,
                                   std::vector<CFemNode*>& nodes) {
  int count = 0;
  // A node is on a straight line if its distances to both ends add up to less than L + 1e-5. That
  // allows more sideways in the middle: with L = 10 a node 0.005 off gives 10.000005 and counts,
  // one 0.01 off gives 10.00002 and does not.
  const double L = get_dist(x1, y1, x2, y2), R = get_dist(xc, yc, x1, y1);
  // An arc takes two tests. The distance to the centre must equal R within rTol, which the rest of
  // the circle would pass too, so the sign of the determinant picks one side of the chord. At the
  // arc's ends it is about zero, and the limit must let that through.
  const double rTol = kH ? 0.001 : 1e-6, sTol = kH ? -0.001 : 0.0;
  for (CFemNode* n : this->m_aNode) {
    bool on;
    if (!bArc)
      on = L + 1e-5 > get_dist(x1, y1, n->m_dX, n->m_dY) + get_dist(n->m_dX, n->m_dY, x2, y2);
    else
      on = std::fabs(get_dist(xc, yc, n->m_dX, n->m_dY) - R) < rTol && det_tri(x1, y1, n->m_dX, n->m_dY, x2, y2) >= sTol;
    if (on) nodes.push_back(n), ++count;
  }
  return count;
}

// ---- driver ----------------------------------------------------------------------------------
template <class Base>
int CFemEasy2D<Base>::PouFen(int) {
  CFemDataEasy2D* d = m_pEasyData;
  for (CJsNode* n : d->m_cNode) OfferNode(n->m_fx, n->m_fy, 0);
  for (CJsLine* line : d->m_cLine) {
    std::vector<CFemNode*> scratch;
    AddLineSFemNode(line, scratch);
  }
  const int area = PouFenMianGouJian();
  // Taken between the two steps: the elements in the set so far are triangles, and what
  // PouFenLineGouJian adds to them are beams.
  const int c0 = static_cast<int>(m_pEleTree->size());
  int lines = 1;
  // A refused area mesh leaves no valid numbering for beams, so they are skipped and the sum is
  // -10 + 1 = -9, which the caller reports. Normal meshing gives 1 + 1 = 2.
  if (area != -10) lines = PouFenLineGouJian();
  const int added = static_cast<int>(m_pEleTree->size()) - c0;
  tell_error1(12, "\n共有%d个结点, 共有%d个有限单元(%d个杆单元和%d三角单元)。\n", static_cast<int>(this->m_aNode.size()),
              static_cast<int>(m_pEleTree->size()), added, c0);
  return area + lines;
}

// ---- beams ---------------------------------------------------------------------------------
template <class Base>
int CFemEasy2D<Base>::PouFenLineGouJian() {
  m_nRunningNumber = static_cast<int>(m_pEleTree->size()) + 1;
  for (CJsLineGouJian* m : m_pEasyData->m_cLineGJ) {
    if constexpr (kH) m->m_cFemEle.clear();
    if (m->m_bVirtual) continue;
    std::vector<CFemNode*> nodes;
    AddLineSFemNode(m->m_pJsLine, nodes);
    for (size_t k = 0; k + 1 < nodes.size(); ++k) {
      // Two divisions can fall on one node when the set merges them; a beam between them would
      // have no length.
      if (nodes[k] == nodes[k + 1]) continue;
      const double xs[2] = {nodes[k]->m_dX, nodes[k + 1]->m_dX}, ys[2] = {nodes[k]->m_dY, nodes[k + 1]->m_dY};
      CFemElement* e = nullptr;
      // The running number moves on only for a beam that was entered, so a refused duplicate
      // leaves no gap.
      if (AddEleBeam(xs, ys, m, e)) e->m_nNumber = m_nRunningNumber++;
    }
    AddLineLoad(m);
  }
  return 1;
}

// Looks the end nodes up and never creates them. If either is missing, nothing is built, element
// is null and 0 is returned.
template <class Base>
int CFemEasy2D<Base>::AddEleBeam(const double* xs, const double* ys, CJsLineGouJian* member, CFemElement*& element) {
  CFemNode* a = FindNode(xs[0], ys[0]);
  CFemNode* b = FindNode(xs[1], ys[1]);
  element = nullptr;
  if (!a || !b) return 0;
  return AddEleBeam(a, b, member, element);
}

// Both nodes must carry their final number, since the beam takes its pointers from m_aNode by
// number. Returns 0 with a null element if the set already has an equal one. The lists of the
// model, the member and the nodes are touched only after the insert succeeded, so the refused beam
// can simply be deleted.
template <class Base>
int CFemEasy2D<Base>::AddEleBeam(CFemNode* a, CFemNode* b, CJsLineGouJian* m, CFemElement*& element) {
  element = nullptr;
  using Beam = std::conditional_t<kH, CEleBeamH2D, CEleBeamV2D>;
  auto* e = new Beam;
  e->m_nNodeID[0] = a->m_nNumber, e->m_nNodeID[1] = b->m_nNumber;
  e->m_aNode = {this->m_aNode[a->m_nNumber - 1], this->m_aNode[b->m_nNumber - 1]};
  e->m_fE = m->m_fE, e->m_fA = m->m_fA;
  if constexpr (kH) {
    e->m_fIy = m->m_fIy, e->m_fG = m->m_fG, e->m_fIt = m->m_fIt, e->m_fMju = m->m_fMju, e->m_fFai = m->m_fFai;
    e->m_fB = m->m_fB, e->m_fK = m->m_fK;
  } else {
    e->m_fI = m->m_fIy;
  }
  // A hinge belongs to an end of the member and not to each of its pieces. Of a member divided
  // into three, only the first beam starts at s and only the last ends at t, so the joints in
  // between are given no hinge here.
  const CJsNode *s = m->m_pJsLine->m_pNode[0], *t = m->m_pJsLine->m_pNode[1];
  auto at = [](const CFemNode* n, const CJsNode* j) { return get_dist(n->m_dX, n->m_dY, j->m_fx, j->m_fy) < 1e-6; };
  if (m->m_bJiao[0]) {
    if (at(a, s)) e->m_bJiao[0] = m->m_bJiao[0];
    if (at(a, t)) e->m_bJiao[1] = m->m_bJiao[1];
  }
  if (m->m_bJiao[1]) {
    if (at(b, s)) e->m_bJiao[0] = m->m_bJiao[0];
    if (at(b, t)) e->m_bJiao[1] = m->m_bJiao[1];
  }
  e->m_nID = m->m_nID;
  e->m_nNumber = 0;
  if (!m_pEleTree->insert(e).second) {
    delete e;
    return 0;
  }
  this->m_aElement.push_back(e);
  m->m_cFemEle.push_back(e);
  a->m_aElement.push_back(e), b->m_aElement.push_back(e);
  // Self-weight becomes a uniform load over the beam's full length, w per unit length: a weight of
  // 25 and an area of 0.1 give -2.5. In the plane model it is split across and along the axis, so
  // a level beam carries -2.5 across and 0 along, an upright one the reverse.
  if (std::fabs(m->m_fGama) > 1e-5) {
    const double L = get_dist(a->m_dX, a->m_dY, b->m_dX, b->m_dY), w = -m->m_fGama * m->m_fA;
    if constexpr (kH) {
      auto* q = new CBeamH2D_FenBuLoad;
      q->m_fQ1 = q->m_fQ2 = w, q->m_fPos = 0, q->m_fLen = L;
      e->AddLoad(q);
    } else {
      const double th = get_line_angle(a->m_dX, a->m_dY, b->m_dX, b->m_dY);
      auto* q = new CBeamV2D_FenBuLoad;
      q->m_fQ1 = q->m_fQ2 = w * std::cos(th);
      q->m_fN1 = q->m_fN2 = w * std::sin(th);
      q->m_fPos = 0, q->m_fLen = L;
      e->AddLoad(q);
    }
  }
  element = e;
  return 1;
}

// ---- areas ---------------------------------------------------------------------------------
namespace {

// The line's division nodes along the domain's running direction.
template <class Conv>
void BoundaryPoints(Conv& conv, const CJsDomain* d, size_t r, std::vector<CFemNode*>& out) {
  const CJsLine* line = d->m_cLine[r];
  std::vector<CFemNode*> nodes;
  conv.AddLineSFemNode(line, nodes);
  // Line r of a domain should start at node r. If its own first node has another id, the line was
  // drawn the other way, and its points are turned round so that the outline runs on from line to
  // line.
  const bool forward = r < d->m_cNode.size() && line->m_pNode[0]->m_nID == d->m_cNode[r]->m_nID;
  if (!forward) std::reverse(nodes.begin(), nodes.end());
  out.insert(out.end(), nodes.begin(), nodes.end());
}

// The grid of a lone rectangle is laid by itself. A beam node, or an input node
// that something acts on, in or on the rectangle and none of its points would
// be left without the plate: edge beams divided at 3.333 m against grid points
// at 5 m meet the slab only at its corners, and a load or a support on such a
// node reaches nothing. A node nothing acts on may stand alone, as laid.
template <class Conv>
bool GridMeetsTheModel(Conv& conv, const CFemDataEasy2D* d, const CJsDomain* dom, const CTriGeneratorRect& grid) {
  // Positions coincide as the model's node set judges them.
  const auto less = conv.m_pNodeTree->key_comp();
  CFemNode a(3), b(3);
  auto same = [&](double x, double y, const CTriPoint& q) {
    a.m_dX = x, a.m_dY = y, b.m_dX = q.x, b.m_dY = q.y;
    // The set's comparison only orders, so two positions are the same when neither comes before
    // the other.
    return !less(&a, &b) && !less(&b, &a);
  };
  // Collects the positions that must turn up among the grid's points; those outside the rectangle
  // are passed over later. Of a supported line only the ends are held, as GroutYueShu takes
  // whatever nodes lie between them.
  std::vector<std::pair<double, double>> held;
  auto hold = [&](const CJsNode* n) { held.push_back({n->m_fx, n->m_fy}); };
  auto supports = [](const int* ys) { return ys[0] != 0 || ys[1] != 0 || ys[2] != 0; };
  for (const CJsNode* n : d->m_cNode)
    if (!n->m_cLoad.empty() || supports(n->m_eYS)) hold(n);
  for (const CJsLine* line : d->m_cLine)
    if (supports(line->m_eYS)) hold(line->m_pNode[0]), hold(line->m_pNode[1]);
  // A virtual member's loads are put on where an area load names it.
  auto loadedVirtual = [&](const CJsLineGouJian* m) {
    if (!m->m_bVirtual || m->m_cLoad.empty()) return false;
    for (const CJsMianGouJian* a : d->m_cMianGJ)
      for (const CJsMianLoad* l : a->m_cLoad)
        if (l->m_nLoadType == 2 && l->m_pHostLineGJ == m) return true;
    return false;
  };
  for (const CJsLineGouJian* m : d->m_cLineGJ)
    if (!m->m_bVirtual || loadedVirtual(m)) hold(m->m_pJsLine->m_pNode[0]), hold(m->m_pJsLine->m_pNode[1]);
  for (const CJsLineGouJian* m : d->m_cLineGJ) {
    if (m->m_bVirtual) continue;
    std::vector<CFemNode*> nodes;
    conv.AddLineSFemNode(m->m_pJsLine, nodes);
    for (const CFemNode* n : nodes) held.push_back({n->m_dX, n->m_dY});
  }
  for (const auto& [x, y] : held) {
    if (!dom->PointInDomain(x, y)) continue;
    bool on = false;
    for (int p = 0; p < grid.m_nNumberOfPoints && !on; ++p) on = same(x, y, grid.getpoint(p));
    if (!on) return false;
  }
  // The load of a virtual member goes onto the plate edges along its line,
  // piece by piece between the plate nodes on it; a piece that no triangle of
  // the grid holds would take its load nowhere.
  auto heldByATriangle = [&](double x1, double y1, double x2, double y2) {
    // The same test, with the same 0.001, that FindFemElementByEdge makes for a triangle. The two
    // must stay alike, or a piece accepted here might not be found there.
    for (int t = 0; t < grid.m_nNumberOfTriangles; ++t) {
      const CTriTri c = grid.gettriangle(t);
      const CTriPoint q[3] = {grid.getpoint(c.a), grid.getpoint(c.b), grid.getpoint(c.c)};
      const float xs[3] = {static_cast<float>(q[0].x), static_cast<float>(q[1].x), static_cast<float>(q[2].x)};
      const float ys[3] = {static_cast<float>(q[0].y), static_cast<float>(q[1].y), static_cast<float>(q[2].y)};
      if (JH_TestPointIn_TuPolygon(static_cast<float>(x1), static_cast<float>(y1), 3, xs, ys, 0.001f) &&
          JH_TestPointIn_TuPolygon(static_cast<float>(x2), static_cast<float>(y2), 3, xs, ys, 0.001f))
        return true;
    }
    return false;
  };
  for (const CJsLineGouJian* m : d->m_cLineGJ) {
    if (!loadedVirtual(m)) continue;
    const CJsLine* line = m->m_pJsLine;
    const double x1 = line->m_pNode[0]->m_fx, y1 = line->m_pNode[0]->m_fy;
    const double x2 = line->m_pNode[1]->m_fx, y2 = line->m_pNode[1]->m_fy;
    if (line->m_bArc) {  // no grid edge follows an arc
      double mx, my;
      line->GetXY(0.5, mx, my);
      if (dom->PointInDomain(x1, y1) || dom->PointInDomain(mx, my) || dom->PointInDomain(x2, y2)) return false;
      continue;
    }
    const double L = get_dist(x1, y1, x2, y2);
    // Positions along the line with their distance from its start. Both ends are put in even if
    // the grid has points there: a line from 0 to 10 on a grid of 5 gives 0, 0, 5, 10, 10, and the
    // pieces of no length are skipped below.
    std::vector<std::pair<double, std::pair<double, double>>> chain = {{0, {x1, y1}}, {L, {x2, y2}}};
    for (int p = 0; p < grid.m_nNumberOfPoints; ++p) {
      const CTriPoint q = grid.getpoint(p);
      if (L + 1e-5 > get_dist(x1, y1, q.x, q.y) + get_dist(q.x, q.y, x2, y2))
        chain.push_back({get_dist(x1, y1, q.x, q.y), {q.x, q.y}});
    }
    std::stable_sort(chain.begin(), chain.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t k = 0; k + 1 < chain.size(); ++k) {
      const auto [ax, ay] = chain[k].second;
      const auto [bx, by] = chain[k + 1].second;
      if (get_dist(ax, ay, bx, by) < 1e-10) continue;
      // The midpoint decides whether a piece belongs to the rectangle, so parts of the line that
      // run outside ask nothing of the grid.
      if (dom->PointInDomain((ax + bx) / 2, (ay + by) / 2) && !heldByATriangle(ax, ay, bx, by)) return false;
    }
  }
  return true;
}

}  // namespace

// Fills the generator with points, closed regions and inner segments for one area member. A
// virtual member fills nothing and gives 1; a member without domains or points gives 0.
template <class Base>
int CFemEasy2D<Base>::FormMianPouFenData(CTriGenerator* gen, CJsMianGouJian* member) {
  if (member->m_bVirtual) return 1;
  // The order counts, as the region flags below go by position: first the member's own outline,
  // then its holes, then the areas of its loads. The load areas are included so that their borders
  // become mesh edges and do not cut through triangles.
  std::vector<const CJsDomain*> domains;
  if (member->m_pDomain) domains.push_back(member->m_pDomain);
  for (const CJsDomain* h : member->m_cHole) domains.push_back(h);
  for (const CJsMianLoad* l : member->m_cLoad)
    if (l->m_nLoadType == 3 && l->m_pHostDomain) domains.push_back(l->m_pHostDomain);
  if (domains.empty()) return 0;
  // Points are keyed like the nodes, so that a point and its node coincide.
  NodeSet points(m_pNodeTree->key_comp());
  // The set holds bare pointers and this list owns them. A point that the set refuses is freed on
  // return from addPoint, and the caller gets the one already there. The generator takes only
  // coordinates and indices, so none of them has to outlive the call.
  std::vector<std::unique_ptr<CFemNode>> own;
  auto addPoint = [&](double x, double y) {
    auto n = std::make_unique<CFemNode>(3);
    n->m_dX = x, n->m_dY = y;
    auto [it, ins] = points.insert(n.get());
    if (ins) own.push_back(std::move(n));
    return *it;
  };
  for (const CJsNode* n : m_pEasyData->m_cNode) addPoint(n->m_fx, n->m_fy);
  gen->m_nDiv = 0, gen->m_nArea = 1;
  if constexpr (kH) {
    // One limit serves the whole triangulation, so the domains' limits are averaged: 2.0 for the
    // outline and 1.0 for a load area give 1.5.
    double s = 0;
    for (const CJsDomain* d : domains) s += d->GetAreaConstraint();
    gen->m_fAreaConstraint = s / domains.size();
  }
  std::vector<std::vector<CFemNode*>> bounds(domains.size());
  for (size_t b = 0; b < domains.size(); ++b) {
    const CJsDomain* d = domains[b];
    for (size_t r = 0; r < d->m_cLine.size(); ++r) {
      CJsLine* line = d->m_cLine[r];
      if (line->m_fDivLen < 1e-8) {
        if constexpr (kH)
          tell_error1(7, "注意:区域[id=%d]上的边线[id=%d]的剖分长度过小(%f),取%fm,请检查输入数据是否有误", d->m_nID,
                      line->m_nID, line->m_fDivLen, 1e-8);
        // This changes the input line itself. AddLineSFemNode divides only for lengths above 1e-8,
        // so a line raised to exactly that stays undivided instead of falling into a huge number
        // of pieces.
        line->m_fDivLen = 1e-8;
      }
      std::vector<CFemNode*> nodes;
      BoundaryPoints(*this, d, r, nodes);
      for (CFemNode* n : nodes) bounds[b].push_back(addPoint(n->m_dX, n->m_dY));
    }
    if constexpr (!kH)
      if (!d->m_cLine.empty()) gen->m_fAreaConstraint = d->GetAreaConstraint();
  }
  std::vector<std::vector<CFemNode*>> pieces;
  // Virtual members are taken as well, so that their lines are made of mesh edges too, on which
  // loads can be placed.
  for (CJsLineGouJian* m : m_pEasyData->m_cLineGJ) {
    CJsLine* line = m->m_pJsLine;
    if (line->m_fDivLen < 1e-8) {
      if constexpr (kH)
        tell_error1(7, "注意：线构件[id=%d]的剖分长度过小(%f),取%fm,请检查输入数据是否有误", line->m_nID,
                    line->m_fDivLen, 1e-8);
      line->m_fDivLen = 1e-8;
    }
    std::vector<CFemNode*> nodes, pts;
    AddLineSFemNode(line, nodes);
    for (CFemNode* n : nodes) pts.push_back(addPoint(n->m_dX, n->m_dY));
    pieces.push_back(pts);
  }
  if (points.empty()) return 0;
  int index = 0;
  gen->m_cPoint.clear();
  // Indices can be given only now, because each insertion may shift the order of the set. They
  // count from 0 and match the places in m_cPoint, unlike the model's node numbers, which start at
  // 1.
  for (CFemNode* p : points) {
    p->m_nNumber = index++;
    gen->m_cPoint.push_back({p->m_dX, p->m_dY});
  }
  gen->m_nNumberOfPoints = index;
  gen->m_cRegion.assign(domains.size(), {});
  gen->m_nRegions = static_cast<int>(domains.size());
  for (size_t b = 0; b < domains.size(); ++b) {
    CTriGenerator::CRegion& reg = gen->m_cRegion[b];
    // With two holes and one load area the four regions get the flags 2, 0, 0 and 1.
    reg.m_nflag = b == 0 ? 2 : (b <= member->m_cHole.size() ? 0 : 1);
    reg.m_fAreaConstraint = 1.0;
    // Each line brings both its ends, so a joint comes twice in a row and the
    // list closes on its first point; the generator passes over the empty
    // edges between them.
    for (CFemNode* p : bounds[b]) reg.m_cPointIndex.push_back(p->m_nNumber);
  }
  // A piece whose two ends the point set merged stays in the list like the
  // joints of the boundaries: the generator passes over it, the segment limit
  // counts it.
  gen->m_cInnerSegment.clear();
  for (const auto& pts : pieces)
    for (size_t k = 0; k + 1 < pts.size(); ++k)
      gen->m_cInnerSegment.push_back({pts[k]->m_nNumber, pts[k + 1]->m_nNumber});
  gen->m_nNumberOfInnerSegments = static_cast<int>(gen->m_cInnerSegment.size());
  return 1;
}

// Works in stages over the area members: triangulate each, offer the points of all of them to the
// one node set, number the set, then build the triangles. Numbering between members would not
// hold, as later points shift the order. Returns 0 if there is nothing to mesh, -10 if a generator
// refuses, 1 otherwise.
template <class Base>
int CFemEasy2D<Base>::PouFenMianGouJian() {
  CFemDataEasy2D* d = m_pEasyData;
  // A model with line members only still goes through, since their nodes are numbered further
  // down.
  if (d->m_cMianGJ.empty() && d->m_cLineGJ.empty()) return 0;
  std::vector<std::unique_ptr<CTriGeneratorRect>> gens;
  for (size_t i = 0; i < d->m_cMianGJ.size(); ++i) {
    gens.push_back(std::make_unique<CTriGeneratorRect>());
    gens.back()->m_fAngleConstraint = kH ? 27.0 : 20.0;
  }
  std::vector<int> ran(d->m_cMianGJ.size(), 0);
  for (size_t i = 0; i < d->m_cMianGJ.size(); ++i) {
    CJsMianGouJian* m = d->m_cMianGJ[i];
    if (m->m_bVirtual) continue;
    CTriGeneratorRect* g = gens[i].get();
    const CJsDomain* dom = m->m_pDomain;
    bool grid = false;
    // The regular grid is tried only for a rectangle without holes that is the model's one domain,
    // with the same division length on its four sides.
    if (kH && dom->m_cNode.size() == 4 && m->m_cHole.empty() && d->m_cDomain.size() == 1 && dom->isRect(nullptr) &&
        dom->m_cLine.size() == 4) {
      grid = true;
      for (int k = 1; k < 4; ++k)
        if (std::fabs(dom->m_cLine[k]->m_fDivLen - dom->m_cLine[0]->m_fDivLen) >= 0.0001) grid = false;
    }
    int ok = 0;
    if (grid) {
      for (int k = 0; k < 4; ++k) g->m_cPoint.push_back({dom->m_cNode[k]->m_fx, dom->m_cNode[k]->m_fy});
      g->m_nNumberOfPoints = 4;
      g->m_cRegion.assign(1, {});
      g->m_cRegion[0].m_nflag = 2, g->m_cRegion[0].m_cPointIndex = {0, 1, 2, 3};
      g->m_nRegions = 1;
      g->m_fDivLen = dom->m_cLine[0]->m_fDivLen;
      ok = g->GeneratorEx(1);
      if (!GridMeetsTheModel(*this, d, dom, *g)) {
        // The generator already holds the rejected grid's input and result, so the general way
        // starts with a fresh one.
        gens[i] = std::make_unique<CTriGeneratorRect>();
        g = gens[i].get();
        g->m_fAngleConstraint = 27.0;
        grid = false;
      }
    }
    if (!grid) {
      // What could not be filled the generator refuses with its own message.
      FormMianPouFenData(g, m);
      ok = g->GeneratorEx(0);
    }
    if (!ok) return -10;
    ran[i] = 1;
  }
  for (size_t i = 0; i < d->m_cMianGJ.size(); ++i) {
    if (!ran[i]) continue;
    for (int p = 0; p < gens[i]->m_nNumberOfPoints; ++p) {
      const CTriPoint pt = gens[i]->getpoint(p);
      OfferNode(pt.x, pt.y, d->m_cMianGJ[i]->m_nID);
    }
  }
  for (CJsLineGouJian* m : d->m_cLineGJ)
    for (const CJsNode* n : m->m_pJsLine->m_pNode)
      OfferNode(static_cast<float>(n->m_fx), static_cast<float>(n->m_fy), m->m_nID);
  if (m_pNodeTree->empty()) return tell_error(7, "出错：无结点生成。 "), 0;
  int number = 1;
  this->m_aNode.clear();
  // From here m_aNode[k - 1] is the node with number k, and whatever goes by number depends on
  // that. A node added later must go to the end of the list, as GroutYueShu does, and not into its
  // place in the set's order.
  for (CFemNode* n : *m_pNodeTree) {
    n->m_nNumber = number++;
    this->m_aNode.push_back(n);
  }
  const int nm = static_cast<int>(d->m_cMianGJ.size());
  std::vector<int> order(nm);
  RandomArray(nm, order.data());
  int base = 0;
  for (int oi = 0; oi < nm; ++oi) {
    CJsMianGouJian* m = d->m_cMianGJ[order[oi]];
    CTriGeneratorRect* g = gens[order[oi]].get();
    if constexpr (kH) m->m_cFemEle.clear();
    const int nt = ran[order[oi]] ? g->m_nNumberOfTriangles : 0;
    std::vector<int> tri(nt);
    if (nt) RandomArray(nt, tri.data());
    for (int ti = 0; ti < nt; ++ti) {
      const int t = tri[ti];
      const CTriTri c = g->gettriangle(t);
      const CTriPoint p[3] = {g->getpoint(c.a), g->getpoint(c.b), g->getpoint(c.c)};
      const double xs[3] = {p[0].x, p[1].x, p[2].x}, ys[3] = {p[0].y, p[1].y, p[2].y};
      const double cx = (xs[0] + xs[1] + xs[2]) / 3, cy = (ys[0] + ys[1] + ys[2]) / 3;
      // Points of other members and of beam lines take part in every
      // triangulation; triangles they make outside the member are dropped in
      // both models.
      if (!m->m_pDomain->PointInDomain(cx, cy)) {
        tell_error1(7,
                    "注意: 三角单元的形心[%.3f,%.3f]不在构件[id=%d]区域[id=%d]内，可能是由局部荷载超出边界造成的, "
                    "单元将被忽略。",
                    cx, cy, m->m_nID, m->m_pDomain->m_nID);
        continue;
      }
      CFemElement* e = nullptr;
      // The number comes from the generator's index t and not from the shuffled order of visiting:
      // base 10 and t = 4 give 15. AddEleTri refuses a triangle whose corners are not three
      // different nodes.
      if (AddEleTri(xs, ys, m, e)) e->m_nNumber = base + t + 1;
    }
    // Moves on by the full count, dropped triangles included, so the number ranges of two members
    // cannot overlap.
    base += nt;
    AddMianLoad(m);
  }
  return 1;
}

// Finds the corners by position and returns 0, with element null, if a corner has no node, if two
// corners were merged into one node, or if the set already has the triangle.
template <class Base>
int CFemEasy2D<Base>::AddEleTri(const double* xs, const double* ys, CJsMianGouJian* m, CFemElement*& element) {
  element = nullptr;
  CFemNode* n[3];
  for (int k = 0; k < 3; ++k)
    if (!(n[k] = FindNode(xs[k], ys[k]))) return 0;
  int a = n[0]->m_nNumber, b = n[1]->m_nNumber, c = n[2]->m_nNumber;
  if (a == b || b == c || a == c) return 0;
  SortTriNodes(a, b, c);
  using Tri = std::conditional_t<kH, CElePlateTri3, CElePlanTri3>;
  auto* e = new Tri;
  e->m_aNodeNumber = {a, b, c};
  // Taken after the sorting, so that the pointers stand in the same order as the numbers above.
  e->m_aNode = {this->m_aNode[a - 1], this->m_aNode[b - 1], this->m_aNode[c - 1]};
  e->m_dE = m->m_fE, e->m_dMu = m->m_fMju, e->m_dK = 0, e->m_dT = m->m_fThick;
  if (m->m_fK != 0) tell_error(7, "warning: 地基弹性系数K虽赋值，但无法使用，被忽略掉");
  e->m_nID = m->m_nID;
  e->m_nNumber = 0;
  if (!m_pEleTree->insert(e).second) {
    delete e;
    return 0;
  }
  this->m_aElement.push_back(e);
  m->m_cFemEle.push_back(e);
  for (CFemNode* p : e->m_aNode) p->m_aElement.push_back(e);
  // Weight per area, with 25 and a thickness of 0.2 giving 5. The plate load carries the direction
  // in its sign, -5; the plane load is +5 and gets its direction from alpha.
  if (std::fabs(m->m_fGama) > 1e-5) {
    if constexpr (kH) {
      auto* q = new CPlateTri3_MianLoad;
      q->q = -m->m_fGama * m->m_fThick;
      e->AddLoad(q);
    } else {
      auto* q = new CPlanTri3_MianLoad;
      q->q = m->m_fGama * m->m_fThick;
      q->alpha = 4.71238898038469;
      e->AddLoad(q);
    }
  }
  element = e;
  return 1;
}

template <class Base>
int CFemEasy2D<Base>::DanYuanZiZhong() {
  if constexpr (!kH) {
    for (CFemElement* e : *m_pEleTree) {
      if (e->m_nType != FEM_PLAN_TRI3) continue;
      auto* t = static_cast<CElePlanTri3*>(e);
      float x[3], y[3];
      for (int k = 0; k < 3; ++k) x[k] = static_cast<float>(t->m_aNode[k]->m_dX), y[k] = static_cast<float>(t->m_aNode[k]->m_dY);
      const double A = std::fabs(area_tri(x[0], y[0], x[1], y[1], x[2], y[2]));
      const double P = -A * t->m_dK * t->m_dT;
      // An element whose product comes to nothing gets no load. AddEleTri sets m_dK to 0, so the
      // triangles it builds are passed over unless that value is changed afterwards.
      if (std::fabs(P) <= 1e-10) continue;
      auto* q = new CPlanTri3_DianLoad;
      q->m_nLoadCase = 1;
      q->m_nID = t->m_nID;
      q->P = P, q->alpha = M_PI / 2;
      q->x = (x[0] + x[1] + x[2]) / 3.0, q->y = (y[0] + y[1] + y[2]) / 3.0;
      t->AddLoad(q);
    }
  }
  return 1;
}

// ---- supports ------------------------------------------------------------------------------
template <class Base>
int CFemEasy2D<Base>::GroutYueShu() {
  auto nodeAt = [&](double x, double y) {
    CFemNode* n = FindNode(x, y);
    if (n) return n;
    tell_error1(3, "警告：处理约束时出错，结点未找到(%4.2f,%4.2f,%4.2f),请检查约束是否加在了构件上。", x, y, 0.0);
    // A support that is on no member gets a node of its own. Elements already refer to the given
    // numbers, so it goes to the end of the list and takes the list's size as its number: after 40
    // nodes it is 41.
    n = OfferNode(x, y, 0);
    this->m_aNode.push_back(n);
    n->m_nNumber = static_cast<int>(this->m_aNode.size());
    return n;
  };
  for (CJsNode* j : m_pEasyData->m_cNode) {
    CFemNode* n = nodeAt(j->m_fx, j->m_fy);
    const double angle = kH ? j->m_fAngle * M_PI / 180 : static_cast<float>(j->m_fAngle * M_PI / 180);
    for (int d = 0; d < 3; ++d) AddDianYueShu(n->m_nNumber, j->m_eYS[d], d, angle, j->m_fYSValue[d], j->m_nID);
  }
  for (CJsLine* line : m_pEasyData->m_cLine) {
    if (!line->m_eYS[0] && !line->m_eYS[1] && !line->m_eYS[2]) continue;
    std::vector<CFemNode*> nodes;
    if (!GetLineSNode(line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy, line->m_pNode[1]->m_fx, line->m_pNode[1]->m_fy,
                      line->m_fxc, line->m_fyc, line->m_bArc, nodes)) {
      tell_error(201, "内部错误:无点在该线约束上");
      continue;
    }
    // GetLineSNode filled a list of its own, so nodeAt may lengthen m_aNode during this loop
    // without upsetting it. Lines bring no angle, so they leave the node's axes as they are.
    for (CFemNode* n : nodes) {
      CFemNode* m = nodeAt(n->m_dX, n->m_dY);
      for (int d = 0; d < 3; ++d) AddDianYueShu(m->m_nNumber, line->m_eYS[d], d, 0.0, line->m_fYSValue[d], line->m_nID);
    }
  }
  return 1;
}

// number counts from 1. Kind 1 is elastic with value as its stiffness and is ignored when that is
// practically zero, kind 2 holds the direction at 0, and kind 3 passes on the given value. Only
// kind 0 returns 0.
template <class Base>
int CFemEasy2D<Base>::AddDianYueShu(int number, int kind, int d, double angle, double value, uint32_t tag) {
  if (kind == 0) return 0;
  CFemNode* n = this->m_aNode[number - 1];
  auto setAxes = [&](double tol) {
    // Only a real angle gets an entry in the coordinate list. m_nCoordinate counts from 1 there,
    // with 0 for a node that has no axes of its own.
    if (std::fabs(angle) > tol) n->m_nCoordinate = this->AddOneCoordinate(angle, 0, 0);
  };
  if constexpr (kH) {
    if (kind == 1 && std::fabs(value) >= 1e-10) n->AddYueShu(d, 1, value), setAxes(1e-6);
    if (kind == 2) n->AddYueShu(d, 2, 0.0);
    if (kind == 3) setAxes(1e-6), n->AddYueShu(d, 3, value);
  } else {
    if (kind == 1 && std::fabs(value) >= 1e-15) {
      if (!m_bSpringAsEle) {
        n->AddYueShu(d, 1, value), setAxes(1e-6);
      } else {
        auto* s = new CEleSpring2D;
        s->m_nNumber = static_cast<int>(this->m_aElement.size()) + 1;
        s->m_aNodeNumber = {number};
        s->m_aNode = {n};
        if (d == 2)
          s->m_fKr = value;
        else
          s->m_fK = value;
        // The second direction is a quarter turn from the first, so with angle 0 the spring lies
        // at 0 for d = 0 and at about 1.5708 for d = 1.
        s->m_fAngle = angle + (d == 1 ? M_PI / 2 : 0.0);
        s->m_nID = static_cast<int>(tag);
        auto [it, ins] = m_pEleTree->insert(s);
        if (ins) {
          this->m_aElement.push_back(s);
          n->m_aElement.push_back(s);
        } else {
          if ((*it)->m_nType == FEM_SPRING_2D) {
            auto* old = static_cast<CEleSpring2D*>(*it);
            // A second spring equal to one in the set and at the same angle adds its stiffness to
            // it, 1000 and 500 making 1500. The new object was not linked anywhere and is deleted.
            if (old->m_fAngle == s->m_fAngle) old->m_fK += s->m_fK, old->m_fKr += s->m_fKr;
          }
          delete s;
        }
      }
    }
    if (kind == 2) {
      const int r = n->AddYueShu(d, 2, 0.0);
      if (d != 2) {
        // The node's earlier angle has to be read before setAxes replaces it. If it differs from
        // the new one and AddYueShu gave 0, the other translation, 1 - d, is fixed as well. The
        // rotation, d = 2, has no such partner.
        const double f = n->m_nCoordinate > 0 ? this->m_aCoordinate[n->m_nCoordinate - 1]->m_dAngle[0] : 0.0;
        setAxes(1e-6);
        if (std::fabs(f - angle) > 1e-6 && r == 0) n->AddYueShu(1 - d, 2, 0.0);
      }
    }
    if (kind == 3) setAxes(1e-5), n->AddYueShu(d, 3, value);
  }
  return 1;
}

// ---- element search ------------------------------------------------------------------------
namespace {

// The arrays must have room for as many values as the element has nodes, three for a triangle and
// two for a beam.
void NodeXY(const CFemElement* e, double* xs, double* ys) {
  for (size_t k = 0; k < e->m_aNode.size(); ++k) xs[k] = e->m_aNode[k]->m_dX, ys[k] = e->m_aNode[k]->m_dY;
}

bool InTri(const CFemElement* e, double x, double y, float tol) {
  double xs[3], ys[3];
  NodeXY(e, xs, ys);
  const float fx[3] = {static_cast<float>(xs[0]), static_cast<float>(xs[1]), static_cast<float>(xs[2])};
  const float fy[3] = {static_cast<float>(ys[0]), static_cast<float>(ys[1]), static_cast<float>(ys[2])};
  return JH_TestPointIn_TuPolygon(static_cast<float>(x), static_cast<float>(y), 3, fx, fy, tol) != 0;
}

}  // namespace

// The first match in list order wins, so a point on an edge shared by two triangles goes to the
// earlier one. A null list means the whole model. Without a match found is null and 0 is returned.
template <class Base>
int CFemEasy2D<Base>::FindFemElementByPoint(const std::vector<CFemElement*>* list, double x, double y,
                                            CFemElement*& found, int bArc) {
  const auto& els = list ? *list : this->m_aElement;
  for (CFemElement* e : els) {
    if (IsTri(e) && InTri(e, x, y, 1e-5f)) return found = e, 1;
    if (IsBeam(e)) {
      double xs[2], ys[2];
      NodeXY(e, xs, ys);
      const double d1 = get_dist(xs[0], ys[0], x, y), d2 = get_dist(xs[1], ys[1], x, y);
      const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
      // A beam on an arc is a chord, and a point of the arc lies beside it. With radius 5 and
      // chord 2 the arc's middle is 1.005 from each end: the sum 2.01 fails the straight test, but
      // each distance is below 2 and passes.
      const bool on = (kH && bArc) ? (L + 1e-5 > d1 && L + 1e-5 > d2) : (L + 1e-5 > d1 + d2);
      if (on) return found = e, 1;
    }
  }
  found = nullptr;
  return 0;
}

// Both points must lie in the same element. The tolerance of 0.001 is wider than the 1e-5 of the
// point search, and of two triangles sharing the edge the earlier in the list is taken.
template <class Base>
int CFemEasy2D<Base>::FindFemElementByEdge(const std::vector<CFemElement*>* list, double x1, double y1, double x2,
                                           double y2, CFemElement*& found) {
  const auto& els = list ? *list : this->m_aElement;
  for (CFemElement* e : els) {
    if (IsTri(e) && InTri(e, x1, y1, 0.001f) && InTri(e, x2, y2, 0.001f)) return found = e, 1;
    if (IsBeam(e)) {
      double xs[2], ys[2];
      NodeXY(e, xs, ys);
      const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
      if (L + 0.001 > get_dist(xs[0], ys[0], x1, y1) + get_dist(xs[1], ys[1], x1, y1) &&
          L + 0.001 > get_dist(xs[0], ys[0], x2, y2) + get_dist(xs[1], ys[1], x2, y2))
        return found = e, 1;
    }
  }
  found = nullptr;
  return 0;
}

// Appends to out without clearing it and returns 1 even if nothing was found. A triangle counts by
// its centroid, which is enough where the domain's border is made of mesh edges; a beam needs both
// ends inside, so one that crosses the border is left out.
template <class Base>
int CFemEasy2D<Base>::FindFemElementByDomain(const std::vector<CFemElement*>* list, const CJsDomain* domain,
                                             std::vector<CFemElement*>& out) {
  const auto& els = list ? *list : this->m_aElement;
  for (CFemElement* e : els) {
    double xs[3], ys[3];
    if (IsTri(e)) {
      NodeXY(e, xs, ys);
      const float cx = (static_cast<float>(xs[0]) + static_cast<float>(xs[1]) + static_cast<float>(xs[2])) / 3;
      const float cy = (static_cast<float>(ys[0]) + static_cast<float>(ys[1]) + static_cast<float>(ys[2])) / 3;
      if (domain->PointInDomain(cx, cy)) out.push_back(e);
    } else if (IsBeam(e)) {
      NodeXY(e, xs, ys);
      if (domain->PointInDomain(xs[0], ys[0]) && domain->PointInDomain(xs[1], ys[1])) out.push_back(e);
    }
  }
  return 1;
}

// The template bodies are in this source and not in a header, so both engines have to be
// instantiated here for other sources to link against them.
template class CFemEasy2D<CFemH2D>;
template class CFemEasy2D<CFemV2D>;
