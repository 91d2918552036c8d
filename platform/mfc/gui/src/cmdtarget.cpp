#include "mfc/gui/cmdtarget.h"

#include <map>
#include <string>

namespace {

const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0, nullptr, false}};
const AFX_MSGMAP kRootMap = {nullptr, kNoEntries};

// A probe asks "is there a command handler" without running it.
struct CommandProbe {};
CommandProbe g_probe;

}  // namespace

void* AfxCommandProbe() { return &g_probe; }

UINT RegisterWindowMessage(const char* name) {
  static std::map<std::string, UINT> names;
  auto [it, added] = names.emplace(name ? name : "", 0xC000u + static_cast<UINT>(names.size()));
  return it->second;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() { return &kRootMap; }
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return &kRootMap; }

BOOL CCmdTarget::DispatchOwnMap(UINT message, int code, UINT id, WPARAM wp, LPARAM lp, void* extra,
                                LRESULT* result) {
  const bool probe = extra == &g_probe;
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->call; ++e) {
      if (e->message != message) continue;
      if (message == WM_COMMAND || message == WM_NOTIFY) {
        if (e->code != code || id < e->id || id > e->lastId) continue;
      }
      if (probe) return TRUE;
      LRESULT r = e->call(this, *e, id, wp, lp, extra);
      if (result) *result = r;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra) {
  UINT message = WM_COMMAND;
  if ((code >> 16) == static_cast<int>(WM_NOTIFY)) {
    message = WM_NOTIFY;
    code = static_cast<short>(code & 0xFFFF);
  }
  return DispatchOwnMap(message, code, id, 0, 0, extra, nullptr);
}

BOOL CCmdTarget::DispatchMapMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
  return DispatchOwnMap(message, 0, 0, wp, lp, nullptr, &result);
}

BOOL CCmdTarget::HasCommandHandler(UINT id) const {
  return const_cast<CCmdTarget*>(this)->DispatchOwnMap(WM_COMMAND, CN_COMMAND, id, 0, 0, &g_probe, nullptr);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  m_enableChanged = m_checkChanged = m_textChanged = false;
  if (!target) return FALSE;
  if (target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this)) return TRUE;
  if (disableIfNoHandler && m_nID != 0) Enable(target->OnCmdMsg(m_nID, CN_COMMAND, &g_probe));
  return FALSE;
}
