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

// The program's main frame: the frame library's, as it stands.
class CMainFrame : public CBaseMFrame {};

class CCanalworkApp : public CModuleApp {
 public:
  CCanalworkApp();
  CBaseMFrame* CreateMainFrame() override { return new CMainFrame; }
};

extern CCanalworkApp theApp;
