// The lining input dialog and its calculate command.
#include "dialogs/LiningInputDlg.h"

#include <algorithm>

#include <cstdio>
#include <fstream>
#include <iterator>

#include <QApplication>
#include <QCursor>

#include "dialogs/LiningPictures.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "framework/mainframe.h"
#include "framework/calculation.h"
#include "framework/module.h"
#include "framework/querylist.h"
#include "framework/splitterframe.h"
#include "framework/views.h"
#include "item/LiningItem.h"
#include "item/LiningLimits.h"
#include "item/lining_drawings.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "sections/LiningSection.h"

namespace {

const char kDataFilter[] = "Varnoth隧道衬砌计算软件数据文件(*.LQT)|*.LQT||";
// Reading and saving a data file open the same dialog: a name that is not
// there is the data reader's to refuse.
constexpr DWORD kDataFileFlags = OFN_OVERWRITEPROMPT | OFN_SHOWHELP;
// The tab control's area right of the sketch; on Qt only its top holds the
// tabs, and the pages lie in the rest.
const CRect kTabArea(332, 12, 948, 564);
constexpr int kTabBarHeight = 30;

// The calculate command's lines for the outcome of the item's passes.
std::string OutcomeText(const CLiningItem& item) {
  const int o = item.LastOutcome();
  const bool crackPass = !item.m_Seismic.m_bSeismic && item.m_Reinforcement.m_bCrack;
  const bool designOk = crackPass ? (o == 0 || o == 1) : o == 0;
  std::string text = designOk ? "设计荷载组合计算成功!\n" : "设计荷载组合计算不成功!详见计算书!\n";
  if (crackPass) text += o == 0 || o == 2 ? "标准荷载组合计算成功!\n" : "标准荷载组合计算不成功!详见计算书!\n";
  return text;
}

// The engineer's input as the item's file would hold it, with the name and
// title; the result list a calculation fills is left out, since a calculation
// is not an edit. The item keeps the path of its own file.
std::string ItemBytes(CLiningItem& item) {
  const CString file = item.GetFileName();
  std::string path = (paths::RunTempFolder() + "lining_item_bytes.dat").GetString();
  std::string bytes;
  if (item.SaveData(path.data())) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::remove(path.c_str());
  item.SetFileName_(file);
  if (const size_t base = bytes.rfind("\n##JsBaseData,"); base != std::string::npos) bytes.resize(base + 1);
  return bytes + "\n" + item.m_strName.GetString() + "\n" + item.m_strTitle.GetString();
}

struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

BEGIN_MESSAGE_MAP(CLiningInputDlg, CDialog)
ON_BN_CLICKED(CLiningInputDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CLiningInputDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CLiningInputDlg::IDC_TEMPLATE, OnAddTemplate)
ON_BN_CLICKED(CLiningInputDlg::IDC_READ, OnReadData)
ON_BN_CLICKED(CLiningInputDlg::IDC_SAVE, OnSaveData)
ON_BN_CLICKED(CLiningInputDlg::IDC_VIEW_DRAWING, OnViewDrawing)
ON_BN_CLICKED(CLiningInputDlg::IDC_VIEW_REPORT, OnViewReport)
ON_NOTIFY(TCN_SELCHANGE, CLiningInputDlg::IDC_TAB, OnTabChange)
ON_COMMAND(CLiningInputDlg::ID_MENU_RETURN, OnReturn)
ON_MESSAGE(lining_tables::kSketchChanged, OnRedrawSketch)
ON_MESSAGE(lining_tables::kRowsChanged, OnRefreshPages)
END_MESSAGE_MAP()

CLiningInputDlg::CLiningInputDlg(CLiningItem& item, const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_pItem(&item), m_strBase(baseName) {}

CLiningInputDlg::~CLiningInputDlg() = default;

void CLiningInputDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "Varnoth隧道衬砌计算软件";
  l.absolute = true;
  l.size = CSize(960, 610);
  // The sketch stays in sight on the left beside every page.
  l.Place(CtlKind::Button, IDC_SKETCH, "Button1", CRect(12, 12, 324, 560), WS_DISABLED);
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(kTabArea.left, kTabArea.top, kTabArea.right, kTabArea.top + kTabBarHeight));
  l.Place(CtlKind::Static, IDC_STATIC, "说明", CRect(12, 576, 52, 596));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(56, 570, 560, 600));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(738, 570, 838, 600));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(848, 570, 948, 600));
  // The menu's commands, also as buttons out of sight.
  const struct {
    UINT id;
    const char* text;
  } hidden[] = {{IDC_READ, "读数据"}, {IDC_SAVE, "存数据"}, {IDC_VIEW_DRAWING, "查简图"}, {IDC_VIEW_REPORT, "查报表"},
                {IDC_TEMPLATE, "存模板"}};
  for (const auto& h : hidden) l.Place(CtlKind::Button, h.id, h.text, CRect(0, 0, 6, 6));
}

void CLiningInputDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_TabCtrl);
  DDX_Text(dx, IDC_NAME, m_strTitle);
}

BOOL CLiningInputDlg::OnInitDialog() {
  lining_pictures::RegisterSafetyFactorPicture();
  m_strTitle = m_pItem->m_strName;
  CDialog::OnInitDialog();
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", ID_MENU_READ},
                   {"数据存盘到文件", ID_MENU_SAVE},
                   {"查看计算图形结果", ID_MENU_VIEW_DRAWING},
                   {"查看计算报表结果", ID_MENU_VIEW_REPORT},
                   {"计算", ID_MENU_CALC},
                   {},
                   {"将此例题加入模板库", ID_MENU_TEMPLATE},
                   {},
                   {"返回", ID_MENU_RETURN}}}});
  SetMenu(&menu);
  for (UINT id : {UINT(IDC_READ), UINT(IDC_SAVE), UINT(IDC_VIEW_DRAWING), UINT(IDC_VIEW_REPORT), UINT(IDC_TEMPLATE)})
    if (CWnd* b = GetDlgItem(id)) b->ShowWindow(SW_HIDE);
  m_TabCtrl.SetMinTabWidth(10);
  CreateDrawingWindow();
  const int storedConcrete = m_pItem->m_Reinforcement.m_nConcrete;
  CreatePages();
  // The reinforcement grid brings a class beyond the code into range as it is
  // built; what the item was given is kept for a dialog left without an edit.
  if (m_pItem->m_Reinforcement.m_nConcrete != storedConcrete) {
    m_nOpeningConcrete = storedConcrete;
    m_strOpenedItem = ItemBytes(*m_pItem);
  }
  RedrawSketch();
  return TRUE;
}

void CLiningInputDlg::CreateDrawingWindow() { CreateDxfWnd(this, &m_DxfWnd, IDC_SKETCH, SW_SHOW); }

void CLiningInputDlg::CreatePages() {
  const struct {
    CLiningPage* page;
    const char* name;
  } pages[] = {{&m_BasicPage, "基本"}, {&m_LoadPage, "荷载"}, {&m_CombinationPage, "荷载组合"}, {&m_OtherPage, "其它"}};
  for (const auto& p : pages) {
    p.page->m_pItem = m_pItem;
    p.page->Create(this);
    RegisterPage(p.name, p.page);
  }
  for (int i = 0; i < m_nPages; ++i) AddPage(i);
  m_TabCtrl.SetCurSel(0);
  for (int i = 0; i < m_nPages; ++i) m_apPages[i]->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
}

void CLiningInputDlg::RegisterPage(const char* name, CLiningPage* page) {
  if (m_nPages >= kMaxPages || !page) return;
  std::snprintf(m_aszPageNames[m_nPages], kPageNameSize, "%s", name);
  m_apPages[m_nPages++] = page;
}

void CLiningInputDlg::AddPage(int index) {
  m_TabCtrl.InsertItem(m_TabCtrl.GetItemCount(), m_aszPageNames[index]);
  // Where the tabs stand in the dialog's client area (below its menu), and the
  // area they head.
  CRect tabs;
  m_TabCtrl.GetWindowRect(&tabs);
  ScreenToClient(&tabs);
  const CRect t(tabs.left, tabs.top, tabs.left + kTabArea.Width(), tabs.top + kTabArea.Height());
  m_apPages[index]->MoveWindow(CRect(t.left + 2, t.top + kTabBarHeight, t.right - 2, t.bottom - 4), FALSE);
}

