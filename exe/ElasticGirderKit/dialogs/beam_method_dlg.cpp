#include "dialogs/BeamMethodDlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "calc/beam_interact_book.h"
#include "calc/beam_interact_calc.h"
#include "calc/guo_book.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/messages.h"
#include "framework/bbdoc.h"
#include "framework/calculation.h"
#include "framework/mainframe.h"
#include "framework/querylist.h"
#include "framework/resultstaging.h"
#include "framework/views.h"
#include "mfc/msgbox.h"
#include "mfc/gui/waitcursor.h"
#include "mfc/paths.h"

using namespace egk_gui;


namespace {
void Warn(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONWARNING); }

// A new in-memory drawing with the text style every beam drawing uses.
std::unique_ptr<CBase_SGT> NewCanvas() {
  auto c = std::make_unique<CBase_SGT>();
  c->New_MemDxf();
  c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c->Write_Tables();
  c->SetCurStyle("HZ");
  return c;
}

// Enter and Esc as a dialog's keys: a key the controls leave reaches the page
// or the window they stand on. A page takes both and ends nothing (its own
// Enter and Esc do nothing); the window ends on Enter as it does on Esc, unless
// a button that is default takes Enter as its click.
class DialogKeys : public QObject {
 public:
  DialogKeys(CDialog* dialog, bool page) : QObject(dialog->m_hWnd), m_dialog(dialog), m_page(page) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || o != m_dialog->m_hWnd) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape) return false;
    if (m_page) return true;
    if (!enter) return false;
    for (QPushButton* b : m_dialog->m_hWnd->findChildren<QPushButton*>())
      if (b->isDefault() && b->isVisible()) return false;
    m_dialog->OnOK();
    return true;
  }

 private:
  CDialog* m_dialog;
  bool m_page;
};

// The last message the calculation gave, or the fallback.
CString LastMessage(size_t before, const char* fallback) {
  const std::vector<JsMessage> log = MessageLog();
  return log.size() > before ? log.back().text : CString(fallback);
}

// The span of the beam (spans laid end to end from 0, `scale` drawing units a
// metre) whose open interval holds x; -1 on a boundary or off the beam.
template <class Spans>
int SpanAt(const Spans& spans, float scale, float x) {
  float left = 0;
  for (size_t i = 0; i < spans.size(); ++i) {
    const float right = left + scale * spans[i].length;
    if (x > left && x < right) return static_cast<int>(i);
    left = right;
  }
  return -1;
}
// A method's own calculation: 0 is success, another value failure after a message.
template <class Item>
CString CalculateOwn(Item& item) {
  const size_t before = MessageLog().size();
  if (item.Calculate() != 0) return LastMessage(before, "计算失败 !");
  return CString();
}
}  // namespace

// ---- pages ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CBeamPage, CDialog)
ON_MESSAGE(egk_gui::kRefresh, OnRefresh)
ON_MESSAGE(egk_gui::kChanged, OnChanged)
ON_MESSAGE(egk_gui::kCurrentRow, OnCurrentRow)
ON_MESSAGE(egk_gui::kCellButton, OnCellButton)
END_MESSAGE_MAP()

void CBeamPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(m_area.Width(), m_area.Height());
  for (const Grid& g : m_grids) l.Place(CtlKind::Frame, g.id, "", g.rect);
  for (const Picture& p : m_pictures) l.Place(CtlKind::Frame, p.id, "", p.rect);
  for (const Button& b : m_buttons) l.Place(CtlKind::Button, b.id, b.text, b.rect);
}

BOOL CBeamPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_hWnd->installEventFilter(new DialogKeys(this, true));
  for (const Grid& g : m_grids) CreateEasyTable(this, g.grid, g.id, 5);
  for (const Picture& p : m_pictures) CreateDxfWnd(this, p.wnd, p.id, SW_SHOW);
  for (const Button& b : m_buttons) {
    CWnd* w = GetDlgItem(b.id);
    if (!w || !w->m_hWnd) continue;
    if (!b.tip.IsEmpty()) w->m_hWnd->setToolTip(QString::fromUtf8(b.tip.GetString()));
    if (b.idle) w->ShowWindow(SW_HIDE), w->EnableWindow(FALSE);
  }
  return TRUE;
}

BOOL CBeamPage::OnCommand(WPARAM wp, LPARAM lp) {
  const UINT id = LOWORD(wp);
  for (const Button& b : m_buttons)
    if (b.id == id && HIWORD(wp) == BN_CLICKED) {
      if (onButton && !b.idle) onButton(id);
      return TRUE;
    }
  return CDialog::OnCommand(wp, lp);
}

void CBeamPage::OnLButtonDblClk(UINT flags, CPoint p) {
  if (onDoubleClick) onDoubleClick(flags, p);
  CDialog::OnLButtonDblClk(flags, p);
}

void CBeamPage::UpdateTables() {
  for (const Grid& g : m_grids)
    if (g.grid->m_hWnd) g.grid->UpdateTable();
}

LRESULT CBeamPage::OnRefresh(WPARAM wp, LPARAM lp) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(kRefresh, wp, lp) : 0;
}

LRESULT CBeamPage::OnChanged(WPARAM wp, LPARAM) {
  CWnd* owner = GetParent();
  return owner ? owner->SendMessage(kChanged, wp, 0) : 0;
}

LRESULT CBeamPage::OnCurrentRow(WPARAM wp, LPARAM lp) {
  if (onCurrentRow) onCurrentRow(static_cast<int>(wp), reinterpret_cast<CWnd*>(lp));
  return 0;
}

