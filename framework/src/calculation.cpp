#include "framework/calculation.h"

#include "drawkit3d/globals.h"
#include "drawkit3d/gui/easytable.h"
#include "framework/refusal.h"
#include "framework/resultstaging.h"
#include "framework/views.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"

namespace {

constexpr const char* kNotFinished = "计算没有完成，上次的计算结果保留不变 !";

// Counts the boxes put up while it lives, passing each on to the handler before it.
class BoxCounter {
 public:
  BoxCounter() {
    m_previous = SetMessageBoxHandler([this](const CString& text, const CString& caption, UINT type) {
      ++m_count;
      return m_previous ? m_previous(text, caption, type) : DefaultMessageBoxAnswer(type);
    });
  }
  ~BoxCounter() { SetMessageBoxHandler(m_previous); }
  BoxCounter(const BoxCounter&) = delete;
  BoxCounter& operator=(const BoxCounter&) = delete;
  int Count() const { return m_count; }

 private:
  MessageBoxHandler m_previous;
  int m_count = 0;
};

}  // namespace

bool RefuseValuesBeyondLimits(CWnd* dialog) {
  if (!dialog) return false;
  const CString why = EtValueBeyondLimits(*dialog);
  if (why.IsEmpty()) return false;
  AfxMessageBox(why, MB_OK | MB_ICONWARNING);
  return true;
}

bool CalculateItemResults(const CItemCalculation& calc, const std::function<bool()>& run) {
  if (RefuseValuesBeyondLimits(calc.dialog)) return false;
  CRefusalWatch refusal;
  bool done = false, shown = false;
  int boxes = 0;
  {
    CResultStaging staging(calc.baseName);
    {
      BoxCounter counter;
      done = run();
      boxes = counter.Count();
    }
    if (done) {
      if (staging.Commit()) return true;
      AfxMessageBox(CString("计算结果文件不能写入 : ") + G_strWorkPath, MB_OK | MB_ICONWARNING);
      return false;
    }
    // The staged book, while it is still there: what the run said of its stop.
    if (!calc.book.IsEmpty() && staging.Active()) {
      const CString book = paths::FindNoCase(G_strWorkPath, calc.book);
      if (paths::FileExists(book))
        if (CBbView* view = CurrentReportView()) shown = view->OpenReportFile(book) != 0;
    }
  }
  if (boxes > 0) return false;
  if (refusal.Tell()) return false;
  CString words = calc.silentFailure.IsEmpty() ? CString(kNotFinished) : calc.silentFailure;
  if (shown) words += "\n原因见计算书。";
  AfxMessageBox(words, MB_OK | MB_ICONWARNING);
  return false;
}
