// The result entries an item file lists (read by the item document,
// CBbDoc::ReadItemName and CBbDoc::ReadQueryEntries), the check that an item
// file is whole, and the clean-up of a deleted item's results.
//
// Choices:
// - Names of result files must be bare names in the work folder. A "##ChaXun"
//   line naming a file with a folder part (or "..") keeps its title but loses
//   that name, and the refusal is told in the message window.
// - A deleted item's result files (every file of the work folder whose name
//   begins with the item's base name and "_": reports, drawings, stage copies;
//   all result names the item classes make have that form) are put aside
//   into a folder when a later item takes the number, so that item does not
//   show them; they go for good only once that item is made.
#pragma once

#include "mfc/cstring.h"

struct CQueryEntries {
  static constexpr int kMax = 50;
  static constexpr int kTitleBytes = 99;
  static constexpr int kNameBytes = 59;
  int count = 0;
  CString title[kMax];
  CString dxf[kMax];
  CString rtf[kMax];
  CString chg[kMax];  // the field file painted under the drawing; empty for none
};

// Whether the item file ends with the whole base block every item writer ends
// with ("##JsBaseData,1,<n>", its "##Name" line and its n "##ChaXun" lines): a
// file cut short or overwritten by other bytes has none, whatever its own
// reader makes of the lines before it.
bool ItemFileIsWhole(const char* fileName);
// True for a bare file name (no folder part, not "." or ".."); empty is allowed.
bool IsSafeResultName(const char* name);
// Moves the results of the item with this base name ("&ZQ_0007") from the work
// folder into the folder `into`; the number of files moved.
int PutAsideItemResults(const char* baseName, const char* into);
