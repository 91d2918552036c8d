// The calculation sketch of the item: the order of its drawing steps and the
// data the steps change. The steps' own strokes are not drawn yet; each step
// is a hook of its own so the derived items can draw theirs.
#include "drawkit3d/base_sgt.h"
#include "items/SoftSoilData.h"

int CSoftSoilData::GetDrawingRange(float& left, float& right) {
  left = -10.0f * 1000;
  right = (BaseWidth() + 10.0f) * 1000;
  return 1;
}

int CSoftSoilData::DrawEmbankment(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawSurcharges(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawEmbLayerBoundaries(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawFlyAsh(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawBerm(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawSoilLayers(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawShallowTreatment(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawCushion(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawGeogrids(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawDrains(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawGranularPiles(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawCementSoilPiles(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawRigidPiles(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawFoamSoil(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawEpsLayer(CBase_SGT*, const LoadStripRec&) { return 1; }
int CSoftSoilData::DrawGroundwaterLine(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawDimensions(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawPreloadLabel(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawCircleMarks(CBase_SGT*) { return 1; }
int CSoftSoilData::DrawAxisMark(CBase_SGT*) { return 1; }

int CSoftSoilData::DrawEpsStack(CBase_SGT* canvas) {
  int n = m_aLoads.GetSize();
  if (m_bRebuildLoads) n = BuildEpsStack();
  // The embankment layers are the stack's from here on.
  ApplyEpsStackToLayers();
  for (int i = 0; i < n && i < m_aLoads.GetSize(); ++i) DrawEpsLayer(canvas, m_aLoads[i]);
  return 1;
}

int CSoftSoilData::DrawSketch(CBase_SGT* canvas) {
  if (canvas) canvas->Push_ENV();
  auto step = [&](const char* colour, int (CSoftSoilData::*draw)(CBase_SGT*)) {
    if (canvas) canvas->SetCurColor(colour);
    (this->*draw)(canvas);
  };
  if (m_nSketchMode >= 0) step("7", &CSoftSoilData::DrawEmbankment);
  step("1", &CSoftSoilData::DrawSurcharges);
  if (!m_bEps || (IsWidening() && m_nOutlineMode == 0)) step("7", &CSoftSoilData::DrawEmbLayerBoundaries);
  if (m_bFlyAsh) step("7", &CSoftSoilData::DrawFlyAsh);
  if (m_bBerm) step("7", &CSoftSoilData::DrawBerm);
  step("7", &CSoftSoilData::DrawSoilLayers);
  if (m_bShallow) step("3", &CSoftSoilData::DrawShallowTreatment);
  if (m_bCushion) step("2", &CSoftSoilData::DrawCushion);
  if (m_bGeogrid) step("1", &CSoftSoilData::DrawGeogrids);
  if (m_bDrains) step("4", &CSoftSoilData::DrawDrains);
  if (m_bGranular) step("5", &CSoftSoilData::DrawGranularPiles);
  if (m_bCementSoil) step("6", &CSoftSoilData::DrawCementSoilPiles);
  if (m_bRigidPiles) step("3", &CSoftSoilData::DrawRigidPiles);
  if (m_bEps && !IsWidening()) step("3", &CSoftSoilData::DrawEpsStack);
  if (m_bFoamSoil && !IsWidening()) step("3", &CSoftSoilData::DrawFoamSoil);
  step("5", &CSoftSoilData::DrawGroundwaterLine);
  if (m_nSketchMode >= 0) step("5", &CSoftSoilData::DrawDimensions);
  if (m_bSurchargePreload && m_bPreloadActive) step("2", &CSoftSoilData::DrawPreloadLabel);
  step("1", &CSoftSoilData::DrawCircleMarks);
  step("1", &CSoftSoilData::DrawAxisMark);
  if (canvas) canvas->Pop_ENV();
  if (!m_bRebuildLoads) TrimEpsStack(m_fEmbHeight);
  return 1;
}
