/*
 * Acts as a CAD host held in memory: Host owns the documents, a document's Database keeps
 * entities, symbol records, blocks and groups, and Editor answers prompts from a scripted list of
 * items in place of a user. Entities, groups and record ids draw on one counter, m_next, and an
 * entity is listed either in m_space or in one block, with m_owners naming that block. DxfOut and
 * DxfIn share one set of group codes, and DxfIn fills a separate database before it replaces the
 * current one. Jigs take their samples from the host's editor, and GsView works out its matrices
 * from position, target and up vector.
 */
#include "objectarx/host.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <strings.h>

namespace arx {

// The switch has no default label, so a compiler can warn when an enumerator is missing here; a
// value without a case falls through to "eUnknown". The results are string literals, so callers
// may keep the pointer.
const char* StatusText(ErrorStatus s) {
  switch (s) {
    case ErrorStatus::eOk: return "eOk";
    case ErrorStatus::eInvalidInput: return "eInvalidInput";
    case ErrorStatus::eKeyNotFound: return "eKeyNotFound";
    case ErrorStatus::eDuplicateKey: return "eDuplicateKey";
    case ErrorStatus::eWasErased: return "eWasErased";
    case ErrorStatus::eNullObjectId: return "eNullObjectId";
    case ErrorStatus::eWasOpenForWrite: return "eWasOpenForWrite";
    case ErrorStatus::eNotOpenForWrite: return "eNotOpenForWrite";
    case ErrorStatus::eNotThatKindOfClass: return "eNotThatKindOfClass";
    case ErrorStatus::eFileNotFound: return "eFileNotFound";
    case ErrorStatus::eBadDxfFile: return "eBadDxfFile";
    case ErrorStatus::eFileWriteError: return "eFileWriteError";
    case ErrorStatus::eNotApplicable: return "eNotApplicable";
    case ErrorStatus::eInvalidBlockName: return "eInvalidBlockName";
    case ErrorStatus::eWrongObjectType: return "eWrongObjectType";
  }
  return "eUnknown";
}

Matrix3d Matrix3d::Translation(double dx, double dy, double dz) {
  // Sets nothing but the translation part; the linear part stays as default construction leaves
  // it.
  Matrix3d m;
  m.t[0] = dx;
  m.t[1] = dy;
  m.t[2] = dz;
  return m;
}

Point3 Matrix3d::Apply(const Point3& p) const {
  const double v[3] = {p.x, p.y, p.z};
  double r[3];
  // The linear part acts first and the translation is added after it, so Apply of the zero point
  // yields t itself. TransformBy relies on that to separate a direction from a move.
  for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + t[i];
  return {r[0], r[1], r[2]};
}

namespace {
Point3 Cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3 Unit(const Point3& a) {
  const double n = std::sqrt(Dot(a, a));
  // A zero vector comes back as zero instead of dividing by 0; callers test the result with
  // Dot(...) == 0 to detect a degenerate direction.
  return n > 0 ? Point3{a.x / n, a.y / n, a.z / n} : Point3{};
}
// A plane's own x axis: the world's y or z axis crossed with the normal,
// the drawing files' rule, so that a plane's coordinates are the same
// wherever they are worked out.
Point3 PlaneXAxis(const Point3& n) {
  // A normal within 1/64 of the world z axis in both x and y is crossed with the y axis, because
  // crossing it with z would give a vector near zero and an unstable direction. For the normal
  // (0,0,1) the result is (1,0,0).
  constexpr double kNear = 1.0 / 64;
  const Point3 w = std::fabs(n.x) < kNear && std::fabs(n.y) < kNear ? Point3{0, 1, 0} : Point3{0, 0, 1};
  return Unit(Cross(w, n));
}
}  // namespace

// Maps a plane given by normal and elevation through this matrix and returns the 2D map from the
// old plane's coordinates to the new plane's, updating both arguments to the image plane. Moving
// by (5,7,3) with normal (0,0,1) and elevation 2 gives the offsets 5 and 7 and the elevation 5.
Matrix2d Matrix3d::ConvertToLocal(Point3& normal, double& elevation) const {
  const Point3 n = Unit(normal);
  // A zero normal defines no plane: the default matrix is returned and the caller's normal and
  // elevation stay unchanged.
  if (Dot(n, n) == 0) return {};
  const Point3 ax = PlaneXAxis(n);
  const Point3 ay = Cross(n, ax);
  const Point3 origin{n.x * elevation, n.y * elevation, n.z * elevation};
  // Axes are directions, so they go through the linear part without the translation; the plane's
  // origin is a point and goes through Apply.
  auto linear = [&](const Point3& v) {
    return Point3{m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                  m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  };
  const Point3 ix = linear(ax), iy = linear(ay), io = Apply(origin);
  // The new normal comes from the images of the axes, so a mirroring flips it. Mirroring x turns
  // (0,0,1) into (0,0,-1), and the 2D map then needs no reflection of its own.
  const Point3 n2 = Unit(Cross(ix, iy));
  // The map flattens the plane to a line or a point, so there is no image plane; the arguments are
  // still untouched here.
  if (Dot(n2, n2) == 0) return {};
  const Point3 bx = PlaneXAxis(n2);
  const Point3 by = Cross(n2, bx);
  Matrix2d r;
  // The columns are the images of the old x and y axes measured along the new plane's axes; the
  // third column, filled below, is the image of the old origin.
  r.m[0][0] = Dot(ix, bx);
  r.m[1][0] = Dot(ix, by);
  r.m[0][1] = Dot(iy, bx);
  r.m[1][1] = Dot(iy, by);
  // The image plane's origin lies on its normal, so the image of the old
  // origin has no share of it in the plane's coordinates.
  r.m[0][2] = Dot(io, bx);
  r.m[1][2] = Dot(io, by);
  normal = n2;
  elevation = Dot(io, n2);
  return r;
}

void Entity::TransformBy(const Matrix3d& m) {
  // The image of the zero point is the matrix's translation, which is taken off again below for
  // points that are really directions. A ray direction (1,0,0) moved by 5 in x becomes (6,0,0),
  // and the subtraction restores (1,0,0).
  const Point3 origin = m.Apply({});
  p0 = m.Apply(p0);
  p1 = m.Apply(p1);
  p2 = m.Apply(p2);
  // A construction line's second point is a direction, which a move leaves alone.
  if (kind == EntityKind::XLine || kind == EntityKind::Ray) p1 = {p1.x - origin.x, p1.y - origin.y, p1.z - origin.z};
  for (Point2& v : verts) {
    // Vertices are mapped as points at z 0 and their mapped z is dropped, so the outline stays
    // two-dimensional.
    const Point3 q = m.Apply({v.x, v.y, 0});
    v = {q.x, q.y};
  }
  // Lengths scale with the map's area factor in the drawing plane.
  const double s = std::sqrt(std::fabs(m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0]));
  // A uniform scale of 2 has the area factor 4 and so s = 2. The absolute value keeps s real for a
  // mirroring, whose determinant is negative. Text keeps its height in radius, so it scales here
  // too.
  radius *= s;
  if (m.m[0][0] != 0 || m.m[1][0] != 0) {
    // The turn is the direction of the mapped x axis in degrees: a quarter turn has m[0][0] = 0
    // and m[1][0] = 1, which gives 90. When the x axis maps to nothing in the plane the angles are
    // left alone.
    const double turn = std::atan2(m.m[1][0], m.m[0][0]) * 180.0 / M_PI;
    a0 += turn;
    // An arc has two angles, so both must turn together or its sweep would change.
    if (kind == EntityKind::Arc) a1 += turn;
  }
}

Database::Database() {
  // A new database starts with the records that entities and views refer to by default. DxfIn
  // fills such a database as well, so these remain when a file does not define them and are
  // replaced when it does.
  AddRecord("LAYER", {"0", {{"color", "7"}, {"ltype", "CONTINUOUS"}}});
  AddRecord("LTYPE", {"CONTINUOUS", {}});
  AddRecord("STYLE", {"STANDARD", {}});
  AddRecord("DIMSTYLE", {"STANDARD", {}});
  AddRecord("VPORT", {"*ACTIVE", {}});
}

ObjectId Database::Append(Entity e) {
  const ObjectId id = m_next++;
  // An entity's layer gets a record on first use, with the same defaults as layer 0. This has to
  // come before the move below, which empties e.
  if (!FindRecord("LAYER", e.layer)) AddRecord("LAYER", {e.layer, {{"color", "7"}, {"ltype", "CONTINUOUS"}}});
  m_entities.emplace_hint(m_entities.end(), id, std::move(e));  // ids only grow
  // m_space keeps the drawing order; DxfOut writes the entities in this order.
  m_space.push_back(id);
  return id;
}

Entity* Database::Open(ObjectId id) {
  auto it = m_entities.find(id);
  return it == m_entities.end() ? nullptr : &it->second;
}

const Entity* Database::Open(ObjectId id) const {
  auto it = m_entities.find(id);
  return it == m_entities.end() ? nullptr : &it->second;
}

ErrorStatus Database::Erase(ObjectId id) {
  if (id == 0) return ErrorStatus::eNullObjectId;
  auto it = m_entities.find(id);
  // An unknown id is reported in the same way as one erased earlier, since nothing is kept of an
  // erased entity.
  if (it == m_entities.end()) return ErrorStatus::eWasErased;
  m_entities.erase(it);
  // An entry in m_owners means the entity belongs to a block; without one it is in m_space. The id
  // must leave the matching list, because DxfOut and BlockEntities look up listed ids with at(),
  // which throws for a missing one.
  if (auto owner = m_owners.find(id); owner != m_owners.end()) {
    std::erase(m_blocks[owner->second], id);
    m_owners.erase(owner);
  } else {
    std::erase(m_space, id);
  }
  return ErrorStatus::eOk;
}

std::vector<ObjectId> Database::SpaceIds() const { return m_space; }

std::vector<SymbolRecord>& Database::Table(const std::string& name) {
  // The caller receives a reference it can change, so the name index is marked for rebuilding at
  // the next look-up. Ask for the table anew before a further change instead of keeping the
  // reference across look-ups. A missing table is created.
  m_recordIndex[name].stale = true;
  return m_tables[name];
}

const std::vector<SymbolRecord>* Database::FindTable(const std::string& name) const {
  auto it = m_tables.find(name);
  return it == m_tables.end() ? nullptr : &it->second;
}

namespace {
// Names compare as strcasecmp does: ASCII letters without their case.
std::string FoldedName(const std::string& name) {
  // Folds A to Z and leaves other bytes as they are, so names that differ in ASCII case share one
  // key in the index, in line with the strcasecmp check made after the look-up.
  std::string f(name);
  for (char& c : f)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return f;
}
}  // namespace

// One look-up per record, however long the table: a drawing of many blocks or
// layers reads and writes in time linear in its size.
std::size_t Database::RecordPosition(const std::string& table, const std::string& name) const {
  auto t = m_tables.find(table);
  if (t == m_tables.end()) return std::string::npos;
  const std::vector<SymbolRecord>& recs = t->second;
  RecordIndex& index = m_recordIndex[table];
  // The first pass trusts the index. If the position it gives no longer holds that name, the index
  // is marked stale and the second pass looks again after a rebuild.
  for (int pass = 0; pass < 2; ++pass) {
    // More indexed entries than records means the table shrank, so the stored positions cannot be
    // relied on and the index starts from nothing.
    if (index.stale || index.indexed > recs.size()) {
      index.at.clear();
      index.indexed = 0;
      index.stale = false;
    }
    // The first of equal names wins, as in a scan from the front.
    for (; index.indexed < recs.size(); ++index.indexed)
      index.at.emplace(FoldedName(recs[index.indexed].name), index.indexed);
    auto it = index.at.find(FoldedName(name));
    if (it == index.at.end()) return std::string::npos;
    // The hit is checked against the record itself, since a record can be changed through the
    // pointer FindRecord returns without the index being told.
    if (it->second < recs.size() && strcasecmp(recs[it->second].name.c_str(), name.c_str()) == 0) return it->second;
    index.stale = true;  // a record moved or changed in place: index again
  }
  return std::string::npos;
}

SymbolRecord* Database::FindRecord(const std::string& table, const std::string& name) {
  const std::size_t at = RecordPosition(table, name);
  // The pointer leads into the table's vector, so adding to or erasing from that table can
  // invalidate it.
  return at == std::string::npos ? nullptr : &m_tables[table][at];
}

const SymbolRecord* Database::FindRecord(const std::string& table, const std::string& name) const {
  const std::size_t at = RecordPosition(table, name);
  return at == std::string::npos ? nullptr : &m_tables.at(table)[at];
}

bool Database::AddRecord(const std::string& table, SymbolRecord r) {
  // Refuses an empty name and one that exists in another letter case: with "WALLS" present, adding
  // "walls" returns false and changes nothing.
  if (r.name.empty() || FindRecord(table, r.name)) return false;
  // The index needs no mark here, because RecordPosition picks up appended records from
  // index.indexed onward. A table indexed up to 3 that grows to 4 indexes just the new one.
  m_tables[table].push_back(std::move(r));
  return true;
}

ErrorStatus Database::RenameRecord(const std::string& table, const std::string& name, const std::string& newName) {
  if (newName.empty()) return ErrorStatus::eInvalidInput;
  SymbolRecord* r = FindRecord(table, name);
  if (!r) return ErrorStatus::eKeyNotFound;
  // Two records of one name would make every look-up by name ambiguous.
  const SymbolRecord* other = FindRecord(table, newName);
  // Finding the same record again is allowed, so a name can be changed in letter case alone, for
  // instance "wall" to "Wall".
  if (other && other != r) return ErrorStatus::eDuplicateKey;
  // The old name is copied before it is overwritten; the ids and the block contents below are
  // still filed under it.
  const std::string old = r->name;
  r->name = newName;
  m_recordIndex[table].stale = true;
  // Ids handed out by RecordId stay with the record under its new name instead of being issued
  // again.
  for (auto& [id, key] : m_records)
    if (key.first == table && key.second == old) key.second = newName;
  if (table == "BLOCK_RECORD" && old != newName)
    if (auto it = m_blocks.find(old); it != m_blocks.end()) {
      // A block's contents are keyed by the record's spelling, so the list moves to the new key
      // and the owner of each entity follows. Erase would otherwise look for the entity in a block
      // of the old name.
      std::vector<ObjectId> ids = std::move(it->second);
      m_blocks.erase(it);
      for (ObjectId id : ids) m_owners[id] = newName;
      m_blocks[newName] = std::move(ids);
    }
  return ErrorStatus::eOk;
}

// ---------------------------------------------------------------- DXF ----

namespace {

// A colour number of a layer: an integer of at most 256 either way (a negative
// one is a layer switched off). False for any other text, so no number beyond
// it reaches the sign change.
bool ParseColour(const std::string& text, int& colour) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && (*b == ' ' || *b == '\t')) ++b;
  while (e > b && (e[-1] == ' ' || e[-1] == '\t' || e[-1] == '\r')) --e;
  // from_chars does not accept a leading plus sign, so it is skipped first.
  if (b < e && *b == '+') ++b;
  int v = 0;
  auto r = std::from_chars(b, e, v);
  // The number must use up the whole trimmed text and lie within -256 to 256. " -7" gives -7,
  // while "7.5" stops at the point and "300" is out of range; both return false and leave colour
  // unset.
  if (r.ec != std::errc() || r.ptr != e || v < -256 || v > 256) return false;
  colour = v;
  return true;
}

