// The widening item's registration for the geometry tables.
#include "tables/WideningShape.h"

namespace {
const WideningShapeHooks* g_shapeHooks = nullptr;
}

const WideningShapeHooks* SetWideningShapeHooks(const WideningShapeHooks* hooks) {
  const WideningShapeHooks* old = g_shapeHooks;
  g_shapeHooks = hooks;
  return old;
}

const WideningShapeHooks* GetWideningShapeHooks() { return g_shapeHooks; }

void SetWideningActiveIndex(CSoftSoilData* item, int index) {
  if (item && item->IsWidening() && g_shapeHooks && g_shapeHooks->setActiveEmbankment)
    g_shapeHooks->setActiveEmbankment(item, index);
}
