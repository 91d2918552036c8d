// The cross-section model: its components, material and reinforcement tables,
// background grid and display settings; its ".ctmd" file and the export of a
// complex-layer text model for the slope stability program.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "drawkit3d/frect.h"
#include "model/Components.h"

class CDXF_3D;

struct CBeiJing {
  int32_t m_bShow = 0;
  float m_fX0 = 0, m_fY0 = 0, m_fZ0 = 0;
  std::array<std::string, 3> m_strJianJu;  // spacing texts per axis, "1.0*60" = 60 spacings of 1.0
  void SaveData(ByteWriter& w) const;
  void LoadData(ByteReader& r);
  // The spacings of an axis (0, 1 or 2).
  std::vector<float> GetJianJu(int axis) const;
  // The grid's world rectangle (mm): from its origin over every spacing of x and y.
  CFRect GetFrect() const;
};

struct CJMSetting {
  int nUnused1 = 8, bRuler = 1, bLegend = 1;
  int bNodes = 1, bNodeLabels = 0, nNodeColour = 1, nNodeSelColour = 5;
  float fNodeRadius = 50;
  int bLines = 1, bLineLabels = 0, nLineColour = 0, nLineSelColour = 3;
  int bRegions = 1, bRegionLabels = 0, bFill = 1, nRegionColour = 8, nRegionSelColour = 5;
  float fRegionWidth = 100;
  int bOutlines = 1, nOutlineColour = 8, nOutlineSelColour = 1;
  float fOutlineWidth = 150;
  int bPhreatic = 1, nPhreaticColour = 5, nPhreaticSelColour = 1;
  float fPhreaticWidth = 200;
  int bLoads = 1, nUnused28 = 1, nUnused29 = 2;
  float fMaxArrow = 2000, fUnused31 = 500;
  int bAnchors = 1;
  // A region outside the container: never drawn and never stored.
  CJMQuYu m_Scratch;
};

// A material: a name and 28 four-byte fields, kept as stored so that the
// fields the editor does not show travel through files unchanged.
struct CJMCaiLiao {
  static constexpr size_t kMaxName = 999;
  // The name cut, at a whole character, to the bytes a stored record holds.
  static std::string FittedName(const std::string& utf8);
  CJMCaiLiao();
  std::string m_strName = "素填土";
  std::array<uint32_t, 29> m_f{};  // by declaration number 1..28; [0] unused

  float F(int n) const;
  void SetF(int n, float v);
  float Gamma() const { return F(6); }
  float GammaSat() const { return F(7); }
  float C() const { return F(9); }
  float Phi() const { return F(10); }
  int Pattern() const { return static_cast<int>(m_f[26]); }
  uint32_t Colour() const { return m_f[28]; }
  // 0 when written; 1 when read, 0 for a record the reader found damaged.
  int SaveData(ByteWriter& w) const;
  int LoadData(ByteReader& r);
};

struct CJMJinDai {
  std::string m_strName = "支护";
  int16_t m_nUnused = 1;
  int m_nType = 0;  // 0 锚杆, 1 预应力锚索, 2 土工布, 3 土钉, 4 花管, 5 挡土墙
  float m_fMaoGuChang = 6.0f;
  float m_fZhouChang = 0.4f;
  float m_fJianJu = 1.0f;
  float m_fKangLaLi = 100.0f;
  float m_fNianJie = 40.0f;
  int m_nFangXiang = 0;  // 0 平行于支护方向, 1 与滑面相切
  uint32_t m_nColour = 0xFF00FF;
};

// The records of the slope program's complex-layer text model, each written
// as its lines (line feed ended) onto the text being made.
struct CJMHeZaiRec {  // a load piece on a surface segment
  float m_fDist = 1, m_fWidth = 2, m_fQ1 = 50, m_fQ2 = 50, m_fDir = 270;
  int Write(std::string& out) const;
};

struct CJMPoXianRec {  // a surface segment (m) with its load pieces
  static constexpr int kMaxPieces = 10;
  // In double, as the projections have always been printed.
  double m_fDx = 10, m_fDy = 5;
  int m_nHeZai = 0;
  std::array<CJMHeZaiRec, kMaxPieces> m_HeZai;
  int Write(std::string& out) const;
};

