#include "sheetlink/vracdb.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "open_object.h"
#include "sheetlink/coords.h"
#include "sheetlink/messages.h"
#include "sheetlink/reffiler.h"

namespace VrShareArxFun {

namespace {
constexpr int kNoDatabase = 124;  // the host's status for a missing database

bool KnownTable(const std::string& table) {
  for (const char* t : {"BLOCK_RECORD", "DIMSTYLE", "LAYER", "LTYPE", "STYLE", "APPID", "UCS", "VIEW", "VPORT"})
    if (table == t) return true;
  return false;
}

// The host's class of each table, as traces name it.
const char* TableClass(const std::string& table) {
  static const std::pair<const char*, const char*> classes[] = {
      {"BLOCK_RECORD", "AcDbBlockTable"}, {"DIMSTYLE", "AcDbDimStyleTable"}, {"LAYER", "AcDbLayerTable"},
      {"LTYPE", "AcDbLinetypeTable"},     {"STYLE", "AcDbTextStyleTable"},   {"APPID", "AcDbRegAppTable"},
      {"UCS", "AcDbUCSTable"},            {"VIEW", "AcDbViewTable"},         {"VPORT", "AcDbViewportTable"}};
  for (const auto& [t, c] : classes)
    if (table == t) return c;
  return "AcDbSymbolTable";
}

// Brings the block's definition and those of the blocks its references
// show; a block `to` defines already keeps its own, as duplicates do in the
// host's cloning.
void BringBlock(const arx::Database& from, arx::Database& to, const std::string& name) {
  std::vector<std::string> pending = {name};
  while (!pending.empty()) {
    const std::string n = pending.back();
    pending.pop_back();
    if (n.empty() || !from.FindBlock(n)) continue;
    if (const auto* has = to.FindBlock(n); has && !has->empty()) continue;
    std::vector<arx::Entity> ents = from.BlockEntities(n);
    for (const arx::Entity& e : ents)
      if (e.kind == arx::EntityKind::BlockRef) pending.push_back(e.block);
    to.SetBlock(n, std::move(ents));
  }
}
}  // namespace

CVrAcDb::CVrAcDb(arx::Database* db) : m_db(db ? db : &arx::Host::Get().Current().Db()) {}

int CVrAcDb::GetAcDbDoc(arx::Document*& doc) { return VrShareArxFun::GetAcDbDoc(m_db, doc); }

int CVrAcDb::GetAcDbFileName(std::string* folder, std::string* name, std::string* ext) {
  return VrShareArxFun::GetAcDbFileName(m_db, folder, name, ext);
}

int CVrAcDb::LockAcDbDoc(arx::LockMode mode, arx::LockMode* oldMode) {
  arx::Document* doc = nullptr;
  if (const int s = GetAcDbDoc(doc)) {
    MessageError(s, 1, 0, "Error: ");
    return s;
  }
  if (oldMode) *oldMode = doc->Mode();
  if (mode == doc->Mode()) return 0;
  const arx::ErrorStatus es = doc->Lock(mode);
  MessageError(static_cast<int>(es), 1, 0, "Error: ");
  return static_cast<int>(es);
}

std::vector<std::string> CVrAcDb::GetRecsName(const std::string& table) const {
  std::vector<std::string> names;
  if (const auto* recs = m_db->FindTable(table))
    for (const auto& r : *recs) names.push_back(r.name);
  return names;
}

int CVrAcDb::GetRecsName(const std::string& table, std::vector<std::string>& names) {
  names.clear();
  std::unique_ptr<arx::SymbolTableIterator> it;
  if (const int s = NewIterator(table, it)) {
    MessageError(s, 1, 0, "Error: ");
    return s;
  }
  for (it->Start(); !it->Done(); it->Step())
    if (const arx::SymbolRecord* r = it->Record()) names.push_back(r->name);
  return 0;
}

bool CVrAcDb::IsHasSymbolTabRec(const std::string& table, const char* name) const {
  if (!name) return false;
  const bool has = m_db->FindRecord(table, name) != nullptr;
  DebugCmdMsg("\n*** %s %s Has %s", TableClass(table), has ? "" : "Not", name);
  return has;
}

void CVrAcDb::IniVrAcDb(arx::Database* db) { m_db = db ? db : &arx::Host::Get().Current().Db(); }

int CVrAcDb::OpenSymbolTable(const std::string& table, std::vector<arx::SymbolRecord>*& records, int newRec,
                             std::unique_ptr<arx::SymbolRecord>* rec) {
  records = nullptr;
  if (newRec && rec) *rec = std::make_unique<arx::SymbolRecord>();
  if (!KnownTable(table)) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  records = &m_db->Table(table);
  return 0;
}

int CVrAcDb::WBlockCloneObjectsToDb(CVrAcDb& to, const std::vector<arx::ObjectId>& ids,
                                    std::vector<arx::ObjectId>& newIds) {
  return WBlockCloneObjectsToDb(to.m_db, ids, nullptr, &newIds);
}

int CVrAcDb::WBlockCloneObjectsToDb(arx::Database* dest, const std::vector<arx::ObjectId>& ids,
                                    const char* blockName, std::vector<arx::ObjectId>* outIds) {
  if (outIds) outIds->clear();
  if (!dest) return kNoDatabase;
  std::vector<arx::ObjectId> source = ids;
  if (source.empty()) BlockTableGetEntityIds(source);
  if (source.empty()) return static_cast<int>(arx::ErrorStatus::eNullObjectId);
  // Every id is looked at before anything is copied: a refused copy leaves
  // the destination as it was.
  for (arx::ObjectId id : source)
    if (!m_db->Open(id)) {
      MessageError(static_cast<int>(arx::ErrorStatus::eWasErased), 1, 0, "Error: ");
      return static_cast<int>(arx::ErrorStatus::eWasErased);
    }
  for (const char* t : {"LTYPE", "LAYER", "STYLE", "DIMSTYLE", "APPID", "BLOCK_RECORD"})
    if (const auto* recs = m_db->FindTable(t))
      for (const auto& r : *recs) dest->AddRecord(t, r);
  for (const std::string& name : GetRecsName("BLOCK_RECORD")) BringBlock(*m_db, *dest, name);
  const bool intoBlock = blockName && *blockName && strcasecmp(blockName, "*Model_Space") != 0;
  for (arx::ObjectId id : source) {
    const arx::Entity& e = *m_db->Open(id);
    const arx::ObjectId copy = intoBlock ? dest->AppendToBlock(blockName, e) : dest->Append(e);
    if (outIds) outIds->push_back(copy);
  }
  return 0;
}

int CVrAcDb::EraseObjects(const std::vector<arx::ObjectId>& ids, int purge) {
  // An id that no longer opens is already gone: it is passed over, so the
  // result tells of the last erasure made.
  int status = 0;
  for (arx::ObjectId id : ids) {
    if (m_db->OpenGroup(id)) {
      status = static_cast<int>(m_db->EraseGroup(id));
    } else if (m_db->Open(id)) {
      status = static_cast<int>(m_db->Erase(id));
    }
  }
  if (!purge) return status;
  std::vector<arx::ObjectId> copy = ids;
  return PurgeObjects(&copy);
}

namespace {
std::vector<std::string> Split(const char* list, char sep) {
  std::vector<std::string> names;
  std::string cur;
  for (const char* p = list; *p; ++p) {
    if (*p == sep) {
      names.push_back(cur);
      cur.clear();
    } else {
      cur += *p;
    }
  }
  names.push_back(cur);
  return names;
}

void SetStates(arx::SymbolRecord& r, const bool* off, const bool* frozen, const bool* locked) {
  if (off) r.values["off"] = *off ? "1" : "0";
  if (locked) r.values["locked"] = *locked ? "1" : "0";
  if (frozen) r.values["frozen"] = *frozen ? "1" : "0";
}

bool State(const arx::SymbolRecord& r, const char* key) {
  auto it = r.values.find(key);
  return it != r.values.end() && it->second == "1";
}
}  // namespace

int CVrAcDb::Layer(const char* name, int colorIndex, const char* linetype, arx::ObjectId* id, int create,
                   int set) {
  if (id) *id = 0;
  arx::SymbolRecord* r = nullptr;
  int made = 0;
  if (const int s = OpenRecWithEntyName(name, "LAYER", r, create, &made)) return s;
  if (made || set) {
    r->values["color"] = std::to_string(colorIndex);
    const arx::SymbolRecord* lt = linetype ? m_db->FindRecord("LTYPE", linetype) : nullptr;
    r->values["ltype"] = lt ? lt->name : "CONTINUOUS";
  }
  if (id) *id = m_db->RecordId("LAYER", name);
  return 0;
}

int CVrAcDb::TextStyle(const char* name, const char* font, const char* bigFont, double height, double widthFactor,
                       int shapeFont, arx::ObjectId* id, int create) {
  if (id) *id = 0;
  arx::SymbolRecord* r = nullptr;
  if (const int s = OpenRecWithEntyName(name, "STYLE", r, create, nullptr)) return s;
  if (font) r->values["font"] = font;
  if (shapeFont) {
    r->values["shapeFile"] = "1";
    r->values["bigFont"] = bigFont ? bigFont : "";
  } else {
    // A TrueType face of the simplified-Chinese character set; such a
    // style has no big font whatever the caller gave.
    r->values["shapeFile"] = "0";
    r->values["bold"] = "0";
    r->values["italic"] = "0";
    r->values["charset"] = "134";
    r->values["pitchFamily"] = "16";
    r->values["bigFont"] = "";
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", height);
  r->values["height"] = buf;
  std::snprintf(buf, sizeof buf, "%.17g", widthFactor);
  r->values["widthFactor"] = buf;
  if (id) *id = m_db->RecordId("STYLE", name);
  return 0;
}

int CVrAcDb::RenameSymbolTableRec(const std::string& table, const char* name, const char* newName) {
  arx::SymbolRecord* rec = nullptr;
  if (const int s = OpenRecWithEntyName(name, table, rec, 0, nullptr)) return s;
  if (!newName) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  // The current space is in no table here, so renaming it fails as the
  // host refuses to rename a drawing's own spaces.
  return static_cast<int>(m_db->RenameRecord(table, rec->name, newName));
}

int CVrAcDb::EraseRecWithEntyName(const std::string& table, const char* name, int purge) {
  arx::SymbolRecord* rec = nullptr;
  if (const int s = OpenRecWithEntyName(name, table, rec, 0, nullptr)) return s;
  // As in renaming: the current space is in no table, so it is not erased.
  const std::string found = rec->name;
  const arx::ObjectId id = m_db->RecordId(table, found);
  const int erased = static_cast<int>(m_db->EraseRecord(table, found));
  if (erased || !purge) return erased;
  std::vector<arx::ObjectId> ids = {id};
  return PurgeObjects(&ids);
}

namespace {

int Refused(arx::ErrorStatus s) {
  MessageError(static_cast<int>(s), 1, 0, "Error: ");
  return static_cast<int>(s);
}
}  // namespace

int CVrAcDb::OpenRecWithEntyName(const char* name, const std::string& table, arx::SymbolRecord*& rec, int create,
                                 int* created) {
  rec = nullptr;
  if (created) *created = 0;
  if (!KnownTable(table)) return Refused(arx::ErrorStatus::eInvalidInput);
  if (!name) {
    if (table != "BLOCK_RECORD") return static_cast<int>(arx::ErrorStatus::eWrongObjectType);
    rec = &m_db->CurrentSpaceRecord();
    return 0;
  }
  if (!m_db->FindRecord(table, name)) {
    if (!create) return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
    if (!*name) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
    if (table == "BLOCK_RECORD")
      m_db->Block(name);
    else
      m_db->AddRecord(table, {name, {}});
    if (created) *created = 1;
  }
  rec = m_db->FindRecord(table, name);
  return 0;
}

int CVrAcDb::GetRecWithEntyName(const char* name, const std::string& table, arx::ObjectId& id) {
  id = 0;
  arx::SymbolRecord* rec = nullptr;
  if (const int s = OpenRecWithEntyName(name, table, rec, 0, nullptr)) return s;
  id = name ? m_db->RecordId(table, rec->name) : m_db->CurrentSpaceId();
  // The answer is whether the record was found; its id is good whatever the
  // close says.
  m_db->Close(id);
  return 0;
}

int CVrAcDb::NewIterator(const std::string& table, std::unique_ptr<arx::SymbolTableIterator>& it) {
  it.reset();
  if (!KnownTable(table)) return Refused(arx::ErrorStatus::eInvalidInput);
  it = std::make_unique<arx::SymbolTableIterator>(*m_db, table);
  return 0;
}

int CVrAcDb::NewIterator(const char* blockName, std::unique_ptr<arx::BlockIterator>& it) {
  it.reset();
  const arx::SymbolRecord* block = blockName ? m_db->FindRecord("BLOCK_RECORD", blockName) : nullptr;
  if (blockName && !block) return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
  it = std::make_unique<arx::BlockIterator>(*m_db, block ? block->name.c_str() : nullptr);
  return 0;
}

int CVrAcDb::BlockTableGetEntityIds(std::vector<arx::ObjectId>& ids, std::optional<arx::EntityKind> kind,
                                    const char* layer, const char* blockName) {
  ids.clear();
  std::unique_ptr<arx::BlockIterator> it;
  if (const int s = NewIterator(blockName, it)) return Refused(static_cast<arx::ErrorStatus>(s));
  for (it->Start(); !it->Done(); it->Step()) {
    const arx::ObjectId id = it->EntityId();
    const arx::Entity* e = it->GetEntity();
    if ((!kind || e->kind == *kind) && (!layer || strcasecmp(e->layer.c_str(), layer) == 0)) ids.push_back(id);
    m_db->Close(id);
  }
  DebugCmdMsg("\n*** %s - Acount: %d On Layer: %s", kind ? detail::ClassName(*kind) : "ALL Entity",
              static_cast<int>(ids.size()), layer ? layer : "ALL Layers");
  return ids.empty() ? VrAcad::eNoObject : 0;
}

int CVrAcDb::NODOpenObject(const char* key, arx::DbObject*& obj, arx::ObjectId* id) {
  obj = nullptr;
  if (id) *id = 0;
  const arx::ObjectId found = key ? m_db->NodGet(key) : 0;
  if (!found) return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
  obj = m_db->OpenObject(found);
  if (id) *id = found;
  return 0;
}

int CVrAcDb::NODAddObject(const char* key, std::unique_ptr<arx::DbObject>& obj, arx::ObjectId* id, int close) {
  if (id) *id = 0;
  arx::ObjectId stored = 0;
  const int s = static_cast<int>(m_db->NodAdd(key ? key : "", obj, &stored));
  if (s) {
    if (close) obj.reset();
    return s;
  }
  if (id) *id = stored;
  return close ? static_cast<int>(m_db->Close(stored)) : 0;
}

int CVrAcDb::NODRemoveObject(const char* key) {
  if (!key) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  return static_cast<int>(m_db->NodRemove(key));
}

int CVrAcDb::SetLayerStatusAll(const char* names, const bool* off, const bool* frozen, const bool* locked, char sep) {
  if (!names) return 0;
  for (const std::string& n : Split(names, sep))
    if (arx::SymbolRecord* r = m_db->FindRecord("LAYER", n)) SetStates(*r, off, frozen, locked);
  return 0;
}

int CVrAcDb::SetAlllayersStatus(const bool* off, const bool* frozen, const bool* locked) {
  for (arx::SymbolRecord& r : m_db->Table("LAYER")) SetStates(r, off, frozen, locked);
  return 0;
}

int CVrAcDb::GetLayerStatus(const char* names, bool& off, bool* frozen, bool* locked, char sep) {
  if (!names) return 0;
  for (const std::string& n : Split(names, sep))
    if (const arx::SymbolRecord* r = m_db->FindRecord("LAYER", n)) {
      off = State(*r, "off");
      if (frozen) *frozen = State(*r, "frozen");
      if (locked) *locked = State(*r, "locked");
      break;
    }
  return 0;
}

int CVrAcDb::EraseObject(arx::ObjectId id, int purge) {
  int status = 0;
  if (m_db->Open(id)) status = static_cast<int>(m_db->Erase(id));
  if (!purge) return status;
  std::vector<arx::ObjectId> one = {id};
  return PurgeObjects(&one);
}

int CVrAcDb::EraseAllEntInBlock(const char* blockName, int purge, int create) {
  if (!blockName) return EraseObjects(m_db->SpaceIds(), purge);
  if (!m_db->FindRecord("BLOCK_RECORD", blockName) && !create) return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
  // A copy: erasing takes each entity out of the block's own list.
  const std::vector<arx::ObjectId> ids = m_db->Block(blockName);
  return EraseObjects(ids, purge);
}

int CVrAcDb::SaveAcDbToFile(const char* fileName, int format, int precision) {
  if (!fileName) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  switch (format) {
    case 1:
    case 5:
    case 9:
    case 13: return static_cast<int>(m_db->DxfOut(fileName, precision));
    // Templates are made by the host's own commands; callers that pass this
    // format go on as after any save.
    case 14: return 0;
    default: return static_cast<int>(arx::ErrorStatus::eNotApplicable);
  }
}

int CVrAcDb::ReadFileToNewDb(const char* fileName, std::unique_ptr<arx::Database>& db) {
  std::error_code ec;
  if (!fileName || !std::filesystem::exists(fileName, ec)) return static_cast<int>(arx::ErrorStatus::eBadDxfFile);
  const std::string name = fileName;
  if (name.size() < 4 || strcasecmp(name.c_str() + name.size() - 4, ".dxf") != 0) {
    db.reset();
    return static_cast<int>(arx::ErrorStatus::eNotApplicable);
  }
  auto fresh = std::make_unique<arx::Database>();
  const int s = static_cast<int>(fresh->DxfIn(name));
  db = s == 0 ? std::move(fresh) : nullptr;
  return s;
}

int CVrAcDb::DimStyle(const char* name, arx::ObjectId* id, int create) {
  if (id) *id = 0;
  arx::SymbolRecord* r = nullptr;
  if (const int s = OpenRecWithEntyName(name, "DIMSTYLE", r, create, nullptr)) return s;
  if (id) *id = m_db->RecordId("DIMSTYLE", r->name);
  return 0;
}

int CVrAcDb::AddRecToSymbolTab(const std::string& table, const arx::SymbolRecord& rec) {
  // Only a table that cannot be had is told; a refused record is the
  // caller's to judge by the status.
  if (!KnownTable(table)) return Refused(arx::ErrorStatus::eInvalidInput);
  if (rec.name.empty()) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  return static_cast<int>(m_db->AddRecord(table, rec) ? arx::ErrorStatus::eOk : arx::ErrorStatus::eDuplicateKey);
}

long CVrAcDb::SetAcDbMod(long value) {
  const long previous = m_db->DbMod();
  m_db->SetDbMod(value);
  return previous;
}

int CVrAcDb::LineType(const char* name, const char* fileName) {
  if (!name || !*name || !fileName) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  std::ifstream in(fileName);
  if (!in) return static_cast<int>(arx::ErrorStatus::eFileNotFound);
  if (m_db->FindRecord("LTYPE", name)) return static_cast<int>(arx::ErrorStatus::eDuplicateKey);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] != '*') continue;
    const std::size_t comma = line.find(',');
    const std::string key = line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1);
    if (strcasecmp(key.c_str(), name) != 0) continue;
    arx::SymbolRecord r{key, {}};
    if (comma != std::string::npos) r.values["description"] = line.substr(comma + 1);
    std::string pattern;
    if (std::getline(in, pattern)) {
      if (!pattern.empty() && pattern.back() == '\r') pattern.pop_back();
      r.values["pattern"] = pattern;
    }
    m_db->AddRecord("LTYPE", std::move(r));
    return 0;
  }
  return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
}

