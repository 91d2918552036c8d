// The components of a cross-section: nodes, the lines between them, polygons
// of nodes (regions, the slope outline, the phreatic line), distributed loads
// and anchors, with their undoable container.
//
// Components refer to nodes by ID; the node pointers they also hold are a
// cache that the container rebuilds after every change, undo and redo, so a
// pointer is never trusted across edits.
#pragma once

#include <array>
#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "calcore/FCoor.h"
#include "calcore/FRegion.h"
#include "drawkit3d/frect.h"
#include "mfc/cstring.h"

// Kinds, carried in the high byte of every ID.
enum JMKind : int {
  kJMNode = 1,
  kJMLine = 2,
  kJMRegion = 3,
  kJMOutline = 4,
  kJMSoil = 5,
  kJMEmpty = 6,
  kJMPhreatic = 7,
  kJMLoad = 9,
  kJMAnchor = 16,
  kJMLayer = 0x99,
  kJMAnyKind = 255,
};

// Little-endian records in memory; a read past the end marks the reader failed
// and yields zeros, so a damaged file is noticed once, at the end of a record.
class ByteWriter {
 public:
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void U32(uint32_t v);
  void F32(float v);
  void Raw(const std::string& s) { m_bytes += s; }
  void Text(const std::string& utf8);  // int32 GBK length, then the GBK bytes
  size_t Size() const { return m_bytes.size(); }
  std::string& Bytes() { return m_bytes; }

 private:
  std::string m_bytes;
};

class ByteReader {
 public:
  explicit ByteReader(const std::string& bytes) : m_bytes(bytes) {}
  int32_t I32() { return static_cast<int32_t>(U32()); }
  uint32_t U32();
  uint32_t PeekU32() const;
  float F32();
  std::string Raw(size_t n);
  // A GBK text of at most maxBytes, returned as UTF-8; longer marks the reader failed.
  std::string Text(size_t maxBytes);
  bool Seek(size_t pos);
  size_t Pos() const { return m_pos; }
  size_t Remaining() const { return m_bytes.size() - m_pos; }
  bool Ok() const { return m_ok; }
  void Fail() { m_ok = false; }

 private:
  const std::string& m_bytes;
  size_t m_pos = 0;
  bool m_ok = true;
};

class CObjectUndoContain;
class CJMJieDian;
class CGouJianLayer;
class CDC;
class CDXF_3D;
struct CJMSetting;

// The display settings of the process's model, set when the model is made;
// null before. The loads' hit tests and extents reach for the arrow length there.
extern CJMSetting* G_pJMSetting;

// The shape test every own hit test shares. A shape without vertices passes;
// one whose vertices all lie in the query passes; otherwise a window test
// (mode non-zero) fails and a crossing test (mode 0) passes when the query
// meets the shape.
int RegionInRegion(const CFRegion& query, const CFRegion& shape, int mode);
// The strip 20 mm wide centred on the segment from A to B, ending at A and B.
CFRegion EdgeBand(float ax, float ay, float bx, float by);

// The extent of a component with nothing to show: it stands nowhere, so it
// hits no query and a union with it keeps the other rectangle.
inline CFRect NoExtent() { return {FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX}; }
inline bool IsNoExtent(const CFRect& r) { return r.left > r.right || r.top > r.bottom; }

// The virtual operations are declared in the order of the library's table:
// the editor's classes override them in place and add theirs after them.
class CGouJian {
 public:
  int get_m_byteStatus() const { return m_byteStatus; }
  // 0 normal, 1 selected, 2 drawn by the base drawing alone.
  virtual void set_m_byteStatus(uint8_t s) { m_byteStatus = s; }
  // Hands the colour of a normal component over to its layer.
  virtual int UseLayerColor(CDXF_3D& pen) const;
  // The base drawing: a node's ring and a line's stroke; own drawings call it last.
  virtual int Draw(CDC* dc, const CFCoor& coor) const;

