// How the bridge opens the host's objects: every failure is reported once on
// the command line and handed back as the status.
#pragma once

#include "objectarx/host.h"

namespace VrShareArxFun::detail {

// An object of another kind is closed again and counts as
// eNotThatKindOfClass; when that close fails its status is reported instead
// and the host carries on (its drawings may hold unsaved work).
int OpenEntity(arx::ObjectId id, arx::Entity*& e);
// A failed close is reported and is the result.
int CloseObject(arx::ObjectId id);
// The host's class name of an entity kind, as traces show it.
const char* ClassName(arx::EntityKind kind);

}  // namespace VrShareArxFun::detail
