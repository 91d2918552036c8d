// The ground-line page of the widening item and its embankment chooser.
#include <QImage>

#include "dialogs/DesignPages.h"
#include "tables/WideningParts.h"
#include "tables/WideningShape.h"

namespace {

// The hints of the chooser's pictures before any cell held a text.
const char* PictureName(int bitmap) {
  switch (bitmap) {
    case 326: return "既有路堤";
    case 257: return "拓宽路堤";
    default: return "";
  }
}

}  // namespace

void CGroundPointTable::SetChoices(int* index, const int* bitmaps, int n, int c) {
  m_pIndex = index;
  m_aBitmaps.assign(bitmaps, bitmaps + (n > 0 ? n : 0));
  m_nPerRow = c < 1 ? 1 : (c > 100 ? 100 : c);
  m_aTicks.assign(m_aBitmaps.size(), 0);
  if (!m_aBitmaps.empty()) {
    QImage img;
    const CString file = TableBitmapFile(m_aBitmaps[0]);
    if (!file.IsEmpty() && img.load(QString::fromUtf8(file.GetString()))) {
      m_nPicWidth = img.width();
      m_nPicHeight = img.height();
    }
  }
  const int k = Choice();
  if (k >= 0 && k < static_cast<int>(m_aTicks.size())) m_aTicks[static_cast<size_t>(k)] = 1;
}

int CGroundPointTable::ReSetCellData() {
  const int n = static_cast<int>(m_aBitmaps.size());
  std::vector<CString> hints(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    CETCell* old = GetCell(k / m_nPerRow + 1, k % m_nPerRow + 2);
    hints[static_cast<size_t>(k)] = old ? old->GetTiShi() : CString(PictureName(m_aBitmaps[static_cast<size_t>(k)]));
    if (hints[static_cast<size_t>(k)].IsEmpty()) hints[static_cast<size_t>(k)] = PictureName(m_aBitmaps[static_cast<size_t>(k)]);
  }
  ClearEasyTable();
  m_aTicks.assign(static_cast<size_t>(n), 0);
  const int k0 = Choice();
  if (k0 >= 0 && k0 < n) m_aTicks[static_cast<size_t>(k0)] = 1;
  std::vector<int> pos{0, 0};
  for (int c = 1; c <= m_nPerRow; ++c) pos.push_back(pos.back() + m_nPicWidth + 2);
  pos.push_back(-1);
  const int rows = (n + m_nPerRow - 1) / m_nPerRow;
  IniEasyTable(rows, 0, pos.data(), nullptr);
  m_nHangHeight = m_nPicHeight;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  for (int k = 0; k < n && k < 100; ++k) {
    // Without its picture a cell names the embankment, ticked or not.
    CString* texts = &m_strTexts[2 * k];
    texts[0] = hints[static_cast<size_t>(k)];
    texts[1] = "√";
    texts[1] += hints[static_cast<size_t>(k)];
    CETCell* c = AddCheck(k / m_nPerRow + 1, k % m_nPerRow + 2, &m_aTicks[static_cast<size_t>(k)], texts);
    c->SetTiShi(hints[static_cast<size_t>(k)]);
    c->AddReact(ETCELL_REACT_RESETCELL);
  }
  SetHangNum(rows);
  return 1;
}

int CGroundPointTable::GetCheckImage(int hang, int lie) {
  const int k = (hang - 1) * m_nPerRow + lie - 2;
  if (lie < 2 || k < 0 || k >= static_cast<int>(m_aBitmaps.size())) return CEasyTableWnd::GetCheckImage(hang, lie);
  const int bitmap = m_aBitmaps[static_cast<size_t>(k)];
  return TableBitmapFile(bitmap).IsEmpty() ? -1 : bitmap;
}

void CGroundPointTable::AfterDataChange(int hang, int lie) {
  if (lie < 2 || !m_pIndex) return;
  *m_pIndex = (hang - 1) * m_nPerRow + lie - 2;
  // The owner learns which grid asked for the refresh.
  SendToParent(WM_TABLE_REFRESH, 0, reinterpret_cast<LPARAM>(this));
}

// ---- the page ---------------------------------------------------------------------------

CGroundLinePage::CGroundLinePage() : CSoftSoilPage(IDD) {}

