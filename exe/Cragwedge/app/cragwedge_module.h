// Cragwedge's settings for the module-program framework and its application object.
#pragma once

#include "complex_item.h"
#include "framework/framework.h"
#include "plane_item.h"
#include "stereodatakit/wedge_ty.h"
#include "wedge_item.h"

CModuleSettings& CragwedgeSettings();

// The one data object of each item type, edited item after item.
CRockPlaneItem& G_PlaneItem();
CRockComplexItem& G_ComplexItem();
CRockWedgeItem& G_WedgeItem();
CWedge_TYEXT& G_ProjectionItem();

// Calculates the rock item of type 0..2 (its result names set) into the work
// folder through the headless runs: 0 on success, the calculation's negative
// result otherwise; a type without a calculation here answers -1.
int CalculateRockItem(int type, const char* workPath);

// The projection item's editor lives in the Stereo plug-in, loaded from the
// program folder by name each time it runs; without it the item is still saved.
int RunProjectionDialog(CWedge_TYEXT& item);

// After the projection item is written: its first result drawing and book in
// the panes and the first entry of the result list chosen.
void ShowProjectionResults(CWedge_TYEXT& item);

// The program's main frame: the frame library's, with a handler of its own for each item
// type's command, each running the frame library's dispatch.
class CMainFrame : public CBaseMFrame {
 public:
  // The dispatch of the simple planar sliding items (command 32814).
  void OnSimplePlanarItem();
  // The dispatch of the complex planar sliding items (command 32853).
  void OnComplexPlanarItem();
  // The dispatch of the wedge items (command 32854).
  void OnWedgeItem();
  // The dispatch of the stereographic projection items (command 32855).
  void OnProjectionItem();

  DECLARE_MESSAGE_MAP()
};

class CCragwedgeApp : public CModuleApp {
 public:
  CCragwedgeApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CCragwedgeApp theApp;
