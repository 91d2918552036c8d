// Files an item keeps beside its data file, which the template library carries
// along with an example ("<example file>.SLC"), and the whole-file copy they
// travel by.
#pragma once

#include <functional>

#include "mfc/cstring.h"

// Copies a file whole to a temporary name beside the target, then renames it;
// false when the source cannot be read or the target not written.
bool CopyFileWhole(const CString& from, const CString& to);

// The companion of an item of the type: of the item with base name baseName,
// or (null) of the type's data object; empty when the type keeps none. A
// program without companions installs nothing.
using CompanionFileFn = std::function<CString(int type, const char* baseName)>;
void SetCompanionFiles(CompanionFileFn fn);
CString CompanionFileOf(int type, const char* baseName);
