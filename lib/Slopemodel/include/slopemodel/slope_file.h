// The frame every slope data file shares: identifier line, common block, the
// kind's own block, the result-list block. A file is read into a copy of the
// item and taken over only when it was read whole, so a foreign, damaged or
// oversized file leaves the item as it was.
#pragma once

#include <cstdio>
#include <memory>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "slopemodel/SlipcalData.h"

namespace slipcal {

// Larger than any file the tables can produce; beyond it a file is not a slope item.
inline constexpr long kMaxFileBytes = 8L << 20;

int FileTooLarge(FILE* fp);

// D: the data class; it offers LoadOwnBlock(FILE*) and SaveOwnBlock(FILE*).
template <class D>
int LoadSlopeFile(D& self, const char* path, const char* const* tags, int ntags, int (*checkTag)(FILE*, const char* const*, int),
                  void (*reportDamaged)()) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  --JS_OpenFileNum;
  if (!checkTag(fp, tags, ntags)) {
    fclose(fp);
    return 0;
  }
  if (FileTooLarge(fp)) {
    fclose(fp);
    reportDamaged();
    return 0;
  }
  auto read = std::make_unique<D>(self);
  const int ok = read->LoadCommonData(fp) && read->LoadOwnBlock(fp) && read->CJsBaseData::LoadData(fp);
  fclose(fp);
  if (!ok) {
    reportDamaged();
    return 0;
  }
  self = *read;
  self.SetFileName_(path);
  return 1;
}

template <class D>
int SaveSlopeFile(D& self, const char* path, const char* tag) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  --JS_OpenFileNum;
  self.SetBiaoShi(fp, tag);
  self.SaveCommonData(fp);
  self.SaveOwnBlock(fp);
  const int written = self.CJsBaseData::SaveData(fp);
  if (fclose(fp) != 0 || !written) return 0;
  // A save that failed leaves the item named by the file it came from.
  self.SetFileName_(path);
  return 1;
}

}  // namespace slipcal
