/*
 * Gives the calculation grids their shared tools: cells bound directly to the item's floats and
 * ints, and notices to the window that holds the grid. A row helper adds a label and returns its
 * value cell, which Sketch, Rebuild, Both and Tip mark and hand on. An edit passes through
 * DealChangeData, which keeps the sending grid in s_pCommitting while the base class works.
 */
#include "tables/CanalTables.h"

void CCanalTable::DealChangeData(int hang, int lie, CString str) {
  // A window answers a notice by the page of the grid that sent it.
  CCanalTable* const outer = s_pCommitting;
  // One edit's notices may set off another edit, so the outer grid is put back afterwards rather
  // than null.
  s_pCommitting = this;
  CEasyTableWnd::DealChangeData(hang, lie, str);
  s_pCommitting = outer;
}

CString CCanalTable::Text(int hang, int lie) {
  CETCell* cell = GetCell(hang, lie);
  return cell ? cell->GetText() : CString();
}

std::vector<std::string> CCanalTable::Labels() {
  std::vector<std::string> out;
  for (int r = 1; r <= GetHangNum(); ++r) out.push_back(Text(r, 1).GetString());
  return out;
}

void CCanalTable::Notify(UINT message) {
  if (CWnd* parent = m_hWnd ? GetParent() : nullptr) parent->SendMessage(message, 0, 0);
}

CETCell* CCanalTable::Number(int& row, const char* label, float* value, const char* fmt) {
  // The row advances before it is used: a caller starts at 0 and ends holding the last row made.
  AddText(++row, 1, "%s", label);
  return AddFloat(row, 2, value, fmt);
}

CETCell* CCanalTable::Limited(int& row, const char* label, float* value, float low, float high, const char* fmt) {
  CETCell* c = Number(row, label, value, fmt);
  c->SetLimit(low, high);
  return c;
}

CETCell* CCanalTable::Choice(int& row, const char* label, int* value, int count, ETTexts texts) {
  AddText(++row, 1, "%s", label);
  return AddInt(row, 2, value, count, texts);
}

CETCell* CCanalTable::Label(int& row, const char* label, const char* text) {
  AddText(++row, 1, "%s", label);
  return AddText(row, 2, "%s", text);
}

CETCell* CCanalTable::Sketch(CETCell* c) {
  c->AddReact(5, canal_tables::kSketch);
  return c;
}

CETCell* CCanalTable::Rebuild(CETCell* c) {
  c->AddReact(5, canal_tables::kRebuild);
  return c;
}

CETCell* CCanalTable::Both(CETCell* c) { return Rebuild(Sketch(c)); }

CETCell* CCanalTable::Tip(CETCell* c, const char* tip) {
  c->SetTiShi(tip);
  return c;
}
