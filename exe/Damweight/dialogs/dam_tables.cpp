#include "dialogs/DamTables.h"

#include <algorithm>

CString CDamTableWnd::Text(int hang, int lie) {
  CETCell* cell = GetCell(hang, lie);
  return cell ? cell->GetText() : CString();
}

int CDamTableWnd::CreateAtControl(CWnd* owner, int id) {
  m_nCtrlId = id;
  return CreateEasyTable(owner, this, static_cast<UINT>(id), 5);
}

int CDamTableWnd::SetCurRow(int row) {
  if (row < 1 || row > GetHangNum()) return 0;
  const int previous = m_nCurHang;
  m_nCurHang = row;
  if (m_hWnd) {
    if (CWnd* p = GetParent())
      p->SendMessage(WM_TABLE_CURROW, MAKEWPARAM(row, GetCurLie()), reinterpret_cast<LPARAM>(this));
    if (previous >= 1 && previous <= GetHangNum()) InvalidateCell(previous, 1);
    InvalidateCell(row, 1);
  }
  return 1;
}

int CDamTableWnd::NotifyCommand() {
  if (CWnd* owner = m_hWnd ? GetParent() : nullptr)
    owner->SendMessage(WM_COMMAND, MAKEWPARAM(m_nCtrlId, 0), reinterpret_cast<LPARAM>(this));
  return 1;
}

void CDamTableWnd::UpdateTable() {
  ++m_nReloads;
  CEasyTableWnd::UpdateTable();
}

void CDamTableWnd::React(CETCell* cell, UINT message, WPARAM where) {
  if (cell) cell->AddMessageReact(message, where, reinterpret_cast<LPARAM>(this));
}
