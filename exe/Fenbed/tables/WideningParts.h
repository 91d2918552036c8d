// What the input tables ask of a widening item beyond its binding: its
// construction form and its new-embankment item, read through the hooks the
// widening item registers (SetWideningTableHooks). Without hooks a widening
// item rebuilds an existing embankment (form 0) and has no second item.
#pragma once

#include "tables/InputTables.h"

// 0 rebuilding an existing embankment, 1 a new embankment on sloping ground.
inline int WideningForm(CSoftSoilData* item) {
  const WideningTableHooks* h = GetWideningTableHooks();
  if (!item || !item->IsWidening() || !h || !h->constructionForm) return 0;
  return h->constructionForm(item);
}

// The widening item's new-embankment item, or null.
inline CSoftSoilData* WideningNewEmbankment(CSoftSoilData* item) {
  const WideningTableHooks* h = GetWideningTableHooks();
  if (!item || !item->IsWidening() || !h || !h->newEmbankment) return nullptr;
  return h->newEmbankment(item);
}
