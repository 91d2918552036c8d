// Libraries loaded while the program runs. Callers name a library as the
// programs always have ("Capz.dll"); the platform's own file of that library
// sits in the program folder as "libCapz.so", and is opened by absolute path
// only, so no search path can put another file in its place.
#pragma once

#include "mfc/cstring.h"

using HMODULE = void*;
using HINSTANCE = HMODULE;
using FARPROC = void (*)();

// The platform's file name of a library named "Name.dll" (any case of the
// extension): "libName.so". A name without that extension is kept as it is.
CString PlatformLibraryName(const char* name);

// Opens the library at an absolute path; null for a relative path or a file that
// does not load. FreeLibrary closes it again.
HMODULE LoadLibrary(const char* absolutePath);
BOOL FreeLibrary(HMODULE module);
// The export of that name, or null.
FARPROC GetProcAddress(HMODULE module, const char* exportName);

// The folder plug-ins are loaded from: the program folder, unless a host
// (a test program living elsewhere) names another one. An empty folder
// restores the program folder.
void SetPluginFolder(const char* folder);
CString PluginFolder();

// Loads the library of that name from the plug-in folder, calls its export
// `int exportName(void*)` with arg, frees the library and answers the call's
// result. A library that does not load is told as "加载模块 %s 失败" with its full
// path and answers 0; a library without the export answers 0.
int RunDllProc(const char* libraryName, const char* exportName, void* arg);
