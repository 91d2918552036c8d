// The shell's window for the rules of use: the work-path dialog opened on a
// folder whose project information file it reads, and closed with 确认.
#include <algorithm>

#include "ShellWindows.h"
#include "mfc/encoding.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"
#include "tools.h"

namespace in_use {

std::string WriteSoundFile(const std::string& folder) {
  suite_test::WriteFile(folder + "GCXX.BOX", enc::Utf8ToGbk("甲工程\nA-01\n2020年1月1日 10:00:00\n1\n"));
  return "GCXX.BOX";
}

DamagedOpen OpenThroughTheWindow(const std::string& folder, const std::string& name) {
  DamagedOpen out;
  gx651::CDlgWorkPath dlg;
  dlg.m_strWorkPath = folder.c_str();
  suite_test::BoxRecorder boxes;
  std::string shown;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    if (!dynamic_cast<gx651::CDlgWorkPath*>(&d)) return IDCANCEL;
    CString name;
    d.GetDlgItemText(gx651::CDlgWorkPath::IDC_NAME, name);
    shown = name.GetString();
    // The person takes the folder as it is.
    QWidget* ok = d.GetDlgItem(IDOK)->GetSafeHwnd();
    suite_test::ShowForInput(d.GetSafeHwnd());
    suite_test::ClickThroughWindow(ok, ok->rect().center());
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  if (dlg.DoModal() != IDOK) out.faults.push_back("确认 did not take the work path");
  out.boxes = boxes.texts;
  const std::string path = folder + name;
  if (!std::any_of(out.boxes.begin(), out.boxes.end(), [&](const std::string& b) { return b.find(path) != std::string::npos; }))
    out.faults.push_back("no box names " + path);
  if (shown != "****工程计算") out.faults.push_back("the name field shows '" + shown + "', not the default");
  return out;
}

// The rules the row names as not applying: never run.
std::string TypeLettersIntoANumberCell(const std::string&) { return "the shell has no number cell"; }
std::vector<std::string> RefuseAContradiction(const std::string&, const std::function<void()>&) { return {}; }

}  // namespace in_use
