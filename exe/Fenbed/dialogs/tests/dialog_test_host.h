// Test support of the tool dialogs: one offscreen application, scoped modal
// hooks and message-box answers, typing into grid cells, and screenshots of
// the dialogs into the build folder (to look at the Chinese captions).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "drawkit3d/gui/tablewnd.h"
#include "mfc/gui/afxgui.h"
#include "mfc/msgbox.h"

namespace dialogs_test {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!getenv("XDG_RUNTIME_DIR")) {
      char tmpl[] = "/tmp/fenbed-dialogs-XXXXXX";
      if (mkdtemp(tmpl)) {
        setenv("XDG_RUNTIME_DIR", tmpl, 1);
        m_dir = tmpl;
      }
    }
    static int argc = 1;
    static char name[] = "fenbed_dialogs_test";
    static char* argv[] = {name, nullptr};
    m_app = new QApplication(argc, argv);
  }
  void TearDown() override {
    delete m_app;
    std::error_code ec;
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
  }

 private:
  QApplication* m_app = nullptr;
  std::string m_dir;
};

inline ::testing::Environment* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

struct HookScope {
  ModalHook old;
  explicit HookScope(ModalHook h) { old = SetModalHook(std::move(h)); }
  ~HookScope() { SetModalHook(old); }
};

// Answers message boxes in turn (then the last answer again) and records them as "caption:text".
struct BoxScript {
  std::vector<std::string> asked;
  std::deque<int> answers;
  int last = IDNO;
  MessageBoxHandler old;
  BoxScript() {
    old = SetMessageBoxHandler([this](const CString& text, const CString& caption, UINT) {
      asked.push_back(std::string(caption.GetString()) + ":" + text.GetString());
      if (!answers.empty()) {
        last = answers.front();
        answers.pop_front();
      }
      return last;
    });
  }
  ~BoxScript() { SetMessageBoxHandler(old); }
};

// Clicks a cell, types over the edit box and presses Enter, as the engineer does.
inline void Type(CTableWnd& t, int hang, int lie, const char* text) {
  t.MoveEdit(hang, lie);
  auto* edit = qobject_cast<QLineEdit*>(t.GetEditWidget());
  ASSERT_NE(edit, nullptr) << "no edit box on " << hang << "," << lie;
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromUtf8(text));
  QTest::keyClick(edit, Qt::Key_Return);
}

inline std::string Text(CTableWnd& t, int hang, int lie) { return t.GetHangLieString(hang, lie).GetString(); }

inline std::string DlgText(CWnd& dlg, int id) {
  CString s;
  dlg.GetDlgItemText(id, s);
  return s.GetString();
}

// Shown within its dialog (which a modal hook never shows itself).
inline bool Shown(CWnd& wnd) { return wnd.m_hWnd && !wnd.m_hWnd->isHidden(); }

// Saves the window as "<test program folder>/dialog_shots/<name>.png"; true when written.
inline bool Shot(CWnd& wnd, const char* name) {
  if (!wnd.m_hWnd) return false;
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "dialog_shots";
  std::filesystem::create_directories(dir, ec);
  wnd.m_hWnd->show();
  QApplication::processEvents();
  return wnd.m_hWnd->grab().save(QString::fromStdString((dir / (std::string(name) + ".png")).string()));
}

}  // namespace dialogs_test
