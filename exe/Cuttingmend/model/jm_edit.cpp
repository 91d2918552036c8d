#include <algorithm>
#include <cmath>
#include <set>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "framework/RegionBuilder.h"
#include "model/JMData.h"

namespace {
double Dist(float ax, float ay, float bx, float by) { return std::hypot(bx - ax, by - ay); }
double Dist(const CJMJieDian* a, const CJMJieDian* b) { return Dist(a->m_fX, a->m_fY, b->m_fX, b->m_fY); }

void ReportComplex(const CGouJian* c) {
  tell_error1(15, "新增区域为复杂区域（%d）-- 自边相交", static_cast<int>(c->GetID()));
}
}  // namespace

void CJMEdit::End() {
  m.GetContainer().Relink();
  m.UpdateOutlineFlag();
  m.GetContainer().BeginStep();
}

int CJMEdit::AcceptLine(const CJMLianXian& l) const {
  return l.m_pNode1 && l.m_pNode2 && Dist(l.m_pNode1, l.m_pNode2) >= 0.5 &&
         !m.FindLine(l.m_pNode1->m_fX, l.m_pNode1->m_fY, l.m_pNode2->m_fX, l.m_pNode2->m_fY);
}

int CJMEdit::AddComponent(std::unique_ptr<CGouJian> c) {
  if (!c) return 0;
  if (c->get_Gjlx() == kJMNode) {
    auto* n = static_cast<CJMJieDian*>(c.get());
    if (m.FindNode(n->m_fX, n->m_fY)) return 0;
  } else if (c->get_Gjlx() == kJMLine) {
    if (!AcceptLine(*static_cast<CJMLianXian*>(c.get()))) return 0;
  }
  c->set_m_byteStatus(0);
  return m.InsertComponent(std::move(c));
}

int CJMEdit::AddComponents(std::vector<std::unique_ptr<CGouJian>> list) {
  for (auto& c : list) AddComponent(std::move(c));
  return 1;
}

int CJMEdit::DeleteComponent(const CGouJian* c) {
  if (!c) return 0;
  return m.RemoveComponent(c);
}

int CJMEdit::DeleteComponents(const std::vector<CGouJian*>& list) {
  // By ID: a deletion may leave later entries of the list standing for copies.
  std::vector<uint32_t> ids;
  for (const CGouJian* g : list) ids.push_back(g->GetID());
  for (uint32_t id : ids)
    if (CGouJian* g = m.GetContainer().FindGouJian(id)) DeleteComponent(g);
  return 1;
}

namespace {
// 0 keeps (a, b), 1 swaps them, -1 when they stand at one place.
int LineOrder(const CJMJieDian* a, const CJMJieDian* b) {
  const float d = a->m_fX - b->m_fX, e = a->m_fY - b->m_fY;
  return d < -1e-6f ? 0 : d > 1e-6f ? 1 : e < -1e-6f ? 0 : e > 1e-6f ? 1 : -1;
}
}  // namespace

int CJMEdit::OrderLineNodes(CJMJieDian* a, CJMJieDian* b, CJMLianXian& line) {
  const int order = LineOrder(a, b);
  if (order < 0) return 0;
  if (order == 1) std::swap(a, b);
  line.m_pNode1 = a;
  line.m_pNode2 = b;
  return 1;
}

int CJMEdit::AddNode(Point p, int kind, bool split) {
  if (m.FindNode(p[0], p[1])) return 0;
  auto n = std::make_unique<CJMJieDian>();
  n->m_fX = p[0];
  n->m_fY = p[1];
  n->SetID(NewID(kJMNode));
  AddComponent(std::move(n));
  if (!split) return 1;
  return InsertNodeIntoEdges(p, kind) ? 1 : -1;
}

