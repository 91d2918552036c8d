// A headless host for drawing-bridge modules: a drawing database with
// entities, symbol tables and extended data, DXF save and load, an editor
// that answers from a script, a command registry and a message loop for
// hooks. Modules and the program that loads them share one Host object, so
// this library is built shared.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace arx {

// Statuses a module can see. Modules compare some of them by number (a wrong
// class as 46, an entity not open for write as 45), so those keep the host's
// numbers; the others are this stand-in's own.
enum class ErrorStatus : int {
  eOk = 0,
  eInvalidInput = 3,
  eKeyNotFound = 6,
  eDuplicateKey = 15,
  eWasErased = 16,
  eNullObjectId = 34,
  eWasOpenForWrite = 44,
  eNotOpenForWrite = 45,
  eNotThatKindOfClass = 46,
  eFileNotFound = 51,
  eBadDxfFile = 72,
  eFileWriteError = 124,
  eNotApplicable = 360,
  eInvalidBlockName = 391,
  eWrongObjectType = 392,
};
const char* StatusText(ErrorStatus s);

// Answers of the editor's input functions.
constexpr int RTNORM = 5100;
constexpr int RTNONE = 5000;
constexpr int RTCAN = -5002;
constexpr int RTERROR = -5001;

struct Point3 {
  double x = 0, y = 0, z = 0;
  bool operator==(const Point3&) const = default;
};

struct Point2 {
  double x = 0, y = 0;
  bool operator==(const Point2&) const = default;
};

// Plane transformation for column vectors; the translation is the last column.
struct Matrix2d {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Point2 Apply(const Point2& p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2], m[1][0] * p.x + m[1][1] * p.y + m[1][2]};
  }
  // (A * B) applies B first.
  Matrix2d operator*(const Matrix2d& b) const {
    Matrix2d r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j];
    return r;
  }
};

// Affine map p' = M p + t (row-major 3x3 and a translation).
struct Matrix3d {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double t[3] = {0, 0, 0};
  static Matrix3d Translation(double dx, double dy, double dz);
  Point3 Apply(const Point3& p) const;
  // The map within a plane: the plane of the normal at the elevation, in
  // its own coordinates (the arbitrary-axis rule for its x axis), onto its
  // image in the image plane's own coordinates. The normal and elevation
  // become the image plane's. A normal of no length, or a map that folds
  // the plane onto a line, gives the identity and changes nothing.
  Matrix2d ConvertToLocal(Point3& normal, double& elevation) const;
};

using ObjectId = std::int64_t;  // 0 is the null id

// The name of an entity or of a selection set as the editor's functions take
// it: two numbers, both always given (a list of ids in braces is then never
// taken for one).
struct AdsName {
  AdsName() = default;
  AdsName(long first, long second) : a(first), b(second) {}
  long a = 0, b = 0;
};

// One item of an extended-data chain: group code and value.
struct ResBuf {
  int code = 0;
  std::variant<std::int64_t, double, std::string, Point3> value;
  bool operator==(const ResBuf&) const = default;
};
using ResBufChain = std::vector<ResBuf>;

// Construction lines and rays reach past any box; R12 files have neither, so
// they are not written to DXF.
enum class EntityKind { Line, Circle, Arc, Text, Point, Polyline, BlockRef, XLine, Ray, AlignedDimension };

constexpr int kColorByLayer = 256;

struct Entity {
  EntityKind kind = EntityKind::Line;
  std::string layer = "0";
  std::string linetype = "BYLAYER";
  Point3 p0, p1;           // line ends; centre / insertion / position in p0; xline and ray direction in p1
                           // a dimension's extension-line points in p0 and p1, its dimension-line point in p2
  Point3 p2;
  double radius = 0;       // circle, arc; text height
  double a0 = 0, a1 = 0;   // arc start and end angles (degrees); text rotation in a0
  std::string text;
  // A text's alignment: horizontal 0 left, 1 centre, 2 right, 3 aligned, 4
  // middle, 5 fit; vertical 0 baseline, 1 bottom, 2 middle, 3 top. Any but
  // left on the baseline places the text by its alignment point, in p1.
  int horzMode = 0, vertMode = 0;
  int color = kColorByLayer;     // colour index
  double widthFactor = 1;        // text
  std::string style = "STANDARD";  // text style; a dimension's dimension style
  std::vector<Point2> verts;     // lightweight polyline
  std::vector<double> bulges;    // per vertex; none: straight
  bool closed = false;           // lightweight polyline
  std::vector<double> startWidths, endWidths;  // per vertex; none: the default (-1)
  double constantWidth = 0;      // lightweight polyline: the width of vertices without their own
  double thickness = 0;          // along the normal
  Point3 normal{0, 0, 1};        // the plane's normal (a polyline's elevation is p0.z)
  Point3 scale{1, 1, 1};         // block reference; its rotation (degrees) in a0
  std::string block;             // the block a reference shows; its position in p0
  bool visible = true;
  ResBufChain xdata;       // every application's chain, each led by its 1001 name
  void TransformBy(const Matrix3d& m);
  // The geometric box; false when the entity has none (an empty polyline).
  // A text is its insertion point and a polyline its vertices (arcs between
  // them aside): the host's fonts and curve maths are not here.
  bool Extents(Point3& min, Point3& max) const;
};

