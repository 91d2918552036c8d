// The calculate command of the subgrade dialogs and the consolidation-plot
// commands of the simple-subgrade dialog: the result files of the command,
// the run on the GUI thread with the window answering, and the book and
// drawing shown in the current views.
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTextDocument>
#include <memory>

#include "dialogs/SubgradeDialogs.h"
#include "dialogs/design_dialog_parts.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/messages.h"
#include "framework/views.h"
#include "framework/calculation.h"
#include "items/ComplexSubgradeData.h"
#include "mfc/msgbox.h"
#include "settlement/ConsolidationPlots.h"
#include "settlement/SettlementCalc.h"
#include "stability/SlipCircle.h"

namespace {

struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Between circles of a search: the queued events at most every 30 ms, so the
// window repaints and 返回 / Esc reach the dialog without slowing the search.
void PollEvents() {
  static QElapsedTimer last;
  if (last.isValid() && last.elapsed() < 30) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  last.start();
}

struct PollScope {
  void (*old)() = g_pfnStabilityPoll;
  PollScope() { g_pfnStabilityPoll = &PollEvents; }
  ~PollScope() { g_pfnStabilityPoll = old; }
  PollScope(const PollScope&) = delete;
  PollScope& operator=(const PollScope&) = delete;
};

}  // namespace

FILE* CSubgradeDesignDlg::PrepareResults(int mode, CSaveFile& book, CString& report) {
  CSoftSoilData* item = m_pItem;
  item->m_nConsolPlotMode = mode;
  const CString base = item->m_strBaseName;
  item->SetResultFiles(base);
  design_dialog::WriteSketchFile(G_strWorkPath + item->GetDxfFileName(0),
                                 [&](CBase_SGT* canvas) { item->DrawSketch(canvas); });
  report = G_strWorkPath + item->GetRtfFileName(0);
  return design_dialog::OpenBookFile(book, report);
}

void CSubgradeDesignDlg::OnCalculate() {
  CSoftSoilData* item = m_pItem;
  if (!item || m_bCalculating) return;
  if (!UpdateData(TRUE)) return;
  item->m_strName = m_strDescription;
  WaitCursor wait;

  const int previousMode = item->m_nConsolPlotMode;
  m_nCloseAfterCalc = -1;
  CItemCalculation calc;
  calc.baseName = item->m_strBaseName;
  calc.dialog = this;
  calc.limits = [item] { return SoftSoilLimits(*item); };
  calc.stoppedByPerson = [this] { return m_nCloseAfterCalc >= 0; };
  int r = 0;
  const bool done = CalculateItemResults(calc, [&] {
    CSaveFile book;
    CString report;
    FILE* fp = PrepareResults(0, book, report);
    if (!fp) return false;
    g_bStopStability = 0;
    CWnd* button = GetDlgItem(IDC_CALC);
    if (button) button->EnableWindow(FALSE);
    m_bCalculating = true;
    SetBusy(true);
    {
      PollScope poll;
      r = RunCalculation(fp);
    }
    SetBusy(false);
    m_bCalculating = false;
    if (button) button->EnableWindow(TRUE);
    if (r != 1) return false;
    design_dialog::FinishBook(book, item->GetRtfFileName(0));
    return true;
  });
  if (done) m_strLastReport = design_dialog::ShowResults(item->GetRtfFileName(0), item->GetDxfFileName(0));
  if (!done) design_dialog::KeepPreviousResults(*item, previousMode);
  m_nLastCalcResult = done ? 1 : (r == 1 ? 0 : r);

  if (m_nCloseAfterCalc >= 0) {
    // 返回 or Cancel was pressed while the calculation ran.
    if (m_nCloseAfterCalc == IDOK) item->m_strName = m_strDescription;
    EndDialog(m_nCloseAfterCalc);
    return;
  }
  if (done) EndDialog(0);
}

int CSimpleSubgradeDlg::RunCalculation(FILE* fp) {
  CSettlementCalc calc;
  return calc.WriteHeader(m_pItem, fp);
}

int CComplexSubgradeDlg::RunCalculation(FILE* fp) {
  CComplexSubgradeData* item = ComplexItem();
  if (!item) {
    AfxMessageBox("计算对象不是复杂软土地基路基 !", MB_OK | MB_ICONWARNING);
    return 0;
  }
  CComplexSubgradeSettlementCalc calc;
  return calc.WriteHeader_ComplexSubgrade(item, fp);
}

void CSimpleSubgradeDlg::RunPlot(int mode) {
  CSoftSoilData* item = m_pItem;
  if (!item || m_bCalculating) return;
  WaitCursor wait;
  const int previousMode = item->m_nConsolPlotMode;
  CItemCalculation calc;
  calc.baseName = item->m_strBaseName;
  calc.dialog = this;
  calc.limits = [item] { return SoftSoilLimits(*item); };
  int r = 0;
  const bool done = CalculateItemResults(calc, [&] {
    CSaveFile book;
    CString report;
    FILE* fp = PrepareResults(mode, book, report);
    if (!fp) return false;
    r = mode == 1 ? PlotConsolidationInstant(item, fp) : PlotConsolidationStaged(item, fp);
    if (!r) return false;
    design_dialog::FinishBook(book, item->GetRtfFileName(0));
    return true;
  });
  m_nLastCalcResult = done ? r : 0;
  // A plot that did not come to its end leaves the dialog for the input to be corrected.
  if (!done) {
    design_dialog::KeepPreviousResults(*item, previousMode);
    return;
  }
  m_strLastReport = design_dialog::ShowResults(item->GetRtfFileName(0), item->GetDxfFileName(1));
  EndDialog(0);
}
