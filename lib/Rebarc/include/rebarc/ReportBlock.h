// Report-script blocks in calculation-book text ("InsertDxf=<file>" and the
// like), for the libraries that write their books through this one.
#pragma once

#include <cstdio>

#include "mfc/cstring.h"

namespace rebarc {

// The text with every marker sequence broken and line ends made blanks, so that
// it stays inside one block.
CString NeutralBlockText(const char* text);

// Writes "\n" + start marker + text + end marker + "\n"; 0 for a null stream.
int VarnothScript(FILE* fp, const char* text);

}  // namespace rebarc