// Record values kept in the file under their own group codes.
struct ValueCode {
  const char* table;
  const char* key;
  int code;
};
// DxfOut and DxfIn both walk this table, so an entry added here is written and read back. A code
// has its meaning within one table: 40 is a height for STYLE and for VPORT alike, but the records
// are separate.
constexpr ValueCode kValueCodes[] = {
    {"LAYER", "color", 62}, {"LAYER", "ltype", 6},    {"DIMSTYLE", "DIMBLK", 5},
    {"DIMSTYLE", "DIMBLK1", 6}, {"DIMSTYLE", "DIMBLK2", 7}, {"STYLE", "font", 3},
    {"STYLE", "height", 40},    {"STYLE", "widthFactor", 41}, {"STYLE", "bigFont", 4},
    {"VPORT", "centerX", 12},   {"VPORT", "centerY", 22},      {"VPORT", "height", 40},
    {"VPORT", "aspect", 41},    {"VPORT", "targetX", 17},      {"VPORT", "targetY", 27},
    {"VPORT", "targetZ", 37},
};

// DxfOut writes these tables in this order, empty ones included. Block records are not among them,
// as they become the BLOCKS section.
const char* const kTableOrder[] = {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE"};

// Below 0: the shortest text that reads back as the same value; else that
// many decimal places, trailing zeros left off.
std::string Num(double v, int places = -1) {
  // The longest fixed text has a sign, 309 digits, a point and the places. DxfOut refuses more
  // than 16 places, which keeps the length at 327 or less, within the 400 characters.
  char buf[400];
  if (places < 0) {
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
  }
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, places);
  std::string s(buf, r.ptr);
  // Zeros are dropped only behind a decimal point, or "10" with 0 places would shrink to "1". With
  // 3 places 2.5 becomes "2.500" and then "2.5".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A small negative value can round to nothing: -0.001 with 2 places is "-0.00", is cut to "-0"
  // and is returned as "0".
  return s == "-0" ? "0" : s;
}

// Writes group pairs, the code on one line and its value on the next. The number of places given
// at construction applies to the doubles; strings go out as they are. The stream is held by
// reference and must outlive the writer.
class Writer {
 public:
  explicit Writer(std::ostream& os, int places = -1) : m_os(os), m_places(places) {}
  void Pair(int code, const std::string& v) { m_os << code << "\n" << v << "\n"; }
  void Pair(int code, double v) { Pair(code, Num(v, m_places)); }
  void Point(int code, const Point3& p) {
    Pair(code, p.x);
    // A point takes three codes that are 10 apart, such as 10, 20, 30 or 210, 220, 230. DxfIn
    // matches extended-data points by the same steps.
    Pair(code + 10, p.y);
    Pair(code + 20, p.z);
  }

 private:
  std::ostream& m_os;
  int m_places;
};

bool IsPointCode(int c) { return (c >= 10 && c <= 18) || (c >= 1010 && c <= 1013); }

void WriteXData(Writer& w, const ResBufChain& chain) {
  for (const auto& rb : chain) {
    // The alternatives are tried as point, double and integer; what is left must be a string,
    // since std::get throws on another type.
    if (const auto* p = std::get_if<Point3>(&rb.value)) {
      w.Point(rb.code, *p);
    } else if (const auto* d = std::get_if<double>(&rb.value)) {
      w.Pair(rb.code, *d);
    } else if (const auto* i = std::get_if<std::int64_t>(&rb.value)) {
      w.Pair(rb.code, std::to_string(*i));
    } else {
      w.Pair(rb.code, std::get<std::string>(rb.value));
    }
  }
}