// A plane area bounded by closed loops (straight and arc edges, a bulge per
// vertex as a polyline has), not in any database. A region made from a curve
// has one loop; an intersection can leave several apart from one another.
class Region {
 public:
  struct Loop {
    std::vector<Point2> verts;
    std::vector<double> bulges;  // one per vertex: the edge to the next
  };
  // One region per closed curve: a closed polyline of three or more
  // vertices, or of two with an arc between them; others are eInvalidInput.
  static ErrorStatus CreateFromCurves(const std::vector<const Entity*>& curves, std::vector<Region>& regions);
  struct AreaProps {
    double perimeter = 0, area = 0;
    Point2 centroid;
    double momInertia[2] = {0, 0};  // about the world x and y axes
    double prodInertia = 0;         // about the world axes
    double prinMoments[2] = {0, 0};  // about the centroid, larger first
    Point2 prinAxes[2];
    double radiiGyration[2] = {0, 0};  // from the axis moments
  };
  ErrorStatus GetAreaProp(AreaProps& out) const;
  // Every loop's vertices, loop after loop.
  std::vector<Point2> Verts() const;
  const std::vector<Loop>& Loops() const { return m_loops; }
  bool IsEmpty() const { return m_loops.empty(); }
  // This region becomes its intersection with the other: no loop when they
  // do not overlap (a touch along an edge or at a point has no area). Both
  // may be concave. Arc edges are first cut into chords that lie nowhere
  // farther than kChordTolerance times the arc's radius from it, so the
  // result's edges are straight.
  static constexpr double kChordTolerance = 1e-6;
  ErrorStatus Intersect(const Region& other);

 private:
  std::vector<Loop> m_loops;
};

class RxObject;

// A class of the host's runtime class system: its name, its parent's name
// and a maker of a new, empty object of it.
class RxClass {
 public:
  using Maker = std::function<std::unique_ptr<RxObject>()>;
  RxClass(std::string name, std::string parent, Maker maker)
      : m_name(std::move(name)), m_parent(std::move(parent)), m_maker(std::move(maker)) {}
  const std::string& name() const { return m_name; }
  // The parent's record in the class dictionary; null for a root class.
  const RxClass* myParent() const;
  // True for the class itself and every class it derives from.
  bool isDerivedFrom(const RxClass* other) const;
  // Null for a class registered without a maker.
  std::unique_ptr<RxObject> create() const { return m_maker ? m_maker() : nullptr; }

 private:
  std::string m_name, m_parent;
  Maker m_maker;
};

// The system registry's "ClassDictionary": the host's own classes
// ("AcRxObject", "AcDbDwgFiler") are there from the start; a module adds
// its own. Records live until the process ends, as the classes' code does.
class ClassDictionary {
 public:
  static const RxClass* Find(const std::string& name);
  // Registers the class when its name is not there yet; the record under
  // the name either way.
  static const RxClass* Add(std::string name, std::string parent, RxClass::Maker maker);
};

// An object of the runtime class system.
class RxObject {
 public:
  virtual ~RxObject() = default;
  virtual const RxClass* isA() const { return ClassDictionary::Find("AcRxObject"); }
};

// What an object writes itself into. Each kind of reference to another
// object has its own operation; a filer that only collects references
// ignores the rest.
class DwgFiler : public RxObject {
 public:
  const RxClass* isA() const override { return ClassDictionary::Find("AcDbDwgFiler"); }
  virtual ErrorStatus filerStatus() const { return m_status; }
  // The first failure a filer met, kept until reset.
  virtual void setFilerStatus(ErrorStatus s) { m_status = s; }
  virtual void resetFilerStatus() { m_status = ErrorStatus::eOk; }
  virtual int filerType() const { return 0; }
  virtual ErrorStatus writeHardOwnershipId(ObjectId) { return ErrorStatus::eOk; }
  virtual ErrorStatus writeSoftOwnershipId(ObjectId) { return ErrorStatus::eOk; }
  virtual ErrorStatus writeHardPointerId(ObjectId) { return ErrorStatus::eOk; }
  virtual ErrorStatus writeSoftPointerId(ObjectId) { return ErrorStatus::eOk; }
  virtual ErrorStatus writeInt32(std::int32_t) { return ErrorStatus::eOk; }
  virtual ErrorStatus writeDouble(double) { return ErrorStatus::eOk; }
  virtual ErrorStatus writeString(const std::string&) { return ErrorStatus::eOk; }
  virtual ErrorStatus writePoint3d(const Point3&) { return ErrorStatus::eOk; }
  virtual ErrorStatus seek(long, int) { return ErrorStatus::eOk; }
  virtual long tell() const { return 0; }

