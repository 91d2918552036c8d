// The calculate command of the dam dialogs and the dam words of their books.
#include <QApplication>
#include <QMenuBar>
#include <QCursor>
#include <QElapsedTimer>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "dialogs/DamDialogs.h"
#include "dialogs/design_dialog_parts.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/messages.h"
#include "framework/views.h"
#include "framework/calculation.h"
#include "items/SimpleDamData.h"
#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "settlement/SettlementCalc.h"
#include "stability/SlipCircle.h"

namespace {

bool ReadBytes(const char* path, std::string& out) {
  FILE* fp = std::fopen(path, "rb");
  if (!fp) return false;
  out.clear();
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) out.append(buf, n);
  const bool ok = !std::ferror(fp);
  std::fclose(fp);
  return ok;
}

bool WriteBytes(const char* path, const std::string& bytes) {
  CSaveFile file;
  FILE* fp = file.Open(path, "wb");
  if (!fp) return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), fp) != bytes.size()) return false;
  return file.Commit() != 0;
}

// Length in bytes of the character that starts at i.
size_t CharLength(const std::string& s, size_t i, bool gbk) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = 1;
  if (gbk) {
    if (c >= 0x81 && c <= 0xFE) n = 2;
  } else if (c >= 0xF0) {
    n = 4;
  } else if (c >= 0xE0) {
    n = 3;
  } else if (c >= 0xC0) {
    n = 2;
  }
  return std::min(n, s.size() - i);
}

bool SameBytes(const std::string& s, size_t i, const std::string& search, bool matchCase) {
  if (i + search.size() > s.size()) return false;
  for (size_t k = 0; k < search.size(); ++k) {
    unsigned char a = static_cast<unsigned char>(s[i + k]), b = static_cast<unsigned char>(search[k]);
    if (!matchCase) {
      if (a >= 'a' && a <= 'z') a = static_cast<unsigned char>(a - 'a' + 'A');
      if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
    }
    if (a != b) return false;
  }
  return true;
}

// Replaces search (stored bytes) in text, tried only where a character starts,
// so a match never takes the second byte of one character and the first of the next.
int ReplaceStored(std::string& text, const std::string& search, const std::string& replacement, bool gbk,
                  bool matchCase) {
  if (search.empty()) return 0;
  std::string out;
  out.reserve(text.size());
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    if (SameBytes(text, i, search, matchCase)) {
      out += replacement;
      i += search.size();
      ++count;
      continue;
    }
    const size_t n = CharLength(text, i, gbk);
    out.append(text, i, n);
    i += n;
  }
  if (count) text.swap(out);
  return count;
}

// Stored GBK unless the whole text is well-formed UTF-8.
bool IsGbkText(const std::string& text) { return !enc::IsValidUtf8(text); }

int ReplaceInText(std::string& text, const char* search, const char* replacement, bool matchCase) {
  const bool gbk = IsGbkText(text);
  const std::string s = gbk ? enc::Utf8ToGbk(search) : std::string(search);
  const std::string r = gbk ? enc::Utf8ToGbk(replacement) : std::string(replacement);
  return ReplaceStored(text, s, r, gbk, matchCase);
}

// Between circles of a search: the queued events at most every 30 ms, so the
// window repaints and 返回 / Esc reach the dialog while it calculates.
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

BOOL CDamDesignDlg::OnCmdMsg(UINT id, int code, void* extra) {
  // While the calculation runs only 返回 and Cancel are taken (they stop it).
  if (m_bCalculating && code == CN_COMMAND && id != IDC_RETURN && id != static_cast<UINT>(IDCANCEL)) return TRUE;
  return CDialog::OnCmdMsg(id, code, extra);
}

void CDamDesignDlg::LockInput(bool locked) {
  // The calculation reads the item the pages edit: no edits until it is done.
  for (DamPageList* list : {&m_List1, &m_List2})
    for (int i = 0; i < list->m_nCount; ++i)
      if (list->m_pPages[i]) list->m_pPages[i]->EnableWindow(!locked);
  for (UINT id : {IDC_TAB1, IDC_TAB2, IDC_DESCRIPTION, IDC_TARGET, IDC_CALC})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(!locked);
  if (QMenuBar* bar = GetMenuBar()) bar->setEnabled(!locked);
}

int ReplaceInFile(const char* source, const char* target, const char* search, const char* replacement,
                  int matchCase) {
  if (!source || !target || !search || !replacement) return 0;
  std::string text;
  if (!ReadBytes(source, text)) return 0;
  const int count = ReplaceInText(text, search, replacement, matchCase != 0);
  if (!WriteBytes(target, text)) return 0;
  return count;
}

int ReplaceRoadTermsInReport(const char* reportPath) {
  std::string text;
  if (!reportPath || !ReadBytes(reportPath, text)) return 1;
  // The books are written by code shared with the road items; the last pass
  // gives back the railway term that the third one changed.
  static const char* const kPasses[][2] = {
      {"路面", "堤坝"}, {"路堤", "堤坝"}, {"路基", "堤坝"}, {"铁路堤坝", "铁路路基"}};
  int count = 0;
  for (const auto& pass : kPasses) count += ReplaceInText(text, pass[0], pass[1], false);
  if (count && !WriteBytes(reportPath, text))
    tell_error1(0, "计算书文件写不出: %s", reportPath);
  return 1;
}

void CDamDesignDlg::OnCalculate() {
  CSimpleDamData* item = Item();
  if (!item || m_bCalculating) return;
  if (!UpdateData(TRUE)) return;
  item->m_strName = m_strDescription;

  struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  } wait;

  const int previousMode = item->m_nConsolPlotMode;
  item->m_nConsolPlotMode = 0;
  const CString base = item->m_strBaseName;
  item->SetResultFiles(base);
  m_nCloseAfterCalc = -1;
  CItemCalculation calc;
  calc.baseName = base;
  calc.dialog = this;
  calc.limits = [item] { return SoftSoilLimits(*item); };
  calc.stoppedByPerson = [this] { return m_nCloseAfterCalc >= 0; };
  int r = 0;
  const bool done = CalculateItemResults(calc, [&] {
    design_dialog::WriteSketchFile(G_strWorkPath + item->GetDxfFileName(0),
                                   [&](CBase_SGT* canvas) { item->DrawSketch(canvas, 1); });
    CSaveFile book;
    FILE* fp = design_dialog::OpenBookFile(book, G_strWorkPath + item->GetRtfFileName(0));
    if (!fp) return false;
    g_bStopStability = 0;
    std::unique_ptr<CSettlementCalc> settlement(NewCalculation());
    m_bCalculating = true;
    LockInput(true);
    {
      PollScope poll;
      r = RunCalculation(settlement.get(), fp);
    }
    LockInput(false);
    m_bCalculating = false;
    if (r != 1) return false;
    design_dialog::FinishBook(book, item->GetRtfFileName(0), [](const CString& path) { ReplaceRoadTermsInReport(path); });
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