void WriteEntity(Writer& w, const Entity& e) {
  // Construction lines and rays are left out of the file, and their places in the names table
  // below are therefore empty.
  if (e.kind == EntityKind::XLine || e.kind == EntityKind::Ray) return;
  static const char* const names[] = {"LINE",   "CIRCLE", "ARC", "TEXT", "POINT", "POLYLINE",
                                      "INSERT", "",       "",    "DIMENSION"};
  // The kind is used as an index, so the names must stand in the order of the EntityKind
  // enumerators.
  w.Pair(0, names[static_cast<int>(e.kind)]);
  w.Pair(8, e.layer);
  // Properties at these values are not written, and the reader then keeps what a fresh Entity
  // holds for them.
  if (e.linetype != "BYLAYER") w.Pair(6, e.linetype);
  if (e.color != kColorByLayer) w.Pair(62, std::to_string(e.color));
  if (!e.visible) w.Pair(60, "1");
  if (e.thickness != 0) w.Pair(39, e.thickness);
  if (!(e.normal == Point3{0, 0, 1})) w.Point(210, e.normal);
  if (e.kind == EntityKind::BlockRef) w.Pair(2, e.block);
  // A dimension has its p2 under code 10, with p0 and p1 under 13 and 14 further down. DxfIn
  // undoes the same swap.
  w.Point(10, e.kind == EntityKind::AlignedDimension ? e.p2 : e.p0);
  switch (e.kind) {
    case EntityKind::Line: w.Point(11, e.p1); break;
    case EntityKind::Circle: w.Pair(40, e.radius); break;
    case EntityKind::Arc:
      w.Pair(40, e.radius);
      // Angles are written in degrees, the unit in which a0 and a1 are kept.
      w.Pair(50, e.a0);
      w.Pair(51, e.a1);
      break;
    case EntityKind::Text:
      // For text the radius field holds the height, and it shares code 40 with the radius of
      // circles and arcs.
      w.Pair(40, e.radius);
      w.Pair(1, e.text);
      w.Pair(50, e.a0);
      if (e.widthFactor != 1) w.Pair(41, e.widthFactor);
      // The alignment point is in the file only with an alignment that uses it.
      if (e.horzMode != 0) w.Pair(72, std::to_string(e.horzMode));
      if (e.horzMode != 0 || e.vertMode != 0) w.Point(11, e.p1);
      if (e.vertMode != 0) w.Pair(73, std::to_string(e.vertMode));
      break;
    case EntityKind::Point:
    case EntityKind::BlockRef:
      if (e.scale.x != 1) w.Pair(41, e.scale.x);
      if (e.scale.y != 1) w.Pair(42, e.scale.y);
      if (e.scale.z != 1) w.Pair(43, e.scale.z);
      if (e.a0 != 0) w.Pair(50, e.a0);
      break;
    case EntityKind::XLine:
    case EntityKind::Ray: break;
    case EntityKind::Polyline:
      // Code 66 announces that VERTEX objects follow, which are written after the extended data.
      w.Pair(66, "1");
      w.Pair(70, e.closed ? "1" : "0");
      if (e.constantWidth != 0) {
        w.Pair(40, e.constantWidth);
        w.Pair(41, e.constantWidth);
      }
      break;
    case EntityKind::AlignedDimension:
      // Its picture is the host's to make; the file keeps what defines it.
      w.Pair(70, "1");
      if (!e.text.empty()) w.Pair(1, e.text);
      w.Pair(3, e.style);
      w.Point(13, e.p0);
      w.Point(14, e.p1);
      break;
  }
  // Extended data must come before the vertices: they are objects of their own, and whatever
  // follows their 0 pair would be read as part of a vertex.
  WriteXData(w, e.xdata);
  if (e.kind == EntityKind::Polyline) {
    for (std::size_t k = 0; k < e.verts.size(); ++k) {
      w.Pair(0, "VERTEX");
      w.Pair(8, e.layer);
      w.Point(10, {e.verts[k].x, e.verts[k].y, 0});
      // A vertex without a width of its own (-1) takes the polyline's.
      const double sw = k < e.startWidths.size() ? e.startWidths[k] : -1;
      const double ew = k < e.endWidths.size() ? e.endWidths[k] : -1;
      if (sw >= 0) w.Pair(40, sw);
      if (ew >= 0) w.Pair(41, ew);
      if (k < e.bulges.size() && e.bulges[k] != 0) w.Pair(42, e.bulges[k]);
    }
    w.Pair(0, "SEQEND");
    w.Pair(8, e.layer);
  }
}

struct Pair {
  int code = 0;
  std::string value;
};

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

// The file's pairs one after the other, so that a drawing is read in one pass
// without its whole text held as pairs.
class PairReader {
 public:
  explicit PairReader(std::istream& is) : m_is(is) {}
  // False at the end of the file and at a pair that is damaged (Failed() then).
  bool Next(Pair& out) {
    // Failing to read a code line is the normal end of the file, so Failed() stays false; a code
    // without a value line, or one that is not a whole number, counts as damage.
    if (m_failed || !std::getline(m_is, m_code)) return false;
    if (!std::getline(m_is, m_value)) return Fail();
    const std::string c = Trim(m_code);
    int code = 0;
    auto r = std::from_chars(c.data(), c.data() + c.size(), code);
    if (r.ec != std::errc() || r.ptr != c.data() + c.size()) return Fail();
    out.code = code;
    // Codes 1 and 1000 carry text in which leading and trailing spaces count, so only the carriage
    // returns of CRLF files are cut. With nothing left, find_last_not_of gives npos, npos + 1
    // wraps to 0 and the value is empty. Other values are trimmed on both sides.
    out.value = code == 1 || code == 1000 ? m_value.substr(0, m_value.find_last_not_of('\r') + 1) : Trim(m_value);
    return true;
  }
  bool Failed() const { return m_failed; }

 private:
  bool Fail() {
    m_failed = true;
    return false;
  }
  std::istream& m_is;
  std::string m_code, m_value;
  bool m_failed = false;
};

// Text that is no number gives 0, and anything behind a number is ignored. from_chars also reads
// "inf" and "nan", which is why DxfIn tests entity numbers with isfinite. The locale has no
// influence on the decimal point.
double ToD(const std::string& s) {
  double v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// Picks the value's type by code, so that WriteXData later writes it back by the same type: 1040
// to 1042 become doubles, 1070 and 1071 integers, and the rest stay text. Points are put together
// in DxfIn instead.
ResBuf XItem(int code, const std::string& v) {
  if (code >= 1040 && code <= 1042) return {code, ToD(v)};
  if (code == 1070 || code == 1071) {
    std::int64_t i = 0;
    std::from_chars(v.data(), v.data() + v.size(), i);
    return {code, i};
  }
  return {code, v};
}

}  // namespace

ErrorStatus Database::DxfOut(const std::string& path, int precision) const {
  // The limit keeps Num within its buffer. A negative precision passes and selects the shortest
  // text that reads back as the same value.
  if (precision > 16) return ErrorStatus::eInvalidInput;
  // The whole drawing is composed in memory first, so the file system is not touched until the
  // content is complete.
  std::ostringstream os;
  Writer w(os, precision);
  w.Pair(0, "SECTION");
  w.Pair(2, "HEADER");
  w.Pair(9, "$ACADVER");
  w.Pair(1, "AC1009");
  w.Pair(0, "ENDSEC");
  w.Pair(0, "SECTION");
  w.Pair(2, "TABLES");
  for (const char* t : kTableOrder) {
    const auto* recs = FindTable(t);
    w.Pair(0, "TABLE");
    w.Pair(2, t);
    w.Pair(70, std::to_string(recs ? recs->size() : 0));
    if (recs) {
      for (const auto& r : *recs) {
        w.Pair(0, t);
        w.Pair(2, r.name);
        // A layer keeps its states in the file's way: frozen and locked in
        // the flags, off as a negative colour.
        auto on = [&](const char* key) {
          auto it = r.values.find(key);
          return it != r.values.end() && it->second == "1";
        };
        const bool layer = std::string(t) == "LAYER";
        // The states are bits of one number: frozen gives 1, locked gives 4, both give 5. Records
        // of other tables get 0.
        w.Pair(70, std::to_string(layer ? (on("frozen") ? 1 : 0) | (on("locked") ? 4 : 0) : 0));
        for (const auto& vc : kValueCodes) {
          auto it = r.values.find(vc.key);
          if (std::string(vc.table) != t || it == r.values.end()) continue;
          int colour = 0;
          // A layer with colour 3 that is off is written as -3, and DxfIn splits this again into
          // colour 3 and the off state. abs keeps the result negative even if the stored text
          // already had a minus sign.
          if (layer && vc.code == 62 && on("off") && ParseColour(it->second, colour))
            w.Pair(62, std::to_string(-std::abs(colour)));
          else
            w.Pair(vc.code, it->second);
        }
      }
    }
    w.Pair(0, "ENDTAB");
  }
  w.Pair(0, "ENDSEC");
  w.Pair(0, "SECTION");
  w.Pair(2, "BLOCKS");
  // The blocks come from the record table, not from m_blocks, so a block without contents is still
  // written.
  if (const auto* blocks = FindTable("BLOCK_RECORD")) {
    for (const auto& b : *blocks) {
      w.Pair(0, "BLOCK");
      w.Pair(8, "0");
      w.Pair(2, b.name);
      w.Pair(70, "0");
      w.Point(10, {});
      w.Pair(3, b.name);
      if (const auto* ents = FindBlock(b.name))
        for (ObjectId id : *ents) WriteEntity(w, m_entities.at(id));
      w.Pair(0, "ENDBLK");
      w.Pair(8, "0");
    }
  }
  w.Pair(0, "ENDSEC");
  w.Pair(0, "SECTION");
  w.Pair(2, "ENTITIES");
  for (ObjectId id : m_space) WriteEntity(w, m_entities.at(id));
  w.Pair(0, "ENDSEC");
  w.Pair(0, "EOF");

  namespace fs = std::filesystem;
  // The text goes to a file beside the target, which is then renamed over it, so a failed write
  // leaves an existing drawing at path as it was. Being in the same directory keeps the rename
  // within one file system.
  const std::string tmp = path + ".tmp~";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return ErrorStatus::eFileWriteError;
    const std::string s = os.str();
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
    // Buffered data may fail only when it is flushed, so the result is checked here, before the
    // rename. The file is closed before it is removed.
    if (!f.flush()) {
      f.close();
      std::error_code ec;
      fs::remove(tmp, ec);
      return ErrorStatus::eFileWriteError;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    // The reason has already been tested, so ec can be reused; removing the temporary file does
    // not change the status returned.
    fs::remove(tmp, ec);
    return ErrorStatus::eFileWriteError;
  }
  return ErrorStatus::eOk;
}

