#include "framework/module.h"

namespace {
CModuleSettings* g_settings = nullptr;
}

void SetModuleSettings(CModuleSettings* settings) { g_settings = settings; }

CModuleSettings& Module() {
  // A program that forgot to install its settings still runs, with no item types.
  static CModuleSettings empty;
  return g_settings ? *g_settings : empty;
}

CString CModuleSettings::ItemBaseName(int number) const {
  CString s;
  s.Format("&%s_%04d", (const char*)itemPrefix, number);
  return s;
}

CString CModuleSettings::ItemFileName(int number) const { return ItemBaseName(number) + ".DAT"; }

const CItemTypeRow* CModuleSettings::Row(int type) const {
  if (type < 0 || type >= typeCount || type >= static_cast<int>(types.size())) return nullptr;
  return &types[type];
}