int CVrAcDb::SetEntityProperty(arx::Entity* ent, const int* colorIndex, const char* layer, const char* linetype) {
  if (!ent) return static_cast<int>(arx::ErrorStatus::eNullObjectId);
  if (colorIndex) ent->color = *colorIndex;
  if (layer)
    if (const arx::SymbolRecord* r = m_db->FindRecord("LAYER", layer)) ent->layer = r->name;
  if (linetype)
    if (const arx::SymbolRecord* r = m_db->FindRecord("LTYPE", linetype)) ent->linetype = r->name;
  return 0;
}

int CVrAcDb::SetEntitysProperty(const std::vector<arx::ObjectId>& ids, const int* colorIndex, const char* layer,
                                const char* linetype) {
  // Looked up (and made) once for the whole list.
  std::string layerName, linetypeName;
  if (layer && *layer) {
    if (!m_db->FindRecord("LAYER", layer)) m_db->AddRecord("LAYER", {layer, {{"color", "7"}, {"ltype", "CONTINUOUS"}}});
    layerName = m_db->FindRecord("LAYER", layer)->name;
  }
  if (linetype && *linetype) {
    if (!m_db->FindRecord("LTYPE", linetype)) m_db->AddRecord("LTYPE", {linetype, {}});
    linetypeName = m_db->FindRecord("LTYPE", linetype)->name;
  }
  for (arx::ObjectId id : ids) {
    arx::Entity* e = m_db->Open(id);
    if (!e) continue;
    if (colorIndex) e->color = *colorIndex;
    if (!layerName.empty()) e->layer = layerName;
    if (!linetypeName.empty()) e->linetype = linetypeName;
    m_db->Close(id);
  }
  return 0;
}