LRESULT CBeamPage::OnCellButton(WPARAM wp, LPARAM lp) {
  const int row = static_cast<int>(wp >> 16), lie = static_cast<int>(wp & 0xFFFF);
  if (row < 1) return 1;
  if (onCellButton) onCellButton(row, lie, static_cast<int>(lp));
  return 0;
}

// ---- the common frame ---------------------------------------------------------------

CRect CBeamMethodDlg::PageArea() const { return CRect(10, 362 + TabDrop(), 790, 582); }

BEGIN_MESSAGE_MAP(CBeamMethodDlg, CDialog)
ON_BN_CLICKED(CBeamMethodDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CBeamMethodDlg::IDC_RETURN, OnReturn)
ON_COMMAND(CBeamMethodDlg::ID_MENU_CALC, OnCalculate)
ON_COMMAND(CBeamMethodDlg::ID_MENU_RETURN, OnReturn)
ON_BN_CLICKED(CBeamMethodDlg::IDC_READ, OnReadData)
ON_BN_CLICKED(CBeamMethodDlg::IDC_SAVE, OnSaveData)
ON_BN_CLICKED(CBeamMethodDlg::IDC_VIEW_DRAWING, OnViewDrawing)
ON_BN_CLICKED(CBeamMethodDlg::IDC_VIEW_REPORT, OnViewReport)
ON_BN_CLICKED(CBeamMethodDlg::IDC_TEMPLATE, OnAddTemplate)
ON_NOTIFY(TCN_SELCHANGE, CBeamMethodDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(egk_gui::kRefresh, OnRefreshPages)
ON_MESSAGE(egk_gui::kChanged, OnRedrawPreview)
ON_MESSAGE(WM_DXFWND_MOUSE, OnPreviewMouse)
END_MESSAGE_MAP()

CBeamMethodDlg::CBeamMethodDlg(UINT id, int type, CJsBaseData& item, const std::string& baseName, CWnd* parent)
    : CDialog(id, parent), m_nType(type), m_data(item), m_strBase(baseName) {}

CBeamMethodDlg::~CBeamMethodDlg() = default;

void CBeamMethodDlg::BuildLayout(CDialogLayout& l) {
  l.caption = Caption();
  l.absolute = true;
  l.size = CSize(800, 626);
  const int g = PreviewGrowth();
  l.Place(CtlKind::Frame, PreviewId(), "", CRect(10, 4, 790, 322 + g));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(10, 328 + TabDrop(), 790, 358 + TabDrop()));
  l.Place(CtlKind::Static, IDC_STATIC, "当前作业", CRect(10, 594, 76, 616));
  l.Place(CtlKind::Edit, IDC_JOB, "", CRect(80, 590, 500, 616));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(600, 590, 690, 616));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(700, 590, 790, 616));
  // The menu reaches these; the buttons stay, out of sight, for the keyboard's and the scripts' sake.
  l.Place(CtlKind::Button, IDC_READ, "读数据", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_SAVE, "存数据", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_VIEW_DRAWING, "查简图", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_VIEW_REPORT, "查报表", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_TEMPLATE, "存模板", CRect(0, 0, 6, 6));
}

void CBeamMethodDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_JOB, m_strJob);
}

CBeamPage& CBeamMethodDlg::NewPage(UINT id, const char* title) {
  const CRect area = PageArea();
  m_pages.push_back(std::make_unique<CBeamPage>(id, CRect(0, 0, area.Width(), area.Height())));
  m_titles.emplace_back(title);
  return *m_pages.back();
}

BOOL CBeamMethodDlg::OnInitDialog() {
  KeepResultNames();
  m_strJob = m_data.m_strName;
  CDialog::OnInitDialog();
  m_hWnd->installEventFilter(new DialogKeys(this, false));
  // A click in the sketch picks a span: the window hands its clicks over.
  m_preview.m_bMouseMsg = 1;
  CreateDxfWnd(this, &m_preview, PreviewId(), SW_SHOW);
  for (UINT id : {IDC_READ, IDC_SAVE, IDC_VIEW_DRAWING, IDC_VIEW_REPORT, IDC_TEMPLATE})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  CreatePages();
  for (size_t i = 0; i < m_pages.size(); ++i) {
    m_tab.InsertItem(static_cast<int>(i), m_titles[i]);
    m_pages[i]->Create(this);
    m_pages[i]->MoveWindow(PageArea());
    m_pages[i]->ShowWindow(SW_HIDE);
  }
  for (CWnd* c : GetChildren())
    if (c->m_hWnd && !dynamic_cast<CBeamPage*>(c)) c->m_hWnd->raise();
  // Last, so that the pages placed above move down with the rest.
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", IDC_READ},
                   {"数据存盘到文件", IDC_SAVE},
                   {"查看计算图形结果", IDC_VIEW_DRAWING},
                   {"查看计算报表结果", IDC_VIEW_REPORT},
                   {"计算", ID_MENU_CALC},
                   {},
                   {"将此例题加入模板库", IDC_TEMPLATE},
                   {},
                   {"返回", ID_MENU_RETURN}}}});
  SetMenu(&menu);
  m_tab.SetCurSel(0);
  ShowPage(0);
  RefreshPages();
  DrawPreview();
  return TRUE;
}

void CBeamMethodDlg::ShowPage(int page) {
  for (size_t p = 0; p < m_pages.size(); ++p) m_pages[p]->ShowWindow(static_cast<int>(p) == page ? SW_SHOW : SW_HIDE);
  if (m_tab.GetCurSel() != page) m_tab.SetCurSel(page);
}

void CBeamMethodDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int page = m_tab.GetCurSel();
  ShowPage(page);
  // The keyboard goes on in the page chosen.
  if (page >= 0 && page < static_cast<int>(m_pages.size())) m_pages[static_cast<size_t>(page)]->SetFocus();
  TabChanged(page);
  if (result) *result = 0;
}

LRESULT CBeamMethodDlg::OnRefreshPages(WPARAM, LPARAM) {
  RefreshPages();
  return 0;
}

LRESULT CBeamMethodDlg::OnRedrawPreview(WPARAM, LPARAM) {
  DrawPreview();
  return 0;
}

void CBeamMethodDlg::DrawPreview() {
  auto canvas = NewCanvas();
  DrawSketch(*canvas);
  m_preview.SetDxf(canvas.get());
  m_pPreview = std::move(canvas);
  if (m_preview.m_hWnd) m_preview.All();
}

void CBeamMethodDlg::PreviewPoint(float* x, float* y) const { m_preview.m_Coor.DPtoFP(m_preview.m_ptMouse, *x, *y); }

LRESULT CBeamMethodDlg::OnPreviewMouse(WPARAM wp, LPARAM) {
  if (wp != DXFWND_LBUTTONDOWN) return 1;
  float x = 0, y = 0;
  PreviewPoint(&x, &y);
  PreviewClick(x);
  return 0;
}

void CBeamMethodDlg::DeleteCurrentLoad(std::vector<std::unique_ptr<CBeamLoad>>* loads, const CTableWnd& grid) {
  const int row = grid.GetCurHang();
  if (!loads || row < 1 || row > static_cast<int>(loads->size())) return;
  loads->erase(loads->begin() + (row - 1));
  DrawPreview();
  RefreshPages();
}

bool CBeamMethodDlg::TakeControls() {
  if (!UpdateData(TRUE)) return false;
  m_data.m_strName = m_strJob;
  return true;
}

void CBeamMethodDlg::KeepResultNames() {
  if (m_strBase.empty()) return;
  const CString name = m_data.m_strName;
  m_data.SetFileName(m_strBase.c_str());
  m_data.m_strName = name;
}

CString CBeamMethodDlg::Calculate() {
  return StageBeamCalculation(m_data, [this] { return RunCalculation(); });
}

CString StageBeamCalculation(CJsBaseData& item, const std::function<CString()>& run) {
  if (G_strWorkPath.IsEmpty()) return "没有工作目录，不能计算 !";
  // The previous results stay until this run has come to its end.
  CResultStaging results(item.m_strBaseName);
  JS_ERROR_CODE = 0;
  const CString failure = run();
  if (!failure.IsEmpty()) return failure;
  // The book shown after the run is kept with its pictures in place; any
  // other book (the detailed one of the interaction method) stays as the
  // calculation wrote it.
  {
    const CString book = G_strWorkPath + item.GetRtfFileName(0);
    QTextDocument doc;
    if (!LoadReportFile(book, &doc)) return "计算书文件读不出 : " + book;
    ExpandReportScripts(&doc, G_strWorkPath);
    if (!SaveReportRtf(doc, book)) return "计算书文件写不出 : " + book;
  }
  if (!results.Commit()) return "计算结果文件不能写入 : " + G_strWorkPath;
  return CString();
}

void CBeamMethodDlg::OnCalculate() {
  // A value no cell would take (one read from a file) is refused before anything runs.
  if (RefuseValuesBeyondLimits(this)) return;
  if (!TakeControls()) return;
  // Then what no beam can have, read from a file or left by another cell (a
  // negative section height): the field named, nothing calculated.
  if (const CString why = FirstImpossibleInput(ItemLimits()); !why.IsEmpty()) {
    AfxMessageBox(why, MB_OK | MB_ICONWARNING);
    return;
  }
  CString failure;
  const int entry = ResultEntry();
  {
    // The engineer waits for the calculation and for its results to be shown.
    const CWaitCursor wait;
    KeepResultNames();
    failure = Calculate();
    if (failure.IsEmpty()) {
      if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_data.GetRtfFileName(0));
      if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_data.GetDxfFileName(entry));
    }
  }
  if (!failure.IsEmpty()) {
    Warn(failure);
    return;
  }
  // The item's list of results is filled again once the window has closed.
  if (CBbView* view = CurrentReportView(); view && view->m_hWnd)
    QTimer::singleShot(0, view->m_hWnd, [view, entry] {
      auto* doc = dynamic_cast<CBbDoc*>(view->GetDocument());
      CComboBox* results = doc ? doc->ContentCombo() : nullptr;
      if (results && results->GetCount() > entry) results->SetCurSel(entry);
    });
  EndDialog(IDOK);
}

// Leaving keeps the item's name: a job name typed and then left is not the
// engineer's choice to rename the item (only 计算, 存盘 and 模板 take it).
void CBeamMethodDlg::OnReturn() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

CString CBeamMethodDlg::AskFile(BOOL open) {
  const CString pattern = CString("*") + Suffix();
  const CString filter = CString("Varnoth弹性地基梁分析软件数据文件(") + pattern + ")|" + pattern + "||";
  CFileDialog dlg(open, nullptr, pattern, open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  filter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}

void CBeamMethodDlg::OnReadData() {
  const CString path = AskFile(TRUE);
  if (path.IsEmpty()) return;
  std::string p = path.GetString();
  if (!m_data.LoadData(p.data())) return;  // the item says what it refused and keeps its values
  const CString name = m_data.m_strName;
  KeepResultNames();
  m_data.m_strName = name;
  m_strJob = name;
  UpdateData(FALSE);
  DrawPreview();
  RefreshPages();
}

void CBeamMethodDlg::OnSaveData() {
  const CString path = AskFile(FALSE);
  if (path.IsEmpty() || !TakeControls()) return;
  std::string p = path.GetString();
  const int saved = m_data.SaveData(p.data());
  KeepResultNames();
  if (!saved) Warn("数据文件写不进 : " + path);
}

void CBeamMethodDlg::OnViewDrawing() {
  EndDialog(IDOK);
  ShowItemDrawing(&m_data);
}

void CBeamMethodDlg::OnViewReport() {
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_data.GetRtfFileName(0));
  EndDialog(IDOK);
}