void CLiningInputDlg::OnTabChange(NMHDR*, LRESULT* result) {
  for (int i = 0; i < m_nPages; ++i) m_apPages[i]->ShowWindow(SW_HIDE);
  const int chosen = m_TabCtrl.GetCurSel();
  if (chosen >= 0 && chosen < m_nPages) {
    CLiningPage* page = m_apPages[chosen];
    page->ShowWindow(SW_SHOW);
    page->SetFocus();
    page->RefreshTables();
  }
  RedrawSketch();
  if (result) *result = 0;
}

void CLiningInputDlg::RefreshPages() {
  for (int i = 0; i < m_nPages; ++i) m_apPages[i]->RefreshTables();
}

LRESULT CLiningInputDlg::OnRedrawSketch(WPARAM, LPARAM) {
  RedrawSketch();
  return 0;
}

void CLiningInputDlg::RedrawSketch() {
  // The pane keeps showing the old drawing until the new one is complete.
  auto sketch = std::make_unique<CBase_SGT>();
  lining::PrepareDrawing(*sketch);
  // The pane shows the sketch without its title.
  if (lining::CLiningSection* sec = m_pItem->GetSection()) sec->m_nSketchTitle = 0;
  m_pItem->DrawSketch(*sketch);
  m_DxfWnd.SetDxf(sketch.get());
  m_pSketch = std::move(sketch);
  if (m_DxfWnd.m_hWnd) m_DxfWnd.All();
}

bool CLiningInputDlg::WriteSketchFile() {
  if (!m_pSketch) return false;
  // The result list names the files by the item's base name.
  m_pItem->SetFileName(m_strBase.c_str());
  m_pSketch->ClearAllEntity();
  if (lining::CLiningSection* sec = m_pItem->GetSection()) sec->m_nSketchTitle = 1;
  m_pItem->DrawSketch(*m_pSketch);
  return m_pSketch->Write_MemDxf_To_File(G_strWorkPath + m_pItem->GetDxfFileName(0)) != 0;
}

LRESULT CLiningInputDlg::OnRefreshPages(WPARAM, LPARAM) {
  RefreshPages();
  return 0;
}

bool CLiningInputDlg::CrackWidthsComputed() const {
  return !m_pItem->m_Seismic.m_bSeismic && m_pItem->m_Reinforcement.m_bCrack;
}

std::string CLiningInputDlg::InputProblem() const {
  if (m_pItem->m_Loads.m_fBeta < 0 || m_pItem->m_Loads.m_fBeta > 1) return "外水压力折减系数β应在0~1之间!";
  return {};
}

CLiningInputDlg::SettledInput::SettledInput(CLiningItem& item)
    : m_item(item),
      m_nType(item.m_nSectionType),
      m_nCode(item.m_Code.m_nCode),
      m_nConcrete(item.m_Reinforcement.m_nConcrete),
      m_nBarGrade(item.m_Reinforcement.m_nBarGrade),
      m_nTieGrade(item.m_Reinforcement.m_nTieGrade),
      m_fTieSpacing(item.m_Reinforcement.m_fTieSpacing) {}

CLiningInputDlg::SettledInput::~SettledInput() {
  // The run worked on the settled values; the item keeps what the engineer typed.
  m_item.m_nSectionType = m_nType;
  m_item.m_Code.m_nCode = m_nCode;
  m_item.m_Reinforcement.m_nConcrete = m_nConcrete;
  m_item.m_Reinforcement.m_nBarGrade = m_nBarGrade;
  m_item.m_Reinforcement.m_nTieGrade = m_nTieGrade;
  m_item.m_Reinforcement.m_fTieSpacing = m_fTieSpacing;
}

