#include "framework/resultstaging.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "drawkit3d/globals.h"
#include "mfc/durability.h"
#include "mfc/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStagingPrefix = ".~calc_";
constexpr const char* kTempMark = ".~tmp";

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Result files of the item in a folder, by name.
std::set<std::string> ResultNames(const std::string& folder, const std::string& base) {
  std::set<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string n = e.path().filename().string();
    if (e.is_regular_file(ec) && StartsWithNoCase(n, base + "_") && n.find(kTempMark) == std::string::npos)
      names.insert(n);
  }
  return names;
}

// A folder by its own name: with its closing '/' a link standing in its name
// would be followed, and what it points at cleared or read as the folder.
fs::path Unslashed(const std::string& folder) {
  const fs::path p(folder);
  return p.has_filename() ? p : p.parent_path();
}

fs::path AsideOf(const fs::path& folder) { return folder / (std::string(kStagingPrefix) + "old"); }
// Where a stored set puts the old files it replaced, before they are removed:
// no longer aside, so none is given back should the removal stop part way.
fs::path ReplacedOf(const fs::path& folder) { return folder / (std::string(kStagingPrefix) + "replaced"); }
// Where a staging folder's files that the disk would not remove are kept
// until it does: no run reads them as its own.
fs::path UnstoredOf(const fs::path& folder) { return folder / (std::string(kStagingPrefix) + "unstored"); }

void RealRename(const fs::path& from, const fs::path& to, std::error_code& ec) { fs::rename(from, to, ec); }
void RealRemove(const fs::path& path, std::error_code& ec) { fs::remove(path, ec); }

// Removes a file, a link (not what it points at) or a folder with everything
// in it, as much of it as the disk lets go; true when all of it is gone.
bool RemoveTree(const fs::path& path) {
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(path, ec);
  if (!fs::exists(st)) return true;
  bool whole = true;
  if (fs::is_directory(st)) {
    std::vector<fs::path> inside;
    for (const fs::directory_entry& e : fs::directory_iterator(path, ec)) inside.push_back(e.path());
    for (const fs::path& p : inside) whole = RemoveTree(p) && whole;
  }
  ResultSetCalls().remove(path, ec);
  return whole && !ec;
}

// Gives the old files a stopped or failed commit left aside in a staging
// folder back to the work folder, each to its name when no file holds it in
// any letter case; true when one went back. With `dropHeld` an old file whose
// name a file now holds is dropped: the holder is newer. A file that cannot
// go back stays aside. A staging or aside folder that is a link is not
// followed: what it points at is none of the work folder's.
bool GiveBackAside(const std::string& dir, const std::string& staging, bool dropHeld) {
  std::error_code ec;
  const fs::path folder = Unslashed(staging), aside = AsideOf(folder);
  if (!fs::is_directory(fs::symlink_status(folder, ec)) || !fs::is_directory(fs::symlink_status(aside, ec))) return false;
  std::vector<fs::path> olds;
  for (const fs::directory_entry& e : fs::directory_iterator(aside, ec)) olds.push_back(e.path());
  bool givenBack = false;
  for (const fs::path& old : olds) {
    const fs::file_status st = fs::symlink_status(old, ec);
    // Only files and links are ever put aside.
    if (!fs::is_regular_file(st) && !fs::is_symlink(st)) {
      RemoveTree(old);
      continue;
    }
    const std::string n = old.filename().string();
    if (fs::exists(fs::symlink_status(paths::FindNoCase(dir.c_str(), n.c_str()).GetString(), ec))) {
      if (dropHeld) RemoveTree(old);
      continue;
    }
    ResultSetCalls().rename(old, dir + n, ec);
    if (!ec) givenBack = true;
  }
  return givenBack;
}