  // Selection by a query in world mm: mode 0 crossing (touching is enough),
  // non-zero window (the whole shape inside). 1 hit, 0 not. Without an own
  // shape a component is judged by its extent; the rectangle test likewise.
  // The bands are fixed in world mm, so the view's mapping is not read.
  virtual int HitTest(const CFRegion& query, int mode, const CFCoor& coor = CFCoor()) const;
  virtual int HitTest(const CFRect& query, int mode, const CFCoor& coor = CFCoor()) const;
  // The extent in world mm; NoExtent() for a component with nothing to show.
  virtual CFRect GetFrect(const CFCoor& = CFCoor()) const { return NoExtent(); }
  // The editor keeps no derived geometry to rebuild, nor handles to drag:
  // these keep the base behaviour in every kind.
  virtual int ReGen() { return 1; }
  virtual int HitTestJiaDian(CPoint& /*device*/, const CFCoor& /*coor*/) const { return 0; }
  virtual int GetCatchPoint(unsigned int /*kinds*/, std::vector<CFPoint>& /*points*/) const { return 0; }
  virtual ~CGouJian() = default;
  virtual int DrawDXF(CDXF_3D& pen) const = 0;
  virtual std::unique_ptr<CGouJian> Clone() const = 0;
  virtual int GetJiaDian(std::vector<CFPoint>& /*handles*/) const { return 0; }
  virtual int OnDragJiaDian(int /*handle*/, CFPoint /*to*/, CString /*text*/) { return 0; }
  virtual int OnLButtonDown(CFPoint /*at*/) { return 0; }
  // The common part: ID and layer name. Both give 1; a damaged record is
  // told by the reader's state, once the whole file has been read.
  virtual int LoadData(ByteReader& r);
  virtual int SaveData(ByteWriter& w) const;

  uint32_t GetID() const { return m_dwGouJianID; }
  uint32_t get_m_dwGouJianID() const { return m_dwGouJianID; }
  int get_Gjlx() const { return static_cast<int>(m_dwGouJianID >> 24); }
  void SetID(uint32_t id) { m_dwGouJianID = id; }
  static int GetNextGouJianType(const ByteReader& r) { return static_cast<int>(r.PeekU32() >> 24); }

  std::string m_strLayer = "0";
  // The container's layer of that name, where a file's layer record asked for it.
  CGouJianLayer* m_pLayer = nullptr;
  // The number shown beside the component; given afresh before every repaint.
  int m_nNumber = 0;

 protected:
  // Opens a component's DXF drawing: the pen state saved and its layer taken.
  void BeginDXF(CDXF_3D& pen) const;

 private:
  uint32_t m_dwGouJianID = 0;
  uint8_t m_byteStatus = 0;
};

class CJMJieDian : public CGouJian {
 public:
  int DrawDXF(CDXF_3D& pen) const override;
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CJMJieDian>(*this); }
  int SaveData(ByteWriter& w) const override;
  int LoadData(ByteReader& r) override;
  CFRect GetFrect(const CFCoor& = CFCoor()) const override { return {m_fX, m_fY, m_fX, m_fY}; }
  float m_fX = 0, m_fY = 0;
};

class CJMYuanSu : public CGouJian {
 public:
  int SaveData(ByteWriter& w) const override;
  int LoadData(ByteReader& r) override;
  // Rebuilds the node links from the stored IDs: 1 linked, 0 a target is missing.
  virtual int LinkGouJian(const CObjectUndoContain& c) = 0;
  std::array<int32_t, 3> m_nYuanSu = {1, -1, 0};
};

// A shape: an element with an outline of its own.
class CJMTuXing : public CJMYuanSu {
 public:
  // The shape's outline in world mm.
  virtual CFRegion GetRegion() const = 0;
};

// The node lists that chains and loads keep: links rebuilt from stored IDs.
namespace jm_nodes {
using Links = std::vector<CJMJieDian*>;
using Ids = std::vector<uint32_t>;
int Link(const CObjectUndoContain& c, const Ids& ids, Links& links);
void Set(const Links& nodes, Links& links, Ids& ids);
int IndexOf(const Links& links, const CJMJieDian* node);
void Save(ByteWriter& w, const Ids& ids);
void Load(ByteReader& r, Ids& ids, Links& links);
CFRegion Region(const Links& links);
}  // namespace jm_nodes