int CJMEdit::InsertNodeIntoEdges(Point p, int kind) {
  CJMJieDian* node = m.FindNode(p[0], p[1]);
  if (!node) return 0;
  CObjectUndoContain& c = m.GetContainer();
  int taken = 0;
  for (CGouJian* g : m.CollectKind(kind)) {
    const int k = g->get_Gjlx();
    if (k != kJMRegion && k != kJMOutline && k != kJMSoil) continue;
    auto* region = static_cast<CJMZheXian*>(g);
    // A polygon that turns at the node already would take it twice.
    if (region->HasNode(node)) continue;
    const int e = region->FindEdgeAt(node->m_fX, node->m_fY);
    if (e < 0) continue;
    CJMJieDian* a = region->m_links[e];
    CJMJieDian* b = region->m_links[(e + 1) % region->m_links.size()];
    // The region changes through a copy, so undoing the edit gives the old corners back.
    c.ModifyAs(region)->InsertNode(static_cast<size_t>(e) + 1, node);
    ++taken;
    if (CJMLianXian* old = m.FindLine(a->m_fX, a->m_fY, b->m_fX, b->m_fY)) {
      AddPolyline({{a->m_fX, a->m_fY}, {node->m_fX, node->m_fY}, {b->m_fX, b->m_fY}});
      DeleteLine(old);
    }
  }
  return taken ? 1 : 0;
}

int CJMEdit::AddPolyline(const std::vector<Point>& pts) {
  for (const Point& p : pts) AddNode(p, kJMSoil, true);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    CJMJieDian* a = m.FindNode(pts[i][0], pts[i][1]);
    CJMJieDian* b = m.FindNode(pts[i + 1][0], pts[i + 1][1]);
    if (!a || !b || Dist(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]) < 0.5) continue;
    if (m.FindLine(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1])) continue;
    // Lines run from the node with the smaller x (then y), so one pair has one form.
    auto l = std::make_unique<CJMLianXian>();
    if (!OrderLineNodes(a, b, *l)) continue;
    l->SetNodes(l->m_pNode1, l->m_pNode2);
    l->SetID(NewID(kJMLine));
    AddComponent(std::move(l));
  }
  return 1;
}

int CJMEdit::DeleteLine(CJMLianXian* line) {
  if (!line) return 0;
  return DeleteComponent(line);
}

int CJMEdit::DeleteNode(CJMJieDian* node, bool withLines) {
  if (!node) return 0;
  if (withLines) {
    std::vector<CJMLianXian*> lines;
    m.LinesAtNode(node, lines);
    for (CJMLianXian* l : lines) DeleteLine(l);
  }
  return DeleteComponent(node);
}

int CJMEdit::DeletePolygon(CJMZheXian* polygon, bool cleanUp) {
  if (!polygon) return 0;
  if (cleanUp) {
    const std::vector<CJMJieDian*>& v = polygon->m_links;
    std::vector<CJMJieDian*> nodes;
    std::vector<CJMLianXian*> lines;
    for (size_t i = 0; i < v.size(); ++i) {
      CJMJieDian *a = v[i], *b = v[(i + 1) % v.size()];
      if (!m.IsOtherPolygonVertex(a, polygon)) nodes.push_back(a);
      CJMLianXian* l = m.FindLine(a->m_fX, a->m_fY, b->m_fX, b->m_fY);
      if (l && !m.IsSharedEdge(l, polygon) && std::find(lines.begin(), lines.end(), l) == lines.end())
        lines.push_back(l);
    }
    auto linked = [&](const CJMJieDian* n) {
      for (const auto& c : m.GetContainer().Items()) {
        const int k = c->get_Gjlx();
        if (k == kJMLine) {
          auto* l = static_cast<CJMLianXian*>(c.get());
          if ((l->m_dwNode1 == n->GetID() || l->m_dwNode2 == n->GetID()) &&
              std::find(lines.begin(), lines.end(), l) == lines.end())
            return true;
        } else if (k == kJMLoad) {
          if (static_cast<CJMFenBuHeZai*>(c.get())->HasNode(n)) return true;
        } else if (k == kJMPhreatic) {
          if (static_cast<CJMZheXian*>(c.get())->HasNode(n)) return true;
        }
      }
      return false;
    };
    std::vector<CJMJieDian*> going;
    for (CJMJieDian* n : nodes)
      if (!linked(n)) going.push_back(n);
    for (CJMJieDian* n : going) DeleteNode(n, false);
    for (CJMLianXian* l : lines) DeleteLine(l);
  }
  return DeleteComponent(polygon);
}

