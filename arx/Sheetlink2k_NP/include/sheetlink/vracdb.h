// The drawing-database helper the bridge's commands work through: document
// locking, record names, copying one drawing's entities into another and
// erasing them again.
#pragma once

#include <string>
#include <vector>

#include "objectarx/host.h"
#include "sheetlink/entity_ops.h"

namespace VrShareArxFun {

class CVrAcDb {
 public:
  // Null: the current document's drawing.
  explicit CVrAcDb(arx::Database* db = nullptr);
  arx::Database& Db() { return *m_db; }

  // Locks the current document (mode 4) or releases it (mode 2).
  int LockAcDbDoc(arx::LockMode mode);
  std::vector<std::string> GetRecsName(const std::string& table) const;
  bool IsHasSymbolTabRec(const std::string& table, const std::string& name) const;
  // Copies the given entities (all of the current space when empty) into
  // `to`'s current space; records `to` already has keep its definitions.
  int WBlockCloneObjectsToDb(CVrAcDb& to, const std::vector<arx::ObjectId>& ids, std::vector<arx::ObjectId>& newIds);
  // eOk only when every entity was erased; the first failure otherwise.
  int EraseObjects(const std::vector<arx::ObjectId>& ids);
  std::vector<arx::ObjectId> BlockTableGetEntityIds() const { return m_db->SpaceIds(); }

 private:
  arx::Database* m_db;
};

}  // namespace VrShareArxFun