namespace {
// The whole-number fields of the file this host reads, with what each can hold.
struct WholeField {
  int code;
  const char* name;
  int lo, hi;
};
constexpr WholeField kEntityColour{62, "颜色号", -256, 256};
constexpr WholeField kFlags{70, "标志", -32768, 32767};
constexpr WholeField kHorizontalMode{72, "文字水平对齐方式", 0, 5};
constexpr WholeField kVerticalMode{73, "文字垂直对齐方式", 0, 3};

// The value as its field's integer; false for one beyond the field (or no
// number), which then never reaches a conversion.
bool WholeIn(const WholeField& f, double v, int& out) {
  // NaN compares false with both limits, so isfinite is what stops it. The range is checked before
  // the cast, since converting a double that does not fit in an int is undefined. A fraction
  // within the range is cut off: 2.7 becomes 2.
  if (!std::isfinite(v) || v < f.lo || v > f.hi) return false;
  out = static_cast<int>(v);
  return true;
}

std::string Refusal(const WholeField& f, const std::string& text) {
  return "DXF文件中" + std::string(f.name) + "(组码" + std::to_string(f.code) + ")超出范围: " + text;
}
}  // namespace

ErrorStatus Database::DxfIn(const std::string& path) {
  // The text describes the latest read only. It is set for values out of range or not finite,
  // while damage to the file's structure returns eBadDxfFile and leaves it empty.
  m_dxfInRefusal.clear();
  std::ifstream f(path, std::ios::binary);
  if (!f) return ErrorStatus::eFileNotFound;
  PairReader reader(f);

  // Read into a fresh database so that a damaged file leaves this one as it was.
  Database db;
  std::string section;
  auto entityKind = [](const std::string& n, EntityKind& k) {
    static const std::pair<const char*, EntityKind> kinds[] = {
        {"LINE", EntityKind::Line},  {"CIRCLE", EntityKind::Circle},     {"ARC", EntityKind::Arc},
        {"TEXT", EntityKind::Text},  {"POINT", EntityKind::Point},       {"POLYLINE", EntityKind::Polyline},
        {"INSERT", EntityKind::BlockRef}, {"DIMENSION", EntityKind::AlignedDimension}};
    for (auto& [name, kind] : kinds)
      if (n == name) {
        k = kind;
        return true;
      }
    return false;
  };
  // A polyline's vertices follow it as objects of their own up to SEQEND; an
  // entity is stored only when it is complete. Entities between BLOCK and
  // ENDBLK belong to that block.
  std::optional<Entity> polyline;
  std::string block;
  bool inBlock = false;
  // Picks the destination at the moment the entity is complete, from the block state kept while
  // reading.
  auto store = [&](Entity e) {
    if (inBlock)
      db.AppendToBlock(block, std::move(e));
    else
      db.Append(std::move(e));
  };
  // One object at a time: its 0 pair and the groups up to the next one (the
  // groups before the first object stand alone).
  std::vector<Pair> pairs;
  Pair next;
  bool more = reader.Next(next);
  while (more) {
    pairs.clear();
    // next already holds the 0 pair that ended the previous object, so it opens the new one; the
    // loop then refills it until the following 0 pair or the end of the file.
    pairs.push_back(std::move(next));
    while ((more = reader.Next(next)) && next.code != 0) pairs.push_back(std::move(next));
    std::size_t i = 0;
    while (i < pairs.size()) {
      const Pair& p = pairs[i];
      // Groups outside an object are passed over, which is how the header variables behind SECTION
      // are skipped.
      if (p.code != 0) {
        ++i;
        continue;
      }
      if (p.value == "SECTION" && i + 1 < pairs.size() && pairs[i + 1].code == 2) {
        section = pairs[i + 1].value;
        i += 2;
        continue;
      }
      if (p.value == "ENDSEC") {
        section.clear();
        ++i;
        continue;
      }
      // Every object runs from its 0 pair to the next one.
      std::size_t end = i + 1;
      while (end < pairs.size() && pairs[end].code != 0) ++end;
      // Returns the first value with the given code within this object, or null. The pointer leads
      // into pairs and is good while this object is handled.
      auto field = [&](int code) -> const std::string* {
        for (std::size_t k = i + 1; k < end; ++k)
          if (pairs[k].code == code) return &pairs[k].value;
        return nullptr;
      };
      // The object's own name serves as the table name, so a LAYER object ends up in the table
      // "LAYER". TABLE and ENDTAB just frame the records.
      if (section == "TABLES" && p.value != "TABLE" && p.value != "ENDTAB") {
        if (const std::string* name = field(2)) {
          SymbolRecord r{*name, {}};
          for (const auto& vc : kValueCodes)
            if (p.value == vc.table)
              if (const std::string* v = field(vc.code)) r.values[vc.key] = *v;
          if (p.value == "LAYER") {
            const std::string* flags = field(70);
            int f = 0;
            if (flags && !WholeIn(kFlags, ToD(*flags), f)) {
              m_dxfInRefusal = Refusal(kFlags, *flags);
              return ErrorStatus::eBadDxfFile;
            }
            if (f & 1) r.values["frozen"] = "1";
            if (f & 4) r.values["locked"] = "1";
            auto c = r.values.find("color");
            if (c != r.values.end()) {
              int colour = 0;
              if (!ParseColour(c->second, colour)) {
                m_dxfInRefusal = Refusal(kEntityColour, c->second);
                return ErrorStatus::eBadDxfFile;
              }
              // A negative colour marks a layer that is off: -5 is stored as off = "1" and colour
              // "5", the form DxfOut starts from.
              if (colour < 0) {
                r.values["off"] = "1";
                c->second = std::to_string(-colour);
              }
            }
          }
          // The fresh database already holds records such as layer 0, and entities can create
          // layers too, so a record from the file replaces one of the same name.
          if (SymbolRecord* old = db.FindRecord(p.value, *name))
            *old = r;
          else
            db.AddRecord(p.value, r);
        }
      } else if (section == "BLOCKS" && p.value == "BLOCK") {
        if (const std::string* name = field(2)) {
          db.AddRecord("BLOCK_RECORD", {*name, {}});
          // The current block is remembered by name until ENDBLK, so entities go to it even if its
          // record existed before.
          block = *name;
          inBlock = true;
        }
      } else if (section == "BLOCKS" && p.value == "ENDBLK") {
        inBlock = false;
      } else if ((section == "ENTITIES" || (section == "BLOCKS" && inBlock)) && polyline &&
                 (p.value == "VERTEX" || p.value == "SEQEND")) {
        if (p.value == "SEQEND") {
          // Vertices without widths of their own keep the lists empty.
          auto unset = [](const std::vector<double>& w) {
            // -1 stands for a vertex without its own width, so a list in which each value is below
            // 0 says nothing and can be dropped.
            return std::all_of(w.begin(), w.end(), [](double v) { return v < 0; });
          };
          if (unset(polyline->startWidths) && unset(polyline->endWidths)) {
            polyline->startWidths.clear();
            polyline->endWidths.clear();
          }
          store(std::move(*polyline));
          polyline.reset();
        } else {
          const std::string* x = field(10);
          const std::string* y = field(20);
          const std::string* bulge = field(42);
          const std::string* sw = field(40);
          const std::string* ew = field(41);
          // A vertex no drawing can hold (not a finite number) is refused, never drawn.
          for (const auto& [code, value] : {std::pair{10, x}, {20, y}, {42, bulge}, {40, sw}, {41, ew}})
            if (value && !std::isfinite(ToD(*value))) {
              m_dxfInRefusal = "DXF文件中顶点的组码" + std::to_string(code) + "不是有限的数: " + *value;
              return ErrorStatus::eBadDxfFile;
            }
          // The four lists grow together, one entry per vertex, so an index means the same vertex
          // in all of them. A missing coordinate or bulge becomes 0 and a missing width -1.
          polyline->verts.push_back({x ? ToD(*x) : 0.0, y ? ToD(*y) : 0.0});
          polyline->bulges.push_back(bulge ? ToD(*bulge) : 0.0);
          polyline->startWidths.push_back(sw ? ToD(*sw) : -1.0);
          polyline->endWidths.push_back(ew ? ToD(*ew) : -1.0);
        }
      } else if (section == "ENTITIES" || (section == "BLOCKS" && inBlock)) {
        // A polyline without its SEQEND is damaged.
        if (polyline) return ErrorStatus::eBadDxfFile;
        Entity e;
        // A dimension without a code 70 counts as aligned.
        int dimType = 1;
        if (entityKind(p.value, e.kind)) {
          std::size_t k = i + 1;
          // Ordinary groups end at the first code of 1000 or more; k stays there and the second
          // loop reads the rest as extended data.
          for (; k < end && pairs[k].code < 1000; ++k) {
            const int c = pairs[k].code;
            // These codes carry names and text, which must not be read as numbers: a layer called
            // "nan" would otherwise be taken for a value that is not finite and the drawing
            // refused.
            const double v = c == 8 || c == 1 || c == 2 || c == 6 || c == 3 ? 0.0 : ToD(pairs[k].value);
            if (!std::isfinite(v)) {
              m_dxfInRefusal = "DXF文件中组码" + std::to_string(c) + "不是有限的数: " + pairs[k].value;
              return ErrorStatus::eBadDxfFile;
            }
            const bool dim = e.kind == EntityKind::AlignedDimension;
            const bool pline = e.kind == EntityKind::Polyline;
            const bool text = e.kind == EntityKind::Text;
            int whole = 0;
            // Colour and flags are checked for all entity kinds, the two alignment codes for text
            // alone. WholeIn leaves the converted number in whole, which the switch below uses.
            for (const WholeField* w : {&kEntityColour, &kFlags, &kHorizontalMode, &kVerticalMode})
              if (w->code == c && (c < 72 || text) && !WholeIn(*w, v, whole)) {
                m_dxfInRefusal = Refusal(*w, pairs[k].value);
                return ErrorStatus::eBadDxfFile;
              }
            // The low three bits hold the kind of dimension and higher bits are modifiers: 33 & 7
            // is 1, an aligned one, while 32 & 7 is 0 and is passed over below.
            if (dim && c == 70) dimType = whole & 7;
            switch (c) {
              case 8:
                e.layer = pairs[k].value;
                break;
              case 1:
                e.text = pairs[k].value;
                break;
              case 2:
                e.block = pairs[k].value;
                break;
              case 3:
                if (dim) e.style = pairs[k].value;
                break;
              // For a dimension code 10 is the point kept in p2; for the other kinds it is p0, as
              // WriteEntity writes them.
              case 10:
                (dim ? e.p2 : e.p0).x = v;
                break;
              case 20:
                (dim ? e.p2 : e.p0).y = v;
                break;
              case 30:
                (dim ? e.p2 : e.p0).z = v;
                break;
              case 11:
                e.p1.x = v;
                break;
              case 21:
                e.p1.y = v;
                break;
              case 31:
                e.p1.z = v;
                break;
              case 13:
                e.p0.x = v;
                break;
              case 23:
                e.p0.y = v;
                break;
              case 33:
                e.p0.z = v;
                break;
              case 14:
                e.p1.x = v;
                break;
              case 24:
                e.p1.y = v;
                break;
              case 34:
                e.p1.z = v;
                break;
              case 39:
                e.thickness = v;
                break;
              case 210:
                e.normal.x = v;
                break;
              case 220:
                e.normal.y = v;
                break;
              case 230:
                e.normal.z = v;
                break;
              // Code 40 is the common width of a polyline and otherwise the radius or text height.
              case 40:
                (pline ? e.constantWidth : e.radius) = v;
                break;
              // The same code is the x scale of a block reference and the width factor of other
              // kinds. A polyline takes its constant width from code 40 alone.
              case 41:
                if (!pline) (e.kind == EntityKind::BlockRef ? e.scale.x : e.widthFactor) = v;
                break;
              case 42:
                e.scale.y = v;
                break;
              case 43:
                e.scale.z = v;
                break;
              case 50:
                e.a0 = v;
                break;
              case 6:
                e.linetype = pairs[k].value;
                break;
              case 51:
                e.a1 = v;
                break;
              case 60:
                // Code 60 is an invisibility flag, so 0 means visible.
                e.visible = v == 0;
                break;
              case 62:
                e.color = whole;
                break;
              case 70:
                // Bit 1 of the flags closes the polyline; the other bits are not used.
                if (pline) e.closed = (whole & 1) != 0;
                break;
              case 72:
                if (text) e.horzMode = whole;
                break;
              case 73:
                if (text) e.vertMode = whole;
                break;
              default:
                break;
            }
          }
          for (; k < end; ++k) {
            const int c = pairs[k].code;
            if (IsPointCode(c)) {
              Point3 pt{ToD(pairs[k].value), 0, 0};
              // The y and z values are taken only if they follow directly with codes 10 and 20
              // higher. The sequence 1010, 1020, 1030 becomes one point, and a missing part stays
              // 0. k moves past each pair used.
              if (k + 1 < end && pairs[k + 1].code == c + 10) pt.y = ToD(pairs[++k].value);
              if (k + 1 < end && pairs[k + 1].code == c + 20) pt.z = ToD(pairs[++k].value);
              e.xdata.push_back({c, pt});
            } else {
              e.xdata.push_back(XItem(c, pairs[k].value));
            }
          }
          if (e.kind == EntityKind::Polyline) {
            // The polyline is held back until SEQEND has delivered its vertices; an entity of
            // another kind is stored at once.
            polyline = std::move(e);
          } else if (e.kind != EntityKind::AlignedDimension || dimType == 1) {
            // Only aligned dimensions are this host's; other kinds are passed over.
            store(std::move(e));
          }
        }
      }
      i = end;
    }
  }
  // A file ends with its EOF object; one cut short or damaged anywhere is refused whole.
  if (reader.Failed() || pairs.empty() || pairs.back().code != 0 || pairs.back().value != "EOF")
    return ErrorStatus::eBadDxfFile;
  // A polyline still open at the end lacks its SEQEND, as when EOF follows its vertices directly.
  if (polyline) return ErrorStatus::eBadDxfFile;
  *this = std::move(db);
  // The assignment above replaced the whole database, so the file name has to be set after it.
  m_fileName = path;
  return ErrorStatus::eOk;
}

