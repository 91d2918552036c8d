// The editor program: one model for the whole run, edited in the views of one main window.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gui/JMView.h"
#include "mfc/gui/app.h"

// Plays a session of editor commands on the frame, one a line, as the mouse and
// the menus would give them: "command <id>", "click <x> <y>" (metres),
// "confirm" (right button), "escape", "file <path>" (answers the next file
// dialog), "value <row> <column> <text>" (typed into the next input dialog,
// which is then confirmed), "close" (the close box); "#" starts a comment.
// Message boxes are written to `out` and take their default answer. 0 at the
// first line that cannot be played (told on `out`).
int PlayEditorScript(CMainFrame& frame, const std::string& script, std::FILE* out);

class CJMApp : public CWinApp {
 public:
  CJMApp() : CWinApp("Cuttingmend") {}
  BOOL InitInstance() override;
  // The work folder: the first argument of the command line, else (no
  // argument at all) the profile's entry; held ending in '/' like every folder.
  // The slope program passes the folder as one argument, so its blanks stay in it.
  CString WorkPathFrom(const std::vector<CString>& arguments);
  // A run prepared elsewhere (a section drawn by a batch or a test) names its
  // script in CUTTINGMEND_SCRIPT; it is played once the window is up.
  void PlayScriptFromEnvironment();

  std::unique_ptr<CJMDataHolder> m_pHolder;  // made first, gone with the application
  CMainFrame* m_pFrame = nullptr;
};