void CBeamMethodDlg::OnAddTemplate() {
  if (!TakeControls()) return;
  if (CMainFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(m_nType);
}

// ---- the table method -----------------------------------------------------------------

CGuoMethodDlg::CGuoMethodDlg(CBeamGuoItem& item, const std::string& baseName, CWnd* parent)
    : CBeamMethodDlg(IDD, 1, item, baseName, parent), m_item(item) {}

const char* CGuoMethodDlg::PictureTitle(int kind) {
  static const char* const kTitles[] = {"集中力荷载示意图",   "力偶荷载示意图",   "左集中边载示意图", "右集中边载示意图",
                                        "左分布边载示意图",   "右分布边载示意图", "梁上分布荷载示意图"};
  return kind >= 0 && kind < 7 ? kTitles[kind] : "";
}

void CGuoMethodDlg::CreatePages() {
  m_basic.m_pItem = &m_item;
  m_reinforce.SetDataAndMode(&m_item.reinforcement, &m_item.base, 2);
  m_fullLoads.SetDataAndMode(&m_item.base, 2);
  m_loads.m_pItem = &m_item;
  CBeamPage& info = NewPage(3017, "计算信息");
  info.Host(&m_basic, 2001, CRect(6, 6, 486, 212));
  info.AddButton(IDC_FLEX, ">", CRect(490, 184, 510, 210), "计算柔度参数t");
  info.Host(&m_reinforce, 1002, CRect(518, 6, 770, 212));
  info.onButton = [this](UINT) { OnFlexibility(); };
  CBeamPage& loads = NewPage(3018, "荷载信息");
  loads.AddPicture(&m_pictureWnd, 1005, CRect(6, 6, 250, 212));
  loads.Host(&m_fullLoads, 2015, CRect(258, 6, 740, 58));
  loads.Host(&m_loads, 1002, CRect(258, 62, 740, 212));
  loads.AddButton(IDC_ADD, "+", CRect(744, 62, 770, 84));
  loads.AddButton(IDC_DELETE, "-", CRect(744, 88, 770, 110));
  loads.onButton = [this](UINT id) { id == IDC_ADD ? OnAddLoad() : OnDeleteLoad(); };
  loads.onCurrentRow = [this](int, CWnd*) { DrawLoadPicture(); };
}

void CGuoMethodDlg::DrawSketch(CBase_SGT& canvas) { DrawGuoSketch(m_item, canvas); }

void CGuoMethodDlg::UpdateButtons() {
  if (m_pages.size() < 2) return;
  if (CWnd* b = m_pages[0]->GetDlgItem(IDC_FLEX)) b->EnableWindow(m_item.span.userT == 1);
  if (CWnd* b = m_pages[1]->GetDlgItem(IDC_DELETE)) b->EnableWindow(!m_item.span.loads.empty());
}

void CGuoMethodDlg::DrawLoadPicture() {
  auto canvas = NewCanvas();
  const auto& loads = m_item.span.loads;
  const int row = m_loads.GetCurHang();
  m_strPictureTitle = "";
  if (loads.empty()) {
    DrawGuoLoadKindPicture(m_item, *canvas, "", -1);
  } else if (row >= 1 && row <= static_cast<int>(loads.size())) {
    const int kind = loads[static_cast<size_t>(row - 1)]->kind;
    m_strPictureTitle = PictureTitle(kind);
    DrawGuoLoadKindPicture(m_item, *canvas, PictureTitle(kind), kind);
  }
  m_pictureWnd.SetDxf(canvas.get());
  m_pPicture = std::move(canvas);
  if (m_pictureWnd.m_hWnd) m_pictureWnd.All();
}

void CGuoMethodDlg::RefreshPages() {
  for (auto& p : m_pages) p->UpdateTables();
  DrawLoadPicture();
  UpdateButtons();
}

// Only the page shown follows; the sketch changes with the data, not with the tab.
void CGuoMethodDlg::TabChanged(int page) {
  if (page >= 0 && page < static_cast<int>(m_pages.size())) m_pages[static_cast<size_t>(page)]->UpdateTables();
  if (page == 1) DrawLoadPicture();
  UpdateButtons();
}

void CGuoMethodDlg::OnFlexibility() {
  CFlexibilityDlg dlg(m_item, this);
  if (dlg.DoModal() == IDOK) m_basic.UpdateTable();
}

void CGuoMethodDlg::OnAddLoad() {
  if (m_item.span.loads.size() >= static_cast<size_t>(kGuoMaxLoads)) return;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 0, l->loadClass = 0, l->P1 = 20, l->P2 = 20, l->X1 = 0, l->X2 = 1.0f;
  m_item.span.loads.push_back(std::move(l));
  m_loads.UpdateTable();
  m_loads.SetCurrentRow(static_cast<int>(m_item.span.loads.size()));
  DrawPreview();
  RefreshPages();
}

void CGuoMethodDlg::OnDeleteLoad() { DeleteCurrentLoad(&m_item.span.loads, m_loads); }

CString CGuoMethodDlg::RunCalculation() { return CalculateGuoItem(m_item); }

CString CalculateGuoItem(CBeamGuoItem& item) { return CalculateOwn(item); }

// ---- flexibility -----------------------------------------------------------------------

CFlexibilityDlg::CFlexibilityDlg(CBeamGuoItem& item, CWnd* parent) : CDialog(IDD, parent), m_item(item) {
  m_table.m_fT = item.adoptedT;
}

void CFlexibilityDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "弹性地基梁的柔度计算";
  l.absolute = true;
  l.size = CSize(330, 250);
  l.Place(CtlKind::Static, IDC_STATIC, "计算公式：", CRect(12, 10, 120, 30));
  l.Place(CtlKind::Static, IDC_STATIC, "t = 10 (E0/E)(l/h)³", CRect(24, 40, 318, 80));
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(12, 96, 318, 196));
  l.Place(CtlKind::Button, IDC_COMPUTE, "计算", CRect(70, 210, 140, 238));
  l.Place(CtlKind::Button, IDOK, "应用", CRect(150, 210, 220, 238));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(230, 210, 318, 238));
}

