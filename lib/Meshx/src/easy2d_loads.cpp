// Line loads, node loads, area loads and the transfer of slab-panel loads
// onto the members around them.
#include <algorithm>
#include <cmath>

#include "calcore/FPoint.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "meshx/easy2d_convert.h"
#include "meshx/ele_beam2d.h"
#include "meshx/plane_elements.h"
#include "meshx/plate_elements.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Linear in the straight distance from point 1: 0 to 10 over a length of 4 gives 2.5 at distance
// 1. Nothing is clamped, so points outside the span must be corrected by the caller, as clip does
// in Trapezia_HeZaiLieJie.
double Interp(double x1, double y1, double x2, double y2, double q1, double q2, double x, double y) {
  const double L = get_dist(x1, y1, x2, y2);
  if (L < 1e-6) return q1;
  return q1 + (q2 - q1) * get_dist(x1, y1, x, y) / L;
}

}  // namespace

template <class Base>
int CFemEasy2D<Base>::AddLineLoad(CJsLineGouJian* member) {
  for (CJsLineLoad* load : member->m_cLoad)
    if (!AddOneLineLoad(member, load)) return 0;
  return 1;
}

// Turns one load of a line member into element loads according to its m_nType. An unknown type
// adds nothing and still returns 1.
template <class Base>
int CFemEasy2D<Base>::AddOneLineLoad(CJsLineGouJian* m, CJsLineLoad* load) {
  // A virtual member is passed on as null, so the load is placed by geometry along the line and
  // not through the member's own element list.
  CJsLineGouJian* dist = m->m_bVirtual ? nullptr : m;
  const CJsLine* line = m->m_pJsLine;
  double L = line->GetLength();
  // The length is raised to a small floor because the positions below are divided by it; the run
  // goes on after the message.
  if (L < 1e-6) tell_error1(7, "注意：弧或线[id=%d]的长度过小,结果可能不准确", line->m_nID), L = 1e-6;
  const double* P = load->m_fP;
  const int lc = load->m_nGongKuangHao;
  const uint32_t tag = static_cast<uint32_t>(load->m_nID);
  const double xa = line->m_pNode[0]->m_fx, ya = line->m_pNode[0]->m_fy;
  const double xb = line->m_pNode[1]->m_fx, yb = line->m_pNode[1]->m_fy;
  const int type = load->m_nType;
  // These kinds exist only when kH is false. Otherwise they fall to the default of the switch and
  // add nothing.
  if (!kH && type >= 6 && type <= 10) {
    const double tm = line->GetMidAngle(0.5);
    double q = P[1];
    // The y-directed kinds keep their sign for every direction of the member,
    // so that a member drawn either way, at any slope, carries the same load;
    // flipping them in a band of directions turned the load over there.
    if (type == 7 || type == 9) return Trapezia_HeZaiLieJie(dist, xa, ya, xb, yb, lc, tag, q, q, tm, type, line);
    if (tm > kPi) q = -q;
    // Trapezia_HeZaiLieJie subtracts the same tm again, so the angle it uses is the piece's own
    // direction plus a quarter turn. The y-directed kinds above pass tm itself and end up with the
    // piece's direction alone.
    return Trapezia_HeZaiLieJie(dist, xa, ya, xb, yb, lc, tag, q, q, tm + kPi / 2, type, line);
  }
  switch (type) {
    case 1:
    case 101:
    case 102:
    case 103: {
      double qx, qy;
      // P[4] is a distance from node 0 and GetXY wants a fraction of the length.
      line->GetXY(P[4] / L, qx, qy);
      CFemElement* e = nullptr;
      // A point without an element does not fail the call: the load is dropped, with a message
      // only for type 1.
      if (!FindFemElementByPoint(&m->m_cFemEle, qx, qy, e, kH ? line->m_bArc : 0)) {
        if (type == 1) tell_error1(7, "无法找到荷载(id=%d)所作用的单元", load->m_nID);
        break;
      }
      const CFemNode *n0 = e->m_aNode[0], *n1 = e->m_aNode[1];
      const double d1 = get_dist(n0->m_dX, n0->m_dY, qx, qy), d2 = get_dist(qx, qy, n1->m_dX, n1->m_dY);
      // On an arc the point lies off the chord between the element's nodes, so d1 + d2 exceeds the
      // element length. The ratio maps it back: d1 = 1.5, d2 = 1.0 and length 2 give 0.6 * 2 =
      // 1.2.
      const double pos = d1 / (d1 + d2) * get_dist(n0->m_dX, n0->m_dY, n1->m_dX, n1->m_dY);
      if (type == 1) {
        // The same three input values are read differently: force, T and M in one case, N, force
        // and M in the other.
        if constexpr (kH) {
          auto* c = new CBeamH2D_JiZhongLoad;
          c->m_fP = P[1], c->m_fT = P[2], c->m_fM = P[3], c->m_fPos = pos;
          c->m_nLoadCase = static_cast<int16_t>(lc), c->m_nID = static_cast<int>(tag);
          e->AddLoad(c);
        } else {
          auto* c = new CBeamV2D_JiZhongLoad;
          c->m_fN = P[1], c->m_fP = P[2], c->m_fM = P[3], c->m_fPos = pos;
          c->m_nLoadCase = static_cast<int16_t>(lc), c->m_nID = static_cast<int>(tag);
          e->AddLoad(c);
        }
      } else {
        using U = std::conditional_t<kH, CBeamH2D_UnityDispLoad, CBeamV2D_UnityDispLoad>;
        auto* u = new U;
        // Types 101 to 103 become 0 to 2.
        u->m_nType = type - 101;
        u->m_fPos = kH ? P[2] : P[1];
        u->m_nLoadCase = static_cast<int16_t>(lc), u->m_nID = static_cast<int>(tag);
        e->AddLoad(u);
      }
      break;
    }
    case 2: Trapezia_HeZaiLieJie(dist, xa, ya, xb, yb, lc, tag, P[1], P[1], 0, type, line); break;
    case 3: ManKuaTiXing_HeZaiLieJie(dist, xa, ya, xb, yb, lc, tag, P[1], P[2], 0, type, line); break;
    // Ramps of half the length meet in the middle, which makes a triangle with its peak P[1] at
    // midspan.
    case 4: ManKuaTiXing_HeZaiLieJie(dist, xa, ya, xb, yb, lc, tag, P[1], L / 2, 0, type, line); break;
    case 5: {
      double x1, y1, x2, y2;
      // The load starts at P[3] and is P[4] long. When kH is false an end past the line is pulled
      // back to it: with L = 6, P[3] = 4 and P[4] = 3, t2 = 7/6 becomes 1 and P[2] acts at the
      // line's end.
      double t2 = (P[3] + P[4]) / L;
      if (!kH && t2 > 1) t2 = 1;
      line->GetXY(P[3] / L, x1, y1);
      line->GetXY(t2, x2, y2);
      if (std::fabs(P[1]) > 1e-10 || std::fabs(P[2]) > 1e-10)
        Trapezia_HeZaiLieJie(dist, x1, y1, x2, y2, lc, tag, P[1], P[2], 0, type, line);
      break;
    }
    default: break;
  }
  return 1;
}

