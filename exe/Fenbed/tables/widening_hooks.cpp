// The widening item's answers to the input tables (the tables know the item
// only through these hooks). Installed once by the program.
#include "items/WideningData.h"
#include "tables/GeometryTables.h"
#include "tables/InputTables.h"
#include "tables/StageTables.h"
#include "tables/WideningShape.h"

// The new embankment carries the widening item type too, so the hooks ask
// the class, not the type index, whether an object is the widening item.
namespace {

CWideningData* Widening(CSoftSoilData* item) { return dynamic_cast<CWideningData*>(item); }

int ActiveEmbankment(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? w->m_nOutlineMode : 0;
}
int ConstructionForm(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? w->m_nBuildForm : 0;
}
CSoftSoilData* NewEmbankment(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? &w->m_NewEmbankment : nullptr;
}
int TreatmentMode(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? w->TreatmentMode() : 0;
}
float* PreloadStart(CSoftSoilData* object) { return object ? &object->m_fPreloadValue2 : nullptr; }
float* LeftPreloadStart(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? &w->m_fLeftPreloadStart : nullptr;
}
float* LeftPreloadWidth(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? &w->m_fLeftPreloadWidth : nullptr;
}

int WaterLevelCase(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? w->m_nEmbankmentType : 0;
}
float* NewSlopeStart(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? &w->m_fNewStartX : nullptr;
}

int CheckStageHeights(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? w->CheckStageHeights() : 0;
}

void SetActiveEmbankment(CSoftSoilData* item, int index) {
  if (CWideningData* w = Widening(item)) w->m_nOutlineMode = w->m_nBuildForm == 1 ? 0 : index;
}
int* ConstructionFormRef(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? &w->m_nBuildForm : nullptr;
}
int* EmbankmentKindRef(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? &w->m_nEmbankmentType : nullptr;
}
int NumberNewSlopeNodes(CSoftSoilData* item, int* numbers) {
  CWideningData* w = Widening(item);
  if (!w) return 0;
  w->CacheSurfaceNodes();
  return w->MatchSlopePoints(numbers);
}
int* GroundLineCount(CSoftSoilData* item) {
  CWideningData* w = Widening(item);
  return w ? &w->m_nGroundSegs : nullptr;
}
GroundSegmentRef GroundSegment(CSoftSoilData* item, int i) {
  GroundSegmentRef r;
  CWideningData* w = Widening(item);
  if (!w || i < 0 || i >= kMaxGroundSegments) return r;
  DamSlopeSegment& s = w->m_GroundLine[i];
  r.dx = &s.dx;
  r.dy = &s.dy;
  r.angle = &s.angle;
  return r;
}

}  // namespace

void InstallWideningTableHooks() {
  static const WideningTableHooks table = [] {
    WideningTableHooks h;
    h.activeEmbankment = ActiveEmbankment;
    h.constructionForm = ConstructionForm;
    h.newEmbankment = NewEmbankment;
    h.treatmentMode = TreatmentMode;
    h.preloadStart = PreloadStart;
    h.leftPreloadStart = LeftPreloadStart;
    h.leftPreloadWidth = LeftPreloadWidth;
    return h;
  }();
  static const WideningGeometryHooks geometry = [] {
    WideningGeometryHooks h;
    h.waterLevelCase = WaterLevelCase;
    h.newSlopeStart = NewSlopeStart;
    return h;
  }();
  static const WideningStageHooks stages = [] {
    WideningStageHooks h;
    h.checkStageHeights = CheckStageHeights;
    return h;
  }();
  static const WideningShapeHooks shape = [] {
    WideningShapeHooks h;
    h.setActiveEmbankment = SetActiveEmbankment;
    h.constructionForm = ConstructionFormRef;
    h.embankmentKind = EmbankmentKindRef;
    h.numberNewSlopeNodes = NumberNewSlopeNodes;
    h.groundLineCount = GroundLineCount;
    h.groundSegment = GroundSegment;
    return h;
  }();
  SetWideningTableHooks(&table);
  SetWideningGeometryHooks(&geometry);
  SetWideningStageHooks(&stages);
  SetWideningShapeHooks(&shape);
}