class CJMLianXian : public CJMYuanSu {
 public:
  int DrawDXF(CDXF_3D& pen) const override;
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CJMLianXian>(*this); }
  int SaveData(ByteWriter& w) const override;
  int LoadData(ByteReader& r) override;
  int LinkGouJian(const CObjectUndoContain& c) override;
  CFRect GetFrect(const CFCoor& coor = CFCoor()) const override;
  int HitTest(const CFRegion& query, int mode, const CFCoor& coor = CFCoor()) const override;
  using CGouJian::HitTest;
  void SetNodes(CJMJieDian* a, CJMJieDian* b);
  CJMJieDian* m_pNode1 = nullptr;
  CJMJieDian* m_pNode2 = nullptr;
  uint32_t m_dwNode1 = 0, m_dwNode2 = 0;
  // A move turns the links to run from left to right again while the stored
  // IDs keep their order; the links then run from the second ID to the first.
  // Not stored: a line read from a file links its IDs in their order.
  bool m_bLinksTurned = false;
};

// A chain of nodes: closed for regions and the outline, open for the phreatic line.
class CJMZheXian : public CJMTuXing {
 public:
  int LinkGouJian(const CObjectUndoContain& c) override;
  // The node points in order.
  CFRegion GetRegion() const override;
  // The bounding rectangle of the node points.
  CFRect GetFrect(const CFCoor& coor = CFCoor()) const override;
  void SetNodes(const std::vector<CJMJieDian*>& nodes);
  void InsertNode(size_t at, CJMJieDian* node);
  int HasEdge(const CJMLianXian& line) const;
  int HasNode(const CJMJieDian* node) const;
  int HasVertexAt(float x, float y) const;
  int IndexOfNode(const CJMJieDian* node) const;
  // Index of the first edge (i to i+1, the last one closing on vertex 0) within 0.1 of the point, or -1.
  int FindEdgeAt(float x, float y) const;
  // The end nodes of that edge; 0 when no edge passes within 0.1 of the point.
  int FindEdgeNodes(float x, float y, CJMJieDian*& start, CJMJieDian*& end) const;
  // Catches a point on the closed polygon's edges. With force the point goes to
  // the nearest edge (the first of equally near ones): its perpendicular foot,
  // or the nearer end when the foot lies beyond it; the result is then 1 for any
  // polygon with an edge. Without force only an edge nearer than tol whose foot
  // lies on it catches, and tol comes back as the distance caught.
  int SnapToEdge(float& x, float& y, double& tol, bool force) const;
  CJMJieDian* PrevNode(const CJMJieDian* node) const;
  CJMJieDian* NextNode(const CJMJieDian* node) const;
  size_t Count() const { return m_ids.size(); }

  std::vector<CJMJieDian*> m_links;
  std::vector<uint32_t> m_ids;

 protected:
  void SaveNodes(ByteWriter& w) const;
  void LoadNodes(ByteReader& r);
};

class CJMQuYu : public CJMZheXian {
 public:
  // The hatch fill of its material; a region draws no outline of its own.
  int Draw(CDC* dc, const CFCoor& coor) const override;
  int DrawDXF(CDXF_3D& pen) const override;
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CJMQuYu>(*this); }
  int SaveData(ByteWriter& w) const override;
  int LoadData(ByteReader& r) override;
  // A polygon is selected as a whole: the shape test of its vertices' region.
  int HitTest(const CFRegion& query, int mode, const CFCoor& coor = CFCoor()) const override;
  int HitTest(const CFRect& query, int mode, const CFCoor& coor = CFCoor()) const override { return HitTest(CFRegion(query), mode, coor); }
  int IsSimple() const;
  // 1 when every point is a vertex, on an edge or inside; else -1.
  int ContainsPoints(const std::vector<std::array<float, 2>>& pts) const;
  double SignedArea() const;
  // Both have as many corners, and every corner of `other` is one of this polygon's.
  int SameOutline(const CJMQuYu& other) const;
  // The line's node IDs follow each other in the ID list (the closing pair too), either way round.
  int HasEdgeIDs(const CJMLianXian& line) const;
  // Takes in `other`, which shares one chain of corners with this polygon:
  // this polygon's own corners from the chain's end on to its start, then the
  // other's own corners. `shared` gets the chain from its start. 0 with fewer
  // than two shared corners, nothing changed.
  int MergeWith(const CJMQuYu& other, std::vector<CJMJieDian*>& shared);
  int m_nCaiLiao = 0;
  int32_t m_nQuYu2 = 0;
};