int CLiningInputDlg::CheckInput() {
  CLiningItem& it = *m_pItem;
  if (it.m_nSectionType < 0 || it.m_nSectionType >= CLiningItem::kSectionTypes) it.m_nSectionType = 0;
  if (it.m_Code.m_nCode < 0 || it.m_Code.m_nCode > 1) it.m_Code.m_nCode = 0;
  const int code = it.m_Code.m_nCode;
  CLiningReinforcement& r = it.m_Reinforcement;
  int low = 0, high = 0;
  CLiningReinforcementTable::ConcreteRange(code, low, high);
  r.m_nConcrete = std::clamp(r.m_nConcrete, low, high);
  const int bars = CLiningReinforcementTable::BarGradeCount(code);
  r.m_nBarGrade = std::clamp(r.m_nBarGrade, 1, bars);
  if (r.m_bTieBars) {
    r.m_nTieGrade = std::clamp(r.m_nTieGrade, 1, bars);
    if (r.m_fTieSpacing < 0.00001f) {
      tell_error(301, "提示：拉结筋间距 ≤ 0 !");
      r.m_fTieSpacing = 0;
    }
  }
  // A stop is told in a box as well: the log may be out of sight.
  auto stop = [](const char* why) {
    tell_error(301, why);
    AfxMessageBox(why, MB_OK | MB_ICONWARNING);
    return -1;
  };
  if (r.m_fAs < 0.00001f) return stop("提示：配筋as ≤ 0 !");
  if (CrackWidthsComputed()) {
    if (r.m_fCover < 0.00001f) return stop("提示：砼保护层厚度c ≤ 0 !");
    if (r.m_fAs - r.m_fCover < 0.00001f &&
        AfxMessageBox("提示：配筋as ≤ 砼保护层厚度c。\n不合理，是否继续计算?", MB_YESNO | MB_ICONQUESTION) != IDYES)
      return -1;
  }
  const lining::CLiningSection* sec = it.GetSection();
  if (!sec) return -1;
  if (const std::string why = sec->CheckShape(); !why.empty()) {
    AfxMessageBox(why.c_str(), MB_OK | MB_ICONWARNING);
    return -1;
  }
  return 0;
}

void CLiningInputDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  m_pItem->m_strName = m_strTitle;
  EndDialog(IDOK);
}

void CLiningInputDlg::OnCancel() {
  // The grids edit the item itself; Esc only leaves, and the caller saves the item.
  EndDialog(IDCANCEL);
}

void CLiningInputDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  m_nLastCalcResult = 0;
  // Before anything is asked of the engineer: a value read from a file that
  // no cell would take is refused first.
  if (RefuseValuesBeyondLimits(this)) return;
  m_pItem->m_strName = m_strTitle;
  const SettledInput settled(*m_pItem);
  if (CheckInput() != 0) return;
  if (const std::string why = InputProblem(); !why.empty()) {
    AfxMessageBox(why.c_str(), MB_OK | MB_ICONWARNING);
    return;
  }
  CItemCalculation calc;
  calc.baseName = m_strBase.c_str();  // the grids were checked above
  calc.limits = [this] { return LiningLimits(*m_pItem); };
  // A run that could not solve its section writes a book that says why.
  calc.book = m_pItem->GetRtfFileName(0);
  // A shape refused by the run has told its reason in the log, which may be out
  // of sight: the route's box repeats it after these words. Nothing was written.
  calc.reasonsLead = calc.silentFailure = "截面参数不能计算，请查看计算信息!";
  const bool done = CalculateItemResults(calc, [this] {
    int outcome = lining::kRunNoStream;
    FILE* book = nullptr;
    {
      WaitCursor wait;
      // The run's sketch is the pane's own drawing with its title; it goes into
      // the run's result set, so a refused run leaves the previous one.
      if (!WriteSketchFile()) return false;
      const std::string bookPath = (G_strWorkPath + m_pItem->GetRtfFileName(0)).GetString();
      // Through the converting stream, as every book text file is written.
      book = open_file_no_comment(bookPath.c_str(), "wt");
      if (!book) {
        tell_error(201, ("计算书文件不能写入 : " + bookPath).c_str());
        return false;
      }
      --JS_OpenFileNum;
      // Not to be started again while the item calculates.
      CWnd* button = GetDlgItem(IDC_CALC);
      if (button) button->EnableWindow(FALSE);
      outcome = m_pItem->Calculate(book);
      if (outcome != lining::kRunBadInput) {
        // One line per load combination that ran; a run that never agreed is
        // not a success.
        const std::string told = OutcomeText(*m_pItem);
        if (CrackWidthsComputed())
          tell_error1(201, "%s", told.c_str());
        else
          tell_error(201, told.c_str());
      }
      if (button) button->EnableWindow(TRUE);
    }
    const std::string faces = (G_strWorkPath + CLiningItem::FacesPictureFile(m_strBase).c_str()).GetString();
    // A failed pass leaves its book as it stands, plain text, to be opened from
    // the menu.
    if (outcome != 0) {
      std::fclose(book);
      std::remove(faces.c_str());
      // The last trial of a run that did not agree is still a result; a
      // section that could not be solved has none, and the previous results
      // stay.
      return outcome != lining::kRunBadInput && m_pItem->HasResults();
    }
    tell_error(6, "正在生成计算书...");
    int n = 0;
    const int* entries = CLiningItem::BookDrawingEntries(&n);
    for (int i = 0; i < n; ++i) {
      VarnothScript(book, ("InsertDxf=" + m_pItem->GetDxfFileName(entries[i]).str()).c_str());
    }
    bool written = std::fclose(book) == 0;
    // The report view turns each file's blocks into its drawings and stores it
    // as rich text, the intermediate results first, so that it ends on the book.
    if (CBbView* view = CurrentReportView()) {
      auto convert = [view](const CString& path) {
        return view->OpenReportFile(path) && (view->ExpandScriptBlocks(), true) && view->SaveReportFile(path);
      };
      if (m_pItem->m_bIntermediate) written &= convert(G_strWorkPath + m_pItem->GetRtfFileName(10));
      written &= convert(G_strWorkPath + m_pItem->GetRtfFileName(0));
    }
    std::remove(faces.c_str());
    return written && m_pItem->HasResults();
  });
  m_nLastCalcResult = done && m_pItem->LastOutcome() == 0 ? 1 : 0;
  if (m_nLastCalcResult == 1) {
    // The finished book from the item's own folder, where the set now stands.
    if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_pItem->GetRtfFileName(0));
    if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_pItem->GetDxfFileName(0));
    // The item's window offers its book first again, whatever result was looked at before.
    if (CBaseMFrame* frame = GetMainFrame())
      if (auto* child = dynamic_cast<CSplitterFrame*>(frame->MDIGetActive()))
        if (auto* results = dynamic_cast<CComboBox*>(child->m_wndBar.GetDlgItem(int(Module().contentComboId))))
          results->SetCurSel(0);
    EndDialog(IDOK);
    tell_error(6, "完成计算书");
  }
}