 private:
  ErrorStatus m_status = ErrorStatus::eOk;
};

// A named record of a symbol table; `values` holds what the record keeps
// besides its name (a dimension style's arrowhead blocks, a layer's colour).
struct SymbolRecord {
  std::string name;
  std::map<std::string, std::string> values;
};

// A non-graphical object a module keeps in a drawing (an extension record):
// its class name and a chain of values.
struct DbObject {
  std::string className = "XRECORD";
  ResBufChain data;
};

// A named set of entities; an anonymous group's name is "*A<n>".
struct Group {
  ObjectId id = 0;
  std::string name;
  std::vector<ObjectId> entities;
};

// Symbol tables by their DXF name: "LAYER", "LTYPE", "STYLE", "DIMSTYLE",
// "APPID", "BLOCK_RECORD", "UCS", "VIEW", "VPORT".
class Database {
 public:
  Database();
  ObjectId Append(Entity e);          // into the current space
  Entity* Open(ObjectId id);          // nullptr when unknown or erased; in the space or in a block
  const Entity* Open(ObjectId id) const;
  ErrorStatus Erase(ObjectId id);
  std::vector<ObjectId> SpaceIds() const;  // current space, drawing order, erased left out

  // The table to change in place. Records are found by name through an index
  // that this call lets go (it is made again at the next look-up): rename a
  // record with RenameRecord, which keeps the index.
  std::vector<SymbolRecord>& Table(const std::string& name);
  const std::vector<SymbolRecord>* FindTable(const std::string& name) const;
  SymbolRecord* FindRecord(const std::string& table, const std::string& name);
  const SymbolRecord* FindRecord(const std::string& table, const std::string& name) const;
  // Adds a record unless one of that name (letter case aside) exists; true when added.
  bool AddRecord(const std::string& table, SymbolRecord r);
  // Gives a record a new name, and a block record's entities with it:
  // eKeyNotFound when there is none, eDuplicateKey when another record has
  // the new name, eInvalidInput for an empty one.
  ErrorStatus RenameRecord(const std::string& table, const std::string& name, const std::string& newName);

  // Blocks hold entities as the current space does: each has an id that
  // Open, Erase and the rest take. A block is made (with its record) when it
  // does not exist; its entities' ids come in drawing order.
  const std::vector<ObjectId>& Block(const std::string& name);
  const std::vector<ObjectId>* FindBlock(const std::string& name) const;  // null when none
  ObjectId AppendToBlock(const std::string& name, Entity e);
  // The block's entities become these (those it had are erased).
  void SetBlock(const std::string& name, std::vector<Entity> ents);
  // Copies of the block's entities in order; none for a block that does not exist.
  std::vector<Entity> BlockEntities(const std::string& name) const;
  // The block that holds the entity; false for one of the current space and
  // for any other id.
  bool OwnerBlock(ObjectId id, std::string* name = nullptr) const;

  // Symbol records are objects too: an id for one (made on first request),
  // the null id when there is no such record.
  ObjectId RecordId(const std::string& table, const std::string& name);
  bool IsRecord(ObjectId id) const { return m_records.count(id) != 0; }
  // The table and name of a record's id; false for any other id.
  bool RecordOf(ObjectId id, std::string& table, std::string& name) const {
    auto it = m_records.find(id);
    if (it == m_records.end()) return false;
    table = it->second.first;
    name = it->second.second;
    return true;
  }
  // Removes a record (its id with it); eKeyNotFound when there is none.
  ErrorStatus EraseRecord(const std::string& table, const std::string& name);
  // Ends the open of an object. A close can fail (the host's disk or memory);
  // tests arm the next close's failure.
  ErrorStatus Close(ObjectId id);
  void FailNextClose(ErrorStatus s) { m_closeFailure = s; }

  // An entity writes its fields: its kind, its layer (a hard pointer to the
  // layer record), its geometry, a reference's block (a hard pointer),
  // extended data's texts and what watches it (soft pointers: its groups,
  // then its other reactors).
  ErrorStatus DwgOut(ObjectId id, DwgFiler& filer);

  const std::string& CurrentLayer() const { return m_clayer; }
  ErrorStatus SetCurrentLayer(const std::string& name);

