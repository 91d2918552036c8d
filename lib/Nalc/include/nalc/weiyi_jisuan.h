// The driver of the finite-element displacement model of a soil-nail wall: it cuts
// the ground of the wall into closed soil polygons (one per layer and zone), has the
// model mesh them, runs the model's stage and draws the model, the mesh and the
// displaced mesh.
//
// The origin is the wall's toe (the pile top over a pile row), x into the retained
// ground, y upward, metres. The ground behind the crest lies at the wall height Hw,
// the pit bottom at Hw − H, the model's bottom at Hw − D.
//
// The model's m_bBeforeDig selects the stage: set, the soil inside the pit is meshed
// too; clear, the meshes of the set stage are reused without it, so an after-dig
// calculation needs a before-dig one on the same data first.
#pragma once

#include <vector>

#include "nalc/fem_nailer.h"
#include "nalc/wall.h"

class CBase_SGT;

namespace nalc {

class CWeiYiJiSuan {
 public:
  CWeiYiJiSuan();
  ~CWeiYiJiSuan();
  CWeiYiJiSuan(const CWeiYiJiSuan&) = delete;
  CWeiYiJiSuan& operator=(const CWeiYiJiSuan&) = delete;

  // The main set (the ground left after the excavation), and in the before-dig
  // stage also the pit set; the number of main polygons.
  int FormPoly();
  // The soil inside the pit, one polygon per layer down to the pit bottom; their number.
  int FormPolyJK();
  // Meshes every polygon (before the excavation only), then links and numbers the
  // model's nodes and elements; 0 when a polygon could not be meshed (told).
  int Form_Tri();
  int Form_TriJK();
  // 0 when the improved-soil block or an anchor's far end does not fit in the model (told).
  int validata();
  // One stage; 1 with the result and mesh marks set, 0 refused or not meshed.
  int Calculate();
  // The model's matrix and loads on display, nothing solved.
  int test();

  int Draw_JianTu(CBase_SGT& d);
  int Draw_Poly(CBase_SGT& d);
  int Draw_PolyJK(CBase_SGT& d);
  int Draw_Tri(CBase_SGT& d);
  int Draw_Tri_Result(CBase_SGT& d);
  int Draw_TuCengXian(CBase_SGT& d);
  void DrawMesh(CBase_SGT& d, const std::vector<CJsElement*>& elements, const std::vector<CJsNode*>& nodes);
  void DrawMesh(CBase_SGT& d, const CNewTri* mesh);

  // x of the retained ground's left edge at height y: the slope line above the toe,
  // the pile line down to the pit bottom, else the model's left side.
  float GetYsX(const CTDQData& w, float y) const;
  // Layer i's thickness in the model: the last layer reaches down to the model's bottom.
  float TC_Thick(const CTDQData& w, int i) const;
  float TC_Bottom(const CTDQData& w, int i) const;
  float TC_Top(const CTDQData& w, int i) const;

  CTDQData* m_pData = nullptr;  // not owned
  CFemNailer* m_pFem = nullptr;
  unsigned char m_bMeshed = 0;  // a mesh has been formed
  unsigned char m_bResult = 0;  // a calculated result exists

 private:
  // Where a depth below the ground falls among the layers: the layer that holds it
  // strictly inside (more than a millimetre from its top and bottom), else -1 (on a
  // layer boundary or below the last layer).
  int LayerHolding(const CTDQData& w, float depth) const;
  void DrawPolySet(CBase_SGT& d, const std::vector<CJsNode>& points, const std::vector<int>& counts,
                   bool oneColour) const;
};

}  // namespace nalc