BOOL CFlexibilityDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_table.SetItem(&m_item);
  CreateEasyTable(this, &m_table, IDC_GRID, 5);
  return TRUE;
}

BOOL CFlexibilityDlg::OnCommand(WPARAM wp, LPARAM lp) {
  if (LOWORD(wp) == IDC_COMPUTE && HIWORD(wp) == BN_CLICKED) {
    OnCompute();
    return TRUE;
  }
  return CDialog::OnCommand(wp, lp);
}

void CFlexibilityDlg::OnCompute() {
  float t = 0;
  if (m_item.ComputeFlexibility(&t) != 0) t = 0;
  m_table.m_fT = t;
  m_table.UpdateTable();
}

void CFlexibilityDlg::OnOK() {
  m_table.UpdateTable();  // a value being typed is taken first
  m_item.adoptedT = m_table.m_fT;
  EndDialog(IDOK);
}

// ---- Winkler ------------------------------------------------------------------------------

CWinklerMethodDlg::CWinklerMethodDlg(CBeamWinklerItem& item, const std::string& baseName, CWnd* parent)
    : CBeamMethodDlg(IDD, 0, item, baseName, parent), m_item(item) {}

void CWinklerMethodDlg::CreatePages() {
  m_spans.m_pItem = &m_item;
  m_choice.m_pBase = &m_item.base;
  m_reinforce.SetDataAndMode(&m_item.reinforce, &m_item.base, 1);
  m_fullLoads.SetDataAndMode(&m_item.base, 1);
  m_loads.m_pItem = &m_item;
  CBeamPage& spans = NewPage(269, "各跨信息");
  spans.Host(&m_spans, 206, CRect(6, 6, 736, 198));
  spans.AddButton(IDC_ADD_SPAN, "+", CRect(744, 6, 770, 28));
  spans.AddButton(IDC_DELETE_SPAN, "-", CRect(744, 32, 770, 54));
  spans.AddIdleButton(1012, "…", CRect(744, 58, 770, 80));
  spans.onButton = [this](UINT id) { id == IDC_ADD_SPAN ? OnAddSpan() : OnDeleteSpan(); };
  spans.onCurrentRow = [this](int row, CWnd*) {
    if (row >= 1 && row <= static_cast<int>(m_item.spans.size()) && row - 1 != m_item.currentSpan) {
      m_item.currentSpan = row - 1;
      m_loads.UpdateTable();
      UpdateButtons();
      DrawPreview();  // the sketch marks the current span
    }
  };
  CBeamPage& other = NewPage(271, "其它信息");
  other.Host(&m_choice, 1005, CRect(6, 6, 222, 198));
  other.Host(&m_reinforce, 1006, CRect(228, 6, 384, 198));
  other.Host(&m_fullLoads, 2015, CRect(392, 6, 736, 58));
  other.Host(&m_loads, 1002, CRect(392, 62, 736, 198));
  other.AddButton(IDC_ADD, "+", CRect(744, 62, 770, 84));
  other.AddButton(IDC_DELETE, "-", CRect(744, 88, 770, 110));
  other.onButton = [this](UINT id) { id == IDC_ADD ? OnAddLoad() : OnDeleteLoad(); };
}

void CWinklerMethodDlg::DrawSketch(CBase_SGT& canvas) {
  m_item.UpdateDrawingParams();
  m_item.DrawSketch(0, 0, canvas);
}

void CWinklerMethodDlg::UpdateButtons() {
  if (m_pages.size() < 2) return;
  if (CWnd* b = m_pages[0]->GetDlgItem(IDC_DELETE_SPAN)) b->EnableWindow(m_item.spans.size() >= 2);
  const bool loads = m_item.currentSpan >= 0 && m_item.currentSpan < static_cast<int>(m_item.spans.size()) &&
                     !m_item.spans[static_cast<size_t>(m_item.currentSpan)].loads.empty();
  if (CWnd* b = m_pages[1]->GetDlgItem(IDC_DELETE)) b->EnableWindow(loads);
}

void CWinklerMethodDlg::RefreshPages() {
  for (auto& p : m_pages) p->UpdateTables();
  UpdateButtons();
}

void CWinklerMethodDlg::TabChanged(int) {
  RefreshPages();
  DrawPreview();
}

void CWinklerMethodDlg::PreviewClick(float x) {
  const int span = SpanAt(m_item.spans, m_item.base.drawScale, x);
  if (span < 0) return;
  m_item.currentSpan = span;
  DrawPreview();
  RefreshPages();
}

