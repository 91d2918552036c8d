// Canalwork's settings for the module-program framework and its application object.
#pragma once

#include <string>

#include "framework/framework.h"

class CDaoHongXiHydroData;
class COpenChannelData;
class CShuiZhaVOVData;
class CHydroTunnelData;
class CEnergyDissipatorData;

CModuleSettings& CanalworkSettings();

// The kinds' program-wide data objects, in the order of the item-type table.
enum CanalworkKind { kSiphonKind = 0, kChannelKind, kSluiceKind, kTunnelKind, kDissipatorKind, kCanalworkKinds };

CDaoHongXiHydroData& G_SiphonItem();
COpenChannelData& G_ChannelItem();
CShuiZhaVOVData& G_SluiceItem();
CHydroTunnelData& G_TunnelItem();
CEnergyDissipatorData& G_DissipatorItem();

// The base name ("&WQH_0001") a kind's results go under, as the framework last set it.
const std::string& CanalworkItemBase(int kind);

// The program's main frame: the frame library's, with a handler of its own for each item
// type's command, each running the frame library's dispatch.
class CMainFrame : public CBaseMFrame {
 public:
  // The dispatch of the inverted siphon items (command 32844).
  void OnSiphonItem();
  // The dispatch of the channel items (command 32845).
  void OnChannelItem();
  // The dispatch of the sluice items (command 32846).
  void OnSluiceItem();
  // The dispatch of the hydraulic tunnel items (command 32849).
  void OnTunnelItem();
  // The dispatch of the energy dissipator items (command 32850).
  void OnDissipatorItem();

  // The frame library's template choice for a new item goes by this program's name for it.
  int ApplyTemplate(int type) override { return InitItemFromTemplate(type); }
  // The start data of a new item of the type, by the frame library's template choice; 1 when
  // the choice was confirmed, 0 when not.
  int InitItemFromTemplate(int type) { return CBaseMFrame::ApplyTemplate(type); }

  DECLARE_MESSAGE_MAP()
};

class CCanalworkApp : public CModuleApp {
 public:
  CCanalworkApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CCanalworkApp theApp;