// Removes a staging folder, but not the old files still aside in it: they are
// the last set's, not yet given back, and a file of the last set is never
// thrown away before a stored set takes its place. What the disk will not let
// go of leaves the folder's top, where the item's next run gathers its set: a
// file of a set that was not stored is never stored with a later one. True
// when the folder is gone.
bool ClearStaging(const std::string& staging) {
  std::error_code ec;
  const fs::path folder = Unslashed(staging), aside = AsideOf(folder), unstored = UnstoredOf(folder);
  if (!fs::is_directory(fs::symlink_status(folder, ec))) {
    RemoveTree(folder);
    return true;
  }
  const bool oldsAside = fs::is_directory(fs::symlink_status(aside, ec)) && !fs::is_empty(aside, ec);
  std::vector<fs::path> rest;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    if ((!oldsAside || e.path().filename() != aside.filename()) && e.path().filename() != unstored.filename())
      rest.push_back(e.path());
  for (const fs::path& p : rest)
    if (!RemoveTree(p)) {
      fs::create_directory(unstored, ec);
      ResultSetCalls().rename(p, unstored / p.filename(), ec);
    }
  RemoveTree(unstored);
  if (oldsAside) return false;
  RemoveTree(folder);
  return true;
}

}  // namespace

CResultStaging::CResultStaging(const char* baseName) : m_work(paths::AsFolder(G_strWorkPath)), m_base(baseName) {
  if (m_work.IsEmpty() || m_base.IsEmpty()) return;
  m_staging = m_work + kStagingPrefix + m_base + "/";
  // An earlier commit of the item that could not give an old file back kept
  // it in the staging folder: it goes back before the folder is cleared, or
  // stays aside while it still cannot.
  if (GiveBackAside(m_work.GetString(), m_staging.GetString(), true)) ResultSetCalls().flushFolder(m_work.GetString());
  ClearStaging(m_staging.GetString());
  std::error_code ec;
  const fs::path folder = Unslashed(m_staging.GetString());
  fs::create_directory(folder, ec);
  if (ec || !fs::is_directory(fs::symlink_status(folder, ec))) return;
  const CString box = paths::FindNoCase(m_work, "GCXX.BOX");
  if (paths::FileExists(box)) fs::copy_file(box.GetString(), (m_staging + "GCXX.BOX").GetString(), ec);
  G_strWorkPath = m_staging;
  m_deferred = std::make_unique<durability::CDeferredFolder>(m_staging.GetString());
  m_active = true;
}

CResultStaging::~CResultStaging() {
  if (!m_active) return;
  Restore();
  ClearStaging(m_staging.GetString());
}

CString UnstagedWorkPath() {
  const std::string path = paths::AsFolder(G_strWorkPath).GetString();
  if (path.size() < 2) return G_strWorkPath;
  const size_t cut = path.find_last_of('/', path.size() - 2);
  const size_t name = cut == std::string::npos ? 0 : cut + 1;
  if (path.compare(name, std::strlen(kStagingPrefix), kStagingPrefix) != 0) return G_strWorkPath;
  return CString(path.substr(0, name).c_str());
}

void CResultStaging::Restore() {
  if (G_strWorkPath == m_staging) G_strWorkPath = m_work;
}