void CWinklerMethodDlg::OnAddSpan() {
  if (m_item.spans.size() >= static_cast<size_t>(kWinklerMaxSpans)) return;
  // The beam grows by a span like its last one, loads included, and keeps
  // its end support at the new end; the old end becomes an inner node.
  m_item.supports.resize(m_item.spans.size() + 1, 0);
  const int endSupport = m_item.supports.back();
  m_item.spans.push_back(m_item.spans.empty() ? CBeamSpan() : CBeamSpan(m_item.spans.back()));
  m_item.supports.push_back(endSupport);
  DiscardLastModel();
  DrawPreview();
  RefreshPages();
}

void CWinklerMethodDlg::OnDeleteSpan() {
  if (m_item.spans.size() < 2) return;
  m_item.spans.pop_back();
  m_item.supports.resize(m_item.spans.size() + 1);
  m_item.currentSpan = std::clamp(m_item.currentSpan, 0, static_cast<int>(m_item.spans.size()) - 1);
  DiscardLastModel();
  DrawPreview();
  RefreshPages();
}

// The elements of the last calculation belong to the spans it had: the
// sketch must not size its diagrams by them once the spans changed.
void CWinklerMethodDlg::DiscardLastModel() { m_item.members.clear(); }

void CWinklerMethodDlg::OnAddLoad() {
  if (m_item.currentSpan < 0 || m_item.currentSpan >= static_cast<int>(m_item.spans.size())) return;
  CBeamSpan& s = m_item.spans[static_cast<size_t>(m_item.currentSpan)];
  if (s.loads.size() >= static_cast<size_t>(kWinklerMaxLoads)) return;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 0, l->P1 = 20.0f, l->P2 = 0, l->X1 = s.length / 2, l->X2 = 0;
  s.loads.push_back(std::move(l));
  DrawPreview();
  RefreshPages();
}

void CWinklerMethodDlg::OnDeleteLoad() {
  if (m_item.currentSpan < 0 || m_item.currentSpan >= static_cast<int>(m_item.spans.size())) return;
  DeleteCurrentLoad(&m_item.spans[static_cast<size_t>(m_item.currentSpan)].loads, m_loads);
}

CString CWinklerMethodDlg::RunCalculation() { return CalculateWinklerItem(m_item); }

CString CalculateWinklerItem(CBeamWinklerItem& item) { return CalculateOwn(item); }

// ---- interaction -------------------------------------------------------------------------

CInteractMethodDlg::CInteractMethodDlg(CBeamInteractItem& item, const std::string& baseName, CWnd* parent)
    : CBeamMethodDlg(IDD, 2, item, baseName, parent), m_item(item) {
  m_item.sketchSelector = 0;
}

void CInteractMethodDlg::CreatePages() {
  m_spans.m_pItem = &m_item;
  m_left.SetItemAndMode(&m_item, 1);
  m_right.SetItemAndMode(&m_item, 2);
  m_model.SetItemAndMode(&m_item, 3);
  m_layerCount.SetItemAndMode(&m_item, 4);
  m_soil.m_pItem = &m_item;
  m_fullLoads.SetDataAndMode(&m_item.base, 3);
  m_choice.SetItemAndMode(&m_item, 1);
  m_selfWeight.SetItemAndMode(&m_item, 2);
  m_loads.SetItemAndMode(&m_item, 3);
  m_other.SetDataAndMode(&m_item, 1);
  m_code.SetDataAndMode(&m_item, 2);
  m_reinforce.SetDataAndMode(&m_item.reinforce, &m_item.base, 3);

  CBeamPage& basic = NewPage(3020, "基本信息");
  basic.Host(&m_spans, 206, CRect(6, 6, 300, 212));
  basic.AddButton(IDC_ADD_SPAN, "+", CRect(304, 6, 330, 28));
  basic.AddButton(IDC_DELETE_SPAN, "-", CRect(304, 32, 330, 54));
  basic.Host(&m_left, 2020, CRect(338, 6, 462, 30));
  basic.Host(&m_right, 2021, CRect(466, 6, 590, 30));
  basic.Host(&m_model, 2023, CRect(338, 34, 590, 58));
  basic.Host(&m_layerCount, 2022, CRect(338, 62, 640, 86));
  basic.Host(&m_soil, 209, CRect(338, 90, 740, 212));
  basic.AddIdleButton(IDC_DEPTH, ">", CRect(744, 90, 760, 114));
  basic.onButton = [this](UINT id) {
    if (id == IDC_ADD_SPAN) OnAddSpan();
    else if (id == IDC_DELETE_SPAN) OnDeleteSpan();
  };
  basic.onCellButton = [this](int row, int lie, int code) {
    if (code == kSectionButton) OnSection(row);
    else if (code == kDepthButton) OnCompressionDepth(row, lie);
  };
  basic.onCurrentRow = [this](int row, CWnd* grid) {
    if (grid != &m_spans || row < 1 || row > static_cast<int>(m_item.spans.size())) return;
    m_item.currentSpan = row - 1;
    DrawPreview();  // the sketch marks the current span
  };
  basic.onDoubleClick = [this](UINT flags, CPoint p) { OnToggleMode(flags, p); };

  CBeamPage& loads = NewPage(3021, "荷载信息");
  loads.AddPicture(&m_pictureWnd, 2028, CRect(6, 6, 250, 212));
  loads.Host(&m_choice, 2016, CRect(258, 6, 420, 30));
  loads.Host(&m_selfWeight, 2017, CRect(424, 6, 590, 30));
  loads.Host(&m_fullLoads, 2015, CRect(258, 34, 736, 84));
  loads.Host(&m_loads, 1002, CRect(258, 88, 736, 212));
  loads.AddButton(IDC_ADD, "+", CRect(744, 88, 770, 110));
  loads.AddButton(IDC_DELETE, "-", CRect(744, 114, 770, 136));
  loads.onButton = [this](UINT id) { id == IDC_ADD ? OnAddLoad() : OnDeleteLoad(); };
  // A row chosen or a load's kind changed: the sketch and the picture follow.
  loads.onCurrentRow = [this](int, CWnd*) {
    DrawPreview();
    DrawLoadPicture();
  };

  CBeamPage& other = NewPage(3022, "其它信息");
  other.Host(&m_other, 1005, CRect(6, 6, 252, 212));
  other.Host(&m_code, 1006, CRect(260, 6, 506, 80));
  other.Host(&m_reinforce, 1002, CRect(514, 6, 770, 212));
}

