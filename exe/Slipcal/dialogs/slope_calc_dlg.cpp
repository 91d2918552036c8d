// The calculation window: its pages of grids, the tab set that follows the
// options, the preview, the file commands and the closing commands.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QIcon>
#include <QString>
#include <QWidget>

#include "dialogs/SlopeCalcDlg.h"
#include "dialogs/SlopeDrawing.h"
#include "dialogs/SlopeTools.h"

#include "dialogs/PositionToolDlg.h"

#include "calc/SlipcalCalc.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/tablewnd.h"
#include "drawkit3d/messages.h"
#include "framework/mainframe.h"
#include "framework/querylist.h"
#include "framework/resultstaging.h"
#include "framework/views.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "slopemodel/SlipcalSketch.h"

namespace {

const char* const kPageNames[CSlopeCalcDlg::kPages] = {"基本", "坡面", "土层", "水面", "加筋", "滑面"};
const char* const kCaptions[3] = {"等厚土层土坡稳定计算", "倾斜土层土坡稳定计算", "复杂土层土坡稳定计算"};
const char* const kFileTypes[3] = {"等厚土层稳定数据文件(*.WD1)|*.WD1||", "倾斜土层稳定数据文件(*.WD2)|*.WD2||",
                                   "复杂土层稳定数据文件(*.WD3)|*.WD3||"};
const char* const kExtensions[3] = {"WD1", "WD2", "WD3"};

// The tab control's rectangle in the window. Its tabs take the top 30 pixels;
// the pages are laid over the rest of it.
const CRect kTabControl(308, 46, 1294, 644);

}  // namespace

void DrawSlopeSketch(CSlipcalData& d, CBase_SGT* c) { slipcal::Draw_JianTu(&d, c, 0, 0); }

int SlopeKindOf(const CSlipcalData& data) {
  if (dynamic_cast<const CSlipcalData_QingXie*>(&data)) return CSlopeCalcDlg::kQingXie;
  if (dynamic_cast<const CSlipcalData_FuZa*>(&data)) return CSlopeCalcDlg::kFuZa;
  return CSlopeCalcDlg::kDengHou;
}

BEGIN_MESSAGE_MAP(CSlopeCalcDlg, CDialog)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_DISPLAY_SETTINGS, OnDisplaySettings)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_READ_FILE, OnReadFile)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_SAVE_FILE, OnSaveFile)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_SHOW_DRAWING, OnShowDrawing)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_SHOW_REPORT, OnShowReport)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_TEMPLATE, OnAddTemplate)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_SEEPAGE, OnSeepageImport)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_MIRROR, OnMirror)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_DXF_MODEL, OnDxfModel)
ON_NOTIFY(TCN_SELCHANGE, CSlopeCalcDlg::IDC_TAB, OnTabChange)
ON_MESSAGE(WM_INPUT_CHANGED, OnTableUpdate)
ON_MESSAGE(WM_INPUT_REDRAW, OnSketchUpdate)
ON_MESSAGE(WM_TABLE_ROW, OnTableRow)
ON_MESSAGE(WM_DXFWND_MOUSE, OnPreviewMouse)
ON_MESSAGE(WM_PICK_MODE, OnTableButton)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_GRAPHIC_MODEL, OnGraphicModel)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_POSITION_TOOL, OnPositionTool)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_PAIR_TOOL, OnPairTool)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_ZOOM_ALL, OnZoomAll)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_ZOOM_IN, OnZoomIn)
ON_BN_CLICKED(CSlopeCalcDlg::IDC_ZOOM_OUT, OnZoomOut)
END_MESSAGE_MAP()

CSlopeCalcDlg::CSlopeCalcDlg(CSlipcalData& data, int kind, CWnd* parent)
    : CDialog(kind == kQingXie ? IDD_QINGXIE : kind == kFuZa ? IDD_FUZA : IDD_DENGHOU, parent),
      m_data(data),
      m_nKind(kind) {
  // The pages, each on its own resource; the soil page is the kind's.
  m_pPage[0] = std::make_unique<CJiBenPage>();
  m_pPage[1] = std::make_unique<CPoMianPage>();
  if (kind == kFuZa) m_pPage[2] = std::make_unique<CTuCengPage_FuZa>();
  else m_pPage[2] = std::make_unique<CTuCengPage>(kind);
  m_pPage[3] = std::make_unique<CShuiMianPage>();
  m_pPage[4] = std::make_unique<CJiaJinPage>();
  m_pPage[5] = std::make_unique<CHuaMianPage>();
}

