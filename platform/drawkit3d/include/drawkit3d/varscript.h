// Report-script blocks. Calculations that write their book as plain text leave
// pictures and coloured lines in it as blocks
//   "%%%[VarnothScript%%%" inner text "%%%VarnothScript]%%%"
// which the report view (and CRTF::TransInTextFile) expand. Two inner texts
// are understood:
//   "InsertDxf=<drawing file name in the work folder>"
//   "TextStyle=<21-character field "colour,factor"><text>"
#pragma once

#include <cstdio>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/types.h"

inline constexpr const char kVarnothScriptBegin[] = "%%%[VarnothScript%%%";
inline constexpr const char kVarnothScriptEnd[] = "%%%VarnothScript]%%%";
// Width of the colour and height-factor field after "TextStyle=".
inline constexpr int kVarnothScriptStyleField = 21;

// Writes "\n", the start mark, the text (in GBK), the end mark and "\n".
// 0 for a null file, else 1.
int VarnothScript(FILE* fp, const char* text);

// Writes a coloured line: a block "TextStyle=" + field + text. colour is a
// Windows RGB value (0x00BBGGRR: 255 red, 0xFF0000 blue); factor multiplies the
// text height. 0 for a null file, else 1.
int VarnothScript_Text(FILE* fp, const char* text, COLORREF colour, float factor);

// The inner text of a TextStyle block: "TextStyle=" + the 21-character field
// + text.
CString VarnothScript_StyleInner(const char* text, COLORREF colour, float factor);

// True when name may follow "InsertDxf=": a bare file name, so that a report
// cannot reach outside the work folder.
bool VarnothScript_IsSafeDxfName(const char* name);
// True when name may follow "InsertDxf=" in a report being read: a file in the
// work folder or one of its subfolders ("sub/x.dxf", '\\' read as '/'); the
// name is read under the work folder even when it begins with a separator or
// holds a drive, so only a ".." part would reach outside it.
bool VarnothScript_IsWorkFolderDxfName(const char* name);

// One piece of a report text after its blocks are found.
struct ReportScriptRun {
  enum Kind {
    kText,        // plain text, as it stands in the report (line breaks included)
    kDxf,         // a drawing: text holds the bare file name
    kStyledText,  // a coloured line: text, colour (RGB) and height factor
    kUnknown,     // a block that is not understood (or names an unsafe file): text holds the whole block
  };
  Kind kind = kText;
  CString text;
  COLORREF colour = 0;
  float factor = 1.0f;
};

// Splits a report text (UTF-8) into runs, in order. Every block is examined
// once: a block that is not understood becomes a kUnknown run and the search
// goes on after it. A start mark without an end mark is plain text. Returns
// the number of blocks understood (kDxf and kStyledText runs).
int VarnothScript_Parse(const char* text, std::vector<ReportScriptRun>& runs);
