#include "open_object.h"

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

}  // namespace VrShareArxFun::detail
