#include "sheetlink/module.h"

#include <dlfcn.h>
#include <strings.h>

#include <filesystem>
#include <system_error>

#include "sheetlink/hooks.h"
#include "sheetlink/messages.h"

namespace VrShareMfcFun {

namespace {
// The file a load address belongs to; a null address names the running program.
std::string FileOf(HINSTANCE h) {
  if (!h) {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
  }
  Dl_info info{};
  if (dladdr(h, &info) && info.dli_fname) return info.dli_fname;
  return {};
}
}  // namespace

CVrModule::CVrModule() { CVrModule::SetInstance(nullptr); }

CVrModule::CVrModule(HINSTANCE h) { CVrModule::SetInstance(h); }

int CVrModule::SetInstance(HINSTANCE h) {
  if (m_hInstance) return 0;
  m_hInstance = h;
  const std::filesystem::path p = std::filesystem::absolute(FileOf(h));
  std::string folder = p.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  m_strModulePath = folder;
  m_strModuleName = p.stem().string();
  return 1;
}

}  // namespace VrShareMfcFun

namespace VrShareArxFun {

CArxModuleRegManage::CArxModuleRegManage() { CArxModuleRegManage::SetInstance(nullptr); }

CArxModuleRegManage::CArxModuleRegManage(HINSTANCE h) { CArxModuleRegManage::SetInstance(h); }

int CArxModuleRegManage::SetInstance(HINSTANCE h) {
  const int r = CVrModule::SetInstance(h);
  if (r == 1) {
    m_arrCmdGroups.clear();
    m_pAppId = nullptr;
  }
  return r;
}

bool CArxModuleRegManage::AppAcrxregisterMDIAware(int bAware) {
  // The stand-in host keeps every application unlocked and MDI-aware.
  (void)bAware;
  return m_pAppId != nullptr;
}

int CArxModuleRegManage::RegCmd(const char* group, const char* globalName, const char* localName,
                                arx::CommandFn fn, long flags) {
  if (!m_hInstance) return VrAcad::eNoModule;
  const std::string name = group ? group : m_strModuleName;
  const arx::ErrorStatus es = arx::Host::Get().Commands().AddCommand(
      name, globalName ? globalName : "", localName ? localName : "", flags, fn);
  if (es != arx::ErrorStatus::eOk) {
    MessageError(static_cast<int>(es), 1, 0, "Error: ");
    return static_cast<int>(es);
  }
  bool listed = false;
  for (const auto& g : m_arrCmdGroups) listed = listed || g == name;
  if (!listed) m_arrCmdGroups.push_back(name);
  return 0;
}

int CArxModuleRegManage::RemoveCmd(const char* group) {
  auto& stack = arx::Host::Get().Commands();
  if (!group) {
    int removed = 0;
    std::vector<std::string> kept;
    for (const auto& g : m_arrCmdGroups) {
      if (stack.RemoveGroup(g) == arx::ErrorStatus::eOk)
        ++removed;
      else
        kept.push_back(g);
    }
    m_arrCmdGroups = kept;
    return removed;
  }
  if (stack.RemoveGroup(group) != arx::ErrorStatus::eOk) return 0;
  std::erase_if(m_arrCmdGroups, [&](const std::string& g) { return strcasecmp(g.c_str(), group) == 0; });
  return 1;
}

int CArxModuleRegManage::AppAcrxEntryPoint(int msg, void* pkt) {
  static const char* const names[] = {
      "kNullMsg",   "kInitAppMsg",    "kUnloadAppMsg",      "kLoadDwgMsg",      "kUnloadDwgMsg", "kInvkSubrMsg",
      "kCfgMsg",    "kEndMsg",        "kQuitMsg",           "kSaveMsg",         "kDependencyMsg",
      "kNoDependencyMsg", "kOleUnloadAppMsg", "kPreQuitMsg", "kInitDialogMsg", "kEndDialogMsg"};
  if (msg < 0 || msg > 15) return kRetOK;
  DebugCmdMsg("\n*** AppMsg(%s) - AcRx::%s", m_strModuleName.c_str(), names[msg]);
  switch (msg) {
    case kInitAppMsg:
      m_pAppId = pkt;
      AppAcrxregisterMDIAware(1);
      return InitModule() == 1 ? kRetOK : kRetError;
    case kUnloadAppMsg: return UnloadModule() == 1 ? kRetOK : kRetError;
    case kLoadDwgMsg: return AcrxLoadDwgMsg() == 0 ? kRetOK : kRetError;
    case kUnloadDwgMsg: return AcrxUnloadDwgMsg() == 0 ? kRetOK : kRetError;
    default: return kRetOK;
  }
}

}  // namespace VrShareArxFun

namespace VrArxModules {

SheetlinkModule G_SheetlinkModule;

namespace {
// Stands for the library's entry on load: the module object now names its own
// file. Defined after the module object, so it runs after its constructor.
struct AttachModule {
  AttachModule() { G_SheetlinkModule.SetInstance(reinterpret_cast<const void*>(&acrxEntryPoint)); }
} g_attach;
}  // namespace

int SheetlinkModule::InitModule() {
  RegCmd(nullptr, "SheetlinkTest", "SheetlinkTest", CmdSheetlinkTest, 0);
  RegCmd(nullptr, "VrInFile", "VrInFile", CmdInsertFile, 1);
  // The host's button and resource libraries are Windows resource files that
  // no search path here holds: both handles stay null, as on a host whose
  // search path lacks them, and the load still succeeds.
  m_hAcadBtn = nullptr;
  m_hAcadRes = nullptr;
  return 1;
}

int SheetlinkModule::UnloadModule() {
  RemoveCmd(nullptr);
  VrShareArxFun::HookMessage(nullptr, 1);
  m_hAcadBtn = nullptr;
  m_hAcadRes = nullptr;
  return 1;
}

}  // namespace VrArxModules

extern "C" int acrxEntryPoint(int msg, void* pkt) {
  return VrArxModules::G_SheetlinkModule.AppAcrxEntryPoint(msg, pkt);
}
