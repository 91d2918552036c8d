// Data check, id linking and boundary chains of the easy 2D model; the
// geometry of its lines and domains.
#include <algorithm>
#include <cmath>

#include "calcore/FPoint.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "meshx/easy2d_model.h"

namespace {

// Linear scan that returns the first match, so of several entries with one id the earliest wins.
// An unknown id gives null, which the linking methods below turn into a failure.
template <class T>
T* FindByID(const std::vector<T*>& list, int id) {
  for (T* p : list)
    if (p->m_nID == id) return p;
  return nullptr;
}

constexpr float kHalfPiF = 1.5707963705062866f;

}  // namespace

// ---- check and links -----------------------------------------------------------------------
int CFemDataEasy2D::ShuJian(int flag) {
  if (!flag) return 1;
  // Only ids are compared, so two different nodes at the same coordinates pass here.
  for (CJsLine* line : m_cLine)
    if (line->m_nNodeID[0] == line->m_nNodeID[1])
      return tell_error1(7, "错误：线上结点重合[id=%d]", line->m_nID), 0;
  // A virtual member may carry only loads with a transfer rule, a real one only loads marked -1.
  // With m_bVirtual 1 and type -1 the test reads false != true and the check fails.
  for (CJsMianGouJian* m : m_cMianGJ)
    for (CJsMianLoad* load : m->m_cLoad)
      if ((load->m_nDaoHeType != -1) != (m->m_bVirtual != 0))
        return tell_error1(7, "错误：虚构件[id=%d]上有非导算荷载[id=%d]或导算荷载加在实的面构件上", m->m_nID,
                           load->m_nID),
               0;
  return 1;
}

// Stops at the first failure and leaves the later links unset. The lines of a domain must be
// linked before its nodes, because the node list is derived from d->m_cLine.
int CFemDataEasy2D::SetPtrByID() {
  if (!SetJsLine_JsNode()) return tell_error(3, "错误：线上的结点索引无效"), 0;
  if (!SetJsDomain_JsLines()) return tell_error(3, "错误：域上的线索引无效"), 0;
  if (!SetJsDomain_JsNodes()) return tell_error(3, "错误：域上的点索引无效"), 0;
  if (!SetJsLineGouJian_JsLine()) return tell_error(3, "错误：线构件上的线索引无效"), 0;
  if (!SetMianGouJian_JsDomain()) return tell_error(3, "错误：面构件上的域索引无效"), 0;
  return 1;
}

// One pass over the nodes fills both ends, and the else-if lets a node fill only one of them. A
// line with ids 5 and 5 and a single node 5 keeps a null second end and fails.
int CFemDataEasy2D::SetJsLine_JsNode() {
  for (CJsLine* line : m_cLine) {
    line->m_pNode[0] = line->m_pNode[1] = nullptr;
    for (CJsNode* node : m_cNode) {
      if (!line->m_pNode[0] && node->m_nID == line->m_nNodeID[0])
        line->m_pNode[0] = node;
      else if (!line->m_pNode[1] && node->m_nID == line->m_nNodeID[1])
        line->m_pNode[1] = node;
    }
    if (!line->m_pNode[0] || !line->m_pNode[1]) return 0;
  }
  return 1;
}

int CFemDataEasy2D::SetJsDomain_JsLines() {
  for (CJsDomain* d : m_cDomain) {
    d->m_cLine.clear();
    for (int id : d->m_cLineID) {
      CJsLine* line = FindByID(m_cLine, id);
      if (!line) return 0;
      d->m_cLine.push_back(line);
    }
  }
  return 1;
}

int CFemDataEasy2D::SetJsDomain_JsNodes() {
  for (size_t i = 0; i < m_cDomain.size(); ++i) {
    CJsDomain* d = m_cDomain[i];
    std::vector<int> ids;
    if (!d->LineArrayToNodeArray(d->m_cLine, ids))
      return tell_error1(7, "出错：设置域上结点时，区域[%d]出错", static_cast<int>(i)), 0;
    d->m_cNode.clear();
    for (int id : ids) {
      CJsNode* node = FindByID(m_cNode, id);
      if (!node) return 0;
      d->m_cNode.push_back(node);
    }
  }
  return 1;
}

int CFemDataEasy2D::SetJsLineGouJian_JsLine() {
  for (CJsLineGouJian* m : m_cLineGJ)
    if (!(m->m_pJsLine = FindByID(m_cLine, m->m_nJsLineID))) return 0;
  return 1;
}