// -------------------------------------------------------------- editor ----

void Editor::Script(std::vector<ScriptItem> items) {
  m_script = std::move(items);
  m_pos = 0;
}

void Editor::Reset() {
  m_script.clear();
  m_pos = 0;
  m_output.clear();
  m_prompts.clear();
  m_lastDialogDefault.clear();
  m_boxes.clear();
  m_drawn.clear();
  m_cursor = {};
  m_cursorOverView = false;
  m_viewFocus = false;
}

bool Editor::Next(ScriptItem& item) {
  if (m_pos >= m_script.size()) return false;
  // The item is copied out before the position is tested, because taking the last one clears the
  // script. The cleared state makes the next prompt return as cancelled.
  item = m_script[m_pos++];
  if (m_pos == m_script.size()) {
    m_script.clear();
    m_pos = 0;
  }
  return true;
}

int Editor::GetString(bool allowSpaces, const std::string& prompt, std::string& out) {
  m_prompts.push_back(prompt);
  out.clear();
  ScriptItem it;
  // An exhausted script stands for a user who cancels.
  if (!Next(it) || it.kind == ScriptItem::Cancel) return RTCAN;
  // Enter counts as a valid empty answer here, whereas GetPoint reports it as RTNONE.
  if (it.kind == ScriptItem::Enter) return RTNORM;
  if (it.kind != ScriptItem::Text) return RTERROR;
  // Without spaces allowed the input ends at the first one: "A 1" gives "A". When there is no
  // space, find returns npos and substr keeps the whole text.
  out = allowSpaces ? it.text : it.text.substr(0, it.text.find(' '));
  return RTNORM;
}

int Editor::GetPoint(const std::string& prompt, Point3& out) {
  m_prompts.push_back(prompt);
  ScriptItem it;
  if (!Next(it) || it.kind == ScriptItem::Cancel) return RTCAN;
  if (it.kind == ScriptItem::Enter) return RTNONE;
  if (it.kind != ScriptItem::Pick) return RTERROR;
  // The point is set on a pick alone; with the other results the caller's value stays as it was.
  out = it.point;
  return RTNORM;
}

int Editor::EntSel(const std::string& prompt, ObjectId& out) {
  m_prompts.push_back(prompt);
  ScriptItem it;
  if (!Next(it) || it.kind == ScriptItem::Cancel) return RTCAN;
  if (it.kind != ScriptItem::Select) return RTERROR;
  // A selection without ids stands for a pick that hit nothing, which is told apart from a wrong
  // kind of input.
  if (it.ids.empty()) return RTNONE;
  out = it.ids.front();
  return RTNORM;
}

int Editor::SSGet(std::vector<ObjectId>& out) {
  ScriptItem it;
  out.clear();
  if (!Next(it) || it.kind == ScriptItem::Cancel) return RTCAN;
  // An empty selection is an error here, unlike in EntSel, where it gives RTNONE.
  if (it.kind != ScriptItem::Select || it.ids.empty()) return RTERROR;
  out = it.ids;
  return RTNORM;
}

bool Editor::Cursor(Point3& out) const {
  if (!m_cursorOverView) return false;
  out = m_cursor;
  return true;
}

int Editor::FileDialog(const std::string& title, const std::string& defaultName, std::string& out) {
  m_prompts.push_back(title);
  m_lastDialogDefault = defaultName;
  ScriptItem it;
  // Anything but text counts as closing the dialog without a choice, Enter included.
  if (!Next(it) || it.kind != ScriptItem::Text) return RTCAN;
  out = it.text;
  return RTNORM;
}

int Editor::GrRead(int& type, Point3& point, int& key) {
  ScriptItem it;
  // type and key start at 0 so that a selection item, which sets neither, returns RTNORM with type
  // 0. Otherwise type is 5 for a drag, 3 for a pick and 2 for a key.
  type = 0;
  key = 0;
  if (!Next(it) || it.kind == ScriptItem::Cancel) return RTCAN;
  switch (it.kind) {
    case ScriptItem::Drag: type = 5; point = it.point; break;
    case ScriptItem::Pick: type = 3; point = it.point; break;
    case ScriptItem::Enter: type = 2; key = 13; break;
    case ScriptItem::Text:
      type = 2;
      // The cast to unsigned char keeps bytes above 127 positive: the byte 0xE4 gives 228 and not
      // -28. Empty text counts as the Enter key, 13. Only the first byte of longer text is
      // reported.
      key = it.text.empty() ? 13 : static_cast<unsigned char>(it.text[0]);
      break;
    case ScriptItem::Cancel:
    case ScriptItem::Select: break;
  }
  return RTNORM;
}

// Turns one script item into a code shared by DragGen and EdJig::Sample: 0 for a move, 1 for a
// pick, 2 for Enter, 3 for text and -1 for a cancel, a selection or the end of the script. The
// output arguments change only for the codes that carry them.
int Editor::DragSample(Point3& point, std::string& text) {
  ScriptItem it;
  if (!Next(it) || it.kind == ScriptItem::Cancel) return -1;
  switch (it.kind) {
    case ScriptItem::Drag: point = it.point; return 0;
    case ScriptItem::Pick: point = it.point; return 1;
    case ScriptItem::Enter: return 2;
    case ScriptItem::Text: text = it.text; return 3;
    case ScriptItem::Cancel:
    case ScriptItem::Select: break;
  }
  return -1;
}

