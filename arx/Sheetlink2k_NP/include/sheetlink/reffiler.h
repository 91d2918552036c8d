// A filer an object writes itself into only to tell which other objects it
// refers to: the ids, by kind of reference, in the order written; every
// other value is thrown away and nothing ever fails.
#pragma once

#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun {

class CVrReferenceFiler : public arx::DwgFiler {
 public:
  static constexpr int kIdFiler = 7;
  static constexpr const char* kClassName = "CVrReferenceFiler";

  // The class's record in the host's class dictionary, kept once found;
  // null until rxInit has registered it.
  static const arx::RxClass* desc();
  // Registers the class (parent "AcDbDwgFiler", making an empty filer)
  // unless it is registered already.
  static void rxInit();
  // The object as a filer when it is of this class or one derived from it,
  // else null. An object of no registered class passes only when it is a
  // filer: anything else would be used as one it is not.
  static CVrReferenceFiler* cast(const arx::RxObject* obj);
  const arx::RxClass* isA() const override { return desc(); }

  // Never fails: a status set from outside is not kept.
  arx::ErrorStatus filerStatus() const override { return arx::ErrorStatus::eOk; }
  void setFilerStatus(arx::ErrorStatus) override {}
  void resetFilerStatus() override {}
  int filerType() const override { return kIdFiler; }
  arx::ErrorStatus writeHardOwnershipId(arx::ObjectId id) override { return Keep(m_hardOwner, id); }
  arx::ErrorStatus writeSoftOwnershipId(arx::ObjectId id) override { return Keep(m_softOwner, id); }
  arx::ErrorStatus writeHardPointerId(arx::ObjectId id) override { return Keep(m_hardPointer, id); }
  arx::ErrorStatus writeSoftPointerId(arx::ObjectId id) override { return Keep(m_softPointer, id); }

  void Reset();
  void GetHardPointerIds(std::vector<arx::ObjectId>& ids) const { ids = m_hardPointer; }
  void GetSoftPointerIds(std::vector<arx::ObjectId>& ids) const { ids = m_softPointer; }
  void GetHardOwnershipIds(std::vector<arx::ObjectId>& ids) const { ids = m_hardOwner; }
  void GetSoftOwnershipIds(std::vector<arx::ObjectId>& ids) const { ids = m_softOwner; }

 private:
  static arx::ErrorStatus Keep(std::vector<arx::ObjectId>& to, arx::ObjectId id) {
    if (id != 0) to.push_back(id);
    return arx::ErrorStatus::eOk;
  }
  std::vector<arx::ObjectId> m_hardPointer, m_softPointer, m_hardOwner, m_softOwner;
};

}  // namespace VrShareArxFun
