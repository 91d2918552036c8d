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