int CVrAcDb::Group(const char* name, const std::vector<arx::ObjectId>& ids, arx::ObjectId* groupId) {
  if (groupId) *groupId = 0;
  if (ids.empty()) return 40000;
  std::vector<arx::ObjectId> members;
  for (arx::ObjectId id : ids)
    if (id) members.push_back(id);
  return static_cast<int>(m_db->AddGroup(name ? name : "*", std::move(members), groupId));
}

int CVrAcDb::GetGroupObjectIds(const char* name, std::vector<arx::ObjectId>& ids, arx::ObjectId* groupId) {
  ids.clear();
  if (groupId) *groupId = 0;
  const arx::ObjectId id = name ? m_db->GroupId(name) : 0;
  if (!id) return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
  if (groupId) *groupId = id;
  ids = *m_db->GroupEntities(id);
  return 0;
}

int CVrAcDb::EraseAllObjectsInGroup(arx::ObjectId groupId, int eraseGroup) {
  arx::Group* group = m_db->OpenGroup(groupId);
  if (!group)
    return static_cast<int>(m_db->Open(groupId) ? arx::ErrorStatus::eWrongObjectType : arx::ErrorStatus::eKeyNotFound);
  return EraseAllObjectsInGroup(group, eraseGroup);
}

int CVrAcDb::EraseAllObjectsInGroup(arx::Group*& group, int eraseGroup) {
  if (!group) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  std::vector<arx::ObjectId> ids = group->entities;
  if (eraseGroup == 1) ids.push_back(group->id);
  m_db->Close(group->id);
  group = nullptr;
  return EraseObjects(ids, 1);
}