int Editor::DragGen(const std::string& prompt, const std::function<void(const Point3&)>& sample, Point3& out) {
  m_prompts.push_back(prompt);
  // The loop ends because each turn uses up one item, and an exhausted script gives -1, which
  // returns RTCAN.
  for (;;) {
    Point3 p;
    std::string text;
    switch (DragSample(p, text)) {
      case 0: sample(p); break;
      case 1:
        // The picked point goes through the callback as well, so the last preview matches the
        // point returned.
        sample(p);
        out = p;
        return RTNORM;
      case 2: return RTNONE;
      case 3: return RTERROR;
      default: return RTCAN;
    }
  }
}

// ----------------------------------------------------------------- jig ----

EdJig::DragStatus EdJig::Sample(Point3& p, std::string* text) {
  std::string t;
  // Cleared for each sample, since drag() reads it afterwards to learn whether this sample settles
  // the input.
  m_final = false;
  switch (Host::Get().Ed().DragSample(p, t)) {
    case 0: return kNormal;
    case 1: m_final = true; return kNormal;
    case 2: return kNull;
    case 3:
      m_final = true;
      // Typed text is an answer only for a caller that asked for a string; the point, distance and
      // angle methods pass null and get kOther, which ends the drag.
      if (text) {
        *text = t;
        return kNormal;
      }
      return kOther;
    default: return kCancel;
  }
}

EdJig::DragStatus EdJig::acquirePoint(Point3& p, const Point3& base) {
  (void)base;
  return Sample(p, nullptr);
}

EdJig::DragStatus EdJig::acquireDist(double& d, const Point3& base) {
  // Starts at the base point, which Sample replaces on a move or a pick. A point 3 along x and 4
  // along y from the base gives the distance 5, and d stays unchanged on other results.
  Point3 p = base;
  const DragStatus s = Sample(p, nullptr);
  if (s == kNormal) d = std::hypot(p.x - base.x, p.y - base.y, p.z - base.z);
  return s;
}

EdJig::DragStatus EdJig::acquireAngle(double& a, const Point3& base) {
  Point3 p = base;
  const DragStatus s = Sample(p, nullptr);
  // The angle is in radians, between -pi and pi, and is measured in the xy plane; z plays no part.
  if (s == kNormal) a = std::atan2(p.y - base.y, p.x - base.x);
  return s;
}

EdJig::DragStatus EdJig::acquireString(std::string& s) {
  Point3 p;
  return Sample(p, &s);
}

// Repeats sampler and update until a status other than kNormal or kNoChange arrives or the input
// is final. The sampler has to call one of the acquire methods, because they use up the script and
// set m_final.
EdJig::DragStatus EdJig::drag() {
  for (;;) {
    const DragStatus s = sampler();
    // The update comes before the test of m_final, so the picked position is applied to the jig
    // before the drag ends.
    if (s == kNormal) update();
    if (s != kNormal && s != kNoChange) return s;
    if (m_final) return kNormal;
  }
}

// ------------------------------------------------------------ commands ----

ErrorStatus CommandStack::AddCommand(const std::string& group, const std::string& globalName,
                                     const std::string& localName, long flags, CommandFn fn) {
  if (group.empty() || globalName.empty() || !fn) return ErrorStatus::eInvalidInput;
  // A name has to be unique within its group, whatever its letter case; another group may use the
  // same name. Groups are compared exactly.
  for (const auto& c : m_commands)
    if (c.group == group && strcasecmp(c.globalName.c_str(), globalName.c_str()) == 0)
      return ErrorStatus::eDuplicateKey;
  m_commands.push_back({group, globalName, localName, flags, fn});
  return ErrorStatus::eOk;
}

ErrorStatus CommandStack::RemoveGroup(const std::string& group) {
  const auto n = m_commands.size();
  std::erase_if(m_commands, [&](const Command& c) { return c.group == group; });
  // An unchanged count means no command belonged to the group.
  return n == m_commands.size() ? ErrorStatus::eKeyNotFound : ErrorStatus::eOk;
}

bool CommandStack::Run(const std::string& name) {
  // Searches in the order of registration, so of two groups with the same command name the one
  // added first runs. The local name is not searched.
  for (const auto& c : m_commands)
    if (strcasecmp(c.globalName.c_str(), name.c_str()) == 0) {
      c.fn();
      return true;
    }
  return false;
}

// -------------------------------------------------------- message loop ----

int MessageLoop::AddFilter(MessageFilter f) {
  // The handle is the counter's value before it is raised, so later filters get other numbers and
  // a removed filter's handle is not given out again.
  m_filters.emplace_back(m_next, std::move(f));
  return m_next++;
}

bool MessageLoop::RemoveFilter(int handle) {
  const auto n = m_filters.size();
  std::erase_if(m_filters, [&](const auto& p) { return p.first == handle; });
  return n != m_filters.size();
}

bool MessageLoop::Dispatch(const Message& m) {
  // A filter may remove itself while it runs: walk a copy.
  auto filters = m_filters;
  for (auto& [h, f] : filters)
    if (f(m)) return true;
  return false;
}

// ------------------------------------------------------------ document ----

ErrorStatus Document::Lock(LockMode mode) {
  if (mode == LockMode::Write) {
    // Write locks nest: two locks need two unlocks before the mode returns to NotLocked. A mode
    // other than Write is treated as an unlock.
    ++m_locks;
    m_mode = LockMode::Write;
    return ErrorStatus::eOk;
  }
  // Unlocking without a lock is refused, so the count cannot fall below 0.
  if (m_locks == 0) return ErrorStatus::eNotApplicable;
  if (--m_locks == 0) m_mode = LockMode::NotLocked;
  return ErrorStatus::eOk;
}

// Keyed by the record's own spelling: a block's name is found whatever its
// letter case. The record is made when there is none.
const std::string& Database::BlockKey(const std::string& name) {
  if (const SymbolRecord* r = FindRecord("BLOCK_RECORD", name)) return r->name;
  // AddRecord can fail here only for an empty name, as the look-up above found no record; the
  // argument itself is then the key. Otherwise the reference leads into the record table and is
  // good until that changes.
  if (!AddRecord("BLOCK_RECORD", {name, {}})) return name;
  return m_tables["BLOCK_RECORD"].back().name;
}

// Asking for an unknown block creates its record and an empty list. FindBlock looks without
// creating anything.
const std::vector<ObjectId>& Database::Block(const std::string& name) { return m_blocks[BlockKey(name)]; }

const std::vector<ObjectId>* Database::FindBlock(const std::string& name) const {
  // The exact spelling is tried first; failing that, the record table supplies the spelling under
  // which the contents are filed.
  auto it = m_blocks.find(name);
  if (it == m_blocks.end())
    if (const SymbolRecord* r = FindRecord("BLOCK_RECORD", name)) it = m_blocks.find(r->name);
  return it == m_blocks.end() ? nullptr : &it->second;
}

ObjectId Database::AppendToBlock(const std::string& name, Entity e) {
  const std::string key = BlockKey(name);
  const ObjectId id = m_next++;
  if (!FindRecord("LAYER", e.layer)) AddRecord("LAYER", {e.layer, {{"color", "7"}, {"ltype", "CONTINUOUS"}}});
  m_entities.emplace_hint(m_entities.end(), id, std::move(e));
  m_blocks[key].push_back(id);
  // This entry is what makes Erase take the id out of the block rather than out of m_space.
  m_owners.emplace_hint(m_owners.end(), id, key);
  return id;
}

void Database::SetBlock(const std::string& name, std::vector<Entity> ents) {
  // A copy of the list is needed, because Erase removes ids from the block's own list during the
  // loop. The record is kept or created even if ents is empty.
  const std::vector<ObjectId> old = Block(name);
  for (ObjectId id : old) Erase(id);
  for (Entity& e : ents) AppendToBlock(name, std::move(e));
}

std::vector<Entity> Database::BlockEntities(const std::string& name) const {
  std::vector<Entity> out;
  if (const auto* ids = FindBlock(name))
    for (ObjectId id : *ids) out.push_back(m_entities.at(id));
  return out;
}

bool Database::OwnerBlock(ObjectId id, std::string* name) const {
  auto it = m_owners.find(id);
  if (it == m_owners.end()) return false;
  if (name) *name = it->second;
  return true;
}

ErrorStatus Database::AddGroup(const std::string& name, std::vector<ObjectId> ids, ObjectId* groupId) {
  std::string key = name;
  // The name "*" asks for a generated one: the first such group is "*A1", the next "*A2".
  if (key == "*") key = "*A" + std::to_string(++m_anonymousGroups);
  // Names differing only in letter case count as equal, and nothing is stored when one is taken,
  // so groupId stays unset.
  for (const auto& [n, id] : m_groupNames)
    if (strcasecmp(n.c_str(), key.c_str()) == 0) return ErrorStatus::eDuplicateKey;
  const ObjectId id = m_next++;
  m_groupNames[key] = id;
  m_groups[id] = Group{id, key, std::move(ids)};
  if (groupId) *groupId = id;
  return ErrorStatus::eOk;
}

ObjectId Database::GroupId(const std::string& name) const {
  for (const auto& [n, id] : m_groupNames)
    if (strcasecmp(n.c_str(), name.c_str()) == 0) return id;
  return 0;
}

const std::vector<ObjectId>* Database::GroupEntities(ObjectId groupId) const {
  auto it = m_groups.find(groupId);
  return it == m_groups.end() ? nullptr : &it->second.entities;
}

Group* Database::OpenGroup(ObjectId id) {
  auto it = m_groups.find(id);
  return it == m_groups.end() ? nullptr : &it->second;
}

std::vector<ObjectId> Database::GroupsOf(ObjectId entity) const {
  std::vector<ObjectId> out;
  for (const auto& [gid, g] : m_groups)
    if (std::find(g.entities.begin(), g.entities.end(), entity) != g.entities.end()) out.push_back(gid);
  return out;
}

ErrorStatus Database::EraseGroup(ObjectId groupId) {
  // The group sits in two maps, and its name has to go as well or AddGroup would go on refusing
  // it. The member entities are not erased.
  if (!m_groups.erase(groupId)) return ErrorStatus::eKeyNotFound;
  for (auto it = m_groupNames.begin(); it != m_groupNames.end(); ++it)
    if (it->second == groupId) {
      m_groupNames.erase(it);
      break;
    }
  return ErrorStatus::eOk;
}

