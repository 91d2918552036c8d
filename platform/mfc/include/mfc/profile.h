// Profile functions on a named file (the windowless share of the profile
// calls, so libraries without windows read the suite's settings the same way).
#pragma once

#include "mfc/cstring.h"
#include "mfc/types.h"

// Profile functions on a named file.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* out, DWORD size,
                              const char* file);
CString GetPrivateProfileString(const char* section, const char* key, const char* def, const char* file);
UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file);
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);
inline DWORD GetPrivateProfileStringA(const char* s, const char* k, const char* d, char* o, DWORD n, const char* f) {
  return GetPrivateProfileString(s, k, d, o, n, f);
}
inline BOOL WritePrivateProfileStringA(const char* s, const char* k, const char* v, const char* f) {
  return WritePrivateProfileString(s, k, v, f);
}