int CVrAcDb::GetObjectGroupIds(arx::ObjectId id, std::vector<arx::ObjectId>& groupIds) {
  groupIds.clear();
  const arx::Entity* e = m_db->Open(id);
  if (!e) return static_cast<int>(arx::ErrorStatus::eWasErased);
  return GetObjectGroupIds(e, groupIds);
}

int CVrAcDb::GetObjectGroupIds(const arx::Entity* obj, std::vector<arx::ObjectId>& groupIds) {
  groupIds.clear();
  const arx::ObjectId id = m_db->IdOf(obj);
  if (!id) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  CVrReferenceFiler filer;
  m_db->DwgOut(id, filer);
  const int closed = static_cast<int>(m_db->Close(id));
  // An object's soft pointers name more than its groups (the host's
  // reactors of every kind): only the groups are asked for.
  std::vector<arx::ObjectId> soft;
  filer.GetSoftPointerIds(soft);
  for (arx::ObjectId g : soft)
    if (m_db->GroupEntities(g) && std::find(groupIds.begin(), groupIds.end(), g) == groupIds.end())
      groupIds.push_back(g);
  return closed;
}

int CVrAcDb::CloneObjectsToNewDb(std::unique_ptr<arx::Database>& newDb, const std::vector<arx::ObjectId>& ids) {
  auto db = std::make_unique<arx::Database>();
  CVrAcDb to(db.get());
  std::vector<arx::ObjectId> copied;
  if (const int s = WBlockCloneObjectsToDb(to, ids, copied)) {
    newDb.reset();
    return s;
  }
  newDb = std::move(db);
  return 0;
}