std::vector<std::string> Database::GroupNames() const {
  std::vector<std::string> names;
  for (const auto& entry : m_groupNames) names.push_back(entry.first);
  return names;
}

// Gives a record an id the first time it is asked for and the same one afterwards; 0 means there
// is no such record. This is why the method is not const.
ObjectId Database::RecordId(const std::string& table, const std::string& name) {
  SymbolRecord* r = FindRecord(table, name);
  if (!r) return 0;
  for (const auto& [id, key] : m_records)
    if (key.first == table && strcasecmp(key.second.c_str(), r->name.c_str()) == 0) return id;
  const ObjectId id = m_next++;
  m_records[id] = {table, r->name};
  return id;
}

ErrorStatus Database::EraseRecord(const std::string& table, const std::string& name) {
  SymbolRecord* r = FindRecord(table, name);
  if (!r) return ErrorStatus::eKeyNotFound;
  // The id is forgotten with the record, so a later record of the same name gets a new one from
  // RecordId.
  std::erase_if(m_records, [&](const auto& kv) {
    return kv.second.first == table && strcasecmp(kv.second.second.c_str(), r->name.c_str()) == 0;
  });
  // A block's entities go with its record.
  if (table == "BLOCK_RECORD")
    if (auto it = m_blocks.find(r->name); it != m_blocks.end()) {
      // The loop walks a copy, since Erase shortens the original list. The block's entry must stay
      // until the loop is done, because Erase looks it up through m_owners.
      for (ObjectId id : std::vector<ObjectId>(it->second)) Erase(id);
      m_blocks.erase(it);
    }
  auto& recs = m_tables[table];
  // The pointer's distance from the start of the vector is the record's position. The name was
  // needed above, so the record goes last. Those behind it move down by one, which makes the index
  // stale.
  recs.erase(recs.begin() + (r - recs.data()));
  m_recordIndex[table].stale = true;
  return ErrorStatus::eOk;
}

ErrorStatus Database::Close(ObjectId id) {
  if (id == 0) return ErrorStatus::eNullObjectId;
  // A failure set in advance is reported by one call and then reset, so the next Close returns
  // eOk. A null id returns before this and leaves the failure pending.
  const ErrorStatus s = m_closeFailure;
  m_closeFailure = ErrorStatus::eOk;
  return s;
}

ErrorStatus Database::SetCurrentLayer(const std::string& name) {
  if (!FindRecord("LAYER", name)) return ErrorStatus::eKeyNotFound;
  m_clayer = name;
  return ErrorStatus::eOk;
}

Host::Host() : m_doc(std::make_unique<Document>()) {
  // Integers are kept apart from the other types, and the type a variable has here is the one
  // SetVar holds it to.
  m_vars = {{"DRAGMODE", 2}, {"DRAGP1", 10}, {"DRAGP2", 25}, {"ORTHOMODE", 0}, {"PICKBOX", 3}};
  m_typedVars = {{"TEXTSIZE", 2.5}, {"CLAYER", std::string("0")}, {"INSBASE", Point3{}}, {"SNAPBASE", Point2{}}};
}

bool Host::GetEnv(const std::string& name, std::string& value) const {
  auto it = m_env.find(name);
  if (it == m_env.end()) return false;
  value = it->second;
  return true;
}

int Host::GetVar(const std::string& name) const {
  auto it = m_vars.find(name);
  // An unknown name gives 0 and cannot be told from a variable that is 0; the overload with a
  // VarValue returns RTERROR instead.
  return it == m_vars.end() ? 0 : it->second;
}

int Host::GetVar(const std::string& name, VarValue& value) const {
  if (auto it = m_vars.find(name); it != m_vars.end()) {
    value = it->second;
    return RTNORM;
  }
  auto it = m_typedVars.find(name);
  if (it == m_typedVars.end()) return RTERROR;
  value = it->second;
  return RTNORM;
}

int Host::SetVar(const std::string& name, const VarValue& value) {
  if (m_vars.count(name)) {
    if (!std::holds_alternative<int>(value)) return RTERROR;
    m_vars[name] = std::get<int>(value);
    return RTNORM;
  }
  auto it = m_typedVars.find(name);
  // A known variable keeps its type. Setting TEXTSIZE to the integer 3 is an error, while 3.0 is
  // accepted. A new name takes the type of its first value and goes into the map that fits.
  if (it != m_typedVars.end() && it->second.index() != value.index()) return RTERROR;
  if (std::holds_alternative<int>(value)) {
    m_vars[name] = std::get<int>(value);
    return RTNORM;
  }
  m_typedVars[name] = value;
  return RTNORM;
}

Host& Host::Get() {
  // Built at the first call and kept until the program ends, so the editor, the jigs and other
  // callers share one host.
  static Host host;
  return host;
}

}  // namespace arx