class CJMTuCeng : public CJMQuYu {
 public:
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CJMTuCeng>(*this); }
};

class CJMLunKuo : public CJMQuYu {
 public:
  int Draw(CDC* dc, const CFCoor& coor) const override;
  int DrawDXF(CDXF_3D& pen) const override;
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CJMLunKuo>(*this); }
  int SaveData(ByteWriter& w) const override;
  int LoadData(ByteReader& r) override;
  // The outline is selected by its edges, each a band 20 mm wide: a window
  // must hold every band, a crossing query touch one.
  int HitTest(const CFRegion& query, int mode, const CFCoor& coor = CFCoor()) const override;
  using CJMQuYu::HitTest;
  int m_nNiShiZhen = 1;  // 1 counter-clockwise vertex order, 0 clockwise
};

class CJMJinRunXian : public CJMZheXian {
 public:
  int Draw(CDC* dc, const CFCoor& coor) const override;
  int DrawDXF(CDXF_3D& pen) const override;
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CJMJinRunXian>(*this); }
  int SaveData(ByteWriter& w) const override;
  int LoadData(ByteReader& r) override;
  // By the bands of the drawn segments only: the line does not close.
  int HitTest(const CFRegion& query, int mode, const CFCoor& coor = CFCoor()) const override;
  using CGouJian::HitTest;
};

// A load along a chain of nodes, with the node lists of its own.
class CJMFenBuHeZai : public CJMTuXing {
 public:
  int Draw(CDC* dc, const CFCoor& coor) const override;
  // A load has no DXF drawing.
  int DrawDXF(CDXF_3D&) const override { return 1; }
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CJMFenBuHeZai>(*this); }
  int SaveData(ByteWriter& w) const override;
  int LoadData(ByteReader& r) override;
  int LinkGouJian(const CObjectUndoContain& c) override { return jm_nodes::Link(c, m_ids, m_links); }
  // A load is hit where one of its segments' bands, on the side where
  // mode-0 arrows stand and as deep as the longest arrow, passes the shape test.
  int HitTest(const CFRegion& query, int mode, const CFCoor& coor = CFCoor()) const override;
  int HitTest(const CFRect& query, int mode, const CFCoor& coor = CFCoor()) const override { return HitTest(CFRegion(query), mode, coor); }
  // Each node with a square of three arrow lengths on its arrow side.
  CFRect GetFrect(const CFCoor& coor = CFCoor()) const override;
  // The node points in order.
  CFRegion GetRegion() const override { return jm_nodes::Region(m_links); }
  void SetNodes(const std::vector<CJMJieDian*>& nodes) { jm_nodes::Set(nodes, m_links, m_ids); }
  int HasNode(const CJMJieDian* node) const { return IndexOfNode(node) >= 0 ? 1 : 0; }
  int IndexOfNode(const CJMJieDian* node) const { return jm_nodes::IndexOf(m_links, node); }
  size_t Count() const { return m_ids.size(); }
  float GetIntensity(int i) const;
  float GetDirectionAngle(int i) const;
  // The direction t (degrees) in which the tail of the arrow at segment i lies.
  float TailAngle(int i) const;
  // Cumulative lengths from the linked nodes.
  void MeasureLengths();

  float m_fQ1 = 50, m_fQ2 = 50;
  int m_nFangXiang = 0;  // direction mode 0..4
  float m_fJiaoDu = 90;  // degrees
  int m_bFanXiang = 1;   // reverse flag
  std::vector<CJMJieDian*> m_links;
  std::vector<uint32_t> m_ids;
  std::vector<float> m_fLengths;
};