int CVrAcDb::CloneObjectsToDb(arx::Database* dest, const std::vector<arx::ObjectId>& ids, const char* blockName,
                              std::vector<arx::ObjectId>* outIds) {
  if (outIds) outIds->clear();
  if (!dest) return kNoDatabase;
  std::unique_ptr<arx::Database> temp;
  if (const int s = CloneObjectsToNewDb(temp, ids)) {
    MessageError(s, 1, 0, "Error: ");
    return s;
  }
  CVrAcDb from(temp.get());
  if (blockName) {
    if (!*blockName || dest->FindRecord("BLOCK_RECORD", blockName)) {
      if (outIds) outIds->push_back(0);
      return static_cast<int>(*blockName ? arx::ErrorStatus::eDuplicateKey : arx::ErrorStatus::eInvalidBlockName);
    }
    // Records and nested blocks come along; the entities become the block.
    for (const char* t : {"LTYPE", "LAYER", "STYLE", "DIMSTYLE", "APPID", "BLOCK_RECORD"})
      if (const auto* recs = temp->FindTable(t))
        for (const auto& r : *recs) dest->AddRecord(t, r);
    for (const auto& name : from.GetRecsName("BLOCK_RECORD")) BringBlock(*temp, *dest, name);
    for (arx::ObjectId id : temp->SpaceIds()) dest->AppendToBlock(blockName, *temp->Open(id));
    if (outIds) outIds->push_back(dest->RecordId("BLOCK_RECORD", blockName));
    return 0;
  }
  CVrAcDb into(dest);
  std::vector<arx::ObjectId> placed;
  return from.WBlockCloneObjectsToDb(into, {}, placed);
}

int CVrAcDb::PurgeObjects(std::vector<arx::ObjectId>* ids) {
  if (!ids) return static_cast<int>(m_db->Purge());
  m_db->PurgeFilter(*ids);
  return 0;
}

}  // namespace VrShareArxFun