bool CResultStaging::Commit() {
  if (!m_active) return true;
  Restore();
  m_active = false;
  const std::string work = m_work.GetString(), staging = m_staging.GetString(), base = m_base.GetString();
  const std::set<std::string> made = ResultNames(staging, base);
  std::set<std::string> madeLower;
  std::error_code ec;
  // The new set is on the disk before it replaces any of the old one.
  bool ok = m_deferred->Sync();
  m_deferred.reset();
  if (!ok) {
    ClearStaging(staging);
    return false;
  }
  // Each new file goes over the old file of the same name, whatever its
  // letter case. The old ones are put aside first and come back if any new
  // one cannot be moved in: a set that is not stored leaves the last one
  // whole, not a new drawing beside an old book.
  struct Move {
    std::string name, target;
    bool hadOld;
  };
  std::vector<Move> moves;
  for (const std::string& n : made) {
    const std::string target = paths::FindNoCase(m_work, n.c_str()).GetString();
    const bool hadOld = fs::exists(fs::symlink_status(target, ec));
    // Two new files whose names differ only in letter case are one file to
    // the engineer: the later one goes where the earlier one would have gone.
    Move* same = nullptr;
    for (Move& m : moves)
      if (m.target == target || (!hadOld && Lower(m.name) == Lower(n))) same = &m;
    if (same) same->name = n;
    else moves.push_back({n, target, hadOld});
    madeLower.insert(Lower(n));
  }
  const std::string aside = staging + kStagingPrefix + "old/";
  size_t putAside = 0, movedIn = 0;
  // It may hold an old file an earlier commit of the item could not give back.
  fs::create_directory(aside, ec);
  if (ec || !fs::is_directory(fs::symlink_status(Unslashed(aside), ec))) ok = false;
  for (; ok && putAside < moves.size(); ++putAside) {
    const Move& m = moves[putAside];
    if (!m.hadOld) continue;
    // A file or a link makes way (the link itself, not what it points at); a
    // folder standing in the name keeps the set out.
    const fs::file_status st = fs::symlink_status(m.target, ec);
    if (!fs::is_regular_file(st) && !fs::is_symlink(st)) ok = false;
    else ResultSetCalls().rename(m.target, aside + fs::path(m.target).filename().string(), ec);
    if (!ok || ec) {
      ok = false;
      break;
    }
  }
  for (; ok && movedIn < moves.size(); ++movedIn) {
    ResultSetCalls().rename(staging + moves[movedIn].name, moves[movedIn].target, ec);
    if (ec) ok = false;
    if (!ok) break;
  }
  if (!ok) {
    // A new file that cannot be removed goes back where it came from: a name
    // held by a file of a set that is not stored would keep the old file
    // from it, and the old file held off its name would later be dropped.
    for (size_t i = 0; i < movedIn; ++i)
      if (!RemoveTree(moves[i].target)) ResultSetCalls().rename(moves[i].target, staging + moves[i].name, ec);
    for (size_t i = 0; i < putAside; ++i)
      if (moves[i].hadOld) ResultSetCalls().rename(aside + fs::path(moves[i].target).filename().string(), moves[i].target, ec);
    // What an earlier commit could not give back, and what did not go back
    // now, stays aside for the item's next run or the next start.
    GiveBackAside(work, staging, false);
    ClearStaging(staging);
  } else {
    // An old result the new run does not make and that cannot be removed is
    // put with the replaced ones, out of the new set's way.
    for (const std::string& n : ResultNames(work, base))
      if (!madeLower.count(Lower(n)) && !RemoveTree(work + n)) ResultSetCalls().rename(work + n, aside + n, ec);
    // Every old file aside, an earlier commit's too, has its place taken.
    // They leave the aside folder in one rename before they are removed, so a
    // staging folder that cannot be removed whole gives none back beside the
    // new set at the next start.
    const fs::path folder = Unslashed(staging);
    ResultSetCalls().rename(AsideOf(folder), ReplacedOf(folder), ec);
    RemoveTree(folder);
  }
  // The names moved in and taken out, in one flush of the work folder. A set
  // that is all in is stored even when the flush fails: the folder the
  // engineer reads from holds it.
  ResultSetCalls().flushFolder(work);
  return ok;
}

int RemoveStaleCalculationFiles(const char* folder) {
  const std::string dir = paths::AsFolder(folder).GetString();
  if (dir.empty()) return 0;
  std::vector<fs::path> stale;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    const std::string n = e.path().filename().string();
    if ((e.is_directory(ec) && n.rfind(kStagingPrefix, 0) == 0) ||
        (e.is_regular_file(ec) && n.find(kTempMark) != std::string::npos))
      stale.push_back(e.path());
  }
  bool givenBack = false;
  int removed = 0;
  for (const fs::path& p : stale) {
    // A run stopped while its set went in left old files aside: each goes back
    // to its name if no new file took it, so no name of the last set is lost.
    if (GiveBackAside(dir, p.string(), true)) givenBack = true;
    if (ClearStaging(p.string())) ++removed;
  }
  if (givenBack) ResultSetCalls().flushFolder(dir);
  return removed;
}

CResultSetCalls& ResultSetCalls() {
  static CResultSetCalls calls{RealRename, durability::FlushFolder, RealRemove};
  return calls;
}