  // The group dictionary: a name ("*": a new anonymous "*A<n>") to a group
  // object holding entity ids. eDuplicateKey for a name already stored.
  ErrorStatus AddGroup(const std::string& name, std::vector<ObjectId> ids, ObjectId* groupId);
  ObjectId GroupId(const std::string& name) const;  // null when none
  const std::vector<ObjectId>* GroupEntities(ObjectId groupId) const;
  std::vector<std::string> GroupNames() const;
  // The groups that hold the entity, in the order they were made.
  std::vector<ObjectId> GroupsOf(ObjectId entity) const;
  // Removes the group and its name; the entities stay. eKeyNotFound when none.
  ErrorStatus EraseGroup(ObjectId groupId);

  // The group as an object, for reading and changing its members; null for
  // an id that is no group. Ended with Close.
  Group* OpenGroup(ObjectId id);
  // Objects that watch an entity besides its groups (the host's persistent
  // reactors: a module's extension object, say). eKeyNotFound for an id that
  // is not an entity.
  ErrorStatus AddReactor(ObjectId entity, ObjectId watcher);
  // The id of an entity (of the space or of a block) from its open
  // pointer; null for anything else.
  ObjectId IdOf(const Entity* e) const;

  // The current space as a record. It is in no table: a drawing's spaces
  // are not listed among its blocks here.
  SymbolRecord& CurrentSpaceRecord() { return m_spaceRecord; }
  // The current space's id, the same for the drawing's life; it is no
  // record's, so nothing that walks the tables meets it.
  ObjectId CurrentSpaceId() {
    if (!m_spaceId) m_spaceId = m_next++;
    return m_spaceId;
  }

  // What a new entity takes unless told otherwise, besides the current
  // layer: colour index, linetype, text style and text height. A linetype
  // or style without a record is eKeyNotFound, a height of 0 or less
  // eInvalidInput; the value is then kept.
  int CurrentColor() const { return m_ccolor; }
  void SetCurrentColor(int c) { m_ccolor = c; }
  const std::string& CurrentLinetype() const { return m_cltype; }
  ErrorStatus SetCurrentLinetype(const std::string& name);
  const std::string& CurrentTextStyle() const { return m_cstyle; }
  ErrorStatus SetCurrentTextStyle(const std::string& name);
  double CurrentTextSize() const { return m_ctextsize; }
  ErrorStatus SetCurrentTextSize(double h);

  // The named-object dictionary: keys (letter case aside) to extension
  // objects the drawing owns. Adding takes the object over (obj is left
  // empty); it is eInvalidInput for an empty key or no object and
  // eDuplicateKey for a key in use, and then obj stays the caller's.
  // Removing takes the entry only, the object stays.
  ErrorStatus NodAdd(const std::string& key, std::unique_ptr<DbObject>& obj, ObjectId* id);
  ObjectId NodGet(const std::string& key) const;  // null when none
  ErrorStatus NodRemove(const std::string& key);  // eKeyNotFound when none
  std::vector<std::string> NodKeys() const;
  DbObject* OpenObject(ObjectId id);  // null for an id that is no extension object

  // The purge filter: the list keeps only what nothing refers to (records
  // no entity, layer or reference uses, in the space or in blocks; the
  // records every drawing has are always in use). Nothing is erased.
  void PurgeFilter(std::vector<ObjectId>& ids) const;
  // Erases every record nothing uses, over again until none is left (a
  // block that goes can free its layers); the number erased through count.
  ErrorStatus Purge(int* count = nullptr);
  // Whether anything uses the record (see PurgeFilter).
  bool RecordInUse(const std::string& table, const std::string& name) const;

  // A viewport record's view ("*ACTIVE": the current one): centre and size
  // in drawing units and the target. eKeyNotFound without such a record.
  struct Viewport {
    Point2 centre;
    double width = 0, height = 0;
    Point3 target;
  };
  ErrorStatus GetViewport(const std::string& name, Viewport& v) const;
  ErrorStatus SetViewport(const std::string& name, const Viewport& v);
  // The box of the current space's entities; false when none has one.
  bool Extents(Point3& min, Point3& max) const;

  // The drawing's modification flags (DBMOD).
  long DbMod() const { return m_dbmod; }
  void SetDbMod(long v) { m_dbmod = v; }
  bool UndoRecording() const { return m_undo; }
  void SetUndoRecording(bool on) { m_undo = on; }

