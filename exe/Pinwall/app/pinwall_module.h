// Pinwall's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "framework/framework.h"
#include "pilex/capdesign.h"
#include "pilex/huapo.h"
#include "pilex/khz_models.h"

// The settings (installed when the application object is made).
CModuleSettings& PinwallSettings();

// The item types, by their index in the type table.
enum PinwallType { kLandslide, kAntiSlidePile, kGravityWall, kPrestressedWall, kPilePlateWall, kPileAnchor, kPinwallTypes };

// The program-wide data object of each item type: the one every dispatch of
// that type loads into and saves from.
CHuaPo& G_HuaPo();
CKHZ_PinwallZhuang& G_PinwallZhuang();
CKHZ_ZhongLi& G_ZhongLi();
CKHZ_YuYingLi& G_YuYingLi();
CKHZ_ZhuangBan& G_ZhuangBan();
CCapdesignData& G_Capdesign();
// The base name ("&VAV_0001") the item of a type last handled goes under.
const std::string& PinwallItemBase(int type);

// The pile-anchor analysis of the model in the plug-in library.
int RunPileAnchorAnalysis(CCapdesignData& model, CWnd* owner);
// The pile-anchor item's first book (pictures expanded, written back) and first
// drawing in the panes, those it has.
void ShowPileAnchorResults(CCapdesignData& model);
// "施工图": the plug-in's construction drawing of the pile-anchor item selected in
// its document; refused with a message when none is selected or its file cannot be read.
int RunConstructionDrawing(CWnd* frame);
// Command of "施工图": on the main frame and on the pile-anchor item's bar.
constexpr UINT ID_CONSTRUCTION_DRAWING = 1136;

// Pinwall's frame: the frame library's, with the calculation options read as it is made and
// handlers of its own for the item types' commands.
class CMainFrame : public CBaseMFrame {
 public:
  // The frame library's creation, then the option file into the options in force. A missing or
  // foreign file leaves the built-in factors, and the frame is made all the same.
  int OnCreate(LPCREATESTRUCT cs) override;
  // The dispatch of the landslide thrust items (command 32446).
  void OnLandslideThrustItem();
  // The dispatch of the anti-slide pile items (command 32439).
  void OnAntiSlidePileItem();
  // The dispatch of the gravity anti-slide wall items (command 32414).
  void OnGravityWallItem();
  // The dispatch of the prestressed-anchor wall items (command 32442).
  void OnPrestressedAnchorWallItem();
  // The dispatch of the pile-plate wall items (command 32436).
  void OnPilePlateWallItem();
  // The dispatch of the pile-anchor analysis items (command 32449).
  void OnPileAnchorAnalysisItem();

  DECLARE_MESSAGE_MAP()
};

class CPinwallApp : public CModuleApp {
 public:
  CPinwallApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CPinwallApp theApp;