CSlopeCalcDlg::~CSlopeCalcDlg() = default;

CSlopePage* CSlopeCalcDlg::Page(int page) const {
  return page >= 0 && page < kPages ? m_pPage[page].get() : nullptr;
}

CJiBenPage* CSlopeCalcDlg::BasicPage() const { return static_cast<CJiBenPage*>(m_pPage[0].get()); }

CEasyTableWnd* CSlopeCalcDlg::Grid(int page, int slot) const {
  CSlopePage* p = Page(page);
  return p ? p->Table(slot) : nullptr;
}

void CSlopeCalcDlg::BuildLayout(CDialogLayout& l) {
  l.caption = kCaptions[m_nKind];
  l.absolute = true;
  l.size = CSize(1300, 720);
  l.Place(CtlKind::Static, IDC_STATIC, "说明", CRect(12, 14, 60, 38));
  l.Place(CtlKind::Edit, IDC_DESCRIPTION, "", CRect(64, 12, 1288, 38));
  l.Place(CtlKind::Frame, IDC_PREVIEW, "", CRect(12, 46, 300, 440));
  l.Place(CtlKind::Button, IDC_PICTURE, "", CRect(12, 446, 300, 640));
  l.Place(CtlKind::Tab, IDC_TAB, "", kTabControl);
  l.Place(CtlKind::Static, IDC_STATUS, "", CRect(12, 648, 1288, 672));
  // The commands below are the menu's; their buttons stay hidden placeholders.
  l.Place(CtlKind::Button, IDC_READ_FILE, "读入数据文件", CRect(12, 680, 130, 710));
  l.Place(CtlKind::Button, IDC_SAVE_FILE, "数据存盘到文件", CRect(136, 680, 264, 710));
  l.Place(CtlKind::Button, IDC_TEMPLATE, "将此例题加入模板库", CRect(270, 680, 420, 710));
  l.Place(CtlKind::Button, IDC_SHOW_DRAWING, "查看计算图形结果", CRect(426, 680, 570, 710));
  l.Place(CtlKind::Button, IDC_SHOW_REPORT, "查看计算报表结果", CRect(576, 680, 720, 710));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(974, 680, 1074, 710));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(1080, 680, 1180, 710));
  l.Place(CtlKind::Button, IDC_SEEPAGE, "读入“Varnoth渗流软件”的坡线、地层数据、浸润线、孔隙水压力场", CRect(12, 716, 420, 746));
  l.Place(CtlKind::Button, IDC_DISPLAY_SETTINGS, "计算过程显示设置", CRect(12, 752, 200, 782));
  if (m_nKind == kFuZa) {
    l.Place(CtlKind::Button, IDC_MIRROR, "镜像原始数据", CRect(426, 716, 570, 746));
    l.Place(CtlKind::Button, IDC_DXF_MODEL, "读入DXF文件自动形成坡面、节点、土层数据", CRect(576, 716, 958, 746));
    l.Place(CtlKind::Button, IDC_GRAPHIC_MODEL, "图形建模(试用)", CRect(964, 716, 1108, 746));
    l.Place(CtlKind::Button, IDC_POSITION_TOOL, "点与多段线位置判断", CRect(1114, 716, 1288, 746));
    l.Place(CtlKind::Button, IDC_PAIR_TOOL, "多段线与多段线位置判断", CRect(1114, 752, 1288, 782));
    l.Place(CtlKind::Button, IDC_ZOOM_ALL, "Z", CRect(12, 46, 36, 70));
    l.Place(CtlKind::Button, IDC_ZOOM_IN, "+", CRect(40, 46, 64, 70));
    l.Place(CtlKind::Button, IDC_ZOOM_OUT, "-", CRect(68, 46, 92, 70));
  }
}

void CSlopeCalcDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_Tab);
  DDX_Text(dx, IDC_DESCRIPTION, m_strDescription);
}