CJMLunKuo* CJMEdit::CreateOutline(std::vector<Point>& pts) {
  if (m.GetOutline() || pts.empty()) return nullptr;
  std::vector<Point> ring;
  // Of two clicks on one spot the later one counts.
  for (size_t k = 0; k + 1 < pts.size(); ++k)
    if (Dist(pts[k][0], pts[k][1], pts[k + 1][0], pts[k + 1][1]) >= 0.1) ring.push_back(pts[k]);
  // The last click closes the ring and is no corner of it; fewer than two corners make no section.
  if (ring.size() < 2) return nullptr;
  // A click back on the first point is moved off it in the picked list, so it finds no node there.
  if (Dist(pts.front()[0], pts.front()[1], pts.back()[0], pts.back()[1]) < 0.1) pts.back()[0] += 5;
  ring.push_back(pts.back());
  Begin();
  std::vector<Point> chain(ring.begin(), ring.end() - 1);
  chain.push_back(ring.front());
  AddPolyline(chain);
  auto o = std::make_unique<CJMLunKuo>();
  auto t = std::make_unique<CJMTuCeng>();
  std::vector<CJMJieDian*> nodes;
  for (const Point& p : ring)
    if (CJMJieDian* n = m.FindNode(p[0], p[1])) nodes.push_back(n);
  o->SetNodes(nodes);
  t->SetNodes(nodes);
  o->SetID(NewID(kJMOutline));
  t->SetID(NewID(kJMSoil));
  if (!o->IsSimple()) ReportComplex(o.get());
  // The sign of the area tells the turning sense wherever the clicks began.
  o->m_nNiShiZhen = o->SignedArea() >= 0 ? 1 : 0;
  CJMLunKuo* outline = o.get();
  AddComponent(std::move(o));
  AddComponent(std::move(t));
  End();
  return outline;
}

int CJMEdit::DeleteAll() {
  Begin();
  DeleteComponents(m.CollectKind(kJMAnyKind));
  End();
  return 1;
}

int CJMEdit::DeleteAllIfSelected(const std::vector<CGouJian*>& selection) {
  if (selection.empty()) return 0;
  return DeleteAll();
}

CJMTuCeng* CJMEdit::NewRegionFrom(const std::vector<Point>& face) {
  std::vector<Point> chain = face;
  chain.push_back(face.front());
  AddPolyline(chain);
  auto t = std::make_unique<CJMTuCeng>();
  std::vector<CJMJieDian*> nodes;
  for (const Point& p : face)
    if (CJMJieDian* n = m.FindNode(p[0], p[1])) nodes.push_back(n);
  t->SetNodes(nodes);
  t->SetID(NewID(kJMSoil));
  if (!t->IsSimple()) ReportComplex(t.get());
  return static_cast<CJMTuCeng*>(t.release());
}

int CJMEdit::DivideRegions(std::vector<Point> pts) {
  if (pts.size() < 2) return 0;
  Begin();
  CRegionBuilder builder;
  builder.m_fTolerance = 0.1f;
  for (size_t k = 0; k + 1 < pts.size(); ++k) builder.AddLine(pts[k][0], pts[k][1], pts[k + 1][0], pts[k + 1][1]);
  const CJMJinRunXian* water = m.GetPhreaticLine();
  for (CGouJian* g : m.CollectKind(kJMLine)) {
    auto* l = static_cast<CJMLianXian*>(g);
    if (!l->m_pNode1 || !l->m_pNode2 || (water && water->HasEdge(*l))) continue;
    builder.AddLine(l->m_pNode1->m_fX, l->m_pNode1->m_fY, l->m_pNode2->m_fX, l->m_pNode2->m_fY);
  }
  builder.BuildRegions();
  // The builder moved everything by the start of its first line.
  const float x0 = pts[0][0], y0 = pts[0][1];
  std::vector<uint32_t> soils;
  for (CGouJian* g : m.CollectKind(kJMSoil)) soils.push_back(g->GetID());
  std::vector<std::unique_ptr<CJMTuCeng>> made;
  std::set<uint32_t> replaced;
  for (int f = 0; f < builder.m_aLoops.GetSize(); ++f) {
    const RegionLoopRec& loop = builder.m_aLoops[f];
    std::vector<Point> face;
    std::vector<float> xs, ys;
    for (int i = 0; i < loop.count; ++i) {
      const RegionPointRec& p = builder.m_aPoints[loop.nodes[i] - 1];
      face.push_back({x0 + p.x, y0 + p.y});
      xs.push_back(face.back()[0]);
      ys.push_back(face.back()[1]);
    }
    if (face.size() < 3) continue;
    xs.push_back(xs.front());
    ys.push_back(ys.front());
    if (area_poli(static_cast<int>(xs.size()), xs.data(), ys.data()) < 0) continue;
    for (uint32_t id : soils) {
      auto* h = static_cast<CJMTuCeng*>(m.GetContainer().FindGouJian(id));
      if (!h || h->ContainsPoints(face) != 1) continue;
      const int material = h->m_nCaiLiao;
      std::unique_ptr<CJMTuCeng> g(NewRegionFrom(face));
      g->m_nCaiLiao = material;
      made.push_back(std::move(g));
      replaced.insert(id);
      // Adding the corners may have split h's edges: h is looked up again by ID.
    }
  }
  for (auto& g : made) AddComponent(std::move(g));
  for (uint32_t id : replaced)
    if (CGouJian* h = m.GetContainer().FindGouJian(id)) DeleteComponent(h);
  End();
  return 1;
}