namespace arx {

// ------------------------------------------------------------- extents ----

namespace {
void Grow(Point3& lo, Point3& hi, bool& any, const Point3& p) {
  // The first point sets both corners, so the caller's starting values have no influence on the
  // box.
  if (!any) {
    lo = hi = p;
    any = true;
    return;
  }
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
}
}  // namespace

// Returns false and leaves min and max untouched when there is nothing to measure: construction
// lines, rays and polylines without vertices. Text and block references count with their insertion
// point alone.
bool Entity::Extents(Point3& min, Point3& max) const {
  bool any = false;
  switch (kind) {
    case EntityKind::Line:
      Grow(min, max, any, p0);
      Grow(min, max, any, p1);
      break;
    case EntityKind::Circle:
      Grow(min, max, any, {p0.x - radius, p0.y - radius, p0.z});
      Grow(min, max, any, {p0.x + radius, p0.y + radius, p0.z});
      break;
    case EntityKind::Arc: {
      auto at = [&](double deg) {
        const double r = deg * M_PI / 180.0;
        return Point3{p0.x + radius * std::cos(r), p0.y + radius * std::sin(r), p0.z};
      };
      // The end angle is raised by full turns until it is not below the start, so the sweep runs
      // upward: an arc from 350 to 20 degrees ends at 380.
      double end = a1;
      while (end < a0) end += 360;
      Grow(min, max, any, at(a0));
      Grow(min, max, any, at(end));
      // The extremes of a circle lie at multiples of 90 degrees, so those within the sweep are
      // added to the two end points. From 350 to 380 the first is ceil(350 / 90) * 90 = 360, the
      // arc's rightmost point.
      for (double q = std::ceil(a0 / 90.0) * 90.0; q < end; q += 90) Grow(min, max, any, at(q));
      break;
    }
    case EntityKind::Text:
    case EntityKind::Point:
    case EntityKind::BlockRef: Grow(min, max, any, p0); break;
    case EntityKind::Polyline:
      for (const Point2& v : verts) Grow(min, max, any, {v.x, v.y, p0.z});
      break;
    case EntityKind::AlignedDimension:
      for (const Point3& p : {p0, p1, p2}) Grow(min, max, any, p);
      break;
    case EntityKind::XLine:
    case EntityKind::Ray: break;
  }
  return any;
}

// ---------------------------------------------------------------- view ----

namespace {
Point3 Sub(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3 Add(const Point3& a, const Point3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3 Mul(const Point3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
// Dot, Cross and Unit are those of the matrices above.
// Turns v about the unit axis by the angle (right-hand rule).
Point3 Turn(const Point3& v, const Point3& axis, double angle) {
  // Rodrigues' rotation formula, which needs an axis of length 1. Turning (1,0,0) about the z axis
  // by 90 degrees gives (0,1,0).
  const double c = std::cos(angle), s = std::sin(angle);
  return Add(Add(Mul(v, c), Mul(Cross(axis, v), s)), Mul(axis, Dot(axis, v) * (1 - c)));
}
}  // namespace

void GsView::SetViewport(int minX, int minY, int maxX, int maxY) {
  m_vp[0] = minX;
  m_vp[1] = minY;
  m_vp[2] = maxX;
  m_vp[3] = maxY;
}

void GsView::GetViewport(int& minX, int& minY, int& maxX, int& maxY) const {
  minX = m_vp[0];
  minY = m_vp[1];
  maxX = m_vp[2];
  maxY = m_vp[3];
}

void GsView::SetView(const Point3& position, const Point3& target, const Point3& up, double fieldWidth,
                     double fieldHeight, bool perspective) {
  (void)perspective;
  m_position = position;
  m_target = target;
  m_up = up;
  m_fieldW = fieldWidth;
  m_fieldH = fieldHeight;
  // The view methods add an entry to m_calls with their arguments, so the sequence of camera
  // operations can be read back.
  m_calls.push_back({"setView", fieldWidth, fieldHeight, target});
}

void GsView::Axes(Point3& x, Point3& y, Point3& z) const {
  // z points from the target to the camera. If the two coincide there is no direction, and the
  // view is taken from straight above.
  z = Unit(Sub(m_position, m_target));
  if (Dot(z, z) == 0) z = {0, 0, 1};
  Point3 up = m_up;
  // Without an up vector the world y axis is used, unless the view runs nearly along y; then it is
  // z, as the cross product below would otherwise be close to zero.
  if (Dot(up, up) == 0) up = std::fabs(z.y) > 0.999 ? Point3{0, 0, 1} : Point3{0, 1, 0};
  x = Unit(Cross(up, z));
  // An up vector parallel to the line of sight gives no x axis, so a world axis takes its place.
  // With z and x perpendicular and of length 1, y follows as their cross product and completes a
  // right-handed set.
  if (Dot(x, x) == 0) x = Unit(Cross(std::fabs(z.y) > 0.999 ? Point3{0, 0, 1} : Point3{0, 1, 0}, z));
  y = Cross(z, x);
}

Matrix3d GsView::ViewingMatrix() const {
  Point3 x, y, z;
  Axes(x, y, z);
  Matrix3d m;
  const Point3 rows[3] = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    m.m[i][0] = rows[i].x;
    m.m[i][1] = rows[i].y;
    m.m[i][2] = rows[i].z;
    // Places the target at the origin of view coordinates: the rows are the view axes, and the
    // shift is the target measured along each of them.
    m.t[i] = -Dot(rows[i], m_target);
  }
  return m;
}

Matrix3d GsView::WorldToDeviceMatrix() const {
  // The field fits the viewport; the target shows at the viewport's centre.
  const double w = m_vp[2] - m_vp[0], h = m_vp[3] - m_vp[1];
  double s = 1;
  // The smaller ratio is used so that the whole field fits. A field of 400 by 200 in a viewport of
  // 800 by 600 gives min(2, 3) = 2. An empty field or viewport leaves the scale at 1.
  if (m_fieldW > 0 && m_fieldH > 0 && w > 0 && h > 0) s = std::min(w / m_fieldW, h / m_fieldH);
  Matrix3d m = ViewingMatrix();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m.m[i][j] *= s;
    m.t[i] *= s;
  }
  // The viewport's centre is added after scaling, as it is already in device units.
  m.t[0] += (m_vp[0] + m_vp[2]) / 2.0;
  m.t[1] += (m_vp[1] + m_vp[3]) / 2.0;
  return m;
}

void GsView::Dolly(const Point3& v) {
  Point3 x, y, z;
  Axes(x, y, z);
  // The offset is given along the view's own axes and turned into world directions here. Moving
  // camera and target alike keeps the direction and the distance.
  const Point3 w = Add(Add(Mul(x, v.x), Mul(y, v.y)), Mul(z, v.z));
  m_position = Add(m_position, w);
  m_target = Add(m_target, w);
  m_calls.push_back({"dolly", 0, 0, v});
}

void GsView::Zoom(double factor) {
  if (factor > 0) {
    // A factor of 2 halves the field, from 100 to 50, so things appear twice as large. Factors of
    // 0 or less would divide by zero or invert the field; they change nothing but are still
    // recorded.
    m_fieldW /= factor;
    m_fieldH /= factor;
  }
  m_calls.push_back({"zoom", factor, 0, {}});
}

// A positive roll turns the camera about the line of sight, so the drawing on
// the screen turns the other way: the trackball's roll onto its drag axis
// then tips the drawing with the mouse whichever way it is dragged.
void GsView::Roll(double angle) {
  Point3 x, y, z;
  Axes(x, y, z);
  // Turns the y axis as worked out by Axes and not the stored up vector, which need not be
  // perpendicular to the line of sight.
  m_up = Turn(y, z, -angle);
  m_calls.push_back({"roll", angle, 0, {}});
}

void GsView::Orbit(double horizontal, double vertical) {
  Point3 x, y, z;
  Axes(x, y, z);
  Point3 eye = Sub(m_position, m_target);
  // The camera's offset from the target turns first about the view's y axis and then about its x
  // axis, so the distance to the target stays the same.
  eye = Turn(Turn(eye, y, horizontal), x, vertical);
  // The up vector needs the vertical turn alone, because turning y about itself changes nothing;
  // it stays perpendicular to the new line of sight.
  m_up = Turn(y, x, vertical);
  m_position = Add(m_target, eye);
  m_calls.push_back({"orbit", horizontal, vertical, {}});
}

void GsView::SetMode(int mode) {
  m_mode = mode;
  m_calls.push_back({"setMode", static_cast<double>(mode), 0, {}});
}

}  // namespace arx

namespace arx {

// ----------------------------------------------------------- documents ----

ErrorStatus SaveAs(const Database& db, const std::string& path) {
  // The length is tested first, since size() - 4 would wrap around for a shorter path. The
  // extension is accepted in upper and lower case.
  if (path.size() < 4 || strcasecmp(path.c_str() + path.size() - 4, ".dxf") != 0) return ErrorStatus::eNotApplicable;
  return db.DxfOut(path);
}

void Host::NewDocument() {
  // Replacing the documents destroys the old ones, so pointers from Documents() no longer hold.
  m_doc = std::make_unique<Document>();
  m_others.clear();
  m_appContext = false;
  m_activation = true;
  m_view = {{0, 0}, 0, 100};
  // Selection sets name entities of the drawings that went.
  m_sets.clear();
}

std::vector<Document*> Host::Documents() {
  std::vector<Document*> all;
  // m_doc is always the current document; the others keep their order.
  for (auto& d : m_others) all.push_back(d.get());
  all.insert(all.begin(), m_doc.get());
  return all;
}

ErrorStatus Host::OpenDocument(const std::string& path) {
  // Opening a drawing needs the application context, which ExecuteInApplicationContext sets for
  // the duration of its callback.
  if (!m_appContext) return ErrorStatus::eNotApplicable;
  if (path.size() < 4 || strcasecmp(path.c_str() + path.size() - 4, ".dxf") != 0) return ErrorStatus::eFileNotFound;
  auto doc = std::make_unique<Document>(path);
  // The file is read before anything is switched, so a failed read leaves the current document in
  // place and the new one is dropped.
  if (const ErrorStatus s = doc->Db().DxfIn(path); s != ErrorStatus::eOk) return s;
  // The former current document goes to the front of the others, which makes it the one
  // CloseDocument falls back to.
  m_others.insert(m_others.begin(), std::move(m_doc));
  m_doc = std::move(doc);
  return ErrorStatus::eOk;
}

ErrorStatus Host::SetCurrent(Document* doc) {
  if (doc == m_doc.get()) return ErrorStatus::eOk;
  for (auto it = m_others.begin(); it != m_others.end(); ++it)
    if (it->get() == doc) {
      // The document is taken out before erase and insert, both of which invalidate the iterator.
      std::unique_ptr<Document> d = std::move(*it);
      m_others.erase(it);
      m_others.insert(m_others.begin(), std::move(m_doc));
      m_doc = std::move(d);
      return ErrorStatus::eOk;
    }
  return ErrorStatus::eKeyNotFound;
}

ErrorStatus Host::CloseDocument(Document* doc) {
  if (doc == m_doc.get()) {
    // The last document cannot be closed, so m_doc is not left empty.
    if (m_others.empty()) return ErrorStatus::eNotApplicable;
    m_doc = std::move(m_others.front());
    m_others.erase(m_others.begin());
    return ErrorStatus::eOk;
  }
  for (auto it = m_others.begin(); it != m_others.end(); ++it)
    if (it->get() == doc) {
      m_others.erase(it);
      return ErrorStatus::eOk;
    }
  return ErrorStatus::eKeyNotFound;
}

void Host::ExecuteInApplicationContext(void (*fn)(void*), void* data) {
  // The former state is restored instead of false, so a nested call does not end the outer one's
  // context.
  const bool was = m_appContext;
  m_appContext = true;
  fn(data);
  m_appContext = was;
}

std::vector<std::string> Host::RunQueued() {
  std::vector<std::string> ran;
  // Documents() returns a separate list of pointers, so closing a document during the loop does
  // not disturb the walk.
  for (Document* doc : Documents()) {
    std::vector<std::string> words;
    // The queued strings are joined into one list of lower-case words, so "zoom" and "e" belong
    // together even when they were queued separately.
    for (const std::string& s : doc->m_queued) {
      std::istringstream is(s);
      for (std::string w; is >> w;) {
        for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        words.push_back(w);
      }
    }
    // Emptied before the commands run, because a close destroys the document and its queue with
    // it.
    doc->m_queued.clear();
    bool closed = false;
    // Stops once the document is closed, since doc then points to a destroyed object. Unknown
    // words are passed over, and a save or close that fails is left out of the returned list.
    for (std::size_t i = 0; i < words.size() && !closed; ++i) {
      if (words[i] == "zoom" && i + 1 < words.size() && words[i + 1] == "e") {
        ran.push_back("zoom e");
        ++i;
      } else if (words[i] == "qsave") {
        if (SaveAs(doc->Db(), doc->FileName()) == ErrorStatus::eOk) ran.push_back("qsave");
      } else if (words[i] == "close") {
        closed = CloseDocument(doc) == ErrorStatus::eOk;
        if (closed) ran.push_back("close");
      }
    }
  }
  return ran;
}

}  // namespace arx

namespace arx {

// Writes the fields in a fixed order without names or codes, so a filer has to take them in the
// same sequence. It is not const because RecordId may have to issue an id for the layer or the
// block.
ErrorStatus Database::DwgOut(ObjectId id, DwgFiler& filer) {
  const Entity* e = Open(id);
  if (!e) return id == 0 ? ErrorStatus::eNullObjectId : ErrorStatus::eWasErased;
  filer.writeInt32(static_cast<std::int32_t>(e->kind));
  filer.writeHardPointerId(RecordId("LAYER", e->layer));
  filer.writeInt32(e->color);
  filer.writePoint3d(e->p0);
  filer.writePoint3d(e->p1);
  filer.writeDouble(e->radius);
  filer.writeDouble(e->a0);
  filer.writeDouble(e->a1);
  filer.writeString(e->text);
  // The number of vertices is not written ahead of them.
  for (const Point2& v : e->verts) filer.writePoint3d({v.x, v.y, 0});
  if (e->kind == EntityKind::BlockRef) filer.writeHardPointerId(RecordId("BLOCK_RECORD", e->block));
  for (const ResBuf& rb : e->xdata)
    if (const auto* t = std::get_if<std::string>(&rb.value)) filer.writeString(*t);
  // The groups that hold an entity watch it: soft pointers, as the host's
  // persistent reactors are.
  for (ObjectId g : GroupsOf(id)) filer.writeSoftPointerId(g);
  if (auto it = m_reactors.find(id); it != m_reactors.end())
    for (ObjectId r : it->second) filer.writeSoftPointerId(r);
  return ErrorStatus::eOk;
}

}  // namespace arx

namespace arx {

}  // namespace arx