void CGroundLinePage::BuildLayout(CDialogLayout& l) {
  PageFrame(l, 640, 300);
  l.Place(CtlKind::Static, IDC_STATIC, "当前选择的路堤", CRect(10, 6, 200, 24));
  Placeholder(l, IDC_CHOOSER, CRect(10, 26, 300, 130));
  l.Place(CtlKind::Button, IDC_SLOPING, "斜坡路堤", CRect(10, 26, 300, 130));
  l.Place(CtlKind::Static, IDC_HINT,
          "上面两个按钮用于选择其它页面显示哪个路堤的参数；\n"
          "地基、施工和“参数1”至“参数4”页面的参数由两个路堤共用。",
          CRect(10, 140, 630, 190));
  Placeholder(l, IDC_FORM, CRect(320, 26, 630, 90));
  l.Place(CtlKind::Static, IDC_LABEL, "原始地面线", CRect(320, 96, 630, 114));
  Placeholder(l, IDC_COUNT, CRect(320, 116, 630, 140));
  Placeholder(l, IDC_LINE, CRect(320, 196, 630, 296));
}

BOOL CGroundLinePage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_btnSloping.SubclassDlgItem(IDC_SLOPING, this);
  m_nActiveScratch = WideningActiveIndex(m_pItem);
  static const int kPictures[] = {326, 257};
  m_ChooserTable.SetChoices(&m_nActiveScratch, kPictures, 2, 2);
  CreateGrid(&m_ChooserTable, IDC_CHOOSER);
  m_FormTable.m_pData = m_CountTable.m_pData = m_LineTable.m_pData = m_pItem;
  CreateGrid(&m_FormTable, IDC_FORM);
  CreateGrid(&m_CountTable, IDC_COUNT);
  CreateGrid(&m_LineTable, IDC_LINE);
  // Only the chooser (or the sloping-ground picture) and the hint stay in view.
  ShowGrid(&m_FormTable, false);
  ShowGrid(&m_CountTable, false);
  ShowGrid(&m_LineTable, false);
  if (CWnd* label = GetDlgItem(IDC_LABEL)) label->ShowWindow(SW_HIDE);
  const bool sloping = WideningForm(m_pItem) == 1;
  m_btnSloping.ShowWindow(sloping ? SW_SHOW : SW_HIDE);
  ShowGrid(&m_ChooserTable, !sloping);
  return TRUE;
}

void CGroundLinePage::Refresh() {
  m_FormTable.m_pData = m_CountTable.m_pData = m_LineTable.m_pData = m_pItem;
  m_nActiveScratch = WideningActiveIndex(m_pItem);
  const bool sloping = WideningForm(m_pItem) == 1;
  if (m_btnSloping.m_hWnd) m_btnSloping.ShowWindow(sloping ? SW_SHOW : SW_HIDE);
  if (m_ChooserTable.m_hWnd) m_ChooserTable.UpdateTable();
  ShowGrid(&m_ChooserTable, !sloping);
  if (m_FormTable.m_hWnd) m_FormTable.UpdateTable();
  if (m_CountTable.m_hWnd) m_CountTable.UpdateTable();
  if (m_LineTable.m_hWnd) m_LineTable.UpdateTable();
}

LRESULT CGroundLinePage::OnItemDataChanged(WPARAM wp, LPARAM lp) {
  if (lp == reinterpret_cast<LPARAM>(&m_ChooserTable)) {
    SetWideningActiveIndex(m_pItem, m_nActiveScratch);
    SendToHost(WM_ITEMDATA_CHANGED, kPageCodeEmbankmentChoice, lp);
    return 0;
  }
  const bool sloping = WideningForm(m_pItem) == 1;
  if (sloping) {
    m_btnSloping.ShowWindow(SW_SHOW);
    if (m_ChooserTable.m_hWnd) m_ChooserTable.UpdateTable();
    ShowGrid(&m_ChooserTable, false);
  } else {
    if (m_btnSloping.m_hWnd) m_btnSloping.ShowWindow(SW_HIDE);
    ShowGrid(&m_ChooserTable, true);
  }
  if (m_CountTable.m_hWnd) m_CountTable.UpdateTable();
  if (m_LineTable.m_hWnd) m_LineTable.UpdateTable();
  SendToHost(WM_ITEMDATA_CHANGED, wp, lp);
  return 0;
}