  // R12-style ASCII DXF with the tables above and every entity's extended
  // data. precision: the decimal places of the entities' real values, 0 to
  // 16 (more is eInvalidInput, nothing written); below 0 each value as
  // short as reads back the same.
  ErrorStatus DxfOut(const std::string& path, int precision = -1) const;
  // A file with a value its field cannot hold (a colour of 1e20, a text
  // alignment of 9) is eBadDxfFile, the drawing kept; DxfInRefusal then
  // names the field and the value, and is empty after any other reading.
  ErrorStatus DxfIn(const std::string& path);
  const std::string& DxfInRefusal() const { return m_dxfInRefusal; }
  // The file the drawing was last read from; empty for one made in memory.
  const std::string& FileName() const { return m_fileName; }

 private:
  ObjectId m_next = 1;
  std::vector<ObjectId> m_space;
  std::map<ObjectId, Entity> m_entities;
  std::map<std::string, std::vector<SymbolRecord>> m_tables;
  // Position of each record by its letter-case-folded name, per table; made
  // again when the table was handed out for change or has another length.
  struct RecordIndex {
    std::unordered_map<std::string, std::size_t> at;
    std::size_t indexed = 0;
    bool stale = true;
  };
  mutable std::map<std::string, RecordIndex> m_recordIndex;
  std::string m_dxfInRefusal;
  std::string m_fileName;
  std::size_t RecordPosition(const std::string& table, const std::string& name) const;  // npos when none
  const std::string& BlockKey(const std::string& name);
  std::unordered_map<std::string, std::vector<ObjectId>> m_blocks;  // by the record's name
  std::map<ObjectId, std::string> m_owners;              // entities of blocks
  std::map<ObjectId, std::pair<std::string, std::string>> m_records;
  ErrorStatus m_closeFailure = ErrorStatus::eOk;
  std::string m_clayer = "0";
  bool m_undo = true;
  std::map<std::string, ObjectId> m_groupNames;
  std::map<ObjectId, Group> m_groups;
  std::vector<std::pair<std::string, ObjectId>> m_nod;
  std::map<ObjectId, DbObject> m_objects;
  std::map<ObjectId, std::vector<ObjectId>> m_reactors;
  SymbolRecord m_spaceRecord{"*Model_Space", {}};
  ObjectId m_spaceId = 0;
  int m_ccolor = kColorByLayer;
  std::string m_cltype = "BYLAYER", m_cstyle = "STANDARD";
  double m_ctextsize = 2.5;
  int m_anonymousGroups = 0;
  long m_dbmod = 0;
};

// Walks a symbol table's records as they were when it was made, passing
// over records erased since.
class SymbolTableIterator {
 public:
  SymbolTableIterator(Database& db, const std::string& table);
  void Start();
  bool Done() const { return m_pos >= m_ids.size(); }
  void Step();
  ObjectId RecordId() const { return Done() ? 0 : m_ids[m_pos]; }
  SymbolRecord* Record() const;  // valid until its table changes

 private:
  void Skip();
  Database* m_db;
  std::string m_table;
  std::vector<ObjectId> m_ids;
  std::size_t m_pos = 0;
};

// Walks the entities of the current space as they were when it was made
// (passing over those erased since), or of a block.
class BlockIterator {
 public:
  // Null: the current space.
  BlockIterator(Database& db, const char* block);
  void Start();
  bool Done() const { return m_pos >= Count(); }
  void Step();
  ObjectId EntityId() const { return Done() ? 0 : m_ids[m_pos]; }
  Entity* GetEntity() const;

 private:
  std::size_t Count() const { return m_ids.size(); }
  void Skip();
  Database* m_db;
  std::vector<ObjectId> m_ids;
  std::size_t m_pos = 0;
};

// Scripted input: each input call takes the next item.
struct ScriptItem {
  // Drag: the cursor moves there without a pick (what a drag samples).
  // Select: the user picks the entities in ids (one pick takes the first).
  enum Kind { Text, Pick, Cancel, Enter, Drag, Select } kind = Enter;
  std::string text;
  Point3 point;
  std::vector<ObjectId> ids;
  static ScriptItem Str(std::string s) { return {Text, std::move(s), {}, {}}; }
  static ScriptItem At(double x, double y, double z = 0) { return {Pick, {}, {x, y, z}, {}}; }
  static ScriptItem Esc() { return {Cancel, {}, {}, {}}; }
  static ScriptItem Return() { return {Enter, {}, {}, {}}; }
  static ScriptItem Move(double x, double y, double z = 0) { return {Drag, {}, {x, y, z}, {}}; }
  static ScriptItem Choose(std::vector<ObjectId> ids) { return {Select, {}, {}, std::move(ids)}; }
};

