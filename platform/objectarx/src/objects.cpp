// The drawing's non-graphical side: current values, the named-object
// dictionary, purging, viewports and iterators; and the editor's selection
// sets.
#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "objectarx/host.h"

namespace arx {

namespace {
// The registry is built on the first call, so a lookup made while other statics are still being
// set up already finds the two built-in classes. Each class sits behind its own pointer, so
// addresses handed out by Find and Add stay good as the map grows.
std::map<std::string, std::unique_ptr<RxClass>>& Classes() {
  static std::map<std::string, std::unique_ptr<RxClass>> classes = [] {
    std::map<std::string, std::unique_ptr<RxClass>> c;
    c["AcRxObject"] = std::make_unique<RxClass>("AcRxObject", "", [] { return std::make_unique<RxObject>(); });
    c["AcDbDwgFiler"] = std::make_unique<RxClass>("AcDbDwgFiler", "AcRxObject", nullptr);
    return c;
  }();
  return classes;
}
}  // namespace

const RxClass* ClassDictionary::Find(const std::string& name) {
  const auto it = Classes().find(name);
  return it == Classes().end() ? nullptr : it->second.get();
}

const RxClass* ClassDictionary::Add(std::string name, std::string parent, RxClass::Maker maker) {
  // Indexing makes an empty slot for a new name. For a name already there the first registration
  // wins: the new parent and maker are dropped and the existing class comes back.
  auto& slot = Classes()[name];
  if (!slot) slot = std::make_unique<RxClass>(name, std::move(parent), std::move(maker));
  return slot.get();
}

// The parent is kept by name and looked up on each call, so a class may be registered before its
// parent. Until the parent exists the chain simply ends here.
const RxClass* RxClass::myParent() const { return m_parent.empty() ? nullptr : ClassDictionary::Find(m_parent); }

bool RxClass::isDerivedFrom(const RxClass* other) const {
  if (!other) return false;
  // A parent chain is a handful of classes; the bound only guards against
  // a class registered as its own ancestor.
  int depth = 0;
  // The walk starts at the class itself, so a class counts as derived from itself. Classes are
  // compared by address.
  for (const RxClass* c = this; c && depth < 64; c = c->myParent(), ++depth)
    if (c == other) return true;
  return false;
}

namespace {
bool Same(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// 0.1 is stored as "0.1".
std::string Num(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The fallback stands in only for a missing key; text that is no number reads as 0.
double Value(const SymbolRecord& r, const char* key, double fallback = 0) {
  auto it = r.values.find(key);
  return it == r.values.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}
}  // namespace

ErrorStatus Database::SetCurrentLinetype(const std::string& name) {
  const SymbolRecord* r = FindRecord("LTYPE", name);
  if (!r && !Same(name, "BYLAYER") && !Same(name, "BYBLOCK")) return ErrorStatus::eKeyNotFound;
  // The record's own spelling is stored, not the caller's. BYLAYER and BYBLOCK may have no record,
  // and then the caller's spelling stays.
  m_cltype = r ? r->name : name;
  return ErrorStatus::eOk;
}

ErrorStatus Database::SetCurrentTextStyle(const std::string& name) {
  const SymbolRecord* r = FindRecord("STYLE", name);
  if (!r) return ErrorStatus::eKeyNotFound;
  m_cstyle = r->name;
  return ErrorStatus::eOk;
}

ErrorStatus Database::SetCurrentTextSize(double h) {
  // Written as a negated test so that NaN is refused along with zero and negative sizes.
  if (!(h > 0)) return ErrorStatus::eInvalidInput;
  m_ctextsize = h;
  return ErrorStatus::eOk;
}

ErrorStatus Database::AddReactor(ObjectId entity, ObjectId watcher) {
  // The entity must open, while the watcher need only be a non-zero id and is not looked up.
  // Adding the same watcher twice lists it twice.
  if (!Open(entity)) return ErrorStatus::eKeyNotFound;
  if (!watcher) return ErrorStatus::eNullObjectId;
  m_reactors[entity].push_back(watcher);
  return ErrorStatus::eOk;
}

ObjectId Database::IdOf(const Entity* e) const {
  if (!e) return 0;
  // The match is by address, so only a pointer to the drawing's own entity finds its id; a copy
  // gives 0.
  for (const auto& [id, ent] : m_entities)
    if (&ent == e) return id;
  return 0;
}

// ------------------------------------------------- named-object dictionary

ErrorStatus Database::NodAdd(const std::string& key, std::unique_ptr<DbObject>& obj, ObjectId* id) {
  // Cleared first, so every failure leaves 0 in the id. On failure the caller also keeps the
  // object.
  if (id) *id = 0;
  if (key.empty() || !obj) return ErrorStatus::eInvalidInput;
  if (NodGet(key)) return ErrorStatus::eDuplicateKey;
  const ObjectId newId = m_next++;
  // The content is moved into the map and the caller's pointer is emptied, so the old address is
  // dead; the object is reached through OpenObject from here on.
  m_objects.emplace(newId, std::move(*obj));
  obj.reset();
  m_nod.emplace_back(key, newId);
  if (id) *id = newId;
  return ErrorStatus::eOk;
}

ObjectId Database::NodGet(const std::string& key) const {
  for (const auto& [k, id] : m_nod)
    if (Same(k, key)) return id;
  return 0;
}

ErrorStatus Database::NodRemove(const std::string& key) {
  auto it = std::find_if(m_nod.begin(), m_nod.end(), [&](const auto& kv) { return Same(kv.first, key); });
  if (it == m_nod.end()) return ErrorStatus::eKeyNotFound;
  // Only the key goes. The object stays in m_objects, and OpenObject still finds it by its id.
  m_nod.erase(it);
  return ErrorStatus::eOk;
}

std::vector<std::string> Database::NodKeys() const {
  std::vector<std::string> keys;
  for (const auto& kv : m_nod) keys.push_back(kv.first);
  return keys;
}

DbObject* Database::OpenObject(ObjectId id) {
  auto it = m_objects.find(id);
  return it == m_objects.end() ? nullptr : &it->second;
}

// ------------------------------------------------------------- purging

bool Database::RecordInUse(const std::string& table, const std::string& name) const {
  // What the blocks contain counts as well as the space, so a layer used only inside a block
  // definition is in use. Every id listed in m_space and m_blocks must exist in m_entities, or
  // at() throws.
  std::vector<const Entity*> ents;
  for (ObjectId id : m_space) ents.push_back(&m_entities.at(id));
  for (const auto& [block, ids] : m_blocks)
    for (ObjectId id : ids) ents.push_back(&m_entities.at(id));
  // Table names are matched exactly, in capitals; any other spelling falls through to the end and
  // counts as in use.
  if (table == "LAYER") {
    if (Same(name, "0") || Same(name, m_clayer)) return true;
    return std::any_of(ents.begin(), ents.end(), [&](const Entity* e) { return Same(e->layer, name); });
  }
  if (table == "LTYPE") {
    for (const char* fixed : {"BYLAYER", "BYBLOCK", "CONTINUOUS"})
      if (Same(name, fixed)) return true;
    if (Same(name, m_cltype)) return true;
    if (std::any_of(ents.begin(), ents.end(), [&](const Entity* e) { return Same(e->linetype, name); })) return true;
    // A layer holds its linetype too, so a linetype may come free only once an unused layer has
    // gone.
    if (const auto* layers = FindTable("LAYER"))
      for (const auto& l : *layers)
        if (auto it = l.values.find("ltype"); it != l.values.end() && Same(it->second, name)) return true;
    return false;
  }
  // Entities of different kinds share the style field: it names a text style on text and a
  // dimension style on a dimension. The test of the kind keeps equal names in the two tables
  // apart.
  if (table == "STYLE") {
    if (Same(name, "STANDARD") || Same(name, m_cstyle)) return true;
    return std::any_of(ents.begin(), ents.end(),
                       [&](const Entity* e) { return e->kind == EntityKind::Text && Same(e->style, name); });
  }
  if (table == "BLOCK_RECORD")
    return std::any_of(ents.begin(), ents.end(),
                       [&](const Entity* e) { return e->kind == EntityKind::BlockRef && Same(e->block, name); });
  if (table == "DIMSTYLE")
    return Same(name, "STANDARD") ||
           std::any_of(ents.begin(), ents.end(), [&](const Entity* e) {
             return e->kind == EntityKind::AlignedDimension && Same(e->style, name);
           });
  // Applications, views, coordinate systems and viewports are not purged.
  return true;
}

void Database::PurgeFilter(std::vector<ObjectId>& ids) const {
  std::vector<ObjectId> free;
  // Each id is judged against the drawing as it stands, not as if the others in the list were
  // already erased. Given an unused layer and the linetype only that layer names, the layer is
  // kept in the list and the linetype dropped.
  for (ObjectId id : ids) {
    std::string table, name;
    // Entities, groups and extension objects are referred to by nothing a
    // purge looks at.
    if (!RecordOf(id, table, name) || !RecordInUse(table, name)) free.push_back(id);
  }
  ids = std::move(free);
}

ErrorStatus Database::Purge(int* count) {
  int erased = 0;
  // Erasing one record can free another, so passes repeat until one erases nothing. Layers come
  // before linetypes, which lets a linetype freed by a layer go in the same pass.
  for (bool again = true; again;) {
    again = false;
    for (const char* table : {"BLOCK_RECORD", "LAYER", "LTYPE", "STYLE", "DIMSTYLE"}) {
      // The names are gathered first because erasing records while looping over them would upset
      // the loop.
      std::vector<std::string> unused;
      if (const auto* recs = FindTable(table))
        for (const auto& r : *recs)
          if (!RecordInUse(table, r.name)) unused.push_back(r.name);
      for (const std::string& name : unused) {
        // Only a successful erase asks for another pass; a record that EraseRecord refuses would
        // otherwise keep the loop going for ever.
        if (EraseRecord(table, name) == ErrorStatus::eOk) {
          ++erased;
          again = true;
        }
      }
    }
  }
  if (count) *count = erased;
  return ErrorStatus::eOk;
}

// ----------------------------------------------------------- viewports

ErrorStatus Database::GetViewport(const std::string& name, Viewport& v) const {
  const auto* recs = FindTable("VPORT");
  if (!recs) return ErrorStatus::eKeyNotFound;
  for (const SymbolRecord& r : *recs)
    if (Same(r.name, name)) {
      v.centre = {Value(r, "centerX"), Value(r, "centerY")};
      v.height = Value(r, "height");
      // The height must be read first, as the width is stored relative to it: a height of 10 and
      // an aspect of 1.5 give a width of 15.
      v.width = Value(r, "aspect") * v.height;
      v.target = {Value(r, "targetX"), Value(r, "targetY"), Value(r, "targetZ")};
      return ErrorStatus::eOk;
    }
  return ErrorStatus::eKeyNotFound;
}

ErrorStatus Database::SetViewport(const std::string& name, const Viewport& v) {
  SymbolRecord* r = FindRecord("VPORT", name);
  if (!r) return ErrorStatus::eKeyNotFound;
  // The negated tests refuse NaN too, and they come before the first write, so a refused viewport
  // leaves the record as it was.
  if (!(v.height >= 0) || !(v.width >= 0)) return ErrorStatus::eInvalidInput;
  r->values["centerX"] = Num(v.centre.x);
  r->values["centerY"] = Num(v.centre.y);
  r->values["height"] = Num(v.height);
  // The file keeps a viewport's width as its ratio to the height.
  r->values["aspect"] = Num(v.height > 0 ? v.width / v.height : 0.0);
  r->values["targetX"] = Num(v.target.x);
  r->values["targetY"] = Num(v.target.y);
  r->values["targetZ"] = Num(v.target.z);
  return ErrorStatus::eOk;
}

bool Database::Extents(Point3& min, Point3& max) const {
  bool any = false;
  for (ObjectId id : m_space) {
    Point3 lo, hi;
    if (!m_entities.at(id).Extents(lo, hi)) continue;
    // The caller's min and max hold nothing usable yet, so the first box is copied rather than
    // merged. With no box at all they stay untouched and the result is false.
    if (!any) {
      min = lo;
      max = hi;
      any = true;
      continue;
    }
    min = {std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z)};
    max = {std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z)};
  }
  return any;
}

// ----------------------------------------------------------- iterators

SymbolTableIterator::SymbolTableIterator(Database& db, const std::string& table) : m_db(&db), m_table(table) {
  std::vector<std::string> names;
  if (const auto* recs = db.FindTable(table))
    for (const auto& r : *recs) names.push_back(r.name);
  // The ids are fixed here: a record added later is not visited, and one erased later is passed
  // over by Skip.
  for (const std::string& n : names) m_ids.push_back(db.RecordId(table, n));
  Skip();
}

// Moves to the first id, from the current one on, that still belongs to a record. The names
// RecordOf fills in are not used.
void SymbolTableIterator::Skip() {
  std::string table, name;
  while (m_pos < m_ids.size() && !m_db->RecordOf(m_ids[m_pos], table, name)) ++m_pos;
}

void SymbolTableIterator::Start() {
  m_pos = 0;
  Skip();
}

void SymbolTableIterator::Step() {
  if (Done()) return;
  ++m_pos;
  Skip();
}

SymbolRecord* SymbolTableIterator::Record() const {
  std::string table, name;
  // Checked again because the record may have been erased since the iterator stopped on it.
  if (Done() || !m_db->RecordOf(m_ids[m_pos], table, name)) return nullptr;
  return m_db->FindRecord(table, name);
}

BlockIterator::BlockIterator(Database& db, const char* block) : m_db(&db) {
  // A null block name means the drawing's space.
  m_ids = block ? db.Block(block) : db.SpaceIds();
  Skip();
}

void BlockIterator::Skip() {
  while (m_pos < m_ids.size() && !m_db->Open(m_ids[m_pos])) ++m_pos;
}

void BlockIterator::Start() {
  m_pos = 0;
  Skip();
}

void BlockIterator::Step() {
  if (Done()) return;
  ++m_pos;
  Skip();
}

Entity* BlockIterator::GetEntity() const {
  return Done() ? nullptr : m_db->Open(m_ids[m_pos]);
}

// ------------------------------------------------------- selection sets

int Host::SSAdd(ObjectId ent, const AdsName* set, AdsName& out) {
  // A selection holds entities of the drawing's space, never of its blocks.
  if (ent && (!Current().Db().Open(ent) || Current().Db().OwnerBlock(ent))) return RTERROR;
  // With a set given, the entity joins it and the same name is handed back; an id of 0 changes
  // nothing. Without one a new set is made, empty when the id is 0.
  if (set) {
    auto it = m_sets.find(set->a);
    if (it == m_sets.end()) return RTERROR;
    // An entity is held once, so XformSS cannot move it twice; adding it again still succeeds.
    if (ent && std::find(it->second.begin(), it->second.end(), ent) == it->second.end()) it->second.push_back(ent);
    out = *set;
    return RTNORM;
  }
  const long name = m_nextSet++;
  m_sets[name] = ent ? std::vector<ObjectId>{ent} : std::vector<ObjectId>{};
  out = {name, 0};
  return RTNORM;
}

// Erase reports how many sets went, so freeing a set a second time gives RTERROR.
int Host::SSFree(const AdsName& set) { return m_sets.erase(set.a) ? RTNORM : RTERROR; }

int Host::SSLength(const AdsName& set, long& n) const {
  auto it = m_sets.find(set.a);
  if (it == m_sets.end()) return RTERROR;
  n = static_cast<long>(it->second.size());
  return RTNORM;
}

int Host::SSName(const AdsName& set, long i, ObjectId& ent) const {
  auto it = m_sets.find(set.a);
  // Indices run from 0 to the length less one. Negative ones are refused before the cast below,
  // which would turn them into huge positions.
  if (it == m_sets.end() || i < 0 || i >= static_cast<long>(it->second.size())) return RTERROR;
  ent = it->second[static_cast<std::size_t>(i)];
  return RTNORM;
}

int Host::XformSS(const AdsName& set, const Matrix3d& m) {
  auto it = m_sets.find(set.a);
  if (it == m_sets.end()) return RTERROR;
  // Entities that no longer open are passed over without an error. They stay in the set, and
  // SSLength still counts them.
  for (ObjectId id : it->second)
    if (Entity* e = Current().Db().Open(id)) e->TransformBy(m);
  return RTNORM;
}

}  // namespace arx