class CJMMaoGan : public CJMTuXing {
 public:
  int Draw(CDC* dc, const CFCoor& coor) const override;
  // An anchor has no DXF drawing.
  int DrawDXF(CDXF_3D&) const override { return 1; }
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CJMMaoGan>(*this); }
  int SaveData(ByteWriter& w) const override;
  int LoadData(ByteReader& r) override;
  // An anchor holds its points itself: nothing to link.
  int LinkGouJian(const CObjectUndoContain&) override { return 1; }
  // The band 20 mm wide along the anchor.
  CFRegion GetRegion() const override { return EdgeBand(m_fX1, m_fY1, m_fX2, m_fY2); }
  int HitTest(const CFRegion& query, int mode, const CFCoor& = CFCoor()) const override { return RegionInRegion(query, GetRegion(), mode); }
  int HitTest(const CFRect& query, int mode, const CFCoor& coor = CFCoor()) const override { return HitTest(CFRegion(query), mode, coor); }
  CFRect GetFrect(const CFCoor& coor = CFCoor()) const override;
  float m_fX1 = 0, m_fY1 = 0, m_fX2 = 0, m_fY2 = 0;
  int m_nJinDai = 0;
};

// A layer: its name is the common part's; line type and three integers follow.
class CGouJianLayer : public CGouJian {
 public:
  // A layer names a layer and draws nothing.
  int DrawDXF(CDXF_3D&) const override { return 1; }
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CGouJianLayer>(*this); }
  int SaveData(ByteWriter& w) const override;
  int LoadData(ByteReader& r) override;
  std::string m_strLineType = "CONTINUOUS";
  std::array<int32_t, 3> m_nLayer = {0, 0, 1};
};

// What a file's layer record reads into; never made by the editor's commands.
class CJMGouJianLayer : public CGouJianLayer {
 public:
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CJMGouJianLayer>(*this); }
};

class CJMKongGouJian : public CGouJian {
 public:
  // A placeholder is never drawn, not even by the base drawing.
  int Draw(CDC*, const CFCoor&) const override { return 1; }
  int DrawDXF(CDXF_3D&) const override { return 1; }
  std::unique_ptr<CGouJian> Clone() const override { return std::make_unique<CJMKongGouJian>(*this); }
};

// A new component of a kind, with its construction values; null for a kind not known.
std::unique_ptr<CGouJian> NewComponentOfKind(int kind);

// The components in insertion order. Changes between two BeginStep calls form
// one undo step; the state before the step's first change is what Undo gives
// back. Components are shared between states and never changed in place once
// in the container: Modify hands out a copy that takes the original's place.
class CObjectUndoContain {
 public:
  using Item = std::shared_ptr<CGouJian>;

  uint32_t GetNextID(int kind);
  void BeginStep() { m_stepOpen = false; }
  // The next change belongs to the step before it (when there is one).
  void JoinLastStep() { m_stepOpen = !m_undo.empty(); }
  void AddGoujian(std::unique_ptr<CGouJian> c);
  void DeleteGouJian(const CGouJian* c);
  // A copy of c standing in its place, to be changed by the caller; null when c is not held.
  CGouJian* Modify(const CGouJian* c);
  template <class T>
  T* ModifyAs(const T* c) {
    return static_cast<T*>(Modify(c));
  }
  CGouJian* FindGouJian(uint32_t id) const;
  const std::vector<Item>& Items() const { return m_items; }
  // The layers named by the files read: kept apart from the components, never
  // undone and never written back.
  CGouJianLayer* FindLayer(const std::string& name) const;
  CGouJianLayer* NewLayer(const std::string& name);
  const std::vector<std::shared_ptr<CGouJianLayer>>& Layers() const { return m_layers; }
  // The union of the extents of the components that have one; 0 (and an empty
  // rectangle) when none has.
  int GetMaxRect(CFRect& rect) const;
  // Drops every component and the history (a fresh model, a file read).
  void Reset();
  void ForgetHistory() {
    m_undo.clear();
    m_redo.clear();
    m_stepOpen = false;
  }
  int Undo();
  int Redo();
  int CanUndo() const { return static_cast<int>(m_undo.size()); }
  int CanRedo() const { return static_cast<int>(m_redo.size()); }
  // Rebuilds every component's node pointers; the count of components whose targets are not all held.
  int Relink();
  // After a file read: IDs are issued above the largest held.
  void AdoptSerials();

 private:
  void Touch();
  void Reindex();
  std::vector<Item> m_items;
  std::vector<std::shared_ptr<CGouJianLayer>> m_layers;
  std::unordered_map<uint32_t, CGouJian*> m_index;
  std::vector<std::vector<Item>> m_undo, m_redo;
  bool m_stepOpen = false;
  std::array<uint32_t, 256> m_serial{};
};