struct CJMTuCengRec {  // a soil region: its vertex references and strengths
  static constexpr int kMaxRefs = 300;
  int m_nRefs = 0;
  std::array<int, kMaxRefs> m_Refs{};
  float m_fGamma = 18, m_fGammaSat = 20, m_fC = 10, m_fPhi = 25;
  float m_fPoreCoef = 0.1f;
  int m_nKind = 0;
  float m_fCw = 10, m_fPhiw = 25;
  float m_fTau = 35, m_fGrowth = 0, m_fTauw = 35, m_fGrowthw = 0;
  int Write(std::string& out) const;
};

struct CJMMaoGanRec {  // an anchor, its values in file order
  float m_fHeight = 0, m_fSpacing = 0, m_fLength = 0;
  double m_fAngle = 0;  // degrees; in double, so float rounding of the points stays off the sixth decimal
  float m_fForce = 0, m_fBonded = 0, m_fPerimeter = 0, m_fBond = 0;
  float m_fV9 = 1, m_fV10 = 0, m_fV11 = 0;
  int Write(std::string& out) const;
};

// A ruler step (m) rounded up to a readable value; the decimals to print it with.
int RoundRulerStep(float& step);

class CJMData;
// The process's model: the first one made, until it goes.
extern CJMData* G_pJMData;

class CJMData {
 public:
  static constexpr int kMaxCaiLiao = 100;
  static constexpr int kMaxJinDai = 100;
  static constexpr const char* kIdentifier = "Varnoth Cuttingmend DataFile Version 1.0";

  CJMData();
  ~CJMData();
  CJMData(const CJMData&) = default;
  CJMData& operator=(const CJMData&) = default;
  void SetDefaultMaterials();
  // One more row of the material table (the record standing there comes back); 0 at 100, told.
  int AddMaterial();
  // Drops the last row (0 when there is none); regions using it keep their index.
  int RemoveLastMaterial();

  // ---- queries ----
  CObjectUndoContain& GetContainer() { return m_Contain; }
  const CObjectUndoContain& GetContainer() const { return m_Contain; }
  CJMJieDian* FindNode(float x, float y) const;
  CJMLianXian* FindLine(float px, float py, float qx, float qy) const;
  std::vector<CGouJian*> CollectKind(int kind) const;
  // What a zoom to everything shows (world mm): the components and the background grid.
  CFRect GetExtent() const;
  CJMLunKuo* GetOutline() const;
  // Adds the (x, y) of every vertex of the outline to the region; the number added.
  int GetOutlineRegion(CFRegion& region) const;
  CJMJinRunXian* GetPhreaticLine() const;
  // Empties `nodes` and fills it with the first phreatic line's nodes in order;
  // without a phreatic line 0, and `nodes` is left as it was.
  int GetPhreaticNodes(std::vector<CJMJieDian*>& nodes) const;
  int HasLoads() const;
  int HasAnchors() const;
  // Appends every line linking the node (by its ID); the number appended.
  int LinesAtNode(const CJMJieDian* node, std::vector<CJMLianXian*>& list) const;
  // LinesAtNode, each line followed by the lines lying on it that the list
  // does not hold yet: a move must take a line's twins along with it.
  int LinesAtNodeWithTwins(const CJMJieDian* node, std::vector<CJMLianXian*>& list) const;
  // With bit value 2 of `kinds` set: appends every line (this one included)
  // whose ends lie within 0.001 of the line's ends, either way round.
  int CoincidentLines(const CJMLianXian* line, std::vector<CJMLianXian*>& list, int kinds) const;
  // Some polygon (region, soil region or outline) has a vertex at the node.
  int IsPolygonVertex(const CJMJieDian* node) const { return IsOtherPolygonVertex(node, nullptr); }
  // Some polygon (region, soil region or outline) other than `except` has a vertex at the node.
  int IsOtherPolygonVertex(const CJMJieDian* node, const CGouJian* except = nullptr) const;
  // Some polygon other than `except` has the line's nodes as neighbours.
  int IsSharedEdge(const CJMLianXian* line, const CGouJian* except) const;
  int IsVisible(const CGouJian* c) const;
  int CanUndo() const { return m_Contain.CanUndo(); }
  int CanRedo() const { return m_Contain.CanRedo(); }
  int Undo();
  int Redo();
  uint32_t NextID(int kind) { return m_Contain.GetNextID(kind); }

