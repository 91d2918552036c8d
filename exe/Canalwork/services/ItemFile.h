// Reading an item file of the program: identifier, the item's own lines, the
// base block; into a copy first, so that a foreign or damaged file leaves the
// item as it was.
#pragma once

#include <cstdio>
#include <memory>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"

namespace canalwork {

// Item has LoadBody(FILE*) -> int (0 for a damaged body), and may have
// LoadTail(FILE*) -> int for what it keeps after the base block. 1 when read.
template <class Item>
int LoadItemFile(Item& item, char* path, const char* tag) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  auto read = std::make_unique<Item>(item);
  bool ok = read->CheckBiaoShi(fp, tag) && read->LoadBody(fp) && read->CJsBaseData::LoadData(fp);
  if constexpr (requires { read->LoadTail(fp); }) ok = ok && read->LoadTail(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) return 0;
  read->SetFileName_(path);
  item = *read;
  return 1;
}

}  // namespace canalwork
