// The header and closing lines of calculation books: title, project
// information, design codes, divider, program version.
//
// Choices:
// - Project information comes from a record the framework sets when a project
//   opens (SetFramexProjectInfo); until one is set, WriteGCXX reads "GCXX.BOX"
//   of the work folder (four lines: name, number, design time, standard index;
//   GBK or UTF-8). Nothing known writes empty fields.
// - WriteGuiFan takes a set of code kinds: 1 the concrete structures code of
//   the current edition (G_guifan), 16 the seismic code read with it, 4096 the
//   high-rise code; other bits are ignored. A book gets a "设计依据：" line and
//   one line per code.
// - The version line names the program and version set by
//   SetFramexProgramInfo (defaults: the application's name and "1.0").
// - Every writer returns 0 for a null book, else 1 (the book itself ignores
//   text while it is not open).
#pragma once

#include "drawkit3d/rtf.h"
#include "mfc/cstring.h"

struct FramexProjectInfo {
  CString name;        // 工程名称
  CString number;      // 工程编号
  CString designTime;  // 设计时间
  int standard = 0;    // standard (industry) index, the fourth line
};

void SetFramexProjectInfo(const FramexProjectInfo& info);
// Forgets the record (WriteGCXX reads GCXX.BOX again).
void ClearFramexProjectInfo();
// The record set, or the one read from GCXX.BOX of the work folder.
FramexProjectInfo GetFramexProjectInfo();
// Reads a GCXX.BOX file; 0 when it cannot be read (info unchanged). A missing
// or unreadable fourth line gives standard 0.
int ReadGCXXFile(const char* path, FramexProjectInfo& info);

void SetFramexProgramInfo(const char* programName, const char* version);

// Display name of the current edition's code of a kind for "按%s公式" texts:
// kind 1 the concrete code, 4096 the high-rise code; form 0 number, 1 title in
// book quotes, 2 short title, 3 title and number. Static text, never null.
const char* GetGuiFanName(int kind, int form);

int WriteJssName(CRTF* rtf, const CString& title);
int WriteGCXX(CRTF* rtf);
int WriteGCXX(CRTF* rtf, const FramexProjectInfo& info);
int WriteGuiFan(CRTF* rtf, int kinds);
int WriteDivLine(CRTF* rtf);
int WriteQKVer(CRTF* rtf);
