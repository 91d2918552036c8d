// The module objects: a loaded module file, the module as a host application
// (answers the host's application messages, keeps its command groups) and
// this module, which registers the bridge's two commands.
#pragma once

#include <string>
#include <vector>

#include "objectarx/host.h"
#include "sheetlink/jig.h"

namespace VrShareMfcFun {

using HINSTANCE = const void*;  // the module file's load address

class CVrObject {
 public:
  CVrObject() = default;
  CVrObject(const CVrObject&) {}
  CVrObject& operator=(const CVrObject&) { return *this; }
  virtual ~CVrObject() = default;
};

class CVrModule : public CVrObject {
 public:
  CVrModule();
  explicit CVrModule(HINSTANCE h);
  CVrModule(const CVrModule&) = default;
  CVrModule& operator=(const CVrModule&) = default;
  ~CVrModule() override = default;

  // 0 and nothing changed once a handle is held; a null handle names the host program.
  virtual int SetInstance(HINSTANCE h);
  virtual int InitModule() = 0;
  virtual int UnloadModule() = 0;

  HINSTANCE GetInstance() const { return m_hInstance; }
  std::string GetModulePath() const { return m_strModulePath; }
  std::string GetModuleName() const { return m_strModuleName; }

 protected:
  HINSTANCE m_hInstance = nullptr;
  std::string m_strModulePath;  // ends in '/'
  std::string m_strModuleName;  // base name, no extension
};

}  // namespace VrShareMfcFun

namespace VrShareArxFun {

using VrShareMfcFun::HINSTANCE;

// Application message codes and answers.
enum AppMsgCode : int { kNullMsg = 0, kInitAppMsg = 1, kUnloadAppMsg = 2, kLoadDwgMsg = 3, kUnloadDwgMsg = 4 };
enum AppRetCode : int { kRetOK = 0, kRetError = 3 };

class CArxModuleRegManage : public VrShareMfcFun::CVrModule {
 public:
  CArxModuleRegManage();
  explicit CArxModuleRegManage(HINSTANCE h);

  int SetInstance(HINSTANCE h) override;
  virtual int AcrxLoadDwgMsg() { return 0; }
  virtual int AcrxUnloadDwgMsg() { return 0; }
  virtual int AppAcrxEntryPoint(int msg, void* pkt);

  // A null group stands for the module's own name.
  int RegCmd(const char* group, const char* globalName, const char* localName, arx::CommandFn fn, long flags);
  // Null: every recorded group, the count removed; a name: 1 when removed, else 0.
  int RemoveCmd(const char* group);
  bool AppAcrxregisterMDIAware(int bAware);

  const std::vector<std::string>& CmdGroups() const { return m_arrCmdGroups; }
  void* AppId() const { return m_pAppId; }

 protected:
  std::vector<std::string> m_arrCmdGroups;
  void* m_pAppId = nullptr;
};

}  // namespace VrShareArxFun

namespace VrArxModules {

class SheetlinkModule : public VrShareArxFun::CArxModuleRegManage {
 public:
  SheetlinkModule() = default;
  int InitModule() override;
  int UnloadModule() override;

  static void CmdInsertFile();
  static void CmdSheetlinkTest();

  // The host's button and resource libraries, when its search path holds
  // them; the preview control offers its context menu only with the first.
  VrShareMfcFun::HINSTANCE GetAcadBtnHistance() const { return m_hAcadBtn; }
  VrShareMfcFun::HINSTANCE GetAcadResHistance() const { return m_hAcadRes; }

  // Exercises of the module's classes for other modules to register; this
  // module registers none of them.
  static void CmdPickPtOnPline();
  static void CmdPickPoint();
  static void CmdDrawRect();
  static void CmdDrawBlockRef();
  static void CmdLayerOperator();
  static void CmdHookAcad();
  static void CmdAddSupportPath();
  static void CmdDragMove();
  static void CmdDragRotate();
  static void CmdJHFunTest();
  static void CmdPickEntPLine();
  static void CmdExtenst();
  // Walks the extended-data interface on a picked entity: store, read back,
  // change, remove, then every kind of value.
  static void CmdAcXData();
  // Makes a number of drawing files holding 1, 2, … circles, in the
  // background or through documents; they are DXF, the one drawing format
  // that can be written outside the host.
  static void CmdNewAcDbFile();
  // The folder CmdNewAcDbFile writes to: below the module's folder, or this
  // folder itself when it is absolute.
  static std::string s_strWorkFolder;

  // The hook of CmdHookAcad: 1 (swallowed by a filter) for the messages it watches.
  static int DoHook(const arx::Message& m);
  // Draws n concentric circles into the database (n the int data points to, 10 without data).
  static arx::ErrorStatus NewAcDbFileFun(arx::Database* db, void* data);

 protected:
  VrShareMfcFun::HINSTANCE m_hAcadBtn = nullptr;
  VrShareMfcFun::HINSTANCE m_hAcadRes = nullptr;
};

// The demonstration jig: 0 a point on a polyline, 1 any number of points,
// 2 a rectangle, 3 a block reference, 4 moving given entities.
class CDemoJig : public VrShareArxFun::AsdkBaseJig {
 public:
  // 1 when every point of the mode was taken; mode 1 has no limit, so 0.
  int Run(int mode);
  int CreateJigEnt() override;
  int UpdateJigEnt() override;

  const arx::Entity* m_pPLine = nullptr;
  std::vector<arx::Point3> m_arrPts;
  std::vector<arx::ObjectId> m_idsDrag;
  int m_nMode = 0;
  int m_nStep = 0;

 protected:
  void SetJigProperty() override;

 private:
  void MoveBack();
  bool m_moved = false;
  arx::Point3 m_firstCursor;
};

extern SheetlinkModule G_SheetlinkModule;

}  // namespace VrArxModules

// What the host calls; also the one symbol a loader looks up by name.
extern "C" int acrxEntryPoint(int msg, void* pkt);
