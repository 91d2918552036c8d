// What the geometry tables (polygon layers, nodes, slopes and ground line) need
// of the widening item beyond the shared table hooks: switching its active
// embankment for a moment, its construction form and embankment kind as
// values to show, the numbering of the new embankment's slope points and its
// natural ground line. The widening item registers them; without them a
// widening-type item is edited as an ordinary complex dam and the ground-line
// tables stay empty.
#pragma once

#include "tables/InputTables.h"

inline constexpr int kMaxGroundLineSegments = 15;

// One ground-line segment of the widening item.
struct GroundSegmentRef {
  float* dx = nullptr;     // horizontal component, m
  float* dy = nullptr;     // vertical component, m (the opposite sign of the one shown)
  float* angle = nullptr;  // slope angle, degrees
};

struct WideningShapeHooks {
  // Sets the active-embankment index (0 existing, 1 new).
  void (*setActiveEmbankment)(CSoftSoilData* widening, int index) = nullptr;
  // The stored construction form (0 rebuilding, 1 new on sloping ground) and
  // embankment kind (0 simple, 1 complex subgrade).
  int* (*constructionForm)(CSoftSoilData* widening) = nullptr;
  int* (*embankmentKind)(CSoftSoilData* widening) = nullptr;
  // Fills numbers (room for kMaxSurfaceNodes) with the numbers of the new
  // embankment's slope points; the number of points shared with the existing one.
  int (*numberNewSlopeNodes)(CSoftSoilData* widening, int* numbers) = nullptr;
  // The ground line: its segment count (0 to 15) and segment i (0-based).
  int* (*groundLineCount)(CSoftSoilData* widening) = nullptr;
  GroundSegmentRef (*groundSegment)(CSoftSoilData* widening, int i) = nullptr;
};

// Registers the hooks (null: none); the previous ones are returned.
const WideningShapeHooks* SetWideningShapeHooks(const WideningShapeHooks* hooks);
const WideningShapeHooks* GetWideningShapeHooks();

// Sets the widening item's active-embankment index through the hooks (nothing
// without them or for other items).
void SetWideningActiveIndex(CSoftSoilData* item, int index);