class Editor {
 public:
  void Script(std::vector<ScriptItem> items);
  // A string up to the first space (spaces not allowed) or the whole text.
  int GetString(bool allowSpaces, const std::string& prompt, std::string& out);
  int GetPoint(const std::string& prompt, Point3& out);
  // One entity picked on screen; RTNONE for a pick that hit nothing.
  int EntSel(const std::string& prompt, ObjectId& out);
  // A selection of any number of entities.
  int SSGet(std::vector<ObjectId>& out);
  // Where the cursor is in drawing coordinates; false when it is not over
  // the drawing view.
  bool Cursor(Point3& out) const;
  void SetCursor(const Point3& p, bool overView = true) {
    m_cursor = p;
    m_cursorOverView = overView;
  }
  // Whether the drawing view has the keyboard focus.
  bool ViewHasFocus() const { return m_viewFocus; }
  void SetViewFocus(bool on) { m_viewFocus = on; }
  // Entities redrawn on screen, in order.
  void Draw(ObjectId id) { m_drawn.push_back(id); }
  const std::vector<ObjectId>& Drawn() const { return m_drawn; }
  // The file dialog answers from the same script: a text is the chosen path.
  int FileDialog(const std::string& title, const std::string& defaultName, std::string& out);
  // One raw input event: type 5 a cursor move, 3 a picked point, 2 a key
  // (its code in key); RTCAN when the user cancels or the script is spent.
  int GrRead(int& type, Point3& point, int& key);
  // The next drag sample: 0 a move, 1 a pick, 2 Enter, 3 a text, -1 a cancel.
  int DragSample(Point3& point, std::string& text);
  // Drags a selection: the sampler sees every cursor position (to show the
  // selection there); RTNORM with the picked point, RTNONE for Enter, RTCAN
  // for a cancel.
  int DragGen(const std::string& prompt, const std::function<void(const Point3&)>& sample, Point3& out);
  // Drawing units per screen pixel of the current view.
  double UnitsPerPixel() const { return m_unitsPerPixel; }
  void SetUnitsPerPixel(double u) { m_unitsPerPixel = u; }
  void Print(const std::string& text) { m_output += text; }
  // A message box answers OK (1) and is kept for the caller to read.
  int MessageBox(const std::string& text, unsigned type) {
    m_boxes.push_back(text);
    (void)type;
    return 1;
  }
  const std::vector<std::string>& Boxes() const { return m_boxes; }
  const std::string& Output() const { return m_output; }
  const std::vector<std::string>& Prompts() const { return m_prompts; }
  std::string LastDialogDefault() const { return m_lastDialogDefault; }
  bool ScriptEmpty() const { return m_script.empty(); }
  void Reset();

 private:
  bool Next(ScriptItem& item);
  std::vector<ScriptItem> m_script;
  std::size_t m_pos = 0;
  std::string m_output;
  std::vector<std::string> m_prompts;
  std::string m_lastDialogDefault;
  std::vector<std::string> m_boxes;
  double m_unitsPerPixel = 0.5;
  Point3 m_cursor;
  bool m_cursorOverView = false;
  bool m_viewFocus = false;
  std::vector<ObjectId> m_drawn;
};

// The host's drag loop: a derived jig samples input, updates what it drags
// and the loop ends on a pick, a cancel or an empty answer.
class EdJig {
 public:
  enum DragStatus { kNormal = 0, kOther = -3, kCancel = -4, kNull = -5, kNoChange = -6 };
  virtual ~EdJig() = default;
  DragStatus drag();
  int UserInputControls() const { return m_controls; }
  int SpecialCursorType() const { return m_cursor; }

 protected:
  virtual DragStatus sampler() = 0;
  virtual bool update() = 0;
  virtual Entity* entity() const = 0;
  DragStatus acquirePoint(Point3& p, const Point3& base);
  DragStatus acquireDist(double& d, const Point3& base);
  DragStatus acquireAngle(double& a, const Point3& base);
  DragStatus acquireString(std::string& s);
  void setUserInputControls(int c) { m_controls = c; }
  void setSpecialCursorType(int c) { m_cursor = c; }

 private:
  DragStatus Sample(Point3& p, std::string* text);
  bool m_final = false;
  int m_controls = 0;
  int m_cursor = 0;
};