// Splits a symmetric trapezoid into a rise over a, a level part and a fall over a. For L = 6 and a
// = 2 these cover 0 to 2, 2 to 4 and 4 to 6. The split assumes that a is at most L / 2.
template <class Base>
int CFemEasy2D<Base>::ManKuaTiXing_HeZaiLieJie(CJsLineGouJian* m, double x1, double y1, double x2, double y2,
                                               int lc, uint32_t tag, double q, double a, double g, int type,
                                               const CJsLine* path) {
  double L, cx, cy, dx, dy;
  const CJsLine* line = m ? m->m_pJsLine : path;
  // With a member the break points are measured along its line, so they stay on an arc. Without
  // one they lie on the straight segment between the two given points.
  if (m) {
    L = line->GetLength();
    if (L < 1e-6) tell_error1(7, "注意：弧或线[id=%d]的长度过小,结果可能不准确", line->m_nID), L = 1e-6;
    line->GetXY(a / L, cx, cy);
    line->GetXY(1 - a / L, dx, dy);
  } else {
    L = std::max(get_dist(x1, y1, x2, y2), 1e-12);
    cx = x1 + a / L * (x2 - x1), cy = y1 + a / L * (y2 - y1);
    dx = x2 - a / L * (x2 - x1), dy = y2 - a / L * (y2 - y1);
  }
  if (std::fabs(q) <= 1e-10) return 1;
  // For a = L / 2 the level part has no length and is left out, leaving a triangle.
  if (L / 2 - a > 1e-6) Trapezia_HeZaiLieJie(m, cx, cy, dx, dy, lc, tag, q, q, g, type, path);
  Trapezia_HeZaiLieJie(m, x1, y1, cx, cy, lc, tag, 0, q, g, type, path);
  Trapezia_HeZaiLieJie(m, dx, dy, x2, y2, lc, tag, q, 0, g, type, path);
  return 1;
}