int CJMEdit::SetRegionMaterial(const std::vector<CGouJian*>& regions, int material) {
  Begin();
  for (CGouJian* g : regions) {
    const int k = g->get_Gjlx();
    if (k == kJMSoil || k == kJMRegion || k == kJMOutline)
      m.GetContainer().ModifyAs(static_cast<CJMQuYu*>(g))->m_nCaiLiao = material;
  }
  End();
  return 1;
}

CJMJinRunXian* CJMEdit::AddPhreaticLine(const std::vector<Point>& pts) {
  if (pts.size() < 2) return nullptr;
  Begin();
  AddPolyline(pts);
  auto p = std::make_unique<CJMJinRunXian>();
  std::vector<CJMJieDian*> nodes;
  for (const Point& q : pts)
    if (CJMJieDian* n = m.FindNode(q[0], q[1])) nodes.push_back(n);
  p->SetNodes(nodes);
  p->SetID(NewID(kJMPhreatic));
  CJMJinRunXian* line = p.get();
  AddComponent(std::move(p));
  End();
  return line;
}

int CJMEdit::DeletePhreaticLine() {
  CJMJinRunXian* p = m.GetPhreaticLine();
  if (!p) return 0;
  Begin();
  const std::vector<CJMJieDian*> nodes = p->m_links;
  const uint32_t pid = p->GetID();
  DeleteComponent(p);
  // Region edges and nodes that something else still uses stay: a later
  // division needs the edges, and loads link their nodes.
  for (size_t i = 0; i + 1 < nodes.size(); ++i) {
    CJMLianXian* l = m.FindLine(nodes[i]->m_fX, nodes[i]->m_fY, nodes[i + 1]->m_fX, nodes[i + 1]->m_fY);
    if (l && !m.IsSharedEdge(l, nullptr)) DeleteLine(l);
  }
  for (CJMJieDian* n : nodes) {
    if (m.IsOtherPolygonVertex(n)) continue;
    bool used = false;
    for (const auto& c : m.GetContainer().Items()) {
      const int k = c->get_Gjlx();
      if (k == kJMLine) {
        auto* l = static_cast<CJMLianXian*>(c.get());
        used = used || l->m_dwNode1 == n->GetID() || l->m_dwNode2 == n->GetID();
      } else if (k == kJMLoad) {
        used = used || static_cast<CJMFenBuHeZai*>(c.get())->HasNode(n);
      } else if (k == kJMPhreatic && c->GetID() != pid) {
        used = used || static_cast<CJMZheXian*>(c.get())->HasNode(n);
      }
    }
    if (!used) DeleteNode(n);
  }
  End();
  return 1;
}

int CJMEdit::DeleteSelectedPhreatic(const std::vector<CGouJian*>& selection) {
  if (selection.empty()) return 0;
  DeletePhreaticLine();
  return 1;
}