  // ---- the only ways the container changes (each change undoable) ----
  int InsertComponent(std::unique_ptr<CGouJian> c);
  int RemoveComponent(const CGouJian* c);
  int RemoveComponents(const std::vector<CGouJian*>& list);
  void UpdateOutlineFlag() { m_bHasOutline = GetOutline() ? 1 : 0; }
  // Where a component's number is keyed: a node's point, a line's midpoint;
  // other kinds leave x and y as they are.
  void GetLabelPoint(int kind, const CGouJian& c, float& x, float& y) const;
  // Numbers the components of each kind for display: nodes from left to right
  // and, at one x, from the bottom up; lines by their midpoints; the other
  // kinds in the order they were made.
  void NumberAll();
  void NumberKind(int kind);
  // Every component rebuilds what it derives (ReGen), before a tool works on them.
  void ReGenAll();

  // ---- file ----
  // The stored image of the model.
  std::string SaveImage();
  // Reads a stored image into this model; on a foreign or damaged image the
  // model is left as it was, the reason told, and 0 returned.
  int LoadImage(const std::string& stored);
  // The component section at the reader's place: the count N read, each
  // record made by its kind and added (layer records name their layer), then
  // linked; -1 for a damaged section.
  int LoadGouJian(ByteReader& r);
  int SavectmdFile(const char* path);
  int LoadctmdFile(const char* path);

  // ---- drawing ----
  // The screen drawing, each component in its status byte: the background dots
  // and every visible component in container order. The int is not read.
  void Draw(CDC* dc, const CFCoor& coor, int unused = 0) const;
  // Kinds without a screen drawing of their own (placeholders, layers) draw nothing.
  void DrawGouJian(CDC* dc, const CFCoor& coor, const CGouJian* g) const;
  void DrawBeiJing(CDC* dc, const CFCoor& coor) const;
  // Along the bottom and left of the mapping's device area; 0 when switched off.
  int DrawRuler(CDC* dc, const CFCoor& coor) const;
  void DrawTuCengLegend(CDC* dc, const CFCoor& coor) const;
  // The visible components in a drawing, each in the colour of its status
  // (normal, selected, or 2: frame colour 15) from the display settings.
  void DrawDXF(CDXF_3D& dxf) const;
  // 1 drawn, 0 not drawn (a line without both nodes); kinds without a drawing give 1.
  int DrawGouJianDXF(CDXF_3D& dxf, const CGouJian& g) const;
  // The drawing as a DXF file; 0 when it cannot be written (an older file is kept).
  int SaveDxf(const char* path) const;

  // ---- export ----
  // The text model; empty with the reason when the receiving program could not hold it.
  std::string ExportText(std::string* why) const;
  // Writes the text model (whole, atomically); 0 with the reason told when it cannot.
  int ExportSlipcalModel(const char* path) const;
  int GetGroundSurface(std::vector<CJMJieDian*>& surface, std::vector<CJMJieDian*>& bottom) const;
  std::vector<CJMJieDian*> GetFreeNodes() const;
  // One record per surface segment with its load pieces; the number of surface points less one.
  int BuildSegmentRecords(std::vector<CJMPoXianRec>& records, const std::vector<CJMJieDian*>& surface) const;
  // One record per soil region; their number, or -1 with the reason when a
  // region turns at a corner that is neither on the ground nor a node, or at
  // more corners than a record holds.
  int BuildRegionRecords(std::vector<CJMTuCengRec>& records, const std::vector<CJMJieDian*>& surface,
                         const std::vector<CJMJieDian*>& nodes, std::string* why = nullptr) const;
  // One record per anchor, heights from the origin's y; the header's two codes
  // from the first anchor (left as they are without one). The number of anchors.
  int BuildAnchorRecords(std::vector<CJMMaoGanRec>& records, float oy, float& kind, float& direction) const;

  CBeiJing m_BeiJing;
  CJMSetting m_Setting;

 private:
  CObjectUndoContain m_Contain;

 public:
  int m_nCaiLiao = 10;
  std::array<CJMCaiLiao, kMaxCaiLiao> m_CaiLiao;
  int m_nJinDai = 10;
  std::array<CJMJinDai, kMaxJinDai> m_JinDai;
  int m_bHasOutline = 0;
  int m_bPointEntry = 0;
  int m_nReserved = 0;
};