void CInteractMethodDlg::DrawSketch(CBase_SGT& canvas) {
  for (auto& s : m_item.spans) s.section.CalcProperties();
  m_item.DrawSketch(0, 0, canvas);
}

void CInteractMethodDlg::UpdateButtons() {
  if (m_pages.size() < 3) return;
  if (CWnd* b = m_pages[0]->GetDlgItem(IDC_DELETE_SPAN)) b->EnableWindow(m_item.spans.size() >= 2);
  auto* loads = m_loads.Loads();
  if (CWnd* b = m_pages[1]->GetDlgItem(IDC_DELETE)) b->EnableWindow(loads && !loads->empty());
}

void CInteractMethodDlg::RefreshPages() {
  for (auto& p : m_pages) p->UpdateTables();
  DrawLoadPicture();
  UpdateButtons();
}

// The picture of the current row's load in the chosen list; a list without
// loads shows its first kind.
void CInteractMethodDlg::DrawLoadPicture() {
  const int choice = m_item.currentLoadGroup;
  if (choice >= 2 && choice - 2 >= static_cast<int>(m_item.spans.size())) return;
  const int row = m_loads.GetCurHang();
  if (choice >= 0 && row < 1) return;
  auto canvas = NewCanvas();
  if (choice >= 0) {
    const auto* loads = m_loads.Loads();
    const int kind = loads && static_cast<int>(loads->size()) >= row ? (*loads)[static_cast<size_t>(row - 1)]->kind : 0;
    DrawInteractLoadPicture(*canvas, choice, kind);
  }
  m_pictureWnd.SetDxf(canvas.get());
  m_pPicture = std::move(canvas);
  if (m_pictureWnd.m_hWnd) m_pictureWnd.All();
}

void CInteractMethodDlg::TabChanged(int page) {
  if (page >= 0 && page < static_cast<int>(m_pages.size())) m_pages[static_cast<size_t>(page)]->UpdateTables();
  m_item.sketchSelector = page;
  if (page == 1) DrawLoadPicture();
  UpdateButtons();
  DrawPreview();
}

// The load page alone follows an edge chosen: its grids, the picture of its
// current row and its delete button; the sketch stays as it is.
void CInteractMethodDlg::RefreshLoadPage() {
  m_pages[1]->UpdateTables();
  DrawLoadPicture();
  UpdateButtons();
}

void CInteractMethodDlg::PreviewClick(float x) {
  const bool loadTab = m_item.sketchSelector == 1;
  const float scale = m_item.base.drawScale;
  if (x < 0) {
    if (loadTab) {
      m_item.currentLoadGroup = 0;
      RefreshLoadPage();
    }
    return;
  }
  const int span = SpanAt(m_item.spans, scale, x);
  if (span >= 0) {
    if (loadTab) m_item.currentLoadGroup = span + 2;
    else m_item.currentSpan = span;
    DrawPreview();
    RefreshPages();
    return;
  }
  // Only a negative sum is lifted: a beam of no length still has a right end at 0.
  const float length = m_item.TotalLength();
  if (loadTab && x > (length < 0 ? 0.001f : length) * scale) {
    m_item.currentLoadGroup = 1;
    RefreshLoadPage();
  }
}

void CInteractMethodDlg::OnAddSpan() {
  if (m_item.spans.size() >= static_cast<size_t>(kInteractMaxSpans)) return;
  // A copy of the last span with its section, supports and loads (the copy
  // recomputes the section's properties).
  m_item.spans.push_back(m_item.spans.empty() ? CBeamSpanEx() : CBeamSpanEx(m_item.spans.back()));
  DrawPreview();
  RefreshPages();
}

void CInteractMethodDlg::OnDeleteSpan() {
  auto& spans = m_item.spans;
  const int n = static_cast<int>(spans.size());
  if (n < 2) return;
  // The load page's choice stays on a span that remains.
  if (m_item.currentLoadGroup > n) m_item.currentLoadGroup = n;
  const int row = m_spans.GetCurHang();
  if (row >= 1 && row <= n) spans.erase(spans.begin() + (row - 1));
  if (m_item.currentSpan > static_cast<int>(spans.size()) - 1) m_item.currentSpan = static_cast<int>(spans.size()) - 1;
  DrawPreview();
  RefreshPages();
}

