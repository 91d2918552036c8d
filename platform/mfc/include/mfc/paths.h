// Paths: '/' separates, folders end with '/'. Backslashes from stored names or
// older settings are taken as separators. Fixed file names (fonts, help, tables,
// templates) are looked up in their folder without regard to letter case.
#pragma once

#include "mfc/cstring.h"

namespace paths {

// Backslashes become '/'.
CString Normalize(const char* path);

// The folder with exactly one trailing '/' (empty stays empty).
CString AsFolder(const char* folder);

// folder + name, with one '/' between.
CString Join(const char* folder, const char* name);

// The path of `name` in `folder` matched without regard to ASCII letter case;
// folder + name when nothing matches.
CString FindNoCase(const char* folder, const char* name);

// True when the name is a bare file name: no folder part, not "." or "..".
bool IsBareName(const char* name);

bool FileExists(const char* path);
bool FolderExists(const char* path);

// The folder of the running program, ending in '/'.
CString ExeFolder();

// The per-user temporary folder, ending in '/'.
CString TempFolder();

// A folder of this process alone inside the temporary folder, ending in '/', made on first use
// (mode 0700) and removed with what it holds when the process ends: for the files a calculation
// writes under a fixed name for a later step of the same run to read, which two programs running
// at once must not overwrite in each other's hands. The temporary folder itself when it cannot be
// made.
CString RunTempFolder();

// The per-user data folder of one program or library, ending in '/':
// "<XDG data home>/GeoSuite/<program>/" (XDG_DATA_HOME, else ~/.local/share).
// What a user changes goes here; the program folder is read-only once installed.
// The folder is not created.
CString UserDataFolder(const char* program);

}  // namespace paths
