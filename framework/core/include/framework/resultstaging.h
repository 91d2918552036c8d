// The results of a calculation as one set. A calculation writes its book and
// drawings into a staging folder of the work folder; they replace the item's
// previous results only when the calculation has come to its end, so a run
// that is killed half way leaves the previous book and drawings in place.
//
// Choices:
// - The staging folder is "<work>/.~calc_<base name>/"; while it is in use the
//   work path (G_strWorkPath) points at it, so every writer of the calculation
//   writes there unchanged. The project information box ("GCXX.BOX") that the
//   book headers read is copied in with it.
// - A result file is one whose name begins with the item's base name and "_"
//   (as for the removal of a deleted item's results). On commit the old files
//   the new ones replace are put aside in the staging folder, the new ones
//   renamed in (under the old file's spelling when only the letter case
//   differs), and only when every one is in are the old ones the new run no
//   longer makes removed; otherwise the new ones come out and the old ones go
//   back. A link in a result's name makes way like a file; a folder stops the
//   set. A new file that cannot be removed again goes back to the staging
//   folder, leaving its name to the old file. An old file that cannot go back
//   stays aside in the staging folder, which is then cleared around it, never
//   with it: the item's next run or the next start gives it back, and only a
//   stored set of the item takes its place (as it takes the place of any old
//   file). The old files a stored set replaced leave the aside folder before
//   they are removed, so none that the disk will not let go is given back
//   beside it; an old result it does not make and that cannot be removed
//   goes with them. A file of the staging folder that cannot be removed is
//   moved into a folder of its own there, which no run reads as its set.
// - A staging folder found when a project is opened is what an interrupted run
//   left: the old files it had put aside go back to the names no new file
//   took (a staging folder that is a link is not followed), then it is
//   removed with everything in it, and so are the temporaries of
//   files that were being written when the program stopped (".~tmp" names).
// - The files of the set are not flushed to the disk one by one; the staging
//   folder's file system is flushed once before the first rename, and the work
//   folder once after the last, so after a crash each name holds the last
//   set's file or the new one. A set whose every file is in is stored even if
//   that last flush fails: the engineer reads the new set from the folder, so
//   "not stored" would not be true.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "mfc/cstring.h"
#include "mfc/durability.h"

class CResultStaging {
 public:
  // Starts the set of the item with this base name ("&ZQ_0001") in the current work folder.
  explicit CResultStaging(const char* baseName);
  ~CResultStaging();  // without Commit the new files are thrown away
  CResultStaging(const CResultStaging&) = delete;
  CResultStaging& operator=(const CResultStaging&) = delete;

  // False when the staging folder could not be made (the run then writes straight into the work folder).
  bool Active() const { return m_active; }
  // Puts the work path back and replaces the item's results with the new set; false when a file could not be moved.
  bool Commit();

 private:
  void Restore();
  CString m_work, m_staging, m_base;
  // Its files reach the disk in one flush, at commit.
  std::unique_ptr<durability::CDeferredFolder> m_deferred;
  bool m_active = false;
};

// The work folder the engineer works in, also while a set is staged (when the
// work path points at the set's folder): what a message names as the place of
// an item's own files.
CString UnstagedWorkPath();

// Removes what interrupted runs left in the folder; the number of entries removed.
int RemoveStaleCalculationFiles(const char* folder);

// The calls by which a set's files are moved and removed and the work folder
// flushed. The program keeps the real ones; tests put in failing ones to reach
// what a full or failing disk does.
struct CResultSetCalls {
  void (*rename)(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec);
  bool (*flushFolder)(const std::string& folder);
  // One file, link or empty folder.
  void (*remove)(const std::filesystem::path& path, std::error_code& ec);
};
CResultSetCalls& ResultSetCalls();
