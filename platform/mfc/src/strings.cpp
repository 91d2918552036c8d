#include "mfc/strings.h"

#include <map>
#include <mutex>

namespace {

std::mutex g_lock;

std::map<UINT, CString>& Table() {
  static std::map<UINT, CString> table;
  return table;
}

}  // namespace

void AfxSetStringResource(UINT id, const char* text) {
  std::lock_guard<std::mutex> hold(g_lock);
  Table()[id] = text ? text : "";
}

BOOL AfxLoadString(UINT id, CString& text) {
  std::lock_guard<std::mutex> hold(g_lock);
  const auto it = Table().find(id);
  if (it == Table().end()) {
    text = "";
    return FALSE;
  }
  text = it->second;
  return TRUE;
}
