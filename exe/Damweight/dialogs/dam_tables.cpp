#include "dialogs/DamTables.h"

int CDamTableWnd::CreateAtControl(CWnd* owner, int id) {
  CWnd* placeholder = owner ? owner->GetDlgItem(id) : nullptr;
  if (!placeholder) return 0;
  // The placeholder's rectangle in the owner's client coordinates.
  CRect client, rect;
  owner->GetClientRect(&client);
  owner->ClientToScreen(&client);
  placeholder->GetWindowRect(&rect);
  rect.SetRect(rect.left - client.left, rect.top - client.top, rect.right - client.left, rect.bottom - client.top);
  m_nCtrlId = id;
  if (!m_hWnd) {
    if (!Create(rect, owner, static_cast<UINT>(id))) return 0;
  } else {
    // Made already: laid over the placeholder again where it stands now.
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
  }
  return ShowWindow(SW_SHOW);
}

int CDamTableWnd::SetCurRow(int row) {
  if (row < 1 || row > GetHangNum()) return 0;
  const int previous = m_nCurHang;
  m_nCurHang = row;
  if (CWnd* owner = m_hWnd ? GetParent() : nullptr)
    owner->SendMessage(WM_TABLE_CURROW, MAKEWPARAM(row, GetCurLie()), reinterpret_cast<LPARAM>(this));
  // The title row is the grid's only leading row.
  if (previous > 0) InvalidateCell(previous, 1);
  InvalidateCell(row, 1);
  return 1;
}

int CDamTableWnd::NotifyCommand() {
  if (CWnd* owner = m_hWnd ? GetParent() : nullptr)
    owner->SendMessage(WM_COMMAND, MAKEWPARAM(m_nCtrlId, 0), reinterpret_cast<LPARAM>(this));
  return 1;
}