int CFemDataEasy2D::SetMianGouJian_JsDomain() {
  for (CJsMianGouJian* m : m_cMianGJ) {
    if (!(m->m_pDomain = FindByID(m_cDomain, m->m_nDomainID))) return 0;
    if (!SetMianLoad_Host(m)) return tell_error(3, "错误：面上荷载的宿主索引无效"), 0;
  }
  for (CJsMianGouJian* m : m_cMianGJ) {
    m->m_cHole.clear();
    for (int id : m->m_cHoleID) {
      CJsDomain* d = FindByID(m_cDomain, id);
      if (!d) return 0;
      m->m_cHole.push_back(d);
    }
  }
  return 1;
}

// m_nLoadType picks the list in which m_nHostID is looked up, and only that type's host pointer is
// written. Type 0 needs no host, since AddMianLoad spreads it over all elements of the member.
int CFemDataEasy2D::SetMianLoad_Host(CJsMianGouJian* member) {
  for (CJsMianLoad* load : member->m_cLoad) {
    switch (load->m_nLoadType) {
      case 0: break;
      case 1:
        if (!(load->m_pHostNode = FindByID(m_cNode, load->m_nHostID))) return 0;
        break;
      case 2:
        if (!(load->m_pHostLineGJ = FindByID(m_cLineGJ, load->m_nHostID))) return 0;
        break;
      case 3:
        if (!(load->m_pHostDomain = FindByID(m_cDomain, load->m_nHostID))) return 0;
        break;
      default: return 0;
    }
  }
  return 1;
}

// Compares pointers, so the members must have been linked first. On 0 the output keeps its old
// value and has to be initialised by the caller.
int CFemDataEasy2D::FindLineGouJianByLine(const CJsLine* line, CJsLineGouJian*& member) const {
  for (CJsLineGouJian* m : m_cLineGJ)
    if (m->m_pJsLine == line) return member = m, 1;
  return 0;
}

// Closed means that the end ids pair up after sorting: 1-2, 2-3, 3-1 gives 1,1,2,2,3,3, while
// without 3-1 the first pair is 1,2 and fails. Two separate loops pass as well; the chain search
// in LineArrayToNodeArray rejects those.
int CJsDomain::_isClosed(const std::vector<CJsLine*>& lines) {
  std::vector<int> ids;
  for (const CJsLine* line : lines) {
    // Such a line would bring its own matching pair and slip through the pairing test.
    if (line->m_nNodeID[0] == line->m_nNodeID[1]) return 0;
    ids.push_back(line->m_nNodeID[0]);
    ids.push_back(line->m_nNodeID[1]);
  }
  if (lines.empty()) return 0;
  std::stable_sort(ids.begin(), ids.end());
  for (size_t k = 0; k + 1 < ids.size(); k += 2)
    if (ids[k] != ids[k + 1]) return 0;
  return 1;
}

int CJsDomain::LineArrayToNodeArray(const std::vector<CJsLine*>& lines, std::vector<int>& ids) const {
  if (!_isClosed(lines)) return tell_error(7, "出错：设置域上线排序时，区域未封闭"), 0;
  struct Pair { int a, b; };
  std::vector<Pair> rest;
  for (const CJsLine* l : lines) rest.push_back({l->m_nNodeID[0], l->m_nNodeID[1]});
  std::vector<Pair> chain{rest.front()};
  rest.erase(rest.begin());
  int cont = chain[0].a;
  // The second listed line decides which way the walk leaves the first one: through b if it
  // touches b, otherwise through a.
  if (!rest.empty() && (chain[0].b == rest[0].a || chain[0].b == rest[0].b)) cont = chain[0].b;
  while (!rest.empty()) {
    auto it = std::find_if(rest.begin(), rest.end(), [&](const Pair& p) { return p.a == cont || p.b == cont; });
    // Reached when one loop has closed while lines of another are still left over.
    if (it == rest.end()) return tell_error(4, "出错：区域内的线构不成封闭区域"), 0;
    cont = it->a == cont ? it->b : it->a;
    chain.push_back(*it);
    rest.erase(it);
  }
  const Pair s = chain[0];
  // If the second line hangs on s.a, the first is walked from b to a, so 1-2 followed by 1-3
  // starts the list with 2, 1.
  const bool firstShared = chain.size() > 1 && (chain[1].a == s.a || chain[1].b == s.a);
  if (firstShared) {
    ids.push_back(s.b), ids.push_back(s.a);
  } else {
    ids.push_back(s.a), ids.push_back(s.b);
  }
  // Adds the far end of each following line. The last line is left out because it only leads back
  // to the first node.
  for (size_t k = 1; k + 1 < chain.size(); ++k) ids.push_back(chain[k].a == ids.back() ? chain[k].b : chain[k].a);
  return 1;
}

