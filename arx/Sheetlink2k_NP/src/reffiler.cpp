/*
 * Registers a filer class in the class dictionary, uses the entry for checked downcasts, and
 * empties the four reference containers of a filer. rxInit has to run before desc can find the
 * class.
 */
#include "sheetlink/reffiler.h"

namespace VrShareArxFun {

const arx::RxClass* CVrReferenceFiler::desc() {
  static const arx::RxClass* found = nullptr;
  // A failed lookup is not cached, so calls made before registration do not spoil later ones.
  if (!found) found = arx::ClassDictionary::Find(kClassName);
  return found;
}

void CVrReferenceFiler::rxInit() {
  if (arx::ClassDictionary::Find(kClassName)) return;
  arx::ClassDictionary::Add(kClassName, "AcDbDwgFiler", [] { return std::make_unique<CVrReferenceFiler>(); });
}

CVrReferenceFiler* CVrReferenceFiler::cast(const arx::RxObject* obj) {
  if (!obj) return nullptr;
  const arx::RxClass* cls = obj->isA();
  // Objects without a class descriptor are judged by their C++ type alone.
  if (!cls) return const_cast<CVrReferenceFiler*>(dynamic_cast<const CVrReferenceFiler*>(obj));
  if (!cls->isDerivedFrom(desc())) return nullptr;
  return const_cast<CVrReferenceFiler*>(dynamic_cast<const CVrReferenceFiler*>(obj));
}

void CVrReferenceFiler::Reset() {
  m_hardPointer.clear();
  m_softPointer.clear();
  m_hardOwner.clear();
  m_softOwner.clear();
}

}  // namespace VrShareArxFun
