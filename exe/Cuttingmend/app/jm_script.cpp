/*
 * Plays a text script against the editor window by calling the view's handlers and sending
 * commands to the frame. Lines that answer dialogs only queue their text in a shared Answers. The
 * modal hook uses it up when a later command or click opens a dialog, so answers must come before
 * the line that needs them.
 */
#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>

#include "JMApp.h"
#include "drawkit3d/gui/easytable.h"
#include "gui/JMGrids.h"
#include "mfc/gui/dialog.h"
#include "mfc/msgbox.h"

namespace {

struct PendingValue {
  int row, column;
  std::string text;
};

// What the script has said the next dialogs are to be answered with.
struct Answers {
  std::deque<std::string> files;
  std::vector<PendingValue> values;
};

// One path serves one file dialog, while the load dialog takes all queued values at once. With no
// path queued, or for another kind of dialog, the result is cancel.
int Answer(Answers& a, CDialog& dlg) {
  if (auto* file = dynamic_cast<CFileDialog*>(&dlg)) {
    if (a.files.empty()) return IDCANCEL;
    file->SetPathName(a.files.front().c_str());
    a.files.pop_front();
    return IDOK;
  }
  if (auto* input = dynamic_cast<CDlgFenBuHeZai*>(&dlg)) {
    // Script order matters: choosing a load type in row 1 can add or remove the angle row, which
    // shifts later row numbers.
    for (const PendingValue& v : a.values) input->m_grid.DealChangeData(v.row, v.column, v.text.c_str());
    a.values.clear();
    input->ClickButton(IDOK);
    return IDOK;
  }
  return IDCANCEL;
}

}  // namespace

int PlayEditorScript(CMainFrame& frame, const std::string& script, std::FILE* out) {
  CJMView* view = frame.GetView();
  if (!view) return 0;
  // Shared with the hook, which stays installed after this function returns.
  auto answers = std::make_shared<Answers>();
  // The rest of the run stays scripted: what the closing commands ask is answered the same way.
  SetModalHook([answers](CDialog& dlg) { return Answer(*answers, dlg); });
  // Boxes are written out and take their default answer: nobody is there to press them.
  SetMessageBoxHandler([out](const CString& text, const CString&, UINT type) {
    if (out) std::fprintf(out, "%s\n", static_cast<const char*>(text));
    return DefaultMessageBoxAnswer(type);
  });
  view->OnShowAll();
  std::istringstream in(script);
  std::string line;
  int number = 0, played = 1;
  while (played && std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') continue;
    float x = 0, y = 0;
    UINT id = 0;
    PendingValue v{};
    // A known verb with unreadable operands falls through to the final else and stops the script.
    if (verb == "command" && words >> id) {
      frame.SendMessage(WM_COMMAND, id, 0);
    } else if (verb == "click" && words >> x >> y) {
      // Metres become the model's millimetres: "click 20 10" lands at (20000, 10000).
      view->OnLButtonDown(MK_LBUTTON, view->m_Coor.FPtoDP(x * 1000, y * 1000));
    } else if (verb == "confirm") {
      view->OnRButtonDown(MK_RBUTTON, CPoint(0, 0));
    } else if (verb == "escape") {
      view->OnKeyDown(VK_ESCAPE, 1, 0);
    } else if (verb == "file" && words >> std::ws && std::getline(words, v.text)) {
      answers->files.push_back(v.text);
    } else if (verb == "value" && words >> v.row >> v.column >> std::ws && std::getline(words, v.text)) {
      answers->values.push_back(v);
    } else if (verb == "close") {
      // Posted, not sent, so the lines after it still find the window.
      frame.PostMessage(WM_CLOSE, 0, 0);
    } else {
      if (out) std::fprintf(out, "脚本第%d行无法执行: %s\n", number, line.c_str());
      played = 0;
    }
  }
  if (out) std::fflush(out);
  return played;
}
