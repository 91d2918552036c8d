#include "mfc/module.h"

#include <dlfcn.h>

#include <mutex>

#include "mfc/msgbox.h"
#include "mfc/paths.h"

namespace {

std::mutex g_folderLock;
CString g_pluginFolder;

bool EndsWithDll(const CString& name) {
  const int n = name.GetLength();
  return n > 4 && name.Right(4).CompareNoCase(".dll") == 0;
}

}  // namespace

CString PlatformLibraryName(const char* name) {
  CString s = paths::Normalize(name ? name : "");
  if (!EndsWithDll(s)) return s;
  // A folder part stays in front of the platform's prefix.
  const int slash = s.ReverseFind('/');
  const CString folder = s.Left(slash + 1);
  const CString stem = s.Mid(slash + 1, s.GetLength() - slash - 1 - 4);
  return folder + "lib" + stem + ".so";
}

HMODULE LoadLibrary(const char* absolutePath) {
  // A bare or relative name would send the loader down its search path.
  if (!absolutePath || absolutePath[0] != '/') return nullptr;
  return dlopen(absolutePath, RTLD_NOW | RTLD_LOCAL);
}

BOOL FreeLibrary(HMODULE module) { return module && dlclose(module) == 0; }

FARPROC GetProcAddress(HMODULE module, const char* exportName) {
  if (!module || !exportName) return nullptr;
  return reinterpret_cast<FARPROC>(dlsym(module, exportName));
}

void SetPluginFolder(const char* folder) {
  std::lock_guard<std::mutex> lock(g_folderLock);
  g_pluginFolder = folder && *folder ? paths::AsFolder(paths::Normalize(folder)) : CString();
}

CString PluginFolder() {
  {
    std::lock_guard<std::mutex> lock(g_folderLock);
    if (!g_pluginFolder.IsEmpty()) return g_pluginFolder;
  }
  return paths::ExeFolder();
}

int RunDllProc(const char* libraryName, const char* exportName, void* arg) {
  const CString path = paths::Join(PluginFolder(), PlatformLibraryName(libraryName));
  HMODULE module = LoadLibrary(path);
  if (!module) {
    CString text;
    text.Format("加载模块 %s 失败", path.GetString());
    AfxMessageBox(text);
    return 0;
  }
  using Entry = int (*)(void*);
  int result = 0;
  if (auto entry = reinterpret_cast<Entry>(GetProcAddress(module, exportName))) result = entry(arg);
  FreeLibrary(module);
  return result;
}