// ---- lines ---------------------------------------------------------------------------------
double CJsLine::_GetLength(double x0, double y0, double x1, double y1, double xc, double yc, int bArc) {
  if (bArc)
    return JH_GetLenArc(static_cast<float>(xc), static_cast<float>(yc), static_cast<float>(x0),
                        static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1));
  return get_dist(x0, y0, x1, y1);
}

double CJsLine::GetLength() const {
  return _GetLength(m_pNode[0]->m_fx, m_pNode[0]->m_fy, m_pNode[1]->m_fx, m_pNode[1]->m_fy, m_fxc, m_fyc, m_bArc);
}

// t is a fraction of the length measured from node 0. On a straight line it is not clamped, so t
// above 1 gives a point beyond node 1.
int CJsLine::GetXY(double t, double& x, double& y) const {
  const double x0 = m_pNode[0]->m_fx, y0 = m_pNode[0]->m_fy;
  if (!m_bArc) {
    x = x0 + (m_pNode[1]->m_fx - x0) * t;
    y = y0 + (m_pNode[1]->m_fy - y0) * t;
    return 1;
  }
  float fx = 0, fy = 0;
  JH_GetXYOnArc(static_cast<float>(get_dist(m_fxc, m_fyc, x0, y0)), static_cast<float>(get_line_angle(m_fxc, m_fyc, x0, y0)),
                static_cast<float>(GetLength()), static_cast<float>(m_fxc), static_cast<float>(m_fyc),
                static_cast<float>(t), fx, fy, 1e-6f);
  x = fx, y = fy;
  return 1;
}

// For a straight line this is its direction minus a quarter turn, whatever t is. For an arc it is
// the angle of the radius at fraction t of the sweep from node 0 to node 1.
double CJsLine::GetMidAngle(double t) const {
  if (!m_bArc)
    return JH_Set2PI(static_cast<float>(get_line_angle(m_pNode[0]->m_fx, m_pNode[0]->m_fy, m_pNode[1]->m_fx,
                                                       m_pNode[1]->m_fy)) - kHalfPiF);
  const double a0 = JH_Set2PI(static_cast<float>(get_line_angle(m_fxc, m_fyc, m_pNode[0]->m_fx, m_pNode[0]->m_fy)));
  double a1 = JH_Set2PI(static_cast<float>(get_line_angle(m_fxc, m_fyc, m_pNode[1]->m_fx, m_pNode[1]->m_fy)));
  // Arcs run towards growing angles, so an end angle below the start has passed zero. From 5.5 to
  // 0.5 the end becomes 6.783, the sweep 1.283, and t = 0.5 gives 6.142.
  if (a1 < a0) a1 += 6.2831854820251465;
  return JH_Set2PI(static_cast<float>(a0 + t * JH_Set2PI(static_cast<float>(a1 - a0))));
}

int CJsLine::PointInLine(double x, double y) const {
  const CJsNode *p = m_pNode[0], *q = m_pNode[1];
  if (!m_bArc)
    return JH_TestPointIn_LineSection(static_cast<float>(x), static_cast<float>(y), static_cast<float>(p->m_fx),
                                      static_cast<float>(p->m_fy), static_cast<float>(q->m_fx),
                                      static_cast<float>(q->m_fy), 0.0001f);
  const double R = get_dist(m_fxc, m_fyc, p->m_fx, p->m_fy);
  // This tolerance is a distance across the arc. The same number below is an angle, so there the
  // slack along the curve grows with R.
  if (std::fabs(get_dist(m_fxc, m_fyc, x, y) - R) > 0.0001) return 0;
  const double a0 = get_line_angle(m_fxc, m_fyc, p->m_fx, p->m_fy);
  const double a1 = get_line_angle(m_fxc, m_fyc, q->m_fx, q->m_fy);
  const double ap = get_line_angle(m_fxc, m_fyc, x, y);
  if (a0 < a1) return a0 - 0.0001 < ap && ap < a1 + 0.0001;
  // The sweep crosses zero: from 5.5 to 0.5 the angles 6.0 and 0.2 are on the arc and 3.0 is not.
  // Equal end angles also come here and accept any angle, as on a full circle.
  return ap > a0 - 0.0001 || ap < a1 + 0.0001;
}