// The host's graphics view for a window, headless: it keeps the camera and
// the device rectangle and records every navigation call. View coordinates
// have x to the right, y up the screen and z towards the eye; device pixels
// here count y upwards from the viewport's centre line.
class GsView {
 public:
  struct Call {
    std::string op;  // "dolly", "zoom", "roll", "orbit", "setView", "setMode"
    double a = 0, b = 0;
    Point3 v;
  };
  void SetViewport(int minX, int minY, int maxX, int maxY);
  void GetViewport(int& minX, int& minY, int& maxX, int& maxY) const;
  // A zero-length up vector stands for the view's own y (world y, or world z
  // when looking along y).
  void SetView(const Point3& position, const Point3& target, const Point3& up, double fieldWidth, double fieldHeight,
               bool perspective);
  Point3 Position() const { return m_position; }
  Point3 Target() const { return m_target; }
  Point3 UpVector() const { return m_up; }
  double FieldWidth() const { return m_fieldW; }
  double FieldHeight() const { return m_fieldH; }
  bool IsPerspective() const { return false; }
  Matrix3d ViewingMatrix() const;      // world to view
  Matrix3d WorldToDeviceMatrix() const;  // world to device pixels
  void Dolly(const Point3& viewVector);  // moves eye and target together
  void Zoom(double factor);              // > 1 shows less
  void Roll(double angle);
  void Orbit(double horizontal, double vertical);
  void SetMode(int mode);
  int Mode() const { return m_mode; }
  void Invalidate() { ++m_invalidations; }
  void Update() { ++m_updates; }
  void EraseAll() { m_calls.push_back({"eraseAll", 0, 0, {}}); }
  int Updates() const { return m_updates; }
  const std::vector<Call>& Calls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }

 private:
  void Axes(Point3& x, Point3& y, Point3& z) const;
  int m_vp[4] = {0, 0, 0, 0};
  Point3 m_position{0, 0, 1}, m_target, m_up{0, 1, 0};
  double m_fieldW = 1, m_fieldH = 1;
  int m_mode = 0;
  int m_invalidations = 0, m_updates = 0;
  std::vector<Call> m_calls;
};

// A copy-data message as a window receives it: the data word and the bytes.
struct CopyData {
  unsigned long data = 0;
  std::vector<unsigned char> bytes;
};

// A window as the host's window manager keeps it: styles, parent, place,
// and the copy-data messages it was sent.
struct Window {
  unsigned long style = 0, exStyle = 0;
  const void* parent = nullptr;
  bool shown = false;
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<CopyData> received;
  bool enabled = true;
  // What the window answers a copy-data message.
  long Receive(CopyData d) {
    received.push_back(std::move(d));
    return 1;
  }
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The host's dockable bar of its main window. Docking, floating, caption
// and painting are the host's own; a derived bar hears of size changes.
class DockControlBar {
 public:
  explicit DockControlBar(int) {}
  virtual ~DockControlBar() = default;
  bool IsVisible() const { return m_visible; }
  void SetVisible(bool v) { m_visible = v; }
  // What the host does when the user docks, floats or resizes the bar: the
  // rectangle is where the bar's content is to lie.
  void Resize(const Rect& content) {
    Rect r = content;
    SizeChanged(&r, 0, 0);
  }

 protected:
  virtual void SizeChanged(Rect* content, int floating, int flags) {
    (void)content;
    (void)floating;
    (void)flags;
  }

 private:
  bool m_visible = true;
};

using CommandFn = void (*)();

struct Command {
  std::string group, globalName, localName;
  long flags = 0;
  CommandFn fn = nullptr;
};

class CommandStack {
 public:
  // Refused with eDuplicateKey when the group already holds that global name.
  ErrorStatus AddCommand(const std::string& group, const std::string& globalName, const std::string& localName,
                         long flags, CommandFn fn);
  ErrorStatus RemoveGroup(const std::string& group);
  std::vector<Command> Commands() const { return m_commands; }
  // Runs a command by global name (letter case aside); false when none.
  bool Run(const std::string& name);

 private:
  std::vector<Command> m_commands;
};

// Window messages as the host's loop hands them on.
struct Message {
  unsigned id = 0;
  std::intptr_t wparam = 0, lparam = 0;
};
using MessageFilter = std::function<bool(const Message&)>;  // true: swallowed

class MessageLoop {
 public:
  int AddFilter(MessageFilter f);   // a handle > 0
  bool RemoveFilter(int handle);
  std::size_t FilterCount() const { return m_filters.size(); }
  // Passes the message to every filter in registration order until one swallows it.
  bool Dispatch(const Message& m);

 private:
  int m_next = 1;
  std::vector<std::pair<int, MessageFilter>> m_filters;
};

enum class LockMode { NotLocked = 2, Write = 4 };

class Document {
 public:
  Document() = default;
  explicit Document(std::string fileName) : m_fileName(std::move(fileName)) {}
  Database& Db() { return m_db; }
  ErrorStatus Lock(LockMode mode);
  LockMode Mode() const { return m_mode; }
  int LockCount() const { return m_locks; }
  // The drawing file the document shows; empty for a new, unnamed one.
  const std::string& FileName() const { return m_fileName; }
  // Command strings queued for the document's command line, run by
  // Host::RunQueued as the host would once the current command ends.
  void SendString(const std::string& s) { m_queued.push_back(s); }
  const std::vector<std::string>& Queued() const { return m_queued; }