BOOL CSlopeCalcDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_nKind == kFuZa) m_data.m_bZheXianKeYong = 1;
  // An item whose file holds an option the pages hold otherwise for its code
  // and period is refused at its run; its page cannot be set to the value the
  // refusal asks for, so it shows that value from the start. The item takes
  // it with the engineer's first edit or run; opened and left as it was, its
  // file keeps its bytes.
  if (slipcal::TakeTheOptionsThePagesHold(m_data, &m_heldAsStored) > 0) {
    m_shownBytes = ItemBytesNow();
  }
  std::vector<CMenuItem> tools = {{"读入数据文件", IDC_READ_FILE},
                                  {"数据存盘到文件", IDC_SAVE_FILE},
                                  {"查看计算图形结果", IDC_SHOW_DRAWING},
                                  {"查看计算报表结果", IDC_SHOW_REPORT},
                                  {"计算", IDC_CALC},
                                  {"将此例题加入模板库", IDC_TEMPLATE},
                                  {"读入“Varnoth渗流软件”的坡线、地层数据、浸润线、孔隙水压力场", IDC_SEEPAGE},
                                  {"返回", IDC_RETURN}};
  if (m_nKind == kFuZa)
    tools.insert(tools.end(), {{},
                               {"镜像原始数据", IDC_MIRROR},
                               {"读入DXF文件自动形成坡面、节点、土层数据", IDC_DXF_MODEL},
                               {"图形建模(试用)", IDC_GRAPHIC_MODEL},
                               {"点与多段线位置判断", IDC_POSITION_TOOL},
                               {"多段线与多段线位置判断", IDC_PAIR_TOOL}});
  CMenuItem toolsPopup;
  toolsPopup.text = "辅助功能";
  toolsPopup.items = tools;
  CMenu menu;
  menu.LoadMenu({toolsPopup, CMenuItem("显示设置", {{"计算过程显示设置", IDC_DISPLAY_SETTINGS}})});
  SetMenu(&menu);
  m_pSettingsMenu = MenuPopup("显示设置");
  for (UINT id : {IDC_READ_FILE, IDC_SAVE_FILE, IDC_TEMPLATE, IDC_SHOW_DRAWING, IDC_SHOW_REPORT, IDC_SEEPAGE,
                  IDC_DISPLAY_SETTINGS, IDC_MIRROR, IDC_DXF_MODEL, IDC_GRAPHIC_MODEL, IDC_POSITION_TOOL, IDC_PAIR_TOOL,
                  IDC_ZOOM_ALL, IDC_ZOOM_IN, IDC_ZOOM_OUT})
    if (CWnd* b = GetDlgItem(id)) b->ShowWindow(SW_HIDE);
  // Graphic modelling is the menu's alone: its placeholder takes no click.
  if (CWnd* b = GetDlgItem(IDC_GRAPHIC_MODEL)) b->EnableWindow(FALSE);
  m_Tab.SetMinTabWidth(10);
  CreateDxfWnd(this, &m_PreviewWnd, IDC_PREVIEW, SW_SHOW);
  // The complex-layer preview is also an editor: its mouse comes to the window.
  if (m_nKind == kFuZa) m_PreviewWnd.m_bMouseMsg = 1;
  for (int page = 0; page < kPages; ++page) {
    CSlopePage* p = Page(page);
    p->m_pData = &m_data;
    p->Create(this);
    AddTabPage(kPageNames[page], p);
  }
  RebuildPreview();
  ShowTab(0);
  m_strDescription = m_data.m_strTitle;
  SetDlgItemText(IDC_DESCRIPTION, m_strDescription);
  if (Picking()) HoldForPicking();
  return TRUE;
}

void CSlopeCalcDlg::AddTabPage(const char* name, CSlopePage* page) {
  if (m_nPages >= kMaxPages || !page || !page->m_hWnd) return;
  PageEntry& e = m_pages[m_nPages++];
  std::snprintf(e.name, sizeof e.name, "%s", name);
  e.page = page;
  page->SetParent(&m_Tab);
  m_Tab.InsertItem(m_Tab.GetItemCount(), e.name);
  CRect client;
  m_Tab.GetClientRect(&client);
  page->MoveWindow(2, 30, client.Width() - 4, client.Height() - 34, FALSE);
}

bool CSlopeCalcDlg::NeedsSlipSurfaceTab() const {
  if (m_data.m_nMuBiao == 1) return true;
  return m_nKind == kFuZa && m_data.m_nHuaMian == 2 && m_data.m_nZheXianMuBiao == 0;
}

