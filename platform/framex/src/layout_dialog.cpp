#include "framex/layout_dialog.h"

#include <algorithm>

namespace {

CRect ClientRectOf(CWnd& dlg, CWnd& child) {
  CRect r;
  child.GetWindowRect(&r);
  dlg.ScreenToClient(&r);
  return r;
}

int Along(const CRect& r, ETSLayoutDialog::Orientation o) { return o == ETSLayoutDialog::HORIZONTAL ? r.Width() : r.Height(); }
int Across(const CRect& r, ETSLayoutDialog::Orientation o) { return o == ETSLayoutDialog::HORIZONTAL ? r.Height() : r.Width(); }

}  // namespace

ETSLayoutDialog::Pane& ETSLayoutDialog::Pane::Item(UINT id, unsigned sizing) {
  Entry e;
  e.id = id;
  e.sizing = sizing;
  m_entries.push_back(e);
  return *this;
}

ETSLayoutDialog::Pane& ETSLayoutDialog::Pane::Add(const CPane& inner, unsigned sizing) {
  Entry e;
  e.pane = inner;
  e.sizing = sizing;
  m_entries.push_back(e);
  return *this;
}

ETSLayoutDialog::Pane& ETSLayoutDialog::Pane::Space(int size) {
  Entry e;
  e.kind = Entry::FIXED_GAP;
  e.gap = size;
  m_entries.push_back(e);
  return *this;
}

ETSLayoutDialog::Pane& ETSLayoutDialog::Pane::Grow() {
  Entry e;
  e.kind = Entry::GROWING_GAP;
  m_entries.push_back(e);
  return *this;
}

CRect ETSLayoutDialog::Pane::Extent(const Entry& e) const {
  if (e.pane) return e.pane->Extent();
  CWnd* w = e.id ? m_dlg.GetDlgItem(static_cast<int>(e.id)) : nullptr;
  return w && w->m_hWnd ? ClientRectOf(m_dlg, *w) : CRect();
}

CRect ETSLayoutDialog::Pane::Extent() const {
  if (m_frame)
    if (CWnd* f = m_dlg.GetDlgItem(static_cast<int>(m_frame)); f && f->m_hWnd) return ClientRectOf(m_dlg, *f);
  CRect all;
  bool any = false;
  for (const Entry& e : m_entries) {
    if (e.kind != Entry::ITEM) continue;
    const CRect r = Extent(e);
    if (r.IsRectEmpty()) continue;
    if (!any) all = r;
    else all = CRect(std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right), std::max(all.bottom, r.bottom));
    any = true;
  }
  if (!any) return CRect();
  // The border stands around the items.
  return CRect(all.left - m_border, all.top - m_border, all.right + m_border, all.bottom + m_border);
}

void ETSLayoutDialog::Pane::Place(const CRect& r) {
  if (m_frame)
    if (CWnd* f = m_dlg.GetDlgItem(static_cast<int>(m_frame)); f && f->m_hWnd) f->MoveWindow(r);
  const CRect inner(r.left + m_border, r.top + m_border, std::max(r.left + m_border, r.right - m_border),
                    std::max(r.top + m_border, r.bottom - m_border));
  const bool horz = m_orient == HORIZONTAL;
  const unsigned keepAlong = horz ? KEEP_WIDTH : KEEP_HEIGHT, keepAcross = horz ? KEEP_HEIGHT : KEEP_WIDTH;
  // Lengths along the pane: the kept ones now, the growing ones share the rest.
  std::vector<int> len(m_entries.size(), 0);
  std::vector<bool> grows(m_entries.size(), false);
  int fixed = 0, growing = 0;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const Entry& e = m_entries[i];
    if (e.kind == Entry::FIXED_GAP) len[i] = e.gap;
    else if (e.kind == Entry::GROWING_GAP || !(e.sizing & keepAlong)) grows[i] = true;
    else len[i] = Along(Extent(e), m_orient);
    if (grows[i]) ++growing;
    else fixed += len[i];
  }
  const int room = std::max(0, Along(inner, m_orient) - fixed);
  int left = room;
  for (size_t i = 0, g = 0; i < m_entries.size(); ++i) {
    if (!grows[i]) continue;
    // The last grower takes what the even shares leave over.
    len[i] = ++g == size_t(growing) ? left : room / growing;
    left -= len[i];
  }
  int at = horz ? inner.left : inner.top;
  const int crossStart = horz ? inner.top : inner.left, crossLen = Across(inner, m_orient);
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const Entry& e = m_entries[i];
    if (e.kind == Entry::ITEM) {
      int c0 = crossStart, c = crossLen;
      if (e.sizing & keepAcross) {
        c = Across(Extent(e), m_orient);
        c0 = crossStart + (crossLen - c) / 2;
      }
      const CRect place = horz ? CRect(at, c0, at + len[i], c0 + c) : CRect(c0, at, c0 + c, at + len[i]);
      if (e.pane) e.pane->Place(place);
      else if (CWnd* w = m_dlg.GetDlgItem(static_cast<int>(e.id)); w && w->m_hWnd) w->MoveWindow(place);
    }
    at += len[i];
  }
}

ETSLayoutDialog::CPane ETSLayoutDialog::CreateRoot(Orientation o, int border, UINT frame) {
  m_root = NewPane(o, border, frame);
  return m_root;
}

ETSLayoutDialog::CPane ETSLayoutDialog::NewPane(Orientation o, int border, UINT frame) {
  return std::make_shared<Pane>(*this, o, border, frame);
}

void ETSLayoutDialog::UpdateLayout() {
  if (!m_root || !m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  client.top += m_menuRoom;
  m_root->Place(client);
}

BOOL ETSLayoutDialog::OnInitDialog() { return CDialog::OnInitDialog(); }

void ETSLayoutDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!m_root || !m_hWnd) return;
  m_root->Place(CRect(0, m_menuRoom, cx, cy));
}