 private:
  friend class Host;
  Database m_db;
  LockMode m_mode = LockMode::NotLocked;
  int m_locks = 0;
  std::string m_fileName;
  std::vector<std::string> m_queued;
};

// Saves a database as a drawing file: DXF by the name's extension. The host's
// own binary format (every other name) has no writer here: eNotApplicable.
ErrorStatus SaveAs(const Database& db, const std::string& path);

class Host {
 public:
  static Host& Get();
  Document& Current() { return *m_doc; }
  // A fresh host: one new document, current, nothing else open.
  void NewDocument();
  // The open documents, the current one among them.
  std::vector<Document*> Documents();
  // Opens a drawing file as a new current document; only in the
  // application context, and only DXF reads here.
  ErrorStatus OpenDocument(const std::string& path);
  ErrorStatus SetCurrent(Document* doc);
  // Closes without saving; the last document cannot go.
  ErrorStatus CloseDocument(Document* doc);
  bool IsApplicationContext() const { return m_appContext; }
  // Runs the function in the application context, as the host does between commands.
  void ExecuteInApplicationContext(void (*fn)(void*), void* data);
  bool ActivationEnabled() const { return m_activation; }
  void EnableActivation(bool on) { m_activation = on; }
  // Runs the command strings queued on each document: "zoom e", "qsave"
  // (saved under the document's file name) and "close"; any other word is
  // left unrun. The words run, in order.
  std::vector<std::string> RunQueued();
  Editor& Ed() { return m_editor; }
  CommandStack& Commands() { return m_commands; }
  MessageLoop& Loop() { return m_loop; }
  // System variables; an unknown name reads 0.
  int GetVar(const std::string& name) const;
  void SetVar(const std::string& name, int value) { m_vars[name] = value; }
  // Typed access as the host's variable calls have it: RTNORM, or RTERROR for
  // an unknown name and for a write of another type than the variable's.
  using VarValue = std::variant<int, double, std::string, Point3, Point2>;
  int GetVar(const std::string& name, VarValue& value) const;
  int SetVar(const std::string& name, const VarValue& value);
  // The host's main window; none while the host shows no window.
  Window* MainWindow() const { return m_mainWnd; }
  void SetMainWindow(Window* w) { m_mainWnd = w; }
  // The drawing view's current window: its centre and size in drawing
  // units. A width of 0 keeps the view's proportions.
  struct View {
    Point2 centre;
    double width = 0, height = 0;
  };
  ErrorStatus SetCurrentView(const View& v) {
    if (!(v.height > 0) || v.width < 0) return ErrorStatus::eInvalidInput;
    m_view = v;
    return ErrorStatus::eOk;
  }
  const View& CurrentView() const { return m_view; }
  // The window of the current drawing view; none while no drawing shows.
  Window* DrawingView() const { return m_viewWnd; }
  void SetDrawingView(Window* w) { m_viewWnd = w; }
  // The window with the keyboard focus and the active top window.
  Window* Focus() const { return m_focus; }
  void SetFocus(Window* w) { m_focus = w; }
  Window* ActiveWindow() const { return m_active; }
  void SetActiveWindow(Window* w) { m_active = w; }

  // Selection sets by name. An entity's name is its id here. SSAdd with no
  // entity makes a new empty set; with a set it adds the entity to that set,
  // without one it makes a new set of the entity. RTERROR for an entity
  // that is not in the current drawing (nothing is made) and for a set that
  // is not open.
  int SSAdd(ObjectId ent, const AdsName* set, AdsName& out);
  int SSFree(const AdsName& set);
  int SSLength(const AdsName& set, long& n) const;
  int SSName(const AdsName& set, long i, ObjectId& ent) const;
  // Transforms every entity of the set that still opens.
  int XformSS(const AdsName& set, const Matrix3d& m);
  std::size_t OpenSelectionSets() const { return m_sets.size(); }

  // The current profile's environment values ("ACAD": the support path).
  bool GetEnv(const std::string& name, std::string& value) const;
  void SetEnv(const std::string& name, const std::string& value) { m_env[name] = value; }

 private:
  Host();
  std::unique_ptr<Document> m_doc;
  std::vector<std::unique_ptr<Document>> m_others;
  bool m_appContext = false;
  bool m_activation = true;
  Editor m_editor;
  CommandStack m_commands;
  MessageLoop m_loop;
  std::map<std::string, int> m_vars;
  std::map<std::string, VarValue> m_typedVars;
  std::map<std::string, std::string> m_env;
  View m_view{{0, 0}, 0, 100};
  Window* m_mainWnd = nullptr;
  Window* m_viewWnd = nullptr;
  Window* m_focus = nullptr;
  Window* m_active = nullptr;
  std::map<long, std::vector<ObjectId>> m_sets;
  long m_nextSet = 1;
};

}  // namespace arx
