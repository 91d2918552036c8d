/*
 * Looks up entities in the current drawing's database and turns each host status into an int that
 * is 0 on success. OpenEntity leaves a usable pointer only together with 0, and the caller then
 * ends its work by passing the same id to CloseObject.
 */
#include "open_object.h"

#include <iterator>

#include "sheetlink/messages.h"

namespace VrShareArxFun::detail {

namespace {
int Report(arx::ErrorStatus s) {
  const int es = static_cast<int>(s);
  MessageError(es, 1, 0, "Error: ");
  return es;
}
}  // namespace

int OpenEntity(arx::ObjectId id, arx::Entity*& e) {
  // Cleared first, so that each failing return below leaves the caller with null.
  e = nullptr;
  arx::Database& db = arx::Host::Get().Current().Db();
  if (id == 0) return Report(arx::ErrorStatus::eNullObjectId);
  if (db.IsRecord(id)) {
    const arx::ErrorStatus closed = db.Close(id);
    return Report(closed != arx::ErrorStatus::eOk ? closed : arx::ErrorStatus::eNotThatKindOfClass);
  }
  e = db.Open(id);
  if (!e) return Report(arx::ErrorStatus::eWasErased);
  return 0;
}

int CloseObject(arx::ObjectId id) {
  const arx::ErrorStatus s = arx::Host::Get().Current().Db().Close(id);
  return s == arx::ErrorStatus::eOk ? 0 : Report(s);
}

const char* ClassName(arx::EntityKind kind) {
  // One name for every kind the host has: a missing one would be read past the list.
  static const char* const names[] = {"AcDbLine",     "AcDbCircle",         "AcDbArc",   "AcDbText",
                                      "AcDbPoint",    "AcDbPolyline",       "AcDbBlockReference",
                                      "AcDbXline",    "AcDbRay",            "AcDbAlignedDimension"};
  // AlignedDimension has the value 9 and the list holds ten names; the build stops when the two
  // disagree.
  static_assert(std::size(names) == static_cast<std::size_t>(arx::EntityKind::AlignedDimension) + 1);
  return names[static_cast<int>(kind)];
}

}  // namespace VrShareArxFun::detail
