// The calculate command of the calculation windows: the input checks, the
// sketch, the book and the result drawing as one set of results, the run on
// the window's thread with the window answering, and the book shown.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "calc/SlipcalCalc.h"
#include "dialogs/SlopeDrawing.h"
#include "dialogs/SlopeCalcDlg.h"
#include "dialogs/SearchWindows.h"
#include "dialogs/SliceQuery.h"
#include "dialogs/SlopeTools.h"
#include "dialogs/WaterDialogs.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/gui/tablewnd.h"
#include "drawkit3d/messages.h"
#include "framework/bbdoc.h"
#include "framework/mainframe.h"
#include "framework/refusal.h"
#include "framework/calculation.h"
#include "framework/views.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"

namespace {

struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// The item's list of results is filled again once the window has closed; the
// result drawing's entry is then selected in it, after the document has had
// its turn. Selecting does not show the entry: the views keep what the run
// left in them until the engineer chooses one.
void CSlopeCalcDlg::SelectResultEntryLater() {
  CBbView* view = CurrentReportView();
  if (!view || !view->m_hWnd) return;
  QTimer::singleShot(0, view->m_hWnd, [view] {
    auto* doc = dynamic_cast<CBbDoc*>(view->GetDocument());
    CComboBox* results = doc ? doc->ContentCombo() : nullptr;
    if (!results || results->GetCount() < 2) return;
    results->SetCurSel(1);
  });
}

int CSlopeCalcDlg::RunCalculation(CBase_SGT* canvas, FILE* book) {
  // Between surfaces of a search: the queued events at most every 30 ms, so the
  // window repaints and Esc / "返回" reach the search.
  QElapsedTimer last;
  struct Follow {
    Follow(slipcal::ProgressHook progress, slipcal::SliceQueryWindow query, slipcal::PoreFieldConfirmation field,
           slipcal::ColumnToleranceQuestion tolerance) {
      slipcal::g_CalcProgress = std::move(progress);
      slipcal::g_SliceQueryWindow = std::move(query);
      slipcal::g_ConfirmPoreField = std::move(field);
      slipcal::g_AskColumnTolerance = std::move(tolerance);
    }
    ~Follow() {
      slipcal::g_CalcProgress = nullptr;
      slipcal::g_SliceQueryWindow = nullptr;
      slipcal::g_ConfirmPoreField = nullptr;
      slipcal::g_AskColumnTolerance = nullptr;
    }
    Follow(const Follow&) = delete;
    Follow& operator=(const Follow&) = delete;
  } follow(
      [&](long, long, float) {
        if (last.isValid() && last.elapsed() < 30) return;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        last.start();
      },
      // Whatever the display, the engineer looks at the slices of the surface
      // found before its results replace the previous ones; 返回 there
      // abandons the run.
      [this](CSlipcalData& d, float F, const slipcal::YuanHuJiLu& circle, const slipcal::CHuaMian_ZheXian& polyline,
             slipcal::CTiaoFenFaBase* engine) {
        // A run stopped by closing the window is abandoned with it.
        if (G_bStopSearch && m_nCloseAfterCalc >= 0) return 0;
        SliceQuerySet set;
        if (!BuildSliceQuery(d, F, circle, polyline, &set, engine)) return 1;
        CTuTiaoChaXunDlg dlg(d, set, this);
        return dlg.DoModal() == IDOK ? 1 : 0;
      },
      [this](CSlipcalData& d, CChang& field) {
        CKongXiShuiYaLiDlg confirm(d, field, 1, this);
        m_bRunDeclined = confirm.DoModal() != IDOK;
        return m_bRunDeclined ? 0 : 1;
      },
      [this](float* tolerance) {
        CTuZhuWuChaDlg dlg(*tolerance, this);
        m_bRunDeclined = dlg.DoModal() != IDOK;
        if (m_bRunDeclined) return 0;
        *tolerance = dlg.m_fTolerance;
        return 1;
      });
  // With the graphic display the searches run in their windows over this one.
  CSearchWindowsInstalled windows(this);
  if (auto* q = dynamic_cast<CSlipcalData_QingXie*>(&m_data)) return slipcal::JiSuan_QingXie(q, canvas, book);
  if (auto* z = dynamic_cast<CSlipcalData_FuZa*>(&m_data)) return slipcal::JiSuan_FuZa(z, canvas, book);
  if (auto* u = dynamic_cast<CSlipcalData_DengHou*>(&m_data)) return slipcal::JiSuan_DengHou(u, canvas, book);
  return 0;
}

void CSlopeCalcDlg::HoldItemForRun(bool hold) {
  if (!hold) {
    for (CWnd* c : m_heldControls) c->EnableWindow(TRUE);
    for (QAction* a : m_heldCommands) a->setEnabled(true);
    m_heldControls.clear();
    m_heldCommands.clear();
    return;
  }
  for (CWnd* c : {static_cast<CWnd*>(&m_Tab), static_cast<CWnd*>(&m_PreviewWnd)})
    if (c->m_hWnd && c->IsWindowEnabled()) {
      c->EnableWindow(FALSE);
      m_heldControls.push_back(c);
    }
  // The position tools keep their files in the work folder, which the run
  // points at its staging folder: opened now they would start empty and save
  // where the run's end removes it. The display settings stay: the run has
  // read them, a change is for the next one. The template library lies
  // outside the work folder and takes the item as it stands, which only an
  // anchor design changes while it runs: held for a design alone.
  std::vector<UINT> ids = {IDC_READ_FILE, IDC_SAVE_FILE, IDC_SEEPAGE,   IDC_MIRROR,
                           IDC_DXF_MODEL, IDC_GRAPHIC_MODEL, IDC_POSITION_TOOL, IDC_PAIR_TOOL};
  if (m_data.m_nMuBiao == 2) ids.push_back(IDC_TEMPLATE);
  for (UINT id : ids)
    if (QAction* a = MenuCommand(id); a && a->isEnabled()) {
      a->setEnabled(false);
      m_heldCommands.push_back(a);
    }
}

bool CSlopeCalcDlg::TakeCellEdits() {
  // Left open, the edit would be taken in when the run holds the pages, after
  // the checks and the sketch: the run would calculate a value never checked.
  // One cell edits at a time; taking it in refreshes the pages, so the search
  // ends before it.
  if (!m_hWnd) return true;
  CTableWnd* editing = nullptr;
  for (QWidget* w : m_hWnd->findChildren<QWidget*>())
    if (auto* grid = dynamic_cast<CTableWnd*>(CWnd::FromHandle(w)); grid && grid->IsEditing()) {
      editing = grid;
      break;
    }
  if (!editing) return true;
  // A value the cell refuses keeps the old one: what was typed is not what
  // would be calculated, so nothing is.
  CBoxCount refused;
  editing->EndEdit(TRUE);
  return refused.Count() == 0;
}

void CSlopeCalcDlg::OnDisplaySettings() {
  if (OffersDisplaySettings()) EditDisplaySettings(m_data, this);
}

void CSlopeCalcDlg::OnCalculate() {
  if (m_bCalculating || !TakeCellEdits() || !UpdateData(TRUE)) return;
  m_data.m_strTitle = m_strDescription;
  m_nLastCalcResult = 0;
  // Before anything is asked of the engineer: a value read from a file that
  // no cell would take is refused first.
  if (RefuseValuesBeyondLimits(this)) return;
  auto* fuza = dynamic_cast<CSlipcalData_FuZa*>(&m_data);
  if (fuza) {
    m_data.m_bPrepared = 0;
    m_data.Prepare();
  }
  // A value no slope can have is refused before anything is asked of the
  // engineer, naming its field and the bound it breaks.
  if (const CString why = FirstImpossibleInput(slipcal::SlipcalLimits(m_data)); !why.IsEmpty()) {
    AfxMessageBox(why, MB_OK | MB_ICONWARNING);
    return;
  }
  // The item's own check of its search ranges and reinforcement: what it says
  // in the information window is shown to the engineer as well.
  {
    const size_t before = MessageLog().size();
    if (!m_data.ValidateJinDai()) {
      const std::vector<JsMessage> log = MessageLog();
      CString why;
      for (size_t i = before; i < log.size(); ++i)
        if (log[i].level == 6) why += log[i].text + "\n";
      AfxMessageBox(why, MB_OK | MB_ICONWARNING);
      return;
    }
  }
  // A run is the engineer's own act on what the window shows: the item takes
  // the values the pages hold with it, as with an edit. Refused, the field it
  // names would show the value asked for, and the engineer could do nothing.
  // Refused input writes nothing.
  m_heldAsStored.clear();
  if (const std::string why = slipcal::CheckCalcInput(m_data); !why.empty()) {
    tell_error(6, why.c_str());
    AfxMessageBox((why + "\n请调整参数后重新计算!").c_str(), MB_OK | MB_ICONWARNING);
    return;
  }
  WaitCursor wait;
  if (fuza && !fuza->ValidateData()) return;

  const CString work = G_strWorkPath;
  const CString field = m_data.PorePressureFieldPath();
  m_nCloseAfterCalc = -1;
  int code = 0;
  // An anchor design abandoned at its slices leaves the item's anchors and
  // factors as the last good design left them, as a failed run does.
  const slipcal::KeptDesign design(m_data);
  // The reason a run that did not end well gave, for the status line.
  CString said;
  CItemCalculation calc;
  calc.baseName = m_data.m_strBaseName;  // the grids were checked above
  m_bRunDeclined = false;
  calc.stoppedByPerson = [&] { return code == 101 || m_nCloseAfterCalc >= 0 || m_bRunDeclined; };
  calc.limits = [&] { return slipcal::SlipcalLimits(m_data); };
  // The run writes into its staging folder, which goes when it ends; a file
  // it cannot write is named as the work folder will hold it.
  const auto shown = [&work](const CString& name) { return work + name; };
  const bool done = CalculateItemResults(calc, [&] {
    // The item's pore-pressure field is named like its results: it goes into the
    // set, so the run reads it there and the commit keeps it.
    if (G_strWorkPath != work && !field.IsEmpty() && paths::FileExists(field))
      CopyFileWhole(field, m_data.PorePressureFieldPath());
    // The run draws its result into this canvas; it lives for this run only.
    auto canvas = std::make_unique<CBase_SGT>();
    NewSlopeDrawing(*canvas);
    {
      const CString sketch = G_strWorkPath + m_data.GetDxfFileName(0);
      if (!m_pPreview || !m_pPreview->Write_MemDxf_To_File(sketch))
        tell_error1(0, "计算简图文件写不出: %s", shown(m_data.GetDxfFileName(0)).GetString());
    }
    const CString report = G_strWorkPath + m_data.GetRtfFileName(0);
    const CString reportShown = shown(m_data.GetRtfFileName(0));
    CSaveFile book;
    FILE* fp = book.Open(report, "wt");
    if (!fp) AfxMessageBox(CString("计算书文件不能建立 : ") + reportShown, MB_OK | MB_ICONWARNING);

    G_bStopSearch = false;
    CWnd* button = GetDlgItem(IDC_CALC);
    if (button) button->EnableWindow(FALSE);
    m_bCalculating = true;
    HoldItemForRun(true);
    const size_t logged = MessageLog().size();
    code = RunCalculation(canvas.get(), fp);
    HoldItemForRun(false);
    // A search stopped because the engineer closed the window is abandoned
    // with it, whatever it had found: nothing more is asked, nothing replaced.
    // A straight-line run reads no stop and ran whole: its results are kept
    // and the window then closes as asked.
    const bool straightLine = m_data.m_nMuBiao != 1 && m_data.m_nHuaMian == 1;
    if (G_bStopSearch && m_nCloseAfterCalc >= 0 && !straightLine) code = 101;
    m_bCalculating = false;
    if (button) button->EnableWindow(TRUE);
    if (fuza) m_data.FreeCalcStorage();
    if (code != 1) {
      canvas.reset();
      if (fuza && m_data.m_nMuBiao == 2) design.GiveBack();
      book.Discard();
      const std::vector<JsMessage> log = MessageLog();
      // The run's own reason, not the summary every failure ends with.
      for (size_t i = logged; i < log.size() && said.IsEmpty(); ++i)
        if (log[i].level >= 100 && log[i].text != " " && log[i].text != "计算失败 !") said = log[i].text;
      calc.silentFailure = "计算失败 !";
      return false;
    }
    {
      const CString drawing = G_strWorkPath + m_data.GetDxfFileName(1);
      if (!canvas->Write_MemDxf_To_File(drawing))
        tell_error1(0, "计算结果图文件写不出: %s", shown(m_data.GetDxfFileName(1)).GetString());
      canvas.reset();
    }
    if (!book.Commit()) AfxMessageBox(CString("计算书文件写不出 : ") + reportShown, MB_OK | MB_ICONWARNING);
    // The report view expands the book once the results are stored; without
    // one the book is still stored with its pictures.
    if (!CurrentReportView()) {
      QTextDocument doc;
      if (LoadReportFile(report, &doc)) {
        ExpandCalculationBook(&doc, G_strWorkPath);
        if (!SaveReportRtf(doc, report)) AfxMessageBox(CString("计算书文件写不出 : ") + reportShown, MB_OK | MB_ICONWARNING);
      }
    }
    return true;
  });
  m_nLastCalcResult = done ? 1 : (code == 1 ? 0 : code);

  if (!done) {
    // A failed or stopped run replaces nothing: the previous book and drawings stay.
    // A run that ended early for a reason of its own (no anchor to design, a
    // given plane the designer gave up on) gives that reason, not a stop.
    SetStatus(!said.IsEmpty() ? said : code == 101 ? CString("搜索已中止") : CString("计算失败 !"));
    if (fuza) RebuildPreview();
  } else {
    SetStatus("");
    // The report view turns the book's blocks into their pictures, each drawn
    // in the drawing view and left on the clipboard, and stores the book back
    // as rich text.
    if (CBbView* view = CurrentReportView()) {
      const CString report = G_strWorkPath + m_data.GetRtfFileName(0);
      if (view->OpenReportFile(report)) {
        view->ExpandScriptBlocks();
        view->SaveReportFile(report);
      }
    }
    // The expansion left the book's last picture, the result drawing, in the
    // drawing view; a uniform slope's view goes back to the sketch of the input.
    if (m_nKind == kDengHou)
      if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_data.GetDxfFileName(0));
    SelectResultEntryLater();
  }
  if (m_nCloseAfterCalc >= 0) {
    // "返回", Esc or "查看计算图形结果" was chosen while the calculation ran.
    const int how = m_nCloseAfterCalc;
    m_nCloseAfterCalc = -1;
    if (how == IDOK) OnReturn();
    else if (how == IDC_SHOW_DRAWING) OnShowDrawing();
    else CloseByKey();
    return;
  }
  if (done) EndDialog(0);
}