CJMFenBuHeZai* CJMEdit::AddDistributedLoad(const std::vector<Point>& pts) {
  if (pts.size() < 2) return nullptr;
  const Point p1 = pts[0], p2 = pts[1];
  CJMLunKuo* s = m.GetOutline();
  if (!s || s->m_links.size() < 3) return nullptr;
  Begin();
  AddNode(p1, kJMOutline, false);
  AddNode(p2, kJMOutline, false);
  CJMJieDian* n1 = m.FindNode(p1[0], p1[1]);
  CJMJieDian* n2 = m.FindNode(p2[0], p2[1]);
  // A position along the outline: vertex i is i, a point on edge e lies in (e, e + 1).
  const int count = static_cast<int>(s->m_links.size());
  auto position = [&](const CJMJieDian* n) -> double {
    const int i = s->IndexOfNode(n);
    if (i >= 0) return i;
    const int e = s->FindEdgeAt(n->m_fX, n->m_fY);
    if (e < 0) return -1;
    const CJMJieDian *a = s->m_links[e], *b = s->m_links[(e + 1) % count];
    const double len = Dist(a, b);
    return e + (len > 0 ? std::clamp(Dist(a, n) / len, 1e-6, 1 - 1e-6) : 0.5);
  };
  const double u = n1 && n2 && Dist(n1, n2) >= 0.1 ? position(n1) : -1;
  const double v = u >= 0 ? position(n2) : -1;
  if (u < 0 || v < 0) {
    End();
    return nullptr;
  }
  // The way from n1 to n2 in one sense: the vertices passed, then n2.
  auto way = [&](int step) {
    std::vector<CJMJieDian*> w{n1};
    const double span = step > 0 ? std::fmod(v - u + count, count) : std::fmod(u - v + count, count);
    double at = u;
    for (int k = 0; k < count; ++k) {
      const double next = step > 0 ? std::floor(at + 1e-9) + 1 : std::ceil(at - 1e-9) - 1;
      const double moved = std::fabs(next - u);
      if (moved >= span - 1e-9) break;
      w.push_back(s->m_links[((static_cast<int>(next) % count) + count) % count]);
      at = next;
    }
    w.push_back(n2);
    double len = 0;
    for (size_t i = 1; i < w.size(); ++i) len += Dist(w[i - 1], w[i]);
    return std::make_pair(w, len);
  };
  auto forward = way(+1), backward = way(-1);
  const bool takeForward = forward.second < backward.second;
  auto load = std::make_unique<CJMFenBuHeZai>();
  load->SetNodes(takeForward ? forward.first : backward.first);
  load->MeasureLengths();
  load->m_bFanXiang = takeForward ? s->m_nNiShiZhen : !s->m_nNiShiZhen;
  load->SetID(NewID(kJMLoad));
  CJMFenBuHeZai* made = load.get();
  AddComponent(std::move(load));
  End();
  return made;
}

int CJMEdit::AddAnchor(const std::vector<Point>& pts) {
  if (pts.size() != 2) return 0;
  Begin();
  auto a = std::make_unique<CJMMaoGan>();
  a->m_fX1 = pts[0][0];
  a->m_fY1 = pts[0][1];
  a->m_fX2 = pts[1][0];
  a->m_fY2 = pts[1][1];
  a->SetID(NewID(kJMAnchor));
  AddComponent(std::move(a));
  End();
  return 1;
}

int CJMEdit::DeleteSelected(const std::vector<CGouJian*>& selection) {
  Begin();
  DeleteComponents(selection);
  End();
  return 1;
}

namespace {
// The union of two regions sharing one chain of corners, or empty when they
// share fewer than two corners, more than one chain, or the union is no plain
// polygon of their summed area.
std::vector<CJMJieDian*> UnionOf(const CJMTuCeng& a, const CJMTuCeng& b, std::vector<CJMJieDian*>& chain) {
  const int na = static_cast<int>(a.m_links.size()), nb = static_cast<int>(b.m_links.size());
  std::vector<bool> shared(na);
  int count = 0;
  for (int i = 0; i < na; ++i) count += (shared[i] = b.HasNode(a.m_links[i]));
  if (count < 2 || count == na || count == nb) return {};
  // The chain is one run in a's cyclic order: exactly one start.
  int start = -1, starts = 0;
  for (int i = 0; i < na; ++i)
    if (shared[i] && !shared[(i + na - 1) % na]) start = i, ++starts;
  if (starts != 1) return {};
  chain.clear();
  for (int k = 0; k < count; ++k) chain.push_back(a.m_links[(start + k) % na]);
  CJMJieDian *first = chain.front(), *last = chain.back();
  std::vector<CJMJieDian*> out;
  for (int k = 0; k < na; ++k) {  // a from the chain's end round to its start
    CJMJieDian* n = a.m_links[(start + count - 1 + k) % na];
    out.push_back(n);
    if (n == first) break;
  }
  const int bs = b.IndexOfNode(first);
  for (int k = 1; k < nb; ++k) {  // b from the chain's start round to its end
    CJMJieDian* n = b.m_links[(bs + k) % nb];
    if (n == last) break;
    out.push_back(n);
  }
  CJMTuCeng u;
  u.SetNodes(out);
  if (!u.IsSimple() || std::fabs(u.SignedArea() - (a.SignedArea() + b.SignedArea())) >
                           1e-6 * (std::fabs(a.SignedArea()) + std::fabs(b.SignedArea())) + 1.0)
    return {};
  return out;
}
}  // namespace