// ---- domains -------------------------------------------------------------------------------
int CJsDomain::GetInfo(double* area, double* perimeter, double* cx, double* cy, double* px, double* py) const {
  // One edge record per boundary node, along its line: arcs stay arcs, so the
  // area and the centroid of a curved boundary are those of the curve.
  const size_t n = std::min(m_cNode.size(), m_cLine.size());
  // Node k is taken as the start of line k, so m_cLine has to be in the order in which the
  // boundary is walked.
  std::vector<CDomainEdge> edges(n);
  for (size_t k = 0; k < n; ++k) {
    const CJsLine* line = m_cLine[k];
    CDomainEdge& e = edges[k];
    e.m_nFlag = 1;
    e.m_bArc = line->m_bArc;
    e.m_fx = static_cast<float>(m_cNode[k]->m_fx), e.m_fy = static_cast<float>(m_cNode[k]->m_fy);
    e.m_fxc = static_cast<float>(line->m_fxc), e.m_fyc = static_cast<float>(line->m_fyc);
    // Tells whether the boundary runs along the line from its node 0 or against it; an arc's
    // stored sense alone would not show this.
    e.m_bForward = m_cNode[k] == line->m_pNode[0] ? 1 : 0;
  }
  const CPointInDomain pd;
  const int count = static_cast<int>(n);
  // Each result is computed only if its pointers are given, which lets the small wrappers below
  // ask for one quantity.
  if (area) *area = pd.Get_Area(count, edges.data());
  if (perimeter) {
    *perimeter = pd.Get_ZhouChang(count, edges.data());
    tell_error1(9, "domain[%d] zhouchang = %f", m_nID, *perimeter);
  }
  if (cx && cy) {
    float fx = 0, fy = 0;
    pd.Get_Centroid(count, edges.data(), fx, fy);
    *cx = fx, *cy = fy;
  }
  // px and py are inputs. When both are given the return value is the answer of the point test,
  // otherwise it is a plain 1.
  if (px && py)
    return pd.Point_In_Domain(count, edges.data(), static_cast<float>(*px), static_cast<float>(*py), 1e-5f);
  return 1;
}

double CJsDomain::GetArea() const {
  double a = 0;
  GetInfo(&a, nullptr, nullptr, nullptr, nullptr, nullptr);
  return a;
}

double CJsDomain::GetPerimeter() const {
  double u = 0;
  GetInfo(nullptr, &u, nullptr, nullptr, nullptr, nullptr);
  return u;
}

int CJsDomain::GetCentroid(double& x, double& y) const {
  GetInfo(nullptr, nullptr, &x, &y, nullptr, nullptr);
  return 1;
}

int CJsDomain::PointInDomain(double x, double y) const {
  return GetInfo(nullptr, nullptr, nullptr, nullptr, &x, &y);
}

// Half the square of the largest division length, the area of a right triangle with two legs h: h
// = 0.4 gives 0.08. Without a positive length the result is 0.
double CJsDomain::GetAreaConstraint() const {
  double h = 0;
  for (const CJsLine* line : m_cLine) h = std::max(h, line->m_fDivLen);
  return h * h / 2;
}

// Counts right-angled turns between successive lines and wants exactly four. Nodes in the middle
// of a side are allowed, as their turn is straight. corners may be null, and may be partly filled
// even when the answer is 0.
int CJsDomain::isRect(CFPoint* corners) const {
  for (const CJsLine* line : m_cLine)
    if (line->m_bArc) return 0;
  int count = 0;
  const size_t n = m_cLine.size();
  for (size_t k = 0; k < n; ++k) {
    const CJsLine* a = m_cLine[k];
    const CJsLine* d = m_cLine[(k + 1) % n];
    const float ta = static_cast<float>(get_line_angle(a->m_pNode[0]->m_fx, a->m_pNode[0]->m_fy, a->m_pNode[1]->m_fx,
                                                       a->m_pNode[1]->m_fy));
    const float td = static_cast<float>(get_line_angle(d->m_pNode[0]->m_fx, d->m_pNode[0]->m_fy, d->m_pNode[1]->m_fx,
                                                       d->m_pNode[1]->m_fy));
    const float h = JH_Set2PI(td - ta);
    // Lines may be stored in either direction, so a right angle shows up as a quarter or three
    // quarters of a turn.
    if (std::fabs(h - 1.5707963705062866) < 0.001 || std::fabs(h - 4.71238911151886) < 0.001) {
      if (count < 4 && corners) {
        const CJsNode* c = (a->m_pNode[0] == d->m_pNode[0] || a->m_pNode[0] == d->m_pNode[1]) ? a->m_pNode[0]
                                                                                               : a->m_pNode[1];
        corners[count] = CFPoint(static_cast<float>(c->m_fx), static_cast<float>(c->m_fy), 0.0f);
      }
      ++count;
      continue;
    }
    // What remains must be straight on, that is near 0, pi or a full turn; any other angle rules
    // out a rectangle.
    const float ah = std::fabs(h);
    if ((0.001 < ah && ah < 3.1405927410125734) || (3.142592741012573 < ah && ah < 6.282185482025146)) return 0;
  }
  return count == 4;
}