void CLiningInputDlg::OnAddTemplate() {
  if (!UpdateData(TRUE)) return;
  m_pItem->m_strName = m_strTitle;
  // The library belongs to the main frame; without one (a dialog on its own) there is none to add to.
  if (CBaseMFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(0);
}

void CLiningInputDlg::OnReadData() {
  CFileDialog dlg(TRUE, nullptr, "*.LQT", kDataFileFlags, kDataFilter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  std::string path = dlg.GetPathName().GetString();
  if (!m_pItem->LoadData(path.data())) {
    AfxMessageBox(("数据文件读不出 : " + path + "\n" + m_pItem->LastFileError()).c_str(), MB_OK | MB_ICONWARNING);
    return;
  }
  // Whatever file it came from, the item keeps its own result files.
  m_pItem->SetFileName(m_strBase.c_str());
  m_strTitle = m_pItem->m_strName;
  UpdateData(FALSE);
  RefreshPages();
  RedrawSketch();
}

void CLiningInputDlg::OnSaveData() {
  if (!UpdateData(TRUE)) return;
  CFileDialog dlg(FALSE, ".LQT", "*.LQT", kDataFileFlags, kDataFilter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  m_pItem->m_strName = m_strTitle;
  std::string path = dlg.GetPathName().GetString();
  if (!m_pItem->SaveData(path.data())) AfxMessageBox(("数据文件写不进 : " + path).c_str(), MB_OK | MB_ICONWARNING);
  m_pItem->SetFileName(m_strBase.c_str());
}

void CLiningInputDlg::OnViewReport() {
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_pItem->GetRtfFileName(0));
  OnOK();
}

void CLiningInputDlg::OnViewDrawing() {
  OnOK();
  ShowItemDrawing(m_pItem);
}

void CLiningInputDlg::OnReturn() {
  // A title typed before leaving stays with the item, as with Enter.
  if (!UpdateData(TRUE)) return;
  m_pItem->m_strName = m_strTitle;
  EndDialog(0);
}

void CLiningInputDlg::KeepItemIfUnedited() {
  if (m_strOpenedItem.empty() || ItemBytes(*m_pItem) != m_strOpenedItem) return;
  m_pItem->m_Reinforcement.m_nConcrete = m_nOpeningConcrete;
}

int RunLiningInputDialog(CLiningItem& item, const std::string& baseName, CWnd* owner) {
  CLiningInputDlg dlg(item, baseName, owner);
  const int result = static_cast<int>(dlg.DoModal());
  dlg.KeepItemIfUnedited();
  return result;
}