int MenuItemPosition(const QMenuBar* menu, const char* text) {
  if (!menu || !text) return -1;
  const QList<QAction*> items = menu->actions();
  const QString wanted = QString::fromUtf8(text);
  for (int pos = 0; pos < items.size(); ++pos) {
    const QString item = items[pos]->text();
    if (item.isEmpty()) continue;
    if (item == wanted) return pos;
  }
  return -1;
}

QMenu* CSlopeCalcDlg::MenuPopup(const char* title) const {
  QMenuBar* bar = GetMenuBar();
  const int pos = MenuItemPosition(bar, title);
  return pos < 0 ? nullptr : bar->actions()[pos]->menu();
}

QAction* CSlopeCalcDlg::MenuCommand(UINT id) const {
  QMenuBar* bar = GetMenuBar();
  if (!bar) return nullptr;
  for (QAction* a : bar->findChildren<QAction*>())
    if (!a->menu() && !a->isSeparator() && a->data().toUInt() == id) return a;
  return nullptr;
}

bool CSlopeCalcDlg::OffersDisplaySettings() const {
  // Only the complex layers' circle runs show their progress in pictures.
  return m_nKind == kFuZa && (m_data.m_nMuBiao == 0 || m_data.m_nMuBiao == 2) && m_data.m_nHuaMian == 0;
}

std::vector<std::string> CSlopeCalcDlg::TabNames() const {
  std::vector<std::string> names;
  for (int page = 0; page < kPages; ++page)
    if (page != 5 || NeedsSlipSurfaceTab()) names.push_back(kPageNames[page]);
  return names;
}

int CSlopeCalcDlg::PageOfTab(int index) const {
  return index >= 0 && index < static_cast<int>(m_tabPages.size()) ? m_tabPages[index] : 0;
}

void CSlopeCalcDlg::RefreshPicture(int variant) {
  const int page = PageOfTab(m_nTab);
  int picture = m_nPicture;
  if (page == 0) {
    if (m_data.m_nMuBiao != 0) picture = 192;
    else if (m_data.m_nHuaMian == 0) picture = m_data.m_nYuanHuMuBiao == 5 ? 206 : 183;
    else if (m_data.m_nHuaMian == 1) picture = 191;
    else if (m_nKind != kFuZa || variant == 0) picture = 192;
    else if (variant == 1) picture = 159;
  } else {
    static const int kOthers[kPages] = {0, 137, 0, 189, 188, 193};
    static const int kSoil[3] = {136, 196, 197};
    picture = page == 2 ? kSoil[m_nKind] : kOthers[page];
  }
  m_nPicture = picture;
  CWnd* button = GetDlgItem(IDC_PICTURE);
  auto* shown = button ? qobject_cast<QAbstractButton*>(button->m_hWnd) : nullptr;
  if (!shown) return;
  const QSize size = shown->size() - QSize(8, 8);
  shown->setIconSize(size);
  shown->setIcon(QIcon(DrawTabPicture(picture, size)));
  shown->update();
}

void CSlopeCalcDlg::RefreshMenu() {
  // The popup is in the bar only while it is offered; taken out, it is kept
  // (the bar owns it) to go back at the bar's end.
  QMenuBar* bar = GetMenuBar();
  if (!bar || !m_pSettingsMenu) return;
  QAction* popup = m_pSettingsMenu->menuAction();
  const bool present = bar->actions().contains(popup);
  if (OffersDisplaySettings() && !present) bar->addAction(popup);
  else if (!OffersDisplaySettings() && present) bar->removeAction(popup);
}

void CSlopeCalcDlg::ShowTab(int index, int variant) {
  // The tab set follows the options; a tab that went away gives way to the first.
  const int wasPage = m_tabPages.empty() ? -1 : PageOfTab(m_nTab);
  m_tabPages.clear();
  m_Tab.DeleteAllItems();
  for (int page = 0; page < kPages; ++page)
    if (page != 5 || NeedsSlipSurfaceTab()) {
      m_Tab.InsertItem(static_cast<int>(m_tabPages.size()), kPageNames[page]);
      m_tabPages.push_back(page);
    }
  if (index < 0 || index >= static_cast<int>(m_tabPages.size())) index = 0;
  if (wasPage == 5 && !NeedsSlipSurfaceTab() && index == m_nTab) index = 0;
  m_nTab = index;
  // A page coming into sight reads the data again; the page that stays sets
  // its own controls as the options now ask (its grids rebuild themselves).
  const int shown = PageOfTab(index);
  for (int page = 0; page < kPages; ++page)
    if (CSlopePage* p = Page(page); p && page != shown) p->ShowWindow(SW_HIDE);
  if (CSlopePage* p = Page(shown)) {
    if (shown != wasPage) p->RefreshTables();
    else p->ShowControls();
    p->ShowWindow(SW_SHOW);
  }
  m_Tab.SetCurSel(index);
  RefreshMenu();
  RefreshPicture(variant);
}

