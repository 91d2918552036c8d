#include "sheetlink/vracdb.h"

#include <strings.h>

#include <cstdio>
#include <filesystem>

#include "sheetlink/messages.h"

namespace VrShareArxFun {

CVrAcDb::CVrAcDb(arx::Database* db) : m_db(db ? db : &arx::Host::Get().Current().Db()) {}

int CVrAcDb::LockAcDbDoc(arx::LockMode mode) {
  const arx::ErrorStatus es = arx::Host::Get().Current().Lock(mode);
  MessageError(static_cast<int>(es), 1, 0, "Error: ");
  return static_cast<int>(es);
}

std::vector<std::string> CVrAcDb::GetRecsName(const std::string& table) const {
  std::vector<std::string> names;
  if (const auto* recs = m_db->FindTable(table))
    for (const auto& r : *recs) names.push_back(r.name);
  return names;
}

bool CVrAcDb::IsHasSymbolTabRec(const std::string& table, const std::string& name) const {
  return m_db->FindRecord(table, name) != nullptr;
}

int CVrAcDb::WBlockCloneObjectsToDb(CVrAcDb& to, const std::vector<arx::ObjectId>& ids,
                                    std::vector<arx::ObjectId>& newIds) {
  newIds.clear();
  for (const char* t : {"LTYPE", "LAYER", "STYLE", "DIMSTYLE", "APPID", "BLOCK_RECORD"})
    if (const auto* recs = m_db->FindTable(t))
      for (const auto& r : *recs) to.m_db->AddRecord(t, r);
  const std::vector<arx::ObjectId> source = ids.empty() ? m_db->SpaceIds() : ids;
  for (arx::ObjectId id : source) {
    const arx::Entity* e = m_db->Open(id);
    if (!e) {
      MessageError(static_cast<int>(arx::ErrorStatus::eWasErased), 1, 0, "Error: ");
      return static_cast<int>(arx::ErrorStatus::eWasErased);
    }
    newIds.push_back(to.m_db->Append(*e));
  }
  return 0;
}

int CVrAcDb::EraseObjects(const std::vector<arx::ObjectId>& ids) {
  int first = 0;
  for (arx::ObjectId id : ids) {
    const int es = static_cast<int>(m_db->Erase(id));
    if (es && !first) first = es;
  }
  MessageError(first, 1, 0, "Error: ");
  return first;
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
  if (!name || !*name) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  const bool made = !m_db->FindRecord("LAYER", name);
  if (made && !create) return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
  if (made) m_db->AddRecord("LAYER", {name, {}});
  arx::SymbolRecord* r = m_db->FindRecord("LAYER", name);
  if (made || set) {
    r->values["color"] = std::to_string(colorIndex);
    const arx::SymbolRecord* lt = linetype ? m_db->FindRecord("LTYPE", linetype) : nullptr;
    r->values["ltype"] = lt ? lt->name : "CONTINUOUS";
  }
  if (id) *id = m_db->RecordId("LAYER", name);
  return 0;
}

int CVrAcDb::TextStyle(const char* name, const char* font, double height, double widthFactor, arx::ObjectId* id,
                       int create) {
  if (id) *id = 0;
  if (!name || !*name) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  if (!m_db->FindRecord("STYLE", name)) {
    if (!create) return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
    m_db->AddRecord("STYLE", {name, {}});
  }
  arx::SymbolRecord* r = m_db->FindRecord("STYLE", name);
  if (font) r->values["font"] = font;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", height);
  r->values["height"] = buf;
  std::snprintf(buf, sizeof buf, "%.17g", widthFactor);
  r->values["widthFactor"] = buf;
  if (id) *id = m_db->RecordId("STYLE", name);
  return 0;
}

int CVrAcDb::RenameSymbolTableRec(const std::string& table, const char* name, const char* newName) {
  if (!name || !newName || !*newName) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  arx::SymbolRecord* r = m_db->FindRecord(table, name);
  if (!r) return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
  // Two records of one name would make every lookup by name ambiguous.
  const arx::SymbolRecord* other = m_db->FindRecord(table, newName);
  if (other && other != r) return static_cast<int>(arx::ErrorStatus::eDuplicateKey);
  r->name = newName;
  return 0;
}

int CVrAcDb::EraseRecWithEntyName(const std::string& table, const char* name) {
  if (!name) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  return static_cast<int>(m_db->EraseRecord(table, name));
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

int CVrAcDb::EraseObject(arx::ObjectId id, int) {
  if (!m_db->Open(id)) return 0;
  return static_cast<int>(m_db->Erase(id));
}

int CVrAcDb::EraseAllEntInBlock(const char* blockName, int, int create) {
  if (!blockName) return EraseObjects(m_db->SpaceIds());
  if (!m_db->FindRecord("BLOCK_RECORD", blockName) && !create) return static_cast<int>(arx::ErrorStatus::eKeyNotFound);
  m_db->Block(blockName).clear();
  return 0;
}

int CVrAcDb::SaveAcDbToFile(const char* fileName, int format, int) {
  if (!fileName) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  switch (format) {
    case 1:
    case 5:
    case 9:
    case 13: return static_cast<int>(m_db->DxfOut(fileName));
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

}  // namespace VrShareArxFun
