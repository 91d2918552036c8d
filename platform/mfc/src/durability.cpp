#include "mfc/durability.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace durability {

namespace {

std::mutex& Guard() {
  static std::mutex m;
  return m;
}

std::vector<std::string>& Folders() {
  static std::vector<std::string> folders;
  return folders;
}

std::string AsFolder(std::string f) {
  if (!f.empty() && f.back() != '/') f += '/';
  return f;
}

bool Held(const std::string& path) {
  std::lock_guard<std::mutex> lock(Guard());
  for (const std::string& f : Folders())
    if (path.size() > f.size() && path.compare(0, f.size(), f) == 0) return true;
  return false;
}

}  // namespace

CDeferredFolder::CDeferredFolder(const std::string& folder) : m_folder(AsFolder(folder)) {
  if (m_folder.empty()) return;
  std::lock_guard<std::mutex> lock(Guard());
  Folders().push_back(m_folder);
}

CDeferredFolder::~CDeferredFolder() {
  if (m_folder.empty()) return;
  std::lock_guard<std::mutex> lock(Guard());
  auto& f = Folders();
  if (auto it = std::find(f.begin(), f.end(), m_folder); it != f.end()) f.erase(it);
}

bool CDeferredFolder::Sync() const {
  if (m_folder.empty()) return true;
  const int fd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // One call flushes every file of the folder's file system, the set's among them.
  const bool ok = syncfs(fd) == 0;
  close(fd);
  return ok;
}

bool FlushToDisk(int fd, const std::string& path) {
  if (Held(path)) return true;
  return fsync(fd) == 0;
}

bool FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

}  // namespace durability