int CJMEdit::MergeRegions(const std::vector<CGouJian*>& regions) {
  if (regions.size() < 2) return 0;
  Begin();
  CObjectUndoContain& c = m.GetContainer();
  const uint32_t survivor = regions[0]->GetID();
  std::vector<uint32_t> others;
  for (size_t i = 1; i < regions.size(); ++i) others.push_back(regions[i]->GetID());
  for (uint32_t id : others) {
    auto* a = static_cast<CJMTuCeng*>(c.FindGouJian(survivor));
    auto* b = static_cast<CJMTuCeng*>(c.FindGouJian(id));
    if (!a || !b || a->get_Gjlx() != kJMSoil || b->get_Gjlx() != kJMSoil) continue;
    std::vector<CJMJieDian*> chain;
    if (UnionOf(*a, *b, chain).empty()) continue;
    std::vector<CJMJieDian*> shared;
    c.ModifyAs(a)->MergeWith(*b, shared);
    // The boundary the two had in common goes where nothing else uses it.
    DeletePolygon(b, true);
  }
  End();
  m.ReGenAll();
  return 1;
}

int CJMEdit::MoveNodes(float dx, float dy, const std::vector<CJMJieDian*>& nodes) {
  if (std::fabs(dx) < 1 && std::fabs(dy) < 1) return 0;
  Begin();
  CObjectUndoContain& c = m.GetContainer();
  // The lines at the moved nodes, and any line lying on one of them.
  std::vector<uint32_t> lines;
  auto take = [&](uint32_t id) {
    if (std::find(lines.begin(), lines.end(), id) == lines.end()) lines.push_back(id);
  };
  for (CJMJieDian* n : nodes) {
    std::vector<CJMLianXian*> at;
    m.LinesAtNodeWithTwins(n, at);
    for (CJMLianXian* l : at) take(l->GetID());
  }
  std::set<uint32_t> moved;
  for (CJMJieDian* n : nodes) {
    CJMJieDian* copy = c.ModifyAs(n);
    if (!copy) continue;
    copy->m_fX += dx;
    copy->m_fY += dy;
    moved.insert(copy->GetID());
  }
  c.Relink();
  // The lines at a moved node run from left to right (then upwards) again;
  // only their links turn, their stored IDs keep their order.
  for (uint32_t id : lines) {
    auto* l = static_cast<CJMLianXian*>(c.FindGouJian(id));
    if (!l || !l->m_pNode1 || !l->m_pNode2) continue;
    if (!moved.count(l->m_dwNode1) && !moved.count(l->m_dwNode2)) continue;
    if (LineOrder(l->m_pNode1, l->m_pNode2) != 1) continue;
    CJMLianXian* copy = c.ModifyAs(l);
    copy->m_bLinksTurned = !copy->m_bLinksTurned;
    OrderLineNodes(copy->m_pNode1, copy->m_pNode2, *copy);
  }
  // Each line at a moved node is put back afresh: one that now lies on
  // another line, or has become shorter than half a millimetre, goes.
  std::vector<std::unique_ptr<CGouJian>> clones;
  for (uint32_t id : lines)
    if (CGouJian* l = c.FindGouJian(id)) {
      l->set_m_byteStatus(0);
      clones.push_back(l->Clone());
      DeleteComponent(l);
    }
  AddComponents(std::move(clones));
  // A load keeps its lengths along its nodes; stale lengths would misplace its pieces.
  for (CGouJian* g : m.CollectKind(kJMLoad)) {
    auto* l = static_cast<CJMFenBuHeZai*>(g);
    if (std::any_of(l->m_ids.begin(), l->m_ids.end(), [&](uint32_t id) { return moved.count(id) > 0; }))
      c.ModifyAs(l)->MeasureLengths();
  }
  End();
  // What the components derive from their nodes is rebuilt after they moved.
  m.ReGenAll();
  return 1;
}
