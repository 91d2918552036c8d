#include "mfc/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace paths {

CString Normalize(const char* path) {
  CString s(path);
  s.Replace('\\', '/');
  return s;
}

CString AsFolder(const char* folder) {
  CString s = Normalize(folder);
  if (s.IsEmpty()) return s;
  s.TrimRight('/');
  if (s.IsEmpty()) return CString("/");
  return s + '/';
}

CString Join(const char* folder, const char* name) {
  CString f = AsFolder(folder);
  CString n = Normalize(name);
  n.TrimLeft('/');
  return f + n;
}

CString FindNoCase(const char* folder, const char* name) {
  CString f = AsFolder(folder);
  CString direct = f + Normalize(name);
  if (FileExists(direct)) return direct;
  DIR* d = opendir(f.IsEmpty() ? "." : f.GetString());
  if (!d) return direct;
  CString found;
  while (dirent* e = readdir(d)) {
    if (CString(e->d_name).CompareNoCase(name) == 0) {
      found = f + e->d_name;
      break;
    }
  }
  closedir(d);
  return found.IsEmpty() ? direct : found;
}

bool IsBareName(const char* name) {
  if (!name || !*name) return false;
  CString s(name);
  if (s == "." || s == "..") return false;
  return s.FindOneOf("/\\") < 0 && !(s.GetLength() >= 2 && s[1] == ':');
}

bool FileExists(const char* path) {
  struct stat st;
  return path && stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const char* path) {
  struct stat st;
  return path && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

CString ExeFolder() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return CString("./");
  buf[n] = '\0';
  CString s(buf);
  int p = s.ReverseFind('/');
  return p < 0 ? CString("./") : s.Left(p + 1);
}

CString TempFolder() {
  const char* t = std::getenv("TMPDIR");
  return AsFolder(t && *t ? t : "/tmp");
}

namespace {
// The run folder and the process that made it: a forked child makes its own and never removes its
// parent's.
struct RunFolderOf {
  pid_t owner = 0;
  std::string path;
};

RunFolderOf& RunFolder() {
  static RunFolderOf folder;
  return folder;
}

void RemoveRunFolder() {
  const RunFolderOf& f = RunFolder();
  std::error_code ec;
  if (f.owner == getpid() && !f.path.empty()) std::filesystem::remove_all(f.path, ec);
}
}  // namespace

CString RunTempFolder() {
  RunFolderOf& f = RunFolder();
  if (f.owner != getpid()) {
    std::string tmpl = std::string(TempFolder().GetString()) + "geosuite-run-XXXXXX";
    if (!mkdtemp(tmpl.data())) return TempFolder();
    static bool registered = false;
    if (!registered) registered = std::atexit(RemoveRunFolder) == 0;
    f.owner = getpid(), f.path = tmpl;
  }
  return CString((f.path + "/").c_str());
}

CString UserDataFolder(const char* program) {
  const char* data = std::getenv("XDG_DATA_HOME");
  CString base;
  if (data && *data) {
    base = AsFolder(data);
  } else {
    const char* home = std::getenv("HOME");
    base = AsFolder(home && *home ? home : "/tmp") + ".local/share/";
  }
  return base + "GeoSuite/" + (program && *program ? program : "module") + "/";
}

}  // namespace paths
