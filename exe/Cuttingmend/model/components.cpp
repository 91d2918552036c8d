/*
 * Stores the model's components as byte records, answers geometric questions about their node
 * chains, and keeps them in a container with undo. Components refer to nodes by ID in a record and
 * by pointer in memory, so after loading, undo or redo the links must be rebuilt by Relink, which
 * finds nodes through the container's index. Save and load methods must stay field for field in
 * step, base class first. Loaders return 1 even on bad data; the reader's own flag tells whether a
 * record was sound. Changes go through the container, which takes a snapshot before the first one
 * of each step.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "drawkit3d/geometry.h"
#include "mfc/encoding.h"
#include "model/Components.h"

// ---- byte records -------------------------------------------------------------------

void ByteWriter::U32(uint32_t v) {
  // Lowest byte first, whatever the machine's order: 0x01020304 is written as 04 03 02 01.
  for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void ByteWriter::F32(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  U32(bits);
}

// The length counts GBK bytes, not those of the UTF-8 input, so the conversion has to come before
// it is written.
void ByteWriter::Text(const std::string& utf8) {
  const std::string gbk = enc::Utf8ToGbk(utf8);
  I32(static_cast<int32_t>(gbk.size()));
  Raw(gbk);
}

// Near the end it returns 0 without marking a failure, so a 0 from here may mean either a stored
// zero or too few bytes left.
uint32_t ByteReader::PeekU32() const {
  if (m_pos + 4 > m_bytes.size()) return 0;
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(m_bytes[m_pos + i])) << (8 * i);
  return v;
}

uint32_t ByteReader::U32() {
  // A short read also jumps to the end, so later reads of one or more bytes fail as well, and a
  // loader can check the flag once at the end instead of after each field.
  if (m_pos + 4 > m_bytes.size()) {
    m_ok = false;
    m_pos = m_bytes.size();
    return 0;
  }
  const uint32_t v = PeekU32();
  m_pos += 4;
  return v;
}

float ByteReader::F32() {
  const uint32_t bits = U32();
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

std::string ByteReader::Raw(size_t n) {
  // Comparing with the bytes left, not with m_pos + n, cannot overflow for a huge n. It relies on
  // m_pos never passing the size, which Seek and the readers keep.
  if (n > m_bytes.size() - m_pos) {
    m_ok = false;
    m_pos = m_bytes.size();
    return {};
  }
  std::string s = m_bytes.substr(m_pos, n);
  m_pos += n;
  return s;
}

// A negative or too large length fails before a byte of the text is taken; the limit counts GBK
// bytes, not characters.
std::string ByteReader::Text(size_t maxBytes) {
  const int32_t n = I32();
  if (n < 0 || static_cast<size_t>(n) > maxBytes) {
    m_ok = false;
    return {};
  }
  return enc::GbkToUtf8(Raw(static_cast<size_t>(n)));
}

// A position equal to the size is allowed and means the end; a position beyond it fails and leaves
// the reader where it was.
bool ByteReader::Seek(size_t pos) {
  if (pos > m_bytes.size()) {
    m_ok = false;
    return false;
  }
  m_pos = pos;
  return true;
}

// ---- components ------------------------------------------------------------------

namespace {
constexpr size_t kMaxLayerName = 255;
// Counts of a record are held to what the rest of the file could hold at all.
bool CountFits(ByteReader& r, int32_t n, size_t bytesEach) {
  // With 100 bytes left and 4 bytes each, a count of 25 passes and 26 fails, so a damaged count
  // cannot start a huge loop.
  if (n < 0 || static_cast<size_t>(n) * bytesEach > r.Remaining()) {
    r.Fail();
    return false;
  }
  return true;
}
}  // namespace

// The common head of the component records: ID, then layer name. The derived classes call it
// first.
int CGouJian::SaveData(ByteWriter& w) const {
  w.U32(m_dwGouJianID);
  w.Text(m_strLayer);
  return 1;
}

int CGouJian::LoadData(ByteReader& r) {
  m_dwGouJianID = r.U32();
  m_strLayer = r.Text(kMaxLayerName);
  return 1;
}

// No count is stored for m_nLayer, so writer and reader must agree on its number of entries.
int CGouJianLayer::SaveData(ByteWriter& w) const {
  CGouJian::SaveData(w);
  w.Text(m_strLineType);
  for (int32_t v : m_nLayer) w.I32(v);
  return 1;
}

int CGouJianLayer::LoadData(ByteReader& r) {
  CGouJian::LoadData(r);
  m_strLineType = r.Text(kMaxLayerName);
  for (int32_t& v : m_nLayer) v = r.I32();
  return 1;
}

CGouJianLayer* CObjectUndoContain::FindLayer(const std::string& name) const {
  for (const auto& l : m_layers)
    if (l->m_strLayer == name) return l.get();
  return nullptr;
}

// Does not look for an existing layer of that name, so callers wanting unique names use FindLayer
// first. The container keeps ownership of the returned pointer, and the addition is not recorded
// as an undo step.
CGouJianLayer* CObjectUndoContain::NewLayer(const std::string& name) {
  auto layer = std::make_shared<CGouJianLayer>();
  layer->m_strLayer = name;
  layer->SetID(GetNextID(kJMLayer));
  m_layers.push_back(layer);
  return layer.get();
}

int CJMJieDian::SaveData(ByteWriter& w) const {
  CGouJian::SaveData(w);
  w.F32(m_fX);
  w.F32(m_fY);
  return 1;
}

int CJMJieDian::LoadData(ByteReader& r) {
  CGouJian::LoadData(r);
  m_fX = r.F32();
  m_fY = r.F32();
  return 1;
}

int CJMYuanSu::SaveData(ByteWriter& w) const {
  CGouJian::SaveData(w);
  for (int32_t v : m_nYuanSu) w.I32(v);
  return 1;
}

int CJMYuanSu::LoadData(ByteReader& r) {
  CGouJian::LoadData(r);
  for (int32_t& v : m_nYuanSu) v = r.I32();
  return 1;
}

// Stores the node IDs; the pointers are found again by LinkGouJian.
int CJMLianXian::SaveData(ByteWriter& w) const {
  CJMYuanSu::SaveData(w);
  w.U32(m_dwNode1);
  w.U32(m_dwNode2);
  return 1;
}

int CJMLianXian::LoadData(ByteReader& r) {
  CJMYuanSu::LoadData(r);
  m_dwNode1 = r.U32();
  m_dwNode2 = r.U32();
  return 1;
}

// IDs and pointers are now in the same order, so the turned flag must be cleared, or the next
// LinkGouJian would swap the ends. A null node is stored as ID 0.
void CJMLianXian::SetNodes(CJMJieDian* a, CJMJieDian* b) {
  m_pNode1 = a;
  m_pNode2 = b;
  m_dwNode1 = a ? a->GetID() : 0;
  m_dwNode2 = b ? b->GetID() : 0;
  m_bLinksTurned = false;
}

namespace {
CJMJieDian* NodeOf(const CObjectUndoContain& c, uint32_t id) {
  // The kind check guards the cast: an ID that belongs to another kind of component counts as not
  // found.
  CGouJian* g = c.FindGouJian(id);
  return g && g->get_Gjlx() == kJMNode ? static_cast<CJMJieDian*>(g) : nullptr;
}
}  // namespace

// When the line is turned, its pointers run opposite to the stored IDs, and relinking keeps that
// direction without altering the IDs.
int CJMLianXian::LinkGouJian(const CObjectUndoContain& c) {
  m_pNode1 = NodeOf(c, m_bLinksTurned ? m_dwNode2 : m_dwNode1);
  m_pNode2 = NodeOf(c, m_bLinksTurned ? m_dwNode1 : m_dwNode2);
  return m_pNode1 && m_pNode2 ? 1 : 0;
}

int jm_nodes::Link(const CObjectUndoContain& c, const Ids& ids, Links& links) {
  // Sized and filled with null first, so after a missing node the list still has its full length,
  // with null from that place on. That is why the geometry methods check links for null.
  links.assign(ids.size(), nullptr);
  for (size_t i = 0; i < ids.size(); ++i) {
    links[i] = NodeOf(c, ids[i]);
    if (!links[i]) return 0;
  }
  return 1;
}

// Keeps pointers and IDs in step; the nodes must not be null, as each is asked for its ID.
void jm_nodes::Set(const Links& nodes, Links& links, Ids& ids) {
  links = nodes;
  ids.clear();
  for (CJMJieDian* n : nodes) ids.push_back(n->GetID());
}

int jm_nodes::IndexOf(const Links& links, const CJMJieDian* node) {
  for (size_t i = 0; i < links.size(); ++i)
    if (links[i] == node) return static_cast<int>(i);
  return -1;
}

int CJMZheXian::LinkGouJian(const CObjectUndoContain& c) { return jm_nodes::Link(c, m_ids, m_links); }

void CJMZheXian::SetNodes(const std::vector<CJMJieDian*>& nodes) { jm_nodes::Set(nodes, m_links, m_ids); }

void CJMZheXian::InsertNode(size_t at, CJMJieDian* node) {
  // A position past the end appends. The links are clamped separately because they are empty
  // between loading and linking, while the IDs are already there.
  at = std::min(at, m_ids.size());
  m_ids.insert(m_ids.begin() + static_cast<std::ptrdiff_t>(at), node->GetID());
  m_links.insert(m_links.begin() + static_cast<std::ptrdiff_t>(std::min(at, m_links.size())), node);
}

// Matches one direction along the chain and leaves out the closing edge from last to first;
// HasEdgeIDs covers both.
int CJMZheXian::HasEdge(const CJMLianXian& line) const {
  for (size_t i = 0; i + 1 < m_links.size(); ++i)
    if (m_links[i] == line.m_pNode1 && m_links[i + 1] == line.m_pNode2) return 1;
  return 0;
}

int CJMZheXian::HasNode(const CJMJieDian* node) const { return IndexOfNode(node) >= 0 ? 1 : 0; }

// Compares coordinates, not identity, so a different node object at the same place counts as a
// vertex.
int CJMZheXian::HasVertexAt(float x, float y) const {
  for (const CJMJieDian* n : m_links)
    if (n && std::fabs(n->m_fX - x) < 0.001f && std::fabs(n->m_fY - y) < 0.001f) return 1;
  return 0;
}

int CJMZheXian::IndexOfNode(const CJMJieDian* node) const { return jm_nodes::IndexOf(m_links, node); }

// Treats the chain as a ring: edge i runs from node i to the next, and the last one back to node
// 0. The first edge closer than 0.1 wins, even if a later one is nearer.
int CJMZheXian::FindEdgeAt(float x, float y) const {
  const size_t n = m_links.size();
  for (size_t i = 0; n >= 2 && i < n; ++i) {
    const CJMJieDian* a = m_links[i];
    const CJMJieDian* b = m_links[(i + 1) % n];
    if (a && b && JH_GetMinDist_PointToLineSection(x, y, a->m_fX, a->m_fY, b->m_fX, b->m_fY) < 0.1f)
      return static_cast<int>(i);
  }
  return -1;
}

// With force, the point goes to the nearest edge at whatever distance. Without it, only edges
// closer than tol attract it, and x, y and tol stay as they were when none does. On success tol
// holds the distance to the chosen edge.
int CJMZheXian::SnapToEdge(float& x, float& y, double& tol, bool force) const {
  const size_t n = m_links.size();
  if (n < 2) return 0;
  auto edge = [&](size_t i) { return std::pair{m_links[i], m_links[(i + 1) % n]}; };
  if (force) {
    double best = 1e10;
    size_t at = n;
    for (size_t i = 0; i < n; ++i) {
      const auto [a, b] = edge(i);
      if (!a || !b) continue;
      const double d = JH_GetMinDist_PointToLineSection(x, y, a->m_fX, a->m_fY, b->m_fX, b->m_fY);
      if (d < best) best = d, at = i;
    }
    // No edge had both of its nodes, so there is nothing to snap to.
    if (at == n) return 0;
    const auto [a, b] = edge(at);
    float fx = 0, fy = 0;
    if (JH_GetCuiZu_PointToLineSection(x, y, a->m_fX, a->m_fY, b->m_fX, b->m_fY, fx, fy, 0.00001f)) {
      x = fx, y = fy;
    } else {
      // The perpendicular misses the segment, so the nearer end is taken. The choice is fixed
      // before x is overwritten, since y must come from the same node.
      const bool first = std::hypot(a->m_fX - x, a->m_fY - y) < std::hypot(b->m_fX - x, b->m_fY - y);
      x = first ? a->m_fX : b->m_fX;
      y = first ? a->m_fY : b->m_fY;
    }
    tol = best;
    return 1;
  }
  int moved = 0;
  for (size_t i = 0; i < n; ++i) {
    const auto [a, b] = edge(i);
    if (!a || !b) continue;
    const double d = JH_GetMinDist_PointToLineSection(x, y, a->m_fX, a->m_fY, b->m_fX, b->m_fY);
    float fx = 0, fy = 0;
    // tol shrinks with each hit, so a later edge must be closer still. Distances are then measured
    // from the moved point, not from the original one.
    if (d < tol && JH_GetCuiZu_PointToLineSection(x, y, a->m_fX, a->m_fY, b->m_fX, b->m_fY, fx, fy, 0.00001f)) {
      x = fx, y = fy, tol = d, moved = 1;
    }
  }
  return moved;
}

// start and end are left untouched when no edge is found.
int CJMZheXian::FindEdgeNodes(float x, float y, CJMJieDian*& start, CJMJieDian*& end) const {
  const int e = FindEdgeAt(x, y);
  if (e < 0) return 0;
  start = m_links[static_cast<size_t>(e)];
  end = m_links[(static_cast<size_t>(e) + 1) % m_links.size()];
  return 1;
}

// Equal counts, and each vertex of the other lying on one of these, are enough; neither order nor
// direction is compared.
int CJMQuYu::SameOutline(const CJMQuYu& other) const {
  if (other.m_links.size() != m_links.size()) return 0;
  for (const CJMJieDian* n : other.m_links)
    if (!n || !HasVertexAt(n->m_fX, n->m_fY)) return 0;
  return 1;
}

// Works on IDs, so it can be used before the nodes are linked. The line may run either way along
// the edge.
int CJMQuYu::HasEdgeIDs(const CJMLianXian& line) const {
  const size_t n = m_ids.size();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t a = m_ids[i], b = m_ids[(i + 1) % n];
    if ((a == line.m_dwNode1 && b == line.m_dwNode2) || (a == line.m_dwNode2 && b == line.m_dwNode1)) return 1;
  }
  return 0;
}

// Joins two rings along the nodes they share, found by pointer. Both must be linked, run in the
// same sense and share one unbroken chain. With [1,2,3,4] and [2,5,6,3] the shared nodes are 2 and
// 3, and the result is [3,4,1,2,5,6]. Fewer than two shared nodes return 0 and change nothing.
int CJMQuYu::MergeWith(const CJMQuYu& other, std::vector<CJMJieDian*>& shared) {
  const int na = static_cast<int>(m_links.size()), nb = static_cast<int>(other.m_links.size());
  std::vector<CJMJieDian*> s;
  std::vector<int> ia, ib;
  int split = -1;
  for (int i = 0; i < na; ++i)
    for (int j = 0; j < nb; ++j)
      if (m_links[static_cast<size_t>(i)] == other.m_links[static_cast<size_t>(j)]) {
        s.push_back(m_links[static_cast<size_t>(i)]);
        ia.push_back(i);
        ib.push_back(j);
        // Only the first gap in this polygon's order counts: the chain starts after it.
        if (split < 0 && ia.size() >= 2 && ia[ia.size() - 1] - ia[ia.size() - 2] > 1)
          split = static_cast<int>(ia.size()) - 2;
        break;
      }
  const int ns = static_cast<int>(s.size());
  if (ns < 2) return 0;
  // Without a gap the chain runs from the first shared node to the last. With a gap, as in
  // [3,4,1,2], it wraps past the end: split marks its last node and first its beginning.
  if (split < 0) split = ns - 1;
  const int first = split + 1 > ns - 1 ? 0 : split + 1;
  std::vector<CJMJieDian*> a = m_links, b = other.m_links;
  // Each ring is turned to begin just after the chain, so its first na - ns or nb - ns nodes are
  // the ones not shared. The remainder handles a chain ending on the last index.
  std::rotate(a.begin(), a.begin() + (ia[static_cast<size_t>(split)] + 1) % na, a.end());
  std::rotate(b.begin(), b.begin() + (ib[static_cast<size_t>(first)] + 1) % nb, b.end());
  std::vector<CJMJieDian*> out{s[static_cast<size_t>(split)]};
  out.insert(out.end(), a.begin(), a.begin() + (na - ns));
  out.push_back(s[static_cast<size_t>(first)]);
  out.insert(out.end(), b.begin(), b.begin() + (nb - ns));
  SetNodes(out);
  // Hands the shared nodes back in chain order, beginning with its first node.
  std::rotate(s.begin(), s.begin() + first, s.end());
  shared = s;
  return 1;
}

// For a node of the chain, the one before it, with the first wrapping to the last. For a point
// lying on an edge, the start of that edge. A different node object at the same place as a vertex
// yields null.
CJMJieDian* CJMZheXian::PrevNode(const CJMJieDian* node) const {
  const int n = static_cast<int>(m_links.size());
  if (!node || n == 0) return nullptr;
  if (HasVertexAt(node->m_fX, node->m_fY)) {
    const int i = IndexOfNode(node);
    if (i < 0) return nullptr;
    return m_links[(i + n - 1) % n];
  }
  const int e = FindEdgeAt(node->m_fX, node->m_fY);
  return e < 0 ? nullptr : m_links[e];
}

// The counterpart of PrevNode: a point on an edge yields the end of that edge.
CJMJieDian* CJMZheXian::NextNode(const CJMJieDian* node) const {
  const int n = static_cast<int>(m_links.size());
  if (!node || n == 0) return nullptr;
  if (HasVertexAt(node->m_fX, node->m_fY)) {
    const int i = IndexOfNode(node);
    if (i < 0) return nullptr;
    return m_links[(i + 1) % n];
  }
  const int e = FindEdgeAt(node->m_fX, node->m_fY);
  return e < 0 ? nullptr : m_links[(e + 1) % n];
}

void jm_nodes::Save(ByteWriter& w, const Ids& ids) {
  w.I32(static_cast<int32_t>(ids.size()));
  for (uint32_t id : ids) w.U32(id);
}

void jm_nodes::Load(ByteReader& r, Ids& ids, Links& links) {
  const int32_t n = r.I32();
  // Old links are cleared even when the count is rejected, so none remain that disagree with the
  // IDs. They stay empty until Link is called.
  ids.clear();
  links.clear();
  if (!r.Ok() || !CountFits(r, n, 4)) return;
  for (int32_t i = 0; i < n && r.Ok(); ++i) ids.push_back(r.U32());
}

void CJMZheXian::SaveNodes(ByteWriter& w) const { jm_nodes::Save(w, m_ids); }

void CJMZheXian::LoadNodes(ByteReader& r) { jm_nodes::Load(r, m_ids, m_links); }

int CJMQuYu::SaveData(ByteWriter& w) const {
  CJMYuanSu::SaveData(w);
  SaveNodes(w);
  w.I32(m_nCaiLiao);
  w.I32(m_nQuYu2);
  w.I32(0);
  return 1;
}

int CJMQuYu::LoadData(ByteReader& r) {
  CJMYuanSu::LoadData(r);
  LoadNodes(r);
  m_nCaiLiao = r.I32();
  m_nQuYu2 = r.I32();
  // This value is read and dropped to keep the position right for the fields that follow.
  r.I32();
  return 1;
}

double CJMQuYu::SignedArea() const {
  std::vector<double> xs, ys;
  for (const CJMJieDian* n : m_links)
    if (n) xs.push_back(n->m_fX), ys.push_back(n->m_fY);
  if (xs.size() < 3) return 0;
  // The ring is closed by repeating its first vertex, so a triangle is passed as four points.
  xs.push_back(xs.front());
  ys.push_back(ys.front());
  return area_poli(static_cast<int>(xs.size()), xs.data(), ys.data());
}

int CJMQuYu::IsSimple() const {
  const int n = static_cast<int>(m_links.size());
  // The remainder makes the node after the last one the first, which gives the closing edge.
  auto p = [&](int i) { return m_links[i % n]; };
  // Tests pairs of edges that share no node, since neighbours always meet. For i = 0 the last edge
  // is left out because it ends in node 0; a four-sided ring thus tests 0 with 2 and 1 with 3.
  for (int i = 0; i + 2 < n; ++i)
    for (int j = i + 2; j < (i == 0 ? n - 1 : n); ++j) {
      const CJMJieDian *a = p(i), *b = p(i + 1), *c = p(j), *d = p(j + 1);
      if (!a || !b || !c || !d) continue;
      float ix, iy;
      if (JH_GetInterPoint_LineSection_LineSection(a->m_fX, a->m_fY, b->m_fX, b->m_fY, c->m_fX, c->m_fY, d->m_fX,
                                                   d->m_fY, ix, iy, 0.0001f))
        return 0;
    }
  return 1;
}

// Returns 1 when all points lie inside or on the border, also for an empty list, and -1 at the
// first one outside.
int CJMQuYu::ContainsPoints(const std::vector<std::array<float, 2>>& pts) const {
  std::vector<float> xs, ys;
  for (const CJMJieDian* n : m_links)
    if (n) xs.push_back(n->m_fX), ys.push_back(n->m_fY);
  for (const auto& q : pts) {
    // Border points are accepted first, because the crossing count below can go either way for
    // them.
    if (HasVertexAt(q[0], q[1]) || FindEdgeAt(q[0], q[1]) >= 0) continue;
    // Even-odd rule on the vertex ring.
    bool inside = false;
    // An edge counts only when its ends lie on different sides of the point's height, so the
    // divisor ys[j] - ys[i] is never zero.
    for (size_t i = 0, j = xs.size() - 1; i < xs.size(); j = i++)
      if ((ys[i] > q[1]) != (ys[j] > q[1]) && q[0] < (xs[j] - xs[i]) * (q[1] - ys[i]) / (ys[j] - ys[i]) + xs[i])
        inside = !inside;
    if (!inside) return -1;
  }
  return 1;
}

int CJMLunKuo::SaveData(ByteWriter& w) const {
  CJMQuYu::SaveData(w);
  w.I32(m_nNiShiZhen);
  w.I32(0);
  return 1;
}

int CJMLunKuo::LoadData(ByteReader& r) {
  CJMQuYu::LoadData(r);
  m_nNiShiZhen = r.I32();
  r.I32();
  return 1;
}

int CJMJinRunXian::SaveData(ByteWriter& w) const {
  CJMYuanSu::SaveData(w);
  SaveNodes(w);
  // Two constants end the record; the loader reads them and throws them away.
  w.I32(1);
  w.F32(1.0f);
  return 1;
}

int CJMJinRunXian::LoadData(ByteReader& r) {
  CJMYuanSu::LoadData(r);
  LoadNodes(r);
  r.I32();
  r.F32();
  return 1;
}

int CJMFenBuHeZai::SaveData(ByteWriter& w) const {
  CJMYuanSu::SaveData(w);
  jm_nodes::Save(w, m_ids);
  w.I32(static_cast<int32_t>(m_fLengths.size()));
  for (float s : m_fLengths) w.F32(s);
  w.F32(m_fQ1);
  w.F32(m_fQ2);
  w.I32(m_nFangXiang);
  w.F32(m_fJiaoDu);
  w.I32(m_bFanXiang);
  w.I32(1);
  w.F32(1.0f);
  return 1;
}

int CJMFenBuHeZai::LoadData(ByteReader& r) {
  CJMYuanSu::LoadData(r);
  jm_nodes::Load(r, m_ids, m_links);
  const int32_t m = r.I32();
  m_fLengths.clear();
  // The lengths belong to the nodes one to one; any other count is a damaged record.
  if (m != static_cast<int32_t>(m_ids.size()) || !CountFits(r, m, 4)) {
    // The fields after the lengths are left as they were, and the caller learns of the damage from
    // the reader, not from the return value.
    r.Fail();
    return 1;
  }
  for (int32_t i = 0; i < m && r.Ok(); ++i) m_fLengths.push_back(r.F32());
  m_fQ1 = r.F32();
  m_fQ2 = r.F32();
  m_nFangXiang = r.I32();
  m_fJiaoDu = r.F32();
  m_bFanXiang = r.I32();
  r.I32();
  r.F32();
  return 1;
}

// Interpolates by distance along the chain, not by node number. With lengths 0, 2, 10 and
// intensities 10 to 20, node 1 gets 10 + 2 / 10 * 10 = 12. A chain without lengths has the first
// intensity throughout.
float CJMFenBuHeZai::GetIntensity(int i) const {
  const int n = static_cast<int>(m_fLengths.size());
  if (n == 0) return m_fQ1;
  const float total = m_fLengths[n - 1];
  if (total <= 0) return m_fQ1;
  const float s = m_fLengths[std::clamp(i, 0, n - 1)];
  return m_fQ1 + s / total * (m_fQ2 - m_fQ1);
}

// The force points opposite to the tail. A direction code outside 0 to 4 falls back to -90,
// straight down.
float CJMFenBuHeZai::GetDirectionAngle(int i) const {
  if (m_nFangXiang < 0 || m_nFangXiang > 4) return -90;
  return TailAngle(i) - 180;
}

// Running totals from the first node: (0,0), (3,4), (3,10) give 0, 5, 11. They are stored, so they
// need measuring again after nodes are moved or inserted. The links must be complete, as they are
// not checked for null.
void CJMFenBuHeZai::MeasureLengths() {
  m_fLengths.assign(m_links.size(), 0.0f);
  for (size_t i = 1; i < m_links.size(); ++i)
    m_fLengths[i] = m_fLengths[i - 1] + static_cast<float>(get_dist(m_links[i - 1]->m_fX, m_links[i - 1]->m_fY,
                                                                    m_links[i]->m_fX, m_links[i]->m_fY));
}

int CJMMaoGan::SaveData(ByteWriter& w) const {
  CJMYuanSu::SaveData(w);
  w.F32(m_fX1);
  w.F32(m_fY1);
  w.F32(m_fX2);
  w.F32(m_fY2);
  w.I32(m_nJinDai);
  w.I32(1);
  w.F32(1.0f);
  return 1;
}

int CJMMaoGan::LoadData(ByteReader& r) {
  CJMYuanSu::LoadData(r);
  m_fX1 = r.F32();
  m_fY1 = r.F32();
  m_fX2 = r.F32();
  m_fY2 = r.F32();
  m_nJinDai = r.I32();
  r.I32();
  r.F32();
  return 1;
}

// An unknown kind gives null, which the caller must handle; layers come from NewLayer instead.
std::unique_ptr<CGouJian> NewComponentOfKind(int kind) {
  switch (kind) {
    case kJMNode: return std::make_unique<CJMJieDian>();
    case kJMLine: return std::make_unique<CJMLianXian>();
    case kJMRegion: return std::make_unique<CJMQuYu>();
    case kJMOutline: return std::make_unique<CJMLunKuo>();
    case kJMSoil: return std::make_unique<CJMTuCeng>();
    case kJMEmpty: return std::make_unique<CJMKongGouJian>();
    case kJMPhreatic: return std::make_unique<CJMJinRunXian>();
    case kJMLoad: return std::make_unique<CJMFenBuHeZai>();
    case kJMAnchor: return std::make_unique<CJMMaoGan>();
    default: return nullptr;
  }
}

// ---- container --------------------------------------------------------------------

uint32_t CObjectUndoContain::GetNextID(int kind) {
  // The kind fills the top byte and the serial the lower 24 bits: kind 3 with serial 5 gives
  // 0x03000005. Serials start at 1 for each kind.
  uint32_t& s = m_serial[static_cast<uint8_t>(kind)];
  ++s;
  return (static_cast<uint32_t>(kind & 0xFF) << 24) | (s & 0xFFFFFF);
}

// Must run before a change, as it saves the list as it stands. Further changes while the step is
// open share that snapshot and are undone together. A new step drops the redo list, which no
// longer follows from the current state.
void CObjectUndoContain::Touch() {
  if (m_stepOpen) return;
  m_undo.push_back(m_items);
  m_redo.clear();
  m_stepOpen = true;
}

void CObjectUndoContain::Reindex() {
  m_index.clear();
  for (const Item& c : m_items) m_index.emplace(c->GetID(), c.get());
}

void CObjectUndoContain::AddGoujian(std::unique_ptr<CGouJian> c) {
  if (!c) return;
  Touch();
  // The index entry is made before the move, which leaves c empty.
  m_index.emplace(c->GetID(), c.get());
  m_items.push_back(std::move(c));
}

void CObjectUndoContain::DeleteGouJian(const CGouJian* c) {
  auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Item& i) { return i.get() == c; });
  if (it == m_items.end()) return;
  Touch();
  m_items.erase(it);
  // The index holds plain pointers, so it is rebuilt to lose the one just removed. Components that
  // refer to the deleted one are not changed here.
  Reindex();
}

// Replaces the component by a clone, so the snapshot keeps the old state. Callers must edit the
// returned pointer and no longer use c; links in other components still lead to the old object
// until Relink runs.
CGouJian* CObjectUndoContain::Modify(const CGouJian* c) {
  auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Item& i) { return i.get() == c; });
  if (it == m_items.end()) return nullptr;
  Touch();
  *it = Item(c->Clone());
  // Assignment is needed here, as emplace would keep the entry for the old object.
  m_index[(*it)->GetID()] = it->get();
  return it->get();
}

CGouJian* CObjectUndoContain::FindGouJian(uint32_t id) const {
  auto it = m_index.find(id);
  return it == m_index.end() ? nullptr : it->second;
}

void CObjectUndoContain::Reset() {
  m_items.clear();
  m_layers.clear();
  m_index.clear();
  m_undo.clear();
  m_redo.clear();
  m_stepOpen = false;
  m_serial.fill(0);
}

// Swaps the current list with the last snapshot and keeps it for Redo. Closing the step makes the
// next change take a fresh snapshot.
int CObjectUndoContain::Undo() {
  if (m_undo.empty()) return 0;
  m_redo.push_back(std::move(m_items));
  m_items = std::move(m_undo.back());
  m_undo.pop_back();
  m_stepOpen = false;
  // Reindex must come before Relink, which looks nodes up in the index. Relinking is needed
  // because components shared between snapshots may still point to nodes of the state just left.
  Reindex();
  Relink();
  return 1;
}

int CObjectUndoContain::Redo() {
  if (m_redo.empty()) return 0;
  m_undo.push_back(std::move(m_items));
  m_items = std::move(m_redo.back());
  m_redo.pop_back();
  m_stepOpen = false;
  Reindex();
  Relink();
  return 1;
}

// Returns how many elements could not find all their nodes; components that are not elements, such
// as nodes, are passed over.
int CObjectUndoContain::Relink() {
  int missing = 0;
  for (const Item& c : m_items)
    if (auto* e = dynamic_cast<CJMYuanSu*>(c.get()); e && !e->LinkGouJian(*this)) ++missing;
  return missing;
}

// Raises each kind's serial to the highest in use, so that new IDs do not repeat existing ones:
// nodes with serials 1, 2 and 7 make the next one 8.
void CObjectUndoContain::AdoptSerials() {
  m_serial.fill(0);
  for (const Item& c : m_items) {
    uint32_t& s = m_serial[static_cast<uint8_t>(c->get_Gjlx())];
    s = std::max(s, c->GetID() & 0xFFFFFF);
  }
}
