#include <strings.h>

#include <filesystem>
#include <memory>
#include <unordered_set>

#include "sheetlink/documents.h"
#include "sheetlink/module.h"
#include "sheetlink/vracdb.h"

namespace VrArxModules {

namespace {
std::string s_strLastInsertFile;

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

constexpr const char* kTransferBase = "VoroRuz_TempFile~";
constexpr const char* kArrowBlock = "VR_DIMBLK_14";
}  // namespace

void SheetlinkModule::CmdInsertFile() {
  using namespace VrShareArxFun;
  auto& host = arx::Host::Get();
  std::string path;
  host.Ed().GetString(false, "\n 请输入插入文件(*.dwg;*.dxf)：", path);
  if (!FileExists(path)) {
    std::string chosen;
    if (GetFileNavDialog("插入文件", s_strLastInsertFile.c_str(), "dwg;dxf", nullptr, 32, &chosen)) return;
    path = chosen;
    s_strLastInsertFile = chosen;
  }
  if (!FileExists(path)) return;

  const std::filesystem::path p(path);
  const std::string ext = p.extension().string();
  auto read = std::make_unique<arx::Database>();
  if (strcasecmp(ext.c_str(), ".dxf") == 0) {
    if (read->DxfIn(path) != arx::ErrorStatus::eOk) return;
  } else {
    // ".dwg" is the host's own binary format, which this host cannot read;
    // every other extension ends the command as well.
    return;
  }

  CVrAcDb cur;
  CVrAcDb file(read.get());
  // Run inside another command the document may be locked already: the
  // command gives back the mode it found rather than unlocking its caller.
  arx::LockMode before = arx::LockMode::NotLocked;
  cur.LockAcDbDoc(arx::LockMode::Write, &before);
  const std::vector<std::string> earlierStyles = cur.GetRecsName("DIMSTYLE");
  std::vector<arx::ObjectId> copies;
  file.WBlockCloneObjectsToDb(cur, {}, copies);
  read.reset();

  arx::Point3 picked;
  if (!CArxBaseFun::DragMove("\n请拾取插入位置：", copies, {}, picked, 0)) {
    cur.EraseObjects(copies);
    picked = {};
  }
  const auto move = arx::Matrix3d::Translation(picked.x, picked.y, picked.z);
  std::vector<arx::ObjectId> space;
  cur.BlockTableGetEntityIds(space);
  const std::unordered_set<arx::ObjectId> inSpace(space.begin(), space.end());
  for (arx::ObjectId id : copies)
    if (inSpace.count(id))
      if (arx::Entity* e = cur.Db().Open(id)) e->TransformBy(move);

  if (strcasecmp(p.stem().string().c_str(), kTransferBase) == 0 && cur.IsHasSymbolTabRec("BLOCK_RECORD", kArrowBlock)) {
    const std::unordered_set<std::string> earlier(earlierStyles.begin(), earlierStyles.end());
    for (const auto& name : cur.GetRecsName("DIMSTYLE")) {
      if (earlier.count(name)) continue;
      arx::SymbolRecord* rec = nullptr;
      if (cur.OpenRecWithEntyName(name.c_str(), "DIMSTYLE", rec, 0, nullptr) != 0 || !rec) continue;
      for (const char* key : {"DIMBLK", "DIMBLK1", "DIMBLK2"}) rec->values[key] = kArrowBlock;
      cur.Db().Close(cur.Db().RecordId("DIMSTYLE", name));
    }
  }
  cur.LockAcDbDoc(before);
}

}  // namespace VrArxModules