void CInteractMethodDlg::OnAddLoad() {
  auto* loads = m_loads.Loads();
  if (!loads || loads->size() >= static_cast<size_t>(kInteractMaxLoads)) return;
  // The reference length of the chosen list: the end span beside an edge
  // load, else the span itself.
  const int choice = m_item.currentLoadGroup;
  if (m_item.spans.empty()) return;
  const float L = choice == 0 ? m_item.spans.front().length
                  : choice == 1 ? m_item.spans.back().length
                                : m_item.spans[static_cast<size_t>(choice - 2)].length;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 0, l->loadClass = 0, l->P1 = 20.0f, l->P2 = 20.0f, l->X1 = L / 2, l->X2 = L / 5;
  loads->push_back(std::move(l));
  DrawPreview();
  RefreshPages();
}

void CInteractMethodDlg::OnDeleteLoad() { DeleteCurrentLoad(m_loads.Loads(), m_loads); }

void CInteractMethodDlg::OnCompressionDepth(int row, int lie) {
  // The depth is searched in the layers only the layer-wise summation has
  // (its cell is disabled for the other models).
  if (m_item.model != 2) return;
  const float depth = m_item.CalcCompressionDepth();
  if (depth <= 0.000001f) return;
  m_layerCount.UpdateTable();
  m_item.base.compressionDepth = depth;
  m_preview.SetFocus();
  m_layerCount.MoveEdit(row, lie);
  m_layerCount.UpdateTable();
}

void CInteractMethodDlg::OnSection(int row) {
  if (row < 1 || row > static_cast<int>(m_item.spans.size())) return;
  CBeamSection& s = m_item.spans[static_cast<size_t>(row - 1)].section;
  s.CalcProperties();
  CSpanSectionDlg dlg(s, this);
  if (dlg.DoModal() != IDOK) return;
  dlg.m_section.CalcProperties();
  s = dlg.m_section;
  DrawPreview();
  RefreshPages();
}

void CInteractMethodDlg::OnToggleMode(UINT flags, CPoint p) {
  if (!(flags & MK_CONTROL) || p.x < 760 || p.x > 770 || p.y < 0 || p.y > 10) return;
  // The switch belongs to the item, so the calculation started from this
  // window lists its intermediate matrices; it is not stored in the file.
  m_item.quiet = m_item.quiet == 0 ? 1 : 0;
  CString text;
  text.Format("ModeType = %d ", m_item.quiet);
  AfxMessageBox(text, MB_OK);
  UpdateData(TRUE);
}

CString CInteractMethodDlg::RunCalculation() {
  // The mark from which the calculation information shows this run.
  tell_error(-1111, "");
  return CalculateInteractItem(m_item);
}

CString CalculateInteractItem(CBeamInteractItem& item) {
  const size_t before = MessageLog().size();
  CBeamInteractResult result;
  if (result.Calculate(item) != 1) return LastMessage(before, "计算失败 !");
  if (G_strWorkPath.IsEmpty()) return CString();
  if (!item.WriteSketchFile()) return "计算简图文件写不出 : " + G_strWorkPath + item.GetDxfFileName(0);
  if (!result.DrawResults(item)) return "计算结果图文件写不出 : " + G_strWorkPath + item.GetDxfFileName(1);
  if (!WriteInteractBooks(item, result)) return "计算书文件写不出 : " + G_strWorkPath + item.GetRtfFileName(0);
  return CString();
}

// ---- section ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSpanSectionDlg, CDialog)
ON_MESSAGE(egk_gui::kChanged, OnChanged)
ON_MESSAGE(egk_gui::kRefresh, OnRefresh)
END_MESSAGE_MAP()

CSpanSectionDlg::CSpanSectionDlg(const CBeamSection& section, CWnd* parent) : CDialog(IDD, parent), m_section(section) {}

void CSpanSectionDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "梁跨截面几何参数";
  l.absolute = true;
  l.size = CSize(560, 440);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(12, 12, 280, 200));
  // The grid's message line: what the section changed of the typed sizes.
  l.Place(CtlKind::Static, IDC_NOTE, "", CRect(12, 206, 280, 270));
  l.Place(CtlKind::Frame, IDC_PICTURE, "", CRect(290, 12, 548, 390));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(360, 402, 448, 430));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(458, 402, 548, 430));
}

BOOL CSpanSectionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_table.SetSection(&m_section);
  CreateEasyTable(this, &m_table, IDC_GRID, 5);
  CreateDxfWnd(this, &m_pictureWnd, IDC_PICTURE, SW_SHOW);
  if (auto* note = qobject_cast<QLabel*>(GetDlgItem(IDC_NOTE)->m_hWnd)) {
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  OnChanged(0, 0);
  return TRUE;
}

LRESULT CSpanSectionDlg::OnChanged(WPARAM, LPARAM) {
  if (CWnd* note = GetDlgItem(IDC_NOTE)) note->SetWindowText(m_table.Note());
  DrawSection();
  return 0;
}

LRESULT CSpanSectionDlg::OnRefresh(WPARAM, LPARAM) {
  m_table.UpdateTable();
  return OnChanged(0, 0);
}

void CSpanSectionDlg::DrawSection() {
  auto canvas = NewCanvas();
  m_section.Draw(*canvas);
  m_pictureWnd.SetDxf(canvas.get());
  m_pPicture = std::move(canvas);
  if (m_pictureWnd.m_hWnd) m_pictureWnd.All();
}

// ---- runners ------------------------------------------------------------------------------

int RunGuoDialog(CBeamGuoItem& item, const std::string& baseName, CWnd* owner) {
  CGuoMethodDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}

int RunWinklerDialog(CBeamWinklerItem& item, const std::string& baseName, CWnd* owner) {
  CWinklerMethodDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}

int RunInteractDialog(CBeamInteractItem& item, const std::string& baseName, CWnd* owner) {
  CInteractMethodDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
