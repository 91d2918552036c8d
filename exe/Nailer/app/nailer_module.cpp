#include "nailer_module.h"

#include <cstdio>
#include <memory>

#include "dialogs/ClassicWallDlg.h"
#include "dialogs/FuHeWallDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "nalc/limits.h"

namespace {

// The wall readers take a line that is missing as "keep the field", so a file
// cut short reads as a wall with defaults and no name. Every item file ends
// with its base block (name and result list): a file without one is damaged.
bool WholeItemFile(const std::string& path) {
  FILE* fp = open_file(path.c_str(), "rt");
  if (!fp) return false;
  CJsBaseData block;
  const bool whole = block.LoadData(fp) != 0;
  std::fclose(fp);
  --JS_OpenFileNum;
  return whole;
}

// A wall kind through the framework's item operations. The wall's reader keeps
// the wall it had when a file is foreign or damaged; the engineer is told.
template <class Wall>
class CWallOps : public CItemTypeOps {
 public:
  CWallOps(Wall* wall, Wall* second) : m_wall(wall), m_second(second) {}
  CJsBaseData* Data() override { return m_wall; }
  CJsBaseData* SecondData() override { return m_second; }
  int LoadFile(const char* path) override {
    std::string p = path ? path : "";
    const bool whole = WholeItemFile(p);
    if (whole && m_wall->LoadData(p.data())) return 1;
    const std::string why = whole ? "" : "\n文件不完整或已损坏：缺少结尾的项目基本数据(名称和计算结果)。";
    AfxMessageBox(("项目文件读不出 : " + p + why).c_str(), MB_OK | MB_ICONWARNING);
    return 0;
  }
  int SaveFile(const char* path) override {
    std::string p = path ? path : "";
    return m_wall->SaveData(p.data());
  }
  // Result names come from the item's own base name, never from what a file says.
  int SetResultFiles(const char* baseName) override {
    m_base = baseName ? baseName : "";
    SetOwnResultNames(*m_wall, m_base.c_str());
    return 1;
  }
  void ResetToDefault() override {
    *m_wall = Wall();
    if (!m_base.empty()) SetOwnResultNames(*m_wall, m_base.c_str());
  }
  const std::string& Base() const { return m_base; }

 private:
  Wall* m_wall;
  Wall* m_second;
  std::string m_base;
};

// Made on first use, not with the application object: the walls' defaults come
// from tables of other libraries that may not be built yet while it is.
nalc::CFuHeTDQData* FuHe() {
  static nalc::CFuHeTDQData walls[2];
  return walls;
}
nalc::CTDQData* Classic() {
  static nalc::CTDQData walls[2];
  return walls;
}

std::shared_ptr<CWallOps<nalc::CFuHeTDQData>>& FuHeOps() {
  static auto ops = std::make_shared<CWallOps<nalc::CFuHeTDQData>>(&FuHe()[0], &FuHe()[1]);
  return ops;
}
std::shared_ptr<CWallOps<nalc::CTDQData>>& ClassicOps() {
  static auto ops = std::make_shared<CWallOps<nalc::CTDQData>>(&Classic()[0], &Classic()[1]);
  return ops;
}

}  // namespace

nalc::CFuHeTDQData* G_FuHeTDQData() { return FuHe(); }
nalc::CTDQData* G_TDQData() { return Classic(); }
const std::string& NailerItemBase(int kind) { return kind == 0 ? FuHeOps()->Base() : ClassicOps()->Base(); }

CModuleSettings& NailerSettings() {
  static CModuleSettings s = [] {
    CModuleSettings m;
    m.programName = "Nailer";
    m.itemPrefix = "TDQ";
    m.mainWndClass = "VR_QK40_Nailer_MAINWND";
    m.splash.text = "复合土钉墙设计模块由Varnoth岩土工程软件研发组开发";
    m.frameTitle = "Varnoth土钉墙设计软件(%s)";
    m.productTitle = "Varnoth岩土工程系列软件--";
    m.programTitle = "土钉墙设计";
    m.version = "7.0";
    m.aboutTitleId = 1227;
    m.aboutVersionId = 1228;
    m.aboutOkText = "确认";
    m.helpFile = "Nailer.chm";
    m.projectFile = "Nailer.PRJ";
    m.backupFile = "Nailer.BAK";
    m.projectHeader = "Varnoth Nailer Project v1.0";
    m.templateIndex = "Nailer.MB";
    m.templateHeader = "Varnoth Nailer MoBan v1.0";
    m.templateFile = "Nailer_%04d.DAT";
    m.defaultProjectName = "****工程土钉墙设计";
    m.defaultProjectNumber = "990001";
    // The frame library's start: the frame is sent its start commands.
    m.startByFrameCommands = true;
    m.typeCount = 2;
    m.types = {{"复合土钉墙(GB50739-2011)", 32816, 0, FuHeOps()}, {"土钉墙(行业标准和专有方法)", 32817, 1, ClassicOps()}};
    FuHeOps()->inputLimits = [](const CJsBaseData& d) {
      return nalc::CompositeLimits(static_cast<const nalc::CFuHeTDQData&>(d));
    };
    ClassicOps()->inputLimits = [](const CJsBaseData& d) { return nalc::ClassicLimits(static_cast<const nalc::CTDQData&>(d)); };
    FuHeOps()->designDialog = [](CJsBaseData&, CWnd* owner) {
      return RunCompositeWallDialog(G_FuHeTDQData()[0], FuHeOps()->Base(), owner);
    };
    ClassicOps()->designDialog = [](CJsBaseData&, CWnd* owner) {
      return RunClassicWallDialog(G_TDQData()[0], ClassicOps()->Base(), owner);
    };
    return m;
  }();
  return s;
}

CNailerApp::CNailerApp() : CModuleApp("Nailer") { SetModuleSettings(&NailerSettings()); }

CBaseMFrame* CNailerApp::CreateMainFrame() { return new CMainFrame; }

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) { return CBaseMFrame::PreCreateWindow(cs); }

int CMainFrame::OnCreate(LPCREATESTRUCT cs) { return CBaseMFrame::OnCreate(cs) == -1 ? -1 : 0; }

int CMainFrame::DoItemDialog(int kind) {
  if (kind == 0)
    RunCompositeWallDialog(G_FuHeTDQData()[0], FuHeOps()->Base(), nullptr);
  else
    RunClassicWallDialog(G_TDQData()[0], ClassicOps()->Base(), nullptr);
  return 1;
}

CNailerApp theApp;