// Places a load on a boundary line for which only the line is known. A real member on it is used
// directly; with none, or a virtual one, the line itself serves as the path. Type 0 keeps the load
// fully transverse on beams.
template <class Base>
int CFemEasy2D<Base>::Trapezia_HeZaiLieJie_alt(const CJsLine* line, double x1, double y1, double x2, double y2,
                                               int lc, uint32_t tag, double q1, double q2) {
  CJsLineGouJian* m = nullptr;
  m_pEasyData->FindLineGouJianByLine(line, m);
  if (m && m->m_bVirtual) m = nullptr;
  return Trapezia_HeZaiLieJie(m, x1, y1, x2, y2, lc, tag, q1, q2, 0, 0, line);
}

// Spreads a load that runs linearly from q1 at A to q2 at B over the elements between them. It
// builds a chain of points, finds the element under each pair of neighbours and gives it the part
// of the load on that piece.
template <class Base>
int CFemEasy2D<Base>::Trapezia_HeZaiLieJie(CJsLineGouJian* m, double x1, double y1, double x2, double y2, int lc,
                                           uint32_t tag, double q1, double q2, double g, int type,
                                           const CJsLine* path) {
  const double AB = get_dist(x1, y1, x2, y2);
  std::vector<std::pair<double, double>> chain;
  // Here the chain takes the nodes of the whole member, even if the load covers only part of it;
  // clip cuts the beam pieces back to A and B later. The other branch starts and ends the chain at
  // A and B.
  if (kH && m) {
    std::vector<CFemNode*> nodes;
    AddLineSFemNode(m->m_pJsLine, nodes);
    for (CFemNode* n : nodes) chain.push_back({n->m_dX, n->m_dY});
  } else {
    // The path between A and B: the member's own line (a virtual member's
    // too), or the straight segment. Along an arc the chord holds no node, so
    // the whole load would fall on no element.
    const CJsLine* line = m ? m->m_pJsLine : path;
    std::vector<CFemNode*> on;
    if (line && line->m_bArc)
      GetLineSNode(x1, y1, x2, y2, line->m_fxc, line->m_fyc, 1, on);
    else
      GetLineSNode(x1, y1, x2, y2, 0, 0, 0, on);
    std::vector<std::pair<double, CFemNode*>> sorted;
    for (CFemNode* n : on) {
      // Nodes are ordered by their distance from A. On an arc that has to be the arc length, since
      // the straight distance shrinks again past half a circle.
      double key = get_dist(x1, y1, n->m_dX, n->m_dY);
      if (line && line->m_bArc)
        key = JH_GetLenArc(static_cast<float>(line->m_fxc), static_cast<float>(line->m_fyc), static_cast<float>(x1),
                           static_cast<float>(y1), static_cast<float>(n->m_dX), static_cast<float>(n->m_dY));
      sorted.push_back({key, n});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // The ends are added in any case. A mesh node found at the same place only makes a piece of no
    // length, which the distance test below drops.
    chain.push_back({x1, y1});
    for (auto& s : sorted) chain.push_back({s.second->m_dX, s.second->m_dY});
    chain.push_back({x2, y2});
  }
  const std::vector<CFemElement*>* list = m ? &m->m_cFemEle : nullptr;
  const CJsLine* normalLine = m ? m->m_pJsLine : path;
  const double tm = normalLine ? normalLine->GetMidAngle(0.5) : 0.0;
  for (size_t k = 0; k + 1 < chain.size(); ++k) {
    double px = chain[k].first, py = chain[k].second, qx = chain[k + 1].first, qy = chain[k + 1].second;
    if (get_dist(px, py, qx, qy) < 1e-10) continue;
    CFemElement* e = nullptr;
    // A piece with no element along it is passed over without a message.
    if (!FindFemElementByEdge(list, px, py, qx, qy, e)) continue;
    double qa = Interp(x1, y1, x2, y2, q1, q2, px, py), qb = Interp(x1, y1, x2, y2, q1, q2, qx, qy);
    // Triangles store the end points of the piece together with its intensities, so no position
    // along the element is worked out for them.
    if (IsTri(e)) {
      if constexpr (kH) {
        auto* l = new CPlateTri3_XianLoad;
        l->q1 = qa, l->q2 = qb, l->xs[0] = px, l->ys[0] = py, l->xs[1] = qx, l->ys[1] = qy;
        l->m_nLoadCase = static_cast<int16_t>(lc), l->m_nID = static_cast<int>(tag);
        e->AddLoad(l);
      } else {
        auto* l = new CPlanTri3_XianLoad;
        l->q1 = qa, l->q2 = qb, l->alpha = g, l->xs[0] = px, l->ys[0] = py, l->xs[1] = qx, l->ys[1] = qy;
        l->m_nLoadCase = static_cast<int16_t>(lc), l->m_nID = static_cast<int>(tag);
        e->AddLoad(l);
      }
      continue;
    }
    if (!IsBeam(e)) continue;
    // Moves a point outside A to B onto the end it lies beyond and takes that end's intensity.
    // With A at 2 and B at 5, the piece 1 to 3 becomes 2 to 3 with q1 at its start, while 6 to 7
    // shrinks to a point at B and is dropped by the length test.
    auto clip = [&](double& x, double& y, double& q) {
      const double dA = get_dist(x, y, x1, y1), dB = get_dist(x, y, x2, y2);
      // Between A and B the two distances add up to AB; the slack absorbs rounding.
      if (dA + dB <= AB + 1e-4) return;
      if (dB > AB + 1e-4 && dB >= dA) x = x1, y = y1, q = q1;
      if (dA > AB + 1e-4 && dA >= dB) x = x2, y = y2, q = q2;
    };
    clip(px, py, qa);
    clip(qx, qy, qb);
    const CFemNode* n0 = e->m_aNode[0];
    double start = get_dist(n0->m_dX, n0->m_dY, px, py);
    double len = get_dist(n0->m_dX, n0->m_dY, qx, qy) - start;
    // The chain may run against the element. Ends at 3 and 1 from n0 give a length of -2, which
    // becomes start 1 and length 2 with the two intensities exchanged.
    if (len < 0) start = get_dist(n0->m_dX, n0->m_dY, qx, qy), len = -len, std::swap(qa, qb);
    // Pieces this short carry nothing and would divide by their length.
    if (len <= 1e-4) continue;
    if constexpr (kH) {
      auto* l = new CBeamH2D_FenBuLoad;
      l->m_fQ1 = qa, l->m_fQ2 = qb, l->m_fPos = start, l->m_fLen = len;
      l->m_nLoadCase = static_cast<int16_t>(lc), l->m_nID = static_cast<int>(tag);
      e->AddLoad(l);
    } else {
      const double te = get_line_angle(px, py, qx, qy);  // the piece's direction
      double D = te - tm + g, E = 1;
      // Outside kinds 6 to 10 the load stays wholly transverse.
      if (type < 6 || type > 10) D = 0;
      // Kinds 6 and 7 are given per projected length, so they are scaled by the slope. For q = 10
      // on a piece at 30 degrees, kind 9 gives Q = 8.66 and N = 5, and kind 7 multiplies both by
      // 0.866 to 7.5 and 4.33.
      if (type == 6) E = std::sin(te);
      if (type == 7) E = std::cos(te);
      // A quarter turn puts the whole load into the axial part.
      if (type == 10) D = kPi / 2;
      auto* l = new CBeamV2D_FenBuLoad;
      // The cosine share acts across the beam and the sine share along it.
      l->m_fQ1 = std::cos(D) * qa * E, l->m_fQ2 = std::cos(D) * qb * E;
      l->m_fN1 = std::sin(D) * qa * E, l->m_fN2 = std::sin(D) * qb * E;
      l->m_fPos = start, l->m_fLen = len;
      l->m_nLoadCase = static_cast<int16_t>(lc), l->m_nID = static_cast<int>(tag);
      e->AddLoad(l);
    }
  }
  return 1;
}

// ---- node and area loads -------------------------------------------------------------------
template <class Base>
int CFemEasy2D<Base>::FenPeiHeZai() {
  // Both steps report trouble with zero or a negative number, and the first failure ends the
  // distribution with that number.
  int r = AddDianHeZai();
  if (r <= 0) return tell_error1(7, "处理点荷载时出错, 错误号 %d", r), r;
  r = HeZaiLieJie();
  if (r <= 0) return tell_error1(7, "处理线荷载(或面荷载导算)时出错, 错误号 %d", r), r;
  return 1;
}

template <class Base>
int CFemEasy2D<Base>::AddDianHeZai() {
  for (CJsNode* n : m_pEasyData->m_cNode)
    for (CJsNodeLoad* l : n->m_cLoad)
      if (!AddOneDianHeZai(static_cast<float>(n->m_fx), static_cast<float>(n->m_fy), l->m_nGongKuangHao,
                           static_cast<uint32_t>(l->m_nID), l->m_fP[0], l->m_fP[1], l->m_fP[2]))
        return tell_error1(7, "错误：处理结点荷载[id=%d]时，没有找到有限元结点", l->m_nID), 0;
  return 1;
}

// The node is looked up by its coordinates, so the mesh must have one at that place; otherwise the
// result is 0. Only the first three components can be loaded.
template <class Base>
int CFemEasy2D<Base>::AddOneDianHeZai(double x, double y, int lc, uint32_t tag, double p1, double p2, double p3) {
  CFemNode* n = FindNode(x, y);
  if (!n) return 0;
  const double p[6] = {p1, p2, p3, 0, 0, 0};
  CFemNodeLoad* l = n->AddLoad(lc, p);
  l->m_nID = static_cast<int>(tag);
  return 1;
}

// The element's type is not checked, so callers must hand in the triangles that this load class
// belongs to.
template <class Base>
void CFemEasy2D<Base>::UniformAreaLoad(CFemElement* e, double q, int lc, uint32_t tag) {
  if constexpr (kH) {
    auto* l = new CPlateTri3_MianLoad;
    l->q = q, l->m_nLoadCase = static_cast<int16_t>(lc), l->m_nID = static_cast<int>(tag);
    e->AddLoad(l);
  } else {
    auto* l = new CPlanTri3_MianLoad;
    l->q = q, l->alpha = 0, l->m_nLoadCase = static_cast<int16_t>(lc), l->m_nID = static_cast<int>(tag);
    e->AddLoad(l);
  }
}

template <class Base>
int CFemEasy2D<Base>::AddMianLoad(CJsMianGouJian* m) {
  for (CJsMianLoad* l : m->m_cLoad) {
    if (l->m_nLoadType == 0) {
      for (CFemElement* e : m->m_cFemEle) UniformAreaLoad(e, l->m_fQ, l->m_nGongKuangHao, m->m_nID);
    } else if (l->m_nLoadType == 2 && l->m_pHostLineGJ) {
      AddLineLoad(l->m_pHostLineGJ);
    } else if (l->m_nLoadType == 3 && l->m_pHostDomain) {
      // The search is limited to the member's own elements, so a part of the host domain outside
      // the member receives nothing.
      std::vector<CFemElement*> found;
      FindFemElementByDomain(&m->m_cFemEle, l->m_pHostDomain, found);
      for (CFemElement* e : found) UniformAreaLoad(e, l->m_fQ, l->m_nGongKuangHao, m->m_nID);
    }
  }
  return 1;
}

// Converts the area loads of virtual panels into line or node loads on what surrounds them.
// m_nDaoHeType chooses the rule, and panels that are not virtual are skipped.
template <class Base>
int CFemEasy2D<Base>::HeZaiLieJie() {
  for (CJsMianGouJian* m : m_pEasyData->m_cMianGJ) {
    if (!m->m_bVirtual) continue;
    const CJsDomain* d = m->m_pDomain;
    for (CJsMianLoad* l : m->m_cLoad) {
      const double q = l->m_fQ;
      const int lc = l->m_nGongKuangHao;
      const uint32_t tag = static_cast<uint32_t>(l->m_nID);
      const int rule = l->m_nDaoHeType;
      // ShuJian makes the same test, but a zero flag switches it off there.
      if (rule == -1) return tell_error1(7, "错误：虚构件[id=%d]上有非导算荷载[id=%d]", m->m_nID, l->m_nID), 0;
      if constexpr (!kH) {
        tell_error(7, "错误：V2D不计算导算荷载");
        continue;
      } else {
        CFPoint c[4];
        // isRect is called only for rules 0 to 2, which are also the only ones that read the
        // corners it fills in.
        if (rule >= 0 && rule <= 2 && !d->isRect(c)) {
          static const char* const kMsg[3] = {
              "错误：多边形[id=%d]不构成矩形，不能进行X向分配到边梁上的导算",
              "错误：多边形[id=%d]不构成矩形，不能进行Y向分配到边梁上的导算",
              "错误：多边形[id=%d]不构成矩形，不能进行X，Y向分配到边梁上的导算"};
          return tell_error1(7, kMsg[rule], d->m_nID), 0;
        }
        // The index wraps round, so P(4) is the first corner again and closes the last edge.
        auto P = [&](int k) { return std::pair<double, double>{c[k % 4].x, c[k % 4].y}; };
        auto len = [&](int i, int j) { return get_dist(P(i).first, P(i).second, P(j).first, P(j).second); };
        if (rule == 0 || rule == 1) {
          // Two opposite edges carry the whole panel. For q = 4, len(0, 1) = 6 and len(1, 2) = 3,
          // rule 0 gives w = 6 on the two edges of length 6, and 2 * 6 * 6 = 72 equals 4 * 18.
          // Rule 1 gives w = 12 on the two edges of length 3, again 72.
          const int a = rule == 0 ? 0 : 1;
          const double w = q * (rule == 0 ? len(1, 2) : len(0, 1)) / 2;  // half the span between the two edges
          Trapezia_HeZaiLieJie(nullptr, P(a).first, P(a).second, P(a + 1).first, P(a + 1).second, lc, tag, w, w);
          Trapezia_HeZaiLieJie(nullptr, P(a + 2).first, P(a + 2).second, P(a + 3).first, P(a + 3).second, lc, tag, w,
                               w);
        } else if (rule == 2) {
          // Two-way split along lines at 45 degrees from the corners. With sides 6 and 3 and q =
          // 4, a = 1.5 and the peak is 6: the long edges carry trapezoids of 27 each, the short
          // ones triangles of 9 each, 72 together.
          const double s = std::min(len(0, 1), len(1, 2)), a = s / 2;
          for (int k = 0; k < 4; ++k)
            ManKuaTiXing_HeZaiLieJie(nullptr, P(k).first, P(k).second, P(k + 1).first, P(k + 1).second, lc, tag, q * a,
                                     a);
        } else if (rule == 3) {
          double A = 0, U = 0;
          d->GetInfo(&A, &U, nullptr, nullptr, nullptr, nullptr);
          if (A >= 1e-5 && U >= 1e-5) {
            // The total load is spread evenly over the perimeter: 4 * 18 / 18 = 4 for the same
            // panel. The test above keeps the divisor away from zero, and a tiny panel is only
            // reported.
            const double w = q * A / U;
            for (const CJsLine* line : d->m_cLine)
              Trapezia_HeZaiLieJie_alt(line, line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy, line->m_pNode[1]->m_fx,
                                       line->m_pNode[1]->m_fy, lc, tag, w, w);
          } else {
            tell_error1(7, "警告：进行荷载导算时，多边形[id=%d]面积(=%f)或周长(=%f)过小", d->m_nID, A, U);
          }
        } else if (rule == 4) {
          // The return value is not used, so a panel that is too small there is reported and the
          // remaining loads are still handled.
          HeZaiLieJieByCentroid(d, l);
        } else if (rule == 5) {
          // Equal shares go to all boundary nodes, including those in the middle of a side: 72
          // over four nodes is 18 each.
          const double F = q * d->GetArea() / d->m_cNode.size();
          for (const CJsNode* n : d->m_cNode)
            if (!AddOneDianHeZai(n->m_fx, n->m_fy, lc, tag, F, 0, 0))
              return tell_error1(7, "错误：处理角点集中力[id=%d]时，没有找到有限元结点", m->m_nID), 0;
        }
      }
    }
  }
  return 1;
}

// Gives each edge the load of the area between it and the centroid, as a triangle whose peak lies
// at the foot of the perpendicular from the centroid.
template <class Base>
int CFemEasy2D<Base>::HeZaiLieJieByCentroid(const CJsDomain* d, const CJsMianLoad* load) {
  double A = 0, U = 0, cx = 0, cy = 0;
  d->GetInfo(&A, &U, &cx, &cy, nullptr, nullptr);
  if (A < 1e-5 || U < 1e-5)
    return tell_error1(7, "警告：进行荷载导算时，多边形[id=%d]面积(=%f)或周长(=%f)过小", d->m_nID, A, U), 0;
  const double q = load->m_fQ;
  const int lc = load->m_nGongKuangHao;
  const uint32_t tag = static_cast<uint32_t>(load->m_nID);
  const size_t n = d->m_cNode.size();
  for (size_t i = 0; i < n && i < d->m_cLine.size(); ++i) {
    const CJsLine* line = d->m_cLine[i];
    const double Li = line->GetLength();
    // The peak is divided by Li, so an edge of almost no length is left out.
    if (Li < 1e-5) continue;
    const CJsNode *s = line->m_pNode[0], *t = line->m_pNode[1];
    // The area between the edge and the centroid, bounded by the edge itself:
    // an arc edge that bulges away from the centroid adds its segment, one
    // that bulges towards it takes it away.
    CDomainEdge fan[3];
    fan[0].m_bArc = line->m_bArc;
    fan[0].m_fx = static_cast<float>(s->m_fx), fan[0].m_fy = static_cast<float>(s->m_fy);
    fan[0].m_fxc = static_cast<float>(line->m_fxc), fan[0].m_fyc = static_cast<float>(line->m_fyc);
    fan[1].m_fx = static_cast<float>(t->m_fx), fan[1].m_fy = static_cast<float>(t->m_fy);
    fan[2].m_fx = static_cast<float>(cx), fan[2].m_fy = static_cast<float>(cy);
    const double Ai = CPointInDomain().Get_Area(3, fan);
    double fx, fy;
    int onLine = 1;
    if (!line->m_bArc) {
      float ffx, ffy;
      // ffx and ffy receive the foot of the perpendicular, and onLine says whether it falls on the
      // edge itself.
      onLine = JH_GetCuiZu_PointToLineSection(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(s->m_fx),
                                              static_cast<float>(s->m_fy), static_cast<float>(t->m_fx),
                                              static_cast<float>(t->m_fy), ffx, ffy, 1e-5f);
      fx = ffx, fy = ffy;
    } else {
      const double R = get_dist(line->m_fxc, line->m_fyc, s->m_fx, s->m_fy);
      float ffx, ffy;
      onLine = JH_GetCuiZu_PointToArc(
          static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(line->m_fxc),
          static_cast<float>(line->m_fyc), static_cast<float>(R),
          static_cast<float>(get_line_angle(line->m_fxc, line->m_fyc, s->m_fx, s->m_fy)),
          static_cast<float>(get_line_angle(line->m_fxc, line->m_fyc, t->m_fx, t->m_fy)), ffx, ffy, 1e-5f);
      fx = ffx, fy = ffy;
    }
    // The triangle load of peak w over the edge (straight or arc) carries
    // w·Li/2; it has to be the panel's share q·Ai.
    const double w = 2 * q * Ai / Li;
    if (onLine) {
      // The two ramps meet at the foot with the same w, so their sum is w * Li / 2 on a straight
      // edge wherever the foot lies.
      Trapezia_HeZaiLieJie_alt(line, s->m_fx, s->m_fy, fx, fy, lc, tag, 0, w);
      Trapezia_HeZaiLieJie_alt(line, fx, fy, t->m_fx, t->m_fy, lc, tag, w, 0);
    } else if (get_dist(s->m_fx, s->m_fy, fx, fy) < Li) {
      Trapezia_HeZaiLieJie_alt(line, s->m_fx, s->m_fy, t->m_fx, t->m_fy, lc, tag, w, 0);
    } else {
      Trapezia_HeZaiLieJie_alt(line, s->m_fx, s->m_fy, t->m_fx, t->m_fy, lc, tag, 0, w);
    }
  }
  return 1;
}

// The template bodies are in this source file, so these lines produce the code that other sources
// link to. Another base class would need its own line here.
template class CFemEasy2D<CFemH2D>;
template class CFemEasy2D<CFemV2D>;
