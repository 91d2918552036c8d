#include "framework/bbdoc.h"
#include "framework/bbcntritem.h"

#include <QTextDocument>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/msgwnd.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/messages.h"
#include "framework/mainframe.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/splitterframe.h"
#include "framework/views.h"
#include "mfc/paths.h"

BEGIN_MESSAGE_MAP(CBbDoc, CDocument)
  ON_COMMAND(ID_ITEM_ADD, OnAddItem)
  ON_COMMAND(ID_ITEM_DELETE, OnDeleteItem)
  ON_COMMAND(ID_ITEM_CALC, OnCalcItem)
  ON_CBN_SELCHANGE(IDC_CONTENT_COMBO, OnSelChangeContent)
  ON_CBN_SELCHANGE(IDC_ITEM_COMBO, OnSelChangeItem)
END_MESSAGE_MAP()

CBbDoc::CBbDoc() : m_report(std::make_unique<QTextDocument>()) {}

CBbDoc::~CBbDoc() { ClearDrawing(); }

BOOL CBbDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

BOOL CBbDoc::SaveModified() {
  SetModifiedFlag(m_report->isModified());
  return CDocument::SaveModified();
}

BOOL CBbDoc::OnSaveDocument(const char* path) {
  m_bRTF = 1;
  if (!SaveReportRtf(*m_report, path)) {
    AfxMessageBox(CString("文件不能写入 : ") + path, MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  m_report->setModified(false);
  SetModifiedFlag(FALSE);
  return TRUE;
}

namespace {
// The message map's id for a program's own: the program's item-bar ids stand for
// the framework's, and a framework id the program numbers otherwise means nothing.
UINT MapBarId(UINT id) {
  const CModuleSettings& m = Module();
  const std::pair<UINT, UINT> ids[] = {{m.itemComboId, IDC_ITEM_COMBO}, {m.contentComboId, IDC_CONTENT_COMBO},
                                       {m.calcItemId, ID_ITEM_CALC},     {m.addItemId, ID_ITEM_ADD},
                                       {m.deleteItemId, ID_ITEM_DELETE}};
  for (const auto& [own, framework] : ids)
    if (id == own) return framework;
  for (const auto& [own, framework] : ids)
    if (id == framework) return 0;
  return id;
}
}  // namespace

BOOL CBbDoc::OnCmdMsg(UINT id, int code, void* extra) {
  const UINT mapped = MapBarId(id);
  return mapped ? CDocument::OnCmdMsg(mapped, code, extra) : FALSE;
}

void CBbDoc::ClearDrawing() {
  delete m_pDrawing;
  m_pDrawing = nullptr;
}

void CBbDoc::ReadDrawing(const char* path) {
  ClearDrawing();
  m_pDrawing = NewMemDxf();
  m_pDrawing->Open_MemDxf();
  m_pDrawing->Read_FileDxf_To_Mem(path);
}

namespace {
CSplitterFrame* FrameOf(const CBbDoc* doc) {
  for (CFrameWnd* f : doc->GetFrames())
    if (auto* s = dynamic_cast<CSplitterFrame*>(f)) return s;
  return nullptr;
}
}  // namespace

void CBbDoc::SetTypeTitle() {
  const CItemTypeRow* row = Module().Row(m_nItemType);
  const CString name = row ? row->name : CString("");
  // The book shown keeps its file: 保存RTF文件 writes it back there. A
  // document that never read or wrote one is named by its type alone (a bare
  // name, not a file of the recent list).
  if (NamesBookFile())
    SetTitle(name);
  else
    SetPathName(name, FALSE);
  for (CFrameWnd* f : GetFrames())
    if (auto* s = dynamic_cast<CSplitterFrame*>(f)) s->ShowTypeButtons(m_nItemType);
}

CComboBox* CBbDoc::ItemCombo() const {
  CSplitterFrame* f = FrameOf(this);
  return f ? static_cast<CComboBox*>(f->m_wndBar.GetDlgItem(int(Module().itemComboId))) : nullptr;
}

CComboBox* CBbDoc::ContentCombo() const {
  CSplitterFrame* f = FrameOf(this);
  return f ? static_cast<CComboBox*>(f->m_wndBar.GetDlgItem(int(Module().contentComboId))) : nullptr;
}

CBbView* CBbDoc::ReportView() const {
  for (CView* v : GetViews())
    if (auto* r = dynamic_cast<CBbView*>(v)) return r;
  return nullptr;
}

CCxView* CBbDoc::DrawView() const {
  for (CView* v : GetViews())
    if (auto* d = dynamic_cast<CCxView*>(v)) return d;
  return nullptr;
}

void CBbDoc::FillItemCombo(int selectLast) {
  const CModuleSettings& m = Module();
  m_query.count = 0;
  CComboBox* items = ItemCombo();
  if (!items) return;
  int remembered = items->GetCurSel();
  if (remembered < 0) remembered = 0;
  items->ResetContent();
  int n = G_ProjectData.Count(m_nItemType);
  for (int i = 0; i < n; ++i) {
    int number = G_ProjectData.Number(m_nItemType, i);
    CString file = m.ItemFileName(number);
    const CString path = paths::FindNoCase(G_strWorkPath, file);
    // A damaged file names nothing: the item is known by its file, and its
    // panes show the results its type writes under its name (the last good run's).
    const bool damaged = paths::FileExists(path) && !ItemFileIsWhole(path);
    CString entry;
    if (damaged) {
      entry.Format("%02d  %s（已损坏）", i + 1, (const char*)file);
      if (i == remembered) ResultsOfType(m.ItemBaseName(number));
    } else {
      CString name;
      ReadItemName(file, name);
      if (i == remembered) ReadQueryEntries(file);
      entry.Format("%02d  %s(%s)", i + 1, (const char*)name, (const char*)file);
    }
    items->AddString(entry);
  }
  items->SetCurSel(remembered < items->GetCount() ? remembered : -1);
  if (selectLast) items->SetCurSel(items->GetCount() > 0 ? items->GetCount() - 1 : 0);

  CComboBox* content = ContentCombo();
  if (!content) return;
  int sel = content->GetCurSel();
  content->ResetContent();
  // Every result the item names is offered, also one whose drawing is not on
  // disk (made only on request, or gone): choosing it shows an empty drawing.
  m_contentEntries.clear();
  for (int i = 0; i < m_query.count; ++i) {
    content->AddString(m_query.title[i]);
    m_contentEntries.push_back(i);
  }
  // A list that had no selection keeps none; a shorter list keeps its last entry.
  if (sel < 0 && m.resultListTakesFirst) sel = 0;
  content->SetCurSel(std::min(sel, content->GetCount() - 1));
}

void CBbDoc::ResultsOfType(const CString& baseName) {
  m_query.count = 0;
  const CItemTypeRow* row = Module().Row(m_nItemType);
  if (!row || !row->ops || !row->ops->Data()) return;
  // Every dispatch sets the data object's result names again before it is used.
  row->ops->SetResultFiles(baseName);
  const CJsBaseData& data = *row->ops->Data();
  for (int i = 0; i < data.GetResultNum() && m_query.count < CQueryEntries::kMax; ++i) {
    const int at = m_query.count++;
    m_query.title[at] = data.GetResultTitle(i);
    m_query.dxf[at] = data.GetDxfFileName(i);
    m_query.rtf[at] = data.GetRtfFileName(i);
    m_query.chg[at] = data.GetChgFileName(i);
  }
}

int CBbDoc::CalcCurrentItem(int newItem) {
  const CModuleSettings& m = Module();
  CComboBox* items = ItemCombo();
  int pos = items ? items->GetCurSel() : -1;
  if (pos < 0 || pos >= G_ProjectData.Count(m_nItemType) || (items && pos >= items->GetCount())) {
    // Only from "算": the adding road chooses the entry it made before it gets here.
    if (m.calcWithoutItemAdds && items && !newItem) {
      OnAddItem();
      return 0;
    }
    AfxMessageBox(m.noItemMessage, MB_OK);
    return 0;
  }
  const CItemTypeRow* row = m.Row(m_nItemType);
  CBaseMFrame* frame = GetMainFrame();
  if (!row || !frame) return 0;
  int number = G_ProjectData.Number(m_nItemType, pos);
  frame->m_strItemTitle.Format("%s %d", (const char*)row->name, pos + 1);
  frame->m_strItemBase = m.ItemBaseName(number);
  frame->m_nItemCode = row->code;
  frame->m_bNewItem = newItem;
  // No template choice for a type that cannot be designed yet: the dispatch only says so.
  if (newItem && CBaseMFrame::CanDispatch(m_nItemType) && !frame->ApplyTemplate(m_nItemType) &&
      m.templateCancelAddsNothing)
    return 0;
  frame->m_nLastDispatch = 0;
  frame->SendMessage(WM_COMMAND, row->command);
  return frame->m_nLastDispatch;
}

void CBbDoc::OnAddItem() {
  if (CCxView* d = DrawView()) d->ClearDrawing();
  if (CBbView* r = ReportView()) r->ClearReport();
  // The number is claimed in the folder: another program on it cannot give it
  // to an item of its own.
  CString failed;
  const int wasModified = G_ProjectData.m_bModified;
  CComboBox* items = ItemCombo();
  const int wasChosen = items ? items->GetCurSel() : -1;
  int number = G_ProjectData.ClaimNewItem(m_nItemType, &failed);
  if (!number) {
    // A refused item is told: a full type and a folder out of numbers are
    // two different things for the engineer to put right.
    if (!failed.IsEmpty()) AfxMessageBox(CString("项目文件不能写入 : ") + failed, MB_OK | MB_ICONWARNING);
    else if (G_ProjectData.Count(m_nItemType) >= CProjectData::kItemsPerType)
      AfxMessageBox("此类例题已有100个，不能再增加 !", MB_OK | MB_ICONWARNING);
    else
      AfxMessageBox("例题编号已全部用完(最多5000个)，不能再增加 !", MB_OK | MB_ICONWARNING);
    return;
  }
  FillItemCombo(TRUE);
  if (!CalcCurrentItem(TRUE)) {
    // Nothing was made for the item (no design dialog, or its file could not
    // be written): take the number back rather than list an item without a file.
    int pos = G_ProjectData.Count(m_nItemType) - 1;
    if (pos >= 0 && G_ProjectData.Number(m_nItemType, pos) == number) G_ProjectData.RemoveItem(m_nItemType, pos);
    // The record is as it was before the number was claimed.
    G_ProjectData.m_bModified = wasModified;
    CProjectData::ReleaseClaim(number);
    // No item was added: the list stands as the engineer had it, the entry
    // chosen before and its results, not the last entry of a longer list.
    if (items) {
      items->SetCurSel(wasChosen);
      FillItemCombo(FALSE);
    }
    SetTypeTitle();
    return;
  }
  // The item is made: what a deleted item left under its number is not kept back.
  CProjectData::KeepClaim(number);
  // The item file is written; the project that names it follows at once, so
  // a program stopped now neither loses the item nor leaves its file unnamed.
  if (CBaseMFrame* frame = GetMainFrame()) frame->SaveProjectIfOpen();
  // The panes keep what the design dialog showed (or stay cleared): the list
  // is refilled, its selection set again without showing the entry.
  FillItemCombo(TRUE);
  SetTypeTitle();
}

void CBbDoc::OnDeleteItem() {
  CComboBox* items = ItemCombo();
  int pos = items ? items->GetCurSel() : -1;
  if (pos < 0 || pos >= G_ProjectData.Count(m_nItemType)) return;
  CString q;
  q.Format("是否真要删除 %s?", (const char*)items->GetLBText(pos));
  if (AfxMessageBox(q, MB_YESNO) != IDYES) return;
  if (CCxView* d = DrawView()) d->ClearDrawing();
  if (CBbView* r = ReportView()) r->ClearReport();
  G_ProjectData.RemoveItem(m_nItemType, pos);
  if (Module().deleteSelectsPrevious) items->SetCurSel(pos > 0 ? pos - 1 : 0);
  // Saved at once, as an addition is: another program on the folder then
  // knows the number is free, and this one may give it again.
  if (CBaseMFrame* frame = GetMainFrame()) frame->SaveProjectIfOpen();
  FillItemCombo(FALSE);
  SetTypeTitle();
}

void CBbDoc::OnCalcItem() {
  if (IsJsxxVisible()) tell_error(-8899, "");
  if (CCxView* d = DrawView()) d->ClearDrawing();
  if (CBbView* r = ReportView()) r->ClearReport();
  CalcCurrentItem(FALSE);
  // Whatever the design dialog showed stays in the panes; the entry the
  // content list names is shown again only when the engineer chooses it.
  FillItemCombo(FALSE);
  SetTypeTitle();
  // The calculation's news stays in front of the main window that came back.
  if (IsJsxxVisible())
    if (CJsMessageWnd* m = GetJsMessageWnd(false)) m->KeepInFront();
}

void CBbDoc::OnSelChangeItem() {
  FillItemCombo(FALSE);
  if (CComboBox* items = ItemCombo()) m_nItemPos = items->GetCurSel();
  ShowChosenEntry();
}

void CBbDoc::OnSelChangeContent() {
  if (CComboBox* c = ContentCombo()) m_nContentPos = c->GetCurSel();
  ShowChosenEntry();
}

void CBbDoc::ShowChosenEntry() {
  const CModuleSettings& m = Module();
  CComboBox* items = ItemCombo();
  if (m.showQueryEntry && items && items->GetCount() > 0 && m_query.count > 0 && !m_contentEntries.empty()) {
    const int item = std::clamp(items->GetCurSel(), 0, items->GetCount() - 1);
    const int row = std::clamp(m_nContentPos, 0, static_cast<int>(m_contentEntries.size()) - 1);
    if (m.showQueryEntry(*this, G_ProjectData.Number(m_nItemType, item), m_contentEntries[static_cast<size_t>(row)])) {
      SetTypeTitle();
      return;
    }
  }
  ShowEntry(true);
}

void CBbDoc::ShowQueryEntry() { ShowEntry(false); }

void CBbDoc::ShowEntry(bool chosen) {
  if (m_query.count <= 0 || m_contentEntries.empty()) {
    if (!chosen) return;
    // A chosen item without result entries (its file gone) shows no drawing
    // or book: what the panes held was the item chosen before, under this
    // one's title.
    if (CCxView* d = DrawView() ? DrawView() : CurrentDrawView()) d->ClearDrawing();
    if (CBbView* r = ReportView() ? ReportView() : CurrentReportView()) r->ClearReport();
    SetTypeTitle();
    return;
  }
  int row = std::clamp(m_nContentPos, 0, static_cast<int>(m_contentEntries.size()) - 1);
  if (CComboBox* c = ContentCombo()) c->SetCurSel(row);
  const int pos = std::min(m_contentEntries[static_cast<size_t>(row)], 29);
  // The document's own panes: at opening every item window shows its own entry.
  if (CCxView* d = DrawView() ? DrawView() : CurrentDrawView()) {
    if (m_query.dxf[pos].IsEmpty())
      d->ClearDrawing();
    else if (m_query.chg[pos].IsEmpty())
      d->ShowDxfFile(paths::FindNoCase(G_strWorkPath, m_query.dxf[pos]));
    else
      d->ShowDxfWithField(paths::FindNoCase(G_strWorkPath, m_query.dxf[pos]),
                          paths::FindNoCase(G_strWorkPath, m_query.chg[pos]));
  }
  if (CBbView* r = ReportView() ? ReportView() : CurrentReportView()) {
    const bool shown =
        !m_query.rtf[pos].IsEmpty() && r->OpenReportFile(paths::FindNoCase(G_strWorkPath, m_query.rtf[pos]));
    // What the pane held was another item's or entry's book, not this entry's.
    if (!shown && chosen) r->ClearReport();
  }
  SetTypeTitle();
}

int CBbDoc::QueryItemDrawing(CBase_SGT* canvas, float x, float y, float value) {
  const CModuleSettings& m = Module();
  CComboBox* items = ItemCombo();
  if (!canvas || !items || items->GetCount() == 0 || !m.drawItemQuery) return 0;
  int pos = std::clamp(items->GetCurSel(), 0, items->GetCount() - 1);
  int number = G_ProjectData.Number(m_nItemType, pos);
  if (!number) return 0;
  CComboBox* content = ContentCombo();
  const int row = content ? content->GetCurSel() : 0;
  // The file the calculation kept beside the drawing shown: named by its result entry.
  const int entry = row >= 0 && row < static_cast<int>(m_contentEntries.size()) ? m_contentEntries[static_cast<size_t>(row)] : 0;
  const CString name = CJsBaseData::QueryFileName(m.ItemBaseName(number), entry);
  return m.drawItemQuery(*canvas, m_nItemType, paths::FindNoCase(G_strWorkPath, name), x, y, value);
}