void CSlopeCalcDlg::OnTabChange(NMHDR*, LRESULT* result) {
  EndEditMode();
  ShowTab(m_Tab.GetCurSel());
  // The page chosen is the one typed into next.
  if (CEasyTableWnd* first = Grid(PageOfTab(m_nTab), 0); first && first->m_hWnd) first->SetFocus();
  RebuildPreview();
  if (result) *result = 0;
}

void CSlopeCalcDlg::RefreshTables() {
  for (int page = 0; page < kPages; ++page)
    if (CSlopePage* p = Page(page)) p->RefreshTables();
}

void CSlopeCalcDlg::RefreshAll(bool showWhole) {
  RefreshTables();
  ShowTab(m_nTab);
  RebuildPreview(showWhole);
}

LRESULT CSlopeCalcDlg::OnTableUpdate(WPARAM what, LPARAM from) {
  // The picking refreshes the picture, menu, tabs and preview itself.
  if (what == kPickFromBasicPage && from == reinterpret_cast<LPARAM>(BasicPage())) {
    StartPicking();
    return 0;
  }
  // The pages have rebuilt their own grids; an edit on the complex preview
  // has the soil page read again, and the page in sight, whose worked-out
  // columns (a segment's length and angle) are text filled from the data.
  if (m_nKind == kFuZa && from == kFromPreview) {
    Page(2)->RefreshTables();
    if (CSlopePage* p = Page(PageOfTab(m_nTab)); p && PageOfTab(m_nTab) != 2) p->RefreshTables();
  }
  ShowTab(m_nTab);
  RebuildPreview();
  return 0;
}

LRESULT CSlopeCalcDlg::OnSketchUpdate(WPARAM what, LPARAM variant) {
  // Only the complex layers' basic page asks for a picture by its variant;
  // 111 changes the picture alone.
  const int asked = m_nKind == kFuZa ? static_cast<int>(variant) : 0;
  if (m_nKind == kFuZa && what == 111) RefreshPicture(asked);
  else ShowTab(m_nTab, asked);
  RebuildPreview();
  return 0;
}

LRESULT CSlopeCalcDlg::OnTableRow(WPARAM, LPARAM grid) {
  // The soil grids of the complex window hand the focus to the window.
  auto* from = reinterpret_cast<CEasyTableWnd*>(grid);
  if (m_nKind != kFuZa || !from) return 0;
  for (int slot = 0; slot < kSlots; ++slot)
    if (from == Grid(2, slot)) {
      SetFocus();
      return 1;
    }
  return 0;
}

std::unique_ptr<CBase_SGT> CSlopeCalcDlg::DrawSketch() const {
  auto canvas = std::make_unique<CBase_SGT>();
  NewSlopeDrawing(*canvas);
  // The object was prepared on whatever slope it held before (the item edited
  // earlier, or the input before the last edit); the picture, which is also
  // the stored sketch, follows the slope it holds now. Only here, with no
  // calculation running: a search's own drawings keep its prepared state.
  m_data.m_bPrepared = 0;
  m_data.Prepare();
  DrawSlopeSketch(m_data, canvas.get());
  return canvas;
}

void CSlopeCalcDlg::RebuildPreview(bool showWhole) {
  // The pane lets go of the old drawing before it is deleted.
  m_PreviewWnd.SetDxf(nullptr);
  m_pPreview.reset();
  m_pPreview = DrawSketch();
  m_PreviewWnd.SetDxf(m_pPreview.get());
  if (!m_PreviewWnd.m_hWnd) return;
  // An edit keeps the part of the slope the engineer zoomed to.
  if (showWhole) m_PreviewWnd.All();
  else m_PreviewWnd.Invalidate();
}

void CSlopeCalcDlg::OnZoomAll() { m_PreviewWnd.All(); }
void CSlopeCalcDlg::OnZoomIn() { m_PreviewWnd.ZoomIn(); }
void CSlopeCalcDlg::OnZoomOut() { m_PreviewWnd.ZoomOut(); }