// The elementary edits and compound commands of the mouse tools. Each public
// command is one undo step and leaves every link rebuilt.
class CJMEdit {
 public:
  using Point = std::array<float, 2>;
  explicit CJMEdit(CJMData& model) : m(model) {}

  // 0 a node is there already, 1 created, -1 created but no soil-region edge passes through it.
  uint32_t NewID(int kind) { return m.NextID(kind); }
  // 1 added; 0 refused (null, a node where one stands, a line without both
  // nodes, shorter than 0.5 mm or where one runs already), and then destroyed.
  int AddComponent(std::unique_ptr<CGouJian> c);
  int AddComponents(std::vector<std::unique_ptr<CGouJian>> list);
  int DeleteComponent(const CGouJian* c);
  int DeleteComponents(const std::vector<CGouJian*>& list);
  // Links the line to a and b from the smaller x (then y); 0 when a and b
  // stand at one place, the line left as it was.
  static int OrderLineNodes(CJMJieDian* a, CJMJieDian* b, CJMLianXian& line);
  // 0 a node is there already, 1 created, -1 created but split was asked and
  // no edge of a polygon of `kind` passes through it.
  int AddNode(Point p, int kind, bool split);
  // The node at p put into the edges it lies on of every polygon of `kind`, the
  // edges' lines halved; 1 when some polygon took it.
  int InsertNodeIntoEdges(Point p, int kind);
  int AddPolyline(const std::vector<Point>& pts);
  int DeleteLine(CJMLianXian* line);
  // With its lines first when asked.
  int DeleteNode(CJMJieDian* node, bool withLines = false);
  // With clean-up its corners no other polygon turns at and its edges no other
  // polygon has go too, but a corner a remaining line, a load or a phreatic
  // line still links stays: they would be left hanging.
  int DeletePolygon(CJMZheXian* polygon, bool cleanUp);

  // The slope outline and the soil region filling it, from the picked list in
  // click order (a closing click on the first point is moved 5 mm right in it);
  // null when fewer than two corners remain.
  CJMLunKuo* CreateOutline(std::vector<Point>& pts);
  int DeleteAll();
  // DeleteAll when something is selected; 0 for an empty selection.
  int DeleteAllIfSelected(const std::vector<CGouJian*>& selection);
  int DivideRegions(std::vector<Point> pts);
  int SetRegionMaterial(const std::vector<CGouJian*>& regions, int material);
  // Merges each further region of the list into the first; a region that does
  // not share one chain of corners with it is left as it is. 0 when fewer than
  // two regions are given, else 1.
  int MergeRegions(const std::vector<CGouJian*>& regions);
  // 0 when the move is below a millimetre; loads over moved nodes are measured again.
  int MoveNodes(float dx, float dy, const std::vector<CJMJieDian*>& nodes);
  CJMJinRunXian* AddPhreaticLine(const std::vector<Point>& pts);
  int DeletePhreaticLine();
  // DeletePhreaticLine when something is selected; 0 for an empty selection.
  int DeleteSelectedPhreatic(const std::vector<CGouJian*>& selection);
  // A load along the outline from the first picked point to the second; null
  // when none can be made (the tool gives two points).
  CJMFenBuHeZai* AddDistributedLoad(const std::vector<Point>& pts);
  // An anchor from the first point to the second (its anchored end); 1 when
  // made, 0 when not given exactly two points.
  int AddAnchor(const std::vector<Point>& pts);
  int DeleteSelected(const std::vector<CGouJian*>& selection);
  // Changes the fields of a component through a copy, so the change is undoable.
  // With joinLast the change belongs to the undo step before it (a value typed
  // in right after the component was drawn).
  template <class T, class F>
  T* Change(const T* c, F&& change, bool joinLast = false) {
    if (joinLast)
      m.GetContainer().JoinLastStep();
    else
      Begin();
    T* copy = m.GetContainer().ModifyAs(c);
    if (copy) change(*copy);
    End();
    return copy;
  }

 private:
  void Begin() { m.GetContainer().BeginStep(); }
  void End();
  int AcceptLine(const CJMLianXian& line) const;
  CJMTuCeng* NewRegionFrom(const std::vector<Point>& face);
  CJMData& m;
};
