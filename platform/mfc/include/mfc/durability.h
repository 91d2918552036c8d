// When a file written whole reaches the disk.
//
// Choices:
// - A file saved on its own is flushed to the disk before it takes its name,
//   so a crash leaves the old file or the new one, never a torn one.
// - A calculation's results are one set written into a folder of their own and
//   moved over the old set only when the run is done. Flushing each of its
//   files on its own costs more than the run itself; the folder is flushed once
//   instead, before any of its files is moved, which keeps the same promise
//   for the set: the new set is on disk before it replaces the old.
#pragma once

#include <string>

namespace durability {

// While it lives, files written whole anywhere under `folder` leave their
// flush to `Sync()`. Scopes do not nest over the same folder.
class CDeferredFolder {
 public:
  explicit CDeferredFolder(const std::string& folder);
  ~CDeferredFolder();
  CDeferredFolder(const CDeferredFolder&) = delete;
  CDeferredFolder& operator=(const CDeferredFolder&) = delete;

  // Flushes everything written under the folder to the disk; false when the
  // system could not.
  bool Sync() const;

 private:
  std::string m_folder;
};

// Flushes the open file `fd` that is to become `path` to the disk, unless a
// deferred folder holds `path`; false when the flush failed.
bool FlushToDisk(int fd, const std::string& path);

// Flushes a folder's own entries (names made, renamed or removed in it).
bool FlushFolder(const std::string& folder);

}  // namespace durability