void CSlopeCalcDlg::SetStatus(const CString& text) { SetDlgItemText(IDC_STATUS, text); }

void CSlopeCalcDlg::OnOK() { CloseByKey(); }

void CSlopeCalcDlg::OnReturn() {
  G_bStopSearch = true;
  if (!UpdateData(TRUE)) return;
  if (m_bCalculating) {
    m_nCloseAfterCalc = IDOK;
    return;
  }
  m_data.m_strTitle = m_strDescription;
  m_data.m_nSanDianZhuangTai[0] = 0;
  m_data.m_nSanDianZhuangTai[1] = 3;
  m_data.m_nSanDianZhuangTai[2] = 3;
  KeepStoredOptionsIfUnedited();
  EndDialog(IDOK);
}

void CSlopeCalcDlg::OnCancel() { CloseByKey(); }

std::string CSlopeCalcDlg::ItemBytesNow() {
  // Written in a private folder: neither the item's file nor the work folder
  // changes, and the writer's naming is put back to the item's.
  std::string folder = std::string(paths::TempFolder().GetString()) + "slipcal-shown-XXXXXX";
  if (!mkdtemp(folder.data())) return {};
  const CString base = m_data.m_strBaseName;
  std::string file = folder + "/item.dat";
  std::string bytes;
  if (m_data.SaveData(file.data()))
    if (std::ifstream in(file, std::ios::binary); in)
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  m_data.SetFileName(base);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return bytes;
}

void CSlopeCalcDlg::KeepStoredOptionsIfUnedited() {
  if (m_heldAsStored.empty()) return;
  const std::string now = ItemBytesNow();
  if (now.empty() || now != m_shownBytes) {
    // Edited: the item holds what the pages show from now on.
    m_heldAsStored.clear();
    return;
  }
  for (const auto& [member, value] : m_heldAsStored) m_data.*member = value;
}

void CSlopeCalcDlg::CloseByKey() {
  G_bStopSearch = true;
  if (m_bCalculating) {
    if (m_nCloseAfterCalc < 0) m_nCloseAfterCalc = IDCANCEL;
    return;
  }
  // The grids wrote the item as they went; only the description waits for "返回".
  UpdateData(TRUE);
  KeepStoredOptionsIfUnedited();
  EndDialog(IDOK);
}

int CSlopeCalcDlg::ReadDataFile(const CString& path) {
  const CString base = m_data.m_strBaseName;
  std::string p = path.GetString();
  if (!m_data.LoadData(p.data())) return 0;  // the reader has said why; the item is as it was
  // Points half picked belong to the slope that was replaced: the picking
  // ends, and "计算" comes back with it so the file read can be calculated.
  if (Picking()) EndPicking();
  BasicPage()->ResetPick();
  SetStatus("");
  m_data.m_nSanDianZhuangTai[0] = 0;
  m_data.m_nSanDianZhuangTai[1] = 3;
  m_data.m_nSanDianZhuangTai[2] = 3;
  // Reading a file does not rename the item: its results keep their names.
  m_data.SetFileName(base);
  m_strDescription = m_data.m_strTitle;
  SetDlgItemText(IDC_DESCRIPTION, m_strDescription);
  if (m_nKind == kFuZa) m_data.UpdateOptionFlags();
  // The file read replaces the item: what it holds the pages do not goes
  // with it as the pages hold it.
  slipcal::TakeTheOptionsThePagesHold(m_data);
  m_heldAsStored.clear();
  // The file's companion replaces the item's field; without one the field the
  // item already has (read in by the engineer, perhaps for this very slope) stays,
  // as a model import leaves it, and no message is given.
  const CString field = m_data.PorePressureFieldPath();
  const CString companion = path + ".SLC";
  if (!field.IsEmpty() && paths::FileExists(companion) && !CopyFileWhole(companion, field))
    tell_error1(200, "孔隙水压力场文件写不出: %s", field.GetString());
  RefreshAll(true);
  return 1;
}

int CSlopeCalcDlg::SaveDataFile(const CString& path) {
  m_data.m_strTitle = m_strDescription;
  const CString base = m_data.m_strBaseName;
  std::string p = path.GetString();
  const int ok = m_data.SaveData(p.data());
  m_data.SetFileName(base);
  if (!ok) {
    AfxMessageBox(CString("数据文件写不出 : ") + path, MB_OK | MB_ICONWARNING);
    return 0;
  }
  const CString field = m_data.PorePressureFieldPath();
  if (!field.IsEmpty() && paths::FileExists(field)) {
    if (!CopyFileWhole(field, path + ".SLC")) tell_error1(200, "孔隙水压力场文件写不出: %s.SLC", path.GetString());
    AppendPorePressureField(path, field);
  }
  return 1;
}

void CSlopeCalcDlg::OnReadFile() {
  CString start = CString("*.") + kExtensions[m_nKind];
  CFileDialog dlg(TRUE, kExtensions[m_nKind], start, OFN_HIDEREADONLY, kFileTypes[m_nKind], this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  ReadDataFile(dlg.GetPathName());
}

void CSlopeCalcDlg::OnSaveFile() {
  if (!UpdateData(TRUE)) return;
  CString start = CString("*.") + kExtensions[m_nKind];
  CFileDialog dlg(FALSE, kExtensions[m_nKind], start, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFileTypes[m_nKind],
                  this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  SaveDataFile(dlg.GetPathName());
}

void CSlopeCalcDlg::OnShowDrawing() {
  // A close like the keys': only "返回" takes the description and the picking.
  // Chosen while a search runs, it abandons the search with the window, as a key
  // does, rather than keep a surface the stopped search had not finished with;
  // the drawings shown once the run has ended are the last good ones.
  if (m_bCalculating) {
    G_bStopSearch = true;
    if (m_nCloseAfterCalc < 0) m_nCloseAfterCalc = IDC_SHOW_DRAWING;
    return;
  }
  G_bStopSearch = true;
  if (!UpdateData(TRUE)) return;
  KeepStoredOptionsIfUnedited();
  EndDialog(IDOK);
  // One drawing is shown, several are offered in the query list.
  ShowItemDrawing(&m_data);
}

void CSlopeCalcDlg::OnShowReport() {
  // Also while a run stages its results elsewhere: the item's book is the one
  // in the work folder.
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(UnstagedWorkPath() + m_data.GetRtfFileName(0));
}

void CSlopeCalcDlg::OnAddTemplate() {
  if (!UpdateData(TRUE)) return;
  m_data.m_strTitle = m_strDescription;
  if (CBaseMFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(m_nKind);
}

CJiSuanDlg_DengHou::CJiSuanDlg_DengHou(CSlipcalData_DengHou& data, CWnd* parent)
    : CSlopeCalcDlg(data, kDengHou, parent) {}
CJiSuanDlg_QingXie::CJiSuanDlg_QingXie(CSlipcalData_QingXie& data, CWnd* parent)
    : CSlopeCalcDlg(data, kQingXie, parent) {}
CJiSuanDlg_FuZa::CJiSuanDlg_FuZa(CSlipcalData_FuZa& data, CWnd* parent) : CSlopeCalcDlg(data, kFuZa, parent) {}

int RunSlopeCalcDialog(CSlipcalData& data, int kind, CWnd* owner) {
  if (auto* u = dynamic_cast<CSlipcalData_DengHou*>(&data); u && kind == CSlopeCalcDlg::kDengHou) {
    CJiSuanDlg_DengHou dlg(*u, owner);
    return static_cast<int>(dlg.DoModal());
  }
  if (auto* q = dynamic_cast<CSlipcalData_QingXie*>(&data); q && kind == CSlopeCalcDlg::kQingXie) {
    CJiSuanDlg_QingXie dlg(*q, owner);
    return static_cast<int>(dlg.DoModal());
  }
  if (auto* f = dynamic_cast<CSlipcalData_FuZa*>(&data); f && kind == CSlopeCalcDlg::kFuZa) {
    CJiSuanDlg_FuZa dlg(*f, owner);
    return static_cast<int>(dlg.DoModal());
  }
  // A kind asked for that is not the data's own: the shared frame of the kind asked.
  CSlopeCalcDlg dlg(data, kind, owner);
  return static_cast<int>(dlg.DoModal());
}

void CSlopeCalcDlg::OnPositionTool() {
  CPointPolylineDlg tool;
  tool.DoModal();
}

void CSlopeCalcDlg::OnPairTool() {
  CPolylinePairDlg tool;
  tool.DoModal();
}
